// The registration of the competitive charts.

#include "flowcharts/competitive/CompetitiveCharts.h"

#include "bidding/ChartRegistration.h"
#include "flowcharts/competitive/BalanceContext.h"
#include "flowcharts/competitive/CappelleContext.h"
#include "flowcharts/competitive/DblRebidContext.h"
#include "flowcharts/competitive/DblRespContext.h"
#include "flowcharts/competitive/OvercallContext.h"
#include "flowcharts/competitive/ReopenContext.h"
#include "flowcharts/competitive/RespOverContext.h"
#include "flowcharts/competitive/SupportContext.h"
#include "flowcharts/competitive/UnusualContext.h"
#include "flowcharts/competitive/SoloContext.h"

// Ties each competitive chart's parts together and hands them to the bidding engine. A register
// function builds one static definition from the chart's name, its test of whether it applies, its
// reading of a call and its decision graph, then passes it to RegisterChart. The shapes functions
// expose the nodes of those same graphs without registering anything. RegisterCompetitiveCharts
// runs the whole group. The definitions are built only once, but a repeated call to a register
// function calls RegisterChart again.
const std::vector<ChartNodeShape>& OvercallChartShapes() { return OvercallGraph().mShapes(); }

void RegisterOvercallChart() {
  // The two template arguments differ in role: the applies and interpret functions work on the
  // plain context, while the graph's nodes take the compute context, which adds the hand facts.
  static const ChartDefinition<OvercallContext, OvercallCompute> chart{"Overcall", OvercallApplies, OvercallInterpret,
                                                                       OvercallGraph()};
  RegisterChart(chart);
}

const std::vector<ChartNodeShape>& DblRespChartShapes() { return DblRespGraph().mShapes(); }

void RegisterDblRespChart() {
  // Over a doubled weak two our answers are Lebensohl's, and so is their meaning.
  static constexpr const char* kHandsOver[] = {"Leben"};
  // The optional last field names the other charts this one hands over to; charts that leave it
  // out pass four fields. The name array is static too, so it lasts as long as the definition
  // built from it.
  static const ChartDefinition<DblRespContext, DblRespCompute> chart{"DblResp", DblRespApplies, DblRespInterpret,
                                                                     DblRespGraph(), kHandsOver};
  RegisterChart(chart);
}

const std::vector<ChartNodeShape>& DblRebidChartShapes() { return DblRebidGraph().mShapes(); }

void RegisterDblRebidChart() {
  // High auctions and those where partner has shown values are read constructively.
  static constexpr const char* kHandsOver[] = {"Constr1"};
  static const ChartDefinition<DblRebidContext, DblRebidCompute> chart{"DblRebid", DblRebidApplies, DblRebidInterpret,
                                                                       DblRebidGraph(), kHandsOver};
  RegisterChart(chart);
}

const std::vector<ChartNodeShape>& RespOverChartShapes() { return RespOverGraph().mShapes(); }

void RegisterRespOverChart() {
  // A two-level overcall is advanced constructively, and a three-level forcing new suit is
  // answered as any forcing call.
  static constexpr const char* kHandsOver[] = {"Constr1", "Forced"};
  // Two names here, because the overcall's level decides which kind of answer is needed; the
  // array's size follows from its entries.
  static const ChartDefinition<RespOverContext, RespOverCompute> chart{"RespOver", RespOverApplies, RespOverInterpret,
                                                                       RespOverGraph(), kHandsOver};
  RegisterChart(chart);
}

const std::vector<ChartNodeShape>& ReopenChartShapes() { return ReopenGraph().mShapes(); }

void RegisterReopenChart() {
  static const ChartDefinition<ReopenContext, ReopenCompute> chart{"Reopen", ReopenApplies, ReopenInterpret,
                                                                   ReopenGraph()};
  RegisterChart(chart);
}

const std::vector<ChartNodeShape>& BalanceChartShapes() { return BalanceGraph().mShapes(); }

void RegisterBalanceChart() {
  static const ChartDefinition<BalanceContext, BalanceCompute> chart{"Balance", BalanceApplies, BalanceInterpret,
                                                                     BalanceGraph()};
  RegisterChart(chart);
}

const std::vector<ChartNodeShape>& SupportChartShapes() { return SupportGraph().mShapes(); }

void RegisterSupportChart() {
  static const ChartDefinition<SupportContext, SupportCompute> chart{"Support", SupportApplies, SupportInterpret,
                                                                     SupportGraph()};
  RegisterChart(chart);
}

const std::vector<ChartNodeShape>& UnusualChartShapes() { return UnusualGraph().mShapes(); }

void RegisterUnusualChart() {
  static const ChartDefinition<UnusualContext, UnusualCompute> chart{"Unusual", UnusualApplies, UnusualInterpret,
                                                                     UnusualGraph()};
  RegisterChart(chart);
}

// Reading the shapes builds the graph if nothing has used it yet, so this works before
// registration.
const std::vector<ChartNodeShape>& CappelleChartShapes() { return CappelleGraph().mShapes(); }

void RegisterCappelleChart() {
  // CappelleGraph finishes building its own static graph before this definition is complete, so at
  // program exit the definition is destroyed first and the graph after it.
  static const ChartDefinition<CappelleContext, CappelleCompute> chart{"Cappelle", CappelleApplies, CappelleInterpret,
                                                                       CappelleGraph()};
  RegisterChart(chart);
}

const std::vector<ChartNodeShape>& SoloChartShapes() { return SoloGraph().mShapes(); }

void RegisterSoloChart() {
  static const ChartDefinition<SoloContext, SoloCompute> chart{"Solo", SoloApplies, SoloInterpret, SoloGraph()};
  RegisterChart(chart);
}

// A new chart of the group needs its register call here as well as its declaration in the header.
// Solo stands last, in keeping with its role of taking the calls that no other chart takes.
void RegisterCompetitiveCharts() {
  RegisterOvercallChart();
  RegisterDblRespChart();
  RegisterDblRebidChart();
  RegisterRespOverChart();
  RegisterReopenChart();
  RegisterBalanceChart();
  RegisterSupportChart();
  RegisterUnusualChart();
  RegisterCappelleChart();
  RegisterSoloChart();
}
