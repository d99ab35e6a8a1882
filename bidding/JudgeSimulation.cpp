// The deal sampler of judging: preparation of the card-level limits and of the honour-pattern
// table, and the rejection drawer with its random mode and its honour-pattern mode.

#include "bidding/JudgeSimulation.h"

#include <algorithm>
#include <atomic>

#include "bidding/BiddingSituation.h"
#include "core/EngineClock.h"
#include "profile/PairProfile.h"
#include "table/TsHelperArrays.h"

namespace {

// This order, ace to jack, is the rank index shared by the lists of unseen honours and the counts
// table in mPatternMode.
constexpr int kRankMasks[4] = {ACE, KING, QUEEN, JACK};

int ShortnessPoints(int length) { return length == 0 ? 3 : length == 1 ? 2 : length == 2 ? 1 : 0; }

// What one of the three other players has been dealt so far on this attempt.
struct sDrawnHand {
  int cards = 0;
  int len[4] = {0, 0, 0, 0};
  int hold[4] = {0, 0, 0, 0};
  int hcp = 0;
  int suitHcp[4] = {0, 0, 0, 0};
  int tens[4] = {0, 0, 0, 0};  // cards ten or higher
  int aces = 0;
  int kings = 0;
  // Aces plus the king of the side's keycard suit; top2 and top3 below count the ace and king, and
  // the ace, king and queen, of that suit alone.
  int keycards = 0;
  int top2 = 0;
  int top3 = 0;
  bool trumpQueen = false;
  // Used by the pattern mode: expected is the mean final length of the suit over the lengths still
  // possible, weight the summed probability of those lengths.
  double expected[4] = {0, 0, 0, 0};
  double weight[4] = {0, 0, 0, 0};
};

// Simple total points of the random mode: HCP plus void 3, singleton 2, doubleton 1.
int SimpleTotalPoints(const sDrawnHand& d) {
  int tp = d.hcp;
  for (int s = 0; s < 4; ++s) tp += ShortnessPoints(d.len[s]);
  return tp;
}

// 0 says nothing about the feature, 1 requires it and -1 denies it.
bool FlagAgrees(int flag, bool held) { return flag == 0 || (flag == 1 && held) || (flag == -1 && !held); }

bool TrumpFlagsAgree(const sDrawnHand& d, const CMeaning& m, int keycardSuit) {
  // An index above 3 means that no keycard suit is known, so there are no trump honours to
  // compare.
  if (keycardSuit > 3) return true;
  if (m.m_Trump23 == 1 && d.top3 < 2) return false;
  if (m.m_Trump23 == -1 && d.top3 >= 2) return false;
  if (m.m_Trump12 == 1 && d.top2 == 0) return false;
  if (m.m_Trump12 == -1 && d.top2 > 0) return false;
  if (m.m_TrumpQueen == 1 && !d.trumpQueen) return false;
  if (m.m_TrumpQueen == -1 && d.trumpQueen) return false;
  return true;
}

// The full test of a complete hand against one description: the hand tests of the random mode
// (whose upper bounds the card tests have already enforced) and the match of an alternative.
bool MatchesMeaning(const sDrawnHand& d, const CMeaning& m, int keycardSuit) {
  if (!m.m_HCP.mContains(d.hcp)) return false;
  int doubletons = 0;
  for (int s = 0; s < 4; ++s) {
    const int len = d.len[s];
    if (!m.m_Length[s].mContains(len)) return false;
    // Together with the doubleton test below this leaves 4-3-3-3, 4-4-3-2 and 5-3-3-2; 5-4-2-2
    // passes here and falls there.
    if (m.m_Balanced != 0 && (len <= 1 || len > 5)) return false;
    if (len == 2) ++doubletons;
    if (!m.m_SuitHCP[s].mContains(d.suitHcp[s])) return false;
    if (!m.m_Honours[s].mContains(d.tens[s])) return false;
    if (!m.m_Stoppers[s].mContains(SamplerStopperCode(d.hold[s], len))) return false;
  }
  if (!m.m_TP.mContains(SimpleTotalPoints(d))) return false;
  if (!m.m_Aces.mContains(d.aces) || !m.m_Keycards.mContains(d.keycards) || !m.m_Kings.mContains(d.kings)) return false;
  if (!TrumpFlagsAgree(d, m, keycardSuit)) return false;
  if (m.m_Balanced != 0 && doubletons == 2) return false;
  for (int s = 0; s < 4; ++s) {
    bool frc = (d.hold[s] & ACE) != 0;
    bool src = (d.hold[s] & KING) != 0;
    // Shortness stands for control only outside the keycard suit: a void gives both controls, a
    // singleton the second-round one. In the keycard suit only the ace and king themselves count.
    if (s != keycardSuit) {
      if (d.len[s] == 0) frc = src = true;
      if (d.len[s] == 1) src = true;
    }
    if (!FlagAgrees(m.m_FRC[s], frc) || !FlagAgrees(m.m_SRC[s], src) ||
        !FlagAgrees(m.m_Ace[s], (d.hold[s] & ACE) != 0) || !FlagAgrees(m.m_King[s], (d.hold[s] & KING) != 0))
      return false;
  }
  return true;
}

// One attempt of the drawer over the situation's sampler storage.
class CAttempt {
 public:
  // The tier is clamped because it indexes threshold arrays of three entries.
  CAttempt(CBiddingSituation& s, CJudgeSimulation& sim)
      : m_s(s), m_sim(sim), m_me(s.mGetMe()), m_tier(std::clamp(s.m_tierIndex, 0, 2)) {
    for (int p = 0; p < 3; ++p) {
      // Player 0 is my left-hand opponent, 1 my partner and 2 my right-hand opponent. Players 0
      // and 2 are therefore the side whose strength is held against the thresholds.
      m_seat[p] = (m_me + 1 + p) % 4;
      // Keycard suits are kept per side, and the parity of the seat gives the side.
      m_kc[p] = sim.m_KeycardSuit[m_seat[p] & 1];
    }
    for (int s2 = 0; s2 < 4; ++s2) m_left[s2] = sim.m_UnseenInSuit[s2];
    std::fill(std::begin(m_dealt), std::end(m_dealt), false);
  }

  // Deals thirteen random cards to player 0, thirteen to player 1 and the remainder to player 2.
  // Upper bounds are tested after each card, so a hopeless attempt ends early; lower bounds can
  // only be tested once a hand is complete.
  bool mRandomMode() {
    for (int n = 0; n < 26; ++n) {
      const int p = n / 13;
      int c;
      // Draws again until the card is undealt. Even at the last pass 14 of the 39 cards are still
      // free, so a free card is always there to be found.
      do c = m_s.mNextRandom() % 39;
      while (m_dealt[c]);
      if (!mGiveChecked(p, c)) return false;
      if (n == 12 || n == 25)
        if (!MatchesMeaning(m_d[p], m_sim.m_Shown[m_seat[p]], m_kc[p])) return false;
    }
    for (int c = 0; c < 39; ++c)
      if (!m_dealt[c] && !mGiveChecked(2, c)) return false;
    const CMeaning& shown2 = m_sim.m_Shown[m_seat[2]];
    // The cheap sums come before the full match, because they reject a deal at less cost.
    if (m_d[2].hcp < shown2.m_HCP.min) return false;
    if (m_d[0].hcp + m_d[2].hcp < m_sim.m_NtThreshold[m_tier]) return false;
    if (!MatchesMeaning(m_d[2], shown2, m_kc[2])) return false;
    if (SimpleTotalPoints(m_d[0]) + SimpleTotalPoints(m_d[2]) < m_sim.m_SuitThreshold[m_tier]) return false;
    return mAlternativesAgree();
  }

  bool mPatternMode() {
    // The honour split.
    const double r = m_s.mNextRandom() / 65536.0 * m_s.m_honourPatternWeight;
    // Binary search for the first pattern whose cumulative weight reaches r. With cumulative
    // weights 2, 5 and 10, r = 4 ends at index 1, so each pattern is drawn in proportion to its
    // own weight. The list must not be empty, which mDrawDeal checks beforehand.
    int lo = 0, hi = static_cast<int>(m_sim.m_Patterns.size()) - 1;
    while (lo != hi) {
      const int mid = (lo + hi) / 2;
      if (m_sim.m_Patterns[mid].m_Cumulative < r)
        lo = mid + 1;
      else
        hi = mid;
    }
    const sHonourPattern& pat = m_sim.m_Patterns[lo];
    // Expected lengths.
    for (int p = 0; p < 3; ++p)
      for (int s = 0; s < 4; ++s) {
        // The mean of the lengths within the player's limits, weighted by probability. It decides
        // how strongly each suit attracts honours and surplus cards later on.
        double w = 0, e = 0;
        for (int l = m_sim.mMinLen(p, s); l <= m_sim.mMaxLen(p, s); ++l) {
          w += kSuitLengthProbability[l];
          e += l * kSuitLengthProbability[l];
        }
        m_d[p].weight[s] = w;
        m_d[p].expected[s] = w > 0 ? e / w : 0;
      }
    // 3.-6. The honours rank by rank, with the keycard checks after the kings and the queens.
    const int* counts[4] = {pat.m_Aces, pat.m_Kings, pat.m_Queens, pat.m_Jacks};
    for (int rank = 0; rank < 4; ++rank) {
      // A copy, because the picks are erased from it while the prepared list has to serve the
      // following attempts.
      std::vector<int> list = m_sim.m_UnseenHonours[rank];
      for (int p = 0; p < 2; ++p)
        for (int k = 0; k < counts[rank][p]; ++k) {
          double sum = 0;
          for (int c : list)
            sum += std::max(0.0, m_d[p].expected[m_sim.m_UnseenSuit[c]] - m_d[p].len[m_sim.m_UnseenSuit[c]]);
          // No remaining honour of this rank lies in a suit where the player still expects a card,
          // so the split cannot be placed.
          if (sum <= 0) return false;
          // Weighted pick: x is walked down by each card's weight until it drops below zero. With
          // weights 1.5, 0 and 2.5 the sum is 4; a random value of 32768 gives x = 2, then 0.5
          // after the first card, and the third card takes it to -2 and is picked.
          double x = m_s.mNextRandom() / 65536.0 * sum;
          // The last card is the fallback should rounding keep x from going below zero.
          std::size_t pick = list.size() - 1;
          for (std::size_t i = 0; i < list.size(); ++i) {
            const int c = list[i];
            const double w = std::max(0.0, m_d[p].expected[m_sim.m_UnseenSuit[c]] - m_d[p].len[m_sim.m_UnseenSuit[c]]);
            if (w <= 0) continue;
            x -= w;
            if (x < 0) {
              pick = i;
              break;
            }
          }
          mGive(p, list[pick]);
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(pick));
        }
      // The pattern stores counts for players 0 and 1 only; what is left of the rank belongs to
      // player 2.
      for (int c : list) mGive(2, c);
      // With all aces and kings placed the keycards are final, so a contradiction ends the attempt
      // before further cards are dealt. The queens get the same treatment one rank later.
      if (rank == 1 && !mKeycardsAfterKings()) return false;
      if (rank == 2 && !mKeycardsAfterQueens()) return false;
    }
    // Minimum lengths.
    for (int p = 0; p < 3; ++p)
      for (int s = 0; s < 4; ++s)
        while (m_d[p].len[s] < m_sim.mMinLen(p, s)) {
          // The minimum cannot be reached when the suit has run out or the hand is full.
          if (m_left[s] == 0 || m_d[p].cards >= 13) return false;
          mGive(p, mNthUndealtOfSuit(s, m_s.mNextRandom() % m_left[s]));
        }
    // Cards of a suit that one player has no room for go to the others.
    for (int p = 0; p < 3; ++p)
      for (int s = 0; s < 4; ++s)
        while (m_left[s] > m_sim.mMaxLen(p, s) - m_d[p].len[s]) {
          // With nothing left in the suit the loop condition holds only if the player is already
          // above the maximum, which no later card can mend.
          if (m_left[s] == 0) return false;
          // Example: with 4 cards undealt, a maximum of 5 and 3 already held, the player has room
          // for 2. Two cards must therefore go to the others before the random fill, which does
          // not look at length limits.
          const int c = mNthUndealtOfSuit(s, m_s.mNextRandom() % m_left[s]);
          double sum = 0;
          for (int q = 0; q < 3; ++q)
            if (q != p && m_d[q].cards < 13) sum += std::max(0.0, m_d[q].expected[s] - m_d[q].len[s]);
          if (sum <= 0) return false;
          double x = m_s.mNextRandom() / 65536.0 * sum;
          int chosen = -1;
          for (int q = 0; q < 3; ++q) {
            if (q == p || m_d[q].cards >= 13) continue;
            const double w = std::max(0.0, m_d[q].expected[s] - m_d[q].len[s]);
            // Set before x is tested, so that the last player with a free place is taken if
            // rounding leaves x at zero or above.
            chosen = q;
            x -= w;
            if (w > 0 && x < 0) break;
          }
          if (chosen < 0 || m_d[chosen].cards >= 13) return false;
          mGive(chosen, c);
        }
    // The rest at random.
    for (int p = 0; p < 2; ++p)
      while (m_d[p].cards < 13) {
        const int total = m_left[0] + m_left[1] + m_left[2] + m_left[3];
        if (total == 0) return false;
        // One draw over all undealt cards, converted to a suit and a position in it. With 5, 3, 4
        // and 2 cards left, n = 6 skips the first suit and becomes position 1, the second undealt
        // card of the next suit.
        int n = m_s.mNextRandom() % total;
        int s = 0;
        while (n >= m_left[s]) n -= m_left[s++];
        mGive(p, mNthUndealtOfSuit(s, n));
      }
    // Players 0 and 1 are full by now, so whatever is undealt completes the hand of player 2.
    for (int c = 0; c < 39; ++c)
      if (!m_dealt[c]) mGive(2, c);
    // 10.-11. Declaring-side strength, controls and total points.
    if (pat.m_Hcp[0] + pat.m_Hcp[2] < m_sim.m_NtThreshold[m_tier]) return false;
    int tp[3] = {0, 0, 0};
    for (int p = 0; p < 3; ++p) {
      const CMeaning& m = m_sim.m_Shown[m_seat[p]];
      for (int s = 0; s < 4; ++s) {
        const int h = m_d[p].hold[s];
        const int len = m_d[p].len[s];
        // In this mode a void counts as first-round control in every suit, and a singleton, a
        // void, the ace or the king as second-round control.
        if (m.m_FRC[s] == 1 && len != 0 && !(h & ACE)) return false;
        if (m.m_FRC[s] == -1 && (len == 0 || (h & ACE))) return false;
        if (m.m_SRC[s] == 1 && len >= 2 && !(h & (ACE | KING))) return false;
        if (m.m_SRC[s] == -1 && (len <= 1 || (h & (ACE | KING)))) return false;
      }
      tp[p] = mPatternTotalPoints(p, pat.m_Hcp[p]);
      if (!m.m_TP.mContains(tp[p])) return false;
      // The side's sum is complete only at player 2, when the points of player 0 are already in
      // tp.
      if (p == 2 && tp[0] + tp[2] < m_sim.m_SuitThreshold[m_tier]) return false;
    }
    return true;
  }

  // Writes the three hands into the sampled deal.
  void mStore() {
    // Called only after a successful attempt, so the sampled deal never receives a partly dealt
    // hand.
    for (int p = 0; p < 3; ++p) {
      sHand& hand = m_sim.m_Deal[m_seat[p]];
      for (int s = 0; s < 4; ++s) {
        hand.m_holdings[s] = m_d[p].hold[s];
        hand.m_lengths[s] = m_d[p].len[s];
      }
    }
  }

 private:
  // Both modes deal through this method, which keeps m_dealt, m_left and the running counts of the
  // hand in step. A card must not be given twice.
  void mGive(int p, int c) {
    m_dealt[c] = true;
    const int s = m_sim.m_UnseenSuit[c];
    const int b = m_sim.m_UnseenMask[c];
    --m_left[s];
    sDrawnHand& d = m_d[p];
    ++d.cards;
    const int l = ++d.len[s];
    d.hold[s] |= b;
    const int hcp = HoldingHcp(b);
    d.hcp += hcp;
    d.suitHcp[s] += hcp;
    // Card masks rise with rank, so a single comparison covers the ten and everything above it.
    if (b >= TEN) ++d.tens[s];
    if (b == ACE) {
      ++d.aces;
      ++d.keycards;
    }
    if (b == KING) ++d.kings;
    if (s == m_kc[p]) {
      if (b == ACE || b == KING) {
        ++d.top2;
        ++d.top3;
      }
      if (b == KING) ++d.keycards;
      if (b == QUEEN) {
        ++d.top3;
        d.trumpQueen = true;
      }
    }
    // Keep the expected length of the suit in step with the cards the player now holds.
    const int minLen = m_sim.mMinLen(p, s);
    const int maxLen = m_sim.mMaxLen(p, s);
    if (l > minLen && l < maxLen) {
      // Holding l cards rules out a final length of l - 1, so that term leaves the mean. If
      // lengths 2, 3 and 4 had probabilities 0.2, 0.3 and 0.1, the weight would be 0.6 and the
      // weighted sum 1.7; the third card leaves 1.3 / 0.4 = 3.25. Up to the minimum length nothing
      // is ruled out yet.
      const double pl = kSuitLengthProbability[l - 1];
      const double w = d.weight[s] - pl;
      if (w > 0) d.expected[s] = (d.expected[s] * d.weight[s] - (l - 1) * pl) / w;
      d.weight[s] = w;
    } else if (l >= maxLen && l > minLen) {
      // At the maximum, expected minus held becomes zero, so the weighted picks pass over this
      // suit for the player.
      d.expected[s] = l;
    }
  }

  // The random mode's card tests after a card.
  bool mGiveChecked(int p, int c) {
    // The card stays dealt even when a test fails, so the caller has to abandon the whole attempt
    // on false.
    mGive(p, c);
    const int s = m_sim.m_UnseenSuit[c];
    const CMeaning& m = m_sim.m_Shown[m_seat[p]];
    const sDrawnHand& d = m_d[p];
    // These counts only grow as cards arrive, so a value above its maximum can never come right
    // again.
    if (d.hcp > m.m_HCP.max || d.suitHcp[s] > m.m_SuitHCP[s].max || d.tens[s] > m.m_Honours[s].max ||
        d.len[s] > m.m_Length[s].max)
      return false;
    if (m.m_Balanced != 0 && d.len[s] > 5) return false;
    return true;
  }

  bool mAlternativesAgree() const {
    const TPlayerAlternatives* all = m_s.mGetPlayerAlternatives();
    // Without a record of alternatives there is nothing more to contradict.
    if (!all) return true;
    for (int p = 0; p < 3; ++p) {
      const CMeaningAlternatives& alt = (*all)[m_seat[p]];
      // The hand has to fit at least one alternative as a whole, not a mixture of features taken
      // from several.
      if (alt.mAlternatives().size() > 1) {
        bool any = false;
        for (const CMeaning& m : alt.mAlternatives()) any = any || MatchesMeaning(m_d[p], m, m_kc[p]);
        if (!any) return false;
      }
      // The second list works the other way round: a hand matching any of its entries is rejected.
      for (const CMeaning& m : alt.mSecondList())
        if (MatchesMeaning(m_d[p], m, m_kc[p])) return false;
    }
    return true;
  }

  bool mKeycardsAfterKings() const {
    for (int p = 0; p < 3; ++p) {
      const int kc = m_kc[p];
      if (kc > 3) continue;
      const CMeaning& m = m_sim.m_Shown[m_seat[p]];
      // Counts the aces of all suits plus the trump king: two aces and that king make three
      // keycards.
      const int keycards = m_d[p].aces + ((m_d[p].hold[kc] & KING) ? 1 : 0);
      if (!m.m_Keycards.mContains(keycards)) return false;
      const int top2 = ((m_d[p].hold[kc] & ACE) ? 1 : 0) + ((m_d[p].hold[kc] & KING) ? 1 : 0);
      if (m.m_Trump12 == 1 && top2 < 1) return false;
      if (m.m_Trump12 == -1 && top2 != 0) return false;
    }
    return true;
  }

  bool mKeycardsAfterQueens() const {
    for (int p = 0; p < 3; ++p) {
      const int kc = m_kc[p];
      if (kc > 3) continue;
      const CMeaning& m = m_sim.m_Shown[m_seat[p]];
      const int h = m_d[p].hold[kc];
      const int top3 = ((h & ACE) ? 1 : 0) + ((h & KING) ? 1 : 0) + ((h & QUEEN) ? 1 : 0);
      if (m.m_Trump23 == 1 && top3 < 2) return false;
      if (m.m_Trump23 == -1 && top3 > 1) return false;
      if (m.m_TrumpQueen == 1 && !(h & QUEEN)) return false;
      if (m.m_TrumpQueen == -1 && (h & QUEEN)) return false;
    }
    return true;
  }

  // n counts from zero over the undealt cards of the suit and must be below m_left[s]. The suit's
  // cards are the index block from m_SuitStart[s] up to m_SuitStart[s + 1].
  int mNthUndealtOfSuit(int s, int n) const {
    for (int c = m_sim.m_SuitStart[s]; c < m_sim.m_SuitStart[s + 1]; ++c)
      if (!m_dealt[c] && n-- == 0) return c;
    return m_sim.m_SuitStart[s + 1] - 1;  // not reached: n is below the count of undealt cards
  }

  // Total points of the honour-pattern mode, counted by the system of the player's side.
  int mPatternTotalPoints(int p, int hcp) const {
    const int seat = m_seat[p];
    const int partnerSeat = (seat + 2) % 4;
    const CMeaning& own = m_sim.m_Shown[seat];
    const CMeaning& partner = m_sim.m_Shown[partnerSeat];
    const sDrawnHand& d = m_d[p];
    const bool laMajeure = m_s.mGetPairProfile(seat & 1).m_biddingConventions.BiddingSystemIsLaMajeure();
    // base holds the points a suit earns by the player's own cards, adj the corrections for what
    // partner has shown, and pmin partner's shown minimum length. The result is HCP plus both
    // sums.
    int base[4], adj[4] = {0, 0, 0, 0}, pmin[4];
    int shortest = 13;
    for (int s = 0; s < 4; ++s) {
      const int len = d.len[s];
      const int h = d.hold[s];
      pmin[s] = partner.m_Length[s].min;
      shortest = std::min(shortest, len);
      // A bare king or queen lowers a singleton from 2 points to 1, and a doubleton whose only
      // honour above the ten is the jack earns nothing.
      if (!laMajeure) {
        if (len == 0)
          base[s] = 3;
        else if (len == 1)
          base[s] = (h == KING || h == QUEEN) ? 1 : 2;
        else if (len == 2)
          base[s] = (h & (ACE | KING | QUEEN)) == 0 && (h & JACK) ? 0 : 1;
        else
          base[s] = 0;
      } else {
        // Here length counts as well: every card beyond the fifth adds one point, so a seven-card
        // suit gives 2.
        if (len == 0)
          base[s] = 3;
        else if (len == 1)
          base[s] = (h == KING || h == QUEEN) ? 0 : 2;
        else if (len == 2)
          base[s] = 1;
        else if (len <= 5)
          base[s] = 0;
        else
          base[s] = len - 5;
      }
    }
    // Extra points for shortness once a fit is found: 1 for a singleton and 2 for a void, in suits
    // partner has not bid or shown and without an ace, king, queen or jack there.
    auto bareShortSuits = [&](void) {
      for (int t = 0; t < 4; ++t)
        if (d.len[t] <= 1 && !m_sim.m_BidSuit[partnerSeat][t] && (d.hold[t] & 0x1E00) == 0) adj[t] += 2 - d.len[t];
    };
    if (!laMajeure) {
      bool fit = false;
      bool sixCard = false;
      for (int s = 0; s < 4; ++s) {
        // A fit is eight cards between the player's actual length and partner's shown minimum.
        fit = fit || d.len[s] + pmin[s] >= 8;
        sixCard = sixCard || d.len[s] >= 6;
      }
      if (!fit) {
        // With neither a fit nor a six-card suit, shortness in partner's suit is no asset, so its
        // base points are cancelled.
        if (!sixCard)
          for (int s = 0; s < 4; ++s)
            if (m_sim.m_BidSuit[partnerSeat][s]) adj[s] -= base[s];
      } else {
        for (int s = 0; s < 4; ++s) {
          const int len = d.len[s];
          const int together = len + pmin[s];
          // Long fits add trump length: eleven cards together give 2 points, twelve give 3.
          if (together >= 11) adj[s] += together - 9;
          // A minor suit needs nine cards together before shortness elsewhere earns extra points;
          // a major needs only eight. Both require four cards in this hand.
          if (s <= DIAMONDS || together < 8) {
            if (s <= DIAMONDS && together >= 9 && len >= 4) bareShortSuits();
          } else {
            const int ownMin = own.m_Length[s].min;
            // Rewards length not yet shown. With five shown, three promised by partner and six
            // held, together is 9 and the shown lengths make 8, so a hand with a doubleton or
            // shorter gains 1.
            if (len > ownMin && together >= 9 && ownMin + pmin[s] >= 8 && shortest <= 2) adj[s] += 1;
            if (len >= 4) bareShortSuits();
          }
          // Shortness in the fit suit itself is worth nothing, so the base points given for it are
          // taken back.
          if (together >= 8 && len <= 2) adj[s] -= base[s];
        }
      }
    } else {
      bool majorFit = false;
      for (int s = 0; s < 4; ++s) {
        const int together = d.len[s] + pmin[s];
        if (together < 8) continue;
        const int h = d.hold[s];
        // An honour in the fit suit without the company listed here is worth one point more, as
        // partner's length supports it.
        const bool onlyAce = (h & ACE) && !(h & (KING | QUEEN | JACK));
        const bool onlyKing = (h & KING) && !(h & (ACE | QUEEN));
        const bool onlyQueen = (h & QUEEN) && !(h & (ACE | KING));
        if (onlyAce || onlyKing || onlyQueen) adj[s] += 1;
        // One point for each card beyond the eighth. With 11 HCP, a small singleton and a
        // nine-card major fit as the only fit, without a lone honour, the total is 11 + 2 + 1 + 1
        // = 15; the last point comes from the singleton below.
        adj[s] += together - 8;
        if (s >= HEARTS && together >= 9) majorFit = true;
      }
      if (majorFit)
        for (int t = 0; t < 4; ++t) {
          if (d.len[t] == 1) adj[t] += 1;
          if (d.len[t] == 0) adj[t] += 2;
        }
    }
    int tp = hcp;
    for (int s = 0; s < 4; ++s) tp += base[s] + adj[s];
    return tp;
  }

  CBiddingSituation& m_s;
  CJudgeSimulation& m_sim;
  int m_me;
  int m_tier;  // the strength tier of this draw
  int m_seat[3];
  int m_kc[3];
  int m_left[4];
  bool m_dealt[39];
  sDrawnHand m_d[3];
};

}  // namespace

CJudgeSimulation::CJudgeSimulation() : m_LengthLimits(sRange()) {
  // The shared atomic counter gives each simulation constructed here its own number, starting at
  // 1, even when several threads construct them.
  static std::atomic<std::uint64_t> serial{0};
  m_Serial = ++serial;
}

// Grades a holding from 0 to 3. Holdings compare as plain numbers because the bit of a higher card
// outweighs all lower bits together.
int SamplerStopperCode(int holding, int length) {
  const unsigned h = static_cast<unsigned>(holding);
  if (h == static_cast<unsigned>(ACE)) return 1;
  if (length <= 1) return 0;
  // Doubletons: ace-queen or better grades 3, king-queen and ace-jack 2, queen-small 1 and
  // jack-small 0.
  if (length == 2) return h >= 0x1400 ? 3 : h >= 0x800 ? 2 : h >= 0x400 ? 1 : 0;
  if (length == 3) return h >= 0x1300 ? 3 : h >= 0x400 ? 2 : h >= 0x200 ? 1 : 0;
  // From four cards on, ace-jack or better grades 3, and so does king-queen-ten or better without
  // the ace. Of the rest, jack-ten or better grades 2 and anything lower 1.
  if (h >= 0x1200) return 3;
  if (h >= 0x1000 || h < 0xD00) return h >= 0x300 ? 2 : 1;
  return 3;
}

CJudgeSimulation& CBiddingSituation::mGetJudgeSimulation() {
  if (!m_judgeSimulation) m_judgeSimulation = std::make_shared<CJudgeSimulation>();
  return *m_judgeSimulation;
}

int CBiddingSituation::mNextRandom() {
  // The state must not be zero, since multiplying would keep it there. The multiplier is odd, so
  // an odd state stays odd and this cannot happen.
  m_judgeRandomState *= 1632101973u;
  // Returns 16 middle bits of the state, 0 to 65535; callers divide by 65536 for a fraction below
  // 1.
  return static_cast<int>((m_judgeRandomState >> 8) & 0xFFFF);
}

// Has to run before mDrawDeal, whose limits, thresholds and pattern list it fills. It narrows the
// ranges step by step and returns early on a contradiction.
void CBiddingSituation::mPrepareSampling(std::vector<int>*, const bool& biddingMode) {
  CJudgeSimulation& sim = mGetJudgeSimulation();
  const int me = mGetMe();
  const sHand& mine = *mGetMyHandRecord();
  int seat[3];
  for (int p = 0; p < 3; ++p) seat[p] = (me + 1 + p) % 4;

  // 1.-3.
  for (int& n : m_unseenHonours) n = 0;
  // Cleared before any early return: a count of zero is what tells mDrawDeal that no deal can
  // agree.
  m_honourPatternCount = 0;
  m_honourPatternWeight = 0.0;
  sim.m_Patterns.clear();
  for (int i = 0; i < 4; ++i) sim.m_Shown[i] = mGetShownHand(i);
  // What partner has shown takes precedence over my own showing. The other side is handled alike,
  // right-hand opponent first.
  const int partnerKc = sim.m_Shown[(me + 2) % 4].m_KeycardSuit;
  const int rhoKc = sim.m_Shown[seat[2]].m_KeycardSuit;
  sim.m_KeycardSuit[me & 1] = partnerKc != NO_KEYCARD_SUIT ? partnerKc : sim.m_Shown[me].m_KeycardSuit;
  sim.m_KeycardSuit[1 - (me & 1)] = rhoKc != NO_KEYCARD_SUIT ? rhoKc : sim.m_Shown[seat[0]].m_KeycardSuit;
  // The fixed start value makes the draws repeatable: equal input gives the same sequence of
  // deals.
  m_judgeRandomState = 12281971u;
  mNextRandom();

  // Unseen cards, deuce of clubs up to the ace of spades.
  int n = 0;
  for (auto& list : sim.m_UnseenHonours) list.clear();
  for (int s = 0; s < 4; ++s) {
    sim.m_SuitStart[s] = n;
    for (int bit = 0; bit < 13; ++bit) {
      const int mask = 1 << bit;
      if (mine.m_holdings[s] & mask) continue;
      if (n >= 39) break;  // a hand of more than 13 cards: the lists stay within bounds
      sim.m_UnseenSuit[n] = s;
      sim.m_UnseenMask[n] = mask;
      for (int r = 0; r < 4; ++r)
        if (mask == kRankMasks[r]) sim.m_UnseenHonours[r].push_back(n);
      ++n;
    }
    sim.m_UnseenInSuit[s] = n - sim.m_SuitStart[s];
  }
  // End mark, so that the block of the last suit also ends at m_SuitStart[s + 1].
  sim.m_SuitStart[4] = n;
  if (n != 39) return;  // my hand is not 13 cards: nothing can agree with it
  for (int r = 0; r < 4; ++r) m_unseenHonours[r] = static_cast<int>(sim.m_UnseenHonours[r].size());
  // mDrawDeal clears and fills only the other three seats, so my hand is stored once here.
  sim.m_Deal[me] = mine;

  // Suits each player has bid or shown four cards in.
  const int calls = mGetCallCount();
  for (int st = 0; st < 4; ++st) {
    for (int s = 0; s < 4; ++s) sim.m_BidSuit[st][s] = sim.m_Shown[st].m_Length[s].min >= 4;
    // Index of the seat's first call: with dealer 1, seat 0 calls at index 3, then at 7, 11 and so
    // on.
    for (int i = (st + 4 - mGetDealer()) % 4; i < calls; i += 4) {
      if (mGetCall(i) < 16) continue;
      // Goes by the strain the meaning shows, not the one the bid names; a result outside 0 to 3
      // is no suit.
      const int strain = (*mGetMeaningsFacade())[i].mGetOnlyShownStrain();
      if (strain >= 0 && strain < 4) sim.m_BidSuit[st][strain] = true;
    }
  }

  // Length limits from the shown ranges.
  for (int p = 0; p < 3; ++p)
    for (int s = 0; s < 4; ++s) {
      const sRange& r = sim.m_Shown[seat[p]].m_Length[s];
      sim.m_LengthLimits[p * 4 + s] = sRange(r.min, std::min(r.max, 13));
    }
  // Per suit: what the other two and I hold bounds each player.
  for (int p = 0; p < 3; ++p)
    for (int s = 0; s < 4; ++s) {
      int lowSum = mine.m_lengths[s], highSum = mine.m_lengths[s];
      for (int q = 0; q < 3; ++q)
        if (q != p) {
          lowSum += sim.mMinLen(q, s);
          highSum += sim.mMaxLen(q, s);
        }
      sRange& r = sim.m_LengthLimits[p * 4 + s];
      r.min = std::max(r.min, 13 - highSum);
      r.max = std::min(r.max, 13 - lowSum);
      if (r.max < r.min) return;
    }
  // Per player: the other three suits bound each suit.
  for (int p = 0; p < 3; ++p)
    for (int s = 0; s < 4; ++s) {
      // Every hand has 13 cards. If the other suits can be at most 4, 3 and 3 long, this one has
      // at least 3 cards; minimums of 3, 2 and 2 allow at most 6.
      int minOthers = 0, maxOthers = 0;
      for (int t = 0; t < 4; ++t)
        if (t != s) {
          minOthers += sim.mMinLen(p, t);
          maxOthers += sim.mMaxLen(p, t);
        }
      sRange& r = sim.m_LengthLimits[p * 4 + s];
      r.min = std::max(r.min, 13 - maxOthers);
      r.max = std::min(r.max, 13 - minOthers);
      if (r.max < r.min) return;
    }
  // HCP limits.
  const int myHcp = mine.mHCP();
  sim.m_MyHcp = myHcp;
  int* lo = sim.m_HcpLo;
  int* hi = sim.m_HcpHi;
  for (int p = 0; p < 3; ++p) {
    const CMeaning& m = sim.m_Shown[seat[p]];
    lo[p] = m.m_HCP.min;
    // Simple total points are never below HCP, so the total-point maximum also caps HCP.
    hi[p] = std::min(m.m_HCP.max, m.m_TP.max);
  }
  // The deck holds 40 HCP. With 12 in my hand and at most 10 and 8 in two others, the third has at
  // least 10. The upper bounds below then use the raised lower bounds.
  lo[0] = std::max(lo[0], 40 - (myHcp + hi[1] + hi[2]));
  lo[1] = std::max(lo[1], 40 - (myHcp + hi[0] + hi[2]));
  lo[2] = std::max(lo[2], 40 - (myHcp + hi[0] + hi[1]));
  hi[0] = std::min(hi[0], 40 - (myHcp + lo[1] + lo[2]));
  hi[1] = std::min(hi[1], 40 - (myHcp + lo[0] + lo[2]));
  hi[2] = std::min(hi[2], 40 - (myHcp + lo[0] + lo[1]));
  for (int p = 0; p < 3; ++p)
    if (hi[p] < lo[p]) return;

  // Declaring-side thresholds.
  m_tierIndex = 2;
  // Zero means no demand, which is how bidding mode and a level outside 1 to 7 leave the
  // thresholds.
  for (int t = 0; t < 3; ++t) sim.m_NtThreshold[t] = sim.m_SuitThreshold[t] = 0;
  if (!biddingMode && m_leadLevel >= 1 && m_leadLevel <= 7) {
    if (m_leadStrain == NOTRUMP) {
      for (int t = 0; t < 3; ++t)
        sim.m_NtThreshold[t] = std::min(kLeadNtThreshold[t][m_leadLevel - 1], 40 - (myHcp + lo[1]));
    } else if (myHcp + sim.m_Shown[seat[1]].m_TP.min < 24) {
      for (int t = 0; t < 3; ++t) sim.m_SuitThreshold[t] = kLeadSuitThreshold[t][m_leadLevel - 1];
    }
  }

  // Admissible honour splits.
  int kcSide[3];
  for (int p = 0; p < 3; ++p) kcSide[p] = sim.m_KeycardSuit[seat[p] & 1];
  auto acesOk = [&](int p, int a) {
    const CMeaning& m = sim.m_Shown[seat[p]];
    if (!m.m_Aces.mContains(a)) return false;
    // One keycard may be the trump king, so three shown keycards still admit two aces. Without a
    // keycard suit the next test asks the aces to supply all three.
    if (a < m.m_Keycards.min - 1) return false;
    if (kcSide[p] == NO_KEYCARD_SUIT && a < m.m_Keycards.min) return false;
    return a <= m.m_Keycards.max && 4 * a <= hi[p];
  };
  auto kingsOk = [&](int p, int a, int k) {
    return sim.m_Shown[seat[p]].m_Kings.mContains(k) && HonourHcp(a, k, 0, 0) <= hi[p];
  };
  const int nA = m_unseenHonours[0], nK = m_unseenHonours[1], nQ = m_unseenHonours[2], nJ = m_unseenHonours[3];
  // The list is cut with the threshold of tier 2, the tier set above; mPatternMode tests each
  // split again for the tier of its draw.
  const int ntFloor = sim.m_NtThreshold[2];
  // Goes through each division of the unseen honours rank by rank; the third player gets the
  // remainder. HCP only rise with further ranks, so a partial sum above the maximum prunes the
  // whole branch.
  for (int a0 = 0; a0 <= nA; ++a0) {
    if (!acesOk(0, a0)) continue;
    for (int a1 = 0; a0 + a1 <= nA; ++a1) {
      const int a2 = nA - a0 - a1;
      if (!acesOk(1, a1) || !acesOk(2, a2)) continue;
      const int a[3] = {a0, a1, a2};
      for (int k0 = 0; k0 <= nK; ++k0) {
        if (!kingsOk(0, a0, k0)) continue;
        for (int k1 = 0; k0 + k1 <= nK; ++k1) {
          const int k2 = nK - k0 - k1;
          if (!kingsOk(1, a1, k1) || !kingsOk(2, a2, k2)) continue;
          const int k[3] = {k0, k1, k2};
          for (int q0 = 0; q0 <= nQ; ++q0) {
            if (HonourHcp(a0, k0, q0, 0) > hi[0]) continue;
            for (int q1 = 0; q0 + q1 <= nQ; ++q1) {
              const int q2 = nQ - q0 - q1;
              if (HonourHcp(a1, k1, q1, 0) > hi[1] || HonourHcp(a2, k2, q2, 0) > hi[2]) continue;
              const int q[3] = {q0, q1, q2};
              for (int j0 = 0; j0 <= nJ; ++j0)
                for (int j1 = 0; j0 + j1 <= nJ; ++j1) {
                  const int j[3] = {j0, j1, nJ - j0 - j1};
                  int h[3];
                  bool ok = true;
                  // The weight is proportional to the number of deals with this split: one over
                  // the factorials of each player's honours per rank and of the other cards.
                  // Factors common to all splits are left out. For two unseen aces, 1-1-0 has an
                  // ace factor of 1 and 2-0-0 one of 1/2.
                  double weight = 1.0;
                  for (int p = 0; p < 3 && ok; ++p) {
                    h[p] = HonourHcp(a[p], k[p], q[p], j[p]);
                    const int honours = a[p] + k[p] + q[p] + j[p];
                    // A hand cannot hold more than 13 honours, and the bound also keeps the index
                    // 13 - honours from going negative.
                    ok = h[p] >= lo[p] && h[p] <= hi[p] && honours < 14;
                    if (ok)
                      weight *= kInverseFactorial[a[p]] * kInverseFactorial[k[p]] * kInverseFactorial[q[p]] *
                                kInverseFactorial[j[p]] * kInverseFactorial[13 - honours];
                  }
                  if (!ok || h[0] + h[2] < ntFloor) continue;
                  sHonourPattern pat;
                  pat.m_Aces[0] = a0, pat.m_Aces[1] = a1;
                  pat.m_Kings[0] = k0, pat.m_Kings[1] = k1;
                  pat.m_Queens[0] = q0, pat.m_Queens[1] = q1;
                  pat.m_Jacks[0] = j0, pat.m_Jacks[1] = j1;
                  pat.m_Weight = weight;
                  m_honourPatternWeight += weight;
                  // The running total rises in list order, as the binary search of mPatternMode
                  // requires.
                  pat.m_Cumulative = m_honourPatternWeight;
                  for (int p = 0; p < 3; ++p) pat.m_Hcp[p] = h[p];
                  sim.m_Patterns.push_back(pat);
                  ++m_honourPatternCount;
                }
            }
          }
        }
      }
    }
  }
}

// Draws one deal that agrees with what was prepared. False means that none was found; true with
// m_judgeStop set means that the search was broken off and no deal was stored, so the flag must be
// read before the deal is used.
bool CBiddingSituation::mDrawDeal(std::vector<int>*, const bool&) {
  CJudgeSimulation& sim = mGetJudgeSimulation();
  if (m_honourPatternCount <= 0) return false;  // nothing was prepared that a deal could agree with
  const sPairProfile& ours = *mGetOurPairProfile();
  const sTsHelperArrays* exchange = mGetCallerArgument();
  int attempts = 0;
  for (;;) {
    ++attempts;
    // At the 19000th failed try of random dealing the search turns to honour patterns with a fresh
    // count. The flag is a member that this method never clears.
    if (attempts > 18999 && !m_judgeSecondMode) {
      m_judgeSecondMode = true;
      attempts = 0;
    }
    if (attempts > 200000) return false;
    // The clock and the stop request are looked at only every 10000 attempts, to keep the loop
    // cheap, and also right after the change of mode, when the count is 0.
    if (attempts % 10000 == 0) {
      const bool late = EngineClockMs() - m_judgeClockStart > m_judgeBudget;
      const bool stop = exchange && exchange->mIsStopRequested();
      // With special code 1000 neither the time budget nor a stop request ends the search; the
      // attempt limit still does.
      if ((late || stop) && !ours.mSpecialCodeIs(1000)) {
        m_judgeStop = true;
        return true;
      }
    }
    for (int p = 0; p < 3; ++p) {
      sHand& hand = sim.m_Deal[(mGetMe() + 1 + p) % 4];
      for (int s = 0; s < 4; ++s) hand.m_holdings[s] = hand.m_lengths[s] = 0;
    }
    // Each try starts with empty hands, while the random state lives in the situation and runs on,
    // so tries differ.
    CAttempt attempt(*this, sim);
    if (m_judgeSecondMode ? attempt.mPatternMode() : attempt.mRandomMode()) {
      attempt.mStore();
      return true;
    }
  }
}
