/*
 * Checks two windows that put the bidding records of a table into words: a summary with one list
 * per seat, and a detailed dialog that pages through the single holdings of one seat. Some tests
 * write the records by hand, others make calls and let the engine fill them, and the list lines
 * are then compared. Both windows read the table's records when they are filled, so after a change
 * a test calls mFill or opens the detailed dialog again. The placing of the summary beside the
 * bidding box is tested on plain rectangles as well.
 */
#include "frame/dialogs/InterpretationWindows.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>

#include "bidding/BiddingEngine.h"
#include "core/StringTable.h"
#include "frame/dialogs/MeaningText.h"
#include "tests/frame/DialogTestSupport.h"

namespace {

using dialogtest::DocTable;

enum : int { kHeading = 3404, kNext = 2451, kPrevious = 2455, kMoreDetail = 3406 };

std::vector<std::string> linesOf(const QListWidget& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.count(); ++i) out.push_back(list.item(i)->text().toStdString());
  return out;
}

struct InterpTable : DocTable {
  void call(TCall c) {
    // The call goes into the document's request first, so that it is there when the CV_CALL step
    // is taken.
    doc->m_Request.m_Call = c;
    step(CV_CALL);
  }
  // A reference into the table's own state: what a test writes here is what the windows show.
  CBiddingMeaningRecords& records() { return BiddingRecordsOf(ts()); }
};

// The other features keep their defaults, which print nothing, so such a record gives a single
// line.
CMeaning withHcp(int lo, int hi) {
  CMeaning m;
  m.m_HCP = {lo, hi};
  return m;
}

TEST(DetailedInterpDlg, PagesThroughPossibleThenDeniedHoldings) {
  InterpTable t;
  CMeaningAlternatives& south = t.records().m_PlayerAlternatives[SOUTH];
  // Starts from an empty object, so the pages come from the three records added here.
  south = CMeaningAlternatives();
  // Two possible holdings and one denied make four pages: index 0 takes the possible ones
  // together, 1 and 2 show them singly, and 3 is the denied one.
  south.mAddAlternative(withHcp(6, 9));
  south.mAddAlternative(withHcp(12, 14));
  south.mAddToSecondList(withHcp(10, 11));
  CDetailedInterpDlg d(*t.doc, nullptr);
  dialogtest::open(d);
  EXPECT_EQ(d.m_seat, 0);
  EXPECT_TRUE(d.mButton(3400)->isChecked());
  // The seat buttons run from 3400 for North in seat order, so 3402 is South.
  d.mButton(3402)->click();
  EXPECT_EQ(d.m_seat, SOUTH);
  // First what the Auction Interpretation window shows: the two holdings taken together.
  EXPECT_EQ(d.mText(kHeading), "All of South's possible holdings together:");
  // The summary spans the gap between the holdings: 6-9 and 12-14 give 6-14, although 10-11 is
  // denied on the last page.
  EXPECT_EQ(linesOf(*d.mList()), std::vector<std::string>{"6-14 HC Points"});
  EXPECT_TRUE(d.mIsEnabled(kNext));
  EXPECT_FALSE(d.mIsEnabled(kPrevious));
  d.mClick(kNext);
  EXPECT_EQ(d.mText(kHeading), "One of South's possible holdings is:");
  EXPECT_EQ(linesOf(*d.mList()), std::vector<std::string>{"6-9 HC Points"});
  EXPECT_TRUE(d.mIsEnabled(kPrevious));
  d.mClick(kNext);
  EXPECT_EQ(d.mText(kHeading), "One of South's possible holdings is:");
  d.mClick(kNext);
  EXPECT_EQ(d.mText(kHeading), "South does NOT have:");
  EXPECT_EQ(linesOf(*d.mList()), std::vector<std::string>{"10-11 HC Points"});
  EXPECT_FALSE(d.mIsEnabled(kNext));
  EXPECT_TRUE(d.mIsEnabled(kPrevious));
  dialogtest::screenshot(d, "dialog-detailed-interpretation");
  // The same seat again changes nothing, not even the description shown.
  d.mButton(3402)->click();
  EXPECT_EQ(d.m_index, 3);
  // The records shrink meanwhile: the next fill stays inside them.
  south = CMeaningAlternatives();
  south.mAddAlternative(withHcp(6, 9));
  // Index 3 no longer exists, so the fill goes back to 0. A single holding gets no page of its own
  // beside the summary, which leaves both paging buttons disabled.
  d.mFill();
  EXPECT_EQ(d.m_index, 0);
  EXPECT_EQ(d.mText(kHeading), "South is known to hold:");
  EXPECT_FALSE(d.mIsEnabled(kNext));
  EXPECT_FALSE(d.mIsEnabled(kPrevious));
}

TEST(DetailedInterpDlg, NothingKnownDeniedOnlyAndADescriptionThatSaysNothing) {
  InterpTable t;
  CBiddingMeaningRecords& r = t.records();
  r.m_PlayerAlternatives[WEST] = CMeaningAlternatives();
  r.m_PlayerAlternatives[EAST] = CMeaningAlternatives();
  r.m_PlayerAlternatives[EAST].mAddToSecondList(withHcp(0, 5));
  r.m_PlayerAlternatives[EAST].mAddToSecondList(withHcp(20, 37));
  r.m_PlayerAlternatives[NORTH] = CMeaningAlternatives();
  // A default record is a holding that says nothing. North and West therefore show the same list
  // line, and the heading alone tells them apart.
  r.m_PlayerAlternatives[NORTH].mAddAlternative(CMeaning());
  CDetailedInterpDlg d(*t.doc, nullptr);
  dialogtest::open(d);
  EXPECT_EQ(d.mText(kHeading), "North is known to hold:");
  EXPECT_EQ(linesOf(*d.mList()), std::vector<std::string>{"No interp for this seat"});
  d.mButton(3403)->click();
  EXPECT_EQ(d.mText(kHeading), "Nothing known yet about West's hand");
  EXPECT_EQ(linesOf(*d.mList()), std::vector<std::string>{"No interp for this seat"});
  EXPECT_FALSE(d.mIsEnabled(kNext));
  EXPECT_FALSE(d.mIsEnabled(kPrevious));
  d.mButton(3401)->click();
  // Without a possible holding there is no summary page, and paging starts at the first denied
  // record.
  EXPECT_EQ(d.mText(kHeading), "East does NOT have:");
  d.mClick(kNext);
  EXPECT_EQ(d.mText(kHeading), "East does NOT have:");
  // The upper end 37 is the highest possible value, so the range is written as "20+".
  EXPECT_EQ(linesOf(*d.mList()), std::vector<std::string>{"20+ HC Points"});
}

TEST(AuctionInterpWnd, BeforeTheFirstCallNothingIsKnown) {
  InterpTable t;
  CAuctionInterpWnd w(*t.doc, nullptr);
  dialogtest::open(w);
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(linesOf(*w.m_pSeatList[seat]), std::vector<std::string>{"No interp for this seat"}) << seat;
    EXPECT_EQ(w.mText(1717 + seat), "") << seat;
  }
}

TEST(AuctionInterpWnd, EachSeatShowsItsCombinedDescriptionAndItsLatestCall) {
  InterpTable t;
  const int dealer = t.ts().m_Dealer;
  t.call(BID(1, NOTRUMP));
  t.call(PASS);
  CAuctionInterpWnd w(*t.doc, nullptr);
  dialogtest::open(w);
  // The opener's list is the description the chart gave the call.
  const CBiddingMeaningRecords& r = t.records();
  EXPECT_EQ(linesOf(*w.m_pSeatList[dealer]), MeaningLines(r.m_PlayerAlternatives[dealer].mGetEnvelope()));
  EXPECT_NE(linesOf(*w.m_pSeatList[dealer]), std::vector<std::string>{"No interp for this seat"});
  const int code = r.m_EngineCallInfos[0].m_Description;
  // The description code of a call is an offset from string 2759. The call texts have the control
  // ids from 1717 on, one per seat.
  EXPECT_EQ(w.mText(1717 + dealer).toStdString(), LoadResourceString(2759 + code));
  // Seats count on from the dealer modulo 4: with dealer 3 the pass belongs to seat 0. The two
  // seats that have not called yet show an empty text.
  EXPECT_FALSE(w.mText(1717 + (dealer + 1) % 4).isEmpty());
  EXPECT_EQ(w.mText(1717 + (dealer + 2) % 4), "");
  EXPECT_EQ(w.mText(1717 + (dealer + 3) % 4), "");
  dialogtest::screenshot(w, "window-auction-interpretation");
  // After six calls every seat shows its latest call, the third to the sixth.
  for (TCall c : {TCall(BID(2, CLUBS)), PASS, TCall(BID(2, DIAMONDS)), PASS}) t.call(c);
  ASSERT_EQ(t.ts().m_CallCount, 6);
  w.mFill();
  // Call k was made by seat (dealer + k) % 4, so calls 2 to 5 are the latest of the four seats.
  // The reference r still refers to the table's records and sees the new calls.
  for (int k = 2; k < 6; ++k)
    EXPECT_EQ(w.mText(1717 + (dealer + k) % 4).toStdString(), LoadResourceString(2759 + r.m_EngineCallInfos[k].m_Description))
        << k;
}

TEST(AuctionInterpWnd, SeveralHoldingsAreWidenedIntoOneDescriptionScrolledToItsEnd) {
  InterpTable t;
  CMeaningAlternatives& south = t.records().m_PlayerAlternatives[SOUTH];
  south = CMeaningAlternatives();
  CMeaning a = withHcp(6, 9), b = withHcp(12, 14);
  // Both records get the same values apart from the points, so only the points are widened in the
  // summary.
  for (CMeaning* m : {&a, &b}) {
    m->m_Length[SPADES] = {5, 6};
    m->m_Length[HEARTS] = {0, 2};
    m->m_Aces = {1, 2};
    m->m_Balanced = -1;
  }
  south.mAddAlternative(a);
  south.mAddAlternative(b);
  CAuctionInterpWnd w(*t.doc, nullptr);
  dialogtest::open(w);
  const std::vector<std::string> want = {"6-14 HC Points", "0-2 Hearts", "5-6 Spades", "1-2 Aces",
                                         "Shows an unbalanced hand"};
  EXPECT_EQ(linesOf(*w.m_pSeatList[SOUTH]), want);
  // Five lines, with the last one, row 4, made current.
  EXPECT_EQ(w.m_pSeatList[SOUTH]->currentRow(), 4);
  // Taking away the second holding and the balance flag, where 0 says nothing, leaves four lines,
  // and with four no row is made current.
  south.mAlternatives().pop_back();
  south.mAlternatives()[0].m_Balanced = 0;
  w.mFill();
  EXPECT_EQ(w.m_pSeatList[SOUTH]->count(), 4);
  EXPECT_EQ(w.m_pSeatList[SOUTH]->currentRow(), -1);
}

TEST(AuctionInterpWnd, MoreDetailStandsInForTheWindowUntilItCloses) {
  InterpTable t;
  QWidget box;
  box.resize(200, 150);
  box.show();
  box.move(300, 200);
  CAuctionInterpWnd w(*t.doc, nullptr);
  // The window gets the box through this callback; here it is a plain widget that lives as long as
  // the test.
  w.m_BiddingBox = [&box] { return &box; };
  w.mPlaceBeside(box);
  dialogtest::open(w);
  EXPECT_FALSE(box.frameGeometry().intersects(w.frameGeometry())) << "the window stands beside the box";
  w.mClick(kMoreDetail);
  ASSERT_TRUE(w.m_pDetailDlg);
  CDetailedInterpDlg& d = *w.m_pDetailDlg;
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(w.m_bDetailShown);
  EXPECT_TRUE(d.isVisible());
  // The detailed dialog takes the hidden window's place on the screen.
  EXPECT_EQ(d.frameGeometry().topLeft(), w.frameGeometry().topLeft());
  d.mButton(3402)->click();
  // A call made while the detailed dialog covers for the window must not bring the window back;
  // that is left to the OK below.
  t.call(BID(1, CLUBS));
  d.mClick(1);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.m_bDetailShown);
  // Shown again, the detailed dialog keeps its seat.
  w.mClick(kMoreDetail);
  EXPECT_EQ(w.m_pDetailDlg->m_seat, SOUTH);
  w.m_pDetailDlg->reject();
  // OK deletes the detailed dialog and moves the box back, if the window had to move it.
  w.mClick(1);
  // The reference d above must not be used from here on, since its dialog is gone.
  EXPECT_FALSE(w.m_pDetailDlg);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(box.pos(), QPoint(300, 200));
}

// The window goes beside the bidding box without covering it, and the box stays where it is
// while the screen has room for both.
TEST(AuctionInterpWnd, StandsBesideTheBoxAndMovesItOnlyWithoutRoom) {
  // Side by side, the window stands 8 pixels from the box, centred on it vertically. In the first
  // case the box ends at 306 + 456 = 762, so the window starts at 770, and its top is 322 + 128 -
  // 215 = 235. In the second the right side has no room, and 1100 - 8 - 700 gives 392.
  const QSize own(700, 430);
  // The screen area and the box go in; want is the window's expected place and boxTo the box's top
  // left corner afterwards, equal to the old one where the box need not move.
  struct Case {
    const char* what;
    QRect bounds, box;
    QRect want;
    QPoint boxTo;
  };
  // Side by side takes 456 + 8 + 700 = 1164 pixels. On a width of 1280 the box therefore moves to
  // 116 and the window to 580. A width of 1024 is too small, but one above the other takes 256 + 8
  // + 430 = 694 of 768, so the box goes up to 74 and the window to 338. On 800 by 600 neither
  // fits, and the two share the screen edges: the window at 0, the box at 800 - 456 = 344.
  const Case cases[] = {
      {"room on the right", QRect(0, 0, 1600, 1000), QRect(306, 322, 456, 256), QRect(770, 235, 700, 430),
       QPoint(306, 322)},
      {"the box at the right: the window on its left", QRect(0, 0, 1600, 1000), QRect(1100, 322, 456, 256),
       QRect(392, 235, 700, 430), QPoint(1100, 322)},
      {"a second screen to the left", QRect(-1600, 0, 1600, 1000), QRect(-500, 322, 456, 256),
       QRect(-1208, 235, 700, 430), QPoint(-500, 322)},
      {"no room beside: the box moves left as little as needed", QRect(0, 0, 1280, 720), QRect(300, 232, 456, 256),
       QRect(580, 145, 700, 430), QPoint(116, 232)},
      {"narrow but tall: one above the other", QRect(0, 0, 1024, 768), QRect(284, 256, 456, 256),
       QRect(162, 338, 700, 430), QPoint(284, 74)},
      {"too small for both: the window left, the box right", QRect(0, 0, 800, 600), QRect(172, 172, 456, 256),
       QRect(0, 85, 700, 430), QPoint(344, 172)},
  };
  for (const auto& c : cases) {
    QPoint boxTo;
    const QRect at = CAuctionInterpWnd::PlaceBeside(c.bounds, c.box, own, boxTo);
    EXPECT_EQ(at, c.want) << c.what;
    EXPECT_EQ(boxTo, c.boxTo) << c.what;
    EXPECT_TRUE(c.bounds.contains(at)) << c.what;
    const QRect movedBox(boxTo, c.box.size());
    EXPECT_TRUE(c.bounds.contains(movedBox)) << c.what;
    // Overlapping is allowed only where neither direction has room. In the last case 1156 exceeds
    // 800 and 686 exceeds 600, so the check is left out there.
    if (c.box.width() + own.width() < c.bounds.width() || c.box.height() + own.height() < c.bounds.height()) {
      EXPECT_FALSE(at.intersects(movedBox)) << c.what;
    }
  }
}


// A 2NT rebid after 1D 2C has several possible holdings (3 to 6+ diamonds): the window's
// summary and the first page of More Detail come from the same records and say the same, for
// every seat, and More Detail shown again follows the calls made meanwhile.
TEST(AuctionInterpWnd, TheSummaryAndMoreDetailTellTheSame) {
  InterpTable t;
  const int opener = t.ts().m_Dealer;
  for (TCall c : {BID(1, DIAMONDS), PASS, BID(2, CLUBS), PASS, BID(2, NOTRUMP)}) t.call(c);
  // With a single holding the summary would have nothing to combine, and the comparison below
  // would prove little.
  ASSERT_GT(t.records().m_PlayerAlternatives[opener].mAlternatives().size(), 1u);
  CAuctionInterpWnd w(*t.doc, nullptr);
  dialogtest::open(w);
  w.mClick(kMoreDetail);
  ASSERT_TRUE(w.m_pDetailDlg);
  CDetailedInterpDlg& d = *w.m_pDetailDlg;
  for (int seat = 0; seat < 4; ++seat) {
    d.mSelectSeat(seat);
    EXPECT_EQ(linesOf(*d.mList()), linesOf(*w.m_pSeatList[seat])) << "seat " << seat;
  }
  const int responder = (opener + 2) % 4;
  d.mSelectSeat(responder);
  // Closing hides the detailed dialog without deleting it, so d stays valid and the seat chosen
  // last is still there when it is shown again.
  d.reject();
  t.call(PASS);
  t.call(BID(3, NOTRUMP));
  // The open summary is filled by hand after the two calls, so that both sides of the last
  // comparison include the 3NT.
  w.mFill();
  w.mClick(kMoreDetail);
  EXPECT_EQ(d.m_seat, responder);
  EXPECT_EQ(linesOf(*d.mList()), linesOf(*w.m_pSeatList[responder])) << "after the responder's 3NT";
}

}  // namespace
