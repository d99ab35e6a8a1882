#pragma once
// The single document of the program. It owns the game settings, the display settings, the
// table supervisor with its thinking exchange, a snapshot of the deal in progress, the working
// pair profile of the settings pages and the one command record through which every game action
// reaches the supervisor: callers fill m_Request and call mStep.
//
// The windows meet the document through CDocumentView (the table view, the bidding box and the
// main frame as a step's display updates see them); without one the updates only set the
// display record's flags.

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/DealRecord.h"
#include "document/GameData.h"
#include "document/GameModes.h"
#include "document/GeneratedDeals.h"
#include "document/GuiData.h"
#include "document/OnlinePeerHook.h"
#include "document/ShellContext.h"
#include "document/SoundEffects.h"
#include "profile/LevelSettings.h"
#include "profile/PairProfile.h"
#include "table/TableRequest.h"
#include "table/TableSupervisor.h"
#include "table/TsHelperArrays.h"

class CMatchDealList;

class CDocumentView {
 public:
  virtual ~CDocumentView() = default;
  // The view's trick-shown byte: the completed trick is still on the table.
  virtual bool mTrickShown() const { return false; }
  virtual void mSetTrickShown(bool) {}
  // The seat's hand rectangle in the table graphics (the start of a card's flight).
  virtual sRect mHandRect(int /*seat*/) const { return sRect(); }
  virtual void mStartTrickTimer() {}
  virtual void mRequestTrickClear() {}
  virtual void mClearPlayHint() {}
  virtual void mStopPlayTimers() {}
  virtual bool mHasBiddingBox() const { return false; }
  virtual void mResetHintDisplay() {}
  virtual void mUpdateStatusBar(int /*pane*/, const std::string& /*text*/) {}
  // The table graphics' default suit order and a new layout of the table.
  virtual void mResetSuitOrder() {}
  virtual void mRequestLayout() {}
  virtual void mUnloadCards() {}
  virtual void mCloseInterpretationWindows() {}
};

// What the document needs of the online client (the online play subsystem fills it).
class COnlineClient {
 public:
  virtual ~COnlineClient() = default;
  virtual int mTableState() const = 0;
  // Whether the client is at a table, and the user's seat there (4: none).
  virtual bool mIsConnected() const { return false; }
  virtual int mOwnSeat() const { return 4; }
  // The user's partnership's pair profile, changed during the session: to the others.
  virtual void mPostOwnPairProfile(const sPairProfile&) {}
  bool m_ProfilesSent = false;  // a changed profile has gone to the table
  // Asks the client's threads to end, then waits for them; the document deletes the client only
  // after both.
  virtual void mStop() {}
  virtual void mJoin() {}
};

struct sPracticeStep {
  int m_ConventionIndex = 0;
  std::string m_ExplanationKey;
  TCall m_Call = 0;
  bool m_MustNotBeUsed = false;
  int m_AutomaticCalls = 0;
};

class CTavik15Doc {
 public:
  explicit CTavik15Doc(sShellContext& context);
  ~CTavik15Doc();
  CTavik15Doc(const CTavik15Doc&) = delete;
  CTavik15Doc& operator=(const CTavik15Doc&) = delete;

  bool mCreateTS();
  void mDeleteTS();
  // Gives m_Request to the supervisor; returns the request's meaning-supplied byte as it is after
  // the command, and clears it. A worker thread calls it with false and leaves the display
  // updates (mBeforeStep, mAfterStep) to the user-interface thread.
  bool mStep(bool updateDisplay);
  void mBeforeStep();
  void mAfterStep(int command);
  int mGetTableState() const;
  void mClearDeal();

  // A start that must be refused (no user data folder, a screen too small); its message was
  // shown when the records were built.
  bool mStartRefused() const { return m_pGameData->m_StartRefused || m_pGuiData->m_StartRefused; }
  // The redraw request: a computer step on its worker sets it while the view's timer polls it.
  bool IsModified() const { return m_Modified.load(std::memory_order_acquire); }
  void SetModifiedFlag(bool modified = true) { m_Modified.store(modified, std::memory_order_release); }
  const std::string& mTitle() const { return m_Title; }
  CUserMessages* mMessages() const { return m_Context.m_Messages; }
  // The rules of the game mode the game settings name now (read at every call).
  const CGameModeRules& mMode() const { return GameModeRules(m_pGameData ? m_pGameData->m_GameMode : 0); }
  sShellContext& mContext() const { return m_Context; }

  // --- Fields ---
  int m_TableState = 0;
  std::unique_ptr<COnlineClient> m_pNetClientThread;
  // Stops the online client, waits for its threads and deletes it; nothing when there is none.
  void mEndOnlineClient();
  // The online deal the score windows draw, and its five result numbers and two flags.
  std::unique_ptr<CDeal> m_pOnlineDeal;
  std::array<int, 5> m_OnlineResults{};
  std::array<bool, 2> m_OnlineFlags{};
  std::unique_ptr<COnlinePeerHook> m_pOnlineSession;  // the peer-to-peer session, null when none
  std::unique_ptr<CTableSupervisor> m_pTS;
  std::unique_ptr<sTsHelperArrays> m_pTsHelperArrays;
  std::unique_ptr<CDeal> m_pDisplayDeal;
  std::unique_ptr<CMatchDealList> m_pMatchDealList;
  std::vector<sGeneratedDeal> mGeneratedDeals;  // played from the back
  // The four lines drawn in the top-left corner of the table (the Chicago game, the match's
  // player and board, the tournament board).
  std::array<std::string, 4> m_TableInfoLines;
  bool m_OnlineQueueActive = false;  // the online queue exists and reports itself active
  sPairProfile m_WorkProfile;
  std::string m_WorkProfileName;
  std::unique_ptr<sGameData> m_pGameData;
  std::unique_ptr<sGuiData> m_pGuiData;
  sDealRecord m_DealRecord;
  int m_SuitOrder[4] = {3, 2, 1, 0};
  std::vector<sPracticeStep> m_PracticeSteps;
  std::function<std::string(const std::string& key)> m_PracticeTextBase;  // the practice texts; unset: none
  CSoundPlayer m_SoundPlayer;
  std::string m_SeatNames[4];
  sTableResult m_LastResult;
  sTableRequest m_Request;
  CFixedLenVecPartnership2<sLevelSettings> m_LevelSettings;
  bool m_HandVisibilityPending = false;
  CDocumentView* m_pView = nullptr;  // not owned

 private:
  sShellContext& m_Context;
  std::atomic<bool> m_Modified{false};
  std::string m_Title;
};

// The one document; null while none exists.
extern CTavik15Doc* gpTavikDoc;

// The text of a refused command: "Error: %s,\nExpected: %s\nState:%s" with the names of the
// result code, the expected next command and the state.
std::string StepErrorText(int error, int expected, int state);

// Duplicate replay in progress: duplicate scoring and the duplicate record waits for the replay.
bool IsDuplicateReplayActive(const CTavik15Doc& doc);
