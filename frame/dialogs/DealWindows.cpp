/*
 * Shows what has happened at the table and what can be worked out from it: the auction and play so
 * far, the last trick, a timed question, double dummy and par results, hand evaluation and a print
 * selection. The two reviews draw rows prepared elsewhere in one grid widget, and the play review
 * can also take the play back to a clicked card. Long analyses go through CAnalysisRun::Run, which
 * works on a copy of the table in a second thread while the interface goes on handling events. Two
 * file-level atomics connect that run with its cancel button and keep the analysis windows from
 * closing under it.
 */
#include "frame/dialogs/DealWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>
#include <QVBoxLayout>
#include <chrono>
#include <thread>

#include "bidding/BiddingEngine.h"
#include "document/AnalysisTexts.h"
#include "document/Document.h"
#include "document/TextOf.h"
#include "profile/BiddingConventionTables.h"
#include "table/TableSupervisor.h"
#include "widgets/PrintJob.h"

namespace {

const char* const kSeatNames[4] = {"North", "East", "South", "West"};
// The grid's columns begin at West while seats begin at North, so column c belongs to seat (c + 3)
// % 4: column 0 is seat 3 and column 1 is seat 0.
const char* const kColumnNames[4] = {"West", "North", "East", "South"};
const QString kSuitSymbols[4] = {QString::fromUtf8("\u2663"), QString::fromUtf8("\u2666"), QString::fromUtf8("\u2665"),
                                 QString::fromUtf8("\u2660")};

// A seat outside 0..3 gives an empty string, so the name table is not read out of range.
QString seatName(int seat) {
  return seat >= 0 && seat < 4 ? DialogText(8037 + static_cast<unsigned>(seat), kSeatNames[seat]) : QString();
}

constexpr int kCellWidth = 56, kCellHeight = 18, kHeaderHeight = 22, kNumberWidth = 26;

}  // namespace

// --- The review grid ---

CReviewGrid::CReviewGrid(std::vector<sReviewRow> rows, bool trickNumbers, QWidget* parent)
    : QWidget(parent), m_Rows(std::move(rows)), m_TrickNumbers(trickNumbers) {
  // The size depends on the rows and on the trick-number flag, so both must be set before this
  // call.
  setMinimumSize(sizeHint());
}

// Reserves at least 13 rows for a play and 10 for an auction, so a short record does not give a
// tiny window. A play grid of up to 13 rows is 26 + 4 * 56 + 8 = 258 wide and 22 + 13 * 18 + 8 =
// 264 high.
QSize CReviewGrid::sizeHint() const {
  const int rows = std::max<int>(static_cast<int>(m_Rows.size()), m_TrickNumbers ? 13 : 10);
  return QSize((m_TrickNumbers ? kNumberWidth : 0) + 4 * kCellWidth + 8, kHeaderHeight + rows * kCellHeight + 8);
}

// Drawing and hit testing share this geometry, so a click matches what is on screen. With trick
// numbers, row 2, column 1 starts at x = 4 + 26 + 56 = 86 and y = 22 + 36 = 58.
QRect CReviewGrid::mCell(int row, int column) const {
  const int x0 = 4 + (m_TrickNumbers ? kNumberWidth : 0);
  return QRect(x0 + column * kCellWidth, kHeaderHeight + row * kCellHeight, kCellWidth, kCellHeight);
}

// Tests the rows that exist, including their empty cells. On a miss row and column are left
// untouched.
bool CReviewGrid::mCellAt(QPoint at, int& row, int& column) const {
  for (int r = 0; r < static_cast<int>(m_Rows.size()); ++r)
    for (int c = 0; c < 4; ++c)
      if (mCell(r, c).contains(at)) {
        row = r;
        column = c;
        return true;
      }
  return false;
}

void CReviewGrid::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  QFont bold = font();
  bold.setBold(true);
  p.setFont(bold);
  for (int c = 0; c < 4; ++c) {
    // The heading sits in the space above row 0: moving the cell up by 20 puts its top at y = 2.
    const QRect head = mCell(0, c).translated(0, -kHeaderHeight + 2);
    // The text ids run in seat order, so West in column 0 uses 1564 + 3.
    p.drawText(head, Qt::AlignCenter, DialogText(1564 + static_cast<unsigned>((c + 3) % 4), kColumnNames[c]));
  }
  p.drawLine(mCell(0, 0).topLeft() - QPoint(0, 2), mCell(0, 3).topRight() - QPoint(0, 2));
  p.setFont(font());
  for (int r = 0; r < static_cast<int>(m_Rows.size()); ++r) {
    const sReviewRow& row = m_Rows[static_cast<std::size_t>(r)];
    // A row whose number is 0 or less is drawn without one.
    if (m_TrickNumbers && row.m_Number > 0) {
      const QRect number = mCell(r, 0).translated(-kNumberWidth - 2, 0);
      p.setPen(palette().color(QPalette::WindowText));
      p.drawText(QRect(number.left(), number.top(), kNumberWidth, kCellHeight), Qt::AlignRight | Qt::AlignVCenter,
                 QString::number(row.m_Number));
    }
    for (int c = 0; c < 4; ++c) {
      const sReviewCell& cell = row.m_Cells[static_cast<std::size_t>(c)];
      if (cell.m_Text.empty()) continue;
      QString text = QString::fromStdString(cell.m_Text);
      // Set again for each cell, since a suit symbol drawn earlier may have left the pen red or
      // black.
      p.setPen(palette().color(QPalette::WindowText));
      const QRect box = mCell(r, c);
      if (cell.m_Suit >= 0 && cell.m_Suit < 4) {
        const QString symbol = kSuitSymbols[cell.m_Suit];
        // Text and symbol need different colors and so are drawn separately, but they are centered
        // as one piece. If both take 20 of the 56 pixels, the text starts 18 pixels into the cell
        // and the symbol follows it.
        const int w = p.fontMetrics().horizontalAdvance(text + symbol);
        const int x = box.left() + (box.width() - w) / 2;
        p.drawText(QRect(x, box.top(), w, box.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        p.setPen(cell.m_Suit == 1 || cell.m_Suit == 2 ? QColor(200, 0, 0) : QColor(0, 0, 0));
        p.drawText(QRect(x + p.fontMetrics().horizontalAdvance(text), box.top(), w, box.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, symbol);
      } else {
        p.drawText(box, Qt::AlignCenter, text);
      }
    }
  }
}

// Clicks have no effect until a handler is set, which in this code only the play review's change
// mode does.
void CReviewGrid::mousePressEvent(QMouseEvent* e) {
  int row = 0, column = 0;
  if (m_Clicked && mCellAt(e->position().toPoint(), row, column)) m_Clicked(row, column);
}

// --- Reviews ---

CReviewBiddingDlg::CReviewBiddingDlg(const sAuctionCopy& auction, QWidget* parent)
    : CGameDialog(parent, DialogText(181, "Auction")) {
  setModal(false);
  // The stored count is limited to the size of the array, so the row builder is not told to read
  // past its end.
  const int count = std::min<int>(auction.m_Count, static_cast<int>(auction.m_Calls.size()));
  m_Grid = new CReviewGrid(AuctionReviewRows(auction.m_Calls.data(), count, auction.m_Dealer), false, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_Grid);
}

CReviewPlayDlg::CReviewPlayDlg(const sPlayCopy& play, QWidget* parent) : CGameDialog(parent, "Play") {
  setModal(false);
  PlayedCards plays{};
  for (std::size_t t = 0; t < 13; ++t) plays[t] = play.m_Plays[t];
  m_Grid = new CReviewGrid(PlayReviewRows(play.m_Tricks, play.m_Leaders, plays, play.m_CardsInTrick, play.m_TrickWinner),
                           true, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_Grid);
}

// Returns how many cards must be taken back so that the clicked card is the next to be played, or
// 0 for a cell that holds no played card. The result is only a count; the table is not changed.
int CReviewPlayDlg::StepsBackTo(const CTableSupervisor& ts, int row, int column) {
  if (row < 0 || column < 0 || column > 3) return 0;
  const int tricks = ts.m_TrickIndex;
  if (row > tricks || row > 12) return 0;
  const int seat = (column + 3) % 4;
  const int leader = ts.m_TrickLeaders[row];
  if (leader < 0 || leader > 3) return 0;
  // Cards are numbered from 0 in playing order. With South (2) leading trick 1, East (1) plays
  // fourth: 4 * 1 + (1 - 2 + 4) % 4 = 7. If two tricks and one card have been played, played is 9,
  // so two steps back are needed.
  const int place = 4 * row + (seat - leader + 4) % 4;
  const int played = 4 * tricks + ts.m_CardInTrick;
  return played - place > 0 ? played - place : 0;
}

// Turns the review into a chooser: it becomes modal, and a click on a played card takes the play
// back to that card and closes the window with 1. The document must outlive the dialog, which
// keeps the pointer.
void CReviewPlayDlg::mSetChangeMode(CTavik15Doc* doc) {
  m_ChangeDoc = doc;
  setModal(true);
  m_Grid->m_Clicked = [this](int row, int column) {
    CTavik15Doc* d = m_ChangeDoc;
    if (!d || !d->m_pTS) return;
    const int steps = StepsBackTo(*d->m_pTS, row, column);
    // A click on a cell without a played card leaves the window open and the play as it is.
    if (steps < 1) return;
    // The table is tested before each step because a step may end the game and remove it.
    for (int i = 0; i < steps && d->m_pTS; ++i) {
      d->m_Request.m_Command = CV_STEP_BACK;
      d->mStep(true);
      if (d->m_LastResult.m_Error != TS_NO_ERROR) break;
    }
    if (d->m_pTS) {
      const int seat = d->m_pTS->m_SeatOnTurn;
      // The hand now on turn is shown, so the user can see the cards to choose from.
      if (seat >= 0 && seat < 4) d->m_pGuiData->m_HandVisible[seat] = true;
    }
    // Reached as well when an error stopped the steps early, so a result of 1 does not prove that
    // the whole way back was made.
    done(1);
  };
}

// --- Last trick ---

CLastTrickDlg::CLastTrickDlg(CTavik15Doc& doc, QWidget* parent) : CGameDialog(parent, "Last Trick"), m_Doc(doc) {
  setModal(false);
  auto* grid = new QGridLayout(this);
  QLabel* north = mAddLabel(1655, "North:");
  QLabel* east = mAddLabel(1656, "East:");
  QLabel* south = mAddLabel(1657, "South:");
  QLabel* west = mAddLabel(1658, "West:");
  north->setAlignment(Qt::AlignCenter);
  south->setAlignment(Qt::AlignCenter);
  east->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  west->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  for (QLabel* l : {north, east, south, west}) {
    QFont f = l->font();
    f.setPointSize(f.pointSize() + 2);
    f.setBold(true);
    l->setFont(f);
    l->setMinimumWidth(40);
  }
  grid->addWidget(north, 0, 1);
  grid->addWidget(west, 1, 0);
  grid->addWidget(east, 1, 2);
  grid->addWidget(south, 2, 1);
  setMinimumSize(170, 110);
}

// Fills the labels from the table as it stands now, so it must be called again after the play
// moves on. Without a table the four labels are cleared, and no old trick stays on view.
void CLastTrickDlg::mShowLastTrick() {
  if (!m_Doc.m_pTS) {
    for (int id = 1655; id <= 1658; ++id) mSetText(id, QString());
    return;
  }
  // The texts come back by place on the screen, with the rotation already applied, so the loop
  // below pairs places with labels directly.
  const auto texts = LastTrickTexts(*m_Doc.m_pTS, m_Doc.m_pGuiData->m_Rotation);
  const int ids[4] = {1655, 1656, 1657, 1658};  // North, East, South, West
  for (int place = 0; place < 4; ++place) mSetText(ids[place], QString::fromStdString(texts[place]));
}

// --- Timed message ---

CTimedMessageDlg::CTimedMessageDlg(QWidget* parent) : CGameDialog(parent, QString()) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  auto* layout = new QVBoxLayout(this);
  QLabel* text = mAddLabel(2186, "This is the message that will show up here");
  text->setWordWrap(true);
  text->setMinimumWidth(280);
  layout->addWidget(text);
  auto* row = new QHBoxLayout;
  QPushButton* cancel = mAddButton(2, "Cancel");
  QPushButton* ok = mAddButton(1, "OK");
  ok->setDefault(true);
  row->addWidget(cancel);
  row->addStretch();
  row->addWidget(ok);
  layout->addLayout(row);
  connect(ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  setStyleSheet("CTimedMessageDlg { border: 1px solid gray; }");
}

// Reads m_Text, m_Buttons and m_Seconds, so the caller has to set them before the dialog opens. A
// button value of 0 leaves OK alone, 4 turns the pair into Yes and No, and other values keep OK
// and Cancel.
void CTimedMessageDlg::mInitDialog() {
  mSetText(2186, m_Text);
  if (m_Buttons == 0) {
    mEnable(2, false);
    // Its place stays empty.
    QSizePolicy keep = mControl(2)->sizePolicy();
    // Must be set before the button is hidden, or the layout would close the gap.
    keep.setRetainSizeWhenHidden(true);
    mControl(2)->setSizePolicy(keep);
    mControl(2)->hide();
  } else if (m_Buttons == 4) {
    mSetText(2, "No");
    mSetText(1, "Yes");
  }
  // Qt counts in milliseconds, so 5 seconds become 5000. A negative time is taken as 0, and the
  // dialog then answers itself as soon as events are handled.
  m_Timer = startTimer(std::max(m_Seconds, 0) * 1000);
}

// A Qt timer repeats, so it is stopped before the dialog closes. m_TimedOut lets the caller tell
// this answer from a pressed button with the same result.
void CTimedMessageDlg::timerEvent(QTimerEvent* e) {
  if (e->timerId() != m_Timer) return;
  killTimer(m_Timer);
  m_Timer = 0;
  m_TimedOut = true;
  done(TimedOutAnswer(m_Buttons == 4, m_AgainstUser) ? 1 : 2);
}

// --- The analyses off the interface thread ---

namespace {
// Points to the exchange data of the analysis now running and is null when there is none. The
// object belongs to Run, which clears the pointer before the object is destroyed.
std::atomic<sTsHelperArrays*> gRunningExchange{nullptr};
// Remembers a cancel for the whole run, because the stop request in the exchange data can be
// cleared by the worker.
std::atomic<bool> gCancelled{false};
}  // namespace

bool CAnalysisRun::AnyRunning() { return gRunningExchange.load() != nullptr; }

// The flag is set before the stop is requested, so Run's loop can repeat a request that the worker
// has cleared. With no analysis running the call does nothing.
void CAnalysisRun::CancelRunning() {
  if (sTsHelperArrays* x = gRunningExchange.load()) {
    gCancelled.store(true);
    x->mRequestStop();
  }
}

// Runs work in a second thread and returns when it has ended, true if it was not cancelled. Events
// are handled during the wait, so code in this thread can be entered again. The shared pointer has
// room for one run, so a second must not start before the first is over. An exception leaving work
// would end the program, as in any std::thread.
bool CAnalysisRun::Run(const CTableSupervisor& table, const Work& work, QWidget* cancelButton) {
  // The worker has a table of its own: the interface may repaint from the real one meanwhile.
  auto copy = std::make_unique<CTableSupervisor>(table);
  auto exchange = std::make_unique<sTsHelperArrays>();
  std::atomic<bool> done{false};
  // An old cancel is cleared before the pointer is published, since from then on CancelRunning can
  // reach this run.
  gCancelled.store(false);
  gRunningExchange.store(exchange.get());
  QMetaObject::Connection cancel;
  // A null pointer or a widget that is not a button gives null here, and the run then has no
  // cancel button.
  if (auto* b = qobject_cast<QAbstractButton*>(cancelButton)) {
    b->setEnabled(true);
    // This connection is not tied to a receiver, so it is removed after the run. Otherwise each
    // search in the same dialog would add another to the button.
    cancel = QObject::connect(b, &QAbstractButton::clicked, [] { CancelRunning(); });
  }
  QApplication::setOverrideCursor(Qt::BusyCursor);
  std::thread worker([&] {
    work(*copy, *exchange);
    // The release store pairs with the acquire load in the loop, so what the worker wrote before
    // it is visible once done reads true.
    done.store(true, std::memory_order_release);
  });
  while (!done.load(std::memory_order_acquire)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Every search of the worker starts by clearing the stop request: a cancel is given again
    // until the worker has ended.
    if (gCancelled.load()) exchange->mRequestStop();
    // A short rest keeps the loop from using a whole processor core while events are few.
    QThread::msleep(5);
  }
  // The worker uses the table copy, the exchange data and the caller's variables by reference, so
  // it must have ended before any of them goes away.
  worker.join();
  QApplication::restoreOverrideCursor();
  if (cancel) QObject::disconnect(cancel);
  if (cancelButton) cancelButton->setEnabled(false);
  // Read before the flag is reset. A cancel pressed just as the work finished still counts, and
  // the caller then treats the run as stopped.
  const bool stopped = gCancelled.load();
  gRunningExchange.store(nullptr);
  gCancelled.store(false);
  return !stopped;
}

// Prints the window as it looks on screen at that moment; a null window is ignored.
void PrintWindowPicture(QWidget* window, CUserMessages* messages) {
  if (!window) return;
  PrintWindowImage(window->grab().toImage(), {}, messages, window);
}

// --- Double Dummy Search ---

CDoubleDummySearchDlg::CDoubleDummySearchDlg(CTavik15Doc& doc, QWidget* parent)
    : CGameDialog(parent, "Double Dummy Search"), m_Doc(doc) {
  auto* layout = new QHBoxLayout(this);
  auto* buttons = new QVBoxLayout;
  const std::pair<int, const char*> kinds[] = {
      {2495, "&Quick Search"}, {2496, "&Elaborate Search"}, {2498, "&Full Search"}};
  for (const auto& [id, text] : kinds) {
    QPushButton* b = mAddButton(id, text);
    buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, id = id] { mSearch(id); });
  }
  QPushButton* cancel = mAddButton(2499, "&Cancel Search");
  // Run enables this button for the length of a search and disables it again at the end.
  cancel->setEnabled(false);
  buttons->addWidget(cancel);
  buttons->addStretch();
  QPushButton* print = mAddButton(1058, "&Print");
  QPushButton* exit = mAddButton(2, "E&xit");
  buttons->addWidget(print);
  buttons->addWidget(exit);
  layout->addLayout(buttons);
  QLabel* result = mAddLabel(2497, QString());
  result->setFrameStyle(QFrame::Box | QFrame::Plain);
  result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  result->setMinimumSize(260, 380);
  result->setWordWrap(true);
  layout->addWidget(result, 1);
  connect(exit, &QPushButton::clicked, this, [this] {
    // During a search mSearch is still on the call stack and uses this dialog and its labels, so
    // closing has to wait.
    if (!CAnalysisRun::AnyRunning()) reject();
  });
  connect(print, &QPushButton::clicked, this, [this] {
    // A print function set by the owner takes the place of the plain window picture.
    if (m_Print)
      m_Print(this);
    else
      PrintWindowPicture(this);
  });
}

// The kinds build on each other: quick finds the best card, elaborate adds the optimal cards and
// full adds the tricks for each card. A request made while an analysis is running is ignored,
// which matters because some search buttons stay enabled.
void CDoubleDummySearchDlg::mSearch(int kind) {
  if (!m_Doc.m_pTS || CAnalysisRun::AnyRunning()) return;
  mSetText(2497, DialogText(2621, "Please wait. Performing double dummy search..."));
  // A search also disables the simpler ones it includes, and they are not enabled again here.
  // After an elaborate search only the full one is left.
  mEnable(2495, false);
  if (kind != 2495) mEnable(2496, false);
  if (kind == 2498) mEnable(2498, false);
  mEnable(2, false);
  const bool singular = m_Doc.m_pGameData->m_Language == 1;
  sBestCard best;
  sOptimalCards all;
  CFixedLenVec13<sCardTricks> each;
  // The lambda fills local variables by reference. That works because Run does not return before
  // the worker has ended.
  const bool finished = CAnalysisRun::Run(
      *m_Doc.m_pTS,
      [&](CTableSupervisor& t, sTsHelperArrays& x) {
        best = t.ComputeDoubleDummyAnalysis(x);
        // The stop is tested between stages, because the next search would begin by clearing the
        // request and run on.
        if (kind == 2495 || x.mIsStopRequested()) return;
        all = t.ComputeOptimalCards(x);
        if (kind == 2496 || x.mIsStopRequested()) return;
        each = t.ComputeTricksPerCard(x);
      },
      mControl(2499));
  mEnable(2, true);
  std::string text;
  // Results of a stopped run may be incomplete, so none of them are shown.
  if (!finished) {
    text = SearchStoppedText();
  } else if (kind == 2495) {
    text = QuickSearchText(best, singular);
  } else if (kind == 2496) {
    text = ElaborateSearchText(best, all, singular);
  } else {
    text = FullSearchText(best, all, each, singular);
  }
  mSetText(2497, QString::fromStdString(text));
}

// --- Par Contract ---

CParContractDlg::CParContractDlg(CTavik15Doc& doc, QWidget* parent) : CGameDialog(parent, "Par Contract"), m_Doc(doc) {
  auto* layout = new QVBoxLayout(this);
  QLabel* wait = mAddLabel(2617, QString());
  layout->addWidget(wait);
  auto* groups = new QGridLayout;
  // Each number is the first of a group's consecutive label ids. mInitDialog fills the labels by
  // id, so these must match the ids returned by ParContractTexts.
  const std::pair<const char*, int> names[7] = {{"Par Contract", 2463},
                                                {"Highest Making Contract", 2468},
                                                {"Best Scoring Contract", 2472},
                                                {"NS Highest Making Contract", 2476},
                                                {"NS Best Scoring Contract", 2480},
                                                {"EW Highest Making Contract", 2484},
                                                {"EW Best Scoring Contract", 2488}};
  for (int g = 0; g < 7; ++g) {
    auto* box = new QGridLayout;
    auto* title = new QLabel(QString("<b>%1</b>").arg(names[g].first), this);
    box->addWidget(title, 0, 0, 1, 2);
    const int id = names[g].second;
    // The par group reads Contract, Tricks, Score; the others Contract, Score, Tricks.
    const std::pair<const char*, int> rows[5] = {
        {"Contract:", id}, {g == 0 ? "Tricks:" : "Score:", id + 1}, {g == 0 ? "Score:" : "Tricks:", id + 2},
        {"Declarer:", id + 3}, {"Alternative declarer:", id + 4}};
    // Only the par group has a line for an alternative declarer.
    const int shown = g == 0 ? 5 : 4;
    for (int r = 0; r < shown; ++r) {
      box->addWidget(new QLabel(rows[r].first, this), r + 1, 0);
      box->addWidget(mAddLabel(rows[r].second, "-"), r + 1, 1);
    }
    // The par group takes the top row and the other six fill rows 1 to 3 in pairs: group 3 goes to
    // row 2, column 0, and group 6 to row 3, column 1.
    groups->addLayout(box, g == 0 ? 0 : (g + 1) / 2, g == 0 ? 0 : (g + 1) % 2);
  }
  layout->addLayout(groups);
  auto* tricks = new QGridLayout;
  tricks->addWidget(new QLabel("<b>Tricks if Declarer is: / And Trump Suit is:</b>", this), 0, 0, 1, 6);
  const char* const strains[5] = {"\u2663", "\u2666", "\u2665", "\u2660", "NT"};
  for (int s = 0; s < 5; ++s) {
    auto* h = new QLabel(QString::fromUtf8(strains[s]), this);
    h->setAlignment(Qt::AlignCenter);
    if (s == 1 || s == 2) h->setStyleSheet("color: rgb(200,0,0);");
    tricks->addWidget(h, 1, s + 1);
  }
  for (int seat = 0; seat < 4; ++seat) {
    tricks->addWidget(new QLabel(seatName(seat), this), seat + 2, 0);
    for (int s = 0; s < 5; ++s) {
      // Ids run by seat and then by strain, so West (3) in notrump (4) is 2313 + 15 + 4 = 2332.
      QLabel* v = mAddLabel(2313 + 5 * seat + s, "-");
      v->setAlignment(Qt::AlignCenter);
      tricks->addWidget(v, seat + 2, s + 1);
    }
  }
  layout->addLayout(tricks);
  auto* row = new QHBoxLayout;
  QPushButton* cancel = mAddButton(2499, "&Cancel Analysis");
  cancel->setEnabled(false);
  QPushButton* print = mAddButton(1058, "&Print");
  QPushButton* close = mAddButton(2, "&Close");
  row->addWidget(cancel);
  row->addStretch();
  row->addWidget(print);
  row->addWidget(close);
  layout->addLayout(row);
  connect(close, &QPushButton::clicked, this, [this] {
    if (!CAnalysisRun::AnyRunning()) reject();
  });
  connect(print, &QPushButton::clicked, this, [this] {
    if (m_Print)
      m_Print(this);
    else
      PrintWindowPicture(this);
  });
}

void CParContractDlg::mInitDialog() {
  if (!m_Doc.m_pTS) return;
  mSetText(2617, DialogText(2618, "Performing Analysis of Par Contract. Please wait..."));
  // Close and Print stay off until the deferred analysis has ended, and are switched on again
  // whether it finished or was stopped.
  mEnable(2, false);
  mEnable(1058, false);
  sParContractResult par;
  // The dialog shows first, then the analysis runs from the event loop.
  QTimer::singleShot(0, this, [this] {
    // The game may have ended between opening the dialog and this call, so the table is tested
    // again.
    if (!m_Doc.m_pTS) return;
    sParContractResult result;
    const bool finished = CAnalysisRun::Run(
        *m_Doc.m_pTS, [&](CTableSupervisor& t, sTsHelperArrays& x) { result = t.mComputeParContract(x); },
        mControl(2499));
    m_Stopped = !finished;
    // After a stop the half-filled result is replaced by an empty one, so no partial figures reach
    // the labels.
    if (!finished) result = sParContractResult();
    for (const auto& [id, text] : ParContractTexts(result)) mSetText(id, QString::fromStdString(text));
    mSetText(2617, finished ? QString() : QString("The analysis was stopped."));
    mEnable(2, true);
    mEnable(1058, true);
  });
}

// --- Hand Evaluation ---

CHandEvaluationDlg::CHandEvaluationDlg(CTavik15Doc& doc, QWidget* parent)
    : CGameDialog(parent, "Hand Evaluation"), m_Doc(doc) {
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  const char* const heads[5] = {"Clubs", "Diamonds", "Hearts", "Spades", "Total"};
  for (int c = 0; c < 5; ++c) {
    auto* h = new QLabel(QString("<b>%1</b>").arg(heads[c]), this);
    h->setAlignment(Qt::AlignCenter);
    grid->addWidget(h, 0, c + 1);
  }
  // Each number is the id of a row's Clubs cell, and the other columns follow it. Quick Tricks
  // therefore runs from 1058 to its total at 1062, and Playing Tricks from 1161 to 1165, which are
  // the ids mInitDialog writes to.
  const std::pair<const char*, int> rows[6] = {{"High Card Points", 1174},    {"Distribution Points", 1179},
                                               {"Bidding Points", 1050},      {"Total Points", 1184},
                                               {"Quick Tricks", 1058},        {"Playing Tricks", 1161}};
  for (int r = 0; r < 6; ++r) {
    grid->addWidget(new QLabel(rows[r].first, this), r + 1, 0);
    for (int c = 0; c < 5; ++c) {
      // The totals of the point rows have ids of their own.
      int id = rows[r].second + c;
      if (c == 4 && r == 0) id = 1178;
      if (c == 4 && r == 1) id = 1183;
      if (c == 4 && r == 2) id = 1054;
      if (c == 4 && r == 3) id = 1188;
      QLabel* v = mAddLabel(id, "0");
      v->setAlignment(Qt::AlignCenter);
      grid->addWidget(v, r + 1, c + 1);
    }
  }
  layout->addLayout(grid);
  auto* topic = new QHBoxLayout;
  topic->addWidget(new QLabel("Explanation", this));
  m_Topics = new QComboBox(this);
  mRegister(1172, m_Topics);
  for (const char* t : {"High Card Points", "Distribution Points", "Bidding Points", "Total Points", "Quick Tricks",
                        "Playing Tricks"})
    m_Topics->addItem(t);
  topic->addWidget(m_Topics);
  topic->addStretch();
  layout->addLayout(topic);
  m_Explanation = new QPlainTextEdit(this);
  m_Explanation->setReadOnly(true);
  m_Explanation->setMinimumSize(420, 110);
  mRegister(1173, m_Explanation);
  layout->addWidget(m_Explanation);
  QPushButton* ok = mAddButton(1, "OK");
  ok->setDefault(true);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  connect(ok, &QPushButton::clicked, this, [this] { accept(); });
  // The activated signal is raised by the user's choice and not by setCurrentIndex, so code that
  // changes the topic has to call mChooseTopic as well.
  connect(m_Topics, &QComboBox::activated, this, [this](int index) { mChooseTopic(index); });
}

// Evaluates the hand of the seat on turn. Without a table or a valid seat it returns early, and
// the cells keep the "0" they were built with.
void CHandEvaluationDlg::mInitDialog() {
  mPlaceOverTable(*m_Doc.m_pGuiData);
  const CTableSupervisor* ts = m_Doc.m_pTS.get();
  if (!ts || ts->m_SeatOnTurn < 0 || ts->m_SeatOnTurn > 3) return;
  const sHandEvaluation e = BuildAuctionSituation(*ts);
  setWindowTitle(windowTitle() + " (" + seatName(ts->m_SeatOnTurn) + ")");
  for (int s = 0; s < 4; ++s) {
    const unsigned u = static_cast<unsigned>(s);
    mSetText(1174 + static_cast<int>(u), QString::number(e.m_SuitHcp[s]));
    mSetText(1179 + s, QString::number(e.m_SuitDistributionPoints[s]));
    mSetText(1050 + s, QString::number(e.m_SuitFitPoints[s]));
    // The total is the sum of the three point rows above it: 4 high card, 1 distribution and 2
    // bidding points show as 7.
    mSetText(1184 + s, QString::number(e.m_SuitHcp[s] + e.m_SuitDistributionPoints[s] + e.m_SuitFitPoints[s]));
    mSetText(1058 + s, QString::fromStdString(HalfTrickText(e.m_SuitQuality[s])));
    mSetText(1161 + s, QString::fromStdString(HalfTrickText(e.m_SuitPtX2[s])));
  }
  // The totals come from fields of their own in the evaluation and are not added up from the four
  // suits.
  mSetText(1178, QString::number(e.m_Hcp));
  mSetText(1183, QString::number(e.m_DistributionPoints));
  mSetText(1054, QString::number(e.m_FitPoints));
  mSetText(1188, QString::number(e.m_Hcp + e.m_DistributionPoints + e.m_FitPoints));
  mSetText(1062, QString::fromStdString(HalfTrickText(e.m_Quality)));
  mSetText(1165, QString::fromStdString(HalfTrickText(e.m_PtX2)));
  m_Topics->setCurrentIndex(0);
  mChooseTopic(0);
}

// Shows the explanation for a topic and brings the combo box into line when the call came from
// code. An index outside 0..5 leaves the current explanation in place.
void CHandEvaluationDlg::mChooseTopic(int index) {
  if (index >= 0 && index < m_Topics->count() && m_Topics->currentIndex() != index) m_Topics->setCurrentIndex(index);
  const CTableSupervisor* ts = m_Doc.m_pTS.get();
  std::string text;
  // Joins the texts of consecutive ids into one explanation, pairing each id with the fallback at
  // the same position. An id beyond the end of the list gets an empty fallback.
  auto add = [&text](unsigned first, unsigned last, std::initializer_list<const char*> fallbacks) {
    auto it = fallbacks.begin();
    for (unsigned id = first; id <= last; ++id, ++it) text += TextOf(id, it != fallbacks.end() ? *it : "");
  };
  switch (index) {
    case 0:
      add(5600, 5600, {"Score 4 high card points for each ace, 3 for each king, 2 for each queen, and 1 for each jack."});
      break;
    case 1: {
      // The explanation follows the point count method of the partnership on turn. This value
      // serves when there is no table or no valid seat.
      int method = ConvValue::SHORT_SUIT_POINT_COUNT;
      // Partners sit two seats apart, so seat % 2 picks the profile: 0 for North and South, 1 for
      // East and West.
      if (ts && ts->m_SeatOnTurn >= 0 && ts->m_SeatOnTurn < 4)
        method = ts->m_PairProfiles[ts->m_SeatOnTurn % 2].m_biddingConventions.m_aSlotValues[ConvSlot::POINT_COUNTING_METHOD];
      const unsigned id = 8920u + static_cast<unsigned>(method);
      static const char* const kMethods[4] = {
          "Score 1 point for every five-card suit, 2 points for every six-card suit, 3 points for a seven-card suit, "
          "and 4 points for a suit eight cards or longer.",
          "Score 3 distribution points for a void. Score 2 distribution points for a singleton, but deduct one of "
          "these for a singleton king or queen. Score 1 distribution point for a doubleton, but count no distribution "
          "points for a doubleton queen or jack.",
          "Playing La Majeure Cinqui\u00e8me, count 1 point for a 6-card suit, or 2 points for a 7-card suit, etc; count "
          "0 distribution points for K or Q singleton, but 1 distribution point for J singleton; count an extra "
          "distribution point with two strong five-card suits, or two extra distribution points with a strong "
          "six-card suit and a strong five-card suit (or better!).",
          "Playing Forum D, count 1 point for the fifth card in a suit and an additional point for each card beyond "
          "five in length.  However, do not add points for a five-card suit if the suit does not contain an honor "
          "higher than the J.  Subtract a point for a singleton K or Q and also subtract a point for a doubleton KQ, "
          "KJ, or QJ. Additionally, add a point for a T9 or a T in a suit that also contains two higher honors."};
      // The fallbacks start at the long-suit method, so its value is subtracted to get an index. A
      // method outside the four gets an empty fallback, though its text id is still looked up.
      const int k = method - ConvValue::LONG_SUIT_POINT_COUNT;
      text = TextOf(id, k >= 0 && k < 4 ? kMethods[k] : "");
      break;
    }
    case 2:
      add(5606, 5610,
          {"If partner shows 4 or more cards in a suit, subtract all short-suit distribution points for that suit "
           "(unless you have an 8-card fit elsewhere).",
           " If you and partner have an 8 card fit and you have 4 or more trump, add 2 points for each void and 1 "
           "point for each singleton (unless your fit is in partner's suit and you have less than 3 cards in it).",
           "If you have a major suit fit with partner that is greater than 8 cards, add one point for each card "
           "beyond the 8th. If you have a minor suit fit with partner that is greater than 9 cards, add one point for "
           "each card beyond the 9th. If you and your partner have an 8-card fit and you have a solid side suit, add "
           "1 point for the fifth card in the side suit, and 2 points for each subsequent card.",
           " Playing La Majeure Cinqui\u00e8me, count 1 point for A, K, KJ, Q, or QJ in partner's suit; with 4-card "
           "support for partner's major,",
           " count 1 extra point for a singleton and 2 extra points for a void; with nine or more cards in a fit with "
           "partner, count 1 extra point for the ninth and succeeding cards"});
      break;
    case 3:
      add(5611, 5611,
          {"The total point count for the hand is the sum of the high card points, the distribution points, and the "
           "bidding points."});
      break;
    case 4:
      add(5612, 5613,
          {"Quick tricks are a measure of how useful your hand is likely to be in defense. Use the following to "
           "calculate your quick trick count.",
           " AK: 2 quick tricks, AQ: 1 1/2 quick tricks, A or KQ: 1 quick trick, Kx: 1/2 quick trick."});
      break;
    case 5:
      add(5614, 5616,
          {"Playing tricks are calculated as follows: With an even number of cards missing, assume that no defender "
           "will have more than half of them. Suppose there are an odd number of cards (2n+1) missing.",
           " Then assume that no defender will have more than n+1 of them, and that once it has played its top n "
           "card, then the highest remaining card will have fallen.",
           " In addition, assume that you will be able to take one finesse in the suit, and count half a playing "
           "trick for a trick that depends on a finesse."});
      break;
    default:
      return;
  }
  m_Explanation->setPlainText(QString::fromStdString(text));
}

// --- Print Set of Hands ---

CPrintSetOfHandsDlg::CPrintSetOfHandsDlg(int start, QWidget* parent)
    : CGameDialog(parent, "Print Set of Hands"), m_Start(start) {
  auto* layout = new QGridLayout(this);
  layout->addWidget(new QLabel("Starting Deal Number:", this), 0, 0);
  auto* first = new QLineEdit(QString::number(start), this);
  first->setValidator(new QIntValidator(0, 2147483647, first));
  mRegister(1073, first);
  layout->addWidget(first, 0, 1);
  layout->addWidget(new QLabel("Number of Deals (1-63)", this), 1, 0);
  auto* count = new QLineEdit("4", this);
  count->setValidator(new QIntValidator(1, 63, count));
  mRegister(1310, count);
  layout->addWidget(count, 1, 1);
  for (int seat = 0; seat < 4; ++seat) {
    auto* radio = new QRadioButton(seatName(seat), this);
    radio->setChecked(seat == 0);
    // The seat is held in the control id, 1305 for North to 1308 for West, and accept reads it
    // back from there. Qt keeps one button checked among radio buttons with the same parent.
    mRegister(1305 + seat, radio);
    layout->addWidget(radio, 2 + seat, 0);
  }
  QPushButton* ok = mAddButton(1, "OK");
  QPushButton* cancel = mAddButton(2, "Cancel");
  ok->setDefault(true);
  layout->addWidget(ok, 6, 0);
  layout->addWidget(cancel, 6, 1);
  connect(ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

// Checks both numbers before storing anything, so refused input leaves the members as they were
// and the dialog open. Cancel does not come through here and changes nothing either.
void CPrintSetOfHandsDlg::accept() {
  bool okStart = false, okCount = false;
  const int start = mText(1073).toInt(&okStart);
  const int count = mText(1310).toInt(&okCount);
  // The validators limit typing but still allow unfinished text such as an empty edit, for which
  // toInt reports failure.
  if (!okStart || start < 0 || !okCount || count < 1 || count > 63) {
    QMessageBox::warning(this, windowTitle(), "Please enter a number of deals from 1 to 63.");
    return;
  }
  m_Start = start;
  m_Count = count;
  for (int seat = 0; seat < 4; ++seat)
    if (auto* r = qobject_cast<QRadioButton*>(mControl(1305 + seat)); r && r->isChecked()) m_Seat = seat;
  CGameDialog::accept();
}
