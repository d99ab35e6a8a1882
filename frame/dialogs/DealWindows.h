#pragma once
// The windows of a deal in progress: the auction and play reviews, the last trick, the timed
// message, the hand evaluation, and the two analyses (the double-dummy search of the position
// and the par contract of the deal). The analyses run on a copy of the table on a worker
// thread, with a busy cursor and a Cancel that stops the solver.

#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/DealActions.h"
#include "frame/dialogs/DealCompleteDlg.h"
#include "frame/dialogs/GameDialog.h"

class CTavik15Doc;
class CUserMessages;
class CTableSupervisor;
class QLabel;
class QComboBox;
class QPlainTextEdit;
struct sTsHelperArrays;

// A grid of review rows under the headers West, North, East, South; a suit is drawn as its
// symbol after the cell's text, red for diamonds and hearts.
class CReviewGrid : public QWidget {
  Q_OBJECT

 public:
  CReviewGrid(std::vector<sReviewRow> rows, bool trickNumbers, QWidget* parent);
  const std::vector<sReviewRow>& mRows() const { return m_Rows; }
  // The cell under a point: row index and column, false outside every cell.
  bool mCellAt(QPoint at, int& row, int& column) const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 public:
  std::function<void(int row, int column)> m_Clicked;

 private:
  QRect mCell(int row, int column) const;
  std::vector<sReviewRow> m_Rows;
  bool m_TrickNumbers;
};

// "Auction": the calls of the deal, from the dealer's column.
class CReviewBiddingDlg : public CGameDialog {
  Q_OBJECT

 public:
  CReviewBiddingDlg(const sAuctionCopy& auction, QWidget* parent);
  CReviewGrid* mGrid() const { return m_Grid; }

 private:
  CReviewGrid* m_Grid;
};

// "Play": the tricks played, the winner of each marked. In the change-a-play mode (modal) a
// click on a played card takes the play back to just before it.
class CReviewPlayDlg : public CGameDialog {
  Q_OBJECT

 public:
  CReviewPlayDlg(const sPlayCopy& play, QWidget* parent);
  CReviewGrid* mGrid() const { return m_Grid; }
  // The change-a-play mode: a click on a card of trick r (1-based) by the seat of the column.
  void mSetChangeMode(CTavik15Doc* doc);
  // The number of cards a click on row `row` (0-based), column `column` takes back; 0 for none.
  static int StepsBackTo(const CTableSupervisor& ts, int row, int column);

 private:
  CReviewGrid* m_Grid;
  CTavik15Doc* m_ChangeDoc = nullptr;
};

// "Last Trick": the four cards of the last completed trick at their compass places.
class CLastTrickDlg : public CGameDialog {
  Q_OBJECT

 public:
  CLastTrickDlg(CTavik15Doc& doc, QWidget* parent);
  void mShowLastTrick();

 private:
  CTavik15Doc& m_Doc;
};

// A message that closes itself after m_Seconds: with OK only, or Yes and No (m_Buttons 4).
// When the time runs out an OK message counts as seen; a Yes/No question counts as Yes, or as No
// when m_AgainstUser (it asks the user to accept something against the user's side).
class CTimedMessageDlg : public CGameDialog {
  Q_OBJECT

 public:
  explicit CTimedMessageDlg(QWidget* parent);
  int m_Seconds = 3;
  int m_Buttons = 0;
  bool m_AgainstUser = false;
  QString m_Text;
  bool mTimedOut() const { return m_TimedOut; }

 protected:
  void mInitDialog() override;
  void timerEvent(QTimerEvent*) override;

 private:
  int m_Timer = 0;
  bool m_TimedOut = false;
};

// Runs one analysis of the table on a copy of it on a worker thread while the interface goes on
// with a busy cursor; Cancel (or mCancel) asks the solver to stop. Returns false when stopped.
class CAnalysisRun {
 public:
  using Work = std::function<void(CTableSupervisor& table, sTsHelperArrays& exchange)>;
  static bool Run(const CTableSupervisor& table, const Work& work, QWidget* cancelButton);
  // The run in progress (tests stop it from a timer, as a click on Cancel does).
  static void CancelRunning();
  static bool AnyRunning();
};

// "Double Dummy Search" of the position in play.
class CDoubleDummySearchDlg : public CGameDialog {
  Q_OBJECT

 public:
  CDoubleDummySearchDlg(CTavik15Doc& doc, QWidget* parent);
  std::function<void(QWidget*)> m_Print;  // prints the window's picture

 private:
  void mSearch(int kind);
  CTavik15Doc& m_Doc;
};

// "Par Contract" of the deal at the table: computed while it opens.
class CParContractDlg : public CGameDialog {
  Q_OBJECT

 public:
  CParContractDlg(CTavik15Doc& doc, QWidget* parent);
  std::function<void(QWidget*)> m_Print;
  bool mStopped() const { return m_Stopped; }

 protected:
  void mInitDialog() override;

 private:
  CTavik15Doc& m_Doc;
  bool m_Stopped = false;
};

// "Hand Evaluation" of the seat on turn.
class CHandEvaluationDlg : public CGameDialog {
  Q_OBJECT

 public:
  CHandEvaluationDlg(CTavik15Doc& doc, QWidget* parent);
  void mChooseTopic(int index);

 protected:
  void mInitDialog() override;

 private:
  CTavik15Doc& m_Doc;
  QComboBox* m_Topics = nullptr;
  QPlainTextEdit* m_Explanation = nullptr;
};

// "Print Set of Hands": the first deal number (1073), the number of deals (1310, 1 to 63) and
// the seat (1305..1308 North..West).
class CPrintSetOfHandsDlg : public CGameDialog {
  Q_OBJECT

 public:
  CPrintSetOfHandsDlg(int start, QWidget* parent);
  int m_Start = 1;
  int m_Count = 4;
  int m_Seat = 0;
  void accept() override;
};

// A window's picture printed on one page (to the default printer, or a PDF file when set).
void PrintWindowPicture(QWidget* window, CUserMessages* messages = nullptr);
