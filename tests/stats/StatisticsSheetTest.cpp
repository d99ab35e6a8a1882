/*
 * Fills one seat's statistics with known deals and checks what the statistics dialog, the sheet
 * with its tabs and the command that links them make of these. The windows read the player
 * statistics inside the game data that StatsShell owns, so a test changes that data and then looks
 * at the controls. A page takes up its seat's numbers when it becomes active, so the seat is set
 * and the deals are added beforehand. Most checks follow from the ten deals that fill adds.
 */
#include "stats/StatisticsSheet.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <sstream>

#include "document/GameData.h"
#include "tests/document/AppTestSupport.h"
#include "tests/document/StatsTestSupport.h"
#include "tests/widgets/GuiTestSupport.h"

namespace {

// The pair profile and its name are declared before the game data because members are built in
// that order and the data is constructed with both.
struct StatsShell : apptest::Shell {
  sPairProfile work;
  std::string workName;
  std::unique_ptr<sGameData> data = std::make_unique<sGameData>(context, work, workName);
  // Returns a reference, so deals added through it are seen by windows already built on the data.
  // South is seat 2.
  sPlayerStats& south() { return data->m_PlayerStats[2]; }
};

// Gives each deal the same high-card points and voids, the seat itself first. An average must then
// equal the single value: 13 for the seat, however many deals are added.
sDealResultRecord deal(int method, int declarer, int level, int strain, int tricks, int score, int result = 0) {
  sDealResultRecord d = statstest::playedDeal(method, declarer, level, strain, tricks, score, result);
  d.m_hcp = CFixedLenVecRelativePosition4<int>(13, 9, 12, 6);
  d.m_voids = CFixedLenVecRelativePosition4<int>(1, 0, 0, 0);
  return d;
}

// A seat's mixed history: every method, both sides, a passed-out deal.
void fill(sPlayerStats& s) {
  s.m_saveEachDeal = false;
  s.mAddDeal(deal(4, 0, 4, 2, 10, 620));   // 4H made
  s.mAddDeal(deal(4, 2, 4, 2, 9, -100));   // 4H one down
  s.mAddDeal(deal(4, 0, 2, 3, 8, 110));    // 2S made
  s.mAddDeal(deal(4, 0, 1, 4, 7, 90));     // 1NT made
  s.mAddDeal(deal(4, 4, 0, 0, 0, 0));      // passed out
  // Both tables play 3NT by the same opponent: one down for +100 at the first, nine tricks for
  // -400 at the second. The second half feeds the duplicate page's second-table grid.
  sDealResultRecord dup = deal(2, 1, 3, 4, 8, 100, 4);
  dup.m_declarer2 = 1;
  dup.m_contract2 = BID(3, 4);
  dup.m_tricks2 = 9;
  dup.m_score2 = -400;
  s.mAddDeal(dup);
  // The deal's score, 920, and its result, 1220, differ on purpose: the rubber page must show the
  // result.
  sDealResultRecord rub = deal(1, 0, 6, 0, 12, 920, 1220);
  rub.m_gameResult = 1;
  rub.m_rubberResult = 1;
  rub.m_winnerGames = 2;
  rub.m_loserGames = 1;
  s.mAddDeal(rub);
  sDealResultRecord mp = deal(3, 0, 3, 4, 9, 400, 7);
  // The result and its maximum are counted in half matchpoints: 7 of 12 appears on the page as 3.5
  // of 6.
  mp.m_maxResult = 12;
  s.mAddDeal(mp);
  // Method 5 shows up on the Butler page and method 6 on the cross-IMP page, the reverse of the
  // order of the tabs.
  s.mAddDeal(deal(5, 3, 2, 1, 8, -90, -2));
  s.mAddDeal(deal(6, 0, 4, 3, 11, 450, 5));
}

void shot(QWidget& w, const std::string& name) {
  // Lets pending layout and paint events run first, so the picture shows the current state.
  QCoreApplication::processEvents();
  w.grab().save(guitest::screenshotPath(name));
}

// The cast is unchecked and fits only the score pages, tabs 0 to 6; the last tab holds a
// CStats1Text.
CStatsScorePage* page(CStats0Sheet& sheet, int index) { return static_cast<CStatsScorePage*>(sheet.mPage(index)); }

TEST(StatisticsDlg, KeepSwitchesEnableTheSeatsButtonsAndLoadOrSaveTheStore) {
  StatsShell s;
  CStatisticsDlg d(*s.data);
  d.show();
  QCoreApplication::processEvents();
  // Control ids run in seat order: a base plus the seat number. At the start only South is kept,
  // so only its two buttons are enabled.
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(d.mIsEnabled(2537 + seat), seat == 2) << seat;
    EXPECT_EQ(d.mIsEnabled(2541 + seat), seat == 2) << seat;
  }
  shot(d, "dialog-statistics");
  d.mClick(2534);  // keep East
  EXPECT_EQ(s.data->m_bPlayerStats[1], 1);
  EXPECT_TRUE(s.data->m_PlayerStats[1].m_recording);
  EXPECT_TRUE(d.mIsEnabled(2538));
  EXPECT_TRUE(d.mIsEnabled(2542));
  // The second click undoes the first: flag, recording and both buttons go back together.
  d.mClick(2534);
  EXPECT_EQ(s.data->m_bPlayerStats[1], 0);
  EXPECT_FALSE(s.data->m_PlayerStats[1].m_recording);
  EXPECT_FALSE(d.mIsEnabled(2538));
  EXPECT_FALSE(d.mIsEnabled(2542));

  // Clearing asks; No keeps the deals, Yes clears them.
  fill(s.south());
  std::vector<QString> asked;
  bool answer = false;
  // Captures the answer by reference, so the test can change the reply between two clicks without
  // replacing the hook.
  d.m_Confirm = [&](const QString& q) {
    asked.push_back(q);
    return answer;
  };
  d.mClick(2543);
  EXPECT_EQ(s.south().mDealCount(), 10);
  answer = true;
  d.mClick(2543);
  EXPECT_EQ(s.south().mDealCount(), 0);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], "Are you sure you want to clear the statistics information for South player?");
  // South's show button, 2537 + 2. It closes the dialog with 1026, the result from which the
  // command opens South's sheet.
  d.mClick(2539);
  EXPECT_EQ(d.result(), 1026);
}

TEST(StatisticsCommand, ShowsTheSheetOfTheChosenSeatUntilDone) {
  StatsShell s;
  fill(s.south());
  // The dialog's scripted answers: 1026 opens South's sheet, then 2 ends the command. A third run
  // of the dialog would find the list empty.
  std::vector<int> results = {1026, 2};
  std::vector<std::string> sheets;
  sStatisticsWindows w;
  w.m_RunDialog = [&](CStatisticsDlg&) {
    const int r = results.front();
    results.erase(results.begin());
    return r;
  };
  w.m_RunSheet = [&](CStats0Sheet& sheet) {
    sheet.show();
    QCoreApplication::processEvents();
    sheets.push_back(sheet.windowTitle().toStdString());
    EXPECT_EQ(sheet.m_Seat, 2);
    const char* const tabs[] = {"All Scores", "Duplicate Score", "Rubber Score", "Raw Score",
                                "Matchpoints Score", "Cross IMP Score", "Butler IMP Score", "Full Text"};
    EXPECT_EQ(sheet.mPageCount(), 8);
    for (int i = 0; i < sheet.mPageCount(); ++i) EXPECT_EQ(sheet.mTabText(i).toStdString(), tabs[i]);
    EXPECT_EQ(page(sheet, 0)->mText(3272), "10");
    return 1;
  };
  RunStatisticsCommand(*s.data, nullptr, w);
  EXPECT_EQ(sheets, std::vector<std::string>{"Statistics for South"});
  // Both answers were used, so the dialog came back after the sheet was closed.
  EXPECT_TRUE(results.empty());
}

TEST(StatsPages, AllScoresShowsCountsAveragesAndPercentages) {
  StatsShell s;
  fill(s.south());
  CStats0Sheet sheet(*s.data, "Statistics for South", nullptr, 0);
  sheet.mSetSeat(2);
  sheet.resize(900, 640);
  sheet.show();
  QCoreApplication::processEvents();
  CStatsScorePage* all = page(sheet, 0);
  EXPECT_EQ(all->mText(2542), "All Available");
  EXPECT_EQ(all->mSpinPosition(), 4);
  EXPECT_EQ(all->mDisplayMethod(), 0);
  // Per-method counts add up to the deals.
  const std::pair<int, const char*> counts[] = {{3281, "1"}, {3282, "1"}, {3283, "5"},
                                                {3284, "1"}, {3285, "1"}, {3286, "1"}};
  // Five raw-score deals and one of each other method make the ten that fill added.
  for (const auto& [id, want] : counts) EXPECT_EQ(all->mText(id), want) << id;
  EXPECT_EQ(all->mText(2538), "13");  // self's average HCP
  EXPECT_EQ(all->mText(2543), "10");  // self's voids
  EXPECT_EQ(all->mText(2555), "1");   // passed out
  // Seven deals won, two lost and one passed out make ten. The losses are the raw -100 and the -2
  // of method 5.
  EXPECT_EQ(all->mText(2559), "7");
  EXPECT_EQ(all->mText(2563), "2");
  EXPECT_EQ(all->mText(2571), "190");  // 100 + 90, a magnitude
  shot(sheet, "stats-sheet-all-scores");

  // Average results, number of contracts, percentages of the declared column.
  all->mSetDisplayMethod(1);
  EXPECT_EQ(all->mText(3200), "2");  // part scores declared: 2S and 1NT
  // The percentage display brings its own frame, hides a field that has no percentage, and must be
  // undone when the display goes back.
  all->mSetDisplayMethod(2);
  EXPECT_TRUE(all->mFrameVisible(3327));
  EXPECT_EQ(all->mText(3266), "");
  shot(sheet, "stats-sheet-all-scores-percentages");
  all->mSetDisplayMethod(0);
  EXPECT_FALSE(all->mFrameVisible(3327));

  // The spin walks down to the last 25 and stays there.
  std::vector<std::string> texts;
  for (int i = 0; i < 7; ++i) {
    all->mSpin(-1);
    texts.push_back(all->mText(2542).toStdString());
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"1000", "500", "250", "100", "50", "25", "25"}));
  // Leaves the page at 25 deals and another display, so that the reset on return can be seen.
  all->mSetDisplayMethod(1);
  // Another tab and back: all deals and average results again.
  sheet.mSelect(1);
  sheet.mSelect(0);
  EXPECT_EQ(all->mText(2542), "All Available");
  EXPECT_EQ(all->mDisplayMethod(), 0);
}

TEST(StatsPages, AverageResultsAndPercentagesOfTheGrid) {
  StatsShell s;
  sPlayerStats& st = s.south();
  st.m_saveEachDeal = false;
  st.mAddDeal(deal(4, 0, 4, 2, 10, 620));
  st.mAddDeal(deal(4, 0, 4, 2, 9, -100));
  for (int i = 0; i < 2; ++i) st.mAddDeal(deal(4, 0, 2, 3, 8, 110));
  // A page without its sheet: the test sets the seat and calls the activation itself, which fills
  // the fields.
  CStatsScorePage all(*s.data, STATS_PAGE_ALL);
  all.m_Seat = 2;
  all.mOnSetActive();
  EXPECT_EQ(all.mText(3206), "260");  // game declared: (620 - 100) / 2
  EXPECT_EQ(all.mText(3212), "0");    // no slam
  all.mSetDisplayMethod(2);
  // Two of the four declared contracts are part scores and two are games, so each is 50% and slams
  // are 0%.
  EXPECT_EQ(all.mText(3200), "50%");
  EXPECT_EQ(all.mText(3206), "50%");
  EXPECT_EQ(all.mText(3212), "0%");
  EXPECT_EQ(all.mText(3203), "0%");  // nothing defended
}

TEST(StatsPages, EachMethodPageShowsItsOwnRecord) {
  StatsShell s;
  fill(s.south());
  CStats0Sheet sheet(*s.data, "Statistics for South", nullptr, 0);
  sheet.mSetSeat(2);
  sheet.resize(900, 640);
  sheet.show();
  struct Want {
    int tab;
    const char* name;
    std::vector<std::pair<int, const char*>> values;
  };
  // Each page counts only the deals of its own method. The raw page has wins of 620, 110 and 90,
  // one loss of 100 and one passed-out deal, five in all; a loss such as -2 is shown as the
  // magnitude 2.
  const Want wants[] = {
      {1, "duplicate", {{3272, "1"}, {2560, "1"}, {2568, "4"}, {2565, "1"}, {2573, "400"}}},
      {2, "rubber", {{3272, "1"}, {2560, "1"}, {2568, "1220"}, {3277, "1"}, {3279, "1"}, {3280, "0"}}},
      {3, "raw", {{3272, "5"}, {2559, "3"}, {2563, "1"}, {2555, "1"}}},
      {4, "matchpoint", {{3272, "1"}, {2564, "3.5"}, {2568, "6"}, {2572, "0"}, {2556, "0"}}},
      {5, "cross-IMP", {{3272, "1"}, {2560, "1"}, {2568, "5"}}},
      {6, "Butler", {{3272, "1"}, {2564, "1"}, {2572, "2"}}},
  };
  for (const auto& w : wants) {
    sheet.mSelect(w.tab);
    QCoreApplication::processEvents();
    for (const auto& [id, text] : w.values) EXPECT_EQ(page(sheet, w.tab)->mText(id), text) << w.name << " " << id;
    shot(sheet, std::string("stats-sheet-") + w.name);
  }
  // The duplicate page's second-table grid.
  CStatsScorePage* dup = page(sheet, 1);
  // Display 3 switches the grid to the second table's contract, which was defended and made.
  dup->mSetDisplayMethod(3);
  EXPECT_EQ(dup->mText(3209), "1");  // defended 3NT at the second table, let make... as a game
  EXPECT_EQ(dup->mText(3233), "1");
}

TEST(StatsPages, TheFullTextPageSaysWhatTheReportSays) {
  StatsShell s;
  fill(s.south());
  // Thirty deals on top of the ten exceed 25, so the report gets its section on the last 25 deals.
  // Even deals make 3NT for 400, odd ones go one down for -100.
  for (int i = 0; i < 30; ++i) s.south().mAddDeal(deal(4, i % 4, 3, 4, 9 - i % 2, i % 2 ? -100 : 400));
  CStats0Sheet sheet(*s.data, "Statistics for South", nullptr, 0);
  sheet.mSetSeat(2);
  sheet.resize(900, 640);
  sheet.show();
  sheet.mSelect(7);
  QCoreApplication::processEvents();
  std::ostringstream report;
  // The expected text comes from the statistics' own stream output, so the page must show it
  // without any change.
  report << s.south();
  auto* text = static_cast<CStats1Text*>(sheet.mPage(7));
  EXPECT_EQ(text->mText().toStdString(), report.str());
  EXPECT_NE(report.str().find("Statistics for last 25 deals:"), std::string::npos);
  EXPECT_TRUE(s.messages.m_Waits.size() >= 1u);
  shot(sheet, "stats-sheet-full-text");
  // Another card-letter language: no Full Text tab.
  s.data->m_Language = 1;
  // The tabs are chosen when the sheet is built, so the changed language needs a new sheet to take
  // effect.
  CStats0Sheet other(*s.data, "Statistics for South", nullptr, 0);
  EXPECT_EQ(other.mPageCount(), 7);
}

}  // namespace
