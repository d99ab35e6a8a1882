/*
 * Shows the statistics kept for a seat and runs the dialog in which seats are chosen, switched on
 * and off, or cleared. RunStatisticsCommand alternates between the two windows: a result of 1024
 * to 1027 from the dialog opens a tabbed sheet for that seat, and afterwards the dialog returns.
 * The sheet hands the seat to its pages and activates a page when it is shown or its tab is
 * selected. A score page then copies the block for one range of recent deals and fills its labels,
 * found by control number, from that copy. The seat must therefore be set before a page is
 * activated.
 */
#include "stats/StatisticsSheet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <sstream>

#include "core/StringTable.h"
#include "document/Document.h"
#include "document/FrameCommands.h"
#include "document/GameData.h"
#include "document/UserMessages.h"
#include "frame/MainFrame.h"

namespace {

// Each is the first of four numbers, one per seat, so "Show" for South is 2537 + 2 = 2539. The
// ranges touch and leave no room for more. The score pages use some of the same numbers, but in a
// map of their own.
constexpr int kKeepBase = 2533, kShowBase = 2537, kClearBase = 2541;

// The seat must be 0 to 3, as it indexes the array of fallback names.
QString seatName(int seat) { return DialogText(8037 + seat, (const char*[]){"North", "East", "South", "West"}[seat]); }

QString number(TStatCount v) { return QString::number(v); }

// Half matchpoints as matchpoints: "45" or "45.5".
QString halves(TStatCount v) { return v % 2 == 0 ? number(v / 2) : number(v / 2) + (v < 0 ? "" : ".5"); }

// One line of a page that belongs to its scoring method. Building the page uses the label, number
// and column; filling it uses the number and the function, which draws the text from the block
// given.
struct sOwnValue {
  const char* label;
  int id;
  std::function<QString(const sStatsBlock&)> value;
  int column;  // 0 beside the left block, 1 at the far right
};

// Read twice: mBuild makes a label for each entry and mShowStatistics fills it, so a new figure
// needs adding only here. A number has to be unique within its page but not between pages: 2564 is
// the losses on the IMP pages and the matchpoints won on the matchpoint page.
std::vector<sOwnValue> ownValues(StatsPageKind kind) {
  // Butler and Cross IMP keep the same five figures in different members, so the member is a
  // parameter. The inner functions copy that pointer, because they are called after this one has
  // returned.
  auto imps = [](const sImpStats sStatsBlock::*m) {
    return std::vector<sOwnValue>{
        {"Number of Wins", 2560, [m](const sStatsBlock& b) { return number((b.*m).m_wins); }, 1},
        {"Number of Losses", 2564, [m](const sStatsBlock& b) { return number((b.*m).m_losses); }, 1},
        {"Total IMPs Won", 2568, [m](const sStatsBlock& b) { return number((b.*m).m_impsWon); }, 1},
        {"Total IMPs Lost", 2572, [m](const sStatsBlock& b) { return number((b.*m).m_impsLost); }, 1},
        {"Number of Ties", 2556, [m](const sStatsBlock& b) { return number((b.*m).m_ties); }, 1}};
  };
  switch (kind) {
    case STATS_PAGE_RUBBER:
      return {{"Number of Positive Rubber Scores *", 2560, [](const sStatsBlock& b) { return number(b.m_rubber.m_plusRubberScores); }, 0},
              {"Number of Negative Rubber Scores *", 2564, [](const sStatsBlock& b) { return number(b.m_rubber.m_minusRubberScores); }, 0},
              {"Total Positive Rubber Scores *", 2568, [](const sStatsBlock& b) { return number(b.m_rubber.m_plusRubberTotal); }, 0},
              {"Total Negative Rubber Scores *", 2572, [](const sStatsBlock& b) { return number(b.m_rubber.m_minusRubberTotal); }, 0},
              {"Rubber Games Won", 3277, [](const sStatsBlock& b) { return number(b.m_rubber.m_gamesWon); }, 1},
              {"Rubber Games Lost", 3278, [](const sStatsBlock& b) { return number(b.m_rubber.m_gamesLost); }, 1},
              {"Rubbers Won", 3279, [](const sStatsBlock& b) { return number(b.m_rubber.m_rubbersWon); }, 1},
              {"Rubbers Lost", 3280, [](const sStatsBlock& b) { return number(b.m_rubber.m_rubbersLost); }, 1}};
    case STATS_PAGE_DUPLICATE: {
      // Table 2's figures stand beside the common score rows, which show table 1. Their numbers
      // are 2 above those of table 1: 2559 and 2561 are the positive scores. The comparison of
      // both tables goes to the far right.
      std::vector<sOwnValue> v = {
          {"Table 2 Number of Positive Scores", 2561, [](const sStatsBlock& b) { return number(b.m_duplicate.m_plusScores2); }, 0},
          {"Table 2 Number of Negative Scores", 2565, [](const sStatsBlock& b) { return number(b.m_duplicate.m_minusScores2); }, 0},
          {"Table 2 Total Positive Scores", 2569, [](const sStatsBlock& b) { return number(b.m_duplicate.m_plusTotal2); }, 0},
          {"Table 2 Total Negative Scores", 2573, [](const sStatsBlock& b) { return number(b.m_duplicate.m_minusTotal2); }, 0},
          {"Table 2 Number of Passed Out Deals", 2557, [](const sStatsBlock& b) { return number(b.m_duplicate.m_passedOut2); }, 0}};
      std::vector<sOwnValue> board = {
          {"Number of Wins", 2560, [](const sStatsBlock& b) { return number(b.m_duplicate.m_wins); }, 1},
          {"Number of Losses", 2564, [](const sStatsBlock& b) { return number(b.m_duplicate.m_losses); }, 1},
          {"Total IMPs Won", 2568, [](const sStatsBlock& b) { return number(b.m_duplicate.m_impsWon); }, 1},
          {"Total IMPs Lost", 2572, [](const sStatsBlock& b) { return number(b.m_duplicate.m_impsLost); }, 1},
          {"Number of Ties", 2556, [](const sStatsBlock& b) { return number(b.m_duplicate.m_ties); }, 1}};
      v.insert(v.end(), board.begin(), board.end());
      return v;
    }
    case STATS_PAGE_MATCHPOINT:
      // The store keeps matchpoints in halves; the page shows matchpoints.
      return {{"Total Matchpoints Won", 2564, [](const sStatsBlock& b) { return halves(b.m_matchpoint.m_matchpointsWon); }, 1},
              {"Total Possible MPs", 2568, [](const sStatsBlock& b) { return halves(b.m_matchpoint.m_matchpointsPossible); }, 1},
              {"Number of MP Tops", 2572, [](const sStatsBlock& b) { return number(b.m_matchpoint.m_tops); }, 1},
              {"Number of MP Bottoms", 2556, [](const sStatsBlock& b) { return number(b.m_matchpoint.m_bottoms); }, 1}};
    case STATS_PAGE_BUTLER: return imps(&sStatsBlock::m_butler);
    case STATS_PAGE_CROSS_IMP: return imps(&sStatsBlock::m_crossImp);
    case STATS_PAGE_ALL:
      return {{"Duplicate Scores", 3281, [](const sStatsBlock& b) { return number(b.m_duplicate.m_Deals); }, 1},
              {"Rubber Scores", 3282, [](const sStatsBlock& b) { return number(b.m_rubber.m_Deals); }, 1},
              {"Raw Scores", 3283, [](const sStatsBlock& b) { return number(b.m_raw.m_Deals); }, 1},
              {"Match Point Scores", 3284, [](const sStatsBlock& b) { return number(b.m_matchpoint.m_Deals); }, 1},
              {"Cross Imp Scores", 3285, [](const sStatsBlock& b) { return number(b.m_crossImp.m_Deals); }, 1},
              {"Butler Imp Scores", 3286, [](const sStatsBlock& b) { return number(b.m_butler.m_Deals); }, 1}};
    // Raw scoring comes here: its page has the common rows and nothing more.
    default: return {};
  }
}

// The title is the tab's text. The phrase ends the sentence at the top of a page; the page for all
// scores words that line differently and has none.
struct sPageText {
  const char* title;
  const char* phrase;
};
sPageText pageText(StatsPageKind kind) {
  switch (kind) {
    case STATS_PAGE_ALL: return {"All Scores", ""};
    case STATS_PAGE_RUBBER: return {"Rubber Score", "were scored using rubber scoring"};
    case STATS_PAGE_DUPLICATE: return {"Duplicate Score", "were scored using duplicate scoring"};
    case STATS_PAGE_MATCHPOINT: return {"Matchpoints Score", "were scored using matchpoint scoring"};
    case STATS_PAGE_RAW: return {"Raw Score", "were scored using raw scoring"};
    case STATS_PAGE_BUTLER: return {"Butler IMP Score", "were scored using Butler IMP scoring"};
    case STATS_PAGE_CROSS_IMP: return {"Cross IMP Score", "were scored using Cross IMP scoring"};
  }
  return {"", ""};
}

// The contract grid: rows of tally counters, each with its first control id.
struct sGridRow {
  // The member pointer lets one loop read any row of a tally. A row owns six numbers in a row, one
  // per column: "Slam Score" under "Defended" is 3212 + 3 = 3215.
  const char* label;
  TStatCount sContractTally::*field;
  int firstId;
};
// The order counts: rows 0 to 2, 3 to 5 and 6 to 8 are the groups whose shares make up the
// percentages, and mShowStatistics finds the total at index 9. The total's numbers do not follow
// on from the row above.
const sGridRow kGridRows[] = {{"Part Score", &sContractTally::m_PartScore, 3200},
                              {"Game Score", &sContractTally::m_Game, 3206},
                              {"Slam Score", &sContractTally::m_Slam, 3212},
                              {"In Majors", &sContractTally::m_Major, 3218},
                              {"In Minors", &sContractTally::m_Minor, 3224},
                              {"In Notrump", &sContractTally::m_Notrump, 3230},
                              {"Undoubled", &sContractTally::m_Undoubled, 3236},
                              {"Doubled", &sContractTally::m_Doubled, 3242},
                              {"Redoubled", &sContractTally::m_Redoubled, 3248},
                              {"Total", &sContractTally::m_Total, 3266}};
// Column c is filled from mTally(c), so the headings have to keep the order of the tallies.
const char* const kGridColumns[] = {"Declared", "Declared &&\nMade", "Declared &&\nDown",
                                    "Defended", "Defended &&\nDefeated", "Defended &&\nLet Make"};

// Made without a parent; the layout it is added to gives it one. The width keeps columns of short
// numbers from collapsing.
QLabel* valueLabel() {
  auto* l = new QLabel;
  l->setMinimumWidth(56);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

// A label without a buddy draws each ampersand it is given, so the doubled form used for mnemonic
// texts is cut down to one.
QString withAmpersands(const char* text) { return QString(text).replace("&&", "&"); }

}  // namespace

// Maps the arrows' positions -2 to 4 onto the windows 0 to 6, the middle position 0 being window
// 2. Positions beyond the ends give the nearest end, so 5 gives 6 and -3 gives 0.
int StatsWindowOfSpinPosition(int position) {
  if (position > 4) return 6;
  if (position < -2) return 0;
  return position == 4 ? 6 : position + 2;
}

// Window 6 has no fixed size and must be tested first, as the array ends at window 5. Position 1
// is window 3, "250".
QString StatsWindowText(int position) {
  static const char* const kTexts[] = {"25", "50", "100", "250", "500", "1000"};
  const int w = StatsWindowOfSpinPosition(position);
  return w == 6 ? DialogText(9073, "All Available") : QString(kTexts[w]);
}

// --- Score pages ---

CStatsScorePage::CStatsScorePage(const sGameData& data, StatsPageKind kind, QWidget* parent)
    : QWidget(parent), m_Data(data), m_Kind(kind) {
  // Only the widgets are made here. The figures wait for mOnSetActive, because the seat is set
  // after construction.
  mBuild();
}

QString CStatsScorePage::mTitle() const { return pageText(m_Kind).title; }

// Makes the label and enters it under its number, which is how mSet and mText find it later. Using
// a number twice on a page would replace the entry and leave the first label without updates. The
// caller must put the label in a layout, which gives it its parent.
QLabel* CStatsScorePage::mValue(int id) {
  QLabel* l = valueLabel();
  m_Values[id] = l;
  return l;
}

// One routine lays out every kind of page: the sentence with the deal window, the hands and
// scores, then the contract grid with the display methods. The kind changes the sentence, the
// method's own values, the choice of buttons and the frames. Widgets are made without a parent and
// get the page as theirs through the nested layouts.
void CStatsScorePage::mBuild() {
  auto* outer = new QVBoxLayout(this);

  // Over the last [window] <> deals, n were scored using ...
  auto* top = new QHBoxLayout;
  // The page for all scores reads "[window] n deals"; the others read "Over the last [window]
  // deals, n were scored using ...".
  if (m_Kind != STATS_PAGE_ALL) top->addWidget(new QLabel("Over the last"));
  QLabel* window = new QLabel;
  window->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  window->setAlignment(Qt::AlignCenter);
  window->setMinimumWidth(90);
  // Entered by hand because this label is framed and centred, unlike those of mValue. mCopyWindow
  // writes to it without a check, so it has to exist on every page.
  m_Values[2542] = window;
  top->addWidget(window);
  m_Left = new QToolButton;
  m_Left->setArrowType(Qt::LeftArrow);
  m_Right = new QToolButton;
  m_Right->setArrowType(Qt::RightArrow);
  // Left steps to fewer deals, right to more.
  connect(m_Left, &QToolButton::clicked, this, [this] { mSpin(-1); });
  connect(m_Right, &QToolButton::clicked, this, [this] { mSpin(1); });
  top->addWidget(m_Left);
  top->addWidget(m_Right);
  if (m_Kind == STATS_PAGE_ALL) {
    QLabel* count = mValue(3272);
    count->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Takes back the minimum width from valueLabel, so that the number sits inside the sentence
    // without a gap.
    count->setMinimumWidth(0);
    top->addWidget(count);
    top->addWidget(new QLabel("deals"));
  } else {
    top->addWidget(new QLabel("deals,"));
    QLabel* count = mValue(3272);
    count->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    count->setMinimumWidth(0);
    top->addWidget(count);
    top->addWidget(new QLabel(pageText(m_Kind).phrase));
  }
  top->addStretch();
  outer->addLayout(top);
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  outer->addWidget(line);

  // The hands by relative position, the scores, the method's own values.
  auto* middle = new QHBoxLayout;
  auto* hands = new QGridLayout;
  // The columns are positions relative to the player whose statistics are shown, not compass
  // seats.
  const char* const heads[] = {"Self", "LHO", "Partner", "RHO"};
  for (int c = 0; c < 4; ++c) {
    auto* h = new QLabel(heads[c]);
    h->setAlignment(Qt::AlignRight);
    hands->addWidget(h, 0, c + 1);
  }
  // Each row takes four numbers from the one given, one per position: the voids of LHO are 2543 +
  // 1 = 2544.
  const std::pair<const char*, int> handRows[] = {{"High Card Points Average", 2538},
                                                  {"Number of Voids", 2543},
                                                  {"Number of Singletons", 2547},
                                                  {"7 Card or Longer Suits", 2551}};
  int row = 1;
  for (const auto& [label, first] : handRows) {
    hands->addWidget(new QLabel(label), row, 0);
    for (int c = 0; c < 4; ++c) hands->addWidget(mValue(first + c), row, c + 1);
    ++row;
  }
  const std::pair<const char*, int> scoreRows[] = {{"Number of Positive Scores", 2559},
                                                   {"Number of Negative Scores", 2563},
                                                   {"Total Positive Scores", 2567},
                                                   {"Total Negative Scores", 2571},
                                                   {"Number of Passed Out Deals", 2555}};
  // These counts belong to the deal as a whole, so only the first value column is used.
  for (const auto& [label, id] : scoreRows) {
    hands->addWidget(new QLabel(label), row, 0);
    hands->addWidget(mValue(id), row, 1);
    ++row;
  }
  // The method's values beside the score rows (column 0) and at the right (column 1).
  int besideRow = 0, rightRow = 0;
  auto* beside = new QGridLayout;
  auto* right = new QGridLayout;
  // Two separate row counters, because the two columns of values grow independently.
  for (const sOwnValue& v : ownValues(m_Kind)) {
    if (v.column == 0) {
      beside->addWidget(new QLabel(v.label), besideRow, 0);
      beside->addWidget(mValue(v.id), besideRow, 1);
      ++besideRow;
    } else {
      right->addWidget(new QLabel(v.label), rightRow, 0);
      right->addWidget(mValue(v.id), rightRow, 1);
      ++rightRow;
    }
  }
  if (m_Kind == STATS_PAGE_RUBBER) {
    auto* note = new QLabel("* may differ because of honors bonus");
    beside->addWidget(note, besideRow, 0, 1, 2);
  }
  // The row after the last one, or after the note on the rubber page, takes up spare height so
  // that the rows above stay together.
  beside->setRowStretch(besideRow + 1, 1);
  middle->addLayout(hands);
  middle->addSpacing(24);
  auto* besideColumn = new QVBoxLayout;
  // Pushes the values down, level with the score rows at the foot of the hands grid.
  besideColumn->addStretch();
  besideColumn->addLayout(beside);
  middle->addLayout(besideColumn);
  middle->addSpacing(24);
  middle->addLayout(right);
  middle->addStretch();
  outer->addLayout(middle);
  auto* line2 = new QFrame;
  line2->setFrameShape(QFrame::HLine);
  outer->addWidget(line2);

  // The contract grid and the display methods.
  auto* bottom = new QHBoxLayout;
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Contracts"), 0, 1);
  for (int c = 0; c < 6; ++c) {
    auto* h = new QLabel(withAmpersands(kGridColumns[c]));
    h->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    grid->addWidget(h, 0, c + 2);
  }
  // The grid's first column is kept for the frames, so the captions stand in column 1 and the six
  // values in columns 2 to 7.
  row = 1;
  for (const sGridRow& r : kGridRows) {
    grid->addWidget(new QLabel(r.label), row, 1);
    for (int c = 0; c < 6; ++c) grid->addWidget(mValue(r.firstId + c), row, c + 2);
    ++row;
  }
  if (m_Kind == STATS_PAGE_ALL) {
    // Thin frames beside the three groups of rows that the percentages share.
    const std::pair<int, int> groups[] = {{3327, 1}, {3330, 4}, {3331, 7}};
    // A frame covers three grid rows from the one given: 3330 starts at row 4 and stands beside
    // the majors, minors and notrump rows. They stay hidden until percentages are chosen.
    for (const auto& [id, first] : groups) {
      auto* f = new QFrame;
      f->setFrameShape(QFrame::VLine);
      f->setLineWidth(2);
      f->setStyleSheet("color: black");
      f->hide();
      grid->addWidget(f, first, 0, 3, 1);
      m_FramesById[id] = f;
    }
  }
  bottom->addLayout(grid);
  bottom->addSpacing(24);
  auto* methods = new QVBoxLayout;
  methods->addStretch();
  methods->addWidget(new QLabel("Display method"));
  m_Methods = new QButtonGroup(this);
  std::vector<std::pair<const char*, int>> buttons;
  if (m_Kind == STATS_PAGE_ALL)
    buttons = {{"Average Results", 3273}, {"Number of Contracts", 3274}, {"Percentages", 3275}};
  else
    buttons = {{"Results", 3273}, {"Number of Contracts", 3274}};
  if (m_Kind == STATS_PAGE_DUPLICATE) {
    buttons.push_back({"Table 2 Results", 3275});
    buttons.push_back({"Table 2 Number of Contracts", 3286});
  }
  // The button's place in the list is its id in the group, and that is the value m_DisplayMethod
  // holds. The order therefore carries meaning: 0 is results and 1 counts, while 2 is percentages
  // on the page for all scores and table 2's results on the duplicate page, where 3 is table 2's
  // counts.
  int index = 0;
  for (const auto& [text, id] : buttons) {
    auto* b = new QRadioButton(text);
    // The control number survives only as the object name, by which the button can be looked up.
    b->setObjectName(QString::number(id));
    m_Methods->addButton(b, index++);
    methods->addWidget(b);
  }
  // idClicked follows clicks, not setChecked, so mShowStatistics can mark the current button
  // without being called again.
  connect(m_Methods, &QButtonGroup::idClicked, this, [this](int method) { mSetDisplayMethod(method); });
  methods->addStretch();
  bottom->addLayout(methods);
  bottom->addStretch();
  outer->addLayout(bottom);
  outer->addStretch();
}

// Each activation starts afresh with all available deals and the first display method, whatever
// was chosen on an earlier visit. The copy has to be taken before the labels are filled, since
// they read nothing else.
void CStatsScorePage::mOnSetActive() {
  mCopyWindow(4);
  m_DisplayMethod = 0;
  for (auto& [id, f] : m_FramesById) f->hide();
  mShowStatistics();
}

// The page works on a copy of one block, so its figures stand still until the next step or
// activation. The seat is looked up before anything is changed, so a throw leaves the page as it
// was.
void CStatsScorePage::mCopyWindow(int position) {
  // The seat's access throws on a seat outside 0..3.
  const sPlayerStats& stats = m_Data.m_PlayerStats[m_Seat];
  // Only the stored position needs clamping here; the two functions below limit the raw one
  // themselves. A step past the end therefore stays on the last window.
  m_SpinPosition = std::clamp(position, -2, 4);
  m_WindowCopy = stats.mBlock(StatsWindowOfSpinPosition(position));
  m_Values[2542]->setText(StatsWindowText(position));
}

// Only the sign of delta counts: 5 moves one step up, -3 one step down, and 0 copies the same
// window again.
void CStatsScorePage::mSpin(int delta) {
  const int next = m_SpinPosition + (delta > 0) - (delta < 0);
  mCopyWindow(next);
  mShowStatistics();
}

// Takes no new copy: the same figures are shown in another form. The frames go with percentages
// alone, and the duplicate page's method 2 does not turn them on.
void CStatsScorePage::mSetDisplayMethod(int method) {
  m_DisplayMethod = method;
  const bool percentages = m_Kind == STATS_PAGE_ALL && method == 2;
  for (auto& [id, f] : m_FramesById) f->setVisible(percentages);
  mShowStatistics();
}

// Picks the part of the copied block that the page describes. For all scores the block itself
// serves as the record. The reference points into m_WindowCopy, so the next mCopyWindow changes
// what it shows.
const sScoreStats& CStatsScorePage::mRecord() const {
  switch (m_Kind) {
    case STATS_PAGE_RUBBER: return m_WindowCopy.m_rubber;
    case STATS_PAGE_DUPLICATE: return m_WindowCopy.m_duplicate;
    case STATS_PAGE_MATCHPOINT: return m_WindowCopy.m_matchpoint;
    case STATS_PAGE_RAW: return m_WindowCopy.m_raw;
    case STATS_PAGE_BUTLER: return m_WindowCopy.m_butler;
    case STATS_PAGE_CROSS_IMP: return m_WindowCopy.m_crossImp;
    default: return m_WindowCopy;
  }
}

// The argument matters only on the page for all scores, which needs sums and counts together to
// work out averages. The other pages follow the display method and ignore it.
const sContractOutcomes& CStatsScorePage::mGridOutcomes(bool counts) const {
  const sScoreStats& r = mRecord();
  // Methods 2 and 3 exist here for the second table, which keeps its own sums and counts.
  if (m_Kind == STATS_PAGE_DUPLICATE && m_DisplayMethod >= 2)
    return m_DisplayMethod == 2 ? m_WindowCopy.m_duplicate.m_scores2 : m_WindowCopy.m_duplicate.m_counts2;
  if (m_Kind == STATS_PAGE_ALL) return counts ? r.m_ByCount : r.m_ByScore;
  return m_DisplayMethod == 0 ? r.m_ByScore : r.m_ByCount;
}

// A number that has no label on this page is passed over.
void CStatsScorePage::mSet(int id, const QString& text) {
  auto at = m_Values.find(id);
  if (at != m_Values.end()) at->second->setText(text);
}

// Writes every figure anew from the copied block, so it can be called after any change of window
// or display method.
void CStatsScorePage::mShowStatistics() {
  const sScoreStats& r = mRecord();
  const TStatCount n = r.m_Deals;
  mSet(3272, number(n));
  // With no deals the sum is divided by 1, which avoids a division by zero. The average is a whole
  // number: 1033 points in 100 deals show as 10.
  const TStatCount divisor = n > 0 ? n : 1;
  for (int p = 0; p < 4; ++p) {
    mSet(2538 + p, number(r.m_HcpSum[p] / divisor));
    mSet(2543 + p, number(r.m_Voids[p]));
    mSet(2547 + p, number(r.m_Singletons[p]));
    mSet(2551 + p, number(r.m_LongSuits[p]));
  }
  mSet(2555, number(r.m_ZeroDeals));
  mSet(2559, number(r.m_PlusDeals));
  mSet(2563, number(r.m_MinusDeals));
  mSet(2567, number(r.m_TotalPlus));
  mSet(2571, number(r.m_TotalMinus));
  for (const sOwnValue& v : ownValues(m_Kind)) mSet(v.id, v.value(m_WindowCopy));

  // This page derives its grid from two tallies, the points scored and the number of contracts;
  // the other pages print one tally as it is.
  if (m_Kind == STATS_PAGE_ALL) {
    const sContractOutcomes& counts = mGridOutcomes(true);
    const sContractOutcomes& sums = mGridOutcomes(false);
    for (int c = 0; c < 6; ++c) {
      const sContractTally& count = counts.mTally(c);
      const sContractTally& sum = sums.mTally(c);
      for (int g = 0; g < 3; ++g) {
        TStatCount groupSum = 0;
        // A percentage is the share within the group of three rows, not of all contracts. That is
        // why the sum must be complete before the first row is written.
        for (int k = 0; k < 3; ++k) groupSum += count.*kGridRows[3 * g + k].field;
        for (int k = 0; k < 3; ++k) {
          const sGridRow& row = kGridRows[3 * g + k];
          const TStatCount cnt = count.*row.field;
          QString text;
          // Average, count or percentage, with divisions cut to whole numbers. Three contracts
          // worth 500 together average 166. Counts of 12, 6 and 2 give 60%, 30% and 10%, while 1,
          // 1 and 1 give 33% each, so a group need not add up to 100. An empty row or group shows
          // 0 instead of dividing by it.
          if (m_DisplayMethod == 0)
            text = cnt > 0 ? number((sum.*row.field) / cnt) : "0";
          else if (m_DisplayMethod == 1)
            text = number(cnt);
          else
            text = groupSum > 0 ? number(cnt * 100 / groupSum) + "%" : "0%";
          mSet(row.firstId + c, text);
        }
      }
      // The total belongs to none of the three groups, so it is blank when percentages are shown.
      const sGridRow& total = kGridRows[9];
      const TStatCount cnt = count.*total.field;
      if (m_DisplayMethod == 0)
        mSet(total.firstId + c, cnt > 0 ? number((sum.*total.field) / cnt) : "0");
      else if (m_DisplayMethod == 1)
        mSet(total.firstId + c, number(cnt));
      else
        mSet(total.firstId + c, "");
    }
  } else {
    // The display method has already chosen between points and counts, and on the duplicate page
    // between the tables.
    const sContractOutcomes& shown = mGridOutcomes(false);
    for (int c = 0; c < 6; ++c)
      for (const sGridRow& row : kGridRows) mSet(row.firstId + c, number(shown.mTally(c).*row.field));
  }
  // Brings the buttons into line after mOnSetActive has reset the method. The group returns null
  // for an id it does not have.
  if (QAbstractButton* b = m_Methods->button(m_DisplayMethod)) b->setChecked(true);
  // At either end the arrow that would lead further is switched off.
  m_Left->setEnabled(m_SpinPosition > -2);
  m_Right->setEnabled(m_SpinPosition < 4);
}

// A number that is not on this page gives a null string, not an error.
QString CStatsScorePage::mText(int id) const {
  auto at = m_Values.find(id);
  return at == m_Values.end() ? QString() : at->second->text();
}

// isHidden tells whether the frame itself was hidden, so the answer holds even while the page is
// on a tab that is not in front. isVisible would be false there.
bool CStatsScorePage::mFrameVisible(int id) const {
  auto at = m_FramesById.find(id);
  return at != m_FramesById.end() && !at->second->isHidden();
}

// --- Full Text page ---

CStats1Text::CStats1Text(const sGameData& data, QWidget* parent) : QWidget(parent), m_Data(data) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Complete Statistics:"));
  m_Edit = new QPlainTextEdit;
  // No wrapping and a font of fixed width keep the columns of the report in line.
  m_Edit->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_Edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(m_Edit);
}

// The report is written afresh at each activation, through the stream operator of the player's
// statistics. The wait message brackets the work and is left out when there is no message object.
void CStats1Text::mOnSetActive() {
  CUserMessages* messages = m_Data.m_Context.m_Messages;
  const std::string seat = seatName(m_Seat).toStdString();
  // Fetched before mShowWait, so that a throw here leaves no wait message on the screen.
  const sPlayerStats& stats = m_Data.m_PlayerStats[m_Seat];  // throws outside 0..3
  if (messages) messages->mShowWait(FormatText(LoadResourceString(9070), seat));
  std::ostringstream out;
  out << stats;
  m_Edit->setPlainText(QString::fromStdString(out.str()));
  // Puts the reader at the top of the report.
  QTextCursor cursor = m_Edit->textCursor();
  cursor.movePosition(QTextCursor::Start);
  m_Edit->setTextCursor(cursor);
  m_Edit->ensureCursorVisible();
  if (messages) messages->mEndWait();
}

QString CStats1Text::mText() const { return m_Edit->toPlainText(); }

// --- The sheet ---

CStats0Sheet::CStats0Sheet(const sGameData& data, const QString& caption, QWidget* parent, int firstPage)
    : QDialog(parent), m_FirstPage(firstPage) {
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  m_Tabs = new QTabWidget;
  // The order here is the order of the tabs, and so the meaning of the indexes that mSelect and
  // the first page use: 0 is all scores, 1 duplicate, 2 rubber. The tab widget takes over the
  // pages.
  for (StatsPageKind kind : {STATS_PAGE_ALL, STATS_PAGE_DUPLICATE, STATS_PAGE_RUBBER, STATS_PAGE_RAW,
                             STATS_PAGE_MATCHPOINT, STATS_PAGE_CROSS_IMP, STATS_PAGE_BUTLER}) {
    auto* page = new CStatsScorePage(data, kind);
    m_ScorePages.push_back(page);
    m_Tabs->addTab(page, page->mTitle());
  }
  // The report is written with English card letters only.
  if (data.m_Language == 0) {
    // In other languages this tab is missing, so the code below checks m_TextPage before using it.
    m_TextPage = new CStats1Text(data);
    m_Tabs->addTab(m_TextPage, "Full Text");
  }
  layout->addWidget(m_Tabs);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Connected only after the tabs are in place. Adding the first tab already changes the current
  // index, and a page would otherwise be activated before its seat is known.
  connect(m_Tabs, &QTabWidget::currentChanged, this, [this](int index) { mActivate(index); });
}

// Only hands the seat on; a page already filled keeps its old figures until it is activated again.
void CStats0Sheet::mSetSeat(int seat) {
  m_Seat = seat;
  for (CStatsScorePage* p : m_ScorePages) p->m_Seat = seat;
  if (m_TextPage) m_TextPage->m_Seat = seat;
}

// The seat is passed to the pages again because m_Seat can also be set directly. One activation
// follows: changing the tab triggers it through the signal, and when the index stays the same it
// has to be called here. A first page beyond the last tab is ignored.
void CStats0Sheet::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  mSetSeat(m_Seat);
  if (m_Tabs->currentIndex() != m_FirstPage && m_FirstPage < m_Tabs->count())
    m_Tabs->setCurrentIndex(m_FirstPage);
  else
    mActivate(m_Tabs->currentIndex());
}

// The casts and comparisons sort out the kind of page. An index without a page gives null, and
// nothing happens.
void CStats0Sheet::mActivate(int index) {
  QWidget* page = m_Tabs->widget(index);
  if (auto* score = qobject_cast<CStatsScorePage*>(page)) score->mOnSetActive();
  if (page && page == m_TextPage) m_TextPage->mOnSetActive();
}

int CStats0Sheet::mPageCount() const { return m_Tabs->count(); }
QWidget* CStats0Sheet::mPage(int index) const { return m_Tabs->widget(index); }
QString CStats0Sheet::mTabText(int index) const { return m_Tabs->tabText(index); }
// Choosing another tab also activates its page through the signal; choosing the current one does
// nothing.
void CStats0Sheet::mSelect(int index) { m_Tabs->setCurrentIndex(index); }

// --- The Statistics dialog ---

CStatisticsDlg::CStatisticsDlg(sGameData& data, QWidget* parent)
    : CGameDialog(parent, "Statistics"), m_Data(data) {
  auto* layout = new QHBoxLayout(this);
  // Builds one box with a control per seat and registers them from the base number upwards. Check
  // boxes are for keeping; for the push buttons the base decides between showing and clearing.
  auto group = [&](const char* title, int base, bool check) {
    auto* box = new QGroupBox(title);
    auto* v = new QVBoxLayout(box);
    for (int seat = 0; seat < 4; ++seat) {
      QWidget* w = nullptr;
      if (check) {
        auto* c = new QCheckBox(seatName(seat));
        // clicked, not toggled: mInitDialog sets the boxes by program, and that must not load or
        // save statistics.
        connect(c, &QCheckBox::clicked, this, [this, seat] { mKeepClicked(seat); });
        w = c;
      } else {
        auto* b = new QPushButton(seatName(seat));
        // Show ends the dialog and carries the seat in the result, 1026 for South. Clear works in
        // place and leaves the dialog open.
        if (base == kShowBase)
          connect(b, &QPushButton::clicked, this, [this, seat] { done(1024 + seat); });
        else
          connect(b, &QPushButton::clicked, this, [this, seat] { mClearClicked(seat); });
        w = b;
      }
      mRegister(base + seat, w);
      v->addWidget(w);
    }
    layout->addWidget(box);
  };
  group("Keep Statistics For:", kKeepBase, true);
  group("Show Statistics For:", kShowBase, false);
  group("Clear Statistics For:", kClearBase, false);
  auto* done = new QPushButton("Done");
  done->setDefault(true);
  mRegister(2, done);
  // Nothing is left to accept or undo, since each click has already acted on the game data.
  connect(done, &QPushButton::clicked, this, [this] { reject(); });
  auto* right = new QVBoxLayout;
  right->addStretch();
  right->addWidget(done);
  layout->addLayout(right);
}

void CStatisticsDlg::mInitDialog() {
  for (int seat = 0; seat < 4; ++seat) {
    // The cast is sound because the constructor registered check boxes under these four numbers.
    // Show and Clear follow the same flag.
    static_cast<QCheckBox*>(mControl(kKeepBase + seat))->setChecked(m_Data.m_bPlayerStats[seat] != 0);
    mEnableSeat(seat, m_Data.m_bPlayerStats[seat] != 0);
  }
}

// A seat whose statistics are not kept can be neither shown nor cleared.
void CStatisticsDlg::mEnableSeat(int seat, bool on) {
  mEnable(kShowBase + seat, on);
  mEnable(kClearBase + seat, on);
}

// Acts at once: switching on loads the seat's statistics and switching off saves them. The two
// buttons follow last, so Show is not offered until the load has been made.
void CStatisticsDlg::mKeepClicked(int seat) {
  const bool on = static_cast<QCheckBox*>(mControl(kKeepBase + seat))->isChecked();
  m_Data.m_bPlayerStats[seat] = on ? 1 : 0;
  if (on)
    m_Data.mLoadPlayerStats(seat);
  else
    m_Data.mSavePlayerStats(seat);
  mEnableSeat(seat, on);
}

void CStatisticsDlg::mClearClicked(int seat) {
  const QString question = QString::fromStdString(
      FormatText(LoadResourceString(9078), seatName(seat).toStdString()));
  // The hook, when set, answers in place of the message box. In the box "No" is the default, so a
  // hasty Enter clears nothing.
  const bool yes = m_Confirm ? m_Confirm(question)
                             : QMessageBox::warning(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                                    QMessageBox::No) == QMessageBox::Yes;
  if (yes) m_Data.mResetPlayerStats(seat);
}

// --- The command ---

void RunStatisticsCommand(sGameData& data, QWidget* parent, const sStatisticsWindows& windows) {
  CStatisticsDlg dialog(data, parent);
  auto runDialog = [&] { return windows.m_RunDialog ? windows.m_RunDialog(dialog) : dialog.exec(); };
  // The same dialog object is run again after each sheet, so the user comes back to it until he
  // leaves it with a result outside the four seats.
  for (int result = runDialog(); result >= 1024 && result <= 1027; result = runDialog()) {
    const int seat = result - 1024;
    const QString caption =
        QString::fromStdString(FormatText(DialogText(9072, "Statistics for %s").toStdString(), seatName(seat).toStdString()));
    // A new sheet for each round, so it starts on the first page with nothing left over from
    // another seat.
    CStats0Sheet sheet(data, caption, nullptr, 0);
    sheet.m_Seat = seat;
    // Needed before the sheet is run: showing it activates a page, and that page reads its seat.
    sheet.mSetSeat(seat);
    // The hook stands in for the modal run, as m_RunDialog does for the dialog.
    if (windows.m_RunSheet)
      windows.m_RunSheet(sheet);
    else
      sheet.exec();
  }
}

void InstallStatisticsCommand(CTavik15Doc& doc, CMainFrame& frame) {
  // The handler keeps references, so the document and the frame must outlive it. The game data is
  // looked up at each command, not when the handler is installed.
  frame.mSetHandler(ID_PLAYER_STATISTICS, [&doc, &frame] { RunStatisticsCommand(*doc.m_pGameData, &frame); });
}
