// The generator's settings: checks, the specifications they make, the seed, and a run on the
// worker thread that Stop ends.

#include "generator/DealGenerator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <thread>

namespace {

// Follows the settings of CDealGenerator on their way to a search: the ranges are checked,
// mBuildDealSpecs turns them into specifications, and CGeneratorRun searches for matching deals on
// a worker thread. The final results are read after mWait has returned; only the count of tested
// deals is watched while the search runs.
TEST(DealGenerator, SeedsAreClampedIntoTheirRange) {
  const struct {
    int seed, want;
  } cases[] = {{INT_MIN, 2147483646}, {-5, 5}, {0, 1}, {7, 7}, {INT_MAX, 2147483646}};
  for (const auto& c : cases) EXPECT_EQ(CDealGenerator::ClampSeed(c.seed), c.want) << c.seed;
}

TEST(DealGenerator, RangesOutsideTheirLimitsAreReportedAndNoSpecificationIsMade) {
  CDealGenerator g;
  std::vector<DealSpec> specs;
  g.mHcpRanges[SOUTH] = sRange(15, 38);
  EXPECT_FALSE(g.mBuildDealSpecs(specs));
  EXPECT_TRUE(specs.empty());
  // rfind from position 0 can match only at the very start, so this asks whether the message
  // begins with the sentence.
  EXPECT_EQ(g.mCheckRanges().rfind("The deal specifications are wrong! Try again!", 0), 0u);
  // The points are put right first, so the number of deals is the only cause left for a message.
  g.mHcpRanges[SOUTH] = sRange(15, 17);
  for (int deals : {0, 501, 65536}) {
    g.mNumDeals = deals;
    EXPECT_FALSE(g.mCheckRanges().empty()) << deals;
  }
  g.mNumDeals = 500;
  EXPECT_TRUE(g.mCheckRanges().empty());
}

TEST(DealGenerator, OnlyNarrowedRangesBecomeConstraints) {
  CDealGenerator g;
  std::vector<DealSpec> specs;
  ASSERT_TRUE(g.mBuildDealSpecs(specs));
  EXPECT_TRUE(CDealGenerator::mAreSpecsEmpty(specs));
  g.mLengthRanges[SOUTH][3] = sRange(5, 13);
  g.mHcpRanges[SOUTH] = sRange(15, 17);
  g.mDealer = SOUTH;
  g.mAuction = {BID(1, 3)};
  ASSERT_TRUE(g.mBuildDealSpecs(specs));
  ASSERT_EQ(specs.size(), 1u);
  EXPECT_EQ(specs[0].m_constraints.size(), 2u);
  EXPECT_EQ(specs[0].m_dealer, SOUTH);
  EXPECT_EQ(specs[0].m_calls, (std::vector<TCall>{BID(1, 3)}));
  // The auction is still set from before. The same vector is filled again, so its first entry has
  // to be the new specification, not the old one.
  g.mDealer = CDealGenerator::kAnyDealer;
  ASSERT_TRUE(g.mBuildDealSpecs(specs));
  EXPECT_TRUE(specs[0].m_calls.empty()) << "no auction without a dealer";
}

TEST(DealGenerator, ARunOnTheWorkerFindsTheDealsAndStopEndsAHopelessOne) {
  CDealGenerator g;
  g.mHcpRanges[NORTH] = sRange(20, 37);
  g.mNumDeals = 3;
  std::vector<DealSpec> specs;
  ASSERT_TRUE(g.mBuildDealSpecs(specs));
  CFixedLenVecPartnership2<sPairProfile> profiles;
  {
    CGeneratorRun run(specs, 100, g.mNumDeals, profiles);
    // Returns once the worker has ended; the results are read after that.
    run.mWait();
    EXPECT_FALSE(run.mIsRunning());
    EXPECT_EQ(run.mNumFound(), 3);
    for (const auto& f : run.mFoundDeals()) EXPECT_GE(CDeal(f.m_dealNumber).mHand(NORTH).mHCP(), 20);
  }
  // Possible but far too rare to meet: it runs until stopped.
  g.mHcpRanges[NORTH] = sRange(37, 37);
  ASSERT_TRUE(g.mBuildDealSpecs(specs));
  CGeneratorRun run(specs, 1, 1, profiles);
  while (run.mNumTested() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // The loop above waits for the first tested deal, so the stop reaches a search that is under
  // way.
  run.mStop();
  run.mWait();
  EXPECT_FALSE(run.mIsRunning());
  EXPECT_EQ(run.mNumFound(), 0);
  // Being stopped is not reported as a problem.
  EXPECT_TRUE(run.mProblems().empty());
}

TEST(DealGenerator, AnImpossibleRunReportsItselfWithoutTestingADeal) {
  CDealGenerator g;
  // Each range is legal by itself, so the specification is built; together they need 14 cards,
  // which only the run finds out.
  g.mLengthRanges[EAST][0] = sRange(7, 13);
  g.mLengthRanges[EAST][1] = sRange(7, 13);
  std::vector<DealSpec> specs;
  ASSERT_TRUE(g.mBuildDealSpecs(specs));
  CGeneratorRun run(specs, 1, 10, CFixedLenVecPartnership2<sPairProfile>());
  run.mWait();
  EXPECT_EQ(run.mNumTested(), 0);
  ASSERT_EQ(run.mProblems().size(), 1u);
  EXPECT_NE(run.mProblems()[0].find("more than 13 cards"), std::string::npos) << run.mProblems()[0];
}

}  // namespace
