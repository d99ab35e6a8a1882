// The deal tools' windows driven through their controls: the specified auction, the deal
// generator (a run finds deals that meet the ranges, Stop ends a run, an impossible shape says
// so at once, a wrong range gives message 7007) and convention practice (the count checked, the
// user's profile left alone, a run filling the document's list), each photographed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "frame/dialogs/ConventionPracticeDlg.h"
#include "frame/dialogs/DealGeneratorDlg.h"
#include "generator/ConvPracticeDB.h"
#include "profile/BiddingConventionTables.h"

namespace {

// Pending events are handled first so the picture shows the current state. The folder is created
// because save() does not make missing folders.
void shot(QWidget& w, const std::string& name) {
  QCoreApplication::processEvents();
  QDir().mkpath(VIVAZE_SCREENSHOT_DIR);
  w.grab().save(QString::fromStdString(std::string(VIVAZE_SCREENSHOT_DIR) + "/tools-" + name + ".png"));
}

// show() returns at once, unlike exec(), so the test itself can go on to drive the controls.
void openDialog(QWidget& w) {
  w.show();
  QCoreApplication::processEvents();
}

CFixedLenVecPartnership2<sPairProfile> immediateProfiles() {
  CFixedLenVecPartnership2<sPairProfile> p;
  for (int i = 0; i < 2; ++i) p[i].m_levels.mSetAll(0);
  return p;
}

// The ids run in blocks of seven levels per strain: 1H is 1006 + 14 + 0 = 1020, and 7NT is 1006 +
// 28 + 6 = 1040, just below Pass at 1041.
int bidButton(int level, int strain) { return 1006 + 7 * strain + (level - 1); }

TEST(SpecifiedAuctionDlg, ButtonsFollowTheLowestBidAndTheEndOfTheAuction) {
  QStringList shown;
  CSpecifiedAuctionDlg d(SOUTH, nullptr);
  // Messages are collected in a list instead of opening a box that would wait for a person.
  d.m_Show = [&](const QString& t) { shown << t; };
  openDialog(d);
  for (int l = 1; l <= 7; ++l)
    for (int s = 0; s < 5; ++s) EXPECT_TRUE(d.mIsEnabled(bidButton(l, s)));
  d.mClick(bidButton(1, 2));  // 1H
  d.mClick(1042);             // Double
  d.mClick(2435);             // Any
  // 1H is call 18. Double and Any do not raise the floor, so the lowest bid left is 19, which is
  // 1S.
  EXPECT_EQ(d.mLowestAvailableBid(), 19);
  EXPECT_FALSE(d.mIsEnabled(bidButton(1, 2)));
  EXPECT_TRUE(d.mIsEnabled(bidButton(1, 3)));
  d.mClick(bidButton(1, 4));  // 1NT
  for (int s = 0; s < 5; ++s) EXPECT_FALSE(d.mIsEnabled(bidButton(1, s)));
  EXPECT_TRUE(d.mIsEnabled(bidButton(2, 0)));
  shot(d, "specified-auction");
  // Three passes after 1NT end the auction, so every call button tested afterwards is off until
  // Rebid empties the list.
  for (int i = 0; i < 3; ++i) d.mClick(1041);
  EXPECT_EQ(d.mCalls, (std::vector<TCall>{18, 1, kAnyCall, 20, 0, 0, 0}));
  EXPECT_FALSE(d.mIsEnabled(1041));
  EXPECT_FALSE(d.mIsEnabled(bidButton(7, 4)));
  d.mClick(2436);  // Rebid
  EXPECT_TRUE(d.mCalls.empty());
  EXPECT_TRUE(d.mIsEnabled(1041));
  // Twenty calls are the most: every call button goes and the limit is said once.
  for (int i = 0; i < 25; ++i) d.mClick(i % 2 == 0 ? 2435 : 1042);
  EXPECT_EQ(d.mCalls.size(), 20u);
  EXPECT_FALSE(d.mIsEnabled(2435));
  EXPECT_EQ(shown.size(), 1);
  // The full auction must be emptied first, or the click on 7NT would find its button disabled.
  d.mOnRebid();
  d.mClick(bidButton(7, 4));  // after 7NT no bid is left
  for (int l = 1; l <= 7; ++l)
    for (int s = 0; s < 5; ++s) EXPECT_FALSE(d.mIsEnabled(bidButton(l, s)));
}

// The deals live in the fixture and outlast the dialog, which fills them through a reference. The
// list starts with one entry so that finding it empty proves the dialog cleared it.
struct GeneratorFixture : ::testing::Test {
  GeneratorFixture() { InstallBiddingEngine(); }
  std::vector<sGeneratedDeal> deals{sGeneratedDeal{}};  // emptied by the dialog
  CFixedLenVecPartnership2<sPairProfile> profiles = immediateProfiles();
  QStringList shown;
  std::unique_ptr<CDealGeneratorDlg> make(int seed = 4242) {
    auto d = std::make_unique<CDealGeneratorDlg>(profiles, deals, seed, nullptr);
    d->m_Show = [this](const QString& t) { shown << t; };
    // Yes/no questions are answered No at once, so none can hold up a test.
    d->m_AskYesNo = [](const QString&) { return false; };
    openDialog(*d);
    return d;
  }
};

TEST_F(GeneratorFixture, ARunThroughTheControlsFindsDealsThatMeetTheRanges) {
  auto d = make();
  EXPECT_TRUE(deals.empty());
  EXPECT_FALSE(d->mIsEnabled(2426));
  // South: 5+ spades and 15-17 high-card points, dealer South, 4 deals.
  d->mSetText(2355 + 4 * SOUTH + 3, "5");
  d->mSetText(2387 + SOUTH, "15");
  d->mSetText(2391 + SOUTH, "17");
  qobject_cast<QComboBox*>(d->mControl(2403))->setCurrentIndex(SOUTH);
  d->mSetText(2421, "4");
  d->mClick(2352);
  // One button both starts and stops a run, and its label tells which comes next. Button 2 is
  // disabled while the run lasts.
  EXPECT_EQ(d->mText(2352), "Stop");
  EXPECT_FALSE(d->mIsEnabled(2));
  // The click returns while the search is still going on, so the deals are read only after this
  // wait.
  ASSERT_TRUE(d->mWaitForRun(120000));
  EXPECT_TRUE(shown.isEmpty()) << shown.join("\n").toStdString();
  ASSERT_EQ(deals.size(), 4u);
  for (const sGeneratedDeal& g : deals) {
    // The deal is rebuilt from its number, so the checks prove that the stored number alone gives
    // a hand within the ranges.
    const CDeal deal(g.mDealNumber);
    EXPECT_EQ(DealerOfNumber(g.mDealNumber), SOUTH);
    EXPECT_GE(deal.mHand(SOUTH).m_lengths[3], 5);
    EXPECT_GE(deal.mHand(SOUTH).mHCP(), 15);
    EXPECT_LE(deal.mHand(SOUTH).mHCP(), 17);
  }
  EXPECT_EQ(qobject_cast<QListWidget*>(d->mControl(2425))->count(), 4);
  EXPECT_EQ(d->mText(2423), "4");
  EXPECT_TRUE(d->mIsEnabled(2426));
  EXPECT_TRUE(d->mIsEnabled(2354));
  EXPECT_EQ(d->mText(2352), "Run");
  shot(*d, "generator");
  // The same seed finds the same deals again.
  const std::vector<sGeneratedDeal> first = deals;
  d->mClick(2352);
  ASSERT_TRUE(d->mWaitForRun(120000));
  ASSERT_EQ(deals.size(), first.size());
  for (std::size_t i = 0; i < deals.size(); ++i) EXPECT_EQ(deals[i].mDealNumber, first[i].mDealNumber);
}

TEST_F(GeneratorFixture, AWrongRangeGivesMessage7007AndNoRun) {
  auto d = make();
  d->mSetText(2395, "40");   // North's total points
  d->mSetText(2371, "x");    // North's most clubs
  d->mClick(2352);
  EXPECT_FALSE(d->mIsRunning());
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].startsWith("The deal specifications are wrong! Try again!")) << shown[0].toStdString();
  EXPECT_TRUE(shown[0].contains("Not a number"));
  // A minimum of 0 and a maximum of 13 clubs restrict nothing, so the form now counts as empty and
  // gets a different message.
  d->mSetText(2395, "0");
  d->mSetText(2371, "13");
  d->mClick(2352);
  EXPECT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[1], "The deal specifications are empty! Try again!");
}

TEST_F(GeneratorFixture, AnImpossibleShapeSaysSoAtOnceAndStopEndsARun) {
  auto d = make();
  for (int suit = 0; suit < 4; ++suit) d->mSetText(2371 + 4 * NORTH + suit, "2");  // 8 cards at most
  d->mClick(2352);
  ASSERT_TRUE(d->mWaitForRun(30000));
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].contains("cannot add up to 13 cards")) << shown[0].toStdString();
  EXPECT_EQ(d->mText(2424), "0");  // no deal was tried
  EXPECT_TRUE(deals.empty());
  // A search that takes long ends on Stop, keeping what it found.
  for (int suit = 0; suit < 4; ++suit) d->mSetText(2371 + 4 * NORTH + suit, "13");
  d->mSetText(2355 + 4 * NORTH + 3, "9");  // nine spades: rare
  d->mSetText(2421, "500");
  d->mClick(2352);
  EXPECT_TRUE(d->mIsRunning());
  d->mClick(2352);  // Stop
  EXPECT_EQ(d->mText(2352), "Run");
  // The label is already back to Run after the click, but the search may still be finishing, so
  // the wait comes before the deals are counted.
  ASSERT_TRUE(d->mWaitForRun(30000));
  EXPECT_TRUE(d->mIsEnabled(2353));
  EXPECT_LT(deals.size(), 500u);
}

TEST_F(GeneratorFixture, TheAuctionNeedsADealerAndADealerChangeEmptiesIt) {
  auto d = make();
  // Stands in for the auction dialog: it fills in the calls, beginning 1NT and Pass, and returns
  // true as if they were accepted.
  d->m_SpecifyAuction = [](int, std::vector<TCall>& calls) {
    calls = {20, 0, 33};
    return true;
  };
  d->mClick(2404);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0], "Please select a dealer before entering an auction sequence!");
  auto* dealer = qobject_cast<QComboBox*>(d->mControl(2403));
  dealer->setCurrentIndex(NORTH);
  d->mClick(2404);
  EXPECT_EQ(d->m_Generator.mAuction, (std::vector<TCall>{20, 0, 33}));
  shot(*d, "generator-auction");
  // Called directly with the dealer still North, which shows that the handler empties the auction
  // even when the seat is the same.
  d->mOnDealerChanged();
  EXPECT_TRUE(d->m_Generator.mAuction.empty());
}

struct PracticeFixture : ::testing::Test {
  PracticeFixture() { InstallBiddingEngine(); }
  std::vector<sGeneratedDeal> deals;
  QStringList shown;
  CFixedLenVecPartnership2<sPairProfile> mine = immediateProfiles();
  std::unique_ptr<CConventionPracticeDlg> make() {
    auto d = std::make_unique<CConventionPracticeDlg>(PracticeDatabasePath(VIVAZE_TEST_PROGRAM_DIR), mine, deals,
                                                      777, nullptr);
    d->m_Show = [this](const QString& t) { shown << t; };
    // A constant seed keeps the generated deals from varying between test runs.
    d->m_NextSeed = [] { return 99; };
    openDialog(*d);
    return d;
  }
  // Gives -1 for a name that is not in the list, which setCurrentRow() takes as no current row.
  static int rowOf(QListWidget* l, const QString& name) {
    for (int i = 0; i < l->count(); ++i)
      if (l->item(i)->text() == name) return i;
    return -1;
  }
};

TEST_F(PracticeFixture, AddingAConventionLeavesTheUsersProfileAndARunFillsTheList) {
  using namespace ConvSlot;
  auto d = make();
  auto* available = qobject_cast<QListWidget*>(d->mControl(1656));
  auto* chosen = qobject_cast<QListWidget*>(d->mControl(1657));
  ASSERT_GE(available->count(), 8);
  EXPECT_FALSE(d->mIsEnabled(1575));
  d->mClick(1);  // nothing chosen
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0], "You must select at least one convention to practice!");
  // Jacoby Transfers is item 0 and Stayman item 3, so the chosen list goes {0}, {0, 3}, {3, 0}.
  for (const char* name : {"Jacoby Transfers", "Stayman", "Jacoby Transfers"}) {
    available->setCurrentRow(rowOf(available, name));
    d->mClick(1659);
  }
  EXPECT_EQ(d->mChosenItems, (std::vector<int>{3, 0}));  // the second add moved it to the end
  EXPECT_EQ(chosen->count(), 2);
  // The convention is switched on only in the dialog's practice profiles; the profile passed in
  // keeps it off.
  EXPECT_EQ(mine[0].m_biddingConventions.mGetSetting(JACOBY_TRANSFERS), ConvValue::IS_OFF);
  EXPECT_EQ(d->mPracticeProfiles()[0].m_biddingConventions.mGetSetting(JACOBY_TRANSFERS), ConvValue::IS_ON);
  d->mSetText(1437, "3");
  d->mClick(1);
  EXPECT_EQ(d->mText(1), "Stop");
  ASSERT_TRUE(d->mWaitForRun(120000));
  // The one message is the earlier refusal, so the run itself reported nothing.
  EXPECT_TRUE(shown.size() == 1) << shown.join("\n").toStdString();
  // Three per convention: plain and near-miss share them, two and one.
  ASSERT_EQ(deals.size(), 6u);
  // Counts deals by convention item and near-miss flag: 2 + 1 for each of the two items makes the
  // six.
  std::map<std::pair<int, bool>, int> perKey;
  for (const sGeneratedDeal& g : deals) ++perKey[{g.mDealType, g.mNearMiss}];
  EXPECT_EQ(perKey, (std::map<std::pair<int, bool>, int>{{{0, false}, 2}, {{0, true}, 1}, {{3, false}, 2}, {{3, true}, 1}}));
  EXPECT_TRUE(d->mIsEnabled(1575));
  EXPECT_TRUE(d->mIsEnabled(2));
  EXPECT_EQ(qobject_cast<QListWidget*>(d->mControl(1700))->count(), 6);
  shot(*d, "practice");
  // Removing the last line selects the first one left.
  chosen->setCurrentRow(chosen->count() - 1);
  d->mClick(1658);
  EXPECT_EQ(chosen->count(), 1);
  EXPECT_EQ(chosen->currentRow(), 0);
}

TEST_F(PracticeFixture, TheCountPerConventionIsCheckedOneTo500) {
  auto d = make();
  auto* available = qobject_cast<QListWidget*>(d->mControl(1656));
  available->setCurrentRow(0);
  d->mClick(1659);
  // 0 and 501 lie just outside the range, 65536 does not fit in 16 bits, and the last is no number
  // at all.
  for (const char* count : {"0", "-3", "501", "65536", "many"}) {
    // Emptied for every count, so that a size of 1 means one message for this count alone.
    shown.clear();
    d->mSetText(1437, count);
    d->mClick(1);
    EXPECT_FALSE(d->mIsRunning()) << count;
    ASSERT_EQ(shown.size(), 1) << count;
    EXPECT_TRUE(shown[0].contains("1 to 500")) << count;
  }
}

TEST_F(PracticeFixture, AMissingDatabaseIsSaidWhenTheDialogShows) {
  // Built without make(), which uses the real database path. The message hook is set after
  // construction, so it catches the error only because the dialog reports it on showing.
  CConventionPracticeDlg d("/nonexistent/CPractice/ConvPracticeDB.in", mine, deals, 1, nullptr);
  d.m_Show = [this](const QString& t) { shown << t; };
  openDialog(d);
  QCoreApplication::processEvents();
  EXPECT_EQ(qobject_cast<QListWidget*>(d.mControl(1656))->count(), 0);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].contains("cannot be opened")) << shown[0].toStdString();
}

}  // namespace
