#pragma once
// Base class of the flowchart objects that interpret calls, and their registry, tried in
// priority order by mChooseAndInterpret. Objects link themselves in when constructed and out
// when destroyed (see ComputeChart.h for how they are built).

#include <string>
#include <string_view>
#include <vector>

#include "bidding/EngineCallInfo.h"
#include "core/Types.h"

class CAuctionSituation;

class CInterpChart {
 public:
  explicit CInterpChart(const int& priority, std::string id = "");
  virtual ~CInterpChart();

  CInterpChart(const CInterpChart&) = delete;
  CInterpChart& operator=(const CInterpChart&) = delete;

  // Does this chart interpret calls in this auction?
  virtual bool mApplies(const CAuctionSituation& situation, std::vector<int>* codes) = 0;
  // The interpretation of the call made in the situation.
  virtual CEngineCallInfo mInterpret(const CAuctionSituation& situation, const TCall& call,
                                     std::vector<int>* codes) = 0;

  // The first chart in priority order that applies interprets the call; the critic completes
  // the interpretation, which is assigned to result. Throws
  // std::out_of_range("CInterpChart::mChooseAndInterpret()") when no chart applies (result is
  // then left as it was).
  static void mChooseAndInterpret(const CAuctionSituation& situation, const TCall& call, std::vector<int>* codes,
                                  CEngineCallInfo& result);
  // The inferences that hold whatever chart interpreted the call; changes raw in place and
  // returns a copy of it.
  static CEngineCallInfo mApplyCritic(const CAuctionSituation& situation, const TCall& call, CEngineCallInfo& raw,
                                      std::vector<int>* codes);

  int mGetPriority() const { return m_priority; }
  const std::string& mGetName() const { return m_name; }
  static CInterpChart* mFirst() { return s_first; }
  CInterpChart* mNext() const { return m_next; }
  // The registered chart with this id, or null.
  static CInterpChart* mFind(std::string_view id);

 private:
  int m_priority;
  std::string m_name;
  CInterpChart* m_next = nullptr;

  static inline CInterpChart* s_first = nullptr;
};
