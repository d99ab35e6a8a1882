/*
 * Edits the document's deal through a grid of check boxes, four suits by thirteen ranks, seen from
 * one seat at a time. A click changes the chosen seat's hand in the deal at once, not when OK is
 * pressed. The grid is then redrawn from the deal whenever the seat changes or cards are dealt or
 * cleared. Box ids and cards are converted by a fixed numbering in which the ace comes first in
 * each column. OK closes the dialog only when the deal is complete; otherwise it offers to deal
 * the rest and stays open.
 */
#include "frame/dialogs/EnterHandDlg.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdlib>

#include "document/Document.h"
#include "document/UserMessages.h"
#include "core/Deal.h"

namespace {

const int kCardCount = 1203, kSeat = 1065, kClearHands = 1057, kDealRest = 1085;
// The first (ace) box of each suit's column.
const int kFirstBox[4] = {1509, 1204, 1217, 1230};
const char* const kRanks[13] = {"A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2"};

// Dialog units to pixels: a quarter of the font's average character width across, an eighth of
// its height down; wider when the style's check box "10" would not fit its 22 units.
struct sDialogUnits {
  int cx, cy;
  // The division rounds up so that 22 units are never narrower than the box. For a box 45 pixels
  // wide, (180 + 21) / 22 gives 9, and 22 * 9 / 4 is 49 pixels; 8 would give only 44.
  sDialogUnits(const QFontMetrics& fm, int widestBox)
      : cx(std::max(fm.averageCharWidth(), (widestBox * 4 + 21) / 22)), cy(fm.height()) {}
  QRect operator()(int x, int y, int w, int h) const { return QRect(x * cx / 4, y * cy / 8, w * cx / 4, h * cy / 8); }
};

// The caption of the dialog's own messages.
std::string EnterHandCaption() { return DialogText(8117, "Enter Hand").toStdString(); }

}  // namespace

// The four id ranges don't overlap, so at most one suit matches: 1220 lies in 1217 to 1229 and
// gives suit 1. An id outside all of them gives -1.
int CEnterHandDlg::SuitOfBox(int id) {
  for (int suit = 0; suit < 4; ++suit)
    if (id >= kFirstBox[suit] && id <= kFirstBox[suit] + 12) return suit;
  return -1;
}

// Rank bits rise from the two (bit 0) to the ace (bit 12) while box ids run the other way, hence
// 12 - bit. The king of suit 1 has bit 11 and gives 1217 + 12 - 11 = 1218. A mask that is empty or
// holds several cards gives -1.
int CEnterHandDlg::BoxOf(const sCard& card) {
  if (card.m_suit < 0 || card.m_suit > 3) return -1;
  for (int bit = 0; bit < 13; ++bit)
    if (card.m_mask == 1 << bit) return kFirstBox[card.m_suit] + 12 - bit;
  return -1;
}

CEnterHandDlg::CEnterHandDlg(CTavik15Doc& doc, QWidget* parent) : CGameDialog(parent, "Enter Hand"), m_Doc(doc) {
  const sDialogUnits units(fontMetrics(), QCheckBox("10").sizeHint().width());
  setFixedSize(units(0, 0, 202, 171).size());

  const std::pair<int, const char*> buttons[] = {{1, "OK"}, {2, "Cancel"}, {kClearHands, "Clear Hands"}};
  const int buttonY[] = {7, 24, 41};
  for (int i = 0; i < 3; ++i)
    mAddButton(buttons[i].first, buttons[i].second)->setGeometry(units(145, buttonY[i], 50, 14));
  mAddButton(kDealRest, "Deal Rest")->setGeometry(units(145, 59, 50, 14));
  QPushButton* ok = static_cast<QPushButton*>(mButton(1));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(mButton(2), &QAbstractButton::clicked, this, &QDialog::reject);
  connect(mButton(kClearHands), &QAbstractButton::clicked, this, [this] { mClearHands(); });
  connect(mButton(kDealRest), &QAbstractButton::clicked, this, [this] { mDealRest(); });

  (new QLabel("Cards:", this))->setGeometry(units(141, 100, 21, 8));
  mAddLabel(kCardCount, "12")->setGeometry(units(166, 100, 13, 8));
  (new QLabel("Seat", this))->setGeometry(units(142, 122, 30, 8));
  m_SeatCombo = new QComboBox(this);
  m_SeatCombo->addItems({"North", "East", "South", "West"});
  m_SeatCombo->setGeometry(units(138, 134, 55, 14));
  mRegister(kSeat, m_SeatCombo);
  // Connected after the seats are added, because filling an empty combo box selects its first item
  // and would call mShowSeat before the check boxes exist.
  connect(m_SeatCombo, &QComboBox::currentIndexChanged, this, [this](int seat) { mShowSeat(seat); });

  const char* const suits[4] = {"Clubs", "Diams", "Hearts", "Spades"};
  const int groupX[4] = {7, 39, 72, 104}, boxX[4] = {8, 40, 73, 105};
  for (int suit = 0; suit < 4; ++suit) {
    (new QGroupBox(suits[suit], this))->setGeometry(units(groupX[suit], 7, 27, 157));
    for (int row = 0; row < 13; ++row) {
      const int id = kFirstBox[suit] + row, bit = 12 - row;
      auto* box = new QCheckBox(kRanks[row], this);
      box->setGeometry(units(boxX[suit], 20 + 11 * row, row == 4 ? 22 : 20, 10));
      mRegister(id, box);
      // The clicked signal comes from the user, not from setChecked, so mShowSeat can set check
      // marks without changing the deal.
      connect(box, &QCheckBox::clicked, this, [this, id, bit] { mToggleCard(id, bit); });
    }
  }
}

// Gives the document's own deal, not a copy, so changes made through it take effect immediately.
CDeal& CEnterHandDlg::mDeal() const { return m_Doc.m_DealRecord.m_Deal; }

// Sets the document's modified flag as well. mUpdateCardCount ends here, so showing another seat
// also sets it.
void CEnterHandDlg::mRequestRedraw() {
  m_Doc.m_pGuiData->m_FullRedraw = true;
  m_Doc.SetModifiedFlag(true);
}

void CEnterHandDlg::mUpdateCardCount(int seat) {
  mSetText(kCardCount, QString::number(mDeal().mHand(seat).mNumCards()));
  mRequestRedraw();
}

// Leaves part of each box's earlier state alone: a card held elsewhere is only disabled, and a
// free card is only unchecked, not enabled. This works because a card is freed either by its own
// seat, whose box is enabled, or by mClearHands, which enables every box first.
void CEnterHandDlg::mShowSeat(int seat) {
  if (seat < 0 || seat > 3) return;
  const CDeal& deal = mDeal();
  for (int suit = 0; suit < 4; ++suit) {
    for (int bit = 0; bit < 13; ++bit) {
      QCheckBox* box = mBox(BoxOf(sCard{suit, 1 << bit}));
      const int mask = 1 << bit;
      if (deal.mHand(seat).m_holdings[suit] & mask) {
        box->setEnabled(true);
        box->setChecked(true);
        continue;
      }
      bool held = false;
      for (int other = 1; other < 4 && !held; ++other) held = deal.mHand((seat + other) % 4).m_holdings[suit] & mask;
      // A card of another seat keeps its check mark; a free card loses it.
      if (held)
        box->setEnabled(false);
      else
        box->setChecked(false);
    }
  }
  mUpdateCardCount(seat);
}

// A box gets its check mark only while its holder is shown, so North and East must be passed
// through before South. West's cards are just disabled here.
void CEnterHandDlg::mShowFirstThreeSeats() {
  // North, East, then South: the grid ends on South with every other seat's cards disabled.
  for (int seat = NORTH; seat <= SOUTH; ++seat) mShowSeat(seat);
}

void CEnterHandDlg::mSelectSouthQuietly() {
  // Without the blocker the change of index would call mShowSeat again for a grid that already
  // shows South.
  const QSignalBlocker quiet(m_SeatCombo);
  m_SeatCombo->setCurrentIndex(SOUTH);
}

void CEnterHandDlg::mInitDialog() {
  mPlaceOverTable(*m_Doc.m_pGuiData);
  mShowFirstThreeSeats();
  mSelectSouthQuietly();
  m_Doc.m_pGuiData->mComputeHandVisibility();
  mRequestRedraw();
}

void CEnterHandDlg::mToggleCard(int id, int rankBit) {
  const int suit = SuitOfBox(id);
  if (suit < 0 || rankBit < 0 || rankBit > 12) {
    if (m_Doc.mMessages())
      m_Doc.mMessages()->mShow(DialogText(2575, "Error selecting suit").toStdString(), MESSAGE_EXCLAMATION);
    return;
  }
  const int seat = m_SeatCombo->currentIndex();
  QCheckBox* box = mBox(id);
  if (seat < 0 || seat > 3 || !box) return;
  const sCard card{suit, 1 << rankBit};
  CDeal& deal = mDeal();
  // The box has already changed when the click arrives, so a checked box means the card is to be
  // added.
  if (box->isChecked()) {
    CFixedLenVecPlayer4<bool> only(false);
    only[seat] = true;
    // Tests this seat alone, before the card is added: a hand that is already full refuses a
    // fourteenth card, and the box is unchecked again to match the deal.
    if (deal.mIsValidForSeats(only)) {
      if (m_Doc.mMessages())
        m_Doc.mMessages()->mShowCaptioned(DialogText(8119, "Each hand can only have 13 cards.").toStdString(),
                                          EnterHandCaption(), MESSAGE_STOP);
      box->setChecked(false);
      return;
    }
    deal.mAddCard(seat, card);
  } else {
    deal.mRemoveCard(seat, card);
  }
  mUpdateCardCount(seat);
}

void CEnterHandDlg::mDealRest() {
  CDeal& deal = mDeal();
  // A complete deal has no cards left to give out, so the grid and the chosen seat stay as they
  // are.
  if (deal.mIsValid()) return;
  deal.mCompleteAtRandom(std::rand());
  mShowFirstThreeSeats();
  // The grid shows South now; so does the seat box, and the next click goes to the seat shown.
  mSelectSouthQuietly();
  mRequestRedraw();
}

void CEnterHandDlg::mClearHands() {
  CDeal& deal = mDeal();
  for (int seat = 0; seat < 4; ++seat) deal.mClearHand(seat);
  // Cards of the other seats were disabled, and mShowSeat does not enable free cards, so every box
  // must be enabled before the grid is redrawn.
  for (int suit = 0; suit < 4; ++suit)
    for (int row = 0; row < 13; ++row) mEnable(kFirstBox[suit] + row, true);
  if (m_SeatCombo->currentIndex() >= 0) mShowSeat(m_SeatCombo->currentIndex());
  mRequestRedraw();
}

// Result 1 is what accept() passes. Any other result, such as Cancel, closes without checking the
// deal.
void CEnterHandDlg::done(int r) {
  if (r == 1 && !mDeal().mIsValid()) {
    // The dialog stays open either way; the user presses OK again.
    const std::string question =
        DialogText(8118, "Each hand must have 13 cards. Do you want to randomly deal the remaining cards?")
            .toStdString();
    // With no message object to ask through, the answer counts as Yes and the remaining cards are
    // dealt.
    if (!m_Doc.mMessages() || m_Doc.mMessages()->mAskYesNoCaptioned(question, EnterHandCaption(), MESSAGE_QUESTION))
      mDealRest();
    return;
  }
  CGameDialog::done(r);
}
