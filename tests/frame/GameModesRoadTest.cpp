// The road of a game in the window for the games that bring their own deals: generated deals
// from a file, convention practice and a match. The file dialog and the dialogs of a deal are
// answered through the flow's hooks; left unset, a deal's dialogs take their usual answers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <fstream>

#include "widgets/BiddingBox.h"
#include "document/FrameCommands.h"
#include "document/MatchDealList.h"
#include "core/GameMode.h"
#include "tests/frame/RoadTestSupport.h"
#include "deals/PbnReader.h"
#include "document/CallTexts.h"
#include "frame/dialogs/DealCommands.h"
#include "frame/dialogs/InstallGameDialogs.h"
#include "frame/dialogs/LibraryCommands.h"
#include "frame/dialogs/MatchCommands.h"
#include "document/MatchScoreTable.h"
#include "platform/Folders.h"
#include "document/DefaultProfiles.h"
#include "table/TsHelperArrays.h"
#include "tournament/TournamentFiles.h"
#include "tournament/TournamentInfo.h"
#include "widgets/TournamentBoardScoreDlg.h"

namespace {

using roadtest::click;

// The main window with every seat played by the user, the file dialog answered by `file`.
struct Window : roadtest::Window {
  int fileAsked = 0;
  std::string file;  // the answer of the file dialog; empty: Cancel

  Window() {
    for (int seat = 0; seat < 4; ++seat) doc->m_pGameData->m_PlayerType[seat] = true;
    flow->m_Dialogs.m_ChooseFile = [this](CTavik15Doc&, const sFileChoice& c, std::string& path) {
      ++fileAsked;
      EXPECT_EQ(c.m_Kind, 2);
      EXPECT_TRUE(c.m_Open);
      EXPECT_EQ(c.m_Extension, "dgf");
      EXPECT_EQ(c.m_Filter, "Generated Deals (*.dgf)|*.dgf|All Files (*.*)|*.*||");
      path = file;
      return !file.empty();
    };
    show();
  }
  bool onOpeningScreen() const { return doc->m_pGameData->m_ScreenState == 0 && !doc->m_pTS; }
  std::string writeFile(const std::string& name, const std::string& text) {
    const std::string path = shell.dir.path() + name;
    std::ofstream(path) << text;
    return path;
  }
  // The calls given through the bidding box's buttons, each once the box is ready for it.
  void callThroughTheBox(const std::vector<TCall>& calls) {
    pump(300);  // the box looks at the auction on its timer, as it does between a person's calls
    for (TCall call : calls) {
      ASSERT_TRUE(waitFor(
          [&] {
            CBiddingBoxDlg* box = flow->mBiddingBox();
            return box && box->isVisible() && state() >= START_OF_AUCTION && state() <= DURING_AUCTION &&
                   !flow->mBusy() && box->mButton(1041)->isEnabled();
          },
          20000));
      const int made = table()->m_CallCount;
      QPushButton* b = flow->mBiddingBox()->mButton(call == PASS ? 1041 : CBiddingBoxDlg::BidButtonId(call));
      roadtest::clickButton(b);
      EXPECT_EQ(table()->m_CallCount, made + 1) << "the clicked call was made";
    }
  }
  // Every card played by the user: the first legal card of the seat on turn; each trick taken
  // off the table by a click, the last one too.
  void playOut() {
    for (int guard = 0;
         guard < 200 && (view->mTrickShown() || (state() >= START_OF_CARDPLAY && state() <= DURING_CARDPLAY));
         ++guard) {
      waitFor(
          [&] {
            return view->mTrickShown() || state() > DURING_CARDPLAY ||
                   (!flow->mBusy() && doc->m_LastResult.m_NextCommand == CV_PLAY);
          },
          20000);
      if (view->mTrickShown()) {
        click(view, QPoint(5, 5));
        continue;
      }
      if (state() > DURING_CARDPLAY) break;
      const sHand& hand = table()->m_CurrentDeal.mHand(table()->m_SeatOnTurn);
      bool played = false;
      for (int suit = 0; suit < 4 && !played; ++suit)
        for (int rank = 0; rank < 13 && !played; ++rank) {
          const sCard card{suit, 1 << rank};
          if ((hand.m_holdings[suit] & card.m_mask) && table()->mIsLegalPlay(card)) {
            view->mPlayCard(card);
            played = true;
          }
        }
      ASSERT_TRUE(played);
    }
  }
};

}  // namespace

// Generated deals in Play Vivaze: the first set-up asks for a file once, its deals are played
// from the back, and the list used up ends the game with "No more generated deals!".
TEST(GeneratedDealsRoad, PlayVivazePlaysTheFileFromTheBackThenReturnsToTheOpeningScreen) {
  Window w;
  sGameData& game = *w.doc->m_pGameData;
  game.m_dealSourceType = 5;
  game.mSetDealKindFromSource();
  w.file = w.writeFile("deals.dgf", "12\n\n0\n-5\nabc\n345\n");
  std::vector<int> dealt;
  // Each deal is looked at in the Start Bidding dialog and passed over with "Advance".
  w.flow->m_Dialogs.m_StartBidding = [&](CTavik15Doc& doc) {
    dealt.push_back(doc.m_pTS->m_DealIndex);
    EXPECT_EQ(doc.m_pTS->m_Deal, CDeal(doc.m_pTS->m_DealIndex)) << "the deal of that number";
    return 1133;
  };
  w.clickPlay();
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen() && !dealt.empty(); }, 20000));
  EXPECT_EQ(dealt, (std::vector<int>{345, 12}));
  EXPECT_EQ(w.fileAsked, 1);
  EXPECT_TRUE(w.shown("No more generated deals!"));
  EXPECT_TRUE(w.doc->mGeneratedDeals.empty());

  // The next game asks again; a cancelled dialog returns to the opening screen without a word.
  w.shell.messages.m_Shown.clear();
  w.file.clear();
  dealt.clear();
  w.clickPlay();
  ASSERT_TRUE(w.waitFor([&] { return w.fileAsked == 2 && w.onOpeningScreen(); }, 20000));
  w.pump(100);
  EXPECT_TRUE(dealt.empty());
  EXPECT_TRUE(w.shell.messages.m_Shown.empty());
}

TEST(GeneratedDealsRoad, AFileWithoutDealsOrThatCannotBeOpenedReturnsToTheOpeningScreen) {
  const struct {
    const char* name;
    const char* text;  // null: no such file
    const char* message;
  } cases[] = {
      {"nothing.dgf", "0\nabc\n", nullptr},
      {"missing.dgf", nullptr, "Error opening file!"},
  };
  for (const auto& c : cases) {
    Window w;
    w.doc->m_pGameData->m_dealSourceType = 5;
    w.doc->m_pGameData->mSetDealKindFromSource();
    w.file = c.text ? w.writeFile(c.name, c.text) : w.shell.dir.path() + c.name;
    bool dealt = false;
    w.flow->m_Dialogs.m_StartBidding = [&](CTavik15Doc&) {
      dealt = true;
      return 2;
    };
    w.clickPlay();
    ASSERT_TRUE(w.waitFor([&] { return w.fileAsked == 1 && w.onOpeningScreen(); }, 20000)) << c.name;
    w.pump(100);
    EXPECT_FALSE(dealt) << c.name;
    if (c.message) {
      EXPECT_TRUE(w.shown(c.message)) << c.name;
    } else {
      EXPECT_TRUE(w.shell.messages.m_Shown.empty()) << c.name;
    }
  }
}

// Convention practice keeps the deal just played in the list until the next set-up, announces
// each deal's convention and ends with "No more practice deals!".
TEST(GeneratedDealsRoad, PracticeDropsADealOnlyWhenTheNextOneIsSetUp) {
  Window w;
  sGameData& game = *w.doc->m_pGameData;
  game.m_dealSourceType = 5;
  game.mSetDealKindFromSource();
  ASSERT_TRUE(w.doc->mCreateTS());
  game.m_ScreenState = 2;
  game.m_GameMode = GAME_MODE_PRACTICE;
  w.doc->m_pGuiData->m_bAnnounceConvention = true;
  sGeneratedDeal first, second;
  first.mDealNumber = 77;
  first.mDealType = 1;
  second.mDealNumber = 88;
  second.mDealType = 0;
  second.mCallTurn = 2;
  w.doc->mGeneratedDeals = {first, second};

  w.frame->mPostCommand(ID_NEXT_DEAL);
  ASSERT_TRUE(w.waitFor([&] { return w.flow->mBiddingBox() != nullptr; }, 20000));
  EXPECT_EQ(w.table()->m_DealIndex, 88);
  EXPECT_EQ(w.doc->mGeneratedDeals.size(), 2u) << "kept for a rebid or a replay";
  EXPECT_TRUE(w.shown("In the next deal you will be practicing Jacoby Transfers."));
  EXPECT_EQ(w.doc->m_pGuiData->m_PracticeSeat, 2) << "the practice seat of the deal";
  // The deal again from its start still finds its entry.
  w.frame->mPostCommand(ID_REPLAY_DEAL);
  w.pump(100);
  EXPECT_EQ(w.doc->mGeneratedDeals.size(), 2u);

  w.frame->mPostCommand(ID_NEXT_DEAL);
  ASSERT_TRUE(w.waitFor([&] { return w.table() && w.table()->m_DealIndex == 77; }, 20000));
  EXPECT_EQ(w.doc->mGeneratedDeals.size(), 1u);
  w.frame->mPostCommand(ID_NEXT_DEAL);
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen(); }, 20000));
  EXPECT_TRUE(w.shown("No more practice deals!"));
  EXPECT_TRUE(w.doc->mGeneratedDeals.empty());
  EXPECT_EQ(w.fileAsked, 0) << "practice never reads a file";
}

namespace {

// A match of `boards` boards set up as the match command leaves it, its first board dealt.
void startMatch(Window& w, int boards) {
  sGameData& game = *w.doc->m_pGameData;
  game.m_GameMode = GAME_MODE_MATCH;
  game.m_ScreenState = 2;
  game.m_ScoringMethod = 4;
  game.m_ScoreMethod = 4;
  ASSERT_TRUE(w.doc->mCreateTS());
  w.doc->m_Request.m_Command = CV_NEXT_DEAL_NORMAL;
  w.doc->mStep(true);
  w.doc->m_pMatchDealList = std::make_unique<CMatchDealList>(boards, w.table()->m_DealIndex, "0", false, 0, "Ann");
  w.doc->m_TableInfoLines[0] = "Tavik Match";
  w.frame->mPostCommand(ID_NEXT_DEAL);
}

}  // namespace

// Without the match's own board-end step every board of the entry is played, then the game
// ends; the set-up names each board and the return advances the deal number past the match.
TEST(MatchRoad, EachBoardIsNamedScoredIntoTheListAndTheMatchEndsAfterItsBoards) {
  Window w;
  sGameData& game = *w.doc->m_pGameData;
  game.m_OldDealNumber = 1000;
  startMatch(w, 2);
  std::vector<int> deals;
  for (int board = 1; board <= 2; ++board) {
    const std::string name = "Board " + std::to_string(board) + " of 2";
    ASSERT_TRUE(w.waitFor([&] { return w.flow->mBiddingBox() && w.doc->m_TableInfoLines[2] == name; }, 20000)) << name;
    EXPECT_EQ(w.doc->m_TableInfoLines[0], "Tavik Match");
    // The table draws it at its next repaint, which a loaded machine may hold back.
    EXPECT_TRUE(w.waitFor([&] { return w.view->mGraphics().mSnapshot().m_SeatLines[2] == name; }, 20000))
        << "drawn on the table: " << w.view->mGraphics().mSnapshot().m_SeatLines[2];
    if (board == 2) {
      QDir().mkpath(VIVAZE_SCREENSHOT_DIR);
      w.frame->grab().save(VIVAZE_SCREENSHOT_DIR "/road-match-board.png");
    }
    deals.push_back(w.table()->m_DealIndex);
    w.callThroughTheBox({PASS, PASS, PASS, PASS});
    if (board == 1) {
      ASSERT_TRUE(w.waitFor(
          [&] { return w.doc->m_pMatchDealList && w.doc->m_pMatchDealList->mGetLastEntryPlayCount() == 1; }, 20000));
    }
  }
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen(); }, 20000));
  EXPECT_NE(deals[0], deals[1]) << "the next deal of the sequence";
  EXPECT_EQ(w.doc->m_pMatchDealList, nullptr);
  // The document keeps the number of the last deal dealt; the return adds the match's boards.
  EXPECT_EQ(game.m_OldDealNumber, deals.back() + 2);
  for (const std::string& line : w.doc->m_TableInfoLines) EXPECT_TRUE(line.empty());
  for (const auto& m : w.shell.messages.m_Shown) EXPECT_NE(m.rfind("Error", 0), 0u) << "a refused step: " << m;
}

// The scored board goes into the match list with its North-South score before the match's own
// step takes over.
TEST(MatchRoad, TheScoredBoardReachesTheMatchsBoardEndStep) {
  Window w;
  startMatch(w, 4);
  int calls = 0, played = -1, value = 0, score = 0;
  w.flow->m_OnMatchBoardEnd = [&] {
    ++calls;
    const CMatchDealList& match = *w.doc->m_pMatchDealList;
    played = match.mGetLastEntryPlayCount();
    value = match.m_Entries.back().m_Values.back();
    score = w.table()->m_DealRawScore;
    w.frame->mPostCommand(ID_GOTO_MAIN_SCREEN);
  };
  ASSERT_TRUE(w.waitFor([&] { return w.flow->mBiddingBox() != nullptr; }, 20000));
  EXPECT_EQ(w.doc->m_TableInfoLines[2], "Board 1 of 4");
  w.callThroughTheBox({BID(1, NOTRUMP), PASS, PASS, PASS});
  ASSERT_TRUE(w.waitFor([&] { return w.state() == START_OF_CARDPLAY && w.view->mPlayTimersRunning(); }, 20000));
  w.playOut();
  ASSERT_TRUE(w.waitFor([&] { return calls == 1 && w.onOpeningScreen(); }, 60000));
  EXPECT_EQ(played, 1);
  EXPECT_NE(score, 0) << "a played contract scores";
  EXPECT_EQ(value, score);
}

TEST(GameFlow, TheDealNumberAdvancesPastTheGameAndWrapsToOne) {
  const struct {
    int number, boards, want;
  } cases[] = {
      {1, 0, 2},         // an ordinary game: the next deal
      {1000, 16, 1016},  // a match: past its boards
      {2147483646, 0, 2147483647},
      {2147483647, 0, 1},
      {2147483640, 8, 1},
      {2147483639, 8, 2147483647},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CGameFlow::AdvancedDealNumber(c.number, c.boards), c.want) << c.number << " + " << c.boards;
}

// A Chicago game names its game and board on the table, deals its four boards from North round
// to West, and the fifth set-up ends it.
TEST(ChicagoRoad, FourBoardsNamedOnTheTableThenTheGameEnds) {
  const struct {
    int type;
    const char* name;
  } cases[] = {{2, "Chicago Duplicate"}, {3, "Chicago Rubber"}};
  for (const auto& c : cases) {
    Window w;
    w.doc->m_pGameData->m_ScoringMethod = c.type;
    w.doc->m_pGameData->m_dealSourceType = 1;
    w.doc->m_pGameData->mSetDealKindFromSource();
    w.clickPlay();
    for (int board = 1; board <= 4; ++board) {
      const std::string line = "Board " + std::to_string(board) + " of 4";
      ASSERT_TRUE(w.waitFor([&] { return w.flow->mBiddingBox() && w.doc->m_TableInfoLines[1] == line; }, 20000))
          << c.name << " " << line;
      EXPECT_EQ(w.doc->m_TableInfoLines[0], c.name);
      EXPECT_EQ(w.table()->m_Dealer, board - 1) << c.name << " " << line;
      w.frame->mPostCommand(ID_NEXT_DEAL);
    }
    ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen(); }, 20000)) << c.name;
    EXPECT_TRUE(w.shown("You have finished the four deal game.")) << c.name;
    for (const std::string& line : w.doc->m_TableInfoLines) EXPECT_TRUE(line.empty()) << c.name;
  }
}

// --- The deal library and the tournaments, through the menu commands --------------------------

namespace {

const std::string kPbnData = VIVAZE_DEALS_TEST_DATA;

// The window with the library and tournament commands; the file dialog answers `file`, the Deals
// List the row `pickRow` (read as the list reads it).
struct LibraryWindow : Window {
  CLibraryCommands commands;
  int pickRow = 0;
  std::vector<int> listModes;
  std::vector<std::string> filters;

  // The program folder is the program's data, or with `ownProgramFolder` the test's folder,
  // where a test writes sessions of its own.
  explicit LibraryWindow(bool ownProgramFolder = false)
      : commands{*doc, *frame, *flow, ownProgramFolder ? shell.dir.path() : std::string(VIVAZE_TEST_PROGRAM_DIR)} {
    flow->m_Dialogs.m_ChooseFile = [this](CTavik15Doc&, const sFileChoice& c, std::string& path) {
      ++fileAsked;
      EXPECT_EQ(c.m_Kind, 1);
      EXPECT_EQ(c.m_Extension, "ppl");
      filters.push_back(c.m_Filter);
      path = file;
      return !file.empty();
    };
    commands.m_Dialogs.m_DealsList = [this](const std::string& path, int subMode, int& row, sDealRecord& board) {
      listModes.push_back(subMode);
      row = pickRow;
      const bool pbn = path.size() > 4 && path.substr(path.size() - 4) == ".pbn";
      return (pbn ? PbnReader(board, path, row) : DealLibraryReadEntry(board, path, row)) == DEAL_LIBRARY_OK;
    };
  }
  void chooseInLibrary(int button) {
    commands.m_Dialogs.m_Library = [button](CTavik15Doc&) { return button; };
    command(ID_DEAL_LIBRARY);
  }
  bool boxReady() {
    CBiddingBoxDlg* box = flow->mBiddingBox();
    return box && box->isVisible() && state() >= START_OF_AUCTION && state() <= DURING_AUCTION;
  }
  // A library of the first three boards of our export file, each with a name.
  std::string threeDealLibrary() {
    const std::string path = shell.dir.path() + "three.ppl";
    for (int k = 0; k < 3; ++k) {
      sDealRecord r;
      EXPECT_EQ(PbnReader(r, kPbnData + "export.pbn", k), DEAL_LIBRARY_OK);
      r.mText(DEAL_TEXT_NAME) = "Deal " + std::to_string(k + 1);
      EXPECT_EQ(DealLibraryAppendEntry(r, path), DEAL_LIBRARY_OK);
    }
    return path;
  }
  // Plays the board on the table to its end: the user passes at every turn and plays the first
  // legal card; the computer does the rest.
  void playBoard() {
    while (waitFor([&] { return (boxReady() && !flow->mBusy() && doc->m_LastResult.m_NextCommand == CV_CALL) ||
                                state() >= START_OF_CARDPLAY || onOpeningScreen(); },
                   60000) &&
           boxReady() && doc->m_LastResult.m_NextCommand == CV_CALL) {
      if (!flow->mBiddingBox()->mButton(1041)->isEnabled()) {
        pump(50);
        continue;
      }
      roadtest::clickButton(flow->mBiddingBox()->mButton(1041));
      pump(50);
    }
    if (state() >= START_OF_CARDPLAY && state() <= DURING_CARDPLAY) {
      ASSERT_TRUE(waitFor([&] { return view->mPlayTimersRunning() || state() > DURING_CARDPLAY; }, 20000));
      playOut();
    }
  }
  // A menu command as the user gives it, once the menu has caught up with the screen.
  void command(int id) {
    frame->mUpdateCommandStates();
    frame->mAction(id)->trigger();
  }
  void screenshot(const char* name) {
    QDir().mkpath(VIVAZE_SCREENSHOT_DIR);
    frame->grab().save(QString(VIVAZE_SCREENSHOT_DIR "/") + name + ".png");
  }
};

}  // namespace

TEST(LibraryRoad, TheDealLibraryCommandIsEnabledOnlyOnTheOpeningScreen) {
  LibraryWindow w;
  for (int id : {ID_DEAL_LIBRARY, ID_VIVAZE_TOURNAMENTS}) {
    EXPECT_FALSE(CMainFrame::IsUnbuiltCommand(id)) << id;
    w.frame->mUpdateCommandStates();
    EXPECT_TRUE(w.frame->mAction(id)->isEnabled()) << id;
  }
  w.clickPlay();
  ASSERT_TRUE(w.waitFor([&] { return w.boxReady(); }, 20000));
  w.frame->mUpdateCommandStates();
  EXPECT_FALSE(w.frame->mAction(ID_DEAL_LIBRARY)->isEnabled());
  EXPECT_FALSE(w.frame->mAction(ID_VIVAZE_TOURNAMENTS)->isEnabled());
}

// A board of a PBN file is bid and played freely, on the table with its own hands and dealer;
// after it the opening screen comes back with the user's settings as they were.
TEST(LibraryRoad, APbnBoardIsPlayedFreelyWithItsOwnHands) {
  LibraryWindow w;
  sGameData& game = *w.doc->m_pGameData;
  const int source = game.m_dealSourceType, scoring = game.m_ScoringMethod;
  w.file = kPbnData + "export.pbn";
  w.pickRow = 1;
  sDealRecord board;
  ASSERT_EQ(PbnReader(board, w.file, 1), DEAL_LIBRARY_OK);
  w.chooseInLibrary(1337);
  ASSERT_TRUE(w.waitFor([&] { return w.boxReady(); }, 20000));
  EXPECT_EQ(w.filters, std::vector<std::string>{"Tavik PPL (*.ppl)|*.ppl|PBN Files (*.pbn)|*.pbn|All Files (*.*)|*.*||"});
  EXPECT_EQ(w.listModes, std::vector<int>{0});
  EXPECT_EQ(w.table()->m_Deal, board.m_Deal);
  EXPECT_EQ(w.table()->m_Dealer, board.m_Dealer);
  EXPECT_EQ(w.table()->m_CallCount, 0) << "a PBN board is never replayed as entered";
  EXPECT_EQ(w.doc->m_pGuiData->m_DealLibraryMode, 6);
  EXPECT_EQ(game.m_GameMode, GAME_MODE_DEAL_LIBRARY);
  w.screenshot("road-library-pbn-board");
  w.callThroughTheBox({PASS, PASS, PASS, PASS});
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen(); }, 20000));
  EXPECT_EQ(game.m_dealSourceType, source);
  EXPECT_EQ(game.m_ScoringMethod, scoring);
  EXPECT_EQ(w.doc->m_pGuiData->m_DealLibraryMode, 0);
}

// A library entry with its auction, answered Yes, is replayed as entered (no Start Bidding
// question); an entry with only a contract starts at the opening lead after the contract is
// named; one with nothing stored is bid freely after "There is no auction saved!".
TEST(LibraryRoad, ALibraryDealIsReplayedAsEnteredOrFromItsContract) {
  {
    LibraryWindow w;
    w.file = w.threeDealLibrary();
    int asked = 0;
    w.flow->m_Dialogs.m_StartBidding = [&](CTavik15Doc&) { return ++asked, 1079; };
    w.chooseInLibrary(1337);
    ASSERT_TRUE(w.waitFor([&] { return w.boxReady(); }, 20000));
    EXPECT_TRUE(w.shown("Do you wish to bid and play the hands as entered?"));
    EXPECT_EQ(w.doc->m_pGuiData->m_DealLibraryMode, 5);
    EXPECT_EQ(asked, 0);
  }
  {
    LibraryWindow w;
    const std::string path = w.shell.dir.path() + "contract.ppl";
    sDealRecord r;
    ASSERT_EQ(PbnReader(r, kPbnData + "export.pbn", 1), DEAL_LIBRARY_OK);
    r.m_CallCount = 0;
    r.m_TricksPlayed = r.m_CardInTrick = 0;
    ASSERT_EQ(DealLibraryAppendEntry(r, path), DEAL_LIBRARY_OK);
    w.file = path;
    w.chooseInLibrary(1337);
    ASSERT_TRUE(w.waitFor([&] { return w.state() == START_OF_CARDPLAY && w.view->mPlayTimersRunning(); }, 20000));
    EXPECT_TRUE(w.shown("We have a specified contract: " + ContractText(r.m_ContractCall, r.m_Declarer, r.m_Doubling)));
    EXPECT_EQ(w.table()->m_ContractCall, r.m_ContractCall);
    EXPECT_EQ(w.table()->m_Declarer, r.m_Declarer);
  }
  {
    LibraryWindow w;
    const std::string path = w.shell.dir.path() + "bare.ppl";
    sDealRecord r;
    ASSERT_EQ(PbnReader(r, kPbnData + "export.pbn", 1), DEAL_LIBRARY_OK);
    r.m_CallCount = 0;
    r.m_ContractCall = 0;
    r.m_TricksPlayed = r.m_CardInTrick = 0;
    r.mText(DEAL_TEXT_COMMENTARY) = "Lead a trump.";
    ASSERT_EQ(DealLibraryAppendEntry(r, path), DEAL_LIBRARY_OK);
    w.file = path;
    w.chooseInLibrary(1337);
    ASSERT_TRUE(w.waitFor([&] { return w.boxReady(); }, 20000));
    EXPECT_TRUE(w.shown("There is no auction saved!"));
    EXPECT_EQ(w.doc->m_pGuiData->m_DealLibraryMode, 6);
    EXPECT_EQ(w.doc->m_DealRecord.mText(DEAL_TEXT_COMMENTARY), "Lead a trump.") << "the commentary survives";
  }
}

// Delete: the user is asked about the chosen deal first; No leaves the file as it was, Yes takes
// the entry out and the others keep their bytes; a missing file is refused with "Error reading
// from file!"; Return to Main Menu does nothing at all.
TEST(LibraryRoad, DeleteTakesTheChosenDealOutOfTheFile) {
  LibraryWindow w;
  w.file = w.threeDealLibrary();
  const std::string before = apptest::readFile(w.file);
  const std::string question = "Are you sure you want to delete deal 2 \"Deal 2\" from the library file three.ppl?";
  w.pickRow = 1;
  w.shell.messages.m_Yes = false;
  w.chooseInLibrary(1451);
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen() && !w.listModes.empty(); }, 20000));
  EXPECT_TRUE(w.shown(question));
  EXPECT_EQ(apptest::readFile(w.file), before) << "No deletes nothing";

  w.listModes.clear();
  w.shell.messages.m_Shown.clear();
  w.shell.messages.m_Yes = true;
  w.chooseInLibrary(1451);
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen() && !w.listModes.empty(); }, 20000));
  EXPECT_TRUE(w.shown(question));
  EXPECT_EQ(w.listModes, std::vector<int>{2});
  EXPECT_EQ(w.filters, std::vector<std::string>(2, "Tavik PPL (*.ppl)|*.ppl|All Files (*.*)|*.*||"));
  const std::string after = apptest::readFile(w.file);
  ASSERT_EQ(after.size(), before.size() - kDealEntrySize);
  EXPECT_EQ(after.substr(0, kDealHeaderSize + kDealEntrySize), before.substr(0, kDealHeaderSize + kDealEntrySize));
  EXPECT_EQ(after.substr(kDealHeaderSize + kDealEntrySize), before.substr(kDealHeaderSize + 2 * kDealEntrySize));

  w.file = w.shell.dir.path() + "missing.ppl";
  w.chooseInLibrary(1451);
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen() && w.shown("Error reading from file!"); }, 20000));
  EXPECT_EQ(w.listModes.size(), 1u) << "no list of a missing file";

  const int asked = w.fileAsked;
  w.chooseInLibrary(2);
  w.pump(200);
  EXPECT_EQ(w.fileAsked, asked);
  EXPECT_TRUE(w.onOpeningScreen());
}

namespace {

// The tournament command with our own event: the events and sessions answered by title.
struct TournamentWindow : LibraryWindow {
  std::string session = "Monday Pairs (matchpoints)";
  std::string name = "Ada";
  int nameAsked = 0;
  struct Shown {
    bool cumulative, noReplay;
    int played;
    std::vector<sPairScore> entries, points;
    std::string contract;
  };
  std::vector<Shown> shownScores;
  std::vector<int> answers;  // the board score's answers in turn; when used up, OK

  explicit TournamentWindow(bool ownProgramFolder = false) : LibraryWindow(ownProgramFolder) {
    commands.m_Dialogs.m_Tournaments = [this](const std::string& file, bool sessions, std::string& title,
                                              std::string& path) {
      std::vector<sTournamentListEntry> entries;
      if (!sessions) {
        title = "2017 Cavendish";
        path = file + "cavendish17.ses";
        return true;
      }
      EXPECT_TRUE(ReadTournamentList(file, entries));
      for (const auto& e : entries)
        if (e.m_Title == session) {
          title = e.m_Title;
          path = TournamentFolderOf(file) + e.m_File;
          return true;
        }
      return false;
    };
    commands.m_Dialogs.m_PlayerName = [this](std::string& n) {
      ++nameAsked;
      n = name;
      return true;
    };
    commands.m_Dialogs.m_BoardScore = [this](const sTournamentInfo& s, bool cumulative, bool noReplay,
                                             const std::string& contract) {
      shownScores.push_back({cumulative, noReplay, s.m_nBoardsPlayed, s.m_aBoardEntries, s.m_aBoardScores, contract});
      if (answers.empty()) return 1;
      const int a = answers.front();
      answers.erase(answers.begin());
      return a;
    };
  }
  std::string progressFile() const { return commands.mSession().m_ProgressFile; }
};

}  // namespace

// A matchpoint session of two boards played through: each board shown in the board view with
// the player's own contract, the run recorded in its own progress file, and the opening screen
// after the last board. Chosen again, the finished run starts afresh under a new name.
TEST(TournamentRoad, ASessionIsPlayedThroughAndEachBoardScoredAgainstTheField) {
  TournamentWindow w;
  w.command(ID_VIVAZE_TOURNAMENTS);
  ASSERT_TRUE(w.waitFor([&] { return w.boxReady() || w.onOpeningScreen(); }, 20000));
  ASSERT_TRUE(w.commands.mTournament()) << (w.shell.messages.m_Shown.empty() ? "" : w.shell.messages.m_Shown.back());
  EXPECT_EQ(w.nameAsked, 1);
  EXPECT_EQ(w.doc->m_TableInfoLines[0], "2017 Cavendish");
  EXPECT_EQ(w.doc->m_TableInfoLines[3], "Board 1 of 2");
  sDealRecord board1;
  ASSERT_EQ(DealLibraryReadEntry(board1, w.commands.mSession().m_DealFile, 0), DEAL_LIBRARY_OK);
  EXPECT_EQ(w.table()->m_Deal, board1.m_Deal) << "the session's first board";
  EXPECT_FALSE(w.table()->mIsHuman(EAST));
  EXPECT_FALSE(w.table()->mIsHuman(WEST));
  w.screenshot("road-tournament-board");
  w.playBoard();
  ASSERT_TRUE(w.waitFor([&] { return w.shownScores.size() == 1; }, 60000));
  ASSERT_TRUE(w.waitFor([&] { return w.boxReady(); }, 20000));
  EXPECT_EQ(w.doc->m_TableInfoLines[3], "Board 2 of 2");
  w.playBoard();
  ASSERT_TRUE(w.waitFor([&] { return w.shownScores.size() == 2 && w.onOpeningScreen(); }, 60000));
  for (size_t b = 0; b < 2; ++b) {
    const auto& s = w.shownScores[b];
    EXPECT_FALSE(s.cumulative);
    EXPECT_EQ(s.played, static_cast<int>(b) + 1);
    EXPECT_FALSE(s.contract.empty());
  }
  // The progress file: two boards, then pair and total for every pair, the name and the kind.
  const std::string progress = apptest::readFile(w.progressFile());
  EXPECT_EQ(progress.substr(0, 2), "2\n");
  EXPECT_NE(progress.find("\nAda\n0\n"), std::string::npos) << progress;
  EXPECT_EQ(w.doc->m_pGameData->m_GameMode, 0);

  // Finished: chosen again, the old run goes and the name is asked anew.
  w.name = "Bea";
  w.command(ID_VIVAZE_TOURNAMENTS);
  ASSERT_TRUE(w.waitFor([&] { return w.boxReady(); }, 20000));
  EXPECT_EQ(w.nameAsked, 2);
  EXPECT_EQ(w.doc->m_TableInfoLines[3], "Board 1 of 2");
  EXPECT_FALSE(FileExists(w.progressFile()));
}

// The session's heading at the top left of the table ("2017 Cavendish", "Monday Pairs
// (matchpoints)", ...) keeps clear of the hands: a line too long for the corner left of the top
// hand goes on under itself. The text's pixels are those that differ from the same table drawn
// without the heading.
TEST(TournamentRoad, TheSessionHeadingIsCoveredByNoHand) {
  TournamentWindow w;
  w.command(ID_VIVAZE_TOURNAMENTS);
  ASSERT_TRUE(w.waitFor([&] { return w.boxReady() || w.onOpeningScreen(); }, 20000));
  ASSERT_TRUE(w.commands.mTournament());
  ASSERT_TRUE(w.waitFor([&] { return w.view->mGraphics().mSnapshot().m_SeatLines[3] == "Board 1 of 2"; }, 20000));
  // Large cards and North's hand face up: the top hand comes close to the left edge.
  sGuiData& gui = *w.doc->m_pGuiData;
  gui.m_CardScale = 3;
  gui.m_CardSizeFixed = true;
  gui.m_ShowHand[NORTH] = true;
  gui.mComputeHandVisibility();
  gui.m_FullRedraw = true;
  w.frame->resize(1228, 900);
  w.pump(300);
  const QImage with = w.view->mRender();
  const auto lines = w.doc->m_TableInfoLines;
  for (auto& line : w.doc->m_TableInfoLines) line.clear();
  const QImage without = w.view->mRender();
  w.doc->m_TableInfoLines = lines;
  ASSERT_EQ(with.size(), without.size());
  const CTableGraphics& g = w.view->mGraphics();
  int top = 0, left = 0;
  for (int seat = 1; seat < 4; ++seat) {
    if (g.mGetHandRect(seat).top < g.mGetHandRect(top).top) top = seat;
    if (g.mGetHandRect(seat).left < g.mGetHandRect(left).left) left = seat;
  }
  int rightmost = -1, lowest = -1;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width() / 2; ++x)
      if (with.pixel(x, y) != without.pixel(x, y)) {
        rightmost = std::max(rightmost, x);
        lowest = std::max(lowest, y);
      }
  ASSERT_GE(rightmost, 0) << "the heading is drawn";
  EXPECT_LT(rightmost, g.mGetHandRect(top).left - 4) << "the heading runs under the top hand";
  EXPECT_LT(lowest, g.mGetHandRect(left).top) << "the heading runs under the left hand";
  w.screenshot("road-tournament-heading");
}

// A run left after its first board resumes: its standings are shown first (cumulative, without
// replay), then the second board; Replay Board plays a board again without recording it.
TEST(TournamentRoad, ARunInProgressResumesAfterItsStandingsAndReplayRecordsNothing) {
  TournamentWindow w;
  w.session = "Tuesday Butler Pairs";
  w.answers = {3325, 2};  // board 1 replayed, then left after it
  w.command(ID_VIVAZE_TOURNAMENTS);
  ASSERT_TRUE(w.waitFor([&] { return w.boxReady(); }, 20000))
      << (w.shell.messages.m_Shown.empty() ? "" : w.shell.messages.m_Shown.back());
  EXPECT_EQ(w.table()->m_ScoreMethod, 5) << "Butler IMPs";
  w.playBoard();
  ASSERT_TRUE(w.waitFor([&] { return w.shownScores.size() == 1 && w.boxReady(); }, 60000));
  EXPECT_EQ(w.doc->m_TableInfoLines[3], "Board 1 of 2") << "the same board again";
  EXPECT_FALSE(FileExists(w.progressFile()));
  w.playBoard();
  ASSERT_TRUE(w.waitFor([&] { return w.shownScores.size() == 2 && w.onOpeningScreen(); }, 60000));
  ASSERT_TRUE(FileExists(w.progressFile())) << "Exit records the board just played";

  w.command(ID_VIVAZE_TOURNAMENTS);
  ASSERT_TRUE(w.waitFor([&] { return w.boxReady(); }, 20000))
      << w.state() << " " << w.shownScores.size() << " " << w.doc->m_pGameData->m_ScreenState << " "
      << (w.shell.messages.m_Shown.empty() ? "" : w.shell.messages.m_Shown.back());
  EXPECT_TRUE(w.shownScores[2].cumulative);
  EXPECT_TRUE(w.shownScores[2].noReplay);
  EXPECT_EQ(w.nameAsked, 1) << "a run in progress keeps its name";
  EXPECT_EQ(w.doc->m_TableInfoLines[3], "Board 2 of 2");
}

// A matchpoint session of three boards of our own in which pair 3 misses board 2, played through
// in the window: every board is passed out at our table (four flat ten-counts), so ours is 0 on
// each, and each board's score window is read as it shows, board and cumulative view. By hand,
// in halves (a board of n results has a top of 2 (n - 1); a pair that misses one gets n - 1):
//   board 1: 420 -50 0 140 and ours 0: 8 0 3 6, ours 3 (top 8);
//   board 2: -110 200 (pair 3 missing) -110 and ours 0: 1 6 - 1, ours 4 (top 6), pair 3 gets 3;
//   board 3: -600 -620 -620 100 and ours 0: 4 1 1 8, ours 6 (top 8).
// Totals 13 7 7 15, ours 13 of 22: pair 4 first with 7.5 (68%), pair 1 and ours 6.5 (59%),
// pairs 2 and 3 3.5 (32%).
TEST(TournamentRoad, AThreeBoardSessionWithAPairThatMissesABoardStandsAsComputedByHand) {
  TournamentWindow w(true);
  const char* const flat = "N:A654.KT3.QT3.JT3 KT3.Q654.J92.A92 Q92.J92.A654.K87 J87.A87.K87.Q654";
  for (int k = 0; k < 3; ++k) {
    const std::string pbn = "[Board \"" + std::to_string(k + 1) + "\"][Dealer \"" + "NESW"[k] +
                            "\"][Vulnerable \"None\"][Deal \"" + flat + "\"]\n";
    sDealRecord r;
    std::string reason;
    ASSERT_EQ(PbnReadGame(PbnSplitGames(pbn).at(0), r, reason), DEAL_LIBRARY_OK) << reason;
    ASSERT_EQ(DealLibraryAppendEntry(r, w.shell.dir.path() + "three.ppl"), DEAL_LIBRARY_OK);
  }
  w.writeFile("three.dat",
              "3 4 0\n0\nBoard 1\nPr  N-S  E-W\n1   420     \n2         50\n3  PASS     \n4   140     \n"
              "Board 2\nPr  N-S  E-W\n1        110\n2   200     \n4        110\n"
              "Board 3\nPr  N-S  E-W\n1        600\n2        620\n3        620\n4   100     \n");
  const std::string sessionFile = w.writeFile("three.ses", "Our club\nThree boards, one missed\nthree.ppl\nthree.ses\n");
  w.commands.m_Dialogs.m_Tournaments = [&](const std::string&, bool sessions, std::string& title, std::string& path) {
    title = sessions ? "Three boards" : "Our club";
    path = sessions ? sessionFile : w.shell.dir.path() + "event.ses";
    return true;
  };
  // The real board score window, read as the user sees it, then OK.
  std::vector<QStringList> boards, standings;
  w.commands.m_Dialogs.m_BoardScore = [&](const sTournamentInfo& shown, bool cumulative, bool noReplay,
                                          const std::string& contract) {
    CTournamentBoardScoreDlg dlg(shown, cumulative, noReplay, QString::fromStdString(contract), w.frame.get());
    auto rows = [&dlg](std::initializer_list<int> columns) {
      QStringList out;
      QTreeWidget* t = dlg.mTable();
      for (int i = 0; i < t->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c : columns) cells << t->topLevelItem(i)->text(c);
        out << cells.join(" ");
      }
      return out;
    };
    QTimer::singleShot(0, &dlg, [&] {
      boards.push_back(rows({2, 4, 5}));  // pair, North-South score, matchpoints
      roadtest::clickButton(dlg.mButton(CTournamentBoardScoreDlg::kToggle));
      standings.push_back(rows({1, 4, 5, 6}));  // rank, pair, matchpoints, percentage
      if (standings.size() == 3) {
        QDir().mkpath(VIVAZE_SCREENSHOT_DIR);
        dlg.layout()->activate();
        dlg.grab().save(VIVAZE_SCREENSHOT_DIR "/road-tournament-three-boards-standings.png");
      }
      roadtest::clickButton(dlg.mButton(dlg.mButton(CTournamentBoardScoreDlg::kOk)->isEnabled()
                                            ? CTournamentBoardScoreDlg::kOk
                                            : CTournamentBoardScoreDlg::kExit));
    });
    return dlg.exec();
  };
  w.command(ID_VIVAZE_TOURNAMENTS);
  // Each board: the user passes whenever it is the user's call, until its score window has shown.
  for (size_t board = 1; board <= 3; ++board) {
    const std::string caption = "Board " + std::to_string(board) + " of 3";
    ASSERT_TRUE(w.waitFor([&] { return w.boxReady() && w.doc->m_TableInfoLines[3] == caption; }, 20000))
        << caption << (w.shell.messages.m_Shown.empty() ? "" : ": " + w.shell.messages.m_Shown.back());
    while (boards.size() < board) {
      auto playing = [&] { return w.state() == START_OF_CARDPLAY || w.state() == DURING_CARDPLAY; };
      ASSERT_TRUE(w.waitFor([&] { return boards.size() >= board || playing() ||
                                         (w.boxReady() && !w.flow->mBusy() &&
                                          w.doc->m_LastResult.m_NextCommand == CV_CALL &&
                                          w.flow->mBiddingBox()->mButton(1041)->isEnabled()); },
                            60000));
      ASSERT_FALSE(playing()) << "board " << board << " was to be passed out";
      if (boards.size() < board) roadtest::clickButton(w.flow->mBiddingBox()->mButton(1041));
      w.pump(50);
    }
  }
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen(); }, 20000));
  ASSERT_EQ(boards.size(), 3u);
  EXPECT_EQ(boards[0], QStringList({"1 420 4.0", "4 140 3.0", "3 0 1.5", "5 0 1.5", "2 -50 0.0"}));
  EXPECT_EQ(boards[1], QStringList({"2 200 3.0", "5 0 2.0", "1 -110 0.5", "4 -110 0.5"})) << "pair 3 has no result";
  EXPECT_EQ(boards[2], QStringList({"4 100 4.0", "5 0 3.0", "1 -600 2.0", "2 -620 0.5", "3 -620 0.5"}));
  EXPECT_EQ(standings[1], QStringList({"1 1 4.5 64", "2 4 3.5 50", "2 5 3.5 50", "4 2 3.0 43", "4 3 3.0 43"}))
      << "after board 2: tops 8 + 6; pair 3 has 1.5 + 1.5";
  EXPECT_EQ(standings[2], QStringList({"1 4 7.5 68", "2 1 6.5 59", "2 5 6.5 59", "4 2 3.5 32", "4 3 3.5 32"}));
}

// A session whose results cannot be read is refused with its reason and never played.
TEST(TournamentRoad, ASessionWithoutReadableResultsIsRefused) {
  TournamentWindow w;
  w.commands.m_Dialogs.m_Tournaments = [&](const std::string&, bool sessions, std::string& title, std::string& path) {
    title = "Broken";
    path = sessions ? w.writeFile("broken.ses", "x\nBroken session\nTournaments/none.ppl\nTournaments/none.ses\n")
                    : w.shell.dir.path() + "event.ses";
    return true;
  };
  w.command(ID_VIVAZE_TOURNAMENTS);
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen() && !w.shell.messages.m_Shown.empty(); }, 20000));
  EXPECT_NE(w.shell.messages.m_Shown.back().find("The results of this session cannot be read"), std::string::npos)
      << w.shell.messages.m_Shown.back();
  EXPECT_EQ(w.nameAsked, 0);
}

// A match of four boards: the user's entry played board by board, each shown in the score
// table; then the computer's entry as a batch, compared with the user's board by board; the
// match saved and loaded again for a new player, who gets the same first board.
TEST(MatchRoad, AFourBoardMatchIsPlayedToItsScoreTableAndReplayedByTheComputer) {
  LibraryWindow w;
  CMatchCommands match(*w.doc, *w.frame, *w.flow);
  std::vector<sMatchScoreTable> tables;
  int matchDialogs = 0;
  const std::string saved = w.shell.dir.path() + "four.mtc";
  std::vector<int> firstDeals;
  w.flow->m_Dialogs.m_ChooseFile = [&](CTavik15Doc&, const sFileChoice& c, std::string& path) {
    EXPECT_EQ(c.m_Kind, 0);
    EXPECT_EQ(c.m_Extension, "mtc");
    path = saved;
    return true;
  };
  match.m_Dialogs.m_Menu = [](CTavik15Doc&) { return 1360; };
  match.m_Dialogs.m_Options = [](CTavik15Doc&, sMatchChoices& c) {
    c.m_Name = "Ann";
    c.m_BatchReplay = true;
    return true;
  };
  match.m_Dialogs.m_ScoreTable = [&](CTavik15Doc& doc) {
    tables.push_back(CMatchScoreView(*doc.m_pMatchDealList, doc.m_pMatchDealList->m_ScoringMethod).mTable());
    return 1;
  };
  match.m_Dialogs.m_VivazeMatch = [&](CTavik15Doc&, const std::function<void()>& save) {
    if (++matchDialogs == 1) return 1406;
    save();
    return 2;
  };
  w.command(ID_VIVAZE_MATCH);
  ASSERT_TRUE(w.waitFor([&] { return w.boxReady(); }, 20000));
  ASSERT_TRUE(w.doc->m_pMatchDealList);
  EXPECT_EQ(w.doc->m_pMatchDealList->m_BoardCount, 4) << "four boards unless the options say otherwise";
  EXPECT_EQ(w.doc->m_TableInfoLines[0], "Tavik Match");
  EXPECT_EQ(w.doc->m_TableInfoLines[1], "Player: Ann");
  EXPECT_EQ(w.doc->m_TableInfoLines[3], "Scoring: IMPs");
  EXPECT_TRUE(w.table()->mIsHuman(SOUTH));
  EXPECT_FALSE(w.table()->mIsHuman(NORTH));
  firstDeals.push_back(w.table()->m_DealIndex);
  for (int board = 1; board <= 4; ++board) {
    ASSERT_TRUE(w.waitFor([&] { return w.boxReady() || w.onOpeningScreen(); }, 20000));
    EXPECT_EQ(w.doc->m_TableInfoLines[2], "Board " + std::to_string(board) + " of 4");
    w.playBoard();
    ASSERT_TRUE(w.waitFor([&] { return static_cast<int>(tables.size()) >= board; }, 60000)) << board;
    EXPECT_EQ(tables[board - 1].m_Rows.size(), static_cast<size_t>(board));
    EXPECT_FALSE(tables[board - 1].m_Compared) << "one entry: nothing to compare";
  }
  // The batch replay, then its score table and the match dialog again, which saves and ends.
  ASSERT_TRUE(w.waitFor([&] { return matchDialogs == 2 && w.onOpeningScreen(); }, 300000));
  ASSERT_EQ(tables.size(), 5u);
  const sMatchScoreTable& both = tables.back();
  EXPECT_TRUE(both.m_Compared);
  EXPECT_EQ(both.m_LeftName, "Vivaze Tavik");
  EXPECT_EQ(both.m_RightName, "Ann");
  EXPECT_EQ(both.m_Rows.size(), 4u);
  EXPECT_EQ(w.doc->m_pGameData->m_PlayerType[NORTH], true) << "the user's seats come back";

  // Loaded again, a new player's entry follows the stored two and starts on the same board 1.
  CMatchDealList loaded;
  ASSERT_EQ(loaded.mLoad(saved), 0);
  ASSERT_EQ(loaded.m_Entries.size(), 2u);
  EXPECT_EQ(loaded.m_Entries[1].m_Name, "Vivaze Tavik");
  EXPECT_EQ(loaded.m_Entries[0].m_Deals[2].m_Deal, loaded.m_Entries[1].m_Deals[2].m_Deal) << "the same boards";
  match.m_Dialogs.m_Menu = [](CTavik15Doc&) { return 1359; };
  match.m_Dialogs.m_PlayerName = [](std::string& n) {
    n = "Bo";
    return true;
  };
  w.command(ID_VIVAZE_MATCH);
  ASSERT_TRUE(w.waitFor([&] { return w.boxReady(); }, 20000));
  EXPECT_EQ(w.doc->m_pMatchDealList->m_Entries.size(), 3u);
  EXPECT_EQ(w.doc->m_TableInfoLines[1], "Player: Bo");
  EXPECT_EQ(w.table()->m_Deal, loaded.m_Entries[0].m_Deals[0].m_Deal);
}

// Every Cancel of the match's dialogs, and a match file that cannot be read, end on the opening
// screen with nothing of the match left.
TEST(MatchRoad, ACancelOrAnUnreadableFileReturnsToTheOpeningScreen) {
  LibraryWindow w;
  CMatchCommands match(*w.doc, *w.frame, *w.flow);
  match.m_Dialogs.m_Menu = [](CTavik15Doc&) { return 2; };
  w.command(ID_VIVAZE_MATCH);
  w.pump(100);
  EXPECT_TRUE(w.onOpeningScreen());
  match.m_Dialogs.m_Menu = [](CTavik15Doc&) { return 1360; };
  w.command(ID_VIVAZE_MATCH);  // no options given: Cancel
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen(); }, 20000));
  EXPECT_EQ(w.doc->m_pMatchDealList, nullptr);
  match.m_Dialogs.m_Menu = [](CTavik15Doc&) { return 1359; };
  w.file = w.writeFile("bad.mtc", "150002\n");
  w.flow->m_Dialogs.m_ChooseFile = [&](CTavik15Doc&, const sFileChoice& c, std::string& path) {
    EXPECT_EQ(c.m_Extension, "mtc");
    path = w.file;
    return true;
  };
  w.command(ID_VIVAZE_MATCH);
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen() && w.shown("Error Loading Match Info"); }, 20000));
  EXPECT_EQ(w.doc->m_pMatchDealList, nullptr);
}

// A board the session's deal file does not hold is refused with its number, never played with
// what the table or the record held before.
TEST(TournamentRoad, ABoardThatCannotBeReadIsRefusedAndNothingIsPlayed) {
  TournamentWindow w;
  w.commands.m_Dialogs.m_Tournaments = [&](const std::string&, bool sessions, std::string& title, std::string& path) {
    title = "Short";
    path = sessions ? w.writeFile("short.ses", "x\nShort session\nnosuch.ppl\nTournaments/cavendish17/s1.ses\n")
                    : w.shell.dir.path() + "event.ses";
    return true;
  };
  w.command(ID_VIVAZE_TOURNAMENTS);
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen() && !w.shell.messages.m_Shown.empty(); }, 20000));
  EXPECT_EQ(w.shell.messages.m_Shown.back().rfind("Board 1 of this session cannot be read", 0), 0u)
      << w.shell.messages.m_Shown.back();
  EXPECT_EQ(w.nameAsked, 1);
  EXPECT_TRUE(w.shownScores.empty()) << "no board was played";
}

// A library deal whose stored auction the table refuses stops at that call and says which.
TEST(LibraryRoad, AStoredAuctionTheTableRefusesStopsTheReplayAndSaysWhere) {
  LibraryWindow w;
  const std::string path = w.shell.dir.path() + "refused.ppl";
  sDealRecord r;
  ASSERT_EQ(PbnReader(r, kPbnData + "export.pbn", 1), DEAL_LIBRARY_OK);
  r.m_CallCount = 2;
  r.m_Calls[0] = BID(1, SPADES);
  r.m_Calls[1] = BID(1, HEARTS);  // insufficient
  r.m_TricksPlayed = r.m_CardInTrick = 0;
  ASSERT_EQ(DealLibraryAppendEntry(r, path), DEAL_LIBRARY_OK);
  w.file = path;
  w.chooseInLibrary(1337);
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen() && !w.shell.messages.m_Shown.empty(); }, 20000));
  EXPECT_EQ(w.shell.messages.m_Shown.back(), "This deal cannot be replayed: the table refused call 2 (1H).");
}

// --- Vivaze Challenges ---

namespace {

// The collections of the program's challenge list, and each one's deals.
std::vector<std::pair<sTournamentListEntry, std::vector<sDealRecord>>> challengeCollections() {
  const std::string folder = std::string(VIVAZE_TEST_PROGRAM_DIR) + "viruz/";
  std::vector<sTournamentListEntry> list;
  EXPECT_TRUE(ReadTournamentList(folder + "chldgs.lis", list));
  std::vector<std::pair<sTournamentListEntry, std::vector<sDealRecord>>> out;
  for (const sTournamentListEntry& e : list) {
    std::vector<sDealRecord> deals;
    const int n = DealLibraryCountEntries(folder + e.m_File);
    for (int k = 0; k < n; ++k) {
      sDealRecord r;
      EXPECT_EQ(DealLibraryReadEntry(r, folder + e.m_File, k), DEAL_LIBRARY_OK) << e.m_File << " " << k;
      deals.push_back(r);
    }
    out.emplace_back(e, deals);
  }
  return out;
}

// The challenge game's table: the program's default card for both sides, immediate answers.
void immediateDefaultCards(sGameData& game) {
  for (int side = 0; side < 2; ++side) {
    game.m_PairProfiles[side] = DefaultPairProfiles().front().m_Profile;
    game.m_PairProfiles[side].m_levels.mSetAll(0);
  }
}

}  // namespace

// Our challenges: each collection holds deals whose stored par auction takes North-South to a
// slam through 4NT, and four computer players with the program's default card bid exactly that
// auction.
TEST(ChallengesRoad, EachChallengeIsASlamBidThroughBlackwoodThatTheComputerBidsAlike) {
  InstallBiddingEngine();
  const auto collections = challengeCollections();
  ASSERT_GE(collections.size(), 2u);
  CFixedLenVecPartnership2<sPairProfile> profiles;
  for (int side = 0; side < 2; ++side) {
    profiles[side] = DefaultPairProfiles().front().m_Profile;
    profiles[side].m_levels.mSetAll(0);
  }
  for (const auto& [entry, deals] : collections) {
    ASSERT_GE(deals.size(), 3u) << entry.m_File;
    for (const sDealRecord& r : deals) {
      SCOPED_TRACE(entry.m_File + " " + r.mText(DEAL_TEXT_NAME));
      ASSERT_TRUE(r.m_Deal.mIsValid());
      ASSERT_GT(r.m_CallCount, 4);
      bool asked = false;
      for (int i = 0; i < r.m_CallCount; ++i) asked = asked || (r.m_Calls[i] == BID(4, NOTRUMP) && (r.m_Dealer + i) % 2 == 0);
      EXPECT_TRUE(asked) << "North or South asks with 4NT";
      EXPECT_GE(BID_LEVEL(r.m_ContractCall), 6);
      EXPECT_EQ(r.m_Declarer % 2, 0) << "North-South play the slam";
      for (int i = r.m_CallCount - 3; i < r.m_CallCount; ++i) EXPECT_EQ(r.m_Calls[i], PASS) << "the auction is complete";
      // The verdict read after the play names the par auction and contract and the tricks it needs.
      const std::string& verdict = r.mText(DEAL_TEXT_COMMENTARY);
      static const char* const strains[] = {"Clubs", "Diamonds", "Hearts", "Spades", "Notrump"};
      static const char* const seats[] = {"North", "East", "South", "West"};
      const std::string contract = std::to_string(BID_LEVEL(r.m_ContractCall)) + " " +
                                   strains[BID_STRAIN(r.m_ContractCall)] + " by " + seats[r.m_Declarer];
      EXPECT_EQ(verdict.rfind("Par auction, " + std::string(seats[r.m_Dealer]) + " deals: ", 0), 0u) << verdict;
      EXPECT_NE(verdict.find(" 4NT "), std::string::npos) << verdict;
      EXPECT_NE(verdict.find("The par contract is " + contract + ": " +
                             std::to_string(BID_LEVEL(r.m_ContractCall) + 6) + " tricks make it."),
                std::string::npos)
          << verdict;
      EXPECT_LE(verdict.size(), dealentry::kCommentarySize);
      CTableSupervisor t(sDealSpecification(0), 4, CFixedLenVecPlayer4<bool>(false), profiles, 0, 0, false,
                         CFixedLenVecPlayer4<bool>(false), false, nullptr);
      sTsHelperArrays exchange;
      sTableRequest deal;
      deal.m_Command = CV_NEXT_DEAL_SPECIFIED;
      deal.m_Deal = r.m_Deal;
      deal.m_Seat = r.m_Dealer;
      deal.m_VulnerableNS = r.m_Vulnerable[0];
      deal.m_VulnerableEW = r.m_Vulnerable[1];
      t.mDoCommand(deal, exchange);
      for (int guard = 0; guard < 80 && t.m_AuctionInProgress; ++guard) {
        sTableRequest step;
        step.m_Command = CV_STEP_FORWARD;
        t.mDoCommand(step, exchange);
      }
      ASSERT_EQ(t.m_CallCount, r.m_CallCount);
      for (int i = 0; i < r.m_CallCount; ++i) EXPECT_EQ(t.mGetCallArray(i), r.m_Calls[i]) << "call " << i;
    }
  }
}

// The command from the opening screen: the list of collections, the deals of the one chosen, and
// the deal on the table with its auction under way at once, South's calls the stored ones.
TEST(ChallengesRoad, TheChosenChallengeIsBidWithItsParAuctionAndEndsOnTheOpeningScreen) {
  LibraryWindow w;
  sGameData& game = *w.doc->m_pGameData;
  immediateDefaultCards(game);
  const auto collections = challengeCollections();
  ASSERT_FALSE(collections.empty());
  std::string listAsked;
  w.commands.m_Dialogs.m_Challenges = [&](const std::string& list, std::string& title, std::string& path) {
    listAsked = list;
    title = collections[0].first.m_Title;
    path = std::string(VIVAZE_TEST_PROGRAM_DIR) + "viruz/" + collections[0].first.m_File;
    return true;
  };
  w.pickRow = 1;
  const sDealRecord& stored = collections[0].second[1];
  int startAsked = 0;
  w.flow->m_Dialogs.m_StartBidding = [&](CTavik15Doc&) { return ++startAsked, 1079; };
  EXPECT_FALSE(CMainFrame::IsUnbuiltCommand(ID_VIVAZE_CHALLENGES));
  w.frame->mUpdateCommandStates();
  ASSERT_TRUE(w.frame->mAction(ID_VIVAZE_CHALLENGES)->isEnabled());
  w.command(ID_VIVAZE_CHALLENGES);
  ASSERT_TRUE(w.waitFor([&] { return w.boxReady(); }, 20000));
  EXPECT_EQ(listAsked, std::string(VIVAZE_TEST_PROGRAM_DIR) + "viruz/chldgs.lis");
  EXPECT_EQ(w.listModes, std::vector<int>{3}) << "the Deals List of a challenge collection";
  EXPECT_EQ(game.m_GameMode, GAME_MODE_CHALLENGES);
  EXPECT_EQ(w.doc->m_pGuiData->m_DealLibraryMode, 5);
  EXPECT_EQ(startAsked, 0) << "the auction starts at once";
  EXPECT_EQ(w.table()->m_Deal, stored.m_Deal);
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(w.table()->mIsHuman(seat), seat == SOUTH) << seat;
  ASSERT_TRUE(w.waitFor([&] { return w.table() && w.table()->m_CallCount >= 4; }, 60000));
  w.flow->mBiddingBox()->grab().save(QString(VIVAZE_SCREENSHOT_DIR "/") + "challenge-box-par-auction.png");
  ASSERT_TRUE(w.waitFor([&] { return w.state() >= START_OF_CARDPLAY || w.onOpeningScreen(); }, 120000));
  ASSERT_TRUE(w.table());
  ASSERT_EQ(w.table()->m_CallCount, stored.m_CallCount);
  for (int i = 0; i < stored.m_CallCount; ++i) EXPECT_EQ(w.table()->mGetCallArray(i), stored.m_Calls[i]) << "call " << i;
  w.frame->mPostCommand(ID_GOTO_MAIN_SCREEN);
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen(); }, 20000));
  EXPECT_EQ(game.m_PlayerType[NORTH], true) << "the user's seats come back";
}

// A challenge at a table whose cards would bid the deal otherwise (Precision for both sides):
// every seat makes the stored call of the par auction, the user plays the contract, and the end
// of the deal offers the verdict, the challenge's commentary; "Play Another Deal" goes back to the
// challenge's deals.
TEST(ChallengesRoad, AChallengeIsBidAsStoredPlayedOutAndEndsOnItsVerdict) {
  LibraryWindow w;
  CDealCommands dealCommands(*w.doc, *w.frame, *w.view, *w.flow);
  InstallGameDialogs(*w.flow, w.frame.get());
  sGameData& game = *w.doc->m_pGameData;
  for (int side = 0; side < 2; ++side) {
    game.m_PairProfiles[side] = DefaultPairProfiles()[6].m_Profile;
    game.m_PairProfiles[side].m_levels.mSetAll(0);
  }
  const auto collections = challengeCollections();
  ASSERT_FALSE(collections.empty());
  w.commands.m_Dialogs.m_Challenges = [&](const std::string&, std::string& title, std::string& path) {
    title = collections[0].first.m_Title;
    path = std::string(VIVAZE_TEST_PROGRAM_DIR) + "viruz/" + collections[0].first.m_File;
    return true;
  };
  const sDealRecord& stored = collections[0].second[0];
  ASSERT_FALSE(stored.mText(DEAL_TEXT_COMMENTARY).empty());
  int listsShown = 0;
  w.commands.m_Dialogs.m_DealsList = [&](const std::string& path, int, int& row, sDealRecord& board) {
    if (++listsShown > 1) return false;  // the next challenge is not played here
    row = 0;
    return DealLibraryReadEntry(board, path, row) == DEAL_LIBRARY_OK;
  };
  // The dialogs of the deal, answered as they show: the commentary read from Deal Complete first.
  std::string commentary, nextDealButton, scoreButton;
  QPointer<QWidget> answered;
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    auto* dlg = qobject_cast<CGameDialog*>(QApplication::activeModalWidget());
    if (!dlg || !dlg->isVisible()) return;
    // Each dialog is answered once it has come up, and again should the answer not close it.
    if (dlg != answered) {
      answered = dlg;
      return;
    }
    answered = nullptr;
    const std::string title = dlg->windowTitle().toStdString();
    if (title == "Deal Complete") {
      nextDealButton = dlg->mText(1083).toStdString();
      scoreButton = dlg->mText(1).toStdString();
      roadtest::clickButton(static_cast<QPushButton*>(dlg->mButton(commentary.empty() ? 1083 : 1)));
      return;
    }
    if (title == "Commentary") {
      auto* text = qobject_cast<QPlainTextEdit*>(dlg->mControl(1409));
      commentary = text ? text->toPlainText().toStdString() : "?";
    }
    roadtest::clickButton(static_cast<QPushButton*>(dlg->mButton(1)));
  });
  answerer.start(100);

  w.command(ID_VIVAZE_CHALLENGES);
  ASSERT_TRUE(w.waitFor([&] { return w.state() >= START_OF_CARDPLAY || w.onOpeningScreen(); }, 120000));
  ASSERT_TRUE(w.table());
  ASSERT_EQ(w.table()->m_CallCount, stored.m_CallCount);
  for (int i = 0; i < stored.m_CallCount; ++i) EXPECT_EQ(w.table()->mGetCallArray(i), stored.m_Calls[i]) << "call " << i;
  EXPECT_EQ(w.table()->m_ContractCall, stored.m_ContractCall);
  EXPECT_EQ(w.table()->m_Declarer, stored.m_Declarer);
  ASSERT_TRUE(w.waitFor([&] { return w.view->mPlayTimersRunning() || w.state() > DURING_CARDPLAY; }, 20000));
  w.playOut();
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen(); }, 60000));
  EXPECT_EQ(nextDealButton, "Read Commentary");
  EXPECT_EQ(scoreButton, "Play Another Deal");
  EXPECT_EQ(commentary, stored.mText(DEAL_TEXT_COMMENTARY)) << "the verdict is read after the play";
  EXPECT_EQ(listsShown, 2) << "Play Another Deal offers the challenge's deals again";
  answerer.stop();
}

// Without the list file the command says so and the opening screen comes back; Cancel in the
// list does the same without a word.
TEST(ChallengesRoad, AMissingListOrACancelReturnsToTheOpeningScreen) {
  {
    LibraryWindow w;
    // The same commands over a program folder without the list.
    CLibraryCommands elsewhere(*w.doc, *w.frame, *w.flow, w.shell.dir.path());
    w.command(ID_VIVAZE_CHALLENGES);
    ASSERT_TRUE(
        w.waitFor([&] { return w.onOpeningScreen() && w.shown("Main Vivaze Challenges File Not Found!"); }, 20000));
  }
  LibraryWindow w;
  int asked = 0;
  w.commands.m_Dialogs.m_Challenges = [&](const std::string&, std::string&, std::string&) { return ++asked, false; };
  w.command(ID_VIVAZE_CHALLENGES);
  ASSERT_TRUE(w.waitFor([&] { return asked == 1 && w.onOpeningScreen(); }, 20000));
  EXPECT_EQ(w.doc->m_pGameData->m_GameMode, 0);
}
