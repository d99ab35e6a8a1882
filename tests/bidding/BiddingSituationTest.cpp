/*
 * Checks how a hand is valued: shape, high cards, suit quality, playing tricks, stoppers,
 * distribution points and the extra points for a fit with partner. A bench carries the hand, the
 * convention card and what partner has shown; Situation returns an object already evaluated, and
 * Unprepared one on which the steps are still to be run. The counting method and the bidding
 * system are read from the card of the side whose hand it is, so they have to be set before the
 * situation is asked for. Total points are high cards plus distribution plus fit.
 */
#include "bidding/BiddingSituation.h"

#include <gtest/gtest.h>

#include "BiddingTestSupport.h"

namespace {

using bidding_test::CAuctionBench;
using bidding_test::ParseHand;

// Hands are written spades.hearts.diamonds.clubs; per-suit expectations clubs first.
TEST(HandEvaluation, WorkedExampleShortSuitMethod) {
  CAuctionBench bench;
  auto s = bench.Situation("AKJ54.K3.Q82.976");
  EXPECT_EQ(s->mGetLongestSuit(), SPADES);
  EXPECT_EQ(s->mGetLongestLength(), 5);
  EXPECT_EQ(s->mGetShortestSuit(), HEARTS);
  EXPECT_EQ(s->mGetShortestLength(), 2);
  EXPECT_EQ(s->mGetLongerMajor(), SPADES);
  EXPECT_EQ(s->mGetLongerMajorLength(), 5);
  EXPECT_EQ(s->mGetHcp(), 13);
  // Clubs come first, so the last entry is spades: ace, king and jack make 8. The totals checked
  // further down are sums over these rows: 0 + 2 + 3 + 8 = 13 points and 0 + 0 + 1 + 7 = 8 for the
  // doubled playing tricks.
  const int hcp[4] = {0, 2, 3, 8}, quality[4] = {0, 0, 1, 4}, ptx2[4] = {0, 0, 1, 7}, honours[4] = {0, 1, 1, 3},
            dist[4] = {0, 0, 1, 0}, stoppers[4] = {0, 2, 2, 3};
  for (int suit = 0; suit < 4; ++suit) {
    EXPECT_EQ(s->mGetSuitHcp(suit), hcp[suit]) << suit;
    EXPECT_EQ(s->mGetSuitQualities()[suit], quality[suit]) << suit;
    EXPECT_EQ(s->mGetSuitPtX2(suit), ptx2[suit]) << suit;
    EXPECT_EQ(s->mGetHonourCount(suit), honours[suit]) << suit;
    EXPECT_EQ(s->mGetSuitDistributionPoints()[suit], dist[suit]) << suit;
    EXPECT_EQ(s->mGetSuitFitPoints()[suit], 0) << suit;
    EXPECT_EQ(s->mGetStopperCode(suit), stoppers[suit]) << suit;
  }
  EXPECT_EQ(s->mGetQuality(), 5);
  EXPECT_EQ(s->mGetPtX2(), 8);
  EXPECT_EQ(s->mGetDistributionPoints(), 1);
  EXPECT_EQ(s->mGetFitPoints(), 0);
  EXPECT_EQ(s->mGetTotalPoints(), 14);
  EXPECT_TRUE(s->mGetBalanced());
  EXPECT_EQ(s->mGetHcpRange(), sRange(13, 50));  // partner's default [0,37] plus mine
  // The same default for partner is added to 13 high-card points plus 1 for the doubleton heart:
  // 14 + 0 and 14 + 37.
  EXPECT_EQ(s->mGetTotalPointsRange(), sRange(14, 51));
  // My five spades plus the 0 to 13 partner may hold.
  EXPECT_EQ(s->mGetCombinedLengthRanges()[SPADES], sRange(5, 18));
}

struct HoldingCase {
  const char* spades;  // the holding, given as the spade suit of a hand
  // Playing tricks are counted twice over to keep halves whole: AKQ gives 6 for three tricks, KJ4
  // gives 1 for half a trick. Quality stays at 6 from AKQ upwards while the tricks grow with the
  // length.
  int ptx2, quality, stopper;
};

TEST(HandEvaluation, PerSuitValuesOfOneHolding) {
  // Several rows differ in one small card only. AJ9 has stopper code 3 but AJ8 has 2, and 7432 has
  // 1 where 732 has 0, so both spot cards and length count.
  const HoldingCase cases[] = {
      {"AKQ", 6, 6, 3},    {"AK2", 4, 4, 3},  {"A92", 2, 2, 2},
      {"KJ4", 1, 1, 2},    {"A2", 2, 2, 2},   {"K", 0, 0, 0},
      {"AKQJ2", 10, 6, 3}, {"-", 0, 0, 0},    {"AKQJT98765432", 26, 6, 3},
      {"A", 2, 2, 2},      {"AJ72", 2, 2, 3}, {"KQ2", 2, 2, 3},
      {"K7", 1, 1, 2},     {"AK4", 4, 4, 3},  {"AQ3", 3, 3, 3},
      {"Q7", 0, 0, 1},     {"J7", 0, 0, 0},   {"AJ9", 2, 2, 3},
      {"AJ8", 2, 2, 2},    {"KJ9", 1, 1, 3},  {"732", 0, 0, 0},
      {"J72", 0, 0, 1},    {"7432", 0, 0, 1}, {"QT82", 0, 0, 3},
      {"JT72", 0, 0, 2},
  };
  for (const HoldingCase& c : cases) {
    CAuctionBench bench;
    // The other three suits are empty and the hand need not have 13 cards; each value checked
    // depends on the spade holding alone.
    const std::string hand = std::string(c.spades) + ".-.-.-";
    auto s = bench.Situation(hand);
    EXPECT_EQ(s->mGetSuitPtX2(SPADES), c.ptx2) << c.spades;
    EXPECT_EQ(s->mGetSuitQualities()[SPADES], c.quality) << c.spades;
    EXPECT_EQ(s->mGetStopperCode(SPADES), c.stopper) << c.spades;
  }
}

TEST(HandEvaluation, PlayingTricksOfALengthOutsideTheTableThrow) {
  CAuctionBench bench;
  sHand hand = ParseHand("AK.-.-.-");
  // A length of 14 cannot come from a written hand, so it is set directly and the hand is put on
  // the bench after the situation has been made. The situation sees the change, as it reads the
  // bench's hand.
  hand.m_lengths[SPADES] = 14;
  auto s = bench.Unprepared("AK.-.-.-");
  bench.m_hand = hand;
  // These steps have to come before the evaluation, which uses the seats and what the auction has
  // shown. Situation would have run them all at once and thrown outside the try block.
  s->mSetRelativeSeats();
  s->mAnalyseAuction();
  try {
    s->mEvaluateHand();
    FAIL();
  } catch (const std::out_of_range& e) {
    // The text is compared because other lookups also throw out_of_range; it shows that the
    // playing-trick step was the one that refused.
    EXPECT_STREQ(e.what(), "CBiddingSituation::mCalculatePtX2()");
  }
}

struct ShapeCase {
  const char* hand;
  int longest, shortest, longerMajor;
  bool balanced;
};

TEST(HandEvaluation, ShapeAndBalance) {
  const ShapeCase cases[] = {
      {"AK32.Q432.K432.2", SPADES, CLUBS, SPADES, false},     // 4-4-4-1: ties to the higher suit
      {"AK32.Q432.K32.32", SPADES, CLUBS, SPADES, true},      // 4-4-3-2
      {"AK432.Q5432.K3.2", SPADES, CLUBS, SPADES, false},     // five-five: spades
      {"AK3.Q76432.K3.32", HEARTS, DIAMONDS, HEARTS, false},  // six hearts
      {"AK432.Q43.K32.32", SPADES, CLUBS, SPADES, true},      // 5-3-3-2
      {"AK432.Q432.K2.32", SPADES, DIAMONDS, SPADES, false},  // 5-4-2-2: ties to the higher suit
      {"AK432.Q432.K432.-", SPADES, CLUBS, SPADES, false},    // 5-4-4-0
  };
  for (const ShapeCase& c : cases) {
    CAuctionBench bench;
    auto s = bench.Situation(c.hand);
    EXPECT_EQ(s->mGetLongestSuit(), c.longest) << c.hand;
    EXPECT_EQ(s->mGetShortestSuit(), c.shortest) << c.hand;
    EXPECT_EQ(s->mGetLongerMajor(), c.longerMajor) << c.hand;
    // Of these shapes only 4-4-3-2 and 5-3-3-2 are balanced. A five-card major does not spoil it,
    // but a second doubleton does, as in 5-4-2-2.
    EXPECT_EQ(s->mGetBalanced(), c.balanced) << c.hand;
  }
}

struct DistributionCase {
  int method;
  const char* spades;  // the spade holding; the rest of the hand is 3-3-x in the other suits
  int want;
};

TEST(HandEvaluation, DistributionPointsByCountingMethod) {
  using namespace ConvValue;
  // Under the short-suit method honours in a short suit cost points: a lone ace still gets 2 but a
  // lone king 1, and QJ gets 0 where a small doubleton would get 1. The long-suit method gives one
  // point for each card after the fourth, so eight cards give 4. Forum D can go below zero, as for
  // a lone king.
  const DistributionCase cases[] = {
      {SHORT_SUIT_POINT_COUNT, "-", 3},    {SHORT_SUIT_POINT_COUNT, "A", 2},
      {SHORT_SUIT_POINT_COUNT, "K", 1},    {SHORT_SUIT_POINT_COUNT, "QJ", 0},
      {SHORT_SUIT_POINT_COUNT, "KQ", 1},   {SHORT_SUIT_POINT_COUNT, "5432", 0},
      {LA_MAJEURE_POINT_COUNT, "K", 0},    {LA_MAJEURE_POINT_COUNT, "8765432", 2},
      {LA_MAJEURE_POINT_COUNT, "2", 2},    {LONG_SUIT_POINT_COUNT, "98765432", 4},
      {LONG_SUIT_POINT_COUNT, "AK432", 1}, {FORUM_D_POINT_COUNT, "K", -1},
      {FORUM_D_POINT_COUNT, "KJ", -1},     {FORUM_D_POINT_COUNT, "T8765", 0},
      {FORUM_D_POINT_COUNT, "J8765", 1},   {FORUM_D_POINT_COUNT, "AT9654", 3},
  };
  for (const DistributionCase& c : cases) {
    CAuctionBench bench;
    // Card 0 belongs to North-South, which is why the hand is valued from North's seat.
    bench.Card(0).m_aSlotValues[ConvSlot::POINT_COUNTING_METHOD] = c.method;
    // Fill the other suits with plain three-card or longer holdings so they count nothing.
    const std::string hand = std::string(c.spades) + ".432.432.5432";
    auto s = bench.Situation(hand, NORTH);
    EXPECT_EQ(s->mGetSuitDistributionPoints()[SPADES], c.want) << c.method << " " << c.spades;
  }
}

TEST(HandEvaluation, LaMajeureBonusForASecondStrongFiveCardSuit) {
  CAuctionBench bench;
  bench.Card(0).m_aSlotValues[ConvSlot::POINT_COUNTING_METHOD] = ConvValue::LA_MAJEURE_POINT_COUNT;
  // The spades hold 8 points and the hearts exactly 6, so the heart suit sits right on the limit
  // for the bonus.
  auto s = bench.Situation("AKJ54.AQ432.2.32", NORTH);
  // Singleton 2, doubleton 1, plus 1 for two five-card suits each with six points or more.
  EXPECT_EQ(s->mGetDistributionPoints(), 2 + 1 + 1);
}

TEST(HandEvaluation, NoFitMeansNoShortnessValueInPartnersSuit) {
  // Partner showed five hearts; my doubleton is in hearts: combined minimum 7, no trump suit.
  CAuctionBench bench(NORTH);
  CMeaning partner;
  partner.m_Length[HEARTS] = {5, 13};
  partner.m_Shown[HEARTS] = true;
  bench.Shown(NORTH, partner);
  auto s = bench.Situation("AK432.32.KQ2.Q32", SOUTH);
  // The doubleton has already earned 1 distribution point. With 5 + 2 = 7 hearts there is no sure
  // fit, so the fit points take it back and the total ends 1 lower.
  EXPECT_EQ(s->mGetSuitFitPoints()[HEARTS], -1);
  EXPECT_EQ(s->mGetTotalPoints(), s->mGetHcp() + s->mGetDistributionPoints() - 1);
}

TEST(HandEvaluation, MajorFitAddsShortnessPoints) {
  // Partner showed five spades, I hold four: an eight-card fit or more. Shortness in a suit
  // partner has not shown counts: singleton 1 in clubs, void 2 in diamonds.
  CAuctionBench bench(NORTH);
  CMeaning partner;
  partner.m_Length[SPADES] = {5, 13};
  bench.Shown(NORTH, partner);
  auto s = bench.Situation("KQ32.AJ65432.-.2", SOUTH);
  // Partner's minimum of 5 plus my 4 makes 9, enough for a fit in spades whatever else partner
  // holds.
  EXPECT_EQ(s->mGetCombinedLengthRanges()[SPADES].min, 9);
  EXPECT_EQ(s->mGetSuitFitPoints()[CLUBS], 1);
  EXPECT_EQ(s->mGetSuitFitPoints()[DIAMONDS], 2);
  // The trump suit itself earns nothing here; the points come from the short suits beside it.
  EXPECT_EQ(s->mGetSuitFitPoints()[SPADES], 0);
}

TEST(HandEvaluation, LaMajeureFitCountsHonoursLengthAndShortness) {
  CAuctionBench bench(NORTH);
  // The fit rules follow the bidding system, a different slot from the counting method set in the
  // distribution tests.
  bench.Card(0).m_aSlotValues[ConvSlot::BIDDING_SYSTEM] = ConvValue::LA_MAJEURE;
  CMeaning partner;
  partner.m_Length[HEARTS] = {5, 13};
  bench.Shown(NORTH, partner);
  auto s = bench.Situation("K5432.K432.-.432", SOUTH);
  // Nine hearts together: 1 for the king (3 points in the suit) and 1 for the ninth card; a
  // nine-card major fit also counts the void (2).
  EXPECT_EQ(s->mGetSuitFitPoints()[HEARTS], 2);
  EXPECT_EQ(s->mGetSuitFitPoints()[DIAMONDS], 2);
  EXPECT_EQ(s->mGetSuitFitPoints()[SPADES], 0);
  EXPECT_EQ(s->mGetFitPoints(), 4);
}

TEST(HandEvaluation, ForumDFitCountsLengthAndShortSuits) {
  CAuctionBench bench(NORTH);
  bench.Card(0).m_aSlotValues[ConvSlot::BIDDING_SYSTEM] = ConvValue::FORUM_D;
  CMeaning partner;
  partner.m_Length[HEARTS] = {5, 13};
  bench.Shown(NORTH, partner);
  auto s = bench.Situation("K32.Q5432.K32.32", SOUTH);
  EXPECT_EQ(s->mGetSuitFitPoints()[HEARTS], 2);  // ten hearts together
  EXPECT_EQ(s->mGetSuitFitPoints()[CLUBS], 1);   // doubleton
  // 2 for the hearts and 1 for the clubs; the three-card spades and diamonds add nothing.
  EXPECT_EQ(s->mGetFitPoints(), 3);
}

}  // namespace
