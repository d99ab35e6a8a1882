/*
 * Runs a match from its menu to the last entry. mVivazeMatch keeps the user's settings, puts the
 * match settings in their place, creates the table and starts or loads a match; from then on the
 * game flow calls mBoardEnd after a board, which deals the next one, begins another entry on the
 * same boards, or leaves. The document's match list holds the entries, and its play count decides
 * whether an entry is complete. The way back to the main screen restores the settings through
 * mEndGame. Table and list are tested again after dialogs, because either may be gone by then.
 */
#include "frame/dialogs/MatchCommands.h"

#include "core/GameMode.h"
#include "document/Document.h"
#include "document/FrameCommands.h"
#include "document/MatchDealList.h"
#include "document/TextOf.h"
#include "document/UserMessages.h"
#include "frame/GameFlow.h"
#include "frame/MainFrame.h"
#include "platform/Folders.h"

namespace {

// CVivazeMatchDlg::mInitDialog compares entry names with this same text to disable the computer's
// replay, so the two must be changed together.
const char* const kComputerName = "Vivaze Tavik";

}  // namespace

// Holds the settings that a match overwrites, until mEndGame puts them back. mVivazeMatch fills it
// by position, so the order of the fields must match the initializer there.
struct CMatchCommands::sSavedSettings {
  int m_DealKind, m_ScoreMethod, m_PreferredDealer, m_PreferredBestHand;
  bool m_TableManagerActive, m_DoNotRotate;
  CFixedLenVecPlayer4<bool> m_PlayerType;
};

CMatchCommands::CMatchCommands(CTavik15Doc& doc, CMainFrame& frame, CGameFlow& flow)
    : m_Doc(doc), m_Frame(frame), m_Flow(flow) {
  m_Frame.mSetHandler(ID_VIVAZE_MATCH, this, [this] { mVivazeMatch(); });
  // The same condition is tested again at the top of mVivazeMatch, which is public and can be
  // called without the menu.
  m_Frame.mSetEnabledWhen(ID_VIVAZE_MATCH, this,
                          [this] { return m_Doc.m_pGameData->m_ScreenState < 2 && !m_Doc.m_pTS; });
  m_Flow.m_OnMatchBoardEnd = [this] { mBoardEnd(); };
  // The handler found here is kept and called after mEndGame, so it already sees the user's own
  // settings.
  m_PreviousOnMainScreen = m_Flow.m_OnMainScreen;
  m_Flow.m_OnMainScreen = [this] {
    mEndGame();
    if (m_PreviousOnMainScreen) m_PreviousOnMainScreen();
  };
}

// The registered lambdas capture this, so they have to be taken out before the object goes; the
// main screen gets its earlier handler back.
CMatchCommands::~CMatchCommands() {
  m_Frame.mRemoveCommandsOf(this);
  m_Flow.m_OnMatchBoardEnd = nullptr;
  m_Flow.m_OnMainScreen = m_PreviousOnMainScreen;
}

// Fills in only the command: a seat, a deal or a profile must be in m_Request before the call.
// Returns false without a table or when the step ends with an error.
bool CMatchCommands::mSend(int command, bool display) {
  if (!m_Doc.m_pTS) return false;
  m_Doc.m_Request.m_Command = command;
  m_Doc.mStep(display);
  return m_Doc.m_LastResult.m_Error == TS_NO_ERROR;
}

void CMatchCommands::mToMainScreen() { m_Frame.mPostCommand(ID_GOTO_MAIN_SCREEN); }

void CMatchCommands::mShow(const std::string& text) {
  if (m_Doc.mMessages()) m_Doc.mMessages()->mShow(text, MESSAGE_PLAIN);
}

// Runs on each return to the main screen. Without saved settings it does nothing, so other games
// pass through unchanged, and the reset keeps one snapshot from being restored twice.
void CMatchCommands::mEndGame() {
  if (!m_Saved) return;
  sGameData& g = *m_Doc.m_pGameData;
  const sSavedSettings& s = *m_Saved;
  g.m_DealKind = s.m_DealKind;
  g.m_ScoreMethod = s.m_ScoreMethod;
  g.m_PreferredDealer = s.m_PreferredDealer;
  g.m_PreferredBestHand = s.m_PreferredBestHand;
  g.m_TableManagerActive = s.m_TableManagerActive;
  g.m_PlayerType = s.m_PlayerType;
  m_Doc.m_pGuiData->m_ADoNotRotateHands = s.m_DoNotRotate;
  m_Saved.reset();
}

void CMatchCommands::mVivazeMatch() {
  sGameData& g = *m_Doc.m_pGameData;
  sGuiData& gui = *m_Doc.m_pGuiData;
  if (g.m_ScreenState >= 2 || m_Doc.m_pTS) return;
  const int answer = m_Dialogs.m_Menu ? m_Dialogs.m_Menu(m_Doc) : 2;
  if (answer != 1360 && answer != 1359) return;
  // Both saves come before the match values are written, so they work on the user's own settings.
  g.mSaveToRegistry();
  gui.mSaveToRegistry();
  // The snapshot is taken before the first change. From here on each failure or cancel goes
  // through the main screen, where mEndGame undoes the changes.
  m_Saved.reset(new sSavedSettings{g.m_DealKind, g.m_ScoreMethod, g.m_PreferredDealer, g.m_PreferredBestHand,
                                   g.m_TableManagerActive, gui.m_ADoNotRotateHands, g.m_PlayerType});
  g.m_GameMode = GAME_MODE_MATCH;
  g.m_ScreenState = 2;
  gui.m_FullRedraw = true;
  g.mDrawFirstDealNumber();
  // The user sits South against three computer players; the boards are the deal sequence.
  g.m_DealKind = g.m_UseNewDealNumbers ? 7 : 1;
  g.m_ScoreMethod = 4;
  g.m_PlayerType[NORTH] = g.m_PlayerType[EAST] = g.m_PlayerType[WEST] = false;
  g.m_PlayerType[SOUTH] = true;
  g.m_PreferredDealer = g.m_PreferredBestHand = 0;
  g.m_TableManagerActive = false;
  m_Doc.SetModifiedFlag(true);
  if (!m_Doc.mCreateTS()) {
    mToMainScreen();
    return;
  }
  gui.mComputeHandVisibility();
  // Both ways need the table created above, and both return false for a cancelled dialog as well
  // as for an error.
  if (!(answer == 1359 ? mLoadMatch() : mStartMatch())) {
    mToMainScreen();
    return;
  }
  mSetInfoLines();
  m_Frame.mPostCommand(ID_NEXT_DEAL);
}

bool CMatchCommands::mLoadMatch() {
  sFileChoice choice{0, true, "mtc", "", 2, "Tavik Match (*.mtc)|*.mtc|All Files (*.*)|*.*||"};
  std::string path;
  if (!m_Flow.m_Dialogs.m_ChooseFile || !m_Flow.m_Dialogs.m_ChooseFile(m_Doc, choice, path)) return false;
  if (!FileExists(path)) {
    mShow(TextOf(2558, "Error reading from file!"));
    return false;
  }
  // The file is read into a list of its own first, so a failed load leaves the document's match
  // list as it was.
  auto list = std::make_unique<CMatchDealList>();
  if (list->mLoad(path) != 0) {
    mShow(TextOf(2582, "Error Loading Match Info"));
    return false;
  }
  m_Doc.m_pMatchDealList = std::move(list);
  m_Doc.m_DealRecord.mText(DEAL_TEXT_COMMENTARY) = m_Doc.m_pMatchDealList->mGetCommentary();
  std::string name;
  if (!m_Dialogs.m_PlayerName || !m_Dialogs.m_PlayerName(name) || !m_Doc.m_pMatchDealList) return false;
  m_Doc.m_pMatchDealList->mBeginEntry(name);
  return mRequestFirstBoard();
}

// Deals the first board before the match list exists, because the list is built from the deal
// index and number that the table then holds.
bool CMatchCommands::mStartMatch() {
  sMatchChoices c;
  if (!m_Dialogs.m_Options || !m_Dialogs.m_Options(m_Doc, c) || !m_Doc.m_pTS) return false;
  if (c.m_SeedKind == 1) {
    // The deal number dialog deals the number the user enters.
    if (!m_Flow.m_Dialogs.m_DealNumber || m_Flow.m_Dialogs.m_DealNumber(m_Doc) != 1 || !m_Doc.m_pTS) return false;
  } else if (m_Doc.m_pTS->mGetState() == READY_FOR_ANY_DEAL) {
    // A random match deals only when the table is still waiting for a deal.
    if (!mSend(CV_NEXT_DEAL_NORMAL)) return false;
  }
  if (m_Doc.m_pTS->mGetState() < START_OF_AUCTION) return false;
  const sGameData& g = *m_Doc.m_pGameData;
  // The index is held to 0 to 4 and used as a power of two: 2 gives 4 boards, 4 gives 16, and a 7
  // would also give 16.
  const int boards = 1 << std::max(0, std::min(c.m_BoardsIndex, 4));
  const std::string digits = g.m_UseNewDealNumbers ? DealNumberToString(m_Doc.m_pTS->mGetNewDealNumber()) : "0";
  m_Doc.m_pMatchDealList = std::make_unique<CMatchDealList>(boards, m_Doc.m_pTS->m_DealIndex, digits,
                                                            c.m_BatchReplay, c.m_ScoringMethod, c.m_Name);
  return true;
}

// Brings the table back to board 1 by the deal number or index kept in the match, so that a new
// entry meets the same boards.
bool CMatchCommands::mRequestFirstBoard() {
  if (!m_Doc.m_pTS || !m_Doc.m_pMatchDealList) return false;
  const CMatchDealList& match = *m_Doc.m_pMatchDealList;
  // A specified deal is requested from one of the two ready states, so a deal still on the table
  // is skipped first.
  if (m_Doc.m_pTS->mGetState() != READY_FOR_ANY_DEAL && m_Doc.m_pTS->mGetState() != READY_FOR_SPECIFIED_DEAL)
    mSend(CV_SKIP_TO_NEXT_DEAL, false);
  // The hands are blanked and just one of index and number is filled, the other set to zero, so
  // nothing of an earlier request remains. The choice follows the numbering switch that
  // mStartMatch also used.
  m_Doc.m_Request.m_Deal = CDeal();
  if (m_Doc.m_pGameData->m_UseNewDealNumbers) {
    m_Doc.m_Request.m_DealIndex = 0;
    m_Doc.m_Request.m_DealNumber = match.m_MatchDealNumber;
  } else {
    m_Doc.m_Request.m_DealIndex = match.m_DealSeed;
    m_Doc.m_Request.m_DealNumber = CVectorOfDigits(0);
  }
  if (mSend(CV_NEXT_DEAL_SPECIFIED)) return true;
  mShow("The first board of the match could not be dealt again.");
  return false;
}

// Needs a match list. The last entry is taken as the one being played, so this has to run after
// mBeginEntry.
void CMatchCommands::mSetInfoLines() {
  const CMatchDealList& match = *m_Doc.m_pMatchDealList;
  m_Doc.m_TableInfoLines[0] = TextOf(7717, "Tavik Match");
  m_Doc.m_TableInfoLines[1] =
      FormatText(TextOf(7323, "Player: %s"), match.m_Entries.empty() ? std::string() : match.m_Entries.back().m_Name);
  static const char* const kMethods[] = {"IMPs", "Board-a-Match", "Total Points"};
  const int m = match.m_ScoringMethod;
  m_Doc.m_TableInfoLines[3] =
      TextOf(7324, "Scoring: ") + (m >= 0 && m <= 2 ? std::string(kMethods[m]) : TextOf(7325, "ERROR!"));
}

// Reached after a board, and again from itself after a batch replay. It shows the scores, then
// deals the next board or, once the entry is complete, asks how to go on.
void CMatchCommands::mBoardEnd() {
  if (!m_Doc.m_pMatchDealList || !m_Doc.m_pTS) return;
  sGuiData& gui = *m_Doc.m_pGuiData;
  const int shown = m_Dialogs.m_ScoreTable ? m_Dialogs.m_ScoreTable(m_Doc) : 1;
  if (!m_Doc.m_pMatchDealList || !m_Doc.m_pTS) return;
  if (shown != 1) {
    mToMainScreen();
    return;
  }
  CMatchDealList& match = *m_Doc.m_pMatchDealList;
  gui.mStartDealDisplay();
  mSend(CV_INITIALIZE_DEAL);
  // With 4 boards, a count of 3 deals the next board, while a count of 4 goes on to the choice of
  // a replay.
  if (match.mGetLastEntryPlayCount() < match.m_BoardCount) {
    mSend(CV_NEXT_DEAL_NORMAL);
    m_Frame.mPostCommand(ID_NEXT_DEAL);
    return;
  }
  // The entry is complete: the user sits South again, with the rotation of the user's choice.
  if (!m_Doc.m_pTS->m_HumanPermanent[SOUTH]) {
    // South is not permanently human only after an entry of the computer, which also switched the
    // rotation setting, so both are put back here.
    m_Doc.m_Request.m_Seat = SOUTH;
    mSend(CV_PERMANENTLY_HUMAN);
    if (m_Saved) gui.m_ADoNotRotateHands = m_Saved->m_DoNotRotate;
  }
  const int answer = m_Dialogs.m_VivazeMatch ? m_Dialogs.m_VivazeMatch(m_Doc, [this] { mSaveMatch(); }) : 2;
  if (!m_Doc.m_pMatchDealList || !m_Doc.m_pTS) return;
  if (answer == 1405) {
    std::string name;
    if (!m_Dialogs.m_PlayerName || !m_Dialogs.m_PlayerName(name) || !m_Doc.m_pMatchDealList) {
      mToMainScreen();
      return;
    }
    m_Doc.m_pMatchDealList->mBeginEntry(name);
    if (!mRequestFirstBoard()) {
      mToMainScreen();
      return;
    }
    mSetInfoLines();
    m_Frame.mPostCommand(ID_NEXT_DEAL);
  } else if (answer == 1406) {
    m_Doc.m_pMatchDealList->mBeginEntry(kComputerName);
    m_Doc.m_Request.m_Seat = SOUTH;
    mSend(CV_PERMANENTLY_COMPUTER);
    if (!mRequestFirstBoard()) {
      mToMainScreen();
      return;
    }
    mSetInfoLines();
    if (m_Doc.m_pMatchDealList->m_BatchReplay) {
      // The batch has filled the entry, so this call shows its scores and goes straight to the
      // question of how to continue. After a refused step mBatchReplay has already asked for the
      // main screen.
      if (mBatchReplay()) mBoardEnd();
      return;
    }
    gui.m_ADoNotRotateHands = true;
    m_Frame.mPostCommand(ID_NEXT_DEAL);
  } else {
    mToMainScreen();
  }
}

bool CMatchCommands::mBatchReplay() {
  sGameData& g = *m_Doc.m_pGameData;
  CUserMessages* messages = m_Doc.mMessages();
  if (messages) messages->mShowWait(TextOf(2583, "Tavik Batch Replay In Progress..."));
  // The computer plays at its quickest for the batch; each side's levels come back afterwards.
  sLevelSettings saved[2] = {g.m_PairProfiles[0].m_levels, g.m_PairProfiles[1].m_levels};
  // Sends both sides' profiles to the table. It is needed after each change of the levels, once
  // for the quick ones and once for the restored ones.
  auto handProfiles = [&] {
    for (int side = 0; side < 2; ++side) {
      m_Doc.m_Request.m_PairProfile = g.m_PairProfiles[side];
      m_Doc.m_Request.m_Partnership = side;
      mSend(CV_CHANGE_PAIR_PROFILE, false);
    }
  };
  for (int side = 0; side < 2; ++side) g.m_PairProfiles[side].m_levels.mSetAll(0);
  handProfiles();
  CMatchDealList& match = *m_Doc.m_pMatchDealList;
  // Set only by a failed step. The loop also gives up after 400 steps a board, 1600 for 4 boards;
  // that case is caught below by the missing boards.
  bool refused = false;
  // Every step is the command the table expects next; a refused one ends the batch instead of
  // being sent again and again.
  for (int guard = 0; match.mGetLastEntryPlayCount() < match.m_BoardCount && guard < 400 * match.m_BoardCount;
       ++guard) {
    m_Doc.m_Request.m_Command = m_Doc.m_LastResult.m_NextCommand;
    m_Doc.mStep(true);
    if (!m_Doc.m_pTS || m_Doc.m_LastResult.m_Error != TS_NO_ERROR) {
      refused = true;
      break;
    }
    // When initializing is the next command, the deal is over and is scored into the entry. After
    // the last board the loop ends before that command is sent, and mBoardEnd sends it.
    if (m_Doc.m_LastResult.m_NextCommand == CV_INITIALIZE_DEAL)
      match.mAddDeal(*m_Doc.m_pTS, m_Doc.m_pTS->m_DealRawScore);
  }
  // The levels come back before the outcome is looked at, so a stopped batch restores them too.
  g.m_PairProfiles[0].m_levels = saved[0];
  g.m_PairProfiles[1].m_levels = saved[1];
  if (m_Doc.m_pTS) handProfiles();
  if (messages) messages->mEndWait();
  if (refused || match.mGetLastEntryPlayCount() < match.m_BoardCount) {
    mShow("The computer's replay stopped: the table refused a step at board " +
          std::to_string(match.mGetLastEntryPlayCount() + 1) + ".");
    mToMainScreen();
    return false;
  }
  return true;
}

// Handed to the Vivaze Match dialog as its save callback. Answering No to the question keeps the
// commentary the match already has; cancelling the file choice ends without saving.
void CMatchCommands::mSaveMatch() {
  if (!m_Doc.m_pMatchDealList) return;
  sFileChoice choice{0, false, "mtc", "", 2, "Tavik Match (*.mtc)|*.mtc|All Files (*.*)|*.*||"};
  if (m_Doc.mMessages() &&
      m_Doc.mMessages()->mAskYesNo(TextOf(7017, "Do you want to add\ncommentary to the match?"), MESSAGE_QUESTION)) {
    std::string text = m_Dialogs.m_TypeCommentary ? m_Dialogs.m_TypeCommentary(m_Doc) : std::string();
    if (!m_Doc.m_pMatchDealList) return;
    // The match file keeps the commentary on one line: its line breaks become blanks, so that
    // no line of it is lost when the match is read back.
    for (char& c : text)
      if (c == '\n' || c == '\r') c = ' ';
    m_Doc.m_pMatchDealList->m_Commentary = text;
  }
  std::string path;
  if (!m_Flow.m_Dialogs.m_ChooseFile || !m_Flow.m_Dialogs.m_ChooseFile(m_Doc, choice, path) || path.empty()) return;
  if (m_Doc.m_pMatchDealList->mSave(path) != 0) mShow("The match could not be saved to " + path + ".");
}
