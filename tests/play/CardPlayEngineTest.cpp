// Four computer players play seeded random deals to the end with the card play engine: every
// card is legal, every deal is finished, no seat's card is replaced by the table's fall-back
// card, and a deal played twice gets the same cards. The full 500-deal run per profile is the
// card play benchmark's (bench/CardPlayBench.cpp); here a hundred deals per profile.

#include <gtest/gtest.h>

#include "core/Ut.h"
#include "profile/BiddingConventionTables.h"
#include "tests/play/CardPlayTestSupport.h"

namespace {

using namespace ConvSlot;
using namespace ConvValue;

struct SystemCase {
  const char* name;
  int system;  // -1: the default profiles
};

tabletest::TableArgs ArgsFor(const SystemCase& c) {
  tabletest::TableArgs a;
  a.humans = tabletest::allSeats(false);
  if (c.system >= 0)
    for (int p = 0; p < 2; ++p) a.profiles[p].m_biddingConventions.m_aSlotValues[BIDDING_SYSTEM] = c.system;
  // The rules alone: the sampled check of their cards has runs of its own (SampledPlayTest).
  for (int p = 0; p < 2; ++p) a.profiles[p].m_sampleAtLevelZero = false;
  return a;
}

int SeedOf(const SystemCase& c, int deal) { return 1000 * (c.system + 2) + deal; }

class CardPlayEngineDeals : public ::testing::TestWithParam<SystemCase> {};

TEST_P(CardPlayEngineDeals, ComputersPlayDealsToTheEndWithoutFallbackCards) {
  playtest::InstallEngines();
  const SystemCase c = GetParam();
  const tabletest::TableArgs a = ArgsFor(c);
  for (int deal = 1; deal <= 100; ++deal) {
    CTableSupervisor t = tabletest::makeTable(a);
    const playtest::sPlayedDeal r = playtest::PlayOneDeal(t, SeedOf(c, deal));
    ASSERT_TRUE(r.finished) << c.name << " deal " << deal << ": next command " << t.mGetNextCommand() << ", trick "
                            << t.m_TrickIndex << ", refused steps " << r.illegal;
    EXPECT_EQ(r.illegal, 0) << c.name << " deal " << deal;
    for (const sEngineFailure& f : r.failures)
      ADD_FAILURE() << c.name << " deal " << deal << ": " << f.m_Where << ": " << f.m_What;
  }
}

TEST_P(CardPlayEngineDeals, TheSameDealPlayedTwiceGetsTheSameCards) {
  playtest::InstallEngines();
  const SystemCase c = GetParam();
  const tabletest::TableArgs a = ArgsFor(c);
  for (int deal = 1; deal <= 3; ++deal) {
    CTableSupervisor first = tabletest::makeTable(a);
    CTableSupervisor second = tabletest::makeTable(a);
    ASSERT_TRUE(playtest::PlayOneDeal(first, SeedOf(c, deal)).finished);
    ASSERT_TRUE(playtest::PlayOneDeal(second, SeedOf(c, deal)).finished);
    for (int trick = 0; trick < 13; ++trick)
      for (int p = 0; p < 4; ++p)
        EXPECT_EQ(first.m_Plays(trick, p), second.m_Plays(trick, p))
            << c.name << " deal " << deal << " trick " << trick << " card " << p;
  }
}

TEST(CardPlayEngineCheck, AnIllegalDefendersCardIsReplacedByALegalOneAndLogged) {
  playtest::InstallEngines();
  tabletest::TableArgs a = ArgsFor(SystemCase{"default", -1});
  CTableSupervisor t = tabletest::makeTable(a);
  tabletest::Driver d{t};
  d.dealHands(CDeal(77), 0);
  d.contract(0, BID(4, SPADES), 0);
  // East leads, South plays, West to follow: a defender with a card in the trick.
  for (int guard = 0; guard < 3 && t.m_SeatOnTurn != 3; ++guard) d.command(CV_STEP_FORWARD);
  ASSERT_EQ(t.m_SeatOnTurn, 3);
  const sHand& west = t.m_CurrentDeal.mHand(3);
  const int led = t.m_Plays(t.m_TrickIndex, 0).m_suit;
  ClearEngineFailures();
  // A card West does not hold: every suit's card below West's lowest that West lacks.
  int other = -1;
  for (int s = 0; s < 4 && other < 0; ++s)
    if (s != led && west.m_holdings[s] != FULL_SUIT) other = s;
  ASSERT_GE(other, 0);
  const int missing = CUt::mLowestCard(FULL_SUIT & ~west.m_holdings[other]);
  const sCard checked = CheckedEngineCard(t, sCard{other, missing}, "the defence");
  EXPECT_TRUE(t.mIsLegalPlay(checked));
  ASSERT_EQ(EngineFailures().size(), 1u);
  EXPECT_EQ(EngineFailures()[0].m_Where, "card");
  EXPECT_NE(EngineFailures()[0].m_What.find("the defence"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Profiles, CardPlayEngineDeals,
                         ::testing::Values(SystemCase{"default", -1}, SystemCase{"StandardAmerican", STANDARD_AMERICAN},
                                           SystemCase{"TwoOverOne", TWO_OVER_ONE}, SystemCase{"Acol", ACOL},
                                           SystemCase{"LaMajeure", LA_MAJEURE}, SystemCase{"Precision", PRECISION},
                                           SystemCase{"ForumD", FORUM_D}),
                         [](const ::testing::TestParamInfo<SystemCase>& info) { return std::string(info.param.name); });

}  // namespace
