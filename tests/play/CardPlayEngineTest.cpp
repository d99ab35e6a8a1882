// Four computer players play seeded random deals to the end with the card play engine: every
// card is legal, every deal is finished, and the only failures the table turns into its
// fall-back card are the defenders' (whose rules are not built yet).

#include <gtest/gtest.h>

#include "play/DefenderPlay.h"
#include "profile/BiddingConventionTables.h"
#include "tests/play/CardPlayTestSupport.h"

namespace {

using namespace ConvSlot;
using namespace ConvValue;

struct SystemCase {
  const char* name;
  int system;  // -1: the default profiles
};

void PlayManyDeals(const SystemCase& c, int deals) {
  tabletest::TableArgs a;
  a.humans = tabletest::allSeats(false);
  if (c.system >= 0)
    for (int p = 0; p < 2; ++p) a.profiles[p].m_biddingConventions.m_aSlotValues[BIDDING_SYSTEM] = c.system;
  // The rules alone: the sampled check of their cards has runs of its own (SampledPlayTest).
  for (int p = 0; p < 2; ++p) a.profiles[p].m_sampleAtLevelZero = false;
  int played = 0;
  for (int seed = 1; seed <= deals; ++seed) {
    CTableSupervisor t = tabletest::makeTable(a);
    const playtest::sPlayedDeal r = playtest::PlayOneDeal(t, 1000 * (c.system + 2) + seed);
    ASSERT_TRUE(r.finished) << c.name << " deal " << seed << ": next command " << t.mGetNextCommand()
                            << ", trick " << t.m_TrickIndex << ", refused steps " << r.illegal
                            << (r.failures.empty() ? std::string() : ", last failure " + r.failures.back().m_What);
    EXPECT_EQ(r.illegal, 0) << c.name << " deal " << seed;
    for (const sEngineFailure& f : r.failures) {
      // The defence is the only part of the play that may fall back, and only by design.
      EXPECT_EQ(f.m_Where, "card fallback") << c.name << " deal " << seed << ": " << f.m_What;
      EXPECT_EQ(f.m_What, kDefenceNotBuilt) << c.name << " deal " << seed;
    }
    ++played;
  }
  EXPECT_EQ(played, deals);
}

class CardPlayEngineDeals : public ::testing::TestWithParam<SystemCase> {};

TEST_P(CardPlayEngineDeals, ComputersPlayFiveHundredDealsToTheEnd) {
  playtest::InstallEngines();
  PlayManyDeals(GetParam(), 500);
}

INSTANTIATE_TEST_SUITE_P(Profiles, CardPlayEngineDeals,
                         ::testing::Values(SystemCase{"default", -1}, SystemCase{"StandardAmerican", STANDARD_AMERICAN},
                                           SystemCase{"TwoOverOne", TWO_OVER_ONE}, SystemCase{"Acol", ACOL},
                                           SystemCase{"LaMajeure", LA_MAJEURE}, SystemCase{"Precision", PRECISION},
                                           SystemCase{"ForumD", FORUM_D}),
                         [](const ::testing::TestParamInfo<SystemCase>& info) { return std::string(info.param.name); });

}  // namespace
