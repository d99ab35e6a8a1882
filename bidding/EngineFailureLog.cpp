/*
 * Keeps one process-wide list of failures behind a mutex and classifies each entry as it is added,
 * so that the count can leave out the no-chart ones.
 */
#include "bidding/EngineFailureLog.h"

#include <mutex>

#include "bidding/ChartRun.h"

namespace {

std::mutex g_lock;
std::vector<sEngineFailure> g_failures;

}  // namespace

void RecordEngineFailure(const std::string& where, const std::string& what) {
  const bool noChart = IsNoChartText(what);
  std::lock_guard g(g_lock);
  // Bounded: a long session must not grow without end.
  if (g_failures.size() >= 1000) g_failures.erase(g_failures.begin());
  g_failures.push_back({where, what, noChart});
}

// Returns a copy made under the lock, so a caller can iterate while other threads record.
std::vector<sEngineFailure> EngineFailures() {
  std::lock_guard g(g_lock);
  return g_failures;
}

int UnexpectedEngineFailureCount() {
  std::lock_guard g(g_lock);
  int n = 0;
  for (const sEngineFailure& f : g_failures)
    if (!f.m_NoChart) ++n;
  return n;
}

void ClearEngineFailures() {
  std::lock_guard g(g_lock);
  g_failures.clear();
}
