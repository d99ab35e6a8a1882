// Move generation of the checking solver: the suit analysis made at the start of each trick, the
// grouping of a seat's cards into equivalent cards and the order in which the search tries them.
// Order and grouping only decide how soon the search finds its cut-offs, never its answer.

#include "core/Ut.h"
#include "play/SolverTables.h"
#include "play/Ulcisci.h"

using solver_tables::CardCount;
using solver_tables::HighestCard;
using solver_tables::LowestCard;

namespace {

// Position of the first move of the suit at or after `first`, -1 when there is none.
int LowestMoveOfSuit(const Ulcisci::MoveList& moves, int first, int count, int suit) {
  for (int i = first; i < count; ++i)
    if (moves[i].m_suit == suit) return i;
  return -1;
}

// Position of the last move of the suit, searched from the end down to `first`, -1 for none.
int HighestMoveOfSuit(const Ulcisci::MoveList& moves, int first, int count, int suit) {
  for (int i = count - 1; i >= first; --i)
    if (moves[i].m_suit == suit) return i;
  return -1;
}

// Position of the first move from `from` on whose rank bit beats `card`, -1 for none. The lists
// searched hold one suit from the lowest group up, so this is the lowest such move.
int LowestMoveAbove(const Ulcisci::MoveList& moves, int from, int count, int card) {
  for (int i = from; i < count; ++i)
    if (moves[i].m_mask > card) return i;
  return -1;
}

}  // namespace

void Ulcisci::mMoveToPosition(MoveList& moves, int to, int from, int count) {
  if (from >= count || to >= from) return;
  const sCard m = moves[from];
  for (int j = from; j > to; --j) moves[j] = moves[j - 1];
  moves[to] = m;
}

void Ulcisci::mReverseMoves(MoveList& moves, int from, int to) {
  while (from < to) {
    const sCard m = moves[from];
    moves[from] = moves[to];
    moves[to] = m;
    ++from;
    --to;
  }
}

void Ulcisci::mSortMoves(MoveList& moves, int count, int first, KeyList& keys) {
  for (int i = first; i <= count - 2; ++i)
    for (int j = count - 2; j >= i; --j)
      if (keys[j] > keys[j + 1]) {
        const sCard m = moves[j];
        moves[j] = moves[j + 1];
        moves[j + 1] = m;
        const int k = keys[j];
        keys[j] = keys[j + 1];
        keys[j + 1] = k;
      }
}

void Ulcisci::mAnalyseSuits() {
  const int t = m_trick;
  CFixedLenVecSuit4<int>& top = m_topCards[t];
  CFixedLenVecSuit4<int>& stoppers = m_stopperCards[t];
  CFixedLenVecPlayer4<int>& entries = m_entryCount[t];
  for (int seat = 0; seat < 4; ++seat) entries[seat] = 0;
  m_smallTrumps[t] = 0;
  for (int s = 0; s < 4; ++s) {
    top[s] = 0;
    stoppers[s] = 0;
    const int all = m_hold[0][s] | m_hold[1][s] | m_hold[2][s] | m_hold[3][s];
    if (!all) continue;
    // The run of top cards that one side holds, and how many of them each seat's partner can
    // reach by leading the suit.
    int n = 0, side = 0;
    bool stoppedByOtherSide = false;
    for (int card = HighestCard(all); card; card = HighestCard(all & (card - 1))) {
      int seat = 0;
      while (!(m_hold[seat][s] & card)) ++seat;
      if (n == 0) side = seat % 2;
      if (seat % 2 != side) {
        stoppedByOtherSide = true;
        break;
      }
      ++n;
      if (m_len[(seat + 2) % 4][s] >= n) ++entries[seat];
      top[s] |= card;
    }
    if (stoppedByOtherSide) {
      const int s1 = side, s2 = side + 2, o1 = side + 1, o2 = (side + 3) % 4;
      if (m_len[s1][s] > n || m_len[s2][s] > n) {
        if (m_len[o1][s] > n) {
          for (int k = 1; k <= n + 1; ++k) stoppers[s] |= CUt::mNthHighestCard(k, m_hold[o1][s]);
        } else if (m_len[o2][s] > n) {
          for (int k = 1; k <= n + 1; ++k) stoppers[s] |= CUt::mNthHighestCard(k, m_hold[o2][s]);
        } else {
          // The long side outlasts both opponents: its whole holding will take tricks.
          top[s] |= m_hold[s1][s] | m_hold[s2][s];
          if (n == 1 && (m_len[o1][s] > 0 || m_len[o2][s] > 0)) stoppers[s] |= top[s];
        }
      }
    }
    if (s == m_trump) {
      m_smallTrumps[t] = all & ~(top[s] | stoppers[s]);
      top[s] = 0;
      stoppers[s] = 0;
    }
  }
}

int Ulcisci::mEquivalentCards(int seat, int suit, int rank) const {
  const int live = ~m_gone[suit] & 0x1FFF;
  const int above = live & ~((rank << 1) - 1);
  const int own = m_hold[seat][suit];
  const int others = above & ~own;
  if (!others) return rank | (own & above);
  return rank | (own & above & (LowestCard(others) - 1));
}

int Ulcisci::mAppendSuit(MoveList& moves, int count, int seat, int suit) const {
  int h = m_hold[seat][suit];
  while (h) {
    const int c = LowestCard(h);
    moves[count++] = sCard{suit, c};
    h &= ~mEquivalentCards(seat, suit, c);
  }
  return count;
}

int Ulcisci::mGenerateMoves(int seat) {
  if (m_cardsInTrick == 0) return mLeadMoves(seat);
  if (m_len[seat][m_ledSuit] > 0) return mFollowMoves(seat);
  return mVoidMoves(seat);
}

int Ulcisci::mLeadMoves(int seat) {
  MoveList& moves = m_moveLists[m_trick][seat];
  const CFixedLenVecSuit4<int>& top = m_topCards[m_trick];
  const int lho = (seat + 1) % 4, pd = (seat + 2) % 4, rho = (seat + 3) % 4;
  const bool suitT = m_trump < 4;
  int count = 0;
  for (int s = 0; s < 4; ++s) count = mAppendSuit(moves, count, seat, s);
  int first = 0;
  auto toFront = [&](int i) {
    if (i < 0) return;
    mMoveToPosition(moves, first, i, count);
    ++first;
  };
  // 1. Leads that partner can ruff, unless RHO can over-ruff by being short too.
  if (suitT && mHoldsTrumps(pd)) {
    for (int s = 0; s < 4; ++s)
      if (m_len[seat][s] > 0 && m_len[pd][s] == 0 && (m_len[rho][s] > 0 || !mHoldsTrumps(rho)) &&
          (m_hold[seat][s] & ~top[s]) != 0)
        toFront(LowestMoveOfSuit(moves, first, count, s));
  }
  // 2. A trump lead while the opponents still hold small trumps that could ruff.
  if (suitT && mHoldsTrumps(seat) && ((m_hold[lho][m_trump] | m_hold[rho][m_trump]) & m_smallTrumps[m_trick]) != 0) {
    if (m_hold[seat][m_trump] > m_hold[pd][m_trump])
      toFront(HighestMoveOfSuit(moves, first, count, m_trump));
    else
      toFront(LowestMoveOfSuit(moves, first, count, m_trump));
  }
  // Neither opponent can ruff the suit.
  auto safeFromRuffs = [&](int s) {
    return !suitT || ((m_len[lho][s] > 0 || !mHoldsTrumps(lho)) && (m_len[rho][s] > 0 || !mHoldsTrumps(rho)));
  };
  auto beatsBoth = [&](int h, int s) { return h > m_hold[lho][s] && h > m_hold[rho][s]; };
  // 3. Without entries to partner's top cards, cash the seat's own winners first.
  if (m_entryCount[m_trick][seat] == 0) {
    for (int s = 0; s < 4; ++s)
      if (m_len[seat][s] > 0 && safeFromRuffs(s) && beatsBoth(m_hold[seat][s], s))
        toFront(HighestMoveOfSuit(moves, first, count, s));
  }
  // 4. Low to partner's winners, or the seat's own winners when partner can reach them.
  for (int s = 0; s < 4; ++s) {
    if (m_len[seat][s] == 0 || !safeFromRuffs(s)) continue;
    if (beatsBoth(m_hold[pd][s], s))
      toFront(LowestMoveOfSuit(moves, first, count, s));
    else if (m_entryCount[m_trick][seat] != 0 && beatsBoth(m_hold[seat][s], s))
      toFront(HighestMoveOfSuit(moves, first, count, s));
  }
  // 5. The rest by how little the suit gives away: 0 for a card that wins with partner's help,
  // else the length of the suit's top run, cut to a short hand that can ruff.
  for (int i = first; i < count; ++i) {
    const int s = moves[i].m_suit;
    int key;
    if ((moves[i].m_mask | m_hold[pd][s]) > (m_hold[lho][s] | m_hold[rho][s]))
      key = 0;
    else
      key = CardCount(top[s]);
    if (suitT && s != m_trump) {
      if (mHoldsTrumps(seat) && m_len[seat][s] < key) key = m_len[seat][s];
      if (mHoldsTrumps(pd) && m_len[pd][s] < key) key = m_len[pd][s];
    }
    m_leadKeys[i] = key;
  }
  mSortMoves(moves, count, first, m_leadKeys);
  return count;
}

int Ulcisci::mFollowMoves(int seat) {
  MoveList& moves = m_moveLists[m_trick][seat];
  const int L = m_ledSuit;
  const int lho = (seat + 1) % 4, pd = (seat + 2) % 4;
  const bool suitT = m_trump < 4;
  const int count = mAppendSuit(moves, 0, seat, L);
  if (count == 1) return count;
  const int own = m_hold[seat][L];
  // Lowest first is right when the seat cannot beat the card winning the trick.
  if (!(own > m_winRank) || m_winSuit != L) return count;
  const int k = LowestMoveAbove(moves, 0, count, m_winRank);
  auto moveTo = [&](int from, int to) {
    if (from >= 0) mMoveToPosition(moves, to, from, count);
  };
  const int lhoL = m_hold[lho][L], pdL = m_hold[pd][L];
  const bool lhoCanRuff = lhoL == 0 && suitT && mHoldsTrumps(lho);
  if (m_cardsInTrick == 3) {
    // Fourth hand: duck under partner's winner first, else win as cheaply as possible.
    if (m_winner == pd)
      moveTo(k, 1);
    else
      moveTo(k, 0);
  } else if (m_cardsInTrick == 2) {
    if (m_winner == pd) {
      if (lhoCanRuff) {
      } else if (lhoL < m_winRank) {
        moveTo(k, 1);
      } else if (lhoL < own) {
        moveTo(LowestMoveAbove(moves, 0, count, lhoL), 0);
      }
    } else {
      if (lhoL < m_winRank) {
        moveTo(k, 0);
      } else if (lhoL > own) {
        if (LowestCard(lhoL) < m_winRank) moveTo(k, 0);
      } else {
        moveTo(LowestMoveAbove(moves, 0, count, lhoL), 0);
      }
    }
  } else {
    const bool partnerCanRuff = pdL == 0 && suitT && mHoldsTrumps(pd);
    const int pdLow = LowestCard(pdL);
    if (pdLow > lhoL && pdLow > m_winRank) {
      // Partner wins with any card: stay below his lowest, or try overtaking it second.
      if (!(own < pdLow)) {
        const int i = LowestMoveAbove(moves, 0, count, pdLow);
        if (i > 0) moveTo(i, 1);
      }
    } else if (lhoL > own) {
      moveTo(k, 1);
    } else if (lhoCanRuff) {
      if (pdL < m_winRank && !partnerCanRuff) moveTo(k, 0);
    } else {
      const int top = lhoL > m_winRank ? lhoL : m_winRank;
      if (pdL < top) {
        moveTo(k, 0);
        if (moves[0].m_mask < top) moveTo(LowestMoveAbove(moves, 1, count, top), 1);
      } else if (m_len[pd][L] > m_len[seat][L]) {
        moveTo(k, 0);
      }
    }
  }
  return count;
}

int Ulcisci::mVoidMoves(int seat) {
  MoveList& moves = m_moveLists[m_trick][seat];
  const CFixedLenVecSuit4<int>& top = m_topCards[m_trick];
  const CFixedLenVecSuit4<int>& stoppers = m_stopperCards[m_trick];
  const int L = m_ledSuit;
  const int lho = (seat + 1) % 4, pd = (seat + 2) % 4, rho = (seat + 3) % 4;
  const bool suitT = m_trump < 4;
  int count = 0;
  for (int s = 0; s < 4; ++s) count = mAppendSuit(moves, count, seat, s);
  int first = 0;
  bool placed[4] = {false, false, false, false};
  auto place = [&](int s) {
    const int i = LowestMoveOfSuit(moves, first, count, s);
    placed[s] = true;
    if (i < 0) return;
    mMoveToPosition(moves, first, i, count);
    ++first;
  };
  // 1. Discards that cost nothing: cards of neither a top run nor its stoppers.
  for (int s = 0; s < 4; ++s)
    if (s != m_trump && (m_hold[seat][s] & ~(top[s] | stoppers[s])) != 0) place(s);
  // 2. Whether partner takes the trick anyway.
  bool partnerWins = false;
  if (m_cardsInTrick == 1) {
    partnerWins = m_hold[pd][L] > m_winRank && m_hold[pd][L] > m_hold[lho][L];
    if (suitT && m_trump != L) {
      const bool lhoRuffs = m_len[lho][L] == 0 && mHoldsTrumps(lho);
      if (m_len[pd][L] == 0 && mHoldsTrumps(pd))
        partnerWins = lhoRuffs ? m_hold[pd][m_trump] > m_hold[lho][m_trump] : true;
      else if (lhoRuffs)
        partnerWins = false;
    }
  } else if (m_cardsInTrick == 2) {
    partnerWins = m_winner == pd && m_hold[lho][L] < m_winRank;
    if (suitT && m_trump != L && (m_winSuit != L || (m_len[lho][L] == 0 && mHoldsTrumps(lho)))) partnerWins = false;
  } else {
    partnerWins = m_winner == pd;
  }
  // 3. With partner winning, shed stoppers (partner's side no longer needs them); otherwise
  // unblock top cards, those of a suit the seat does not hold alone first.
  if (partnerWins) {
    for (int s = 0; s < 4; ++s)
      if (s != m_trump && !placed[s] && (m_hold[seat][s] & stoppers[s]) != 0) place(s);
  } else {
    for (int s = 0; s < 4; ++s)
      if (s != m_trump && !placed[s] && (m_hold[seat][s] & top[s]) != 0 &&
          (m_hold[seat][s] != top[s] || (m_len[lho][s] == 0 && m_len[rho][s] == 0)))
        place(s);
    for (int s = 0; s < 4; ++s)
      if (s != m_trump && !placed[s] && (m_hold[seat][s] & top[s]) != 0) place(s);
  }
  // 4. Every other side suit the seat holds.
  for (int s = 0; s < 4; ++s)
    if (s != m_trump && !placed[s] && m_len[seat][s] > 0) place(s);
  // 5. The lowest ruff: first when partner is not winning, right after the free discards when he
  // is. Then one reversal brings the remaining trumps ahead of the discards before them.
  if (suitT && mHoldsTrumps(seat)) {
    const int i = LowestMoveOfSuit(moves, first, count, m_trump);
    if (i >= 0) {
      mMoveToPosition(moves, partnerWins ? first : 0, i, count);
      ++first;
      const int t = LowestMoveOfSuit(moves, first, count, m_trump);
      if (t >= 0) {
        int j = t + 1;
        while (j < count && moves[j].m_suit == m_trump) ++j;
        if (j < count) mReverseMoves(moves, first, j - 1);
      }
    }
  }
  return count;
}
