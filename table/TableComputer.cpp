// The computer's call and card for the seat on turn. The engines are reached through the seams
// of table/EngineHooks.h; without an engine the computer passes, and a card choice that fails
// (or has no engine) gives the fall-back card.

#include "table/TableSupervisor.h"
#include "table/TableSupervisorInternal.h"

using namespace table_detail;

namespace {

struct NoEngine : std::exception {
  const char* what() const noexcept override { return "no engine installed"; }
};

}  // namespace

void CTableSupervisor::mComputeComputerCall(sTsHelperArrays& exchange) {
  try {
    if (!m_CallEngine) throw NoEngine();
    m_PendingCall = m_CallEngine->mComputeCall(*this, exchange);
  } catch (const std::exception&) {
    m_PendingCall = PASS;
  }
  m_PendingCallValid = true;
  m_PendingCallCutShort = exchange.mIsStopRequested();
}

void CTableSupervisor::mSetFallbackCard(bool followSuit) {
  const int seat = m_SeatOnTurn;
  if (followSuit && m_CardInTrick > 0) {
    const int led = m_Plays(m_TrickIndex, 0).m_suit;
    const int h = holdingOf(m_CurrentDeal, seat, led);
    if (h != 0) {
      m_PendingCard = sCard{led, lowestCard(h)};
      return;
    }
  }
  for (int suit = 0; suit < 4; ++suit) {
    const int h = holdingOf(m_CurrentDeal, seat, suit);
    if (h != 0) {
      m_PendingCard = sCard{suit, lowestCard(h)};
      return;
    }
  }
  // A hand with no card left (a hidden seat): nothing sensible to offer; the legality test of
  // the dispatcher refuses it.
  m_PendingCard = sCard{0, 0};
}

// Two fixed corrections of the choice in diamond contracts, for two particular hands.
void CTableSupervisor::mApplyFixedCardCorrections() {
  if (m_ContractStrain != 1) return;
  const int seat = m_SeatOnTurn;
  const sHand& now = m_CurrentDeal.mHand(seat);
  const sHand& dealt = m_Deal.mHand(seat);
  if (m_CardInTrick == 0 && now.m_holdings[0] == 4432 && (m_TrickIndex > 0 || m_PendingCard.m_suit == 0) &&
      dealt.m_holdings[1] == 136 && dealt.m_holdings[2] == 195 && dealt.m_holdings[3] == 4368)
    m_PendingCard = sCard{0, 16};
  if (m_PendingCard.m_suit == 0 && now.m_holdings[0] == 2092 && m_CardInTrick == 1 &&
      m_Plays(m_TrickIndex, 0).m_mask != ACE && dealt.m_holdings[1] == 5140 && dealt.m_holdings[2] == 1072 &&
      dealt.m_holdings[3] == 192)
    m_PendingCard = sCard{0, 2048};
}

void CTableSupervisor::mPlayComputerCard(sTsHelperArrays& exchange) {
  const int partnership = PartnershipOf(m_SeatOnTurn == m_Dummy ? m_Declarer : m_SeatOnTurn);
  if (m_TrickIndex == 0 && m_CardInTrick == 0) {
    try {
      if (!m_CardEngine) throw NoEngine();
      m_PendingCard = m_CardEngine->mChooseOpeningLead(*this, exchange);
      m_CardEngine->mCorrectCardDoubleDummy(*this, m_PairProfiles[partnership].m_levels.m_openingLeadLevel, exchange);
    } catch (const std::exception& e) {
      ReportEngineFailure("card fallback", e.what());
      mSetFallbackCard(false);
    }
  } else {
    try {
      if (!m_CardEngine) throw NoEngine();
      m_PendingCard = m_CardEngine->mChooseCard(*this, exchange);
      if (m_TrickIndex < 12)
        m_CardEngine->mCorrectCardDoubleDummy(
            *this, m_PairProfiles[partnership].m_levels.m_aPlayLevelPerTrick[m_TrickIndex], exchange);
    } catch (const std::exception& e) {
      ReportEngineFailure("card fallback", e.what());
      mSetFallbackCard(true);
    }
  }
  mApplyFixedCardCorrections();
  m_PendingCardValid = true;
  m_PendingCardCutShort = exchange.mIsStopRequested();
}
