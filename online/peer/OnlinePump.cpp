// The event pump: one received record a tick, each checked against who sent it before it
// changes anything; the session's own events; and the table's turns for the other peers' seats.
#include <cstdio>

#include "document/Document.h"
#include "document/FrameCommands.h"
#include "document/Utilities.h"
#include "online/NetLog.h"
#include "online/peer/OnlineSession.h"
#include "profile/BiddingConventions.h"

namespace {
bool IsSeat(int seat) { return seat >= 0 && seat < 4; }
// Limits for received pair profiles: levels lie in 0 to 1000, riskiness values in -1000 to 1000.
constexpr int kMaxLevel = 1000;
constexpr int kMaxRiskiness = 1000;
}  // namespace

// Counts the refusal, keeps its reason and logs it. It always returns false, so a check can refuse
// and leave in one statement.
bool COnlineSession::mRefuse(const std::string& why) {
  ++m_Refused;
  m_LastRefusal = why;
  NetLog("online session: dropped " + why);
  return false;
}

// Id 0 marks a seat without a player, so it is turned away before the search; otherwise it would
// match the first computer seat.
int COnlineSession::mSeatOfPeer(int peerId) const {
  if (peerId <= 0) return kOnlineNoSeat;
  for (int s = 0; s < 4; ++s)
    if (m_PlayerIds[s] == peerId) return s;
  return kOnlineNoSeat;
}

// Says which seat decides for the given one. During the auction, or with no valid declarer, every
// seat decides for itself; in the card play the declarer's and the dummy's hand both go to one
// controller. With declarer 1 the dummy is (1 + 2) % 4 = 3.
int COnlineSession::mControllerOf(int seat) const {
  const CTableSupervisor* ts = m_Doc.m_pTS.get();
  if (!ts || !IsSeat(seat) || !ts->m_PlayInProgress || !IsSeat(ts->m_Declarer)) return seat;
  const int declarer = ts->m_Declarer, dummy = (declarer + 2) % 4;
  if (seat != declarer && seat != dummy) return seat;
  // As at a table of one player: the player at dummy plays for the computer's declarer (every
  // table hands him the declarer's cards and shows him that hand).
  return m_SeatStatus[declarer] == 1 && m_SeatStatus[dummy] != 1 ? dummy : declarer;
}

// The sender's seat plays the seat, or the host plays it for the computer.
bool COnlineSession::mMayPlayFor(int peerSeat, const sOnlineSender& from, int seat) const {
  if (!IsSeat(seat)) return false;
  const int controller = mControllerOf(seat);
  // The owner of a seat is accepted for it even when mControllerOf names the partner.
  if (IsSeat(peerSeat) && (controller == peerSeat || seat == peerSeat)) return true;
  return from.m_Host && m_SeatStatus[controller] == 1;
}

// Runs one command on the table. The command's arguments must already be in m_Doc.m_Request; the
// outcome is read from m_LastResult, and an error is recorded through mRefuse.
bool COnlineSession::mStepCommand(int command) {
  m_Doc.m_Request.m_Command = command;
  m_Doc.mStep(true);
  if (m_Doc.m_LastResult.m_Error != TS_NO_ERROR) {
    mRefuse("a table command " + std::to_string(command) + " refused with " + std::to_string(m_Doc.m_LastResult.m_Error));
    return false;
  }
  return true;
}

void COnlineSession::mNotify(int, int) {
  COnlinePeerLink::sEvent e;
  // Takes every event that is waiting, so one notification may stand for several.
  while (m_Link && m_Link->mTakeEvent(e)) {
    switch (e.m_Kind) {
      case COnlinePeerLink::sEvent::kWelcome:
        // The id must be known before records are handled: mTakeStartTable finds the user's own
        // seat by it, and the room information is matched against it. A host can open its room at
        // once, while a guest asks to join and reaches phase 1 when the host's answer comes.
        m_OwnId = e.m_PeerId;
        m_Host = e.m_Host;
        if (m_Host) {
          m_Phase = 1;
          mLine("Hosting the session " + m_SessionName + ".");
          m_Ui.mInvalidate();
        } else {
          mPostJoin();
        }
        break;
      case COnlinePeerLink::sEvent::kRefused:
        m_Ui.mMessage("Unable to join the game.\n" + e.m_Text);
        m_Ui.mPostCommand(ID_GOTO_MAIN_SCREEN);
        break;
      case COnlinePeerLink::sEvent::kPeerGone: {
        if (e.m_Host) {
          m_Ui.mMessage("The host has left the table.\nYou are being returned to the main menu.");
          m_Ui.mPostCommand(ID_GOTO_MAIN_SCREEN);
          break;
        }
        const int seat = mSeatOfPeer(e.m_PeerId);
        if (!IsSeat(seat)) break;
        // The name is copied before the seat is vacated, because the line below still needs it.
        const std::string name = m_SeatNames[seat];
        mVacateSeat(seat);
        mLine(name + " has left the table.");
        // The computer takes the seat, and agrees to a vote under way.
        if (m_Host && m_Phase == 3 && m_SubState == 2) {
          m_Votes[seat] = true;
          mCompleteVoteIfDone(m_PendingRequest.m_Requester, m_PendingRequest.m_Type, m_PendingRequest.m_Argument);
        }
        break;
      }
      case COnlinePeerLink::sEvent::kClosed:
        m_Ui.mMessage("The connection to the server was lost.\nYou are being returned to the main menu.");
        m_Ui.mPostCommand(ID_GOTO_MAIN_SCREEN);
        break;
      case COnlinePeerLink::sEvent::kBehind:
        mLine("The table's messages arrive faster than this table can take them; it catches up with them.");
        break;
      case COnlinePeerLink::sEvent::kLost:
        // The loss is reported once; later events of this kind are ignored, so the user does not
        // get a row of messages.
        if (m_LostReported) break;
        m_LostReported = true;
        m_Ui.mMessage(
            "Messages from the other players were lost: this table is no longer in step with theirs.\nYou are being "
            "returned to the main menu.");
        m_Ui.mPostCommand(ID_GOTO_MAIN_SCREEN);
        break;
    }
  }
  // A vote nobody decides is cancelled, for every peer.
  if (m_Host && m_Phase == 3 && m_SubState == 2 && mNow() - m_VoteStartMs >= m_VoteTimeoutMs) {
    // Works on a copy, so that handling the result cannot change the request while its fields are
    // still being passed on. The other peers are told first, then the same result is applied here.
    const sOnlineRequest r = m_PendingRequest;
    mPostRequestResult(ONLINE_CANCELLED, r.m_Requester, r.m_Type, r.m_Argument);
    mOnRequestResult(sOnlineRequestResult{m_LocalSeat, ONLINE_CANCELLED, r.m_Requester, r.m_Type, r.m_Argument});
  }
  mServeTable();
}

// Makes at most one call or card for the seat on turn and returns true when it did. Phase 2 is a
// deal in progress; phase 3 with sub-state 2 is a pending vote.
bool COnlineSession::mServeTable() {
  CTableSupervisor* ts = m_Doc.m_pTS.get();
  // While a vote is pending the moves already made elsewhere still come in, so that every
  // table stands where the requester's did; nothing new is made here meanwhile.
  const bool voting = m_Phase == 3 && m_SubState == 2;
  if ((m_Phase != 2 && !voting) || !ts) return false;
  const int state = ts->mGetState();
  const bool auction = state == START_OF_AUCTION || state == DURING_AUCTION;
  const bool play = state == START_OF_CARDPLAY || state == DURING_CARDPLAY;
  const int seat = ts->m_SeatOnTurn;
  if ((!auction && !play) || !IsSeat(seat)) return false;
  const int controller = mControllerOf(seat);
  if (m_SeatStatus[controller] == 0) return false;  // the user's own turn
  // The host plays the computer's seats; elsewhere their calls and cards come like a player's.
  if (m_SeatStatus[controller] == 1 && m_Host) {
    if (voting) return false;
    // The position is noted before the step, because the step advances the counters. Afterwards it
    // names the call or card the computer has just made, which is read back and sent to the
    // others.
    const int calls = ts->m_CallCount, trick = ts->m_TrickIndex, position = ts->m_CardInTrick;
    if (!mStepCommand(CV_STEP_FORWARD)) return false;
    if (auction) {
      mPostCall(ts->mGetCallArray(calls), calls, seat);
    } else {
      const sCard c = ts->mGetPlayArray(trick, position);
      mPostPlay(c.m_suit, c.m_mask, trick, position, seat);
    }
    return true;
  }
  if (auction) {
    int call = 0;
    // Nothing usable has arrived for this turn yet; a later notification tries again.
    if (!mTakeCall(call)) return false;
    m_Doc.m_Request.m_Call = call;
    // The seat's m_Human flag picks between the plain and the forced command, as in mLocalCall.
    return mStepCommand(ts->m_Human[seat] ? CV_CALL : CV_FORCE_CALL);
  }
  sCard card;
  if (!mTakePlay(card)) return false;
  m_Doc.m_Request.m_Card = card;
  return mStepCommand(ts->m_Human[seat] ? CV_PLAY : CV_FORCE_PLAY);
}

// Handles the user's own call. It is refused quietly when no deal is in progress or the seat on
// turn is not controlled from here (status 0).
bool COnlineSession::mLocalCall(int call) {
  CTableSupervisor* ts = m_Doc.m_pTS.get();
  if (!ts || m_Phase != 2) return false;
  // Seat and index are read before the step, which moves the turn on; the others need the place
  // the call was made at.
  const int seat = ts->m_SeatOnTurn, index = ts->m_CallCount;
  if (!IsSeat(seat) || m_SeatStatus[mControllerOf(seat)] != 0) return false;
  m_Doc.m_Request.m_Call = call;
  // The table judges the call first. A call it refuses is never sent, so the other tables do not
  // see it.
  if (!mStepCommand(ts->m_Human[seat] ? CV_CALL : CV_FORCE_CALL)) return false;
  mPostCall(call, index, seat);
  return true;
}

// Same order as mLocalCall: note the trick and position, let the table accept the card, then send
// it. The seat may be the dummy's, as mControllerOf decides who plays it.
bool COnlineSession::mLocalPlay(const sCard& card) {
  CTableSupervisor* ts = m_Doc.m_pTS.get();
  if (!ts || m_Phase != 2) return false;
  const int seat = ts->m_SeatOnTurn, trick = ts->m_TrickIndex, position = ts->m_CardInTrick;
  if (!IsSeat(seat) || m_SeatStatus[mControllerOf(seat)] != 0) return false;
  m_Doc.m_Request.m_Card = card;
  if (!mStepCommand(ts->m_Human[seat] ? CV_PLAY : CV_FORCE_PLAY)) return false;
  mPostPlay(card.m_suit, card.m_mask, trick, position, seat);
  return true;
}

void COnlineSession::mProcessNextEvent() {
  // Returns without touching the queue when it is empty or its head has no bytes.
  if (m_Queue.mIsEmpty() || m_Queue.mHeadSize() == 0) return;
  TOnlineBytes record;
  sOnlineSender from;
  if (!m_Queue.mPop(record, &from)) return;
  // Called after the pop, when the queue has room for another record, and before the popped one is
  // applied.
  if (m_Link) m_Link->mFeedQueue();
  mApply(record, from);
}

// Brings the table to the start of a new deal or of a replay. The host calls it directly and the
// other peers call it on the host's record, so all tables go through the same commands.
void COnlineSession::mApplyNewDeal(const sOnlineNewDeal& deal) {
  sTableRequest& request = m_Doc.m_Request;
  // Each deal starts with only the user's own hands in view: the hands a claim showed him in the
  // last deal, and whatever else that deal's display held, go with it.
  m_Doc.m_pGuiData->mStartDealDisplay();
  if (m_ProfilesChanged)
    for (int side = 0; side < 2; ++side) {
      // Each changed card is handed over with its side, 0 or 1, before the deal is set up, so the
      // new deal is bid and played with it.
      request.m_PairProfile = m_Doc.m_pGameData->m_PairProfiles[side];
      request.m_Partnership = side;
      mStepCommand(CV_CHANGE_PAIR_PROFILE);
    }
  // Calls and cards kept from the last deal must go, or mServeTable could take them as moves of
  // this one.
  for (auto& e : m_Calls) e = sOnlineCall();
  for (auto& e : m_Plays) e = sOnlinePlay();
  const int state = m_Doc.m_pTS->mGetState();
  if (!deal.m_Replay) {
    // A board still waiting for its replay here (or a score dialog left without OK) is done with:
    // the host deals the next one.
    if (state != READY_FOR_ANY_DEAL && state != READY_FOR_SPECIFIED_DEAL) mStepCommand(CV_SKIP_TO_NEXT_DEAL);
    request.m_DealIndex = deal.m_DealIndex;
    // The deal is named by its index; number and cards are emptied so that nothing left from an
    // earlier request goes along.
    request.m_DealNumber = CVectorOfDigits(0);
    request.m_Deal = CDeal();
    mStepCommand(CV_NEXT_DEAL_SPECIFIED);
  } else {
    // The host replays the board; its score dialog here may have been left without OK.
    if (state == END_OF_DEAL) mStepCommand(CV_INITIALIZE_DEAL);
    mStepCommand(CV_DUPLICATE_REPLAY);
  }
  m_SubState = 0;
  m_Phase = 2;
  if (deal.m_Replay && !m_Host) {
    // The computer plays all four seats of the replay, and only the host's copy plays the
    // computer: the others wait for the host's result.
    m_Phase = 3;
    // Phase 3 with sub-state 3 is the wait for the replay. mServeTable does nothing in it, and
    // mTakeReplayResult ends it.
    m_SubState = 3;
    m_Ui.mInvalidate();
    return;
  }
  if (!m_Host) m_Ui.mPostCommand(ID_START_BIDDING);
}

// Host only, and only once the table exists. A board due for its duplicate replay goes first;
// otherwise a new deal index is drawn.
void COnlineSession::mStartNextDeal() {
  if (!m_Host || !m_Doc.m_pTS) return;
  // Every player says again that he is ready for the deal after this one.
  m_Ready = {};
  if (m_Doc.m_pTS->mGetState() == READY_FOR_DUPLICATE_REPLAY) return mReplayBoard();
  sGameData& g = *m_Doc.m_pGameData;
  // The index is sent and then applied here from the same value, so every table sets up the same
  // deal.
  const int index = Ran0(&g.m_RandomState);
  mPostNewDeal(index, false);
  mApplyNewDeal(sOnlineNewDeal{index, false});
}

// The host's replay of a duplicate board: the computer plays it out unseen, the result goes to
// the others, and the replay is scored here as there.
void COnlineSession::mReplayBoard() {
  CTableSupervisor& ts = *m_Doc.m_pTS;
  const int index = ts.m_DealIndex;
  mPostNewDeal(index, true);
  mApplyNewDeal(sOnlineNewDeal{index, true});
  m_Ui.mShowThinking(true);
  // Ends when the card play is over, when a step is refused, or after 400 steps, so a table that
  // makes no progress cannot hold the program here.
  for (int guard = 0; guard < 400 && ts.mGetState() != END_OF_CARDPLAY; ++guard)
    if (!mStepCommand(CV_STEP_FORWARD)) break;
  m_Ui.mShowThinking(false);
  // Only a board played to its end has a result to send and score.
  if (ts.mGetState() != END_OF_CARDPLAY) return;
  // Without a valid declarer the board was passed out. It is sent as no seat, level 0 and strain
  // 0, the form that the check for replay results in mApply recognises.
  const bool passedOut = !IsSeat(ts.m_Declarer);
  mPostReplayResult(passedOut ? kOnlineNoSeat : ts.m_Declarer, passedOut ? 0 : BID_LEVEL(ts.m_ContractCall),
                    passedOut ? 0 : BID_STRAIN(ts.m_ContractCall), ts.m_Doubling, ts.m_Vulnerable[0],
                    ts.m_Vulnerable[1], ts.m_TricksWon[0], ts.m_TricksWon[1]);
  m_Ui.mPostCommand(ID_SCORE_DEAL);
}

// The result of the host's replay, put on this table: its contract and tricks, or the four
// passes of a board passed out; then it is scored.
void COnlineSession::mTakeReplayResult(const sOnlineReplayResult& r) {
  // The wait ends here first, whatever becomes of the result below.
  m_Phase = 2;
  m_SubState = 0;
  m_Ui.mInvalidate();
  CTableSupervisor* ts = m_Doc.m_pTS.get();
  // The replay's deal leaves this table at the start of the auction. In any other state the result
  // belongs to nothing here and is dropped.
  if (!ts || ts->mGetState() != START_OF_AUCTION) return void(mRefuse("a replay result with no replay under way"));
  if (!IsSeat(r.m_Declarer)) {
    for (int i = 0; i < 4; ++i) {
      m_Doc.m_Request.m_Call = PASS;
      if (!mStepCommand(CV_FORCE_CALL)) return;
    }
  } else {
    // The call packs level and strain as 16 * level + strain: level 4 with strain 3 is 67. The
    // ranges were checked in mApply.
    m_Doc.m_Request.m_Contract =
        sSpecifiedContract{r.m_Declarer, static_cast<TCall>(16 * r.m_Level + r.m_Strain), r.m_Doubling};
    if (!mStepCommand(CV_SPECIFY_CONTRACT)) return;
    // The tricks are claimed for partnership 0, North/South, whichever side declared, because the
    // record carries that side's count.
    m_Doc.m_Request.m_ClaimedTricks = r.m_NSTricks;
    m_Doc.m_Request.m_Partnership = 0;
    if (!mStepCommand(CV_CLAIM)) return;
  }
  if (ts->mGetState() == END_OF_CARDPLAY) m_Ui.mPostCommand(ID_SCORE_DEAL);
}

// Takes over the host's settings and seating. Values out of range are replaced by a default
// instead of refusing the record, so the table can still start.
void COnlineSession::mTakeStartTable(const sOnlineStartTable& r) {
  sGameData& g = *m_Doc.m_pGameData;
  sGuiData& d = *m_Doc.m_pGuiData;
  const int scoring = r.m_ScoringType == 0 || r.m_ScoringType == 1 ? r.m_ScoringType : 0;
  g.m_ScoringMethod = scoring;
  g.m_ScoreMethod = scoring == 1 ? 1 : 2;
  g.m_dealSourceType = r.m_DealSource >= 0 && r.m_DealSource <= 7 ? r.m_DealSource : 1;
  // Must follow the line that sets the source, since the deal kind is derived from it.
  g.mSetDealKindFromSource();
  g.m_PreferredBestHand = r.m_BestHand >= 0 && r.m_BestHand <= 4 ? r.m_BestHand : 0;
  g.m_PreferredDealer = r.m_Dealer >= 0 && r.m_Dealer <= 4 ? r.m_Dealer : 0;
  d.m_DRImmediate = r.m_DRImmediate;
  d.m_DRInvisible = r.m_DRInvisible;
  m_FreeTableSetting = r.m_FreeTable;
  // Counted anew and found anew below; both would otherwise keep their values from the last
  // seating.
  m_Occupied = 0;
  m_LocalSeat = kOnlineNoSeat;
  for (int s = 0; s < 4; ++s) {
    m_SeatNames[s] = r.m_Names[s];
    m_PlayerIds[s] = r.m_PlayerIds[s];
    m_SeatInfos[s] = r.m_Infos[s];
    m_Ready[s] = false;
    // Status 1 is the computer, 0 the user here, 2 another player. With ids 0, 7, 0, 9 and own id
    // 9 the statuses become 1, 2, 1, 0, two seats are occupied and the local seat is 3.
    if (m_PlayerIds[s] == 0) {
      m_SeatStatus[s] = 1;
    } else {
      ++m_Occupied;
      m_SeatStatus[s] = m_PlayerIds[s] == m_OwnId ? 0 : 2;
      if (m_SeatStatus[s] == 0) m_LocalSeat = s;
    }
  }
  // An existing table is kept. If a new one cannot be built, the phase stays as it was.
  if (!m_Doc.m_pTS && !mBuildTable()) return;
  m_Phase = 3;
  m_SubState = 1;
  m_Ui.mInvalidate();
}

bool COnlineSession::mTakeProfile(const sOnlinePairProfile& r) {
  if (r.m_Label < 0) return mRefuse("a pair profile for side " + std::to_string(r.m_Label));
  // The label's parity gives the side: 0 and 2 are North/South, 1 and 3 East/West. Negative labels
  // are refused first, because -1 % 2 is -1 and would index before the array.
  const int side = r.m_Label % 2;
  // Every value is checked on a copy; the settings change only when all of it is sound.
  sPairProfile copy = m_Doc.m_pGameData->m_PairProfiles[side];
  // The conventions are built up slot by slot from a fresh set, not from the side's present ones.
  // A slot that already holds the wanted value is skipped; one that cannot be set, by result or by
  // exception, refuses the whole profile.
  sBiddingConventions conventions;
  try {
    for (int slot = 0; slot < kConventionSlotCount; ++slot) {
      const int value = r.m_Conventions[slot];
      if (value < 0 || value >= kConventionValueCount) return mRefuse("a pair profile with a convention value out of range");
      if (conventions.m_aSlotValues[slot] != value && !conventions.mSetConvention(slot, value, false))
        return mRefuse("a pair profile whose conventions do not go together");
    }
  } catch (const std::exception&) {
    return mRefuse("a pair profile whose conventions do not go together");
  }
  // Checks that a stretch of received numbers holds nothing but 0 and 1, before they are turned
  // into flags below.
  auto bools = [](const auto& values, size_t from, size_t count) {
    for (size_t i = from; i < from + count; ++i)
      if (values[i] != 0 && values[i] != 1) return false;
    return true;
  };
  if (!bools(r.m_Signals1, 0, 26) || !bools(r.m_Signals2, 0, 29) || !bools(r.m_Signals3, 0, 14))
    return mRefuse("a pair profile with a signal value out of range");
  for (int risk : {r.m_OpeningRisk, r.m_PreemptingRisk, r.m_OvercallingRisk})
    if (risk < -kMaxRiskiness || risk > kMaxRiskiness) return mRefuse("a pair profile with a riskiness out of range");
  if (r.m_BiddingLevel < 0 || r.m_BiddingLevel > kMaxLevel || r.m_LeadLevel < 0 || r.m_LeadLevel > kMaxLevel)
    return mRefuse("a pair profile with a level out of range");
  for (int level : r.m_PlayLevels)
    if (level < 0 || level > kMaxLevel) return mRefuse("a pair profile with a play level out of range");
  copy.m_biddingConventions = conventions;
  copy.m_openingRiskiness = r.m_OpeningRisk;
  copy.m_preemptingRiskiness = r.m_PreemptingRisk;
  copy.m_overcallingRiskiness = r.m_OvercallingRisk;
  for (int i = 0; i < 26; ++i) copy.m_aThirdHandPlay[i] = r.m_Signals1[i] != 0;
  for (int i = 0; i < 20; ++i) copy.m_aDiscarding[i] = r.m_Signals2[i] != 0;
  // The second signal list carries two settings: entries 0 to 19 are the discarding flags and
  // entries 20 to 28 the general case, 29 in all as checked above.
  for (int i = 0; i < 9; ++i) copy.m_aGeneralCase[i] = r.m_Signals2[20 + i] != 0;
  for (int i = 0; i < 14; ++i) copy.m_aSuitPreference[i] = r.m_Signals3[i] != 0;
  copy.m_levels.m_biddingLevel = r.m_BiddingLevel;
  copy.m_levels.m_openingLeadLevel = r.m_LeadLevel;
  for (int i = 0; i < 12; ++i) copy.m_levels.m_aPlayLevelPerTrick[i] = r.m_PlayLevels[i];
  // The only write to the settings, after the last check, so a refused profile leaves the old one
  // whole.
  m_Doc.m_pGameData->m_PairProfiles[side] = copy;
  // The computer players of that side (at the host) play the new card from the next deal on.
  m_ProfilesChanged = true;
  mLine(r.m_Sender + " has changed the " + (side == 0 ? "North/South" : "East/West") + " profile.");
  return true;
}

// Handles one received record. The checks run from general to particular: known kind, exact
// length, host-only kinds from the host alone, then the tests of each kind on seat, range and
// state. Most kinds also depend on the role, with the host ignoring what only guests take and the
// other way round.
void COnlineSession::mApply(const TOnlineBytes& b, const sOnlineSender& from) {
  const int kind = OnlineRecordKind(b.data(), b.size());
  const int size = OnlineRecordSize(kind);
  if (size == 0) return;  // a kind that does not occur: taken and discarded
  // Checked before any decoding, so the cases below work on a record of their kind's full length.
  if (static_cast<size_t>(size) != b.size()) {
    mRefuse("a record of kind " + std::to_string(kind) + " with " + std::to_string(b.size()) + " bytes");
    return;
  }
  if (OnlineHostOnlyKind(kind) && !from.m_Host) {
    mRefuse("the host's record kind " + std::to_string(kind) + " from peer " + std::to_string(from.m_PeerId));
    return;
  }
  // A sender who is not seated gets kOnlineNoSeat, so records tied to a seat fail for him.
  const int peerSeat = mSeatOfPeer(from.m_PeerId);
  // True only when the record names the sender's own seat. The IsSeat test matters: without it a
  // record for no seat would match a sender without one. A mismatch is logged as refused.
  auto fromOwnSeat = [&](int seat, const char* what) {
    if (IsSeat(seat) && seat == peerSeat) return true;
    return mRefuse(std::string(what) + " for seat " + std::to_string(seat) + " from peer " + std::to_string(from.m_PeerId));
  };
  switch (kind) {
    case ONLINE_START_TABLE: {
      sOnlineStartTable r;
      if (m_Host || !OnlineDecode(b, r)) return;
      return mTakeStartTable(r);
    }
    case ONLINE_CALL: {
      sOnlineCall r;
      OnlineDecode(b, r);
      if (!mMayPlayFor(peerSeat, from, r.m_Seat) || r.m_Index < 0) {
        mRefuse("a call for seat " + std::to_string(r.m_Seat) + " from peer " + std::to_string(from.m_PeerId));
        return;
      }
      // Kept, not played: mServeTable takes it when the seat's turn comes, since records can
      // arrive before this table has got that far.
      return mStoreCall(r);
    }
    case ONLINE_PLAY: {
      sOnlinePlay r;
      OnlineDecode(b, r);
      // Tricks are numbered 0 to 12. Who may play the seat is decided by mMayPlayFor, so a
      // declarer's card for the dummy passes.
      if (!mMayPlayFor(peerSeat, from, r.m_Seat) || r.m_Trick < 0 || r.m_Trick > 12) {
        mRefuse("a card for seat " + std::to_string(r.m_Seat) + " from peer " + std::to_string(from.m_PeerId));
        return;
      }
      return mStorePlay(r);
    }
    case ONLINE_NEW_DEAL: {
      sOnlineNewDeal r;
      OnlineDecode(b, r);
      if (!m_Doc.m_pTS) return void(mRefuse("a new deal before the table was made"));
      return mApplyNewDeal(r);
    }
    case ONLINE_TEXT: {
      sOnlineText r;
      OnlineDecode(b, r);
      // Text sent under the program's own name is shown without a sender in front.
      return mLine(r.m_Sender == kModuleName ? r.m_Text : r.m_Sender + ": " + r.m_Text);
    }
    case ONLINE_READY: {
      sOnlineReady r;
      OnlineDecode(b, r);
      if (!m_Host || !fromOwnSeat(r.m_Seat, "ready")) return;
      // A player's ready after a skip may come when this table has dealt again: it is for no deal.
      if (const CTableSupervisor* ts = m_Doc.m_pTS.get())
        if (ts->mGetState() >= START_OF_AUCTION && ts->mGetState() <= DURING_CARDPLAY) return;
      // The deal starts when every seat is ready or held by the computer: with players at 0 and 2,
      // those two suffice.
      m_Ready[r.m_Seat] = true;
      for (int s = 0; s < 4; ++s)
        if (!m_Ready[s] && m_SeatStatus[s] != 1) return;
      // Cleared at once, so that these marks cannot count for the deal after the next one.
      m_Ready = {};
      m_Phase = 2;
      m_SubState = 0;
      m_Ui.mInvalidate();
      return m_Ui.mPostCommand(ID_NEXT_DEAL);
    }
    case ONLINE_PAIR_PROFILE: {
      sOnlinePairProfile r;
      OnlineDecode(b, r);
      // The host may change either side, since it passes on profiles for all; a player only his
      // own. Seat 3 gives 3 % 2 = 1, so only odd labels pass.
      if (!from.m_Host && (!IsSeat(peerSeat) || r.m_Label < 0 || r.m_Label % 2 != peerSeat % 2))
        return void(mRefuse("a pair profile for another side from peer " + std::to_string(from.m_PeerId)));
      mTakeProfile(r);
      return;
    }
    case ONLINE_FORWARDED_REQUEST: {
      sOnlineVote r;
      OnlineDecode(b, r);
      // Only guests act on it; the host forwards requests and does not receive them.
      if (m_Host || !IsSeat(r.m_Requester)) return;
      return mOnForwardedRequest(r);
    }
    case ONLINE_APPROVAL: {
      sOnlineVote r;
      OnlineDecode(b, r);
      // A vote counts only for the sender's own seat, so nobody can agree for another player.
      if (!m_Host || !fromOwnSeat(r.m_Sender, "an approval")) return;
      return mOnApproval(r, peerSeat);
    }
    case ONLINE_REQUEST_RESULT: {
      sOnlineRequestResult r;
      OnlineDecode(b, r);
      if (!from.m_Host) {
        // A player's own answer: a denial, the call-off of a vote under way (his Cancel), or what
        // the requester did at once or was refused.
        const bool own = r.m_Result == ONLINE_DENIED ||
                         (r.m_Result == ONLINE_CANCELLED && m_Phase == 3 && m_SubState == 2) ||
                         ((r.m_Result == ONLINE_DONE_BY_REQUESTER || r.m_Result == ONLINE_COMPUTER_DENIED) &&
                          r.m_Requester == peerSeat);
        // An answer outside the cases above is ignored quietly, while one given in another seat's
        // name is logged as refused.
        if (!own || !fromOwnSeat(r.m_Sender, "a request result")) return;
      }
      // Applies to the host's results too: the requester must be a real seat before the result is
      // acted on.
      if (!IsSeat(r.m_Requester)) return void(mRefuse("a request result for seat " + std::to_string(r.m_Requester)));
      return mOnRequestResult(r);
    }
    case ONLINE_REQUEST: {
      sOnlineRequest r;
      OnlineDecode(b, r);
      if (!m_Host || !fromOwnSeat(r.m_Requester, "a request")) return;
      return mOnRequest(r);
    }
    case ONLINE_REPLAY_RESULT: {
      sOnlineReplayResult r;
      OnlineDecode(b, r);
      if (m_Host) return;
      // The passed-out form is no seat with level 0. Any other result needs a seat, a level from 1
      // to 7 and a strain from 0 to 4; tricks and doubling are checked in both cases.
      const bool passedOut = r.m_Declarer == kOnlineNoSeat && r.m_Level == 0;
      if ((!passedOut && (!IsSeat(r.m_Declarer) || r.m_Strain < 0 || r.m_Strain > 4 || r.m_Level < 1 || r.m_Level > 7)) ||
          r.m_NSTricks < 0 || r.m_NSTricks > 13 || r.m_Doubling < 0 || r.m_Doubling > 2)
        return void(mRefuse("a replay result out of range"));
      return mTakeReplayResult(r);
    }
    case ONLINE_JOIN: {
      sOnlineJoin r;
      OnlineDecode(b, r);
      if (!m_Host) return;
      // The id in the record must be the one the connection gives, so a peer can join only as
      // itself.
      if (r.m_PlayerId != from.m_PeerId) return void(mRefuse("a join in another player's name"));
      if (m_Phase == 1) mLine(r.m_Name + " has joined the table.");
      return mPostRoomInfo(r.m_PlayerId, r.m_Name);
    }
    case ONLINE_ROOM_INFO: {
      sOnlineRoomInfo r;
      OnlineDecode(b, r);
      if (m_Host) return;
      // The answer reaches every guest, but only the one it names takes the settings; the rest
      // just show who joined.
      if (r.m_Answers != m_OwnId) {
        if (!r.m_InProgress && m_Phase == 1) mLine(r.m_JoinName + " has joined the table.");
        return;
      }
      m_Phase = 1;
      m_Ui.mInvalidate();
      if (r.m_InProgress) {
        m_Ui.mMessage(
            "Unable to join the game.\nJoining games currently in progress is not allowed.\nYou are being returned to "
            "the main menu.");
        return m_Ui.mPostCommand(ID_GOTO_MAIN_SCREEN);
      }
      mLine("Received room information from host.");
      sGameData& g = *m_Doc.m_pGameData;
      if (r.m_DealSource >= 0 && r.m_DealSource <= 7) g.m_dealSourceType = r.m_DealSource;
      g.m_PreferredBestHand = r.m_BestHand >= 0 && r.m_BestHand <= 4 ? r.m_BestHand : 0;
      g.m_PreferredDealer = r.m_Dealer >= 0 && r.m_Dealer <= 4 ? r.m_Dealer : 0;
      // Source 6 is stored as deal kind 1 and sources 1 to 4 as their own number, so 3 stays 3.
      // Sources 0, 5 and 7 leave the kind and the deal numbers as they are.
      if (r.m_DealSource == 1 || r.m_DealSource == 6 || (r.m_DealSource >= 2 && r.m_DealSource <= 4)) {
        g.m_DealKind = r.m_DealSource == 6 ? 1 : r.m_DealSource;
        g.m_OldDealNumber = 0;
        g.m_NewDealNumber = CVectorOfDigits(0);
      }
      m_Doc.m_pGuiData->m_DRImmediate = r.m_DRImmediate;
      m_Doc.m_pGuiData->m_DRInvisible = r.m_DRInvisible;
      m_FreeTableReceived = r.m_FreeTable;
      for (int s = 0; s < 4; ++s) {
        // Seats with id 0 have no player to seat, but their ready flag is still taken over.
        if (r.m_PlayerIds[s] != 0) mSeatPlayer(r.m_PlayerIds[s], r.m_Names[s], "none,", s);
        m_Ready[s] = r.m_Ready[s];
      }
      return;
    }
    case ONLINE_SIT_REQUEST: {
      sOnlineSit r;
      OnlineDecode(b, r);
      if (!m_Host) return;
      if (r.m_PlayerId != from.m_PeerId || !IsSeat(r.m_Seat)) return void(mRefuse("a sit request that is not the sender's own"));
      // A taken seat, or a sender who already has one, gets a negative answer. A malformed request
      // above gets none.
      if (m_SeatStatus[r.m_Seat] != 1 || IsSeat(peerSeat)) return mPostSitAnswer(false, r.m_PlayerId, r.m_Name, r.m_Info, r.m_Seat);
      // The host does not wait for its own answer: it tells the others and then seats the player
      // here.
      mPostSitAnswer(true, r.m_PlayerId, r.m_Name, r.m_Info, r.m_Seat);
      mSeatPlayer(r.m_PlayerId, r.m_Name, r.m_Info, r.m_Seat);
      return mLine(r.m_Name + " is now sitting " + OnlineSeatName(r.m_Seat) + ".");
    }
    case ONLINE_SIT_ANSWER: {
      sOnlineSit r;
      OnlineDecode(b, r);
      if (!r.m_Accepted || !IsSeat(r.m_Seat)) return;
      // The answer's player leaves any seat it held before.
      const int before = mSeatOfPeer(r.m_PlayerId);
      // Without this the player would hold two seats, and mSeatOfPeer would find only the lower
      // one.
      if (IsSeat(before) && before != r.m_Seat) mVacateSeat(before);
      if (mSeatPlayer(r.m_PlayerId, r.m_Name, r.m_Info, r.m_Seat))
        mLine(r.m_Name + " is now sitting " + OnlineSeatName(r.m_Seat) + ".");
      return;
    }
    case ONLINE_READY_FLAG: {
      sOnlineReadyFlag r;
      OnlineDecode(b, r);
      // Unlike the ready record above, this flag can also be taken back and starts no deal; every
      // peer keeps it for display.
      if (!fromOwnSeat(r.m_Seat, "a ready flag")) return;
      m_Ready[r.m_Seat] = r.m_Ready;
      return m_Ui.mInvalidate();
    }
    case ONLINE_LEAVE_TABLE: {
      sOnlineLeaveTable r;
      OnlineDecode(b, r);
      // A peer without a seat may leave too; then only the announcement below applies. A named
      // seat must be the sender's own.
      if (r.m_Seat != kOnlineNoSeat && !fromOwnSeat(r.m_Seat, "a leave")) return;
      if (IsSeat(r.m_Seat)) mVacateSeat(r.m_Seat);
      if (r.m_Announce) mLine(r.m_Name + " has left the table.");
      return;
    }
  }
}
