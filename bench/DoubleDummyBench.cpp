// Double-dummy benchmark: for every deal of a deal file it computes the 20 results (5 strains x
// 4 declarers, strains from notrump down and the table kept across the declarers of a strain,
// as the par contract does) and prints the time per deal, the median and the peak memory.
//
//   double_dummy_bench [deal-file]
//
// The file holds one deal a line, "N:hand hand hand hand" (hands clockwise, each
// spades.hearts.diamonds.clubs); anything after a '|' is compared with the computed tricks when
// it lists them as "| C n n n n | D ... | NT n n n n". The default is the shared table file.

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "core/DealText.h"
#include "play/VaskSearch.h"

int main(int argc, char** argv) {
  const std::string path =
      argc > 1 ? argv[1] : std::string(VIVAZE_SHARED_DATA_DIR) + "/dd-tables-100.txt";
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return 1;
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  CVaskSearch solver;
  std::vector<double> times;
  std::string line;
  int wrong = 0, compared = 0;
  long long nodes = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto bar = line.find('|');
    int hands[4][4] = {};
    if (!ParseDealText(line.substr(0, bar), hands)) continue;
    int want[5][4];
    const bool check = bar != std::string::npos && ParseTricksText(line.substr(bar), want);
    const int gone[4] = {0, 0, 0, 0};
    int got[5][4];
    const long long before = solver.mNodeCount();
    const long long t0 = bench_support::NowMicros();
    for (int strain = 4; strain >= 0; --strain) {
      solver.mClearTable();
      for (int decl = 0; decl < 4; ++decl) {
        const sSolverResult r = solver.mSolveHoldings(CVaskSearch::kNoTimeLimit, hands, gone,
                                                      (decl + 1) & 3, strain, 0, 0, nullptr,
                                                      nullptr, 0, 13);
        got[strain][decl] = 13 - r.m_tricks;
      }
    }
    const double secs = static_cast<double>(bench_support::NowMicros() - t0) / 1e6;
    times.push_back(secs);
    nodes += solver.mNodeCount() - before;
    bool ok = true;
    if (check) {
      ++compared;
      for (int s = 0; s < 5; ++s)
        for (int d = 0; d < 4; ++d) ok = ok && got[s][d] == want[s][d];
      if (!ok) ++wrong;
    }
    std::printf("deal %3zu  %.4f s  %s\n", times.size(), secs, check ? (ok ? "ok" : "WRONG") : "");
  }
  if (times.empty()) {
    std::fprintf(stderr, "no deals in %s\n", path.c_str());
    return 1;
  }
  std::vector<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  const size_t n = sorted.size();
  const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  double total = 0;
  for (double t : times) total += t;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("deals %zu  median %.4f s  mean %.4f s  max %.4f s  total %.2f s  nodes %lld\n", n,
              median, total / n, sorted.back(), total, nodes);
  std::printf("peak memory %ld KiB\n", usage.ru_maxrss);
  if (compared) std::printf("checked %d deals, %d wrong\n", compared, wrong);
  return wrong ? 2 : 0;
}
