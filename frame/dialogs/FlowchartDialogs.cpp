/*
 * Shows the bidding charts in two dialogs that share a CFlowchartScreen. The select dialog lists
 * the titles, shows the introduction of the selected chart and keeps its index for the caller. In
 * the viewer an event filter turns keys into moves of the screen's cursor; mRefresh then copies
 * the cursor's node and updates title, commentary and button, and the picture widget calls back
 * into mPaint to draw the nodes around it. Chart texts carry codes that are filled in from the
 * pair's conventions when they are displayed.
 */
#include "frame/dialogs/FlowchartDialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "document/Document.h"
#include "document/GameData.h"
#include "document/GuiData.h"
#include "profile/PairProfile.h"
#include "table/TableSupervisor.h"
#include "viewer/ChartFileWriter.h"

namespace {

constexpr int kOk = 1, kCancel = 2;
const QColor kPathColour(255, 255, 0);

// The number a "#" code stands for, or -1 for a character that is no code.
int placeholderValue(char code, const sBiddingConventions& c) {
  // Most codes follow from the minimum of the 1NT range. With a minimum of 15, '1' gives 16, '5'
  // gives 25 - 15 = 10 and 'D' gives 32 - 15 = 17.
  const int m = c.mOneNTMinHCP();
  switch (code) {
    case '0': case '9': return m;
    case '1': return m + 1;
    case '2': return m + 2;
    // The halving is integer division: a minimum of 15 gives 7 + 8 = 15 here and 7 - 2 = 5 for
    // '4', while 12 gives 14 and 4.
    case '3': return m / 2 + 8;
    case '4': return m / 2 - 2;
    case '5': return 25 - m;
    case '6': case 'B': return 26 - m;
    case '7': case 'K': return 24 - m;
    case '8': case 'A': return 23 - m;
    case 'C': case 'b': return 31 - m;
    case 'D': return 32 - m;
    case 'E': return 33 - m;
    case 'F': return 34 - m;
    case 'G': return 35 - m;
    case 'H': return 36 - m;
    case 'I': return 37 - m;
    case 'J': return 22 - m;
    case 'a': return 29 - m;
    case 'c': return 30 - m;
    case 'd': return 21 - m;
    case 'U': return c.mOneNTMaxHCP();
    case 'e': return c.mTwoNTMinHCP();
    case 'f': return c.mTwoNTMaxHCP();
    default: return -1;
  }
}

// The lists of the two dialogs show text only: nothing in them is chosen.
QListWidget* textList(QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setSelectionMode(QAbstractItemView::NoSelection);
  list->setFocusPolicy(Qt::NoFocus);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  return list;
}

}  // namespace

// Copies the line from left to right, replacing two-character codes. With a 1NT minimum of 15,
// "#1+ $H" becomes "16+ H". Anything that is not a known code is kept as it stands.
std::string ExpandFlowchartText(const std::string& line, const sBiddingConventions& conventions) {
  std::string out;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    // The length test comes first, so a '$' or '#' at the very end of the line is copied and
    // nothing is read beyond it.
    if (i + 1 < line.size() && c == '$' && std::string_view("CDHS").find(line[i + 1]) != std::string_view::npos) {
      out += line[i + 1];
      i += 2;
      continue;
    }
    if (i + 1 < line.size() && c == '#') {
      const int v = placeholderValue(line[i + 1], conventions);
      // For an unknown code just the '#' is copied below, and the character after it is then
      // examined on its own.
      if (v >= 0) {
        out += std::to_string(v);
        i += 2;
        continue;
      }
    }
    out += c;
    ++i;
  }
  return out;
}

// --- The chart list ---

CFlowchartSelectDlg::CFlowchartSelectDlg(const CFlowchartScreen& screen, CTavik15Doc& doc, QWidget* parent)
    : CGameDialog(parent, "Bidding Flowcharts"), m_Screen(screen), m_Doc(doc) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Flowchart", this));
  m_Charts = new QListWidget(this);
  m_Charts->setSelectionMode(QAbstractItemView::SingleSelection);
  m_Charts->setMinimumSize(470, 150);
  mRegister(1179, m_Charts);
  layout->addWidget(m_Charts);
  layout->addWidget(new QLabel("Introduction", this));
  m_Intro = textList(this);
  m_Intro->setMinimumSize(470, 190);
  mRegister(2305, m_Intro);
  layout->addWidget(m_Intro);
  auto* buttons = new QHBoxLayout;
  QPushButton* ok = mAddButton(kOk, "&OK");
  ok->setDefault(true);
  QPushButton* def = mAddButton(1192, "&Default");
  QPushButton* cancel = mAddButton(kCancel, "&Cancel");
  for (QPushButton* b : {ok, def, cancel}) {
    buttons->addStretch();
    buttons->addWidget(b);
  }
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(def, &QPushButton::clicked, this, [this] { mDefault(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  // The selection, not the current row: the list makes its first row current when it takes the
  // focus, and that chooses nothing.
  connect(m_Charts, &QListWidget::itemSelectionChanged, this, [this] {
    // Clearing the selection also raises this signal; the list is then empty, and the introduction
    // and m_Selected stay as they were.
    const QList<QListWidgetItem*> chosen = m_Charts->selectedItems();
    if (!chosen.isEmpty()) mShowIntro(m_Charts->row(chosen.front()));
  });
  connect(m_Charts, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { mDoubleClick(m_Charts->row(item)); });
}

void CFlowchartSelectDlg::mInitDialog() {
  mPlaceOverTable(*m_Doc.m_pGuiData);
  {
    // Signals are blocked while the titles go in, so that filling the list cannot count as a
    // choice.
    const QSignalBlocker quiet(m_Charts);
    for (const std::string& title : m_Screen.mGetChartTitles()) m_Charts->addItem(QString::fromStdString(title));
  }
  // OK stays disabled until mShowIntro has recorded a chart.
  mEnable(kOk, false);
  const int state = m_Doc.m_pTS ? m_Doc.m_pTS->mGetState() : 0;
  // A default chart is looked for only while the auction is open. Without one the Default button
  // is disabled and the dialog starts with no chart chosen.
  const int found = (state == START_OF_AUCTION || state == DURING_AUCTION) ? mDefaultChart() : -1;
  if (found < 0) {
    mEnable(1192, false);
    return;
  }
  mSelectAtTop(found);
}

int CFlowchartSelectDlg::mDefaultChart() {
  if (!m_Doc.m_pTS) return -1;
  return m_Screen.mFindChart(m_Doc.m_pTS->m_PendingChartName);
}

// The signal is blocked and mShowIntro called directly, so the introduction is filled once, and
// also when the row was already current and the list would send no signal.
void CFlowchartSelectDlg::mSelectAtTop(int index) {
  {
    const QSignalBlocker quiet(m_Charts);
    m_Charts->setCurrentRow(index);
  }
  if (QListWidgetItem* item = m_Charts->item(index)) m_Charts->scrollToItem(item, QAbstractItemView::PositionAtTop);
  mShowIntro(index);
}

// Every choice except a double click passes through here, which keeps m_Selected, the introduction
// and the OK button in step.
void CFlowchartSelectDlg::mShowIntro(int index) {
  mEnable(kOk, true);
  m_Selected = index;
  m_Intro->clear();
  for (const std::string& line : m_Screen.mGetIntroLines(index)) m_Intro->addItem(QString::fromStdString(line));
}

void CFlowchartSelectDlg::mDefault() {
  const int found = mDefaultChart();
  if (found >= 0) mSelectAtTop(found);
}

// Unlike mSelectAtTop this leaves the signals on, so a change of row reaches mShowIntro through
// the selection handler, as a click does.
void CFlowchartSelectDlg::mChoose(int index) { m_Charts->setCurrentRow(index); }

void CFlowchartSelectDlg::mDoubleClick(int index) {
  if (index < 0) return;
  // Set here directly, so the result does not depend on whether the selection signal came before
  // the double click.
  m_Selected = index;
  accept();
}

// Closing with OK while no chart is chosen reports Cancel, so a result of OK implies a valid index
// in m_Selected.
void CFlowchartSelectDlg::accept() { done(m_Selected < 0 ? kCancel : kOk); }

// --- The viewer ---

CFlowchartPicture::CFlowchartPicture(CFlowchartViewDlg& dialog, QWidget* parent) : QWidget(parent), m_Dialog(dialog) {
  // Qt no longer clears the background for this widget, so each paint has to cover the whole area;
  // mPaint begins by filling it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(620, 360);
}

void CFlowchartPicture::paintEvent(QPaintEvent*) {
  // The chart is drawn off screen and copied in one go, which avoids flicker. The inner block ends
  // the painter on the pixmap before the pixmap is used as a source.
  QPixmap buffer(size());
  {
    QPainter p(&buffer);
    m_Dialog.mPaint(p, width(), height());
  }
  QPainter(this).drawPixmap(0, 0, buffer);
}

CFlowchartViewDlg::CFlowchartViewDlg(const CFlowchartScreen& screen, CTavik15Doc& doc, QWidget* parent)
    : CGameDialog(parent, "Bidding Flowchart"), m_Screen(screen), m_Doc(doc) {
  auto* layout = new QVBoxLayout(this);
  m_Title = mAddLabel(1194, "Flowchart");
  m_Title->setAlignment(Qt::AlignCenter);
  QFont bold = m_Title->font();
  bold.setBold(true);
  m_Title->setFont(bold);
  layout->addWidget(m_Title);
  auto* frame = new QFrame(this);
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  auto* inFrame = new QVBoxLayout(frame);
  inFrame->setContentsMargins(1, 1, 1, 1);
  m_Picture = new CFlowchartPicture(*this, frame);
  mRegister(1191, m_Picture);
  inFrame->addWidget(m_Picture);
  layout->addWidget(frame, 1);
  layout->addWidget(new QLabel("Commentary", this));
  m_Commentary = textList(this);
  // Room for four lines plus 8 pixels: a font height of 16 gives 72.
  m_Commentary->setFixedHeight(4 * fontMetrics().height() + 8);
  mRegister(2306, m_Commentary);
  layout->addWidget(m_Commentary);
  auto* help = new QLabel("Use the arrow keys, Y, N, Home and Enter to view the flowchart.", this);
  help->setAlignment(Qt::AlignCenter);
  layout->addWidget(help);
  auto* buttons = new QHBoxLayout;
  m_Next = mAddButton(kOk, "&Next");
  m_Next->setDefault(true);
  QPushButton* cancel = mAddButton(kCancel, "&Cancel");
  buttons->addStretch();
  buttons->addWidget(m_Next);
  buttons->addStretch();
  buttons->addWidget(cancel);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(m_Next, &QPushButton::clicked, this, [this] { accept(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  // The keys reach the chart before the button or list that has the focus.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // findChildren does not include the dialog itself, so it gets the filter separately. This stands
  // at the end of the constructor because widgets created later would not be covered.
  installEventFilter(this);
}

void CFlowchartViewDlg::mInitDialog() {
  mPlaceOverTable(*m_Doc.m_pGuiData);
  mRefresh();
}

// Partners share a profile: seats 0 and 2 use the first, 1 and 3 the second. Without a table, or
// with a seat outside 0 to 3, the first is used.
QString CFlowchartViewDlg::mExpand(const std::string& line) const {
  const CTableSupervisor* ts = m_Doc.m_pTS.get();
  const int seat = ts ? ts->m_SeatOnTurn : 0;
  const int side = seat >= 0 && seat < 4 ? seat % 2 : 0;
  return QString::fromStdString(ExpandFlowchartText(line, m_Doc.m_pGameData->m_PairProfiles[side].m_biddingConventions));
}

QString CFlowchartViewDlg::mBoxLine(const sFlowchartNode& n, const std::string& line) const {
  const CTableSupervisor* ts = m_Doc.m_pTS.get();
  // The path is the one of the call on turn: its end box, when the chart works the call out
  // there, names the call that came out.
  const bool pathEnd = n.m_isBox && n.m_onPath && n.m_yesExit == 4 && n.m_noExit == 4 && n.m_linkedChart.empty();
  // Exit value 4 means no exit. Only the placeholder line of such an end box is replaced, and only
  // while the table holds a valid pending call; other lines are expanded as usual.
  if (pathEnd && line == kWorkedOutCallLine && ts && ts->m_PendingCallValid)
    return QString::fromStdString("Call: " + ChartCallText(ts->m_PendingCall));
  return mExpand(line);
}

// Sets how many pixels one layout unit takes, measured once per chart and kept until the chart
// changes. If the widest line average is 7 pixels per character, the width unit is 3.5 rounded up
// to 4; a font height of 16 gives 12 + 1.5, rounded up to 14. The minimums of 3 and 12 also cover
// a chart without text.
void CFlowchartViewDlg::mChooseUnits() {
  const int chart = m_Screen.mCurrentChart();
  if (chart == m_UnitsForChart) return;
  m_UnitsForChart = chart;
  // A unit of width is half a character: two boxes of a row are then never closer than their
  // half widths plus the gap, whatever the font's letters measure.
  const QFontMetrics fm(font());
  double perChar = 0;
  for (const sFlowchartNode& n : m_Screen.mNodes(chart))
    for (const std::string& line : n.m_boxLines)
      if (!line.empty())
        perChar = std::max(perChar, double(fm.horizontalAdvance(QString::fromStdString(line))) / double(line.size()));
  m_UnitWidth = std::max(3, static_cast<int>(std::ceil(perChar / 2)));
  m_UnitHeight = std::max(12, static_cast<int>(std::ceil(0.75 * fm.height() + 1.5)));
}

// Has to follow every move of the cursor: accept(), the button text and the painting all work from
// the copy in m_Current, not from the screen. The units come first because a move may have
// switched to another chart.
void CFlowchartViewDlg::mRefresh() {
  mChooseUnits();
  const sFlowchartLocation at = m_Screen.mGetLocation();
  m_Current = m_Screen.mCursorNode();
  const int chart = m_Screen.mFindChart(at.m_chartId);
  if (chart >= 0) m_Title->setText(QString::fromStdString(m_Screen.mGetChartTitles()[static_cast<std::size_t>(chart)]));
  m_Picture->update();
  m_Commentary->clear();
  // A fault reported by the screen goes above the commentary and is shown as it is, without code
  // expansion.
  if (!m_Screen.mLastFault().empty()) m_Commentary->addItem(QString::fromStdString(m_Screen.mLastFault()));
  for (const std::string& line : m_Screen.mGetCommentary()) m_Commentary->addItem(mExpand(line));
  mUpdateNextButton();
}

// The label announces what accept() will do: OK closes, Switch goes on to the linked chart, and
// Next takes one step along the path.
void CFlowchartViewDlg::mUpdateNextButton() {
  const bool end = m_Current.m_yesExit == 4 && m_Current.m_noExit == 4;
  if (!m_Current.m_onPath)
    m_Next->setText(DialogText(7098, "OK"));
  else if (end)
    m_Next->setText(m_Current.m_linkedChart.empty() ? DialogText(7098, "OK") : DialogText(7100, "Switch"));
  else
    m_Next->setText(DialogText(7099, "Next"));
}

// Enter and the Next button both come here, and the dialog closes only in two cases. Off the path
// it ends with Cancel although the button reads OK, so the caller does not go on to the hint; at
// the path's final box it ends with OK.
void CFlowchartViewDlg::accept() {
  if (!m_Current.m_onPath) {
    done(kCancel);
    return;
  }
  if (m_Current.m_yesExit == 4 && m_Current.m_noExit == 4 && m_Current.m_linkedChart.empty()) {
    done(kOk);
    return;
  }
  // An end box with a linked chart also gets here, as the test above lets only unlinked ends close
  // the dialog.
  m_Screen.mNextOnPath();
  mRefresh();
}

bool CFlowchartViewDlg::mKey(int key) {
  switch (key) {
    case Qt::Key_Home: m_Screen.mMoveHome(); break;
    case Qt::Key_Left: m_Screen.mMoveLeft(); break;
    case Qt::Key_Right: m_Screen.mMoveRight(); break;
    case Qt::Key_Up: m_Screen.mMoveUp(); break;
    case Qt::Key_Down: m_Screen.mMoveDown(); break;
    case Qt::Key_Y: m_Screen.mFollowYes(); break;
    case Qt::Key_N: m_Screen.mFollowNo(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      accept();
      // Returns without the refresh below: accept() has either closed the dialog or refreshed it
      // already.
      return true;
    default: return false;
  }
  mRefresh();
  return true;
}

bool CFlowchartViewDlg::eventFilter(QObject* target, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift and the keypad flag are ignored, so a capital Y and the keypad's arrows and Enter work
    // too. With Ctrl or Alt held the key is passed on, which keeps Alt+N and Alt+C as button
    // shortcuts.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods == Qt::NoModifier && mKey(key->key())) return true;
  }
  return CGameDialog::eventFilter(target, event);
}

void CFlowchartViewDlg::mPaint(QPainter& p, int width, int height) {
  p.fillRect(0, 0, width, height, palette().color(QPalette::Button));
  p.setClipRect(0, 0, width, height);
  p.setFont(font());
  p.setRenderHint(QPainter::Antialiasing, false);
  // The offsets put the cursor's node in the middle of the picture. With a width of 620, a unit of
  // 4 and the node at layout x 40, dx is 310 - 160 = 150; a node at x 50 is then drawn at 350.
  const int dx = width / 2 - m_Current.m_layoutX * m_UnitWidth;
  const int dy = height / 2 - m_Current.m_layoutY * m_UnitHeight;
  const auto point = [&](const sFlowchartNode& n) {
    return QPoint(n.m_layoutX * m_UnitWidth + dx, n.m_layoutY * m_UnitHeight + dy);
  };
  const sFlowchartLocation at = m_Screen.mGetLocation();
  // Takes the nodes up to five columns and five rows away from the cursor on each side.
  m_Visible = m_Screen.mGetNodesInWindow(at.m_column - 5, at.m_column + 5, at.m_row - 5, at.m_row + 5);
  const int chart = m_Screen.mCurrentChart();
  // Lines first, boxes over them. A line is drawn to a neighbour outside the window too; an
  // exit into a cell the chart leaves empty draws nothing.
  for (const sFlowchartNode& n : m_Visible) {
    // A box can have two exits; any other node has one, and the 4 in second place is skipped by
    // the range test below.
    const int exits[2] = {n.m_isBox ? n.m_yesExit : n.m_exitDir, n.m_isBox ? n.m_noExit : 4};
    for (int exit : exits) {
      if (exit < 0 || exit > 3) continue;
      const int k = m_Screen.mFindNode(chart, n.m_column + DirectionDX(exit), n.m_row + DirectionDY(exit));
      if (k < 0) continue;
      const sFlowchartNode& next = m_Screen.mNodes(chart)[static_cast<std::size_t>(k)];
      // A line belongs to the path only if both of its ends do, so a branch leaving the path stays
      // black.
      const bool path = n.m_onPath && next.m_onPath;
      p.setPen(path ? QPen(kPathColour, 3) : QPen(Qt::black, 1));
      p.drawLine(point(n), point(next));
    }
  }
  // Rebuilt on every paint. It holds one rectangle per visible box in the order of m_Visible, with
  // the other nodes left out, so the two lists do not share indexes.
  m_BoxRects.clear();
  for (const sFlowchartNode& n : m_Visible)
    if (n.m_isBox) m_BoxRects.push_back(mDrawBox(p, n, point(n)));
  p.setPen(Qt::black);
}

QRect CFlowchartViewDlg::mDrawBox(QPainter& p, const sFlowchartNode& n, QPoint at) {
  const QFontMetrics fm(p.font());
  int textWidth = 0;
  for (const std::string& line : n.m_boxLines)
    textWidth = std::max(textWidth, fm.horizontalAdvance(QString::fromStdString(line)));
  // The 22 pixels leave room for borders and indent. The height is one line more than the text:
  // three lines at a font height of 16 give 64.
  const int w = textWidth + 22;
  const int h = (static_cast<int>(n.m_boxLines.size()) + 1) * fm.height();
  const QRect box(at.x() - w / 2, at.y() - h / 2, w, h);
  // The nodes here are compared by their cell, because m_Current is a copy and has no identity in
  // common with n.
  const bool current = n.m_column == m_Current.m_column && n.m_row == m_Current.m_row;
  p.setPen(Qt::black);
  p.setBrush(current ? QColor(Qt::black) : n.m_onPath ? kPathColour : QColor(Qt::white));
  // With a one-pixel pen drawRect covers one pixel more than the rectangle's size in each
  // direction; the adjustment keeps the outline inside the box.
  p.drawRect(box.adjusted(0, 0, -1, -1));
  // Without this the bevel's rectangles below would be filled and cover the black cursor box.
  p.setBrush(Qt::NoBrush);
  if (current) {
    // The bevel of the cursor box, in the path's colours on the path.
    QRect in = box.adjusted(1, 1, -2, -2);
    p.setPen(n.m_onPath ? QColor(128, 128, 0) : QColor(128, 128, 128));
    p.drawRect(in);
    p.setPen(n.m_onPath ? QColor(255, 255, 192) : QColor(Qt::white));
    p.drawLine(in.topLeft(), in.topRight());
    p.drawLine(in.topLeft(), QPoint(in.left(), in.bottom() - 1));
    in.adjust(1, 1, -1, -1);
    p.setPen(n.m_onPath ? kPathColour : QColor(192, 192, 192));
    p.drawRect(in);
  }
  // The exit labels, yellow where the path leaves by them.
  const int chart = m_Screen.mCurrentChart();
  // Puts a letter beside the side of the box where the exit leaves: 0 below, 1 to the right, 2
  // above and 3 to the left. Value 4, no exit, draws nothing.
  const auto label = [&](int exit, const QString& text) {
    if (exit < 0 || exit > 3) return;
    const QSize e(fm.horizontalAdvance(text), fm.height());
    const QRect r = box;
    QPoint topLeft;
    switch (exit) {
      case 0: topLeft = {(r.left() + r.right()) / 2 + 3, r.bottom() + 2}; break;
      case 1: topLeft = {r.right() + 3, (r.top() + r.bottom()) / 2 - e.height() - 3}; break;
      case 2: topLeft = {(r.left() + r.right()) / 2 + 3, r.top() - e.height() - 2}; break;
      default: topLeft = {r.left() - e.width() - 3, (r.top() + r.bottom()) / 2 - e.height() - 3}; break;
    }
    const int k = m_Screen.mFindNode(chart, n.m_column + DirectionDX(exit), n.m_row + DirectionDY(exit));
    // The test for k comes before the lookup because the neighbouring cell may be empty, which
    // gives a negative index.
    const bool path = n.m_onPath && k >= 0 && m_Screen.mNodes(chart)[static_cast<std::size_t>(k)].m_onPath;
    p.setPen(path ? QColor(160, 120, 0) : QColor(Qt::black));
    p.drawText(QRect(topLeft, e), Qt::AlignLeft | Qt::AlignTop, text);
  };
  label(n.m_yesExit, "Y");
  label(n.m_noExit, "N");
  // The text, one line under the other.
  p.setPen(current ? (n.m_onPath ? kPathColour : QColor(Qt::white)) : QColor(Qt::black));
  const QRect text = box.adjusted(2, 2, -2, -2);
  // y is the middle of a line, from which half the font height is taken again when drawing. With
  // the box top at 100 and a font height of 16 it starts at 102 + 1 + 2 + 8 = 113, so the text
  // begins at 105; in the cursor box it begins two pixels higher.
  int y = text.top() + 1 + (current ? 0 : 2) + fm.height() / 2;
  for (const std::string& line : n.m_boxLines) {
    p.drawText(QRect(text.left() + 8, y - fm.height() / 2, text.width() - 8, fm.height()), Qt::AlignLeft | Qt::AlignTop,
               mBoxLine(n, line));
    y += fm.height();
  }
  p.setPen(Qt::black);
  return box;
}
