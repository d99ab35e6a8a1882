#include "table/EveryCardTricks.h"

namespace {

// Position of the winning card among the n cards of a trick.
int WinnerOf(const sCard* trick, int n, int trump) {
  int w = 0;
  for (int i = 1; i < n; ++i) {
    if (trick[i].m_suit == trick[w].m_suit) {
      if (trick[i].m_mask > trick[w].m_mask) w = i;
    } else if (trick[i].m_suit == trump) {
      w = i;
    }
  }
  return w;
}

// The position after the seat to play plays c.
sSolverPosition After(const sSolverPosition& p, const sCard& c) {
  sSolverPosition q = p;
  q.m_hands[p.m_playerToPlay][c.m_suit] &= ~c.m_mask;
  if (p.m_cardsInTrick < 3) {
    q.m_trick[p.m_cardsInTrick] = c;
    q.m_cardsInTrick = p.m_cardsInTrick + 1;
    q.m_playerToPlay = (p.m_playerToPlay + 1) & 3;
    return q;
  }
  const sCard trick[4] = {p.m_trick[0], p.m_trick[1], p.m_trick[2], c};
  for (const sCard& t : trick) q.m_gone[t.m_suit] |= t.m_mask;
  q.m_cardsInTrick = 0;
  q.m_tricksPlayed = p.m_tricksPlayed + 1;
  q.m_playerToPlay = (p.m_playerToPlay + 1 + WinnerOf(trick, 4, p.m_trump)) & 3;
  return q;
}

}  // namespace

int SameCountBelow(const int16_t relevantRanks[4], const sCard& card, const sCard* trick, int cardsInTrick,
                   int trump) {
  const int s = card.m_suit;
  // The lowest card of the suit whose rank mattered: to the solve, or to the trick this card
  // ends when its winner's rank decided it (another card of the winner's suit in it).
  int lowest = relevantRanks[s] & 0x1FFF;
  if (cardsInTrick == 3) {
    const sCard all[4] = {trick[0], trick[1], trick[2], card};
    const sCard& w = all[WinnerOf(all, 4, trump)];
    int sameSuit = 0;
    for (const sCard& t : all) sameSuit += t.m_suit == w.m_suit;
    if (w.m_suit == s && sameSuit >= 2 && (!lowest || w.m_mask < lowest)) lowest = w.m_mask;
  }
  const int limit = lowest ? lowest : 0x2000;
  return card.m_mask < limit ? limit : 0;
}

int SolveEveryCard(const sSolverPosition& p, const TSolveCall& solve, sCardTricks out[13]) {
  const int seat = p.m_playerToPlay, k = p.m_cardsInTrick;
  const int led = k > 0 ? p.m_trick[0].m_suit : -1;
  const bool follow = led >= 0 && p.m_hands[seat][led] != 0;
  int n = 0;
  for (int s = 0; s < 4; ++s) {
    const int mine = p.m_hands[seat][s];
    if (!mine || (follow && s != led)) continue;
    // The cards that part two cards of the suit: those still held by anyone, and the card that
    // holds the current trick so far. The trick's other cards are out once it ends, and every
    // card still to come compares alike with two cards that none of them parts.
    int live = 0;
    for (int h = 0; h < 4; ++h) live |= p.m_hands[h][s];
    if (k > 0) {
      const int w = WinnerOf(p.m_trick, k, p.m_trump);
      if (p.m_trick[w].m_suit == s) live |= p.m_trick[w].m_mask;
    }

    int tricks[13] = {};
    int above = 0, aboveTricks = 0;          // the card of this suit taken last, and its count
    int sameBelow = 0, sameBelowTricks = 0;  // every card below sameBelow counts sameBelowTricks
    for (int r = 12; r >= 0; --r) {
      const int c = 1 << r;
      if (!(mine & c)) continue;
      int value;
      if (above && !(live & (above - 1) & ~((c << 1) - 1))) {
        value = aboveTricks;  // touching the card above
      } else if (c < sameBelow) {
        value = sameBelowTricks;
      } else {
        const sCard card{s, c};
        const sSolverPosition q = After(p, card);
        const int left = 13 - q.m_tricksPlayed;
        const bool ours = ((q.m_playerToPlay ^ seat) & 1) == 0;
        const sSolverResult a = solve(q, 0, left);
        if (a.m_aborted) return -1;
        value = (ours ? a.m_tricks : left - a.m_tricks) + (k == 3 && ours ? 1 : 0);
        const int limit = SameCountBelow(a.m_relevantRanks, card, p.m_trick, k, p.m_trump);
        if (limit > sameBelow) {
          sameBelow = limit;
          sameBelowTricks = value;
        }
      }
      tricks[r] = value;
      above = c;
      aboveTricks = value;
    }
    for (int h = mine; h; h &= h - 1) {
      const int c = h & -h;
      out[n].m_suit = s;
      out[n].m_rank = c;
      out[n].m_tricks = tricks[__builtin_ctz(static_cast<unsigned>(c))];
      ++n;
    }
  }
  return n;
}
