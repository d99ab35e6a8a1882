/*
 * Lets the user describe hands and an auction, searches for deals that match, and hands the found
 * deal numbers to the document's list. Values go from the controls into m_Generator, from there
 * into m_Specs, and then into a CGeneratorRun made for one search. A timer polls that run for its
 * counts, and once it has ended mFinish collects the results and drops it. A non-null m_Run means
 * a search is under way, and the Run button, the closing of the window and the polling all go by
 * it. The auction is entered in a dialog of its own, and both windows draw it with the same grid.
 */
#include "frame/dialogs/DealGeneratorDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <climits>

#include "document/FrameCommands.h"

namespace {

// Indexed by seat. The dealer box lists the seats in the same order, so its index can be used as a
// seat number.
const char* const kSeatNames[4] = {"North", "East", "South", "West"};
// Indexed by strain: clubs, diamonds, hearts, spades. Strain 4, no trump, has no symbol and is
// written as text.
const QString kSuitSymbols[4] = {QString::fromUtf8("\u2663"), QString::fromUtf8("\u2666"),
                                 QString::fromUtf8("\u2665"), QString::fromUtf8("\u2660")};

QColor suitColour(int suit) { return suit == 1 || suit == 2 ? QColor(200, 0, 0) : QColor(Qt::black); }

// The whole text as a number; false for anything else (blanks around it are allowed).
bool readInt(const QString& text, int& value) {
  // Parsing into a wider type first lets 3000000000 be refused instead of being cut down to an
  // int. On failure the caller's value is left as it was, and empty text counts as a failure.
  bool ok = false;
  const long long v = text.trimmed().toLongLong(&ok);
  if (!ok || v < INT_MIN || v > INT_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

// A set hook replaces the message box entirely, so nothing blocks waiting for a click.
void showMessage(const std::function<void(const QString&)>& hook, QWidget* parent, const QString& text) {
  if (hook) {
    hook(text);
    return;
  }
  QMessageBox::information(parent, "Vivaze Tavik 29", text);
}

}  // namespace

QString AuctionCallText(TCall call) {
  switch (call) {
    case 0: return DialogText(8045, "Pass");
    case 1: return DialogText(8046, "Dbl");
    case 2: return DialogText(8047, "Rdbl");
    case kAnyCall: return DialogText(2547, "Any");
    default: break;
  }
  // A bid is level * 16 + strain: 18 is level 1, strain 2, one heart, and 36 is 2NT. A strain
  // above 4 is shown as a question mark.
  const int level = call / 16, strain = call % 16;
  if (strain == 4) return QString::number(level) + "NT";
  return QString::number(level) + (strain >= 0 && strain < 4 ? kSuitSymbols[strain] : QString("?"));
}

// --- The auction area -------------------------------------------------------------------------

CAuctionGrid::CAuctionGrid(QWidget* parent) : QWidget(parent) {
  setObjectName("auctionGrid");
  setMinimumSize(sizeHint());
}

// The grid keeps its own copy of the calls, so whoever changes the auction must call this again
// for the change to be drawn.
void CAuctionGrid::mSet(int dealer, const std::vector<TCall>& calls) {
  m_Dealer = dealer;
  m_Calls = calls;
  update();
}

QSize CAuctionGrid::sizeHint() const {
  const QFontMetrics m(font());
  // Makes room for a heading of 1.5 line heights and seven rows of 1.25 each, with four columns as
  // wide as the sample text.
  return QSize(4 * m.horizontalAdvance("Rdbl   ") + 16, static_cast<int>(m.height() * (1.5 + 7 * 1.25)) + 8);
}

void CAuctionGrid::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  p.setPen(palette().mid().color());
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  const QFontMetrics m(font());
  const int h = m.height(), columnWidth = (width() - 8) / 4;
  // Columns left to right: West, North, East, South.
  auto columnOf = [](int seat) { return (seat + 1) % 4; };
  p.setPen(palette().windowText().color());
  // Adding one and wrapping puts West, seat 3, in column 0 and North, seat 0, in column 1.
  for (int seat = 0; seat < 4; ++seat)
    p.drawText(4 + columnOf(seat) * columnWidth, 4 + m.ascent(), DialogText(8037 + seat, kSeatNames[seat]));
  // With dealer 4, "Any", there is no column to start from, so only the headings are drawn.
  if (m_Dealer < 0 || m_Dealer > 3) return;
  int seat = m_Dealer, row = 0;
  for (TCall call : m_Calls) {
    // With a line height of 16 the first row starts at 4 + 24 = 28 and the second at 48.
    const int top = 4 + static_cast<int>(1.5 * h) + row * static_cast<int>(1.25 * h);
    const int strain = call % 16;
    // Bids run from 16, one club, to 116, which is 7 * 16 + 4 or seven no trump. Only suit bids
    // take a suit colour.
    const bool suitBid = call >= 16 && call <= 116 && strain < 4;
    p.setPen(suitBid ? suitColour(strain) : palette().windowText().color());
    p.drawText(4 + columnOf(seat) * columnWidth, top + m.ascent(), AuctionCallText(call));
    // When North deals, the first row holds three calls, because the turn reaches West after
    // South. When West deals, the first row holds four.
    seat = (seat + 1) % 4;
    if (seat == 3) ++row;  // West starts a new row
  }
}

// --- Specified auction ------------------------------------------------------------------------

CSpecifiedAuctionDlg::CSpecifiedAuctionDlg(const int& dealer, QWidget* parent)
    : CGameDialog(parent, "Deal Generator Specified Auction"), mDealer(dealer) {
  auto* layout = new QVBoxLayout(this);
  m_Grid = new CAuctionGrid(this);
  m_Grid->mSet(mDealer, mCalls);
  mRegister(1001, m_Grid);
  layout->addWidget(m_Grid);
  auto* bids = new QGridLayout;
  for (int level = 1; level <= 7; ++level) {
    bids->addWidget(new QLabel(QString::number(level) + ".", this), level - 1, 0);
    for (int strain = 0; strain < 5; ++strain) {
      const TCall call = level * 16 + strain;
      // Ids go in blocks of seven per strain: one club is 1006, one diamond 1013 and seven no
      // trump 1006 + 28 + 6 = 1040. mUpdateButtons finds the buttons by the same formula.
      QPushButton* b = mAddButton(1006 + 7 * strain + (level - 1), AuctionCallText(call));
      if (strain < 4) {
        QPalette pal = b->palette();
        // The disabled look stays the style's: a button out of reach shows grey.
        pal.setColor(QPalette::Active, QPalette::ButtonText, suitColour(strain));
        pal.setColor(QPalette::Inactive, QPalette::ButtonText, suitColour(strain));
        b->setPalette(pal);
      }
      b->setMinimumWidth(44);
      connect(b, &QPushButton::clicked, this, [this, call] { mAddCall(call); });
      bids->addWidget(b, level - 1, 1 + strain);
    }
  }
  layout->addLayout(bids);
  auto* others = new QHBoxLayout;
  const std::pair<int, std::pair<const char*, TCall>> calls[] = {
      {1041, {"&Pass", 0}}, {1042, {"&Double", 1}}, {1043, {"Redoub&le", 2}}, {2435, {"&Any Call", kAnyCall}}};
  for (const auto& [id, c] : calls) {
    // The lambda captures this copy, so each button keeps its own call after the loop has moved
    // on.
    const TCall call = c.second;
    connect(mAddButton(id, c.first), &QPushButton::clicked, this, [this, call] { mAddCall(call); });
    others->addWidget(mButton(id));
  }
  layout->addLayout(others);
  auto* end = new QHBoxLayout;
  connect(mAddButton(2436, "&Rebid"), &QPushButton::clicked, this, [this] { mOnRebid(); });
  connect(mAddButton(1, "Do&ne"), &QPushButton::clicked, this, [this] { done(1); });
  end->addWidget(mButton(2436));
  end->addStretch();
  end->addWidget(mButton(1));
  layout->addLayout(end);
}

void CSpecifiedAuctionDlg::mInitDialog() { mUpdateButtons(); }

// Only the length is checked here. That a bid outranks the one before it depends on mUpdateButtons
// having disabled the lower bids.
void CSpecifiedAuctionDlg::mAddCall(TCall call) {
  if (static_cast<int>(mCalls.size()) >= kMaxCalls) return;
  mCalls.push_back(call);
  m_Grid->mSet(mDealer, mCalls);
  mUpdateButtons();
}

void CSpecifiedAuctionDlg::mOnRebid() {
  mCalls.clear();
  m_Grid->mSet(mDealer, mCalls);
  mUpdateButtons();
}

// Searches backwards for the last bid, passing over values outside 16 to 116. After 1NT, 20, the
// next bid is 20 + 12 = 32, two clubs. After seven no trump the result is 128, level 8, which
// leaves no bid button enabled. Without a bid the answer is 16, one club.
TCall CSpecifiedAuctionDlg::mLowestAvailableBid() const {
  for (auto it = mCalls.rbegin(); it != mCalls.rend(); ++it) {
    const TCall c = *it;
    if (c < 16 || c > 116) continue;
    return c % 16 == 4 ? c + 12 : c + 1;
  }
  return 16;
}

// This is more than a query: at the length limit it shows a message each time it is called.
// mUpdateButtons therefore calls it once and keeps the answer.
bool CSpecifiedAuctionDlg::mIsAuctionComplete() {
  if (static_cast<int>(mCalls.size()) == kMaxCalls) {
    showMessage(m_Show, this,
                DialogText(2548, "You have reached the maximum allowable length of the specified auction in the deal "
                                 "generator!"));
    return true;
  }
  // Three opening passes do not end an auction, since the fourth player may still bid. From four
  // calls on, three passes at the end close it, which covers both a passed-out deal and a final
  // bid.
  if (mCalls.size() < 4) return false;
  const std::size_t n = mCalls.size();
  return mCalls[n - 1] == 0 && mCalls[n - 2] == 0 && mCalls[n - 3] == 0;
}

void CSpecifiedAuctionDlg::mUpdateButtons() {
  const TCall lowest = mLowestAvailableBid();
  const int l0 = lowest / 16, s0 = lowest % 16;
  const bool complete = mIsAuctionComplete();
  // After one heart the lowest bid is 19, so one spade, 1NT and everything from level 2 up stay
  // enabled. A complete auction disables them all.
  for (int level = 1; level <= 7; ++level)
    for (int strain = 0; strain < 5; ++strain)
      mEnable(1006 + 7 * strain + (level - 1), !complete && (level > l0 || (level == l0 && strain >= s0)));
  for (int id : {1041, 1042, 1043, 2435}) mEnable(id, !complete);
  mEnable(2436, true);
  // Focus goes to Done after each change, as the button just clicked may now be disabled.
  if (QAbstractButton* done = mButton(1)) done->setFocus();
}

// --- Deal generator ---------------------------------------------------------------------------

namespace {
// Control ids of the range edits.
int totalMinId(int seat) { return 2395 + seat; }
int totalMaxId(int seat) { return 2399 + seat; }
int hcpMinId(int seat) { return 2387 + seat; }
int hcpMaxId(int seat) { return 2391 + seat; }
// Each seat has four ids in a row, one per suit: East's hearts are 2355 + 4 + 2 = 2361. The
// minimums end at 2370, just before the maximums begin, so the two blocks do not overlap.
int lengthMinId(int seat, int suit) { return 2355 + 4 * seat + suit; }
int lengthMaxId(int seat, int suit) { return 2371 + 4 * seat + suit; }
}  // namespace

CDealGeneratorDlg::CDealGeneratorDlg(const CFixedLenVecPartnership2<sPairProfile>& profiles,
                                     std::vector<sGeneratedDeal>& deals, int seed, QWidget* parent)
    : CGameDialog(parent, "Deal Generator"), m_Profiles(profiles), m_Deals(deals) {
  m_Deals.clear();
  m_Generator.mClearAll(CDealGenerator::ClampSeed(seed));
  auto* layout = new QVBoxLayout(this);

  // The ranges: one column per seat, a row per measure.
  auto* ranges = new QGroupBox("Hands", this);
  auto* grid = new QGridLayout(ranges);
  // Column 0 holds the row labels. Each seat takes two columns, for minimum and maximum, and then
  // a spacer: South, seat 2, uses 7 and 8, and the spacers are 3, 6 and 9.
  for (int seat = 0; seat < 4; ++seat) {
    auto* head = new QLabel("<b>" + DialogText(8037 + seat, kSeatNames[seat]) + "</b>", ranges);
    head->setAlignment(Qt::AlignCenter);
    grid->addWidget(head, 0, 1 + 3 * seat, 1, 2);
  }
  // minId and maxId are functions from a seat to a control id, which lets one helper build the
  // rows for points and for suit lengths.
  auto addRow = [&](int row, const QString& label, QColor colour, auto minId, auto maxId) {
    auto* l = new QLabel(label, ranges);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    grid->addWidget(l, row, 0);
    for (int seat = 0; seat < 4; ++seat) {
      for (int end = 0; end < 2; ++end) {
        auto* e = new QLineEdit(ranges);
        e->setFixedWidth(QFontMetrics(e->font()).horizontalAdvance("000") + 14);
        e->setAlignment(Qt::AlignRight);
        mRegister(end == 0 ? minId(seat) : maxId(seat), e);
        grid->addWidget(e, row, 1 + 3 * seat + end);
      }
    }
  };
  addRow(1, "Total:", palette().windowText().color(), totalMinId, totalMaxId);
  addRow(2, "High card:", palette().windowText().color(), hcpMinId, hcpMaxId);
  for (int r = 0; r < 4; ++r) {
    const int suit = 3 - r;  // spades at the top
    // The lambdas fix the suit of this row, so that addRow can call them with a seat alone.
    addRow(3 + r, kSuitSymbols[suit] + " length", suitColour(suit), [suit](int s) { return lengthMinId(s, suit); },
           [suit](int s) { return lengthMaxId(s, suit); });
  }
  grid->setColumnMinimumWidth(3, 12);
  grid->setColumnMinimumWidth(6, 12);
  grid->setColumnMinimumWidth(9, 12);
  layout->addWidget(ranges);

  // Dealer, auction, seed, count.
  auto* middle = new QHBoxLayout;
  auto* left = new QGridLayout;
  m_Dealer = new QComboBox(this);
  // The index is stored directly as the generator's dealer, so the order matters: 0 to 3 are seats
  // and 4 is "Any".
  m_Dealer->addItems({"North", "East", "South", "West", "Any"});
  mRegister(2403, m_Dealer);
  left->addWidget(new QLabel("Dealer:", this), 0, 0);
  left->addWidget(m_Dealer, 0, 1);
  left->addWidget(mAddButton(2404, "Set &Auction"), 1, 0, 1, 2);
  auto* seedEdit = new QLineEdit(this);
  mRegister(2420, seedEdit);
  left->addWidget(new QLabel("Seed:", this), 2, 0);
  left->addWidget(seedEdit, 2, 1);
  auto* countEdit = new QLineEdit(this);
  mRegister(2421, countEdit);
  left->addWidget(new QLabel("Deals to find:", this), 3, 0);
  left->addWidget(countEdit, 3, 1);
  left->addWidget(new QLabel("Timer:", this), 4, 0);
  left->addWidget(mAddLabel(2422, "0"), 4, 1);
  left->addWidget(new QLabel("Tested:", this), 5, 0);
  left->addWidget(mAddLabel(2424, "0"), 5, 1);
  left->addWidget(new QLabel("Valid:", this), 6, 0);
  left->addWidget(mAddLabel(2423, "0"), 6, 1);
  middle->addLayout(left);
  m_Grid = new CAuctionGrid(this);
  mRegister(1001, m_Grid);
  auto* auctionBox = new QVBoxLayout;
  auctionBox->addWidget(new QLabel("Auction:", this));
  auctionBox->addWidget(m_Grid);
  auctionBox->addStretch();
  middle->addLayout(auctionBox);
  auto* listBox = new QVBoxLayout;
  listBox->addWidget(new QLabel("Deals:", this));
  m_List = new QListWidget(this);
  // The order shown here has no effect on play, because mFinish fills the document's list from the
  // run and not from this widget.
  m_List->setSortingEnabled(true);
  m_List->setMinimumWidth(QFontMetrics(m_List->font()).horizontalAdvance("2147483647") + 40);
  mRegister(2425, m_List);
  listBox->addWidget(m_List);
  middle->addLayout(listBox);
  layout->addLayout(middle);

  auto* buttons = new QHBoxLayout;
  for (const auto& [id, text] : {std::pair{2352, "&Run"}, std::pair{2350, "&NS Pair Profile"},
                                 std::pair{2351, "&EW Pair Profile"}, std::pair{2353, "&Clear All"},
                                 std::pair{2354, "&Save"}, std::pair{2426, "&Play"}, std::pair{2, "E&xit"}})
    buttons->addWidget(mAddButton(id, text));
  layout->addLayout(buttons);

  connect(mButton(2352), &QAbstractButton::clicked, this, [this] { mOnRun(); });
  connect(mButton(2404), &QAbstractButton::clicked, this, [this] { mOnSetAuction(); });
  connect(mButton(2353), &QAbstractButton::clicked, this, [this] { mOnClearAll(); });
  connect(mButton(2354), &QAbstractButton::clicked, this, [this] { mOnSave(); });
  connect(mButton(2350), &QAbstractButton::clicked, this, [this] { mPostToFrame(ID_NS_PAIR_OPTIONS); });
  connect(mButton(2351), &QAbstractButton::clicked, this, [this] { mPostToFrame(ID_EW_PAIR_OPTIONS); });
  // The edits can be changed after a run, so Play reads and checks them again. A wrong value is
  // reported and the window stays open.
  connect(mButton(2426), &QAbstractButton::clicked, this, [this] {
    QString wrong;
    if (!mReadControls(wrong)) {
      showMessage(m_Show, this, wrong);
      return;
    }
    done(1);
  });
  connect(mButton(2), &QAbstractButton::clicked, this, [this] { done(2); });
  // The activated signal comes only from a choice by the user. Setting the index in mWriteControls
  // does not send it, and so does not clear the auction.
  connect(m_Dealer, qOverload<int>(&QComboBox::activated), this, [this](int) { mOnDealerChanged(); });
  // The window asks the run for news ten times a second, which keeps the widget updates on the
  // window's own thread.
  m_Poll.setInterval(100);
  connect(&m_Poll, &QTimer::timeout, this, [this] { mPoll(); });
  mWriteControls();
}

CDealGeneratorDlg::~CDealGeneratorDlg() { m_Run.reset(); }

// Save and Play stay off until a run has found at least one deal.
void CDealGeneratorDlg::mInitDialog() {
  mEnable(2354, false);
  mEnable(2426, false);
}

void CDealGeneratorDlg::done(int r) {
  // Closing ends a run first: the worker reads the specifications this window owns.
  if (m_Run) {
    // Deals found before the window closes still reach the document, because mFinish stores them.
    // It also resets m_Run, so the base class is reached with no search left.
    m_Run->mStop();
    m_Run->mWait();
    mFinish();
  }
  CGameDialog::done(r);
}

void CDealGeneratorDlg::mWriteControls() {
  const CDealGenerator& g = m_Generator;
  for (int seat = 0; seat < 4; ++seat) {
    mSetText(totalMinId(seat), QString::number(g.mTotalRanges[seat].min));
    mSetText(totalMaxId(seat), QString::number(g.mTotalRanges[seat].max));
    mSetText(hcpMinId(seat), QString::number(g.mHcpRanges[seat].min));
    mSetText(hcpMaxId(seat), QString::number(g.mHcpRanges[seat].max));
    for (int suit = 0; suit < 4; ++suit) {
      mSetText(lengthMinId(seat, suit), QString::number(g.mLengthRanges[seat][suit].min));
      mSetText(lengthMaxId(seat, suit), QString::number(g.mLengthRanges[seat][suit].max));
    }
  }
  m_Dealer->setCurrentIndex(g.mDealer);
  mSetText(2420, QString::number(g.mSeed));
  mSetText(2421, QString::number(g.mNumDeals));
  m_Grid->mSet(g.mDealer, g.mAuction);
}

bool CDealGeneratorDlg::mReadControls(QString& wrong) {
  CDealGenerator& g = m_Generator;
  QStringList notNumbers;
  // Each readable number goes into the generator at once, even when another field fails, and an
  // unreadable field keeps its earlier value. The names are collected so that one message can list
  // them all.
  auto read = [&](int id, int& into, const QString& what) {
    if (!readInt(mText(id), into)) notNumbers << what;
  };
  for (int seat = 0; seat < 4; ++seat) {
    const QString name = kSeatNames[seat];
    read(totalMinId(seat), g.mTotalRanges[seat].min, name + "'s least total points");
    read(totalMaxId(seat), g.mTotalRanges[seat].max, name + "'s most total points");
    read(hcpMinId(seat), g.mHcpRanges[seat].min, name + "'s least high-card points");
    read(hcpMaxId(seat), g.mHcpRanges[seat].max, name + "'s most high-card points");
    for (int suit = 0; suit < 4; ++suit) {
      read(lengthMinId(seat, suit), g.mLengthRanges[seat][suit].min, name + "'s least length");
      read(lengthMaxId(seat, suit), g.mLengthRanges[seat][suit].max, name + "'s most length");
    }
  }
  g.mDealer = m_Dealer->currentIndex();
  read(2420, g.mSeed, "the seed");
  read(2421, g.mNumDeals, "the deals to find");
  // The range check runs even after unreadable fields, for which it sees the earlier values. If it
  // finds nothing wrong, the general message is put in front of the list of names.
  std::string out = g.mCheckRanges();
  QString text = QString::fromStdString(out);
  if (!notNumbers.isEmpty()) {
    if (text.isEmpty()) text = DialogText(7007, "The deal specifications are wrong! Try again!");
    text += "\nNot a number: " + notNumbers.join(", ") + ".";
  }
  wrong = text;
  return text.isEmpty();
}

// One button both starts and stops, and m_Run decides which, not the button's text.
void CDealGeneratorDlg::mOnRun() {
  if (m_Run) {
    mOnStop();
    return;
  }
  mGenerate();
}

void CDealGeneratorDlg::mGenerate() {
  QString wrong;
  if (!mReadControls(wrong)) {
    showMessage(m_Show, this, wrong);
    return;
  }
  // The worker reads m_Specs during the run, so it is rebuilt only here, which mOnRun reaches when
  // no run exists.
  if (!m_Generator.mBuildDealSpecs(m_Specs) || CDealGenerator::mAreSpecsEmpty(m_Specs)) {
    showMessage(m_Show, this, DialogText(7008, "The deal specifications are empty! Try again!"));
    return;
  }
  // The bidding level matters only when an auction is specified. front() depends on the empty test
  // above. Answering yes gives up this run, so that the pair profiles can be changed first.
  if (!m_Specs.front().m_calls.empty() &&
      (m_Profiles[0].m_levels.m_biddingLevel != 0 || m_Profiles[1].m_levels.m_biddingLevel != 0)) {
    const QString ask = DialogText(2549,
                                   "Warning: At least in one of N/S or E/W pair profiles the bidding level is not 1 "
                                   "(not immediate) and that might lead to slow generation. Do you wish to change "
                                   "the pair profiles?");
    const bool yes = m_AskYesNo ? m_AskYesNo(ask)
                                : QMessageBox::question(this, "Vivaze Tavik 29", ask) == QMessageBox::Yes;
    if (yes) return;
  }
  m_List->clear();
  // No count equals -1, so the first poll always refreshes the list.
  m_ShownFound = -1;
  mSetIdleControls(false);
  mSetText(2352, DialogText(7063, "Stop"));
  // The run works from its own first number: the seed stays, so the same run finds the same deals.
  m_Run = std::make_unique<CGeneratorRun>(m_Specs, CDealGenerator::ClampSeed(m_Generator.mSeed),
                                          m_Generator.mNumDeals, m_Profiles);
  m_Started = QDateTime::currentMSecsSinceEpoch();
  m_Poll.start();
}

// m_Run stays in place here, and a later poll that finds the worker ended calls mFinish. Until
// then another press of the button comes back to this method.
void CDealGeneratorDlg::mOnStop() {
  if (m_Run) m_Run->mStop();
  mSetText(2352, DialogText(7065, "Run"));
}

void CDealGeneratorDlg::mPoll() {
  if (!m_Run) return;
  mShowCounts();
  if (!m_Run->mIsRunning()) mFinish();
}

void CDealGeneratorDlg::mShowCounts() {
  if (!m_Run) return;
  // Whole seconds are shown: 2999 milliseconds give 2.
  mSetText(2422, QString::number((QDateTime::currentMSecsSinceEpoch() - m_Started) / 1000));
  mSetText(2424, QString::number(m_Run->mNumTested()));
  const int found = m_Run->mNumFound();
  mSetText(2423, QString::number(found));
  // The list is rebuilt only when the count has changed, otherwise each poll would empty it and
  // lose the user's selection.
  if (found == m_ShownFound) return;
  m_ShownFound = found;
  m_List->clear();
  for (const sFoundDeal& f : m_Run->mFoundDeals()) m_List->addItem(QString::number(f.m_dealNumber));
}

// Needs a non-null m_Run, which the callers check. The timer stops first, then the wait lets the
// worker end, so the counts shown next are final.
void CDealGeneratorDlg::mFinish() {
  m_Poll.stop();
  m_Run->mWait();
  mShowCounts();
  // Both results are copied before the reset destroys the run that holds them.
  const std::vector<sFoundDeal> found = m_Run->mFoundDeals();
  const std::vector<std::string> problems = m_Run->mProblems();
  m_Run.reset();
  // The list is played from its back: the first deal found is played first.
  m_Deals.clear();
  // Deals found in the order 12, 40, 77 are stored as 77, 40, 12. Only the number of each deal is
  // filled in.
  for (auto it = found.rbegin(); it != found.rend(); ++it) {
    sGeneratedDeal d;
    d.mDealNumber = it->m_dealNumber;
    m_Deals.push_back(d);
  }
  mSetText(2352, DialogText(7065, "Run"));
  mSetIdleControls(true);
  mEnable(2354, !found.empty());
  mEnable(2426, !found.empty());
  if (!problems.empty()) {
    QString text = DialogText(7007, "The deal specifications are wrong! Try again!");
    for (const std::string& p : problems) text += "\n" + QString::fromStdString(p);
    showMessage(m_Show, this, text);
  }
}

// Save and Play are switched off here but never on, because mFinish enables them only when deals
// were found. The Run button is left out, as it has to work as Stop during a run.
void CDealGeneratorDlg::mSetIdleControls(bool idle) {
  for (int id : {2350, 2351, 2353, 2, 2403, 2404}) mEnable(id, idle);
  if (!idle) {
    mEnable(2354, false);
    mEnable(2426, false);
  }
}

bool CDealGeneratorDlg::mWaitForRun(int timeoutMs) {
  QElapsedTimer t;
  t.start();
  // Pumping events lets the poll timer fire, and that may already have reset m_Run, hence the
  // second test before mPoll. The result is false when the time runs out with the run still there.
  while (m_Run && t.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (m_Run && !m_Run->mIsRunning()) mPoll();
  }
  return !m_Run;
}

// The calls are assigned to seats by counting from the dealer, so a new dealer would give them to
// other players. The auction is therefore dropped.
void CDealGeneratorDlg::mOnDealerChanged() {
  m_Generator.mDealer = m_Dealer->currentIndex();
  m_Generator.mAuction.clear();
  m_Grid->mSet(m_Generator.mDealer, m_Generator.mAuction);
}

void CDealGeneratorDlg::mOnSetAuction() {
  const int dealer = m_Dealer->currentIndex();
  if (dealer < 0 || dealer > 3) {
    showMessage(m_Show, this, DialogText(9012, "Please select a dealer before entering an auction sequence!"));
    return;
  }
  std::vector<TCall> calls;
  bool given = false;
  if (m_SpecifyAuction) {
    given = m_SpecifyAuction(dealer, calls);
  } else {
    CSpecifiedAuctionDlg dlg(dealer, this);
    // Only Done ends that dialog with 1. Any other way out leaves the generator's auction
    // unchanged, while Done with no calls replaces it with an empty one.
    given = dlg.exec() == 1;
    calls = dlg.mCalls;
  }
  if (!given) return;
  m_Generator.mDealer = dealer;
  m_Generator.mAuction = calls;
  m_Grid->mSet(dealer, calls);
}

void CDealGeneratorDlg::mOnClearAll() {
  // Without the hook the present seed is used again. It is read as the argument, before mClearAll
  // starts to reset the generator.
  m_Generator.mClearAll(CDealGenerator::ClampSeed(m_NextSeed ? m_NextSeed() : m_Generator.mSeed));
  m_Deals.clear();
  // The cleared values must be written back to the edits, because the next run reads the edits and
  // would otherwise restore the old ranges.
  mWriteControls();
  for (int id : {2422, 2424, 2423}) mSetText(id, "0");
  m_List->clear();
}

void CDealGeneratorDlg::mOnSave() {
  std::string path;
  if (!m_ChooseSavePath || !m_ChooseSavePath(path)) return;
  // The file is written from the document's list as mFinish left it, in reverse order of finding.
  if (!WriteGeneratedDealsFile(path, m_Deals)) showMessage(m_Show, this, "Error saving file!");
}
