/*
 * Holds the document's life cycle and the single path by which commands reach the table. The
 * constructor builds the settings records and loads both partnerships' profiles; mCreateTS then
 * makes a table from those settings. mStep passes m_Request to the table, keeps the deal number
 * and m_TableState in line with the result, and loads the next expected command into the request.
 * With display updates on, mBeforeStep runs ahead of the command while the old state can still be
 * read, and mAfterStep follows only if the command succeeds.
 */
#include "document/Document.h"

#include "document/MatchDealList.h"
#include "document/PlayerStats.h"
#include "document/TableQuestions.h"
#include "document/UserMessages.h"
#include "core/GameMode.h"
#include "core/StringTable.h"
#include "table/EngineHooks.h"
#include "table/TableEnums.h"

CTavik15Doc* gpTavikDoc = nullptr;

namespace {
// An index outside the array gives an empty name, so an unexpected code still yields a readable
// message. The empty string is static because a reference to it is returned.
template <size_t N>
const std::string& nameAt(const std::string (&names)[N], int index) {
  static const std::string none;
  return index >= 0 && index < static_cast<int>(N) ? names[index] : none;
}

// Starting the same deal over counts as a deal command here; mBeforeStep makes its own exception
// for it when stopping the timers.
bool isDealCommand(int c) {
  return c == CV_START_DEAL_OVER || c == CV_SKIP_TO_NEXT_DEAL || c == CV_NEXT_DEAL_SPECIFIED ||
         c == CV_INITIALIZE_DEAL || c == CV_NEXT_DEAL_NORMAL;
}
}  // namespace

std::string StepErrorText(int error, int expected, int state) {
  return "Error: " + nameAt(TableErrorNames, error) + ",\nExpected: " + nameAt(TableCommandNames, expected) +
         "\nState:" + nameAt(TableStateNames, state);
}

bool IsDuplicateReplayActive(const CTavik15Doc& doc) {
  return doc.m_pTS && doc.m_pTS->m_ScoreMethod == 2 && doc.m_pTS->m_DuplicateScore.mIsWaitingForReplay();
}

CTavik15Doc::CTavik15Doc(sShellContext& context) : m_Context(context) {
  m_SoundPlayer.mAttach(this);
  m_Request.m_Command = CV_NEXT_DEAL_NORMAL;
  m_Request.m_Call = 0;
  // The card, contract and seat start as placeholders; seat 4 lies outside the seats 0..3.
  m_Request.m_Card = sCard{5, 0};
  m_Request.m_Contract = sSpecifiedContract{4, 0, 0};
  m_Request.m_Seat = 4;
  // Set before the records below are built, so code reached from their constructors can already
  // find the document. m_pGameData is still null then, a case mMode allows for.
  gpTavikDoc = this;
  m_Title = kApplicationName;
  // The game data is handed the working profile and its name, which is why a profile loaded
  // through it is picked up from m_WorkProfile below.
  m_pGameData = std::make_unique<sGameData>(m_Context, m_WorkProfile, m_WorkProfileName);
  m_pGuiData = std::make_unique<sGuiData>(m_Context, this);
  for (int seat = 0; seat < 4; ++seat) m_pGuiData->m_HandVisible[seat] = m_pGameData->m_PlayerType[seat];
  m_WorkProfile.m_randomCalls = false;
  m_LastResult.m_Error = TS_NO_ERROR;
  m_TableState = 0;

  if (!m_pGameData->m_StartRefused) {
    for (int side = 0; side < 2; ++side) {
      // A lambda rather than a stored string, because the name has to be read again after
      // mSetDefaults.
      auto name = [&] { return side == 0 ? m_pGameData->m_NSPairProfileName : m_pGameData->m_EWPairProfileName; };
      if (!m_pGameData->mLoadPairProfile(name(), side, false)) {
        m_pGameData->mSetDefaults();
        m_pGameData->mLoadPairProfile(name(), side, false);
      }
      // Copied out at once, since both sides load through the same working profile and the second
      // load replaces the first.
      m_pGameData->m_PairProfiles[side] = m_WorkProfile;
    }
  }
  mClearDeal();
}

CTavik15Doc::~CTavik15Doc() {
  // The online client's threads end before anything they might reach goes.
  mEndOnlineClient();
  m_pOnlineSession.reset();  // it puts the user's settings back into the records
  // The records save themselves (when asked to) while the document is still whole.
  m_pGameData.reset();
  m_pGuiData.reset();
  mDeleteTS();
  // Cleared only if it still points here, so that another document registered since then is left
  // alone.
  if (gpTavikDoc == this) gpTavikDoc = nullptr;
}

bool CTavik15Doc::mCreateTS() {
  if (mMode().mIsOnlineTable() && mMessages())
    mMessages()->mShow("Calling CTavikDoc::mCreateTS in Online Play!", MESSAGE_PLAIN);
  // An existing table is kept, and the call then just refreshes m_TableState. To build one from
  // changed settings, call mDeleteTS first.
  if (!m_pTS) {
    m_pTsHelperArrays = std::make_unique<sTsHelperArrays>();
    const sGameData& g = *m_pGameData;
    // The source carries both the old-style index and the new-style number, along with the kind of
    // deal wanted.
    sDealSpecification source(g.m_DealKind);
    source.m_Index = g.m_OldDealNumber;
    source.m_Number = g.m_NewDealNumber;
    m_pTS = std::make_unique<CTableSupervisor>(source, g.m_ScoreMethod, g.m_PlayerType, g.m_PairProfiles,
                                               g.m_PreferredDealer, g.m_PreferredBestHand, g.m_TableManagerActive,
                                               CFixedLenVecPlayer4<bool>(false), true, &m_pGameData->m_PlayerStats);
  }
  m_TableState = m_pTS->mGetState();
  if (m_TableState == NEVER_CORRECTLY_CONSTRUCTED) {
    if (mMessages()) mMessages()->mShow(LoadResourceString(2562), MESSAGE_STOP);
    return false;
  }
  return true;
}

void CTavik15Doc::mEndOnlineClient() {
  // Having no client is normal here, as the destructor calls this every time.
  if (!m_pNetClientThread) return;
  m_pNetClientThread->mStop();
  m_pNetClientThread->mJoin();
  m_pNetClientThread.reset();
}

void CTavik15Doc::mDeleteTS() {
  m_pTS.reset();
  m_pTsHelperArrays.reset();
  // Reset so that mGetTableState does not go on reporting the state of a deleted table.
  m_TableState = 0;
}

// The return value does not tell whether the command worked; callers read m_LastResult.m_Error for
// that. Without a table m_LastResult is left unchanged, so it still describes an earlier step.
bool CTavik15Doc::mStep(bool updateDisplay) {
  if (mMode().mIsOnlineTable() && mMessages())
    mMessages()->mShow("Error! Calling CTavikDoc::mStep in +++Online Play!+++", MESSAGE_PLAIN);
  // A step without a table is refused plainly instead of reaching for a supervisor that does not
  // exist.
  if (!m_pTS || !m_pTsHelperArrays) {
    if (mMessages())
      mMessages()->mShow("Error: no table,\nExpected: " + nameAt(TableCommandNames, m_Request.m_Command) + "\nState:",
                         MESSAGE_PLAIN);
    return false;
  }
  if (updateDisplay) mBeforeStep();
  // Kept because a successful step overwrites m_Request.m_Command with the next command, while the
  // code below still needs the one that ran.
  const int command = m_Request.m_Command;
  m_LastResult = m_pTS->mDoCommand(m_Request, *m_pTsHelperArrays);
  // A statistics file written by the step (after a scored deal) that failed is told now.
  m_pGameData->mReportStatisticsErrors();

  // A specified deal with both index 0 and a zero number is not a numbered deal and leaves the
  // saved numbers alone.
  const bool numbered =
      command == CV_NEXT_DEAL_NORMAL ||
      (command == CV_NEXT_DEAL_SPECIFIED && (m_Request.m_DealIndex != 0 || m_Request.m_DealNumber.mIsNonZero()));
  if (numbered) {
    // Only the number style in use moves on; the other keeps its value.
    if (m_pGameData->m_UseNewDealNumbers)
      m_pGameData->m_NewDealNumber = m_pTS->mGetNewDealNumber();
    else
      m_pGameData->m_OldDealNumber = m_pTS->m_DealIndex;
    m_pGameData->mSaveDealNumbers(true);
  }
  m_TableState = m_pTS->mGetState();

  if (m_LastResult.m_Error == TS_NO_ERROR) {
    // Leaves the request ready for the next mStep. After an error the command stays as the caller
    // set it.
    m_Request.m_Command = m_LastResult.m_NextCommand;
    if (updateDisplay) mAfterStep(command);
    // Raised after the state and the next command are stored; the flag's release order lets a
    // thread that sees it see those values too.
    SetModifiedFlag(true);
  } else if (mMessages()) {
    mMessages()->mShow(StepErrorText(m_LastResult.m_Error, m_LastResult.m_NextCommand, m_TableState), MESSAGE_PLAIN);
  }
  // Read and cleared in one go, so the mark applies to this command and does not carry over to the
  // next.
  const bool supplied = m_Request.m_InterpretationGiven;
  m_Request.m_InterpretationGiven = false;
  return supplied;
}

void CTavik15Doc::mBeforeStep() {
  sGuiData& gui = *m_pGuiData;
  const int state = m_TableState, command = m_Request.m_Command;
  // A refused command never reaches mAfterStep, so a mark left by one is dropped here.
  m_HandVisibilityPending = false;
  const bool playOrStep = command == CV_PLAY || command == CV_STEP_FORWARD;
  if (state >= START_OF_CARDPLAY && state <= END_OF_CARDPLAY && playOrStep && m_pTS) {
    const int seat = m_pTS->m_SeatOnTurn;
    if (gui.m_CardFaces != 0 && seat >= 0 && seat < 4) {
      // Taken before the command runs, while the card is still in the hand it will fly from.
      if (m_pView) gui.m_HandRects[seat] = m_pView->mHandRect(seat);
      gui.m_CardFlightFlags[seat] = true;
      gui.m_CardFlightPending = true;
      gui.m_ThinkingRepaint = true;
    }
  }
  // The first play and the choice of dummy can change which hands are shown, but that depends on
  // the state after the command. The work is only marked here and done in mAfterStep.
  if ((state == START_OF_CARDPLAY && playOrStep) || command == CV_SPECIFY_DUMMY) {
    m_HandVisibilityPending = true;
    gui.m_FullRedraw = true;
  }
  if (isDealCommand(command)) {
    gui.mComputeHandVisibility();
    gui.m_FullRedraw = true;
  }
  if (command == CV_STEP_BACK) {
    if (m_pView) m_pView->mSetTrickShown(false);
    if (m_pTS && m_pTS->m_PlayInProgress) gui.m_FullRedraw = true;
  }
  // Only one kind of hint is cleared: the bidding hint during the auction, and only with a bidding
  // box open, or the play hint during the play.
  if (m_pTS && m_pTS->m_AuctionInProgress && m_pView && m_pView->mHasBiddingBox() &&
      (command == CV_CALL || command == CV_STEP_FORWARD)) {
    m_pView->mResetHintDisplay();
  } else if (m_pTS && m_pTS->m_PlayInProgress && m_pView &&
             (playOrStep || command == CV_PLAY_AND_KEEP_SAVED_PLAYS_IF_POSSIBLE)) {
    m_pView->mClearPlayHint();
  }
  // Scoring or moving to another deal stops the play timers; starting the same deal over does not.
  if ((command == CV_SCORE_THIS_DEAL || (isDealCommand(command) && command != CV_START_DEAL_OVER)) && m_pView)
    m_pView->mStopPlayTimers();
}

void CTavik15Doc::mAfterStep(int command) {
  sGuiData& gui = *m_pGuiData;
  const int state = m_TableState;
  const bool inDeal = state >= 3 && state <= 8;
  // True between tricks: at least one is finished and the next has no card yet. With three tricks
  // done and two cards on the table it is false.
  const bool trickJustDone = m_pTS && m_pTS->m_TrickIndex > 0 && m_pTS->m_CardInTrick == 0;
  if ((state == DURING_CARDPLAY || state == END_OF_CARDPLAY) && trickJustDone &&
      !(IsDuplicateReplayActive(*this) && gui.m_DRInvisible) && m_pView)
    m_pView->mStartTrickTimer();
  if (command == CV_CLAIM && m_pView) m_pView->mRequestTrickClear();
  // The state is now the one after the command, so the visibility marked by mBeforeStep can be
  // worked out.
  if (m_HandVisibilityPending) {
    m_HandVisibilityPending = false;
    gui.mComputeHandVisibility();
  }
  if (inDeal) {
    if (m_pView) m_pView->mUpdateStatusBar(0, std::string());
    gui.mComputeHandVisibility();
    gui.m_FullRedraw = true;
  }
  if (command == CV_START_DEAL_OVER) {
    gui.mComputeHandVisibility();
    gui.m_FullRedraw = true;
  }
  if (state >= START_OF_CARDPLAY && state <= END_OF_CARDPLAY) gui.m_ThinkingRepaint = true;
  // With a limit of 5, this fires when the fifth trick is complete and no sixth has begun. The
  // mode then changes to 6, so the message is not repeated. trickJustDone also guarantees that
  // m_pTS is not null.
  if (gui.m_DealLibraryMode == 5 && state == DURING_CARDPLAY && trickJustDone &&
      m_pTS->m_TrickIndex == m_DealRecord.m_ReplayTrickLimit && !IsComputerOnlyTable(*this) &&
      !IsDuplicateReplayActive(*this)) {
    if (mMessages()) mMessages()->mShow(LoadResourceString(7016), MESSAGE_PLAIN);
    gui.m_DealLibraryMode = 6;
  }
  // Stored last, after the replay limit in the same record has been compared.
  if (inDeal && m_pTS) DealLibraryStoreDeal(m_DealRecord, *m_pTS);
}

int CTavik15Doc::mGetTableState() const {
  // An online table's state lives in the client; without a client the answer is 0, the same as for
  // no local table.
  if (mMode().mIsOnlineTable()) return m_pNetClientThread ? m_pNetClientThread->mTableState() : 0;
  return m_TableState;
}

void CTavik15Doc::mClearDeal() {
  sDealRecord& r = m_DealRecord;
  r.m_Deal = CDeal();
  // Dealer 4 is outside the seats 0..3, so a cleared record names no dealer.
  r.m_Dealer = 4;
  r.m_Vulnerable[0] = r.m_Vulnerable[1] = false;
  r.m_ContractCall = NO_CALL;
  r.m_CallCount = r.m_Doubling = r.m_ReplayTrickLimit = r.m_TricksPlayed = r.m_CardInTrick = 0;
  r.m_BelowTheLine[0] = r.m_BelowTheLine[1] = 0;
  for (int i = 0; i < 3; ++i) r.m_Texts[i].clear();
  r.m_Footnotes.clear();
}
