// The chart after partner's answer to a Jacoby transfer. Every auction here is written with the
// records its calls carry, so that the answer's engine code is exactly the one each case needs;
// the chart is run directly on the bench (the whole auctions that reach it are with the chart
// of conventional answers, which gives the answer its code).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bidding/ChartRun.h"
#include "bidding/PlayOutScoring.h"
#include "core/EngineClock.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "flowcharts/rebids/OpenRbdCharts.h"
#include "tests/flowcharts/bench/ChartBench.h"
#include "tests/flowcharts/bench/ChartRecords.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

// North opens a 15-17 notrump, South transfers to hearts (five or more); South is on turn after
// the sixth call, North after the eighth. The notrump range agreed is 15-17.
#define NT "1NT{NT,HCP15-17,TP15-17} P 2D{c32,h5}"
// The four auctions below have six calls each, so South, who made the transfer, is on turn. Code
// 33 marks North's answer. NT must stay a string literal macro, because the auctions are built by
// joining adjacent literals at compile time.
const char* const kDoubledPassed = NT " X P{c33} P";
const char* const kTwoNotrump = NT " P 2NT{c33,H4,TP17-17} P";
const char* const kThreeHearts = NT " P 3H{c33,H4,TP17-17} P";
const char* const kThreeClubs = NT " P 3C{c33,H4,C4,TP17-17} P";

// An aggregate, so the tables can write {false} to turn super-accepts off and keep level 0, or {x,
// 1} to set both. Keep superAccepts first, since the short form fills the fields in order.
struct Agreements {
  bool superAccepts = true;
  int level = 0;
};

// Sets up the bench passed in and returns the same one, so callers may ignore the result.
// Conventions and level go in before the auction.
chart_bench::CChartBench& Prepare(chart_bench::CChartBench& b, const char* auction, Agreements a = {}) {
  b.System(STANDARD_AMERICAN).Convention(JACOBY_TRANSFERS, IS_ON).Convention(ONE_NT_OPENING_RANGE, ONE_NT_15_17);
  b.Convention(JACOBY_SUPER_ACCEPTS, a.superAccepts ? IS_ON : IS_OFF);
  // Only North-South get the level, which is enough here because in each auction of these tests
  // North or South is the one to call.
  b.Profile(NORTH_SOUTH).m_levels.m_biddingLevel = a.level;
  chart_bench::GivenAuction(b, auction);
  return b;
}

// Code 33 alone does not decide: 2H{c33} is declined while 2NT{c33} is accepted, and 2NT without a
// code is declined. A bid by the opponent just before the chart's turn also declines it. In the
// rows with eight calls North is on turn, and the call second from the end is South's, with code
// 209 or 210.
TEST(JacobyChart, TakesOverOnlyAfterAnAnswerThatIsNotTheSimpleCompletion) {
  InstallBiddingEngine();
  struct Case {
    const char* what;
    const char* auction;
    bool applies;
  };
  const Case cases[] = {
      {"the simple completion belongs to the chart after the transfer", NT " P 2H{c33} P", false},
      {"partner passed the doubled transfer", kDoubledPassed, true},
      {"a 2NT super-accept", kTwoNotrump, true},
      {"RHO bid over the super-accept", NT " P 2NT{c33} 3C", false},
      {"LHO bid over the transfer", NT " 2S 3H{c33} P", false},
      {"the opener after the retransfer", NT " X P{c33} P XX{c209} P", true},
      {"the opener after the placed contract", NT " P 2NT{c33} P 3NT{c210} P", true},
      {"RHO bid over the retransfer", NT " X P{c33} P XX{c209} 2S", false},
      {"an answer code on a short auction is not enough", "2H{c33} P", false},
      {"no answer code", NT " P 2NT P", false},
  };
  for (const Case& k : cases) {
    // A new bench for each case keeps agreements and call records from leaking into the next one.
    chart_bench::CChartBench b;
    Prepare(b, k.auction);
    EXPECT_EQ(b.Applies("Jacoby", "432.KJ987.432.32"), k.applies) << k.what;
  }
}

// ---- interpretation ----------------------------------------------------------------------------

struct MeaningCase {
  const char* what;
  const char* auction;
  const char* call;
  const char* marks;
  const char* ranges;
  // The default lets a row leave this out, which means super-accepts on and level 0.
  Agreements agreements = {};
};

// Names the chart directly, so these rows test how Jacoby reads a call and not whether it would be
// chosen for the auction. Marks and ranges are compared separately, so a failure shows which half
// changed. The calling test has to install the engine first.
void ExpectMeanings(const std::vector<MeaningCase>& cases) {
  for (const MeaningCase& k : cases) {
    chart_bench::CChartBench b;
    Prepare(b, k.auction, k.agreements);
    const CEngineCallInfo r = b.InterpretWith("Jacoby", chart_bench::CallOf(k.call));
    EXPECT_EQ(chart_bench::Marks(r), k.marks) << k.what;
    EXPECT_EQ(chart_bench::Ranges(r), k.ranges) << k.what;
  }
}

// Heart length divides the table: the redouble and the heart bids show six or more, the other
// calls at most five. Among the balanced hands the diamond stopper decides, 2-3 for notrump and 0
// for the 3D cue bid. Opposite 15-17, the limit between 2NT (8-9) and 3NT (10 or more) lies where
// the two hands hold at least 25.
TEST(JacobyInterpretation, TheResponderAfterTheDoubledTransferWasPassed) {
  InstallBiddingEngine();
  ExpectMeanings({
      {"redouble asks for the completion", kDoubledPassed, "XX", "code 209, label 245, alert", "H 6-13"},
      {"pass", kDoubledPassed, "P", "code 0", "HCP 0-10, H 0-5"},
      {"2NT", kDoubledPassed, "2NT", "code 0", "HCP 8-9, C 0-3, H 0-5, S 0-3, stop(D) 2-3"},
      {"3NT", kDoubledPassed, "3NT", "code 0", "HCP 10-37, C 0-3, H 0-5, S 0-3, stop(D) 2-3"},
      {"the cheapest heart bid", kDoubledPassed, "2H", "code 0", "HCP 0-7, H 6-13"},
      {"a jump in hearts", kDoubledPassed, "3H", "code 0", "TP 9-10, H 6-13"},
      {"game in hearts", kDoubledPassed, "4H", "code 0", "TP 11-37, H 6-13"},
      {"the cue bid in the transfer strain asks for a stopper", kDoubledPassed, "3D", "code 82, label 107, GF",
       "HCP 10-37, C 0-3, H 0-5, S 0-3, stop(D) 0-0"},
      {"a new suit", kDoubledPassed, "3C", "code 0, F", "HCP 8-37, C 4-13, H 0-5, shown C"},
  });
}

// The 3D retransfer carries the same code 209 and label 245 as the redouble of the doubled
// transfer, and the bids that place the contract carry 210. North's next turn depends on these two
// codes: the tree cases below complete after 209 and pass after 210.
TEST(JacobyInterpretation, TheResponderAfterASuperAccept) {
  InstallBiddingEngine();
  ExpectMeanings({
      {"the cheapest diamond bid asks for the completion", kTwoNotrump, "3D", "code 209, label 245, alert", ""},
      {"pass", kTwoNotrump, "P", "code 0", ""},
      {"Blackwood", kTwoNotrump, "4NT", "code 14, label 27", "TP 15-37"},
      {"3NT places the contract", kTwoNotrump, "3NT", "code 210", "HCP 8-37, C 2-13, D 2-13, S 2-13, shown NT"},
      {"6NT", kTwoNotrump, "6NT", "code 210", "HCP 15-37, C 2-13, D 2-13, S 2-13, shown NT"},
      {"7NT", kTwoNotrump, "7NT", "code 210", "HCP 19-37, C 2-13, D 2-13, S 2-13, shown NT"},
      {"5NT has no point bound", kTwoNotrump, "5NT", "code 210", "C 2-13, D 2-13, S 2-13, shown NT"},
      {"three of the suit", kTwoNotrump, "3H", "code 210", "TP 0-7"},
      {"game in the suit", kTwoNotrump, "4H", "code 210", "TP 8-37"},
      {"another suit says nothing", kTwoNotrump, "3C", "code 0", ""},
      {"three clubs super-accept, the same table", kThreeClubs, "3D", "code 209, label 245, alert", ""},
  });
}

// The last row uses the same auction as the table for super-accepts, with the agreement off. The
// same 3D over 2NT then turns from the retransfer (code 209) into a cue bid (code 52), so the
// agreement, and not just the auction, selects the table.
TEST(JacobyInterpretation, TheResponderAfterThreeOfTheSuitOrWithoutSuperAccepts) {
  InstallBiddingEngine();
  const Agreements off{false};
  ExpectMeanings({
      {"pass", kThreeHearts, "P", "code 0", "TP 0-9, HCP 0-8, H 0-5"},
      {"game", kThreeHearts, "4H", "code 0", "TP 0-15"},
      {"six", kThreeHearts, "6H", "code 0", "TP 15-19"},
      {"five", kThreeHearts, "5H", "code 0", "TP 20-37"},
      {"seven", kThreeHearts, "7H", "code 0", "TP 20-37"},
      {"Blackwood", kThreeHearts, "4NT", "code 14, label 27", "TP 15-37, C 1-13, D 1-13, S 1-13"},
      {"3NT says nothing", kThreeHearts, "3NT", "code 0, no meaning", ""},
      {"a cue bid", kThreeHearts, "4C", "code 52, label 66", "TP 15-37"},
      {"2NT without super-accepts", kTwoNotrump, "3D", "code 52, label 66", "TP 15-37", off},
  });
}

// The suit bid gets 1 and hearts, the agreed suit, 0 in each row. The other suits differ: 4C sets
// spades to -1 but leaves diamonds at 0, 4D sets clubs and spades to -1, and 3S sets both minors
// to -1.
TEST(JacobyInterpretation, ACueBidDeniesTheControlsItPassesOver) {
  InstallBiddingEngine();
  struct Case {
    const char* call;
    int frc[4];  // clubs .. spades
  };
  const Case cases[] = {
      {"4C", {1, 0, 0, -1}},
      {"4D", {-1, 1, 0, -1}},
      {"3S", {-1, -1, 0, 1}},
  };
  for (const Case& k : cases) {
    chart_bench::CChartBench b;
    Prepare(b, kThreeHearts);
    const CEngineCallInfo r = b.InterpretWith("Jacoby", chart_bench::CallOf(k.call));
    // ASSERT and not EXPECT, because front() on an empty list is undefined behaviour. A failure
    // here ends the whole test, so the remaining calls are not tried.
    ASSERT_EQ(r.mAlternatives().size(), 1u) << k.call;
    // The suit constant also indexes frc, so the rows rely on clubs being 0 and spades 3. A
    // failure message ends in that index.
    for (int s = CLUBS; s <= SPADES; ++s) EXPECT_EQ(r.mAlternatives().front().m_FRC[s], k.frc[s]) << k.call << s;
  }
}

TEST(JacobyInterpretation, OtherAuctionsAreReadElsewhereOrLeftOpen) {
  InstallBiddingEngine();
  {
    chart_bench::CChartBench b;
    // Eight calls, so the opener is on turn after the retransfer. Completing with 2H carries no
    // special code and promises nothing further.
    Prepare(b, NT " X P{c33} P XX{c209} P");
    const CEngineCallInfo r = b.InterpretWith("Jacoby", chart_bench::CallOf("2H"));
    EXPECT_EQ(chart_bench::Marks(r), "code 0");
    EXPECT_EQ(chart_bench::Ranges(r), "");
  }
  {
    // Over a 2NT opening the chart of conventional answers reads the call.
    chart_bench::CChartBench b;
    Prepare(b, "2NT{NT,HCP20-21} P 3D{c32} P 4H{c33} P");
    // Both charts are asked about the same call on the same bench. Comparing the ranges with
    // Convresp's answer, not with fixed numbers, keeps this test valid when that chart's ranges
    // change; only the code is pinned here.
    const CEngineCallInfo mine = b.InterpretWith("Jacoby", chart_bench::CallOf("P"));
    const CEngineCallInfo theirs = b.InterpretWith("Convresp", chart_bench::CallOf("P"));
    EXPECT_EQ(chart_bench::Marks(mine), "code 34");
    EXPECT_EQ(chart_bench::Ranges(mine), chart_bench::Ranges(theirs));
  }
  {
    // RHO bid: the constructive chart's interpretation reads the call.
    chart_bench::CChartBench b;
    Prepare(b, NT " X P{c33} 2S");
    // Marks and ranges are both taken from Constr1's own answer, so this checks the hand-over and
    // not the meaning of 3H.
    const CEngineCallInfo mine = b.InterpretWith("Jacoby", chart_bench::CallOf("3H"));
    const CEngineCallInfo theirs = b.InterpretWith("Constr1", chart_bench::CallOf("3H"));
    EXPECT_EQ(chart_bench::Marks(mine), chart_bench::Marks(theirs));
    EXPECT_EQ(chart_bench::Ranges(mine), chart_bench::Ranges(theirs));
  }
}

// ---- the tree --------------------------------------------------------------------------------

struct TreeCase {
  const char* what;
  const char* auction;
  const char* hand;
  const char* call;  // "pending Convresp" for a switch to a chart still to come
  // One letter for each decision, y or n, in the order taken. A walk that goes on in another chart
  // adds its letters to the same string, which is why some rows are much longer.
  const char* path;
  Agreements agreements = {};
};

// Rows sharing a prefix share the decisions so far. The eighth letter follows the super-accept
// agreement: over the same 3H answer the path is nnnynnyyny with it on and nnnynnyn with it off.
// With it on, the ninth letter is y for a 2NT answer, and the tenth separates 3H (y) from 3C (n).
// Hands list spades first, with a dash for a void.
const TreeCase kTree[] = {
    {"the opener completes the retransfer", NT " X P{c33} P XX{c209} P", "AK2.Q32.KQ32.Q32", "2H", "y"},
    {"the opener completes after 3D over the 2NT super-accept", NT " P 2NT{c33} P 3D{c209} P", "AK2.Q32.KQ32.Q32", "3H",
     "y"},
    {"the opener passes the placed contract", NT " P 2NT{c33} P 3NT{c210} P", "AK2.Q32.KQ32.Q32", "P", "ny"},
    {"RHO bid: the constructive chart goes on", NT " X P{c33} 2S", "32.KJ987.A32.Q32", "3NT", "nnnyynnnnnnnnnnnnnnnnnnnnyy"},
    {"over a 2NT opening the chart of conventional answers goes on", "2NT{NT,HCP20-21} P 3D{c32} P 4H{c33} P",
     "32.KJ987.A32.Q32", "3NT", "nnnny" "nnnnnny" "nnnn"},
    // Partner passed the doubled transfer.
    {"six hearts: the retransfer", kDoubledPassed, "32.KJ9876.432.32", "XX", "nnnyny"},
    {"a weak five hearts", kDoubledPassed, "432.KJ987.432.32", "P", "nnnyny"},
    {"five clubs beside", kDoubledPassed, "3.KQ987.32.KJ654", "3C", "nnnyny"},
    {"a diamond stopper, invitational", kDoubledPassed, "432.KQ987.KJ2.32", "2NT", "nnnyny"},
    {"a diamond stopper, game values", kDoubledPassed, "K32.KQ987.KJ2.32", "3NT", "nnnyny"},
    {"four spades beside", kDoubledPassed, "5432.KQ987.32.K2", "2S", "nnnyny"},
    {"no stopper, no side suit, game values", kDoubledPassed, "A32.AKQ98.32.K32", "3D", "nnnyny"},
    {"no stopper, no side suit, invitational", kDoubledPassed, "A32.KJ987.32.J32", "P", "nnnyny"},
    // Not judged at level 0.
    {"2NT super-accept: the retransfer", kTwoNotrump, "32.KJ987.A32.Q32", "3D", "nnnynnyyy"},
    {"three of the suit, slam values, no void: Blackwood", kThreeHearts, "A2.KQJ87.AK2.Q32", "4NT", "nnnynnyyny"},
    {"three of the suit, game values", kThreeHearts, "32.KJ987.A32.Q32", "4H", "nnnynnyyny"},
    {"three of the suit, a weak hand", kThreeHearts, "432.J9876.432.32", "P", "nnnynnyyny"},
    {"three of the suit, slam values and a void: the ace of spades", kThreeHearts, "AK32.KQJ87.AQ32.-", "3S",
     "nnnynnyyny"},
    {"another super-accept: the retransfer", kThreeClubs, "32.KJ987.A32.Q32", "3D", "nnnynnyynn"},
    {"without super-accepts: game", kThreeHearts, "32.KJ987.A32.Q32", "4H", "nnnynnyn", {false}},
    {"without super-accepts: a weak hand", kThreeHearts, "432.J9876.432.32", "P", "nnnynnyn", {false}},
    {"without super-accepts: slam values", kThreeHearts, "A2.KQJ87.AK2.Q32", "4NT", "nnnynnyn", {false}},
};

TEST(JacobyTree, TheCasesReachEveryNodeThatAnAuctionCanReach) {
  InstallBiddingEngine();
  std::vector<chart_bench::sChartReport> reports;
  std::vector<std::string> misfits;
  for (const TreeCase& k : kTree) {
    chart_bench::CChartBench b;
    Prepare(b, k.auction, k.agreements);
    const chart_bench::sChartReport r = b.Run("Jacoby", k.hand);
    EXPECT_TRUE(r.applies) << k.what;
    // A walk that stops for another chart has no call to compare. Putting that chart's name in the
    // text makes such a stop fail with a readable message unless the row expects it.
    const std::string call = r.pending.empty() ? r.mCallText() : "pending " + r.pending;
    EXPECT_EQ(call, k.call) << k.what;
    EXPECT_EQ(r.path, k.path) << k.what;
    // A walk that switched to another chart goes on with that chart's trace.
    if (r.mLeaf().rfind("Jacoby/", 0) == 0)
      EXPECT_EQ(r.trace, chart_bench::TraceOfPath("Jacoby", JacobyChartShapes(), r.path)) << k.what;
    // Misfits are gathered and not asserted on the spot, so one comparison after the loop shows
    // them all together with their case names.
    if (r.pending.empty() && !r.misfit.empty()) misfits.push_back(std::string(k.what) + ": " + r.misfit);
    reports.push_back(r);
  }
  // The two nodes that no auction the chart takes can reach: no call with the quantitative
  // code stands second last here, and the simple completion is declined by the test.
  const std::vector<std::string> unreached = {"Jacoby/Quantitative", "Jacoby/Partner1NT4"};
  // Needs the reports of all rows, so it stands after the loop. The lists must be equal: a node
  // that loses its last case fails the test, and so does a listed node that becomes reachable.
  EXPECT_EQ(chart_bench::UnreachedLeaves("Jacoby", JacobyChartShapes(), reports), unreached);
  // Calls the chart makes whose meaning the interpretation (with the critic) does not admit.
  const std::vector<std::string> expectedMisfits = {};
  EXPECT_EQ(misfits, expectedMisfits);
}

// ---- judged leaves -----------------------------------------------------------------------------

class JacobyJudged : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallBiddingEngine();
    // A clock that stands still makes elapsed time read as zero, so the result cannot depend on
    // the speed of the machine.
    SetEngineClockForTesting([] { return 0; });
    // Stands in for playing out a candidate: it notes the call and the declarer, such as "4H N"
    // for seat 0 or "4H S" for seat 2, and gives each candidate the same score of 10, so the score
    // prefers none of them.
    SetPlayOutHookForTesting([this](CBiddingSituation&, const sPlayOutRequest& r) {
      m_seen.insert(chart_bench::CallText(r.m_Call) + " " + "NESW"[r.m_Declarer]);
      return 10;
    });
  }
  // The hook is installed globally and captures this fixture, so it must be removed before the
  // fixture is destroyed, or a later test would call into a dead object. The clock is reset for
  // later tests too.
  void TearDown() override {
    SetPlayOutHookForTesting(nullptr);
    SetEngineClockForTesting(nullptr);
  }
  // A set, so a candidate played out several times counts once and the contents come out in text
  // order, ready to compare with the sorted lists.
  std::set<std::string> m_seen;
};

TEST_F(JacobyJudged, EachJudgedLeafHandsItsCandidatesToTheJudging) {
  struct Case {
    const char* what;
    const char* auction;
    bool superAccepts;
    const char* leaf;
    std::vector<std::string> candidates;  // sorted
  };
  // The declarer is the partner who first named the strain. After 2NT or 3C North has not bid
  // hearts, so South declares by bidding them directly and North by way of the retransfer; both
  // "3H N" and "3H S" appear. After North's own 3H only North can declare.
  const Case cases[] = {
      {"2NT super-accept",
       kTwoNotrump,
       true,
       "ConventionalSuperAccept2NT",
       {"3H N", "3H S", "3NT N", "4H N", "4H S", "6H N", "7H N"}},
      {"three of the suit",
       kThreeHearts,
       true,
       "ConventionalSuperAccept3M",
       {"3H N", "3NT N", "4H N", "6H N", "6NT N", "7H N", "7NT N"}},
      {"another super-accept",
       kThreeClubs,
       true,
       "ConventionalSuperAcceptDoubleton",
       {"3H N", "3H S", "4H N", "4H S", "6H N", "7H N"}},
      {"without super-accepts",
       kThreeHearts,
       false,
       "Partner1NTSuperAccepted2",
       {"3H N", "3NT N", "4H N", "6H N", "6NT N"}},
  };
  for (const Case& k : cases) {
    // The cases share one fixture, so without this the candidates of earlier rows would be counted
    // again.
    m_seen.clear();
    chart_bench::CChartBench b;
    // Level 1 turns the judging on; at level 0 the same leaves pick a call without playing
    // anything out.
    Prepare(b, k.auction, {k.superAccepts, 1});
    const chart_bench::sChartReport r = b.Run("Jacoby", "A2.KQJ87.AK2.Q32");
    // Only the leaf and the candidates are checked. The final call is left out because the equal
    // scores from the hook say nothing about which one is best.
    EXPECT_EQ(r.mLeaf(), std::string("Jacoby/") + k.leaf) << k.what;
    EXPECT_EQ(std::vector<std::string>(m_seen.begin(), m_seen.end()), k.candidates) << k.what;
  }
}

#undef NT

}  // namespace
