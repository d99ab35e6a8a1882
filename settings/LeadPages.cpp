/*
 * Lays out, paints and edits grids of holding patterns, with check boxes that turn whole lead
 * conventions on. Page definitions choose the tables, their places and the boxes, and one widget
 * class serves them all. The working profile holds the state: layout reads it to build a cell per
 * character, painting draws those cells, and a click finds its cell and writes the chosen bits
 * back. A box click changes the profile through the definition's member pointers. After either
 * change mRefresh rebuilds the cells and tests the boxes again.
 */
#include "settings/LeadPages.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <functional>

#include "core/HoldingSpec.h"
#include "profile/ChosenLeadTables.h"
#include "profile/PairProfile.h"

namespace {
using P = sPairProfile;

// Columns stand 125 pixels apart from x = 10; a column holds 19 pattern rows under row 0.
constexpr int kLeft = 10;
constexpr int kTop = 10;
constexpr int kColumnStep = 125;
constexpr int kRowsPerColumn = 19;
constexpr int kColumns = 6;
constexpr int kFontPixels = 20;

// clang-format off
const sLeadPageDef kSuitPage = {
    "Leads Against a Suit",
    {{"Unbid Suits", kChosenUnbidOpeningVsSuit, 0, 0},
     {"Unbid Later Lead", kChosenUnbidLaterVsSuit, 3, 14},
     {"Partner Bid", kChosenPdSuitOpeningVsSuit, 4, 0},
     {"Both Bid", kChosenBothSuitOpeningVsSuit, 4, 7}},
    {0, 2, 3, 1},
    {{2492, "Rusinow", &P::mRusinowLeadsAreOnVsSuit, &P::mTurnOnRusinowLeadsVsSuit, false},
     {2489, "Journalist", &P::mJournalistLeadsVsSuitAreOn, &P::mTurnOnJournalistLeadsVsSuit, false},
     {2491, "Zero or two higher", &P::mZeroOrTwoHigherLeadsVsSuitAreOn, &P::mTurnOnZeroOrTwoHigherLeadsVsSuit, false},
     {2490, "MUD", &P::mMUDLeadsVsSuitAreOn, &P::mTurnOnMUDLeadsVsSuit, false},
     {1837, "third/fifth", &P::mThirdFifthLeadsVsSuitAreOn, &P::mTurnOnThirdFifthLeadsVsSuit, true},
     {1838, "fourth", &P::mFourthBestLeadsVsSuitAreOn, &P::mTurnOnFourthBestLeadsVsSuit, true}},
    "Against suit"};

// Must stand before the two notrump pages: objects of one source file are initialised in order,
// and both pages copy this list while they are built.
const std::vector<sLeadBox> kNotrumpBoxes = {
    {2486, "Journalist", &P::mJournalistLeadsAreOnVsNT, &P::mTurnOnJournalistLeadsVsNT, false},
    {2488, "Zero or two higher", &P::mZeroOrTwoHigherLeadsAreOnVsNT, &P::mTurnOnZeroOrTwoHigherLeadsVsNT, false},
    {2487, "MUD", &P::mMUDLeadsAreOnVsNT, &P::mTurnOnMUDLeadsVsNT, false},
    {1831, "third/fifth", &P::mThirdFifthLeadsAreOnVsNT, &P::mTurnOnThirdFifthLeadsVsNT, true},
    {1832, "fourth", &P::mFourthBestLeadsAreOnVsNT, &P::mTurnOnFourthBestLeadsVsNT, true},
    {1833, "lowest", &P::mLowestLeadsAreOnVsNT, &P::mTurnOnLowestLeadsVsNT, true}};

const sLeadPageDef kNotrumpPage = {
    "Leads Against NT",
    {{"Unbid Suits", kChosenUnbidOpeningVsNT, 0, 0},
     {"Partner Bid", kChosenPdSuitOpeningVsNT, 5, 0},
     {"Both Bid", kChosenBothSuitOpeningVsNT, 5, 8}},
    {0, 1, 2},
    kNotrumpBoxes,
    "Against NT"};

const sLeadPageDef kNotrumpOtherPage = {
    "Leads Against NT",
    {{"Opponents Bid", kChosenOppSuitOpeningVsNT, 0, 0},
     {"Unbid Later Lead", kChosenUnbidLaterVsNT, 2, 0}},
    {0, 1},
    kNotrumpBoxes,
    "Against NT"};
// clang-format on

QFont gridFont(bool underlined) {
  QFont f("Arial");
  f.setPixelSize(kFontPixels);
  f.setBold(true);
  f.setUnderline(underlined);
  return f;
}

// Swaps only the letters that differ in the language: K stays K in German and Dutch, and T stays T
// in Dutch.
char localised(char c, int language) {
  switch (language) {
    case 1:
      return c == 'K' ? 'R' : c == 'Q' ? 'D' : c == 'J' ? 'V' : c == 'T' ? 'X' : c;
    case 2:
      return c == 'J' ? 'B' : c == 'Q' ? 'D' : c == 'T' ? 'Z' : c;
    case 3:
      return c == 'J' ? 'W' : c == 'Q' ? 'D' : c;
    default:
      return c;
  }
}
}  // namespace

const sLeadPageDef& SuitLeadsPage() { return kSuitPage; }
const sLeadPageDef& NotrumpLeadsPage() { return kNotrumpPage; }
const sLeadPageDef& NotrumpOtherLeadsPage() { return kNotrumpOtherPage; }

// Pattern character k lands at index 2k of the result, and layout, painting and the mouse test all
// count on that. In French "KT9" becomes "R X 9".
std::string LocalisedPatternText(const std::string& pattern, int language) {
  std::string shown;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (i > 0) shown += ' ';
    shown += localised(pattern[i], language);
  }
  return shown;
}

// The leftmost symbol has the highest bit: 4096 (bit 12) sets flag 0, 1024 (bit 10) sets flag 2
// and 1 sets flag 12.
std::vector<bool> OrdinalBitmapToFlags(int value) {
  std::vector<bool> flags(13);
  for (int k = 0; k < 13; ++k) flags[k] = (value >> (12 - k)) & 1;
  return flags;
}

// Keeps a reference to the profile, which must outlive the page, but its own copy of the
// definition. m_Rows and m_Headings get one entry per block before mRefresh fills them by index.
CLeadsPage::CLeadsPage(sPairProfile& working, bool readOnly, int language, const sLeadPageDef& def, QWidget* parent)
    : QWidget(parent), m_Working(working), m_ReadOnly(readOnly), m_Language(language), m_Def(def), m_Title(def.title) {
  setObjectName(m_Title);
  setAutoFillBackground(true);
  m_RowStep = kFontPixels * 5 / 4;
  m_Rows.resize(m_Def.blocks.size());
  m_Headings.resize(m_Def.blocks.size());

  // The boxes stand in the last column, below the tables that reach into it.
  auto* area = new QWidget(this);
  auto* l = new QVBoxLayout(area);
  l->setContentsMargins(0, 0, 0, 0);
  QGroupBox* style = new QGroupBox(m_Def.styleBox, area);
  auto* sl = new QVBoxLayout(style);
  for (const sLeadBox& b : m_Def.boxes) {
    auto* box = new QCheckBox(b.text, b.leadStyle ? static_cast<QWidget*>(style) : area);
    box->setObjectName(QString::number(b.id));
    (b.leadStyle ? static_cast<QBoxLayout*>(sl) : l)->addWidget(box);
    m_Boxes.push_back(box);
    const size_t i = m_Boxes.size() - 1;
    // Only a tick acts, since the definition holds a setter to turn a convention on and none to
    // turn it off. The index i fits both m_Boxes and m_Def.boxes, which run in step.
    connect(box, &QCheckBox::clicked, this, [this, i](bool checked) {
      if (m_Syncing || m_ReadOnly || !checked) return;
      std::invoke(m_Def.boxes[i].turnOn, m_Working);
      mRefresh();
      update();
    });
  }
  l->addWidget(style);
  l->addStretch();
  const int x = kLeft + kColumnStep * (kColumns - 1);
  const int y = kTop + 13 * m_RowStep;
  area->adjustSize();
  area->setGeometry(x, y, std::max(area->sizeHint().width(), 120), area->sizeHint().height());
  // Leaves room for six columns and rows 0 to 19, or for the boxes where these reach further: at
  // least 760 by 520 pixels.
  setMinimumSize(std::max(x + area->width() + kLeft, kLeft + kColumnStep * kColumns),
                 std::max(kTop + (kRowsPerColumn + 1) * m_RowStep + kTop, y + area->height() + kTop));
  mRefresh();
}

QCheckBox* CLeadsPage::mBox(int id) const {
  for (size_t i = 0; i < m_Def.boxes.size(); ++i)
    if (m_Def.boxes[i].id == id) return m_Boxes[i];
  return nullptr;
}

int CLeadsPage::mPatternCount(int block) const { return ChosenLeadTableSize(m_Def.blocks[block].table); }

// Hands out a reference into the working profile, so the assignment in mClicked changes the card
// at once, even though this method is const.
int& CLeadsPage::mEntry(int block, int pattern) const {
  return ChosenLeadEntry(m_Working, m_Def.blocks[block].table, pattern);
}

// Symbol 2 is cell 4, because a space stands between each two symbols. A negative symbol also ends
// in the empty rectangle, as the cast to size_t makes it huge.
QRect CLeadsPage::mCell(int block, int pattern, int symbol) const {
  if (block < 0 || block >= static_cast<int>(m_Rows.size())) return {};
  const auto& rows = m_Rows[block];
  if (pattern < 0 || pattern >= static_cast<int>(rows.size())) return {};
  const size_t i = static_cast<size_t>(symbol) * 2;
  return i < rows[pattern].cells.size() ? rows[pattern].cells[i] : QRect();
}

QString CLeadsPage::mShownText(int block, int pattern) const { return m_Rows.at(block).at(pattern).text; }
QPoint CLeadsPage::mHeadingAt(int block) const { return m_Headings.at(block); }

// Measures each character with the font it will be painted in. A block with its heading at row 14
// puts its first five patterns on rows 15 to 19 and a sixth on row 1 of the next column.
void CLeadsPage::mLayout() {
  const QFontMetrics normal(gridFont(false));
  const QFontMetrics chosen(gridFont(true));
  for (size_t b = 0; b < m_Def.blocks.size(); ++b) {
    const sLeadBlock& block = m_Def.blocks[b];
    int column = block.column;
    int row = block.headingRow;
    m_Headings[b] = QPoint(kLeft + kColumnStep * column, kTop + row * m_RowStep);
    ++row;
    auto& rows = m_Rows[b];
    rows.assign(mPatternCount(static_cast<int>(b)), sRow{});
    for (int p = 0; p < static_cast<int>(rows.size()); ++p) {
      if (row > kRowsPerColumn) {
        ++column;
        row = 1;
      }
      std::string pattern;
      HoldingPatternText(ChosenLeadKeyPattern(block.table, p), pattern);
      sRow& r = rows[p];
      r.text = QString::fromStdString(LocalisedPatternText(pattern, m_Language));
      r.at = QPoint(kLeft + kColumnStep * column, kTop + row * m_RowStep);
      const std::vector<bool> flags = OrdinalBitmapToFlags(mEntry(static_cast<int>(b), p));
      int x = r.at.x();
      for (int i = 0; i < r.text.size(); ++i) {
        // Even positions are symbols and odd ones spaces; the test against 13 keeps a longer text
        // from reading past the flags.
        const bool underlined = i % 2 == 0 && i / 2 < 13 && flags[i / 2];
        const QFontMetrics& m = underlined ? chosen : normal;
        const int w = m.horizontalAdvance(r.text[i]);
        r.cells.emplace_back(x, r.at.y(), w, m.height());
        x += w;
      }
      ++row;
    }
  }
}

// A box whose test holds is disabled, so it cannot be clicked off; it can be clicked again once
// the test fails, unless the page is read-only.
void CLeadsPage::mSyncBoxes() {
  m_Syncing = true;
  for (size_t i = 0; i < m_Boxes.size(); ++i) {
    const bool on = std::invoke(m_Def.boxes[i].test, m_Working);
    m_Boxes[i]->setChecked(on);
    m_Boxes[i]->setEnabled(!on && !m_ReadOnly);
  }
  m_Syncing = false;
}

void CLeadsPage::mRefresh() {
  mLayout();
  mSyncBoxes();
}

void CLeadsPage::showEvent(QShowEvent* e) {
  // Shown again after another page changed the card.
  mRefresh();
  QWidget::showEvent(e);
}

// Rebuilds the cells before drawing, so that a later click is tested against what is on the
// screen. Syncing the boxes at the end does not set off endless repaints, because setChecked and
// setEnabled do nothing when the state is unchanged.
void CLeadsPage::paintEvent(QPaintEvent*) {
  mLayout();
  QPainter painter(this);
  painter.setPen(Qt::black);
  const QFont normal = gridFont(false);
  const QFont chosen = gridFont(true);
  painter.setFont(normal);
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
  for (size_t b = 0; b < m_Def.blocks.size(); ++b) {
    const QPoint h = m_Headings[b];
    painter.setFont(normal);
    painter.drawText(QRect(h, QSize(width() - h.x(), m_RowStep)), flags, m_Def.blocks[b].heading);
    for (int p = 0; p < static_cast<int>(m_Rows[b].size()); ++p) {
      const sRow& r = m_Rows[b][p];
      const std::vector<bool> chosenCards = OrdinalBitmapToFlags(mEntry(static_cast<int>(b), p));
      for (int i = 0; i < r.text.size(); ++i) {
        const bool underlined = i % 2 == 0 && i / 2 < 13 && chosenCards[i / 2];
        painter.setFont(underlined ? chosen : normal);
        painter.drawText(r.cells[i], flags, QString(r.text[i]));
      }
    }
  }
  mSyncBoxes();
}

void CLeadsPage::mousePressEvent(QMouseEvent* e) {
  if (m_ReadOnly) return;
  if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
    mClicked(e->position().toPoint(), e->button() == Qt::RightButton);
  QWidget::mousePressEvent(e);
}

// A left click replaces the value, a right click flips one bit. From 4096, a right click on the
// third symbol (1024) gives 5120 and a second one gives 4096 again; a right click on the first
// symbol then changes nothing. The cells stay put during the scan, as mRefresh comes after the
// loops.
void CLeadsPage::mClicked(QPoint at, bool right) {
  for (int b : m_Def.scanOrder) {
    for (int p = 0; p < static_cast<int>(m_Rows[b].size()); ++p) {
      const sRow& r = m_Rows[b][p];
      int n = static_cast<int>(r.text.size());
      if (r.text.endsWith('+')) n -= 2;  // the "+" and the space before it are no card
      for (int i = 0; i < n; i += 2) {
        if (!r.cells[i].contains(at)) continue;
        const int bit = 1 << (12 - i / 2);
        int& value = mEntry(b, p);
        if (!right)
          value = bit;
        else if (value != bit)
          value ^= bit;  // the last chosen card cannot be taken away
      }
    }
  }
  mRefresh();
  update();
}
