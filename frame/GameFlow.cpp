/*
 * Drives a game from stage to stage: deal set-up, start of the bidding, auction, contract, card
 * play, score, next deal. The constructor ties each stage to a frame command, and most stages end
 * by posting the next command; a stage acts on the table by filling the document's shared request
 * and passing it through mSend. Dialogs run event loops in which the game may end, so m_Game
 * counts games begun and ended, and a stage compares its own copy through mGameOn after a dialog
 * before it touches the table again. mGotoMainScreen is the common exit: it stops running
 * computation, puts back borrowed levels, advances the deal number and deletes the table.
 */
#include "frame/GameFlow.h"

#include <QAction>
#include <QApplication>
#include <QToolBar>
#include <climits>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "widgets/BiddingBox.h"
#include "document/CallTexts.h"
#include "document/ConnectedPeer.h"
#include "document/FrameCommands.h"
#include "document/MatchDealList.h"
#include "document/TableQuestions.h"
#include "widgets/TavikView.h"
#include "document/TextOf.h"
#include "document/UserMessages.h"
#include "core/GameMode.h"
#include "frame/MainFrame.h"

namespace {

// The practice step of a practice deal: its convention, its text, the call and how many of the
// user's calls come before it (one a round: the call's round of the auction).
sPracticeStep PracticeStepOf(const sGeneratedDeal& deal) {
  sPracticeStep step;
  step.m_ConventionIndex = deal.mDealType;
  step.m_ExplanationKey = std::to_string(deal.mDealSubType);
  step.m_Call = deal.mCall;
  step.m_MustNotBeUsed = deal.mNearMiss;
  // A practice situation without calls gives a huge turn: no calls come first.
  step.m_AutomaticCalls = deal.mCallTurn <= 80 ? static_cast<int>(deal.mCallTurn) : 0;
  return step;
}

// Indexed by seat number, 0 to 3. Partners sit two apart, so seat % 2 gives the side: 0 for
// North-South, 1 for East-West.
const char* const kSeatNames[4] = {"North", "East", "South", "West"};

// In these two modes a deal goes to the library screen instead of on to the next stage; mNextDeal,
// mAuctionEnded, mDealComplete and mScoreDeal each ask this before they go on.
bool enteringLibraryDeal(const sGuiData& gui) { return gui.m_DealLibraryMode == 2 || gui.m_DealLibraryMode == 3; }

// The pattern with its "%d" marks replaced by the numbers, in order.
std::string withNumbers(std::string pattern, std::initializer_list<int> numbers) {
  // The search goes on behind each inserted number. "Board %d of %d" with {3, 16} finds the first
  // mark at 6, puts in "3", looks on from 7 and gives "Board 3 of 16". Numbers without a mark left
  // are dropped, and marks without a number stay in the text.
  std::size_t at = 0;
  for (int n : numbers) {
    at = pattern.find("%d", at);
    if (at == std::string::npos) break;
    const std::string text = std::to_string(n);
    pattern.replace(at, 2, text);
    at += text.size();
  }
  return pattern;
}

// The score of a deal scored on its own, as it is said before the next deal: the contract, the
// declarer's tricks and the points for North-South.
std::string singleDealScoreText(const CTableSupervisor& t) {
  // Besides catching a deal without a contract, the test keeps the declarer in 0..3 for the side
  // index taken from it below.
  if (t.m_ContractCall < 16 || t.m_Declarer < 0 || t.m_Declarer > 3) return "The deal was passed out: no score.";
  std::string contract = ContractText(t.m_ContractCall, t.m_Declarer, t.m_Doubling);
  // Strips leading blanks. If the text were all blanks the search would give npos, and erase would
  // then empty the string.
  contract.erase(0, contract.find_first_not_of(' '));
  // Tricks are counted by side: declarer 3 (West) reads m_TricksWon[1].
  const int tricks = t.m_TricksWon[t.m_Declarer % 2];
  const int score = t.m_DealRawScore;
  // Only a positive score needs a sign added: 420 reads "+420", while -50 brings its own minus and
  // 0 stays bare.
  return contract + ", " + std::to_string(tricks) + " tricks.\nNorth-South score: " + (score > 0 ? "+" : "") +
         std::to_string(score);
}

}  // namespace

// Ties the four parts together: the document gets this object as its view, the view gets the
// document and the frame, and the frame gets callbacks for what it must ask or order during a
// game. The lambdas capture this and look at m_Box when they run, so they follow a bidding box
// that is made and closed many times.
CGameFlow::CGameFlow(CTavik15Doc& doc, CMainFrame& frame, CTavikView& view) : m_Doc(doc), m_Frame(frame), m_View(view) {
  m_Doc.m_pView = this;
  m_View.mSetDocument(&m_Doc);
  m_View.mSetBarParent(&m_Frame);
  m_View.m_TakeSnapshot = [this](sTableSnapshot& s) { return m_View.mTakeSnapshot(s); };
  m_View.m_StatusText = [this](const std::string& text) { m_Frame.mUpdateStatusBar(true, text); };
  m_View.m_EnableToolBar = [this](bool on) {
    if (m_Frame.mToolBar()) m_Frame.mToolBar()->setEnabled(on);
  };
  m_Frame.m_IsBusy = [this] { return mBusy(); };
  m_Frame.m_StopThinkingAndWait = [this] { mStopThinkingAndWait(); };
  m_Frame.m_ReturnToMainScreen = [this] {
    // Going back when the opening screen is up and no table exists would still advance the deal
    // number, so that case does nothing.
    if (m_Doc.m_pGameData->m_ScreenState != 0 || m_Doc.m_pTS) mGotoMainScreen();
  };
  m_Frame.m_DeleteTable = [this] { m_Doc.mDeleteTS(); };
  m_Frame.m_BiddingBoxShown = [this] { return m_Box != nullptr && m_Box->isVisible(); };
  m_View.m_TrickCleared = [this] { m_Frame.mUpdateStatusBar(false, ""); };
  m_View.m_TableRedrawn = [this] { m_Frame.mUpdateStatusBar(false, ""); };

  m_Frame.mSetHandler(ID_PLAY_VIVAZE, [this] { mPlayVivaze(); });
  m_Frame.mSetHandler(ID_GOTO_MAIN_SCREEN, [this] { mGotoMainScreen(); });
  m_Frame.mSetHandler(ID_AUCTION_ENDED, [this] { mAuctionEnded(); });
  m_Frame.mSetHandler(ID_REPLAY_DEAL, [this] { mReplayDeal(); });
  m_Frame.mSetHandler(ID_NEXT_DEAL, [this] { mNextDeal(); });
  m_Frame.mSetHandler(ID_SCORE_DEAL, [this] { mScoreDeal(); });
  m_Frame.mSetHandler(ID_DEAL_COMPLETE, [this] { mDealComplete(); });
  m_Frame.mSetHandler(ID_START_BIDDING, [this] { mStartBidding(); });
  // Return To Main Menu: the game, and a rubber's score with it, goes only when the user says so.
  m_Frame.mSetHandler(ID_RETURN_TO_MAIN_MENU, [this] {
    if (m_Doc.m_pGameData->m_ScreenState <= 1 || mBusy()) return;
    // The question runs an event loop, so the game asked about may end before the answer comes.
    // The counter is compared afterwards, so that a Yes can't abandon a different game.
    const int game0 = m_Game;
    const bool abandon = m_Doc.mMessages() &&
                         m_Doc.mMessages()->mAskYesNo(
                             TextOf(8124, "Are you sure you want to abandon the current game?"), MESSAGE_QUESTION);
    if (abandon && game0 == m_Game && m_Doc.m_pGameData->m_ScreenState > 1) mPost(ID_GOTO_MAIN_SCREEN);
  });
  // Hint: the call in the auction, the card in the play.
  m_Frame.mSetHandler(ID_HINT, [this] {
    if (!m_Doc.m_pTS || mBusy()) return;
    const int state = m_Doc.m_pTS->mGetState();
    // The auction states are tested as a range, so this depends on the enumerators between
    // START_OF_AUCTION and COMPUTER_CONDUCTED_AUCTION all being auction states.
    if (state >= START_OF_AUCTION && state <= COMPUTER_CONDUCTED_AUCTION && m_Box)
      m_Box->mHint(true);
    else if (state == START_OF_CARDPLAY || state == DURING_CARDPLAY)
      m_View.mPlayHint(true);
  });
}

CGameFlow::~CGameFlow() {
  // Computation is stopped while the box and the view are still whole; only then is the box
  // deleted and the document's pointer taken away.
  mStopThinkingAndWait();
  delete m_Box;
  m_Box = nullptr;
  // Cleared only while it still points here, so another view set on the document in the meantime
  // keeps its place.
  if (m_Doc.m_pView == this) m_Doc.m_pView = nullptr;
  m_View.mSetDocument(nullptr);
  m_View.m_TakeSnapshot = nullptr;
}

bool CGameFlow::mBusy() const { return m_View.mIsBusy() || (m_Box && m_Box->mIsBusy()); }

void CGameFlow::mStopThinkingAndWait() {
  m_View.mStopThinkingAndWait();
  if (m_Box) m_Box->mStopThinkingAndWait();
}

void CGameFlow::mPost(int command) { m_Frame.mPostCommand(command); }

// Sets only the command: the caller must have filled the other fields the command needs in
// m_Request beforehand. The outcome is read from m_LastResult straight after the step, so a later
// mSend overwrites it.
bool CGameFlow::mSend(int command, bool display) {
  m_Doc.m_Request.m_Command = command;
  m_Doc.mStep(display);
  return m_Doc.m_LastResult.m_Error == TS_NO_ERROR;
}

bool CGameFlow::mSendDeal(const CDeal& deal, int dealer, bool vulnerableNS, bool vulnerableEW) {
  m_Doc.m_Request.mSetGivenDeal(deal, dealer, vulnerableNS, vulnerableEW);
  return mSend(CV_NEXT_DEAL_SPECIFIED);
}

bool CGameFlow::mChicago() const {
  // Methods 2 (Chicago Duplicate) and 3 (Chicago Rubber) make the four-deal game, and only in this
  // game mode; the same method in another mode is no Chicago.
  const int type = m_Doc.m_pGameData->m_ScoringMethod;
  return m_Doc.m_pGameData->m_GameMode == GAME_MODE_PLAY_VIVAZE && (type == 2 || type == 3);
}

void CGameFlow::mPlayVivaze() {
  sGameData& game = *m_Doc.m_pGameData;
  // A screen state of 2 or more means that a game is on already, so a second start is ignored. The
  // table is made before anything is changed: if that fails, the opening screen stays as it was.
  if (game.m_ScreenState >= 2) return;
  if (!m_Doc.mCreateTS()) return;
  ++m_Game;
  game.m_ScreenState = 2;
  game.m_GameMode = GAME_MODE_PLAY_VIVAZE;
  m_Doc.m_pGuiData->m_FullRedraw = true;
  m_Doc.SetModifiedFlag(true);
  mPost(ID_NEXT_DEAL);
}

void CGameFlow::mCloseInterpretationWindows() {
  if (m_OnCloseInterpretationWindows) m_OnCloseInterpretationWindows();
}

void CGameFlow::mCloseFloatingWindows() {
  mCloseInterpretationWindows();
  if (!m_Box) return;
  CBiddingBoxDlg* box = m_Box;
  // The member is cleared before the box is stopped and released, so code that runs meanwhile and
  // asks for the box finds none instead of one on its way out.
  m_Box = nullptr;
  box->mStopThinkingAndWait();
  // Has to be read before the release, since afterwards the box can no longer tell whether it had
  // the keyboard. No active window at all counts as the box having had it.
  const bool boxHadTheKeys = box->isActiveWindow() || !QApplication::activeWindow();
  box->mRelease();
  // The keys go back to the table (F2, F3 and the cards' keys): a window system without a
  // window manager gives them to no window once the box has gone.
  if (boxHadTheKeys && m_Frame.isVisible() && !QApplication::activeModalWidget()) m_Frame.activateWindow();
}

void CGameFlow::mShowBiddingBox() {
  // Remembered before the box is created, so that m_OnBiddingBoxMade runs for a new box only and
  // not when an existing one is merely raised. It runs after show(), when the box is already on
  // the screen.
  const bool made = !m_Box;
  if (!m_Box) {
    m_Box = new CBiddingBoxDlg(m_Doc, &m_Frame);
    m_Box->m_PostCommand = [this](int command) { mPost(command); };
    // The box's buttons follow the rules of their menu commands as they stand now.
    m_Box->m_CommandAvailable = [this](int command) { return m_Frame.mCommandEnabled(command); };
    m_Box->m_StatusText = [this](const std::string& text) { m_Frame.mUpdateStatusBar(true, text); };
    m_Box->m_EnableToolBar = [this](bool on) {
      if (m_Frame.mToolBar()) m_Frame.mToolBar()->setEnabled(on);
    };
    m_Box->m_ComputerOnlyTable = [this] { return IsComputerOnlyTable(m_Doc); };
    m_Box->m_EnterInterpretation = [this](std::any& alternatives) {
      // With no dialog set this is false, which the box gets as a Cancel.
      return m_Dialogs.m_EnterInterpretation && m_Dialogs.m_EnterInterpretation(m_Doc, alternatives);
    };
    m_Box->m_AuctionChanged = [this] {
      if (m_OnAuctionChanged) m_OnAuctionChanged();
    };
  }
  m_Box->show();
  if (made && m_OnBiddingBoxMade) m_OnBiddingBoxMade(*m_Box);
  m_Box->raise();
  m_Box->mUpdateControls();
  m_Frame.mUpdateStatusBar(false, "");
}

void CGameFlow::mGotoMainScreen() {
  sGameData& game = *m_Doc.m_pGameData;
  sGuiData& gui = *m_Doc.m_pGuiData;
  // Counted up before anything else: a stage still waiting in a dialog then finds mGameOn false
  // when it returns, even if a new game with a new table has begun by that time.
  ++m_Game;
  mStopThinkingAndWait();
  m_View.mStopPlayTimers();
  if (m_OnMainScreen) m_OnMainScreen();
  // Read now because the match list is released further down, while the deal number is advanced
  // only after that.
  const int matchBoards =
      m_Doc.mMode().mPlaysMatchBoards() && m_Doc.m_pMatchDealList ? m_Doc.m_pMatchDealList->m_BoardCount : 0;
  gui.mStartDealDisplay();
  m_Doc.mGeneratedDeals.clear();
  m_Doc.mClearDeal();
  gui.m_ChicagoBoard = 0;
  // Makes mNextGeneratedDeal treat the next game as a new start: a played game asks for a file
  // again, and a practice game keeps the first deal of its list.
  m_bFreshDealList = true;
  mCloseFloatingWindows();
  // A game left during an immediate replay gives the sides their own levels back.
  mRestoreReplayLevels();
  m_Doc.m_pMatchDealList.reset();
  // The next game starts on a new deal: after a match, on the one after its last board.
  if (!game.m_UseNewDealNumbers) {
    // After a match of 16 boards that began at 100 the number becomes 116. Without a match the
    // board count is 0, which still advances it by one.
    game.m_OldDealNumber = AdvancedDealNumber(game.m_OldDealNumber, matchBoards);
  } else if (matchBoards > 0) {
    // New-style numbers are moved here only by a match; other games leave the number alone.
    game.m_NewDealNumber.mAdd(matchBoards);
  }
  for (std::string& line : m_Doc.m_TableInfoLines) line.clear();
  // The table goes only after mRestoreReplayLevels, which sends the restored levels to it while it
  // exists.
  m_Doc.mDeleteTS();
  game.m_ScreenState = 0;
  game.m_GameMode = 0;
  m_View.m_GameMode = 0;
  m_View.mSetTrickShown(false);
  m_View.mClearPlayHint();
  gui.m_FullRedraw = true;
  m_Doc.SetModifiedFlag(true);
  m_View.update();
  m_Frame.mUpdateStatusBar(false, "");
}

// Tries the special cases first: a waiting duplicate replay, then a match board, each of which
// leaves early. Otherwise it frees the table of the old deal, gets a new one according to the deal
// source and, for Chicago, deals it again under the board's conditions.
void CGameFlow::mNextDeal() {
  sGameData& game = *m_Doc.m_pGameData;
  sGuiData& gui = *m_Doc.m_pGuiData;
  gui.mStartDealDisplay();
  if (!m_Doc.m_pTS) return;
  const int game0 = m_Game;
  m_View.mSetTrickShown(false);
  m_View.mClearPlayHint();

  // A duplicate board waits for its replay.
  if (m_Doc.m_TableState == READY_FOR_DUPLICATE_REPLAY) {
    // The levels are changed before the replay command, so the replay is at level 0 from its first
    // step.
    if (gui.m_DRImmediate) mReplayAtLevelZero();
    mSend(CV_DUPLICATE_REPLAY);
    if (gui.m_DRInvisible) {
      // The replay is played out unseen; a refused step ends it.
      CUserMessages* messages = m_Doc.mMessages();
      if (messages) messages->mShowWait(TextOf(7761, "Duplicate replay in progress ..."));
      // The loop ends when scoring is the next command, when a step is refused, or after 200 steps
      // at the latest, so a table that never gets to scoring can't hang the program. Scoring is
      // posted in all three cases.
      for (int guard = 0; guard < 200 && m_Doc.m_LastResult.m_NextCommand != CV_SCORE_THIS_DEAL; ++guard)
        if (!mSend(CV_STEP_FORWARD, false)) break;
      if (messages) messages->mEndWait();
      mPost(ID_SCORE_DEAL);
      return;
    }
    if (!gui.m_AAutoPlayQuick && m_Doc.mMessages() &&
        !m_Doc.mMessages()->mAskYesNo(TextOf(8126, "Quick replay ? \n (do not pause after each trick)"),
                                      MESSAGE_QUESTION)) {
      if (!mGameOn(game0)) return;
      gui.m_AutoplayRest = true;
    }
    mPost(ID_START_BIDDING);
    return;
  }
  // A match deals its boards itself; the set-up only names the board.
  if (m_Doc.mMode().mPlaysMatchBoards() && m_Doc.m_pMatchDealList) {
    // The play count covers finished boards, hence the + 1: after 3 boards of 16 the line reads
    // "Board 4 of 16". In the default course the board itself was already requested by
    // mMatchBoardEnd.
    const CMatchDealList& match = *m_Doc.m_pMatchDealList;
    m_Doc.m_TableInfoLines[2] =
        withNumbers(TextOf(7327, "Board %d of %d"), {match.mGetLastEntryPlayCount() + 1, match.m_BoardCount});
    gui.m_FullRedraw = true;
    m_Doc.SetModifiedFlag(true);
    mPost(ID_START_BIDDING);
    return;
  }
  if (m_Doc.m_TableState != READY_FOR_ANY_DEAL && m_Doc.m_TableState != READY_FOR_SPECIFIED_DEAL)
    mSend(CV_SKIP_TO_NEXT_DEAL);

  const bool chicago = mChicago();
  if (chicago) {
    // The count is 0 between games, so the four deals are boards 1 to 4. The fifth arrival here
    // sets it back to 0 and ends the game.
    ++gui.m_ChicagoBoard;
    if (gui.m_ChicagoBoard > 4) {
      gui.m_ChicagoBoard = 0;
      if (m_Doc.mMessages())
        m_Doc.mMessages()->mShow(TextOf(8140, "You have finished the four deal game."), MESSAGE_PLAIN);
      mPost(ID_GOTO_MAIN_SCREEN);
      return;
    }
    m_Doc.m_TableInfoLines[0] =
        game.m_ScoringMethod == 2 ? TextOf(8142, "Chicago Duplicate") : TextOf(8141, "Chicago Rubber");
    m_Doc.m_TableInfoLines[1] = withNumbers(TextOf(7327, "Board %d of %d"), {gui.m_ChicagoBoard, 4});
    // With source 0 the cards are entered later, in the switch below, so no numbered deal is
    // requested here.
    if (game.m_dealSourceType != 0) {
      // The first board takes whatever deal the supervisor gives and notes its number; the others
      // ask for the numbers after it. A game that starts on 500 goes on with 501, 502 and 503.
      if (gui.m_ChicagoBoard == 1) {
        mSend(CV_NEXT_DEAL_NORMAL);
        gui.m_ChicagoDealNumber = m_Doc.m_pTS->m_DealIndex;
        gui.m_ChicagoNewDealNumber = m_Doc.m_pTS->mGetNewDealNumber();
      } else {
        // The request is shared and keeps its old values. Hands, index and number are all cleared,
        // so that only the one set next names the deal.
        m_Doc.m_Request.m_Deal = CDeal();
        m_Doc.m_Request.m_DealIndex = 0;
        m_Doc.m_Request.m_DealNumber = CVectorOfDigits(0);
        if (game.m_UseNewDealNumbers) {
          gui.m_ChicagoNewDealNumber.mIncrement();
          m_Doc.m_Request.m_DealNumber = gui.m_ChicagoNewDealNumber;
        } else {
          m_Doc.m_Request.m_DealIndex = ++gui.m_ChicagoDealNumber;
        }
        mSend(CV_NEXT_DEAL_SPECIFIED);
      }
    }
    m_Frame.m_ChicagoBoard = gui.m_ChicagoBoard;
    m_Frame.m_ChicagoDealNumber = gui.m_ChicagoDealNumber;
  } else if (m_Doc.m_TableState == READY_FOR_ANY_DEAL) {
    mSend(CV_NEXT_DEAL_NORMAL);
  }

  // Gets the cards by deal source: 6 asks for a deal number, 5 takes the generated list, 0 has the
  // deal entered or read from a tournament, and the rest only move the old-style number on, their
  // deal having been requested above.
  switch (game.m_dealSourceType) {
    case 6: {
      // The dialog itself requests the deal it shows, so an OK needs no further command here.
      const int answer = m_Dialogs.m_DealNumber ? m_Dialogs.m_DealNumber(m_Doc) : 1;
      if (!mGameOn(game0)) return;
      if (answer != 1) {
        mPost(ID_GOTO_MAIN_SCREEN);
        return;
      }
      if (chicago) {
        // The number chosen in the dialog becomes the base, so the next Chicago board is requested
        // one above it.
        gui.m_ChicagoDealNumber = m_Doc.m_pTS->m_DealIndex;
        gui.m_ChicagoNewDealNumber = m_Doc.m_pTS->mGetNewDealNumber();
      }
      break;
    }
    case 5:
      if (!mNextGeneratedDeal() || !mGameOn(game0)) return;
      break;
    case 0:
      if (m_Doc.mMode().mDealsFromTournamentFile() && m_NextTournamentBoard) {
        sDealRecord board;
        if (!m_NextTournamentBoard(board) || !mGameOn(game0)) return;
        mSendDeal(board.m_Deal, board.m_Dealer, board.m_Vulnerable[0], board.m_Vulnerable[1]);
      } else if (m_Doc.mMode().mDealsFromTournamentFile()) {
        // Without a session there is no file to read the boards from.
        if (m_Doc.m_TableState < START_OF_AUCTION) {
          // Reached only when no deal is on the table yet; one that has already come to the
          // auction goes on to the bidding.
          if (m_Doc.mMessages()) m_Doc.mMessages()->mShow(TextOf(7011, "No more generated deals!"), MESSAGE_PLAIN);
          mPost(ID_GOTO_MAIN_SCREEN);
          return;
        }
      } else if (game.m_TableManagerMode) {
        game.m_OldDealNumber = game.m_OldDealNumber >= INT_MAX ? 1 : game.m_OldDealNumber + 1;
      } else if (!mEnterDeal(chicago) || !mGameOn(game0)) {
        return;
      }
      break;
    default:
      // Starts again at 1 instead of overflowing the int.
      game.m_OldDealNumber = game.m_OldDealNumber >= INT_MAX ? 1 : game.m_OldDealNumber + 1;
      break;
  }
  if (enteringLibraryDeal(gui)) {
    mPost(ID_LIBRARY_SCREEN);
    return;
  }

  if (chicago) {
    // The same cards under the board's Chicago conditions.
    static const int kDealer[4] = {0, 1, 2, 3};
    static const bool kVulNS[4] = {false, false, true, true};
    static const bool kVulEW[4] = {false, true, false, true};
    // Board 1 has North as dealer and nobody vulnerable, board 2 East with East-West, board 3
    // South with North-South, board 4 West with both sides.
    const int b = gui.m_ChicagoBoard - 1;
    // Cards and part scores are copied before the skip, because they must outlast the old deal to
    // be given back to the new one.
    const CDeal deal = m_Doc.m_pTS->m_Deal;
    const int belowNS = m_Doc.m_pTS->m_BelowTheLine[0], belowEW = m_Doc.m_pTS->m_BelowTheLine[1];
    mSend(CV_SKIP_TO_NEXT_DEAL, false);
    mSendDeal(deal, kDealer[b], kVulNS[b], kVulEW[b]);
    // Only the rubber form carries part scores from board to board, so only there are they handed
    // back, and after the new deal is in place.
    if (game.m_ScoringMethod == 3) {
      m_Doc.m_Request.m_BelowTheLineNS = belowNS;
      m_Doc.m_Request.m_BelowTheLineEW = belowEW;
      mSend(CV_FORCE_ON_VUL_SCORE_METHOD);
    }
  }
  mPost(ID_START_BIDDING);
}

// Takes deals from the back of the list. Other modes remove a deal as soon as it is requested; in
// practice it stays at the back while it is played, where mStartBidding looks for it, and is
// removed on the next call.
bool CGameFlow::mNextGeneratedDeal() {
  std::vector<sGeneratedDeal>& deals = m_Doc.mGeneratedDeals;
  const int mode = m_Doc.m_pGameData->m_GameMode;
  const bool practice = mode == GAME_MODE_PRACTICE;
  // Ends the game and returns false, so a caller can leave with its result in one line. An id of 0
  // ends it without a message, as after a cancelled file dialog.
  auto finish = [this](unsigned id, const char* text) {
    m_bFreshDealList = true;
    if (id != 0 && m_Doc.mMessages()) m_Doc.mMessages()->mShow(TextOf(id, text), MESSAGE_PLAIN);
    mPost(ID_GOTO_MAIN_SCREEN);
    return false;
  };

  if (deals.empty()) {
    if (mode == GAME_MODE_PLAY_VIVAZE && m_bFreshDealList) {
      // The first deal of the game: the deals come from a file.
      m_bFreshDealList = false;
      // Choosing the file runs a dialog, during which the game may end.
      const int game0 = m_Game;
      if (!mLoadGeneratedDeals()) return finish(0, "");
      if (!mGameOn(game0)) return false;
    } else if (!practice) {
      return finish(7011, "No more generated deals!");
    }
  }
  if (practice) {
    // The deal just played stays in the list until now, so a rebid or a replay still finds it.
    if (!m_bFreshDealList && !deals.empty())
      deals.pop_back();
    else
      m_bFreshDealList = false;
    // With a list A, B, C the first call keeps C, the second drops C and takes B, the third takes
    // A, and the fourth finds the list empty and ends the game.
    if (deals.empty()) return finish(7010, "No more practice deals!");
  }

  // A copy, not a reference: the entry may be removed below, and mGotoMainScreen, run while a
  // message is up, clears the whole list.
  const sGeneratedDeal next = deals.back();
  mSend(CV_SKIP_TO_NEXT_DEAL, false);
  m_Doc.m_Request.m_Deal = CDeal();
  m_Doc.m_Request.m_DealIndex = next.mDealNumber;
  m_Doc.m_Request.m_DealNumber = CVectorOfDigits(0);
  mSend(CV_NEXT_DEAL_SPECIFIED);
  if (!practice) deals.pop_back();

  if (practice && m_Doc.m_pGuiData->m_bAnnounceConvention && m_Doc.mMessages())
    m_Doc.mMessages()->mShow("In the next deal you will be practicing " + TextOf(4800 + next.mDealType, "") + ".",
                             MESSAGE_PLAIN);
  return true;
}

bool CGameFlow::mLoadGeneratedDeals() {
  // Emptied before the dialog, so a Cancel leaves no old deals behind. A Cancel, a read error and
  // a file without deals all give false, but only the read error is announced.
  m_Doc.mGeneratedDeals.clear();
  sFileChoice choice;
  choice.m_Kind = 2;
  choice.m_Open = true;
  choice.m_Extension = "dgf";
  choice.m_Flags = 6;  // no read-only box, ask before overwriting
  choice.m_Filter = "Generated Deals (*.dgf)|*.dgf|All Files (*.*)|*.*||";
  std::string path;
  if (!m_Dialogs.m_ChooseFile || !m_Dialogs.m_ChooseFile(m_Doc, choice, path)) return false;
  if (!ReadGeneratedDealsFile(path, m_Doc.mGeneratedDeals)) {
    if (m_Doc.mMessages()) m_Doc.mMessages()->mShow("Error opening file!", MESSAGE_PLAIN);
    return false;
  }
  return !m_Doc.mGeneratedDeals.empty();
}

int CGameFlow::AdvancedDealNumber(int number, int boards) {
  // Added as long long, so the sum can't overflow before it is tested. 100 with 0 boards gives
  // 101; 2147483640 with 16 boards is past the limit and gives 1, with nothing carried over.
  const long long next = static_cast<long long>(number) + (boards > 0 ? boards : 1);
  return next > INT_MAX ? 1 : static_cast<int>(next);
}

// Collects the hands, then the dealer and vulnerability, and requests the deal last, so a Cancel
// at either step leaves the table without a half-entered deal. Each dialog is followed by mGameOn
// before its answer is used.
bool CGameFlow::mEnterDeal(bool chicago) {
  sGuiData& gui = *m_Doc.m_pGuiData;
  sDealRecord& record = m_Doc.m_DealRecord;
  // A library deal being entered or edited starts from the record; any other starts empty.
  const bool library = gui.m_DealLibraryMode == 2 || gui.m_DealLibraryMode == 3;
  if (!library) record.m_Deal = CDeal();
  // The table shows the deal being typed in, all four hands face up.
  gui.m_ShowStoredDeal = true;
  gui.mComputeHandVisibility();
  gui.m_FullRedraw = true;
  m_Doc.SetModifiedFlag(true);
  int answer = 1;
  const int game0 = m_Game;
  if (m_Dialogs.m_EnterHand) {
    answer = m_Dialogs.m_EnterHand(m_Doc);
    if (!mGameOn(game0)) return false;
  } else if (!record.m_Deal.mIsValid()) {
    record.m_Deal.mCompleteAtRandom(std::rand());
  }
  // The stored deal is hidden again before the answer is looked at, so Cancel and OK both leave
  // the table with its normal hands in view.
  gui.m_ShowStoredDeal = false;
  gui.mComputeHandVisibility();
  gui.m_FullRedraw = true;
  m_Doc.SetModifiedFlag(true);
  if (answer != 1) {
    mPost(ID_GOTO_MAIN_SCREEN);
    return false;
  }
  // A Chicago board takes its dealer and vulnerability from its number later.
  int dealer = NORTH, vulnerability = 0;
  if (!chicago && m_Dialogs.m_DealerVulnerability) {
    const bool given = m_Dialogs.m_DealerVulnerability(m_Doc, dealer, vulnerability);
    if (!mGameOn(game0)) return false;
    if (!given) {
      mPost(ID_GOTO_MAIN_SCREEN);
      return false;
    }
  }
  const bool ns = vulnerability == 1 || vulnerability == 3, ew = vulnerability == 2 || vulnerability == 3;
  // Only a library deal keeps its dealer and vulnerability in the record; for any other they go to
  // the table alone.
  if (library) {
    record.m_Dealer = dealer;
    record.m_Vulnerable[0] = ns;
    record.m_Vulnerable[1] = ew;
  }
  mSendDeal(record.m_Deal, dealer, ns, ew);
  return true;
}

void CGameFlow::mStartBidding() {
  if (!m_Doc.m_pTS) return;
  sGameData& game = *m_Doc.m_pGameData;
  sGuiData& gui = *m_Doc.m_pGuiData;
  // Any one of these skips the question, for example a duplicate replay or any Chicago board,
  // whose count is not 0. The answer is then 1079, which no case below names, so it goes straight
  // to the bidding box.
  const bool noDialog = IsDuplicateReplayActive(m_Doc) || !m_Doc.mMode().mAsksHowToStartBidding() ||
                        game.m_TableManagerMode || gui.m_ChicagoBoard != 0 || gui.m_ABidForContract ||
                        gui.m_DealLibraryMode == 2 || gui.m_DealLibraryMode == 3 || gui.m_DealLibraryMode == 5;
  const int game0 = m_Game;
  const int answer = noDialog || !m_Dialogs.m_StartBidding ? 1079 : m_Dialogs.m_StartBidding(m_Doc);
  if (!mGameOn(game0)) return;
  if (m_Doc.mMode().mPractisesConventions() && !m_Doc.mGeneratedDeals.empty()) {
    // Relies on mNextGeneratedDeal having left the current practice deal at the back of the list.
    const sGeneratedDeal& deal = m_Doc.mGeneratedDeals.back();
    gui.m_PracticeSeat = static_cast<int>(deal.mCallTurn);
    m_Doc.m_PracticeSteps = {PracticeStepOf(deal)};
    // With a call turn of 2, two calls come first; with one above 80, none do.
    gui.m_DealDisplayInt = m_Doc.m_PracticeSteps.back().m_AutomaticCalls;
  }
  switch (answer) {
    case 1133:
      mPost(ID_NEXT_DEAL);
      return;
    case 2:
      mPost(ID_GOTO_MAIN_SCREEN);
      return;
    case 1134: {
      // Without a dialog the answer is 0, which lies outside 1..3 and so ends the game like a
      // Cancel.
      const int r = m_Dialogs.m_RotateHands ? m_Dialogs.m_RotateHands(m_Doc) : 0;
      if (!mGameOn(game0)) return;
      if (r < 1 || r > 3) {
        mPost(ID_GOTO_MAIN_SCREEN);
        return;
      }
      // Only the cards turn: dealer and vulnerability are read from the table and given back
      // unchanged. All of them are copied before the skip leaves the old deal.
      CDeal deal = m_Doc.m_pTS->m_Deal;
      deal.mRotate(r);
      const int dealer = m_Doc.m_pTS->m_Dealer;
      const bool ns = m_Doc.m_pTS->m_Vulnerable[0], ew = m_Doc.m_pTS->m_Vulnerable[1];
      mSend(CV_SKIP_TO_NEXT_DEAL);
      mSendDeal(deal, dealer, ns, ew);
      break;
    }
    case 1139: {
      sSpecifiedContract contract;
      sCard lead{5, 0};
      const bool given = m_Dialogs.m_SpecifyContract && m_Dialogs.m_SpecifyContract(m_Doc, contract, lead);
      if (!mGameOn(game0)) return;
      // A Cancel, like a refused contract below, falls through to the bidding box, so the deal is
      // bid in the ordinary way.
      if (!given) break;
      m_Doc.m_Request.m_Contract = contract;
      if (!mSend(CV_SPECIFY_CONTRACT)) break;
      if (lead.m_suit >= 0 && lead.m_suit < 4) {
        // Once the contract is accepted, the seat on turn is the opening leader. If the computer
        // holds it, the seat is made human just long enough to play the chosen card.
        const int leader = m_Doc.m_pTS->m_SeatOnTurn;
        bool takeOver = leader >= 0 && leader < 4 && !m_Doc.m_pTS->mIsHuman(leader);
        bool mayLead = true;
        if (takeOver) {
          m_Doc.m_Request.m_Seat = leader;
          // One result sets both flags: if the change is refused, no lead is played and there is
          // nothing to hand back.
          takeOver = mayLead = mSend(CV_MAKE_HUMAN);
        }
        m_Doc.m_Request.m_Card = lead;
        if (mayLead) mSend(CV_PLAY);
        // The leader goes back to the computer whether the lead was taken or not.
        if (takeOver && m_Doc.m_pTS) {
          // The seat was human for a moment, so its hand is marked hidden again before the
          // computer takes it back.
          gui.m_HandVisible[leader] = false;
          m_Doc.m_Request.m_Seat = leader;
          mSend(CV_MAKE_COMPUTER);
        }
      }
      game.m_ScreenState = 3;
      mStartCardPlay();
      return;
    }
    default:
      break;
  }
  game.m_ScreenState = 3;
  gui.m_FullRedraw = true;
  m_Doc.SetModifiedFlag(true);
  mShowBiddingBox();
}

void CGameFlow::mAuctionEnded() {
  if (!m_Doc.m_pTS) return;
  sGuiData& gui = *m_Doc.m_pGuiData;
  gui.m_ForceCallMode = false;
  const int game0 = m_Game;
  // At an online table the others play on while the dialog is up: the opening lead, then dummy's
  // hand. The bidding box goes first, so that the lead is not hidden under it while dummy shows.
  if (m_Doc.mMode().mIsOnlineTable() || ConnectedPeerSession(m_Doc)) mCloseFloatingWindows();
  // Without a dialog the contract counts as accepted.
  const int answer = m_Dialogs.m_Contract ? m_Dialogs.m_Contract(m_Doc) : 1;
  if (!mGameOn(game0)) return;
  switch (answer) {
    case 2:
      mPost(ID_GOTO_MAIN_SCREEN);
      return;
    case 1053:
    case 3285:
      // Both answers reopen the auction in the box that is still there, so this leaves before the
      // floating windows are closed. m_ChangeInterpretation tells the two apart and is set before
      // the mode starts.
      if (m_Box) {
        m_Box->m_ChangeInterpretation = answer == 3285;
        m_Box->mStartForceMode();
      }
      return;
    case 1051:
      // A practised auction is bid again with every hand in view.
      if (m_Doc.m_pGameData->m_GameMode == GAME_MODE_PRACTICE && gui.m_HandVisible[NORTH]) mPost(ID_SHOW_ALL);
      // Puts the table back to the start of the deal; the state test below then posts the bidding
      // again.
      mSend(CV_START_DEAL_OVER);
      break;
    default:
      break;
  }
  mCloseFloatingWindows();
  // In convention practice OK reads "Next Deal": the practised auction is all there is to a deal.
  if (answer == 1 && m_Doc.m_pGameData->m_GameMode == GAME_MODE_PRACTICE) {
    mSend(CV_SKIP_TO_NEXT_DEAL, false);
    mPost(ID_NEXT_DEAL);
    return;
  }
  // Read only now, since both the dialog's event loop and the commands above may have moved the
  // table on.
  const int state = m_Doc.m_TableState;
  if (state == START_OF_AUCTION)
    mPost(ID_START_BIDDING);
  else if (enteringLibraryDeal(*m_Doc.m_pGuiData))
    mPost(ID_LIBRARY_SCREEN);
  else if (state == START_OF_CARDPLAY || state == DURING_CARDPLAY)
    mStartCardPlay();  // the lead may have come before the end of the auction was noticed
  else if (state == END_OF_CARDPLAY && !m_Doc.mMode().mIsOnlineTable())
    mPost(ID_DEAL_COMPLETE);
}

// Ends without posting a command: from here the view's play timers carry the deal. Before they
// start it deals with one case, a computer North declaring with a human as dummy, where the user
// is to play the declarer's cards.
void CGameFlow::mStartCardPlay() {
  CTableSupervisor* t = m_Doc.m_pTS.get();
  if (!t) return;
  sGameData& game = *m_Doc.m_pGameData;
  sGuiData& gui = *m_Doc.m_pGuiData;
  const int d = t->m_Declarer, m = t->m_Dummy;
  if (d >= 0 && d < 4 && !t->mIsHuman(d) && m >= 0 && m < 4 && t->mIsHuman(m) && d == 0 && !game.m_TableManagerMode &&
      !gui.m_ADoNotRotateHands) {
    const std::string name = TextOf(8037 + d, kSeatNames[d]);
    std::string text = TextOf(8078, "%1 is declarer.  Rotating all 4 hands. You will be playing for %1.");
    // Replaces every mark and looks on behind the inserted name, so a name that itself held the
    // mark could not make the loop endless.
    for (std::size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at + name.size()))
      text.replace(at, 2, name);
    const int game0 = m_Game;
    if (m_Doc.mMessages()) m_Doc.mMessages()->mShow(text, MESSAGE_PLAIN);
    // The hands turn only after the message has been read, and only if the game has outlasted it.
    if (!mGameOn(game0)) return;
    gui.m_Rotation = 2;
    gui.mComputeHandVisibility();
    gui.m_FullRedraw = true;
    m_Doc.SetModifiedFlag(true);
  }
  m_View.mStartPlayTimers();
  m_Frame.mUpdateStatusBar(false, "");
}

void CGameFlow::mDealComplete() {
  // The stage is entered once at the end of a play: a second post while its dialog is up, or
  // after the deal has gone on, finds nothing to do.
  if (!m_Doc.m_pTS || m_InDealComplete || m_Doc.m_pTS->mGetState() != END_OF_CARDPLAY) return;
  if (enteringLibraryDeal(*m_Doc.m_pGuiData)) {
    mPost(ID_LIBRARY_SCREEN);
    return;
  }
  if (m_Doc.mMode().mScoresWithoutDealComplete()) {
    mPost(ID_SCORE_DEAL);
    return;
  }
  if (m_Frame.isMinimized()) m_Frame.showNormal();
  const int game0 = m_Game;
  m_InDealComplete = true;
  const int answer = m_Dialogs.m_DealComplete ? m_Dialogs.m_DealComplete(m_Doc) : 1;
  // Cleared before the game is checked: leaving early with it still set would block this stage in
  // every later game.
  m_InDealComplete = false;
  if (!mGameOn(game0)) return;
  switch (answer) {
    case 1:
      mPost(ID_SCORE_DEAL);
      break;
    case 2:
      mPost(ID_GOTO_MAIN_SCREEN);
      break;
    case 1083: {
      // A deal of a deal list is followed by the list's next deal, chosen in the list.
      const int library = m_Doc.m_pGuiData->m_DealLibraryMode;
      mSend(CV_SKIP_TO_NEXT_DEAL);
      mPost(library == 5 || library == 6 ? ID_LIBRARY_NEXT_DEAL : ID_NEXT_DEAL);
      break;
    }
    case 1080:
      mPost(ID_REPLAY_DEAL);
      break;
    case 1082:
      // Save Deal in PPL: the deal goes to the library screen.
      m_Doc.m_pGameData->mSaveToRegistry();
      m_Doc.m_pGuiData->mSaveToRegistry();
      mPost(ID_LIBRARY_SCREEN);
      break;
    default:
      break;
  }
}

void CGameFlow::mReplayDeal() {
  if (!m_Doc.m_pTS) return;
  // The play of the deal ends here: no card step may start before the new auction's end.
  m_View.mStopPlayTimers();
  mSend(CV_START_DEAL_OVER);
  m_Doc.m_pGuiData->mStartDealDisplay();
  m_View.mSetTrickShown(false);
  mPost(ID_START_BIDDING);
}

// Scores first, then chooses who carries on: a match, a tournament, the score dialog for methods 1
// and 2, the deal list, or simply the next deal. The order matters, since each branch returns and
// the first that fits wins.
void CGameFlow::mScoreDeal() {
  if (!m_Doc.m_pTS) return;
  if (enteringLibraryDeal(*m_Doc.m_pGuiData)) {
    mPost(ID_LIBRARY_SCREEN);
    return;
  }
  // Comes before the branches because the match list and the score message read m_DealRawScore
  // from the table afterwards.
  mSend(CV_SCORE_THIS_DEAL);
  if (m_Doc.mMode().mPlaysMatchBoards() && m_Doc.m_pMatchDealList) {
    m_Doc.m_pMatchDealList->mAddDeal(*m_Doc.m_pTS, m_Doc.m_pTS->m_DealRawScore);
    if (m_OnMatchBoardEnd)
      m_OnMatchBoardEnd();
    else
      mMatchBoardEnd();
    return;
  }
  if (m_Doc.mMode().mDealsFromTournamentFile() && m_OnTournamentBoardEnd) {
    m_OnTournamentBoardEnd();
    return;
  }
  const int method = m_Doc.m_pTS->m_ScoreMethod;
  sGameData& game = *m_Doc.m_pGameData;
  // While the replay is still to come the state is READY_FOR_DUPLICATE_REPLAY and saved levels
  // stay put. Once it has been scored, the sides get their own levels back.
  if (method == 2 && m_Doc.m_TableState != READY_FOR_DUPLICATE_REPLAY) mRestoreReplayLevels();
  if (method == 2 || method == 1) {
    const int game0 = m_Game;
    const int answer = m_Dialogs.m_Score ? m_Dialogs.m_Score(m_Doc, method) : 1;
    if (!mGameOn(game0)) return;
    // OK goes on to mNextDeal, which begins the replay if the table is waiting for one; 1078 skips
    // to the next deal first, so the replay is left out. That answer counts only for method 2, and
    // any other ends the game.
    if (answer == 1) {
      mSend(CV_INITIALIZE_DEAL);
      mPost(ID_NEXT_DEAL);
    } else if (answer == 1078 && method == 2) {
      mSend(CV_SKIP_TO_NEXT_DEAL);
      mPost(ID_NEXT_DEAL);
    } else {
      mPost(ID_GOTO_MAIN_SCREEN);
    }
    return;
  }
  if (m_Doc.m_pGuiData->m_DealLibraryMode == 5) {
    mPost(ID_LIBRARY_NEXT_DEAL);
    return;
  }
  if (game.m_ScoringMethod == 4 && !game.m_TableManagerMode) {
    mPost(ID_GOTO_MAIN_SCREEN);
    return;
  }
  // The deal generator's and the practice deals are scored one by one, while Deal Complete still
  // offers "Score this Deal": the score is said before the next deal comes.
  if (method == 4 && m_Doc.mMessages()) {
    const int game0 = m_Game;
    m_Doc.mMessages()->mShow(singleDealScoreText(*m_Doc.m_pTS), MESSAGE_PLAIN);
    if (!mGameOn(game0) || !m_Doc.m_pTS) return;
  }
  mSend(CV_INITIALIZE_DEAL);
  mPost(ID_NEXT_DEAL);
}

void CGameFlow::mReplayAtLevelZero() {
  sGameData& game = *m_Doc.m_pGameData;
  // Saved only once until restored: a second call would otherwise store the zeros as the sides'
  // own levels.
  if (!m_ReplayLevelsSaved) {
    for (int side = 0; side < 2; ++side) m_ReplayLevels[side] = game.m_PairProfiles[side].m_levels;
    m_ReplayLevelsSaved = true;
  }
  for (int side = 0; side < 2; ++side) {
    game.m_PairProfiles[side].m_levels.mSetAll(0);
    // The game's profile is changed and then sent whole, one side at a time, so the settings and
    // the table agree on the level.
    m_Doc.m_Request.m_PairProfile = game.m_PairProfiles[side];
    m_Doc.m_Request.m_Partnership = side;
    mSend(CV_CHANGE_PAIR_PROFILE, false);
  }
}

void CGameFlow::mRestoreReplayLevels() {
  // With nothing saved this does nothing, so both the scoring and the return to the opening screen
  // can call it freely.
  if (!m_ReplayLevelsSaved) return;
  m_ReplayLevelsSaved = false;
  sGameData& game = *m_Doc.m_pGameData;
  for (int side = 0; side < 2; ++side) {
    game.m_PairProfiles[side].m_levels = m_ReplayLevels[side];
    // Without a table the game's settings are still restored; only the command to the table is
    // left out.
    if (!m_Doc.m_pTS) continue;
    m_Doc.m_Request.m_PairProfile = game.m_PairProfiles[side];
    m_Doc.m_Request.m_Partnership = side;
    mSend(CV_CHANGE_PAIR_PROFILE, false);
  }
}

void CGameFlow::mMatchBoardEnd() {
  const CMatchDealList& match = *m_Doc.m_pMatchDealList;
  // mScoreDeal has already added the board just played, so in a match of 16 the count is 16 after
  // the last one and the game ends.
  if (match.mGetLastEntryPlayCount() >= match.m_BoardCount) {
    mPost(ID_GOTO_MAIN_SCREEN);
    return;
  }
  m_Doc.m_pGuiData->mStartDealDisplay();
  mSend(CV_INITIALIZE_DEAL);
  // The next board is requested here, before ID_NEXT_DEAL is posted, because mNextDeal only names
  // a match board and goes on to the bidding.
  mSend(CV_NEXT_DEAL_NORMAL);
  mPost(ID_NEXT_DEAL);
}

// --- The document's view of the windows ----------------------------------------------------

bool CGameFlow::mTrickShown() const { return m_View.mTrickShown(); }
void CGameFlow::mSetTrickShown(bool shown) { m_View.mSetTrickShown(shown); }
sRect CGameFlow::mHandRect(int seat) const {
  const sPixelRect r = m_View.mGraphics().mGetHandRect(seat);
  return sRect{r.left, r.top, r.right, r.bottom};
}
void CGameFlow::mStartTrickTimer() { m_View.mStartTrickTimer(); }
void CGameFlow::mRequestTrickClear() { m_View.mRequestTrickClear(); }
void CGameFlow::mClearPlayHint() { m_View.mClearPlayHint(); }
void CGameFlow::mStopPlayTimers() { m_View.mStopPlayTimers(); }
void CGameFlow::mResetHintDisplay() {
  if (m_Box) m_Box->mResetHintDisplay();
}
// Both arguments are ignored: whatever pane or text the document passes, the frame is only asked
// to refresh its status bar.
void CGameFlow::mUpdateStatusBar(int, const std::string&) {
  // The worker's steps run without display updates; this comes on the interface thread only.
  m_Frame.mUpdateStatusBar(false, "");
}
void CGameFlow::mResetSuitOrder() { m_View.mGraphics().mSetSuitOrder(true); }
