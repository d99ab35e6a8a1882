#pragma once
// The main window's ways into the deal library and the tournaments: "Deal Library" (retrieve a
// deal of a library or PBN file and play it, delete a deal from a library file, enter new deals
// or edit one of a file on the library screen, where a deal is named, described, commented,
// footnoted, given its auction, play and last critical trick, and saved), the next library deal,
// and "Vivaze Tournaments" (choose an event and a session, resume or start a run
// under the player's name, play its boards and score each against the field's results).
//
// The dialogs come in through sLibraryDialogs, so that the commands run under test with scripted
// answers; InstallLibraryDialogs sets the program's own windows. A dialog left unset answers
// Cancel.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "deals/DealRecord.h"
#include "tournament/TournamentFiles.h"

class CTavik15Doc;
class CMainFrame;
class CGameFlow;
class QWidget;
struct sTournamentInfo;

// The three texts of a library deal as the library screen edits them.
struct sLibraryTexts {
  std::string m_Name;
  std::string m_Description;
  std::string m_Commentary;
};

struct sLibraryDialogs {
  // "Personal Play Library": 1337 retrieve, 1450 enter, 1451 delete, 1452 edit, 2 main menu.
  std::function<int(CTavik15Doc&)> m_Library;
  // The Deals List of a library or PBN file (sub-mode 0 play, 1 edit, 2 delete): true with the
  // chosen row and its board read.
  std::function<bool(const std::string& path, int subMode, int& row, sDealRecord& board)> m_DealsList;
  // The tournament list: the events of the program folder, or the sessions of an event file.
  std::function<bool(const std::string& file, bool sessions, std::string& title, std::string& path)> m_Tournaments;
  // The board score: 1 OK, 2 Exit, 3325 Replay Board. The record outlives the call.
  std::function<int(const sTournamentInfo& shown, bool cumulative, bool noReplay, const std::string& contract)>
      m_BoardScore;
  // The player's name for a new run; false: Cancel.
  std::function<bool(std::string& name)> m_PlayerName;
  // An event entry that only points to the tournament page: the page is opened.
  std::function<void(const std::string& page)> m_OpenPage;
  // The Vivaze Challenges list of a list file: true with the chosen collection's title and path.
  std::function<bool(const std::string& listFile, std::string& title, std::string& path)> m_Challenges;

  // The library screen "PPL Main": the texts in, and out after every button but Cancel; the
  // answer is the button (1 Save, 104 Edit Hands, 105 Enter Bidding, 106 Enter Play, 107 Bidding
  // Footnote, 108 Last Critical Trick, 2 Cancel). `entryLocked` disables 104 to 106.
  std::function<int(CTavik15Doc&, sLibraryTexts& texts, bool entryLocked)> m_LibraryScreen;
  // The deal's footnotes (at most three; call number, text); false: Cancel, nothing changed.
  std::function<bool(CTavik15Doc&, std::vector<sNamedValue>& footnotes)> m_BiddingFootnote;
  // The deal's last critical trick; false: Cancel, nothing changed.
  std::function<bool(CTavik15Doc&, int& criticalTrick)> m_LastCriticalTrick;
  // The "PPL Enter" window, shown while an auction or a play is entered; its button calls `stop`.
  // Released when the library screen opens again and at the return to the opening screen.
  std::function<void(const std::function<void()>& stop)> m_ShowEnterWindow;
  std::function<void()> m_ReleaseEnterWindow;
};

class CLibraryCommands {
 public:
  CLibraryCommands(CTavik15Doc& doc, CMainFrame& frame, CGameFlow& flow, const std::string& programFolder);
  ~CLibraryCommands();
  CLibraryCommands(const CLibraryCommands&) = delete;
  CLibraryCommands& operator=(const CLibraryCommands&) = delete;

  sLibraryDialogs m_Dialogs;

  // The tournament run in progress, while there is one.
  const sTournamentInfo* mTournament() const { return m_Tournament.get(); }
  const sTournamentSession& mSession() const { return m_Session; }
  const std::string& mLibraryPath() const { return m_LibraryPath; }
  CTavik15Doc& mDoc() const { return m_Doc; }

  void mDealLibrary();
  void mChooseLibraryDeal();
  void mNextLibraryDeal();
  void mTournaments();
  // Vivaze Challenges: a collection from the program's list, a deal from it, its stored auction
  // replayed at the table.
  void mChallenges();
  // The challenge list of the program folder.
  std::string mChallengeListPath() const { return m_ProgramFolder + "viruz/chldgs.lis"; }
  // The library screen, and the end of the entry of an auction or a play (the "PPL Enter" button).
  void mLibraryScreen();
  void mStopLibraryEntry();

 private:
  // The game settings a library or tournament game changes, kept to be given back at its end.
  struct sSavedSettings;

  bool mBeginGame(int gameMode, bool tournament, bool everySeatHuman = false);
  void mEndGame();
  void mShow(const std::string& text);
  void mToMainScreen();
  bool mChooseFile(bool withPbn, std::string& path);
  // The chosen deal onto the table, then played as its kind and the user's answer say.
  void mReplayDecision(bool fromChoose);
  // The chosen challenge deal onto the table and its auction started, with its stored calls.
  void mStartChallengeDeal();
  void mDeleteDeal();
  // Asks before a deal is deleted from its library file: true on Yes.
  bool mConfirmDelete(int row, const sDealRecord& board, const std::string& path);
  void mEnterDeals();
  void mEditDeal();
  void mSaveLibraryDeal();
  void mEnterBidding();
  void mEnterPlay();
  void mReleaseEnterWindow();
  void mShowEnterWindow();
  bool mStartTournamentRun();
  bool mNextTournamentBoard(sDealRecord& board);
  void mTournamentBoardEnd();
  bool mSend(int command, bool display);

  CTavik15Doc& m_Doc;
  CMainFrame& m_Frame;
  CGameFlow& m_Flow;
  std::string m_ProgramFolder;
  std::string m_LibraryPath;
  sTournamentSession m_Session;
  std::unique_ptr<sTournamentInfo> m_Tournament;
  std::unique_ptr<sSavedSettings> m_Saved;
  std::function<void()> m_PreviousOnMainScreen;
};

// The program's own windows behind the hooks.
void InstallLibraryDialogs(CLibraryCommands& commands, QWidget* parent);
