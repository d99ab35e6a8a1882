#include "document/GuiData.h"

#include <algorithm>

#include "document/Document.h"
#include "document/MatchDealList.h"
#include "document/UserMessages.h"
#include "core/GameMode.h"
#include "core/StringTable.h"
#include "platform/SettingsStore.h"

namespace {
constexpr int kMinimumScreenWidth = 750;
constexpr int kMaxColour = 0xFFFFFF;
}  // namespace

sGuiData::sGuiData(sShellContext& context, CTavik15Doc* doc) : m_Context(context), m_pDoc(doc) {
  m_ScreenCx = m_Context.m_ScreenWidth;
  m_ScreenCy = m_Context.m_ScreenHeight;
  if (m_ScreenCx < kMinimumScreenWidth) {
    // Too small a screen refuses the start with the message instead of ending the program.
    m_StartRefused = true;
    if (m_Context.m_Messages) m_Context.m_Messages->mShow(LoadResourceString(2561), MESSAGE_STOP);
  }
  mLoadFromRegistry();
}

sGuiData::~sGuiData() {
  if (!m_Context.m_Settings) return;
  const bool ok = m_SaveOptionsOnExit ? mSaveToRegistry() : true;
  m_Context.m_Settings->mWriteInt(kGuiDataSection, LoadResourceString(8006), ok ? 0 : 1);
  m_Context.m_Settings->mFlush();
}

void sGuiData::mLoadFromRegistry() {
  const CSettingsStore& s = *m_Context.m_Settings;
  auto name = [](unsigned id) { return LoadResourceString(id); };
  // Out-of-range values keep the default, as missing ones do.
  auto ranged = [&](unsigned id, int def, int lo, int hi) {
    const int v = s.mReadInt(kGuiDataSection, name(id), def);
    return (v < lo || v > hi) ? def : v;
  };
  auto flag = [&](unsigned id, int def) { return s.mReadInt(kGuiDataSection, name(id), def) != 0; };
  auto colour = [&](unsigned id, int def) { return ranged(id, def, 0, kMaxColour); };

  const int defWidth = std::min(m_Context.m_WorkAreaWidth, 1600);
  const int defHeight = std::min(m_Context.m_WorkAreaHeight, 1280);
  m_WinSize_cx = ranged(8002, defWidth, 1, 100000);
  m_WinSize_cy = ranged(8003, defHeight, 1, 100000);
  m_WinPos_x = ranged(8004, 0, -100000, 100000);
  m_WinPos_y = ranged(8005, 0, -100000, 100000);
  m_WinStatus = ranged(8007, 3, 0, 11);
  if (m_WinStatus == 2) m_WinStatus = 3;
  m_GeneralScale = ranged(8008, 0, 0, 4);
  if (m_GeneralScale == 0) {
    m_GeneralScale = m_ScreenCx > 1599 ? 4 : m_ScreenCx > 1024 ? 3 : m_ScreenCx > 800 ? 2 : 1;
  }
  m_ToolbarShowing = flag(8009, 1);
  m_StatusBarShowing = flag(8010, 1);
  m_CardScale = ranged(8011, m_GeneralScale, 1, 4);
  m_CardFaces = ranged(8012, 1, 0, 7);
  m_CardBackColor = colour(8013, 8355839);
  m_CardVerSpacing = ranged(8014, 0, -1000, 1000);
  m_CardHorSpacing = ranged(8015, 0, -1000, 1000);
  m_CardVerOverlap = ranged(8016, 0, -1000, 1000);
  m_CardHorSuitGap = ranged(8017, 0, -1000, 1000);
  m_TableColor = colour(8018, 32768);
  m_TableTextColor = colour(8019, 0);
  m_HighlightColor = colour(8020, 8388607);
  m_CardBackColor = colour(8125, 8355839);
  m_CardSizeFixed = flag(8021, 0);
  if (m_CardSizeFixed) m_CardScale = ranged(8022, 2, 1, 4);
  m_Rotation = 0;
  m_ShowNorthDummyStyle = flag(8024, 1);
  m_DisplayTavikThinking = ranged(8025, 1, 0, 1);
  m_TableTextColWidth = ranged(8036, 100, 0, 10000);
  m_PauseAfterTrick = flag(8026, 1);
  m_HintDisplay = ranged(8085, 0, 0, 3);
  m_PplDisplayAuction = flag(8086, 0);
  m_PplDisplayPlay = flag(8087, 0);
  m_PplDisplayAllHands = flag(8088, 0);
  m_SoundGreetings = flag(8089, 1);
  m_SoundBidsAndPlays = flag(8090, 0);
  m_SoundHints = flag(8091, 1);
  m_DRInvisible = flag(8092, 0);
  m_DRImmediate = flag(8093, 0);
  m_Delay = ranged(8094, 0, 0, 60000);
  m_AAutoPlayQuick = flag(8095, 0);
  m_ABidForContract = flag(8096, 0);
  m_ADoNotRotateHands = flag(8097, 0);
  m_AAutoPlaySingletons = flag(8098, 1);
  m_ADoNotDisplayArrow = flag(8135, 0);
  m_SaveOptionsOnExit = flag(8134, 1);
  m_SoundOn = flag(8114, 1);
  for (int seat = 0; seat < 4; ++seat) m_ProfPictIndex[seat] = ranged(8147 + seat, 0, 0, 14);
  m_tm_matchDisableAlert = flag(8113, 0);
  m_ShowAlerts = flag(8157, 1);
  m_ShowAnnounce = flag(8158, 1);

  // The program folder is where the installation put it, not a setting; the user folder never
  // falls back to it, since an installed program folder is not the user's to write.
  m_ProgramFolder = m_Context.m_ProgramFolder;
}

bool sGuiData::mSaveToRegistry() {
  CSettingsStore& s = *m_Context.m_Settings;
  bool ok = true;
  auto put = [&](unsigned id, int v) { ok = s.mWriteInt(kGuiDataSection, LoadResourceString(id), v) && ok; };
  put(8002, m_WinSize_cx);
  put(8003, m_WinSize_cy);
  put(8004, m_WinPos_x);
  put(8005, m_WinPos_y);
  put(8007, m_WinStatus);
  put(8008, m_GeneralScale);
  put(8009, m_ToolbarShowing);
  put(8010, m_StatusBarShowing);
  put(8011, m_CardScale);
  put(8012, m_CardFaces);
  put(8013, m_CardBackColor);
  put(8014, m_CardVerSpacing);
  put(8015, m_CardHorSpacing);
  put(8016, m_CardVerOverlap);
  put(8017, m_CardHorSuitGap);
  put(8018, m_TableColor);
  put(8019, m_TableTextColor);
  put(8020, m_HighlightColor);
  put(8125, m_CardBackColor);
  put(8021, m_CardSizeFixed);
  put(8022, m_CardScale);
  put(8024, m_ShowNorthDummyStyle);
  put(8025, m_DisplayTavikThinking);
  put(8036, m_TableTextColWidth);
  put(8026, m_PauseAfterTrick);
  put(8085, m_HintDisplay);
  put(8086, m_PplDisplayAuction);
  put(8087, m_PplDisplayPlay);
  put(8088, m_PplDisplayAllHands);
  put(8089, m_SoundGreetings);
  put(8090, m_SoundBidsAndPlays);
  put(8091, m_SoundHints);
  put(8092, m_DRInvisible);
  put(8093, m_DRImmediate);
  put(8094, m_Delay);
  put(8095, m_AAutoPlayQuick);
  put(8096, m_ABidForContract);
  put(8097, m_ADoNotRotateHands);
  put(8098, m_AAutoPlaySingletons);
  put(8135, m_ADoNotDisplayArrow);
  put(8134, m_SaveOptionsOnExit);
  put(8114, m_SoundOn);
  for (int seat = 0; seat < 4; ++seat) put(8147 + seat, m_ProfPictIndex[seat]);
  put(8113, m_tm_matchDisableAlert);
  put(8157, m_ShowAlerts);
  put(8158, m_ShowAnnounce);
  ok = s.mFlush() && ok;
  if (!ok && m_Context.m_Messages) m_Context.m_Messages->mShow(kSettingsNotSaved, MESSAGE_EXCLAMATION);
  return ok;
}

void sGuiData::mResetDisplayState() {
  for (int seat = 0; seat < 4; ++seat) {
    m_CardFlightFlags[seat] = false;
    m_ShowHand[seat] = false;
    m_ProfPictIndex[seat] = 0;
  }
  m_CardFlightPending = m_FullRedraw = m_ThinkingRepaint = m_ForceCallMode = m_ForcePlayMode = false;
  m_ShowStoredDeal = m_ClaimOffered = m_PendingSeatChange = false;
  m_PendingHumanSeat = 4;
  m_DealLibraryMode = 0;
  m_LibraryIndex = -1;
  m_LibraryWindow = nullptr;
  m_Rotation = 0;
  m_LibraryFlag = false;
  m_ToolbarShowing = m_StatusBarShowing = true;
  m_CardSizeFixed = false;
  const int language = m_pDoc && m_pDoc->m_pGameData ? m_pDoc->m_pGameData->m_Language : 0;
  m_CardFaces = language == 1 ? 2 : language == 2 ? 3 : language == 3 ? 5 : 1;
  if (m_pDoc && m_pDoc->m_pView) m_pDoc->m_pView->mUnloadCards();
  m_TableColor = 32768;
  m_TableTextColor = 0;
  m_HighlightColor = 8388607;
  m_CardBackColor = 8355839;
  m_DisplayTavikThinking = 1;
  m_ShowAlerts = m_ShowAnnounce = m_PauseAfterTrick = true;
  m_HintDisplay = 0;
  m_PplDisplayAuction = m_PplDisplayPlay = m_PplDisplayAllHands = false;
  m_SoundGreetings = true;
  m_SoundBidsAndPlays = false;
  m_SoundHints = true;
  m_DRInvisible = m_DRImmediate = false;
  m_Delay = 0;
  m_AAutoPlayQuick = m_ABidForContract = m_ADoNotRotateHands = false;
  m_AAutoPlaySingletons = true;
  m_ADoNotDisplayArrow = false;
  m_OnlineDealFlag = false;
  m_SaveOptionsOnExit = m_SoundOn = true;
  m_tm_matchDisableAlert = false;
}

void sGuiData::mStartDealDisplay() {
  if (!m_pDoc || !m_pDoc->m_OnlineQueueActive) m_Rotation = 0;
  mComputeHandVisibility();
  m_ForceCallMode = m_ForcePlayMode = m_ShowStoredDeal = m_ClaimOffered = m_AutoplayRest = false;
  if (m_PendingSeatChange && m_pDoc && m_pDoc->m_pTS && m_pDoc->m_pTS->m_Declarer < 4) {
    sTableRequest& r = m_pDoc->m_Request;
    r.m_Command = CV_PERMANENTLY_COMPUTER;
    r.m_Seat = m_pDoc->m_pTS->m_Declarer;
    m_pDoc->mStep(false);
    r.m_Command = CV_PERMANENTLY_HUMAN;
    r.m_Seat = m_PendingHumanSeat;
    m_pDoc->mStep(false);
  }
  m_PendingSeatChange = false;
  m_PendingHumanSeat = 4;
  m_DealDisplayInt = 0;
  if (m_pDoc && IsMatchMode() && m_pDoc->m_pMatchDealList)
    m_pDoc->m_DealRecord.m_Texts[2] = m_pDoc->m_pMatchDealList->mGetCommentary();
  if (m_pDoc && m_pDoc->m_pView) m_pDoc->m_pView->mCloseInterpretationWindows();
  for (int seat = 0; seat < 4; ++seat) m_ShowHand[seat] = false;
  if (m_pDoc && m_pDoc->m_pView) {
    m_pDoc->m_pView->mResetSuitOrder();
    m_pDoc->m_pView->mRequestLayout();
  }
}

void sGuiData::mComputeHandVisibility() {
  const CTableSupervisor* ts = m_pDoc ? m_pDoc->m_pTS.get() : nullptr;
  const int state = m_pDoc ? m_pDoc->mGetTableState() : 0;
  const bool trickShown = m_pDoc && m_pDoc->m_pView && m_pDoc->m_pView->mTrickShown();
  const int declarer = ts ? ts->m_Declarer : 4;
  const int dummy = declarer < 4 ? (declarer + 2) % 4 : 4;
  auto human = [&](int seat) { return ts && seat >= 0 && seat < 4 && ts->m_Human[seat]; };

  bool showAll = (state == END_OF_CARDPLAY && !trickShown) || state == END_OF_DEAL || IsOnlineMode() ||
                 (m_DealLibraryMode == 4 && m_PplDisplayAllHands && !IsChallengeMode()) ||
                 (IsMatchMode() && m_pDoc && m_pDoc->m_pMatchDealList && m_pDoc->m_pMatchDealList->m_EntryCount > 1 &&
                  ts && !ts->m_Human[2]) ||
                 m_DealLibraryMode == 2 || m_DealLibraryMode == 3 || m_DealLibraryMode == 7 ||
                 (m_pDoc && IsDuplicateReplayActive(*m_pDoc)) || m_ShowStoredDeal;

  int humans = 0;
  for (int seat = 0; seat < 4; ++seat) humans += human(seat) ? 1 : 0;

  for (int s = 0; s < 4; ++s) {
    bool visible;
    if (showAll) {
      visible = true;
    } else if (m_ShowHand[s]) {
      visible = true;
    } else if (humans == 2) {
      visible = ts && human(s) && human((s + 2) % 4) && state >= START_OF_CARDPLAY && s == declarer;
    } else if (humans <= 1) {
      visible = human(s) || (human(dummy) && s == declarer);
    } else {
      visible = false;
    }
    if (m_Rotation == 2 && ts && state == START_OF_CARDPLAY && human(s) && !human(declarer) && human(dummy) &&
        s == dummy && !showAll && !m_ShowHand[s])
      visible = false;
    if (ts && state == START_OF_CARDPLAY && human(dummy) && !human(declarer) && s == declarer && m_Rotation == 0 &&
        !IsPracticeMode() && !showAll && !m_ShowHand[s])
      visible = false;
    m_HandVisible[s] = visible;
  }
  if (state == DURING_CARDPLAY && ts && dummy < 4) m_HandVisible[dummy] = true;
}
