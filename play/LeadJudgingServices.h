#pragma once
// The card play engine's side of opening-lead judging: the bidding engine's lead simulation
// counts tricks with the leader's analyser and asks the lead agreements which cards of a suit
// may be led. InstallLeadJudgingServices() puts them behind the bidding engine's seam; the card
// play engine's installation calls it.

#include "bidding/PlayOutScoring.h"

class CLeadJudgingServicesOfPlay final : public CLeadJudgingServices {
 public:
  void mPrepareCache(CDoubleDummyAnalyser* analyser, int tricksPlayed, int key) override;
  // counters[0] counts the solves, counters[1] those cut short, counters[2] the cross-checked.
  int mDoubleDummyTricks(CDoubleDummyAnalyser* analyser, long long allowanceMs, const int (&hands)[4][4],
                         long long (&counters)[4], int seatToPlay, int strain, int tricksPlayed, int cardsInTrick,
                         const sCard* trick, bool& timedOut, sTsHelperArrays* exchange, bool crossCheck,
                         bool flag) override;
  int mChooseLeadSuit(std::vector<int>* codes, int suit, int leaderHolding, int leaderLength,
                      const sPairProfile& leaderProfile, const sRange (&shownLengths)[4], TCall contract,
                      bool parityHint) override;
};

void InstallLeadJudgingServices();
