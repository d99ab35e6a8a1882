#pragma once
// Situations of the card play built over records of the test's own, without a table: the hands,
// the play so far and what the auction showed are set by the test.

#include <memory>

#include "bidding/Meaning.h"
#include "core/Deal.h"
#include "play/DeclarerPlaySituation.h"
#include "play/OpeningLeadSituation.h"
#include "profile/PairProfile.h"
#include "tests/bidding/BiddingTestSupport.h"

namespace playtest {

// "AKQ2.T9.J876.543" (spades first) as a hand.
inline sHand Hand(const char* text) { return bidding_test::ParseHand(text); }

struct sSituationRecords {
  TPairProfileVector profiles;
  TShownHands shown;
  CFixedLenVecPartnership2<bool> vulnerable{false};
  CFixedLenVecPartnership2<int> partScores{0};
  int doubling = 0;
  int scoreMethod = 4;
  TPlayRecord plays;
  TTrickLeaders leaders{0};
  TTricksWon tricksWon{0};
  CFixedLenVecPlayer4<sHand> hands;
  CFixedLenVecPlayer4<sHand> dealt;
  bool tableFlag = true;

  void mShowLength(int seat, int suit, int minLength) { shown[seat].m_Length[suit].min = minLength; }

  // The four hands as dealt and as held, North first.
  void mDeal(const char* north, const char* east, const char* south, const char* west) {
    dealt[NORTH] = Hand(north);
    dealt[EAST] = Hand(east);
    dealt[SOUTH] = Hand(south);
    dealt[WEST] = Hand(west);
    hands = dealt;
  }

  // Plays the `N` tricks of `tricks` from the hands into the record, the seat of each card in
  // `seats` (the leader first); the last trick holds `lastCards` of its cards.
  template <int N>
  void mPlay(const int (&seats)[N][4], const sCard (&tricks)[N][4], int lastCards = 4) {
    for (int t = 0; t < N; ++t) {
      leaders[t] = seats[t][0];
      for (int p = 0; p < (t + 1 < N ? 4 : lastCards); ++p) {
        plays(t, p) = tricks[t][p];
        hands[seats[t][p]].m_holdings[tricks[t][p].m_suit] &= ~tricks[t][p].m_mask;
        --hands[seats[t][p]].m_lengths[tricks[t][p].m_suit];
      }
    }
  }

  COpeningLeadSituation mLead(int leader, TCall contract, int declarer) {
    const int trump = BID_STRAIN(contract);
    const int dummy = (declarer + 2) % 4;
    return COpeningLeadSituation(leader, 0, &vulnerable, &partScores, nullptr, 0, declarer, &doubling, &scoreMethod,
                                 &profiles, &hands[leader], nullptr, &shown, nullptr, nullptr, nullptr, tableFlag,
                                 contract, trump, declarer, dummy);
  }

  // The situation of `seat` (declarer or dummy) at trick `trick` with `cardsInTrick` cards of the
  // current trick in the play record; analysed and planned.
  std::unique_ptr<CDeclarerPlaySituation> mDeclarer(int seat, TCall contract, int declarer, int trick,
                                                    int cardsInTrick) {
    const int trump = BID_STRAIN(contract);
    const int dummy = (declarer + 2) % 4;
    const int other = seat == dummy ? declarer : dummy;
    contractCall = contract;
    trickIndex = trick;
    cards = cardsInTrick;
    base = std::make_unique<CPlaySituation>(seat, 0, &vulnerable, &partScores, nullptr, 0, declarer, &doubling,
                                            &scoreMethod, &profiles, &hands[seat], nullptr, &shown, nullptr, nullptr,
                                            tableFlag, contractCall, trump, declarer, dummy, &plays, trickIndex, cards,
                                            &leaders, &tricksWon, &hands[other], &dealt[seat], &dealt[other]);
    auto s = std::make_unique<CDeclarerPlaySituation>(*base);
    s->mSetRelativeSeats();
    s->mInitHoldings();
    s->mAnalysePlay(nullptr);
    s->mBuildPlayPlan(nullptr);
    return s;
  }

  TCall contractCall = 0;
  int trickIndex = 0;
  int cards = 0;
  std::unique_ptr<CPlaySituation> base;
};

// The card declarer's rules choose for the situation's seat, on fresh play marks; with a suit
// given, that suit carries the mark `mark`.
inline sCard DeclarersCard(CDeclarerPlaySituation& s, int suit = -1, int mark = 0) {
  TPlayMarks marks(0);
  if (suit >= 0) marks[suit] = mark;
  sCard card;
  s.mComputeDeclarersPlay(card, marks, nullptr);
  return card;
}

}  // namespace playtest
