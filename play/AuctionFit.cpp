// The plausibility test against the auction: each hidden hand of a sample is valued the way the
// bidding engine describes hands and compared with the descriptions its calls showed. An excess
// that the cards already known to be in the hand account for is never held against the sample.

#include <algorithm>
#include <cstdint>

#include "core/Ut.h"
#include "play/SampledCardChoice.h"
#include "profile/PairProfile.h"

namespace {

// Per level 1..7: the soft and the hard minimum of the partnership's strength for the contract.
const CFixedLenVec3<CFixedLenVec7<int>> kContractTotalPoints(CFixedLenVec7<int>(0, 0, 0, 24, 28, 31, 36),
                                                             CFixedLenVec7<int>(0, 0, 0, 22, 26, 29, 34),
                                                             CFixedLenVec7<int>(0, 0, 0, 0, 0, 0, 0));
// Read when m_trump is 4, the total-point table otherwise, both at level - 1: level 3 has the soft
// minimum 23 and the hard one 21. A zero entry asks for nothing, as a sum of points is never below
// it.
const CFixedLenVec3<CFixedLenVec7<int>> kContractHighCardPoints(CFixedLenVec7<int>(0, 0, 23, 26, 28, 30, 35),
                                                                CFixedLenVec7<int>(0, 0, 21, 25, 27, 28, 33),
                                                                CFixedLenVec7<int>(0, 0, 0, 0, 0, 0, 0));

int StopperCode(int h, int n) {
  if (h == ACE) return 1;
  if (n <= 1) return 0;
  if (n == 2) return h >= 0x1400 ? 3 : h >= 0x0800 ? 2 : h >= 0x0400 ? 1 : 0;
  if (n == 3) return h >= 0x1300 ? 3 : h >= 0x0400 ? 2 : h >= 0x0200 ? 1 : 0;
  if (h >= 0x1200) return 3;
  // The ace test must come before the 0x0D00 one: A T 9 2 (0x1181) gives 2 here, while K Q T 2
  // (0x0D01) passes on and gives 3.
  if (h >= 0x1000) return 2;
  if (h >= 0x0D00) return 3;
  if (h >= 0x0300) return 2;
  return 1;
}

// Points for shortness and, with laMajeure, for length: a seven-card suit adds 7 - 5 = 2. A bare
// king or queen earns less than the 2 of another single card, and how much less depends on
// laMajeure, as does the worth of Q J alone.
int DistributionPoints(int h, int n, bool laMajeure) {
  if (n == 0) return 3;
  if (n == 1) return (h == KING || h == QUEEN) ? (laMajeure ? 0 : 1) : 2;
  if (n == 2) return (h & (QUEEN | JACK)) == (QUEEN | JACK) ? (laMajeure ? 1 : 0) : 1;
  if (n >= 6 && laMajeure) return n - 5;
  return 0;
}

int TwoSuiterBonus(const sHand& hand) {
  auto strong = [&](int s) {
    const int h = hand.m_holdings[s];
    return hand.m_lengths[s] >= 5 && ((h & 0x1800) == 0x1800 || (h & 0x1400) == 0x1400 || (h & 0x0E00) == 0x0E00);
  };
  int bonus = 0;
  // Thirteen cards have room for two five-card suits at most, so no later pair can overwrite the
  // bonus: 5-5 gives 1, 6-5 gives 2.
  for (int s = 0; s < 3; ++s)
    for (int t = s + 1; t < 4; ++t)
      if (strong(s) && strong(t)) bonus = (hand.m_lengths[s] >= 6 || hand.m_lengths[t] >= 6) ? 2 : 1;
  return bonus;
}

// The keycards of measured features for a keycard suit (none outside 0..3): the aces, and the
// king of that suit.
int Keycards(const sHandFeatures& f, int keycardSuit) {
  return f.aces + (keycardSuit >= 0 && keycardSuit < 4 && f.king[keycardSuit] ? 1 : 0);
}

// Of a sampled hand (known false), the features depend only on what FeaturesKey keeps: keep the
// two in step.
sHandFeatures Measure(const sHand& hand, const bool (&splitKnown)[4], bool known, bool laMajeure) {
  sHandFeatures f;
  for (int s = 0; s < 4; ++s) {
    const int h = hand.m_holdings[s];
    const int n = hand.m_lengths[s];
    // Known cards say nothing about shortness while the hand may hold more of the suit: one known
    // spade is no singleton until the split is known. Otherwise the known values would contain
    // points and controls the hand need not have, and would excuse an excess wrongly.
    const bool shape = !known || splitKnown[s];
    f.len[s] = n;
    f.suitHcp[s] = HoldingHcp(h);
    f.hcp += f.suitHcp[s];
    f.ace[s] = h & ACE;
    f.king[s] = h & KING;
    f.queen[s] = h & QUEEN;
    f.aces += f.ace[s];
    f.kings += f.king[s];
    f.akq[s] = CUt::mCardsHeld(h & (ACE | KING | QUEEN));
    f.ak[s] = CUt::mCardsHeld(h & (ACE | KING));
    f.hon[s] = CUt::mCardsHeld(h & (ACE | KING | QUEEN | JACK | TEN));
    f.frc[s] = f.ace[s] || (shape && n == 0);
    f.src[s] = f.king[s] || (shape && n <= 1);
    f.stop[s] = StopperCode(h, n);
    if (shape && n == 2) ++f.doubletons;
    if (shape) f.tp += DistributionPoints(h, n, laMajeure);
  }
  f.tp += f.hcp;
  if (!known && laMajeure) f.tp += TwoSuiterBonus(hand);
  return f;
}

// What a hand's features (Measure, of a sampled hand) depend on, as one key: per suit the cards
// from the ten up, whether it holds a lower card, and its length.
uint64_t FeaturesKey(const sHand& hand) {
  uint64_t key = 0;
  for (int s = 0; s < 4; ++s) {
    const int h = hand.m_holdings[s];
    // Ten bits a suit: A K 5 3 2 gives 24 for the two honours, 32 for a lower card and 5 * 64 =
    // 320 for the length, 376 in all. StopperCode's bounds are multiples of 0x100, so it makes no
    // difference which the lower cards are.
    const uint64_t suit = static_cast<uint64_t>((h >> 8) & 0x1F) | static_cast<uint64_t>((h & 0xFF) != 0) << 5 |
                          static_cast<uint64_t>(hand.m_lengths[s] & 0xF) << 6;
    key |= suit << (10 * s);
  }
  return key;
}

// One description's verdict: rejected, or loose (soft), or a fit.
struct sVerdict {
  bool soft = false;
  bool reject = false;
  void below(int F, int min, int softGap, int rejectGap) {
    // With min 12 and gaps 1 and 3, 11 fits, 10 and 9 are soft and 8 is rejected.
    if (F < min - softGap) soft = true;
    if (F < min - rejectGap) reject = true;
  }
  // An excess over the maximum that the known cards alone do not already show.
  void above(int F, int K, int max, int a, int b) {
    // With max 14, a = 1 and b = 3, a sampled 18 over a known 10 is rejected. Over a known 16 it
    // is soft, since the known cards pass the first bound by themselves, and over a known 18 it
    // fits.
    if ((F > max + a && K <= max + a) || (F > max + b && K <= max + b)) soft = true;
    if (F > max + b && K <= max + a) reject = true;
  }
  void rejectAbove(int F, int K, int max) {
    if (F > max && K <= max) reject = true;
  }
};

struct sHiddenHand {
  int seat;
  const sHandFeatures& F;
  const sHandFeatures& K;
  const CFixedLenVecSuit4<bool>& settled;
};

}  // namespace

// Collects what the samples of one decision share, so that a sample needs just its two hidden
// hands measured. Slot 0 of known, laMajeure and knownValues belongs to m_nHiddenSeat0, slot 1 to
// m_nHiddenSeat1. The memo is cleared because its fits were judged against the old set-up.
void CSampledCardChoice::mPrepareAuctionFit(const TFourHands& deal, const sHand& firstPlayed,
                                            const sHand& secondPlayed, const sHand& firstForced,
                                            const sHand& secondForced) {
  m_fitMemo.mClear();
  sAuctionFitSetUp& f = m_fitSetUp;
  const int hidden[2] = {m_nHiddenSeat0, m_nHiddenSeat1};
  for (int s = 0; s < 4; ++s) {
    f.known[0].m_holdings[s] = firstPlayed.m_holdings[s] | firstForced.m_holdings[s];
    f.known[1].m_holdings[s] = secondPlayed.m_holdings[s] | secondForced.m_holdings[s];
    for (int h = 0; h < 2; ++h) f.known[h].m_lengths[s] = CUt::mCardsHeld(f.known[h].m_holdings[s]);
  }
  for (int s = 0; s < 4; ++s) {
    f.hiddenLengths[s] = deal[hidden[0]].m_lengths[s] + deal[hidden[1]].m_lengths[s];
    // The split is fixed once a hidden seat has shown out, or once the known cards reach the
    // total: 2 and 3 known out of 5 leave nothing to place.
    f.splitKnown[s] = m_s.m_showedOut[hidden[0]][s] || m_s.m_showedOut[hidden[1]][s] ||
                      f.known[0].m_lengths[s] + f.known[1].m_lengths[s] == f.hiddenLengths[s];
  }
  f.dummy = m_s.m_dummy;
  f.dummyHand = deal[f.dummy];
  const bool dummyLaMajeure =
      m_s.mGetPairProfile(PartnershipOf(f.dummy)).m_biddingConventions.BiddingSystemIsLaMajeure();
  const bool noSplit[4] = {true, true, true, true};
  f.dummyValues = Measure(deal[f.dummy], noSplit, false, dummyLaMajeure);
  for (int h = 0; h < 2; ++h) {
    f.laMajeure[h] = m_s.mGetPairProfile(PartnershipOf(hidden[h])).m_biddingConventions.BiddingSystemIsLaMajeure();
    // Measure reads splitKnown for all four suits, so the loop that fills it must have finished.
    f.knownValues[h] = Measure(f.known[h], f.splitKnown, true, f.laMajeure[h]);
  }
}

// Preparing drops the memo, so for many samples of one decision it is cheaper to prepare once and
// repeat mCheckPreparedAuctionFit.
int CSampledCardChoice::mCheckAuctionFit(const TFourHands& deal, const sHand& firstPlayed, const sHand& secondPlayed,
                                         const sHand& firstForced, const sHand& secondForced,
                                         const CFixedLenVec2<CFixedLenVecSuit4<bool>>& seatSettled) {
  mPrepareAuctionFit(deal, firstPlayed, secondPlayed, firstForced, secondForced);
  return mCheckPreparedAuctionFit(deal, seatSettled);
}

// Gives 0 for a fit, 1 for a loose fit and 2 for a rejected deal, the worse of the two hidden
// seats. It needs an earlier mPrepareAuctionFit, whose known cards it uses.
int CSampledCardChoice::mCheckPreparedAuctionFit(const TFourHands& deal,
                                                 const CFixedLenVec2<CFixedLenVecSuit4<bool>>& seatSettled) {
  const int hidden[2] = {m_nHiddenSeat0, m_nHiddenSeat1};
  // The set-up holds for every sample of a decision: the hidden hands share the same cards and
  // dummy's hand is seen. A deal that differs from it (a caller's own) gets a set-up of its own.
  {
    const sAuctionFitSetUp& f = m_fitSetUp;
    bool same = deal[f.dummy] == f.dummyHand;
    for (int s = 0; s < 4 && same; ++s)
      same = deal[hidden[0]].m_lengths[s] + deal[hidden[1]].m_lengths[s] == f.hiddenLengths[s];
    if (!same) {
      // Copied because mPrepareAuctionFit takes references and rewrites f.known while it reads
      // them. The earlier forced cards are already merged in, so empty hands stand for these.
      const sHand first = f.known[0], second = f.known[1];
      mPrepareAuctionFit(deal, first, second, sHand(), sHand());
    }
  }
  const sAuctionFitSetUp& f = m_fitSetUp;
  // Without descriptions every deal is rejected, and mSeatAuctionFit, which dereferences them, is
  // not reached.
  if (!m_s.mGetPlayerAlternatives()) return 2;
  // The fits in the memo were judged with the settled suits skipped, so a change of these makes
  // them stale.
  if (!(m_fitMemo.settled == seatSettled)) {
    m_fitMemo.settled = seatSettled;
    m_fitMemo.mClear();
  }
  int result = 0;
  for (int h = 0; h < 2; ++h) {
    // The features of the hand, measured once a seat: only the keycards depend on the
    // description (its keycard suit), and Keycards counts them for it. Hands of the same
    // features fit alike, and many samples share them.
    const sHand& hand = deal[hidden[h]];
    if (!m_fitMemo.used || m_fitMemo.entry[h].empty()) {
      const int fit = mSeatAuctionFit(h, Measure(hand, f.splitKnown, false, f.laMajeure[h]), seatSettled[h]);
      if (fit == 2) return 2;
      result = std::max(result, fit);
      continue;
    }
    const uint64_t key = FeaturesKey(hand);
    // The multiplication spreads the key and its top kBits bits pick the slot, so the table needs
    // 2 to the kBits entries.
    sAuctionFitMemo::sEntry& e =
        m_fitMemo.entry[h][static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - sAuctionFitMemo::kBits))];
    int fit;
    // Different keys can share a slot, so the whole key is compared; on a mismatch the newer one
    // replaces the older.
    if (e.generation == m_fitMemo.generation && e.key == key) {
      fit = e.fit;
    } else {
      fit = mSeatAuctionFit(h, Measure(hand, f.splitKnown, false, f.laMajeure[h]), seatSettled[h]);
      e.key = key;
      e.generation = m_fitMemo.generation;
      e.fit = static_cast<int8_t>(fit);
    }
    if (fit == 2) return 2;
    result = std::max(result, fit);
  }
  return result;
}

// Judges one hidden hand F against the calls of its seat. The main list gives the best verdict
// among its descriptions, starting from 2, so an empty list rejects. The second list can then only
// make the verdict worse.
int CSampledCardChoice::mSeatAuctionFit(int h, const sHandFeatures& F, const CFixedLenVecSuit4<bool>& settled) const {
  const sAuctionFitSetUp& f = m_fitSetUp;
  const sHandFeatures& dummyValues = f.dummyValues;
  // The clamp keeps level - 1 within the seven table entries.
  const int level = std::clamp(m_s.m_level, 1, 7);
  const int seat = h == 0 ? m_nHiddenSeat0 : m_nHiddenSeat1;
  const CMeaningAlternatives& list = (*m_s.mGetPlayerAlternatives())[seat];
  const sHandFeatures& K = f.knownValues[h];
  int fit = 2;
  {
    for (const CMeaning& m : list.mAlternatives()) {
      const int ks = m.m_KeycardSuit;
      const int FKeycards = Keycards(F, ks), KKeycards = Keycards(K, ks);
      sVerdict v;
      v.below(F.hcp, m.m_HCP.min, 1, 3);
      v.above(F.hcp, K.hcp, m.m_HCP.max, 1, 3);
      v.below(F.tp, m.m_TP.min, 2, 5);
      v.above(F.tp, K.tp, m.m_TP.max, 2, 5);
      // A missing ace or keycard has no loose band, while one king too few is soft and two reject.
      if (F.aces < m.m_Aces.min) v.reject = true;
      v.rejectAbove(F.aces, K.aces, m.m_Aces.max);
      v.below(F.kings, m.m_Kings.min, 0, 1);
      v.above(F.kings, K.kings, m.m_Kings.max, 0, 1);
      if (FKeycards < m.m_Keycards.min) v.reject = true;
      v.rejectAbove(FKeycards, KKeycards, m.m_Keycards.max);
      if (ks >= 0 && ks < 4) {
        if (m.m_Trump23 == 1 && F.akq[ks] < 2) v.reject = true;
        if (m.m_Trump23 == -1 && F.akq[ks] >= 2 && K.akq[ks] < 2) v.reject = true;
        if (m.m_Trump12 == 1 && F.ak[ks] == 0) v.reject = true;
        if (m.m_Trump12 == -1 && F.ak[ks] >= 1 && K.ak[ks] == 0) v.reject = true;
        // Length can stand in for the queen: with a minimum of 4, five cards without it reject and
        // six pass.
        if (m.m_TrumpQueen == 1 && !F.queen[ks] && F.len[ks] <= m.m_Length[ks].min + 1) v.reject = true;
        if (m.m_TrumpQueen == -1 && F.queen[ks] && !K.queen[ks]) v.reject = true;
      }
      if (m.m_Balanced == 1 && F.doubletons >= 2 && K.doubletons < 2) v.soft = true;
      if (seat == m_s.m_declarer && m_s.m_shownHands) {
        const CMeaning& shown = (*m_s.m_shownHands)[seat];
        int A, B, S;
        if (m_s.m_trump == 4) {
          const int gap = kContractHighCardPoints[0][level - 1] - kContractHighCardPoints[1][level - 1];
          S = dummyValues.hcp + F.hcp;
          // The cap keeps the demand within what the shown maximum allows: at level 3, with a
          // maximum of 14 and 8 in dummy, A = min(23, 14 + 8 - 1) = 21 and B = min(21, 21 - 2) =
          // 19. So 13 points fit, 12 and 11 are soft and 10 reject.
          A = std::min(kContractHighCardPoints[0][level - 1], shown.m_HCP.max + dummyValues.hcp - 1);
          B = std::min(kContractHighCardPoints[1][level - 1], A - gap);
        } else {
          S = dummyValues.tp + F.tp;
          A = std::min(kContractTotalPoints[0][level - 1], shown.m_TP.max + dummyValues.tp - 1);
          B = std::min(kContractTotalPoints[1][level - 1], A - 2);
        }
        if (S < A) v.soft = true;
        if (S < B) v.reject = true;
      }
      for (int s = 0; s < 4 && !v.reject; ++s) {
        // A settled suit skips every check in this loop; the whole-hand tests above still count
        // its cards.
        if (settled[s]) continue;
        v.below(F.len[s], m.m_Length[s].min, 0, 1);
        v.above(F.len[s], K.len[s], m.m_Length[s].max, 0, 1);
        if (m.m_Balanced == 1) {
          if (F.len[s] <= 1) v.reject = true;
          if (F.len[s] >= 6 && K.len[s] < 6) v.soft = true;
        }
        // The two controls stand in for each other loosely: a hand without the wanted frc but with
        // src is soft, one with neither is rejected. The src test mirrors this.
        if (m.m_FRC[s] == 1) {
          if (!F.frc[s]) v.soft = true;
          if (!F.frc[s] && !F.src[s]) v.reject = true;
        } else if (m.m_FRC[s] == -1 && F.frc[s] && !K.frc[s]) {
          v.soft = true;
          if (F.src[s] && !K.src[s]) v.reject = true;
        }
        if (m.m_SRC[s] == 1) {
          if (!F.src[s]) v.soft = true;
          if (!F.src[s] && !F.frc[s]) v.reject = true;
        } else if (m.m_SRC[s] == -1 && F.src[s] && !K.src[s]) {
          v.soft = true;
          if (F.frc[s] && !K.frc[s]) v.reject = true;
        }
        if (m.m_Ace[s] == 1 && !F.ace[s]) v.reject = true;
        if (m.m_Ace[s] == -1 && F.ace[s] && !K.ace[s]) v.reject = true;
        if (m.m_King[s] == 1 && !F.king[s]) v.reject = true;
        if (m.m_King[s] == -1 && F.king[s] && !K.king[s]) v.reject = true;
        v.below(F.stop[s], m.m_Stoppers[s].min, 0, 1);
        v.above(F.stop[s], K.stop[s], m.m_Stoppers[s].max, 0, 1);
        v.below(F.suitHcp[s], m.m_SuitHCP[s].min, 1, 2);
        v.above(F.suitHcp[s], K.suitHcp[s], m.m_SuitHCP[s].max, 1, 2);
        v.below(F.hon[s], m.m_Honours[s].min, 0, 1);
        v.above(F.hon[s], K.hon[s], m.m_Honours[s].max, 0, 1);
      }
      if (v.reject) continue;
      // One fitting description is enough, so the lowest verdict stays and 0 ends the search.
      fit = std::min(fit, v.soft ? 1 : 0);
      if (fit == 0) break;
    }
    if (fit == 2) return 2;

    // The hands the caller would have shown with another call.
    for (const CMeaning& m : list.mSecondList()) {
      // A match here counts against the hand: a clear one gives 2, one at the edge of a range 1.
      // The ranges are exact, and known cards excuse nothing.
      const int ks = m.m_KeycardSuit;
      int lvl = 2;
      bool fits = m.m_HCP.mContains(F.hcp) && m.m_TP.mContains(F.tp) && m.m_Aces.mContains(F.aces) &&
                  m.m_Kings.mContains(F.kings) && m.m_Keycards.mContains(Keycards(F, ks));
      if (ks >= 0 && ks < 4) {
        if (m.m_Trump23 == 1 && F.akq[ks] < 2) fits = false;
        if (m.m_Trump23 == -1 && F.akq[ks] >= 2) fits = false;
        if (m.m_Trump12 == 1 && F.ak[ks] == 0) fits = false;
        if (m.m_Trump12 == -1 && F.ak[ks] > 0) fits = false;
        if (m.m_TrumpQueen == 1 && !F.queen[ks] && F.len[ks] <= m.m_Length[ks].min + 1) fits = false;
        if (m.m_TrumpQueen == -1 && F.queen[ks]) fits = false;
      }
      if (m.m_Balanced == 1 && F.doubletons >= 2) fits = false;
      auto edge = [](int v, const sRange& r, int width) {
        // A range of 12 to 15 with width 2 has the edges 12 and 15; 12 to 14 is too narrow to have
        // any. A minimum of 0 is no edge.
        return r.max > r.min + width && ((v == r.min && r.min != 0) || v == r.max);
      };
      if (edge(F.hcp, m.m_HCP, 2) || edge(F.tp, m.m_TP, 3)) lvl = 1;
      for (int s = 0; s < 4 && fits; ++s) {
        if (!m.m_Length[s].mContains(F.len[s])) fits = false;
        if (m.m_Balanced == 1 && F.len[s] < 2) fits = false;
        if (m.m_Balanced == 1 && F.len[s] >= 6) lvl = 1;
        auto flag = [&](int f, bool has) {
          // 1 demands the feature, -1 forbids it, and other values ask nothing.
          if ((f == 1 && !has) || (f == -1 && has)) fits = false;
        };
        flag(m.m_FRC[s], F.frc[s]);
        flag(m.m_SRC[s], F.src[s]);
        flag(m.m_Ace[s], F.ace[s]);
        flag(m.m_King[s], F.king[s]);
        if (!m.m_Stoppers[s].mContains(F.stop[s]) || !m.m_SuitHCP[s].mContains(F.suitHcp[s]) ||
            !m.m_Honours[s].mContains(F.hon[s]))
          fits = false;
        if (edge(F.suitHcp[s], m.m_SuitHCP[s], 2)) lvl = 1;
      }
      if (fits && lvl > fit) {
        fit = lvl;
        if (fit == 2) break;
      }
    }
  }
  return fit;
}
