// What Convresp reads a call as, by the engine code of partner's last call: the record's marks
// and every alternative it can show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/bench/ChartRecords.h"
#include "tests/flowcharts/conventions/ConvrespTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using convresp_test::Setup;

namespace {

#define NT1 "1NT{NT,HCP15-17,TP15-17,c1} P "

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

#undef NT1

}  // namespace
