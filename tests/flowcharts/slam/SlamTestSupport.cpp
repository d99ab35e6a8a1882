/*
 * Builds the bench a slam case runs on and reduces an interpreted call to the short text a case
 * table compares. A setup goes in as agreements, then bidding levels, then the auction. The record
 * that comes back is boiled down to its code and marks and to what its first alternative changes
 * against a blank meaning.
 */
#include "tests/flowcharts/slam/SlamTestSupport.h"

#include "tests/flowcharts/bench/ChartRecords.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace slam_test {

std::unique_ptr<chart_bench::CChartBench> Bench(const Setup& setup) {
  auto b = std::make_unique<chart_bench::CChartBench>(NORTH);
  b->System(STANDARD_AMERICAN)
      .Convention(CUEBIDS_CONVENTION, IS_OFF)
      .Convention(GSF_CONVENTION, IS_OFF)
      .Convention(CAB_CONVENTION, IS_OFF)
      .Convention(VOLUNTARY_CONVENTION, IS_OFF);
  // The case's agreements follow the four defaults, so a case that turns cue bids on overrides the
  // IS_OFF set above.
  for (const auto& [slot, value] : setup.conv) b->Convention(slot, value);
  for (int p = 0; p < 2; ++p) b->Profile(p).m_levels.m_biddingLevel = setup.level;
  chart_bench::GivenAuction(*b, setup.auction);
  return b;
}

std::string Marks(const CEngineCallInfo& r) {
  std::string out = "code " + std::to_string(r.m_EngineCode);
  if (r.m_Description != 0) out += " desc " + std::to_string(r.m_Description);
  if (r.m_Forcing) out += " F";
  if (r.mAlternatives().empty()) return out + " | none";
  const CMeaning& m = r.mAlternatives().front();
  // The baseline is a default meaning, and of the ranges only minimums are compared: a meaning
  // narrowed in a maximum alone still prints "any".
  const CMeaning d;
  std::string fields;
  if (m.m_TP.min != d.m_TP.min) fields += " tp" + std::to_string(m.m_TP.min);
  if (m.m_HCP.min != d.m_HCP.min) fields += " hcp" + std::to_string(m.m_HCP.min);
  const char suits[] = "CDHS";
  for (int s = 0; s < 4; ++s)
    if (m.m_Length[s].min != d.m_Length[s].min)
      fields += std::string(" ") + suits[s] + std::to_string(m.m_Length[s].min) + (m.m_Shown[s] ? "shown" : "");
  for (int s = 0; s < 4; ++s)
    if (m.m_FRC[s] != TRI_UNKNOWN) fields += std::string(" frc") + suits[s] + (m.m_FRC[s] > 0 ? "+" : "-");
  for (int s = 0; s < 4; ++s)
    if (m.m_SRC[s] != TRI_UNKNOWN) fields += std::string(" src") + suits[s] + (m.m_SRC[s] > 0 ? "+" : "-");
  return out + " |" + (fields.empty() ? " any" : fields);
}

}  // namespace slam_test
