// Move generation and move ordering of CVaskSearch. The ordering only changes how soon a node is
// settled, never the answer.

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
constexpr int kRuffKeyBonus = 150;
constexpr int kShortnessKeyPenalty = 64;
constexpr int kTrumpKeyPenalty = 32;

// Appends one move per run of touching cards of `mine` in suit s (highest first): cards that
// are no longer in play do not separate a run, the other cards of `live` do.
template <class M>
int AddGroups(int s, int mine, int live, int first, M* moves) {
  int n = first;
  const int runs = (mine | ~live) & 0x1FFF;  // a gap in these bits is another hand's card
  while (mine) {
    const int top = HighestCard(mine);
    const int stop = HighestCard(~runs & (top - 1));  // the highest separating card below top
    // The cards above stop, all of them when there is none.
    const int group = mine & (top | (top - 1)) & ~(((stop << 1) | (stop == 0)) - 1);
    moves[n] = M{s, top, group, 0};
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

// Insertion sort, best score first; moves of equal score keep their order.
template <class M>
void SortByScore(M* moves, int n) {
  for (int i = 1; i < n; ++i) {
    const M m = moves[i];
    int j = i - 1;
    while (j >= 0 && moves[j].score < m.score) {
      moves[j + 1] = moves[j];
      --j;
    }
    moves[j + 1] = m;
  }
}

}  // namespace

// Flattened: every list of leads is scored, and the scoring's call cost more than its share.
[[gnu::flatten]] int CVaskSearch::mLeadMoves(int player, sMove* moves) {
  int n = 0;
  const int* mine = m_hand[player];
  for (int s = 0; s < 4; ++s)
    if (mine[s]) n = AddGroups(s, mine[s], m_live[s], n, moves);
  if (n < 2) return n;
  mScoreLead(player, moves, n);
  SortByScore(moves, n);
  return n;
}

template <int kPos>
int CVaskSearch::mFollowMoves(int player, int w, sMove* moves) {
  const int* mine = m_hand[player];
  const int led = m_trickSuit[0];
  if (mine[led]) {
    const int n = AddGroups(led, mine[led], m_live[led], 0, moves);
    if (n < 2) return n;
    // Following suit is ordered by rules that place the cards directly.
    if constexpr (kPos == 2)
      mOrderThirdHand(player, moves, n);
    else
      mOrderFollow(player, kPos, w, moves, n);
    return n;
  }
  int n = 0;
  for (int s = 0; s < 4; ++s)
    if (mine[s]) n = AddGroups(s, mine[s], m_live[s], n, moves);
  if (n < 2) return n;
  mScoreVoid(player, kPos, w, moves, n);
  SortByScore(moves, n);
  return n;
}

template int CVaskSearch::mFollowMoves<1>(int player, int w, sMove* moves);
template int CVaskSearch::mFollowMoves<2>(int player, int w, sMove* moves);
template int CVaskSearch::mFollowMoves<3>(int player, int w, sMove* moves);

// Leader: the suits in which the opponents' lengths multiply to the least come first (an
// opponent void counts as holding every remaining card, so suits he ruffs or discards on go
// last), each card partner holds in the suit counting as one step less of that product (a suit
// of the side's length is worth leading). On top of that key: suits whose top card the side
// holds (and no opponent ruffs) come earlier, a finesse through the left-hand opponent too, while
// leading into the right-hand opponent's winners comes later, and in a suit contract a suit that
// partner ruffs (void, holding trumps) earlier, a side suit of which an opponent holding trumps
// has a single card (he ruffs the next round) later, and trumps a little later. Within a suit
// the highest card goes first when the leader holds the suit's top card, then the top of a
// sequence of two or more headed by the second card (it drives out the top card), the lowest
// card otherwise.
void CVaskSearch::mScoreLead(int player, sMove* moves, int count) {
  const int lho = (player + 1) & 3, pd = (player + 2) & 3, rho = (player + 3) & 3;
  const int* mine = m_hand[player];
  const bool suitContract = m_trump < 4;
  const int left = CardCount(mine[0]) + CardCount(mine[1]) + CardCount(mine[2]) + CardCount(mine[3]);
  int key[4] = {0, 0, 0, 0};
  int top[4] = {0, 0, 0, 0}, second[4] = {0, 0, 0, 0};
  for (int s = 0; s < 4; ++s) {
    if (!mine[s]) continue;  // no lead of the suit needs its key
    const int lh = m_hand[lho][s], rh = m_hand[rho][s], ph = m_hand[pd][s], me = mine[s];
    const int l = lh ? CardCount(lh) : left, r = rh ? CardCount(rh) : left;
    int k = (l * r - CardCount(ph)) * 16;
    const int all = m_live[s];  // no card of the new trick is played yet
    top[s] = HighestCard(all);
    second[s] = HighestCard(all & ~top[s]);
    const bool ruffed =
        suitContract && s != m_trump && ((!lh && m_hand[lho][m_trump]) || (!rh && m_hand[rho][m_trump]));
    if (!ruffed && (me & top[s]) && (lh | rh)) k -= kCashKeyBonus;
    if (!ruffed && (ph & top[s])) k -= kCashKeyBonus;
    if ((lh & top[s]) && (ph & second[s])) k -= kFinesseKeyBonus;
    if ((rh & top[s]) && ((me | ph) & second[s])) k += kIntoTenaceKeyPenalty;
    const int ours = me | ph, theirs = lh | rh;
    const int theirWinners = !ours ? theirs : theirs & ~((HighestCard(ours) << 1) - 1);
    if (theirWinners && !(theirWinners & lh)) k += kIntoTenaceKeyPenalty;
    if (suitContract && s != m_trump && !ph && m_hand[pd][m_trump] && !ruffed) k -= kRuffKeyBonus;
    if (suitContract && s != m_trump &&
        ((CardCount(lh) == 1 && m_hand[lho][m_trump]) || (CardCount(rh) == 1 && m_hand[rho][m_trump])))
      k += kShortnessKeyPenalty;
    if (suitContract && s == m_trump) k += kTrumpKeyPenalty;
    key[s] = k;
  }
  for (int i = 0; i < count; ++i) {
    const int s = moves[i].suit;
    const bool sequence = (moves[i].group & second[s]) && CardCount(moves[i].group) >= 2;
    const int within = (mine[s] & top[s]) ? 0 : sequence ? 15 : 14 - LowestRank(moves[i].card);
    moves[i].score = -key[s] * 32 + within;
  }
}

// Second and fourth hand who can follow (third hand has its own rules): the cards that should
// try to win (mWinThreshold), cheapest first, then the others from the lowest up.
void CVaskSearch::mOrderFollow(int player, int pos, int w, sMove* moves, int count) {
  // The moves run from the highest card down, so the cards that try to win are a prefix.
  const int above = mWinThreshold(player, pos, w);
  int winners = 0;
  while (winners < count && moves[winners].card > above) ++winners;
  std::reverse(moves, moves + count);
  std::rotate(moves, moves + count - winners, moves + count);
  if (winners > 0) {
    // When the cheapest winner fails, the lowest card next.
    if (winners < count) MoveEntry(moves, winners, 1);
  } else if (m_trickSuit[w] == m_trickSuit[0]) {
    // When the lowest card fails, the cheapest card that beats the one holding the trick next.
    int k = 1;
    while (k < count && moves[k].card < m_trickCard[w]) ++k;
    if (k < count) MoveEntry(moves, k, 1);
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

void CVaskSearch::mScoreVoid(int player, int pos, int w, sMove* moves, int count) {
  const int led = m_trickSuit[0];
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
  if (pos == 1 && m_trump < 4) {
    // Second hand does not ruff a trick that fourth hand wins in the suit led: its highest card
    // beats the card led and third hand's, who follows or cannot ruff.
    const int third = m_hand[(player + 1) & 3][led], fourth = m_hand[(player + 2) & 3][led];
    if (fourth > winCard && fourth > third && (third || !m_hand[(player + 1) & 3][m_trump])) partnerSure = true;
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
