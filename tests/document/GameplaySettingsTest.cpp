/*
 * Checks how gameplay options travel from the stored game and display data into a sheet of values
 * keyed by control label, and back again on OK. A test puts values into a document's data, copies
 * them in, sets some labels as a user would, stores back and looks at the data that results. The
 * rules covered are the ones where the stored value is not simply the chosen one, such as the
 * delay, the score method and the deal kind.
 */
#include "document/GameplaySettings.h"

#include <gtest/gtest.h>

#include "document/Document.h"
#include "tests/document/AppTestSupport.h"

namespace {

// The base shell is built before the members, so its context is ready when the document takes it,
// and it outlives the document on the way out.
struct Sheet : apptest::Shell {
  std::unique_ptr<CTavik15Doc> doc = std::make_unique<CTavik15Doc>(context);
  CGameplayValues values;
  sGameData& g() { return *doc->m_pGameData; }
  sGuiData& gui() { return *doc->m_pGuiData; }
  void copyIn() { values.mCopyIn(g(), gui()); }
  void ok() { values.mStoreBack(g(), gui()); }
};

TEST(GameplaySettings, TheDelayShowsWholeSecondsAndKeepsADelayNoButtonStandsFor) {
  struct Case {
    int stored;
    int shown;
    int chosen;  // -2: nothing chosen
    int after;
  };
  const Case cases[] = {
      {1500, 1, -2, 1000},  // the button of the whole seconds; OK stores them
      {2000, 2, -2, 2000},
      {0, 0, 2, 2000},
      {3000, -1, -2, 3000},   // no button checked: the stored delay stays (not -1000)
      {60000, -1, -2, 60000},
      {3000, -1, 0, 0},       // until a button is chosen
  };
  for (const Case& c : cases) {
    Sheet s;
    s.gui().m_Delay = c.stored;
    s.copyIn();
    EXPECT_EQ(s.values.mGet(LABEL_DELAY), c.shown) << c.stored;
    // With nothing chosen, the copied value itself goes back: 1500 is shown as 1 and stored as 1 *
    // 1000 = 1000, while 3000 is shown as -1 and left alone.
    if (c.chosen != -2) s.values.mSet(LABEL_DELAY, c.chosen);
    s.ok();
    EXPECT_EQ(s.gui().m_Delay, c.after) << c.stored << " chosen " << c.chosen;
  }
}

TEST(GameplaySettings, TheGameTypeGivesTheScoreMethodAndTheDealSourceItsDealKind) {
  const int scoreMethods[5] = {2, 1, 2, 1, 4};
  for (int type = 0; type < 5; ++type) {
    Sheet s;
    s.copyIn();
    s.values.mSet(LABEL_GAME_TYPE, type);
    s.ok();
    EXPECT_EQ(s.g().m_ScoringMethod, type);
    EXPECT_EQ(s.g().m_ScoreMethod, scoreMethods[type]) << type;
  }
  struct Kind {
    int source;
    bool newNumbers;
    int kind;
  };
  // Source and numbering decide the kind together: source 3 gives kind 3 with the old numbers and
  // 9 with the new ones, but source 0 gives 0 either way.
  const Kind kinds[] = {{0, false, 0}, {0, true, 0}, {3, false, 3}, {3, true, 9}, {7, false, 5}, {5, true, 7}};
  for (const Kind& k : kinds) {
    Sheet s;
    s.copyIn();
    s.values.mSet(LABEL_DEAL_SOURCE, k.source);
    s.values.mSet(LABEL_NEW_DEAL_NUMBERS, k.newNumbers ? 1 : 0);
    s.ok();
    EXPECT_EQ(s.g().m_dealSourceType, k.source);
    EXPECT_EQ(s.g().m_UseNewDealNumbers, k.newNumbers);
    EXPECT_EQ(s.g().m_DealKind, k.kind) << k.source << " " << k.newNumbers;
  }
}

TEST(GameplaySettings, EveryValueOfThePagesRoundTripsAndThinkingHasThreeChoices) {
  Sheet s;
  s.gui().m_DisplayTavikThinking = 2;
  s.gui().m_HintDisplay = 3;
  s.g().m_PreferredBestHand = 6;
  s.copyIn();
  EXPECT_EQ(s.values.mGet(LABEL_THINKING), 2);
  EXPECT_EQ(s.values.mGet(LABEL_HINT_DISPLAY), 3);
  EXPECT_EQ(s.values.mGet(LABEL_BEST_HAND), 6);
  // The pictures are the pictures page's own.
  EXPECT_FALSE(s.values.mHas(LABEL_PICTURE_NORTH));
  for (unsigned label : {1090u, 1091u, 1092u, 1093u, 1094u, 1095u, 1128u, 1129u, 1130u, 1131u, 1132u, 2494u, 3287u})
    EXPECT_TRUE(s.values.mHas(label)) << label;
  s.ok();
  EXPECT_EQ(s.gui().m_DisplayTavikThinking, 2);
  EXPECT_EQ(s.gui().m_HintDisplay, 3);
  EXPECT_EQ(s.g().m_PreferredBestHand, 6);
}

TEST(GameplaySettings, PlayerTypesShowTheHandsAndTheTableManagerTakesTheCheckedSeat) {
  {
    Sheet s;
    s.copyIn();
    s.values.mSet(PlayerTypeLabel(1), 1);
    s.ok();
    EXPECT_TRUE(s.g().m_PlayerType[1]);
    EXPECT_TRUE(s.gui().m_HandVisible[1]);
    EXPECT_FALSE(s.gui().m_HandVisible[0]);
    EXPECT_EQ(s.g().m_OnlineMySeat, 4);
  }
  {
    // Table manager: North chosen as a computer leaves the other seats unchecked.
    Sheet s;
    s.g().m_TableManagerMode = true;
    s.copyIn();
    EXPECT_EQ(s.values.mGet(LABEL_TABLE_MANAGER), 1);
    s.values.mSet(PlayerTypeLabel(0), 0);
    // A value of -1 means neither button of the seat is checked. Such seats end with a true
    // m_PlayerType, and the one seat still checked, 0 here, becomes m_OnlineMySeat.
    for (int seat = 1; seat < 4; ++seat) s.values.mSet(PlayerTypeLabel(seat), -1);
    s.ok();
    EXPECT_FALSE(s.g().m_PlayerType[0]);
    for (int seat = 1; seat < 4; ++seat) EXPECT_TRUE(s.g().m_PlayerType[seat]) << seat;
    EXPECT_EQ(s.g().m_OnlineMySeat, 0);
    EXPECT_TRUE(s.g().m_TableManagerActive);
    EXPECT_FALSE(s.gui().m_PauseAfterTrick);
    for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(s.gui().m_HandVisible[seat]);
  }
}

TEST(GameplaySettings, PicturesCycleThroughFifteenAndAnIndexOutOfRangeIsTheFirst) {
  int index = 3;
  // Fifteen steps pass 14, wrap to 0 and end on the starting index.
  for (int i = 0; i < 15; ++i) index = NextPictureIndex(index);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(NextPictureIndex(14), 0);
  // An index out of range counts as 0 before the step, so both -4 and 200 lead to 1.
  EXPECT_EQ(NextPictureIndex(-4), 1);
  EXPECT_EQ(NextPictureIndex(200), 1);
  EXPECT_EQ(CheckedPictureIndex(15), 0);
  EXPECT_EQ(CheckedPictureIndex(-1), 0);
  EXPECT_EQ(CheckedPictureIndex(14), 14);
}

}  // namespace
