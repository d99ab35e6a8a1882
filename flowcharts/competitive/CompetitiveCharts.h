#pragma once
// The competitive chart group: the call right after an opening bid (Overcall), the answer to
// partner's take-out double (DblResp), the doubler's next call (DblRebid), the answer to
// partner's simple overcall (RespOver) and to partner's reopening double (Reopen), and the
// balancing call after an opening and two passes (Balance); the answer to partner's support
// double (Support), the calls after a two-suited overcall (Unusual) and after a Cappelletti bid
// over their 1NT (Cappelle); and every call of a player whose partner has passed throughout that
// no other chart takes (Solo).

#include <vector>

#include "bidding/ChartWalker.h"

// Registers every chart of the group (called by InstallBiddingEngine).
void RegisterCompetitiveCharts();
void RegisterOvercallChart();
void RegisterDblRespChart();
void RegisterDblRebidChart();
void RegisterRespOverChart();
void RegisterReopenChart();
void RegisterBalanceChart();
void RegisterSupportChart();
void RegisterUnusualChart();
void RegisterCappelleChart();
void RegisterSoloChart();

// The node shapes of the group's trees (for the tests that list unreached nodes).
const std::vector<ChartNodeShape>& OvercallChartShapes();
const std::vector<ChartNodeShape>& DblRespChartShapes();
const std::vector<ChartNodeShape>& DblRebidChartShapes();
const std::vector<ChartNodeShape>& RespOverChartShapes();
const std::vector<ChartNodeShape>& ReopenChartShapes();
const std::vector<ChartNodeShape>& BalanceChartShapes();
const std::vector<ChartNodeShape>& SupportChartShapes();
const std::vector<ChartNodeShape>& UnusualChartShapes();
const std::vector<ChartNodeShape>& CappelleChartShapes();
const std::vector<ChartNodeShape>& SoloChartShapes();
