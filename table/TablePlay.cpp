// The play: legality of a card, recording a card with the trick it completes, replay of an
// equivalent card, taking back a card or a claim, and the show-out record of hidden seats.

#include "core/Ut.h"
#include "table/TableSupervisor.h"
#include "table/TableSupervisorInternal.h"

using namespace table_detail;

// Dummy counts as visible from the moment the contract names it, even if its cards have not been
// given yet.
bool CTableSupervisor::mIsSeatVisible(int seat) const {
  return !m_PlayerSupervisor || m_SeatKnown[seat] || seat == m_Dummy;
}

// The cards the table has seen outside the hand of `except`: those still held by the hands it
// can see, and every card played before the current position.
CFixedLenVecSuit4<int> CTableSupervisor::mSeenCards(int except) const {
  CFixedLenVecSuit4<int> seen(0);
  for (int seat = 0; seat < 4; ++seat)
    if (seat != except && mIsSeatVisible(seat))
      for (int s = 0; s < 4; ++s) seen[s] |= holdingOf(m_CurrentDeal, seat, s);
  // Finished tricks contribute four cards and the current one m_CardInTrick. The limit of 13
  // matters after the last trick, when m_TrickIndex is 13.
  for (int t = 0; t <= m_TrickIndex && t < 13; ++t)
    for (int p = 0; p < (t < m_TrickIndex ? 4 : m_CardInTrick); ++p) {
      const sCard& c = m_Plays(t, p);
      if (isWellFormedCard(c)) seen[c.m_suit] |= c.m_mask;
    }
  return seen;
}

bool CTableSupervisor::mIsLegalPlay(const sCard& card) const {
  if (!isWellFormedCard(card)) return false;
  if (m_SeatOnTurn < 0 || m_SeatOnTurn > 3) return false;
  const bool visible = mIsSeatVisible(m_SeatOnTurn);
  if (visible && !holds(m_CurrentDeal, m_SeatOnTurn, card)) return false;
  // A hidden hand may hold any card the table has not seen elsewhere.
  if (!visible && (mSeenCards(m_SeatOnTurn)[card.m_suit] & card.m_mask)) return false;
  if (m_CardInTrick == 0) return true;
  const int led = m_Plays(m_TrickIndex, 0).m_suit;
  if (card.m_suit == led) return true;
  // A hidden hand may fail to follow suit, as its length is unknown; mUpdateCounts then notes the
  // show-out.
  return !visible || lengthOf(m_CurrentDeal, m_SeatOnTurn, led) == 0;
}

// Returns the position within the trick, counted from the leader, not a seat. If suit 2 is led
// with mask 16, followed by suit 2 mask 64, a trump of mask 4 and suit 2 mask 256, best goes 0, 1,
// 2 and stays 2.
int CTableSupervisor::mTrickWinnerIndex(int trick, int cards) const {
  int best = 0;
  int bestSuit = m_Plays(trick, 0).m_suit;
  int bestRank = m_Plays(trick, 0).m_mask;
  for (int i = 1; i < cards; ++i) {
    const sCard& c = m_Plays(trick, i);
    if (c.m_suit == bestSuit) {
      if (c.m_mask > bestRank) {
        best = i;
        bestRank = c.m_mask;
      }
    } else if (c.m_suit == m_ContractStrain && bestSuit != m_ContractStrain) {
      best = i;
      bestSuit = c.m_suit;
      bestRank = c.m_mask;
    }
  }
  return best;
}

// Cards taken back stay in m_Plays up to the saved position. If the next one was the computer's
// own choice, it becomes pending again without a new computation.
void CTableSupervisor::mSetNextPendingCard() {
  const bool beforeSaved =
      m_TrickIndex < m_SavedTrickIndex || (m_TrickIndex == m_SavedTrickIndex && m_CardInTrick < m_SavedCardInTrick);
  if (beforeSaved && m_TrickIndex < 13 && m_CardWasPending[m_TrickIndex][m_CardInTrick]) {
    m_PendingCardValid = true;
    m_PendingCardCutShort = false;
    m_PendingCard = m_Plays(m_TrickIndex, m_CardInTrick);
  } else {
    m_PendingCardValid = false;
  }
}

void CTableSupervisor::mRecordPlay(const sCard& card) {
  const int t = m_TrickIndex;
  const int p = m_CardInTrick;
  // Must come before mSetNextPendingCard replaces the pending card.
  m_CardWasPending[t][p] = m_PendingCardValid && !m_PendingCardCutShort && m_PendingCard == card;
  const bool beforeSaved = t < m_SavedTrickIndex || (t == m_SavedTrickIndex && p < m_SavedCardInTrick);
  // A different card ends the saved line. At trick 3, card 1, with 5/2 saved, the line drops to
  // 0/0 and is raised below to the new position 3/2.
  if (beforeSaved && m_Plays(t, p) != card) {
    m_SavedTrickIndex = 0;
    m_SavedCardInTrick = 0;
  }
  // A visible hand loses the card from m_CurrentDeal. A hidden hand has no known cards to lose, so
  // m_Deal gains the card instead.
  if (mIsSeatVisible(m_SeatOnTurn))
    m_CurrentDeal.mRemoveCard(m_SeatOnTurn, card);
  else
    m_Deal.mAddCard(m_SeatOnTurn, card);
  m_Plays(t, p) = card;
  m_CardInTrick = p + 1;

  if (m_CardInTrick == 4) {
    const int w = mTrickWinnerIndex(t, 4);
    // The seat on turn played fourth, so the next seat is the leader and w counts on from it. With
    // leader 2, the fourth seat is 1; w = 3 gives (1 + 1 + 3) % 4 = 1.
    m_SeatOnTurn = (m_SeatOnTurn + 1 + w) % 4;
    m_TricksWon[PartnershipOf(m_SeatOnTurn)] += 1;
    m_TrickIndex = t + 1;
    m_TrickWinner = m_SeatOnTurn;
    m_TrickLeaders[t + 1] = m_SeatOnTurn;
    m_CardInTrick = 0;
    if (m_TrickIndex == 13) {
      m_PlayInProgress = false;
      m_SeatOnTurn = 4;
    }
  } else {
    if (m_CardInTrick == 1)
      m_TrickWinner = m_TrickLeaders[t];
    else
      m_TrickWinner = (m_TrickLeaders[t] + mTrickWinnerIndex(t, m_CardInTrick)) % 4;
    m_SeatOnTurn = (m_SeatOnTurn + 1) % 4;
  }

  // Keeps the saved position from falling behind the current one.
  if (m_SavedTrickIndex < m_TrickIndex) {
    m_SavedTrickIndex = m_TrickIndex;
    m_SavedCardInTrick = m_CardInTrick;
  } else if (m_SavedTrickIndex == m_TrickIndex && m_SavedCardInTrick < m_CardInTrick) {
    m_SavedCardInTrick = m_CardInTrick;
  }
  mSetNextPendingCard();
  if (m_PlayerSupervisor) mUpdateCounts();
}

bool CTableSupervisor::mIsEquivalentCard(const sCard& card) const {
  if (!m_PlayInProgress) return false;
  if (m_TrickIndex == m_SavedTrickIndex && m_CardInTrick == m_SavedCardInTrick) return false;
  if (m_TrickIndex > 12) return false;
  const sCard& r = m_Plays(m_TrickIndex, m_CardInTrick);
  if (r.m_suit != card.m_suit) return false;
  if (r.m_mask == card.m_mask) return true;
  // Two cards are equivalent if each rank between them is in the player's hand or fell in a
  // finished trick. With masks 8 and 64, both 16 and 32 must be known; if 32 is not, the cards
  // differ.
  const int high = std::max(r.m_mask, card.m_mask);
  const int low = std::min(r.m_mask, card.m_mask);
  const int between = CUt::mCardsBelow(high) & CUt::mCardsAbove(low);
  int known = m_SeatOnTurn <= 3 ? holdingOf(m_CurrentDeal, m_SeatOnTurn, card.m_suit) : 0;
  for (int t = 0; t < m_TrickIndex; ++t)
    for (int p = 0; p < 4; ++p)
      if (m_Plays(t, p).m_suit == card.m_suit) known |= m_Plays(t, p).m_mask;
  return (between & ~known) == 0;
}

void CTableSupervisor::mRecordEquivalentPlay(const sCard& card) {
  const int t = m_TrickIndex;
  const int p = m_CardInTrick;
  // Swaps the played card with the saved one, which takes its place later in the line. mRecordPlay
  // then finds the card it expects and keeps the saved plays. The search starts at the next trick,
  // as a seat plays once per trick.
  if (mIsEquivalentCard(card) && m_Plays(t, p) != card) {
    const sCard stored = m_Plays(t, p);
    m_Plays(t, p) = card;
    bool done = false;
    for (int u = t + 1; u <= m_SavedTrickIndex && u < 13 && !done; ++u) {
      for (int q = 0; q < 4; ++q) {
        if (u == m_SavedTrickIndex && q >= m_SavedCardInTrick) break;
        if (m_Plays(u, q) == card) {
          m_Plays(u, q) = stored;
          done = true;
          break;
        }
      }
    }
  }
  mRecordPlay(card);
}

void CTableSupervisor::mUndoLastPlay() {
  auto recomputeWinner = [this] {
    if (m_CardInTrick < 2)
      m_TrickWinner = m_TrickLeaders[m_TrickIndex];
    else
      m_TrickWinner = (m_TrickLeaders[m_TrickIndex] + mTrickWinnerIndex(m_TrickIndex, m_CardInTrick)) % 4;
  };
  // Thirteen tricks won before trick 13 is reached can only come from a claim.
  if (m_TricksWon[0] + m_TricksWon[1] == 13 && m_TrickIndex < 13) {
    // A claim: the tricks it gave are taken back, the cards played stay.
    m_SeatOnTurn = (m_TrickLeaders[m_TrickIndex] + m_CardInTrick) % 4;
    recomputeWinner();
    m_TricksWon[0] = 0;
    m_TricksWon[1] = 0;
    // The leader of trick u won trick u - 1, so the count is rebuilt from the leaders.
    for (int u = 1; u <= m_TrickIndex; ++u) m_TricksWon[PartnershipOf(m_TrickLeaders[u])] += 1;
  } else {
    if (m_TrickIndex == 0 && m_CardInTrick == 0) throw std::out_of_range("CTableSupervisor::mUndoLastPlay()");
    if (m_CardInTrick == 0) {
      // The winner is read from the next trick's leader, so this must precede the decrement.
      // Position 5/0 becomes 4/3.
      m_TricksWon[PartnershipOf(m_TrickLeaders[m_TrickIndex])] -= 1;
      --m_TrickIndex;
      m_CardInTrick = 3;
    } else {
      --m_CardInTrick;
    }
    m_SeatOnTurn = (m_TrickLeaders[m_TrickIndex] + m_CardInTrick) % 4;
    recomputeWinner();
    const sCard& back = m_Plays(m_TrickIndex, m_CardInTrick);
    // Reverses the matching step of mRecordPlay; the card itself stays in m_Plays for replay.
    if (mIsSeatVisible(m_SeatOnTurn))
      m_CurrentDeal.mAddCard(m_SeatOnTurn, back);
    else
      m_Deal.mRemoveCard(m_SeatOnTurn, back);
    mSetNextPendingCard();
  }
  if (m_PlayerSupervisor) mUpdateCounts();
}

// Rebuilds everything from the recorded plays, so it serves both after a play and after a step
// back.
void CTableSupervisor::mUpdateCounts() {
  for (int s = 0; s < 4; ++s)
    for (int u = 0; u < 4; ++u) m_ShownOut[s][u] = false;
  CFixedLenVecSuit4<int> seen(0);
  for (int s = 0; s < 4; ++s)
    if (mIsSeatVisible(s))
      for (int u = 0; u < 4; ++u) seen[u] |= m_Deal.mHand(s).m_holdings[u];
  m_RevokeSeen = false;
  m_RevokePlays.clear();
  const int lastTrick = std::min(m_TrickIndex, 12);
  for (int t = 0; t <= lastTrick; ++t) {
    const int cards = t < m_TrickIndex ? 4 : m_CardInTrick;
    // An empty trick is skipped because its first slot may still hold a card that was taken back.
    if (cards == 0) continue;
    const int led = m_Plays(t, 0).m_suit;
    for (int p = 0; p < cards; ++p) {
      const sCard& c = m_Plays(t, p);
      const int seat = (m_TrickLeaders[t] + p) % 4;
      seen[c.m_suit] |= c.m_mask;
      if (mIsSeatVisible(seat)) continue;
      if (m_ShownOut[seat][c.m_suit]) {
        // A hidden seat plays a suit it had shown out of: a revoke.
        m_RevokeSeen = true;
        m_RevokePlays.push_back(c);
      }
      if (p > 0 && c.m_suit != led) m_ShownOut[seat][led] = true;
    }
  }
  // Visible hands are counted as dealt and hidden seats by their plays. With 9 cards of a suit
  // seen, 13 - 9 = 4 are still hidden.
  for (int u = 0; u < 4; ++u) m_UnseenCards[u] = 13 - CUt::mCardsHeld(seen[u] & FULL_SUIT);
}
