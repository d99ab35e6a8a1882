#pragma once
// The deal generator's settings and runs: per seat a range of total points, of high-card points
// and of length in each suit, a dealer (0..3, or 4 for any), an auction the computer players
// must bid from that dealer, the number of deals wanted and the first deal number. A run hands
// them to a deal finder on a worker thread; the window only reads the counts and may stop it.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bidding/Meaning.h"
#include "generator/DealFinder.h"

// The deal generator's constraints on one seat; the specifications point to them.
struct sSeatConstraints {
  CSuitLengthConstraint m_suitLengths[4];
  CTotalPointsConstraint m_totalPoints;
  CHCPConstraint m_hcp;
};

class CDealGenerator {
 public:
  static constexpr int kMaxPoints = 37;
  static constexpr int kMaxLength = 13;
  static constexpr int kMaxDeals = 500;
  static constexpr int kMaxSeed = 2147483646;
  static constexpr int kAnyDealer = 4;

  CDealGenerator();
  CDealGenerator(const CDealGenerator&) = delete;
  CDealGenerator& operator=(const CDealGenerator&) = delete;

  sRange mLengthRanges[4][4];  // [seat][suit]
  sRange mHcpRanges[4];
  sRange mTotalRanges[4];
  int mDealer = kAnyDealer;
  int mNumDeals = 10;
  int mSeed = 1;
  std::vector<TCall> mAuction;

  // Back to every range open, dealer any, 10 deals, no auction; the seed is the caller's.
  void mClearAll(int seed);

  // Empty when every range, the count and the seed are within their limits, else the message
  // "The deal specifications are wrong! Try again!" followed by what is wrong.
  std::string mCheckRanges() const;
  // The specifications of the settings: one with the dealer and the auction, or, for dealer any,
  // one per dealer without an auction. False (and `specs` empty) when mCheckRanges fails.
  bool mBuildDealSpecs(std::vector<DealSpec>& specs);
  // No specification, or one with neither calls nor constraints.
  static bool mAreSpecsEmpty(const std::vector<DealSpec>& specs);

  // The first deal number of a seed: a negative seed by its size, 0 as 1, every result within
  // 1..kMaxSeed (so the lowest int is no overflow).
  static int ClampSeed(int seed);

 private:
  sSeatConstraints m_seats[4];
};

// One run of the finder on a worker thread. Counts and found deals may be read at any time from
// the thread that made it; mStop asks the worker to end after the deal it is testing. The
// specifications' constraint objects (a CDealGenerator's) must outlive the run.
class CGeneratorRun {
 public:
  CGeneratorRun(const std::vector<DealSpec>& specs, int firstDealNumber, int dealsWanted,
                const CFixedLenVecPartnership2<sPairProfile>& profiles);
  ~CGeneratorRun();  // stops and joins the worker
  CGeneratorRun(const CGeneratorRun&) = delete;
  CGeneratorRun& operator=(const CGeneratorRun&) = delete;

  void mStop() { m_stop = true; }
  void mWait();
  bool mIsRunning() const { return m_running; }
  int mNumTested() const { return m_tested; }
  int mNumFound() const { return m_found; }
  std::vector<sFoundDeal> mFoundDeals() const;
  std::vector<std::string> mProblems() const;

 private:
  void mWork(const std::vector<DealSpec>& specs, int first, int wanted,
             const CFixedLenVecPartnership2<sPairProfile>& profiles);

  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_running{true};
  std::atomic<int> m_tested{0};
  std::atomic<int> m_found{0};
  mutable std::mutex m_mutex;
  std::vector<sFoundDeal> m_deals;         // behind m_mutex
  std::vector<std::string> m_problems;     // behind m_mutex
  std::thread m_worker;
};
