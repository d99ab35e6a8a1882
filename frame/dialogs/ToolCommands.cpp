/*
 * Lets a dialog fill m_Doc.mGeneratedDeals and then builds a card table to play that list. Both
 * commands take a snapshot with mSave before they touch a setting; mStartGame then writes the deal
 * settings and asks for the first deal. Cancel, an empty list and a table that cannot be built all
 * post ID_GOTO_MAIN_SCREEN. The snapshot is given back by mRestore, which hangs on the flow's
 * m_OnMainScreen hook.
 */
#include "frame/dialogs/ToolCommands.h"

#include "core/GameMode.h"
#include "document/Document.h"
#include "document/FrameCommands.h"
#include "document/Utilities.h"
#include "frame/GameFlow.h"
#include "frame/MainFrame.h"
#include "generator/ConvPracticeDB.h"
#include "generator/PracticeStringDB.h"

// What a tool's game changes in the game settings, given back at the opening screen.
struct CToolCommands::sSavedSettings {
  // mSave fills this struct by position, so the order of the fields must match its initializer
  // list.
  int m_dealSourceType, m_DealKind, m_ScoreMethod, m_PreferredDealer, m_PreferredBestHand;
  bool m_UseNewDealNumbers, m_AnnounceConvention;
  CFixedLenVecPlayer4<bool> m_PlayerType;
  CFixedLenVecPartnership2<sPairProfile> m_PairProfiles;
};

CToolCommands::CToolCommands(CTavik15Doc& doc, CMainFrame& frame, CGameFlow& flow, const std::string& programFolder)
    : m_Doc(doc), m_Frame(frame), m_Flow(flow), m_ProgramFolder(programFolder) {
  m_Frame.mSetHandler(ID_DEAL_GENERATOR, this, [this] { mDealGenerator(); });
  m_Frame.mSetHandler(ID_CONVENTION_PRACTICE, this, [this] { mConventionPractice(); });
  // The opening-screen commands: enabled while no game is on.
  for (int command : {ID_DEAL_GENERATOR, ID_CONVENTION_PRACTICE})
    m_Frame.mSetEnabledWhen(command, this, [this] { return m_Doc.m_pGameData->m_ScreenState < 2 && !m_Doc.m_pTS; });
  // The callback found here is kept and called after mRestore, so it already sees the settings
  // given back.
  m_PreviousOnMainScreen = m_Flow.m_OnMainScreen;
  m_Flow.m_OnMainScreen = [this] {
    mRestore();
    if (m_PreviousOnMainScreen) m_PreviousOnMainScreen();
  };
}

// The handlers and the hook capture this, so both must be gone before the object is.
CToolCommands::~CToolCommands() {
  m_Frame.mRemoveCommandsOf(this);
  m_Flow.m_OnMainScreen = m_PreviousOnMainScreen;
}

void CToolCommands::mSave() {
  const sGameData& g = *m_Doc.m_pGameData;
  m_Saved.reset(new sSavedSettings{g.m_dealSourceType, g.m_DealKind, g.m_ScoreMethod, g.m_PreferredDealer,
                                   g.m_PreferredBestHand, g.m_UseNewDealNumbers,
                                   m_Doc.m_pGuiData->m_bAnnounceConvention, g.m_PlayerType, g.m_PairProfiles});
}

void CToolCommands::mRestore() {
  // Without a snapshot there is nothing to undo, so an ordinary visit to the opening screen leaves
  // the settings alone.
  if (!m_Saved) return;
  sGameData& g = *m_Doc.m_pGameData;
  const sSavedSettings& s = *m_Saved;
  g.m_dealSourceType = s.m_dealSourceType;
  g.m_DealKind = s.m_DealKind;
  g.m_ScoreMethod = s.m_ScoreMethod;
  g.m_PreferredDealer = s.m_PreferredDealer;
  g.m_PreferredBestHand = s.m_PreferredBestHand;
  g.m_UseNewDealNumbers = s.m_UseNewDealNumbers;
  g.m_PlayerType = s.m_PlayerType;
  g.m_PairProfiles = s.m_PairProfiles;
  m_Doc.m_pGuiData->m_bAnnounceConvention = s.m_AnnounceConvention;
  m_Doc.m_PracticeSteps.clear();
  m_Doc.m_PracticeTextBase = nullptr;
  m_Saved.reset();
}

// The table for the list of found deals: deal source 5, old-style numbers, no preferences.
bool CToolCommands::mStartGame() {
  sGameData& g = *m_Doc.m_pGameData;
  sGuiData& gui = *m_Doc.m_pGuiData;
  g.m_dealSourceType = 5;
  g.m_DealKind = 1;
  g.m_UseNewDealNumbers = false;
  g.m_ScoreMethod = 4;
  g.m_PreferredDealer = 0;
  g.m_PreferredBestHand = 0;
  g.mSaveToRegistry();
  gui.mSaveToRegistry();
  // The screen state goes to 2 only once the table exists; on failure it stays as the caller left
  // it.
  if (!m_Doc.mCreateTS()) {
    m_Frame.mPostCommand(ID_GOTO_MAIN_SCREEN);
    return false;
  }
  g.m_ScreenState = 2;
  gui.m_FullRedraw = true;
  gui.mComputeHandVisibility();
  m_Doc.SetModifiedFlag(true);
  m_Frame.mPostCommand(ID_NEXT_DEAL);
  return true;
}

void CToolCommands::mDealGenerator() {
  sGameData& g = *m_Doc.m_pGameData;
  // The same test as the enabling condition, so that a direct call during a game cannot replace
  // the snapshot with a tool's own settings.
  if (g.m_ScreenState >= 2 || m_Doc.m_pTS) return;
  mSave();
  g.m_GameMode = GAME_MODE_DEAL_GENERATOR;
  const int answer = m_Dialogs.m_DealGenerator ? m_Dialogs.m_DealGenerator(m_Doc, m_Doc.mGeneratedDeals) : 2;
  // Play with no deals found is handled like Cancel, as the table would have nothing to deal.
  if (answer != 1 || m_Doc.mGeneratedDeals.empty()) {
    m_Frame.mPostCommand(ID_GOTO_MAIN_SCREEN);
    return;
  }
  mStartGame();
}

void CToolCommands::mConventionPractice() {
  sGameData& g = *m_Doc.m_pGameData;
  sGuiData& gui = *m_Doc.m_pGuiData;
  if (g.m_ScreenState >= 2 || m_Doc.m_pTS) return;
  mSave();
  g.m_GameMode = GAME_MODE_PRACTICE;
  g.m_ScreenState = 2;
  gui.m_FullRedraw = true;
  // The computer players answer at once, in the search and in the practice: on the practice's
  // copies of the profiles only.
  CFixedLenVecPartnership2<sPairProfile> profiles = g.m_PairProfiles;
  for (int side = 0; side < 2; ++side) {
    profiles[side].m_levels.mSetAll(0);
  }
  // The dialog changes this copy and profiles, so Cancel leaves the user's values untouched.
  bool announce = gui.m_bAnnounceConvention;
  const int answer = m_Dialogs.m_ConventionPractice
                         ? m_Dialogs.m_ConventionPractice(m_Doc, PracticeDatabasePath(m_ProgramFolder),
                                                          m_Doc.mGeneratedDeals, profiles, announce)
                         : 2;
  if (answer != 1 || m_Doc.mGeneratedDeals.empty()) {
    m_Frame.mPostCommand(ID_GOTO_MAIN_SCREEN);
    return;
  }
  gui.m_bAnnounceConvention = announce;
  g.m_PairProfiles = profiles;
  for (int seat = 0; seat < 4; ++seat) g.m_PlayerType[seat] = seat == SOUTH;
  m_PracticeTextPath = PracticeTextTablePath(m_ProgramFolder, g.m_Language);
  // The path is captured by value, so the lookup held by the document does not depend on this
  // object.
  m_Doc.m_PracticeTextBase = [path = m_PracticeTextPath](const std::string& key) {
    int id = 0;
    for (char c : key) {
      // The bound is tested before the multiplication, so id reaches at most 1000009 and cannot
      // overflow. A key such as 12a gives an empty text.
      if (c < '0' || c > '9' || id > 100000) return std::string();
      id = id * 10 + (c - '0');
    }
    return key.empty() ? std::string() : CPracticeStringDB(path).mGetString(id);
  };
  g.m_ScreenState = 0;  // the table is built from the opening screen's state
  mStartGame();
}
