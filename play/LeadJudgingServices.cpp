/*
 * Connects the judging of opening leads to the double-dummy analyser and to the lead agreements.
 * Trick queries go to the analyser the caller supplies and are tallied in the caller's counters,
 * while suit queries are answered by ChooseLeadCardsInSuit from a hand built for one suit.
 */
#include "play/LeadJudgingServices.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "core/Hand.h"
#include "play/DoubleDummyAnalyser.h"
#include "play/LeadCards.h"

void CLeadJudgingServicesOfPlay::mPrepareCache(CDoubleDummyAnalyser* analyser, int tricksPlayed, int key) {
  if (analyser) analyser->mPrepareCache(tricksPlayed, key);
}

int CLeadJudgingServicesOfPlay::mDoubleDummyTricks(CDoubleDummyAnalyser* analyser, long long allowanceMs,
                                                   const int (&hands)[4][4], long long (&counters)[4], int seatToPlay,
                                                   int strain, int tricksPlayed, int cardsInTrick, const sCard* trick,
                                                   bool& timedOut, sTsHelperArrays* exchange, bool crossCheck,
                                                   bool flag) {
  ++counters[0];
  if (crossCheck) ++counters[2];
  if (!analyser || allowanceMs <= 0) {
    // No solver to ask, or no time left: the caller plays the lead out instead.
    timedOut = true;
    ++counters[1];
    return 0;
  }
  // The analyser takes an int, so a longer allowance is cut to the largest int before the cast.
  const int budget = static_cast<int>(std::min<long long>(allowanceMs, std::numeric_limits<int>::max()));
  // Only the opening lead is judged: no trick is complete, so nothing is gone.
  const int gone[4] = {0, 0, 0, 0};
  bool interrupted = false;
  const int tricks = analyser->mDoubleDummyTricks(budget, hands, gone, seatToPlay, strain, tricksPlayed, cardsInTrick,
                                                  trick, interrupted, exchange, crossCheck, flag);
  timedOut = interrupted;
  // Slot 1 counts queries without a finished search, both those turned away above and those
  // interrupted here; timedOut tells the caller which results to disregard.
  if (interrupted) ++counters[1];
  return tricks;
}

int CLeadJudgingServicesOfPlay::mChooseLeadSuit(std::vector<int>*, int suit, int leaderHolding, int leaderLength,
                                                const sPairProfile& leaderProfile, const sRange (&shownLengths)[4],
                                                TCall contract, bool parityHint) {
  if (suit < 0 || suit > 3) return 0;
  sHand hand;
  // Only the suit asked about is filled in, so rules that look at side suits do not see the
  // leader's real cards there.
  hand.m_holdings[suit] = leaderHolding;
  hand.m_lengths[suit] = leaderLength;
  return ChooseLeadCardsInSuit(suit, hand, leaderProfile, shownLengths[0], shownLengths[1], shownLengths[2],
                               shownLengths[3], contract, parityHint);
}

void InstallLeadJudgingServices() { SetLeadJudgingServices(std::make_shared<CLeadJudgingServicesOfPlay>()); }
