// The engine at the table: the records the supervisor keeps through its seam, the computer's
// call and the interpretation of every recorded call.

#include <gtest/gtest.h>

#include "../table/TableTestSupport.h"
#include "bidding/BiddingEngine.h"
#include "bidding/CallJudgingHook.h"
#include "bidding/ChartRegistration.h"
#include "bidding/EngineFailureLog.h"
#include "bidding/MeaningBuilder.h"

namespace {

using namespace tabletest;

// A type of its own, with the base constructors inherited, gives the chart templates below an
// instantiation separate from one on plain ChartContext.
struct TableContext : ChartContext {
  using ChartContext::ChartContext;
};
using TableCompute = TComputeContext<TableContext>;

// Interpretation used at the table: every call shows its caller's seat in m_Keycards (a field
// nothing else touches) and a point range; 1NT cannot be interpreted.
bool Always(TableContext&) { return true; }
// The caller's seat travels in the engine code as 5 + m_me, so a test can tell from a record whose
// call was interpreted. The points depend only on whether the call is a pass: 0 to 11 for a pass,
// 12 to 21 for anything else.
CEngineCallInfo Interpret(TableContext& c, const TCall& call) {
  if (call == BID(1, NOTRUMP)) throw std::out_of_range("TableChart::Interpret");
  CMeaning m;
  m.m_HCP = call == PASS ? sRange(0, 11) : sRange(12, 21);
  // Codes below 16 are pass, double and redouble; they have no strain, so they must not mark a
  // suit.
  if (call >= 16) {
    m.m_Shown[BID_STRAIN(call)] = true;
    m.m_Length[BID_STRAIN(call)].min = 4;
  }
  return CallInfo(call).Code(5 + c.m_me).Meaning(m);
}
// The message is compared in the test of the throwing chart, so the two must change together.
TCall Explode(TableCompute&) { throw std::logic_error("TableChart::Explode"); }
// A constant node holds its call directly, while the leaf node below runs a function; that is the
// one difference between the two graphs.
const ChartNode<TableCompute> kPassNodes[] = {{"RootNode", kConstant, PASS}};
const ChartNode<TableCompute> kExplodingNodes[] = {{"RootNode", kLeaf, Explode}};
// The graph is a local static, built on the first call. The chart definitions further down take a
// reference to it while globals are being initialised, and this way it exists by then.
const ChartGraph<TableCompute>& PassGraph() {
  static const ChartGraph<TableCompute> graph("TablePass", kPassNodes);
  return graph;
}
const ChartGraph<TableCompute>& ExplodingGraph() {
  static const ChartGraph<TableCompute> graph("TableBoom", kExplodingNodes);
  return graph;
}
// Both charts apply everywhere and share Interpret. When the second one throws while choosing, the
// resulting pass can still be interpreted, so the only failures logged come from the choice.
const ChartDefinition<TableContext, TableCompute> kPassChart{"TablePass", Always, Interpret, PassGraph()};
const ChartDefinition<TableContext, TableCompute> kExplodingChart{"TableBoom", Always, Interpret, ExplodingGraph()};

// Runs a real supervisor with the engine core installed through global factories. A test registers
// a chart pair or leaves it out, builds a table, deals, and then either steps the computer seats
// with RunAuction or enters calls by hand through the driver. What it checks are the records
// reached by BiddingRecordsOf and the failure log.
class BiddingAtTheTable : public ::testing::Test {
 protected:
  BiddingAtTheTable() {
    InstallBiddingEngineCore();
    // The log is global and its counts are compared exactly, so each test has to start from an
    // empty one.
    ClearEngineFailures();
  }
  ~BiddingAtTheTable() override {
    // The factories and the hook are global too; a null pointer takes them out again, so a later
    // test in the same program does not find this engine installed.
    SetAuctionMeaningRecordsFactory(nullptr);
    SetCallEngineFactory(nullptr);
    SetJudgeTwoCallsHook(nullptr);
  }

  // Steps the computer players until the deal is passed out or the play begins.
  static void RunAuction(Driver& d) {
    // The limit of 40 steps keeps an auction that fails to end from hanging the test; the check of
    // the call count then reports it.
    for (int guard = 0; guard < 40 && d.t.m_AuctionInProgress; ++guard) d.command(CV_STEP_FORWARD);
  }
};

TEST_F(BiddingAtTheTable, FourComputersWithoutAnyChartPassTheDealOut) {
  TableArgs args;
  args.humans = allSeats(false);
  CTableSupervisor table = makeTable(args);
  Driver d{table};
  d.dealHands(roundRobinDeal(), NORTH);
  RunAuction(d);
  ASSERT_EQ(table.m_CallCount, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(table.m_Calls[i], PASS) << i;
  const CBiddingMeaningRecords& records = BiddingRecordsOf(table);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(records.m_EngineCallInfos[i].m_Call, PASS) << i;
    EXPECT_TRUE(records.m_EngineCallInfos[i].mAlternatives().empty()) << i;  // nothing could interpret it
    EXPECT_EQ(records.m_CallMeanings[i], CMeaning()) << i;
  }
  // The only failures are the expected ones: no chart for the call, none for its meaning.
  EXPECT_EQ(UnexpectedEngineFailureCount(), 0);
  // Two entries for each of the four passes: 4 * 2 = 8.
  EXPECT_EQ(EngineFailures().size(), 8u);
}

TEST_F(BiddingAtTheTable, EveryRecordedCallCarriesItsInterpretation) {
  // Declared before the table and therefore destroyed after it, so the chart stays in place for
  // the table's whole life.
  TChartPair<TableContext, TableCompute> chart(kPassChart, sChartKeys{1, 1, "TablePass", "A test chart"});
  TableArgs args;
  args.humans = allSeats(false);
  CTableSupervisor table = makeTable(args);
  Driver d{table};
  d.dealHands(roundRobinDeal(), EAST);
  RunAuction(d);
  ASSERT_EQ(table.m_CallCount, 4);
  const CBiddingMeaningRecords& records = BiddingRecordsOf(table);
  for (int i = 0; i < 4; ++i) {
    // The dealer makes call 0 and the turn moves clockwise. Call 3 is (1 + 3) % 4 = 0, North,
    // whose engine code is 5.
    const int seat = (EAST + i) % 4;
    const CEngineCallInfo& info = records.m_EngineCallInfos[i];
    EXPECT_EQ(info.m_Call, PASS);
    EXPECT_EQ(info.m_EngineCode, 5 + seat) << i;
    ASSERT_EQ(info.mAlternatives().size(), 1u);
    EXPECT_EQ(info.mAlternatives()[0].m_HCP, sRange(0, 11));
    EXPECT_EQ(info.mAlternatives()[0].m_TP.max, 14) << i;  // the critic's early-pass limit
    EXPECT_EQ(records.m_CallMeanings[i].m_HCP, sRange(0, 11));
    // Each seat has called once, so what is known about the player is what that one pass showed.
    EXPECT_EQ(records.m_PlayerMeanings[seat].m_HCP, sRange(0, 11)) << seat;
  }
  EXPECT_EQ(table.m_CallChartNames[0], "TablePass");
  EXPECT_EQ(UnexpectedEngineFailureCount(), 0);
}

TEST_F(BiddingAtTheTable, AChooserFrontsEveryComputerCall) {
  // The chooser sees each computer seat on turn with its situation; the call it returns stands,
  // and so do the chart name and path it leaves.
  TChartPair<TableContext, TableCompute> chart(kPassChart, sChartKeys{1, 1, "TablePass", "A test chart"});
  std::vector<int> seatsAsked;
  SetCallChooser([&](CTableSupervisor& table, CBiddingSituation& situation, std::vector<int>* codes, bool* recordPath,
                     std::string& chartName, std::string& path) {
    seatsAsked.push_back(table.m_SeatOnTurn);
    // Only the opening call is replaced, and it brings its own chart name and path.
    if (table.m_CallCount == 0) {
      chartName = "Front";
      path = "y";
      return BID(1, CLUBS);
    }
    // Handing over to the situation takes the ordinary chart route, which is why the later calls
    // carry the name TablePass.
    return situation.mChooseCall(codes, recordPath, chartName, path);
  });
  TableArgs args;
  args.humans = allSeats(false);
  CTableSupervisor table = makeTable(args);
  Driver d{table};
  d.dealHands(roundRobinDeal(), SOUTH);
  RunAuction(d);
  // The chooser refers to the local seatsAsked and the fixture's destructor does not remove it, so
  // it has to be cleared before this test returns.
  SetCallChooser(nullptr);
  ASSERT_EQ(table.m_CallCount, 4);
  EXPECT_EQ(table.m_Calls[0], BID(1, CLUBS));
  EXPECT_EQ(table.m_CallChartNames[0], "Front");
  EXPECT_EQ(table.m_CallChartNames[1], "TablePass");
  // After South's 1C three passes end the auction, so the chooser is asked once per seat, dealer
  // first.
  EXPECT_EQ(seatsAsked, (std::vector<int>{SOUTH, WEST, NORTH, EAST}));
}

TEST_F(BiddingAtTheTable, AFailedInterpretationLeavesWhatTheCallerHasShown) {
  TChartPair<TableContext, TableCompute> chart(kPassChart, sChartKeys{1, 1, "TablePass", "A test chart"});
  TableArgs args;  // four human seats
  CTableSupervisor table = makeTable(args);
  Driver d{table};
  d.dealHands(roundRobinDeal(), NORTH);
  // North calls at indexes 0 and 4: first 1C, which is interpreted, then 1NT, for which Interpret
  // throws.
  for (TCall c : {BID(1, CLUBS), PASS, BID(1, HEARTS), PASS, BID(1, NOTRUMP)}) d.call(c);
  ASSERT_EQ(table.m_CallCount, 5);
  const CBiddingMeaningRecords& records = BiddingRecordsOf(table);
  // The call itself is kept, with no alternatives and an empty meaning. The player's record is
  // left alone, so the failure does not wipe out what 1C showed.
  EXPECT_TRUE(records.m_EngineCallInfos[4].mAlternatives().empty());
  EXPECT_EQ(records.m_EngineCallInfos[4].m_Call, BID(1, NOTRUMP));
  EXPECT_EQ(records.m_CallMeanings[4], CMeaning());
  // North's 1C is still known about North.
  EXPECT_EQ(records.m_PlayerMeanings[NORTH].m_HCP, sRange(12, 21));
  EXPECT_TRUE(records.m_PlayerMeanings[NORTH].m_Shown[CLUBS]);
  EXPECT_EQ(UnexpectedEngineFailureCount(), 1);
  // The failure was provoked on purpose; emptying the log keeps it from being counted after this
  // test.
  ClearEngineFailures();
}

TEST_F(BiddingAtTheTable, TakingBackACallRebuildsTheCallersRecord) {
  TChartPair<TableContext, TableCompute> chart(kPassChart, sChartKeys{1, 1, "TablePass", "A test chart"});
  TableArgs args;
  CTableSupervisor table = makeTable(args);
  Driver d{table};
  d.dealHands(roundRobinDeal(), NORTH);
  d.call(BID(1, CLUBS));
  table.mUndoLastCall();
  // 1C was North's only call, so without it the record must equal a freshly made meaning.
  EXPECT_EQ(BiddingRecordsOf(table).m_PlayerMeanings[NORTH], CMeaning());
}

TEST_F(BiddingAtTheTable, RebuildingASeatUsesOnlyItsOwnCalls) {
  TChartPair<TableContext, TableCompute> chart(kPassChart, sChartKeys{1, 1, "TablePass", "A test chart"});
  TableArgs args;
  CTableSupervisor table = makeTable(args);
  Driver d{table};
  d.dealHands(roundRobinDeal(), EAST);  // South's calls are indexes 1, 5, 9, ...
  // The calls fall to East 1C, South 1D, West pass, North 1H, East pass, South 1S. Each bid is in
  // a different suit, so a suit in South's record tells whose call it came from.
  for (TCall c : {BID(1, CLUBS), BID(1, DIAMONDS), PASS, BID(1, HEARTS), PASS, BID(1, SPADES)}) d.call(c);
  ASSERT_EQ(table.m_CallCount, 6);
  const CBiddingMeaningRecords& records = BiddingRecordsOf(table);
  EXPECT_TRUE(records.m_PlayerMeanings[SOUTH].m_Shown[SPADES]);
  table.mUndoLastCall();
  EXPECT_EQ(table.m_SeatOnTurn, SOUTH);
  // The records reference taken before the undo is read again here: the rebuild changes the same
  // object. Only call 1, the 1D, is left for South; clubs or hearts would mean that calls of East
  // or North had been mixed in.
  const CMeaning& south = records.m_PlayerMeanings[SOUTH];
  EXPECT_TRUE(south.m_Shown[DIAMONDS]);
  EXPECT_FALSE(south.m_Shown[SPADES]);
  EXPECT_FALSE(south.m_Shown[CLUBS]);
  EXPECT_FALSE(south.m_Shown[HEARTS]);
  EXPECT_EQ(south.m_HCP, sRange(12, 21));
}

TEST_F(BiddingAtTheTable, AChartThatThrowsMakesTheComputerPassAndIsLogged) {
  TChartPair<TableContext, TableCompute> chart(kExplodingChart, sChartKeys{1, 1, "TableBoom", "A test chart"});
  TableArgs args;
  args.humans = allSeats(false);
  CTableSupervisor table = makeTable(args);
  Driver d{table};
  d.dealHands(roundRobinDeal(), NORTH);
  RunAuction(d);
  ASSERT_EQ(table.m_CallCount, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(table.m_Calls[i], PASS);
  // One failure per computer call, all from Explode. The four passes made instead are interpreted
  // without an error and add nothing to the count.
  EXPECT_EQ(UnexpectedEngineFailureCount(), 4);
  EXPECT_EQ(EngineFailures().front().m_What, "TableChart::Explode");
  ClearEngineFailures();
}

TEST_F(BiddingAtTheTable, AnInterpretationGivenWithTheCallIsRecordedAsExternallyExplained) {
  TableArgs args;
  CTableSupervisor table = makeTable(args);
  Driver d{table};
  d.dealHands(roundRobinDeal(), NORTH);
  CMeaningAlternatives given;
  CMeaning m;
  m.m_HCP = {8, 10};
  m.m_Length[DIAMONDS].min = 6;
  // The meaning goes into the main list and an empty one into the second list, so a mix-up of the
  // two would show in the checks below.
  given.mOr(m).mAddToSecondList(CMeaning());
  sTableRequest r;
  r.m_Command = CV_CALL;
  r.m_Call = BID(2, DIAMONDS);
  // The flag goes together with the interpretation. No chart is registered here, so the recorded
  // meaning can only come from the request.
  r.m_InterpretationGiven = true;
  r.m_Interpretation = given;
  d.send(r);
  ASSERT_EQ(table.m_CallCount, 1);
  const CBiddingMeaningRecords& records = BiddingRecordsOf(table);
  const CEngineCallInfo& info = records.m_EngineCallInfos[0];
  EXPECT_EQ(info.m_Call, BID(2, DIAMONDS));
  EXPECT_EQ(info.m_Description, 197);
  // No chart produced this explanation, so the engine code stays 0 and the call does not count as
  // forcing.
  EXPECT_EQ(info.m_EngineCode, 0);
  EXPECT_FALSE(info.m_Forcing);
  ASSERT_EQ(info.mAlternatives().size(), 1u);
  EXPECT_TRUE(info.mAlternatives()[0].m_Shown[DIAMONDS]);  // marked by its length
  EXPECT_EQ(info.mSecondList().size(), 1u);
  EXPECT_EQ(records.m_CallMeanings[0].m_HCP, sRange(8, 10));
  EXPECT_EQ(records.m_PlayerMeanings[NORTH].m_HCP, sRange(8, 10));
}

TEST_F(BiddingAtTheTable, HandEvaluationOfTheSeatOnTurn) {
  TableArgs args;
  CTableSupervisor table = makeTable(args);
  Driver d{table};
  d.dealHands(roundRobinDeal(), NORTH);
  // North: spades K 9 5, hearts Q 8 4, diamonds J 7 3, clubs A T 6 2.
  const sHandEvaluation e = BuildAuctionSituation(table);
  // King 3, queen 2, jack 1 and ace 4 make 10, one honour in each suit.
  EXPECT_EQ(e.m_Hcp, 10);
  EXPECT_EQ(e.m_SuitHcp[CLUBS], 4);
  EXPECT_EQ(e.m_SuitHcp[SPADES], 3);
  // The totals are compared with their own parts, so these two checks hold for whatever counting
  // method is in force.
  EXPECT_EQ(e.m_TotalPoints, e.m_Hcp + e.m_DistributionPoints + e.m_FitPoints);
  EXPECT_EQ(e.m_PtX2, e.m_SuitPtX2[0] + e.m_SuitPtX2[1] + e.m_SuitPtX2[2] + e.m_SuitPtX2[3]);
}

TEST_F(BiddingAtTheTable, HandEvaluationWithNobodyOnTurnThrows) {
  TableArgs args;
  CTableSupervisor table = makeTable(args);
  // Nothing has been dealt yet, so no seat is on turn and there is no hand to value.
  EXPECT_THROW(BuildAuctionSituation(table), std::out_of_range);
}

}  // namespace
