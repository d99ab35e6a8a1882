// The host table's deal flow: one command to the supervisor with the reports it calls for, and
// a player taking a seat.

#include <sstream>

#include "online/host/HostTable.h"

namespace {

// Rank masks go up to 4096, below 8192, so suit and rank never overlap: suit 2 with mask 16 gives
// 16400.
int CardCode(const sCard& c) { return c.m_suit * 8192 + c.m_mask; }

}  // namespace

bool CNetServerRobots::mIsHumanInTable(int seat) const {
  return m_ts && seat >= 0 && seat <= 3 && m_ts->mIsHuman(seat);
}

// Gives 0 when no call is prepared. mOnCall lets 0 through its range check too, so mStep records
// separately whether a call was there.
TCall CNetServerRobots::mPreparedCall() const { return m_ts->m_PendingCallValid ? m_ts->m_PendingCall : 0; }

sCard CNetServerRobots::mPreparedCard() const {
  return m_ts->m_PendingCardValid ? m_ts->m_PendingCard : sCard{5, 0};
}

sDealResult CNetServerRobots::mDealResult() const {
  const CTableSupervisor& t = *m_ts;
  sDealResult r;
  // With a contract call below 16 or no valid declarer, the contract fields keep their defaults;
  // vulnerability and hands are filled in either way.
  if (t.m_ContractCall >= 16 && t.m_Declarer >= 0 && t.m_Declarer <= 3) {
    r.m_declarer = t.m_Declarer;
    r.m_contractLevel = BID_LEVEL(t.m_ContractCall);
    r.m_trumpSuit = BID_STRAIN(t.m_ContractCall);
    r.m_tricksTaken = t.m_TricksWon[PartnershipOf(t.m_Declarer)];
    r.m_contractDoubling = t.m_Doubling;
  }
  r.m_NSVul = t.m_Vulnerable[NORTH_SOUTH];
  r.m_EWVul = t.m_Vulnerable[EAST_WEST];
  for (int s = 0; s < 4; ++s) r.m_hands[s] = t.m_Deal.mGetHand(s);
  return r;
}

// Runs one command and copies the supervisor's next command, error and state into the members its
// callers test afterwards. A refused command is only logged, with no event posted. Without a table
// it sets m_lastError, so callers see a failure there too.
void CNetServerRobots::mStep(sTableRequest request) {
  if (!m_ts) {
    m_lastError = ILLEGAL_CONSTRUCTOR_ARGUMENTS;
    mReport("TS Error in server!");
    return;
  }
  CTableSupervisor& t = *m_ts;
  // These three are read before the command, which can move the turn or end the auction or the
  // play. The reports must name the seat that acted and the stage it acted in.
  const int seatBefore = t.m_SeatOnTurn;
  const bool auction = t.m_AuctionInProgress;
  const bool play = t.m_PlayInProgress;

  // A computer seat that can cash the rest claims it, once a deal.
  if (request.m_Command == CV_STEP_FORWARD && play && !m_robotClaimed && t.m_CardEngine) {
    std::string plan;
    // A result of 4 means that no seat claims.
    if (t.m_CardEngine->mClaimPlan(t, plan) != 4) {
      // mOnClaim refuses a claim in any other phase during play.
      m_phase = HOST_PLAYER_TO_PLAY;
      // Set before mOnClaim, which can come back into mStep through mSettleClaim and mContinue and
      // would then claim again. mComputerTurns also watches this flag to see that a claim replaced
      // the step.
      m_robotClaimed = true;
      // Claims every trick left: with 4 tricks complete, 13 - 4 = 9. The requested step itself is
      // not carried out.
      mOnClaim(seatBefore, 13 - t.m_TrickIndex);
      return;
    }
  }
  // The result is read before scoring and reported once the table has taken the command.
  const bool scoring = request.m_Command == CV_SCORE_THIS_DEAL;
  const sDealResult dealResult = scoring ? mDealResult() : sDealResult{};

  // Captured before the command, since carrying out the step may use up the prepared call or card.
  const bool hadCall = request.m_Command == CV_STEP_FORWARD && t.m_PendingCallValid;
  const TCall prepared = mPreparedCall();
  const bool hadCard = request.m_Command == CV_STEP_FORWARD && t.m_PendingCardValid;
  const sCard preparedCard = mPreparedCard();

  const sTableResult result = t.mDoCommand(request, *m_tsHelper);
  m_nextCommand = result.m_NextCommand;
  m_lastError = result.m_Error;
  m_tableState = t.mGetState();
  if (result.m_Error != TS_NO_ERROR) {
    mReport("TS Error in server!");
    return;
  }
  if (scoring)
    mPost(sNetEvent(m_scoreMethod == 1 ? host_msg::kRubberResult : host_msg::kDuplicateResult, dealResult));
  mReportAfterStep(request, auction, play, seatBefore, hadCall, prepared, hadCard, preparedCard);
}

void CNetServerRobots::mReportAfterStep(const sTableRequest& request, bool auction, bool play, int seatBefore,
                                        bool hadCall, TCall prepared, bool hadCard, sCard preparedCard) {
  CTableSupervisor& t = *m_ts;
  const int command = request.m_Command;
  // The flag dates from before the command, so the call that closes the auction is still reported
  // as a call; play does the same for the last card.
  if (auction && (command == CV_CALL || command == CV_STEP_FORWARD)) {
    TCall call = command == CV_CALL ? request.m_Call : (hadCall ? prepared : mPreparedCall());
    // The call the table recorded is the one that counts.
    if (t.m_CallCount > 0 && t.m_CallCount <= CTableSupervisor::kMaxCalls) call = t.m_Calls[t.m_CallCount - 1];
    mPost(sNetEvent(host_msg::kCallMade, sHostCallMsg{seatBefore, call}));
  } else if (auction && command == CV_HINT_CALL) {
    mPost(sNetEvent(host_msg::kCallMadeLocal, sHostCallMsg{t.m_SeatOnTurn, mPreparedCall()}));
  } else if (play && (command == CV_PLAY || command == CV_STEP_FORWARD)) {
    // A fallback for when the table's record gives no card. With two cards in trick 5 the record
    // is m_Plays(5, 1); after the fourth, the index is 6 with no cards in the trick, so it is
    // m_Plays(5, 3).
    sCard card = command == CV_PLAY ? request.m_Card : (hadCard ? preparedCard : mPreparedCard());
    // The card the table recorded: the last one of the trick under way, or of the trick just won.
    if (t.m_CardInTrick > 0)
      card = t.m_Plays(t.m_TrickIndex, t.m_CardInTrick - 1);
    else if (t.m_TrickIndex > 0)
      card = t.m_Plays(t.m_TrickIndex - 1, 3);
    mPost(sNetEvent(host_msg::kCardPlayed, sHostCardMsg{seatBefore, card.m_suit, card.m_mask}));
    // True only straight after the opening lead, the moment when dummy's hand is shown.
    if (t.m_TrickIndex == 0 && t.m_CardInTrick == 1 && t.m_Dummy >= 0 && t.m_Dummy <= 3) {
      mWait(200);
      mPost(sNetEvent(host_msg::kShowHand, sHostHandMsg{t.m_Dummy, t.m_CurrentDeal.mGetHand(t.m_Dummy)}));
      // A player in dummy's seat opposite a computer declarer also gets declarer's hand, as
      // mOnPlay accepts declarer's cards from that player.
      if (mIsTaken(t.m_Dummy) && !mIsTaken(t.m_Declarer)) {
        mWait(200);
        mPost(sNetEvent(host_msg::kDeclarerHand,
                        sHostDeclarerHandMsg{t.m_Declarer, t.m_Dummy, t.m_CurrentDeal.mGetHand(t.m_Declarer)}));
      }
    }
  } else if (play && command == CV_HINT_PLAY) {
    const sCard c = mPreparedCard();
    mPost(sNetEvent(host_msg::kCardPlayedLocal, sHostCardMsg{t.m_SeatOnTurn, c.m_suit, c.m_mask}));
  }
}

// Gathers what a player who sits down in mid-deal needs: own hand, calls, visible hands, cards
// played and score. Each part is added only once the table state has gone past the stage that
// produces it.
sSeatSnapshot CNetServerRobots::mSnapshotFor(int seat) const {
  const CTableSupervisor& t = *m_ts;
  sSeatSnapshot s;
  s.m_dealer = t.m_Dealer;
  s.m_to = seat;
  s.m_nsVul = t.m_Vulnerable[NORTH_SOUTH];
  s.m_ewVul = t.m_Vulnerable[EAST_WEST];
  s.m_hand = t.m_CurrentDeal.mGetHand(seat);
  if (t.m_State > START_OF_AUCTION) {
    s.m_numberOfCalls = std::min(t.m_CallCount, CTableSupervisor::kMaxCalls);
    for (int i = 0; i < s.m_numberOfCalls; ++i) s.m_calls[i] = t.m_Calls[i];
  }
  if (t.m_State > START_OF_CARDPLAY && t.m_Declarer >= 0 && t.m_Declarer <= 3) {
    // Every seat but dummy sees dummy's hand. Dummy sees declarer's only while declarer is not
    // permanently human.
    if (seat != t.m_Dummy)
      s.m_dummyHand = t.m_CurrentDeal.mGetHand(t.m_Dummy);
    else if (!t.m_HumanPermanent[t.m_Declarer])
      s.m_declarerHand = t.m_CurrentDeal.mGetHand(t.m_Declarer);
    const int tricks = std::min(t.m_TrickIndex, 13);
    for (int trick = 0; trick <= tricks && trick < 13; ++trick) {
      // Earlier tricks are complete, the current one may not be. With index 4 and two cards in the
      // trick, tricks 0 to 3 give four cards each and trick 4 gives two. At index 13 the loop
      // bound stops before a fourteenth trick.
      const int cards = trick < tricks ? 4 : t.m_CardInTrick;
      const int leader = TrickLeader(t, trick);
      if (leader < 0 || leader > 3) break;
      for (int p = 0; p < cards; ++p) {
        // Cards are stored in playing order, so this turns a position into a seat: with leader 3,
        // positions 0 to 3 are seats 3, 0, 1, 2.
        const int who = (leader + p) % 4;
        s.m_playedCards[who][trick] = CardCode(t.m_Plays(trick, p));
        s.m_numberOfPlayedCards[who] += 1;
      }
    }
  }
  std::ostringstream text;
  if (m_scoreMethod == 1)
    WriteRubberScore(text, t.mGetRubberScore());
  else
    WriteDuplicateScore(text, t.mGetDuplicateScore());
  s.m_score = ScoreTextToOnline(text.str());
  return s;
}

// An occupied seat is answered with a notice and the message counts as taken; false is left for a
// bad seat number or a missing table.
bool CNetServerRobots::mTakeSeat(int seat, std::string name) {
  if (seat < 0 || seat > 3) return false;
  if (m_seatTaken[seat]) {
    mPost(sNetEvent(host_msg::kSeatOccupied));
    return true;
  }
  if (!m_ts) return false;
  m_seatTaken[seat] = true;
  m_seatReady[seat] = false;
  m_seatNames[seat] = std::move(name);
  mWait(1000);
  sTableRequest human = HostRequest(CV_PERMANENTLY_HUMAN);
  human.m_Seat = seat;
  mStep(human);
  // Between deals there is no position to send.
  if (m_tableState != READY_FOR_ANY_DEAL && m_tableState != READY_FOR_SPECIFIED_DEAL)
    mPost(sNetEvent(host_msg::kTableState, mSnapshotFor(seat)));
  // False means that a computer seat claimed, and the claim code has already taken the deal on.
  if (!mComputerTurns(m_ts->m_AuctionInProgress ? HOST_AUCTION : HOST_PLAY)) return true;
  if (m_nextCommand == CV_SCORE_THIS_DEAL) {
    mScoring();
  } else if (m_nextCommand == CV_CALL && m_ts->m_SeatOnTurn == seat) {
    // Only the new player is notified, and only when due to act. For a card mSeatToAct decides, so
    // a new declarer is also told when dummy is on turn.
    mCallNotice();
  } else if (m_nextCommand == CV_PLAY && mSeatToAct() == seat) {
    mCardNotice();
  }
  return true;
}
