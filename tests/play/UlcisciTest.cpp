#include "play/Ulcisci.h"

#include <gtest/gtest.h>

#include "core/EngineClock.h"
#include "tests/play/SolverFixtures.h"

using namespace solver_fixtures;

namespace {

int SolveEnding(Ulcisci& u, const sEnding& e, bool& aborted, int timeLimit = 10000000,
                int seatToPlay = -1) {
  CDeal deal;
  for (int p = 0; p < 4; ++p)
    for (int s = 0; s < 4; ++s) {
      deal.mHand(p).m_holdings[s] = e.hands[p][s];
      deal.mHand(p).m_lengths[s] = CBruteForce::Count(e.hands[p][s]);
    }
  CFixedLenVec13By4<sCard> played;
  int trick = e.tricksPlayed, inTrick = e.cardsInTrick;
  for (int i = 0; i < inTrick; ++i) played(trick, i) = sCard{e.trickSuit[i], e.trickCard[i]};
  CFixedLenVec<int, 14> leaders(0);
  leaders[trick] = (e.player - inTrick + 4) % 4;
  return u.mSolve(timeLimit, deal, played, trick, inTrick, leaders, e.gone,
                  seatToPlay < 0 ? e.player : seatToPlay, e.trump, aborted);
}

}  // namespace

TEST(Ulcisci, AgreesWithBruteForceOnRandomEndings) {
  CRandom rng(424242);
  Ulcisci u;
  for (int tricks = 1; tricks <= 6; ++tricks) {
    const int deals = tricks <= 4 ? 60 : 30;
    for (int d = 0; d < deals; ++d) {
      const int trump = d % 5, leader = (d / 5) % 4, inTrick = rng.Next(4);
      const sEnding e = RandomEnding(rng, tricks, inTrick, trump, leader);
      bool aborted = true;
      const int got = SolveEnding(u, e, aborted);
      ASSERT_FALSE(aborted);
      ASSERT_EQ(got, CBruteForce(trump).Solve(e))
          << "tricks " << tricks << " trump " << trump << " leader " << leader << " in trick "
          << inTrick << " case " << d;
    }
  }
}

namespace {

struct QuickCase {
  const char* what;
  int north, east, south, west;  // holdings of one suit
  int leader;
  int want;
};

}  // namespace

TEST(Ulcisci, QuickTricksOfOneSuit) {
  const QuickCase cases[] = {
      {"nobody holds the suit", 0, 0, 0, 0, NORTH, 0},
      {"the ace overtakes the king", KING, TEN | NINE | EIGHT | SEVEN, ACE | QUEEN | JACK | THREE | DEUCE,
       SIX | FIVE | FOUR, NORTH, 3},
      {"blocked with the lead in the short hand", ACE, TEN | NINE | EIGHT | SEVEN,
       KING | QUEEN | JACK | FOUR | THREE, SIX | FIVE | DEUCE, NORTH, 1},
      {"the same seen by the defenders", ACE, TEN | NINE | EIGHT | SEVEN,
       KING | QUEEN | JACK | FOUR | THREE, SIX | FIVE | DEUCE, EAST, -1},
      {"the long hand runs", ACE | DEUCE, TEN | NINE | EIGHT, KING | QUEEN | JACK | FOUR | THREE,
       SEVEN | SIX | FIVE, NORTH, 5},
      {"two top tricks", ACE | KING, QUEEN | JACK | TEN | NINE, FIVE | FOUR | THREE | DEUCE,
       EIGHT | SEVEN | SIX, NORTH, 2},
  };
  for (const QuickCase& c : cases) {
    int h[4][4] = {};
    h[NORTH][SPADES] = c.north;
    h[EAST][SPADES] = c.east;
    h[SOUTH][SPADES] = c.south;
    h[WEST][SPADES] = c.west;
    Ulcisci u;
    u.mSetPositionForTesting(h, 0, c.leader, NOTRUMP);
    EXPECT_EQ(u.mQuickTricks(SPADES), c.want) << c.what;
  }
}

TEST(Ulcisci, BoundsNeverExceedTheTricksLeft) {
  CRandom rng(99);
  for (int d = 0; d < 200; ++d) {
    const int tricks = 2 + d % 4, trump = d % 5, leader = d % 4;
    const sEnding e = RandomEnding(rng, tricks, 0, trump, leader);
    Ulcisci u;
    u.mSetPositionForTesting(e.hands, 13 - tricks, leader, trump);
    const auto [lower, upper] = u.mTrickBounds();
    const int truth = CBruteForce(trump).Solve(e);
    EXPECT_LE(lower, tricks) << "case " << d;
    EXPECT_LE(lower, truth) << "case " << d;
    EXPECT_GE(upper, truth) << "case " << d;
  }
}

TEST(Ulcisci, TimeLimit) {
  CRandom rng(8);
  Ulcisci u;
  long long now = 0;
  SetEngineClockForTesting([&now] { return now += 5; });
  struct Case {
    int tricks, inTrick;
    bool wantAborted;
  };
  // From the twelfth trick on the clock is not read.
  const Case cases[] = {{6, 0, true}, {3, 1, true}, {2, 0, false}, {1, 0, false}, {1, 2, false}};
  for (const Case& c : cases) {
    const sEnding e = RandomEnding(rng, c.tricks, c.inTrick, SPADES, NORTH);
    bool aborted = false;
    const int got = SolveEnding(u, e, aborted, 0);
    EXPECT_EQ(aborted, c.wantAborted) << c.tricks << " tricks";
    if (!aborted) {
      EXPECT_EQ(got, CBruteForce(SPADES).Solve(e)) << c.tricks << " tricks";
    }
  }
  SetEngineClockForTesting({});
}

TEST(Ulcisci, RefusesASeatToPlayThatDoesNotFollowFromTheTrick) {
  CRandom rng(1);
  const sEnding e = RandomEnding(rng, 3, 1, HEARTS, NORTH);
  Ulcisci u;
  bool aborted = false;
  // East is to play after North's lead.
  EXPECT_THROW(SolveEnding(u, e, aborted, 10000000, SOUTH), std::out_of_range);
  EXPECT_EQ(SolveEnding(u, e, aborted, 10000000, EAST), CBruteForce(HEARTS).Solve(e));
}
