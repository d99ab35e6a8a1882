// The auction: legality of a call, recording a call with its interpretation, the end of the
// auction with declarer and dummy, taking back a call and a contract given directly.

#include "table/TableSupervisor.h"
#include "table/TableSupervisorInternal.h"

using namespace table_detail;

// Calls grow by strain within a level, and strain 4 is the highest, so the call after it is strain
// 0 one level up: 20 (level 1, strain 4) is followed by level 2, strain 0. After level 7, strain 4
// the result is of level 8, which no bid up to level 7 reaches, so nothing but passes, doubles and
// redoubles remains legal.
TCall CTableSupervisor::CallAfter(TCall bid) {
  if (bid % 16 == 4) return BID(BID_LEVEL(bid) + 1, 0);
  return bid + 1;
}

// The answer holds for the seat on turn only: the two flags and m_LowestLegalBid are kept up to
// date by mRecordCall and worked out anew by mUndoLastCall. The isBid test is needed because the
// comparison alone would also accept large numbers that are not bids.
bool CTableSupervisor::mIsLegalCall(const TCall& call) const {
  if (call == PASS) return true;
  if (call == DOUBLE) return m_DoubleAllowed;
  if (call == REDOUBLE) return m_RedoubleAllowed;
  return isBid(call) && call >= m_LowestLegalBid;
}

// After calls are taken back, those from m_CallCount up to m_SavedCallCount are still in m_Calls;
// the first of them becomes the pending call, so the auction can be stepped forward again as it
// was.
void CTableSupervisor::mSetNextPendingCall() {
  m_PendingCallValid = false;
  if (m_CallCount < m_SavedCallCount) mTakePendingCallFrom(m_Calls[m_CallCount]);
}

// A saved call without kept texts leaves the pending call as it was, which after
// mSetNextPendingCall means none.
void CTableSupervisor::mTakePendingCallFrom(const CRecordedCall& saved) {
  if (!saved.mTextsKept()) return;
  m_PendingCallValid = true;
  m_PendingCallCutShort = false;
  m_PendingCall = saved;
  m_PendingChartName = saved.mChartName();
  m_PendingChartPath = saved.mChartPath();
}

// Needs m_Declarer to be set. The seat after the declarer leads to the first trick, so it is
// entered as trick winner, as leader of trick 0 and as seat on turn.
void CTableSupervisor::mInstallDeclarerAndDummy() {
  m_Dummy = (m_Declarer + 2) % 4;
  if (m_Human[m_Declarer]) m_Human[m_Dummy] = true;
  // Without m_PlayerSupervisor one human in the declaring partnership makes both its seats human.
  // With it the declarer alone decides: a human declarer also gets the dummy, a computer declarer
  // takes it over.
  if (!m_PlayerSupervisor) {
    if (m_Human[m_Dummy]) m_Human[m_Declarer] = true;
  } else if (!m_Human[m_Declarer]) {
    m_Human[m_Dummy] = false;
  }
  m_TrickWinner = (m_Declarer + 1) % 4;
  m_TrickLeaders[0] = m_TrickWinner;
  m_SeatOnTurn = m_TrickWinner;
}

// Legality is not tested here, so the caller must have done it. The return value is the state that
// follows the call.
TableState CTableSupervisor::mRecordCall(const TCall& call, const bool& interpretationGiven,
                                         const std::any& interpretation, sTsHelperArrays& exchange) {
  const int n = m_CallCount;
  // A call that differs from the saved one makes the saved rest of the auction and the saved play
  // meaningless; the same call keeps them. The comparison has to come before m_Calls[n] is
  // overwritten.
  if (m_SavedCallCount > n && m_Calls[n] != call) {
    m_SavedCallCount = n;
    m_SavedTrickIndex = 0;
    m_SavedCardInTrick = 0;
  }
  // The call and its texts are written as one: the texts of the pending call when this is it,
  // else none (nothing of an earlier call at this position stays).
  if (m_PendingCallValid && !m_PendingCallCutShort && m_PendingCall == call)
    m_Calls[n] = CRecordedCall::WithTexts(call, m_PendingChartName, m_PendingChartPath);
  else
    m_Calls[n] = call;
  // The meanings are worked out while m_CallCount is still n and m_SeatOnTurn is still the seat
  // that called.
  if (interpretationGiven)
    m_Meanings->mRecordGivenInterpretation(*this, n, interpretation);
  else
    m_Meanings->mInterpretCall(*this, n, exchange);
  m_Meanings->mUpdatePlayerMeaning(*this, m_SeatOnTurn, n);
  m_CallCount = n + 1;

  if (isBid(call)) {
    m_LastBidder = m_SeatOnTurn;
    m_LastBid = call;
    m_LowestLegalBid = CallAfter(call);
    m_Doubling = 0;
    m_DoubleAllowed = true;
    m_RedoubleAllowed = false;
  } else if (call == DOUBLE) {
    m_Doubling = 1;
    m_DoubleAllowed = false;
    m_RedoubleAllowed = true;
  } else if (call == REDOUBLE) {
    m_Doubling = 2;
    m_DoubleAllowed = false;
    m_RedoubleAllowed = false;
  } else if (m_LastBid == 0 || m_Doubling == 2) {
    m_DoubleAllowed = false;
    m_RedoubleAllowed = false;
  } else if (m_Doubling == 0) {
    // A pass hands the turn to the other partnership, so the right to double flips: seat 0 bids,
    // seat 1 may double; it passes, seat 2 may not; that passes too, seat 3 may. The right to
    // redouble flips the same way below.
    m_DoubleAllowed = !m_DoubleAllowed;
    m_RedoubleAllowed = false;
  } else {
    m_DoubleAllowed = false;
    m_RedoubleAllowed = !m_RedoubleAllowed;
  }

  if (m_SavedCallCount < m_CallCount) {
    m_SavedCallCount = m_CallCount;
    m_SavedTrickIndex = 0;
    m_SavedCardInTrick = 0;
  }
  mSetNextPendingCall();
  m_SeatOnTurn = (m_SeatOnTurn + 1) % 4;

  const int c = m_CallCount;
  // Three passes end the auction only from the fourth call on, since after three opening passes
  // the last seat may still bid. Four passes with c == 4 are a passed-out deal without play.
  if (c >= 4 && m_Calls[c - 1] == PASS && m_Calls[c - 2] == PASS && m_Calls[c - 3] == PASS) {
    m_AuctionInProgress = false;
    m_TricksWon[0] = 0;
    m_TricksWon[1] = 0;
    m_TrickIndex = 0;
    m_CardInTrick = 0;
    if (m_Calls[c - 4] == PASS && c == 4) return END_OF_CARDPLAY;
    m_PlayInProgress = true;
    m_ContractCall = m_LastBid;
    m_ContractStrain = BID_STRAIN(m_LastBid);
    // Call i belongs to seat (m_Dealer + i) % 4, so steps of 2 stay within the last bidder's
    // partnership. With dealer 1 and last bidder 2 the loop looks at calls 1, 3, 5, of seats 2, 0,
    // 2. The first of them in the contract strain makes its seat declarer, even if the partner bid
    // last.
    for (int i = mod4(m_LastBidder - m_Dealer) % 2; i < m_CallCount; i += 2) {
      if (m_Calls[i] >= 16 && BID_STRAIN(m_Calls[i]) == m_ContractStrain) {
        m_Declarer = (m_Dealer + i) % 4;
        break;
      }
    }
    mInstallDeclarerAndDummy();
    // Play saved from before the auction was stepped back is still valid here, so its first card
    // is offered again.
    if ((m_SavedTrickIndex > 0 || m_SavedCardInTrick > 0) && m_CardWasPending[0][0]) {
      m_PendingCardValid = true;
      m_PendingCardCutShort = false;
      m_PendingCard = m_Plays(0, 0);
    } else {
      m_PendingCardValid = false;
    }
    return START_OF_CARDPLAY;
  }
  return m_State == COMPUTER_CONDUCTED_AUCTION ? COMPUTER_CONDUCTED_AUCTION : DURING_AUCTION;
}

bool CTableSupervisor::mIsValidContract(const sSpecifiedContract& contract) {
  if (contract.m_Call == 0) return true;
  return isBid(contract.m_Call) && contract.m_Declarer >= 0 && contract.m_Declarer <= 3 && contract.m_Doubling >= 0 &&
         contract.m_Doubling <= 2;
}

// The contract must have passed mIsValidContract. Call 0 ends the deal at once, and declarer and
// dummy stay untouched. Callers that have copied meanings in beforehand pass resetMeanings as
// false to keep them.
TableState CTableSupervisor::mSetContract(const sSpecifiedContract& contract, const bool& resetMeanings) {
  m_AuctionInProgress = false;
  m_TricksWon[0] = 0;
  m_TricksWon[1] = 0;
  m_TrickIndex = 0;
  m_CardInTrick = 0;
  m_CallCount = 0;
  if (resetMeanings) m_Meanings->mResetAllPlayerMeanings();
  m_SavedCallCount = 0;
  m_SavedTrickIndex = 0;
  m_SavedCardInTrick = 0;
  m_PendingCardValid = false;
  m_AuctionWasBid = false;
  m_ContractCall = contract.m_Call;
  if (contract.m_Call == 0) return END_OF_CARDPLAY;
  m_PlayInProgress = true;
  m_Declarer = contract.m_Declarer;
  mInstallDeclarerAndDummy();
  m_Doubling = contract.m_Doubling;
  m_ContractStrain = BID_STRAIN(contract.m_Call);
  return START_OF_CARDPLAY;
}

// Only the count goes down: the call stays in m_Calls, so mSetNextPendingCall can offer it again.
// With no call to take back it throws std::out_of_range.
void CTableSupervisor::mUndoLastCall() {
  if (m_CallCount <= 0) throw std::out_of_range("CTableSupervisor::mUndoLastCall()");
  --m_CallCount;
  m_SeatOnTurn = (m_Dealer + m_CallCount) % 4;
  m_Meanings->mRebuildPlayerMeaning(*this, m_SeatOnTurn);

  int bidAt = -1;
  for (int i = m_CallCount - 1; i >= 0; --i)
    if (m_Calls[i] >= 16) {
      bidAt = i;
      break;
    }
  if (bidAt < 0) {
    m_LastBid = 0;
    // 4 stands for no seat.
    m_LastBidder = 4;
    m_LowestLegalBid = 16;
    m_DoubleAllowed = false;
    m_RedoubleAllowed = false;
    m_Doubling = 0;
  } else {
    m_LastBid = m_Calls[bidAt];
    m_LastBidder = (m_Dealer + bidAt) % 4;
    m_LowestLegalBid = CallAfter(m_LastBid);
    m_Doubling = 0;
    for (int i = bidAt + 1; i < m_CallCount; ++i) {
      if (m_Calls[i] == DOUBLE) m_Doubling = 1;
      if (m_Calls[i] == REDOUBLE) m_Doubling = 2;
    }
    // This gives directly what mRecordCall reaches by flipping: the opponents of the last bidder
    // may double, and the bidder's own side may redouble a double.
    const bool onBiddersSide = PartnershipOf(m_SeatOnTurn) == PartnershipOf(m_LastBidder);
    if (m_Doubling == 0) {
      m_DoubleAllowed = !onBiddersSide;
      m_RedoubleAllowed = false;
    } else if (m_Doubling == 1) {
      m_DoubleAllowed = false;
      m_RedoubleAllowed = onBiddersSide;
    } else {
      m_DoubleAllowed = false;
      m_RedoubleAllowed = false;
    }
  }
  mSetNextPendingCall();
}
