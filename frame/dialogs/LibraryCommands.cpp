/*
 * Runs the games whose deals come from files: library deals, challenge collections and tournament
 * sessions. Each one starts in mBeginGame, which keeps the user's settings, sets those of the game
 * and creates the table. Dialogs from m_Dialogs then choose a file and a deal, the record goes
 * into m_Doc.m_DealRecord, and the table is driven by commands through mSend. Tournament boards
 * are handed out and scored by two hooks that the constructor sets in the game flow. The way out
 * is the posted return to the opening screen, where mEndGame gives the settings back. The game can
 * end while a window is open, so m_pTS is tested again after the windows that lead on to play.
 */
#include "frame/dialogs/LibraryCommands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/GameMode.h"
#include "deals/DealLibrary.h"
#include "document/CallTexts.h"
#include "document/Document.h"
#include "document/FrameCommands.h"
#include "document/TextOf.h"
#include "document/UserMessages.h"
#include "frame/GameFlow.h"
#include "frame/MainFrame.h"
#include "platform/Folders.h"
#include "tournament/TournamentInfo.h"

namespace {

constexpr int kChallengeList = 3;  // the Deals List's sub-mode of a challenge collection
constexpr const char* kTournamentPage = "html/tourn.html";

// The last four characters in lower case: "A.PBN" gives ".pbn". A path of four characters or
// fewer, the empty one included, counts as a ".ppl" library.
std::string lowerEnding(const std::string& path) {
  if (path.size() <= 4) return ".ppl";
  std::string end = path.substr(path.size() - 4);
  // The unsigned char parameter matters: tolower is undefined for the negative values that a plain
  // char can have in a path with non-ASCII letters.
  std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
  return end;
}

// Puts a in place of the first "%d" and b in place of the next: "Board %d of %d" with 4 and 24
// becomes "Board 4 of 24". A text with fewer markers simply drops the numbers left over, which a
// printf-style call with a changed text could not promise for other mismatches.
std::string withNumbers(std::string pattern, int a, int b) {
  for (int n : {a, b}) {
    const auto at = pattern.find("%d");
    if (at == std::string::npos) break;
    pattern.replace(at, 2, std::to_string(n));
  }
  return pattern;
}

}  // namespace

// mBeginGame fills this by position, so the order of the members must match the list there. The
// first six are all int: a swap would compile and give back the wrong settings.
struct CLibraryCommands::sSavedSettings {
  int m_dealSourceType, m_DealKind, m_ScoreMethod, m_ScoringMethod, m_PreferredDealer, m_PreferredBestHand;
  bool m_TableManagerActive, m_UseNewDealNumbers;
  CFixedLenVecPlayer4<bool> m_PlayerType;
};

// The document, frame and flow are held by reference and must outlive this object. Handlers are
// registered with this object as their owner, which lets the destructor remove them together.
CLibraryCommands::CLibraryCommands(CTavik15Doc& doc, CMainFrame& frame, CGameFlow& flow,
                                   const std::string& programFolder)
    : m_Doc(doc), m_Frame(frame), m_Flow(flow), m_ProgramFolder(WithTrailingSeparator(programFolder)) {
  m_Frame.mSetHandler(ID_DEAL_LIBRARY, this, [this] { mDealLibrary(); });
  m_Frame.mSetHandler(ID_LIBRARY_CHOOSE_DEAL, this, [this] { mChooseLibraryDeal(); });
  m_Frame.mSetHandler(ID_LIBRARY_NEXT_DEAL, this, [this] { mNextLibraryDeal(); });
  m_Frame.mSetHandler(ID_LIBRARY_SCREEN, this, [this] { mLibraryScreen(); });
  m_Frame.mSetHandler(ID_VIVAZE_TOURNAMENTS, this, [this] { mTournaments(); });
  m_Frame.mSetHandler(ID_VIVAZE_CHALLENGES, this, [this] { mChallenges(); });
  // They start a game: only from the opening screen.
  for (int command : {ID_DEAL_LIBRARY, ID_VIVAZE_TOURNAMENTS, ID_VIVAZE_CHALLENGES})
    m_Frame.mSetEnabledWhen(command, this, [this] { return m_Doc.m_pGameData->m_ScreenState < 2 && !m_Doc.m_pTS; });
  m_Flow.m_NextTournamentBoard = [this](sDealRecord& board) { return mNextTournamentBoard(board); };
  m_Flow.m_OnTournamentBoardEnd = [this] { mTournamentBoardEnd(); };
  // The handler already in place is kept and called after mEndGame, so it runs with the user's own
  // settings already restored.
  m_PreviousOnMainScreen = m_Flow.m_OnMainScreen;
  m_Flow.m_OnMainScreen = [this] {
    mEndGame();
    if (m_PreviousOnMainScreen) m_PreviousOnMainScreen();
  };
}

// The hooks hold lambdas that captured this object, so none may stay behind. The earlier main
// screen handler is put back over whatever is set now, so a handler chained on top later has to be
// removed first.
CLibraryCommands::~CLibraryCommands() {
  m_Frame.mRemoveCommandsOf(this);
  m_Flow.m_NextTournamentBoard = nullptr;
  m_Flow.m_OnTournamentBoardEnd = nullptr;
  m_Flow.m_OnMainScreen = m_PreviousOnMainScreen;
}

// Without a message object the text is dropped, and the caller carries on as if it had been shown.
void CLibraryCommands::mShow(const std::string& text) {
  if (m_Doc.mMessages()) m_Doc.mMessages()->mShow(text, MESSAGE_PLAIN);
}

// Ends a game from any point. Callers do no more work on the game after it; the settings are given
// back by mEndGame, which hangs on the flow's main screen hook.
void CLibraryCommands::mToMainScreen() { m_Frame.mPostCommand(ID_GOTO_MAIN_SCREEN); }

// Fills in the command only: other fields of the request, such as m_ScoreMethod, must be set
// before the call. False means that there is no table or that the step ended with an error.
bool CLibraryCommands::mSend(int command, bool display) {
  if (!m_Doc.m_pTS) return false;
  m_Doc.m_Request.m_Command = command;
  m_Doc.mStep(display);
  return m_Doc.m_LastResult.m_Error == TS_NO_ERROR;
}

// Returns true only with a table created. While another game is on it returns false and changes
// nothing, so the settings already kept in m_Saved cannot be overwritten by those of a running
// game.
bool CLibraryCommands::mBeginGame(int gameMode, bool tournament, bool everySeatHuman) {
  sGameData& g = *m_Doc.m_pGameData;
  sGuiData& gui = *m_Doc.m_pGuiData;
  if (g.m_ScreenState >= 2 || m_Doc.m_pTS) return false;
  // The user's own values are written out first, before the lines below replace them for the
  // length of this game.
  g.mSaveToRegistry();
  gui.mSaveToRegistry();
  m_Saved.reset(new sSavedSettings{g.m_dealSourceType, g.m_DealKind, g.m_ScoreMethod, g.m_ScoringMethod,
                                   g.m_PreferredDealer, g.m_PreferredBestHand, g.m_TableManagerActive,
                                   g.m_UseNewDealNumbers, g.m_PlayerType});
  g.m_GameMode = gameMode;
  g.m_ScreenState = 2;
  gui.m_FullRedraw = true;
  m_Doc.mClearDeal();
  // The deals come from the file: no dealt or numbered deals, no preferred dealer or hand, and
  // the deal's own score only.
  g.m_dealSourceType = 0;
  g.m_DealKind = 0;
  // The 3 holds for a matchpoint session; for the other kinds mStartTournamentRun asks the table
  // to change to 5 or 6.
  g.m_ScoreMethod = tournament ? 3 : 4;
  g.m_ScoringMethod = 4;
  g.m_PreferredDealer = 0;
  g.m_PreferredBestHand = 0;
  g.m_TableManagerActive = false;
  if (everySeatHuman)
    for (int seat = 0; seat < 4; ++seat) g.m_PlayerType[seat] = true;
  if (gameMode == GAME_MODE_CHALLENGES) {
    // The user bids South's hand with three computer players.
    g.m_UseNewDealNumbers = false;
    for (int seat = 0; seat < 4; ++seat) g.m_PlayerType[seat] = seat == SOUTH;
  }
  if (tournament) {
    // East and West are the field's; the user plays South unless already North or South.
    g.m_UseNewDealNumbers = false;
    g.m_PlayerType[EAST] = g.m_PlayerType[WEST] = false;
    // A user set as North keeps that seat, and with both North and South human both stay so. South
    // is added only when neither is.
    if (!g.m_PlayerType[NORTH] && !g.m_PlayerType[SOUTH]) g.m_PlayerType[SOUTH] = true;
  }
  m_Doc.SetModifiedFlag(true);
  // The settings are already changed at this point, so a failure has to go by way of the main
  // screen, where mEndGame restores them.
  if (!m_Doc.mCreateTS()) {
    mToMainScreen();
    return false;
  }
  gui.mComputeHandVisibility();
  return true;
}

// Runs at each arrival on the opening screen that the flow reports, also when no library game was
// played. The library state is cleared in any case; settings are touched only if mBeginGame kept
// some.
void CLibraryCommands::mEndGame() {
  mReleaseEnterWindow();
  m_Tournament.reset();
  m_LibraryPath.clear();
  m_Doc.m_pGuiData->m_DealLibraryMode = 0;
  m_Doc.m_pGuiData->m_LibraryIndex = -1;
  if (!m_Saved) return;
  sGameData& g = *m_Doc.m_pGameData;
  const sSavedSettings& s = *m_Saved;
  g.m_dealSourceType = s.m_dealSourceType;
  g.m_DealKind = s.m_DealKind;
  g.m_ScoreMethod = s.m_ScoreMethod;
  g.m_ScoringMethod = s.m_ScoringMethod;
  g.m_PreferredDealer = s.m_PreferredDealer;
  g.m_PreferredBestHand = s.m_PreferredBestHand;
  g.m_TableManagerActive = s.m_TableManagerActive;
  g.m_UseNewDealNumbers = s.m_UseNewDealNumbers;
  g.m_PlayerType = s.m_PlayerType;
  // Dropped once used: otherwise the next return to the opening screen would put these old values
  // over settings the user has changed since.
  m_Saved.reset();
}

// True only with a path that exists. Cancel and an unset dialog give false in silence, while a
// missing file is reported first.
bool CLibraryCommands::mChooseFile(bool withPbn, std::string& path) {
  sFileChoice choice;
  choice.m_Kind = 1;
  choice.m_Open = true;
  choice.m_Extension = "ppl";
  choice.m_Flags = 2;
  choice.m_Filter = withPbn ? "Tavik PPL (*.ppl)|*.ppl|PBN Files (*.pbn)|*.pbn|All Files (*.*)|*.*||"
                            : "Tavik PPL (*.ppl)|*.ppl|All Files (*.*)|*.*||";
  if (!m_Flow.m_Dialogs.m_ChooseFile || !m_Flow.m_Dialogs.m_ChooseFile(m_Doc, choice, path)) return false;
  if (!FileExists(path)) {
    mShow(TextOf(2558, "Error reading from file!"));
    return false;
  }
  return true;
}

// --- Deal Library ---------------------------------------------------------------------------

void CLibraryCommands::mDealLibrary() {
  if (m_Doc.m_pGameData->m_ScreenState >= 2 || m_Doc.m_pTS) return;
  m_Doc.m_pGuiData->m_DealLibraryMode = 0;
  const int answer = m_Dialogs.m_Library ? m_Dialogs.m_Library(m_Doc) : 2;
  switch (answer) {
    case 1337:
      m_Frame.mPostCommand(ID_LIBRARY_CHOOSE_DEAL);
      break;
    case 1451:
      mDeleteDeal();
      break;
    case 1450:
      mEnterDeals();
      break;
    case 1452:
      mEditDeal();
      break;
    default:
      break;
  }
}

// Borrows a game for the length of the dialogs and plays nothing. Every outcome after the start,
// cancelled, failed or done, reaches the same return to the main screen, which undoes the borrowed
// settings.
void CLibraryCommands::mDeleteDeal() {
  if (!mBeginGame(GAME_MODE_DEAL_LIBRARY, false, true)) return;
  m_Doc.m_pGuiData->m_DealLibraryMode = 1;
  std::string path;
  int row = -1;
  sDealRecord board;
  if (mChooseFile(false, path) && m_Dialogs.m_DealsList && m_Dialogs.m_DealsList(path, 2, row, board) &&
      mConfirmDelete(row, board, path)) {
    // A delete that failed leaves the library as it was, and says so.
    const int rc = DealLibraryDeleteEntry(path, row);
    // Rows count from 0 and the user's numbers from 1, so row 4 is reported as "Deal 5".
    if (rc == DEAL_LIBRARY_DAMAGED)
      mShow(DealLibraryDamagedText(path));
    else if (rc != DEAL_LIBRARY_OK)
      mShow("Deal " + std::to_string(row + 1) + " could not be deleted from " + path + " (error " +
            std::to_string(rc) + "); the library is unchanged.");
  }
  mToMainScreen();
}

bool CLibraryCommands::mConfirmDelete(int row, const sDealRecord& board, const std::string& path) {
  // A deleted deal cannot be brought back: the user says yes to this one deal first.
  if (!m_Doc.mMessages()) return false;
  // Without a message object the answer above is no, so nothing is deleted unasked.
  const std::string& name = board.mText(DEAL_TEXT_NAME);
  const std::string file = std::filesystem::path(path).filename().string();
  // Row 2 with the name "Squeeze" reads: deal 3 "Squeeze". An unnamed deal shows its number alone.
  const std::string deal = "deal " + std::to_string(row + 1) + (name.empty() ? "" : " \"" + name + "\"");
  return m_Doc.mMessages()->mAskYesNo(
      "Are you sure you want to delete " + deal + " from the library file " + file + "?", MESSAGE_QUESTION);
}

void CLibraryCommands::mChooseLibraryDeal() {
  if (!mBeginGame(GAME_MODE_DEAL_LIBRARY, false)) return;
  sGuiData& gui = *m_Doc.m_pGuiData;
  gui.m_DealLibraryMode = 4;
  gui.m_LibraryIndex = -1;
  // mBeginGame worked out the visibility before the library mode was set, so it is done again
  // here.
  gui.mComputeHandVisibility();
  std::string path;
  if (!mChooseFile(true, path)) {
    mToMainScreen();
    return;
  }
  // Kept for the whole game: mNextLibraryDeal opens the list of the same file again, and
  // mReplayDecision goes by its ending.
  m_LibraryPath = path;
  int row = -1;
  sDealRecord board;
  // The order of the tests counts: m_pTS comes last because it must be looked at after the list
  // has closed.
  if (!m_Dialogs.m_DealsList || !m_Dialogs.m_DealsList(path, 0, row, board) || !m_Doc.m_pTS) {
    mToMainScreen();
    return;
  }
  m_Doc.m_DealRecord = board;
  mReplayDecision(true);
}

// Serves library and challenge games alike and needs the path left by the first choice. Cancelling
// the list ends the game, it does not go back to the deal before.
void CLibraryCommands::mNextLibraryDeal() {
  if (!m_Doc.m_pTS) return;
  sGuiData& gui = *m_Doc.m_pGuiData;
  gui.m_DealLibraryMode = 4;
  gui.mComputeHandVisibility();
  gui.m_FullRedraw = true;
  int row = -1;
  sDealRecord board;
  const int subMode = m_Doc.m_pGameData->m_GameMode == GAME_MODE_CHALLENGES ? kChallengeList : 0;
  if (!m_Dialogs.m_DealsList || !m_Dialogs.m_DealsList(m_LibraryPath, subMode, row, board) || !m_Doc.m_pTS) {
    mToMainScreen();
    return;
  }
  m_Doc.m_DealRecord = board;
  mReplayDecision(false);
}

// Expects the chosen board in m_Doc.m_DealRecord and a live table. A library deal ends in one of
// three ways: played freely (mode 6), its stored auction replayed (mode 5), or, with only a
// contract stored, taken straight to the opening lead (mode 5).
void CLibraryCommands::mReplayDecision(bool fromChoose) {
  if (m_Doc.m_pGameData->m_GameMode == GAME_MODE_CHALLENGES) {
    // Every challenge deal is replayed from its stored auction, without the question.
    mStartChallengeDeal();
    return;
  }
  sGameData& g = *m_Doc.m_pGameData;
  sGuiData& gui = *m_Doc.m_pGuiData;
  sDealRecord& record = m_Doc.m_DealRecord;
  CTableSupervisor& table = *m_Doc.m_pTS;
  // The table takes the deal as the file has it; a step it refuses ends the replay, and the user
  // is told which.
  std::string refused;
  if (DealLibraryApplyDeal(record, table, *m_Doc.m_pTsHelperArrays, &refused) != DEAL_LIBRARY_OK) {
    // The table may have taken some steps before the refusal, so the document's copy of its state
    // is brought up to date on this path too.
    m_Doc.m_TableState = table.mGetState();
    mShow("This deal cannot be replayed: the table refused " + refused + ".");
    mToMainScreen();
    return;
  }
  m_Doc.m_TableState = table.mGetState();
  gui.mStartDealDisplay();
  gui.m_DealLibraryMode = 4;
  gui.m_FullRedraw = true;
  m_Doc.SetModifiedFlag(true);

  const bool noContract = record.m_ContractCall == 0 || record.m_ContractCall == NO_CALL;
  // Both must be missing. A deal with four stored calls and a contract of 0 still has an auction
  // to replay.
  const bool nothingStored = record.m_CallCount == 0 && noContract;
  // Here record is a reference to the document's own record, which mClearDeal clears. The
  // commentary is therefore copied out by value first and put back after; the stored calls and
  // contract are let go, so the bidding starts without them.
  auto playFreely = [&] {
    gui.m_DealLibraryMode = 6;
    const std::string commentary = record.mText(DEAL_TEXT_COMMENTARY);
    m_Doc.mClearDeal();
    record.mText(DEAL_TEXT_COMMENTARY) = commentary;
    mSend(CV_START_DEAL_OVER, true);
    gui.m_FullRedraw = true;
    m_Frame.mPostCommand(ID_START_BIDDING);
  };
  if (nothingStored || lowerEnding(m_LibraryPath) != ".ppl") {
    // A PBN board is never replayed as entered: it is bid and played freely.
    if (nothingStored) mShow(TextOf(7015, "There is no auction saved!"));
    // The game can have ended while the message was up, and playFreely needs the table.
    if (!m_Doc.m_pTS) return;
    playFreely();
    return;
  }
  // With no message object to ask, the deal is replayed as entered.
  const bool asEntered =
      !m_Doc.mMessages() ||
      m_Doc.mMessages()->mAskYesNo(TextOf(7014, "Do you wish to bid and play the hands as entered?"), MESSAGE_QUESTION);
  if (!m_Doc.m_pTS) return;
  if (!asEntered) {
    playFreely();
    return;
  }
  gui.m_DealLibraryMode = 5;
  // The loop below goes back one step at a time until the state is no longer above
  // START_OF_CARDPLAY. A failed step or the limit of 60 also ends it, so a table that stops moving
  // cannot hold the program in the loop.
  if (record.m_CallCount == 0 && !noContract) {
    // Only a contract was saved: the play starts at its opening lead.
    for (int guard = 0; guard < 60 && m_Doc.m_pTS && m_Doc.m_pTS->mGetState() > START_OF_CARDPLAY; ++guard)
      if (!mSend(CV_STEP_BACK, false)) break;
    if (!m_Doc.m_pTS) return;
    mShow(FormatText(TextOf(2554, "We have a specified contract: %s"),
                     ContractText(record.m_ContractCall, record.m_Declarer, record.m_Doubling)));
    if (!m_Doc.m_pTS) return;
    if (fromChoose) {
      // The opening lead belongs to the seat after the declarer, wrapping round: declarer 3 gives
      // (3 + 1) % 4 = 0. A human leader is asked for a card, a computer one is stepped forward.
      const int leader = (m_Doc.m_pTS->m_Declarer + 1) % 4;
      m_Doc.m_LastResult.m_NextCommand = m_Doc.m_pTS->mIsHuman(leader) ? CV_PLAY : CV_STEP_FORWARD;
    }
    // There are no calls to replay, so this path goes into the card play itself and returns before
    // the bidding command is posted.
    g.m_ScreenState = 3;
    m_Flow.mStartCardPlay();
    return;
  }
  mSend(CV_START_DEAL_OVER, true);
  m_Frame.mPostCommand(ID_START_BIDDING);
}

// --- Vivaze Challenges ------------------------------------------------------------------------

void CLibraryCommands::mChallenges() {
  // Two choices follow, first a collection from the program's list and then a deal from it.
  // Cancelling either one ends the game.
  if (!mBeginGame(GAME_MODE_CHALLENGES, false)) return;
  sGuiData& gui = *m_Doc.m_pGuiData;
  gui.m_DealLibraryMode = 4;
  gui.m_LibraryIndex = -1;
  m_LibraryPath.clear();
  gui.mComputeHandVisibility();
  const std::string list = mChallengeListPath();
  if (!FileExists(list)) {
    mShow(TextOf(7025, "Main Vivaze Challenges File Not Found!"));
    mToMainScreen();
    return;
  }
  std::string title, path;
  if (!m_Dialogs.m_Challenges || !m_Dialogs.m_Challenges(list, title, path) || !m_Doc.m_pTS) {
    mToMainScreen();
    return;
  }
  m_LibraryPath = path;
  int row = -1;
  sDealRecord board;
  if (!m_Dialogs.m_DealsList || !m_Dialogs.m_DealsList(path, kChallengeList, row, board) || !m_Doc.m_pTS) {
    mToMainScreen();
    return;
  }
  // Set only once a deal is chosen; until then the index stays at -1.
  gui.m_LibraryIndex = row;
  m_Doc.m_DealRecord = board;
  mStartChallengeDeal();
}

// Shared by the first challenge deal and the later ones that come through mReplayDecision. The
// table is used without a test, so callers must have checked m_pTS and stored the board in
// m_DealRecord.
void CLibraryCommands::mStartChallengeDeal() {
  sGuiData& gui = *m_Doc.m_pGuiData;
  CTableSupervisor& table = *m_Doc.m_pTS;
  std::string refused;
  if (DealLibraryApplyDeal(m_Doc.m_DealRecord, table, *m_Doc.m_pTsHelperArrays, &refused) != DEAL_LIBRARY_OK) {
    m_Doc.m_TableState = table.mGetState();
    mShow("This challenge cannot be played: the table refused " + refused + ".");
    mToMainScreen();
    return;
  }
  m_Doc.m_TableState = table.mGetState();
  gui.mStartDealDisplay();
  gui.m_DealLibraryMode = 5;
  m_Doc.SetModifiedFlag(true);
  if (!mSend(CV_START_DEAL_OVER, true)) {
    mToMainScreen();
    return;
  }
  gui.m_FullRedraw = true;
  m_Frame.mPostCommand(ID_START_BIDDING);
}

// --- Vivaze Tournaments -----------------------------------------------------------------------

void CLibraryCommands::mTournaments() {
  if (!mBeginGame(GAME_MODE_TOURNAMENTS, true)) return;
  if (!mStartTournamentRun()) {
    // A start given up halfway may have left a run here; without one, mNextTournamentBoard refuses
    // to hand out a board.
    m_Tournament.reset();
    mToMainScreen();
    return;
  }
  m_Frame.mPostCommand(ID_NEXT_DEAL);
}

// Leaves m_Session and m_Tournament ready for the first or next board. False covers Cancel, a page
// entry and unreadable files alike; the caller then returns to the main screen.
bool CLibraryCommands::mStartTournamentRun() {
  sGameData& g = *m_Doc.m_pGameData;
  std::string eventTitle, eventFile, sessionTitle, sessionFile;
  if (!m_Dialogs.m_Tournaments || !m_Dialogs.m_Tournaments(m_ProgramFolder, false, eventTitle, eventFile)) return false;
  // An entry that only points to the tournament page opens it and plays nothing.
  if (eventTitle.size() > 4 && eventTitle.rfind("Click", 0) == 0) {
    if (m_Dialogs.m_OpenPage) m_Dialogs.m_OpenPage(m_ProgramFolder + kTournamentPage);
    return false;
  }
  if (!m_Dialogs.m_Tournaments(eventFile, true, sessionTitle, sessionFile) || !m_Doc.m_pTS) return false;
  m_Doc.m_TableInfoLines[0] = eventTitle;
  m_Doc.m_TableInfoLines[1] = sessionTitle;
  // The folder is made before the session is read, so that it is there when progress comes to be
  // saved.
  const std::string scores = WithTrailingSeparator(g.m_UserFolder) + "My Tournament Scores/";
  CreateFolderPath(scores);
  std::string reason;
  if (!ReadTournamentSession(m_ProgramFolder, scores, sessionFile, m_Session, reason)) {
    mShow(reason);
    return false;
  }
  m_Doc.m_TableInfoLines[2] = m_Session.m_Heading;
  if (m_Session.m_Kind != TOURN_MATCHPOINTS) {
    m_Doc.m_Request.m_ScoreMethod = m_Session.m_Kind == TOURN_BUTLER_IMPS ? 5 : 6;
    if (!mSend(CV_CHANGE_SCORE_METHOD, false)) return false;
  }
  // Reads the results and progress files anew each time. It is called a second time after the
  // progress file is removed, so that the count of boards played no longer comes from the finished
  // run.
  auto build = [this] {
    m_Tournament = std::make_unique<sTournamentInfo>(m_Session.m_ResultsFile, m_Session.m_ProgressFile,
                                                     m_Session.m_Kind, &m_Doc.m_pGameData->m_PlayerStats);
    // A session whose results cannot be read is never played: there would be nothing to score
    // the boards against.
    if (m_Tournament->m_bValid && m_Tournament->m_nBoards > 0) return true;
    mShow("The results of this session cannot be read from " + m_Session.m_ResultsFile + ".");
    return false;
  };
  if (!build()) return false;
  // With 24 boards: 10 played resumes at the eleventh, 24 played deletes the progress and starts
  // over, and 0 played goes straight to the question for a name.
  const int played = m_Tournament->m_nBoardsPlayed, boards = m_Tournament->m_nBoards;
  if (played > 0 && played < boards) {
    // A run in progress: its standings first, then the next board.
    const sTournamentInfo shown(*m_Tournament);
    // Only 2 leaves the run here. With no score window set the answer is 1, and the run goes on.
    const int answer = m_Dialogs.m_BoardScore ? m_Dialogs.m_BoardScore(shown, true, true, "") : 1;
    return answer != 2 && m_Doc.m_pTS;
  }
  if (played >= boards) {
    // The last run is finished: it starts again from board 1.
    if (!RemoveFile(m_Session.m_ProgressFile)) {
      mShow(TextOf(7812, "Error deleting file!"));
      return false;
    }
    if (!build()) return false;
  }
  // Reached only by a new run, as a resumed one has returned above.
  std::string name;
  if (!m_Dialogs.m_PlayerName || !m_Dialogs.m_PlayerName(name) || !m_Doc.m_pTS) return false;
  m_Tournament->m_strHumanPairName = name;
  return true;
}

// Gives the flow its next board, in the caller's record and the document's alike. False means that
// the return to the main screen has already been posted.
bool CLibraryCommands::mNextTournamentBoard(sDealRecord& board) {
  if (!m_Tournament) {
    mToMainScreen();
    return false;
  }
  // The count of boards played doubles as the index of the next one, since indexes start at 0:
  // after 3 boards, index 3 is read and shown as board 4.
  const int index = m_Tournament->m_nBoardsPlayed;
  if (index >= m_Tournament->m_nBoards) {
    mToMainScreen();
    return false;
  }
  m_Doc.m_TableInfoLines[3] = withNumbers(TextOf(7327, "Board %d of %d"), index + 1, m_Tournament->m_nBoards);
  m_Doc.mClearDeal();
  // Read into a fresh record: a board that cannot be read is refused, never played with what an
  // earlier board left behind.
  sDealRecord fresh;
  const int rc = DealLibraryReadEntry(fresh, m_Session.m_DealFile, index);
  // A successful read is not enough: the deal must be valid and the dealer one of the seats 0 to
  // 3.
  if (rc != DEAL_LIBRARY_OK || !fresh.m_Deal.mIsValid() || fresh.m_Dealer < 0 || fresh.m_Dealer > 3) {
    mShow("Board " + std::to_string(index + 1) + " of this session cannot be read from " + m_Session.m_DealFile +
          " (error " + std::to_string(rc) + ").");
    mToMainScreen();
    return false;
  }
  // Stored after mClearDeal above, which would otherwise wipe it.
  m_Doc.m_DealRecord = fresh;
  board = fresh;
  m_Doc.m_pGuiData->m_FullRedraw = true;
  m_Doc.SetModifiedFlag(true);
  return true;
}

// Shows the result of the finished board, then replays it, records it and goes on, or records it
// and leaves.
void CLibraryCommands::mTournamentBoardEnd() {
  if (!m_Tournament || !m_Doc.m_pTS) {
    mToMainScreen();
    return;
  }
  const CTableSupervisor& t = *m_Doc.m_pTS;
  // Taken by value before the window opens and before the deal is initialised again, as it is used
  // for both the display and the record.
  const int score = t.m_DealRawScore;
  std::string contract;
  // A contract call of 0 is shown without a result. With any other call but no declarer from 0 to
  // 3, the text stays empty.
  if (t.m_ContractCall == 0) {
    contract = ContractText(0, t.m_Declarer, 0);
  } else if (t.m_Declarer >= 0 && t.m_Declarer < 4) {
    // Tricks are counted by side, and the lowest bit of the seat picks it: seats 0 and 2 give 0,
    // seats 1 and 3 give 1.
    contract = ContractText(t.m_ContractCall, t.m_Declarer, t.m_Doubling) +
               ResultText(t.m_ContractCall, t.m_TricksWon[t.m_Declarer & 1]);
  }
  // The score goes into a copy for the window, so the real run is unchanged if the user chooses to
  // replay the board.
  sTournamentInfo shown(*m_Tournament);
  shown.mScoreBoard(score);
  const int answer = m_Dialogs.m_BoardScore ? m_Dialogs.m_BoardScore(shown, false, false, contract) : 1;
  if (!m_Tournament || !m_Doc.m_pTS) return;
  auto record = [&] {
    if (!m_Tournament->mRecordBoard(score))
      mShow("Your progress in this session could not be saved to " + m_Session.m_ProgressFile + ".");
  };
  // Tested before anything is recorded; the count of boards played has not moved, so the next deal
  // is this board again.
  if (answer == 3325) {
    // The same board again, nothing recorded.
    mSend(CV_INITIALIZE_DEAL, true);
    m_Frame.mPostCommand(ID_NEXT_DEAL);
    return;
  }
  // Comes before the test for Exit: a user who leaves now still has this board counted and resumes
  // at the one after it.
  if (m_Tournament->m_nBoardsPlayed < m_Tournament->m_nBoards) record();
  // mIsFinished is asked after the recording, so the last board of the session ends the run at
  // once.
  if (answer == 2 || m_Tournament->mIsFinished()) {
    mToMainScreen();
    return;
  }
  mSend(CV_INITIALIZE_DEAL, true);
  m_Frame.mPostCommand(ID_NEXT_DEAL);
}
