#include "flowcharts/install/InstallBiddingEngine.h"

#include <stdexcept>

#include "bidding/BiddingEngine.h"
#include "bidding/ChartRegistration.h"
#include "flowcharts/competitive/CompetitiveCharts.h"
#include "flowcharts/constructive/ConstructiveCharts.h"
#include "flowcharts/conventions/ConventionCharts.h"
#include "flowcharts/openings/OpeningCharts.h"
#include "flowcharts/precision/PrecisionCharts.h"
#include "flowcharts/rebids/OpenRbdCharts.h"
#include "flowcharts/responses/ResponseCharts.h"
#include "flowcharts/slam/SlamCharts.h"

const std::vector<std::string>& InstalledChartIds() {
  // One id a line, so that groups adding charts at once do not touch the same line.
  // clang-format off
  static const std::vector<std::string> ids = {
      "Opening",
      "AOpening",
      "LOpening",
      "FOpening",
      "POpen",
      "RespSuit",
      "RespNT",
      "OpenRbd",
      "Reverse",
      "Jacoby",
      "Forc1NT",
      "Forced",
      "Inverted",
      "Constr1",
      "Constr2",
      "Overcall",
      "DblResp",
      "DblRebid",
      "RespOver",
      "Leben",
      "Reopen",
      "Balance",
      "Solo",
      "Convresp",
      "Convres2",
      "Support",
      "Unusual",
      "Cappelle",
      "Stayman",
      "Slam",
      // Precision after the opening
      "P1DRebid",
      "P2D",
      "P2C",
      "PDefense",
      "PResp",
      "PPos",
      "PTrAsk",
      "PRes1C1D",
      "P1C1D",
      "P1C1NT",
      "P1C2NT",
      "PJumps",
      "PInter",
      "PCuebid",
      "PGF",
  };
  // clang-format on
  return ids;
}

void InstallBiddingEngine() {
  // Each group registers its charts explicitly: nothing depends on which object files the
  // linker keeps or in which order static initialisers run.
  RegisterOpeningCharts();
  RegisterResponseCharts();
  RegisterRebidCharts();
  RegisterConstructiveCharts();
  RegisterCompetitiveCharts();
  RegisterConventionCharts();
  RegisterSlamCharts();
  RegisterPrecisionCharts();
  InstallBiddingEngineCore();
  const std::vector<std::string> faults = CheckRegisteredCharts(InstalledChartIds());
  if (!faults.empty()) {
    std::string text = "InstallBiddingEngine():";
    for (const std::string& f : faults) text += "\n" + f;
    throw std::runtime_error(text);
  }
}
