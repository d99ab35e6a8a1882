// Quick-trick and sure-trick bounds of CVaskSearch: counts, made without searching, of tricks
// that one side surely takes from a trick-start position. A node such a count settles is
// reported to its parents, whose table records rely on it, so a count must never exceed what
// the side takes against best defence, and the masks it returns must name every card whose
// owner the argument needed.

#include <algorithm>

#include "play/SolverTables.h"
#include "play/VaskSearch.h"

using solver_tables::LowestCard;

namespace {

// Every holding met here, and every part of one, holds no bit above the ace: the tables are read
// without masking the holding again.
inline int CardCount(int h) { return solver_tables::kTables.count[h]; }
inline int HighestCard(int h) { return solver_tables::kTables.highest[h]; }

}  // namespace

// Rounds of suit s that the leader cashes from the top while keeping the lead: each card led
// beats every opponent still holding the suit, no opponent holding trumps is void (he could
// ruff), and partner neither overtakes nor could be forced to ruff. `counted` gets the cards
// led in those rounds; below the lowest of them no rank mattered.
inline int CVaskSearch::mCashSuit(int leader, int s, bool lhoTrumps, bool rhoTrumps, bool pdTrumps,
                                  int& counted) const {
  const bool ruffs = m_trump < 4 && s != m_trump;
  const int mine = m_hand[leader][s];
  int got = CardCount(mine);
  // Each other hand stops the rounds at the first card led below its top while it still holds
  // the suit, or, able to ruff (an opponent) or to be forced to (partner), once it is out of it.
  const auto stop = [&](int other, bool ruffer) {
    const int len = CardCount(other);
    const int above = CardCount(mine & ~((HighestCard(other) << 1) - 1));
    if (above < len) got = std::min(got, above);
    if (ruffer) got = std::min(got, len);
  };
  stop(m_hand[(leader + 1) & 3][s], ruffs && lhoTrumps);
  stop(m_hand[(leader + 3) & 3][s], ruffs && rhoTrumps);
  stop(m_hand[(leader + 2) & 3][s], ruffs && pdTrumps);
  // The rounds lead the `got` highest cards.
  int led = got ? mine : 0;
  for (int k = got ? CardCount(mine) - got : 0; k > 0; --k) led &= led - 1;
  counted = led;
  return got;
}

namespace {

// Relevance of a cashing plan that needs only `needed` of its rounds: the rounds with the
// highest cards are kept (a higher lowest card holds for more positions). Per suit the lowest
// card kept goes into rel.
void SelectRounds(const int counted[4], int needed, uint16_t rel[4]) {
  int left[4] = {counted[0], counted[1], counted[2], counted[3]};
  int low[4] = {0, 0, 0, 0};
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

inline int CVaskSearch::mCashSideSuits(int leader, bool lhoTrumps, bool rhoTrumps, bool pdTrumps,
                                       int counted[4]) const {
  int tricks = 0;
  const int lho = (leader + 1) & 3, pd = (leader + 2) & 3, rho = (leader + 3) & 3;
  for (int s = 0; s < 4; ++s) {
    if (s == m_trump || !m_hand[leader][s]) continue;
    // Nothing is cashed when another hand holds a card above the leader's top (holdings share
    // no card, so the larger holding has the higher top).
    if (m_hand[leader][s] < (m_hand[lho][s] | m_hand[pd][s] | m_hand[rho][s])) {
      counted[s] = 0;
      continue;
    }
    tricks += mCashSuit(leader, s, lhoTrumps, rhoTrumps, pdTrumps, counted[s]);
  }
  return tricks;
}

inline int CVaskSearch::mCashBothHands(int leader, int s, bool lhoTrumps, bool rhoTrumps, int need, int& lowest,
                                       bool firstRoundCross, bool& crossedFirst) const {
  const int lho = (leader + 1) & 3, pd = (leader + 2) & 3, rho = (leader + 3) & 3;
  const bool sideSuit = m_trump < 4 && s != m_trump;
  const int lo1 = CardCount(m_hand[lho][s]), lo2 = CardCount(m_hand[rho][s]);
  const int t1 = HighestCard(m_hand[lho][s]), t2 = HighestCard(m_hand[rho][s]);
  // An opponent with trumps could ruff once he is out of the suit.
  int safe = 13;
  if (sideSuit && lhoTrumps) safe = std::min(safe, lo1);
  if (sideSuit && rhoTrumps) safe = std::min(safe, lo2);
  const bool trumps[2] = {sideSuit && m_hand[leader][m_trump] != 0, sideSuit && m_hand[pd][m_trump] != 0};
  // Plans: the hand on lead plays its highest card and the other its lowest, except in round
  // j + 1, in which the hand on lead plays low to the other's highest (a crossing). A round
  // counts while the higher of the two cards beats every opponent still in the suit; the
  // opponents' choice of cards cannot change that.
  int best = 0;
  lowest = 0;
  crossedFirst = false;
  const int plans = CardCount(m_hand[leader][s]);
  for (int j = firstRoundCross ? 0 : 1; j <= plans; ++j) {
    int h[2] = {m_hand[leader][s], m_hand[pd][s]};
    int lead = 0, got = 0, low = 0x2000;
    bool crossed = false;
    for (int r = 1; r <= safe; ++r) {
      const int x = lead, y = lead ^ 1;
      if (!h[x]) break;
      const bool cross = r == j + 1;
      crossed |= cross;
      const int cx = cross ? LowestCard(h[x]) : HighestCard(h[x]);
      int cy = 0;
      if (h[y])
        cy = cross ? HighestCard(h[y]) : LowestCard(h[y]);
      else if (trumps[y])
        break;  // he might have to ruff
      const int top = cx > cy ? cx : cy;
      if ((lo1 >= r && t1 > top) || (lo2 >= r && t2 > top)) break;
      ++got;
      // Only the winners' ranks matter: a loser is below a winner whatever its rank.
      if (got <= need) low = std::min(low, top);
      h[x] &= ~cx;
      h[y] &= ~cy;
      lead = cy > cx ? y : x;
    }
    // Of the plans that reach `need`, the one whose rounds rely on the fewest cards.
    if (got >= need && best >= need) {
      if (low > lowest) lowest = low;
    } else if (got > best) {
      lowest = low;
    }
    if (got > best) {
      best = got;
      crossedFirst = j == 0;
    }
    // A plan that ended before its crossing went as every later one goes.
    if (!crossed) break;
  }
  return best;
}

int CVaskSearch::mTopTrumps(int side, int& hand) const {
  const int t = m_trump;
  const int enemyTop = HighestCard(m_hand[side ^ 1][t] | m_hand[(side ^ 1) + 2][t]);
  // Cards above the enemy's highest trump: all of a hand's trumps when the enemy has none.
  const int above = enemyTop ? ~((enemyTop << 1) - 1) & 0x1FFF : 0x1FFF;
  const int n0 = CardCount(m_hand[side][t] & above), n1 = CardCount(m_hand[side + 2][t] & above);
  hand = n1 > n0 ? side + 2 : side;
  return n1 > n0 ? n1 : n0;
}

uint16_t CVaskSearch::mTopTrumpRel(int side, int hand, int used) const {
  const int t = m_trump;
  if (!(m_hand[side ^ 1][t] | m_hand[(side ^ 1) + 2][t])) return 0;  // the lengths say it all
  // The used-th highest trump of the hand: every card from it up belongs to the side, and the
  // hand holds `used` of them, so they outrank whatever trumps the enemy holds below.
  int h = m_hand[hand][t], c = 0;
  for (int k = 0; k < used && h; ++k) {
    c = HighestCard(h);
    h &= ~c;
  }
  return static_cast<uint16_t>(c);
}

int CVaskSearch::mCountTrumpTricks(int side, int needed, uint16_t& rel) const {
  const int t = m_trump;
  const int enemy = m_hand[side ^ 1][t] | m_hand[(side ^ 1) + 2][t];
  int best = 0;
  rel = 0;
  for (int hand = side; hand < 4; hand += 2) {
    int cards = m_hand[hand][t];
    if (!cards) continue;
    // No card of the hand loses more than its length less the enemy's trumps above its top:
    // a hand that cannot reach `needed` is not counted through.
    const int top = HighestCard(cards);
    if (needed > 0 && CardCount(cards) - CardCount(enemy & ~((top << 1) - 1)) < needed) continue;
    int own = 0;
    // From the hand's highest trump down: `own` of its trumps from card c up against the enemy's
    // trumps above c.
    while (cards) {
      const int c = HighestCard(cards);
      cards &= ~c;
      ++own;
      const int lost = own - CardCount(enemy & ~((c << 1) - 1));
      if (lost > best) best = lost;
      if (lost >= needed && needed > 0) {
        const uint16_t r = enemy ? static_cast<uint16_t>(c) : 0;
        if (r > rel || rel == 0) rel = r;
        break;
      }
    }
  }
  return best;
}

int CVaskSearch::mCashingTricks(int leader, int needed, uint16_t rel[4], int noFirstCross, int* firstCross) const {
  const int lho = (leader + 1) & 3, pd = (leader + 2) & 3, rho = (leader + 3) & 3;
  const bool suitContract = m_trump < 4;
  const bool lhoTrumps = suitContract && m_hand[lho][m_trump];
  const bool rhoTrumps = suitContract && m_hand[rho][m_trump];
  const bool pdTrumps = suitContract && m_hand[pd][m_trump];
  // Side suits first, trumps after them: while side suits are cashed, an opponent with trumps
  // always follows (we stop before he could ruff) and partner never has to ruff, so the trump
  // holdings stay as they are.
  int counted[4] = {0, 0, 0, 0};
  int tricks = mCashSideSuits(leader, lhoTrumps, rhoTrumps, pdTrumps, counted);
  const int sideRounds = tricks;
  const int sideCounted[4] = {counted[0], counted[1], counted[2], counted[3]};
  int trumpsCashed = 0, trumpCards = 0;  // trumps the leader cashes from the top, and which
  int trumpBlock = 0;                    // trump tricks counted apart from the rounds in `counted`
  uint16_t trumpRel = 0;                 // and the card they rely on
  if (suitContract) {
    // Trumps: led from the top by the leader, or the trumps of one hand that outrank all of the
    // enemy's, each of which takes a trick of its own whenever it is played.
    const int t = m_trump;
    if (m_hand[leader][t]) trumpsCashed = mCashSuit(leader, t, lhoTrumps, rhoTrumps, pdTrumps, trumpCards);
    const int cashed = trumpsCashed;
    counted[t] = trumpCards;
    int hand = leader;
    const int top = mTopTrumps(leader & 1, hand);
    if (top > cashed) {
      counted[t] = 0;
      trumpBlock = top;
      const int used = std::min(top, std::max(needed, 1));
      trumpRel = mTopTrumpRel(leader & 1, hand, used);
    } else {
      tricks += cashed;
    }
  }
  int drawRounds = 0;  // trump rounds led to draw the opponents' trumps, 0 when not drawn
  if (suitContract && (lhoTrumps || rhoTrumps) && m_hand[leader][m_trump]) {
    // Or draw trumps first: once the opponents have none, side suits cannot be ruffed and every
    // trump left takes a trick, so the trumps are worth the longer of the two trump holdings.
    const int t = m_trump;
    const int drawn = trumpsCashed;
    const int oppLen = std::max(CardCount(m_hand[lho][t]), CardCount(m_hand[rho][t]));
    if (drawn >= oppLen) {
      const int lenP = CardCount(m_hand[pd][t]);
      const int trumpTotal = std::max(CardCount(m_hand[leader][t]), lenP);
      // Rounds relied on: just enough to draw the opponents', or partner's trumps as well, so
      // that he can never be made to ruff a winner of the leader's.
      const int plans[2] = {oppLen, std::max(oppLen, std::min(drawn, lenP))};
      for (int k = 0; k < 2; ++k) {
        if (k == 1 && plans[1] == plans[0]) break;
        const int rounds = plans[k];
        int c3[4] = {0, 0, 0, 0};
        const int sideTricks = mCashSideSuits(leader, false, false, lenP > rounds, c3);
        if (sideTricks + trumpTotal > tricks + trumpBlock) {
          tricks = sideTricks;
          trumpBlock = trumpTotal;
          for (int s = 0; s < 4; ++s) counted[s] = c3[s];
          // The rounds-th trump led: the draw relies on the trumps from it up.
          int h = trumpCards, c = 0;
          for (int r = 0; r < rounds && h; ++r) {
            c = HighestCard(h);
            h &= ~c;
          }
          trumpRel = static_cast<uint16_t>(c);
          drawRounds = rounds;
        }
      }
    }
  }
  if (suitContract && tricks + trumpBlock < needed && needed - sideRounds >= 1) {
    // Or the side suits cashed as above, the trump holdings untouched by them, and then the
    // trump tricks that one hand of the side takes by counting, whoever leads. (When this count
    // is a defender's after the trick led and that trick is in trumps, the defenders win it, and
    // no hand's count falls by more than the one trump it played there.)
    const int wanted = needed - sideRounds;
    uint16_t r = 0;
    if (mTrumpTricks(leader & 1, wanted, r) >= wanted) {
      tricks = sideRounds;
      for (int s = 0; s < 4; ++s) counted[s] = sideCounted[s];
      trumpBlock = wanted;
      trumpRel = r;
      drawRounds = 0;
    }
  }
  // One side suit may be cashed last by both hands together, its winners passing the lead to
  // partner and back. Partner must not have to throw a card of it before: he plays a card in
  // every round of the other suits, so he needs that many cards outside it.
  int both = 0, bothSuit = -1, bothLow = 0;
  bool bothCrossedFirst = false;
  if (tricks + trumpBlock < needed) {
    const bool oppRuffs = drawRounds == 0;
    int rounds = drawRounds;
    for (int s = 0; s < 4; ++s) rounds += CardCount(counted[s]);
    int gain = 0;
    int partnerCards = -1;  // counted when first wanted
    for (int s = 0; s < 4; ++s) {
      if (s == m_trump) continue;
      const int mine = m_hand[leader][s], his = m_hand[pd][s];
      if (!mine || !his) continue;
      // None of the rounds counts unless the side holds the suit's best card (holdings of
      // different hands share no card, so the larger holding has the higher top).
      const int opp = m_hand[lho][s] | m_hand[rho][s];
      if ((mine | his) < opp) continue;
      const int own = CardCount(counted[s]);
      if (partnerCards < 0)
        partnerCards =
            CardCount(m_hand[pd][0]) + CardCount(m_hand[pd][1]) + CardCount(m_hand[pd][2]) + CardCount(m_hand[pd][3]);
      if (rounds - own > partnerCards - CardCount(his)) continue;
      // Each round takes a card from each hand still in the suit: when even that many rounds
      // would gain nothing, the plans need not be played through.
      {
        const int lenL = CardCount(mine), lenP = CardCount(his);
        int most = lenL > lenP ? lenL : lenP;
        // While both opponents follow, each round takes a card of the side above both of
        // theirs: with fewer of those than rounds they follow to, the count stops there.
        const int above = CardCount((mine | his) & ~((HighestCard(opp) << 1) - 1));
        if (above < most && above < std::min(CardCount(m_hand[lho][s]), CardCount(m_hand[rho][s]))) most = above;
        // Only a count that reaches `needed` is ever used.
        if (most - own <= gain || tricks - own + trumpBlock + most < needed) continue;
      }
      int low = 0;
      bool crossedFirst = false;
      const int got = mCashBothHands(leader, s, oppRuffs && lhoTrumps, oppRuffs && rhoTrumps,
                                     needed - trumpBlock - (tricks - own), low, s != noFirstCross, crossedFirst);
      if (got - own > gain) {
        gain = got - own;
        both = got;
        bothSuit = s;
        bothLow = low;
        bothCrossedFirst = crossedFirst;
      }
    }
    if (bothSuit >= 0) {
      tricks -= CardCount(counted[bothSuit]);
      counted[bothSuit] = 0;
    }
  }
  const int total = tricks + trumpBlock + both;
  if (firstCross) *firstCross = bothSuit >= 0 && bothCrossedFirst ? bothSuit : -1;
  if (total >= needed && needed > 0) {
    // Every round of the other suits and as few of the suit cashed together as will do.
    SelectRounds(counted, bothSuit >= 0 ? tricks : needed - trumpBlock, rel);
    if (suitContract) rel[m_trump] = static_cast<uint16_t>(rel[m_trump] | trumpRel);
    if (bothSuit >= 0) rel[bothSuit] = static_cast<uint16_t>(rel[bothSuit] | bothLow);
  }
  return total;
}

inline int CVaskSearch::mTopSuitRounds(int a, int b, int enough) const {
  const int *ha = m_hand[a], *hb = m_hand[b], *h1 = m_hand[(a + 1) & 3], *h2 = m_hand[(a + 3) & 3];
  int rounds = 0;
  for (int s = 0; s < 4; ++s) {
    const int ours = ha[s] | hb[s];
    if (!ours) continue;
    const int o1 = h1[s], o2 = h2[s];
    // Holdings of different hands share no card, so the larger holding has the higher top.
    if (ours < (o1 | o2)) continue;
    const int theirTop = HighestCard(o1 | o2);
    const int longer = std::max(CardCount(ha[s]), CardCount(hb[s]));
    // While both opponents follow, every round takes one of the cards above both of theirs.
    const int winners = CardCount(ours & ~((theirTop << 1) - 1));
    rounds += winners < longer && winners < std::min(CardCount(o1), CardCount(o2)) ? winners : longer;
    if (rounds >= enough) break;
  }
  return rounds;
}

int CVaskSearch::mQuickTricks(int leader, int needed, uint16_t rel[4]) {
  // The cashing and the crossings in suits held at the top stay within the ceiling; only a
  // crossing by a ruff, or trump tricks by counting, may go above it, and the latter are not
  // sought where it falls short (the trick start has tried them on their own).
  const bool reachable = mTopSuitRounds(leader, (leader + 2) & 3, needed) >= needed;
  uint16_t r1[4] = {0, 0, 0, 0};
  int best = reachable ? mCashingTricks(leader, needed, r1) : 0;
  if (best >= needed) {
    for (int s = 0; s < 4; ++s) rel[s] = r1[s];
    return best;
  }
  // Cross to partner: a low card to a suit in which partner's highest card beats both
  // opponents (who cannot ruff it) gives one trick and the lead in partner's hand.
  const int lho = (leader + 1) & 3, pd = (leader + 2) & 3, rho = (leader + 3) & 3;
  const bool suitContract = m_trump < 4;
  // Takes the cards of a crossing trick out of the hands, or puts them back: the leader and the
  // opponents play in suit e, partner a card of suit pdSuit.
  auto playTrick = [&](int e, int low, int pdSuit, int pdCard, int l1, int r1) {
    m_hand[leader][e] ^= low;
    m_hand[pd][pdSuit] ^= pdCard;
    m_hand[lho][e] ^= l1;
    m_hand[rho][e] ^= r1;
  };
  for (int e = 0; e < 4 && reachable; ++e) {
    const int mine = m_hand[leader][e];
    const int ph = m_hand[pd][e];
    if (!mine || !ph) continue;
    const int lh = m_hand[lho][e], rh = m_hand[rho][e];
    const int pTop = HighestCard(ph);
    if (ph < (lh | rh) || pTop < LowestCard(mine)) continue;
    if (suitContract && e != m_trump && ((!lh && m_hand[lho][m_trump]) || (!rh && m_hand[rho][m_trump]))) continue;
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
    playTrick(e, low, e, pTop, l1, r1c);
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
        // As few of the rounds as will do, the highest first.
        int rounds[4];
        for (int s = 0; s < 4; ++s) {
          rounds[s] = gL[s] ? cL[s] : cP[s];
          r2[s] = 0;
        }
        SelectRounds(rounds, needed - 1, r2);
      }
    }
    playTrick(e, low, e, pTop, l1, r1c);
    if (got > best) best = got;
    if (got >= needed) {
      for (int s = 0; s < 4; ++s) rel[s] = r2[s];
      rel[e] = static_cast<uint16_t>(rel[e] | pTop);
      return got;
    }
  }
  if (suitContract && m_hand[pd][m_trump]) {
    // Or cross by a ruff: a low card of a suit partner is void in and both opponents follow to
    // (or, void, hold no trumps: an opponent who could ruff or throw might make a void that the
    // count after the trick does not see); partner ruffs low and cashes.
    const int t = m_trump;
    for (int e = 0; e < 4; ++e) {
      if (e == t || !m_hand[leader][e] || m_hand[pd][e]) continue;
      const int lh = m_hand[lho][e], rh = m_hand[rho][e];
      if ((!lh && m_hand[lho][t]) || (!rh && m_hand[rho][t])) continue;
      const int ruff = LowestCard(m_hand[pd][t]);
      const int low = LowestCard(m_hand[leader][e]), l1 = LowestCard(lh), r1c = LowestCard(rh);
      playTrick(e, low, t, ruff, l1, r1c);
      if (1 + mTopSuitRounds(pd, leader, needed - 1) < needed) {
        playTrick(e, low, t, ruff, l1, r1c);
        continue;
      }
      uint16_t r2[4] = {0, 0, 0, 0};
      const int got = 1 + mCashingTricks(pd, needed - 1, r2);
      playTrick(e, low, t, ruff, l1, r1c);
      if (got > best) best = got;
      if (got >= needed) {
        for (int s = 0; s < 4; ++s) rel[s] = r2[s];
        return got;
      }
    }
  }
  return best;
}

namespace {

struct sStopper {
  int hand;  // 0 for the opponent on the left of the side's leader, 1 for the other, 2 for both
  int k;
  int m;
  int c;
};

// Whether a side without trumps (holdings mineH, partnerH) that must lead n tricks in a row,
// leading suit u at most rounds[u] times, loses one of them to the stoppers of the two other
// hands (lhoH, rhoH). rel gets the cards relied on.
bool StoppersCostATrick(const int* mineH, const int* partnerH, const int* lhoH, const int* rhoH, const int rounds[4],
                        int n, uint16_t rel[4]) {
  // A stopper of suit s: an opponent whose k highest cards of s, from card c up, outnumber the
  // m cards of the side above c. In each round of s he plays his highest card, so the side wins
  // such a round only with one of those m cards; when it leads s an (m + 1)-th time, he still
  // holds a card from c up and the side none above it. Per suit and opponent the first such c
  // from the top (the fewest cards to keep and the fewest rounds for the side); a suit the side
  // cannot lead m + 1 times is no stopper.
  // Or both opponents together (hand 2): their cards of s from c up can be spread over the first
  // m + 1 rounds of s, one of them playing such a card in each while the other follows with
  // another card or is void. Each keeps all his cards of s for those rounds.
  sStopper options[4][3];
  int optionCount[4] = {0, 0, 0, 0};
  int anyOption = 0;
  for (int s = 0; s < 4; ++s) {
    if (!rounds[s]) continue;
    const int ours = mineH[s] | partnerH[s];
    for (int h = 0; h < 2; ++h) {
      int cards = (h == 0 ? lhoH : rhoH)[s];
      for (int k = 1; cards; ++k) {
        const int c = HighestCard(cards);
        cards &= ~c;
        const int m = CardCount(ours & ~((c << 1) - 1));
        if (m >= rounds[s]) break;
        if (k > m) {
          options[s][optionCount[s]++] = {h, k, m, c};
          break;
        }
      }
    }
    if (optionCount[s] == 0 && lhoH[s] && rhoH[s]) {
      const int len0 = CardCount(lhoH[s]), len1 = CardCount(rhoH[s]);
      int cards = lhoH[s] | rhoH[s];
      while (cards) {
        const int c = HighestCard(cards);
        cards &= ~c;
        const int above = ~((c << 1) - 1) | c;
        const int m = CardCount(ours & ~((c << 1) - 1));
        if (m >= rounds[s]) break;
        // Rounds 1 .. m + 1 each need a card from c up of one of them; either plays his cards
        // of s in the rounds he holds them, so the first len rounds are his.
        const int a = std::min(len0, m + 1), b = std::min(len1, m + 1);
        const int ka = std::min(CardCount(lhoH[s] & above), a), kb = std::min(CardCount(rhoH[s] & above), b);
        const int covered =
            std::min({std::max(a, b), ka + kb, a >= b ? std::min(a - b, ka) + b : std::min(b - a, kb) + a});
        if (covered >= m + 1) {
          options[s][optionCount[s]++] = {2, 0, m, c};
          break;
        }
      }
    }
    anyOption |= optionCount[s];
  }
  if (!anyOption) return false;
  // Each suit is free (the side may lead it as often as its rounds) or stopped by one of its
  // stoppers (the side may lead it m times before the fatal round). When the leads so allowed
  // add up to fewer than n, the side makes a fatal lead, at the latest after `free` rounds of the
  // free suits and m rounds of each stopped one. Until then an opponent plays one of his kept
  // cards only in the rounds of the suits he stops, and so keeps them all when his other cards
  // cover the rounds of the free suits and of the suits his partner stops. The choice with the
  // fewest stopped suits is taken (the fewest cards relied on).
  // A suit both stop takes all their cards of it, and from the one who runs out of it before
  // the (m + 1)-th round one other card a round.
  int best = -1, bestStopped = 5;
  int choice[4] = {-1, -1, -1, -1};
  for (;;) {
    int free = 0, kept[2] = {0, 0}, allowed[2] = {0, 0}, joint = 0, stoppedCount = 0;
    for (int s = 0; s < 4; ++s) {
      if (choice[s] < 0) {
        free += rounds[s];
        continue;
      }
      const sStopper& o = options[s][choice[s]];
      ++stoppedCount;
      if (o.hand == 2) {
        const int len0 = CardCount(lhoH[s]), len1 = CardCount(rhoH[s]);
        kept[0] += len0 + std::max(0, o.m + 1 - len0);
        kept[1] += len1 + std::max(0, o.m + 1 - len1);
        joint += o.m;
        continue;
      }
      kept[o.hand] += o.k;
      allowed[o.hand] += o.m;
    }
    if (stoppedCount > 0 && stoppedCount < bestStopped && free + allowed[0] + allowed[1] + joint < n &&
        (kept[0] == 0 || n - kept[0] >= free + allowed[1]) && (kept[1] == 0 || n - kept[1] >= free + allowed[0])) {
      bestStopped = stoppedCount;
      best = 0;
      for (int s = 0; s < 4; ++s) best = best * 4 + choice[s] + 1;
    }
    // The next choice: suit by suit, free, then each stopper.
    int s = 0;
    while (s < 4 && ++choice[s] >= optionCount[s]) choice[s++] = -1;
    if (s == 4) break;
  }
  if (best < 0) return false;
  for (int s = 3; s >= 0; --s, best /= 4) {
    const int pick = best % 4 - 1;
    rel[s] = pick < 0 ? 0 : static_cast<uint16_t>(options[s][pick].c);
  }
  return true;
}

}  // namespace

bool CVaskSearch::mLosesATrick(int leader, int n, uint16_t rel[4]) const {
  const int lho = (leader + 1) & 3, pd = (leader + 2) & 3, rho = (leader + 3) & 3;
  const bool sideTrumps = m_trump < 4 && (m_hand[leader][m_trump] | m_hand[pd][m_trump]);
  // The trick led is lost when, in every suit the leader holds, an opponent holds the best card
  // and partner cannot ruff.
  bool canWin = false;
  uint16_t wrel[4] = {0, 0, 0, 0};
  for (int s = 0; s < 4 && !canWin; ++s) {
    if (!m_hand[leader][s]) continue;
    const int opp = m_hand[lho][s] | m_hand[rho][s];
    const int ours = m_hand[leader][s] | m_hand[pd][s];
    if (ours > opp)  // holdings share no card: the larger has the higher top
      canWin = true;
    else if (m_trump < 4 && s != m_trump && !m_hand[pd][s] && m_hand[pd][m_trump])
      canWin = true;
    else
      wrel[s] = static_cast<uint16_t>(HighestCard(opp));
  }
  if (!canWin) {
    for (int s = 0; s < 4; ++s) rel[s] = wrel[s];
    return true;
  }
  // While the side takes every trick, one of its hands leads each, and each round of a suit
  // takes a card from each of its hands still holding the suit: it leads suit u at most as often
  // as its longer hand in u.
  if (sideTrumps) return false;
  int rounds[4];
  for (int u = 0; u < 4; ++u) rounds[u] = std::max(CardCount(m_hand[leader][u]), CardCount(m_hand[pd][u]));
  return StoppersCostATrick(m_hand[leader], m_hand[pd], m_hand[lho], m_hand[rho], rounds, n, rel);
}

int CVaskSearch::mDefenceAfterLead(int leader, int needed, uint16_t rel[4]) const {
  const int lho = (leader + 1) & 3, pd = (leader + 2) & 3, rho = (leader + 3) & 3;
  const bool suitContract = m_trump < 4;
  // When the defenders hold the best card of every suit the leader can lead and partner cannot
  // ruff it, whatever he leads is won by a defender, who then goes on cashing. That defender's
  // count in the present position holds after the trick too: the trick is his first round of
  // the suit led, and what the leader's side plays or throws to it only makes his winners
  // better (a hand that throws has no trumps, so the void it may make cannot be used to ruff).
  // The leader picks the suit, so the smallest of those counts is sure.
  int sure = 14;
  uint16_t collected[4] = {0, 0, 0, 0};
  int counts[2] = {-1, -1};
  int crossed[2] = {-1, -1};  // the suit of a count's first-round crossing to partner
  uint16_t countRel[2][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}};
  for (int x = 0; x < 4; ++x) {
    if (!m_hand[leader][x]) continue;
    if (suitContract && x != m_trump && !m_hand[pd][x] && m_hand[pd][m_trump]) return 0;
    // Holdings of different hands share no card, so the larger holding has the higher top.
    const int ours = m_hand[leader][x] | m_hand[pd][x];
    int best = 0;
    uint16_t bestRel[4] = {0, 0, 0, 0};
    for (int k = 0; k < 2; ++k) {
      const int h = k == 0 ? lho : rho;
      if (m_hand[h][x] < ours) continue;
      const int top = HighestCard(m_hand[h][x]);
      // His partner must be able to play under him, without changing the trump holdings or
      // making a void that the count did not foresee.
      const int other = m_hand[h ^ 2][x];
      if (other && LowestCard(other) > top) continue;
      if (!other && suitContract && m_hand[h ^ 2][m_trump]) continue;
      // His count does not depend on the suit led: made once for each defender. Where the
      // rounds of the suits the defenders hold at the top fall short, it is not made (only
      // trump tricks by counting could go above them).
      if (counts[0] < 0 && counts[1] < 0 && mTopSuitRounds(lho, rho, needed) < needed) return 0;
      if (counts[k] < 0) counts[k] = mCashingTricks(h, needed, countRel[k], -1, &crossed[k]);
      int got = counts[k];
      const uint16_t* r = countRel[k];
      // A count that cashes the suit led together with partner, crossing to him in its first
      // round, does not hold: in the trick led he wins with his highest card and partner plays
      // under it, the other suits still to be cashed before that suit. He counts again without
      // such a plan in that suit.
      uint16_t againRel[4] = {0, 0, 0, 0};
      if (crossed[k] == x) {
        got = mCashingTricks(h, needed, againRel, x);
        r = againRel;
      }
      if (got > best) {
        best = got;
        for (int s = 0; s < 4; ++s) bestRel[s] = r[s];
        bestRel[x] = static_cast<uint16_t>(bestRel[x] | top);
      }
    }
    if (best < needed) return best;
    if (best < sure) sure = best;
    for (int s = 0; s < 4; ++s) collected[s] = static_cast<uint16_t>(collected[s] | bestRel[s]);
  }
  if (sure == 14) return 0;
  for (int s = 0; s < 4; ++s) rel[s] = collected[s];
  return sure;
}

CVaskSearch::sBoundProbe CVaskSearch::mProbeBounds(const int holdings[4][4], int trump, int leader, int needed) {
  for (int seat = 0; seat < 4; ++seat)
    for (int s = 0; s < 4; ++s) m_hand[seat][s] = holdings[seat][s] & 0x1FFF;
  m_trump = trump;
  sBoundProbe probe;
  probe.quick = mQuickTricks(leader, needed, probe.quickRel);
  if (trump < 4 && probe.quick < needed) {
    uint16_t trumpRel = 0;
    probe.quick = mTrumpTricks(leader & 1, needed, trumpRel);
    for (uint16_t& r : probe.quickRel) r = 0;
    if (probe.quick >= needed) probe.quickRel[trump] = trumpRel;
  }
  probe.defence = mDefenceAfterLead(leader, needed, probe.defenceRel);
  if (probe.defence < needed) {
    for (uint16_t& r : probe.defenceRel) r = 0;
    probe.defence = 0;
  }
  if (trump < 4 && probe.defence < needed) {
    const int other = (leader & 1) ^ 1;
    uint16_t trumpRel = 0;
    probe.defence = mTrumpTricks(other, needed, trumpRel);
    if (probe.defence >= needed) probe.defenceRel[trump] = trumpRel;
  }
  int n = 0;
  for (int s = 0; s < 4; ++s) n += CardCount(m_hand[leader][s]);
  probe.losesOne = mLosesATrick(leader, n, probe.losesOneRel);
  if (!probe.losesOne)
    for (uint16_t& r : probe.losesOneRel) r = 0;
  for (int s = 0; s < 4; ++s) {
    probe.losesOneRel[s] = static_cast<uint16_t>(LowestCard(probe.losesOneRel[s]));
    probe.quickRel[s] = static_cast<uint16_t>(LowestCard(probe.quickRel[s]));
    probe.defenceRel[s] = static_cast<uint16_t>(LowestCard(probe.defenceRel[s]));
  }
  return probe;
}
