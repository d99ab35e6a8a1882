#pragma once
// What one computed call carries through every chart it visits, switches included, and the
// hand-overs by chart id that let one chart run or interpret through another without linking
// to it: the target is looked up in the registries when the hand-over happens.

#include <string>
#include <string_view>
#include <vector>

#include "bidding/EngineCallInfo.h"
#include "core/Types.h"

class CAuctionSituation;
class CBiddingSituation;

struct ChartRun {
  std::vector<int>* codes = nullptr;  // the special-code list; nodes may add to it
  bool recordPath = false;            // append "y"/"n" per decision to *path
  std::string* path = nullptr;
  int depth = 0;  // chart-to-chart switches taken so far in this call
};

// How many charts one call may pass through by switches before the walk gives up. Some charts
// switch to each other in a loop; a real auction leaves the loop long before this.
inline constexpr int kMaxChartSwitchDepth = 16;

// The text of the std::out_of_range thrown when a hand-over names a chart that is not registered
// (not built yet). The failure log counts it with the "no chart applies" failures as expected.
std::string NoChartText(std::string_view registry, std::string_view chartId);
// Whether an exception text says that no chart applies or that a hand-over's chart is missing.
bool IsNoChartText(std::string_view what);

// Runs the registered compute chart with this id from its root on the situation, continuing the
// run's trace, path and codes (no "flowchart " line, no applicability test). Throws
// std::out_of_range(NoChartText("CComputeChart::mRunChart()", id)) when it is not registered.
TCall RunChartById(std::string_view chartId, CBiddingSituation& situation, const ChartRun& run);

// The interpretation of the call by the registered chart with this id, as its interpretation
// body gives it: no applicability test and no critic (the chart that handed over is itself
// interpreted through the critic). Throws
// std::out_of_range(NoChartText("CInterpChart::mInterpretWithChart()", id)) when it is not
// registered.
CEngineCallInfo InterpretWithChartId(std::string_view chartId, const CAuctionSituation& situation, const TCall& call,
                                     std::vector<int>* codes);
