// Call judging with a play-out that returns fixed trick counts and a clock that only moves when a
// case moves it, so every judging here is exactly reproducible.

#include "bidding/CallJudging.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BiddingTestSupport.h"
#include "bidding/CallJudgingHook.h"
#include "bidding/ComputeChart.h"
#include "bidding/JudgeSimulation.h"
#include "bidding/PlayOutScoring.h"
#include "core/EngineClock.h"
#include "profile/BiddingConventionTables.h"

using namespace bidding_test;

namespace {

// The four spades matter: one test adds them to the lengths shown by the others to make an
// impossible deal.
constexpr const char* kSouthHand = "AK32.Q54.J98.T76";

// One contract to judge. For doubled, 1 means already doubled, 0 lets the judging assume a double
// where the defenders would want one, and -1 rules that assumption out.
struct sCandidate {
  TCall call;
  int declarer;
  int doubled;
  int redoubled;
};

// Drives mJudgeCall from the outside. A test sets the tricks a play-out returns, calls Judge with
// a list of candidates, and then checks the answer, the number of play-outs and the progress
// published through the bench's exchange. Time stands still unless a test moves m_now, so
// otherwise a judging ends by its sample cap, by dropping candidates or by a stop request. The
// play-out hook and the clock are global and refer to the fixture, so TearDown has to remove them.
class CallJudgingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetEngineClockForTesting([this] { return m_now; });
    // North opened 1S, East passed; South judges.
    m_bench.Add("1S").Add("P");
    // Level 0 would switch the judging off for this pair.
    m_bench.Profile(NORTH_SOUTH).m_levels.m_biddingLevel = 1;
  }
  void TearDown() override {
    SetPlayOutHookForTesting(nullptr);
    SetEngineClockForTesting(nullptr);
    SetJudgeTwoCallsHook(nullptr);
  }

  // Play-outs answer with tricks(request, n), n counting the play-outs of that call and declarer.
  void Tricks(std::function<int(const sPlayOutRequest&, int)> tricks) {
    SetPlayOutHookForTesting([this, tricks](CBiddingSituation& s, const sPlayOutRequest& r) {
      ++m_playOuts;
      m_dealsSeen.push_back(s.mGetJudgeSimulation().m_Deal);
      // Runs inside the play-out, before its result is returned; a test can move the clock or ask
      // for a stop in the middle of a sample here.
      if (m_onPlayOut) m_onPlayOut(m_playOuts);
      // The key is unique for each call and declarer because a declarer is below 4. The count
      // passed on is the one before the increase, so n starts at 0.
      return tricks(r, m_count[r.m_Call * 4 + r.m_Declarer]++);
    });
  }
  void FixedTricks(std::map<TCall, int> byCall) {
    // A call missing from the map makes at() throw, so a play-out the test did not plan for does
    // not pass as a valid result.
    Tricks([byCall](const sPlayOutRequest& r, int) { return byCall.at(r.m_Call); });
  }

  // Splits the candidates into the four parallel lists mJudgeCall takes; entry i of each list
  // belongs to the same candidate. A fresh situation is made every time, but m_codes, m_count and
  // m_playOuts carry on, so a test that judges more than once resets those it relies on.
  std::pair<TCall, int> Judge(const std::vector<sCandidate>& list, TCall defaultCall = NO_CALL, bool sacrifice = false,
                              int me = SOUTH) {
    std::vector<int> calls, declarers, doubled, redoubled;
    for (const sCandidate& c : list) {
      calls.push_back(c.call);
      declarers.push_back(c.declarer);
      doubled.push_back(c.doubled);
      redoubled.push_back(c.redoubled);
    }
    m_situation = m_bench.Situation(kSouthHand, me);
    return m_situation->mJudgeCall(&m_codes, calls, declarers, doubled, redoubled, defaultCall, sacrifice);
  }
  sCallThinking Progress() { return m_bench.m_exchange.mReadLatestCallThinking(); }

  CAuctionBench m_bench{NORTH};
  std::unique_ptr<CBiddingSituation> m_situation;
  std::vector<int> m_codes;
  long long m_now = 5000;
  int m_playOuts = 0;
  std::map<int, int> m_count;
  std::function<void(int)> m_onPlayOut;
  // One deal for each play-out, in order; the nesting test compares these sequences.
  std::vector<CFixedLenVecPlayer4<sHand>> m_dealsSeen;
};

const TCall k4S = BID(4, SPADES);
const TCall k3NT = BID(3, NOTRUMP);
const TCall k1S = BID(1, SPADES);

}  // namespace

TEST_F(CallJudgingTest, BiddingLevelZeroReturnsTheDefaultAtOnce) {
  m_bench.Profile(NORTH_SOUTH).m_levels.m_biddingLevel = 0;
  FixedTricks({{k4S, 10}, {k3NT, 9}});
  const auto result = Judge({{k4S, NORTH, 0, 0}, {k3NT, NORTH, 0, 0}}, k3NT);
  // The answer pairs the call with its declarer, and 4 means no declarer, as the default call
  // names none.
  EXPECT_EQ(result, std::make_pair(k3NT, 4));
  EXPECT_EQ(m_playOuts, 0);
  EXPECT_EQ(Progress().m_Seat, 4) << "nothing is published when judging is off";
}

TEST_F(CallJudgingTest, ListsOfDifferentLengthsAreRefused) {
  m_situation = m_bench.Situation(kSouthHand, SOUTH);
  // The first list has two calls and the second only one declarer.
  EXPECT_THROW(m_situation->mJudgeCall(&m_codes, {k4S, k3NT}, {NORTH}, {0, 0}, {0, 0}, NO_CALL, false),
               std::out_of_range);
}

TEST_F(CallJudgingTest, SingleCandidateRunsToTheSampleCap) {
  FixedTricks({{k4S, 10}});
  EXPECT_EQ(Judge({{k4S, NORTH, 0, 0}}), std::make_pair(k4S, static_cast<int>(NORTH)));
  // A list that starts with one candidate is still sampled to the cap of 200. Only a list reduced
  // to one by dropping others ends early.
  EXPECT_EQ(m_playOuts, 200);
  EXPECT_EQ(Progress().m_Deals, 200);
  EXPECT_EQ(Progress().m_Seat, SOUTH);
}

TEST_F(CallJudgingTest, AnEmptyListSamplesToTheCapAndGivesTheDefault) {
  FixedTricks({});
  // Deals are still sampled with nothing to play on them, which is why the progress shows 200
  // deals and no play-outs.
  EXPECT_EQ(Judge({}, k3NT), std::make_pair(k3NT, 4));
  EXPECT_EQ(Progress().m_Deals, 200);
  EXPECT_EQ(m_playOuts, 0);
}

TEST_F(CallJudgingTest, EqualCandidatesAreNeverSeparatedAndTheLaterWins) {
  FixedTricks({{k4S, 10}});
  EXPECT_EQ(Judge({{k4S, NORTH, 0, 0}, {k4S, SOUTH, 0, 0}}), std::make_pair(k4S, static_cast<int>(SOUTH)));
  // Two candidates on each of 200 deals. Their scores never differ, so no test can drop one, and
  // the tie goes to the later entry.
  EXPECT_EQ(m_playOuts, 400);
}

TEST_F(CallJudgingTest, ClearlyWorseCandidatesAreDroppedEveryTwentySamples) {
  // 4S makes (+420), 3NT goes one down (-50), 5S two down (doubled: -300).
  FixedTricks({{k4S, 10}, {k3NT, 8}, {BID(5, SPADES), 9}});
  EXPECT_EQ(Judge({{k4S, NORTH, 0, 0}, {k3NT, NORTH, 0, 0}}), std::make_pair(k4S, static_cast<int>(NORTH)));
  EXPECT_EQ(m_playOuts, 40) << "3NT goes at the first test, and with one candidate left the judging ends";

  // A dropped candidate is neither played nor shown any more; the two equal ones go on to the cap.
  m_playOuts = 0;
  EXPECT_EQ(Judge({{k4S, NORTH, 0, 0}, {k3NT, NORTH, 0, 0}, {k4S, SOUTH, 0, 0}}),
            std::make_pair(k4S, static_cast<int>(SOUTH)));
  // Three candidates for the first 20 deals, two for the other 180: 60 + 360 = 420.
  EXPECT_EQ(m_playOuts, 20 * 3 + 180 * 2);
  EXPECT_TRUE(Progress().m_Alive[0]);
  EXPECT_FALSE(Progress().m_Alive[1]);
  // The dropped candidate stays in its slot with its count frozen, so the indexes of the others do
  // not move.
  EXPECT_EQ(Progress().m_Scored[1], 20);
  EXPECT_EQ(Progress().m_Scored[2], 200);

  m_playOuts = 0;
  EXPECT_EQ(Judge({{k3NT, NORTH, 0, 0}, {BID(5, SPADES), NORTH, 0, 0}, {k4S, NORTH, 0, 0}}),
            std::make_pair(k4S, static_cast<int>(NORTH)));
  EXPECT_EQ(m_playOuts, 60) << "both losers go in the same test";
}

TEST_F(CallJudgingTest, ScoresTheDoublingTheOpponentsWouldChoose) {
  struct sCase {
    const char* name;
    sCandidate candidate;
    int tricks;
    bool sacrifice;
    bool nsVulnerable;
    int me;
    double score;  // for my side
  };
  // The tricks are the declarer's, and the score is turned to the judging side. For 4S by East
  // doubled and made, the judging assumes a redouble: 480 for tricks, 300 for game and 100 for the
  // redoubled contract give 880, which counts as -880 for South. Our own doubled 4S is not
  // redoubled for us: 240 + 300 + 50 = 590.
  const sCase cases[] = {
      {"ours two down is doubled", {k4S, NORTH, 0, 0}, 8, false, false, SOUTH, -300},
      {"ours two down vulnerable is doubled", {k4S, NORTH, 0, 0}, 8, false, true, SOUTH, -500},
      {"ours one down stays undoubled", {k4S, NORTH, 0, 0}, 9, false, false, SOUTH, -50},
      {"no double assumed with flag -1", {k4S, NORTH, -1, 0}, 8, false, false, SOUTH, -100},
      {"a sacrifice one down counts redoubled", {k4S, NORTH, 0, 0}, 9, true, false, SOUTH, -200},
      {"a sacrifice that makes is not doubled", {k4S, NORTH, 0, 0}, 10, true, false, SOUTH, 420},
      {"their doubled contract that makes is redoubled", {k4S, EAST, 1, 0}, 10, false, false, SOUTH, -880},
      {"their doubled contract one down", {k4S, EAST, 1, 0}, 9, false, false, SOUTH, 100},
      {"their undoubled contract two down is not doubled", {k4S, EAST, 0, 0}, 8, false, false, SOUTH, 100},
      {"our own doubled contract that makes", {k4S, NORTH, 1, 0}, 10, false, false, SOUTH, 590},
      {"seen from East-West", {k4S, EAST, 0, 0}, 10, false, false, WEST, 420},
  };
  for (const sCase& c : cases) {
    // The bench is shared by all cases, so the vulnerability is written every time and does not
    // leak into the next one.
    m_bench.m_vulnerability[NORTH_SOUTH] = c.nsVulnerable;
    // Needed for the case seen from West, whose level comes from the East-West profile.
    m_bench.Profile(EAST_WEST).m_levels.m_biddingLevel = 1;
    const int tricks = c.tricks;
    Tricks([tricks](const sPlayOutRequest&, int) { return tricks; });
    Judge({c.candidate}, NO_CALL, c.sacrifice, c.me);
    // All play-outs of a case return the same tricks, so the average is the plain score and can be
    // compared exactly.
    EXPECT_EQ(Progress().m_Average[0], c.score) << c.name;
  }
}

TEST_F(CallJudgingTest, PassedOutAndImpossibleContractsAreNotPlayed) {
  FixedTricks({});
  Judge({{PASS, NORTH, 0, 0}});
  EXPECT_EQ(Progress().m_Average[0], 0.0);
  Judge({{BID(8, SPADES), NORTH, 0, 0}});
  // Level eight does not exist. The huge negative score keeps such a candidate from winning, and
  // no play-out is spent on it.
  EXPECT_EQ(Progress().m_Average[0], -10000.0);
  EXPECT_EQ(m_playOuts, 0);
}

// 2S makes +110 every time; 4S makes +420 on 9 samples in 20 and goes one down (-50) otherwise.
// In IMPs 4S gains 7 and loses 5, so it is better on average; at matchpoints it loses more often.
TEST_F(CallJudgingTest, ImpsAndMatchpointsCanChooseDifferently) {
  struct sCase {
    const char* name;
    int scoreMethod;
    bool forceMatchpoints;
    TCall want;
  };
  const sCase cases[] = {
      {"IMPs", 0, false, k4S},
      {"matchpoint scoring", 3, false, BID(2, SPADES)},
      {"matchpoints forced by the profile", 0, true, BID(2, SPADES)},
  };
  for (const sCase& c : cases) {
    // The pattern below depends on n, which has to start at 0 again for each way of scoring.
    m_count.clear();
    m_bench.m_scoreMethod = c.scoreMethod;
    m_bench.Card(NORTH_SOUTH).m_aSlotValues[ConvSlot::FORCE_MATCHPOINT_MODE] =
        c.forceMatchpoints ? ConvValue::IS_ON : 0;
    Tricks([](const sPlayOutRequest& r, int n) {
      if (r.m_Call == BID(2, SPADES)) return 8;
      // In each run of 20 samples 4S makes 9 times and fails 11 times, so a test made after every
      // 20 samples sees the same mix. It beats 2S on fewer deals than it loses, but by more when
      // it does.
      return n % 20 < 9 ? 10 : 9;
    });
    EXPECT_EQ(Judge({{BID(2, SPADES), NORTH, -1, 0}, {k4S, NORTH, -1, 0}}).first, c.want) << c.name;
  }
}

TEST_F(CallJudgingTest, TheTimeBudgetEndsTheJudging) {
  struct sCase {
    int level;
    long long start;  // the clock when judging starts
    int samples;      // the clock moves one second per play-out
  };
  // Past 2^31 ms (about 25 days of uptime) the budget still counts from the true start.
  for (const sCase& c : {sCase{1, 5000, 4}, sCase{2, 5000, 7}, sCase{1, 3'000'000'000LL, 4}}) {
    m_playOuts = 0;
    m_now = c.start;
    m_bench.Profile(NORTH_SOUTH).m_levels.m_biddingLevel = c.level;
    // Each play-out uses one second of the judging's own clock. With one candidate a sample is one
    // play-out, so level 1 stops after the fourth and level 2 after the seventh, well before the
    // cap.
    m_onPlayOut = [this](int) { m_now += 1000; };
    FixedTricks({{k4S, 10}});
    EXPECT_EQ(Judge({{k4S, NORTH, 0, 0}}).first, k4S) << "level " << c.level;
    EXPECT_EQ(m_playOuts, c.samples) << "level " << c.level << " from " << c.start;
  }
}

TEST_F(CallJudgingTest, AStopRequestEndsTheJudgingAfterTheCurrentSample) {
  m_onPlayOut = [this](int n) {
    if (n == 5) m_bench.m_exchange.mRequestStop();
  };
  FixedTricks({{k4S, 10}});
  EXPECT_EQ(Judge({{k4S, NORTH, 0, 0}}).first, k4S);
  // The request arrives during the fifth play-out, whose sample is still finished; no sixth one
  // starts.
  EXPECT_EQ(m_playOuts, 5);
}

TEST_F(CallJudgingTest, TheDoublingRuleAnswersWithTheDoublingCall) {
  struct sCase {
    const char* name;
    sCandidate first, second;
    int tricks;
    std::pair<TCall, int> want;
  };
  // Both candidates are the same contract by the same declarer and differ only in the doubling.
  // The answer is then the call that leads there, or a pass to leave things as they are, with 4 as
  // declarer. Redoubled 4S with ten tricks scores 880 against 590, so the redouble wins; with nine
  // it loses 200 instead of 100, so passing wins.
  const sCase cases[] = {
      {"redouble wins", {k4S, NORTH, 1, 0}, {k4S, NORTH, 1, 1}, 10, {REDOUBLE, 4}},
      {"staying doubled wins", {k4S, NORTH, 1, 0}, {k4S, NORTH, 1, 1}, 9, {PASS, 4}},
      {"their contract fails: double", {k4S, EAST, 0, 0}, {k4S, EAST, 1, 0}, 8, {DOUBLE, 4}},
      {"their contract makes: pass", {k4S, EAST, 0, 0}, {k4S, EAST, 1, 0}, 10, {PASS, 4}},
      {"no double assumed, it fails: double", {k4S, EAST, -1, 0}, {k4S, EAST, 1, 0}, 9, {DOUBLE, 4}},
  };
  for (const sCase& c : cases) {
    const int tricks = c.tricks;
    Tricks([tricks](const sPlayOutRequest&, int) { return tricks; });
    EXPECT_EQ(Judge({c.first, c.second}), c.want) << c.name;
  }
}

TEST_F(CallJudgingTest, CandidatesAreShownAsTheCallTheyMeanHere) {
  const TCall k5S = BID(5, SPADES);
  FixedTricks({{k1S, 9}, {k4S, 9}, {k5S, 11}});
  // 1S is North's own contract: passing it is the call; 5S by East is theirs, doubled or not.
  const auto result = Judge({{k1S, NORTH, 0, 0}, {k4S, NORTH, 0, 0}, {k5S, EAST, 0, 0}, {k5S, EAST, 1, 0}});
  // The published list shows what South would actually say: pass to stay in 1S or let East play
  // 5S, double for the doubled version. The value returned keeps the contract, here 1S with two
  // overtricks as the best of the four.
  const sCallThinking p = Progress();
  ASSERT_EQ(p.m_Count, 4);
  EXPECT_EQ(p.m_Calls[0], PASS);
  EXPECT_EQ(p.m_Calls[1], k4S);
  EXPECT_EQ(p.m_Calls[2], PASS);
  EXPECT_EQ(p.m_Calls[3], DOUBLE);
  EXPECT_EQ(result, std::make_pair(k1S, static_cast<int>(NORTH))) << "the answer is the contract itself";
}

TEST_F(CallJudgingTest, AnAuctionThatContradictsMyHandGivesTheDefault) {
  struct sCase {
    int specialCode;
    std::vector<int> wantCodes;
  };
  for (const sCase& c : {sCase{0, {}}, sCase{765, {765}}}) {
    // The judging adds to the caller's list, so codes left from the previous case would spoil the
    // comparison.
    m_codes.clear();
    m_bench.Profile(NORTH_SOUTH).m_specialCode = c.specialCode;
    CMeaning spades;
    spades.m_Length[SPADES] = sRange(6, 13);
    // 6 + 6 + 4 = 16 spades cannot come from 13, so no deal fits and nothing can be sampled.
    m_bench.Shown(NORTH, spades).Shown(WEST, spades);  // with my four spades: sixteen
    FixedTricks({{k4S, 10}});
    EXPECT_EQ(Judge({{k4S, NORTH, 0, 0}}, k3NT), std::make_pair(k3NT, 4));
    EXPECT_EQ(Judge({{k4S, NORTH, 0, 0}}, k3NT), std::make_pair(k3NT, 4));
    // The judging ran twice on the same list, yet the special code is there once; with code 0
    // nothing is added.
    EXPECT_EQ(m_codes, c.wantCodes) << "special code " << c.specialCode;
    EXPECT_EQ(m_playOuts, 0);
  }
}

TEST_F(CallJudgingTest, ThePostComputeCheckReachesTheJudging) {
  InstallCallJudging();
  // The check after the chart reaches the judging through this hook only. TearDown clears it
  // again.
  const JudgeTwoCallsHook judge = GetJudgeTwoCallsHook();
  ASSERT_TRUE(judge);
  m_situation = m_bench.Situation(kSouthHand, SOUTH);
  FixedTricks({{k4S, 8}});
  // With flag -1 the first candidate is 4S as it stands and the second the same contract doubled.
  // Eight tricks make the double worth more, ten make it cost more. The hook returns the call
  // without a declarer.
  EXPECT_EQ(judge(*m_situation, &m_codes, k4S, EAST, -1, 0, k4S, EAST, 1, 0, NO_CALL), DOUBLE);
  FixedTricks({{k4S, 10}});
  EXPECT_EQ(judge(*m_situation, &m_codes, k4S, EAST, -1, 0, k4S, EAST, 1, 0, NO_CALL), PASS);
}

TEST_F(CallJudgingTest, FixedSizeEntryPointsJudgeTheirCandidatesInOrder) {
  FixedTricks({{BID(2, SPADES), 8},
               {BID(3, SPADES), 8},
               {k4S, 10},
               {BID(5, SPADES), 10},
               {BID(6, SPADES), 10},
               {BID(7, SPADES), 10}});
  m_situation = m_bench.Situation(kSouthHand, SOUTH);
  CBiddingSituation& s = *m_situation;
  const int N = NORTH;
  const int z = 0;
  // 4S is the only game that makes, and its place changes from one entry point to the next: second
  // here, first in the next, fourth after that. An entry point that mixed up its arguments or left
  // out a candidate could not keep giving 4S.
  EXPECT_EQ(s.mJudgeTwoCalls(&m_codes, BID(2, SPADES), N, z, z, k4S, N, z, z, NO_CALL), k4S);
  EXPECT_EQ(s.mJudgeThreeCalls(&m_codes, k4S, N, z, z, BID(2, SPADES), N, z, z, BID(3, SPADES), N, z, z, NO_CALL), k4S);
  EXPECT_EQ(s.mJudgeFourCalls(&m_codes, BID(2, SPADES), N, z, z, BID(3, SPADES), N, z, z, BID(5, SPADES), N, z, z, k4S,
                              N, z, z, NO_CALL),
            k4S);
  EXPECT_EQ(s.mJudgeFiveCalls(&m_codes, BID(2, SPADES), N, z, z, k4S, N, z, z, BID(3, SPADES), N, z, z, BID(5, SPADES),
                              N, z, z, BID(6, SPADES), N, z, z, NO_CALL),
            k4S);
  EXPECT_EQ(s.mJudgeSixCalls(&m_codes, BID(7, SPADES), N, z, z, BID(2, SPADES), N, z, z, k4S, N, z, z, BID(3, SPADES),
                             N, z, z, BID(5, SPADES), N, z, z, BID(6, SPADES), N, z, z, NO_CALL),
            k4S);
  EXPECT_EQ(s.mJudgeCallList(&m_codes, {BID(2, SPADES), k4S}, {N, N}, {0, 0}, {0, 0}, NO_CALL, false), k4S);
}

// A judging started from inside a play-out of another judging (as a computer player of the
// private table could) has storage of its own: the outer judging samples the very deals it would
// have sampled alone, and reaches the same answer.
TEST_F(CallJudgingTest, ANestedJudgingLeavesTheOuterOneUntouched) {
  // 4S goes down on every third play-out while 3NT always makes, so the course of the judging
  // depends on n and a disturbed count would show.
  auto tricks = [](const sPlayOutRequest& r, int n) { return r.m_Call == k4S ? (n % 3 == 0 ? 9 : 10) : 9; };
  Tricks(tricks);
  const auto alone = Judge({{k4S, NORTH, 0, 0}, {k3NT, NORTH, 0, 0}});
  // A copy, because the recorded deals are cleared before the second run.
  const auto dealsAlone = m_dealsSeen;
  const int playOutsAlone = m_playOuts;

  CAuctionBench inner(EAST);
  inner.Add("1H");
  inner.Profile(EAST_WEST).m_levels.m_biddingLevel = 1;
  inner.Profile(NORTH_SOUTH).m_levels.m_biddingLevel = 1;
  CMeaning hearts;
  hearts.m_Length[HEARTS] = sRange(5, 13);
  hearts.m_HCP = sRange(11, 21);
  inner.Shown(EAST, hearts);
  bool nested = false;
  // The counters must start where the first run started, or the trick pattern would shift and the
  // two runs could not be compared.
  m_count.clear();
  m_dealsSeen.clear();
  m_playOuts = 0;
  SetPlayOutHookForTesting([&](CBiddingSituation& s, const sPlayOutRequest& r) {
    ++m_playOuts;
    m_dealsSeen.push_back(s.mGetJudgeSimulation().m_Deal);
    // The third play-out falls in the middle of the outer judging, on its second deal. The flag
    // keeps the nesting to a single time and later proves that it took place.
    if (!nested && m_playOuts == 3) {
      nested = true;
      auto innerSituation = inner.Situation("K2.A43.QJ987.K32", SOUTH);
      std::vector<int> codes;
      // The inner judging gets a hook that neither counts nor records, so its play-outs stay out
      // of the totals. The counting hook is put back right after it.
      SetPlayOutHookForTesting([](CBiddingSituation&, const sPlayOutRequest&) { return 7; });
      innerSituation->mJudgeCall(&codes, {BID(2, DIAMONDS)}, {SOUTH}, {0}, {0}, NO_CALL, false);
      Tricks(tricks);
    }
    return tricks(r, m_count[r.m_Call * 4 + r.m_Declarer]++);
  });
  const auto withNesting = Judge({{k4S, NORTH, 0, 0}, {k3NT, NORTH, 0, 0}});
  EXPECT_TRUE(nested);
  EXPECT_EQ(withNesting, alone);
  EXPECT_EQ(m_playOuts, playOutsAlone);
  // The sizes are checked first because the loop indexes both lists.
  ASSERT_EQ(m_dealsSeen.size(), dealsAlone.size());
  for (std::size_t i = 0; i < dealsAlone.size(); ++i)
    EXPECT_TRUE(m_dealsSeen[i] == dealsAlone[i]) << "play-out " << i << " saw another deal";
}

// The whole road from the post-compute check: East opened 1S and West jumped to 4S; South, with
// five spades, thinks of doubling. When 4S makes the judging keeps the Pass.
TEST_F(CallJudgingTest, ThePostComputeCheckJudgesAPenaltyDouble) {
  InstallCallJudging();
  CAuctionBench bench(EAST);
  CMeaning opener;
  opener.m_Length[SPADES] = sRange(5, 13);
  opener.m_TP = sRange(12, 21);
  opener.m_HCP = sRange(11, 21);
  CMeaning raise;
  raise.m_Length[SPADES] = sRange(3, 13);
  raise.m_TP = sRange(6, 10);
  // East deals, so after five calls South is on turn. The lengths just fit: East's 5, West's 3 and
  // my 5 spades make 13, which leaves North none.
  bench.Calls({"1S", "P", "4S", "P", "P"}).Shown(EAST, opener).Shown(WEST, raise);
  bench.Profile(NORTH_SOUTH).m_levels.m_biddingLevel = 1;
  auto s = bench.Situation("KJT98.A54.K98.76", SOUTH);
  FixedTricks({{k4S, 10}});
  std::vector<int> codes;
  EXPECT_EQ(CComputeChart::mCheckComputedCall(*s, PASS, &codes), PASS);
  // A pass would also come back if nothing had been judged, so the play-outs are what show that
  // the double was considered.
  EXPECT_GT(m_playOuts, 0) << "the pass was judged against a double";
}
