#include "document/Document.h"

#include <gtest/gtest.h>

#include "document/MatchDealList.h"
#include "document/TableQuestions.h"
#include "core/GameMode.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "platform/Folders.h"
#include "play/CardPlayEngine.h"
#include "play/InstallDoubleDummySolver.h"
#include "tests/document/AppTestSupport.h"
#include "tests/document/DocumentHooks.h"

namespace {

struct DocShell : apptest::Shell {
  std::unique_ptr<CTavik15Doc> doc;
  DocShell() {
    InstallBiddingEngine();
    InstallDoubleDummySolver();
    InstallCardPlayEngine();
    apptest::InstallDocumentHooks();
  }
  CTavik15Doc& open() {
    doc = std::make_unique<CTavik15Doc>(context);
    return *doc;
  }
};

// The user's part at the table: South passes every call and plays its lowest legal card (or
// dummy's, when South declares). Steps until the deal is scored; false if it stalls.
bool playOneDeal(CTavik15Doc& doc, int& steps) {
  for (int i = 0; i < 400; ++i, ++steps) {
    CTableSupervisor& t = *doc.m_pTS;
    sTableRequest& r = doc.m_Request;
    if (r.m_Command == CV_INITIALIZE_DEAL) return true;
    if (r.m_Command == CV_CALL) r.m_Call = PASS;
    if (r.m_Command == CV_PLAY) {
      const sHand& hand = t.m_CurrentDeal.mHand(t.m_SeatOnTurn);
      bool found = false;
      for (int suit = 0; suit < 4 && !found; ++suit)
        for (int bit = 1; bit <= 4096 && !found; bit <<= 1)
          if ((hand.m_holdings[suit] & bit) && t.mIsLegalPlay(sCard{suit, bit})) {
            r.m_Card = sCard{suit, bit};
            found = true;
          }
      if (!found) return false;
    }
    doc.mStep(true);
    if (doc.m_LastResult.m_Error != TS_NO_ERROR) return false;
  }
  return false;
}

TEST(Document, BuildsItsRecordsAndLoadsBothProfiles) {
  DocShell s;
  CTavik15Doc& doc = s.open();
  EXPECT_EQ(gpTavikDoc, &doc);
  EXPECT_EQ(doc.mTitle(), "Vivaze Tavik 29");
  EXPECT_FALSE(doc.mStartRefused());
  EXPECT_TRUE(s.messages.m_Shown.empty());
  EXPECT_EQ(doc.m_Request.m_Command, CV_NEXT_DEAL_NORMAL);
  EXPECT_EQ(doc.m_Request.m_Card, (sCard{5, 0}));
  EXPECT_EQ(doc.m_Request.m_Seat, 4);
  EXPECT_EQ(doc.m_WorkProfileName, "Std Am with Strong Two Bids");
  EXPECT_EQ(doc.mGetTableState(), 0);
  EXPECT_EQ(doc.m_DealRecord.m_ContractCall, NO_CALL);
  EXPECT_EQ(doc.m_DealRecord.m_Dealer, 4);
  // The player types decide which hands start face up.
  EXPECT_TRUE(doc.m_pGuiData->m_HandVisible[2]);
  EXPECT_FALSE(doc.m_pGuiData->m_HandVisible[0]);
  // The engine reads the game mode from the document.
  doc.m_pGameData->m_GameMode = GAME_MODE_MATCH;
  EXPECT_TRUE(IsMatchMode());
  s.doc.reset();
  EXPECT_EQ(gpTavikDoc, nullptr);
  EXPECT_EQ(CurrentGameMode(), 0);
}

TEST(Document, AProfileThatCannotBeLoadedFallsBackToTheDefaults) {
  DocShell s;
  s.settings.mWriteString("TavikGameData", "NS Pair Profile Name", "Gone Missing");
  s.settings.mWriteInt("TavikGameData", "m_dealSourceType", 2);
  CTavik15Doc& doc = s.open();
  EXPECT_TRUE(s.shown("Error reading Gone Missing profile!"));
  EXPECT_EQ(doc.m_pGameData->m_NSPairProfileName, "Std Am with Strong Two Bids");
  EXPECT_EQ(doc.m_pGameData->m_dealSourceType, 6);
  EXPECT_EQ(doc.m_WorkProfileName, "Std Am with Strong Two Bids");
}

TEST(Document, ASecondCreateKeepsTheSupervisor) {
  DocShell s;
  CTavik15Doc& doc = s.open();
  ASSERT_TRUE(doc.mCreateTS());
  const CTableSupervisor* first = doc.m_pTS.get();
  EXPECT_EQ(doc.m_TableState, READY_FOR_ANY_DEAL);
  ASSERT_TRUE(doc.mCreateTS());
  EXPECT_EQ(doc.m_pTS.get(), first);
  doc.mDeleteTS();
  EXPECT_EQ(doc.m_pTS, nullptr);
  EXPECT_EQ(doc.m_TableState, 0);
}

TEST(Document, WholeDealsRunThroughTheRealSupervisor) {
  DocShell s;
  s.settings.mWriteInt("TavikGameData", "m_ScoringMethod", 4);
  CTavik15Doc& doc = s.open();
  ASSERT_TRUE(doc.mCreateTS());
  int steps = 0;
  std::vector<int> numbers;
  int played = 0;
  for (int deal = 0; deal < 6; ++deal) {
    doc.m_Request.m_Command = CV_NEXT_DEAL_NORMAL;
    ASSERT_TRUE(playOneDeal(doc, steps)) << "deal " << deal << " stalled at step " << steps << ": "
                                         << (s.messages.m_Shown.empty() ? "" : s.messages.m_Shown.back());
    EXPECT_EQ(doc.m_TableState, END_OF_DEAL);
    EXPECT_TRUE(doc.IsModified());
    // The new deal's number was kept, and stored one on for the next start.
    EXPECT_EQ(doc.m_pGameData->m_OldDealNumber, doc.m_pTS->m_DealIndex);
    numbers.push_back(doc.m_pGameData->m_OldDealNumber);
    if (doc.m_pTS->m_Declarer < 4) ++played;
    EXPECT_EQ(s.settings.mReadString("Settings", "m_OldDealNumber", ""),
              std::to_string(doc.m_pGameData->m_OldDealNumber + 1));
    // The deal record follows the table.
    EXPECT_TRUE(doc.m_DealRecord.m_Deal.mIsValid());
    EXPECT_LT(doc.m_DealRecord.m_Dealer, 4);
    doc.m_Request.m_Command = CV_INITIALIZE_DEAL;
    doc.mStep(true);
  }
  EXPECT_TRUE(s.messages.m_Shown.empty()) << s.messages.m_Shown.front();
  EXPECT_NE(numbers[0], numbers[1]);
  EXPECT_NE(numbers[1], numbers[2]);
  EXPECT_GT(played, 0) << "every deal was passed out";
  // South is the user's and its statistics are on: every scored deal is in its file.
  sPlayerStats south;
  ASSERT_TRUE(south.mLoadFromFile(s.userFolder() + "My Stats/South.txt"));
  EXPECT_EQ(south.mDealCount(), 6);
}

TEST(Document, AStatisticsFileThatCannotBeWrittenIsToldAfterTheDeal) {
  DocShell s;
  s.settings.mWriteInt("TavikGameData", "m_ScoringMethod", 4);
  CTavik15Doc& doc = s.open();
  ASSERT_TRUE(doc.mCreateTS());
  ASSERT_TRUE(MakeFileReadOnly(s.userFolder() + "My Stats/South.txt"));
  int steps = 0;
  doc.m_Request.m_Command = CV_NEXT_DEAL_NORMAL;
  ASSERT_TRUE(playOneDeal(doc, steps));
  ASSERT_EQ(s.messages.m_Shown.size(), 1u);
  EXPECT_EQ(s.messages.m_Shown[0], "Error saving the statistics for South.");
  EXPECT_FALSE(doc.m_pGameData->m_PlayerStats[2].m_saveFailed);
}

TEST(Document, ARefusedCommandShowsTheErrorTextAndKeepsTheRequest) {
  DocShell s;
  CTavik15Doc& doc = s.open();
  ASSERT_TRUE(doc.mCreateTS());
  doc.m_Request.m_Command = CV_CALL;
  doc.m_Request.m_Call = BID(1, 4);
  doc.mStep(true);
  ASSERT_EQ(s.messages.m_Shown.size(), 1u);
  EXPECT_EQ(s.messages.m_Shown[0],
            StepErrorText(doc.m_LastResult.m_Error, doc.m_LastResult.m_NextCommand, doc.m_TableState));
  EXPECT_EQ(s.messages.m_Shown[0].rfind("Error: ", 0), 0u);
  EXPECT_NE(s.messages.m_Shown[0].find(",\nExpected: CV_NEXT_DEAL_NORMAL\nState:READY_FOR_ANY_DEAL"), std::string::npos)
      << s.messages.m_Shown[0];
  EXPECT_EQ(doc.m_Request.m_Command, CV_CALL);
  EXPECT_EQ(doc.m_Request.m_Call, BID(1, 4));
  EXPECT_EQ(StepErrorText(1, 21, 1),
            "Error: NEED_DEAL_TO_PROCEED,\nExpected: CV_NEXT_DEAL_NORMAL\nState:READY_FOR_ANY_DEAL");
  EXPECT_EQ(StepErrorText(-1, 99, 99), "Error: ,\nExpected: \nState:");
}

TEST(Document, ARefusedCallDuringTheAuctionLeavesTheCallCommand) {
  DocShell s;
  CTavik15Doc& doc = s.open();
  ASSERT_TRUE(doc.mCreateTS());
  doc.mStep(true);
  for (int i = 0; i < 10 && doc.m_Request.m_Command != CV_CALL; ++i) doc.mStep(true);
  ASSERT_EQ(doc.m_Request.m_Command, CV_CALL);
  doc.m_Request.m_Call = 3;  // no call
  doc.mStep(true);
  EXPECT_NE(doc.m_LastResult.m_Error, TS_NO_ERROR);
  EXPECT_EQ(doc.m_Request.m_Command, CV_CALL);
  doc.m_Request.m_Call = PASS;
  doc.mStep(true);
  EXPECT_EQ(doc.m_LastResult.m_Error, TS_NO_ERROR);
}

TEST(Document, ADealGivenByItsHandsKeepsTheStoredDealNumbers) {
  DocShell s;
  CTavik15Doc& doc = s.open();
  ASSERT_TRUE(doc.mCreateTS());
  s.settings.mWriteString("Settings", "m_OldDealNumber", "unchanged");
  CDeal deal;
  for (int u = 0; u < 4; ++u)
    for (int r = 0; r < 13; ++r) deal.mAddCard((r + u) % 4, sCard{u, 1 << (12 - r)});
  doc.m_Request.m_Command = CV_NEXT_DEAL_SPECIFIED;
  doc.m_Request.m_Deal = deal;
  doc.m_Request.m_Seat = 0;
  doc.m_Request.m_DealIndex = 0;
  doc.m_Request.m_DealNumber = CVectorOfDigits(0);
  doc.mStep(true);
  EXPECT_EQ(s.settings.mReadString("Settings", "m_OldDealNumber", ""), "unchanged");
}

TEST(Document, AStepWithoutATableIsRefusedPlainly) {
  DocShell s;
  CTavik15Doc& doc = s.open();
  EXPECT_FALSE(doc.mStep(true));
  ASSERT_EQ(s.messages.m_Shown.size(), 1u);
  EXPECT_EQ(s.messages.m_Shown[0], "Error: no table,\nExpected: CV_NEXT_DEAL_NORMAL\nState:");
}

TEST(Document, TheMeaningSuppliedByteIsReturnedAndCleared) {
  DocShell s;
  CTavik15Doc& doc = s.open();
  ASSERT_TRUE(doc.mCreateTS());
  doc.m_Request.m_InterpretationGiven = true;
  EXPECT_TRUE(doc.mStep(false));
  EXPECT_FALSE(doc.m_Request.m_InterpretationGiven);
  EXPECT_FALSE(doc.mStep(false));
}

TEST(Document, OnlinePlayReadsTheTableStateFromTheClient) {
  DocShell s;
  CTavik15Doc& doc = s.open();
  ASSERT_TRUE(doc.mCreateTS());
  doc.m_pGameData->m_GameMode = GAME_MODE_ONLINE;
  EXPECT_EQ(doc.mGetTableState(), 0);
  struct Client : COnlineClient {
    int mTableState() const override { return 7; }
  };
  doc.m_pNetClientThread = std::make_unique<Client>();
  EXPECT_EQ(doc.mGetTableState(), 7);
  s.messages.m_Shown.clear();
  doc.mCreateTS();
  EXPECT_TRUE(s.shown("Calling CTavikDoc::mCreateTS in Online Play!"));
}

// The client's threads may still reach the document: it is stopped and joined before it goes,
// both when online play ends and when the document itself goes.
TEST(Document, TheOnlineClientIsStoppedAndJoinedBeforeItIsDeleted) {
  struct Client : COnlineClient {
    explicit Client(std::vector<std::string>& log) : m_Log(log) {}
    ~Client() override { m_Log.push_back("delete"); }
    int mTableState() const override { return 0; }
    void mStop() override { m_Log.push_back("stop"); }
    void mJoin() override { m_Log.push_back("join"); }
    std::vector<std::string>& m_Log;
  };
  const std::vector<std::string> order = {"stop", "join", "delete"};
  std::vector<std::string> log;
  {
    DocShell s;
    CTavik15Doc& doc = s.open();
    doc.m_pNetClientThread = std::make_unique<Client>(log);
    doc.mEndOnlineClient();
    EXPECT_EQ(log, order);
    EXPECT_EQ(doc.m_pNetClientThread, nullptr);
    doc.mEndOnlineClient();  // none left: nothing happens
    EXPECT_EQ(log, order);
    log.clear();
    doc.m_pNetClientThread = std::make_unique<Client>(log);
  }
  EXPECT_EQ(log, order);
}

TEST(Document, ClearingTheDealKeepsTheLastFourTexts) {
  DocShell s;
  CTavik15Doc& doc = s.open();
  for (int i = 0; i < 7; ++i) doc.m_DealRecord.m_Texts[i] = "text " + std::to_string(i);
  doc.m_DealRecord.m_Footnotes.push_back({3, "note"});
  doc.mClearDeal();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(doc.m_DealRecord.m_Texts[i].empty()) << i;
  for (int i = 3; i < 7; ++i) EXPECT_EQ(doc.m_DealRecord.m_Texts[i], "text " + std::to_string(i));
  EXPECT_TRUE(doc.m_DealRecord.m_Footnotes.empty());
}

// What the step updates ask of the view.
class RecordingView : public CDocumentView {
 public:
  void mStartTrickTimer() override { ++trickTimers; }
  void mStopPlayTimers() override { ++stops; }
  void mUpdateStatusBar(int, const std::string&) override { ++statusBars; }
  sRect mHandRect(int seat) const override { return sRect{seat, seat, seat + 10, seat + 10}; }
  int trickTimers = 0, stops = 0, statusBars = 0;
};

TEST(Document, StepUpdatesDriveTheViewAndAWorkerStepLeavesThemAlone) {
  DocShell s;
  CTavik15Doc& doc = s.open();
  RecordingView view;
  doc.m_pView = &view;
  ASSERT_TRUE(doc.mCreateTS());
  doc.mStep(false);  // a worker's step: no display work
  EXPECT_EQ(view.stops + view.statusBars, 0);
  doc.mAfterStep(CV_NEXT_DEAL_NORMAL);
  EXPECT_EQ(view.statusBars, 1);
  int steps = 0;
  doc.m_pGuiData->m_FullRedraw = false;
  ASSERT_TRUE(playOneDeal(doc, steps));
  EXPECT_GT(view.trickTimers, 0);
  EXPECT_TRUE(doc.m_pGuiData->m_FullRedraw);
  EXPECT_GE(view.stops, 1);  // scoring the deal stops the play timers
}

TEST(TableQuestions, LastPlayedCardAndTheSuitLed) {
  DocShell s;
  CTavik15Doc& doc = s.open();
  EXPECT_EQ(LastPlayedCard(doc), (sCard{5, 0}));
  ASSERT_TRUE(doc.mCreateTS());
  CTableSupervisor& t = *doc.m_pTS;
  t.m_Plays(0, 3) = sCard{2, 8};
  t.m_Plays(1, 0) = sCard{1, 4};
  t.m_TrickIndex = 1;
  t.m_CardInTrick = 0;
  EXPECT_EQ(LastPlayedCard(doc), (sCard{2, 8}));
  t.m_CardInTrick = 1;
  EXPECT_EQ(LastPlayedCard(doc), (sCard{1, 4}));
  doc.m_TableState = DURING_CARDPLAY;
  EXPECT_EQ(SuitLed(doc), 1);
  doc.m_TableState = START_OF_CARDPLAY;
  EXPECT_EQ(SuitLed(doc), 0);
  for (int seat = 0; seat < 4; ++seat) t.m_Human[seat] = false;
  doc.m_TableState = DURING_AUCTION;
  EXPECT_TRUE(IsComputerOnlyTable(doc));
  t.m_Human[1] = true;
  EXPECT_FALSE(IsComputerOnlyTable(doc));
  EXPECT_EQ(CountHumanSeats(doc), 1);  // South, the permanent human
}

}  // namespace
