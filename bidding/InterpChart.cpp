/*
 * Keeps the interpretation charts in a singly linked list threaded through the objects themselves,
 * sorted by rising priority number. Construction inserts a chart and destruction unlinks it, both
 * starting from the shared head s_first. Choosing and finding walk the same list, so whatever it
 * holds must be a living object.
 */
#include "bidding/InterpChart.h"

#include <cassert>
#include <stdexcept>
#include <utility>

#include "bidding/AuctionSituation.h"

CInterpChart::CInterpChart(const int& priority, std::string id) : m_priority(priority), m_name(std::move(id)) {
  CInterpChart* previous = nullptr;
  CInterpChart* current = s_first;
  // Strictly less: a new chart goes in front of those with equal priority, so among equals the
  // last one constructed is tried first.
  while (current && current->m_priority < m_priority) {
    previous = current;
    current = current->m_next;
  }
  m_next = current;
  if (previous)
    previous->m_next = this;
  else
    s_first = this;
}

CInterpChart::~CInterpChart() {
  CInterpChart* previous = nullptr;
  CInterpChart* current = s_first;
  while (current && current != this) {
    previous = current;
    current = current->m_next;
  }
  // Every constructed chart is linked; a destructor must not throw.
  assert(current && "CInterpChart::~CInterpChart()");
  if (!current) return;
  if (previous)
    previous->m_next = m_next;
  else
    s_first = m_next;
}

void CInterpChart::mChooseAndInterpret(const CAuctionSituation& situation, const TCall& call, std::vector<int>* codes,
                                       CEngineCallInfo& result) {
  CInterpChart* chosen = nullptr;
  for (CInterpChart* c = s_first; c; c = c->m_next) {
    if (c->mApplies(situation, codes)) {
      chosen = c;
      break;
    }
  }
  if (!chosen) throw std::out_of_range("CInterpChart::mChooseAndInterpret()");
  // Works on a local record, so result is untouched if the chart or the critic throws.
  CEngineCallInfo raw = chosen->mInterpret(situation, call, codes);
  result = mApplyCritic(situation, call, raw, codes);
}

CInterpChart* CInterpChart::mFind(std::string_view id) {
  for (CInterpChart* c = s_first; c; c = c->m_next)
    if (c->m_name == id) return c;
  return nullptr;
}
