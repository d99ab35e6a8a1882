// What Convresp reads a call as, by the engine code of partner's last call: the record's marks
// and every alternative it can show.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "bidding/ChartRun.h"
#include "tests/flowcharts/bench/ChartRecords.h"
#include "tests/flowcharts/conventions/ConvrespTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using convresp_test::Setup;

namespace {

#define NT1 "1NT{NT,HCP15-17,TP15-17,c1} P "
#define NT1b "1NT{NT,HCP15-17,TP15-17,c1} X "

const convresp_test::TConventions kRkc = {{BLACKWOOD_TYPE, RKC_BLACKWOOD}};
const convresp_test::TConventions k1430 = {{BLACKWOOD_TYPE, RKC1430_BLACKWOOD}};
const convresp_test::TConventions kDopi = {{DOPI_CONVENTION, IS_ON}};
const convresp_test::TConventions kSpecific = {{KING_ASK, SPECIFIC_KING_ASK}};
const convresp_test::TConventions kSuper = {{JACOBY_SUPER_ACCEPTS, IS_ON}};
const convresp_test::TConventions kTexas = {{TEXAS_TRANSFERS, IS_ON}};

struct MeaningCase {
  const char* what;
  Setup setup;
  const char* call;
  const char* marks;
  const char* alternatives;
};

void ExpectMeanings(const std::vector<MeaningCase>& cases) {
  InstallBiddingEngine();
  for (const MeaningCase& k : cases) {
    auto b = convresp_test::Bench(k.setup);
    const CEngineCallInfo r = b->InterpretWith("Convresp", chart_bench::CallOf(k.call));
    EXPECT_EQ(chart_bench::Marks(r), k.marks) << k.what;
    EXPECT_EQ(convresp_test::Alternatives(r), k.alternatives) << k.what;
  }
}

TEST(ConvrespInterpretation, AnswersToBlackwoodKeycardAndKingAsks) {
  ExpectMeanings({
      {"Roman key-card 5C with 12 points shown: three", {"1H{H5,TP12-21,c1} P 4NT{c14,kH} P", kRkc}, "5C", "code 15, label 20", "keycards3-3"},
      {"Roman key-card 5C with 10 points shown: none", {"1H{H5,TP10-21,c1} P 4NT{c14,kH} P", kRkc}, "5C", "code 15, label 20", "keycards0-0"},
      {"1430 5H without a keycard suit: two, no queen", {"1H{H5,TP12-21,c1} P 4NT{c14} P", k1430}, "5H", "code 15, label 172", "keycards2-2 trumpQ-"},
      {"1430 5S: two with the queen", {"1H{H5,TP12-21,c1} P 4NT{c14,kH} P", k1430}, "5S", "code 15, label 172", "keycards2-2 trumpQ+"},
      {"a double of RHO's 5D without DOPI reads as 5D", {"1H{H5,TP12-21,c1} P 4NT{c14,kH} 5D", kRkc}, "X", "code 15, label 20", "keycards1-1"},
      {"DOPI over 5C: pass one ace", {"1H{H5,TP12-21,c1} P 4NT{c14} 5C", kDopi}, "P", "code 0, label 155", "aces1-1"},
      {"DOPI over 5C: double none", {"1H{H5,TP12-21,c1} P 4NT{c14} 5C", kDopi}, "X", "code 0, label 155", "aces0-0"},
      {"DOPI over 5C: 5D two", {"1H{H5,TP12-21,c1} P 4NT{c14} 5C", kDopi}, "5D", "code 0, label 155", "aces2-2"},
      {"DOPI over 5C: 5H three", {"1H{H5,TP12-21,c1} P 4NT{c14} 5C", kDopi}, "5H", "code 0, label 155", "aces3-3"},
      {"DOPI over 5C: 5S four", {"1H{H5,TP12-21,c1} P 4NT{c14} 5C", kDopi}, "5S", "code 0, label 155", "aces4-4"},
      {"DOPI over 5S: 5NT two", {"1H{H5,TP12-21,c1} P 4NT{c14} 5S", kDopi}, "5NT", "code 0, label 155", "aces2-2"},
      {"DOPI over 5S: 6C three", {"1H{H5,TP12-21,c1} P 4NT{c14} 5S", kDopi}, "6C", "code 0, label 155", "aces3-3"},
      {"DOPI over 5S: 6D four", {"1H{H5,TP12-21,c1} P 4NT{c14} 5S", kDopi}, "6D", "code 0, label 155", "aces4-4"},
      {"DOPI with key-cards: the first step two", {"1H{H5,TP12-21,c1} P 4NT{c14,kH} 5C", {{BLACKWOOD_TYPE, RKC_BLACKWOOD}, {DOPI_CONVENTION, IS_ON}}}, "5D", "code 0, label 155", "keycards2-2"},
      {"plain Blackwood 5C with 16 points shown: four", {"1H{H5,TP16-21,c1} P 4NT{c14} P"}, "5C", "code 15, label 21", "aces4-4"},
      {"plain Blackwood 5H: two", {"1H{H5,TP12-21,c1} P 4NT{c14} P"}, "5H", "code 15, label 21", "aces2-2"},
      {"specific king: 6D the king there, not of clubs", {"1H{H5,TP12-21,c1} P 4NT{c14,kH} P 5D P 5NT{c149,kH} P", kSpecific}, "6D", "code 150, label 183", "Cking- Dking+"},
      {"specific king: the trump suit denies the kings below", {"1H{H5,TP12-21,c1} P 4NT{c14,kH} P 5D P 5NT{c149,kH} P", kSpecific}, "6H", "code 5, label 183", "shows H Cking- Dking-"},
      {"specific king: 6NT three kings", {"1H{H5,TP12-21,c1} P 4NT{c14,kH} P 5D P 5NT{c149,kH} P", kSpecific}, "6NT", "code 150, label 183", "kings3-3"},
      {"kings after key-card: two readings", {"1S{S5,TP12-21,c1} P 4NT{c14,kS} P 5D P 5NT{c149,kS} P", kRkc}, "6H", "code 15, label 22", "kings2-2 Sking- | kings3-3 Sking+"},
      {"plain kings 6C with 12 points: four", {"1S{S5,TP12-21,c1} P 4NT{c14} P 5D P 5NT{c149} P"}, "6C", "code 15, label 22", "kings4-4"},
  });
}

TEST(ConvrespInterpretation, AnswersToGerber) {
  ExpectMeanings({
      {"4H one ace", {NT1 "4C{c16} P"}, "4H", "code 17, label 23", "aces1-1"},
      {"4D with 15 points shown: none", {NT1 "4C{c16} P"}, "4D", "code 17, label 23", "aces0-0"},
      {"5NT three kings", {NT1 "4C{c16} P 4S P 5C{c16} P"}, "5NT", "code 17, label 24", "kings3-3"},
      {"5C is no answer", {NT1 "4C{c16} P"}, "5C", "code 17", "any"},
  });
}

TEST(ConvrespInterpretation, TheGrandSlamForceAndTheVoluntaryBid) {
  ExpectMeanings({
      {"7H: two of the top three", {"1H{H5,c1} P 5NT{c18,kH} P"}, "7H", "code 19, label 69, alert", "trump23+"},
      {"6C: one of the top two", {"1H{H5,c1} P 5NT{c18,kH} P"}, "6C", "code 19, label 69, alert", "trump23- trump12+"},
      {"6D: the queen", {"1H{H5,c1} P 5NT{c18,kH} P"}, "6D", "code 19, label 70, alert", "trump23- trump12- trumpQ+"},
      {"6H: none", {"1H{H5,c1} P 5NT{c18,kH} P"}, "6H", "code 19, label 71, alert", "trump23- trump12- trumpQ-"},
      {"the asker's next call says nothing", {"1H{H5,c1} P 5NT{c18,kH} P 6C{c19} P"}, "7H", "code 0", "any"},
      {"voluntary 5H asking in spades: 5S shows the control and denies the others",
       {"1H{H5,c1} 1S{S5} 5H{c65,kH} P"}, "5S", "code 52, label 66", "Cfrc- Dfrc- Sfrc+"},
      {"voluntary 5H asking in spades: 6H the second-round control", {"1H{H5,c1} 1S{S5} 5H{c65,kH} P"}, "6H", "code 0", "Sfrc- Ssrc+"},
      {"voluntary 5H asking in spades: 5NT the king and no shortness", {"1H{H5,c1} 1S{S5} 5H{c65,kH} P"}, "5NT", "code 66, label 66", "C2-13 D2-13 H2-13 S2-13 Sfrc- Ssrc+"},
      {"voluntary 5H asking in spades: pass denies both", {"1H{H5,c1} 1S{S5} 5H{c65,kH} P"}, "P", "code 0", "Sfrc- Ssrc-"},
  });
}

TEST(ConvrespInterpretation, AnswersToXyzAndStayman) {
  const convresp_test::TConventions puppet = {{RESPONSE_OF_2C_TO_1NT, PUPPET_STAYMAN_OVER_1NT}};
  const convresp_test::TConventions extended = {{RESPONSE_OF_2C_TO_1NT, EXTENDED_STAYMAN}};
  ExpectMeanings({
      {"XYZ 2C, 2D after a heart response", {"1C{C3,c1} P 1H{H4} P 1S{S4} P 2C{c241} P"}, "2D", "code 245, label 282, alert", "H0-2"},
      {"XYZ 2C, 2H", {"1C{C3,c1} P 1H{H4} P 1S{S4} P 2C{c241} P"}, "2H", "code 246, label 283", "H3-13"},
      {"XYZ 2C, 2D after a diamond response", {"1C{C3,c1} P 1D{D4} P 1S{S4} P 2C{c241} P"}, "2D", "code 244, label 281, alert", "any"},
      {"XYZ 2D after 1C-1D-1H: 2H three spades", {"1C{C3,c1} P 1D{D4} P 1H{H4} P 2D{c242} P"}, "2H", "code 247, label 284", "S3-3"},
      {"XYZ 2D after 1D-1S-1NT: 2S the raise", {"1D{D3,c1} P 1S{S4} P 1NT P 2D{c242} P"}, "2S", "code 0", "S3-13"},
      {"XYZ 2D after 1D-1S-1NT: 2H", {"1D{D3,c1} P 1S{S4} P 1NT P 2D{c242} P"}, "2H", "code 0", "H3-13 S0-2"},
      {"Puppet Stayman 2D: three readings", {NT1 "2C{c12} P", puppet}, "2D", "code 183, label 154, alert", "H4-4 S0-3 | H0-3 S4-4 | H4-4 S4-4"},
      {"extended Stayman doubled: the plain answers", {NT1 "2C{c12} X", extended}, "2H", "code 13, label 19", "H4-13 shows H"},
      {"extended Stayman: 3C shows a maximum without a major", {NT1 "2C{c12} P", extended}, "3C", "code 90, label 116, alert", "tp17-37 hcp16-37 H0-3 S0-3 shows NT"},
      {"Stayman overcalled 2D: pass denies both majors", {NT1 "2C{c12} 2D"}, "P", "code 13, label 19", "H0-3 S0-3"},
      {"Stayman: 2D denies both majors", {NT1 "2C{c12} P"}, "2D", "code 13, label 19", "H0-3 S0-3"},
      {"Forum D after my 1NT overcall: 4H", {"1S{S5,c1} 1NT{NT,HCP15-18,TP15-18} P 2C{c12} P", {}, FORUM_D, WEST}, "4H", "code 13, label 19", "tp17-37 hcp16-37 H4-13 shows H"},
      {"Forum D after my 1NT overcall: 3NT", {"1S{S5,c1} 1NT{NT,HCP15-18,TP15-18} P 2C{c12} P", {}, FORUM_D, WEST}, "3NT", "code 8, label 19", "tp17-37 hcp16-37 H0-3 shows NT"},
  });
}

TEST(ConvrespInterpretation, TransfersAndTheRebidsAfterThem) {
  ExpectMeanings({
      {"the doubled transfer passed: a doubleton", {NT1 "2D{c32,H5} X"}, "P", "code 33", "H0-2"},
      {"the completion with super-accepts: two readings", {NT1 "2D{c32,H5} P", kSuper}, "2H", "code 33", "H0-3 | tp0-16 H4-13"},
      {"the completion without them", {NT1 "2D{c32,H5} P"}, "2H", "code 33, label 25", "any"},
      {"the jump without super-accepts", {NT1 "2D{c32,H5} P"}, "3H", "code 33, label 104", "tp17-37 H4-13"},
      {"3C super-accept: three readings of the club doubleton", {NT1 "2D{c32,H5} P", kSuper}, "3C", "code 33, label 104, alert",
       "tp17-37 hcp17-37 C0-2 Chcp0-1 H4-13 shows H | tp17-37 hcp17-37 C0-2 Chcp3-3 H4-13 shows H Cking+ | "
       "tp17-37 hcp17-37 C0-2 Chcp4-4 H4-13 shows H Cace+"},
      {"3H super-accept: the doubleton is in diamonds", {NT1 "2D{c32,H5} P", kSuper}, "3H", "code 33, label 104, alert",
       "tp17-37 hcp17-37 D0-2 Dhcp0-1 H4-13 shows H | tp17-37 hcp17-37 D0-2 Dhcp3-3 H4-13 shows H Dking+ | "
       "tp17-37 hcp17-37 D0-2 Dhcp4-4 H4-13 shows H Dace+"},
      {"Texas: the completion", {NT1 "4D{c38,H6} P"}, "4H", "code 39, label 32", "any"},
      {"after Texas: pass", {NT1 "4D{c38,H6} P 4H{c39} P"}, "P", "code 40", "any"},
      {"after Texas: Blackwood", {NT1 "4D{c38,H6} P 4H{c39} P"}, "4NT", "code 14, label 27, GF", "any"},
      {"a Texas-family transfer after Smolen: nothing", {NT1 "4D{c61} P"}, "4H", "code 0", "any"},
      {"after the completion: 4H with Texas on shows slam interest", {NT1 "2D{c32} P 2H{c33} P", kTexas}, "4H", "code 34, label 26", "tp15-37 H6-13"},
      {"after the completion: 4H without Texas", {NT1 "2D{c32} P 2H{c33} P"}, "4H", "code 34", "tp8-37 H6-13"},
      {"after the completion: 2S", {NT1 "2D{c32} P 2H{c33} P"}, "2S", "code 34", "hcp8-37 S5-13"},
      {"after the completion: 3H invites with six", {NT1 "2D{c32} P 2H{c33} P"}, "3H", "code 34", "tp8-9 H6-13"},
      {"after the jump: pass", {NT1 "2D{c32} 2S 3H{c33} P"}, "P", "code 34", "tp0-8"},
      {"over 2NT: pass", {"2NT{NT,HCP20-21,TP20-21,c1} P 3D{c32} P 3H{c33} P"}, "P", "code 34", "hcp0-2"},
  });
}

TEST(ConvrespInterpretation, TheTwoNotrumpSuperAcceptHasSevenReadings) {
  InstallBiddingEngine();
  auto b = convresp_test::Bench({NT1 "2H{c32,S5} P", kSuper});
  const CEngineCallInfo r = b->InterpretWith("Convresp", chart_bench::CallOf("2NT"));
  ASSERT_EQ(r.mAlternatives().size(), 7u);
  EXPECT_EQ(chart_bench::DescribedMeaning(r.mAlternatives().front()), "tp17-37 hcp17-37 C3-3 D3-3 H3-3 S4-13 shows S");
  EXPECT_EQ(chart_bench::DescribedMeaning(r.mAlternatives()[2]),
            "tp17-37 hcp17-37 C2-2 Chcp2-10 S4-13 shows S");
  EXPECT_EQ(convresp_test::SlamFields(r.mAlternatives()[2]), "Cace- Cking-");
}

TEST(ConvrespInterpretation, FlanneryAndDrury) {
  ExpectMeanings({
      {"Flannery passed: six diamonds, short majors", {"2D{H5,S4,c41} P"}, "P", "code 42, label 33", "hcp0-13 D6-13 H0-1 S0-2"},
      {"Flannery 5NT asks for more than 6NT", {"2D{H5,S4,c41} P"}, "5NT", "code 42", "hcp24-37 H0-2 S0-3"},
      {"Flannery 6NT", {"2D{H5,S4,c41} P"}, "6NT", "code 42", "hcp22-37 H0-2 S0-3"},
      {"Flannery 4C transfers to hearts", {"2D{H5,S4,c41} P"}, "4C", "code 42, label 64, alert", "tp13-16 H3-13"},
      {"after 2NT, 3H: equal minors, minimum", {"2D{H5,S4,c41} P 2NT{c42} P"}, "3H", "code 43, label 38, alert", "tp13-14 hcp0-12 C2-2 D2-2"},
      {"after 4NT, 6NT accepts", {"2D{H5,S4,c41} P 4NT{c42} P"}, "6NT", "code 43", "tp15-37 hcp13-37"},
      {"after 4NT, pass declines", {"2D{H5,S4,c41} P 4NT{c42} P"}, "P", "code 43", "tp0-15 hcp0-12"},
      {"after the transfer, the completion", {"2D{H5,S4,c41} P 4C{c42} P"}, "4H", "code 43, label 35", "any"},
      {"Drury 2H over 1S: four hearts", {"P P 1S{S5,c1} P 2C{c44} P"}, "2H", "code 45, label 29", "tp14-37 H4-13 shows H"},
      {"Drury 2H over 1H: strength only", {"P P 1H{H5,c1} P 2C{c44} P"}, "2H", "code 45, label 29", "tp14-37"},
      {"Drury 2D: the weak answer", {"P P 1H{H5,c1} P 2C{c44} P"}, "2D", "code 45, label 28, alert", "tp0-13 hcp0-12"},
      {"Reverse Drury 2D: the strong answer", {"P P 1H{H5,c1} P 2C{c47} P"}, "2D", "code 48, label 30, alert", "tp14-37"},
      {"after Reverse Drury, partner's 2S after 1H passed", {"P P 1H{H5,c1} P 2C{c47} P 2S{c48} P"}, "P", "code 49", "H3-13 shows H"},
      {"after Drury, 3C after partner's 2D", {"P P 1H{H5,c1} P 2C{c44} P 2D{c45} P"}, "3C", "code 46", "tp11-37 hcp9-11 C6-13 H0-2 shows C"},
  });
}

TEST(ConvrespInterpretation, DruryOverRhosCallIsTheOpenersRebidChartsToRead) {
  InstallBiddingEngine();
  auto b = convresp_test::Bench({"P P 1S{S5,c1} P 2C{c44} X"});
  const CEngineCallInfo mine = b->InterpretWith("Convresp", chart_bench::CallOf("2S"));
  const CEngineCallInfo theirs = b->InterpretWith("OpenRbd", chart_bench::CallOf("2S"));
  EXPECT_EQ(chart_bench::Marks(mine), chart_bench::Marks(theirs));
  EXPECT_EQ(convresp_test::Alternatives(mine), convresp_test::Alternatives(theirs));
}

TEST(ConvrespInterpretation, SmolenAndMinorSuitStayman) {
  ExpectMeanings({
      {"Smolen answered 3NT: no spade fit", {NT1 "2C{c12} P 2D P 3H{c59} P"}, "3NT", "code 60, label 67", "S0-2 shows NT"},
      {"Smolen answered 4S", {NT1 "2C{c12} P 2D P 3H{c59} P"}, "4S", "code 3", "S3-13 shows S"},
      {"after 3NT, 4D transfers with six hearts", {NT1 "2C{c12} P 2D P 3S{c59} P 3NT{c60} P"}, "4D", "code 61", "H6-13 shows H"},
      {"minor-suit Stayman 3H forces to game", {NT1 "2S{c62} P"}, "3H", "code 63, label 68, GF", "hcp16-37 shows H"},
      {"minor-suit Stayman 3C: four clubs, minimum", {NT1 "2S{c62} P"}, "3C", "code 63, label 68", "tp0-16 C4-13 shows C"},
      {"after 2NT, 3C shows both minors", {NT1 "2S{c62} P 2NT{c63} P"}, "3C", "code 64, label 65", "C5-13 D5-13"},
      {"after both minors, pass prefers clubs", {NT1 "2S{c62} P 2NT{c63} P 3C{c64} P"}, "P", "code 4", "C3-13 shows C"},
      {"after 3D, 5D", {NT1 "2S{c62} P 3D{c63} P"}, "5D", "code 3", "tp13-37 shows D"},
  });
}

TEST(ConvrespInterpretation, AnUnlistedBidAfterMinorSuitStaymanIsTheSlamChartsToRead) {
  InstallBiddingEngine();
  auto b = convresp_test::Bench({NT1 "2S{c62} P 3C{c63} P"});
  const TCall call = chart_bench::CallOf("4H");
  EXPECT_EQ(chart_bench::Described(b->InterpretWith("Convresp", call)),
            chart_bench::Described(b->InterpretWith("Slam", call)));
}

TEST(ConvrespInterpretation, CheckbackNewMinorAndTheDefencesToOneNotrump) {
  const char* const nmf = "1C{C4,c1} P 1S{S4} P 1NT{NT,HCP12-14} P 2D{c89} P";
  ExpectMeanings({
      {"Checkback 2D", {"1D{D4,c1} P 1H{H4} P 1NT P 2C{c73} P"}, "2D", "code 0, label 98, F", "H0-2 S0-3"},
      {"Checkback: two of partner's major", {"1D{D4,c1} P 1H{H4} P 1NT P 2C{c73} P"}, "2H", "code 3, label 98", "H3-13 shows H"},
      {"new minor forcing: 3S, three spades and the top half", {nmf}, "3S", "code 3", "hcp13-37 S3-13 shows S"},
      {"new minor forcing: 2NT, the bottom half", {nmf}, "2NT", "code 0", "tp0-12 hcp0-12 H0-3 S0-2 shows NT"},
      {"Landy passed: six clubs", {"1NT{NT,c1} 2C{c76,H5,S5} P"}, "P", "code 0, label 102", "hcp0-20 C6-13 shows C"},
      {"Landy: 3C asks", {"1NT{NT,c1} 2C{c76,H5,S5,TP10} P"}, "3C", "code 77, label 100, alert", "tp12-37 H2-13 S2-13"},
      {"DONT double answered 2C", {"1NT{NT,c1} X{c84} P"}, "2C", "code 85, label 111, alert", "hcp0-13"},
      {"DONT 2H, 2NT asked, my 3C shows hearts", {"1NT{NT,c1} 2H{c84} P 2NT{c85} P"}, "3C", "code 86, label 112", "tp0-12 hcp0-10 H4-13 shows H"},
      {"Astro 2C answered 2H", {"1NT{NT,c1} 2C{c87} P"}, "2H", "code 3", "tp0-22 H7-13 shows H"},
      {"Brozel double passed for penalty", {"1NT{NT,c1} X{c92} P"}, "P", "code 0, label 8", "hcp10-37"},
      {"Brozel 2H, spade preference", {"1NT{NT,c1} 2H{c92} P"}, "2S", "code 4, label 17", "S2-13 shows S"},
      {"Mathe after partner's 1C: 4C is natural", {"1C{C4,c1} P 1S{S4} P 3NT{c95} P"}, "4C", "code 5", "C5-13 D2-13 H2-13 S2-13 shows C"},
      {"Mathe without the 1C opening: 4C is a splinter", {"1D{D4,c1} P 1S{S4} P 3NT{c95} P"}, "4C", "code 50, label 52, alert", "C0-1 S2-13"},
      {"Mathe passed: no meaning at all", {"1D{D4,c1} P 1S{S4} P 3NT{c95} P"}, "P", "code 0, no meaning", ""},
      {"Bergen ask 3NT: 4D a diamond singleton", {"1H{H5,c1} P 3D P 3NT{c103} P"}, "4D", "code 50, label 52, alert", "D0-1"},
  });
}

TEST(ConvrespInterpretation, RepliesToControlQueenAndKingAsks) {
  const char* const kingShown = "1S{S5,c1} P 3S{S4,kS} P 4NT{c14} P 5D P 5NT{c149} P 6D{c150,kS} P";
  ExpectMeanings({
      {"control ask in diamonds, three steps: the first-round control", {"1S{S5,c1} P 4D{c97} P"}, "4NT", "code 98, label 125, alert", "Dfrc+"},
      {"control ask in spades, three steps across the level", {"1H{H5,c1} P 4S{c97} P"}, "5D", "code 98, label 125, alert", "Sfrc+"},
      {"control ask in diamonds, four steps: no step", {"1S{S5,c1} P 4D{c97} P"}, "5C", "code 98, label 125, alert", "any"},
      {"control ask in hearts, RHO one step above, pass denies", {"1S{S5,c1} P 4H{c97} 4S"}, "P", "code 98, label 125, alert", "Hfrc- Hsrc-"},
      {"control ask, two steps: the second-round control", {"1S{S5,c1} P 4D{c97} P"}, "4S", "code 98, label 125, alert", "Dfrc- Dsrc+"},
      {"queen ask: five of the suit denies it", {"1H{H5,c1} P 5C{c104,kH} P"}, "5H", "code 5", "shows H trumpQ-"},
      {"queen ask: the next bid shows it", {"1H{H5,c1} P 5C{c104,kH} P"}, "5S", "code 15", "trumpQ+"},
      {"queen ask: 5NT sets nothing", {"1H{H5,c1} P 5C{c104,kH} P"}, "5NT", "code 0", "any"},
      {"after the king shown: a new suit asks again", {kingShown}, "6H", "code 159, label 194", "any"},
      {"after the king shown: the keycard suit", {kingShown}, "6S", "code 0", "any"},
  });
}

TEST(ConvrespInterpretation, TheReplyToTheFollowUpAskCountsOneMoreKing) {
  InstallBiddingEngine();
  struct Case {
    const char* call;
    const char* alternatives;
  };
  const Case cases[] = {{"6S", "kings0-1"}, {"7H", "kings2-4"}};
  for (const Case& k : cases) {
    auto b = convresp_test::Bench({"1S{S5,c1} P 4NT{c14,kS} P 5NT{c149,kS} P"});
    CEngineCallInfo shown = chart_bench::RecordOf("c150");
    CMeaning m = shown.mAlternatives().front();
    m.m_Kings = sRange(1, 1);
    shown.mSetMeaning(m);
    b->Given(chart_bench::CallOf("6D"), shown);
    chart_bench::GivenAuction(*b, "P 6H{c159} P");
    const CEngineCallInfo r = b->InterpretWith("Convresp", chart_bench::CallOf(k.call));
    EXPECT_EQ(convresp_test::Alternatives(r), k.alternatives) << k.call;
  }
}

TEST(ConvrespInterpretation, PuppetStaymanGamblingAndTheMinorSignOff) {
  ExpectMeanings({
      {"2NT-3C-3H: forcing, five hearts, no code", {"2NT{NT,HCP20-21,TP20-21,c1} P 3C{c124} P"}, "3H", "code 0, F, alert", "H5-13 shows H"},
      {"2NT-3C-3D", {"2NT{NT,HCP20-21,TP20-21,c1} P 3C{c124} P"}, "3D", "code 125, label 154, F, alert", "H0-4 S0-4"},
      {"2NT-3C-3D-3H shows four spades", {"2NT{NT,HCP20-21,TP20-21,c1} P 3C{c124} P 3D{c125} P"}, "3H", "code 0, F, alert", "H0-3 S4-4 shows S"},
      {"Puppet over 1NT: 2NT after 2D, both majors invitational", {NT1 "2C{c12} P 2D{c183} P"}, "2NT", "code 0", "tp0-8 hcp0-9 H4-13 S4-13 shows H shows S"},
      {"Puppet over 1NT: 3NT, three-three in the majors", {NT1 "2C{c12} P 2NT{c183} P"}, "3NT", "code 0", "hcp9-14 C0-5 D0-5 H3-3 S3-3 shows NT"},
      {"Gambling 3NT: 4D says nothing", {"3NT{c126} P"}, "4D", "code 0", "any"},
      {"Gambling 3NT: 4C pass or correct", {"3NT{c126} P"}, "4C", "code 127, label 156, alert", "tp0-13"},
      {"Gambling 3NT-4C: pass with clubs", {"3NT{c126} P 4C{c127} P"}, "P", "code 0", "C7-13"},
      {"Gambling 3NT-4C: the correction with diamonds", {"3NT{c126} P 4C{c127} P"}, "4D", "code 0", "D7-13"},
      {"Gambling 3NT-4NT-6NT", {"3NT{c126} P 4NT{c127} P"}, "6NT", "code 0", "pt16-26 shows NT"},
      {"the minor-suit sign-off: the cheapest clubs", {NT1 "2S{c123} P"}, "3C", "code 142, label 171, alert", "any"},
      {"pass or correct: partner passes with clubs", {NT1 "2S{c123} P 3C{c142} P"}, "P", "code 0", "C6-13 shows C"},
      {"pass or correct over RHO's bid: nothing", {NT1 "2S{c123} P 3C{c142} 3D"}, "P", "code 0", "any"},
  });
}

TEST(ConvrespInterpretation, MinorSuitTransfers) {
  const convresp_test::TConventions super = {{ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE}};
  const convresp_test::TConventions plain = {{ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE}};
  ExpectMeanings({
      {"the completion with super-acceptance played: at most four clubs", {NT1 "2S{c135} P", super}, "3C", "code 137, label 166", "C0-4"},
      {"the completion without it: no length", {NT1 "2S{c135} P", plain}, "3C", "code 137, label 166", "any"},
      {"the super-acceptance of clubs", {NT1 "2S{c135} P", super}, "2NT", "code 136, label 165, alert", "tp17-37 hcp16-37 C3-13"},
      {"after the completion: 3H a cue bid", {NT1 "2S{c135} P 3C{c137} P", plain}, "3H", "code 52, label 66, F", "tp16-37 Hsrc+"},
      {"after the completion: 4C invites", {NT1 "2S{c135} P 3C{c137} P", plain}, "4C", "code 0", "tp9-10"},
      {"after the completion: 5C", {NT1 "2S{c135} P 3C{c137} P", plain}, "5C", "code 0", "tp11-37 shows C"},
      {"after the super-acceptance: 3C signs off", {NT1 "2S{c135} P 2NT{c136} P", super}, "3C", "code 0", "tp0-9"},
      {"Forum D: 2NT-3D-4D invites", {NT1 "2NT{c135} P 3D{c137} P", plain, FORUM_D}, "4D", "code 0", "tp9-10 H0-2 S0-2 shows D"},
      {"Forum D: 2S-3C-4D shows diamonds, game forcing", {NT1 "2S{c135} P 3C{c137} P", plain, FORUM_D}, "4D", "code 2, GF", "tp10-37 D5-13 shows D"},
  });
}

TEST(ConvrespInterpretation, RunoutsAfterOurDoubledNotrump) {
  ExpectMeanings({
      {"two-suited 2C doubled: pass", {NT1b "2C{c176} X"}, "P", "code 0, label 17", "C4-13 D0-3 | C3-3 D0-2"},
      {"two-suited 2C, RHO passed: pass", {NT1b "2C{c176} P"}, "P", "code 0, label 17", "C3-13 D0-3 | C4-13 D0-4"},
      {"two-suited 2C: the preference for diamonds", {NT1b "2C{c176} P"}, "2D", "code 0, label 17", "C0-3 D3-13"},
      {"two-suited 2H doubled: 2S, both majors short", {NT1b "2H{c177} X"}, "2S", "code 0, label 17", "H0-3 S0-3"},
      {"two-suited 2C: 2D pass or correct", {NT1b "2C{c177} P"}, "2D", "code 179, label 214, alert", "C0-2 D3-13 H3-13 S3-13"},
      {"two-suited 2C doubled: 2D pass or correct", {NT1b "2C{c177} X"}, "2D", "code 179, label 214, alert", "C0-3 D3-13 H3-13 S3-13"},
      {"a runout that is no suit bid: no meaning", {NT1b "2NT{c176} P"}, "P", "code 0, no meaning", ""},
      {"the redouble for rescue: 2C relays", {NT1b "XX{c130} P"}, "2C", "code 131, label 159", "any"},
  });
}

#undef NT1
#undef NT1b

}  // namespace
