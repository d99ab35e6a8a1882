#pragma once
// The bench every chart's tests use: an auction built call by call through the real
// registries (each call interpreted as the table interprets it), then one chart run by id, or
// the registry's choice, for the seat on turn, with everything a chart test asserts on: the
// call, the decision path, the trace, the nodes and leaves reached, the codes, and whether the
// computed call's interpretation admits the hand that made it.
//
//   chart_bench::CChartBench bench;                 // dealer North, nobody vulnerable
//   bench.System(ConvValue::STANDARD_AMERICAN).Auction("1H P");
//   const chart_bench::sChartReport r = bench.Run("RespSuit", "KQ4.A32.KJ54.Q32");
//   EXPECT_EQ(r.mCallText(), "2H");
//   EXPECT_EQ(r.path, "nny");
//   EXPECT_TRUE(r.mReached("RespSuit", "Raise2"));
//   EXPECT_EQ(r.misfit, "");                        // or listed in the test's reviewed exceptions
//
// The bench installs the whole engine (every chart group), so switches and interpretation
// hand-overs between charts run as they do at the table.

#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"
#include "core/Hand.h"
#include "core/Types.h"
#include "testkit/BiddingTestSupport.h"

namespace chart_bench {

// "1C" .. "7NT", "P", "X", "XX" and back.
TCall CallOf(const std::string& text);
// The hand in the text form this bench reads: spades first, "-" for a void ("AKJ54.K3.-.9762").
std::string HandText(const sHand& hand);
// The blank-separated words of a text ("1H P 2H" -> "1H", "P", "2H").
std::vector<std::string> Words(const std::string& text);
std::string CallText(TCall call);

// What one run reports.
struct sChartReport {
  bool applies = false;  // the chart's applicability test (Run only; Choose: always true)
  std::string chartId;   // the chart that computed (Run: the one asked for)
  TCall call = PASS;
  std::string path;                  // "y"/"n" per decision, through every switched chart
  std::string trace;                 // the trace lines, "\n"-separated
  std::vector<std::string> visited;  // "Chart/Node" in the order the walk visited them
  std::vector<int> codes;            // the special-code list after the run
  // The computed call's interpretation through the interpretation registry (with the critic),
  // or the failure text when that threw.
  CEngineCallInfo interpretation;
  std::string interpretFailure;
  // Empty when the interpretation admits the hand; otherwise what it does not admit.
  std::string misfit;
  // The range test alone: empty when some alternative's HCP and TP ranges hold the hand.
  std::string rangeMisfit;
  // Run only: the chart a switch named that is not built yet (the walk ends there in Pass, with
  // the trace, path and nodes up to the switch).
  std::string pending;

  std::string mCallText() const { return CallText(call); }
  bool mReached(std::string_view chart, std::string_view node) const;
  // The node where the walk ended ("Chart/Node").
  std::string mLeaf() const { return visited.empty() ? "" : visited.back(); }
};

// The hand facts that a fit check compares with a description.
struct sHandFacts {
  int hcp = 0, tp = 0, ptX2 = 0, aces = 0, kings = 0;
  int len[4]{}, suitHcp[4]{}, honours[4]{}, stoppers[4]{};
};
// Empty when the record admits the hand: some alternative (or none given) holds it and no
// excluded description does; otherwise the first reason it does not, e.g. "HCP 11 not in 12-21".
std::string Misfit(const CEngineCallInfo& record, const sHandFacts& hand);
// The range test: empty when some alternative (or none given) holds the hand's HCP and total
// points; otherwise why not, e.g. "TP 12 not in 6-10". Lengths, honours and stoppers are left
// to Misfit.
std::string RangeMisfit(const CEngineCallInfo& record, const sHandFacts& hand);

class CChartBench {
 public:
  explicit CChartBench(int dealer = NORTH);

  // Agreements for both partnerships, or for one.
  CChartBench& System(int system);
  CChartBench& Convention(int slot, int value);
  CChartBench& Convention(int partnership, int slot, int value);
  sPairProfile& Profile(int partnership) { return m_table.Profile(partnership); }
  // Vulnerability of North-South and East-West.
  CChartBench& Vulnerable(bool northSouth, bool eastWest);

  // Appends calls ("1H P 2H", space-separated), each interpreted through the interpretation
  // registry as the table does (failures recorded in the engine failure log and the call left
  // without meaning), then the caller's shown hand refined.
  CChartBench& Auction(const std::string& calls);
  // Appends a call with a given interpretation (for a call whose chart is not built yet).
  CChartBench& Given(TCall call, const CEngineCallInfo& interpretation);
  const CEngineCallInfo& Info(int index) const { return m_table.m_infos[index]; }
  int SeatOnTurn() const { return m_table.SeatOnTurn(); }

  // The chart with this id for the seat on turn holding the hand ("AKJ54.K3.Q82.976", spades
  // first): its applicability and, when it applies (or `evenIfNotApplying`), its walk.
  // Throws std::out_of_range with the registry's no-chart text for an unregistered id; a switch
  // to a chart not registered yet ends the walk (`pending`).
  sChartReport Run(const std::string& chartId, const std::string& hand, bool evenIfNotApplying = false);
  // The registry's choice of chart and its call, after the post-compute check.
  sChartReport Choose(const std::string& hand);
  bool Applies(const std::string& chartId, const std::string& hand);

  // The interpretation of a call by the seat on turn: through the registry (with the critic),
  // or by the chart with this id (its body alone, as a hand-over gives it).
  CEngineCallInfo Interpret(TCall call);
  CEngineCallInfo InterpretWith(const std::string& chartId, TCall call);

  // The facts of the hand as the engine counts them for the seat on turn.
  sHandFacts Facts(const std::string& hand);

  // The underlying records, for what the helpers above do not reach.
  bidding_test::CAuctionBench& Table() { return m_table; }

 private:
  void Interpreted(TCall call, const CEngineCallInfo& info);
  void Finish(sChartReport& r, const std::string& hand);

  bidding_test::CAuctionBench m_table;
  std::vector<int> m_codes;  // the table's special-code list, kept across the auction
};

// Runs `run` with trace and node recording on; fills trace and visited.
class CRunRecorder : public IChartNodeObserver {
 public:
  CRunRecorder();
  ~CRunRecorder() override;
  CRunRecorder(const CRunRecorder&) = delete;
  CRunRecorder& operator=(const CRunRecorder&) = delete;
  void mVisited(std::string_view chartId, std::string_view node, ChartNodeKind kind) override;
  std::string mTrace() const;
  std::vector<std::string> m_visited;

 private:
  IChartNodeObserver* m_previous;
  std::ostringstream* m_trace;
};

// While it lives, the judging of candidate calls is quick and reproducible: the engine clock
// stands still and every play-out makes nine tricks.
class CFixedJudging {
 public:
  CFixedJudging();
  ~CFixedJudging();
  CFixedJudging(const CFixedJudging&) = delete;
  CFixedJudging& operator=(const CFixedJudging&) = delete;
};
// The candidate calls of the latest judging, as the judge published them for the view (a
// contract that stands when the judging seat passes shows as "P", a doubled one as "X").
std::vector<std::string> LatestCandidates(CChartBench& bench, int* seat = nullptr);

// The record as one line: "code 24 desc 5 F GF A | alternative | alternative ... || denied ...",
// each alternative by its narrowed fields ("tp 18-37 hcp 16-37 S5-13 shows S").
std::string Described(const CEngineCallInfo& r);
std::string DescribedMeaning(const CMeaning& m);

// One deal bid out at a table of four computer players, dealer North: every call with the chart
// that made it ("-" where the table recorded none), the final contract ("3NT N", "-" when passed
// out), and the engine failures that the failure log did not expect.
struct sTableAuction {
  std::vector<std::string> calls, charts;
  std::string contract;
  bool ended = false;
  std::vector<std::string> unexpectedFailures;
  std::string mCalls() const;
  std::string mCharts() const;
};
// Hands are North, East, South, West ("AKJ54.K3.Q82.976"); both partnerships play `system` with
// the conventions given and judge at `biddingLevel`.
sTableAuction BidAtTable(const char* const hands[4], int system, const std::vector<std::pair<int, int>>& conventions,
                         int biddingLevel = 0);

// The trace that a walk with this decision path writes through one chart: its "flowchart" line,
// then the names of the nodes from RootNode along the path to the leaf.
std::string TraceOfPath(std::string_view chartId, const std::vector<ChartNodeShape>& shapes, const std::string& path);

// Every node (not a decision) of a chart's shapes that no report reached, as "Chart/Node".
std::vector<std::string> UnreachedLeaves(std::string_view chartId, const std::vector<ChartNodeShape>& shapes,
                                         const std::vector<sChartReport>& reports);

}  // namespace chart_bench
