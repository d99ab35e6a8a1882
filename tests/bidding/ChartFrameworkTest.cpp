// The flowchart framework on small test charts: the walker's trace, decision path and
// switches, the registries' order and selection, and the generic graph check.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <stdexcept>
#include <type_traits>

#include "BiddingTestSupport.h"
#include "bidding/ChartRegistration.h"
#include "bidding/ChartRun.h"
#include "bidding/EngineFailureLog.h"
#include "bidding/MeaningBuilder.h"

namespace {

using bidding_test::CAuctionBench;
using bidding_test::ParseCall;

// Counts the contexts now alive: each constructor adds one and the destructor takes one off. It is
// back at zero once a walk has ended, even by an exception, which is what the exception test
// compares against.
int g_liveContexts = 0;

struct TestContext : ChartContext {
  TestContext(const CAuctionSituation& s, std::vector<int>* codes) : ChartContext(s, codes) { ++g_liveContexts; }
  // Copies must be counted too. With an implicit copy constructor, a copied context would be
  // subtracted without having been added, and the count would fall below zero.
  TestContext(const TestContext& o) : ChartContext(o) { ++g_liveContexts; }
  ~TestContext() { --g_liveContexts; }
};
using TestCompute = TComputeContext<TestContext>;

// The threshold splits the test hands: AQ32.K32.432.432 has 4+2+3 = 9 points and fails, while
// AKQ2.K32.A32.432 has 9+3+4 = 16 and passes.
bool IsStrong(TestCompute& c) { return c.m_hcp >= 12; }
bool IsLong(TestCompute& c) { return c.m_longestLength >= 6; }
bool IsBalanced(TestCompute& c) { return c.m_balanced; }
// The level is fixed at two whatever the auction holds, so this leaf can return an insufficient
// bid. The post-compute test depends on that.
TCall BidLongest(TestCompute& c) { return BID(2, c.m_longestSuit); }
// Throws from a leaf of the second chart, when the walk has already passed through a switch, so
// that unwinding across both charts can be observed.
TCall Explode(TestCompute&) { throw std::out_of_range("TestChart::Explode"); }

// The second chart, reached only by the first chart's switch.
const ChartNode<TestCompute> kTargetNodes[] = {
    {"RootNode", kDecision, IsBalanced, "Target1NT", "TargetExplode"},
    {"Target1NT", kConstant, ChartBid(1, NOTRUMP)},
    {"TargetExplode", kLeaf, Explode},
};
// The function-local static is built on the first call. That lets the chart definitions below call
// such functions during their own initialisation, provided the node tables stand earlier in the
// file.
const ChartGraph<TestCompute>& TargetGraph() {
  static const ChartGraph<TestCompute> graph("Target", kTargetNodes);
  return graph;
}
// Hands on the caller's run instead of starting a new one, so the second chart continues the same
// trace and decision path.
TCall RunTarget(CBiddingSituation& s, const ChartRun& run) { return RunChartFromRoot(TargetGraph(), s, run); }
// The switch node stores this object's address, so it needs static lifetime.
constexpr ChartSwitchTarget kToTarget{"Target", RunTarget};

// Each decision adds one letter to the path, and a switch adds none. AKQ2.K32.A32.432 is strong
// (y), has no six-card suit (n), switches, and is balanced in the target (y), which gives "yny".
const ChartNode<TestCompute> kMainNodes[] = {
    // name          kind       test / leaf / call / target   yes         no
    {"RootNode", kDecision, IsStrong, "CheckLong", "PassLeaf"},
    {"CheckLong", kDecision, IsLong, "WeakTwo", "ToTarget"},
    {"WeakTwo", kLeaf, BidLongest},
    {"ToTarget", kSwitch, &kToTarget},
    {"PassLeaf", kConstant, PASS},
};
const ChartGraph<TestCompute>& MainGraph() {
  static const ChartGraph<TestCompute> graph("Main", kMainNodes);
  return graph;
}

// Shared by all charts built from kMain. A test that sets it to false must set it back, or kMain
// stays inapplicable for the tests that run afterwards.
bool g_applies = true;
bool AppliesWhenAllowed(TestContext&) { return g_applies; }
bool NeverApplies(TestContext&) { return false; }
bool AlwaysApplies(TestContext&) { return true; }
// Sets game forcing but deliberately not plain forcing. The difference shows whether the critic
// has run: it adds forcing, while the raw body leaves it unset. Code 7 identifies this body in the
// results.
CEngineCallInfo InterpretAsNatural(TestContext&, const TCall& call) {
  return CallInfo(call).Code(7).GameForcing().Meaning(Describe().Hcp(12, 37));
}

// The three definitions share one graph and one interpretation body and differ only in
// applicability, so the registry tests can tell them apart by chart id but not by the computed
// call.
const ChartDefinition<TestContext, TestCompute> kMain{"Main", AppliesWhenAllowed, InterpretAsNatural, MainGraph()};
const ChartDefinition<TestContext, TestCompute> kNever{"Never", NeverApplies, InterpretAsNatural, MainGraph()};
const ChartDefinition<TestContext, TestCompute> kAlways{"Always", AlwaysApplies, InterpretAsNatural, MainGraph()};

// Both keys are plain integers, so swapping them compiles silently: priority comes first, then the
// display key.
sChartKeys Keys(int priority, int displayKey, const char* id) { return {priority, displayKey, id, "A test chart"}; }

// Captures the trace stream for one test.
class CTraceCapture {
 public:
  // The stream is global and the destructor resets it to null, not to an earlier stream, so
  // captures must not be nested. The reset runs before m_out is destroyed, so the global pointer
  // does not dangle.
  CTraceCapture() { SetChartTraceStream(&m_out); }
  ~CTraceCapture() { SetChartTraceStream(nullptr); }
  std::string mText() const { return m_out.str(); }

 private:
  std::ostringstream m_out;
};

class CVisitRecorder : public IChartNodeObserver {
 public:
  // Registers itself globally and clears the registration on destruction. Like the trace capture,
  // it does not restore a previous observer.
  CVisitRecorder() { SetChartNodeObserver(this); }
  ~CVisitRecorder() override { SetChartNodeObserver(nullptr); }
  void mVisited(std::string_view chart, std::string_view node, ChartNodeKind) override {
    // The chart name is part of the entry because both charts have a node called RootNode.
    // Building strings also frees the record from the lifetime of the views.
    m_visits.push_back(std::string(chart) + "/" + std::string(node));
  }
  std::vector<std::string> m_visits;
};

struct WalkCase {
  const char* hand;
  TCall call;
  const char* path;
  const char* trace;
};

// The three hands cover a constant leaf, a function leaf and a switch. The expected trace has a
// single "flowchart" line even across the switch, because the target is entered through the
// running walk.
TEST(ChartWalker, TraceAndDecisionPathAcrossASwitch) {
  const WalkCase cases[] = {
      {"AQ32.K32.432.432", PASS, "n", "flowchart Main\nRootNode\nPassLeaf\n"},
      {"AKQ932.K32.A2.32", ParseCall("2S"), "yy", "flowchart Main\nRootNode\nCheckLong\nWeakTwo\n"},
      {"AKQ2.K32.A32.432", ParseCall("1NT"), "yny",
       "flowchart Main\nRootNode\nCheckLong\nToTarget\nRootNode\nTarget1NT\n"},
  };
  TChartPair<TestContext, TestCompute> main(kMain, Keys(100, 100, "Main"));
  for (const WalkCase& c : cases) {
    CAuctionBench bench;
    bench.Profile(NORTH_SOUTH).m_trace = true;
    auto s = bench.Situation(c.hand, NORTH);
    // Declared inside the loop, so every hand starts with an empty trace.
    CTraceCapture trace;
    bool record = true;
    std::string path = "old";
    path.clear();
    EXPECT_EQ(main.mCompute().mCompute(*s, nullptr, &record, path), c.call) << c.hand;
    EXPECT_EQ(path, c.path) << c.hand;
    EXPECT_EQ(trace.mText(), c.trace) << c.hand;
  }
}

// A pointer to false and a null pointer must both mean that nothing is recorded. The second call
// uses the same string, so it also shows that the first left it untouched.
TEST(ChartWalker, WithoutTheRecordFlagThePathIsLeftAlone) {
  TChartPair<TestContext, TestCompute> main(kMain, Keys(100, 100, "Main"));
  CAuctionBench bench;
  auto s = bench.Situation("AKQ2.K32.A32.432", NORTH);
  bool record = false;
  std::string path = "keep";
  main.mCompute().mCompute(*s, nullptr, &record, path);
  EXPECT_EQ(path, "keep");
  main.mCompute().mCompute(*s, nullptr, nullptr, path);
  EXPECT_EQ(path, "keep");
}

// Only East-West has tracing on. The same hand is therefore silent when North acts and traced when
// East acts, which shows that the flag is looked up by the acting side.
TEST(ChartWalker, OnlyTheActingPartnershipsTraceFlagCounts) {
  TChartPair<TestContext, TestCompute> main(kMain, Keys(100, 100, "Main"));
  CAuctionBench bench;
  bench.Profile(EAST_WEST).m_trace = true;
  std::string path;
  {
    CTraceCapture trace;
    auto s = bench.Situation("AQ32.K32.432.432", NORTH);
    main.mCompute().mCompute(*s, nullptr, nullptr, path);
    EXPECT_EQ(trace.mText(), "");
  }
  {
    CTraceCapture trace;
    auto s = bench.Situation("AQ32.K32.432.432", EAST);
    main.mCompute().mCompute(*s, nullptr, nullptr, path);
    EXPECT_EQ(trace.mText(), "flowchart Main\nRootNode\nPassLeaf\n");
  }
}

TEST(ChartWalker, AnExceptionInsideASwitchedChartDestroysItsContext) {
  TChartPair<TestContext, TestCompute> main(kMain, Keys(100, 100, "Main"));
  CAuctionBench bench;
  auto s = bench.Situation("AKQ2.K32.A5432.2", NORTH);  // strong, not long, not balanced
  // The walk goes strong (y), not long (n), switch, not balanced (n), and ends in the throwing
  // leaf. The three letters stay in the path although no call is returned.
  std::string path;
  bool record = true;
  // Stops here if an earlier test left a context alive, since the comparison after the throw would
  // then mean nothing.
  ASSERT_EQ(g_liveContexts, 0);
  EXPECT_THROW(main.mCompute().mCompute(*s, nullptr, &record, path), std::out_of_range);
  EXPECT_EQ(g_liveContexts, 0);
  EXPECT_EQ(path, "ynn");
}

// Recording is off and no trace flag is set, yet the observer is still told of each node. The
// switch node itself counts as a visit, before the target's root.
TEST(ChartWalker, TheObserverSeesEveryVisitedNode) {
  TChartPair<TestContext, TestCompute> main(kMain, Keys(100, 100, "Main"));
  CAuctionBench bench;
  auto s = bench.Situation("AKQ2.K32.A32.432", NORTH);
  CVisitRecorder recorder;
  std::string path;
  main.mCompute().mCompute(*s, nullptr, nullptr, path);
  const std::vector<std::string> want = {"Main/RootNode", "Main/CheckLong", "Main/ToTarget", "Target/RootNode",
                                         "Target/Target1NT"};
  EXPECT_EQ(recorder.m_visits, want);
}

// The graph template accepts a plain int as its context. The check takes no context at all, so
// these small faulty tables need no bidding situation.
bool AnyTest(int&) { return true; }
constexpr ChartSwitchTarget kNoWhere{"", nullptr};

TEST(ChartGraphCheck, SoundGraphsPassAndFaultsAreNamed) {
  EXPECT_TRUE(MainGraph().mCheck().empty());
  EXPECT_TRUE(TargetGraph().mCheck().empty());

  const ChartNode<int> duplicate[] = {
      {"RootNode", kDecision, AnyTest, "A", "A"}, {"A", kConstant, PASS}, {"A", kConstant, PASS}};
  const ChartNode<int> missing[] = {{"RootNode", kDecision, AnyTest, "A", "Nowhere"}, {"A", kConstant, PASS}};
  // The walk goes RootNode, A and back to RootNode. The fault names the edge that closes the loop,
  // hence "A -> RootNode".
  const ChartNode<int> cycle[] = {
      {"RootNode", kDecision, AnyTest, "A", "B"}, {"A", kDecision, AnyTest, "RootNode", "B"}, {"B", kConstant, PASS}};
  const ChartNode<int> noRoot[] = {{"Start", kConstant, PASS}};
  const ChartNode<int> noTest[] = {{"RootNode", kDecision, nullptr, "A", "A"}, {"A", kConstant, PASS}};
  const ChartNode<int> noTarget[] = {{"RootNode", kSwitch, &kNoWhere}};
  // The faults are held as strings by value, so they outlive the temporary graphs that produced
  // them.
  const struct {
    const char* name;
    std::vector<std::string> faults;
    const char* expected;
  } cases[] = {
      {"duplicate", ChartGraph<int>("G", duplicate).mCheck(), "G: duplicate node A"},
      {"missing", ChartGraph<int>("G", missing).mCheck(), "G: node RootNode leads to missing node 'Nowhere'"},
      {"cycle", ChartGraph<int>("G", cycle).mCheck(), "G: cycle at A -> RootNode"},
      {"no root", ChartGraph<int>("G", noRoot).mCheck(), "G: no RootNode"},
      {"no test", ChartGraph<int>("G", noTest).mCheck(), "G: node RootNode has no function"},
      {"no target", ChartGraph<int>("G", noTarget).mCheck(), "G: switch RootNode names no chart"},
  };
  for (const auto& c : cases) {
    // Guards the front() below, which is undefined on an empty vector. Only the first fault is
    // compared, so a table may report further ones.
    ASSERT_FALSE(c.faults.empty()) << c.name;
    EXPECT_EQ(c.faults.front(), c.expected) << c.name;
  }
}

TEST(ChartGraphCheck, EveryRegisteredChartPasses) {
  TChartPair<TestContext, TestCompute> main(kMain, Keys(100, 100, "Main"));
  EXPECT_TRUE(CheckAllChartGraphs().empty());
}

// Follows the chain of registered charts from its head. The tests compare the whole result, so
// they hold only while no chart other than their own is registered.
std::vector<std::string> PriorityOrder() {
  std::vector<std::string> ids;
  for (const CComputeChart* c = CComputeChart::mFirstByPriority(); c; c = c->mNextByPriority())
    ids.push_back(c->mGetName());
  return ids;
}
std::vector<int> InterpOrder() {
  std::vector<int> keys;
  for (const CInterpChart* c = CInterpChart::mFirst(); c; c = c->mNext()) keys.push_back(c->mGetPriority());
  return keys;
}

// The charts are built out of order on purpose. Priorities 200, 100, 200, -5 for B, A, C, N give
// N, A, C, B, while display keys 10, 30, 20, 40 give B, C, A, N. One set of objects thus sits in
// two independent orders.
TEST(ChartRegistry, ListsSortByKeyLaterBuiltFirstAmongEqualKeys) {
  using Pair = TChartPair<TestContext, TestCompute>;
  Pair b(kMain, Keys(200, 10, "B"));
  Pair a(kMain, Keys(100, 30, "A"));
  Pair c(kMain, Keys(200, 20, "C"));  // equal priority with B, built later: tried first
  Pair n(kMain, Keys(-5, 40, "N"));   // negative sorts before 0
  EXPECT_EQ(PriorityOrder(), (std::vector<std::string>{"N", "A", "C", "B"}));
  // This list shows only the keys, so the order of the two 200s is not visible here. The tie is
  // settled by the id comparison above.
  EXPECT_EQ(InterpOrder(), (std::vector<int>{-5, 100, 200, 200}));
  std::vector<std::string> display;
  for (const CComputeChart* x = CComputeChart::mFirstByDisplayKey(); x; x = x->mNextByDisplayKey())
    display.push_back(x->mGetName());
  EXPECT_EQ(display, (std::vector<std::string>{"B", "C", "A", "N"}));
}

// Registration lasts as long as the pair object. After the inner scope ends, all three list heads
// must be null again, which is also the state the other registry tests start from.
TEST(ChartRegistry, DestroyedChartsLeaveTheLists) {
  {
    TChartPair<TestContext, TestCompute> a(kMain, Keys(1, 1, "A"));
    TChartPair<TestContext, TestCompute> b(kMain, Keys(2, 2, "B"));
    EXPECT_EQ(PriorityOrder().size(), 2u);
  }
  EXPECT_EQ(CComputeChart::mFirstByPriority(), nullptr);
  EXPECT_EQ(CComputeChart::mFirstByDisplayKey(), nullptr);
  EXPECT_EQ(CInterpChart::mFirst(), nullptr);
}

// The lists hand out pointers to the chart objects themselves, so identity matters. The checks
// happen at compile time, and SUCCEED only gives the test a body that runs.
TEST(ChartRegistry, ChartObjectsCannotBeCopied) {
  static_assert(!std::is_copy_constructible_v<CComputeChart>);
  static_assert(!std::is_copy_assignable_v<CComputeChart>);
  static_assert(!std::is_copy_constructible_v<CInterpChart>);
  static_assert(!std::is_copy_assignable_v<CInterpChart>);
  SUCCEED();
}

// Never has the lowest key but declines, so Main at 10 is chosen before Always at 20. With
// g_applies off, the choice falls through to Always. Its graph gives the same call, so only the id
// reveals the change.
TEST(ChartRegistry, TheFirstApplicableChartComputesAndNamesItself) {
  TChartPair<TestContext, TestCompute> never(kNever, Keys(0, 0, "Never"));
  TChartPair<TestContext, TestCompute> main(kMain, Keys(10, 10, "Main"));
  TChartPair<TestContext, TestCompute> always(kAlways, Keys(20, 20, "Always"));
  CAuctionBench bench;
  auto s = bench.Situation("AKQ932.K32.A2.32", NORTH);
  std::string id = "before", path = "before";
  bool record = true;
  g_applies = true;
  EXPECT_EQ(CComputeChart::mChooseAndCompute(*s, nullptr, &record, id, path), ParseCall("2S"));
  EXPECT_EQ(id, "Main");
  EXPECT_EQ(path, "yy");
  g_applies = false;
  CComputeChart::mChooseAndCompute(*s, nullptr, &record, id, path);
  EXPECT_EQ(id, "Always");
  // Restores the shared flag for later tests that choose kMain through the registry.
  g_applies = true;
}

// The exceptions are caught by hand because their text is compared too. The output arguments are
// given marker values beforehand, to show that a failed choice writes nothing into them.
TEST(ChartRegistry, NoApplicableChartThrowsAndLeavesTheStrings) {
  TChartPair<TestContext, TestCompute> never(kNever, Keys(0, 0, "Never"));
  CAuctionBench bench;
  auto s = bench.Situation("AKQ932.K32.A2.32", NORTH);
  std::string id = "id", path = "path";
  try {
    CComputeChart::mChooseAndCompute(*s, nullptr, nullptr, id, path);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "CComputeChart::mChooseAndCompute()");
  }
  EXPECT_EQ(id, "id");
  EXPECT_EQ(path, "path");
  CEngineCallInfo result;
  result.m_EngineCode = 99;
  try {
    CInterpChart::mChooseAndInterpret(*s, PASS, nullptr, result);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "CInterpChart::mChooseAndInterpret()");
  }
  EXPECT_EQ(result.m_EngineCode, 99);
}

// The path stays "yy" although the final call is Pass: it describes the walk that chose 2S, not
// the correction made afterwards.
TEST(ChartRegistry, ThePostComputeCheckRunsOnTheChosenChartsCall) {
  // A weak two at the three level after 2NT is insufficient: the check makes it Pass, and the
  // chart id still names the chart that computed it.
  TChartPair<TestContext, TestCompute> main(kMain, Keys(10, 10, "Main"));
  CAuctionBench bench(WEST);
  // West's 2NT outranks the 2S that the WeakTwo leaf returns for this hand, because notrump ranks
  // above spades at the same level.
  bench.Add("2NT");
  auto s = bench.Situation("AKQ932.K32.A2.32", NORTH);
  std::string id, path;
  bool record = true;
  EXPECT_EQ(CComputeChart::mChooseAndCompute(*s, nullptr, &record, id, path), PASS);
  EXPECT_EQ(id, "Main");
  EXPECT_EQ(path, "yy");
}

TEST(ChartRegistry, InterpretationPassesThroughTheCritic) {
  TChartPair<TestContext, TestCompute> main(kMain, Keys(10, 10, "Main"));
  CAuctionBench bench;
  auto s = bench.Situation("AKQ932.K32.A2.32", NORTH);
  CEngineCallInfo result;
  CInterpChart::mChooseAndInterpret(*s, ParseCall("2C"), nullptr, result);
  EXPECT_EQ(result.m_EngineCode, 7);
  EXPECT_EQ(result.m_Call, ParseCall("2C"));
  EXPECT_TRUE(result.m_GameForcing);
  EXPECT_TRUE(result.m_Forcing);  // game forcing implies forcing
  // Must hold before element 0 is read below, so this is a fatal assertion.
  ASSERT_EQ(result.mAlternatives().size(), 1u);
  EXPECT_EQ(result.mAlternatives()[0].m_HCP, sRange(12, 37));
}

// Covers the two separate faults: an expected id with no chart built, and a chart built with keys
// that differ from the table. Slam has priority 0 in the table, so registering it with 5 is
// reported even though the id is found.
TEST(ChartRegistry, StartUpCheckNamesMissingAndMiskeyedCharts) {
  const ChartDefinition<TestContext, TestCompute> opening{"Opening", AlwaysApplies, InterpretAsNatural, MainGraph()};
  TChartPair<TestContext, TestCompute> good(opening, ChartKeysOf("Opening"));
  EXPECT_TRUE(CheckRegisteredCharts({"Opening"}).empty());
  const std::vector<std::string> faults = CheckRegisteredCharts({"Opening", "Slam"});
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0], "chart Slam is not registered");
  const ChartDefinition<TestContext, TestCompute> slam{"Slam", AlwaysApplies, InterpretAsNatural, MainGraph()};
  TChartPair<TestContext, TestCompute> wrong(slam, Keys(5, 5, "Slam"));
  const std::vector<std::string> wrongKeys = CheckRegisteredCharts({"Slam"});
  ASSERT_EQ(wrongKeys.size(), 1u);
  EXPECT_EQ(wrongKeys[0], "chart Slam is registered with other keys than the table of charts");
}

TEST(ChartTable, AllChartsWithDistinctKeysInPriorityOrder) {
  const auto charts = AllChartKeys();
  // Adding or removing a chart in the table means changing this count.
  ASSERT_EQ(charts.size(), 45u);
  std::set<int> displayKeys;
  for (std::size_t i = 0; i < charts.size(); ++i) {
    if (i > 0) {
      // Strictly less, so equal priorities fail as well. The registry would accept a tie, but the
      // order would then depend on which chart was built last.
      EXPECT_LT(charts[i - 1].priority, charts[i].priority) << charts[i].id;
    }
    // insert() returns false in its second member for a key already present, which makes a
    // repeated display key fail with the id of the later chart.
    EXPECT_TRUE(displayKeys.insert(charts[i].displayKey).second) << charts[i].id;
  }
  EXPECT_EQ(ChartKeysOf("Slam").priority, 0);
  EXPECT_EQ(ChartKeysOf("Opening").displayKey, 0);
  EXPECT_EQ(ChartKeysOf("Cappelle").priority, 41000);
  EXPECT_STREQ(ChartKeysOf("Solo").title, "Bidding When Partner Has Passed Throughout");
  EXPECT_THROW(ChartKeysOf("Nothing"), std::out_of_range);
}

// ---------------------------------------------------------------------------------------------
// Switches and interpretation hand-overs by chart id, through the registries

// "Leben" and "Stayman" stand for two charts of other groups: they are reached by id only.
const ChartNode<TestCompute> kByIdNodes[] = {
    {"RootNode", kDecision, IsStrong, "LebenFlowchart", "PassLeaf"},
    {"LebenFlowchart", kSwitch, "Leben"},
    {"PassLeaf", kConstant, PASS},
};
const ChartGraph<TestCompute>& ByIdGraph() {
  static const ChartGraph<TestCompute> graph("ById", kByIdNodes);
  return graph;
}
// A declaration of the charts that the interpretation may hand over to. The graph check reads it;
// the body used here never hands over itself.
constexpr const char* kHandsOver[] = {"Leben", "RespNT"};
// The switch names its target by id, so this definition can exist before Leben is registered. The
// id is resolved when a walk reaches the switch.
const ChartDefinition<TestContext, TestCompute> kById{"ById", AlwaysApplies, InterpretAsNatural, ByIdGraph(),
                                                      kHandsOver};
// The switch target: never applies by itself, so only a switch reaches it.
const ChartDefinition<TestContext, TestCompute> kLeben{"Leben", NeverApplies, InterpretAsNatural, TargetGraph()};

// A chart whose root switches to itself: a loop that only the depth bound ends.
const ChartNode<TestCompute> kLoopNodes[] = {{"RootNode", kSwitch, "Stayman"}};
const ChartGraph<TestCompute>& LoopGraph() {
  static const ChartGraph<TestCompute> graph("Stayman", kLoopNodes);
  return graph;
}
const ChartDefinition<TestContext, TestCompute> kLoop{"Stayman", AlwaysApplies, InterpretAsNatural, LoopGraph()};

// The first y comes from IsStrong in the calling chart and the second from IsBalanced in the
// target. The target is found by its chart id "Leben", although its graph is named "Target".
TEST(ChartSwitchById, RunsTheRegisteredTargetFromItsRootOnTheSameTraceAndPath) {
  TChartPair<TestContext, TestCompute> byId(kById, Keys(10, 10, "ById"));
  TChartPair<TestContext, TestCompute> leben(kLeben, ChartKeysOf("Leben"));
  CAuctionBench bench;
  bench.Profile(NORTH_SOUTH).m_trace = true;
  auto s = bench.Situation("AKQ2.K32.A32.432", NORTH);  // strong and balanced
  CTraceCapture trace;
  bool record = true;
  std::string path;
  EXPECT_EQ(byId.mCompute().mCompute(*s, nullptr, &record, path), ParseCall("1NT"));
  EXPECT_EQ(path, "yy");
  // The target's applicability is not asked and it writes no "flowchart" line of its own.
  EXPECT_EQ(trace.mText(), "flowchart ById\nRootNode\nLebenFlowchart\nRootNode\nTarget1NT\n");
}

// The thrower and the failure log must agree on one message form, because the log decides from the
// text whether a failure is expected. Changing the wording on one side alone would make unbuilt
// charts count as unexpected failures.
TEST(ChartSwitchById, AnUnbuiltTargetThrowsTheNoChartTextThatTheLogExpects) {
  TChartPair<TestContext, TestCompute> byId(kById, Keys(10, 10, "ById"));
  CAuctionBench bench;
  auto s = bench.Situation("AKQ2.K32.A32.432", NORTH);
  std::string path;
  try {
    byId.mCompute().mCompute(*s, nullptr, nullptr, path);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_EQ(std::string(e.what()), NoChartText("CComputeChart::mRunChart()", "Leben"));
    // The log is global, so it is emptied first to keep earlier entries out of the count, and
    // again at the end for later tests.
    ClearEngineFailures();
    RecordEngineFailure("call", e.what());
    EXPECT_EQ(UnexpectedEngineFailureCount(), 0);
  }
  try {
    InterpretWithChartId("Leben", *s, PASS, nullptr);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_EQ(std::string(e.what()), NoChartText("CInterpChart::mInterpretWithChart()", "Leben"));
    EXPECT_TRUE(IsNoChartText(e.what()));
  }
  // The prefix alone is not enough: a text without a chart id after it is rejected, as is another
  // kind of walker failure.
  EXPECT_FALSE(IsNoChartText("CComputeChart::mRunChart(): no chart "));
  EXPECT_FALSE(IsNoChartText("ChartGraph::mWalk(): Main: cycle"));
  ClearEngineFailures();
}

// Unlike a missing target, too deep a loop does not throw. The walk ends in Pass and logs one
// failure, and that one counts as unexpected.
TEST(ChartSwitchById, ATooDeepLoopOfSwitchesEndsInPassWithALoggedFailure) {
  TChartPair<TestContext, TestCompute> loop(kLoop, ChartKeysOf("Stayman"));
  CAuctionBench bench;
  bench.Profile(NORTH_SOUTH).m_trace = true;
  auto s = bench.Situation("AKQ2.K32.A32.432", NORTH);
  CTraceCapture trace;
  ClearEngineFailures();
  std::string path;
  EXPECT_EQ(loop.mCompute().mCompute(*s, nullptr, nullptr, path), PASS);
  const std::vector<sEngineFailure> failures = EngineFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].m_What, "ChartGraph::mWalk(): Stayman: switch RootNode to Stayman goes deeper than " +
                                    std::to_string(kMaxChartSwitchDepth) + " charts");
  EXPECT_EQ(UnexpectedEngineFailureCount(), 1);
  std::string want = "flowchart Stayman\n";
  // The bound is inclusive: the first root is at depth 0 and the last at kMaxChartSwitchDepth, so
  // the root is traced once more than the constant. With a bound of 3 there would be four lines.
  for (int i = 0; i <= kMaxChartSwitchDepth; ++i) want += "RootNode\n";
  EXPECT_EQ(trace.mText(), want);
  ClearEngineFailures();
}

// Leben's applicability function always returns false, so getting a result at all shows that it is
// not consulted on this route.
TEST(ChartInterpretById, TheTargetsBodyAloneWithoutApplicabilityOrCritic) {
  TChartPair<TestContext, TestCompute> leben(kLeben, ChartKeysOf("Leben"));
  CAuctionBench bench;
  auto s = bench.Situation("AKQ932.K32.A2.32", NORTH);
  const CEngineCallInfo raw = InterpretWithChartId("Leben", *s, ParseCall("2C"), nullptr);
  EXPECT_EQ(raw.m_EngineCode, 7);
  EXPECT_TRUE(raw.m_GameForcing);
  EXPECT_FALSE(raw.m_Forcing);  // the critic, which adds it, did not run
  // The same through a chart context, as an interpretation body hands over.
  TestContext context(*s, nullptr);
  EXPECT_EQ(context.mInterpretWithChart("Leben", ParseCall("2C")).m_EngineCode, 7);
  // Compares addresses: the lookup must return the registered object itself.
  EXPECT_EQ(CInterpChart::mFind("Leben"), &leben.mInterp());
  EXPECT_EQ(CInterpChart::mFind("Leben")->mGetName(), "Leben");
}

// Leftover does have a node leading to it, but that node is Orphan. Reachability is therefore
// judged from RootNode and not by whether some node points there.
TEST(ChartGraphCheck, NodesThatNoWalkReachesAreNamed) {
  const ChartNode<int> orphan[] = {{"RootNode", kDecision, AnyTest, "A", "A"},
                                   {"A", kConstant, PASS},
                                   {"Orphan", kDecision, AnyTest, "A", "Leftover"},
                                   {"Leftover", kConstant, PASS}};
  const std::vector<std::string> faults = ChartGraph<int>("G", orphan).mCheck();
  EXPECT_EQ(faults, (std::vector<std::string>{"G: node Orphan is unreachable from RootNode",
                                              "G: node Leftover is unreachable from RootNode"}));
}

// An id that is in the table but not yet built is pending, while an id absent from the table is a
// fault. In the entries "->" marks a switch node and "=>" a declared interpretation hand-over, so
// Leben appears once for each.
TEST(ChartGraphCheck, TargetsArePendingUntilRegisteredAndTyposAreFaults) {
  TChartPair<TestContext, TestCompute> byId(kById, Keys(10, 10, "ById"));
  sChartGraphReport report = CheckChartGraphs();
  EXPECT_TRUE(report.m_faults.empty());
  EXPECT_EQ(report.m_pending, (std::vector<std::string>{"ById -> Leben", "ById => Leben", "ById => RespNT"}));
  EXPECT_TRUE(report.m_cycles.empty());
  {
    TChartPair<TestContext, TestCompute> leben(kLeben, ChartKeysOf("Leben"));
    // Registering Leben settles both of its entries at once. They become pending again when the
    // inner scope ends.
    EXPECT_EQ(CheckChartGraphs().m_pending, std::vector<std::string>{"ById => RespNT"});
  }
  const ChartNode<TestCompute> typo[] = {{"RootNode", kSwitch, "Lebn"}};
  const ChartGraph<TestCompute> typoGraph("Typo", typo);
  const ChartDefinition<TestContext, TestCompute> typoChart{"Typo", NeverApplies, InterpretAsNatural, typoGraph};
  TChartPair<TestContext, TestCompute> typoPair(typoChart, Keys(20, 20, "Typo"));
  report = CheckChartGraphs();
  EXPECT_EQ(report.m_faults, std::vector<std::string>{"Typo: switch to Lebn, which is not in the table of charts"});
  EXPECT_EQ(CheckAllChartGraphs(), report.m_faults);
}

// Loops between charts are reported apart from faults, which stay empty. The two-chart loop is
// listed once, from Leben, and not again from Stayman.
TEST(ChartGraphCheck, SwitchLoopsBetweenChartsAreListed) {
  // Leben -> Stayman -> Leben, and Stayman -> Stayman.
  const ChartNode<TestCompute> toStayman[] = {{"RootNode", kSwitch, "Stayman"}};
  const ChartGraph<TestCompute> lebenGraph("Leben", toStayman);
  const ChartNode<TestCompute> toEither[] = {
      {"RootNode", kDecision, IsStrong, "L", "S"}, {"L", kSwitch, "Leben"}, {"S", kSwitch, "Stayman"}};
  const ChartGraph<TestCompute> staymanGraph("Stayman", toEither);
  const ChartDefinition<TestContext, TestCompute> leben{"Leben", NeverApplies, InterpretAsNatural, lebenGraph};
  const ChartDefinition<TestContext, TestCompute> stayman{"Stayman", NeverApplies, InterpretAsNatural, staymanGraph};
  // The pairs are declared last, so they leave the registry before the definitions, graphs and
  // node tables they were built from are destroyed.
  TChartPair<TestContext, TestCompute> a(leben, ChartKeysOf("Leben"));
  TChartPair<TestContext, TestCompute> b(stayman, ChartKeysOf("Stayman"));
  const sChartGraphReport report = CheckChartGraphs();
  EXPECT_TRUE(report.m_faults.empty());
  EXPECT_EQ(report.m_cycles, (std::vector<std::string>{"Leben -> Stayman -> Leben", "Stayman -> Stayman"}));
}

// Links work in both directions once the tables are joined: RootNode leads into the fragment, and
// the fragment leads back to Pass in the chart's own table. Two nodes from each give four shapes.
TEST(ChartGraphCheck, AFragmentJoinsTheChartsGraphAndItsNamesMustBeDistinct) {
  const ChartNode<int> own[] = {{"RootNode", kDecision, AnyTest, "FragmentEntry", "Pass"}, {"Pass", kConstant, PASS}};
  const ChartNode<int> fragment[] = {{"FragmentEntry", kDecision, AnyTest, "FragmentLeaf", "Pass"},
                                     {"FragmentLeaf", kConstant, ChartBid(2, CLUBS)}};
  const ChartGraph<int> joined("G", {own, fragment});
  EXPECT_TRUE(joined.mCheck().empty());
  EXPECT_EQ(joined.mShapes().size(), 4u);
  // Without the fragment the same table is faulty, so a chart that uses one must be given both
  // tables.
  EXPECT_EQ(ChartGraph<int>("G", own).mCheck(),
            std::vector<std::string>{"G: node RootNode leads to missing node 'FragmentEntry'"});
  // Names share one space across all joined tables, so a second Pass is a duplicate even though
  // each table is sound in that respect by itself.
  const ChartNode<int> clash[] = {{"Pass", kConstant, PASS}};
  const std::vector<std::string> faults = ChartGraph<int>("G", {own, fragment, clash}).mCheck();
  ASSERT_FALSE(faults.empty());
  EXPECT_EQ(faults.front(), "G: duplicate node Pass");
}

}  // namespace
