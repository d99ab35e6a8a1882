// Move generation, move ordering and quick-trick bounds of CVaskSearch. The ordering only
// changes how soon a node is settled, never the answer; the quick tricks must never exceed what
// the side on lead surely takes, since a node they settle is stored and reused.

#include <algorithm>

#include "play/SolverTables.h"
#include "play/VaskSearch.h"

using solver_tables::CardCount;
using solver_tables::HighestCard;
using solver_tables::LowestCard;
using solver_tables::LowestRank;

namespace {

// Weights of the lead key, in units of the key (16 per step of the opponents' length product).
constexpr int kCashKeyBonus = 100;
constexpr int kFinesseKeyBonus = 50;
constexpr int kIntoTenaceKeyPenalty = 50;

// Appends one move per run of touching cards of `mine` in suit s (highest first); cards in
// `others` separate runs.
int AddGroups(int s, int mine, int others, int first, int* suits, int* cards, int* groups) {
  int n = first;
  while (mine) {
    const int top = HighestCard(mine);
    int group = top;
    int rest = mine & ~top;
    int last = top;
    while (rest) {
      const int next = HighestCard(rest);
      const int between = (last - 1) & ~((next << 1) - 1);
      if (between & others) break;
      group |= next;
      rest &= ~next;
      last = next;
    }
    suits[n] = s;
    cards[n] = top;
    groups[n] = group;
    ++n;
    mine &= ~group;
  }
  return n;
}

// Moves the entry at `from` to `to`, shifting the entries in between by one place.
template <class M>
void MoveEntry(M* moves, int from, int to) {
  if (from == to) return;
  const M m = moves[from];
  if (from > to) {
    for (int j = from; j > to; --j) moves[j] = moves[j - 1];
  } else {
    for (int j = from; j < to; ++j) moves[j] = moves[j + 1];
  }
  moves[to] = m;
}

// Index of the cheapest move at or after `start` whose card ranks above x (the list runs from
// high to low), -1 when there is none.
template <class M>
int CheapestAbove(const M* moves, int start, int count, int x) {
  for (int j = count - 1; j >= start; --j)
    if (moves[j].card > x) return j;
  return -1;
}

// The cheapest card above x first, then the lowest card second when that is another card.
template <class M>
void CheapestAboveThenLowest(M* moves, int count, int x) {
  const int k = CheapestAbove(moves, 0, count, x);
  if (k < 0) return;
  MoveEntry(moves, k, 0);
  if (k != count - 1) MoveEntry(moves, count - 1, 1);
}

// The lowest card first, then the cheapest card above x second when there is one.
template <class M>
void LowestThenCheapestAbove(M* moves, int count, int x) {
  MoveEntry(moves, count - 1, 0);
  if (moves[0].card > x) return;  // the lowest card is itself the cheapest above x
  const int k = CheapestAbove(moves, 1, count, x);
  if (k > 1) MoveEntry(moves, k, 1);
}

}  // namespace

int CVaskSearch::mCurrentWinnerPos(int pos) const {
  int w = 0;
  for (int i = 1; i < pos; ++i) {
    if (m_trickSuit[i] == m_trickSuit[w]) {
      if (m_trickCard[i] > m_trickCard[w]) w = i;
    } else if (m_trickSuit[i] == m_trump) {
      w = i;
    }
  }
  return w;
}

int CVaskSearch::mGenerateMoves(int player, int pos, sMove* moves) {
  int suits[13], cards[13], groups[13];
  int n = 0;
  const int* mine = m_hand[player];
  if (pos > 0 && mine[m_trickSuit[0]]) {
    const int s = m_trickSuit[0];
    int others = 0;
    for (int k = 1; k < 4; ++k) others |= m_hand[(player + k) & 3][s];
    for (int i = 0; i < pos; ++i)
      if (m_trickSuit[i] == s) others |= m_trickCard[i];
    n = AddGroups(s, mine[s], others, 0, suits, cards, groups);
  } else {
    for (int s = 0; s < 4; ++s) {
      if (!mine[s]) continue;
      int others = 0;
      for (int k = 1; k < 4; ++k) others |= m_hand[(player + k) & 3][s];
      for (int i = 0; i < pos; ++i)
        if (m_trickSuit[i] == s) others |= m_trickCard[i];
      n = AddGroups(s, mine[s], others, n, suits, cards, groups);
    }
  }
  for (int i = 0; i < n; ++i) moves[i] = sMove{suits[i], cards[i], groups[i], 0};
  if (n < 2) return n;

  if (pos == 2 && mine[m_trickSuit[0]]) {
    // Third hand is ordered by rules that place the cards directly.
    mOrderThirdHand(player, moves, n);
    return n;
  }
  if (pos == 0)
    mScoreLead(player, moves, n);
  else if (mine[m_trickSuit[0]])
    mScoreFollow(player, pos, moves, n);
  else
    mScoreVoid(player, pos, moves, n);

  // Stable insertion sort, best score first.
  for (int i = 1; i < n; ++i) {
    const sMove m = moves[i];
    int j = i - 1;
    while (j >= 0 && moves[j].score < m.score) {
      moves[j + 1] = moves[j];
      --j;
    }
    moves[j + 1] = m;
  }
  return n;
}

// Leader: the suits in which the opponents' lengths multiply to the least come first (an
// opponent void counts as holding every remaining card, so suits he ruffs or discards on go
// last), partner's length breaking ties. On top of that key: suits whose top card the side holds
// (and no opponent ruffs) come earlier, a finesse through the left-hand opponent too, while
// leading into the right-hand opponent's winners comes later. Within a suit the highest card
// goes first when the leader holds the suit's top card, the lowest otherwise.
void CVaskSearch::mScoreLead(int player, sMove* moves, int count) {
  const int lho = (player + 1) & 3, pd = (player + 2) & 3, rho = (player + 3) & 3;
  const int* mine = m_hand[player];
  const bool suitContract = m_trump < 4;
  const int left = CardCount(mine[0]) + CardCount(mine[1]) + CardCount(mine[2]) + CardCount(mine[3]);
  int key[4];
  int top[4];
  for (int s = 0; s < 4; ++s) {
    const int lh = m_hand[lho][s], rh = m_hand[rho][s], ph = m_hand[pd][s], me = mine[s];
    const int l = lh ? CardCount(lh) : left, r = rh ? CardCount(rh) : left;
    int k = l * r * 16 + CardCount(ph);
    const int all = lh | rh | ph | me;
    top[s] = HighestCard(all);
    const int second = HighestCard(all & ~top[s]);
    const bool ruffed = suitContract && s != m_trump &&
                        ((!lh && m_hand[lho][m_trump]) || (!rh && m_hand[rho][m_trump]));
    if (!ruffed && (me & top[s]) && (lh | rh)) k -= kCashKeyBonus;
    if (!ruffed && (ph & top[s]) && me) k -= kCashKeyBonus;
    if ((lh & top[s]) && (ph & second)) k -= kFinesseKeyBonus;
    if ((rh & top[s]) && ((me | ph) & second)) k += kIntoTenaceKeyPenalty;
    const int ours = me | ph, theirs = lh | rh;
    const int theirWinners = !ours ? theirs : theirs & ~((HighestCard(ours) << 1) - 1);
    if (theirWinners && !(theirWinners & lh)) k += kIntoTenaceKeyPenalty;
    key[s] = k;
  }
  for (int i = 0; i < count; ++i) {
    const int s = moves[i].suit;
    const int within = (mine[s] & top[s]) ? 0 : 14 - LowestRank(moves[i].card);
    moves[i].score = -key[s] * 32 + within;
  }
}

// Second and fourth hand who can follow (third hand has its own rules).
void CVaskSearch::mScoreFollow(int player, int pos, sMove* moves, int count) {
  const int s = m_trickSuit[0];
  const int w = mCurrentWinnerPos(pos);
  const int winSeat = (m_trickLeader + w) & 3;
  const bool partnerWinning = ((winSeat ^ player) & 1) == 0;
  const bool ruffed = m_trickSuit[w] != s;
  const int winCard = m_trickCard[w];
  const int lho = (player + 1) & 3;
  // Cards above the current winner: cheapest first is usually right; lowest card otherwise.
  for (int i = 0; i < count; ++i) {
    sMove& mv = moves[i];
    const int rankScore = -LowestRank(mv.card);  // lower cards score higher
    int score = rankScore;
    const bool beats = !ruffed && mv.card > winCard;
    if (pos == 3) {
      if (!partnerWinning && beats) score = 50 + rankScore;
    } else {
      // Second hand low, unless a card that beats everything to come is cheap.
      const int third = m_hand[lho][s];
      const int fourth = m_hand[(player + 2) & 3][s];
      if (beats && mv.card > third && !(fourth > third && fourth > winCard)) score = 10 + rankScore;
      else score = rankScore;
    }
    mv.score = score;
  }
}

// Third hand who can follow: the cheapest card that beats partner's opponent and fourth hand
// when it can, low when partner's card already holds the trick or fourth hand sits over him.
void CVaskSearch::mOrderThirdHand(int player, sMove* moves, int count) {
  const int s = m_trickSuit[0];
  const int led = m_trickCard[0];
  const bool suitContract = m_trump < 4;
  int best = led;
  if (m_trickSuit[1] == s) {
    if (m_trickCard[1] > best) best = m_trickCard[1];
  } else if (suitContract && m_trickSuit[1] == m_trump) {
    best = 0x2000;  // ruffed: no card of the suit led wins
  }
  const int hold = m_hand[player][s];
  if (hold < best) {
    MoveEntry(moves, count - 1, 0);
    return;
  }
  const int next = (player + 1) & 3;
  const int fourth = m_hand[next][s];
  if (best != led) {
    // Second hand beat partner's card.
    if (fourth < best) {
      CheapestAboveThenLowest(moves, count, best);
    } else if (fourth < hold) {
      const int k = CheapestAbove(moves, 0, count, HighestCard(fourth));
      if (k >= 0) MoveEntry(moves, k, 0);
    } else if (LowestCard(fourth) > hold) {
      MoveEntry(moves, count - 1, 0);
    } else {
      CheapestAboveThenLowest(moves, count, best);
    }
  } else if (suitContract && !fourth && m_hand[next][m_trump]) {
    MoveEntry(moves, count - 1, 0);
  } else if (fourth < best) {
    LowestThenCheapestAbove(moves, count, best);
  } else if (fourth < hold) {
    const int k = CheapestAbove(moves, 0, count, HighestCard(fourth));
    if (k >= 0) MoveEntry(moves, k, 0);
  } else {
    MoveEntry(moves, count - 1, 0);
  }
}

void CVaskSearch::mScoreVoid(int player, int pos, sMove* moves, int count) {
  const int led = m_trickSuit[0];
  const int w = mCurrentWinnerPos(pos);
  const int winSeat = (m_trickLeader + w) & 3;
  const bool partnerWinning = ((winSeat ^ player) & 1) == 0;
  const int winCard = m_trickCard[w];
  const bool winIsTrump = m_trump < 4 && m_trickSuit[w] == m_trump;
  bool partnerSure = false;
  if (partnerWinning) {
    partnerSure = true;
    for (int p = pos + 1; p < 4; ++p) {
      const int seat = (m_trickLeader + p) & 3;
      if ((seat & 1) == (player & 1)) continue;
      const int h = m_hand[seat][led];
      if (winIsTrump) {
        if (!h && HighestCard(m_hand[seat][m_trump]) > winCard) partnerSure = false;
      } else {
        if (h > winCard) partnerSure = false;
        if (!h && m_trump < 4 && m_hand[seat][m_trump]) partnerSure = false;
      }
    }
  }
  for (int i = 0; i < count; ++i) {
    sMove& mv = moves[i];
    const int s = mv.suit;
    const bool lowestOfSuit = (LowestCard(m_hand[player][s]) & mv.group) != 0;
    if (m_trump < 4 && s == m_trump) {
      const bool wins = !winIsTrump || mv.card > winCard;
      if (partnerSure || !wins) {
        mv.score = -100 - LowestRank(mv.card);
      } else {
        // Cheapest winning ruff first; a higher ruff when an opponent still to play could
        // over-ruff.
        int over = 0;
        for (int p = pos + 1; p < 4; ++p) {
          const int seat = (m_trickLeader + p) & 3;
          if ((seat & 1) == (player & 1)) continue;
          if (!m_hand[seat][led]) over |= m_hand[seat][m_trump];
        }
        const int top = HighestCard(over);
        mv.score = (mv.card > top ? 80 : 40) - LowestRank(mv.card);
      }
    } else {
      // Discards: low cards of long suits without winners first.
      int score = lowestOfSuit ? 20 : -20;
      score += CardCount(m_hand[player][s]);
      score -= LowestRank(mv.card);
      mv.score = score;
    }
  }
}

// Rounds of suit s that the leader cashes from the top while keeping the lead: each card led
// beats every opponent still holding the suit, no opponent holding trumps is void (he could
// ruff), and partner neither overtakes nor could be forced to ruff. `last` is the lowest card
// counted, below which no rank mattered.
int CVaskSearch::mCashSuit(int leader, int s, bool lhoTrumps, bool rhoTrumps, bool pdTrumps,
                           int& counted) const {
  const int lho = (leader + 1) & 3, pd = (leader + 2) & 3, rho = (leader + 3) & 3;
  const bool trumpSuit = m_trump < 4 && s == m_trump;
  const bool ruffs = m_trump < 4 && !trumpSuit;
  const int lh = m_hand[lho][s], rh = m_hand[rho][s];
  const int lenO1 = CardCount(lh), lenO2 = CardCount(rh);
  const int lenP = CardCount(m_hand[pd][s]);
  const int pTop = HighestCard(m_hand[pd][s]);
  const int o1Top = HighestCard(lh), o2Top = HighestCard(rh);
  int cur = m_hand[leader][s];
  int got = 0;
  counted = 0;
  for (int i = 1; cur; ++i) {
    const int c = HighestCard(cur);
    if (lenO1 >= i && o1Top > c) break;
    if (lenO2 >= i && o2Top > c) break;
    if (ruffs && ((lenO1 < i && lhoTrumps) || (lenO2 < i && rhoTrumps))) break;
    if (lenP >= i) {
      if (pTop > c) break;
    } else if (ruffs && pdTrumps) {
      break;
    }
    ++got;
    counted |= c;
    cur &= ~c;
  }
  return got;
}

namespace {

// Relevance of a cashing plan that needs only `needed` of its rounds: the rounds with the
// highest cards are kept (a higher lowest card holds for more positions); `forced` rounds of
// suit `forcedSuit` come first. Per suit the lowest card kept goes into rel.
void SelectRounds(const int counted[4], int needed, int forcedSuit, int forced, uint16_t rel[4]) {
  int left[4] = {counted[0], counted[1], counted[2], counted[3]};
  int low[4] = {0, 0, 0, 0};
  for (int k = 0; k < forced && left[forcedSuit]; ++k, --needed) {
    const int c = HighestCard(left[forcedSuit]);
    low[forcedSuit] = c;
    left[forcedSuit] &= ~c;
  }
  while (needed-- > 0) {
    int best = -1;
    for (int s = 0; s < 4; ++s)
      if (left[s] && (best < 0 || HighestCard(left[s]) > HighestCard(left[best]))) best = s;
    if (best < 0) break;
    const int c = HighestCard(left[best]);
    low[best] = c;
    left[best] &= ~c;
  }
  for (int s = 0; s < 4; ++s) rel[s] = static_cast<uint16_t>(rel[s] | low[s]);
}

}  // namespace

int CVaskSearch::mCashingTricks(int leader, int needed, uint16_t rel[4]) const {
  const int lho = (leader + 1) & 3, pd = (leader + 2) & 3, rho = (leader + 3) & 3;
  const bool suitContract = m_trump < 4;
  const bool lhoTrumps = suitContract && m_hand[lho][m_trump];
  const bool rhoTrumps = suitContract && m_hand[rho][m_trump];
  const bool pdTrumps = suitContract && m_hand[pd][m_trump];
  // Side suits first, the trump suit last: while side suits are cashed, an opponent with trumps
  // always follows (we stop before he could ruff), so the trump holdings stay as they are.
  int tricks = 0;
  int counted[4] = {0, 0, 0, 0};
  for (int s = 0; s < 4; ++s) {
    if (!m_hand[leader][s]) continue;
    tricks += mCashSuit(leader, s, lhoTrumps, rhoTrumps, pdTrumps, counted[s]);
  }
  int forcedSuit = 0, forced = 0;
  if (suitContract && (lhoTrumps || rhoTrumps) && m_hand[leader][m_trump]) {
    // Or draw trumps first: once the opponents have none, side suits cannot be ruffed.
    const int t = m_trump;
    int c2[4] = {0, 0, 0, 0};
    const int drawn = mCashSuit(leader, t, lhoTrumps, rhoTrumps, pdTrumps, c2[t]);
    const int oppLen = std::max(CardCount(m_hand[lho][t]), CardCount(m_hand[rho][t]));
    if (drawn >= oppLen) {
      int total = drawn;
      const bool pdStill = CardCount(m_hand[pd][t]) > drawn;
      for (int s = 0; s < 4; ++s) {
        if (s == t || !m_hand[leader][s]) continue;
        total += mCashSuit(leader, s, false, false, pdStill, c2[s]);
      }
      if (total > tricks) {
        tricks = total;
        for (int s = 0; s < 4; ++s) counted[s] = c2[s];
        forcedSuit = t;
        forced = oppLen;
      }
    }
  }
  if (tricks >= needed) SelectRounds(counted, needed, forcedSuit, forced, rel);
  return tricks;
}

int CVaskSearch::mQuickTricks(int leader, int needed, uint16_t rel[4]) {
  uint16_t r1[4] = {0, 0, 0, 0};
  int best = mCashingTricks(leader, needed, r1);
  if (best >= needed) {
    for (int s = 0; s < 4; ++s) rel[s] = r1[s];
    return best;
  }
  // Cross to partner: a low card to a suit in which partner's highest card beats both
  // opponents (who cannot ruff it) gives one trick and the lead in partner's hand.
  const int lho = (leader + 1) & 3, pd = (leader + 2) & 3, rho = (leader + 3) & 3;
  const bool suitContract = m_trump < 4;
  for (int e = 0; e < 4; ++e) {
    const int mine = m_hand[leader][e];
    const int ph = m_hand[pd][e];
    if (!mine || !ph) continue;
    const int lh = m_hand[lho][e], rh = m_hand[rho][e];
    const int pTop = HighestCard(ph);
    if (pTop < HighestCard(lh | rh) || pTop < LowestCard(mine)) continue;
    if (suitContract && e != m_trump && ((!lh && m_hand[lho][m_trump]) || (!rh && m_hand[rho][m_trump])))
      continue;
    // Before crossing, the leader may cash suits of his own, as long as partner can always
    // play a card of those suits to them (then no card of partner's is ever forced away).
    // Kept to positions where partner cannot be made to ruff.
    const bool cashFirst = !suitContract || !m_hand[pd][m_trump];
    int gL[4] = {0, 0, 0, 0}, cL[4] = {0, 0, 0, 0};
    int sumL = 0, supply = 0;
    if (cashFirst) {
      const bool lt = suitContract && m_hand[lho][m_trump], rt = suitContract && m_hand[rho][m_trump];
      for (int s = 0; s < 4; ++s) {
        if (s == e || !m_hand[leader][s]) continue;
        gL[s] = mCashSuit(leader, s, lt, rt, false, cL[s]);
        if (gL[s]) {
          sumL += gL[s];
          supply += CardCount(m_hand[pd][s]);
        }
      }
    }
    // The crossing trick: leader's lowest, the opponents' lowest, partner's top. A void
    // opponent discards; pretending he threw nothing of value can only lower the count.
    const int low = LowestCard(mine), l1 = LowestCard(lh), r1c = LowestCard(rh);
    m_hand[leader][e] ^= low;
    m_hand[pd][e] ^= pTop;
    m_hand[lho][e] ^= l1;
    m_hand[rho][e] ^= r1c;
    uint16_t r2[4] = {0, 0, 0, 0};
    int got = 1 + mCashingTricks(pd, needed - 1, r2);
    if (sumL > 0 && sumL <= supply) {
      const bool lt = suitContract && m_hand[rho][m_trump], rt = suitContract && m_hand[lho][m_trump];
      const bool pt = suitContract && m_hand[leader][m_trump];
      int total = sumL + 1;
      int cP[4] = {0, 0, 0, 0};
      for (int s = 0; s < 4; ++s)
        if (!gL[s] && m_hand[pd][s]) total += mCashSuit(pd, s, lt, rt, pt, cP[s]);
      if (total > got) {
        got = total;
        for (int s = 0; s < 4; ++s)
          r2[s] = static_cast<uint16_t>(gL[s] ? LowestCard(cL[s]) : LowestCard(cP[s]));
      }
    }
    m_hand[leader][e] ^= low;
    m_hand[pd][e] ^= pTop;
    m_hand[lho][e] ^= l1;
    m_hand[rho][e] ^= r1c;
    if (got > best) best = got;
    if (got >= needed) {
      for (int s = 0; s < 4; ++s) rel[s] = r2[s];
      rel[e] = static_cast<uint16_t>(rel[e] | pTop);
      return got;
    }
  }
  return best;
}
