// The chart for a player whose partner has passed throughout (Solo): its applicability, the
// interpretation of the conventional and the natural calls, and the tree's table of hand and
// auction -> call, leaf and decision path, which together reach every node of the chart; the
// judged nodes by the candidates they hand to the judge.

#include <gtest/gtest.h>

#include <algorithm>

#include "flowcharts/competitive/CompetitiveCharts.h"
#include "flowcharts/competitive/SoloContext.h"
#include "tests/flowcharts/competitive/CompetitiveTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace competitive_test;
using chart_bench::CallOf;
using chart_bench::CChartBench;
using chart_bench::sChartReport;

namespace {

// Our delayed two-suiters of either kind, and the opponents' agreements.
const std::pair<int, int> kStandard{DELAYED_TWO_SUITER, STANDARD_DELAYED_TWO_SUITERS};
// Fills the same slot as kStandard and kNoTwoSuiters, so the three are alternatives. It changes
// what a bid of the opener's suit means: after 1H and 1NT, 2H shows five spades from 3 total
// points, where kStandard makes it spades and a minor.
const std::pair<int, int> kForumDTwoSuiters{DELAYED_TWO_SUITER, FORUM_D_TWO_SUITERS};
// Deal puts this value first in its list, so a case that asks for no two-suiters states that
// outright and does not lean on whatever default With supplies.
const std::pair<int, int> kNoTwoSuiters{DELAYED_TWO_SUITER, NO_CONVENTION};
// Decides how the double of an artificial call is read. After 1NT P 2D with code 23 it shows five
// diamonds (code 181) when on, and is a take-out double from 15 total points (code 24) when off.
const std::pair<int, int> kLeadDirecting{LEAD_DIRECTING_DOUBLES, IS_ON};
// After 1C P 1H this turns 1NT into a weak two-suiter: 3 to 10 total points with four cards in
// both unbid suits. Without it a passed hand's 1NT there says nothing.
const std::pair<int, int> kSandwich{SANDWICH_NOTRUMP, IS_ON};
// Matters to the tree, which bids 2S over 1H on KJT432 with this agreement and passes the same
// hand without it. The interpretation reads the single jump as weak even when the agreement is
// absent.
const std::pair<int, int> kWeakJumps{WEAK_JUMP_OVERCALLS, IS_ON};
// Used where South opens: 2C is then the strong opening and 2S the weak one, and the chart answers
// an overcall of either quite differently.
const std::pair<int, int> kWeakTwos{TWO_LEVEL_OPENINGS, WEAK_TWOS};
// Belongs in Deal's third argument, since it is the opponents who open 2D in these cases and South
// who has to act over the answer.
const std::pair<int, int> kFlannery{ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION};
// Shares the slot of kPrecision. Over 1H it makes 2H natural from 14 total points, against 10 and
// a good suit otherwise, and it makes 2NT two-suited.
const std::pair<int, int> kLaMajeure{BIDDING_SYSTEM, LA_MAJEURE};
// Passed for the opponents alone, to give their 1C and 1D the strong and negative meanings that
// the first question of the tree looks for.
const std::pair<int, int> kPrecision{BIDDING_SYSTEM, PRECISION};

// The dealer's side opens; both sides play these agreements besides no delayed two-suiters.
CaseSetup Deal(int dealer, TConventionPairs both = {}, TConventionPairs theirs = {}) {
  // The default goes to the front so that a two-suiter agreement named by the case comes later in
  // the list and prevails. Appended at the end, it would displace kStandard or kForumDTwoSuiters
  // and the two-suiter cases would fail. The parameter is a copy, so the caller's list is not
  // touched.
  both.insert(both.begin(), kNoTwoSuiters);
  // Both lists are moved from here, so any further agreement has to be added above this line.
  CaseSetup s = With(std::move(both), std::move(theirs));
  // The dealer decides who is on turn after a given auction. Three calls from West leave South to
  // act, and so does one call from East; the tables pick the dealer to make South the first,
  // second or later caller as the case needs.
  s.dealer = dealer;
  return s;
}

// One row for the applicability test. The hand is not part of the row, because the same one is
// used for all of them.
struct AppliesCase {
  const char* what;
  // Goes both to the bench and to the setup. The two must agree, or the calls would be credited to
  // other seats than the row intends.
  int dealer;
  const char* auction;
  bool applies;
};

// Partner's calls are those two, six and so on places before the end of the auction. After P 1S P
// 2S P P the player on turn looks back at the fifth and the first call, both passes, so the chart
// applies. After P P 1H X XX P the same places hold a redouble and a pass, and that one redouble
// is enough to rule the chart out. With no call or one call made, partner has not spoken and the
// chart applies.
TEST(Solo, AppliesWhilePartnerHasOnlyPassed) {
  // clang-format off
  const AppliesCase cases[] = {
      {"an empty auction: I deal", NORTH, "", true},
      {"second in hand, partner has not called", NORTH, "1H", true},
      {"partner passed twice", NORTH, "P 1S P 2S P P", true},
      {"partner's only call was a double", NORTH, "1H X P", false},
      {"a double by partner long ago", NORTH, "1H X 2H P P P", false},
      {"partner passed, then redoubled", NORTH, "P P 1H X XX P", false},
  };
  // clang-format on
  for (const AppliesCase& k : cases) {
    // A new bench for each row keeps the calls of one auction out of the next.
    CChartBench bench(k.dealer);
    Apply(Deal(k.dealer), bench);
    PlayAuction(bench, k.auction);
    // The hand is the same flat one without honours in all rows, so a difference in the answer can
    // only come from the auction. EXPECT lets the remaining rows run after a failure, and the
    // row's text tells which one failed.
    EXPECT_EQ(bench.Applies("Solo", "432.432.5432.432"), k.applies) << k.what;
  }
}

// The tree and the interpretation read the auction only up to the calls made: the facades refuse
// any index beyond them, so a walk that overran would throw.
TEST(Solo, ReadsNoCallBeyondTheAuction) {
  // The lengths run from no call to four, which puts different seats on turn and leaves different
  // amounts of history to look back on. In P 1D P P the player on turn has already passed once; in
  // the other five there is no earlier call of their own. Partner has passed or not yet called in
  // all six, as the chart requires.
  const char* auctions[] = {"", "1H", "P P P", "P 1S", "1C P 1H", "P 1D P P"};
  for (const char* auction : auctions)
    for (const char* hand : {"KQJ432.32.K32.32", "AKQ2.KJ2.AQ2.K32", "2.32.KQ432.KJ432", "5432.432.432.432"}) {
      // Six auctions and four hands give 24 walks, and each starts on its own bench, so an
      // exception in one leaves nothing behind for the next.
      CChartBench bench(NORTH);
      // Three agreements are switched on together so that the conditions that depend on them also
      // take part in the walk, including those that look at what the opponents bid earlier.
      Apply(Deal(NORTH, {kStandard, kSandwich, kWeakJumps}), bench);
      PlayAuction(bench, auction);
      // Declared outside the macro because EXPECT_NO_THROW runs its statement in a scope of its
      // own, and the call found there is needed again below. If Run throws, the test goes on with
      // the report as it was default-constructed.
      sChartReport r;
      EXPECT_NO_THROW(r = bench.Run("Solo", hand)) << auction << " / " << hand;
      // Feeds the tree's own choice back to the interpretation, which walks the auction separately
      // and could overrun even where the tree did not.
      EXPECT_NO_THROW(bench.InterpretWith("Solo", r.call)) << auction << " / " << hand;
    }
}

// ---- the interpretation -----------------------------------------------------------------------

TEST(Solo, WhatConventionalCallsShow) {
  // West deals, so the opponents make the first and third calls and South acts fourth. Bergen is
  // their agreement and the lead-directing double is given through the shared list. In the
  // expected texts a bar opens each alternative meaning: the double of 2D with code 23 has two,
  // one with 6 to 10 HCP in diamonds and two honours, the other with 3 to 10 HCP and no word on
  // honours.
  const CaseSetup bergen = Deal(WEST, {kLeadDirecting}, {{ONE_MAJOR_THREE_MAJOR, BERGEN_RAISES}});
  // No lead-directing doubles here, so the double after 2D P 2H is free to show the minors, four
  // cards in each from 12 total points. Calls that the convention does not cover, such as 2S, fall
  // through to the natural meanings.
  const CaseSetup flannery = Deal(WEST, {}, {kFlannery});
  // Used as it stands, this setup gives a minimum of 7 total points for Michaels. The cases with a
  // vulnerability build a setup of their own, since this one is const: the minimum becomes 9 with
  // both sides vulnerable and 10 at unfavourable vulnerability.
  const CaseSetup standard = Deal(WEST, {kStandard});
  // The meaning depends on what RHO did as well as on the opening. Over 1H and 1NT the bid of
  // hearts shows spades alone; over 1H raised with code 3 it shows clubs and spades. A double or
  // bid of RHO's own new suit stays natural, from 11 total points with six cards. The two-suited
  // minimum is 3 total points, or 5 when vulnerable.
  const CaseSetup forumD = Deal(WEST, {kForumDTwoSuiters});
  // clang-format off
  const std::vector<MeaningCase> cases = {
      // West deals: South acts after three calls.
      {"the double of a Bergen 3C asks for a club lead", bergen, "1S{S5,c1} P 3C{c50}", "X", "code 181 desc 225 | C4-13 Chcp5-10 Chon2-5 shows C"},
      {"the double of an artificial 2D: two alternatives", Deal(WEST, {kLeadDirecting}), "1NT{c1} P 2D{c23}", "X",
       "code 181 desc 225 | D5-13 Dhcp6-10 Dhon2-5 shows D | D5-13 Dhcp3-10 shows D"},
      {"the double of an artificial 4D: the ace, or values without it", Deal(WEST, {kLeadDirecting}), "1NT{c1} P 4D{c54}", "X",
       "code 181 desc 225 | any | Dhcp5-10"},
      {"no lead-directing doubles: a take-out double", Deal(WEST), "1NT{c1} P 2D{c23}", "X", "code 24 desc 5 | tp15-37 C2-13 D2-13"},
      {"Flannery answered: the double shows the minors", flannery, "2D P 2H", "X", "code 24 desc 5 | tp12-37 hcp10-37 C4-13 D4-13 shows C shows D"},
      {"Flannery answered: 3C natural", flannery, "2D P 2S", "3C", "code 20 | tp13-37 hcp11-37 C5-13 Chon2-5 shows C"},
      // The natural overcall has a second reading, six cards from 7 HCP more than the level.
      {"Flannery answered: 2S goes on to the natural calls", flannery, "2D P 2H", "2S",
       "code 20 | tp13-37 hcp10-37 S5-13 shows S | hcp9-37 S6-13 shows S"},
      {"Pass", Deal(WEST), "1H P 2H", "P", "code 0 | any"},
      // My own calls earlier (East deals so that South's second call has index 4).
      {"after my Cappelletti 2C a double says nothing", Deal(EAST), "1NT{c1} 2C{c35} X P P", "X", "code 0"},
      {"after my Cappelletti 2C a suit shows six", Deal(EAST), "1NT{c1} 2C{c35} X P P", "2H", "code 0 | H6-13 shows H"},
      {"after my Cappelletti 2C a redouble", Deal(EAST), "1NT{c1} 2C{c35} X P P", "XX", "code 0 | any"},
      {"after my strong 2C with weak twos: a new suit, forcing", Deal(SOUTH, {kWeakTwos}), "2C{c1} 2S P P", "3H", "code 2 F | H5-13 shows H"},
      {"after my strong 2C: a minor shows six", Deal(SOUTH, {kWeakTwos}), "2C{c1} 2S P P", "3D", "code 2 F | D6-13 shows D"},
      {"after my strong 2C: notrump, forcing below game", Deal(SOUTH, {kWeakTwos}), "2C{c1} 2S P P", "2NT", "code 8 F | C2-5 D2-5 H2-5 S2-5 shows NT"},
      {"my doubled contract passed by RHO: a double for penalty", Deal(SOUTH), "1S{S5,c1} X P P", "X", "code 25 desc 8"},
      {"my doubled contract passed by RHO: a rescue bid", Deal(SOUTH), "1S{S5,c1} X P P", "2C", "code 69 | C4-13 shows C"},
      {"my doubled contract passed by RHO: the redouble", Deal(SOUTH), "1S{S5,c1} X P P", "XX", "code 69 | any"},
      // The standard delayed two-suiters (West opens, East answers 1NT).
      {"Michaels over 1D and 1NT: the majors", standard, "1D{c1} P 1NT", "2D", "code 75 desc 45 F A | tp7-37 H5-13 Hhon2-5 S5-13 Shon2-5 shows H shows S"},
      {"Michaels over 1H, both vulnerable: spades and a minor", Deal(WEST, {kStandard}).Vul(true, true), "1H{c1} P 1NT", "2H",
       "code 75 desc 45 F A | tp9-37 C5-13 Chon2-5 S5-13 Shon2-5 shows C shows S | tp9-37 D5-13 Dhon2-5 S5-13 Shon2-5 shows D shows S"},
      {"Michaels over 1S at unfavourable vulnerability", Deal(WEST, {kStandard}).Vul(true, false), "1S{c1} P 1NT", "2S",
       "code 75 desc 45 F A | tp10-37 C5-13 Chon2-5 H5-13 Hhon2-5 shows C shows H | tp10-37 D5-13 Dhon2-5 H5-13 Hhon2-5 shows D shows H"},
      {"Unusual 2NT over 1C and 1NT: hearts and diamonds", standard, "1C{c1} P 1NT", "2NT", "code 22 desc 44 F A | tp7-37 D5-13 Dhon2-5 H5-13 Hhon2-5 shows D shows H"},
      {"Unusual 2NT over 1D and 1NT: hearts and clubs", standard, "1D{c1} P 1NT", "2NT", "code 22 desc 44 F A | tp7-37 C5-13 Chon2-5 H5-13 Hhon2-5 shows C shows H"},
      {"Unusual 2NT over 1S and 1NT: the minors", standard, "1S{c1} P 1NT", "2NT", "code 22 desc 44 F A | tp7-37 C5-13 Chon2-5 D5-13 Dhon2-5 shows C shows D"},
      {"4NT over 4S: three two-suiters", standard, "1S{c1} P 4S", "4NT",
       "code 221 desc 176 F A | tp9-37 C5-13 Chon2-5 D5-13 Dhon2-5 shows C shows D | tp9-37 C5-13 Chon2-5 H5-13 Hhon2-5 shows C shows H | tp9-37 D5-13 Dhon2-5 H5-13 Hhon2-5 shows D shows H"},
      {"4NT over 4H: the minors only", standard, "1H{c1} P 4H", "4NT", "code 221 desc 176 F A | tp9-37 C5-13 Chon2-5 D5-13 Dhon2-5 shows C shows D"},
      {"4NT over 1S: long minors with good suits", Deal(NORTH, {kStandard}), "1S{c1}", "4NT",
       "code 221 desc 256 F A | tp9-37 C6-13 Chcp6-10 Chon3-5 D5-13 Dhcp6-10 Dhon3-5 shows C shows D | tp9-37 C5-13 Chcp6-10 Chon3-5 D6-13 Dhcp6-10 Dhon3-5 shows C shows D"},
      {"4NT over 3S: the minors", standard, "1S{c1} P 3S", "4NT", "code 221 desc 256 F A | tp9-37 C5-13 Chon2-5 D5-13 Dhon2-5 shows C shows D"},
      {"2NT over 2S: the minors", standard, "1S{c1} P 2S", "2NT", "code 22 desc 44 F A | tp7-37 C5-13 Chon2-5 D5-13 Dhon2-5 shows C shows D"},
      // Forum D two-suiters.
      {"Forum D: 2H over 1H and 1NT shows spades", forumD, "1H{c1} P 1NT", "2H", "code 146 desc 176 F A | tp3-37 S5-13 shows S"},
      {"Forum D: 2S over 1S and 1NT shows hearts", forumD, "1S{c1} P 1NT", "2S", "code 146 desc 176 F A | tp3-37 H5-13 shows H"},
      {"Forum D: 2D over 1D and 1NT, vulnerable: the majors", Deal(WEST, {kForumDTwoSuiters}).Vul(true, false), "1D{c1} P 1NT", "2D", "code 146 desc 176 F A | tp5-37 H5-13 S5-13"},
      {"Forum D: the double over 1D and 1S: five in each unbid suit", forumD, "1D{D3,c1} P 1S{S4}", "X", "code 146 desc 176 F A | tp3-37 C5-5 H5-5"},
      {"Forum D: the double of RHO's diamonds is natural", forumD, "1C{C3,c1} P 1D{D4}", "X", "code 0 | tp11-37 D6-13 shows D"},
      {"Forum D: a bid in RHO's suit is natural", forumD, "1C{C3,c1} P 1H{H4}", "2H", "code 0 | tp11-37 H6-13 shows H"},
      {"Forum D: a cue bid of LHO's suit: five in each unbid suit", forumD, "1C{C3,c1} P 1H{H4}", "2C", "code 146 desc 176 F A | tp3-37 D5-5 S5-5"},
      {"Forum D: 2NT over two suits: the others", forumD, "1C{C3,c1} P 1H{H4}", "2NT", "code 146 desc 176 F A | tp3-37 D5-13 S5-13"},
      {"Forum D: 1NT of a passed hand: 6-4", Deal(NORTH, {kForumDTwoSuiters}), "P 1C{C3,c1} P 1H{H4}", "1NT", "code 146 desc 176 F A | tp3-37 D6-6 S4-4 shows D"},
      {"Forum D: over RHO's raise with code 3, a bid of the major opening", forumD, "1H{H5,c1} P 2H{H3,c3}", "3H", "code 146 desc 176 F A | tp3-37 C5-13 S5-13"},
      {"Forum D: over RHO's raise with code 3, 4C shows the other major and diamonds", forumD, "1H{H5,c1} P 2H{H3,c3}", "4C", "code 146 desc 176 F A | tp3-37 D5-13 S5-13"},
      {"Forum D: over a minor opening raised with code 3, the double", forumD, "1D{D4,c1} P 2D{D4,c3}", "X", "code 146 desc 176 F A | tp3-37 H5-13 S5-13"},
      {"Forum D: over a minor opening raised with code 3, 2NT", forumD, "1D{D4,c1} P 2D{D4,c3}", "2NT", "code 146 desc 176 F A | tp3-37 C5-13 H5-13"},
  };
  // clang-format on
  CheckMeanings("Solo", cases);
}

// Complements the 4D row of the table above, whose text reads just "any" for the first
// alternative: the wish for the lead and the ace do not appear in that text, so they are checked
// on the fields themselves.
TEST(Solo, TheLeadDirectingDoubleMarksTheLead) {
  CChartBench bench(WEST);
  Apply(Deal(WEST, {kLeadDirecting}), bench);
  // Code 54 marks the 4D as the artificial call. It is the third call from West, so the double
  // interpreted next is South's.
  PlayAuction(bench, "1NT{c1} P 4D{c54}");
  const CEngineCallInfo r = bench.InterpretWith("Solo", DOUBLE);
  // ASSERT and not EXPECT, because the lines below index both alternatives. With fewer than two
  // the test has to stop here, or it would read past the end of the list.
  ASSERT_EQ(r.mAlternatives().size(), 2u);
  // The lead is wanted in both alternatives. They differ in the reason for it: here the ace, in
  // the second a holding without the ace.
  EXPECT_EQ(r.mAlternatives()[0].m_WantsLead[DIAMONDS], 1);
  EXPECT_EQ(r.mAlternatives()[0].m_Ace[DIAMONDS], 1);
  EXPECT_EQ(r.mAlternatives()[1].m_WantsLead[DIAMONDS], 1);
  // The second alternative denies the ace, which narrows its 5 to 10 HCP in diamonds. Without the
  // ace a suit holds at most 3 + 2 + 1 = 6 HCP, so the king and queen, with or without the jack,
  // are what is left.
  EXPECT_EQ(r.mAlternatives()[1].m_Ace[DIAMONDS], -1);
}

// The rows are grouped by South's history: no call so far, an earlier bid or double, or nothing
// but passes. What the earlier calls showed, given in braces, is an input to the result. After a
// shown 8 HCP a later 2NT says nothing, while after a shown 12 it promises 19. After six spades
// shown, 3S over 3H has three readings: a seventh spade, or six again with 12 playing tricks'
// points or 17 total points.
TEST(Solo, WhatNaturalCallsShow) {
  // clang-format off
  const std::vector<MeaningCase> cases = {
      // My first call.
      // Or six cards from 9 HCP, as the tree's overcall test makes it.
      {"a two-level overcall in fourth seat", Deal(WEST), "1H P P", "2D",
       "code 20 | tp13-37 hcp10-37 D5-13 shows D | hcp9-37 D6-13 shows D"},
      {"a jump to three over a raise", Deal(WEST), "1H P 2H", "3S", "code 21 desc 61 | tp7-12 hcp3-10 S7-13 shows S"},
      {"a jump to four", Deal(WEST), "1H P 2H", "4S", "code 0 | tp10-37 pt7-26 S7-13 shows S"},
      {"a single jump is weak", Deal(EAST), "1H", "2S", "code 21 desc 61 | tp7-12 hcp3-10 S6-13 shows S"},
      {"two of RHO's suit: six good cards", Deal(EAST), "1H", "2H", "code 0 | tp10-37 H6-13 Hhcp5-10 Hhon3-5 shows H"},
      // With three unbid suits the double holds three cards in each, as the tree makes it.
      {"the take-out double of 1C", Deal(EAST), "1C", "X", "code 24 desc 5 | tp11-37 D3-13 H3-13 S3-13"},
      {"the take-out double of a raise to 2S", Deal(WEST), "1S P 2S", "X", "code 24 desc 5 | tp15-37 C3-13 D3-13 H3-13"},
      {"the double of 1NT: all four suits unbid", Deal(EAST), "1NT", "X", "code 24 desc 5 | tp11-37 C2-13 D2-13"},
      {"the double of 3NT is for penalty", Deal(EAST), "3NT", "X", "code 25 desc 8 | any"},
      {"1NT overcall", Deal(EAST), "1S", "1NT", "code 8 | hcp16-37"},
      {"2NT overcall", Deal(EAST), "2S", "2NT", "code 8 | hcp18-37"},
      {"sandwich 1NT", Deal(WEST, {kSandwich}), "1C P 1H", "1NT", "code 129 desc 157 A | tp3-10 D4-13 S4-13 shows D shows S"},
      {"La Majeure: two of RHO's suit is natural", Deal(EAST, {kLaMajeure}), "1H", "2H", "code 20 | tp14-37 H6-13 shows H"},
      {"La Majeure: 2NT two-suited", Deal(EAST, {kLaMajeure}), "1H", "2NT", "code 80 desc 105 A | tp14-37 C5-13 D5-13 S5-13"},
      {"La Majeure: LHO's suit one higher", Deal(WEST, {kLaMajeure}), "1C P 1H", "2C", "code 80 desc 105 A | tp14-37 D5-13 S5-13"},
      // Later calls after a call of mine.
      {"notrump after showing little", Deal(EAST), "1H 1S{S5,HCP8} 2H P P", "2NT", "code 0 | any"},
      {"notrump with a strong hand shown", Deal(EAST), "1H X{c24,HCP12} 2H P P", "2NT", "code 8 | hcp19-37 C2-13 D2-13 H2-13 S2-13"},
      {"the reopening double", Deal(EAST), "1H{H5} 1S{S5,TP10} 2H P P", "X", "code 119 F | C3-13 D3-13 H0-2"},
      {"the reopening double at the three level", Deal(EAST), "1H{H5} 1S{S5,TP10} 3H P P", "X", "code 119 F | tp13-37 C3-13 D3-13 H0-2"},
      {"a competitive take-out double after LHO's raise", Deal(WEST), "1H{H5} 1S{S5,TP10} 2H{H3} P 3H{H5}", "X", "code 24 desc 5 | tp16-37 C3-13 D3-13 H0-2"},
      {"a take-out double after my 1C opening", Deal(SOUTH), "1C{C2,TP12} 1H{H5} P 2H", "X", "code 24 desc 5 | tp16-37 C4-13 D3-13 H0-2 S3-13"},
      {"a redouble says nothing", Deal(EAST), "1H 1S{S5} P P X", "XX", "code 0"},
      {"a rebid of my suit", Deal(EAST), "1H 1S{S5,TP10} 2H P P", "2S", "code 5 | S6-13 shows S"},
      {"a jump rebid of my suit", Deal(EAST), "1H 1S{S5,TP10} 2H P P", "3S", "code 5 | tp16-37 S6-13 Shcp6-10 Shon3-5 shows S"},
      // Or six cards again at the three level, competing on six playing tricks or 17 total points.
      {"a rebid of a six-card suit", Deal(EAST), "1H 2S{S6,TP10} 3H P P", "3S",
       "code 5 | S7-13 shows S | pt12-26 S6-13 shows S | tp17-37 S6-13 shows S"},
      {"a new suit at the cheapest level, lower", Deal(EAST), "1H 1S{S5,TP10} 2H P P", "3C", "code 2 | tp0-18 hcp0-17 C4-13 shows C"},
      {"a reverse", Deal(EAST), "1C 1H{H5,TP10} 1S P P", "2S", "code 2 | tp17-37 hcp16-37 H5-13 S4-13 shows S"},
      {"a jump in a new suit", Deal(EAST), "1C 1H{H5,TP10} P P 1S", "3D", "code 2 | tp20-37 hcp19-37 D4-13 H5-13 shows D"},
      {"a new suit after a double", Deal(EAST), "1H X{c24} 2H P P", "2S", "code 2 | tp11-37 S5-13 shows S"},
      {"after my two-suiter, a preference", Deal(WEST), "1S{c1} P 1NT 2NT{C5,D5,TP7} P P 3S", "4D", "code 5 | tp8-37 hcp6-37 D6-13 shows D"},
      // Later calls after passing throughout.
      {"the balancing double of a passed hand", Deal(SOUTH), "P 1H P P", "X", "code 24 desc 4 | tp9-37 C3-13 D3-13 S4-13"},
      {"a balancing suit", Deal(SOUTH), "P 1H P P", "2C", "code 0 | tp9-37 C5-13 shows C"},
      {"no balancing rows after 1NT: the double", Deal(SOUTH), "P 1NT P P", "X", "code 24 desc 5 | tp10-37 H4-13 S4-13"},
      {"a passed hand's double over 3NT", Deal(SOUTH), "P 1H P 3NT", "X", "code 25 desc 8 | any"},
      {"a passed hand's double with one suit unbid", Deal(SOUTH), "P 1H P 2C P 2D", "X", "code 25 desc 8 | any"},
      {"a passed hand's double of a response", Deal(SOUTH), "P 1C P 1H", "X", "code 24 desc 5 | tp10-37 D4-13 S4-13"},
      {"La Majeure: a passed hand's 2NT", Deal(SOUTH, {kLaMajeure}), "P 1C P 1H", "2NT", "code 22 desc 44 F | tp9-37 D5-13 S5-13"},
      {"a passed hand's sandwich 1NT", Deal(SOUTH, {kSandwich}), "P 1C P 1H", "1NT", "code 129 desc 157 A | tp3-10 D4-13 S4-13 shows D shows S"},
      {"a passed hand's natural 1NT says nothing", Deal(SOUTH), "P 1C P 1H", "1NT", "code 0 | any"},
      {"a passed hand's single jump", Deal(SOUTH), "P 1C P 1H", "2S", "code 20 | tp10-37 S6-13 shows S"},
      {"a passed hand's simple overcall", Deal(SOUTH), "P 1C P 1H", "1S", "code 20 | tp10-37 S6-13 shows S"},
  };
  // clang-format on
  CheckMeanings("Solo", cases);
}

// ---- the tree ---------------------------------------------------------------------------------

const std::vector<TreeCase>& TreeCases() {
  // The last column is the path from the root, one letter for each question answered yes or no, so
  // rows can be compared by where they part. The two Flannery hands share "nny" and separate at
  // the fourth question, which the weak one fails. A leaf may still choose among calls: both rows
  // with this setup end in Delayed1C1D after a single "y", one bidding 3C and the other doubling.
  const CaseSetup precision = Deal(EAST, {}, {kPrecision});
  // The hands are picked to sit on either side of a test. KQ432 and KJ432 have the two honours in
  // each major that Michaels promises, while Q5432 and J5432 have one each; that hand leaves the
  // branch at the sixth question and goes on to a pass. In the minors 5-5 and 6-6 share a path,
  // and the leaf itself picks 2NT or 4NT.
  const CaseSetup standardWest = Deal(WEST, {kStandard});
  // clang-format off
  static const std::vector<TreeCase> cases = {
      // The root: the opponents' strong club and negative 1D
      {"strong club, 1D negative: seven clubs bid three", precision, "1C{c1} P 1D{c1} P 1H{H5}", "K2.32.A2.AKJ5432", "3C", "Delayed1C1D", "y"},
      {"strong club, 1D negative, 1D passed: both majors double", precision, "1C P 1D P P", "KQ32.KJ32.32.Q32", "X", "Delayed1C1D", "y"},
      // Lead-directing doubles and Flannery
      {"Stayman doubled for the lead", Deal(WEST, {kLeadDirecting}), "1NT{c1} P 2C{c12}", "32.432.432.AKJ32", "X", "Dbl", "nyy"},
      {"Flannery answered: the minors double", Deal(WEST, {}, {kFlannery}), "2D P 2H", "432.2.AKJ32.KJ32", "X", "FlanneryBid", "nnyy"},
      {"Flannery answered: too weak", Deal(WEST, {}, {kFlannery}), "2D P 2H", "432.2.Q8432.J432", "P", "Pass", "nnyn"},
      // Two-suiters in competition
      {"Michaels after 1D and 1NT", standardWest, "1D{c1} P 1NT", "KQ432.KJ432.2.32", "2D", "BidTwoSuitedMichaels", "nnnnyy"},
      {"2NT over 2S: the minors", standardWest, "1S{c1} P 2S", "2.32.KQ432.KJ432", "2NT", "BidTwoSuitedMinors", "nnnnnyy"},
      {"6-6 in the minors over 2S: 4NT", standardWest, "1S{c1} P 2S", "-.2.KQ5432.KJ5432", "4NT", "BidTwoSuitedMinors", "nnnnnyy"},
      {"Michaels suits too poor: on to the first turn", standardWest, "1D{c1} P 1NT", "Q5432.J5432.A.32", "P", "Pass", "nnnnynnnnynnn"},
      {"the minors at unfavourable vulnerability, too weak", Deal(WEST, {kStandard}).Vul(true, false), "1S{c1} P 2S", "2.32.QJ432.QJ432", "P", "Pass", "nnnnnynnnnnnn"},
      // The first turn
      {"La Majeure: the cue bid of LHO's suit", Deal(WEST, {kLaMajeure}), "1C{C3,c1} P 1H{H4}", "KQ432.2.AKJ32.Q2", "2C", "BidLM5eCuebidOr2NT", "nnnnnnny"},
      {"La Majeure: six spades, five diamonds: 2NT", Deal(WEST, {kLaMajeure}), "1C{C3,c1} P 1H{H4}", "KQ5432.2.AKJ32.2", "2NT", "BidLM5eCuebidOr2NT", "nnnnnnny"},
      {"Forum D: the two unbid suits over 1H and 2C", Deal(WEST, {kForumDTwoSuiters}), "1H{H5,c1} P 2C{C4}", "KQ432.2.QJ432.32", "2H", "AnyForumDTwoSuiterBid", "nnnnnnnnyy"},
      {"Forum D: no two-suiter, a simple overcall", Deal(WEST, {kForumDTwoSuiters}), "1H{H5,c1} P 2C{C4}", "KQJ432.32.K32.32", "2S", "DorviMakeSimpleOvercall", "nnnnnnnnynyy"},
      {"six spades overcall 1S", Deal(EAST), "1H", "KQJ432.32.K32.32", "1S", "DorviMakeSimpleOvercall", "nnnnnnnnnyy"},
      {"a weak jump overcall", Deal(EAST, {kWeakJumps}), "1H", "KJT432.32.Q32.32", "2S", "DorviMakeWeakJumpOvercall", "nnnnnnnnnyny"},
      {"a weak six-card suit without weak jumps: pass", Deal(EAST), "1H", "KJT432.32.Q32.32", "P", "Pass", "nnnnnnnnnynnn"},
      {"1NT over 1S", Deal(EAST), "1S", "KQ2.A32.KJ32.K32", "1NT", "QuorNotrump", "nnnnnnnnnny"},
      {"the take-out double of 1S", Deal(EAST), "1S", "2.KJ32.AJ32.Q432", "X", "Solo5", "nnnnnnnnnnny"},
      {"short in an unbid suit: pass", Deal(EAST), "1S", "Q5432.Q2.Q32.Q32", "P", "Pass", "nnnnnnnnnnnn"},
      // Later turns after passing throughout
      {"balancing: four cards in their suit", Deal(SOUTH), "P 1D P P", "K32.Q32.K432.432", "P", "Pass", "nnnnnnyyy"},
      {"balancing: too weak", Deal(SOUTH), "P 1D P P", "Q32.Q32.32.Q5432", "P", "Pass", "nnnnnnyynn"},
      {"balancing: five spades", Deal(SOUTH), "P 1D P P", "KQ432.K32.32.J32", "1S", "FiveCardBalance", "nnnnnnyynyy"},
      {"balancing: the double", Deal(SOUTH), "P 1D P P", "KJ32.KJ32.32.Q32", "X", "Double", "nnnnnnyynyny"},
      {"balancing over 2H in La Majeure: 2NT", Deal(SOUTH, {kLaMajeure}), "P 2H P P", "2.32.KQ432.KJ432", "2NT", "2NT", "nnnnnnyynynny"},
      {"balancing over 2H otherwise: pass", Deal(SOUTH), "P 2H P P", "2.32.KQ432.KJ432", "P", "Pass", "nnnnnnyynynnn"},
      {"a passed hand's double of a response", Deal(SOUTH), "P 1C P 1H", "KQ32.32.KJ32.Q32", "X", "Double", "nnnnnnyny"},
      {"a passed hand's six-card suit", Deal(SOUTH), "P 1C P 1H", "KQJ432.32.K32.32", "2S", "SoloSixCardNewBranchLowLevel", "nnnnnnynnynnnny"},
      {"a passed hand's sandwich 1NT", Deal(SOUTH, {kSandwich}), "P 1C P 1H", "KJ32.2.Q5432.432", "1NT", "1NT", "nnnnnnynnny"},
      {"a passed hand's Forum D two-suiter", Deal(SOUTH, {kForumDTwoSuiters}), "P 1H{H5,c1} P 2C{C4}", "QJ432.2.Q5432.32", "2H", "AnyForumDTwoSuiterBid", "nnnnnnynnnny"},
      // The passed hand's 6-4 that the Forum D test would show with 1NT has a six-card unbid
      // suit, so the six-card branch takes it first.
      {"a passed hand's 6-4 goes to the six-card branch", Deal(SOUTH, {kForumDTwoSuiters}), "P 1H{H5,c1} P 2C{C4}",
       "QJ32.2.Q65432.32", "P", "SoloSixCardNewBranchLowLevel", "nnnnnnynnynnnny"},
      {"a passed hand with nothing to say", Deal(SOUTH), "P 1H{H5,c1} P 2C{C4}", "QJ432.2.Q5432.32", "P", "Pass", "nnnnnnynnnnn"},
      // After a call of my own
      {"my strong 2C overcalled: 3NT", Deal(SOUTH, {kWeakTwos}), "2C{c1} 3S P P", "AQ2.AK32.AK32.K2", "3NT", "AlreadyBid2C", "nnnyy"},
      {"my doubled 1S, partner's pass with code 4: pass", Deal(SOUTH), "1S{S5,c1} X P{c4} P", "AQ432.K32.K32.32", "P", "Pass", "nnnyny"},
      {"after my weak 2S: pass", Deal(SOUTH, {kWeakTwos}), "2S{S6,c1} 3H P P", "KQJ432.32.432.32", "P", "Pass", "nnnynny"},
      {"after my double: notrump with 25 HCP", Deal(EAST), "1H{H5,HCP12} X{c24} 2H{H3,HCP6} P P", "AK2.KQ3.AQ32.AK2", "2NT", "QuorNotrump", "nnnynnny"},
      {"my 2C doubled: the rescue into spades", Deal(EAST), "1H{H5} 2C{C5} X P P", "KQ432.2.32.KJ432", "2S", "QuorDesperate", "nnnynnnny"},
      {"five-five: the second suit", Deal(EAST), "1C{C3} 1S{S5} 2C{C4} P P", "KQ432.KJ432.2.32", "2H", "DorviFiveFiveBid", "nnnynnnnnyyy"},
      {"the competitive double", Deal(EAST), "1H{H5} 1S{S5} 2H{H3} P P", "AKQ32.32.AQ2.KJ2", "X", "Dbl", "nnnynnnnnyny"},
      {"five clubs, four hearts: 2H", Deal(EAST), "1D{D3} 2C{C5,HCP11} 2D{D4} P P", "A32.AQJ2.2.AKJ32", "2H", "DorviFiveFourBid", "nnnynnnnnynny"},
      {"a new suit by playing tricks", Deal(EAST), "1D{D3} 1H{H5,HCP8} 3D{D4} P P", "AKQ2.AKQJ3.432.2", "3S", "FourCard", "nnnynnnnnynnny"},
      {"six spades after my overcall", Deal(EAST), "1D{D3} 1S{S5,TP10} 2D{D4} P P", "KQJ432.32.K32.32", "2S", "SoloSixCardNewBranchLowLevel", "nnnynnnnnynnnnynnnny"},
      {"six spades after my overcall, at the three level", Deal(EAST), "1D{D3} 1S{S5,TP10} 3D{D4} P P", "AKQJ32.32.K32.32", "3S", "SoloSixCardNewBranch6", "nnnynnnnnynnnnynnnnn"},
      {"seven spades against their 4H: not enough to sacrifice", Deal(EAST), "1H{H5} 1S{S5} 4H{H4} P P", "KQJT432.2.32.432", "P", "SoloSixCardNewBranchSacrifice", "nnnynnnnnynnnnyy"},
      {"seven strong spades against their 4H: 4S", Deal(EAST), "1H{H5} 1S{S5} 4H{H4} P P", "AKQJT32.2.K32.32", "4S", "SoloSixCardNewBranchSacrifice", "nnnynnnnnynnnnyy"},
      {"a passed hand's six clubs in the pass-out seat", Deal(EAST), "1H{H5,c1} P 2S{S5} P P", "32.32.K32.AQJ432", "3C", "SoloSixCardNewBranchFailedToOvercallPassout", "nnnnnnynnynyy"},
      {"a passed hand's six clubs, RHO bid again", Deal(EAST), "1H{H5,c1} P 2S{S5} P 3H", "32.32.K32.AQJ432", "P", "Pass", "nnnnnnynnynyn"},
      {"seven strong spades after my overcall: a jump", Deal(EAST), "1D{D3} 1S{S5,TP10} 2D{D4} P P", "AKQJT32.A2.2.A32", "3S", "SoloSixCardNewBranchStrong", "nnnynnnnnynnnnynny"},
      {"RHO bid again: pass", Deal(EAST), "1D{D3} 1H{H5} P P 2D{D5}", "K32.AKJ32.32.432", "P", "Pass", "nnnynnnnnynnnnnn"},
      {"the pass-out double after my 1S", Deal(EAST), "1C{C3} 1S{S5,TP10} 3C{C5} P P", "AKJ32.Q32.K432.2", "X", "Double", "nnnynnnnnynnnnnyny"},
      {"the pass-out seat below 2NT: nothing to add", Deal(EAST), "1D{D3} 1H{H5,HCP8} 2D{D4} P P", "KQ32.AKJ32.32.32", "P", "DorviPassoutTwoLevel", "nnnynnnnnynnnnnyy"},
  };
  // clang-format on
  return cases;
}

// ---- the judged nodes, at bidding level 1 ------------------------------------------------------

struct JudgedCase {
  // Printed with a failed expectation. The loop gives no other hint of which row it was in.
  const char* what;
  // Supplies the dealer as well as the agreements: the loop builds the bench from setup.dealer
  // before it applies the rest.
  CaseSetup setup;
  const char* auction;
  const char* hand;
  // The call chosen at bidding level 1 under the fixed judging, which need not be the tree
  // table's. KQ432.2.32.KJ432 rescues the doubled 2C with 2S there and with 2NT here, and the
  // seven strong spades that bid 4S over 4H there pass here.
  const char* call;
  // Written without the chart's name; the loop puts "Solo/" in front before comparing.
  const char* leaf;
  // The latest judging's candidates in the order handed to the judge (my doubled contract, as
  // one that stands when I pass, shows as "P"; the two hypotheses of the minors are judged in
  // turn, the second last).
  std::vector<std::string> candidates;
};

// Built once, on the first call, and then shared by the two tests that run it. The candidates
// follow from the auction and the suit. Over 4H the spade hand weighs passing, doubling and spades
// from the four level, the cheapest, up to seven. With nine clubs after 1S and 2S the choice is
// between defending, 3C as the cheapest bid and 5C as game.
const std::vector<JudgedCase>& JudgedCases() {
  // clang-format off
  static const std::vector<JudgedCase> cases = {
      {"two-suited minors over 3S: five of a minor against their contract", Deal(WEST, {kStandard}), "1S{S5,c1} P 3S{S4}",
       "2.32.KQ432.AQ432", "P", "Pass", {"5D", "X", "P"}},
      {"the rescue of my doubled 2C", Deal(EAST), "1H{H5} 2C{C5} X P P", "KQ432.2.32.KJ432", "2NT", "QuorDesperate", {"P", "2D", "2H", "2S", "2NT"}},
      {"a sacrifice against their 4H", Deal(EAST), "1H{H5} 1S{S5} 4H{H4} P P", "AKQJT32.2.K32.32", "P", "SoloSixCardNewBranchSacrifice", {"P", "X", "4S", "5S", "6S", "7S"}},
      {"the pass-out seat after passing the opening", Deal(EAST), "1H{H5,c1} P 2S{S5} P P", "32.32.K32.AQJ432", "3C", "SoloSixCardNewBranchFailedToOvercallPassout", {"P", "3C"}},
      {"a strong minor: the suit, five of it or their contract", Deal(SOUTH), "P 1S{S5} P 2S{S3}", "2.A2.2.AKQJT5432", "3C", "SoloSixCardNewBranchStrong", {"P", "3C", "5C"}},
      {"the balancing judgement with six spades", Deal(EAST), "1D{D3} 1S{S5,TP10} 2D{D4} P P", "KQJ432.32.K32.32", "2S", "SoloSixCardNewBranchSimulateBalancing", {"P", "X", "2S"}},
  };
  // clang-format on
  return cases;
}

// Checks the judged cases and hands back their reports, so that the reachability test can count
// the nodes they visit. The checks are EXPECTs by necessity: the ASSERT macros of googletest
// return without a value and do not compile in a function that returns one.
std::vector<sChartReport> RunJudgedCases() {
  // Nothing below refers to this object, so whatever it does it does by existing. It has to be
  // created before the first run and to outlive the last; dropping it as an unused variable would
  // leave the expected calls without their fixed judging.
  chart_bench::CFixedJudging judging;
  std::vector<sChartReport> reports;
  for (const JudgedCase& c : JudgedCases()) {
    CChartBench bench(c.setup.dealer);
    Apply(c.setup, bench);
    // Set for both profiles, and after Apply, so that the level holds whatever the setup wrote. It
    // must also come before Run, because at a lower level the chart takes its unjudged way through
    // these nodes.
    for (int p = 0; p < 2; ++p) bench.Profile(p).m_levels.m_biddingLevel = 1;
    PlayAuction(bench, c.auction);
    const sChartReport r = bench.Run("Solo", c.hand);
    // Starts as a value that is no seat, so the comparison below fails if no judging fills it in.
    int seat = -1;
    // Has to follow Run, which causes the judging. Where a node judges more than once, as with the
    // minors, this sees just the last round.
    const std::vector<std::string> candidates = chart_bench::LatestCandidates(bench, &seat);
    EXPECT_EQ(r.mCallText(), c.call) << c.what;
    EXPECT_EQ(r.mLeaf(), std::string("Solo/") + c.leaf) << c.what;
    // Vector equality covers the order and the number of candidates as well as their names, so a
    // reordered list fails too.
    EXPECT_EQ(candidates, c.candidates) << c.what;
    // The judging must have been made for the player about to call, not for partner or an
    // opponent.
    EXPECT_EQ(seat, bench.SeatOnTurn()) << c.what;
    // Added even when an expectation above has failed, so a wrong call does not also show up as a
    // node left unvisited.
    reports.push_back(r);
  }
  return reports;
}

// The returned reports are dropped, since the expectations inside do the work. The reachability
// test runs the same cases again, so one broken row fails both tests.
TEST(Solo, EachJudgedNodeHandsItsCandidatesToTheJudge) { RunJudgedCases(); }

// The balancing call that the judge chooses is reached only at a bidding level of 1 or more, so
// the judged cases complete the table.
TEST(Solo, TheTreeReachesEveryNode) {
  // Not const, unlike the corresponding list for the Support chart, because the judged reports are
  // appended to it. The rows of the tree table are run here and in no other test of this file.
  std::vector<sChartReport> reports = RunTreeCases("Solo", TreeCases());
  for (const sChartReport& r : RunJudgedCases()) reports.push_back(r);
  // Comparing with an empty list, and not just testing for emptiness, makes the failure message
  // print the nodes that were missed. A node added to the chart needs a row in one of the two
  // tables before this passes again.
  EXPECT_EQ(UnvisitedNodes("Solo", SoloChartShapes(), reports), std::vector<std::string>{});
}

}  // namespace
