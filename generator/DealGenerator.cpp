/*
 * Turns the settings of a deal search into specifications and runs the search on a worker thread.
 * mBuildDealSpecs checks the ranges, writes each narrowed one into the generator's own constraint
 * objects and hands out pointers to them, so it must not be called again while a run is using the
 * earlier specifications. CGeneratorRun starts its thread on construction; the worker publishes
 * counts through atomics and the lists under a mutex.
 */
#include "generator/DealGenerator.h"

#include <climits>

namespace {

const char* const kSeatNames[] = {"North", "East", "South", "West"};
const char* const kSuitNames[] = {"clubs", "diamonds", "hearts", "spades"};

// Only tests both ends against 0 to top, so 20 to 10 passes here; CKindConstraint::mCanBeMet is
// what tells a reversed range.
void checkRange(const sRange& r, int top, const std::string& what, std::string& out) {
  if (r.min < 0 || r.min > top || r.max < 0 || r.max > top)
    out += "\n" + what + " must lie in 0 to " + std::to_string(top) + ".";
}

}  // namespace

CDealGenerator::CDealGenerator() { mClearAll(1); }

void CDealGenerator::mClearAll(int seed) {
  for (int s = 0; s < 4; ++s) {
    for (int u = 0; u < 4; ++u) mLengthRanges[s][u] = sRange(0, kMaxLength);
    mHcpRanges[s] = sRange(0, kMaxPoints);
    mTotalRanges[s] = sRange(0, kMaxPoints);
  }
  mDealer = kAnyDealer;
  mNumDeals = 10;
  mSeed = seed;
  mAuction.clear();
}

std::string CDealGenerator::mCheckRanges() const {
  std::string wrong;
  for (int s = 0; s < 4; ++s) {
    const std::string seat = kSeatNames[s];
    checkRange(mTotalRanges[s], kMaxPoints, seat + "'s total points", wrong);
    checkRange(mHcpRanges[s], kMaxPoints, seat + "'s high-card points", wrong);
    for (int u = 0; u < 4; ++u)
      checkRange(mLengthRanges[s][u], kMaxLength, seat + "'s length in " + kSuitNames[u], wrong);
  }
  if (mSeed < 1 || mSeed > kMaxSeed) wrong += "\nThe seed must lie in 1 to " + std::to_string(kMaxSeed) + ".";
  if (mNumDeals < 1 || mNumDeals > kMaxDeals)
    wrong += "\nThe deals to find must lie in 1 to " + std::to_string(kMaxDeals) + ".";
  if (mDealer < 0 || mDealer > kAnyDealer) wrong += "\nThe dealer must be a seat or Any.";
  return wrong.empty() ? "" : "The deal specifications are wrong! Try again!" + wrong;
}

bool CDealGenerator::mBuildDealSpecs(std::vector<DealSpec>& specs) {
  specs.clear();
  if (!mCheckRanges().empty()) return false;
  DealSpec spec;
  for (int s = 0; s < 4; ++s) {
    sSeatConstraints& c = m_seats[s];
    for (int u = 0; u < 4; ++u) {
      const sRange& r = mLengthRanges[s][u];
      if (r == sRange(0, kMaxLength)) continue;
      c.m_suitLengths[u] = CSuitLengthConstraint(s, u, r.min, r.max);
      spec.m_constraints.push_back(&c.m_suitLengths[u]);
    }
    if (mHcpRanges[s] != sRange(0, kMaxPoints)) {
      // The limits come first here and the seat last, unlike the suit length above; all are ints,
      // so a swap would compile.
      c.m_hcp = CHCPConstraint(mHcpRanges[s].min, mHcpRanges[s].max, s);
      spec.m_constraints.push_back(&c.m_hcp);
    }
    if (mTotalRanges[s] != sRange(0, kMaxPoints)) {
      c.m_totalPoints = CTotalPointsConstraint(mTotalRanges[s].min, mTotalRanges[s].max, s);
      spec.m_constraints.push_back(&c.m_totalPoints);
    }
  }
  if (mDealer != kAnyDealer) {
    spec.m_calls = mAuction;
    spec.m_dealer = mDealer;
    specs.push_back(spec);
  } else {
    // No auction without a dealer; one specification stands for every dealer.
    specs.push_back(spec);
  }
  return true;
}

bool CDealGenerator::mAreSpecsEmpty(const std::vector<DealSpec>& specs) {
  // The first one is enough for the lists built above, which hold one at most.
  return specs.empty() || (specs.front().m_calls.empty() && specs.front().m_constraints.empty());
}

int CDealGenerator::ClampSeed(int seed) {
  // Must come before the negation, since -INT_MIN does not fit an int.
  if (seed == INT_MIN) return kMaxSeed;
  if (seed < 0) seed = -seed;
  if (seed == 0) return 1;
  return seed > kMaxSeed ? kMaxSeed : seed;
}

// std::thread copies specs and profiles for the worker, but the copies still point to the same
// constraint objects. m_worker is declared last, so the flags, counts and mutex exist before the
// thread starts.
CGeneratorRun::CGeneratorRun(const std::vector<DealSpec>& specs, int firstDealNumber, int dealsWanted,
                             const CFixedLenVecPartnership2<sPairProfile>& profiles)
    : m_worker(&CGeneratorRun::mWork, this, specs, firstDealNumber, dealsWanted, profiles) {}

CGeneratorRun::~CGeneratorRun() {
  mStop();
  mWait();
}

void CGeneratorRun::mWait() {
  // A second join would throw; the check lets the destructor follow an explicit mWait.
  if (m_worker.joinable()) m_worker.join();
}

std::vector<sFoundDeal> CGeneratorRun::mFoundDeals() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_deals;
}

std::vector<std::string> CGeneratorRun::mProblems() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_problems;
}

void CGeneratorRun::mWork(const std::vector<DealSpec>& specs, int first, int wanted,
                          const CFixedLenVecPartnership2<sPairProfile>& profiles) {
  try {
    CDealFinder finder(specs, first, wanted, profiles);
    while (!finder.mIsDone() && !m_stop) {
      finder.mStep(100, &m_stop);
      m_tested = finder.mNumTested();
      // The list is copied only when the count has changed, and the count is set after it, so a
      // reader who sees the new count also gets its deals.
      if (finder.mNumFound() != m_found) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_deals = finder.mGetFoundDeals();
        m_found = finder.mNumFound();
      }
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_problems = finder.mProblems();
  } catch (const std::exception& e) {
    // An exception leaving the thread function would end the program. Unwinding has already
    // released any lock taken in the try block.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_problems.push_back(e.what());
  }
  // Comes last, so that whoever sees the run ended finds the problems already stored.
  m_running = false;
}
