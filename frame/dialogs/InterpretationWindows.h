#pragma once
// The two windows that show what the auction has told about the hands: "Auction Interpretation"
// (all four seats at once, laid out like the table, each with the combined description of its
// possible holdings and the convention name of its latest call) and "Detailed Interpretation"
// (one seat, paging through its possible holdings and then the holdings it has denied). Both are
// modeless; they read the table's records between computer steps and change nothing.

#include <QListWidget>
#include <array>
#include <functional>
#include <memory>

#include "frame/dialogs/GameDialog.h"

class CTavik15Doc;
class CMeaning;
class QButtonGroup;
class CAuctionInterpWnd;

// Appends the lines of a description to a list box (nothing for a description that restricts
// nothing: the caller adds "No interp for this seat" to a list that stays empty).
void AppendMeaningLines(const CMeaning& m, QListWidget& list);

class CDetailedInterpDlg : public CGameDialog {
  Q_OBJECT

 public:
  CDetailedInterpDlg(CTavik15Doc& doc, CAuctionInterpWnd* owner);

  int m_index = 0;  // over the combined description (of several possible holdings), the possible
                    // holdings, then the denied ones
  int m_seat = 0;
  void mFill();
  void mSelectSeat(int seat);  // a click on the seat's radio button
  QListWidget* mList() const { return m_pList; }

  void accept() override;
  void reject() override;

 protected:
  void mInitDialog() override;

 private:
  void mBackToOwner();
  CTavik15Doc& m_Doc;
  CAuctionInterpWnd* m_Owner;
  QListWidget* m_pList = nullptr;
  QButtonGroup* m_Seats = nullptr;
};

class CAuctionInterpWnd : public CGameDialog {
  Q_OBJECT

 public:
  CAuctionInterpWnd(CTavik15Doc& doc, QWidget* parent);
  ~CAuctionInterpWnd() override;

  std::unique_ptr<CDetailedInterpDlg> m_pDetailDlg;
  bool m_bDetailShown = false;
  std::array<QListWidget*, 4> m_pSeatList{};  // by seat: North 1663, East 1664, South 1666, West 1665

  // The bidding box beside which the window stands; OK and Cancel move it back where it was.
  std::function<QWidget*()> m_BiddingBox;

  void mFill();
  void mMoreDetail();
  // Places this window beside the bidding box, covering none of it; the box moves only where
  // the screen has no room for both as it stands.
  void mPlaceBeside(QWidget& box);
  // Where a window of size `own` goes beside the box inside the bounds, and where the box goes
  // (it stays unless there is no room): right of the box, left of it, below, above.
  static QRect PlaceBeside(const QRect& bounds, const QRect& box, const QSize& own, QPoint& boxTo);

  void accept() override;
  void reject() override;

 protected:
  void mInitDialog() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void mMoveBoxBack();
  CTavik15Doc& m_Doc;
  QPoint m_BoxShift;  // how far the box was moved to make room for this window
};
