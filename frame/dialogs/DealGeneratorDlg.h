#pragma once
// The deal generator's windows: "Deal Generator" (ranges of points and suit lengths per seat,
// a dealer, an auction, the count and the first deal number; Run finds the deals on a worker
// thread while the window shows the counts, and Stop ends it), "Deal Generator Specified
// Auction" (the auction entered call by call) and the four-column auction drawing they share.
//
// Messages and file choices go through hooks, so that the windows run under test; unset, a
// message box is shown and the save is cancelled.

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/GeneratedDeals.h"
#include "frame/dialogs/GameDialog.h"
#include "generator/DealGenerator.h"

class QListWidget;
class QLineEdit;
class QComboBox;

// The auction area: columns West, North, East, South; the dealer's call first, in its column.
class CAuctionGrid : public QWidget {
 public:
  explicit CAuctionGrid(QWidget* parent);
  void mSet(int dealer, const std::vector<TCall>& calls);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int m_Dealer = 4;
  std::vector<TCall> m_Calls;
};

// A call as the auction shows it: "Pass", "Dbl", "Rdbl", "Any", "2NT", "1♥".
QString AuctionCallText(TCall call);

class CSpecifiedAuctionDlg : public CGameDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxCalls = 20;
  CSpecifiedAuctionDlg(const int& dealer, QWidget* parent);

  int mDealer;
  std::vector<TCall> mCalls;
  std::function<void(const QString&)> m_Show;

  void mAddCall(TCall call);
  void mOnRebid();
  TCall mLowestAvailableBid() const;
  bool mIsAuctionComplete();
  void mUpdateButtons();

 protected:
  void mInitDialog() override;

 private:
  CAuctionGrid* m_Grid;
};

class CDealGeneratorDlg : public CGameDialog {
  Q_OBJECT

 public:
  // The profiles are those the computer players bid with, read at each run (the pair-profile
  // buttons change them between runs); they and `deals`, the document's list, outlive the dialog,
  // which empties the list now and fills it after each run (the deals in reverse order of finding).
  CDealGeneratorDlg(const CFixedLenVecPartnership2<sPairProfile>& profiles, std::vector<sGeneratedDeal>& deals,
                    int seed, QWidget* parent);
  ~CDealGeneratorDlg() override;

  CDealGenerator m_Generator;
  std::function<void(const QString&)> m_Show;
  std::function<bool(const QString&)> m_AskYesNo;
  std::function<bool(std::string& path)> m_ChooseSavePath;
  // Runs the specified-auction dialog: true with the calls when it ends with Done.
  std::function<bool(int dealer, std::vector<TCall>& calls)> m_SpecifyAuction;
  // A fresh first deal number for Clear All.
  std::function<int()> m_NextSeed;

  bool mIsRunning() const { return m_Run != nullptr; }
  // Reads the controls into the generator; the message 7007 with what is wrong when a value is
  // not a number or lies outside its range.
  bool mReadControls(QString& wrong);
  void mWriteControls();
  void mOnRun();
  void mGenerate();
  void mOnStop();
  void mOnSetAuction();
  void mOnClearAll();
  void mOnSave();
  void mOnDealerChanged();
  // Waits (pumping events) until a run ends; for tests.
  bool mWaitForRun(int timeoutMs);

 protected:
  void mInitDialog() override;
  void done(int r) override;

 private:
  void mPoll();
  void mFinish();
  void mShowCounts();
  void mSetIdleControls(bool idle);

  const CFixedLenVecPartnership2<sPairProfile>& m_Profiles;
  std::vector<sGeneratedDeal>& m_Deals;
  std::vector<DealSpec> m_Specs;
  std::unique_ptr<CGeneratorRun> m_Run;
  QTimer m_Poll;
  qint64 m_Started = 0;
  int m_ShownFound = -1;
  CAuctionGrid* m_Grid = nullptr;
  QListWidget* m_List = nullptr;
  QComboBox* m_Dealer = nullptr;
};
