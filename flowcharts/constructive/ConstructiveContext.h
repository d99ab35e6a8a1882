#pragma once
// What the constructive-continuation charts share: the common context with the call groups of
// the auction (partner's, mine, the opponents'), the suit a call shows, and small terms that the
// trees and interpretation bodies of these charts all read.

#include <vector>

#include "bidding/ChartContext.h"
#include "bidding/EngineCallInfo.h"
#include "core/Types.h"
#include "flowcharts/constructive/CallCodeTable.h"

namespace constructive {

inline constexpr int kNoSuit = 5;
// The honour bits of a holding.
inline constexpr int kAce = 1 << 12;
inline constexpr int kKing = 1 << 11;
inline constexpr int kQueen = 1 << 10;
inline constexpr int kJack = 1 << 9;
inline bool IsBid(TCall c) { return c >= 16 && c < NO_CALL; }
inline bool IsMajor(int s) { return s == HEARTS || s == SPADES; }
inline bool IsMinor(int s) { return s == CLUBS || s == DIAMONDS; }
inline bool IsSuit(int s) { return s >= CLUBS && s <= SPADES; }
constexpr TCall B(int level, int strain) { return level * 16 + strain; }
// The level of a bid (0 for Pass, Double, Redouble and a missing cheapest bid).
inline int LevelOf(TCall c) { return c >= 16 && c < NO_CALL ? c / 16 : 0; }

// The suits, from spades down, for which a test holds: how many, the highest and the next one.
struct sTopSuits {
  int count = 0;
  int high = kNoSuit;
  int next = kNoSuit;
};
template <class Test>
sTopSuits TopSuits(Test holds) {
  sTopSuits t;
  for (int s = SPADES; s >= CLUBS; --s) {
    if (!holds(s)) continue;
    ++t.count;
    if (t.high == kNoSuit)
      t.high = s;
    else if (t.next == kNoSuit)
      t.next = s;
  }
  return t;
}

}  // namespace constructive

struct ConstructiveContext : ChartContext {
  using ChartContext::ChartContext;

  // Auction indexes of partner's, my own and the opponents' calls, oldest first.
  std::vector<int> mPartnerCallIndexes() const { return mIndexesFrom((m_callCount + 2) % 4, 4); }
  std::vector<int> mMyCallIndexes() const { return mIndexesFrom(m_callCount % 4, 4); }
  std::vector<int> mOpponentCallIndexes() const { return mIndexesFrom((m_callCount + 1) % 2, 2); }
  std::vector<int> mOurSideCallIndexes() const { return mIndexesFrom(m_callCount % 2, 2); }

  // The one strain the meaning of the call at the index shows (5: none or several).
  int mShownStrainAt(int index) const;
  // The suit it shows, 5 when it shows no single suit.
  int mShownSuitAt(int index) const;

  // A bid is legal now (a computed Pass never is).
  bool mLegal(TCall bid) const { return bid >= 16 && bid <= constructive::B(7, NOTRUMP) && bid >= m_lowestLegalBid; }
  TCall mCheapest(int strain) const { return m_cheapestBids[strain]; }
  int mPartnerMin(int suit) const { return m_partnerLengths[suit].min; }
  // The left-hand or right-hand opponent has shown at least n cards in the suit.
  bool mOpponentShown(int suit, int n) const;
  // The number of suits nobody has shown, and the lowest of them (5 when none).
  int mUnbidCount() const;
  int mFirstUnbid() const;
  bool mAnyOpponentSuit() const;
  // Some call of the auction carries the engine code.
  bool mAnyCallCarries(int code) const;
  // Some call of our side carries the game-forcing flag.
  bool mOurSideForcedToGame() const;
  // Partner opened one of a suit up to `openedUpTo`, I answered one of a major, partner rebid
  // 1NT, and the opponents passed throughout.
  bool mSilentOneNotrumpRebid(TCall openedUpTo) const;
  // Partner has bid notrump naturally at some time: a notrump bid or a call with code 8, not a
  // call with code 29 (a forcing 1NT answer) or 22 (the unusual notrump).
  bool mPartnerBidNaturalNotrump() const;
  // The suits that partner's calls show alone, oldest first: the first, and the first later one
  // that differs from it (5 when there is none).
  void mPartnerSuits(int& first, int& second) const;
  // The suit is the last one nobody has bid, the opponents silent, no fourth-suit convention on
  // our card and I no passed hand: its bids below 3NT are read as forcing one round, from 25
  // combined (the leaves do not bid it as a natural suit with less).
  bool mNaturalFourthSuitForces(int suit) const;
  // The bid that fourth suit forcing would make now, 0 when there is none: partner opened one of
  // a suit below spades, I answered a new suit at the one level, partner bid a third suit, and
  // our side has bid nothing else; the cheapest bid in the fourth suit, 2S for 1S, below 3NT.
  TCall mFourthSuitForcingBid() const;

 private:
  std::vector<int> mIndexesFrom(int first, int step) const;
};
