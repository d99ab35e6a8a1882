// Calls whose own interpretation left out the hand that made them, by chart: a table of hands per
// chart with the auction and the call the registry's chart makes on the system's whole convention
// card; every call must now fit its reading (the fit check of the chart bench). Where the call
// itself was wrong the rule that made it is mended and the case names the call made now.

#include <gtest/gtest.h>

#include <vector>

#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/install/CallFitCases.h"

namespace {

using namespace ConvValue;
using FitCase = call_fit::sFitCase;

void Check(const std::vector<FitCase>& cases) { call_fit::CheckFits(cases); }

// The one-level openings are read from the lightest hand the strength test opens at the
// partnership's rung: 12 HCP with good suits and 12 total points, 14 total points on a long
// suit, 10 HCP in third seat; a five-card major before a longer minor; five clubs and four
// diamonds open 1D. The pass is read up to 12 HCP and 13 total points.
TEST(CallFit, OneLevelOpeningsAndPassesAsTheStrengthTestMakesThem) {
  constexpr int SA = STANDARD_AMERICAN;
  Check({
      {"12 HCP flat, quality, 12 total points", SA, "", "AQ3.Q73.J62.K742", "1C"},
      {"10 HCP, five hearts, four spades", SA, "", "KQ65.AJT98.T2.65", "1H"},
      {"five spades and six clubs", SA, "", "KQT85.J2.-.AQT975", "1S"},
      {"five clubs, four diamonds", SA, "", "A97.3.K842.AJT54", "1D"},
      {"third seat, 10 HCP flat", SA, "P P", "A93.832.A42.QT64", "1C"},
      {"12 HCP and 13 total points pass", SA, "", "A8.QJT87.Q32.K94", "P"},
      {"11 HCP and 13 total points pass", SA, "", "2.KQJ42.Q962.QJ8", "P"},
      {"Acol, 10 HCP, five hearts", ACOL, "", "K863.AQJ32.5.983", "1H"},
      {"Acol, 11 HCP, six clubs", ACOL, "", "K5.92.763.AKJ876", "1C"},
      {"Forum D, third seat, 11 HCP flat", FORUM_D, "P P", "AJ6.KT2.K85.T985", "1C"},
      {"Forum D, 12 HCP with six hearts", FORUM_D, "", "86.K98652.A86.K2", "1H"},
  });
}

// Forum D opened one of a suit on good suits alone, whatever the points: a 7-count with
// AK9653 opened 1H in every seat. Below 10 HCP the ladder goes on (on the card's strong twos, to
// Pass).
TEST(CallFit, ForumDOpensNoGoodSuitBelowTenHcpAtTheOneLevel) {
  for (const char* auction : {"", "P", "P P", "P P P"}) {
    Check({
        {"7 HCP, six hearts to the ace-king", FORUM_D, auction, "65.AK9653.T94.32", "P"},
        {"8 HCP, six spades to the ace-king", FORUM_D, auction, "AK9653.65.T94.J2", "P"},
    });
  }
  Check({{"10 HCP, six hearts to the ace-king", FORUM_D, "", "65.AK9653.K94.32", "1H"}});
}

// After 1C the longest suit is bid first: five or six diamonds with a four-card major (or a
// five-card one beside six diamonds) respond 1D.
TEST(CallFit, TheOneDiamondResponseHoldsAFourCardMajorBesideLongerDiamonds) {
  Check({
      {"five diamonds and four hearts", STANDARD_AMERICAN, "1C P", "982.Q973.AJ853.3", "1D"},
      {"six diamonds and four spades", SAYC, "1C P", "K976.53.QT7542.K", "1D"},
      {"six diamonds and five hearts", LA_MAJEURE, "1C P", "Q.KQ754.JT8642.8", "1D"},
  });
}

// After Stayman found the fit, three of the major invites from combined 22 total points: 8 HCP
// opposite 15-17 (the raise was read as a new five-card suit with 10 HCP).
TEST(CallFit, TheRaiseOfTheStaymanAnswerInvites) {
  Check({
      {"four spades, 8 HCP", STANDARD_AMERICAN, "1NT P 2C P 2S P", "KT72.KJ.J92.T542", "3S"},
      {"four hearts, 8 HCP", TWO_OVER_ONE, "1NT P 2C P 2H P", "A842.Q976.T3.Q75", "3H"},
      {"four hearts, 9 HCP", SAYC, "P P P 1NT P 2C P 2H P", "Q952.KT62.754.A6", "3H"},
  });
}

// Notrump by points counts an opener's 12 HCP whatever his rebid has shown; the notrump bids are
// read from that count too. Over the opponents' bid the raise to three is made up to one point
// short of game.
TEST(CallFit, NotrumpAndTheCompetitiveRaiseAreReadAsTheyAreCounted) {
  Check({
      {"2NT on 11 HCP after 1C-1S-1NT", FORUM_D, "1C P 1S P 1NT P", "J943.5.AQT6.KJ53", "2NT"},
      {"2NT on 11 HCP after a 1S rebid", SAYC, "P P P 1D P 1H P 1S P", "JT.AK63.T32.KT64", "2NT"},
      {"3H over 2S on 15 total points", STANDARD_AMERICAN, "P 1D P 1H 2S", "62.KQT6.QJ93.AQ3", "3H"},
  });
}

// With passed-hand weak jump shifts on (the whole card) a passed hand jumped with 10 to 12 HCP and
// a good suit, which partner reads as 2-5 and passes: it bids the suit at the one level.
TEST(CallFit, APassedHandJumpsOnlyAsTheWeakJumpShiftAgreed) {
  Check({
      {"six spades, 10 HCP", STANDARD_AMERICAN, "P P 1C P", "AQJ854.T9.QJ84.7", "1S"},
      {"five hearts, 12 HCP", STANDARD_AMERICAN, "P P 1D P", "J52.KQJ94.KT7.Q9", "1H"},
  });
}

// Over an overcall the single raise is made from 4 total points; it was read from 6.
TEST(CallFit, TheFreeRaiseOverAnOvercallHoldsFiveTotalPoints) {
  Check({
      {"three spades, 5 total points", STANDARD_AMERICAN, "P 1S 2C", "J75.J63.76.QT765", "2S"},
      {"three spades over 2H, 5 total points", STANDARD_AMERICAN, "P P 1S 2H", "532.J3.QJ975.873", "2S"},
  });
}

// Over the opponents' bid partner's overcalled minor is raised from 4 total points; the raise was
// read from 6.
TEST(CallFit, TheCompetitiveMinorRaiseHoldsFourTotalPoints) {
  Check({
      {"three diamonds, 4 HCP", STANDARD_AMERICAN, "1C P 1H 2D 2H", "T32.T86.765.KJ42", "3D"},
      {"four clubs, 3 HCP", STANDARD_AMERICAN, "P 1H 2C 2H", "KT53.T64.T6.8532", "3C"},
  });
}

// Without weak jump overcalls the jump overcall is the strong one-suiter below the cue bid: a
// six-card suit with 7 playing tricks at any total points; it was read from 18.
TEST(CallFit, TheIntermediateJumpOvercallIsReadFromItsPlayingTricks) {
  Check({
      {"seven hearts, 15 total points", STANDARD_AMERICAN, "P 1C", "K6.QJT9643.AQ.T6", "2H"},
      {"seven hearts to the ace-king-queen-jack", STANDARD_AMERICAN, "1D", "J92.AKQJ654.52.K", "2H"},
      {"eight diamonds", TWO_OVER_ONE, "1C", "63.A4.AK986543.5", "2D"},
  });
}

}  // namespace
