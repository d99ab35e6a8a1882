// The host table's handlers of the messages that carry a deal forward: the next deal, a seat's
// readiness, calls and cards, hints, the replays and a player leaving; and the steps they share
// with the claim and undo handlers.

#include "online/host/HostTable.h"

namespace {

// A computer step loop that a refusing supervisor could keep going for ever stops here.
constexpr int kMaxComputerSteps = 400;

bool IsRankBit(int rank) { return rank >= 1 && rank <= 4096 && (rank & (rank - 1)) == 0; }

}  // namespace

bool CNetServerRobots::mDealIsOn() const {
  return m_ts && (m_ts->m_AuctionInProgress || m_ts->m_PlayInProgress);
}

int CNetServerRobots::mSeatToAct() const {
  const CTableSupervisor& t = *m_ts;
  if (t.m_PlayInProgress && t.m_SeatOnTurn == t.m_Dummy && mIsTaken(t.m_Declarer)) return t.m_Declarer;
  return t.m_SeatOnTurn;
}

void CNetServerRobots::mCallNotice() {
  mWait(200);
  mPost(sNetEvent(host_msg::kYourCall, sHostSeatMsg{m_ts->m_SeatOnTurn}));
  m_phase = HOST_PLAYER_TO_CALL;
}

void CNetServerRobots::mCardNotice() {
  mWait(200);
  mPost(sNetEvent(host_msg::kYourPlay, sHostSeatMsg{mSeatToAct()}));
  m_phase = HOST_PLAYER_TO_PLAY;
}

bool CNetServerRobots::mComputerTurns(int phase) {
  for (int k = 0; k < kMaxComputerSteps && m_nextCommand == CV_STEP_FORWARD; ++k) {
    m_phase = phase;
    const bool claimedBefore = m_robotClaimed;
    mStep(HostRequest(CV_STEP_FORWARD));
    if (m_robotClaimed && !claimedBefore) return false;
    if (m_lastError != TS_NO_ERROR) break;
    if (m_ts->m_PlayInProgress) phase = HOST_PLAY;
  }
  return true;
}

void CNetServerRobots::mScoring() {
  m_phase = HOST_SCORING;
  mStep(HostRequest(CV_SCORE_THIS_DEAL));
  for (int s = 0; s < 4; ++s)
    if (m_seatTaken[s]) m_seatReady[s] = false;
  m_phase = HOST_WAITING_FOR_DEAL;
}

// After a player's call or card, a seat's readiness or a change of seat: the computer seats act,
// then the deal is scored or the player on turn is told.
bool CNetServerRobots::mContinue(int phase) {
  if (!mComputerTurns(phase)) return true;
  if (m_nextCommand == CV_SCORE_THIS_DEAL) {
    mScoring();
    return true;
  }
  if (m_nextCommand == CV_CALL) {
    mCallNotice();
    return true;
  }
  if (m_nextCommand == CV_PLAY) {
    mCardNotice();
    return true;
  }
  return false;
}

void CNetServerRobots::mOnPairProfile(int side, const sPairProfile& profile) {
  if ((side != 0 && side != 1) || !profile.mIsValid()) return;
  m_pairProfiles[side] = profile;
  m_profilesChanged = true;
}

bool CNetServerRobots::mOnNextDeal(int dealer, bool nsVul, bool ewVul, int nsValue, int ewValue, int board) {
  if (!m_ts || dealer < 0 || dealer > 3 || board < 1) return false;
  // A board is dealt once: offered again, it only starts the auction that is not yet under way.
  if (board != m_board || !mDealIsOn()) {
    if (m_tableState != READY_FOR_ANY_DEAL && m_tableState != READY_FOR_SPECIFIED_DEAL)
      mStep(HostRequest(CV_SKIP_TO_NEXT_DEAL));
    if (m_profilesChanged) {
      for (int side = 0; side < 2; ++side) {
        sTableRequest change = HostRequest(CV_CHANGE_PAIR_PROFILE);
        change.m_Partnership = side;
        change.m_PairProfile = m_pairProfiles[side];
        mStep(change);
      }
      m_profilesChanged = false;
    }
    m_robotClaimed = false;
    m_undoSeat = 4;
    sTableRequest deal = HostRequest(CV_NEXT_DEAL_SPECIFIED);
    deal.mSetGivenDeal(CDeal(board), dealer, nsVul, ewVul);
    deal.m_BelowTheLineNS = nsValue;
    deal.m_BelowTheLineEW = ewValue;
    mStep(deal);
    if (m_lastError != TS_NO_ERROR) return false;
    m_board = board;
    const CTableSupervisor& t = *m_ts;
    for (int s = 0; s < 4; ++s) {
      m_answerPending[s] = false;
      if (m_seatTaken[s]) {
        sHostNewDealMsg msg;
        msg.m_seat = s;
        msg.m_dealer = t.m_Dealer;
        msg.m_nsVul = t.m_Vulnerable[NORTH_SOUTH];
        msg.m_ewVul = t.m_Vulnerable[EAST_WEST];
        msg.m_hand = t.m_Deal.mGetHand(s);
        mPost(sNetEvent(host_msg::kNewDeal, msg));
      }
    }
    m_phase = HOST_DEAL_STARTED;
  }
  // The host's own seat counts as ready; a host seat that the computer plays is always ready.
  // The board is dealt, so the message is taken whatever the readiness gives.
  if (m_seatTaken[m_hostSeat]) {
    mOnSeatReady(m_hostSeat);
    return true;
  }
  m_phase = HOST_AUCTION;
  mContinue(HOST_AUCTION);
  return true;
}

bool CNetServerRobots::mOnSeatReady(int seat) {
  if (seat < 0 || seat > 3 || !m_seatTaken[seat]) return false;
  m_seatReady[seat] = true;
  if (!mDealIsOn()) return true;  // ready for the next deal
  m_phase = HOST_AUCTION;
  if (!mComputerTurns(HOST_AUCTION)) return true;
  if (m_nextCommand == CV_SCORE_THIS_DEAL) {
    mScoring();
    return true;
  }
  if (m_ts->m_AuctionInProgress) {
    if (!mIsTaken(m_ts->m_SeatOnTurn) && !mIsHumanInTable(m_ts->m_SeatOnTurn)) return false;
    mCallNotice();
  } else if (m_nextCommand == CV_PLAY) {
    mCardNotice();
  }
  return true;
}

// A call or card the table refuses leaves its phase as it was: a stale one that comes while a
// player is on turn must not turn away that player's claim or take-back.
bool CNetServerRobots::mOnCall(int seat, int call) {
  if (!m_ts || seat < 0 || seat > 3) return false;
  if (!m_seatTaken[seat] || !m_ts->m_AuctionInProgress || m_ts->m_SeatOnTurn != seat) return false;
  if (call < 0 || call > 116 || !m_ts->mIsLegalCall(call)) return false;
  m_phase = HOST_AUCTION;
  sTableRequest r = HostRequest(CV_CALL);
  r.m_Call = call;
  mStep(r);
  if (m_lastError != TS_NO_ERROR) return false;
  mContinue(HOST_AUCTION);
  return true;
}

bool CNetServerRobots::mOnPlay(int seat, int suit, int rank) {
  if (!m_ts || seat < 0 || seat > 3 || suit < 0 || suit > 3 || !IsRankBit(rank)) return false;
  const CTableSupervisor& t = *m_ts;
  if (!t.m_PlayInProgress) return false;
  const bool fromSeat = m_seatTaken[seat] || (seat == t.m_Declarer && mIsTaken(t.m_Dummy)) ||
                        (seat == t.m_Dummy && mIsTaken(t.m_Declarer));
  if (!fromSeat) return false;
  const bool onTurn = t.m_SeatOnTurn == seat || (seat == t.m_Declarer && t.m_SeatOnTurn == t.m_Dummy);
  if (!onTurn) return false;
  const sCard card{suit, rank};
  if (!t.mIsLegalPlay(card)) return false;
  m_phase = HOST_PLAY;
  sTableRequest r = HostRequest(CV_PLAY);
  r.m_Card = card;
  mStep(r);
  if (m_lastError != TS_NO_ERROR) return false;
  mContinue(HOST_PLAY);
  return true;
}

bool CNetServerRobots::mOnHintCall(int seat) {
  const int kept = m_phase;
  if (!m_ts || !mIsTaken(seat) || m_ts->m_SeatOnTurn != seat) return false;
  m_phase = HOST_HINT_CALL;
  if (m_ts->m_AuctionInProgress) mStep(HostRequest(CV_HINT_CALL));
  m_phase = kept;
  return true;
}

bool CNetServerRobots::mOnHintPlay(int seat) {
  const int kept = m_phase;
  if (!m_ts || !mIsTaken(seat) || mSeatToAct() != seat) return false;
  m_phase = HOST_HINT_PLAY;
  if (m_ts->m_PlayInProgress) mStep(HostRequest(CV_HINT_PLAY));
  m_phase = kept;
  return true;
}

void CNetServerRobots::mReplay(bool shown) {
  if (!m_ts) return;
  if (shown) mPost(sNetEvent(host_msg::kReplayWatch));
  auto direct = [this](const sTableRequest& r) {
    const sTableResult result = m_ts->mDoCommand(r, *m_tsHelper);
    m_nextCommand = result.m_NextCommand;
    m_lastError = result.m_Error;
    m_tableState = m_ts->mGetState();
  };
  direct(HostRequest(CV_INITIALIZE_DEAL));
  const sLevelSettings kept[2] = {m_pairProfiles[0].m_levels, m_pairProfiles[1].m_levels};
  auto setProfiles = [&] {
    for (int p = 0; p < 2; ++p) {
      sTableRequest r = HostRequest(CV_CHANGE_PAIR_PROFILE);
      r.m_Partnership = p;
      r.m_PairProfile = m_pairProfiles[p];
      direct(r);
    }
  };
  for (int p = 0; p < 2; ++p) {
    sLevelSettings& l = m_pairProfiles[p].m_levels;
    l.m_biddingLevel = 0;
    l.m_openingLeadLevel = 0;
    for (int i = 0; i < 12; ++i) l.m_aPlayLevelPerTrick[i] = 0;
  }
  setProfiles();
  direct(HostRequest(CV_DUPLICATE_REPLAY));
  for (int k = 0; k < kMaxComputerSteps && m_nextCommand != CV_SCORE_THIS_DEAL; ++k) {
    if (shown)
      mStep(HostRequest(CV_STEP_FORWARD));
    else
      direct(HostRequest(CV_STEP_FORWARD));
    if (m_lastError != TS_NO_ERROR) break;
  }
  if (m_nextCommand == CV_SCORE_THIS_DEAL) mStep(HostRequest(CV_SCORE_THIS_DEAL));
  for (int p = 0; p < 2; ++p) m_pairProfiles[p].m_levels = kept[p];
  setProfiles();
}

void CNetServerRobots::mOnQuietReplay() { mReplay(false); }
void CNetServerRobots::mOnShownReplay() { mReplay(true); }

void CNetServerRobots::mOnSeatLeft(int seat) {
  if (!mIsTaken(seat)) return;
  m_seatTaken[seat] = false;
  m_seatReady[seat] = true;
  m_seatNames[seat] = "Computer";
  m_seatLeftFlag = true;
  m_answerPending[seat] = false;
  if (!m_ts) return;
  mWait(1000);
  sTableRequest r = HostRequest(CV_PERMANENTLY_COMPUTER);
  r.m_Seat = seat;
  mStep(r);
  mPost(sNetEvent(host_msg::kSeatLeft, sHostSeatMsg{seat}));
  const CTableSupervisor& t = *m_ts;
  if (t.m_PlayInProgress && seat == t.m_Declarer && mIsTaken(t.m_Dummy)) {
    mWait(300);
    mPost(sNetEvent(host_msg::kDeclarerHand,
                    sHostDeclarerHandMsg{t.m_Declarer, t.m_Dummy, t.m_CurrentDeal.mGetHand(t.m_Declarer)}));
  }
  if (!mDealIsOn() && m_nextCommand != CV_SCORE_THIS_DEAL) return;
  // A claim or undo that was waiting for answers ends with the player gone; play goes on.
  if (m_phase == HOST_CLAIM_PENDING || m_phase == HOST_UNDO_PENDING) {
    m_undoSeat = 4;
    for (int s = 0; s < 4; ++s) m_answerPending[s] = false;
  }
  mContinue(m_ts->m_AuctionInProgress ? HOST_AUCTION : HOST_PLAY);
}
