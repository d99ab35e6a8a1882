#include "document/GuiData.h"

#include <algorithm>

#include "document/Document.h"
#include "document/MatchDealList.h"
#include "document/SettingsTable.h"
#include "document/UserMessages.h"
#include "document/WindowPlacement.h"
#include "core/GameMode.h"
#include "core/StringTable.h"
#include "platform/SettingsStore.h"

namespace {
constexpr int kMinimumScreenWidth = 750;
constexpr int kMaxColour = 0xFFFFFF;
using G = sGuiData;
constexpr unsigned kFixedCardScaleKey = 8022;

// An "http://" or "https://" address of a host (and port), or nothing.
bool IsUpdateServerAddress(const std::string& text) {
  if (text.empty()) return true;
  if (text.rfind("http://", 0) != 0 && text.rfind("https://", 0) != 0) return false;
  for (unsigned char c : text)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

int workAreaWidth(const G& g) { return std::min(g.m_Context.m_WorkAreaWidth, 1600); }
int workAreaHeight(const G& g) { return std::min(g.m_Context.m_WorkAreaHeight, 1280); }
int generalScale(const G& g) { return g.m_GeneralScale; }
void maximisedForMinimised(G& g) {
  if (g.m_WinStatus == 2) g.m_WinStatus = 3;
}
// No stored image set: the one that suits the screen's width.
void scaleForTheScreen(G& g) {
  const int w = g.m_ScreenCx;
  if (g.m_GeneralScale == 0) g.m_GeneralScale = w > 1599 ? 4 : w > 1024 ? 3 : w > 800 ? 2 : 1;
}

constexpr unsigned kStored = SETTING_STORED, kStoredReset = SETTING_STORED | SETTING_RESET, kAll = SETTING_EVERYWHERE;
constexpr unsigned kStoredInSet = SETTING_STORED | SETTING_IN_OPTION_SET;

// The rows up to "toolbar showing" are kept in the per-user settings only; from there on they
// stand in the order of the option-set section, the settings-only ones among them.
// clang-format off
const sSetting<G> kGuiRows[] = {
    // field, kind, uses, key, default, min, max, label, option-set comment, then, computed default
    {&G::m_WinSize_cx, SETTING_NUMBER, kStored, kWinSizeCxKey, 0, 1, 100000, 0, "", nullptr, workAreaWidth},
    {&G::m_WinSize_cy, SETTING_NUMBER, kStored, kWinSizeCyKey, 0, 1, 100000, 0, "", nullptr, workAreaHeight},
    {&G::m_WinPos_x, SETTING_NUMBER, kStored, kWinPosXKey, 0, -100000, 100000, 0, ""},
    {&G::m_WinPos_y, SETTING_NUMBER, kStored, kWinPosYKey, 0, -100000, 100000, 0, ""},
    {&G::m_WinStatus, SETTING_NUMBER, kStored, kWinStatusKey, 3, 0, 11, 0, "", maximisedForMinimised},
    {&G::m_GeneralScale, SETTING_NUMBER, kStored, 8008, 0, 0, 4, 0, "", scaleForTheScreen},
    {&G::m_CardScale, SETTING_NUMBER, kStored, 8011, 0, 1, 4, 0, "", nullptr, generalScale},
    // The card back colour is kept under two names; the second one read wins.
    {&G::m_CardBackColor, SETTING_COLOUR, kStored, 8013, 8355839, 0, kMaxColour, 0, ""},
    {&G::m_CardVerSpacing, SETTING_NUMBER, kStored, 8014, 0, -1000, 1000, 0, ""},
    {&G::m_CardHorSpacing, SETTING_NUMBER, kStored, 8015, 0, -1000, 1000, 0, ""},
    {&G::m_CardVerOverlap, SETTING_NUMBER, kStored, 8016, 0, -1000, 1000, 0, ""},
    {&G::m_CardHorSuitGap, SETTING_NUMBER, kStored, 8017, 0, -1000, 1000, 0, ""},
    {&G::m_CardSizeFixed, SETTING_FLAG, kStoredReset, 8021, 0, 0, 1, 0, ""},
    // Read by hand, only while the card size is fixed.
    {&G::m_CardScale, SETTING_NUMBER, SETTING_SAVED, kFixedCardScaleKey, 2, 1, 4, 0, ""},
    {&G::m_TableTextColWidth, SETTING_NUMBER, kStored, 8036, 100, 0, 10000, 0, ""},
    {&G::m_SoundOn, SETTING_FLAG, kStoredReset, 8114, 1, 0, 1, 0, ""},
    {&G::m_tm_matchDisableAlert, SETTING_FLAG, kStoredReset, 8113, 0, 0, 1, 2250, ""},
    {&G::m_ToolbarShowing, SETTING_FLAG, kAll, 8009, 1, 0, 1, 0, "toolbar showing"},
    {&G::m_StatusBarShowing, SETTING_FLAG, kAll, 8010, 1, 0, 1, 0, "statusbar showing"},
    {&G::m_CardFaces, SETTING_NUMBER, kAll, 8012, 1, 0, 7, 0, "card faces"},
    {&G::m_TableColor, SETTING_COLOUR, kAll, 8018, 32768, 0, kMaxColour, 0, "table color"},
    {&G::m_TableTextColor, SETTING_COLOUR, kAll, 8019, 0, 0, kMaxColour, 0, "table text color"},
    {&G::m_HighlightColor, SETTING_COLOUR, kAll, 8020, 8388607, 0, kMaxColour, 0, "highlight color"},
    {&G::m_CardBackColor, SETTING_COLOUR, kAll, 8125, 8355839, 0, kMaxColour, 0, "cardback color"},
    {&G::m_ShowNorthDummyStyle, SETTING_FLAG, kStoredInSet, 8024, 1, 0, 1, 0, "show North dummy style"},
    {&G::m_PauseAfterTrick, SETTING_FLAG, kAll, 8026, 1, 0, 1, 1088, "pause after trick"},
    {&G::m_HintDisplay, SETTING_NUMBER, kAll, 8085, 0, 0, 3, 1084, "hint display"},
    {&G::m_DisplayTavikThinking, SETTING_NUMBER, kAll, 8025, 1, 0, 2, 2530, "display tavik thinking"},
    {&G::m_ShowAlerts, SETTING_FLAG, kAll, 8157, 1, 0, 1, 2494, "display alerts"},
    {&G::m_ShowAnnounce, SETTING_FLAG, kAll, 8158, 1, 0, 1, 3287, "announce bids"},
    {&G::m_PplDisplayAuction, SETTING_FLAG, kAll, 8086, 0, 0, 1, 1090, "ppl display auction when loading"},
    {&G::m_PplDisplayPlay, SETTING_FLAG, kAll, 8087, 0, 0, 1, 1091, "ppl display play when loading"},
    {&G::m_PplDisplayAllHands, SETTING_FLAG, kAll, 8088, 0, 0, 1, 1092, "ppl display all hands when loading"},
    {&G::m_SoundGreetings, SETTING_FLAG, kAll, 8089, 1, 0, 1, 1095, "sound greetings"},
    {&G::m_SoundBidsAndPlays, SETTING_FLAG, kAll, 8090, 0, 0, 1, 1094, "sound bids and plays"},
    {&G::m_SoundHints, SETTING_FLAG, kAll, 8091, 1, 0, 1, 1093, "sound hints"},
    {&G::m_DRInvisible, SETTING_FLAG, kAll, 8092, 0, 0, 1, 1121, "duplicate replay invisible"},
    {&G::m_DRImmediate, SETTING_FLAG, kAll, 8093, 0, 0, 1, 1122, "duplicate replay immediate"},
    {&G::m_Delay, SETTING_NUMBER, kAll, 8094, 0, 0, 60000, 1125, "delay"},
    {&G::m_AAutoPlayQuick, SETTING_FLAG, kAll, 8095, 0, 0, 1, 1128, "always auto play quick"},
    {&G::m_ABidForContract, SETTING_FLAG, kAll, 8096, 0, 0, 1, 1129, "always bid for contract"},
    {&G::m_ADoNotRotateHands, SETTING_FLAG, kAll, 8097, 0, 0, 1, 1130, "do not rotate hands"},
    {&G::m_AAutoPlaySingletons, SETTING_FLAG, kAll, 8098, 1, 0, 1, 1131, "always auto play singletons"},
    {&G::m_ADoNotDisplayArrow, SETTING_FLAG, kAll, 8135, 0, 0, 1, 1132, "do not display arrow"},
    {&G::m_SaveOptionsOnExit, SETTING_FLAG, kAll, 8134, 1, 0, 1, 0, "save settings on exit"},
    {{&G::m_ProfPictIndex, 0}, SETTING_NUMBER, kAll, 8147, 0, 0, 14, 2438, "picture index of NORTH player"},
    {{&G::m_ProfPictIndex, 1}, SETTING_NUMBER, kAll, 8148, 0, 0, 14, 2439, "picture index of  EAST player"},
    {{&G::m_ProfPictIndex, 2}, SETTING_NUMBER, kAll, 8149, 0, 0, 14, 2440, "picture index of SOUTH player"},
    {{&G::m_ProfPictIndex, 3}, SETTING_NUMBER, kAll, 8150, 0, 0, 14, 2441, "picture index of  WEST player"},
    // No server unless the user names one in the settings: nothing is asked of the network by
    // default. The program only reads it.
    {&G::m_UpdateServer, SETTING_TEXT, SETTING_LOADED, 8159, 0, 0, 0, 0, "", nullptr, nullptr, IsUpdateServerAddress,
     kSettingsSection},
};
// clang-format on
}  // namespace

const sSettingsTable<sGuiData>& GuiSettings() {
  static const sSettingsTable<sGuiData> table{kGuiDataSection, kGuiRows};
  return table;
}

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
  LoadSettings(s, GuiSettings(), *this);
  // The second card size counts only while the size is fixed.
  if (m_CardSizeFixed) LoadSetting(s, GuiSettings(), *GuiSettings().mFind(kFixedCardScaleKey), *this);
  m_Rotation = 0;

  // The program folder is where the installation put it, not a setting; the user folder never
  // falls back to it, since an installed program folder is not the user's to write.
  m_ProgramFolder = m_Context.m_ProgramFolder;
}

bool sGuiData::mSaveToRegistry() {
  CSettingsStore& s = *m_Context.m_Settings;
  bool ok = SaveSettings(s, GuiSettings(), *this);
  ok = s.mFlush() && ok;
  if (!ok && m_Context.m_Messages) m_Context.m_Messages->mShow(kSettingsNotSaved, MESSAGE_EXCLAMATION);
  return ok;
}

void sGuiData::mResetDisplayState() {
  for (int seat = 0; seat < 4; ++seat) {
    m_CardFlightFlags[seat] = false;
    m_ShowHand[seat] = false;
  }
  m_CardFlightPending = m_FullRedraw = m_ThinkingRepaint = m_ForceCallMode = m_ForcePlayMode = false;
  m_ShowStoredDeal = m_ClaimOffered = m_PendingSeatChange = false;
  m_PendingHumanSeat = 4;
  m_DealLibraryMode = 0;
  m_LibraryIndex = -1;
  m_LibraryWindow = nullptr;
  m_Rotation = 0;
  m_LibraryFlag = false;
  m_OnlineDealFlag = false;
  ResetSettings(GuiSettings(), *this);
  // The card faces follow the language.
  const int language = m_pDoc && m_pDoc->m_pGameData ? m_pDoc->m_pGameData->m_Language : 0;
  m_CardFaces = language == 1 ? 2 : language == 2 ? 3 : language == 3 ? 5 : 1;
  if (m_pDoc && m_pDoc->m_pView) m_pDoc->m_pView->mUnloadCards();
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
  if (m_pDoc && m_pDoc->mMode().mPlaysMatchBoards() && m_pDoc->m_pMatchDealList)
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

  const CGameModeRules& mode = m_pDoc ? m_pDoc->mMode() : GameModeRules(GAME_MODE_MAIN_MENU);
  bool showAll = (state == END_OF_CARDPLAY && !trickShown) || state == END_OF_DEAL || mode.mShowsEveryHand() ||
                 (m_DealLibraryMode == 4 && m_PplDisplayAllHands && mode.mShowsLibraryHandsWhenLoading()) ||
                 (mode.mPlaysMatchBoards() && m_pDoc && m_pDoc->m_pMatchDealList &&
                  m_pDoc->m_pMatchDealList->m_EntryCount > 1 && ts && !ts->m_Human[2]) ||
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
        mode.mHidesComputerDeclarerFromHumanDummy() && !showAll && !m_ShowHand[s])
      visible = false;
    m_HandVisible[s] = visible;
  }
  if (state == DURING_CARDPLAY && ts && dummy < 4) m_HandVisible[dummy] = true;
  // The person's own hand stays face up while the computer plays it for him (autoplay, or
  // partner's contract played from the declarer's seat) and while it waits as dummy for the lead:
  // the one seat the settings give the person is never hidden from him.
  if (ts && m_pDoc && !mode.mIsOnlineTable()) {
    const auto& own = m_pDoc->m_pGameData->m_PlayerType;
    int seat = 4, count = 0;
    for (int s = 0; s < 4; ++s)
      if (own[s]) {
        seat = s;
        ++count;
      }
    if (count == 1) m_HandVisible[seat] = true;
    // Partner's contract, which the person plays from the declarer's seat, stays face up too
    // while the computer plays it for him (autoplay hands every seat to the computer).
    bool anyHuman = false;
    for (int s = 0; s < 4; ++s) anyHuman = anyHuman || ts->m_Human[s];
    if (count == 1 && seat == dummy && !anyHuman && state >= START_OF_CARDPLAY && state <= END_OF_CARDPLAY)
      m_HandVisible[declarer] = true;
  }
}
