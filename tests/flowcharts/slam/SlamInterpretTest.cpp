// The slam interpretation: one table of calls in their auctions with the code, description,
// forcing mark and the controls and ranges each shows, through the chart's body as a hand-over
// gives it; and the answers to asks that the chart of conventional answers reads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "tests/flowcharts/slam/SlamTestSupport.h"

using namespace ConvSlot;
using namespace ConvValue;
using namespace slam_test;
using slam_test::Setup;

namespace {

struct InterpretCase {
  const char* what;
  Setup setup;
  const char* call;
  const char* marks;
};

// clang-format off
const InterpretCase kCases[] = {
  // ---- the asks of the tree ----
  {"control ask: a jump to five of an unbid suit", {SLAM_RAISE, kCab}, "5C", "code 97 desc 124 F | any"},
  {"control ask in competition: no", {"1H{H5,c1,kH} 2C 3H{H4,kH} P ", kCab}, "5D", "code 0 | none"},
  {"control ask: 5C is no jump after partner's 4C", {SLAM_RAISE "4C P ", kCab}, "5C", "code 0 | none"},
  {"voluntary five of the agreed major", {SLAM_RAISE, kVoluntary}, "5H", "code 65 desc 87 | any"},
  {"voluntary five off: natural", {SLAM_RAISE}, "5H", "code 0 | none"},
  {"grand slam force", {SLAM_RAISE, kGsf}, "5NT", "code 18 desc 89 | any"},
  {"5NT without the grand slam force", {SLAM_RAISE}, "5NT", "code 8 | any"},
  {"5NT after my own 4NT: the king ask", {SLAM_RAISE "4NT{c14} P 5D P ", kGsf}, "5NT", "code 149 desc 181 | any"},
  {"5NT after my own 4NT: the specific king ask", {SLAM_RAISE "4NT{c14} P 5D P ", kSpecific}, "5NT", "code 149 desc 182 | any"},
  {"queen ask: the step above the key-card answer", {SLAM_RAISE "4NT{c14} P 5C P ", kRkc}, "5D", "code 104 | any"},
  {"no queen ask with plain Blackwood", {SLAM_RAISE "4NT{c14} P 5C P "}, "5D", "code 0 | none"},
  // ---- Blackwood and Gerber ----
  {"4NT: Blackwood with the points partner lacks", {SLAM_RAISE}, "4NT", "code 14 desc 27 | tp22"},
  {"4NT after my own Gerber", {"1NT{NT,TP15-17} P 4C{c16} P 4D P "}, "4NT", "code 8 | tp17"},
  {"4C over notrump: Gerber", {"1NT{NT,TP15-17} P "}, "4C", "code 16 desc 16 | any"},
  {"5C after my own Gerber: the king ask", {"1NT{NT,TP15-17} P 4C{c16} P 4H P "}, "5C", "code 16 desc 16 | any"},
  {"six of a new suit shows seven cards", {"1NT{NT,TP15-17} P "}, "6C", "code 0 | C7shown"},
  {"six of a new suit beside partner's two", {"1NT{NT,TP15-17,d2-13} P "}, "6D", "code 0 | D6shown"},
  {"Pass says nothing", {SLAM_RAISE}, "P", "code 0 | none"},
  {"Double says nothing", {"1H{H5,c1,kH} P 3H{H4,kH} 4S "}, "X", "code 0 | none"},
  // ---- the first cue bid ----
  {"first cue bid: 4C skips 3S, the spade ace denied", {SLAM_RAISE, kCuebids}, "4C", "code 52 desc 66 | tp22 frcC+ frcS-"},
  {"first cue bid: 3S at once", {SLAM_RAISE, kCuebids}, "3S", "code 52 desc 66 | tp22 frcS+"},
  {"first cue bid after partner's code 50", {"1H{H5,TP12-21,c1,kH} P 3H{H4,TP10-12,kH,c50} P ", kCuebids}, "3S", "code 52 desc 66 | tp16 hcp13 frcS+"},
  {"first cue bid: a jump is no cue", {SLAM_RAISE, kCuebids}, "4S", "code 0 | none"},
  {"first cue bid off: 4C is Gerber", {SLAM_RAISE}, "4C", "code 16 desc 16 | any"},
  {"first cue bid: partner's suit is no cue", {"1D{D4,c1} P 1H{H5,TP12-21} P 3H{H4,TP10-12,kH} P ", kCuebids}, "4D", "code 0 | none"},
  {"first cue bid in the opponents' suit", {"1H{H5,TP12-21,c1,kH} 2C{C5} 3H{H4,TP10-12,kH} P ", kCuebids}, "4C", "code 52 desc 66 | tp22 frcC+ frcS-"},
  // ---- after a cue bid ----
  {"after a cue bid: a further cue shows the club control, 3NT skipped", {SLAM_CUED, kCuebids}, "4C", "code 52 desc 66 | frcC+ frcH-"},
  {"after a cue bid: 3NT skipped with the grand slam force on still denies below 5NT", {SLAM_CUED, kGsf}, "4D", "code 52 desc 66 | frcC- frcD+ frcH-"},
  {"after a cue bid: 4H signs off, denying clubs, diamonds, trumps and the spade king", {SLAM_CUED}, "4H", "code 0 | frcC- frcD- frcH- srcS-"},
  {"after a cue bid: six over partner's five of the suit", {SLAM_CUED "P P 5H{kH} P "}, "6H", "code 0 | any"},
  {"after a cue bid: 5D skips 4NT, the trump control denied", {SLAM_RAISE "4S{c52,frcS+,kH} P ", kGsf}, "5D", "code 52 desc 66 | frcC- frcD+ frcH-"},
  {"after a cue bid without an agreed suit: case of its own", {"1NT{NT,TP15-17} P 3S{c52} P "}, "4NT", "code 14 desc 27 | tp32"},
};
// clang-format on

TEST(SlamInterpret, EachCallShowsItsCodeAndControls) {
  InstallBiddingEngine();
  for (const InterpretCase& k : kCases) {
    auto b = slam_test::Bench(k.setup);
    const CEngineCallInfo r = b->InterpretWith("Slam", chart_bench::CallOf(k.call));
    EXPECT_EQ(slam_test::Marks(r), k.marks) << k.what;
    EXPECT_EQ(r.m_Call, chart_bench::CallOf(k.call)) << k.what;
  }
}

// Partner's asks are answered by the chart of conventional answers, whose reading the slam chart
// hands on unchanged; once a cue bid has brought the auction to the slam chart this covers
// Blackwood, Gerber and the king ask too, which the chart would otherwise read as cue bids.
TEST(SlamInterpret, TheAnswersToPartnersAsksAreTheConventionChartsReading) {
  InstallBiddingEngine();
  struct Case {
    const char* what;
    slam_test::Setup setup;
    const char* call;
  };
  const Case cases[] = {
      {"the answer to a control ask", {SLAM_RAISE "5C{c97} P ", kCab}, "5D"},
      {"the answer to the grand slam force", {SLAM_RAISE "5NT{c18} P ", kGsf}, "6H"},
      {"the answer to 4NT after a cue bid", {SLAM_CUED "4C{c52,frcC+} P 4NT{c14,kH} P ", kCuebids}, "5D"},
      {"the answer to 4C Gerber after a cue bid", {"1NT{NT,TP15-17} P 3S{c52} P 4C{c16} P "}, "4H"},
      {"the answer to the king ask after a cue bid", {SLAM_CUED "4C{c52} P 4NT{c14} P 5D P 5NT{c149} P ", kCuebids}, "6D"},
  };
  for (const Case& k : cases) {
    auto b = slam_test::Bench(k.setup);
    const TCall call = chart_bench::CallOf(k.call);
    const CEngineCallInfo slam = b->InterpretWith("Slam", call);
    EXPECT_EQ(chart_bench::Described(slam), chart_bench::Described(b->InterpretWith("Convresp", call))) << k.what;
    EXPECT_NE(slam.m_EngineCode, 52) << k.what;
    // Through the registry (the slam chart applies first here) the reading is the same.
    EXPECT_EQ(b->Interpret(call).m_EngineCode, slam.m_EngineCode) << k.what;
  }
}

}  // namespace
