// Whole deals at a table of four computer players with the sampled-deal card choice: the default
// profiles (level 0, sampling on), positive play levels on a clock that advances with every
// reading, double-dummy card play, the solvers' cross-check and opening-lead judging with the
// card play engine's services.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EngineClock.h"
#include "tests/play/CardPlayTestSupport.h"

namespace {

// A clock that moves `step` ms at every reading, so a decision's budget runs out after a fixed
// number of readings whatever the machine's speed.
struct sAdvancingClock {
  explicit sAdvancingClock(long long step) {
    SetEngineClockForTesting([this, step] { return now += step; });
  }
  ~sAdvancingClock() { SetEngineClockForTesting(nullptr); }
  long long now = 0;
};

struct sDealRun {
  std::vector<sCard> cards;
  std::vector<std::string> failures;
  bool finished = false;
  int notBest = 0;
  int judged = 0;
  long long sampledDecisions = 0;
  long long solves = 0;
};

// Plays one seeded deal; with `checkBest` every card of the double-dummy partnership is compared
// with the double-dummy best cards of its position.
sDealRun PlayDeal(const CFixedLenVecPartnership2<sPairProfile>& profiles, int seed, bool checkBest = false) {
  tabletest::TableArgs a;
  a.humans = tabletest::allSeats(false);
  a.profiles = profiles;
  CTableSupervisor t = tabletest::makeTable(a);
  tabletest::Driver d{t};
  ClearEngineFailures();
  d.dealHands(CDeal(seed), seed % 4, seed % 3 == 0, seed % 5 == 0);
  for (int guard = 0; guard < 60 && t.m_AuctionInProgress; ++guard) d.command(CV_STEP_FORWARD);
  if (!t.m_PlayInProgress) d.contract(seed % 4, BID(1 + (seed / 5) % 7, seed % 5), 0);
  sDealRun run;
  for (int guard = 0; guard < 80 && t.m_PlayInProgress && t.mGetNextCommand() != CV_SCORE_THIS_DEAL; ++guard) {
    sOptimalCards best;
    const bool judge =
        checkBest && t.m_TrickIndex < 12 && t.m_PairProfiles[PartnershipOf(t.m_SeatOnTurn)].m_doubleDummyCardplay;
    if (judge) {
      best = t.ComputeOptimalCards(d.exchange);
      ++run.judged;
    }
    const int trick = t.m_TrickIndex, position = t.m_CardInTrick;
    d.command(CV_STEP_FORWARD);
    const sCard played = t.m_Plays(trick, position);
    run.cards.push_back(played);
    if (judge && !best.m_aborted && !(best.m_cards.m_holdings[played.m_suit] & played.m_mask)) ++run.notBest;
  }
  run.finished = t.mGetNextCommand() == CV_SCORE_THIS_DEAL && t.m_TrickIndex == 13;
  if (auto* engine = dynamic_cast<CCardPlayEngine*>(t.m_CardEngine.get())) {
    run.sampledDecisions = engine->mSamplingMemory().m_samplesScored > 0 ? engine->mSamplingMemory().m_decisions : 0;
    run.solves = engine->mSamplingMemory().m_solves;
  }
  for (const sEngineFailure& f : EngineFailures())
    if (f.m_Where == "card" || f.m_Where == "card fallback") run.failures.push_back(f.m_Where + ": " + f.m_What);
  return run;
}

CFixedLenVecPartnership2<sPairProfile> Profiles(int level) {
  CFixedLenVecPartnership2<sPairProfile> p;
  for (int side = 0; side < 2; ++side)
    for (int trick = 0; trick < 12; ++trick) p[side].m_levels.m_aPlayLevelPerTrick[trick] = level;
  return p;
}

void ExpectClean(const sDealRun& r, const std::string& what) {
  EXPECT_TRUE(r.finished) << what;
  for (const std::string& f : r.failures) ADD_FAILURE() << what << ": " << f;
}

TEST(SampledPlay, TheDefaultProfilesSampleEveryCardAndPlayTheDealsOut) {
  playtest::InstallEngines();
  const CFixedLenVecPartnership2<sPairProfile> profiles;
  ASSERT_TRUE(profiles[0].m_sampleAtLevelZero);
  long long solves = 0;
  for (int seed = 1; seed <= 20; ++seed) {
    const sDealRun r = PlayDeal(profiles, 7000 + seed);
    ExpectClean(r, "deal " + std::to_string(seed));
    solves += r.solves;
  }
  EXPECT_GT(solves, 100) << "the later tricks are sampled and solved";
}

TEST(SampledPlay, PositivePlayLevelsPlayTheDealsOut) {
  playtest::InstallEngines();
  for (const int level : {1, 2}) {
    const sAdvancingClock clock(60);
    // Three deals a level here; the sampled-play bench plays 200 at each level.
    for (int seed = 1; seed <= 3; ++seed)
      ExpectClean(PlayDeal(Profiles(level), 7100 + seed),
                  "level " + std::to_string(level) + ", deal " + std::to_string(seed));
  }
}

TEST(SampledPlay, OnAnAdvancingClockTheCardsAreTheSameInEveryRun) {
  playtest::InstallEngines();
  for (const int level : {0, 1}) {
    std::vector<sCard> first;
    for (int run = 0; run < 2; ++run) {
      const sAdvancingClock clock(60);
      const sDealRun r = PlayDeal(Profiles(level), 7201);
      ASSERT_TRUE(r.finished);
      if (run == 0)
        first = r.cards;
      else
        EXPECT_TRUE(r.cards == first) << "level " << level;
    }
  }
}

TEST(SampledPlay, DoubleDummyCardPlayPlaysOnlyBestCards) {
  playtest::InstallEngines();
  CFixedLenVecPartnership2<sPairProfile> profiles = Profiles(1);
  for (int side = 0; side < 2; ++side) {
    profiles[side].m_doubleDummyCardplay = true;
    profiles[side].m_levels.m_openingLeadLevel = 1;
  }
  // A clock that stands still: the check never runs out of time.
  const sAdvancingClock clock(0);
  for (int seed = 1; seed <= 2; ++seed) {
    const sDealRun r = PlayDeal(profiles, 7300 + seed, true);
    ExpectClean(r, "deal " + std::to_string(seed));
    EXPECT_EQ(r.notBest, 0) << "deal " << seed;
    EXPECT_GT(r.judged, 20) << "deal " << seed;
  }
}

TEST(SampledPlay, TheSolversAgreeOnEverySampledPosition) {
  // A disagreement would end the program with its report.
  playtest::InstallEngines();
  CFixedLenVecPartnership2<sPairProfile> profiles;
  for (int side = 0; side < 2; ++side) profiles[side].m_specialCode = 1161;
  long long solves = 0;
  for (int seed = 1; seed <= 10; ++seed) {
    const sDealRun r = PlayDeal(profiles, 7400 + seed);
    ExpectClean(r, "deal " + std::to_string(seed));
    solves += r.solves;
  }
  EXPECT_GT(solves, 50);
}

TEST(SampledPlay, OpeningLeadsAreJudgedWithTheCardPlayEngine) {
  playtest::InstallEngines();
  CFixedLenVecPartnership2<sPairProfile> profiles;
  for (int side = 0; side < 2; ++side) profiles[side].m_levels.m_openingLeadLevel = 1;
  const sAdvancingClock clock(5);
  for (int seed = 1; seed <= 3; ++seed) ExpectClean(PlayDeal(profiles, 7500 + seed), "deal " + std::to_string(seed));
}

}  // namespace
