// The declaring side's plan of each suit and the summary of the whole hand.

#include <algorithm>

#include "core/Ut.h"
#include "play/CardFunctions.h"
#include "play/DeclarerPlaySituation.h"

namespace {

int Low(int h) { return CUt::mLowestCard(h); }
int High(int h) { return CUt::mHighestCard(h & FULL_SUIT); }
// Only a bare king counts: K 2 is 0x801 and fails the test.
bool KingAlone(int a, int b) { return a == KING || b == KING; }

// The result is in half tricks, the plan's unit, in which one card counts two. The tests climb
// through combinedTop, which keeps nothing below the ten, so a "less than" line catches just the
// values not answered above it: c < 0x1000 is reached by K J 10 alone. a and b are the full
// holdings, needed where the nine or a bare king matters.
int FinesseChances(const sSuitPlayPlan& p, int a, int b) {
  const int c = p.combinedTop;
  // When the top tricks outlast the longer defender, no card of his is left to finesse. Both
  // fields must therefore be set before this call.
  if (p.topTricks >= p.longerDefenderLength) return 0;
  if (c < 0x500) return 0;
  if (c == 0x700) return p.longLength > 4 ? 2 : 0;
  if (c == 0x500) {
    // Queen and ten in different hands, neither with the nine beside it, give nothing: Q 8
    // opposite 10 7 is 0x440 and 0x120, below both limits.
    if ((a < 0x480 && b < 0x180) || (a < 0x180 && b < 0x480)) return 0;
    return p.shortLength > 4 ? 1 : 0;
  }
  if (c == 0x800 || c == 0xA00) return (p.shortLength == 0 || KingAlone(a, b)) ? 0 : 1;
  if (c < 0xB00) {
    if (KingAlone(a, b)) return 0;
    if (c == 0x600 && p.longLength <= 4) return 0;
    return 1;
  }
  if (c == 0xC00) return p.longLength != 2 ? 2 : 0;
  if (c == 0xE00) return 4;
  if (c == 0xF00) return 6;
  if (c == 0xD00) return ((a < 0xC80 && b < 0x180) || (a < 0x180 && b < 0xC80)) ? 2 : 3;
  if (c < 0x1000) return KingAlone(a, b) ? 2 : 3;
  if (c < 0x1300) return 0;
  if (c == 0x1300) return p.shortLength > 4 ? 1 : 0;
  if (c == 0x1400) return p.shortLength > 2 ? 1 : 0;
  if (c == 0x1500) {
    if (p.shortLength <= 2) return 0;
    if ((a < 0x1480 && b < 0x180) || (a < 0x180 && b < 0x1480)) return 1;
    return 2;
  }
  // The extra half trick needs A Q J together in one hand and at least two cards in the shorter
  // one.
  if (c == 0x1600) return ((a >= 0x1600 || b >= 0x1600) && p.shortLength > 2) ? 3 : 2;
  if (c < 0x1800) return 5;
  if (c < 0x1A00) return 0;
  if (c == 0x1A00) {
    if (p.ownTop == 0x1800 || p.partnerTop == 0x1800) return 0;
    // The jack of A K J is finessed like the queen of A Q: a low card of the short hand leads
    // towards it.
    return p.shortLength > 2 ? 1 : 0;
  }
  if (c == 0x1B00) return p.shortLength > 4 ? 3 : 0;
  if (c == 0x1C00) return 0;
  if (c < 0x1E00) {
    if ((a < 0x1C80 && b < 0x180) || (a < 0x180 && b < 0x1C80)) return 0;
    // A K Q drop a jack held three times or fewer, so the ten gains a chance only against four
    // cards or more.
    return p.longerDefenderLength > 7 ? 1 : 0;
  }
  return 0;
}

}  // namespace

// Tells whether a lead from x fails to put y in. The cards of g are missing from both hands, and
// as masks without a common bit compare by their highest card, y < g means that a missing card
// beats all of y. A 3 to K 2 is open, since 0x801 exceeds g = 0x7FC; A 3 to Q 2 is blocked, since
// 0x401 is below g = 0xBFC. The last test catches a y that cannot overtake even x's lowest card.
bool IsEntryBlocked(int x, int y) {
  if (x == 0 || y == 0) return true;
  const int top = High(x | y);
  const int g = (top - 1) & ~(x | y);
  return y < g || y < Low(x);
}

// Half tricks the defenders take when their longer hand holds l / 2 cards against these top cards.
// A K against four cards gives 8 - 4 = 4, two tricks. The order of the tests matters: the exact
// matches for A Q J must come before the general ace line.
int DefenceTricksAgainst(int top, int l) {
  if (top >= 0x1E00) return 0;
  if (top >= 0x1C00) return l > 6 ? l - 6 : 0;
  if (top >= 0x1800) return l > 4 ? l - 4 : 0;
  if (top == 0x1700) return l > 2 ? 2 : 0;
  if (top == 0x1600) return l > 6 ? l - 4 : (l > 2 ? 2 : 0);
  if (top & ACE) return l > 2 ? l - 2 : 0;
  if (top == 0xF00) return 2;
  if (top == 0xE00) return l > 6 ? l - 4 : 2;
  if (top >= 0xC00) return l > 4 ? l - 2 : 2;
  if (top == 0x700 || top == 0xB00) return l > 4 ? 4 : l;
  return l;
}

// Takes the single card c out of x and moves the cards below it up one place, as if it had been
// played. A Q J without the queen becomes A Q: 0x1600 turns into 0x1400. Zero is handled apart
// because the formula would shift the whole holding.
int CompressOut(int x, int c) {
  if (c == 0) return x;
  return (x & ~(2 * c - 1)) | ((x & (c - 1)) << 1);
}

// Counts, in half entries, the ways from X to Y: to the partner in pass 0, to this hand in pass 1.
// topLosers is the caller's figure for the same suit, and the lengths and combinedTop of the plan
// must already be filled in. The flags belong to the hand that is entered and are only ever set
// here, so they gather over the suits.
int CDeclarerPlaySituation::mComputeSuitEntries(int s, int topLosers, int pass, sHandFlags& flags) {
  sSuitPlayPlan& p = m_suitPlans[s];
  const int X = pass == 0 ? A(s) : B(s);
  const int Y = pass == 0 ? B(s) : A(s);
  const int x = pass == 0 ? a(s) : b(s);
  const int y = pass == 0 ? b(s) : a(s);
  const int Os = O(s);
  const int C = p.combinedTop;
  int e = 0;
  bool decided = false;
  // A single card on one side reaches the other hand unless it is blocked, trumps with the
  // defenders out of them too: a trump led from X still wins in X when every trump of Y lies below
  // X's lowest, so it is no way in.
  if (p.shortLength == 2 && topLosers < 2) {
    if (!IsEntryBlocked(X, Y)) {
      e = 2;
      decided = true;
    }
  }
  if (!decided) {
    if (p.shortLength < 4 || topLosers >= 4) {
      e = 0;
    } else if ((x >= 3 || (x == 2 && y >= 4 && (Y & JACK))) && y >= 2 && (X & 0x1C00) == 0x1000 &&
               (Y & 0x1C00) == 0x400) {
      // The low card beside the ace reaches the partner's Q J and length once the king has gone,
      // as the lower cards of a longer ace do.
      e = Os == KING ? 2 : 1;
    } else if (Os == KING && x >= 2 && y >= 2 && (X & 0x1C00) == 0x1000 && (Y & 0x1C00) == 0x400) {
      // With the king as the one card still out, the ace drops it and the queen is a full entry,
      // so the length asked for above is not needed.
      e = 2;
    } else if (IsEntryBlocked(X, Y)) {
      e = 0;
    } else if (C <= 0xB80) {
      e = 1;
    } else {
      // From here the honours of the entered hand decide, and the other hand's honours fill the
      // gaps: A K J gives two entries, or three when the queen lies opposite.
      const int m = Y & 0x1E00;
      bool lower = false;
      switch (m) {
        case 0x1E00:
          e = 8;
          lower = true;
          break;
        case 0x1C00:
          e = 6;
          lower = true;
          break;
        case 0x1A00:
          e = (X & QUEEN) ? 6 : 4;
          lower = true;
          break;
        case 0x1800:
          e = 4;
          lower = true;
          break;
        case 0x1600:
          e = (X & KING) ? 6 : (p.shortLength >= 6 ? 4 : 3);
          lower = true;
          break;
        case 0x1400:
          e = (X & KING) ? 4 : 3;
          break;
        case 0x1000:
        case 0x1200:
          e = 2;
          break;
        case 0xE00:
          e = (X & ACE) ? (x >= 4 ? 6 : 4) : (x >= 3 ? 4 : 2);
          break;
        case 0xC00:
          e = (X & ACE) ? (x >= 3 ? 4 : 2) : 3;
          break;
        case 0xA00:
          if (X & ACE)
            e = x >= 3 ? ((X & QUEEN) ? 4 : 3) : 2;
          else
            e = (X & QUEEN) ? 2 : 1;
          break;
        case 0x800:
          e = (X & ACE) ? 2 : 1;
          break;
        default:
          e = C >= 0x1C00 ? 2 : 1;
          break;
      }
      // Each crossing by a high card uses up a card of the shorter hand: A K Q J opposite two
      // small cards is cut from 8 to 4.
      if (lower) e = std::min(e, p.shortLength);
    }
  }
  // Crossing in trumps spends one from each hand. The lowest of X and the highest of Y are taken
  // out, the defender is left one card shorter, and the entry is dropped if he then wins more than
  // before. With K Q opposite A 5 2 and three trumps in the longer defender's hand, A K Q lost 0,
  // but the single top card left loses 2 against two cards, so e becomes 0.
  if (e != 0 && mIsTrump(s) && p.longerDefenderLength > 2 && (C & ACE)) {
    const int d0 = DefenceTricksAgainst(C, p.longerDefenderLength);
    const int l = Low(X);
    const int h = High(Y);
    const int c1 = CompressOut(C, l);
    const int h1 = CompressOut(h, l);
    const int c2 = CompressOut(c1, h1);
    if (DefenceTricksAgainst(c2, p.longerDefenderLength - 2) > d0) e = 0;
  }
  if (e != 0) {
    // Assigned, not added: the ruffing entries are put on top later by the caller.
    if (pass == 0)
      p.entriesToPartner = e;
    else
      p.entriesToOwn = e;
    flags[HF_ENTRY] = true;
    if (!mIsTrump(s)) flags[HF_SIDE_ENTRY] = true;
    // Half an entry is only a chance; a sure one needs the full two.
    if (e >= 2) {
      flags[HF_SURE_ENTRY] = true;
      if (!mIsTrump(s)) flags[HF_SURE_SIDE_ENTRY] = true;
    }
  }
  return e;
}

// Fills the plan of one suit from top cards and lengths, then entries, ruffs and losers. The steps
// build on each other. In a suit contract the trump suit must be planned first, because a side
// suit reads the trump plan's defender length and the HF_SAFE_RUFF flags it leaves behind.
void CDeclarerPlaySituation::mComputeSuitPlan(int s, std::vector<int>*) {
  sSuitPlayPlan& p = m_suitPlans[s];
  const int As = A(s), Bs = B(s), Os = O(s);
  p.ownTop = As & 0x1F00;
  p.partnerTop = Bs & 0x1F00;
  p.combinedTop = p.ownTop | p.partnerTop;
  const int C = p.combinedTop;
  // Lengths are doubled so that they can be set against half tricks without fractions.
  p.ownLength = 2 * a(s);
  p.partnerLength = 2 * b(s);
  if (p.partnerLength < p.ownLength) {
    p.shortLength = p.partnerLength;
    p.longLength = p.ownLength;
  } else {
    p.shortLength = p.ownLength;
    p.longLength = p.partnerLength;
  }
  p.outstandingLength = 2 * o(s);

  const int lho = (mGetMe() + 1) % 4;
  const int rho = (mGetMe() + 3) % 4;
  // Once one defender has shown out, the other must hold everything outstanding.
  if (m_showedOut[lho][s] || m_showedOut[rho][s]) {
    p.longerDefenderLength = p.outstandingLength;
  } else {
    int longer = 2 * std::max(m_shownLengths[lho][s], m_shownLengths[rho][s]);
    const bool lastIsSuit =
        (m_cardsInTrick == 1 || m_cardsInTrick == 2) && mCardAt(m_trick, m_cardsInTrick - 1).m_suit == s;
    // The assumed split is as even as possible, rounded up: five cards out give 3, doubled to 6.
    // When the latest card of the trick is of this suit an even number goes one further, so four
    // out count as 3 instead of 2. Shown lengths can raise the figure, and the cards outstanding
    // limit it.
    const int q = lastIsSuit ? o(s) + 2 : o(s) + 1;
    longer = std::max(longer, 2 * (q / 2));
    p.longerDefenderLength = std::min(longer, p.outstandingLength);
  }
  p.shorterDefenderLength = p.outstandingLength - p.longerDefenderLength;

  const bool kingAlone = KingAlone(As, Bs);
  // t holds the top losers in half tricks: 0 behind A K Q, 1 where the drop of a missing honour is
  // in doubt, 2 or more when the ace is missing. It cannot exceed what the longer defender holds.
  int t;
  if (C >= 0x1C00)
    t = 0;
  else if (C >= 0x1800)
    t = p.longerDefenderLength > 4 ? 1 : 0;
  else if (C >= 0x1000)
    t = p.longerDefenderLength > 2 ? 1 : 0;
  else if (C >= 0xC00)
    t = p.longLength == 2 ? 4 : 2;
  else if (C >= 0xA00)
    t = kingAlone ? 4 : 3;
  else if (C >= 0x800)
    t = (!mIsTrump(s) && mTrumpsOut()) ? (kingAlone ? 4 : 3) : 4;
  else
    t = 4;
  t = std::min(t, p.longerDefenderLength);

  if (C >= 0x1E00)
    p.stoppers = 8;
  else if (C >= 0x1C00)
    p.stoppers = 6;
  else if (C >= 0x1800)
    p.stoppers = 4;
  else if (C >= 0x1000)
    p.stoppers = 2;
  else if (C >= 0xC00 && p.longLength >= 4)
    p.stoppers = 2;
  else if (C >= 0xB00 && p.longLength >= 6)
    p.stoppers = 2;
  else if (C >= 0x800)
    p.stoppers = kingAlone ? 0 : 1;
  else if (C >= 0x700 && p.longLength >= 6)
    p.stoppers = 2;
  else if (C >= 0x600 && p.longLength >= 6)
    p.stoppers = 1;  // the queen and the jack with three cards in the longer hand stop the third round
  else
    p.stoppers = 0;
  if (Os == ACE || Os == (ACE | KING)) p.stoppers = 0;

  if (C & ACE) {
    p.topSequence = 2 * TopSequenceLength(C);
    // If the top sequence is longer than the long hand, or clears every outstanding card, the
    // whole long hand wins. A K with two cards out and five cards in the long hand give 10, not 4.
    if (p.topSequence > p.longLength || p.topSequence >= p.outstandingLength) {
      p.topTricks = p.longLength;
      if (mTrumpsOut()) t = 0;
    } else {
      p.topTricks = p.topSequence;
    }
  } else {
    p.topSequence = 0;
    p.topTricks = 0;
  }

  // This has to follow the top tricks, on which the finesse count depends.
  const int f = FinesseChances(p, As, Bs);

  p.forcingTricks = 0;
  // Only suits without the ace force tricks by driving out higher cards. K Q J 10 gives 6 with
  // four cards in the long hand, 4 with three, 2 with fewer.
  if (C >= 0x600 && C < 0x1000) {
    if (C == 0xF00)
      p.forcingTricks = p.longLength >= 8 ? 6 : (p.longLength >= 6 ? 4 : 2);
    else if (C == 0xE00)
      p.forcingTricks = p.longLength >= 6 ? 4 : 2;
    else if (C >= 0xC00)
      p.forcingTricks = p.longLength >= 4 ? 2 : 0;
    else if (C == 0x700)
      p.forcingTricks = p.longLength >= 6 ? 2 : 0;
    else if (C == 0x600)
      p.forcingTricks = p.longLength >= 4 ? 1 : 0;
  }

  // g is the length beyond the longer defender, r the room left after top tricks and top losers.
  // Extra tricks are the smaller of g + f and r, and when room is short length gives way before
  // the finesse. Five cards with A K against three: g = 4, r = 10 - (4 + 1) = 5, f = 0, so 4
  // extra, all by length.
  const int g = std::max(0, p.longLength - p.longerDefenderLength);
  const int r = std::max(0, p.longLength - (p.topTricks + t));
  if (g + f < r) {
    p.lengthTricks = g;
    p.extraTricks = g + f;
  } else if (r > f) {
    p.lengthTricks = r - f;
    p.extraTricks = r;
  } else {
    p.lengthTricks = 0;
    p.extraTricks = r;
  }
  p.forcingTricks = std::min(p.forcingTricks, p.extraTricks);

  // The rounds the short hand cannot follow while the suit is cashed.
  auto cashRounds = [&]() {
    int k = std::min(2 * TopSequenceLength(As | Bs), p.longLength);
    const bool ruffable = mSuitContract() && mTrumpsOut() && O(m_trump) != 0 && O(m_trump) != ACE;
    // If a defender can ruff, the cashing has to stop when the shorter one runs out; otherwise it
    // may go on until the longer one is exhausted.
    k = std::min(k, ruffable ? p.shorterDefenderLength : p.longerDefenderLength);
    return k;
  };
  const int k = (C & ACE) ? cashRounds() : 0;
  p.blockedRounds = k > p.shortLength ? k - p.shortLength : 0;

  p.blockageRelief = 0;
  p.lastPassRuffs = 0;
  p.entriesToOwn = 0;
  p.entriesToPartner = 0;
  for (int pass = 0; pass < 2; ++pass) {
    sHandFlags& flags = pass == 0 ? m_partnerFlags : m_ownFlags;
    mComputeSuitEntries(s, t, pass, flags);
    int d = p.longerDefenderLength;
    if (mSuitContract() && !mIsTrump(s)) {
      // A hand that still has trumps can lose no more rounds of a side suit than it has cards
      // there.
      if (pass == 0 && d > p.partnerLength && b(m_trump) != 0) d = p.partnerLength;
      if (pass == 1 && d > p.ownLength && A(m_trump) != 0) d = p.ownLength;
    }
    if (mTrumpsOut()) {
      const int lx = pass == 0 ? p.ownLength : p.partnerLength;
      const int ly = pass == 0 ? p.partnerLength : p.ownLength;
      const int h = pass == 0 ? Bs : As;
      const int u = 2 * (pass == 0 ? b(m_trump) : a(m_trump));
      if (mIsTrump(s)) {
        if (ly != 0) {
          flags[HF_HOLDS_TRUMPS] = true;
          // A ruff is safe when giving up this hand's lowest trump does not raise the defenders'
          // trump tricks. Only the hand with no more trumps than the other is tested.
          if (ly <= lx && p.longerDefenderLength != 0) {
            const int d0 = DefenceTricksAgainst(C, p.longerDefenderLength);
            if (DefenceTricksAgainst(CompressOut(C, Low(h)), p.longerDefenderLength) <= d0) flags[HF_SAFE_RUFF] = true;
          }
        }
      } else if (u != 0 && lx > ly && (ly <= 2 || (ly == 4 && (C & ACE) && h < ACE))) {
        // Ruffs are limited by the trumps, by the cards the other hand has to spare, and by the
        // rounds the shorter defender still follows. Three trumps, a void opposite four cards and
        // a shorter defender with two give min(6, 8, 4) = 4, two ruffs.
        const int ruffs = std::min({u, lx - ly, p.shorterDefenderLength - ly});
        // The hand must be the shorter in the suit to get here, so at most one of the two passes
        // writes this value.
        p.lastPassRuffs = ruffs;
        if (ruffs <= 0) {
          p.lastPassRuffs = 0;
        } else {
          if (pass == 0)
            p.entriesToPartner += ruffs;
          else
            p.entriesToOwn += ruffs;
          flags[HF_ENTRY] = true;
          flags[HF_SIDE_ENTRY] = true;
          // A ruffing entry is sure only if it can be taken at once or after one round won by the
          // ace, and if the trump used is one the hand can spare.
          if (ruffs >= 2 && (ly == 0 || (ly == 2 && (C & ACE))) &&
              (flags[HF_SAFE_RUFF] || u > TP().longerDefenderLength)) {
            flags[HF_SURE_ENTRY] = true;
            flags[HF_SURE_SIDE_ENTRY] = true;
          }
        }
      }
    }
    int l = std::max(0, d - p.topTricks);
    const int l0 = l;
    // Finesses reduce the losers, but not below t, and the last limit keeps them within the rounds
    // left after the top tricks. With A Q, d = 6, topTricks = 2, f = 1 and t = 1 the steps give 4,
    // then 3, which stands.
    l = std::max(0, l - f);
    l = std::max(l, t);
    l = std::min(l, l0);
    // A Q J 10 with four cards or more in the long hand has only the king to fear, so half a loser
    // is the limit.
    if (C == 0x1700 && p.longLength >= 8 && l > 0) l = 1;
    if (pass == 0)
      p.losersWithPartnerRuffs = l;
    else
      p.losersWithOwnRuffs = l;
  }

  p.ruffsInPartner = 0;
  p.ruffsInOwn = 0;
  if (mSuitContract()) {
    const int defenderTrumps = o(m_trump);
    // Ruffs are planned in the hand whose trumps lower the losers, and only if it is the shorter
    // in the suit. In the trump suit both figures come out equal, so neither branch is taken.
    if (p.losersWithOwnRuffs > p.losersWithPartnerRuffs && p.partnerLength < p.ownLength &&
        (m_partnerFlags[HF_SAFE_RUFF] || defenderTrumps == 0) && b(m_trump) > 0) {
      p.ruffsInPartner = std::min({p.ownLength - p.partnerLength, 2 * b(m_trump), p.losersWithOwnRuffs});
    } else if (p.losersWithOwnRuffs < p.losersWithPartnerRuffs && p.ownLength < p.partnerLength &&
               (m_ownFlags[HF_SAFE_RUFF] || defenderTrumps == 0) && a(m_trump) > 0) {
      p.ruffsInOwn = std::min({p.partnerLength - p.ownLength, 2 * a(m_trump), p.losersWithPartnerRuffs});
    }
  }

  if (p.blockedRounds == 0 && C >= 0xC00 && C < 0x1000 && p.shortLength <= 4 && m_trick <= 10) {
    const int k2 = cashRounds();
    // The entry flags come from this suit's passes and from the suits planned before it, so the
    // order of planning affects the result.
    if (k2 > p.shortLength &&
        ((p.ownLength <= 4 && m_partnerFlags[HF_ENTRY]) || (p.partnerLength <= 4 && m_ownFlags[HF_ENTRY]))) {
      const int e = k2 - p.shortLength;
      if (p.ownLength >= p.partnerLength) {
        for (int u = 0; u < 4; ++u) {
          if (u == s || mIsTrump(u)) continue;
          if (a(u) > b(u) - e / 2) {
            p.blockedRounds = e;
            break;
          }
        }
      } else {
        for (int u = 0; u < 4; ++u) {
          if (mIsTrump(u)) continue;
          if (b(u) > a(u) - e) {
            p.blockedRounds = e;
            break;
          }
        }
      }
      if (p.blockedRounds != 0) p.blockageRelief = 2;
    }
  }

  p.losers = std::min(p.losersWithPartnerRuffs, p.losersWithOwnRuffs);

  p.defenceTricks = (C & ACE) ? 0 : t;
  // Two or more top losers are only a first guess. Q J with three cards, or J 10 with four, bring
  // them down to 4 or 6 if the losers exceed that; in other cases the losers themselves are taken.
  if (p.defenceTricks >= 4) {
    if (C >= 0x600 && p.longLength >= 6 && p.losers > 4)
      p.defenceTricks = 4;
    else if (C >= 0x300 && p.longLength >= 8 && p.losers > 6)
      p.defenceTricks = 6;
    else
      p.defenceTricks = p.losers;
  }
  // Three cards opposite two with Q J count exactly two tricks for the defenders, unless the short
  // hand is the bare Q J.
  if (p.longLength == 6 && p.shortLength == 4 && C == 0x600 && As != 0x600 && Bs != 0x600) p.defenceTricks = 4;

  // If top and extra tricks together fill the long hand, the suit simply runs. The extras become
  // top tricks and are cleared, so that nothing is counted twice.
  if (p.topTricks + p.extraTricks == p.longLength) {
    p.topTricks += p.extraTricks;
    p.forcingTricks = 0;
    p.lengthTricks = 0;
    p.extraTricks = 0;
  }
  p.finesseTricks = p.extraTricks - (p.lengthTricks + p.forcingTricks);

  const bool trumpsSafe = !mSuitContract() || o(m_trump) == 0 || p.shorterDefenderLength >= 2;
  // Bs > Os says that the partner's best card beats all that is out. The way is sure only if this
  // hand has a lower card to lead and no finesse or early ruff comes between.
  p.partnerEntrySure = (p.shortLength > 0 && p.finesseTricks == 0 && Bs > Os && !mIsTrump(s) && trumpsSafe &&
                        Low(As) < Bs && C >= 0x1800)
                           ? 1
                           : 0;
}

// Sums the deal up in stages: what the finished tricks showed, the plan of each suit, sure tricks
// against defence tricks, then the crossruff, the trumps kept for ruffing and the drawing of
// trumps. Later stages read the suit plans and flags of earlier ones, so they cannot be moved
// forward.
void CDeclarerPlaySituation::mBuildPlayPlan(std::vector<int>* codes) {
  const int side = PartnershipOf(m_declarer);
  for (int s = 0; s < 4; ++s) {
    m_cheapWin[s] = false;
    m_cheapWinLeader[s] = 0;
  }
  int gone[4] = {0, 0, 0, 0};
  for (int t = 0; t < m_trick; ++t) {
    const int leader = (*m_trickLeaders)[t];
    const int next = (*m_trickLeaders)[t + 1];
    const int ls = mCardAt(t, 0).m_suit;
    // The trick's own cards are added before the test below, so outside holds only what the
    // defenders kept after it.
    for (int i = 0; i < 4; ++i) gone[mCardAt(t, i).m_suit] |= mCardAt(t, i).m_mask;
    const sCard& win = mCardOf(t, next);
    // The next leader is the winner of this trick. Ruffed tricks and those led by the defenders
    // say nothing here and leave the earlier result standing.
    if (win.m_suit != ls || PartnershipOf(leader) != side) continue;
    const int outside = FULL_SUIT & ~(m_myDealtHand->m_holdings[ls] | m_otherDealtHand->m_holdings[ls] | gone[ls]);
    // The side won although a higher card stayed out, as when the jack holds with the king still
    // missing. A later trick in the same suit overwrites this, so the latest one counts.
    if (PartnershipOf(next) == side && outside > win.m_mask) {
      m_cheapWin[ls] = true;
      m_cheapWinLeader[ls] = leader;
    } else {
      m_cheapWin[ls] = false;
    }
  }
  // In notrump, after the defenders won the first trick, the opening suit is noted if the
  // declaring side was dealt a card higher than the winning one.
  if (m_trump == NOTRUMP && m_trick >= 1 && PartnershipOf((*m_trickLeaders)[1]) != side) {
    const int ols = m_openingLeadSuit;
    if (mCardOf(0, (*m_trickLeaders)[1]).m_mask < (m_myDealtHand->m_holdings[ols] | m_otherDealtHand->m_holdings[ols])) m_returnSuit = ols;
  }

  // The suit plans only set entry flags and never clear them, so old values would survive without
  // this.
  m_ownFlags.mClear();
  m_partnerFlags.mClear();
  m_entriesToOwn = 0;
  m_entriesToPartner = 0;
  auto plan = [&](int s) {
    mComputeSuitPlan(s, codes);
    m_entriesToOwn += P(s).entriesToOwn;
    m_entriesToPartner += P(s).entriesToPartner;
  };
  // Trumps first, as the side suits use their defender length and safe-ruff flags.
  if (mSuitContract()) plan(m_trump);
  for (int s = 0; s < 4; ++s)
    if (!mIsTrump(s)) plan(s);
  // A single card of the hand opposite the partner's length, the defenders holding the top card,
  // sets up nothing while the partner has no way in outside the suit: the top card wins the one
  // round and the partner's cards are stranded.
  for (int s = 0; s < 4; ++s) {
    sSuitPlayPlan& p = m_suitPlans[s];
    if (mIsTrump(s) || a(s) != 1 || b(s) < 2 || p.topTricks != 0 || m_entriesToPartner != p.entriesToPartner)
      continue;
    p.extraTricks = 0;
    p.lengthTricks = 0;
    p.forcingTricks = 0;
    p.finesseTricks = 0;
  }

  // Each finished trick counts two whoever won it, so 26 means that every remaining trick is sure.
  int sure = 2 * m_trick;
  int defence = 0;
  for (int s = 0; s < 4; ++s) {
    const sSuitPlayPlan& p = P(s);
    if (mIsTrump(s)) {
      // The trumps the defenders win by their higher ones are no sure tricks of the side.
      sure += std::max(0, p.longLength - p.losers);
      continue;
    }
    int d = p.defenceTricks;
    if (mSuitContract() && p.topTricks == 0) {
      // A hand with trumps stops the defenders once its own cards of the suit are gone.
      if (A(m_trump) != 0) d = std::min(d, p.ownLength);
      if (B(m_trump) != 0) d = std::min(d, p.partnerLength);
    }
    defence += d;
    // The partner's winners count only if this hand can lead the suit or has an entry to the
    // partner.
    if (m_partnerFlags[HF_ENTRY] || p.ownLength != 0) sure += p.topTricks;
  }
  // The count adds the top tricks of both hands as if each could be cashed, with no thought of the
  // way from one hand to the other, and counts the trumps of the long hand only. A card of this
  // hand, as long in trumps as the partner or longer, that the defenders' cards beat, in a side suit
  // the partner is void in while it holds a trump, wins its trick only by the partner's ruff, a
  // trick beyond that count, when this hand holds no card of a side suit to lead to a winner of the
  // partner's, and so cannot cross to throw it on one: every trick is not sure, and the ruff stays
  // planned. Opposite the longer trumps the count is right: the partner's trumps take it. So it is
  // when every trump of the partner beats the defenders': each is a trick of its own, and a ruff
  // with one gains nothing.
  bool ruffWanted = false, wayAcross = false;
  for (int s = 0; s < 4; ++s) {
    if (!mSuitContract() || mIsTrump(s) || a(s) == 0) continue;
    if (b(s) == 0 && b(m_trump) > 0 && a(m_trump) >= b(m_trump) && Low(B(m_trump)) < High(O(m_trump)) &&
        O(s) != 0 && Low(A(s)) < High(O(s)))
      ruffWanted = true;
    if (b(s) > 0 && High(B(s)) > High(O(s))) wayAcross = true;
  }
  if (sure < 26 || (ruffWanted && !wayAcross)) {
    // A total of 25 also leaves no shortfall. When only a wanted ruff leads here the shortfall is
    // 0 too, but HF_ALL_SURE stays off and the ruffs stay allowed.
    m_trickShortfall = std::max(0, 25 - sure);
  } else {
    // With every trick sure a ruff could only lose something, so it is no longer offered.
    m_ownFlags[HF_SAFE_RUFF] = false;
    m_partnerFlags[HF_SAFE_RUFF] = false;
    m_ownFlags[HF_ALL_SURE] = true;
    m_partnerFlags[HF_ALL_SURE] = true;
    m_trickShortfall = 0;
  }

  const int level = m_level;
  bool noRisk = m_trickShortfall == 0 || (mSuitContract() && m_trickShortfall + 1 < defence);
  // sure / 2 includes the defenders' finished tricks, hence the subtraction. At level 4 with sure
  // = 22 and one trick lost, 11 - 1 = 10 reaches the ten needed.
  if (!noRisk && !mTrumpsOut() && m_declarerTricks < level + 6 && level + 6 <= sure / 2 - m_defenderTricks &&
      m_trickShortfall < defence + 1)
    noRisk = true;
  // A suit won cheaply still has a higher card out against it, which overrules the count.
  for (int s = 0; s < 4; ++s)
    if (m_cheapWin[s]) noRisk = false;
  m_ownFlags[HF_NO_RISK] = noRisk;

  // The defenders may win 7 - level tricks before the contract fails. Half tricks are rounded up:
  // at level 4 with three lost and 3 half tricks to come, 0 + 4 / 2 = 2 down. A negative result
  // means overtricks.
  m_expectedUndertricks =
      (m_defenderTricks + level - 7) + (mSuitContract() ? (TP().defenceTricks + defence + 1) / 2 : (defence + 1) / 2);

  if (mSuitContract() && TP().outstandingLength == 0) {
    m_ownFlags[HF_SAFE_RUFF] = false;
    m_partnerFlags[HF_SAFE_RUFF] = false;
  }

  m_crossruff = false;
  m_crossruffTakesAll = false;
  m_drawTrumpsFirst = false;
  if (mSuitContract() && m_cardsInTrick == 0) {
    // Assumed possible until a side suit disproves it, and judged only when the side is about to
    // lead. rp and ro gather the ruffs in the partner's and in this hand.
    m_crossruff = true;
    int winners = 0, rp = 0, ro = 0;
    for (int s = 0; s < 4 && m_crossruff; ++s) {
      if (mIsTrump(s)) continue;
      const sSuitPlayPlan& p = P(s);
      int e = p.shorterDefenderLength;
      // An even split is not relied on: with equal lengths above one card, the shorter defender is
      // taken to hold one less.
      if (e == p.longerDefenderLength && e > 2) e -= 2;
      if (p.topTricks >= 8) {
        m_crossruff = false;
        break;
      }
      winners += std::min(p.topTricks, e);
      if (p.partnerLength < p.ownLength && B(m_trump) != 0) {
        int r = std::min(p.ownLength - p.partnerLength, TP().partnerLength);
        bool counts = false;
        // The ruffs must see the suit through, either until the long hand has no losers left or
        // until the shorter defender stops following. With 8 cards against 2, 4 in trumps,
        // topTricks = 2 and e = 4, r starts at 4, the second test cuts it to 2, and the suit
        // counts.
        if (p.ownLength - p.topTricks <= r) {
          r = p.ownLength - p.topTricks;
          counts = true;
        }
        if (e - p.topTricks <= r) {
          r = e - p.topTricks;
          counts = true;
        }
        if (!counts) {
          m_crossruff = false;
          break;
        }
        rp += std::max(0, r);
      } else if (p.ownLength < p.partnerLength && A(m_trump) != 0) {
        int r = std::min(p.partnerLength - p.ownLength, TP().ownLength);
        bool counts = false;
        if (p.partnerLength - p.topTricks <= r) {
          r = p.partnerLength - p.topTricks;
          counts = true;
        }
        if (e - p.topTricks <= r) {
          r = e - p.topTricks;
          counts = true;
        }
        if (!counts) {
          m_crossruff = false;
          break;
        }
        ro += std::max(0, r);
      } else if (p.topTricks < p.shortLength) {
        // Without a ruff, every card of the shorter hand has to be a winner, or the lead is lost
        // and the crossruff breaks down.
        m_crossruff = false;
        break;
      }
    }
    if (m_crossruff) {
      ro = std::min(ro, TP().ownLength);
      // x is the larger number of trumps left in one hand after the ruffs. Trumps of both hands
      // falling in one round win a single trick, so the two remainders are not added.
      int x = TP().ownLength - ro;
      rp = std::min(rp, TP().partnerLength);
      x = std::max(x, TP().partnerLength - rp);
      x = std::max(x, 0);
      const int ld = TP().longerDefenderLength;
      if (ld <= TP().partnerLength - rp && ld <= TP().ownLength - ro && ld > 0 && ld <= TP().topTricks)
        m_drawTrumpsFirst = true;
      const int n = 2 * (13 - m_trick);
      // Ruffs are needed in both hands, and with winners and leftover trumps they must cover all
      // the tricks left. If they do so even without the side winners, the crossruff takes
      // everything.
      if (rp == 0 || ro == 0 || winners + rp + ro + x < n)
        m_crossruff = false;
      else if (rp + ro + x >= n)
        m_crossruffTakesAll = true;
    }
  }

  m_trumpsForRuffs = 0;
  m_ruffFirst = false;
  if (!m_crossruff && mSuitContract() && m_cardsInTrick == 0) {
    const int mine = a(m_trump), theirs = b(m_trump);
    // For each suit with planned ruffs, adds the rounds that must be given up before the hand is
    // void to the ruffs themselves.
    auto partnerRuffs = [&](bool shortForm, bool& ruffFirst) {
      int sum = 0;
      for (int s = 0; s < 4; ++s) {
        if (mIsTrump(s) || P(s).ruffsInPartner == 0) continue;
        const sSuitPlayPlan& p = P(s);
        // A hand already void, with both defenders still holding two cards or more, can ruff at
        // once.
        if (p.partnerLength == 0 && p.shorterDefenderLength >= 4) ruffFirst = true;
        const int v = (shortForm ? p.shortLength : p.partnerLength) - p.topTricks;
        if (v > 0) sum += v;
        sum += p.ruffsInPartner;
      }
      return sum;
    };
    auto ownRuffs = [&](bool shortForm) {
      int sum = 0;
      for (int s = 0; s < 4; ++s) {
        if (mIsTrump(s) || P(s).ruffsInOwn == 0) continue;
        const sSuitPlayPlan& p = P(s);
        const int v = (shortForm ? p.shortLength : p.ownLength) - p.topTricks;
        if (v > 0) sum += v;
        sum += p.ruffsInOwn;
      }
      return sum;
    };
    // Ruffs count in the hand with fewer trumps; with equal length the cheaper of the two plans is
    // taken.
    if (theirs < mine)
      m_trumpsForRuffs = partnerRuffs(false, m_ruffFirst);
    else if (theirs > mine)
      m_trumpsForRuffs = ownRuffs(false);
    else
      m_trumpsForRuffs = std::min(partnerRuffs(true, m_ruffFirst), ownRuffs(true));
    m_trumpsForRuffs += TP().losers;
  }

  m_partnerFlags[HF_DRAW_TRUMPS] = false;
  if (mSuitContract() && TP().longLength != 0) {
    const int t = O(m_trump);
    const int lho = (mGetMe() + 1) % 4, rho = (mGetMe() + 3) % 4;
    // There is nothing to draw if the defenders have no trump or just the ace. Holdings below A Q,
    // such as A J = 0x1200, pass at once; stronger ones depend on who has shown out.
    if (t != 0 && t != ACE &&
        (t < 0x1400 ||
         (!m_showedOut[lho][m_trump] &&
          (!m_showedOut[rho][m_trump] || (TP().partnerTop >= KING && TP().shortLength != 0 && B(m_trump) != KING)))))
      m_partnerFlags[HF_DRAW_TRUMPS] = true;
  }
}

// Answers for a hand with one trump left. If that trump beats all the defenders' trumps, the two
// helpers decide whether it is worth keeping. If not, the lead is bad when this hand has winners
// in exactly one side suit and the partner is void there.
bool CDeclarerPlaySituation::mTrumpLeadStrandsWinners() const {
  if (!mSuitContract() || a(m_trump) != 1 || O(m_trump) == 0) return false;
  const int ot = O(m_trump), at = A(m_trump);
  if (at > ot) return mLastTrumpIsTheWayBack() || mLastTrumpsStopAVoidSuit();
  int stranded = -1;
  for (int s = 0; s < 4; ++s) {
    if (mIsTrump(s) || A(s) == 0 || O(s) == 0) continue;
    const int top = High(O(s));
    if (High(A(s)) < top) continue;
    // A winner in a suit the partner can lead, or a second suit with winners, still gives a way
    // back.
    if (B(s) != 0 || stranded >= 0) return false;
    stranded = s;
  }
  return stranded >= 0;
}

// Returns the suit whose run depends on the lone trump as an entry, or -1. With partners set, the
// two hands change places in every test.
int CDeclarerPlaySituation::mRunReachedByLastTrump(bool partners) const {
  if (!mSuitContract() || TP().longerDefenderLength < 4) return -1;
  const int ot = O(m_trump);
  const int trumps = partners ? B(m_trump) : A(m_trump), otherTrumps = partners ? A(m_trump) : B(m_trump);
  // Not where the other hand is the long trump hand, with more trumps than either defender: it
  // draws theirs, and the lone trump falls under it on the first round, no way back at all.
  if (CUt::mCardsHeld(trumps) != 1 || otherTrumps == 0 || trumps < ot ||
      2 * CUt::mCardsHeld(otherTrumps) > TP().longerDefenderLength)
    return -1;
  // The lone trump and the other hand's trumps above the defenders' draw them all, the other hand
  // taking the lead for the later rounds by overtaking the lone trump, with a side winner or by
  // ruffing a suit it is void in: the run is reached with a card of its suit after the draw.
  bool otherGetsIn = otherTrumps > trumps;
  for (int u = 0; u < 4; ++u) {
    const int other = partners ? A(u) : B(u), held = partners ? B(u) : A(u);
    if (!mIsTrump(u) && ((other != 0 && High(other) > High(O(u))) || (other == 0 && held != 0))) otherGetsIn = true;
  }
  // The lone trump and each higher trump opposite draw one round. Against three trumps in one
  // hand, doubled to 6, two such trumps opposite are needed.
  const bool otherDraws =
      otherGetsIn && 2 * (1 + CUt::mCardsHeld(otherTrumps & CUt::mCardsAbove(High(ot)))) >= TP().longerDefenderLength;
  int run = -1;
  for (int u = 0; u < 4; ++u) {
    const int held = partners ? B(u) : A(u), other = partners ? A(u) : B(u);
    if (mIsTrump(u) || held == 0) continue;
    const bool beatsTheirs = High(held) > High(O(u));
    // A run takes four top tricks in the longer hand. Any other suit with a winner is already a
    // way in, and the search ends with -1.
    if (CUt::mCardsHeld(held) > CUt::mCardsHeld(other) && (other != 0 || !partners) && P(u).topTricks >= 8 &&
        beatsTheirs)
      run = u;
    else if (beatsTheirs)
      return -1;
  }
  if (run >= 0 && otherDraws && (partners ? A(run) : B(run)) != 0) return -1;
  return run;
}

bool CDeclarerPlaySituation::mLastTrumpIsTheWayBack() const {
  const int ot = O(m_trump);
  // The partner's trumps must not beat even the defenders' second best trump, or the partner could
  // take over the drawing.
  if (TP().longerDefenderLength < 4 || High(B(m_trump)) > High(ot & ~High(ot))) return false;
  int longSuit = -1;
  for (int s = 0; s < 4; ++s) {
    if (mIsTrump(s) || A(s) == 0) continue;
    // One side suit that already wins gives another way back, so the trump need not be kept.
    if (O(s) == 0 || High(A(s)) > High(O(s))) return false;
    if (a(s) >= 4 && a(s) > b(s) && High(B(s)) < High(O(s))) longSuit = s;
  }
  if (longSuit < 0) return false;
  // If the partner can still lead the long suit, a side winner there would put the partner in to
  // do so, and the trump is not the only road.
  if (B(longSuit) != 0)
    for (int u = 0; u < 4; ++u)
      if (!mIsTrump(u) && B(u) != 0 && High(B(u)) > High(O(u))) return false;
  return true;
}

// Expects the caller to have checked that this hand's single trump is high. The partner's must be
// single and high as well. With both hands void in a suit where the defenders have two cards or
// more, drawing both trumps would open it while another side suit still has losers.
bool CDeclarerPlaySituation::mLastTrumpsStopAVoidSuit() const {
  const int ot = O(m_trump);
  if (b(m_trump) != 1 || B(m_trump) < ot) return false;
  int voidSuit = -1;
  for (int s = 0; s < 4; ++s)
    if (!mIsTrump(s) && A(s) == 0 && B(s) == 0 && o(s) >= 2) voidSuit = s;
  if (voidSuit < 0) return false;
  for (int s = 0; s < 4; ++s)
    if (!mIsTrump(s) && s != voidSuit && P(s).losers > 0) return true;
  return false;
}

// Looks for a long suit stuck behind higher cards opposite, such as K Q J 10 facing the bare ace,
// with the lone high trump as the only entry afterwards. The blocked suit itself is no side entry,
// but any other suit with a winner is and makes the answer false.
bool CDeclarerPlaySituation::mLastTrumpReachesBlockedSuit(bool partners) const {
  if (!mSuitContract()) return false;
  const int trumps = partners ? B(m_trump) : A(m_trump), otherTrumps = partners ? A(m_trump) : B(m_trump);
  if (CUt::mCardsHeld(trumps) != 1 || otherTrumps == 0 || trumps < O(m_trump)) return false;
  bool blockedLongSuit = false, sideEntry = false;
  for (int u = 0; u < 4; ++u) {
    const int held = partners ? B(u) : A(u), blockers = partners ? A(u) : B(u);
    const int n = CUt::mCardsHeld(held), m = CUt::mCardsHeld(blockers);
    if (mIsTrump(u) || n == 0) continue;
    // For the partner's way in, only a blockage that one winner clears: more rounds of a side suit
    // cashed with the defenders' trumps still out are ruffs offered.
    if (n >= 4 && m != 0 && m < n && (!partners || m == 1) && Low(blockers) > High(held) && High(held) > High(O(u)))
      blockedLongSuit = true;
    else if (High(held) > High(O(u)))
      sideEntry = true;
  }
  return blockedLongSuit && !sideEntry;
}
