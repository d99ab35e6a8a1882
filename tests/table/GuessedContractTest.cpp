#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "TableTestSupport.h"
#include "core/DealText.h"
#include "table/GuessedContract.h"
#include "table/Scoring.h"

using namespace tabletest;

namespace {

// holdings per suit as text "AKQJ" etc., clubs first.
sHand handOf(const char* clubs, const char* diamonds, const char* hearts, const char* spades) {
  sHand h;
  const std::string text = std::string(spades) + "." + hearts + "." + diamonds + "." + clubs;
  if (!ParseHandText(text, h)) throw std::invalid_argument("handOf: " + text);
  return h;
}

// North-South hold eight spades, six hearts and 24 total points, four spades each.
CDeal spadeFitDeal() {
  CDeal d;
  d.mSetHand(NORTH, handOf("432", "AK2", "AK2", "AKQJ"));
  d.mSetHand(SOUTH, handOf("765", "543", "543", "T987"));
  d.mSetHand(EAST, handOf("KQJ", "QJT9", "QJT9", "65"));
  d.mSetHand(WEST, handOf("AT98", "876", "876", "432"));
  return d;
}

// A call engine that bids the given calls for the given seats and passes otherwise.
struct ScriptedCalls : CCallEngine {
  std::vector<std::pair<int, TCall>> script;  // (seat, call), used in order
  std::unique_ptr<CCallEngine> mClone() const override { return std::make_unique<ScriptedCalls>(*this); }
  TCall mComputeCall(CTableSupervisor& t, sTsHelperArrays&) override {
    for (auto& [seat, call] : script)
      if (seat == t.m_SeatOnTurn && call != PASS && t.mIsLegalCall(call)) {
        const TCall c = call;
        call = PASS;
        return c;
      }
    return PASS;
  }
};

CTableSupervisor analysisTableWith(std::unique_ptr<CCallEngine> engine) {
  std::shared_ptr<CCallEngine> e(std::move(engine));
  SetCallEngineFactory([e]() -> std::unique_ptr<CCallEngine> { return e ? e->mClone() : nullptr; });
  TableArgs a;
  a.humans = allSeats(false);
  CTableSupervisor t = makeTable(a);
  SetCallEngineFactory(nullptr);
  return t;
}

sPossibleContract defeated(int side, int doubled, int undertricks) {
  return sPossibleContract{side, false, NO_CALL, doubled, -1, undertricks};
}
sPossibleContract made(int side, TCall contract, int doubled, int tricks) {
  return sPossibleContract{side, true, contract, doubled, tricks, -1};
}

}  // namespace

TEST(GuessedContract, ScoresThatNothingOrAPassOutGives) {
  sTsHelperArrays x;
  EXPECT_EQ(GuessContractFromScore(10, false, false, spadeFitDeal(), NORTH, x), (sGuessedContract{4, 133, 0, 0}));
  EXPECT_EQ(GuessContractFromScore(0, false, false, spadeFitDeal(), NORTH, x), (sGuessedContract{4, 0, 0, 0}));
}

TEST(GuessedContract, APassedOutSimulationFallsBackOnTheStrengthOfTheHands) {
  sTsHelperArrays x;
  // +620 with North-South vulnerable; no engine bids, so the simulation is passed out. Eight
  // spades and 24 total points: four spades making ten, by South (equal spade length).
  const sGuessedContract g = GuessContractFromScore(620, true, false, spadeFitDeal(), NORTH, x);
  EXPECT_EQ(g, (sGuessedContract{SOUTH, BID(4, SPADES), 0, 10}));
  // A second call gives the same answer.
  EXPECT_EQ(GuessContractFromScore(620, true, false, spadeFitDeal(), NORTH, x), g);
}

// The computer players of the guess think under the caller's exchange: every call is chosen
// there, and a stop asked for during the auction holds for the rest of the board.
TEST(GuessedContract, TheSimulationHearsTheCallersStopRequest) {
  struct Log {
    std::vector<const sTsHelperArrays*> exchanges;
    std::vector<bool> stopSeen;
  };
  struct WatchingCalls : CCallEngine {
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::unique_ptr<CCallEngine> mClone() const override { return std::make_unique<WatchingCalls>(*this); }
    TCall mComputeCall(CTableSupervisor&, sTsHelperArrays& x) override {
      log->exchanges.push_back(&x);
      log->stopSeen.push_back(x.mIsStopRequested());
      if (log->exchanges.size() == 2) x.mRequestStop();
      return PASS;
    }
  };
  WatchingCalls engine;
  const auto log = engine.log;
  SetCallEngineFactory([engine] { return engine.mClone(); });
  sTsHelperArrays x;
  const sGuessedContract g = GuessContractFromScore(620, true, false, spadeFitDeal(), NORTH, x);
  SetCallEngineFactory(nullptr);
  EXPECT_EQ(g, (sGuessedContract{SOUTH, BID(4, SPADES), 0, 10}));
  ASSERT_EQ(log->exchanges.size(), 4u);  // passed out
  for (std::size_t i = 0; i < log->exchanges.size(); ++i) {
    EXPECT_EQ(log->exchanges[i], &x) << "call " << i;
    EXPECT_EQ(log->stopSeen[i], i >= 2) << "call " << i;
  }
  EXPECT_TRUE(x.mIsStopRequested());
}

// Every guess plays on an analysis table of its own: two threads guessing at once get what
// each gets alone.
TEST(GuessedContract, TwoThreadsGuessAtOnce) {
  struct Board {
    int score;
    bool nsVul, ewVul;
    CDeal deal;
  };
  const Board boards[] = {{620, true, false, spadeFitDeal()},
                          {-100, false, false, roundRobinDeal()},
                          {140, false, false, spadeFitDeal()},
                          {-50, true, true, roundRobinDeal()}};
  std::vector<sGuessedContract> want;
  sTsHelperArrays x;
  for (const Board& b : boards) want.push_back(GuessContractFromScore(b.score, b.nsVul, b.ewVul, b.deal, NORTH, x));
  int wrong[2] = {0, 0};
  auto work = [&](int first) {
    sTsHelperArrays own;
    for (int round = 0; round < 5; ++round)
      for (std::size_t i = 0; i < std::size(boards); ++i) {
        const std::size_t k = (i + first) % std::size(boards);
        const Board& b = boards[k];
        if (GuessContractFromScore(b.score, b.nsVul, b.ewVul, b.deal, NORTH, own) != want[k]) ++wrong[first];
      }
  };
  std::thread one(work, 0), two(work, 1);
  one.join();
  two.join();
  EXPECT_EQ(wrong[0], 0);
  EXPECT_EQ(wrong[1], 0);
}

TEST(GuessedContract, TheSimulatedResultWinsWhenItGivesTheScore) {
  sTsHelperArrays x;
  auto engine = std::make_unique<ScriptedCalls>();
  engine->script = {{SOUTH, BID(4, SPADES)}};
  CTableSupervisor t = analysisTableWith(std::move(engine));
  PlayBoardOnTable(t, x, spadeFitDeal(), NORTH, true, false);
  ASSERT_EQ(t.m_ContractCall, BID(4, SPADES));
  ASSERT_EQ(t.m_Declarer, SOUTH);
  const int tricks = t.m_TricksWon[0];
  const int score = NorthSouthScore(SOUTH, BID(4, SPADES), tricks, 0, true, false);
  const sGuessedContract g = GuessContractOnTable(t, x, score, true, false, spadeFitDeal(), NORTH);
  EXPECT_EQ(g, (sGuessedContract{SOUTH, BID(4, SPADES), 0, tricks})) << "score " << score;
}

TEST(GuessedContract, MadeOrDefeated) {
  const std::vector<sPossibleContract> both = {made(0, BID(1, 0), 0, 7), defeated(1, 1, 2)};
  const std::vector<sPossibleContract> madeOnly = {made(0, BID(1, 0), 0, 7)};
  const std::vector<sPossibleContract> defeatedOnly = {defeated(1, 1, 2)};
  struct Case {
    const char* what;
    const std::vector<sPossibleContract>& list;
    int score;
    bool nsVul, ewVul;
    CDeal deal;
    bool made;
  };
  const Case cases[] = {
      {"only made", madeOnly, 800, false, false, roundRobinDeal(), true},
      {"only defeated", defeatedOnly, 550, false, false, spadeFitDeal(), false},
      {"800 is always defeated", both, 800, false, false, spadeFitDeal(), false},
      {"1400 is always defeated", both, -1400, true, true, spadeFitDeal(), false},
      {"550 is always made", both, 550, false, false, roundRobinDeal(), true},
      {"650 is always made", both, -650, false, false, roundRobinDeal(), true},
      {"150: 24 points without a minor fit are not enough", both, 150, false, false, spadeFitDeal(), true},
      {"150: weak hands went down", both, -150, false, false, spadeFitDeal(), false},
      {"400 with the losers not vulnerable is made", both, -400, false, false, spadeFitDeal(), true},
      {"2200 needs 27 high-card points", both, 2200, false, false, spadeFitDeal(), false},
      {"an unlisted score is made", both, 300, false, false, roundRobinDeal(), true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GuessIsMadeContract(c.list, c.score, c.nsVul, c.ewVul, c.deal), c.made) << c.what;
}

namespace {

// The analysis table as the simulation left it: a contract by the losing side (East-West)
// and the tricks they took.
void simulated(CTableSupervisor& t, int declarer, TCall contract, int tricks) {
  t.m_ContractCall = contract;
  t.m_Declarer = declarer;
  t.m_Doubling = 0;
  t.m_TricksWon[PartnershipOf(declarer)] = tricks;
  t.m_TricksWon[1 - PartnershipOf(declarer)] = 13 - tricks;
}

}  // namespace

TEST(GuessedContract, DefeatedContractsFitTheLevelToTheUndertricks) {
  sTsHelperArrays x;
  struct Case {
    const char* what;
    TCall contract;
    int tricks;
    int undertricks, doubled;
    sGuessedContract want;
  };
  const Case cases[] = {
      {"two down undoubled, nine tricks in hearts: four hearts doubled",
       BID(2, HEARTS),
       9,
       2,
       0,
       {EAST, BID(4, HEARTS), 1, 9}},
      {"one down: 3C taking nine becomes 4C", BID(3, CLUBS), 9, 1, 0, {EAST, BID(4, CLUBS), 0, 9}},
      {"one down: 3NT taking nine stays, with eight", BID(3, NOTRUMP), 9, 1, 0, {EAST, BID(3, NOTRUMP), 0, 8}},
      {"one down: 2D taking six stays, with seven", BID(2, DIAMONDS), 6, 1, 0, {EAST, BID(2, DIAMONDS), 0, 7}},
      {"one down: 3H taking seven becomes 2H", BID(3, HEARTS), 7, 1, 0, {EAST, BID(2, HEARTS), 0, 7}},
      {"exactly the simulated result", BID(4, SPADES), 8, 2, 1, {EAST, BID(4, SPADES), 1, 8}},
  };
  for (const auto& c : cases) {
    CTableSupervisor t = makeTable(TableArgs{});
    simulated(t, EAST, c.contract, c.tricks);
    const std::vector<sPossibleContract> list = {made(0, BID(1, 0), 0, 7), defeated(1, c.doubled, c.undertricks)};
    EXPECT_EQ(GuessDefeatedContract(t, x, list, false, false, roundRobinDeal(), NORTH), c.want) << c.what;
  }
}

TEST(GuessedContract, TheDefeatedCandidatePrefersUndoubledAndFewUndertricks) {
  sTsHelperArrays x;
  CTableSupervisor t = makeTable(TableArgs{});
  simulated(t, EAST, BID(2, HEARTS), 6);
  // Undoubled three down comes before doubled one down; five down undoubled is passed over.
  const std::vector<sPossibleContract> list = {defeated(1, 1, 1), defeated(1, 0, 5), defeated(1, 0, 3)};
  const sGuessedContract g = GuessDefeatedContract(t, x, list, false, false, roundRobinDeal(), NORTH);
  EXPECT_EQ(g.m_Doubling, 0);
  // Three down with six tricks fits one level higher: 3H.
  EXPECT_EQ(g, (sGuessedContract{EAST, BID(3, HEARTS), 0, 6}));
}

TEST(GuessedContract, WithoutASoundBidTheBaseIsTwoNotrumpByTheStrongerHand) {
  sTsHelperArrays x;
  // Passed-out simulation; East-West go down with no 7-card major and no 8-card minor fit:
  // the base contract 2NT is played by the East-West hand with more points.
  TableArgs a;
  a.humans = allSeats(false);
  CTableSupervisor t = makeTable(a);
  // East-West: six spades, six hearts, seven diamonds, seven clubs; East the stronger hand.
  CDeal deal;
  deal.mSetHand(EAST, handOf("432", "5432", "AKQ", "AKQ"));
  deal.mSetHand(WEST, handOf("8765", "876", "432", "432"));
  deal.mSetHand(NORTH, handOf("AK", "AKQ", "JT98", "JT98"));
  deal.mSetHand(SOUTH, handOf("QJT9", "JT9", "765", "765"));
  ASSERT_TRUE(deal.mIsValid());
  PlayBoardOnTable(t, x, deal, NORTH, false, false);
  ASSERT_EQ(t.m_ContractCall, 0);
  // The tricks of 2NT by East, played out the same way on a copy.
  CTableSupervisor copy = t;
  PlayBoardOnTable(copy, x, deal, NORTH, false, false, EAST, BID(2, NOTRUMP));
  const int tricks = copy.m_TricksWon[1];
  ASSERT_LT(tricks, 8);
  const std::vector<sPossibleContract> list = {defeated(1, 0, 8 - tricks)};
  const sGuessedContract g = GuessDefeatedContract(t, x, list, false, false, deal, NORTH);
  EXPECT_EQ(g, (sGuessedContract{EAST, BID(2, NOTRUMP), 0, tricks}));
}

TEST(GuessedContract, PlayingTheBoardIsBounded) {
  sTsHelperArrays x;
  // A call engine that always doubles: every step is refused, and the play-out stops.
  struct AlwaysDouble : CCallEngine {
    std::unique_ptr<CCallEngine> mClone() const override { return std::make_unique<AlwaysDouble>(); }
    TCall mComputeCall(CTableSupervisor&, sTsHelperArrays&) override { return DOUBLE; }
  };
  CTableSupervisor t = analysisTableWith(std::make_unique<AlwaysDouble>());
  PlayBoardOnTable(t, x, spadeFitDeal(), NORTH, false, false);
  EXPECT_EQ(t.mGetState(), START_OF_AUCTION);
  // A table that refuses the board (a deal that is not complete) is left alone.
  CDeal broken = spadeFitDeal();
  broken.mClearHand(WEST);
  CTableSupervisor u = analysisTableWith(nullptr);
  PlayBoardOnTable(u, x, broken, NORTH, false, false);
  EXPECT_EQ(u.mGetState(), READY_FOR_SPECIFIED_DEAL);
  const sGuessedContract g = GuessContractOnTable(u, x, 620, true, false, broken, NORTH);
  EXPECT_NE(g.m_Contract, 0);
}
