#pragma once
// The board score of a tournament session ("ACBL Score"): the results of the board last scored,
// the player's among them, ranked by points; or the session's running standings, overall (A) and
// within strata B and C, with the matchpoint percentage. Shown after every board (OK goes on,
// Exit leaves the session, Replay Board plays the board again) and before a session in progress
// continues.

#include <QDialog>
#include <QLabel>
#include <QString>
#include <functional>
#include <map>

#include "widgets/PrintJob.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;
struct sTournamentInfo;
class CUserMessages;

class CTournamentBoardScoreDlg : public QDialog {
 public:
  enum : int { kOk = 1, kExit = 2, kReplayBoard = 3325, kToggle = 1577, kPrint = 1574, kGuessContracts = 2494 };
  // The board view's column of the North-South scores.
  static constexpr int kScoreColumn = 4;

  // The record is read only, and must outlive the dialog. `playerContract` is the text of the
  // player's own contract and result on the board, shown in the player's row.
  CTournamentBoardScoreDlg(const sTournamentInfo& shown, bool cumulative, bool noReplay,
                           const QString& playerContract, QWidget* parent = nullptr);

  bool mCumulative() const { return m_Cumulative; }
  // The Cumulative / Board button.
  void mToggleView();
  QTreeWidget* mTable() const { return m_Table; }
  QPushButton* mButton(int id) const;

  void reject() override { done(kExit); }

  // "Display guessed contracts on the other tables": ticked or not as the setting says; each
  // change is handed to `store`. `guess` gives the contract text of another table's North-South
  // score (empty when no contract gives it). Without a guess the box is disabled.
  void mSetGuessing(bool ticked, std::function<QString(int score)> guess, std::function<void(bool)> store);
  QCheckBox* mGuessBox() const { return m_GuessBox; }

  // The board's vulnerability, which a click on a score of the board view needs to list the
  // results that give it ("Possible Contracts"); until it is set a click shows nothing.
  void mSetVulnerability(bool nsVulnerable, bool ewVulnerable);
  // The "Possible Contracts" balloon of a board-view row's score, as a click on its cell shows
  // it; it closes by itself after ten seconds. Null before the first.
  void mShowPossibleContracts(int row);
  QWidget* mBalloon() const { return m_Balloon; }
  // Print: the window's picture on one page, after the print dialog (Qt's own when unset).
  PrintDialogHook m_PrintDialog;
  // Where a print that fails is told; unset, in a message box over the dialog.
  CUserMessages* m_Messages = nullptr;
  void mPrint();

 private:
  void mFill();

  const sTournamentInfo& m_Info;
  bool m_Cumulative;
  QString m_PlayerContract;
  QLabel* m_Heading;
  QLabel* m_Board;
  QTreeWidget* m_Table;
  QPushButton* m_Ok;
  QPushButton* m_Exit;
  QPushButton* m_Replay;
  QPushButton* m_Toggle;
  QPushButton* m_Print;
  QCheckBox* m_GuessBox;
  std::function<QString(int)> m_Guess;
  std::function<void(bool)> m_StoreGuessing;
  std::map<int, QString> m_Guessed;  // by score: a guess is worked out once
  bool m_HaveVulnerability = false;
  bool m_Vulnerable[2] = {false, false};
  QLabel* m_Balloon = nullptr;
  QTimer* m_BalloonTimer = nullptr;
};

// The lines of the "Possible Contracts" balloon: every result that gives a North-South score
// under the vulnerability, one to a line, each ended by a line feed ("4 Spades North/South   =",
// "2 Undertricks Doubled"); empty when no result gives it.
QString PossibleContractsText(int score, bool nsVulnerable, bool ewVulnerable);

// The ranks of values listed highest first: equal values share the rank of the first of them
// (1, 2, 2, 4).
std::vector<int> TiedRanks(const std::vector<int>& values);
