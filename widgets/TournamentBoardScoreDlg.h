#pragma once
// The board score of a tournament session ("ACBL Score"): the results of the board last scored,
// the player's among them, ranked by points; or the session's running standings, overall (A) and
// within strata B and C, with the matchpoint percentage. Shown after every board (OK goes on,
// Exit leaves the session, Replay Board plays the board again) and before a session in progress
// continues.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;
struct sTournamentInfo;

class CTournamentBoardScoreDlg : public QDialog {
 public:
  enum : int { kOk = 1, kExit = 2, kReplayBoard = 3325 };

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
};

// The ranks of values listed highest first: equal values share the rank of the first of them
// (1, 2, 2, 4).
std::vector<int> TiedRanks(const std::vector<int>& values);
