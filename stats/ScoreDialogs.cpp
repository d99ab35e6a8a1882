/*
 * Builds the rubber and duplicate score windows, fills them from a score record and carries out
 * what their buttons ask. A fill takes a record from the document's table supervisor or, when the
 * dialog was made with an online link, from the link's state. The ScoreSheets functions turn that
 * record into texts keyed by control number, and these are set on the controls that the
 * constructors registered under the same numbers, so a number has to match in both places. The
 * base class holds what both dialogs share (headings, clearing, saving), while the derived ones
 * supply mFill and their own OK handling.
 */
#include "stats/ScoreDialogs.h"

#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/Document.h"
#include "frame/GameFlow.h"
#include "frame/dialogs/DealWindows.h"
#include "document/UserMessages.h"
#include "document/Utilities.h"

namespace {

// Separator for the layouts below. The parent owns it, so callers never delete it.
QFrame* line(QWidget* parent, bool vertical = false) {
  auto* f = new QFrame(parent);
  f->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
  f->setFrameShadow(QFrame::Sunken);
  return f;
}

// The two dialogs share these numbers. 1059 is left out on purpose: it is the save button of the
// rubber dialog but the totals caption of the duplicate one, where 1078 does the saving.
const int kClear = 1057, kPrint = 1058;

}  // namespace

// Whether there is a link is fixed here and decides the branch taken by the fill, OK and button
// code. The link is not owned and is used as late as accept(), so it must outlive the dialog. An
// online window is made modeless so that the table can go on behind it.
CScoreDlg::CScoreDlg(CTavik15Doc& doc, QWidget* parent, const QString& title, COnlineScoreLink* online)
    : CGameDialog(parent, title), m_Doc(doc), m_pOnline(online) {
  if (online) setModal(false);
}

// Runs mFill alone, without mInitDialog. That is why the online branches of mFill set the headings
// and the button states themselves at every fill.
void CScoreDlg::mRefill() { mFill(); }

void CScoreDlg::reject() {
  // The online window stays while its table does: Cancel and Escape do nothing there.
  if (m_pOnline) return;
  CGameDialog::reject();
}

// 1076 heads the North-South column and 1077 the East-West one. Seats count 0 North, 1 East, 2
// South, 3 West, so seat 3 puts "Opponent's Score" on 1076 and "Your Score" on 1077. A value other
// than 1 or 3, the default 4 included, is treated as North-South.
void CScoreDlg::mSetOnlineHeadings(const sOnlineScoreState& state) {
  const QString yours = DialogText(9914, "Your Score"), theirs = DialogText(9913, "Opponent's Score");
  const bool eastWest = state.m_UserSeat == 1 || state.m_UserSeat == 3;
  mSetText(1076, eastWest ? theirs : yours);
  mSetText(1077, eastWest ? yours : theirs);
}

namespace {
// One source for the whole program, held in a function-local static so that it exists by the first
// use whatever the order of static initialisation. The reference returned lets the setter below
// replace it.
std::function<int(const CTavik15Doc&)>& PeerSessionSeat() {
  static std::function<int(const CTavik15Doc&)> source;
  return source;
}
}  // namespace

// Replaces the source set before. An empty function switches the feature off, since the headings
// code tests for it.
void SetPeerSessionSeatSource(std::function<int(const CTavik15Doc&)> source) { PeerSessionSeat() = std::move(source); }

// The source is tested before it is called because calling an empty std::function throws. Only the
// seat of the temporary state is filled in, as mSetOnlineHeadings reads nothing else of it.
void CScoreDlg::mSetPeerSessionHeadings() {
  if (m_pOnline || !m_Doc.m_pOnlineSession || !PeerSessionSeat()) return;
  const int seat = PeerSessionSeat()(m_Doc);
  if (seat < 0 || seat > 3) return;
  sOnlineScoreState state;
  state.m_UserSeat = seat;
  mSetOnlineHeadings(state);
}

// The dialog has no score of its own to zero: the command goes into the document's request and
// mStep carries it out. The refill has to come afterwards, since it copies the record anew.
void CScoreDlg::mClear() {
  m_Doc.m_Request.m_Command = CV_ZERO_SCORE;
  m_Doc.mStep(false);
  mFill();
}

// An empty result stands for a cancelled choice, from the hook and from the file dialog alike, and
// mSave then stops without a message.
std::string CScoreDlg::mAskSaveFile() {
  if (m_ChooseSaveFile) return m_ChooseSaveFile();
  const QString folder = QString::fromStdString(FileDialogFolder(m_Doc.m_pGameData->m_UserFolder, 4));
  QFileDialog dialog(this, "Save Score", folder, "Saved Score (*.kvs);;All Files (*.*)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Added to a name typed without a suffix: "club" becomes "club.kvs".
  dialog.setDefaultSuffix("kvs");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::string();
  return dialog.selectedFiles().front().toStdString();
}

// The type of the record picks the SaveScoreFile overload and with it the scoring method that the
// game must have. An empty message means success, so the user hears only of failures. The
// definition can stay in this source file because both instantiations are made here.
template <class Record>
void CScoreDlg::mSave(const Record& record) {
  const std::string path = mAskSaveFile();
  if (path.empty()) return;
  const std::string message = SaveScoreMessage(SaveScoreFile(path, m_Doc.m_pGameData->m_ScoringMethod, record));
  if (!message.empty() && m_Doc.mMessages()) m_Doc.mMessages()->mShow(message, MESSAGE_PLAIN);
}

// --- Rubber -------------------------------------------------------------------------------------

CRubberScoreDlg::CRubberScoreDlg(CTavik15Doc& doc, QWidget* parent, COnlineScoreLink* online)
    : CScoreDlg(doc, parent, QString("Rubber Score"), online) {
  // Three grid columns: North-South, the vertical rule, East-West. Rows 0 to 3 hold the headings,
  // a line, the bonus lists and the double line. The three games with their two separators take
  // rows 4 to 20, so the vertical rule spans 21 rows from row 0 and ends just above the line at
  // row 21. Adding a row means changing that span too.
  auto* layout = new QGridLayout(this);
  layout->setHorizontalSpacing(6);
  layout->setVerticalSpacing(1);
  QLabel* ns = mAddLabel(1076, "North/South");
  ns->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QLabel* ew = mAddLabel(1077, "East/West");
  layout->addWidget(ns, 0, 0);
  layout->addWidget(line(this, true), 0, 1, 21, 1);
  layout->addWidget(ew, 0, 2);
  layout->addWidget(line(this), 1, 0, 1, 3);
  // The lists are for reading only, hence no selection and no focus. They are about four text
  // lines high and longer lists scroll. The scroll bar is always shown so that the text area keeps
  // its width whether a list overflows or not.
  auto makeList = [this](int id) {
    auto* l = new QListWidget(this);
    l->setSelectionMode(QAbstractItemView::NoSelection);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->setFocusPolicy(Qt::NoFocus);
    l->setFixedHeight(l->fontMetrics().height() * 4 + 8);
    mRegister(id, l);
    return l;
  };
  m_ListNS = makeList(2308);
  m_ListEW = makeList(2310);
  layout->addWidget(m_ListNS, 2, 0);
  layout->addWidget(m_ListEW, 2, 2);
  // The double line between bonuses and trick points.
  auto* twin = new QVBoxLayout;
  twin->setSpacing(2);
  twin->addWidget(line(this));
  twin->addWidget(line(this));
  layout->addLayout(twin, 3, 0, 1, 3);
  int row = 4;
  for (int g = 0; g < 3; ++g) {
    if (g > 0) layout->addWidget(line(this), row++, 0, 1, 3);
    for (int r = 0; r < 5; ++r, ++row) {
      // The numbers must be the keys that RubberScoreSheet writes: game 2, row 1 gives 1242 + 10 +
      // 1 = 1253 on the left and 1293 on the right. The labels stay empty until the first fill, so
      // a minimum width holds the columns open.
      QLabel* left = mAddLabel(kRubberRowsNS + 5 * g + r);
      left->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      left->setMinimumWidth(170);
      QLabel* right = mAddLabel(kRubberRowsEW + 5 * g + r);
      right->setMinimumWidth(170);
      layout->addWidget(left, row, 0);
      layout->addWidget(right, row, 2);
    }
  }
  layout->addWidget(line(this), row++, 0, 1, 3);
  // Puts the caption and the North-South value in one cell and the East-West value in the other.
  // It captures row by reference and advances it, so the order of the calls is the order on the
  // sheet.
  auto totalRow = [&](QLabel* label, int nsId, int ewId) {
    auto* box = new QHBoxLayout;
    box->addWidget(label);
    box->addStretch(1);
    QLabel* v = mAddLabel(nsId);
    box->addWidget(v);
    layout->addLayout(box, row, 0);
    layout->addWidget(mAddLabel(ewId), row, 2);
    ++row;
  };
  totalRow(new QLabel("Rubber Score", this), 1297, 1298);
  // This caption is a registered label because its text changes with the number of rubbers, while
  // the one above is fixed.
  totalRow(mAddLabel(1301), 1299, 1300);
  auto* buttons = new QHBoxLayout;
  QPushButton* ok = mAddButton(1, "&OK");
  ok->setDefault(true);
  buttons->addWidget(ok);
  buttons->addWidget(mAddButton(kClear, "&Clear"));
  buttons->addWidget(mAddButton(kPrint, "&Print"));
  buttons->addWidget(mAddButton(1059, "&Save Score"));
  layout->addLayout(buttons, row + 1, 0, 1, 3);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(mButton(kClear), &QAbstractButton::clicked, this, [this] { mClear(); });
  // The record is fetched at the click, not when the dialog is built. Without a table supervisor a
  // default record is saved.
  connect(mButton(1059), &QAbstractButton::clicked, this,
          [this] { mSave(m_Doc.m_pTS ? m_Doc.m_pTS->mGetRubberScore() : sRubberScore()); });
}

void CRubberScoreDlg::mInitDialog() {
  mPlaceOverTable(*m_Doc.m_pGuiData);
  // While a Chicago board is set the score cannot be zeroed from here.
  if (m_Doc.m_pGuiData->m_ChicagoBoard != 0) {
    mEnable(kClear, false);
    if (m_Doc.m_pGameData->m_Language == 0) mEnable(1059, false);
    setWindowTitle(DialogText(8141, "Chicago Rubber"));
  }
  mFill();
  // Returns at once for an online window, whose headings mFill has already set.
  mSetPeerSessionHeadings();
}

// Only the program that hosts the table reports. The bonus side comes from the last fill: side 1
// sends the data 1, 0, 1, while -1, no rubber bonus on the sheet, sends 1, 0, 0. The notice goes
// out before the data.
void CRubberScoreDlg::accept() {
  if (m_pOnline) {
    const sOnlineScoreState state = m_pOnline->mState();
    if (state.m_TableFlag) {
      m_Doc.m_pOnlineDeal.reset();
      m_pOnline->mPostScoreNotice(0);
      m_pOnline->mPostScoreData(1, m_RubberBonusSide == 0 ? 1 : 0, m_RubberBonusSide == 1 ? 1 : 0);
    }
  }
  CScoreDlg::accept();
}

// Online, the buttons and headings are set before the test for a record, so they are right even
// when there is nothing to show yet. Offline, the supervisor's record is used, or a default one if
// there is no supervisor.
void CRubberScoreDlg::mFill() {
  if (m_pOnline) {
    const sOnlineScoreState state = m_pOnline->mState();
    mControl(1059)->setVisible(false);
    mEnable(kClear, false);
    mSetOnlineHeadings(state);
    // No record yet: the sheet stays as it is.
    if (!state.m_Rubber) return;
    m_Sheet = RubberScoreSheet(*state.m_Rubber);
  } else {
    m_Sheet = RubberScoreSheet(m_Doc.m_pTS ? m_Doc.m_pTS->mGetRubberScore() : sRubberScore());
  }
  // Kept for accept(), which may run long after this fill. Until a record has been shown it stays
  // -1.
  m_RubberBonusSide = m_Sheet.m_RubberBonusSide;
  for (int side = 0; side < 2; ++side) {
    QListWidget* list = mList(side);
    // The dialog can be filled many times, so the old lines go first. An item made with the list
    // as its parent is appended to it and owned by it.
    list->clear();
    for (const std::string& l : m_Sheet.m_Lines[side]) {
      auto* item = new QListWidgetItem(QString::fromStdString(l), list);
      if (side == 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
  }
  // The sheet has an entry for every score row, empty ones included, so no text of an earlier fill
  // is left standing.
  for (const auto& [id, text] : m_Sheet.m_Texts) mSetText(id, QString::fromStdString(text));
}

// --- Duplicate ----------------------------------------------------------------------------------

CDuplicateScoreDlg::CDuplicateScoreDlg(CTavik15Doc& doc, QWidget* parent, COnlineScoreLink* online)
    : CScoreDlg(doc, parent, QString("Duplicate Score"), online) {
  auto* layout = new QGridLayout(this);
  layout->setVerticalSpacing(2);
  const char* rows[4] = {"Contract:", "Trick Score:", "Under/Over Score:", "Bonus:"};
  for (int table = 0; table < 2; ++table) {
    // Table 1 uses columns 0 and 1, table 2 columns 3 and 4, with column 2 as the gap. The value
    // labels run 1068 to 1071 and 1072 to 1075 in the order of the row captions.
    const int col = table * 3;
    QLabel* head = new QLabel(table == 0 ? "Table 1 Result" : "Table 2 Result", this);
    head->setAlignment(Qt::AlignCenter);
    layout->addWidget(head, 0, col, 1, 2);
    layout->addWidget(line(this), 1, col, 1, 2);
    for (int r = 0; r < 4; ++r) {
      QLabel* label = new QLabel(rows[r], this);
      label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      layout->addWidget(label, 2 + r, col);
      QLabel* value = mAddLabel((table == 0 ? 1068 : 1072) + r);
      value->setMinimumWidth(110);
      layout->addWidget(value, 2 + r, col + 1);
    }
  }
  layout->setColumnMinimumWidth(2, 16);
  layout->setRowMinimumHeight(6, 12);
  // The score block: two columns of values under their headings, a grid between them.
  auto* block = new QGridLayout;
  block->setHorizontalSpacing(10);
  QLabel* left = mAddLabel(1076, "Your Score");
  left->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  block->addWidget(left, 0, 1);
  // Nine rows: the headings, three pairs of line and values in rows 1 to 6, the line at row 7 and
  // the totals at row 8.
  block->addWidget(line(this, true), 0, 2, 9, 1);
  block->addWidget(mAddLabel(1077, "Tavik Score"), 0, 3);
  // Each number is the left column's. The right column is 4 higher, so the difference is 1061 for
  // table 1 and 1065 for table 2. The first row has no caption of its own.
  const std::pair<const char*, int> values[] = {{"", 1060}, {"Difference", 1061}, {"IMPs", 1062}};
  int row = 1;
  for (const auto& [label, id] : values) {
    block->addWidget(line(this), row++, 0, 1, 4);
    if (*label) block->addWidget(new QLabel(label, this), row, 0);
    for (int c = 0; c < 2; ++c) {
      QLabel* v = mAddLabel(id + 4 * c);
      v->setAlignment(Qt::AlignCenter);
      v->setMinimumWidth(90);
      block->addWidget(v, row, c == 0 ? 1 : 3);
    }
    ++row;
  }
  block->addWidget(line(this), row++, 0, 1, 4);
  block->addWidget(mAddLabel(1059), row, 0);
  for (int c = 0; c < 2; ++c) {
    QLabel* v = mAddLabel(c == 0 ? 1063 : 1067);
    v->setAlignment(Qt::AlignCenter);
    block->addWidget(v, row, c == 0 ? 1 : 3);
  }
  layout->addLayout(block, 7, 0, 1, 4);
  QPushButton* par = mAddButton(1079, "Analy&ze Par\n  Contract");
  par->setMinimumHeight(par->fontMetrics().height() * 2 + 12);
  // Hidden here and shown only by mInitDialog once the first table has been saved.
  par->setVisible(false);
  layout->addWidget(par, 7, 4, Qt::AlignBottom);
  auto* buttons = new QHBoxLayout;
  QPushButton* ok = mAddButton(1, "OK");
  ok->setDefault(true);
  buttons->addWidget(ok);
  buttons->addWidget(mAddButton(1078, "Skip Replay"));
  buttons->addWidget(mAddButton(kClear, "Clear"));
  buttons->addWidget(mAddButton(kPrint, "Print"));
  layout->addLayout(buttons, 8, 0, 1, 5);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(mButton(kClear), &QAbstractButton::clicked, this, [this] { mClear(); });
  connect(mButton(1078), &QAbstractButton::clicked, this, [this] { mOnReplayOrSave(); });
  connect(par, &QPushButton::clicked, this, [this] { mOnAnalyzePar(); });
}

// Decides both the caption of button 1078 and what it does, so the two agree. A missing supervisor
// counts as a first table not yet saved.
bool CDuplicateScoreDlg::mFirstTableJustEnded() const {
  return !(m_Doc.m_pTS && m_Doc.m_pTS->m_FirstTableSaved) && m_Doc.mGetTableState() == END_OF_DEAL;
}

void CDuplicateScoreDlg::mInitDialog() {
  mPlaceOverTable(*m_Doc.m_pGuiData);
  // mFill sets the online buttons through mSetUpOnline, so none of the rules below apply to that
  // window.
  if (m_pOnline) {
    mFill();
    adjustSize();
    return;
  }
  const bool replay = m_Doc.m_pTS && m_Doc.m_pTS->m_FirstTableSaved;
  // After the first table the button keeps its "Skip Replay" caption; in other cases it becomes
  // the save button.
  if (!mFirstTableJustEnded()) mSetText(1078, DialogText(2613, "Save Score"));
  if (m_Doc.m_pGuiData->m_ChicagoBoard != 0) {
    mEnable(kClear, false);
    mEnable(1078, false);
    setWindowTitle(DialogText(8142, "Chicago Duplicate"));
  }
  if (!replay) mEnable(kClear, false);
  if (replay) {
    // In a replay the par button is seen even without a hook, but then it is disabled.
    mButton(1079)->setVisible(true);
    mEnable(1079, static_cast<bool>(m_ShowParContract));
  }
  // The comparison relies on the table states being numbered in the order of play. Before the card
  // play is over there is no result to clear, save or skip.
  if (m_Doc.mGetTableState() < END_OF_CARDPLAY) {
    mEnable(kClear, false);
    mEnable(1078, false);
  }
  mFill();
  mSetPeerSessionHeadings();
  // Last, so that the size allows for the texts just set.
  adjustSize();
}

namespace {
// The first table's contract of the online board, kept while its replay is played elsewhere.
sDuplicateTable gOnlineFirstTable;
}  // namespace

// Called at each fill, because the same window serves one deal after another: the replay button
// has to be hidden again as well as shown. It appears only for the host, and only while the record
// waits for the replay.
void CDuplicateScoreDlg::mSetUpOnline(const sOnlineScoreState& state) {
  mSetOnlineHeadings(state);
  mButton(1079)->setVisible(false);
  mEnable(kClear, false);
  const bool replay = state.m_TableFlag && state.m_Duplicate && state.m_Duplicate->mIsWaitingForReplay();
  mButton(1078)->setVisible(replay);
  if (replay) {
    mSetText(1078, DialogText(9910, "Show Replay"));
    mEnable(1078, true);
  }
}

// With the replay still to come the host sends notice 1 and no data. Otherwise notice 0 is
// followed by the IMPs read back from the two labels. An empty label converts to 0, so a board won
// by 5 IMPs in the left column sends 2, 5, 0.
void CDuplicateScoreDlg::accept() {
  if (m_pOnline) {
    const sOnlineScoreState state = m_pOnline->mState();
    if (state.m_TableFlag) {
      m_Doc.m_pOnlineDeal.reset();
      const bool first = state.m_Duplicate && state.m_Duplicate->mIsWaitingForReplay();
      m_pOnline->mPostScoreNotice(first ? 1 : 0);
      if (!first) m_pOnline->mPostScoreData(2, mText(1062).toInt(), mText(1066).toInt());
    }
  }
  CScoreDlg::accept();
}

// Each source fills the same two structures, and a single call at the end makes the texts. With
// neither a link nor a supervisor the defaults are shown.
void CDuplicateScoreDlg::mFill() {
  sDuplicateTable t;
  sDuplicateScore record;
  if (m_pOnline) {
    const sOnlineScoreState state = m_pOnline->mState();
    mSetUpOnline(state);
    if (!state.m_Duplicate) return;
    record = *state.m_Duplicate;
    // The online deal's result: declarer, level, strain, tricks, doubling (declarer 4: passed out).
    const auto& r = m_Doc.m_OnlineResults;
    t.m_State = END_OF_DEAL;
    // Results out of range are not passed on: a bad declarer becomes 4, and declarer 4 or a bad
    // level or strain gives contract 0, shown as "Passed Out". Values 2, 3, 4 mean South in three
    // notrump.
    t.m_Declarer = r[0] >= 0 && r[0] <= 4 ? r[0] : 4;
    t.m_Contract = t.m_Declarer < 4 && r[1] >= 1 && r[1] <= 7 && r[2] >= 0 && r[2] <= 4 ? BID(r[1], r[2]) : 0;
    t.m_Doubling = r[4];
    // The results hold one table at a time. While the board waits for its replay they are the
    // first table's and are put aside; later fills take them back as the first contract beside the
    // new one. The window must therefore be filled once between the two tables.
    if (record.mIsWaitingForReplay()) {
      gOnlineFirstTable = t;
    } else {
      t.m_Replay = true;
      t.m_FirstContract = gOnlineFirstTable.m_Contract;
      t.m_FirstDoubling = gOnlineFirstTable.m_Doubling;
      t.m_FirstDeclarer = gOnlineFirstTable.m_Declarer;
    }
  } else if (const CTableSupervisor* ts = m_Doc.m_pTS.get()) {
    record = ts->mGetDuplicateScore();
    t.m_State = m_Doc.mGetTableState();
    t.m_Replay = ts->m_FirstTableSaved;
    t.m_Contract = ts->m_ContractCall;
    t.m_Doubling = ts->m_Doubling;
    t.m_Declarer = ts->m_Declarer;
    t.m_FirstContract = ts->m_FirstTableContract[0];
    t.m_FirstDoubling = ts->m_FirstTableDoubling;
    t.m_FirstDeclarer = ts->m_FirstTableContract[2];
  }
  // The texts cover every number from 1059 to 1075, so what an earlier board left behind is
  // overwritten.
  for (const auto& [id, text] : DuplicateScoreTexts(record, t)) mSetText(id, QString::fromStdString(text));
}

// done() does not pass through accept(), so notice 2 is not followed by the notice that OK would
// send. Offline, 1078 is returned only right after the first table; at other times the click saves
// and the dialog stays open.
void CDuplicateScoreDlg::mOnReplayOrSave() {
  if (m_pOnline) {
    // "Show Replay": the host asks the table to play the board again.
    if (!m_pOnline->mState().m_TableFlag) return;
    m_Doc.m_pOnlineDeal.reset();
    m_pOnline->mPostScoreNotice(2);
    done(1078);
    return;
  }
  if (mFirstTableJustEnded()) {
    done(1078);
    return;
  }
  mSave(m_Doc.m_pTS ? m_Doc.m_pTS->mGetDuplicateScore() : sDuplicateScore());
}

void CDuplicateScoreDlg::mOnAnalyzePar() {
  // Both are needed: the hook to do the work and the messages to ask first.
  if (!m_ShowParContract || !m_Doc.mMessages()) return;
  if (m_Doc.mMessages()->mAskYesNo(
          DialogText(9011, "This may take up to several minutes, are you sure you want to proceed?").toStdString(),
          MESSAGE_QUESTION))
    m_ShowParContract();
}

// The frame pointer is copied into the hook, so the frame must live as long as the flow may call
// it. Method 2 picks the duplicate dialog and other values the rubber one; this is not the
// numbering of the saved-score files, where duplicate is 0.
void InstallScoreDialogs(CGameFlow& flow, QWidget* frame) {
  flow.m_Dialogs.m_Score = [frame](CTavik15Doc& doc, int method) {
    if (method == 2) {
      CDuplicateScoreDlg dlg(doc, frame);
      // The par contract of the board just replayed, in its own modal dialog.
      dlg.m_ShowParContract = [&doc] {
        CParContractDlg par(doc, nullptr);
        par.exec();
      };
      return dlg.exec();
    }
    CRubberScoreDlg dlg(doc, frame);
    return dlg.exec();
  };
}
