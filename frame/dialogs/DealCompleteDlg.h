#pragma once
// The Deal Complete dialog at the end of the play. It only decides; its result says what the
// caller does next:
//   1     "Score this Deal": score the deal
//   2     "Return to Main Menu", the close box, Esc
//   1080  "Replay this Deal"
//   1082  "Save Deal in PPL": save the settings and open the library
//   1083  "Go to Next Deal" (and the first button of a single-deal game in a library mode)
// "Review Bidding", "Review Play" and "Print this Deal" act at once and leave it open; so does
// the next-deal button while a deal list is played (it reads "Read Commentary" then).

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/Types.h"
#include "frame/dialogs/GameDialog.h"

class CTavik15Doc;
class CTableSupervisor;

// The auction as the review window takes it: the calls made, in order, from the dealer's.
struct sAuctionCopy {
  int m_Count = 0;
  int m_Dealer = 4;
  std::vector<TCall> m_Calls;  // 319 entries; the first m_Count are the calls
};

// The play as the review window takes it.
struct sPlayCopy {
  int m_Tricks = 0;                                // completed tricks, 0..13
  std::array<int, 14> m_Leaders{};                 // leader of trick i for i <= m_Tricks, else 4
  std::array<std::array<sCard, 4>, 13> m_Plays{};  // tricks in playing order; row m_Tricks so far
  int m_CardsInTrick = 0;
  int m_TrickWinner = 4;
  int m_Declarer = 4;
  int m_SeatOnTurn = 4;
};

sAuctionCopy CopyAuction(const CTableSupervisor& ts);
sPlayCopy CopyPlay(const CTableSupervisor& ts);

class CDealCompleteDlg : public CGameDialog {
  Q_OBJECT

 public:
  // The screen handler passes no parent.
  explicit CDealCompleteDlg(CTavik15Doc& doc, QWidget* parent = nullptr);
  ~CDealCompleteDlg() override;

  // The review windows are made by their own part of the program; this dialog owns what they
  // return and places it beside itself. Unset, the two review buttons are disabled.
  std::function<QWidget*(const sAuctionCopy&, QWidget* parent)> m_MakeReviewBidding;
  std::function<QWidget*(const sPlayCopy&)> m_MakeReviewPlay;

  QWidget* mReviewBidding() const { return m_pReviewBidding.get(); }
  QWidget* mReviewPlay() const { return m_pReviewPlay.get(); }

 protected:
  void mInitDialog() override;

 private:
  void mOnScore();
  void mOnNextDeal();
  void mOnReviewBidding();
  void mOnReviewPlay();

  CTavik15Doc& m_Doc;
  std::unique_ptr<QWidget> m_pReviewBidding;
  std::unique_ptr<QWidget> m_pReviewPlay;
};
