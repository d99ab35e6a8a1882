/*
 * Draws a chart of lead holdings beside groups of signal choices, and runs a separate page for
 * choosing the computer opponent. The chart's state is three public vectors of choice numbers.
 * mDrawnLine derives the bracketed text from them, mLayout turns that text into one rectangle per
 * character, and both painting and mouse clicks use those rectangles. Code that changes the
 * vectors directly has to call mRefresh afterwards, or the radio buttons keep their old marks. The
 * page instead reads its profile when it is shown and writes it back when it is hidden.
 */
#include "settings/OldSignalsWindows.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cstring>

#include "frame/dialogs/GameDialog.h"
#include "profile/LeadAndSignalTables.h"

namespace {
// The holdings of the two columns; one space stands before, between and after the symbols, so
// symbol k is character 2k + 1.
const char* const kNotrumpTexts[CSignalsChartWindow::kNotrumpLines] = {
    " x x ",     " x x x ",   " x x x x ", " x x x x x ", " T x x ",   " T 9 x ",   " H x x ",   " H x x x ",
    " K Q x + ", " A K x + ", " A K ",     " Q J x + ",   " J T 9 ",   " K Q T 9 ", " K J T x ", " K T 9 x ",
    " Q T 9 x ", " A Q J ",   " A J T ",   " A T 9 ",     " J T x ",   " K Q T x ", " Q J 9 x ", " J T 8 x ",
    " K Q ",     " Q J ",     " J T ",     " T 9 ",       " 9 x x ",   " 9 8 x "};
// A row's position is also its index into m_OldLeadsAgainstSuit and its offset from
// kSuitFirstText, so inserting or moving a row shifts both the stored choices and the text
// numbers.
const char* const kSuitTexts[CSignalsChartWindow::kSuitLines] = {
    " x x ",     " x x x ",   " x x x x ", " x x x x x ", " T x x ",   " T 9 x ",   " H x x ",   " H x x x ",
    " A K x + ", " A K ",     " A K J x ", " A J T x ",   " K Q J x ", " Q J T x ", " J T 9 x ", " A Q J x ",
    " A T 9 x ", " K Q T 9 ", " Q T 9 x ", " A K J T ",   " A K Q T ", " K J T x ", " K T 9 x ", " K Q x ",
    " Q J x ",   " J T x ",   " K Q T x ", " Q J 9 x ",   " J T 8 x ", " 9 x x ",   " 9 8 x "};
// Row i of a column asks for text number first + i and passes the string above as the second
// argument: notrump row 4 is text 2704.
constexpr int kNotrumpFirstText = 2700;
constexpr int kSuitFirstText = 2624;

// The first control of each group and the element of the old-style signals it holds, in the
// order the groups are laid out.
constexpr std::pair<int, int> kGroupIds[CSignalsChartWindow::kGroups] = {
    {1831, 0}, {1837, 1}, {1843, 2}, {1845, 3}, {1847, 4}, {1849, 5}, {1833, 6}, {1839, 7}, {1835, 8}, {1841, 9}};

const char* const kOpponents[7] = {"Generic",       "Blue Chip Vivaze", "Jack",    "Micro Vivaze",
                                   "Q-Plus Vivaze", "Shark Vivaze",     "WVivaze5"};

// The constructor, mLayout and paintEvent all take their font from here. Measuring with one font
// and painting with another would move the symbols off their clickable cells.
QFont chartFont() {
  QFont f("Arial");
  f.setPixelSize(14);
  f.setBold(true);
  return f;
}
constexpr int kNotrumpX = 20;
constexpr int kSuitX = 135;
constexpr int kTopY = 20;
}  // namespace

// Builds the radio groups and leaves an empty strip at the left for the columns, which are painted
// and have no widgets. Read-only disables the buttons here and is checked again in the handlers
// that store a choice.
CSignalsChartWindow::CSignalsChartWindow(int side, QWidget* owner, bool readOnly)
    : QDialog(owner), m_bReadOnly(readOnly), m_Side(side) {
  setObjectName("SignalsChart");
  setModal(true);
  setWindowTitle(DialogText(side == 0 ? 8043 : 8042, side == 0 ? "North/South" : "East/West") +
                 DialogText(2598, " Play Signals and Leading Conventions"));
  for (int i = 0; i < kNotrumpLines; ++i)
    m_Notrump.texts.push_back(DialogText(kNotrumpFirstText + i, kNotrumpTexts[i]));
  for (int i = 0; i < kSuitLines; ++i) m_Suit.texts.push_back(DialogText(kSuitFirstText + i, kSuitTexts[i]));

  // The two columns are drawn on the left; the groups stand to their right.
  const QFontMetrics m(chartFont());
  // The strip's width is measured on a bracketed four-card line plus a margin of 20 pixels,
  // because brackets and spaces can differ in width.
  m_ColumnsWidth = kSuitX + m.horizontalAdvance(" [A]K Q T ") + 20;
  const int rowStep = m.height() * 5 / 4;
  auto* top = new QHBoxLayout(this);
  top->addSpacing(m_ColumnsWidth);
  auto* right = new QVBoxLayout;
  auto* grid = new QGridLayout;
  for (int g = 0; g < kGroups; ++g) {
    const int item = kGroupIds[g].second;
    auto* box = new QGroupBox(kOldSignalOptionTexts[item][0], this);
    auto* l = new QVBoxLayout(box);
    auto* buttons = new QButtonGroup(this);
    // Entry 0 of an item is the group's title and entries 1 to 8 are its options, ended early by
    // "?". Option v gets button id v - 1, the value stored in m_OldSignals, and the object name
    // first id + v - 1: in the group starting at 1831, option 2 has id 1 and name 1832.
    for (int v = 1; v < 9 && std::strcmp(kOldSignalOptionTexts[item][v], "?") != 0; ++v) {
      auto* b = new QRadioButton(kOldSignalOptionTexts[item][v], box);
      b->setObjectName(QString::number(kGroupIds[g].first + v - 1));
      b->setEnabled(!m_bReadOnly);
      buttons->addButton(b, v - 1);
      l->addWidget(b);
    }
    l->addStretch();
    // The signal item is captured by value because it differs from the layout position g: the
    // group at position 6 stores into item 6, but the one at position 8 has first control 1835 and
    // is also found by that number.
    connect(buttons, &QButtonGroup::idClicked, this, [this, item](int v) {
      if (!m_bReadOnly) m_OldSignals[item] = v;
    });
    m_Groups.emplace_back(kGroupIds[g].first, buttons);
    grid->addWidget(box, g / 2, g % 2);
  }
  right->addLayout(grid);
  right->addStretch();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  right->addWidget(buttons);
  top->addLayout(right, 1);
  // The suit column has one row more than the notrump column, so its rows set the height. The row
  // step has to stay the same formula as in mLayout.
  setMinimumHeight(kTopY + kSuitLines * rowStep + kTopY);
  mRefresh();
}

std::unique_ptr<CSignalsChartWindow> CSignalsChartWindow::Create() {
  return std::make_unique<CSignalsChartWindow>(0, nullptr);
}

QButtonGroup* CSignalsChartWindow::mGroup(int firstId) const {
  for (const auto& [id, group] : m_Groups)
    if (id == firstId) return group;
  return nullptr;
}

// Builds the row from its stored choice c: symbol c stands at 2c + 1, so the brackets go to 2c and
// 2c + 2. For " x x x " and c = 1 they replace characters 2 and 4, giving " x[x]x ". A choice
// outside the row draws no brackets, and a line outside the column throws through at().
QString CSignalsChartWindow::mDrawnLine(bool notrump, int line) const {
  const sColumn& column = notrump ? m_Notrump : m_Suit;
  QString text = column.texts.at(line);
  for (int j = 0; j < text.size(); j += 2) text[j] = ' ';
  const int c = mChoices(notrump).at(line);
  if (2 * c >= 0 && 2 * c + 2 < text.size()) {
    text[2 * c] = '[';
    text[2 * c + 2] = ']';
  }
  return text;
}

QRect CSignalsChartWindow::mCell(bool notrump, int line, int j) const {
  const auto& cells = (notrump ? m_Notrump : m_Suit).cells;
  if (line < 0 || line >= static_cast<int>(cells.size()) || j < 0 || j >= static_cast<int>(cells[line].size()))
    return {};
  return cells[line][j];
}

// Rebuilds the cells of both columns from the text as drawn. It has to run again after a choice
// changes, since moving the brackets can shift the symbols after them. A cell is one font height
// tall while rows are 5/4 of that apart, so the gap between rows belongs to no cell.
void CSignalsChartWindow::mLayout() {
  const QFontMetrics m(chartFont());
  const int step = m.height() * 5 / 4;
  for (bool notrump : {true, false}) {
    sColumn& column = notrump ? m_Notrump : m_Suit;
    column.cells.assign(column.texts.size(), {});
    int y = kTopY;
    for (size_t i = 0; i < column.texts.size(); ++i) {
      const QString text = mDrawnLine(notrump, static_cast<int>(i));
      int x = notrump ? kNotrumpX : kSuitX;
      for (const QChar ch : text) {
        const int w = m.horizontalAdvance(ch);
        column.cells[i].emplace_back(x, y, w, m.height());
        x += w;
      }
      y += step;
    }
  }
}

// Brings cells and radio buttons in line with the vectors. Checking a button from code does not
// emit idClicked, so nothing is written back. A value without a button leaves its group as it was.
// No repaint is requested here.
void CSignalsChartWindow::mRefresh() {
  mLayout();
  for (const auto& [id, group] : m_Groups) {
    int item = 0;
    for (const auto& g : kGroupIds)
      if (g.first == id) item = g.second;
    if (QAbstractButton* b = group->button(m_OldSignals[item])) b->setChecked(true);
  }
}

// The layout is renewed first so that each row has exactly as many cells as characters; the inner
// loop indexes the cells without a check. Drawing character by character keeps each symbol inside
// the cell that a click is tested against.
void CSignalsChartWindow::paintEvent(QPaintEvent* e) {
  QDialog::paintEvent(e);
  mLayout();
  QPainter painter(this);
  painter.setFont(chartFont());
  painter.setPen(Qt::black);
  for (bool notrump : {true, false}) {
    const sColumn& column = notrump ? m_Notrump : m_Suit;
    for (size_t i = 0; i < column.texts.size(); ++i) {
      const QString text = mDrawnLine(notrump, static_cast<int>(i));
      for (int j = 0; j < text.size(); ++j)
        painter.drawText(column.cells[i][j], Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString(text[j]));
    }
  }
}

// Only odd characters are symbols, so a click on a space or bracket chooses nothing; character 3
// gives choice (3 - 1) / 2 = 1. The cells are rebuilt after the loops, not inside them, because
// the loops are still reading them.
void CSignalsChartWindow::mousePressEvent(QMouseEvent* e) {
  if (m_bReadOnly || e->button() != Qt::LeftButton) return QDialog::mousePressEvent(e);
  const QPoint at = e->position().toPoint();
  for (bool notrump : {true, false}) {
    const sColumn& column = notrump ? m_Notrump : m_Suit;
    for (size_t i = 0; i < column.cells.size(); ++i)
      for (size_t j = 0; j < column.cells[i].size(); ++j)
        if (j % 2 == 1 && column.cells[i][j].contains(at)) mChoices(notrump)[i] = static_cast<int>(j - 1) / 2;
  }
  mRefresh();
  update();
  QDialog::mousePressEvent(e);
}

CGeneralSignalsPage::CGeneralSignalsPage(QWidget* parent) : QWidget(parent) {
  setObjectName("General Signals");
  auto* top = new QVBoxLayout(this);
  auto* box = new QGroupBox("Computer Opponent", this);
  auto* l = new QVBoxLayout(box);
  m_Opponent = new QButtonGroup(this);
  for (int i = 0; i < 7; ++i) {
    auto* b = new QRadioButton(kOpponents[i], box);
    b->setObjectName(QString::number(2661 + i));
    m_Opponent->addButton(b, i);
    l->addWidget(b);
  }
  top->addWidget(box);
  top->addStretch();
}

std::unique_ptr<CGeneralSignalsPage> CGeneralSignalsPage::Create() { return std::make_unique<CGeneralSignalsPage>(); }

// The read-only flag and the profile are public and can be set after construction, so both are
// applied at each showing. A stored value without a matching button changes no mark.
void CGeneralSignalsPage::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (QAbstractButton* b = m_Opponent->button(m_WorkingProfile.m_aOldSignalChoices[GENERAL_COMPUTER_OPPONENT]))
    b->setChecked(true);
  for (QAbstractButton* b : m_Opponent->buttons()) b->setEnabled(!m_bReadOnly);
}

// checkedId() is -1 when no button is checked; the profile then keeps its value instead of
// receiving -1.
void CGeneralSignalsPage::hideEvent(QHideEvent* e) {
  if (!m_bReadOnly && m_Opponent->checkedId() >= 0)
    m_WorkingProfile.m_aOldSignalChoices[GENERAL_COMPUTER_OPPONENT] = m_Opponent->checkedId();
  QWidget::hideEvent(e);
}
