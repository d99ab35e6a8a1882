/*
 * Checks a double-dummy solver against a brute-force search and against small positions with known
 * answers, from complete solves down to its suit analysis, move lists and trick bounds. Complete
 * solves go through SolveEnding, which turns an ending into a deal, the cards of the current trick
 * and its leader. The inner steps are reached by setting a position, analysing the suits where
 * moves or suit tables are wanted, playing cards into the trick if needed, and then reading the
 * result for the same trick index. Random positions come from fixed seeds, so a case number in a
 * failure message leads back to the same cards.
 */
#include "play/Ulcisci.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EngineClock.h"
#include "tests/play/SolverFixtures.h"

using namespace solver_fixtures;

namespace {

// Returns the solver's count for the side of the seat to play. A negative seatToPlay means the
// seat that follows from the ending; another value lets a test pass a seat that contradicts the
// trick.
int SolveEnding(Ulcisci& u, const sEnding& e, bool& aborted, int timeLimit = 10000000, int seatToPlay = -1) {
  CDeal deal;
  for (int p = 0; p < 4; ++p)
    for (int s = 0; s < 4; ++s) {
      deal.mHand(p).m_holdings[s] = e.hands[p][s];
      deal.mHand(p).m_lengths[s] = CBruteForce::Count(e.hands[p][s]);
    }
  CFixedLenVec13By4<sCard> played;
  int trick = e.tricksPlayed, inTrick = e.cardsInTrick;
  // Just the current trick's cards are entered. Cards from completed tricks reach the solver
  // through e.gone, so the earlier rows of played stay unfilled.
  for (int i = 0; i < inTrick; ++i) played(trick, i) = sCard{e.trickSuit[i], e.trickCard[i]};
  CFixedLenVec<int, 14> leaders(0);
  // The leader is found by stepping back one seat for each card in the trick: player 1 with two
  // cards played gives (1 - 2 + 4) % 4 = 3.
  leaders[trick] = (e.player - inTrick + 4) % 4;
  return u.mSolve(timeLimit, deal, played, trick, inTrick, leaders, e.gone, seatToPlay < 0 ? e.player : seatToPlay,
                  e.trump, aborted);
}

}  // namespace

TEST(Ulcisci, AgreesWithBruteForceOnRandomEndings) {
  CRandom rng(424242);
  // One solver object serves all the endings, with changing trumps and lengths, so anything
  // wrongly kept from an earlier solve would show up as a wrong count.
  Ulcisci u;
  for (int tricks = 1; tricks <= 6; ++tricks) {
    const int deals = tricks <= 4 ? 60 : 30;
    for (int d = 0; d < deals; ++d) {
      // Trump changes with each case and the leader after five, so 20 cases pair each strain with
      // each leader. Sixty deals go through the pairs three times.
      const int trump = d % 5, leader = (d / 5) % 4, inTrick = rng.Next(4);
      const sEnding e = RandomEnding(rng, tricks, inTrick, trump, leader);
      // Starting from true proves that mSolve itself clears the flag when it finishes.
      bool aborted = true;
      const int got = SolveEnding(u, e, aborted);
      ASSERT_FALSE(aborted);
      const int truth = CBruteForce(trump).Solve(e);
      ASSERT_EQ(got, truth) << "tricks " << tricks << " trump " << trump << " leader " << leader << " in trick "
                            << inTrick << " case " << d;
      // The bounds are examined at the start of a trick with at least two tricks left. A separate
      // solver is used, so setting this position doesn't disturb the one that is reused for
      // solving.
      if (inTrick == 0 && tricks >= 2) {
        // The same count bounds the root's trick bounds.
        Ulcisci b;
        b.mSetPositionForTesting(e.hands, e.gone, 13 - tricks, leader, trump);
        const auto [lower, upper] = b.mTrickBounds();
        ASSERT_LE(lower, truth) << "bounds, tricks " << tricks << " case " << d;
        ASSERT_GE(upper, truth) << "bounds, tricks " << tricks << " case " << d;
      }
    }
  }
}

namespace {

struct QuickCase {
  const char* what;
  int north, east, south, west;  // holdings of one suit
  int leader;
  // The count is signed from the leader's side: tricks the opponents can run appear as a negative
  // number, as in the case seen by the defenders.
  int want;
};

}  // namespace

TEST(Ulcisci, QuickTricksOfOneSuit) {
  // In the second case South overtakes the king with the ace and then cashes queen and jack, for
  // 3. In the blocked case North's lone ace can't be overtaken and leaves him without the suit,
  // for 1. With a deuce beside the ace he can cross to South, and the suit brings 5.
  const QuickCase cases[] = {
      {"nobody holds the suit", 0, 0, 0, 0, NORTH, 0},
      {"the ace overtakes the king", KING, TEN | NINE | EIGHT | SEVEN, ACE | QUEEN | JACK | THREE | DEUCE,
       SIX | FIVE | FOUR, NORTH, 3},
      {"blocked with the lead in the short hand", ACE, TEN | NINE | EIGHT | SEVEN, KING | QUEEN | JACK | FOUR | THREE,
       SIX | FIVE | DEUCE, NORTH, 1},
      {"the same seen by the defenders", ACE, TEN | NINE | EIGHT | SEVEN, KING | QUEEN | JACK | FOUR | THREE,
       SIX | FIVE | DEUCE, EAST, -1},
      {"the long hand runs", ACE | DEUCE, TEN | NINE | EIGHT, KING | QUEEN | JACK | FOUR | THREE, SEVEN | SIX | FIVE,
       NORTH, 5},
      {"two top tricks", ACE | KING, QUEEN | JACK | TEN | NINE, FIVE | FOUR | THREE | DEUCE, EIGHT | SEVEN | SIX, NORTH,
       2},
  };
  for (const QuickCase& c : cases) {
    int h[4][4] = {};
    h[NORTH][SPADES] = c.north;
    h[EAST][SPADES] = c.east;
    h[SOUTH][SPADES] = c.south;
    h[WEST][SPADES] = c.west;
    Ulcisci u;
    // Spades are the only suit held and the strain is notrump, so neither a ruff nor an entry in
    // another suit can change the count.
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
    // Here the position is set without passing the cards out of play, unlike in the random test
    // above, and the bounds must still enclose the true count.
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
  // The stopped searches come first and use the same solver as the later ones, so the correct
  // counts afterwards also show that a stopped search leaves nothing harmful behind.
  Ulcisci u;
  long long now = 0;
  // Each reading is 5 later than the one before, so with a limit of 0 a search that looks at the
  // clock again finds its time used up.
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
    // After a stop the returned number is no trick count, so it is compared with the brute force
    // only for finished searches.
    if (!aborted) {
      EXPECT_EQ(got, CBruteForce(SPADES).Solve(e)) << c.tricks << " tricks";
    }
  }
  // The clock function refers to the local variable now, so it must be removed before the test
  // ends.
  SetEngineClockForTesting({});
}

TEST(Ulcisci, RefusesASeatToPlayThatDoesNotFollowFromTheTrick) {
  CRandom rng(1);
  const sEnding e = RandomEnding(rng, 3, 1, HEARTS, NORTH);
  Ulcisci u;
  bool aborted = false;
  // East is to play after North's lead.
  EXPECT_THROW(SolveEnding(u, e, aborted, 10000000, SOUTH), std::out_of_range);
  // The solver that has just thrown is used again with the right seat, so a refused call must
  // leave it able to solve.
  EXPECT_EQ(SolveEnding(u, e, aborted, 10000000, EAST), CBruteForce(HEARTS).Solve(e));
}

// ---------------------------------------------------------------------------------------------
// Suit analysis and move generation.

namespace {

// Every card that no seat holds is out of play, as in a real ending.
void GoneFromHands(const int h[4][4], int gone[4]) {
  // The mask limits the complement to the 13 rank bits. Without it, the higher bits of the int
  // would be set too and would look like cards out of play.
  for (int s = 0; s < 4; ++s) gone[s] = 0x1FFF & ~(h[0][s] | h[1][s] | h[2][s] | h[3][s]);
}

struct AnalysisCase {
  const char* what;
  int spades[4];  // North, East, South, West
  int trump;
  int wantTop, wantStoppers, wantSmallTrumps;
};

}  // namespace

TEST(UlcisciMoves, SuitAnalysisFindsTopRunsAndStoppers) {
  // In the second and third cases the cards are the same and just the strain differs. As trumps,
  // the ace, king, queen, nine and eight drop out of both tables, and the other eight cards are
  // the small trumps.
  const AnalysisCase cases[] = {
      {"one side holds the whole suit",
       {ACE | KING | DEUCE, 0, QUEEN | THREE, 0},
       NOTRUMP,
       ACE | KING | QUEEN | THREE | DEUCE,
       0,
       0},
      {"the long hand's run is stopped by East's length",
       {ACE | KING | FIVE | FOUR | THREE, QUEEN | NINE | EIGHT | SEVEN, JACK | SIX, TEN | DEUCE},
       NOTRUMP,
       ACE | KING,
       QUEEN | NINE | EIGHT,
       0},
      {"the trump suit keeps no run and no stoppers",
       {ACE | KING | FIVE | FOUR | THREE, QUEEN | NINE | EIGHT | SEVEN, JACK | SIX, TEN | DEUCE},
       SPADES,
       0,
       0,
       JACK | TEN | SIX | FIVE | FOUR | THREE | DEUCE | SEVEN},
      {"a short run of the opponents' side",
       {FOUR | THREE, ACE | KING, DEUCE, QUEEN},
       NOTRUMP,
       ACE | KING | QUEEN,
       0,
       0},
  };
  for (const AnalysisCase& c : cases) {
    int h[4][4] = {};
    for (int p = 0; p < 4; ++p) h[p][SPADES] = c.spades[p];
    Ulcisci u;
    u.mSetPositionForTesting(h, 4, NORTH, c.trump);
    // The tables are filled by this call for the trick index set above, so the reads below have to
    // come after it and use the same index 4.
    u.mAnalyseSuits();
    EXPECT_EQ(u.mTopCards(4, SPADES), c.wantTop) << c.what;
    EXPECT_EQ(u.mStopperCards(4, SPADES), c.wantStoppers) << c.what;
    EXPECT_EQ(u.mSmallTrumps(4), c.wantSmallTrumps) << c.what;
    // The other suits are empty and must show no top cards, so a result for spades can't have
    // landed in another suit's place.
    for (int s = CLUBS; s < SPADES; ++s) EXPECT_EQ(u.mTopCards(4, s), 0) << c.what;
  }
}

TEST(UlcisciMoves, EntryCountsFollowPartnersLength) {
  // North A K 2, South Q 3: partner can reach North's ace and king (two small cards to lead),
  // North can reach South's queen only while he still has a third card.
  int h[4][4] = {};
  h[NORTH][SPADES] = ACE | KING | DEUCE;
  h[SOUTH][SPADES] = QUEEN | THREE;
  h[EAST][HEARTS] = ACE | KING | QUEEN;
  h[WEST][HEARTS] = JACK | TEN;
  Ulcisci u;
  u.mSetPositionForTesting(h, 3, NORTH, NOTRUMP);
  u.mAnalyseSuits();
  EXPECT_EQ(u.mEntryCount(3, NORTH), 2);
  // North's ace, king and deuce give him three cards, one more than South's two, and the single
  // card of South that can win a trick North leads to is the queen.
  EXPECT_EQ(u.mEntryCount(3, SOUTH), 1);
  EXPECT_EQ(u.mEntryCount(3, EAST), 2);  // West's two hearts lead to the ace and king
  // East holds ace, king and queen, which all beat West's jack and ten, so East has no card with
  // which to put West on lead.
  EXPECT_EQ(u.mEntryCount(3, WEST), 0);
}

TEST(UlcisciMoves, TablesRejectIndexesOutsideTheirBounds) {
  Ulcisci u;
  // Returns the exception's text, or a fixed phrase when nothing is thrown, so that a missing
  // check fails as a readable difference between two strings.
  const auto textOf = [](auto f) -> std::string {
    try {
      f();
    } catch (const std::out_of_range& e) {
      return e.what();
    }
    return "no throw";
  };
  EXPECT_EQ(textOf([&] { (void)u.mTopCards(12, 0); }), "CFixedLenVec::operator[]");
  EXPECT_EQ(textOf([&] { (void)u.mStopperCards(-1, 0); }), "CFixedLenVec::operator[]");
  EXPECT_EQ(textOf([&] { (void)u.mEntryCount(0, 4); }), "CFixedLenVecPlayer4::operator[]");
  // The text names the container that refused. Trick 11 is accepted here and the seat -1 is what
  // fails, whereas trick 12 fails in the first call above.
  EXPECT_EQ(textOf([&] { (void)u.mMoveList(11, -1); }), "CFixedLenVecPlayer4::operator[]");
}

namespace {

struct MoveCase {
  const char* what;
  int hands[4][4];  // [seat][suit]
  int leader, trump;
  int playedSuit[3], playedRank[3];
  int inTrick;              // cards played before the seat generates its moves
  std::vector<sCard> want;  // the whole list, in order
};

// mGenerateMoves returns how many entries are valid, so just the first count entries of the list
// for this trick and seat are copied.
std::vector<sCard> Moves(const Ulcisci& u, int trick, int seat, int count) {
  std::vector<sCard> v;
  for (int i = 0; i < count; ++i) v.push_back(u.mMoveList(trick, seat)[i]);
  return v;
}

// Comparing text checks content and order together, and a failure then prints the cards instead of
// raw masks.
std::string Show(const std::vector<sCard>& v) {
  std::string s;
  for (const sCard& c : v) s += c.mSuitName() + c.mRankName() + " ";
  return s;
}

}  // namespace

TEST(UlcisciMoves, GroupsAndOrders) {
  // The first two cases differ in where the king is. Out of play, it no longer separates ace and
  // queen, and the lower one stands for both. While it is winning the trick, the ace beats it and
  // the queen doesn't, so they are two moves. In the last case the trump deuce and nine stay apart
  // because South holds the four.
  const MoveCase cases[] = {
      {"the ace and queen with the king out of play are one move",
       {{0, 0, 0, ACE | QUEEN}, {0, 0, 0, FOUR}, {0, 0, 0, THREE}, {0, 0, 0, DEUCE}},
       NORTH,
       NOTRUMP,
       {},
       {},
       0,
       {{SPADES, QUEEN}}},
      {"the king winning the trick separates the ace and the queen",
       {{0, 0, 0, ACE | QUEEN}, {0, 0, 0, FOUR}, {0, 0, 0, THREE}, {0, 0, 0, KING}},
       WEST,
       NOTRUMP,
       {SPADES},
       {KING},
       1,
       {{SPADES, ACE}, {SPADES, QUEEN}}},
      {"following with one group of equivalent cards",
       {{0, 0, 0, FIVE | FOUR}, {0, 0, 0, SIX | ACE}, {0, 0, 0, THREE | DEUCE}, {0, 0, 0, KING | QUEEN}},
       WEST,
       NOTRUMP,
       {SPADES},
       {KING},
       1,
       {{SPADES, FOUR}}},
      {"fourth hand ducks under partner's winner, then overtakes cheaply",
       {{0, 0, 0, KING | NINE}, {0, 0, 0, FOUR | EIGHT}, {0, 0, 0, ACE | QUEEN | TEN | DEUCE}, {0, 0, 0, THREE | JACK}},
       WEST,
       NOTRUMP,
       {SPADES, SPADES, SPADES},
       {THREE, KING, FOUR},
       3,
       {{SPADES, DEUCE}, {SPADES, ACE}, {SPADES, TEN}, {SPADES, QUEEN}}},
      {"a void seat whose partner is not winning ruffs low first",
       {{DEUCE, THREE, NINE | DEUCE, 0},
        {FOUR, 0, 0, KING | QUEEN | JACK},
        {0, 0, FOUR, TEN | NINE | SIX},
        {0, 0, 0, ACE | EIGHT | SEVEN | FIVE}},
       WEST,
       HEARTS,
       {SPADES},
       {EIGHT},
       1,
       {{HEARTS, DEUCE}, {CLUBS, DEUCE}, {DIAMONDS, THREE}, {HEARTS, NINE}}},
  };
  for (const MoveCase& c : cases) {
    int gone[4];
    GoneFromHands(c.hands, gone);
    Ulcisci u;
    u.mSetPositionForTesting(c.hands, gone, 5, c.leader, c.trump);
    // The suits are analysed at the start of the trick, before the cards below are played. Calling
    // it later would describe hands that have already lost cards.
    u.mAnalyseSuits();
    // Cards are played in turn from the leader, which leaves the position inside the trick with
    // the next seat about to generate its moves.
    for (int i = 0; i < c.inTrick; ++i) u.mPlayCardForTesting((c.leader + i) % 4, c.playedSuit[i], c.playedRank[i]);
    const int seat = (c.leader + c.inTrick) % 4;
    const int count = u.mGenerateMoves(seat);
    EXPECT_EQ(Show(Moves(u, 5, seat, count)), Show(c.want)) << c.what;
  }
}

TEST(UlcisciMoves, EveryGroupOfLegalCardsGivesExactlyOneMove) {
  // Random positions inside a trick; groups are judged here from the cards out of play, without
  // the solver's own grouping, so a reordering that loses or repeats a move shows.
  CRandom rng(2024);
  for (int d = 0; d < 400; ++d) {
    const int tricks = 2 + d % 6, trump = d % 5, leader = (d / 5) % 4, inTrick = d % 4;
    // The ending is built at the start of a trick and the cards are then played one by one, so
    // that the solver and the test's own record advance through the same plays.
    sEnding e = RandomEnding(rng, tricks, 0, trump, leader);
    Ulcisci u;
    const int trick = 13 - tricks;
    u.mSetPositionForTesting(e.hands, e.gone, trick, leader, trump);
    u.mAnalyseSuits();
    // A local copy, because beaten cards of the current trick are added to it as well. The card
    // winning the trick is left out, since it still separates the cards above and below it.
    int gone[4] = {e.gone[0], e.gone[1], e.gone[2], e.gone[3]};
    int winSuit = -1, winRank = 0, ledSuit = -1;
    for (int i = 0; i < inTrick; ++i) {
      // IsLegal needs the seat to play, the number of cards in the trick and the suit led, so the
      // rest of the trick isn't recorded in this copy.
      sEnding now = e;
      now.cardsInTrick = i;
      if (i > 0) now.trickSuit[0] = ledSuit;
      now.player = (leader + i) % 4;
      int s, r;
      RandomLegalCard(rng, now, s, r);
      u.mPlayCardForTesting(now.player, s, r);
      e.hands[now.player][s] ^= r;
      if (i == 0) {
        ledSuit = winSuit = s;
        winRank = r;
      } else if ((s == winSuit && r > winRank) || (s != winSuit && s == trump)) {
        // The old winner joins the cards out of play before winSuit and winRank are overwritten,
        // or the wrong card would be marked. If the queen is led and the king covers it, the queen
        // stops separating cards while the king does so from now on.
        gone[winSuit] |= winRank;
        winSuit = s;
        winRank = r;
      } else {
        gone[s] |= r;
      }
    }
    const int seat = (leader + inTrick) % 4;
    const int count = u.mGenerateMoves(seat);
    const bool follow = inTrick > 0 && e.hands[seat][ledSuit] != 0;
    int covered[4] = {};
    for (int i = 0; i < count; ++i) {
      const sCard m = u.mMoveList(trick, seat)[i];
      ASSERT_TRUE(e.hands[seat][m.m_suit] & m.m_mask) << "case " << d << ": a card not held";
      ASSERT_TRUE(!follow || m.m_suit == ledSuit) << "case " << d << ": revokes";
      // The group of the move: its own cards reachable upwards and downwards across cards out
      // of play only.
      int group = m.m_mask;
      // The walk passes over cards out of play and stops at a card another seat holds or at the
      // one winning the trick. From the queen, with the king gone and the ace held, it reaches the
      // ace and joins both in one group.
      for (int up = m.m_mask << 1; up <= ACE; up <<= 1) {
        if (e.hands[seat][m.m_suit] & up)
          group |= up;
        else if (!(gone[m.m_suit] & up))
          break;
      }
      for (int down = m.m_mask >> 1; down; down >>= 1) {
        if (e.hands[seat][m.m_suit] & down)
          group |= down;
        else if (!(gone[m.m_suit] & down))
          break;
      }
      // A shared bit would mean that two moves stand for the same group, which would make the
      // search try equivalent cards twice.
      ASSERT_EQ(covered[m.m_suit] & group, 0) << "case " << d << ": two moves of one group";
      covered[m.m_suit] |= group;
    }
    for (int s = 0; s < 4; ++s) {
      if (!follow || s == ledSuit) {
        // Together with the overlap check this gives exactly one move for each group: the groups
        // are disjoint, and their union must be the complete holding. When the seat follows suit,
        // the other suits are left to the revoke check above.
        EXPECT_EQ(covered[s], e.hands[seat][s]) << "case " << d << ": a group without a move";
      }
    }
  }
}

TEST(UlcisciMoves, ListOperations) {
  auto listOf = [](std::initializer_list<int> ranks) {
    Ulcisci::MoveList m;
    int i = 0;
    // The ranks here are just labels, five different single bits, so the order after an operation
    // can be read directly from the masks.
    for (int r : ranks) m[i++] = sCard{SPADES, r};
    return m;
  };
  auto ranks = [](const Ulcisci::MoveList& m, int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(m[i].m_mask);
    return v;
  };
  struct Case {
    const char* what;
    int op;  // 0 move to position, 1 reverse, 2 sort
    // The meaning depends on op: target and source position for a move, first and last position
    // for a reversal, count and first position for a sort.
    int a, b;
    std::vector<int> want;
  };
  const Case cases[] = {
      {"the move at 3 goes to 1, the ones between move down", 0, 1, 3, {1, 8, 2, 4, 16}},
      {"a move is never taken backwards", 0, 3, 1, {1, 2, 4, 8, 16}},
      {"a position past the count is left alone", 0, 0, 5, {1, 2, 4, 8, 16}},
      {"reversing the middle", 1, 1, 3, {1, 8, 4, 2, 16}},
      {"sorting from position 1 keeps the order of equal keys", 2, 5, 1, {1, 4, 8, 2, 16}},
  };
  for (const Case& c : cases) {
    Ulcisci::MoveList m = listOf({1, 2, 4, 8, 16});
    if (c.op == 0) Ulcisci::mMoveToPosition(m, c.a, c.b, 5);
    if (c.op == 1) Ulcisci::mReverseMoves(m, c.a, c.b);
    if (c.op == 2) {
      Ulcisci::KeyList keys;
      // Sorting positions 1 to 4 by the keys 2, 0, 1, 2 gives the cards 4, 8, 2, 16. The two keys
      // of 2 keep their order, and the 9 at position 0 stays put because it lies before the sorted
      // range.
      const int k[5] = {9, 2, 0, 1, 2};
      for (int i = 0; i < 5; ++i) keys[i] = k[i];
      Ulcisci::mSortMoves(m, c.a, c.b, keys);
    }
    EXPECT_EQ(ranks(m, 5), c.want) << c.what;
  }
}

// ---------------------------------------------------------------------------------------------
// Trick bounds.

namespace {

// An ending whose seats favour a few suits each, so that long suits, voids, blocked holdings,
// ruffing chances and trumps held by one side only are common. ownTrumps: 1 gives the side on
// lead no trumps, 2 gives the other side none, 0 leaves trumps to chance.
sEnding SkewedEnding(CRandom& rng, int tricks, int trump, int leader, int ownTrumps) {
  sEnding e;
  e.trump = trump;
  e.tricksPlayed = 13 - tricks;
  e.player = leader;
  bool used[4][13] = {};
  for (int p = 0; p < 4; ++p) {
    // True for the side that must get no trumps. With leader 1 and ownTrumps 1, that is seats 1
    // and 3; with ownTrumps 2, seats 0 and 2. In notrump there is nothing to withhold.
    const bool noTrumps = trump < 4 && ownTrumps != 0 && ((p % 2 == leader % 2) == (ownTrumps == 1));
    int weight[4], total = 0;
    for (int s = 0; s < 4; ++s) {
      // About a quarter of the suits get weight 0, which makes voids common, and the others get 1
      // to 6.
      weight[s] = (noTrumps && s == trump) || rng.Next(4) == 0 ? 0 : 1 + rng.Next(6);
      total += weight[s];
    }
    for (int n = 0, tries = 0; n < tricks; ++tries) {
      int s = 0;
      // The weights may all be 0, or the favoured suits may have run out of free cards. Choosing
      // evenly among the four suits then lets the loop find the cards it still needs instead of
      // drawing in vain.
      if (total == 0 || tries > 200) {
        s = rng.Next(4);
      } else {
        // Walks along the weights until r falls inside one. With weights 2, 0, 3 and r = 3, r
        // drops to 1, the zero weight is passed, and suit 2 is chosen.
        for (int r = rng.Next(total); r >= weight[s]; ++s) r -= weight[s];
      }
      const int rank = rng.Next(13);
      // A refused draw doesn't raise n, so each seat ends with exactly tricks cards, and a card
      // can't be dealt twice.
      if ((noTrumps && s == trump) || used[s][rank]) continue;
      used[s][rank] = true;
      e.hands[p][s] |= 1 << rank;
      ++n;
    }
  }
  for (int s = 0; s < 4; ++s)
    for (int r = 0; r < 13; ++r)
      if (!used[s][r]) e.gone[s] |= 1 << r;
  return e;
}

}  // namespace

TEST(UlcisciBounds, HoldOnSkewedEndings) {
  // The search answers from these bounds without searching, so each must hold in every
  // position: lower <= the true count <= upper. Up to five tricks here (the brute force is slow
  // on long skewed suits); six-trick endings are checked with the search agreement above.
  CRandom rng(5150);
  for (int tricks = 2; tricks <= 5; ++tricks) {
    const int deals = tricks <= 4 ? 100 : 40;
    for (int d = 0; d < deals; ++d) {
      // Strain and leader go through their 20 pairs before ownTrumps changes, so 60 deals are
      // needed to meet each pair under all three settings.
      const int trump = d % 5, leader = (d / 5) % 4, ownTrumps = (d / 20) % 3;
      const sEnding e = SkewedEnding(rng, tricks, trump, leader, ownTrumps);
      Ulcisci u;
      u.mSetPositionForTesting(e.hands, e.gone, 13 - tricks, leader, trump);
      const auto [lower, upper] = u.mTrickBounds();
      const int truth = CBruteForce(trump).Solve(e);
      ASSERT_LE(lower, truth) << tricks << " tricks, case " << d;
      ASSERT_GE(upper, truth) << tricks << " tricks, case " << d;
      ASSERT_LE(lower, tricks) << tricks << " tricks, case " << d;
    }
  }
}

namespace {

struct BoundsCase {
  const char* what;
  int hands[4][4];  // [seat][suit]
  int trump, leader;
  int wantLower, wantUpper;
};

}  // namespace

TEST(UlcisciBounds, SmallPositions) {
  // The bounds needn't be exact: in the first case East takes both tricks, yet the upper bound is
  // 1. In the fourth West ruffs the first heart and returns a diamond for East to ruff, so both
  // bounds are 0.
  const BoundsCase cases[] = {
      {"notrump, no card of the side on lead can win the trick",
       {{0, 0, DEUCE, DEUCE}, {0, 0, ACE, ACE}, {0, 0, THREE, THREE}, {0, 0, FOUR, FOUR}},
       NOTRUMP,
       NORTH,
       0,
       1},
      {"notrump, partner's ace wins a suit the leader holds",
       {{0, 0, DEUCE, DEUCE}, {0, 0, KING, KING}, {0, 0, THREE, ACE}, {0, 0, FOUR, FOUR}},
       NOTRUMP,
       NORTH,
       1,
       2},
      {"trumps drawn by the quick tricks, then the last trump",
       {{0, 0, 0, ACE | KING | QUEEN},
        {0, 0, FIVE, THREE | DEUCE},
        {0, 0, SIX | SEVEN, FIVE},
        {0, 0, EIGHT | NINE, FOUR}},
       SPADES,
       NORTH,
       3,
       3},
      {"the side on lead holds no trumps and the opponents can crossruff",
       {{0, 0, ACE | KING, 0}, {0, 0, DEUCE, DEUCE}, {0, ACE | KING, 0, 0}, {0, THREE, 0, THREE}},
       SPADES,
       NORTH,
       0,
       0},
      {"the side on lead holds no trumps and one opponent holds them all",
       {{0, 0, ACE | KING, 0}, {0, 0, 0, DEUCE | THREE}, {0, ACE | KING, 0, 0}, {0, THREE, FOUR, 0}},
       SPADES,
       NORTH,
       0,
       0},
  };
  for (const BoundsCase& c : cases) {
    int gone[4];
    GoneFromHands(c.hands, gone);
    Ulcisci u;
    int tricks = 0;
    // North's cards give the number of tricks left, which works because the four hands of a case
    // are equally long.
    for (int s = 0; s < 4; ++s) tricks += CBruteForce::Count(c.hands[NORTH][s]);
    u.mSetPositionForTesting(c.hands, gone, 13 - tricks, c.leader, c.trump);
    const auto [lower, upper] = u.mTrickBounds();
    EXPECT_EQ(lower, c.wantLower) << c.what;
    EXPECT_EQ(upper, c.wantUpper) << c.what;
    // The gone cards aren't copied, because the brute force reads only the hands, the trump, the
    // trick and the player. tricksPlayed is needed, since Solve derives the number of remaining
    // tricks from it.
    sEnding e;
    for (int p = 0; p < 4; ++p)
      for (int s = 0; s < 4; ++s) e.hands[p][s] = c.hands[p][s];
    e.trump = c.trump;
    e.tricksPlayed = 13 - tricks;
    e.player = c.leader;
    const int truth = CBruteForce(c.trump).Solve(e);
    // The expected bounds are written by hand, so they are also measured against the true count. A
    // wrong figure in the table would otherwise pass whenever the solver agreed with it.
    EXPECT_LE(lower, truth) << c.what;
    EXPECT_GE(upper, truth) << c.what;
  }
}
