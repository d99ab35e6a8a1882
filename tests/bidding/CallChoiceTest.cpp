/*
 * Covers the two ways of choosing a call, at random or through a chart, and the search for the
 * declarer of a strain. The random tests draw from one global generator, so each resets it first;
 * the exact sequences and the sets of calls seen then repeat from run to run. All situations come
 * from Unprepared, since these methods are used without the hand having been evaluated. No chart
 * is registered, so a call that comes back without a throw was chosen at random.
 */
#include <gtest/gtest.h>

#include <set>

#include "BiddingTestSupport.h"
#include "bidding/ChartRegistration.h"

namespace {

using bidding_test::CAuctionBench;
using bidding_test::ParseCall;

const char* kHand = "AKJ54.K3.Q82.976";

TEST(RandomCalls, TheGeneratorsSequenceFromItsStartState) {
  ResetRandomCallGeneratorForTesting(1);
  CAuctionBench empty;
  auto s = empty.Unprepared(kHand);
  std::vector<TCall> calls;
  for (int i = 0; i < 8; ++i) calls.push_back(s->mChooseRandomCall());
  // The whole order is fixed, passes included. One draw more or less inside mChooseRandomCall
  // shifts everything after it and breaks this list.
  const std::vector<TCall> want = {ParseCall("2C"), ParseCall("1S"), PASS, PASS, PASS,
                                   ParseCall("7H"), ParseCall("1D"), PASS};
  EXPECT_EQ(calls, want);

  // Back to the same start state, so the second list differs from the first only through the
  // auction: the draw that gave 2C now gives 1S.
  ResetRandomCallGeneratorForTesting(1);
  CAuctionBench afterBid;
  afterBid.Add("1H");  // lowest 1S, a Double allowed
  auto t = afterBid.Unprepared(kHand);
  calls.clear();
  for (int i = 0; i < 8; ++i) calls.push_back(t->mChooseRandomCall());
  const std::vector<TCall> want2 = {ParseCall("1S"), ParseCall("1S"), PASS, PASS, ParseCall("6H"), PASS, DOUBLE, PASS};
  EXPECT_EQ(calls, want2);
}

TEST(RandomCalls, OnlyLegalCallsComeOut) {
  const std::vector<std::vector<std::string>> auctions = {
      {}, {"1H"}, {"1H", "X"}, {"1S", "P"}, {"3NT", "P", "P"}, {"7S"}, {"7NT"}, {"7NT", "X"}, {"1C", "X", "XX"}};
  ResetRandomCallGeneratorForTesting(12345);
  for (const auto& auction : auctions) {
    CAuctionBench bench;
    bench.Calls(auction);
    auto s = bench.Unprepared(kHand);
    std::set<TCall> seen;
    for (int i = 0; i < 400; ++i) {
      const TCall c = s->mChooseRandomCall();
      seen.insert(c);
      // A bid must lie between the lowest legal one and 7NT, and its low four bits must name a
      // strain from 0 to 4; codes such as 21 lie in the range but are no bids.
      const bool legal = c == PASS || (c == DOUBLE && bench.m_doubleAllowed) ||
                         (c == REDOUBLE && bench.m_redoubleAllowed) ||
                         (c >= bench.m_lowestLegalBid && c <= ParseCall("7NT") && (c & 15) <= 4);
      ASSERT_TRUE(legal) << c << " after " << auction.size() << " calls";
    }
    // After 7NT the lowest legal bid lies above the highest bid there is, so only pass, double and
    // redouble may come out.
    if (bench.m_lowestLegalBid > ParseCall("7NT")) {
      for (TCall c : seen) EXPECT_LE(c, REDOUBLE);
    }
  }
}

TEST(RandomCalls, AtTheLowestLevelOnlyTheLegalStrains) {
  ResetRandomCallGeneratorForTesting(99);
  CAuctionBench bench;
  bench.Add("1H");
  auto s = bench.Unprepared(kHand);
  std::set<TCall> levelOne;
  for (int i = 0; i < 2000; ++i) {
    const TCall c = s->mChooseRandomCall();
    // Codes 16 to 31 are level one. After 1H only spades and notrump remain there, while the empty
    // auction must yield all five strains.
    if (c >= 16 && c < 32) levelOne.insert(c);
  }
  EXPECT_EQ(levelOne, (std::set<TCall>{ParseCall("1S"), ParseCall("1NT")}));

  CAuctionBench empty;
  auto e = empty.Unprepared(kHand);
  levelOne.clear();
  for (int i = 0; i < 2000; ++i) {
    const TCall c = e->mChooseRandomCall();
    if (c >= 16 && c < 32) levelOne.insert(c);
  }
  EXPECT_EQ(levelOne.size(), 5u);
}

TEST(RandomCalls, TheRandomRouteLeavesChartIdAndPathUntouched) {
  CAuctionBench bench;
  // The flag belongs to the partnership's profile, so North, one of that pair, chooses at random.
  bench.Profile(NORTH_SOUTH).m_randomCalls = true;
  auto s = bench.Unprepared(kHand, NORTH);
  std::string id = "id", path = "path";
  // No chart is registered: the chart route would throw.
  EXPECT_NO_THROW(s->mChooseCall(nullptr, nullptr, id, path));
  EXPECT_EQ(id, "id");
  EXPECT_EQ(path, "path");
}

TEST(CallChoice, WithoutAnyChartTheChoiceThrows) {
  CAuctionBench bench;
  auto s = bench.Unprepared(kHand, NORTH);
  std::string id, path;
  EXPECT_THROW(s->mChooseCall(nullptr, nullptr, id, path), std::out_of_range);
}

struct DeclarerCase {
  int dealer;
  std::vector<std::string> calls;
  int me;
  int strain;
  int partnership;
  int want;  // -1: throws
};

TEST(DeclarerFinding, FirstOfThePartnershipToBidTheStrain) {
  // If nobody of my own side has bid the strain, the answer is my own seat; for the other side the
  // same gap throws. In the second row both partners bid hearts, and North counts because 1H came
  // before the raise.
  const DeclarerCase cases[] = {
      // North deals; South is me.
      {NORTH, {"1C", "P", "1H", "P"}, NORTH, HEARTS, NORTH_SOUTH, SOUTH},
      {NORTH, {"1H", "P", "2H", "P"}, NORTH, HEARTS, NORTH_SOUTH, NORTH},
      {NORTH, {"1C", "P", "1S", "P"}, NORTH, HEARTS, NORTH_SOUTH, NORTH},  // nobody: me
      {NORTH, {"1C", "1S", "2C"}, WEST, SPADES, EAST_WEST, EAST},
      {NORTH, {"1C", "P", "1S"}, WEST, HEARTS, NORTH_SOUTH, -1},  // the opponents never bid hearts
      {EAST, {"1NT", "P", "3NT"}, SOUTH, NOTRUMP, EAST_WEST, EAST},
  };
  for (const DeclarerCase& c : cases) {
    CAuctionBench bench(c.dealer);
    bench.Calls(c.calls);
    auto s = bench.Unprepared(kHand, c.me);
    if (c.want < 0) {
      try {
        (void)s->mFindDeclarer(c.strain, c.partnership);
        ADD_FAILURE() << "no throw";
      } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "CBiddingSituation::mFindDeclarer");
      }
    } else {
      EXPECT_EQ(s->mFindDeclarer(c.strain, c.partnership), c.want) << c.calls.size() << " calls, strain " << c.strain;
    }
  }
}

}  // namespace
