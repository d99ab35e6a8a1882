// The hand constraints: each kind's comparison, its seat query, which kinds wait for the
// auction, and which stored indexes are refused before a search.

#include "generator/HandConstraints.h"

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"

namespace {

using gentest::Args;
using gentest::dealWith;

// Suit indexes run from clubs (0) up to spades (3). Further down, 4 is the notrump strain and 5
// the default of a suit field that has not been set, so neither can index a holding.
constexpr int S = 3, H = 2, C = 0;

TEST(HandConstraints, RangesIncludeBothLimitsAndMinAboveMaxIsNeverMet) {
  Args a;
  a.deal = dealWith(SOUTH, "AKJ65.KQ4.Q82.97");  // 15 HCP, five spades
  const struct {
    int lo, hi;
    bool want;
  } cases[] = {{15, 17, true}, {15, 15, true}, {16, 17, false}, {0, 14, false}, {17, 15, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(a.holds(CHCPConstraint(c.lo, c.hi, SOUTH)), c.want) << c.lo << ".." << c.hi;
    // Whether a range can be met depends on its limits alone, not on the deal: 16..17 fails for
    // this 15-point hand but stays possible, while 17..15 admits no value at all.
    EXPECT_EQ(CHCPConstraint(c.lo, c.hi, SOUTH).mCanBeMet(), c.lo <= c.hi);
  }
  // The seat comes first here but last in the point constraints, and suit and limits are plain
  // numbers, so swapped arguments can still compile.
  EXPECT_TRUE(a.holds(CSuitLengthConstraint(SOUTH, S, 5, 13)));
  EXPECT_FALSE(a.holds(CSuitLengthConstraint(SOUTH, H, 4, 13)));
  EXPECT_TRUE(a.holds(CTotalPointsConstraint(15, 16, SOUTH))) << "15 HCP + 1 for the doubleton";
}

TEST(HandConstraints, NegativeLimitsAndTruthAndSuitIdentityTests) {
  Args a;
  a.profiles = gentest::profilesOn(ConvValue::FORUM_D);
  a.deal = dealWith(NORTH, "AKJ65.K.Q8542.97");
  // The measure can go below zero, so a minimum of 0 is a real limit: -1 lies within -1..0 but
  // fails 0..5 on the next line.
  EXPECT_TRUE(a.holds(CSuitDistributionPointsConstraint(NORTH, -1, 0, H))) << "a singleton king: -1";
  EXPECT_FALSE(a.holds(CSuitDistributionPointsConstraint(NORTH, 0, 5, H)));
  EXPECT_TRUE(a.holds(CSecondRoundControlConstraint(true, NORTH, H)));
  EXPECT_TRUE(a.holds(CFirstRoundControlConstraint(false, NORTH, H)));
  // Spades and diamonds are both five cards long; the tie counts as spades.
  EXPECT_TRUE(a.holds(CLongestSuitConstraint(S, NORTH, true)));
  EXPECT_TRUE(a.holds(CLongestSuitConstraint(H, NORTH, false))) << "flag false: any other suit";
  EXPECT_FALSE(a.holds(CLongestSuitConstraint(S, NORTH, false)));
  EXPECT_TRUE(a.holds(CShortestSuitConstraint(H, NORTH, true)));
  EXPECT_TRUE(a.holds(CBalancedConstraint(NORTH, false)));
}

TEST(HandConstraints, CombinedNotrumpMinimumsAndBidderPoints) {
  Args a;
  a.deal = dealWith(NORTH, "AKJ65.K.Q8542.97");
  a.profiles[0].m_biddingConventions.m_aSlotValues[ConvSlot::ONE_NT_OPENING_RANGE] = ConvValue::ONE_NT_15_17;
  // The opener's minimum is added to the bidder's points before the limits are compared: with 15,
  // 9 gives 24 (too few), 10 gives 25, 25 gives 40 and 26 gives 41 (too many).
  const COneNtCombinedPointsConstraint combined(25, 40, SOUTH);
  const struct {
    int points;
    bool want;
  } cases[] = {{9, false}, {10, true}, {25, true}, {26, false}};
  for (const auto& c : cases) {
    // Only the evaluation changes between cases; the deal stays the same, so the points cannot
    // come from counting the hand.
    a.evaluation.m_TotalPoints = c.points;
    EXPECT_EQ(a.holds(combined), c.want) << c.points;
  }
  a.profiles[0].m_biddingConventions.m_aSlotValues[ConvSlot::ONE_NT_OPENING_RANGE] = ConvValue::ONE_NT_16_19;
  EXPECT_EQ(OneNtMinimum(a.profiles[0]), 16);
  a.profiles[0].m_biddingConventions.m_aSlotValues[ConvSlot::TWO_NT_OPENING_RANGE] = ConvValue::TWO_NT_20_21;
  EXPECT_EQ(TwoNtMinimum(a.profiles[0]), 20);
  // The slot holds a code, not points: 3 stands for a minimum of 23.
  a.profiles[0].m_biddingConventions.m_aSlotValues[ConvSlot::TWO_NT_OPENING_RANGE] = 3;
  EXPECT_EQ(TwoNtMinimum(a.profiles[0]), 23);
  a.evaluation.m_TotalPoints = 12;
  for (int seat = 0; seat < 5; ++seat)
    EXPECT_TRUE(a.holds(CBidderTotalPointsConstraint(12, 12, seat))) << "the seat is not used: " << seat;
}

TEST(HandConstraints, VulnerabilityAndPartnershipSeats) {
  Args a;
  a.vulnerability[1] = true;
  EXPECT_TRUE(a.holds(CVulnerabilityConstraint(EAST_WEST, true)));
  // The flag is the state asked for, so false demands a side that is not vulnerable.
  EXPECT_FALSE(a.holds(CVulnerabilityConstraint(EAST_WEST, false)));
  EXPECT_FALSE(a.holds(CVulnerabilityConstraint(NORTH_SOUTH, true)));
  const CPartnershipHcpConstraint ew(0, 40, EAST_WEST);
  // A seat's partnership is its number modulo 2, so seats 1 and 3 both belong to East-West. A
  // single-seat constraint, below, answers for its own seat and not for the partner's.
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(ew.mIsForSeat(seat), seat % 2 == 1) << seat;
  EXPECT_TRUE(CHCPConstraint(0, 37, WEST).mIsForSeat(WEST));
  EXPECT_FALSE(CHCPConstraint(0, 37, WEST).mIsForSeat(EAST));
}

TEST(HandConstraints, OnlyTheEvaluationKindsWaitForTheAuction) {
  for (int kind = 0; kind <= HC_VULNERABLE; ++kind) {
    const auto c = MakeHandConstraint(kind, 0, 1, 0, 0, 0, false);
    // Kind numbers have a gap before HC_VULNERABLE; the factory returns null there, so its callers
    // must check the result.
    if (kind > HC_PARTNERSHIP_SUIT_LENGTH && kind < HC_VULNERABLE) {
      EXPECT_EQ(c, nullptr) << kind << " has no class";
      continue;
    }
    ASSERT_NE(c, nullptr) << kind;
    EXPECT_EQ(c->mKind(), kind);
    const bool after = kind == HC_BIDDER_TOTAL_POINTS || kind == HC_ONE_NT_COMBINED_POINTS ||
                       kind == HC_TWO_NT_COMBINED_POINTS || kind == HC_PARTNERSHIP_TOTAL_POINTS;
    EXPECT_EQ(c->mIsCheckedAfterAuction(), after) << kind;
  }
}

TEST(HandConstraints, IndexesTheMeasuresWouldRefuseAreFoundBeforeASearch) {
  // Fields that a kind does not read hold out-of-range values on purpose, such as suit 5 or seat
  // 9, to show that they do not spoil the verdict.
  const struct {
    int kind, seat, suit, partnership;
    bool wellFormed;
  } cases[] = {
      {HC_HCP, 4, 5, 0, false},                          // a partnership stored in a seat kind
      {HC_HCP, 3, 5, 0, true},                           // no suit needed
      {HC_STOPPER, 0, 4, 0, false},                      // notrumps as a stopper's strain
      {HC_STOPPER, 0, 3, 0, true},
      {HC_BIDDER_TOTAL_POINTS, 4, 5, 0, true},           // the seat is only the profile's side
      {HC_PARTNERSHIP_SUIT_LENGTH, 0, 2, 2, false},
      {HC_PARTNERSHIP_SUIT_LENGTH, 9, 2, 1, true},       // the seat field is not read
  };
  for (const auto& c : cases)
    EXPECT_EQ(MakeHandConstraint(c.kind, 0, 1, c.seat, c.suit, c.partnership, false)->mIsWellFormed(), c.wellFormed)
        << c.kind << " seat " << c.seat << " suit " << c.suit;
  // What a malformed one does when tested anyway: the measure's own range error.
  Args a;
  EXPECT_THROW(a.holds(CHCPConstraint(0, 37, 4)), std::out_of_range);
  // The strain comes first here, then the seat; seat and limits are valid, which leaves strain 4
  // as the cause of the throw.
  EXPECT_THROW(a.holds(CStopperConstraint(4, NORTH, 0, 3)), std::out_of_range);
}

TEST(HandConstraints, TheGeneratorsDefaultsAcceptEveryHand) {
  Args a;
  a.deal = CDeal(12345);
  // The default seat and suit lie outside the real ones, so both must be set before the constraint
  // is tested.
  const CSuitLengthConstraint fresh;
  EXPECT_EQ(fresh.seat, 4);
  EXPECT_EQ(fresh.suit, 5);
  EXPECT_EQ(fresh.min, 0);
  EXPECT_EQ(fresh.max, 13);
  for (int seat = 0; seat < 4; ++seat) {
    // 37 is the most one hand can hold: four aces, kings and queens make 36, and the thirteenth
    // card can be a jack.
    EXPECT_TRUE(a.holds(CHCPConstraint(0, 37, seat)));
    EXPECT_TRUE(a.holds(CTotalPointsConstraint(0, 37, seat)));
    for (int suit = C; suit <= S; ++suit) EXPECT_TRUE(a.holds(CSuitLengthConstraint(seat, suit, 0, 13)));
  }
}

}  // namespace
