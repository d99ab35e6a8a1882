#pragma once
// CVaskSearch: the engine's double-dummy solver. Given the four hands of a position (all cards
// visible), the trump strain, the cards already played to the current trick and the seat to
// play, it finds how many of the remaining tricks the side of that seat takes with best play by
// both sides, and a card that achieves it.
//
// The count is found by bisection over yes/no searches ("can the side to play take at least T
// tricks?"). Each yes/no search is a depth-first AND/OR search over single cards that, at every
// trick start, tries to settle the node by quick tricks and by a transposition table. A table
// record holds for a whole class of positions: the same suit lengths and leader, and the same
// owners of every card down to the lowest card whose rank mattered (partition search). Records
// therefore stay valid for later positions of the same deal and strain; callers clear the table
// (mClearTable) before an unrelated problem.
//
// All counters, the table and the work arrays belong to the object, so two solvers never share
// state; one object is used by one thread at a time. The stop flag may be raised by any thread.

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Types.h"
#include "play/SolverTables.h"
#include "table/DoubleDummyPosition.h"

namespace vask_detail {
// Storage of the solver's big tables: mapped from the system and given back to it when freed,
// aligned so that the system can back it with large pages, which the table's scattered accesses
// profit from.
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* p, std::size_t bytes) noexcept;
template <class T>
struct CLargeAllocator {
  using value_type = T;
  CLargeAllocator() = default;
  template <class U>
  CLargeAllocator(const CLargeAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateLarge(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { FreeLarge(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const CLargeAllocator<U>&) const {
    return true;
  }
};
// What one card of each seat and suit adds to the two words of a table key (nothing for suit 0
// of seats 1 to 3: those lengths follow from the others).
struct sKeyParts {
  uint32_t part[4][4][2];
};
constexpr sKeyParts BuildKeyParts() {
  sKeyParts t{};
  for (int s = 0; s < 4; ++s) {
    t.part[0][s][0] = 1u << (24 - 4 * s);
    if (s > 0) {
      t.part[1][s][0] = 1u << (12 - 4 * s);
      t.part[2][s][1] = 1u << (24 - 4 * s);
      t.part[3][s][1] = 1u << (12 - 4 * s);
    }
  }
  return t;
}
inline constexpr sKeyParts kKeyParts = BuildKeyParts();
}  // namespace vask_detail

class CVaskSearch {
 public:
  // Slots (a prime, for double hashing); a full table is cleared at the next probe. The 100
  // reference deals use at most 25387 of them in a strain.
  static constexpr int kSlots = 40009;
  // Records, two to a cache line; when a line is full the record of the smallest position goes.
  static constexpr int kDefaultRecordCapacity = 1 << 19;
  // A table of about 6 MiB instead of 28 for solvers that only see positions of a few tricks or
  // short budgets (the card play's samples): the slots (a prime again) and the records.
  static constexpr int kCompactSlots = 16381;
  static constexpr int kCompactRecordCapacity = 1 << 16;
  static constexpr int kNoTimeLimit = 10000000;
  static constexpr int kClockCheckSteps = 10000;

  // slotCount must be a prime of at least 3.
  explicit CVaskSearch(int recordCapacity = kDefaultRecordCapacity, int slotCount = kSlots);
  ~CVaskSearch();
  CVaskSearch(const CVaskSearch&) = delete;
  CVaskSearch& operator=(const CVaskSearch&) = delete;

  // The position's trick count for the side to play, sought in lower..upper (an upper of 13
  // means all remaining tricks), with a card that achieves it. stop may be null. A position that
  // cannot arise (a card held twice, hands of the wrong sizes, values out of range) throws
  // std::out_of_range("CVaskSearch::mSolve").
  sSolverResult mSolve(int timeLimit, const sSolverPosition& position, const std::atomic<bool>* stop, int lower,
                       int upper);

  // Forgets every stored bound.
  void mClearTable();

  // The trick-start bounds on a position of plain holdings (holdings[seat][suit], all hands of
  // one length) with `leader` on lead, for tests: the quick tricks of the leader's side when
  // `needed` of them are asked for, and the sure tricks of the other side (after winning the
  // trick led, or by top trumps), and whether the leader's side surely loses a trick, each with
  // the cards whose owners it relied on (the lowest such card per suit). Replaces the position
  // held.
  struct sBoundProbe {
    int quick = 0;
    uint16_t quickRel[4] = {0, 0, 0, 0};
    int defence = 0;
    uint16_t defenceRel[4] = {0, 0, 0, 0};
    // The leader's side cannot take every trick.
    bool losesOne = false;
    uint16_t losesOneRel[4] = {0, 0, 0, 0};
  };
  sBoundProbe mProbeBounds(const int holdings[4][4], int trump, int leader, int needed);

  // Work done since construction, for benchmarks and tests.
  long long mNodeCount() const { return m_totalSteps; }
  // Yes/no searches made (several per solve: one per target tried).
  long long mSearchCount() const { return m_searches; }
  long long mSolveCount() const { return m_solves; }
  int mUsedSlots() const { return m_usedSlots; }
  int mRecordsInUse() const { return m_recordsUsed; }
  long long mTableClears() const { return m_clears; }

 private:
  // A record: the bounds that hold wherever the owners of the shape's top cards are `value`.
  struct sEntry {
    uint32_t key1;
    uint32_t key2;
    uint32_t value[4];
    uint16_t generation;  // valid only while equal to the table's generation
    uint16_t top;         // the shape, 4 x 4 bits
    int8_t lower;         // bounds on the tricks of the side on lead
    int8_t upper;
    uint8_t spare;
    uint8_t remaining;  // tricks left in the position; deeper records are kept first
  };
  // One cache line of records, so that a probe costs one memory access.
  struct alignas(64) sBucket {
    sEntry e[2];
  };
  // A slot: one key (suit lengths and leader) with the distinct condition shapes (how many top
  // cards of each suit a record relies on, 4 bits per suit) that its records use, most recently
  // useful first. A lookup tries each shape once. Two cache lines: a slot that forgets a shape
  // loses every record of it, and full slots are common.
  static constexpr int kShapesPerSlot = 57;
  static constexpr int kFilterWords = 16;
  struct alignas(64) sSlot {
    uint32_t key1 = 0;
    uint32_t key2 = 0;
    int nextUsed = -1;   // used-slot list
    uint8_t shapes = 0;  // 0 when empty
    uint8_t spare = 0;
    uint16_t shape[kShapesPerSlot] = {};
    // Two bits of one word per record stored for this key since the slot was taken: a clear bit
    // proves that no record of that hash class exists, so its bucket is not read. The last two
    // cache lines of the slot.
    uint64_t filter[kFilterWords] = {};
  };
  struct sMove {
    int suit;
    int card;   // rank bit of the card tried (the highest of its group)
    int group;  // rank bits of the touching cards it stands for
    int score;
  };

  // Positions of this many tricks or fewer are searched rather than looked up: that is cheaper.
  static constexpr int kSmallestStored = 1;

  // Search.
  bool mZeroWindowSearch(int target, uint16_t rel[4]);
  // The search's first node, with pos cards of the trick already played.
  bool mRootNode(int pos, int player, uint16_t rel[4]);
  // The node of the hand at position kPos (1 to 3) of the trick; hintAt is its entry of
  // m_replyHints (kNoReplyHint for none), w the position in the trick of the card that holds it
  // so far.
  template <int kPos>
  bool mFollowNode(int player, int depth, uint16_t rel[4], uint32_t hintAt, int w);
  bool mTrickStart(int leader, int depth, uint16_t rel[4]);
  bool mCheckClock();
  // A first guess of the root side's tricks when the previous answer was of another strain: from
  // the sides' shares of the high cards, their trumps and the lead.
  int mEstimateTricks(int remaining) const;

  // Moves, best first. The leader's; those of the hand at position kPos of the trick, where the
  // card at position w holds the trick so far.
  int mLeadMoves(int player, sMove* moves);
  template <int kPos>
  int mFollowMoves(int player, int w, sMove* moves);
  void mScoreLead(int player, sMove* moves, int count);
  void mOrderFollow(int player, int pos, int w, sMove* moves, int count);
  // The card above which second or fourth hand's cards try to win (0x2000 when none does).
  int mWinThreshold(int player, int pos, int w) const;
  sMove mFirstFollowMove(int player, int pos, int w) const;
  // An entry of m_replyHints for a node inside a trick, and the check its entry must carry (as
  // made by mHintAt); kNoReplyHint when the trick start has no table key.
  static constexpr uint32_t kNoReplyHint = 0xFFFFFFFFu;
  // The entry for the reply hints' hash of the trick so far.
  uint32_t mReplyHintOf(uint64_t chain) const;
  // The entry of a hint table (m_replyHints, m_handHints) for a hash: the entry's index in the
  // low bits (kReplyHintSlots), and above them a check of 8 bits of the hash that is never 0 (an
  // empty entry is 0).
  uint32_t mHintAt(uint64_t h) const {
    return static_cast<uint32_t>(h >> (64 - m_replyHintBits)) | static_cast<uint32_t>(((h >> 8) & 0xFF) | 1) << 24;
  }
  // The card (rank bit index + 16 * suit) that an entry keeps for `at`, -1 for none; and an entry
  // keeping `move` for `at`.
  static int HintMove(uint16_t entry, uint32_t at) { return (entry >> 8) == (at >> 24) ? entry & 0xFF : -1; }
  static uint16_t HintEntry(uint32_t at, int move) { return static_cast<uint16_t>((at >> 24) << 8 | move); }
  // The reply-hint entry of the node after the one at depth once it plays the card (kNoReplyHint when
  // that node's hintAt is), from the hash chain kept per depth, with its entry asked for from
  // memory: the node that reads it comes next.
  uint32_t mNextReplyHint(uint32_t hintAt, int depth, int suit, int card);
  // The same for the lead (at a trick start), whose hash takes in the holdings of the suit led.
  uint32_t mLeadReplyHint(uint32_t hintAt, int depth, int suit, int card);
  static constexpr uint32_t kReplyHintSlots = 0xFFFFFFu;
  // The move of the group of touching cards of player's that holds `card`.
  sMove mMoveOfCard(int player, int suit, int card) const;
  void mOrderThirdHand(int player, sMove* moves, int count);
  void mScoreVoid(int player, int pos, int w, sMove* moves, int count);

  // Bounds.
  // Quick tricks of the side on lead; when they reach `needed`, rel gets the cards that the
  // count of `needed` of them relied on. A count short of `needed` may stop short of the most
  // that could be counted.
  int mQuickTricks(int leader, int needed, uint16_t rel[4]);
  // noFirstCross: a suit (-1 for none) that partner and the leader may cash together only by
  // plans whose first round the leader wins with his highest card; firstCross, when given, gets
  // the suit cashed together by a plan that crosses to partner in its first round (-1 for none).
  int mCashingTricks(int leader, int needed, uint16_t rel[4], int noFirstCross = -1, int* firstCross = nullptr) const;
  int mCashSuit(int leader, int s, bool lhoTrumps, bool rhoTrumps, bool pdTrumps, int& counted) const;
  // mCashSuit over the side suits the leader holds; counted[s] as there.
  int mCashSideSuits(int leader, bool lhoTrumps, bool rhoTrumps, bool pdTrumps, int counted[4]) const;
  // Rounds of side suit s that the leader and partner win together, the leader leading first,
  // whichever hand ends on lead. When they reach `need`, `lowest` gets the lowest card that
  // wins one of the first `need` rounds, from which up the owners mattered. Without firstRoundCross
  // no plan crosses to partner in the first round; crossedFirst tells whether the count returned
  // relies on such a plan.
  int mCashBothHands(int leader, int s, bool lhoTrumps, bool rhoTrumps, int need, int& lowest, bool firstRoundCross,
                     bool& crossedFirst) const;
  // Trumps of one hand of `side` that outrank every trump of the other side (all its trumps when
  // the other side has none): each takes a trick of its own whenever it is played. Returns the
  // larger count of the two hands and that hand.
  int mTopTrumps(int side, int& hand) const;
  // The trump card from which up the owners matter when `used` of those tricks are relied on.
  uint16_t mTopTrumpRel(int side, int hand, int used) const;
  // Trump tricks that one hand of `side` surely takes: every trick in which it plays a trump is
  // won by the highest trump played, so the other side needs a trump above each of that hand's,
  // each in a trick of its own. Wherever the hand holds more trumps from a card up than the
  // other side holds above that card, the difference is lost to it. Returns the larger count of
  // the two hands, or less when neither reaches `needed`; `rel` gets the highest card from which
  // up the owners give at least `needed` (0 when the other side has no trumps). A hand never
  // takes more of them than it holds trumps, which most trick starts show at once.
  int mTrumpTricks(int side, int needed, uint16_t& rel) const {
    const int t = m_trump;
    if (needed > 0 && solver_tables::CardCount(m_hand[side][t]) < needed &&
        solver_tables::CardCount(m_hand[side + 2][t]) < needed) {
      rel = 0;
      return 0;
    }
    return mCountTrumpTricks(side, needed, rel);
  }
  int mCountTrumpTricks(int side, int needed, uint16_t& rel) const;
  // A ceiling on the count of mCashingTricks for hands a and b, and on their crossings in the
  // suits they hold the best card of: per suit in which they hold it, the rounds in which their
  // winners can still beat both opponents, or the longer of their holdings once the opponents
  // run out first. Trump tricks by counting (mTrumpTricks), which the count may add, are not in
  // it. The sum stops once it reaches `enough`.
  int mTopSuitRounds(int a, int b, int enough) const;
  // Whether the side of `leader`, with n tricks left, surely loses one of them: it cannot win the
  // trick it leads, or it must sooner or later lead a suit in which an opponent holds a card
  // above all of its own. rel gets the cards that the argument relied on.
  bool mLosesATrick(int leader, int n, uint16_t rel[4]) const;
  // Tricks the defenders of `leader` surely take when they hold the best card of every suit he
  // can lead and partner cannot ruff it; rel as for mQuickTricks.
  int mDefenceAfterLead(int leader, int needed, uint16_t rel[4]) const;

  // Table.
  void mOwnership(uint32_t words[4]) const;
  // The slot of a key (`first` its first slot), -1 for none; for a store, an empty slot for it.
  int mFindSlot(uint32_t key1, uint32_t key2, uint32_t first, bool forStore);
  // (3 key1 + 5 key2) modulo the slot count, by multiplying with its reciprocal (exact for every
  // 32-bit value): a division was the slowest step of a trick start.
  uint32_t mSlotIndex(uint32_t key1, uint32_t key2) const {
    const uint64_t fraction = m_slotReciprocal * (3u * key1 + 5u * key2);
    return static_cast<uint32_t>((static_cast<unsigned __int128>(fraction) * m_slotCount) >> 64);
  }
  // Whether a slot may exist for keys whose first slot is `first`: one was taken for such a key
  // since the table was cleared. A bit per first slot, small enough to stay in the first-level
  // cache, so that a key without a slot costs no read of the slots.
  bool mMayHaveSlot(uint32_t first) const { return (m_slotTaken[first >> 6] >> (first & 63)) & 1u; }
  void mMakeKey(int leader, uint32_t& key1, uint32_t& key2) const;
  // The key and the owners' words of a trick-start position, made once for its lookup and store.
  // A trick start one trick below another derives both from its parent's by taking out the four
  // cards of the trick between them, which is cheaper than making them from the hands.
  struct sTableKey {
    uint32_t key1 = 0;
    uint32_t key2 = 0;
    uint32_t words[4] = {0, 0, 0, 0};
    bool keyMade = false;  // key1, key2 and first set
    uint32_t first = 0;    // the key's first slot
    bool made = false;     // words set too
    // The trick start one trick up with the trick played since (its leader, suits and cards by
    // position), or null when there is none to derive from.
    const sTableKey* parent = nullptr;
    int trickLeader = 0;
    const int* trickSuit = nullptr;
    const int* trickCard = nullptr;
    int slot = -1;                       // the slot a lookup found for the key, -1 for none
    uint32_t handHintAt = kNoReplyHint;  // the entry of m_handHints for mLeadHint, set once the lookup fails
  };
  // Inline (below the class): every trick start makes its key.
  void mMakeKey(int leader, sTableKey& k) const;
  void mMakeTableKey(int leader, sTableKey& k) const;
  bool mLookup(int leader, int need, int remaining, bool& success, uint16_t rel[4], sTableKey& k);
  // A store makes the record and asks for its slot and bucket from memory, but writes it only at
  // the next use of the table (mFlushStores: every lookup, lead hint and the end of a search),
  // in the order made: the search above the node goes on meanwhile, and the table reads the
  // same as if each record had been written at once.
  void mStore(int leader, int need, int remaining, bool success, const uint16_t rel[4], sTableKey& k, int bestMove);
  struct sPendingStore {
    uint32_t key1;
    uint32_t key2;
    uint32_t first;
    uint32_t topWord;
    uint32_t value[4];
    uint32_t handHintAt;
    uint64_t hash;
    int leadHintIndex;  // of the record's lead hint within its slot's row
    int bestMove;
    int8_t lower;
    int8_t upper;
    uint8_t remaining;
  };
  // Records waiting at most; one more writes them all first. Stores come one after another when
  // the search returns up through several trick starts without a lookup between.
  static constexpr int kPendingStores = 8;
  void mFlushStores() {
    if (m_pendingCount) mWriteStores();
  }
  void mWriteStores();
  void mWriteStore(const sPendingStore& p);
  // The lead to try first at a trick start that the lookup did not settle, -1 for none: the
  // lead that last won a trick start with the same hand of the leader and the same number of
  // tricks to reach, else the one that last won a trick start of the same key
  // (positions of the same suit lengths are alike, and that lead is usually right again). The
  // entry of the hand hints is made once the table has not settled the trick start (k.handHintAt),
  // and mStore keeps a winning lead there.
  int mLeadHint(int leader, int need, int remaining, sTableKey& k);
  // The entry of m_handHints for a trick start (mLeadHint's first choice).
  uint32_t mHandHintOf(int leader, int need, int remaining) const;
  uint8_t* mLeadHints(int slot, int leader, int need, int remaining) {
    return &m_leadHints[static_cast<std::size_t>(slot) * kLeadHintRow +
                        static_cast<std::size_t>(mLeadHintIndex(leader, need, remaining))];
  }
  int mLeadHintIndex(int leader, int need, int remaining) const {
    return (leader & 1) == m_rootSide ? need : remaining + 1 - need;
  }
  static uint64_t SlotHash(uint32_t key1, uint32_t key2);
  static uint64_t RecordHash(uint64_t slotHash, uint32_t top, const uint32_t value[4]);
  sBucket* mBucketOf(uint64_t hash) { return &m_buckets[static_cast<uint32_t>(hash >> 39) & m_bucketMask]; }
  // A record sets two bits of one word of its slot's filter, all from a hash of its own that is
  // cheaper than RecordHash: a lookup makes it for every shape of the slot, and RecordHash only
  // for the shapes that pass. Its input is the record's owners' words two suits to 64 bits, each
  // suit's top count in the bits above its word (FilterPair); one product, whose high bits (the
  // ones used) depend on every bit of the sum.
  static uint64_t FilterPair(uint32_t value0, uint32_t value1, uint32_t top) {
    return (value0 | (top & 15) << 26) | static_cast<uint64_t>(value1 | ((top >> 4) & 15) << 26) << 32;
  }
  static uint64_t FilterHash(uint64_t pair01, uint64_t pair23) {
    return (pair01 + std::rotl(pair23, 17)) * 0x9E3779B97F4A7C15ull;
  }
  static int FilterWord(uint64_t hash) { return static_cast<int>(hash >> 60); }
  static uint64_t FilterBits(uint64_t hash) {
    return uint64_t{1} << ((hash >> 48) & 63) | uint64_t{1} << ((hash >> 54) & 63);
  }
  sEntry* mProbe(sBucket* bucket, const sSlot& slot, uint32_t top, const uint32_t value[4], bool forStore);

  // Table state.
  std::vector<sSlot, vask_detail::CLargeAllocator<sSlot>> m_slots;
  std::vector<sBucket, vask_detail::CLargeAllocator<sBucket>> m_buckets;
  std::vector<uint64_t> m_slotTaken;
  uint32_t m_bucketMask = 0;
  uint32_t m_slotCount = kSlots;
  uint64_t m_slotReciprocal = ~uint64_t{0} / kSlots + 1;  // 2^64 / m_slotCount, rounded up
  // Per slot, indexed by the tricks the leader's side must reach: the lead for mLeadHint, 255
  // for none.
  static constexpr int kLeadHintRow = 16;
  std::vector<uint8_t> m_leadHints;
  // For nodes inside a trick, by a hash of the trick start's key, the cards of the trick so far,
  // the holdings of the suit led and the tricks the root side needs: a check (8 bits) and the
  // card that settled the last such node (rank bit index + 16 * suit); 0 for none.
  std::vector<uint16_t> m_replyHints;
  // For trick starts, by a hash of the leader, the tricks his side must reach and his hand: a
  // check and the lead that last won, as in m_replyHints.
  std::vector<uint16_t> m_handHints;
  // For second hand's nodes whose reply hint is missing, by a hash of the player, the card led
  // and the holdings of the suit led: a check and the card that settled the last such node, as
  // in m_replyHints.
  std::vector<uint16_t> m_suitHints;
  uint64_t m_replyChain[57] = {};  // per depth: the reply hints' hash of the trick so far
  int m_replyHintBits = 10;
  // The records made by mStore and not yet written, oldest first.
  sPendingStore m_pending[kPendingStores] = {};
  int m_pendingCount = 0;
  uint16_t m_generation = 1;
  int m_recordsUsed = 0;
  int m_usedHead = -1;
  int m_usedSlots = 0;
  long long m_clears = 0;

  // Position: holdings[seat][suit] of the cards still held; the current trick's cards are out.
  int m_hand[4][4] = {};
  // Cards of each suit still in play: held, or played to the current trick.
  int m_live[4] = {};
  int m_trump = 4;
  int m_rootSide = 0;
  int m_target = 0;
  int m_wonRoot = 0;  // tricks the root side won inside the search
  int m_remainingAtRoot = 0;
  int m_rootCardsInTrick = 0;
  // Cards of the current trick by position in the trick; m_trickLeader played the first.
  int m_trickSuit[4] = {};
  int m_trickCard[4] = {};
  int m_trickLeader = 0;
  int m_rootTrickSuit[4] = {};
  int m_rootTrickCard[4] = {};
  int m_rootPlayer = 0;
  // The answer of the previous call, the first guess for the next one.
  int m_lastRemaining = -1;
  int m_lastTrump = -1;
  bool m_lastLed = false;  // its side to play was on lead to a trick
  int m_lastSide = 0;
  int m_lastTricks = 0;
  // The latest answer for each side since the table was cleared: a table of results asks for
  // each declarer in turn, and partner's declaring gives a better guess than the opponents'.
  int m_sideRemaining[2] = {-1, -1};
  int m_sideTricks[2] = {0, 0};
  // Per card level: moves, bookkeeping, the table key of a trick start.
  sMove m_moves[56][13];
  sTableKey m_tableKeys[56];
  sCard m_bestRootCard;

  // Clock and stop.
  long long m_startClock = 0;
  int m_timeLimit = 0;
  const std::atomic<bool>* m_stop = nullptr;
  int m_clockCountdown = kClockCheckSteps;  // steps to the next look at the clock
  long long m_totalSteps = 0;
  long long m_searches = 0;
  long long m_solves = 0;
  bool m_aborted = false;
};

// A trick start's key: its parent's less the four cards of the trick between them, when it has one.
inline void CVaskSearch::mMakeKey(int leader, sTableKey& k) const {
  if (k.parent) {
    uint32_t key1 = k.parent->key1, key2 = k.parent->key2 & 0xFFFFFFu;
    for (int i = 0; i < 4; ++i) {
      const uint32_t* part = vask_detail::kKeyParts.part[(k.trickLeader + i) & 3][k.trickSuit[i]];
      key1 -= part[0];
      key2 -= part[1];
    }
    k.key1 = key1;
    k.key2 = key2 | static_cast<uint32_t>(leader) << 24;
  } else {
    mMakeKey(leader, k.key1, k.key2);
  }
  k.first = mSlotIndex(k.key1, k.key2);
  k.keyMade = true;
}

// Inline (below the class), as is mHandHintOf: every trick start that gets searched asks for its
// first lead, and every one that the table does not settle makes its hand-hint entry.
inline int CVaskSearch::mLeadHint(int leader, int need, int remaining, sTableKey& k) {
  if (!k.keyMade) {
    k.handHintAt = kNoReplyHint;
    return -1;
  }
  mFlushStores();
  const int lead = HintMove(m_handHints[k.handHintAt & kReplyHintSlots], k.handHintAt);
  if (lead >= 0) return lead;
  if (k.slot < 0) return -1;
  const uint8_t slotLead = *mLeadHints(k.slot, leader, need, remaining);
  return slotLead != 255 ? slotLead : -1;
}

inline uint32_t CVaskSearch::mHandHintOf(int leader, int need, int remaining) const {
  const int t = mLeadHintIndex(leader, need, remaining);
  // The leader's hand and what his side must reach, whatever the other hands' lengths.
  uint64_t h = static_cast<uint64_t>(leader + 1) * 0x9E3779B97F4A7C15ull;
  h = (h ^ static_cast<uint64_t>(t)) * 0xFF51AFD7ED558CCDull;
  for (int s = 0; s < 4; ++s) h = (h ^ static_cast<uint64_t>(m_hand[leader][s])) * 0xC4CEB9FE1A85EC53ull;
  return mHintAt(h);
}

// Inline (below the class), as are mWinThreshold and mFirstFollowMove: a node inside a trick that
// plays its first card before making its other moves makes that card by them, and a call into
// another file cost about as much as the work. The group is that of the touching cards of the
// player's that holds `card` (cards no longer in play do not separate it).
inline CVaskSearch::sMove CVaskSearch::mMoveOfCard(int player, int s, int card) const {
  const int hold = m_hand[player][s];
  const int runs = (hold | ~m_live[s]) & 0x1FFF;
  const int up = runs & ~(card - 1);
  const int stop = solver_tables::HighestCard(~runs & (card - 1));  // the highest separating card below
  const int group = hold & ((up & ~(up + card)) | ((card - 1) & ~(((stop << 1) | (stop == 0)) - 1)));
  return sMove{s, solver_tables::HighestCard(group), group, 0};
}

// Second and fourth hand who can follow: fourth hand tries to win when the opponents hold the
// trick; second hand when its card beats the card led and everything third hand holds, unless
// fourth hand holds more than both.
inline int CVaskSearch::mWinThreshold(int player, int pos, int w) const {
  const int s = m_trickSuit[0];
  const int winSeat = (m_trickLeader + w) & 3;
  const bool partnerWinning = ((winSeat ^ player) & 1) == 0;
  const bool ruffed = m_trickSuit[w] != s;
  const int winCard = m_trickCard[w];
  int above = 0x2000;  // the cards above this try to win
  if (!ruffed) {
    if (pos == 3) {
      if (!partnerWinning) above = winCard;
    } else {
      // Holdings of distinct cards compare as their highest cards.
      const int third = m_hand[(player + 1) & 3][s];
      const int fourth = m_hand[(player + 2) & 3][s];
      if (!(fourth > third && fourth > winCard)) above = winCard > third ? winCard : third;
    }
  }
  return above;
}

// The first card of mOrderFollow's order, without the others: the cheapest card that tries to
// win (the lowest card of the suit led above every card of the threshold), else the lowest card,
// each standing for its group.
inline CVaskSearch::sMove CVaskSearch::mFirstFollowMove(int player, int pos, int w) const {
  const int s = m_trickSuit[0];
  const int hold = m_hand[player][s];
  const int top = 1 << (31 - __builtin_clz(static_cast<unsigned>(mWinThreshold(player, pos, w))));
  const int winner = solver_tables::LowestCard(hold & ~((top << 1) - 1));
  return mMoveOfCard(player, s, winner ? winner : solver_tables::LowestCard(hold));
}
