#pragma once
// The two dialogs of the bidding-flowchart viewer: the chart list ("Bidding Flowcharts"), which
// shows each chart's introduction and offers the chart behind the call on turn, and the viewer
// ("Bidding Flowchart"), which draws the chart around the cursor with the path the computer
// took, lists the commentary of the box under the cursor and walks the chart by keys and by its
// Next button. Each works on its own copy of the flowchart screen.

#include <QWidget>
#include <string>
#include <vector>

#include "frame/dialogs/GameDialog.h"
#include "viewer/FlowchartScreen.h"

class CTavik15Doc;
class QListWidget;
class QPushButton;
class QLabel;
struct sBiddingConventions;

// The placeholders of chart texts: "$C" and the like lose their "$"; "#" and a code character
// become a number taken from the partnership's notrump ranges ("#0-#2 HCP" reads "15-17 HCP" with
// a 15-17 notrump).
std::string ExpandFlowchartText(const std::string& line, const sBiddingConventions& conventions);

class CFlowchartSelectDlg : public CGameDialog {
  Q_OBJECT

 public:
  // `screen` is copied. The default chart is the one the table supervisor names for the call on
  // turn, offered while an auction runs.
  CFlowchartSelectDlg(const CFlowchartScreen& screen, CTavik15Doc& doc, QWidget* parent = nullptr);

  int mSelected() const { return m_Selected; }
  QListWidget* mChartList() const { return m_Charts; }
  QListWidget* mIntroList() const { return m_Intro; }
  // A row of the chart list chosen as a click or a double click does.
  void mChoose(int index);
  void mDoubleClick(int index);

  void accept() override;

 protected:
  void mInitDialog() override;

 private:
  int mDefaultChart();
  void mShowIntro(int index);
  void mSelectAtTop(int index);
  void mDefault();

  CFlowchartScreen m_Screen;
  CTavik15Doc& m_Doc;
  int m_Selected = -1;
  QListWidget* m_Charts = nullptr;
  QListWidget* m_Intro = nullptr;
};

class CFlowchartViewDlg;

// The drawing area of the viewer.
class CFlowchartPicture : public QWidget {
 public:
  CFlowchartPicture(CFlowchartViewDlg& dialog, QWidget* parent);
  QSize sizeHint() const override { return {620, 360}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  CFlowchartViewDlg& m_Dialog;
};

class CFlowchartViewDlg : public CGameDialog {
  Q_OBJECT

 public:
  CFlowchartViewDlg(const CFlowchartScreen& screen, CTavik15Doc& doc, QWidget* parent = nullptr);

  const CFlowchartScreen& mScreen() const { return m_Screen; }
  const sFlowchartNode& mCurrentNode() const { return m_Current; }
  // The cells drawn by the last paint.
  const std::vector<sFlowchartNode>& mVisibleNodes() const { return m_Visible; }
  QListWidget* mCommentary() const { return m_Commentary; }
  // Pixels per unit of a node's layout position, from the font and the chart's texts.
  int mUnitWidth() const { return m_UnitWidth; }
  int mUnitHeight() const { return m_UnitHeight; }
  // A key as the dialog takes it (the arrows, Home, Y, N; Enter acts as the Next button).
  bool mKey(int key);
  // Draws the chart into `painter` over a W x H area (the paint event and the tests).
  void mPaint(class QPainter& painter, int width, int height);
  // A line of a box as it is shown: placeholders expanded, and at the end of the path the call
  // that the chart worked out there.
  QString mBoxLine(const sFlowchartNode& n, const std::string& line) const;
  // The box rectangles of the last paint, in the drawing area's coordinates.
  const std::vector<QRect>& mBoxRects() const { return m_BoxRects; }

  void accept() override;  // the Next button and Enter

 protected:
  void mInitDialog() override;
  bool eventFilter(QObject* target, QEvent* event) override;
  void mousePressEvent(class QMouseEvent*) override {}
  void mouseDoubleClickEvent(class QMouseEvent*) override {}

 private:
  void mRefresh();
  void mUpdateNextButton();
  void mChooseUnits();
  QRect mDrawBox(QPainter& p, const sFlowchartNode& n, QPoint at);
  QString mExpand(const std::string& line) const;

  CFlowchartScreen m_Screen;
  CTavik15Doc& m_Doc;
  sFlowchartNode m_Current;
  std::vector<sFlowchartNode> m_Visible;
  std::vector<QRect> m_BoxRects;
  int m_UnitHeight = 12;
  int m_UnitWidth = 3;
  int m_UnitsForChart = -1;  // the chart the units were chosen for
  CFlowchartPicture* m_Picture = nullptr;
  QListWidget* m_Commentary = nullptr;
  QLabel* m_Title = nullptr;
  QPushButton* m_Next = nullptr;
};
