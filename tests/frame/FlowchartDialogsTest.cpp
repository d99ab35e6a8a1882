// The chart list and the viewer of the bidding flowcharts, on charts written for the test and on
// the program's own chart files.

#include "frame/dialogs/FlowchartDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

#include "profile/BiddingConventionTables.h"
#include "tests/frame/DialogTestSupport.h"
#include "tests/viewer/ChartFileFixture.h"

namespace {

using dialogtest::DocTable;
using viewertest::ChartFolder;
using viewertest::ChartText;

// Tests the two dialogs without the main window, through what they show and the result they close
// with. Most tests get a table from DocTable, put a hint step or a written path on it, build a
// CFlowchartScreen over a chart folder and hand both to the dialog. The list dialog must select
// the chart named by the table's pending call. The viewer walks the path held by the screen, so
// mStartNewPath and mSetStartLocation come before the dialog is built. Box positions exist only
// after a paint, so the drawing tests call paintOf before they look up a box.
const std::string kProgramCharts = std::string(VIVAZE_TEST_PROGRAM_DIR) + "Flowcharts/";

// Opening: Root yes down through two connectors into P, P no right into Q, which leads to
// Jacoby; Root no right into R. Jacoby: JRoot yes down to J1; no right to J2, a box without text.
struct Charts {
  // Holds the folder the charts are written to. Tests declare Charts ahead of the screen, so the
  // folder object is destroyed after the screen that was given its path.
  ChartFolder f;
  Charts() {
    // The number rows read as box, column, row, yes exit and no exit, where 0 leads down, 1 leads
    // right and -1 is no exit. P's row {1, 1, 2, -1, 1} therefore puts box 1 at column 1, row 2,
    // with only a no exit to the right.
    f.write("Opening", ChartText({"Opening intro", "second line"},
                                 {{{"Root"}, {"at the root", "#0-#2 HCP with $H"}, ""},
                                  {{"P"}, {"p"}, ""},
                                  {{"Q", "leads on"}, {"q"}, "Jacoby"},
                                  {{"R"}, {"r"}, ""}},
                                 {{0, 0, 0, 0, 1}, {1, 1, 2, -1, 1}, {2, 2, 2, -1, -1}, {3, 1, 0, -1, -1}},
                                 {{0, 0, 0, 1}, {0, 1, 0, 2}}));
    f.write("Jacoby", ChartText({"Jacoby intro"}, {{{"JRoot"}, {}, ""}, {{"J1"}, {}, ""}, {{}, {}, ""}},
                                {{0, 0, 0, 0, 1}, {1, 0, 1, -1, -1}, {2, 1, 0, -1, -1}}, {}));
  }
};

// sendEvent delivers the key before it returns, so a test can read the dialog's new state on the
// next line. No release is sent.
void key(QWidget& w, int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, k, mods);
  QApplication::sendEvent(&w, &press);
}

// The default size matters to the pixel tests: the node under the cursor is drawn around the
// middle, (310, 180).
QImage paintOf(CFlowchartViewDlg& d, int w = 620, int h = 360) {
  QImage image(w, h, QImage::Format_RGB32);
  QPainter p(&image);
  d.mPaint(p, w, h);
  return image;
}

// The rectangle of the box drawn at that cell by the last paint.
QRect boxAt(const CFlowchartViewDlg& d, int column, int row) {
  // mVisibleNodes also holds connectors while mBoxRects has entries for boxes only, so i advances
  // only past boxes.
  std::size_t i = 0;
  for (const sFlowchartNode& n : d.mVisibleNodes()) {
    if (!n.m_isBox) continue;
    if (n.m_column == column && n.m_row == row) return d.mBoxRects().at(i);
    ++i;
  }
  // An invalid rectangle tells the caller that no visible box lies at that cell.
  return {};
}

TEST(FlowchartSelectDlg, OutsideAnAuctionNothingIsOffered) {
  DocTable t;
  // The hint comes before the contract, so the table has already been through a call's reasoning
  // when the auction is over, and still nothing may be offered.
  t.step(CV_HINT_CALL);
  t.contract(SOUTH, BID(3, NOTRUMP));
  CFlowchartScreen screen(kProgramCharts);
  CFlowchartSelectDlg d(screen, *t.doc);
  dialogtest::open(d);
  EXPECT_EQ(d.mChartList()->count(), 45);
  EXPECT_EQ(d.mChartList()->item(44)->text(), "Continuations in Game Forcing Precision Auctions");
  EXPECT_EQ(d.mSelected(), -1);
  EXPECT_FALSE(d.mIsEnabled(1));
  EXPECT_FALSE(d.mIsEnabled(1192));
  EXPECT_EQ(d.mIntroList()->count(), 0);
  d.accept();  // OK (Enter) while nothing is selected ends as Cancel
  EXPECT_EQ(d.result(), 2);
}

TEST(FlowchartSelectDlg, DuringAnAuctionTheChartOfTheCallOnTurnIsOffered) {
  DocTable t;
  t.step(CV_HINT_CALL);
  // The hint step leaves the chart name of the call on turn in the table; without it there would
  // be nothing to offer.
  const std::string chart = t.ts().m_PendingChartName;
  ASSERT_FALSE(chart.empty());
  CFlowchartScreen screen(kProgramCharts);
  const int index = screen.mFindChart(chart);
  ASSERT_GE(index, 0) << chart;
  CFlowchartSelectDlg d(screen, *t.doc);
  dialogtest::open(d);
  EXPECT_EQ(d.mSelected(), index);
  EXPECT_EQ(d.mChartList()->currentRow(), index);
  EXPECT_TRUE(d.mIsEnabled(1));
  EXPECT_TRUE(d.mIsEnabled(1192));
  ASSERT_GT(d.mIntroList()->count(), 2);
  // The intro as the file gives it, not expanded.
  EXPECT_EQ(d.mIntroList()->item(0)->text().toStdString(), screen.mGetIntroLines(index)[0]);
  dialogtest::screenshot(d, "dialog-flowchart-select");

  // Moves the selection away first, so that button 1192 has something to bring back.
  d.mChoose(7);
  EXPECT_EQ(d.mSelected(), 7);
  EXPECT_EQ(d.mIntroList()->item(0)->text(), "Lebensohl");
  d.mClick(1192);
  EXPECT_EQ(d.mSelected(), index);
  EXPECT_EQ(d.mChartList()->currentRow(), index);
  // A double click both selects the row and closes the dialog as OK does.
  d.mDoubleClick(12);
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(d.mSelected(), 12);
}

TEST(FlowchartSelectDlg, ANameTheTableDoesNotKnowOffersNothing) {
  DocTable t;
  t.step(CV_HINT_CALL);
  // Replaced after the hint and before the dialog is built, so the dialog meets a name that
  // mFindChart cannot place.
  t.ts().m_PendingChartName = "NotAChart";
  CFlowchartScreen screen(kProgramCharts);
  CFlowchartSelectDlg d(screen, *t.doc);
  dialogtest::open(d);
  EXPECT_EQ(d.mSelected(), -1);
  EXPECT_FALSE(d.mIsEnabled(1192));
  // A chart picked by hand still enables OK, although there is no chart of the call to return to.
  d.mChoose(3);
  EXPECT_TRUE(d.mIsEnabled(1));
  EXPECT_EQ(d.mIntroList()->item(0)->text(), "Deciding on an Opening Bid (Forum D)");
}

TEST(FlowchartViewDlg, TheNextButtonWalksThePathAndSwitchesCharts) {
  Charts c;
  DocTable t;
  CFlowchartScreen screen(c.f.folder());
  // y goes from Root to P and n from P to Q; the path then goes on in Jacoby, where JRoot's yes
  // exit leads to J1.
  screen.mStartNewPath(0, "ynyy");
  screen.mSetStartLocation(0);
  CFlowchartViewDlg d(screen, *t.doc);
  dialogtest::open(d);
  EXPECT_EQ(d.mText(1194), "Deciding on an Opening Bid");
  EXPECT_EQ(d.mText(1), "Next");
  EXPECT_EQ(d.mCommentary()->count(), 2);
  key(d, Qt::Key_Return);
  EXPECT_EQ(d.mCurrentNode().m_boxLines[0], "P");
  d.mClick(1);
  EXPECT_EQ(d.mCurrentNode().m_boxLines[0], "Q");
  EXPECT_EQ(d.mText(1), "Switch");
  d.mClick(1);
  EXPECT_EQ(d.mText(1194), "Rebids and Continuations After a Jacoby Transfer");
  EXPECT_EQ(d.mCurrentNode().m_boxLines[0], "JRoot");
  EXPECT_EQ(d.mText(1), "Next");
  // Home stays within the chart now shown; it does not go back to Opening, where the path began.
  key(d, Qt::Key_Home);
  EXPECT_EQ(d.mScreen().mGetLocation().m_chartId, "Jacoby");
  d.mClick(1);
  EXPECT_EQ(d.mCurrentNode().m_boxLines[0], "J1");
  EXPECT_EQ(d.mText(1), "OK");
  // Reaching the end only changes the button to OK; it takes one more press to close with 1.
  EXPECT_EQ(d.result(), 0);
  d.mClick(1);
  EXPECT_EQ(d.result(), 1);
}

TEST(FlowchartViewDlg, OffThePathTheButtonCloses) {
  Charts c;
  DocTable t;
  CFlowchartScreen screen(c.f.folder());
  // The path ends at P, so R and Q are both off it.
  screen.mStartNewPath(0, "y");
  screen.mSetStartLocation(0);
  CFlowchartViewDlg d(screen, *t.doc);
  dialogtest::open(d);
  key(d, Qt::Key_Right);
  EXPECT_EQ(d.mCurrentNode().m_boxLines[0], "R");
  EXPECT_EQ(d.mText(1), "OK");
  key(d, Qt::Key_Left);
  EXPECT_EQ(d.mText(1), "Next");
  key(d, Qt::Key_N, Qt::ShiftModifier);  // N with Shift takes the "no" exit too
  EXPECT_EQ(d.mCurrentNode().m_boxLines[0], "R");
  key(d, Qt::Key_Home);
  key(d, Qt::Key_Y);
  EXPECT_EQ(d.mCurrentNode().m_boxLines[0], "P");
  key(d, Qt::Key_Right);
  EXPECT_EQ(d.mCurrentNode().m_boxLines[0], "Q");
  EXPECT_EQ(d.mText(1), "OK");  // Q is not on this path
  // A click on the drawing changes nothing.
  QWidget* picture = d.mControl(1191);
  QMouseEvent click(QEvent::MouseButtonPress, QPointF(10, 10), picture->mapToGlobal(QPointF(10, 10)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(picture, &click);
  EXPECT_EQ(d.mCurrentNode().m_boxLines[0], "Q");
  // Closing away from the path gives 2, unlike the 1 given at the path's end, so a caller can tell
  // the two apart.
  key(d, Qt::Key_Enter);
  EXPECT_EQ(d.result(), 2);
}

TEST(FlowchartViewDlg, BoxesAndLinesShowThePath) {
  Charts c;
  DocTable t;
  CFlowchartScreen screen(c.f.folder());
  screen.mStartNewPath(0, "ynyy");
  screen.mSetStartLocation(0);
  CFlowchartViewDlg d(screen, *t.doc);
  dialogtest::open(d);
  QImage image = paintOf(d);
  const QRect root = boxAt(d, 0, 0);
  ASSERT_TRUE(root.isValid());
  // The cursor box: black inside a bevel in the path's colours.
  EXPECT_EQ(image.pixelColor(root.left() + 2, root.center().y()), QColor(255, 255, 0));
  EXPECT_EQ(image.pixelColor(root.left() + 4, root.bottom() - 4), QColor(Qt::black));
  // A box on the path is yellow, one off it white; the line along the path is yellow.
  const QRect r = boxAt(d, 1, 0);
  EXPECT_EQ(image.pixelColor(r.left() + 3, r.bottom() - 3), QColor(Qt::white));
  // The chart's four boxes take indexes 0 to 3, so its first connector is node 4.
  const sFlowchartNode& line = screen.mNodes(0)[4];  // the connector below the root
  // Converts layout units to pixels relative to the cursor's node, which sits at half of 620 by
  // 360.
  const QPoint at(line.m_layoutX * d.mUnitWidth() + 310 - d.mCurrentNode().m_layoutX * d.mUnitWidth(),
                  line.m_layoutY * d.mUnitHeight() + 180 - d.mCurrentNode().m_layoutY * d.mUnitHeight());
  EXPECT_EQ(image.pixelColor(at), QColor(255, 255, 0));
  key(d, Qt::Key_Y);
  image = paintOf(d);
  // The drawing is centred on P after the move, so the root's rectangle has to be looked up again.
  const QRect left = boxAt(d, 0, 0);  // the root, no longer under the cursor
  EXPECT_EQ(image.pixelColor(left.left() + 3, left.bottom() - 3), QColor(255, 255, 0));
  // No two boxes overlap.
  for (std::size_t i = 0; i < d.mBoxRects().size(); ++i)
    for (std::size_t j = i + 1; j < d.mBoxRects().size(); ++j)
      EXPECT_FALSE(d.mBoxRects()[i].intersects(d.mBoxRects()[j])) << i << " " << j;
}

TEST(FlowchartViewDlg, ABoxWithoutTextIsTwentyTwoPixelsWide) {
  Charts c;
  DocTable t;
  CFlowchartScreen screen(c.f.folder());
  // Chart 8 is Jacoby, whose box at column 1, row 0 has no lines. No path is started, as size does
  // not depend on one here.
  screen.mSetStartLocation(8);
  CFlowchartViewDlg d(screen, *t.doc);
  dialogtest::open(d);
  paintOf(d);
  const QRect empty = boxAt(d, 1, 0);
  EXPECT_EQ(empty.width(), 22);
  EXPECT_EQ(empty.height(), d.fontMetrics().height());
}

TEST(FlowchartViewDlg, PlaceholdersTakeTheNotrumpRangeOfTheSideOnTurn) {
  sBiddingConventions c;
  c.m_aSlotValues[ConvSlot::ONE_NT_OPENING_RANGE] = ConvValue::ONE_NT_15_17;
  ASSERT_EQ(c.mOneNTMinHCP(), 15);
  // The digit is a code, not an offset from the minimum: with 15-17, #0 gives 15 and #2 gives 17,
  // but #4 gives 5 and #5 gives 10. Unknown codes and a # or $ at the end of the line stay as
  // written.
  const std::pair<const char*, const char*> cases[] = {
      {"#0-#2 HCP", "15-17 HCP"}, {"#4", "5"},      {"$H", "H"},     {"#Z", "#Z"}, {"ends with #", "ends with #"},
      {"ends with $", "ends with $"}, {"$X", "$X"}, {"#5 left", "10 left"}, {"#U", "17"}, {"", ""}};
  for (const auto& [line, want] : cases) EXPECT_EQ(ExpandFlowchartText(line, c), want) << line;

  Charts charts;
  DocTable t;
  // Both sides get the same range, so the expected text holds whichever side is on turn.
  for (int side = 0; side < 2; ++side)
    t.doc->m_pGameData->m_PairProfiles[side].m_biddingConventions.m_aSlotValues[ConvSlot::ONE_NT_OPENING_RANGE] =
        ConvValue::ONE_NT_15_17;
  CFlowchartScreen screen(charts.f.folder());
  screen.mSetStartLocation(0);
  CFlowchartViewDlg d(screen, *t.doc);
  dialogtest::open(d);
  EXPECT_EQ(d.mCommentary()->item(1)->text(), "15-17 HCP with H");
}

// The program's own chart of the call on turn, as the command opens it.
TEST(FlowchartViewDlg, TheProgramsChartOfTheCallOnTurn) {
  DocTable t;
  t.step(CV_HINT_CALL);
  CFlowchartScreen screen(kProgramCharts);
  const int chart = screen.mFindChart(t.ts().m_PendingChartName);
  ASSERT_GE(chart, 0);
  screen.mStartNewPath(chart, t.ts().m_PendingChartPath);
  screen.mSetStartLocation(chart);
  CFlowchartViewDlg d(screen, *t.doc);
  dialogtest::open(d);
  EXPECT_EQ(d.mText(1), "Next");
  dialogtest::screenshot(d, "dialog-flowchart-viewer");
  // Along the path to its end, every paint within five cells of the cursor and no boxes overlap.
  for (int i = 0; i < 40 && d.mText(1) == "Next"; ++i) {
    // The loop also stops at Switch, so the walk stays on one chart, and 40 steps bound it should
    // the button never change.
    d.mClick(1);
    paintOf(d);
    const sFlowchartLocation at = d.mScreen().mGetLocation();
    for (const sFlowchartNode& n : d.mVisibleNodes()) {
      // Applies to connectors as well as boxes, with columns and rows limited separately.
      EXPECT_LE(std::abs(n.m_column - at.m_column), 5);
      EXPECT_LE(std::abs(n.m_row - at.m_row), 5);
    }
    for (std::size_t a = 0; a < d.mBoxRects().size(); ++a)
      for (std::size_t b = a + 1; b < d.mBoxRects().size(); ++b)
        EXPECT_FALSE(d.mBoxRects()[a].intersects(d.mBoxRects()[b]));
  }
  // Shows that the walk ended because the button changed and not because the 40 steps ran out.
  EXPECT_NE(d.mText(1), "Next");
  dialogtest::screenshot(d, "dialog-flowchart-viewer-end");
}

}  // namespace
