// The session's life, its seat table and lobby, the records it sends and the mailboxes of the
// calls and cards received.
#include "online/peer/OnlineSession.h"

#include <chrono>
#include <cstdio>

#include "document/Document.h"
#include "document/FrameCommands.h"
#include "document/Utilities.h"
#include "online/NetLog.h"

namespace {
const char* const kSeatNames[] = {"North", "East", "South", "West"};
}

const char* OnlineSeatName(int seat) { return seat >= 0 && seat < 4 ? kSeatNames[seat] : ""; }

std::string FormatHostAddress(const std::string& host, int port) {
  return "IP:" + host + " port:" + std::to_string(port);
}

// Copies the user's settings out of the document before online play changes them, so the
// document's game and GUI data must already exist. Both the document and the UI are held by
// reference and are used again in the destructor, so they must outlive the session.
COnlineSession::COnlineSession(CTavik15Doc& doc, COnlineSessionUi& ui, std::unique_ptr<COnlinePeerLink> link,
                               std::string playerName, std::string sessionName)
    : m_PlayerName(std::move(playerName)), m_SessionName(std::move(sessionName)), m_Doc(doc), m_Ui(ui),
      m_Link(std::move(link)) {
  // A free seat carries the module name and "None"; mVacateSeat puts the same two texts back.
  for (int s = 0; s < 4; ++s) {
    m_SeatNames[s] = kModuleName;
    m_SeatInfos[s] = "None";
  }
  // A steady clock does not jump when the system time is changed, so intervals measured with mNow
  // stay true.
  m_Clock = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
  // This copy has to come before m_UseNewDealNumbers is overwritten below, or the user's own
  // choice would be lost. It pairs field by field with mRestoreSettings: a setting added here
  // needs its line there as well.
  const sGameData& g = *doc.m_pGameData;
  const sGuiData& d = *doc.m_pGuiData;
  sOnlineSavedSettings& s = m_Saved;
  s.m_DealSource = g.m_dealSourceType;
  s.m_DealKind = g.m_DealKind;
  s.m_OldDealNumber = g.m_OldDealNumber;
  s.m_NewDealNumber = g.m_NewDealNumber;
  s.m_PreferredDealer = g.m_PreferredDealer;
  s.m_PreferredBestHand = g.m_PreferredBestHand;
  s.m_ScoringMethod = g.m_ScoringMethod;
  s.m_ScoreMethod = g.m_ScoreMethod;
  s.m_TableManager = g.m_TableManagerActive;
  s.m_PlayerType = g.m_PlayerType;
  s.m_NSProfileName = g.m_NSPairProfileName;
  s.m_EWProfileName = g.m_EWPairProfileName;
  s.m_NewDealNumbers = g.m_UseNewDealNumbers;
  s.m_PairProfiles = g.m_PairProfiles;
  s.m_AutoPlayQuick = d.m_AAutoPlayQuick;
  s.m_BidForContract = d.m_ABidForContract;
  s.m_DoNotRotate = d.m_ADoNotRotateHands;
  s.m_AutoPlaySingletons = d.m_AAutoPlaySingletons;
  s.m_HintDisplay = d.m_HintDisplay;
  s.m_Delay = d.m_Delay;
  s.m_PauseAfterTrick = d.m_PauseAfterTrick;
  s.m_DRInvisible = d.m_DRInvisible;
  s.m_DRImmediate = d.m_DRImmediate;
  s.m_CardFaces = d.m_CardFaces;
  s.m_Rotation = d.m_Rotation;
  // The peers' tables deal by old-style numbers alike, whatever this user chose.
  m_Doc.m_pGameData->m_UseNewDealNumbers = false;
  // The link keeps a pointer to the session's own queue. m_Queue is declared before m_Link, so on
  // destruction the link goes first and the queue is still there while it does.
  if (m_Link) m_Link->mSetQueue(&m_Queue);
}

// mEndSession returns at once if the session has already ended, so the link is closed separately
// first. In an ordinary destruction the link's mClose therefore runs twice and has to bear that.
COnlineSession::~COnlineSession() {
  mClose();
  mEndSession();
}

int64_t COnlineSession::mNow() const { return m_Clock ? m_Clock() : 0; }

void COnlineSession::mClose() {
  if (m_Link) m_Link->mClose();
}

void COnlineSession::mRestoreSettings() {
  sGameData& g = *m_Doc.m_pGameData;
  sGuiData& d = *m_Doc.m_pGuiData;
  const sOnlineSavedSettings& s = m_Saved;
  g.m_dealSourceType = s.m_DealSource;
  g.m_DealKind = s.m_DealKind;
  g.m_OldDealNumber = s.m_OldDealNumber;
  g.m_NewDealNumber = s.m_NewDealNumber;
  g.m_PreferredDealer = s.m_PreferredDealer;
  g.m_PreferredBestHand = s.m_PreferredBestHand;
  g.m_ScoringMethod = s.m_ScoringMethod;
  g.m_ScoreMethod = s.m_ScoreMethod;
  g.m_TableManagerActive = s.m_TableManager;
  g.m_PlayerType = s.m_PlayerType;
  g.m_NSPairProfileName = s.m_NSProfileName;
  g.m_EWPairProfileName = s.m_EWProfileName;
  g.m_UseNewDealNumbers = s.m_NewDealNumbers;
  g.m_PairProfiles = s.m_PairProfiles;
  d.m_AAutoPlayQuick = s.m_AutoPlayQuick;
  d.m_ABidForContract = s.m_BidForContract;
  d.m_ADoNotRotateHands = s.m_DoNotRotate;
  d.m_AAutoPlaySingletons = s.m_AutoPlaySingletons;
  d.m_HintDisplay = s.m_HintDisplay;
  d.m_Delay = s.m_Delay;
  d.m_PauseAfterTrick = s.m_PauseAfterTrick;
  d.m_DRInvisible = s.m_DRInvisible;
  d.m_DRImmediate = s.m_DRImmediate;
  d.m_CardFaces = s.m_CardFaces;
  d.m_Rotation = s.m_Rotation;
}

// Runs its work once. The flag is set before anything else, so a second call, even one made from
// within mEndWindows, returns at once and the settings are not written back again over later
// changes. The restore is skipped when the document no longer has its data.
void COnlineSession::mEndSession() {
  if (m_Ended) return;
  m_Ended = true;
  mClose();
  m_Ui.mEndWindows();
  if (m_Doc.m_pGameData && m_Doc.m_pGuiData) mRestoreSettings();
}

// --- Sending ---

int COnlineSession::mSend(const TOnlineBytes& record) {
  // Without a connected link the record is dropped quietly, so the mPost methods can be called
  // offline. The result is then 0, the same value the link gives for a record that went out.
  if (!m_Link || !m_Link->mConnected()) return 0;
  return m_Link->mSend(record);
}

// The start-table and room-information records carry the same table: its players and the host's
// game settings.
template <class TRecord>
void COnlineSession::mFillTableSettings(TRecord& r) const {
  // Works for both record types because they name these fields alike; renaming one in either
  // struct breaks the build here.
  const sGameData& g = *m_Doc.m_pGameData;
  const sGuiData& d = *m_Doc.m_pGuiData;
  for (int s = 0; s < 4; ++s) {
    r.m_PlayerIds[s] = m_PlayerIds[s];
    r.m_Names[s] = m_SeatNames[s];
  }
  r.m_FreeTable = m_FreeTableSetting;
  r.m_ScoringType = static_cast<int16_t>(g.m_ScoringMethod);
  r.m_DealSource = g.m_dealSourceType;
  r.m_BestHand = g.m_PreferredBestHand;
  r.m_Dealer = g.m_PreferredDealer;
  r.m_DRInvisible = d.m_DRInvisible;
  r.m_DRImmediate = d.m_DRImmediate;
}

void COnlineSession::mPostStartTable() {
  sOnlineStartTable r;
  mFillTableSettings(r);
  // The infos are filled separately because the room-information record has no field for them.
  for (int s = 0; s < 4; ++s) r.m_Infos[s] = m_SeatInfos[s];
  mSend(OnlineEncode(r));
}

void COnlineSession::mPostCall(int call, int index, int seat) {
  // The record's order is seat, index, call, the reverse of the parameters. The cast is needed
  // because brace initialisation does not allow an int to narrow to int16_t.
  mSend(OnlineEncode(sOnlineCall{seat, static_cast<int16_t>(index), call}));
}

void COnlineSession::mPostPlay(int suit, int rank, int trick, int position, int seat) {
  mSend(OnlineEncode(sOnlinePlay{seat, static_cast<int16_t>(trick), static_cast<int16_t>(position), suit, rank}));
}

void COnlineSession::mPostNewDeal(const int& index, const bool& replay) {
  mSend(OnlineEncode(sOnlineNewDeal{index, replay}));
}

void COnlineSession::mPostText(const std::string& text) { mSend(OnlineEncode(sOnlineText{m_PlayerName, text})); }

void COnlineSession::mPostReady() { mSend(OnlineEncode(sOnlineReady{m_LocalSeat})); }

void COnlineSession::mPostPairProfile(const bool& asOtherSide) {
  // Even seats (North, South) give side 0 and odd ones (East, West) side 1. The profile sent is
  // that of the local side in both cases; asOtherSide changes only the label. South (2) sends side
  // 0's profile labelled 2, or labelled 1 as the other side; West (3) sends side 1's labelled 3 or
  // 0.
  const int side = m_LocalSeat % 2;
  const sPairProfile& p = m_Doc.m_pGameData->m_PairProfiles[side];
  sOnlinePairProfile r;
  r.m_Label = asOtherSide ? (side == 0 ? 1 : 0) : m_LocalSeat;
  for (int i = 0; i < 103; ++i) r.m_Conventions[i] = p.m_biddingConventions.m_aSlotValues[i];
  r.m_OpeningRisk = p.m_openingRiskiness;
  r.m_PreemptingRisk = p.m_preemptingRiskiness;
  r.m_OvercallingRisk = p.m_overcallingRiskiness;
  // The record's arrays are larger than what is filled: of the 30 entries of m_Signals1 the last 4
  // stay 0. m_Signals2 holds two tables end to end, discarding in 0..19 and the general case in
  // 20..28, which leaves 29 and 30 at 0.
  for (int i = 0; i < 26; ++i) r.m_Signals1[i] = p.m_aThirdHandPlay[i];
  for (int i = 0; i < 20; ++i) r.m_Signals2[i] = p.m_aDiscarding[i];
  for (int i = 0; i < 9; ++i) r.m_Signals2[20 + i] = p.m_aGeneralCase[i];
  for (int i = 0; i < 14; ++i) r.m_Signals3[i] = p.m_aSuitPreference[i];
  r.m_BiddingLevel = p.m_levels.m_biddingLevel;
  r.m_LeadLevel = p.m_levels.m_openingLeadLevel;
  for (int i = 0; i < 12; ++i) r.m_PlayLevels[i] = p.m_levels.m_aPlayLevelPerTrick[i];
  r.m_Sender = m_PlayerName;
  mSend(OnlineEncode(r));
}

void COnlineSession::mPostOwnPairProfile() {
  // Without a seat there is no side of one's own to send: seat 4 would pass as side 0 with the
  // label 4.
  if (m_LocalSeat < 0 || m_LocalSeat > 3) return;
  mPostPairProfile(false);
  m_ProfilesChanged = true;
}

void COnlineSession::mPostForwardedRequest(const int& requester, const int& type, int argument) {
  mSend(OnlineEncode(sOnlineVote{ONLINE_FORWARDED_REQUEST, m_LocalSeat, requester, type, argument}));
}

void COnlineSession::mPostApproval(const int& requester, const int& type, int argument) {
  mSend(OnlineEncode(sOnlineVote{ONLINE_APPROVAL, m_LocalSeat, requester, type, argument}));
}

void COnlineSession::mPostRequestResult(const int& result, const int& requester, const int& type, int argument) {
  mSend(OnlineEncode(sOnlineRequestResult{m_LocalSeat, result, requester, type, argument}));
}

void COnlineSession::mPostRequest(const int& type, int argument) {
  mSend(OnlineEncode(sOnlineRequest{m_LocalSeat, type, argument}));
}

void COnlineSession::mPostReplayResult(const int& declarer, const int& level, const int& strain, const int& doubling,
                                       const bool& nsVul, const bool& ewVul, const int& nsTricks,
                                       const int& ewTricks) {
  // Filled by name because the record puts East-West's vulnerability before North-South's, while
  // the parameters have them the other way round.
  sOnlineReplayResult r;
  r.m_Sender = m_LocalSeat;
  r.m_Level = level;
  r.m_Strain = strain;
  r.m_Doubling = doubling;
  r.m_EWVul = ewVul;
  r.m_NSVul = nsVul;
  r.m_NSTricks = nsTricks;
  r.m_EWTricks = ewTricks;
  r.m_Declarer = declarer;
  mSend(OnlineEncode(r));
}

void COnlineSession::mPostJoin() { mSend(OnlineEncode(sOnlineJoin{m_OwnId, m_PlayerName})); }

void COnlineSession::mPostRoomInfo(const int& playerId, const std::string& name) {
  sOnlineRoomInfo r;
  // The link sends to all the other peers, so the record names the player whose joining it
  // answers.
  r.m_Answers = playerId;
  mFillTableSettings(r);
  for (int s = 0; s < 4; ++s) r.m_Ready[s] = m_Ready[s];
  // Anything but the lobby phase (1) counts as in progress, phase 0 included.
  r.m_InProgress = m_Phase != 1;
  r.m_JoinName = name;
  mSend(OnlineEncode(r));
  // Two profile records follow the room information: the local side's profile under the local
  // seat's label, then the same profile under the other side's number.
  mPostPairProfile(false);
  mPostPairProfile(true);
}

void COnlineSession::mPostSitRequest(const int& seat) {
  sOnlineSit r;
  r.m_Kind = ONLINE_SIT_REQUEST;
  r.m_PlayerId = m_OwnId;
  r.m_Name = m_PlayerName;
  r.m_Info = m_PlayerInfo;
  r.m_Seat = seat;
  mSend(OnlineEncode(r));
}

void COnlineSession::mPostSitAnswer(const bool& accepted, const int& playerId, const std::string& name,
                                    const std::string& info, const int& seat) {
  sOnlineSit r;
  r.m_Kind = ONLINE_SIT_ANSWER;
  r.m_PlayerId = playerId;
  r.m_Name = name;
  r.m_Info = info;
  r.m_Seat = seat;
  r.m_Accepted = accepted;
  mSend(OnlineEncode(r));
}

void COnlineSession::mPostReadyFlag(const bool& ready) { mSend(OnlineEncode(sOnlineReadyFlag{m_LocalSeat, ready})); }

void COnlineSession::mPostLeaveTable(const bool& announce) {
  // The record takes its seat from m_LocalSeat, so this has to be called before mVacateSeat clears
  // it; afterwards it would name no seat.
  mSend(OnlineEncode(sOnlineLeaveTable{m_LocalSeat, announce, m_PlayerName}));
}

// --- Mailboxes ---

void COnlineSession::mStoreCall(const sOnlineCall& call) {
  // This finds only calls still waiting, since mTakeCall clears an entry as it hands it out.
  for (const auto& e : m_Calls)
    if (e.m_Seat == call.m_Seat && e.m_Index == call.m_Index) return;  // a record received twice is kept once
  // A free entry is a default-constructed one: seat 4 and index -1. When all 64 are in use the
  // call is not kept.
  for (auto& e : m_Calls)
    if (e.m_Seat == kOnlineNoSeat && e.m_Index == -1) {
      e = call;
      return;
    }
}

void COnlineSession::mStorePlay(const sOnlinePlay& play) {
  // A seat plays one card to a trick, so seat and trick are enough to identify a card, and the
  // position is not needed.
  for (const auto& e : m_Plays)
    if (e.m_Seat == play.m_Seat && e.m_Trick == play.m_Trick) return;
  for (auto& e : m_Plays)
    if (e.m_Seat == kOnlineNoSeat && e.m_Trick == -1) {
      e = play;
      e.m_Position = 0;  // not kept
      return;
    }
}

bool COnlineSession::mTakeCall(int& call) {
  const CTableSupervisor* ts = m_Doc.m_pTS.get();
  if (!ts) return false;
  // Matches by seat on turn and call number, not by order of arrival: a call with index 5 waits
  // here while the table has 4 calls, and is found once the count is 5 and its seat is on turn.
  // Resetting the entry frees it for mStoreCall.
  for (auto& e : m_Calls)
    if (e.m_Seat == ts->m_SeatOnTurn && e.m_Index == ts->m_CallCount) {
      call = e.m_Call;
      e = sOnlineCall();
      return true;
    }
  return false;
}

bool COnlineSession::mTakePlay(sCard& card) {
  const CTableSupervisor* ts = m_Doc.m_pTS.get();
  if (!ts) return false;
  for (auto& e : m_Plays)
    if (e.m_Seat == ts->m_SeatOnTurn && e.m_Trick == ts->m_TrickIndex) {
      card.m_suit = e.m_Suit;
      // The record's rank field carries the card's mask, not a rank to be converted.
      card.m_mask = e.m_Rank;
      e = sOnlinePlay();
      return true;
    }
  return false;
}

// --- Lobby and seats ---

bool COnlineSession::mIsButtonEnabled(int button) const {
  const bool seated = m_LocalSeat >= 0 && m_LocalSeat < 4;
  switch (button) {
    case 0: case 1: case 2: case 3:
      return m_PlayerIds[button] == 0;
    case 4:
      // The seat test must come first: unseated, m_LocalSeat is 4, one past the end of m_Ready.
      return seated && m_Ready[m_LocalSeat];
    case 5:
      return seated && !m_Ready[m_LocalSeat];
    case 6: {
      // The host may start once there are as many ready flags as occupied seats; free seats do not
      // hold it up. With two players seated, both must be ready (2 >= 2). This relies on
      // mVacateSeat clearing the flag of a seat that is given up.
      int ready = 0;
      for (bool r : m_Ready) ready += r;
      return m_Host && seated && ready >= m_Occupied;
    }
    case 7: case 8:
      return true;
  }
  return false;
}

bool COnlineSession::mSeatPlayer(const int& playerIdRef, std::string name, std::string info, const int& seatRef) {
  const int seat = seatRef, playerId = playerIdRef;  // either may be one of this session's own fields
  // Only a free seat (status 1) can be taken, and a refusal changes nothing. A player's former
  // seat is not looked for: the caller vacates it first, or the player would hold two seats and be
  // counted twice in m_Occupied.
  if (seat < 0 || seat > 3 || m_SeatStatus[seat] != 1) return false;
  ++m_Occupied;
  m_PlayerIds[seat] = playerId;
  m_SeatNames[seat] = std::move(name);
  m_SeatInfos[seat] = std::move(info);
  if (playerId == m_OwnId) {
    m_SeatStatus[seat] = 0;
    m_LocalSeat = seat;
  } else {
    m_SeatStatus[seat] = 2;
  }
  if (m_Phase == 1) m_Ui.mInvalidate();
  return true;
}

void COnlineSession::mVacateSeat(const int& seatRef) {
  const int seat = seatRef;  // the local seat itself, often: it changes below
  // Leaving a seat that is already free does nothing, which keeps m_Occupied from being lowered
  // twice for one player.
  if (seat < 0 || seat > 3 || m_SeatStatus[seat] == 1) return;
  --m_Occupied;
  if (seat == m_LocalSeat) m_LocalSeat = kOnlineNoSeat;
  m_PlayerIds[seat] = 0;
  m_SeatStatus[seat] = 1;
  m_SeatNames[seat] = kModuleName;
  m_Ready[seat] = false;
  m_SeatInfos[seat] = "None";
  if (m_Phase == 1) m_Ui.mInvalidate();
}

void COnlineSession::mOnLobbyButton(int button) {
  if (!mIsButtonEnabled(button)) return;
  if (button >= 0 && button <= 3) {
    const int seat = button;
    // The host decides on seats, so it sits down at once and tells the others with a sit answer.
    // Another peer only asks, and is not seated by this method.
    if (m_Host) {
      if (m_PlayerIds[seat] != 0) {
        char line[64];
        std::snprintf(line, sizeof line, "Seat %d is already taken by another player.", button);
        return mLine(line);
      }
      if (m_LocalSeat >= 0 && m_LocalSeat < 4) {
        // The leave record goes out before the seat is vacated because it reads m_LocalSeat. The
        // false marks a change of seat without an announcement.
        mPostLeaveTable(false);
        mVacateSeat(m_LocalSeat);
      }
      mSeatPlayer(m_OwnId, m_PlayerName, m_PlayerInfo, seat);
      mLine(m_PlayerName + " is now sitting " + OnlineSeatName(seat) + ".");
      mPostSitAnswer(true, m_OwnId, m_PlayerName, m_PlayerInfo, seat);
    } else {
      // The old seat is given up before the request is sent, so the player has no seat until a new
      // one is given.
      if (m_LocalSeat >= 0 && m_LocalSeat < 4) {
        mPostLeaveTable(false);
        mVacateSeat(m_LocalSeat);
      }
      mPostSitRequest(seat);
    }
    return;
  }
  switch (button) {
    case 4:
    case 5:
      // Button 5 sets the flag and button 4 clears it. The index is in range because both buttons
      // are enabled only for a seated player.
      m_Ready[m_LocalSeat] = button == 5;
      m_Ui.mInvalidate();
      mPostReadyFlag(button == 5);
      return;
    case 6:
      if (m_Host) mStartGame();
      return;
    case 7:
      if (!m_Ui.mAsk("Are you sure you want to leave the room?")) return;
      mPostLeaveTable(true);
      m_Ui.mPostCommand(ID_GOTO_MAIN_SCREEN);
      return;
  }
}

bool COnlineSession::mBuildTable() {
  sGameData& g = *m_Doc.m_pGameData;
  // Only the local seat is marked as a player at this table, whoever sits at the others; an
  // unseated peer has none marked.
  for (int s = 0; s < 4; ++s) g.m_PlayerType[s] = false;
  if (m_LocalSeat >= 0 && m_LocalSeat < 4) {
    g.m_PlayerType[m_LocalSeat] = true;
    // Turns the table by the local seat: North (0) gives 2, East 1, South 0 and West 3.
    // mRestoreSettings later puts the user's own rotation back.
    m_Doc.m_pGuiData->m_Rotation = (6 - m_LocalSeat) % 4;
  }
  g.m_TableManagerActive = false;
  if (!m_Doc.mCreateTS() || m_Doc.m_TableState == 0) {
    m_Ui.mMessage("Could not construct TS!");
    m_Ui.mPostCommand(ID_GOTO_MAIN_SCREEN);
    return false;
  }
  return true;
}

void COnlineSession::mStartGame() {
  sGameData& g = *m_Doc.m_pGameData;
  // Unless the free-table setting is on, a deal source other than 1 or 6 becomes 1, and the
  // preferred dealer, best hand and deal numbers are reset, so that no private preference of the
  // host shapes the deals.
  if (!m_FreeTableSetting) {
    if (g.m_dealSourceType != 1 && g.m_dealSourceType != 6) g.m_dealSourceType = 1;
    g.m_PreferredBestHand = 0;
    g.m_PreferredDealer = 0;
    g.m_DealKind = 1;
    g.m_OldDealNumber = 0;
    g.m_NewDealNumber = CVectorOfDigits(0);
  }
  g.mSetDealKindFromSource();
  // Sent after the adjustments above, since the record copies the deal source, dealer and best
  // hand from the game data as they stand now.
  mPostStartTable();
  // A table that already exists is kept along with its deal number. For a new one the number is
  // drawn before the table is built, replacing the 0 set above.
  if (!m_Doc.m_pTS) {
    g.m_OldDealNumber = Ran0(&g.m_RandomState);
    if (!mBuildTable()) return;
  }
  // Reached only with a table in place; if building fails, the phase and the ready flags stay as
  // they were. Phase 2 leaves the lobby, so seat changes no longer ask for a redraw and room
  // information reports a game in progress. The first deal is a posted command, asked for after
  // this state is set.
  g.m_ScreenState = 2;
  m_Phase = 2;
  m_SubState = 0;
  m_Ready = {};
  m_Ui.mPostCommand(ID_NEXT_DEAL);
}
