// The opening screen's deal tools through the main window: Deal Generator and Convention
// Practice start their games from the deals their dialogs found, and the opening screen gives
// the game settings back, the user's pair profiles as they were.

#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "frame/dialogs/ToolCommands.h"
#include "profile/BiddingConventionTables.h"
#include "tests/frame/RoadTestSupport.h"

namespace {

struct ToolWindow : roadtest::Window {
  std::unique_ptr<CToolCommands> tools;
  ToolWindow() {
    tools = std::make_unique<CToolCommands>(*doc, *frame, *flow, VIVAZE_ASSET_DIR);
    show();
  }
  ~ToolWindow() override { tools.reset(); }
  bool onOpeningScreen() const { return doc->m_pGameData->m_ScreenState == 0 && !doc->m_pTS; }
};

sGeneratedDeal deal(int number, int type = 116) {
  sGeneratedDeal d;
  d.mDealNumber = number;
  d.mDealType = type;
  return d;
}

TEST(ToolCommandsRoad, PracticePlaysTheFoundDealsWithSouthAndGivesTheProfilesBack) {
  using namespace ConvSlot;
  ToolWindow w;
  sGameData& game = *w.doc->m_pGameData;
  game.m_PairProfiles[0].m_levels.mSetAll(2);
  const CFixedLenVecPartnership2<sPairProfile> before = game.m_PairProfiles;
  const CFixedLenVecPlayer4<bool> seatsBefore = game.m_PlayerType;
  const int sourceBefore = game.m_dealSourceType;
  std::string database;
  w.tools->m_Dialogs.m_ConventionPractice = [&](CTavik15Doc&, const std::string& path, std::vector<sGeneratedDeal>& deals,
                                                CFixedLenVecPartnership2<sPairProfile>& profiles, bool& announce) {
    database = path;
    // The dialog is given the profiles with the computer answering at once.
    EXPECT_EQ(profiles[0].m_levels.m_biddingLevel, 0);
    EXPECT_EQ(profiles[1].m_levels.m_aPlayLevelPerTrick[5], 0);
    profiles[0].m_biddingConventions.mSelectItem(0);
    deals = {deal(41, 3), deal(1277, 0)};
    announce = false;
    return 1;
  };
  ASSERT_TRUE(w.frame->mAction(32830)->isEnabled());
  w.frame->mOnCommand(32830);
  ASSERT_TRUE(w.waitFor([&] { return w.flow->mBiddingBox() != nullptr; }, 20000));
  EXPECT_NE(database.find("CPractice/ConvPracticeDB.in"), std::string::npos);
  EXPECT_EQ(game.m_GameMode, GAME_MODE_PRACTICE);
  EXPECT_EQ(w.table()->m_DealIndex, 1277) << "the list is played from its back";
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(w.table()->mIsHuman(seat), seat == SOUTH) << seat;
  EXPECT_EQ(game.m_PairProfiles[0].m_biddingConventions.mGetSetting(JACOBY_TRANSFERS), ConvValue::IS_ON);
  w.frame->mUpdateCommandStates();
  EXPECT_FALSE(w.frame->mAction(32827)->isEnabled()) << "no second game while one is on";

  w.frame->mPostCommand(ID_GOTO_MAIN_SCREEN);
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen(); }, 20000));
  EXPECT_TRUE(game.m_PairProfiles[0].m_biddingConventions == before[0].m_biddingConventions);
  EXPECT_EQ(game.m_PairProfiles[0].m_levels, before[0].m_levels);
  EXPECT_EQ(game.m_PairProfiles[1].m_levels, before[1].m_levels);
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(game.m_PlayerType[seat], seatsBefore[seat]);
  EXPECT_EQ(game.m_dealSourceType, sourceBefore);
}

TEST(ToolCommandsRoad, TheGeneratorPlaysItsDealsInTheOrderFoundAndCancelGoesBack) {
  ToolWindow w;
  sGameData& game = *w.doc->m_pGameData;
  int answer = 2;
  w.tools->m_Dialogs.m_DealGenerator = [&](CTavik15Doc&, std::vector<sGeneratedDeal>& deals) {
    deals = {deal(9), deal(5)};  // found 5 first, then 9
    return answer;
  };
  w.frame->mOnCommand(32827);
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen() && game.m_GameMode == 0; }, 20000));
  EXPECT_TRUE(w.doc->mGeneratedDeals.empty());

  answer = 1;
  w.frame->mOnCommand(32827);
  ASSERT_TRUE(w.waitFor([&] { return w.table() && w.state() >= START_OF_AUCTION; }, 20000));
  EXPECT_EQ(game.m_GameMode, GAME_MODE_DEAL_GENERATOR);
  EXPECT_EQ(w.table()->m_DealIndex, 5);
  EXPECT_EQ(game.m_dealSourceType, 5);
  w.frame->mPostCommand(ID_GOTO_MAIN_SCREEN);
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen(); }, 20000));
  EXPECT_NE(game.m_dealSourceType, 5);
}

}  // namespace
