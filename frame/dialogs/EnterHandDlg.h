#pragma once
// The Enter Hand dialog: the user types a deal in card by card. A grid of 52 check boxes shows
// the hand of the seat chosen in the seat combo box: checking a box gives the card to that seat,
// clearing it takes the card back; cards of the other seats are checked and disabled. The dialog
// holds no deal of its own: it edits the document's deal record directly and asks for a full
// redraw after every change, so the table behind it shows the hands growing. Cancel undoes
// nothing.
//   1  OK, only with a complete deal (OK on an incomplete one offers to deal the rest)
//   2  Cancel

#include <QCheckBox>
#include <QComboBox>

#include "core/Types.h"
#include "frame/dialogs/GameDialog.h"

class CTavik15Doc;
class CDeal;

class CEnterHandDlg : public CGameDialog {
  Q_OBJECT

 public:
  explicit CEnterHandDlg(CTavik15Doc& doc, QWidget* parent = nullptr);

  // The box of each card and back: clubs 1509.., diamonds 1204.., hearts 1217.., spades 1230..,
  // each column from the ace (rank bit 12) down to the deuce (bit 0). -1: no box of a suit.
  static int BoxOf(const sCard& card);
  static int SuitOfBox(int id);

  // A card box was clicked: the box's new check mark gives its card to the selected seat or
  // takes it back.
  void mToggleCard(int id, int rankBit);
  // The grid as the hand of seat s, the other seats' cards disabled.
  void mShowSeat(int seat);
  void mDealRest();
  void mClearHands();

  QCheckBox* mBox(int id) const { return qobject_cast<QCheckBox*>(mControl(id)); }
  QComboBox* mSeatCombo() const { return m_SeatCombo; }

 protected:
  void mInitDialog() override;
  void done(int r) override;

 private:
  CDeal& mDeal() const;
  void mUpdateCardCount(int seat);
  void mRequestRedraw();
  void mShowFirstThreeSeats();
  // The seat box on South without the seat-change handler.
  void mSelectSouthQuietly();

  CTavik15Doc& m_Doc;
  QComboBox* m_SeatCombo = nullptr;
};
