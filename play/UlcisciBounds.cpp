// Trick bounds of the checking solver, computed at the start of every trick: quick tricks of a
// suit and the lower and upper bounds for the side on lead built from them, from the trump
// holdings and from the chances to ruff. The search returns a bound without searching when the
// two meet or one falls outside its window, so each must hold for every position.

#include <algorithm>

#include "play/SolverTables.h"
#include "play/Ulcisci.h"

using solver_tables::CardCount;
using solver_tables::HighestCard;
using solver_tables::LowestCard;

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
      if (tP < 0)
        tP = 0;
      else
        drawn = true;
    }
  }
  if (tLHO == 0 && tR == 0) {
    int X = 0, Y = 0, Z = 0;
    for (int s = 0; s < 4; ++s) {
      if (suitT && s == T) continue;
      if ((m_len[leader][s] == 0 && tP == 0) || (m_len[pd][s] == 0 && drawn)) continue;
      const int q = mQuickTricks(s);
      if (q < 0) continue;
      if (m_len[leader][s] > 0)
        lower += q;
      else
        Z += q;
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
      if (m_hold[leader][s] > opp)
        canWin = true;
      else if (m_hold[leader][s] && m_hold[pd][s] > opp)
        canWin = true;
      else if (suitT && m_hold[leader][s] && m_hold[pd][T] && !m_hold[pd][s])
        canWin = true;
    }
    if (!canWin) --upper;
  } else if (tL == 0 && tP == 0) {
    // P: ruffs for LHO in suits where RHO is longer; Q: ruffs for RHO where LHO is longer.
    int P = 0, Q = 0;
    for (int s = 0; s < 4; ++s) {
      if (suitT && s == T) continue;
      // A suit whose top the opponents hold (q < 0) adds nothing: only cashing winners of our
      // own raises the lower bound, and nothing here may lower the upper one.
      int q = mQuickTricks(s);
      if (q >= 0 && m_len[leader][s] > 0) {
        if (tLHO > 0 && q > m_len[lho][s]) q = m_len[lho][s];
        if (tR > 0 && q > m_len[rho][s]) q = m_len[rho][s];
        lower += q;
      }
      if (m_len[lho][s] > m_len[rho][s])
        Q += m_len[lho][s] - m_len[rho][s];
      else
        P += m_len[rho][s] - m_len[lho][s];
    }
    // Every trick in which an opponent plays a trump is theirs, since the side on lead holds
    // none; their ruffs and the rest of their trumps take separate tricks.
    P = std::min(P, tLHO);
    Q = std::min(Q, tR);
    upper -= P + Q;
    upper -= std::max(tLHO - P, tR - Q);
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
