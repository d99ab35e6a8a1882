// The pieces of the sampled-deal card choice on situations of the test's own: the sampler's
// listings and draws, the weighting passes, the auction test, the race statistics.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>

#include "core/EngineClock.h"
#include "core/Ut.h"
#include "play/DoubleDummyAnalyser.h"
#include "play/InstallDoubleDummySolver.h"
#include "play/SampledCardChoice.h"
#include "table/DoubleDummyHook.h"
#include "tests/play/PlaySituationFixture.h"

namespace {

using playtest::Hand;

// A situation of the player on turn at trick 0 before any card, with the records kept here.
// The four cards of a trick in one suit, by their masks, in the order of the trick's seats.
std::array<sCard, 4> Trick(int suit, int a, int b, int c, int d) {
  return {sCard{suit, a}, sCard{suit, b}, sCard{suit, c}, sCard{suit, d}};
}

struct sSampleBench {
  playtest::sSituationRecords r;
  TPlayerAlternatives alternatives;
  std::unique_ptr<sSamplingMemory> memory = std::make_unique<sSamplingMemory>();
  std::unique_ptr<CPlaySituation> s;
  std::unique_ptr<CSampledCardChoice> choice;
  TCall contract = 0;
  int trick = 0;
  int cards = 0;

  CSampledCardChoice& Make(int me, TCall call, int declarer) {
    contract = call;
    const int dummy = (declarer + 2) % 4;
    const int other = me == dummy ? declarer : dummy;
    s = std::make_unique<CPlaySituation>(
        me, 0, &r.vulnerable, &r.partScores, nullptr, 0, declarer, &r.doubling, &r.scoreMethod, &r.profiles,
        &r.hands[me], &alternatives, &r.shown, nullptr, nullptr, r.tableFlag, contract, BID_STRAIN(call), declarer,
        dummy, &r.plays, trick, cards, &r.leaders, &r.tricksWon, &r.hands[other], &r.dealt[me], &r.dealt[other]);
    s->mSetRelativeSeats();
    s->mInitHoldings();
    s->mAnalysePlay(nullptr);
    choice = std::make_unique<CSampledCardChoice>(*s, *memory);
    return *choice;
  }

  // The deal's first eight tricks, played by the seats in their order.
  void PlayEightTricks(const int (&seats)[8][4], const std::array<sCard, 4> (&played)[8]) {
    sCard tricks[8][4];
    for (int t = 0; t < 8; ++t)
      for (int p = 0; p < 4; ++p) tricks[t][p] = played[t][p];
    r.mPlay(seats, tricks);
  }

  // A race of n candidates, each a group of its own, none eliminated and no pair compared yet.
  void StartRace(int n) {
    CSampledCardChoice& x = *choice;
    x.m_nCandidates = n;
    for (int k = 0; k < n; ++k) {
      x.m_aGroupEnd[k] = k;
      x.m_aRepresentative[k] = k;
      x.m_aEliminated[k] = false;
      for (int j = 0; j < n; ++j) {
        memory->m_pDiffSum[j][k] = memory->m_pDiffSquareSum[j][k] = 0.0;
        memory->m_pNeverWorse[j][k] = true;
      }
    }
    x.mBuildScoreTable();
  }

  // South declares 4S and sees North: West and East hold the first count0 + count1 cards of Pool.
  CSampledCardChoice& MakeSplit(int count0, int count1);
};

// A pool of n unseen cards: clubs from the deuce up, then diamonds.
sHand Pool(int n) {
  sHand h;
  for (int i = 0; i < n; ++i) {
    const int suit = i / 13;
    h.m_holdings[suit] |= 1 << (i % 13);
    ++h.m_lengths[suit];
  }
  return h;
}

CSampledCardChoice& sSampleBench::MakeSplit(int count0, int count1) {
  CSampledCardChoice& x = Make(SOUTH, BID(4, SPADES), SOUTH);
  x.m_nSeenSeat = NORTH;
  x.m_nHiddenSeat0 = WEST;
  x.m_nHiddenSeat1 = EAST;
  x.m_nHiddenCount0 = count0;
  x.m_nHiddenCount1 = count1;
  x.m_unseen = Pool(count0 + count1);
  return x;
}

struct CountCase {
  int need0, need1;
  int want;
};

TEST(SampleDeals, ListsOrDrawsTheDivisionsOfThePool) {
  const CountCase kCases[] = {
      {6, 10, 8008}, {7, 9, 10000}, {7, 7, 3432}, {5, 13, 8568}, {9, 9, 10000}, {13, 5, 8568}, {0, 0, 1}, {4, 4, 70},
  };
  for (const CountCase& c : kCases) {
    sSampleBench b;
    b.r.profiles[NORTH_SOUTH].m_levels.m_aPlayLevelPerTrick[0] = 1;
    CSampledCardChoice& x = b.MakeSplit(c.need0, c.need1);
    x.mSampleDeals(nullptr);
    EXPECT_EQ(x.m_nSamples, c.want) << "needs " << c.need0 << "/" << c.need1;
    const int shortSide = c.need1 < c.need0 ? 1 : 0;
    const int k = std::min(c.need0, c.need1);
    for (int i = 0; i < x.m_nSamples; i += 997)
      EXPECT_EQ(b.memory->m_pSampleRecords[i].hiddenHands[shortSide].mNumCards(), k) << "sample " << i;
  }
}

TEST(SampleDeals, TheListingRunsFromTheLowestCardsToTheHighest) {
  sSampleBench b;
  CSampledCardChoice& x = b.MakeSplit(3, 3);  // equal needs: the first hidden seat is the short side
  x.mSampleDeals(nullptr);
  ASSERT_EQ(x.m_nSamples, 20);
  EXPECT_EQ(b.memory->m_pSampleRecords[0].hiddenHands[0].m_holdings[CLUBS], 0x7);
  EXPECT_EQ(b.memory->m_pSampleRecords[0].hiddenHands[1].m_holdings[CLUBS], 0x38);
  EXPECT_EQ(b.memory->m_pSampleRecords[19].hiddenHands[0].m_holdings[CLUBS], 0x38);
  EXPECT_EQ(x.m_nSearchSteps, 5);
  EXPECT_FLOAT_EQ(x.m_fTotalWeight, b.memory->m_pSampleRecords[19].cumulativeWeight);
}

TEST(SampleDeals, ShownOutSuitsGoToTheOtherHandAndOneSampleRemains) {
  sSampleBench b;
  CSampledCardChoice& x = b.Make(SOUTH, BID(4, SPADES), SOUTH);
  x.m_nSeenSeat = NORTH;
  x.m_nHiddenSeat0 = WEST;
  x.m_nHiddenSeat1 = EAST;
  b.s->m_showedOut[WEST][CLUBS] = true;
  b.s->m_showedOut[EAST][DIAMONDS] = true;
  x.m_unseen.m_holdings[CLUBS] = 0x111;
  x.m_unseen.m_lengths[CLUBS] = 3;
  x.m_unseen.m_holdings[DIAMONDS] = 0x3;
  x.m_unseen.m_lengths[DIAMONDS] = 2;
  x.m_nHiddenCount0 = 2;
  x.m_nHiddenCount1 = 3;
  x.mSampleDeals(nullptr);
  ASSERT_EQ(x.m_nSamples, 1);
  EXPECT_EQ(b.memory->m_pSampleRecords[0].hiddenHands[1].m_holdings[CLUBS], 0x111);
  EXPECT_EQ(b.memory->m_pSampleRecords[0].hiddenHands[0].m_holdings[DIAMONDS], 0x3);
  EXPECT_EQ(x.m_nSearchSteps, 1);
}

TEST(SampleDeals, HandsThatCannotBeFilledAreNotSampled) {
  // After a revoke nobody checked a hidden seat can be forced more cards than it holds.
  sSampleBench b;
  CSampledCardChoice& x = b.MakeSplit(2, 2);
  b.s->m_showedOut[EAST][CLUBS] = true;
  x.mSampleDeals(nullptr);
  EXPECT_EQ(x.m_nSamples, 0);
}

TEST(SampleDeals, LevelZeroSamplesShortSidesOfAtMostFourCards) {
  for (const int k : {4, 5}) {
    sSampleBench b;
    CSampledCardChoice& x = b.MakeSplit(k, 8);
    x.mSampleDeals(nullptr);
    EXPECT_EQ(x.m_nSamples > 0, k == 4) << "short side " << k;
  }
}

TEST(SampleDeals, TheGeneratorStartsTheSameWayEveryTime) {
  sSampleBench b;
  CSampledCardChoice& x = b.Make(SOUTH, BID(4, SPADES), SOUTH);
  x.m_nRandomState.mSeed(0);
  const int kWant[] = {38, 7719, 21238, 2437, 8855};
  for (const int want : kWant) EXPECT_EQ(x.mNextRandom(), want);
}

TEST(SampleDeals, TwoCallsGiveTheSameSamplesAndWeights) {
  sSampleBench b;
  b.r.profiles[NORTH_SOUTH].m_levels.m_aPlayLevelPerTrick[0] = 2;
  CSampledCardChoice& x = b.Make(SOUTH, BID(4, SPADES), SOUTH);
  auto draw = [&]() {
    x.m_nSeenSeat = NORTH;
    x.m_nHiddenSeat0 = WEST;
    x.m_nHiddenSeat1 = EAST;
    x.m_nHiddenCount0 = 9;
    x.m_nHiddenCount1 = 9;
    x.m_unseen = Pool(18);
    x.m_nRandomState.mSeed(0);
    x.mSampleDeals(nullptr);
    std::vector<int> v;
    for (int i = 0; i < x.m_nSamples; i += 101)
      v.push_back(b.memory->m_pSampleRecords[i].hiddenHands[0].m_holdings[CLUBS]);
    return v;
  };
  const std::vector<int> first = draw();
  EXPECT_EQ(x.m_nSamples, 10000);
  EXPECT_EQ(draw(), first);
}

// Among 10000 draws from the 12870 divisions of 16 cards 8 and 8 many come up twice: each names
// the first sample that deals the same hands (and none names a sample that is a repeat itself),
// and a repeat ends with the weight of its first.
TEST(SampleDeals, ARepeatedDrawSharesTheVerdictsOfItsFirst) {
  sSampleBench b;
  b.r.profiles[NORTH_SOUTH].m_levels.m_aPlayLevelPerTrick[0] = 2;
  CSampledCardChoice& x = b.MakeSplit(8, 8);
  x.m_nRandomState.mSeed(0);
  x.mSampleDeals(nullptr);
  ASSERT_EQ(x.m_nSamples, 10000);
  ASSERT_EQ(x.m_sameSampleAs.size(), 10000u);
  std::map<std::array<int, 4>, int> first;
  int repeats = 0;
  for (int i = 0; i < x.m_nSamples; ++i) {
    const sSampledDeal& record = b.memory->m_pSampleRecords[i];
    const sHand& h = record.hiddenHands[0];
    const std::array<int, 4> key{h.m_holdings[0], h.m_holdings[1], h.m_holdings[2], h.m_holdings[3]};
    const auto found = first.find(key);
    const int want = found == first.end() ? -1 : found->second;
    ASSERT_EQ(x.m_sameSampleAs[static_cast<std::size_t>(i)], want) << "sample " << i;
    if (want < 0) {
      first.emplace(key, i);
    } else {
      ++repeats;
      EXPECT_EQ(record.weight, b.memory->m_pSampleRecords[want].weight) << "sample " << i;
      EXPECT_EQ(record.category, b.memory->m_pSampleRecords[want].category) << "sample " << i;
    }
  }
  EXPECT_GT(repeats, 1000);
}

// Listed divisions never repeat.
TEST(SampleDeals, ListedDivisionsNameNoEarlierSample) {
  sSampleBench b;
  b.r.profiles[NORTH_SOUTH].m_levels.m_aPlayLevelPerTrick[0] = 1;
  CSampledCardChoice& x = b.MakeSplit(6, 6);
  x.mSampleDeals(nullptr);
  ASSERT_EQ(x.m_nSamples, 924);
  for (int i = 0; i < x.m_nSamples; ++i) EXPECT_EQ(x.m_sameSampleAs[static_cast<std::size_t>(i)], -1);
}

// --- The auction test ---

CMeaning Points(int lo, int hi) {
  CMeaning m;
  m.m_HCP = sRange(lo, hi);
  return m;
}

sHand Known(const char* text) { return Hand(text); }

// South declares 1NT (no strength needed); West and East are hidden, East described by the test.
struct sFitCase {
  const char* east;
  const char* known;  // the cards East is known to hold
  int want;
};

TEST(AuctionFit, AnExcessTheKnownCardsShowIsNotHeldAgainstTheSample) {
  const sFitCase kCases[] = {
      {"AKQJ.A32.J32.432", "...", 0},         // 15 against 12..14
      {"AKQJ.A32.Q32.432", "AKQJ...", 1},     // 16, of which 10 are known
      {"AKQJ.AK2.J32.432", "AKQJ...", 2},     // 18, 10 known
      {"AKQJ.AK2.J32.432", "AKQ.AK..", 1},    // 18, 16 known
      {"AKQJ.AK2.J32.432", "AKQJ.AK.J.", 0},  // 18, all known
      {"AKQJ.J32.632.432", "...", 0},         // 11: one short still fits
      {"AKQJ.532.632.432", "...", 1},         // 10
      {"AKQ2.532.632.432", "...", 1},         // 9
      {"AK32.532.632.432", "...", 2},         // 7
  };
  for (const sFitCase& c : kCases) {
    sSampleBench b;
    b.alternatives[WEST].mAddAlternative(CMeaning());
    b.alternatives[EAST].mAddAlternative(Points(12, 14));
    CSampledCardChoice& x = b.Make(SOUTH, BID(1, NOTRUMP), SOUTH);
    x.m_nHiddenSeat0 = WEST;
    x.m_nHiddenSeat1 = EAST;
    TFourHands deal;
    deal[NORTH] = Hand("K32.KJ2.K432.432");
    deal[SOUTH] = Hand("AQ4.A43.J65.J65");
    deal[EAST] = Hand(c.east);
    deal[WEST] = Hand("T98.T98.T987.T98");
    const CFixedLenVec2<CFixedLenVecSuit4<bool>> settled{CFixedLenVecSuit4<bool>(false)};
    EXPECT_EQ(x.mCheckAuctionFit(deal, sHand(), Known(c.known), sHand(), sHand(), settled), c.want)
        << c.east << " with " << c.known << " known";
  }
}

TEST(AuctionFit, EverySampleOfOneSetUpIsJudgedOnItsOwnHand) {
  // One set-up for many samples, as the sampler judges them: hands seen before, hands that
  // differ only in their low cards, and hands of other values, in turn.
  const sFitCase kCases[] = {
      {"AKQJ.A32.J32.432", "...", 0}, {"AK32.532.632.432", "...", 2}, {"AKQJ.532.632.432", "...", 1},
      {"AKQJ.A32.J32.432", "...", 0}, {"AK42.542.632.432", "...", 2}, {"AKQ2.532.632.432", "...", 1},
      {"AKQJ.A54.J32.432", "...", 0}, {"AKQJ.J32.632.432", "...", 0},
  };
  sSampleBench b;
  b.alternatives[WEST].mAddAlternative(CMeaning());
  b.alternatives[EAST].mAddAlternative(Points(12, 14));
  CSampledCardChoice& x = b.Make(SOUTH, BID(1, NOTRUMP), SOUTH);
  x.m_nHiddenSeat0 = WEST;
  x.m_nHiddenSeat1 = EAST;
  TFourHands deal;
  deal[NORTH] = Hand("K32.KJ2.K432.432");
  deal[SOUTH] = Hand("AQ4.A43.J65.J65");
  deal[WEST] = Hand("T98.T98.T987.T98");
  deal[EAST] = Hand(kCases[0].east);
  x.mPrepareAuctionFit(deal, sHand(), sHand(), sHand(), sHand());
  const CFixedLenVec2<CFixedLenVecSuit4<bool>> settled{CFixedLenVecSuit4<bool>(false)};
  for (const sFitCase& c : kCases) {
    deal[EAST] = Hand(c.east);
    EXPECT_EQ(x.mCheckPreparedAuctionFit(deal, settled), c.want) << c.east;
  }
}

// The memo of verdicts stays in the sampling memory from one decision to the next: a decision
// whose descriptions differ judges a hand the last one judged on its own.
TEST(AuctionFit, TheNextDecisionDoesNotReadTheLastOnesVerdicts) {
  auto judge = [](sSampleBench& b, const CMeaning& east) {
    b.alternatives[WEST].mAddAlternative(CMeaning());
    b.alternatives[EAST].mAddAlternative(east);
    CSampledCardChoice& x = b.Make(SOUTH, BID(1, NOTRUMP), SOUTH);
    x.m_nHiddenSeat0 = WEST;
    x.m_nHiddenSeat1 = EAST;
    TFourHands deal;
    deal[NORTH] = Hand("K32.KJ2.K432.432");
    deal[SOUTH] = Hand("AQ4.A43.J65.J65");
    deal[WEST] = Hand("T98.T98.T987.T98");
    deal[EAST] = Hand("AKQJ.A32.J32.432");
    x.mPrepareAuctionFit(deal, sHand(), sHand(), sHand(), sHand());
    const CFixedLenVec2<CFixedLenVecSuit4<bool>> settled{CFixedLenVecSuit4<bool>(false)};
    return x.mCheckPreparedAuctionFit(deal, settled);
  };
  sSampleBench first;
  EXPECT_EQ(judge(first, Points(12, 14)), 0);
  sSampleBench next;
  next.memory = std::move(first.memory);
  sSampleBench fresh;
  const int want = judge(fresh, Points(5, 7));
  EXPECT_EQ(want, 2);
  EXPECT_EQ(judge(next, Points(5, 7)), want);
}

TEST(AuctionFit, AHandWithoutAlternativesFitsNothing) {
  sSampleBench b;
  b.alternatives[WEST].mAddAlternative(CMeaning());
  CSampledCardChoice& x = b.Make(SOUTH, BID(1, NOTRUMP), SOUTH);
  x.m_nHiddenSeat0 = WEST;
  x.m_nHiddenSeat1 = EAST;
  TFourHands deal;
  deal[EAST] = Hand("AKQJ.A32.J32.432");
  const CFixedLenVec2<CFixedLenVecSuit4<bool>> settled{CFixedLenVecSuit4<bool>(false)};
  EXPECT_EQ(x.mCheckAuctionFit(deal, sHand(), sHand(), sHand(), sHand(), settled), 2);
}

TEST(AuctionFit, AHandOfTheSecondListIsUnlikely) {
  struct Case {
    const char* east;
    int want;
  };
  const Case kCases[] = {{"AKQ2.532.632.432", 1}, {"AKQ2.KJ2.632.432", 2}, {"AK32.532.632.432", 0}};
  for (const Case& c : kCases) {
    sSampleBench b;
    b.alternatives[WEST].mAddAlternative(CMeaning());
    b.alternatives[EAST].mAddAlternative(CMeaning());
    b.alternatives[EAST].mAddToSecondList(Points(9, 14));
    CSampledCardChoice& x = b.Make(SOUTH, BID(1, NOTRUMP), SOUTH);
    x.m_nHiddenSeat0 = WEST;
    x.m_nHiddenSeat1 = EAST;
    TFourHands deal;
    deal[NORTH] = Hand("K32.KJ2.K432.432");
    deal[EAST] = Hand(c.east);
    deal[WEST] = Hand("T98.T98.T987.T98");
    const CFixedLenVec2<CFixedLenVecSuit4<bool>> settled{CFixedLenVecSuit4<bool>(false)};
    EXPECT_EQ(x.mCheckAuctionFit(deal, sHand(), sHand(), sHand(), sHand(), settled), c.want) << c.east;
  }
}

TEST(AuctionFit, TheHiddenDeclarerNeedsTheStrengthOfTheContract) {
  struct Case {
    const char* south;
    int declarerMax;  // the most high-card points declarer's calls allow
    int want;
  };
  // Dummy holds 10 points: 3NT wants 23 together (soft) and 21 at least (hard).
  const Case kCases[] = {
      {"AQ4.A43.J65.J65", 37, 1},  // 22
      {"A54.A54.J65.J76", 37, 2},  // 20
      {"A54.A54.J65.J76", 12, 1},  // 20: with at most 12 shown the limits are 21 and 19
      {"AQ4.A43.Q65.Q65", 37, 0},  // 24
  };
  for (const Case& c : kCases) {
    sSampleBench b;
    b.alternatives[EAST].mAddAlternative(CMeaning());
    b.alternatives[SOUTH].mAddAlternative(CMeaning());
    b.r.shown[SOUTH].m_HCP = sRange(0, c.declarerMax);
    CSampledCardChoice& x = b.Make(WEST, BID(3, NOTRUMP), SOUTH);
    x.m_nHiddenSeat0 = EAST;
    x.m_nHiddenSeat1 = SOUTH;
    TFourHands deal;
    deal[NORTH] = Hand("K32.KJ2.K432.432");
    deal[SOUTH] = Hand(c.south);
    deal[EAST] = Hand("JT9.QT9.AT98.AKT");
    deal[WEST] = Hand("876.876.7.Q9872");
    ASSERT_EQ(deal[NORTH].mHCP(), 10);
    const CFixedLenVec2<CFixedLenVecSuit4<bool>> settled{CFixedLenVecSuit4<bool>(false)};
    EXPECT_EQ(x.mCheckAuctionFit(deal, sHand(), sHand(), sHand(), sHand(), settled), c.want)
        << c.south << " (" << deal[SOUTH].mHCP() << " points), at most " << c.declarerMax;
  }
}

TEST(SampleDeals, TheAuctionPassGivesEachCategoryItsShare) {
  sSampleBench b;
  b.r.profiles[NORTH_SOUTH].m_levels.m_aPlayLevelPerTrick[0] = 1;
  b.alternatives[WEST].mAddAlternative(CMeaning());
  b.alternatives[EAST].mAddAlternative(Points(6, 37));
  CSampledCardChoice& x = b.Make(SOUTH, BID(1, NOTRUMP), SOUTH);
  x.m_nSeenSeat = NORTH;
  x.m_nHiddenSeat0 = WEST;
  x.m_nHiddenSeat1 = EAST;
  x.m_nHiddenCount0 = 6;
  x.m_nHiddenCount1 = 6;
  // The four aces and eight small cards: East fits with two aces or more, is loose with one
  // and fits nothing without.
  x.m_unseen.m_holdings[CLUBS] = ACE | 0x3;
  x.m_unseen.m_holdings[DIAMONDS] = ACE | 0x3;
  x.m_unseen.m_holdings[HEARTS] = ACE | 0x3;
  x.m_unseen.m_holdings[SPADES] = ACE | 0x3;
  for (int s = 0; s < 4; ++s) x.m_unseen.m_lengths[s] = 3;
  x.mSampleDeals(nullptr);
  ASSERT_EQ(x.m_nSamples, 924);
  double sum[3] = {0, 0, 0};
  int count[3] = {0, 0, 0};
  for (int i = 0; i < x.m_nSamples; ++i) {
    sum[b.memory->m_pSampleRecords[i].category] += b.memory->m_pSampleRecords[i].weight;
    ++count[b.memory->m_pSampleRecords[i].category];
  }
  EXPECT_GT(count[0], 0);
  EXPECT_GT(count[1], 0);
  EXPECT_GT(count[2], 0);
  EXPECT_EQ(count[1], 224);
  EXPECT_EQ(count[2], 28);
  // The earlier passes left 0.65 in all, spread evenly.
  EXPECT_NEAR(sum[0], 0.7, 1e-4) << "the fitting samples weigh 0.7 in all";
  EXPECT_NEAR(sum[1], 0.65 * 224 / 924, 1e-4) << "the loose ones weighed less than 0.25 and keep their weights";
  EXPECT_NEAR(sum[2], 0.65 * 28 / 924, 1e-4);
}

// --- The race ---

TEST(CandidateRace, TwoCardsThatTieOnEverySampleLoseTheLaterAtTheTwentiethSample) {
  sSampleBench b;
  b.r.scoreMethod = 3;  // matchpoints: a trick more or less counts one either way
  CSampledCardChoice& x = b.Make(SOUTH, BID(4, SPADES), SOUTH);
  b.StartRace(3);
  for (int sample = 1; sample <= 20; ++sample) {
    x.m_aTricks[0] = 10;
    x.m_aTricks[1] = 10;
    x.m_aTricks[2] = sample % 2 ? 9 : 11;  // sometimes better, sometimes worse
    for (int k = 0; k < 3; ++k) b.memory->m_halfTrickFlags[k] = false;
    x.mAddPairStatistics(0.05f);
    x.m_nSamplesDone = sample;
  }
  x.m_nElapsedMs = 0;
  x.mEliminateCandidates(3000);
  EXPECT_FALSE(x.m_aEliminated[0]);
  EXPECT_TRUE(x.m_aEliminated[1]) << "the tie";
  EXPECT_FALSE(x.m_aEliminated[2]) << "no clear difference";
  EXPECT_EQ(x.m_nEliminated, 1);
}

TEST(CandidateRace, OfTwoCardsOfDifferentGroupsThatTieOnEverySampleTheRulesCardStays) {
  // A spade four and a spade nine with the five and six still out, and a club two: the spades
  // tie on the twenty samples, the club is sometimes better and sometimes worse.
  const sCard four{SPADES, 0x4}, nine{SPADES, 0x80}, two{CLUBS, 0x1};
  struct sCase {
    sCard proposed;
    int dropped;
  };
  const sCase cases[] = {
      {nine, 1},  // the rules' card is the later of the two: the earlier goes
      {four, 2},  // the earlier: the later goes, as always
      {two, 2},   // neither: the later goes
  };
  for (const sCase& c : cases) {
    sSampleBench b;
    b.r.scoreMethod = 3;
    CSampledCardChoice& x = b.Make(SOUTH, BID(4, SPADES), SOUTH);
    x.m_aCandidates[0] = two;
    x.m_aCandidates[1] = four;
    x.m_aCandidates[2] = nine;
    x.m_proposedCard = c.proposed;
    b.StartRace(3);
    for (int sample = 1; sample <= 20; ++sample) {
      x.m_aTricks[0] = sample % 2 ? 9 : 11;
      x.m_aTricks[1] = 10;
      x.m_aTricks[2] = 10;
      for (int k = 0; k < 3; ++k) b.memory->m_halfTrickFlags[k] = false;
      x.mAddPairStatistics(0.05f);
      x.m_nSamplesDone = sample;
    }
    x.m_nElapsedMs = 0;
    x.mEliminateCandidates(3000);
    const char* const name = c.proposed == nine ? "nine" : c.proposed == four ? "four" : "two";
    EXPECT_FALSE(x.m_aEliminated[0]) << name << ": no clear difference";
    EXPECT_TRUE(x.m_aEliminated[c.dropped]) << name;
    EXPECT_FALSE(x.m_aEliminated[3 - c.dropped]) << name;
    EXPECT_EQ(x.m_nEliminated, 1) << name;
  }
}

TEST(CandidateRace, AConstantDifferenceIsSeparatedByThePairedTest) {
  sSampleBench b;
  CSampledCardChoice& x = b.Make(SOUTH, BID(4, SPADES), SOUTH);
  x.m_nCandidates = 2;
  for (int k = 0; k < 2; ++k) {
    x.m_aGroupEnd[k] = k;
    x.m_aEliminated[k] = false;
  }
  b.memory->m_pDiffSum[0][1] = b.memory->m_pDiffSquareSum[0][1] = 0.0;
  b.memory->m_pNeverWorse[0][1] = b.memory->m_pNeverWorse[1][0] = true;
  x.mBuildScoreTable();
  for (int sample = 1; sample <= 20; ++sample) {
    x.m_aTricks[0] = 9;
    x.m_aTricks[1] = 10;
    b.memory->m_halfTrickFlags[0] = b.memory->m_halfTrickFlags[1] = false;
    x.mAddPairStatistics(0.05f);
    x.m_nSamplesDone = sample;
  }
  x.m_nElapsedMs = 0;
  x.mEliminateCandidates(3000);
  EXPECT_TRUE(x.m_aEliminated[0]);
  EXPECT_FALSE(x.m_aEliminated[1]);
}

// --- Double-dummy scoring of a sample ---

// A solver whose solves take a set time on a clock of the test's own: per suit of the card just
// played to the trick, its time and the tricks of the side to play next. A solve whose time is
// above its limit uses the limit and is cut short.
struct sTimedSolves {
  long long now = 0;
  int costMs[4] = {0, 0, 0, 0};
  int tricks[4] = {0, 0, 0, 0};
  std::vector<int> limits;
};

class CTimedSolver : public CDoubleDummySolver {
 public:
  explicit CTimedSolver(sTimedSolves* t) : m_t(t) {}
  std::unique_ptr<CDoubleDummySolver> mClone() const override { return std::make_unique<CTimedSolver>(m_t); }
  sSolverResult mSolve(int limitMs, const sSolverPosition& p, const std::atomic<bool>*, int, int) override {
    const int suit = p.m_trick[p.m_cardsInTrick - 1].m_suit;
    m_t->limits.push_back(limitMs);
    sSolverResult a;
    a.m_aborted = m_t->costMs[suit] > limitMs;
    m_t->now += a.m_aborted ? limitMs : m_t->costMs[suit];
    a.m_tricks = m_t->tricks[suit];
    return a;
  }
  void mClearTable() override {}

 private:
  sTimedSolves* m_t;
};

// South declares 3NT and leads to the first trick of one sample: one candidate a suit, the club,
// the diamond and the spade deuce, each a group of its own unless a test joins them.
struct sScoringBench {
  sSampleBench b;
  sTimedSolves solves;
  CDoubleDummyAnalyser analyser;
  CSampledCardChoice* x = nullptr;

  explicit sScoringBench(const std::vector<sCard>& candidates) {
    SetDoubleDummySolverFactory([this] { return std::make_unique<CTimedSolver>(&solves); });
    SetEngineClockForTesting([this] { return solves.now; });
    x = &b.Make(SOUTH, BID(3, NOTRUMP), SOUTH);
    x->m_nCandidates = static_cast<int>(candidates.size());
    x->m_nGroups = x->m_nCandidates;
    for (int k = 0; k < x->m_nCandidates; ++k) {
      x->m_aCandidates[k] = candidates[static_cast<std::size_t>(k)];
      x->m_aGroupEnd[k] = k;
      x->m_aRepresentative[k] = k;
      x->m_aEliminated[k] = false;
      x->m_aScoreSum[k] = 0.0f;
    }
    const char* hands[4] = {"AKQJ.AKQJ.AKQJ.A", "T98.T98.T987.KQJ", "6532.6543.32.432", "74.72.654.T98765"};
    for (int seat = 0; seat < 4; ++seat) x->m_sampleDeal[seat] = Hand(hands[seat]);
    x->mBuildScoreTable();
    x->m_nCurrentSample = 0;
    b.memory->m_pSampleRecords[0].weight = 1.0f;
  }
  ~sScoringBench() {
    SetEngineClockForTesting(nullptr);
    InstallDoubleDummySolver();
  }
};

TEST(DoubleDummyScoring, ASolveCutShortLeavesNothingOfItsSampleInTheSums) {
  sScoringBench t({sCard{CLUBS, 0x1}, sCard{DIAMONDS, 0x1}, sCard{SPADES, 0x1}});
  // An allowance of 300 ms shared by three groups: the club and the diamond take 10 ms each, the
  // spade, solved last, more than its share.
  t.solves.costMs[CLUBS] = t.solves.costMs[DIAMONDS] = 10;
  t.solves.costMs[SPADES] = 200;
  t.x->m_nSampleTimeMs = 300;
  t.x->mScoreSampledDeal(t.analyser);
  EXPECT_TRUE(t.x->m_bCutShort);
  ASSERT_EQ(t.solves.limits.size(), 3u);
  EXPECT_EQ(t.solves.limits[2], 100);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(t.x->m_aScoreSum[k], 0.0f) << "candidate " << k;
}

TEST(DoubleDummyScoring, AGroupStaysInTheRaceWhileTheMemberThatStandsForItDoes) {
  // The heart four and five are one group whose second member did better in the play-outs and
  // stands for it. Per case: which of the two is out of the race.
  struct sCase {
    bool firstOut, secondOut;
    int heartTricks;  // of South's side, both hearts
    std::size_t solves;
  };
  const sCase cases[] = {
      {true, false, 11, 2},  // the first tied with the second since and is out: the group plays on
      {false, true, 0, 1},   // the member that stands for the group is out: no heart is solved
  };
  for (const sCase& c : cases) {
    SCOPED_TRACE(c.firstOut ? "first member out" : "second member out");
    sScoringBench t({sCard{HEARTS, 0x4}, sCard{HEARTS, 0x8}, sCard{SPADES, 0x1}});
    t.x->m_nGroups = 2;
    t.x->m_aGroupEnd[0] = 1;
    t.x->m_aRepresentative[0] = 1;
    t.x->m_aEliminated[0] = c.firstOut;
    t.x->m_aEliminated[1] = c.secondOut;
    t.solves.tricks[HEARTS] = 2;  // South takes 11
    t.solves.tricks[SPADES] = 4;  // and 9
    t.x->m_nSampleTimeMs = 300;
    t.x->mScoreSampledDeal(t.analyser);
    ASSERT_FALSE(t.x->m_bCutShort);
    EXPECT_EQ(t.solves.limits.size(), c.solves);
    EXPECT_EQ(t.x->m_aTricks[1], c.heartTricks);
    EXPECT_EQ(t.x->m_aTricks[0], c.heartTricks);
    EXPECT_EQ(t.x->m_aTricks[2], 9);
    EXPECT_EQ(t.x->m_aScoreSum[1] > t.x->m_aScoreSum[2], c.heartTricks > 9);
  }
}

TEST(SampledChoice, TheMemoryKeepsTheRulesCardAndTheCardReturned) {
  // West leads a club into South's 4S; North, dummy, holds the king and queen, one group: the
  // choice returns the lower card of the group in place of the king the rules proposed.
  sSampleBench b;
  b.r.mDeal("A5432.A32.A32.KQ", "KQJ.KQJ.KQJ.J987", "T987.T987.T98.A3", "6.654.7654.T6542");
  const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
  const sCard trick[1][4] = {{sCard{CLUBS, 0x10}, sCard{}, sCard{}, sCard{}}};  // the six of clubs
  b.r.mPlay(seats, trick, 1);
  b.cards = 1;
  b.Make(NORTH, BID(4, SPADES), SOUTH);
  CDoubleDummyAnalyser analyser;
  sCard card{CLUBS, 0x800};
  const long long before = b.memory->m_checks;
  SampleAndChooseCard(*b.s, *b.memory, card, analyser, nullptr);
  EXPECT_EQ(b.memory->m_checks, before + 1);
  EXPECT_EQ(b.memory->m_lastProposed, (sCard{CLUBS, 0x800}));
  EXPECT_EQ(card, (sCard{CLUBS, 0x400}));
  EXPECT_EQ(b.memory->m_lastChosen, card);
}

TEST(SampledChoice, TheRulesCardIsComparedWhenTheAgreementsWouldLeaveItOut) {
  // West, on lead to the ninth trick of North's 3NT, holds A K 8 4 2 of the hearts North has
  // shown; dummy is out of hearts. The rules cash the king; the agreements lead only the four
  // from the suit. The king is the card under check: it stays among the candidates, and as the
  // four does no better on any sample, it is played. Left out, the four was the only candidate
  // and replaced it unseen.
  InstallDoubleDummySolver();
  sSampleBench b;
  for (int side = 0; side < 2; ++side) b.r.profiles[side].m_levels.mSetAll(1);
  b.r.mDeal("AKQ.Q7653.98.KQJ", "JT92.JT9.76.T982", "876.-.AKQJT54.765", "543.AK842.32.A43");
  b.r.mShowLength(NORTH, HEARTS, 5);
  const int seats[8][4] = {{EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST},
                           {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST},
                           {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}};
  b.PlayEightTricks(seats, {Trick(SPADES, 0x200, 0x10, 0x2, 0x1000), Trick(SPADES, 0x800, 0x100, 0x20, 0x4),
                           Trick(SPADES, 0x400, 0x80, 0x40, 0x8), Trick(DIAMONDS, 0x80, 0x20, 0x8, 0x2),
                           Trick(DIAMONDS, 0x40, 0x10, 0x4, 0x1), Trick(CLUBS, 0x800, 0x100, 0x20, 0x2),
                           Trick(CLUBS, 0x400, 0x80, 0x10, 0x4), Trick(CLUBS, 0x200, 0x40, 0x8, 0x1000)});
  b.r.leaders[8] = WEST;
  b.r.tricksWon[0] = 7;
  b.r.tricksWon[1] = 1;
  b.trick = 8;
  b.Make(WEST, BID(3, NOTRUMP), NORTH);
  CDoubleDummyAnalyser analyser;
  sCard card{HEARTS, 0x800};
  {
    // Double-dummy scoring only, as inside a play-out: the race is decided by the solver.
    const CNestedSimulationScope nested;
    SampleAndChooseCard(*b.s, *b.memory, card, analyser, nullptr);
  }
  const sCardThinking& thinking = b.memory->m_thinking;
  bool king = false;
  for (int k = 0; k < thinking.m_Count; ++k) king |= thinking.m_Cards[k] == (sCard{HEARTS, 0x800});
  EXPECT_TRUE(king) << "the king is a candidate";
  EXPECT_EQ(card, (sCard{HEARTS, 0x800}));
}

// South at level 1 has won the first eight tricks of 3NT, each with the top card of the trick,
// and keeps S AQ and three aces; the spade king is out with three small spades.
void WinEightTopTricksOfThreeNotrump(sSampleBench& b) {
  b.r.scoreMethod = 3;
  for (int side = 0; side < 2; ++side) b.r.profiles[side].m_levels.mSetAll(1);
  b.r.mDeal("9432.J72.J72.J73", "K87.T643.T64.T62", "AQJ.AK9.AK9.AK95", "T65.Q85.Q853.Q84");
  const int seats[8][4] = {{SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST},
                           {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST},
                           {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}};
  b.PlayEightTricks(seats, {Trick(CLUBS, 0x800, 0x400, 0x200, 0x100), Trick(CLUBS, 0x80, 0x40, 0x20, 0x10),
                           Trick(CLUBS, 0x8, 0x4, 0x2, 0x1), Trick(HEARTS, 0x800, 0x400, 0x200, 0x100),
                           Trick(HEARTS, 0x80, 0x40, 0x20, 0x10), Trick(DIAMONDS, 0x800, 0x400, 0x200, 0x100),
                           Trick(DIAMONDS, 0x80, 0x40, 0x20, 0x10), Trick(SPADES, 0x200, 0x100, 0x80, 0x40)});
  b.r.tricksWon[0] = 8;
  b.trick = 8;
  b.Make(SOUTH, BID(3, NOTRUMP), SOUTH);
}

TEST(SampledChoice, APlayOutCutShortDoesNotHurryTheRace) {
  // South leads to trick 9. The queen is never better than the ace and worse only where the
  // king is single. At level 1 the first sample's
  // play-out runs long and is cut short, while the samples scored after it cost no time: the
  // race is not short of time, so the queen stays in it after the twentieth sample until the
  // paired test parts the two. With the play-out's time counted as the race's pace it went out
  // at once for never having been better than the ace.
  InstallDoubleDummySolver();
  sSampleBench b;
  WinEightTopTricksOfThreeNotrump(b);
  // Every reading of the clock inside a play-out takes 300 ms; outside it the clock stands still.
  long long now = 0;
  SetEngineClockForTesting([&now] { return NestedSimulationIsOn() ? (now += 300) : now; });
  CDoubleDummyAnalyser analyser;
  sCard card{SPADES, 0x1000};
  SampleAndChooseCard(*b.s, *b.memory, card, analyser, nullptr);
  SetEngineClockForTesting(nullptr);
  const sCardThinking& thinking = b.memory->m_thinking;
  int queen = -1;
  for (int k = 0; k < thinking.m_Count; ++k)
    if (thinking.m_Cards[k] == (sCard{SPADES, 0x400})) queen = k;
  ASSERT_GE(queen, 0);
  EXPECT_GT(thinking.m_Scored[queen], 20);
  EXPECT_NE(card, (sCard{SPADES, 0x400}));
}

// A solver on the test's clock whose first solve outside a play-out takes 500 ms and every other
// one 1 ms; the side to play next takes, per suit of the card just played, the tricks set.
class CSlowFirstSolver : public CDoubleDummySolver {
 public:
  CSlowFirstSolver(long long* now, bool* slowDone, const int* tricks) : m_now(now), m_slowDone(slowDone), m_tricks(tricks) {}
  std::unique_ptr<CDoubleDummySolver> mClone() const override {
    return std::make_unique<CSlowFirstSolver>(m_now, m_slowDone, m_tricks);
  }
  sSolverResult mSolve(int limitMs, const sSolverPosition& p, const std::atomic<bool>*, int, int) override {
    const bool slow = !NestedSimulationIsOn() && !*m_slowDone;
    if (slow) *m_slowDone = true;
    const int cost = slow ? 500 : 1;
    sSolverResult a;
    a.m_aborted = cost > limitMs;
    *m_now += a.m_aborted ? limitMs : cost;
    a.m_tricks = p.m_cardsInTrick > 0 ? m_tricks[p.m_trick[p.m_cardsInTrick - 1].m_suit] : 0;
    return a;
  }
  void mClearTable() override {}

 private:
  long long* m_now;
  bool* m_slowDone;
  const int* m_tricks;
};

TEST(SampledChoice, ASolveCutShortWhileTheBudgetLastsIsTriedAgainWithTheTimeLeft) {
  // South leads at trick 9 of 3NT from S AQ and three aces. The play-out of the first sample is
  // cut short, and the first solve after it takes 500 ms, more than its share of the sample's
  // allowance (a tenth of the 3 s shared by the groups). The sample is scored again with the
  // time left, and the race runs: the club ace, after which the defenders take nothing, is
  // played in place of the rules' spade ace. Before, the cut solve ended the race with nothing
  // scored and the rules' card stood.
  long long now = 0;
  bool slowDone = false;
  const int tricks[4] = {0, 1, 1, 1};  // of the defenders, after a club, a diamond, a heart, a spade
  SetDoubleDummySolverFactory([&] { return std::make_unique<CSlowFirstSolver>(&now, &slowDone, tricks); });
  SetEngineClockForTesting([&now] { return NestedSimulationIsOn() ? (now += 300) : now; });
  sSampleBench b;
  WinEightTopTricksOfThreeNotrump(b);
  CDoubleDummyAnalyser analyser;
  sCard card{SPADES, 0x1000};
  SampleAndChooseCard(*b.s, *b.memory, card, analyser, nullptr);
  SetEngineClockForTesting(nullptr);
  InstallDoubleDummySolver();
  EXPECT_TRUE(slowDone);
  EXPECT_GT(b.memory->m_thinking.m_Deals, 0) << "samples scored";
  EXPECT_EQ(card, (sCard{CLUBS, 0x1000}));
}

TEST(PlayOut, ThePlayersOfAPlayOutPlayAtTheLevelOfItsTime) {
  EXPECT_EQ(PlayOutLevel(100), 1);
  EXPECT_EQ(PlayOutLevel(5999), 1);
  EXPECT_EQ(PlayOutLevel(6000), 2);
  EXPECT_EQ(PlayOutLevel(9000), 3);
}

TEST(PlayOut, TheNestingFlagIsSetExactlyWhileItsScopeLives) {
  EXPECT_FALSE(NestedSimulationIsOn());
  {
    const CNestedSimulationScope outer;
    EXPECT_TRUE(NestedSimulationIsOn());
    {
      const CNestedSimulationScope inner;
      EXPECT_TRUE(NestedSimulationIsOn());
    }
    EXPECT_TRUE(NestedSimulationIsOn());
  }
  EXPECT_FALSE(NestedSimulationIsOn());
}

}  // namespace
