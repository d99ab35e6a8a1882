/*
 * Keeps registered chart objects alive until exit and checks that the registries and the links
 * between charts fit together. RegisterChart asks IsRegistered, builds the pair of objects and
 * gives it to Keep, which owns it from then on. The checks walk the registries and return their
 * findings as text. Only the kept list is guarded by the lock here, so run the checks once
 * registration has finished.
 */
#include "bidding/ChartRegistration.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "profile/PairProfile.h"

namespace {

// The registered charts' objects, destroyed at exit in reverse order of registration (each
// destructor unlinks its object from the registries).
class CKeptCharts {
 public:
  // Popping one by one forces the reverse order; the vector's own destructor promises none.
  ~CKeptCharts() {
    while (!m_kept.empty()) m_kept.pop_back();
  }
  std::mutex m_lock;
  // The key is the definition's address, not its id. The chart objects hold a reference to the
  // definition, so it must live as long as they do.
  std::vector<std::pair<const void*, std::unique_ptr<CChartObjects>>> m_kept;
};

// Built on first use, so registration works however early it is called.
CKeptCharts& Kept() {
  static CKeptCharts kept;
  return kept;
}

}  // namespace

namespace chart_registration_detail {

// The answer may be outdated once the lock is released, so Keep looks again; this test just avoids
// building a pair needlessly.
bool IsRegistered(const void* definition) {
  CKeptCharts& k = Kept();
  std::lock_guard g(k.m_lock);
  for (const auto& entry : k.m_kept)
    if (entry.first == definition) return true;
  return false;
}

void Keep(const void* definition, std::unique_ptr<CChartObjects> objects) {
  CKeptCharts& k = Kept();
  std::lock_guard g(k.m_lock);
  // On the early return the caller's pair is still owned by the parameter and is destroyed with
  // it, which unlinks the duplicate from the registries.
  for (const auto& entry : k.m_kept)
    if (entry.first == definition) return;  // a racing registration already kept it
  k.m_kept.emplace_back(definition, std::move(objects));
}

}  // namespace chart_registration_detail

bool ChartTraceOn(const CAuctionSituation& situation) {
  return situation.mGetPairProfile(situation.mGetMe() & 1).m_trace;
}

void WriteChartTraceHeader(const CAuctionSituation& situation, const std::string& chartId) {
  if (ChartTraceOn(situation)) ChartTraceStream() << "flowchart " << chartId << std::endl;
}

std::vector<std::string> CheckRegisteredCharts(const std::vector<std::string>& expectedIds) {
  std::vector<std::string> faults;
  for (const std::string& id : expectedIds) {
    int found = 0;
    const CComputeChart* chart = nullptr;
    // Walks the whole list instead of stopping at the first match, so that double registration is
    // counted.
    for (const CComputeChart* c = CComputeChart::mFirstByPriority(); c; c = c->mNextByPriority()) {
      if (c->mGetName() == id) {
        ++found;
        chart = c;
      }
    }
    if (found == 0) {
      faults.push_back("chart " + id + " is not registered");
      continue;
    }
    if (found > 1) faults.push_back("chart " + id + " is registered " + std::to_string(found) + " times");
    try {
      // An id missing from the table throws; catching it here lets the remaining ids still be
      // checked.
      const sChartKeys& keys = ChartKeysOf(id);
      if (chart->mGetPriority() != keys.priority || chart->mGetDisplayKey() != keys.displayKey ||
          chart->mGetTitle() != keys.title)
        faults.push_back("chart " + id + " is registered with other keys than the table of charts");
    } catch (const std::out_of_range&) {
      faults.push_back("chart " + id + " is not in the table of charts");
    }
  }
  // Compares totals over the whole registries, including charts outside expectedIds.
  int computeCount = 0;
  for (const CComputeChart* c = CComputeChart::mFirstByPriority(); c; c = c->mNextByPriority()) ++computeCount;
  int interpCount = 0;
  for (const CInterpChart* c = CInterpChart::mFirst(); c; c = c->mNext()) ++interpCount;
  if (computeCount != interpCount)
    faults.push_back("the registries differ: " + std::to_string(computeCount) + " compute charts, " +
                     std::to_string(interpCount) + " interpretation charts");
  return faults;
}

namespace {

bool InChartTable(const std::string& id) {
  for (const sChartKeys& k : AllChartKeys())
    if (id == k.id) return true;
  return false;
}

// Depth-first search over the switches between registered charts; every back edge closes a loop.
void FindSwitchLoops(const std::map<std::string, std::vector<std::string>>& edges, const std::string& at,
                     std::vector<std::string>& stack, std::set<std::string>& done, std::set<std::string>& loops) {
  // The stack is the path from the starting chart to this one; a target already on it closes a
  // loop, even a chart switching to itself ("A -> A").
  stack.push_back(at);
  const auto it = edges.find(at);
  if (it != edges.end()) {
    for (const std::string& next : it->second) {
      const auto on = std::find(stack.begin(), stack.end(), next);
      if (on != stack.end()) {
        // Rotate the loop to start at its smallest id, so each loop is named one way.
        std::vector<std::string> loop(on, stack.end());
        // With stack {B, C, A} and a switch from A to B, the loop {B, C, A} becomes {A, B, C} and
        // is reported as "A -> B -> C -> A".
        std::rotate(loop.begin(), std::min_element(loop.begin(), loop.end()), loop.end());
        std::string text;
        for (const std::string& id : loop) text += id + " -> ";
        loops.insert(text + loop.front());
      } else if (!done.count(next)) {
        // Finished charts are skipped, or a chart reached by several routes would be searched
        // again for each.
        FindSwitchLoops(edges, next, stack, done, loops);
      }
    }
  }
  stack.pop_back();
  done.insert(at);
}

}  // namespace

sChartGraphReport CheckChartGraphs() {
  sChartGraphReport report;
  std::set<std::string> pending;
  std::map<std::string, std::vector<std::string>> edges;
  for (const CComputeChart* c = CComputeChart::mFirstByPriority(); c; c = c->mNextByPriority()) {
    std::vector<std::string> f = c->mCheckGraph();
    report.m_faults.insert(report.m_faults.end(), f.begin(), f.end());
    // Returns true only for a registered target. The switch loop needs this to add an edge;
    // hand-overs ignore it, so they never count towards loops.
    auto target = [&](const std::string& id, const char* arrow, const char* what) {
      if (id.empty()) return false;  // the chart's own graph check names it
      if (!InChartTable(id)) {
        report.m_faults.push_back(c->mGetName() + ": " + what + " " + id + ", which is not in the table of charts");
        return false;
      }
      if (!CComputeChart::mFind(id)) {
        // The set drops repeats, as when several nodes of a chart switch to the same pending
        // target, and yields sorted text.
        pending.insert(c->mGetName() + arrow + id);
        return false;
      }
      return true;
    };
    for (const std::string& id : c->mSwitchTargets())
      if (target(id, " -> ", "switch to")) edges[c->mGetName()].push_back(id);
    for (const std::string& id : c->mHandOverTargets()) target(id, " => ", "hand-over to");
  }
  report.m_pending.assign(pending.begin(), pending.end());
  std::set<std::string> done, loops;
  for (const auto& [from, to] : edges) {
    std::vector<std::string> stack;
    // Each start gets a fresh stack but shares done, so charts covered from an earlier start are
    // not searched twice.
    if (!done.count(from)) FindSwitchLoops(edges, from, stack, done, loops);
  }
  report.m_cycles.assign(loops.begin(), loops.end());
  return report;
}

std::vector<std::string> CheckAllChartGraphs() { return CheckChartGraphs().m_faults; }
