#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "TableTestSupport.h"
#include "table/DealStatsRecord.h"
#include "table/DoubleDummyHook.h"

using namespace tabletest;

namespace {

// A call engine driven by the test.
struct FakeCallEngine : CCallEngine {
  std::function<TCall(CTableSupervisor&, sTsHelperArrays&)> choose;
  int* calls = nullptr;
  std::unique_ptr<CCallEngine> mClone() const override { return std::make_unique<FakeCallEngine>(*this); }
  TCall mComputeCall(CTableSupervisor& t, sTsHelperArrays& x) override {
    if (calls) ++*calls;
    return choose(t, x);
  }
};

struct CardLog {
  std::vector<int> seats;
  std::vector<int> levels;  // per correction call
  std::vector<int> correctedTricks;
};

struct FakeCardEngine : CCardEngine {
  std::function<sCard(CTableSupervisor&)> choose;
  CardLog* log = nullptr;
  bool throws = false;
  std::unique_ptr<CCardEngine> mClone() const override { return std::make_unique<FakeCardEngine>(*this); }
  sCard mChooseOpeningLead(CTableSupervisor& t, sTsHelperArrays&) override { return pick(t); }
  sCard mChooseCard(CTableSupervisor& t, sTsHelperArrays&) override { return pick(t); }
  void mCorrectCardDoubleDummy(CTableSupervisor& t, int level, sTsHelperArrays&) override {
    if (log) {
      log->levels.push_back(level);
      log->correctedTricks.push_back(t.m_TrickIndex);
    }
  }
  sCard pick(CTableSupervisor& t) {
    if (log) log->seats.push_back(t.m_SeatOnTurn);
    if (throws) throw std::runtime_error("no card");
    return choose(t);
  }
};

// Builds a table whose engines are the given fakes; the seams are emptied again at once.
CTableSupervisor tableWith(const TableArgs& a, std::unique_ptr<CCallEngine> call,
                           std::unique_ptr<CCardEngine> cardEngine) {
  std::shared_ptr<CCallEngine> c(std::move(call));
  std::shared_ptr<CCardEngine> k(std::move(cardEngine));
  SetCallEngineFactory([c]() -> std::unique_ptr<CCallEngine> { return c ? c->mClone() : nullptr; });
  SetCardEngineFactory([k]() -> std::unique_ptr<CCardEngine> { return k ? k->mClone() : nullptr; });
  CTableSupervisor t = makeTable(a);
  SetCallEngineFactory(nullptr);
  SetCardEngineFactory(nullptr);
  return t;
}

}  // namespace

TEST(TableComputerCall, AnEngineFailureIsAPass) {
  auto engine = std::make_unique<FakeCallEngine>();
  engine->choose = [](CTableSupervisor&, sTsHelperArrays&) -> TCall { throw std::out_of_range("no chart"); };
  TableArgs a;
  a.humans = allSeats(false);
  CTableSupervisor t = tableWith(a, std::move(engine), nullptr);
  Driver d{t};
  d.dealHands(roundRobinDeal(), NORTH);
  EXPECT_EQ(d.command(CV_STEP_FORWARD).m_Error, TS_NO_ERROR);
  EXPECT_EQ(t.m_Calls[0], PASS);
}

TEST(TableComputerCall, AnIllegalComputerCallStaysPending) {
  auto engine = std::make_unique<FakeCallEngine>();
  int calls = 0;
  engine->calls = &calls;
  engine->choose = [](CTableSupervisor&, sTsHelperArrays&) { return DOUBLE; };
  TableArgs a;
  a.humans = allSeats(false);
  CTableSupervisor t = tableWith(a, std::move(engine), nullptr);
  Driver d{t};
  d.dealHands(roundRobinDeal(), NORTH);
  EXPECT_EQ(d.command(CV_STEP_FORWARD).m_Error, INTERNAL_ERROR_INVALID_COMPUTER_CALL);
  EXPECT_EQ(t.m_CallCount, 0);
  EXPECT_TRUE(t.m_PendingCallValid);
  EXPECT_EQ(d.command(CV_STEP_FORWARD).m_Error, INTERNAL_ERROR_INVALID_COMPUTER_CALL);
  EXPECT_EQ(calls, 1);  // offered again, not computed again
}

TEST(TableComputerCall, HintsAndTheirTexts) {
  auto engine = std::make_unique<FakeCallEngine>();
  int calls = 0;
  bool stop = false;
  engine->calls = &calls;
  engine->choose = [&stop](CTableSupervisor& t, sTsHelperArrays& x) {
    t.m_PendingChartName = "Opening";
    t.m_PendingChartPath = "yny";
    if (stop) x.mRequestStop();  // the user pressed "Play Now!" meanwhile
    return BID(1, 4);
  };
  TableArgs a;  // four human seats: the hints are for the user
  CTableSupervisor t = tableWith(a, std::move(engine), nullptr);
  Driver d{t};
  d.dealHands(roundRobinDeal(), NORTH);

  // A hint cut short: stepping forward computes again; the user's call keeps no texts.
  stop = true;
  EXPECT_EQ(d.command(CV_HINT_CALL).m_Error, TS_NO_ERROR);
  EXPECT_TRUE(t.m_PendingCallValid);
  EXPECT_TRUE(t.m_PendingCallCutShort);
  EXPECT_EQ(t.m_CallCount, 0);
  d.call(BID(1, 4));
  EXPECT_FALSE(t.m_CallTextsKept[0]);
  d.command(CV_STEP_BACK);

  // A hint that was not cut short: the user's call takes its chart name and path.
  stop = false;
  d.command(CV_HINT_CALL);
  EXPECT_FALSE(t.m_PendingCallCutShort);
  const int before = calls;
  d.command(CV_HINT_CALL);
  EXPECT_EQ(calls, before);  // the pending hint is not computed again
  d.call(BID(1, 4));
  EXPECT_TRUE(t.m_CallTextsKept[0]);
  EXPECT_EQ(t.m_CallChartNames[0], "Opening");
  EXPECT_EQ(t.m_CallChartPaths[0], "yny");

  // Starting over offers that call again, with its texts.
  d.command(CV_START_DEAL_OVER);
  EXPECT_TRUE(t.m_PendingCallValid);
  EXPECT_EQ(t.m_PendingCall, BID(1, 4));
  EXPECT_EQ(t.m_PendingChartName, "Opening");
  EXPECT_EQ(t.m_PendingChartPath, "yny");
}

// Each position of the auction holds its call and the texts kept with it as one: a call taken
// back keeps its texts for the replay, and a different call put in its place leaves nothing of
// them behind, nor does a copy of the table read the texts of the table it came from.
TEST(TableComputerCall, TheTextsOfAPositionGoWithItsCall) {
  auto engine = std::make_unique<FakeCallEngine>();
  engine->choose = [](CTableSupervisor& t, sTsHelperArrays&) {
    t.m_PendingChartName = "Opening";
    t.m_PendingChartPath = "yny";
    return BID(1, 4);
  };
  TableArgs a;
  std::unique_ptr<CTableSupervisor> copy;
  {
    CTableSupervisor t = tableWith(a, std::move(engine), nullptr);
    Driver d{t};
    d.dealHands(roundRobinDeal(), NORTH);
    d.command(CV_HINT_CALL);
    d.call(BID(1, 4));
    ASSERT_TRUE(t.m_CallTextsKept[0]);

    d.command(CV_STEP_BACK);
    EXPECT_EQ(t.m_Calls[0], BID(1, 4));
    EXPECT_TRUE(t.m_CallTextsKept[0]);
    EXPECT_EQ(t.m_CallChartNames[0], "Opening");
    EXPECT_TRUE(t.m_PendingCallValid);

    copy = std::make_unique<CTableSupervisor>(t);
    d.call(PASS);
    EXPECT_EQ(t.m_Calls[0], PASS);
    EXPECT_FALSE(t.m_CallTextsKept[0]);
    EXPECT_EQ(t.m_CallChartNames[0], "");
    EXPECT_EQ(t.m_CallChartPaths[0], "");
  }
  // The copy was taken before the pass and outlives its original.
  EXPECT_EQ(copy->m_Calls[0], BID(1, 4));
  EXPECT_TRUE(copy->m_CallTextsKept[0]);
  EXPECT_EQ(copy->m_CallChartNames[0], "Opening");
  EXPECT_EQ(copy->m_CallChartPaths[0], "yny");
  *copy = tableWith(TableArgs{}, nullptr, nullptr);
  EXPECT_FALSE(copy->m_CallTextsKept[0]);
  EXPECT_EQ(copy->m_CallChartNames[0], "");
}

TEST(TableComputerCall, CutShortCallsAreComputedAgainWhenSteppingForward) {
  auto engine = std::make_unique<FakeCallEngine>();
  int calls = 0;
  engine->calls = &calls;
  engine->choose = [&calls](CTableSupervisor&, sTsHelperArrays& x) {
    if (calls == 1) x.mRequestStop();
    return PASS;
  };
  TableArgs a;
  a.humans = seats(true, false, false, false);
  CTableSupervisor t = tableWith(a, std::move(engine), nullptr);
  Driver d{t};
  d.dealHands(roundRobinDeal(), NORTH);
  d.command(CV_HINT_CALL);  // cut short
  ASSERT_TRUE(t.m_PendingCallCutShort);
  d.command(CV_AUTOMATIC_NEXT);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(t.m_CallCount, 1);
}

TEST(TableComputerCard, FallbackCardsWhenTheEngineFails) {
  struct Case {
    const char* what;
    std::vector<sCard> before;  // cards played first (by force)
    sCard want;
  };
  // West leads against 1NT by South. West: C J73 D Q84 H K95 S AT62.
  const Case cases[] = {
      {"opening lead: the lowest club", {}, card(CLUBS, THREE)},
      {"following: the lowest of the led suit", {card(HEARTS, KING)}, card(HEARTS, FOUR)},  // North
  };
  for (const auto& c : cases) {
    auto engine = std::make_unique<FakeCardEngine>();
    engine->throws = true;
    TableArgs a;
    a.humans = allSeats(false);
    CTableSupervisor t = tableWith(a, nullptr, std::move(engine));
    Driver d{t};
    d.dealHands(roundRobinDeal(), NORTH);
    d.contract(SOUTH, BID(1, 4));
    sTableRequest r;
    r.m_Command = CV_FORCE_PLAY;
    for (const sCard& k : c.before) {
      r.m_Card = k;
      ASSERT_EQ(d.send(r).m_Error, TS_NO_ERROR);
    }
    d.command(CV_STEP_FORWARD);
    const int n = static_cast<int>(c.before.size());
    EXPECT_EQ(t.m_Plays(0, n), c.want) << c.what;
  }
  // A void in clubs leads the lowest diamond.
  CDeal deal = roundRobinDeal();
  for (int m : {JACK, SEVEN, THREE}) deal.mRemoveCard(WEST, card(CLUBS, m));
  for (int m : {ACE, TEN, SIX}) deal.mRemoveCard(NORTH, card(SPADES, m == ACE ? KING : m == TEN ? NINE : FIVE));
  for (int m : {JACK, SEVEN, THREE}) deal.mAddCard(NORTH, card(CLUBS, m));
  for (int m : {KING, NINE, FIVE}) deal.mAddCard(WEST, card(SPADES, m));
  ASSERT_TRUE(deal.mIsValid());
  TableArgs a;
  a.humans = allSeats(false);
  CTableSupervisor t = makeTable(a);
  Driver d{t};
  d.dealHands(deal, NORTH);
  d.contract(SOUTH, BID(1, 4));
  d.command(CV_STEP_FORWARD);
  EXPECT_EQ(t.m_Plays(0, 0), card(DIAMONDS, FOUR));
}

TEST(TableComputerCard, LevelsForTheDoubleDummyCorrection) {
  CardLog log;
  auto engine = std::make_unique<FakeCardEngine>();
  engine->log = &log;
  engine->choose = [](CTableSupervisor& t) {
    Driver probe{t};
    return probe.lowestLegal();
  };
  TableArgs a;
  a.humans = allSeats(false);
  a.profiles[0].m_levels.m_openingLeadLevel = 7;
  a.profiles[1].m_levels.m_openingLeadLevel = 5;
  for (int k = 0; k < 12; ++k) {
    a.profiles[0].m_levels.m_aPlayLevelPerTrick[k] = 100 + k;
    a.profiles[1].m_levels.m_aPlayLevelPerTrick[k] = 200 + k;
  }
  CTableSupervisor t = tableWith(a, nullptr, std::move(engine));
  Driver d{t};
  d.dealHands(roundRobinDeal(), NORTH);
  d.contract(SOUTH, BID(2, 3));
  for (int n = 0; n < 52; ++n) ASSERT_EQ(d.command(CV_STEP_FORWARD).m_Error, TS_NO_ERROR);
  ASSERT_EQ(log.seats.size(), 52u);
  EXPECT_EQ(log.seats[0], WEST);
  EXPECT_EQ(log.seats[1], NORTH);  // dummy's card goes through the engine as well
  // The opening lead uses the leader's opening-lead level; later cards the play level of the
  // trick; nothing is corrected on the last trick.
  ASSERT_EQ(log.levels.size(), 48u);
  EXPECT_EQ(log.levels[0], 5);
  for (size_t i = 1; i < log.levels.size(); ++i) {
    const int trick = log.correctedTricks[i];
    EXPECT_LT(trick, 12);
    EXPECT_TRUE(log.levels[i] == 100 + trick || log.levels[i] == 200 + trick) << i;
  }
}

TEST(TableComputerCard, TwoFixedCorrectionsInDiamondContracts) {
  // West: S A T 6, H 9 8 3 2, D 9 5, C A T 8 6; North: S 9 8, H Q 7 6, D A Q 6 4, C K 7 5 4.
  auto hand = [](int s, int h, int d, int c) {
    sHand x;
    const int hs[4] = {c, d, h, s};
    for (int u = 0; u < 4; ++u) {
      x.m_holdings[u] = hs[u];
      x.m_lengths[u] = __builtin_popcount(hs[u]);
    }
    return x;
  };
  CDeal deal;
  deal.mSetHand(WEST, hand(4368, 195, 136, 4432));
  deal.mSetHand(NORTH, hand(192, 1072, 5140, 2092));
  deal.mCompleteAtRandom(17);
  ASSERT_TRUE(deal.mIsValid());

  struct Case {
    const char* what;
    sCard engineLead;
    sCard want;
  };
  const Case cases[] = {{"a club lead becomes the six", card(CLUBS, ACE), card(CLUBS, SIX)},
                        {"another suit stays", card(SPADES, ACE), card(SPADES, ACE)}};
  for (const auto& c : cases) {
    auto engine = std::make_unique<FakeCardEngine>();
    engine->choose = [&c](CTableSupervisor&) { return c.engineLead; };
    TableArgs a;
    a.humans = allSeats(false);
    CTableSupervisor t = tableWith(a, nullptr, std::move(engine));
    Driver d{t};
    d.dealHands(deal, NORTH);
    d.contract(SOUTH, BID(3, DIAMONDS));  // West leads
    d.command(CV_STEP_FORWARD);
    EXPECT_EQ(t.m_Plays(0, 0), c.want) << c.what;
  }
  // North plays second to a club that is not the ace: its club becomes the king.
  auto engine = std::make_unique<FakeCardEngine>();
  engine->choose = [](CTableSupervisor& t) { return t.m_SeatOnTurn == NORTH ? card(CLUBS, FOUR) : card(CLUBS, TEN); };
  TableArgs a;
  a.humans = allSeats(false);
  CTableSupervisor t = tableWith(a, nullptr, std::move(engine));
  Driver d{t};
  d.dealHands(deal, NORTH);
  d.contract(SOUTH, BID(3, DIAMONDS));  // West leads, North (dummy) plays second
  d.command(CV_STEP_FORWARD);
  ASSERT_EQ(t.m_Plays(0, 0), card(CLUBS, SIX));  // the first correction again
  d.command(CV_STEP_FORWARD);
  EXPECT_EQ(t.m_Plays(0, 1), card(CLUBS, KING));
  // Not in a diamond contract: both choices stand.
  CTableSupervisor u = tableWith(a, nullptr, [] {
    auto e = std::make_unique<FakeCardEngine>();
    e->choose = [](CTableSupervisor& t) { return t.m_SeatOnTurn == NORTH ? card(CLUBS, FOUR) : card(CLUBS, TEN); };
    return e;
  }());
  Driver e{u};
  e.dealHands(deal, NORTH);
  e.contract(SOUTH, BID(3, HEARTS));
  e.command(CV_STEP_FORWARD);
  e.command(CV_STEP_FORWARD);
  EXPECT_EQ(u.m_Plays(0, 0), card(CLUBS, TEN));
  EXPECT_EQ(u.m_Plays(0, 1), card(CLUBS, FOUR));
}

namespace {

struct RecordingSink : CStatisticsSink {
  std::map<int, bool> enabled;
  std::vector<std::pair<int, sDealStatsRecord>> added, pending;
  bool mIsEnabled(const void*, int seat) override { return enabled[seat]; }
  void mAddDeal(const void*, int seat, const sDealStatsRecord& r) override { added.emplace_back(seat, r); }
  void mStorePending(const void*, int seat, const sDealStatsRecord& r) override { pending.emplace_back(seat, r); }
};

}  // namespace

TEST(TableScoring, StatisticsOfTheUsersSeats) {
  auto sink = std::make_shared<RecordingSink>();
  sink->enabled = {{NORTH, true}, {EAST, true}, {SOUTH, false}, {WEST, false}};
  SetStatisticsSink(sink);
  for (int method : {4, 3, 0}) {
    sink->added.clear();
    sink->pending.clear();
    TableArgs a;
    a.scoreMethod = method;
    a.humans = seats(true, true, true, false);  // West is not the user's: no record
    CTableSupervisor t = makeTable(a);
    Driver d{t};
    d.dealHands(roundRobinDeal(), EAST, false, true);
    d.contract(WEST, BID(1, 4));
    for (int n = 0; n < 52; ++n) d.play(d.lowestLegal(), t.m_Human[t.m_SeatOnTurn] ? CV_PLAY : CV_FORCE_PLAY);
    ASSERT_EQ(t.mGetState(), END_OF_CARDPLAY);
    d.command(CV_SCORE_THIS_DEAL);
    const auto& records = method == 3 ? sink->pending : sink->added;
    ASSERT_EQ(records.size(), 2u) << method;
    const sDealStatsRecord& north = records[0].second;
    const sDealStatsRecord& east = records[1].second;
    EXPECT_EQ(records[0].first, NORTH);
    EXPECT_EQ(north.m_Dealer, 1);  // East is North's LHO
    EXPECT_EQ(east.m_Dealer, 0);
    EXPECT_FALSE(north.m_OwnVulnerable);
    EXPECT_TRUE(north.m_OtherVulnerable);
    EXPECT_EQ(north.m_Result.m_Declarer, 3);  // West is North's RHO
    EXPECT_EQ(east.m_Result.m_Declarer, 2);
    EXPECT_EQ(north.m_Result.m_Score, -east.m_Result.m_Score);
    EXPECT_EQ(north.m_HCP[0], t.m_Deal.mHand(NORTH).mHCP());
    EXPECT_EQ(east.m_HCP[2], t.m_Deal.mHand(WEST).mHCP());
    if (method != 3) {
      EXPECT_EQ(north.m_Comparison, north.m_Result.m_Score);
      EXPECT_EQ(north.m_LowestComparison, -7000);
      EXPECT_EQ(north.m_HighestComparison, 7600);
      EXPECT_EQ(east.m_LowestComparison, -7600);
      EXPECT_EQ(east.m_HighestComparison, 7000);
    }
  }
  SetStatisticsSink(nullptr);
}

TEST(TableScoring, DuplicateStatisticsWaitForTheReplay) {
  auto sink = std::make_shared<RecordingSink>();
  sink->enabled = {{SOUTH, true}};
  SetStatisticsSink(sink);
  TableArgs a;
  a.scoreMethod = 2;
  a.humans = seats(false, false, true, false);
  CTableSupervisor t = makeTable(a);
  Driver d{t};
  d.dealHands(roundRobinDeal(), NORTH);
  d.contract(SOUTH, BID(1, 4));
  d.claim(0, 9);
  d.command(CV_SCORE_THIS_DEAL);
  EXPECT_TRUE(sink->added.empty());
  d.command(CV_INITIALIZE_DEAL);
  d.command(CV_DUPLICATE_REPLAY);
  for (int i = 0; i < 4; ++i) d.command(CV_STEP_FORWARD);  // passed out
  d.command(CV_SCORE_THIS_DEAL);
  ASSERT_EQ(sink->added.size(), 1u);
  const sDealStatsRecord& r = sink->added[0].second;
  EXPECT_EQ(r.m_Result.m_Contract, BID(1, 4));
  EXPECT_EQ(r.m_Result.m_Declarer, 0);
  EXPECT_EQ(r.m_Result.m_TricksWon, 9);
  EXPECT_EQ(r.m_Result.m_Score, 150);
  EXPECT_EQ(r.m_SecondResult.m_Declarer, 4);
  EXPECT_EQ(r.m_Comparison, 4);  // 150 is four IMPs
  EXPECT_EQ(r.m_LowestComparison, -24);
  SetStatisticsSink(nullptr);
}

TEST(TableClaims, CountWithoutADoubleDummySolverPlaysTheRestOut) {
  TableArgs a;
  a.humans = allSeats(false);
  CTableSupervisor t = makeTable(a);
  Driver d{t};
  d.dealHands(roundRobinDeal(), NORTH);
  d.contract(SOUTH, BID(2, HEARTS));
  for (int n = 0; n < 9; ++n) d.command(CV_STEP_FORWARD);  // two tricks and a card
  CTableSupervisor copy = t;
  Driver c{copy};
  while (copy.mGetState() == DURING_CARDPLAY) c.command(CV_STEP_FORWARD);
  sTsHelperArrays x;
  EXPECT_EQ(t.ComputeClaimTricks(0, x), copy.m_TricksWon[0] - t.m_TricksWon[0]);
  EXPECT_EQ(t.ComputeClaimTricks(1, x), copy.m_TricksWon[1] - t.m_TricksWon[1]);
  // The count changes nothing at the table.
  EXPECT_EQ(t.m_TrickIndex, 2);
  EXPECT_EQ(t.m_CardInTrick, 1);
  EXPECT_EQ(t.mGetState(), DURING_CARDPLAY);
}

namespace {
// A solver that answers a fixed count and remembers the time limit it was given.
class CFixedCountSolver : public CDoubleDummySolver {
 public:
  CFixedCountSolver(int tricks, int* limit) : m_tricks(tricks), m_limit(limit) {}
  std::unique_ptr<CDoubleDummySolver> mClone() const override {
    return std::make_unique<CFixedCountSolver>(m_tricks, m_limit);
  }
  sSolverResult mSolve(int timeLimitMs, const sSolverPosition&, const std::atomic<bool>*, int, int) override {
    *m_limit = timeLimitMs;
    sSolverResult a;
    a.m_tricks = m_tricks;
    a.m_aborted = m_tricks < 0;
    return a;
  }
  void mClearTable() override {}

 private:
  int m_tricks;
  int* m_limit;
};
}  // namespace

TEST(TableClaims, CountFromADoubleDummySolver) {
  int budget = 0;
  SetDoubleDummySolverFactory([&budget] { return std::make_unique<CFixedCountSolver>(4, &budget); });
  TableArgs a;
  a.humans = allSeats(false);
  a.profiles[1].m_levels.m_aPlayLevelPerTrick[1] = 2;
  CTableSupervisor t = makeTable(a);
  Driver d{t};
  d.dealHands(roundRobinDeal(), NORTH);
  d.contract(SOUTH, BID(2, HEARTS));
  for (int n = 0; n < 4; ++n) d.command(CV_STEP_FORWARD);
  sTsHelperArrays x;
  const int onTurn = PartnershipOf(t.m_SeatOnTurn);
  EXPECT_EQ(t.ComputeClaimTricks(onTurn, x), 4);
  EXPECT_EQ(t.ComputeClaimTricks(1 - onTurn, x), 13 - (1 + 4));
  EXPECT_EQ(budget, 3000);  // a play level of 1 or more at this trick
  // Not in play: 0.
  d.claim(0, 0);
  EXPECT_EQ(t.ComputeClaimTricks(0, x), 0);
  SetDoubleDummySolverFactory(nullptr);
}

TEST(TableClaims, ASolverOutOfTimeFallsBackToThePlayOut) {
  int budget = 0;
  SetDoubleDummySolverFactory([&budget] { return std::make_unique<CFixedCountSolver>(-1, &budget); });
  TableArgs a;
  a.humans = allSeats(false);
  CTableSupervisor t = makeTable(a);
  Driver d{t};
  d.dealHands(roundRobinDeal(), NORTH);
  d.contract(SOUTH, BID(2, HEARTS));
  for (int n = 0; n < 4; ++n) d.command(CV_STEP_FORWARD);
  CTableSupervisor copy = t;
  Driver c{copy};
  while (copy.mGetState() == DURING_CARDPLAY) c.command(CV_STEP_FORWARD);
  sTsHelperArrays x;
  EXPECT_EQ(t.ComputeClaimTricks(0, x), copy.m_TricksWon[0] - t.m_TricksWon[0]);
  EXPECT_EQ(budget, 1000);
  SetDoubleDummySolverFactory(nullptr);
}

namespace {
// A card engine of the claim's play-out: it notes which exchange each card is chosen under and
// whether a stop is requested there, plays like the fall-back card, and after its third card
// asks to stop, as the user would while the count runs.
struct StopWatchingCardEngine : CCardEngine {
  struct Log {
    std::vector<const sTsHelperArrays*> exchanges;
    std::vector<bool> stopSeen;
  };
  std::shared_ptr<Log> log = std::make_shared<Log>();
  std::unique_ptr<CCardEngine> mClone() const override { return std::make_unique<StopWatchingCardEngine>(*this); }
  sCard mChooseOpeningLead(CTableSupervisor&, sTsHelperArrays& x) override { return pick(x); }
  sCard mChooseCard(CTableSupervisor&, sTsHelperArrays& x) override { return pick(x); }
  void mCorrectCardDoubleDummy(CTableSupervisor&, int, sTsHelperArrays&) override {}
  sCard pick(sTsHelperArrays& x) {
    log->exchanges.push_back(&x);
    log->stopSeen.push_back(x.mIsStopRequested());
    if (log->exchanges.size() == 3) x.mRequestStop();
    throw std::runtime_error("the fall-back card");
  }
};

// All four seats computer-played, two tricks and a card into 2H by South.
CTableSupervisor tableInPlay(const CDeal& deal) {
  TableArgs a;
  a.humans = allSeats(false);
  CTableSupervisor t = makeTable(a);
  Driver d{t};
  d.dealHands(deal, NORTH);
  d.contract(SOUTH, BID(2, HEARTS));
  for (int n = 0; n < 9; ++n) d.command(CV_STEP_FORWARD);
  return t;
}

// What playing the rest out with the fall-back cards gives the partnership.
int playedOut(const CTableSupervisor& t, int partnership) {
  CTableSupervisor copy = t;
  Driver c{copy};
  while (copy.mGetState() == DURING_CARDPLAY) c.command(CV_STEP_FORWARD);
  return copy.m_TricksWon[partnership] - t.m_TricksWon[partnership];
}
}  // namespace

// The play-out thinks under the caller's exchange: a stop asked for while it runs holds for the
// rest of it and is still there for the caller; the count is the same.
TEST(TableClaims, ThePlayOutHearsTheCallersStopRequest) {
  CTableSupervisor t = tableInPlay(roundRobinDeal());
  const int want = playedOut(t, 0);
  StopWatchingCardEngine engine;
  const auto log = engine.log;
  SetCardEngineFactory([engine] { return engine.mClone(); });
  sTsHelperArrays x;
  const int got = t.ComputeClaimTricks(0, x);
  SetCardEngineFactory(nullptr);
  EXPECT_EQ(got, want);
  ASSERT_EQ(log->exchanges.size(), 52u - 9u);
  for (std::size_t i = 0; i < log->exchanges.size(); ++i) {
    EXPECT_EQ(log->exchanges[i], &x) << "card " << i;
    EXPECT_EQ(log->stopSeen[i], i >= 3) << "card " << i;
  }
  EXPECT_TRUE(x.mIsStopRequested());
}

// Every table finishes its claims on a private table of its own: two tables counting at once
// on two threads get what each gets alone, and a copied table counts on a table of its own too.
TEST(TableClaims, TwoTablesClaimAtOnce) {
  CTableSupervisor tables[2] = {tableInPlay(roundRobinDeal()), tableInPlay(CDeal(17))};
  int want[2][2];
  for (int i = 0; i < 2; ++i)
    for (int p = 0; p < 2; ++p) want[i][p] = playedOut(tables[i], p);
  int wrong[2] = {0, 0};
  auto work = [&](int i) {
    sTsHelperArrays x;
    for (int round = 0; round < 20; ++round)
      for (int p = 0; p < 2; ++p)
        if (tables[i].ComputeClaimTricks(p, x) != want[i][p]) ++wrong[i];
  };
  std::thread first(work, 0), second(work, 1);
  first.join();
  second.join();
  EXPECT_EQ(wrong[0], 0);
  EXPECT_EQ(wrong[1], 0);
  CTableSupervisor copy = tables[1];
  sTsHelperArrays x;
  EXPECT_EQ(copy.ComputeClaimTricks(0, x), want[1][0]);
  EXPECT_EQ(tables[1].ComputeClaimTricks(1, x), want[1][1]);
}

TEST(TableSimulation, PrivateTablesAreLoadedDirectly) {
  TableArgs a;
  a.humans = allSeats(false);
  CTableSupervisor sim = makeTable(a);
  CFixedLenVecPartnership2<sPairProfile> profiles;
  profiles[0].m_levels.mSetAll(4);
  profiles[1].m_sampleAtLevelZero = true;
  sim.mPrepareForSimulation(*sim.m_Meanings, profiles);
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(sim.m_PairProfiles[p].m_levels.m_biddingLevel, 0);
    EXPECT_EQ(sim.m_PairProfiles[p].m_levels.m_aPlayLevelPerTrick[11], 0);
    EXPECT_FALSE(sim.m_PairProfiles[p].m_sampleAtLevelZero);
  }
  EXPECT_EQ(profiles[0].m_levels.m_biddingLevel, 4);  // the caller's copy is untouched

  sim.mLoadDealAndContract(roundRobinDeal(), sSpecifiedContract{NORTH, 0, 0});
  EXPECT_EQ(sim.mGetState(), END_OF_CARDPLAY);
  sim.mLoadDealAndContract(roundRobinDeal(), sSpecifiedContract{NORTH, BID(4, 3), 1});
  EXPECT_EQ(sim.mGetState(), START_OF_CARDPLAY);
  EXPECT_EQ(sim.m_SeatOnTurn, EAST);

  CFixedLenVecPlayer4<sHand> hands;
  for (int s = 0; s < 4; ++s) hands[s] = roundRobinDeal().mHand(s);
  sim.mLoadHandsContractAndLead(hands, sSpecifiedContract{NORTH, BID(4, 3), 0}, card(CLUBS, KING));
  EXPECT_EQ(sim.mGetState(), START_OF_CARDPLAY);
  EXPECT_EQ(sim.m_CardInTrick, 1);
  EXPECT_EQ(sim.m_SeatOnTurn, SOUTH);

  CFixedLenVec<int, 14> leaders(0);
  sim.mLoadPlayPosition(5, 2, WEST, 3, 2, leaders, hands);
  EXPECT_EQ(sim.mGetState(), DURING_CARDPLAY);
  EXPECT_EQ(sim.m_SavedTrickIndex, 5);
  EXPECT_EQ(sim.m_SavedCardInTrick, 2);
  EXPECT_FALSE(sim.mIsEquivalentCard(card(CLUBS, ACE)));  // nothing stored beyond the position
}

TEST(TableScoring, RubberStatisticsCountTheGameFromBothSides) {
  auto sink = std::make_shared<RecordingSink>();
  sink->enabled = {{NORTH, true}, {EAST, true}};
  SetStatisticsSink(sink);
  TableArgs a;
  a.scoreMethod = 1;
  a.humans = seats(true, true, false, false);
  CTableSupervisor t = makeTable(a);
  Driver d{t};
  d.dealHands(roundRobinDeal(), NORTH);
  d.contract(SOUTH, BID(3, NOTRUMP));
  d.claim(0, 10);
  d.command(CV_SCORE_THIS_DEAL);
  ASSERT_EQ(sink->added.size(), 2u);
  const sDealStatsRecord& north = sink->added[0].second;
  const sDealStatsRecord& east = sink->added[1].second;
  EXPECT_TRUE(t.m_RubberScore.m_Vulnerable[0]);
  EXPECT_EQ(north.m_Game, 1);
  EXPECT_EQ(east.m_Game, -1);
  EXPECT_GT(north.m_Comparison, 0);
  EXPECT_EQ(north.m_Comparison, -east.m_Comparison);
  EXPECT_EQ(north.m_Rubber, 0);
  EXPECT_EQ(north.m_Result.m_Declarer, 2);  // South is North's partner
  EXPECT_EQ(east.m_Result.m_Declarer, 1);   // and East's LHO
  SetStatisticsSink(nullptr);
}
