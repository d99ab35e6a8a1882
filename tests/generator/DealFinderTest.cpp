// The deal finder: found deals meet their specification and come again from the same first
// number; impossible lists are refused before any deal is tried; quotas, wrap-around, auctions.

#include "generator/DealFinder.h"

#include <gtest/gtest.h>

#include <climits>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "generator/DealGenerator.h"

namespace {

// Drives CDealFinder through its whole life: it is built from specifications, a first deal number
// and a wanted count, then stepped until it is done or the test has seen enough. The results are
// deal numbers, from which the deals and their dealers are made again for checking. findAll serves
// the searches that must succeed; refusals and hopeless searches step the finder themselves.
// Specifications hold plain pointers to constraints, so the constraints are locals that outlive
// both specification and finder.
constexpr int SPADES = 3;

CFixedLenVecPartnership2<sPairProfile> immediateProfiles() {
  CFixedLenVecPartnership2<sPairProfile> p;
  for (int i = 0; i < 2; ++i) p[i].m_levels.m_biddingLevel = 0;
  return p;
}

// spec() hands out pointers to this object's own members, so the object has to outlive every
// specification taken from it.
struct SouthStrongSpades {
  CSuitLengthConstraint spades{SOUTH, SPADES, 5, 13};
  CHCPConstraint hcp{15, 17, SOUTH};
  DealSpec spec() const {
    DealSpec s;
    s.m_dealer = SOUTH;
    s.m_constraints = {&spades, &hcp};
    return s;
  }
};

std::vector<int> numbers(const std::vector<sFoundDeal>& deals) {
  std::vector<int> n;
  for (const auto& d : deals) n.push_back(d.m_dealNumber);
  return n;
}

std::vector<sFoundDeal> findAll(const std::vector<DealSpec>& specs, int first, int wanted) {
  CDealFinder f(specs, first, wanted, immediateProfiles());
  // The bound turns a search that does not end into a failed check instead of a hang.
  for (int i = 0; i < 1000 && !f.mIsDone(); ++i) f.mStep(100);
  EXPECT_TRUE(f.mIsDone());
  EXPECT_TRUE(f.mProblems().empty()) << f.mProblems().front();
  return f.mGetFoundDeals();
}

TEST(DealFinder, EveryFoundDealMeetsItsSpecificationAndTheSameSeedFindsTheSameDeals) {
  const SouthStrongSpades s;
  const auto deals = findAll({s.spec()}, 987654, 6);
  ASSERT_EQ(deals.size(), 6u);
  for (const auto& f : deals) {
    const CDeal again(f.m_dealNumber);  // re-dealt from the saved number alone
    const sHand& south = again.mHand(SOUTH);
    EXPECT_EQ(DealerOfNumber(f.m_dealNumber), SOUTH) << f.m_dealNumber;
    EXPECT_GE(south.m_lengths[SPADES], 5) << f.m_dealNumber;
    EXPECT_GE(south.mHCP(), 15) << f.m_dealNumber;
    EXPECT_LE(south.mHCP(), 17) << f.m_dealNumber;
    // The specification lists no calls, so there is no particular call to aim at.
    EXPECT_EQ(f.m_targetCall, kAnyCall);
    EXPECT_EQ(f.m_targetRound, 1073741823u);
  }
  EXPECT_EQ(numbers(findAll({s.spec()}, 987654, 6)), numbers(deals));
  // Another first number leads to other deals, so the equality above does not come from a list
  // that ignores the start.
  EXPECT_NE(numbers(findAll({s.spec()}, 5, 6)), numbers(deals));
}

TEST(DealFinder, ImpossibleListsAreRefusedBeforeAnyCandidateIsTried) {
  CHCPConstraint upsideDown(17, 15, SOUTH);
  // 6 + 6 + 2 = 14 cards in one hand.
  CSuitLengthConstraint spades6(SOUTH, 3, 6, 13), hearts6(SOUTH, 2, 6, 13), clubs2(SOUTH, 0, 2, 13);
  // At most 3 cards in each suit make 12, one short of a hand.
  CSuitLengthConstraint max3[4] = {{NORTH, 0, 0, 3}, {NORTH, 1, 0, 3}, {NORTH, 2, 0, 3}, {NORTH, 3, 0, 3}};
  CSuitLengthConstraint northSpades8(NORTH, 3, 8, 13);
  // Three hands of at least 14 points need 42, and the pack holds 40. Each hand alone would be
  // possible, so only a check across the seats finds this.
  CHCPConstraint strong[3] = {{14, 37, NORTH}, {14, 37, EAST}, {14, 37, SOUTH}};
  // Seats end at 3 and suits at 3, so the 4 here and in the stopper below name neither.
  CHCPConstraint noSeat(10, 12, 4);
  CStopperConstraint notrumpStopper(4, NORTH, 1, 3);
  auto with = [](std::vector<const CDealConstraint*> c, int dealer = SOUTH, int passes = 0) {
    DealSpec s;
    s.m_dealer = dealer;
    s.m_constraints = std::move(c);
    s.m_maxLeadingPasses = passes;
    // With a dealer the specification gets one free call, so the cases about leading passes and
    // the dealer have an auction to be checked.
    if (dealer != 4) s.m_calls = {kAnyCall};
    return std::vector<DealSpec>{s};
  };
  const struct {
    const char* what;
    std::vector<DealSpec> specs;
  } cases[] = {
      {"no specification", {}},
      {"min above max", with({&upsideDown})},
      {"more than 13 cards", with({&spades6, &hearts6, &clubs2})},
      {"fewer than 13 cards", with({&max3[0], &max3[1], &max3[2], &max3[3]})},
      {"14 spades in all", with({&spades6, &northSpades8})},
      {"42 points in all", with({&strong[0], &strong[1], &strong[2]})},
      {"a partnership stored as the seat", with({&noSeat})},
      {"a stopper in notrumps", with({&notrumpStopper})},
      {"no candidate for the quota", with({}, SOUTH, -1)},
      {"an auction without a dealer", with({}, 7)},
  };
  for (const auto& c : cases) {
    CDealFinder f(c.specs, 1, 5, immediateProfiles());
    // Stepping after the refusal must change nothing: the count of tested deals is still expected
    // to be 0.
    f.mStep(100);
    EXPECT_TRUE(f.mIsDone()) << c.what;
    EXPECT_FALSE(f.mProblems().empty()) << c.what;
    EXPECT_EQ(f.mNumTested(), 0) << c.what;
  }
}

TEST(DealFinder, TwinQuotasGiveThePlainDealsTheLargerHalf) {
  // 37 is the most one hand can hold, four aces, kings and queens with one jack, so this range
  // accepts every deal and only the quotas decide.
  CHCPConstraint any(0, 37, NORTH);
  DealSpec plain, near;
  plain.m_constraints = near.m_constraints = {&any};
  plain.m_dealType = near.m_dealType = 3;
  near.m_isNearMiss = true;
  // Of 5 wanted, the plain record gets 3 and its near miss 2. Of 1 wanted, each still gets 1, so
  // the pair yields more deals than were asked for.
  for (const auto& [wanted, plains, nears] : {std::tuple{5, 3, 2}, std::tuple{1, 1, 1}}) {
    int p = 0, n = 0;
    // The conditional picks the counter itself, not its value, and the addition goes to it.
    for (const auto& f : findAll({plain, near}, 1, wanted)) (f.m_isNearMiss ? n : p) += 1;
    EXPECT_EQ(p, plains) << wanted;
    EXPECT_EQ(n, nears) << wanted;
  }
}

TEST(DealFinder, NumbersWrapAfterTheLargestAndTheCountsFollow) {
  CHCPConstraint any(0, 37, NORTH);
  DealSpec s;
  s.m_constraints = {&any};
  CDealFinder none({s}, 1, 0, immediateProfiles());
  EXPECT_TRUE(none.mIsDone()) << "nothing wanted";
  const auto deals = findAll({s}, INT_MAX, 2);
  // After the largest int the numbers go on from 1; zero and negative numbers are not dealt. For
  // the same reason a start at -3 below finds deal 1.
  EXPECT_EQ(numbers(deals), (std::vector<int>{INT_MAX, 1}));
  CDealFinder f({s}, -3, 1, immediateProfiles());
  f.mStep(100);
  EXPECT_EQ(f.mGetFoundDeal(0).m_dealNumber, 1);
  EXPECT_THROW(f.mGetFoundDeal(1), std::out_of_range);
}

TEST(DealFinder, TheComputerAuctionMustFollowTheSequence) {
  InstallBiddingEngine();
  CSuitLengthConstraint spades(SOUTH, SPADES, 6, 13);
  CHCPConstraint hcp(12, 15, SOUTH);
  DealSpec s;
  s.m_dealer = SOUTH;
  s.m_calls = {BID(1, SPADES)};
  s.m_constraints = {&spades, &hcp};
  s.m_dealType = 1;
  const auto deals = findAll({s}, 4242, 3);
  ASSERT_EQ(deals.size(), 3u);
  for (const auto& f : deals) {
    EXPECT_EQ(DealerOfNumber(f.m_dealNumber), SOUTH);
    EXPECT_EQ(f.m_targetCall, BID(1, SPADES));
    // Rounds count from 0, and the opening bid belongs to the first.
    EXPECT_EQ(f.m_targetRound, 0u);
  }
  // A call the computer never makes there: the candidate goes on to later deals, none is found.
  // (Not a pass: a six-card suit with a singleton king and 12 points is passed by the charts.)
  s.m_calls = {BID(7, NOTRUMP)};
  CDealFinder f({s}, 4242, 1, immediateProfiles());
  // Three steps only, as this search would not end by itself. The tested count above 0 then shows
  // that deals were really tried and not refused beforehand.
  for (int i = 0; i < 3; ++i) f.mStep(50);
  EXPECT_EQ(f.mNumFound(), 0);
  EXPECT_GT(f.mNumTested(), 0);
}

TEST(DealFinder, ShuffleIsFixedByTheSeed) {
  std::vector<sFoundDeal> a(6);
  for (int i = 0; i < 6; ++i) a[i].m_dealNumber = i + 1;
  auto b = a;
  ShuffleFoundDeals(a, 77);
  ShuffleFoundDeals(b, 77);
  EXPECT_EQ(numbers(a), numbers(b));
  // The seed is fixed, so this cannot fail now and then through a shuffle that happens to keep the
  // order.
  EXPECT_NE(numbers(a), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  std::vector<sFoundDeal> one(1);
  ShuffleFoundDeals(one, 5);
  EXPECT_EQ(one.size(), 1u);
}

}  // namespace
