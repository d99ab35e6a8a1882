// The Forced chart's context: the call-code table that classifies every call before the tree or
// the interpretation runs, the applicability test and the fit and six-card suits of the compute
// side.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "flowcharts/constructive/CallCodeTable.h"
#include "flowcharts/constructive/ForcedContext.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/constructive/ConstructiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace constructive_test;
using chart_bench::CallOf;

namespace {

// One expected entry of the class table: the call as text, which CallOf turns into a TCall, and
// the class code the context must give it.
struct CodeCase {
  const char* call;
  int code;
};

// The context of the seat on turn holding the hand, set up as both sides set it up.
struct Built {
  // The context c is built on the other two members. Standing last, it is destroyed before them.
  std::unique_ptr<CBiddingSituation> situation;
  std::vector<int> codes;
  std::unique_ptr<ForcedCompute> c;
};
// The bench must already hold its auction, because the situation is taken from its table for the
// seat on turn. Both init steps have run when a test reads the context, so class codes, partner's
// suits, fit and six-card suit can all be checked on the result.
Built Build(chart_bench::CChartBench& bench, const std::string& hand) {
  Built b;
  b.situation = bench.Table().Situation(hand);
  b.c = std::make_unique<ForcedCompute>(*b.situation, &b.codes);
  b.c->mInitChartContext();
  b.c->mInitComputeContext();
  return b;
}

// Partner bid hearts, then clubs, and the hand on turn bid spades, so diamonds are the one unbid
// suit. The last bid is 2C, which makes 2D, 2H and 2S the cheapest bids in their suits and 3D, 3H
// and 3S jumps.
const char* const kTwoSuits = "1H{H5,TP12-21,c1} P 1S{S4,TP6,F} P 2C{C4,TP12-18,F} P";

}  // namespace

// This works on the bare table, without engine or bench. A fresh entry holds kNoCallClass, and
// later writes must leave their neighbours alone.
TEST(CallCodeTable, ReadsAndWritesEveryCallAndRefusesWhatIsNoCall) {
  CCallCodeTable t;
  EXPECT_EQ(t[PASS], kNoCallClass);
  EXPECT_EQ(t[BID(7, NOTRUMP)], kNoCallClass);
  t[DOUBLE] = 25;
  t[REDOUBLE] = 27;
  t[BID(1, CLUBS)] = 2;
  t[BID(7, NOTRUMP)] = 8;
  // Filling from 5H covers hearts from the five level up to 7H. The checks below find 65 at both
  // ends, while 4H stays unclassed and 7NT keeps its 8.
  t.mFillFrom(5, HEARTS, 65);
  // Reading through a const reference exercises the const access as well as the writable one used
  // above.
  const CCallCodeTable& r = t;
  EXPECT_EQ(r[PASS], kNoCallClass);
  EXPECT_EQ(r[DOUBLE], 25);
  EXPECT_EQ(r[REDOUBLE], 27);
  EXPECT_EQ(r[BID(1, CLUBS)], 2);
  EXPECT_EQ(r[BID(7, NOTRUMP)], 8);
  EXPECT_EQ(r[BID(4, HEARTS)], kNoCallClass);
  EXPECT_EQ(r[BID(5, HEARTS)], 65);
  EXPECT_EQ(r[BID(7, HEARTS)], 65);
  // The first class given to a call wins: 5H already has 65 and keeps it, while the empty 4H takes
  // the 3.
  t.mSetIfUnclassed(BID(5, HEARTS), 3);
  t.mSetIfUnclassed(BID(4, HEARTS), 3);
  EXPECT_EQ(r[BID(5, HEARTS)], 65);
  EXPECT_EQ(r[BID(4, HEARTS)], 3);
  // Numbers that stand for no call must throw instead of reading some other call's entry.
  for (TCall bad : {3, 15, 21, NO_CALL, -1, 200}) EXPECT_THROW(t[bad], std::out_of_range) << bad;
}

TEST(ForcedContext, ClassifiesEveryCallAfterPartnersTwoSuits) {
  InstallBiddingEngine();
  chart_bench::CChartBench bench;
  Prepare(bench, STANDARD_AMERICAN, {}, kTwoSuits);
  const Built b = Build(bench, "AQ32.K2.Q432.432");
  const ForcedContext& c = *b.c;
  // The level decides within a suit. In hearts, 2H is preference (4) and 3H upwards a raise (3);
  // in spades, 2S is a simple rebid (5) and 3S upwards a jump (6). In the fourth suit 2D is 11, 3D
  // is 7, and 4D upwards falls into 31, the code for no class, as do Pass, Double and Redouble.
  const CodeCase cases[] = {
      {"2H", 4}, {"3H", 3},  {"7H", 3},  {"2S", 5},   {"3S", 6},  {"7S", 6},  {"3C", 3},
      {"7C", 3}, {"2NT", 8}, {"3NT", 8}, {"4NT", 14}, {"5NT", 8}, {"7NT", 8}, {"2D", 11},
      {"3D", 7}, {"4D", 31}, {"7D", 31}, {"P", 31},   {"X", 31},  {"XX", 31},
  };
  for (const CodeCase& k : cases) EXPECT_EQ(c.m_callCodes[CallOf(k.call)], k.code) << k.call;
  EXPECT_EQ(c.m_partnerFirstSuit, HEARTS);
  EXPECT_EQ(c.m_partnerSecondSuit, CLUBS);
  EXPECT_TRUE(c.m_opponentsSilent);
}

// The same bid changes class with the seat, the opponents' bids, partner's last code and the
// conventions in play. With partner's 1S as his first suit, the responder's 2S is preference (4),
// but to an opener who bid spades himself it is a rebid (5).
TEST(ForcedContext, TheSpecialClassesFollowTheirConventionsAndTheAuction) {
  InstallBiddingEngine();
  struct Case {
    const char* what;
    TConventions conv;
    const char* auction;
    std::vector<CodeCase> codes;
  };
  // Conventions replace the plain classes only where they apply. With control-asking bids on, 5C
  // and 5D after 3S are 97, but 5H, a suit the hand has bid itself, stays a rebid (6). After
  // partner's 5C the plain new-suit codes return: 5D is 2 and the jump to 6D is 7.
  const Case cases[] = {
      {"as the opener, partner's first suit is raised, not preferred",
       {},
       "1S{S5,c1} P 2C{C4,F} P 2D{D4} P 2H{H4,F} P",
       {{"2S", 5}, {"3C", 3}, {"3H", 3}, {"3D", 5}}},
      {"as the responder, partner's first suit is preferred",
       {},
       "1S{S5,c1} P 2C{C4,F} P 2D{D4,F} P",
       {{"2S", 4}, {"3S", 3}, {"3C", 5}, {"4C", 6}, {"3D", 3}}},
      {"an opponent's suit is a cue bid at every level, partner's too",
       {},
       "1H{H5,TP12-21,c1} 1S{S5} 2C{C4,F} P 2S{S4,F} P",
       {{"3S", 9}, {"7S", 9}, {"3H", 4}, {"4H", 3}, {"3D", 2}, {"4D", 7}}},
      {"no fourth suit once an opponent has shown a suit",
       {},
       "1H{H5,c1} P 1S{S4,F} 2C{C5} P P",
       {{"2D", 2}, {"3D", 7}}},
      {"partner's code 22 makes three of his five-card suits preference",
       {},
       "1H{H5,c1} P 2C{C4,F} P 2D{D5,c22,F} P",
       {{"3D", 4}, {"3H", 4}}},
      {"voluntary five of a major",
       {{VOLUNTARY_CONVENTION, IS_ON}},
       "1H{H5,c1} P 2C{C4,F} P 2H{H6,F} P",
       {{"5H", 65}, {"5S", 65}}},
      {"grand slam force", {{GSF_CONVENTION, IS_ON}}, "1H{H5,c1} P 2C{C4,F} P 2H{H6,F} P", {{"5NT", 18}}},
      {"control-asking five-level bids after a three-level call",
       {{CAB_CONVENTION, IS_ON}},
       "1S{S5,c1} P 2H{H5,F} P 3S{S6,F} P",
       {{"5C", 97}, {"5D", 97}, {"5H", 6}}},
      {"no control-asking bids after five of a minor",
       {{CAB_CONVENTION, IS_ON}},
       "1S{S5,c1} P 2H{H5,F} P 5C{C6,F} P",
       {{"5D", 2}, {"6D", 7}}},
  };
  for (const Case& k : cases) {
    chart_bench::CChartBench bench;
    Prepare(bench, STANDARD_AMERICAN, k.conv, k.auction);
    // Every case holds the same hand, so a difference in the codes comes from the auction or the
    // conventions.
    const Built b = Build(bench, "K432.K32.K32.K32");
    for (const CodeCase& e : k.codes) EXPECT_EQ(b.c->m_callCodes[CallOf(e.call)], e.code) << k.what << ": " << e.call;
  }
}

TEST(ForcedContext, AppliesAfterAForcingCallOrAGameForceWithTheRightHandOpponentSilent) {
  InstallBiddingEngine();
  struct Case {
    const char* what;
    int system;
    const char* auction;
    bool applies;
  };
  // Two routes lead in: partner's last call forces, or an earlier call of ours forced to game and
  // the auction has not reached it. In the second route 2D and even 4D apply without being forcing
  // themselves, while 3NT and 4S end the force. A bid or double on the right closes the chart on
  // either route.
  const Case cases[] = {
      {"partner's forcing new suit", STANDARD_AMERICAN, "1H{H5,c1} P 1S{S4,F} P", true},
      {"partner's call not forcing", STANDARD_AMERICAN, "1H{H5,c1} P 1S{S4} P", false},
      {"the right-hand opponent bid", STANDARD_AMERICAN, "1H{H5,c1} P 1S{S4,F} 2C{C5}", false},
      {"the right-hand opponent doubled", STANDARD_AMERICAN, "1H{H5,c1} P 1S{S4,F} X", false},
      {"a code another chart carries on", STANDARD_AMERICAN, "1H{H5,c1} P 2NT{H4,F,c39} P", false},
      {"our earlier game force below 3NT", STANDARD_AMERICAN, "1S{S5,c1} P 2C{C4,GF,F} P 2D{D4} P", true},
      {"our earlier game force after partner's 4D", STANDARD_AMERICAN, "1S{S5,c1} P 2C{C4,GF,F} P 4D{D6} P", true},
      {"our earlier game force does not count after 3NT", STANDARD_AMERICAN, "1S{S5,c1} P 2C{C4,GF,F} P 3NT{NT} P",
       false},
      {"nor after four of a major", STANDARD_AMERICAN, "1S{S5,c1} P 2C{C4,GF,F} P 4S{S6} P", false},
      {"partner passed", STANDARD_AMERICAN, "1S{S5,c1} P 2C{C4,GF,F} P P P", false},
      {"Precision: partner's forcing double with code 26", PRECISION, "1H{H5,c1} 1S{S5} X{c26,F} P", true},
      {"without Precision that double is no bid", STANDARD_AMERICAN, "1H{H5,c1} 1S{S5} X{c26,F} P", false},
      {"one call only", STANDARD_AMERICAN, "1H{H5,c1,F}", false},
      {"after my own take-out double", STANDARD_AMERICAN, "1H{H5,c1} X{c24} P 2C{C4,F} P", false},
  };
  for (const Case& k : cases) {
    chart_bench::CChartBench bench;
    Prepare(bench, k.system, {}, k.auction);
    EXPECT_EQ(bench.Applies("Forced", "K432.K32.K32.K32"), k.applies) << k.what;
  }
}

TEST(ForcedContext, FindsTheFitSuitAndMySixCardSuit) {
  InstallBiddingEngine();
  struct Case {
    const char* what;
    const char* auction;
    const char* hand;
    int fit;
    int six;
  };
  // The value 5 means that no suit was found. In the first case the shown lengths make eight
  // spades (5+3), which wins although the hand holds two spades and its six hearts with partner's
  // three make nine. Among fits counted from the hand, equal majors give hearts and equal minors
  // diamonds; clubs win with 5+4 against 3+4 in diamonds. A six-card suit counts only if the hand
  // has already shown it.
  const Case cases[] = {
      {"shown spades before a longer heart fit by my cards", "1S{S5,H3,c1} P 2C{C4,S3,h3,F} P", "32.QJ5432.32.432",
       SPADES, HEARTS},
      {"hearts and spades of eight by my cards: hearts", "1H{H4,S4,c1,F} P", "J432.K432.432.32", HEARTS, 5},
      {"diamonds before clubs", "1D{D4,C4,c1,F} P", "32.KJ3.K432.K432", DIAMONDS, 5},
      {"clubs only when longer", "1D{D4,C4,c1,F} P", "3.KJ32.K43.K5432", CLUBS, 5},
      {"a fit in an opponent's suit gives way to the other major", "1S{S4,c1} P 2S{S4,h4,F} 3S{S4}", "5432.K432.432.2",
       HEARTS, 5},
      {"my six-card suit that I have shown", "1C{C3,c1} P 1H{H4,F} P 1S{S4,F} P", "32.KQJ432.K32.32", 5, HEARTS},
      {"a six-card suit not shown does not count", "1C{C3,c1} P 1H{H4,F} P 1S{S4,F} P", "32.KQJ4.KJ5432.2", 5, 5},
  };
  for (const Case& k : cases) {
    chart_bench::CChartBench bench;
    Prepare(bench, STANDARD_AMERICAN, {}, k.auction);
    const Built b = Build(bench, k.hand);
    EXPECT_EQ(b.c->m_fitSuit, k.fit) << k.what;
    EXPECT_EQ(b.c->m_mySixCardSuit, k.six) << k.what;
  }
}
