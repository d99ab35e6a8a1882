#pragma once
// The hand measures behind the hand constraints, with a cache per seat (per seat and suit, per
// partnership) keyed by a deal stamp: a measure that several constraints ask of one deal is
// computed once. Every search owns its evaluator and clears it when it starts, so no value
// survives a change of deal list or of pair profile.
//
// A stamp names the deal being measured; callers give a new stamp for every new deal and never
// -1, which marks an entry never computed. A seat outside 0..3 throws std::out_of_range
// "CFixedLenVecPlayer4::operator[]", a suit outside 0..3 "CFixedLenVecSuit4::operator[]" and a
// partnership outside 0..1 "CFixedLenVecPartnership2::operator[]", before any entry changes.

#include <array>

#include "core/Deal.h"
#include "profile/PairProfile.h"

enum : int { NO_STOPPER = 0, HALF_STOPPER = 1, FULL_STOPPER = 2, DOUBLE_STOPPER = 3 };

class CDealEvaluator {
 public:
  CDealEvaluator() { mClear(); }
  CDealEvaluator(const CDealEvaluator&) = delete;
  CDealEvaluator& operator=(const CDealEvaluator&) = delete;

  // Forgets every value: each entry is computed again on its next request.
  void mClear();

  int mHCP(const int& seat, const CDeal& deal, const int& stamp);
  int mTotalPoints(const int& seat, const CDeal& deal, const int& stamp, const sPairProfile& profile);
  int mNumAces(const int& seat, const CDeal& deal, const int& stamp);
  int mNumKings(const int& seat, const CDeal& deal, const int& stamp);
  int mPlayingTricksX2(const int& seat, const CDeal& deal, const int& stamp);
  int mSuitLength(const int& seat, const int& suit, const CDeal& deal, const int& stamp);
  bool mHasAce(const int& seat, const int& suit, const CDeal& deal, const int& stamp);
  bool mHasKing(const int& seat, const int& suit, const CDeal& deal, const int& stamp);
  bool mHasQueen(const int& seat, const int& suit, const CDeal& deal, const int& stamp);
  int mSuitHCP(const int& seat, const int& suit, const CDeal& deal, const int& stamp);
  int mSuitHonours(const int& seat, const int& suit, const CDeal& deal, const int& stamp);
  bool mHasFirstRoundControl(const int& seat, const int& suit, const CDeal& deal, const int& stamp);
  bool mHasSecondRoundControl(const int& seat, const int& suit, const CDeal& deal, const int& stamp);
  int mSuitPlayingTricksX2(const int& seat, const int& suit, const CDeal& deal, const int& stamp);
  int mStopper(const int& seat, const int& suit, const CDeal& deal, const int& stamp);
  int mKeycards(const int& seat, const int& suit, const CDeal& deal, const int& stamp);
  bool mIsBalanced(const int& seat, const CDeal& deal, const int& stamp);
  int mDistributionPoints(const int& seat, const CDeal& deal, const int& stamp, const sPairProfile& profile);
  int mSuitDistributionPoints(const int& seat, const int& suit, const CDeal& deal, const int& stamp,
                              const sPairProfile& profile);
  int mLongestSuit(const int& seat, const CDeal& deal, const int& stamp);
  int mLongestSuitLength(const int& seat, const CDeal& deal, const int& stamp);
  int mShortestSuit(const int& seat, const CDeal& deal, const int& stamp);
  int mShortestSuitLength(const int& seat, const CDeal& deal, const int& stamp);
  int mLongerMajor(const int& seat, const CDeal& deal, const int& stamp);
  int mLongerMajorLength(const int& seat, const CDeal& deal, const int& stamp);
  int mQuickTricksX2(const int& seat, const CDeal& deal, const int& stamp);
  int mSuitQuickTricksX2(const int& seat, const int& suit, const CDeal& deal, const int& stamp);
  bool mHasAceOrKing(const int& seat, const int& suit, const CDeal& deal, const int& stamp);
  bool mHasTwoTopHonours(const int& seat, const int& suit, const CDeal& deal, const int& stamp);
  int mPartnershipHCP(const int& partnership, const CDeal& deal, const int& stamp);
  int mPartnershipTotalPoints(const int& partnership, const CDeal& deal, const int& stamp,
                              const sPairProfile& profile);
  int mPartnershipSuitLength(const int& partnership, const int& suit, const CDeal& deal, const int& stamp);

  // How many values were computed (not taken from the cache) since the last mClear.
  long long mComputations() const { return m_computations; }

 private:
  struct sEntry {
    int stamp = -1;
    int value = 0;
    int length = 0;  // the suit measures keep the suit's length beside it
  };
  using SeatTable = std::array<sEntry, 4>;
  using SeatSuitTable = std::array<std::array<sEntry, 4>, 4>;
  using PairTable = std::array<sEntry, 2>;
  using PairSuitTable = std::array<std::array<sEntry, 4>, 2>;

  // The cache frame: the stored value when the entry carries the stamp, else compute() stored.
  template <class F>
  int mCached(sEntry& entry, const int& stamp, F compute);
  template <class F>
  int mCachedSuit(sEntry& entry, const int& stamp, F compute);

  SeatTable m_hcp, m_totalPoints, m_aces, m_kings, m_playingTricks, m_balanced, m_distribution, m_longest,
      m_shortest, m_longerMajor, m_quickTricks;
  SeatSuitTable m_stopper, m_suitPlayingTricks, m_firstRound, m_secondRound, m_keycards, m_suitDistribution,
      m_aceOrKing, m_twoTop, m_suitQuickTricks;
  PairTable m_pairTotal, m_pairHcp;
  PairSuitTable m_pairLength;
  long long m_computations = 0;
};
