// The transposition table of CVaskSearch. A slot is chosen by the suit lengths of the four
// hands and the leader; its records are bounds on the tricks of the side on lead, each with the
// condition under which it holds: per suit, the owners of the top cards (ranked among the cards
// still in play) down to the lowest card whose rank mattered. The owners are kept as one word per
// suit, two bits per card from the highest remaining card down, so a condition is a masked
// comparison. Records come from a pool owned by the solver; clearing is resetting the pool.
// The table is used at trick starts only, where the cards still in play (m_live) are the cards
// held.

#include <algorithm>
#include <cstring>

#include "play/SolverTables.h"
#include "play/VaskSearch.h"

using solver_tables::CardCount;
using solver_tables::HighestCard;
using solver_tables::LowestCard;

namespace {

// Shapes scanned for the next candidate while the current one's bucket is read.
constexpr int kLookAhead = 2;

constexpr uint32_t TopMaskOf(int k) { return k <= 0 ? 0u : (((1u << (2 * k)) - 1u) << (26 - 2 * k)); }

// The owners' bits of the top k cards of a suit word; a table, as every shape of a lookup needs
// four of them.
struct sTopMasks {
  uint32_t mask[16];
};
constexpr sTopMasks BuildTopMasks() {
  sTopMasks t{};
  for (int k = 0; k < 16; ++k) t.mask[k] = TopMaskOf(k < 13 ? k : 13);
  return t;
}
constexpr sTopMasks kTopMasks = BuildTopMasks();
inline uint32_t TopMask(int k) { return kTopMasks.mask[k & 15]; }

// Bits above the 26 of a suit word, which hold the suit's top count in a filter pair
// (CVaskSearch::FilterPair).
constexpr uint32_t kFreeBits = 15u << 26;

// For a byte of a shape (the counts of two suits), the mask of a pair of suit words (the first
// suit in the low half) that keeps the top cards of each and its count.
struct sPairMasks {
  uint64_t mask[256];
};
constexpr sPairMasks BuildPairMasks() {
  sPairMasks t{};
  for (uint32_t b = 0; b < 256; ++b) {
    const uint32_t low = TopMaskOf((b & 15) < 13 ? b & 15 : 13) | (b & 15) << 26;
    const uint32_t high = TopMaskOf((b >> 4) < 13 ? b >> 4 : 13) | (b >> 4) << 26;
    t.mask[b] = static_cast<uint64_t>(high) << 32 | low;
  }
  return t;
}
constexpr sPairMasks kPairMasks = BuildPairMasks();

// The k-th highest card (k from 1) of a holding, or its lowest card when it holds fewer than k:
// from a table for the top seven ranks and one for the bottom six.
struct sNthTables {
  uint8_t high[128][14];
  uint8_t low[64][14];
};
constexpr int NthOf(int h, int k) {
  int c = 0;
  for (int b = 12; b >= 0 && k > 0; --b)
    if (h & (1 << b)) {
      c = 1 << b;
      --k;
    }
  return c;
}
constexpr sNthTables BuildNthTables() {
  sNthTables t{};
  for (int k = 0; k < 14; ++k) {
    for (int x = 0; x < 128; ++x) t.high[x][k] = static_cast<uint8_t>(NthOf(x, k));
    for (int x = 0; x < 64; ++x) t.low[x][k] = static_cast<uint8_t>(NthOf(x, k));
  }
  return t;
}
constexpr sNthTables kNth = BuildNthTables();

int NthHighest(int h, int k) {
  const int high = (h >> 6) & 127, above = CardCount(high);
  if (k <= above) return kNth.high[high][k] << 6;
  const int low = h & 63;
  if (!low) return above ? LowestCard(h) : 0;
  return kNth.low[low][k - above];
}

}  // namespace

void CVaskSearch::mClearTable() {
  // Records not yet written would be forgotten at once.
  m_pendingCount = 0;
  std::fill(m_replyHints.begin(), m_replyHints.end(), uint16_t{0});
  std::fill(m_handHints.begin(), m_handHints.end(), uint16_t{0});
  std::fill(m_suitHints.begin(), m_suitHints.end(), uint16_t{0});
  for (int i = m_usedHead; i >= 0;) {
    const int next = m_slots[i].nextUsed;
    std::fill_n(&m_leadHints[static_cast<std::size_t>(i) * kLeadHintRow], kLeadHintRow, uint8_t{255});
    m_slots[i].shapes = 0;
    for (uint64_t& f : m_slots[i].filter) f = 0;
    m_slots[i].nextUsed = -1;
    i = next;
  }
  m_usedHead = -1;
  m_usedSlots = 0;
  std::fill(m_slotTaken.begin(), m_slotTaken.end(), uint64_t{0});
  m_sideRemaining[0] = m_sideRemaining[1] = -1;
  m_recordsUsed = 0;
  // Records of an older generation count as empty; on wrap-around wipe them for real.
  if (++m_generation == 0) {
    for (sBucket& b : m_buckets) b.e[0].generation = b.e[1].generation = 0;
    m_generation = 1;
  }
  ++m_clears;
}

namespace {

// Bit i of a holding moved to bit 2i: from a table of seven bits at a time.
constexpr uint32_t SpreadBits(uint32_t x) {
  uint32_t out = 0;
  for (int i = 0; i < 16; ++i) out |= ((x >> i) & 1u) << (2 * i);
  return out;
}
struct sSpreadTable {
  uint16_t spread[128];
};
constexpr sSpreadTable BuildSpreadTable() {
  sSpreadTable t{};
  for (uint32_t x = 0; x < 128; ++x) t.spread[x] = static_cast<uint16_t>(SpreadBits(x));
  return t;
}
constexpr sSpreadTable kSpread = BuildSpreadTable();
inline uint32_t Spread(uint32_t x) {
  return kSpread.spread[x & 127] | static_cast<uint32_t>(kSpread.spread[(x >> 7) & 127]) << 14;
}

// Bits of x at the places of the set bits of m, packed to the bottom (x is a subset of m), for
// the 13-bit holdings of a suit: two table reads, one for the top seven ranks and one for the
// bottom six.
struct sCompressTables {
  uint8_t high[128][128];
  uint8_t low[64][64];
};

constexpr uint8_t Compress(int x, int m) {
  int out = 0, k = 0;
  for (int i = 0; i < 7; ++i)
    if (m & (1 << i)) out |= ((x >> i) & 1) << k++;
  return static_cast<uint8_t>(out);
}

constexpr sCompressTables BuildCompressTables() {
  sCompressTables t{};
  for (int m = 0; m < 128; ++m)
    for (int x = 0; x < 128; ++x) {
      t.high[m][x] = Compress(x & m, m);
      if (m < 64 && x < 64) t.low[m][x] = Compress(x & m, m);
    }
  return t;
}

constexpr sCompressTables kCompress = BuildCompressTables();

inline uint32_t CompressHolding(int x, int m) {
  const int lowCount = CardCount(m & 63);
  return static_cast<uint32_t>(kCompress.high[m >> 6][x >> 6]) << lowCount | kCompress.low[m & 63][x & 63];
}

}  // namespace

void CVaskSearch::mOwnership(uint32_t words[4]) const {
  for (int s = 0; s < 4; ++s) {
    const int all = m_live[s];
    // The two bits of each owner's seat, taken over the cards still in play only: what is left
    // ranks the remaining cards among themselves, the highest in the top bits.
    const uint32_t b0 = CompressHolding(m_hand[1][s] | m_hand[3][s], all);
    const uint32_t b1 = CompressHolding(m_hand[2][s] | m_hand[3][s], all);
    words[s] = (Spread(b0) | Spread(b1) << 1) << (2 * (13 - CardCount(all)));
  }
}

void CVaskSearch::mMakeKey(int leader, uint32_t& key1, uint32_t& key2) const {
  auto len = [this](int seat, int s) { return static_cast<uint32_t>(CardCount(m_hand[seat][s])); };
  key1 = len(0, 0) << 24 | len(0, 1) << 20 | len(0, 2) << 16 | len(0, 3) << 12 | len(1, 1) << 8 | len(1, 2) << 4 |
         len(1, 3);
  key2 = static_cast<uint32_t>(leader) << 24 | len(2, 1) << 20 | len(2, 2) << 16 | len(2, 3) << 12 | len(3, 1) << 8 |
         len(3, 2) << 4 | len(3, 3);
}

int CVaskSearch::mFindSlot(uint32_t key1, uint32_t key2, uint32_t first, bool forStore) {
  if (m_usedSlots >= static_cast<int>(m_slotCount)) mClearTable();
  uint32_t h = first;
  const sSlot* slot = &m_slots[h];
  if (!slot->shapes || (slot->key1 == key1 && slot->key2 == key2)) return static_cast<int>(h);
  const uint32_t step = (7u * key1 + 11u * key2) % (m_slotCount - 2) + 1u;
  for (;;) {
    h = (h + step) % m_slotCount;
    slot = &m_slots[h];
    if (!slot->shapes) return forStore ? static_cast<int>(h) : -1;
    if (slot->key1 == key1 && slot->key2 == key2) return static_cast<int>(h);
  }
}

uint64_t CVaskSearch::SlotHash(uint32_t key1, uint32_t key2) {
  return (static_cast<uint64_t>(key1) << 32 | key2) * 0x9E3779B97F4A7C15ull;
}

// Independent products per input, summed: the high bits of the sum depend on every input bit,
// and only high bits are used (the bucket and the filter bit).
uint64_t CVaskSearch::RecordHash(uint64_t slotHash, uint32_t top, const uint32_t value[4]) {
  return slotHash + top * 0xC2B2AE3D27D4EB4Full + value[0] * 0xFF51AFD7ED558CCDull + value[1] * 0xC4CEB9FE1A85EC53ull +
         value[2] * 0x94D049BB133111EBull + value[3] * 0xBF58476D1CE4E5B9ull;
}

// Inline (as mMakeTableKey): both callers are in this file, each with a constant forStore.
inline CVaskSearch::sEntry* CVaskSearch::mProbe(sBucket* bucket, const sSlot& slot, uint32_t top,
                                                const uint32_t value[4], bool forStore) {
  sEntry* victim = nullptr;
  for (sEntry& e : bucket->e) {
    if (e.generation != m_generation) {
      if (!victim || victim->generation == m_generation) victim = &e;
      continue;
    }
    if (e.key1 == slot.key1 && e.key2 == slot.key2 && e.top == top && std::memcmp(e.value, value, sizeof e.value) == 0)
      return &e;
    if (forStore && (!victim || (victim->generation == m_generation && e.remaining < victim->remaining))) victim = &e;
  }
  return forStore ? victim : nullptr;
}

inline void CVaskSearch::mMakeTableKey(int leader, sTableKey& k) const {
  if (!k.keyMade) mMakeKey(leader, k);
  if (k.parent && k.parent->made) {
    // The parent's words less the trick's cards: each card's two bits go, and the cards below it
    // move up one place.
    for (int s = 0; s < 4; ++s) k.words[s] = k.parent->words[s];
    int all[4];
    for (int s = 0; s < 4; ++s) all[s] = m_live[s];
    for (int i = 0; i < 4; ++i) all[k.trickSuit[i]] |= k.trickCard[i];
    for (int i = 0; i < 4; ++i) {
      const int s = k.trickSuit[i], c = k.trickCard[i];
      // (At most 13 cards above: the count indexes the masks as it is.)
      const uint32_t keep = kTopMasks.mask[CardCount(all[s] & ~((c << 1) - 1))];
      k.words[s] = (k.words[s] & keep) | ((k.words[s] << 2) & (keep ^ 0x3FFFFFFu));
      all[s] &= ~c;
    }
  } else {
    mOwnership(k.words);
  }
  k.made = true;
}

bool CVaskSearch::mLookup(int leader, int need, int remaining, bool& success, uint16_t rel[4], sTableKey& k) {
  mFlushStores();
  if (!k.keyMade) mMakeKey(leader, k);
  if (!mMayHaveSlot(k.first)) return false;
  const int si = mFindSlot(k.key1, k.key2, k.first, false);
  if (si < 0) return false;
  sSlot& slot = m_slots[si];
  if (!slot.shapes) return false;
  k.slot = si;
  // The owners' words only once the key is known to have records.
  if (!k.made) mMakeTableKey(leader, k);

  const bool leaderRoot = (leader & 1) == m_rootSide;
  const int t = leaderRoot ? need : remaining + 1 - need;
  // Every shape of the slot names one candidate record; most of them are absent, which the
  // slot's filter shows without reading their bucket. The filter's input for a shape is the
  // owners' words in pairs of suits with every bit set where the counts go, masked by the pair
  // masks of the shape's counts.
  const uint64_t free = uint64_t{kFreeBits} << 32 | kFreeBits;
  const uint64_t pair01 = (static_cast<uint64_t>(k.words[1]) << 32 | k.words[0]) | free;
  const uint64_t pair23 = (static_cast<uint64_t>(k.words[3]) << 32 | k.words[2]) | free;
  const uint16_t* shapes = slot.shape;
  const uint64_t* filter = slot.filter;
  const int n = slot.shapes;
  // The first shape from `from` on, but before `end`, that the filter lets through (end for none).
  auto inFilter = [shapes, filter, pair01, pair23](int from, int end) {
    for (; from < end; ++from) {
      const uint32_t top = shapes[from];
      const uint8_t low = static_cast<uint8_t>(top), high = static_cast<uint8_t>(top >> 8);
      const uint64_t g = FilterHash(pair01 & kPairMasks.mask[low], pair23 & kPairMasks.mask[high]);
      // The two bits that FilterBits sets, each tested by shifting the word down to it.
      const uint64_t word = filter[FilterWord(g)];
      if ((word >> ((g >> 48) & 63)) & (word >> ((g >> 54) & 63)) & 1) break;
    }
    return from;
  };
  // The record of a shape that passed, with its bucket asked for from memory at once.
  const uint64_t slotHash = SlotHash(slot.key1, slot.key2);
  struct sCandidate {
    int i;
    uint32_t values[4];
    sBucket* bucket;
  };
  auto make = [shapes, pair01, pair23, slotHash, this](int i, sCandidate& c) {
    const uint32_t top = shapes[i];
    constexpr uint64_t kWords = ~(uint64_t{kFreeBits} << 32 | kFreeBits);
    const uint64_t values01 = pair01 & kPairMasks.mask[top & 0xFF] & kWords;
    const uint64_t values23 = pair23 & kPairMasks.mask[top >> 8] & kWords;
    c.values[0] = static_cast<uint32_t>(values01);
    c.values[1] = static_cast<uint32_t>(values01 >> 32);
    c.values[2] = static_cast<uint32_t>(values23);
    c.values[3] = static_cast<uint32_t>(values23 >> 32);
    c.i = i;
    c.bucket = mBucketOf(RecordHash(slotHash, top, c.values));
    __builtin_prefetch(c.bucket);
  };
  // The bucket of the next candidate is asked for before the current one is read, so that two
  // memory reads overlap when the first candidate does not answer.
  int pos = inFilter(0, n);
  if (pos == n) return false;
  sCandidate cand[2];
  make(pos++, cand[0]);
  int cur = 0;
  for (;;) {
    const sCandidate& c = cand[cur];
    // While the bucket is on its way, look a few shapes further for the next candidate (further
    // would cost more work than the overlap saves when the first candidate answers).
    const int end = pos + kLookAhead < n ? pos + kLookAhead : n;
    pos = inFilter(pos, end);
    bool more = pos < end;
    if (more) make(pos++, cand[cur ^ 1]);
    const int i = c.i;
    const uint32_t top = shapes[i];
    const sEntry* e = mProbe(c.bucket, slot, top, c.values, false);
    if (!e || !(e->lower >= t || e->upper < t)) {
      if (!more) {
        pos = inFilter(pos, n);
        more = pos < n;
        if (more) make(pos++, cand[cur ^ 1]);
      }
      if (!more) return false;
      cur ^= 1;
      continue;
    }
    const bool leaderReaches = e->lower >= t;
    success = leaderRoot ? leaderReaches : !leaderReaches;
    // Written whole: the caller reads the four as one word.
    uint64_t relBits = 0;
    for (int s = 0; s < 4; ++s) {
      const int count = (top >> (4 * s)) & 15;
      if (count) relBits |= static_cast<uint64_t>(NthHighest(m_live[s], count)) << (16 * s);
    }
    std::memcpy(rel, &relBits, sizeof relBits);
    // Shapes that answer often are tried first.
    for (int j = i; j > 0; --j) slot.shape[j] = slot.shape[j - 1];
    slot.shape[0] = static_cast<uint16_t>(top);
    return true;
  }
}

void CVaskSearch::mStore(int leader, int need, int remaining, bool success, const uint16_t rel[4], sTableKey& k,
                         int bestMove) {
  if (!k.made) mMakeTableKey(leader, k);
  if (m_pendingCount == kPendingStores) mWriteStores();
  sPendingStore& p = m_pending[m_pendingCount++];
  int lower, upper;
  const bool leaderRoot = (leader & 1) == m_rootSide;
  if (leaderRoot) {
    lower = success ? need : 0;
    upper = success ? remaining : need - 1;
  } else {
    lower = success ? 0 : remaining - need + 1;
    upper = success ? remaining - need : remaining;
  }

  const uint32_t* words = k.words;
  uint32_t topWord = 0;
  for (int s = 0; s < 4; ++s) {
    int top = 0;
    if (rel[s]) {
      const int all = m_live[s];
      const int threshold = LowestCard(rel[s]);
      top = CardCount(all & ~(threshold - 1));
    }
    p.value[s] = words[s] & TopMask(top);
    topWord |= static_cast<uint32_t>(top) << (4 * s);
  }
  p.key1 = k.key1;
  p.key2 = k.key2;
  p.first = k.first;
  p.topWord = topWord;
  p.handHintAt = k.handHintAt;
  p.hash = RecordHash(SlotHash(k.key1, k.key2), topWord, p.value);
  p.leadHintIndex = mLeadHintIndex(leader, need, remaining);
  p.bestMove = bestMove;
  p.lower = static_cast<int8_t>(lower);
  p.upper = static_cast<int8_t>(upper);
  p.remaining = static_cast<uint8_t>(remaining);
  __builtin_prefetch(mBucketOf(p.hash));
  const char* slot = reinterpret_cast<const char*>(&m_slots[k.first]);
  for (std::size_t line = 0; line < sizeof(sSlot); line += 64) __builtin_prefetch(slot + line);
  // A table that the record's slot may find full (each record before it may take a slot) is
  // written, and so cleared, at once, as it would be without the delay: the clear forgets the
  // hints too, which the search goes on writing meanwhile. Delayed records never find it full.
  if (m_usedSlots + m_pendingCount > static_cast<int>(m_slotCount)) mWriteStores();
}

void CVaskSearch::mWriteStores() {
  // Taken off first: a store whose slot finds the table full clears it (mFindSlot).
  const int n = m_pendingCount;
  m_pendingCount = 0;
  for (int i = 0; i < n; ++i) mWriteStore(m_pending[i]);
}

void CVaskSearch::mWriteStore(const sPendingStore& p) {
  const uint32_t key1 = p.key1, key2 = p.key2, topWord = p.topWord;
  const uint32_t* value = p.value;
  const int si = mFindSlot(key1, key2, p.first, true);
  sSlot& slot = m_slots[si];
  if (!slot.shapes) {
    m_slotTaken[p.first >> 6] |= uint64_t{1} << (p.first & 63);
    slot.key1 = key1;
    slot.key2 = key2;
    slot.nextUsed = m_usedHead;
    m_usedHead = si;
    ++m_usedSlots;
  }
  int i = 0;
  while (i < slot.shapes && slot.shape[i] != topWord) ++i;
  if (i == slot.shapes) {
    // A new shape goes first; a full slot forgets its least useful one.
    if (slot.shapes < kShapesPerSlot) ++slot.shapes;
    i = slot.shapes - 1;
  }
  for (int j = i; j > 0; --j) slot.shape[j] = slot.shape[j - 1];
  slot.shape[0] = static_cast<uint16_t>(topWord);

  const uint64_t g = FilterHash(FilterPair(value[0], value[1], topWord), FilterPair(value[2], value[3], topWord >> 8));
  slot.filter[FilterWord(g)] |= FilterBits(g);
  if (p.bestMove != 255) {
    m_leadHints[static_cast<std::size_t>(si) * kLeadHintRow + static_cast<std::size_t>(p.leadHintIndex)] =
        static_cast<uint8_t>(p.bestMove);
    if (p.handHintAt != kNoReplyHint) m_handHints[p.handHintAt & kReplyHintSlots] = HintEntry(p.handHintAt, p.bestMove);
  }
  sEntry* e = mProbe(mBucketOf(p.hash), slot, topWord, value, true);
  if (e->generation == m_generation && e->key1 == key1 && e->key2 == key2 && e->top == topWord &&
      std::memcmp(e->value, value, sizeof e->value) == 0) {
    // The same condition: tighten the bounds in place.
    if (p.lower > e->lower) e->lower = p.lower;
    if (p.upper < e->upper) e->upper = p.upper;
    return;
  }
  if (e->generation != m_generation) ++m_recordsUsed;
  e->key1 = key1;
  e->key2 = key2;
  for (int s = 0; s < 4; ++s) e->value[s] = value[s];
  e->generation = m_generation;
  e->top = static_cast<uint16_t>(topWord);
  e->lower = p.lower;
  e->upper = p.upper;
  e->spare = 0;
  e->remaining = p.remaining;
}
