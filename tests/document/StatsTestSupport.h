#pragma once
// A played deal for the statistics tests: our side declares `level strain` (or they do) and takes
// `tricks`; level 0 is a passed-out deal. The points and voids are left for the caller to set.

#include "core/Types.h"
#include "document/StatsRecords.h"

namespace statstest {

inline sDealResultRecord playedDeal(int method, int declarer, int level, int strain, int tricks, int score,
                                    int result = 0) {
  sDealResultRecord d;
  d.m_scoringMethod = method;
  d.m_declarer = declarer;
  d.m_contract = level == 0 ? 0 : BID(level, strain);
  d.m_tricks = tricks;
  d.m_score = score;
  d.m_result = result;
  return d;
}

}  // namespace statstest
