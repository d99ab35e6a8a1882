#pragma once
// "ACBL Tournament Scores": the sessions of one tournament event with the boards the user has
// completed in each. "View Score" shows a session's cumulative standings; "Reset Session" deletes
// that session's progress file (no other), so that it starts again from board 1. Every line and
// every view reads the event, session, results and progress files anew.

#include <QDialog>
#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QTreeWidget;
class CUserMessages;

class CTournamentScoresDlg : public QDialog {
 public:
  // `eventPath`: the event's list file; the session files it names lie in `programFolder`, the
  // progress files in `scoresFolder` (the user's "My Tournament Scores"). Messages go to
  // `messages`; without, to a message box over the dialog.
  CTournamentScoresDlg(const std::string& eventTitle, const std::string& eventPath, const std::string& programFolder,
                       const std::string& scoresFolder, CUserMessages* messages = nullptr, QWidget* parent = nullptr);

  // Reads the event file and lists its sessions; the first line is selected when none is.
  void mFillSessionList();
  // The standings of the selected session, in the board score window's cumulative view.
  void mViewScore();
  // Deletes the selected session's progress file and lists the sessions again.
  void mResetSession();

  QTreeWidget* mList() const { return m_List; }
  QPushButton* mViewButton() const { return m_View; }
  QPushButton* mResetButton() const { return m_Reset; }

  int m_nSel = -1;
  std::string m_strEventTitle;
  std::string m_strEventPath;
  // Deletes a progress file; unset, the file is unlinked.
  std::function<bool(const std::string& path)> m_RemoveFile;

 private:
  void mMessage(const std::string& text);
  // The selected line, or -1 after telling the user to choose one.
  int mSelected();
  void mUpdateButtons();

  std::string m_ProgramFolder;
  std::string m_ScoresFolder;
  CUserMessages* m_Messages;
  QLabel* m_Title;
  QTreeWidget* m_List;
  QPushButton* m_Reset;
  QPushButton* m_View;
};
