#pragma once
// What the competitive charts share: a chart context whose one own field is the strain of the
// opening bid (the overcaller's and the doubler's partner's charts both read it), and short names
// for the calls and suits their tests and descriptions use.

#include "bidding/ChartContext.h"
#include "core/Types.h"
#include "profile/BiddingConventions.h"
#include "profile/PairProfile.h"

struct OpeningStrainContext : ChartContext {
  using ChartContext::ChartContext;
  // Only ever run once a chart applies, so there is an opening bid to take the strain of.
  void mInitChartContext() { m_openingStrain = BID_STRAIN(m_openingCall); }

  const sBiddingConventions& Ours() const { return *m_ourConventions; }
  const sBiddingConventions& Theirs() const { return *m_theirConventions; }
  // The table's broad-meaning flag of our partnership (clear: exact descriptions).
  bool Broad() const { return m_ourProfile->m_tableModeFlag; }
  bool Unfavourable() const { return m_weVulnerable && !m_theyVulnerable; }
  bool Favourable() const { return !m_weVulnerable && m_theyVulnerable; }
  TCall Cheap(int strain) const { return m_cheapestBids[strain]; }

  int m_openingStrain = 0;
};

// A competitive chart's compute context, with short names for the hand facts its nodes read.
template <class Ctx>
struct CompetitiveCompute : TComputeContext<Ctx> {
  using TComputeContext<Ctx>::TComputeContext;

  int Len(int s) const { return this->m_lengths[s]; }
  int Hold(int s) const { return this->m_holdings[s]; }
  int SHcp(int s) const { return this->m_suitHcp[s]; }
  int Hon(int s) const { return this->m_honourCounts[s]; }
  int Stop(int s) const { return this->m_stopperCodes[s]; }
  int Hcp() const { return this->m_hcp; }
  int Tp() const { return this->m_totalPoints; }
  int LL() const { return this->m_longestLength; }
  int SL() const { return this->m_shortestLength; }
  bool Unbid(int s) const { return this->m_unbidSuits[s]; }
  bool HasAce(int s) const { return (this->m_holdings[s] & ACE) != 0; }
  bool HasKing(int s) const { return (this->m_holdings[s] & KING) != 0; }
};

namespace competitive {
constexpr TCall B(int level, int strain) { return level * 16 + strain; }
inline bool IsBid(TCall c) { return c >= 16 && c < NO_CALL; }
inline bool IsSuitBid(TCall c) { return IsBid(c) && BID_STRAIN(c) != NOTRUMP; }
inline bool IsNotrumpBid(TCall c) { return IsBid(c) && BID_STRAIN(c) == NOTRUMP; }
inline bool IsMajor(int s) { return s == HEARTS || s == SPADES; }
inline bool IsMinor(int s) { return s == CLUBS || s == DIAMONDS; }
inline int OtherMinor(int s) { return s == CLUBS ? DIAMONDS : CLUBS; }
inline int OtherMajor(int s) { return s == HEARTS ? SPADES : HEARTS; }
inline int LevelOf(TCall c) { return BID_LEVEL(c); }
inline int StrainOf(TCall c) { return BID_STRAIN(c); }
}  // namespace competitive
