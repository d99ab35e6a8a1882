// The library screen: entering a new deal, editing one of a library file, and the screen on
// which a deal is named, described, commented, footnoted, given its auction, play and last
// critical trick, and saved. Each action ends by posting the next stage: the screen again, the
// entry of the hands, the auction or the play, or the opening screen.

#include "frame/dialogs/LibraryCommands.h"

#include "core/GameMode.h"
#include "deals/DealLibrary.h"
#include "document/Document.h"
#include "document/FrameCommands.h"
#include "document/TextOf.h"
#include "document/UserMessages.h"
#include "frame/GameFlow.h"
#include "frame/MainFrame.h"
#include "platform/Folders.h"

namespace {

constexpr int kPplNone = 0, kPplEnter = 2, kPplEdit = 3, kPplScreen = 7;

// The auction and play of the record go; the hands, dealer, vulnerability and texts stay.
void clearAuctionAndPlay(sDealRecord& r) {
  r.m_ContractCall = NO_CALL;
  r.m_CallCount = 0;
  r.m_Footnotes.clear();
  r.m_TricksPlayed = 0;
  r.m_CardInTrick = 0;
  r.m_ReplayTrickLimit = 0;
}

}  // namespace

void CLibraryCommands::mEnterDeals() {
  if (!mBeginGame(GAME_MODE_DEAL_LIBRARY, false, true)) return;
  sGuiData& gui = *m_Doc.m_pGuiData;
  gui.m_DealLibraryMode = kPplEnter;
  gui.m_LibraryIndex = -1;
  m_LibraryPath.clear();
  gui.mComputeHandVisibility();
  // The deal set-up asks for the hands, dealer and vulnerability, then comes to the screen.
  m_Frame.mPostCommand(ID_NEXT_DEAL);
}

void CLibraryCommands::mEditDeal() {
  sGuiData& gui = *m_Doc.m_pGuiData;
  if (!mBeginGame(GAME_MODE_DEAL_LIBRARY, false, true)) return;
  gui.m_DealLibraryMode = kPplEdit;
  gui.m_LibraryIndex = -1;
  m_LibraryPath.clear();
  gui.mComputeHandVisibility();
  std::string path;
  int row = -1;
  sDealRecord board;
  if (!mChooseFile(false, path) || !m_Dialogs.m_DealsList || !m_Dialogs.m_DealsList(path, 1, row, board) ||
      !m_Doc.m_pTS || row < 0) {
    mToMainScreen();
    return;
  }
  m_Doc.m_DealRecord = board;
  gui.m_LibraryIndex = row;
  m_LibraryPath = path;
  m_Frame.mPostCommand(ID_LIBRARY_SCREEN);
}

void CLibraryCommands::mReleaseEnterWindow() {
  if (m_Dialogs.m_ReleaseEnterWindow) m_Dialogs.m_ReleaseEnterWindow();
}

void CLibraryCommands::mShowEnterWindow() {
  if (m_Dialogs.m_ShowEnterWindow) m_Dialogs.m_ShowEnterWindow([this] { mStopLibraryEntry(); });
}

void CLibraryCommands::mStopLibraryEntry() {
  if (!m_Doc.m_pTS) return;
  const int state = m_Doc.mGetTableState();
  if (state == START_OF_AUCTION || state == DURING_AUCTION) {
    m_Flow.mCloseFloatingWindows();
    m_Frame.mPostCommand(ID_LIBRARY_SCREEN);
  } else if (state >= START_OF_CARDPLAY && state <= END_OF_CARDPLAY) {
    m_Flow.mStopPlayTimers();
    m_Frame.mPostCommand(ID_LIBRARY_SCREEN);
  }
}

void CLibraryCommands::mLibraryScreen() {
  if (!m_Doc.m_pTS) return;
  sGuiData& gui = *m_Doc.m_pGuiData;
  sDealRecord& record = m_Doc.m_DealRecord;
  // A deal saved from an ordinary game, or the screen again after a cancelled save: its hands,
  // auction and play are not entered here.
  const bool locked = gui.m_DealLibraryMode == kPplNone || gui.m_DealLibraryMode == kPplScreen;
  gui.m_DealLibraryMode = kPplScreen;
  mReleaseEnterWindow();
  // The table shows the deal as the record holds it; a step it refuses is said, and the screen
  // still works on the record.
  if (record.m_Deal.mIsValid() && record.m_Dealer >= 0 && record.m_Dealer < 4) {
    std::string refused;
    if (DealLibraryApplyDeal(record, *m_Doc.m_pTS, *m_Doc.m_pTsHelperArrays, &refused) != DEAL_LIBRARY_OK)
      mShow("The table refused " + refused + " of this deal; the deal is shown up to there.");
    if (!m_Doc.m_pTS) return;
    m_Doc.m_TableState = m_Doc.m_pTS->mGetState();
  }
  gui.mComputeHandVisibility();
  gui.m_FullRedraw = true;
  m_Doc.SetModifiedFlag(true);

  sLibraryTexts texts{record.mText(DEAL_TEXT_NAME), record.mText(DEAL_TEXT_DESCRIPTION),
                      record.mText(DEAL_TEXT_COMMENTARY)};
  const int answer = m_Dialogs.m_LibraryScreen ? m_Dialogs.m_LibraryScreen(m_Doc, texts, locked) : 2;
  if (!m_Doc.m_pTS) return;
  record.mText(DEAL_TEXT_NAME) = texts.m_Name;
  record.mText(DEAL_TEXT_DESCRIPTION) = texts.m_Description;
  record.mText(DEAL_TEXT_COMMENTARY) = texts.m_Commentary;

  switch (answer) {
    case 1:
      mSaveLibraryDeal();
      return;
    case 104:
      gui.m_DealLibraryMode = kPplEnter;
      mSend(CV_SKIP_TO_NEXT_DEAL, true);
      m_Frame.mPostCommand(ID_NEXT_DEAL);
      return;
    case 105:
      mEnterBidding();
      return;
    case 106:
      mEnterPlay();
      return;
    case 107: {
      std::vector<sNamedValue> footnotes(record.m_Footnotes.begin(),
                                         record.m_Footnotes.begin() + std::min<size_t>(3, record.m_Footnotes.size()));
      if (m_Dialogs.m_BiddingFootnote && m_Dialogs.m_BiddingFootnote(m_Doc, footnotes)) {
        // A footnote without a call number is dropped with its text.
        std::vector<sNamedValue> kept;
        for (const sNamedValue& f : footnotes)
          if (f.m_Value != 0 && kept.size() < 3) kept.push_back(f);
        record.m_Footnotes = kept;
      }
      gui.m_DealLibraryMode = kPplEdit;
      m_Frame.mPostCommand(ID_LIBRARY_SCREEN);
      return;
    }
    case 108: {
      int trick = record.m_ReplayTrickLimit;
      if (m_Dialogs.m_LastCriticalTrick && m_Dialogs.m_LastCriticalTrick(m_Doc, trick))
        record.m_ReplayTrickLimit = std::max(0, std::min(trick, record.m_TricksPlayed));
      gui.m_DealLibraryMode = kPplEdit;
      m_Frame.mPostCommand(ID_LIBRARY_SCREEN);
      return;
    }
    default:
      mToMainScreen();
      return;
  }
}

void CLibraryCommands::mEnterBidding() {
  sGuiData& gui = *m_Doc.m_pGuiData;
  sDealRecord& record = m_Doc.m_DealRecord;
  gui.m_DealLibraryMode = kPplEdit;
  const int answer = m_Flow.m_Dialogs.m_StartBidding ? m_Flow.m_Dialogs.m_StartBidding(m_Doc) : 1079;
  if (!m_Doc.m_pTS) return;
  if (answer == 2) {
    mToMainScreen();
    return;
  }
  clearAuctionAndPlay(record);
  if (answer == 1139) {
    // Only the contract is kept: the deal is later played from its opening lead.
    sSpecifiedContract contract;
    sCard lead{5, 0};
    if (m_Flow.m_Dialogs.m_SpecifyContract && m_Flow.m_Dialogs.m_SpecifyContract(m_Doc, contract, lead)) {
      record.m_ContractCall = contract.m_Call;
      record.m_Doubling = contract.m_Doubling;
      record.m_Declarer = contract.m_Declarer;
    }
    if (m_Doc.m_pTS) m_Frame.mPostCommand(ID_LIBRARY_SCREEN);
    return;
  }
  // Every seat's calls are made with the bidding box.
  mSend(CV_START_DEAL_OVER, true);
  if (!m_Doc.m_pTS) return;
  mShowEnterWindow();
  m_Doc.m_pGameData->m_ScreenState = 3;
  gui.mStartDealDisplay();
  m_Frame.mPostCommand(ID_START_BIDDING);
}

void CLibraryCommands::mEnterPlay() {
  sGuiData& gui = *m_Doc.m_pGuiData;
  sDealRecord& record = m_Doc.m_DealRecord;
  gui.m_DealLibraryMode = kPplEdit;
  record.m_TricksPlayed = 0;
  record.m_CardInTrick = 0;
  record.m_ReplayTrickLimit = 0;
  const int state = m_Doc.mGetTableState();
  if (state < START_OF_CARDPLAY || state > END_OF_CARDPLAY) {
    mShow(TextOf(2584, "Error. Invalid TS state while editing the play in PPL"));
  } else {
    // Back to the opening lead; a refused step ends the walk there.
    for (int guard = 0; guard < 60 && m_Doc.m_pTS && m_Doc.mGetTableState() > START_OF_CARDPLAY; ++guard)
      if (!mSend(CV_STEP_BACK, true)) break;
  }
  if (!m_Doc.m_pTS) return;
  mShowEnterWindow();
  m_Doc.m_pGameData->m_ScreenState = 3;
  m_Flow.mStartCardPlay();
}

void CLibraryCommands::mSaveLibraryDeal() {
  sGuiData& gui = *m_Doc.m_pGuiData;
  sDealRecord& record = m_Doc.m_DealRecord;
  // A deal without a contract is stored as one without calls or contract.
  if (record.m_ContractCall == NO_CALL) record.m_ContractCall = 0;
  std::string path = m_LibraryPath;
  int rc = DEAL_LIBRARY_OK;
  if (gui.m_LibraryIndex != -1 && !path.empty()) {
    rc = DealLibraryReplaceEntry(record, path, gui.m_LibraryIndex);
  } else {
    sFileChoice choice;
    choice.m_Kind = 1;
    choice.m_Open = false;
    choice.m_Extension = "ppl";
    choice.m_Flags = 4;
    choice.m_Filter = "Tavik PPL (*.ppl)|*.ppl|All Files (*.*)|*.*||";
    if (!m_Flow.m_Dialogs.m_ChooseFile || !m_Flow.m_Dialogs.m_ChooseFile(m_Doc, choice, path) || path.empty()) {
      // Nothing is lost: the screen comes back, its entry buttons locked.
      if (m_Doc.m_pTS) m_Frame.mPostCommand(ID_LIBRARY_SCREEN);
      return;
    }
    rc = DealLibraryAppendEntry(record, path);
  }
  if (rc != DEAL_LIBRARY_OK) {
    // The deal stays on the screen, so that it can be saved elsewhere or given up.
    mShow(rc == DEAL_LIBRARY_DAMAGED
              ? DealLibraryDamagedText(path)
              : "The deal could not be saved to " + path + " (error " + std::to_string(rc) + ").");
    if (m_Doc.m_pTS) m_Frame.mPostCommand(ID_LIBRARY_SCREEN);
    return;
  }
  mToMainScreen();
}
