// The library screen through the program's own windows: a deal entered, named, given its
// contract or its auction and play, annotated and saved; a deal of a file edited and saved in
// its place; and the commentary question of Save Match. The dialogs are the real ones, answered
// from a timer as the user's clicks come in; only the file dialog and the hands are given.

#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QPainter>
#include <QTimer>
#include <QTreeWidget>

#include "deals/PbnReader.h"
#include "document/FrameCommands.h"
#include "document/MatchDealList.h"
#include "frame/dialogs/DealWindows.h"
#include "frame/dialogs/LibraryCommands.h"
#include "frame/dialogs/LibraryDialogs.h"
#include "frame/dialogs/MatchCommands.h"
#include "frame/dialogs/SmallDealDialogs.h"
#include "platform/Folders.h"
#include "tests/frame/RoadTestSupport.h"
#include "widgets/BiddingBox.h"
#include "widgets/DealDialogs.h"
#include "tournament/TournamentInfo.h"
#include "widgets/TournamentBoardScoreDlg.h"
#include "widgets/TournamentScoresDlg.h"

namespace {

using roadtest::click;

const std::string kPbnData = VIVAZE_DEALS_TEST_DATA;

sDealRecord exportBoard(int k) {
  sDealRecord r;
  EXPECT_EQ(PbnReader(r, kPbnData + "export.pbn", k), DEAL_LIBRARY_OK);
  return r;
}

void shot(QWidget* w, const char* name) {
  QDir().mkpath(VIVAZE_SCREENSHOT_DIR);
  w->grab().save(QString(VIVAZE_SCREENSHOT_DIR "/") + name + ".png");
}

// The main window with the library commands and their real dialogs; the file dialog answers
// `file` (empty: Cancel) and the hands of a new deal are those of `hands`, dealt by East with
// both sides vulnerable.
struct ScreenWindow : roadtest::AnsweredWindow {
  CLibraryCommands commands{*doc, *frame, *flow, VIVAZE_TEST_PROGRAM_DIR};
  std::string file;
  std::vector<sFileChoice> choices;
  CDeal hands = exportBoard(0).m_Deal;
  // Each appearance of the library screen, answered in turn by the next of these.
  std::vector<std::function<void(CPplMainDlg&)>> screens;
  size_t screensSeen = 0;

  ScreenWindow() {
    InstallLibraryDialogs(commands, frame.get());
    flow->m_Dialogs.m_ChooseFile = [this](CTavik15Doc&, const sFileChoice& c, std::string& path) {
      choices.push_back(c);
      path = file;
      return !file.empty();
    };
    flow->m_Dialogs.m_EnterHand = [this](CTavik15Doc& d) {
      d.m_DealRecord.m_Deal = hands;
      return 1;
    };
    flow->m_Dialogs.m_DealerVulnerability = [](CTavik15Doc&, int& dealer, int& vulnerability) {
      dealer = EAST;
      vulnerability = 3;
      return true;
    };
    answers["PPL Main"] = [this](CGameDialog& d) {
      auto& screen = static_cast<CPplMainDlg&>(d);
      const size_t k = screensSeen++;
      ASSERT_LT(k, screens.size()) << "the library screen came back once more than expected";
      screens[k](screen);
    };
  }
  void choose(int libraryButton) {
    answers["Personal Play Library"] = [libraryButton](CGameDialog& d) { d.mClick(libraryButton); };
    frame->mUpdateCommandStates();
    frame->mAction(ID_DEAL_LIBRARY)->trigger();
  }
  bool onOpeningScreen() const { return doc->m_pGameData->m_ScreenState == 0 && !doc->m_pTS; }
  CPplEnterDlg* enterWindow() const {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* e = qobject_cast<CPplEnterDlg*>(w); e && e->isVisible()) return e;
    return nullptr;
  }
  static void type(CPplMainDlg& s, const char* name, const char* description, const char* commentary) {
    s.mNameEdit()->setText(name);
    s.mDescriptionEdit()->setText(description);
    s.mCommentaryEdit()->setPlainText(commentary);
  }
};

}  // namespace

// A new deal: its hands, dealer and vulnerability entered, then the screen; its texts typed, a
// contract specified (no auction), and saved to a new file, which reads back as entered.
TEST(LibraryScreenRoad, ANewDealIsNamedGivenAContractAndSavedToANewFile) {
  ScreenWindow w;
  w.file = w.shell.dir.path() + "new.ppl";
  w.flow->m_Dialogs.m_SpecifyContract = [](CTavik15Doc&, sSpecifiedContract& c, sCard& lead) {
    c = sSpecifiedContract{SOUTH, BID(4, 3), 1};
    lead = sCard{5, 0};
    return true;
  };
  w.screens = {
      [&](CPplMainDlg& s) {
        EXPECT_EQ(w.doc->m_pGuiData->m_DealLibraryMode, 7);
        EXPECT_TRUE(s.mIsEnabled(CPplMainDlg::kEditHands));
        EXPECT_TRUE(s.mIsEnabled(CPplMainDlg::kEnterBidding));
        EXPECT_EQ(s.mText(CPplMainDlg::kEnterBidding), "Enter &Bidding");
        EXPECT_FALSE(s.mIsEnabled(CPplMainDlg::kEnterPlay)) << "no card play yet";
        EXPECT_FALSE(s.mIsEnabled(CPplMainDlg::kFootnote)) << "no calls yet";
        EXPECT_FALSE(s.mIsEnabled(CPplMainDlg::kCriticalTrick)) << "no trick yet";
        ScreenWindow::type(s, "Game try", "Four spades doubled", "Count your tricks\nbefore the lead.");
        shot(&s, "library-screen-new-deal");
        s.mClick(CPplMainDlg::kEnterBidding);
      },
      [&](CPplMainDlg& s) {
        EXPECT_EQ(s.mNameEdit()->text(), "Game try") << "the texts survive the contract's dialog";
        EXPECT_EQ(s.mCommentaryEdit()->toPlainText(), "Count your tricks\nbefore the lead.");
        s.mClick(CPplMainDlg::kSave);
      }};
  w.answers["Start Bidding"] = [](CGameDialog& d) {
    EXPECT_FALSE(d.mIsEnabled(1133)) << "no next deal while a deal is entered";
    EXPECT_FALSE(d.mIsEnabled(1134));
    d.mClick(1139);
  };
  w.choose(1450);
  ASSERT_TRUE(w.waitFor([&] { return w.screensSeen == 2 && w.onOpeningScreen(); }, 30000));
  ASSERT_EQ(w.choices.size(), 1u);
  EXPECT_EQ(w.choices[0].m_Kind, 1);
  EXPECT_FALSE(w.choices[0].m_Open) << "a file to save to";
  EXPECT_EQ(w.choices[0].m_Extension, "ppl");
  EXPECT_EQ(w.choices[0].m_Flags, 4);
  EXPECT_EQ(w.choices[0].m_Filter, "Tavik PPL (*.ppl)|*.ppl|All Files (*.*)|*.*||");

  ASSERT_EQ(DealLibraryCountEntries(w.file), 1);
  sDealRecord r;
  ASSERT_EQ(DealLibraryReadEntry(r, w.file, 0), DEAL_LIBRARY_OK);
  EXPECT_EQ(r.m_Deal, w.hands);
  EXPECT_EQ(r.m_Dealer, EAST);
  EXPECT_TRUE(r.m_Vulnerable[0] && r.m_Vulnerable[1]);
  EXPECT_EQ(r.mText(DEAL_TEXT_NAME), "Game try");
  EXPECT_EQ(r.mText(DEAL_TEXT_DESCRIPTION), "Four spades doubled");
  EXPECT_EQ(r.mText(DEAL_TEXT_COMMENTARY), "Count your tricks\nbefore the lead.");
  EXPECT_EQ(r.m_CallCount, 0) << "only the contract is stored";
  EXPECT_EQ(r.m_ContractCall, BID(4, 3));
  EXPECT_EQ(r.m_Declarer, SOUTH);
  EXPECT_EQ(r.m_Doubling, 1);
  EXPECT_EQ(w.doc->m_pGuiData->m_DealLibraryMode, 0);
}

// The auction made with the bidding box and a trick played, each ended by "Stop entering and
// save deal!" or by the end of the auction; then the last critical trick and a footnote in
// their own dialogs, and the whole deal saved and read back.
TEST(LibraryScreenRoad, TheAuctionAndPlayAreEnteredThenAnnotatedAndSaved) {
  ScreenWindow w;
  w.file = w.shell.dir.path() + "played.ppl";
  bool enterWindowDuringAuction = false;
  w.screens = {
      [&](CPplMainDlg& s) {
        ScreenWindow::type(s, "Weak NT", "", "");
        s.mClick(CPplMainDlg::kEnterBidding);
      },
      [&](CPplMainDlg& s) {
        // The auction ended: it is on the record and the play may be entered.
        EXPECT_EQ(s.mText(CPplMainDlg::kEnterBidding), "Edit Bidding");
        EXPECT_TRUE(s.mIsEnabled(CPplMainDlg::kEnterPlay));
        EXPECT_EQ(s.mText(CPplMainDlg::kEnterPlay), "Enter &Play");
        EXPECT_TRUE(s.mIsEnabled(CPplMainDlg::kFootnote));
        EXPECT_FALSE(s.mIsEnabled(CPplMainDlg::kCriticalTrick));
        EXPECT_EQ(s.mNameEdit()->text(), "Weak NT");
        s.mClick(CPplMainDlg::kEnterPlay);
      },
      [&](CPplMainDlg& s) {
        EXPECT_EQ(s.mText(CPplMainDlg::kEnterPlay), "Edit Play");
        EXPECT_TRUE(s.mIsEnabled(CPplMainDlg::kCriticalTrick));
        EXPECT_EQ(w.enterWindow(), nullptr) << "the entry window went with the entry";
        s.mClick(CPplMainDlg::kCriticalTrick);
      },
      [&](CPplMainDlg& s) { s.mClick(CPplMainDlg::kFootnote); },
      [&](CPplMainDlg& s) {
        shot(&s, "library-screen-annotated-deal");
        w.frame->grab().save(QString(VIVAZE_SCREENSHOT_DIR "/") + "library-screen-table.png");
        s.mClick(CPplMainDlg::kSave);
      }};
  w.answers["Last Critical Trick"] = [](CGameDialog& d) {
    d.mSetText(1356, "1");
    d.mClick(1);
  };
  w.answers["Bidding Footnote"] = [](CGameDialog& d) {
    shot(&d, "library-bidding-footnote");
    d.mSetText(1352, "1");
    d.mSetText(1355, "12-14 points");
    d.mSetText(1353, "0");
    d.mSetText(1356, "no call number");
    d.mClick(1);
  };
  w.choose(1450);
  ASSERT_TRUE(w.waitFor([&] { return w.screensSeen == 1 && w.flow->mBiddingBox() && w.flow->mBiddingBox()->isVisible(); },
                        30000));
  // East deals: 1NT by East, then three passes, every call through the box's buttons.
  for (TCall call : {BID(1, 4), PASS, PASS, PASS}) {
    ASSERT_TRUE(w.waitFor(
        [&] {
          CBiddingBoxDlg* box = w.flow->mBiddingBox();
          return box && box->isVisible() && !w.flow->mBusy() && w.doc->m_LastResult.m_NextCommand == CV_CALL &&
                 box->mButton(1041)->isEnabled();
        },
        20000));
    enterWindowDuringAuction = enterWindowDuringAuction || w.enterWindow();
    roadtest::clickButton(w.flow->mBiddingBox()->mButton(call == PASS ? 1041 : CBiddingBoxDlg::BidButtonId(call)));
  }
  EXPECT_TRUE(enterWindowDuringAuction) << "the PPL Enter window stands beside the auction";
  ASSERT_TRUE(w.waitFor([&] { return w.screensSeen == 2 && w.state() >= START_OF_CARDPLAY; }, 30000));
  // One trick, each card the first legal one of the seat on turn.
  ASSERT_TRUE(w.waitFor([&] { return w.view->mPlayTimersRunning() && w.enterWindow(); }, 20000));
  for (int card = 0; card < 4; ++card) {
    ASSERT_TRUE(w.waitFor([&] { return !w.flow->mBusy() && w.doc->m_LastResult.m_NextCommand == CV_PLAY; }, 20000));
    const CTableSupervisor& t = *w.table();
    const sHand& hand = t.m_CurrentDeal.mHand(t.m_SeatOnTurn);
    bool played = false;
    for (int suit = 0; suit < 4 && !played; ++suit)
      for (int rank = 0; rank < 13 && !played; ++rank) {
        const sCard c{suit, 1 << rank};
        if ((hand.m_holdings[suit] & c.m_mask) && t.mIsLegalPlay(c)) {
          w.view->mPlayCard(c);
          played = true;
        }
      }
    ASSERT_TRUE(played);
  }
  ASSERT_TRUE(w.waitFor([&] { return w.table()->m_TrickIndex == 1; }, 20000));
  ASSERT_NE(w.enterWindow(), nullptr);
  shot(w.enterWindow(), "library-ppl-enter");
  roadtest::clickButton(static_cast<QPushButton*>(w.enterWindow()->mButton(CPplEnterDlg::kStop)));
  ASSERT_TRUE(w.waitFor([&] { return w.screensSeen == 5 && w.onOpeningScreen(); }, 30000));

  sDealRecord r;
  ASSERT_EQ(DealLibraryReadEntry(r, w.file, 0), DEAL_LIBRARY_OK);
  EXPECT_EQ(r.mText(DEAL_TEXT_NAME), "Weak NT");
  ASSERT_EQ(r.m_CallCount, 4);
  EXPECT_EQ(r.m_Calls[0], BID(1, 4));
  EXPECT_EQ(r.m_ContractCall, BID(1, 4));
  EXPECT_EQ(r.m_Declarer, EAST);
  EXPECT_EQ(r.m_TricksPlayed, 1);
  EXPECT_EQ(r.m_ReplayTrickLimit, 1);
  ASSERT_EQ(r.m_Footnotes.size(), 1u) << "a footnote without a call number is dropped";
  EXPECT_EQ(r.m_Footnotes[0], (sNamedValue{1, "12-14 points"}));
}

// A deal of a file edited: the screen opens on it, its commentary changed and saved in its
// place without a file dialog; the other deals keep their bytes.
TEST(LibraryScreenRoad, ADealOfAFileIsEditedAndSavedInItsPlace) {
  ScreenWindow w;
  w.file = w.shell.dir.path() + "three.ppl";
  for (int k = 0; k < 3; ++k) {
    sDealRecord r = exportBoard(k);
    r.mText(DEAL_TEXT_NAME) = "Deal " + std::to_string(k + 1);
    r.mText(DEAL_TEXT_COMMENTARY) = "Old words.";
    ASSERT_EQ(DealLibraryAppendEntry(r, w.file), DEAL_LIBRARY_OK);
  }
  std::string before;
  ASSERT_TRUE(ReadWholeFile(w.file, before));
  w.commands.m_Dialogs.m_DealsList = [&](const std::string& path, int subMode, int& row, sDealRecord& board) {
    EXPECT_EQ(subMode, 1) << "the list is titled for editing";
    row = 1;
    return DealLibraryReadEntry(board, path, row) == DEAL_LIBRARY_OK;
  };
  w.screens = {[&](CPplMainDlg& s) {
                 EXPECT_EQ(s.mNameEdit()->text(), "Deal 2");
                 EXPECT_EQ(s.mCommentaryEdit()->toPlainText(), "Old words.");
                 // Cancel takes nothing: first a look, then the change.
                 s.mCommentaryEdit()->setPlainText("Thrown away");
                 s.mClick(2);
               },
               [&](CPplMainDlg& s) {
                 EXPECT_EQ(s.mCommentaryEdit()->toPlainText(), "Old words.");
                 s.mCommentaryEdit()->setPlainText(QString(600, 'x'));
                 EXPECT_EQ(s.mCommentaryEdit()->toPlainText().size(), CPplMainDlg::kCommentaryLength);
                 s.mCommentaryEdit()->setPlainText("Lead the unbid suit.");
                 s.mClick(CPplMainDlg::kSave);
               }};
  w.choose(1452);
  ASSERT_TRUE(w.waitFor([&] { return w.screensSeen == 1 && w.onOpeningScreen(); }, 30000));
  std::string unchanged;
  ASSERT_TRUE(ReadWholeFile(w.file, unchanged));
  EXPECT_EQ(unchanged, before) << "Cancel saves nothing";
  w.choose(1452);
  ASSERT_TRUE(w.waitFor([&] { return w.screensSeen == 2 && w.onOpeningScreen(); }, 30000));
  EXPECT_EQ(w.choices.size(), 2u) << "the two file choices of the edits, none for saving in place";

  ASSERT_EQ(DealLibraryCountEntries(w.file), 3);
  sDealRecord r;
  ASSERT_EQ(DealLibraryReadEntry(r, w.file, 1), DEAL_LIBRARY_OK);
  EXPECT_EQ(r.mText(DEAL_TEXT_COMMENTARY), "Lead the unbid suit.");
  EXPECT_EQ(r.mText(DEAL_TEXT_NAME), "Deal 2");
  EXPECT_EQ(r.m_Deal, exportBoard(1).m_Deal);
  std::string after;
  ASSERT_TRUE(ReadWholeFile(w.file, after));
  ASSERT_EQ(after.size(), before.size());
  const size_t second = kDealHeaderSize + kDealEntrySize;
  EXPECT_EQ(after.substr(0, second), before.substr(0, second)) << "the first deal keeps its bytes";
  EXPECT_EQ(after.substr(second + kDealEntrySize), before.substr(second + kDealEntrySize)) << "so does the third";
}

// The Deals List as the user browses a library: the count of deals, each row's deal on the
// table behind the list at once, and, as the library settings ask, its auction in the review
// window left of the list and its play right of it. Cancel releases the reviews; a double-click
// plays the row's deal.
TEST(LibraryScreenRoad, TheDealsListShowsEachBrowsedDealOnTheTableWithItsAuctionAndPlay) {
  ScreenWindow w;
  w.file = w.shell.dir.path() + "three.ppl";
  for (int k = 0; k < 3; ++k) {
    sDealRecord r = exportBoard(k);
    r.mText(DEAL_TEXT_NAME) = "Deal " + std::to_string(k + 1);
    ASSERT_EQ(DealLibraryAppendEntry(r, w.file), DEAL_LIBRARY_OK);
  }
  w.doc->m_pGuiData->m_PplDisplayAuction = true;
  w.doc->m_pGuiData->m_PplDisplayPlay = true;
  w.shell.messages.m_Yes = false;  // the deal is bid and played freely
  bool browsed = false;
  auto onList = [&](const std::function<void(CDealsListDlg&)>& act) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
      auto* list = dynamic_cast<CDealsListDlg*>(QApplication::activeModalWidget());
      if (!list || !list->isVisible()) return;
      timer->stop();
      timer->deleteLater();
      act(*list);
    });
    timer->start();
  };
  onList([&](CDealsListDlg& list) {
    EXPECT_EQ(list.mFound(), "Deals Found: 3");
    w.pump(50);
    for (int row : {0, 2}) {
      SCOPED_TRACE(row);
      list.mSelect(row);
      w.pump(50);
      ASSERT_TRUE(w.table());
      EXPECT_EQ(w.table()->m_Deal, exportBoard(row).m_Deal) << "the table shows the browsed deal";
      EXPECT_EQ(w.doc->m_DealRecord.mText(DEAL_TEXT_NAME), "Deal " + std::to_string(row + 1));
      QWidget* auction = list.mAuctionPreview();
      QWidget* play = list.mPlayPreview();
      ASSERT_TRUE(auction && play);
      EXPECT_TRUE(auction->isVisible() && play->isVisible());
      EXPECT_EQ(auction->windowTitle(), "Auction");
      EXPECT_EQ(play->windowTitle(), "Play");
      const QRect l = list.frameGeometry();
      EXPECT_EQ(auction->frameGeometry().right() + 1, l.left()) << "the auction stands left of the list";
      EXPECT_EQ(play->frameGeometry().left(), l.right() + 1) << "the play right of it";
      EXPECT_EQ(auction->frameGeometry().top(), l.top());
      EXPECT_EQ(play->frameGeometry().top(), l.top());
    }
    // The main window with the list and its reviews over it, as the user sees them.
    QPixmap screen = w.frame->grab();
    QPainter p(&screen);
    const QPoint origin = w.frame->mapToGlobal(QPoint(0, 0));
    for (QWidget* top : {static_cast<QWidget*>(&list), list.mAuctionPreview(), list.mPlayPreview()})
      p.drawPixmap(top->mapToGlobal(QPoint(0, 0)) - origin, top->grab());
    p.end();
    QDir().mkpath(VIVAZE_SCREENSHOT_DIR);
    screen.save(VIVAZE_SCREENSHOT_DIR "/library-deals-list-previews.png");
    QPointer<QWidget> auction = list.mAuctionPreview();
    list.reject();
    EXPECT_TRUE(auction.isNull()) << "Cancel releases the reviews";
    browsed = true;
  });
  w.choose(1337);
  ASSERT_TRUE(w.waitFor([&] { return browsed && w.onOpeningScreen(); }, 30000));

  // Chosen again: a double-click on the second row plays its deal.
  bool chosen = false;
  onList([&](CDealsListDlg& list) {
    auto* rows = list.findChild<QTreeWidget*>();
    ASSERT_TRUE(rows);
    // The double-click lands on a row other than the one selected.
    emit rows->itemDoubleClicked(rows->topLevelItem(1), 0);
    chosen = true;
  });
  w.choose(1337);
  ASSERT_TRUE(w.waitFor([&] { return chosen && w.flow->mBiddingBox() && w.state() == START_OF_AUCTION; }, 30000))
      << w.state();
  EXPECT_EQ(w.table()->m_Deal, exportBoard(1).m_Deal);
  for (QWidget* top : QApplication::topLevelWidgets())
    EXPECT_FALSE(top->isVisible() && (qobject_cast<CReviewBiddingDlg*>(top) || qobject_cast<CReviewPlayDlg*>(top)))
        << "no review window is left behind";
}

// The board score of a tournament board as the game shows it: over the card table (the main
// window less its text column), and a click on another table's score lists the results that give
// it at the vulnerability of the board on the table.
TEST(LibraryScreenRoad, TheBoardScoreStandsOverTheTableAndListsTheContractsOfAScore) {
  ScreenWindow w;
  w.startWithoutComputers();
  ASSERT_TRUE(w.waitFor([&] { return w.flow->mBiddingBox() != nullptr && w.state() == START_OF_AUCTION; }, 20000));
  const std::string results = w.shell.dir.path() + "field.dat";
  {
    std::ofstream out(results);
    out << "1 2 0\n0\nResults\nBoard 1\nPr  N-S  E-W\n1   420     \n2        100\n";
  }
  sTournamentInfo info(results, "", TOURN_MATCHPOINTS);
  ASSERT_TRUE(info.m_bValid);
  info.m_strHumanPairName = "Ada";
  sTournamentInfo shown(info);
  shown.mScoreBoard(140);
  const bool nsVul = w.table()->m_Vulnerable[0], ewVul = w.table()->m_Vulnerable[1];
  bool looked = false;
  auto* timer = new QTimer;
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [&, timer] {
    auto* dlg = dynamic_cast<CTournamentBoardScoreDlg*>(QApplication::activeModalWidget());
    if (!dlg || !dlg->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    const QRect main = w.frame->frameGeometry();
    const int width = dlg->frameGeometry().width();
    // Placed before it shows; its layout may still settle its width by a few pixels then.
    EXPECT_NEAR(dlg->frameGeometry().left(),
                main.left() + (main.width() - w.doc->m_pGuiData->m_TableTextColWidth - width) / 2, 4)
        << "centred over the table, not over the whole window";
    QTreeWidget* t = dlg->mTable();
    int row = -1;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
      if (t->topLevelItem(i)->text(CTournamentBoardScoreDlg::kScoreColumn) == "420") row = i;
    ASSERT_GE(row, 0);
    emit t->itemClicked(t->topLevelItem(row), CTournamentBoardScoreDlg::kScoreColumn);
    auto* balloon = qobject_cast<QLabel*>(dlg->mBalloon());
    ASSERT_TRUE(balloon && balloon->isVisible());
    const QString lines = PossibleContractsText(420, nsVul, ewVul);
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines.split('\n', Qt::SkipEmptyParts))
      EXPECT_TRUE(balloon->text().contains(line.trimmed().toHtmlEscaped())) << line.toStdString();
    looked = true;
    dlg->mButton(CTournamentBoardScoreDlg::kExit)->click();
  });
  timer->start();
  EXPECT_EQ(w.commands.m_Dialogs.m_BoardScore(shown, false, false, "1NT S ="), CTournamentBoardScoreDlg::kExit);
  EXPECT_TRUE(looked);
}

// A save whose file dialog is cancelled brings the screen back with nothing lost and the entry
// buttons locked; nothing is written.
TEST(LibraryScreenRoad, ACancelledSaveBringsTheScreenBackLocked) {
  ScreenWindow w;
  w.screens = {[&](CPplMainDlg& s) {
                 ScreenWindow::type(s, "Kept", "", "");
                 s.mClick(CPplMainDlg::kSave);
               },
               [&](CPplMainDlg& s) {
                 EXPECT_EQ(s.mNameEdit()->text(), "Kept");
                 for (int id : {CPplMainDlg::kEditHands, CPplMainDlg::kEnterBidding, CPplMainDlg::kEnterPlay})
                   EXPECT_FALSE(s.mIsEnabled(id)) << id;
                 s.mClick(2);
               }};
  w.choose(1450);
  ASSERT_TRUE(w.waitFor([&] { return w.screensSeen == 2 && w.onOpeningScreen(); }, 30000));
  EXPECT_EQ(w.choices.size(), 1u);
}

// Save Match asks whether to add a commentary; Yes opens the Commentary dialog for typing, and
// what is typed is the match's commentary, read back from the file on one line. No leaves it.
TEST(MatchRoad, SaveMatchAsksForACommentaryAndTheFileKeepsIt) {
  ScreenWindow w;
  CMatchCommands match(*w.doc, *w.frame, *w.flow);
  InstallMatchDialogs(match, *w.flow, w.frame.get());
  auto list = std::make_unique<CMatchDealList>(1, 7, "0", false, 0, "Ann");
  sMatchDealEntry& entry = list->m_Entries.back();
  entry.m_Deals.push_back(exportBoard(0));
  entry.m_Values.push_back(420);
  entry.m_DealCount = 1;
  w.doc->m_pMatchDealList = std::move(list);
  w.file = w.shell.dir.path() + "saved.mtc";
  // Clicked from the event loop: the dialogs that Save Match opens are answered in their turn.
  w.answers["Vivaze Match"] = [](CGameDialog& d) { QTimer::singleShot(0, &d, [&d] { d.mClick(1407); }); };
  w.answers["Commentary"] = [](CGameDialog& d) {
    auto& c = static_cast<CCommentaryDlg&>(d);
    EXPECT_TRUE(c.mEdit()->toPlainText().isEmpty()) << "opened empty, for typing";
    c.mEdit()->setPlainText("Board 1 was a\ntough one.");
    c.mClick(1);
  };
  const int answer = match.m_Dialogs.m_VivazeMatch(*w.doc, [&] { match.mSaveMatch(); });
  EXPECT_EQ(answer, 2) << "Save Match ends the dialog";
  EXPECT_TRUE(w.shown("Do you want to add\ncommentary to the match?"));
  EXPECT_TRUE(w.saw("Commentary"));
  CMatchDealList loaded;
  ASSERT_EQ(loaded.mLoad(w.file), 0);
  EXPECT_EQ(loaded.mGetCommentary(), "Board 1 was a tough one.") << "no line of it lost";

  // Answered No, the commentary stays as it was; a Cancel of the dialog gives an empty one.
  w.shell.messages.m_Yes = false;
  match.mSaveMatch();
  ASSERT_EQ(loaded.mLoad(w.file), 0);
  EXPECT_EQ(loaded.mGetCommentary(), "Board 1 was a tough one.");
  w.shell.messages.m_Yes = true;
  w.answers["Commentary"] = [](CGameDialog& d) {
    static_cast<CCommentaryDlg&>(d).mEdit()->setPlainText("typed, then cancelled");
    d.reject();
  };
  match.mSaveMatch();
  ASSERT_EQ(loaded.mLoad(w.file), 0);
  EXPECT_EQ(loaded.mGetCommentary(), "");
}

// The event list's "Click..." line opens the tournament page of the program folder and leaves
// the program on the opening screen; no session is asked for.
TEST(TournamentRoad, TheClickLineOpensTheTournamentPageAndPlaysNothing) {
  ScreenWindow w;
  std::vector<std::string> opened;
  int lists = 0;
  w.commands.m_Dialogs.m_OpenPage = [&](const std::string& page) { opened.push_back(page); };
  w.commands.m_Dialogs.m_Tournaments = [&](const std::string&, bool, std::string& title, std::string& path) {
    ++lists;
    title = kTournamentPageTitle;
    path = std::string(VIVAZE_TEST_PROGRAM_DIR) + kTournamentPageFile;
    return true;
  };
  w.frame->mUpdateCommandStates();
  w.frame->mAction(ID_VIVAZE_TOURNAMENTS)->trigger();
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen(); }, 20000));
  EXPECT_EQ(lists, 1) << "no session list after the page";
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], std::string(VIVAZE_TEST_PROGRAM_DIR) + "html/tourn.html");
  EXPECT_TRUE(FileExists(opened[0])) << "the page is made with the program's data";
}

// "Tourn Scores" of the program's own event list opens the scores of the selected event, with the
// progress of the user's "My Tournament Scores" folder; Cancel then leaves for the opening screen.
TEST(TournamentRoad, TournScoresOfTheEventListListsTheEventsSessions) {
  ScreenWindow w;
  const std::string scores = WithTrailingSeparator(w.doc->m_pGameData->m_UserFolder) + "My Tournament Scores/";
  bool listed = false, sessions = false;
  // One timer a window: a timer does not fire again while its own slot runs a nested loop.
  QTimer scoresTimer;
  scoresTimer.setInterval(10);
  QObject::connect(&scoresTimer, &QTimer::timeout, [&] {
    auto* scoresDlg = dynamic_cast<CTournamentScoresDlg*>(QApplication::activeModalWidget());
    if (!scoresDlg) return;
    scoresTimer.stop();
    sessions = true;
    QTreeWidget* list = scoresDlg->mList();
    EXPECT_EQ(list->topLevelItemCount(), 3);
    if (list->topLevelItemCount() == 3) EXPECT_EQ(list->topLevelItem(0)->text(1), "0/2");
    scoresDlg->accept();
  });
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* events = dynamic_cast<CTournamentsDlg*>(QApplication::activeModalWidget());
    if (!events) return;
    timer.stop();
    listed = true;
    EXPECT_FALSE(events->mScoresButton() && events->mScoresButton()->isEnabled()) << "no event selected";
    events->mSelect(0);
    if (events->mScoresButton() && events->mScoresButton()->isEnabled()) {
      scoresTimer.start();
      events->mScoresButton()->click();
    }
    events->reject();
  });
  timer.start();
  w.frame->mUpdateCommandStates();
  w.frame->mAction(ID_VIVAZE_TOURNAMENTS)->trigger();
  ASSERT_TRUE(w.waitFor([&] { return w.onOpeningScreen(); }, 20000));
  EXPECT_TRUE(listed);
  EXPECT_TRUE(sessions);
  EXPECT_FALSE(FileExists(scores + "Tournaments_cavendish17_s1.sav"));
}
