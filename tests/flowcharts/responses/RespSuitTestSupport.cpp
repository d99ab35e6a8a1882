#include "tests/flowcharts/responses/RespSuitTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "bidding/ComputeChart.h"
#include "bidding/InterpChart.h"
#include "flowcharts/responses/RespSuitCharts.h"
#include "tests/bidding/BiddingTestSupport.h"

namespace resp_test {
namespace {

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// What an ordinary opening of this call shows in the partnership's system.
CMeaning OpeningShown(const Setup& s, TCall open) {
  CMeaning m;
  const int level = BID_LEVEL(open), strain = BID_STRAIN(open);
  m.m_Shown[strain] = true;
  bool weakTwos = false, majorTwosWeak = false;
  for (const auto& [slot, value] : s.conv) {
    if (slot == ConvSlot::TWO_LEVEL_OPENINGS && value == ConvValue::WEAK_TWOS) weakTwos = true;
    if (slot == ConvSlot::TWO_LEVEL_OPENINGS && value == ConvValue::BENJAMIN) majorTwosWeak = true;
    if (slot == ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS && value == ConvValue::MULTI) majorTwosWeak = true;
  }
  const bool weakTwo = (weakTwos && strain >= DIAMONDS) || (majorTwosWeak && strain >= HEARTS);
  if (level == 1) {
    m.m_Length[strain].min = strain >= HEARTS && s.system != ConvValue::ACOL ? 5 : (strain >= HEARTS ? 4 : 3);
    m.m_TP = sRange(12, 21);
    m.m_HCP = sRange(11, 21);
  } else if (level == 2 && weakTwo) {
    m.m_Length[strain] = sRange(6, 6);
    m.m_HCP = sRange(5, 11);
    m.m_TP = sRange(6, 13);
  } else if (level == 2) {
    m.m_Length[strain].min = 5;
    m.m_TP = sRange(21, 37);
    m.m_PTx2 = sRange(16, 26);
  } else {
    m.m_Length[strain] = sRange(7, 8);
    m.m_HCP = sRange(3, 10);
    m.m_PTx2 = sRange(10, 16);
  }
  if (s.partnerMinLen >= 0) m.m_Length[strain].min = s.partnerMinLen;
  if (s.partnerMinTp >= 0) m.m_TP.min = s.partnerMinTp;
  return m;
}

// What RHO's call showed when the setup does not say: a natural suit, or a balanced notrump.
CMeaning RhoShown(TCall call) {
  CMeaning m;
  if (call < 16) return m;
  const int strain = BID_STRAIN(call);
  m.m_Shown[strain] = true;
  if (strain <= SPADES) {
    m.m_Length[strain].min = 5;
    m.m_HCP = sRange(8, 17);
  } else {
    m.m_HCP = sRange(15, 18);
  }
  return m;
}

struct Built {
  bidding_test::CAuctionBench bench;
  std::unique_ptr<CBiddingSituation> situation;
};

std::unique_ptr<Built> Build(const Setup& s, const std::string& hand) {
  RegisterRespSuitChart();
  const std::vector<std::string> calls = Words(s.auction);
  if (calls.size() < 2) throw std::invalid_argument("auction needs the opening and RHO's call");
  const int before = static_cast<int>(calls.size()) - 2;
  auto b = std::make_unique<Built>();
  bidding_test::CAuctionBench& bench = b->bench;
  bench.m_dealer = ((NORTH - before) % 4 + 4) % 4;
  for (int p = 0; p < 2; ++p) {
    sBiddingConventions& card = bench.Card(p);
    card.m_aSlotValues[ConvSlot::BIDDING_SYSTEM] = s.system;
    for (const auto& [slot, value] : p == NORTH_SOUTH ? s.conv : s.theirConv) card.m_aSlotValues[slot] = value;
    bench.Profile(p).m_tableModeFlag = s.tableModeFlag;
  }
  bench.Profile(NORTH_SOUTH).m_specialCode = s.specialCode;
  bench.m_vulnerability[NORTH_SOUTH] = s.weVul;
  bench.m_vulnerability[EAST_WEST] = s.theyVul;
  for (int i = 0; i < before; ++i) bench.Add(calls[i]);
  const TCall open = Call(calls[before]);
  const CMeaning opening = OpeningShown(s, open);
  bench.Add(open, opening, 1);
  bench.Shown(NORTH, opening);
  const TCall rho = Call(calls[before + 1]);
  const CMeaning rhoShown = s.rhoShown ? *s.rhoShown : RhoShown(rho);
  bench.Add(rho, rhoShown, s.rhoCode);
  bench.Shown(EAST, rhoShown);
  b->situation = bench.Situation(hand, SOUTH);
  return b;
}

CComputeChart& Chart() {
  CComputeChart* chart = CComputeChart::mFind("RespSuit");
  if (!chart) throw std::out_of_range("no chart RespSuit");
  return *chart;
}

}  // namespace

TCall Call(const std::string& text) { return bidding_test::ParseCall(text); }

std::string CallText(TCall call) {
  if (call == PASS) return "P";
  if (call == DOUBLE) return "X";
  if (call == REDOUBLE) return "XX";
  if (call < 16 || call > 116) return "?" + std::to_string(call);
  static const char* kStrains[] = {"C", "D", "H", "S", "NT"};
  return std::to_string(BID_LEVEL(call)) + kStrains[BID_STRAIN(call)];
}

Result Run(const Setup& setup, const std::string& hand) {
  auto b = Build(setup, hand);
  for (int p = 0; p < 2; ++p) b->bench.Profile(p).m_trace = true;
  std::vector<int> codes;
  bool record = true;
  Result result;
  std::ostringstream trace;
  SetChartTraceStream(&trace);
  try {
    if (!Chart().mApplies(*b->situation, &codes)) throw std::logic_error("RespSuit does not apply");
    result.call = Chart().mCompute(*b->situation, &codes, &record, result.path);
    result.tp = b->situation->mGetTotalPoints();
  } catch (...) {
    SetChartTraceStream(nullptr);
    throw;
  }
  SetChartTraceStream(nullptr);
  result.trace = trace.str();
  return result;
}

bool Applies(const Setup& setup) {
  auto b = Build(setup, "AKJ54.K3.Q82.976");
  std::vector<int> codes;
  return Chart().mApplies(*b->situation, &codes);
}

CEngineCallInfo Interpret(const Setup& setup, TCall call, std::vector<int>* codes) {
  auto b = Build(setup, "AKJ54.K3.Q82.976");
  std::vector<int> local;
  std::vector<int>* list = codes ? codes : &local;
  const int priority = Chart().mGetPriority();
  for (CInterpChart* c = CInterpChart::mFirst(); c; c = c->mNext())
    if (c->mGetPriority() == priority) {
      if (!c->mApplies(*b->situation, list)) throw std::logic_error("RespSuit does not interpret");
      return c->mInterpret(*b->situation, call, list);
    }
  throw std::out_of_range("no interpretation chart for RespSuit");
}

namespace {
class CSeen : public IChartNodeObserver {
 public:
  void mVisited(std::string_view chartId, std::string_view node, ChartNodeKind) override {
    if (chartId == "RespSuit") m_seen.emplace(node);
  }
  std::set<std::string> m_seen;
};
}  // namespace

std::string TraceOfPath(const std::string& path) {
  const std::vector<ChartNodeShape>& shapes = RespSuitChartShapes();
  auto find = [&](std::string_view name) -> const ChartNodeShape* {
    for (const ChartNodeShape& n : shapes)
      if (n.name == name) return &n;
    return nullptr;
  };
  std::string trace = "flowchart RespSuit\n";
  const ChartNodeShape* at = find("RootNode");
  std::size_t i = 0;
  while (at) {
    trace += std::string(at->name) + "\n";
    if (at->kind != ChartNodeKind::kDecision) break;
    if (i == path.size()) return trace + "(path ends at a decision)\n";
    at = find(path[i++] == 'y' ? at->yes : at->no);
  }
  if (i != path.size()) trace += "(path goes on after the leaf)\n";
  return trace;
}

std::vector<std::string> WalkEveryCase(const TreeCase* begin, const TreeCase* end) {
  CSeen seen;
  SetChartNodeObserver(&seen);
  for (const TreeCase* c = begin; c != end; ++c) {
    try {
      const Result r = Run(c->setup, c->hand);
      EXPECT_EQ(CallText(r.call), c->call) << c->what << " (" << c->hand << ") tp " << r.tp << " path " << r.path;
      EXPECT_EQ(r.path, c->path) << c->what << " (" << c->hand << ") tp " << r.tp << " call " << CallText(r.call);
      if (r.path == c->path) EXPECT_EQ(r.trace, TraceOfPath(c->path)) << c->what;
      if (std::getenv("RESP_DUMP")) std::cout << c->what << " | " << CallText(r.call) << " | " << r.path << "\n" << r.trace;
    } catch (const std::exception& e) {
      ADD_FAILURE() << c->what << ": " << e.what();
    }
  }
  SetChartNodeObserver(nullptr);
  return {seen.m_seen.begin(), seen.m_seen.end()};
}

std::string RangeText(const sRange& r) { return std::to_string(r.min) + "-" + std::to_string(r.max); }

std::string Marks(const CEngineCallInfo& r) {
  return std::to_string(r.m_EngineCode) + " d" + std::to_string(r.m_Description) + (r.m_Forcing ? " F" : "") +
         (r.m_GameForcing ? " GF" : "") + (r.m_Alert ? " A" : "") + " a" + std::to_string(r.m_Announcement) + " " +
         std::to_string(r.mAlternatives().size()) + "/" + std::to_string(r.mSecondList().size());
}

}  // namespace resp_test
