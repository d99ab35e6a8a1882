// The suit-response chart's compute tree: a table of hands in tree order that together reach
// every leaf, the frame (applicability, trace, path), and the edge cases of the node groups.

#include <gtest/gtest.h>

#include <algorithm>

#include "flowcharts/responses/RespSuitCharts.h"
#include "tests/flowcharts/responses/RespSuitTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace resp_test;

namespace {

// Describes RHO's two-suited 2NT for the "1S (2NT)" rows of kTree, which pass it as `rhoShown`
// together with `rhoCode` 22. Once that optional holds a value, the auction uses this meaning
// instead of the default one taken from the call. Fields not set here keep what CMeaning's
// constructor gives them. kTree is a namespace-scope table, so this function runs during static
// initialization, before any test body: it must not come to depend on something that a test sets
// up first.
CMeaning Minors() {
  CMeaning m;
  // Only the lower bounds are raised: five or more cards in each minor, with the upper bounds left
  // as constructed.
  m.m_Length[CLUBS].min = 5;
  m.m_Length[DIAMONDS].min = 5;
  // The shown flags are separate fields from the length bounds, and neither assignment sets the
  // other, so a suit meant as both long and shown needs both.
  m.m_Shown[CLUBS] = m.m_Shown[DIAMONDS] = true;
  return m;
}

// A short name for the system most rows of kTree use; the other systems are written out. A row's
// inner braces fill Setup in member order: system, our agreements, auction, RHO's code, RHO's
// meaning, their agreements. In `{SA, {}, "1H 2S", 21, {}, {kWeakJumpOvercalls}}` the second `{}`
// is therefore an empty `rhoShown`, which leaves the meaning to the call, and it has to stay so
// that the last brace lands in `theirConv`. Paths hold one letter per decision, and adjacent
// literals such as "nnnnnyy" "nnnnnnnnnnnny" join into one path.
constexpr int SA = STANDARD_AMERICAN;

// clang-format off
const TreeCase kTree[] = {
  // Conventional jumps over a one-level opening
  {"splinter: four spades, singleton heart", {SA, {kSplinters}, "1S P"}, "KJ74.5.AQ43.Q432", "4H", "yy"},
  {"Soloway: six solid spades, no fit", {SA, {kSoloway}, "1D P"}, "AKQJ43.K2.2.A432", "2S", "yny"},
  {"weak jump shift in spades", {SA, {kWeakJS}, "1C P"}, "QJT432.5.432.432", "2S", "ynnny"},
  // Higher openings
  {"Multi 2D, a weak hand", {SA, {kMulti}, "2D P"}, "Q432.K32.5432.32", "2H", "ny"},
  {"Benjamin 2D in La Majeure, two aces", {LA_MAJEURE, {kBenjamin}, "2D P"}, "A432.A32.5432.32", "3NT", "nnyyy"},
  {"Benjamin 2D, nothing", {SA, {kBenjamin}, "2D P"}, "5432.432.5432.32", "2H", "nnyyn"},
  {"Benjamin 2C in La Majeure, five hearts", {LA_MAJEURE, {kBenjamin}, "2C P"}, "32.AQ432.K32.432", "2H", "nnyny"},
  {"Benjamin 2C, nothing", {SA, {kBenjamin}, "2C P"}, "5432.432.5432.32", "2D", "nnynn"},
  {"Acol strong 2H, three small hearts", {ACOL, {}, "2H P"}, "5432.432.5432.32", "2NT", "nnnyy"},
  {"Forum D 2H, a fit and nothing", {FORUM_D, {}, "2H P"}, "5432.432.5432.32", "P", "nnnynyy"},
  {"Forum D 2H, five spades", {FORUM_D, {}, "2H P"}, "KQ432.32.K432.32", "2S", "nnnynyn"},
  // The strong two forces one round: nothing at all answers the negative 2NT (it passed).
  {"La Majeure 2H, nothing", {LA_MAJEURE, {}, "2H P"}, "5432.32.5432.432", "2NT", "nnnynny"},
  {"La Majeure 2H overcalled, nothing", {LA_MAJEURE, {}, "2H 2S"}, "5432.32.5432.432", "P", "nnnynny"},
  {"strong 2H, no quality", {SA, {}, "2H P"}, "5432.32.5432.432", "2NT", "nnnynnnn"},
  {"strong 2H, support", {SA, {}, "2H P"}, "5432.K32.A432.32", "3H", "nnnynnnyy"},
  {"strong 2H, five spades", {SA, {}, "2H P"}, "AQ432.32.K432.32", "2S", "nnnynnnyny"},
  {"strong 2H, no five-card suit", {SA, {}, "2H P"}, "AQ43.32.K432.432", "3NT", "nnnynnnynn"},
  {"Forum D 2C with controls, the club ace", {FORUM_D, {kControls}, "2C P"}, "5432.432.432.A32", "3C", "nnnnyy"},
  {"La Majeure 2C, four aces", {LA_MAJEURE, {}, "2C P"}, "A432.A32.A32.A32", "7NT", "nnnnyny"},
  {"Acol 2C with controls, ace and king", {ACOL, {kControls}, "2C P"}, "A432.K32.432.432", "3C", "nnnnynny"},
  {"Acol 2C with steps, 4 HCP", {ACOL, {kSteps}, "2C P"}, "A432.432.432.432", "2H", "nnnnynnny"},
  {"Acol 2C, five hearts and values", {ACOL, {}, "2C P"}, "32.AQ432.K32.432", "2H", "nnnnynnnnyy"},
  {"Acol 2C, six diamonds and values", {ACOL, {}, "2C P"}, "32.432.AQ5432.K2", "3D", "nnnnynnnnyny"},
  {"Acol 2C, balanced 11", {ACOL, {}, "2C P"}, "K32.Q32.KJ32.Q32", "2NT", "nnnnynnnnynny"},
  {"Acol 2C, balanced 15", {ACOL, {}, "2C P"}, "K32.Q32.KJ32.AJ2", "2D", "nnnnynnnnynnn"},
  {"Acol 2C, weak", {ACOL, {}, "2C P"}, "5432.432.432.Q32", "2D", "nnnnynnnnnn"},
  {"Acol 2C double negative, one queen", {ACOL, {kDoubleNegative}, "2C P"}, "Q432.J32.432.432", "2H", "nnnnynnnnnyy"},
  {"weak 2H, slam values", {SA, {kWeakTwos}, "2H P"}, "AK32.KQ32.AK2.A2", "4NT", "nnnnnyy" "nnnnnnnnnnnny"},
  {"fourth-seat 2H, four trumps", {SA, {kWeakTwos}, "P P P 2H P"}, "K432.K432.Q32.32", "3H", "nnnnnynyy"},
  {"fourth-seat 2H, singleton, five spades", {SA, {kWeakTwos}, "P P P 2H P"}, "AQ432.3.K432.K32", "2S", "nnnnnynyny"},
  {"fourth-seat 2H, singleton, nothing", {SA, {kWeakTwos}, "P P P 2H P"}, "5432.3.5432.5432", "P", "nnnnnynynn"},
  {"weak 2H, game raise", {SA, {kWeakTwos}, "2H P"}, "AK32.K32.AKQ2.32", "4H", "nnnnnynny"},
  {"weak 2D, game strength", {SA, {kWeakTwos}, "2D P"}, "AK3.KQJ2.32.AKJ2", "3NT", "nnnnnynnny"},
  {"weak 2H doubled, McCabe with AK", {SA, {kWeakTwos, kMcCabe}, "2H X"}, "AK3.432.5432.432", "2S", "nnnnnynnnny"},
  {"weak 2H doubled, strong fit", {SA, {kWeakTwos}, "2H X"}, "AQ3.432.KQ32.K32", "2NT", "nnnnnynnnnnyy"},
  {"weak 2H, strong fit", {SA, {kWeakTwos}, "2H P"}, "AQ3.432.KQ32.K32", "2NT", "nnnnnynnnnnyn"},
  {"weak 2H, three small", {SA, {kWeakTwos}, "2H P"}, "K432.432.5432.32", "3H", "nnnnnynnnnnnyy"},
  {"weak 2H, five trumps", {SA, {kWeakTwos}, "2H P"}, "432.Q5432.432.32", "4H", "nnnnnynnnnnnyn"},
  {"weak 2H, five spades and values", {SA, {kWeakTwos}, "2H P"}, "AKJ32.32.KQ2.Q32", "2S", "nnnnnynnnnnnny"},
  {"weak 2H, nothing", {SA, {kWeakTwos}, "2H P"}, "5432.32.5432.432", "P", "nnnnnynnnnnnnn"},
  {"3H, eight diamonds", {SA, {}, "3H P"}, "2.3.AKQJ5432.432", "4D", "nnnnnnyy"},
  {"3H, three small", {SA, {}, "3H P"}, "5432.432.5432.32", "4H", "nnnnnnyn"},
  {"4H opening", {SA, {}, "4H P"}, "5432.432.5432.32", "P", "nnnnnnnnnnnnnnynnn"},
  // One-level openings, the first branches
  // Over RHO's pass the raise below 5 total points is not made (it raised before).
  {"1S, four trumps and 4 TP", {SA, {}, "1S P"}, "Q432.J32.5432.32", "P", "ynnnnn"},
  {"1S doubled, four trumps and 4 TP", {SA, {}, "1S X"}, "Q432.J32.5432.32", "2S", "ynnnnn"},
  {"1H doubled, three hearts", {SA, {}, "1H X"}, "K32.Q32.5432.432", "2H", "ynnnnyyy"},
  {"1D doubled, four diamonds", {SA, {}, "1D X"}, "432.432.K432.Q32", "2D", "ynnnnyyny"},
  {"1D doubled, six clubs", {SA, {}, "1D X"}, "Q2.432.32.KT5432", "3C", "ynnnnyynny"},
  {"1D doubled, 5 TP", {SA, {}, "1D X"}, "K432.Q432.32.432", "P", "ynnnnyynnnn"},
  {"1D doubled, five spades", {SA, {}, "1D X"}, "KQ432.432.32.Q32", "1S", "ynnnnyynnnyy"},
  {"1D doubled, 12 HCP", {SA, {}, "1D X"}, "K32.K32.432.AQ32", "XX", "ynnnnyynnnyny"},
  {"1D doubled, 7 HCP", {SA, {}, "1D X"}, "K32.Q32.432.Q432", "1NT", "ynnnnyynnnynn"},
  {"1C (1S), four hearts: negative double", {SA, {kNegX, kNegTo3S}, "1C 1S"}, "432.KJ32.K32.432", "X", "ynnnnynyyyy"},
  {"1H (2C), four spades, 8 HCP", {SA, {kNegX, kNegTo3S}, "1H 2C"}, "K432.32.KQ32.432", "X", "ynnnnynyynyy"},
  {"1H (2C), four spades, 5 HCP", {SA, {kNegX, kNegTo3S}, "1H 2C"}, "K432.32.Q432.432", "P", "ynnnnynyynyn"},
  {"1H (2C), Eastern cue-bid", {SA, {kEastern}, "1H 2C"}, "AK3.Q32.K432.K32", "3C", "ynnnnynnyy"},
  {"1H (2C), Eastern 3NT", {SA, {kEastern}, "1H 2C"}, "AK3.Q32.KQ32.432", "3NT", "ynnnnynnyny"},
  {"1H (2C), Western cue-bid", {SA, {kWestern}, "1H 2C"}, "AK32.32.AKQ2.432", "3C", "ynnnnynnnyy"},
  {"1H (1S), limit raise plus, weak four trumps", {SA, {kLimitPlus}, "1H 1S"}, "432.K432.Q432.32", "3H", "ynnnnynnnnyny"},
  {"1H (1S), limit raise plus, 12 HCP", {SA, {kLimitPlus}, "1H 1S"}, "A32.K432.KQ32.32", "2S", "ynnnnynnnnynn"},
  {"1H (1NT), 9 HCP", {SA, {}, "1H 1NT", 8}, "K32.32.KJ32.Q432", "X", "ynnnnynnnnnyy"},
  {"1S (2NT) unusual, slam values", {SA, {kUoU}, "1S 2NT", 22, Minors()}, "AK32.AK3.KQ3.Q32", "4NT", "ynnnnynnnnnynyy" "nnnnnnnnnnnny"},
  {"1S (2NT) unusual, five hearts", {SA, {kUoU}, "1S 2NT", 22, Minors()}, "32.KQ432.K32.Q32", "3C", "ynnnnynnnnnynyn"},
  {"1S (2NT) invisible cue-bid", {SA, {kInvisible}, "1S 2NT", 22, Minors()}, "32.KQ432.K32.Q32", "3D", "ynnnnynnnnnynnyn"},
  {"1H (2S) weak jump, four good spades", {SA, {}, "1H 2S", 21, {}, {kWeakJumpOvercalls}}, "KQJ2.32.K432.432", "X", "ynnnnynnnnnynnnyy"},
  {"1H (2S) weak jump, heart fit", {SA, {}, "1H 2S", 21, {}, {kWeakJumpOvercalls}}, "32.K32.AQ32.K432", "4H", "ynnnnynnnnnynnnynyy"},
  {"1D (2S) weak jump, diamond fit", {SA, {}, "1D 2S", 21, {}, {kWeakJumpOvercalls}}, "32.K32.Q5432.K32", "3D", "ynnnnynnnnnynnnynyn"},
  {"1H (2S) weak jump, five clubs", {SA, {}, "1H 2S", 21, {}, {kWeakJumpOvercalls}}, "32.32.KQ2.AQJ32", "3C", "ynnnnynnnnnynnnynny"},
  {"1H (2S) weak jump, spade stopper", {SA, {}, "1H 2S", 21, {}, {kWeakJumpOvercalls}}, "KJ3.32.KQ32.K432", "2NT", "ynnnnynnnnnynnnynnny"},
  {"1H (2S) weak jump, weak", {SA, {}, "1H 2S", 21, {}, {kWeakJumpOvercalls}}, "432.32.K432.Q432", "P", "ynnnnynnnnnynnnynnnn"},
  {"1H (3C), clubs", {SA, {}, "1H 3C"}, "32.32.Q432.AQJ32", "X", "ynnnnynnnnnynnnny"},
  {"1H (3C), values", {SA, {}, "1H 3C"}, "32.32.KQJ2.AQJ32", "X", "ynnnnynnnnnynnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnynnnnynny"},
  {"1D, inverted strong raise", {SA, {kInverted}, "1D P"}, "K32.Q32.KJ32.Q32", "2D", "ynnnnynnnnnny"},
  {"1D, inverted weak raise", {SA, {kInverted}, "1D P"}, "432.Q32.K5432.32", "3D", "ynnnnynnnnnnny"},
  {"1D, invitational jump to 3C", {SA, {kInv3}, "1D P"}, "32.432.K2.AKJ432", "3C", "ynnnnynnnnnnnny"},
  {"1H, strong jump shift", {SA, {}, "1H P"}, "AKQ32.KQ32.2.A2", "2S", "ynnnnynnnnnnnnny"},
  {"1S by a passed hand, Drury", {SA, {kDrury}, "P P 1S P"}, "K32.Q32.KJ32.Q32", "2C", "ynnnnynnnnnnnnnnyy"},
  {"1S, Bergen four trumps 8 TP", {SA, {kBergen}, "1S P"}, "K432.Q32.Q432.32", "3C", "ynnnnynnnnnnnnnnyny"},
  {"1S, Jacoby 2NT", {SA, {kJacoby}, "1S P"}, "K432.A32.KQ32.32", "2NT", "ynnnnynnnnnnnnnnynny"},
  {"1S, five trumps, weak", {SA, {}, "1S P"}, "Q5432.32.K432.32", "4S", "ynnnnynnnnnnnnnnynnny"},
  {"1S, game-forcing jump raise", {SA, {}, "1S P"}, "KQ3.A32.KJ32.432", "3S", "ynnnnynnnnnnnnnnynnnny"},
  {"1S, single raise", {SA, {}, "1S P"}, "K32.432.Q432.J32", "2S", "ynnnnynnnnnnnnnnynnnnny"},
  {"1S, invitational jump in clubs", {SA, {kInv3}, "1S P"}, "32.432.K2.AKJ432", "3C", "ynnnnynnnnnnnnnnynnnnnny"},
  {"1S, forcing 1NT", {SA, {kForcing1NT}, "1S P"}, "32.K432.Q432.K32", "1NT", "ynnnnynnnnnnnnnnynnnnnnny"},
  {"1C, four hearts", {SA, {}, "1C P"}, "432.KQ32.432.432", "1H", "ynnnnynnnnnnnnnnny"},
  {"1D (1H), five clubs and four spades", {SA, {}, "1D 1H"}, "KQ32.32.32.KJ432", "1S", "ynnnnynnnnnnnnnnnny"},
  {"1H, five clubs and values", {SA, {}, "1H P"}, "32.32.KQ2.AQJ32", "2C", "ynnnnynnnnnnnnnnynnnnnnnnnny"},
  {"1H, Jacoby: invented minor", {SA, {kJacoby}, "1H P"}, "K32.K2.KJ32.KQ32", "2C", "ynnnnynnnnnnnnnnynnnnnnnnnnnyy"},
  {"1D, balanced 14", {SA, {}, "1D P"}, "K32.K32.KJ32.A32", "2NT", "ynnnnynnnnnnnnnnnnnnyn"},
  {"1D, balanced 18", {SA, {}, "1D P"}, "K32.KQ3.KJ32.AQ2", "3NT", "ynnnnynnnnnnnnnnnnnnny"},
  {"1C (1H) in La Majeure, cue-bid", {LA_MAJEURE, {}, "1C 1H"}, "KQ3.432.KQ32.Q32", "2H", "ynnnnynnnnnnnnnnnnnnnny"},
  {"1D, balanced 8", {SA, {}, "1D P"}, "K32.Q32.J32.K432", "1NT", "ynnnnynnnnnnnnnnnnnnnnny"},
  {"1D, four trumps and a singleton", {SA, {}, "1D P"}, "432.2.KQ432.5432", "2D", "ynnnnynnnnnnnnnnnnnnnnnnyy"},
  {"1D, long clubs, 6 HCP", {SA, {}, "1D P"}, "4.432.32.KQJ5432", "1NT", "ynnnnynnnnnnnnnnnnnnnnnnyn"},
  {"1D, five diamonds and 13 TP", {SA, {}, "1D P"}, "K32.A32.KQ432.32", "3D", "ynnnnynnnnnnnnnnnnnnnnnnny"},
  {"1D in La Majeure, seven diamonds and a void", {LA_MAJEURE, {}, "1D P"}, "-.432.KQJ5432.K32", "4D", "ynnnnynnnnnnnnnnnnnnnnnnnny"},
  {"1C (1D) inverted, 11 HCP", {SA, {kInverted}, "1C 1D"}, "AQ3.K32.5432.Q32", "1NT", "ynnnnynnnnnnnnnnnnnnnnnnnnny"},
  {"1C (1D), 11 HCP", {SA, {}, "1C 1D"}, "AQ3.K32.5432.Q32", "2C", "ynnnnynnnnnnnnnnnnnnnnnnnnnn"},
};
// clang-format on

// The computed calls whose interpretation does not admit the hand that made it: the tree and the
// interpretation disagree in the rules themselves. Each is reviewed: case, then why.
const std::pair<const char*, const char*> kFitExceptions[] = {
    {"Multi 2D, a weak hand",
     "the Multi responses are read only in Acol; elsewhere 2H is read as an answer to a strong two"},
    {"Acol strong 2H, three small hearts", "the Acol 2NT with three trumps is read as a negative denying support"},
    {"Acol 2C, five hearts and values",
     "a positive over Acol 2C is read as a strong-two answer with at most two clubs"},
    {"Acol 2C, balanced 11", "the positive 2NT over Acol 2C is read as the negative 2NT"},
    {"fourth-seat 2H, four trumps", "the tree raises on 7 HCP and four trumps; the raise is read as 10-12 TP"},
    {"weak 2D, game strength", "the strong 3NT takes no account of diamonds; it is read as at most one diamond"},
    {"weak 2H doubled, strong fit", "the tree forces with 14 TP; the 2NT ask is read as 16 or more"},
    {"weak 2H, strong fit", "as above, without the double"},
    {"1S doubled, four trumps and 4 TP", "a raise on 4 TP; every raise is read with at least 6 TP"},
    {"1H doubled, three hearts", "a raise on 5 TP; the raise after a double is read as 6-10"},
    {"1D doubled, four diamonds", "as above, in a minor"},
    {"1C (1D) inverted, 11 HCP", "the second 1NT test takes 11 HCP after an overcall; 1NT is read as 6-10"},
    {"1C (1D), 11 HCP",
     "over an overcall in the other minor the last resort raises rather than cue-bid below 13 TP; the single "
     "raise is read as at most 10"},
};

}  // namespace

// One pass over kTree serves three checks. WalkEveryCase compares call, path and trace of each row
// itself; the nodes it returns are then held against the chart's own list of nodes, and the
// misfits it collects against kFitExceptions. A change to the chart can thus fail here in three
// ways: a row takes another path, a node is left without a row, or a call's interpretation starts
// or stops admitting its hand.
TEST(RespSuitTree, EachCaseTakesItsPath) {
  std::vector<std::string> misfits;
  // The misfits are collected only because a vector is passed: the parameter defaults to null. The
  // call has to come before both loops below, since it fills `seen` as well as `misfits`.
  const std::vector<std::string> seen = WalkEveryCase(std::begin(kTree), std::end(kTree), &misfits);
  // The loop runs over the nodes the chart declares, not over those the walks met, so a node newly
  // added to the chart fails here until some row of kTree passes through it. Coverage is by node
  // and not by branch: a decision counts as reached whichever way it was answered.
  for (const ChartNodeShape& n : RespSuitChartShapes()) {
    const bool reached = std::find(seen.begin(), seen.end(), std::string(n.name)) != seen.end();
    // A non-fatal check that prints the node's name, so a single run lists all the unreached nodes
    // instead of stopping at the first.
    EXPECT_TRUE(reached) << n.name;
  }
  // Fit check: every computed call's interpretation admits the hand, but for the reviewed list.
  std::vector<std::string> unexplained;
  for (const std::string& m : misfits) {
    // A misfit reads "what: misfit", and the case name is taken up to the first ": ". For "weak
    // 2H, strong fit: ..." that gives "weak 2H, strong fit", the key used in kFitExceptions. A row
    // name that itself contains ": " is cut there too: "splinter: four spades, singleton heart"
    // would be looked up as "splinter". An exception therefore has to be keyed by the text before
    // the first ": ".
    const std::string what = m.substr(0, m.find(": "));
    // The match is exact and by name alone, so renaming a row of kTree means renaming its
    // exception too, and two rows must not share a name. `what` is a std::string, which makes ==
    // compare characters and not pointers. The second text of each exception is for the reader;
    // the test does not use it.
    const bool listed = std::any_of(std::begin(kFitExceptions), std::end(kFitExceptions),
                                    [&](const auto& e) { return what == e.first; });
    // The whole misfit text is kept, not just the name, so that the failure message also tells
    // what did not fit.
    if (!listed) unexplained.push_back(m);
  }
  // Comparing with an empty vector, rather than testing for emptiness, makes a failure print the
  // unlisted misfits themselves.
  EXPECT_EQ(unexplained, std::vector<std::string>{});
  // Guards the other direction. The check above finds misfits without an exception; this one finds
  // exceptions without a misfit. If one of the 13 listed cases comes to fit its interpretation, 12
  // misfits face 13 entries and the test fails until the outdated entry is removed.
  EXPECT_EQ(misfits.size(), std::size(kFitExceptions));
}

// Nodes that no hand can reach by the chart's own rules, and why:
// - CheckWDJS answers No always; its Yes branch (also CheckWJS) is never taken.
// - DorviCuebid2 answers No whenever DorviCuebid held (the overcall is below two of the opening
//   suit), so its Yes branch to DorviWJO1 is never taken from there.
TEST(RespSuitTree, BranchesThatNeverHold) {
  // Every one-level walk passes CheckWDJS (the fourth decision) with an n.
  for (const TreeCase& c : kTree) {
    // This is the path the table expects, not a fresh walk; the test above is what ties these
    // texts to the chart. The copy into a std::string gives the length needed before indexing.
    const std::string path = c.path;
    // Both conditions are needed. "yy" (the splinter) and "yny" (Soloway) end before a fourth
    // decision, so index 3 would lie outside them. A path starting with n belongs to a higher
    // opening, where the fourth letter answers a different question: "nnyyy", the Benjamin 2D row,
    // rightly has a y there.
    if (path.size() > 3 && path[0] == 'y') {
      // Index 3 is the fourth letter: in "ynnny", the weak jump shift, it is the last n before the
      // closing y. If a row with a y here is ever added because the chart's rule has changed, this
      // test has to change along with it.
      EXPECT_EQ(path[3], 'n') << c.what << ": CheckWDJS held";
    }
  }
}
