// The sampler: the unseen cards divided between the two hidden hands, listed in full or drawn at
// random, and weighed by the three plausibility tests.

#include <array>
#include <cstdint>
#include <stdexcept>

#include "core/Ut.h"
#include "play/SampledCardChoice.h"
#include "profile/PairProfile.h"

const CFixedLenVec27<int> kMaxEnumeratedShortSide(0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 6, 5, 5, 4, 4, 4, 4,
                                                  4, 3, 3, 3);

namespace {

const CFixedLenVec15<int> kPowersOfTwo(1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384);

// The weight shares of the three categories, pass by pass, declaring side first.
struct sPassFactors {
  float declaring[3];
  float defending[3];
};
constexpr sPassFactors kPassFactors[3] = {
    {{0.8f, 0.2f, 0.0f}, {0.9f, 0.1f, 0.0f}},
    {{0.65f, 0.3f, 0.05f}, {0.65f, 0.3f, 0.05f}},
    {{0.7f, 0.25f, 0.05f}, {0.7f, 0.25f, 0.05f}},
};

void AddCard(sHand& hand, int suit, int rank) {
  hand.m_holdings[suit] |= rank;
  ++hand.m_lengths[suit];
}

}  // namespace

int CSampledCardChoice::mNextRandom() { return m_nRandomState.mNext(); }

void CSampledCardChoice::mFindRepeatedSamples() {
  // The first hidden hand settles the second (the rest of the unseen cards): its four holdings
  // are the key. An open table of sample numbers plus one, at least twice as large as the
  // samples.
  auto keyOf = [this](int i) {
    const sHand& h = m_memory.m_pSampleRecords[i].hiddenHands[0];
    return static_cast<uint64_t>(h.m_holdings[0]) | static_cast<uint64_t>(h.m_holdings[1]) << 13 |
           static_cast<uint64_t>(h.m_holdings[2]) << 26 | static_cast<uint64_t>(h.m_holdings[3]) << 39;
  };
  static_assert(kMaxSamples < (1 << 15) - 1);
  constexpr int kBits = 15;
  static_assert((1 << kBits) >= 2 * kMaxSamples);
  std::vector<int16_t> table(std::size_t{1} << kBits, 0);
  for (int i = 0; i < m_nSamples; ++i) {
    const uint64_t key = keyOf(i);
    std::size_t at = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - kBits));
    while (true) {
      const int held = table[at];
      if (held == 0) {
        table[at] = static_cast<int16_t>(i + 1);
        break;
      }
      if (keyOf(held - 1) == key) {
        m_sameSampleAs[static_cast<std::size_t>(i)] = static_cast<int16_t>(held - 1);
        break;
      }
      at = (at + 1) & ((std::size_t{1} << kBits) - 1);
    }
  }
}

void CSampledCardChoice::mBuildTestDeal(int sample, TFourHands& deal) const {
  const sSampledDeal& record = m_memory.m_pSampleRecords[sample];
  deal[m_s.mGetMe()] = *m_s.m_myDealtHand;
  deal[m_nSeenSeat] = *m_s.m_otherDealtHand;
  for (int suit = 0; suit < 4; ++suit) {
    deal[m_nHiddenSeat0].m_holdings[suit] =
        m_firstHiddenPlayed.m_holdings[suit] | record.hiddenHands[0].m_holdings[suit];
    deal[m_nHiddenSeat0].m_lengths[suit] = m_firstHiddenPlayed.m_lengths[suit] + record.hiddenHands[0].m_lengths[suit];
    deal[m_nHiddenSeat1].m_holdings[suit] =
        m_secondHiddenPlayed.m_holdings[suit] | record.hiddenHands[1].m_holdings[suit];
    deal[m_nHiddenSeat1].m_lengths[suit] = m_secondHiddenPlayed.m_lengths[suit] + record.hiddenHands[1].m_lengths[suit];
  }
}

void CSampledCardChoice::mSampleDeals(std::vector<int>*) {
  m_nSamples = 0;
  m_bSamplingRefused = false;
  // 1. Suits whose unseen cards a shown-out flag sends to one hidden seat are settled.
  CFixedLenVecSuit4<bool> settled(false);
  CFixedLenVec2<CFixedLenVecSuit4<bool>> seatSettled{CFixedLenVecSuit4<bool>(false)};
  m_firstForced = sHand();
  m_secondForced = sHand();
  sHand pool;
  for (int suit = 0; suit < 4; ++suit) {
    const int unseen = m_unseen.m_holdings[suit];
    const int count = CUt::mCardsHeld(unseen);
    if (m_s.m_showedOut[m_nHiddenSeat0][suit]) {
      m_secondForced.m_holdings[suit] = unseen;
      m_secondForced.m_lengths[suit] = count;
      settled[suit] = true;
    } else if (m_s.m_showedOut[m_nHiddenSeat1][suit]) {
      m_firstForced.m_holdings[suit] = unseen;
      m_firstForced.m_lengths[suit] = count;
      settled[suit] = true;
    } else {
      pool.m_holdings[suit] = unseen;
      pool.m_lengths[suit] = count;
      settled[suit] = unseen == 0;
    }
  }
  const TPlayerAlternatives* alternatives = m_s.mGetPlayerAlternatives();
  const int hidden[2] = {m_nHiddenSeat0, m_nHiddenSeat1};
  for (int h = 0; h < 2; ++h) {
    const bool several = alternatives && (*alternatives)[hidden[h]].mAlternatives().size() > 1;
    for (int suit = 0; suit < 4; ++suit) seatSettled[h][suit] = several ? false : settled[suit];
  }

  // 2. The short side takes k cards of the n in the pool.
  const int need0 = m_nHiddenCount0 - m_firstForced.mNumCards();
  const int need1 = m_nHiddenCount1 - m_secondForced.mNumCards();
  const bool secondIsShort = need1 < need0;
  const int k = secondIsShort ? need1 : need0;
  const int n = pool.mNumCards();
  // A hand that must hold fewer cards than it is forced to, or a pool that does not fill both
  // hands, only arises after a revoke nobody checked: no deal fits, so nothing is sampled.
  if (need0 < 0 || need1 < 0 || need0 + need1 != n || n > 26) {
    m_bSamplingRefused = true;
    return;
  }

  // 3. The pool cards, clubs first, lowest first.
  // Plain arrays: the draws below index them some hundred times a sample, always within range
  // (n ≤ 26, and the short side k ≤ n / 2).
  std::array<sCard, 26> cards{};
  int listed = 0;
  for (int suit = 0; suit < 4; ++suit)
    for (int rank = 1; rank <= ACE; rank <<= 1)
      if (pool.m_holdings[suit] & rank) cards[listed++] = sCard{suit, rank};

  // 4. At play level 0 only short sides of up to four cards are sampled.
  if (mLevel() == 0 && k > 4) return;

  // 5. Every division in full when there are few, 10000 random ones otherwise.
  const int shortIndex = secondIsShort ? 1 : 0;
  std::array<int, 13> chosen{};
  auto makeSample = [&]() {
    sSampledDeal& record = m_memory.m_pSampleRecords[m_nSamples];
    record.hiddenHands[0] = m_firstForced;
    record.hiddenHands[1] = m_secondForced;
    int mask[4] = {0, 0, 0, 0};
    for (int j = 0; j < k; ++j) {
      const sCard& c = cards[chosen[j]];
      mask[c.m_suit] |= c.m_mask;
    }
    // The chosen pool cards to the short side, the rest to the other (none of them is forced).
    sHand& shortHand = record.hiddenHands[shortIndex];
    sHand& longHand = record.hiddenHands[1 - shortIndex];
    for (int suit = 0; suit < 4; ++suit) {
      const int toShort = mask[suit], toLong = pool.m_holdings[suit] & ~mask[suit];
      shortHand.m_holdings[suit] |= toShort;
      shortHand.m_lengths[suit] += CUt::mCardsHeld(toShort);
      longHand.m_holdings[suit] |= toLong;
      longHand.m_lengths[suit] += CUt::mCardsHeld(toLong);
    }
    ++m_nSamples;
  };
  if (k <= kMaxEnumeratedShortSide[n]) {
    for (int j = 0; j < k; ++j) chosen[j] = j;
    while (m_nSamples < kMaxSamples) {
      makeSample();
      // The next set of k positions in lexicographic order.
      int j = k - 1;
      while (j >= 0 && chosen[j] == n - k + j) --j;
      if (j < 0) break;
      ++chosen[j];
      for (int i = j + 1; i < k; ++i) chosen[i] = chosen[i - 1] + 1;
    }
  } else {
    while (m_nSamples < kMaxSamples) {
      // Draw j is a position among the n - j cards left; from the last pivot down, every later
      // draw moves up past each earlier one it reaches. Without branches, over a whole row of
      // 16 each time (the comparisons go either way at random, and a row read where it was just
      // written is read at once).
      alignas(64) int draw[16] = {};
      for (int j = 0; j < k; ++j) draw[j] = mNextRandom() % (n - j);
      for (int pivotAt = k - 2; pivotAt >= 0; --pivotAt) {
        const int pivot = draw[pivotAt];
        for (int j = 0; j < 16; ++j) draw[j] += static_cast<int>(j > pivotAt) & static_cast<int>(draw[j] >= pivot);
      }
      for (int j = 0; j < k; ++j) chosen[j] = draw[j];
      makeSample();
      if (m_nSamples % 500 == 0 && mStopRequested()) break;
    }
  }

  // Among random draws the same division comes up again when there are not many more of them
  // than draws; its tests give what they gave the first time.
  m_sameSampleAs.assign(static_cast<std::size_t>(m_nSamples), -1);
  if (!(k <= kMaxEnumeratedShortSide[n])) mFindRepeatedSamples();

  // 6. The cards each hidden seat has played so far.
  m_firstHiddenPlayed = sHand();
  m_secondHiddenPlayed = sHand();
  for (int t = 0; t <= m_s.m_trick && t < 13; ++t)
    for (int p = 0; p < 4; ++p) {
      if (t == m_s.m_trick && p >= m_s.m_cardsInTrick) break;
      const int seat = m_s.mSeatOf(t, p);
      const sCard& c = m_s.mCardAt(t, p);
      if (seat == m_nHiddenSeat0) AddCard(m_firstHiddenPlayed, c.m_suit, c.m_mask);
      if (seat == m_nHiddenSeat1) AddCard(m_secondHiddenPlayed, c.m_suit, c.m_mask);
    }

  // 7 and 8. Equal weights, then the three weighting passes.
  const float start = 1.0f / static_cast<float>(m_nSamples);
  for (int i = 0; i < m_nSamples; ++i) m_memory.m_pSampleRecords[i].weight = start;
  const bool declaring = mOnDeclaringSide();
  TFourHands deal;
  mPrepareReplay();
  m_playSoFarCategory.assign(static_cast<std::size_t>(m_nSamples), 0);
  for (int pass = 0; pass < 3; ++pass) {
    const float* f = declaring ? kPassFactors[pass].declaring : kPassFactors[pass].defending;
    // Summed in double: ten thousand float additions lose enough to unbalance the shares.
    double sum[3] = {0.0, 0.0, 0.0};
    if (pass == 2 && m_nSamples > 0) {
      // The memo of fits pays when hands repeat their features: among many samples.
      m_fitMemo.used = m_nSamples >= 1000;
      mBuildTestDeal(0, deal);
      mPrepareAuctionFit(deal, m_firstHiddenPlayed, m_secondHiddenPlayed, m_firstForced, m_secondForced);
    }
    for (int i = 0; i < m_nSamples; ++i) {
      if (i % 256 == 0 && mStopRequested()) {
        m_bSamplingRefused = true;
        m_nSamples = 0;
        return;
      }
      sSampledDeal& record = m_memory.m_pSampleRecords[i];
      const int same = m_sameSampleAs[static_cast<std::size_t>(i)];
      int category = 0;
      if (same >= 0 && pass != 1) {
        // The earlier sample's verdict of this pass.
        category = m_memory.m_pSampleRecords[same].category;
        if (pass == 0) m_playSoFarCategory[static_cast<std::size_t>(i)] = m_playSoFarCategory[static_cast<std::size_t>(same)];
      } else if (pass == 0) {
        // The play test replays the same cards: its category is found in the same replay.
        mBuildTestDeal(i, deal);
        int playSoFar = 0;
        mCheckPreparedReplay(deal, settled, category, playSoFar);
        m_playSoFarCategory[static_cast<std::size_t>(i)] = static_cast<int8_t>(playSoFar);
      } else if (pass == 1) {
        category = m_playSoFarCategory[static_cast<std::size_t>(i)];
      } else {
        mBuildTestDeal(i, deal);
        category = mCheckPreparedAuctionFit(deal, seatSettled);
      }
      // A category outside 0..2 is a fault of the test.
      if (category < 0 || category > 2) throw std::out_of_range("CFixedLenVec3::operator[]");
      record.category = category;
      sum[category] += record.weight;
    }
    for (int i = 0; i < m_nSamples; ++i) {
      sSampledDeal& record = m_memory.m_pSampleRecords[i];
      const double total = sum[record.category];
      // A category whose samples weigh nothing in all cannot be rescaled.
      if (!(total > 0.0)) continue;
      const float scaled = static_cast<float>(record.weight * f[record.category] / total);
      if (record.category == 0 || scaled < record.weight) record.weight = scaled;
    }
  }

  // 9. Cumulative weights for the weighted draw.
  double running = 0.0;
  for (int i = 0; i < m_nSamples; ++i) {
    sSampledDeal& record = m_memory.m_pSampleRecords[i];
    running += record.weight;
    record.cumulativeWeight = static_cast<float>(running);
    record.used = false;
  }
  m_fTotalWeight = static_cast<float>(running);
  m_fUsedWeight = 0.0f;
  m_nSearchSteps = 1;
  while (m_nSearchSteps < 14 && kPowersOfTwo[m_nSearchSteps] < m_nSamples) ++m_nSearchSteps;
  m_bSequentialPick = false;
}
