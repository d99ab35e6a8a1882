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
  OpeningSetup(int system_ = 6, std::vector<std::pair<int, int>> conventions_ = {}, int seat_ = 0,
               Vul vul_ = Vul::None, int openingRisk_ = 0, int preemptRisk_ = 0, bool styleA_ = false)
      : system(system_), conventions(std::move(conventions_)), seat(seat_), vul(vul_),
        openingRisk(openingRisk_), preemptRisk(preemptRisk_), styleA(styleA_) {}

  int system;  // the BIDDING_SYSTEM value
  std::vector<std::pair<int, int>> conventions;
  int seat;
  Vul vul;
  int openingRisk;
  int preemptRisk;
  bool styleA;  // the interpretation-style flag of the profile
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

// The trace that a walk with this decision path writes: the "flowchart" line, then every node
// from RootNode along the path's answers to the leaf where it ends.
std::string TraceOfPath(const char* chartId, const std::vector<ChartNodeShape>& shapes, const std::string& path);

TCall Call(const std::string& text);
std::string CallText(TCall call);
