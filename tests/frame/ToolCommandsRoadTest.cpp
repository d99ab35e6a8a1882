// The opening screen's deal tools through the main window: Deal Generator and Convention
// Practice start their games from the deals their dialogs found, and the opening screen gives
// the game settings back, the user's pair profiles as they were.

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "core/GameMode.h"
#include "document/CallTexts.h"
#include "document/FrameCommands.h"
#include "generator/ConvPracticeDB.h"
#include "generator/DealFinder.h"
#include "generator/PracticeStringDB.h"
#include "widgets/BiddingBox.h"
#include "frame/dialogs/ContractDlg.h"
#include "frame/dialogs/DealCommands.h"
#include "frame/dialogs/InstallGameDialogs.h"
#include "frame/dialogs/ToolCommands.h"
#include "profile/BiddingConventionTables.h"
#include "table/Scoring.h"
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
  ASSERT_TRUE(w.frame->mAction(ID_CONVENTION_PRACTICE)->isEnabled());
  w.frame->mOnCommand(ID_CONVENTION_PRACTICE);
  ASSERT_TRUE(w.waitFor([&] { return w.flow->mBiddingBox() != nullptr; }, 20000));
  EXPECT_NE(database.find("CPractice/ConvPracticeDB.in"), std::string::npos);
  EXPECT_EQ(game.m_GameMode, GAME_MODE_PRACTICE);
  EXPECT_EQ(w.table()->m_DealIndex, 1277) << "the list is played from its back";
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(w.table()->mIsHuman(seat), seat == SOUTH) << seat;
  EXPECT_EQ(game.m_PairProfiles[0].m_biddingConventions.mGetSetting(JACOBY_TRANSFERS), ConvValue::IS_ON);
  w.frame->mUpdateCommandStates();
  EXPECT_FALSE(w.frame->mAction(ID_DEAL_GENERATOR)->isEnabled()) << "no second game while one is on";

  w.frame->mPostCommand(ID_GOTO_MAIN_SCREEN);
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen(); }, 20000));
  EXPECT_TRUE(game.m_PairProfiles[0].m_biddingConventions == before[0].m_biddingConventions);
  EXPECT_EQ(game.m_PairProfiles[0].m_levels, before[0].m_levels);
  EXPECT_EQ(game.m_PairProfiles[1].m_levels, before[1].m_levels);
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(game.m_PlayerType[seat], seatsBefore[seat]);
  EXPECT_EQ(game.m_dealSourceType, sourceBefore);
}

// A practice deal, then the next: at the end of the auction the Contract dialog stands at its
// full size with the contract, and its OK button, "Next Deal", deals the next practice hand.
TEST(ToolCommandsRoad, APracticeDealEndsOnTheContractDialogWhoseNextDealDealsTheNextHand) {
  ToolWindow w;
  InstallGameDialogs(*w.flow, w.frame.get());
  w.tools->m_Dialogs.m_ConventionPractice = [&](CTavik15Doc&, const std::string&, std::vector<sGeneratedDeal>& deals,
                                                CFixedLenVecPartnership2<sPairProfile>&, bool& announce) {
    deals = {deal(41, 3), deal(1277, 0)};
    announce = false;
    return 1;
  };
  struct Seen {
    QSize size, hint;
    QString contract, ok;
    int dealNumber;
  };
  std::vector<Seen> seen;
  QPointer<QWidget> comeUp;  // the window answered at the next tick, once it has come up
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    QWidget* top = QApplication::activeModalWidget();
    if (!top || !top->isVisible()) return;
    if (top != comeUp) {
      comeUp = top;
      return;
    }
    comeUp = nullptr;
    if (auto* box = qobject_cast<QMessageBox*>(top)) {
      box->accept();
      return;
    }
    auto* dlg = qobject_cast<CContractDlg*>(top);
    if (!dlg) return;
    if (seen.size() == 1) dlg->grab().save(QString(VIVAZE_SCREENSHOT_DIR "/") + "practice-contract-dialog.png");
    seen.push_back({dlg->size(), dlg->sizeHint(), dlg->mText(1052), dlg->mText(1), w.table()->m_DealIndex});
    roadtest::clickButton(static_cast<QPushButton*>(dlg->mButton(1)));
  });
  answerer.start(150);
  w.frame->mOnCommand(ID_CONVENTION_PRACTICE);
  ASSERT_TRUE(w.waitFor([&] { return seen.size() >= 2 || w.onOpeningScreen(); }, 120000));
  answerer.stop();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].dealNumber, 1277) << "the list is played from its back";
  EXPECT_EQ(seen[1].dealNumber, 41) << "Next Deal dealt the next practice hand";
  for (const Seen& s : seen) {
    EXPECT_EQ(s.ok, "Next Deal");
    EXPECT_TRUE(s.contract.startsWith("The contract is ") || s.contract.isEmpty()) << s.contract.toStdString();
    EXPECT_GE(s.size.width(), s.hint.width()) << "the dialog has its size";
    EXPECT_GE(s.size.height(), s.hint.height()) << "the dialog has its size";
    EXPECT_GT(s.size.height(), 100);
  }
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen() || w.shown("No more practice deals!"); }, 60000));
}

TEST(ToolCommandsRoad, TheGeneratorPlaysItsDealsInTheOrderFoundAndCancelGoesBack) {
  ToolWindow w;
  sGameData& game = *w.doc->m_pGameData;
  int answer = 2;
  w.tools->m_Dialogs.m_DealGenerator = [&](CTavik15Doc&, std::vector<sGeneratedDeal>& deals) {
    deals = {deal(9), deal(5)};  // found 5 first, then 9
    return answer;
  };
  w.frame->mOnCommand(ID_DEAL_GENERATOR);
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen() && game.m_GameMode == 0; }, 20000));
  EXPECT_TRUE(w.doc->mGeneratedDeals.empty());

  answer = 1;
  w.frame->mOnCommand(ID_DEAL_GENERATOR);
  ASSERT_TRUE(w.waitFor([&] { return w.table() && w.state() >= START_OF_AUCTION; }, 20000));
  EXPECT_EQ(game.m_GameMode, GAME_MODE_DEAL_GENERATOR);
  EXPECT_EQ(w.table()->m_DealIndex, 5);
  EXPECT_EQ(game.m_dealSourceType, 5);
  w.frame->mPostCommand(ID_GOTO_MAIN_SCREEN);
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen(); }, 20000));
  EXPECT_NE(game.m_dealSourceType, 5);
}

// A generated deal played to its end and scored: Deal Complete's "Score this Deal" says the
// deal's score, and only then does the next generated deal come.
TEST(ToolCommandsRoad, AGeneratedDealScoredSaysItsScoreBeforeTheNextDeal) {
  struct Answered : roadtest::AnsweredWindow {
    std::unique_ptr<CToolCommands> tools;
    std::unique_ptr<CDealCommands> commands;
    Answered() {
      tools = std::make_unique<CToolCommands>(*doc, *frame, *flow, VIVAZE_ASSET_DIR);
      commands = std::make_unique<CDealCommands>(*doc, *frame, *view, *flow);
    }
    ~Answered() override {
      commands.reset();
      tools.reset();
    }
  } w;
  w.tools->m_Dialogs.m_DealGenerator = [&](CTavik15Doc&, std::vector<sGeneratedDeal>& deals) {
    deals = {deal(9), deal(5)};
    return 1;
  };
  w.frame->mOnCommand(ID_DEAL_GENERATOR);
  ASSERT_TRUE(w.waitFor([&] { return w.table() && w.state() == START_OF_AUCTION && w.flow->mBiddingBox(); }, 20000));
  ASSERT_EQ(w.table()->m_DealIndex, 5);
  ASSERT_TRUE(w.waitFor([&] { return w.action(ID_AUTOBID_CONTRACT)->isEnabled(); }, 30000));
  ASSERT_TRUE(w.run(ID_AUTOBID_CONTRACT));  // Autobid
  ASSERT_TRUE(w.waitFor([&] { return w.state() > COMPUTER_CONDUCTED_AUCTION || w.saw("Deal Complete"); }, 120000));
  // The contract is read when the auction is over: once Deal Complete is answered the table may
  // already have gone on to the next deal.
  TCall contract = PASS;
  int declarer = -1, doubling = 0, tricks = 0;
  bool nsVul = false, ewVul = false;
  const auto readContract = [&] {
    const CTableSupervisor& t = *w.table();
    contract = t.m_ContractCall;
    declarer = t.m_Declarer;
    doubling = t.m_Doubling;
    nsVul = t.m_Vulnerable[0];
    ewVul = t.m_Vulnerable[1];
  };
  if (w.state() >= START_OF_CARDPLAY && w.state() <= DURING_CARDPLAY) {
    readContract();
    w.shell.messages.m_Yes = true;  // quick: no pause after each trick
    ASSERT_TRUE(w.waitFor([&] { return w.action(ID_AUTOPLAY_REST_OF_DEAL)->isEnabled(); }, 30000));
    ASSERT_TRUE(w.run(ID_AUTOPLAY_REST_OF_DEAL));  // Autoplay
    // The tricks are counted at the end of play, before Deal Complete.
    ASSERT_TRUE(w.waitFor([&] {
      const CTableSupervisor& t = *w.table();
      if (t.m_TricksWon[0] + t.m_TricksWon[1] == 13) tricks = t.m_TricksWon[declarer % 2];
      return w.saw("Deal Complete");
    }, 240000));
  }
  // Deal Complete is answered with its first button, "Score this Deal".
  ASSERT_TRUE(w.waitFor([&] { return w.saw("Deal Complete"); }, 240000));
  ASSERT_TRUE(w.waitFor([&] { return w.table() && w.table()->m_DealIndex == 9; }, 30000)) << "the next generated deal";
  std::string said;
  for (const std::string& m : w.shell.messages.m_Shown)
    if (m.find("score") != std::string::npos) said = m;
  if (contract < 16) {
    EXPECT_EQ(said, "The deal was passed out: no score.");
    return;
  }
  const int score = ComputeContractScore(declarer, contract / 16, contract % 16, tricks, doubling, nsVul, ewVul);
  std::string text = ContractText(contract, declarer, doubling);
  text.erase(0, text.find_first_not_of(' '));
  EXPECT_EQ(said, text + ", " + std::to_string(tricks) + " tricks.\nNorth-South score: " + (score > 0 ? "+" : "") +
                      std::to_string(score));
  EXPECT_EQ(std::count(w.seen.begin(), w.seen.end(), "Deal Complete"), 1) << "one Deal Complete for the deal";
}

}  // namespace

namespace {

// The practice deals the finder finds for Jacoby Transfers: `plain` a deal where South is to
// transfer, `nearMiss` one where South must not; as the practice dialog hands them over.
struct JacobyDeals {
  sGeneratedDeal plain, nearMiss;
  CFixedLenVecPartnership2<sPairProfile> profiles;
};

JacobyDeals findJacobyDeals(CFixedLenVecPartnership2<sPairProfile> profiles) {
  JacobyDeals out;
  profiles[0].m_biddingConventions.mSelectItem(0);
  CConvPracticeDB db(PracticeDatabasePath(VIVAZE_ASSET_DIR), {0}, true, profiles);
  EXPECT_EQ(db.mError(), "");
  out.profiles = db.mProfiles();
  CDealFinder finder(db.m_dealSpecs, 1, 1, out.profiles);
  for (int i = 0; i < 2000 && !finder.mIsDone(); ++i) finder.mStep(100);
  EXPECT_TRUE(finder.mIsDone());
  for (const sFoundDeal& f : finder.mGetFoundDeals()) {
    sGeneratedDeal d;
    d.mDealNumber = f.m_dealNumber;
    d.mDealType = f.m_dealType;
    d.mDealSubType = f.m_dealSubType;
    d.mCall = f.m_targetCall;
    d.mNearMiss = f.m_isNearMiss;
    d.mCallTurn = f.m_targetRound;
    (d.mNearMiss ? out.nearMiss : out.plain) = d;
  }
  return out;
}

}  // namespace

// At the practised call's turn the box waits for the user; a wrong call is answered with the
// practice text of the deal, from the text table of the game's language.
TEST(ToolCommandsRoad, TheBiddingBoxJudgesThePractisedCallAndExplainsAWrongOne) {
  ToolWindow w;
  JacobyDeals found;
  w.tools->m_Dialogs.m_ConventionPractice = [&](CTavik15Doc&, const std::string&, std::vector<sGeneratedDeal>& deals,
                                                CFixedLenVecPartnership2<sPairProfile>& profiles, bool& announce) {
    const bool again = found.plain.mDealNumber != 0;
    if (!again) found = findJacobyDeals(profiles);
    profiles = found.profiles;
    deals = again ? std::vector<sGeneratedDeal>{found.nearMiss} : std::vector<sGeneratedDeal>{found.plain};
    announce = false;
    return 1;
  };
  w.frame->mOnCommand(ID_CONVENTION_PRACTICE);
  ASSERT_TRUE(w.waitFor([&] { return w.flow->mBiddingBox() != nullptr; }, 20000));
  ASSERT_NE(found.plain.mDealNumber, 0);
  ASSERT_NE(found.nearMiss.mDealNumber, 0);
  EXPECT_EQ(w.tools->mPracticeTextPath(), std::string(VIVAZE_ASSET_DIR) + "CPractice/StringDBEng.in");
  ASSERT_EQ(w.doc->m_PracticeSteps.size(), 1u);
  EXPECT_EQ(w.doc->m_PracticeSteps[0].m_Call, found.plain.mCall);

  // The plain deal: South passes where the transfer was due.
  CBiddingBoxDlg* box = w.flow->mBiddingBox();
  ASSERT_TRUE(w.waitFor([&] { return box->mPracticeFeedbackArmed(); }, 60000));
  EXPECT_EQ(w.table()->m_SeatOnTurn, SOUTH);
  const std::string explanation = CPracticeStringDB(w.tools->mPracticeTextPath()).mGetString(found.plain.mDealSubType);
  ASSERT_FALSE(explanation.empty());
  w.pump(200);
  box->grab().save(QString(VIVAZE_SCREENSHOT_DIR "/") + "practice-box-at-the-practised-call.png");
  roadtest::clickButton(box->mButton(1041));
  const std::string told = "You should have bid " + CallText(found.plain.mCall) + " - Jacoby Transfers. " + explanation;
  ASSERT_TRUE(w.waitFor([&] { return w.shown(told); }, 20000)) << told;
  EXPECT_TRUE(box->mPracticeFeedbackGiven());
  {
    QMessageBox shown(QMessageBox::Information, "Vivaze Tavik 29", QString::fromStdString(told), QMessageBox::Ok);
    shown.show();
    w.pump(100);
    shown.grab().save(QString(VIVAZE_SCREENSHOT_DIR "/") + "practice-feedback-message.png");
  }

  w.frame->mPostCommand(ID_GOTO_MAIN_SCREEN);
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen(); }, 20000));
  EXPECT_TRUE(w.doc->m_PracticeSteps.empty());
  EXPECT_FALSE(w.doc->m_PracticeTextBase);

  // The near miss: the box waits at South's first call, and a call other than the transfer is
  // right.
  // The near-miss deal is looked for by the generator: on a loaded machine that takes as long
  // as the first one.
  w.frame->mOnCommand(ID_CONVENTION_PRACTICE);
  ASSERT_TRUE(w.waitFor([&] { return w.flow->mBiddingBox() != nullptr; }, 60000));
  box = w.flow->mBiddingBox();
  ASSERT_TRUE(w.waitFor([&] { return box->mPracticeFeedbackArmed(); }, 60000));
  EXPECT_EQ(w.table()->m_SeatOnTurn, SOUTH);
  EXPECT_TRUE(w.doc->m_PracticeSteps.back().m_MustNotBeUsed);
  roadtest::clickButton(box->mButton(1041));
  ASSERT_TRUE(w.waitFor([&] { return w.shown("You were right not to use Jacoby Transfers."); }, 20000));
  w.frame->mPostCommand(ID_GOTO_MAIN_SCREEN);
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen(); }, 20000));
}

struct FeedbackCase {
  TCall practised;
  bool mustNotBeUsed;
  TCall made;
  const char* want;
};

TEST(PracticeFeedback, EachOfTheFourAnswers) {
  const FeedbackCase cases[] = {
      {BID(2, DIAMONDS), false, BID(2, DIAMONDS), "You were right to bid 2 Diamonds using Jacoby Transfers."},
      {BID(2, DIAMONDS), false, PASS, "You should have bid 2 Diamonds - Jacoby Transfers. Why."},
      {BID(2, DIAMONDS), true, BID(2, DIAMONDS), "You should not bid Jacoby Transfers. Why."},
      {BID(2, DIAMONDS), true, BID(2, NOTRUMP), "You were right not to use Jacoby Transfers."},
      {BID(2, CLUBS), false, PASS, "You should have bid 2 Clubs - Jacoby Transfers."},  // no text for the deal
  };
  for (const FeedbackCase& c : cases) {
    const std::string why = std::string(c.want).find("Why") != std::string::npos ? "Why." : "";
    EXPECT_EQ(CBiddingBoxDlg::PracticeFeedbackText(c.practised, c.mustNotBeUsed, c.made, "Jacoby Transfers", why),
              c.want);
  }
}
