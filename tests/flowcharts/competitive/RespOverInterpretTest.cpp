// The RespOver interpretation: tables of call in its auction → engine code, description, flags
// and the narrowed fields of every alternative, one table per situation of the body (the
// overcaller's rebid after each artificial advance, the advancer's notrump, raises, cue bids and
// new suits, the Rosenkranz redouble and the Snapdragon double); the hand-overs to the
// constructive and forcing charts; and what the chart's applicability admits.

#include <gtest/gtest.h>

#include "tests/flowcharts/competitive/CompetitiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace competitive_test;
using chart_bench::CallOf;
using chart_bench::CChartBench;

namespace {

// Fixes the chart name, so a row holds its name, the setup, the auction so far, the call to
// interpret and the expected text. In that text the part before the first bar is code, description
// and flags, and each further bar starts one alternative; "any" stands for an alternative that
// narrows nothing.
void Check(const std::vector<MeaningCase>& cases) { CheckMeanings("RespOver", cases); }

// This setting reaches beyond the cue bid itself. With it 2C carries the limit raise, so 3S is
// read as 3-7 points with long support; with kCueStrength below, 3S goes back to 11-13 points.
const std::pair<int, int> kCueLimit{CUE_BID_RESPONSE_TO_OVERCALL, LIMIT_RAISE_OR_BETTER};
const std::pair<int, int> kCueStrength{CUE_BID_RESPONSE_TO_OVERCALL, NO_CONVENTION};
const std::pair<int, int> kMixed{JUMP_CUE_RESPONSE_TO_OVERCALL, MIXED_RAISE};
// Switched off explicitly, together with kNoJumps, in the 3C row, so that neither a mixed raise
// nor a jump shift can give the jump a meaning.
const std::pair<int, int> kNoMixed{JUMP_CUE_RESPONSE_TO_OVERCALL, NO_CONVENTION};
const std::pair<int, int> kSplinters{SPLINTERS, IS_ON};
// This and the next two pairs are values of the same slot, so a setup should hold one of them.
const std::pair<int, int> kForcing{NEW_SUIT_RESPONSE_TO_OVERCALL, NEW_SUIT_FORCING};
const std::pair<int, int> kConstructive{NEW_SUIT_RESPONSE_TO_OVERCALL, NEW_SUIT_NON_FORCING_CONSTRUCTIVE};
const std::pair<int, int> kNonForcing{NEW_SUIT_RESPONSE_TO_OVERCALL, NEW_SUIT_NON_FORCING};
const std::pair<int, int> kWeakJumps{JUMP_SHIFT_RESPONSE_TO_OVERCALL, WEAK_JUMP_SHIFTS};
const std::pair<int, int> kFitJumps{JUMP_SHIFT_RESPONSE_TO_OVERCALL, FIT_SHOWING_JUMP_SHIFT};
const std::pair<int, int> kNoJumps{JUMP_SHIFT_RESPONSE_TO_OVERCALL, NO_CONVENTION};
const std::pair<int, int> kRosenkranz{ROSENKRANZ, IS_ON};
const std::pair<int, int> kSnapdragon{SNAPDRAGON_DOUBLES, IS_ON};

// The partner's 3C has shown 8-10 points, so the overcaller's limits are set against that: up to
// 15 signs off in 3S and 16 or more bids 4S, which makes at least 24 together. From 19 the hand
// may ask with 4NT.
TEST(RespOverInterpretation, TheOvercallersRebidAfterAMixedRaise) {
  Check({
      {"mixed: pass", East({kCueLimit, kMixed}), "1C 1S P 3C P", "P", "code 0"},
      {"mixed: double", East({kCueLimit, kMixed}), "1C 1S P 3C P", "X", "code 0"},
      {"mixed: 4NT", East({kCueLimit, kMixed}), "1C 1S P 3C P", "4NT", "code 14 desc 27 | tp19-37"},
      {"mixed: 3S", East({kCueLimit, kMixed}), "1C 1S P 3C P", "3S", "code 0 | tp0-15"},
      {"mixed: 4S", East({kCueLimit, kMixed}), "1C 1S P 3C P", "4S", "code 0 | tp16-37"},
      {"mixed: 5S", East({kCueLimit, kMixed}), "1C 1S P 3C P", "5S", "code 0 | tp19-37"},
      {"mixed: 4D", East({kCueLimit, kMixed}), "1C 1S P 3C P", "4D", "code 0 | tp16-37 D4-13 shows D"},
      {"mixed: 3NT", East({kCueLimit, kMixed}), "1C 1S P 3C P", "3NT",
       "code 0 | hcp15-37 C2-13 Cstop2-3 D2-13 H2-13 S2-13 shows NT"},
  });
}

// The splinter promises at least 14 points and four spades, so the split between signing off in 4S
// and going on lies at 13/14. A new suit such as 4H has two alternatives that do not overlap: the
// second denies what the first affirms and relies on the other kind of control.
TEST(RespOverInterpretation, TheOvercallersRebidAfterASplinter) {
  Check({
      {"splinter: pass", East({kSplinters}), "1C 1S P 4D P", "P", "code 0"},
      {"splinter: 4NT", East({kSplinters}), "1C 1S P 4D P", "4NT", "code 14 desc 27 | tp14-37"},
      {"splinter: 4S", East({kSplinters}), "1C 1S P 4D P", "4S", "code 0 | tp0-13"},
      {"splinter: 4H", East({kSplinters}), "1C 1S P 4D P", "4H",
       "code 52 desc 66 | tp14-37 Hfrc+ | tp14-37 Hfrc- Hsrc+"},
      {"splinter: 5C", East({kSplinters}), "1C 1S P 4D P", "5C",
       "code 52 desc 66 | tp14-37 Cfrc+ | tp14-37 Cfrc- Csrc+"},
      {"splinter: 5NT", East({kSplinters}), "1C 1S P 4D P", "5NT", "code 0 | any"},
  });
}

// After the 2C raise (11 points or more) the jump to 3S is stronger than the jump to 4S: it starts
// at 17, the game bid at 14. The cheap new suit 2D also starts at 14, while 3D and 2NT are left
// open.
TEST(RespOverInterpretation, TheOvercallersRebidAfterACueBidRaise) {
  Check({
      {"cue: pass", East({kCueLimit}), "1C 1S P 2C P", "P", "code 0"},
      {"cue: 4NT", East({kCueLimit}), "1C 1S P 2C P", "4NT", "code 14 desc 27 | tp19-37"},
      {"cue: 2S", East({kCueLimit}), "1C 1S P 2C P", "2S", "code 0 | tp0-12"},
      {"cue: 3S", East({kCueLimit}), "1C 1S P 2C P", "3S", "code 0 | tp17-37"},
      {"cue: 4S", East({kCueLimit}), "1C 1S P 2C P", "4S", "code 0 | tp14-37"},
      {"cue: 2D", East({kCueLimit}), "1C 1S P 2C P", "2D", "code 2 | tp14-37 D4-13 shows D"},
      {"cue: 3D", East({kCueLimit}), "1C 1S P 2C P", "3D", "code 0 | any"},
      {"cue: 2NT", East({kCueLimit}), "1C 1S P 2C P", "2NT", "code 0 | any"},
  });
}

// The limit between minimum and game-forcing rebids is 12/13 in the raises and in the rebid of the
// own suit: 3D is 0-12, 4D is 13 or more with GF. The last row overcalls 1H instead of 1S, so 2S
// now goes past the overcaller's own suit and is game forcing from 13, whereas 2H after a 1S
// overcall needs 12 and carries no GF.
TEST(RespOverInterpretation, TheOvercallersRebidAfterAForcingNewSuit) {
  Check({
      {"nsf: pass", East({kForcing}), "1C 1S P 2D P", "P", "code 0 | tp0-12 D2-13 S0-6"},
      {"nsf: double", East({kForcing}), "1C 1S P 2D X", "XX", "code 0 | any"},
      {"nsf: 4NT", East({kForcing}), "1C 1S P 2D P", "4NT", "code 14 desc 27 | tp18-37"},
      {"nsf: 2S", East({kForcing}), "1C 1S P 2D P", "2S", "code 0 | tp0-12"},
      {"nsf: 3S", East({kForcing}), "1C 1S P 2D P", "3S", "code 0 GF | tp13-37 S6-13"},
      {"nsf: 2NT", East({kForcing}), "1C 1S P 2D P", "2NT", "code 8 | hcp11-12 Cstop2-3 D0-2 S0-5 shows NT"},
      {"nsf: 3NT", East({kForcing}), "1C 1S P 2D P", "3NT", "code 8 | hcp13-37 Cstop2-3 S0-5 shows NT"},
      {"nsf: 3C", East({kForcing}), "1C 1S P 2D P", "3C", "code 0 GF | tp14-37 S0-5"},
      {"nsf: 3D", East({kForcing}), "1C 1S P 2D P", "3D", "code 0 | tp0-12 D3-13 shows D"},
      {"nsf: 4D", East({kForcing}), "1C 1S P 2D P", "4D", "code 0 GF | tp13-37 D3-13 shows D"},
      {"nsf: 2H", East({kForcing}), "1C 1S P 2D P", "2H", "code 0 | tp12-37 H4-13 S0-5 shows H"},
      {"nsf: 3H", East({kForcing}), "1C 1S P 2D P", "3H", "code 0 GF | tp13-37 H4-13 S0-5 shows H"},
      {"nsf 1H: 2S", East({kForcing}), "1C 1H P 2D P", "2S", "code 0 GF | tp13-37 H0-5 S4-13 shows S"},
  });
}

// The length limits follow the suits of the auction, which is why 1NT is tested after three
// overcalls: partner's suit is kept short and the opened suit needs a stopper. 2NT has two
// alternatives because the stopper is judged with length: level 2 is enough with three clubs,
// while a doubleton needs level 3.
TEST(RespOverInterpretation, TheAdvancersNotrumpAndRosenkranz) {
  Check({
      {"rosenkranz", East({kRosenkranz}), "1C 1D X", "XX", "code 208 desc 242 A | hcp6-37 D2-2 Dhcp2-10"},
      {"1NT", East(), "1C 1S P", "1NT", "code 8 | tp0-12 hcp7-11 C2-13 Cstop2-3 D2-5 H2-5 S1-2 shows NT"},
      {"1NT 1D-1H", East(), "1D 1H P", "1NT", "code 8 | tp0-12 hcp7-11 C2-5 D2-13 Dstop2-3 H1-2 S2-4 shows NT"},
      {"2NT", East(), "1C 1S P", "2NT",
       "code 8 | tp0-15 hcp12-14 C3-13 Cstop2-3 D2-5 H2-4 S1-2 shows NT | tp0-15 hcp12-14 C2-13 Cstop3-3 D2-5 H2-4 "
       "S1-2 shows NT"},
      {"3NT", East(), "1C 1S P", "3NT", "code 8 | tp0-18 hcp15-17 C2-13 Cstop3-3 D2-5 H2-4 S1-2 shows NT"},
      {"4NT", East(), "1C 1S P", "4NT", "code 14 desc 27 | tp19-37 S3-13"},
      {"5NT", East(), "1C 1S P", "5NT", "code 0 | any"},
      {"1NT over 1D", East(), "1C 1D P", "1NT", "code 8 | tp0-12 hcp7-11 C2-13 Cstop2-3 D1-3 H2-4 S2-4 shows NT"},
  });
}

// The jump raises depend on the cue-bid setting, so most calls are tested with it on and off.
// Exact() brings out a second, strong alternative of a game raise: 5D then also covers 13 or more
// points with four diamonds, besides the weak 5-9 with five. 3D over RHO's 2D is the cheapest
// raise left, so its upper limit is open.
TEST(RespOverInterpretation, TheAdvancersRaises) {
  Check({
      {"2S plain", East({kCueStrength}), "1C 1S P", "2S", "code 3 | tp6-10 S3-13 shows S"},
      {"2S mixed", East({kCueLimit, kMixed}), "1C 1S P", "2S",
       "code 3 | tp6-10 S3-3 shows S | tp6-10 C3-3 D3-3 H3-3 S4-4 shows S"},
      {"3S limit", East({kCueLimit}), "1C 1S P", "3S",
       "code 3 desc 118 | tp3-7 S4-4 shows S | tp3-6 C2-13 D2-13 H2-13 S5-5"},
      {"3S plain", East({kCueStrength}), "1C 1S P", "3S", "code 3 | tp11-13 S3-13 shows S"},
      {"3D cheapest", East(), "1C 1D 2D", "3D", "code 3 | tp6-37 D3-13 shows D"},
      {"4D", East(), "1C 1D P", "4D", "code 3 desc 118 | tp5-10 D5-13 shows D"},
      {"5D", East(), "1C 1D P", "5D", "code 3 desc 118 | tp5-9 hcp3-37 D5-13 shows D"},
      {"5D exact", East().Exact(), "1C 1D P", "5D",
       "code 3 desc 118 | tp5-9 hcp3-37 D5-13 shows D | tp13-37 D4-13 shows D"},
      {"4S limit exact", East({kCueLimit}).Exact(), "1C 1S P", "4S",
       "code 3 desc 118 | tp5-9 hcp3-37 S5-13 shows S | tp13-37 S4-13 shows S"},
      {"4S limit broad", East({kCueLimit}), "1C 1S P", "4S", "code 3 desc 118 | tp5-9 hcp3-37 S5-13 shows S"},
      {"4S plain", East({kCueStrength}), "1C 1S P", "4S", "code 3 | tp13-37 S3-13 shows S"},
      {"5S", East(), "1C 1S P", "5S", "code 0 | any"},
  });
}

// Support is promised just when a raise convention is on: as a limit raise 2C needs 11 points and
// three spades, as a strength-showing bid 14 points and no stated spade length. The mixed raise
// splits by length, and with five spades it also asks for two cards in each side suit.
TEST(RespOverInterpretation, TheAdvancersCueBids) {
  Check({
      {"2C limit", East({kCueLimit}), "1C 1S P", "2C", "code 186 desc 151 F | tp11-37 S3-13 shows S"},
      {"2C strength", East({kCueStrength}), "1C 1S P", "2C", "code 10 desc 18 F | tp14-37"},
      {"3C mixed", East({kMixed}), "1C 1S P", "3C",
       "code 187 desc 228 F A | tp8-10 S4-4 shows S | tp8-10 C2-13 D2-13 H2-13 S5-5 shows S"},
      {"3C nomixed", East({kNoMixed, kNoJumps}), "1C 1S P", "3C", "code 0 | any"},
  });
}

// The same new suit changes with the situation. 2D is code 189 from 12 points when the advancer
// can force, but code 2 from 10 points once RHO has doubled or the advancer is a passed hand.
// Level counts too: a non-forcing 1H may be a five-card suit with 5 HCP in it, whereas 2H needs
// six cards. Without the splinter setting the double jump to 4H narrows nothing.
TEST(RespOverInterpretation, TheAdvancersNewSuits) {
  Check({
      {"4D splinter", East({kSplinters}), "1C 1S P", "4D", "code 188 desc 52 GF | tp14-37 D0-1 S4-13 shows S"},
      {"3D weak", East({kWeakJumps}), "1C 1S P", "3D",
       "code 0 desc 53 | tp0-8 hcp3-7 D6-13 Dhcp3-10 Dhon2-5 S0-2 shows D"},
      {"3D fit", East({kFitJumps}), "1C 1S P", "3D", "code 0 desc 244 | tp8-11 D6-13 S3-3 shows D shows S"},
      {"2H fit over 1D", East({kFitJumps}), "1C 1D P", "2H", "code 0 desc 244 | tp8-11 D3-4 H5-5 shows D shows H"},
      // The new suit is a good suit as the tree takes it: two honours, or 3 HCP in it (read as both
      // two honours and 2 HCP before).
      {"2D forcing", East({kForcing}), "1C 1S P", "2D",
       "code 189 desc 57 F | tp12-37 hcp9-37 D5-13 Dhon2-5 S0-2 shows D | tp12-37 hcp9-37 D5-13 Dhcp3-10 S0-2 shows "
       "D"},
      {"2D forcing RHO X", East({kForcing}), "1C 1S X", "2D",
       "code 2 | tp10-37 hcp8-37 D5-13 Dhon2-5 S0-2 shows D | tp10-37 hcp8-37 D5-13 Dhcp3-10 S0-2 shows D"},
      {"2D forcing passed", With({kForcing}), "P 1C 1S P", "2D",
       "code 2 | tp10-37 hcp8-37 D5-13 Dhon2-5 S0-2 shows D | tp10-37 hcp8-37 D5-13 Dhcp3-10 S0-2 shows D"},
      {"2D constructive 1NT", East({kConstructive}), "1C 1H 1NT", "2D",
       "code 2 | tp10-37 hcp8-37 D6-13 Dhon2-5 H0-2 shows D | tp10-37 hcp8-37 D6-13 Dhcp3-10 H0-2 shows D"},
      {"1H nonforcing", East({kNonForcing}), "1C 1D P", "1H",
       "code 2 desc 243 | tp6-12 hcp5-37 H5-5 Hhcp5-10 Hhon2-5 shows H | tp6-12 hcp5-37 H6-13 Hhcp3-10 Hhon2-5 shows "
       "H"},
      {"2H nonforcing", East({kNonForcing}), "1C 1S P", "2H",
       "code 2 desc 243 | tp6-12 hcp5-37 H6-13 Hhcp3-10 Hhon2-5 S0-2 shows H"},
      {"3H double jump no splinters", East({kNonForcing}), "1C 1S P", "4H", "code 0 | any"},
  });
}

// The double shows five cards in the one suit not yet bid, so the suit is worked out from the
// auction: spades after 1C 1D 1H, diamonds after 1C 1H 1S. The minimum is 8 points when RHO bid at
// the one level and rises to 10 over 2H.
TEST(RespOverInterpretation, TheSnapdragonDouble) {
  Check({
      {"snap 1", East({kSnapdragon}), "1C 1D 1H", "X", "code 205 desc 240 A | tp8-37 D2-3 S5-13 shows S"},
      {"snap 2", East({kSnapdragon}), "1D 2C 2H", "X", "code 205 desc 240 A | tp10-37 C2-3 S5-13 shows S"},
      {"snap 1H", East({kSnapdragon}), "1C 1H 1S", "X", "code 205 desc 240 A | tp8-37 D5-13 H2-2 shows D"},
  });
}

// A two-level overcall, and the advancer's pass or double without Snapdragon, are the
// constructive chart's; the overcaller's answer to a three-level forcing new suit is the
// forcing-call chart's. The record is the target's own.
TEST(RespOverInterpretation, HandsOverToTheConstructiveAndForcingCharts) {
  // Names the target chart instead of an expected text, because the meaning belongs to that chart
  // and may change there without touching this table.
  struct HandOver {
    const char* what;
    CaseSetup setup;
    const char* auction;
    const char* call;
    const char* chart;
  };
  // Several rows switch a convention on and still expect the hand-over: Snapdragon does not cover
  // 2S over a 2C overcall, nor a raise of the opening, which leaves two suits unbid; Rosenkranz
  // does not cover a two-level overcall. In the last two rows the suffix of 3D puts code 189 into
  // the auction, the code that the forcing 2D gets above, and this sends the rebid to the forcing
  // chart.
  const HandOver cases[] = {
      {"a new suit over a two-level overcall", East(), "1H 2C P", "2D", "Constr1"},
      {"a raise of a two-level overcall", East(), "1H 2C P", "3C", "Constr1"},
      {"a pass of a one-level overcall", East(), "1C 1S P", "P", "Constr1"},
      {"a double of RHO's suit without Snapdragon", East(), "1C 1D 1H", "X", "Constr1"},
      {"the Snapdragon double over RHO's 2S", East({kSnapdragon}), "1H 2C 2S", "X", "Constr1"},
      {"the Snapdragon double of a raise", East({kSnapdragon}), "1C 1D 2C", "X", "Constr1"},
      {"a redouble without Rosenkranz", East(), "1C 1D X", "XX", "Constr1"},
      {"a redouble after a two-level overcall", East({kRosenkranz}), "1H 2C X", "XX", "Constr1"},
      {"the overcaller after a three-level forcing new suit", East({kForcing}), "1C 1S P 3D:189 P", "3S", "Forced"},
      {"the overcaller's 3NT there", East({kForcing}), "1C 1S P 3D:189 P", "3NT", "Forced"},
  };
  for (const HandOver& c : cases) {
    const CEngineCallInfo mine = InterpretByChart("RespOver", c.setup, c.auction, c.call);
    // The target chart is asked directly with the same setup, auction and call, so any difference
    // comes from the hand-over itself.
    const CEngineCallInfo theirs = InterpretByChart(c.chart, c.setup, c.auction, c.call);
    EXPECT_EQ(Described(mine), Described(theirs)) << c.what;
  }
}

// The chart serves the advancer of a simple overcall of a one-level suit opening while RHO's call
// is at most 2NT, and the overcaller after the advancer's artificial answer when RHO did not bid.
TEST(RespOverInterpretation, AppliesToTheAdvancerAndTheOvercallersRebid) {
  struct Applicability {
    const char* what;
    CaseSetup setup;
    const char* auction;
    bool applies;
  };
  // The rows stand in pairs around a limit: RHO's 2NT is admitted and 3C is not; a Precision 1D
  // counts as a suit opening and a Precision 1C does not. The second list passed to East holds the
  // opening side's system. After 2C X XX P the turn has gone round to the advancer again, and the
  // chart no longer applies.
  const Applicability cases[] = {
      {"(1C) 1D (P)", East(), "1C 1D P", true},
      {"their Precision 1C", East({}, {{BIDDING_SYSTEM, PRECISION}}), "1C 1D P", false},
      {"their Precision 1D", East({}, {{BIDDING_SYSTEM, PRECISION}}), "1D 1S P", true},
      {"a two-level simple overcall", East(), "1H 2C P", true},
      {"a jump overcall", East(), "1H 2S P", false},
      {"a cue-bid overcall", East(), "1H 2H P", false},
      {"a notrump overcall", East(), "1H 1NT P", false},
      {"a double", East(), "1H X P", false},
      {"RHO's 2NT", East(), "1H 1S 2NT", true},
      {"RHO's 3C", East(), "1H 1S 3C", false},
      {"RHO's double", East(), "1H 1S X", true},
      {"a 1NT opening", East(), "1NT 2H P", false},
      {"a two-level opening", East(), "2D 2H P", false},
      {"partner overcalled later", East(), "1C P 1H 1S P", false},
      {"the overcaller after the cue-bid raise", East({kCueLimit}), "1C 1S P 2C P", true},
      {"the overcaller after a doubled cue-bid raise", East({kCueLimit}), "1C 1S P 2C X", true},
      {"the overcaller after a redoubled cue bid", East({kCueLimit}), "1C 1S P 2C X XX P", false},
      {"RHO bid over the cue-bid raise", East({kCueLimit}), "1C 1S P 2C 2D", false},
      {"the overcaller after a natural raise", East(), "1C 1S P 2S P", false},
  };
  for (const Applicability& c : cases) {
    // A new table for each row keeps the calls and conventions of one auction out of the next.
    CChartBench bench(c.setup.dealer);
    // The conventions go in before the auction is played, since the calls are to be understood
    // under them.
    Apply(c.setup, bench);
    PlayAuction(bench, c.auction);
    // The same hand without a single high card point is used throughout, so a different answer can
    // come just from the setup and the auction.
    EXPECT_EQ(bench.Applies("RespOver", "432.432.5432.432"), c.applies) << c.what;
  }
}

}  // namespace
