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

// The shared openings are macros because adjacent string literals are pasted together at compile
// time, so NT1 "4C{c16} P" becomes one auction; a const char* could not be joined that way. The
// trailing space keeps the pasted calls apart. It ends with the opponent's pass, so the text
// appended next starts with partner's call, and after that call and RHO's pass the 1NT opener is
// on turn.
#define NT1 "1NT{NT,HCP15-17,TP15-17,c1} P "
// Same shape as NT1 but with the 1NT doubled, so the call appended next is partner's runout or
// redouble under pressure. The braces after a call hold what its record says: lengths, point
// ranges and, after the letter c, the engine code that the chart looks up.
#define NT1b "1NT{NT,HCP15-17,TP15-17,c1} X "
// Our raise of partner's 1S and partner's game try; partner's 1NT doubled and redoubled after
// my forcing pass.
#define RAISED "1S{S5,TP12-21,c1} P 2S{S3,TP6-10,HCP6-10,c3} P 2NT{c154} "
// This is a complete auction, so it ends without the space the other openings have. Counting round
// the table from the 1NT bidder, the sixth call is the pass over the redouble, which puts the
// player who passed with code 171 on turn.
#define FORCED "1NT{NT,HCP10-12,TP10-12,c1} X P{c171} P XX P"
// The opponents' 1NT, partner's call over it.
#define NT1o "1NT{NT,HCP15-17,TP15-17,c1} "

// Each list holds slot and value pairs and goes second in a Setup, after the auction. A row that
// leaves it out runs on the bench's own settings, and the same auction is often tested both ways
// to show what the convention changes: over a 5C overcall, for instance, the DOPI rows need kDopi.
const convresp_test::TConventions kRkc = {{BLACKWOOD_TYPE, RKC_BLACKWOOD}};
const convresp_test::TConventions k1430 = {{BLACKWOOD_TYPE, RKC1430_BLACKWOOD}};
const convresp_test::TConventions kDopi = {{DOPI_CONVENTION, IS_ON}};
const convresp_test::TConventions kSpecific = {{KING_ASK, SPECIFIC_KING_ASK}};
const convresp_test::TConventions kSuper = {{JACOBY_SUPER_ACCEPTS, IS_ON}};
const convresp_test::TConventions kTexas = {{TEXAS_TRANSFERS, IS_ON}};

// Both expectations are rendered text. In it tp and hcp are point ranges, a suit letter with
// numbers is a length range, and a plus or minus affirms or denies a holding. An upper bound of 37
// or 13 leaves the top open, since no hand holds more high-card points or cards in a suit.
// Alternatives are separated by a bar. "any" is one alternative without limits, while "no meaning"
// among the marks goes with an empty alternatives string.
struct MeaningCase {
  const char* what;
  Setup setup;
  const char* call;
  const char* marks;
  const char* alternatives;
};

// The comparison is exact, so the order of the fields and of the alternatives is part of what a
// row pins down. Both checks use EXPECT, so a wrong row is reported by its description and the
// remaining rows still run.
void ExpectMeanings(const std::vector<MeaningCase>& cases) {
  InstallBiddingEngine();
  for (const MeaningCase& k : cases) {
    // A new bench for each row keeps the calls and conventions of one case out of the next.
    auto b = convresp_test::Bench(k.setup);
    // The chart is asked by name, so a row says how Convresp reads the call, not that the registry
    // would choose Convresp for this auction. ConvrespFrameTest covers that choice.
    const CEngineCallInfo r = b->InterpretWith("Convresp", chart_bench::CallOf(k.call));
    EXPECT_EQ(chart_bench::Marks(r), k.marks) << k.what;
    // Kept apart from the marks check so that a failure shows which half of the record moved. The
    // slam fields such as Cking- or Sfrc+ are part of this text as well.
    EXPECT_EQ(convresp_test::Alternatives(r), k.alternatives) << k.what;
  }
}

// An answer that fits two counts is settled by the points the answerer has already shown. With
// Roman key-cards 5C is none or three: an opening of at least 12 points reads as three, one of at
// least 10 as none. Plain Blackwood 5C works the same way between none and four, and the row with
// at least 16 points shown reads as four.
TEST(ConvrespInterpretation, AnswersToBlackwoodKeycardAndKingAsks) {
  // With DOPI, double is none, pass is one, and the first step above the overcall is two. Notrump
  // counts as a step: over 5C the bids 5D, 5H and 5S are two, three and four, and over 5S they are
  // 5NT, 6C and 6D. In the king answer 6H with spades as the keycard suit, both readings hold two
  // kings outside spades; the second adds the spade king and so totals three.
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

// Code 16 marks both the 4C ask and the later 5C ask, so the code alone does not tell aces from
// kings: the answers to 4C get label 23 and the answer to 5C gets label 24. Steps are counted from
// the ask. After 5C they run 5D, 5H, 5S, 5NT, which makes 5NT three kings. A bid outside the
// answers keeps code 17 but loses the label and any limit.
TEST(ConvrespInterpretation, AnswersToGerber) {
  ExpectMeanings({
      {"4H one ace", {NT1 "4C{c16} P"}, "4H", "code 17, label 23", "aces1-1"},
      {"4D with 15 points shown: none", {NT1 "4C{c16} P"}, "4D", "code 17, label 23", "aces0-0"},
      {"5NT three kings", {NT1 "4C{c16} P 4S P 5C{c16} P"}, "5NT", "code 17, label 24", "kings3-3"},
      {"5C is no answer", {NT1 "4C{c16} P"}, "5C", "code 17", "any"},
  });
}

// The grand slam force answers form a ladder in which each lower rung also denies the ones above
// it: 6D shows the queen and denies both two of the top three and one of the top two. In the
// voluntary 5H rows the suit asked about is spades, the one suit the opponents bid.
TEST(ConvrespInterpretation, TheGrandSlamForceAndTheVoluntaryBid) {
  // The answers to the voluntary 5H split by control. 5S shows first-round control, 6H and 5NT
  // show second-round control and deny the first, and pass denies both. 5NT differs from 6H by
  // promising at least two cards in every suit, so its control cannot be a singleton.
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

// In the XYZ rows the reading depends on the earlier bids as well as on the code. After 2C with
// code 241, 2D denies three hearts if partner responded in hearts, since 2H would show them, but
// says nothing about length if partner responded in diamonds. After the game-forcing 2D, the 2H
// bid denies three spades because 2S is the raise.
TEST(ConvrespInterpretation, AnswersToXyzAndStayman) {
  // Puppet and extended Stayman are two values of the same slot, so a bench plays one or the
  // other. The Stayman rows without a list get the plain answers, and the doubled row shows that
  // extended Stayman also falls back to these once RHO doubles.
  const convresp_test::TConventions puppet = {{RESPONSE_OF_2C_TO_1NT, PUPPET_STAYMAN_OVER_1NT}};
  const convresp_test::TConventions extended = {{RESPONSE_OF_2C_TO_1NT, EXTENDED_STAYMAN}};
  // The Forum D rows fill in all four members of Setup, so the convention list in second place has
  // to be written even when it is empty. In the Puppet row the three alternatives are needed
  // because 2D covers four hearts, four spades or both, and no single pair of ranges describes
  // exactly that.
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

// Playing super-accepts changes what the simple completion says. A maximum with four hearts would
// have super-accepted, so 2H is either at most three hearts of any strength or four or more with
// at most 16 points. Without super-accepts the completion carries no information, and the jump to
// 3H shows four hearts and 17 points but no doubleton.
TEST(ConvrespInterpretation, TransfersAndTheRebidsAfterThem) {
  // A super-accept in a new suit splits by the honours in the short suit: 0 or 1 point, exactly 3
  // with the king, or exactly 4 with the ace. Two points, a queen, is absent here because that
  // hand is among the 2NT readings. With Texas on, a 4H rebid after the completion starts at 15
  // points instead of 8, since a hand that just wanted game had the direct 4D transfer.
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
      // Five-five in the majors also by total points, as the tree bids it below 8 HCP.
      {"after the completion: 2S", {NT1 "2D{c32} P 2H{c33} P"}, "2S", "code 34", "hcp8-37 S5-13 | tp8-37 H5-13 S5-13"},
      {"after the completion: 3H invites with six", {NT1 "2D{c32} P 2H{c33} P"}, "3H", "code 34", "tp8-9 H6-13"},
      {"after the jump: pass", {NT1 "2D{c32} 2S 3H{c33} P"}, "P", "code 34", "tp0-8"},
      {"over 2NT: pass", {"2NT{NT,HCP20-21,TP20-21,c1} P 3D{c32} P 3H{c33} P"}, "P", "code 34", "hcp0-2"},
  });
}

// 2NT is the super-accept that gathers several hand types, so its readings are checked one by one
// instead of as one long string.
TEST(ConvrespInterpretation, TheTwoNotrumpSuperAcceptHasSevenReadings) {
  InstallBiddingEngine();
  auto b = convresp_test::Bench({NT1 "2H{c32,S5} P", kSuper});
  const CEngineCallInfo r = b->InterpretWith("Convresp", chart_bench::CallOf("2NT"));
  // ASSERT rather than EXPECT: the lines below take the front and the element at index 2, which
  // would be out of range on a shorter list, so the test has to stop here if the count is wrong.
  ASSERT_EQ(r.mAlternatives().size(), 7u);
  // Exactly three clubs, diamonds and hearts use nine cards, so the open-ended spade range S4-13
  // comes down to four: this is the flat 4-3-3-3 maximum.
  EXPECT_EQ(chart_bench::DescribedMeaning(r.mAlternatives().front()), "tp17-37 hcp17-37 C3-3 D3-3 H3-3 S4-13 shows S");
  // The doubleton club reading begins at 2 points in the suit, just above the 0 to 1 point that a
  // super-accept in the doubleton suit itself would allow.
  EXPECT_EQ(chart_bench::DescribedMeaning(r.mAlternatives()[2]),
            "tp17-37 hcp17-37 C2-2 Chcp2-10 S4-13 shows S");
  // DescribedMeaning leaves the slam fields out, so they are compared separately. Denying the ace
  // and king leaves a doubleton queen, with or without the jack, to supply the points in clubs,
  // although the range itself is written as 2-10.
  EXPECT_EQ(convresp_test::SlamFields(r.mAlternatives()[2]), "Cace- Cking-");
}

// The reading of an answer depends on the code of partner's bid, not just on the bids. 2D over
// code 44 is the weak answer with at most 13 points, and 2D over code 47 is the strong one from 14
// up. In the same way 2H over 1S promises four hearts, but over 1H it repeats opener's own suit
// and speaks of strength alone.
TEST(ConvrespInterpretation, FlanneryAndDrury) {
  // Ranges of neighbouring calls may touch or overlap. After 4NT, 6NT starts at 15 total points
  // and pass goes up to 15, and it is the high-card bound, 13 against 12, that separates them. The
  // completion of the 4C transfer to hearts shows no limits, as opener only does what was asked.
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

// With RHO doubling, Convresp passes the reading on to the opener's rebid chart. The expectation
// is taken from that chart instead of being written out, so a change to its readings does not
// break this test; only a change to the hand-over does.
TEST(ConvrespInterpretation, DruryOverRhosCallIsTheOpenersRebidChartsToRead) {
  InstallBiddingEngine();
  // Both charts are asked on the same bench, so auction and conventions are identical and a
  // difference can come only from the charts.
  auto b = convresp_test::Bench({"P P 1S{S5,c1} P 2C{c44} X"});
  const CEngineCallInfo mine = b->InterpretWith("Convresp", chart_bench::CallOf("2S"));
  const CEngineCallInfo theirs = b->InterpretWith("OpenRbd", chart_bench::CallOf("2S"));
  EXPECT_EQ(chart_bench::Marks(mine), chart_bench::Marks(theirs));
  EXPECT_EQ(convresp_test::Alternatives(mine), convresp_test::Alternatives(theirs));
}

// Smolen names the short major: 3H asks about spades and 3S about hearts. Opener's 3NT over 3H
// therefore denies three spades, 4S shows them, and after 3S and 3NT the 4D bid transfers with six
// hearts.
TEST(ConvrespInterpretation, SmolenAndMinorSuitStayman) {
  // The minor-suit rows follow one auction step by step. After 2S, opener's 2NT gets code 63;
  // responder's 3C over it shows five cards in both minors with code 64; opener's pass of that 3C
  // then means three or more clubs. Each row types in the codes that the earlier step would have
  // written.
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

// The call is handed over to the slam chart: Convresp gives the slam chart's reading.
void ExpectHandedToTheSlamChart(const Setup& setup, const char* call) {
  // The expected value is the slam chart's own answer to the same call on the same bench, so no
  // reading is written out here. Described renders the record as text, and the call itself is
  // printed as the label of a failure.
  InstallBiddingEngine();
  auto b = convresp_test::Bench(setup);
  const TCall c = chart_bench::CallOf(call);
  EXPECT_EQ(chart_bench::Described(b->InterpretWith("Convresp", c)),
            chart_bench::Described(b->InterpretWith("Slam", c)))
      << call;
}

// After minor-suit Stayman the bids with a meaning of their own are read by Convresp. 4H over
// opener's 3C is not one of them and goes to the slam chart.
TEST(ConvrespInterpretation, AnUnlistedBidAfterMinorSuitStaymanIsTheSlamChartsToRead) {
  ExpectHandedToTheSlamChart({NT1 "2S{c62} P 3C{c63} P"}, "4H");
}

// The same call can be natural or artificial depending on the opening. Over 3NT with code 95, 4C
// is natural with five clubs if partner opened 1C, but a splinter with at most one club if partner
// opened 1D. Passing that 3NT gives a record with no meaning at all, which differs from one whose
// meaning has no limits.
TEST(ConvrespInterpretation, CheckbackNewMinorAndTheDefencesToOneNotrump) {
  // An ordinary pointer is enough here because the whole auction is fixed and nothing is pasted
  // after it. The 1NT rebid records 12 to 14 high-card points, and the replies cut that range in
  // two: 3S needs 13 or more along with three spades, 2NT stays at 12 or less and denies them.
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

// Control-ask answers are counted in steps from the ask, and the count runs on across the level.
// Over 4D the steps are 4H, 4S, 4NT; over 4S they are 4NT, 5C, 5D. Two steps show second-round
// control and deny the first, three steps show first-round control. A fourth step, 5C over 4D,
// still gets the code and label but no limits.
TEST(ConvrespInterpretation, RepliesToControlQueenAndKingAsks) {
  // Twelve calls bring the turn back to the opener, who asked with 4NT and 5NT and has just seen
  // partner show a king with 6D. The keycard suit, spades, is on the records of partner's 3S and
  // 6D; it is what separates 6S, which says nothing more, from 6H, which asks again with code 159.
  const char* const kingShown = "1S{S5,c1} P 3S{S4,kS} P 4NT{c14} P 5D P 5NT{c149} P 6D{c150,kS} P";
  // When RHO bids 4S over the 4H ask, the first step is gone and pass takes over the denial of
  // both controls. For the queen ask in hearts, returning to 5H denies the queen, 5S shows it, and
  // 5NT makes no statement either way.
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

// This continues from code 159, which the previous test gives to the new-suit bid after a king was
// shown. The reply is counted from the number of kings already on the replier's own record. With
// one king shown there, 6S in the keycard suit means no more than that one, kings0-1, and 7H, the
// raise of the asked suit, means at least one more, kings2-4.
TEST(ConvrespInterpretation, TheReplyToTheFollowUpAskCountsOneMoreKing) {
  InstallBiddingEngine();
  struct Case {
    const char* call;
    const char* alternatives;
  };
  const Case cases[] = {{"6S", "kings0-1"}, {"7H", "kings2-4"}};
  for (const Case& k : cases) {
    // A bench for each call, because calls are added to it below and the auction cannot be reused
    // for the next case.
    auto b = convresp_test::Bench({"1S{S5,c1} P 4NT{c14,kS} P 5NT{c149,kS} P"});
    // The earlier king answer must carry an exact king count, so its record is built by hand from
    // the one for code 150.
    CEngineCallInfo shown = chart_bench::RecordOf("c150");
    // This is a copy, so changing m leaves the record as it was until mSetMeaning writes it back.
    CMeaning m = shown.mAlternatives().front();
    m.m_Kings = sRange(1, 1);
    shown.mSetMeaning(m);
    // The order matters: 6D has to be on the table before the pass, the 6H ask and the last pass,
    // which leave the player who bid 6D on turn.
    b->Given(chart_bench::CallOf("6D"), shown);
    chart_bench::GivenAuction(*b, "P 6H{c159} P");
    const CEngineCallInfo r = b->InterpretWith("Convresp", chart_bench::CallOf(k.call));
    EXPECT_EQ(convresp_test::Alternatives(r), k.alternatives) << k.call;
  }
}

// After Puppet Stayman over 2NT, 3H at once shows five hearts, so 3D denies a five-card major,
// with at most four cards in each. Responder's next bid names the major not held: 3H over 3D shows
// four spades and at most three hearts.
TEST(ConvrespInterpretation, PuppetStaymanGamblingAndTheMinorSignOff) {
  // In the pass-or-correct rows the first bid says nothing about the suit it names, and the next
  // call tells: over Gambling 3NT and 4C, pass means seven clubs and 4D seven diamonds. After the
  // minor sign-off, pass of 3C shows six clubs only if RHO passed. Once RHO bids 3D, passing no
  // longer chooses clubs as the contract, so it is read as "any".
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

// 2S with code 135 transfers to clubs and 2NT with the same code to diamonds. That is why 4D has
// two readings under Forum D: after 2NT and 3D it raises the known suit and invites with 9 to 10
// points, while after 2S and 3C it is a second suit of five cards and forces to game.
TEST(ConvrespInterpretation, MinorSuitTransfers) {
  // The two lists are values of one slot. With super-acceptance in use the plain completion limits
  // the clubs to four; without it, 3C carries no length at all.
  const convresp_test::TConventions super = {{ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE}};
  const convresp_test::TConventions plain = {{ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE}};
  // Responder's rebids after the plain completion are graded by total points: 4C invites with 9 to
  // 10, 5C has 11 or more, and a new suit such as 3H is a forcing cue bid from 16 with
  // second-round control there. After the super-acceptance, returning to 3C signs off with at most
  // 9.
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

// A double by RHO changes what passing partner's two-suited runout needs. With three clubs and
// three diamonds, pass fits the undoubled reading C3-13 D0-3, but not the doubled ones, which want
// four clubs or at most two diamonds beside three clubs.
TEST(ConvrespInterpretation, RunoutsAfterOurDoubledNotrump) {
  // 2D over 2C with code 177 asks partner to pass or correct, so it needs three cards in every
  // other suit. It allows two clubs at most when RHO passed and three after a double, so a hand
  // with three clubs moves only in the doubled case. A 2NT runout names no suit to prefer, and the
  // reading is left without a meaning.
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

// Partner's code picks the convention, and partner's actual call picks the case within it. Code
// 174 stands on the double, 2C, 2D and 2H here, and code 138 on 2C, 2D and 2NT, each with its own
// answers. NT1o holds just the opponents' 1NT, so the call pasted after it is the overcall by the
// partner of the player on turn.
TEST(ConvrespInterpretation, HelloRobinsonSandwichAndTheDefenceToFlannery) {
  // With splinters on, 3S over the Flannery-defence double shows at most one spade and four or
  // more diamonds. The other rows run without this list.
  const convresp_test::TConventions splinters = {{SPLINTERS, IS_ON}};
  // The Hello rows walk through a relay: 2C, the 2D relay with code 139, 2H showing hearts and a
  // minor with code 140, 2NT asking for the minor with code 141, and 3D naming it. The Sandwich
  // pass rows differ in strength by RHO's action, from 8 high-card points when RHO passes to 10
  // when RHO doubles, and a record showing one four-card suit gives the chart nothing to choose
  // between.
  ExpectMeanings({
      {"Hello 2C: pass with seven clubs", {NT1o "2C{c138} P"}, "P", "code 0", "C7-13 shows C"},
      {"Hello 2C: the relay 2D", {NT1o "2C{c138} P"}, "2D", "code 139, label 168, alert", "any"},
      {"Hello 2D: 2H relays with a weak hand", {NT1o "2D{c138} P"}, "2H", "code 139, label 168, alert", "tp0-12 shows H"},
      {"Hello 2D: 3H invites", {NT1o "2D{c138} P"}, "3H", "code 3", "tp11-14 H3-13 shows H"},
      {"Hello 2D: redouble shows hearts", {NT1o "2D{c138} P"}, "XX", "code 2", "tp10-37 H6-13 shows H"},
      {"Hello 2NT: 3D is the diamond preference", {NT1o "2NT{c138} P"}, "3D", "code 4", "D2-13 shows D"},
      {"after the relay, 2H shows a major and a minor", {NT1o "2C{c138} P 2D{c139} P"}, "2H", "code 140, label 169, alert", "H5-13 shows H"},
      {"the major and minor: 2NT asks", {NT1o "2C{c138} P 2D{c139} P 2H{c140} P"}, "2NT", "code 141, label 170, alert", "H0-2"},
      {"the major and minor: 3H invites", {NT1o "2C{c138} P 2D{c139} P 2H{c140} P"}, "3H", "code 3", "tp11-14 H3-13"},
      {"the ask for the minor: 3D", {NT1o "2C{c138} P 2D{c139} P 2H{c140} P 2NT{c141} P"}, "3D", "code 0", "D4-13 shows D"},
      {"Robinson 2H: 2NT, short or with a fit", {NT1o "2H{c174} P"}, "2NT", "code 175, label 216, alert", "H0-2 | tp11-37 H3-13"},
      {"Robinson double: 2C pass or correct", {NT1o "X{c174} P"}, "2C", "code 175, label 214, alert", "C2-13 D2-13"},
      {"Robinson double, 2C: pass with clubs", {NT1o "X{c174} P 2C{c175} P"}, "P", "code 0", "C5-13 D0-4 shows C"},
      {"Robinson 2C, 2NT: 4D shows spades", {NT1o "2C{c174} P 2NT{c175} P"}, "4D", "code 0", "tp13-37 H0-4 S5-13"},
      {"Sandwich: a two-level bid in a shown suit", {"1C P 1H 1NT{c129,d4,h4,s4} P"}, "2S", "code 4, label 17", "tp0-14 S3-13 shows S"},
      {"Sandwich: hearts are replaced by spades", {"1C P 1H 1NT{c129,d4,h4,s4} P"}, "2H", "code 0", "shows H"},
      {"Sandwich: pass", {"1C P 1H 1NT{c129,d4,h4,s4} P"}, "P", "code 0", "hcp8-37 D0-2 S0-2"},
      {"Sandwich with one four-card suit: nothing", {"1C P 1H 1NT{c129,d4} P"}, "P", "code 0", "any"},
      {"two-suited call: notrump asks", {"1H 2NT{c146} P"}, "3NT", "code 147, label 180, F, alert", "any"},
      {"two-suited call: pass prefers clubs", {"1H 2NT{c146} P"}, "P", "code 4, label 17", "C2-13 shows C"},
      {"the suit ask: 4D", {"1H 2NT{c146} P 3NT{c147} P"}, "4D", "code 0", "D5-13 shows D"},
      {"Flannery defence 3D: 3NT", {"2D 3D{c132} P"}, "3NT", "code 8", "tp17-37 hcp16-37 C2-5 D2-3 H2-5 S2-5 shows NT"},
      {"Flannery defence double: 3H forces to game", {"2D X{c132} P"}, "3H", "code 0, GF", "tp13-37"},
      {"Flannery defence double: the 3S splinter", {"2D X{c132} P", splinters}, "3S", "code 50, label 52, GF, alert", "tp13-37 D4-13 S0-1"},
      {"Flannery defence 3C: 3NT takes the notrump row", {"2D 3C{c132,C5} P"}, "3NT", "code 8", "tp13-37 hcp13-37 C2-5 D2-9 H2-8 S2-8 shows NT"},
      {"Robinson 2C: pass with six clubs", {NT1o "2C{c174} P"}, "P", "code 0", "C6-13 H0-2 S0-2 shows C"},
      {"Robinson 2D, 2NT: 4S shows six spades", {NT1o "2D{c174} P 2NT{c175} P"}, "4S", "code 0", "tp13-37 H0-4 S6-13 shows S"},
      {"Robinson 2H, 3C: 3D shows four diamonds", {NT1o "2H{c174} P 3C{c175} P"}, "3D", "code 0", "D4-13 shows D"},
      {"Robinson 2H, 3C: pass says nothing", {NT1o "2H{c174} P 3C{c175} P"}, "P", "code 0", "any"},
      {"Sandwich doubled: pass needs 10 HCP", {"1C P 1H 1NT{c129,d4,s4} X"}, "P", "code 0", "hcp10-37 D0-2 S0-2"},
  });
}

// Some readings depend on which bids are still available. Over the Eastern cue-bid, 3NT shows 15
// to 17 while 2NT is open to the weaker hands. When RHO has bid 2NT, 3NT takes over that weaker
// reading, 0 to 14 with at least two cards in each suit.
TEST(ConvrespInterpretation, LimitRaiseCueBidsGameTriesAndEasternCueBids) {
  // With both kinds of game try in use, 2NT does not yet say which try it is, so 3C asks. If RHO
  // bids 3D, 3C is no longer a sufficient bid and loses its code, label and alert.
  const convresp_test::TConventions both = {{GAME_TRIES, BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES}};
  // After the Truscott 2NT the replies are graded by total points: 3S up to 13, 3D as a try with
  // 14 to 15 and four diamonds, and 4NT as Blackwood from 21. In the reply to the short-suit ask,
  // 3D names the shortness, while 3S leaves it open and so needs one alternative for each side
  // suit.
  ExpectMeanings({
      {"limit-raise cue-bid: pass with 3H still legal", {"1H{H5,TP12-21,c1} P 2S{c121} P"}, "P", "code 0", "tp0-14 H0-5"},
      {"limit-raise cue-bid, RHO bid: 3H", {"1H{H5,TP12-21,c1} P 2S{c121} 3C"}, "3H", "code 5", "tp0-14 H6-13 shows H"},
      {"Truscott: 3D tries", {"1S{S5,TP12-21,c1} X 2NT{c128} P"}, "3D", "code 2", "tp14-15 D4-13 shows D"},
      {"Truscott: 3S is the minimum", {"1S{S5,TP12-21,c1} X 2NT{c128} P"}, "3S", "code 0", "tp0-13 shows S"},
      {"both game tries: 3C asks for shortness", {RAISED "P", both}, "3C", "code 166, label 202, alert", "any"},
      {"both game tries, RHO bid: no ask", {RAISED "3D", both}, "3C", "code 0", "any"},
      {"the game try declined", {RAISED "P", both}, "3S", "code 5", "tp0-12 hcp0-8 shows S"},
      {"the short-suit ask: 3D short", {RAISED "P 3C{c166} P", both}, "3D", "code 154, label 185", "D0-1"},
      {"the short-suit ask: 3S short somewhere", {RAISED "P 3C{c166} P", both}, "3S", "code 154, label 185", "C0-1 | D0-1 | H0-1"},
      {"Eastern cue-bid: 2NT", {"1D{D4,c1} 2D{c151} P"}, "2NT", "code 8", "hcp0-14 C2-13 D2-13 H2-13 S2-13 shows NT"},
      {"Eastern cue-bid: 3NT with 2NT legal", {"1D{D4,c1} 2D{c151} P"}, "3NT", "code 8", "hcp15-17 C1-4 D1-13 H1-4 S1-4 shows NT"},
      {"Eastern cue-bid: 3NT when 2NT is gone", {"1D{D4,c1} 2D{c151} 2NT"}, "3NT", "code 8", "hcp0-14 C2-13 D2-13 H2-13 S2-13 shows NT"},
      {"Eastern cue-bid: the cue-bid raise", {"1D{D4,c1} 2D{c151} P"}, "3D", "code 160, label 195, F, alert", "hcp15-17 C1-4 D1-13 H1-4 S1-4"},
      {"Eastern cue-bid: pass", {"1D{D4,c1} 2D{c151} P"}, "P", "code 0, no meaning", ""},
      {"after the cue-bid raise: 4NT", {"1D{D4,c1} 2D{c151} P 3D{c160} P"}, "4NT", "code 8", "hcp0-16 shows NT"},
      {"limit-raise cue-bid: 4H", {"1H{H5,TP12-21,c1} P 2S{c121} P"}, "4H", "code 5", "tp15-37"},
      {"Truscott: 4NT asks", {"1S{S5,TP12-21,c1} X 2NT{c128} P"}, "4NT", "code 14, label 27, F", "tp21-37"},
      {"the long-suit try accepted", {"1S{S5,TP12-21,c1} P 2S{S3,TP6-10,HCP6-10,c3} P 3C{c153} P"}, "4S", "code 5",
       "tp13-37 hcp8-37 shows S"},
  });
}

// 4NT is read differently by the two raises: after the Truscott 2NT Convresp gives it a reading of
// its own with code 14, but after the limit-raise cue-bid it goes to the slam chart.
TEST(ConvrespInterpretation, AnUnreadBidAfterTheLimitRaiseCueBidIsTheSlamChartsToRead) {
  ExpectHandedToTheSlamChart({"1H{H5,TP12-21,c1} P 2S{c121} P"}, "4NT");
}

// Crowhurst 2D is the minimum that no better bid describes, so its meaning follows from the bids
// passed over. After a 1C opening it denies four hearts, because 2H would show them, and three
// spades, because 2S would. After a 1H opening hearts are already known, and 2D shows exactly four
// of them.
TEST(ConvrespInterpretation, CrowhurstFourthSuitRelaysWolffAndMiniRoman) {
  // Played as forcing for one round, the fourth suit leaves opener room to separate strengths: 2S
  // shows three spades with at most 14 points, and 3S shows the same length with 15 or more and
  // adds the game force.
  const convresp_test::TConventions oneRound = {{FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND}};
  // The shortness answer to Mini-Roman 2NT, C4-5 D0-1 H4-5 S4-5, covers two shapes: 4-4-4 with a
  // singleton diamond, and 5-4-4 with a void. The weak 3C over 2D needs two alternatives, because
  // it is bid either with both minors or with six clubs and short majors.
  ExpectMeanings({
      {"Crowhurst 2D after 1H-1S: four hearts", {"1H{H5,TP12-21,c1} P 1S{S4} P 1NT P 2C{c167} P"}, "2D", "code 0", "hcp0-14 H4-4 S0-2"},
      {"Crowhurst 2D after 1C-1S: hearts unbid", {"1C{C4,c1} P 1S{S4} P 1NT P 2C{c167} P"}, "2D", "code 0", "hcp0-14 H0-3 S0-2"},
      {"Crowhurst 2S: three spades", {"1C{C4,c1} P 1S{S4} P 1NT P 2C{c167} P"}, "2S", "code 0", "hcp0-14 S3-3 shows S"},
      {"Crowhurst 2H: four unbid hearts", {"1C{C4,c1} P 1S{S4} P 1NT P 2C{c167} P"}, "2H", "code 0", "hcp0-14 H4-4 shows H"},
      {"fourth suit, one round: 2S", {"1D{D4,c1} P 1S{S4} P 2C{C4} P 2H{c168} P", oneRound}, "2S", "code 178", "tp0-14 S3-13 shows S"},
      {"fourth suit, one round: 3S forces to game", {"1D{D4,c1} P 1S{S4} P 2C{C4} P 2H{c168} P", oneRound}, "3S", "code 178, GF", "tp15-37 S3-13 shows S"},
      {"fourth suit: 3D, six diamonds or no spade stopper",
       {"1D{D4,c1} P 1H{H4} P 2C{C4} P 2S{c168} P"}, "3D", "code 178", "D6-13 H0-2 shows D | D5-13 H0-2 Sstop0-1 shows D"},
      {"the relay transfer: 2D", {"1H P 1S P 1NT P 2C{c143} P"}, "2D", "code 144, label 178, alert, no meaning", ""},
      {"after the relay transfer: 2NT", {"1H P 1S P 1NT P 2C P 2D{c144} P"}, "2NT", "code 8", "tp11-12 hcp10-12 C2-4 D2-4 H2-3 S5-5 shows NT"},
      {"after the relay transfer: pass", {"1H P 1S P 1NT P 2C P 2D{c144} P"}, "P", "code 2, F", "tp11-37 hcp10-37 C4-13 S5-5 shows C"},
      {"Wolff 3C: 3D denies three of partner's major", {"1C P 1H P 2NT P 3C{c182} P"}, "3D", "code 190, alert", "H0-2"},
      {"Wolff 3C: 3H, three hearts", {"1C P 1H P 2NT P 3C{c182} P"}, "3H", "code 190", "H3-3"},
      {"Mini-Roman: 2NT", {"2D{c180} P"}, "2NT", "code 169, label 206, GF, alert", "tp11-37 hcp10-37"},
      {"Mini-Roman: pass", {"2D{c180} P"}, "P", "code 0", "tp0-11 hcp0-11 D6-13 H0-3 S0-3 shows D"},
      {"Mini-Roman: 3C", {"2D{c180} P"}, "3C", "code 169, label 205, alert",
       "tp0-11 hcp0-11 C4-13 D4-13 H0-3 S0-3 shows C | C6-13 H0-2 S0-2 shows C"},
      {"Mini-Roman over 3C: 3NT", {"2D{c180} 3C"}, "3NT", "code 8", "hcp13-37"},
      {"Mini-Roman, 2NT: 3D short in diamonds", {"2D{c180} P 2NT{c169} P"}, "3D", "code 170, label 208, alert",
       "C4-5 D0-1 H4-5 S4-5 shows C shows H shows S"},
      {"after the shortness: 4NT", {"2D P 2NT P 3D{c170,TP11-15,HCP11-15} P"}, "4NT", "code 14, label 27", "tp18-37"},
      {"after the shortness: 3NT", {"2D P 2NT P 3D{c170,TP11-15,HCP11-15} P"}, "3NT", "code 0", "tp13-18 hcp13-37 shows NT"},
      {"after the shortness: 3H", {"2D P 2NT P 3D{c170,TP11-15,HCP11-15} P"}, "3H", "code 0", "tp0-12 H8-13 shows H"},
      {"fourth suit: the fourth suit raised", {"1D{D4,c1} P 1S{S4} P 2C{C4} P 2H{c168} P"}, "3H", "code 178",
       "C0-4 D0-5 H4-13 S0-2 shows H"},
      {"fourth suit: notrump with a heart stopper", {"1D{D4,c1} P 1S{S4} P 2C{C4} P 2H{c168} P"}, "2NT", "code 178",
       "C0-4 D0-5 H2-13 Hstop1-3 S0-2 shows NT"},
      {"Wolff 3D: 3S, four unbid spades", {"1C P 1H P 2NT P 3D{c182} P"}, "3S", "code 0", "H0-2 S4-4 shows S"},
  });
}

// After partner answered my fourth-suit bid, a call this chart does not read itself is the
// constructive chart's reading (the game-forcing one when partner's answer forced to game), with
// the five spades that my response and the notrump rebid leave me.
TEST(ConvrespInterpretation, TheFourthSuitBiddersOtherRebidsAreTheConstructiveChartsNarrowed) {
  InstallBiddingEngine();
  struct HandOverCase {
    const char* what;
    const char* auction;
    const char* chart;
    const char* alternatives;  // the chart's own reading of 3NT, with exactly five spades
  };
  // The auctions differ only in the GF mark on partner's 2NT, and that mark decides which
  // constructive chart reads 3NT. Both expected texts contain S5-5, the narrowing that Convresp
  // adds.
  const HandOverCase cases[] = {
      // The given opening records no points; the notrump level by points counts an opener's 12.
      // The second alternative is game on 25 combined total points with three points in shape.
      {"partner's answer does not force", "1D{D4,c1} P 1S{S4} P 2C{C4} P 2H{c168} P 2NT{c178} P", "Constr1",
       "tp13-37 hcp13-37 S5-5 shows NT | tp25-37 hcp10-37 S5-5 shows NT"},
      // Partner's 2NT answer holds the heart stopper: 3NT wants none of its own.
      {"partner's answer forces to game", "1D{D4,c1} P 1S{S4} P 2C{C4} P 2H{c168} P 2NT{c178,GF} P", "Forced",
       "S5-5 shows NT"},
  };
  for (const HandOverCase& k : cases) {
    auto b = convresp_test::Bench({k.auction});
    // The marks are expected to match the other chart's answer exactly, so they are taken from
    // that chart.
    const CEngineCallInfo own = b->InterpretWith(k.chart, chart_bench::CallOf("3NT"));
    const CEngineCallInfo r = b->InterpretWith("Convresp", chart_bench::CallOf("3NT"));
    EXPECT_EQ(chart_bench::Marks(r), chart_bench::Marks(own)) << k.what;
    // The alternatives are written out instead, because Convresp changes them: fixing the spades
    // at five makes the text differ from the constructive chart's own.
    EXPECT_EQ(convresp_test::Alternatives(r), k.alternatives) << k.what;
  }
  // 3S is the counterpart to the 3NT case: a sixth spade is shown by rebidding the suit, which
  // fits with 3NT being limited to exactly five.
  auto b = convresp_test::Bench({"1D{D4,c1} P 1S{S4} P 2C{C4} P 2H{c168} P 2NT{c178} P"});
  const CEngineCallInfo spades = b->InterpretWith("Convresp", chart_bench::CallOf("3S"));
  EXPECT_EQ(chart_bench::Marks(spades), "code 0, GF");
  EXPECT_EQ(convresp_test::Alternatives(spades), "tp13-37 S6-13");
}

// The code and the suit bid together tell which major partner holds: 4D with code 184 stands for
// spades and 4C for hearts, so 4NT wants at least one card in that major. Code 185 on the same 4D
// gives pass no meaning at all, while under code 184 pass has a meaning without limits.
TEST(ConvrespInterpretation, NamyatsLeapingMichaelsMcCabeAndTheLeadDirectingDouble) {
  // Leaping Michaels shows the major that the opponents did not bid, so the replies over 2H are
  // about spades. Two spades or fewer pass, three with at most 12 points bid 4S, and three with 13
  // or more bid 5S, which leaves no overlap between the three calls.
  ExpectMeanings({
      {"Namyats 4D: 4NT with a spade", {"4D{c184} P"}, "4NT", "code 14, label 27", "tp19-37 hcp17-37 pt8-26 S1-13"},
      {"Namyats 4C: 4NT with a heart", {"4C{c184} P"}, "4NT", "code 14, label 27", "tp19-37 hcp17-37 pt8-26 H1-13"},
      {"Namyats: 5NT says nothing", {"4D{c184} P"}, "5NT", "code 0", "any"},
      {"Namyats: pass says nothing", {"4D{c184} P"}, "P", "code 0", "any"},
      {"code 185: even pass has no meaning", {"4D{c185} P"}, "P", "code 0, no meaning", ""},
      {"the Wolff answer 3D: pass", {"1C P 1H P 2NT P 3C{c182} P 3D{c190} P"}, "P", "code 0", "D5-13 shows D"},
      {"the Wolff answer 3D: 3H signs off", {"1C P 1H P 2NT P 3C{c182} P 3D{c190} P"}, "3H", "code 0", "tp0-6 H6-13"},
      {"the Wolff answer 3H: pass", {"1C P 1H P 2NT P 3C{c182} P 3H{c190} P"}, "P", "code 0", "any"},
      {"the Wolff answer: 4S", {"1C P 1H P 2NT P 3C{c182} P 3D{c190} P"}, "4S", "code 0", "tp7-37 S6-13"},
      {"Leaping Michaels over 2H: 4S is a preference", {"2H 4C{c202} P"}, "4S", "code 0", "tp0-12 S3-13 shows S"},
      {"Leaping Michaels over 2H: 5S", {"2H 4C{c202} P"}, "5S", "code 0", "tp13-37 S3-13"},
      {"Leaping Michaels over 2D: the other major is hearts", {"2D 4C{c202} P"}, "4H", "code 0", "tp0-12 H3-13 shows H"},
      {"Leaping Michaels: pass", {"2H 4C{c202} P"}, "P", "code 0", "S0-2"},
      {"Leaping Michaels 3H over 2H: 3NT", {"2H 3H{c202} P"}, "3NT", "code 0", "Hstop2-3"},
      {"McCabe: pass", {"2H{c1} P 2NT P 3C{c206} P"}, "P", "code 0", "tp0-13 C6-13 H0-2 shows C"},
      {"McCabe: the cheapest heart bid forces", {"2H{c1} P 2NT P 3C{c206} P"}, "3H", "code 0, F", "tp16-37 H1-13"},
      {"lead-directing double: 4D", {"1H P 3D X{c181} P"}, "4D", "code 0", "tp10-37 D4-13 shows D"},
      {"lead-directing double: pass", {"1H P 3D X{c181} P"}, "P", "code 0, no meaning", ""},
  });
}

// The lower bounds are best read against the opening. After 1NT with 15 to 17 points, tp17-37
// means a maximum, so the raise of 3H to 4H and the pass with 0 to 16 divide the range. After 2NT
// with 20 to 21, a bound of 21 does the same for the grand slam bids.
TEST(ConvrespInterpretation, ThreeLevelAnswersToNotrumpAndTheRelayOverTwoNotrump) {
  // In the single-suited try after 4C, cue bids go up the line, and a suit passed over is denied.
  // 4D is the cheapest, so it denies nothing, while 4S denies first-round control in diamonds and
  // hearts. The 5C sign-off over the completed relay has three alternatives because its shortness
  // may be in any one of the other three suits.
  ExpectMeanings({
      {"five-five minors 3D: pass", {NT1 "3D{c191} P"}, "P", "code 0", "C3-13 shows C"},
      {"five-five minors 3D: 4C has no meaning", {NT1 "3D{c191} P"}, "4C", "code 0, no meaning", ""},
      {"five-five minors 3D: 3H sets clubs", {NT1 "3D{c191} P"}, "3H", "code 198, label 229, alert", "C3-13 shows C"},
      {"five-five minors 3D: 3NT", {NT1 "3D{c191} P"}, "3NT", "code 8",
       "Hstop3-3 Sstop3-3 shows NT | C0-3 D0-3 Hstop2-3 Sstop2-3 shows NT"},
      {"five-five majors 3H: 4H", {NT1 "3H{c193} P"}, "4H", "code 0", "tp17-37 H3-13 shows H"},
      {"five-five majors 3H: pass", {NT1 "3H{c193} P"}, "P", "code 0", "tp0-16 H3-13 shows H"},
      {"Puppet 3C: 3D", {NT1 "3C{c195} P"}, "3D", "code 200, label 154, alert", "H4-4 S0-4 shows H | H0-3 S4-4 shows S"},
      {"Puppet 3C: 4C keeps the marks only", {NT1 "3C{c195} P"}, "4C", "code 200, label 154, alert, no meaning", ""},
      {"splinter 3H: 4H picks a minor", {NT1 "3H{c196} P"}, "4H", "code 197, label 236, alert", "C3-3 D3-3 Hstop0-2 S0-4 | C4-4 D4-4 S0-4"},
      {"the quantitative 4D: pass", {NT1 "3D{c191} P 3S{c198} P 4D{c199} P"}, "P", "code 0", "tp17-37"},
      {"the quantitative 4D: 5D", {NT1 "3D{c191} P 3S{c198} P 4D{c199} P"}, "5D", "code 0", "tp0-16"},
      {"after the Puppet answer: 4D shows both majors", {NT1 "3C{c195} P 3D{c200} P"}, "4D", "code 201, label 153, alert", "H4-4 S4-4 shows H shows S"},
      {"after four spades shown: 3NT", {NT1 "3C{c195} P 3D{c200} P 3H{c201,S4} P"}, "3NT", "code 8", "S0-3"},
      {"five-five minors 3C: 3D", {NT1 "3C{c192} P"}, "3D", "code 0", "D3-13 shows D"},
      {"five-five minors 3C: 3H has no meaning", {NT1 "3C{c192} P"}, "3H", "code 0, no meaning", ""},
      {"five-five majors 3S: 4H", {NT1 "3S{c194} P"}, "4H", "code 0", "H3-13 shows H"},
      {"pick a minor: 5C", {NT1 "3H{c196} P 4H{c197} P"}, "5C", "code 0", "tp0-17 C5-13"},
      {"pick a minor: 6D", {NT1 "3H{c196} P 4H{c197} P"}, "6D", "code 0", "tp18-21 D5-13"},
      {"suit set: the 4S splinter", {NT1 "3D{c191} P 3H{c198} P"}, "4S", "code 199, label 52", "tp18-37 S0-0"},
      {"suit set: 4NT", {NT1 "3D{c191} P 3H{c198} P"}, "4NT", "code 14, label 27", "tp18-37 H1-13 S1-13"},
      {"after the splinter: pass has no meaning", {NT1 "3D{c191} P 3H{c198} P 4H{c199} P"}, "P", "code 0, no meaning", ""},
      {"the relay: 3NT completes", {"2NT{NT,HCP20-21,TP20-21,c1} P 3S{c212} P"}, "3NT", "code 213, label 258, alert", "any"},
      {"the relay: another call", {"2NT{NT,HCP20-21,TP20-21,c1} P 3S{c212} P"}, "4C", "code 0", "any"},
      {"after the completion: 5C signs off", {"2NT{NT,HCP20-21,TP20-21,c1} P 3S{c212} P 3NT{c213} P"}, "5C", "code 0, label 262",
       "tp0-10 C6-13 H0-1 shows C | tp0-10 C6-13 S0-1 shows C | tp0-10 C6-13 D0-1 shows C"},
      {"the single-suited try: 4S cue-bids", {"2NT{NT,HCP20-21,TP20-21,c1} P 3S P 3NT P 4C{c216} P"}, "4S", "code 52, label 66",
       "tp21-37 hcp21-37 C3-13 Dfrc- Hfrc- Sfrc+ Sace+"},
      {"the single-suited try: 4D denies nothing", {"2NT{NT,HCP20-21,TP20-21,c1} P 3S P 3NT P 4C{c216} P"}, "4D", "code 52, label 66",
       "tp21-37 hcp21-37 C3-13 Dfrc+ Dace+"},
      {"the single-suited try: 7D is the slam preference", {"2NT{NT,HCP20-21,TP20-21,c1} P 3S P 3NT P 4D{c216} P"}, "7D",
       "code 0, label 17", "tp21-37 D4-13 shows D"},
      {"both minors invited: pass", {"2NT{NT,HCP20-21,TP20-21,c1} P 3S P 3NT P 4NT{c218} P"}, "P", "code 0",
       "C0-3 D0-3 Hstop2-3 Sstop2-3 | C0-4 D3-13 H3-13 Hstop3-3 S3-13 Sstop3-3 | C3-13 D0-4 H3-13 Hstop3-3 S3-13 Sstop3-3"},
      {"both minors, short in spades: 5C", {"2NT{NT,HCP20-21,TP20-21,c1} P 3S P 3NT P 4S{c217} P"}, "5C", "code 0",
       "tp0-20 C4-13 D0-4 shows C | tp0-20 C3-3 D0-3 Hstop0-2 shows C | tp0-20 C3-3 D0-3 Sstop0-2 shows C"},
      {"4NT to play: 5D", {"2NT{NT,HCP20-21,TP20-21,c1} P 3S P 3NT P 4C P 4NT{c219} P"}, "5D", "code 0", "D6-13"},
      {"pick a slam: 7C", {"2NT{NT,HCP20-21,TP20-21,c1} P 3S P 3NT P 5NT{c220} P"}, "7C", "code 0, label 17",
       "tp21-37 C4-13 shows C"},
      {"pick a slam: 6NT", {"2NT{NT,HCP20-21,TP20-21,c1} P 3S P 3NT P 5NT{c220} P"}, "6NT", "code 0",
       "C0-3 D0-3 Hstop3-3 Sstop3-3"},
  });
}

// The Reverse Drury replies here belong to code 214 and not to code 47 tested above. They are
// graded by opener's total points: 2H up to 13, 2D and the help-suit try 3D with 14 to 15, and 3H
// from 19.
TEST(ConvrespInterpretation, ReverseDrurySplintersAndTheMeckwellDefence) {
  // 4NT over the 4C splinter limits the points wasted opposite partner's short suit, and the limit
  // depends on the ace. Without it at most 3 points in clubs are allowed, such as the king; with
  // it up to 5, the ace and a jack. After my own splinter, 5S in the agreed suit keeps code 224,
  // while 5H outside it gets no code.
  ExpectMeanings({
      {"Reverse Drury: 2D", {"P P 1H{H5,TP12-21,c1} P 2C{c214} P"}, "2D", "code 0, label 30, F, alert", "tp14-15"},
      {"Reverse Drury: 3D tries", {"P P 1H{H5,TP12-21,c1} P 2C{c214} P"}, "3D", "code 215, label 184, F",
       "tp14-15 D3-13 Dhcp0-4 shows D"},
      {"the help-suit try declined", {"P P 1H{H5,TP12-21,c1} P 2C{c214,TP10-12,HCP10-12} P 3D{c215} P"}, "3H", "code 0",
       "tp0-11 hcp0-11 D3-13 Dace- Dking-"},
      {"the two-suited 4NT: 5C", {"1H 4NT{c221} P"}, "5C", "code 222, label 17", "C3-13 shows C"},
      {"the splinter rebid: 4NT", {"1D{D4,TP12-21,c1} P 1H{H4,TP11-13} P 4C{c223} P"}, "4NT", "code 14, label 27",
       "tp13-37 Chcp0-3 Cace- | tp13-37 Chcp0-5 Cace+"},
      {"the splinter rebid: pass", {"1D{D4,TP12-21,c1} P 1H{H4,TP11-13} P 4C{c223} P"}, "P", "code 224", "any"},
      {"the splinter rebid: 4H", {"1D{D4,TP12-21,c1} P 1H{H4,TP11-13} P 4C{c223} P"}, "4H", "code 224", "tp0-13"},
      {"Reverse Drury: two of the major", {"P P 1H{H5,TP12-21,c1} P 2C{c214} P"}, "2H", "code 0, label 31", "tp0-13 hcp0-12"},
      {"Reverse Drury: three of the major", {"P P 1H{H5,TP12-21,c1} P 2C{c214} P"}, "3H", "code 225, label 252", "tp19-37 hcp17-37"},
      {"the preference: pass", {"1H 4NT P 5C{c222} P"}, "P", "code 0", "C5-13"},
      {"the preference: 5D", {"1H 4NT P 5C{c222} P"}, "5D", "code 0", "C0-3"},
      {"the preference: 6D", {"1H 4NT P 5C{c222} P"}, "6D", "code 0", "tp16-37 D5-13"},
      {"after my splinter: 5S in the fit", {"1D{D4,c1} P 1S{S4} P 4C{c223,S4} P 4S{c224} P"}, "5S", "code 224", "any"},
      {"after my splinter: 5H outside it", {"1D{D4,c1} P 1S{S4} P 4C{c223,S4} P 4S{c224} P"}, "5H", "code 0", "any"},
      {"Meckwell majors: 2S", {NT1o "X{c234} P 2C{c237} P 2H{c239} P"}, "2S", "code 0",
       "H0-2 S2-2 shows S | H0-3 S3-3 shows S | tp0-9 H0-4 S4-13 shows S"},
      {"Meckwell 2C: 2H pass or correct", {NT1o "2C{c240} P"}, "2H", "code 238, label 214, alert", "C0-2 H3-13 S3-13"},
      {"Meckwell pass or correct: 3C", {NT1o "2C{c240} P 2H{c238} P"}, "3C", "code 0", "tp15-37 C5-13 shows C"},
      {"Meckwell double: 2C relays", {NT1o "X{c234} P"}, "2C", "code 237, label 275, alert", "any"},
      {"Meckwell double: 2NT has no meaning", {NT1o "X{c234} P"}, "2NT", "code 0, no meaning", ""},
      {"Meckwell relay: 2D", {NT1o "X{c234} P 2C{c237} P"}, "2D", "code 0, label 277", "D6-13 shows D"},
      {"Meckwell relay: pass", {NT1o "X{c234} P 2C{c237} P"}, "P", "code 0, label 276, alert", "C6-13 shows C"},
      {"Meckwell 2C: pass", {NT1o "2C{c240} P"}, "P", "code 0",
       "tp0-10 C3-13 shows C | C2-2 D0-5 H0-2 S0-5 shows C | C2-2 D0-5 S0-2 shows C"},
      {"Meckwell 2NT: 3C prefers clubs", {NT1o "2NT{c236} P"}, "3C", "code 0, label 17", "C3-13 shows C"},
      {"Meckwell 2NT: 3D has no meaning", {NT1o "2NT{c236} P"}, "3D", "code 0, no meaning", ""},
  });
}

// These are the rows where partner's last call does not settle the reading, and the code on the
// player's own earlier call does instead, such as 130 on the redouble, 171 on the forcing pass or
// 202 on the leap to 4C. When neither side has a code, the reading is code 0 without limits, as
// the last row shows.
TEST(ConvrespInterpretation, WithoutACaseOfItsOwnTheCallIsReadByMyLastCall) {
  // The two runout methods share one slot. They give a runout its code, 177 for the exit transfers
  // and 176 for Helvic, and these are the codes that the runout test above places on partner's
  // bid. Without either, a runout after the forced redouble is just a hand with at most 11
  // high-card points.
  const convresp_test::TConventions exits = {{NOTRUMP_RUNOUTS, EXIT_TRANSFERS}};
  const convresp_test::TConventions helvic = {{NOTRUMP_RUNOUTS, HELVIC_RUNOUTS}};
  // After the forced redouble the high-card count decides: from 12 up pass plays it, and with up
  // to 11 the hand runs. The exit-transfer 2C shows clubs and an unnamed second suit, so it needs
  // one alternative for each of the other three.
  ExpectMeanings({
      {"after my rescue redouble: pass with clubs", {NT1b "XX{c130} P 2C{c131} P"}, "P", "code 0", "C5-13 shows C"},
      {"after my rescue redouble, RHO bid: pass", {NT1b "XX{c130} P 2C{c131} 2D"}, "P", "code 0", "any"},
      {"after my rescue redouble: 2D", {NT1b "XX{c130} P 2C{c131} P"}, "2D", "code 0", "D5-13 shows D"},
      {"after the forced redouble: pass plays it", {FORCED}, "P", "code 0, label 217", "hcp12-37"},
      {"after the forced redouble: a runout", {FORCED}, "2S", "code 0", "hcp0-11"},
      {"after the forced redouble, exit transfers: 2C", {FORCED, exits}, "2C", "code 177, label 218, alert",
       "hcp0-12 C4-13 S4-13 | hcp0-12 C4-13 D4-13 | hcp0-12 C4-13 H4-13"},
      {"after the forced redouble, Helvic: 2D", {FORCED, helvic}, "2D", "code 176, label 219, alert",
       "hcp0-11 D4-13 S4-13 shows D shows S"},
      {"after the forced redouble, Helvic: 2H", {FORCED, helvic}, "2H", "code 0", "hcp0-11"},
      {"after my single-suited runout: 2H", {NT1b "XX{c173} P 2C P"}, "2H", "code 0", "H5-13 shows H"},
      {"after my Leaping Michaels: 5C", {"2H 4C{c202} P 4H P"}, "5C", "code 0", "C7-13 shows C"},
      {"after my Leaping Michaels: 4S", {"2H 4C{c202} P 4H P"}, "4S", "code 0", "any"},
      {"no situation at all", {"1C P"}, "1H", "code 0", "any"},
  });
}

// Partner's reply carries no code in these auctions, so the reading rests on the code of the
// player's own 2C or 2D. After the 2C relay, pass is limited to 10 points and bidding on starts at
// 11. After the 2D game force there is no point range left to show, and the rebids describe shape
// alone.
TEST(ConvrespInterpretation, TheXyzRelayersAndGameForcersRebids) {
  // The ranges in the passes only work together. C4-5 D4-4 H4-5 S0-0 must add up to thirteen
  // cards, so it is a spade void with 4-4-5 or 5-4-4 in the other suits. After a diamond response,
  // six diamonds are enough to pass as well, which adds a second alternative.
  ExpectMeanings({
      {"1D-1H-1S-2C-2D: pass, the one shape", {"1D{D4,c1} P 1H{H4} P 1S{S4} P 2C{c241} P 2D P"}, "P", "code 0",
       "tp0-10 C4-5 D4-4 H4-5 S0-0"},
      {"1C-1D-1S-2C-2D: pass, six diamonds or the shape", {"1C{C4,c1} P 1D{D4} P 1S{S4} P 2C{c241} P 2D P"}, "P", "code 0",
       "tp0-10 D6-13 | tp0-10 C3-4 D5-5 H4-5 S0-0"},
      {"1C-1H-1NT-2C-2D: 2H, six hearts", {"1C{C4,c1} P 1H{H4} P 1NT P 2C{c241} P 2D P"}, "2H", "code 0", "tp11-37 H6-13 S0-4"},
      {"1C-1H-1NT-2C-2D: 2S, five spades", {"1C{C4,c1} P 1H{H4} P 1NT P 2C{c241} P 2D P"}, "2S", "code 0", "tp11-37 S5-13"},
      {"1C-1H-1S-2C-2H: 3H", {"1C{C4,c1} P 1H{H4} P 1S{S4} P 2C{c241} P 2H P"}, "3H", "code 0", "tp11-37 H5-13 S0-3"},
      {"1H-1S: partner's major is spades", {"1H{H5,c1} P 1S{S4} P 2C{c241} P 2D P"}, "2S", "code 0", "tp11-37 S4-13"},
      {"the game force 1C-1H-1NT-2D-2S: the cheapest notrump", {"1C{C4,c1} P 1H{H4} P 1NT P 2D{c242} P 2S P"}, "2NT", "code 0",
       "C2-4 D2-5 H2-4 S2-4 | C0-4 D0-5 H5-5 S0-4 | C3-4 D4-5 H4-4 S1-1"},
      {"the game force: no point range", {"1C{C4,c1} P 1H{H4} P 1NT P 2D{c242} P 2S P"}, "3H", "code 0", "H5-13 S0-4"},
  });
}

#undef NT1
#undef NT1b
#undef NT1o
#undef RAISED
#undef FORCED

}  // namespace
