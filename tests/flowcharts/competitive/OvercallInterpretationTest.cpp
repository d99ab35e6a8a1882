// The Overcall interpretation: tables of call in its auction → engine code, description, flags
// and the narrowed fields of every alternative, one table per group of calls; the denied hands
// of Pass; and the applicability test.

#include <gtest/gtest.h>

#include "tests/flowcharts/competitive/CompetitiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace competitive_test;
using chart_bench::CallOf;
using chart_bench::CChartBench;

namespace {

CEngineCallInfo InterpretOvercall(const CaseSetup& setup, const char* auction, const char* call) {
  return InterpretByChart("Overcall", setup, auction, call);
}

void Check(const std::vector<MeaningCase>& cases) { CheckMeanings("Overcall", cases); }

const std::pair<int, int> kMichaels{MICHAELS_CONVENTION, IS_ON};
const std::pair<int, int> kUnusual{UNUSUAL_NT_CONVENTION, IS_ON};
const std::pair<int, int> kWjo{WEAK_JUMP_OVERCALLS, IS_ON};
const std::pair<int, int> kGhestem{COMPREHENSIVE_TWO_SUITER_CONVENTION, GHESTEM_TWO_SUITERS};
const std::pair<int, int> kJackGhestem{COMPREHENSIVE_TWO_SUITER_CONVENTION, JACK_GHESTEM_TWO_SUITERS};
const std::pair<int, int> kLaMajeure{BIDDING_SYSTEM, LA_MAJEURE};
const std::pair<int, int> kWeakTwos{TWO_LEVEL_OPENINGS, WEAK_TWOS};
const std::pair<int, int> kNoWeakOrStrong{TWO_SUITERS_WEAK_OR_STRONG, IS_OFF};
const std::pair<int, int> k15to17{ONE_NT_OPENING_RANGE, ONE_NT_15_17};
const std::pair<int, int> k12to14{ONE_NT_OPENING_RANGE, ONE_NT_12_14};

CaseSetup Lm(std::vector<std::pair<int, int>> more = {}) {
  more.insert(more.begin(), kLaMajeure);
  return With(more);
}

TEST(OvercallInterpretation, PassTheNotrumpOvercallTheDoubleAndSimpleOvercalls) {
  Check({
      // The short opener's suit is denied twice: 4-4-4 from 13 HCP and 3-5 in the others from 15;
      // two cards there three times and three cards once (twice over a major), by the double's HCP.
      // Each HCP entry on suit quality is two, without and with a singleton honour (see
      // PassDeniesTheCallsItDidNotMake).
      {"pass over a one-level suit", Plain(), "1D", "P", "code 0 | hcp0-18 || 26 denied"},
      {"pass over 1C: no two-level entries", Plain(), "1C", "P", "code 0 | hcp0-18 || 25 denied"},
      {"pass over 2H: unconstrained", Plain(), "2H", "P", "code 0 | any"},
      // 1NT from 15 HCP: the tree adds one for the ace or king (or a guarded queen) in the
      // opener's suit.
      {"1NT over 1S: both majors up to five", Plain(), "1S", "1NT",
       "code 8 | hcp15-18 C2-5 D2-5 H2-5 S2-5 Sstop2-3 shows NT"},
      {"1NT over 1C: both majors up to four", Plain(), "1C", "1NT",
       "code 8 | hcp15-18 C2-5 Cstop2-3 D2-5 H2-4 S2-4 shows NT"},
      {"double of 1H", Plain(), "1H", "X",
       "code 24 desc 5 | tp18-37 hcp16-37 | hcp19-37 C2-5 D2-5 H2-4 Hstop2-3 S2-4 | tp13-37 hcp10-37 C3-5 D3-5 H0-3 "
       "S3-5 shows C shows D shows S"},
      {"four-card 1S over 1C, exact", With({{FOUR_CARD_OVERCALLS, IS_ON}}).Exact(), "1C", "1S",
       "code 20 | tp10-37 S4-13 Shcp5-10 Shon2-5 shows S"},
      // Broad: five cards, one alternative per route of the tree's strength test (13 total points
      // less r; 10 HCP less r with six cards or five of the suit's points; 11 with two honours;
      // 12 on any five cards); it was read from 12 total points with an honour.
      {"the same, broad: five cards", With({{FOUR_CARD_OVERCALLS, IS_ON}}), "1C", "1S",
       "code 20 | tp13-37 S5-13 shows S | hcp10-37 S6-13 shows S | hcp10-37 S5-13 Shcp5-10 shows S | hcp11-37 S5-13 "
       "Shon2-5 shows S | hcp12-37 S5-13 shows S"},
      {"2H over 1S, broad, riskiness -2", Plain().Risk(-2, 0), "1S", "2H",
       "code 20 | tp16-37 H5-13 shows H | tp15-37 H5-13 Hhcp2-10 Hhon2-5 shows H | hcp13-37 H6-13 Hhcp2-10 shows H | "
       "hcp14-37 H5-13 Hhcp1-10 shows H"},
      {"2H over 1S, exact, riskiness 0", Plain().Exact(), "1S", "2H",
       "code 20 | tp13-37 hcp10-37 H5-13 Hhcp3-10 Hhon2-5 shows H"},
      {"1S over 1D, exact, riskiness 1", Plain().Exact().Risk(1, 0), "1D", "1S",
       "code 20 | tp10-37 hcp8-37 S5-13 Shcp2-10 Shon1-5 shows S"},
      {"1S over 1D, exact, riskiness 3", Plain().Exact().Risk(3, 0), "1D", "1S",
       "code 20 | tp9-37 hcp7-37 S5-13 Shon1-5 shows S"},
  });
}

TEST(OvercallInterpretation, CueBidsAndTwoSuitedCalls) {
  Check({
      // The strong cue bid on nine playing tricks, or on 22 total points (read from the tricks alone
      // before).
      {"strong cue bid", Plain(), "1H", "2H", "code 9 GF | tp18-37 pt18-26 | tp22-37"},
      {"Michaels beats La Majeure", Lm({kMichaels}), "1H", "2H",
       "code 75 desc 45 F | tp5-37 hcp3-10 D5-13 S5-13 shows D shows S | tp5-37 hcp3-10 C5-13 S5-13 shows C shows S | "
       "hcp16-37 D5-13 S5-13 shows D shows S | hcp16-37 C5-13 S5-13 shows C shows S"},
      {"La Majeure 2C over 1C is natural", Lm(), "1C", "2C", "code 20 | tp13-37 C5-13 shows C"},
      {"La Majeure 2D over 1D: the majors", Lm(), "1D", "2D", "code 80 desc 105 A | tp12-37 H5-13 S5-13"},
      {"Ghestem 2C over 1C is natural", With({kGhestem}), "1C", "2C", "code 20 | tp13-37 C5-13 shows C"},
      {"Jack Ghestem 2C over 1C: spades and diamonds", With({kJackGhestem}), "1C", "2C",
       "code 74 desc 96 A | hcp8-37 D5-13 Dhcp3-10 Dhon2-5 S5-13 shows D shows S"},
      {"Ghestem 2D over 1D, broad", With({kGhestem}), "1D", "2D", "code 74 desc 96 A | hcp5-11 C5-13 S5-13"},
      {"Ghestem 2D over 1D, exact La Majeure", Lm({kGhestem}).Exact(), "1D", "2D",
       "code 74 desc 96 A | hcp8-16 C5-13 Chcp3-10 Chon2-5 S5-13 shows C shows S"},
      {"Ghestem 2S over 1S, broad", With({kGhestem}), "1S", "2S",
       "code 74 desc 96 A | hcp5-11 C5-13 H5-13 shows C shows H"},
      {"Ghestem 2D over 1C: the majors", With({kGhestem}), "1C", "2D",
       "code 74 desc 96 | hcp7-14 H5-13 Hhcp2-10 Hhon1-5 S5-13 shows H shows S"},
      // The jump overcall is the strong one-suiter below the cue bid: 7 to 8.5 playing tricks at
      // any total points, or more below 18 total points.
      {"Jack Ghestem 2D over 1C is a jump overcall", With({kJackGhestem}), "1C", "2D",
       "code 21 desc 62 | pt14-17 D6-13 shows D | tp0-17 pt18-26 D6-13 shows D"},
      {"Michaels over 1H, exact without weak-or-strong", With({kMichaels, kNoWeakOrStrong}).Exact(), "1H", "2H",
       "code 75 desc 45 F | hcp7-14 D5-13 Dhcp2-10 S5-13 Shcp2-10 shows D shows S | hcp7-14 C5-13 Chcp2-10 S5-13 "
       "Shcp2-10 shows C shows S"},
      {"Michaels over 1D, wide", With({kMichaels}), "1D", "2D",
       "code 75 desc 45 F | tp5-37 hcp3-10 H5-13 S5-13 shows H shows S | hcp16-37 H5-13 S5-13 shows H shows S"},
      {"Ghestem 2NT beats the unusual 2NT", With({kGhestem, kUnusual}), "1S", "2NT",
       "code 74 desc 96 | hcp5-11 C5-13 D5-13 shows C shows D"},
      {"unusual 2NT over 1D", With({kUnusual}), "1D", "2NT",
       "code 22 desc 44 F | tp5-37 hcp3-10 C5-13 H5-13 shows C shows H | hcp16-37 C5-13 H5-13 shows C shows H"},
      {"Ghestem 3C over 1H", With({kGhestem}).Exact(), "1H", "3C",
       "code 74 desc 96 | hcp7-14 D5-13 Dhcp2-10 Dhon1-5 S5-13 shows D shows S"},
      {"Ghestem 3C over 1C as the tree bids it", With({kGhestem}), "1C", "3C",
       "code 74 desc 96 | hcp5-11 D5-13 S5-13 shows D shows S"},
      {"Jack Ghestem 3D over 1D: the majors", With({kJackGhestem}), "1D", "3D",
       "code 74 desc 96 | hcp8-37 H5-13 Hhcp3-10 Hhon2-5 S5-13 shows H shows S"},
  });
}

TEST(OvercallInterpretation, JumpOvercallsAndNotrump) {
  Check({
      {"4NT", Plain(), "1H", "4NT", "code 14 desc 27 | tp31-37"},
      {"3NT has no description", Plain(), "1H", "3NT", "code 0"},
      {"strong jump overcall", Plain(), "1D", "2H",
       "code 21 desc 62 | pt14-17 H6-13 shows H | tp0-17 pt18-26 H6-13 shows H"},
      {"weak jump, broad, riskiness 1, unfavourable", With({kWjo}).Vul(false, true).Risk(0, 1), "1D", "2S",
       "code 21 desc 61 | tp7-37 hcp4-10 S6-6 Shcp3-10 Shon3-5 shows S | tp7-37 hcp4-10 S6-6 Shcp4-10 Shon2-5 shows S "
       "| tp7-37 hcp4-10 S7-7 Shcp1-4 Shon1-1 shows S | tp7-37 hcp4-10 S7-7 Shcp1-2 Shon2-2 shows S"},
      {"weak 3C over 1H, broad, riskiness 0", With({kWjo}), "1H", "3C",
       "code 21 desc 61 | tp7-37 hcp4-10 C6-6 Chcp3-10 Chon2-5 shows C | tp7-37 hcp4-10 C7-8 Chcp3-10 Chon2-5 shows C"},
      {"weak 3S over 1H, broad, riskiness 0", With({kWjo}), "1H", "3S",
       "code 21 desc 61 | tp7-37 hcp4-10 S7-8 Shcp3-10 Shon2-5 shows S"},
      {"weak 3S over 1C, exact", With({kWjo}).Exact(), "1C", "3S",
       "code 21 desc 61 | tp5-12 hcp4-11 S6-6 Shcp5-10 Shon2-5 shows S | tp5-12 hcp4-11 S7-7 Shcp3-10 Shon2-5 shows S "
       "| tp5-12 hcp4-11 S8-8 Shcp0-5 Shon0-3 shows S"},
      {"weak 4H over 1C, exact", With({kWjo}).Exact(), "1C", "4H",
       "code 21 desc 61 | tp7-18 hcp5-37 H7-7 Hhcp5-10 Hhon2-5 | tp6-18 hcp4-37 H8-13 Hhcp2-10 Hhon2-5"},
      {"weak 4D over 1C, exact", With({kWjo}).Exact(), "1C", "4D",
       "code 21 desc 61 | tp7-13 hcp5-37 D7-7 Dhcp5-10 Dhon2-5 | tp6-13 hcp4-37 D8-13 Dhcp2-10 Dhon2-5"},
      {"broad two-level jump, riskiness outside the table", With({kWjo}).Risk(0, 5), "1C", "2S",
       "code 21 desc 61 | tp7-37 hcp4-10 S6-6 shows S"},
      {"exact two-level jump, riskiness -2", With({kWjo}).Exact().Risk(0, -2), "1C", "2S",
       "code 21 desc 61 | tp6-12 hcp5-11 S6-6 Shcp5-10 Shon2-5 shows S | tp6-12 hcp5-11 S7-7 Shcp0-6 Shon0-3 shows S"},
  });
}

TEST(OvercallInterpretation, CallsOverOneNotrump) {
  Check({
      {"Brozel 3NT", With({{DEFENSE_TO_1NT, BROZEL}}), "1NT", "3NT", "code 92 desc 119 A | any"},
      {"Robinson 3NT", With({{DEFENSE_TO_1NT, ROBINSON}}), "1NT", "3NT", "code 0 | any"},
      {"Cappelletti double against 15-17", With({{DEFENSE_TO_1NT, CAPPELLETTI}, k15to17}), "1NT", "X",
       "code 24 desc 8 | hcp15-37"},
      {"Cappelletti double against 12-14", With({{DEFENSE_TO_1NT, CAPPELLETTI}, k12to14}), "1NT", "X",
       "code 24 desc 8 | hcp14-37"},
      {"Multi-Landy double against 15-17", With({{DEFENSE_TO_1NT, MULTI_LANDY}, k15to17}), "1NT", "X",
       "code 24 desc 8 | hcp16-37"},
      {"Cappelletti 2C against 12-14", With({{DEFENSE_TO_1NT, CAPPELLETTI}, k12to14}), "1NT", "2C",
       "code 35 desc 46 A | tp12-37"},
      {"Cappelletti 2C against 15-17", With({{DEFENSE_TO_1NT, CAPPELLETTI}, k15to17}), "1NT", "2C",
       "code 35 desc 46 A | tp13-37"},
      {"Meckwell 2H", With({{DEFENSE_TO_1NT, MECKWELL}}), "1NT", "2H",
       "code 0 | tp11-37 hcp9-37 C0-5 D0-5 H6-13 Hhon2-5 S0-4 shows H | tp11-37 hcp9-37 C0-4 D0-4 H5-5 Hhcp3-10 "
       "Hhon3-5 S0-3 shows H"},
      {"Meckwell 4S", With({{DEFENSE_TO_1NT, MECKWELL}}), "1NT", "4S",
       "code 0 | tp11-37 hcp9-37 S7-13 Shcp3-10 Shon3-5 shows S"},
      {"Meckwell 5C", With({{DEFENSE_TO_1NT, MECKWELL}}), "1NT", "5C",
       "code 0 | tp14-37 hcp9-37 C8-13 Chcp3-10 Chon3-5 shows C"},
      {"Hello 3D is natural", With({{DEFENSE_TO_1NT, HELLO}}), "1NT", "3D", "code 0 | pt14-26 D5-13 shows D"},
      {"Landy 2C", With({{DEFENSE_TO_1NT, LANDY}}), "1NT", "2C",
       "code 76 desc 99 A | tp13-37 H4-13 S4-13 shows H shows S"},
      {"Landy 2S is natural", With({{DEFENSE_TO_1NT, LANDY}}), "1NT", "2S", "code 0 | pt12-26 S5-13 shows S"},
      {"Multi-Landy 2H vulnerable", With({{DEFENSE_TO_1NT, MULTI_LANDY}}).Vul(false, true), "1NT", "2H",
       "code 35 desc 254 A | tp11-37 hcp9-37 C4-13 H5-13 shows C shows H | tp11-37 hcp9-37 D4-13 H5-13 shows D shows "
       "H"},
      {"DONT 2D", With({{DEFENSE_TO_1NT, DONT}}), "1NT", "2D",
       "code 84 desc 110 A | tp10-37 hcp8-37 D4-4 S5-5 shows D shows S | tp10-37 hcp8-37 D4-4 H5-5 shows D shows H | "
       "tp10-37 hcp8-37 D5-13 S4-13 shows D shows S | tp10-37 hcp8-37 D5-13 H4-13 shows D shows H"},
      {"Brozel 2C", With({{DEFENSE_TO_1NT, BROZEL}}), "1NT", "2C",
       "code 92 desc 119 A | tp9-37 hcp6-37 pt6-26 C5-13 H5-13"},
      {"Robinson double", With({{DEFENSE_TO_1NT, ROBINSON}}), "1NT", "X",
       "code 174 desc 223 A | tp10-37 hcp8-37 D5-13 S4-4 shows D shows S | tp10-37 hcp8-37 C5-13 H4-4 shows C shows H "
       "| tp10-37 hcp8-37 C5-13 S4-4 shows C shows S | tp10-37 hcp8-37 D5-13 H4-4 shows D shows H"},
      {"Astro 2C", With({{DEFENSE_TO_1NT, ASTRO}}), "1NT", "2C",
       "code 87 desc 113 A | tp8-37 hcp6-37 pt6-26 H4-13 shows H"},
      {"Hello 2D", With({{DEFENSE_TO_1NT, HELLO}}), "1NT", "2D", "code 138 desc 167 A | tp12-37 H5-13 shows H"},
  });
}

TEST(OvercallInterpretation, CallsOverHigherOpenings) {
  const CaseSetup weak = With({kWeakTwos});
  Check({
      {"Leaping Michaels 4D over a weak 2H", With({kWeakTwos, {LEAPING_MICHAELS, IS_ON}}), "2H", "4D",
       "code 202 desc 237 A | tp17-37 D5-13 Dhcp5-10 S5-5 Shcp5-10 shows D shows S | tp17-37 D5-13 Dhon3-5 S5-5 "
       "Shcp5-10 shows D shows S | tp17-37 D5-13 Dhon3-5 S5-5 Shon3-5 shows D shows S | tp17-37 D5-13 Dhcp5-10 S5-5 "
       "Shon3-5 shows D shows S"},
      {"Leaping Michaels cue bid", With({kWeakTwos, {LEAPING_MICHAELS, IS_ON}}), "2S", "3S",
       "code 202 desc 237 A | tp15-37 pt15-26 C6-13 Chcp8-10 D0-5 Sstop0-1 | tp15-37 pt15-26 C0-5 D6-13 Dhcp8-10 "
       "Sstop0-1"},
      {"game-forcing cue bid of a weak 2S", weak, "2S", "3S", "code 9 desc 6 GF | tp20-37 pt18-26"},
      {"3C over a weak 2H, riskiness -2", CaseSetup(weak).Risk(-2, 0), "2H", "3C",
       "code 20 | tp16-37 hcp14-37 C5-13 shows C"},
      {"5NT over a weak 2H", weak, "2H", "5NT", "code 0"},
      {"2NT over a weak 2H", weak, "2H", "2NT", "code 8 | tp16-19 hcp16-19 C2-5 D2-5 H2-5 Hstop2-3 S2-4 shows NT"},
      {"3D over Flannery", With({{ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION}}), "2D", "3D",
       "code 132 desc 160 | tp5-10 hcp3-37 D6-13 shows D"},
      {"2H over Flannery", With({{ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION}}), "2D", "2H",
       "code 132 desc 160 F | tp13-37 hcp11-37 C4-13 D4-13 S4-13 shows C shows D shows S"},
      {"double of a strong 2C", Plain(), "2C", "X", "code 24 desc 5 | hcp15-37 D4-13 H4-13 S4-13"},
      {"2NT over 2C, natural", Plain(), "2C", "2NT", "code 20 | tp15-37 shows NT"},
      {"2NT over 2C, unusual", With({kUnusual}), "2C", "2NT", "code 0 desc 44 | pt10-26 D5-13 H5-13 shows NT"},
      {"double of 2NT", Plain(), "2NT", "X", "code 25 desc 8 | pt12-26"},
      {"double of 3H, take-out limit 3S", Plain(), "3H", "X", "code 24 desc 5 | tp15-37 C3-5 D3-5 H0-2 S4-5"},
      {"double of 3H, take-out limit 2S", With({{TAKEOUT_DOUBLES_LEVEL, TAKEOUT_DOUBLE_LIMIT_2S}}), "3H", "X",
       "code 25 desc 8 | hcp14-37 H4-13 Hhcp4-10 Hhon2-5"},
      {"3H over 3D", Plain(), "3D", "3H", "code 2 | tp15-37 hcp13-37 H5-13 shows H"},
      {"Michaels 4D over 3D", With({kMichaels}), "3D", "4D", "code 75 desc 45 F | tp13-37 hcp10-37 H5-13 S5-13"},
      {"5H over 4S, vulnerable", Plain().Vul(false, true), "4S", "5H", "code 20 | pt18-19 H5-13 shows H"},
      {"5H over 4S, not vulnerable", Plain(), "4S", "5H", "code 20 | pt16-17 H5-13 shows H"},
      {"double of 4S above the limit", Plain(), "4S", "X", "code 25 desc 8 | hcp13-37 S4-13 Shon2-5"},
      {"double of 4NT above the limit", With({{TAKEOUT_DOUBLES_LEVEL, TAKEOUT_DOUBLE_LIMIT_2S}}), "4NT", "X",
       "code 25 desc 8 | hcp15-37"},
      {"double of 4NT at the limit", With({{TAKEOUT_DOUBLES_LEVEL, TAKEOUT_DOUBLE_LIMIT_5D}}), "4NT", "X",
       "code 24 desc 5 | hcp14-37 C3-13 D3-13 H3-13 S3-13"},
  });
}

TEST(OvercallInterpretation, PassDeniesTheCallsItDidNotMake) {
  // 1D: one-level overcalls in hearts and spades, none in clubs; the two-level entries for clubs
  // only; the weak-jump entries only with weak jump overcalls; the balanced entry last.
  const CEngineCallInfo r = InterpretOvercall(Plain(), "1D", "P");
  const std::vector<CMeaning>& denied = r.mSecondList();
  // The one-level suits are denied from the strength the overcall test asks at riskiness 0:
  // 13 HCP on any five cards, 10 with five of the suit's points and two honours. Two or three
  // cards in the opener's suit deny the double from the HCP the double's test counts (two entries
  // more than the one total-point entry each held before).
  // The strength test counts HCP less a singleton honour other than the ace, so each HCP entry
  // on suit quality is two: no singleton (two cards or more in every other suit) from the HCP
  // asked, and any shape from 3 HCP more. The two-level entries ask 12 HCP less the riskiness on
  // five cards, 11 on six (13 at least on five cards with five of the suit's points).
  ASSERT_EQ(denied.size(), 26u);
  EXPECT_EQ(DescribedMeaning(denied[2]), "hcp15-37 C3-4 D2-2 H3-4 S3-4");
  EXPECT_EQ(DescribedMeaning(denied[5]), "hcp16-37 C3-5 D3-3 H3-5 S3-5");
  EXPECT_EQ(DescribedMeaning(denied[6]), "hcp13-37 H5-13");
  EXPECT_EQ(DescribedMeaning(denied[7]), "hcp10-37 C2-13 D2-13 H5-13 Hhcp5-10 Hhon2-5 S2-13");
  EXPECT_EQ(DescribedMeaning(denied[8]), "hcp13-37 H5-13 Hhcp5-10 Hhon2-5");
  EXPECT_EQ(DescribedMeaning(denied[11]), "hcp13-37 S5-13");
  EXPECT_EQ(DescribedMeaning(denied[19]), "hcp13-37 C5-13 Chcp5-10 D2-13 H2-13 S2-13");
  EXPECT_EQ(DescribedMeaning(denied[21]), "hcp12-37 C5-5 Chcp6-10 Chon3-5 D2-13 H2-13 S2-13");
  EXPECT_EQ(DescribedMeaning(denied.back()), "hcp15-37 C2-4 D2-5 Dstop2-3 H2-4 S2-4");
  EXPECT_EQ(InterpretOvercall(With({{WEAK_JUMP_OVERCALLS, IS_ON}}), "1D", "P").mSecondList().size(), 32u);
  // 1NT with Landy: both majors, six hearts, six spades and six diamonds; six clubs are not.
  const CEngineCallInfo landy = InterpretOvercall(With({{DEFENSE_TO_1NT, LANDY}}), "1NT", "P");
  ASSERT_EQ(landy.mSecondList().size(), 4u);
  EXPECT_EQ(DescribedMeaning(landy.mSecondList()[3]), "tp14-37 hcp11-37 D6-13 Dhcp3-10 Dhon2-5");
  // With no defence both six-card minors are denied.
  EXPECT_EQ(InterpretOvercall(Plain(), "1NT", "P").mSecondList().size(), 4u);
}

// Pass denies only the overcalls and doubles the tree's strength tests make: a short opener's
// suit below the double's count and a good five-card suit below the overcall's pass.
TEST(OvercallInterpretation, PassAdmitsTheHandsTheTreePasses) {
  struct Case {
    const char* what;
    const char* auction;
    const char* hand;
  };
  const Case cases[] = {
      {"singleton heart, 3-4-5 outside, 12 HCP", "1H", "AQ7.5.J964.K9764"},
      {"4-4-4 outside a singleton king, 12 HCP", "1D", "QJ54.A932.K.Q432"},
      {"A-K-J-10 fifth and nothing else, 9 HCP", "1D", "AKJT6.73.976.J65"},
  };
  for (const Case& c : cases) {
    CChartBench bench;
    bench.Auction(c.auction);
    const chart_bench::sChartReport r = bench.Run("Overcall", c.hand);
    EXPECT_EQ(r.mCallText(), "P") << c.what;
    EXPECT_EQ(r.misfit, "") << c.what;
  }
}

TEST(OvercallInterpretation, AppliesOnlyRightAfterTheOpening) {
  const auto applies = [](const char* auction) {
    CChartBench bench;
    bench.Auction(auction);
    return bench.Applies("Overcall", "432.432.5432.432");
  };
  EXPECT_TRUE(applies("1H"));
  EXPECT_TRUE(applies("P P 1H"));
  EXPECT_FALSE(applies("1H P"));
  EXPECT_FALSE(applies("P P P"));
  EXPECT_FALSE(applies(""));
}

}  // namespace
