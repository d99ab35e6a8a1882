// The Lebensohl tree after our take-out double of a weak two: tables of auction and hand → call
// and decision path (the trace is checked against the path) for the advancer's first call, the
// doubler's rebid and the advancer's rebid, and the computed calls whose interpretation does not
// admit the hand, each reviewed.

#include <gtest/gtest.h>

#include "tests/flowcharts/rebids/LebenTestSupport.h"

using namespace leben_test;

namespace {

// Sets out the cases for the half of the tree that starts with our take-out double of a weak two,
// following one auction through the advancer's call, the doubler's rebid and the advancer's rebid.
// The helper here fills in only the auction, as these rows rely on the agreements that Bench gives
// both sides. WalkEveryCase plays each table in its own test, and WeakTwoTables lends the same
// tables to the tests of the whole tree.
Setup A(const char* auction) {
  Setup s;
  s.auction = auction;
  return s;
}

// The root chain up to the advancer's, the doubler's and the advancer's second call.
#define ADV "nnnny"
// The root asks about one stage of the auction after another, so each later stage adds an n: the
// advancer's first call is the fifth question, the doubler's rebid the sixth, the advancer's rebid
// the seventh.
#define DBL "nnnnny"
#define ADV2 "nnnnnny"

// The 2NT relay is expected from weak and strong hands alike, on different paths: over 2H with no
// higher suit, 5 points take nnnnyny and 17 points nnnnynnny. The hands in between bid directly,
// as with four hearts over 2S, where 10 points bid 3H and 13 cue-bid 3S. A changed limit therefore
// tends to move a hand between the relay and a direct bid.
const std::vector<TreeCase>& AdvancerCases() {
  static const std::vector<TreeCase> cases = {
      {"2D doubled, both majors, weak: hearts first", A("2D X P"), "J432.Q432.32.432", "2H", ADV "yy"},
      {"2D doubled, five spades and four hearts, weak", A("2D X P"), "J5432.Q432.32.32", "2S", ADV "yy"},
      {"2H doubled, four spades, weak: hearts are not higher", A("2H X P"), "J432.Q432.432.32", "2S", ADV "yy"},
      {"2H doubled, four spades, 11 points: the jump", A("2H X P"), "KJ32.K432.A32.32", "3S", ADV "ynnny"},
      {"2H doubled, four spades, 7 points: the relay", A("2H X P"), "K432.Q32.J32.432", "2NT", ADV "yny"},
      {"2D doubled, five unbid spades, 13 points: game", A("2D X P"), "AQ432.K32.32.Q32", "4S", ADV "ynny"},
      {"2D doubled, five spades, 17 points: the relay", A("2D X P"), "AKJ32.A32.32.KQ2", "2NT", ADV "ynnnny"},
      {"2D doubled, both majors, 14 points: the cue bid", A("2D X P"), "AQ432.KJ32.2.Q32", "3D", ADV "ynnnnn"},
      {"2S doubled, five diamonds, 10 points: three of the minor", A("2S X P"), "32.32.AQ432.KJ32", "3D", ADV "nny"},
      {"2S doubled, four hearts, 10 points: 3H", A("2S X P"), "432.KQ32.A32.Q32", "3H", ADV "nny"},
      {"2S doubled, four hearts, 13 points: the cue bid", A("2S X P"), "432.KQ32.A32.KQ2", "3S", ADV "nnnn"},
      {"2H doubled, five clubs, 15 points: 4C", A("2H X P"), "K32.32.KQ2.KQJ32", "4C", ADV "nnnn"},
      {"2H doubled, no higher suit, 5 points: the relay", A("2H X P"), "432.432.Q432.K32", "2NT", ADV "ny"},
      {"2H doubled, no higher suit, 17 points: the relay", A("2H X P"), "A32.32.AKQ2.KJ32", "2NT", ADV "nnny"},
  };
  return cases;
}

// The doubler normally completes the relay with 3C, and the rows mark where a strong hand breaks
// it. Over 2H, AKQJ32.2.AK2.K32 counts 22 and bids 3S; with the club king turned into the queen it
// counts 21 and bids 3C. Over 2S the limit is lower: six hearts bid 3H at 20 but not at 19. The
// cue-bid rows share one path, so there only the call tells the outcomes apart.
const std::vector<TreeCase>& DoublerCases() {
  static const std::vector<TreeCase> cases = {
      {"2H doubled, 2NT: 22 points and six spades", A("2H X P 2NT P"), "AKQJ32.2.AK2.K32", "3S", DBL "yy"},
      // Below 22 points a 2D or 2H opening keeps the doubler to the relay, six spades or not.
      {"2H doubled, 2NT: 21 points and six spades", A("2H X P 2NT P"), "AKQJ32.2.AK2.Q32", "3C", DBL "yn"},
      {"2D doubled, 2NT: 21 points and six spades complete the relay", A("2D X P 2NT P"), "AKQJ32.2.AK2.Q32", "3C",
       DBL "yn"},
      {"2S doubled, 2NT: 20 points and six hearts", A("2S X P 2NT P"), "2.AKQJ32.AK2.K32", "3H", DBL "yy"},
      {"2S doubled, 2NT: six hearts and 19 points", A("2S X P 2NT P"), "2.AKJ432.AK2.Q32", "3C", DBL "yn"},
      {"2H doubled, 2NT: six clubs and 23 points", A("2H X P 2NT P"), "AK32.2.AK.KQJ432", "3C", DBL "yn"},
      {"2H doubled, 2NT: six clubs and 24 points", A("2H X P 2NT P"), "AK32.2.AK.AQJ432", "4C", DBL "yy"},
      {"2H doubled, 2NT, RHO 3H", A("2H X P 2NT 3H"), "AQ32.2.KQ32.KJ32", "P", DBL "yn"},
      {"2D doubled, cue bid: both majors and 18", A("2D X P 3D P"), "AKJ2.AQ32.2.KQ32", "4D", DBL "ny"},
      {"2D doubled, cue bid: both majors and 17", A("2D X P 3D P"), "AKJ2.KQ32.2.Q432", "3H", DBL "ny"},
      {"2D doubled, cue bid doubled: both majors pass", A("2D X P 3D X"), "AKJ2.KQ32.2.Q432", "P", DBL "ny"},
      {"2D doubled, cue bid: no major, Kx of diamonds", A("2D X P 3D P"), "AQ2.KQ2.K2.Q5432", "3NT", DBL "ny"},
      {"2D doubled, cue bid: a bare king of diamonds", A("2D X P 3D P"), "AQ2.KQ2.K.Q65432", "4C", DBL "ny"},
      {"2H doubled, cue bid: four spades", A("2H X P 3H P"), "AQ32.K432.A2.K32", "3S", DBL "ny"},
      {"2H doubled, a natural 3C", A("2H X P 3C P"), "AQ32.2.KQ32.KJ32", "P", DBL "nn"},
  };
  return cases;
}

// Here the relay's two meanings are sorted out: after 2NT and 3C over 2H, 4 points with five
// diamonds sign off in 3D, while 17 points cue-bid 3H. The path of the slam hand is written as two
// literals, the steps in Leben and then those in the chart it switches to; the trace is compared
// only up to the switch.
const std::vector<TreeCase>& AdvancerRebidCases() {
  static const std::vector<TreeCase> cases = {
      {"2H doubled, 2NT, 3C: five diamonds, 4 points", A("2H X P 2NT P 3C P"), "32.432.QJ432.432", "3D", ADV2 "yyn"},
      {"2H doubled, 2NT, 3C: clubs stand", A("2H X P 2NT P 3C P"), "2.432.Q432.J5432", "P", ADV2 "yyn"},
      {"2H doubled, 2NT, 3C: four spades, 8 points", A("2H X P 2NT P 3C P"), "KJ32.432.Q32.J32", "3S", ADV2 "yyn"},
      {"2H doubled, 2NT, 3C: 17 points cue-bid", A("2H X P 2NT P 3C P"), "A32.32.AKJ2.KQ32", "3H", ADV2 "yyn"},
      {"2S doubled, 2NT, 3C: five hearts and five clubs", A("2S X P 2NT P 3C P"), "2.J5432.32.Q5432", "3H", ADV2 "yyn"},
      {"2H doubled, 2NT, 3C, RHO 3D: 12 points double", A("2H X P 2NT P 3C 3D"), "KJ32.32.Q32.KJ32", "X", ADV2 "yyy"},
      {"2H doubled, 2NT, 3C, RHO 3D: four spades, 16", A("2H X P 2NT P 3C 3D"), "AJ32.32.K32.AKJ2", "3S", ADV2 "yyy"},
      {"2H doubled, 2NT, 3C, RHO 3D: no major, 16", A("2H X P 2NT P 3C 3D"), "A32.32.KJ2.AKJ32", "3H", ADV2 "yyy"},
      {"2H doubled, 2NT, 3S: 17 points and two spades", A("2H X P 2NT P 3S P"), "A2.32.AKJ32.KJ32", "4H", ADV2 "yn"},
      {"2H doubled, 2NT, 3NT: the walk passes", A("2H X P 2NT P 3NT P"), "A2.32.AKJ32.KJ32", "P", ADV2 "yn"},
      {"2D doubled, cue bid, 3S: five hearts", A("2D X P 3D P 3S@ P"), "32.AQ432.K32.AJ2", "4H", ADV2 "nyn"},
      {"2D doubled, cue bid, 3S: four hearts", A("2D X P 3D P 3S@ P"), "432.AQ32.K32.AJ2", "3NT", ADV2 "nyn"},
      {"2D doubled, cue bid, 3H: a slam hand", A("2D X P 3D P 3H@ P"), "-.AKQJ.AKQJ.AKQJ2", "4NT", ADV2 "nyy" "nnnnnnnnnnnny"},
      {"2H doubled, a natural 3C, 3D", A("2H X P 3C P 3D P"), "A32.32.KJ2.AKJ32", "P", ADV2 "nn"},
  };
  return cases;
}

}  // namespace

// The tree test walks these tables before the 1NT ones, and its list of misfits follows that
// order. List a new table here too, so that its nodes are counted.
std::vector<const std::vector<TreeCase>*> leben_test::WeakTwoTables() {
  return {&AdvancerCases(), &DoublerCases(), &AdvancerRebidCases()};
}

TEST(LebenWeakTwo, AdvancersFirstCall) { WalkEveryCase(AdvancerCases()); }
TEST(LebenWeakTwo, DoublersRebid) { WalkEveryCase(DoublerCases()); }
TEST(LebenWeakTwo, AdvancersRebid) { WalkEveryCase(AdvancerRebidCases()); }
