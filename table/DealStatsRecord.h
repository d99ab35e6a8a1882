#pragma once
// The record of one finished deal seen from one seat, handed to that seat's statistics when the
// deal is scored. Positions are relative to the recording seat: 0 self, 1 LHO, 2 partner,
// 3 RHO, 4 none.

#include "core/FixedLenVec.h"
#include "core/Types.h"

// One result: the contract and its outcome from the recording seat's side.
struct sDealStatsResult {
  int m_Declarer = 4;  // relative position, 4 when passed out
  TCall m_Contract = 0;
  int m_Doubled = 0;
  int m_TricksWon = 0;  // by the declaring partnership
  int m_Score = 0;      // for the recording seat's partnership
  bool operator==(const sDealStatsResult&) const = default;
};

struct sDealStatsRecord {
  int m_Dealer = 0;
  bool m_OwnVulnerable = false;
  bool m_OtherVulnerable = false;
  CFixedLenVecRelativePosition4<int> m_HCP{0};
  CFixedLenVecRelativePosition4<int> m_Voids{0};
  CFixedLenVecRelativePosition4<int> m_Singletons{0};
  CFixedLenVecRelativePosition4<int> m_LongSuits{0};  // suits of seven cards or more
  sDealStatsResult m_Result;
  int m_ScoreMethod = 0;
  int m_Game = 0;    // +1 own side made a game on this deal, -1 the opponents did (rubber)
  int m_Rubber = 0;  // +1 this deal completed a rubber won by the own side, -1 by the opponents
  int m_WinnerGames = 0;
  int m_LoserGames = 0;
  int m_Comparison = 0;
  int m_LowestComparison = 0;
  int m_HighestComparison = 0;
  sDealStatsResult m_SecondResult;  // duplicate only: the replay
};
