// The DblResp interpretation: tables of call in its auction → engine code, description, flags
// and the narrowed fields of every alternative, one table per situation of the body; the
// hand-over to Lebensohl; and what the chart's applicability admits.

#include <gtest/gtest.h>

#include "bidding/ChartRun.h"
#include "tests/flowcharts/competitive/CompetitiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace competitive_test;
using chart_bench::CallOf;
using chart_bench::CChartBench;

namespace {

// The chart name is fixed here, so a row holds only its title, setup, auction, call and expected
// text.
void Check(const std::vector<MeaningCase>& cases) { CheckMeanings("DblResp", cases); }

// A row has to pass this pair for a double of the raise to be read as responsive. After 1S X 2S
// the double is code 67 with both minors when it is on, and code 25 with three or more spades when
// it is not.
const std::pair<int, int> kResponsive{RESPONSIVE_DOUBLES, IS_ON};
// Under this system the same call can carry other limits: 3H over a doubled 2H asks 9 total points
// and 8 HCP instead of 13 total points, and is forcing for one round (F) instead of to game (GF).
const std::pair<int, int> kForumD{BIDDING_SYSTEM, FORUM_D};

TEST(DblRespInterpretation, TheOpeningDoubledAndRhoPassed) {
  // Bars separate the alternatives, and a hand has to fit only one of them. 4H is 0-9 total points
  // with six hearts or 13-17 with five, so a hand of 10 to 12 fits neither. The 3C row expects a
  // bare code 0, with no narrowed field.
  Check({
      {"pass leaves it in", East(), "1H X P", "P", "code 163 desc 8 | H5-13 S0-3"},
      {"1D over 1C", East(), "1C X P", "1D", "code 0 | tp0-9 D4-13 shows D"},
      {"the cue bid", East(), "1C X P", "2C", "code 9 desc 6 GF | tp13-37"},
      {"invitational 2D", East(), "1C X P", "2D", "code 161 | tp10-12 D5-13 H0-3 S0-3 shows D"},
      {"3C is not described", East(), "1C X P", "3C", "code 0"},
      {"preemptive 3D", East(), "1C X P", "3D", "code 164 | tp0-9 D6-13 shows D"},
      {"1NT", East(), "1D X P", "1NT", "code 8 | hcp6-10 C2-4 D2-13 Dstop1-3 H2-3 S2-3 shows NT"},
      {"2NT", East(), "1D X P", "2NT", "code 161 | hcp10-12 C2-5 D2-13 Dstop2-3 H2-3 S2-3 shows NT"},
      {"3NT", East(), "1D X P", "3NT", "code 8 | tp0-17 hcp13-37 C2-13 D2-13 Dstop2-3 H2-3 S2-3 shows NT"},
      {"4H: weak or sound", East(), "1D X P", "4H", "code 0 | tp0-9 H6-13 shows H | tp13-17 H5-13 shows H"},
      {"5C", East(), "1D X P", "5C", "code 0 | tp0-9 C7-13 shows C"},
      {"5H goes to the general rows", East(), "1C X P", "5H", "code 2 | tp10-12 H4-13 shows H"},
      {"three-level: pass", East(), "3D X P", "P", "code 163 desc 8 | D5-13 H0-3 S0-3"},
      {"three-level: 3NT", East(), "3D X P", "3NT", "code 8 | hcp8-37 C2-13 D2-13 Dstop2-3 H2-3 S2-3 shows NT"},
      {"three-level: 4NT", East(), "3D X P", "4NT", "code 14 desc 27 | tp17-37"},
      {"three-level: 4S", East(), "3D X P", "4S", "code 0 | tp0-8 S5-13 shows S | tp11-16 S4-13 shows S"},
      {"three-level: cue bid", East(), "3D X P", "4D", "code 9 desc 6 GF | tp13-37"},
      {"three-level: 3S", East(), "3D X P", "3S", "code 0 | tp0-8 S4-13 shows S"},
  });
}

TEST(DblRespInterpretation, TheOpeningDoubledAndRhoActed) {
  // The strength a responsive double promises rises with the level it forces: 7 total points over
  // 2D, 13 over 4D. Over 2S it asks for both minors and at most three hearts, since four would be
  // bid or shown another way.
  Check({
      {"redoubled: 1H", East(), "1C X XX", "1H", "code 0 | tp6-37 H4-13 shows H"},
      {"redoubled: pass", East(), "1C X XX", "P", "code 0 | D0-4 H0-4 S0-4"},
      {"responsive double of 2S", East({kResponsive}), "1S X 2S", "X", "code 67 desc 72 F | tp10-37 C4-13 D4-13 H0-3"},
      {"penalty double of 2S", East(), "1S X 2S", "X", "code 25 desc 8 | hcp7-37 S3-13"},
      {"responsive double of 2D", East({kResponsive}), "1D X 2D", "X", "code 67 desc 72 F | tp7-37 C3-13 H3-13 S3-13"},
      {"responsive double of 4D", East({kResponsive}), "1D X 4D", "X", "code 67 desc 72 F | tp13-37 C3-13 H3-13 S3-13"},
      {"4NT after RHO's bid", East(), "1H X 2C", "4NT", "code 14 desc 27"},
      {"free bid at the cheapest level", East(), "1H X 2C", "2S", "code 0 | tp5-37 S4-13 shows S"},
      {"jump after RHO's bid", East(), "1H X 2C", "3S", "code 161 | tp10-12 S4-13 shows S"},
      {"the cue bid after RHO's bid", East(), "1H X 2C", "2H", "code 9 F | tp10-37"},
      {"1NT after RHO's bid", East(), "1H X 1S", "1NT", "code 8 | hcp6-9 C0-4 D0-4 Hstop2-3 shows NT"},
  });
}

TEST(DblRespInterpretation, TheGeneralRows) {
  // Suit bids here carry code 2, where the one-level tables mostly have code 0 or 161. Forum D
  // turns 2S after the redouble from five or more spades into exactly four.
  Check({
      {"1NT doubled, then passed", East(), "1NT X P", "P", "code 0 desc 8 | hcp4-37"},
      {"1NT doubled: 2H", East(), "1NT X P", "2H", "code 2 | tp0-9 H4-13 shows H"},
      {"1NT doubled: 2NT", East(), "1NT X P", "2NT", "code 8 | tp0-12 hcp11-13"},
      {"Forum D over 1NT doubled: 3H", East({kForumD}), "1NT X P", "3H", "code 2 | tp8-10 H4-4 shows H"},
      {"two-level doubled: cue bid", East(), "2H X P", "3H", "code 9 desc 6 GF | tp13-37"},
      {"two-level doubled, Forum D: cue bid", East({kForumD}), "2H X P", "3H", "code 9 desc 18 F | tp9-37 hcp8-37"},
      {"after RHO's redouble: a suit", East(), "2H X XX", "2S", "code 2 | S5-13 shows S"},
      {"after RHO's redouble, Forum D: cheapest spades", East({kForumD}), "2H X XX", "2S", "code 2 | S4-4 shows S"},
  });
}

TEST(DblRespInterpretation, TheDoubledWeakTwoIsLebensohls) {
  CChartBench bench(EAST);
  // Lebensohl is set in the first argument and the weak twos in the second, which holds the
  // opponents' agreements.
  Apply(East({{LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED, IS_ON}}, {{TWO_LEVEL_OPENINGS, WEAK_TWOS}}), bench);
  bench.Auction("2H X P");
  // Lebensohl's relay and cue bid.
  EXPECT_EQ(bench.InterpretWith("DblResp", CallOf("2NT")).m_EngineCode, 56);
  // Code 9 is also what 3H carries without Lebensohl, so the relay's code 56 is what proves the
  // hand-over.
  EXPECT_EQ(bench.InterpretWith("DblResp", CallOf("3H")).m_EngineCode, 9);
  // With their Flannery 2D a doubled 2D is not Lebensohl's.
  CChartBench flannery(EAST);
  // Lebensohl and the weak twos both stay on, so the natural answer below cannot come from a
  // convention left off.
  Apply(East({{LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED, IS_ON}},
             {{TWO_LEVEL_OPENINGS, WEAK_TWOS}, {ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION}}),
        flannery);
  flannery.Auction("2D X P");
  EXPECT_EQ(flannery.InterpretWith("DblResp", CallOf("2H")).m_EngineCode, 2);
}

TEST(DblRespInterpretation, AppliesAfterADoubleCodedTakeOut) {
  // Each auction gets a fresh bench and the same hand, so only the calls can change the result.
  const auto applies = [](const char* auction) {
    CChartBench bench(EAST);
    Apply(East(), bench);
    PlayAuction(bench, auction);
    return bench.Applies("DblResp", "432.432.5432.432");
  };
  EXPECT_TRUE(applies("1H X P"));
  EXPECT_TRUE(applies("1H X:24 P"));
  // This differs from the accepted auction above only in the code given to the double, so the
  // refusal rests on that code and not on the shape of the auction.
  EXPECT_FALSE(applies("1H X:25 P"));
}

}  // namespace
