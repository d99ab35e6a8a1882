// The defence history of the sampled-deal choice: the play summary before every card, the
// second-hand short cut, and the agreement tests that replay the hidden defenders' cards.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "play/DefenceHistory.h"
#include "play/SampledCardChoice.h"
#include "tests/play/DefenceFixture.h"

namespace {

using playtest::Card;
using playtest::Hand;
using playtest::sDefenceTable;

constexpr int N = 0, E = 1, S = 2, W = 3;

// 3NT by South. West leads the heart king and holds the trick, then leads the club king to
// South's ace: the hands as they are at trick 2.
sDefenceTable AfterTwoTricks() {
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("KQ2.54.K652.87", "543.986.A84.T9", "AJT98.A.JT9.43", "76.QJT.Q73.QJ5");
  t.mTrick({"HK", "H2", "H3", "H7"});
  t.mTrick({"CK", "C6", "C2", "CA"});
  return t;
}

// The sampled choice of `seat` at the table's present moment, with its history prepared.
struct sHistoryBench {
  sHistoryBench(sDefenceTable& t, int seat) : situation(t.mSituation(seat)) {
    // The prologue that the analyser runs before the sampled choice.
    t.m_base->mSetRelativeSeats();
    t.m_base->mInitHoldings();
    t.m_base->mAnalysePlay(nullptr);
    choice = std::make_unique<CSampledCardChoice>(*t.m_base, *memory);
    choice->mPrepareDefenceHistory();
  }
  const sPlaySnapshot& at(int trick, int position) const { return memory->m_history.m_grid[trick][position]; }

  std::unique_ptr<sSamplingMemory> memory = std::make_unique<sSamplingMemory>();
  std::unique_ptr<CDefenderPlaySituation> situation;
  std::unique_ptr<CSampledCardChoice> choice;
};

TEST(DefenceHistory, EachSnapshotHoldsThePlayJustBeforeItsCard) {
  sDefenceTable t = AfterTwoTricks();
  t.mTrick({"DJ"});
  const sHistoryBench b(t, W);
  const sDefenceHistory& h = b.memory->m_history;
  EXPECT_EQ(h.m_trick, 2);
  EXPECT_EQ(h.m_cardsInTrick, 1);

  const sPlaySnapshot& lead = b.at(0, 0);
  EXPECT_EQ(lead.m_winnerSeat, 4);
  EXPECT_EQ(lead.m_tricksNeeded, 5) << "8 less the level";

  // The heart king on the table: counted for West, winning, but not yet a completed trick.
  const sPlaySnapshot& second = b.at(0, 1);
  EXPECT_EQ(second.m_cardsBySeat[W][HEARTS], 1);
  EXPECT_EQ(second.m_firstCard[W][HEARTS], KING);
  EXPECT_EQ(second.m_winnerSeat, W);
  EXPECT_EQ(second.m_winnerCard, KING);
  EXPECT_EQ(second.m_leadsBySuit[HEARTS], 0);
  EXPECT_EQ(second.m_playedCards[HEARTS], 0);

  // Trick 1 starts: trick 0 is complete and West, a defender, won it.
  const sPlaySnapshot& next = b.at(1, 0);
  EXPECT_EQ(next.m_winnerSeat, 4);
  EXPECT_EQ(next.m_winnerSuit, 5);
  EXPECT_EQ(next.m_winnerCard, 0);
  EXPECT_EQ(next.m_leadsBySuit[HEARTS], 1);
  EXPECT_EQ(next.m_leadsBySeat[W][HEARTS], 1);
  EXPECT_EQ(next.m_playedCards[HEARTS], Card("HK").m_mask | Card("H2").m_mask | Card("H3").m_mask | Card("H7").m_mask);
  EXPECT_EQ(next.m_cardsBySeat[S][HEARTS], 1) << "the fourth card of the trick";
  EXPECT_EQ(next.m_tricksNeeded, 4);

  // The present moment: South won trick 1 and has led; the defenders' need stays.
  const sPlaySnapshot& now = b.at(2, 1);
  EXPECT_EQ(now.m_tricksNeeded, 4);
  EXPECT_EQ(now.m_leadsBySuit[CLUBS], 1);
  EXPECT_EQ(now.m_leadsBySeat[W][CLUBS], 1);
  EXPECT_EQ(now.m_secondCard[W][HEARTS], 0);
  EXPECT_EQ(now.m_winnerSeat, S);
  EXPECT_EQ(h.m_declarerSideLeads[2], 0) << "West led both tricks";
  EXPECT_EQ(h.m_declarerSideLeads[1], 0);
}

TEST(DefenceHistory, AFailureToFollowCountsAsADiscardEvenWhenItRuffs) {
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands("KQ3.5.K653.8763", "54.9863.A84.T92", "AJT98..QJT9.AKQ", "76.KQJT7.72.J54");
  t.mTrick({"H2", "H4", "HA", "S2"});  // South ruffs East's ace
  const sHistoryBench b(t, E);
  const sPlaySnapshot& x = b.at(1, 0);
  EXPECT_EQ(x.m_discards[S], 1);
  EXPECT_TRUE(x.m_showedOut[S][HEARTS]);
  EXPECT_FALSE(x.m_showedOut[W][HEARTS]);
  EXPECT_EQ(x.m_trumpLeads, 0);
}

TEST(DefenceHistory, ThreeOddSuitsMeansTwoOddLengthsAmongTheMinorsAndHearts) {
  struct sCase {
    const char* hand;
    bool want;
  };
  const sCase kCases[] = {
      {"AKQ2.543.543.543", true},   // 4-3-3-3 with the spades long
      {"AKQ.543.543.5432", true},   // 3-3-3-4, the clubs long
      {"AKQ2.5432.54.543", false},  // 4-4-2-3
      {"AK.5432.5432.543", false},  // two odd suits, one of them spades
      {"AKQJ2.543.54.543", true},
  };
  for (const sCase& c : kCases) EXPECT_EQ(HasThreeOddSuits(Hand(c.hand)), c.want) << c.hand;
}

TEST(SecondHandLowCard, AFewHoldingsPlayTheLowestAllowedCardAtOnce) {
  struct sCase {
    const char* led;
    bool want;
  };
  // West holds Q 7 3 of diamonds behind dummy's K 6 5 2. Covering the jack may promote East's
  // middle cards, so that card is left to the samples; the play of the short cut itself is
  // tried on the heart jack below.
  const sCase kCases[] = {{"DJ", false}, {"D9", false}};
  for (const sCase& c : kCases) {
    sDefenceTable t = AfterTwoTricks();
    t.mTrick({c.led});
    sHistoryBench b(t, W);
    sCard out;
    EXPECT_EQ(b.choice->mSecondHandLowCard(out, nullptr), c.want) << c.led;
    if (c.want) {
      EXPECT_EQ(out.m_suit, DIAMONDS);
      EXPECT_LT(out.m_mask, QUEEN) << "a low card";
    }
  }
}

TEST(SecondHandLowCard, NeverForTheDeclaringSideOrWithTwoCardsOnTheTable) {
  sDefenceTable t = AfterTwoTricks();
  t.mTrick({"DJ", "D3"});
  sHistoryBench dummy(t, N);
  sCard out;
  EXPECT_FALSE(dummy.choice->mSecondHandLowCard(out, nullptr));
  sHistoryBench east(t, E);
  EXPECT_FALSE(east.choice->mSecondHandLowCard(out, nullptr));
}

// 3NT by East. South led a spade to East's queen; East leads the heart jack through South's
// Q 8 5 towards dummy's K 6 4 3, North holding A T 9 7.
sDefenceTable HeartJackThroughTheQueen(const char* north, const char* west) {
  sDefenceTable t(BID(3, NOTRUMP), E);
  t.mHands(north, "AK.J2.KQ973.AKT", "75.Q85.AT2.QJ54", west);
  t.mTrick({"S2", "SJ", "S3", "SQ"});
  t.mTrick({"HJ"});
  return t;
}

TEST(SecondHandLowCard, ACoverThatMayPromotePartnersMiddleCardsIsLeftToTheSamples) {
  struct sCase {
    const char* north;
    const char* west;
    bool low;
  };
  const sCase kCases[] = {
      // The queen forces the king and the ace; partner's ten and nine take the later rounds.
      {"84.AT97.J85.762", "T96.K643.64.983", false},
      // Dummy holds the ten: the cover would promote dummy's card, not partner's.
      {"84.A974.J85.762", "T96.KT63.64.983", true},
  };
  for (const sCase& c : kCases) {
    sDefenceTable t = HeartJackThroughTheQueen(c.north, c.west);
    if (!c.low) {
      EXPECT_EQ(t.mDefendersCard(S).m_mask, QUEEN) << c.west << ": the rules cover";
    }
    sHistoryBench b(t, S);
    sCard out;
    EXPECT_EQ(b.choice->mSecondHandLowCard(out, nullptr), c.low) << c.west;
    if (c.low) {
      EXPECT_EQ(out.m_mask, FIVE) << "the lowest heart";
    }
  }
}

// The deal of AfterTwoTricks as dealt, with West's and South's clubs as the sample has them.
TFourHands SampledDeal(const char* westClubs, const char* southClubs) {
  TFourHands deal;
  deal[N] = Hand("KQ2.542.K652.876");
  deal[E] = Hand("543.9863.A84.T92");
  deal[W] = Hand((std::string("76.KQJT.Q73.") + westClubs).c_str());
  deal[S] = Hand((std::string("AJT98.A7.JT9.") + southClubs).c_str());
  return deal;
}

TEST(DefenderAgreementsTest, ALaterLeadIsJudgedFromTheSampledHandOfItsMoment) {
  // East defends: of the hidden seats only partner is judged, declarer never.
  struct sCase {
    const char* west;
    const char* south;
    int want;
  };
  const sCase kCases[] = {{"KQJ5", "A43", 0}, {"K543", "AQJ", 1}};
  for (const sCase& c : kCases) {
    sDefenceTable t = AfterTwoTricks();
    sHistoryBench b(t, E);
    CSampledCardChoice& x = *b.choice;
    x.m_nHiddenSeat0 = W;
    x.m_nHiddenSeat1 = S;
    TFourHands deal = SampledDeal(c.west, c.south);
    const CFixedLenVecSuit4<bool> settled(false);
    EXPECT_EQ(x.mCheckDefenderAgreements(deal, settled, nullptr), c.want) << c.west;
    CFixedLenVecSuit4<bool> clubsSettled(false);
    clubsSettled[CLUBS] = true;
    TFourHands again = SampledDeal(c.west, c.south);
    EXPECT_EQ(x.mCheckDefenderAgreements(again, clubsSettled, nullptr), 0) << "a settled suit is not judged";
    // The sampler runs both replay tests in one replay: the same categories as each on its own.
    for (const CFixedLenVecSuit4<bool>& s : {settled, clubsSettled}) {
      TFourHands forPlay = SampledDeal(c.west, c.south), forAgreements = forPlay, forBoth = forPlay;
      const int play = x.mCheckPlaySoFar(forPlay, s, nullptr);
      const int agreements = x.mCheckDefenderAgreements(forAgreements, s, nullptr);
      int bothAgreements = -1, bothPlay = -1;
      x.mCheckPreparedReplay(forBoth, s, bothAgreements, bothPlay);
      EXPECT_EQ(bothAgreements, agreements) << c.west;
      EXPECT_EQ(bothPlay, play) << c.west;
    }
  }
}

}  // namespace
