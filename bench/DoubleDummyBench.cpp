// Double-dummy benchmark over a deal file, in three modes:
//
//   double_dummy_bench [table] [deal-file]
//     For every deal the 20 results (5 strains x 4 declarers, strains from notrump down and the
//     table kept across the declarers of a strain, as the par contract does): the time per deal
//     (wall and processor), median, mean, max, total, node count, the yes/no searches the solves
//     took (two a solve is the least that proves an exact count) and peak memory.
//   double_dummy_bench cards [deal-file]
//     The card-play case: the tricks of every legal card of the seat on lead (SolveEveryCard, as
//     the supervisor's double-dummy analysis finds them), on a fresh table, at the start of each
//     deal and after 1, 4 and 8 tricks of double-dummy play. Deal i is played in strain i % 5 with declarer (i / 5)
//     % 4. The time per position (wall and processor), also per stage: median, mean, max, total, nodes;
//     and a checksum of every card's count.
//   double_dummy_bench compact-cards [deal-file]
//     The card-play case on a solver with the compact table of the card play's analysers.
//   double_dummy_bench threads N,N,... [deal-file]
//     The 20 results of each deal on N threads, one solver object per thread and each strain on
//     one of them, for every N listed: the wall time per deal and the speed-up over the first N;
//     then all strains of all deals through one pool of N threads (throughput).
//
// The file holds one deal a line (core/DealText.h); a deal followed by its tricks is checked
// against them. The default is the shared table file. The exit code is 2 when a result is wrong.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchSupport.h"
#include "core/DealText.h"
#include "play/VaskSearch.h"
#include "table/EveryCardTricks.h"

namespace {

struct sDealLine {
  int hands[4][4] = {};
  bool check = false;
  int want[5][4] = {};
};

std::vector<sDealLine> ReadDeals(const std::string& path) {
  std::vector<sDealLine> deals;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto bar = line.find('|');
    sDealLine d;
    if (!ParseDealText(line.substr(0, bar), d.hands)) continue;
    d.check = bar != std::string::npos && ParseTricksText(line.substr(bar), d.want);
    deals.push_back(d);
  }
  return deals;
}

// Seconds of processor time of the calling thread: on a shared machine it moves less with the
// neighbours' load than the wall clock does.
double ThreadCpuSeconds() { return 1e-6 * static_cast<double>(bench_support::ThreadCpuMicros()); }

double Seconds(long long micros) { return 1e-6 * static_cast<double>(micros); }

struct sSummary {
  double median = 0, mean = 0, max = 0, total = 0;
};

sSummary Summarise(std::vector<double> v) {
  sSummary s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  for (double t : v) s.total += t;
  s.mean = s.total / static_cast<double>(n);
  s.max = v.back();
  return s;
}

void PrintSummary(const char* what, size_t n, const sSummary& s) {
  std::printf("%s: %zu  median %.4f s  mean %.4f s  max %.4f s  total %.2f s\n", what, n, s.median, s.mean, s.max,
              s.total);
}

sSolverPosition DealPosition(const int hands[4][4], int player, int strain) {
  sSolverPosition p;
  for (int seat = 0; seat < 4; ++seat)
    for (int s = 0; s < 4; ++s) p.m_hands[seat][s] = hands[seat][s];
  p.m_playerToPlay = player;
  p.m_trump = strain;
  return p;
}

// The four results of one strain on one solver, its table cleared first: got[declarer].
void SolveStrain(CVaskSearch& solver, const int hands[4][4], int strain, int got[4]) {
  solver.mClearTable();
  sSolverPosition p = DealPosition(hands, 0, strain);
  for (int decl = 0; decl < 4; ++decl) {
    p.m_playerToPlay = (decl + 1) & 3;
    got[decl] = 13 - solver.mSolve(CVaskSearch::kNoTimeLimit, p, nullptr, 0, 13).m_tricks;
  }
}

bool Matches(const sDealLine& d, const int got[5][4]) {
  if (!d.check) return true;
  for (int s = 0; s < 5; ++s)
    for (int decl = 0; decl < 4; ++decl)
      if (got[s][decl] != d.want[s][decl]) return false;
  return true;
}

int RunTables(const std::vector<sDealLine>& deals) {
  CVaskSearch solver;
  std::vector<double> wall, cpu;
  int wrong = 0;
  for (size_t i = 0; i < deals.size(); ++i) {
    int got[5][4];
    const long long before = solver.mNodeCount();
    const long long t0 = bench_support::NowMicros();
    const double c0 = ThreadCpuSeconds();
    for (int strain = 4; strain >= 0; --strain) SolveStrain(solver, deals[i].hands, strain, got[strain]);
    cpu.push_back(ThreadCpuSeconds() - c0);
    wall.push_back(Seconds(bench_support::NowMicros() - t0));
    const bool ok = Matches(deals[i], got);
    if (!ok) ++wrong;
    std::printf("deal %3zu  %.4f s  cpu %.4f s  nodes %lld  %s\n", i + 1, wall.back(), cpu.back(),
                solver.mNodeCount() - before, deals[i].check ? (ok ? "ok" : "WRONG") : "");
  }
  PrintSummary("deals (wall)", wall.size(), Summarise(wall));
  PrintSummary("deals (cpu) ", cpu.size(), Summarise(cpu));
  std::printf("nodes %lld\nsearches %lld in %lld solves\npeak memory%s\nwrong %d\n", solver.mNodeCount(),
              solver.mSearchCount(), solver.mSolveCount(), bench_support::PeakMemory().c_str(), wrong);
  return wrong ? 2 : 0;
}

// The position after the seat to play plays c (suit, rank bit).
sSolverPosition Play(const sSolverPosition& p, int suit, int rank) {
  sSolverPosition q = p;
  q.m_hands[p.m_playerToPlay][suit] &= ~rank;
  if (p.m_cardsInTrick < 3) {
    q.m_trick[p.m_cardsInTrick] = sCard{suit, rank};
    q.m_cardsInTrick = p.m_cardsInTrick + 1;
    q.m_playerToPlay = (p.m_playerToPlay + 1) & 3;
    return q;
  }
  sCard t[4] = {p.m_trick[0], p.m_trick[1], p.m_trick[2], sCard{suit, rank}};
  int w = 0;
  for (int k = 1; k < 4; ++k) {
    if (t[k].m_suit == t[w].m_suit) {
      if (t[k].m_mask > t[w].m_mask) w = k;
    } else if (t[k].m_suit == p.m_trump) {
      w = k;
    }
  }
  for (const sCard& c : t) q.m_gone[c.m_suit] |= c.m_mask;
  q.m_cardsInTrick = 0;
  q.m_tricksPlayed = p.m_tricksPlayed + 1;
  q.m_playerToPlay = (p.m_playerToPlay + 1 + w) & 3;
  return q;
}

int RunCards(const std::vector<sDealLine>& deals, bool compact) {
  const int stages[] = {0, 1, 4, 8};
  CVaskSearch solver(compact ? CVaskSearch::kCompactRecordCapacity : CVaskSearch::kDefaultRecordCapacity,
                     compact ? CVaskSearch::kCompactSlots : CVaskSearch::kSlots);
  CVaskSearch line;
  std::vector<double> wall, cpu, perStage[4], cpuPerStage[4];
  int wrong = 0;
  long long nodes = 0, stageNodes[4] = {0, 0, 0, 0};
  unsigned long long checksum = 0xCBF29CE484222325ull;  // of every card's count, in order
  for (size_t i = 0; i < deals.size(); ++i) {
    const int strain = static_cast<int>(i % 5), declarer = static_cast<int>((i / 5) % 4);
    sSolverPosition p = DealPosition(deals[i].hands, (declarer + 1) & 3, strain);
    line.mClearTable();
    int played = 0;
    for (int st = 0; st < 4; ++st) {
      // Double-dummy play up to the stage, on a solver of its own.
      while (played < 4 * stages[st]) {
        const sSolverResult r = line.mSolve(CVaskSearch::kNoTimeLimit, p, nullptr, 0, 13);
        p = Play(p, r.m_suit, r.m_rank);
        ++played;
      }
      solver.mClearTable();
      const long long before = solver.mNodeCount();
      const long long t0 = bench_support::NowMicros();
      const double c0 = ThreadCpuSeconds();
      sCardTricks each[13];
      const int count = SolveEveryCard(
          p,
          [&solver](const sSolverPosition& q, int lower, int upper) {
            return solver.mSolve(CVaskSearch::kNoTimeLimit, q, nullptr, lower, upper);
          },
          each);
      int best = -1;
      for (int c = 0; c < count; ++c) {
        best = std::max(best, each[c].m_tricks);
        checksum = (checksum ^ static_cast<unsigned long long>(each[c].m_suit << 18 | each[c].m_rank << 4 |
                                                               each[c].m_tricks)) *
                   0x100000001B3ull;
      }
      cpu.push_back(ThreadCpuSeconds() - c0);
      wall.push_back(Seconds(bench_support::NowMicros() - t0));
      perStage[st].push_back(wall.back());
      cpuPerStage[st].push_back(cpu.back());
      nodes += solver.mNodeCount() - before;
      stageNodes[st] += solver.mNodeCount() - before;
      // The best card's count is the position's count.
      const int want = line.mSolve(CVaskSearch::kNoTimeLimit, p, nullptr, 0, 13).m_tricks;
      if (best != want) ++wrong;
    }
  }
  PrintSummary("positions (wall)", wall.size(), Summarise(wall));
  PrintSummary("positions (cpu) ", cpu.size(), Summarise(cpu));
  for (int st = 0; st < 4; ++st) {
    const std::string what = "after " + std::to_string(stages[st]) + " tricks";
    PrintSummary(what.c_str(), perStage[st].size(), Summarise(perStage[st]));
    PrintSummary("  (cpu)", cpuPerStage[st].size(), Summarise(cpuPerStage[st]));
    std::printf("  nodes %lld\n", stageNodes[st]);
  }
  std::printf("nodes %lld\nsearches %lld in %lld solves\npeak memory%s\nwrong %d\n", nodes, solver.mSearchCount(),
              solver.mSolveCount(), bench_support::PeakMemory().c_str(), wrong);
  // Two builds whose solvers count every card alike show the same line.
  std::printf("every card's count %016llx\n", checksum);
  return wrong ? 2 : 0;
}

int RunThreads(const std::vector<sDealLine>& deals, const std::vector<int>& counts) {
  int wrong = 0;
  double firstMedian = 0, firstTotal = 0, firstPool = 0;
  for (size_t c = 0; c < counts.size(); ++c) {
    const int n = counts[c];
    std::vector<std::unique_ptr<CVaskSearch>> solvers;
    for (int t = 0; t < n; ++t) solvers.push_back(std::make_unique<CVaskSearch>());
    // One deal at a time, its strains shared out.
    std::vector<double> wall;
    for (const sDealLine& d : deals) {
      int got[5][4];
      std::atomic<int> next{0};
      auto work = [&](int t) {
        for (int k; (k = next.fetch_add(1)) < 5;) SolveStrain(*solvers[t], d.hands, 4 - k, got[4 - k]);
      };
      const long long t0 = bench_support::NowMicros();
      std::vector<std::thread> pool;
      for (int t = 1; t < n; ++t) pool.emplace_back(work, t);
      work(0);
      for (std::thread& th : pool) th.join();
      wall.push_back(Seconds(bench_support::NowMicros() - t0));
      if (!Matches(d, got)) ++wrong;
    }
    const sSummary s = Summarise(wall);
    // All strains of all deals through one pool.
    std::vector<std::array<std::array<int, 4>, 5>> all(deals.size());
    std::atomic<size_t> next{0};
    auto work = [&](int t) {
      for (size_t k; (k = next.fetch_add(1)) < 5 * deals.size();) {
        const size_t d = k / 5;
        const int strain = 4 - static_cast<int>(k % 5);
        SolveStrain(*solvers[t], deals[d].hands, strain, all[d][strain].data());
      }
    };
    const long long t0 = bench_support::NowMicros();
    std::vector<std::thread> pool;
    for (int t = 1; t < n; ++t) pool.emplace_back(work, t);
    work(0);
    for (std::thread& th : pool) th.join();
    const double poolSecs = Seconds(bench_support::NowMicros() - t0);
    for (size_t d = 0; d < deals.size(); ++d) {
      int got[5][4];
      for (int s = 0; s < 5; ++s)
        for (int k = 0; k < 4; ++k) got[s][k] = all[d][s][k];
      if (!Matches(deals[d], got)) ++wrong;
    }
    if (c == 0) {
      firstMedian = s.median;
      firstTotal = s.total;
      firstPool = poolSecs;
    }
    std::printf(
        "threads %d: per deal median %.4f s  total %.2f s  (speed-up %.2f, %.2f);  pool %.2f s "
        "(speed-up %.2f)\n",
        n, s.median, s.total, firstMedian / s.median, firstTotal / s.total, poolSecs, firstPool / poolSecs);
  }
  std::printf("peak memory%s\nwrong %d\n", bench_support::PeakMemory().c_str(), wrong);
  return wrong ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  int arg = 1;
  std::string mode = "table";
  std::vector<int> counts;
  if (arg < argc && (std::string(argv[arg]) == "table" || std::string(argv[arg]) == "cards" ||
                     std::string(argv[arg]) == "compact-cards")) {
    mode = argv[arg++];
  } else if (arg < argc && std::string(argv[arg]) == "threads") {
    mode = argv[arg++];
    std::istringstream list(arg < argc ? argv[arg++] : "1,2,8");
    for (std::string item; std::getline(list, item, ',');) {
      const int n = std::atoi(item.c_str());
      if (n < 1 || n > 64) {
        std::fprintf(stderr, "thread counts are 1..64: %s\n", item.c_str());
        return 1;
      }
      counts.push_back(n);
    }
  }
  const std::string path = arg < argc ? argv[arg] : std::string(VIVAZE_SHARED_DATA_DIR) + "/dd-tables-100.txt";
  const std::vector<sDealLine> deals = ReadDeals(path);
  if (deals.empty()) {
    std::fprintf(stderr, "no deals in %s\n", path.c_str());
    return 1;
  }
  if (mode == "cards" || mode == "compact-cards") return RunCards(deals, mode == "compact-cards");
  if (mode == "threads") return RunThreads(deals, counts);
  return RunTables(deals);
}
