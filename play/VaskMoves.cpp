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

void CVaskSearch::mScoreLead(int player, sMove* moves, int count) {
  const int lho = (player + 1) & 3, pd = (player + 2) & 3, rho = (player + 3) & 3;
  const bool suitContract = m_trump < 4;
  for (int i = 0; i < count; ++i) {
    sMove& mv = moves[i];
    const int s = mv.suit;
    const int lh = m_hand[lho][s], rh = m_hand[rho][s], ph = m_hand[pd][s];
    const int oppTop = HighestCard(lh | rh);
    const bool lhoRuffs = suitContract && s != m_trump && !lh && m_hand[lho][m_trump];
    const bool rhoRuffs = suitContract && s != m_trump && !rh && m_hand[rho][m_trump];
    const bool lowest = mv.card == HighestCard(mv.group) && LowestCard(m_hand[player][s]) & mv.group;
    const int lenL = CardCount(lh), lenR = CardCount(rh), lenP = CardCount(ph);
    int score;
    if (mv.card > oppTop && oppTop && !lhoRuffs && !rhoRuffs) {
      // A winner that the opponents must follow to.
      score = 100 + CardCount(m_hand[player][s]);
      if (s == m_trump) score += 10;
    } else if (HighestCard(ph) > oppTop && !lhoRuffs && !rhoRuffs) {
      // Reach partner's winner with a low card.
      score = lowest ? 90 : 30;
    } else if (suitContract && s != m_trump && !ph && m_hand[pd][m_trump] &&
               (rh || HighestCard(m_hand[rho][m_trump]) < HighestCard(m_hand[pd][m_trump]))) {
      // Partner ruffs.
      score = lowest ? 80 : 20;
    } else {
      const int l = lenL ? lenL : 13, r = lenR ? lenR : 13;
      score = 60 - (l * r) / 4 - lenP;
      if (lhoRuffs || rhoRuffs) score -= 20;
      if (CardCount(mv.group) >= 2) score += 4;
      else if (!lowest) score -= 4;
      // Leading away from a high card that an opponent sitting over it could capture.
      if (mv.card < oppTop && HighestCard(mv.group) == mv.card && mv.card >= 0x0200) score -= 6;
    }
    mv.score = score;
  }
}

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
    } else if (pos == 2) {
      const int fourth = m_hand[lho][s];
      const bool fourthRuffs = m_trump < 4 && s != m_trump && !fourth && m_hand[lho][m_trump];
      if (partnerWinning && (winCard > fourth && !fourthRuffs)) {
        score = rankScore;
      } else if (beats && !fourthRuffs) {
        if (mv.card > fourth) score = 50 + rankScore;
        else score = 20 + rankScore;
      }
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
