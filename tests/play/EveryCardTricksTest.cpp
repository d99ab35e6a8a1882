// The tricks of every legal card found with as few solves as the position allows, against the
// brute force card by card.

#include "table/EveryCardTricks.h"

#include <gtest/gtest.h>

#include "core/DealText.h"
#include "play/VaskSearch.h"
#include "tests/play/SolverFixtures.h"

using namespace solver_fixtures;

namespace {

TSolveCall SolveWith(CVaskSearch& solver) {
  return [&solver](const sSolverPosition& q, int lower, int upper) {
    return solver.mSolve(CVaskSearch::kNoTimeLimit, q, nullptr, lower, upper);
  };
}

// The legal cards of the seat to play with the brute force's count after each, in the order of
// SolveEveryCard: clubs first, each suit from its lowest card up.
int Truth(const sEnding& e, sCardTricks out[13]) {
  int n = 0;
  for (int s = 0; s < 4; ++s)
    for (int h = e.hands[e.player][s]; h; h &= h - 1)
      if (IsLegal(e, s, h & -h)) out[n++] = sCardTricks{s, h & -h, TricksAfterCard(e, s, h & -h)};
  return n;
}

}  // namespace

TEST(EveryCardTricks, AgreesWithBruteForceCardByCard) {
  CRandom rng(3601);
  CVaskSearch solver;
  for (int tricks = 2; tricks <= 5; ++tricks)
    for (int inTrick = 0; inTrick <= 3; ++inTrick)
      for (int trump = 0; trump < 5; ++trump)
        for (int d = 0; d < (tricks <= 4 ? 16 : 5); ++d) {
          const sEnding e = RandomEnding(rng, tricks, inTrick, trump, d % 4);
          sCardTricks want[13], got[13];
          const int n = Truth(e, want);
          solver.mClearTable();
          ASSERT_EQ(SolveEveryCard(PositionOf(e), SolveWith(solver), got), n)
              << tricks << " tricks, " << inTrick << " in the trick, trump " << trump << " case " << d;
          for (int i = 0; i < n; ++i) {
            ASSERT_EQ(got[i].m_suit, want[i].m_suit);
            ASSERT_EQ(got[i].m_rank, want[i].m_rank);
            ASSERT_EQ(got[i].m_tricks, want[i].m_tricks)
                << "card " << i << ": " << tricks << " tricks, " << inTrick << " in the trick, trump " << trump
                << " case " << d;
          }
        }
}

// West leads the spade jack to the last-but-one trick, North and East follow low, and South holds
// the queen and the two. Nothing of the last trick's spades matters once the queen has won, but
// the queen's rank decided this trick: the two, which loses it, must be solved for itself.
TEST(EveryCardTricks, ACardThatWinsTheTrickByItsRankSpeaksOnlyForItself) {
  sEnding e;
  int hands[4][4];
  ASSERT_TRUE(ParseDealText("N:.A.. .K.. Q2... .Q..", hands));
  for (int seat = 0; seat < 4; ++seat)
    for (int s = 0; s < 4; ++s) e.hands[seat][s] = hands[seat][s];
  e.trump = NOTRUMP;
  e.tricksPlayed = 11;
  e.cardsInTrick = 3;
  e.trickSuit[0] = 3, e.trickCard[0] = 1 << 9;  // the spade jack
  e.trickSuit[1] = 3, e.trickCard[1] = 1 << 1;  // the three
  e.trickSuit[2] = 3, e.trickCard[2] = 1 << 2;  // the four
  e.player = 2;
  for (int s = 0; s < 4; ++s) {
    int held = 0;
    for (int seat = 0; seat < 4; ++seat) held |= e.hands[seat][s];
    for (int i = 0; i < 3; ++i)
      if (e.trickSuit[i] == s) held |= e.trickCard[i];
    e.gone[s] = 0x1FFF & ~held;
  }
  CVaskSearch solver;
  sCardTricks got[13];
  ASSERT_EQ(SolveEveryCard(PositionOf(e), SolveWith(solver), got), 2);
  EXPECT_EQ(got[0].m_rank, 1 << 0);  // the two: West wins and his heart queen falls to the ace
  EXPECT_EQ(got[0].m_tricks, 1);
  EXPECT_EQ(got[1].m_rank, 1 << 10);  // the queen, then the two as a winner
  EXPECT_EQ(got[1].m_tricks, 2);
}

TEST(EveryCardTricks, ASolveCutShortVoidsTheAnswer) {
  int hands[4][4];
  ASSERT_TRUE(ParseDealText("N:AKQJ.T98.765.432 T98.765.432.AKQJ 765.432.AKQJ.T98 432.AKQJ.T98.765", hands));
  const sSolverPosition p = DealPosition(hands, 1, NOTRUMP);
  int calls = 0;
  const TSolveCall stopped = [&calls](const sSolverPosition&, int lower, int) {
    ++calls;
    sSolverResult r;
    r.m_tricks = lower;
    r.m_aborted = calls == 2;
    return r;
  };
  sCardTricks got[13];
  EXPECT_EQ(SolveEveryCard(p, stopped, got), -1);
  EXPECT_EQ(calls, 2);
}

// North leads the spade ace and East follows with the jack; South holds the queen and the ten.
// The jack lies between them but loses the trick and is gone once it ends, so the two spades
// take the same tricks and one solve answers for both. When the jack holds the trick (North
// leads the three instead), the queen beats it and the ten does not: each is solved.
TEST(EveryCardTricks, CardsPartedOnlyByALosingCardOfTheTrickShareOneSolve) {
  struct sCase {
    int lead;
    int solves;
  };
  for (const sCase c : {sCase{ACE, 1}, sCase{THREE, 2}}) {
    sEnding e;
    int hands[4][4];
    ASSERT_TRUE(ParseDealText("N:.KQ.. ..AK. QT.A.. ..QJ.2", hands));
    for (int seat = 0; seat < 4; ++seat)
      for (int s = 0; s < 4; ++s) e.hands[seat][s] = hands[seat][s];
    e.trump = NOTRUMP;
    e.tricksPlayed = 10;
    e.cardsInTrick = 2;
    e.trickSuit[0] = SPADES, e.trickCard[0] = c.lead;
    e.trickSuit[1] = SPADES, e.trickCard[1] = JACK;
    e.player = SOUTH;
    for (int s = 0; s < 4; ++s) {
      int held = 0;
      for (int seat = 0; seat < 4; ++seat) held |= e.hands[seat][s];
      for (int i = 0; i < 2; ++i)
        if (e.trickSuit[i] == s) held |= e.trickCard[i];
      e.gone[s] = FULL_SUIT & ~held;
    }
    CVaskSearch solver;
    int calls = 0;
    const TSolveCall counted = [&solver, &calls](const sSolverPosition& q, int lower, int upper) {
      ++calls;
      return solver.mSolve(CVaskSearch::kNoTimeLimit, q, nullptr, lower, upper);
    };
    sCardTricks want[13], got[13];
    const int n = Truth(e, want);
    ASSERT_EQ(n, 2);
    ASSERT_EQ(SolveEveryCard(PositionOf(e), counted, got), n);
    for (int i = 0; i < n; ++i) EXPECT_EQ(got[i].m_tricks, want[i].m_tricks) << "lead " << c.lead << ", card " << i;
    EXPECT_EQ(calls, c.solves) << "lead " << c.lead;
  }
}
