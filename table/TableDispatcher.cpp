// The command dispatcher: every command is checked against the state, carried out, and answered
// with the next expected command and a result code.

#include "table/TableSupervisor.h"
#include "table/TableSupervisorInternal.h"

using namespace table_detail;

namespace {

// The empty value is a function-local static, so the reference returned stays valid after the
// call. mStepForwardCall passes it for computer calls, together with false for "interpretation
// given".
const std::any& noInterpretation() {
  static const std::any none;
  return none;
}

}  // namespace

// True just after the opening lead (trick 0, one card down) while dummy is a hidden seat with no
// cards in m_Deal. The range test on m_Dummy comes before it is used as an index, since 4 stands
// for "no dummy". Once mSpecifyDummy stores the hand, the card count is no longer 0 and this turns
// false.
bool CTableSupervisor::mIsDummyToBeSpecified() const {
  return m_PlayerSupervisor && m_Dummy >= 0 && m_Dummy <= 3 && !m_SeatKnown[m_Dummy] && m_TrickIndex == 0 &&
         m_CardInTrick == 1 && m_Deal.mHand(m_Dummy).mNumCards() == 0;
}

// In player-supervisor mode the computer may act only for a seat whose hand the table knows
// (and for dummy when it knows the declarer's hand).
bool CTableSupervisor::mMaySupervise() const {
  if (!m_PlayerSupervisor) return true;
  if (m_SeatOnTurn < 0 || m_SeatOnTurn > 3) return false;
  if (m_SeatKnown[m_SeatOnTurn]) return true;
  // Declarer plays dummy's cards, so knowing declarer's hand is enough here, but only once the
  // opening lead has been made.
  return m_State == DURING_CARDPLAY && m_SeatOnTurn == m_Dummy && m_SeatKnown[m_Declarer];
}

TableState CTableSupervisor::mAuctionState() const { return m_CallCount == 0 ? START_OF_AUCTION : DURING_AUCTION; }

// mRecordPlay moves m_TrickIndex on when the fourth card falls, so 13 means that tricks 0 to 12
// are complete. Call this after the card has been recorded.
TableState CTableSupervisor::mStateAfterCard() const { return m_TrickIndex >= 13 ? END_OF_CARDPLAY : DURING_CARDPLAY; }

// Restores the seats the user holds in this deal after the computer has conducted the auction. If
// a contract was reached, declarer and dummy must also end up under the same control.
void CTableSupervisor::mHandOverUserSeats() {
  m_Human = m_HumanThisDeal;
  if (m_State != START_OF_CARDPLAY || m_Declarer < 0 || m_Declarer > 3) return;
  if (m_Human[m_Declarer]) m_Human[m_Dummy] = true;
  // With a human dummy and a computer declarer, an ordinary table makes both human. In
  // player-supervisor mode declarer decides, so dummy goes to the computer instead.
  if (!m_PlayerSupervisor) {
    if (m_Human[m_Dummy]) m_Human[m_Declarer] = true;
  } else if (!m_Human[m_Declarer]) {
    m_Human[m_Dummy] = false;
  }
}

// A passed-out deal has no declarer, so there is nothing to link.
void CTableSupervisor::mLinkDeclarerAndDummy(bool madeHuman, int seat) {
  if (m_Declarer < 0 || m_Declarer > 3) return;
  if (madeHuman) {
    if (m_Human[m_Declarer]) m_Human[m_Dummy] = true;
    if (m_Human[m_Dummy]) m_Human[m_Declarer] = true;
  } else {
    if (seat == m_Declarer) m_Human[m_Dummy] = false;
    if (seat == m_Dummy) m_Human[m_Declarer] = false;
  }
}

// Kind 0 takes its deals from the caller, so it can't run out. Other kinds go on to the next deal
// until the list is exhausted.
void CTableSupervisor::mReturnToDealSource() {
  mResetPlayState();
  if (m_DealSource.m_Kind == 0)
    m_State = READY_FOR_SPECIFIED_DEAL;
  else if (mIsDealListExhausted())
    m_State = END_OF_NORMAL_DEALS;
  else
    m_State = READY_FOR_ANY_DEAL;
}

// A pending call that was not cut short is reused, so the call found by CV_HINT_CALL is the one
// made here. With testTurn false the computer also calls for a human seat, as CV_AUTOMATIC_NEXT
// needs.
TableError CTableSupervisor::mStepForwardCall(sTsHelperArrays& exchange, bool testTurn) {
  if (testTurn && m_Human[m_SeatOnTurn]) return NOT_TURN_FOR_COMPUTER;
  if (!m_PendingCallValid || m_PendingCallCutShort) mComputeComputerCall(exchange);
  if (!mIsLegalCall(m_PendingCall)) return INTERNAL_ERROR_INVALID_COMPUTER_CALL;
  // Must be read before mRecordCall's result overwrites m_State. It reveals the moment the
  // conducted auction ends, when the user's seats are given back.
  const bool conducted = m_State == COMPUTER_CONDUCTED_AUCTION;
  m_State = mRecordCall(m_PendingCall, false, noInterpretation(), exchange);
  if (conducted && m_State != COMPUTER_CONDUCTED_AUCTION) mHandOverUserSeats();
  return TS_NO_ERROR;
}

// testTurn refuses a human seat, and supervised asks mMaySupervise instead. Both tests come before
// any card is computed, and legality is checked before recording, so an illegal card leaves the
// play as it was.
TableError CTableSupervisor::mStepForwardCard(sTsHelperArrays& exchange, bool testTurn, bool supervised) {
  if (testTurn && m_Human[m_SeatOnTurn]) return NOT_TURN_FOR_COMPUTER;
  if (supervised && !mMaySupervise()) return NOT_VALID_WITH_PLAYER_SUPERVISOR;
  if (!m_PendingCardValid || m_PendingCardCutShort) mPlayComputerCard(exchange);
  if (!mIsLegalPlay(m_PendingCard)) return INTERNAL_ERROR_INVALID_COMPUTER_PLAY;
  mRecordPlay(m_PendingCard);
  m_State = mStateAfterCard();
  return TS_NO_ERROR;
}

// Dummy's cards cannot be ones the table already knows to be elsewhere or played.
bool CTableSupervisor::mOverlapsSeenCards(const sHand& dummy) const {
  const CFixedLenVecSuit4<int> seen = mSeenCards(m_Dummy);
  // Holdings are bit masks with one bit per card, so a non-zero AND means that at least one card
  // is in both.
  for (int s = 0; s < 4; ++s)
    if (dummy.m_holdings[s] & seen[s]) return true;
  return false;
}

// Accepts dummy's hand once the opening lead is on the table. All checks come before the first
// write, so a refused deal changes nothing.
TableError CTableSupervisor::mSpecifyDummy(const CDeal& deal) {
  if (!mIsDummyToBeSpecified()) return NOT_TIME_TO_SPECIFY_DUMMY;
  CFixedLenVecPlayer4<bool> only(false);
  only[m_Dummy] = true;
  if (!deal.mIsValidForSeats(only) || mOverlapsSeenCards(deal.mHand(m_Dummy))) return INVALID_SPECIFIED_DEAL;
  // Dummy has not played yet, so the cards still held and the cards dealt are the same hand.
  m_CurrentDeal.mSetHand(m_Dummy, deal.mHand(m_Dummy));
  m_Deal.mSetHand(m_Dummy, deal.mHand(m_Dummy));
  // The saved line is cut back to the opening lead, and the pending card is dropped below, because
  // later cards were chosen before this dummy was set.
  m_SavedTrickIndex = 0;
  m_SavedCardInTrick = 1;
  m_PendingCardValid = false;
  return TS_NO_ERROR;
}

// Replaces the cards a hidden dummy still holds, possibly in mid-play. The given hand holds only
// the remaining cards, so the hand as dealt must be rebuilt from it and from what dummy has
// already played.
TableError CTableSupervisor::mRespecifyDummy(const CDeal& deal) {
  if (!m_PlayerSupervisor || m_Dummy < 0 || m_Dummy > 3 || m_SeatKnown[m_Dummy] ||
      m_CurrentDeal.mHand(m_Dummy).mNumCards() == 0)
    return NOT_TIME_TO_SPECIFY_DUMMY;
  const sHand& now = m_CurrentDeal.mHand(m_Dummy);
  const sHand& given = deal.mHand(m_Dummy);
  // Dummy's played cards count as seen, so they can't be given again. The equal card count keeps
  // the number of cards left in step with the tricks played.
  if (given.mNumCards() != now.mNumCards() || mOverlapsSeenCards(given)) return INVALID_SPECIFIED_DEAL;
  const sHand& dealt = m_Deal.mHand(m_Dummy);
  sHand full;
  for (int suit = 0; suit < 4; ++suit) {
    // Dealt minus still held is what dummy has played; the new cards are added to that. With 4
    // dealt in a suit, 3 still held and 2 given, the new length is 4 + 2 - 3 = 3: one played and
    // two in hand.
    full.m_lengths[suit] = dealt.m_lengths[suit] + given.m_lengths[suit] - now.m_lengths[suit];
    full.m_holdings[suit] = (dealt.m_holdings[suit] & ~now.m_holdings[suit]) | given.m_holdings[suit];
  }
  CDeal alone;
  alone.mSetHand(m_Dummy, full);
  CFixedLenVecPlayer4<bool> only(false);
  only[m_Dummy] = true;
  if (!alone.mIsValidForSeats(only)) return INVALID_SPECIFIED_DEAL;
  // now and dealt refer to the stored hands, so full has to be finished before these two writes.
  m_CurrentDeal.mSetHand(m_Dummy, given);
  m_Deal.mSetHand(m_Dummy, full);
  // The saved line ends at the current position, so cards taken back earlier are not replayed
  // against the changed dummy.
  m_SavedTrickIndex = m_TrickIndex;
  m_SavedCardInTrick = m_CardInTrick;
  m_PendingCardValid = false;
  return TS_NO_ERROR;
}

// Clears the exchange arrays for a fresh command. mDoPrivateCommand leaves them as they are, so
// what an earlier step put there remains.
sTableResult CTableSupervisor::mDoCommand(const sTableRequest& request, sTsHelperArrays& exchange) {
  exchange.mReset();
  return mDoPrivateCommand(request, exchange);
}

// Checks state and command, looks up their cell in the command table, and runs the command only if
// the cell says so. Other cells either do nothing or hold the error code to return.
sTableResult CTableSupervisor::mDoPrivateCommand(const sTableRequest& request, sTsHelperArrays& exchange) {
  // The engines run for this table, and the tables they build take its bundle.
  const CEngineBundleScope engines(m_Engines);
  TableError error = TS_NO_ERROR;
  const int state = m_State;
  const int command = request.m_Command;
  if (state == NEVER_CORRECTLY_CONSTRUCTED) {
    error = ILLEGAL_CONSTRUCTOR_ARGUMENTS;
  } else if (state < 0 || state > 11) {
    error = INTERNAL_ERROR_INTERNAL_STATE_ERROR;
  } else if (command < 0 || command > 33) {
    error = UNKNOWN_COMMAND;
  } else {
    // The range tests above must come first, as both numbers select the cell.
    const int cell = CommandCell(command, state);
    if (cell == kCarriedOut)
      error = mRunCommand(request, exchange);
    else if (cell != kNothingHappens)
      error = static_cast<TableError>(cell);
  }

  // This reads m_State after the command, so the expected command fits the new state, or the
  // unchanged one if the command was refused.
  switch (m_State) {
    case NEVER_CORRECTLY_CONSTRUCTED:
      m_NextCommand = CV_STEP_BACK;
      break;
    case READY_FOR_ANY_DEAL:
      m_NextCommand = CV_NEXT_DEAL_NORMAL;
      break;
    case READY_FOR_SPECIFIED_DEAL:
      m_NextCommand = CV_NEXT_DEAL_SPECIFIED;
      break;
    case START_OF_AUCTION:
    case DURING_AUCTION:
      m_NextCommand = m_Human[m_SeatOnTurn] ? CV_CALL : CV_STEP_FORWARD;
      break;
    case COMPUTER_CONDUCTED_AUCTION:
      m_NextCommand = CV_STEP_FORWARD;
      break;
    case START_OF_CARDPLAY:
      m_NextCommand = m_Human[m_SeatOnTurn] ? CV_PLAY : CV_STEP_FORWARD;
      break;
    case DURING_CARDPLAY:
      // A missing dummy takes priority over whose turn it is, because mRunCommand refuses to play
      // on without it.
      m_NextCommand = mIsDummyToBeSpecified() ? CV_SPECIFY_DUMMY : (m_Human[m_SeatOnTurn] ? CV_PLAY : CV_STEP_FORWARD);
      break;
    case END_OF_CARDPLAY:
      m_NextCommand = CV_SCORE_THIS_DEAL;
      break;
    case READY_FOR_DUPLICATE_REPLAY:
      m_NextCommand = CV_DUPLICATE_REPLAY;
      break;
    case END_OF_NORMAL_DEALS:
      m_NextCommand = CV_NEXT_DEAL_SPECIFIED;
      break;
    case END_OF_DEAL:
      m_NextCommand = CV_INITIALIZE_DEAL;
      break;
    default:
      error = INTERNAL_ERROR_INTERNAL_STATE_ERROR;
      break;
  }
  return sTableResult{m_NextCommand, error};
}

// Carries out a command that the table allows in this state. The local state keeps the value from
// before the command, and several cases compare it with m_State or test it after m_State has
// changed.
TableError CTableSupervisor::mRunCommand(const sTableRequest& r, sTsHelperArrays& exchange) {
  const TableState state = m_State;
  const bool auction = state == START_OF_AUCTION || state == DURING_AUCTION;
  const bool play = state == START_OF_CARDPLAY || state == DURING_CARDPLAY;

  // Until dummy is given, the commands that play or compute a card are refused. Others, such as
  // stepping back or changing a seat, still go through.
  if (state == DURING_CARDPLAY && mIsDummyToBeSpecified() &&
      (r.m_Command == CV_PLAY || r.m_Command == CV_STEP_FORWARD || r.m_Command == CV_HINT_PLAY ||
       r.m_Command == CV_AUTOMATIC_NEXT || r.m_Command == CV_PLAY_AND_KEEP_SAVED_PLAYS_IF_POSSIBLE))
    return MUST_SPECIFY_DUMMY;

  switch (r.m_Command) {
    case CV_CALL:
      if (!m_Human[m_SeatOnTurn]) return NOT_TURN_FOR_HUMAN_CALL;
      if (!mIsLegalCall(r.m_Call)) return INVALID_HUMAN_CALL;
      m_State = mRecordCall(r.m_Call, r.m_InterpretationGiven, r.m_Interpretation, exchange);
      return TS_NO_ERROR;

    case CV_FORCE_CALL: {
      if (auction && m_Human[m_SeatOnTurn]) return NOT_TURN_FOR_COMPUTER;
      if (!mIsLegalCall(r.m_Call)) return INVALID_FORCED_CALL;
      m_State = mRecordCall(r.m_Call, r.m_InterpretationGiven, r.m_Interpretation, exchange);
      // A forced call can end the conducted auction just as a computed one can, so the user's
      // seats are handed back here too.
      if (state == COMPUTER_CONDUCTED_AUCTION && m_State != COMPUTER_CONDUCTED_AUCTION) mHandOverUserSeats();
      return TS_NO_ERROR;
    }

    case CV_STEP_FORWARD:
      if (play) return mStepForwardCard(exchange, true, false);
      return mStepForwardCall(exchange, auction);

    case CV_AUTOMATIC_NEXT:
      if (play) return mStepForwardCard(exchange, false, true);
      // Only a running auction is tested here. An auction the computer conducts goes on without
      // this check.
      if (auction && !mMaySupervise()) return NOT_VALID_WITH_PLAYER_SUPERVISOR;
      return mStepForwardCall(exchange, false);

    case CV_HINT_CALL:
      if (!mMaySupervise()) return NOT_VALID_WITH_PLAYER_SUPERVISOR;
      // The hint is left in m_PendingCall and not recorded, so the auction doesn't move.
      if (!m_PendingCallValid || m_PendingCallCutShort) mComputeComputerCall(exchange);
      return TS_NO_ERROR;

    case CV_HINT_PLAY:
      if (!mMaySupervise()) return NOT_VALID_WITH_PLAYER_SUPERVISOR;
      if (!m_PendingCardValid || m_PendingCardCutShort) mPlayComputerCard(exchange);
      return TS_NO_ERROR;

    case CV_SPECIFY_CONTRACT:
      if (!mIsValidContract(r.m_Contract)) return INVALID_SPECIFIED_CONTRACT;
      // CV_AUTOCALL_REST set every m_Human to false, so the user's seats are restored before the
      // contract is set.
      if (state == COMPUTER_CONDUCTED_AUCTION) m_Human = m_HumanThisDeal;
      m_State = mSetContract(r.m_Contract, true);
      return TS_NO_ERROR;

    case CV_AUTOMATIC_REST:
      if (state != COMPUTER_CONDUCTED_AUCTION && m_PlayerSupervisor) return NOT_VALID_WITH_PLAYER_SUPERVISOR;
      // Both arrays are cleared, so no later restore from m_HumanThisDeal brings human seats back
      // in this deal. CV_AUTOCALL_REST clears only m_Human, because its seats are to return after
      // the auction.
      for (int s = 0; s < 4; ++s) {
        m_HumanThisDeal[s] = false;
        m_Human[s] = false;
      }
      if (state == COMPUTER_CONDUCTED_AUCTION) m_State = mAuctionState();
      return TS_NO_ERROR;

    case CV_AUTOCALL_REST:
      if (state == COMPUTER_CONDUCTED_AUCTION) return TS_NO_ERROR;
      if (m_PlayerSupervisor) return NOT_VALID_WITH_PLAYER_SUPERVISOR;
      for (int s = 0; s < 4; ++s) m_Human[s] = false;
      m_State = COMPUTER_CONDUCTED_AUCTION;
      return TS_NO_ERROR;

    case CV_START_DEAL_OVER:
      if (state == START_OF_AUCTION) return TS_NO_ERROR;
      mRestartAuction();
      m_State = START_OF_AUCTION;
      return TS_NO_ERROR;

    case CV_STEP_BACK:
      return mRunStepBack();

    case CV_PLAY:
    case CV_PLAY_AND_KEEP_SAVED_PLAYS_IF_POSSIBLE:
      if (!m_Human[m_SeatOnTurn]) return NOT_TURN_FOR_HUMAN_PLAY;
      if (!mIsLegalPlay(r.m_Card)) return INVALID_HUMAN_PLAY;
      // A plain play that departs from the saved line discards the rest of it. The other command
      // first tries to swap equivalent cards so that the line survives.
      if (r.m_Command == CV_PLAY)
        mRecordPlay(r.m_Card);
      else
        mRecordEquivalentPlay(r.m_Card);
      m_State = mStateAfterCard();
      return TS_NO_ERROR;

    case CV_FORCE_PLAY:
      if (m_Human[m_SeatOnTurn]) return NOT_TURN_FOR_COMPUTER;
      if (!mIsLegalPlay(r.m_Card)) return INVALID_FORCED_PLAY;
      mRecordPlay(r.m_Card);
      m_State = mStateAfterCard();
      return TS_NO_ERROR;

    case CV_CLAIM:
      // An invalid claim is ignored without an error.
      if (mIsClaimValid(r.m_ClaimedTricks, r.m_Partnership)) {
        mApplyClaim(r.m_ClaimedTricks, r.m_Partnership);
        m_State = END_OF_CARDPLAY;
      }
      return TS_NO_ERROR;

    case CV_SPECIFY_DUMMY:
      return mSpecifyDummy(r.m_Deal);

    case CV_RESPECIFY_DUMMY:
      return mRespecifyDummy(r.m_Deal);

    case CV_RESPECIFY_PLAYER_HAND:
      return mRespecifyPlayerHand(r.m_Deal);

    case CV_MAKE_HUMAN:
    case CV_MAKE_COMPUTER: {
      const bool human = r.m_Command == CV_MAKE_HUMAN;
      if (r.m_Seat < 0 || r.m_Seat > 3) return ARGUMENT_BEYOND_BOUNDS_OF_ARRAY;
      if (!human && m_PlayerSupervisor && !m_SeatKnown[r.m_Seat]) return NOT_VALID_WITH_PLAYER_SUPERVISOR;
      m_HumanThisDeal[r.m_Seat] = human;
      // While the computer conducts the auction, only the wish is stored; mHandOverUserSeats
      // applies it when the auction ends.
      if (state != COMPUTER_CONDUCTED_AUCTION) m_Human[r.m_Seat] = human;
      // Relies on the order of the TableState values: from START_OF_CARDPLAY on there may be a
      // declarer whose partner must follow.
      if (state >= START_OF_CARDPLAY) mLinkDeclarerAndDummy(human, r.m_Seat);
      return TS_NO_ERROR;
    }

    case CV_PERMANENTLY_HUMAN:
    case CV_PERMANENTLY_COMPUTER: {
      const bool human = r.m_Command == CV_PERMANENTLY_HUMAN;
      if (r.m_Seat < 0 || r.m_Seat > 3) return ARGUMENT_BEYOND_BOUNDS_OF_ARRAY;
      if (!human && m_PlayerSupervisor && !m_SeatKnown[r.m_Seat]) return NOT_VALID_WITH_PLAYER_SUPERVISOR;
      m_HumanPermanent[r.m_Seat] = human;
      // The permanent setting also applies to a deal in progress. In other states only
      // m_HumanPermanent changes.
      if (state >= START_OF_AUCTION && state <= END_OF_CARDPLAY) {
        m_HumanThisDeal[r.m_Seat] = human;
        if (state != COMPUTER_CONDUCTED_AUCTION) m_Human[r.m_Seat] = human;
        if (state >= START_OF_CARDPLAY) mLinkDeclarerAndDummy(human, r.m_Seat);
      }
      return TS_NO_ERROR;
    }

    case CV_SCORE_THIS_DEAL:
      mScoreThisDeal();
      m_State = END_OF_DEAL;
      return TS_NO_ERROR;

    case CV_SKIP_TO_NEXT_DEAL: {
      TableError error = TS_NO_ERROR;
      if (state == READY_FOR_ANY_DEAL) {
        m_State = mSkipToNextDeal(error);
      } else if (state == END_OF_DEAL && !(m_ScoreMethod == 2 && m_DuplicateScore.m_WaitingForReplay)) {
        // With no further listed deal to pass over, the table just returns to its source.
        // Otherwise the finished deal is cleared first and the next one is skipped. A deal
        // abandoned in another state falls to the last branch, which skips nothing further.
        if (m_DealSource.m_Kind == 0 || mIsDealListExhausted()) {
          mReturnToDealSource();
        } else {
          mResetPlayState();
          m_State = mSkipToNextDeal(error);
        }
      } else {
        mReturnToDealSource();
      }
      return error;
    }

    case CV_INITIALIZE_DEAL:
      if (m_ScoreMethod == 2 && m_DuplicateScore.m_WaitingForReplay) {
        // The first table is saved before the replay, since CV_DUPLICATE_REPLAY starts a new
        // auction.
        mSaveFirstTableForReplay();
        m_State = READY_FOR_DUPLICATE_REPLAY;
      } else {
        mReturnToDealSource();
      }
      return TS_NO_ERROR;

    case CV_DUPLICATE_REPLAY:
      mStartAuction();
      // At the replay the computer takes all four seats, whatever the user held at the first
      // table.
      for (int s = 0; s < 4; ++s) {
        m_HumanThisDeal[s] = false;
        m_Human[s] = false;
      }
      m_State = START_OF_AUCTION;
      return TS_NO_ERROR;

    case CV_NEXT_DEAL_NORMAL:
    case CV_NEXT_DEAL_SPECIFIED: {
      const TableError error = r.m_Command == CV_NEXT_DEAL_NORMAL
                                   ? mSetUpNextNormalDeal()
                                   : mSetUpSpecifiedDeal(r.m_Deal, r.m_Seat, r.m_VulnerableNS, r.m_VulnerableEW,
                                                         r.m_DealIndex, r.m_DealNumber);
      // On failure the state stays as it was, so the caller can try again with another deal.
      if (error != TS_NO_ERROR) return error;
      mStartAuction();
      if (m_ScoreMethod == 2) m_DuplicateScore.mClearBoard();
      m_State = START_OF_AUCTION;
      return TS_NO_ERROR;
    }

    case CV_ZERO_SCORE:
      mZeroScore();
      return TS_NO_ERROR;

    case CV_CHANGE_PAIR_PROFILE:
      if (r.m_Partnership < 0 || r.m_Partnership > 1 || !r.m_PairProfile.mIsValid())
        return ARGUMENT_BEYOND_BOUNDS_OF_ARRAY;
      // Double-dummy play needs sight of all four hands, which a table in this mode may not have.
      if (m_PlayerSupervisor && r.m_PairProfile.m_doubleDummyCardplay) return NOT_VALID_WITH_PLAYER_SUPERVISOR;
      m_PairProfiles[r.m_Partnership] = r.m_PairProfile;
      mSetHandsKnownFlags();
      // Before the first call, the pending call and the saved calls and plays are dropped, so that
      // nothing chosen under the old profile is reused.
      if (state == START_OF_AUCTION) {
        m_PendingCallValid = false;
        m_SavedCallCount = 0;
        m_SavedTrickIndex = 0;
        m_SavedCardInTrick = 0;
      }
      return TS_NO_ERROR;

    case CV_CHANGE_PLAYING_LEVEL:
      if (r.m_Partnership < 0 || r.m_Partnership > 1 || r.m_Level < 0) return ARGUMENT_BEYOND_BOUNDS_OF_ARRAY;
      m_PairProfiles[r.m_Partnership].m_levels.mSetAll(r.m_Level);
      return TS_NO_ERROR;

    case CV_FORCE_ON_VUL_SCORE_METHOD:
      m_Vulnerable[0] = r.m_VulnerableNS;
      m_Vulnerable[1] = r.m_VulnerableEW;
      m_BelowTheLine[0] = r.m_BelowTheLineNS;
      m_BelowTheLine[1] = r.m_BelowTheLineEW;
      return TS_NO_ERROR;

    case CV_LOAD_SCORE:
      if (m_ScoreMethod == 1) {
        m_RubberScore = r.m_RubberScore;
        return TS_NO_ERROR;
      }
      if (m_ScoreMethod == 2) {
        m_DuplicateScore = r.m_DuplicateScore;
        return TS_NO_ERROR;
      }
      return CAN_ONLY_LOAD_RUBBER_OR_DUPLICATE_SCORE;

    case CV_CHANGE_SCORE_METHOD:
      if (r.m_ScoreMethod < 0 || r.m_ScoreMethod > 6) return INVALID_SCORE_METHOD;
      // A duplicate replay gives all seats to the computer, while in this mode it may act only
      // where the hand is known.
      if (m_PlayerSupervisor && r.m_ScoreMethod == 2) return INVALID_SCORE_METHOD;
      m_ScoreMethod = r.m_ScoreMethod;
      return TS_NO_ERROR;

    default:
      return UNKNOWN_COMMAND;
  }
}

TableError CTableSupervisor::mRunStepBack() {
  switch (m_State) {
    case DURING_AUCTION:
      mUndoLastCall();
      m_State = mAuctionState();
      return TS_NO_ERROR;

    case START_OF_CARDPLAY:
      m_PlayInProgress = false;
      m_AuctionInProgress = true;
      m_Human = m_HumanThisDeal;
      // No calls means the contract was specified directly, so there is no last call to undo and
      // the auction starts afresh.
      if (m_CallCount < 1) {
        mRestartAuction();
        m_State = START_OF_AUCTION;
      } else {
        mUndoLastCall();
        m_State = mAuctionState();
        m_ContractCall = 0;
        m_ContractStrain = 5;
        // Seat 4 fails the 0 to 3 range tests, so the other methods see no declarer or dummy.
        m_Declarer = 4;
        m_Dummy = 4;
      }
      return TS_NO_ERROR;

    case DURING_CARDPLAY:
      mUndoLastPlay();
      if (m_TrickIndex == 0 && m_CardInTrick == 0) {
        m_State = START_OF_CARDPLAY;
        // Back before the opening lead, a hidden dummy is forgotten in both deals. After the next
        // lead mIsDummyToBeSpecified then asks for it again.
        if (m_PlayerSupervisor && !m_SeatKnown[m_Dummy]) {
          m_CurrentDeal.mClearHand(m_Dummy);
          m_Deal.mClearHand(m_Dummy);
        }
      }
      return TS_NO_ERROR;

    case END_OF_CARDPLAY: {
      // No card and no trick for either side means a passed-out deal, so the step goes back into
      // the auction.
      if (m_TrickIndex < 1 && m_CardInTrick < 1 && m_TricksWon[0] < 1 && m_TricksWon[1] < 1) {
        if (m_CallCount < 1) {
          mRestartAuction();
          m_State = START_OF_AUCTION;
        } else {
          mUndoLastCall();
          m_AuctionInProgress = true;
          m_Human = m_HumanThisDeal;
          m_State = mAuctionState();
          // The auction is running again: no contract stands until it ends.
          m_ContractCall = 0;
          m_ContractStrain = 5;
          m_Declarer = 4;
          m_Dummy = 4;
        }
        return TS_NO_ERROR;
      }
      // Taken before mUndoLastPlay, which can change the position. A claim made before the opening
      // lead returns to START_OF_CARDPLAY; otherwise play resumes in mid-deal.
      const bool noCardPlayed = m_TrickIndex < 1 && m_CardInTrick < 1;
      mUndoLastPlay();
      m_PlayInProgress = true;
      m_State = noCardPlayed ? START_OF_CARDPLAY : DURING_CARDPLAY;
      return TS_NO_ERROR;
    }

    default:
      return CANNOT_STEP_BACK;
  }
}
