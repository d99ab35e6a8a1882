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
  for (int p = 0; p < 4; ++p)
    for (int s = 0; s < 4; ++s) {
      m_hold[p][s] = holdings[p][s];
      m_len[p][s] = CardCount(holdings[p][s]);
    }
  m_trick = trick;
  m_cardsInTrick = 0;
  m_leaders[trick] = leader;
  m_trump = trump;
  for (int s = 0; s < 4; ++s) m_gone[s] = 0;
}

int Ulcisci::mSolve(int timeLimit, const CDeal& deal, const CFixedLenVec13By4<sCard>& played,
                    int& trick, int& cardsInTrick, const CFixedLenVec<int, 14>& leaders,
                    const int gone[4], int seatToPlay, int trump, bool& aborted) {
  if (trick < 0 || trick > 12 || cardsInTrick < 0 || cardsInTrick > 3 || trump < 0 || trump > 4)
    throw std::out_of_range("Ulcisci::mSolve");
  const int leader = leaders[trick];
  if (leader < 0 || leader > 3 || seatToPlay != (leader + cardsInTrick) % 4)
    throw std::out_of_range("Ulcisci::mSolve");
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
    if (c.m_suit < 0 || c.m_suit > 3) throw std::out_of_range("Ulcisci::mSolve");
    m_played[trick][i] = sMoveCard{c.m_suit, c.m_mask};
  }
  if (cardsInTrick > 0) {
    mFindWinner();
    for (int i = 0; i < cardsInTrick; ++i)
      if (i != (m_winner - leader + 4) % 4) m_gone[m_played[trick][i].suit] |= m_played[trick][i].rank;
  }
  m_startClock = EngineClockMs();
  m_timeLimit = timeLimit;
  aborted = false;
  if (trick == 12 && cardsInTrick > 0) return mFinishLastTrick();
  return mSearch(0, 13 - trick, aborted);
}

// The card winning the current trick among the cards played to it so far.
void Ulcisci::mFindWinner() {
  const sMoveCard* t = m_played[m_trick];
  m_ledSuit = m_winSuit = t[0].suit;
  m_winRank = t[0].rank;
  int w = 0;
  for (int i = 1; i < m_cardsInTrick; ++i) {
    if ((t[i].suit == m_winSuit && t[i].rank > m_winRank) ||
        (t[i].suit != m_winSuit && m_trump < 4 && t[i].suit == m_trump)) {
      m_winSuit = t[i].suit;
      m_winRank = t[i].rank;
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
      suits[i] = m_played[12][i].suit;
      ranks[i] = m_played[12][i].rank;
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
    if ((suits[i] == suits[w] && ranks[i] > ranks[w]) ||
        (suits[i] != suits[w] && m_trump < 4 && suits[i] == m_trump))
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

void Ulcisci::mPlayCard(int seat, int suit, int rank) {
  m_hold[seat][suit] &= ~rank;
  --m_len[seat][suit];
  if (m_cardsInTrick == 0) {
    m_ledSuit = m_winSuit = suit;
    m_winRank = rank;
    m_winner = seat;
  } else if ((suit == m_winSuit && rank > m_winRank) ||
             (suit != m_winSuit && m_trump < 4 && suit == m_trump)) {
    m_gone[m_winSuit] |= m_winRank;
    m_winSuit = suit;
    m_winRank = rank;
    m_winner = seat;
  } else {
    m_gone[suit] |= rank;
  }
  m_played[m_trick][m_cardsInTrick] = sMoveCard{suit, rank};
  if (++m_cardsInTrick == 4) {
    m_leaders[m_trick + 1] = m_winner;
    m_cardsInTrick = 0;
    ++m_trick;
    m_gone[m_winSuit] |= m_winRank;
  }
}

void Ulcisci::mUndoCard(int seat, int suit, int rank) {
  if (m_cardsInTrick == 0) {
    m_cardsInTrick = 3;
    --m_trick;
    m_ledSuit = m_played[m_trick][0].suit;
  } else {
    --m_cardsInTrick;
  }
  m_gone[suit] &= ~rank;
  m_hold[seat][suit] |= rank;
  ++m_len[seat][suit];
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
  const int remaining = m_cardsInTrick == 3 ? 12 - m_trick : 13 - m_trick;
  bool mustWinAll = false, partnerWins = false;
  int targetSuit = 0, targetRank = 0;
  if (alpha >= 12 - m_trick) {
    mustWinAll = true;
    if (m_cardsInTrick != 0) mCardToBeat(seat, targetSuit, targetRank, partnerWins);
  }
  const int trick = m_trick;
  const int count = mGenerateMoves(seat, m_moveLists[trick][seat]);
  int best = alpha;
  for (int i = 0; i < count; ++i) {
    const sMoveCard mv = m_moveLists[trick][seat][i];
    if (mustWinAll && !partnerWins && mCannotWin(seat, mv, targetSuit, targetRank)) continue;
    mPlayCard(seat, mv.suit, mv.rank);
    int value;
    if (m_cardsInTrick == 0) {
      const int won = (m_leaders[m_trick] % 2 == seat % 2) ? 1 : 0;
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
    mUndoCard(seat, mv.suit, mv.rank);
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

void Ulcisci::mCardToBeat(int seat, int& targetSuit, int& targetRank, bool& partnerWins) const {
  const int lho = (seat + 1) % 4, pd = (seat + 2) % 4;
  const int L = m_ledSuit, T = m_trump;
  const bool suitT = T < 4;
  partnerWins = false;
  targetSuit = m_winSuit;
  targetRank = m_winRank;
  if (m_cardsInTrick == 1) {
    if (m_len[lho][L] > 0) {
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

bool Ulcisci::mCannotWin(int seat, const sMoveCard& mv, int targetSuit, int targetRank) const {
  const int lho = (seat + 1) % 4, pd = (seat + 2) % 4, rho = (seat + 3) % 4;
  const int s = mv.suit, r = mv.rank, T = m_trump;
  const bool suitT = T < 4;
  if (m_cardsInTrick == 0) {
    if (!m_hold[pd][s] && suitT && s != T && m_hold[pd][T]) {
      // Partner ruffs: lost only to an opponent who over-ruffs.
      return (!m_hold[lho][s] && m_hold[lho][T] > m_hold[pd][T]) ||
             (!m_hold[rho][s] && m_hold[rho][T] > m_hold[pd][T]);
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

int Ulcisci::mEquivalentCards(int seat, int suit, int rank) const {
  const int live = ~m_gone[suit] & 0x1FFF;
  const int above = live & ~((rank << 1) - 1);
  const int own = m_hold[seat][suit];
  const int others = above & ~own;
  if (!others) return rank | (own & above);
  return rank | (own & above & (LowestCard(others) - 1));
}

int Ulcisci::mGenerateMoves(int seat, sMoveCard* moves) const {
  int n = 0;
  const bool lead = m_cardsInTrick == 0;
  const bool follow = !lead && m_hold[seat][m_ledSuit];
  for (int s = 0; s < 4; ++s) {
    if (follow && s != m_ledSuit) continue;
    int h = m_hold[seat][s];
    while (h) {
      const int c = LowestCard(h);
      moves[n++] = sMoveCard{s, c};
      h &= ~mEquivalentCards(seat, s, c);
    }
  }
  if (n < 2) return n;
  auto toFront = [&](int i, int to) {
    if (i <= to) return;
    const sMoveCard m = moves[i];
    for (int j = i; j > to; --j) moves[j] = moves[j - 1];
    moves[to] = m;
  };
  const int pd = (seat + 2) % 4;
  if (lead) {
    // Highest cards of each suit first: cashing winners settles most leads.
    int first = 0;
    for (int s = 0; s < 4; ++s) {
      int last = -1;
      for (int i = first; i < n; ++i)
        if (moves[i].suit == s) last = i;
      if (last >= 0) toFront(last, first++);
    }
  } else if (follow) {
    if (m_winSuit == m_ledSuit && m_hold[seat][m_ledSuit] > m_winRank) {
      int k = 0;
      while (k < n && moves[k].rank < m_winRank) ++k;
      if (m_cardsInTrick == 3) {
        if (m_winner != pd) toFront(k, 0);
      } else if (m_winner != pd) {
        toFront(k, 0);
      }
    }
  } else if (m_trump < 4 && m_hold[seat][m_trump]) {
    const bool partnerWinning = m_winner == pd;
    int k = -1;
    for (int i = 0; i < n; ++i)
      if (moves[i].suit == m_trump && (m_winSuit != m_trump || moves[i].rank > m_winRank)) {
        k = i;
        break;
      }
    if (!partnerWinning && k >= 0) toFront(k, 0);
  }
  return n;
}

int Ulcisci::mQuickTricks(int suit) const {
  const int leader = m_leaders[m_trick];
  int top = 0;
  for (int seat = 1; seat < 4; ++seat)
    if (m_hold[seat][suit] > m_hold[top][suit]) top = seat;
  if (!m_hold[top][suit]) return 0;
  const bool sameSide = top % 2 == leader % 2;
  int longer = top;
  if (m_len[(top + 2) % 4][suit] > m_len[top][suit]) longer = (top + 2) % 4;
  int h1 = m_hold[longer][suit], l1 = m_len[longer][suit];
  int h2 = m_hold[(longer + 2) % 4][suit], l2 = m_len[(longer + 2) % 4][suit];
  int o1 = m_hold[(longer + 1) % 4][suit], o2 = m_hold[(longer + 3) % 4][suit];
  int tricks = 0;
  bool leadInLong = false;
  bool finished = true;  // the loop ran out of opponents' and short-hand cards
  while (o1 || o2 || l2 > 0) {
    if (l2 == 0 && !leadInLong) {
      finished = false;
      break;
    }
    const int oppTop = HighestCard(o1 | o2);
    if (o1) o1 &= ~LowestCard(o1);
    if (o2) o2 &= ~LowestCard(o2);
    if (h2 > oppTop) {
      const int c = HighestCard(h2);
      h2 &= ~c;
      --l2;
      ++tricks;
      if (!h2 && h1 > c) {
        const int above = h1 & ~((c << 1) - 1);
        h1 &= ~LowestCard(above);
        leadInLong = true;
      } else {
        if (h1) h1 &= ~LowestCard(h1);
        leadInLong = false;
      }
      if (l1 > 0) --l1;
    } else if (!(h1 > oppTop)) {
      finished = false;
      break;
    } else {
      h1 &= ~HighestCard(h1);
      --l1;
      leadInLong = true;
      ++tricks;
      if (h2) {
        --l2;
        if (l2 == 0) {
          h2 = 0;
        } else if (!o1 && !o2) {
          h2 &= ~HighestCard(h2);
        } else {
          const int n1 = CardCount(o1), n2 = CardCount(o2);
          const int ref = n1 > n2 ? HighestCard(o1) : n2 > n1 ? HighestCard(o2) : HighestCard(o1 | o2);
          const int below = h2 & (ref - 1);
          h2 &= ~(below ? HighestCard(below) : LowestCard(h2));
        }
      }
    }
  }
  if (finished && leadInLong) tricks += l1;
  return sameSide ? tricks : -tricks;
}

std::pair<int, int> Ulcisci::mTrickBounds() const {
  const int leader = m_leaders[m_trick];
  const int lho = (leader + 1) % 4, pd = (leader + 2) % 4, rho = (leader + 3) % 4;
  const int T = m_trump;
  const bool suitT = T < 4;
  int lower = 0, upper = 13 - m_trick;
  bool drawn = false;
  int tL = suitT ? m_len[leader][T] : 0, tLHO = suitT ? m_len[lho][T] : 0;
  int tP = suitT ? m_len[pd][T] : 0, tR = suitT ? m_len[rho][T] : 0;
  if (suitT && tL > 0 && (tLHO > 0 || tR > 0)) {
    int q = mQuickTricks(T);
    if (q >= tLHO && q >= tR) {
      q = std::max(tLHO, tR);
      lower += q;
      tLHO = tR = 0;
      tL = std::max(0, tL - q);
      tP -= q;
      if (tP < 0) tP = 0;
      else drawn = true;
    }
  }
  if (tLHO == 0 && tR == 0) {
    int X = 0, Y = 0, Z = 0;
    for (int s = 0; s < 4; ++s) {
      if (suitT && s == T) continue;
      if ((m_len[leader][s] == 0 && tP == 0) || (m_len[pd][s] == 0 && drawn)) continue;
      const int q = mQuickTricks(s);
      if (q < 0) continue;
      if (m_len[leader][s] > 0) lower += q;
      else Z += q;
      if (m_len[leader][s] > m_len[pd][s]) {
        if (q >= m_len[pd][s]) Y += m_len[leader][s] - q;
      } else if (q >= m_len[leader][s]) {
        X += m_len[pd][s] - q;
      }
    }
    X = std::min(X, tL);
    Y = std::min(Y, tP);
    if (Y != 0) lower += Z;
    lower += X + Y + std::max(tL - X, tP - Y);
    bool canWin = false;
    for (int s = 0; s < 4 && !canWin; ++s) {
      const int opp = std::max(m_hold[lho][s], m_hold[rho][s]);
      if (m_hold[leader][s] > opp) canWin = true;
      else if (m_hold[leader][s] && m_hold[pd][s] > opp) canWin = true;
      else if (suitT && m_hold[leader][s] && m_hold[pd][T] && !m_hold[pd][s]) canWin = true;
    }
    if (!canWin) --upper;
  } else if (tL == 0 && tP == 0) {
    for (int s = 0; s < 4; ++s) {
      if (suitT && s == T) continue;
      int q = mQuickTricks(s);
      if (q >= 0 && m_len[leader][s] > 0) {
        if (tLHO > 0 && q > m_len[lho][s]) q = m_len[lho][s];
        if (tR > 0 && q > m_len[rho][s]) q = m_len[rho][s];
        lower += q;
      }
    }
    // Every trump of an opponent is played to a different trick of his and wins it, since the
    // side on lead holds none.
    upper -= std::max(tLHO, tR);
  } else {
    const int ours = m_hold[leader][T] | m_hold[pd][T];
    const int theirs = m_hold[lho][T] | m_hold[rho][T];
    if (ours > theirs) {
      const int q = std::min(CardCount(ours & ~((HighestCard(theirs) << 1) - 1)), std::max(tL, tP));
      lower += q;
    } else {
      const int q = std::min(CardCount(theirs & ~((HighestCard(ours) << 1) - 1)), std::max(tLHO, tR));
      upper -= q;
    }
    for (int s = 0; s < 4; ++s) {
      if (s == T || !m_hold[leader][s]) continue;
      int q = mQuickTricks(s);
      if (q > 0) {
        if (m_len[lho][s] < q && tLHO > 0) q = m_len[lho][s];
        if (m_len[rho][s] < q && tR > 0) q = m_len[rho][s];
        lower += q;
      }
    }
  }
  lower = std::min(lower, 13 - m_trick);
  return {lower, upper};
}
