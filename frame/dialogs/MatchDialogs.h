#pragma once
// The dialogs of a Vivaze match: the Match Menu at the start, Match Options of a new match, the
// Vivaze Match dialog whenever an entry has played all boards, Match Review (a board and a
// player to review) and the match score table after every board.

#include <functional>
#include <memory>
#include <string>

#include "document/MatchScoreTable.h"
#include "frame/dialogs/GameDialog.h"

class CMatchDealList;
class QTreeWidget;
struct sDealRecord;
struct sAuctionCopy;
struct sPlayCopy;

class CMatchMenuDlg : public CGameDialog {
  Q_OBJECT

 public:
  enum : int { kNewMatch = 1360, kLoadMatch = 1359 };
  explicit CMatchMenuDlg(QWidget* parent = nullptr);
};

class CMatchOptionsDlg : public CGameDialog {
  Q_OBJECT

 public:
  explicit CMatchOptionsDlg(QWidget* parent = nullptr);
  int m_nBoardsIndex = 2;  // 1, 2, 4, 8 or 16 boards
  int m_nScoringMethod = 0;  // IMPs, Board-a-Match, Total Points
  int m_nSeedKind = 0;       // Random, Selected
  std::string m_strName;
  bool m_bBatchReplay = false;
  static constexpr int kNameLength = 16;

  void done(int r) override;

 protected:
  void mInitDialog() override;
};

class CVivazeMatchDlg : public CGameDialog {
  Q_OBJECT

 public:
  enum : int {
    kHumanReplay = 1405,
    kTavikReplay = 1406,
    kSaveMatch = 1407,
    kReviewBidding = 1408,
    kReviewPlay = 1409,
    kNsProfile = 1410,
    kEwProfile = 1411
  };
  CVivazeMatchDlg(const CMatchDealList& match, QWidget* parent = nullptr);
  ~CVivazeMatchDlg() override;

  // Saves the match (asks the file); the dialog then ends with 2.
  std::function<void()> m_SaveMatch;
  // The board and entry to review (Match Review); false: Cancel.
  std::function<bool(int& board, int& entry)> m_ChooseReview;
  // The review windows of a board's record; this dialog owns them and places them beside itself.
  std::function<QWidget*(const sAuctionCopy&)> m_MakeReviewBidding;
  std::function<QWidget*(const sPlayCopy&)> m_MakeReviewPlay;

  QWidget* mReviewBidding() const { return m_ReviewBidding.get(); }
  QWidget* mReviewPlay() const { return m_ReviewPlay.get(); }

 protected:
  void mInitDialog() override;

 private:
  void mReview(bool play);
  const CMatchDealList& m_Match;
  std::unique_ptr<QWidget> m_ReviewBidding, m_ReviewPlay;
};

class CMatchReviewDlg : public CGameDialog {
  Q_OBJECT

 public:
  CMatchReviewDlg(const CMatchDealList& match, QWidget* parent = nullptr);
  int m_nPlayer = 0;
  int m_nBoard = 0;
  void done(int r) override;

 protected:
  void mInitDialog() override;

 private:
  const CMatchDealList& m_Match;
};

class CMatchScoreDlg : public CGameDialog {
  Q_OBJECT

 public:
  enum : int { kImpsTable = 1434, kPrint = 1058, kPreviousLeft = 1375, kNextLeft = 1376, kPreviousRight = 1377, kNextRight = 1378 };
  CMatchScoreDlg(const CMatchDealList& match, int method, QWidget* parent = nullptr);
  QTreeWidget* mTable() const { return m_Table; }
  const CMatchScoreView& mView() const { return m_View; }
  // The IMPs Table button; unset, it is hidden.
  std::function<void()> m_ShowImpsTable;
  // The Print button prints the window's picture; unset, it is hidden.
  std::function<void(QWidget*)> m_Print;

 protected:
  void mInitDialog() override;

 private:
  void mFill();
  CMatchScoreView m_View;
  QTreeWidget* m_Table;
};

// The auction and play of a board's record as the review windows take them.
sAuctionCopy AuctionOfRecord(const sDealRecord& record);
sPlayCopy PlayOfRecord(const sDealRecord& record);
