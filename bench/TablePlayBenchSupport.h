#pragma once
// What the card-play benchmarks that play whole deals at a table share: a table of four computer
// players at one play level, one step forward, and the start of a seeded deal with its auction.

#include "core/Deal.h"
#include "table/TableSupervisor.h"

namespace table_play_bench {

// Both partnerships play every trick at the level.
inline CFixedLenVecPartnership2<sPairProfile> LevelProfiles(int level) {
  CFixedLenVecPartnership2<sPairProfile> p;
  for (int side = 0; side < 2; ++side)
    for (int trick = 0; trick < 12; ++trick) p[side].m_levels.m_aPlayLevelPerTrick[trick] = level;
  return p;
}

inline CTableSupervisor MakeTable(int level) {
  CFixedLenVecPlayer4<bool> computers(false);
  return CTableSupervisor(sDealSpecification{0}, 4, computers, LevelProfiles(level), 0, 0, false, computers, false,
                          nullptr);
}

inline sTableResult Step(CTableSupervisor& t, sTsHelperArrays& exchange) {
  sTableRequest r;
  r.m_Command = CV_STEP_FORWARD;
  return t.mDoCommand(r, exchange);
}

// Deals the seeded deal and runs the auction; a passed-out deal gets a seeded contract.
inline void StartDeal(CTableSupervisor& t, sTsHelperArrays& exchange, int seed) {
  sTableRequest deal;
  deal.m_Command = CV_NEXT_DEAL_SPECIFIED;
  deal.m_Deal = CDeal(seed);
  deal.m_Seat = seed % 4;
  t.mDoCommand(deal, exchange);
  for (int guard = 0; guard < 60 && t.m_AuctionInProgress; ++guard) Step(t, exchange);
  if (!t.m_PlayInProgress) {
    // A passed-out deal is over: it starts over with the contract given.
    if (t.mGetNextCommand() == CV_SCORE_THIS_DEAL) {
      sTableRequest over;
      over.m_Command = CV_START_DEAL_OVER;
      t.mDoCommand(over, exchange);
    }
    sTableRequest contract;
    contract.m_Command = CV_SPECIFY_CONTRACT;
    contract.m_Contract = sSpecifiedContract{seed % 4, BID(1 + (seed / 5) % 7, seed % 5), 0};
    t.mDoCommand(contract, exchange);
  }
}

}  // namespace table_play_bench
