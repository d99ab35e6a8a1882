#pragma once
// Base class of the flowchart objects that choose a call, and their two registries: the
// priority list (tried in order by mChooseAndCompute) and the display list (the order of the
// flowchart viewer). A chart object links itself into both lists when it is constructed and
// unlinks itself when it is destroyed. Chart objects are built by the explicit registration
// functions of the chart groups (see ChartRegistration.h), never by static initialisers of a
// static library, so the lists do not depend on link or initialisation order.

#include <string>
#include <string_view>
#include <vector>

#include "bidding/ChartRun.h"
#include "core/Types.h"

class CBiddingSituation;
struct ChartNodeShape;

class CComputeChart {
 public:
  CComputeChart(const int& priority, const int& displayKey, const std::string& id, const std::string& title);
  virtual ~CComputeChart();

  // Chart objects stand for their place in the lists; a copy would be a second entry.
  CComputeChart(const CComputeChart&) = delete;
  CComputeChart& operator=(const CComputeChart&) = delete;

  // Does this chart handle the situation? Builds the chart's context, no other effect.
  virtual bool mApplies(CBiddingSituation& situation, std::vector<int>* codes) = 0;
  // Walks the chart's tree and returns the call.
  virtual TCall mCompute(CBiddingSituation& situation, std::vector<int>* codes, bool* recordPath,
                         std::string& path) = 0;
  // Walks the chart's tree from its root for another chart's switch: continues the run's trace,
  // path and codes, with no applicability test and no "flowchart " line. A chart that is not
  // built on ChartWalker computes its call as mCompute does.
  virtual TCall mRunFromRoot(CBiddingSituation& situation, const ChartRun& run);
  // Faults of the chart's node graph (empty when sound); charts built on ChartWalker report
  // their graph's check.
  virtual std::vector<std::string> mCheckGraph() const { return {}; }
  // The charts this chart switches to by id, and those its interpretation hands over to.
  virtual std::vector<std::string> mSwitchTargets() const { return {}; }
  virtual std::vector<std::string> mHandOverTargets() const { return {}; }
  // The nodes of the chart's table (ChartWalker.h), for the flowchart viewer's chart files; null
  // for a chart that is not built on ChartWalker.
  virtual const std::vector<ChartNodeShape>* mNodeShapes() const { return nullptr; }

  // The first chart in priority order that applies computes the call, which then passes the
  // post-compute check. Throws std::out_of_range("CComputeChart::mChooseAndCompute()") when no
  // chart applies (chartId and path are then left as they were).
  static TCall mChooseAndCompute(CBiddingSituation& situation, std::vector<int>* codes, bool* recordPath,
                                 std::string& chartId, std::string& path);
  // The rules that hold across all charts, applied to every computed call.
  static TCall mCheckComputedCall(CBiddingSituation& situation, TCall call, std::vector<int>* codes);

  int mGetPriority() const { return m_priority; }
  int mGetDisplayKey() const { return m_displayKey; }
  const std::string& mGetName() const { return m_name; }
  const std::string& mGetTitle() const { return m_title; }

  static CComputeChart* mFirstByPriority() { return s_firstByPriority; }
  static CComputeChart* mFirstByDisplayKey() { return s_firstByDisplayKey; }
  CComputeChart* mNextByPriority() const { return m_nextByPriority; }
  CComputeChart* mNextByDisplayKey() const { return m_nextByDisplayKey; }
  // The registered chart with this id, or null.
  static CComputeChart* mFind(std::string_view id);

 private:
  int m_priority;
  int m_displayKey;
  std::string m_name;
  std::string m_title;
  CComputeChart* m_nextByPriority = nullptr;
  CComputeChart* m_nextByDisplayKey = nullptr;

  // Constant-initialised (null before any dynamic initialisation runs).
  static inline CComputeChart* s_firstByPriority = nullptr;
  static inline CComputeChart* s_firstByDisplayKey = nullptr;
};
