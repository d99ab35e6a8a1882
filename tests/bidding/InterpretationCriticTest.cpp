/*
 * Tests the step that corrects a raw interpretation of a call in the light of the auction, what
 * the players have shown and the convention card. Each test lays out an auction on a bench,
 * records shown hands where they matter, builds a raw interpretation and sends it through the
 * critic for the seat on turn. The assertions then read the returned record: keycard suit, forcing
 * flag, length and point limits, controls or the call's code. Tables pair the cases where a rule
 * applies with near misses where it must not.
 */
#include <gtest/gtest.h>

#include "BiddingTestSupport.h"
#include "bidding/InterpChart.h"
#include "bidding/MeaningBuilder.h"

namespace {

using bidding_test::CAuctionBench;
using bidding_test::ParseCall;

// The critic on the interpretation `raw` of `call` made by the seat on turn.
CEngineCallInfo Criticise(CAuctionBench& bench, const char* call, CEngineCallInfo raw) {
  // The same hand is used whichever seat is on turn, so differences between cases come from the
  // auction, the shown hands, the card and the raw interpretation.
  auto s = bench.Situation("AKJ54.K3.Q82.976");
  return CInterpChart::mApplyCritic(*s, ParseCall(call), raw, nullptr);
}

CMeaning Lengths(int suit, int lo, int hi = 13) { return Describe().Length(suit, lo, hi); }

// EXPECT lets the function go on after a failure, so the empty list is tested again before
// indexing; ASSERT cannot be used in a function that returns a value. A result of -1 thus means
// there was no alternative.
int KeycardSuitOf(const CEngineCallInfo& r) {
  EXPECT_EQ(r.mAlternatives().size(), 1u);
  return r.mAlternatives().empty() ? -1 : r.mAlternatives()[0].m_KeycardSuit;
}

struct FitCase {
  const char* name;
  int partnerSpades, partnerHearts, partnerDiamonds, partnerClubs;  // shown minimums
  int mySpades, myHearts, myDiamonds, myClubs;
  int want;
};

TEST(InterpretationCritic, AnEightCardFitBecomesTheKeycardSuit) {
  // Shown minimums of the two partners are added suit by suit, and eight cards make a fit. In the
  // third row spades give 4+4 = 8 and hearts 5+4 = 9, so hearts win; in the fourth, diamonds give
  // 5+3 = 8 and clubs 4+5 = 9. The last row reaches at most 3+4 = 7.
  const FitCase cases[] = {
      {"five spades opposite three", 5, 0, 0, 0, 3, 0, 0, 0, SPADES},
      {"both majors: spades", 4, 4, 0, 0, 4, 4, 0, 0, SPADES},
      {"a longer heart fit wins", 4, 5, 0, 0, 4, 4, 0, 0, HEARTS},
      {"a minor only without a major fit", 0, 0, 5, 4, 0, 0, 3, 5, CLUBS},
      {"diamonds on equal minors", 0, 0, 4, 4, 0, 0, 4, 4, DIAMONDS},
      {"no fit", 3, 3, 3, 3, 4, 4, 4, 1, NO_KEYCARD_SUIT},
  };
  for (const FitCase& c : cases) {
    CAuctionBench bench(NORTH);
    bench.Add("1C").Add("P");
    CMeaning partner, mine;
    // The table lists spades first, but suit indices run from clubs at 0 to spades at 3, so the
    // order is turned round here.
    const int p[4] = {c.partnerClubs, c.partnerDiamonds, c.partnerHearts, c.partnerSpades};
    const int m[4] = {c.myClubs, c.myDiamonds, c.myHearts, c.mySpades};
    for (int s = 0; s < 4; ++s) {
      partner.m_Length[s].min = p[s];
      mine.m_Length[s].min = m[s];
    }
    // North dealt and two calls were made, so South is on turn: North's hand is the partner's and
    // South's the caller's own.
    bench.Shown(NORTH, partner).Shown(SOUTH, mine);
    CEngineCallInfo raw = CallInfo(ParseCall("2NT")).Code(3).Meaning(CMeaning());
    EXPECT_EQ(KeycardSuitOf(Criticise(bench, "2NT", raw)), c.want) << c.name;
  }
}

TEST(InterpretationCritic, AKeycardAskAgreesOurLastNaturalSuit) {
  // No fit: North 1H, South 2NT, North 4NT. The ask itself and later calls of our side get
  // hearts; the notrump bid is passed over.
  CAuctionBench bench(NORTH);
  bench.Add("1H").Add("P").Add("2NT").Add("P");
  CEngineCallInfo raw = CallInfo(ParseCall("4NT")).Meaning(CMeaning());
  EXPECT_EQ(KeycardSuitOf(Criticise(bench, "4NT", raw)), HEARTS);
  bench.Add("4NT").Add("P");
  CEngineCallInfo answer = CallInfo(ParseCall("5H")).Meaning(CMeaning());
  EXPECT_EQ(KeycardSuitOf(Criticise(bench, "5H", answer)), HEARTS);
  // An ask by the opponents does not count.
  CAuctionBench theirs(NORTH);
  // East makes this ask over North's 1H, which leaves South, the opener's partner, to call 5C.
  theirs.Add("1H").Add("4NT");
  EXPECT_EQ(KeycardSuitOf(Criticise(theirs, "5C", CallInfo(ParseCall("5C")).Meaning(CMeaning()))), NO_KEYCARD_SUIT);
}

TEST(InterpretationCritic, GameForcingIsForcing) {
  CAuctionBench bench(NORTH);
  CEngineCallInfo raw = CallInfo(ParseCall("2C")).GameForcing().Meaning(CMeaning());
  EXPECT_TRUE(Criticise(bench, "2C", raw).m_Forcing);
}

TEST(InterpretationCritic, AnEmptyInterpretationLeavesWithOneAlternative) {
  CAuctionBench bench(NORTH);
  // A default record has no alternatives, so the single one must be supplied on the way through;
  // the tests that index alternative 0 directly rely on there being one.
  const CEngineCallInfo r = Criticise(bench, "1C", CEngineCallInfo());
  EXPECT_EQ(r.mAlternatives().size(), 1u);
}

struct DenialCase {
  const char* name;
  int partnerHearts;  // partner's shown minimum in hearts (North, who opened 1H)
  int shownHearts;    // what the call shows in hearts
  bool forcing;
  int code;
  int wantMax;
};

TEST(InterpretationCritic, ANaturalNonForcingBidDeniesSupportForPartnersMajor) {
  // The cap is 3 whether partner has shown four hearts or five. It is not applied once the shown
  // minimums already add up to eight, as with 5+3 or 4+4, and the maximum then stays 13.
  const DenialCase cases[] = {
      {"four hearts opposite, none shown", 4, 0, false, 0, 3},
      {"five hearts opposite, two shown", 5, 2, false, 0, 3},
      {"five hearts opposite, three shown", 5, 3, false, 0, 13},
      {"four hearts opposite, four shown", 4, 4, false, 0, 13},
      {"a forcing bid denies nothing", 4, 0, true, 0, 13},
      {"an artificial code denies nothing", 4, 0, false, 49, 13},
  };
  for (const DenialCase& c : cases) {
    CAuctionBench bench(NORTH);
    bench.Add("1H").Add("P");
    bench.Shown(NORTH, Lengths(HEARTS, c.partnerHearts));
    // The heart range goes in with a maximum of 13, so a lower maximum in the result comes from
    // the critic.
    CEngineCallInfo raw = CallInfo(ParseCall("2C"))
                              .Code(c.code)
                              .Forcing(c.forcing)
                              .Meaning(Describe().Length(HEARTS, c.shownHearts, 13).Length(CLUBS, 5, 13).Shows(CLUBS));
    const CEngineCallInfo r = Criticise(bench, "2C", raw);
    ASSERT_EQ(r.mAlternatives().size(), 1u) << c.name;
    EXPECT_EQ(r.mAlternatives()[0].m_Length[HEARTS].max, c.wantMax) << c.name;
  }
}

TEST(InterpretationCritic, AMissingSupportDoubleDeniesThreeCardSupport) {
  // North opened 1C (code 1), South responded 1H, West overcalled 1S; North now calls.
  auto bench = [](bool supportDoubles, CAuctionBench& b) {
    b.Add("1C", CMeaning(), 1).Add("P").Add("1H").Add("1S");
    b.Shown(SOUTH, Lengths(HEARTS, 4));
    // Written as 0 as well as 1, so that neither half of the comparison depends on the card's
    // default.
    b.Card(NORTH_SOUTH).m_aSlotValues[ConvSlot::SUPPORT_DOUBLES] = supportDoubles ? 1 : 0;
  };
  {
    CAuctionBench b(NORTH);
    bench(true, b);
    const CEngineCallInfo r = Criticise(b, "2C", CallInfo(ParseCall("2C")).Meaning(Lengths(CLUBS, 5)));
    // Having the double available and bidding 2C instead rules out three hearts, one card tighter
    // than the limit of 3 expected with the convention off.
    EXPECT_EQ(r.mAlternatives()[0].m_Length[HEARTS].max, 2);
  }
  {
    CAuctionBench b(NORTH);
    bench(false, b);
    const CEngineCallInfo r = Criticise(b, "2C", CallInfo(ParseCall("2C")).Meaning(Lengths(CLUBS, 5)));
    EXPECT_EQ(r.mAlternatives()[0].m_Length[HEARTS].max, 3);  // only the general denial
  }
  {
    CAuctionBench b(NORTH);
    bench(true, b);
    // The double itself shows exactly three hearts, so neither denial may cut into its 3-3 range.
    const CEngineCallInfo r = Criticise(b, "X", CallInfo(DOUBLE).Meaning(Lengths(HEARTS, 3, 3)));
    EXPECT_EQ(r.mAlternatives()[0].m_Length[HEARTS], sRange(3, 3));
  }
}

TEST(InterpretationCritic, ShownAcesAndKingsAreControls) {
  CAuctionBench bench(NORTH);
  const CEngineCallInfo r =
      Criticise(bench, "1C", CallInfo(ParseCall("1C")).Meaning(Describe().Ace(SPADES).King(HEARTS).Ace(CLUBS, TRI_NO)));
  const CMeaning& m = r.mAlternatives()[0];
  EXPECT_EQ(m.m_FRC[SPADES], 1);
  EXPECT_EQ(m.m_SRC[HEARTS], 1);
  EXPECT_EQ(m.m_FRC[CLUBS], 0);
  EXPECT_EQ(m.m_FRC[HEARTS], 0);
}

struct DoubleCase {
  const char* name;
  const char* lastBid;
  int doubledCode;
  int chartCode;
  int want;
};

TEST(InterpretationCritic, ADoubleAtTheThreeLevelOrHigherIsForPenalty) {
  // Code 25 replaces the chart's code from the three level up, even the 3 in the second row. It
  // must not when the doubled bid carries code 1 or the chart code is the excepted 24.
  const DoubleCase cases[] = {
      {"3C", "3C", 0, 0, 25},
      {"4S", "4S", 7, 3, 25},
      {"an opening bid", "3C", 1, 0, 0},
      {"an excepted chart code", "3C", 0, 24, 24},
      {"below the three level", "2S", 0, 0, 0},
  };
  for (const DoubleCase& c : cases) {
    CAuctionBench bench(NORTH);
    // The leading pass makes East the bidder and South the doubler, so the double is of an
    // opponent's bid.
    bench.Add("P").Add(c.lastBid, CMeaning(), c.doubledCode);
    const CEngineCallInfo r = Criticise(bench, "X", CallInfo(DOUBLE).Code(c.chartCode).Meaning(CMeaning()));
    EXPECT_EQ(r.m_EngineCode, c.want) << c.name;
  }
  // The doubled bid's code is that of the third-last call when the last call is not a bid.
  CAuctionBench bench(NORTH);
  // West is on turn and the third-last call is 3C with code 1, so the opening-bid exception
  // applies and the code stays 0. Reading the code of the last pass instead would miss it.
  bench.Add("3C", CMeaning(), 1).Add("P").Add("P");
  EXPECT_EQ(Criticise(bench, "X", CallInfo(DOUBLE).Meaning(CMeaning())).m_EngineCode, 0);
}

// The calls are those made before the pass under test, so their number decides which seat passes,
// counting from North.
struct PassCase {
  const char* name;
  std::vector<std::string> calls;
  int wantMax;
};

TEST(InterpretationCritic, AnEarlyPassLimitsTheHand) {
  // A maximum of 37 means the range was left as it came, and 14 means the limit was applied.
  // Passes alone keep a hand in the limited group: after two passes the third hand is capped,
  // while North's second turn, after three passes and 1C, is not.
  const PassCase cases[] = {
      {"dealer passes", {}, 14},
      // Over RHO's weak two a strong hand without a good call passes, as over a one-level
      // opening: no limit.
      {"second hand passes over 2H", {"2H"}, 37},
      {"third hand passes after two passes", {"P", "P"}, 14},
      {"after RHO's one-level opening", {"1H"}, 37},
      {"after partner's one-level opening", {"1NT", "P"}, 37},
      {"fifth call", {"P", "P", "P", "1C"}, 37},
      {"over a three-level bid", {"3C"}, 37},
  };
  for (const PassCase& c : cases) {
    CAuctionBench bench(NORTH);
    bench.Calls(c.calls);
    const CEngineCallInfo r = Criticise(bench, "P", CallInfo(PASS).Meaning(CMeaning()));
    EXPECT_EQ(r.mAlternatives()[0].m_TP.max, c.wantMax) << c.name;
  }
}

}  // namespace
