/*
 * Hands notices to the online application of one document and checks what comes of them: answers
 * posted to the client, boxes shown, changes in the document and the score windows. The client is
 * replaced by a recorder that also serves the view the handlers read, so a test sets that view
 * before it handles a notice. Questions and the return to the main menu go through replaceable
 * callbacks, so no modal box stops a test. One test posts its notices from a second thread and
 * needs the event loop to deliver them; the others call the handler directly.
 */
#include "onlineui/OnlineApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <atomic>
#include <thread>

#include "onlineui/OnlineWindows.h"
#include "stats/ScoreDialogs.h"
#include "tests/frame/DialogTestSupport.h"

namespace {

// The ë is written as its two UTF-8 bytes, so the string does not depend on the encoding in which
// the source is read.
const std::string kZoe = "Zo\xC3\xAB";

// The client as the handlers see it: what they post, and the view they read.
struct FakeClient : COnlineClientInbox {
  // One list for all kinds of post keeps their order, and comparing the whole list also catches a
  // post that nobody expected.
  std::vector<std::string> posts;
  // mView returns a copy, so a change made by a test is seen by a handler the next time it asks.
  sOnlineClientView view;
  // Stays empty until profiles are posted back; the list of posts records only that it happened,
  // and the content is kept here.
  std::optional<sNetGameSettingsMsg> profiles;
  void mPostUserCall(int call) override { posts.push_back("call " + std::to_string(call)); }
  void mPostUserPlay(int suit, int rank) override {
    posts.push_back("play " + std::to_string(suit) + " " + std::to_string(rank));
  }
  void mPostPairProfiles(sNetGameSettingsMsg s) override {
    profiles = s;
    posts.push_back("profiles");
  }
  void mPostClaimOfferAnswer(bool a) override { posts.push_back(a ? "claim accepted" : "claim refused"); }
  void mPostClaimDecision(int t) override { posts.push_back("claim decision " + std::to_string(t)); }
  void mPostUndoAnswer(bool a) override { posts.push_back(a ? "undo allowed" : "undo refused"); }
  void mPostDealChosen(int n) override { posts.push_back("deal " + std::to_string(n)); }
  void mPostChatLine(std::string l) override { posts.push_back("chat " + l); }
  void mPostClaimRequest() override { posts.push_back("claim request"); }
  void mPostTakeBack() override { posts.push_back("take back"); }
  void mPostScoreNotice(int k) override { posts.push_back("score notice " + std::to_string(k)); }
  void mPostScoreData(int t, int a, int b) override {
    posts.push_back("score data " + std::to_string(t) + " " + std::to_string(a) + " " + std::to_string(b));
  }
  void mPostBackToMainMenu() override { posts.push_back("leave"); }
  void mPostConnectRetryAnswer(bool again) override { posts.push_back(again ? "connect again" : "give up"); }
  sOnlineClientView mView() const override { return view; }
};

// The frame and the client are declared before the application, which holds pointers to both, so
// they are still alive when it is destroyed.
struct OnlineFixture : dialogtest::DocTable {
  QMainWindow frame;
  FakeClient client;
  COnlineApp app{*doc, &frame};
  std::vector<sTimedBox> boxes;
  // In the boxes that ask, 1 counts as Yes and 2 as No.
  int answer = 1;  // what the user presses in every box
  std::vector<std::string> menus;

  // The score method decides which score window a new deal brings up: 2 the duplicate window, 1
  // the rubber window.
  explicit OnlineFixture(int scoreMethod = 2) : dialogtest::DocTable(scoreMethod) {
    frame.setGeometry(50, 50, 1000, 700);
    client.view.m_seatNames = CFixedLenVecPlayer4<std::string>(std::string());
    // The index is the seat: 0 North, 1 East, 2 South, 3 West. With own seat 2 the user is Zoë,
    // Ann is the partner, and TavikBot and Bob are the opponents.
    const char* names[4] = {"Ann", "TavikBot", "Zo\xC3\xAB", "Bob"};
    for (int s = 0; s < 4; ++s) client.view.m_seatNames[s] = names[s];
    client.view.m_ownSeat = 2;
    app.mSetClient(&client);
    // Records the box and answers at once in place of the user.
    app.m_ShowTimedBox = [this](const sTimedBox& b) {
      boxes.push_back(b);
      return answer;
    };
    app.m_BackToMainMenu = [this](const std::string& reason) { menus.push_back(reason); };
  }
  static sOnlineNotice notice(int msg, long w = 0, long l = 0) {
    sOnlineNotice n;
    n.m_msg = msg;
    n.m_wParam = w;
    n.m_lParam = l;
    return n;
  }
};

// Who is asked depends on the claimer's side: an opponent's claim needs the user's answer, while
// the partner's claim is shown as a notice and accepted without one.
TEST(OnlineApp, AClaimIsAskedOfTheOpponentsAndOnlyToldToThePartner) {
  OnlineFixture f;
  f.contract(EAST, BID(4, SPADES));
  // The user sits South; East declares.
  struct Case {
    long claimer;
    int answer;
    bool asked;
    const char* posted;
  };
  const Case cases[] = {
      {1, 1, true, "claim accepted"},   // East claims: the user answers Yes
      {1, 2, true, "claim refused"},    // ... or No
      {0, 2, false, "claim accepted"},  // North, the user's partner: told only, accepted
  };
  // (The user at dummy is only told as well: North declaring would make every claim a notice.)
  for (const Case& c : cases) {
    f.boxes.clear();
    f.client.posts.clear();
    f.answer = c.answer;
    // The claimer and the number of tricks share one value: East claiming 10 is 1 * 1000 + 10 =
    // 1010.
    sOnlineNotice n = OnlineFixture::notice(UM_ONLINE_CLAIM_OFFER, 0, c.claimer * 1000 + 10);
    n.m_deal = f.ts().m_CurrentDeal;
    f.app.mHandle(n);
    ASSERT_EQ(f.boxes.size(), 1u) << c.claimer;
    // A button setting of 4 marks the box that asks; a box that only tells has another one.
    EXPECT_EQ(f.boxes[0].m_Buttons == 4, c.asked) << c.claimer;
    EXPECT_NE(f.boxes[0].m_Text.find(f.client.view.m_seatNames[int(c.claimer)] + " is claiming 10 tricks"),
              std::string::npos)
        << f.boxes[0].m_Text;
    // In the partner's case the box returned 2, which is No for an opponent's claim, yet the claim
    // is still accepted: the result of a notice is ignored.
    EXPECT_EQ(f.client.posts, (std::vector<std::string>{c.posted})) << c.claimer;
    // The document keeps its own copy of the offered deal.
    ASSERT_NE(f.doc->m_pOnlineDeal, nullptr);
  }
  // A seat out of range does nothing.
  f.client.posts.clear();
  f.boxes.clear();
  // 7003 unpacks to seat 7 and 3 tricks, and seats run from 0 to 3. The notice is dropped before a
  // name is looked up.
  f.app.mHandle(OnlineFixture::notice(UM_ONLINE_CLAIM_OFFER, 0, 7 * 1000 + 3));
  EXPECT_TRUE(f.boxes.empty());
  EXPECT_TRUE(f.client.posts.empty());
}

// Each question has its own way to the user: the undo request uses the timed box, the claim
// allowance the yes/no callback and the deal number its own callback. Refusing the allowance posts
// -1. The last notice is itself an answer, so it shows a box and posts nothing, which makes three
// posts but two boxes.
TEST(OnlineApp, UndoClaimAllowanceAndDealNumberAnswersGoBackToTheClient) {
  OnlineFixture f;
  f.app.m_AskYesNo = [](const std::string&) { return false; };
  f.app.m_AskDealNumber = [] { return 4711; };
  f.answer = 2;
  f.app.mHandle(OnlineFixture::notice(UM_ONLINE_UNDO_REQUEST, 0, 3));
  f.app.mHandle(OnlineFixture::notice(UM_ONLINE_CLAIM_ALLOWANCE, 0, 0));
  f.app.mHandle(OnlineFixture::notice(UM_ONLINE_CHOOSE_DEAL));
  f.app.mHandle(OnlineFixture::notice(UM_ONLINE_UNDO_ANSWER, 0, 1));
  EXPECT_EQ(f.client.posts, (std::vector<std::string>{"undo refused", "claim decision -1", "deal 4711"}));
  ASSERT_EQ(f.boxes.size(), 2u);
  EXPECT_EQ(f.boxes[0].m_Text, "Bob has requested to undo their last bid/play.\nDo you allow the undo?");
  EXPECT_EQ(f.boxes[1].m_Text, "TavikBot has denied the request, deal will continue.");
  // The claim's wait cursor ends with the refusal.
  std::vector<bool> cursor;
  // Set only now, so the list holds just the switches of the claim that follows.
  f.app.m_SetWaitCursor = [&](bool on) { cursor.push_back(on); };
  f.app.mHandle(OnlineFixture::notice(UM_ONLINE_CLAIM_WAITING, 0, 2));
  EXPECT_TRUE(f.app.m_bClaimWaitCursor);
  // The notice carries 4 and the text says 5th, one more than the number sent.
  f.app.mHandle(OnlineFixture::notice(UM_ONLINE_CLAIM_DENIED, 0, 4));
  EXPECT_FALSE(f.app.m_bClaimWaitCursor);
  EXPECT_EQ(cursor, (std::vector<bool>{true, false}));
  // The two boxes from the first half are still in the list, so the newest is read from the end.
  EXPECT_EQ(f.boxes.back().m_Text, "You can claim only after the 5th trick.");
}

// The server cannot be reached: the user is asked whether to try again, and the answer goes back.
TEST(OnlineApp, TheQuestionWhetherToConnectAgainIsAskedAndAnswered) {
  OnlineFixture f;
  std::vector<std::string> asked;
  // The callback captures this by reference, so changing it between the two notices changes the
  // answer to the same question.
  bool again = true;
  f.app.m_AskYesNo = [&](const std::string& text) {
    asked.push_back(text);
    return again;
  };
  sOnlineNotice n = OnlineFixture::notice(UM_ONLINE_CONNECT_RETRY);
  n.m_text = kConnectRetryQuestion;
  f.app.mHandle(n);
  again = false;
  f.app.mHandle(n);
  // The parentheses matter: they build two copies of the text, one for each notice.
  EXPECT_EQ(asked, (std::vector<std::string>(2, "Failed to connect to the communications server\nTry again?")));
  EXPECT_EQ(f.client.posts, (std::vector<std::string>{"connect again", "give up"}));
}

// The notice names each pair's profile by number and its skill by one level. The handler loads the
// profiles into the document, spreads the level over bidding and the play of each trick, and posts
// the completed settings back. Index 0 is North-South with level 3, index 1 East-West with level
// 1.
TEST(OnlineApp, GameDataLoadsBothProfilesWithTheTablesLevelsAndGivesThemBack) {
  OnlineFixture f;
  sNetGameSettingsMsg settings;
  settings.m_scoringMethod = 1;
  settings.m_nsPairProfile = 4;  // Std Am with Weak Two Bids
  settings.m_ewPairProfile = 5;  // Goren
  settings.m_nsSkillLevel = 3;
  settings.m_ewSkillLevel = 1;
  settings.m_doubleDummy = true;
  sOnlineNotice n = OnlineFixture::notice(UM_ONLINE_GAME_DATA);
  n.m_gameData = settings;
  f.app.mHandle(n);
  // Nothing below may run without the posted profiles, since the checks dereference them.
  ASSERT_TRUE(f.client.profiles);
  EXPECT_EQ(f.doc->m_pGameData->m_NSPairProfileName, "Std Am with Weak Two Bids");
  EXPECT_EQ(f.doc->m_pGameData->m_EWPairProfileName, "Goren");
  EXPECT_EQ(f.doc->m_pGameData->m_ScoreMethod, 1);
  EXPECT_EQ(f.client.profiles->m_pairProfiles[0].m_levels.m_biddingLevel, 3);
  // One entry of the list by trick stands as a sample that the pair's single level was copied into
  // it.
  EXPECT_EQ(f.client.profiles->m_pairProfiles[1].m_levels.m_aPlayLevelPerTrick[11], 1);
  EXPECT_TRUE(f.client.profiles->m_pairProfiles[1].m_doubleDummyCardplay);
  EXPECT_EQ(f.doc->m_pGameData->m_PairProfiles[0].m_levels, f.client.profiles->m_pairProfiles[0].m_levels);
}

TEST(OnlineApp, NoticesPostedFromTheClientsThreadAreHandledOnTheInterfaceThread) {
  OnlineFixture f;
  OnlineStatusWnd bar(&f.frame);
  f.app.m_pTextBar = &bar;
  std::thread client([&] {
    for (int i = 0; i < 3; ++i) {
      sOnlineNotice n = OnlineFixture::notice(UM_ONLINE_TEXT);
      n.m_text = kZoe + ": line " + std::to_string(i);
      // Posting only queues the notice; the handler runs later, when the interface thread
      // processes its events.
      f.app.mPost(std::move(n));
    }
    // Posted last on purpose: notices are handled in the order they were posted, so once the menu
    // callback has run, the three text lines must be in the bar.
    sOnlineNotice end = OnlineFixture::notice(UM_BACK_TO_MAIN_MENU);
    end.m_text = "The connection to the server has closed.";
    f.app.mPost(std::move(end));
  });
  // Joining before the first check makes sure that all four notices have been posted, so the empty
  // list shows that they wait for the event loop.
  client.join();
  EXPECT_EQ(bar.mList()->count(), 0);  // nothing handled on the client's thread
  // The wait ends after 30 seconds, so a lost notice fails the checks below and does not hang the
  // test.
  QElapsedTimer wait;
  wait.start();
  while (f.menus.empty() && wait.elapsed() < 30000) QApplication::processEvents();
  ASSERT_EQ(bar.mList()->count(), 3);
  EXPECT_EQ(bar.mList()->item(2)->text().toStdString(), kZoe + ": line 2");
  EXPECT_EQ(f.menus, (std::vector<std::string>{"The connection to the server has closed."}));
}

// The same notice is handled three times: for a host who presses OK, for a guest who presses OK,
// and for a guest whose table closes while the window is open.
TEST(OnlineApp, ANewDealTurnsTheHandsAndShowsTheScoreWindowWhichReportsWhenHosting) {
  OnlineFixture f(2);
  f.client.view.m_dealBaseSeat = 0;
  f.client.view.m_bHost = true;
  // The window takes its figures from the client's score, so the deal is entered there with the
  // same contract and tricks as in the notice.
  f.client.view.m_duplicateScore = sDuplicateScore();
  f.client.view.m_duplicateScore->mAddDeal(SOUTH, 4, SPADES, 10, 0, false, false);
  f.client.view.m_clientState = CLIENT_DEAL_SCORED;
  sNetDealResultMsg r;
  r.m_declarer = SOUTH;
  r.m_contractLevel = 4;
  r.m_trumpSuit = SPADES;
  r.m_tricksTaken = 10;
  const CDeal source = f.ts().m_CurrentDeal;
  for (int s = 0; s < 4; ++s) r.mHand(s) = source.mHand(s);
  sOnlineNotice n = OnlineFixture::notice(UM_ONLINE_NEW_DEAL_DATA, 0, 0);
  n.m_dealResult = r;
  f.app.mHandle(n);
  ASSERT_NE(f.doc->m_pOnlineDeal, nullptr);
  // Base seat 0: the program's South holds the client's seat 0.
  EXPECT_EQ(f.doc->m_pOnlineDeal->mHand(SOUTH), source.mHand(0));
  EXPECT_EQ(f.doc->m_pOnlineDeal->mHand(NORTH), source.mHand(2));
  // Only the hands are turned for the base seat; declarer, level, trump suit and tricks arrive as
  // the notice gave them.
  EXPECT_EQ(f.doc->m_OnlineResults, (std::array<int, 5>{SOUTH, 4, SPADES, 10, 0}));
  CDuplicateScoreDlg* w = f.app.mDuplicateScoreWnd();
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(w->isVisible());
  // The user sits South, so the North-South line is his own. Further down he sits East, and the
  // same control then reads as the opponents' score.
  EXPECT_EQ(w->mText(1076), "Your Score");
  EXPECT_EQ(w->mText(1077), "Opponent's Score");
  EXPECT_FALSE(w->mIsEnabled(1057));
  EXPECT_TRUE(w->mButton(1078)->isVisibleTo(w));  // the host may show the replay
  EXPECT_EQ(w->mText(1078), "Show Replay");
  w->grab().save(guitest::screenshotPath("online-duplicate-score"));
  w->reject();  // Escape does not close the online window
  EXPECT_TRUE(w->isVisible());
  w->mClick(1);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(f.client.posts, (std::vector<std::string>{"score notice 1"}));
  // Closing the window with OK also drops the document's copy of the deal.
  EXPECT_EQ(f.doc->m_pOnlineDeal, nullptr);

  // The next deal shows the same window again; a guest's OK reports nothing.
  f.client.posts.clear();
  f.client.view.m_bHost = false;
  f.client.view.m_ownSeat = 1;
  f.app.mHandle(n);
  EXPECT_EQ(f.app.mDuplicateScoreWnd(), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->mText(1076), "Opponent's Score");
  EXPECT_FALSE(w->mButton(1078)->isVisibleTo(w));
  w->mClick(1);
  EXPECT_TRUE(f.client.posts.empty());
  // The table closed under a guest: the deal goes and the window hides.
  f.app.mHandle(n);
  f.app.mHandle(OnlineFixture::notice(UM_ONLINE_TABLE_CLOSED));
  EXPECT_EQ(f.doc->m_pOnlineDeal, nullptr);
  EXPECT_FALSE(w->isVisible());
}

// Score method 1 brings the rubber window. The deal result keeps its default values, because only
// the window and its reports matter here.
TEST(OnlineApp, TheRubberWindowReportsItsRubberBonusToTheHostsTable) {
  OnlineFixture f(1);
  f.client.view.m_bHost = true;
  f.client.view.m_rubberScore = sRubberScore();
  sNetDealResultMsg r;
  sOnlineNotice n = OnlineFixture::notice(UM_ONLINE_NEW_DEAL_DATA, 0, 1);
  n.m_dealResult = r;
  f.app.mHandle(n);
  CRubberScoreDlg* w = f.app.mRubberScoreWnd();
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  EXPECT_FALSE(w->mControl(1059)->isVisibleTo(w));  // no saving online
  EXPECT_FALSE(w->mIsEnabled(1057));
  w->grab().save(guitest::screenshotPath("online-rubber-score"));
  w->mClick(1);
  // A host's OK posts the notice first and then the data; with an untouched rubber score both
  // amounts are 0.
  EXPECT_EQ(f.client.posts, (std::vector<std::string>{"score notice 0", "score data 1 0 0"}));
}

// The view gets a table object of its own with the same contents, so the pointers must differ
// while the contract agrees.
TEST(OnlineApp, TheTableOfTheClientIsCopiedForTheViewAndUnknownNoticesAreDropped) {
  OnlineFixture f;
  auto table = std::make_shared<CTableSupervisor>(f.ts());
  table->m_ContractCall = BID(3, NOTRUMP);
  sOnlineNotice n = OnlineFixture::notice(UM_ONLINE_TABLE_CHANGED);
  n.m_table = table;
  f.app.mHandle(n);
  ASSERT_NE(f.doc->m_pTS.get(), table.get());
  EXPECT_EQ(f.doc->m_pTS->m_ContractCall, BID(3, NOTRUMP));
  // No handler knows this number, so it must pass without a post or a box.
  f.app.mHandle(OnlineFixture::notice(0x9000, 1, 2));
  EXPECT_TRUE(f.client.posts.empty());
  EXPECT_TRUE(f.boxes.empty());
}

}  // namespace
