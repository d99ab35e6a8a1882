#pragma once
// What the opening-chart tests share: a bench for one opening decision (seat, vulnerability,
// agreements, riskiness), the chart run with its decision path and trace, and a recorder of the
// nodes that the walks visit.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"
#include "core/Types.h"
#include "profile/BiddingConventionTables.h"

// Vulnerability from the opener's side.
enum class Vul { None, We, They, Both };

// One opening decision: the agreements given as (slot, value) pairs over the defaults of the
// system, and the seat as the number of passes before the call.
struct OpeningSetup {
  OpeningSetup(int system_ = 6, std::vector<std::pair<int, int>> conventions_ = {}, int seat_ = 0, Vul vul_ = Vul::None,
               int openingRisk_ = 0, int preemptRisk_ = 0, bool styleA_ = false)
      : system(system_),
        conventions(std::move(conventions_)),
        seat(seat_),
        vul(vul_),
        openingRisk(openingRisk_),
        preemptRisk(preemptRisk_),
        styleA(styleA_) {}

  int system;  // the BIDDING_SYSTEM value
  std::vector<std::pair<int, int>> conventions;
  int seat;
  Vul vul;
  int openingRisk;
  int preemptRisk;
  bool styleA;  // the interpretation-style flag of the profile
};

// Agreements the opening tables name often, as (slot, value) pairs.
inline const std::pair<int, int> kWeakTwos{ConvSlot::TWO_LEVEL_OPENINGS, ConvValue::WEAK_TWOS};
inline const std::pair<int, int> kBenjamin{ConvSlot::TWO_LEVEL_OPENINGS, ConvValue::BENJAMIN};
inline const std::pair<int, int> kFlannery{ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS, ConvValue::FLANNERY_CONVENTION};
inline const std::pair<int, int> kMiniRoman{ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS, ConvValue::MINI_ROMAN};
inline const std::pair<int, int> kMulti{ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS, ConvValue::MULTI};
inline const std::pair<int, int> kMultiRoman{ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS, ConvValue::MULTI_ROMAN};
inline const std::pair<int, int> kGambling{ConvSlot::THREE_NT_OPENING, ConvValue::GAMBLING_3NT_CONVENTION};
inline const std::pair<int, int> kNamyats{ConvSlot::NAMYATS_BIDS, ConvValue::IS_ON};
inline const std::pair<int, int> kShortClub{ConvSlot::MINOR_SUIT_OPENINGS, ConvValue::SHORT_CLUB};
inline const std::pair<int, int> kRange15to17{ConvSlot::ONE_NT_OPENING_RANGE, ConvValue::ONE_NT_15_17};
inline const std::pair<int, int> k2NT20to21{ConvSlot::TWO_NT_OPENING_RANGE, ConvValue::TWO_NT_20_21};

struct ChartResult {
  TCall call = PASS;
  std::string path;
  std::string trace;  // the trace lines, "\n"-separated
};

// Runs the chart with this id (which must apply) for the hand ("AKJ54.K3.Q82.976", spades first).
ChartResult RunOpeningChart(const char* chartId, const OpeningSetup& setup, const std::string& hand);
// Whether the chart applies to the setup (nobody has bid when seat passes came first).
bool OpeningChartApplies(const char* chartId, const OpeningSetup& setup, const std::vector<std::string>& calls);
// The interpretation of the call by the chart with this id (straight from the chart, before the
// critic), made at the setup's seat.
CEngineCallInfo InterpretOpeningCall(const char* chartId, const OpeningSetup& setup, TCall call);

// Records every node that a walk visits, per chart.
class CVisitedNodes : public IChartNodeObserver {
 public:
  void mVisited(std::string_view chartId, std::string_view node, ChartNodeKind kind) override;
  bool mSeen(const std::string& chartId, const std::string& node) const;

 private:
  std::set<std::pair<std::string, std::string>> m_seen;
};

// The trace that a walk with this decision path writes: the "flowchart" line, then every node
// from RootNode along the path's answers to the leaf where it ends.
std::string TraceOfPath(const char* chartId, const std::vector<ChartNodeShape>& shapes, const std::string& path);

TCall Call(const std::string& text);
std::string CallText(TCall call);

// One hand of a tree table: the call it must reach and its decision path.
struct TreeCase {
  const char* what;
  OpeningSetup setup;
  const char* hand;  // spades first
  const char* call;
  const char* path;
};

// Walks every case through the chart, checking its call, path and trace, and checks that the
// cases together reach every node that is not a decision.
void WalkEveryCase(const char* chartId, const std::vector<ChartNodeShape>& shapes, const TreeCase* begin,
                   const TreeCase* end);

std::string RangeText(const sRange& r);

// The record's codes and flags as one line: engine code, description, forcing, game forcing,
// alert, announcement, and the number of alternatives and of excluded hands.
std::string Codes(const CEngineCallInfo& r);
