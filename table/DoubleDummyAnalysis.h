#pragma once
// Result records of the supervisor's double-dummy analysis of the position in play and of the
// par contract of the deal.

#include "core/FixedLenVec.h"
#include "core/Hand.h"
#include "core/Types.h"

// The best card of the seat on turn and the remaining tricks (current trick included) its side
// then takes. No result: suit 5, rank bit 0, tricks 0.
struct sBestCard {
  int m_suit = 5;
  int m_rank = 0;
  int m_tricks = 0;
};

// Every legal card of the seat on turn that keeps the maximum: per suit the mask of those cards
// and their number. m_aborted tells a search cut short by the stop request: the cards are then
// those found so far and the maximum 0, which is not a count.
struct sOptimalCards {
  sHand m_cards;
  int m_maximum = 0;
  bool m_aborted = false;
};

// One legal card and the tricks its side takes after it. Unused entries: {5, 0, 0}.
struct sCardTricks {
  int m_suit = 5;
  int m_rank = 0;
  int m_tricks = 0;
};

// A contract of the par summary: the call (0 none), its score made exactly and undoubled for
// the declaring side, and who declares it (4 = none).
struct sContractGroup {
  TCall m_call = 0;
  int m_score = 0;
  int m_firstDeclarer = 4;
  int m_secondDeclarer = 4;
};

struct sParContractResult {
  static constexpr TCall kNoResult = 133;

  TCall m_parCall = kNoResult;  // 0 = Pass (nothing makes), 133 = no result
  int m_parDoubled = 0;
  int m_parTricks = 0;
  int m_parScore = 0;
  int m_parDeclarer = 4;
  int m_parAlternativeDeclarer = 4;
  sContractGroup m_highestMaking;
  sContractGroup m_bestScoring;
  sContractGroup m_bestScoringOfHighestSide;
  sContractGroup m_northSouthHighest;
  sContractGroup m_northSouthBest;
  sContractGroup m_eastWestHighest;
  sContractGroup m_eastWestBest;
  // Tricks of declarer 0..3 in strain 0..4; -1 where not computed (a run stopped early).
  CFixedLenVecPlayer4<CFixedLenVecSuit5<int>> m_tricks{CFixedLenVecSuit5<int>(-1)};
};
