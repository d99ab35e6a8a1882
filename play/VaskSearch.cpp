#include "play/VaskSearch.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include "core/EngineClock.h"
#include "play/SolverTables.h"

using solver_tables::CardCount;
using solver_tables::HighestCard;
using solver_tables::LowestCard;

namespace {

// Position of the winning card among the first n cards of a trick.
int WinnerOf(const int* suits, const int* cards, int n, int trump) {
  int w = 0;
  for (int i = 1; i < n; ++i) {
    if (suits[i] == suits[w]) {
      if (cards[i] > cards[w]) w = i;
    } else if (suits[i] == trump) {
      w = i;
    }
  }
  return w;
}

}  // namespace

namespace vask_detail {

namespace {
constexpr std::size_t kLargePage = std::size_t{1} << 21;
std::size_t LargeRounded(std::size_t bytes) {
  const std::size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
  return rounded ? rounded : kLargePage;
}
}  // namespace

// Mapped from the system and given back to it whole when freed. Taken from the heap instead, the
// tables went there whenever the allocator's mapping threshold had grown past their size (it
// grows with every large block freed), and the heap kept their pages after they were freed.
void* AllocateLarge(std::size_t bytes) {
  const std::size_t rounded = LargeRounded(bytes);
#ifdef __linux__
  // One page more than asked, so that an aligned start lies inside; the ends are unmapped.
  void* mapped = mmap(nullptr, rounded + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  char* const base = static_cast<char*>(mapped);
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(base);
  char* const p = base + ((kLargePage - at % kLargePage) % kLargePage);
  if (p > base) munmap(base, static_cast<std::size_t>(p - base));
  char* const end = base + rounded + kLargePage;
  if (p + rounded < end) munmap(p + rounded, static_cast<std::size_t>(end - (p + rounded)));
  madvise(p, rounded, MADV_HUGEPAGE);  // a hint only; without large pages nothing changes
  return p;
#else
  void* p = std::aligned_alloc(kLargePage, rounded);
  if (!p) throw std::bad_alloc();
  return p;
#endif
}

void FreeLarge(void* p, std::size_t bytes) noexcept {
  if (!p) return;
#ifdef __linux__
  munmap(p, LargeRounded(bytes));
#else
  (void)bytes;
  std::free(p);
#endif
}

}  // namespace vask_detail

CVaskSearch::CVaskSearch(int recordCapacity, int slotCount)
    : m_slots(static_cast<std::size_t>(std::max(slotCount, 3))),
      m_slotTaken((static_cast<std::size_t>(std::max(slotCount, 3)) + 63) / 64, 0),
      m_slotCount(static_cast<uint32_t>(std::max(slotCount, 3))),
      m_slotReciprocal(~uint64_t{0} / m_slotCount + 1),
      m_leadHints(static_cast<std::size_t>(std::max(slotCount, 3)) * kLeadHintRow, uint8_t{255}) {
  // About two reply entries per slot (2^17 for the full table, 2^15 for the compact one): small
  // enough to stay in the second-level cache, and more entries hardly give better hints.
  while (m_replyHintBits < 20 && (1u << m_replyHintBits) < 2 * m_slotCount) ++m_replyHintBits;
  m_replyHints.assign(std::size_t{1} << m_replyHintBits, 0);
  m_handHints.assign(std::size_t{1} << m_replyHintBits, 0);
  m_suitHints.assign(std::size_t{1} << (m_replyHintBits - 2), 0);
  uint32_t n = 512;
  while (2 * n < static_cast<uint32_t>(recordCapacity) && n < (1u << 25)) n <<= 1;
  m_buckets.assign(n, sBucket{});
  m_bucketMask = n - 1;
}

CVaskSearch::~CVaskSearch() { mClearTable(); }

sSolverResult CVaskSearch::mSolve(int timeLimit, const sSolverPosition& position, const std::atomic<bool>* stop,
                                  int lower, int upper) {
  const auto& holdings = position.m_hands;
  const int* gone = position.m_gone;
  const int playerToPlay = position.m_playerToPlay, trump = position.m_trump;
  const int tricksPlayed = position.m_tricksPlayed, cardsInTrick = position.m_cardsInTrick;
  const sCard* trickCards = position.m_trick;
  ++m_solves;
  m_startClock = EngineClockMs();
  m_timeLimit = timeLimit;
  m_stop = stop;
  m_aborted = false;

  // A malformed position would make the search read past its fixed arrays or answer nonsense:
  // refuse it instead.
  if (playerToPlay < 0 || playerToPlay > 3 || trump < 0 || trump > 4 || tricksPlayed < 0 || tricksPlayed > 13 ||
      cardsInTrick < 0 || cardsInTrick > 3 || (tricksPlayed == 13 && cardsInTrick > 0))
    throw std::out_of_range("CVaskSearch::mSolve");
  const int remaining = 13 - tricksPlayed;
  int seen[4] = {0, 0, 0, 0};
  for (int s = 0; s < 4; ++s) seen[s] = gone[s] & 0x1FFF;
  for (int seat = 0; seat < 4; ++seat) {
    int n = 0;
    for (int s = 0; s < 4; ++s) {
      const int hs = holdings[seat][s];
      if (hs & ~0x1FFF) throw std::out_of_range("CVaskSearch::mSolve");
      if (seen[s] & hs) throw std::out_of_range("CVaskSearch::mSolve");
      seen[s] |= hs;
      n += CardCount(hs);
      m_hand[seat][s] = hs;
    }
    const int back = (playerToPlay - seat + 4) & 3;  // seats back from the player to play
    const bool played = back >= 1 && back <= cardsInTrick;
    if (n != remaining - (played ? 1 : 0)) throw std::out_of_range("CVaskSearch::mSolve");
  }
  for (int i = 0; i < cardsInTrick; ++i) {
    const int s = trickCards[i].m_suit, c = trickCards[i].m_mask;
    if (s < 0 || s > 3 || c <= 0 || c > 0x1000 || (c & (c - 1)) || (seen[s] & c))
      throw std::out_of_range("CVaskSearch::mSolve");
    seen[s] |= c;
    m_trickSuit[i] = s;
    m_trickCard[i] = c;
  }

  for (int s = 0; s < 4; ++s) {
    m_live[s] = 0;
    for (int seat = 0; seat < 4; ++seat) m_live[s] |= m_hand[seat][s];
  }
  for (int i = 0; i < cardsInTrick; ++i) m_live[m_trickSuit[i]] |= m_trickCard[i];
  m_trump = trump;
  m_rootSide = playerToPlay & 1;
  m_remainingAtRoot = remaining;
  m_rootCardsInTrick = cardsInTrick;
  m_trickLeader = (playerToPlay - cardsInTrick + 4) & 3;
  for (int i = 0; i < cardsInTrick; ++i) {
    m_rootTrickSuit[i] = m_trickSuit[i];
    m_rootTrickCard[i] = m_trickCard[i];
  }
  m_rootPlayer = playerToPlay;

  if (upper == 13) upper = remaining;
  if (upper > remaining) upper = remaining;
  if (lower < 0) lower = 0;

  // Default card: the lowest card of the suit led when the player can follow, else the highest
  // card of the lowest-numbered suit held.
  sSolverResult result;
  {
    const int* mine = m_hand[playerToPlay];
    int suit = -1, card = 0;
    if (cardsInTrick > 0 && mine[m_trickSuit[0]]) {
      suit = m_trickSuit[0];
      card = LowestCard(mine[suit]);
    } else {
      for (int s = 0; s < 4 && suit < 0; ++s)
        if (mine[s]) {
          suit = s;
          card = HighestCard(mine[s]);
        }
    }
    result.m_suit = suit < 0 ? 0 : suit;
    result.m_rank = card;
  }

  uint16_t success[4] = {0, 0, 0, 0};
  uint16_t failure[4] = {0, 0, 0, 0};
  // Searches with a target next to the answer are the costly ones, so when the previous call
  // gives a likely answer (callers solve related positions in a row) the targets start there
  // and step one at a time towards the answer; without a guess they halve the range. The
  // answer of another strain (a table of results solves the strains in turn) guesses worse
  // than an estimate from the hands, which is taken instead.
  int guess = -1;
  if (m_sideRemaining[m_rootSide] == remaining) {
    guess = m_sideTricks[m_rootSide];
  } else if (m_lastRemaining == remaining) {
    if (m_lastTrump != trump)
      guess = mEstimateTricks(remaining);
    else if (m_lastSide == m_rootSide)
      guess = m_lastTricks;
    else
      // The opponents' answer when they were on lead to a trick: on lead to it now, the side
      // often takes a trick more than they left it (a table of results asks for the declarers
      // in turn).
      guess = remaining - m_lastTricks + (m_lastLed && cardsInTrick == 0 ? 1 : 0);
  }
  int lastDir = 0;
  while (lower < upper) {
    int test = (lower + upper + 1) / 2;
    if (guess >= 0) {
      test = lastDir == 0 ? guess : (lastDir > 0 ? lower + 1 : upper);
      if (test < lower + 1) test = lower + 1;
      if (test > upper) test = upper;
    }
    uint16_t rel[4] = {0, 0, 0, 0};
    const bool ok = mZeroWindowSearch(test, rel);
    if (m_aborted) {
      result.m_aborted = true;
      result.m_tricks = lower;
      return result;
    }
    lastDir = ok ? 1 : -1;
    if (ok) {
      lower = test;
      if (m_bestRootCard.m_mask) {
        result.m_suit = m_bestRootCard.m_suit;
        result.m_rank = m_bestRootCard.m_mask;
      }
      for (int s = 0; s < 4; ++s) success[s] = rel[s];
    } else {
      upper = test - 1;
      for (int s = 0; s < 4; ++s) failure[s] = rel[s];
    }
  }
  result.m_tricks = lower;
  m_lastRemaining = remaining;
  m_lastTrump = trump;
  m_lastLed = cardsInTrick == 0;
  m_lastSide = m_rootSide;
  m_lastTricks = lower;
  m_sideRemaining[m_rootSide] = remaining;
  m_sideTricks[m_rootSide] = lower;
  for (int s = 0; s < 4; ++s) result.m_relevantRanks[s] = static_cast<int16_t>(LowestCard(success[s] | failure[s]));
  result.m_aborted = false;
  return result;
}

int CVaskSearch::mEstimateTricks(int remaining) const {
  // High-card points of each side (ace 4, king 3, queen 2, jack 1) and its trumps, over the cards
  // held and those played to the current trick.
  int points[2] = {0, 0}, trumps[2] = {0, 0};
  auto add = [&](int seat, int suit, int cards) {
    points[seat & 1] +=
        4 * ((cards >> 12) & 1) + 3 * ((cards >> 11) & 1) + 2 * ((cards >> 10) & 1) + ((cards >> 9) & 1);
    if (suit == m_trump) trumps[seat & 1] += CardCount(cards);
  };
  for (int seat = 0; seat < 4; ++seat)
    for (int s = 0; s < 4; ++s) add(seat, s, m_hand[seat][s]);
  for (int i = 0; i < m_rootCardsInTrick; ++i) add(m_trickLeader + i, m_trickSuit[i], m_trickCard[i]);
  const int mine = m_rootSide, theirs = mine ^ 1;
  const int total = points[0] + points[1];
  const double share = total ? static_cast<double>(points[mine]) / total : 0.5;
  // Weights that fit the tables of whole deals: a trick for about 2.5 points above half, half a
  // trick for each trump more than the other side holds, half a trick for the side on lead.
  const double lead = (m_trickLeader & 1) == mine ? 0.5 : -0.5;
  const double tricks = remaining * (0.5 + 1.23 * (share - 0.5) + lead / 13) + 0.54 * (trumps[mine] - trumps[theirs]);
  return std::clamp(static_cast<int>(tricks + 0.5), 0, remaining);
}

bool CVaskSearch::mCheckClock() {
  if (m_stop && m_stop->load(std::memory_order_relaxed)) return true;
  return EngineClockMs() - m_startClock > m_timeLimit;
}

bool CVaskSearch::mZeroWindowSearch(int target, uint16_t rel[4]) {
  ++m_searches;
  m_target = target;
  m_wonRoot = 0;
  m_clockCountdown = kClockCheckSteps;
  m_bestRootCard = sCard{};
  m_trickLeader = (m_rootPlayer - m_rootCardsInTrick + 4) & 3;
  for (int i = 0; i < m_rootCardsInTrick; ++i) {
    m_trickSuit[i] = m_rootTrickSuit[i];
    m_trickCard[i] = m_rootTrickCard[i];
  }
  const bool result = mRootNode(m_rootCardsInTrick, m_rootPlayer, rel);
  mFlushStores();
  return result;
}

// Relevance bookkeeping of a node whose moves all failed for the mover, for one suit he could
// play: a tried card whose rank mattered stands for its whole group of touching cards, so the
// group's cards matter too. Those are the mover's cards from the lowest relevant card `c` up and
// the rest of the group of the lowest of them; no lower group reaches it. `live` as for the
// groups made by the move generation.
[[gnu::always_inline]] static inline int GroupsReaching(int mine, int live, int c) {
  const int above = mine & ~((c & -c) - 1);  // none when c is empty
  const int a = above & -above;
  const int runs = (mine | ~live) & 0x1FFF;
  const int below = (a - 1) & -(a != 0);
  const int stop = HighestCard(~runs & below);  // the highest separating card below a
  // The cards above stop, all of them when there is none.
  return above | (mine & below & ~(((stop << 1) | (stop == 0)) - 1));
}

// Relevance sets (four masks of 16 bits, one per suit) are combined inside the search as one
// 64-bit word, read and written whole: a wide read of bytes just written in narrow pieces stalls.
static uint64_t RelBits(const uint16_t r[4]) {
  uint64_t v;
  std::memcpy(&v, r, sizeof v);
  return v;
}
static void SetRel(uint16_t r[4], uint64_t v) { std::memcpy(r, &v, sizeof v); }
static int RelOf(uint64_t v, int suit) { return static_cast<int>((v >> (16 * suit)) & 0xFFFF); }

// The relevance of a node whose moves all failed for the mover, for the suits he could play
// (only `suit`, or all when it is -1): GroupsReaching added to each.
[[gnu::always_inline]] static inline uint64_t WithGroups(uint64_t collected, const int mine[4], const int live[4],
                                                         int suit) {
  if (suit >= 0)
    return collected | static_cast<uint64_t>(GroupsReaching(mine[suit], live[suit], RelOf(collected, suit)))
                           << (16 * suit);
  uint64_t out = collected;
  for (int s = 0; s < 4; ++s)
    if (mine[s]) out |= static_cast<uint64_t>(GroupsReaching(mine[s], live[s], RelOf(collected, s))) << (16 * s);
  return out;
}

// After a card failed for the mover: when the child reports that the card's rank did not
// matter (it lies below the lowest relevant card of its suit), every lower untried card of the
// suit leads to an equivalent position and needs no search. skipBelow[suit] holds the card
// below which the rest of a suit is skipped.
static void NoteEquivalent(int skipBelow[4], int suit, int card, uint64_t childRel) {
  const int r = RelOf(childRel, suit);
  const int t = r ? LowestCard(r) : 0x2000;
  skipBelow[suit] = std::max(skipBelow[suit], card < t ? t : 0);
}

namespace {

// Moves the move of the card (suit s, rank bit c) to the front of the list, keeping the order of
// the others.
template <class M>
void ToFront(M* moves, int count, int s, int c) {
  for (int i = 1; i < count; ++i)
    if (moves[i].suit == s && (moves[i].group & c)) {
      const M m = moves[i];
      for (int j = i; j > 0; --j) moves[j] = moves[j - 1];
      moves[0] = m;
      return;
    }
}

}  // namespace

// The reply hints' hash: of the trick start's key, then of each card played to the trick in turn,
// then of the tricks needed.
static uint64_t ReplyKeyHash(uint32_t key1, uint32_t key2) {
  return (static_cast<uint64_t>(key1) << 32 | key2) * 0x9E3779B97F4A7C15ull;
}
static uint64_t ReplyCardHash(uint64_t h, int suit, int card) {
  return (h ^ (static_cast<uint64_t>(suit) << 16 | static_cast<uint32_t>(card))) * 0xC2B2AE3D27D4EB4Full;
}

uint32_t CVaskSearch::mReplyHintOf(uint64_t chain) const {
  return mHintAt((chain ^ static_cast<uint64_t>(m_target - m_wonRoot)) * 0xFF51AFD7ED558CCDull);
}

// And who holds which cards of the suit led, once the lead is made: a card that settles one node
// is likely to settle a node of the same trick whose other suits differ a little, less so when
// the suit led does.
static uint64_t ReplyHoldingsHash(uint64_t h, const int holdings[4]) {
  for (int seat = 0; seat < 4; ++seat) h = (h ^ static_cast<uint64_t>(holdings[seat])) * 0xC4CEB9FE1A85EC53ull;
  return h;
}

// Inline: every lead tried makes it.
[[gnu::always_inline]] inline uint32_t CVaskSearch::mLeadReplyHint(uint32_t hintAt, int depth, int suit, int card) {
  if (hintAt == kNoReplyHint) return kNoReplyHint;
  const int holdings[4] = {m_hand[0][suit], m_hand[1][suit], m_hand[2][suit], m_hand[3][suit]};
  const uint64_t chain = m_replyChain[depth + 1] =
      ReplyHoldingsHash(ReplyCardHash(m_replyChain[depth], suit, card), holdings);
  const uint32_t at = mReplyHintOf(chain);
  __builtin_prefetch(&m_replyHints[at & kReplyHintSlots]);
  return at;
}

uint32_t CVaskSearch::mNextReplyHint(uint32_t hintAt, int depth, int suit, int card) {
  if (hintAt == kNoReplyHint) return kNoReplyHint;
  const uint64_t chain = m_replyChain[depth + 1] = ReplyCardHash(m_replyChain[depth], suit, card);
  const uint32_t at = mReplyHintOf(chain);
  __builtin_prefetch(&m_replyHints[at & kReplyHintSlots]);
  return at;
}

// The root's trick began before the search, so it has no trick start whose key the reply hints
// could hash: its nodes go without them.
bool CVaskSearch::mRootNode(int pos, int player, uint16_t rel[4]) {
  switch (pos) {
    case 0:
      return mTrickStart(player, 0, rel);
    case 1:
      return mFollowNode<1>(player, 0, rel, kNoReplyHint, 0);
    case 2:
      return mFollowNode<2>(player, 0, rel, kNoReplyHint, WinnerOf(m_trickSuit, m_trickCard, 2, m_trump));
    default:
      return mFollowNode<3>(player, 0, rel, kNoReplyHint, WinnerOf(m_trickSuit, m_trickCard, 3, m_trump));
  }
}

template <int kPos>
bool CVaskSearch::mFollowNode(int player, int depth, uint16_t rel[4], uint32_t hintAt, int w) {
  ++m_totalSteps;
  if (--m_clockCountdown == 0) {
    m_clockCountdown = kClockCheckSteps;
    if (mCheckClock()) m_aborted = true;
  }
  if (m_aborted) return false;

  const int led = m_trickSuit[0];
  const bool moverRoot = (player & 1) == m_rootSide;
  uint64_t collected = 0;
  int skipBelow[4] = {0, 0, 0, 0};
  // Fourth hand: the cards of the first three hands by suit, and how many of them follow the
  // suit of the card that holds the trick.
  int trickLive[4] = {0, 0, 0, 0};
  int winSuitCount = 0;
  if constexpr (kPos == 3) {
    for (int k = 0; k < 3; ++k) {
      trickLive[m_trickSuit[k]] |= m_trickCard[k];
      winSuitCount += m_trickSuit[k] == m_trickSuit[w];
    }
  }
  // A hand with one card of the suit led has no other move (and needs no hint).
  const int holding = m_hand[player][led];
  const bool single = holding && !(holding & (holding - 1));
  // The card that last settled a node of the same trick so far (same trick start key, same
  // cards played to the trick, same tricks needed) goes first when the player holds it.
  int hintSuit = -1, hintCard = 0;
  if (hintAt != kNoReplyHint && !single) {
    const int move = HintMove(m_replyHints[hintAt & kReplyHintSlots], hintAt);
    if (move >= 0) {
      hintSuit = (move >> 4) & 3;
      hintCard = 1 << (move & 15);
      if (!(m_hand[player][hintSuit] & hintCard) || (hintSuit != led && m_hand[player][led])) hintSuit = -1;
    }
  }
  // Without it, second hand who follows suit takes the card that last settled a node with the same
  // card led and the same holdings of the suit led, whatever the other suits. (Third and fourth
  // hand gain little or lose by such a hint.)
  uint32_t suitAt = kNoReplyHint;
  if (kPos == 1 && hintSuit < 0 && holding && !single) {
    const uint64_t key = static_cast<uint64_t>(m_hand[0][led]) | static_cast<uint64_t>(m_hand[1][led]) << 13 |
                         static_cast<uint64_t>(m_hand[2][led]) << 26 | static_cast<uint64_t>(m_hand[3][led]) << 39 |
                         static_cast<uint64_t>(player) << 52 | static_cast<uint64_t>(led) << 54 |
                         static_cast<uint64_t>(__builtin_ctz(static_cast<unsigned>(m_trickCard[0]))) << 56;
    // A quarter of the reply hints' entries: more hardly give better hints.
    const uint32_t at = mHintAt((key + 1) * 0x9E3779B97F4A7C15ull);
    suitAt = (at & ~kReplyHintSlots) | (at & kReplyHintSlots) >> 2;
    const int move = HintMove(m_suitHints[suitAt & kReplyHintSlots], suitAt);
    if (move >= 0) {
      hintSuit = (move >> 4) & 3;
      hintCard = 1 << (move & 15);
      if (hintSuit != led || !(m_hand[player][led] & hintCard)) hintSuit = -1;
    }
  }
  // Second and fourth hand who follow suit usually settle the node with the first card of their
  // order, which is found without making the others; they are made only when it fails. (Third
  // hand's first card fails too often for that to pay.) So does every hand whose hint names a
  // card: the hint's card settles the node more than nine times in ten, and the moves of a hand out
  // of the suit led (every card it could throw or ruff with, scored and sorted) are the costliest.
  sMove first;
  const sMove* moves = &first;
  int count = 1;
  bool onlyFirst = hintSuit >= 0 || (holding && (kPos != 2 || single));
  // Whether the player has a legal card outside the first card's group (his cards as before it).
  const auto moreThanFirst = [&] {
    if (holding) return first.group != holding;
    const int* mine = m_hand[player];
    const uint64_t all = static_cast<uint64_t>(mine[0]) | static_cast<uint64_t>(mine[1]) << 16 |
                         static_cast<uint64_t>(mine[2]) << 32 | static_cast<uint64_t>(mine[3]) << 48;
    return all != static_cast<uint64_t>(first.group) << (16 * first.suit);
  };
  if (single) {
    first = sMove{led, holding, holding, 0};
  } else if (onlyFirst) {
    first = hintSuit >= 0 ? mMoveOfCard(player, hintSuit, hintCard) : mFirstFollowMove(player, kPos, w);
  } else {
    count = mFollowMoves<kPos>(player, w, m_moves[depth]), moves = m_moves[depth];
    if (hintSuit >= 0) ToFront(m_moves[depth], count, hintSuit, hintCard);
  }

  for (int i = 0; i < count; ++i) {
    const sMove& mv = moves[i];
    if (mv.card < skipBelow[mv.suit]) continue;
    uint16_t childRel[4] = {0, 0, 0, 0};
    m_hand[player][mv.suit] ^= mv.card;
    m_trickSuit[kPos] = mv.suit;
    m_trickCard[kPos] = mv.card;
    bool res;
    uint64_t relBits;
    // Whether this card takes over the trick.
    const bool winSuit = mv.suit == m_trickSuit[w];
    const bool beats = winSuit ? mv.card > m_trickCard[w] : mv.suit == m_trump;
    if constexpr (kPos < 3) {
      res = mFollowNode<kPos + 1>((player + 1) & 3, depth + 1, childRel,
                                  mNextReplyHint(hintAt, depth, mv.suit, mv.card), beats ? kPos : w);
      relBits = RelBits(childRel);
    } else {
      const int wins = beats ? 3 : w;
      const int winner = (m_trickLeader + wins) & 3;
      const bool rootWins = (winner & 1) == m_rootSide;
      m_wonRoot += rootWins;
      for (int s = 0; s < 4; ++s) m_live[s] ^= trickLive[s];
      m_live[mv.suit] ^= mv.card;
      res = mTrickStart(winner, depth + 1, childRel);
      for (int s = 0; s < 4; ++s) m_live[s] ^= trickLive[s];
      m_live[mv.suit] ^= mv.card;
      m_wonRoot -= rootWins;
      relBits = RelBits(childRel);
      // The winner's rank decided the trick only when another card of its suit was played. A
      // ruff that wins is the trick's only trump.
      if (beats ? winSuit : winSuitCount + winSuit >= 2)
        relBits |= static_cast<uint64_t>(m_trickCard[wins]) << (16 * m_trickSuit[wins]);
    }
    m_hand[player][mv.suit] ^= mv.card;
    if (m_aborted) return false;

    if (res == moverRoot) {
      SetRel(rel, relBits);
      if (depth == 0) {
        m_bestRootCard.m_suit = mv.suit;
        m_bestRootCard.m_mask = mv.card;
      }
      if (onlyFirst ? moreThanFirst() : count > 1) {
        const int move = 16 * mv.suit + __builtin_ctz(static_cast<unsigned>(mv.card));
        if (hintAt != kNoReplyHint) m_replyHints[hintAt & kReplyHintSlots] = HintEntry(hintAt, move);
        if (suitAt != kNoReplyHint) m_suitHints[suitAt & kReplyHintSlots] = HintEntry(suitAt, move);
      }
      return res;
    }
    collected |= relBits;
    NoteEquivalent(skipBelow, mv.suit, mv.card, relBits);
    if (onlyFirst) {
      // The rest of the order; its first card is the one just tried.
      onlyFirst = false;
      if (moreThanFirst()) {
        count = mFollowMoves<kPos>(player, w, m_moves[depth]);
        moves = m_moves[depth];
        if (hintSuit >= 0) ToFront(m_moves[depth], count, hintSuit, hintCard);
      }
    }
  }
  SetRel(rel, WithGroups(collected, m_hand[player], m_live, m_hand[player][led] ? led : -1));
  return !moverRoot;
}

bool CVaskSearch::mTrickStart(int leader, int depth, uint16_t rel[4]) {
  for (int s = 0; s < 4; ++s) rel[s] = 0;
  ++m_totalSteps;
  if (--m_clockCountdown == 0) {
    m_clockCountdown = kClockCheckSteps;
    if (mCheckClock()) m_aborted = true;
  }
  if (m_aborted) return false;

  // Tricks left: those of the root less the tricks completed since (depth counts the cards
  // played in the search).
  const int n = m_remainingAtRoot - ((m_rootCardsInTrick + depth) >> 2);
  const int need = m_target - m_wonRoot;
  if (need <= 0) return true;
  if (need > n) return false;
  const bool leaderRoot = (leader & 1) == m_rootSide;

  // Save the trick that led here: the caller still needs it after we return.
  int savedSuit[4], savedCard[4];
  for (int k = 0; k < 4; ++k) {
    savedSuit[k] = m_trickSuit[k];
    savedCard[k] = m_trickCard[k];
  }
  const int savedLeader = m_trickLeader;
  m_trickLeader = leader;

  bool result = false;
  bool settled = false;
  sTableKey& tableKey = m_tableKeys[depth];
  tableKey.keyMade = tableKey.made = false;
  tableKey.parent = nullptr;
  tableKey.slot = -1;
  tableKey.handHintAt = kNoReplyHint;
  if (depth > 0) {
    // Ask for the slot of this position now, so that the memory read overlaps with the cheap
    // bounds tried before the lookup.
    if (n > kSmallestStored) {
      if (depth >= 4 && m_tableKeys[depth - 4].keyMade) {
        tableKey.parent = &m_tableKeys[depth - 4];
        tableKey.trickLeader = savedLeader;
        tableKey.trickSuit = savedSuit;
        tableKey.trickCard = savedCard;
      }
      mMakeKey(leader, tableKey);
      if (mMayHaveSlot(tableKey.first)) {
        const char* slot = reinterpret_cast<const char*>(&m_slots[tableKey.first]);
        for (std::size_t line = 0; line < sizeof(sSlot); line += 64) __builtin_prefetch(slot + line);
        // The slot's lead hints too, in case the position gets searched.
        __builtin_prefetch(&m_leadHints[static_cast<std::size_t>(tableKey.first) * kLeadHintRow]);
      }
    }
    if (n == 1) {
      // Last trick: every hand holds one card.
      int suits[4], cards[4];
      for (int k = 0; k < 4; ++k) {
        const int seat = (leader + k) & 3;
        for (int s = 0; s < 4; ++s)
          if (m_hand[seat][s]) {
            suits[k] = s;
            cards[k] = m_hand[seat][s];
          }
      }
      const int w = WinnerOf(suits, cards, 4, m_trump);
      int same = 0;
      for (int k = 0; k < 4; ++k) same += suits[k] == suits[w];
      if (same >= 2) SetRel(rel, static_cast<uint64_t>(cards[w]) << (16 * suits[w]));
      const bool rootWins((((leader + w) & 3) & 1) == m_rootSide);
      result = m_wonRoot + (rootWins ? 1 : 0) >= m_target;
      settled = true;
    } else if (m_trump < 4) {
      // Trump tricks of the side not on lead that the leader's side has too few higher trumps
      // to overtake, however the play goes.
      const int other = (leader & 1) ^ 1;
      const int otherNeeds = leaderRoot ? n - need + 1 : need;
      uint16_t trumpRel = 0;
      if (mTrumpTricks(other, otherNeeds, trumpRel) >= otherNeeds) {
        SetRel(rel, static_cast<uint64_t>(trumpRel) << (16 * m_trump));
        result = !leaderRoot;
        settled = true;
      } else if (mTrumpTricks(leader & 1, n - otherNeeds + 1, trumpRel) >= n - otherNeeds + 1) {
        SetRel(rel, static_cast<uint64_t>(trumpRel) << (16 * m_trump));
        result = leaderRoot;
        settled = true;
      }
    }
    if (!settled && (leaderRoot ? need == n : need == 1) && mLosesATrick(leader, n, rel)) {
      result = !leaderRoot;
      settled = true;
    }
    if (depth > 0 && !settled && n > 1) {
      // The table comes before the quick tricks: most positions met again are in it, and a
      // lookup that answers saves their count.
      uint16_t qrel[4] = {0, 0, 0, 0};
      const int needed = leaderRoot ? need : n - need + 1;
      const int defenceNeeds = n - needed + 1;
      const bool found = n > kSmallestStored && mLookup(leader, need, n, result, rel, tableKey);
      if (!found && tableKey.keyMade) {
        // The leader's entry of the hand hints, which a search of the node reads first: made
        // only for a position the table did not settle, and asked for from memory while the
        // bounds are counted.
        tableKey.handHintAt = mHandHintOf(leader, need, n);
        __builtin_prefetch(&m_handHints[tableKey.handHintAt & kReplyHintSlots]);
      }
      if (found) {
        settled = true;
      } else if (mQuickTricks(leader, needed, qrel) >= needed) {
        for (int s = 0; s < 4; ++s) rel[s] = qrel[s];
        result = leaderRoot;
        settled = true;
      } else if (defenceNeeds > 1 && mDefenceAfterLead(leader, defenceNeeds, rel) >= defenceNeeds) {
        result = !leaderRoot;
        settled = true;
      }
    }
  }

  if (!settled) {
    // The lead the table suggests is tried before the others are made: it often settles the node.
    const int hint = mLeadHint(leader, need, n, tableKey);
    sMove first;
    sMove* moves = &first;
    int count = 1;
    bool onlyFirst = false;
    const int hs = hint >> 4, hc = 1 << (hint & 15);
    if (hint >= 0 && (m_hand[leader][hs] & hc)) {
      first = mMoveOfCard(leader, hs, hc);
      onlyFirst = true;
    } else {
      count = mLeadMoves(leader, moves = m_moves[depth]);
    }
    uint64_t collected = 0;
    int skipBelow[4] = {0, 0, 0, 0};
    const sMove* best = nullptr;
    // Any value but kNoReplyHint: the trick's nodes have reply hints.
    const uint32_t replyHints = tableKey.keyMade ? 0 : kNoReplyHint;
    if (tableKey.keyMade) m_replyChain[depth] = ReplyKeyHash(tableKey.key1, tableKey.key2);
    for (int i = 0; i < count; ++i) {
      const sMove& mv = moves[i];
      if (mv.card < skipBelow[mv.suit]) continue;
      uint16_t childRel[4] = {0, 0, 0, 0};
      m_hand[leader][mv.suit] ^= mv.card;
      m_trickSuit[0] = mv.suit;
      m_trickCard[0] = mv.card;
      const bool res =
          mFollowNode<1>((leader + 1) & 3, depth + 1, childRel, mLeadReplyHint(replyHints, depth, mv.suit, mv.card), 0);
      m_hand[leader][mv.suit] ^= mv.card;
      if (m_aborted) break;
      const uint64_t relBits = RelBits(childRel);
      if (res == leaderRoot) {
        SetRel(rel, relBits);
        if (depth == 0) {
          m_bestRootCard.m_suit = mv.suit;
          m_bestRootCard.m_mask = mv.card;
        }
        best = &mv;
        result = res;
        settled = true;
        break;
      }
      collected |= relBits;
      NoteEquivalent(skipBelow, mv.suit, mv.card, relBits);
      if (onlyFirst) {
        // The other leads, with the one just tried first.
        onlyFirst = false;
        count = mLeadMoves(leader, moves = m_moves[depth]);
        ToFront(moves, count, hs, hc);
      }
    }
    if (!m_aborted) {
      if (!settled) {
        SetRel(rel, WithGroups(collected, m_hand[leader], m_live, -1));
        result = !leaderRoot;
      }
      int bestMove = 255;
      if (best) bestMove = __builtin_ctz(static_cast<unsigned>(best->card)) + 16 * best->suit;
      if (n > kSmallestStored) mStore(leader, need, n, result, rel, tableKey, bestMove);
    }
  }

  for (int k = 0; k < 4; ++k) {
    m_trickSuit[k] = savedSuit[k];
    m_trickCard[k] = savedCard[k];
  }
  m_trickLeader = savedLeader;
  return m_aborted ? false : result;
}
