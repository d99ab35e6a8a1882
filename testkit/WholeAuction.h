#pragma once
// One whole auction at a table of four computer players at judging level 0, as the chart groups'
// auction tests play it: the deal dealt with North the dealer, the table stepped until the
// auction ends, and what it produced.

#include <string>
#include <utility>
#include <vector>

namespace chart_bench {

struct sWholeAuction {
  std::vector<std::string> calls;   // "1H", "P", ...
  std::vector<std::string> charts;  // the chart name the table kept for each call, "-" for none
  std::string contract;             // "4H N"; "-" when passed out
  int unexpectedFailures = 0;       // engine failures other than the expected "no chart" ones

  // The charts of North-South's bids and doubles joined by blanks, "-" for their passes and for
  // every call of East-West (who hold flat weak hands).
  std::string mOurCharts() const;
};

// Both partnerships play the system with the conventions (slot, value) on top.
sWholeAuction PlayWholeAuction(int system, const std::vector<std::pair<int, int>>& conventions, const char* north,
                               const char* east, const char* south, const char* west);

// The parts joined by single blanks.
std::string Joined(const std::vector<std::string>& parts);

}  // namespace chart_bench
