// The first constructive chart's calls whose own interpretation left out the hand that made them:
// a table of hands per leaf with the auction and the call the registry's chart makes on the
// system's whole convention card (hands from random deals bid by four computer players); every
// call must now fit its reading (the fit check of the chart bench), and the case names the leaf
// that made it. Where the call itself was wrong the rule that made it is mended and the case
// names the call made now.

#include <gtest/gtest.h>

#include <vector>

#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/install/CallFitCases.h"

namespace {

using namespace ConvValue;
using FitCase = call_fit::sFitCase;

void Check(const std::vector<FitCase>& cases) { call_fit::CheckFits(cases); }

constexpr int SA = STANDARD_AMERICAN;
constexpr int TOO = TWO_OVER_ONE;
constexpr int LM = LA_MAJEURE;
constexpr int FD = FORUM_D;

// The invitation leaf of a major fit: game over the opponents' bid from 24 combined total points
// (it was read from 25), a competitive raise with two cards opposite partner's six, a competitive
// rebid of my own long major below game, four of the major once partner has bid beyond three of
// it, over the opponents' bid three of a major partner's double or overcall has promised, and
// game over their bid on an eight-card fit.
TEST(Constr1CallFit, TheMajorInvitationIsReadAsItIsBid) {
  constexpr const char* kLeaf = "Constr1/MajorGamePoss2";
  Check({
      {"4H over 3C opposite a raise, 12 total points", SA, "1D P 1H 2C 2H 3C", "3.T76543.AJ42.Q9", "4H", kLeaf},
      {"4H over 2S opposite a 10-point opener", SA, "P P P 1C P 1H X 2H 2S", "Q2.K9632.AJ3.Q53", "4H", kLeaf},
      {"4S over 3H, 18 total points", FD, "P 1C 1S X 2S 3H", "AK963.AK42.972.J", "4S", kLeaf},
      {"4H over 3D, 18 total points", PRECISION, "P P 1D 1H 2C 2H 3D", "76.AKJ93.KQ82.K8", "4H", kLeaf},
      {"3H with a doubleton opposite a six-card rebid", TOO, "1H P 1NT P 2H P P 2S P P", "942.92.AT652.AJ3", "3H",
       kLeaf},
      {"3H with KQ opposite a weak two", TOO, "2H P P X P 2S", "952.KQ.AKT3.J632", "3H", kLeaf},
      {"3S with a doubleton opposite a rebid six", LM, "1S P 1NT 2H 2S 3H", "T4.K874.86.AQT43", "3S", kLeaf},
      {"my seven hearts again over 3D", SA, "P P 1H P 1NT P 2H P P X P 3D P P", "J932.AQJT764.3.K", "3H", kLeaf},
      {"my six spades again over 3C", TOO, "1NT P 2S 3C P P", "976532.J87.KQ.42", "3S", kLeaf},
      {"4H on seven hearts over their cue bid", ACOL, "1C P 1H X 2C 2S", "73.AKT9752.865.K", "4H", kLeaf},
      {"4S on six spades and a void", ACOL, "1NT X 2S P P 3D", "A87643.J874..KT8", "4S", kLeaf},
      {"4S after partner's 3NT, the choice of game", SAYC, "2S P 2NT P 3D P 3S P 3NT P", "KQ7.QJ63.AQ4.T83", "4S",
       kLeaf},
      {"3H on five hearts opposite a take-out double", SA, "P 1C X 1D P 1S P 3D", "T96.QT984.K2.T54", "3H", kLeaf},
      {"3H on seven hearts beside partner's weak jump", SAYC, "1C 2D 2S", "862.AKT9743.J3.7", "3H", kLeaf},
      {"La Majeure: 3H over 2NT one point short of game", LM, "1H P 2H P 2NT P", "KQJ96.752.752.Q4", "3H", kLeaf},
      // Stayman's 2NT answer showed both majors; 3H was read as a five-card suit with 10 HCP.
      {"La Majeure: 3H raising the answer with both majors", LM, "P P P 1NT P 2C P 2NT P", "J54.J952.KQ98.62", "3H",
       kLeaf},
      // Partner's 3D answered the 2NT ask; preference to 3S was read as denying four diamonds.
      {"3S after the ask's 3D answer, five diamonds", PRECISION, "P 2S P 2NT P 3D P", "J97.J4.AQ643.AQ7", "3S",
       kLeaf},
      // Game over the opponents' bid was read as needing the nine-card fit.
      {"4H with four hearts over their 3S", PRECISION, "P P P 1C 1S X 2S 3D P 3H 3S", "2.A974.AKT73.KQ6", "4H",
       kLeaf},
      // Partner's 3H now counts enough for game outright: the game leaf bids it.
      {"4H with three hearts over their 4D", FD, "P 1S 1NT P 3H 4D", "AK84.A53.J6.K832", "4H", "Constr1/BidMajorGame"},
  });
}

// The sign-off of a major fit raises to two from 4 total points, and with four trumps on any hand;
// the raise was read from 6.
TEST(Constr1CallFit, TheRaiseToTwoIsReadFromFourTotalPoints) {
  constexpr const char* kLeaf = "Constr1/MajorSignOff";
  Check({
      {"2S on four spades and 5 total points", TOO, "1H P P X 1S P", "T852.K.T986.J543", "2S", kLeaf},
      {"2H over 1S, three hearts and 5 total points", TOO, "1C P 1D 1H 1S", "K9853.962.953.J8", "2H", kLeaf},
      {"2S over 1NT, three spades and 5 total points", ACOL, "1D P 1H 1S 1NT", "Q97.985.Q9843.52", "2S", kLeaf},
      {"2S on four spades and 2 total points", ACOL, "P 1S X P 2C 2D 2H", "6542.T72.T72.Q52", "2S", kLeaf},
      {"2S over 2C, 4 total points", LM, "P P P 1S P P X P 2C", "9873.873.J98.QT7", "2S", kLeaf},
      {"2H over 1NT, 4 total points", PRECISION, "1H P P X P 1NT", "T95.J862.KT4.975", "2H", kLeaf},
      {"2S over 2H, 4 total points", SAYC, "1S P P X P 2H", "J63.643.KT64.982", "2S", kLeaf},
  });
}

// The rebid of a long suit: a minor is rebid on five cards, game is bid in a six-card suit, the
// three level takes two points for each card beyond six and is also bid with game values but
// no more than 25 HCP together, and seven cards with fewer than 8 HCP are rebid at the cheapest
// level whatever the points.
TEST(Constr1CallFit, TheRebidOfALongSuitIsReadAsTheRebidLeafMakesIt) {
  constexpr const char* kLeaf = "Constr1/Rebid";
  Check({
      {"2D on five diamonds after 1NT", SA, "1C 1D P 1NT P", "KQT.72.AKQ75.J98", "2D", kLeaf},
      {"2D on five diamonds over 2C", TOO, "P P 1C 1D 1H 1NT 2C", "J752.97.AQJT3.K4", "2D", kLeaf},
      {"4S on six spades", TOO, "P 1S P 2H P 2S P 3H P 3S P 4H P", "KQJT53.4.JT2.AT7", "4S", kLeaf},
      {"4S on six spades after 1NT", ACOL, "1H P 1S P 1NT P", "JT5432.AQ3.AJ.T7", "4S", kLeaf},
      {"4H on six hearts after a preference", FD, "P 1D P 1H P 2D P", "T52.KQJT94.KT.A6", "4H", kLeaf},
      {"4C on six clubs", LM, "1S P 2C P 2D P", "J8.73.K32.KQJT98", "4C", kLeaf},
      {"3H with 13 HCP opposite 12-14", SA, "1D P 1H P 1NT P", "Q2.KQJ865.A7.JT3", "3H", kLeaf},
      {"3S with 10 HCP opposite 15-17", ACOL, "P 1D P 1S P 1NT P", "KQT953.43.QT72.K", "3S", kLeaf},
      {"3C on seven clubs, 17 total points", LM, "P P P 1C P 1H P 1S P 1NT P", "KQ63..K3.K976543", "3C", kLeaf},
      {"3C on seven clubs over 1S", LM, "1C P 1D 1S", "A6.93.A5.KJ96543", "3C", kLeaf},
      {"3H on seven hearts over 2S", TOO, "1D P 1H 1S 2D P 2H 2S P P", "Q6.KT97653.J2.JT", "3H", kLeaf},
      {"2S on seven spades and 4 HCP", LM, "P 1C P 1S P 2H P", "KT87432.5.632.J2", "2S", kLeaf},
  });
}

// The three-level raise leaf: La Majeure's trial bid is made only in a suit nobody has bid (the
// opponents' suit would be a cue bid), 2NT is read as the invitation when partner's raise gave
// the fit, the raise after Stayman reaches one point short of La Majeure's game, a raise of
// partner's suit after his competitive bid shows the fit, three of a fitted major invites from
// 22 combined, and opposite partner's two-suited overcall the invitation jumps to three.
TEST(Constr1CallFit, TheThreeLevelRaiseIsReadAsAnInvitation) {
  constexpr const char* kLeaf = "Constr1/ThreeLevelRaiseA";
  Check({
      // The trial bid was 3C in the opponents' suit, read as a cue bid.
      {"no 3C trial in their clubs: 2NT", LM, "P 1C P P X 1H 1S P 2S P", "KT72.QT43.6.AK65", "2NT", kLeaf},
      {"no 3C trial in their clubs: 3D", LM, "P P 1C 1S 2H 2S P", "AKQJT..QJ93.K864", "3D", kLeaf},
      {"no 3C stopper ask: 2NT", LM, "1C X P 1S P 2S P", "8753.54.J53.KQ82", "2NT", kLeaf},
      {"2NT after the raise of my hearts, 11 HCP", LM, "P 1D P 1H P 2H P", "QJ4.J865.AJ2.Q76", "2NT", kLeaf},
      {"2NT after the raise over a double, 12 HCP", LM, "P 1D P 1H X 2H P", "Q82.K942.KJ7.K54", "2NT", kLeaf},
      {"3H after Stayman, 10 total points", LM, "P P P 1NT P 2C P 2H P", "T862.Q976.AJ3.J7", "3H", kLeaf},
      {"3S after Stayman, 10 total points", LM, "1NT P 2C P 2S P", "A854.63.A764.T53", "3S", kLeaf},
      // With the wider readings of the competitive charts partner's run-out counts fewer points,
      // and 6 HCP no longer invite: the sign-off leaf passes.
      {"partner's run-out passed on 6 HCP", ACOL, "P 1H 2D X P P 2S P", "J8754.J63.8.KQ62", "P", "Constr1/MajorSignOff"},
      {"3S jump after my negative double", SAYC, "P 1C 1H X P 1S P", "KT65.QT95.KT32.7", "3S", kLeaf},
      {"3S jump after my negative double, La Majeure", LM, "1C 1H X P 1S P", "A2.JT32.A92.7432", "3S", kLeaf},
      {"3S on six spades opposite 1NT", PRECISION, "P 1D P 1S X 1NT 2H", "QJ8532.Q.42.KJ65", "3S", kLeaf},
      {"3H on six hearts after a preference", LM, "1H P 1S P 2C P 2H P", "3.AQ9743.A2.A842", "3H", kLeaf},
      // Three of my suit after partner's take-out double was read as a jump in a new suit.
      {"3S on my five spades opposite a double", PRECISION, "P 1D X 1H 1S 2D P P", "JT952.K84.A85.95", "3S", kLeaf},
      {"3S on my five spades and a void", TOO, "P P 1D X 1H 1S 2D P P", "KT984..J743.9743", "3S", kLeaf},
      // Two of partner's suit was bid here, read as 6-9.
      {"3S opposite Michaels, 14 total points", LM, "1H 2H P", "KQ82.KJ94.J532.T", "3S", kLeaf},
      {"3H opposite a two-suited 2D, 14 total points", LM, "P 1C 2D P", "K7.Q75.AK42.T752", "3H", kLeaf},
  });
}

// Five cards in a major shown as four and a lower four-card suit: the second suit is bid with two
// points more than shown and read so, the jump after partner's 1NT rebid with 12 HCP. A new suit
// at the three level over partner's own rebid forces, and without the values it is not bid.
TEST(Constr1CallFit, TheSecondSuitBesideFiveCardsOfAMajorIsReadAsBid) {
  constexpr const char* kLeaf = "Constr1/FiveFour";
  Check({
      {"2H after 1NT, 7 HCP", TOO, "P 1D P 1S P 1NT P", "QT843.K632.Q4.75", "2H", kLeaf},
      {"2H after 1NT, 8 HCP", TOO, "1C P 1S P 1NT P", "T8732.JT32.KT8.A", "2H", kLeaf},
      {"2H after 1NT, 9 HCP", SAYC, "1D P 1S P 1NT P", "KQ983.KT64.8.J75", "2H", kLeaf},
      {"2D after 1NT doubled", SAYC, "P 1C P 1H P 1NT X", "A95.QJT52.J976.8", "2D", kLeaf},
      {"3H jump after 1NT, 13 HCP and five spades", TOO, "1D P 1S P 1NT P", "AQT96.9864.KQ.Q9", "3H", kLeaf},
      {"3D jump after 1NT, 12 HCP", FD, "P 1C P 1S P 1NT P", "AQT42.Q6.A862.T8", "3D", kLeaf},
      {"3D over their 2H, 10 total points", SA, "1C P 1S 2H P P", "K7643.J2.KQ84.64", "3D", kLeaf},
      {"3H over their 3D", SAYC, "1C P 1S 3D P P", "KJT64.AQ76.T82.9", "3H", kLeaf},
  });
  // The three-level suit was bid here on 7 to 9 total points.
  Check({
      {"no 3D over partner's 2H, 8 HCP", TOO, "1H P 1S P 2H P", "J7532.3.K987.A97", "P", "Constr2/Preference"},
      {"no 3C over partner's 2D, 6 HCP", PRECISION, "1D P 1S P 2D P", "T7652.JT.73.KQ54", "P", "Constr2/Preference"},
      {"no 3C over partner's 2D rebid, 7 HCP", TOO, "P P 1D X 1H 1S 2D P", "6.T9763.QT2.AJT6", "P",
       "Constr1/MinorSignOff"},
  });
}

// Opener's raise to two over the opponents' bid is made up to one point short of the three-level
// raise's 22 combined (15 total points opposite a one-level response); it was read up to 14.
TEST(Constr1CallFit, OpenersCompetitiveRaiseToTwoIsReadBelowTheInvitation) {
  constexpr const char* kLeaf = "Constr1/MajorSignOff";
  Check({
      {"2H over 2C, 15 total points", SA, "1D P 1H 2C", "T764.AQ82.KQ6.K3", "2H", kLeaf},
      {"2H over 1S, 15 total points", SA, "P 1C 1D 1H 1S", "94.AKT2.853.AK63", "2H", kLeaf},
      {"2S over 2H, 16 total points", ACOL, "1C P 1S 2H", "KQ92.64.AJ.KJ742", "2S", kLeaf},
      {"2H over 1S, 15 HCP", FD, "1C P 1H 1S", "AT5.AJ64.KJ.Q632", "2H", kLeaf},
      {"2S over 2H after their double", SAYC, "P P 1D X 1S 2H", "AKT7.3.KT93.Q653", "2S", kLeaf},
  });
}

// Preference to partner's first suit is given on two cards beside no more than three of his
// second suit, and on three cards whatever I hold in his second suit (it was read from three
// cards opposite four and as denying four of the second suit). Partner's raise of my own suit is
// no second suit to choose from, and fewer than two cards give no preference unless partner's
// first suit has six: those hands pass.
TEST(Constr1CallFit, PreferenceIsReadAsItIsGiven) {
  constexpr const char* kLeaf = "Constr2/Preference";
  Check({
      {"2D on two diamonds and three clubs", ACOL, "P P 1D P 1S P 2C P", "AK984.J92.53.742", "2D", kLeaf},
      {"2D on KJ doubleton and three clubs", LM, "P 1D P 1S P 2C P", "KT984.T64.KJ.A85", "2D", kLeaf},
      {"2D on two diamonds and a singleton club", SAYC, "P P 1D P 1S X 2C P", "KQT93.K8742.63.8", "2D", kLeaf},
      {"2S on two spades and three hearts", ACOL, "P P P 1S P 1NT P 2H P", "QT.A93.K8743.853", "2S", kLeaf},
      {"2H on three hearts and four diamonds", SAYC, "P P P 1H P 1S P 2D P", "QJ63.932.K943.AT", "2H",
       "Constr1/MajorSignOff"},
      {"2H on three hearts and four clubs", SA, "P 1H P 1S P 2C P", "J9752.865.3.A754", "2H", "Constr1/MajorSignOff"},
      // 3D and 3C were bid here over partner's competitive raise of my spades or hearts.
      {"pass of partner's 2S raise", SA, "P 1D P 1S P 1NT X P 2H 2S P", "T983.AQ8.T832.T6", "P", kLeaf},
      {"pass of partner's 2S raise over 2C", TOO, "1D P 1S X 1NT 2C P P 2S P", "KJ84.98.763.K643", "P", kLeaf},
      // A preference was given here on a singleton or a void.
      {"no 2H on a singleton", SA, "1H P P 1NT 2C X", "954.Q.J987653.52", "P", kLeaf},
      {"no 3D on a singleton", ACOL, "P 1S 2D 2S P P 3C P", "AK43.JT8643.4.97", "P", kLeaf},
      {"no 2S on a void", SA, "P P 1D 1S 1NT P P 2H P", ".T.QJ9843.AJ8764", "P", kLeaf},
  });
}

// 3NT is bid on 25 combined total points by the minor-fit and forcing leaves; it was read only
// from 25 combined HCP, and is now read from either count (with up to three points in shape).
TEST(Constr1CallFit, ThreeNotrumpIsReadFromTotalPointsToo) {
  Check({
      {"3NT opposite a limit raise, 13 HCP", SA, "P 1C P 3C P", "K65.A4.KQ3.JT976", "3NT",
       "Constr1/FourLevelMinorRaise"},
      {"3NT after partner's 3C, 12 HCP", SAYC, "1S P 2C P 2D P 2NT P 3C P", "K9.AT82.95.KQ985", "3NT",
       "Constr1/FourLevelMinorRaise"},
      {"3NT over partner's 3D, 18 HCP", LM, "1C P 1S P 2D P 3D P", "AK8.A.A986.QJ842", "3NT",
       "Constr1/FourLevelMinorRaise"},
      {"3NT accepting 2NT, 14 HCP and a singleton", TOO, "P P P 1S P 1NT P 2H P 2NT P", "KQT94.KQJ3.K75.4", "3NT",
       "Constr2/Forced"},
      {"3NT over 2NT, six-five", ACOL, "1S P 2D P 2H P 2NT P", "AQ8743.J7643.A.Q", "3NT", "Constr2/Forced"},
      {"3NT over 3H, 14 HCP", LM, "1D 1H P 2NT P 3H P", "AQ8.7.AJ63.QJT92", "3NT", "Constr2/Forced"},
  });
}

// The three-level raise of a minor is made from 23 combined total points up to one point short of
// the minor's game at 28; it was read up to 25. 2NT there wants the 23 in high cards: with fewer
// the minor is raised (2NT was bid and read from more high cards than the hand held).
TEST(Constr1CallFit, TheThreeLevelMinorRaiseIsReadUpToItsGame) {
  constexpr const char* kLeaf = "Constr1/ThreeLevelMinorRaise";
  Check({
      {"3D jump, 14 total points", SA, "1D P 1H P 2C P", "2.AKQ7.J754.Q875", "3D", kLeaf},
      {"3C jump, 14 total points", TOO, "1H P 1S P 2C P", "Q984.AT.74.AT762", "3C", kLeaf},
      {"no 2NT on 9 HCP and a singleton: 3C", SA, "P 1H P 1NT P 2C P", "JT2.2.KQ87.QJT73", "3C", kLeaf},
      {"no 2NT on 10 HCP and a void: 3D", TOO, "P 1H P 1S P 2D P", "T742..AK842.QJ94", "3D", kLeaf},
      {"no 2NT on 9 HCP: 3C", LM, "1C P 1S P 2C P", "J8532.K53.A6.JT8", "3C", kLeaf},
      {"no 2NT on 10 HCP: 3D", LM, "P P 1D P 1NT P 2D P", "Q5.AQ8.T842.Q862", "3D", kLeaf},
  });
}

// Game in the fitted major over the opponents' four-level bid is read from the eight-card fit and
// 24 combined total points, as the game leaf bids it (it was read as the competitive raise on a
// nine-card fit). Over the opponents' bid a single jump in a new suit is weak, so the game leaf's
// long suit of its own is bid at its cheapest level (the jump was bid with 8 to 13 HCP and read
// as weak).
TEST(Constr1CallFit, GameInTheMajorOverTheirBidIsReadAsGame) {
  constexpr const char* kLeaf = "Constr1/BidMajorGame";
  Check({
      {"4S over 4H opposite a limit raise", SA, "1S P 3S 4H", "AKT94.Q8.AJ83.93", "4S", kLeaf},
      {"4S over 4H, third seat", SA, "P P 1S X 3S 4H", "AT973.AQ73.J9.52", "4S", kLeaf},
      {"4S over 4H on four spades opposite the jump raise", SA, "1C P 1S X 3S 4H", "QT98.KQ.T4.98532", "4S", kLeaf},
      {"4S over 4H opposite a raise to two", FD, "P 1D 1S X 2S 4H", "AKT42.J.T9.KQT43", "4S", kLeaf},
      {"2S, not the weak jump, on seven spades and 13 HCP", SA, "1H 2C", "AKJT986.3.Q.KT43", "2S", kLeaf},
      {"2S, not the weak jump, on seven spades and 8 HCP", LM, "P 1H 2D", "KQJT542.Q65.2.T8", "2S", kLeaf},
  });
}

// Opener's rebids after a one-level response read as the rebid tree makes them: the six-card
// major jumps to three from 17 total points and to game from 19 whatever the high cards (read
// from 15 HCP, game from 20); with a weak notrump the 2NT rebid is 17-18 HCP whatever the total
// points (read from 18); after partner's 1NT the pass holds a balanced 15 HCP with doubletons or
// a 4-4-4-1 (read up to 16 total points) and 2NT a balanced 16-18 HCP or an unbalanced 17-19
// (read up to 18).
TEST(Constr1CallFit, OpenersRebidsAreReadAsTheRebidTreeMakesThem) {
  Check({
      {"3H on six hearts, 14 HCP and a void", SAYC, "1H P 1S P", ".KQJ532.AJ4.KT83", "3H",
       "OpenRbd/1SuitOver1SuitRebidHearts"},
      {"3H on seven hearts, 14 HCP", FD, "1H P 1S P", "4.KT98642.AK7.A7", "3H", "OpenRbd/1SuitOver1SuitRebidHearts"},
      {"4H on seven hearts, 19 total points", TOO, "1H P 1S P", "Q6.AKQ8765.3.AJ8", "4H",
       "OpenRbd/1SuitOver1SuitRebidHearts"},
      {"4H on six hearts, 19 total points", SA, "P 1H P 1S P", "AQ.KQJT65.Q8.K92", "4H",
       "OpenRbd/1SuitOver1SuitRebidHearts"},
      {"Acol: 2NT on 17 HCP and a singleton", ACOL, "1H P 1S P", "4.K852.AK65.AK95", "2NT",
       "OpenRbd/1SuitOver1SuitNTRebid"},
      {"Acol: 2NT on a flat 17 HCP", ACOL, "P P P 1D P 1H P", "AT4.QT2.AK43.A74", "2NT",
       "OpenRbd/1SuitOver1SuitNTRebid"},
      {"2NT over 1NT, 18 HCP and 19 total points", ACOL, "1D P 1NT P", "J6.AKT.AT62.AQ82", "2NT", "OpenRbd/PartnerBid1NT"},
      {"2NT over 1NT, 18 HCP and two doubletons", SAYC, "P P P 1S P 1NT P", "AT832.AK.A43.K53", "2NT",
       "OpenRbd/PartnerBid1NT"},
      {"pass of 1NT on 4-4-4-1 and 15 HCP", TOO, "1D P 1NT P", "KJT4.AKT8.KJ86.9", "P", "OpenRbd/PartnerBid1NT"},
      {"pass of 1NT on 15 HCP and two doubletons", ACOL, "P P 1S P 1NT P", "KT764.97.AKJ4.A3", "P",
       "OpenRbd/PartnerBid1NT"},
  });
}

// The end of opener's one-over-one chain: a singleton outside partner's suit rebids the five-card
// suit opened below 16 HCP (1NT was bid and read as denying it); with a weak notrump the minimum
// rebids five cards of its suit before raising on three of partner's four (2S was bid), and two of
// a major opened is read from five cards; 1NT is read up to 15 HCP as the chain bids it.
TEST(Constr1CallFit, TheEndOfOpenersOneOverOneChainRebidsAsItIsRead) {
  constexpr const char* kLeaf = "OpenRbd/BrokenDown1SuitOver1SuitNode13";
  Check({
      {"2C, not 1NT, with a singleton diamond", SAYC, "1C P 1S P", "AT6.K642.Q.AT985", "2C", kLeaf},
      {"2D, not 1NT, with a singleton club", FD, "1D P 1S P", "K76.AQ64.K9875.7", "2D", kLeaf},
      {"2D, not 1NT, over the double", TOO, "1D P 1S X", "AK6.J984.KT732.8", "2D", kLeaf},
      {"1NT on 15 HCP", TOO, "1D P 1S P", "Q2.KQ63.AJT52.K6", "1NT", kLeaf},
      {"Acol: 2C, not 2S on three spades", ACOL, "P 1C P 1S P", "J64.T.QJT7.AKJ95", "2C", kLeaf},
      {"Acol: 2H, not 2S on three spades", ACOL, "P 1H P 1S P", "J82.AQ987.QJ4.K6", "2H", kLeaf},
      {"Acol: 2H on five hearts over the double", ACOL, "P 1H P 1S X", "73.KQ764.AT5.K82", "2H", kLeaf},
  });
}

// Over the opponents' bid the minor sign-off competes in my own long minor with the fit from 4
// total points; it was read as a new suit with game-try values.
TEST(Constr1CallFit, TheCompetitiveMinorIsReadFromFourTotalPoints) {
  constexpr const char* kLeaf = "Constr1/MinorSignOff";
  Check({
      {"3C over 2H opposite 1NT, 6 total points", SA, "P P 1NT P P 2H P P", "J875.72.9.Q98753", "3C", kLeaf},
      {"3C over 2S opposite 1NT, 9 total points", ACOL, "1NT P P 2S P P", "96.J6.Q82.A97632", "3C", kLeaf},
      {"3C over 2S opposite 1NT after the double", PRECISION, "1NT P P X P 2S", "7.8542.84.AJ5432", "3C", kLeaf},
      {"3D over 3C, 6 total points", PRECISION, "P 1C 2C P P X P 2S 3C P P", "9863.762.AT975.4", "3D", kLeaf},
  });
}

// Without the fourth-suit convention the last unbid suit still forces one round and is read from
// 25 combined: the new-suit leaves of both halves no longer bid it with less (2D was bid and read
// as forcing). Over the opponents' call a single jump in a new suit is weak, so a long suit is bid
// at its cheapest level (the jump was bid with 9 and 16 HCP). The delayed support opposite
// partner's 2NT invitation is read from 24 combined, as the leaf bids it (it was read from 25).
TEST(Constr1CallFit, TheFourthSuitJumpsAndDelayedSupportAreBidAsRead) {
  Check({
      {"no natural 2D on 9 HCP: pass", FD, "1H P 1S P 2C P", "QJT9.Q.T9854.KQT", "P", "Constr2/Preference"},
      {"no natural 2D on 12 total points: 2NT", SAYC, "1H P 1S P 2C P", "KQ87.Q6.KQ432.76", "2NT", "Constr1/BidNT"},
      {"no natural 2D over the double: 2NT", FD, "1H P 1S X 2C P", "KQ92.J8.KT842.K4", "2NT", "Constr1/BidNT"},
      {"2D, not the weak jump, on 16 HCP", LM, "1H 2C", "QJ.A.AJ8654.A853", "2D", "Constr1/Reverse"},
      {"2D, not the weak jump, on seven diamonds", PRECISION, "P 1S 2C", "T.7632.AKQT942.2", "2D", "Constr1/Reverse"},
      {"3S after 2NT, 13 HCP", FD, "1C P 1S P 1NT P 2NT P", "QT8.AQ74.J74.A97", "3S", "Constr1/DelayedSupport"},
      {"3S after 2NT, 13 HCP flat", SA, "P 1C P 1S P 1NT P 2NT P", "AJ4.Q83.KQT.J942", "3S", "Constr1/DelayedSupport"},
      {"3H after 2NT, 13 HCP", TOO, "P 1D P 1H P 1S P 2NT P", "KJ62.K32.K876.QJ", "3H", "Constr1/DelayedSupport"},
  });
}

// Opener's new suits after a one-over-one response read as the rebid tree bids them: a balanced
// hand bids a four-card major at the one level whatever its strength (read up to 19 total
// points), the jump shift in a major may come from four cards of the minor opened (read from
// five), and the jump in a new minor is made from 19 total points whatever the high cards (read
// from 20 and 17 HCP).
TEST(Constr1CallFit, OpenersNewSuitsAreReadAsTheRebidTreeBidsThem) {
  constexpr const char* kMajor = "OpenRbd/1SuitOver1Suit4CardMajor";
  constexpr const char* kMinorJump = "OpenRbd/1SuitOver1SuitMinorJS";
  Check({
      {"1S on a balanced 20 total points", TOO, "1C P 1H P", "AKT3.962.AK.KQ95", "1S", kMajor},
      {"1S on a balanced 20 HCP", FD, "P 1C P 1H P", "QJ52.A3.AQ6.AK43", "1S", kMajor},
      {"1H on a balanced 20 HCP", FD, "P P 1C P 1D P", "A8.AQJ2.A83.AJ75", "1H", kMajor},
      {"2H jump on 4-4-1-4 opened 1C", SA, "1C P 1D P", "AKQ8.AQJ5.2.AT98", "2H", kMajor},
      {"3C jump after 1D, 19 total points", SAYC, "1D P 1H P", "KJ.82.AJ943.AKQ7", "3C", kMinorJump},
      {"3C jump after 1D, a singleton heart", ACOL, "1D P 1H P", "KQ9.Q.AQJ97.AJ65", "3C", kMinorJump},
      {"3C jump on 15 HCP and a void", FD, "P P 1H P 1S P", ".KJT85.A65.AKT97", "3C", kMinorJump},
      {"3C jump after 1H, 19 total points", TOO, "P P 1H P 1S P", "KJ4.AKQ85.A.T985", "3C", kMinorJump},
  });
}

// In a forcing auction notrump after partner's own natural notrump leans on his stoppers, as the
// leaf bids it; it was read as holding the stoppers itself.
TEST(Constr1CallFit, NotrumpAfterPartnersNotrumpNeedsNoStopperOfItsOwn) {
  constexpr const char* kLeaf = "Forced/SuitsStopped";
  Check({
      {"3NT with two small diamonds", SA, "P 1C P 1H P 1S P 2NT P 3H P 3S P", "AJT5.AJT.53.KJ54", "3NT", kLeaf},
      {"3NT with a singleton heart", SA, "1C P 1S P 2NT P 3D P 3S P", "JT73.4.A985.J864", "3NT", kLeaf},
      {"3NT with J8 of spades", LM, "P 1C P 1H P 2D P 2NT P", "J8.KT.AQ86.KQJ98", "3NT", kLeaf},
      {"3NT with J3 of their spades", PRECISION, "1C 1S 2C P 2NT P", "J3.52.KJT.KQJ875", "3NT", kLeaf},
      {"3NT with two small clubs", SAYC, "P 1D P 1H P 1S P 2NT P 3H P 3S P", "AKJ6.KJ4.J765.T6", "3NT", kLeaf},
  });
}

// The four-level minor raise over the opponents' bid is made on the eight-card fit from 25
// combined total points; it was read only as the competitive raise on a nine-card fit.
TEST(Constr1CallFit, TheCompetitiveMinorRaiseIsReadOnTheEightCardFitWithValues) {
  constexpr const char* kLeaf = "Constr1/FourLevelMinorRaise";
  Check({
      {"4C over 3D on four clubs", TOO, "1C 2D 3C 3D", "AKJ5.QT73.Q.AKQ2", "4C", kLeaf},
      {"4C over 3S on three clubs", LM, "P P 1C 2C 2S X 3S P P", "A6.QJ85.AT54.973", "4C", kLeaf},
      {"5C over 4H on five clubs", LM, "1C P 1S 2H P P 3C 3H P P 4C 4H P P", "KJ84.T85.8.AKT63", "5C", kLeaf},
      // Precision opener's 3D is read from 11 total points: five of a minor needs the ace too.
      {"5D over 4H on three diamonds", PRECISION, "P P 1D 1H 2C 2H 3D 4H", "AT.4.A54.QJT9753", "5D", kLeaf},
  });
}

}  // namespace
