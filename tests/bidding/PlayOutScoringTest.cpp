// Play-outs on the private tables (with the supervisor's own fall-back card play) and opening-lead
// judging over a stand-in for the card play engine's services.

#include "bidding/PlayOutScoring.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "BiddingTestSupport.h"
#include "bidding/JudgeSimulation.h"
#include "core/EngineClock.h"
#include "table/EngineHooks.h"
#include "table/TableSupervisor.h"

using namespace bidding_test;

namespace {

// Suits run spades, hearts, diamonds, clubs, split by dots, with T for the ten. The four spades
// support North's opening.
constexpr const char* kSouthHand = "AK32.Q54.J98.T76";

// A situation with a sampled deal drawn and ready to be played.
struct sSampled {
  // Members are destroyed in reverse order, so the bench outlives the situation that was made from
  // it.
  CAuctionBench bench{NORTH};
  std::unique_ptr<CBiddingSituation> s;
  std::vector<int> codes;
  // North opens 1S, East passes, and South is to call. The clock start and the budget are set by
  // hand because no judging call runs here to do it, and the sampling is prepared once so that
  // later draws can follow.
  explicit sSampled(const char* hand = kSouthHand) {
    bench.Add("1S").Add("P");
    bench.Profile(NORTH_SOUTH).m_levels.m_biddingLevel = 1;
    s = bench.Situation(hand, SOUTH);
    s->m_judgeClockStart = EngineClockMs();
    // In the clock's milliseconds this is 1073741824, about twelve days, so the budget does not
    // run out during a test.
    s->m_judgeBudget = 1 << 30;
    s->mPrepareSampling(&codes, true);
  }
  // Throwing ends the whole test. A fatal assertion here would return from this helper alone, and
  // the caller would go on without a deal.
  void Draw() {
    if (!s->mDrawDeal(&codes, true)) throw std::runtime_error("no deal drawn");
  }
};

}  // namespace

TEST(PlayOut, PlaysTheSampledDealOutWithoutChangingIt) {
  sSampled sample;
  ASSERT_TRUE(sample.s->m_profilesChanged);
  for (int i = 0; i < 5; ++i) {
    sample.Draw();
    // A copy and not a reference: compared with itself, a changed deal would go unnoticed.
    const CFixedLenVecPlayer4<sHand> deal = sample.s->mGetJudgeSimulation().m_Deal;
    // Two different trump suits and notrump, with North as declarer throughout.
    for (TCall call : {BID(4, SPADES), BID(3, NOTRUMP), BID(2, CLUBS)}) {
      const int tricks = sample.s->mPlayOutContract(&sample.codes, call, NORTH, false, false);
      EXPECT_GE(tricks, 0);
      EXPECT_LE(tricks, 13);
      EXPECT_EQ(sample.s->mPlayOutContract(&sample.codes, call, NORTH, true, false), tricks)
          << "doubling does not change the card play";
    }
    EXPECT_TRUE(sample.s->mGetJudgeSimulation().m_Deal == deal);
  }
  EXPECT_FALSE(sample.s->m_profilesChanged) << "the first play-out brought the private table up to date";
}

// The same play-out is reached in two ways: the table picks the lead itself, or the caller names
// that very card. Equal trick counts show that the named card replaces the choice and leaves the
// rest of the play unchanged.
TEST(PlayOut, AGivenOpeningLeadIsPlayedFirst) {
  sSampled sample;
  sample.Draw();
  // A reference is enough here because play-outs leave the sampled deal as it was; the loop below
  // reads it between play-outs.
  const CFixedLenVecPlayer4<sHand>& deal = sample.s->mGetJudgeSimulation().m_Deal;
  // East leads against North's 4S. The fall-back lead is East's lowest club (or lowest card of
  // his first suit); leading that card by hand must give the same play-out.
  int suit = 0;
  while (deal[EAST].m_holdings[suit] == 0) ++suit;
  // In two's complement, holding & -holding keeps the lowest set bit, and low bits are low cards.
  // For example, binary 10100 gives 100.
  const int holding = deal[EAST].m_holdings[suit];
  const sCard fallback{suit, holding & -holding};
  const int byComputer = sample.s->mPlayOutContract(&sample.codes, BID(4, SPADES), NORTH, false, false);
  // With this false the play-out uses the card passed last instead of choosing a lead.
  bool computerLeads = false;
  int call = BID(4, SPADES), declarer = NORTH;
  bool doubled = false, redoubled = false;
  EXPECT_EQ(sample.s->mPlayOut(&sample.codes, computerLeads, call, declarer, doubled, redoubled, fallback), byComputer);
  // Every other lead still gives a finished play-out.
  for (int s = 0; s < 4; ++s)
    for (int bit = 0; bit < 13; ++bit)
      if (deal[EAST].m_holdings[s] & (1 << bit)) {
        // East holds 13 cards, so this runs 13 times, once for each possible lead.
        const int tricks =
            sample.s->mPlayOut(&sample.codes, computerLeads, call, declarer, doubled, redoubled, sCard{s, 1 << bit});
        EXPECT_GE(tricks, 0);
        EXPECT_LE(tricks, 13);
      }
}

// Runs the judging with real draws and real play-outs. Which candidate wins depends on the sampled
// deals, so the test accepts any of the three but requires the call and its declarer to belong
// together.
TEST(PlayOut, ARealJudgingReturnsOneOfItsCandidates) {
  CAuctionBench bench(NORTH);
  CMeaning opening;
  opening.m_Length[SPADES] = sRange(5, 13);
  opening.m_HCP = sRange(12, 21);
  bench.Add("1S").Add("P").Shown(NORTH, opening);
  bench.Profile(NORTH_SOUTH).m_levels.m_biddingLevel = 1;
  auto s = bench.Situation(kSouthHand, SOUTH);
  std::vector<int> codes;
  // The lists run in parallel: entry i of the declarers and of the two lists of zeros belongs to
  // candidate i. Here that is 4S by North, 3NT by South and 2S by North.
  const auto result = s->mJudgeCall(&codes, {BID(4, SPADES), BID(3, NOTRUMP), BID(2, SPADES)}, {NORTH, SOUTH, NORTH},
                                    {0, 0, 0}, {0, 0, 0}, NO_CALL, false);
  const bool known = result == std::make_pair(BID(4, SPADES), static_cast<int>(NORTH)) ||
                     result == std::make_pair(BID(3, NOTRUMP), static_cast<int>(SOUTH)) ||
                     result == std::make_pair(BID(2, SPADES), static_cast<int>(NORTH));
  EXPECT_TRUE(known) << result.first << " by " << result.second;
  // A count above zero shows that deals were sampled, so the answer was not simply a candidate
  // returned unjudged.
  EXPECT_GT(bench.m_exchange.mReadLatestCallThinking().m_Deals, 0);
}

// The private table's commands clear the stop request of the exchange they are given; the user's
// request to stop must still reach the judging after its first play-out.
TEST(PlayOut, TheUsersStopRequestSurvivesThePlayOuts) {
  CAuctionBench bench(NORTH);
  bench.Add("1S").Add("P");
  bench.Profile(NORTH_SOUTH).m_levels.m_biddingLevel = 1;
  auto s = bench.Situation(kSouthHand, SOUTH);
  std::vector<int> codes;
  // Set before the judging starts, so it is already pending at the first sample. The judging still
  // completes that sample, which gives the deal count of 1 below.
  bench.m_exchange.mRequestStop();
  const auto result =
      s->mJudgeCall(&codes, {BID(4, SPADES), BID(3, NOTRUMP)}, {NORTH, SOUTH}, {0, 0}, {0, 0}, NO_CALL, false);
  EXPECT_TRUE(bench.m_exchange.mIsStopRequested());
  EXPECT_EQ(bench.m_exchange.mReadLatestCallThinking().m_Deals, 1);
  // Seats run from 0 to 3, so 4 cannot be a declarer.
  EXPECT_NE(result.second, 4) << "one sample was completed, so a candidate is chosen";
}

namespace {

// A card engine whose opening lead starts a play-out of its own, as a computer player of a
// private table starting a judging would; it then leaves the choice to the fall-back card.
thread_local bool t_inNestedLead = false;
// Both variables belong to the thread and not to an engine object, so clones of the engine on the
// same thread share them.
thread_local int t_nestedPlayOuts = 0;

// Both choosing methods end by throwing, which hands the choice to the fall-back card play. Trick
// counts therefore stay comparable with play-outs made without this engine, and a difference
// points to the nested play-out.
class CNestingCardEngine final : public CCardEngine {
 public:
  std::unique_ptr<CCardEngine> mClone() const override { return std::make_unique<CNestingCardEngine>(); }
  // The inner play-out asks for a lead as well. The flag makes that inner request throw at once;
  // without it the nesting would have no end. It is cleared again afterwards, so the next outer
  // play-out nests too.
  sCard mChooseOpeningLead(CTableSupervisor&, sTsHelperArrays&) override {
    if (!t_inNestedLead) {
      t_inNestedLead = true;
      // A different South hand, so the inner table holds another deal than the outer one, and
      // mixing up the two would show.
      sSampled inner("KQ2.AJ3.KQ987.32");
      inner.Draw();
      inner.s->mPlayOutContract(&inner.codes, BID(3, NOTRUMP), WEST, false, false);
      ++t_nestedPlayOuts;
      t_inNestedLead = false;
    }
    throw std::runtime_error("fall back");
  }
  sCard mChooseCard(CTableSupervisor&, sTsHelperArrays&) override { throw std::runtime_error("fall back"); }
  void mCorrectCardDoubleDummy(CTableSupervisor&, int, sTsHelperArrays&) override {}
};

}  // namespace

// First plays four deals without nesting and notes the results, then repeats them with a play-out
// started inside each opening lead. If the inner one used the outer table, the trick counts or the
// deals would differ.
TEST(PlayOut, APlayOutStartedInsideAPlayOutUsesATableOfItsOwn) {
  sSampled sample;
  std::vector<int> alone;
  std::vector<CFixedLenVecPlayer4<sHand>> deals;
  for (int i = 0; i < 4; ++i) {
    sample.Draw();
    deals.push_back(sample.s->mGetJudgeSimulation().m_Deal);
    alone.push_back(sample.s->mPlayOutContract(&sample.codes, BID(4, SPADES), NORTH, false, false));
  }

  // The tables are reset after the factory is set, so those of the first round do not carry on
  // into the second.
  SetCardEngineFactory([] { return std::make_unique<CNestingCardEngine>(); });
  ResetPlayOutTablesForTesting();
  t_nestedPlayOuts = 0;
  // A fresh sample with the same hand and auction must draw the same deals in the same order.
  sSampled again;
  for (int i = 0; i < 4; ++i) {
    again.Draw();
    // Fatal, because trick counts of different deals could not be compared.
    ASSERT_TRUE(again.s->mGetJudgeSimulation().m_Deal == deals[i]);
    EXPECT_EQ(again.s->mPlayOutContract(&again.codes, BID(4, SPADES), NORTH, false, false), alone[i]) << "deal " << i;
    EXPECT_TRUE(again.s->mGetJudgeSimulation().m_Deal == deals[i]) << "deal " << i;
  }
  // Restores the default engine and drops the tables again, so later tests do not meet the nesting
  // engine.
  SetCardEngineFactory(nullptr);
  ResetPlayOutTablesForTesting();
  // One for each outer play-out. A count of 0 would mean that the engine was not asked and the
  // comparison proved nothing.
  EXPECT_EQ(t_nestedPlayOuts, 4);
}

// --- Opening-lead judging ---

namespace {

// Gives scripted answers in place of the card play engine and records what it was asked. It also
// checks the arguments of each request, so every test that uses it covers the calling rules.
class CFakeLeadServices final : public CLeadJudgingServices {
 public:
  // The cache is prepared before a card has been played. The key is kept for the test that
  // compares it with the trump suit.
  void mPrepareCache(CDoubleDummyAnalyser*, int tricksPlayed, int key) override {
    ++m_prepareCalls;
    m_prepareKey = key;
    EXPECT_EQ(tricksPlayed, 0);
  }
  // The position is the one just after the lead: one card in the trick, the leader's left-hand
  // opponent to play, and the led card gone from the hand. The result is declarer's tricks, so
  // against 4S a 10 means made and a 9 means set.
  int mDoubleDummyTricks(CDoubleDummyAnalyser*, long long allowanceMs, const int (&hands)[4][4], long long (&)[4],
                         int seatToPlay, int, int, int cardsInTrick, const sCard* trick, bool& timedOut,
                         sTsHelperArrays*, bool, bool) override {
    // Counted first, so both the time-out check and m_tricks see the number of the current call,
    // starting from 1.
    ++m_ddCalls;
    m_allowances.push_back(allowanceMs);
    if (m_situation) m_tiers.push_back(m_situation->m_tierIndex);
    EXPECT_EQ(cardsInTrick, 1);
    EXPECT_EQ(seatToPlay, (m_leader + 1) % 4);
    EXPECT_EQ(hands[m_leader][trick[0].m_suit] & trick[0].m_mask, 0) << "the led card has left the leader's hand";
    // With the default start of -1 the upper limit is 0, which the count has already passed, so no
    // call times out. A start of 6 with 2 time-outs hits calls 6 and 7.
    if (m_ddCalls >= m_timeOutAt && m_ddCalls < m_timeOutAt + m_timeOuts) timedOut = true;
    // Also runs on a call that times out, so a test can use m_tricks to move the clock during that
    // solve.
    return m_tricks(trick[0]);
  }
  // Returns the mask as set, even for cards that are not in the hand; removing those is left to
  // the judging.
  int mChooseLeadSuit(std::vector<int>*, int suit, int, int, const sPairProfile&, const sRange (&)[4], TCall,
                      bool parity) override {
    m_parity = parity;
    return m_allowed[suit];
  }

  int m_leader = WEST;
  int m_allowed[4] = {FULL_SUIT, FULL_SUIT, FULL_SUIT, FULL_SUIT};
  // Ten tricks for any lead: 4S just makes and the candidates are equal.
  std::function<int(const sCard&)> m_tricks = [](const sCard&) { return 10; };
  int m_timeOutAt = -1;
  int m_timeOuts = 1;  // the calls from m_timeOutAt on that time out
  int m_ddCalls = 0;
  int m_prepareCalls = 0;
  int m_prepareKey = -1;
  bool m_parity = false;
  std::vector<long long> m_allowances;
  std::vector<int> m_tiers;
  // Not owned. Judge points it at the current situation so that the tier can be read during a
  // solve.
  CBiddingSituation* m_situation = nullptr;
};

// South opened 1S and North raised to 4S; West leads.
class LeadJudgingTest : public ::testing::Test {
 protected:
  // The clock is replaced first, so time moves only when a test changes m_now and the budget
  // arithmetic is exact.
  void SetUp() override {
    SetEngineClockForTesting([this] { return m_now; });
    m_services = std::make_shared<CFakeLeadServices>();
    SetLeadJudgingServices(m_services);
    m_bench.Calls({"1S", "P", "4S", "P", "P", "P"});
    m_bench.Profile(EAST_WEST).m_levels.m_openingLeadLevel = 1;
    // Play-outs use the same trick function as the double-dummy answers, so a switch between the
    // two methods does not change which lead is better. The counter tells how many samples took
    // this path.
    SetPlayOutHookForTesting([this](CBiddingSituation&, const sPlayOutRequest& r) {
      ++m_playOuts;
      EXPECT_FALSE(r.m_ComputerLeads);
      return m_services->m_tricks(r.m_Lead);
    });
  }
  // The hook and the clock capture this fixture, so they must be gone before it is destroyed.
  void TearDown() override {
    SetLeadJudgingServices(nullptr);
    SetPlayOutHookForTesting(nullptr);
    SetEngineClockForTesting(nullptr);
  }
  // Each call builds a new situation on the same bench, and the assignment destroys the former
  // one. The services' plain pointer is therefore renewed before the judging starts.
  sCard Judge(const char* hand = "Q5.KJ62.A9843.T7") {
    m_situation = m_bench.Situation(hand, WEST);
    m_services->m_situation = m_situation.get();
    int declarer = SOUTH, contract = BID(4, SPADES), doubling = 0;
    return m_situation->mJudgeOpeningLead(&m_codes, m_default, declarer, contract, doubling, nullptr);
  }
  sCardThinking Progress() { return m_bench.m_exchange.mReadLatest(); }

  CAuctionBench m_bench{SOUTH};
  std::shared_ptr<CFakeLeadServices> m_services;
  std::unique_ptr<CBiddingSituation> m_situation;
  std::vector<int> m_codes;
  // The lead chosen by the rules, held in the default hand. In tests that allow no hearts, getting
  // it back shows that the judging did not pick a card.
  sCard m_default{HEARTS, KING};
  long long m_now = 1000;
  int m_playOuts = 0;
};

}  // namespace

// At level 0 the rules' lead comes back before the cache is even prepared. Without services it
// comes back too, and play-outs are not used in their place.
TEST_F(LeadJudgingTest, DeclinesWithoutLevelOrServices) {
  m_bench.Profile(EAST_WEST).m_levels.m_openingLeadLevel = 0;
  EXPECT_EQ(Judge(), m_default);
  EXPECT_EQ(m_services->m_prepareCalls, 0);
  m_bench.Profile(EAST_WEST).m_levels.m_openingLeadLevel = 1;
  // The fixture keeps its own shared pointer, so its counters remain readable.
  SetLeadJudgingServices(nullptr);
  EXPECT_EQ(Judge(), m_default);
  EXPECT_EQ(m_playOuts, 0);
}

// The allowed masks are cut down to the cards held, then listed from clubs to spades and from low
// to high within a suit. That gives two clubs, one diamond, no heart and one spade, four in all.
TEST_F(LeadJudgingTest, CandidatesAreTheAllowedCardsLowestFirst) {
  m_services->m_allowed[CLUBS] = TEN | SEVEN;
  m_services->m_allowed[DIAMONDS] = ACE | KING;  // the king is not in the hand
  m_services->m_allowed[HEARTS] = 0;
  m_services->m_allowed[SPADES] = FIVE;
  Judge();
  const sCardThinking p = Progress();
  ASSERT_EQ(p.m_Count, 4);
  EXPECT_EQ(p.m_Cards[0], (sCard{CLUBS, SEVEN}));
  EXPECT_EQ(p.m_Cards[1], (sCard{CLUBS, TEN}));
  EXPECT_EQ(p.m_Cards[2], (sCard{DIAMONDS, ACE}));
  EXPECT_EQ(p.m_Cards[3], (sCard{SPADES, FIVE}));
  EXPECT_EQ(m_services->m_prepareCalls, 1);
  EXPECT_EQ(m_services->m_prepareKey, SPADES);
  EXPECT_FALSE(m_services->m_parity) << "two clubs, five diamonds, four hearts: only one odd suit";
}

// Against 4S the club holds declarer to 9 tricks and the diamond gives 10. After 20 samples with
// two solves each, 40 in all, the diamond is dropped and the single candidate left ends the
// judging.
TEST_F(LeadJudgingTest, TheLeadThatSetsTheContractWins) {
  m_services->m_allowed[CLUBS] = TEN;
  m_services->m_allowed[DIAMONDS] = ACE;
  m_services->m_allowed[HEARTS] = 0;
  m_services->m_allowed[SPADES] = 0;
  m_services->m_tricks = [](const sCard& c) { return c.m_suit == CLUBS ? 9 : 10; };
  EXPECT_EQ(Judge(), (sCard{CLUBS, TEN}));
  EXPECT_EQ(m_services->m_ddCalls, 40) << "the diamond lead was never better and goes after 20 samples";
}

// With equal results the order of the candidates decides: the club comes first in the list and
// stays.
TEST_F(LeadJudgingTest, EqualLeadsLeaveTheEarlierOne) {
  m_services->m_allowed[CLUBS] = TEN;
  m_services->m_allowed[DIAMONDS] = ACE;
  m_services->m_allowed[HEARTS] = 0;
  m_services->m_allowed[SPADES] = 0;
  EXPECT_EQ(Judge(), (sCard{CLUBS, TEN}));
  EXPECT_EQ(m_services->m_ddCalls, 40) << "the later lead goes after 20 samples: the earlier was never worse";
}

// Unlike the judging of a call, which completes one sample after an early stop, this one makes no
// solve and returns the rules' lead.
TEST_F(LeadJudgingTest, AStopBeforeTheFirstSampleKeepsTheRulesLead) {
  m_services->m_allowed[CLUBS] = TEN;
  m_services->m_allowed[DIAMONDS] = ACE;
  m_bench.m_exchange.mRequestStop();
  EXPECT_EQ(Judge(), m_default);
  EXPECT_EQ(m_services->m_ddCalls, 0);
}

// Deals are still drawn up to the cap of 201, but with no candidate there is nothing to solve and
// nothing to choose.
TEST_F(LeadJudgingTest, NoAllowedCardGivesTheRulesLeadAfterTheCap) {
  for (int& mask : m_services->m_allowed) mask = 0;
  EXPECT_EQ(Judge(), m_default);
  EXPECT_EQ(Progress().m_Deals, 201);
  EXPECT_EQ(m_services->m_ddCalls, 0);
}

// In a cycle of 20 draws, one uses tier 2, five use tier 1 and fourteen use tier 0. With one
// candidate there is one solve per sample, so entry sample - 1 belongs to that sample. After
// sample 20 the next draw is number 21, 21 % 20 is 1, and the tier is 2.
TEST_F(LeadJudgingTest, DrawsUseTheStrengthTiersInTurn) {
  m_services->m_allowed[CLUBS] = TEN;
  m_services->m_allowed[DIAMONDS] = m_services->m_allowed[HEARTS] = m_services->m_allowed[SPADES] = 0;
  EXPECT_EQ(Judge(), (sCard{CLUBS, TEN}));
  ASSERT_EQ(m_services->m_tiers.size(), 201u) << "one candidate runs to the sample cap";
  for (int sample = 1; sample <= 201; ++sample) {
    const int next = sample + 1;  // the tier is set for the draw that follows
    const int want = next % 20 == 1 ? 2 : (next % 20 >= 2 && next % 20 <= 6) ? 1 : 0;
    EXPECT_EQ(m_services->m_tiers[sample - 1], want) << "after sample " << sample;
  }
}

// The clock stands still, so only the number of finished samples changes the share: 3000 / 20 =
// 150 at first, then 3000 / 18 = 166 by whole-number division. From the eleventh sample on there
// is nothing left to spread over, and the limit of 2400 applies.
TEST_F(LeadJudgingTest, TheAllowanceSpreadsTheBudgetOverTheFirstSamples) {
  m_services->m_allowed[CLUBS] = TEN;
  m_services->m_allowed[DIAMONDS] = ACE;
  m_services->m_allowed[HEARTS] = m_services->m_allowed[SPADES] = 0;
  m_services->m_tricks = [](const sCard& c) { return c.m_suit == CLUBS ? 9 : 10; };
  Judge();
  ASSERT_GE(m_services->m_allowances.size(), 24u);
  // Budget 3000 ms, nothing spent, two candidates: 3000 / ((10 - done) * 2), at most 2400.
  const long long want[] = {150, 150, 166, 166, 187, 187, 214, 214,  250,  250,  300,
                            300, 375, 375, 500, 500, 750, 750, 1500, 1500, 2400, 2400};
  for (std::size_t i = 0; i < std::size(want); ++i) EXPECT_EQ(m_services->m_allowances[i], want[i]) << "call " << i;
}

// Calls 1 to 4 solve two samples and call 5 the first lead of the third. Call 6 times out, and so
// does its repeat, call 7. Sample 3 is then redone by play-out for both leads, so their results
// come from the same method, and 17 more samples complete the 20.
TEST_F(LeadJudgingTest, ATimeOutSwitchesTheRestToPlayOuts) {
  m_services->m_allowed[CLUBS] = TEN;
  m_services->m_allowed[DIAMONDS] = ACE;
  m_services->m_allowed[HEARTS] = m_services->m_allowed[SPADES] = 0;
  m_services->m_timeOutAt = 6;  // sample 3, second candidate, and its solve again with the time left
  m_services->m_timeOuts = 2;
  EXPECT_EQ(Judge(), (sCard{CLUBS, TEN}));
  EXPECT_EQ(m_services->m_ddCalls, 7);
  EXPECT_EQ(m_services->m_allowances[6], 2400) << "the time left, up to four fifths of the budget";
  EXPECT_EQ(m_playOuts, 2 + 17 * 2) << "sample 3 again for both candidates, then every sample by play-out";
}

// One time-out does not end double-dummy solving if the repeat succeeds. With nothing spent the
// repeat gets 2400 ms; with 2300 of the 3000 ms spent, there is no repeat and play-outs take over.
TEST_F(LeadJudgingTest, ASolvePastItsShareIsMadeAgainWithTheTimeLeft) {
  m_services->m_allowed[CLUBS] = TEN;
  m_services->m_allowed[DIAMONDS] = ACE;
  m_services->m_allowed[HEARTS] = m_services->m_allowed[SPADES] = 0;
  m_services->m_tricks = [](const sCard& c) { return c.m_suit == CLUBS ? 9 : 10; };
  struct sCase {
    long long spentBefore;  // ms on the clock when the first solve times out
    bool again;
  };
  for (const sCase c : {sCase{0, true}, sCase{2300, false}}) {
    // The same services serve both cases, so the counters start afresh and the time-out falls on
    // the first solve again.
    m_services->m_ddCalls = 0;
    m_services->m_allowances.clear();
    m_playOuts = 0;
    m_services->m_timeOutAt = 1;
    const long long start = m_now;
    m_services->m_tricks = [this, start, c](const sCard& card) {
      // Moves the clock during the first solve only, so the time counts as spent by the solve that
      // timed out.
      if (m_services->m_ddCalls == 1) m_now = start + c.spentBefore;
      return card.m_suit == CLUBS ? 9 : 10;
    };
    EXPECT_EQ(Judge(), (sCard{CLUBS, TEN})) << "spent " << c.spentBefore;
    if (c.again) {
      ASSERT_GE(m_services->m_allowances.size(), 2u);
      EXPECT_EQ(m_services->m_allowances[1], 2400) << "all the time left, up to four fifths of the budget";
      EXPECT_EQ(m_playOuts, 0) << "the judging goes on double dummy";
    } else {
      EXPECT_EQ(m_services->m_ddCalls, 1) << "with less time left than its share, no solve again";
      EXPECT_GT(m_playOuts, 0);
    }
    // Puts the next case at a later start, so it must measure its time from there and not from the
    // earlier judging.
    m_now = start + 10000;
  }
}

// Under this code the judging runs for its samples alone: 30 solves despite the stop request, with
// an allowance of 120000 ms, far above the usual limit of 2400. The ten of clubs is the one
// candidate, yet the rules' lead is returned.
TEST_F(LeadJudgingTest, SpecialCode1000EndsAfterThirtySamplesWithTheRulesLead) {
  m_bench.Profile(EAST_WEST).m_specialCode = 1000;
  m_services->m_allowed[CLUBS] = TEN;
  m_services->m_allowed[DIAMONDS] = m_services->m_allowed[HEARTS] = m_services->m_allowed[SPADES] = 0;
  m_bench.m_exchange.mRequestStop();  // not heard under this code
  EXPECT_EQ(Judge(), m_default);
  EXPECT_EQ(m_services->m_ddCalls, 30);
  EXPECT_EQ(m_services->m_allowances.front(), 120000);
}

// Each solve moves the clock by 1000 ms. After three of them 3000 ms are spent, which does not yet
// end the judging; the fourth goes past the budget and is the last. The lead sampled so far is
// still returned.
TEST_F(LeadJudgingTest, TheBudgetEndsTheJudging) {
  m_services->m_allowed[CLUBS] = TEN;
  m_services->m_allowed[DIAMONDS] = m_services->m_allowed[HEARTS] = m_services->m_allowed[SPADES] = 0;
  m_services->m_tricks = [this](const sCard&) {
    m_now += 1000;
    return 10;
  };
  // Past 2^31 ms (about 25 days of uptime) the budget still counts from the true start.
  for (long long start : {1000LL, 3'000'000'000LL}) {
    m_now = start;
    m_services->m_ddCalls = 0;
    EXPECT_EQ(Judge(), (sCard{CLUBS, TEN})) << "from " << start;
    EXPECT_EQ(m_services->m_ddCalls, 4) << "from " << start;
  }
}
