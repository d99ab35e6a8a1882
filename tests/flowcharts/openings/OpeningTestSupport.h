#pragma once
// What the opening-chart tests share: a bench for one opening decision (seat, vulnerability,
// agreements, riskiness), the chart run with its decision path and trace, and a recorder of the
// nodes that the walks visit.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"
#include "core/Types.h"

// Vulnerability from the opener's side.
enum class Vul { None, We, They, Both };

// One opening decision: the agreements given as (slot, value) pairs over the defaults of the
// system, and the seat as the number of passes before the call.
struct OpeningSetup {
  int system = 6;  // STANDARD_AMERICAN
  std::vector<std::pair<int, int>> conventions;
  int seat = 0;
  Vul vul = Vul::None;
  int openingRisk = 0;
  int preemptRisk = 0;
  bool styleA = false;
};

struct ChartResult {
  TCall call = PASS;
  std::string path;
  std::string trace;  // the trace lines, "\n"-separated
};

// Runs the chart with this id (which must apply) for the hand ("AKJ54.K3.Q82.976", spades first).
ChartResult RunOpeningChart(const char* chartId, const OpeningSetup& setup, const std::string& hand);
// Whether the chart applies to the setup (nobody has bid when seat passes came first).
bool OpeningChartApplies(const char* chartId, const OpeningSetup& setup, const std::vector<std::string>& calls);
// The interpretation of the call by the chart with this id (straight from the chart, before the
// critic), made at the setup's seat.
CEngineCallInfo InterpretOpeningCall(const char* chartId, const OpeningSetup& setup, TCall call);

// Records every node that a walk visits, per chart.
class CVisitedNodes : public IChartNodeObserver {
 public:
  void mVisited(std::string_view chartId, std::string_view node, ChartNodeKind kind) override;
  bool mSeen(const std::string& chartId, const std::string& node) const;

 private:
  std::set<std::pair<std::string, std::string>> m_seen;
};

TCall Call(const std::string& text);
std::string CallText(TCall call);
