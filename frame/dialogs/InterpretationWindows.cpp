/*
 * Shows what the bidding engine's records say about the four hands. CAuctionInterpWnd gives each
 * seat's combined description and the name of its latest call; CDetailedInterpDlg pages through
 * one seat's possible and denied holdings. Both are modeless and take the records anew at each
 * mFill, and they take turns on screen: the window hides when it opens the detail dialog, which
 * shows it again on closing. The window owns that dialog and drops it when it closes itself. It
 * can also push the bidding box aside, and remembers by how much in order to put it back.
 */
#include "frame/dialogs/InterpretationWindows.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "bidding/BiddingEngine.h"
#include "document/Document.h"
#include "document/TextOf.h"
#include "frame/dialogs/MeaningText.h"
#include "table/TableSupervisor.h"
#include "widgets/ThinkingLoop.h"

namespace {

enum : int { kHeading = 3404, kList = 3405, kNextDescription = 2451, kPreviousDescription = 2455, kMoreDetail = 3406 };

const char* const kSeatNames[4] = {"North", "East", "South", "West"};

QString seatName(int seat) { return DialogText(8037 + seat, kSeatNames[seat]); }

QString noInterp() { return DialogText(3051, "No interp for this seat"); }

// The engine's records of the table, or null when the table has none (no table, another engine).
const CBiddingMeaningRecords* recordsOf(const CTavik15Doc& doc) {
  if (!doc.m_pTS) return nullptr;
  // A table without these records is reported by out_of_range; as null it becomes the "no interp"
  // text in the windows. Other exceptions pass through.
  try {
    return &BiddingRecordsOf(*doc.m_pTS);
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

// A list for reading only: nothing can be selected, and without focus the keyboard stays with the
// buttons.
QListWidget* makeList(QWidget* parent) {
  auto* l = new QListWidget(parent);
  l->setSelectionMode(QAbstractItemView::NoSelection);
  l->setFocusPolicy(Qt::NoFocus);
  l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return l;
}

}  // namespace

// Adds to what the list already holds, so a caller that refills must clear it first.
void AppendMeaningLines(const CMeaning& m, QListWidget& list) {
  for (const std::string& line : MeaningLines(m)) list.addItem(QString::fromStdString(line));
}

// --- Detailed Interpretation ---

CDetailedInterpDlg::CDetailedInterpDlg(CTavik15Doc& doc, CAuctionInterpWnd* owner)
    : CGameDialog(nullptr, "Detailed Interpretation"), m_Doc(doc), m_Owner(owner) {
  // The dialog has no Qt parent: the owner's unique_ptr holds it, and m_Owner only leads back to
  // that window.
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  auto* select = new QLabel("Select player's interpretation:", this);
  select->setAlignment(Qt::AlignCenter);
  layout->addWidget(select);
  m_Seats = new QButtonGroup(this);
  auto* seats = new QVBoxLayout;
  for (int seat = 0; seat < 4; ++seat) {
    auto* r = new QRadioButton(kSeatNames[seat], this);
    mRegister(3400 + seat, r);
    // The seat serves as the button's id, so idClicked delivers the seat and button(seat) finds
    // its button.
    m_Seats->addButton(r, seat);
    seats->addWidget(r);
  }
  auto* centred = new QHBoxLayout;
  centred->addStretch();
  centred->addLayout(seats);
  centred->addStretch();
  layout->addLayout(centred);
  QLabel* heading = mAddLabel(kHeading, "One of North's possible holdings is");
  heading->setAlignment(Qt::AlignCenter);
  heading->setMinimumWidth(heading->fontMetrics().horizontalAdvance("One of South's possible holdings is:") + 16);
  layout->addWidget(heading);
  auto* middle = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addStretch();
  left->addWidget(new QLabel("Previous", this), 0, Qt::AlignHCenter);
  QPushButton* previous = mAddButton(kPreviousDescription, "<");
  previous->setFixedWidth(32);
  left->addWidget(previous, 0, Qt::AlignHCenter);
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addStretch();
  right->addWidget(new QLabel("Next", this), 0, Qt::AlignHCenter);
  QPushButton* next = mAddButton(kNextDescription, ">");
  next->setFixedWidth(32);
  right->addWidget(next, 0, Qt::AlignHCenter);
  right->addStretch();
  m_pList = makeList(this);
  mRegister(kList, m_pList);
  m_pList->setMinimumSize(m_pList->fontMetrics().horizontalAdvance("Stoprs in Diamon: double-double") + 30,
                          12 * m_pList->fontMetrics().height());
  middle->addLayout(left);
  middle->addWidget(m_pList, 1);
  middle->addLayout(right);
  layout->addLayout(middle);
  QPushButton* ok = mAddButton(1, "OK");
  ok->setDefault(true);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  connect(m_Seats, &QButtonGroup::idClicked, this, [this](int seat) { mSelectSeat(seat); });
  connect(previous, &QPushButton::clicked, this, [this] {
    if (CThinkingLoop::AnyRunning()) return;
    // The index may leave the valid range here; mFill brings it back.
    --m_index;
    mFill();
  });
  connect(next, &QPushButton::clicked, this, [this] {
    if (CThinkingLoop::AnyRunning()) return;
    ++m_index;
    mFill();
  });
  connect(ok, &QPushButton::clicked, this, [this] { accept(); });
}

void CDetailedInterpDlg::mInitDialog() {
  m_index = 0;
  m_seat = 0;
  // Checking a button from code does not send idClicked, so the list has to be filled by hand
  // below.
  m_Seats->button(0)->setChecked(true);
  mFill();
}

void CDetailedInterpDlg::mSelectSeat(int seat) {
  // While the computer calls, its worker owns the records: the click is not taken.
  if (seat < 0 || seat > 3 || CThinkingLoop::AnyRunning()) {
    // The click has already moved the mark, so it is set back to the seat still on display.
    m_Seats->button(m_seat)->setChecked(true);
    return;
  }
  if (seat == m_seat) return;
  m_seat = seat;
  m_index = 0;
  m_Seats->button(seat)->setChecked(true);
  mFill();
}

void CDetailedInterpDlg::mFill() {
  m_pList->clear();
  CMeaningAlternatives seat;
  // The seat's alternatives are copied, so the rest of the fill works on one state of them.
  if (const CBiddingMeaningRecords* r = recordsOf(m_Doc)) seat = r->m_PlayerAlternatives[m_seat];
  const std::vector<CMeaning>& possible = seat.mAlternatives();
  const std::vector<CMeaning>& denied = seat.mSecondList();
  const int nA = static_cast<int>(possible.size()), nB = static_cast<int>(denied.size());
  const QString name = seatName(m_seat);
  // This case must leave early: with no pages the clamp below would get an upper limit of -1,
  // under its lower limit.
  if (nA == 0 && nB == 0) {
    m_pList->addItem(noInterp());
    mEnable(kNextDescription, false);
    mEnable(kPreviousDescription, false);
    mSetText(kHeading, "Nothing known yet about " + name + "'s hand");
    repaint();
    return;
  }
  // With several possible holdings the first page is their combined description, the one the
  // Auction Interpretation window shows for the seat: both windows tell the same first.
  const int combined = nA > 1 ? 1 : 0;
  // The pages run combined, possible, denied. With 3 possible and 2 denied holdings there are 6:
  // page 0 is the combined one, 1 to 3 the possible, 4 and 5 the denied. A single possible holding
  // gets no combined page, as it would say the same twice.
  const int pages = combined + nA + nB;
  // The records may have changed since the last fill (a call made meanwhile): stay inside them.
  m_index = std::clamp(m_index, 0, pages - 1);
  // -1 stands for the combined page. In the example above page 4 gives 3, which equals nA and so
  // picks the first denied holding.
  const int i = m_index - combined;
  CMeaning shown;
  if (i < 0) {
    shown = seat.mGetEnvelope();
    mSetText(kHeading, "All of " + name + "'s possible holdings together:");
  } else if (i < nA) {
    shown = possible[i];
    mSetText(kHeading, nA == 1 ? name + " is known to hold:" : "One of " + name + "'s possible holdings is:");
  } else {
    shown = denied[i - nA];
    mSetText(kHeading, name + " does NOT have:");
  }
  AppendMeaningLines(shown, *m_pList);
  // A description can yield no lines at all; the list then says so instead of staying blank.
  if (m_pList->count() == 0) m_pList->addItem(noInterp());
  mEnable(kNextDescription, m_index < pages - 1);
  mEnable(kPreviousDescription, m_index != 0);
  repaint();
}

void CDetailedInterpDlg::mBackToOwner() {
  if (!m_Owner) return;
  m_Owner->m_bDetailShown = false;
  m_Owner->show();
}

// The owner is shown before this dialog hides, so one of the two is on screen throughout. The
// dialog is only hidden, not destroyed, which lets the owner show it again with its seat and page.
void CDetailedInterpDlg::accept() {
  mBackToOwner();
  hide();
  setResult(1);
}

void CDetailedInterpDlg::reject() {
  mBackToOwner();
  hide();
  setResult(2);
}

// --- Auction Interpretation ---

CAuctionInterpWnd::CAuctionInterpWnd(CTavik15Doc& doc, QWidget* parent)
    : CGameDialog(parent, "Auction Interpretation"), m_Doc(doc) {
  setModal(false);
  // No close box: the window ends with OK.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* grid = new QGridLayout(this);
  struct sPlace {
    int seat, label, list, name, row, column;
  };
  // The lists stand as on a compass, North at the top and West at the left. The list ids of South
  // and West are not in seat order, but the call labels must remain 1717 + seat, because mFill
  // computes them.
  const sPlace places[4] = {{0, 1201, 1663, 1717, 0, 1}, {1, 1202, 1664, 1718, 1, 2},
                            {2, 1203, 1666, 1719, 2, 1}, {3, 1204, 1665, 1720, 1, 0}};
  for (const sPlace& p : places) {
    auto* box = new QVBoxLayout;
    QLabel* label = mAddLabel(p.label, kSeatNames[p.seat]);
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    QListWidget* list = makeList(this);
    mRegister(p.list, list);
    list->setFixedSize(list->fontMetrics().horizontalAdvance("Stoprs in Diamon: double-double") + 30,
                       5 * list->fontMetrics().height() + 12);
    m_pSeatList[p.seat] = list;
    QLabel* call = mAddLabel(p.name, "++");
    call->setMinimumWidth(list->width());
    box->addWidget(label);
    box->addWidget(list);
    box->addWidget(call);
    grid->addLayout(box, p.row, p.column);
  }
  auto* buttons = new QHBoxLayout;
  QPushButton* ok = mAddButton(1, "OK");
  QPushButton* more = mAddButton(kMoreDetail, "More Detail");
  ok->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(more);
  buttons->addStretch();
  grid->addLayout(buttons, 3, 0, 1, 3);
  connect(ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(more, &QPushButton::clicked, this, [this] { mMoreDetail(); });
}

CAuctionInterpWnd::~CAuctionInterpWnd() = default;

void CAuctionInterpWnd::mInitDialog() { mFill(); }

void CAuctionInterpWnd::mFill() {
  for (QListWidget* l : m_pSeatList) l->clear();
  const CBiddingMeaningRecords* records = recordsOf(m_Doc);
  if (records)
    for (int seat = 0; seat < 4; ++seat)
      AppendMeaningLines(records->m_PlayerAlternatives[seat].mGetEnvelope(), *m_pSeatList[seat]);
  // Blanked first, so that a seat with no call among the latest four shows no name from an earlier
  // fill.
  for (int seat = 0; seat < 4; ++seat) mSetText(1717 + seat, QString());
  if (records && m_Doc.m_pTS) {
    const CTableSupervisor& ts = *m_Doc.m_pTS;
    const int n = ts.m_CallCount, dealer = ts.m_Dealer;
    // The four latest calls come from four different seats: each seat shows its latest call's name.
    for (int k = n - 1; k >= n - 4 && k >= 0 && dealer >= 0 && dealer < 4; --k) {
      // Call k belongs to the seat k places after the dealer. With dealer 3 and 6 calls, k runs
      // from 5 down to 2 and gives seats 0, 3, 2 and 1, each once.
      const int seat = (dealer + k) % 4;
      const int code = records->m_EngineCallInfos[k].m_Description;
      mSetText(1717 + seat, DialogText(2759 + code, code == 0 ? "Natural" : ""));
    }
  }
  for (QListWidget* l : m_pSeatList) {
    if (l->count() == 0) l->addItem(noInterp());
    if (l->count() > 4) l->setCurrentRow(l->count() - 1);
  }
  repaint();
}

void CAuctionInterpWnd::mMoreDetail() {
  // Shown again, it keeps its seat and page but tells what the records say now, as this
  // window does.
  if (!m_pDetailDlg)
    m_pDetailDlg = std::make_unique<CDetailedInterpDlg>(m_Doc, this);
  else if (!CThinkingLoop::AnyRunning())
    m_pDetailDlg->mFill();
  // Taken before hiding, so that the detail dialog opens where this window stood.
  const QPoint corner = frameGeometry().topLeft();
  hide();
  m_bDetailShown = true;
  m_pDetailDlg->move(corner);
  m_pDetailDlg->show();
  m_pDetailDlg->raise();
}

// Computes only, moving nothing: the result is the window's place, and boxTo receives the box's
// corner, which stays as it was if some side has room. QRect's right() and bottom() name the last
// pixel inside, hence the + 1 wherever an edge is meant.
QRect CAuctionInterpWnd::PlaceBeside(const QRect& bounds, const QRect& box, const QSize& own, QPoint& boxTo) {
  constexpr int kGap = 8;
  boxTo = box.topLeft();
  // If the window is larger than the bounds, the upper limit falls below the lower one. Raising it
  // to lo keeps std::clamp valid and lets the top or left edge win.
  auto clampTo = [](int v, int lo, int hi) { return std::clamp(v, lo, std::max(lo, hi)); };
  // Centres the window on the box's height: a box at 300 of height 200 and a window of height 400
  // give 200, and both have their middle at 400.
  const int besideY = clampTo(box.top() - (own.height() - box.height()) / 2, bounds.top(), bounds.bottom() + 1 - own.height());
  const int stackedX = clampTo(box.left() + (box.width() - own.width()) / 2, bounds.left(), bounds.right() + 1 - own.width());
  // Right of the box, left of it, below it, above it: the first that lies inside the bounds.
  const QRect tries[4] = {QRect(QPoint(box.right() + 1 + kGap, besideY), own),
                          QRect(QPoint(box.left() - kGap - own.width(), besideY), own),
                          QRect(QPoint(stackedX, box.bottom() + 1 + kGap), own),
                          QRect(QPoint(stackedX, box.top() - kGap - own.height()), own)};
  for (const QRect& r : tries)
    if (bounds.contains(r)) return r;
  // No room beside the box where it stands: it moves as little as lets both lie side by side,
  // or else one above the other.
  const int across = box.width() + kGap + own.width(), down = box.height() + kGap + own.height();
  if (across <= bounds.width()) {
    // Example: in bounds from 0 of width 1000, a box at 300 of width 400 and a window of width 500
    // need 908. The box may start at 92 at most, so it moves there, and the window takes 500 to
    // 999.
    const int left = clampTo(box.left(), bounds.left(), bounds.right() + 1 - across);
    const int top = clampTo(box.top(), bounds.top(), bounds.bottom() + 1 - box.height());
    boxTo = QPoint(left, top);
    return QRect(QPoint(left + box.width() + kGap, besideY), own);
  }
  if (down <= bounds.height()) {
    const int top = clampTo(box.top(), bounds.top(), bounds.bottom() + 1 - down);
    const int left = clampTo(box.left(), bounds.left(), bounds.right() + 1 - box.width());
    boxTo = QPoint(left, top);
    return QRect(QPoint(stackedX, top + box.height() + kGap), own);
  }
  // A screen too small for both: the window at its left, the box at its right, overlapping only
  // where they must.
  boxTo = QPoint(std::max(bounds.left(), bounds.right() + 1 - box.width()), box.top());
  return QRect(QPoint(bounds.left(), besideY), own);
}

void CAuctionInterpWnd::mPlaceBeside(QWidget& box) {
  // A window not yet shown may not have its final size, and the placement depends on it.
  if (!isVisible()) adjustSize();
  const QRect b = box.frameGeometry();
  const QSize own = frameGeometry().size();
  // Where windows can stand: the screen, and the main window where it reaches beyond it.
  QRect bounds = box.screen() ? box.screen()->availableGeometry() : QRect();
  if (box.parentWidget()) bounds = bounds.united(box.parentWidget()->window()->frameGeometry());
  QPoint boxTo;
  const QRect at = PlaceBeside(bounds, b, own, boxTo);
  if (boxTo != b.topLeft()) {
    // Shifts add up over repeated calls: (-100, 0) and then (-50, 20) leave (-150, 20), which
    // mMoveBoxBack undoes in one move.
    m_BoxShift += boxTo - b.topLeft();
    box.move(box.pos() + (boxTo - b.topLeft()));
  }
  move(at.topLeft());
  // The window is raised last, so it lies on top where the two have to overlap.
  box.raise();
  raise();
}

// The closing work shared by accept() and reject(). The box is asked for anew through an optional
// callback; if there is none, the shift is simply forgotten.
void CAuctionInterpWnd::mMoveBoxBack() {
  QWidget* box = m_BiddingBox ? m_BiddingBox() : nullptr;
  // Only a box that was moved aside goes back, by as much as it was moved, so that it never drifts.
  if (box && !m_BoxShift.isNull()) {
    box->move(box->pos() - m_BoxShift);
    box->raise();
  }
  // Cleared so that closing a second time cannot move the box again.
  m_BoxShift = QPoint();
  // The next More Detail therefore builds a new dialog and does not return to the old seat and
  // page.
  m_pDetailDlg.reset();
  m_bDetailShown = false;
}

void CAuctionInterpWnd::accept() {
  mMoveBoxBack();
  hide();
  setResult(1);
}

void CAuctionInterpWnd::reject() {
  mMoveBoxBack();
  hide();
  setResult(2);
}

// Ignoring the event stops Qt from closing the window itself; it goes through reject() instead, so
// the box returns to its place and the result is 2.
void CAuctionInterpWnd::closeEvent(QCloseEvent* e) {
  m_pDetailDlg.reset();
  m_bDetailShown = false;
  e->ignore();
  reject();
}
