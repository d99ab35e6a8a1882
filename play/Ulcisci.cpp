/*
 * Counts the tricks the side to move can still take by trying cards recursively on one position
 * that is changed in place. mSolve checks and copies the caller's position, then normally hands it
 * to mSearch, which asks for trick bounds, lists moves and encloses each deeper call between
 * mPlayCard and mUndoCard. Those two keep the hands, m_gone and the winning card in step, so cards
 * must be taken back in exact reverse order. Holdings are 13-bit masks in which the higher bit
 * wins within a suit, and trump 4 means no trump suit.
 */
#include "play/Ulcisci.h"

#include <algorithm>
#include <stdexcept>

#include "core/EngineClock.h"
#include "play/SolverTables.h"

using solver_tables::CardCount;
using solver_tables::HighestCard;
using solver_tables::LowestCard;

Ulcisci::Ulcisci() = default;

void Ulcisci::mSetPositionForTesting(const int holdings[4][4], int trick, int leader, int trump) {
  const int none[4] = {};
  mSetPositionForTesting(holdings, none, trick, leader, trump);
}

// Holdings are stored unmasked, unlike in mSolve, so callers must pass 13-bit values. The position
// is taken at the start of a trick, with no card on the table.
void Ulcisci::mSetPositionForTesting(const int holdings[4][4], const int gone[4], int trick, int leader, int trump) {
  if (trick < 0 || trick > 12 || leader < 0 || leader > 3 || trump < 0 || trump > 4)
    throw std::out_of_range("Ulcisci::mSetPositionForTesting");
  for (int p = 0; p < 4; ++p)
    for (int s = 0; s < 4; ++s) {
      m_hold[p][s] = holdings[p][s];
      m_len[p][s] = CardCount(holdings[p][s]);
    }
  m_trick = trick;
  m_cardsInTrick = 0;
  m_leaders[trick] = leader;
  m_trump = trump;
  for (int s = 0; s < 4; ++s) m_gone[s] = gone[s] & 0x1FFF;
}

int Ulcisci::mSolve(int timeLimit, const CDeal& deal, const CFixedLenVec13By4<sCard>& played, int& trick,
                    int& cardsInTrick, const CFixedLenVec<int, 14>& leaders, const int gone[4], int seatToPlay,
                    int trump, bool& aborted) {
  if (trick < 0 || trick > 12 || cardsInTrick < 0 || cardsInTrick > 3 || trump < 0 || trump > 4)
    throw std::out_of_range("Ulcisci::mSolve");
  const int leader = leaders[trick];
  // The seat follows from the lead: with leader 3 and two cards played, (3 + 2) % 4 makes seat 1
  // next.
  if (leader < 0 || leader > 3 || seatToPlay != (leader + cardsInTrick) % 4) throw std::out_of_range("Ulcisci::mSolve");
  for (int p = 0; p < 4; ++p)
    for (int s = 0; s < 4; ++s) {
      m_hold[p][s] = deal.mHand(p).m_holdings[s] & 0x1FFF;
      m_len[p][s] = CardCount(m_hold[p][s]);
    }
  m_trick = trick;
  m_cardsInTrick = cardsInTrick;
  m_leaders[trick] = leader;
  m_trump = trump;
  for (int s = 0; s < 4; ++s) m_gone[s] = gone[s] & 0x1FFF;
  for (int i = 0; i < cardsInTrick; ++i) {
    const sCard c = played(trick, i);
    // A card is one rank bit of one suit; anything else would corrupt the holdings on undo.
    if (c.m_suit < 0 || c.m_suit > 3 || c.m_mask <= 0 || c.m_mask > 0x1000 || (c.m_mask & (c.m_mask - 1)) != 0)
      throw std::out_of_range("Ulcisci::mSolve");
    m_played[trick][i] = c;
  }
  if (cardsInTrick > 0) {
    mFindWinner();
    // Brings m_gone to the state mPlayCard would have left: each beaten card is in it, the winning
    // one is not. The index is the winner's place in the trick: leader 3 and winner 1 give (1 - 3
    // + 4) % 4 = 2, the third card.
    for (int i = 0; i < cardsInTrick; ++i)
      if (i != (m_winner - leader + 4) % 4) m_gone[m_played[trick][i].m_suit] |= m_played[trick][i].m_mask;
  }
  m_startClock = EngineClockMs();
  m_timeLimit = timeLimit;
  aborted = false;
  if (trick == 12 && cardsInTrick > 0) return mFinishLastTrick();
  // The window spans every possible result, so the value is exact unless the search is aborted.
  return mSearch(0, 13 - trick, aborted);
}

// The card winning the current trick among the cards played to it so far.
void Ulcisci::mFindWinner() {
  const sCard* t = m_played[m_trick];
  m_ledSuit = m_winSuit = t[0].m_suit;
  m_winRank = t[0].m_mask;
  int w = 0;
  for (int i = 1; i < m_cardsInTrick; ++i) {
    // A card takes over by outranking the winner in its own suit or by being the first trump.
    // After a ruff m_winSuit is the trump suit, so high cards of the led suit no longer count.
    if ((t[i].m_suit == m_winSuit && t[i].m_mask > m_winRank) ||
        (t[i].m_suit != m_winSuit && m_trump < 4 && t[i].m_suit == m_trump)) {
      m_winSuit = t[i].m_suit;
      m_winRank = t[i].m_mask;
      w = i;
    }
  }
  m_winner = (m_leaders[m_trick] + w) % 4;
}

// Inside the thirteenth trick every hand still to play holds one card: the outcome is fixed.
int Ulcisci::mFinishLastTrick() const {
  int suits[4], ranks[4];
  const int leader = m_leaders[12];
  for (int i = 0; i < 4; ++i) {
    if (i < m_cardsInTrick) {
      suits[i] = m_played[12][i].m_suit;
      ranks[i] = m_played[12][i].m_mask;
    } else {
      const int seat = (leader + i) % 4;
      suits[i] = 0;
      ranks[i] = 0;
      for (int s = 0; s < 4; ++s)
        if (m_hold[seat][s]) {
          suits[i] = s;
          ranks[i] = m_hold[seat][s];
        }
    }
  }
  int w = 0;
  for (int i = 1; i < 4; ++i)
    if ((suits[i] == suits[w] && ranks[i] > ranks[w]) || (suits[i] != suits[w] && m_trump < 4 && suits[i] == m_trump))
      w = i;
  const int seatToPlay = (leader + m_cardsInTrick) % 4;
  return (((leader + w) % 4) % 2) == seatToPlay % 2 ? 1 : 0;
}

int Ulcisci::mLastTrick() const {
  const int leader = m_leaders[12];
  int suit = 0;
  while (suit < 4 && !m_hold[leader][suit]) ++suit;
  if (suit == 4) return 0;
  int best = m_hold[leader][suit], winner = leader;
  // Seat order is enough here: once a trump wins, suit becomes the trump suit, and the remaining
  // seats are compared by trumps alone.
  for (int seat = 0; seat < 4; ++seat) {
    if (seat == leader) continue;
    if (m_hold[seat][suit]) {
      if (m_hold[seat][suit] > best) {
        best = m_hold[seat][suit];
        winner = seat;
      }
    } else if (m_trump < 4 && suit != m_trump && m_hold[seat][m_trump]) {
      best = m_hold[seat][m_trump];
      suit = m_trump;
      winner = seat;
    }
  }
  return winner % 2 == leader % 2 ? 1 : 0;
}

// Keeps the rule that m_gone holds every card played except the one now winning the current trick.
// A beaten card enters it at once, the winner only when the fourth card completes the trick.
void Ulcisci::mPlayCard(int seat, int suit, int rank) {
  m_hold[seat][suit] &= ~rank;
  --m_len[seat][suit];
  if (m_cardsInTrick == 0) {
    m_ledSuit = m_winSuit = suit;
    m_winRank = rank;
    m_winner = seat;
  } else if ((suit == m_winSuit && rank > m_winRank) || (suit != m_winSuit && m_trump < 4 && suit == m_trump)) {
    m_gone[m_winSuit] |= m_winRank;
    m_winSuit = suit;
    m_winRank = rank;
    m_winner = seat;
  } else {
    m_gone[suit] |= rank;
  }
  m_played[m_trick][m_cardsInTrick] = sCard{suit, rank};
  if (++m_cardsInTrick == 4) {
    m_leaders[m_trick + 1] = m_winner;
    m_cardsInTrick = 0;
    ++m_trick;
    m_gone[m_winSuit] |= m_winRank;
  }
}

void Ulcisci::mUndoCard(int seat, int suit, int rank) {
  // Zero cards on the table means the play being undone completed a trick, so step back into that
  // trick with three cards left.
  if (m_cardsInTrick == 0) {
    m_cardsInTrick = 3;
    --m_trick;
    m_ledSuit = m_played[m_trick][0].m_suit;
  } else {
    --m_cardsInTrick;
  }
  m_gone[suit] &= ~rank;
  m_hold[seat][suit] |= rank;
  ++m_len[seat][suit];
  // The winner must be found again if the trick had been completed, since later tricks overwrote
  // the winning-card fields, or if the card taken back was winning. In both cases the restored
  // winner had been put into m_gone and must leave it.
  if (m_cardsInTrick > 0 && (m_cardsInTrick == 3 || seat == m_winner)) {
    mFindWinner();
    m_gone[m_winSuit] &= ~m_winRank;
  }
}

int Ulcisci::mSearch(int alpha, int beta, bool& aborted) {
  if (m_trick <= 10 && EngineClockMs() - m_startClock > m_timeLimit) {
    aborted = true;
    return 0;
  }
  // A caller that has just won a trick passes alpha - 1, which may be -1; no result is below 0.
  if (alpha < 0) alpha = 0;
  if (m_trick == 12) return mLastTrick();
  if (m_cardsInTrick == 0) {
    const auto [lower, upper] = mTrickBounds();
    if (lower == upper) return lower;
    if (lower >= beta) return lower;
    if (upper <= alpha) return upper;
    if (lower > alpha) alpha = lower;
  }
  const int seat = (m_leaders[m_trick] + m_cardsInTrick) % 4;
  // Tricks left to share after this card: at trick 8 it is 5 while the trick is open, but 4 for
  // the fourth card, whose own trick is counted in won.
  const int remaining = m_cardsInTrick == 3 ? 12 - m_trick : 13 - m_trick;
  bool mustWinAll = false, partnerWins = false;
  int targetSuit = 0, targetRank = 0;
  // Beating alpha now takes every remaining trick. At trick 8 five are left, so with alpha 4 only
  // 5 helps, and any card sure to lose this trick can be skipped.
  if (alpha >= 12 - m_trick) {
    mustWinAll = true;
    if (m_cardsInTrick != 0) mCardToBeat(seat, targetSuit, targetRank, partnerWins);
  }
  if (m_cardsInTrick == 0) mAnalyseSuits();
  const int count = mGenerateMoves(seat);
  // The nodes below write only the lists of later seats or later tricks, so this one stays put.
  const MoveList& moves = m_moveLists[m_trick][seat];
  // If no move does better, alpha itself is returned, which tells the caller only that the true
  // value is no higher.
  int best = alpha;
  for (int i = 0; i < count; ++i) {
    const sCard mv = moves[i];
    if (mustWinAll && !partnerWins && mCannotWin(seat, mv, targetSuit, targetRank)) continue;
    mPlayCard(seat, mv.m_suit, mv.m_mask);
    int value;
    if (m_cardsInTrick == 0) {
      const int won = (m_leaders[m_trick] % 2 == seat % 2) ? 1 : 0;
      // Skips the search when even all later tricks cannot raise alpha, or when the trick just won
      // already reaches beta.
      if (won + remaining <= alpha)
        value = won + remaining;
      else if (won >= beta)
        value = won;
      else if (won == 1)
        value = 1 + mSearch(alpha - 1, beta - 1, aborted);
      else
        value = remaining - mSearch(remaining - beta, remaining - alpha, aborted);
    } else {
      value = remaining - mSearch(remaining - beta, remaining - alpha, aborted);
    }
    // Undoing before the abort test lets an interrupted search unwind to the root position.
    mUndoCard(seat, mv.m_suit, mv.m_mask);
    if (aborted) break;
    if (value > best) {
      best = value;
      if (value >= beta || i == count - 1) break;
      if (value > alpha) {
        alpha = value;
        if (!mustWinAll && alpha >= 12 - m_trick) {
          mustWinAll = true;
          if (m_cardsInTrick != 0) mCardToBeat(seat, targetSuit, targetRank, partnerWins);
        }
      }
    }
  }
  return best;
}

// Finds the strongest card the opponents have shown or can still play to this trick, and whether
// partner can win it instead, in which case no move is skipped.
void Ulcisci::mCardToBeat(int seat, int& targetSuit, int& targetRank, bool& partnerWins) const {
  const int lho = (seat + 1) % 4, pd = (seat + 2) % 4;
  const int L = m_ledSuit, T = m_trump;
  const bool suitT = T < 4;
  partnerWins = false;
  targetSuit = m_winSuit;
  targetRank = m_winRank;
  if (m_cardsInTrick == 1) {
    if (m_len[lho][L] > 0) {
      // A whole holding can stand for its highest card, because hands share no bits: 0x0A is below
      // 0x10 but above 0x04, just as its top bit 0x08 is.
      if (m_hold[lho][L] > targetRank && targetSuit == L) targetRank = m_hold[lho][L];
    } else if (suitT && m_len[lho][T] > 0) {
      targetSuit = T;
      targetRank = m_hold[lho][T];
    }
    if (m_len[pd][L] > 0) {
      partnerWins = targetSuit == L && m_hold[pd][L] > targetRank;
    } else if (suitT && m_len[pd][T] > 0) {
      partnerWins = targetSuit != T || m_hold[pd][T] > targetRank;
    }
  } else if (m_cardsInTrick == 2) {
    if (m_winner == pd) {
      if (m_len[lho][L] > 0) {
        if (m_winSuit == L && m_hold[lho][L] > m_winRank) {
          targetSuit = L;
          targetRank = m_hold[lho][L];
        } else {
          partnerWins = true;
        }
      } else if (suitT && m_len[lho][T] > 0) {
        if (m_winSuit == T && m_winRank > m_hold[lho][T]) {
          partnerWins = true;
        } else {
          targetSuit = T;
          targetRank = m_hold[lho][T];
        }
      } else {
        partnerWins = true;
      }
    } else {
      if (m_len[lho][L] > 0) {
        if (m_hold[lho][L] > targetRank && targetSuit != T) targetRank = m_hold[lho][L];
      } else if (suitT && m_len[lho][T] > 0) {
        const int winSuit = m_winSuit, winRank = m_winRank;
        targetSuit = T;
        targetRank = m_hold[lho][T];
        if (winSuit == T && winRank > targetRank) targetRank = winRank;
      }
    }
  } else {
    partnerWins = m_winner == pd;
  }
}

// True only when the trick is lost whatever partner does, as the caller drops the move unsearched.
// For a lead it looks at all three other hands; otherwise it relies on the target from
// mCardToBeat.
bool Ulcisci::mCannotWin(int seat, const sCard& mv, int targetSuit, int targetRank) const {
  const int lho = (seat + 1) % 4, pd = (seat + 2) % 4, rho = (seat + 3) % 4;
  const int s = mv.m_suit, r = mv.m_mask, T = m_trump;
  const bool suitT = T < 4;
  if (m_cardsInTrick == 0) {
    if (!m_hold[pd][s] && suitT && s != T && m_hold[pd][T]) {
      // Partner ruffs: lost only to an opponent who over-ruffs.
      return (!m_hold[lho][s] && m_hold[lho][T] > m_hold[pd][T]) || (!m_hold[rho][s] && m_hold[rho][T] > m_hold[pd][T]);
    }
    const int ours = m_hold[pd][s] > r ? m_hold[pd][s] : r;
    for (int opp : {lho, rho}) {
      if (m_hold[opp][s] > ours) return true;
      if (suitT && s != T && !m_hold[opp][s] && m_hold[opp][T]) return true;
    }
    return false;
  }
  if (s == targetSuit) return r < targetRank;
  return !(suitT && s == T);
}
