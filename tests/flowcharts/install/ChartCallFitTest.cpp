// Calls of one chart node each whose interpretation left out the hand that made them, a table of
// hands per node with the auction and the call the registry's chart makes on the system's whole
// convention card: the call stays, and now fits its reading (the fit check of the chart bench).

#include <gtest/gtest.h>

#include <vector>

#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/install/CallFitCases.h"

namespace {

using namespace ConvValue;
using NodeCase = call_fit::sFitCase;

void Check(const char* node, const std::vector<NodeCase>& cases) { call_fit::CheckFits(cases, node); }

// After LHO's opening and RHO's response a strong hand without a good call passes; the pass was
// read as at most 14 total points.
TEST(ChartCallFit, APassOverTheOpponentsOpeningAndResponseHoldsAnyStrength) {
  Check("Solo/Pass", {
                         {"15 HCP, four spades, over 1C-1H", STANDARD_AMERICAN, "1C P 1H", "KJ54.A5.A53.K852", "P"},
                         {"15 HCP flat over 1C-1S", STANDARD_AMERICAN, "1C P 1S", "K4.AQ3.KJ52.QT84", "P"},
                         {"16 HCP over the raise 1S-2S", STANDARD_AMERICAN, "1S P 2S", "AQ4.K5.KJ62.QJ73", "P"},
                         {"18 HCP, four trumps over 1H-2H", LA_MAJEURE, "1H P 2H", "T.AKT6.KJ4.AK653", "P"},
                         {"17 HCP over 1S-1NT", PRECISION, "1S P 1NT", "T753.AKJ8.AT3.KQ", "P"},
                     });
}

// The 1NT overcall counts one point more for the ace or king (or a guarded queen) in the opener's
// suit, so it is made on 15 HCP; it was read from 16.
TEST(ChartCallFit, TheNotrumpOvercallIsReadFromFifteenHcpWithTheStop) {
  Check("Overcall/1NT", {
                            {"15 HCP, the ace and queen of diamonds", STANDARD_AMERICAN, "1D", "Q7.A87.Q875.AQJ5", "1NT"},
                            {"15 HCP, the king of hearts", STANDARD_AMERICAN, "1H", "AJ5.KQ3.K872.Q54", "1NT"},
                            {"15 HCP, the king of diamonds", SAYC, "P 1D", "AKQ3.43.K432.KT4", "1NT"},
                        });
}

// The simple overcall is made by the routes of the strength test (10 HCP with a good five-card
// suit at the one level, 10 with a good six-card suit at the two, 14 HCP on a five-card suit with
// one honour); it was read from 12 and 13 total points with honours.
TEST(ChartCallFit, TheSimpleOvercallIsReadAsTheStrengthTestMakesIt) {
  Check("Overcall/DorviSimpleOvercall",
        {
            {"1S on 11 total points, ace-queen-ten fifth", STANDARD_AMERICAN, "P P 1C", "AQT64.862.A92.T2", "1S"},
            {"1S on 11 total points, king-queen-jack fifth", STANDARD_AMERICAN, "1D", "KQJ84.763.A52.84", "1S"},
            {"2C on 12 total points, six clubs", TWO_OVER_ONE, "1H", "85.42.AT8.AQT654", "2C"},
            {"2C on 14 HCP, ace fifth", LA_MAJEURE, "P P 1H", "J9.QJ2.AQ4.A9765", "2C"},
        });
}

// Below invitational HCP the pass and the weak two-level bid over 1NT are made whatever the
// total points short of game values; they were read to the HCP bound.
TEST(ChartCallFit, TheWeakResponsesToOneNotrumpHoldTotalPointsShortOfGame) {
  Check("RespNT/1NTPass5", {
                               {"2H, 6 HCP and 8 total points", STANDARD_AMERICAN, "P P 1NT P", "94.QJ762.J852.Q5", "2H"},
                               {"2H opposite 12-14, 11 total points", ACOL, "P 1NT P", "A832.QJ864.Q74.4", "2H"},
                               {"pass, seven clubs and Stayman", TWO_OVER_ONE, "1NT P", "K3.J84.9.QT87654", "P"},
                           });
}

// Support that no raise shows (a limit raise where the jump raise forces, or more than the raises
// hold) waits in the longer minor, of three cards or more; the new minor was read as denying it.
TEST(ChartCallFit, TheNewMinorOverAMajorMayHoldTheDelayedRaise) {
  Check("RespSuit/1XPassNT9",
        {
            {"four hearts, 12 total points, forcing jump raises", STANDARD_AMERICAN, "1H P", "A54.A873.K9.9652", "2C"},
            {"five hearts, 16 total points", ACOL, "1H P", "K2.AKT63.KJ95.97", "2D"},
            {"three spades, 15 HCP, three-card clubs", SAYC, "P 1S P", "K84.AK75.QT3.K42", "2C"},
            {"four spades, 20 HCP, three-card clubs", FORUM_D, "1S P", "KQ52.J64.KQ5.AKQ", "2C"},
            {"four hearts, 17 HCP", FORUM_D, "1H P", "82.KQ74.AK5.AJ73", "2C"},
        });
}

// In partner's minor four trumps past the weak branch jump to three, as five do; they made the
// single raise, read as at most 10 total points.
TEST(ChartCallFit, FourTrumpsInPartnersMinorPastTheWeakBranchJump) {
  Check("RespSuit/1XPassNT9",
        {
            {"four diamonds, 12 HCP, 4-3-3-3", TWO_OVER_ONE, "P 1D P", "J62.AKJ.Q853.J54", "3D"},
            {"four diamonds, 11 HCP", PRECISION, "P 1D P", "Q43.842.AQ87.KT4", "3D"},
            {"four diamonds, 12 HCP", STANDARD_AMERICAN, "1D P", "K52.Q83.AJ64.Q72", "3D"},
        });
}

// In the sandwich seat a six-card suit overcalls at the one or two level from 7 HCP more than
// the level; it was read from 9 and 10 HCP.
TEST(ChartCallFit, TheSandwichOvercallOnASixCardSuitIsReadFromItsHcp) {
  Check("Solo/DorviMakeSimpleOvercall",
        {
            {"1H on seven hearts, 8 HCP", STANDARD_AMERICAN, "1C P 1D", "95.AKJ8763.75.85", "1H"},
            {"1S on seven spades, 8 HCP", STANDARD_AMERICAN, "1D P 1H", "AQJT753.93.J3.98", "1S"},
            {"2D on seven diamonds, 9 HCP", STANDARD_AMERICAN, "1C P 1S", "3.Q52.AQJ9752.64", "2D"},
            {"2D on six diamonds, 12 total points", SAYC, "1S P 1NT", "T76.63.KQJ842.A5", "2D"},
        });
}

// Without a double the pass over a one-level suit denies only the hands the double's test takes:
// with two or three cards in the opener's suit and two three-card suits beside it, 16 HCP; it
// denied 13 total points.
TEST(ChartCallFit, ThePassOverAnOpeningDeniesOnlyTheDoublesTheTreeMakes) {
  Check("Overcall/DoubleOrPass",
        {
            {"14 HCP, three clubs, 4-3-3 beside", TWO_OVER_ONE, "1C", "AJ8.AQ43.543.KT4", "P"},
            {"15 HCP, three diamonds", STANDARD_AMERICAN, "1D", "QJ8.Q962.AT8.KQ7", "P"},
            {"12 HCP, two spades, four-four in the minors", STANDARD_AMERICAN, "P 1C", "A953.AJ8.J764.Q3", "P"},
            {"14 HCP, three hearts, four clubs", SAYC, "1H", "732.K65.K86.AK32", "P"},
        });
}

// The weak 1NT response is the last resort below the values of a two-level bid, of any shape: a
// long minor, a six-card major that cannot be bid, a void in partner's major, three trumps where
// the raise takes four; it was read as balanced.
TEST(ChartCallFit, TheWeakNotrumpResponseHoldsAnyShape) {
  Check("RespSuit/1NT", {
                            {"six clubs, 8 HCP, over 1S", SAYC, "1S P", "83.86.AJ4.K76542", "1NT"},
                            {"six hearts, 7 HCP, over 1S", SAYC, "1S P", "7.987652.T.AK964", "1NT"},
                            {"a void in spades, over 1S", STANDARD_AMERICAN, "1S P", "-.QT872.A72.J9872", "1NT"},
                            {"seven clubs in Acol, over 1S", ACOL, "1S P", "6.Q8.A75.JT98753", "1NT"},
                        });
  // In Acol the single raise takes four trumps: the weak 1NT holds three.
  Check("RespSuit/1XPassNT6", {
                                  {"Acol, three hearts, 8 HCP", ACOL, "1H P", "K98.A87.JT982.75", "1NT"},
                                  {"Acol, three spades, 8 HCP", ACOL, "1S P", "KJ2.96.AT42.9762", "1NT"},
                                  {"Acol, three spades, a singleton club", ACOL, "1S P", "A42.KT942.T542.4", "1NT"},
                              });
}

// The weak answer to partner's double is made below 13 total points when the double was read
// from fewer than 12 (a reopening double, a double after the opponents' exchange), and in the
// longest unbid suit, three cards when none is longer; it was read as at most 9 and four cards.
TEST(ChartCallFit, TheWeakAnswerToADoubleIsReadAsTheTreeMakesIt) {
  Check("DblResp/WeakHand",
        {
            {"2H on 11 total points after a reopening double", SAYC, "1S P P X P", "84.AT98.QJ982.Q7", "2H"},
            {"2D on 10 HCP after a reopening double", ACOL, "1S P P X P", "A8764.JT7.AT2.J7", "2D"},
            {"2D on 11 HCP after the opponents' 1NT rebid", STANDARD_AMERICAN, "1C P 1H P 1NT X P", "J3.KJ863.K96.KT4",
             "2D"},
            {"3C on three clubs", TWO_OVER_ONE, "P P 1H P 1S P 2H P P X P", "K987.T875.AJ.743", "3C"},
            {"2S on three spades", STANDARD_AMERICAN, "P P 1D P 1H P 1NT X P", "653.AKJT8.643.J2", "2S"},
        });
}

// A preempt's level counts its playing tricks and three more (two at unfavourable
// vulnerability), held to three: four of a major from six tricks, three from four; it was read
// from a trick or two more.
TEST(ChartCallFit, PreemptsAreReadFromThePlayingTricksTheirLevelCounts) {
  Check("Opening/Preempt4", {
                                {"4S, seven spades, six tricks", STANDARD_AMERICAN, "", "AK98654.75.-.8752", "4S"},
                                {"4S, seven spades, six and a half tricks", STANDARD_AMERICAN, "", "KQJ9864.J53.K7.7", "4S"},
                                {"4H, seven hearts", TWO_OVER_ONE, "", "42.AKJ9832.54.85", "4H"},
                            });
  Check("AOpening/Preempt4", {{"4H, seven hearts", ACOL, "", "JT3.AKT8654.3.97", "4H"}});
  Check("FOpening/Preempt4", {
                                 {"3D, seven diamonds", FORUM_D, "", "7.K4.QJT8532.J52", "3D"},
                                 {"3S, seven spades", FORUM_D, "", "AQ98752.85.6.643", "3S"},
                             });
}

// The passed partner's side doubles for take-out with three cards in each of three unbid suits
// (four with fewer unbid); the double was read as four cards in each.
TEST(ChartCallFit, TheSandwichDoubleHoldsThreeCardsInEachOfThreeUnbidSuits) {
  Check("Solo/Solo5", {
                          {"over 1S-1NT, three clubs", STANDARD_AMERICAN, "1S P 1NT", "AQJ9.AJ8.K76.754", "X"},
                          {"over 1H-1NT, three clubs", ACOL, "1H P 1NT", "AJ52.K8.A964.KJ6", "X"},
                          {"over 1D-1NT, three clubs", PRECISION, "1D P 1NT", "AJ76.AT72.43.AK2", "X"},
                      });
}

// With partner silent a six-card suit already shown competes again at the three or four level on
// its playing tricks; the rebid was read as seven cards.
TEST(ChartCallFit, ASixCardSuitCompetesAgainOnItsPlayingTricks) {
  Check("Solo/SoloSixCardNewBranch6",
        {
            {"3S over 3C, six spades", STANDARD_AMERICAN, "P 1D 2S P P 3C", "KQJT43.QT.42.AK5", "3S"},
            {"3H over 3D, six hearts", ACOL, "P P 1D 2H 3D P P", "4.AKQJ62.A5.9753", "3H"},
            {"3H over 2S, six hearts", SAYC, "1H P P 1S 2H 2S P P", "A7.AJT762.K.K864", "3H"},
        });
}

// In La Majeure a passed hand bids a five-card suit at the two level from 10 total points, as in
// the other systems; the bid was read from 10 HCP as an unpassed hand's.
TEST(ChartCallFit, ALaMajeurePassedHandBidsTwoOverOneOnTotalPoints) {
  Check("RespSuit/1XPass2Y", {
                                 {"2C over 1D, 9 HCP", LA_MAJEURE, "P P 1D P", "A64.Q63.53.QJ742", "2C"},
                                 {"2H over 1S, 9 HCP", LA_MAJEURE, "P P P 1S P", "J4.KT932.AJ.T854", "2H"},
                                 {"2D over 1H, 8 HCP, six diamonds", LA_MAJEURE, "P P 1H P", "J2.J93.AQ8752.T4", "2D"},
                             });
}

// A one-level new suit over an overcall is bid from 5 total points, as over a pass; and where a
// four-card major is not doubled (La Majeure, Forum D) it shows four cards. The bid was read from
// 6 total points, and 1S over 1H (1H over 1D in La Majeure) as five spades.
TEST(ChartCallFit, TheOneLevelNewSuitOverAnOvercallHoldsFiveTotalPointsAndFourCards) {
  Check("RespSuit/1XPass1Y", {
                                 {"1S over 1H, 5 total points", PRECISION, "1D 1H", "98432.5.K975.432", "1S"},
                                 {"1S over 1H, 2/1", TWO_OVER_ONE, "P 1D 1H", "9753.J743.AT.632", "1S"},
                                 {"1S over 1H, Forum D, four spades", FORUM_D, "P P 1D 1H", "J982.A972.92.KT3", "1S"},
                                 {"1H over 1D, La Majeure, four hearts", LA_MAJEURE, "1C 1D", "Q973.J654.6.Q975", "1H"},
                             });
}

// The preempt passes a seven-card suit with five cards in another suit, with four in the other
// major below the boldest rung, and with 7 HCP outside the suit (5 from the middle rung down), so
// the pass does not deny those hands; and an eight-card minor whose tricks fall short of the four
// level opens at three. The pass denied every seven-card suit with 4 HCP, and three of a minor
// was read as exactly seven cards.
TEST(ChartCallFit, ThePreemptsPassDeniesOnlyTheSevenCardSuitsThatPreempt) {
  Check("Opening/Preempt4", {
                                {"seven spades, four hearts", STANDARD_AMERICAN, "", "KJ97532.K542.6.7", "P"},
                                {"seven spades, four hearts, second seat", STANDARD_AMERICAN, "P", "QT65432.QJ84.4.5", "P"},
                                {"seven clubs, four hearts", TWO_OVER_ONE, "", "T6.K532..KJT9765", "P"},
                                {"seven hearts, 7 HCP outside", TWO_OVER_ONE, "P", "Q32.QJT9532.8.KQ", "P"},
                                {"seven diamonds, 8 HCP outside", SAYC, "P", "KT8.Q.AT87542.QT", "P"},
                                {"seven hearts, 7 HCP outside, first seat", SAYC, "", "93.KJ97532.AJ5.Q", "P"},
                                {"eight clubs at the three level", STANDARD_AMERICAN, "", "8.K8.93.QJT98762", "3C"},
                            });
}

// No preempt holds six cards, so six cards with a short suit open only on the opening values;
// the pass denied them from 4 HCP with three honours in the suit.
TEST(ChartCallFit, ThePassDeniesSixCardsWithAShortSuitOnlyOnOpeningValues) {
  Check("Opening/Pass", {
                            {"six diamonds, singleton jack", STANDARD_AMERICAN, "", "QT97.J.AJT964.T7", "P"},
                            {"six diamonds, singleton king", STANDARD_AMERICAN, "", "762.K.AKT432.T93", "P"},
                            {"six clubs, singleton spade", TWO_OVER_ONE, "", "9.J982.J6.KQJ543", "P"},
                            {"six clubs, singleton heart, second seat", SAYC, "P", "7654.7.Q3.AKT763", "P"},
                        });
}

// The strong opening is read by every route of the tree's test: 9 playing tricks from 19 total
// points, 23 total points on any shape, a five-card major or six-card minor with 5 HCP in it from
// 22 total points (21 for the strong two-bid or the minor). The strong two-bid was read from 8
// playing tricks and 21 total points, the strong 2C from 22 total points with 9 tricks or 20 HCP.
TEST(ChartCallFit, TheStrongOpeningIsReadByEveryRouteOfTheStrengthTest) {
  Check("Opening/StrongTwo3", {
                                  {"2C, six clubs, 6 tricks", STANDARD_AMERICAN, "", "AKQ5.K.Q4.AQ9864", "2C"},
                                  {"2D, 23 total points, 6 tricks", STANDARD_AMERICAN, "P", "A.AJ85.AK765.AQ2", "2D"},
                                  {"2S, five spades", STANDARD_AMERICAN, "P", "KQJ75.AK53.T9.AK", "2S"},
                                  {"2H, eight hearts, 20 total points", STANDARD_AMERICAN, "", "AJ.AQ976532.A8.2", "2H"},
                                  {"2C, seven diamonds, 21 total points", TWO_OVER_ONE, "P", "AK3.KT.AKJ9753.9", "2C"},
                                  {"2C, eight spades, 19 total points", TWO_OVER_ONE, "", "AKQJT964.T9.8.A3", "2C"},
                                  {"2C, five-five majors", SAYC, "P", "AKQ83.AKT94.K2.3", "2C"},
                              });
}

// After a two-over-one response the reverse or the three-level new suit is bid from 18 total
// points or when the side holds 26 with partner's least; in La Majeure the rebid of the suit is
// also the last resort of any strength, and a two-level new suit may be three cards. They were
// read from 18 total points, as 14-17 and as four cards.
TEST(ChartCallFit, TheRebidAfterATwoOverOneIsReadAsTheTreeMakesIt) {
  Check("OpenRbd/2SuitOver1Suit", {
                                      {"2S reverse, 17 total points", STANDARD_AMERICAN, "1H P 2D P", "KT85.AK942.K54.K", "2S"},
                                      {"3C, 16 total points", ACOL, "1H P 2D P", "9.AT653.AQ8.A543", "3C"},
                                      {"3C, 16 total points over 1S", ACOL, "1S P 2D P", "AQJ43.AQ5.K.9743", "3C"},
                                      {"La Majeure 2H, 19 total points", LA_MAJEURE, "P P 1H P 2D P", "Q8.KQ7652.K9.AQ9", "2H"},
                                      {"La Majeure 2H, 13 total points", LA_MAJEURE, "P P 1H P 2C P", "T962.AQ954.A8.J8", "2H"},
                                      {"La Majeure 2D, three diamonds", LA_MAJEURE, "1S P 2C P", "A6543.A6.T96.A62", "2D"},
                                      {"La Majeure 2H, three hearts, 18 total points", LA_MAJEURE, "P 1D P 2C P", "A72.KJ9.AQT82.A2", "2H"},
                                  });
}

// In Acol with a weak notrump 1NT at the end of the chain shows 15-16, so a minimum below 15 HCP
// that did not open 1NT rebids a suit there, as it does below 12; it bid 1NT (the chain's last leaf
// rebid a suit only below 12).
TEST(ChartCallFit, TheAcolMinimumThatDidNotOpenOneNotrumpRebidsASuit) {
  Check("OpenRbd/BrokenDown1SuitOver1SuitNode13", {
                                                      {"5-4-2-2, 13 HCP", ACOL, "P 1C P 1S P", "A3.K5.AQT4.T7432", "2C"},
                                                      {"5-4-2-2, 14 HCP", ACOL, "P 1D P 1S P", "76.AK96.KJT84.K8", "2D"},
                                                      {"5-4-2-2, 12 HCP", ACOL, "1D P 1S P", "K9.A543.AJT64.52", "2D"},
                                                      {"a singleton queen, 14 HCP", ACOL, "P P 1C P 1H P", "AJ2.Q.Q765.AJ542", "2C"},
                                                  });
}

// The 2NT negative to a strong two-bid holds up to 7 HCP: the positive needs 8 with fair suits;
// it was read as at most 6 total points.
TEST(ChartCallFit, TheNegativeToAStrongTwoHoldsSevenHcp) {
  Check("RespSuit/2NT", {
                            {"7 HCP over 2C", STANDARD_AMERICAN, "2C P", "J62.QT5.A9653.32", "2NT"},
                            {"5 HCP, 7 total points over 2D", STANDARD_AMERICAN, "2D P", "J72.JT9.Q6543.Q6", "2NT"},
                            {"7 HCP over 2C, Acol", ACOL, "2C P", "A3.863.976.KT852", "2NT"},
                        });
}

// Over RHO's two-level opening a strong hand without a good call passes, as over a one-level
// opening; the critic held that pass to 14 total points (its early-pass limit spared only RHO's
// one-level opening).
TEST(ChartCallFit, APassOverATwoLevelOpeningHoldsAnyStrength) {
  Check("Overcall/Pass", {
                             {"16 total points over 2S", TWO_OVER_ONE, "P P 2S", "JT4.A.KQ742.AT98", "P"},
                             {"15 HCP, four hearts over 2H", ACOL, "P P 2H", "AJ4.7654.AKQJ.54", "P"},
                             {"15 HCP, flat over 2D", LA_MAJEURE, "2D", "AK85.AK.843.T873", "P"},
                             {"six clubs over 2C", LA_MAJEURE, "P P 2C", "92.AJ543..KQ9754", "P"},
                         });
}

// The pass denies the overcalls as the strength test makes them: HCP less a singleton honour
// other than the ace, and at the two level 12 HCP on five cards at the middle rung; it denied
// them from the plain HCP and 11 at the two level.
TEST(ChartCallFit, ThePassDeniesTheOvercallsByTheStrengthTestsCount) {
  Check("Overcall/Pass", {
                             {"five clubs, 11 HCP over 1S", ACOL, "1S", "95.AJ3.T72.AQT72", "P"},
                             {"five clubs, 11 HCP over 1S, second seat", ACOL, "P 1S", "74.Q84.Q64.AQJ65", "P"},
                             {"six hearts, singleton king", STANDARD_AMERICAN, "P 1C", "765.AKT972.J96.K", "P"},
                             {"six hearts, singleton queen", LA_MAJEURE, "1C", "Q762.KQJ852.Q.T9", "P"},
                             {"seven hearts, singleton queen", FORUM_D, "P 1S", "Q9.KQJ9872.J96.Q", "P"},
                         });
}

// Opener's six-card minor jumps from 17 total points whatever the HCP, jumps to 3C after 1D on
// three clubs from 20 total points, and bids 3NT with six cards and a singleton ace; they were
// read from 15 HCP, four clubs, and at most five cards with two in every side suit.
TEST(ChartCallFit, TheSixCardMinorRebidIsReadAsTheTreeMakesIt) {
  Check("OpenRbd/1SuitOver1SuitSixCardMinor", {
                                                  {"3C, seven clubs, 14 HCP", TWO_OVER_ONE, "1C P 1S P", "T.A4.K97.AQJ8762", "3C"},
                                                  {"3D, eight diamonds, 13 HCP", SAYC, "P 1D P 1H P", "Q2.J8.AKQJ6432.T", "3D"},
                                                  {"3C, seven clubs, 11 HCP", FORUM_D, "1C P 1H X", "K7.4.62.AKJ97542", "3C"},
                                                  {"3C on three clubs", SAYC, "1D P 1H P", "Q7.AQ.KJ9853.AKJ", "3C"},
                                                  {"3C on three clubs, 16 HCP", FORUM_D, "P P P 1D P 1H P", "83.AT.AQJ764.AKJ", "3C"},
                                                  {"3NT, six clubs", SAYC, "P P P 1C P 1H P", "AT.A9.A63.AQT976", "3NT"},
                                                  {"3NT, singleton ace", TWO_OVER_ONE, "1D P 1S P", "KT5.A95.AQJ532.A", "3NT"},
                                              });
}

// Precision's one-level test opens an unbalanced hand from 10 HCP (9 in third seat) with a
// six-card suit or two fives, and a balanced 11 with a five-card major opens it: the suit
// openings were read from 11 HCP and 13 total points, and 1D to 17 total points, though below 16
// HCP it is opened whatever the shape points.
TEST(ChartCallFit, PrecisionSuitOpeningsAreReadFromTheOneLevelTestsFloor) {
  Check("POpen/precisionOpeningOneOfAMajor",
        {
            {"1S, six-five, 9 HCP in third seat", PRECISION, "P P", "KQ9872.6.8.KJ764", "1S"},
            {"1H, five-five, 10 HCP", PRECISION, "", "T.KQ876.J7.A9743", "1H"},
            {"1S, five-five, 10 HCP", PRECISION, "", "JT642.QJ.AQ842.3", "1S"},
        });
  Check("POpen/openingBalancedHand", {
                                         {"1S, 11 HCP 5-3-3-2", PRECISION, "", "KQT84.T42.A75.Q5", "1S"},
                                         {"1H, 11 HCP 5-3-3-2", PRECISION, "", "KQ3.K8642.K6.753", "1H"},
                                     });
  Check("POpen/tryPrecision2C", {
                                    {"1D, 15 HCP five-five in the minors", PRECISION, "", "T8.J.AKQ94.KQ984", "1D"},
                                    {"2C, six clubs, 10 HCP", PRECISION, "", "KJ5.82.T4.AQ6532", "2C"},
                                    {"1D, six diamonds, 10 HCP", PRECISION, "", "2.K5.AJT952.QT87", "1D"},
                                });
}

// Over partner's strong 1C the steps go by HCP alone: the negative 1D, the notrump positives and,
// after RHO's call, the pass and the 5-8 steps hold the shape points of their HCP. They were read
// to as many total points as HCP.
TEST(ChartCallFit, ThePrecisionStepsOverOneClubHoldTheirShapePoints) {
  Check("PResp/negativeResponse2", {
                                       {"1D, 7 HCP five-five", PRECISION, "1C P", ".652.QJ872.AT954", "1D"},
                                       {"1D, 7 HCP five-five, fourth seat", PRECISION, "P P P 1C P", "5.82.K8763.A8653", "1D"},
                                   });
  Check("PResp/standardNTResponses", {
                                         {"1NT, 10 HCP", PRECISION, "1C P", "K842.AQJ.T985.95", "1NT"},
                                         {"1NT, 10 HCP 4-4-3-2", PRECISION, "1C P", "T962.J876.KQ6.AT", "1NT"},
                                     });
  Check("PInter/Pass", {
                           {"pass, 4 HCP over 1D", PRECISION, "1C 1D", "KT76.65.982.J643", "P"},
                           {"pass, 4 HCP over 2C", PRECISION, "P 1C 2C", "T9742.J2.QJ64.T4", "P"},
                       });
}

// The Precision 1D opener's rebids are read within the opening: a new suit from 11 total points
// where a 13-15 notrump leaves 1D the balanced 11, and up to 20; they were read as 13-17.
TEST(ChartCallFit, ThePrecisionOneDiamondRebidsAreReadWithinTheOpening) {
  Check("P1DRebid/partner1MNoInterference",
        {
            {"1S, 11 HCP", PRECISION, "1D P 1H P", "K986.J9.AT742.QJ", "1S"},
            {"2C, 12 total points", PRECISION, "P 1D P 1H P", "AJ7.8.98763.AKT2", "2C"},
            {"3S, a void in clubs, 19 total points", PRECISION, "P 1D P 1S P", "A654.QJ63.AQJ65.", "3S"},
        });
}

// After partner doubles the interference over 1C, the strong opener bids a long suit at its
// cheapest level below 22 total points (jumping with more), and the cheapest notrump up to 20 HCP;
// the suit bid was read as 22 or more, the notrump to 19.
TEST(ChartCallFit, ThePrecisionOpenerAfterPartnersDoubleIsReadAsTheTreeBids) {
  Check("P1C1D/partnerDoubled", {
                                    {"2S, five spades over 2D", PRECISION, "P P 1C 1D X 2D", "AK852.KQ83.6.AK4", "2S"},
                                    {"2H, six hearts over 1S", PRECISION, "1C 1D X 1S", "A65.AKJ975.T.AT9", "2H"},
                                    {"1NT, 20 HCP", PRECISION, "1C 1H X 1S", "A2.KQ6.A962.AK96", "1NT"},
                                });
}

// Over RHO's pass the raise of partner's major below 5 total points is not made: partner would
// play for the values of a raise and make his game tries from there. It raised on three or four
// trumps from 3 total points, read from 6.
TEST(ChartCallFit, TheRaiseOfPartnersMajorOverAPassWaitsForFiveTotalPoints) {
  Check("RespSuit/MajorRaiseOrPass", {
                                         {"four spades, 1 HCP", FORUM_D, "1S P", "JT64.T7.T987.742", "P"},
                                         {"four hearts, 1 HCP", FORUM_D, "1H P", "65.9753.J2.97654", "P"},
                                         {"three hearts, 2 HCP, fourth seat", ACOL, "P P P 1H P", "6542.JT4.T8542.J", "P"},
                                         {"three spades, 3 HCP", SAYC, "1S P", "765.84.954.KT876", "P"},
                                     });
}

// The doubler's pass that ends the auction opposite partner's silence may hold a big hand below
// 20 total points with nothing to show; it was read as at most 15 HCP.
TEST(ChartCallFit, TheDoublersLastPassMayHoldABigHand) {
  Check("DblRebid/DorviBigHand3", {
                                      {"17 HCP over 1NT", STANDARD_AMERICAN, "1H X 1NT P P", "AK97.A.QJ98.KT82", "P"},
                                      {"17 HCP over 1NT, Forum D", FORUM_D, "1C X 1NT P P", "AK54.A54.KQ85.J5", "P"},
                                      {"17 HCP over 2C", ACOL, "1NT X 2C P P", "AKJT.A943.AJ53.4", "P"},
                                  });
}

// Without transfers La Majeure's responder forces to game over 1NT with a five-card major at the
// three level from game values; the bid was read as the slam try it is with transfers.
TEST(ChartCallFit, LaMajeuresThreeLevelMajorOverOneNotrumpForcesToGame) {
  Check("RespNT/1NT3Major", {
                                {"3S, five spades, 11 total points", LA_MAJEURE, "P P P 1NT P", "T9732.52.AKJ73.7", "3S"},
                                {"3H, five hearts, 11 total points", LA_MAJEURE, "1NT P", "93.KQ973.K2.J984", "3H"},
                                {"3H, five hearts, 10 total points", LA_MAJEURE, "P 1NT P", "75.AT654.AJ2.652", "3H"},
                            });
}

// The slam bid after the answer to Blackwood in the agreed suit, or in partner's suit, names the
// trumps; with nothing shown, the critic read it as denying support (at most three cards).
TEST(ChartCallFit, TheSlamInTheAgreedSuitShowsItsTrumps) {
  Check("Slam/BidSix", {
                           {"6S after the double and 2S", TWO_OVER_ONE, "P P 1H X P 2S P 4NT P 5D P", "AJ742..QJ3.AK765",
                            "6S"},
                           {"6H with four hearts", LA_MAJEURE, "P 1H P 2S P 3H P 4NT P 5D P", "AKJT9.AT82.KT4.3", "6H"},
                           {"6H on opener's own suit", FORUM_D, "1H P 2C P 2D P 4NT P 5H P", "KQT.KQJ85.3.AK94", "6H"},
                       });
}

// In Forum D a hand of 19 total points doubles first only with the strong double's 16 HCP: a long
// suit bids, at the level its tricks take. The double was made on 12 and 13 HCP with eight cards,
// read from 16.
TEST(ChartCallFit, AForumDLongSuitDoesNotDoubleFirstWithoutTheHighCards) {
  Check("Overcall/JumpOvercall", {
                                     {"2S, eight spades, 12 HCP", FORUM_D, "1C", "KQT87652.K.K4.J2", "2S"},
                                     {"3C, six clubs and five spades", FORUM_D, "P P 1H", "AT853.J.2.AKQJT2", "3C"},
                                 });
  Check("Overcall/CueBid", {{"2D, eight hearts", FORUM_D, "P 1D", "94.AKQT8743.3.A3", "2D"}});
}

// The weak jump shift is read as the tree makes it: over RHO's call from 2 to 7 HCP on a six-card
// suit with two honours whatever its shape points (to 9 total points at the three level), and
// over a pass the three-level jump to 9 total points; it was read as 3-6 HCP with 3 in the suit
// and at most 8 total points.
TEST(ChartCallFit, TheWeakJumpShiftIsReadAsTheTreeMakesIt) {
  Check("RespSuit/BidWJS", {
                               {"2D over the double, queen-ten sixth", TWO_OVER_ONE, "P 1C X", "T3.Q65.QT9873.54", "2D"},
                               {"2S over 1H, 7 HCP", TWO_OVER_ONE, "1D 1H", "AQJ764..T43.T974", "2S"},
                               {"3D over a pass, 9 total points", TWO_OVER_ONE, "P P 1S P", "T7..AJ7542.J6542", "3D"},
                               {"2S over the double, seven spades and a void", LA_MAJEURE, "1D X", "KJ85432..76.8742", "2S"},
                               {"2S over the double, 7 HCP", FORUM_D, "1C X", "AQT9863.JT4.87.2", "2S"},
                               {"3C over 1H, 7 HCP", PRECISION, "P P 1D 1H", "53.92.J75.KQJ873", "3C"},
                           });
}

// The strong cue bid is made on nine playing tricks or on 22 total points; it was read from the
// tricks alone, so the big balanced hands fell out of it.
TEST(ChartCallFit, TheStrongCueBidHoldsTwentyTwoTotalPointsOnAnyTricks) {
  Check("Overcall/CueBid", {
                               {"24 HCP over 1D", STANDARD_AMERICAN, "P P 1D", "KQ54.AKQ3.A.KQ42", "2D"},
                               {"22 HCP over 1S", TWO_OVER_ONE, "P P 1S", "Q762.AK98.A.AKQ7", "2S"},
                               {"six spades, 20 HCP over 1D", ACOL, "1D", "AKQT52.KJ3.K6.AT", "2D"},
                           });
}

// Over a three-level opening the reopening suit bid short of the tricks for a higher level is
// made at its cheapest, a six-card suit from 9 HCP, a five-card suit from 13 total points; it
// was read as the tricks of its level exactly.
TEST(ChartCallFit, TheReopeningSuitOverAThreeLevelOpeningIsBidAtItsCheapest) {
  Check("Balance/3X4", {
                           {"3S, five-five", STANDARD_AMERICAN, "3C P P", "Q9632.63.AJT82.A", "3S"},
                           {"3D, five diamonds", STANDARD_AMERICAN, "P 3C P P", "43.KJ94.AJ843.Q6", "3D"},
                           {"3S over 3H", TWO_OVER_ONE, "3H P P", "KQJ85.63.AJ98.86", "3S"},
                           {"4C, six clubs, 14 total points", ACOL, "3D P P", "Q73.A5.76.AQ9654", "4C"},
                           {"4D, six diamonds over 3H", LA_MAJEURE, "3H P P", "QT8.7.AQ8765.KQJ", "4D"},
                       });
}

// In the balancing seat a suit is bid from 8 total points at the one level and 10 at the two, a
// point less with a sixth card or a good suit; it was read from 10 and 11.
TEST(ChartCallFit, TheBalancingSuitBidIsReadFromTheTreesFloor) {
  Check("Balance/SimpleOvercall", {
                                      {"1S, six spades, 9 total points", STANDARD_AMERICAN, "1H P P", "QT8743.72.T985.A", "1S"},
                                      {"2C, five clubs, 10 total points", STANDARD_AMERICAN, "P P 1S P P", "J74.A63.T6.A8752", "2C"},
                                      {"2C, six clubs, 10 total points", ACOL, "P P P 1H P P", "73.A87.Q9.Q87432", "2C"},
                                      {"2H, six hearts, 9 total points", SAYC, "1S P P", "9.AQJ763.832.932", "2H"},
                                  });
}

// The doubler's jump raise of partner's major is read as the tree makes it: after RHO's pass an
// invitation from 20 total points, after RHO's bid 18-22 total points; it was read as a game
// force from 22, and as 18-20 with 16-18 HCP.
TEST(ChartCallFit, TheDoublersJumpRaiseIsReadAsTheTreeMakesIt) {
  Check("DblRebid/DorviBigHandMajorFit",
        {
            {"3S after RHO's pass, 20 total points", STANDARD_AMERICAN, "1C X P 1S P", "AKJ86.A95.KQ82.6", "3S"},
            {"3S after RHO's pass, La Majeure", LA_MAJEURE, "1H X P 1S P", "A842.J2.AK9.AQ96", "3S"},
            {"3S over 2H, 21 total points", STANDARD_AMERICAN, "P P 1C X P 1S 2H", "AKQJ98.QT9.KQJ.9", "3S"},
            {"3S over 2H, 19 HCP", TWO_OVER_ONE, "P P 1H X P 1S 2H", "AK654.Q8.KQT.KQ3", "3S"},
            {"3S over 2D, 19 HCP", PRECISION, "1D X P 1S 2D", "AKJT.K95.Q94.AQ3", "3S"},
        });
}

// Opposite partner's pass, with the opponents silent, the doubler bids a five-card suit up to three
// spades from 11 HCP; it was read from 15 HCP at the three level.
TEST(ChartCallFit, TheDoublersSuitOppositePartnersPassIsReadFromElevenHcp) {
  Check("DblRebid/DorviInterference2", {
                                           {"3S over 3C, 14 HCP", TWO_OVER_ONE, "1H X 3C P P", "KQJ82.9.KQ52.QJ8", "3S"},
                                           {"3D over 2S, 14 HCP", ACOL, "1NT X 2S P P", "2.AK53.KQJ632.J4", "3D"},
                                           {"3H over 2S, 14 HCP", ACOL, "P 1C X 2S P P", "A863.QJT95.AQJ.7", "3H"},
                                       });
}

// The natural 2NT response to a minor may hold five cards in partner's minor, as the tree bids it;
// it was read with four at most.
TEST(ChartCallFit, TheNaturalTwoNotrumpMayHoldFiveCardsInPartnersMinor) {
  Check("RespSuit/2NT", {
                            {"five diamonds, 13 HCP", STANDARD_AMERICAN, "P 1D P", "76.KQ4.KQT82.K86", "2NT"},
                            {"five diamonds, Precision", PRECISION, "P 1D P", "AJ9.K3.AQ965.972", "2NT"},
                            {"five diamonds, 15 HCP", PRECISION, "1D P", "A9.Q96.AJ743.A85", "2NT"},
                            {"five diamonds over 1H", SAYC, "1D 1H", "K53.K2.KQT96.T96", "2NT"},
                        });
}

// Over an overcall the raise to game of partner's major is made on five trumps and a weak hand, on
// four from 10 total points and on three from 12; it was read as four trumps and 10 total points.
TEST(ChartCallFit, TheGameRaiseOverAnOvercallIsReadByEachOfItsRoutes) {
  Check("RespSuit/TripleRaise", {
                                    {"three hearts, 12 HCP", STANDARD_AMERICAN, "P 1H 1S", "K82.KT8.KQJ72.97", "4H"},
                                    {"three hearts, 12 HCP, 2/1", TWO_OVER_ONE, "1H 1S", "4.QJ6.KQ83.AT876", "4H"},
                                    {"three hearts and a void", TWO_OVER_ONE, "1H 1S", ".Q64.A9752.AK543", "4H"},
                                    {"three hearts, Precision", PRECISION, "P 1H 1S", "2.J62.Q876.AK972", "4H"},
                                    {"five hearts, 8 total points", SAYC, "1H 1S", "J83.KJ975.T7.QT4", "4H"},
                                });
}

// The advancer's new suit is a good suit as the tree takes it, two honours or 3 HCP in it, and
// at the three level it takes the two level's values; it was read with both two honours and 2 HCP,
// and with a point more for each level.
TEST(ChartCallFit, TheAdvancersNewSuitIsAGoodSuitAsTheTreeTakesIt) {
  Check("RespOver/NewSuitAtTwoLevel", {
                                          {"2S, king fifth", ACOL, "P P 1C 1D 2H", "K8532.Q92.QJ76.5", "2S"},
                                          {"2H, king sixth", PRECISION, "P 1D 1S 2D", "64.K97632.J85.AT", "2H"},
                                          {"2S, ace sixth", SAYC, "P 1D 1H 2D", "A98542.6.J3.KJ64", "2S"},
                                          {"3D, 8 HCP", FORUM_D, "P 1C 1S 2H", ".A93.KJT964.T543", "3D"},
                                          {"2S, king fifth over 2C", FORUM_D, "1C 1D 2C", "K7652.A92.93.K83", "2S"},
                                      });
}

// The strong jump shift is made as well on a big hand with a fit for partner and on a five-card
// suit headed by the ace and king; it was read with at most four of partner's minor, three of his
// major, and three honours in a five-card suit.
TEST(ChartCallFit, TheStrongJumpShiftMayHoldAFitOrTwoTopHonours) {
  Check("RespSuit/JumpShift", {
                                  {"six clubs over 1C", STANDARD_AMERICAN, "P 1C P", "AQJ53.4.K.AQJ987", "2S"},
                                  {"five spades over 1S", ACOL, "1S P", "KJT74.AKQT7.K73.", "3H"},
                                  {"four hearts over 1H", LA_MAJEURE, "P 1H P", "AKJT9.AT82.KT4.3", "2S"},
                                  {"ace-king fifth over 1C", LA_MAJEURE, "1C P", "KT43.AQ2.AK975.2", "2D"},
                              });
}

}  // namespace
