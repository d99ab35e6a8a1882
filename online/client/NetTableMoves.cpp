// The online table state: the user's calls and cards and the host's reports of every seat's,
// the declarer swap, the end of a deal and the loss of the own seat, claims, take-backs, score
// notices, chat and leaving.

#include <algorithm>

#include "document/FrameCommands.h"
#include "online/NetMsgIds.h"
#include "online/NetMsgQueue.h"
#include "online/client/NetTable.h"
#include "online/host/HostTable.h"

namespace {

// Returns the request by value, so a caller can fill in the call, card or deal its command needs
// without touching a request still in use elsewhere.
sTableRequest Request(int command) { return HostRequest(command); }

// A step-back loop never takes more steps than the moves a deal can record.
constexpr int kMaxSteps = CTableSupervisor::kMaxCalls + 52;

}  // namespace

// Takes 8192 off for each suit, at most three times, and leaves the rest as the card's mask. The
// test is strict, so 8192 itself still belongs to suit 0. For example 16388 becomes 8196 with suit
// 1, then 4 with suit 2, and the result is {2, 4}.
sCard CNetTable::mDecodeCardCode(int code) {
  int suit = 0;
  while (code > 8192 && suit < 3) {
    code -= 8192;
    ++suit;
  }
  return sCard{suit, code};
}

// Derives the client state from the mirror after the user's own card. The wait for dummy is tested
// first because the opening lead leaves the table asking for that hand before anyone can play on.
// The sub-state is written just for the user's turn, so callers set SUB_NONE beforehand.
void CNetTable::mStateAfterCard() {
  if (m_expectedCommand == CV_SPECIFY_DUMMY) {
    m_clientState = CLIENT_WAITING_FOR_DUMMY;
  } else if (m_pTS && m_pTS->m_PlayInProgress) {
    if (mUserToPlay()) {
      m_clientState = CLIENT_USER_TO_ACT;
      m_clientSubState = SUB_CARD;
    } else {
      m_clientState = CLIENT_OTHERS_CARD;
    }
  } else {
    m_clientState = CLIENT_BETWEEN_DEALS;
  }
}

// Returns to normal play after an interruption such as a claim or a failed swap. Unlike
// mStateAfterCard it writes both state fields in each branch and does not look for a missing dummy
// or a finished deal. It works without a supervisor too, since mUserToPlay is then false.
void CNetTable::mBackToPlay() {
  if (mUserToPlay()) {
    m_clientState = CLIENT_USER_TO_ACT;
    m_clientSubState = SUB_CARD;
  } else {
    m_clientState = CLIENT_OTHERS_CARD;
    m_clientSubState = SUB_NONE;
  }
}

// For interruptions that can happen in either phase: during the auction the mirror's seat on turn
// decides, otherwise the card play rule does.
void CNetTable::mPhaseRule() {
  if (m_pTS && m_pTS->m_AuctionInProgress) {
    const bool mine = m_pTS->m_SeatOnTurn == m_playSeat;
    m_clientState = mine ? CLIENT_USER_TO_ACT : CLIENT_OTHERS_CALL;
    m_clientSubState = mine ? SUB_CALL : SUB_NONE;
  } else {
    mBackToPlay();
  }
}

// --- Calls and cards. ---

void CNetTable::mUserCall(int call) {
  if (m_bTakeBackAsked) return;  // as for a card: the take-back's answer comes first
  // One own call at a time: there is a single slot for the held call and one for the expected
  // echo, so a second call would overwrite the first.
  if (m_bCallPending || m_bAwaitCallEcho || !m_pTS) return;
  m_clientState = CLIENT_BUSY;
  m_clientSubState = SUB_NONE;
  sTableRequest r = Request(CV_CALL);
  r.m_Call = call;
  mStep(r);
  if (m_lastError != TS_NO_ERROR) {  // the mirror refused it: nothing goes out
    // The turn flag is left as it was, so if the host had already given the turn, the next valid
    // call goes out directly.
    mPhaseRule();
    return;
  }
  m_bAwaitCallEcho = true;
  m_echoCall = call;
  if (!m_bCallTurnGiven) {
    mPost(UM_ONLINE_CLICK_SOUND, 0, 4);
    m_bCallPending = true;
    m_pendingCall = call;
  } else {
    mSend(NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{m_playSeat, call}));
    // Sending uses up the turn; a flag left set would let the next call go out before the host
    // asks for it.
    m_bCallTurnGiven = m_bCallPending = false;
  }
  m_clientState = CLIENT_OTHERS_CALL;
  m_clientSubState = SUB_NONE;
}

void CNetTable::mUserPlay(int suit, int rank) {
  // A card played while the user's own take-back or claim is on its way reached the host table
  // after the request, at another point of the deal (the take-back undid the card before it and
  // the two tables went apart): the application's view may not show the wait yet, so the card is
  // refused here, and the user plays again once the answer has come.
  if (m_bClaimAsked || m_bTakeBackAsked) return;
  if (m_bPlayPending || m_bAwaitPlayEcho || !m_pTS) return;
  m_clientState = CLIENT_BUSY;
  m_clientSubState = SUB_NONE;
  // Must be read before mStep, which moves the turn on. It can differ from m_playSeat when the
  // user, as declarer, plays a card from dummy.
  const int seatBefore = m_pTS->m_SeatOnTurn;
  sTableRequest r = Request(CV_PLAY);
  r.m_Card = sCard{suit, rank};
  mStep(r);
  if (m_lastError != TS_NO_ERROR) {
    mStateAfterCard();
    return;
  }
  // From here until the host reports the card, mUserPlay refuses another one, and mOnCardPlayed
  // takes a matching report as the echo.
  m_bAwaitPlayEcho = true;
  m_echoCard = sCard{suit, rank};
  if (!m_bPlayTurnGiven) {
    mPost(UM_ONLINE_CLICK_SOUND, 0, 4);
    m_bPlayPending = true;
    m_pendingCard = m_echoCard;
  } else {
    mSend(NetMsgEntry(MSG_PLAY_CARD, sNetCardMsg{seatBefore, suit, rank}));
    m_bPlayTurnGiven = m_bPlayPending = false;
  }
  mStateAfterCard();
}

// The host's turn notice either releases a call the user made early or opens the turn for a new
// one. The echo flag is left alone when a held call is sent, as its report is yet to arrive.
bool CNetTable::mOnYourCall(int seat) {
  if (seat != m_playSeat) return true;
  if (m_bCallPending) {
    mSend(NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{seat, m_pendingCall}));
    m_bCallTurnGiven = m_bCallPending = false;
    m_clientSubState = SUB_NONE;
    // The mirror has had the held call since the user made it, so that call may already have ended
    // the auction. The state therefore comes from the mirror's phase: more calls, card play, or a
    // deal without play.
    if (m_pTS && m_pTS->m_AuctionInProgress) {
      m_clientState = CLIENT_OTHERS_CALL;
    } else if (m_pTS && m_pTS->m_PlayInProgress) {
      const bool mine = m_pTS->m_SeatOnTurn == m_playSeat;
      m_clientState = mine ? CLIENT_USER_TO_ACT : CLIENT_OTHERS_CARD;
      if (mine) m_clientSubState = SUB_CARD;
    } else {
      m_clientState = CLIENT_BETWEEN_DEALS;
    }
  } else if (m_bTakeBackAsked) {
    m_bCallTurnGiven = true;  // the take-back's answer comes first
  } else {
    mPost(UM_ONLINE_CLICK_SOUND, 0, 4);
    m_bCallTurnGiven = true;
    m_clientState = CLIENT_USER_TO_ACT;
    m_clientSubState = SUB_CALL;
  }
  m_bTableUpdatePending = true;
  return true;
}

bool CNetTable::mOnCallMade(int seat, int call) {
  // Dropped before the echo flag is read, so an awaited echo stays awaited.
  if (call == 266) return true;
  if (!m_pTS) return true;
  bool apply = false;
  if (m_bAwaitCallEcho) {
    // Cleared before the comparison on purpose. If call 7 arrives while 5 was expected, the
    // message stays in the inbox, and on its next offer it skips this branch and gets the seat
    // test; with the flag still set it would be refused again each time.
    m_bAwaitCallEcho = false;
    if (call != m_echoCall) return false;  // offered again as another seat's call
  } else if (m_bOutOfPlay || seat == m_pTS->m_SeatOnTurn) {
    apply = true;
  } else {
    return true;
  }
  if (apply) {
    sTableRequest r = Request(CV_CALL);
    r.m_Call = call;
    mStep(r);
  }
  m_clientSubState = SUB_NONE;
  if (m_pTS->m_AuctionInProgress) m_clientState = CLIENT_OTHERS_CALL;
  else if (m_pTS->m_PlayInProgress) m_clientState = CLIENT_OTHERS_CARD;
  else m_clientState = CLIENT_BETWEEN_DEALS;
  // The auction went on to the user's seat: the host's turn notice gives the turn.
  return true;
}

bool CNetTable::mOnYourPlay(int seat) {
  if (!m_pTS) return true;
  // With a card held back, the notice is taken for whatever seat it names. Without one it must
  // name the user's seat, or dummy's seat when the user is declarer: for m_playSeat 3 that is (3 +
  // 2) % 4 = 1.
  if (!m_bPlayPending && seat != m_playSeat) {
    const bool dummyForDeclarer =
        m_pTS->m_PlayInProgress && m_playSeat == m_pTS->m_Declarer && seat == (m_playSeat + 2) % 4;
    if (!dummyForDeclarer) return true;
  }
  if (m_bPlayPending) {
    mSend(NetMsgEntry(MSG_PLAY_CARD, sNetCardMsg{seat, m_pendingCard.m_suit, m_pendingCard.m_mask}));
    m_bPlayTurnGiven = m_bPlayPending = false;
    // mStateAfterCard writes the sub-state just for the user's turn, so an old SUB_CARD would
    // survive without this.
    m_clientSubState = SUB_NONE;
    mStateAfterCard();
  } else if (m_bClaimAsked || m_bTakeBackAsked) {
    // The turn came while the user's own claim or take-back is on its way: the user waits for its
    // answer, and a card played meanwhile would reach the table after it, at another point of
    // the deal.
    m_bPlayTurnGiven = true;
  } else {
    mPost(UM_ONLINE_CLICK_SOUND, 0, 4);
    m_bPlayTurnGiven = true;
    m_clientState = CLIENT_USER_TO_ACT;
    m_clientSubState = SUB_CARD;
  }
  return true;
}

// Brings the mirror up to date with a card reported by the host. Out of play each card is applied
// as it comes; in play, the user's own card is already on the mirror and its report is merely
// checked off, while another seat's card is applied if that seat is on turn.
bool CNetTable::mOnCardPlayed(int seat, int suit, int rank) {
  if (!m_pTS) return true;
  if (m_bOutOfPlay) {
    sTableRequest r = Request(CV_PLAY);
    r.m_Card = sCard{suit, rank};
    mStep(r);
  } else {
    // The user's card has already moved the mirror's turn on, so its echo usually names a seat no
    // longer on turn. That is why an awaited echo is exempt from this test.
    if (seat != m_pTS->m_SeatOnTurn && !m_bAwaitPlayEcho) return true;
    if (m_bAwaitPlayEcho) {
      // Cleared before comparing, so a card that does not match is offered again and then judged
      // by its seat.
      m_bAwaitPlayEcho = false;
      if (!(suit == m_echoCard.m_suit && rank == m_echoCard.m_mask)) return false;
    } else {
      sTableRequest r = Request(CV_PLAY);
      r.m_Card = sCard{suit, rank};
      mStep(r);
    }
  }
  const CTableSupervisor& t = *m_pTS;
  // True just after a trick is complete: the fourth card of the first trick gives trick index 1
  // with 0 cards in the new trick. The notice is skipped at an all-human table and while a card of
  // the user's is held back.
  if (!m_bAllHuman && !m_bPlayPending && t.m_TrickIndex >= 1 && t.m_CardInTrick == 0)
    mSend(NetMsgEntry(MSG_TRICK_SEEN, sNetSeatMsg{seat}));
  if (m_expectedCommand == CV_SPECIFY_DUMMY) {
    m_clientState = CLIENT_WAITING_FOR_DUMMY;
  } else if (t.m_PlayInProgress) {
    if (mUserToPlay()) {
      // Out of play the user may watch their own seat come on turn but must not be asked to act,
      // so the client state stays as it was.
      if (!m_bOutOfPlay) m_clientState = CLIENT_USER_TO_ACT;
      m_clientSubState = SUB_CARD;
    } else {
      m_clientState = CLIENT_OTHERS_CARD;
    }
  } else {
    m_clientState = CLIENT_BETWEEN_DEALS;
  }
  return true;
}

// Gives dummy's cards to the mirror, which asks for them after the opening lead.
bool CNetTable::mOnShowHand(int seat, const sHand& hand) {
  if (!m_pTS) return true;
  if (m_expectedCommand != CV_SPECIFY_DUMMY && m_bOutOfPlay) return true;
  // The user is dummy and already has this hand, so there is nothing to add.
  if (m_pTS->m_PlayInProgress && m_pTS->m_Dummy == m_playSeat) return true;
  // The hand may come before the lead has been applied. Returning false keeps it at the head of
  // the inbox until the mirror is waiting for it.
  if (m_clientState != CLIENT_WAITING_FOR_DUMMY || seat != m_pTS->m_Dummy || seat < 0 || seat > 3) return false;
  sTableRequest r = Request(CV_SPECIFY_DUMMY);
  r.m_Deal = CDeal();
  r.m_Deal.mSetHand(seat, hand);
  mStep(r);
  m_clientState = CLIENT_OTHERS_CARD;
  m_clientSubState = SUB_NONE;
  // The dummy's hand may give the user the turn at once (the user declares and dummy is on turn
  // only after the lead, so the host's notice follows).
  return true;
}

// --- Declarer swap. ---

bool CNetTable::mTakeOverDeclarer(int declarer, int, const sHand& declarerHand) {
  if (m_bOutOfPlay || !m_pTS) return true;
  if (m_pTS->m_PlayInProgress && m_pTS->m_Dummy != m_playSeat) return true;
  if (m_bDeclarerSwap || declarer < 0 || declarer > 3) return true;
  const CTableSupervisor& mirror = *m_pTS;
  m_clientState = CLIENT_BUSY;
  m_clientSubState = SUB_NONE;
  // The second table is built whole before anything of the first changes, so a checkpoint that
  // fails leaves no half-done swap behind.
  std::unique_ptr<CTableSupervisor> second = mNewSupervisor(declarer);
  // Commands for the second table go straight to it with these arrays, not through mStep, so the
  // table on display and its helper arrays are untouched if the replay fails.
  sTsHelperArrays scratch;
  if (second->mGetState() != READY_FOR_SPECIFIED_DEAL) return true;
  sTableRequest r = Request(CV_SKIP_TO_NEXT_DEAL);
  second->mDoCommand(r, scratch);
  CDeal deal;
  deal.mSetHand(declarer, declarerHand);
  r.m_Command = CV_NEXT_DEAL_SPECIFIED;
  r.mSetGivenDeal(deal, mirror.m_Dealer, mirror.m_Vulnerable[0], mirror.m_Vulnerable[1]);
  second->mDoCommand(r, scratch);
  if (second->mGetState() != START_OF_AUCTION) {
    mLog("the declarer's hand could not be taken over (the deal)");
    mBackToPlay();
    return true;
  }
  // Stops as soon as card play is reached, since a further call would no longer fit the table's
  // state.
  for (int i = 0; i < mirror.m_CallCount && second->mGetState() < START_OF_CARDPLAY; ++i) {
    r.m_Command = CV_CALL;
    r.m_Call = mirror.m_Calls[i];
    second->mDoCommand(r, scratch);
  }
  if (second->mGetState() != START_OF_CARDPLAY) {
    mLog("the declarer's hand could not be taken over (the auction)");
    mBackToPlay();
    return true;
  }
  // The number of cards played so far. With trick index 3 and 2 cards in the trick it is 14, and
  // the last, k = 13, is trick 3, card 1. After the thirteenth trick it is 52, with no cards of a
  // further trick added.
  const int tricks = std::min(mirror.m_TrickIndex, 13);
  const int total = tricks * 4 + (tricks < 13 ? mirror.m_CardInTrick : 0);
  for (int k = 0; k < total; ++k) {
    r.m_Command = CV_PLAY;
    r.m_Card = mirror.mGetPlayArray(k / 4, k % 4);
    second->mDoCommand(r, scratch);
    // The replayed lead makes the new table ask for dummy, which must be supplied before the
    // second card. It is the user's own hand, taken from the first table.
    if (k == 0) {
      r.m_Command = CV_SPECIFY_DUMMY;
      r.m_Deal.mSetHand(m_playSeat, mirror.m_Deal.mGetHand(m_playSeat));
      second->mDoCommand(r, scratch);
    }
  }
  m_bDeclarerSwap = true;
  // The first table must be moved away before m_pTS is overwritten, or it would be destroyed.
  m_pSavedTS = std::move(m_pTS);
  m_pTS = std::move(second);
  // The replay bypassed mStep, so the recorded table state has to be fetched by hand.
  m_tableState = m_pTS->mGetState();
  // The real seat is kept for messages sent in the user's own name and for undoing the swap;
  // m_playSeat now decides whose turn counts as the user's.
  m_ownSeat = m_playSeat;
  m_playSeat = declarer;
  m_bTableUpdatePending = true;
  mBackToPlay();
  return true;
}

// Matters to a user who is dummy when declarer is now a robot. Before a swap the client asks the
// host for declarer's hand and waits; after one, the user is simply put back in play.
void CNetTable::mOnOtherSeatLeft() {
  if (!m_pTS || m_tableState != DURING_CARDPLAY) return;
  // During a swap the saved table is the one seated at the user's own seat.
  const CTableSupervisor& t = m_bDeclarerSwap && m_pSavedTS ? *m_pSavedTS : *m_pTS;
  if (m_ownSeat != t.m_Dummy) return;
  const int declarer = t.m_Declarer;
  if (!m_bDeclarerSwap && mIsRobot(declarer)) {
    m_clientState = CLIENT_AWAITING_DECLARER;
    m_clientSubState = SUB_NONE;
    mSend(NetMsgEntry(MSG_TAKE_OVER_DECLARER));
  } else if (m_bDeclarerSwap && mIsRobot(declarer)) {
    m_bOutOfPlay = false;
    if (mUserToPlay()) {
      m_clientState = CLIENT_USER_TO_ACT;
      m_clientSubState = SUB_CARD;
    }
  }
}

// --- Deal end, restart, own seat lost. ---

bool CNetTable::mOnDuplicateDealResult() {
  // The result settles any claim. Left set, the flag would make mUserPlay refuse cards in the next
  // deal, and a late refusal would put the client back into play.
  m_bClaimAsked = false;
  mStep(Request(CV_SKIP_TO_NEXT_DEAL));
  // Ends playing for declarer: the user acts from their own seat again.
  m_playSeat = m_ownSeat;
  m_clientState = CLIENT_DEAL_SCORED;
  m_clientSubState = SUB_NONE;
  m_bTableUpdatePending = true;
  return true;
}

bool CNetTable::mOnRubberDealResult() {
  m_bClaimAsked = false;
  mStep(Request(CV_SKIP_TO_NEXT_DEAL));
  m_clientState = CLIENT_DEAL_SCORED;
  m_clientSubState = SUB_NONE;
  m_bTableUpdatePending = true;
  return true;
}

void CNetTable::mOnReplayStart() {
  mStep(Request(CV_START_DEAL_OVER));
  m_playSeat = m_ownSeat;
  // This makes mOnCallMade and mOnCardPlayed apply the reported moves without a turn or echo test,
  // so the deal runs as a replay for the user to watch.
  m_bOutOfPlay = true;
  mPost(UM_ONLINE_FRAME_COMMAND, ID_START_BIDDING);
  mWait(500);
  m_bTableUpdatePending = true;
  m_clientState = CLIENT_OTHERS_CALL;
  m_clientSubState = SUB_NONE;
}

void CNetTable::mOnDealRestart() {
  mStep(Request(CV_START_DEAL_OVER));
  // Unlike a replay, the user bids and plays this deal again, so reports go back to being checked
  // against the turn.
  m_bOutOfPlay = false;
  mPost(UM_ONLINE_FRAME_COMMAND, ID_START_BIDDING);
  mWait(500);
  m_bTableUpdatePending = true;
  m_clientState = CLIENT_OTHERS_CALL;
  m_clientSubState = SUB_NONE;
}

void CNetTable::mOnOwnSeatLost() {
  if (m_bLeaving && m_ownSeat != 2) {
    mStep(Request(CV_SKIP_TO_NEXT_DEAL));
    m_bTableUpdatePending = true;
    return;
  }
  m_pTsHelper.reset();
  m_pTS.reset();
  m_tableState = 0;
  m_pSavedTS.reset();
  m_bDeclarerSwap = false;
  // Seats run from 0 to 3, so 4 means no seat and matches no seat on turn.
  m_playSeat = m_ownSeat = 4;
  m_bTableUpdatePending = true;
}

void CNetTable::mCloseTable() {
  // Must come before mOnOwnSeatLost: with the flag set, that method may take its early return and
  // keep the supervisors, which a closed table must let go.
  m_bLeaving = false;
  mOnOwnSeatLost();
  mResetMoves();
  m_bOutOfPlay = false;
  m_bHost = false;
  if (m_pQueue) m_pQueue->m_bLocalHost = false;
  m_clientState = CLIENT_NO_TABLE;
  m_clientSubState = SUB_NONE;
}

// --- Claims. ---

void CNetTable::mRequestClaim() {
  // Blocks mUserPlay until the user withdraws, the table refuses or the deal result arrives. A
  // turn given meanwhile is just noted by mOnYourPlay.
  m_bClaimAsked = true;
  mSend(NetMsgEntry(MSG_CLAIM_REQUEST, sNetSeatMsg{m_ownSeat}));
  m_clientState = CLIENT_OTHERS_CARD;
  m_clientSubState = SUB_NONE;
}

void CNetTable::mDecideClaim(int tricks) {
  // A negative number withdraws the claim without a message; 0 is a real answer and is sent.
  if (tricks < 0) {
    m_bClaimAsked = false;
    mBackToPlay();
    return;
  }
  mSend(NetMsgEntry(MSG_CLAIM_TRICKS, sNetTricksMsg{m_ownSeat, tricks}));
  m_clientState = CLIENT_WAITING_FOR_HOST;
  m_clientSubState = SUB_NONE;
}

void CNetTable::mOnClaimRefused() {
  // Without this test, a refusal when the user has no claim open would overwrite the current
  // client state.
  if (!m_bClaimAsked) return;
  m_bClaimAsked = false;
  mBackToPlay();
}

// Claims by the user's own side are agreed to at once. For an opponent's claim, the cards already
// played are taken out of the caller's deal, leaving the hands still held, and the client waits
// for mAnswerClaimOffer.
bool CNetTable::mOnClaimOffer(int claimer, CDeal& deal) {
  m_clientState = CLIENT_BUSY;
  m_clientSubState = SUB_NONE;
  if (claimer == m_playSeat || claimer == (m_playSeat + 2) % 4) {
    mSend(NetMsgEntry(MSG_CLAIM_ANSWER, sNetResponseMsg{m_ownSeat, true}));
    mBackToPlay();
    return true;
  }
  auto removeEverywhere = [&deal](const sCard& card) {
    for (int s = 0; s < 4; ++s)
      if (deal.mRemoveCard(s, card)) return;
  };
  if (m_pTS) {
    const CTableSupervisor& t = *m_pTS;
    const int tricks = std::min(t.m_TrickIndex, 13);
    const int total = tricks * 4 + (tricks < 13 ? t.m_CardInTrick : 0);
    for (int k = 0; k < total; ++k) removeEverywhere(t.mGetPlayArray(k / 4, k % 4));
  }
  if (m_bPlayPending) removeEverywhere(m_pendingCard);
  m_clientState = CLIENT_USER_TO_ACT;
  m_clientSubState = SUB_CLAIM_ANSWER;
  return true;
}

bool CNetTable::mAnswerClaimOffer(bool accept) {
  m_clientState = CLIENT_BUSY;
  m_clientSubState = SUB_NONE;
  mSend(NetMsgEntry(MSG_CLAIM_ANSWER, sNetResponseMsg{m_ownSeat, accept}));
  mBackToPlay();
  return true;
}

// --- Take-back. ---

void CNetTable::mRequestTakeBack() {
  mSend(NetMsgEntry(MSG_TAKE_BACK, sNetSeatMsg{m_ownSeat}));
  // While this is set, calls and cards are refused and an arriving turn is noted without prompting
  // the user, so no new move can cross the request.
  m_bTakeBackAsked = true;
  m_clientState = CLIENT_WAITING_FOR_HOST;
  m_clientSubState = SUB_NONE;
}

bool CNetTable::mAnswerUndo(bool allow) {
  m_clientState = CLIENT_BUSY;
  m_clientSubState = SUB_NONE;
  mSend(NetMsgEntry(MSG_UNDO_ANSWER, sNetResponseMsg{m_ownSeat, allow}));
  // A take-back can be asked for in the auction or in the play, so the phase is looked up again.
  // The table itself steps back later, in mOnUndoResult.
  mPhaseRule();
  return true;
}

// When allowed, steps the mirror back until r is on turn again. The first step is unconditional:
// if r is already on turn, the aim is r's previous move, not the present position. A refusal
// leaves the table as it is and just works out the turn again.
bool CNetTable::mOnUndoResult(int r, bool allowed, int) {
  if (!m_pTS) return true;
  // Read before any step, because stepping back can return the table to the auction.
  const bool wasPlaying = m_pTS->m_PlayInProgress;
  if (allowed) {
    const CTableSupervisor& t = *m_pTS;
    if (m_tableState < START_OF_CARDPLAY && t.m_Dealer >= 0 && t.m_Dealer <= 3 && r >= 0 && r <= 3) {
      // The number of calls needed before r has made one. With dealer 2 and r 1 it is (1 - 2 + 4)
      // % 4 + 1 = 4, so after three calls there is nothing of r's to undo.
      if (t.m_CallCount < ((r - t.m_Dealer + 4) % 4) + 1) return true;  // r has not called yet
    }
    m_clientState = CLIENT_BUSY;
    m_clientSubState = SUB_NONE;
    // One step back; false when the supervisor refused it (nothing more can be taken back).
    int steps = 0;
    auto back = [this, &steps]() {
      // The count is shared by all the loops below, so one take-back ends even if the wanted seat
      // never comes on turn.
      if (steps++ >= kMaxSteps || !m_pTS) return false;
      mStep(Request(CV_STEP_BACK));
      return m_lastError == TS_NO_ERROR;
    };
    auto onTurn = [this]() { return m_pTS->m_SeatOnTurn; };
    if (m_tableState <= START_OF_CARDPLAY) {
      // With r equal to 4, which is no seat, one step is all that is taken.
      if (back() && r != 4)
        while (onTurn() != r && back()) {
        }
    } else if (back()) {
      const int declarer = m_pTS->m_Declarer, dummy = m_pTS->m_Dummy;
      // A defender goes back to their own turn. Declarer and dummy count as one side, so for them
      // the loop stops when either hand is on turn.
      if (r != declarer && r != dummy) {
        while (onTurn() != r && back()) {
        }
      } else {
        bool going = true;
        while (going && onTurn() != m_pTS->m_Declarer && onTurn() != m_pTS->m_Dummy && m_tableState > DURING_AUCTION)
          going = back();
        // The declaring side had no card to take back, so the undo reaches into the auction and
        // goes on to r's last call.
        if (going && m_tableState == DURING_AUCTION) {
          // In the auction the user bids from their own seat, so the swap is dropped and the first
          // table returns.
          if (m_bDeclarerSwap && m_pSavedTS) {
            m_pTS = std::move(m_pSavedTS);
            m_tableState = m_pTS->mGetState();
            m_playSeat = m_ownSeat;
            m_bDeclarerSwap = false;
            // The table's own mirror still holds the opening lead: back to the auction there too.
            while (going && m_tableState > DURING_AUCTION) going = back();
          }
          while (going && onTurn() != r) going = back();
        }
      }
    }
    m_bTableUpdatePending = true;
    mResetMoves();
  }
  if (m_pTS->m_AuctionInProgress) {
    // Tells the application that the table has gone from card play back to bidding.
    if (wasPlaying) mPost(UM_ONLINE_UNDO_DONE);
    const bool mine = m_pTS->m_SeatOnTurn == m_playSeat;
    m_clientState = mine ? CLIENT_USER_TO_ACT : CLIENT_OTHERS_CALL;
    m_clientSubState = mine ? SUB_CALL : SUB_NONE;
  } else {
    mBackToPlay();
  }
  return true;
}

// --- Score notices, chat, leaving. ---

void CNetTable::mSendScoreNotice(int kind) {
  // Under method 4 the kind chooses between the next deal, starting a replay and showing it; under
  // method 1 any kind asks for the next deal. Other methods send nothing.
  if (m_scoreMethod == 4) {
    if (kind == 0) mSendReadyForDeal(0);
    else if (kind == 1) mSend(NetMsgEntry(MSG_START_REPLAY));
    else if (kind == 2) mSend(NetMsgEntry(MSG_SHOW_REPLAY));
  } else if (m_scoreMethod == 1) {
    mSendReadyForDeal(0);
  }
}

void CNetTable::mSendScoreReport(int type, int ns, int ew) {
  mSend(NetMsgEntry(MSG_SCORE_REPORT, sNetScoreMsg{type, ns, ew}));
}

void CNetTable::mSendChat(const std::string& line) { mSend(NetMsgEntry(MSG_CHAT, sNetTextMsg{line})); }

void CNetTable::mLeaveTable() {
  // The table stays up after the message; mOnOwnSeatLost later reads this flag to decide whether
  // to keep the supervisor.
  m_bLeaving = true;
  mSend(NetMsgEntry(MSG_LEAVE_TABLE));
}
