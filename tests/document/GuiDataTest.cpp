/*
 * Checks the display settings through their life: defaults from the screen size, loading with
 * range checks, saving, reset, and the choice of which hands lie face up. The settings are read
 * when the object is built and written when it is destroyed, so the tests prepare the screen and
 * the stored values first and build afterwards. The hand visibility tests need a whole document,
 * because the result depends on the supervisor's seats and declarer, the player settings, the
 * table state and the view.
 */
#include "document/GuiData.h"

#include <gtest/gtest.h>

#include "document/UserMessages.h"

#include <array>

#include "document/Document.h"
#include "tests/document/AppTestSupport.h"

namespace {

struct GuiShell : apptest::Shell {
  // Each call reads the context and the stored settings as they are at that moment, so a later
  // change to either does not reach an object already built by the constructor.
  std::unique_ptr<sGuiData> make() { return std::make_unique<sGuiData>(context, nullptr); }
};

TEST(GuiData, AFreshStoreOnAWideScreenGivesTheDefaults) {
  GuiShell s;
  s.context.m_ScreenWidth = 1920;
  s.context.m_ScreenHeight = 1080;
  s.context.m_WorkAreaWidth = 1920;
  s.context.m_WorkAreaHeight = 1040;
  auto g = s.make();
  // The height follows the work area, 1040 rather than the screen's 1080, while the width stops at
  // 1600 although 1920 is available.
  EXPECT_EQ(g->m_WinSize_cx, 1600);
  EXPECT_EQ(g->m_WinSize_cy, 1040);
  EXPECT_EQ(g->m_WinStatus, 3);
  EXPECT_EQ(g->m_GeneralScale, 4);
  EXPECT_EQ(g->m_CardScale, 4);
  EXPECT_EQ(g->m_CardFaces, 1);
  EXPECT_EQ(g->m_TableColor, 32768);
  EXPECT_EQ(g->m_CardBackColor, 8355839);
  EXPECT_EQ(g->m_HighlightColor, 8388607);
  EXPECT_TRUE(g->m_SoundOn);
  EXPECT_TRUE(g->m_SoundGreetings);
  EXPECT_FALSE(g->m_SoundBidsAndPlays);
  EXPECT_TRUE(g->m_SaveOptionsOnExit);
  EXPECT_EQ(g->m_TableTextColWidth, 100);
  EXPECT_EQ(g->m_ProgramFolder, s.context.m_ProgramFolder);
  EXPECT_FALSE(g->m_StartRefused);
}

TEST(GuiData, TheImageSetFollowsTheScreenWidth) {
  struct Case {
    int width, scale;
  };
  // The widths stand on both sides of each step: 1600 gives 4 but 1599 gives 3, 1025 gives 3 but
  // 1024 gives 2, and 801 gives 2 but 800 gives 1.
  for (const Case& c : {Case{1600, 4}, Case{1599, 3}, Case{1025, 3}, Case{1024, 2}, Case{801, 2}, Case{800, 1}}) {
    GuiShell s;
    s.context.m_ScreenWidth = c.width;
    EXPECT_EQ(s.make()->m_GeneralScale, c.scale) << c.width;
  }
}

TEST(GuiData, StoredValuesWithTheirQuirks) {
  GuiShell s;
  s.settings.mWriteInt("TavikGuiData", "m_WinStatus", 2);
  s.settings.mWriteInt("TavikGuiData", "m_CardScale", 4);
  s.settings.mWriteInt("TavikGuiData", "m_HandVisible[NORTH]", 1);  // the card size is fixed ...
  auto g = s.make();
  // The stored 2 is not taken over; the window status comes out as 3, as it does from an empty
  // store.
  EXPECT_EQ(g->m_WinStatus, 3);
  EXPECT_TRUE(g->m_CardSizeFixed);
  EXPECT_EQ(g->m_CardScale, 2);  // ... and read from "m_HandVisible[EAST]", missing here
  g->m_CardScale = 3;
  g->m_Delay = 1000;
  // Destroying the object is what saves it, so this must come before the stored keys are read.
  // With the card size fixed, the 3 goes under both "m_HandVisible[EAST]" and "m_CardScale".
  g.reset();
  EXPECT_EQ(s.settings.mReadInt("TavikGuiData", "m_HandVisible[EAST]", 0), 3);
  EXPECT_EQ(s.settings.mReadInt("TavikGuiData", "m_CardScale", 0), 3);
  EXPECT_FALSE(s.settings.mRead("TavikGuiData", "m_HandVisible[SOUTH]").has_value());
  EXPECT_EQ(s.settings.mReadInt("TavikGuiData", "error_Saving_data", -1), 0);
  EXPECT_EQ(s.make()->m_Delay, 1000);
}

TEST(GuiData, OutOfRangeValuesKeepTheirDefaults) {
  GuiShell s;
  s.settings.mWriteInt("TavikGuiData", "m_CardFaces", 9);
  s.settings.mWriteInt("TavikGuiData", "m_TableColor", -5);
  s.settings.mWriteInt("TavikGuiData", "m_ProfPictIndex[WEST]", 40);
  // This value is in range and must survive, which shows that a bad value costs only its own field
  // and not the others.
  s.settings.mWriteInt("TavikGuiData", "m_HintDisplay", 2);
  auto g = s.make();
  EXPECT_EQ(g->m_CardFaces, 1);
  EXPECT_EQ(g->m_TableColor, 32768);
  EXPECT_EQ(g->m_ProfPictIndex[3], 0);
  EXPECT_EQ(g->m_HintDisplay, 2);
}

TEST(GuiData, ASmallScreenRefusesTheStartWithItsMessage) {
  GuiShell s;
  s.context.m_ScreenWidth = 700;
  auto g = s.make();
  EXPECT_TRUE(g->m_StartRefused);
  EXPECT_TRUE(s.shown("This program need video resolution at least 800x600!"));
  GuiShell t;
  t.context.m_ScreenWidth = 750;
  EXPECT_FALSE(t.make()->m_StartRefused);
}

TEST(GuiData, AFailedSettingsSaveIsShown) {
  GuiShell s;
  auto g = s.make();
  // Set only after the object is built, so that the failure reported is that of the save below.
  s.settings.m_FailWrites = true;
  EXPECT_FALSE(g->mSaveToRegistry());
  EXPECT_TRUE(s.shown(kSettingsNotSaved));
}

TEST(GuiData, ResetRestoresTheFactoryDisplayButKeepsPlacement) {
  GuiShell s;
  auto g = s.make();
  // Each field gets a value other than its factory one, so that a reset which skipped a field
  // would show; the window position is the one that has to stay.
  g->m_WinPos_x = 77;
  g->m_TableColor = 1;
  g->m_SoundOn = false;
  g->m_Rotation = 2;
  g->m_DealLibraryMode = 5;
  g->m_ProfPictIndex[1] = 4;
  g->mResetDisplayState();
  EXPECT_EQ(g->m_WinPos_x, 77);
  EXPECT_EQ(g->m_TableColor, 32768);
  EXPECT_TRUE(g->m_SoundOn);
  EXPECT_EQ(g->m_Rotation, 0);
  EXPECT_EQ(g->m_DealLibraryMode, 0);
  EXPECT_EQ(g->m_ProfPictIndex[1], 0);
}

// Hand visibility at a table whose supervisor is set to the position of each case.
class TrickView : public CDocumentView {
 public:
  // Answers from a plain flag, so a test decides whether the last trick still lies on the table.
  bool mTrickShown() const override { return m_Shown; }
  void mSetTrickShown(bool v) override { m_Shown = v; }
  bool m_Shown = false;
};

struct VisibilityShell : apptest::Shell {
  std::unique_ptr<CTavik15Doc> doc = std::make_unique<CTavik15Doc>(context);
  TrickView view;
  VisibilityShell() {
    doc->m_pView = &view;
    // The supervisor has to exist before visible() writes the seats and the declarer through
    // m_pTS.
    EXPECT_TRUE(doc->mCreateTS());
  }
  // Humans by seat, the declarer and the state; the seats the settings give the person are
  // the human ones unless `own` says otherwise.
  std::string visible(std::array<bool, 4> humans, int declarer, int state, const std::array<bool, 4>* own = nullptr) {
    for (int s = 0; s < 4; ++s) {
      doc->m_pTS->m_Human[s] = humans[s];
      doc->m_pGameData->m_PlayerType[s] = own ? (*own)[s] : humans[s];
    }
    doc->m_pTS->m_Declarer = declarer;
    doc->m_TableState = state;
    // Must follow the assignments above, since the result is worked out from them and kept in
    // m_HandVisible until the next call.
    doc->m_pGuiData->mComputeHandVisibility();
    std::string out;
    // One character a seat in the order of the seat numbers, a dash for a hidden hand: seats 0 and
    // 2 shown give "N-S-".
    for (int s = 0; s < 4; ++s) out += doc->m_pGuiData->m_HandVisible[s] ? "NESW"[s] : '-';
    return out;
  }
};

TEST(HandVisibility, FollowsWhoPlaysAndTheStateOfPlay) {
  VisibilityShell v;
  const std::array<bool, 4> south{false, false, true, false};
  const std::array<bool, 4> northSouth{true, false, true, false};
  struct Case {
    const char* what;
    std::array<bool, 4> humans;
    int declarer, state;
    const char* want;
  };
  // Declarer 4 means there is no contract yet. Dummy sits opposite declarer, (declarer + 2) % 4,
  // so East's 1 makes West, 3, the dummy; that hand is shown during the play but not at the
  // opening lead. A person who is dummy sees declarer's hand as well, and with two people at the
  // table neither hand is shown in the auction.
  const Case cases[] = {
      {"auction, South alone", south, 4, 3, "--S-"},
      {"South dummy at the opening lead", south, 0, START_OF_CARDPLAY, "--S-"},
      {"South dummy during play", south, 0, DURING_CARDPLAY, "N-S-"},
      {"South declarer during play", south, 2, DURING_CARDPLAY, "N-S-"},
      {"South declarer at the opening lead", south, 2, START_OF_CARDPLAY, "--S-"},
      {"end of play", south, 2, END_OF_CARDPLAY, "NESW"},
      {"end of the deal", south, 2, END_OF_DEAL, "NESW"},
      {"East declarer, West dummy during play", south, 1, DURING_CARDPLAY, "--SW"},
      {"both North and South human, North declares", northSouth, 0, DURING_CARDPLAY, "N-S-"},
      {"both North and South human, auction", northSouth, 4, 3, "----"},
  };
  for (const auto& c : cases) EXPECT_EQ(v.visible(c.humans, c.declarer, c.state), c.want) << c.what;
}

// The person plays South; the computer plays South's cards for him in autoplay, North's
// contract is played from North, or the table is turned for North's contract: South's own hand
// is never turned face down.
TEST(HandVisibility, TheUsersOwnHandStaysFaceUpWhileTheComputerPlaysIt) {
  VisibilityShell v;
  const std::array<bool, 4> south{false, false, true, false}, nobody{}, north{true, false, false, false};
  struct Case {
    const char* what;
    std::array<bool, 4> humans;
    int declarer, state, rotation;
    const char* want;
  };
  // Before the lead with North declaring, the previous test expects "--S-" when South is human and
  // the table is not turned. Here a rotation of 2, or North's cards being played by the person or
  // in autoplay, brings North's hand up too.
  const Case cases[] = {
      {"autoplay of the auction", nobody, 4, DURING_AUCTION, 0, "--S-"},
      {"autoplay with South declaring, before the lead", nobody, 2, START_OF_CARDPLAY, 0, "--S-"},
      {"autoplay with South declaring", nobody, 2, DURING_CARDPLAY, 0, "N-S-"},
      {"autoplay with East declaring", nobody, 1, DURING_CARDPLAY, 0, "--SW"},
      {"North's contract played from North, before the lead", north, 0, START_OF_CARDPLAY, 0, "N-S-"},
      {"North's contract played from North", north, 0, DURING_CARDPLAY, 0, "N-S-"},
      {"North declares, the table turned, before the lead", south, 0, START_OF_CARDPLAY, 2, "N-S-"},
      {"autoplay with North declaring, before the lead", nobody, 0, START_OF_CARDPLAY, 0, "N-S-"},
      {"autoplay with North declaring", nobody, 0, DURING_CARDPLAY, 0, "N-S-"},
      {"autoplay with North declaring, the table turned", nobody, 0, DURING_CARDPLAY, 2, "N-S-"},
  };
  for (const auto& c : cases) {
    v.doc->m_pGuiData->m_Rotation = c.rotation;
    // Passing the South array as the seats of the settings keeps South the person's own seat while
    // the seats at the table change from case to case.
    EXPECT_EQ(v.visible(c.humans, c.declarer, c.state, &south), c.want) << c.what;
  }
}

TEST(HandVisibility, ACompletedLastTrickStillShownKeepsTheSeatRules) {
  VisibilityShell v;
  // END_OF_CARDPLAY alone would give "NESW"; while the view still shows the trick, the hands stay
  // as they were for the seats.
  v.view.m_Shown = true;
  EXPECT_EQ(v.visible({false, false, true, false}, 2, END_OF_CARDPLAY), "--S-");
}

TEST(HandVisibility, ShowAllTwiceReturnsEverySeat) {
  VisibilityShell v;
  const std::string before = v.visible({false, false, true, false}, 4, 3);
  // The choices add to the hands already shown and do not invert them: South is face up before and
  // after, so four set flags give "NESW". Inverting them again clears the flags and leaves the
  // seat rules alone.
  for (int s = 0; s < 4; ++s) v.doc->m_pGuiData->m_ShowHand[s] = !v.doc->m_pGuiData->m_ShowHand[s];
  EXPECT_EQ(v.visible({false, false, true, false}, 4, 3), "NESW");
  for (int s = 0; s < 4; ++s) v.doc->m_pGuiData->m_ShowHand[s] = !v.doc->m_pGuiData->m_ShowHand[s];
  EXPECT_EQ(v.visible({false, false, true, false}, 4, 3), before);
}

TEST(HandVisibility, DealLibraryModesShowEveryHand) {
  VisibilityShell v;
  // The same position gives "--S-" without a library mode, so the other three hands come from the
  // mode.
  for (int mode : {2, 3, 7}) {
    v.doc->m_pGuiData->m_DealLibraryMode = mode;
    EXPECT_EQ(v.visible({false, false, true, false}, 4, 3), "NESW") << mode;
  }
}

}  // namespace
