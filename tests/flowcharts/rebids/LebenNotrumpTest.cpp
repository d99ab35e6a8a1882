// The Lebensohl tree after our overcalled 1NT: tables of auction and hand → call and decision
// path (the trace is checked against the path) for responder's first call (over a two-level,
// 2NT and three-level overcall), the 1NT bidder's rebid, responder's rebid and the 1NT bidder's
// second rebid. Partner's or my 1NT shows 15-17.

#include <gtest/gtest.h>

#include "tests/flowcharts/rebids/LebenTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace leben_test;

namespace {

// Sets out the auctions, hands and expected answers for the 1NT half of the tree and walks each
// table in a test of its own. The helper here turns an auction and both sides' agreements into a
// Setup; a row adds the hand, the call and the path, and WalkEveryCase plays it on a fresh bench.
// The opponents' agreements come before ours, so a row that needs only ours passes {} first. Paths
// are strings of yes and no answers from the root down, which is why rows share prefix macros.
Setup A(const char* auction, TConventions theirs = {}, TConventions ours = {}) {
  Setup s;
  s.auction = auction;
  s.theirs = theirs;
  s.ours = ours;
  return s;
}

// One of our agreements, so it goes in the third argument of A. Without it the Texas question is
// answered no, and seven spades over 2C end in a natural 2S.
const TConventions kTexas = {{TEXAS_TRANSFERS, IS_ON}};
// The defences go in the second argument, as the opponents' agreement, and change what the same
// bid means. 1NT 2D is a natural diamond overcall without one; with this one it shows the majors,
// so 2H and 2S over it become cue bids.
const TConventions kCappelletti = {{DEFENSE_TO_1NT, CAPPELLETTI}};
const TConventions kLandy = {{DEFENSE_TO_1NT, LANDY}};
const TConventions kAstro = {{DEFENSE_TO_1NT, ASTRO}};
const TConventions kHello = {{DEFENSE_TO_1NT, HELLO}};

// Responder's first call: the root and the Texas test, then the two-level overcall.
#define TWO "ynyy"     // game values over a two-level overcall
// The letters answer: responder's first call, no Texas transfer, a two-level overcall, no game
// values. It has to be a macro, because rows append the rest as an adjacent literal that the
// compiler joins: TWOINV "nny" is ynynnny, the cheap cue bid against one known four-card suit.
#define TWOINV "ynyn"  // no game values over a two-level overcall

// Many rows come in pairs on either side of a boundary, so change them together. With Texas on,
// KQJ432 and a side queen transfers at 9 points, while KJ5432 and the same queen, at 8, goes to
// the relay. The call alone does not identify the leaf: 2NT is the relay at ynyny but a natural
// bid with a heart stopper at ynynnnnyyy, and only the path tells them apart.
const std::vector<TreeCase>& TwoLevelCases() {
  // Built once, on the first call, and kept until the program ends, so the reference returned here
  // and the pointers in NotrumpTables stay valid between tests.
  static const std::vector<TreeCase> cases = {
      {"Texas: seven hearts and nothing else", A("1NT 2C", {}, kTexas), "2.J865432.432.32", "4D", "yy"},
      {"Texas: six spades and 9 points", A("1NT 2C", {}, kTexas), "KQJ432.32.Q32.32", "4H", "yy"},
      {"Texas: six spades and 8 points are not enough: the relay", A("1NT 2C", {}, kTexas), "KJ5432.32.Q32.32", "2NT",
       TWOINV "y"},
      {"Texas off: seven spades", A("1NT 2C"), "KJ65432.32.32.32", "2S", TWOINV "nnnnny"},
      {"game: five free spades", A("1NT 2H"), "AQ432.32.K32.Q32", "3S", TWO "y"},
      {"game: five clubs and a singleton", A("1NT 2H"), "A32.2.K432.AJ432", "3C", TWO "y"},
      {"game: a heart stopper", A("1NT 2H"), "A32.KJ2.Q432.Q32", "2NT", TWO "nnyy"},
      {"game: no stopper, four spades: the fast cue bid", A("1NT 2H"), "AJ32.32.KJ32.Q32", "3H", TWO "nnyny"},
      {"game: no stopper, no four spades: the fast 3NT", A("1NT 2H"), "A32.32.KJ32.QJ32", "3NT", TWO "nnynn"},
      {"slam zone without a free suit: the raise", A("1NT 2H"), "AK2.32.AQJ2.Q432", "4NT", TWO "ny"},
      {"slam zone with a heart stopper: 2NT first", A("1NT 2H"), "AK2.AQ2.KJ32.Q32", "2NT", TWO "ny"},
      {"majors shown, both minors held: the higher cue bid", A("1NT 2D", kCappelletti), "32.32.AK32.KJ432", "2S",
       TWO "nnnyy"},
      {"majors shown, three diamonds: 3NT", A("1NT 2D", kCappelletti), "32.432.AK2.KJ432", "3NT", TWO "nnnyn"},
      {"no suit shown: 3NT", A("1NT 2C", kCappelletti), "K32.A32.K432.Q32", "3NT", TWO "nnnn"},
      {"points with six hearts over 2D", A("1NT 2D"), "32.KQJ432.32.K32", "3H", TWO "y"},
      // Invitational and weak hands
      {"invitational, five free hearts over 2D: the relay", A("1NT 2D"), "32.KJ432.32.Q432", "2NT", TWOINV "y"},
      {"the same over 2S: the relay to bid hearts later", A("1NT 2S"), "32.KJ432.32.Q432", "2NT", TWOINV "nnnnny"},
      {"majors shown, the minors held: the cheap cue bid", A("1NT 2C", kLandy), "32.32.KJ32.Q5432", "2H", TWOINV "ny"},
      {"one four-card heart suit shown: the cheap cue bid", A("1NT 2C", kAstro), "KJ32.32.Q32.J432", "2H",
       TWOINV "nny"},
      {"the same over a natural 2H: no cue bid", A("1NT 2H"), "KJ32.32.Q32.J432", "P", TWOINV "nnnnnn"},
      {"invitational, a heart stopper", A("1NT 2H"), "Q32.KJ2.Q432.J32", "2NT", TWOINV "nnnyyy"},
      {"invitational, no stopper, four spades", A("1NT 2H"), "KJ32.32.Q432.Q32", "3H", TWOINV "nnnyyny"},
      {"invitational, no stopper, penalty values", A("1NT 2H"), "K32.8765.K32.Q32", "X", TWOINV "nnnyynny"},
      {"invitational, three hearts", A("1NT 2H"), "K32.432.KJ2.Q432", "X", TWOINV "nnnyynnny"},
      {"invitational, two hearts", A("1NT 2H"), "K32.32.KJ32.Q432", "3NT", TWOINV "nnnyynnnn"},
      {"two suits shown, both minors held: the cheap cue bid", A("1NT 2D", kCappelletti), "K32.32.KJ32.Q432", "2H",
       TWOINV "ny"},
      {"invitational against two suits: the double", A("1NT 2D", kCappelletti), "K32.32.KJ2.Q5432", "X",
       TWOINV "nnnyn"},
      {"weak, penalty values", A("1NT 2H"), "32.QJ32.K32.J432", "X", TWOINV "nnnny"},
      {"weak, five free hearts over 2D", A("1NT 2D"), "32.QJ432.32.J432", "2H", TWOINV "nnnnny"},
      {"weak, five free clubs over 2H: the relay", A("1NT 2H"), "32.432.Q32.QJ432", "2NT", TWOINV "nnnnny"},
      {"weak, nothing to show", A("1NT 2H"), "432.32.Q432.J432", "P", TWOINV "nnnnnn"},
  };
  return cases;
}

// Responder over a 2NT or a three-level overcall
#define OVER2NT "ynny"
// Shares ynn with OVER2NT: responder's first call, no Texas, nothing at the two level. The fourth
// answer is y for 2NT and n for anything higher. The letter after THREE is y for a natural suit,
// and n for an artificial bid or 3NT.
#define THREE "ynnn"

// Four slam rows over 2NT share the path ynnyyny, so only the call separates them. Their points
// include the 15 that 1NT promises at least: AK2.K32.AJ32.J32 has 16, which makes 31 and 4NT, and
// a hand with 18 makes 33 and 6NT. The calls do not rise steadily, as 35 expects 5NT.
const std::vector<TreeCase>& HigherOvercallCases() {
  static const std::vector<TreeCase> cases = {
      {"2NT: game with five free spades", A("1NT 2NT"), "AQ432.32.K32.Q32", "3S", OVER2NT "yy"},
      {"2NT: 31 points, no free suit", A("1NT 2NT"), "AK2.K32.AJ32.J32", "4NT", OVER2NT "yny"},
      {"2NT: 33 points", A("1NT 2NT"), "AK2.K32.AQ32.Q32", "6NT", OVER2NT "yny"},
      {"2NT: 35 points", A("1NT 2NT"), "AK2.KQ2.AQ32.Q32", "5NT", OVER2NT "yny"},
      {"2NT: 37 points", A("1NT 2NT"), "AK2.KQ2.AKQ2.Q32", "7NT", OVER2NT "yny"},
      {"2NT showing the minors: the higher cue bid", A("1NT 2NT", kCappelletti), "KJ32.AJ32.K32.2", "3D",
       OVER2NT "ynny"},
      {"2NT: game without the majors", A("1NT 2NT"), "K32.A32.KJ32.Q32", "3NT", OVER2NT "ynnn"},
      {"2NT showing the minors: the cheap cue bid", A("1NT 2NT", kCappelletti), "KJ32.Q432.32.32", "3C", OVER2NT "ny"},
      {"2NT: invitational values double", A("1NT 2NT"), "K32.Q32.K432.432", "X", OVER2NT "nny"},
      {"2NT: weak passes", A("1NT 2NT"), "432.Q32.J432.432", "P", OVER2NT "nnn"},
      // A natural three-level overcall
      {"3H: six spades at the three level", A("1NT 3H"), "AQ5432.32.K32.32", "3S", THREE "yyy"},
      {"3H: slam zone", A("1NT 3H"), "AK2.32.AQJ2.Q432", "4NT", THREE "yyny"},
      {"3S: a spade stopper", A("1NT 3S"), "KQ2.K32.Q432.Q32", "3NT", THREE "yynny"},
      {"3S: six hearts and no stopper", A("1NT 3S"), "32.AQJ432.K32.32", "4H", THREE "yynnny"},
      {"3S: support for the other suits", A("1NT 3S"), "2.AQ32.K432.Q432", "X", THREE "yynnnny"},
      {"3S: short in a minor", A("1NT 3S"), "2.AQ32.KJ5432.Q2", "3NT", THREE "yynnnnn"},
      {"3D: six spades and five hearts", A("1NT 3D"), "Q65432.J5432.2.2", "4S", THREE "yny"},
      {"3D: values and support double", A("1NT 3D"), "A432.K432.2.Q432", "X", THREE "ynny"},
      {"3D: nothing", A("1NT 3D"), "5432.Q432.2.Q432", "P", THREE "ynnn"},
      // An artificial three-level overcall
      {"3C for the minors: six hearts and game values", A("1NT 3C", kHello), "32.KQ5432.K32.32", "4H", THREE "nyy"},
      {"3C for the minors: game values, no suit", A("1NT 3C", kHello), "K32.A32.KJ32.Q32", "3NT", THREE "nynynny"},
      {"3C for the minors: five free spades", A("1NT 3C", kHello), "AQ432.K2.K32.432", "3S", THREE "nynyy"},
      {"3C for the minors: slam zone", A("1NT 3C", kHello), "AK2.KQ2.AJ32.432", "4NT", THREE "nynyny"},
      {"3C for the minors: no game", A("1NT 3C", kHello), "432.Q32.J432.432", "P", THREE "nynn"},
      {"3C showing hearts, unstopped: the double", A("1NT 3C#H"), "K32.32.AKJ2.Q432", "X", THREE "nynynnn"},
      {"3NT: nothing to do", A("1NT 3NT"), "K32.32.AKJ2.Q432", "P", THREE "nn"},
      // Over 1H 1NT 3D the left-hand opponent's hearts are not free and 3C is no longer legal:
      // the three-level suit leaf passes clubs over and bids 3NT.
      {"partner's 1NT overcall, 3D: no legal free suit", A("1H 1NT 3D"), "2.AQJ432.32.KQ432", "3NT", THREE "yyy"},
  };
  return cases;
}

// The 1NT bidder's rebid
#define OPENER "ny"

// The relay rows share the path nyyy, yet the leaf also looks at the right-hand opponent's call:
// 3C after a pass or a double, but with KQ2.A32.K32.KQ32 a pass over 3D and a double of 3NT. The
// doubles of 2S work alike: the same hand passes over 3C and doubles 3S, the suit partner had
// doubled.
const std::vector<TreeCase>& OpenerCases() {
  static const std::vector<TreeCase> cases = {
      {"the relay completed", A("1NT 2H 2NT P"), "KQ2.A32.KJ32.Q32", "3C", OPENER "yy"},
      {"the relay doubled: completed all the same", A("1NT 2H 2NT X"), "KQ2.A32.KJ32.Q32", "3C", OPENER "yy"},
      {"the relay, RHO 3D without penalty values", A("1NT 2H 2NT 3D"), "KQ2.A32.K32.KQ32", "P", OPENER "yy"},
      {"the relay, RHO 3NT", A("1NT 2H 2NT 3NT"), "KQ2.A32.K32.KQ32", "X", OPENER "yy"},
      {"3NT, no heart stopper: four clubs", A("1NT 2H 3NT P"), "KQ32.A.KJ2.Q5432", "4C", OPENER "yny"},
      {"3NT, no heart stopper: diamonds by points", A("1NT 2H 3NT P"), "KQ32.J32.AK2.A32", "4D", OPENER "yny"},
      {"3NT over diamonds: the majors are not both longer", A("1NT 2D 3NT P"), "AK.KQ32.432.KJ2", "4C", OPENER "yny"},
      {"3NT, a heart stopper", A("1NT 2H 3NT P"), "KQ2.AJ2.K32.Q432", "P", OPENER "yny"},
      {"the fast cue bid, a spade fit", A("1NT 2H 3H P"), "KQ32.A2.KJ32.Q32", "3S", OPENER "ynny"},
      {"the fast cue bid, a heart stopper", A("1NT 2H 3H P"), "KQ2.AQ2.KJ32.Q32", "3NT", OPENER "ynny"},
      {"the fast cue bid, no stopper, no fit", A("1NT 2H 3H P"), "KQ2.32.AKJ2.Q432", "4D", OPENER "ynny"},
      {"double of one suit, RHO passes", A("1NT 2S X P"), "KQ2.A32.KJ32.Q32", "P", OPENER "ynnnyy"},
      {"double of one suit, RHO runs to 3S", A("1NT 2S X 3S"), "KQ2.A32.KJ32.Q32", "X", OPENER "ynnnyy"},
      {"double of one suit, RHO 3C", A("1NT 2S X 3C"), "KQ2.A32.KJ32.Q32", "P", OPENER "ynnnyy"},
      {"double of two suits, 24 together", A("1NT 2D X P", kCappelletti), "KQ2.A32.KJ32.K32", "3NT", OPENER "ynnnyn"},
      {"double of two suits, 23 together", A("1NT 2D X P", kCappelletti), "KQ2.A32.QJ32.Q32", "P", OPENER "ynnnyn"},
      {"the cheap cue bid: partner's longer minor", A("1NT 2D 2H P", kCappelletti), "KQ2.A32.K2.Q5432", "3C",
       OPENER "ynnnny"},
      {"the higher cue bid: a club fit", A("1NT 2D 2S P", kCappelletti), "AQ2.A2.KJ2.K5432", "3C", OPENER "ynnnnny"},
      {"the higher cue bid: no fit", A("1NT 2D 2S P", kCappelletti), "KQ2.A32.K32.Q432", "3NT", OPENER "ynnnnny"},
      {"a forcing 3C: 3NT", A("1NT 2H 3C P"), "KQ2.A32.KJ32.Q32", "3NT", OPENER "ynnnnnny"},
      {"a natural 2S: nothing to do", A("1NT 2H 2S P"), "KQ2.A32.KJ32.Q32", "P", OPENER "ynnnnnnn"},
      {"2NT for the minors, 3C: read as clubs", A("1NT 2NT 3C P", kCappelletti), "KQ32.AJ32.K2.Q32", "4C",
       OPENER "nyy"},
      {"2NT for the minors, 3D", A("1NT 2NT 3D P", kCappelletti), "KQ32.AJ32.K2.Q32", "3NT", OPENER "nyny"},
      {"2NT for the minors, the double", A("1NT 2NT X P", kCappelletti), "KQ2.A32.KJ32.K32", "3NT", OPENER "nynny"},
      {"2NT for the minors, 3H", A("1NT 2NT 3H P", kCappelletti), "KQ2.A32.KJ32.Q32", "P", OPENER "nynnn"},
      {"a double of 3C showing hearts, a heart stopper", A("1NT 3C#H X@ P"), "KQ2.AJ2.K32.Q432", "3NT", OPENER "nny"},
      {"a double of 3C for the minors", A("1NT 3C X@ P", kHello), "KQ2.AJ2.K32.Q432", "P", OPENER "nny"},
      {"3D, partner passes", A("1NT 3D P P"), "KQ2.A32.KJ32.Q32", "P", OPENER "nnn"},
  };
  return cases;
}

// Responder's rebid after the relay, and the 1NT bidder's second rebid
#define RESPONDER "nny"

// Some rows continue others. Over 2D, responder with both majors follows 3C with the cue bid 3D,
// and the last two rows let the 1NT bidder answer it: 3H with four hearts, 3NT with three. Those
// two spell out nnny, because the second rebid is the fourth question at the root, while RESPONDER
// stops with a yes at the third.
const std::vector<TreeCase>& LaterCases() {
  static const std::vector<TreeCase> cases = {
      {"RHO bids again, game values", A("1NT 2H 2NT P 3C 3H"), "K32.32.KQ32.Q432", "3NT", RESPONDER "y"},
      {"RHO bids 3NT", A("1NT 2H 2NT P 3C 3NT"), "K32.32.KQ32.Q432", "X", RESPONDER "y"},
      {"game over 2D: both majors", A("1NT 2D 2NT P 3C P"), "KJ32.Q432.K2.Q32", "3D", RESPONDER "ny"},
      {"game over 2D: three hearts", A("1NT 2D 2NT P 3C P"), "KJ32.Q32.K2.Q432", "3NT", RESPONDER "ny"},
      {"game over 2H: four spades", A("1NT 2H 2NT P 3C P"), "KJ32.K2.Q32.Q432", "3H", RESPONDER "ny"},
      {"game over two suits: 31 together", A("1NT 2C 2NT P 3C P", kLandy), "KJ2.A2.AQ32.K432", "4NT", RESPONDER "ny"},
      // Over a natural 2C the cue bid would be partner's 3C: the check gives no answer.
      {"game over 2C: both majors, the cue bid is not legal", A("1NT 2C 2NT P 3C P"), "KJ32.Q432.32.KQ2", "3NT",
       RESPONDER "ny"},
      {"invitational: five free spades", A("1NT 2H 2NT P 3C P"), "KQ432.32.Q32.J32", "3S", RESPONDER "nny"},
      {"weak: diamonds", A("1NT 2H 2NT P 3C P"), "32.32.KJ32.Q5432", "P", RESPONDER "nnn"},
      {"weak: diamonds with more points", A("1NT 2H 2NT P 3C P"), "32.32.KJ32.5432", "3D", RESPONDER "nnn"},
      {"weak: both majors", A("1NT 2D 2NT P 3C P"), "J5432.J5432.2.2", "3S", RESPONDER "nnn"},
      {"second rebid: a heart fit", A("1NT 2D 2NT P 3C P 3D P"), "KQ2.A432.KJ2.Q32", "3H", "nnny"},
      {"second rebid: no fit", A("1NT 2D 2NT P 3C P 3D P"), "KQ2.A32.KJ32.Q32", "3NT", "nnny"},
  };
  return cases;
}

}  // namespace

// The tables are local to this file and reached from outside only through these pointers. A new
// table must be listed here as well as given a TEST, or its nodes will not count when the tree
// test looks for unvisited ones.
std::vector<const std::vector<TreeCase>*> leben_test::NotrumpTables() {
  // Order matters: the tree test compares misfits with a fixed list, element by element, so moving
  // or renaming a row that appears there makes it fail.
  return {&TwoLevelCases(), &HigherOvercallCases(), &OpenerCases(), &LaterCases()};
}

// One test per table, so a failure names the stage of the auction. No misfit list is passed, so
// whether a call's meaning admits the hand is not judged here.
TEST(LebenNotrump, ResponderOverATwoLevelOvercall) { WalkEveryCase(TwoLevelCases()); }
TEST(LebenNotrump, ResponderOverHigherOvercalls) { WalkEveryCase(HigherOvercallCases()); }
TEST(LebenNotrump, TheNotrumpBiddersRebid) { WalkEveryCase(OpenerCases()); }
TEST(LebenNotrump, ResponderRebidAndSecondRebid) { WalkEveryCase(LaterCases()); }
