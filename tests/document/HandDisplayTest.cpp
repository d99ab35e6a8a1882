/*
 * Checks the commands that turn hands face up, their enabling and check marks, the choice of score
 * dialog and the reading out of a hand. A table is put into a position by writing the seats,
 * declarer, turn and state straight into the document, and then the functions under test run on
 * that document. The show commands change choices by seat, and the visible hands follow from those
 * choices together with the seat rules, so the tests compare the hands that result as a string of
 * seat letters.
 */
#include "document/HandDisplay.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/GameMode.h"
#include "document/Document.h"
#include "tests/document/AppTestSupport.h"

namespace {

// A table at a given position: who plays each seat, the declarer, the seat on turn, the state.
struct Table : apptest::Shell {
  std::unique_ptr<CTavik15Doc> doc = std::make_unique<CTavik15Doc>(context);
  // The supervisor must be there before at() or a test reaches through m_pTS.
  Table() { EXPECT_TRUE(doc->mCreateTS()); }
  void at(std::array<bool, 4> humans, int declarer, int onTurn, int state) {
    for (int s = 0; s < 4; ++s) doc->m_pTS->m_Human[s] = humans[s];
    doc->m_pTS->m_Declarer = declarer;
    doc->m_pTS->m_SeatOnTurn = onTurn;
    doc->m_TableState = state;
    // Clears the choices of earlier commands, so one table can be moved through several positions.
    // It has to come before the visibility is computed, which takes the choices into account.
    for (int s = 0; s < 4; ++s) doc->m_pGuiData->m_ShowHand[s] = false;
    doc->m_pGuiData->mComputeHandVisibility();
  }
  std::string visible() const {
    std::string out;
    for (int s = 0; s < 4; ++s) out += doc->m_pGuiData->m_HandVisible[s] ? "NESW"[s] : '-';
    return out;
  }
};

const std::array<bool, 4> kSouth{false, false, true, false};
const std::array<bool, 4> kNorthSouth{true, false, true, false};
const std::array<bool, 4> kAll{true, true, true, true};
// Names the seats a command acts on, not who plays them; kNorthSouthSeats holds the same values as
// kNorthSouth for that use.
const std::array<bool, 4> kEastWest{false, true, false, true};
const std::array<bool, 4> kNorthSouthSeats{true, false, true, false};

TEST(ShowHands, EachCommandInvertsTheChoicesOfItsSeatsAndTheCheckMarksFollowTheHandsShown) {
  struct Case {
    const char* what;
    std::vector<std::array<bool, 4>> commands;
    const char* want;
    bool all, eastWest, northSouth;
  };
  // Show East/West sets the flags of seats 1 and 3; Show All then inverts all four, which clears
  // those two and sets North and South, hence "N-S-". The marks go by the hands that are visible:
  // after Show East/West alone South is still up, "-ESW", so the East/West mark stays off.
  const Case cases[] = {
      {"nothing chosen", {}, "--S-", false, false, false},
      {"Show All", {kAll}, "NESW", true, false, false},
      {"Show All twice", {kAll, kAll}, "--S-", false, false, false},
      {"Show East/West", {kEastWest}, "-ESW", false, false, false},
      {"Show North/South", {kNorthSouthSeats}, "N-S-", false, false, true},
      {"Show East/West, then Show All", {kEastWest, kAll}, "N-S-", false, false, true},
      {"Show North/South, then Show East/West", {kNorthSouthSeats, kEastWest}, "NESW", true, false, false},
  };
  for (const Case& c : cases) {
    Table t;
    t.at(kSouth, 4, 2, DURING_AUCTION);
    for (const auto& seats : c.commands) ToggleShownHands(*t.doc, seats);
    EXPECT_EQ(t.visible(), c.want) << c.what;
    EXPECT_EQ(AllHandsShown(*t.doc), c.all) << c.what;
    EXPECT_EQ(OnlySideShown(*t.doc, 1), c.eastWest) << c.what;
    EXPECT_EQ(OnlySideShown(*t.doc, 0), c.northSouth) << c.what;
  }
}

TEST(ShowHands, WithEveryHandShownAtTheEndShowAllHidesNoneButTheChoicesAreSet) {
  Table t;
  // All the hands are already up at the end of the play, so only the flags, the redraw request and
  // the modified mark can show that the command did its work.
  t.at(kSouth, 2, 4, END_OF_CARDPLAY);
  ToggleShownHands(*t.doc, kAll);
  EXPECT_EQ(t.visible(), "NESW");
  EXPECT_TRUE(AllHandsShown(*t.doc));
  for (int s = 0; s < 4; ++s) EXPECT_TRUE(t.doc->m_pGuiData->m_ShowHand[s]) << s;
  EXPECT_TRUE(t.doc->m_pGuiData->m_FullRedraw);
  EXPECT_TRUE(t.doc->IsModified());
}

TEST(ShowHands, ShowCurrentPlayerShowsAPersonOnTurnAndHidesTheRest) {
  struct Case {
    const char* what;
    std::array<bool, 4> humans;
    int declarer, onTurn, state;
    int uses;
    const char* want;
  };
  // When dummy is on turn, declarer counts as the player: declarer 2 with seat 0 on turn shows
  // South beside dummy. If declarer is a computer only dummy is shown: declarer 3 has dummy (3 +
  // 2) % 4 = 1, which gives "-E--".
  const Case cases[] = {
      {"South on turn in the auction", kNorthSouth, 4, 2, DURING_AUCTION, 1, "--S-"},
      {"a second use hides it again", kNorthSouth, 4, 2, DURING_AUCTION, 2, "----"},
      {"a computer on turn shows nothing", kNorthSouth, 4, 1, DURING_AUCTION, 1, "----"},
      {"in the play dummy is shown", kNorthSouth, 2, 2, DURING_CARDPLAY, 1, "N-S-"},
      {"dummy on turn with a person declaring shows declarer", kNorthSouth, 2, 0, DURING_CARDPLAY, 1, "N-S-"},
      {"East on turn, declarer West: dummy East", std::array<bool, 4>{false, true, true, false}, 3, 1,
       DURING_CARDPLAY, 1, "-E--"},
      {"at the opening lead dummy is not shown yet", kNorthSouth, 1, 2, START_OF_CARDPLAY, 1, "--S-"},
  };
  for (const Case& c : cases) {
    Table t;
    t.at(c.humans, c.declarer, c.onTurn, c.state);
    // Hides what at() has just computed, so the hands in the result come from the command alone.
    for (int s = 0; s < 4; ++s) t.doc->m_pGuiData->m_HandVisible[s] = false;
    for (int i = 0; i < c.uses; ++i) ShowCurrentPlayer(*t.doc);
    EXPECT_EQ(t.visible(), c.want) << c.what;
  }
}

TEST(ShowHands, TheCommandsAreEnabledDuringADealAwayFromOnlinePlay) {
  Table t;
  struct Case {
    int state;
    bool want;
  };
  // The states just outside a running deal, READY_FOR_ANY_DEAL and END_OF_DEAL, must disable the
  // commands, while the end of the card play still allows them.
  for (const Case& c : {Case{READY_FOR_ANY_DEAL, false}, Case{START_OF_AUCTION, true}, Case{DURING_CARDPLAY, true},
                        Case{END_OF_CARDPLAY, true}, Case{END_OF_DEAL, false}}) {
    t.at(kSouth, 2, 2, c.state);
    EXPECT_EQ(ShowHandsEnabled(*t.doc), c.want) << c.state;
    EXPECT_EQ(NorthDummyStyleEnabled(*t.doc), c.want) << c.state;
  }
  // Showing the player on turn needs a second person at the table: South alone disables it, North
  // and South together enable it.
  t.at(kSouth, 2, 2, DURING_AUCTION);
  EXPECT_FALSE(ShowCurrentPlayerEnabled(*t.doc)) << "one person at the table";
  t.at(kNorthSouth, 2, 2, DURING_AUCTION);
  EXPECT_TRUE(ShowCurrentPlayerEnabled(*t.doc));
  t.at({false, false, false, false}, 2, 2, DURING_AUCTION);
  EXPECT_FALSE(NorthDummyStyleEnabled(*t.doc)) << "computers only";
  // The mode stays set for the rest of the test, so the online checks come last.
  t.doc->m_pGameData->m_GameMode = GAME_MODE_ONLINE;
  t.at(kSouth, 2, 2, DURING_AUCTION);
  EXPECT_FALSE(ShowHandsEnabled(*t.doc));
  EXPECT_FALSE(ShowCurrentPlayerEnabled(*t.doc));
}

TEST(ShowHands, TheDummyStyleSwitchInvertsTheFlag) {
  Table t;
  // The starting value is read and not assumed, so the test holds whatever the default is.
  const bool before = t.doc->m_pGuiData->m_ShowNorthDummyStyle;
  ToggleNorthDummyStyle(*t.doc);
  EXPECT_NE(t.doc->m_pGuiData->m_ShowNorthDummyStyle, before);
  ToggleNorthDummyStyle(*t.doc);
  EXPECT_EQ(t.doc->m_pGuiData->m_ShowNorthDummyStyle, before);
}

TEST(DisplayScore, TheDialogFollowsTheScoreMethod) {
  struct Case {
    int method;
    int dialog;
    bool enabled;
  };
  for (const Case& c : {Case{1, 1, true}, Case{2, 2, true}, Case{4, 0, false}, Case{0, 0, false}}) {
    Table t;
    t.doc->m_pGameData->m_ScoreMethod = c.method;
    t.at(kSouth, 4, 2, DURING_AUCTION);
    EXPECT_EQ(DisplayScoreDialog(*t.doc), c.dialog) << c.method;
    EXPECT_EQ(DisplayScoreEnabled(*t.doc), c.enabled) << c.method;
  }
  Table t;
  t.at({false, false, false, false}, 4, 2, DURING_AUCTION);
  EXPECT_FALSE(DisplayScoreEnabled(*t.doc)) << "computers only";
  t.at(kSouth, 4, 2, READY_FOR_ANY_DEAL);
  EXPECT_FALSE(DisplayScoreEnabled(*t.doc)) << "no deal";
  // Online the supervisor's method decides: anything but rubber is the duplicate dialog.
  t.doc->m_pGameData->m_GameMode = GAME_MODE_ONLINE;
  // Offline a 4 in the game settings gives no dialog, so the answers 1 and 2 below must come from
  // the supervisor's 1 and 4.
  t.doc->m_pGameData->m_ScoreMethod = 4;
  t.doc->m_pTS->m_ScoreMethod = 1;
  EXPECT_EQ(DisplayScoreDialog(*t.doc), 1);
  t.doc->m_pTS->m_ScoreMethod = 4;
  EXPECT_EQ(DisplayScoreDialog(*t.doc), 2);
}

TEST(HandReadOut, EveryCardSuitBySuitInDisplayOrderFromTheAceDown) {
  Table t;
  t.at(kSouth, 2, 2, DURING_AUCTION);
  // A reference into the supervisor's current deal, so the holdings set below are the ones read
  // out; a copy would leave the deal unchanged.
  sHand& south = t.doc->m_pTS->m_CurrentDeal.mHand(2);
  south.m_holdings[SPADES] = 0x1000 | 0x0001;  // A, 2
  south.m_holdings[HEARTS] = 0;
  south.m_holdings[DIAMONDS] = 0x0800;  // K
  // Each rank is one bit, a higher bit for a higher card, so the jack, 0x0200, is read before the
  // ten, 0x0100.
  south.m_holdings[CLUBS] = 0x0100 | 0x0200;  // T, J
  // Clubs come before diamonds here, so the expected list proves that the display order is
  // followed and not the suit numbers. The empty hearts add nothing.
  const int order[4] = {SPADES, HEARTS, CLUBS, DIAMONDS};
  for (int i = 0; i < 4; ++i) t.doc->m_SuitOrder[i] = order[i];
  const std::vector<sCard> want = {{SPADES, 0x1000}, {SPADES, 0x0001}, {CLUBS, 0x0200}, {CLUBS, 0x0100},
                                   {DIAMONDS, 0x0800}};
  EXPECT_EQ(HandReadOut(*t.doc, ReadOutSeat(*t.doc, false)), want);
}

TEST(HandReadOut, OnlyAHandTheTableShowsIsRead) {
  Table t;
  t.at(kSouth, 2, 2, DURING_AUCTION);
  EXPECT_EQ(ReadOutSeat(*t.doc, false), 2);
  // Seat 4 stands for no hand to read. The flag asks for dummy, seat 0 opposite declarer 2, which
  // is hidden until the play is under way.
  EXPECT_EQ(ReadOutSeat(*t.doc, true), 4) << "dummy hidden before the play";
  t.at(kSouth, 2, 2, DURING_CARDPLAY);
  EXPECT_EQ(ReadOutSeat(*t.doc, true), 0);
  t.at(kSouth, 2, 1, DURING_AUCTION);
  EXPECT_EQ(ReadOutSeat(*t.doc, false), 4) << "East's hand is not shown";
  // Seat 4 yields an empty list, so the result of ReadOutSeat can be passed on without a check.
  EXPECT_TRUE(HandReadOut(*t.doc, 4).empty());
  t.at(kSouth, 2, 2, READY_FOR_ANY_DEAL);
  EXPECT_EQ(ReadOutSeat(*t.doc, false), 4);
}

}  // namespace
