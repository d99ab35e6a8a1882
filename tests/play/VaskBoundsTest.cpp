#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "play/VaskSearch.h"
#include "tests/play/SolverFixtures.h"

using namespace solver_fixtures;

namespace {

// An ending of `tricks` tricks at a trick start, dealt from only `suits` suits (chosen at
// random) so that long suits, voids and trump situations come up far more often than in a
// random deal.
sEnding SkewedEnding(CRandom& rng, int tricks, int suits, int trump, int leader) {
  sEnding e;
  e.trump = trump;
  e.tricksPlayed = 13 - tricks;
  int order[4] = {0, 1, 2, 3};
  for (int i = 3; i > 0; --i) std::swap(order[i], order[rng.Next(i + 1)]);
  // A trump contract keeps its trump suit among the dealt suits most of the time.
  if (trump < 4 && rng.Next(4) != 0)
    for (int i = 0; i < 4; ++i)
      if (order[i] == trump) std::swap(order[i], order[0]);
  int deck[52];
  int n = 0;
  for (int k = 0; k < suits; ++k)
    for (int r = 0; r < 13; ++r) deck[n++] = order[k] * 13 + r;
  for (int i = n - 1; i > 0; --i) std::swap(deck[i], deck[rng.Next(i + 1)]);
  for (int s = 0; s < 4; ++s) e.gone[s] = 0x1FFF;
  int k = 0;
  for (int p = 0; p < 4; ++p)
    for (int c = 0; c < tricks; ++c, ++k) {
      const int s = deck[k] / 13, bit = 1 << (deck[k] % 13);
      e.hands[p][s] |= bit;
      e.gone[s] &= ~bit;
    }
  e.player = leader;
  return e;
}

// A position that a table record made from `e` with these relevance thresholds (per suit the
// lowest card whose owner mattered, 0 for none) also stands for: per suit the same number of
// cards in every hand and the same owners of the cards from the threshold up, counted from the
// top among the cards in play; the cards below it go to the hands at random, and the ranks in
// play are redrawn keeping their order.
sEnding Variant(CRandom& rng, const sEnding& e, const uint16_t thr[4]) {
  sEnding v = e;
  for (int s = 0; s < 4; ++s) {
    int owners[13];
    int m = 0;  // cards in play, highest first
    int fixed = 0;
    for (int b = 12; b >= 0; --b)
      for (int p = 0; p < 4; ++p)
        if (e.hands[p][s] >> b & 1) {
          owners[m++] = p;
          if (thr[s] && (1 << b) >= thr[s]) ++fixed;
        }
    for (int i = m - 1; i > fixed; --i) std::swap(owners[i], owners[fixed + rng.Next(i - fixed + 1)]);
    // m ranks drawn at random, handed out from the highest down.
    int drawn = 0;
    while (CBruteForce::Count(drawn) < m) drawn |= 1 << rng.Next(13);
    for (int p = 0; p < 4; ++p) v.hands[p][s] = 0;
    v.gone[s] = 0x1FFF;
    for (int i = 0, b = 12; i < m; ++i, --b) {
      while (!(drawn >> b & 1)) --b;
      v.hands[owners[i]][s] |= 1 << b;
      v.gone[s] &= ~(1 << b);
    }
  }
  return v;
}

std::string Show(const sEnding& e) {
  const char* ranks = "23456789TJQKA";
  std::string out = "trump " + std::to_string(e.trump) + " leader " + std::to_string(e.player) + ":";
  for (int p = 0; p < 4; ++p) {
    out += " ";
    for (int s = 3; s >= 0; --s) {
      for (int b = 12; b >= 0; --b)
        if (e.hands[p][s] >> b & 1) out += ranks[b];
      if (s) out += ".";
    }
  }
  return out;
}

// The tricks of the leader's side, by plain minimax.
int Truth(const sEnding& e) { return CBruteForce(e.trump).Solve(e); }

}  // namespace

// Every bound that could settle a node is checked against the brute-force count, on the
// position itself and on positions that the cards it names as relevant let it stand for: a
// count above the truth, or a card missing from its relevance, is a wrong answer stored in the
// table.
TEST(VaskBounds, NeverExceedWhatTheSideTakesWherever) {
  CRandom rng(4711);
  CVaskSearch solver;
  int quickClaims = 0, defenceClaims = 0, lossClaims = 0;
  for (int tricks = 2; tricks <= 5; ++tricks) {
    const int cases = tricks <= 3 ? 400 : (tricks == 4 ? 150 : 60);
    for (int d = 0; d < cases; ++d) {
      const int trump = d % 5;
      const int leader = (d / 5) % 4;
      const int minSuits = (4 * tricks + 12) / 13;
      const int suits = std::max(minSuits, 1 + rng.Next(4));
      const sEnding e = SkewedEnding(rng, tricks, suits, trump, leader);
      const int truth = Truth(e);
      {
        const CVaskSearch::sBoundProbe b = solver.mProbeBounds(e.hands, trump, leader, tricks);
        if (b.losesOne) {
          ++lossClaims;
          ASSERT_LT(truth, tricks) << "a sure loser " << Show(e);
          for (int k = 0; k < 2; ++k) {
            const sEnding v = Variant(rng, e, b.losesOneRel);
            ASSERT_LT(Truth(v), tricks) << "the sure loser of " << Show(e) << " is not one in " << Show(v);
          }
        }
      }
      for (int needed = 1; needed <= tricks; ++needed) {
        const CVaskSearch::sBoundProbe b = solver.mProbeBounds(e.hands, trump, leader, needed);
        if (b.quick >= needed) {
          ++quickClaims;
          ASSERT_GE(truth, needed) << "quick tricks " << b.quick << " " << Show(e);
          for (int k = 0; k < 2; ++k) {
            const sEnding v = Variant(rng, e, b.quickRel);
            ASSERT_GE(Truth(v), needed) << "quick tricks of " << Show(e) << " do not hold for " << Show(v);
          }
        }
        if (b.defence >= needed) {
          ++defenceClaims;
          ASSERT_GE(tricks - truth, needed) << "defenders' tricks " << b.defence << " " << Show(e);
          for (int k = 0; k < 2; ++k) {
            const sEnding v = Variant(rng, e, b.defenceRel);
            ASSERT_GE(tricks - Truth(v), needed)
                << "defenders' tricks of " << Show(e) << " do not hold for " << Show(v);
          }
        }
      }
    }
  }
  // The skewed deals make both kinds of claim common; without them the check proves nothing.
  EXPECT_GT(quickClaims, 1000);
  EXPECT_GT(defenceClaims, 200);
  EXPECT_GT(lossClaims, 200);
}

// The side on lead that needs every trick, without trumps of its own, against stoppers: cards of
// an opponent's that outnumber the side's cards above them in their suit. Endings dealt from few
// suits make such stoppers, also several of them and in both opponents' hands, common; each
// claim is checked against brute force on the position and on the variants its relevant cards
// stand for.
TEST(VaskBounds, StoppersCostTheSideATrickWherever) {
  CRandom rng(2027);
  CVaskSearch solver;
  int claims = 0;
  for (int tricks = 3; tricks <= 5; ++tricks) {
    const int cases = tricks == 3 ? 800 : (tricks == 4 ? 600 : 200);
    for (int d = 0; d < cases; ++d) {
      const int trump = d % 3 == 0 ? 4 : rng.Next(4);
      const int leader = rng.Next(4);
      const int minSuits = (4 * tricks + 12) / 13;
      const int suits = std::max(minSuits, 1 + rng.Next(3));
      const sEnding e = SkewedEnding(rng, tricks, suits, trump, leader);
      if (trump < 4 && (e.hands[leader][trump] | e.hands[(leader + 2) & 3][trump])) continue;
      const CVaskSearch::sBoundProbe b = solver.mProbeBounds(e.hands, trump, leader, tricks);
      if (!b.losesOne) continue;
      ++claims;
      ASSERT_LT(Truth(e), tricks) << "a sure loser " << Show(e);
      for (int k = 0; k < 3; ++k) {
        const sEnding v = Variant(rng, e, b.losesOneRel);
        ASSERT_LT(Truth(v), tricks) << "the sure loser of " << Show(e) << " is not one in " << Show(v);
      }
    }
  }
  EXPECT_GT(claims, 300);
}

struct sKnownCase {
  const char* name;
  int trump;
  int hands[4][4];  // [seat][suit]
  int leader;
  int quickAtLeast;       // the leader's side surely takes this many
  int defenceAtLeast;     // and the other side this many
  bool losesOne = false;  // the leader's side surely loses a trick
};

// Holdings by rank letters of one suit.
constexpr int H(const char* cards) {
  int h = 0;
  for (const char* c = cards; *c; ++c) {
    const char* ranks = "23456789TJQKA";
    for (int r = 0; r < 13; ++r)
      if (ranks[r] == *c) h |= 1 << r;
  }
  return h;
}

// Counts of known positions: the bound must reach what is shown and never pass the truth.
TEST(VaskBounds, KnownCounts) {
  const sKnownCase cases[] = {
      // Only the leader's side has trumps: partner's five small ones each take a trick, although
      // the leader's bare ace blocks the suit.
      {"five small trumps opposite the bare ace",
       0,
       {{H("A"), H("AKQJ"), 0, 0}, {0, H("T98"), H("AK"), 0}, {H("65432"), 0, 0, 0}, {0, H("765"), H("QJ"), 0}},
       0,
       5,
       0},
      // The opponents' trumps over the leader's side's: the ace and king of one defender each
      // take a trick, whatever is led.
      {"defender's ace and king over the queen",
       0,
       {{H("Q2"), H("AK"), 0, 0}, {H("AK"), H("32"), 0, 0}, {H("43"), H("QJ"), 0, 0}, {H("5"), H("T9"), H("2"), 0}},
       0,
       2,
       2},
      // East's king and nine of trumps against the ace and three low ones: the ace can take
      // only one of them, and no other trump of North and South beats the nine.
      {"a guarded king of trumps over low ones",
       0,
       {{H("A2"), H("AK"), 0, 0}, {H("K9"), H("32"), 0, 0}, {H("54"), H("QJ"), 0, 0}, {H("6"), H("T9"), H("2"), 0}},
       0,
       0,
       1},
      // North's king, queen and jack of trumps against East's bare ace: two of them take tricks,
      // though none of them can be cashed from the top; whatever North leads, East wins it.
      {"three honours of trumps under the ace",
       0,
       {{H("KQJ"), H("2"), 0, 0}, {H("A"), H("543"), 0, 0}, {0, H("876"), H("2"), 0}, {0, H("JT9"), H("3"), 0}},
       0,
       2,
       1,
       true},
      // North cashes the heart ace, and then his king and nine of trumps take a trick against
      // the ace and two low ones, whoever leads: no trump of his is cashable from the top.
      {"a side ace, then a guarded king of trumps",
       0,
       {{H("K9"), H("A"), H("2"), 0}, {H("A54"), H("2"), 0, 0}, {0, H("543"), H("3"), 0}, {0, H("KQ"), H("54"), 0}},
       0,
       2,
       1},
      // Whatever North leads, East wins it and takes the heart ace and two trump tricks: his ace,
      // queen and jack against the king and two low ones give two by counting. When North leads
      // a trump, East wins with one of them.
      {"after the lead, a side ace and trumps by counting",
       0,
       {{H("K32"), H("2"), 0, 0}, {H("AQJ"), H("A"), 0, 0}, {0, H("KQ"), H("32"), 0}, {0, H("J"), H("54"), H("2")}},
       0,
       0,
       3,
       true},
      // Draw the opponents' trumps with the ace and king: then partner's long trumps are all
      // good, and so is the diamond ace on which he can still follow.
      {"draw trumps, then cash",
       0,
       {{H("AK2"), H("AKQ"), 0, 0},
        {H("43"), H("J98"), H("2"), 0},
        {H("QJT9"), H("2"), H("3"), 0},
        {H("5"), H("T76"), H("A4"), 0}},
       0,
       5,
       0},
      // Notrump, the defenders hold the best card of both suits the leader has: whichever he
      // leads, East wins and cashes his three clubs and the diamond ace.
      {"every lead loses the lead",
       4,
       {{H("32"), H("54"), 0, 0}, {H("AKQ"), H("A"), 0, 0}, {H("J4"), H("K6"), 0, 0}, {H("T9"), H("Q7"), 0, 0}},
       0,
       0,
       4,
       true},
      // Notrump: North can cash the diamond ace but must then lead a club, and East keeps his
      // ace for it.
      {"a club must be led into the ace",
       4,
       {{H("Q2"), H("A"), 0, 0}, {H("AK"), 0, H("2"), 0}, {H("J3"), H("2"), 0, 0}, {0, H("K"), H("43"), 0}},
       0,
       1,
       0,
       true},
      // The same with diamonds trumps: a side with trumps might ruff the suit it must lead, so
      // it is never claimed to lose a trick this way.
      {"with trumps the side might ruff",
       1,
       {{H("Q2"), H("A"), 0, 0}, {H("AK"), 0, H("2"), 0}, {H("J3"), H("2"), 0, 0}, {0, H("K"), H("43"), 0}},
       0,
       1,
       0,
       false},
      // Notrump: East stops spades and West hearts. The diamonds and the club ace give North and
      // South three rounds at most, and neither defender has to throw his stopper in them.
      {"two stoppers in two hands",
       4,
       {{0, H("AK"), H("2"), H("2")},
        {H("KQ"), H("J"), 0, H("A")},
        {H("A"), H("Q"), H("3"), H("3")},
        {H("J"), 0, H("AK"), H("K")}},
       0,
       2,
       0,
       true},
      // Notrump: West's king and jack of clubs over the ace, and no other card of North's or
      // South's above the jack; with nothing but clubs to lead, the side wins one round with the
      // ace and loses the other.
      {"the king and jack over the ace",
       4,
       {{H("98"), 0, 0, 0}, {H("KJ"), 0, 0, 0}, {H("A5"), 0, 0, 0}, {0, 0, H("64"), 0}},
       0,
       0,
       0,
       true},
      // Notrump: the same clubs, East's king of spades over North's queen. Before North and South
      // have cashed the ace and led diamonds they must lead a spade or a second club; neither
      // defender has to throw a stopper before.
      {"a stopper over the ace and a stopper in the other hand",
       4,
       {{H("98"), 0, 0, H("Q")}, {H("KJ"), 0, H("3"), 0}, {H("A5"), 0, H("2"), 0}, {0, 0, H("54"), H("K")}},
       0,
       0,
       0,
       true},
      // Notrump: East's king and West's queen of clubs against the ace. Neither alone stops the
      // suit, but East drops the king under the ace, and the queen takes the second round.
      {"the king and queen in two hands against the ace",
       4,
       {{H("A98"), 0, 0, 0}, {H("K2"), H("2"), 0, 0}, {H("765"), 0, 0, 0}, {H("Q3"), H("3"), 0, 0}},
       0,
       1,
       0,
       true},
      // Notrump: whatever North leads, a defender wins it, but a heart is won by East, who cannot
      // reach West's spade ace: West's count (the ace, then the heart ten across to East's hearts)
      // holds only when a spade is led. The defenders take five.
      {"a crossing in the suit led is gone with the trick",
       4,
       {{0, 0, H("6"), H("KQ873")}, {0, H("8"), H("AKJ54"), 0}, {0, H("AK65"), 0, H("J2")}, {0, H("T9"), H("T"), H("AT4")}},
       0,
       0,
       5,
       true},
  };
  CVaskSearch solver;
  for (const sKnownCase& c : cases) {
    sEnding e;
    e.trump = c.trump;
    int tricks = 0;
    for (int s = 0; s < 4; ++s) tricks += CBruteForce::Count(c.hands[0][s]);
    e.tricksPlayed = 13 - tricks;
    for (int s = 0; s < 4; ++s) e.gone[s] = 0x1FFF;
    for (int p = 0; p < 4; ++p)
      for (int s = 0; s < 4; ++s) {
        e.hands[p][s] = c.hands[p][s];
        e.gone[s] &= ~c.hands[p][s];
      }
    e.player = c.leader;
    const int truth = Truth(e);
    for (int needed = 1; needed <= tricks; ++needed) {
      const CVaskSearch::sBoundProbe b = solver.mProbeBounds(e.hands, c.trump, c.leader, needed);
      if (needed <= c.quickAtLeast) {
        EXPECT_GE(b.quick, needed) << c.name;
      }
      if (b.quick >= needed) {
        EXPECT_GE(truth, needed) << c.name;
      }
      if (needed <= c.defenceAtLeast) {
        EXPECT_GE(b.defence, needed) << c.name;
      }
      if (b.defence >= needed) {
        EXPECT_GE(tricks - truth, needed) << c.name;
      }
    }
    const CVaskSearch::sBoundProbe b = solver.mProbeBounds(e.hands, c.trump, c.leader, tricks);
    EXPECT_EQ(b.losesOne, c.losesOne) << c.name;
    if (b.losesOne) {
      EXPECT_LT(truth, tricks) << c.name;
    }
  }
}
