// The host table's claims and undo requests: a claim or an undo is carried out at once when no
// opponent of the asking seat is a player's seat, otherwise once every such opponent agrees;
// one refusal ends it.

#include "online/host/HostTable.h"

namespace {

// Bounds each loop in mStepBackFor, which otherwise ends only when its condition holds or the
// supervisor refuses a step.
constexpr int kMaxStepsBack = 400;

}  // namespace

int CNetServerRobots::mClaimTricks(int partnership) { return m_ts->ComputeClaimTricks(partnership, *m_tsHelper); }

// Needs play in progress and a player in the seat. seat % 2 gives the partnership, so seats 1 and
// 3 both ask for side 1. The phase and the answer flags stay as they are, so a query opens no
// claim.
bool CNetServerRobots::mOnClaimQuery(int seat) {
  if (!m_ts || seat < 0 || seat > 3) return false;
  if (!m_ts->m_PlayInProgress || !m_seatTaken[seat]) return false;
  const int tricks = mClaimTricks(seat % 2);
  mPost(sNetEvent(host_msg::kClaimAllowance, sHostTricksMsg{seat, tricks}));
  return true;
}

// Marks who must still answer a claim or an undo asked for by `asker`: every player's seat of
// the other side. Returns whether such a seat exists.
static bool MarkAnswers(const CFixedLenVecPlayer4<bool>& taken, int asker, CFixedLenVecPlayer4<bool>& yes,
                        CFixedLenVecPlayer4<bool>& pending) {
  bool any = false;
  for (int s = 0; s < 4; ++s) {
    const bool opponent = s % 2 != asker % 2;
    pending[s] = opponent && taken[s];
    // The exact opposite of pending, so the asker's side and computer seats count as agreed. With
    // asker 1 and seats 0 and 1 taken, only seat 0 is pending.
    yes[s] = !pending[s];
    any = any || pending[s];
  }
  return any;
}

bool CNetServerRobots::mOnClaim(int seat, int tricks) {
  if (!m_ts || seat < 0 || seat > 3 || tricks < 0 || tricks > 13) return false;
  const CTableSupervisor& t = *m_ts;
  // Outside card play the claim is answered with 0 tricks and counts as taken; no phase changes.
  if (!t.m_PlayInProgress) {
    if (m_seatTaken[seat]) mPost(sNetEvent(host_msg::kClaimWaiting, sHostTricksMsg{seat, 0}));
    return true;
  }
  // Keeps a second claim out while a claim or undo is pending. mStep sets this phase itself before
  // it claims for a computer seat.
  if (m_phase != HOST_PLAYER_TO_PLAY) return false;
  m_phase = HOST_CLAIM_PENDING;
  m_claimSeat = seat;
  if (m_seatTaken[seat]) mPost(sNetEvent(host_msg::kClaimWaiting, sHostTricksMsg{seat, tricks}));
  sHostClaimMsg offer;
  offer.m_seat = seat;
  offer.m_tricks = tricks;
  for (int s = 0; s < 4; ++s) offer.m_hands[s] = t.m_CurrentDeal.mGetHand(s);
  const bool waits = MarkAnswers(m_seatTaken, seat, m_answerYes, m_answerPending);
  bool othersTaken = false;
  // Wider than waits, because it also counts the partner. If seat 0 claims and only seat 2 is
  // taken, the offer is posted but the claim is settled at once.
  for (int s = 0; s < 4; ++s) othersTaken = othersTaken || (s != seat && m_seatTaken[s]);
  if (othersTaken) mPost(sNetEvent(host_msg::kClaimOffer, offer));
  if (waits) return true;
  mSettleClaim();
  return true;
}

// The claiming side gets what best play gives it, whatever number was claimed.
void CNetServerRobots::mSettleClaim() {
  // Read before the reset below: 4 % 2 would give side 0 whoever claimed.
  const int side = m_claimSeat % 2;
  m_claimSeat = 4;
  sTableRequest r = HostRequest(CV_CLAIM);
  r.m_Partnership = side;
  r.m_ClaimedTricks = mClaimTricks(side);
  mStep(r);
  // If the supervisor refuses the claim, play resumes where it stood instead of being scored.
  if (m_lastError != TS_NO_ERROR) {
    m_phase = HOST_PLAY;
    mContinue(HOST_PLAY);
    return;
  }
  mScoring();
}

bool CNetServerRobots::mOnClaimAnswer(int seat, bool response) {
  if (!m_ts || seat < 0 || seat > 3) return false;
  // An answer that comes after the claim has ended is taken and changes nothing.
  if (m_phase != HOST_CLAIM_PENDING) return true;
  if (!response) {
    // Only a seat that still owes an answer can refuse; one that has agreed cannot withdraw.
    if (!m_answerPending[seat]) return true;
    mPost(sNetEvent(host_msg::kClaimResult, sHostResponseMsg{seat, false}));
    for (int s = 0; s < 4; ++s) m_answerPending[s] = false;
    m_claimSeat = 4;
    m_phase = HOST_PLAY;
    mContinue(HOST_PLAY);
    return true;
  }
  m_answerPending[seat] = false;
  m_answerYes[seat] = true;
  for (int s = 0; s < 4; ++s)
    if (m_answerPending[s]) return true;
  mSettleClaim();
  return true;
}

bool CNetServerRobots::mOnUndoRequest(int seat) {
  if (!m_ts || seat < 0 || seat > 3) return false;
  const CTableSupervisor& t = *m_ts;
  // During play the dummy's seat may also ask when a player holds the declarer's seat, since that
  // player acts for both hands.
  const bool fromSeat = m_seatTaken[seat] || (t.m_PlayInProgress && seat == t.m_Dummy && mIsTaken(t.m_Declarer));
  if (!fromSeat) return true;
  if (m_phase != HOST_PLAYER_TO_CALL && m_phase != HOST_PLAYER_TO_PLAY) return false;
  m_phase = HOST_UNDO_PENDING;
  m_undoSeat = seat;
  const bool waits = MarkAnswers(m_seatTaken, seat, m_answerYes, m_answerPending);
  bool othersTaken = false;
  for (int s = 0; s < 4; ++s) othersTaken = othersTaken || (s != seat && m_seatTaken[s]);
  if (othersTaken) mPost(sNetEvent(host_msg::kUndoRequest, sHostSeatMsg{seat}));
  if (waits) return true;
  m_undoSeat = 4;
  mStepBackFor(seat, true);
  mUndoOutcome();
  return true;
}

// Takes back one step unconditionally, then goes on to a turn that suits the requester. Without
// that first step, a requester already on turn would meet the condition at once and nothing would
// be undone. The table is held by reference and mStep refreshes m_tableState, so each test sees
// the position after the latest step.
void CNetServerRobots::mStepBackFor(int requester, bool firstForm) {
  const CTableSupervisor& t = *m_ts;
  auto back = [this] {
    mStep(HostRequest(CV_STEP_BACK));
    return m_lastError == TS_NO_ERROR;
  };
  if (!back()) return;
  auto until = [&](auto done) {
    for (int k = 0; k < kMaxStepsBack && !done(); ++k)
      if (!back()) return;
  };
  const bool declarerSide = requester == t.m_Declarer || requester == t.m_Dummy;
  if (m_tableState <= START_OF_CARDPLAY || !declarerSide) {
    until([&] { return t.m_SeatOnTurn == requester; });
  } else if (firstForm) {
    // The declaring side stops at either of its hands. This form also stops on reaching the
    // auction, where the two hands no longer act as one, and then goes on to the requester's own
    // turn.
    until([&] {
      return t.m_SeatOnTurn == t.m_Dummy || t.m_SeatOnTurn == t.m_Declarer || m_tableState <= DURING_AUCTION;
    });
    if (m_tableState == DURING_AUCTION) until([&] { return t.m_SeatOnTurn == requester; });
  } else {
    until([&] { return t.m_SeatOnTurn == t.m_Dummy || t.m_SeatOnTurn == t.m_Declarer; });
  }
}

void CNetServerRobots::mUndoOutcome() {
  mWait(200);
  mPost(sNetEvent(host_msg::kUndoResult, sHostUndoResultMsg{m_ts->m_SeatOnTurn, true, 0}));
  // Chosen from the table as it now stands, because stepping back can lead from card play into the
  // auction.
  m_phase = m_ts->m_AuctionInProgress ? HOST_AUCTION : HOST_PLAY;
  mContinue(m_phase);
}

bool CNetServerRobots::mOnUndoAnswer(int seat, bool response) {
  if (!m_ts || seat < 0 || seat > 3) return false;
  if (m_phase != HOST_UNDO_PENDING) return true;
  if (!m_answerPending[seat] && m_answerYes[seat]) return true;
  if (!response) {
    m_undoSeat = 4;
    for (int s = 0; s < 4; ++s) m_answerPending[s] = false;
    // A refusal names the seat that refused, whereas mUndoOutcome names the seat now on turn.
    mPost(sNetEvent(host_msg::kUndoResult, sHostUndoResultMsg{seat, false, 0}));
    m_phase = m_ts->m_AuctionInProgress ? HOST_AUCTION : HOST_PLAY;
    mContinue(m_phase);
    return true;
  }
  m_answerPending[seat] = false;
  m_answerYes[seat] = true;
  for (int s = 0; s < 4; ++s)
    if (m_answerPending[s]) return true;
  // Kept before the reset, because stepping back needs the seat that asked.
  const int requester = m_undoSeat;
  m_undoSeat = 4;
  if (requester >= 0 && requester <= 3) mStepBackFor(requester, false);
  mUndoOutcome();
  return true;
}
