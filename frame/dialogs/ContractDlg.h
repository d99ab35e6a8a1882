#pragma once
// The Contract dialog at the end of the auction: the contract and its declarer, or that the
// auction was passed out. It only decides: the result says what the caller does next.
//   1     OK, Esc, and "Play for <declarer>" after its own work: go on by the table state
//   2     "Exit" (the relabelled play-for button in convention practice): the main menu
//   1051  "Rebid": the auction of the same deal again
//   1053  "Change a bid": the force-a-call mode
//   3285  "Change Interp": change a call's interpretation

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include "frame/dialogs/GameDialog.h"

class CTavik15Doc;

class CContractDlg : public CGameDialog {
  Q_OBJECT

 public:
  // The screen handler passes the main frame as parent and the bidding box as the window the
  // dialog stands over: the box may go while the dialog is up (a command run inside its loop),
  // the frame does not.
  explicit CContractDlg(CTavik15Doc& doc, QWidget* parent = nullptr, QWidget* placeOver = nullptr);

  // The text of the contract line: "The contract is 4 Spades Doubled" ("4 Spades", then a blank,
  // then the doubling word); a value that is no call throws std::out_of_range("BID_LEVEL").
  static QString ContractLine(int contractCall, int doubling);
  // The convention-practice feedback of a practised convention and call.
  static QString PracticeFeedback(int convention, int call, bool mustNotBeUsed);

  // Where the dialog of this size stands: at (20, 110) dialog units (two pixels each, as the
  // box's) from the top left of the bidding box's client area `box`, over the box's last row of
  // buttons, which the ended auction leaves idle, and the middle of the table below it; the final
  // auction stays in sight. Moved only as far as it must to stay inside `frame`.
  static QPoint PlaceByTheBox(const QRect& box, const QSize& own, const QRect& frame);

  // Esc does what OK does.
  void reject() override { mOnOK(); }

 protected:
  void mInitDialog() override;

 private:
  void mPlace();
  void mOnOK();
  void mPlayForDeclarer();

  CTavik15Doc& m_Doc;
  QPointer<QWidget> m_PlaceOver;
};
