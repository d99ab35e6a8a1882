#pragma once
// The Vivaze match in the main window: "Vivaze Match" starts a new match or loads a saved one,
// every board is scored into the match and shown in the score table, and when an entry has
// played all boards another person or the computer plays the same boards, the match is saved,
// or the game ends. The computer's entry can be played as a batch, without the deal stages.
//
// The dialogs come in through sMatchDialogs; one left unset answers Cancel (the score table OK).

#include <functional>
#include <memory>
#include <string>

class CTavik15Doc;
class CMainFrame;
class CGameFlow;
class QWidget;

struct sMatchChoices {
  int m_BoardsIndex = 2;  // 1 << index boards
  int m_ScoringMethod = 0;
  int m_SeedKind = 0;  // 0 random, 1 selected
  std::string m_Name = "Human Player";
  bool m_BatchReplay = false;
};

struct sMatchDialogs {
  std::function<int(CTavik15Doc&)> m_Menu;                      // 1360 new, 1359 load, 2 Cancel
  std::function<bool(CTavik15Doc&, sMatchChoices&)> m_Options;  // false: Cancel
  std::function<int(CTavik15Doc&)> m_ScoreTable;                // 1 OK, 2 Cancel
  // The Vivaze Match dialog: 1405 another person, 1406 the computer, 2 the end (also after
  // Save Match, which calls `save`).
  std::function<int(CTavik15Doc&, const std::function<void()>& save)> m_VivazeMatch;
  std::function<bool(std::string& name)> m_PlayerName;
  // The Commentary dialog opened for typing, empty: the text typed after OK, empty after Cancel.
  std::function<std::string(CTavik15Doc&)> m_TypeCommentary;
};

class CMatchCommands {
 public:
  CMatchCommands(CTavik15Doc& doc, CMainFrame& frame, CGameFlow& flow);
  ~CMatchCommands();
  CMatchCommands(const CMatchCommands&) = delete;
  CMatchCommands& operator=(const CMatchCommands&) = delete;

  sMatchDialogs m_Dialogs;

  void mVivazeMatch();
  void mBoardEnd();
  // Plays the whole computer entry; false when the table refused a step (the user was told).
  bool mBatchReplay();
  void mSaveMatch();

 private:
  struct sSavedSettings;
  bool mSend(int command, bool display = true);
  void mToMainScreen();
  void mShow(const std::string& text);
  bool mStartMatch();
  bool mLoadMatch();
  // Deals board 1 of the match again, for a new entry.
  bool mRequestFirstBoard();
  void mSetInfoLines();
  void mEndGame();

  CTavik15Doc& m_Doc;
  CMainFrame& m_Frame;
  CGameFlow& m_Flow;
  std::unique_ptr<sSavedSettings> m_Saved;
  std::function<void()> m_PreviousOnMainScreen;
};

// The program's own windows behind the hooks.
void InstallMatchDialogs(CMatchCommands& commands, CGameFlow& flow, QWidget* parent);
