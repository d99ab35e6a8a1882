/*
 * Keeps the registry of compute charts as two linked lists threaded through the chart objects
 * themselves, one ordered by priority and one by display key. Constructing a chart enters it in
 * both lists and destroying it takes it out, so a chart can be found exactly as long as it lives.
 * Lookup by id and the choice of the chart for a situation both follow the priority list.
 */
#include "bidding/ComputeChart.h"

#include <cassert>
#include <stdexcept>

#include "bidding/BiddingSituation.h"

namespace {

// Links the chart in front of the first element whose key is greater than or equal to its own,
// so among equal keys the chart built later comes first.
void Link(CComputeChart*& head, CComputeChart* chart, int key, int (*keyOf)(const CComputeChart*),
          CComputeChart* CComputeChart::*next) {
  CComputeChart* previous = nullptr;
  CComputeChart* current = head;
  // With keys 0 and 1000 in the list, a chart with key 500 stops at 1000 and is linked between
  // them; a null previous means it becomes the new head.
  while (current && keyOf(current) < key) {
    previous = current;
    current = current->*next;
  }
  chart->*next = current;
  if (previous)
    previous->*next = chart;
  else
    head = chart;
}

bool Unlink(CComputeChart*& head, CComputeChart* chart, CComputeChart* CComputeChart::*next) {
  CComputeChart* previous = nullptr;
  CComputeChart* current = head;
  while (current && current != chart) {
    previous = current;
    current = current->*next;
  }
  if (!current) return false;
  if (previous)
    previous->*next = chart->*next;
  else
    head = chart->*next;
  return true;
}

}  // namespace

CComputeChart::CComputeChart(const int& priority, const int& displayKey, const std::string& id,
                             const std::string& title)
    : m_priority(priority), m_displayKey(displayKey), m_name(id), m_title(title) {
  // The key members are already set by the initialiser list, which later insertions rely on when
  // they read them from the linked charts.
  Link(
      s_firstByPriority, this, m_priority, [](const CComputeChart* c) { return c->m_priority; },
      &CComputeChart::m_nextByPriority);
  Link(
      s_firstByDisplayKey, this, m_displayKey, [](const CComputeChart* c) { return c->m_displayKey; },
      &CComputeChart::m_nextByDisplayKey);
}

CComputeChart::~CComputeChart() {
  // Every constructed chart is linked, so both searches find it; a destructor must not throw.
  [[maybe_unused]] const bool byPriority = Unlink(s_firstByPriority, this, &CComputeChart::m_nextByPriority);
  // The unlinking stands outside the assert because NDEBUG removes the assert's whole expression.
  [[maybe_unused]] const bool byDisplay = Unlink(s_firstByDisplayKey, this, &CComputeChart::m_nextByDisplayKey);
  assert(byPriority && byDisplay && "CComputeChart::~CComputeChart()");
}

CComputeChart* CComputeChart::mFind(std::string_view id) {
  for (CComputeChart* c = s_firstByPriority; c; c = c->m_nextByPriority)
    if (c->m_name == id) return c;
  return nullptr;
}

TCall CComputeChart::mRunFromRoot(CBiddingSituation& situation, const ChartRun& run) {
  // Takes the path text when the run has no path of its own, since mCompute needs a string to
  // refer to.
  std::string scratch;
  // A copy, because mCompute takes a pointer to a changeable flag and the run is const.
  bool record = run.recordPath;
  return mCompute(situation, run.codes, &record, run.path ? *run.path : scratch);
}

TCall CComputeChart::mChooseAndCompute(CBiddingSituation& situation, std::vector<int>* codes, bool* recordPath,
                                       std::string& chartId, std::string& path) {
  CComputeChart* chosen = nullptr;
  for (CComputeChart* c = s_firstByPriority; c; c = c->m_nextByPriority) {
    // The list is in ascending priority, so the first chart that applies is the one with the
    // lowest number.
    if (c->mApplies(situation, codes)) {
      chosen = c;
      break;
    }
  }
  // IsNoChartText compares this text as a whole, so both must change together. chartId and path
  // are still untouched here.
  if (!chosen) throw std::out_of_range("CComputeChart::mChooseAndCompute()");
  // Set before computing, so the caller knows the chosen chart even if mCompute throws.
  chartId = chosen->m_name;
  path.clear();
  const TCall call = chosen->mCompute(situation, codes, recordPath, path);
  // The check has the last word: its result is returned, not the chart's own call.
  return mCheckComputedCall(situation, call, codes);
}
