/*
 * Builds the match windows: the menu, the options, the choice after a complete entry, the choice
 * of a board to review and the score table. Controls are reached by numeric ids; dialogs that
 * collect values fill their controls in mInitDialog and store the answers in members in done, only
 * when it ends with OK. Reviews and scores are drawn from the match list passed in. Two free
 * functions copy the auction or the play out of a deal record for the review windows. Hooks left
 * unset disable or hide their buttons, so they must be set before the dialog is initialized.
 */
#include "frame/dialogs/MatchDialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "document/FrameCommands.h"
#include "document/MatchDealList.h"
#include "frame/dialogs/DealCompleteDlg.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// A button that ends the dialog with its own id.
QPushButton* endingButton(CGameDialog* d, QPushButton* b, int id) {
  // The dialog is the context object of the connection, so the connection ends with it.
  QObject::connect(b, &QPushButton::clicked, d, [d, id] { d->done(id); });
  return b;
}

// A radio group in a box: one button per text, ids from `firstId`.
QGroupBox* radioGroup(CGameDialog* d, QButtonGroup& group, const char* title, std::initializer_list<const char*> texts,
                      int firstId, const std::function<void(int, QWidget*)>& reg) {
  auto* box = new QGroupBox(title, d);
  auto* layout = new QHBoxLayout(box);
  // Two numberings run side by side: the control id is firstId + i, the id in the group is i from
  // 0. With firstId 1362 the third button is control 1364 and group id 2. The registration must
  // come first, because addButton's argument advances i.
  int i = 0;
  for (const char* t : texts) {
    auto* r = new QRadioButton(t, box);
    reg(firstId + i, r);
    group.addButton(r, i++);
    layout->addWidget(r);
  }
  return box;
}

}  // namespace

// The copy has 319 entries whatever the count, with zeros after the last call: for 12 calls,
// entries 0 to 11 are copied. A count below 0 or above 319 is brought into that range before the
// loop reads the record.
sAuctionCopy AuctionOfRecord(const sDealRecord& r) {
  sAuctionCopy a;
  a.m_Count = std::max(0, std::min(r.m_CallCount, 319));
  a.m_Dealer = r.m_Dealer;
  a.m_Calls.assign(319, 0);
  for (int i = 0; i < a.m_Count; ++i) a.m_Calls[static_cast<size_t>(i)] = r.m_Calls[i];
  return a;
}

// Copies the play into fixed tables of 13 tricks by 4 seats. The trick count is held to 0 to 13,
// so the leaders' loop stays within its 14 entries.
sPlayCopy PlayOfRecord(const sDealRecord& r) {
  sPlayCopy p;
  p.m_Tricks = std::max(0, std::min(r.m_TricksPlayed, 13));
  // One leader more than the complete tricks is taken, the one who leads the next trick. After 3
  // tricks, entries 0 to 3 come from the record and 4 to 13 get 4, which lies outside the seats 0
  // to 3.
  for (int i = 0; i < 14; ++i) p.m_Leaders[static_cast<size_t>(i)] = i <= p.m_Tricks ? r.m_TrickLeaders[i] : 4;
  for (int t = 0; t < 13; ++t)
    for (int s = 0; s < 4; ++s) p.m_Plays[static_cast<size_t>(t)][static_cast<size_t>(s)] = r.m_Plays(t, s);
  p.m_CardsInTrick = r.m_CardInTrick;
  p.m_TrickWinner = r.m_TrickWinner;
  p.m_Declarer = r.m_Declarer;
  p.m_SeatOnTurn = r.m_SeatOnTurn;
  return p;
}

// --- Match Menu ---------------------------------------------------------------------------------

CMatchMenuDlg::CMatchMenuDlg(QWidget* parent) : CGameDialog(parent, "Match Menu") {
  auto* layout = new QVBoxLayout(this);
  QPushButton* start = endingButton(this, mAddButton(kNewMatch, "&Start a New Match"), kNewMatch);
  // Enter starts a new match.
  start->setDefault(true);
  layout->addWidget(start);
  layout->addWidget(endingButton(this, mAddButton(kLoadMatch, "&Load a Saved Match"), kLoadMatch));
  layout->addWidget(endingButton(this, mAddButton(2, "&Return to Main Menu"), 2));
}

// --- Match Options ------------------------------------------------------------------------------

namespace {
// The group belongs to the dialog and is deleted with it; the name lets it be found among the
// dialog's children.
QButtonGroup* group(QObject* owner, const char* name) {
  auto* g = new QButtonGroup(owner);
  g->setObjectName(name);
  return g;
}
}  // namespace

// Lays out the controls under consecutive ids within each radio group: 1362 to 1366 for the
// boards, 1368 to 1370 for the scoring, 1373 and 1374 for the seed. mInitDialog and done add an
// index to the first id, so the order of the texts is the meaning of the stored values.
CMatchOptionsDlg::CMatchOptionsDlg(QWidget* parent)
    : CGameDialog(parent, "Match Options"), m_strName(DialogText(2612, "Human Player").toStdString()) {
  auto reg = [this](int id, QWidget* w) { mRegister(id, w); };
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Enter your name:", this), 0, 0);
  auto* name = new QLineEdit(this);
  name->setMaxLength(kNameLength);
  mRegister(1361, name);
  layout->addWidget(name, 0, 1);
  auto* replay = new QGroupBox("&Tavik Replay", this);
  auto* rl = new QHBoxLayout(replay);
  auto* batch = new QCheckBox("Batch Replay", replay);
  mRegister(1625, batch);
  rl->addWidget(batch);
  layout->addWidget(replay, 0, 2);
  layout->addWidget(radioGroup(this, *group(this, "boards"), "&Number of Boards", {"1", "2", "4", "8", "16"}, 1362, reg),
                    1, 0, 1, 2);
  layout->addWidget(radioGroup(this, *group(this, "seed"), "&Match Seed", {"Random", "Selected"}, 1373, reg), 1, 2);
  layout->addWidget(
      radioGroup(this, *group(this, "method"), "&Scoring Method", {"IMPs", "Board-a-Match", "Total Points"}, 1368, reg),
      2, 0, 1, 3);
  auto* buttons = new QHBoxLayout;
  QPushButton* ok = mAddButton(1, "OK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(mAddButton(2, "Cancel"), &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(ok);
  buttons->addWidget(mButton(2));
  layout->addLayout(buttons, 3, 0, 1, 3);
}

// Shows the members in the controls. Indexes are held to their group, so that an id always meets a
// radio button: a boards index of 2 checks 1364, labelled "4", and a 9 would check 1366, labelled
// "16".
void CMatchOptionsDlg::mInitDialog() {
  auto check = [this](int id) { static_cast<QAbstractButton*>(mControl(id))->setChecked(true); };
  check(1362 + std::max(0, std::min(m_nBoardsIndex, 4)));
  check(1368 + std::max(0, std::min(m_nScoringMethod, 2)));
  check(1373 + std::max(0, std::min(m_nSeedKind, 1)));
  static_cast<QAbstractButton*>(mControl(1625))->setChecked(m_bBatchReplay);
  auto* name = static_cast<QLineEdit*>(mControl(1361));
  name->setText(q(m_strName));
  // The name is selected and has the focus, so typing at once replaces it.
  name->selectAll();
  name->setFocus();
}

// Stores the choices on OK only; any other result leaves the members as they were. The controls
// are read before the base class ends the dialog.
void CMatchOptionsDlg::done(int r) {
  if (r == 1) {
    // Returns the offset of the checked button from the first id, or 0 when none is checked. With
    // 1369 checked the method becomes 1, "Board-a-Match", the same order as the names in
    // CMatchCommands::mSetInfoLines.
    auto checked = [this](int first, int count) {
      for (int i = 0; i < count; ++i)
        if (static_cast<QAbstractButton*>(mControl(first + i))->isChecked()) return i;
      return 0;
    };
    m_nBoardsIndex = checked(1362, 5);
    m_nScoringMethod = checked(1368, 3);
    m_nSeedKind = checked(1373, 2);
    m_bBatchReplay = static_cast<QAbstractButton*>(mControl(1625))->isChecked();
    m_strName = mText(1361).toStdString();
  }
  CGameDialog::done(r);
}

// --- Vivaze Match -------------------------------------------------------------------------------

CVivazeMatchDlg::CVivazeMatchDlg(const CMatchDealList& match, QWidget* parent)
    : CGameDialog(parent, "Vivaze Match"), m_Match(match) {
  auto* layout = new QVBoxLayout(this);
  QPushButton* human = endingButton(this, mAddButton(kHumanReplay, "&Human Player Replay"), kHumanReplay);
  human->setDefault(true);
  layout->addWidget(human);
  layout->addWidget(endingButton(this, mAddButton(kTavikReplay, "&Tavik Replay"), kTavikReplay));
  QPushButton* save = mAddButton(kSaveMatch, "&Save Match");
  // Saving ends the dialog with 2, the same answer as the return to the main menu, so
  // CMatchCommands::mBoardEnd then leaves the match.
  connect(save, &QPushButton::clicked, this, [this] {
    if (m_SaveMatch) m_SaveMatch();
    done(2);
  });
  layout->addWidget(save);
  QPushButton* bidding = mAddButton(kReviewBidding, "&Review Match Bidding");
  connect(bidding, &QPushButton::clicked, this, [this] { mReview(false); });
  layout->addWidget(bidding);
  QPushButton* play = mAddButton(kReviewPlay, "Review Match &Play");
  connect(play, &QPushButton::clicked, this, [this] { mReview(true); });
  layout->addWidget(play);
  QPushButton* ns = mAddButton(kNsProfile, "Change &NS Pair Profile");
  // The profile buttons post a command to the frame and do not end this dialog.
  connect(ns, &QPushButton::clicked, this, [this] { mPostToFrame(ID_NS_PAIR_OPTIONS); });
  layout->addWidget(ns);
  QPushButton* ew = mAddButton(kEwProfile, "Change &EW Pair Profile");
  connect(ew, &QPushButton::clicked, this, [this] { mPostToFrame(ID_EW_PAIR_OPTIONS); });
  layout->addWidget(ew);
  layout->addWidget(endingButton(this, mAddButton(2, "Return to &Main Menu"), 2));
}

// The review windows are owned here and can stand open beside the dialog; they are destroyed along
// with it.
CVivazeMatchDlg::~CVivazeMatchDlg() {
  m_ReviewPlay.reset();
  m_ReviewBidding.reset();
}

void CVivazeMatchDlg::mInitDialog() {
  // The computer plays the boards once: its entry has exactly this name.
  for (const auto& e : m_Match.m_Entries)
    if (e.m_Name == "Vivaze Tavik") mEnable(kTavikReplay, false);
  // A review needs two hooks: one to choose the board and entry, one to make the window.
  mEnable(kReviewBidding, static_cast<bool>(m_MakeReviewBidding) && static_cast<bool>(m_ChooseReview));
  mEnable(kReviewPlay, static_cast<bool>(m_MakeReviewPlay) && static_cast<bool>(m_ChooseReview));
}

// Lets the user choose a board and an entry, copies that deal's auction or play, and opens a
// window on the copy. A cancelled choice or an index out of range ends quietly and leaves an open
// review window alone.
void CVivazeMatchDlg::mReview(bool play) {
  int board = 0, entry = 0;
  if (!m_ChooseReview || !m_ChooseReview(board, entry)) return;
  if (entry < 0 || static_cast<size_t>(entry) >= m_Match.m_Entries.size()) return;
  const auto& deals = m_Match.m_Entries[static_cast<size_t>(entry)].m_Deals;
  // An entry may hold fewer deals than the match has boards: with 3 deals stored, board index 5 is
  // turned away here.
  if (board < 0 || static_cast<size_t>(board) >= deals.size()) return;
  const sDealRecord& record = deals[static_cast<size_t>(board)];
  std::unique_ptr<QWidget>& slot = play ? m_ReviewPlay : m_ReviewBidding;
  // The old window of this kind goes before the new one is made. Bidding and play have a slot
  // each, so one of either can be open together.
  slot.reset();
  QWidget* w = play ? (m_MakeReviewPlay ? m_MakeReviewPlay(PlayOfRecord(record)) : nullptr)
                    : (m_MakeReviewBidding ? m_MakeReviewBidding(AuctionOfRecord(record)) : nullptr);
  if (!w) return;
  slot.reset(w);
  const QRect me = frameGeometry();
  w->show();
  // The play goes to the right of the dialog, the bidding to the left: with the dialog's left edge
  // at 500, a bidding window 300 wide lands at 200. The window is shown first because its frame,
  // and so its full width, is known only after that.
  w->move(play ? me.right() + 1 : me.left() - w->frameGeometry().width(), me.top());
  w->raise();
}

// --- Match Review -------------------------------------------------------------------------------

CMatchReviewDlg::CMatchReviewDlg(const CMatchDealList& match, QWidget* parent)
    : CGameDialog(parent, "Match Review"), m_Match(match) {
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Select board to review:", this), 0, 0);
  auto* boards = new QComboBox(this);
  mRegister(1408, boards);
  layout->addWidget(boards, 0, 1);
  layout->addWidget(new QLabel("Select player to review:", this), 1, 0);
  auto* players = new QComboBox(this);
  mRegister(1409, players);
  layout->addWidget(players, 1, 1);
  QPushButton* ok = mAddButton(1, "OK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(mAddButton(2, "Cancel"), &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(ok, 2, 0);
  layout->addWidget(mButton(2), 2, 1);
}

// Fills both lists from the match. Boards are labelled from 1, while their positions count from 0.
void CMatchReviewDlg::mInitDialog() {
  auto* boards = static_cast<QComboBox*>(mControl(1408));
  auto* players = static_cast<QComboBox*>(mControl(1409));
  for (int b = 1; b <= m_Match.m_BoardCount; ++b) boards->addItem(QString::number(b));
  for (const auto& e : m_Match.m_Entries) players->addItem(q(e.m_Name));
  boards->setCurrentIndex(boards->count() > 0 ? 0 : -1);
  players->setCurrentIndex(players->count() > 0 ? 0 : -1);
}

// Keeps the zero-based positions on OK, so the board labelled "3" is stored as 2 and can index an
// entry's deals directly. An empty list reports -1, which is raised to 0; whoever uses the index
// still has to compare it with the size.
void CMatchReviewDlg::done(int r) {
  if (r == 1) {
    m_nBoard = std::max(0, static_cast<QComboBox*>(mControl(1408))->currentIndex());
    m_nPlayer = std::max(0, static_cast<QComboBox*>(mControl(1409))->currentIndex());
  }
  CGameDialog::done(r);
}

// --- Match score table --------------------------------------------------------------------------

CMatchScoreDlg::CMatchScoreDlg(const CMatchDealList& match, int method, QWidget* parent)
    : CGameDialog(parent, "Vivaze Match - Score"), m_View(match, method) {
  auto* layout = new QVBoxLayout(this);
  auto* names = new QHBoxLayout;
  const struct {
    int id;
    const char* text;
    void (CMatchScoreView::*step)();
  } moves[] = {{kPreviousLeft, "&Previous", &CMatchScoreView::mPreviousLeft},
               {kNextLeft, "&Next", &CMatchScoreView::mNextLeft},
               {kPreviousRight, "P&revious", &CMatchScoreView::mPreviousRight},
               {kNextRight, "N&ext", &CMatchScoreView::mNextRight}};
  for (int i = 0; i < 4; ++i) {
    // The order of the moves array fixes the row: Previous, left name, Next, a stretch, then
    // Previous, right name, Next.
    if (i == 1) names->addWidget(mAddLabel(1386));
    if (i == 3) names->addWidget(mAddLabel(1385));
    QPushButton* b = mAddButton(moves[i].id, moves[i].text);
    // The array ends with the constructor, so the member pointer is copied for the lambda. A click
    // moves the view and then fills the whole table again.
    auto step = moves[i].step;
    connect(b, &QPushButton::clicked, this, [this, step] {
      (m_View.*step)();
      mFill();
    });
    names->addWidget(b);
    if (i == 1) names->addStretch();
  }
  layout->addLayout(names);
  m_Table = new QTreeWidget(this);
  m_Table->setRootIsDecorated(false);
  m_Table->setSelectionMode(QAbstractItemView::NoSelection);
  m_Table->setMinimumSize(620, 330);
  layout->addWidget(m_Table);
  layout->addWidget(mAddLabel(1403));
  auto* buttons = new QHBoxLayout;
  QPushButton* ok = mAddButton(1, "&OK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  QPushButton* imps = mAddButton(kImpsTable, "&IMPs Table");
  connect(imps, &QPushButton::clicked, this, [this] {
    // The hook is looked up at the click, not here, since it is assigned after construction.
    if (m_ShowImpsTable) m_ShowImpsTable();
  });
  QPushButton* print = mAddButton(kPrint, "&Print");
  connect(print, &QPushButton::clicked, this, [this] {
    if (m_Print) m_Print(this);
  });
  buttons->addWidget(ok);
  buttons->addWidget(imps);
  buttons->addWidget(print);
  layout->addLayout(buttons);
  resize(640, 440);
}

// Decides which buttons are visible, then fills the table. This waits until now because the hooks
// are not yet set in the constructor.
void CMatchScoreDlg::mInitDialog() {
  // Up to two entries fit side by side in the two halves, so the buttons for stepping through
  // players appear from the third entry on.
  const bool choose = m_View.m_nEntries > 2;
  for (int id : {kPreviousLeft, kNextLeft, kPreviousRight, kNextRight}) mControl(id)->setVisible(choose);
  mControl(kImpsTable)->setVisible(static_cast<bool>(m_ShowImpsTable));
  mControl(kPrint)->setVisible(static_cast<bool>(m_Print));
  mFill();
}

// Takes a fresh table from the view and rebuilds names, headings and rows from it, at the start
// and after each step to another player.
void CMatchScoreDlg::mFill() {
  const sMatchScoreTable t = m_View.mTable();
  mSetText(1386, q(t.m_LeftName));
  mSetText(1385, q(t.m_RightName));
  mSetText(1403, q(t.m_Range));
  const QString result = q(t.m_ResultHeading);
  m_Table->setHeaderLabels({"Board", "Contract", "Tricks", "Score", result, "Contract", "Tricks", "Score", result});
  // Clearing deletes the old items, which the tree widget owns once they are added; without it the
  // rows would pile up at each step.
  m_Table->clear();
  for (size_t r = 0; r < t.m_Rows.size(); ++r) {
    const sMatchScoreRow& row = t.m_Rows[r];
    auto* item = new QTreeWidgetItem({QString::number(r + 1) + ".", q(row.m_Left.m_Contract), q(row.m_Left.m_Tricks),
                                      q(row.m_Left.m_Score), q(row.m_LeftResult), q(row.m_Right.m_Contract),
                                      q(row.m_Right.m_Tricks), q(row.m_Right.m_Score), q(row.m_RightResult)});
    // Tricks, score and result are aligned right in both halves; the board column and the
    // contracts in columns 1 and 5 keep the default.
    for (int c : {2, 3, 4, 6, 7, 8}) item->setTextAlignment(c, Qt::AlignRight);
    m_Table->addTopLevelItem(item);
  }
  // The total row exists only when the view reports a comparison. Its sums stand in columns 4 and
  // 8, under the result headings.
  if (t.m_Compared) {
    auto* total = new QTreeWidgetItem({"Total:", "", "", "", q(t.m_LeftTotal), "", "", "", q(t.m_RightTotal)});
    total->setTextAlignment(4, Qt::AlignRight);
    total->setTextAlignment(8, Qt::AlignRight);
    m_Table->addTopLevelItem(total);
  }
  m_Table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}
