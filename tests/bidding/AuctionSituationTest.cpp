/*
 * Checks what a bidding situation reads out of the calls made so far, before any chart chooses a
 * call. A test fills a bench with calls, shown meanings, vulnerability or a forced lowest bid,
 * asks it for a situation seen from one seat, and compares the getters. The bench must be set up
 * before Situation is called, because the getters are read straight after it with no further
 * analysis step. Seats run clockwise from 0 to 3 and strains from clubs at 0 to notrump at 4; a
 * seat of 4 means nobody.
 */
#include "bidding/AuctionSituation.h"

#include <gtest/gtest.h>

#include "BiddingTestSupport.h"

namespace {

using bidding_test::CAuctionBench;
using bidding_test::ParseCall;
using bidding_test::Shows;

const char* kAnyHand = "AKJ54.K3.Q82.976";

TEST(AuctionAnalysis, EmptyAuction) {
  for (int me = 0; me < 4; ++me) {
    CAuctionBench bench(NORTH);
    auto s = bench.Situation(kAnyHand, me);
    EXPECT_EQ(s->mGetOpeningCall(), PASS);
    EXPECT_EQ(s->mGetOpener(), 4);
    for (int suit = 0; suit < 4; ++suit) EXPECT_TRUE(s->mGetUnbidSuits()[suit]);
    EXPECT_EQ(s->mGetCode1(), 0);
    EXPECT_EQ(s->mGetCode6(), 0);
    EXPECT_EQ(s->mGetCall1(), NO_CALL);
    EXPECT_EQ(s->mGetCall10(), NO_CALL);
    EXPECT_EQ(s->mGetLikelyDeclarer(), 4);
    // A bid is coded as 16 times its level plus its strain, so with no call made the cheapest bids
    // are 16 to 20, 1C to 1NT.
    for (int t = 0; t < 5; ++t) EXPECT_EQ(s->mGetCheapestBid(t), 16 + t);
    // The last bidder is 4, an even number: North-South read "our side bid last".
    EXPECT_EQ(s->mGetOurSideBidLast(), me % 2 == 0) << me;
    EXPECT_TRUE(s->mGetConstructedFlag());
  }
}

TEST(AuctionAnalysis, PassesBeforeTheOpeningDoNotCount) {
  CAuctionBench bench(EAST);
  bench.Calls({"P", "P", "1H"});
  auto s = bench.Situation(kAnyHand);
  EXPECT_EQ(s->mGetOpeningCall(), ParseCall("1H"));
  // East and South pass, so the opener is two seats on from the dealer: West.
  EXPECT_EQ(s->mGetOpener(), (EAST + 2) % 4);
}

struct CheapestCase {
  const char* lowest;
  // Clubs first, notrump last; 0 means that no legal bid is left in that strain.
  TCall want[5];
};

TEST(AuctionAnalysis, CheapestBidsPerStrain) {
  const CheapestCase cases[] = {
      {"2D", {ParseCall("3C"), ParseCall("2D"), ParseCall("2H"), ParseCall("2S"), ParseCall("2NT")}},
      {"7S", {0, 0, 0, ParseCall("7S"), ParseCall("7NT")}},
  };
  for (const CheapestCase& c : cases) {
    CAuctionBench bench;
    // The lowest bid is forced without any call. With 2D as the limit, clubs rank below diamonds
    // and must go to 3C, while the other strains still fit on level two.
    bench.m_lowestLegalBid = ParseCall(c.lowest);
    auto s = bench.Situation(kAnyHand);
    for (int t = 0; t < 5; ++t) EXPECT_EQ(s->mGetCheapestBid(t), c.want[t]) << c.lowest << " strain " << t;
  }
  CAuctionBench after7NT;
  // Here the limit comes from a recorded call, and nothing ranks above 7NT.
  after7NT.Add("7NT");
  auto s = after7NT.Situation(kAnyHand);
  for (int t = 0; t < 5; ++t) EXPECT_EQ(s->mGetCheapestBid(t), 0);
}

TEST(AuctionAnalysis, SuitFlagsByWhoShowedTheSuit) {
  // North deals; South (me) bids clubs; West and North show hearts; East shows spades.
  CAuctionBench bench(NORTH);
  bench.Add("1H", Shows(HEARTS, 5)).Add("1S", Shows(SPADES, 5)).Add("2C", Shows(CLUBS, 5)).Add("2H", Shows(HEARTS, 4));
  auto s = bench.Situation(kAnyHand, SOUTH);
  EXPECT_FALSE(s->mGetUnbidSuits()[CLUBS]);
  EXPECT_FALSE(s->mGetPartnerSuits()[CLUBS]);  // shown by me only
  EXPECT_FALSE(s->mGetOpponentSuits()[CLUBS]);
  EXPECT_TRUE(s->mGetPartnerSuits()[HEARTS]);  // partner and an opponent
  EXPECT_TRUE(s->mGetOpponentSuits()[HEARTS]);
  EXPECT_TRUE(s->mGetOpponentSuits()[SPADES]);
  EXPECT_TRUE(s->mGetUnbidSuits()[DIAMONDS]);
}

TEST(AuctionAnalysis, LastCallsAndCodesOfAShortAuction) {
  CAuctionBench bench;
  // The codes go in as 11, 12, 13 and come back newest first, so slot 1 is the last call. Slots
  // past the start of the auction give code 0 and NO_CALL.
  bench.Add("1C", CMeaning(), 11).Add("P", CMeaning(), 12).Add("1H", CMeaning(), 13);
  auto s = bench.Situation(kAnyHand);
  EXPECT_EQ(s->mGetCode1(), 13);
  EXPECT_EQ(s->mGetCode2(), 12);
  EXPECT_EQ(s->mGetCode3(), 11);
  EXPECT_EQ(s->mGetCode4(), 0);
  EXPECT_EQ(s->mGetCall1(), ParseCall("1H"));
  EXPECT_EQ(s->mGetCall3(), ParseCall("1C"));
  EXPECT_EQ(s->mGetCall4(), NO_CALL);
}

TEST(AuctionAnalysis, ShownRangesOfPartnerAndMe) {
  CAuctionBench bench(NORTH);
  CMeaning partner;
  partner.m_TP = {12, 21};
  partner.m_HCP = {11, 21};
  partner.m_Length[SPADES] = {5, 13};
  partner.m_KeycardSuit = SPADES;
  CMeaning mine;
  mine.m_Length[SPADES] = {3, 4};
  bench.Shown(NORTH, partner).Shown(SOUTH, mine);
  auto s = bench.Situation(kAnyHand, SOUTH);
  EXPECT_EQ(s->mGetPartnerTpRange(), sRange(12, 21));
  EXPECT_EQ(s->mGetPartnerHcpRange(), sRange(11, 21));
  EXPECT_EQ(s->mGetPartnerLengthRange(SPADES), sRange(5, 13));
  // Minimums and maximums are added separately: 5 + 3 = 8 and 13 + 4 = 17. The sum is not capped
  // at the 13 cards of a suit.
  EXPECT_EQ(s->mGetCombinedShownLengthRange(SPADES), sRange(8, 17));
  EXPECT_EQ(s->mGetPartnerKeycardSuit(), SPADES);
}

struct DeclarerCase {
  std::vector<std::string> calls;
  int want;
};

TEST(AuctionAnalysis, LikelyDeclarerIsTheFirstOfTheSideToBidTheStrain) {
  const DeclarerCase cases[] = {
      {{"1H", "2C", "2H"}, NORTH},            // last bid 2H by South; North bid hearts first
      {{"1C", "P", "1H", "P", "2H"}, SOUTH},  // last bid 2H by North; South bid hearts first
      {{"1NT", "P", "3NT"}, NORTH},
      {{"1S", "2H"}, EAST},
  };
  for (const DeclarerCase& c : cases) {
    CAuctionBench bench(NORTH);
    bench.Calls(c.calls);
    auto s = bench.Situation(kAnyHand);
    EXPECT_EQ(s->mGetLikelyDeclarer(), c.want) << c.calls.size() << " calls";
  }
}

TEST(AuctionAnalysis, VulnerabilityAndRelativeSeats) {
  CAuctionBench bench;
  bench.m_vulnerability[EAST_WEST] = true;
  auto s = bench.Situation(kAnyHand, WEST);
  EXPECT_TRUE(s->mGetWeVulnerable());
  EXPECT_FALSE(s->mGetTheyVulnerable());
  EXPECT_EQ(s->mGetLho(), NORTH);
  EXPECT_EQ(s->mGetPartner(), EAST);
  EXPECT_EQ(s->mGetRho(), SOUTH);
  // Addresses are compared: the situation points at the bench's own profiles and conventions, so
  // the bench has to outlive it.
  EXPECT_EQ(s->mGetOurPairProfile(), &bench.m_profiles[EAST_WEST]);
  EXPECT_EQ(s->mGetTheirConventions(), &bench.m_profiles[NORTH_SOUTH].m_biddingConventions);
}

TEST(AuctionAnalysis, ElementAccessOutsideTheVectorsThrows) {
  CAuctionBench bench;
  auto s = bench.Situation(kAnyHand);
  // Index 4 is one past the four seats and index 5 one past the five strains.
  EXPECT_THROW((void)s->mGetShownHand(4), std::out_of_range);
  EXPECT_THROW((void)s->mGetCheapestBid(5), std::out_of_range);
  EXPECT_THROW((void)s->mGetCall(0), std::out_of_range);  // no call yet
}

}  // namespace
