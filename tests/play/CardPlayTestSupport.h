#pragma once
// Whole deals at a table of four computer players with the card play engine installed: a seeded
// random deal, the computers' auction (or a seeded contract when it is passed out), and the play
// to the end.

#include <string>
#include <vector>

#include "bidding/EngineFailureLog.h"
#include "core/Deal.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "play/CardPlayEngine.h"
#include "play/InstallDoubleDummySolver.h"
#include "tests/table/TableTestSupport.h"

namespace playtest {

inline void InstallEngines() {
  InstallBiddingEngine();
  InstallDoubleDummySolver();
  InstallCardPlayEngine();
}

struct sPlayedDeal {
  bool finished = false;   // the play reached the score
  bool passedOut = false;  // the auction was passed out (a seeded contract was played)
  int illegal = 0;         // steps the table refused
  std::vector<sEngineFailure> failures;
};

// Plays one deal from `seed` to the end. The table's engines must be installed.
inline sPlayedDeal PlayOneDeal(CTableSupervisor& t, int seed) {
  const CTableSupervisor fresh = t;
  sPlayedDeal result;
  tabletest::Driver d{t};
  ClearEngineFailures();
  d.dealHands(CDeal(seed), seed % 4, seed % 3 == 0, seed % 5 == 0);
  for (int guard = 0; guard < 60 && t.m_AuctionInProgress; ++guard) d.command(CV_STEP_FORWARD);
  if (!t.m_PlayInProgress) {
    // Passed out: the same deal is played again in a contract given to the table.
    result.passedOut = true;
    t = fresh;
    d.dealHands(CDeal(seed), seed % 4, seed % 3 == 0, seed % 5 == 0);
    const int strain = seed % 5;
    const int level = 1 + (seed / 5) % 7;
    d.contract(seed % 4, BID(level, strain), (seed / 35) % 3);
  }
  for (int guard = 0; guard < 80 && t.m_PlayInProgress; ++guard) {
    const sTableResult r = d.command(CV_STEP_FORWARD);
    if (r.m_Error != TS_NO_ERROR) ++result.illegal;
    if (t.mGetNextCommand() == CV_SCORE_THIS_DEAL) break;
  }
  result.finished = t.mGetNextCommand() == CV_SCORE_THIS_DEAL && t.m_TrickIndex == 13;
  for (const sEngineFailure& f : EngineFailures())
    if (f.m_Where == "card" || f.m_Where == "card fallback") result.failures.push_back(f);
  if (result.finished) d.command(CV_SCORE_THIS_DEAL);
  return result;
}

}  // namespace playtest
