/*
 * Opens the deal-complete dialog on a table built by DocTable and checks which result a button
 * ends it with, which command ids reach t.posted and how the game settings switch buttons off or
 * change them. The contract, the cards and the settings are put in place before the dialog is
 * constructed, since the expectations rest on them. The review test supplies its own window
 * factories and keeps the copies they receive, so these can be inspected after the dialog is gone.
 */
#include "frame/dialogs/DealCompleteDlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>

#include "document/FrameCommands.h"
#include "tests/frame/DialogTestSupport.h"

namespace {

using dialogtest::DocTable;

TEST(DealCompleteDlg, EachButtonEndsWithItsOwnResult) {
  DocTable t;
  t.contract(SOUTH, BID(3, NOTRUMP));
  t.play(52);
  // Control id, then expected result. They match here, but a library mode can part them: further
  // down, button 1 ends with 1083.
  const std::pair<int, int> buttons[] = {{1, 1}, {2, 2}, {1080, 1080}, {1082, 1082}, {1083, 1083}};
  for (const auto& [id, result] : buttons) {
    CDealCompleteDlg d(*t.doc);
    t.attach(d);
    dialogtest::open(d);
    if (id == 1) dialogtest::screenshot(d, "dialog-deal-complete");
    d.mClick(1058);
    EXPECT_TRUE(d.isVisible()) << "printing leaves it open";
    d.mClick(id);
    EXPECT_EQ(d.result(), result) << id;
  }
  // Each of the five passes clicks 1058 once, so exactly five entries also proves that the closing
  // buttons post nothing.
  EXPECT_EQ(t.posted, std::vector<int>(5, ID_PRINT_DEAL_INFORMATION));
  CDealCompleteDlg esc(*t.doc);
  dialogtest::open(esc);
  esc.reject();
  // The same result as button 2, not the 0 that Qt gives a rejected dialog.
  EXPECT_EQ(esc.result(), 2);
}

TEST(DealCompleteDlg, ModesChangeTheButtons) {
  DocTable t;
  t.contract(SOUTH, BID(3, NOTRUMP));
  t.play(52);
  {
    // A deal list: the next-deal button reads the commentary and leaves the dialog open.
    t.doc->m_pGuiData->m_DealLibraryMode = 5;
    CDealCompleteDlg d(*t.doc);
    t.attach(d);
    dialogtest::open(d);
    EXPECT_EQ(d.mText(1083), "Read Commentary");
    EXPECT_FALSE(d.mIsEnabled(1082));
    d.mClick(1083);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(t.posted, std::vector<int>{ID_READ_COMMENTARY});
  }
  {
    // A single deal: "Play Another Deal", which in a library mode goes to the next deal.
    t.doc->m_pGuiData->m_DealLibraryMode = 2;
    t.doc->m_pGameData->m_ScoringMethod = 4;
    CDealCompleteDlg d(*t.doc);
    dialogtest::open(d);
    EXPECT_EQ(d.mText(1), "Play Another Deal");
    d.mClick(1);
    EXPECT_EQ(d.result(), 1083);
  }
  {
    // The blocks share one table, so library mode 2 and scoring method 4 would carry over if they
    // were not set back here.
    t.doc->m_pGuiData->m_DealLibraryMode = 0;
    t.doc->m_pGameData->m_ScoringMethod = 0;
    t.doc->m_pGameData->m_GameMode = 5;
    CDealCompleteDlg d(*t.doc);
    dialogtest::open(d);
    for (int id : {1083, 1080, 1082}) EXPECT_FALSE(d.mIsEnabled(id)) << id;
    EXPECT_TRUE(d.mIsEnabled(1));
  }
  {
    t.doc->m_pGameData->m_GameMode = 3;
    t.doc->m_pGuiData->m_ChicagoBoard = 2;
    CDealCompleteDlg d(*t.doc);
    dialogtest::open(d);
    EXPECT_FALSE(d.mIsEnabled(1083));
    EXPECT_TRUE(d.mIsEnabled(1080));
  }
}

TEST(DealCompleteDlg, ReviewWindowsStandBesideItAndLiveAsLongAsIt) {
  DocTable t;
  t.contract(SOUTH, BID(3, NOTRUMP));
  t.play(10);
  std::vector<sAuctionCopy> auctions;
  std::vector<sPlayCopy> plays;
  // A QPointer turns null when its widget is destroyed, which lets the test see that the
  // parentless windows die with the dialog.
  QPointer<QWidget> firstBidding, bidding, play;
  {
    CDealCompleteDlg d(*t.doc);
    d.m_MakeReviewBidding = [&](const sAuctionCopy& a, QWidget*) {
      auctions.push_back(a);
      auto* w = new QLabel("auction");
      w->resize(120, 200);
      return w;
    };
    d.m_MakeReviewPlay = [&](const sPlayCopy& p) {
      plays.push_back(p);
      auto* w = new QLabel("play");
      w->resize(150, 200);
      return w;
    };
    dialogtest::open(d);
    d.mClick(1079);
    firstBidding = d.mReviewBidding();
    d.mClick(1079);
    QCoreApplication::processEvents();
    EXPECT_TRUE(firstBidding.isNull()) << "a second review replaces the first window";
    bidding = d.mReviewBidding();
    d.mClick(1081);
    play = d.mReviewPlay();
    ASSERT_TRUE(bidding && play);
    const QRect r = d.frameGeometry();
    // QRect::right() is left + width - 1: a window at 100 that is 120 wide has right() 219, and
    // the dialog starts at 220.
    EXPECT_EQ(bidding->frameGeometry().right() + 1, r.left());
    EXPECT_EQ(play->frameGeometry().left(), r.right() + 1);
    EXPECT_EQ(bidding->y(), r.top());
  }
  EXPECT_TRUE(bidding.isNull());
  EXPECT_TRUE(play.isNull());
  ASSERT_EQ(auctions.size(), 2u);
  EXPECT_EQ(auctions[0].m_Count, 0) << "the contract was given, not bid";
  EXPECT_EQ(auctions[0].m_Calls.size(), 319u);
  ASSERT_EQ(plays.size(), 1u);
  const sPlayCopy& p = plays[0];
  // Ten cards make two full tricks of four and two cards in the third.
  EXPECT_EQ(p.m_Tricks, 2);
  EXPECT_EQ(p.m_CardsInTrick, 2);
  EXPECT_EQ(p.m_Leaders[0], WEST);
  // Trick index 3 has not begun, so its leader is 4, outside the seats 0 to 3.
  EXPECT_EQ(p.m_Leaders[3], 4);
  EXPECT_EQ(p.m_Declarer, SOUTH);
  EXPECT_EQ(p.m_Plays[2][1], t.ts().mGetPlayArray(2, 1));
  EXPECT_EQ(p.m_Plays[0][3], t.ts().mGetPlayArray(0, 3));
  EXPECT_EQ(p.m_Plays[2][2], sCard());

  // Without review windows the two buttons are off.
  CDealCompleteDlg bare(*t.doc);
  dialogtest::open(bare);
  EXPECT_FALSE(bare.mIsEnabled(1079));
  EXPECT_FALSE(bare.mIsEnabled(1081));
}

}  // namespace
