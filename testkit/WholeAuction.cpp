/*
 * Plays four given hands through one auction with BidAtTable and reduces the outcome to calls,
 * charts, contract and a failure count, which mOurCharts condenses to one line.
 */
#include "testkit/WholeAuction.h"

#include "testkit/ChartBench.h"

namespace chart_bench {

sWholeAuction PlayWholeAuction(int system, const std::vector<std::pair<int, int>>& conventions, const char* north,
                               const char* east, const char* south, const char* west) {
  const char* const hands[4] = {north, east, south, west};
  const sTableAuction t = BidAtTable(hands, system, conventions);
  sWholeAuction out;
  out.calls = t.calls;
  out.charts = t.charts;
  out.contract = t.contract;
  out.unexpectedFailures = static_cast<int>(t.unexpectedFailures.size());
  return out;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : " ") + p;
  return out;
}

std::string sWholeAuction::mOurCharts() const {
  std::vector<std::string> ours;
  // North deals, so even indices are North-South's calls. Calls 1H, P, P, P give the first chart
  // and then three dashes.
  for (std::size_t i = 0; i < charts.size(); ++i) ours.push_back(i % 2 == 0 && calls[i] != "P" ? charts[i] : "-");
  return Joined(ours);
}

}  // namespace chart_bench
