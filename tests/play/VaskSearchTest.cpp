#include "play/VaskSearch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <array>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "core/EngineClock.h"
#include "tests/play/SolverFixtures.h"

using namespace solver_fixtures;

namespace {

sSolverResult SolveEnding(CVaskSearch& solver, const sEnding& e, int lower = 0, int upper = 13,
                          int timeLimit = CVaskSearch::kNoTimeLimit, const std::atomic<bool>* stop = nullptr) {
  return solver.mSolve(timeLimit, PositionOf(e), stop, lower, upper);
}

}  // namespace

TEST(VaskSearch, AgreesWithBruteForceOnRandomEndings) {
  CRandom rng(20261215);
  CVaskSearch solver;
  int checked = 0;
  for (int tricks = 1; tricks <= 6; ++tricks) {
    const int deals = tricks <= 4 ? 60 : 30;
    for (int d = 0; d < deals; ++d) {
      const int trump = d % 5;
      const int leader = (d / 5) % 4;
      const int inTrick = rng.Next(4);
      const sEnding e = RandomEnding(rng, tricks, inTrick, trump, leader);
      CBruteForce brute(trump);
      const int want = brute.Solve(e);
      solver.mClearTable();
      const sSolverResult r = SolveEnding(solver, e);
      ASSERT_FALSE(r.m_aborted);
      ASSERT_EQ(r.m_tricks, want) << "tricks " << tricks << " trump " << trump << " leader " << leader << " in trick "
                                  << inTrick << " case " << d;
      // The best card is legal and keeps the count.
      ASSERT_TRUE(IsLegal(e, r.m_suit, r.m_rank)) << "case " << d;
      const sEnding next = After(e, r.m_suit, r.m_rank, trump);
      CBruteForce brute2(trump);
      const int rest = brute2.Solve(next);
      const bool sameSide = ((next.player ^ e.player) & 1) == 0;
      const int gotNow = (e.cardsInTrick == 3) ? (next.tricksPlayed - e.tricksPlayed) : 0;
      int total;
      if (e.cardsInTrick == 3) {
        const bool wonIt = sameSide;
        total = (wonIt ? 1 : 0) + (sameSide ? rest : (13 - next.tricksPlayed) - rest);
      } else {
        total = sameSide ? rest : (13 - next.tricksPlayed) - rest;
      }
      (void)gotNow;
      ASSERT_EQ(total, want) << "best card loses a trick, case " << d << " tricks " << tricks;
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}

TEST(VaskSearch, KeptTableGivesTheSameAnswersAsAFreshOne) {
  // Endings of different deals in a row, the table kept while the strain stays, against a
  // fresh solver for each.
  CRandom rng(77);
  CVaskSearch kept;
  for (int trump = 0; trump < 5; ++trump) {
    kept.mClearTable();
    for (int d = 0; d < 24; ++d) {
      const sEnding e = RandomEnding(rng, 5 + d % 2, rng.Next(4), trump, d % 4);
      CVaskSearch fresh(1 << 12);
      const int want = SolveEnding(fresh, e).m_tricks;
      ASSERT_EQ(SolveEnding(kept, e).m_tricks, want) << "trump " << trump << " case " << d;
    }
  }
}

// The table's records hold for whole classes of positions, so a bound that relied on a card it
// did not name shows up in another position. One table is kept through many endings of one strain
// (unrelated deals, and positions that follow each other as the play goes on) and every answer is
// checked against the brute force.
TEST(VaskSearch, ATableKeptThroughManyEndingsStaysTrue) {
  CRandom rng(4242);
  for (int trump = 0; trump < 5; ++trump) {
    CVaskSearch solver(1 << 14);
    for (int d = 0; d < 40; ++d) {
      sEnding e = RandomEnding(rng, 3 + d % 3, 0, trump, d % 4);
      for (int step = 0; step < 8 && e.tricksPlayed < 12; ++step) {
        const int want = CBruteForce(trump).Solve(e);
        const sSolverResult r = SolveEnding(solver, e);
        ASSERT_EQ(r.m_tricks, want) << "trump " << trump << " deal " << d << " step " << step;
        int suit, rank;
        RandomLegalCard(rng, e, suit, rank);
        e = After(e, suit, rank, trump);
      }
    }
  }
}

// Positions of one table slot differ only in who holds which card of a suit (or which cards are
// gone): such variants, made by exchanging two cards of one suit, are where a record that named
// too few cards gives a wrong answer.
TEST(VaskSearch, ATableKeptThroughPositionsOfTheSameShapeStaysTrue) {
  CRandom rng(9090);
  for (int trump = 0; trump < 5; ++trump) {
    CVaskSearch solver(1 << 14);
    for (int d = 0; d < 12; ++d) {
      sEnding e = RandomEnding(rng, 3 + d % 3, 0, trump, d % 4);
      for (int v = 0; v < 30; ++v) {
        const int want = CBruteForce(trump).Solve(e);
        ASSERT_EQ(SolveEnding(solver, e).m_tricks, want) << "trump " << trump << " deal " << d << " variant " << v;
        // Exchange two cards of one suit between two holders (a seat, or the cards gone).
        const int s = rng.Next(4);
        int* holder[5] = {&e.hands[0][s], &e.hands[1][s], &e.hands[2][s], &e.hands[3][s], &e.gone[s]};
        const int a = rng.Next(5), b = rng.Next(5);
        if (a == b || !*holder[a] || !*holder[b]) continue;
        // Half of the time the highest cards of the two holders: the cards a bound most often
        // relies on.
        const bool top = rng.Next(2) == 0;
        auto pickCard = [&](int h) {
          if (top) return 1 << (31 - __builtin_clz(static_cast<unsigned>(h)));
          for (int k = rng.Next(13);; k = (k + 1) % 13)
            if (h & (1 << k)) return 1 << k;
        };
        const int ca = pickCard(*holder[a]), cb = pickCard(*holder[b]);
        *holder[a] ^= ca | cb;
        *holder[b] ^= ca | cb;
      }
    }
  }
}

// A table of very few slots fills up in the middle of a search and clears itself there (and
// most keys find their first slot taken by another key); the answers stay those of the brute
// force, for tables of a few sizes.
TEST(VaskSearch, ATableThatFillsUpClearsItselfAndStaysTrue) {
  CRandom rng(31337);
  for (const int slots : {3, 7, 13}) {
    CVaskSearch solver(1 << 10, slots);
    for (int trump = 0; trump < 5; ++trump) {
      solver.mClearTable();
      const long long clears = solver.mTableClears();
      for (int d = 0; d < 6; ++d) {
        const sEnding e = RandomEnding(rng, 4 + d % 3, rng.Next(4), trump, d % 4);
        ASSERT_EQ(SolveEnding(solver, e).m_tricks, CBruteForce(trump).Solve(e))
            << slots << " slots, trump " << trump << " case " << d;
      }
      EXPECT_GT(solver.mTableClears(), clears) << slots << " slots, trump " << trump;
    }
  }
}

// A position solved once is in the kept table: solving it again looks its trick starts up
// instead of searching them, which a record stored where no lookup finds it (a key, hash or
// filter that store and lookup make differently) would show as a second search as costly as
// the first.
TEST(VaskSearch, APositionSolvedAgainIsAnsweredFromTheTable) {
  CRandom rng(2718);
  for (int trump = 0; trump < 5; ++trump) {
    long long first = 0, again = 0;
    for (int d = 0; d < 6; ++d) {
      const sEnding e = RandomEnding(rng, 7, 0, trump, d % 4);
      CVaskSearch solver(1 << 14);
      const long long before = solver.mNodeCount();
      const int want = SolveEnding(solver, e).m_tricks;
      const long long middle = solver.mNodeCount();
      ASSERT_EQ(SolveEnding(solver, e).m_tricks, want) << "trump " << trump << " case " << d;
      first += middle - before;
      again += solver.mNodeCount() - middle;
    }
    EXPECT_LT(again * 5, first) << "trump " << trump << ": " << first << " nodes, then " << again;
  }
}

TEST(VaskSearch, WindowEdges) {
  CRandom rng(5);
  CVaskSearch solver;
  const sEnding e = RandomEnding(rng, 6, 0, 4, 0);
  const int truth = SolveEnding(solver, e).m_tricks;
  struct Case {
    int lower, upper, want;
  };
  const Case cases[] = {
      {0, 13, truth},
      {0, 6, truth},
      {truth, truth, truth},  // nothing to search
      {0, 0, 0},
      {truth > 0 ? truth - 1 : 0, truth, truth},
      {truth < 6 ? truth + 1 : 6, 6, truth < 6 ? truth + 1 : 6},  // lower above the truth
      {0, truth > 0 ? truth - 1 : 0, truth > 0 ? truth - 1 : 0},  // upper below the truth
  };
  for (const Case& c : cases) {
    solver.mClearTable();
    EXPECT_EQ(SolveEnding(solver, e, c.lower, c.upper).m_tricks, c.want)
        << c.lower << ".." << c.upper << " truth " << truth;
  }
}

TEST(VaskSearch, EqualBoundsReturnTheDefaultCardWithoutSearching) {
  // Three tricks left; South has led the club seven and West, who holds clubs, is to play.
  sEnding e;
  e.tricksPlayed = 10;
  e.hands[WEST][CLUBS] = NINE | EIGHT;
  e.hands[WEST][HEARTS] = ACE;
  e.hands[NORTH][CLUBS] = KING | FOUR | THREE;
  e.hands[EAST][CLUBS] = ACE | QUEEN | JACK;
  e.hands[SOUTH][SPADES] = KING | QUEEN;
  e.gone[CLUBS] = FULL_SUIT & ~(ACE | KING | QUEEN | JACK | NINE | EIGHT | SEVEN | FOUR | THREE);
  e.gone[DIAMONDS] = FULL_SUIT;
  e.gone[HEARTS] = FULL_SUIT & ~ACE;
  e.gone[SPADES] = FULL_SUIT & ~(KING | QUEEN);
  e.cardsInTrick = 1;
  e.trickSuit[0] = CLUBS;
  e.trickCard[0] = SEVEN;
  e.player = WEST;
  CVaskSearch solver;
  const sSolverResult r = SolveEnding(solver, e, 2, 2);
  EXPECT_EQ(r.m_tricks, 2);
  EXPECT_EQ(r.m_suit, CLUBS);
  EXPECT_EQ(r.m_rank, EIGHT);  // lowest card of the suit led
  EXPECT_EQ(solver.mNodeCount(), 0);
  EXPECT_EQ(SolveEnding(solver, e).m_tricks, CBruteForce(NOTRUMP).Solve(e));
}

TEST(VaskSearch, NoTrickForTheSideGivesZeroAndTheDefaultCard) {
  // North-South hold only losers; North on lead holds the lowest spades.
  sEnding e;
  e.tricksPlayed = 10;
  e.hands[NORTH][SPADES] = DEUCE | THREE | FOUR;
  e.hands[SOUTH][SPADES] = FIVE | SIX | SEVEN;
  e.hands[EAST][SPADES] = ACE | KING | QUEEN;
  e.hands[WEST][SPADES] = JACK | TEN | NINE;
  for (int s = 0; s < 3; ++s) e.gone[s] = FULL_SUIT;
  e.gone[SPADES] = EIGHT;
  e.player = NORTH;
  CVaskSearch solver;
  const sSolverResult r = SolveEnding(solver, e);
  EXPECT_EQ(r.m_tricks, 0);
  EXPECT_EQ(r.m_suit, SPADES);
  EXPECT_EQ(r.m_rank, FOUR);
}

TEST(VaskSearch, UpperOfThirteenIsTheTricksLeft) {
  // Five tricks left: every trick is North-South's; asking 0..13 must not answer above 5.
  sEnding e;
  e.tricksPlayed = 8;
  e.hands[NORTH][SPADES] = ACE | KING | QUEEN | JACK | TEN;
  e.hands[SOUTH][HEARTS] = ACE | KING | QUEEN | JACK | TEN;
  e.hands[EAST][CLUBS] = ACE | KING | QUEEN | JACK | TEN;
  e.hands[WEST][DIAMONDS] = ACE | KING | QUEEN | JACK | TEN;
  for (int s = 0; s < 4; ++s) e.gone[s] = FULL_SUIT & ~(ACE | KING | QUEEN | JACK | TEN);
  e.player = NORTH;
  e.trump = NOTRUMP;
  CVaskSearch solver;
  EXPECT_EQ(SolveEnding(solver, e, 0, 13).m_tricks, 5);
  e.trump = CLUBS;  // East's clubs are trumps: North leads spades, East ruffs.
  solver.mClearTable();
  EXPECT_EQ(SolveEnding(solver, e, 0, 13).m_tricks, 0);
}

namespace {

// Each hand holds one whole suit: the side on lead takes every trick in notrump; in a suit
// contract the trump holder takes all after ruffing.
struct OneSuitCase {
  int trump, leader, want;  // want: tricks of the leader's side
};

}  // namespace

TEST(VaskSearch, FullDealsWithOneSuitPerHand) {
  // North spades, East hearts, South diamonds, West clubs.
  int hands[4][4] = {};
  hands[NORTH][SPADES] = FULL_SUIT;
  hands[EAST][HEARTS] = FULL_SUIT;
  hands[SOUTH][DIAMONDS] = FULL_SUIT;
  hands[WEST][CLUBS] = FULL_SUIT;
  const OneSuitCase cases[] = {
      {NOTRUMP, NORTH, 13}, {NOTRUMP, EAST, 13}, {NOTRUMP, SOUTH, 13}, {NOTRUMP, WEST, 13},
      {SPADES, NORTH, 13},  {SPADES, EAST, 0},   {SPADES, SOUTH, 13},  {SPADES, WEST, 0},
      {HEARTS, EAST, 13},   {HEARTS, NORTH, 0},  {HEARTS, SOUTH, 0},   {HEARTS, WEST, 13},
      {CLUBS, WEST, 13},    {CLUBS, NORTH, 0},   {CLUBS, EAST, 13},    {CLUBS, SOUTH, 0},
  };
  CVaskSearch solver;
  for (const OneSuitCase& c : cases) {
    solver.mClearTable();
    const sSolverResult r =
        solver.mSolve(CVaskSearch::kNoTimeLimit, DealPosition(hands, c.leader, c.trump), nullptr, 0, 13);
    EXPECT_EQ(r.m_tricks, c.want) << "trump " << c.trump << " leader " << c.leader;
  }
}

TEST(VaskSearch, MatchesTheSharedDoubleDummyTables) {
  const std::string path = std::string(VIVAZE_SHARED_DATA_DIR) + "/dd-tables-100.txt";
  const auto deals = ReadTableFile(path);
  if (deals.empty()) GTEST_SKIP() << "no deal file at " << path;
  ASSERT_EQ(deals.size(), 100u);
  // Two solvers on two threads, each with its own table; every deal is solved as the par
  // contract does it: strains from notrump down, the table kept across the four declarers.
  std::vector<std::array<std::array<int, 4>, 5>> got(deals.size());
  std::vector<int> aborted(deals.size(), 0);
  auto work = [&](size_t first) {
    CVaskSearch solver;
    for (size_t d = first; d < deals.size(); d += 2)
      for (int strain = 4; strain >= 0; --strain) {
        solver.mClearTable();
        for (int decl = 0; decl < 4; ++decl) {
          const sSolverResult r = solver.mSolve(CVaskSearch::kNoTimeLimit,
                                                DealPosition(deals[d].hands, (decl + 1) & 3, strain), nullptr, 0, 13);
          aborted[d] |= r.m_aborted;
          got[d][strain][decl] = 13 - r.m_tricks;
        }
      }
  };
  std::thread other(work, 1);
  work(0);
  other.join();
  for (size_t d = 0; d < deals.size(); ++d) {
    EXPECT_EQ(aborted[d], 0) << "deal " << d;
    for (int strain = 0; strain < 5; ++strain)
      for (int decl = 0; decl < 4; ++decl)
        EXPECT_EQ(got[d][strain][decl], deals[d].tricks[strain][decl])
            << "deal " << d << " " << deals[d].text << " strain " << strain << " declarer " << decl;
  }
}

TEST(VaskSearch, TimeLimitAndStopRequest) {
  const std::string path = std::string(VIVAZE_SHARED_DATA_DIR) + "/dd-tables-100.txt";
  const auto deals = ReadTableFile(path);
  if (deals.empty()) GTEST_SKIP() << "no deal file at " << path;
  // An injected clock that moves one millisecond per reading: a full deal needs far more than
  // 10,000 steps, so with limit 0 the first check finds the limit passed.
  long long now = 0;
  SetEngineClockForTesting([&now] { return now++; });
  {
    CVaskSearch solver;
    const sSolverResult r = solver.mSolve(0, DealPosition(deals[0].hands, EAST, NOTRUMP), nullptr, 0, 13);
    EXPECT_TRUE(r.m_aborted);
    EXPECT_LE(solver.mNodeCount(), CVaskSearch::kClockCheckSteps * 4);
  }
  {
    // A small ending finishes before the first check and is not cut short.
    CRandom rng(3);
    const sEnding e = RandomEnding(rng, 2, 0, NOTRUMP, NORTH);
    CVaskSearch solver;
    const sSolverResult r = SolveEnding(solver, e, 0, 13, 0);
    EXPECT_FALSE(r.m_aborted);
    EXPECT_EQ(r.m_tricks, CBruteForce(NOTRUMP).Solve(e));
  }
  SetEngineClockForTesting({});
  {
    std::atomic<bool> stop{true};
    CVaskSearch solver;
    const sSolverResult r =
        solver.mSolve(CVaskSearch::kNoTimeLimit, DealPosition(deals[0].hands, EAST, NOTRUMP), &stop, 0, 13);
    EXPECT_TRUE(r.m_aborted);
    // The flag is read at the clock checks: the search ran until the first of them.
    EXPECT_GE(solver.mNodeCount(), CVaskSearch::kClockCheckSteps);
  }
}

TEST(VaskSearch, NothingLeftToPlay) {
  // After the last trick (the analysis asks this after a last card) the count is 0.
  const int hands[4][4] = {};
  const int gone[4] = {FULL_SUIT, FULL_SUIT, FULL_SUIT, FULL_SUIT};
  CVaskSearch solver;
  const sSolverResult r = solver.mSolve(1000, HoldingsPosition(hands, gone, EAST, SPADES, 13), nullptr, 0, 13);
  EXPECT_EQ(r.m_tricks, 0);
  EXPECT_FALSE(r.m_aborted);
}

TEST(VaskSearch, RefusesMalformedPositions) {
  int hands[4][4] = {};
  hands[NORTH][SPADES] = ACE;
  hands[EAST][SPADES] = KING;
  hands[SOUTH][SPADES] = QUEEN;
  hands[WEST][SPADES] = JACK;
  const int gone[4] = {FULL_SUIT, FULL_SUIT, FULL_SUIT, FULL_SUIT & ~(ACE | KING | QUEEN | JACK)};
  CVaskSearch solver;
  EXPECT_EQ(solver.mSolve(1000, HoldingsPosition(hands, gone, NORTH, NOTRUMP, 12), nullptr, 0, 13).m_tricks, 1);
  struct Bad {
    const char* what;
    int seat, suit, holding, player, trump, played;
  };
  const Bad bad[] = {
      {"card held twice", EAST, SPADES, KING | ACE, NORTH, NOTRUMP, 12},
      {"hand of the wrong size", EAST, SPADES, KING | TEN, NORTH, NOTRUMP, 12},
      {"bits beyond the ace", EAST, SPADES, 0x2000 | KING, NORTH, NOTRUMP, 12},
      {"seat out of range", EAST, SPADES, KING, 4, NOTRUMP, 12},
      {"strain out of range", EAST, SPADES, KING, NORTH, 5, 12},
      {"tricks played out of range", EAST, SPADES, KING, NORTH, NOTRUMP, 14},
      {"cards left after the last trick", EAST, SPADES, KING, NORTH, NOTRUMP, 13},
  };
  for (const Bad& b : bad) {
    int h[4][4];
    for (int p = 0; p < 4; ++p)
      for (int s = 0; s < 4; ++s) h[p][s] = hands[p][s];
    h[b.seat][b.suit] = b.holding;
    int g[4] = {gone[0], gone[1], gone[2], gone[3]};
    g[SPADES] &= ~TEN;
    EXPECT_THROW(solver.mSolve(1000, HoldingsPosition(h, g, b.player, b.trump, b.played), nullptr, 0, 13),
                 std::out_of_range)
        << b.what;
  }
}

// Positions with one, two and three cards of the current trick played, in every strain, against
// the brute force: the count and the card the solver gives. (The first trick starts below such a
// root are settled by the sure-trick bounds, which the root's own trick start never tries.)
TEST(VaskSearch, AgreesWithBruteForceInsideATrickInEveryStrain) {
  CRandom rng(7);
  CVaskSearch solver;
  for (int tricks = 2; tricks <= 5; ++tricks)
    for (int inTrick = 1; inTrick <= 3; ++inTrick)
      for (int trump = 0; trump < 5; ++trump)
        for (int d = 0; d < 60; ++d) {
          const sEnding e = RandomEnding(rng, tricks, inTrick, trump, d % 4);
          const int want = CBruteForce(trump).Solve(e);
          solver.mClearTable();
          const sSolverResult r = SolveEnding(solver, e);
          ASSERT_EQ(r.m_tricks, want) << tricks << " tricks, " << inTrick << " cards in the trick, trump " << trump
                                      << " case " << d;
          ASSERT_TRUE(IsLegal(e, r.m_suit, r.m_rank));
          ASSERT_EQ(TricksAfterCard(e, r.m_suit, r.m_rank), want) << "the best card loses a trick: " << tricks
                                                                  << " tricks, " << inTrick << " in the trick, trump "
                                                                  << trump << " case " << d;
        }
}

// Seven tricks left in notrump, North on lead to the seventh trick with the club seven, East and
// South discarding, West to play: East-West take five of the seven tricks, as the trick starts
// after every card West may play show.
TEST(VaskSearch, APositionInsideATrickAgreesWithTheTrickStartsAfterIt) {
  sEnding e;
  int hands[4][4];
  ASSERT_TRUE(ParseDealText("N:KQ873.6.. .AKJ54.8. J2..AK65. AT4.T.T93.", hands));
  for (int seat = 0; seat < 4; ++seat)
    for (int s = 0; s < 4; ++s) e.hands[seat][s] = hands[seat][s];
  e.trump = NOTRUMP;
  e.tricksPlayed = 6;
  e.cardsInTrick = 3;
  e.trickSuit[0] = 0, e.trickCard[0] = 1 << 5;   // the club seven
  e.trickSuit[1] = 3, e.trickCard[1] = 1 << 7;   // the spade nine
  e.trickSuit[2] = 2, e.trickCard[2] = 1 << 10;  // the heart queen
  e.player = 3;
  for (int s = 0; s < 4; ++s) {
    int held = 0;
    for (int seat = 0; seat < 4; ++seat) held |= e.hands[seat][s];
    for (int i = 0; i < 3; ++i)
      if (e.trickSuit[i] == s) held |= e.trickCard[i];
    e.gone[s] = 0x1FFF & ~held;
  }
  ASSERT_EQ(CBruteForce(NOTRUMP).Solve(e), 5);
  CVaskSearch solver;
  const sSolverResult r = SolveEnding(solver, e);
  EXPECT_EQ(r.m_tricks, 5);
  EXPECT_EQ(TricksAfterCard(e, r.m_suit, r.m_rank), 5);
}

// The big tables' storage: aligned to the large page, every byte of the size asked for writable
// and zero, for sizes below, at and past a page; a null block is freed as nothing.
TEST(VaskSearch, LargeStorageIsAlignedZeroedAndWholeForEverySize) {
  constexpr std::size_t kPage = std::size_t{1} << 21;
  for (const std::size_t bytes : {std::size_t{64}, kPage - 1, kPage, kPage + 1, 3 * kPage + 4096}) {
    auto* p = static_cast<unsigned char*>(vask_detail::AllocateLarge(bytes));
    ASSERT_NE(p, nullptr) << bytes;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % kPage, 0u) << bytes;
    EXPECT_EQ(p[0], 0) << bytes;
    EXPECT_EQ(p[bytes - 1], 0) << bytes;
    p[0] = 1;
    p[bytes - 1] = 2;
    vask_detail::FreeLarge(p, bytes);
  }
  vask_detail::FreeLarge(nullptr, 64);
}
