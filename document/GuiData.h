#pragma once
// The display settings record: window placement, bars, card size, faces, spacing and colours,
// sounds, hint and replay options, automatic play, portraits, the program folder, and the
// per-deal display state that the view, the table graphics and the bidding box share (which
// hands are face up, redraw and animation flags, forced modes, rotation, deal-library mode).

#include <string>

#include "document/ShellContext.h"
#include "core/FixedLenVec.h"
#include "core/VectorOfDigits.h"

class CTavik15Doc;
struct sGuiData;
template <class R>
struct sSettingsTable;

// The record's settings, one row each (SettingsTable.h): what is loaded, saved, reset and kept
// in option sets, with the labels and ranges the options pages show.
const sSettingsTable<sGuiData>& GuiSettings();

struct sRect {
  int m_Left = 0, m_Top = 0, m_Right = 0, m_Bottom = 0;
  bool operator==(const sRect&) const = default;
};

struct sGuiData {
  // `doc` may be null (the record alone, in tests): the hand-visibility rule then sees no table.
  sGuiData(sShellContext& context, CTavik15Doc* doc);
  ~sGuiData();
  sGuiData(const sGuiData&) = delete;
  sGuiData& operator=(const sGuiData&) = delete;

  void mLoadFromRegistry();
  bool mSaveToRegistry();
  void mResetDisplayState();
  void mStartDealDisplay();
  void mComputeHandVisibility();

  // Option sets: this record's section, appended to the file the game settings began. The text
  // of the section, which follows the game section in an option-set file.
  std::string mOptionSetText() const;
  bool mWriteToFile(const std::string& path) const;
  bool mReadFromFile(const std::string& path);

  // --- Fields, in the record's order ---
  int m_ScreenCx = 0, m_ScreenCy = 0;
  int m_WinSize_cx = 0, m_WinSize_cy = 0;
  int m_WinPos_x = 0, m_WinPos_y = 0;
  int m_WinStatus = 3;
  sRect m_ClientRect;
  int m_GuiFontHeight = 13, m_GuiFontAveWidth = 5;
  int m_GeneralScale = 0;
  bool m_ToolbarShowing = true, m_StatusBarShowing = true;
  int m_CardScale = 2;
  int m_CardFaces = 1;
  int m_CardVerSpacing = 0, m_CardHorSpacing = 0, m_CardVerOverlap = 0, m_CardHorSuitGap = 0;
  CFixedLenVec4<bool> m_CardFlightFlags{false};
  CFixedLenVec4<sRect> m_HandRects;
  bool m_CardFlightPending = false;
  sRect m_TrickRect;
  bool m_FullRedraw = false;
  sRect m_ThinkingRect;
  CFixedLenVec4<CFixedLenVec13<sRect>> m_CardRects;
  int m_TableTextColWidth = 100;
  bool m_ThinkingRepaint = false;
  int m_TableColor = 32768, m_TableTextColor = 0, m_HighlightColor = 8388607, m_CardBackColor = 8355839;
  CFixedLenVecPlayer4<bool> m_HandVisible{false};
  CFixedLenVecPlayer4<bool> m_ShowHand{false};
  int m_Rotation = 0;
  bool m_PauseAfterTrick = true;
  bool m_AutoplayRest = false;
  int m_HintDisplay = 0;
  bool m_PplDisplayAuction = false, m_PplDisplayPlay = false, m_PplDisplayAllHands = false;
  bool m_SoundGreetings = true, m_SoundBidsAndPlays = false, m_SoundHints = true;
  bool m_DRInvisible = false, m_DRImmediate = false;
  int m_Delay = 0;
  bool m_AAutoPlayQuick = false, m_ABidForContract = false, m_ADoNotRotateHands = false, m_AAutoPlaySingletons = true,
       m_ADoNotDisplayArrow = false;
  bool m_OnlineDealFlag = false;
  int m_DisplayTavikThinking = 1;
  bool m_ShowAlerts = true, m_ShowAnnounce = true;
  bool m_SaveOptionsOnExit = true;
  bool m_SoundOn = true;
  std::string m_ProgramFolder;
  bool m_tm_matchDisableAlert = false;
  bool m_ForceCallMode = false, m_ForcePlayMode = false, m_ShowStoredDeal = false;
  bool m_PendingSeatChange = false;
  int m_PendingHumanSeat = 4;
  bool m_ClaimOffered = false;
  int m_DealLibraryMode = 0;
  int m_LibraryIndex = -1;
  void* m_LibraryWindow = nullptr;  // the deal-library screen's window, owned by the main frame
  bool m_LibraryFlag = false;
  int m_DealDisplayInt = 0;
  int m_ChicagoBoard = 0;
  // Convention practice names the convention of each deal before it is dealt (not saved).
  bool m_bAnnounceConvention = false;
  int m_PracticeSeat = 0;  // the seat of the practice deal on the table (its entry's last word)
  int m_ChicagoDealNumber = 0;
  CVectorOfDigits m_ChicagoNewDealNumber{0};
  CFixedLenVecPlayer4<int> m_ProfPictIndex{0};
  bool m_CardSizeFixed = false;
  bool m_ShowNorthDummyStyle = true;
  std::string m_NewsLines[2];
  std::string m_UpdateServer;  // the update and news checks' server ("http://host:port"); empty: none

  // Set when the start must be refused (screen too small); the message was shown.
  bool m_StartRefused = false;

  sShellContext& m_Context;
  CTavik15Doc* m_pDoc;
};
