#pragma once
// The defenders' entry after the opening lead: where the defence's rules plug into the play
// dispatcher. The analyser keeps or resets the defence memory (CDoubleDummyAnalyser::
// mChooseDefenderCard) and then hands the situation and that memory to ComputeDefendersCard,
// which runs a CDefenderPlaySituation (play/DefenderPlaySituation.h) on it.

#include <vector>

#include "core/FixedLenVec.h"
#include "core/Hand.h"
#include "core/Types.h"
#include "play/PlaySituation.h"

// What the defender's analyser carries from one of the defender's cards to its next one: how the
// defender has led or followed in each suit, the first trick not yet replayed into that record,
// the defender's and dummy's hands as of that trick, and the tricks each side had won then.
struct sDefenceMemory {
  CFixedLenVecSuit4<int> m_suitMemory{0};
  int m_recordedTrick = 12;
  sHand m_dealtHand;
  sHand m_otherDealtHand;
  CFixedLenVecPartnership2<int> m_pairMemory{0};
};

// The defender's card for the situation's seat to act (a card of its current hand).
sCard ComputeDefendersCard(CPlaySituation& situation, sDefenceMemory& memory, std::vector<int>* codes);
