#pragma once
// The board score of a tournament session ("ACBL Score"): the results of the board last scored,
// the player's among them, ranked by points; or the session's running standings, overall (A) and
// within strata B and C, with the matchpoint percentage. Shown after every board (OK goes on,
// Exit leaves the session, Replay Board plays the board again) and before a session in progress
// continues.

#include <QDialog>
#include <QString>
#include <functional>
#include <map>

#include "widgets/PrintJob.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
struct sTournamentInfo;

class CTournamentBoardScoreDlg : public QDialog {
 public:
  enum : int { kOk = 1, kExit = 2, kReplayBoard = 3325, kToggle = 1577, kPrint = 1574, kGuessContracts = 2494 };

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
  // Print: the window's picture on one page, after the print dialog (Qt's own when unset).
  PrintDialogHook m_PrintDialog;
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
};

// The ranks of values listed highest first: equal values share the rank of the first of them
// (1, 2, 2, 4).
std::vector<int> TiedRanks(const std::vector<int>& values);
