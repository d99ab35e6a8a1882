#include "frame/dialogs/InterpretationWindows.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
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
  try {
    return &BiddingRecordsOf(*doc.m_pTS);
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

QListWidget* makeList(QWidget* parent) {
  auto* l = new QListWidget(parent);
  l->setSelectionMode(QAbstractItemView::NoSelection);
  l->setFocusPolicy(Qt::NoFocus);
  l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return l;
}

}  // namespace

void AppendMeaningLines(const CMeaning& m, QListWidget& list) {
  for (const std::string& line : MeaningLines(m)) list.addItem(QString::fromStdString(line));
}

// --- Detailed Interpretation ---

CDetailedInterpDlg::CDetailedInterpDlg(CTavik15Doc& doc, CAuctionInterpWnd* owner)
    : CGameDialog(nullptr, "Detailed Interpretation"), m_Doc(doc), m_Owner(owner) {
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
  m_Seats->button(0)->setChecked(true);
  mFill();
}

void CDetailedInterpDlg::mSelectSeat(int seat) {
  // While the computer calls, its worker owns the records: the click is not taken.
  if (seat < 0 || seat > 3 || CThinkingLoop::AnyRunning()) {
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
  std::vector<CMeaning> possible, denied;
  if (const CBiddingMeaningRecords* r = recordsOf(m_Doc)) {
    possible = r->m_PlayerAlternatives[m_seat].mAlternatives();
    denied = r->m_PlayerAlternatives[m_seat].mSecondList();
  }
  const int nA = static_cast<int>(possible.size()), nB = static_cast<int>(denied.size());
  const QString name = seatName(m_seat);
  if (nA == 0 && nB == 0) {
    m_pList->addItem(noInterp());
    mEnable(kNextDescription, false);
    mEnable(kPreviousDescription, false);
    mSetText(kHeading, "Nothing known yet about " + name + "'s hand");
    repaint();
    return;
  }
  // The records may have changed since the last fill (a call made meanwhile): stay inside them.
  m_index = std::clamp(m_index, 0, nA + nB - 1);
  const CMeaning* shown;
  if (m_index < nA) {
    shown = &possible[m_index];
    mSetText(kHeading, nA == 1 ? name + " is known to hold:" : "One of " + name + "'s possible holdings is:");
  } else {
    shown = &denied[m_index - nA];
    mSetText(kHeading, name + " does NOT have:");
  }
  AppendMeaningLines(*shown, *m_pList);
  if (m_pList->count() == 0) m_pList->addItem(noInterp());
  mEnable(kNextDescription, m_index < nA + nB - 1);
  mEnable(kPreviousDescription, m_index != 0);
  repaint();
}

void CDetailedInterpDlg::mBackToOwner() {
  if (!m_Owner) return;
  m_Owner->m_bDetailShown = false;
  m_Owner->show();
}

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
  for (int seat = 0; seat < 4; ++seat) mSetText(1717 + seat, QString());
  if (records && m_Doc.m_pTS) {
    const CTableSupervisor& ts = *m_Doc.m_pTS;
    const int n = ts.m_CallCount, dealer = ts.m_Dealer;
    // The four latest calls come from four different seats: each seat shows its latest call's name.
    for (int k = n - 1; k >= n - 4 && k >= 0 && dealer >= 0 && dealer < 4; --k) {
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
  if (!m_pDetailDlg) m_pDetailDlg = std::make_unique<CDetailedInterpDlg>(m_Doc, this);
  const QPoint corner = frameGeometry().topLeft();
  hide();
  m_bDetailShown = true;
  m_pDetailDlg->move(corner);
  m_pDetailDlg->show();
  m_pDetailDlg->raise();
}

void CAuctionInterpWnd::mPlaceBeside(QWidget& box) {
  const QRect b = box.frameGeometry();
  const QSize own = frameGeometry().size().isValid() && isVisible() ? frameGeometry().size() : sizeHint();
  box.move(b.left() - b.width() / 2, b.top());
  move(b.left() + b.width() / 2, b.top() - (own.height() - b.height()) / 2);
  box.raise();
  raise();
  m_BoxMoved = true;
}

void CAuctionInterpWnd::mMoveBoxBack() {
  QWidget* box = m_BiddingBox ? m_BiddingBox() : nullptr;
  // Only a box that was moved aside goes back, so that it never drifts.
  if (box && m_BoxMoved) {
    const QRect b = box->frameGeometry();
    box->move(b.left() + b.width() / 2, b.top());
    box->raise();
  }
  m_BoxMoved = false;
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

void CAuctionInterpWnd::closeEvent(QCloseEvent* e) {
  m_pDetailDlg.reset();
  m_bDetailShown = false;
  e->ignore();
  reject();
}
