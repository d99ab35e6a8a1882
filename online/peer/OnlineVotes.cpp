// Requests and votes: undo, claim and skip the deal, asked by one player and carried out at every
// peer once all four seats agree; and the frame's table requests that start them.
#include <cstdio>

#include "document/Document.h"
#include "document/FrameCommands.h"
#include "document/HandDisplay.h"
#include "online/peer/OnlineSession.h"
#include "table/Scoring.h"

namespace {
bool IsSeat(int seat) { return seat >= 0 && seat < 4; }
// C++ keeps the sign of a negative remainder, so a plain % of a seat difference such as 1 - 2
// gives -1; adding 4 and reducing again gives 3.
int Mod4(int v) { return ((v % 4) + 4) % 4; }
bool InAuction(int state) { return state == DURING_AUCTION || state == COMPUTER_CONDUCTED_AUCTION; }
// The texts of an undo speak of a bid while the table state is 3..6.
bool InBidding(int state) { return state >= START_OF_AUCTION && state <= START_OF_CARDPLAY; }

// The buffer cuts a result at 511 characters. The pattern goes to snprintf as it is, so it must
// hold exactly one %s; a stray percent sign in it would be read as a conversion.
std::string Format(const char* pattern, const std::string& name) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, pattern, name.c_str());
  return buffer;
}
// Here the pattern must name its conversions in the order %s, then %d.
std::string Format(const char* pattern, const std::string& name, int n) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, pattern, name.c_str(), n);
  return buffer;
}
}  // namespace

std::string COnlineSession::mSeatName(int seat) const { return IsSeat(seat) ? m_SeatNames[seat] : std::string(); }

// Begins a fresh count with the votes that need no asking: the requester's own, those of seats
// with status 1, and that of a dummy. If these already make four, mCompleteVoteIfDone carries the
// request out without waiting for anyone.
void COnlineSession::mStartVote(const int& requester) {
  m_Votes = {};
  if (IsSeat(requester)) m_Votes[requester] = true;
  for (int s = 0; s < 4; ++s)
    if (m_SeatStatus[s] == 1 || mIsDummyOrUnseated(s)) m_Votes[s] = true;
}

bool COnlineSession::mAllVoted() const { return m_Votes[0] && m_Votes[1] && m_Votes[2] && m_Votes[3]; }

// True for a seat that is never asked. A number outside 0..3 counts as unseated. Dummy exists only
// in the cardplay states, and only where neither of the two partners has status 1: with declarer
// 0, seat 2 is left out, but if seat 0 has status 1, seat 2 is asked like the others.
bool COnlineSession::mIsDummyOrUnseated(const int& seat) const {
  if (!IsSeat(seat)) return true;
  const CTableSupervisor* ts = m_Doc.m_pTS.get();
  if (!ts) return false;
  const int state = ts->mGetState();
  if (state < START_OF_CARDPLAY || state > END_OF_CARDPLAY) return false;
  const int partner = (seat + 2) % 4;
  return m_SeatStatus[seat] != 1 && m_SeatStatus[partner] != 1 && ts->m_Declarer == partner;
}

// Counts the moves to take back so that the seat's own last move goes too. The table must already
// stand one step back, as mCarryOut leaves it, and that first step is included in the count: hence
// the + 1 beside the seat on turn and the cards in the trick. 0 means there is nothing to count.
int COnlineSession::mUndoStepCount(const int& seat) const {
  const CTableSupervisor* ts = m_Doc.m_pTS.get();
  if (!IsSeat(seat) || !ts) return 0;
  const int state = ts->mGetState();
  if (state == DURING_AUCTION || state == COMPUTER_CONDUCTED_AUCTION) {
    // If seat 1 asks after seats 1 and 2 have called, one step back puts seat 2 on turn: 3 - 1 = 2
    // steps in all. A difference of zero or less wraps round the table, so the result lies in
    // 1..4.
    const int d = (ts->m_SeatOnTurn + 1) % 4 - seat;
    return d > 0 ? d : d + 4;
  }
  if (state != START_OF_CARDPLAY && state != DURING_CARDPLAY) return 0;
  // Declarer's side is treated as one player, so a card from either of its two hands counts as the
  // requester's own.
  const bool declaring = IsSeat(ts->m_Declarer) && seat % 2 == ts->m_Declarer % 2;
  auto leader = [&](int trick) { return trick >= 0 && trick <= ts->m_TrickIndex ? ts->m_TrickLeaders[trick] : 4; };
  // The seat's place in a trick, 0 for the leader. For declarer's side places 2 and 3 fold to 0
  // and 1, the side's first card; its second then lies at k + 2.
  auto offset = [&](int trick) {
    int k = Mod4(seat - leader(trick));
    if (declaring && k >= 2) k -= 2;
    return k;
  };
  const int t = ts->m_TrickIndex;
  int q = (ts->m_CardInTrick + 1) % 4;
  int k = offset(t);
  // The seat has played to this trick. With two cards left after the first step, q is 3: a
  // defender who led (k = 0) needs 3 steps, while for declarer's side 3 > 2 holds and one step,
  // already taken, removes its later card.
  if (q > k) return declaring && q > k + 2 ? q - (k + 2) : q - k;
  if (t == 0) {
    // Not yet played to the first trick: the seat's last move was its last call.
    int last = -1;
    for (int i = 0; i < ts->m_CallCount; ++i)
      if (Mod4(ts->m_Dealer + i) == seat) last = i;
    // Cards first, then calls back to the seat's own. With six calls, the seat's last at index 4
    // and no card left in the trick, this is 0 + 1 + (6 - 4) = 3: the lead and two calls. A seat
    // that never called gets 0, so no further step follows.
    return last < 0 ? 0 : ts->m_CardInTrick + 1 + (ts->m_CallCount - last);
  }
  // The steps within the current trick are kept in b, and the search goes on in the trick before,
  // which is complete and so has q = 4. A defender at place 1 there, with b = 1, needs 4 - 1 + 1 =
  // 4 steps; declarer's side at folded place 1 needs 4 - 3 + 1 = 2.
  const int b = q;
  k = offset(t - 1);
  q = 4;
  return declaring && q > k + 2 ? q - (k + 2) + b : 4 - k + b;
}

// Scores the contract as if the claim stood, from the claimer's point of view. Without a table, a
// valid claimer or a declarer the score is 0, which Question shows as "=".
int COnlineSession::mClaimScore(const int& claimer, const int& tricks) const {
  const CTableSupervisor* ts = m_Doc.m_pTS.get();
  if (!ts || !IsSeat(claimer) || !IsSeat(ts->m_Declarer)) return 0;
  const int side = claimer % 2;
  const int won = ts->m_TricksWon[side];
  const int level = BID_LEVEL(ts->m_ContractCall), strain = BID_STRAIN(ts->m_ContractCall);
  const bool declaring = side == ts->m_Declarer % 2;
  // A defenders' claim is turned into what is left for declarer: with 3 tricks won and 2 claimed,
  // declarer is scored on 13 - 2 - 3 = 8.
  const int declarerTricks = declaring ? won + tricks : 13 - tricks - won;
  // The score is North-South's; the claimer sees his own side's.
  const int northSouth = ComputeContractScore(ts->m_Declarer, level, strain, declarerTricks, ts->m_Doubling,
                                              ts->m_Vulnerable[0], ts->m_Vulnerable[1]);
  return side == 0 ? northSouth : -northSouth;
}

// The result is posted before it is applied, so the other peers need not wait for the message and
// the table work done here.
void COnlineSession::mCompleteVoteIfDone(int requester, int type, int argument) {
  if (!mAllVoted()) return;
  mPostRequestResult(ONLINE_APPROVED, requester, type, argument);
  mApplyApprovedRequest(requester, type, argument);
}

// Does the approved work on this peer's own table and asks nobody. The callers have settled the
// vote, or found that none is needed.
void COnlineSession::mCarryOut(int requester, int type, int argument) {
  CTableSupervisor* ts = m_Doc.m_pTS.get();
  if (!ts) return;
  // The moves that reached this peer before the result go first: the requester's table held them.
  const int phase = m_Phase, subState = m_SubState;
  // While the waiting moves are served the session stands in the state of an open vote; the
  // caller's state is put back afterwards. The loop ends when mServeTable has no more to do, or
  // after kMailbox rounds.
  m_Phase = 3;
  m_SubState = 2;
  for (int i = 0; i < kMailbox && mServeTable(); ++i) {
  }
  m_Phase = phase;
  m_SubState = subState;
  if (type == ONLINE_UNDO) {
    // This step must come before the count, because mUndoStepCount measures from the position it
    // leaves. If the table refuses it, the undo ends here and the stored calls and plays stay.
    if (!mStepCommand(CV_STEP_BACK)) return;
    // Bounded by the moves the table holds, and ended by the first refusal.
    int moves = ts->m_CallCount + 4 * ts->m_TrickIndex + ts->m_CardInTrick;
    // The count is read once, when the loop starts, and is reduced by the step already taken: a
    // count of 3 gives two more steps here.
    for (int n = mUndoStepCount(requester) - 1; n > 0 && moves > 0 && ts->mGetState() > START_OF_AUCTION; --n, --moves)
      if (!mStepCommand(CV_STEP_BACK)) break;
    // Both stores are emptied whole, not just of the moves taken back.
    for (auto& e : m_Calls) e = sOnlineCall();
    for (auto& e : m_Plays) e = sOnlinePlay();
    if (ts->m_AuctionInProgress) m_Ui.mAfterUndo();
  } else if (type == ONLINE_CLAIM) {
    // The claim goes to the requester's side at every peer alike.
    m_Doc.m_Request.m_ClaimedTricks = argument;
    m_Doc.m_Request.m_Partnership = requester % 2;
    mStepCommand(CV_CLAIM);
  } else if (type == ONLINE_SKIP) {
    m_Ui.mCloseFloatingWindows();
    m_Ui.mStopPlayTimers();
    mStepCommand(CV_SKIP_TO_NEXT_DEAL);
    // A player's table reports ready and then waits in phase 3, sub-state 1. mOnRequestResult
    // tests for exactly this pair to leave the wait standing, so the two places must change
    // together.
    if (!m_Host) {
      mPostReady();
      m_Phase = 3;
      m_SubState = 1;
    } else {
      // The host forgets the earlier ready marks and starts the next deal itself through the
      // frame's command.
      m_Ready = {};
      m_Ui.mPostCommand(ID_NEXT_DEAL);
    }
  }
}

// The phase is reset first and mCarryOut comes last, since a skip may set a new waiting phase that
// must survive.
void COnlineSession::mApplyApprovedRequest(const int& requester, const int& type, int argument) {
  m_Phase = 2;
  m_SubState = 0;
  m_Votes = {};
  const std::string name = mSeatName(requester);
  // Read before the table moves: an undo can lead from the cardplay back into the auction, and the
  // text must speak of the move that is being taken back.
  const bool bid = m_Doc.m_pTS && InBidding(m_Doc.m_pTS->mGetState());
  std::string text;
  if (type == ONLINE_UNDO)
    text = bid ? Format("All players have approved %s's request to take back his/her last bid.\nTaking back the bid(s).", name)
               : Format("All players have approved %s's request to take back his/her last play.\nTaking back the play(s).", name);
  else if (type == ONLINE_CLAIM)
    text = Format("All players have approved %s's claim of %d tricks.\nClaiming the tricks and continuing with the next deal.", name, argument);
  else if (type == ONLINE_SKIP)
    text = Format("All players have approved %s's request to skip to the next deal.\nSkipping to the next hand.", name);
  if (!text.empty()) {
    // A dummy or unseated viewer had no part in the vote and gets the timed message instead.
    if (mIsDummyOrUnseated(m_LocalSeat)) m_Ui.mTimedMessage(text);
    else m_Ui.mMessage(text);
  }
  mCarryOut(requester, type, argument);
  m_Ui.mInvalidate();
}

// Any type other than undo and skip is worded as a claim. The score is the claimer's, with its
// sign written out: 420 appears as +420, and a negative number brings its own minus.
static std::string Question(const COnlineSession& s, int requester, int type, int argument) {
  const std::string name = requester >= 0 && requester < 4 ? s.m_SeatNames[requester] : std::string();
  if (type == ONLINE_UNDO) return Format("%s has requested an undo.\nDo you approve?", name);
  if (type == ONLINE_SKIP) return Format("%s has requested to skip the current deal.\n Do you approve?", name);
  const int score = s.mClaimScore(requester, argument);
  std::string text = Format("%s is claiming %d tricks. For a score of: (", name, argument);
  text += score == 0 ? "=" : score > 0 ? "+" + std::to_string(score) : std::to_string(score);
  return text + ")\nDo you accept the claim?";
}

// Set, not toggled, and not through the Show All command, which a peer session disables.
void COnlineSession::mShowEveryHand() {
  ShowEveryHand(m_Doc);
  m_Ui.mInvalidate();
}

// Takes another seat's request, opens the vote, passes the question on and then asks the local
// player. Phase 3 covers every kind of waiting, so a request is also answered as busy between
// deals.
void COnlineSession::mOnRequest(const sOnlineRequest& r) {
  if (m_Phase == 3) return mPostRequestResult(ONLINE_BUSY, r.m_Requester, r.m_Type, -1);
  if (r.m_Type < ONLINE_UNDO || r.m_Type > ONLINE_SKIP) return void(mRefuse("a request of type " + std::to_string(r.m_Type)));
  mStartVote(r.m_Requester);
  m_PendingRequest = r;
  m_VoteStartMs = mNow();
  // Forwarded before the local question opens, so the other players can think it over at the same
  // time.
  mPostForwardedRequest(r.m_Requester, r.m_Type, r.m_Argument);
  if (!mIsDummyOrUnseated(m_LocalSeat) && !m_Votes[m_LocalSeat]) {
    // An opponent of the claimer sees all hands before having to judge the claim.
    if (r.m_Type == ONLINE_CLAIM && r.m_Requester % 2 != m_LocalSeat % 2) mShowEveryHand();
    // Results can be handled while the question is open. A changed counter means that this request
    // has ended, and the answer is dropped instead of reviving it.
    const int results = m_ResultsHandled;
    const bool yes = m_Ui.mAsk(Question(*this, r.m_Requester, r.m_Type, r.m_Argument));
    if (m_ResultsHandled != results) return m_Ui.mInvalidate();
    if (!yes) {
      mPostRequestResult(ONLINE_DENIED, r.m_Requester, r.m_Type, r.m_Argument);
      m_Votes = {};
      m_Phase = 2;
      m_SubState = 0;
      return m_Ui.mInvalidate();
    }
    m_Votes[m_LocalSeat] = true;
  }
  // Set before the vote is completed: if the last vote is already in, mCompleteVoteIfDone moves
  // the phase on, and setting it afterwards would leave the table waiting for a finished vote.
  m_Phase = 3;
  m_SubState = 2;
  mCompleteVoteIfDone(r.m_Requester, r.m_Type, r.m_Argument);
  m_Ui.mInvalidate();
}

// Asks the local player about a request passed on from elsewhere. The requester has already agreed
// and a dummy or unseated viewer has no vote, so neither is asked.
void COnlineSession::mOnForwardedRequest(const sOnlineVote& r) {
  if (m_LocalSeat == r.m_Requester || mIsDummyOrUnseated(m_LocalSeat)) return;
  if (r.m_Type == ONLINE_CLAIM && r.m_Requester % 2 != m_LocalSeat % 2) mShowEveryHand();
  const int results = m_ResultsHandled;
  const bool yes = m_Ui.mAsk(Question(*this, r.m_Requester, r.m_Type, r.m_Argument));
  // The request ended while the question was open: nothing waits for the answer.
  if (m_ResultsHandled != results) return m_Ui.mInvalidate();
  if (yes) {
    mPostApproval(r.m_Requester, r.m_Type, r.m_Argument);
    // Kept so that mCancelRequest can name the request if this player calls the vote off while
    // waiting.
    m_PendingRequest = sOnlineRequest{r.m_Requester, r.m_Type, r.m_Argument};
    m_Phase = 3;
    m_SubState = 2;
  } else {
    mPostRequestResult(ONLINE_DENIED, r.m_Requester, r.m_Type, r.m_Argument);
    m_Phase = 2;
    m_SubState = 0;
  }
  m_Ui.mInvalidate();
}

// Counts one seat's yes, but only while a vote is open. Requester and type must match the pending
// request; the argument is not compared, and the pending one is carried out.
void COnlineSession::mOnApproval(const sOnlineVote& r, int senderSeat) {
  if (m_Phase != 3 || m_SubState != 2) return;
  const sOnlineRequest& p = m_PendingRequest;
  if (r.m_Requester != p.m_Requester || r.m_Type != p.m_Type) return void(mRefuse("an approval of another request"));
  m_Votes[senderSeat] = true;
  mCompleteVoteIfDone(p.m_Requester, p.m_Type, p.m_Argument);
}

void COnlineSession::mOnRequestResult(const sOnlineRequestResult& r) {
  // Counted before any early return, so that a question still open in mOnRequest or
  // mOnForwardedRequest notices that its request is over.
  ++m_ResultsHandled;
  const std::string name = mSeatName(r.m_Requester);
  if (mIsDummyOrUnseated(m_LocalSeat) && r.m_Result != ONLINE_APPROVED && r.m_Result != ONLINE_DONE_BY_REQUESTER) {
    m_Votes = {};
    // Dummy is asked nothing; but dummy's own request waits for its answer, and this is it.
    if (m_Phase == 3 && m_SubState == 2 && r.m_Requester == m_LocalSeat) {
      m_Phase = 2;
      m_SubState = 0;
      m_Ui.mInvalidate();
    }
    return;
  }
  // Taken before the switch, because carrying out an undo changes the state on which the wording
  // depends.
  const int state = m_Doc.m_pTS ? m_Doc.m_pTS->mGetState() : 0;
  const bool bid = InBidding(state);
  switch (r.m_Result) {
    case ONLINE_CANCELLED:
    case -1:
      m_Ui.mMessage("The request was canceled, play will continue as before.");
      break;
    case ONLINE_BUSY:
      if (r.m_Requester == m_LocalSeat) m_Ui.mMessage("There is already another request in progress.");
      break;
    case ONLINE_DENIED:
      // A player who answered no is back in phase 2 already and needs no news of the denial; those
      // still waiting in phase 3 are told.
      if (m_Phase != 3) break;
      if (r.m_Type == ONLINE_UNDO)
        m_Ui.mMessage(bid ? Format("%s's request to take back his/her last bid has been denied by one or more players.\nPlay will continue as before.", name)
                          : Format("%s's request to take back his/her last play has been denied by one or more players.\nPlay will continue as before.", name));
      else if (r.m_Type == ONLINE_CLAIM)
        m_Ui.mMessage(Format("%s's claim of %d tricks has been denied by one or more players.\nPlay will continue as before.", name, r.m_Argument));
      else if (r.m_Type == ONLINE_SKIP)
        m_Ui.mMessage(Format("%s's request to skip to the next deal has been denied by one or more players.\nPlay will continue on the current deal.", name));
      break;
    case ONLINE_COMPUTER_DENIED: {
      // The claimer's own side gets neither the message nor the view of all hands.
      if (r.m_Requester % 2 == m_LocalSeat % 2) break;
      const CTableSupervisor* ts = m_Doc.m_pTS.get();
      if (ts && ts->m_Dummy == m_LocalSeat && IsSeat(ts->m_Declarer) && m_SeatStatus[ts->m_Declarer] != 1) break;
      m_Ui.mMessage(Format("%s has tried to claim %d tricks, but the claim was denied by a computer player.", name, r.m_Argument));
      mShowEveryHand();
      break;
    }
    case ONLINE_DONE_BY_REQUESTER:
      if (r.m_Type == ONLINE_UNDO) m_Ui.mTimedMessage(bid ? "Partner has taken back his last bid." : "Partner has taken back his last play.");
      else if (r.m_Type == ONLINE_CLAIM) m_Ui.mTimedMessage("Your partner has claimed " + std::to_string(r.m_Argument) + " additional tricks.");
      else if (r.m_Type == ONLINE_SKIP) m_Ui.mTimedMessage("Partner has skipped to the next deal.");
      // The requester acted without a vote, so this peer repeats the same work to keep its table
      // in step.
      mCarryOut(r.m_Requester, r.m_Type, r.m_Argument);
      break;
    case ONLINE_APPROVED:
      mApplyApprovedRequest(r.m_Requester, r.m_Type, r.m_Argument);
      break;
  }
  m_Votes = {};
  // A skip carried out here, approved or done by the partner, leaves a player's table waiting for
  // the host's next deal: that wait stays.
  const bool carriedOut = r.m_Result == ONLINE_DONE_BY_REQUESTER || r.m_Result == ONLINE_APPROVED;
  if (!(carriedOut && r.m_Type == ONLINE_SKIP && !m_Host && m_Phase == 3 && m_SubState == 1)) {
    m_Phase = 2;
    m_SubState = 0;
  }
  m_Ui.mInvalidate();
}

// --- The frame's table requests ---

void COnlineSession::mRequest(int type, int argument) {
  const CTableSupervisor* ts = m_Doc.m_pTS.get();
  const int partner = (m_LocalSeat + 2) % 4;
  // Declarer with a partner as the only other occupant needs no consent: no opponent is there to
  // ask, and the partner is dummy. The partner's peer is told and follows through
  // mOnRequestResult.
  if (m_Occupied == 2 && IsSeat(m_LocalSeat) && m_SeatStatus[partner] != 1 && ts && ts->m_Declarer == m_LocalSeat) {
    mPostRequestResult(ONLINE_DONE_BY_REQUESTER, m_LocalSeat, type, argument);
    return mCarryOut(m_LocalSeat, type, argument);
  }
  if (m_Occupied == 1) return mCarryOut(m_LocalSeat, type, argument);
  m_Phase = 3;
  m_SubState = 2;
  if (!m_Host) {
    // A player's table only sends the request and waits; the verdict comes back through
    // mOnRequestResult.
    m_PendingRequest = sOnlineRequest{m_LocalSeat, type, argument};
    mPostRequest(type, argument);
  } else {
    // The host opens the vote as mOnRequest does, but without a question, since its own player is
    // the one asking.
    mStartVote(m_LocalSeat);
    m_PendingRequest = sOnlineRequest{m_LocalSeat, type, argument};
    m_VoteStartMs = mNow();
    mPostForwardedRequest(m_LocalSeat, type, argument);
    mCompleteVoteIfDone(m_LocalSeat, type, argument);  // every other seat agrees already
  }
  m_Ui.mInvalidate();
}

// A claim must pass the table's own count before any player is asked. Claiming 5 where the count
// finds 4 is denied here; claiming 4 or fewer goes on to mRequest.
void COnlineSession::mOnClaim() {
  CTableSupervisor* ts = m_Doc.m_pTS.get();
  if (m_Phase == 3 || !ts || !IsSeat(m_LocalSeat)) return;
  int tricks = 0;
  if (!m_Ui.mAskClaimTricks(m_LocalSeat, tricks)) return;
  // The tricks are counted for the claimer's side, the side the claim is credited to.
  m_Ui.mShowThinking(true);
  const int available = ts->ComputeClaimTricks(m_LocalSeat % 2, *m_Doc.m_pTsHelperArrays);
  m_Ui.mShowThinking(false);
  if (available < tricks) {
    const int partner = (m_LocalSeat + 2) % 4;
    // The denial is sent unless the one other occupant is the claimer's partner, who would ignore
    // it anyway.
    if (m_Occupied != 2 || m_SeatStatus[partner] == 1)
      mPostRequestResult(ONLINE_COMPUTER_DENIED, m_LocalSeat, ONLINE_CLAIM, tricks);
    m_Ui.mMessage("A computer player has denied your claim request.");
    return;
  }
  mRequest(ONLINE_CLAIM, tricks);
}

void COnlineSession::mOnSkipDeal() {
  if (m_Phase == 3) return;
  mRequest(ONLINE_SKIP, -1);
}

// Lets the request through only if the user has a move to take back. From the second trick on each
// hand has played, so no test is needed.
void COnlineSession::mOnTakeBack() {
  const CTableSupervisor* ts = m_Doc.m_pTS.get();
  if (m_Phase == 3 || !ts || !IsSeat(m_LocalSeat)) return;
  const int state = ts->mGetState();
  if (InAuction(state)) {
    // The number of calls made before the user's first turn: with dealer 3 and user 1 it is 2, so
    // three calls must have been made.
    const int n = Mod4(m_LocalSeat - ts->m_Dealer);
    if (ts->m_CallCount <= n) return;  // the user has not called yet
  } else if ((state == START_OF_CARDPLAY || state == DURING_CARDPLAY) && ts->m_TrickIndex == 0) {
    const int leader = ts->m_CardInTrick > 0 || state == DURING_CARDPLAY ? ts->m_TrickLeaders[0] : 4;
    int n = Mod4(m_LocalSeat - leader);
    const int declarer = ts->m_Declarer;
    // The user also plays the partner's hand here, so the side's earlier card is enough. With
    // leader 1 and declarer 0, place 3 becomes 1, and two cards on the table suffice. With no card
    // played the test below refuses whatever the place.
    if (n > 1 && (m_LocalSeat == declarer || (IsSeat(declarer) && declarer % 2 == m_LocalSeat % 2 && m_SeatStatus[declarer] == 1)))
      n -= 2;
    if (ts->m_CardInTrick <= n) return;
  }
  mRequest(ONLINE_UNDO, -1);
}

// Runs when a deal's score is due. The host starts the next deal once each seat without status 1
// is ready; the others report ready and wait.
void COnlineSession::mOnDealScored() {
  const CTableSupervisor* ts = m_Doc.m_pTS.get();
  const int method = ts ? ts->m_ScoreMethod : m_Doc.m_pGameData->m_ScoreMethod;
  if (m_Ui.mShowScore(method)) mStepCommand(CV_INITIALIZE_DEAL);
  if (m_Host) {
    // The host's own player counts as ready on leaving the score, with no message needed.
    if (IsSeat(m_LocalSeat)) m_Ready[m_LocalSeat] = true;
    for (int s = 0; s < 4; ++s)
      if (m_SeatStatus[s] != 1 && !m_Ready[s]) {
        m_Phase = 3;
        m_SubState = 4;
        return m_Ui.mInvalidate();
      }
    // Cleared so that the marks of this deal cannot count for the next one.
    m_Ready = {};
    return m_Ui.mPostCommand(ID_NEXT_DEAL);
  }
  mPostReady();
  // A board that waits for its replay: the host replays it, and the others wait for its result.
  m_Phase = 3;
  m_SubState = method == 2 && ts && ts->mGetState() == READY_FOR_DUPLICATE_REPLAY ? 3 : 1;
  m_Ui.mInvalidate();
}

// Calls off the open vote, whoever asked for it. The others are told by message, and the same
// result is then run through the local handler so that this table ends the vote by the same path.
void COnlineSession::mCancelRequest() {
  if (m_Phase != 3 || m_SubState != 2) return;
  const sOnlineRequest r = m_PendingRequest;
  mPostRequestResult(ONLINE_CANCELLED, r.m_Requester, r.m_Type, r.m_Argument);
  mOnRequestResult(sOnlineRequestResult{m_LocalSeat, ONLINE_CANCELLED, r.m_Requester, r.m_Type, r.m_Argument});
  // A dummy's own result leaves the phase alone; the one who called the vote off waits no more.
  if (m_Phase == 3 && m_SubState == 2) {
    m_Phase = 2;
    m_SubState = 0;
    m_Ui.mInvalidate();
  }
}
