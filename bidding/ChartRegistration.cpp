#include "bidding/ChartRegistration.h"

#include <mutex>
#include <utility>

#include "profile/PairProfile.h"

namespace {

// The registered charts' objects, destroyed at exit in reverse order of registration (each
// destructor unlinks its object from the registries).
class CKeptCharts {
 public:
  ~CKeptCharts() {
    while (!m_kept.empty()) m_kept.pop_back();
  }
  std::mutex m_lock;
  std::vector<std::pair<const void*, std::unique_ptr<CChartObjects>>> m_kept;
};

CKeptCharts& Kept() {
  static CKeptCharts kept;
  return kept;
}

}  // namespace

namespace chart_registration_detail {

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
      const sChartKeys& keys = ChartKeysOf(id);
      if (chart->mGetPriority() != keys.priority || chart->mGetDisplayKey() != keys.displayKey ||
          chart->mGetTitle() != keys.title)
        faults.push_back("chart " + id + " is registered with other keys than the table of charts");
    } catch (const std::out_of_range&) {
      faults.push_back("chart " + id + " is not in the table of charts");
    }
  }
  int computeCount = 0;
  for (const CComputeChart* c = CComputeChart::mFirstByPriority(); c; c = c->mNextByPriority()) ++computeCount;
  int interpCount = 0;
  for (const CInterpChart* c = CInterpChart::mFirst(); c; c = c->mNext()) ++interpCount;
  if (computeCount != interpCount)
    faults.push_back("the registries differ: " + std::to_string(computeCount) + " compute charts, " +
                     std::to_string(interpCount) + " interpretation charts");
  return faults;
}

std::vector<std::string> CheckAllChartGraphs() {
  std::vector<std::string> faults;
  for (const CComputeChart* c = CComputeChart::mFirstByPriority(); c; c = c->mNextByPriority()) {
    std::vector<std::string> f = c->mCheckGraph();
    faults.insert(faults.end(), f.begin(), f.end());
  }
  return faults;
}
