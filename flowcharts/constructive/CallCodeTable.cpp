/*
 * Keeps one code per call, with separate fields for the three calls that have no level and strain
 * and a grid for the bids.
 */
#include "flowcharts/constructive/CallCodeTable.h"

CCallCodeTable::CCallCodeTable() { mFill(kNoCallClass); }

int& CCallCodeTable::operator[](const TCall& call) {
  if (call == PASS) return m_pass;
  if (call == DOUBLE) return m_double;
  if (call == REDOUBLE) return m_redouble;
  const int strain = BID_STRAIN(call);
  return m_bids[BID_LEVEL(call) - 1][strain];
}

// The cast only reuses the lookup; the other overload picks an entry and writes nothing.
const int& CCallCodeTable::operator[](const TCall& call) const { return const_cast<CCallCodeTable&>(*this)[call]; }

void CCallCodeTable::mFill(int code) {
  m_pass = m_double = m_redouble = code;
  for (int level = 0; level < 7; ++level)
    for (int strain = CLUBS; strain <= NOTRUMP; ++strain) m_bids[level][strain] = code;
}

void CCallCodeTable::mFillFrom(int level, int strain, int code) {
  // A level below 1 starts at 1, and 8 fills nothing.
  for (int l = level < 1 ? 1 : level; l <= 7; ++l) m_bids[l - 1][strain] = code;
}

void CCallCodeTable::mSetIfUnclassed(const TCall& call, int code) {
  int& entry = (*this)[call];
  if (entry == kNoCallClass) entry = code;
}
