// The deal library and tournament windows, offscreen, with screenshots.

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "deals/DealLibrary.h"
#include "deals/PbnReader.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tournament/TournamentInfo.h"
#include "widgets/DealDialogs.h"

namespace {
const std::string kProgram = VIVAZE_TEST_PROGRAM_DIR;
const std::string kPbn = VIVAZE_DEALS_TEST_DATA;

void shoot(QWidget& w, const std::string& name) {
  w.show();
  QDir().mkpath(VIVAZE_SCREENSHOT_DIR);
  ASSERT_TRUE(w.grab().save(QString::fromStdString(std::string(VIVAZE_SCREENSHOT_DIR) + "/" + name + ".png")));
}

QPushButton* okButton(QDialog& d) {
  for (auto* b : d.findChildren<QPushButton*>())
    if (b->text().remove('&') == "OK") return b;
  return nullptr;
}
}  // namespace

TEST(DealsListDlg, ALibraryIsListedAndTheSelectedDealPreviewed) {
  platformtest::TempFolder dir;
  const std::string lib = dir.path() + "saved.ppl";
  for (int k = 0; k < 3; ++k) {
    sDealRecord r;
    ASSERT_EQ(PbnReader(r, kPbn + "export.pbn", k), DEAL_LIBRARY_OK);
    r.mText(DEAL_TEXT_DESCRIPTION) = "Saved board " + std::to_string(k + 1);
    ASSERT_EQ(DealLibraryAppendEntry(r, lib), DEAL_LIBRARY_OK);
  }
  CDealsListDlg dlg(lib, 0);
  EXPECT_EQ(dlg.windowTitle(), "Select Deal To Play");
  auto* list = dlg.findChild<QTreeWidget*>();
  ASSERT_EQ(list->topLevelItemCount(), 3);
  EXPECT_EQ(list->topLevelItem(1)->text(2), "Saved board 2");
  EXPECT_FALSE(okButton(dlg)->isEnabled()) << "nothing selected yet";
  dlg.mSelect(1);
  ASSERT_TRUE(dlg.mHasBoard());
  EXPECT_EQ(dlg.mBoard().m_ContractCall, BID(4, 3));
  EXPECT_TRUE(okButton(dlg)->isEnabled());
  shoot(dlg, "deals_list_library");
}

TEST(DealsListDlg, ABoardThatCannotBeReadIsRefusedWithItsReasonAndCannotBePlayed) {
  CDealsListDlg dlg(kPbn + "damaged.pbn", 0);
  dlg.mSelect(1);
  ASSERT_TRUE(dlg.mHasBoard());
  dlg.mSelect(4);
  EXPECT_FALSE(dlg.mHasBoard());
  EXPECT_FALSE(okButton(dlg)->isEnabled());
  EXPECT_EQ(dlg.mError(), "Board 5 cannot be read: South does not follow suit with C9 (trick 1).");
  shoot(dlg, "deals_list_refused_board");
}

TEST(LibraryDealScreen, ShowsTheHandsAndTexts) {
  sDealRecord r;
  ASSERT_EQ(PbnReader(r, kPbn + "export.pbn", 1), DEAL_LIBRARY_OK);
  CLibraryDealScreen screen;
  screen.mShow(r);
  screen.resize(520, 420);
  const QString preview = DealPreviewText(r);
  EXPECT_TRUE(preview.contains("4S by North")) << preview.toStdString();
  EXPECT_TRUE(preview.contains("Auction: 1S Pass 3S Pass 4S Pass Pass Pass")) << preview.toStdString();
  shoot(screen, "library_deal_screen");
}

TEST(TournamentsDlg, OurEventIsOfferedAndItsSessionsChosen) {
  std::unique_ptr<CTournamentsDlg> events(CTournamentsDlg::Events(kProgram));
  ASSERT_EQ(events->mCount(), 1) << "only the events whose files exist";
  EXPECT_FALSE(okButton(*events)->isEnabled()) << "OK needs a selection";
  events->mSelect(0);
  shoot(*events, "tournaments_events");
  events->accept();
  EXPECT_EQ(events->m_strSelTitle, "2017 Cavendish");
  EXPECT_EQ(events->m_strSelPath, kProgram + "cavendish17.ses");

  std::unique_ptr<CTournamentsDlg> sessions(CTournamentsDlg::Sessions(events->m_strSelPath));
  ASSERT_EQ(sessions->mCount(), 3);
  sessions->mSelect(1);
  shoot(*sessions, "tournaments_sessions");
  sessions->accept();
  EXPECT_EQ(sessions->m_strSelPath, kProgram + "Tournaments/cavendish17/s2.ses");
}

TEST(TournamentScoresDlg, TheStandingsOfASessionAndNoPercentageBeforeAnyBoard) {
  platformtest::TempFolder scores;
  sTournamentSession s;
  std::string reason;
  ASSERT_TRUE(ReadTournamentSession(kProgram, scores.path(), kProgram + "Tournaments/cavendish17/s1.ses", s, reason));
  sTournamentInfo info(s.m_ResultsFile, s.m_ProgressFile, s.m_Kind);
  {
    CTournamentScoresDlg fresh(s.m_Heading, info);
    auto* table = fresh.findChild<QTreeWidget*>();
    EXPECT_EQ(table->topLevelItem(0)->text(3), QString::fromUtf8("\u2014"));
  }
  info.m_strHumanPairName = "Ada and Bob";
  ASSERT_TRUE(info.mRecordBoard(420));
  ASSERT_TRUE(info.mRecordBoard(140));
  CTournamentScoresDlg dlg(s.m_Heading, info);
  auto* table = dlg.findChild<QTreeWidget*>();
  ASSERT_EQ(table->topLevelItemCount(), 4);
  EXPECT_EQ(table->topLevelItem(0)->text(1), "Ada and Bob");
  EXPECT_EQ(table->topLevelItem(0)->text(2), "3.5");
  EXPECT_EQ(table->topLevelItem(0)->text(3), "58.3%");
  shoot(dlg, "tournament_scores");
}
