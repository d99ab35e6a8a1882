/*
 * Finds a chart in the compute or interpretation registry by its id and hands the call over to it,
 * or throws std::out_of_range when the lookup gives null. The text of that exception is built and
 * recognised here from the same kNoChart piece, while the registry names are spelled out on both
 * sides and must stay equal.
 */
#include "bidding/ChartRun.h"

#include <stdexcept>

#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"

namespace {

constexpr std::string_view kNoChart = ": no chart ";

}  // namespace

std::string NoChartText(std::string_view registry, std::string_view chartId) {
  return std::string(registry) + std::string(kNoChart) + std::string(chartId);
}

bool IsNoChartText(std::string_view what) {
  // Whole texts, compared exactly; the first is what CComputeChart::mChooseAndCompute throws when
  // no chart applies.
  if (what == "CComputeChart::mChooseAndCompute()" || what == "CInterpChart::mChooseAndInterpret()") return true;
  for (std::string_view registry : {"CComputeChart::mRunChart()", "CInterpChart::mInterpretWithChart()"}) {
    const std::string prefix = std::string(registry) + std::string(kNoChart);
    // The size test is strict, so a text that ends right after the prefix, with no id, does not
    // count.
    if (what.size() > prefix.size() && what.substr(0, prefix.size()) == prefix) return true;
  }
  return false;
}

TCall RunChartById(std::string_view chartId, CBiddingSituation& situation, const ChartRun& run) {
  CComputeChart* chart = CComputeChart::mFind(chartId);
  if (!chart) throw std::out_of_range(NoChartText("CComputeChart::mRunChart()", chartId));
  return chart->mRunFromRoot(situation, run);
}

CEngineCallInfo InterpretWithChartId(std::string_view chartId, const CAuctionSituation& situation, const TCall& call,
                                     std::vector<int>* codes) {
  CInterpChart* chart = CInterpChart::mFind(chartId);
  if (!chart) throw std::out_of_range(NoChartText("CInterpChart::mInterpretWithChart()", chartId));
  return chart->mInterpret(situation, call, codes);
}
