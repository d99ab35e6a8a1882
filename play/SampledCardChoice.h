#pragma once
// The sampled-deal card choice: after the rules of either side have proposed a card, deals that
// agree with what the player has seen and been told are listed or drawn, weighed by how well the
// hidden hands fit the defenders' agreements, the play so far and the auction, and every
// candidate card is scored on one weighted sample after the other (by playing it out with
// computer players at positive play levels, by double-dummy solving otherwise). A paired test
// drops candidates that are clearly worse; the best candidate is played.
//
// One object serves one decision. It works on the analysed situation of the player on turn and
// on the sampling memory of the player's card play engine, which keeps the sample store and the
// race tables.

#include <cstdint>
#include <vector>

#include "core/FixedLenVec.h"
#include "core/Hand.h"
#include "core/RandomSource.h"
#include "core/Types.h"
#include "play/DefenderCards.h"
#include "play/PlaySituation.h"
#include "play/SampleStore.h"

class CDoubleDummyAnalyser;

using TFourHands = CFixedLenVecPlayer4<sHand>;

// The largest short side that is listed in full, by the number of cards to divide (0..26): the
// largest k ≤ n/2 with C(n, k) ≤ 10000, never above 7.
extern const CFixedLenVec27<int> kMaxEnumeratedShortSide;

// True while a play-out of a sampled deal runs on this thread: the decisions of its computer
// players then score double dummy only and start no play-outs of their own.
bool NestedSimulationIsOn();
// The clock value by which the decisions inside the current play-out must end.
long long NestedSimulationDeadline();
class CNestedSimulationScope {
 public:
  CNestedSimulationScope();
  ~CNestedSimulationScope();
  CNestedSimulationScope(const CNestedSimulationScope&) = delete;
  CNestedSimulationScope& operator=(const CNestedSimulationScope&) = delete;
};

// The play level of the computer players of a play-out with `limitMs` for the whole play-out.
int PlayOutLevel(int limitMs);

// One card of the play so far as the replay tests of the samples read it: who played it where,
// and the trick as it stood.
struct sReplayStep {
  int trick = 0;
  int position = 0;
  int seat = 0;
  sCard card;
  int ledSuit = 0;
  int ledCard = 0;
  int suitBefore = -1;  // the suit of the card before it in the trick, -1 for a lead
  // The card holding the trick before this one (suit 5 at a lead) and after it, with its seat.
  int winSuitBefore = 5, winCardBefore = 0;
  int winner = 4, winSuit = 5, winCard = 0;
  int suitInTrick = 0;  // the cards of its suit played to the trick before it
  bool defender = false;
  // The agreement chooser's input for the card with every part but the hands (see
  // SetAgreementHands); -1 for none (the opening lead, the declaring side's cards).
  int agreement = -1;
};

// The values of one hand as the auction test weighs them: of a sampled hand, or of the cards
// known to be in it (then a void, singleton or doubleton counts only in a suit whose split is
// known).
struct sHandFeatures {
  int hcp = 0, tp = 0, aces = 0, kings = 0, doubletons = 0;
  int suitHcp[4] = {}, len[4] = {}, akq[4] = {}, ak[4] = {}, hon[4] = {}, stop[4] = {};
  bool ace[4] = {}, king[4] = {}, queen[4] = {}, frc[4] = {}, src[4] = {};
};

// What the auction test of one decision's samples shares: the cards known to be in each hidden
// hand and their values, the suits whose split is known, and dummy's values. It holds for every
// deal whose dummy and whose hidden seats' suit lengths (together) are those it was made from.
struct sAuctionFitSetUp {
  sHand known[2];
  sHandFeatures knownValues[2];
  bool laMajeure[2] = {false, false};
  int hiddenLengths[4] = {0, 0, 0, 0};
  bool splitKnown[4] = {false, false, false, false};
  int dummy = 0;
  sHand dummyHand;
  sHandFeatures dummyValues;
};

class CSampledCardChoice {
 public:
  CSampledCardChoice(CPlaySituation& situation, sSamplingMemory& memory);

  // The whole choice: `card` holds the rules' card on entry and the card to play on return.
  void mSampleAndChooseCard(sCard& card, CDoubleDummyAnalyser& analyser, std::vector<int>* codes);

  // --- The defence history ---
  // The play summary before every card so far and the lead styles of both partnerships, for the
  // agreement chooser of the sample tests; once per decision, before sampling.
  void mPrepareDefenceHistory();
  // A defender playing second in a few fixed holdings plays the lowest card his agreements allow
  // at once: true, with `out` holding that card.
  bool mSecondHandLowCard(sCard& out, std::vector<int>* codes);

  // --- Sampled deals ---
  // Fills the sample store from the driver's fields (hidden seats, their counts, the unseen
  // cards); m_nSamples is 0 when sampling is refused.
  void mSampleDeals(std::vector<int>* codes);
  int mNextRandom();
  // The three plausibility tests of one sample; `deal` holds the four hands as dealt and is
  // changed by the test.
  int mCheckDefenderAgreements(TFourHands& deal, const CFixedLenVecSuit4<bool>& settled, std::vector<int>* codes);
  int mCheckPlaySoFar(TFourHands& deal, const CFixedLenVecSuit4<bool>& settled, std::vector<int>* codes);
  // The replay tests for the many samples of one decision: the play so far read once (mPrepareReplay),
  // then each sample judged against it.
  void mPrepareReplay();
  int mCheckPreparedDefenderAgreements(TFourHands& deal, const CFixedLenVecSuit4<bool>& settled);
  int mCheckPreparedPlaySoFar(TFourHands& deal, const CFixedLenVecSuit4<bool>& settled);
  // Both replay tests of one sample in one replay: the categories of mCheckPreparedDefenderAgreements
  // and of mCheckPreparedPlaySoFar.
  void mCheckPreparedReplay(TFourHands& deal, const CFixedLenVecSuit4<bool>& settled, int& agreements,
                            int& playSoFar);
  int mCheckAuctionFit(const TFourHands& deal, const sHand& firstPlayed, const sHand& secondPlayed,
                       const sHand& firstForced, const sHand& secondForced,
                       const CFixedLenVec2<CFixedLenVecSuit4<bool>>& seatSettled);
  // The auction test in two steps, for the many samples of one decision: the set-up from a deal
  // of the decision, then the test of each sample with it (a deal the set-up does not hold for
  // gets one of its own).
  void mPrepareAuctionFit(const TFourHands& deal, const sHand& firstPlayed, const sHand& secondPlayed,
                          const sHand& firstForced, const sHand& secondForced);
  int mCheckPreparedAuctionFit(const TFourHands& deal, const CFixedLenVec2<CFixedLenVecSuit4<bool>>& seatSettled);

  // --- Scoring of the samples ---
  void mBuildScoreTable();
  void mPickNextSample();
  void mScoreSampledDeal(CDoubleDummyAnalyser& analyser);
  void mPlayOutSample(bool firstSample);
  int mPlayOutCandidate(const sCard& card, bool firstSample, bool firstCandidate, int limitMs, bool& cutShort);

  // --- The race ---
  void mComputeHalfTrickFlags();
  void mAddPairStatistics(float weight);
  void mEliminateCandidates(int budgetMs);

  // The working fields of one decision.
  CFixedLenVec<sCard, 13> m_aCandidates;
  int m_nCandidates = 0;
  int m_nGroups = 0;
  CFixedLenVec<int, 13> m_aGroupEnd{0};
  CFixedLenVec<float, 13> m_aScoreSum{0.0f};
  bool m_bCutShort = false;
  CRandomSource m_nRandomState{0};
  sHand m_completedPlayed;
  sHand m_allPlayed;
  sCard m_aTrickCards[3];
  int m_nSeenSeat = 0;
  int m_nHiddenSeat0 = 0;
  int m_nHiddenSeat1 = 0;
  int m_nHiddenCount0 = 0;
  int m_nHiddenCount1 = 0;
  sHand m_unseen;
  int m_nSamples = 0;
  int m_nSearchSteps = 1;
  bool m_bSequentialPick = false;
  float m_fTotalWeight = 0.0f;
  float m_fUsedWeight = 0.0f;
  CFixedLenVec14<int> m_aScoreByTricks{0};
  int m_nSamplesDone = 0;
  int m_nCurrentSample = 0;
  TFourHands m_sampleDeal;
  int m_nSampleTimeMs = 0;
  CFixedLenVec<int, 13> m_aTricks{0};
  CFixedLenVec<float, 13> m_aSampleScore{0.0f};
  CFixedLenVec<bool, 13> m_aEliminated{false};
  int m_nEliminated = 0;
  int m_nElapsedMs = 0;
  CFixedLenVecPlayer4<CFixedLenVecSuit4<bool>> m_aExactLength{CFixedLenVecSuit4<bool>(false)};
  sHand m_firstHiddenPlayed;
  sHand m_secondHiddenPlayed;
  // The samples that the set-up gave up on: a stop request or a deal the hidden counts cannot
  // fill (only after a revoke nobody checked).
  bool m_bSamplingRefused = false;
  // Per sample drawn at random: the first earlier sample that deals the same hidden hands, whose
  // verdicts it shares; -1 for none (always, when every division is listed once).
  std::vector<int16_t> m_sameSampleAs;
  // Candidate representatives: when the play-outs end, the best member of each group stands for
  // the group in the double-dummy phase (the index of that member, at the group's first index).
  CFixedLenVec<int, 13> m_aRepresentative{0};
  // The rules' card under check: of two cards that tie on every sample it is the one kept.
  sCard m_proposedCard;

  CPlaySituation& m_s;
  sSamplingMemory& m_memory;

 private:
  // The cards to compare, with `proposed`, the rules' card, always among them when it is legal.
  void mSetUpCandidates(const sCard& proposed, std::vector<int>* codes);
  void mSetUpWorkingDeal();
  // The cards of `suit` that the agreements of `seat`'s partnership allowed at position
  // `position` of trick `trick`, with the hands as they were then.
  int mAgreedCards(int trick, int position, int seat, int suit, const sHand& hand, const sHand& dummyHand,
                   bool threeOdd) const;
  void mBuildTestDeal(int sample, TFourHands& deal) const;
  // mAgreedCards for a card of the replay, on the hands of `deal` as they were before it.
  int mReplayAgreedCards(const sReplayStep& step, const TFourHands& deal, bool threeOdd);
  // One card of the agreements test: the cards the agreements allowed, -1 when the card is not
  // judged.
  int mAgreementStep(const sReplayStep& step, const TFourHands& deal, const bool (&threeOdd)[4],
                     const CFixedLenVecSuit4<bool>& settled);
  // One card of the play test, with the agreements' cards for it when known (else -1): true when
  // the sample is very unlikely (category 2), else category raised as the card shows.
  bool mPlaySoFarStep(const sReplayStep& step, const TFourHands& deal, const bool (&threeOdd)[4],
                      const bool (&open)[4], int allowed, int& category);
  int mLevel() const;
  bool mSpecialCode(int code) const;
  bool mOnDeclaringSide() const;
  bool mStopRequested() const;
  void mPublishThinking();
  void mFinalChoice(sCard& card);
  int mCompare(int tricksJ, int tricksK) const;
  void mEliminate(int k);
  void mMoveBestMembersFirst();

  int m_budgetMs = 0;
  int m_plannedSamples = 0;
  std::vector<int>* m_codes = nullptr;
  sHand m_firstForced;
  sHand m_secondForced;
  sAuctionFitSetUp m_fitSetUp;
  // The auction test's verdict on one hidden seat, from the hand's features.
  int mSeatAuctionFit(int h, const sHandFeatures& F, const CFixedLenVecSuit4<bool>& settled) const;
  // Kept in the memory: a decision reuses the table of the last one (its entries are of an older
  // generation) instead of making one.
  sAuctionFitMemo& m_fitMemo;
  std::vector<sReplayStep> m_replay;
  std::vector<int8_t> m_playSoFarCategory;  // per sample, found with the first pass
  // Fills m_sameSampleAs for samples drawn at random.
  void mFindRepeatedSamples();
  std::vector<sDefenderCardsInput> m_replayInputs;
};

// The entry of the analyser: runs the choice when the situation allows it (see the analyser).
void SampleAndChooseCard(CPlaySituation& situation, sSamplingMemory& memory, sCard& card,
                         CDoubleDummyAnalyser& analyser, std::vector<int>* codes);
