// The deal sampler of judging: deals that agree with the auction, the same deals for the same
// situation, and no deals when the auction contradicts itself or my hand.

#include "bidding/JudgeSimulation.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <string>
#include <vector>

#include "BiddingTestSupport.h"
#include "core/EngineClock.h"

using namespace bidding_test;

namespace {

constexpr const char* kMyHand = "AK32.Q54.J98.T76";  // South's hand in most cases

int Hcp(const sHand& h) { return h.mHCP(); }

// Adds 3 for a void, 2 for a singleton and 1 for a doubleton to the HCP. kMyHand has 4+3+2+1 = 10
// HCP and 4-3-3-3 shape, so it counts 10; a 5-4-3-1 hand with 12 HCP counts 14.
int SimpleTp(const sHand& h) {
  int tp = h.mHCP();
  for (int s = 0; s < 4; ++s) tp += h.m_lengths[s] == 0 ? 3 : h.m_lengths[s] == 1 ? 2 : h.m_lengths[s] == 2 ? 1 : 0;
  return tp;
}

// 52 different cards, 13 in every hand, lengths that count the holdings, my hand as dealt.
void ExpectCompleteDeal(const CJudgeSimulation& sim, int me, const sHand& mine, const std::string& label) {
  // Holdings are bit masks, one bit for each card. Collecting them by suit over the four seats
  // lets a single AND reveal a card that was already dealt.
  int seen[4] = {0, 0, 0, 0};
  for (int seat = 0; seat < 4; ++seat) {
    int cards = 0;
    for (int s = 0; s < 4; ++s) {
      const int h = sim.m_Deal[seat].m_holdings[s];
      // The other checks read m_lengths alone, so a length that disagreed with the card bits would
      // make them meaningless.
      EXPECT_EQ(std::popcount(static_cast<unsigned>(h)), sim.m_Deal[seat].m_lengths[s]) << label << " seat " << seat;
      EXPECT_EQ(seen[s] & h, 0) << label << ": a card dealt twice, seat " << seat << " suit " << s;
      seen[s] |= h;
      cards += sim.m_Deal[seat].m_lengths[s];
    }
    EXPECT_EQ(cards, 13) << label << " seat " << seat;
  }
  // The overlap test above finds duplicates and this one finds gaps; together they show that the
  // 52 cards are each dealt once.
  for (int s = 0; s < 4; ++s) EXPECT_EQ(seen[s], FULL_SUIT) << label << " suit " << s;
  EXPECT_TRUE(sim.m_Deal[me] == mine) << label << ": my own hand changed";
}

// An independent reading of what a description asks of a hand (the fields the cases use).
bool Fits(const sHand& h, const CMeaning& m) {
  if (!m.m_HCP.mContains(Hcp(h)) || !m.m_TP.mContains(SimpleTp(h))) return false;
  int doubletons = 0;
  for (int s = 0; s < 4; ++s) {
    const int len = h.m_lengths[s];
    if (!m.m_Length[s].mContains(len)) return false;
    // Rejects voids, singletons and six-card suits. What remains is 4-3-3-3, 4-4-3-2, 5-3-3-2 and
    // 5-4-2-2, and the doubleton count after the loop removes the last of these.
    if (m.m_Balanced && (len <= 1 || len > 5)) return false;
    doubletons += len == 2;
  }
  return !(m.m_Balanced && doubletons == 2);
}

CMeaning Range(int hcpMin, int hcpMax) {
  CMeaning m;
  m.m_HCP = sRange(hcpMin, hcpMax);
  return m;
}
// Takes the meaning by value and returns the changed copy, so calls can be nested to limit several
// suits while the argument passed in stays as it was.
CMeaning WithLength(CMeaning m, int suit, int lo, int hi = 13) {
  m.m_Length[suit] = sRange(lo, hi);
  return m;
}

struct sAuctionCase {
  const char* name;
  std::function<void(CAuctionBench&)> setUp;  // South (me) to call after the bench's calls
};

// North deals and North and East pass; South (me) is on turn. What the players have shown is
// set directly.
const sAuctionCase kAgreeingCases[] = {
    {"nothing shown", [](CAuctionBench&) {}},
    {"LHO five spades and an opening", [](CAuctionBench& b) { b.Shown(WEST, WithLength(Range(11, 21), SPADES, 5)); }},
    {"partner balanced 15-17",
     [](CAuctionBench& b) {
       CMeaning m = Range(15, 17);
       m.m_Balanced = 1;
       b.Shown(NORTH, m);
     }},
    {"RHO weak two in one of the reds, not a good one in hearts",
     [](CAuctionBench& b) {
       CMeaning hearts = WithLength(Range(5, 10), HEARTS, 6, 6);
       CMeaning diamonds = WithLength(Range(5, 10), DIAMONDS, 6, 6);
       CMeaningAlternatives alt;
       alt.mAddAlternative(hearts);
       alt.mAddAlternative(diamonds);
       // The excluded hand cuts into the first alternative: six hearts are left with 5-8 HCP,
       // while six diamonds alone keep the full 5-10.
       alt.mAddToSecondList(WithLength(Range(9, 10), HEARTS, 6, 6));
       b.m_alternatives[EAST] = alt;
       // Alternatives and shown hand are written separately here, so the envelope has to be taken
       // from the same list or the two would describe different players.
       b.m_shown[EAST] = alt.mGetEnvelope();
     }},
    {"partner short in clubs, LHO long clubs",
     [](CAuctionBench& b) {
       // The range 0-37 leaves the points open, so only the clubs are limited. With three clubs in
       // my hand, at most one in North and at least six in West, East can have no more than four.
       b.Shown(NORTH, WithLength(Range(0, 37), CLUBS, 0, 1));
       b.Shown(WEST, WithLength(Range(6, 12), CLUBS, 6));
     }},
};

struct sBench {
  CAuctionBench bench{NORTH};
  std::unique_ptr<CBiddingSituation> s;
  std::vector<int> codes;
  explicit sBench(const std::function<void(CAuctionBench&)>& setUp, const char* hand = kMyHand) {
    // Two passes after North's deal put South on turn, which is the seat the situation is built
    // for.
    bench.Calls({"P", "P"});
    // Runs before the situation is made, so that what the case shows is already on the bench at
    // that point.
    setUp(bench);
    s = bench.Situation(hand, SOUTH);
    s->m_judgeClockStart = EngineClockMs();
    // Large enough that time does not end a draw in the ordinary tests. The test of the spent
    // budget overwrites it.
    s->m_judgeBudget = 1 << 30;
  }
  bool Draw() { return s->mDrawDeal(&codes, true); }
};

}  // namespace

TEST(JudgeSimulation, RandomModeDealsAgreeWithEverythingShown) {
  for (const sAuctionCase& c : kAgreeingCases) {
    sBench b(c.setUp);
    b.s->mPrepareSampling(&b.codes, true);
    ASSERT_GT(b.s->m_honourPatternCount, 0) << c.name;
    // Selects the random mode. It is set after the preparation, and the check at the end of the
    // case confirms that 25 draws did not change it.
    b.s->m_judgeSecondMode = false;
    const sHand mine = ParseHand(kMyHand);
    for (int i = 0; i < 25; ++i) {
      ASSERT_TRUE(b.Draw()) << c.name;
      ASSERT_FALSE(b.s->m_judgeStop) << c.name;
      const CJudgeSimulation& sim = b.s->mGetJudgeSimulation();
      ExpectCompleteDeal(sim, SOUTH, mine, c.name);
      for (int seat : {WEST, NORTH, EAST}) {
        const sHand& h = sim.m_Deal[seat];
        EXPECT_TRUE(Fits(h, b.bench.m_shown[seat])) << c.name << ": seat " << seat << " outside its shown hand";
        const CMeaningAlternatives& alt = b.bench.m_alternatives[seat];
        // Lying inside the shown hand is not enough for a player with several alternatives,
        // because the envelope spans them all. For the red weak two, a hand must match the heart
        // or the diamond description as a whole.
        if (alt.mAlternatives().size() > 1) {
          bool any = false;
          for (const CMeaning& m : alt.mAlternatives()) any = any || Fits(h, m);
          EXPECT_TRUE(any) << c.name << ": seat " << seat << " fits none of its alternatives";
        }
        for (const CMeaning& m : alt.mSecondList())
          EXPECT_FALSE(Fits(h, m)) << c.name << ": seat " << seat << " holds an excluded hand";
      }
    }
    EXPECT_FALSE(b.s->m_judgeSecondMode) << c.name << ": these auctions are easy for the random mode";
  }
}

TEST(JudgeSimulation, SameSituationGivesTheSameDeals) {
  const auto setUp = kAgreeingCases[1].setUp;
  sBench first(setUp), second(setUp);
  first.s->mPrepareSampling(&first.codes, true);
  second.s->mPrepareSampling(&second.codes, true);
  std::vector<CFixedLenVecPlayer4<sHand>> deals;
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(first.Draw());
    ASSERT_TRUE(second.Draw());
    EXPECT_TRUE(first.s->mGetJudgeSimulation().m_Deal == second.s->mGetJudgeSimulation().m_Deal) << "draw " << i;
    // Stores a copy, since the next draw deals into the situation's own simulation. The copies are
    // needed again after the second preparation.
    deals.push_back(first.s->mGetJudgeSimulation().m_Deal);
  }
  // A new preparation restarts the same stream.
  first.s->mPrepareSampling(&first.codes, true);
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(first.Draw());
    EXPECT_TRUE(first.s->mGetJudgeSimulation().m_Deal == deals[i]) << "draw " << i << " after a new preparation";
  }
  EXPECT_FALSE(deals[0] == deals[1]) << "the stream should move on from deal to deal";
}

TEST(JudgeSimulation, ContradictionsLeaveNoHonourPattern) {
  const sAuctionCase cases[] = {
      {"three spades here, five on my left and six with partner",
       [](CAuctionBench& b) {
         // My hand holds four spades, AK32, so the three hands would need at least 4+5+6 = 15
         // cards of a suit that has 13.
         b.Shown(WEST, WithLength(CMeaning(), SPADES, 5));
         b.Shown(NORTH, WithLength(CMeaning(), SPADES, 6));
       }},
      {"more than 40 HCP between us",
       [](CAuctionBench& b) {
         // The two minimums make 40 and my hand has 10 HCP, which gives 50 in a pack of 40.
         b.Shown(WEST, Range(20, 37));
         b.Shown(NORTH, Range(20, 37));
       }},
      {"fourteen cards promised by one player",
       [](CAuctionBench& b) {
         // The minimums 5+5+4 come to 14 cards, one more than a hand holds, although no single
         // suit is overbooked.
         b.Shown(WEST, WithLength(WithLength(WithLength(CMeaning(), SPADES, 5), HEARTS, 5), DIAMONDS, 4));
       }},
      {"three aces shown around my ace",
       [](CAuctionBench& b) {
         CMeaning two;
         // Two aces each for West and North plus my ace of spades would make five.
         two.m_Aces = sRange(2, 2);
         b.Shown(WEST, two);
         b.Shown(NORTH, two);
       }},
  };
  for (const sAuctionCase& c : cases) {
    sBench b(c.setUp);
    b.s->mPrepareSampling(&b.codes, true);
    EXPECT_EQ(b.s->m_honourPatternCount, 0) << c.name;
    EXPECT_FALSE(b.Draw()) << c.name << ": the drawer has nothing to draw from";
  }
}

// The honour-pattern mode deals the honours by the split table; both modes must honour keycard
// and trump agreements.
TEST(JudgeSimulation, KeycardAndTrumpAgreementsHoldInBothModes) {
  struct sCase {
    const char* name;
    std::function<void(CAuctionBench&)> setUp;
    std::function<bool(const CJudgeSimulation&)> holds;
  };
  const sCase cases[] = {
      {"partner: two aces and three keycards in spades",
       [](CAuctionBench& b) {
         CMeaning m;
         // The keycards are the four aces and the king of the agreed suit. Three keycards with
         // exactly two aces therefore force the king of spades, which is what the check looks for
         // along with the ace count.
         m.m_Aces = sRange(2, 2);
         m.m_Keycards = sRange(3, 3);
         m.m_KeycardSuit = SPADES;
         b.Shown(NORTH, m);
       },
       [](const CJudgeSimulation& sim) {
         const sHand& h = sim.m_Deal[NORTH];
         int aces = 0;
         for (int s = 0; s < 4; ++s) aces += (h.m_holdings[s] & ACE) != 0;
         return aces == 2 && (h.m_holdings[SPADES] & KING) != 0;
       }},
      {"LHO denies the ace and king of hearts, their agreed suit",
       [](CAuctionBench& b) {
         CMeaning m;
         m.m_KeycardSuit = HEARTS;
         // My hand in this case contains the ace of hearts, so the check in effect turns on the
         // king.
         m.m_Trump12 = -1;
         b.Shown(WEST, m);
       },
       [](const CJudgeSimulation& sim) { return (sim.m_Deal[WEST].m_holdings[HEARTS] & (ACE | KING)) == 0; }},
      {"RHO shows the queen of trumps, spades agreed on my left",
       [](CAuctionBench& b) {
         CMeaning left;
         // The suit is recorded only in West's meaning and the queen only in East's. The sampler
         // has to carry the agreement across the partnership to know which queen East has shown.
         left.m_KeycardSuit = SPADES;
         b.Shown(WEST, left);
         CMeaning right;
         right.m_TrumpQueen = 1;
         b.Shown(EAST, right);
       },
       [](const CJudgeSimulation& sim) { return (sim.m_Deal[EAST].m_holdings[SPADES] & QUEEN) != 0; }},
  };
  const char* hand = "Q432.A54.J98.T76";  // no spade king; the queen of spades is mine in case 1 only
  for (const sCase& c : cases) {
    for (bool patternMode : {false, true}) {
      // The hand is chosen by the word "queen" in the case name, so renaming a case can change the
      // cards. RHO can hold the queen of spades only if it is not mine, which is true of kMyHand
      // but not of the other hand.
      const char* mine = std::string(c.name).find("queen") != std::string::npos ? kMyHand : hand;
      sBench b(c.setUp, mine);
      b.s->mPrepareSampling(&b.codes, true);
      ASSERT_GT(b.s->m_honourPatternCount, 0) << c.name;
      // Overrides the mode after the preparation, so that both ways of dealing are tried on the
      // same agreements.
      b.s->m_judgeSecondMode = patternMode;
      for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(b.Draw()) << c.name;
        ExpectCompleteDeal(b.s->mGetJudgeSimulation(), SOUTH, ParseHand(mine), c.name);
        EXPECT_TRUE(c.holds(b.s->mGetJudgeSimulation()))
            << c.name << (patternMode ? " (pattern mode)" : " (random mode)");
      }
    }
  }
}

TEST(JudgeSimulation, PatternModeKeepsTheTightenedLimits) {
  // LHO opened with five spades and 11-15; partner has at most one club.
  sBench b([](CAuctionBench& bench) {
    bench.Shown(WEST, WithLength(Range(11, 15), SPADES, 5));
    bench.Shown(NORTH, WithLength(CMeaning(), CLUBS, 0, 1));
  });
  b.s->mPrepareSampling(&b.codes, true);
  ASSERT_GT(b.s->m_honourPatternCount, 0);
  // Starts directly in the pattern mode. The limits are then checked one by one on each deal:
  // West's spades and HCP, and North's clubs.
  b.s->m_judgeSecondMode = true;
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(b.Draw());
    const CJudgeSimulation& sim = b.s->mGetJudgeSimulation();
    ExpectCompleteDeal(sim, SOUTH, ParseHand(kMyHand), "pattern mode");
    EXPECT_GE(sim.m_Deal[WEST].m_lengths[SPADES], 5);
    EXPECT_LE(sim.m_Deal[NORTH].m_lengths[CLUBS], 1);
    EXPECT_GE(Hcp(sim.m_Deal[WEST]), 11);
    EXPECT_LE(Hcp(sim.m_Deal[WEST]), 15);
  }
}

// A player whose alternatives no hand can meet: the random mode always fails, the honour-pattern
// mode (which does not test alternatives) gets through.
namespace {
// Each alternative asks for two suits of twelve cards, 24 in a hand of 13. Only the alternatives
// are set and East's shown hand is left alone, so the preparation still finds honour patterns and
// the contradiction appears only when a dealt hand is compared with the alternatives.
void ImpossibleAlternatives(CAuctionBench& b) {
  CMeaning a = WithLength(CMeaning(), SPADES, 12);
  a = WithLength(a, HEARTS, 12);
  CMeaning c = WithLength(CMeaning(), CLUBS, 12);
  c = WithLength(c, DIAMONDS, 12);
  CMeaningAlternatives alt;
  alt.mAddAlternative(a);
  alt.mAddAlternative(c);
  b.m_alternatives[EAST] = alt;
}
}  // namespace

TEST(JudgeSimulation, HardAuctionSwitchesToThePatternModeOnce) {
  sBench b(ImpossibleAlternatives);
  b.s->mPrepareSampling(&b.codes, true);
  ASSERT_GT(b.s->m_honourPatternCount, 0);
  b.s->m_judgeSecondMode = false;
  // Starts in the random mode, which cannot succeed here, so a true result means the change of
  // mode took place within this one call. The second draw then shows that the mode stays changed.
  ASSERT_TRUE(b.Draw());
  EXPECT_FALSE(b.s->m_judgeStop);
  EXPECT_TRUE(b.s->m_judgeSecondMode);
  ExpectCompleteDeal(b.s->mGetJudgeSimulation(), SOUTH, ParseHand(kMyHand), "after the switch");
  ASSERT_TRUE(b.Draw());
  EXPECT_TRUE(b.s->m_judgeSecondMode);
}

TEST(JudgeSimulation, StopRequestOrSpentBudgetEndsAHardDraw) {
  struct sCase {
    const char* name;
    bool stopRequest;
    bool budgetSpent;
    bool noClockCode;
    bool wantStop;
  };
  const sCase cases[] = {
      {"stop requested", true, false, false, true},
      {"budget spent", false, true, false, true},
      {"stop requested under code 1000", true, false, true, false},
      {"budget spent under code 1000", false, true, true, false},
  };
  for (const sCase& c : cases) {
    sBench b(ImpossibleAlternatives);
    // Under this code on our side's profile, neither a stop request nor a spent budget may end the
    // draw, so the last two rows expect a complete deal.
    if (c.noClockCode) b.bench.Profile(NORTH_SOUTH).m_specialCode = 1000;
    b.s->mPrepareSampling(&b.codes, true);
    b.s->m_judgeSecondMode = false;
    b.s->m_judgeStop = false;
    if (c.stopRequest) b.bench.m_exchange.mRequestStop();
    // A negative budget counts as spent from the start, so the test does not have to wait for time
    // to pass.
    if (c.budgetSpent) b.s->m_judgeBudget = -1;
    // The draw returns true even when it was cut short. A caller has to look at m_judgeStop before
    // using the deal, and for the same reason completeness is checked only in the rows that expect
    // no stop.
    ASSERT_TRUE(b.Draw()) << c.name;
    EXPECT_EQ(b.s->m_judgeStop, c.wantStop) << c.name;
    if (!c.wantStop) ExpectCompleteDeal(b.s->mGetJudgeSimulation(), SOUTH, ParseHand(kMyHand), c.name);
  }
}

TEST(JudgeSimulation, StopperCodes) {
  struct sCase {
    const char* holding;  // ranks of one suit
    int code;
  };
  // The codes run from 0 to 3 and depend on length as well as honours: T32 gives 0 but 5432 gives
  // 1, and Q2 gives 1 but Q32 gives 2. A lower honour can matter too, as AJ gives 2 and AJT gives
  // 3.
  const sCase cases[] = {
      {"A", 1},    {"K", 0},    {"-", 0},    {"AQ", 3},   {"AJ", 2},   {"K2", 2},   {"Q2", 1},
      {"J2", 0},   {"AJT", 3},  {"Q32", 2},  {"J32", 1},  {"T32", 0},  {"AJ32", 3}, {"A432", 2},
      {"AT32", 2}, {"KQT2", 3}, {"KQ32", 2}, {"KJT2", 2}, {"JT32", 2}, {"5432", 1},
  };
  for (const sCase& c : cases) {
    const std::string text = c.holding;
    // Puts the ranks in spades and leaves the other suits empty. A dash stands for a void, so that
    // row has no cards at all.
    const sHand h = ParseHand(text == "-" ? "-.-.-.-" : text + ".-.-.-");
    EXPECT_EQ(SamplerStopperCode(h.m_holdings[SPADES], h.m_lengths[SPADES]), c.code) << c.holding;
  }
}

// Honour splits are drawn in proportion to the number of deals they stand for: with three aces
// unseen, one given player holds all three in C(13,3) / C(39,3) (about 3%) of the deals, not in
// one split out of ten.
TEST(JudgeSimulation, HonourSplitsAreWeightedByTheirNumberOfDeals) {
  sBench b([](CAuctionBench&) {});
  b.s->mPrepareSampling(&b.codes, true);
  // My hand has one ace, the spade, and the expected rate below is worked out for three unseen
  // ones.
  ASSERT_EQ(b.s->m_unseenHonours[0], 3);
  b.s->m_judgeSecondMode = true;
  int allThree = 0;
  const int draws = 1500;
  for (int i = 0; i < draws; ++i) {
    ASSERT_TRUE(b.Draw());
    const sHand& west = b.s->mGetJudgeSimulation().m_Deal[WEST];
    int aces = 0;
    for (int s = 0; s < 4; ++s) aces += (west.m_holdings[s] & ACE) != 0;
    allThree += aces == 3;
  }
  // C(13,3) / C(39,3) is 286 / 9139, or about 47 of 1500 draws, and the limits are 15 and 90.
  // Choosing evenly among the ten ways to split three aces between three players would give about
  // 150 and fail the upper limit.
  EXPECT_GT(allThree, draws * 1 / 100);
  EXPECT_LT(allThree, draws * 6 / 100);
}

// Lead mode: the leader's opponents (left and right here, dummy and declarer) must be strong
// enough for their contract, by the tier in force.
TEST(JudgeSimulation, LeadModeAsksTheDeclaringSideForItsStrength) {
  struct sCase {
    const char* name;
    TCall contract;
    int tier;
    bool patternMode;
    // A zero in either column means the row does not test that measure: the notrump rows look at
    // HCP and the suit rows at total points.
    int minHcp;  // of the two opponents together
    int minTp;   // simple total points of the two together (random mode only)
  };
  // The 6NT row is the tightest. My hand has 10 of the 40 HCP, so asking 30 of the opponents
  // leaves partner without a single point.
  const sCase cases[] = {
      {"3NT, strictest tier", BID(3, NOTRUMP), 0, false, 23, 0},
      {"3NT, loosest tier", BID(3, NOTRUMP), 2, false, 20, 0},
      {"6NT, strictest tier, pattern mode", BID(6, NOTRUMP), 0, true, 30, 0},
      {"4S, strictest tier", BID(4, SPADES), 0, false, 0, 24},
      {"5S, middle tier", BID(5, SPADES), 1, false, 0, 26},
  };
  for (const sCase& c : cases) {
    sBench b([](CAuctionBench&) {});
    // Level and strain have to be in place before mPrepareSampling, as the thresholds can be read
    // as soon as it returns.
    b.s->m_leadLevel = BID_LEVEL(c.contract);
    b.s->m_leadStrain = BID_STRAIN(c.contract);
    b.s->mPrepareSampling(&b.codes, false);
    ASSERT_GT(b.s->m_honourPatternCount, 0) << c.name;
    EXPECT_EQ(b.s->m_tierIndex, 2) << c.name << ": the first draw uses the loosest tier";
    // Must follow the preparation, which is expected to leave the index at 2 and would undo an
    // earlier choice.
    b.s->m_tierIndex = c.tier;
    b.s->m_judgeSecondMode = c.patternMode;
    for (int i = 0; i < 20; ++i) {
      ASSERT_TRUE(b.Draw()) << c.name;
      const CJudgeSimulation& sim = b.s->mGetJudgeSimulation();
      ExpectCompleteDeal(sim, SOUTH, ParseHand(kMyHand), c.name);
      // Nothing has been shown in this auction, so the strength of West and East together comes
      // from the contract and the tier alone.
      EXPECT_GE(Hcp(sim.m_Deal[WEST]) + Hcp(sim.m_Deal[EAST]), c.minHcp) << c.name;
      EXPECT_GE(SimpleTp(sim.m_Deal[WEST]) + SimpleTp(sim.m_Deal[EAST]), c.minTp) << c.name;
    }
  }
}

TEST(JudgeSimulation, NoSuitThresholdWhenOurSideIsStrongEnough) {
  // My 10 HCP and partner's promised 14 total points make 24: the opponents need nothing.
  sBench strong([](CAuctionBench& b) {
    CMeaning partner;
    partner.m_TP = sRange(14, 37);
    b.Shown(NORTH, partner);
  });
  strong.s->m_leadLevel = 4;
  strong.s->m_leadStrain = SPADES;
  strong.s->mPrepareSampling(&strong.codes, false);
  for (int t = 0; t < 3; ++t) EXPECT_EQ(strong.s->mGetJudgeSimulation().m_SuitThreshold[t], 0) << "tier " << t;
  // The same 4S contract with a silent partner brings the demand back: 24 in the strictest tier,
  // the total asked of the opponents in the 4S row of the lead mode test. The notrump threshold
  // stays 0 because the contract is in a suit.
  sBench weak([](CAuctionBench&) {});
  weak.s->m_leadLevel = 4;
  weak.s->m_leadStrain = SPADES;
  weak.s->mPrepareSampling(&weak.codes, false);
  EXPECT_EQ(weak.s->mGetJudgeSimulation().m_SuitThreshold[0], 24);
  EXPECT_EQ(weak.s->mGetJudgeSimulation().m_NtThreshold[0], 0);
}
