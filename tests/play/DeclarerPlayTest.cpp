// The declaring side's play: the analysis of the play so far, the suit plans, and the steps that
// turn the rules' relative card into the card played.

#include <gtest/gtest.h>

#include "core/Ut.h"
#include "play/PlaySituation.h"
#include "tests/play/PlaySituationFixture.h"

namespace {

using playtest::Hand;

TEST(PlaySituation, RelativeHoldingsSqueezeOutTheGoneCards) {
  EXPECT_EQ(MakeRelativeHolding(KING | SIX, ACE), ACE | SEVEN);
  EXPECT_EQ(MakeRelativeHolding(QUEEN, ACE | KING), ACE);
  EXPECT_EQ(MakeRelativeHolding(QUEEN | FIVE, 0), QUEEN | FIVE);
  int a = KING, b = QUEEN, c = JACK;
  MakeRelativeHoldings(a, b, c, ACE);
  EXPECT_EQ(a, ACE);
  EXPECT_EQ(b, KING);
  EXPECT_EQ(c, QUEEN);
}

// South declares 4 spades; West led the club king, North (dummy) played low, East ruffs or not.
struct TrickCase {
  const char* name;
  sCard east;
  int winner;
  int winSuit;
};

TEST(PlaySituation, TheWinningCardOfTheCurrentTrick) {
  const TrickCase cases[] = {
      {"a higher card of the suit led wins", sCard{CLUBS, ACE}, EAST, CLUBS},
      {"a discard never wins", sCard{HEARTS, ACE}, WEST, CLUBS},
      {"a ruff beats a higher card of the suit led", sCard{SPADES, DEUCE}, EAST, SPADES},
  };
  for (const TrickCase& c : cases) {
    playtest::sSituationRecords r;
    r.hands[SOUTH] = Hand("AKQJT.AKQ.A32.32");
    r.hands[NORTH] = Hand("98765.5432.54.54");
    r.dealt = r.hands;
    r.leaders[0] = WEST;
    r.plays(0, 0) = sCard{CLUBS, KING};
    r.plays(0, 1) = sCard{CLUBS, FOUR};
    r.plays(0, 2) = c.east;
    r.hands[NORTH].m_holdings[CLUBS] &= ~FOUR;
    --r.hands[NORTH].m_lengths[CLUBS];
    auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 0, 3);
    EXPECT_EQ(s->m_winner, c.winner) << c.name;
    EXPECT_EQ(s->m_winSuit, c.winSuit) << c.name;
    EXPECT_EQ(s->m_trumpsOut, c.winSuit == SPADES ? 12 : 13) << c.name;
  }
}

TEST(PlaySituation, NoTrumpsAreOutAtNotrump) {
  playtest::sSituationRecords r;
  r.hands[SOUTH] = Hand("AKQJT.AKQ.A32.32");
  r.hands[NORTH] = Hand("98765.5432.54.54");
  r.dealt = r.hands;
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 0, 0);
  EXPECT_EQ(s->m_trumpsOut, 0);
}

TEST(SuitPlan, AceKingQueenOppositeTwoSmall) {
  playtest::sSituationRecords r;
  r.hands[SOUTH] = Hand("AKQ.AKQ2.A432.32");
  r.hands[NORTH] = Hand("32.5432.5432.543");
  r.dealt = r.hands;
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 0, 0);
  // Seven defenders' cards in the suit, no length of theirs known.
  s->m_myRelative.m_holdings[SPADES] = ACE | KING | QUEEN;
  s->m_myRelative.m_lengths[SPADES] = 3;
  s->m_otherRelative.m_holdings[SPADES] = THREE | DEUCE;
  s->m_otherRelative.m_lengths[SPADES] = 2;
  s->m_hiddenRelative.m_holdings[SPADES] = 0x3F8;
  s->m_hiddenRelative.m_lengths[SPADES] = 7;
  s->mComputeSuitPlan(SPADES, nullptr);
  const sSuitPlayPlan& p = s->m_suitPlans[SPADES];
  EXPECT_EQ(p.topTricks, 6);
  EXPECT_EQ(p.longerDefenderLength, 8);
  EXPECT_EQ(p.finesseTricks, 0);
  EXPECT_EQ(p.defenceTricks, 0);
}

// A K J with the defenders' queen out: the jack is a trick when a low card of the other hand can
// lead towards it and the queen sits in front of it. With A K in one hand and the jack in the other
// there is nothing to finesse.
struct JackFinesseCase {
  const char* name;
  int own, partner;
  int extra;
};

TEST(SuitPlan, TheJackOfAceKingJackIsAFinesseChanceWithTwoCardsToLeadTowardsIt) {
  const JackFinesseCase cases[] = {
      {"A K J opposite two small", ACE | KING | JACK, THREE | DEUCE, 1},
      {"A J 5 opposite K 2", ACE | JACK | FIVE, KING | DEUCE, 1},
      {"A K 5 opposite J 2", ACE | KING | FIVE, JACK | DEUCE, 0},
  };
  for (const JackFinesseCase& c : cases) {
    playtest::sSituationRecords r;
    r.hands[SOUTH] = Hand("AKJ.AKQ2.A432.32");
    r.hands[NORTH] = Hand("32.5432.5432.543");
    r.dealt = r.hands;
    auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 0, 0);
    s->m_myRelative.m_holdings[SPADES] = c.own;
    s->m_myRelative.m_lengths[SPADES] = CUt::mCardsHeld(c.own);
    s->m_otherRelative.m_holdings[SPADES] = c.partner;
    s->m_otherRelative.m_lengths[SPADES] = CUt::mCardsHeld(c.partner);
    s->m_hiddenRelative.m_holdings[SPADES] = QUEEN | TEN | NINE | EIGHT | SEVEN | SIX;
    s->m_hiddenRelative.m_lengths[SPADES] = 6;
    s->mComputeSuitPlan(SPADES, nullptr);
    const sSuitPlayPlan& p = s->m_suitPlans[SPADES];
    EXPECT_EQ(p.topTricks, 4) << c.name;
    EXPECT_EQ(p.extraTricks, c.extra) << c.name;
    EXPECT_EQ(p.finesseTricks, c.extra) << c.name;
  }
}

TEST(SuitPlan, AVoidInBothHandsCountsNothing) {
  playtest::sSituationRecords r;
  r.hands[SOUTH] = Hand("AKQ.AKQ2.A5432.");
  r.hands[NORTH] = Hand("32.5432.65432.");
  r.dealt = r.hands;
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 0, 0);
  const sSuitPlayPlan& p = s->m_suitPlans[CLUBS];
  EXPECT_EQ(p.ownLength + p.partnerLength, 0);
  EXPECT_EQ(p.topTricks, 0);
  EXPECT_EQ(p.extraTricks, 0);
  EXPECT_EQ(p.partnerEntrySure, 0);
}

// The hand on play's low clubs as ways into the partner's clubs with the king out: beside the
// ace, a low card reaches the partner's queen once the king has gone, when the partner holds the
// jack and length behind the queen, or the hand has two low cards.
struct AceAndLowCase {
  const char* name;
  int own, partner;
  int entries;
};

TEST(SuitPlan, TheLowCardBesideTheAceReachesThePartnersQueenAndJackOnceTheKingHasGone) {
  const AceAndLowCase cases[] = {
      {"A 8 opposite Q J T 9 4", ACE | EIGHT, QUEEN | JACK | TEN | NINE | FOUR, 1},
      {"A 8 5 opposite Q 4", ACE | EIGHT | FIVE, QUEEN | FOUR, 1},
      {"A 8 opposite Q 9 4 3", ACE | EIGHT, QUEEN | NINE | FOUR | THREE, 0},
      {"A 8 opposite Q J", ACE | EIGHT, QUEEN | JACK, 0},
  };
  for (const AceAndLowCase& c : cases) {
    playtest::sSituationRecords r;
    r.hands[SOUTH] = Hand("AKQ.AKQ2.A432.32");
    r.hands[NORTH] = Hand("32.5432.5432.543");
    r.dealt = r.hands;
    auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 0, 0);
    const int out = FULL_SUIT & ~(c.own | c.partner);
    s->m_myRelative.m_holdings[CLUBS] = c.own;
    s->m_myRelative.m_lengths[CLUBS] = CUt::mCardsHeld(c.own);
    s->m_otherRelative.m_holdings[CLUBS] = c.partner;
    s->m_otherRelative.m_lengths[CLUBS] = CUt::mCardsHeld(c.partner);
    s->m_hiddenRelative.m_holdings[CLUBS] = out;
    s->m_hiddenRelative.m_lengths[CLUBS] = CUt::mCardsHeld(out);
    s->mComputeSuitPlan(CLUBS, nullptr);
    EXPECT_EQ(s->m_suitPlans[CLUBS].entriesToPartner, c.entries) << c.name;
  }
}

// Trumps with the defenders out of them, one hand holding a single trump: a trump led from the
// hand on play reaches the partner only when the partner holds a trump above the hand's lowest.
struct TrumpWayInCase {
  const char* name;
  int own, partner;
  int entries;
};

TEST(SuitPlan, ATrumpIsAWayToThePartnerOnlyWhenThePartnerHoldsOneAboveTheHandsLowest) {
  const TrumpWayInCase cases[] = {
      {"A K opposite Q", ACE | KING, QUEEN, 0},
      {"A opposite K Q", ACE, KING | QUEEN, 0},
      {"A Q opposite K", ACE | QUEEN, KING, 2},
      {"K opposite A Q", KING, ACE | QUEEN, 2},
  };
  for (const TrumpWayInCase& c : cases) {
    playtest::sSituationRecords r;
    r.hands[SOUTH] = Hand("AK.AKQ2.A432.432");
    r.hands[NORTH] = Hand("Q.5432.5432.5432");
    r.dealt = r.hands;
    auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 0, 0);
    s->m_myRelative.m_holdings[SPADES] = c.own;
    s->m_myRelative.m_lengths[SPADES] = CUt::mCardsHeld(c.own);
    s->m_otherRelative.m_holdings[SPADES] = c.partner;
    s->m_otherRelative.m_lengths[SPADES] = CUt::mCardsHeld(c.partner);
    s->m_hiddenRelative.m_holdings[SPADES] = 0;
    s->m_hiddenRelative.m_lengths[SPADES] = 0;
    s->mComputeSuitPlan(SPADES, nullptr);
    EXPECT_EQ(s->m_suitPlans[SPADES].entriesToPartner, c.entries) << c.name;
  }
}

TEST(SuitPlan, DefendersWithOnlyTheTopCardLeaveNoStopper) {
  playtest::sSituationRecords r;
  r.hands[SOUTH] = Hand("KQJ.AKQ2.A432.32");
  r.hands[NORTH] = Hand("T9.5432.5432.543");
  r.dealt = r.hands;
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 0, 0);
  s->m_hiddenRelative.m_holdings[SPADES] = ACE;
  s->m_hiddenRelative.m_lengths[SPADES] = 1;
  s->mComputeSuitPlan(SPADES, nullptr);
  EXPECT_EQ(s->m_suitPlans[SPADES].stoppers, 0);
}

TEST(DeclarerCard, EqualCardsVaryOnlyWithinTheirRun) {
  // Declarer holds Q J T 2 of spades; the other suits change the holdings' exclusive-or.
  const char* hands[] = {"QJT2.AK32.5432.2", "QJT2.A432.K432.3", "QJT2.5.AK5432.32", "QJT2.AKQJ.T98.76"};
  for (const char* h : hands) {
    playtest::sSituationRecords r;
    r.hands[SOUTH] = Hand(h);
    r.hands[NORTH] = Hand("5.QJT9.QJT9.QJT9");
    r.dealt = r.hands;
    auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 0, 0);
    const int x = s->m_myRelative.m_holdings[0] ^ s->m_myRelative.m_holdings[1] ^ s->m_myRelative.m_holdings[2] ^
                  s->m_myRelative.m_holdings[3];
    const int card = s->mVaryAmongEqualCards(SPADES, QUEEN);
    EXPECT_TRUE(card == QUEEN || card == JACK || card == TEN) << h;
    EXPECT_EQ(card, TEN << (x % 3)) << h;
  }
  playtest::sSituationRecords r;
  r.hands[SOUTH] = Hand("QJT2.AK32.5432.2");
  r.hands[NORTH] = Hand("5.QJT9.QJT9.QJT9");
  r.dealt = r.hands;
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 0, 0);
  // A card of 0 (no rule applied) has no run: it is left alone.
  EXPECT_EQ(s->mVaryAmongEqualCards(SPADES, 0), 0);
  EXPECT_EQ(s->mVaryAmongEqualCards(SPADES, ACE), ACE);
}

TEST(DeclarerCard, RelativeCardsMapBackToTheRealCard) {
  playtest::sSituationRecords r;
  r.hands[SOUTH] = Hand("K6.AK32.5432.432");
  r.hands[NORTH] = Hand("5.QJT9.QJT9.QJT9");
  r.dealt = r.hands;
  r.leaders[0] = WEST;
  r.leaders[1] = WEST;
  r.plays(0, 0) = sCard{SPADES, ACE};
  r.plays(0, 1) = sCard{SPADES, FIVE};
  r.plays(0, 2) = sCard{SPADES, DEUCE};
  r.plays(0, 3) = sCard{SPADES, FOUR};
  r.hands[NORTH].m_holdings[SPADES] = 0;
  r.hands[NORTH].m_lengths[SPADES] = 0;
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 1, 0);
  EXPECT_EQ(s->m_myRelative.m_holdings[SPADES], ACE | SEVEN);  // only the ace is gone above the six
  EXPECT_EQ(s->mRealCard(SPADES, ACE), KING);
  EXPECT_EQ(s->mRealCard(SPADES, SEVEN), SIX);
  EXPECT_EQ(s->mRealCard(SPADES, KING), 0);  // not in the hand
}

TEST(DeclarerCard, RandomPlayGivesALegalCardWithoutPlanning) {
  playtest::sSituationRecords r;
  r.profiles[0].m_randomCalls = true;
  r.hands[SOUTH] = Hand("AKQJT.AKQ.A32.32");
  r.hands[NORTH] = Hand("98765.5432.54.54");
  r.dealt = r.hands;
  r.leaders[0] = WEST;
  r.plays(0, 0) = sCard{CLUBS, KING};
  r.plays(0, 1) = sCard{CLUBS, FOUR};
  r.plays(0, 2) = sCard{CLUBS, FIVE};
  r.hands[NORTH].m_holdings[CLUBS] &= ~FOUR;
  --r.hands[NORTH].m_lengths[CLUBS];
  auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 0, 3);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, CLUBS);
  EXPECT_NE(r.hands[SOUTH].m_holdings[CLUBS] & card.m_mask, 0);
}

TEST(DeclarerCard, ASureLeadFromTheAllTricksPlanMarksTheSuit) {
  playtest::sSituationRecords r;
  r.hands[SOUTH] = Hand("AKQJT.AKQ.AKQ.AK");
  r.hands[NORTH] = Hand("98765.5432.54.54");
  r.dealt = r.hands;
  auto s = r.mDeclarer(SOUTH, BID(7, SPADES), SOUTH, 0, 0);
  TPlayMarks marks(0);
  sCard card;
  s->mComputeDeclarersPlay(card, marks, nullptr);
  EXPECT_NE(r.hands[SOUTH].m_holdings[card.m_suit] & card.m_mask, 0);
  EXPECT_EQ(marks[card.m_suit], PM_ALL_TRICKS);
}

TEST(DeclarerCard, LastTrickPlaysTheOnlyCardWithoutMarks) {
  playtest::sSituationRecords r;
  r.hands[SOUTH] = Hand("..A.");
  r.hands[NORTH] = Hand("2...");
  r.dealt = r.hands;
  auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 12, 0);
  TPlayMarks marks(3);
  sCard card;
  s->mComputeDeclarersPlay(card, marks, nullptr);
  EXPECT_EQ(card, (sCard{DIAMONDS, ACE}));
  EXPECT_EQ(marks[DIAMONDS], 3);
}

// South in 4 spades leads a heart from 6 5 4 towards dummy's K 3 2 at trick two. When East opened
// 1H and West is marked with too little for an ace, the king would only fall to East's ace:
// dummy plays low. With nothing shown, dummy plays the king.
TEST(DeclarerCard, ThirdHandKeepsTheKingUnderAnAceTheAuctionMarksBehind) {
  struct Case {
    const char* name;
    bool eastOpened;
    int want;
  } cases[] = {
      {"East opened 1H, West passed", true, DEUCE},
      {"nothing shown", false, KING},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("QJ32.K32.432.542", "87.AQJT9.J98.KQT", "AKT9.654.AKQ.AJ3", "654.87.T765.9876");
    r.leaders[0] = WEST;
    const sCard trick0[4] = {{CLUBS, NINE}, {CLUBS, DEUCE}, {CLUBS, TEN}, {CLUBS, ACE}};
    for (int p = 0; p < 4; ++p) r.plays(0, p) = trick0[p];
    r.leaders[1] = SOUTH;
    ++r.tricksWon[PartnershipOf(SOUTH)];
    r.plays(1, 0) = sCard{HEARTS, FOUR};
    r.plays(1, 1) = sCard{HEARTS, SEVEN};
    const int played[6][3] = {{WEST, CLUBS, NINE}, {NORTH, CLUBS, DEUCE}, {EAST, CLUBS, TEN},
                              {SOUTH, CLUBS, ACE}, {SOUTH, HEARTS, FOUR}, {WEST, HEARTS, SEVEN}};
    for (const auto& x : played) {
      r.hands[x[0]].m_holdings[x[1]] &= ~x[2];
      --r.hands[x[0]].m_lengths[x[1]];
    }
    if (c.eastOpened) {
      r.shown[EAST].m_Length[HEARTS].min = 5;
      r.shown[EAST].m_HCP = sRange{11, 21};
      r.shown[WEST].m_HCP = sRange{0, 5};
    }
    auto s = r.mDeclarer(NORTH, BID(4, SPADES), SOUTH, 1, 2);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card, (sCard{HEARTS, c.want})) << c.name;
  }
}

// South in 5 diamonds, the trump king gone, holds Q 9 8 when dummy leads its last trump, the jack,
// marked to be covered high, and East follows low: the jack beats every trump the defenders hold,
// and South plays the eight rather than spend the queen on it.
TEST(DeclarerCard, ThirdHandMarkedHighPlaysLowUnderThePartnersTrumpThatBeatsAllTheDefenders) {
  playtest::sSituationRecords r;
  r.mDeal("765.7643.J3.AKQ4", "832.982.T542.T53", "AK4.AK5.AQ98.762", "QJT9.QJT.K76.J98");
  const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[3][4] = {{{DIAMONDS, KING}, {DIAMONDS, THREE}, {DIAMONDS, DEUCE}, {DIAMONDS, ACE}},
                              {{CLUBS, DEUCE}, {CLUBS, EIGHT}, {CLUBS, ACE}, {CLUBS, THREE}},
                              {{DIAMONDS, JACK}, {DIAMONDS, FOUR}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(SOUTH)] = 2;
  auto s = r.mDeclarer(SOUTH, BID(5, DIAMONDS), SOUTH, 2, 2);
  const sCard card = playtest::DeclarersCard(*s, DIAMONDS, PM_HIGH);
  EXPECT_EQ(card, (sCard{DIAMONDS, EIGHT}));
}

// North in 4 hearts ruffed the diamond ace, lost the trump ten to West's queen, ruffed the
// diamond king and leads the five; East's ace is the defenders' last trump. Dummy's K 4 are both
// winners now, the king no better than the four, and dummy's only way in besides: it follows with
// the four under the ace and keeps the king to reach South's spade and club tenaces later.
TEST(DeclarerCard, TheShortTrumpHandKeepsItsKingUnderTheDefendersLastTrump) {
  playtest::sSituationRecords r;
  r.mDeal("AQ87.JT96532.-.AQ", "9.A7.AQ863.K6543", "J652.K84.J752.JT", "KT43.Q.KT94.9872");
  const int seats[4][4] = {{EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}, {WEST, NORTH, EAST, SOUTH},
                           {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[4][4] = {{{DIAMONDS, ACE}, {DIAMONDS, DEUCE}, {DIAMONDS, TEN}, {HEARTS, THREE}},
                              {{HEARTS, TEN}, {HEARTS, SEVEN}, {HEARTS, EIGHT}, {HEARTS, QUEEN}},
                              {{DIAMONDS, KING}, {HEARTS, DEUCE}, {DIAMONDS, THREE}, {DIAMONDS, FIVE}},
                              {{HEARTS, FIVE}, {HEARTS, ACE}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(NORTH)] = 2;
  r.tricksWon[PartnershipOf(EAST)] = 1;
  auto s = r.mDeclarer(SOUTH, BID(4, HEARTS), NORTH, 3, 2);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{HEARTS, FOUR}));
}

// South in 3 notrump holds A K Q 9 of clubs when dummy leads the eight, marked to be overtaken so
// that South takes the lead, and East follows low: the defenders hold no club above the eight, and
// the nine takes the lead as surely as the ace, keeping the top cards.
TEST(DeclarerCard, ThirdHandMarkedHighOvertakesWithItsLowestCardWhenNoDefendersCardBeatsThePartners) {
  playtest::sSituationRecords r;
  r.mDeal("K54.AK5.7643.JT8", "QJ9.JT96.QJ8.765", "A76.74.AK92.AKQ9", "T832.Q832.T5.432");
  const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[2][4] = {{{HEARTS, DEUCE}, {HEARTS, ACE}, {HEARTS, SIX}, {HEARTS, FOUR}},
                              {{CLUBS, EIGHT}, {CLUBS, FIVE}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(SOUTH)] = 1;
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 1, 2);
  const sCard card = playtest::DeclarersCard(*s, CLUBS, PM_HIGH);
  EXPECT_EQ(card, (sCard{CLUBS, NINE}));
}

// West in 3 notrump cashed the club ace, South dropping the king, and leads the four; North plays
// the six. A defender drops the king under the ace only when it is bare or he holds the queen, and
// South can see dummy's queen: he has no club left, and dummy's seven takes the trick, keeping the
// queen over North's jack. With the queen out of sight, North's or South's, the king may come from
// K Q, and dummy goes up with its nine.
TEST(DeclarerCard, ThirdHandAtNotrumpWinsCheaplyWhenTheFourthHandDroppedABareHonourUnderTheAce) {
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* west;
    int north2, east2, north3, want;
  };
  const Case cases[] = {
      {"queen in dummy", "K86.J9.875.JT862", "J42.A3.AT64.Q753", "AT.KT52.KJ93.A94", DEUCE, THREE, SIX, SEVEN},
      {"queen out", "K86.J9.875.QJT86", "J42.A3.AT64.9752", "AT.KT52.KJ93.A43", EIGHT, DEUCE, SIX, NINE},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, "Q9753.Q8764.Q2.K", c.west);
    const int seats[3][4] = {{NORTH, EAST, SOUTH, WEST}, {WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}};
    const sCard tricks[3][4] = {{{SPADES, SIX}, {SPADES, DEUCE}, {SPADES, QUEEN}, {SPADES, ACE}},
                                {{CLUBS, ACE}, {CLUBS, c.north2}, {CLUBS, c.east2}, {CLUBS, KING}},
                                {{CLUBS, FOUR}, {CLUBS, c.north3}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(WEST)] = 2;
    auto s = r.mDeclarer(EAST, BID(3, NOTRUMP), WEST, 2, 2);
    EXPECT_EQ(playtest::DeclarersCard(*s, CLUBS, PM_HIGH), (sCard{CLUBS, c.want})) << c.name;
  }
}

// South in 3 notrump leads the ten of clubs, its last, after the ace and king, East having shown
// out; West follows low and dummy holds Q 9 6 against West's bare jack, with the king of diamonds
// as a way in. Marked high, dummy still lets the ten win: the queen spent on it would hand West's
// jack a trick, while kept, it drops the jack and the nine and six follow.
TEST(DeclarerCard, ThirdHandMarkedHighLetsThePartnersLastCardWinWhenTheFourthHandShowedOutAndTheHandHasAWayIn) {
  playtest::sSituationRecords r;
  r.mDeal("432.432.K3.Q9652", "JT98.JT98.QJT9.7", "AKQ5.AKQ.A54.AKT", "76.765.8762.J843");
  const int seats[4][4] = {
      {WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[4][4] = {{{HEARTS, SEVEN}, {HEARTS, DEUCE}, {HEARTS, EIGHT}, {HEARTS, ACE}},
                              {{CLUBS, ACE}, {CLUBS, THREE}, {CLUBS, DEUCE}, {CLUBS, SEVEN}},
                              {{CLUBS, KING}, {CLUBS, FOUR}, {CLUBS, FIVE}, {HEARTS, NINE}},
                              {{CLUBS, TEN}, {CLUBS, EIGHT}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(SOUTH)] = 3;
  auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 3, 2);
  const sCard card = playtest::DeclarersCard(*s, CLUBS, PM_HIGH);
  EXPECT_EQ(card, (sCard{CLUBS, SIX}));
}

// South in 4 spades cashes the ace of trumps and leads the ten; West shows out, so East holds the
// king over dummy's queen, the one trump of theirs above the ten. The queen can neither win nor
// force a higher card: dummy plays low, and the queen takes a later round once the king has gone.
// So it does with Q 3 opposite J 9 7 6 and with Q 7 3 opposite J 9.
TEST(DeclarerCard, ThirdHandKeepsItsTopTrumpUnderTheFourthHandsOneCardAboveThePartners) {
  struct Case {
    const char* name;
    const char* hands[4];
    sCard clubs[4];  // West's opening lead and the trick's other cards
  } cases[] = {
      {"Q 3 opposite J 9 7 6",
       {"Q32.A84.QJ65.873", "K84.QJT9.K873.A6", "AJT976.K5.A2.KQ4", "5.7632.T94.JT952"},
       {{CLUBS, JACK}, {CLUBS, THREE}, {CLUBS, ACE}, {CLUBS, FOUR}}},
      {"Q 7 3 opposite J 9",
       {"Q732.A84.QJ65.87", "K864.QJT9.K83.A5", "AJT9.K5.A72.KQ42", "5.7632.T94.JT963"},
       {{CLUBS, JACK}, {CLUBS, SEVEN}, {CLUBS, ACE}, {CLUBS, DEUCE}}},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.hands[0], c.hands[1], c.hands[2], c.hands[3]);
    const int seats[4][4] = {
        {WEST, NORTH, EAST, SOUTH}, {EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[4][4] = {{c.clubs[0], c.clubs[1], c.clubs[2], c.clubs[3]},
                                {{HEARTS, QUEEN}, {HEARTS, FIVE}, {HEARTS, DEUCE}, {HEARTS, ACE}},
                                {{SPADES, DEUCE}, {SPADES, FOUR}, {SPADES, ACE}, {SPADES, FIVE}},
                                {{SPADES, TEN}, {HEARTS, THREE}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(EAST)] = 1;
    r.tricksWon[PartnershipOf(NORTH)] = 2;
    auto s = r.mDeclarer(NORTH, BID(4, SPADES), SOUTH, 3, 2);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{SPADES, THREE})) << c.name;
  }
}

// South in 4 spades; dummy leads the three of spades, marked to be won cheaply, and East shows
// out: West holds every trump still out. Against West's J T South's A K win above the jack, which
// then falls under the side's honours instead of taking a trick. Against A J T South keeps the
// king, and against K J T the king takes a trick whatever South plays: the ace is not spent on it.
TEST(DeclarerCard, ThirdHandMarkedToWinCheaplyBeatsTheFourthHandWhenTheSecondHandShowedOut) {
  struct Case {
    const char* name;
    const char* south;
    const char* west;
    bool wins;  // South's card beats West's jack
  } cases[] = {
      {"A K 7 6 4 2 against J T", "AK7642.JT.AK86.K", "JT.76.9.JT976432", true},
      {"K 7 6 4 2 against A J T", "K7642.JT.AK86.K9", "AJT.76.9.JT76432", false},
      {"A 7 6 4 2 against K J T", "A7642.JT.AK86.K9", "KJT.76.9.JT76432", false},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("Q9853.AK2.QT5.Q8", ".Q98543.J7432.A5", c.south, c.west);
    const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}};
    const sCard tricks[2][4] = {{{HEARTS, SEVEN}, {HEARTS, ACE}, {HEARTS, THREE}, {HEARTS, TEN}},
                                {{SPADES, THREE}, {HEARTS, FOUR}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 1, 2);
    const sCard card = playtest::DeclarersCard(*s, SPADES, PM_WIN_CHEAPLY);
    EXPECT_EQ(card.m_suit, SPADES) << c.name;
    EXPECT_EQ(card.m_mask > JACK, c.wins) << c.name;
  }
}

// North in 2 notrump cashes the diamond king and leads the deuce toward dummy's A J T 9, with no
// way in to dummy outside the suit; East shows out. West holds Q 6 5 behind dummy, and the queen
// takes a round whatever dummy plays. Given up now, with the nine, it leaves the ace as dummy's way
// in from North's last diamond; the ace taken now, the round given up later leaves the long cards
// stranded, North's four gone under dummy's jack.
TEST(DeclarerCard, ThirdHandGivesUpTheRoundTheFourthHandsGuardedCardTakesAndKeepsTheTopCardAsTheWayIn) {
  playtest::sSituationRecords r;
  r.mDeal("Q763.AJ7.K42.AK6", "AJT5.KT95.7.QJ75", "8.Q642.AJT93.T42", "K942.83.Q865.983");
  const int seats[3][4] = {{EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[3][4] = {{{CLUBS, FIVE}, {CLUBS, DEUCE}, {CLUBS, EIGHT}, {CLUBS, ACE}},
                              {{DIAMONDS, KING}, {DIAMONDS, SEVEN}, {DIAMONDS, THREE}, {DIAMONDS, EIGHT}},
                              {{DIAMONDS, DEUCE}, {HEARTS, FIVE}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(NORTH)] = 2;
  auto s = r.mDeclarer(SOUTH, BID(2, NOTRUMP), NORTH, 2, 2);
  const sCard card = playtest::DeclarersCard(*s, DIAMONDS, PM_FINESSE);
  EXPECT_EQ(card.m_suit, DIAMONDS);
  EXPECT_NE(card.m_mask, ACE);
}

// South in 3 notrump cashes the club king and leads the two toward dummy's A J T 7 5, which have
// no way in outside clubs; West shows out, so East holds both clubs still out, the Q 6, behind
// dummy. The ace captures nothing and leaves the queen over the jack, to win the next round and
// strand dummy's clubs: dummy plays the jack, which the queen must take or let win, and the ace
// stays to run the clubs. However the lead was marked, the jack goes.
TEST(DeclarerCard, ThirdHandForcesTheFourthHandsGuardedTopCardWhenTheSecondHandShowedOut) {
  for (const int mark : {PM_NONE, PM_HIGH, PM_FINESSE}) {
    playtest::sSituationRecords r;
    r.mDeal("84.652.87.AJT753", "K976.987.A65.Q64", "AQ2.AK4.KQ94.K92", "JT53.QJT3.JT32.8");
    const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[3][4] = {{{HEARTS, QUEEN}, {HEARTS, DEUCE}, {HEARTS, SEVEN}, {HEARTS, ACE}},
                                {{CLUBS, KING}, {CLUBS, EIGHT}, {CLUBS, THREE}, {CLUBS, FOUR}},
                                {{CLUBS, DEUCE}, {DIAMONDS, DEUCE}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(SOUTH)] = 2;
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 2, 2);
    EXPECT_EQ(playtest::DeclarersCard(*s, CLUBS, mark), (sCard{CLUBS, JACK})) << "mark " << mark;
  }
}

// The round given up to the fourth hand's guarded card keeps the top card as a way back only for
// a card of the suit still in the partner's hand, and only matters to a hand with no way in
// outside it. North in 3 notrump, with the ace of clubs and spade and heart cards to come back
// with, takes the diamond ace over East's Q 5 and plays the jack later; South in 3 notrump, out of
// clubs himself, leaves dummy's K J T 8 7 5 no card to lead to, and dummy's king goes at once
// over East's Q 6.
TEST(DeclarerCard, ThirdHandTakesTheRoundWhereTheTopCardKeptIsNoWayBack) {
  {
    playtest::sSituationRecords r;
    r.mDeal("A9.Q98.AJ863.A75", "J6432.A2.Q54.Q94", "Q.643.KT97.KJT83", "KT875.KJT75.2.62");
    const int seats[3][4] = {{EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[3][4] = {{{SPADES, THREE}, {SPADES, QUEEN}, {SPADES, KING}, {SPADES, ACE}},
                                {{DIAMONDS, THREE}, {DIAMONDS, FOUR}, {DIAMONDS, KING}, {DIAMONDS, DEUCE}},
                                {{DIAMONDS, SEVEN}, {CLUBS, DEUCE}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(NORTH)] = 2;
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), NORTH, 2, 2);
    for (const int mark : {PM_NONE, PM_HIGH})
      EXPECT_EQ(playtest::DeclarersCard(*s, DIAMONDS, mark), (sCard{DIAMONDS, ACE})) << "mark " << mark;
  }
  {
    playtest::sSituationRecords r;
    r.mDeal("A.K6.QJ6.KJT8753", "643.QJ743.73.Q64", "QJT87.A.A9852.A2", "K952.T9852.KT4.9");
    const int seats[6][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST},
                             {WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[6][4] = {{{HEARTS, TEN}, {HEARTS, SIX}, {HEARTS, SEVEN}, {HEARTS, ACE}},
                                {{SPADES, SEVEN}, {SPADES, DEUCE}, {SPADES, ACE}, {SPADES, THREE}},
                                {{DIAMONDS, QUEEN}, {DIAMONDS, THREE}, {DIAMONDS, FIVE}, {DIAMONDS, KING}},
                                {{HEARTS, DEUCE}, {HEARTS, KING}, {HEARTS, THREE}, {SPADES, EIGHT}},
                                {{CLUBS, THREE}, {CLUBS, FOUR}, {CLUBS, ACE}, {CLUBS, NINE}},
                                {{CLUBS, DEUCE}, {SPADES, FIVE}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(SOUTH)] = 4;
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 5, 2);
    for (const int mark : {PM_NONE, PM_HIGH})
      EXPECT_EQ(playtest::DeclarersCard(*s, CLUBS, mark), (sCard{CLUBS, KING})) << "mark " << mark;
  }
}

// North in 3 notrump cashes the ace of clubs and leads the ten, its last, East following low
// twice; dummy holds K Q J 3 and nothing outside clubs. West, still to play, follows with one of
// the three clubs out, so the jack overtaking leaves the king and queen above the two that remain
// and the three good after them: dummy runs the suit. Low, the ten wins and dummy's clubs never
// take a trick. With the ace of diamonds as a way in, dummy lets the ten win.
TEST(DeclarerCard, ThirdHandWithNoWayInOvertakesThePartnersLastCardWhenItsRunOutlastsTheFourthHandsCard) {
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    int want;
  };
  const Case cases[] = {
      {"no way in", "KQJ.AKQ.AK543.AT", "AT98.JT9.QJT.987", "432.432.76.KQJ32", "765.8765.982.654", JACK},
      {"ace of diamonds", "KQJ.AKQ.KQ543.AT", "AT98.JT9.JT2.987", "432.432.A6.KQJ32", "765.8765.987.654", THREE},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, c.south, c.west);
    const int seats[3][4] = {{EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}};
    const sCard tricks[3][4] = {{{HEARTS, JACK}, {HEARTS, DEUCE}, {HEARTS, FIVE}, {HEARTS, ACE}},
                                {{CLUBS, ACE}, {CLUBS, SEVEN}, {CLUBS, DEUCE}, {CLUBS, FOUR}},
                                {{CLUBS, TEN}, {CLUBS, EIGHT}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(NORTH)] = 2;
    auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), NORTH, 2, 2);
    EXPECT_EQ(playtest::DeclarersCard(*s, CLUBS, PM_NONE), (sCard{CLUBS, c.want})) << c.name;
  }
}

// South in 4 spades with A Q 7 6 5 opposite T 8 3 is on lead at trick three; East showed out of
// clubs at trick one. Trumps are the suit to play, though the rule for A Q opposite the ten finds
// no card: declarer does not fall back to a club for East to ruff, but crosses to dummy's
// diamonds, the sure way in, to lead trumps toward the ace and queen.
TEST(DeclarerLead, TheSuitChosenIsLedWhenItsOwnRuleFindsNoCard) {
  playtest::sSituationRecords r;
  r.mDeal("T83.7654.QJ2.AK5", "K4.KQJT98.T9876.", "AQ765.A2.AK3.432", "J92.3.54.QJT9876");
  const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[2][4] = {{{CLUBS, QUEEN}, {CLUBS, ACE}, {HEARTS, EIGHT}, {CLUBS, DEUCE}},
                              {{HEARTS, FOUR}, {HEARTS, NINE}, {HEARTS, ACE}, {HEARTS, THREE}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = SOUTH;
  r.tricksWon[0] = 2;
  auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 2, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{DIAMONDS, THREE}));
}

// South in 4 spades wins the club lead with the ace. The trumps are to be led from dummy toward
// the ace and jack of A J 8 6 3 opposite Q 7 4 2, or toward the ace and queen of A Q 7 6 3
// opposite 8 5 4 2: with dummy's bare king of hearts a sure way in, South crosses to it for the
// finesse rather than cash the ace of trumps; with the jack there in place of the king, dummy has
// no way in and the ace is cashed. With dummy's king and queen of clubs a second way in, the
// hearts, where the defenders hold nine cards to the clubs' five, are the safer from a ruff. Dummy's
// ace of A Q T 8 5 3 2 opposite K 7 6 4, the defenders holding two diamonds, is no way in for the
// trumps: the diamond led to it is ruffed whenever they split two and none, and the ace is cashed.
struct WayInCase {
  const char* north;
  const char* east;
  const char* south;
  const char* west;
  int led;  // West's club, won by South's ace
  sCard want;
};
const WayInCase kWaysIn[] = {
    {"Q742.K.QT853.T84", "KT.JT8765.J6.K92", "AJ863.A92.K4.A75", "95.Q43.A972.QJ63", QUEEN, {HEARTS, DEUCE}},
    {"Q742.J.QT853.T84", "KT.KT8765.J6.K92", "AJ863.A92.K4.A75", "95.Q43.A972.QJ63", QUEEN, {SPADES, ACE}},
    {"8542.K.QT853.T84", "KT.JT8765.J6.K92", "AQ763.A92.K4.A75", "J9.Q43.A972.QJ63", QUEEN, {HEARTS, DEUCE}},
    {"8542.J.QT853.T84", "KT.KT8765.J6.K92", "AQ763.A92.K4.A75", "J9.Q43.A972.QJ63", QUEEN, {SPADES, ACE}},
    {"Q742.K.QT853.KQ4", "KT.JT8765.J6.982", "AJ863.A92.K4.A75", "95.Q43.A972.JT63", JACK, {HEARTS, DEUCE}},
    {"Q742.J.AQT8532.4", "KT.KT876.J.K9832", "AJ863.A9.K764.A5", "95.Q5432.9.QJT76", QUEEN, {SPADES, ACE}},
};
TEST(DeclarerLead, TrumpsToBeLedFromDummyGoFirstToDummysSureWayIn) {
  for (const auto& c : kWaysIn) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, c.south, c.west);
    const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
    const sCard tricks[1][4] = {{{CLUBS, c.led}, {CLUBS, FOUR}, {CLUBS, DEUCE}, {CLUBS, ACE}}};
    r.mPlay(seats, tricks);
    r.leaders[1] = SOUTH;
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 1, 0);
    EXPECT_EQ(playtest::DeclarersCard(*s), c.want) << "South " << c.south << ", dummy " << c.north;
    if (c.want.m_suit != HEARTS) continue;
    // In with the king, dummy leads the trump.
    const int seats2[2][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks2[2][4] = {{{CLUBS, c.led}, {CLUBS, FOUR}, {CLUBS, DEUCE}, {CLUBS, ACE}},
                                 {{HEARTS, DEUCE}, {HEARTS, THREE}, {HEARTS, KING}, {HEARTS, FIVE}}};
    playtest::sSituationRecords q;
    q.mDeal(c.north, c.east, c.south, c.west);
    q.mPlay(seats2, tricks2);
    q.leaders[2] = NORTH;
    q.tricksWon[PartnershipOf(SOUTH)] = 2;
    auto d = q.mDeclarer(NORTH, BID(4, SPADES), SOUTH, 2, 0);
    EXPECT_EQ(playtest::DeclarersCard(*d).m_suit, SPADES) << "dummy " << c.north;
  }
}

// South in 6 diamonds with A K J 8 5 opposite dummy's Q T 9 wins the spade lead and leads a club
// honour from K Q 3 towards dummy's void; West follows low and East holds the ace. Dummy has the
// shorter trumps and South's five still outnumber the defenders': dummy ruffs, and discards no
// loser of its own on a trick East would win.
TEST(DeclarerCard, TheShortTrumpHandRuffsWhenTheRuffCostsNoTrumpTrick) {
  for (const int led : {KING, QUEEN}) {
    playtest::sSituationRecords r;
    r.mDeal("K543.A86543.QT9.", "987.97.432.A6542", "A62.K2.AKJ85.KQ3", "QJT.QJT.76.JT987");
    const int played[6][3] = {{WEST, SPADES, QUEEN}, {NORTH, SPADES, THREE}, {EAST, SPADES, SEVEN},
                              {SOUTH, SPADES, ACE},  {SOUTH, CLUBS, led},    {WEST, CLUBS, EIGHT}};
    for (int i = 0; i < 6; ++i) {
      r.plays(i / 4, i % 4) = sCard{played[i][1], played[i][2]};
      r.hands[played[i][0]].m_holdings[played[i][1]] &= ~played[i][2];
      --r.hands[played[i][0]].m_lengths[played[i][1]];
    }
    r.leaders[0] = WEST;
    r.leaders[1] = SOUTH;
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    auto s = r.mDeclarer(NORTH, BID(6, DIAMONDS), SOUTH, 1, 2);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, DIAMONDS) << (led == KING ? "the king led" : "the queen led");
  }
}

// South in 4 hearts ruffed West's ace of clubs at trick one and dummy leads the queen of clubs,
// East following low. West led the ace from A K: the king lies behind the queen, and the diamond
// loser thrown on it would be a trick given. South ruffs.
TEST(DeclarerCard, TheLoserIsNotThrownOnThePartnersCardWhenTheLeadMarkedTheHigherCardBehind) {
  playtest::sSituationRecords r;
  r.mDeal("-.43.K864.QJ87643", "J974.86.AQ93.T95", "A8632.AKJT72.JT.", "KQT5.Q95.752.AK2");
  const int seats[4][4] = {
      {WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[4][4] = {{{CLUBS, ACE}, {CLUBS, THREE}, {CLUBS, FIVE}, {HEARTS, DEUCE}},
                              {{SPADES, ACE}, {SPADES, FIVE}, {DIAMONDS, FOUR}, {SPADES, FOUR}},
                              {{SPADES, DEUCE}, {SPADES, TEN}, {HEARTS, THREE}, {SPADES, SEVEN}},
                              {{CLUBS, QUEEN}, {CLUBS, NINE}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(SOUTH)] = 3;
  auto s = r.mDeclarer(SOUTH, BID(4, HEARTS), SOUTH, 3, 2);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{HEARTS, SEVEN}));
}

// South in 4 spades holds A Q 7 of trumps after a round, dummy the 5 4, the defenders four. West
// has cashed the king and queen of clubs, dummy following with T 3; South leads the eight from
// J 8 5 toward dummy's void, West follows low and East may hold the ace. The plan ruffs South's
// clubs in dummy, the shorter trump hand: dummy ruffs, and throws no heart loser on a trick East
// would win, which would only trade the ruff for that loser.
TEST(DeclarerCard, TheShortTrumpHandTakesThePlannedRuffOfThePartnersLoser) {
  playtest::sSituationRecords r;
  r.mDeal("542.J8.AJ9754.T3", "J98.AT54.KQ3.A97", "AKQ7.Q9763..J852", "T63.K2.T862.KQ64");
  const int seats[4][4] = {{WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH},
                           {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[4][4] = {{{CLUBS, KING}, {CLUBS, THREE}, {CLUBS, SEVEN}, {CLUBS, DEUCE}},
                              {{CLUBS, QUEEN}, {CLUBS, TEN}, {CLUBS, NINE}, {CLUBS, FIVE}},
                              {{SPADES, THREE}, {SPADES, DEUCE}, {SPADES, EIGHT}, {SPADES, KING}},
                              {{CLUBS, EIGHT}, {CLUBS, FOUR}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(WEST)] = 2;
  r.tricksWon[PartnershipOf(SOUTH)] = 1;
  auto s = r.mDeclarer(NORTH, BID(4, SPADES), SOUTH, 3, 2);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, SPADES);
}

// South in 4 spades has drawn two rounds of trumps; East keeps the eight, dummy its seven, its
// only way in (by ruffing a heart) to K Q J T 9 8 of diamonds with the ace still out. A third
// trump would draw dummy's seven and strand the diamonds (two tricks fewer double dummy):
// South plays on hearts.
TEST(DeclarerLead, TheLastTrumpOfDummyStaysWhileItIsTheOnlyWayToItsLongSuit) {
  playtest::sSituationRecords r;
  r.mDeal("752..KQJT98.8765", "863.5432.7654.T9", "AKQJ4.AKQ.2.A432", "T9.JT9876.A3.KQJ");
  const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[3][4] = {{{CLUBS, KING}, {CLUBS, FIVE}, {CLUBS, NINE}, {CLUBS, ACE}},
                              {{SPADES, ACE}, {SPADES, NINE}, {SPADES, DEUCE}, {SPADES, THREE}},
                              {{SPADES, KING}, {SPADES, TEN}, {SPADES, FIVE}, {SPADES, SIX}}};
  r.mPlay(seats, tricks);
  r.leaders[3] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 3;
  auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 3, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS);
}

// East in 4 hearts has cashed the ace and lost to dummy's king; North showed out, so South keeps
// T 8 of trumps against East's queen and dummy's J 4. East has no way in outside A K Q J 9 7 6 of
// diamonds but the queen. Led to now, the queen would leave South's ten to ruff a diamond with
// East cut off from the rest: dummy crosses with its one diamond, and East runs the diamonds,
// keeping the queen as the way back after a ruff.
TEST(DeclarerLead, TheLastTrumpStaysAsTheWayBackToARunOfWinnersWhileADefenderHasTwo) {
  struct sCase {
    int tricksPlayed;
    int onLead;
  };
  const sCase cases[] = {{4, WEST}, {5, EAST}};
  for (const sCase& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("AKQ53.9.8532.K96", "6.AQ62.AKQJ976.4", "T742.T875.T.A875", "J98.KJ43.4.QJT32");
    const int seats[5][4] = {{SOUTH, WEST, NORTH, EAST},
                             {NORTH, EAST, SOUTH, WEST},
                             {EAST, SOUTH, WEST, NORTH},
                             {EAST, SOUTH, WEST, NORTH},
                             {WEST, NORTH, EAST, SOUTH}};
    const sCard tricks[5][4] = {{{SPADES, DEUCE}, {SPADES, NINE}, {SPADES, QUEEN}, {SPADES, SIX}},
                                {{SPADES, ACE}, {HEARTS, SIX}, {SPADES, FOUR}, {SPADES, EIGHT}},
                                {{HEARTS, ACE}, {HEARTS, FIVE}, {HEARTS, THREE}, {HEARTS, NINE}},
                                {{HEARTS, DEUCE}, {HEARTS, SEVEN}, {HEARTS, KING}, {DIAMONDS, DEUCE}},
                                {{DIAMONDS, FOUR}, {DIAMONDS, THREE}, {DIAMONDS, JACK}, {DIAMONDS, TEN}}};
    r.mPlay(seats, tricks, c.tricksPlayed == 5 ? 4 : 0);
    r.leaders[c.tricksPlayed] = c.onLead;
    r.tricksWon[PartnershipOf(EAST)] = c.tricksPlayed - 1;
    r.tricksWon[PartnershipOf(NORTH)] = 1;
    auto s = r.mDeclarer(c.onLead, BID(4, HEARTS), EAST, c.tricksPlayed, 0);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, DIAMONDS) << "after " << c.tricksPlayed << " tricks";
  }
}

// North in 4 hearts holds K T 8 7 6 5 of trumps opposite dummy's bare ace, West the opener with
// four of them; dummy, on lead after the ace of spades, holds A Q J 3 of diamonds opposite K 7 5.
// North is the long trump hand that draws West's: dummy's ace falls on the first round anyway, no
// way back to the diamonds. It is cashed now, unblocking the trumps, not a club given up.
TEST(DeclarerLead, TheBareTrumpOppositeTheLongTrumpsIsCashedNotKeptAsAWayBack) {
  playtest::sSituationRecords r;
  r.mDeal("764.KT8765.K75.K", "QT2.43.98642.T82", "A3.A.AQJ3.976543", "KJ985.QJ92.T.AQJ");
  const int seats[1][4] = {{EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[1][4] = {{{SPADES, DEUCE}, {SPADES, ACE}, {SPADES, NINE}, {SPADES, FOUR}}};
  r.mPlay(seats, tricks);
  r.leaders[1] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 1;
  auto s = r.mDeclarer(SOUTH, BID(4, HEARTS), NORTH, 1, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{HEARTS, ACE})) << "led " << card.m_suit << "/" << card.m_mask;
}

// North in 4 spades has unblocked the heart king and drawn two rounds of trumps; East keeps the
// king and the six, dummy its seven beside A Q T 9 7 of hearts, North none of them, and dummy
// holds no winner outside hearts. The seven would hand East the lead and leave the hearts with
// no way back to them: dummy cashes the hearts.
TEST(DeclarerLead, TheLastTrumpIsNotLedAwayFromWinnersThatHaveNoWayBack) {
  playtest::sSituationRecords r;
  r.mDeal("AT984.K.J62.AQJ7", "K632.J65.AK3.864", "Q75.AQT974.T5.93", "J.832.Q9874.KT52");
  const int seats[5][4] = {{EAST, SOUTH, WEST, NORTH},
                           {EAST, SOUTH, WEST, NORTH},
                           {EAST, SOUTH, WEST, NORTH},
                           {NORTH, EAST, SOUTH, WEST},
                           {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[5][4] = {{{DIAMONDS, ACE}, {DIAMONDS, FIVE}, {DIAMONDS, NINE}, {DIAMONDS, DEUCE}},
                              {{DIAMONDS, KING}, {DIAMONDS, TEN}, {DIAMONDS, FOUR}, {DIAMONDS, SIX}},
                              {{HEARTS, FIVE}, {HEARTS, FOUR}, {HEARTS, DEUCE}, {HEARTS, KING}},
                              {{SPADES, ACE}, {SPADES, DEUCE}, {SPADES, FIVE}, {SPADES, JACK}},
                              {{SPADES, FOUR}, {SPADES, THREE}, {SPADES, QUEEN}, {CLUBS, DEUCE}}};
  r.mPlay(seats, tricks);
  r.leaders[5] = SOUTH;
  r.tricksWon[PartnershipOf(NORTH)] = 3;
  r.tricksWon[PartnershipOf(EAST)] = 2;
  auto s = r.mDeclarer(SOUTH, BID(4, SPADES), NORTH, 5, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS);
}

// South in 3 diamonds (West opened a heart, East bid spades) has ruffed the second heart, given up
// a club and drawn two more rounds, the last with dummy's ace; East keeps the nine of trumps,
// dummy the eight beside Q J T of hearts, winners now, and two small spades, South K Q J. The
// eight would lose the lead to East's nine or to South's jack, and dummy, with nothing else to
// get in with, would never see the hearts again. Dummy leads the hearts: if East ruffs, South
// overruffs and a club ruff brings dummy back to them.
TEST(DeclarerLead, TheLastTrumpIsNotLedAwayFromWinnersWhenThePartnerWouldOvertake) {
  playtest::sSituationRecords r;
  r.mDeal("932.QJT87.A85.A3", "KT76.93.962.KJ95", "A5.5.KQJT74.8764", "QJ84.AK642.3.QT2");
  const int seats[7][4] = {{WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST},
                           {NORTH, EAST, SOUTH, WEST}, {EAST, SOUTH, WEST, NORTH}, {SOUTH, WEST, NORTH, EAST},
                           {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[7][4] = {{{HEARTS, ACE}, {HEARTS, SEVEN}, {HEARTS, NINE}, {HEARTS, FIVE}},
                              {{HEARTS, KING}, {HEARTS, EIGHT}, {HEARTS, THREE}, {DIAMONDS, FOUR}},
                              {{CLUBS, FOUR}, {CLUBS, DEUCE}, {CLUBS, ACE}, {CLUBS, NINE}},
                              {{CLUBS, THREE}, {CLUBS, KING}, {CLUBS, SIX}, {CLUBS, TEN}},
                              {{SPADES, SIX}, {SPADES, ACE}, {SPADES, FOUR}, {SPADES, DEUCE}},
                              {{DIAMONDS, TEN}, {DIAMONDS, THREE}, {DIAMONDS, FIVE}, {DIAMONDS, SIX}},
                              {{DIAMONDS, SEVEN}, {SPADES, EIGHT}, {DIAMONDS, ACE}, {DIAMONDS, DEUCE}}};
  r.mPlay(seats, tricks);
  r.mShowLength(WEST, HEARTS, 5);
  r.mShowLength(EAST, SPADES, 4);
  r.leaders[7] = NORTH;
  r.tricksWon[PartnershipOf(NORTH)] = 5;
  r.tricksWon[PartnershipOf(EAST)] = 2;
  auto s = r.mDeclarer(NORTH, BID(3, DIAMONDS), SOUTH, 7, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS);
}

// East in 4 spades has drawn two rounds with the ace and queen and ruffed a club with the six;
// North keeps J T of trumps, above dummy's 9 4, and the heart ace. East's king is its last trump
// and, with K Q J 9 5 3 of hearts still to set up and no other winner, its one way back to them
// once the ace has gone: East leads a heart, not the king.
TEST(DeclarerLead, TheLastTrumpStaysAsTheWayBackToALongSuitStillToSetUp) {
  playtest::sSituationRecords r;
  r.mDeal("JT85.AT7.53.8732", "AKQ6.KQJ953.Q7.6", "7.64.KJ962.AKJ54", "9432.82.AT84.QT9");
  const int seats[6][4] = {{SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}, {WEST, NORTH, EAST, SOUTH},
                           {WEST, NORTH, EAST, SOUTH}, {EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[6][4] = {{{CLUBS, ACE}, {CLUBS, NINE}, {CLUBS, DEUCE}, {CLUBS, SIX}},
                              {{DIAMONDS, SIX}, {DIAMONDS, TEN}, {DIAMONDS, FIVE}, {DIAMONDS, SEVEN}},
                              {{DIAMONDS, ACE}, {DIAMONDS, THREE}, {DIAMONDS, QUEEN}, {DIAMONDS, DEUCE}},
                              {{CLUBS, TEN}, {CLUBS, THREE}, {SPADES, SIX}, {CLUBS, FOUR}},
                              {{SPADES, ACE}, {SPADES, SEVEN}, {SPADES, DEUCE}, {SPADES, FIVE}},
                              {{SPADES, QUEEN}, {CLUBS, FIVE}, {SPADES, THREE}, {SPADES, EIGHT}}};
  r.mPlay(seats, tricks);
  r.leaders[6] = EAST;
  r.tricksWon[PartnershipOf(EAST)] = 4;
  r.tricksWon[PartnershipOf(SOUTH)] = 2;
  auto s = r.mDeclarer(EAST, BID(4, SPADES), EAST, 6, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS);
}

// South in 5 clubs; dummy ruffed the second diamond with the four and is on lead with the club ace,
// its last trump and its one way in, beside K Q J T 9 8 7 of hearts blocked by South's ace and
// three low spades. The ace would draw both trumps left and strand the hearts: dummy leads a heart
// to the ace, and South leads a trump back to dummy.
TEST(DeclarerLead, DummysLastTrumpStaysForTheWayBackToItsLongSuitWhichThePartnersAceBlocks) {
  playtest::sSituationRecords r;
  r.mDeal("765.KQJT987.2.A4", "AQJT.654.AQJT9.3", "K4.A.3.KQJT98765", "9832.32.K87654.2");
  const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[2][4] = {{{DIAMONDS, KING}, {DIAMONDS, DEUCE}, {DIAMONDS, NINE}, {DIAMONDS, THREE}},
                              {{DIAMONDS, EIGHT}, {CLUBS, FOUR}, {DIAMONDS, TEN}, {SPADES, FOUR}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = NORTH;
  r.tricksWon[PartnershipOf(WEST)] = 1;
  r.tricksWon[PartnershipOf(NORTH)] = 1;
  auto s = r.mDeclarer(NORTH, BID(5, CLUBS), SOUTH, 2, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS);
}

// North in 2 hearts won the spade lead with the ace; dummy's ace of hearts, bare, is its one sure
// way in, to K Q J T 7 6 of diamonds that North's bare ace blocks (its Q J of spades wait for the
// king to go). A trump led now takes dummy's ace and leaves dummy to lead diamonds to the blocking
// ace, the rest stranded: North cashes the ace of diamonds first, and the trump goes after.
TEST(DeclarerLead, TheBlockingAceGoesBeforeATrumpTakesThePartnersLastTrumpThatIsItsWayIn) {
  playtest::sSituationRecords r;
  r.mDeal("A92.JT9753.A.863", "KT87.KQ8.985.AKJ", "QJ6.A.KQJT76.974", "543.642.432.QT52");
  const int seats[1][4] = {{EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[1][4] = {{{SPADES, SEVEN}, {SPADES, SIX}, {SPADES, THREE}, {SPADES, ACE}}};
  r.mPlay(seats, tricks);
  r.leaders[1] = NORTH;
  r.tricksWon[PartnershipOf(NORTH)] = 1;
  auto s = r.mDeclarer(NORTH, BID(2, HEARTS), NORTH, 1, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{DIAMONDS, ACE})) << "led " << card.m_suit << "/" << card.m_mask;
}

// South in 4 hearts ruffed the second spade. Dummy's bare king of hearts is its one way in to
// J T 9 8 7 6 of clubs, which South's A K Q block, but the blockage takes three rounds to clear
// with five trumps out, and a defender short in clubs ruffs the third. South plays on trumps: the
// clubs are cashed once the trumps are drawn.
TEST(DeclarerLead, ThreeBlockingWinnersWaitWhileTheDefendersHoldFiveTrumps) {
  playtest::sSituationRecords r;
  r.mDeal("432.K.865.JT9876", "K85.8532.KT972.3", "6.AQT9764.Q4.AKQ", "AQJT97.J.AJ3.542");
  const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[2][4] = {{{SPADES, ACE}, {SPADES, DEUCE}, {SPADES, EIGHT}, {SPADES, SIX}},
                              {{SPADES, QUEEN}, {SPADES, THREE}, {SPADES, FIVE}, {HEARTS, FOUR}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 1;
  r.tricksWon[PartnershipOf(WEST)] = 1;
  auto s = r.mDeclarer(SOUTH, BID(4, HEARTS), SOUTH, 2, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS) << "led " << card.m_suit << "/" << card.m_mask;
}

// South in 4 hearts has drawn three rounds; East keeps the eight, below South's ace and dummy's
// ten, and holds A T 4 of clubs, a suit both North and South are void in, with the diamond king
// still out. The ace would spend both trumps on East's one and let East run the clubs once in:
// South keeps the trumps to ruff them and plays on another suit.
TEST(DeclarerLead, TheLastTwoTrumpsStayWhileTheyAreTheOnlyStopInASuitBothHandsAreVoidIn) {
  playtest::sSituationRecords r;
  r.mDeal("KQ4.KQT5.AQ632.8", "JT97.8762.K.AT43", "A532.AJ94.JT54.5", "86.3.987.KQJ9762");
  const int seats[5][4] = {{WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST},
                           {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[5][4] = {{{CLUBS, KING}, {CLUBS, EIGHT}, {CLUBS, THREE}, {CLUBS, FIVE}},
                              {{SPADES, EIGHT}, {SPADES, KING}, {SPADES, SEVEN}, {SPADES, DEUCE}},
                              {{HEARTS, KING}, {HEARTS, DEUCE}, {HEARTS, FOUR}, {HEARTS, THREE}},
                              {{HEARTS, QUEEN}, {HEARTS, SIX}, {HEARTS, NINE}, {CLUBS, DEUCE}},
                              {{HEARTS, FIVE}, {HEARTS, SEVEN}, {HEARTS, JACK}, {CLUBS, SIX}}};
  r.mPlay(seats, tricks);
  r.leaders[5] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 4;
  r.tricksWon[PartnershipOf(WEST)] = 1;
  auto s = r.mDeclarer(SOUTH, BID(4, HEARTS), SOUTH, 5, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card.m_suit, HEARTS);
}

// South in 4 spades ruffed the club lead and drew three rounds of trumps; East keeps the ten, the
// last trump out, below South's queen, and dummy leads with its last trump. Both hands are void in
// the defenders' seven clubs, and East still holds the ace of hearts to get in with: a trump now
// spends both the side's trumps on East's ten and leaves the clubs to run. The trumps stay to
// ruff them.
TEST(DeclarerLead, OneTrumpEachStaysWhileTheDefendersCanGetInToRunASuitBothHandsAreVoidIn) {
  playtest::sSituationRecords r;
  r.mDeal("KJ32.QT852.AK2.4", "T654.A.Q98.QJ965", "AQ987.K94.76543.-", "-.J763.JT.AKT8732");
  const int seats[5][4] = {{WEST, NORTH, EAST, SOUTH},
                           {SOUTH, WEST, NORTH, EAST},
                           {SOUTH, WEST, NORTH, EAST},
                           {NORTH, EAST, SOUTH, WEST},
                           {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[5][4] = {{{CLUBS, ACE}, {CLUBS, FOUR}, {CLUBS, FIVE}, {SPADES, SEVEN}},
                              {{SPADES, ACE}, {CLUBS, DEUCE}, {SPADES, DEUCE}, {SPADES, FOUR}},
                              {{SPADES, EIGHT}, {CLUBS, THREE}, {SPADES, KING}, {SPADES, FIVE}},
                              {{SPADES, JACK}, {SPADES, SIX}, {SPADES, NINE}, {CLUBS, SEVEN}},
                              {{}, {}, {}, {}}};
  r.mPlay(seats, tricks, 0);
  r.tricksWon[PartnershipOf(SOUTH)] = 4;
  auto s = r.mDeclarer(NORTH, BID(4, SPADES), SOUTH, 4, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card.m_suit, SPADES);
}

// South in 4 hearts is on lead with A 9 6 of spades and three low diamonds, dummy with the bare
// spade king, the last trump and A Q 9 5 of diamonds; East keeps the last defenders' trump. South
// has no way back to hand outside spades: a low spade to the king would leave the ace with no way
// to cash it and dummy to lead the diamonds from the top. The ace crashes the king for the same one
// spade trick and keeps the lead in hand for the diamonds led toward dummy.
TEST(DeclarerLead, TheAceIsNotStrandedUnderThePartnersBareKingWhenTheHandHasNoOtherWayIn) {
  playtest::sSituationRecords r;
  r.mDeal("K4.KQT8.AQ952.87", "QJT5.7653.JT.KQ3", "A963.AJ94.643.A4", "872.2.K87.JT9652");
  const int seats[7][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST},
                           {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH},
                           {EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[7][4] = {{{CLUBS, JACK}, {CLUBS, SEVEN}, {CLUBS, QUEEN}, {CLUBS, ACE}},
                              {{HEARTS, FOUR}, {HEARTS, DEUCE}, {HEARTS, KING}, {HEARTS, THREE}},
                              {{HEARTS, QUEEN}, {HEARTS, FIVE}, {HEARTS, NINE}, {CLUBS, DEUCE}},
                              {{HEARTS, EIGHT}, {HEARTS, SIX}, {HEARTS, JACK}, {CLUBS, FIVE}},
                              {{SPADES, THREE}, {SPADES, DEUCE}, {SPADES, FOUR}, {SPADES, TEN}},
                              {{CLUBS, KING}, {CLUBS, FOUR}, {CLUBS, SIX}, {CLUBS, EIGHT}},
                              {{CLUBS, THREE}, {HEARTS, ACE}, {CLUBS, NINE}, {DIAMONDS, DEUCE}}};
  r.mPlay(seats, tricks);
  r.leaders[7] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 5;
  r.tricksWon[PartnershipOf(WEST)] = 2;
  auto s = r.mDeclarer(SOUTH, BID(4, HEARTS), SOUTH, 7, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card, (sCard{SPADES, SIX}));
  EXPECT_NE(card, (sCard{SPADES, NINE}));
}

// South in 2 notrump has won the spade king and two hearts, East showing out on the second: West's
// heart king is bare under dummy's A T 8 7 6, and dummy's one way in is the bare club king opposite
// South's A Q T 8 5. The club ace led would crash the king and strand dummy's five hearts; a low
// club to the king, then the heart ace, brings them in.
TEST(DeclarerLead, ALowCardGoesToThePartnersBareWinnerThatIsTheOnlyWayToItsSureTricks) {
  playtest::sSituationRecords r;
  r.mDeal("T5.AT87654.J94.K", "J9642.2.K82.9743", "K83.QJ.Q75.AQT85", "AQ7.K93.AT63.J62");
  const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[3][4] = {{{SPADES, QUEEN}, {SPADES, FIVE}, {SPADES, NINE}, {SPADES, KING}},
                              {{HEARTS, JACK}, {HEARTS, THREE}, {HEARTS, FOUR}, {HEARTS, DEUCE}},
                              {{HEARTS, QUEEN}, {HEARTS, NINE}, {HEARTS, FIVE}, {CLUBS, THREE}}};
  r.mPlay(seats, tricks);
  r.leaders[3] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 3;
  auto s = r.mDeclarer(SOUTH, BID(2, NOTRUMP), SOUTH, 3, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{CLUBS, FIVE}));
}

// East in 3 notrump wins the spade lead with the ace. Dummy's bare king of hearts, under East's
// A Q J T, is dummy's one way in to its six sure diamonds, East void there: a low heart goes to
// the king, where the ace would crash it and strand the diamonds. So too with the club ace beside,
// East's own way back to the hearts.
TEST(DeclarerLead, TheTopCardsDoNotCrashThePartnersBareWinnerThatIsItsWayToASureRun) {
  const char* const kDeals[][4] = {
      {"KQJT.987.876.AJT", "A863.AQJT..KQ532", "75.65432.5432.94", "942.K.AKQJT9.876"},
      {"KQJT.987.876.KJT", "A863.AQJT..AQ532", "75.65432.5432.94", "942.K.AKQJT9.876"},
  };
  for (const auto& d : kDeals) {
    playtest::sSituationRecords r;
    r.mDeal(d[0], d[1], d[2], d[3]);
    const int seats[1][4] = {{SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[1][4] = {{{SPADES, SEVEN}, {SPADES, DEUCE}, {SPADES, TEN}, {SPADES, ACE}}};
    r.mPlay(seats, tricks);
    r.leaders[1] = EAST;
    r.tricksWon[PartnershipOf(EAST)] = 1;
    auto s = r.mDeclarer(EAST, BID(3, NOTRUMP), EAST, 1, 0);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, HEARTS) << d[1];
    EXPECT_LT(card.m_mask, KING) << d[1];
  }
}

// South in 3 notrump has spent the diamond ace, its one way in outside clubs, and cashed the club
// ace from dummy's A J 2; dummy, on lead, holds J 2 opposite South's K 9 8 6 5 with the queen and
// ten out, one round drawn. The two led to the king would leave the jack to win the next round in
// dummy and block South's long clubs for good. Dummy leads the jack for South to overtake, and
// the clubs run from South.
TEST(DeclarerLead, TheShortHandsHonourGoesFirstForTheLongHandWithNoWayInToOvertake) {
  playtest::sSituationRecords r;
  r.mDeal("AQ82.K2.KQJT.AJ2", "K74.A53.87542.T7", "T.T864.A9.K98653", "J9653.QJ97.63.Q4");
  const int seats[4][4] = {{WEST, NORTH, EAST, SOUTH},
                           {NORTH, EAST, SOUTH, WEST},
                           {SOUTH, WEST, NORTH, EAST},
                           {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[4][4] = {{{DIAMONDS, SIX}, {DIAMONDS, TEN}, {DIAMONDS, DEUCE}, {DIAMONDS, NINE}},
                              {{DIAMONDS, JACK}, {DIAMONDS, FOUR}, {DIAMONDS, ACE}, {DIAMONDS, THREE}},
                              {{CLUBS, THREE}, {CLUBS, FOUR}, {CLUBS, ACE}, {CLUBS, SEVEN}},
                              {{DIAMONDS, KING}, {DIAMONDS, FIVE}, {HEARTS, FOUR}, {SPADES, THREE}}};
  r.mPlay(seats, tricks);
  r.leaders[4] = NORTH;
  r.tricksWon[PartnershipOf(NORTH)] = 4;
  auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 4, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{CLUBS, JACK}));

  // North in 3 notrump, on lead after the spade ace, holds Q 4 of clubs opposite South's A T 7 6
  // with seven clubs out, the king and jack among them. South's clubs do not run after one round:
  // the queen overtaken by the ace would only set up the king. The queen is not led.
  playtest::sSituationRecords q;
  q.mDeal("A98.AQ9.AQ875.Q4", "532.T853.J94.852", "QJ74.KJ72.3.AT76", "KT6.64.KT62.KJ93");
  const int qSeats[6][4] = {{EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST},
                            {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}};
  const sCard qTricks[6][4] = {{{HEARTS, THREE}, {HEARTS, DEUCE}, {HEARTS, SIX}, {HEARTS, NINE}},
                               {{HEARTS, ACE}, {HEARTS, FIVE}, {HEARTS, SEVEN}, {HEARTS, FOUR}},
                               {{HEARTS, QUEEN}, {HEARTS, EIGHT}, {HEARTS, KING}, {DIAMONDS, DEUCE}},
                               {{HEARTS, JACK}, {DIAMONDS, SIX}, {SPADES, EIGHT}, {HEARTS, TEN}},
                               {{SPADES, QUEEN}, {SPADES, SIX}, {SPADES, NINE}, {SPADES, DEUCE}},
                               {{SPADES, FOUR}, {SPADES, TEN}, {SPADES, ACE}, {SPADES, THREE}}};
  q.mPlay(qSeats, qTricks);
  q.leaders[6] = NORTH;
  q.tricksWon[PartnershipOf(NORTH)] = 6;
  auto t = q.mDeclarer(NORTH, BID(3, NOTRUMP), NORTH, 6, 0);
  EXPECT_NE(playtest::DeclarersCard(*t), (sCard{CLUBS, QUEEN}));
}

// South in 2 notrump; dummy, its spade ace gone, has no way in outside clubs. Dummy's ten was
// covered by East's queen and South's king won, leaving South J 4 opposite dummy's 8 7 6 3 2 with
// the ace and nine out. The four led would leave the jack to win the next round and block dummy's
// long clubs: South leads the jack, which the ace alone beats, and the four follows to them.
TEST(DeclarerLead, TheShortHandsHonourGoesFirstWhereTheDefendersAceStillStopsTheLongSuit) {
  playtest::sSituationRecords r;
  r.mDeal("A4.QJ3.63.T87632", "T87.K9754.Q84.AQ", "9653.A8.AKJ9.KJ4", "KQJ2.T62.T752.95");
  const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[3][4] = {{{SPADES, KING}, {SPADES, FOUR}, {SPADES, SEVEN}, {SPADES, FIVE}},
                              {{SPADES, QUEEN}, {SPADES, ACE}, {SPADES, EIGHT}, {SPADES, THREE}},
                              {{CLUBS, TEN}, {CLUBS, QUEEN}, {CLUBS, KING}, {CLUBS, FIVE}}};
  r.mPlay(seats, tricks);
  r.leaders[3] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 2;
  r.tricksWon[PartnershipOf(WEST)] = 1;
  auto s = r.mDeclarer(SOUTH, BID(2, NOTRUMP), SOUTH, 3, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{CLUBS, JACK}));
}

// South in 3 notrump wins the club lead with the ace and holds the singleton two of hearts
// opposite dummy's A K Q 8 6 4; the diamond ace is dummy's one way in outside hearts. The heart
// two reaches dummy and keeps that ace for the long hearts after a round is given up; a diamond
// to the ace first would spend it. South leads the heart.
TEST(DeclarerLead, TheSingletonGoesToThePartnersSureSuitBeforeASuitWithLosersSpendsItsWayIn) {
  playtest::sSituationRecords r;
  r.mDeal("73.AKQ864.A52.95", "KQJ9.JT97.KQT.T7", "A864.2.J764.A832", "T52.53.983.KQJ64");
  const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[1][4] = {{{CLUBS, KING}, {CLUBS, FIVE}, {CLUBS, SEVEN}, {CLUBS, ACE}}};
  r.mPlay(seats, tricks);
  r.leaders[1] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 1;
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 1, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{HEARTS, DEUCE}));
}

// South in 3 notrump has won two tricks and lost three; after five tricks South holds Q J 8 6 5 of
// diamonds against the king, the spade four opposite dummy's A K Q 9 6 5 with six spades out, and
// the heart ace as the one way back. The spade or the heart ace now would leave the ace to bring
// the lead back from dummy, and the diamonds, once set up, would have no way in: a diamond goes
// first. With dummy's A K Q J 6 5 the spades run but for a split of five and one, and they go
// first.
TEST(DeclarerLead, TheLongSuitIsSetUpBeforeItsOneWayBackIsSpent) {
  struct Case {
    const char* north;
    const char* east;
    bool diamond;  // South leads a diamond
  } cases[] = {
      {"AKQ965.QT82.4.A6", "J7.7653.K73.KQT4", true},
      {"AKQJ65.QT82.4.A6", "97.7653.K73.KQT4", false},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, "4.A9.QJT865.J975", "T832.KJ4.A92.832");
    const int seats[5][4] = {{WEST, NORTH, EAST, SOUTH},
                             {EAST, SOUTH, WEST, NORTH},
                             {NORTH, EAST, SOUTH, WEST},
                             {WEST, NORTH, EAST, SOUTH},
                             {EAST, SOUTH, WEST, NORTH}};
    const sCard tricks[5][4] = {{{CLUBS, EIGHT}, {CLUBS, SIX}, {CLUBS, QUEEN}, {CLUBS, FIVE}},
                                {{CLUBS, FOUR}, {CLUBS, SEVEN}, {CLUBS, DEUCE}, {CLUBS, ACE}},
                                {{DIAMONDS, FOUR}, {DIAMONDS, THREE}, {DIAMONDS, TEN}, {DIAMONDS, ACE}},
                                {{CLUBS, THREE}, {HEARTS, DEUCE}, {CLUBS, KING}, {CLUBS, NINE}},
                                {{CLUBS, TEN}, {CLUBS, JACK}, {DIAMONDS, DEUCE}, {HEARTS, EIGHT}}};
    r.mPlay(seats, tricks);
    r.leaders[5] = SOUTH;
    r.tricksWon[PartnershipOf(SOUTH)] = 2;
    r.tricksWon[PartnershipOf(WEST)] = 3;
    auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 5, 0);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit == DIAMONDS, c.diamond) << "dummy " << c.north << ": " << card.mSuitName() << card.mRankName();
  }
}

// South in 3 notrump won the spade lead and crossed to dummy's diamond ace, dummy's one way in.
// Dummy holds Q J T 7 5 of hearts against the king opposite the A 6 2, and the club eight to
// declarer's A K Q T 3. The club now would leave the lead in South's hand for good, and the
// hearts, set up from there, could never be reached: dummy leads a heart while it is in.
TEST(DeclarerLead, TheLongSuitIsLedBeforeTheLeadCrossesForGood) {
  playtest::sSituationRecords r;
  r.mDeal("7432.QJT75.A5.84", "6.K983.KJ862.975", "AQJ.A62.T4.AKQT3", "KT985.4.Q973.J62");
  const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[2][4] = {{{SPADES, EIGHT}, {SPADES, DEUCE}, {SPADES, SIX}, {SPADES, JACK}},
                              {{DIAMONDS, FOUR}, {DIAMONDS, THREE}, {DIAMONDS, ACE}, {DIAMONDS, DEUCE}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = NORTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 2;
  auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 2, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS) << card.mSuitName() << card.mRankName();
  // The low heart to the ace would leave the lead in South's hand with the king still guarding:
  // the queen drives the king out while dummy keeps the lead.
  EXPECT_EQ(card, (sCard{HEARTS, QUEEN})) << card.mSuitName() << card.mRankName();
}

// East in 1 notrump; dummy wins the club lead with the ace and holds the single heart eight
// opposite East's A K Q J T, and neither hand has a way in outside hearts. A diamond from 9 5 2
// toward Q J 4 3 would hand the defenders the lead, and dummy, with no winner of its own, might
// never lead to the hearts again: dummy leads the heart, and East cashes them. Not when dummy also
// holds the club king, East void there: the hearts cashed now would strand the king, which is
// dummy's way back to them later.
TEST(DeclarerLead, ThePartnersSureTricksAreCashedBeforeTheLeadIsLostWhenNeitherHandHasAnotherWayIn) {
  struct Case {
    const char* hands[4];
    sCard trickOne[4];
    bool heart;  // dummy leads the heart eight
  } cases[] = {
      {{"A74.976.AK8.KJT9", "J6.AKQJT.QJ43.53", "K832.5432.T76.Q8", "QT95.8.952.A7642"},
       {{CLUBS, KING}, {CLUBS, THREE}, {CLUBS, EIGHT}, {CLUBS, ACE}},
       true},
      {{"AK4.976.AK8.QJT9", "J762.AKQJT.QJ43.", "83.5432.T76.8653", "QT95.8.952.AK742"},
       {{CLUBS, QUEEN}, {SPADES, DEUCE}, {CLUBS, THREE}, {CLUBS, ACE}},
       false},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.hands[0], c.hands[1], c.hands[2], c.hands[3]);
    const int seats[1][4] = {{NORTH, EAST, SOUTH, WEST}};
    const sCard tricks[1][4] = {{c.trickOne[0], c.trickOne[1], c.trickOne[2], c.trickOne[3]}};
    r.mPlay(seats, tricks);
    r.leaders[1] = WEST;
    r.tricksWon[PartnershipOf(EAST)] = 1;
    auto s = r.mDeclarer(WEST, BID(1, NOTRUMP), EAST, 1, 0);
    EXPECT_EQ(playtest::DeclarersCard(*s) == (sCard{HEARTS, EIGHT}), c.heart) << "dummy " << c.hands[3];
  }
}

// North in 3 notrump won the club lead and cashed the heart ace and king; the club ace and five
// diamonds make the contract. The third heart gives East the lead with the
// queen, and with the side's one spade stopper the king and jack opposite the ten and nine, East leads through them
// to West's ace and six spades: they win five tricks and more. North runs the diamonds instead.
// In 1 notrump the spades cannot beat the contract, and the hearts may be given up for their
// long card as before.
TEST(DeclarerLead, SureTricksThatMakeTheContractGoFirstWhenTheOneStopperIsAKingTheDefendersCanLeadThrough) {
  struct Case {
    int level;
    bool diamond;  // North leads a diamond
  } cases[] = {{3, true}, {1, false}};
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("T9.AK5.AK842.KT3", "654.Q983.T3.QJ54", "KJ.T762.QJ95.A72", "AQ8732.J4.76.986");
    const int seats[3][4] = {{EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}};
    const sCard tricks[3][4] = {{{CLUBS, QUEEN}, {CLUBS, DEUCE}, {CLUBS, SIX}, {CLUBS, KING}},
                                {{HEARTS, ACE}, {HEARTS, THREE}, {HEARTS, DEUCE}, {HEARTS, FOUR}},
                                {{HEARTS, KING}, {HEARTS, EIGHT}, {HEARTS, SIX}, {HEARTS, JACK}}};
    r.mPlay(seats, tricks);
    r.leaders[3] = NORTH;
    r.tricksWon[PartnershipOf(NORTH)] = 3;
    auto s = r.mDeclarer(NORTH, BID(c.level, NOTRUMP), NORTH, 3, 0);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit == DIAMONDS, c.diamond) << c.level << " notrump, led " << card.m_suit << "/" << card.m_mask;
  }
}

// South in 5 spades has drawn the trumps with all of its own, East discarding, and won eight
// tricks; dummy is on lead with the heart A K 9 and the club 8 6, South with the heart T 8 5 and
// the club 7 4, and no trump is left anywhere. East holds the club queen and four diamonds, the
// side void there. The club lead to set up a long card gives East the lead, and with no trump to
// stop them the diamonds run to the end, one down becoming three: the heart ace and king are
// cashed first.
TEST(DeclarerLead, SureTricksGoBeforeTheLeadIsLostWhenNoTrumpIsLeftToStopTheDefendersSuit) {
  playtest::sSituationRecords r;
  r.mDeal("987.AK94.92.A865", "3.2.KJT86543.QJT", "AKQJT2.T85.-.K742", "654.QJ763.AQ7.93");
  const int seats[8][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST},
                           {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST},
                           {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[8][4] = {{{DIAMONDS, ACE}, {DIAMONDS, DEUCE}, {DIAMONDS, THREE}, {SPADES, DEUCE}},
                              {{SPADES, ACE}, {SPADES, FOUR}, {SPADES, SEVEN}, {SPADES, THREE}},
                              {{SPADES, KING}, {SPADES, FIVE}, {SPADES, EIGHT}, {HEARTS, DEUCE}},
                              {{SPADES, QUEEN}, {SPADES, SIX}, {SPADES, NINE}, {DIAMONDS, FOUR}},
                              {{SPADES, TEN}, {DIAMONDS, QUEEN}, {DIAMONDS, NINE}, {DIAMONDS, FIVE}},
                              {{SPADES, JACK}, {DIAMONDS, SEVEN}, {HEARTS, FOUR}, {DIAMONDS, TEN}},
                              {{CLUBS, KING}, {CLUBS, THREE}, {CLUBS, FIVE}, {CLUBS, JACK}},
                              {{CLUBS, DEUCE}, {CLUBS, NINE}, {CLUBS, ACE}, {CLUBS, TEN}}};
  r.mPlay(seats, tricks);
  r.leaders[8] = NORTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 8;
  auto s = r.mDeclarer(NORTH, BID(5, SPADES), SOUTH, 8, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_TRUE(card.m_suit == HEARTS && card.m_mask >= KING) << "led " << card.m_suit << "/" << card.m_mask;
}

// South in 3 notrump wins the diamond lead with the ace, dummy void in spades and South with no
// way back to its hand outside them; the side's sure tricks make the contract.
//   - A K J 9 3: a diamond to dummy first would leave the spade ace and king no way back, and only
//     the queen is set up by cashing them. South cashes a top spade before crossing.
//   - A Q 9 3 2, the king out: the ace would take one trick and set up the king for the defenders,
//     where the ace and queen kept stop it. South leads something else.
TEST(DeclarerLead, TheHandsTopCardsOppositeAVoidAreCashedBeforeTheLeadLeavesItForGood) {
  struct Case {
    const char* hands[4];
    bool cashed;  // South leads a top spade
  } cases[] = {
      {{"-.AJ94.KQJ93.A642", "Q5.KQT86.86.K975", "AKJ93.75.A52.QT8", "T87642.32.T74.J3"}, true},
      {{"-.AKJ4.KQJ93.A642", "K5.QT986.86.K975", "AQ932.75.A52.QT8", "JT8764.32.T74.J3"}, false},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.hands[0], c.hands[1], c.hands[2], c.hands[3]);
    const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
    const sCard tricks[1][4] = {{{DIAMONDS, TEN}, {DIAMONDS, JACK}, {DIAMONDS, SIX}, {DIAMONDS, ACE}}};
    r.mPlay(seats, tricks);
    r.leaders[1] = SOUTH;
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 1, 0);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit == SPADES && card.m_mask >= QUEEN, c.cashed)
        << "South " << c.hands[2] << " led " << card.m_suit << "/" << card.m_mask;
  }
}

// East in 3 notrump has won four tricks, the last of them dummy's spade ace; dummy is on lead with
// the spade K J 7 5 over North's T 9 8, no diamond left and no way back in the other suits. The
// sure tricks fall short of the contract, and the clubs are still to set up: the club jack would
// give up the lead, to North's ace or across to East, and the spade king and jack would never be
// reached again. Dummy cashes them first.
TEST(DeclarerLead, TheHandsTopCardsOppositeAVoidAreCashedBeforeTheSuitToSetUpGivesUpTheLead) {
  playtest::sSituationRecords r;
  r.mDeal("T9862.AQ94.QT.A5", "Q.K765.AJ43.KQT2", "3.JT.98762.98743", "AKJ754.832.K5.J6");
  const int seats[4][4] = {
      {SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH}, {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[4][4] = {{{DIAMONDS, EIGHT}, {DIAMONDS, FIVE}, {DIAMONDS, QUEEN}, {DIAMONDS, ACE}},
                              {{SPADES, QUEEN}, {SPADES, THREE}, {SPADES, FOUR}, {SPADES, DEUCE}},
                              {{DIAMONDS, FOUR}, {DIAMONDS, DEUCE}, {DIAMONDS, KING}, {DIAMONDS, TEN}},
                              {{SPADES, ACE}, {SPADES, SIX}, {DIAMONDS, THREE}, {CLUBS, THREE}}};
  r.mPlay(seats, tricks);
  r.leaders[4] = WEST;
  r.tricksWon[PartnershipOf(EAST)] = 4;
  auto s = r.mDeclarer(WEST, BID(3, NOTRUMP), EAST, 4, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_TRUE(card.m_suit == SPADES && (card.m_mask == KING || card.m_mask == JACK))
      << "led " << card.m_suit << "/" << card.m_mask;
}

// North in 1 notrump won the heart lead and turns to the diamonds, A J opposite South's K 9 4 3 2.
// The jack, led as the low card for South to win high, leaves the ace here to block the long
// cards: North cashes the ace first.
TEST(DeclarerLead, TheAceOfABareAceAndJackGoesFirstTowardThePartnersLongSuit) {
  playtest::sSituationRecords r;
  r.mDeal("952.KQ8.AJ.AK743", "874.T2.Q875.J962", "AT63.973.K9432.8", "KQJ.AJ654.T6.QT5");
  const int seats[1][4] = {{EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[1][4] = {{{HEARTS, TEN}, {HEARTS, THREE}, {HEARTS, FOUR}, {HEARTS, QUEEN}}};
  r.mPlay(seats, tricks);
  r.leaders[1] = NORTH;
  r.tricksWon[PartnershipOf(NORTH)] = 1;
  auto s = r.mDeclarer(NORTH, BID(1, NOTRUMP), NORTH, 1, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{DIAMONDS, ACE})) << "led " << card.m_suit << "/" << card.m_mask;
}

// North in 4 hearts won the club lead with the ace and crosses to dummy's spade ace, its K 9
// opposite A T 7 5 4 2, to lead a club from there. The nine led to the ace would leave the king to
// block dummy's spades: North leads the king first, and the nine crosses next.
TEST(DeclarerLead, TheKingOfKingNineGoesFirstWhenCrossingToThePartnersAceAndLongSuit) {
  playtest::sSituationRecords r;
  r.mDeal("K9.AKJ42.QJ4.AJ6", "J63.853.AT3.9842", "AT7542.Q76.72.53", "Q8.T9.K9865.KQT7");
  const int seats[1][4] = {{EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[1][4] = {{{CLUBS, NINE}, {CLUBS, THREE}, {CLUBS, QUEEN}, {CLUBS, ACE}}};
  r.mPlay(seats, tricks);
  r.leaders[1] = NORTH;
  r.tricksWon[PartnershipOf(NORTH)] = 1;
  auto s = r.mDeclarer(NORTH, BID(4, HEARTS), NORTH, 1, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card, (sCard{SPADES, NINE}));
  EXPECT_TRUE(card.m_suit != SPADES || card.m_mask == KING) << "led " << card.m_suit << "/" << card.m_mask;
}

// South in 4 hearts has won the club ace and the spade king and crossed to dummy's spade ace.
// Dummy holds J 8 6 5 of spades, East the queen, South none; dummy's queen of trumps is its way
// back. A club or a diamond given up for a ruff in dummy hands the defenders the lead; a spade
// ruffed by South sets up three long cards, reached by the queen once trumps are drawn. West's
// ruff in front of South's void spends only a trump that South's top ones would draw.
TEST(DeclarerLead, DummysLongSuitIsSetUpByARuffWhileItsTrumpIsStillTheWayBack) {
  playtest::sSituationRecords r;
  r.mDeal("AJ8653.Q75.83.64", "Q97.864.AT6.9853", "K4.AKJ93.QJ5.AJ7", "T2.T2.K9742.KQT2");
  const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[3][4] = {{{CLUBS, KING}, {CLUBS, FOUR}, {CLUBS, THREE}, {CLUBS, ACE}},
                              {{SPADES, KING}, {SPADES, DEUCE}, {SPADES, THREE}, {SPADES, SEVEN}},
                              {{SPADES, FOUR}, {SPADES, TEN}, {SPADES, ACE}, {SPADES, NINE}}};
  r.mPlay(seats, tricks);
  r.leaders[3] = NORTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 3;
  auto s = r.mDeclarer(NORTH, BID(4, HEARTS), SOUTH, 3, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, SPADES) << "led " << card.m_suit << "/" << card.m_mask;
}

// South in 3 notrump; dummy wins the opening lead and holds the long suit with nothing else to get
// in with. The top honour cashed first would leave the long cards no way back once the defenders'
// honour has won: dummy leads low (to the queen and ten, or to finesse the jack) and keeps its top
// honour as the way back.
//   - A 9 8 5 4 of diamonds opposite Q T 2, the king and jack out;
//   - K T 9 6 3 of clubs opposite A J 2, the queen out, dummy's bare diamond ace its one way in.
TEST(DeclarerLead, TheLongHandKeepsItsTopHonourWhenItIsTheOnlyWayBackToTheLongCards) {
  struct Case {
    const char* name;
    const char* hands[4];
    sCard lead, dummysCard, eastsCard, southsCard;
    int suit;
  } cases[] = {
      {"ace opposite Q T 2",
       {"K.9763.A9854.865", "963.J82.J7.JT932", "AQJ4.AK5.QT2.AQ7", "T8752.QT4.K63.K4"},
       {SPADES, FIVE}, {SPADES, KING}, {SPADES, THREE}, {SPADES, FOUR}, DIAMONDS},
      {"king opposite A J 2",
       {"86432.75.A.KT963", "T75.8632.752.Q54", "AK.AK4.K8643.AJ2", "QJ9.QJT9.QJT9.87"},
       {DIAMONDS, QUEEN}, {DIAMONDS, ACE}, {DIAMONDS, DEUCE}, {DIAMONDS, THREE}, CLUBS},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.hands[0], c.hands[1], c.hands[2], c.hands[3]);
    const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
    const sCard tricks[1][4] = {{c.lead, c.dummysCard, c.eastsCard, c.southsCard}};
    r.mPlay(seats, tricks);
    r.leaders[1] = NORTH;
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 1, 0);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, c.suit) << c.name;
    EXPECT_LT(card.m_mask, NINE) << c.name;
  }
}

// North in 3 notrump crossed to dummy's diamond king, dummy's one way in; its Q 9 7 6 4 2 of clubs
// face North's A J T with the king out. The queen led and covered would leave North's jack and
// ten to block the long cards: dummy leads low to finesse, and its queen overtakes the last honour.
TEST(DeclarerLead, TheLongHandWithNoWayBackLeadsLowTowardTheSplitHonoursAndKeepsItsQueen) {
  playtest::sSituationRecords r;
  r.mDeal("AJ8.AKJ4.AT2.AJT", "QT6.QT865.QJ8.53", "753.32.K7.Q97642", "K942.97.96543.K8");
  const int seats[2][4] = {{EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[2][4] = {{{HEARTS, SIX}, {HEARTS, DEUCE}, {HEARTS, SEVEN}, {HEARTS, JACK}},
                              {{DIAMONDS, DEUCE}, {DIAMONDS, EIGHT}, {DIAMONDS, KING}, {DIAMONDS, THREE}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = SOUTH;
  r.tricksWon[PartnershipOf(NORTH)] = 2;
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), NORTH, 2, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{CLUBS, DEUCE}));
}

// South in 4 spades wins the heart lead with the ace; Q 9 7 5 3 2 of trumps face dummy's A J 4 with
// the king out. The queen led gains nothing over a low card, the jack finessing either way, and
// East's bare king would cover it and leave West's ten to take a trick: South leads low. With the
// ten beside the queen it is led, as before.
struct QueenTowardAceJackCase {
  const char* south;
  const char* west;
  bool queen;  // the queen led, else a low trump
};
const QueenTowardAceJackCase kQueenTowardAceJack[] = {
    {"Q97532.A4.K6.A83", "T86.T87.T982.T75", false},
    {"QT7532.A4.K6.A83", "986.T87.T982.T75", true},
};
TEST(DeclarerLead, TheLongHandLeadsLowNotItsQueenTowardThePartnersAceAndJack) {
  for (const auto& c : kQueenTowardAceJack) {
    playtest::sSituationRecords r;
    r.mDeal("AJ4.K52.A743.Q62", "K.QJ963.QJ5.KJ94", c.south, c.west);
    const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
    const sCard tricks[1][4] = {{{HEARTS, TEN}, {HEARTS, DEUCE}, {HEARTS, THREE}, {HEARTS, ACE}}};
    r.mPlay(seats, tricks);
    r.leaders[1] = SOUTH;
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 1, 0);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, SPADES) << "South " << c.south;
    EXPECT_EQ(card.m_mask == QUEEN, c.queen) << "South " << c.south;
    EXPECT_LT(card.m_mask, c.queen ? ACE : TEN) << "South " << c.south;
  }
}

// East in 3 notrump keeps the seven, its last club, opposite dummy's Q J with North's ace still out,
// and South has shown out of clubs; dummy has no way in outside them. The seven would only knock
// out the ace and hand North the lead with the diamonds to run, the queen and jack left with no way
// to reach them: East cashes its sure tricks instead.
TEST(DeclarerLead, ASingleCardIsNotLedToThePartnersLengthWhenThePartnerHasNoWayIn) {
  playtest::sSituationRecords r;
  r.mDeal("K4.64.QT842.A863", "AQ5.AKQ5.K3.K972", "98732.JT732.AJ5.", "JT6.98.976.QJT54");
  const int seats[6][4] = {{SOUTH, WEST, NORTH, EAST}, {WEST, NORTH, EAST, SOUTH}, {EAST, SOUTH, WEST, NORTH},
                           {EAST, SOUTH, WEST, NORTH}, {WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[6][4] = {{{HEARTS, THREE}, {HEARTS, EIGHT}, {HEARTS, SIX}, {HEARTS, FIVE}},
                              {{CLUBS, FOUR}, {CLUBS, THREE}, {CLUBS, KING}, {SPADES, DEUCE}},
                              {{CLUBS, NINE}, {SPADES, EIGHT}, {CLUBS, FIVE}, {CLUBS, SIX}},
                              {{CLUBS, DEUCE}, {SPADES, THREE}, {CLUBS, TEN}, {CLUBS, EIGHT}},
                              {{SPADES, JACK}, {SPADES, FOUR}, {SPADES, FIVE}, {SPADES, SEVEN}},
                              {{SPADES, SIX}, {SPADES, KING}, {SPADES, ACE}, {SPADES, NINE}}};
  r.mPlay(seats, tricks);
  r.leaders[6] = EAST;
  r.tricksWon[PartnershipOf(EAST)] = 6;
  auto s = r.mDeclarer(EAST, BID(3, NOTRUMP), EAST, 6, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card.m_suit, CLUBS);
}

// West in 3 notrump won the spade lead with the ace and crossed to dummy's heart queen. The
// diamonds, A 9 8 7 3 in dummy opposite Q J T with the king out, are the suit to set up and would
// be led from West, but dummy's bare king of hearts blocks West's way back, or North holds the
// ace of hearts. Dummy leads a low diamond itself: West's honours force the king out and the ace
// stays as the way back to the long cards. The ace of clubs cashed and a club given up would set
// up nothing and let the defenders run the spades. With West's A K of clubs a low club reaches
// West for the finesse, and the low diamond is not led. With West's Q T 5 the low diamond would give
// the king and the jack a trick each: the rule is not for that holding, and not for the long hand
// without its top card (below), where the low card gives the defenders a cheap trick and keeps no
// way back.
struct LowFromTheLongHandCase {
  const char* north;
  const char* east;
  const char* south;
  const char* west;
  bool lowDiamond;  // dummy leads its lowest diamond
};
const LowFromTheLongHandCase kLowFromTheLongHand[] = {
    {"K743.T53.654.KJ6", "T9.KQ.A9873.A872", "QJ85.98762.K2.43", "A62.AJ4.QJT.QT95", true},
    {"K743.A53.654.KJ6", "T9.KQ.A9873.A872", "QJ85.T9862.K2.43", "A62.J74.QJT.QT95", true},
    {"K743.T53.J64.KJ6", "T9.KQ.A9873.A872", "QJ85.98762.K2.43", "A62.AJ4.QT5.QT95", false},
    {"K743.T53.654.JT6", "T9.KQ.A9873.Q872", "QJ85.98762.K2.43", "A62.AJ4.QJT.AK95", false},
};
TEST(DeclarerLead, TheSuitToSetUpFromThePartnerIsLedLowFromTheLongHandThatHoldsTheTopCard) {
  for (const auto& c : kLowFromTheLongHand) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, c.south, c.west);
    const int seats[2][4] = {{NORTH, EAST, SOUTH, WEST}, {WEST, NORTH, EAST, SOUTH}};
    const sCard tricks[2][4] = {{{SPADES, THREE}, {SPADES, NINE}, {SPADES, JACK}, {SPADES, ACE}},
                                {{HEARTS, FOUR}, {HEARTS, THREE}, {HEARTS, QUEEN}, {HEARTS, DEUCE}}};
    r.mPlay(seats, tricks);
    r.leaders[2] = EAST;
    r.tricksWon[PartnershipOf(WEST)] = 2;
    auto s = r.mDeclarer(EAST, BID(3, NOTRUMP), WEST, 2, 0);
    EXPECT_EQ(playtest::DeclarersCard(*s) == (sCard{DIAMONDS, THREE}), c.lowDiamond)
        << "dummy " << c.east << ", West " << c.west;
  }
}

// The same with A 9 8 7 3 2 in dummy opposite Q J T 4 and three diamonds out: with the ace of
// clubs as dummy's way back, the ace of diamonds goes first and drops South's bare king, West's
// honours still forcing it out next round were it guarded. With no way back to dummy outside
// diamonds the low card is led as before, the ace kept for the long cards.
struct TopCardFirstCase {
  const char* east;
  const char* west;
  sCard want;
};
const TopCardFirstCase kTopCardFirst[] = {
    {"T9.KQ.A98732.A87", "A62.AJ4.QJT4.QT9", {DIAMONDS, ACE}},
    {"T9.QJ.A98732.Q87", "A62.AK4.QJT4.AT9", {DIAMONDS, DEUCE}},
};
TEST(DeclarerLead, TheLongHandCashesItsTopCardFirstWithThreeCardsOutAndAWayBack) {
  for (const auto& c : kTopCardFirst) {
    playtest::sSituationRecords r;
    r.mDeal("K743.T53.65.KJ65", c.east, "QJ85.98762.K.432", c.west);
    const int seats[2][4] = {{NORTH, EAST, SOUTH, WEST}, {WEST, NORTH, EAST, SOUTH}};
    const sCard tricks[2][4] = {{{SPADES, THREE}, {SPADES, NINE}, {SPADES, JACK}, {SPADES, ACE}},
                                {{HEARTS, FOUR}, {HEARTS, THREE}, {HEARTS, QUEEN}, {HEARTS, DEUCE}}};
    r.mPlay(seats, tricks);
    r.leaders[2] = EAST;
    r.tricksWon[PartnershipOf(WEST)] = 2;
    auto s = r.mDeclarer(EAST, BID(3, NOTRUMP), WEST, 2, 0);
    EXPECT_EQ(playtest::DeclarersCard(*s), c.want) << "dummy " << c.east << ", West " << c.west;
  }
}

// West in 3 notrump won the club lead with the ace; K J T 9 6 of spades face dummy's 8 7 3 and
// dummy has no sure way in.
TEST(DeclarerLead, TheSuitToSetUpIsNotLedLowFromTheLongHandWithoutItsTopCard) {
  playtest::sSituationRecords r;
  r.mDeal("AQ.9765.542.T765", "873.AKJT84.A.QJ4", "542.Q32.KJ63.K93", "KJT96.-.QT987.A82");
  const int seats[1][4] = {{NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[1][4] = {{{CLUBS, SEVEN}, {CLUBS, JACK}, {CLUBS, KING}, {CLUBS, ACE}}};
  r.mPlay(seats, tricks);
  r.leaders[1] = WEST;
  r.tricksWon[PartnershipOf(WEST)] = 1;
  auto s = r.mDeclarer(WEST, BID(3, NOTRUMP), WEST, 1, 0);
  EXPECT_NE(playtest::DeclarersCard(*s), (sCard{SPADES, SIX}));
}

// South in 1 notrump won the spade lead with the ace; A T 9 of clubs face dummy's Q J 7 4 3 with
// the king out, and dummy has no way in outside clubs. Led from dummy the clubs would be better,
// but dummy never gets the lead to lead them: South plays them itself, rather than cash the heart
// ace, the one stopper of a suit it cannot set up, and hand the defenders the lead.
TEST(DeclarerLead, TheSuitToSetUpIsLedFromThisHandWhenThePartnerHasNoWayIn) {
  playtest::sSituationRecords r;
  r.mDeal("65.T984.J9.QJ743", "QT.KQ75.8763.852", "A82.A62.AQT5.AT9", "KJ9743.J3.K42.K6");
  const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[1][4] = {{{SPADES, SEVEN}, {SPADES, FIVE}, {SPADES, QUEEN}, {SPADES, ACE}}};
  r.mPlay(seats, tricks);
  r.leaders[1] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 1;
  auto s = r.mDeclarer(SOUTH, BID(1, NOTRUMP), SOUTH, 1, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s).m_suit, CLUBS);
}

// East in 3 notrump won the heart lead with the king and cashed the bare spade ace; A T 7 4 of
// clubs face dummy's Q J 9 8 6 with the king out, dummy's spade winners out of reach and South
// holding A T 8 2 of hearts over East's 9 7. The clubs would be better led from dummy, but dummy's
// only way in is the clubs themselves: East plays them from its own hand, the ace first, rather
// than lead a heart and hand South the tricks of the suit.
TEST(DeclarerLead, TheAceIsLedWhenThePartnersOnlyWayInIsTheSuitItself) {
  playtest::sSituationRecords r;
  r.mDeal("975.Q543.AQ9.532", "A.K97.KJ752.AT74", "T642.AT862.843.K", "KQJ83.J.T6.QJ986");
  const int seats[2][4] = {{SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[2][4] = {{{HEARTS, SIX}, {HEARTS, JACK}, {HEARTS, QUEEN}, {HEARTS, KING}},
                              {{SPADES, ACE}, {SPADES, DEUCE}, {SPADES, THREE}, {SPADES, FIVE}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = EAST;
  r.tricksWon[PartnershipOf(EAST)] = 2;
  auto s = r.mDeclarer(EAST, BID(3, NOTRUMP), EAST, 2, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{CLUBS, ACE}));
}

// South in 3 notrump took the diamond finesse from dummy: the ten won and West followed low behind
// it, so the king lies with East. South's A Q J 8 2 face dummy's 6 5 with the king and nine out.
// The finesse is taken again from dummy, through East, by way of dummy's sure heart ace: the ace
// cashed drops the king only when it is bare.
TEST(DeclarerLead, TheFinesseAgainstTheKingMarkedOnTheRightIsTakenAgainFromThePartner) {
  playtest::sSituationRecords r;
  r.mDeal("K976.AQ6.654.K42", "QJ832.J7.K97.AQ5", "A.85.AQJT82.JT98", "T54.KT9432.3.763");
  const int seats[4][4] = {
      {WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[4][4] = {{{SPADES, FOUR}, {SPADES, SIX}, {SPADES, JACK}, {SPADES, ACE}},
                              {{CLUBS, NINE}, {CLUBS, THREE}, {CLUBS, DEUCE}, {CLUBS, QUEEN}},
                              {{HEARTS, JACK}, {HEARTS, FIVE}, {HEARTS, TEN}, {HEARTS, QUEEN}},
                              {{DIAMONDS, FOUR}, {DIAMONDS, SEVEN}, {DIAMONDS, TEN}, {DIAMONDS, THREE}}};
  r.mPlay(seats, tricks);
  r.leaders[4] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 3;
  r.tricksWon[PartnershipOf(EAST)] = 1;
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 4, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s).m_suit, HEARTS);
}

// Dummy West in 3 notrump won the club lead with the bare ace; A Q J T 9 5 3 of diamonds face
// East's 8 4 with the king out. East's clubs and hearts hold no sure way in, so the diamonds are
// never led from there toward the tenace: West plays them itself, rather than turn to the
// fallback, which cashes the aces of the other suits, the heart ace among them, the stopper the
// long diamonds need as their way back.
TEST(DeclarerLead, TheLongHandWithTheTopCardPlaysTheSuitItselfWhenThePartnerHasNoSureWayIn) {
  playtest::sSituationRecords r;
  r.mDeal("KJ653.KT952.K6.4", "QT92.QJ.84.KQJ75", "87.763.72.T98632", "A4.A84.AQJT953.A");
  const int seats[1][4] = {{SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[1][4] = {{{CLUBS, TEN}, {CLUBS, ACE}, {CLUBS, FOUR}, {CLUBS, FIVE}}};
  r.mPlay(seats, tricks);
  r.leaders[1] = WEST;
  r.tricksWon[PartnershipOf(WEST)] = 1;
  auto s = r.mDeclarer(WEST, BID(3, NOTRUMP), EAST, 1, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s).m_suit, DIAMONDS);
}

// West in 3 notrump has crossed to dummy's diamond queen; J 2 of diamonds face West's A K 9, and
// dummy's 8 7 3 of clubs face A J 9 5 with the king and queen out. The club lead from dummy toward
// the ace and jack wants dummy's ways in, the diamonds: they are not cashed first.
TEST(DeclarerLead, ALeadTowardThePartnersAceAndJackGoesBeforeTheSureTricksThatAreTheWayIn) {
  playtest::sSituationRecords r;
  r.mDeal("J9753.KT4.876.Q4", "KT6.J532.QJ2.873", "84.Q987.T54.KT62", "AQ2.A6.AK93.AJ95");
  const int seats[2][4] = {{NORTH, EAST, SOUTH, WEST}, {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[2][4] = {{{SPADES, FIVE}, {SPADES, SIX}, {SPADES, EIGHT}, {SPADES, QUEEN}},
                              {{DIAMONDS, THREE}, {DIAMONDS, SIX}, {DIAMONDS, QUEEN}, {DIAMONDS, FOUR}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = EAST;
  r.tricksWon[PartnershipOf(WEST)] = 2;
  auto s = r.mDeclarer(EAST, BID(3, NOTRUMP), WEST, 2, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, CLUBS);
}

// South in 4 hearts, trumps drawn, looks for club tricks from Q T 9 opposite dummy's A 8 7 5 with
// the king and jack out. The nine is led to run: dummy plays low under West's low card and takes only an honour
// with the ace. The ace on the nine would leave the king and the jack both to win a round.
TEST(DeclarerLead, TheNineOfQueenTenNineLedTowardTheAceRunsUnlessCovered) {
  struct Case {
    const char* name;
    int west;
    int want;
  } cases[] = {
      {"West plays low", FOUR, FIVE},
      {"West covers with the jack", JACK, ACE},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("532.54.6543.A875", "9876.876.987.632", "A4.AKQJ32.A2.QT9", "KQJT.T9.KQJT.KJ4");
    const int seats[4][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST},
                             {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[4][4] = {{{SPADES, KING}, {SPADES, DEUCE}, {SPADES, SIX}, {SPADES, ACE}},
                                {{HEARTS, ACE}, {HEARTS, NINE}, {HEARTS, FOUR}, {HEARTS, SIX}},
                                {{HEARTS, KING}, {HEARTS, TEN}, {HEARTS, FIVE}, {HEARTS, SEVEN}},
                                {{HEARTS, QUEEN}, {DIAMONDS, TEN}, {DIAMONDS, THREE}, {HEARTS, EIGHT}}};
    r.mPlay(seats, tricks);
    r.leaders[4] = SOUTH;
    r.tricksWon[PartnershipOf(SOUTH)] = 4;
    auto lead = r.mDeclarer(SOUTH, BID(4, HEARTS), SOUTH, 4, 0);
    TPlayMarks marks(0);
    sCard card;
    lead->mComputeDeclarersPlay(card, marks, nullptr);
    ASSERT_EQ(card, (sCard{CLUBS, NINE})) << c.name;
    const int seats2[5][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST},
                              {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks2[5][4] = {{{SPADES, KING}, {SPADES, DEUCE}, {SPADES, SIX}, {SPADES, ACE}},
                                 {{HEARTS, ACE}, {HEARTS, NINE}, {HEARTS, FOUR}, {HEARTS, SIX}},
                                 {{HEARTS, KING}, {HEARTS, TEN}, {HEARTS, FIVE}, {HEARTS, SEVEN}},
                                 {{HEARTS, QUEEN}, {DIAMONDS, TEN}, {DIAMONDS, THREE}, {HEARTS, EIGHT}},
                                 {{CLUBS, NINE}, {CLUBS, c.west}, {}, {}}};
    r.mPlay(seats2, tricks2, 2);
    auto dummy = r.mDeclarer(NORTH, BID(4, HEARTS), SOUTH, 4, 2);
    dummy->mComputeDeclarersPlay(card, marks, nullptr);
    EXPECT_EQ(card, (sCard{CLUBS, c.want})) << c.name;
  }
}

// East in 2 spades has drawn the trumps and holds the ten of them, the last, with 7 3 of hearts
// and Q T 8 of diamonds; dummy holds the heart queen and A 9 6 4 2 of diamonds, the king and jack
// out, with no way in but the ace. The queen is led, a finesse against the king on the left:
// covered, the ace takes the king and East's ten and dummy's nine force out the jack; not covered,
// the queen holds. A low card to the ace spends the ace on the defenders' low cards and leaves
// dummy on lead with nothing but low cards, the king and jack still out against the queen.
TEST(DeclarerLead, TheQueenOfQueenTenEightIsLedTowardTheAceAndNine) {
  playtest::sSituationRecords r;
  r.mDeal("A5.AT52.J3.QJ953", "QJT862.73.QT8.AK", "K743.KJ9.K75.872", "9.Q864.A9642.T64");
  const int seats[7][4] = {{SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST},
                           {EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH}, {SOUTH, WEST, NORTH, EAST},
                           {EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[7][4] = {{{CLUBS, DEUCE}, {CLUBS, FOUR}, {CLUBS, NINE}, {CLUBS, KING}},
                              {{SPADES, SIX}, {SPADES, THREE}, {SPADES, NINE}, {SPADES, ACE}},
                              {{CLUBS, QUEEN}, {CLUBS, ACE}, {CLUBS, SEVEN}, {CLUBS, SIX}},
                              {{SPADES, JACK}, {SPADES, FOUR}, {HEARTS, FOUR}, {SPADES, FIVE}},
                              {{SPADES, QUEEN}, {SPADES, KING}, {HEARTS, SIX}, {CLUBS, THREE}},
                              {{CLUBS, EIGHT}, {CLUBS, TEN}, {CLUBS, JACK}, {SPADES, DEUCE}},
                              {{SPADES, EIGHT}, {SPADES, SEVEN}, {HEARTS, EIGHT}, {DIAMONDS, THREE}}};
  r.mPlay(seats, tricks);
  r.leaders[7] = EAST;
  r.tricksWon[PartnershipOf(EAST)] = 5;
  r.tricksWon[PartnershipOf(NORTH)] = 2;
  auto s = r.mDeclarer(EAST, BID(2, SPADES), EAST, 7, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{DIAMONDS, QUEEN})) << "led " << card.m_suit << "/" << card.m_mask;
}

// South in 4 hearts wins the club lead and leads trumps, dummy, with no way in, holding one low
// heart. From K J T 9 7 opposite the four, the A Q 8 6 5 3 2 out, the seven would let the eight
// win the trick cheaply, dummy having nothing to beat it; the nine, as low as the J T 9 it belongs
// to, costs nothing and takes the ace or the queen to beat it. So too the ten from K J T 3 2
// opposite the six, the A Q 9 8 7 5 4 out: the two or the three lets the seven, eight or nine win.
TEST(DeclarerLead, TheLowTrumpLedAwayFromALowSingletonIsTheLowestOfTheRunAboveTheDefendersSpot) {
  struct Case {
    const char* hands[4];
    int lowest, highest;  // the cards South may lead
  } cases[] = {
      {{"754.4.76532.8642", "JT98.A86.JT9.QJT", "AKQ.KJT97.AKQ.AK", "632.Q532.84.9753"}, NINE, JACK},
      {{"754.6.76532.8642", "JT98.A98.JT9.QJT", "AKQ.KJT32.AKQ.AK", "632.Q754.84.9753"}, TEN, JACK},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.hands[0], c.hands[1], c.hands[2], c.hands[3]);
    const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
    const sCard tricks[1][4] = {{{CLUBS, THREE}, {CLUBS, DEUCE}, {CLUBS, JACK}, {CLUBS, ACE}}};
    r.mPlay(seats, tricks);
    r.leaders[1] = SOUTH;
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    auto s = r.mDeclarer(SOUTH, BID(4, HEARTS), SOUTH, 1, 0);
    int mark = 0, extra = 0;
    const int card = s->mRealCard(HEARTS, s->mChooseLeadCard(HEARTS, mark, extra, nullptr));
    EXPECT_TRUE(card >= c.lowest && card <= c.highest) << "South " << c.hands[2] << " led " << card;
  }
}

// South in 6 notrump has cashed the spade queen and ace and keeps K 3 2 opposite dummy's void;
// West has followed twice and the four spades left may be split, but East holds J T 9 8. The
// diamonds to set up lose the lead to the ace, and the king is the stopper: cashed now, it leaves
// East three spades to run when the ace wins. South leads a diamond.
TEST(DeclarerLead, TheStopperIsNotCashedTowardTheVoidWhileTheDefendersCanOutlastIt) {
  playtest::sSituationRecords r;
  r.mDeal("-.AKQ2.KQJT9.AKQ2", "JT9876.JT.A65.JT", "AKQ32.543.873.54", "54.9876.42.98763");
  const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[2][4] = {{{SPADES, FOUR}, {CLUBS, DEUCE}, {SPADES, SIX}, {SPADES, QUEEN}},
                              {{SPADES, ACE}, {SPADES, FIVE}, {HEARTS, DEUCE}, {SPADES, SEVEN}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 2;
  auto s = r.mDeclarer(SOUTH, BID(6, NOTRUMP), SOUTH, 2, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, DIAMONDS);
}

// West in 3 notrump won North's spade lead with the ace, keeping 7 4 opposite dummy's K 6 with
// North marked with the long spades. The clubs want a lead from dummy, which has the heart ace and
// the diamond king as well as the spade king to cross with. The spade king is the last stopper:
// spent as the way across, it sets up North's spades at once. West crosses another way.
TEST(DeclarerLead, TheLastStopperOfTheDefendersLongSuitIsNotTheWayAcross) {
  playtest::sSituationRecords r;
  r.mDeal("Q9852.J.87532.K8", "KT6.AT4.KJ.T6543", "J3.K8653.QT64.J9", "A74.Q972.A9.AQ72");
  const int seats[1][4] = {{NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[1][4] = {{{SPADES, FIVE}, {SPADES, TEN}, {SPADES, JACK}, {SPADES, ACE}}};
  r.mPlay(seats, tricks);
  r.leaders[1] = WEST;
  r.tricksWon[PartnershipOf(WEST)] = 1;
  auto s = r.mDeclarer(WEST, BID(3, NOTRUMP), WEST, 1, 0);
  EXPECT_NE(playtest::DeclarersCard(*s).m_suit, SPADES);
}

// West in 2 notrump has won two hearts and keeps the bare king opposite dummy's void, North holding
// the three hearts left to the defenders. West's diamonds, J 7 6 4 3 2 opposite A Q T 5, are still
// to set up against the king, and the heart king is West's only way in: cashed now, it sets up
// North's hearts, where kept, it wins the trick when the defenders lead hearts again and brings
// West back to its diamonds. West leads a diamond.
TEST(DeclarerLead, TheBareStopperOfTheSuitTheDefendersOpenedStaysAsTheWayBackToTheLongSuit) {
  playtest::sSituationRecords r;
  r.mDeal("KJT82.T9852.9.A5", "AQ953.A6.AQT5.Q2", "764.743.K8.KJT87", "-.KQJ.J76432.9643");
  const int seats[2][4] = {{NORTH, EAST, SOUTH, WEST}, {EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[2][4] = {{{HEARTS, TEN}, {HEARTS, ACE}, {HEARTS, THREE}, {HEARTS, JACK}},
                              {{HEARTS, SIX}, {HEARTS, FOUR}, {HEARTS, QUEEN}, {HEARTS, DEUCE}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = WEST;
  r.tricksWon[PartnershipOf(WEST)] = 2;
  auto s = r.mDeclarer(WEST, BID(2, NOTRUMP), WEST, 2, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s).m_suit, DIAMONDS);
}

// North in 2 notrump is void in clubs; East leads the ten through dummy's K 6 5 4 3. A low card
// gives the trick to the ten or to West; the king wins it unless West holds the ace.
TEST(DeclarerCard, SecondHandPlaysTheKingWhenThePartnerBehindIsVoid) {
  playtest::sSituationRecords r;
  r.mDeal("A5432.A432.AK32.", "KQJ.KQJ.QJT.AQJT", "76.765.654.K6543", "T98.T98.987.9872");
  r.leaders[0] = EAST;
  r.plays(0, 0) = sCard{CLUBS, TEN};
  r.hands[EAST].m_holdings[CLUBS] &= ~TEN;
  --r.hands[EAST].m_lengths[CLUBS];
  auto s = r.mDeclarer(SOUTH, BID(2, NOTRUMP), NORTH, 0, 1);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{CLUBS, KING}));
}

// North in 3 notrump; East leads the club queen through dummy's A 5, North's K 6 behind. North's
// long diamonds, the ace out, have no way in but the club king, while dummy has the spades and
// hearts: dummy's ace wins the trick and the king is kept for the diamonds. With a way in of
// North's own, the hearts' ace in place of dummy's, dummy plays low and North's king wins; so too
// with North's K J, the ten the top club out, where the jack wins and the king stays.
TEST(DeclarerCard, SecondHandWinsWithItsTopCardToKeepThePartnersAsTheWayInToItsLongSuit) {
  struct Case {
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    sCard want;
  };
  const Case cases[] = {
      {"83.742.KQJT65.K6", "JT9.Q96.A84.QJT9", "AKQ52.AKJ5.73.A5", "764.T83.92.87432", {CLUBS, ACE}},
      {"83.A42.KQJT65.K6", "JT9.Q96.A84.QJT9", "AKQ52.KJ75.73.A5", "764.T83.92.87432", {CLUBS, FIVE}},
      {"83.742.KQJT65.KJ", "JT9.Q96.A84.QT98", "AKQ52.AKJ5.73.A5", "764.T83.92.76432", {CLUBS, FIVE}},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, c.south, c.west);
    r.leaders[0] = EAST;
    r.plays(0, 0) = sCard{CLUBS, QUEEN};
    r.hands[EAST].m_holdings[CLUBS] &= ~QUEEN;
    --r.hands[EAST].m_lengths[CLUBS];
    auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), NORTH, 0, 1);
    EXPECT_EQ(playtest::DeclarersCard(*s), c.want) << "North " << c.north;
  }
}

// North in 1 notrump wins East's diamond queen with the king, leaving 9 5 3 against East's A J T 8
// 6, and loses the heart king to West's ace. West switches to the club seven through North's K 6,
// dummy's J 8 4 2 behind. A low card lets East win with any club above the jack and run the
// diamonds; the king wins whenever West holds the ace.
TEST(DeclarerCard, SecondHandPlaysTheKingToKeepOutTheThirdHandWhoseSuitIsNoLongerStopped) {
  playtest::sSituationRecords r;
  r.mDeal("AJ4.KQ72.K953.K6", "T53.T4.AQJT86.Q3", "9762.J963.4.J842", "KQ8.A85.72.AT975");
  const int seats[3][4] = {{EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}, {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[3][4] = {{{DIAMONDS, QUEEN}, {DIAMONDS, FOUR}, {DIAMONDS, DEUCE}, {DIAMONDS, KING}},
                              {{HEARTS, KING}, {HEARTS, FOUR}, {HEARTS, THREE}, {HEARTS, ACE}},
                              {{CLUBS, SEVEN}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  r.tricksWon[PartnershipOf(NORTH)] = 1;
  r.tricksWon[PartnershipOf(WEST)] = 1;
  auto s = r.mDeclarer(NORTH, BID(1, NOTRUMP), NORTH, 2, 1);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{CLUBS, KING}));
}

// West in 2 hearts is void in clubs after the first round; North, having cashed the ace, leads the
// jack through dummy's Q T 5 towards South's K 9 8 7. West ruffs whatever dummy plays, so the
// queen costs nothing: it wins when South keeps the king, and covered by the king it promotes
// dummy's ten, the top club left. A low card lets South keep the king over the queen.
TEST(DeclarerCard, SecondHandCoversTheLeadWhenThePartnerRuffsAndTheCoverPromotesTheCardBelow) {
  playtest::sSituationRecords r;
  r.mDeal("T6432.83.QT6.AJ6", "AK.J54.KJ93.QT53", "J.AKT6.754.K9874", "Q9875.Q972.A82.2");
  const int seats[2][4] = {{NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[2][4] = {{{CLUBS, ACE}, {CLUBS, THREE}, {CLUBS, NINE}, {CLUBS, DEUCE}},
                              {{CLUBS, JACK}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  r.tricksWon[PartnershipOf(NORTH)] = 1;
  auto s = r.mDeclarer(EAST, BID(2, HEARTS), WEST, 1, 1);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{CLUBS, QUEEN}));
}

// East in 4 diamonds is void in clubs; South leads the four through dummy's A J 8 5 3. The five
// over the four promotes nothing: North's nine or queen beats it and East must spend a trump on
// the trick the ace takes at once.
TEST(DeclarerCard, SecondHandTakesTheAceUnderASpotLedWhenThePartnerIsVoid) {
  playtest::sSituationRecords r;
  r.mDeal("T8.AKQ5.JT.KQ962", "AKJ43.J42.AK764.", "Q962.T63.832.T74", "75.987.Q95.AJ853");
  const int seats[1][4] = {{SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[1][4] = {{{CLUBS, FOUR}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  auto s = r.mDeclarer(WEST, BID(4, DIAMONDS), EAST, 0, 1);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{CLUBS, ACE}));
}

// South in 1 notrump is out of spades; West leads the eight through dummy's Q 9 7, the jack the
// only spade out, and dummy has no other way in. The queen wins the trick for sure and keeps the
// lead; the nine, taken by East's jack, leaves the queen and seven stranded while the defenders
// cash their clubs.
TEST(DeclarerCard, SecondHandTakesTheTrickWithTheTopCardWhenTheHandHasNoOtherWayIn) {
  playtest::sSituationRecords r;
  r.mDeal("KQ974.8642.94.92", "J63.A9.J87.JT875", "T2.KJT7.AK52.K43", "A85.Q53.QT63.AQ6");
  const int seats[8][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST},
                           {WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {WEST, NORTH, EAST, SOUTH},
                           {WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[8][4] = {{{DIAMONDS, THREE}, {DIAMONDS, FOUR}, {DIAMONDS, JACK}, {DIAMONDS, ACE}},
                              {{SPADES, DEUCE}, {SPADES, FIVE}, {SPADES, KING}, {SPADES, THREE}},
                              {{HEARTS, DEUCE}, {HEARTS, NINE}, {HEARTS, TEN}, {HEARTS, QUEEN}},
                              {{DIAMONDS, QUEEN}, {DIAMONDS, NINE}, {DIAMONDS, SEVEN}, {DIAMONDS, KING}},
                              {{SPADES, TEN}, {SPADES, ACE}, {SPADES, FOUR}, {SPADES, SIX}},
                              {{DIAMONDS, TEN}, {CLUBS, DEUCE}, {DIAMONDS, EIGHT}, {DIAMONDS, DEUCE}},
                              {{DIAMONDS, SIX}, {HEARTS, FOUR}, {CLUBS, FIVE}, {DIAMONDS, FIVE}},
                              {{SPADES, EIGHT}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  r.tricksWon[PartnershipOf(SOUTH)] = 3;
  r.tricksWon[PartnershipOf(WEST)] = 4;
  auto s = r.mDeclarer(NORTH, BID(1, NOTRUMP), SOUTH, 7, 1);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{SPADES, QUEEN}));
}

// South in 3 notrump; West led the heart eight, dummy's seven went and East played third, South's
// jack winning. East won the club queen with the ace and leads a low heart through South's K 6 3,
// dummy void. East's ten, third hand high with the jack and king of South's unseen between it and
// the ace, denied the ace: it lies with West behind, and the king is kept over it. East's deuce
// under the eight shows nothing, and the king wins unless West holds the ace. So too when West led
// the seven to dummy's queen and East played the deuce under it: with the ace East would have
// taken the queen, the king being the one card between them. But East's queen, which South's king
// took, denies nothing: from the ace and queen third hand plays the queen, for the king it cannot
// see wins a trick either way. South's jack, now the top card under the ace, wins unless West
// holds it.
TEST(DeclarerCard, SecondHandKeepsTheKingWhenTheThirdHandAtTrickOneDeniedTheAce) {
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* west;
    sCard trickOne[4];
    int want;
  };
  const Case cases[] = {
      {"the ten third hand high denies the ace", "KQJ54.7.AK43.Q82", "62.T42.T86.AT963", "T98.AQ985.J95.75",
       {{HEARTS, EIGHT}, {HEARTS, SEVEN}, {HEARTS, TEN}, {HEARTS, JACK}}, THREE},
      {"the deuce under the eight denies nothing", "KQJ54.7.AK43.Q82", "62.T42.T86.AT963", "T98.AQ985.J95.75",
       {{HEARTS, EIGHT}, {HEARTS, SEVEN}, {HEARTS, DEUCE}, {HEARTS, JACK}}, KING},
      {"the deuce under dummy's queen denies the ace", "KQJ54.Q.AK43.Q82", "62.T42.T86.AT963", "T98.A9875.J95.75",
       {{HEARTS, SEVEN}, {HEARTS, QUEEN}, {HEARTS, DEUCE}, {HEARTS, THREE}}, SIX},
      {"the queen from the ace and queen denies nothing", "KQJ54.7.AK43.Q82", "62.Q42.T86.AT963",
       "T98.AT985.J95.75", {{HEARTS, EIGHT}, {HEARTS, SEVEN}, {HEARTS, QUEEN}, {HEARTS, KING}}, JACK},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, "A73.KJ63.Q72.KJ4", c.west);
    const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH}};
    const sCard tricks[3][4] = {{c.trickOne[0], c.trickOne[1], c.trickOne[2], c.trickOne[3]},
                                {{CLUBS, FOUR}, {CLUBS, FIVE}, {CLUBS, QUEEN}, {CLUBS, ACE}},
                                {{HEARTS, FOUR}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    r.tricksWon[PartnershipOf(EAST)] = 1;
    auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 2, 1);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{HEARTS, c.want})) << c.name;
  }
}

// North in 3 notrump holds K 8 5 of hearts. East led the four to dummy's Q 7, and West's ten
// under the queen denied the ace: third hand would have taken the queen with it. West wins the
// spade ace and leads the jack through North's K 8, dummy's seven the only heart left beside them.
// The king wins only when West holds the ace; into East's it falls and the hearts run at once.
// North plays the eight and keeps the king, bare behind East, for the round East must lead.
TEST(DeclarerCard, SecondHandKeepsTheKingDoubletonUnderTheAceTheThirdHandDenied) {
  playtest::sSituationRecords r;
  r.mDeal("KT4.K85.AJ6.AJ85", "76.A96432.872.97", "QJ53.Q7.KQT3.T43", "A982.JT.954.KQ62");
  const int seats[3][4] = {{EAST, SOUTH, WEST, NORTH}, {SOUTH, WEST, NORTH, EAST}, {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[3][4] = {{{HEARTS, FOUR}, {HEARTS, QUEEN}, {HEARTS, TEN}, {HEARTS, FIVE}},
                              {{SPADES, QUEEN}, {SPADES, ACE}, {SPADES, FOUR}, {SPADES, SIX}},
                              {{HEARTS, JACK}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  r.tricksWon[PartnershipOf(NORTH)] = 1;
  r.tricksWon[PartnershipOf(EAST)] = 1;
  auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), NORTH, 2, 1);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{HEARTS, EIGHT}));
}

// South in 6 spades holds K T 8 4 of hearts, dummy 9 6. West led the queen, East overtook with the
// ace and returns the three through South. The queen led from the top of a sequence marks the
// jack with West behind: the ten, a finesse against the jack with East, only loses to it, and
// South plays the king.
TEST(DeclarerCard, SecondHandTakesNoFinesseAgainstTheCardTheThirdHandsHonourLedPromised) {
  playtest::sSituationRecords r;
  r.mDeal("98762.96.QJ5.AK4", "43.A3.7632.98732", "AKQJ.KT84.AK4.65", "T5.QJ752.T98.QJT");
  const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[2][4] = {{{HEARTS, QUEEN}, {HEARTS, SIX}, {HEARTS, ACE}, {HEARTS, FOUR}},
                              {{HEARTS, THREE}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  r.tricksWon[PartnershipOf(EAST)] = 1;
  auto s = r.mDeclarer(SOUTH, BID(6, SPADES), SOUTH, 1, 1);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{HEARTS, KING}));
}

// South in 3 notrump holds A J 8 7 6 5 4 of diamonds opposite dummy's singleton ten. Dummy wins
// the club lead and leads the ten; East plays low. Only the defenders' K Q lie above the ten, so
// the jack wins the trick just as the ten would, and keeps the lead in the hand with the suit's
// length: South overtakes, whether dummy led the ten to win cheaply or as a finesse.
TEST(DeclarerCard, ThirdHandOvertakesThePartnersLastCardWithAnEqualOne) {
  for (const int mark : {PM_WIN_CHEAPLY, PM_FINESSE}) {
    playtest::sSituationRecords r;
    r.mDeal("AT864.AJ73.T.KQ3", "KJ5.K642.KQ2.764", "7.9.AJ87654.AT85", "Q932.QT85.93.J92");
    const int played[6][3] = {{WEST, CLUBS, DEUCE}, {NORTH, CLUBS, KING},   {EAST, CLUBS, FOUR},
                              {SOUTH, CLUBS, FIVE}, {NORTH, DIAMONDS, TEN}, {EAST, DIAMONDS, DEUCE}};
    for (int i = 0; i < 6; ++i) {
      r.plays(i / 4, i % 4) = sCard{played[i][1], played[i][2]};
      r.hands[played[i][0]].m_holdings[played[i][1]] &= ~played[i][2];
      --r.hands[played[i][0]].m_lengths[played[i][1]];
    }
    r.leaders[0] = WEST;
    r.leaders[1] = NORTH;
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 1, 2);
    const sCard card = playtest::DeclarersCard(*s, DIAMONDS, mark);
    EXPECT_EQ(card, (sCard{DIAMONDS, JACK})) << "mark " << mark;
  }
}

// South in 3 notrump won the heart lead and leads the queen of diamonds, its only one, to dummy's
// A J T 8 7 6 3; West plays the deuce. Dummy's one way in outside diamonds is the spade ace. The
// jack stands level with the queen against the king, so the ace overtaking costs no diamond trick:
// dummy stays on lead to drive out the king with the jack, and the spade ace brings it back to the
// long cards. Low, the queen holds when West has the king, and dummy needs the spade ace to cross
// for the ace and jack and then a second way in it lacks. With two ways in outside the suit dummy
// can afford to let the queen win.
TEST(DeclarerCard, ThirdHandAtNotrumpOvertakesThePartnersLastHonourWithItsLongSuitsTopCardLevelWithTheNextCard) {
  struct Case {
    const char* name;
    const char* north;
    const char* south;
    int mark;
    int want;
  };
  const Case cases[] = {
      {"one way in, marked to win cheaply", "A92.54.AJT8763.8", "876.AKJ3.Q.AKQJ2", PM_WIN_CHEAPLY, ACE},
      {"one way in, no plan", "A92.54.AJT8763.8", "876.AKJ3.Q.AKQJ2", PM_NONE, ACE},
      {"two ways in", "A92.54.AJT8763.A", "876.AKJ3.Q.KQJ82", PM_WIN_CHEAPLY, THREE},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, "KJT4.QT98.95.763", c.south, "Q53.762.K42.T954");
    const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[2][4] = {{{HEARTS, SEVEN}, {HEARTS, FOUR}, {HEARTS, EIGHT}, {HEARTS, ACE}},
                                {{DIAMONDS, QUEEN}, {DIAMONDS, DEUCE}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 1, 2);
    EXPECT_EQ(playtest::DeclarersCard(*s, DIAMONDS, c.mark), (sCard{DIAMONDS, c.want})) << c.name;
  }
}

// North in 3 notrump won the spade lead and leads the eight of diamonds, its only one, to dummy's
// K Q J T 9 3 2; East plays the five. Dummy's one way in outside diamonds is the heart queen. The
// nine, level with the king, wins the trick or draws West's ace, and dummy leads diamonds on to
// drive out the ace while the heart queen waits to bring it back to the long cards. Low, the eight
// holds when East ducks the ace, and North, out of diamonds, can only cross to dummy once: the ace
// is still out then and the long cards are cut off.
TEST(DeclarerCard, ThirdHandAtNotrumpTakesThePartnersLastCardWithItsLongSuitWhileTheAceIsOut) {
  playtest::sSituationRecords r;
  r.mDeal("AJ5.AK97.8.KQ873", "KT764.J3.A65.A64", "93.Q5.KQJT932.T2", "Q82.T8642.74.J95");
  const int seats[2][4] = {{EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[2][4] = {{{SPADES, SIX}, {SPADES, THREE}, {SPADES, QUEEN}, {SPADES, ACE}},
                              {{DIAMONDS, EIGHT}, {DIAMONDS, FIVE}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(NORTH)] = 1;
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), NORTH, 1, 2);
  EXPECT_EQ(playtest::DeclarersCard(*s, DIAMONDS, PM_LOW), (sCard{DIAMONDS, NINE}));
}

// North in 3 notrump; South won the heart lead with the queen and leads the queen of clubs, its
// only one, to North's K T 7 6 5 3, West playing the deuce. The king would win or draw East's
// ace, but spent on the queen it leaves West's J 9 8 over the ten: North plays low, and the ace
// taken on the queen leaves the king to draw the jack.
TEST(DeclarerCard, ThirdHandAtNotrumpKeepsItsTopCardUnderThePartnersLastCardWhenTheDefendersNextCardsWouldStand) {
  playtest::sSituationRecords r;
  r.mDeal("2.A632.A2.KT7653", "AQ97.JT85.J83.A4", "KJ53.KQ.KQ9654.Q", "T864.974.T7.J982");
  const int seats[2][4] = {{EAST, SOUTH, WEST, NORTH}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[2][4] = {{{HEARTS, JACK}, {HEARTS, QUEEN}, {HEARTS, FOUR}, {HEARTS, DEUCE}},
                              {{CLUBS, QUEEN}, {CLUBS, DEUCE}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(NORTH)] = 1;
  auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), NORTH, 1, 2);
  const sCard card = playtest::DeclarersCard(*s, CLUBS, PM_LOW);
  EXPECT_EQ(card.m_suit, CLUBS);
  EXPECT_LT(card.m_mask, TEN);
}

// South in 3 notrump has cashed the heart king and leads the jack, its last heart; West follows
// with the ten. Dummy's A Q 9 8 take every round East's 7 5 3 can follow to, and dummy has no way
// in outside hearts: it overtakes with the queen, whether South led the jack to be ducked or with
// no plan, rather than strand its winners.
TEST(DeclarerCard, ThirdHandOvertakesThePartnersLastCardWhenItsWinnersHaveNoOtherWayIn) {
  for (const int mark : {PM_LOW, PM_NONE}) {
    playtest::sSituationRecords r;
    r.mDeal("872.AQ986.7542.8", "543.7532.86.T932", "AKQ.KJ.AKQ3.7654", "JT96.T4.JT9.AKQJ");
    const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[3][4] = {{{SPADES, JACK}, {SPADES, DEUCE}, {SPADES, THREE}, {SPADES, ACE}},
                                {{HEARTS, KING}, {HEARTS, FOUR}, {HEARTS, SIX}, {HEARTS, DEUCE}},
                                {{HEARTS, JACK}, {HEARTS, TEN}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(SOUTH)] = 2;
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 2, 2);
    const sCard card = playtest::DeclarersCard(*s, HEARTS, mark);
    EXPECT_EQ(card, (sCard{HEARTS, QUEEN})) << "mark " << mark;
  }
}

// South in 3 notrump has cashed the A K Q of clubs, the defenders' clubs falling under them, and
// the heart ace, and leads the ten toward dummy's Q 9 8; West follows low. Dummy's J T 9 of clubs
// are winners with no way in outside hearts: the queen overtakes, winning whenever the ten would
// and when East holds the jack, or the king with West; low, it leaves the clubs stranded. So it
// does whether South led the ten to be run or to be ducked.
TEST(DeclarerCard, ThirdHandOvertakesThePartnersCardWhenTheWinnersOfAnotherSuitHaveNoWayIn) {
  for (const int mark : {PM_WIN_CHEAPLY, PM_LOW}) {
    playtest::sSituationRecords r;
    r.mDeal("7.Q984.86.JT9873", "8642.J5.97542.64", "AKQ5.AT2.AK3.AKQ", "JT93.K763.QJT.52");
    const int seats[6][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST},
                             {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[6][4] = {{{SPADES, JACK}, {SPADES, SEVEN}, {SPADES, DEUCE}, {SPADES, ACE}},
                                {{CLUBS, ACE}, {CLUBS, DEUCE}, {CLUBS, THREE}, {CLUBS, FOUR}},
                                {{CLUBS, KING}, {CLUBS, FIVE}, {CLUBS, SEVEN}, {CLUBS, SIX}},
                                {{CLUBS, QUEEN}, {SPADES, THREE}, {CLUBS, EIGHT}, {SPADES, FOUR}},
                                {{HEARTS, ACE}, {HEARTS, THREE}, {HEARTS, FOUR}, {HEARTS, FIVE}},
                                {{HEARTS, TEN}, {HEARTS, SIX}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(SOUTH)] = 5;
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 5, 2);
    EXPECT_EQ(playtest::DeclarersCard(*s, HEARTS, mark), (sCard{HEARTS, QUEEN})) << "mark " << mark;
  }
}

// South in 3 notrump has cashed the A K Q of clubs, leaving dummy's J T the only clubs, and leads
// the heart three from A 3; West plays the two. Dummy takes the lead for its clubs with the queen
// of K Q 9 8, which no card of East's beats: the eight, the lowest card above South's, would
// lose to East's ten or jack.
TEST(DeclarerCard, ThirdHandTakesTheLeadForItsStrandedWinnersWithACardTheFourthHandCannotBeat) {
  playtest::sSituationRecords r;
  r.mDeal("7.KQ98.864.JT987", "6432.JT74.975.42", "AKQ5.A3.AK32.AKQ", "JT98.652.QJT.653");
  const int seats[5][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST},
                           {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[5][4] = {{{SPADES, JACK}, {SPADES, SEVEN}, {SPADES, DEUCE}, {SPADES, ACE}},
                              {{CLUBS, ACE}, {CLUBS, THREE}, {CLUBS, SEVEN}, {CLUBS, DEUCE}},
                              {{CLUBS, KING}, {CLUBS, FIVE}, {CLUBS, EIGHT}, {CLUBS, FOUR}},
                              {{CLUBS, QUEEN}, {CLUBS, SIX}, {CLUBS, NINE}, {SPADES, THREE}},
                              {{HEARTS, THREE}, {HEARTS, DEUCE}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(SOUTH)] = 4;
  auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 4, 2);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{HEARTS, QUEEN}));
}

// South in 3 notrump; dummy's spade ace won trick one and South, in with the diamond ace, leads
// the nine from Q J 9 toward dummy's K T; West follows low. The nine beats East's and West's
// last spades, and the side's cards run from the king down: dummy unblocks the king, and South's
// queen and jack take the last two rounds over the ten, South keeping the lead. The ten would
// leave the king to win the next round, and dummy, out of spades, on lead. With spades trumps
// dummy keeps the king, a way in or a ruff later.
TEST(DeclarerCard, ThirdHandUnblocksItsTopCardUnderThePartnersWinnerWhenTheSideRunsTheSuit) {
  struct Case {
    TCall contract;
    int want;
  };
  const Case cases[] = {{BID(3, NOTRUMP), KING}, {BID(4, SPADES), TEN}};
  for (const Case& c : cases) {
    for (const int mark : {PM_NONE, PM_LOW, PM_HIGH}) {
      playtest::sSituationRecords r;
      r.mDeal("AKT.865.K32.K543", "862.743.876.A987", "QJ93.AK2.A54.T62", "754.QJT9.QJT9.QJ");
      const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST}};
      const sCard tricks[3][4] = {{{SPADES, FOUR}, {SPADES, ACE}, {SPADES, DEUCE}, {SPADES, THREE}},
                                  {{DIAMONDS, DEUCE}, {DIAMONDS, SIX}, {DIAMONDS, ACE}, {DIAMONDS, NINE}},
                                  {{SPADES, NINE}, {SPADES, FIVE}, {}, {}}};
      r.mPlay(seats, tricks, 2);
      r.tricksWon[PartnershipOf(SOUTH)] = 2;
      auto s = r.mDeclarer(NORTH, c.contract, SOUTH, 2, 2);
      const sCard card = playtest::DeclarersCard(*s, SPADES, mark);
      EXPECT_EQ(card, (sCard{SPADES, c.want})) << "contract " << c.contract << " mark " << mark;
    }
  }
}

// South in 2 notrump, its diamond ten having won the first round, leads the six from K Q 6 toward
// dummy's A J; West plays the seven. The side's cards beat every diamond out, and after this trick
// dummy holds one to South's two: the ace wins it, and the jack is kept to lead to South's king
// and queen. The jack would leave the ace to win the next round in dummy and strand South's last
// winner.
TEST(DeclarerCard, ThirdHandUnblocksItsTopCardWhenItHoldsAsManyCardsAsThePartnerWhoLed) {
  playtest::sSituationRecords r;
  r.mDeal("T8.J42.AJ4.QJ752", "J954.9865.92.T63", "K732.Q3.KQT6.K98", "AQ6.AKT7.8753.A4");
  const int seats[7][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {WEST, NORTH, EAST, SOUTH},
                           {WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH},
                           {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[7][4] = {{{HEARTS, SEVEN}, {HEARTS, DEUCE}, {HEARTS, EIGHT}, {HEARTS, QUEEN}},
                              {{CLUBS, KING}, {CLUBS, ACE}, {CLUBS, DEUCE}, {CLUBS, THREE}},
                              {{HEARTS, ACE}, {HEARTS, FOUR}, {HEARTS, FIVE}, {HEARTS, THREE}},
                              {{HEARTS, KING}, {HEARTS, JACK}, {HEARTS, SIX}, {SPADES, THREE}},
                              {{HEARTS, TEN}, {SPADES, EIGHT}, {HEARTS, NINE}, {SPADES, DEUCE}},
                              {{DIAMONDS, EIGHT}, {DIAMONDS, FOUR}, {DIAMONDS, DEUCE}, {DIAMONDS, TEN}},
                              {{DIAMONDS, SIX}, {DIAMONDS, SEVEN}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(SOUTH)] = 2;
  r.tricksWon[PartnershipOf(WEST)] = 4;
  auto s = r.mDeclarer(NORTH, BID(2, NOTRUMP), SOUTH, 6, 2);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{DIAMONDS, ACE}));
}

// South in 3 spades; West leads the ten of diamonds, dummy's singleton queen wins it and East
// follows. South's A K 6 3 would overtake with the king, an equal card, but the king is a trick of
// its own: South lets the queen win.
TEST(DeclarerCard, FourthHandLeavesThePartnersLastCardWhenTheEqualOneIsATrick) {
  playtest::sSituationRecords r;
  r.mDeal("J743.QT874.Q.642", "T98.J53.J85.QT83", "KQ65.K2.AK63.A75", "A2.A96.T9742.KJ9");
  const int played[3][2] = {{WEST, TEN}, {NORTH, QUEEN}, {EAST, FIVE}};
  for (int i = 0; i < 3; ++i) {
    r.plays(0, i) = sCard{DIAMONDS, played[i][1]};
    r.hands[played[i][0]].m_holdings[DIAMONDS] &= ~played[i][1];
    --r.hands[played[i][0]].m_lengths[DIAMONDS];
  }
  r.leaders[0] = WEST;
  auto s = r.mDeclarer(SOUTH, BID(3, SPADES), SOUTH, 0, 3);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, DIAMONDS);
  EXPECT_LT(card.m_mask, QUEEN);
}

// South in 1 notrump; West leads the five from A J 9 5 2 of clubs, dummy's singleton queen wins
// it and East follows with the eight. South's K T 7 3 would overtake with the king, the only card
// above the queen being the defenders' ace, but facing their length the king is South's stopper,
// not a spare card of a suit South runs: South lets the queen win.
TEST(DeclarerCard, FourthHandLeavesThePartnersLastCardInTheDefendersLongerSuit) {
  playtest::sSituationRecords r;
  r.mDeal("AJT3.KT93.A765.Q", "9874.Q876.42.864", "K65.AJ2.KQ3.KT73", "Q2.54.JT98.AJ952");
  const int played[3][2] = {{WEST, FIVE}, {NORTH, QUEEN}, {EAST, EIGHT}};
  for (int i = 0; i < 3; ++i) {
    r.plays(0, i) = sCard{CLUBS, played[i][1]};
    r.hands[played[i][0]].m_holdings[CLUBS] &= ~played[i][1];
    --r.hands[played[i][0]].m_lengths[CLUBS];
  }
  r.leaders[0] = WEST;
  auto s = r.mDeclarer(SOUTH, BID(1, NOTRUMP), SOUTH, 0, 3);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, CLUBS);
  EXPECT_LT(card.m_mask, KING);
}

// South in 3 notrump holds A K Q J T 9 of diamonds opposite dummy's void, with nothing but low
// cards outside spades. West leads the five of spades, dummy's jack wins it and East plays low.
// The jack would leave dummy on lead with no way across to the diamonds: South overtakes with the
// king, which wins the trick in fourth hand, to cash them.
TEST(DeclarerCard, FourthHandOvertakesThePartnersWinnerWhenItsWinnersHaveNoOtherWayIn) {
  playtest::sSituationRecords r;
  r.mDeal("QJ.AKQJ5.-.AKQJ52", "9632.76.5432.876", "K8.432.AKQJT9.43", "AT754.T98.876.T9");
  const int played[3][2] = {{WEST, FIVE}, {NORTH, JACK}, {EAST, DEUCE}};
  for (int i = 0; i < 3; ++i) {
    r.plays(0, i) = sCard{SPADES, played[i][1]};
    r.hands[played[i][0]].m_holdings[SPADES] &= ~played[i][1];
    --r.hands[played[i][0]].m_lengths[SPADES];
  }
  r.leaders[0] = WEST;
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 0, 3);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{SPADES, KING}));
}

// South in 3 notrump has knocked out the club ace, leaving dummy's J T 6 3 of clubs against
// East's nine alone, and dummy has no other way in. East leads the spade two, South's eight wins
// it so far and West shows out. Dummy's clubs are all winners, the nine falling under the jack
// and ten: dummy overtakes with the spade nine, which East and West can no longer beat, to run them.
TEST(DeclarerCard, FourthHandOvertakesThePartnersWinnerForWinnersThatFellTheDefendersLastCard) {
  playtest::sSituationRecords r;
  r.mDeal("T9765.8.2.KQJT63", "QJ32.A42.K76.A94", "AK8.QJ53.AQ98.52", "4.KT976.JT543.87");
  const int seats[4][4] = {{WEST, NORTH, EAST, SOUTH},
                           {SOUTH, WEST, NORTH, EAST},
                           {NORTH, EAST, SOUTH, WEST},
                           {EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[4][4] = {{{SPADES, FOUR}, {SPADES, FIVE}, {SPADES, JACK}, {SPADES, ACE}},
                              {{CLUBS, FIVE}, {CLUBS, EIGHT}, {CLUBS, KING}, {CLUBS, FOUR}},
                              {{CLUBS, QUEEN}, {CLUBS, ACE}, {CLUBS, DEUCE}, {CLUBS, SEVEN}},
                              {{SPADES, DEUCE}, {SPADES, EIGHT}, {DIAMONDS, THREE}, {}}};
  r.mPlay(seats, tricks, 3);
  r.tricksWon[PartnershipOf(SOUTH)] = 2;
  r.tricksWon[PartnershipOf(EAST)] = 1;
  auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 3, 3);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{SPADES, NINE}));
}

// South in 3 notrump; West leads the five of hearts, dummy plays the two from K Q T 9 2 and East's
// seven wins so far. South's A 8 win it either way, but the eight leaves the ace alone to block
// dummy's hearts: the ace is taken and the eight kept to reach them. From A 8 3 the eight wins it,
// for the three is still there to lead to dummy; from A J opposite K 6 2 the jack wins it, a trick
// of its own beside the ace and king.
TEST(DeclarerCard, FourthHandWinsWithTheAceToKeepTheLowCardForThePartnersSuit) {
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    int want;
  } cases[] = {
      {"A 8", "854.KQT92.A63.Q7", "J762.J76.JT98.A6", "AKQ.A8.KQ72.K854", "T93.543.54.JT932", ACE},
      {"A 8 3", "854.KQT92.A63.Q7", "J762.J76.JT98.A6", "AKQ.A83.KQ7.K854", "T93.54.542.JT932", EIGHT},
      {"A J", "854.K62.A632.Q73", "J762.T97.JT98.A2", "AKQ.AJ.KQ7.K8654", "T93.Q8543.54.JT9", JACK},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, c.south, c.west);
    const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
    const sCard tricks[1][4] = {{{HEARTS, FIVE}, {HEARTS, DEUCE}, {HEARTS, SEVEN}, {}}};
    r.mPlay(seats, tricks, 3);
    auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 0, 3);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{HEARTS, c.want})) << c.name;
  }
}

// North in 6 hearts; West opened 3 spades and East leads the nine of spades through dummy's
// A Q 7. With West holding six or seven of the eight spades out, the king lies behind the queen:
// dummy takes the ace. With nothing shown, dummy finesses the queen.
TEST(DeclarerCard, SecondHandTakesTheAceWhenTheAuctionPutsTheSuitBehind) {
  struct Case {
    const char* name;
    int westSpades;
    int want;
  } cases[] = {
      {"West opened 3S", 7, ACE},
      {"West showed six spades", 6, ACE},
      {"nothing shown", 0, QUEEN},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("32.A8542.Q93.AT9", "9.KQ9763.754.J76", "AQ7.T.AJ82.KQ432", "KJT8654.J.KT6.85");
    r.leaders[0] = EAST;
    r.plays(0, 0) = sCard{SPADES, NINE};
    r.hands[EAST].m_holdings[SPADES] &= ~NINE;
    --r.hands[EAST].m_lengths[SPADES];
    if (c.westSpades) r.mShowLength(WEST, SPADES, c.westSpades);
    auto s = r.mDeclarer(SOUTH, BID(6, HEARTS), NORTH, 0, 1);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card, (sCard{SPADES, c.want})) << c.name;
  }
}

// East in 4 hearts has drawn trumps and keeps A 9 8 of them beside K J T 8 of spades, the ace of
// spades out; dummy leads the king of diamonds, which South's ace may take. A spade thrown on it
// is no loser saved, since the ace still takes one round and the eight was a winner after it:
// East ruffs.
TEST(DeclarerCard, ThirdHandRuffsThePartnersCardWhenTheHandHasNoLoserToThrowOnIt) {
  playtest::sSituationRecords r;
  r.mDeal("5.7.76542.J87543", "KQJT86.AKQ982.-.T", "A42.J6.AJT83.AK6", "973.T543.KQ9.Q92");
  const int seats[7][4] = {{SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH},
                           {EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH}, {WEST, NORTH, EAST, SOUTH},
                           {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[7][4] = {{{CLUBS, ACE}, {CLUBS, DEUCE}, {CLUBS, THREE}, {CLUBS, TEN}},
                              {{CLUBS, KING}, {CLUBS, NINE}, {CLUBS, FOUR}, {HEARTS, DEUCE}},
                              {{HEARTS, KING}, {HEARTS, SIX}, {HEARTS, THREE}, {HEARTS, SEVEN}},
                              {{HEARTS, QUEEN}, {HEARTS, JACK}, {HEARTS, FOUR}, {CLUBS, FIVE}},
                              {{SPADES, SIX}, {SPADES, DEUCE}, {SPADES, NINE}, {SPADES, FIVE}},
                              {{CLUBS, QUEEN}, {CLUBS, SEVEN}, {SPADES, QUEEN}, {CLUBS, SIX}},
                              {{DIAMONDS, KING}, {DIAMONDS, DEUCE}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(EAST)] = 5;
  r.tricksWon[PartnershipOf(SOUTH)] = 1;
  auto s = r.mDeclarer(EAST, BID(4, HEARTS), EAST, 6, 2);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS);
}

// South in 2 spades has drawn three rounds of trumps with the ace, king and queen, West keeping the
// ten, and given East a diamond trick; East leads the queen of hearts, his last, with West's J T 9 6
// behind. South's jack, the side's last trump, beats the ten, the defenders' last: kept, it draws
// the ten when South is next in, and dummy's clubs run; spent on the queen, it leaves the ten
// master, West's way in to his hearts once the clubs are led. The diamond loser goes on the queen.
// With West's trumps drawn the jack ruffs: no trump of theirs is left to take the control.
TEST(DeclarerCard, SecondHandKeepsTheSidesLastTrumpOverTheDefendersLastAndThrowsALoser) {
  struct Case {
    const char* name;
    const char* east;
    const char* west;
    sCard westTrumps[3], eastSixth;
    sCard want;
  };
  const Case cases[] = {
      {"West keeps the ten", "64.Q32.KQT98.876", "T987.AKJT96.J.T9",
       {{SPADES, SEVEN}, {SPADES, EIGHT}, {SPADES, NINE}}, {DIAMONDS, NINE}, {DIAMONDS, THREE}},
      {"West's trumps drawn", "764.Q32.KQT98.76", "T98.AKJT96.J.T98",
       {{SPADES, EIGHT}, {SPADES, NINE}, {SPADES, TEN}}, {SPADES, SEVEN}, {SPADES, JACK}},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("532.87.7654.AKQJ", c.east, "AKQJ.54.A32.5432", c.west);
    const int seats[8][4] = {{WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH},
                             {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST},
                             {SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH}};
    const sCard tricks[8][4] = {{{HEARTS, ACE}, {HEARTS, SEVEN}, {HEARTS, DEUCE}, {HEARTS, FOUR}},
                                {{HEARTS, KING}, {HEARTS, EIGHT}, {HEARTS, THREE}, {HEARTS, FIVE}},
                                {{DIAMONDS, JACK}, {DIAMONDS, FOUR}, {DIAMONDS, EIGHT}, {DIAMONDS, ACE}},
                                {{SPADES, ACE}, c.westTrumps[0], {SPADES, DEUCE}, {SPADES, FOUR}},
                                {{SPADES, KING}, c.westTrumps[1], {SPADES, THREE}, {SPADES, SIX}},
                                {{SPADES, QUEEN}, c.westTrumps[2], {SPADES, FIVE}, c.eastSixth},
                                {{DIAMONDS, DEUCE}, {CLUBS, NINE}, {DIAMONDS, FIVE}, {DIAMONDS, TEN}},
                                {{HEARTS, QUEEN}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    r.tricksWon[PartnershipOf(SOUTH)] = 4;
    r.tricksWon[PartnershipOf(EAST)] = 3;
    auto s = r.mDeclarer(SOUTH, BID(2, SPADES), SOUTH, 7, 1);
    EXPECT_EQ(playtest::DeclarersCard(*s), c.want) << c.name;
  }
}

// South in 4 hearts, void in spades, has ruffed the second spade; dummy leads its seven and East
// plays the ten. Only the king of spades is still out, so West behind may well be void and hold
// a small trump: South ruffs high enough that West cannot overruff, not with the two.
TEST(DeclarerCard, ThirdHandRuffsHighWhenAtMostOneCardOfTheSuitIsOut) {
  playtest::sSituationRecords r;
  r.mDeal("J98765.874.K93.2", "KT32.A9.QJT4.J76", "4.KQJT62.A5.AK53", "AQ.53.8762.QT984");
  const int seats[4][4] = {
      {WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[4][4] = {{{SPADES, ACE}, {SPADES, FIVE}, {SPADES, DEUCE}, {SPADES, FOUR}},
                              {{SPADES, QUEEN}, {SPADES, SIX}, {SPADES, THREE}, {HEARTS, SIX}},
                              {{DIAMONDS, FIVE}, {DIAMONDS, DEUCE}, {DIAMONDS, KING}, {DIAMONDS, FOUR}},
                              {{SPADES, SEVEN}, {SPADES, TEN}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(WEST)] = 1;
  r.tricksWon[PartnershipOf(SOUTH)] = 2;
  auto s = r.mDeclarer(SOUTH, BID(4, HEARTS), SOUTH, 3, 2);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS);
  EXPECT_GE(card.m_mask, TEN);
}

// South in 4 hearts, void in clubs after West's ace and four. Dummy leads its eight and East plays
// the jack: only the queen is still out, so West behind may well be void too, and J T of trumps
// would overruff a ruff with the nine. South ruffs with the queen, which only the king beats.
TEST(DeclarerCard, ThirdHandRuffsAboveTheOverruffWhenTheLeftHandOpponentMayBeVoid) {
  playtest::sSituationRecords r;
  r.mDeal("KQ6.K4.753.KT853", "752.862.T98.QJ96", "A84.AQ9753.K6.72", "JT93.JT.AQJ42.A4");
  const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[3][4] = {{{CLUBS, ACE}, {CLUBS, FIVE}, {CLUBS, SIX}, {CLUBS, DEUCE}},
                              {{CLUBS, FOUR}, {CLUBS, KING}, {CLUBS, NINE}, {CLUBS, SEVEN}},
                              {{CLUBS, EIGHT}, {CLUBS, JACK}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(WEST)] = 1;
  r.tricksWon[PartnershipOf(SOUTH)] = 1;
  auto s = r.mDeclarer(SOUTH, BID(4, HEARTS), SOUTH, 2, 2);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS);
  EXPECT_GE(card.m_mask, QUEEN);
}

// North in 4 hearts has drawn two rounds with dummy's K Q and keeps A 8 7, the defenders the jack
// and the nine. West, who showed seven clubs, leads one, so East may be void: but a ruff with the
// ace leaves the 8 7 below both the jack and the nine, where a low ruff keeps the ace to draw
// with. North ruffs low.
TEST(DeclarerCard, SecondHandKeepsItsOnlyTrumpAboveTheDefendersSecondForTheDraw) {
  playtest::sSituationRecords r;
  r.mDeal("AK32.A8752.K432.", "T9876.963.T9876.", "Q54.KQ.Q5.876532", "J.JT4.AJ.AKQJT94");
  const int seats[4][4] = {
      {EAST, SOUTH, WEST, NORTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}, {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[4][4] = {{{HEARTS, THREE}, {HEARTS, QUEEN}, {HEARTS, FOUR}, {HEARTS, DEUCE}},
                              {{HEARTS, KING}, {HEARTS, TEN}, {HEARTS, FIVE}, {HEARTS, SIX}},
                              {{DIAMONDS, FIVE}, {DIAMONDS, ACE}, {DIAMONDS, DEUCE}, {DIAMONDS, SIX}},
                              {{CLUBS, KING}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  r.mShowLength(WEST, CLUBS, 7);
  r.tricksWon[PartnershipOf(NORTH)] = 2;
  r.tricksWon[PartnershipOf(WEST)] = 1;
  auto s = r.mDeclarer(NORTH, BID(4, HEARTS), NORTH, 3, 1);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS);
  EXPECT_LT(card.m_mask, ACE);
}

// West in 2 diamonds keeps K 8 5 of trumps, the defenders the T 9 7; South, who opened one spade,
// leads his fourth spade after North followed to two rounds, so North may well be void. The five
// is overruffed by any trump of North's; the eight only by the ten or the nine, and beaten by both
// it is no winner to keep. West ruffs with the eight. With nothing shown, North may follow: the
// five.
TEST(DeclarerCard, SecondHandRuffsAboveTheDefendersLowestTrumpWhenTheLeftHandOpponentMayBeVoid) {
  struct Case {
    const char* name;
    int southSpades;
    int want;
  } cases[] = {
      {"South opened one spade", 5, EIGHT},
      {"nothing shown", 0, FIVE},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("53.KQT53.732.752", "Q972.A862.Q.QT64", "AKJT6.97.AT96.93", "84.J4.KJ854.AKJ8");
    const int seats[8][4] = {{NORTH, EAST, SOUTH, WEST}, {EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH},
                             {WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST},
                             {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[8][4] = {{{HEARTS, KING}, {HEARTS, ACE}, {HEARTS, SEVEN}, {HEARTS, FOUR}},
                                {{DIAMONDS, QUEEN}, {DIAMONDS, SIX}, {DIAMONDS, FOUR}, {DIAMONDS, THREE}},
                                {{CLUBS, FOUR}, {CLUBS, NINE}, {CLUBS, KING}, {CLUBS, DEUCE}},
                                {{DIAMONDS, JACK}, {DIAMONDS, DEUCE}, {SPADES, DEUCE}, {DIAMONDS, ACE}},
                                {{SPADES, ACE}, {SPADES, FOUR}, {SPADES, FIVE}, {SPADES, SEVEN}},
                                {{HEARTS, NINE}, {HEARTS, JACK}, {HEARTS, QUEEN}, {HEARTS, DEUCE}},
                                {{SPADES, THREE}, {SPADES, QUEEN}, {SPADES, KING}, {SPADES, EIGHT}},
                                {{SPADES, JACK}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    if (c.southSpades) r.mShowLength(SOUTH, SPADES, c.southSpades);
    r.tricksWon[PartnershipOf(WEST)] = 3;
    r.tricksWon[PartnershipOf(SOUTH)] = 4;
    auto s = r.mDeclarer(WEST, BID(2, DIAMONDS), WEST, 7, 1);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{DIAMONDS, c.want})) << c.name;
  }
}

// West in 3 spades keeps J 5 4 3 of trumps, the defenders the king and the ten, and ruffs dummy's
// diamond lead third hand before North, who may be void. The jack beats only the ten, but under
// the one higher trump it is West's next winner once the king has fallen: spent now, it is
// overruffed whenever North holds the king, and the ten takes a trick later. West ruffs low.
TEST(DeclarerCard, ThirdHandKeepsTheTrumpUnderTheDefendersOneHigherTrumpWhenTheLeftHandOpponentMayBeVoid) {
  playtest::sSituationRecords r;
  r.mDeal("K87.J5.K7.AQT976", "AQ9.QT872.8643.K", "T6.AK64.JT52.832", "J5432.93.AQ9.J54");
  const int seats[10][4] = {{NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST},
                            {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST}, {WEST, NORTH, EAST, SOUTH},
                            {EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH}, {WEST, NORTH, EAST, SOUTH},
                            {EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[10][4] = {{{CLUBS, ACE}, {CLUBS, KING}, {CLUBS, DEUCE}, {CLUBS, FIVE}},
                               {{HEARTS, JACK}, {HEARTS, QUEEN}, {HEARTS, KING}, {HEARTS, THREE}},
                               {{HEARTS, ACE}, {HEARTS, NINE}, {HEARTS, FIVE}, {HEARTS, DEUCE}},
                               {{HEARTS, SIX}, {DIAMONDS, NINE}, {SPADES, SEVEN}, {HEARTS, SEVEN}},
                               {{DIAMONDS, KING}, {DIAMONDS, THREE}, {DIAMONDS, JACK}, {DIAMONDS, ACE}},
                               {{CLUBS, FOUR}, {CLUBS, SIX}, {SPADES, NINE}, {CLUBS, THREE}},
                               {{SPADES, ACE}, {SPADES, SIX}, {SPADES, DEUCE}, {SPADES, EIGHT}},
                               {{DIAMONDS, FOUR}, {DIAMONDS, FIVE}, {DIAMONDS, QUEEN}, {DIAMONDS, SEVEN}},
                               {{CLUBS, JACK}, {CLUBS, QUEEN}, {SPADES, QUEEN}, {CLUBS, EIGHT}},
                               {{DIAMONDS, EIGHT}, {DIAMONDS, TEN}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(NORTH)] = 4;
  r.tricksWon[PartnershipOf(WEST)] = 5;
  auto s = r.mDeclarer(WEST, BID(3, SPADES), WEST, 9, 2);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, SPADES);
  EXPECT_LT(card.m_mask, JACK);
}

// West in 3 notrump wins the heart lead with the queen. Dummy's K J of spades would unblock West's
// A Q T 8, but they are dummy's only ways in to K Q J 8 5 3 of diamonds with the ace still out:
// West sets up the diamonds first and keeps the spades to reach them.
TEST(DeclarerLead, TheShortHandsWinnersStayWhileTheyAreItsWayInToALongSuit) {
  playtest::sSituationRecords r;
  r.mDeal("976.JT965.A7.KQ3", "KJ.874.KQJ853.98", "5432.32.642.JT65", "AQT8.AKQ.T9.A742");
  const int played[4][3] = {{NORTH, HEARTS, JACK}, {EAST, HEARTS, FOUR}, {SOUTH, HEARTS, DEUCE}, {WEST, HEARTS, QUEEN}};
  for (int i = 0; i < 4; ++i) {
    r.plays(0, i) = sCard{played[i][1], played[i][2]};
    r.hands[played[i][0]].m_holdings[played[i][1]] &= ~played[i][2];
    --r.hands[played[i][0]].m_lengths[played[i][1]];
  }
  r.leaders[0] = NORTH;
  r.leaders[1] = WEST;
  r.tricksWon[PartnershipOf(WEST)] = 1;
  auto s = r.mDeclarer(WEST, BID(3, NOTRUMP), WEST, 1, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, DIAMONDS);
}

// East in 3 notrump: dummy wins the club lead with the ace. Dummy's bare king of hearts blocks
// East's A Q J T, but it is dummy's one way in to Q J T 9 8 5 of diamonds, still to set up with the
// ace out: the diamonds go first, and the king stays to reach them once the ace has gone.
TEST(DeclarerLead, TheShortHandsBareWinnerStaysAsItsOnlyWayInToTheLongSuitStillToSetUp) {
  playtest::sSituationRecords r;
  r.mDeal("QJT.9876.A76.K94", "AK63.AQJT.K4.852", "875.5432.32.QJT6", "942.K.QJT985.A73");
  const int seats[1][4] = {{SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[1][4] = {{{CLUBS, QUEEN}, {CLUBS, ACE}, {CLUBS, FOUR}, {CLUBS, DEUCE}}};
  r.mPlay(seats, tricks);
  r.leaders[1] = WEST;
  r.tricksWon[PartnershipOf(WEST)] = 1;
  auto s = r.mDeclarer(WEST, BID(3, NOTRUMP), EAST, 1, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s).m_suit, DIAMONDS);
}

// South in 3 notrump wins the heart lead with the king. Its A J T 9 5 3 of diamonds, opposite
// dummy's bare queen, are still to set up with the king out, and the club king of K 4, opposite
// dummy's A Q 8 3 2, is South's one way back to them beside the diamond ace. The king is not
// cashed to unblock the clubs: it stays to reach the long diamonds.
TEST(DeclarerLead, TheShortHandsKingStaysAsItsWayBackToTheLongSuitStillToSetUp) {
  playtest::sSituationRecords r;
  r.mDeal("AK72.J94.Q.AQ832", "T863.73.864.JT75", "95.K62.AJT953.K4", "QJ4.AQT85.K72.96");
  const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[1][4] = {{{HEARTS, FIVE}, {HEARTS, FOUR}, {HEARTS, SEVEN}, {HEARTS, KING}}};
  r.mPlay(seats, tricks);
  r.leaders[1] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 1;
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 1, 0);
  EXPECT_NE(playtest::DeclarersCard(*s), (sCard{CLUBS, KING}));
}

// North in 3 notrump has won the third club with the king. Dummy's A Q J 6 5 of hearts, opposite
// North's K 2, run as five sure tricks once the king is out of the way, and dummy has no way in
// outside them. North's own A J 9 4 3 2 of spades are still to set up, yet the king is no way back
// worth keeping there: kept, it blocks the hearts, and dummy's long cards die with no entry. The
// king is cashed first.
TEST(DeclarerLead, TheShortHandsKingIsCashedWhereThePartnersRunHasNoOtherWayIn) {
  playtest::sSituationRecords r;
  r.mDeal("AJ9432.K2.K7.KJ6", "KQ76.9843.J5.QT9", "5.AQJ65.Q9842.75", "T8.T7.AT63.A8432");
  const int seats[3][4] = {{EAST, SOUTH, WEST, NORTH}, {WEST, NORTH, EAST, SOUTH}, {EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[3][4] = {{{CLUBS, NINE}, {CLUBS, FIVE}, {CLUBS, ACE}, {CLUBS, SIX}},
                              {{CLUBS, THREE}, {CLUBS, JACK}, {CLUBS, QUEEN}, {CLUBS, SEVEN}},
                              {{CLUBS, TEN}, {DIAMONDS, DEUCE}, {CLUBS, DEUCE}, {CLUBS, KING}}};
  r.mPlay(seats, tricks);
  r.leaders[3] = NORTH;
  r.tricksWon[PartnershipOf(NORTH)] = 1;
  r.tricksWon[PartnershipOf(EAST)] = 2;
  auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), NORTH, 3, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{HEARTS, KING}));
}

// West in 3 notrump; dummy, on lead after the second club, holds K 6 4 2 of diamonds opposite
// West's A J 8 7 5 3, and K Q 7 5 3 2 of spades to set up. The king would be its way back to the
// spades, but the queen is out: the king goes first, and West's A J stay over the queen to finesse.
// A low card to the ace spends the ace first and leaves the queen a trick.
TEST(DeclarerLead, TheShortHandsKingGoesFirstWhereTheTopCardsLeaveAFinesse) {
  playtest::sSituationRecords r;
  r.mDeal("T98.JT85.-.QT9875", "KQ7532.6.K642.A4", "AJ64.Q2.QT9.KJ32", "-.AK9743.AJ8753.6");
  const int seats[2][4] = {{NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[2][4] = {{{CLUBS, NINE}, {CLUBS, FOUR}, {CLUBS, KING}, {CLUBS, SIX}},
                              {{CLUBS, DEUCE}, {HEARTS, THREE}, {CLUBS, FIVE}, {CLUBS, ACE}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = EAST;
  r.tricksWon[PartnershipOf(NORTH)] = 1;
  r.tricksWon[PartnershipOf(EAST)] = 1;
  auto s = r.mDeclarer(EAST, BID(3, NOTRUMP), WEST, 2, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{DIAMONDS, KING}));
}

// South in 6 notrump wins the heart lead with the king; dummy, void in hearts, holds the top
// spades, diamonds and clubs. The tricks count as all sure with the clubs' K Q split, dummy's
// A J T 2 opposite 9 8 7 6 5 4 3, but when one defender holds both, the club given up lets the
// defenders run the hearts if South's bare ace, its only top card, has gone. The ace waits. In
// 1 notrump the hearts they would run cannot beat the contract, and the ace goes first as before.
TEST(DeclarerLead, TheLastStopperOfTheDefendersWinnersWaitsWhileTheSafeCountRestsOnASplit) {
  struct Case {
    int level;
    bool heartLed;
  } cases[] = {{6, false}, {1, true}};
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("AKQ32.-.AKQ2.AJT2", "876.5432.T98765.-", "54.AK.43.9876543", "JT9.QJT9876.J.KQ");
    const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
    const sCard tricks[1][4] = {{{HEARTS, QUEEN}, {SPADES, THREE}, {HEARTS, DEUCE}, {HEARTS, KING}}};
    r.mPlay(seats, tricks);
    r.leaders[1] = SOUTH;
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    auto s = r.mDeclarer(SOUTH, BID(c.level, NOTRUMP), SOUTH, 1, 0);
    EXPECT_EQ(playtest::DeclarersCard(*s).m_suit == HEARTS, c.heartLed) << c.level << " notrump";
  }
}

// East in 3 notrump won the club lead and led a diamond to dummy's queen. Dummy's bare king now
// blocks East's A 8 6 5 3, and East's bare ace of spades blocks dummy's K 7 6 5 4 3: the king is
// led now, costing nothing, and the spade to the ace follows for East to run the diamonds. A spade
// led first leaves the king to block them, with the ace gone as the way back. So too with fewer
// sure tricks elsewhere, when the tricks the spades would set up count for more.
struct BlockingKingCase {
  const char *north, *east, *south, *west;
  int clubs[4];  // the first trick, South's lead first
};
const BlockingKingCase kBlockingKings[] = {
    {"QJT.JT54.J94.KQ8", "A.K72.A86532.A95", "982.863.T7.T7632", "K76543.AQ9.KQ.J4", {SIX, FOUR, QUEEN, ACE}},
    {"QJT82.J8.J94.KQ8", "A.72.A86532.A953", "9.K6543.T7.T7642", "K76543.AQT9.KQ.J", {SIX, JACK, KING, ACE}},
};
TEST(DeclarerLead, TheBareKingThatBlocksThePartnersRunIsLedBeforeTheSuitThePartnersAceBlocks) {
  for (const auto& c : kBlockingKings) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, c.south, c.west);
    const int seats[2][4] = {{SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH}};
    const sCard tricks[2][4] = {
        {{CLUBS, c.clubs[0]}, {CLUBS, c.clubs[1]}, {CLUBS, c.clubs[2]}, {CLUBS, c.clubs[3]}},
        {{DIAMONDS, DEUCE}, {DIAMONDS, SEVEN}, {DIAMONDS, QUEEN}, {DIAMONDS, FOUR}}};
    r.mPlay(seats, tricks);
    r.leaders[2] = WEST;
    r.tricksWon[PartnershipOf(EAST)] = 2;
    auto s = r.mDeclarer(WEST, BID(3, NOTRUMP), EAST, 2, 0);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, DIAMONDS) << c.west;
    EXPECT_EQ(card.m_mask, KING) << c.west;
  }
}

// South in 3 notrump won the spade lead with the ace and has no other way in. Dummy's bare ace of
// diamonds blocks South's K Q J T 9, and South's ace of clubs, beside the four, blocks dummy's
// K Q J T 3 2. A diamond to the ace goes first: the two of clubs comes back to the ace, South runs
// the diamonds and the four of clubs crosses to dummy's run, twelve tricks. The ace of clubs
// cashed first leaves the diamonds stranded under dummy's ace, two tricks short of the contract.
TEST(DeclarerLead, ThePartnersBlockingAceIsCrossedToFirstWhenTheLowCardBesideTheHandsBlockingAceCrossesBack) {
  playtest::sSituationRecords r;
  r.mDeal("543.T76.A.KQJT32", "9876.J98.5432.65", "A2.5432.KQJT9.A4", "KQJT.AKQ.876.987");
  const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[1][4] = {{{SPADES, KING}, {SPADES, THREE}, {SPADES, SIX}, {SPADES, ACE}}};
  r.mPlay(seats, tricks);
  r.leaders[1] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 1;
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 1, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, DIAMONDS);
}

// West in 3 notrump: South won the spade lead with the ace and dummy the spade back with the king.
// Dummy's Q 6 of diamonds block West's A K J 9 4 3 and West's bare jack blocks dummy's A K Q 9 8 2
// of hearts. The queen stays as the way back: the heart goes to the jack, the diamond comes back
// to the queen for the hearts, and the six of diamonds is left to cross to West's run.
TEST(DeclarerLead, TheBlockingQueenWithALowCardBesideItStaysAsTheWayBack) {
  playtest::sSituationRecords r;
  r.mDeal("J9432.T7654.T8.A", "KQ8.AKQ982.Q6.95", "AT75.3.752.J6432", "6.J.AKJ943.KQT87");
  const int seats[2][4] = {{NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[2][4] = {{{SPADES, THREE}, {SPADES, EIGHT}, {SPADES, ACE}, {SPADES, SIX}},
                              {{SPADES, TEN}, {CLUBS, SEVEN}, {SPADES, DEUCE}, {SPADES, KING}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = EAST;
  r.tricksWon[PartnershipOf(WEST)] = 1;
  r.tricksWon[PartnershipOf(NORTH)] = 1;
  auto s = r.mDeclarer(EAST, BID(3, NOTRUMP), WEST, 2, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS);
  EXPECT_LT(card.m_mask, JACK);
}

// East in 6 diamonds keeps the ace of trumps above South's ten, the defenders' last; dummy, on lead
// and out of trumps, holds A K Q J 5 4 3 2 of clubs, which East's singleton ten blocks, and the
// seven of spades to East's ace. A low club to the ten leaves East to draw the ten with no way back
// to the clubs: dummy crosses with the spade, East draws the trump and leads the ten of clubs over.
TEST(DeclarerLead, TheLongHandWithNoTrumpDoesNotUnblockToThePartnerWhoMustDrawTheLastTrump) {
  playtest::sSituationRecords r;
  r.mDeal("KT953.AJT865.3.6", "AQJ864.Q9.AK92.T", "2.K7432.T754.987", "7.-.QJ86.AKQJ5432");
  const int seats[4][4] = {{SOUTH, WEST, NORTH, EAST}, {WEST, NORTH, EAST, SOUTH}, {EAST, SOUTH, WEST, NORTH},
                           {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[4][4] = {{{HEARTS, THREE}, {DIAMONDS, EIGHT}, {HEARTS, EIGHT}, {HEARTS, NINE}},
                              {{DIAMONDS, SIX}, {DIAMONDS, THREE}, {DIAMONDS, KING}, {DIAMONDS, FOUR}},
                              {{DIAMONDS, DEUCE}, {DIAMONDS, FIVE}, {DIAMONDS, JACK}, {SPADES, THREE}},
                              {{DIAMONDS, QUEEN}, {SPADES, FIVE}, {DIAMONDS, NINE}, {DIAMONDS, SEVEN}}};
  r.mPlay(seats, tricks);
  r.leaders[4] = WEST;
  r.tricksWon[PartnershipOf(EAST)] = 4;
  auto s = r.mDeclarer(WEST, BID(6, DIAMONDS), EAST, 4, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, SPADES);
}

// South in 4 spades drew three rounds of trumps, East showing out on the second, and ruffed a
// heart: South holds no trump, dummy the ace above West's nine, the defenders' last. South's
// A K 7 2 of clubs face dummy's Q T 5 3 and the side's sure tricks make the contract, with
// 9 5 3 of diamonds toward dummy's K 6. A diamond led now hands East the lead to cash the ace and
// queen and force out the ace of trumps with the third round, leaving West's nine to ruff a
// club. South crosses with a low club to the queen for dummy to draw the last trump.
TEST(DeclarerLead, TheHandWithNoTrumpCrossesToThePartnerToDrawTheLastTrumpWhenTheSureTricksAreEnough) {
  playtest::sSituationRecords r;
  r.mDeal("A743.AJ4.K6.QT53", "T.QT72.AQJT4.864", "KQJ6.K9.953.AK72", "9852.8653.872.J9");
  const int seats[6][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST},
                           {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[6][4] = {{{HEARTS, EIGHT}, {HEARTS, JACK}, {HEARTS, QUEEN}, {HEARTS, KING}},
                              {{SPADES, QUEEN}, {SPADES, DEUCE}, {SPADES, THREE}, {SPADES, TEN}},
                              {{SPADES, KING}, {SPADES, FIVE}, {SPADES, FOUR}, {CLUBS, FOUR}},
                              {{SPADES, JACK}, {SPADES, EIGHT}, {SPADES, SEVEN}, {DIAMONDS, FOUR}},
                              {{HEARTS, NINE}, {HEARTS, THREE}, {HEARTS, ACE}, {HEARTS, DEUCE}},
                              {{HEARTS, FOUR}, {HEARTS, SEVEN}, {SPADES, SIX}, {HEARTS, FIVE}}};
  r.mPlay(seats, tricks);
  r.leaders[6] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 6;
  auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 6, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{CLUBS, DEUCE})) << "led " << card.m_suit << "/" << card.m_mask;
}

// South in 4 hearts is void in diamonds; West showed out of them at trick two. Dummy leads its
// last diamond and East plays the king: West behind holds trumps and no diamond, so a low ruff
// would be overruffed by any of the ten, nine or six. South ruffs above all but the queen.
TEST(DeclarerCard, ThirdHandRuffsAboveTheOverruffOfALeftHandOpponentWhoShowedOut) {
  playtest::sSituationRecords r;
  r.mDeal("KT64.532.J5.T842", "3.Q.AKQT9876432.", "A92.AKJ87..QJ953", "QJ875.T964..AK76");
  const int seats[4][4] = {
      {WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[4][4] = {{{SPADES, QUEEN}, {SPADES, KING}, {SPADES, THREE}, {SPADES, DEUCE}},
                              {{DIAMONDS, JACK}, {DIAMONDS, QUEEN}, {HEARTS, SEVEN}, {CLUBS, SIX}},
                              {{SPADES, NINE}, {SPADES, EIGHT}, {SPADES, TEN}, {DIAMONDS, DEUCE}},
                              {{DIAMONDS, FIVE}, {DIAMONDS, KING}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(SOUTH)] = 3;
  auto s = r.mDeclarer(SOUTH, BID(4, HEARTS), SOUTH, 3, 2);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS);
  EXPECT_GE(card.m_mask, JACK);
}

// South in 3 notrump; West led the seven of hearts from A J 8 7 6 and dummy's queen won. Dummy's
// ace of diamonds finds South void after the five. South's 9 5 3 of hearts hold West's A J 8 6 to
// three tricks, where a heart thrown lets the eight win as well: South throws a spade from Q 5 3,
// spare under dummy's ace and king.
TEST(DeclarerCard, TheDiscardAtNotrumpKeepsTheGuardsOfTheSuitTheDefendersLed) {
  playtest::sSituationRecords r;
  r.mDeal("AK7.KQ.AQ98432.6", "J864.T2.J6.Q8543", "Q53.9543.5.AKJ72", "T92.AJ876.KT7.T9");
  const int seats[4][4] = {{WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST},
                           {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[4][4] = {
      {{HEARTS, SEVEN}, {HEARTS, QUEEN}, {HEARTS, DEUCE}, {HEARTS, FOUR}},
      {{SPADES, SEVEN}, {SPADES, FOUR}, {SPADES, QUEEN}, {SPADES, DEUCE}},
      {{DIAMONDS, FIVE}, {DIAMONDS, SEVEN}, {DIAMONDS, QUEEN}, {DIAMONDS, SIX}},
      {{DIAMONDS, ACE}, {DIAMONDS, JACK}, {CLUBS, DEUCE}, {CLUBS, DEUCE}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(SOUTH)] = 3;
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 3, 2);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, SPADES) << card.m_mask;
}

// East in 3 notrump won the first diamond with dummy's ace and leads the ten; South covers with
// the jack. Dummy's K 9 8 4 2, with no way in outside the suit, face the queen alone out: dummy
// ducks, and the suit loses that round wherever the queen is, the king kept to draw it or to run
// the suit afterwards from East's seven. The king spent now leaves South's queen over dummy's
// long cards with no way back to them.
TEST(DeclarerCard, DummyDucksTheCoveredTenWithTheLongSuitsOnlyWayInAgainstTheLastCardOut) {
  playtest::sSituationRecords r;
  r.mDeal("J864.KQJ.6.QJ982", "AKQ5.A64.T73.AK5", "T32.T973.QJ5.764", "97.852.AK9842.T3");
  const int seats[4][4] = {{NORTH, EAST, SOUTH, WEST}, {EAST, SOUTH, WEST, NORTH}, {WEST, NORTH, EAST, SOUTH},
                           {EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[4][4] = {
      {{SPADES, FOUR}, {SPADES, QUEEN}, {SPADES, TEN}, {SPADES, SEVEN}},
      {{DIAMONDS, THREE}, {DIAMONDS, FIVE}, {DIAMONDS, ACE}, {DIAMONDS, SIX}},
      {{SPADES, NINE}, {SPADES, SIX}, {SPADES, KING}, {SPADES, DEUCE}},
      {{DIAMONDS, TEN}, {DIAMONDS, JACK}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(EAST)] = 3;
  auto s = r.mDeclarer(WEST, BID(3, NOTRUMP), EAST, 3, 2);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{DIAMONDS, DEUCE}));
}

// South in 3 notrump, void in hearts, throws a spade on West's ace, keeping the winners of the
// minors. From J 9 opposite dummy's A Q T 7 4 the nine goes: the discard unblocks nothing in the
// trick, and the jack kept leads through the king for the finesse.
TEST(DeclarerCard, TheDiscardIsTheLowestCardOfTheSuitThrownFrom) {
  playtest::sSituationRecords r;
  r.mDeal("AQT74.KQ32.32.32", "532.7654.7654.54", "J9.-.AKQJ.AKQJT98", "K86.AJT98.T98.76");
  const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[1][4] = {{{HEARTS, ACE}, {HEARTS, DEUCE}, {HEARTS, FOUR}, {}}};
  r.mPlay(seats, tricks, 3);
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 0, 3);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{SPADES, NINE}));
}

// East in 1 notrump, out of diamonds, discards on South's fourth one from J 8 5 2 of spades, A K 9
// of hearts and A Q J of clubs, dummy holding K T 4 of spades and T 7 5 4 2 of clubs. The club
// jack beside the ace and queen is a trick against North's king, or a third finesse through it,
// though the plan counts dummy's ten its equal: a spade goes.
TEST(DeclarerCard, TheDiscardKeepsTheHonourThatOnlyOneDefendersCardBeats) {
  playtest::sSituationRecords r;
  r.mDeal("A6.T764.A62.K986", "J852.AK9.JT.AQJ3", "Q973.J832.KQ985.-", "KT4.Q5.743.T7542");
  const int seats[4][4] = {{SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST},
                           {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[4][4] = {
      {{DIAMONDS, EIGHT}, {DIAMONDS, THREE}, {DIAMONDS, ACE}, {DIAMONDS, TEN}},
      {{DIAMONDS, SIX}, {DIAMONDS, JACK}, {DIAMONDS, QUEEN}, {DIAMONDS, FOUR}},
      {{DIAMONDS, KING}, {DIAMONDS, SEVEN}, {DIAMONDS, DEUCE}, {CLUBS, THREE}},
      {{DIAMONDS, NINE}, {SPADES, FOUR}, {HEARTS, FOUR}, {}}};
  r.mPlay(seats, tricks, 3);
  r.tricksWon[PartnershipOf(SOUTH)] = 3;
  auto s = r.mDeclarer(EAST, BID(1, NOTRUMP), EAST, 3, 3);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, SPADES) << card.m_suit << " " << card.m_mask;
}

// North in 2 notrump, out of clubs, discards on West's fourth one. Dummy's A K 3 2 of hearts take
// the rounds that North's Q 7 5 can: the five is spare, where a diamond thrown from Q 9 4 bares
// the queen under the defenders' ace and king, and a spade from K Q T 2 opposite A 9 6 gives up
// the fourth round when they split three-two.
TEST(DeclarerCard, TheDiscardAtNotrumpKeepsTheHonourGuardedUnderTheDefendersTopCards) {
  playtest::sSituationRecords r;
  r.mDeal("KQT2.Q75.Q94.Q83", "J873.64.J865.A52", "A964.AK32.T73.74", "5.JT98.AK2.KJT96");
  const int seats[4][4] = {{EAST, SOUTH, WEST, NORTH},
                           {WEST, NORTH, EAST, SOUTH},
                           {EAST, SOUTH, WEST, NORTH},
                           {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[4][4] = {{{CLUBS, DEUCE}, {CLUBS, FOUR}, {CLUBS, KING}, {CLUBS, THREE}},
                              {{CLUBS, JACK}, {CLUBS, QUEEN}, {CLUBS, ACE}, {CLUBS, SEVEN}},
                              {{CLUBS, FIVE}, {SPADES, FOUR}, {CLUBS, SIX}, {CLUBS, EIGHT}},
                              {{CLUBS, TEN}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  r.tricksWon[PartnershipOf(WEST)] = 2;
  r.tricksWon[PartnershipOf(NORTH)] = 1;
  auto s = r.mDeclarer(NORTH, BID(2, NOTRUMP), NORTH, 3, 1);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{HEARTS, FIVE}));
}

// North in 2 notrump cashes the queen of diamonds; dummy, out of them, discards. Its A T 9 6 5 of
// hearts opposite North's void, the king, queen and jack out, set up a long card only after the
// defenders have won more rounds than the contract can spare: a heart is spare, while the six of
// clubs under K Q, opposite North's T 3 2, carries the third round over to North's ten.
TEST(DeclarerCard, TheDiscardAtNotrumpGivesUpTheLongSuitTheContractCannotAffordToSetUp) {
  playtest::sSituationRecords r;
  r.mDeal("QT7.-.Q96432.AT32", "983.KJ42.AT85.97", "KJ.AT965.KJ.KQ64", "A6542.Q873.7.J85");
  const int seats[6][4] = {{EAST, SOUTH, WEST, NORTH}, {SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH},
                           {WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[6][4] = {{{DIAMONDS, FIVE}, {DIAMONDS, JACK}, {DIAMONDS, SEVEN}, {DIAMONDS, SIX}},
                              {{DIAMONDS, KING}, {SPADES, SIX}, {DIAMONDS, FOUR}, {DIAMONDS, ACE}},
                              {{SPADES, NINE}, {SPADES, JACK}, {SPADES, ACE}, {SPADES, SEVEN}},
                              {{SPADES, DEUCE}, {SPADES, TEN}, {SPADES, THREE}, {SPADES, KING}},
                              {{CLUBS, FOUR}, {CLUBS, FIVE}, {CLUBS, ACE}, {CLUBS, SEVEN}},
                              {{DIAMONDS, QUEEN}, {DIAMONDS, EIGHT}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(WEST)] = 2;
  r.tricksWon[PartnershipOf(NORTH)] = 3;
  auto s = r.mDeclarer(SOUTH, BID(2, NOTRUMP), NORTH, 5, 2);
  EXPECT_EQ(playtest::DeclarersCard(*s).m_suit, HEARTS);
}

// South in 4 spades with A K Q T 4 3 opposite dummy's J 9 5 has drawn one round; West, who opened
// 3 hearts, and East still hold a trump each. Dummy's 6 3 of hearts can ruff the third round of
// South's J 8 7, and one more round of trumps leaves it a trump for that ruff: South draws it first
// rather than give the defence the lead twice in hearts while their trumps are still out.
// West in 3 spades: dummy ruffed the third diamond with one of its two trumps and is on lead for
// the last time with Q J T 7 2 of hearts opposite West's A 8 3, South holding the king. West can
// draw trumps from its own hand; dummy's one lead is the heart queen through the king, which a
// trump would throw away.
TEST(DeclarerLead, DummyOnLeadForTheLastTimeTakesTheFinesseRatherThanLeadATrump) {
  playtest::sSituationRecords r;
  r.mDeal("873.654.AKT4.842", "64.QJT72.J6.JT73", "T9.K9.Q9875.KQ65", "AKQJ52.A83.32.A9");
  const int seats[3][4] = {{NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[3][4] = {{{DIAMONDS, KING}, {DIAMONDS, SIX}, {DIAMONDS, NINE}, {DIAMONDS, DEUCE}},
                              {{DIAMONDS, ACE}, {DIAMONDS, JACK}, {DIAMONDS, FIVE}, {DIAMONDS, THREE}},
                              {{DIAMONDS, TEN}, {SPADES, FOUR}, {DIAMONDS, SEVEN}, {CLUBS, NINE}}};
  r.mPlay(seats, tricks);
  r.leaders[3] = EAST;
  r.tricksWon[PartnershipOf(WEST)] = 1;
  r.tricksWon[PartnershipOf(NORTH)] = 2;
  auto s = r.mDeclarer(EAST, BID(3, SPADES), WEST, 3, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS);
}

// West in 2 spades: dummy won the diamond ace and is on lead with A 9 of trumps, its one way back,
// and J T 6 of clubs opposite West's A Q 9 2, the king out; West keeps J 3 2 of trumps. The club
// jack is led for the finesse, and the trump ace stays to come back and lead clubs again: cashed
// now, it leaves dummy one lead toward the clubs.
TEST(DeclarerLead, DummyTakesTheFinesseBeforeItCashesTheTrumpAceThatIsItsOneWayBack) {
  playtest::sSituationRecords r;
  r.mDeal("Q74.J84.K932.753", "A95.7653.A65.JT6", "K86.AT2.JT84.K84", "JT32.KQ9.Q7.AQ92");
  const int seats[4][4] = {
      {NORTH, EAST, SOUTH, WEST}, {WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[4][4] = {{{DIAMONDS, DEUCE}, {DIAMONDS, FIVE}, {DIAMONDS, TEN}, {DIAMONDS, QUEEN}},
                              {{SPADES, TEN}, {SPADES, SEVEN}, {SPADES, FIVE}, {SPADES, KING}},
                              {{DIAMONDS, FOUR}, {DIAMONDS, SEVEN}, {DIAMONDS, NINE}, {DIAMONDS, ACE}},
                              {{}, {}, {}, {}}};
  r.mPlay(seats, tricks, 0);
  r.tricksWon[PartnershipOf(WEST)] = 2;
  r.tricksWon[PartnershipOf(NORTH)] = 1;
  auto s = r.mDeclarer(EAST, BID(2, SPADES), WEST, 3, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, CLUBS) << "led " << card.m_suit << "/" << card.m_mask;
}

// West in 4 spades with T 9 8 5 2 opposite dummy's A K J 4: South showed out on the ace, so North
// holds Q 7 6 3. West overtook dummy's king of diamonds with the ace and is on lead for the last
// time, with no way back outside trumps. A spade now takes the marked finesse through North's queen;
// a club, given up for dummy to ruff the next, throws that chance away.
TEST(DeclarerLead, TheHandOnLeadForTheLastTimeTakesTheMarkedTrumpFinesse) {
  playtest::sSituationRecords r;
  r.mDeal("Q763.86.T873.AQ3", "AKJ4.AKQJ7.KQ.85", "-.T953.J9652.K972", "T9852.42.A4.JT64");
  const int seats[4][4] = {
      {NORTH, EAST, SOUTH, WEST}, {EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH}, {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[4][4] = {{{DIAMONDS, THREE}, {DIAMONDS, QUEEN}, {DIAMONDS, DEUCE}, {DIAMONDS, FOUR}},
                              {{SPADES, ACE}, {HEARTS, FIVE}, {SPADES, FIVE}, {SPADES, THREE}},
                              {{DIAMONDS, KING}, {DIAMONDS, FIVE}, {DIAMONDS, ACE}, {DIAMONDS, SEVEN}},
                              {{}, {}, {}, {}}};
  r.mPlay(seats, tricks, 0);
  r.tricksWon[PartnershipOf(WEST)] = 3;
  auto s = r.mDeclarer(WEST, BID(4, SPADES), WEST, 3, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, SPADES) << "led " << card.m_suit << "/" << card.m_mask;
}

// East in 4 hearts with J 9 7 6 opposite dummy's A Q 4 3 has cashed the ace and king of spades,
// dummy throwing a club, and is on lead for the last time: East holds nothing higher than the 7
// outside trumps, dummy A K Q T 5 3 of diamonds. A trump now takes the finesse through South
// toward the ace and queen; the club, given up for a ruff in dummy, or the spade ruffed there,
// leaves the lead in the wrong hand.
TEST(DeclarerLead, TheHandOnLeadForTheLastTimeTakesTheTrumpFinesseTowardThePartnersAceQueen) {
  playtest::sSituationRecords r;
  r.mDeal("QT965.T82.98.AQT", "AK4.J976.742.972", "J832.K5.J6.KJ654", "7.AQ43.AKQT53.83");
  const int seats[2][4] = {{SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[2][4] = {{{SPADES, DEUCE}, {SPADES, SEVEN}, {SPADES, QUEEN}, {SPADES, KING}},
                              {{SPADES, ACE}, {SPADES, THREE}, {CLUBS, THREE}, {SPADES, SIX}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = EAST;
  r.tricksWon[PartnershipOf(EAST)] = 2;
  auto s = r.mDeclarer(EAST, BID(4, HEARTS), EAST, 2, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS) << "led " << card.m_suit << "/" << card.m_mask;
}

// North in 1 club with A Q 9 5 2 opposite dummy's lone six, the king out, has crossed to dummy's
// spade ace, its one way in. Dummy holds no short suit and so no ruff for its trump: the six led
// now takes the finesse toward the ace and queen, the only time it can, where the ten of diamonds
// toward North's A 9 hands the lead away with the finesse never taken.
TEST(DeclarerLead, TheShortTrumpHandWithNoRuffsLeadsItsTrumpTowardThePartnersAceQueen) {
  playtest::sSituationRecords r;
  r.mDeal("98.AKJ.AQ9.AQ952", "Q7.Q765.K8742.KT", "AT543.T942.T53.6", "KJ62.83.J6.J8743");
  const int seats[2][4] = {{EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[2][4] = {{{DIAMONDS, FOUR}, {DIAMONDS, FIVE}, {DIAMONDS, JACK}, {DIAMONDS, QUEEN}},
                              {{SPADES, NINE}, {SPADES, SEVEN}, {SPADES, ACE}, {SPADES, SIX}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = SOUTH;
  r.tricksWon[PartnershipOf(NORTH)] = 2;
  auto s = r.mDeclarer(SOUTH, BID(1, CLUBS), NORTH, 2, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{CLUBS, SIX})) << "led " << card.m_suit << "/" << card.m_mask;
}

// East in 4 spades with A K T 9 4 opposite dummy's Q 6 5 3: South showed out on the king, so North
// holds J 8 of the J 8 7 2. Dummy won the king of hearts and holds 6 5 of trumps, its last, over
// East's A T 9, with J 2 of clubs opposite K 8 7 5 3. Dummy's trumps are the ruffs of the clubs:
// a club goes now, not a trump for the marked finesse that draws them.
TEST(DeclarerLead, TheShortTrumpHandKeepsItsTrumpsForRuffsOverTheMarkedFinesse) {
  playtest::sSituationRecords r;
  r.mDeal("J872.986.J87.Q96", "AKT94.A.KT.K8753", "-.QJ542.AQ952.AT4", "Q653.KT73.643.J2");
  const int seats[4][4] = {
      {SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH}, {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[4][4] = {{{HEARTS, QUEEN}, {HEARTS, THREE}, {HEARTS, SIX}, {HEARTS, ACE}},
                              {{SPADES, KING}, {HEARTS, FIVE}, {SPADES, THREE}, {SPADES, DEUCE}},
                              {{SPADES, FOUR}, {DIAMONDS, NINE}, {SPADES, QUEEN}, {SPADES, SEVEN}},
                              {{HEARTS, KING}, {HEARTS, EIGHT}, {DIAMONDS, TEN}, {HEARTS, DEUCE}}};
  r.mPlay(seats, tricks);
  r.leaders[4] = WEST;
  r.tricksWon[PartnershipOf(WEST)] = 4;
  auto s = r.mDeclarer(WEST, BID(4, SPADES), EAST, 4, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card.m_suit, SPADES) << "led " << card.m_suit << "/" << card.m_mask;
}

TEST(DeclarerLead, TrumpsAreDrawnFirstWhenTheShortHandKeepsEnoughForItsRuffs) {
  playtest::sSituationRecords r;
  r.mDeal("J95.63.K432.AKJ3", "87.K.QJT876.9862", "AKQT43.J87.A5.75", "62.AQT9542.9.QT4");
  const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[2][4] = {{{CLUBS, QUEEN}, {CLUBS, ACE}, {CLUBS, DEUCE}, {CLUBS, FIVE}},
                              {{SPADES, FIVE}, {SPADES, SEVEN}, {SPADES, ACE}, {SPADES, SIX}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 2;
  r.mShowLength(WEST, HEARTS, 7);
  auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 2, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, SPADES);
}

// Trumps led with the ace out and no honour opposite the hand's king. South in 3 diamonds doubled:
// West cashed the ace of hearts, East's suit, and the ace of clubs and led a club to dummy's king;
// dummy holds K T 8 4 of trumps opposite 9 6 3 2, the defenders A Q J 7 5. North in 2 hearts won
// East's king of clubs with dummy's ace; dummy holds K 8 7 6 opposite T 9 5 2, the defenders
// A Q J 4 3. The king is no top trump to cash: led into them it wins nothing, falling to the ace
// while the other honours take their rounds too. The low trump leaves the king to win a round once
// the ace has gone.
struct KingOfTrumpsCase {
  const char* north;
  const char* east;
  const char* south;
  const char* west;
  int declarer;
  TCall contract;
  int doubling;
  int tricks;  // tricks played, dummy on lead to the next
  sCard played[3][4];
  int leaders[3];
  int shownSeat, shownSuit, shownLength;
  sCard want;
};
const KingOfTrumpsCase kKingsOfTrumps[] = {
    {"JT764.Q9.KT84.K9", "AQ95.J8653.A.Q75", "K3.KT742.9632.32", "82.A.QJ75.AJT864", SOUTH, BID(3, DIAMONDS), 1, 3,
     {{{HEARTS, ACE}, {HEARTS, NINE}, {HEARTS, THREE}, {HEARTS, DEUCE}},
      {{CLUBS, ACE}, {CLUBS, NINE}, {CLUBS, SEVEN}, {CLUBS, DEUCE}},
      {{CLUBS, FOUR}, {CLUBS, KING}, {CLUBS, FIVE}, {CLUBS, THREE}}},
     {WEST, WEST, WEST}, EAST, HEARTS, 5, {DIAMONDS, FOUR}},
    {"AJ73.T952.T43.42", "T92.Q43.A52.KQT3", "Q84.K876.K97.AJ7", "K65.AJ.QJ86.9865", NORTH, BID(2, HEARTS), 0, 1,
     {{{CLUBS, KING}, {CLUBS, ACE}, {CLUBS, FIVE}, {CLUBS, FOUR}}, {}, {}},
     {EAST, 0, 0}, SOUTH, CLUBS, 3, {HEARTS, SIX}},
};
TEST(DeclarerLead, TheKingOfTrumpsIsNotLedIntoTheAceWithNoHonourOpposite) {
  for (const auto& c : kKingsOfTrumps) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, c.south, c.west);
    const int onLead = (c.declarer + 2) % 4;
    for (int t = 0; t < c.tricks; ++t) {
      r.leaders[t] = c.leaders[t];
      for (int p = 0; p < 4; ++p) {
        const int seat = (c.leaders[t] + p) % 4;
        r.plays(t, p) = c.played[t][p];
        r.hands[seat].m_holdings[c.played[t][p].m_suit] &= ~c.played[t][p].m_mask;
        --r.hands[seat].m_lengths[c.played[t][p].m_suit];
      }
    }
    r.leaders[c.tricks] = onLead;
    r.tricksWon[PartnershipOf(onLead)] = 1;
    r.tricksWon[PartnershipOf((onLead + 1) % 4)] = c.tricks - 1;
    r.doubling = c.doubling;
    r.mShowLength(c.shownSeat, c.shownSuit, c.shownLength);
    auto s = r.mDeclarer(onLead, c.contract, c.declarer, c.tricks, 0);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card, c.want) << "dummy " << (onLead == NORTH ? c.north : c.south) << " led " << card.m_suit << "/"
                            << card.m_mask;
  }
}

// East in 2 spades lost the ace and king of hearts and won the queen of trumps led from dummy's
// 9 8; East holds K T 5 3 of trumps opposite the 9, the defenders A 7 6 and the jack. With one
// card only between the king and the ten, the king is cashed: it drives out the ace or drops the
// jack and leaves the ten the master, where the low trump lets South's jack win cheaply.
TEST(DeclarerLead, TheKingOfTrumpsIsCashedWithOneDefendersCardBetweenItAndTheTenBelow) {
  playtest::sSituationRecords r;
  r.mDeal("A762.82.432.KT97", "KQT53.Q3.J765.64", "J4.AT97654.AT.A5", "98.KJ.KQ98.QJ832");
  const int seats[3][4] = {{SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}, {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[3][4] = {{{HEARTS, ACE}, {HEARTS, JACK}, {HEARTS, EIGHT}, {HEARTS, THREE}},
                              {{HEARTS, FOUR}, {HEARTS, KING}, {HEARTS, DEUCE}, {HEARTS, QUEEN}},
                              {{SPADES, EIGHT}, {SPADES, DEUCE}, {SPADES, QUEEN}, {SPADES, FOUR}}};
  r.mPlay(seats, tricks);
  r.leaders[3] = EAST;
  r.tricksWon[PartnershipOf(EAST)] = 2;
  r.tricksWon[PartnershipOf(SOUTH)] = 1;
  auto s = r.mDeclarer(EAST, BID(2, SPADES), EAST, 3, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{SPADES, KING})) << "led " << card.m_suit << "/" << card.m_mask;
}

// South in 4 hearts won the club lead and cashed the ace of trumps, dummy's singleton falling;
// South holds Q T 9 6 2 of trumps, the defenders K J 8 7, dummy none. A low trump led lets a
// defender win with the eight or seven, which would never take a trick; the ten (or the nine)
// costs them the jack or king, and South's low trumps outlast theirs.
TEST(DeclarerLead, TheTopOfTheRunBelowTheTopTrumpIsLedOppositeTheVoid) {
  playtest::sSituationRecords r;
  r.mDeal("Q763.5.A875.8643", "852.K74.9642.752", "AK4.AQT962.KQ3.A", "JT9.J83.JT.KQJT9");
  const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[2][4] = {{{CLUBS, KING}, {CLUBS, THREE}, {CLUBS, DEUCE}, {CLUBS, ACE}},
                              {{HEARTS, ACE}, {HEARTS, THREE}, {HEARTS, FIVE}, {HEARTS, FOUR}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 2;
  auto s = r.mDeclarer(SOUTH, BID(4, HEARTS), SOUTH, 2, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_TRUE(card == (sCard{HEARTS, TEN}) || card == (sCard{HEARTS, NINE}))
      << "led " << card.m_suit << "/" << card.m_mask;
}

// North in 3 notrump crossed to dummy's bare king of clubs and ran two diamonds, West showing out;
// North holds Q T 9 5 of clubs, dummy none, the defenders A J 8 7 4. A low club led lets the
// seven or eight win a trick; the ten (or the nine) costs them the jack, and North's clubs are set
// up as soon.
TEST(DeclarerLead, TheTopOfTheRunBelowTheTopCardIsLedAtNotrumpOppositeTheVoid) {
  playtest::sSituationRecords r;
  r.mDeal("-.AK4.AKQJ8.QT953", "A54.QJ.6543.AJ42", "QJT9872.T3.T97.K", "K63.987652.2.876");
  const int seats[3][4] = {{EAST, SOUTH, WEST, NORTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[3][4] = {{{CLUBS, DEUCE}, {CLUBS, KING}, {CLUBS, SIX}, {CLUBS, THREE}},
                              {{DIAMONDS, TEN}, {DIAMONDS, DEUCE}, {DIAMONDS, EIGHT}, {DIAMONDS, THREE}},
                              {{DIAMONDS, NINE}, {HEARTS, DEUCE}, {DIAMONDS, JACK}, {DIAMONDS, FOUR}}};
  r.mPlay(seats, tricks);
  r.leaders[3] = NORTH;
  r.tricksWon[PartnershipOf(NORTH)] = 3;
  auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), NORTH, 3, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_TRUE(card == (sCard{CLUBS, TEN}) || card == (sCard{CLUBS, NINE}))
      << "led " << card.m_suit << "/" << card.m_mask;
}

// South in 5 diamonds won West's lead of the 9 of spades with the queen, cashed the ace of trumps
// and the ace and king of clubs, dummy unblocking the jack. South is void in clubs, dummy's queen a
// winner with no way in to it, and the defenders keep the king and two more trumps: the trumps are
// drawn, rather than the ace of spades cashed into West's probable void.
TEST(DeclarerLead, TrumpsAreDrawnRatherThanASideAceCashedWhenThePartnersWinnerHasNoWayIn) {
  playtest::sSituationRecords r;
  r.mDeal("J852.Q93.874.QJ4", "KT64.AK.K2.T8652", "AQ73.T5.AQJ63.AK", "9.J87642.T95.973");
  const int seats[4][4] = {
      {WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[4][4] = {{{SPADES, NINE}, {SPADES, DEUCE}, {SPADES, FOUR}, {SPADES, QUEEN}},
                              {{DIAMONDS, ACE}, {DIAMONDS, FIVE}, {DIAMONDS, FOUR}, {DIAMONDS, DEUCE}},
                              {{CLUBS, KING}, {CLUBS, THREE}, {CLUBS, FOUR}, {CLUBS, DEUCE}},
                              {{CLUBS, ACE}, {CLUBS, SEVEN}, {CLUBS, JACK}, {CLUBS, FIVE}}};
  r.mPlay(seats, tricks);
  r.leaders[4] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 4;
  auto s = r.mDeclarer(SOUTH, BID(5, DIAMONDS), SOUTH, 4, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, DIAMONDS);
}

// South in 4 spades lost the first heart and drew the defenders' trumps in two rounds. South,
// void in diamonds, holds Q J 8 7 5 of trumps, two hearts to lose and Q T 6 of clubs, the ace and
// king of clubs out; dummy holds 9 6 of trumps, its only way in, over A K Q 2 of diamonds. South
// crosses with a low trump to cash the diamonds for the club losers, rather than lead a club and
// lose two of them.
TEST(DeclarerLead, TheHandVoidInThePartnersWinnersCrossesWithATrumpToCashThem) {
  playtest::sSituationRecords r;
  r.mDeal("9642.987.AKQ2.94", "T3.AKQJ.JT98.AK7", "AKQJ875.653..QT6", ".T42.76543.J8532");
  const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {EAST, SOUTH, WEST, NORTH}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[3][4] = {{{HEARTS, DEUCE}, {HEARTS, SEVEN}, {HEARTS, ACE}, {HEARTS, THREE}},
                              {{SPADES, THREE}, {SPADES, ACE}, {DIAMONDS, THREE}, {SPADES, DEUCE}},
                              {{SPADES, KING}, {DIAMONDS, FOUR}, {SPADES, FOUR}, {SPADES, TEN}}};
  r.mPlay(seats, tricks);
  r.leaders[3] = SOUTH;
  r.tricksWon[PartnershipOf(EAST)] = 1;
  r.tricksWon[PartnershipOf(SOUTH)] = 2;
  auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 3, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, SPADES);
  EXPECT_LT(card.m_mask, NINE);
}

// South in 4 hearts won the diamond lead in dummy, drew trumps in three rounds from dummy and
// cashed dummy's bare king of spades. Dummy, on lead, holds the two of trumps, void in spades, with
// J T 9 7 6 of clubs and 5 3 of diamonds; South holds A Q 6 4 of spades and the ace of trumps.
// Dummy's two is wanted to ruff South's third spade: led to South's ace, the two trumps fall on a
// round that draws nothing, and the ruff is gone. Dummy leads a club or a diamond instead.
TEST(DeclarerLead, TheHandVoidInThePartnersWinnersKeepsItsOneTrumpForTheRuffThere) {
  playtest::sSituationRecords r;
  r.mDeal("K.KQJ2.A53.JT976", "JT98.T6.KQJT8.52", "AQ643.A875.92.K4", "752.943.764.AQ83");
  const int seats[5][4] = {{WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST},
                           {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[5][4] = {{{DIAMONDS, SEVEN}, {DIAMONDS, ACE}, {DIAMONDS, EIGHT}, {DIAMONDS, DEUCE}},
                              {{HEARTS, KING}, {HEARTS, SIX}, {HEARTS, FIVE}, {HEARTS, THREE}},
                              {{HEARTS, QUEEN}, {HEARTS, TEN}, {HEARTS, SEVEN}, {HEARTS, FOUR}},
                              {{HEARTS, JACK}, {DIAMONDS, TEN}, {HEARTS, EIGHT}, {HEARTS, NINE}},
                              {{SPADES, KING}, {SPADES, EIGHT}, {SPADES, THREE}, {SPADES, DEUCE}}};
  r.mPlay(seats, tricks);
  r.leaders[5] = NORTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 5;
  auto s = r.mDeclarer(NORTH, BID(4, HEARTS), SOUTH, 5, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card.m_suit, HEARTS);
}

// South in 2 spades drew the defenders' trumps in three rounds, the last won in dummy with the ten.
// Dummy, on lead and void in diamonds, holds the four of trumps over K Q 8 2 of hearts and K T 9
// of clubs; South holds the six of trumps with A 4 3 of diamonds, East the T 9. The ace is
// South's one sure diamond trick, the four and three lose to East's cards: led across, the two
// last trumps fall together to reach one ace that waits anyway, and the ruff of South's diamond
// losers in dummy is gone. Dummy leads a heart or a club instead.
TEST(DeclarerLead, TheHandVoidInThePartnersLoneAceKeepsItsTrumpToRuffTheLosersBehindIt) {
  playtest::sSituationRecords r;
  r.mDeal("QT43.KQ82.85.KT9", "KJ.AJ5.T962.AJ52", "A865.76.AKQ43.73", "972.T943.J7.Q864");
  const int seats[5][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST},
                           {EAST, SOUTH, WEST, NORTH}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[5][4] = {{{DIAMONDS, JACK}, {DIAMONDS, FIVE}, {DIAMONDS, DEUCE}, {DIAMONDS, KING}},
                              {{SPADES, ACE}, {SPADES, SEVEN}, {SPADES, THREE}, {SPADES, JACK}},
                              {{SPADES, EIGHT}, {SPADES, DEUCE}, {SPADES, QUEEN}, {SPADES, KING}},
                              {{DIAMONDS, SIX}, {DIAMONDS, QUEEN}, {DIAMONDS, SEVEN}, {DIAMONDS, EIGHT}},
                              {{SPADES, FIVE}, {SPADES, NINE}, {SPADES, TEN}, {CLUBS, FIVE}}};
  r.mPlay(seats, tricks);
  r.leaders[5] = NORTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 4;
  r.tricksWon[PartnershipOf(EAST)] = 1;
  auto s = r.mDeclarer(NORTH, BID(2, SPADES), SOUTH, 5, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card.m_suit, SPADES);
}

// South in 2 hearts lost two diamonds, won the club switch with the bare ace and drew trumps in two
// rounds. South holds Q 9 8 of trumps and no club; dummy holds T 6 of trumps, its one way in, over
// K Q J of clubs. Every trump of dummy's does not beat South's lowest: South leads the eight for
// dummy to overtake with the ten and cash the clubs for South's spade losers, rather than lead a
// side suit and let the defenders cash their spades while the clubs wait.
TEST(DeclarerLead, TheHandVoidInThePartnersWinnersLeadsALowTrumpForThePartnerToOvertake) {
  playtest::sSituationRecords r;
  r.mDeal("84.T654.T72.KQJ4", "QJ32.J2.Q943.T93", "T96.AKQ98.J865.A", "AK75.73.AK.87652");
  const int seats[6][4] = {{WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH},
                           {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[6][4] = {{{DIAMONDS, KING}, {DIAMONDS, DEUCE}, {DIAMONDS, NINE}, {DIAMONDS, FIVE}},
                              {{DIAMONDS, ACE}, {DIAMONDS, SEVEN}, {DIAMONDS, THREE}, {DIAMONDS, SIX}},
                              {{CLUBS, FIVE}, {CLUBS, FOUR}, {CLUBS, THREE}, {CLUBS, ACE}},
                              {{HEARTS, ACE}, {HEARTS, THREE}, {HEARTS, FOUR}, {HEARTS, DEUCE}},
                              {{HEARTS, KING}, {HEARTS, SEVEN}, {HEARTS, FIVE}, {HEARTS, JACK}},
                              {{HEARTS, EIGHT}, {SPADES, FIVE}, {}, {}}};
  r.tricksWon[PartnershipOf(WEST)] = 2;
  r.tricksWon[PartnershipOf(SOUTH)] = 3;
  r.mPlay(seats, tricks, 0);
  auto s = r.mDeclarer(SOUTH, BID(2, HEARTS), SOUTH, 5, 0);
  TPlayMarks marks(0);
  sCard card;
  s->mComputeDeclarersPlay(card, marks, nullptr);
  EXPECT_EQ(card.m_suit, HEARTS);
  EXPECT_EQ(card.m_mask, EIGHT);
  // Dummy, third to play after West's discard, takes the trick with the ten as the lead meant.
  r.hands = r.dealt;
  r.mPlay(seats, tricks, 2);
  auto d = r.mDeclarer(NORTH, BID(2, HEARTS), SOUTH, 5, 2);
  EXPECT_EQ(playtest::DeclarersCard(*d, HEARTS, marks[HEARTS]).m_mask, TEN);
}

// South in 4 spades followed to two rounds of clubs and won the heart switch with the ace. Dummy,
// void in clubs now, holds A 9 3 of trumps, South K Q J 5 4 and the 7 6 of clubs, two losers for
// dummy to ruff; the defenders hold five trumps. The three rounds that draw them would take all
// of dummy's trumps, so South leads a club for the first ruff rather than a trump.
TEST(DeclarerLead, TrumpsWaitWhenTheRoundsThatDrawThemTakeTheShortHandsTrumpsForItsRuffs) {
  playtest::sSituationRecords r;
  r.mDeal("A93.J763.K975.82", "762.T98.T642.A95", "KQJ5.A42.Q3.7643", "T84.KQ5.AJ8.KQJT");
  const int seats[4][4] = {
      {WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[4][4] = {{{CLUBS, KING}, {CLUBS, DEUCE}, {CLUBS, FIVE}, {CLUBS, THREE}},
                              {{CLUBS, QUEEN}, {CLUBS, EIGHT}, {CLUBS, NINE}, {CLUBS, FOUR}},
                              {{HEARTS, KING}, {HEARTS, THREE}, {HEARTS, EIGHT}, {HEARTS, ACE}},
                              {{}, {}, {}, {}}};
  r.mPlay(seats, tricks, 0);
  r.tricksWon[PartnershipOf(WEST)] = 2;
  r.tricksWon[PartnershipOf(SOUTH)] = 1;
  auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 3, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, CLUBS);
}

// South in 3 hearts won the club lead with the ace and cashed the ace of trumps. The defenders keep
// the king and one more trump; dummy holds Q T 5 of trumps, void in diamonds, and South Q T 8 7 4
// of diamonds, the ace and king out, with J 7 3 2 of trumps. A trump led now loses to the king
// and a second comes back: dummy is left one trump for South's five diamond losers. South starts
// the ruffs, or a spade toward dummy's K Q, rather than lead a trump. With the king of trumps in
// dummy instead, one round draws the defenders' two if they split, and South draws it first.
struct ShortTrumpsForRuffsCase {
  const char* name;
  const char* north;
  const char* east;
  const char* west;
  bool trumpLed;
};

TEST(DeclarerLead, TrumpsWaitWhenTheDefendersShortTopTrumpStillLeavesTheShortHandTooFewForItsRuffs) {
  const ShortTrumpsForRuffsCase cases[] = {
      {"king out", "KQ763.QT54..8642", "AJ94.K6.AKJ9.QJT", "T52.98.6532.K973", false},
      {"king in dummy", "KQ763.KT54..8642", "AJ94.Q6.AKJ9.QJT", "T52.98.6532.K973", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, "8.AJ732.QT874.A5", c.west);
    const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[2][4] = {{{CLUBS, THREE}, {CLUBS, DEUCE}, {CLUBS, TEN}, {CLUBS, ACE}},
                                {{HEARTS, ACE}, {HEARTS, EIGHT}, {HEARTS, FOUR}, {HEARTS, SIX}}};
    r.mPlay(seats, tricks);
    r.leaders[2] = SOUTH;
    r.tricksWon[PartnershipOf(SOUTH)] = 2;
    auto s = r.mDeclarer(SOUTH, BID(3, HEARTS), SOUTH, 2, 0);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit == HEARTS, c.trumpLed);
  }
}

// South in 4 hearts lost the first round of trumps to West's ace and ruffed the third spade;
// West keeps the jack of trumps, above dummy's 9 7, South K 8 6 5 2 and Q 8 6 3 of diamonds
// opposite dummy's A 9. Dummy can ruff a diamond only after the defenders have won one, and can
// be overruffed then: the king draws the jack first, at the cost of a single trump of dummy's.
TEST(DeclarerLead, TheDefendersLastTrumpIsDrawnWhenItBeatsTheShortHandsTrumps) {
  playtest::sSituationRecords r;
  r.mDeal("AKJ.974.A9.QJ763", "7632.T.JT74.T542", "T8.KQ86532.Q863.", "Q954.AJ.K52.AK98");
  const int seats[4][4] = {
      {WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}, {WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[4][4] = {{{SPADES, FOUR}, {SPADES, ACE}, {SPADES, DEUCE}, {SPADES, EIGHT}},
                              {{HEARTS, FOUR}, {HEARTS, TEN}, {HEARTS, QUEEN}, {HEARTS, ACE}},
                              {{SPADES, FIVE}, {SPADES, KING}, {SPADES, THREE}, {SPADES, TEN}},
                              {{SPADES, JACK}, {SPADES, SIX}, {HEARTS, THREE}, {SPADES, NINE}}};
  r.mPlay(seats, tricks);
  r.leaders[4] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 3;
  r.tricksWon[PartnershipOf(WEST)] = 1;
  auto s = r.mDeclarer(SOUTH, BID(4, HEARTS), SOUTH, 4, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{HEARTS, KING}));
}

// South in 4 spades ruffed the heart lead in dummy and won a trump with the ace; East keeps three
// trumps below South's K J T 9, dummy its queen beside A K Q J T 6 of diamonds. A heart ruff with
// dummy's last trump would let East ruff the third diamond: South draws trumps, then runs the
// diamonds.
TEST(DeclarerLead, DummysLastTrumpIsNotSpentOnARuffThatLeavesItsWinnersToBeRuffed) {
  playtest::sSituationRecords r;
  r.mDeal("Q32..AKQJT6.8765", "8754.T42.43.AQT2", "AKJT9.9653.72.43", "6.AKQJ87.985.KJ9");
  const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[2][4] = {{{HEARTS, ACE}, {SPADES, DEUCE}, {HEARTS, DEUCE}, {HEARTS, THREE}},
                              {{SPADES, THREE}, {SPADES, FOUR}, {SPADES, ACE}, {SPADES, SIX}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 2;
  auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 2, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, SPADES);
}

// South in 2 spades has drawn two rounds of trumps: one trump is out, the deuce, below dummy's
// last one, the eight, and South keeps J 7 with A Q 4 of hearts opposite dummy's K 8 6 2. The
// queen of diamonds, a loser opposite dummy's void, is ruffed with the eight, which no defender
// can overruff; dummy crosses back to the heart ace for South to draw the deuce with the jack, and
// the seven is a trick too. The jack led now would spend the eight on the deuce for nothing.
TEST(DeclarerLead, DummysLastTrumpRuffsWhenDeclarerHoldsTheTopCardOfDummysWinnersToComeBackAndDraw) {
  playtest::sSituationRecords r;
  r.mDeal("T854.K862.T.A943", "Q62.JT95.J82.JT7", "AJ73.AQ4.Q97.865", "K9.73.AK6543.KQ2");
  const int seats[6][4] = {{WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST},
                           {NORTH, EAST, SOUTH, WEST}, {WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[6][4] = {{{DIAMONDS, ACE}, {DIAMONDS, TEN}, {DIAMONDS, DEUCE}, {DIAMONDS, SEVEN}},
                              {{HEARTS, SEVEN}, {HEARTS, DEUCE}, {HEARTS, NINE}, {HEARTS, QUEEN}},
                              {{DIAMONDS, NINE}, {DIAMONDS, THREE}, {SPADES, FOUR}, {DIAMONDS, EIGHT}},
                              {{SPADES, TEN}, {SPADES, SIX}, {SPADES, THREE}, {SPADES, KING}},
                              {{SPADES, NINE}, {SPADES, FIVE}, {SPADES, QUEEN}, {SPADES, ACE}},
                              {{}, {}, {}, {}}};
  r.mPlay(seats, tricks, 0);
  r.tricksWon[PartnershipOf(SOUTH)] = 3;
  r.tricksWon[PartnershipOf(WEST)] = 2;
  auto s = r.mDeclarer(SOUTH, BID(2, SPADES), SOUTH, 5, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, DIAMONDS) << "led " << card.m_suit << "/" << card.m_mask;
}

// South in 4 spades; after six tricks dummy's 7 and South's T are the side's last trumps, West's 8
// the defenders' last. Dummy, void in diamonds opposite South's K T, would ruff one; South, void in
// clubs, ruffs dummy's 4 3. A trump lead draws the 8 with both trumps and leaves one trick where
// the ruffs make two: dummy leads a side suit.
TEST(DeclarerLead, TheLastTrumpOfEachHandIsKeptForItsRuffRatherThanSpentOnTheDefendersLast) {
  playtest::sSituationRecords r;
  r.mDeal("AQ74.T987.2.AJ43", "J.A54.J98743.Q87", "T953.KJ32.KT6.K6", "K862.Q6.AQ5.T952");
  const int seats[6][4] = {{WEST, NORTH, EAST, SOUTH},  {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST},
                           {NORTH, EAST, SOUTH, WEST},  {WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[6][4] = {
      {{CLUBS, TEN}, {CLUBS, JACK}, {CLUBS, QUEEN}, {CLUBS, KING}},
      {{SPADES, FIVE}, {SPADES, DEUCE}, {SPADES, QUEEN}, {SPADES, JACK}},
      {{SPADES, ACE}, {DIAMONDS, THREE}, {SPADES, THREE}, {SPADES, SIX}},
      {{SPADES, FOUR}, {DIAMONDS, FOUR}, {SPADES, NINE}, {SPADES, KING}},
      {{DIAMONDS, ACE}, {DIAMONDS, DEUCE}, {DIAMONDS, SEVEN}, {DIAMONDS, SIX}},
      {{CLUBS, DEUCE}, {CLUBS, ACE}, {CLUBS, SEVEN}, {CLUBS, SIX}}};
  r.mPlay(seats, tricks);
  r.leaders[6] = NORTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 4;
  r.tricksWon[PartnershipOf(WEST)] = 2;
  auto s = r.mDeclarer(NORTH, BID(4, SPADES), SOUTH, 6, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card.m_suit, SPADES);
}

// South in 4 spades has drawn three rounds of trumps: South's 9 and dummy's king are left, West's
// 4 the defenders' last. Dummy, void in diamonds opposite South's 7 6 5, could ruff one, but its
// A K Q J 2 of clubs outlast the defenders' clubs, and West, with two, would ruff the third round
// once dummy's trump is gone. The trump lead draws the 4 and the clubs run: South leads the 9.
TEST(DeclarerLead, TheLastTrumpIsDrawnWhenARuffWouldLeaveTheRuffingHandsWinnersToTheDefendersTrump) {
  playtest::sSituationRecords r;
  r.mDeal("K653.6543.-.AKQJ2", "T.T92.T9832.T985", "AQJ9.AK87.765.43", "8742.QJ.AKQJ4.76");
  const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[3][4] = {{{SPADES, DEUCE}, {SPADES, THREE}, {SPADES, TEN}, {SPADES, JACK}},
                              {{SPADES, ACE}, {SPADES, SEVEN}, {SPADES, FIVE}, {DIAMONDS, DEUCE}},
                              {{SPADES, QUEEN}, {SPADES, EIGHT}, {SPADES, SIX}, {DIAMONDS, THREE}}};
  r.mPlay(seats, tricks);
  r.leaders[3] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 3;
  auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 3, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{SPADES, NINE}));
}

// South in 4 spades has drawn two rounds of trumps, East showing out; West keeps the 4, the
// defenders' last, below dummy's T 8 7 and South's Q J 9. Dummy, void in hearts opposite South's
// five, holds five diamonds where South is void: every trump of each hand has a ruff to make. A
// trump lead spends two of them on West's one: dummy starts the crossruff instead.
TEST(DeclarerLead, TheDefendersLastTrumpIsNotDrawnWhileEveryTrumpOfEachHandHasARuffToMake) {
  playtest::sSituationRecords r;
  r.mDeal("KT876..A8643.964", ".T752.JT752.QJ82", "AQJ92.A8643..753", "543.KQJ9.KQ9.AKT");
  const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[2][4] = {{{SPADES, THREE}, {SPADES, SIX}, {CLUBS, DEUCE}, {SPADES, ACE}},
                              {{SPADES, DEUCE}, {SPADES, FIVE}, {SPADES, KING}, {CLUBS, EIGHT}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = NORTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 2;
  auto s = r.mDeclarer(NORTH, BID(4, SPADES), SOUTH, 2, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card.m_suit, SPADES);
}

// South in 4 hearts has ruffed a spade and played two rounds of trumps; East keeps the three, the
// defenders' last, below South's 7 6 and dummy's 5. South holds A Q T 7 6 2 of diamonds, West
// K 9 5, and dummy is void in them. A low diamond ruffed in dummy spends dummy's last trump, and
// South, to be back in hand, ruffs again: East's three is then left to ruff the diamonds South
// still has to cash. South cashes the ace first.
TEST(DeclarerLead, TheAceOfALongSuitGoesBeforeItsLowCardsAreRuffedWhileADefendersTrumpIsOut) {
  playtest::sSituationRecords r;
  r.mDeal("KT74.KT5.3.QT654", "Q98653.A32.8.K98", "-.J9764.AQJT762.A", "AJ2.Q8.K954.J732");
  const int seats[5][4] = {{WEST, NORTH, EAST, SOUTH},
                           {SOUTH, WEST, NORTH, EAST},
                           {EAST, SOUTH, WEST, NORTH},
                           {SOUTH, WEST, NORTH, EAST},
                           {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[5][4] = {{{DIAMONDS, FOUR}, {DIAMONDS, THREE}, {DIAMONDS, EIGHT}, {DIAMONDS, JACK}},
                              {{HEARTS, JACK}, {HEARTS, EIGHT}, {HEARTS, TEN}, {HEARTS, ACE}},
                              {{SPADES, SIX}, {HEARTS, FOUR}, {SPADES, DEUCE}, {SPADES, FOUR}},
                              {{HEARTS, NINE}, {HEARTS, QUEEN}, {HEARTS, KING}, {HEARTS, DEUCE}},
                              {{CLUBS, FOUR}, {CLUBS, EIGHT}, {CLUBS, ACE}, {CLUBS, SEVEN}}};
  r.mPlay(seats, tricks);
  r.leaders[5] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 4;
  r.tricksWon[PartnershipOf(EAST)] = 1;
  auto s = r.mDeclarer(SOUTH, BID(4, HEARTS), SOUTH, 5, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{DIAMONDS, ACE}));
}

// North in 4 spades holds A K 5 4 2 of trumps opposite dummy's J 8 6 and has cashed the ace; East
// dropped the ten. The king next drops the queen from Q T and loses nothing to Q 9 7 3 with West,
// who takes one trump trick on any play; a low trump toward the jack gives East's queen a trick
// it never had. North cashes the king.
TEST(DeclarerLead, TheKingDropsTheQueenAfterTheTenFellUnderTheAce) {
  playtest::sSituationRecords r;
  r.mDeal("AK542.KQJ4.K9.J3", "QT.98752.AJT.K94", "J86.63.64.AQT765", "973.AT.Q87532.82");
  const int seats[3][4] = {{EAST, SOUTH, WEST, NORTH}, {WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[3][4] = {{{HEARTS, NINE}, {HEARTS, THREE}, {HEARTS, ACE}, {HEARTS, FOUR}},
                              {{HEARTS, TEN}, {HEARTS, JACK}, {HEARTS, DEUCE}, {HEARTS, SIX}},
                              {{SPADES, ACE}, {SPADES, TEN}, {SPADES, SIX}, {SPADES, SEVEN}}};
  r.mPlay(seats, tricks);
  r.leaders[3] = NORTH;
  r.tricksWon[PartnershipOf(NORTH)] = 2;
  r.tricksWon[PartnershipOf(EAST)] = 1;
  auto s = r.mDeclarer(NORTH, BID(4, SPADES), NORTH, 3, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{SPADES, KING})) << "led " << card.m_suit << "/" << card.m_mask;
}

// South in 4 spades won the club lead in dummy and led a low trump to the queen, West following
// low behind it: the king lies with East. South's A 9 6 2 face dummy's J 8, the king, ten and
// five out, and dummy has no sure way in. The low card led toward the jack can only lose to the
// king sitting over it; the ace drops the king when it is bare.
TEST(DeclarerLead, TheAceGoesFirstWhenTheKingIsMarkedOverThePartnersHonour) {
  playtest::sSituationRecords r;
  r.mDeal("J84.A63.QJT43.A5", "K53.KQ8.9876.J64", "AQ962.J954.K.KQ9", "T7.T72.A52.T8732");
  const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[2][4] = {{{CLUBS, THREE}, {CLUBS, ACE}, {CLUBS, FOUR}, {CLUBS, NINE}},
                              {{SPADES, FOUR}, {SPADES, THREE}, {SPADES, QUEEN}, {SPADES, SEVEN}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 2;
  auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 2, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{SPADES, ACE})) << "led " << card.m_suit << "/" << card.m_mask;
}

// South in 3 spades; West's heart ace was ruffed in dummy, which is on lead with J T 9 6 of
// trumps, K Q 8 6 5 2 of diamonds and Q 6 of clubs; South, void in diamonds, holds 8 7 3 2 of
// trumps and T 7 5 4 of hearts. The defenders hold A K Q 4 of trumps. The tricks come from ruffs
// in both hands: a trump lead gives West the lead to lead trumps again, two of the side's trumps
// going on each of theirs. Dummy leads a diamond for South to ruff.
TEST(DeclarerLead, NoTrumpIsLedIntoTheDefendersTopTrumpsWhileEachHandHasRuffsToTake) {
  playtest::sSituationRecords r;
  r.mDeal("JT965..KQ8652.Q6", "4.KJ962.AJ9.T543", "8732.T7543..AK92", "AKQ.AQ8.T743.J87");
  const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[2][4] = {{{HEARTS, ACE}, {SPADES, FIVE}, {HEARTS, DEUCE}, {HEARTS, THREE}}, {{}, {}, {}, {}}};
  r.mPlay(seats, tricks, 0);
  r.tricksWon[PartnershipOf(SOUTH)] = 1;
  auto s = r.mDeclarer(NORTH, BID(3, SPADES), SOUTH, 1, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, DIAMONDS);
}

// West in 3 hearts has crossruffed six tricks and keeps the seven of trumps, dummy J T; South holds
// A K Q of trumps and North the four. The defenders' trumps can never be drawn: a trump lead only
// hands South the lead to draw dummy's trumps too, while the clubs and diamonds still to be ruffed
// in each hand are West's tricks. West plays a side suit.
TEST(DeclarerLead, NoTrumpIsLedWhenOneDefenderHoldsTheTopTrumpsAndAsManyAsEitherHand) {
  playtest::sSituationRecords r;
  r.mDeal("JT9543.4.AJ9.K52", "Q6.JT965.KQ8652.", "7.AKQ.T743.AQJ98", "AK82.8732..T7643");
  const int seats[6][4] = {{NORTH, EAST, SOUTH, WEST}, {EAST, SOUTH, WEST, NORTH}, {WEST, NORTH, EAST, SOUTH},
                           {EAST, SOUTH, WEST, NORTH}, {WEST, NORTH, EAST, SOUTH}, {EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[6][4] = {{{CLUBS, DEUCE}, {HEARTS, FIVE}, {CLUBS, NINE}, {CLUBS, SIX}},
                              {{DIAMONDS, DEUCE}, {DIAMONDS, FOUR}, {HEARTS, THREE}, {DIAMONDS, NINE}},
                              {{CLUBS, FOUR}, {CLUBS, FIVE}, {HEARTS, SIX}, {CLUBS, EIGHT}},
                              {{DIAMONDS, FIVE}, {DIAMONDS, THREE}, {HEARTS, DEUCE}, {DIAMONDS, JACK}},
                              {{CLUBS, SEVEN}, {CLUBS, KING}, {HEARTS, NINE}, {CLUBS, JACK}},
                              {{DIAMONDS, SIX}, {DIAMONDS, SEVEN}, {HEARTS, EIGHT}, {DIAMONDS, ACE}}};
  r.mPlay(seats, tricks);
  r.leaders[6] = WEST;
  r.tricksWon[PartnershipOf(WEST)] = 6;
  auto s = r.mDeclarer(WEST, BID(3, HEARTS), WEST, 6, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card.m_suit, HEARTS);
}

// One defender holds as many trumps as the longer hand.
//   - North in 3 hearts has drawn two rounds with the king and queen; East keeps J 9 8 against
//     North's A 7 6 and dummy has none. The ace would leave East's two trumps above North's, to
//     draw them whenever East gets in and let West run his spades: North keeps the ace and plays
//     a side suit.
//   - East in 4 hearts, K Q J 9 opposite dummy's 7 2, South A 8 6 3: the side has no top trump to
//     cash, and once the ace has won, the side's trumps draw all of South's. Dummy leads a trump.
TEST(DeclarerLead, TheTopTrumpsAreKeptWhenTheDefenderWithAsManyTrumpsKeepsTwoAboveTheRest) {
  struct Case {
    const char* name;
    const char* hands[4];
    int seats[3][4];
    sCard tricks[3][4];
    int tricksPlayed, leader, declarer, level, won;
    bool trumpLed;
  } cases[] = {
      {"A 7 6 against J 9 8",
       {"5.AKQ76.T8542.K3", "86.J9853.AQJ.764", "AT4.T2.K63.JT985", "KQJ9732.4.97.AQ2"},
       {{EAST, SOUTH, WEST, NORTH}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST}},
       {{{SPADES, EIGHT}, {SPADES, ACE}, {SPADES, DEUCE}, {SPADES, FIVE}},
        {{HEARTS, DEUCE}, {HEARTS, FOUR}, {HEARTS, KING}, {HEARTS, THREE}},
        {{HEARTS, QUEEN}, {HEARTS, FIVE}, {HEARTS, TEN}, {SPADES, THREE}}},
       3, NORTH, NORTH, 3, 3, false},
      {"K Q J 9 and 7 2 against A 8 6 3",
       {"QJ86.-.T987654.K6", "52.KQJ94.K3.A743", "K3.A8653.Q2.J952", "AT974.T72.AJ.QT8"},
       {{SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH}, {}},
       {{{CLUBS, DEUCE}, {CLUBS, EIGHT}, {CLUBS, KING}, {CLUBS, ACE}},
        {{HEARTS, FOUR}, {HEARTS, FIVE}, {HEARTS, TEN}, {DIAMONDS, FOUR}}, {}},
       2, WEST, EAST, 4, 2, true},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.hands[0], c.hands[1], c.hands[2], c.hands[3]);
    r.mPlay(c.seats, c.tricks, c.tricksPlayed == 3 ? 4 : 0);
    r.leaders[c.tricksPlayed] = c.leader;
    r.tricksWon[PartnershipOf(c.declarer)] = c.won;
    auto s = r.mDeclarer(c.leader, BID(c.level, HEARTS), c.declarer, c.tricksPlayed, 0);
    EXPECT_EQ(playtest::DeclarersCard(*s).m_suit == HEARTS, c.trumpLed) << c.name;
  }
}

// East in 2 spades ruffed the second round of diamonds and cashed the ace of trumps, North
// dropping the ten, South's overcall showing five hearts: East keeps 5 3 of trumps and A K J T 2 of
// clubs, dummy 9 8 7 and no diamond, and the defenders hold the K Q J, every one above the side's
// trumps, with six diamonds. A trump lead wins nothing, hands them the lead to draw two of the
// side's trumps for one of theirs each round, and then they cash the diamonds. East plays a side
// suit, and goes on with one once the ace and king of clubs have won, North showing out on the
// second: the trumps, kept for the diamonds, set up no trick of length either.
TEST(DeclarerLead, NoTrumpIsLedBelowAllTheDefendersTrumpsWhileBothHandsAreVoidInTheirSuit) {
  const int seats[7][4] = {{SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST},
                           {NORTH, EAST, SOUTH, WEST}, {EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH},
                           {EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[7][4] = {{{HEARTS, KING}, {HEARTS, DEUCE}, {HEARTS, THREE}, {HEARTS, FOUR}},
                              {{DIAMONDS, FOUR}, {DIAMONDS, FIVE}, {DIAMONDS, ACE}, {DIAMONDS, EIGHT}},
                              {{HEARTS, ACE}, {HEARTS, SEVEN}, {HEARTS, FIVE}, {HEARTS, SIX}},
                              {{DIAMONDS, QUEEN}, {SPADES, SIX}, {DIAMONDS, DEUCE}, {DIAMONDS, JACK}},
                              {{SPADES, ACE}, {SPADES, FOUR}, {SPADES, DEUCE}, {SPADES, TEN}},
                              {{CLUBS, ACE}, {CLUBS, THREE}, {CLUBS, FIVE}, {CLUBS, EIGHT}},
                              {{CLUBS, KING}, {CLUBS, FOUR}, {CLUBS, SEVEN}, {CLUBS, SIX}}};
  const int firstFive[5][4] = {{SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST},
                               {NORTH, EAST, SOUTH, WEST}, {EAST, SOUTH, WEST, NORTH}};
  const sCard firstFiveTricks[5][4] = {{{HEARTS, KING}, {HEARTS, DEUCE}, {HEARTS, THREE}, {HEARTS, FOUR}},
                                       {{DIAMONDS, FOUR}, {DIAMONDS, FIVE}, {DIAMONDS, ACE}, {DIAMONDS, EIGHT}},
                                       {{HEARTS, ACE}, {HEARTS, SEVEN}, {HEARTS, FIVE}, {HEARTS, SIX}},
                                       {{DIAMONDS, QUEEN}, {SPADES, SIX}, {DIAMONDS, DEUCE}, {DIAMONDS, JACK}},
                                       {{SPADES, ACE}, {SPADES, FOUR}, {SPADES, DEUCE}, {SPADES, TEN}}};
  const struct Case {
    const char* name;
    int tricksPlayed;
  } cases[] = {
      {"after the ace of trumps", 5},
      {"after the ace and king of clubs too", 7},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("KQJT.A3.AQT93.86", "A653.T74.8.AKJT2", "4.KQ95.K7642.Q43", "9872.J862.J5.975");
    r.mShowLength(SOUTH, HEARTS, 5);
    if (c.tricksPlayed == 5)
      r.mPlay(firstFive, firstFiveTricks);
    else
      r.mPlay(seats, tricks);
    r.leaders[c.tricksPlayed] = EAST;
    r.tricksWon[PartnershipOf(EAST)] = c.tricksPlayed - 3;
    r.tricksWon[PartnershipOf(NORTH)] = 3;
    auto s = r.mDeclarer(EAST, BID(2, SPADES), EAST, c.tricksPlayed, 0);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_NE(card.m_suit, SPADES) << c.name << ": led " << card.m_suit << "/" << card.m_mask;
  }
}

// North in 4 hearts lost two clubs and drew two rounds of trumps, East showing out on the second:
// dummy is on lead with 6 3 of trumps opposite North's 9 5, West keeping the T 7, and neither hand
// holds a club while the defenders keep five. Each hand holds no more trumps than West: the rounds
// that draw his take every trump of the side, the ten winning one of them and putting West in to
// run the clubs once the side's trumps are gone. Dummy plays a side suit and keeps the trumps to
// ruff the clubs.
TEST(DeclarerLead, NoTrumpIsLedWhenOneDefenderHoldsTheTopTrumpAndAsManyAsEitherHandWhileBothAreVoidInTheirSuit) {
  playtest::sSituationRecords r;
  r.mDeal("KQJ86.A952.J9.Q5", "752.8.6532.AK987", "T9.KJ63.AQT84.T2", "A43.QT74.K7.J643");
  const int seats[5][4] = {{EAST, SOUTH, WEST, NORTH},
                           {EAST, SOUTH, WEST, NORTH},
                           {EAST, SOUTH, WEST, NORTH},
                           {NORTH, EAST, SOUTH, WEST},
                           {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[5][4] = {{{CLUBS, ACE}, {CLUBS, DEUCE}, {CLUBS, THREE}, {CLUBS, FIVE}},
                              {{CLUBS, KING}, {CLUBS, TEN}, {CLUBS, FOUR}, {CLUBS, QUEEN}},
                              {{HEARTS, EIGHT}, {HEARTS, JACK}, {HEARTS, QUEEN}, {HEARTS, ACE}},
                              {{HEARTS, DEUCE}, {DIAMONDS, DEUCE}, {HEARTS, KING}, {HEARTS, FOUR}},
                              {{}, {}, {}, {}}};
  r.mPlay(seats, tricks, 0);
  r.tricksWon[PartnershipOf(NORTH)] = 2;
  r.tricksWon[PartnershipOf(EAST)] = 2;
  auto s = r.mDeclarer(SOUTH, BID(4, HEARTS), NORTH, 4, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card.m_suit, HEARTS) << "led " << card.m_suit << "/" << card.m_mask;
}

// West in 4 spades has drawn two rounds of trumps, North showing out on the second, and ruffed a
// heart in dummy, which is on lead with J 9 of trumps opposite West's 7 6; South holds T 8. The
// jack would draw the eight and leave the ten above every trump the side still holds, to draw
// both of them when South is next in, with North's hearts to run. Dummy plays a side suit.
TEST(DeclarerLead, NoTrumpIsLedWhenOneDefenderHoldsAsManyAsEitherHandAndTheirTopBeatsAllButTheSides) {
  playtest::sSituationRecords r;
  r.mDeal("5.AQ864.J54.J942", "QJ93.K3.KQ82.Q76", "KT82.T72.A63.AT8", "A764.J95.T97.K53");
  const int seats[6][4] = {{NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}, {WEST, NORTH, EAST, SOUTH},
                           {WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[6][4] = {{{HEARTS, ACE}, {HEARTS, THREE}, {HEARTS, DEUCE}, {HEARTS, FIVE}},
                              {{CLUBS, DEUCE}, {CLUBS, SIX}, {CLUBS, TEN}, {CLUBS, KING}},
                              {{SPADES, ACE}, {SPADES, FIVE}, {SPADES, THREE}, {SPADES, DEUCE}},
                              {{SPADES, FOUR}, {HEARTS, EIGHT}, {SPADES, QUEEN}, {SPADES, KING}},
                              {{HEARTS, TEN}, {HEARTS, JACK}, {HEARTS, FOUR}, {HEARTS, KING}},
                              {{}, {}, {}, {}}};
  r.mPlay(seats, tricks, 0);
  r.tricksWon[PartnershipOf(WEST)] = 3;
  r.tricksWon[PartnershipOf(NORTH)] = 2;
  auto s = r.mDeclarer(EAST, BID(4, SPADES), WEST, 5, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card.m_suit, SPADES);
}

// North in 1 spade, dummy void in trumps, is on lead after winning the heart ace, with A 6 4 3 2
// of trumps against the defenders' eight. They hold more trumps than the side: however they lie,
// drawing them would take North's trumps but one at most, the defenders winning every round after
// the ace and leading trumps again, while those trumps are the ones to ruff the defenders' hearts.
// North plays a side suit and keeps the trumps.
TEST(DeclarerLead, NoTrumpIsLedWhenTheDefendersHoldMoreTrumpsThanTheSide) {
  playtest::sSituationRecords r;
  r.mDeal("A6432.A.A742.AK3", "Q85.K82.KT9.J754", "-.J97653.Q8653.Q9", "KJT97.QT4.J.T862");
  const int seats[3][4] = {{EAST, SOUTH, WEST, NORTH}, {SOUTH, WEST, NORTH, EAST}, {}};
  const sCard tricks[3][4] = {{{CLUBS, FOUR}, {CLUBS, QUEEN}, {CLUBS, DEUCE}, {CLUBS, THREE}},
                              {{HEARTS, THREE}, {HEARTS, FOUR}, {HEARTS, ACE}, {HEARTS, DEUCE}},
                              {{}, {}, {}, {}}};
  r.mPlay(seats, tricks, 0);
  r.tricksWon[PartnershipOf(NORTH)] = 2;
  auto s = r.mDeclarer(NORTH, BID(1, SPADES), NORTH, 2, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card.m_suit, SPADES);
}

// North in 4 spades, on lead after two tricks, holds K 9 8 6 5 2 of trumps opposite dummy's 7 4;
// the defenders hold the ace, queen, jack, ten and three. The side's winners and trumps do not
// make every trick: the trumps the defenders win are no sure tricks. Dummy, void in diamonds, is
// to ruff North's two low ones before a trump lead lets the defenders lead trumps back.
TEST(DeclarerLead, TrumpsTheDefendersWinAreNotSureTricksAndTheShortHandRuffsFirst) {
  playtest::sSituationRecords r;
  r.mDeal("K98652.4.A64.AJ5", "AJ.J52.T8732.T86", "74.AK8763..KQ932", "QT3.QT9.KQJ95.74");
  const int seats[2][4] = {{EAST, SOUTH, WEST, NORTH}, {SOUTH, EAST, NORTH, WEST}};
  const sCard tricks[2][4] = {{{HEARTS, JACK}, {HEARTS, ACE}, {HEARTS, NINE}, {HEARTS, FOUR}},
                              {{CLUBS, DEUCE}, {CLUBS, SIX}, {CLUBS, ACE}, {CLUBS, FOUR}}};
  r.mPlay(seats, tricks);
  r.leaders[1] = SOUTH;
  r.leaders[2] = NORTH;
  r.tricksWon[PartnershipOf(NORTH)] = 2;
  auto s = r.mDeclarer(NORTH, BID(4, SPADES), NORTH, 2, 0);
  EXPECT_FALSE(s->m_ownFlags[HF_ALL_SURE]);
  EXPECT_GT(s->m_trickShortfall, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, DIAMONDS);
}

// The winners of both hands, added up, seem to make every trick, but a low card of the hand on lead
// in a suit dummy is void in takes its trick only by dummy's ruff: the ruff is taken, not given up
// for a trump lead. South in 4 spades, four tricks in, holds A K Q 9 of trumps and K T 3 of clubs
// against the T 7 6, dummy the four and Q J of diamonds, J 5 of hearts, no way in but the ruff.
// West in 1 spade holds J 9 4 2 of trumps below the defenders' A Q, dummy the K 5 and no heart,
// West the master queen and two low hearts.
TEST(DeclarerLead, TheLowCardOppositeTheVoidIsRuffedThoughTheWinnersOfBothHandsSeemToMakeEveryTrick) {
  struct sCase {
    const char* deal[4];
    int seats[7][4];
    sCard tricks[7][4];
    int lastCards, onLead, declarer, tricksNS, tricksEW;
    TCall contract;
    int suit;
  };
  const sCase cases[] = {
      {{"42.AJ542.QJ87.72", "T86.T8.T9643.A86", "AKQJ95.9.A2.KJT3", "73.KQ763.K5.Q954"},
       {{WEST, NORTH, EAST, SOUTH},
        {NORTH, EAST, SOUTH, WEST},
        {WEST, NORTH, EAST, SOUTH},
        {SOUTH, WEST, NORTH, EAST},
        {EAST, SOUTH, WEST, NORTH},
        {WEST, NORTH, EAST, SOUTH},
        {SOUTH, WEST, NORTH, EAST}},
       {{{HEARTS, KING}, {HEARTS, ACE}, {HEARTS, TEN}, {HEARTS, NINE}},
        {{CLUBS, DEUCE}, {CLUBS, SIX}, {CLUBS, JACK}, {CLUBS, QUEEN}},
        {{HEARTS, QUEEN}, {HEARTS, DEUCE}, {HEARTS, EIGHT}, {SPADES, FIVE}},
        {{CLUBS, KING}, {CLUBS, FOUR}, {CLUBS, SEVEN}, {CLUBS, ACE}},
        {{DIAMONDS, TEN}, {DIAMONDS, DEUCE}, {DIAMONDS, KING}, {DIAMONDS, SEVEN}},
        {{DIAMONDS, FIVE}, {DIAMONDS, EIGHT}, {DIAMONDS, NINE}, {DIAMONDS, ACE}},
        {{SPADES, JACK}, {SPADES, THREE}, {SPADES, DEUCE}, {SPADES, EIGHT}}},
       4, SOUTH, SOUTH, 4, 3, BID(4, SPADES), CLUBS},
      {{"T8.8543.K976.A75", "K5.9.QT532.KT843", "AQ63.AJT7.84.QJ9", "J9742.KQ62.AJ.62"},
       {{NORTH, EAST, SOUTH, WEST},
        {NORTH, EAST, SOUTH, WEST},
        {EAST, SOUTH, WEST, NORTH},
        {WEST, NORTH, EAST, SOUTH},
        {SOUTH, WEST, NORTH, EAST},
        {NORTH, EAST, SOUTH, WEST},
        {WEST, NORTH, EAST, SOUTH}},
       {{{CLUBS, ACE}, {CLUBS, THREE}, {CLUBS, NINE}, {CLUBS, DEUCE}},
        {{CLUBS, SEVEN}, {CLUBS, KING}, {CLUBS, JACK}, {CLUBS, SIX}},
        {{CLUBS, TEN}, {CLUBS, QUEEN}, {SPADES, SEVEN}, {CLUBS, FIVE}},
        {{HEARTS, KING}, {HEARTS, FIVE}, {HEARTS, NINE}, {HEARTS, ACE}},
        {{DIAMONDS, EIGHT}, {DIAMONDS, JACK}, {DIAMONDS, KING}, {DIAMONDS, DEUCE}},
        {{DIAMONDS, SIX}, {DIAMONDS, THREE}, {DIAMONDS, FOUR}, {DIAMONDS, ACE}},
        {}},
       0, WEST, WEST, 3, 3, BID(1, SPADES), HEARTS},
  };
  for (const sCase& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.deal[0], c.deal[1], c.deal[2], c.deal[3]);
    r.mPlay(c.seats, c.tricks, c.lastCards);
    const int played = c.lastCards == 0 ? 6 : 7;
    r.leaders[played] = c.onLead;
    r.tricksWon[PartnershipOf(NORTH)] = c.tricksNS;
    r.tricksWon[PartnershipOf(EAST)] = c.tricksEW;
    auto s = r.mDeclarer(c.onLead, c.contract, c.declarer, played, 0);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, c.suit) << "declarer " << c.declarer << " led " << card.m_suit << "/" << card.m_mask;
  }
}

// South in 4 spades has cashed two rounds of trumps; West keeps the jack, the defenders' last, and
// dummy keeps one trump. Dummy, on lead with A K Q T 7 of clubs opposite J 4, has 8 4 of diamonds
// opposite Q T 6 with the ace and king out: the defenders win both rounds before dummy is void and
// lead the jack at the first of them, so no diamond is ever ruffed. Dummy draws the trump or runs
// the clubs instead of leading toward the diamonds.
TEST(DeclarerLead, NoRuffIsPlayedForWhenTheDefendersWinEveryRoundBeforeItAndHaveTrumpsToLead) {
  playtest::sSituationRecords r;
  r.mDeal("K52.A42.84.AKQT7", "4.K986.KJ93.9852", "AQT986.53.QT6.J4", "J73.QJT7.A752.63");
  const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[3][4] = {{{HEARTS, QUEEN}, {HEARTS, ACE}, {HEARTS, NINE}, {HEARTS, THREE}},
                              {{SPADES, DEUCE}, {SPADES, FOUR}, {SPADES, ACE}, {SPADES, SEVEN}},
                              {{SPADES, SIX}, {SPADES, THREE}, {SPADES, KING}, {CLUBS, DEUCE}}};
  r.mPlay(seats, tricks);
  r.leaders[3] = NORTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 3;
  auto s = r.mDeclarer(NORTH, BID(4, SPADES), SOUTH, 3, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card.m_suit, DIAMONDS);
}

// South in 4 spades won the heart lead with the king and a trump with dummy's ace; West keeps the
// ten of trumps. Dummy, on lead, holds K 5 2 of trumps, Q J 9 8 5 4 3 of clubs opposite South's
// bare ace and the ten of diamonds opposite South's 9 3, and is void in hearts, where South has
// A 9 7 to ruff. Every trump of dummy's is wanted for a ruff: the diamond given up would let the
// defenders in to lead their trump, which takes one of them, and the diamond ruff only replaces a
// heart ruff. Dummy leads a club to the ace instead. With the queen of hearts in place of the
// nine, the one heart ruff leaves dummy a trump to spare, and it draws West's ten.
struct SingletonForARuffCase {
  const char* north;
  const char* east;
  const char* south;
  const char* west;
  int want;  // the suit dummy leads
};
const SingletonForARuffCase kSingletonsForARuff[] = {
    {"AK52.3.T.QJ98543", "6.JT85.KJ8765.T7", "QJ9743.AK97.93.A", "T8.Q642.AQ42.K62", CLUBS},
    {"AK52.3.T.QJ98543", "6.JT85.KJ8765.T7", "QJ9743.AKQ7.93.A", "T8.9642.AQ42.K62", SPADES},
};
TEST(DeclarerLead, TheSingletonIsNotGivenUpForARuffWhenEveryTrumpOfTheHandIsWantedForRuffsAndTheDefendersHoldATrump) {
  for (const auto& c : kSingletonsForARuff) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, c.south, c.west);
    const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[2][4] = {{{HEARTS, DEUCE}, {HEARTS, THREE}, {HEARTS, TEN}, {HEARTS, KING}},
                                {{SPADES, THREE}, {SPADES, EIGHT}, {SPADES, ACE}, {SPADES, SIX}}};
    r.mPlay(seats, tricks);
    r.leaders[2] = NORTH;
    r.tricksWon[PartnershipOf(SOUTH)] = 2;
    auto s = r.mDeclarer(NORTH, BID(4, SPADES), SOUTH, 2, 0);
    EXPECT_EQ(playtest::DeclarersCard(*s).m_suit, c.want) << "South " << c.south;
  }
}

// The same deal after dummy's club to South's ace: South, on lead, holds Q J 9 7 4 of trumps,
// A 9 7 of hearts, which dummy ruffs, and the 9 3 of diamonds opposite dummy's ten. A diamond
// given up for a ruff there would let the defenders lead their ten of trumps, which takes one of
// dummy's K 5 2 and leaves two for three ruffs: South plays hearts, for dummy to ruff, or draws
// the ten first, not the diamond.
TEST(DeclarerLead, NoRoundIsGivenUpForARuffInThePartnerWhenEveryTrumpOfThePartnerIsWantedForRuffsAndTheDefendersHoldATrump) {
  playtest::sSituationRecords r;
  r.mDeal("AK52.3.T.QJ98543", "6.JT85.KJ8765.T7", "QJ9743.AK97.93.A", "T8.Q642.AQ42.K62");
  const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[3][4] = {{{HEARTS, DEUCE}, {HEARTS, THREE}, {HEARTS, TEN}, {HEARTS, KING}},
                              {{SPADES, THREE}, {SPADES, EIGHT}, {SPADES, ACE}, {SPADES, SIX}},
                              {{CLUBS, THREE}, {CLUBS, SEVEN}, {CLUBS, ACE}, {CLUBS, DEUCE}}};
  r.mPlay(seats, tricks);
  r.leaders[3] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 3;
  auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 3, 0);
  EXPECT_NE(playtest::DeclarersCard(*s).m_suit, DIAMONDS);
}

// West in 5 clubs has won the spade switch, the king, with the ace; dummy took the opening heart
// with its bare king. West keeps the 9 of hearts, which dummy, void now, can ruff, and the 8 of
// spades opposite dummy's J 7 5 4, with South marked with the queen by the king led. The spade
// would hand the defenders the lead, and a trump back takes dummy's ruff away: West ruffs the
// heart first.
TEST(DeclarerLead, TheRuffReadyInDummyGoesBeforeASingleCardGivesUpTheLead) {
  playtest::sSituationRecords r;
  r.mDeal("T.QT8543.K65.J85", "J7542.K.AQ972.32", "KQ963.AJ72.T83.9", "A8.96.J4.AKQT764");
  const int seats[2][4] = {{NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[2][4] = {{{HEARTS, FIVE}, {HEARTS, KING}, {HEARTS, ACE}, {HEARTS, SIX}},
                              {{SPADES, KING}, {SPADES, ACE}, {SPADES, TEN}, {SPADES, DEUCE}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = WEST;
  r.tricksWon[PartnershipOf(WEST)] = 1;
  r.tricksWon[PartnershipOf(SOUTH)] = 1;
  auto s = r.mDeclarer(WEST, BID(5, CLUBS), WEST, 2, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS);
}

// South in 4 hearts has taken six tricks and keeps A K Q 6 4 of spades, the ten of trumps and the
// seven of clubs; East holds the jack of trumps and A Q 4 of clubs. The club would give up the lead
// for a ruff with the ten, which East draws at once with the jack, and the defenders then cash
// their clubs: South runs the spades.
TEST(DeclarerLead, NoSingletonIsLedForARuffWhenTheDefendersWinItAndDrawTheOneTrumpLeft) {
  playtest::sSituationRecords r;
  r.mDeal("J93.AK32.AK62.96", "T75.J865.T93.AQ4", "AKQ64.T974.Q8.73", "82.Q.J754.KJT852");
  const int seats[6][4] = {{WEST, NORTH, EAST, SOUTH},  {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST},
                           {NORTH, EAST, SOUTH, WEST},  {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[6][4] = {{{DIAMONDS, FOUR}, {DIAMONDS, DEUCE}, {DIAMONDS, NINE}, {DIAMONDS, QUEEN}},
                              {{HEARTS, FOUR}, {HEARTS, QUEEN}, {HEARTS, ACE}, {HEARTS, FIVE}},
                              {{HEARTS, KING}, {HEARTS, SIX}, {HEARTS, SEVEN}, {CLUBS, DEUCE}},
                              {{DIAMONDS, ACE}, {DIAMONDS, THREE}, {DIAMONDS, EIGHT}, {DIAMONDS, FIVE}},
                              {{DIAMONDS, KING}, {DIAMONDS, TEN}, {CLUBS, THREE}, {DIAMONDS, SEVEN}},
                              {{HEARTS, DEUCE}, {HEARTS, EIGHT}, {HEARTS, NINE}, {CLUBS, FIVE}}};
  r.mPlay(seats, tricks);
  r.leaders[6] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 6;
  auto s = r.mDeclarer(SOUTH, BID(4, HEARTS), SOUTH, 6, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, SPADES);
}

// South in 2 hearts has taken five tricks and keeps K T of spades opposite dummy's A Q 8 5 4, the
// 5 2 of trumps opposite dummy's 7 6, and 9 6 of diamonds opposite dummy's singleton ten; East
// holds J T of trumps, above all of the side's. The spades are five sure tricks, the contract
// with the five in. A diamond would give up the lead for a later ruff in dummy, to defenders who
// cash their diamonds and lead their trumps: South cashes the spades.
TEST(DeclarerLead, SureTricksThatMakeTheContractGoBeforeARuffWhenTheDefendersHoldTheTopTrump) {
  playtest::sSituationRecords r;
  r.mDeal("AQ854.7643.T42.5", "J73.JT98.AQ3.K32", "KT.AK52.96.AQJ86", "962.Q.KJ875.T974");
  const int seats[5][4] = {{WEST, NORTH, EAST, SOUTH},
                           {SOUTH, WEST, NORTH, EAST},
                           {SOUTH, WEST, NORTH, EAST},
                           {SOUTH, WEST, NORTH, EAST},
                           {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[5][4] = {{{CLUBS, TEN}, {CLUBS, FIVE}, {CLUBS, KING}, {CLUBS, ACE}},
                              {{HEARTS, ACE}, {HEARTS, QUEEN}, {HEARTS, THREE}, {HEARTS, EIGHT}},
                              {{HEARTS, KING}, {SPADES, DEUCE}, {HEARTS, FOUR}, {HEARTS, NINE}},
                              {{CLUBS, JACK}, {CLUBS, FOUR}, {DIAMONDS, DEUCE}, {CLUBS, DEUCE}},
                              {{CLUBS, QUEEN}, {CLUBS, SEVEN}, {DIAMONDS, FOUR}, {CLUBS, THREE}}};
  r.mPlay(seats, tricks);
  r.leaders[5] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 5;
  auto s = r.mDeclarer(SOUTH, BID(2, HEARTS), SOUTH, 5, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, SPADES);
}

// South in 3 hearts with A K Q 9 6 3 opposite dummy's ten and one more, five trumps out, has won
// the spade ace and the diamond queen. The trumps, the spade ace and three diamonds make the
// contract. A spade, given up for a ruff in dummy, would hand the defenders the lead to lead a
// trump through dummy's two, or to give each other a diamond ruff: South draws the trumps.
TEST(DeclarerLead, TrumpsAreDrawnBeforeARoundIsGivenUpForARuffTheSureTricksDoNotNeed) {
  struct Case {
    const char *north, *east, *south, *west;
  };
  const Case cases[] = {
      {"94.T7.AK752.T752", "K8753.J85.4.AQJ8", "AJ2.AKQ963.Q6.94", "QT6.42.JT983.K63"},
      {"94.T8.AK752.T762", "K8753.J75.4.AQJ8", "AJ2.AKQ963.Q6.94", "QT6.42.JT983.K53"},
  };
  for (const auto& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, c.south, c.west);
    const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[2][4] = {{{SPADES, SIX}, {SPADES, FOUR}, {SPADES, KING}, {SPADES, ACE}},
                                {{DIAMONDS, QUEEN}, {DIAMONDS, THREE}, {DIAMONDS, DEUCE}, {DIAMONDS, FOUR}}};
    r.mPlay(seats, tricks);
    r.leaders[2] = SOUTH;
    r.tricksWon[PartnershipOf(SOUTH)] = 2;
    auto s = r.mDeclarer(SOUTH, BID(3, HEARTS), SOUTH, 2, 0);
    EXPECT_EQ(playtest::DeclarersCard(*s).m_suit, HEARTS) << "dummy " << c.north;
  }
}

// South in 4 hearts with A K 6 5 4 opposite dummy's Q 8 3 has won the spade nine and dummy's
// diamond ace. Dummy's last diamond, led now for a ruff of South's Q 7 later, would give the
// defenders the lead with five trumps out; the trumps, the spades and the top cards make the
// contract without it. Dummy leads a trump.
TEST(DeclarerLead, TrumpsAreDrawnBeforeDummyGivesUpItsSingletonForARuffTheSureTricksDoNotNeed) {
  playtest::sSituationRecords r;
  r.mDeal("A65.Q83.A4.T9864", "7.T92.KT985.K532", "KJ92.AK654.Q76.J", "QT843.J7.J32.AQ7");
  const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[2][4] = {{{SPADES, FOUR}, {SPADES, SIX}, {SPADES, SEVEN}, {SPADES, NINE}},
                              {{DIAMONDS, SIX}, {DIAMONDS, DEUCE}, {DIAMONDS, ACE}, {DIAMONDS, FIVE}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = NORTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 2;
  auto s = r.mDeclarer(NORTH, BID(4, HEARTS), SOUTH, 2, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s).m_suit, HEARTS);
}

// South in 1 spade, the defenders holding A K J 7 4 3 of trumps, has three tricks and has cashed
// the A J of hearts; dummy's K T 9 5 and South's queen are left. The hearts are no sure tricks
// when both defenders followed twice and hold no more, or when West showed out on the jack: a
// defender void there ruffs them. The heart queen led hands him a trick with a low trump; South
// plays on diamonds for the ruff in dummy.
TEST(DeclarerLead, NoWinnerIsCashedForTheContractInASuitADefenderIsVoidIn) {
  struct Case {
    const char* name;
    const char* east;
    const char* west;
    sCard westOnTheJack;
  } cases[] = {
      {"both defenders out of hearts", "AK4.64.A9643.A96", "J73.87.T72.QJ754", {HEARTS, SEVEN}},
      {"West showed out", "AK4.764.A9643.A9", "J73.8.T72.QJ7654", {CLUBS, FIVE}},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("95.KT9532.J.KT83", c.east, "QT862.AQJ.KQ85.2", c.west);
    const int seats[4][4] = {{WEST, NORTH, EAST, SOUTH},
                             {WEST, NORTH, EAST, SOUTH},
                             {SOUTH, WEST, NORTH, EAST},
                             {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[4][4] = {{{CLUBS, QUEEN}, {CLUBS, THREE}, {CLUBS, NINE}, {CLUBS, DEUCE}},
                                {{CLUBS, FOUR}, {CLUBS, EIGHT}, {CLUBS, ACE}, {SPADES, SIX}},
                                {{HEARTS, ACE}, {HEARTS, EIGHT}, {HEARTS, DEUCE}, {HEARTS, SIX}},
                                {{HEARTS, JACK}, c.westOnTheJack, {HEARTS, THREE}, {HEARTS, FOUR}}};
    r.mPlay(seats, tricks);
    r.leaders[4] = SOUTH;
    r.tricksWon[PartnershipOf(SOUTH)] = 3;
    r.tricksWon[PartnershipOf(EAST)] = 1;
    auto s = r.mDeclarer(SOUTH, BID(1, SPADES), SOUTH, 4, 0);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_NE(card.m_suit, HEARTS) << c.name;
  }
}

// South in 4 hearts has five tricks; dummy, void in trumps, keeps K Q J 6 3 of spades and the A 6
// of clubs opposite South's K J of trumps and 9 7 3 of clubs. East and West hold the ten and the
// nine of trumps, and no club: both followed twice. The club ace is no way across to draw those
// trumps: either defender ruffs it, East with a trump that would never make a trick. Dummy leads a
// spade.
TEST(DeclarerLead, NoWinnerIsLedForAnEntryInASuitTheDefendersHaveNoneOf) {
  playtest::sSituationRecords r;
  r.mDeal("KQJ63.AQ8.T.AK65", "A4.T64.AQ9752.J8", "92.KJ53.J8.Q9732", "T875.972.K643.T4");
  const int seats[6][4] = {{WEST, NORTH, EAST, SOUTH},  {EAST, SOUTH, WEST, NORTH},
                           {NORTH, EAST, SOUTH, WEST},  {SOUTH, WEST, NORTH, EAST},
                           {NORTH, EAST, SOUTH, WEST},  {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[6][4] = {{{DIAMONDS, THREE}, {DIAMONDS, TEN}, {DIAMONDS, ACE}, {DIAMONDS, EIGHT}},
                              {{CLUBS, JACK}, {CLUBS, DEUCE}, {CLUBS, TEN}, {CLUBS, KING}},
                              {{CLUBS, FIVE}, {CLUBS, EIGHT}, {CLUBS, QUEEN}, {CLUBS, FOUR}},
                              {{DIAMONDS, JACK}, {DIAMONDS, FOUR}, {HEARTS, EIGHT}, {DIAMONDS, DEUCE}},
                              {{HEARTS, ACE}, {HEARTS, SIX}, {HEARTS, THREE}, {HEARTS, SEVEN}},
                              {{HEARTS, QUEEN}, {HEARTS, FOUR}, {HEARTS, FIVE}, {HEARTS, DEUCE}}};
  r.mPlay(seats, tricks);
  r.leaders[6] = NORTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 5;
  r.tricksWon[PartnershipOf(EAST)] = 1;
  auto s = r.mDeclarer(NORTH, BID(4, HEARTS), SOUTH, 6, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card.m_suit, CLUBS);
}

// East in 4 hearts has drawn all trumps but North's ten, East keeping Q 7; dummy won the jack of
// trumps and holds J T 9 of diamonds, winners with the defenders out of the suit, East void too.
// North's ruff with the ten is overruffed by the queen that would have drawn it: the diamond costs
// nothing, where a club away from dummy's K J 3 gives a trick.
TEST(DeclarerLead, AWinnerTheDefendersCanRuffOnlyUnderThePartnersOverruffIsLed) {
  playtest::sSituationRecords r;
  r.mDeal("AQT87.T965.K2.96", "96.KQ874.AQ.T852", "J543.3.8753.AQ74", "K2.AJ2.JT964.KJ3");
  const int seats[5][4] = {{SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH},
                           {EAST, SOUTH, WEST, NORTH}, {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[5][4] = {{{DIAMONDS, EIGHT}, {DIAMONDS, FOUR}, {DIAMONDS, KING}, {DIAMONDS, ACE}},
                              {{DIAMONDS, QUEEN}, {DIAMONDS, THREE}, {DIAMONDS, SIX}, {DIAMONDS, DEUCE}},
                              {{HEARTS, KING}, {HEARTS, THREE}, {HEARTS, DEUCE}, {HEARTS, FIVE}},
                              {{HEARTS, FOUR}, {DIAMONDS, FIVE}, {HEARTS, ACE}, {HEARTS, SIX}},
                              {{HEARTS, JACK}, {HEARTS, NINE}, {HEARTS, EIGHT}, {DIAMONDS, SEVEN}}};
  r.mPlay(seats, tricks);
  r.leaders[5] = WEST;
  r.tricksWon[PartnershipOf(WEST)] = 5;
  auto s = r.mDeclarer(WEST, BID(4, HEARTS), EAST, 5, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, DIAMONDS) << "led " << card.m_suit << "/" << card.m_mask;
}

// The same deal one trick on: South has crossed to dummy's spade jack. Dummy keeps 9 6 of clubs
// opposite South's singleton seven and its one trump; the club would hand the defenders the lead
// to draw that trump with the jack before any club is ruffed. Dummy does not lead a club.
TEST(DeclarerLead, NoLeadIsMadeTowardThePartnersSingletonWhenTheDefendersWinItAndDrawItsOneTrump) {
  playtest::sSituationRecords r;
  r.mDeal("J93.AK32.AK62.96", "T75.J865.T93.AQ4", "AKQ64.T974.Q8.73", "82.Q.J754.KJT852");
  const int seats[7][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST},
                           {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST},
                           {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[7][4] = {{{DIAMONDS, FOUR}, {DIAMONDS, DEUCE}, {DIAMONDS, NINE}, {DIAMONDS, QUEEN}},
                              {{HEARTS, FOUR}, {HEARTS, QUEEN}, {HEARTS, ACE}, {HEARTS, FIVE}},
                              {{HEARTS, KING}, {HEARTS, SIX}, {HEARTS, SEVEN}, {CLUBS, DEUCE}},
                              {{DIAMONDS, ACE}, {DIAMONDS, THREE}, {DIAMONDS, EIGHT}, {DIAMONDS, FIVE}},
                              {{DIAMONDS, KING}, {DIAMONDS, TEN}, {CLUBS, THREE}, {DIAMONDS, SEVEN}},
                              {{HEARTS, DEUCE}, {HEARTS, EIGHT}, {HEARTS, NINE}, {CLUBS, FIVE}},
                              {{SPADES, FOUR}, {SPADES, DEUCE}, {SPADES, JACK}, {SPADES, FIVE}}};
  r.mPlay(seats, tricks);
  r.leaders[7] = NORTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 7;
  auto s = r.mDeclarer(NORTH, BID(4, HEARTS), SOUTH, 7, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card.m_suit, CLUBS);
}

// South in 4 spades, dummy void in clubs, leads a club to a ruff from Q J T 8 5 2 with West's king
// still out. The queen, jack or ten goes: West covers, to be ruffed with the rest of the run set
// up, or lets it go to the ruff; the low card asks West nothing.
TEST(DeclarerLead, TheTopOfARunGoesToThePartnersRuffWhileTheDefendersHoldTheTopCard) {
  playtest::sSituationRecords r;
  r.mDeal("A872.KQJ9542.Q5.", "Q3.A8763.A73.974", "K965..K86.QJT852", "JT4.T.JT942.AK63");
  const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[2][4] = {{{CLUBS, ACE}, {SPADES, SEVEN}, {CLUBS, FOUR}, {CLUBS, DEUCE}},
                              {{HEARTS, KING}, {HEARTS, ACE}, {SPADES, NINE}, {HEARTS, TEN}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 2;
  auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 2, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, CLUBS);
  EXPECT_GE(card.m_mask, TEN);
}

// South in 4 spades; West leads the queen of hearts through dummy's K 8 6 with the ace still out.
// Covering promotes nothing when the side holds neither the jack nor the ten and the nine: the ace
// would take the king and leave the defenders' jack high. Dummy covers only when the cover sets up
// a card of the side.
TEST(DeclarerCard, SecondHandCoversAQueenOnlyWhenTheCoverPromotesACard) {
  struct Case {
    const char* name;
    const char* south;
    const char* east;
    const char* west;
    bool cover;
  } cases[] = {
      {"nothing to promote", "KJ9842.5432.A.K7", "T6.A7.Q763.JT652", "73.QJT9.T985.A84", false},
      {"South's jack", "KJ9842.J432.A.K7", "T6.A5.Q763.JT652", "73.QT97.T985.A84", true},
      {"South's ten and nine", "KJ9842.T932.A.K7", "T6.A5.Q763.JT652", "73.QJ74.T985.A84", true},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.dealt[NORTH] = Hand("AQ5.K86.KJ42.Q93");
    r.dealt[EAST] = Hand(c.east);
    r.dealt[SOUTH] = Hand(c.south);
    r.dealt[WEST] = Hand(c.west);
    r.hands = r.dealt;
    r.leaders[0] = WEST;
    r.plays(0, 0) = sCard{HEARTS, QUEEN};
    r.hands[WEST].m_holdings[HEARTS] &= ~QUEEN;
    --r.hands[WEST].m_lengths[HEARTS];
    auto s = r.mDeclarer(NORTH, BID(4, SPADES), SOUTH, 0, 1);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, HEARTS) << c.name;
    EXPECT_EQ(card.m_mask == KING, c.cover) << c.name;
  }
}

// East in 1 notrump; South leads the jack of diamonds through dummy's Q 7 6 4, East holding the
// 8 3 and the ace and king out. Covering promotes nothing, for the defenders' ten and nine stay over
// the side's eight: the queen would only fall to the ace or king. Kept, with two cards under it, it
// takes the third round once they have gone. Dummy plays low, and so it does when the jack has held
// and South leads the ten, the nine still out.
TEST(DeclarerCard, SecondHandKeepsTheGuardedQueenOverAJackLedWhenTheCoverPromotesNothing) {
  const int seats[2][4] = {{SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}};
  const sCard jackLed[1][4] = {{{DIAMONDS, JACK}, {}, {}, {}}};
  const sCard tenLed[2][4] = {{{DIAMONDS, JACK}, {DIAMONDS, FOUR}, {DIAMONDS, DEUCE}, {DIAMONDS, THREE}},
                              {{DIAMONDS, TEN}, {}, {}, {}}};
  for (const int trick : {0, 1}) {
    playtest::sSituationRecords r;
    r.mDeal("9853.87.AK2.AQ95", "K62.Q54.83.KJ876", "J74.KJ32.JT95.T3", "AQT.AT96.Q764.42");
    if (trick == 0) {
      const int first[1][4] = {{SOUTH, WEST, NORTH, EAST}};
      r.mPlay(first, jackLed, 1);
    } else {
      r.mPlay(seats, tenLed, 1);
      r.tricksWon[PartnershipOf(SOUTH)] = 1;
    }
    auto s = r.mDeclarer(WEST, BID(1, NOTRUMP), EAST, trick, 1);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, DIAMONDS) << "trick " << trick;
    EXPECT_LT(card.m_mask, QUEEN) << "trick " << trick;
  }
}

// North in 3 notrump; South's club king has fallen to West's ace, and West leads the ten with the
// queen and the nine the defenders' last clubs. North's J 7 6 over South's 5: covered, the jack
// goes to the queen and the nine stays over the seven and six, so the cover promotes nothing. A low
// card keeps the jack to take the third round, and wins a trick more when East's queen falls alone.
TEST(DeclarerCard, SecondHandKeepsTheCoverWhenTheDefendersCardBelowStaysOverTheSidesCards) {
  playtest::sSituationRecords r;
  r.mDeal("T.QT93.AKJ5.J876", "Q972.AK86.T76.Q2", "AKJ4.754.Q9.K543", "8653.J2.8432.AT9");
  const int seats[7][4] = {{EAST, SOUTH, WEST, NORTH}, {SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH},
                           {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST},
                           {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[7][4] = {{{DIAMONDS, SIX}, {DIAMONDS, QUEEN}, {DIAMONDS, FOUR}, {DIAMONDS, FIVE}},
                              {{HEARTS, FOUR}, {HEARTS, DEUCE}, {HEARTS, NINE}, {HEARTS, KING}},
                              {{DIAMONDS, TEN}, {DIAMONDS, NINE}, {DIAMONDS, DEUCE}, {DIAMONDS, JACK}},
                              {{DIAMONDS, KING}, {DIAMONDS, SEVEN}, {CLUBS, THREE}, {DIAMONDS, THREE}},
                              {{DIAMONDS, ACE}, {HEARTS, EIGHT}, {CLUBS, FOUR}, {DIAMONDS, EIGHT}},
                              {{CLUBS, EIGHT}, {CLUBS, DEUCE}, {CLUBS, KING}, {CLUBS, ACE}},
                              {{CLUBS, TEN}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  r.tricksWon[PartnershipOf(NORTH)] = 4;
  r.tricksWon[PartnershipOf(EAST)] = 2;
  auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), NORTH, 6, 1);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, CLUBS);
  EXPECT_NE(card.m_mask, JACK);
}

// West in 3 notrump holds nine top tricks with dummy's good clubs, the heart ace and the diamond
// ace and king, once South's club queen is gone. South leads the queen of spades from a long suit
// through West's K 8 4, dummy holding a single spade and the ace out. The king is West's one stop:
// covered, it falls to the ace and South's spades run. West plays low.
TEST(DeclarerCard, SecondHandAtNotrumpKeepsTheKingThatStopsTheDefendersLongSuit) {
  playtest::sSituationRecords r;
  r.mDeal("AT.QJT9532.43.J6", "6.A64.AK9.KT8743", "QJ97532.8.Q6.Q52", "K84.K7.JT8752.A9");
  const int seats[5][4] = {{NORTH, EAST, SOUTH, WEST},
                           {WEST, NORTH, EAST, SOUTH},
                           {WEST, NORTH, EAST, SOUTH},
                           {EAST, SOUTH, WEST, NORTH},
                           {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[5][4] = {{{HEARTS, QUEEN}, {HEARTS, FOUR}, {HEARTS, EIGHT}, {HEARTS, KING}},
                              {{CLUBS, ACE}, {CLUBS, SIX}, {CLUBS, THREE}, {CLUBS, DEUCE}},
                              {{CLUBS, NINE}, {CLUBS, JACK}, {CLUBS, KING}, {CLUBS, FIVE}},
                              {{CLUBS, TEN}, {CLUBS, QUEEN}, {DIAMONDS, DEUCE}, {DIAMONDS, THREE}},
                              {{SPADES, QUEEN}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  r.tricksWon[PartnershipOf(WEST)] = 3;
  r.tricksWon[PartnershipOf(SOUTH)] = 1;
  auto s = r.mDeclarer(WEST, BID(3, NOTRUMP), WEST, 4, 1);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, SPADES);
  EXPECT_NE(card.m_mask, KING);
}

// South in 4 hearts is out of diamonds, and dummy's T 9 8 are the top ones with a single diamond
// out; East, who cashed the ace and king, leads a third round. West has followed twice and may well
// be out of them, the reason East leads the suit: South ruffs above West's trumps but the jack,
// rather than throw a card and let West ruff dummy's ten.
TEST(DeclarerCard, SecondHandRuffsBeforeTheLeftHandOpponentWhenOneCardOfTheSuitIsOut) {
  playtest::sSituationRecords r;
  r.mDeal("2.AT93.QT983.QJT", "J43.J.AK62.A6532", "KQ86.KQ8752.74.K", "AT975.64.J5.9874");
  const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[3][4] = {{{DIAMONDS, JACK}, {DIAMONDS, QUEEN}, {DIAMONDS, KING}, {DIAMONDS, FOUR}},
                              {{DIAMONDS, ACE}, {DIAMONDS, SEVEN}, {DIAMONDS, FIVE}, {DIAMONDS, THREE}},
                              {{DIAMONDS, SIX}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  r.tricksWon[PartnershipOf(EAST)] = 2;
  auto s = r.mDeclarer(SOUTH, BID(4, HEARTS), SOUTH, 2, 1);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS);
  EXPECT_GT(card.m_mask, SIX);
}

// A hand of the declaring side void in the suit led, second to play with its partner's top card of
// the suit behind the left-hand opponent, who is void in it too. East in 4 spades, South having ruffed the second
// diamond with a small trump: East ruffs North's next diamond high enough that South cannot
// overruff, keeping A K J above the ten. West in 3 diamonds, North having shown out of hearts:
// a ruff above North's trumps would take West's king, a trump trick of its own, so West keeps it
// and lets North ruff a loser.
TEST(DeclarerCard, SecondHandRuffsBeforeAVoidLeftHandOpponentWhenItCanSpareTheTrump) {
  {
    playtest::sSituationRecords r;
    r.mDeal("Q9.AJ2.AT87532.5", "AKJT82.K643.9.98", "7654.Q975.J.KT62", "3.T8.KQ64.AQJ743");
    const int seats[4][4] = {
        {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST}};
    const sCard tricks[4][4] = {{{DIAMONDS, JACK}, {DIAMONDS, QUEEN}, {DIAMONDS, ACE}, {DIAMONDS, NINE}},
                                {{DIAMONDS, SEVEN}, {CLUBS, NINE}, {SPADES, FOUR}, {DIAMONDS, FOUR}},
                                {{HEARTS, FIVE}, {HEARTS, EIGHT}, {HEARTS, ACE}, {HEARTS, SIX}},
                                {{DIAMONDS, TEN}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    r.tricksWon[PartnershipOf(NORTH)] = 3;
    auto s = r.mDeclarer(EAST, BID(4, SPADES), EAST, 3, 1);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, SPADES) << "East ruffs";
    EXPECT_GE(card.m_mask, EIGHT) << "East ruffs";
  }
  {
    // South in 4 hearts with A K J 9 3 opposite dummy's Q 5 4; West showed out of clubs on the
    // second round and East leads a third one, dummy's queen now the top club. The side's A K Q J
    // above the defenders' T 8 7 6 2 draw the ten after a ruff with the jack unless one defender
    // holds all five, while the nine is overruffed by the ten wherever West holds it: South ruffs
    // with the jack.
    playtest::sSituationRecords r;
    r.mDeal("Q943.Q54.AQ8.Q84", "A2.76.K3.AKJT976", "K85.AKJ93.J92.52", "JT76.T82.T7654.3");
    const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH}};
    const sCard tricks[3][4] = {{{CLUBS, THREE}, {CLUBS, FOUR}, {CLUBS, ACE}, {CLUBS, DEUCE}},
                                {{CLUBS, KING}, {CLUBS, FIVE}, {DIAMONDS, FOUR}, {CLUBS, EIGHT}},
                                {{CLUBS, JACK}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    r.tricksWon[PartnershipOf(EAST)] = 2;
    auto s = r.mDeclarer(SOUTH, BID(4, HEARTS), SOUTH, 2, 1);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, HEARTS) << "South ruffs";
    EXPECT_EQ(card.m_mask, JACK) << "South ruffs";
  }
  {
    playtest::sSituationRecords r;
    r.mDeal("J765.7.QJT5.KQ43", "Q98.QJT952.82.82", "T432.AK64.7.AT95", "AK.83.AK9643.J76");
    const int seats[5][4] = {{NORTH, EAST, SOUTH, WEST},
                             {NORTH, EAST, SOUTH, WEST},
                             {SOUTH, WEST, NORTH, EAST},
                             {SOUTH, WEST, NORTH, EAST},
                             {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[5][4] = {{{CLUBS, KING}, {CLUBS, DEUCE}, {CLUBS, TEN}, {CLUBS, SIX}},
                                {{CLUBS, THREE}, {CLUBS, EIGHT}, {CLUBS, ACE}, {CLUBS, SEVEN}},
                                {{HEARTS, ACE}, {HEARTS, THREE}, {HEARTS, SEVEN}, {HEARTS, DEUCE}},
                                {{HEARTS, KING}, {HEARTS, EIGHT}, {CLUBS, FOUR}, {HEARTS, FIVE}},
                                {{HEARTS, FOUR}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    r.tricksWon[PartnershipOf(NORTH)] = 4;
    auto s = r.mDeclarer(WEST, BID(3, DIAMONDS), WEST, 4, 1);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_NE(card.m_suit, DIAMONDS) << "West discards";
  }
  {
    // North, dummy in 2 diamonds, is void in spades; West opened 1 spade with five of them and
    // has played three: East has none left. Dummy, short in trumps, ruffs above East's nine.
    playtest::sSituationRecords r;
    r.mDeal("42.JT94.QJ8.AK53", "T9.AQ872.76.J982", "QJ63.5.KT5432.Q6", "AK875.K63.A9.T74");
    const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}};
    const sCard tricks[3][4] = {{{SPADES, ACE}, {SPADES, DEUCE}, {SPADES, TEN}, {SPADES, THREE}},
                                {{SPADES, KING}, {SPADES, FOUR}, {SPADES, NINE}, {SPADES, SIX}},
                                {{SPADES, FIVE}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    r.tricksWon[PartnershipOf(WEST)] = 2;
    r.mShowLength(WEST, SPADES, 5);
    auto s = r.mDeclarer(NORTH, BID(2, DIAMONDS), SOUTH, 2, 1);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, DIAMONDS) << "dummy ruffs";
    EXPECT_GE(card.m_mask, JACK) << "dummy ruffs";
  }
  {
    // North in 4 spades; East wins the club ace, West showing out, and leads another club to
    // North's king. Dummy's A Q 8 5 4 3 ruff; the defenders' 6 2, maybe both with West, are drawn
    // by the side's higher trumps whatever happens: dummy ruffs above the six, not with the three
    // that West would overruff with a trump that was never a trick.
    playtest::sSituationRecords r;
    r.mDeal("KJT97.T7.A3.KT85", "-.K62.76.AQJ97643", "AQ8543.AJ9.Q94.2", "62.Q8543.KJT852.-");
    const int seats[2][4] = {{EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH}};
    const sCard tricks[2][4] = {{{CLUBS, ACE}, {CLUBS, DEUCE}, {DIAMONDS, DEUCE}, {CLUBS, FIVE}},
                                {{CLUBS, THREE}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    r.tricksWon[PartnershipOf(EAST)] = 1;
    auto s = r.mDeclarer(SOUTH, BID(4, SPADES), NORTH, 1, 1);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, SPADES) << "dummy ruffs";
    EXPECT_GT(card.m_mask, SIX) << "dummy ruffs";
  }
  {
    // East in 4 spades keeps T 6 4 of trumps; South, void in hearts, holds the last trump, the
    // jack, North having shown out of spades. North leads a heart to dummy's ten: South would
    // overruff any ruff, so East discards.
    playtest::sSituationRecords r;
    r.mDeal("5.J976.KQT654.T9", "AKT643.K54.97.86", "J987.Q2.A8.KQ743", "Q2.AT83.J32.AJ52");
    const int seats[8][4] = {{SOUTH, WEST, NORTH, EAST}, {WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH},
                             {EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH},
                             {WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}};
    const sCard tricks[8][4] = {{{CLUBS, KING}, {CLUBS, ACE}, {CLUBS, TEN}, {CLUBS, SIX}},
                                {{SPADES, QUEEN}, {SPADES, FIVE}, {SPADES, THREE}, {SPADES, SEVEN}},
                                {{SPADES, DEUCE}, {DIAMONDS, SIX}, {SPADES, KING}, {SPADES, EIGHT}},
                                {{SPADES, ACE}, {SPADES, NINE}, {DIAMONDS, DEUCE}, {DIAMONDS, FOUR}},
                                {{HEARTS, KING}, {HEARTS, DEUCE}, {HEARTS, THREE}, {HEARTS, SEVEN}},
                                {{HEARTS, FOUR}, {HEARTS, QUEEN}, {HEARTS, ACE}, {HEARTS, SIX}},
                                {{HEARTS, EIGHT}, {HEARTS, JACK}, {HEARTS, FIVE}, {CLUBS, SEVEN}},
                                {{HEARTS, NINE}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    r.tricksWon[PartnershipOf(EAST)] = 6;
    r.tricksWon[PartnershipOf(NORTH)] = 1;
    auto s = r.mDeclarer(EAST, BID(4, SPADES), EAST, 7, 1);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_NE(card.m_suit, SPADES) << "East discards";
  }
}

// South in 4 spades, void in hearts, holds A Q J 8 7 3 of trumps opposite K T 9, the defenders
// four small ones. East wins the club lead and leads a heart up to dummy's ace: West may be void
// too. The seven of trumps wins the trick whatever West holds, the side's trumps left still draw
// the defenders' with winners, and the ace stays for a later discard: South ruffs. Holding
// A J 8 7 6 3 opposite T 9 2 against the K Q, a ruff with the ace would promote the defenders'
// honours: South lets dummy's ace win. With dummy's hearts the bare A K, dummy would follow to the
// ruff with one of them and keep nothing for later: South throws a loser and lets dummy win.
// Holding A Q J 8 7 against five small trumps, the ruff leaves South four, no more than theirs,
// and wins nothing the length would not: South throws a loser and keeps the control of trumps.
TEST(DeclarerCard, SecondHandRuffsAboveEveryDefendersTrumpWhenTheRuffCostsNoTrumpTrick) {
  struct Case {
    const char *north, *east, *south, *west;
    bool ruffs;
  };
  const Case cases[] = {
      {"KT9.A87.AK5.J732", "54.KQJT92.Q6.AQ8", "AQJ873..T742.654", "62.6543.J983.KT9", true},
      {"T92.A87.AK5.J732", "54.KQJT92.Q6.AQ8", "AJ8763..T742.654", "KQ.6543.J983.KT9", false},
      {"KT9.AK.AK95.J732", "54.QJT982.Q6.AQ8", "AQJ873..T742.654", "62.76543.J83.KT9", false},
      {"KT9.A87.AK5.J732", "54.KQJT92.Q6.AQ8", "AQJ87..T7432.654", "632.6543.J98.KT9", false},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, c.south, c.west);
    const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {EAST, SOUTH, WEST, NORTH}};
    const sCard tricks[2][4] = {{{CLUBS, NINE}, {CLUBS, DEUCE}, {CLUBS, ACE}, {CLUBS, FOUR}},
                                {{HEARTS, DEUCE}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    r.tricksWon[PartnershipOf(EAST)] = 1;
    auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 1, 1);
    const sCard card = playtest::DeclarersCard(*s);
    if (c.ruffs) {
      EXPECT_EQ(card.m_suit, SPADES) << c.south;
      EXPECT_GE(card.m_mask, SEVEN) << c.south;
    } else {
      EXPECT_NE(card.m_suit, SPADES) << c.south;
    }
  }
}

// North in 3 clubs; East leads the five of diamonds through dummy's A 4 3 with North's K Q T 2
// behind. North's honours win the trick whatever West plays: dummy keeps its ace for a later
// round and a way in, and plays low.
TEST(DeclarerCard, SecondHandPlaysLowWhenThePartnerBehindHoldsTheTopCardsBelowTheAce) {
  playtest::sSituationRecords r;
  r.mDeal("QT.8.KQT2.AT8742", "63.KJT976.J965.Q", "J954.AQ4.A43.K53", "AK872.532.87.J96");
  r.leaders[0] = EAST;
  r.plays(0, 0) = sCard{DIAMONDS, FIVE};
  r.hands[EAST].m_holdings[DIAMONDS] &= ~FIVE;
  --r.hands[EAST].m_lengths[DIAMONDS];
  auto s = r.mDeclarer(SOUTH, BID(3, CLUBS), NORTH, 0, 1);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, DIAMONDS);
  EXPECT_NE(card.m_mask, ACE);
}

// North in 4 spades, with the bare ace of hearts blocking dummy's K Q 4. East wins the ace of
// clubs and leads the three of diamonds through dummy's A Q 4 to North's J 9 8 2. North's cards
// win the trick unless West holds the king, and the ace stays as dummy's way in to the hearts
// after the ace: dummy plays low. The three as the opening lead may be a singleton, and the king
// won by West would bring East a ruff: dummy takes the ace.
TEST(DeclarerCard, SecondHandKeepsTheAceForABlockedSuitWhenThePartnerHoldsTheCardBelowTheQueen) {
  for (const bool openingLead : {false, true}) {
    playtest::sSituationRecords r;
    r.mDeal("AKJT2.A.J982.743", "87.JT987.T753.A2", "Q943.KQ4.AQ4.K65", "65.6532.K6.QJT98");
    if (openingLead) {
      const int seats[1][4] = {{EAST, SOUTH, WEST, NORTH}};
      const sCard tricks[1][4] = {{{DIAMONDS, THREE}, {}, {}, {}}};
      r.mPlay(seats, tricks, 1);
    } else {
      const int seats[2][4] = {{EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH}};
      const sCard tricks[2][4] = {{{CLUBS, ACE}, {CLUBS, FIVE}, {CLUBS, EIGHT}, {CLUBS, THREE}},
                                  {{DIAMONDS, THREE}, {}, {}, {}}};
      r.mPlay(seats, tricks, 1);
      r.tricksWon[PartnershipOf(EAST)] = 1;
    }
    auto s = r.mDeclarer(SOUTH, BID(4, SPADES), NORTH, openingLead ? 0 : 1, 1);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, DIAMONDS) << (openingLead ? "opening lead" : "later lead");
    EXPECT_EQ(card.m_mask == ACE, openingLead) << (openingLead ? "opening lead" : "later lead");
  }
}

// North in 3 notrump took East's club queen with the bare ace, leaving dummy's K 7 3 2 with no
// club of North's beside them, and lost the diamond jack to West's queen. West leads the four of
// spades, the suit North bid, into North's A Q T 9 6, dummy's 7 3 behind. Dummy's club king waits
// for a way in to dummy, and winning the lead in North's hand, out of clubs, does nothing to reach
// it: the ace would only throw away the tenace over West's king. North keeps it and finesses.
TEST(DeclarerCard, SecondHandKeepsTheAceQueenWhenTheOnlyBlockedSuitIsOneTheHandIsOutOf) {
  playtest::sSituationRecords r;
  r.mDeal("AQT96.JT54.J52.A", "5.KQ7.63.QJ98654", "73.A82.AKT4.K732", "KJ842.963.Q987.T");
  const int seats[3][4] = {{EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}, {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[3][4] = {{{CLUBS, QUEEN}, {CLUBS, DEUCE}, {CLUBS, TEN}, {CLUBS, ACE}},
                              {{DIAMONDS, JACK}, {DIAMONDS, THREE}, {DIAMONDS, FOUR}, {DIAMONDS, QUEEN}},
                              {{SPADES, FOUR}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  r.tricksWon[PartnershipOf(NORTH)] = 1;
  r.tricksWon[PartnershipOf(WEST)] = 1;
  auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), NORTH, 2, 1);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{SPADES, QUEEN}));
}

// South in 3 notrump; West leads the six of spades through dummy's doubleton to South's four
// cards, and dummy's long diamonds have no other way in. Dummy's A 2 over K Q 9 4: the two lies
// below every card of South's, the ace blocks nothing when it stays, and South's honours win the
// trick: dummy plays the two and keeps the ace as the way to the diamonds. Dummy's K 2 over A Q 9
// 4: the king left alone would stand in the way of South's ace, and dummy plays it now.
TEST(DeclarerCard, SecondHandKeepsTheAceOfADoubletonWhoseLowCardBlocksNothing) {
  struct Case {
    const char* name;
    const char *north, *south;
    int expected;
  } cases[] = {
      {"A 2 over K Q 9 4", "A2.Q3.KQ97654.J9", "KQ94.KJ864.T.AQ8", DEUCE},
      {"K 2 over A Q 9 4", "K2.Q3.KQ97654.J9", "AQ94.KJ864.T.AQ8", KING},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, "853.T9752.8.K532", c.south, "JT76.A.AJ32.T764");
    r.leaders[0] = WEST;
    r.plays(0, 0) = sCard{SPADES, SIX};
    r.hands[WEST].m_holdings[SPADES] &= ~SIX;
    --r.hands[WEST].m_lengths[SPADES];
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 0, 1);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{SPADES, c.expected})) << c.name;
  }
}

// South in 3 notrump; West leads the jack of spades through dummy's A 9. Dummy's diamonds, Q J
// 7 6 5 4 opposite South's A K, are winners once the ace and king have gone, and the spade ace is
// dummy's one way in to them. Opposite K Q 4 the ace unblocks nothing: South follows with the four
// under it and keeps only the king and queen, so the suit takes three rounds whichever hand wins
// them. Dummy plays the nine and keeps the ace for the diamonds. Opposite K Q 5 4 South keeps a
// low card to run after the king and queen, which the ace left in dummy would stand in front of:
// dummy unblocks it now.
TEST(DeclarerCard, SecondHandKeepsTheAceOfADoubletonWhenThePartnerHasNoLowCardToRun) {
  struct Case {
    const char* name;
    const char *east, *south;
    int expected;
  } cases[] = {
      {"A 9 over K Q 4", "8532.T9752.8.K75", "KQ4.KQJ84.AK.AQ8", NINE},
      {"A 9 over K Q 5 4", "832.T9752.8.K875", "KQ54.KQJ84.AK.AQ", ACE},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("A9.63.QJ7654.932", c.east, c.south, "JT76.A.T932.JT64");
    r.leaders[0] = WEST;
    r.plays(0, 0) = sCard{SPADES, JACK};
    r.hands[WEST].m_holdings[SPADES] &= ~JACK;
    --r.hands[WEST].m_lengths[SPADES];
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 0, 1);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{SPADES, c.expected})) << c.name;
  }
}

// South in 3 notrump; West leads the five of hearts through dummy's Q T to South's A K 9 4, the
// jack out. The ten wins when West led from the jack, and the suit then takes four rounds; beaten
// by the jack in East's hand it leaves the queen, ace and king for the next three, as many as the
// queen played now would take. Dummy plays the ten.
TEST(DeclarerCard, SecondHandAtNotrumpPlaysTheTenOfQueenTenUnderTheLeadersJack) {
  playtest::sSituationRecords r;
  r.mDeal("AQ52.QT.9873.964", "T943.832.62.Q832", "K7.AK94.KQJ5.AJ5", "J86.J765.AT4.KT7");
  r.leaders[0] = WEST;
  r.plays(0, 0) = sCard{HEARTS, FIVE};
  r.hands[WEST].m_holdings[HEARTS] &= ~FIVE;
  --r.hands[WEST].m_lengths[HEARTS];
  auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 0, 1);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{HEARTS, TEN}));
}

// South in 5 hearts; West leads the five of spades through dummy's A J 8 to South's Q 6 3, the
// king the only honour out. The king takes one spade whoever holds it, so dummy's low card costs
// nothing, and it wins a third spade trick when West led from the king: dummy plays low.
TEST(DeclarerCard, SecondHandPlaysLowWithTheQueenAndJackInTheSideAndOnlyTheKingOut) {
  {
    playtest::sSituationRecords r;
    r.mDeal("AJ8.AK73.J82.K94", "92.4.AKQ975.T532", "Q63.QJ9652.T4.A7", "KT754.T8.63.QJ86");
    r.leaders[0] = WEST;
    r.plays(0, 0) = sCard{SPADES, FIVE};
    r.hands[WEST].m_holdings[SPADES] &= ~FIVE;
    --r.hands[WEST].m_lengths[SPADES];
    auto s = r.mDeclarer(NORTH, BID(5, HEARTS), SOUTH, 0, 1);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, SPADES);
    EXPECT_NE(card.m_mask, ACE);
  }
  {
    // The same spades after West has shown out of diamonds, East winning two of them and South
    // ruffing the third, and West has won a club: East, let in with the king, could give West a
    // diamond ruff, and dummy takes the ace.
    playtest::sSituationRecords r;
    r.mDeal("AJ8.AK73.J82.K94", "92.4.AKQ975.T532", "Q63.QJ9652.T4.A7", "KT754.T8.63.QJ86");
    const int seats[5][4] = {{WEST, NORTH, EAST, SOUTH},
                             {EAST, SOUTH, WEST, NORTH},
                             {EAST, SOUTH, WEST, NORTH},
                             {SOUTH, WEST, NORTH, EAST},
                             {WEST, NORTH, EAST, SOUTH}};
    const sCard tricks[5][4] = {{{DIAMONDS, SIX}, {DIAMONDS, DEUCE}, {DIAMONDS, KING}, {DIAMONDS, FOUR}},
                                {{DIAMONDS, ACE}, {DIAMONDS, TEN}, {DIAMONDS, THREE}, {DIAMONDS, EIGHT}},
                                {{DIAMONDS, QUEEN}, {HEARTS, DEUCE}, {CLUBS, SIX}, {DIAMONDS, JACK}},
                                {{CLUBS, SEVEN}, {CLUBS, JACK}, {CLUBS, FOUR}, {CLUBS, THREE}},
                                {{SPADES, FIVE}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    r.tricksWon[PartnershipOf(EAST)] = 3;
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    auto s = r.mDeclarer(NORTH, BID(5, HEARTS), SOUTH, 4, 1);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, SPADES);
    EXPECT_EQ(card.m_mask, ACE);
  }
}

// North in 3 notrump; East, who bid hearts, leads the four of spades through dummy's A 9 7 6 to
// North's Q J T 3. When West bid spades the lead is his partner's suit and the king lies with
// West, third to play: a low card from dummy lets it win, while the ace taken now leaves North's
// cards over it for the finesse later. With nothing shown, the king may be the leader's and
// dummy plays low as before.
TEST(DeclarerCard, SecondHandTakesTheAceWhenTheThirdHandBidTheSuitOfTheKing) {
  struct Case {
    const char* name;
    int westSpades;
    bool ace;
  } cases[] = {
      {"West bid spades", 4, true},
      {"nothing shown", 0, false},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("QJT3.82.KQ5.AQ94", "4.T76543.A96.T83", "A976.J9.J32.KJ75", "K852.AKQ.T874.62");
    r.leaders[0] = EAST;
    r.plays(0, 0) = sCard{SPADES, FOUR};
    r.hands[EAST].m_holdings[SPADES] &= ~FOUR;
    --r.hands[EAST].m_lengths[SPADES];
    r.mShowLength(EAST, HEARTS, 4);
    if (c.westSpades) r.mShowLength(WEST, SPADES, c.westSpades);
    auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), NORTH, 0, 1);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, SPADES) << c.name;
    EXPECT_EQ(card.m_mask == ACE, c.ace) << c.name << ": " << card.m_mask;
  }
}

// West in 1 notrump doubled, short of tricks, with A J 5 of clubs over South, who opened 1 club
// and now leads the four from K Q 9 4 3 into them; dummy, with no way in, holds the ten. The king
// and queen are the defenders' only cards above dummy's ten, and West's jack stands beside it: a
// low card lets dummy's ten, or the card below it, win unless North holds an honour, and then the
// ace and jack still sit over the leader's other one. The ace taken now gives up both the trick
// for dummy and the tenace.
TEST(DeclarerCard, SecondHandKeepsTheAceWhenThePartnersTenBesideTheJackWinsUnlessTheThirdHandHasAnHonour) {
  struct Case {
    const char* north;
    const char* east;
  } cases[] = {
      {"KQT2.873.KQJ9.76", "765.964.7542.T82"},
      {"KQT2.873.KQJ9.86", "765.964.7542.T72"},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, "AJ8.KJT.T6.KQ943", "943.AQ52.A83.AJ5");
    r.doubling = 1;
    r.mShowLength(SOUTH, CLUBS, 3);
    const int seats[4][4] = {{NORTH, EAST, SOUTH, WEST}, {WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH},
                             {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[4][4] = {{{DIAMONDS, KING}, {DIAMONDS, DEUCE}, {DIAMONDS, SIX}, {DIAMONDS, ACE}},
                                {{HEARTS, ACE}, {HEARTS, THREE}, {HEARTS, FOUR}, {HEARTS, TEN}},
                                {{DIAMONDS, THREE}, {DIAMONDS, NINE}, {DIAMONDS, FOUR}, {DIAMONDS, TEN}},
                                {{CLUBS, FOUR}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    r.tricksWon[PartnershipOf(WEST)] = 2;
    r.tricksWon[PartnershipOf(NORTH)] = 1;
    auto s = r.mDeclarer(WEST, BID(1, NOTRUMP), WEST, 3, 1);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, CLUBS) << c.east;
    EXPECT_NE(card.m_mask, ACE) << c.east;
  }
}

// A hand of the declaring side second to play with the top card of a side suit, its partner
// behind holding neither of the defenders' top two: a low card lets the third hand win with one of
// them, and a leader who may be short ruffs the next round. South in 4 spades, West leads the nine
// of clubs through dummy's A 8 6 4 3 to South's J T: dummy takes the ace. North in 4 hearts,
// East leads the ace of clubs and then the seven through dummy's K T 8 4 to North's 9 6 3: the
// seven may be his last club and West may win the queen or jack to give him a ruff, so dummy
// plays the king. South in 4 spades with A 8 of clubs and dummy's Q 6 behind, East having led the
// ten and now the five: the eight, though it beats the five, loses to West's king or nine, and
// South takes the ace.
TEST(DeclarerCard, SecondHandTakesTheTopCardWhenALowOneGainsNothingAndTheLeaderMayRuff) {
  {
    playtest::sSituationRecords r;
    r.mDeal("KQ4.A73.K5.A8643", "3.8652.642.KQ752", "AJ9752.K4.AQ3.JT", "T86.QJT9.JT987.9");
    r.leaders[0] = WEST;
    r.plays(0, 0) = sCard{CLUBS, NINE};
    r.hands[WEST].m_holdings[CLUBS] &= ~NINE;
    --r.hands[WEST].m_lengths[CLUBS];
    auto s = r.mDeclarer(NORTH, BID(4, SPADES), SOUTH, 0, 1);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{CLUBS, ACE})) << "the opening lead";
  }
  {
    playtest::sSituationRecords r;
    r.mDeal("83.AT8765.A5.963", "KQJT.K4.KQT96.A7", "A54.QJ9.J87.KT84", "9762.32.432.QJ52");
    const int seats[2][4] = {{EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH}};
    const sCard tricks[2][4] = {{{CLUBS, ACE}, {CLUBS, FOUR}, {CLUBS, DEUCE}, {CLUBS, THREE}},
                                {{CLUBS, SEVEN}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    r.tricksWon[PartnershipOf(EAST)] = 1;
    auto s = r.mDeclarer(SOUTH, BID(4, HEARTS), NORTH, 1, 1);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{CLUBS, KING})) << "the ace and a lower club";
  }
  {
    playtest::sSituationRecords r;
    r.mDeal("642.765.9653.Q63", "T98.QJT9.AT87.T5", "AK753.AK4.42.A84", "QJ.832.KQJ.KJ972");
    const int seats[3][4] = {{EAST, SOUTH, WEST, NORTH}, {WEST, NORTH, EAST, SOUTH}, {EAST, SOUTH, WEST, NORTH}};
    const sCard tricks[3][4] = {{{CLUBS, TEN}, {CLUBS, FOUR}, {CLUBS, JACK}, {CLUBS, THREE}},
                                {{DIAMONDS, JACK}, {DIAMONDS, THREE}, {DIAMONDS, ACE}, {DIAMONDS, DEUCE}},
                                {{CLUBS, FIVE}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    r.tricksWon[PartnershipOf(EAST)] = 2;
    auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 2, 1);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{CLUBS, ACE})) << "the ten and then a lower club";
  }
}

// North in 2 spades; East overcalled two diamonds. West led the three, East won the ace and
// returns the five through dummy's K 6. East's five diamonds by the auction are every one still
// out: West is void, with trumps, and would ruff the king. Dummy plays low and keeps the king over
// East's queen. With nothing shown, East may have led from A 5 alone, and the king goes up against
// the ruff.
TEST(DeclarerCard, SecondHandPlaysLowWhenTheAuctionLeavesTheThirdHandVoidToRuffTheTopCard) {
  struct Case {
    const char* name;
    int eastDiamonds;
    bool low;
  } cases[] = {
      {"East overcalled the diamonds", 5, true},
      {"nothing shown", 0, false},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("KQJ843.KQ5.J984.7", "T2.A93.AQT75.KJ6", "5.8762.K62.QT943", "A976.JT4.3.A852");
    const int seats[5][4] = {{EAST, SOUTH, WEST, NORTH},
                             {EAST, SOUTH, WEST, NORTH},
                             {NORTH, EAST, SOUTH, WEST},
                             {WEST, NORTH, EAST, SOUTH},
                             {EAST, SOUTH, WEST, NORTH}};
    const sCard tricks[5][4] = {{{HEARTS, ACE}, {HEARTS, DEUCE}, {HEARTS, FOUR}, {HEARTS, FIVE}},
                                {{HEARTS, NINE}, {HEARTS, SIX}, {HEARTS, TEN}, {HEARTS, QUEEN}},
                                {{SPADES, KING}, {SPADES, DEUCE}, {SPADES, FIVE}, {SPADES, ACE}},
                                {{DIAMONDS, THREE}, {DIAMONDS, EIGHT}, {DIAMONDS, ACE}, {DIAMONDS, DEUCE}},
                                {{DIAMONDS, FIVE}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    if (c.eastDiamonds) r.mShowLength(EAST, DIAMONDS, c.eastDiamonds);
    r.tricksWon[PartnershipOf(NORTH)] = 1;
    r.tricksWon[PartnershipOf(EAST)] = 3;
    auto s = r.mDeclarer(SOUTH, BID(2, SPADES), NORTH, 4, 1);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{DIAMONDS, c.low ? SIX : KING})) << c.name;
  }
}

// West in 4 spades; the defenders have taken two club tricks and hold the ace of trumps. South leads
// a low diamond through West's ace and a lower card, dummy's doubleton behind. The lower card wins
// only if North holds none of the defenders' cards above it; otherwise it gives the defence the
// setting trick, where after the ace West's second diamond goes on dummy's hearts. West takes the
// ace, whether the lower card is the nine under dummy's jack or the eight under dummy's ten.
TEST(DeclarerCard, SecondHandTakesTheAceOfADoubletonWhenTheLowerCardLosesToTheDefendersHonours) {
  struct Case {
    const char* name;
    const char* hands[4];
  } cases[] = {
      {"A 9 under J 3", {"9.T962.KT865.A97", "T543.AQ73.J3.T63", "A62.J84.Q742.K85", "KQJ87.K5.A9.QJ42"}},
      {"A 8 under T 4", {"9.T962.KJ965.A97", "T543.AQ73.T4.T63", "A62.J84.Q732.K85", "KQJ87.K5.A8.QJ42"}},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.hands[0], c.hands[1], c.hands[2], c.hands[3]);
    const int seats[3][4] = {{NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[3][4] = {{{CLUBS, ACE}, {CLUBS, THREE}, {CLUBS, FIVE}, {CLUBS, DEUCE}},
                                {{CLUBS, SEVEN}, {CLUBS, SIX}, {CLUBS, KING}, {CLUBS, FOUR}},
                                {{DIAMONDS, DEUCE}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    r.tricksWon[PartnershipOf(NORTH)] = 2;
    auto s = r.mDeclarer(WEST, BID(4, SPADES), WEST, 2, 1);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{DIAMONDS, ACE})) << c.name;
  }
}

// West in 3 diamonds has thrown the spade seven and jack on clubs and holds A Q of spades when South
// leads the suit for the first time, low, through them, dummy's 8 6 5 behind. The queen costs
// nothing: it wins when South led from the king, and with the king in North the ace still takes
// the next round, where the ace now leaves the queen under the king. The cards thrown on clubs
// make the suit no later: South, who cannot see West's hand, may well lead from the king.
TEST(DeclarerCard, SecondHandTakesTheFreeFinesseWithTheAceQueenOnTheFirstRoundAfterDiscards) {
  playtest::sSituationRecords r;
  r.mDeal("T3.Q98652.6.A964", "865.KT7.T52.KQ53", "K942.43.AK8.JT72", "AQJ7.AJ.QJ9743.8");
  const int seats[5][4] = {{NORTH, EAST, SOUTH, WEST},
                           {NORTH, EAST, SOUTH, WEST},
                           {EAST, SOUTH, WEST, NORTH},
                           {EAST, SOUTH, WEST, NORTH},
                           {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[5][4] = {{{CLUBS, ACE}, {CLUBS, THREE}, {CLUBS, SEVEN}, {CLUBS, EIGHT}},
                              {{CLUBS, NINE}, {CLUBS, KING}, {CLUBS, DEUCE}, {SPADES, SEVEN}},
                              {{CLUBS, QUEEN}, {CLUBS, TEN}, {SPADES, JACK}, {CLUBS, FOUR}},
                              {{DIAMONDS, TEN}, {DIAMONDS, KING}, {DIAMONDS, THREE}, {DIAMONDS, SIX}},
                              {{SPADES, DEUCE}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  r.tricksWon[PartnershipOf(NORTH)] = 2;
  r.tricksWon[PartnershipOf(EAST)] = 2;
  auto s = r.mDeclarer(WEST, BID(3, DIAMONDS), WEST, 4, 1);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{SPADES, QUEEN}));
}

// North in 4 spades, East on lead into dummy's ace and queen with a low card. On the opening lead
// East has not seen dummy and may lead from the king: dummy plays the queen. Once dummy is down,
// East does not lead from the king into the ace and queen it sees: the queen could win only so,
// and dummy takes the ace. So it does whether North holds a singleton under dummy's A Q J or
// T 4 2 under A Q 8 3, where with the partner able to lead the suit again the queen is kept for
// the finesse early in the suit.
TEST(DeclarerCard, DummySecondHandTakesTheAceWhenTheLeaderSawTheAceAndQueen) {
  struct Case {
    const char* name;
    const char* hands[4];
    sCard earlier[4];  // the trick East won before leading into dummy
    sCard lead;
  } cases[] = {
      {"a singleton under A Q J",
       {"KQJT98.A43.KQ2.7", "6.872.A65.T86542", "7432.K65.J43.AQJ", "A5.QJT9.T987.K93"},
       {{DIAMONDS, ACE}, {DIAMONDS, THREE}, {DIAMONDS, SEVEN}, {DIAMONDS, DEUCE}},
       {CLUBS, DEUCE}},
      {"T 4 2 under A Q 8 3",
       {"KQJT9.T42.KQ2.73", "A.J975.AT98.KQJT", "8765.AQ83.54.A52", "432.K6.J763.9864"},
       {{SPADES, ACE}, {SPADES, FIVE}, {SPADES, DEUCE}, {SPADES, NINE}},
       {HEARTS, FIVE}},
  };
  for (const Case& c : cases) {
    for (const bool openingLead : {true, false}) {
      playtest::sSituationRecords r;
      r.mDeal(c.hands[0], c.hands[1], c.hands[2], c.hands[3]);
      if (openingLead) {
        const int seats[1][4] = {{EAST, SOUTH, WEST, NORTH}};
        const sCard tricks[1][4] = {{c.lead, {}, {}, {}}};
        r.mPlay(seats, tricks, 1);
      } else {
        const int seats[2][4] = {{EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH}};
        const sCard tricks[2][4] = {{c.earlier[0], c.earlier[1], c.earlier[2], c.earlier[3]}, {c.lead, {}, {}, {}}};
        r.mPlay(seats, tricks, 1);
        r.tricksWon[PartnershipOf(EAST)] = 1;
      }
      auto s = r.mDeclarer(SOUTH, BID(4, SPADES), NORTH, openingLead ? 0 : 1, 1);
      EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{c.lead.m_suit, openingLead ? QUEEN : ACE}))
          << c.name << (openingLead ? ", opening lead" : ", later lead");
    }
  }
}

// West in 4 clubs; North, who competed in hearts, won the club king and leads the five of hearts
// into dummy's A Q, West holding 6 3 2. North sees the ace and queen, but the suit is his own: he
// leads it as readily from the king as from any other holding, and dummy keeps the queen for the
// finesse. Had North shown no hearts, he would not lead from the king into the ace and queen, and
// dummy takes the ace.
TEST(DeclarerCard, DummySecondHandFinessesTheQueenWhenTheLeaderBidTheSuit) {
  for (const bool leaderBidHearts : {true, false}) {
    playtest::sSituationRecords r;
    r.mDeal("964.KT85.5.K9873", "AJT732.AQ.A932.5", "Q8.J974.KQ8764.T", "K5.632.JT.AQJ642");
    if (leaderBidHearts) r.mShowLength(NORTH, HEARTS, 4);
    const int seats[3][4] = {{NORTH, EAST, SOUTH, WEST}, {EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}};
    const sCard tricks[3][4] = {{{DIAMONDS, FIVE}, {DIAMONDS, ACE}, {DIAMONDS, EIGHT}, {DIAMONDS, TEN}},
                                {{CLUBS, FIVE}, {CLUBS, TEN}, {CLUBS, QUEEN}, {CLUBS, KING}},
                                {{HEARTS, FIVE}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    r.tricksWon[PartnershipOf(WEST)] = 1;
    r.tricksWon[PartnershipOf(NORTH)] = 1;
    auto s = r.mDeclarer(EAST, BID(4, CLUBS), WEST, 2, 1);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{HEARTS, leaderBidHearts ? QUEEN : ACE}))
        << (leaderBidHearts ? "North bid hearts" : "North showed no hearts");
  }
}

// South in 3 diamonds holds A Q J of hearts over dummy's 9 2. West led the four, dummy played the
// two and East the ten, won by the jack; now East leads the seven. Third hand high, East would
// have played the king from K T: the king lies with West, behind, and the queen only loses to it,
// so South takes the ace. Where East played low at the first trick, the king may be East's and the
// queen is the finesse.
TEST(DeclarerCard, SecondHandTakesTheAceWhenTheLeaderDeniedTheKingAsThirdHandHigh) {
  struct Case {
    const char* name;
    sCard eastFirst;
    int expected;
  } cases[] = {
      {"East played the ten over the lead", {HEARTS, TEN}, ACE},
      {"East played low under the lead", {HEARTS, THREE}, QUEEN},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("Q.92.J8643.KQJ65", "8763.T763.AK92.A", "A95.AQJ.QT75.T94", "KJT42.K854.-.8732");
    const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH}};
    const sCard tricks[3][4] = {{{HEARTS, FOUR}, {HEARTS, DEUCE}, c.eastFirst, {HEARTS, JACK}},
                                {{DIAMONDS, QUEEN}, {SPADES, DEUCE}, {DIAMONDS, THREE}, {DIAMONDS, KING}},
                                {{HEARTS, SEVEN}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    r.tricksWon[PartnershipOf(EAST)] = 1;
    auto s = r.mDeclarer(SOUTH, BID(3, DIAMONDS), SOUTH, 2, 1);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{HEARTS, c.expected})) << c.name;
  }
}

// South in 4 spades. West cashed the ace of diamonds and switches to the six of hearts through
// dummy's ace towards South's four hearts; East opened one heart, so West holds two hearts at most.
// A low card lets East win and give West his ruff: dummy takes the ace, and trumps are drawn. So it
// does whether dummy's other card follows South's jack (A 8 opposite J 9 4 3) or is the one card
// that might force East's king (A 9 opposite Q J 5 3).
TEST(DeclarerCard, SecondHandTakesTheAceWhenTheLeadersPartnerBidTheSuitSwitchedTo) {
  struct Case {
    const char* name;
    const char *north, *east, *south;
  } cases[] = {
      {"A 8 opposite J 9 4 3", "KQ42.A8.765.AK32", "65.KQT752.K4.J98", "AJT987.J943.82.Q"},
      {"A 9 opposite Q J 5 3", "KQ42.A9.765.AK32", "65.KT8742.K4.J98", "AJT987.QJ53.82.Q"},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, c.south, "3.6.AQJT93.T7654");
    const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}};
    const sCard tricks[2][4] = {{{DIAMONDS, ACE}, {DIAMONDS, FIVE}, {DIAMONDS, FOUR}, {DIAMONDS, DEUCE}},
                                {{HEARTS, SIX}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    r.tricksWon[PartnershipOf(WEST)] = 1;
    r.mShowLength(EAST, HEARTS, 5);
    auto s = r.mDeclarer(NORTH, BID(4, SPADES), SOUTH, 1, 1);
    ASSERT_LT(s->m_expectedUndertricks, 0) << c.name;
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{HEARTS, ACE})) << c.name;
  }
}

// North in 3 notrump; East, who doubled one diamond and bid spades, has knocked out the ace of
// spades and keeps three of them. Dummy won the club finesse's queen with the ace; its K J 5 2 of
// diamonds opposite A Q T 9 6 3 are six tricks. Dummy cashes them rather than lead another club,
// which hands East the lead and the spades.
TEST(DeclarerLead, TheSureTricksAreCashedBeforeTheLeadGoesToTheDefenderWithTheLongSuit) {
  playtest::sSituationRecords r;
  r.mDeal("A9.QT98.AQT963.9", "KQJ54.KJ6.4.KQT6", "72.2.KJ52.AJ8754", "T863.A7543.87.32");
  const int seats[3][4] = {{EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[3][4] = {{{SPADES, KING}, {SPADES, DEUCE}, {SPADES, THREE}, {SPADES, NINE}},
                              {{SPADES, QUEEN}, {SPADES, SEVEN}, {SPADES, SIX}, {SPADES, ACE}},
                              {{CLUBS, NINE}, {CLUBS, QUEEN}, {CLUBS, ACE}, {CLUBS, DEUCE}}};
  r.mPlay(seats, tricks);
  r.leaders[3] = SOUTH;
  r.tricksWon[PartnershipOf(EAST)] = 1;
  r.tricksWon[PartnershipOf(NORTH)] = 2;
  r.mShowLength(EAST, SPADES, 5);
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), NORTH, 3, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, DIAMONDS);
}

// North in 2 notrump won the third club with the ace; East keeps K J 9 7 of them and neither hand
// has a club left. The hearts would give up the lead to the ace, and every club of East's is then
// a trick: with the two the defenders have won, that beats the contract. North cashes the
// diamonds, five sure tricks, first.
TEST(DeclarerLead, TheSureTricksAreCashedFirstWhenTheSideIsVoidInTheDefendersRunningSuit) {
  playtest::sSituationRecords r;
  r.mDeal("QJT4.KQ3.Q54.A42", "A9.87.976.KJT975", "763.JT92.AKT83.3", "K852.A654.J2.Q86");
  const int seats[3][4] = {{EAST, SOUTH, WEST, NORTH}, {WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[3][4] = {{{CLUBS, TEN}, {CLUBS, THREE}, {CLUBS, QUEEN}, {CLUBS, DEUCE}},
                              {{CLUBS, EIGHT}, {CLUBS, FOUR}, {CLUBS, FIVE}, {SPADES, THREE}},
                              {{CLUBS, SIX}, {CLUBS, ACE}, {CLUBS, SEVEN}, {SPADES, SIX}}};
  r.mPlay(seats, tricks);
  r.leaders[3] = NORTH;
  r.tricksWon[PartnershipOf(EAST)] = 2;
  r.tricksWon[PartnershipOf(NORTH)] = 1;
  auto s = r.mDeclarer(NORTH, BID(2, NOTRUMP), NORTH, 3, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s).m_suit, DIAMONDS);
}

// South in 4 diamonds has drawn four rounds of trumps and won six tricks; West keeps the ten of
// trumps over South's eight. Dummy's A K Q J 2 of spades opposite 6 5 4 3 are five sure tricks,
// while the clubs, J 8 opposite T 9, neither win a trick nor set one up. A club only hands the
// defenders the lead, to draw the eight and cut South off from dummy: South leads a spade.
TEST(DeclarerLead, TheSureSuitGoesBeforeASuitThatGivesUpTheLeadForNothing) {
  playtest::sSituationRecords r;
  r.mDeal("AKQJ2.T7542.9.J8", "T8.J9863.76.Q432", "6543.AQ.AKQJ8.T9", "97.K.T5432.AK765");
  const int seats[6][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST},
                           {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[6][4] = {{{HEARTS, KING}, {HEARTS, DEUCE}, {HEARTS, THREE}, {HEARTS, ACE}},
                              {{DIAMONDS, ACE}, {DIAMONDS, DEUCE}, {DIAMONDS, NINE}, {DIAMONDS, SIX}},
                              {{DIAMONDS, KING}, {DIAMONDS, THREE}, {HEARTS, FOUR}, {DIAMONDS, SEVEN}},
                              {{DIAMONDS, QUEEN}, {DIAMONDS, FOUR}, {HEARTS, FIVE}, {HEARTS, SIX}},
                              {{DIAMONDS, JACK}, {DIAMONDS, FIVE}, {HEARTS, SEVEN}, {SPADES, TEN}},
                              {{HEARTS, QUEEN}, {SPADES, NINE}, {HEARTS, TEN}, {HEARTS, EIGHT}}};
  r.mPlay(seats, tricks);
  r.leaders[6] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 6;
  auto s = r.mDeclarer(SOUTH, BID(4, DIAMONDS), SOUTH, 6, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s).m_suit, SPADES);
}

// West in 2 hearts has won five tricks, the last with dummy's diamond ace; North keeps the jack of
// trumps over West's seven, West's Q T 8 3 of diamonds are winners but the eight, and dummy has
// no way back to its T 8 5 4 of clubs, the defenders' K Q 6 and A J above them and West void.
// Their long card counts for nothing: a club forces West to ruff with his last trump, and the
// jack then ruffs a diamond and the defenders cash the clubs. Dummy leads its diamond.
TEST(DeclarerLead, TheSureSuitGoesBeforeALongSuitTheHandHasNoWayBackTo) {
  playtest::sSituationRecords r;
  r.mDeal("9854.J864.K.KQ76", "AKJ.92.A6.T85432", "QT3.KT.97542.AJ9", "762.AQ753.QJT83.");
  const int seats[7][4] = {{NORTH, EAST, SOUTH, WEST}, {EAST, SOUTH, WEST, NORTH}, {WEST, NORTH, EAST, SOUTH},
                           {WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}, {EAST, SOUTH, WEST, NORTH},
                           {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[7][4] = {{{SPADES, NINE}, {SPADES, KING}, {SPADES, THREE}, {SPADES, DEUCE}},
                              {{HEARTS, DEUCE}, {HEARTS, TEN}, {HEARTS, QUEEN}, {HEARTS, FOUR}},
                              {{HEARTS, ACE}, {HEARTS, SIX}, {HEARTS, NINE}, {HEARTS, KING}},
                              {{HEARTS, FIVE}, {HEARTS, EIGHT}, {CLUBS, DEUCE}, {DIAMONDS, DEUCE}},
                              {{SPADES, FOUR}, {SPADES, ACE}, {SPADES, TEN}, {SPADES, SIX}},
                              {{CLUBS, THREE}, {CLUBS, NINE}, {HEARTS, THREE}, {CLUBS, SEVEN}},
                              {{DIAMONDS, JACK}, {DIAMONDS, KING}, {DIAMONDS, ACE}, {DIAMONDS, FOUR}}};
  r.mPlay(seats, tricks);
  r.leaders[7] = EAST;
  r.tricksWon[PartnershipOf(EAST)] = 5;
  r.tricksWon[PartnershipOf(NORTH)] = 2;
  auto s = r.mDeclarer(EAST, BID(2, HEARTS), WEST, 7, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s).m_suit, DIAMONDS);
}

// South in 3 notrump has won seven tricks; West's A J T 3 of hearts are left to run and East
// keeps the spade king over South's Q 8. Dummy's Q 9 of clubs, South void, are sure tricks with
// the diamond king the way to them: with the diamond ace that is eleven. The eight of spades to
// set up the queen hands East the lead, and the king with four hearts beats the contract: South
// crosses to dummy.
TEST(DeclarerLead, ThePartnersSureTricksAreCashedBeforeTheLeadGoesToTheDefendersRunningSuit) {
  playtest::sSituationRecords r;
  r.mDeal("T2.874.K65.AQ952", "K654.952.QT942.3", "AQJ83.K6.A87.KT6", "97.AQJT3.J3.J874");
  const int seats[7][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST},
                           {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST},
                           {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[7][4] = {{{HEARTS, QUEEN}, {HEARTS, FOUR}, {HEARTS, DEUCE}, {HEARTS, KING}},
                              {{CLUBS, KING}, {CLUBS, FOUR}, {CLUBS, DEUCE}, {CLUBS, THREE}},
                              {{CLUBS, SIX}, {CLUBS, SEVEN}, {CLUBS, ACE}, {DIAMONDS, DEUCE}},
                              {{SPADES, TEN}, {SPADES, FOUR}, {SPADES, THREE}, {SPADES, SEVEN}},
                              {{SPADES, DEUCE}, {SPADES, FIVE}, {SPADES, JACK}, {SPADES, NINE}},
                              {{SPADES, ACE}, {DIAMONDS, THREE}, {DIAMONDS, FIVE}, {SPADES, SIX}},
                              {{CLUBS, TEN}, {CLUBS, EIGHT}, {CLUBS, FIVE}, {HEARTS, NINE}}};
  r.mPlay(seats, tricks);
  r.leaders[7] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 7;
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 7, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, DIAMONDS);
}

// South in 3 notrump leads the club two from Q J 6 2 towards dummy's A T 8 5 and West follows
// low. The king is the one defenders' card above the ten and South holds the queen and jack between:
// the ten wins when West holds the king and loses nothing when East does, since East's guarded king
// would take a trick after the ace as well. Dummy finesses the ten and keeps the ace. So it does
// opposite A T 8 7 5 4 with only one club out beside the king after West's card: the ace gains only
// against East's bare king, the ten whenever West holds it.
TEST(DeclarerCard, ThirdHandFinessesWhenOnlyTheKingIsOutAboveItsCardAndThePartnerHoldsTheCardsBetween) {
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* west;
  } cases[] = {
      {"three clubs out beside the king", "975.K83.A74.AT85", "QJ3.JT95.QJ8.K97", "T862.Q64.T952.43"},
      {"one club out beside the king", "975.K8.A7.AT8754", "QJ83.JT953.QJ4.9", "T62.Q64.T9852.K3"},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, "AK4.A72.K63.QJ62", c.west);
    const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[2][4] = {{{SPADES, DEUCE}, {SPADES, FIVE}, {SPADES, JACK}, {SPADES, ACE}},
                                {{CLUBS, DEUCE}, {CLUBS, THREE}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 1, 2);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card, (sCard{CLUBS, TEN})) << c.name;
  }
}

// South in 3 notrump leads the club four from A 8 7 4 towards dummy's Q 6 5, marked for the
// finesse, and West follows low. The six would win only if West held the king, jack, ten and nine
// all; the queen needs only the king there: dummy plays the queen.
TEST(DeclarerCard, ThirdHandPlaysItsHonourWhenTheFinesseBelowItWantsEveryDefendersCardWithTheSecondHand) {
  playtest::sSituationRecords r;
  r.mDeal("AK2.J74.KQJ3.Q65", "763.T85.9854.J92", "854.AK3.A62.A874", "QJT9.Q962.T7.KT3");
  const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[3][4] = {{{SPADES, QUEEN}, {SPADES, ACE}, {SPADES, THREE}, {SPADES, FOUR}},
                              {{DIAMONDS, THREE}, {DIAMONDS, FOUR}, {DIAMONDS, ACE}, {DIAMONDS, SEVEN}},
                              {{CLUBS, FOUR}, {CLUBS, THREE}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(SOUTH)] = 2;
  auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 2, 2);
  EXPECT_EQ(playtest::DeclarersCard(*s, CLUBS, PM_FINESSE), (sCard{CLUBS, QUEEN}));
}

// South in 3 notrump holds A 7 6 of hearts when dummy leads the jack, marked for a high card, and
// East plays low. When West let South's queen win an earlier round, following after it, the king is
// East's: the jack takes the trick and South plays low. When West played before the queen the king
// may be West's, and the ace is played.
TEST(DeclarerCard, ThirdHandLetsThePartnersCardWinWhenTheDefendersCardAboveItIsMarkedWithTheSecondHand) {
  struct Case {
    const char* name;
    int seats[5][4];
    sCard tricks[5][4];
    int want;
  } cases[] = {
      {"West followed after the queen",
       {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST},
        {NORTH, EAST, SOUTH, WEST}},
       {{{SPADES, DEUCE}, {SPADES, FIVE}, {SPADES, TEN}, {SPADES, ACE}},
        {{DIAMONDS, FIVE}, {DIAMONDS, DEUCE}, {DIAMONDS, QUEEN}, {DIAMONDS, NINE}},
        {{HEARTS, THREE}, {HEARTS, FOUR}, {HEARTS, QUEEN}, {HEARTS, FIVE}},
        {{CLUBS, FOUR}, {CLUBS, THREE}, {CLUBS, ACE}, {CLUBS, JACK}},
        {{HEARTS, JACK}, {HEARTS, DEUCE}, {}, {}}},
       SIX},
      {"West led before the queen",
       {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST},
        {NORTH, EAST, SOUTH, WEST}},
       {{{HEARTS, FIVE}, {HEARTS, THREE}, {HEARTS, FOUR}, {HEARTS, QUEEN}},
        {{DIAMONDS, FIVE}, {DIAMONDS, DEUCE}, {DIAMONDS, QUEEN}, {DIAMONDS, NINE}},
        {{SPADES, FIVE}, {SPADES, TEN}, {SPADES, ACE}, {SPADES, DEUCE}},
        {{CLUBS, FOUR}, {CLUBS, THREE}, {CLUBS, ACE}, {CLUBS, JACK}},
        {{HEARTS, JACK}, {HEARTS, DEUCE}, {}, {}}},
       ACE},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("765.JT3.Q743.A52", "QJT.K942.JT9.KQJ", "AK4.AQ76.AK5.984", "9832.85.862.T763");
    r.mPlay(c.seats, c.tricks, 2);
    r.tricksWon[PartnershipOf(SOUTH)] = 4;
    auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 4, 2);
    const sCard card = playtest::DeclarersCard(*s, HEARTS, PM_HIGH);
    EXPECT_EQ(card, (sCard{HEARTS, c.want})) << c.name;
  }
}

// South in 3 notrump; West led the club deuce, dummy's three went and East's five, third hand high,
// lost to South's jack: East holds no queen, South's nine, ten and jack lying between. South leads
// the nine from K T 9 and West plays low: the nine wins, and dummy keeps the ace of A 8 for the
// rounds to come. When East's jack lost to the king, it may come from the queen and jack, and the
// ace goes.
TEST(DeclarerCard, ThirdHandLetsThePartnersCardWinWhenTheFourthHandDeniedTheCardAboveItAtTrickOne) {
  struct Case {
    const char* name;
    const char* east;
    const char* south;
    const char* west;
    sCard east1, south1;
    int want;
  } cases[] = {
      {"the five third hand high denies the queen", "T97.T76.J8763.54", "AK5.KQ5.A54.KJT9", "QJ2.J98.KT9.Q762",
       {CLUBS, FIVE}, {CLUBS, JACK}, EIGHT},
      {"the jack may come from the queen", "T97.T76.J8763.QJ", "AK5.KQ5.A54.KT95", "QJ2.J98.KT9.7642",
       {CLUBS, JACK}, {CLUBS, KING}, ACE},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("8643.A432.Q2.A83", c.east, c.south, c.west);
    const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[2][4] = {{{CLUBS, DEUCE}, {CLUBS, THREE}, c.east1, c.south1}, {{CLUBS, NINE}, {CLUBS, SIX}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 1, 2);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{CLUBS, c.want})) << c.name;
  }
}

// The same play, but East held the four alone and discards on dummy's jack: West followed after the
// queen only to hold up the king, which is his. South's ace takes the trick, as where nothing marks
// the king, rather than low, which leaves the trick to West's king.
TEST(DeclarerCard, ThirdHandDoesNotReadTheCardAboveThePartnersAsTheSecondHandsWhenTheSecondHandShowsOut) {
  const int seats[5][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST},
                           {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[5][4] = {{{SPADES, DEUCE}, {SPADES, FIVE}, {SPADES, TEN}, {SPADES, ACE}},
                              {{DIAMONDS, FIVE}, {DIAMONDS, DEUCE}, {DIAMONDS, QUEEN}, {DIAMONDS, NINE}},
                              {{HEARTS, THREE}, {HEARTS, FOUR}, {HEARTS, QUEEN}, {HEARTS, FIVE}},
                              {{CLUBS, FOUR}, {CLUBS, THREE}, {CLUBS, ACE}, {CLUBS, JACK}},
                              {{HEARTS, JACK}, {SPADES, NINE}, {}, {}}};
  playtest::sSituationRecords r;
  r.mDeal("765.JT3.Q743.A52", "QJT9.4.JT98.KQJT", "AK4.AQ76.AK5.984", "832.K9852.62.763");
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(SOUTH)] = 4;
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 4, 2);
  const sCard card = playtest::DeclarersCard(*s, HEARTS, PM_HIGH);
  EXPECT_EQ(card, (sCard{HEARTS, ACE}));
}

// South in 3 notrump holds A 9 3 of spades under dummy's J T 6 5. Dummy's ten held the second
// round, West following last with the seven: West holds neither the king nor the queen. Dummy now
// leads the five and East plays the four: South's nine beats every card West can hold and keeps
// the ace. When West played before dummy's ten, nothing places the honours, and the ace is played.
TEST(DeclarerCard, ThirdHandWinsBelowItsTopCardWhenTheFourthHandLetALowerCardOfTheSideWin) {
  const char* north = "JT65.K42.Q765.A4";
  const char* east = "KQ42.J65.JT9.QJT";
  const char* south = "A93.AQ3.AK4.K532";
  const char* west = "87.T987.832.9876";
  {
    playtest::sSituationRecords r;
    r.mDeal(north, east, south, west);
    const int seats[4][4] = {
        {WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}};
    const sCard tricks[4][4] = {{{HEARTS, TEN}, {HEARTS, DEUCE}, {HEARTS, FIVE}, {HEARTS, QUEEN}},
                                {{CLUBS, DEUCE}, {CLUBS, SIX}, {CLUBS, ACE}, {CLUBS, TEN}},
                                {{SPADES, TEN}, {SPADES, DEUCE}, {SPADES, THREE}, {SPADES, SEVEN}},
                                {{SPADES, FIVE}, {SPADES, FOUR}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(SOUTH)] = 3;
    auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 3, 2);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{SPADES, NINE})) << "West followed after the ten";
  }
  {
    playtest::sSituationRecords r;
    r.mDeal(north, east, south, west);
    const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST}};
    const sCard tricks[3][4] = {{{HEARTS, TEN}, {HEARTS, DEUCE}, {HEARTS, FIVE}, {HEARTS, QUEEN}},
                                {{SPADES, THREE}, {SPADES, SEVEN}, {SPADES, TEN}, {SPADES, DEUCE}},
                                {{SPADES, FIVE}, {SPADES, FOUR}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(SOUTH)] = 2;
    auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 2, 2);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{SPADES, ACE})) << "West played before the ten";
  }
}

// South in 3 notrump won the spade lead and leads a low heart from the king towards dummy's
// A J T 2; West follows low, above South's card or below it. Only the queen is out above the jack:
// from six hearts out the finesse of the jack is far better odds than the ace and king dropping it.
// With nine hearts between the hands (four out) the queen falls under the two top cards as often:
// dummy plays the ace. So it does in a suit contract, where the lost finesse lets the defenders
// switch through the side's other suits before the heart winners take their discards.
TEST(DeclarerCard, ThirdHandAtNotrumpFinessesAgainstTheOneCardOutAboveItsCardWhenTheDefendersHoldFiveOrMore) {
  struct Case {
    const char* name;
    const char* south;
    const char* west;
    int led, second;
    int mark;
    TCall contract;
    int want;
  } cases[] = {
      {"six out, West's card winning", "AK3.K75.KJ4.K742", "86.863.752.JT953", FIVE, SIX, 0, BID(3, NOTRUMP), JACK},
      {"six out, West's card winning, marked high", "AK3.K75.KJ4.K742", "86.863.752.JT953", FIVE, SIX, PM_HIGH,
       BID(3, NOTRUMP), JACK},
      {"six out, South's card winning", "AK3.K75.KJ4.K742", "86.863.752.JT953", FIVE, THREE, 0, BID(3, NOTRUMP),
       JACK},
      {"six out, in a suit contract", "AK3.K75.KJ4.K742", "86.863.752.JT953", FIVE, SIX, PM_HIGH, BID(4, DIAMONDS),
       ACE},
      {"four out", "AK3.K8753.KJ4.K7", "86.6.752.JT95432", THREE, SIX, 0, BID(3, NOTRUMP), ACE},
      {"four out, marked high", "AK3.K8753.KJ4.K7", "86.6.752.JT95432", THREE, SIX, PM_HIGH, BID(3, NOTRUMP), ACE},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("7542.AJT2.Q63.86", "QJT9.Q94.AT98.AQ", c.south, c.west);
    const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[2][4] = {{{SPADES, EIGHT}, {SPADES, DEUCE}, {SPADES, NINE}, {SPADES, ACE}},
                                {{HEARTS, c.led}, {HEARTS, c.second}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    auto s = r.mDeclarer(NORTH, c.contract, SOUTH, 1, 2);
    const sCard card = playtest::DeclarersCard(*s, HEARTS, c.mark);
    EXPECT_EQ(card, (sCard{HEARTS, c.want})) << c.name;
  }
}

// North in 3 notrump won East's heart king with the ace and crossed to dummy's club queen; dummy
// leads a low diamond and West plays the nine. The ace makes North's nine tricks (the ace, king and
// queen of spades, the ace of diamonds and three clubs beside the two won), while the queen loses to
// East's king when East holds it, and East's established hearts then set the contract. The ace is
// played, also when the lead marked the suit for a high card. With the club jack in West's hand
// instead North has eight tricks only and needs the finesse.
TEST(DeclarerCard, ThirdHandAtNotrumpTakesNoFinesseThatLostLetsTheDefendersSetASureContract) {
  struct Case {
    const char* name;
    const char* south;
    const char* west;
    int mark;
    int want;
  } cases[] = {
      {"nine sure tricks", "5432.54.7653.QJ6", "876.76.JT92.T982", 0, ACE},
      {"nine sure tricks, marked high", "5432.54.7653.QJ6", "876.76.JT92.T982", PM_HIGH, ACE},
      {"eight sure tricks", "5432.54.7653.Q96", "876.76.JT92.JT82", 0, QUEEN},
      {"eight sure tricks, marked high", "5432.54.7653.Q96", "876.76.JT92.JT82", PM_HIGH, QUEEN},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("AKQ.A32.AQ4.AK43", "JT9.KQJT98.K8.75", c.south, c.west);
    const int seats[3][4] = {{EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[3][4] = {{{HEARTS, KING}, {HEARTS, FOUR}, {HEARTS, SIX}, {HEARTS, ACE}},
                                {{CLUBS, THREE}, {CLUBS, SEVEN}, {CLUBS, QUEEN}, {CLUBS, DEUCE}},
                                {{DIAMONDS, THREE}, {DIAMONDS, NINE}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(NORTH)] = 2;
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), NORTH, 2, 2);
    const sCard card = playtest::DeclarersCard(*s, DIAMONDS, c.mark);
    EXPECT_EQ(card, (sCard{DIAMONDS, c.want})) << c.name;
  }
}

// North in 3 notrump won East's diamond queen with the king and crossed to dummy's ace, the side's
// last diamonds; dummy leads a low spade and West plays low. The ace makes the contract (two
// spades, two hearts and three clubs beside the two won), while the jack loses to East's queen
// when East holds it, and East's four diamonds, which the side no longer stops, then set it. The
// ace is played. With the club jack in place of the queen North has eight tricks only and
// finesses.
TEST(DeclarerCard, ThirdHandAtNotrumpCountsTheDefendersSuitTheSideIsOutOfAgainstASureContract) {
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    int want;
  } cases[] = {
      {"nine sure tricks", "AJ4.AK2.K3.AKQ54", "Q65.QJ.QJT987.J9", ACE},
      {"eight sure tricks", "AJ4.AK2.K3.AKJ54", "Q65.QJ.QJT987.Q9", JACK},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, "KT92.6543.A4.T32", "873.T987.652.876");
    const int seats[3][4] = {{EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[3][4] = {{{DIAMONDS, QUEEN}, {DIAMONDS, FOUR}, {DIAMONDS, DEUCE}, {DIAMONDS, KING}},
                                {{DIAMONDS, THREE}, {DIAMONDS, SEVEN}, {DIAMONDS, ACE}, {DIAMONDS, FIVE}},
                                {{SPADES, DEUCE}, {SPADES, THREE}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(NORTH)] = 2;
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), NORTH, 2, 2);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card, (sCard{SPADES, c.want})) << c.name;
  }
}

// South in 3 notrump won West's club queen with the ace and leads the diamond five toward dummy's
// A K 8 6 4 2; West plays the three. Dummy has no way in outside diamonds and the side has eight
// top tricks: a low card gives up the round the suit must lose while South keeps the jack to lead
// again, and the ace and king then draw the defenders' diamonds when they lie three and two. The
// ace first would leave the long diamonds stranded after the round given up. With the heart ace
// in dummy instead, a way back, the ace is played as before; so it is when the top cards make the
// contract. Dummy's A K 9 8 6 4 2 against four diamonds out draw them only when they lie two and
// two: the duck gives up that overtrick and keeps six diamond tricks when they lie three and one.
TEST(DeclarerCard, ThirdHandAtNotrumpDucksARoundOfTheLongSuitWithNoWayInOutsideIt) {
  struct Case {
    const char* name;
    const char* north;
    const char* south;
    const char* east;
    int want;
  } cases[] = {
      {"no way in outside", "54.862.AK8642.74", "AKQ.AK3.J5.A9632", "JT98.QJT95.QT9.K", DEUCE},
      {"four out against the ace and king", "54.862.AK98642.4", "AKQ.AK3.J5.A9632", "JT98.QJT95.QT.K7", DEUCE},
      {"heart ace in dummy", "54.A62.AK8642.74", "AKQ.K83.J5.A9632", "JT98.QJT95.QT9.K", ACE},
      {"nine top tricks", "54.862.AK8642.74", "AKQ.AKQ.J5.A9632", "JT98.JT953.QT9.K", ACE},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, c.south, "7632.74.73.QJT85");
    const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[2][4] = {{{CLUBS, QUEEN}, {CLUBS, FOUR}, {CLUBS, KING}, {CLUBS, ACE}},
                                {{DIAMONDS, FIVE}, {DIAMONDS, THREE}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 1, 2);
    const sCard card = playtest::DeclarersCard(*s, DIAMONDS, PM_HIGH);
    EXPECT_EQ(card, (sCard{DIAMONDS, c.want})) << c.name;
  }
}

// As above, but West plays the diamond seven over South's five: with five diamonds out the ace and
// king cannot draw them however they lie, and dummy's low card gives up the round to that spot
// just as it would to a card of East's; South keeps the jack to lead again, and the ace and king
// draw the rest when they lie three and two. The ace taken now wins nothing the duck does not, and
// leaves the long diamonds stranded once the round is given up. Against four out, which the ace
// and king draw when they lie two and two, the ace is played as before.
TEST(DeclarerCard, ThirdHandAtNotrumpDucksARoundOfTheLongSuitWhenTheSecondHandsSpotBeatsThePartners) {
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    int want;
  } cases[] = {
      {"five out", "54.862.AK8642.74", "JT98.QJT95.QT9.K", DEUCE},
      {"four out against the ace and king", "54.862.AK98642.4", "JT98.QJT95.QT.K7", ACE},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, "AKQ.AK3.J5.A9632", "7632.74.73.QJT85");
    const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[2][4] = {{{CLUBS, QUEEN}, {CLUBS, FOUR}, {CLUBS, KING}, {CLUBS, ACE}},
                                {{DIAMONDS, FIVE}, {DIAMONDS, SEVEN}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 1, 2);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card, (sCard{DIAMONDS, c.want})) << c.name;
  }
}

// South in 3 notrump won the diamond lead and leads the club deuce from A K J 2; West plays the
// five. Dummy's Q T 9 4 all beat the defenders' clubs: the nine takes the trick and the queen
// stays to overtake South's jack later, a way in to dummy's hearts. With Q J T 9 in dummy the
// cards are equals and the queen is played as before.
TEST(DeclarerCard, ThirdHandAtNotrumpWinsWithTheLowestSureCardAndKeepsTheOneAboveThePartners) {
  struct Case {
    const char* name;
    const char* north;
    const char* south;
    const char* east;
    int want;
  } cases[] = {
      {"jack with South", "743.JT97.84.QT94", "AK2.A5.AK32.AKJ2", "QJ98.KQ8.QJ7.863", NINE},
      {"dummy's equals", "743.JT97.84.QJT9", "AK2.A5.AK32.AK42", "QJ98.KQ8.QJ7.863", QUEEN},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, c.south, "T65.6432.T965.75");
    const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[2][4] = {{{DIAMONDS, SIX}, {DIAMONDS, FOUR}, {DIAMONDS, JACK}, {DIAMONDS, KING}},
                                {{CLUBS, DEUCE}, {CLUBS, FIVE}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 1, 2);
    const sCard card = playtest::DeclarersCard(*s, CLUBS, PM_HIGH);
    EXPECT_EQ(card, (sCard{CLUBS, c.want})) << c.name;
  }
}

// North in 3 notrump won East's spade with the bare ace, dummy's queen left alone against eight
// spades, and crossed to dummy's club ace; dummy leads a low club and West plays low. The king
// makes nine tricks with the six diamonds, while the jack loses to East's queen when East holds
// it, and East, with the king over dummy's queen and the long spades behind it, sets the contract.
// The king is played. With a diamond fewer North has eight tricks only and finesses.
TEST(DeclarerCard, ThirdHandAtNotrumpCountsTheDefendersLengthBeyondABareStopper) {
  struct Case {
    const char* name;
    const char* north;
    const char* west;
    bool finesse;
  } cases[] = {
      {"nine sure tricks", "A.K2.AKQJ74.KJT5", "T742.AJ5.T5.9842", false},
      {"eight sure tricks", "A.K52.AKQJ7.KJT5", "T742.AJ.T54.9842", true},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, "KJ8653.8764.9.Q7", "Q9.QT93.8632.A63", c.west);
    const int seats[3][4] = {{EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[3][4] = {{{SPADES, SIX}, {SPADES, NINE}, {SPADES, TEN}, {SPADES, ACE}},
                                {{CLUBS, FIVE}, {CLUBS, SEVEN}, {CLUBS, ACE}, {CLUBS, DEUCE}},
                                {{CLUBS, THREE}, {CLUBS, FOUR}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(NORTH)] = 2;
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), NORTH, 2, 2);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, CLUBS) << c.name;
    EXPECT_EQ(card.m_mask != KING, c.finesse) << c.name << ": card " << card.m_mask;
  }
}

// South in 3 notrump won West's heart lead with the king under East's queen and leads a low spade
// towards dummy's A K J 6; West plays low. The ace, the king, four diamonds and two clubs with
// the trick won make nine, while the jack loses to East's queen when East holds it, and East's
// heart through South's 8 2 lets West run the suit. The ace is played. Without the club king
// South has eight tricks only and dummy finesses.
TEST(DeclarerCard, ThirdHandAtNotrumpTakesNoFinesseOverThePartnersWinningCardAgainstASureContract) {
  struct Case {
    const char* name;
    const char* south;
    const char* east;
    int want;
  } cases[] = {
      {"nine sure tricks", "8754.K82.76.AK63", "QT9.AQ6.83.QJT97", ACE},
      {"eight sure tricks", "8754.K82.76.A963", "QT9.AQ6.83.KQJT7", JACK},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("AKJ6.7.AKQJ95.84", c.east, c.south, "32.JT9543.T42.52");
    const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[2][4] = {{{HEARTS, FIVE}, {HEARTS, SEVEN}, {HEARTS, QUEEN}, {HEARTS, KING}},
                                {{SPADES, FOUR}, {SPADES, DEUCE}, {}, {}}};
    r.mPlay(seats, tricks, 2);
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 1, 2);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{SPADES, c.want})) << c.name;
  }
}

// South in 3 notrump has nine tricks with the clubs and diamonds, West's spades ready against it.
// West let South's heart queen win from last place, so East holds the heart ace; South leads a
// low heart for the finesse of dummy's ten and West plays the eight. Dummy's king would only fall
// to East's ace, while the ten loses nothing more and keeps the king for a later round: the ten
// is played.
TEST(DeclarerCard, ThirdHandAtNotrumpKeepsTheKingUnderTheAceMarkedBehind) {
  playtest::sSituationRecords r;
  r.mDeal("K3.KT53.QJ65.J32", "T.A4.9743.T98654", "8654.Q72.AK8.AKQ", "AQJ972.J986.T2.7");
  const int seats[4][4] = {
      {WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[4][4] = {{{SPADES, QUEEN}, {SPADES, THREE}, {SPADES, TEN}, {SPADES, FOUR}},
                              {{SPADES, DEUCE}, {SPADES, KING}, {CLUBS, FOUR}, {SPADES, FIVE}},
                              {{HEARTS, THREE}, {HEARTS, FOUR}, {HEARTS, QUEEN}, {HEARTS, SIX}},
                              {{HEARTS, DEUCE}, {HEARTS, EIGHT}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(SOUTH)] = 2;
  r.tricksWon[PartnershipOf(WEST)] = 1;
  auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 3, 2);
  const sCard card = playtest::DeclarersCard(*s, HEARTS, PM_FINESSE);
  EXPECT_EQ(card, (sCard{HEARTS, TEN}));
}

// West leads a low diamond against South's 3 notrump, dummy's singleton nine goes and East plays
// the queen. South's A J 7 4 stops the suit twice: the ace wins now and the jack guards the suit
// against West's king, so a hold-up only hands the defenders a trick and the time to switch.
TEST(DeclarerCard, FourthHandWinsTheAceUnderTheQueenWhenTheJackAndTwoMoreStopTheSuitAgain) {
  playtest::sSituationRecords r;
  r.mDeal("A742.KQ6.9.KJ853", "JT9.J973.Q63.A74", "KQ3.A85.AJ74.Q62", "865.T42.KT852.T9");
  const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[1][4] = {{{DIAMONDS, FIVE}, {DIAMONDS, NINE}, {DIAMONDS, QUEEN}, {}}};
  r.mPlay(seats, tricks, 3);
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 0, 3);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{DIAMONDS, ACE}));
}

// South in 3 notrump holds A 4 3 of hearts; West led low, East's queen won the first round as
// South held up, and East now leads the king. Opposite dummy's 9 6 5 the side held six hearts: one
// round held up was enough, and South takes the ace. Opposite 9 6, five hearts, South may hold up
// the second round too when West led the five from five cards. When West led the two, the lowest
// heart South cannot see, West held four at most and East as many: a second round held up leaves
// both with hearts and only gives a trick away. So South may duck with K T 4 after East's ace won
// the first round and East leads the queen: ducking keeps the king and ten over East's jack.
TEST(DeclarerCard, SecondHandHoldsUpTheAceOnlyAsManyRoundsAsSevenLessTheSidesCards) {
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    int westLead, dummyFirst, eastFirst, eastLead;
    int want;
  } cases[] = {
      {"six hearts held", "K76.965.QJT4.K87", "JT98.KQT7.K98.A9", "AQ5.A43.A52.Q654", "432.J82.763.JT32", DEUCE, FIVE,
       QUEEN, KING, ACE},
      {"five hearts held, West with five", "K76.96.QJT4.K872", "JT98.KQT.K98.A93", "AQ5.A43.A52.Q654",
       "432.J8752.763.JT", FIVE, SIX, QUEEN, KING, FOUR},
      {"five hearts held, the two led", "K76.96.QJT4.K872", "JT98.KQT7.K98.A9", "AQ5.A43.A52.Q654",
       "432.J852.763.JT3", DEUCE, SIX, QUEEN, KING, ACE},
      {"king and ten over the jack", "K76.65.QJT4.K874", "JT98.AQJ7.K98.A9", "AQ5.KT43.A52.Q65", "432.982.763.JT32",
       DEUCE, FIVE, ACE, QUEEN, FOUR},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, c.south, c.west);
    const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {EAST, SOUTH, WEST, NORTH}};
    const sCard tricks[2][4] = {{{HEARTS, c.westLead}, {HEARTS, c.dummyFirst}, {HEARTS, c.eastFirst}, {HEARTS, THREE}},
                                {{HEARTS, c.eastLead}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    r.tricksWon[PartnershipOf(EAST)] = 1;
    auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 1, 1);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card, (sCard{HEARTS, c.want})) << c.name;
  }
}

// West leads the heart king against South's 3 notrump through dummy's A 8 2 towards South's 7 4 3:
// six hearts, seven less which is one round to hold up. Ducking once leaves East, who holds the
// club ace, with no heart to return when a doubleton; the ace now keeps no such hope.
TEST(DeclarerCard, SecondHandHoldsUpTheAceOfSixCardsForTheFirstRound) {
  playtest::sSituationRecords r;
  r.mDeal("KQ4.A82.KQJ5.Q43", "T632.65.762.A876", "A75.743.A43.KJ52", "J98.KQJT9.T98.T9");
  const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[1][4] = {{{HEARTS, KING}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 0, 1);
  ASSERT_LT(s->m_expectedUndertricks, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{HEARTS, DEUCE}));
}

// At notrump West leads the two of hearts, the lowest heart declarer cannot see, against South's
// A 9 5 3 opposite dummy's bare jack; East's king covers the jack. West led from four at most, so
// East holds four too: no hold-up leaves a defender out of hearts, and South takes the ace. Led
// the six, with the two unseen, West may hold five: South holds up.
TEST(DeclarerCard, FourthHandWinsTheAceWhenTheLowestCardLedLeavesNoDefenderToExhaust) {
  struct Case {
    const char* name;
    const char* east;
    const char* west;
    int westLead;
    bool aceWins;
  } cases[] = {
      {"the two led", "QJT82.K876.J9.J8", "9.QT42.T74.K6543", DEUCE, true},
      {"the six led from five", "QJT82.K87.J9.J85", "9.QT642.T74.K643", SIX, false},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("K76543.J.KQ.AQT9", c.east, "A.A953.A86532.72", c.west);
    const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
    const sCard tricks[1][4] = {{{HEARTS, c.westLead}, {HEARTS, JACK}, {HEARTS, KING}, {}}};
    r.mPlay(seats, tricks, 3);
    auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 0, 3);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, HEARTS) << c.name;
    EXPECT_EQ(card.m_mask == ACE, c.aceWins) << c.name;
  }
}

// South in 3 notrump holds A 6 5 2 of hearts opposite dummy's J 4; West leads the queen, dummy
// plays low. Dummy's jack, alone now, falls under West's king and stops nothing: South holds up,
// so that East, with the diamond ace to come, has no heart left to return. With the jack beside
// the ace, A J 5 2 opposite 6 4, or with two cards beside it in dummy, A 6 opposite J 8 5 4, the
// jack guards a later round over West's king: the ace wins. So it does with five hearts, A 6
// opposite J 8 4, the jack still with a card beside it. Led the king into A J 5 opposite 6 4,
// South ducks: the ace and jack stay over West's queen.
TEST(DeclarerCard, FourthHandHoldsUpTheAceOfFiveCardsUnlessTheJackGuardsTheSuit) {
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* south;
    int led;
    bool aceWins;
  } cases[] = {
      {"the jack in dummy", "AK.J4.KQT96.AKT4", "9753.83.A74.6532", "QJ62.A652.J53.Q9", QUEEN, false},
      {"the jack beside the ace", "AK.64.KQT96.AKT4", "9753.83.A74.6532", "QJ62.AJ52.J53.Q9", QUEEN, true},
      {"the jack with length in dummy", "AK.J854.KQT.AKT4", "9753.32.A74.6532", "QJ62.A6.J9653.Q9", QUEEN, true},
      {"the jack and one more in dummy, five hearts", "AK5.J84.KQT.AKT4", "973.532.A74.6532", "QJ62.A6.J9653.Q9",
       QUEEN, true},
      {"the king led into the ace and jack, five hearts", "AK.64.KQT96.AKT4", "975.832.A74.6532",
       "QJ632.AJ5.J53.Q9", KING, false},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, c.south, "T84.KQT97.82.J87");
    const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
    const sCard tricks[1][4] = {{{HEARTS, c.led}, {HEARTS, FOUR}, {HEARTS, THREE}, {}}};
    r.mPlay(seats, tricks, 3);
    auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 0, 3);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, HEARTS) << c.name;
    EXPECT_EQ(card.m_mask == ACE, c.aceWins) << c.name;
  }
}

// South has overreached to 6 notrump and is short of tricks when West leads the spade three from
// K 9 7 3 2 through dummy's A 6 4 towards South's Q 5. Dummy plays low: South's queen wins unless
// East holds the king, and the ace still takes its trick; rising with the ace leaves the queen
// bare under West's king.
TEST(DeclarerCard, SecondHandKeepsTheAceWhenThePartnerLastToPlayHoldsTheQueenUnderTheKing) {
  playtest::sSituationRecords r;
  r.mDeal("A64.J72.9853.T72", "JT8.T85.KJ76.K98", "Q5.AK43.A42.J643", "K9732.Q96.QT.AQ5");
  const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[1][4] = {{{SPADES, THREE}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  auto s = r.mDeclarer(NORTH, BID(6, NOTRUMP), SOUTH, 0, 1);
  ASSERT_GE(s->m_expectedUndertricks, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, SPADES);
  EXPECT_LT(card.m_mask, QUEEN);
}

// South in 3 notrump; West's opening lead of a low spade comes round to dummy's Q 6, South holding
// three small. The queen wins only when West led from the ace and king, and then only now: ducked,
// it stands bare under them on the next round. With either honour in East's hand it is lost
// whatever dummy plays. Dummy plays the queen, whether the six lies below the card led or above it.
TEST(DeclarerCard, SecondHandAtNotrumpPlaysTheQueenOfADoubletonUnderTheOpeningLead) {
  struct Case {
    const char* name;
    const char* east;
    const char* south;
    const char* west;
    int lead;
  };
  const Case cases[] = {
      {"the eight led", "J92.T73.432.AKT6", "743.J5.AQ876.J84", "AKT85.864.JT5.53", EIGHT},
      {"the four led", "J98.T73.432.AKT6", "753.J5.AQ876.J84", "AKT42.864.JT5.53", FOUR},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("Q6.AKQ92.K9.Q972", c.east, c.south, c.west);
    const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
    const sCard tricks[1][4] = {{{SPADES, c.lead}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 0, 1);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{SPADES, QUEEN})) << c.name;
  }
}

// South in 3 notrump, West leading the diamond five through dummy's J 3 towards South's A 7. The
// jack wins when West led from the king and queen, and the ace still stops the suit. Where East
// holds either honour he covers the jack and the ace wins as it would over that honour played on
// a low card; the jack kept bare would only fall under West's other honour on the next round. So
// the jack is played. From dummy's J 4 3 a low card keeps the jack guarded behind West's honour
// when East holds the other.
TEST(DeclarerCard, SecondHandAtNotrumpPlaysTheJackOfADoubletonUnderTheOpeningLeadWithTheAceBehind) {
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    int want;
  };
  const Case cases[] = {
      {"jack doubleton", "AJ52.QJ97.J3.J74", "K873.A542.T964.2", JACK},
      {"jack and two low", "AJ52.QJ9.J43.J74", "K873.A7542.T96.2", THREE},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, "Q6.K63.A7.AKQ853", "T94.T8.KQ852.T96");
    const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
    const sCard tricks[1][4] = {{{DIAMONDS, FIVE}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 0, 1);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{DIAMONDS, c.want})) << c.name;
  }
}

// South in 6 notrump is short of tricks when West leads the spade four through dummy's A J towards
// South's 7 6 5 3. The jack costs nothing: taken by East, it leaves the ace to stop the suit; after
// the ace it falls bare under the king and queen. It wins when West led from both of them. In a
// trump contract the ace may still go up against a ruff.
TEST(DeclarerCard, SecondHandAtNotrumpPlaysTheJackOfADoubletonAceJack) {
  playtest::sSituationRecords r;
  r.mDeal("AJ.AK43.A42.J643", "T.T85.KJ76.K9852", "7653.J72.9853.T7", "KQ9842.Q96.QT.AQ");
  const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[1][4] = {{{SPADES, FOUR}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  auto s = r.mDeclarer(NORTH, BID(6, NOTRUMP), SOUTH, 0, 1);
  ASSERT_GE(s->m_expectedUndertricks, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{SPADES, JACK}));
}

// West in 1 notrump, safe for the contract, with the hearts 4 2 under dummy's A J 9 7, North
// leading the five. The jack wins only when North led from both the king and the queen; with
// either in South it falls to that card and gives up the ace and jack over North's other honour.
// A low card keeps the tenace: South's honour takes it, and the jack later wins the finesse
// against the card North kept. So on the opening lead and after two rounds of spades.
TEST(DeclarerCard, SecondHandKeepsTheAceJackTenaceOverTheLeadersKingAndQueen) {
  const int seats[3][4] = {{NORTH, EAST, SOUTH, WEST}, {EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}};
  const sCard spades[3][4] = {{{SPADES, SIX}, {SPADES, KING}, {SPADES, DEUCE}, {SPADES, FOUR}},
                              {{SPADES, THREE}, {SPADES, FIVE}, {SPADES, JACK}, {SPADES, QUEEN}},
                              {{HEARTS, FIVE}, {}, {}, {}}};
  const int leadSeats[1][4] = {{NORTH, EAST, SOUTH, WEST}};
  const sCard lead[1][4] = {{{HEARTS, FIVE}, {}, {}, {}}};
  for (const bool opening : {true, false}) {
    playtest::sSituationRecords r;
    r.mDeal("Q76.KT85.QT8.K84", "AK83.AJ97.K.9762", "T52.Q63.A9752.QJ", "J94.42.J643.AT53");
    if (opening)
      r.mPlay(leadSeats, lead, 1);
    else
      r.mPlay(seats, spades, 1);
    auto s = r.mDeclarer(EAST, BID(1, NOTRUMP), WEST, opening ? 0 : 2, 1);
    ASSERT_LT(s->m_expectedUndertricks, 0) << (opening ? "opening lead" : "trick three");
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, HEARTS) << (opening ? "opening lead" : "trick three");
    EXPECT_LT(card.m_mask, JACK) << (opening ? "opening lead" : "trick three");
  }
}

// East in 3 notrump, South leading the diamond five through dummy's K T 6 2 towards East's A 7 4.
// The ten wins only when South led from both the queen and jack; with either in North it draws that
// card onto East's ace and leaves the king alone over South's other one. The deuce keeps the king
// and ten over South: North's honour goes on the ace, and the ten later finesses against South's.
TEST(DeclarerCard, SecondHandKeepsTheKingTenTenaceWhenThePartnerBehindHoldsTheAce) {
  playtest::sSituationRecords r;
  r.mDeal("6532.QJ73.Q3.832", "AQT.A8.A74.QJ954", "K874.42.J985.AKT", "J9.KT965.KT62.76");
  const int seats[1][4] = {{SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[1][4] = {{{DIAMONDS, FIVE}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  auto s = r.mDeclarer(WEST, BID(3, NOTRUMP), EAST, 0, 1);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, DIAMONDS);
  EXPECT_LT(card.m_mask, TEN);
}

// South in 3 notrump holds A 7 of clubs under dummy's K T 5; West leads the four. The ten wins
// when West led from the queen and jack, and covered by East it leaves the king to stop the suit
// over West's other honour. Low from three cards leaves K T bare: East's eight drives out the ace
// at once.
TEST(DeclarerCard, SecondHandPlaysTheTenFromKingTenAndOneOverTheLeadWithTheAceBehind) {
  playtest::sSituationRecords r;
  r.mDeal("963.AK4.T653.KT5", "K5.JT9865.J82.98", "QJ84.Q32.AK94.A7", "AT72.7.Q7.QJ6432");
  const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[1][4] = {{{CLUBS, FOUR}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 0, 1);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{CLUBS, TEN}));
}

// Dummy second to the opening leader's suit at notrump, its top card under one or two defenders'
// cards and declarer behind with as many cards above them: the ten from 4 2 opposite A K 6, the
// queen and jack out, and from the bare five opposite A K Q 4, the jack out. The ten wins when the
// leader, leading from length, holds those cards, and covered by the third hand it only draws a
// card that declarer's would take anyway. The low card lets declarer's top card win the trick the
// ten would have won. Not the queen from Q T or Q 5 with the ace behind, the king out: covered, it
// leaves nothing over the jack, where low, the king drawn from the third hand, it wins later.
TEST(DeclarerCard, SecondHandPlaysTheTenOverTheLeadWhenThePartnerBehindHoldsTheCardsAboveIt) {
  struct Case {
    const char* name;
    const char* hands[4];  // North, East, South, West
    int declarer;
    TCall contract;
    int leader;
    sCard lead;
    int want;
  } cases[] = {
      {"T 4 2 opposite A K 6",
       {"Q763.AJ7.K42.AK6", "AJT5.KT95.7.QJ75", "8.Q642.AJT93.T42", "K942.83.Q865.983"},
       NORTH, BID(2, NOTRUMP), EAST, sCard{CLUBS, FIVE}, TEN},
      {"T 5 opposite A K Q 4",
       {"J65.J9762.87.432", "KQ42.T5.AQ65.975", "AT873.83.KJ2.JT6", "9.AKQ4.T943.AKQ8"},
       WEST, BID(3, NOTRUMP), NORTH, sCard{HEARTS, SIX}, TEN},
      {"Q T opposite A 9 5 3",
       {"AQ54.A953.A84.KJ", "T872.J8642.T95.3", "J6.QT.QJ.AT97652", "K93.K7.K7632.Q84"},
       NORTH, BID(3, NOTRUMP), EAST, sCard{HEARTS, FOUR}, TEN},
      {"Q 5 opposite A T 7",
       {"QT2.9853.AK4.K42", "K5.AKJ6.9873.AT7", "A76.74.QT6.J9863", "J9843.QT2.J52.Q5"},
       EAST, BID(1, NOTRUMP), SOUTH, sCard{CLUBS, SIX}, FIVE},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal(c.hands[0], c.hands[1], c.hands[2], c.hands[3]);
    const int seats[1][4] = {{c.leader, (c.leader + 1) % 4, (c.leader + 2) % 4, (c.leader + 3) % 4}};
    const sCard tricks[1][4] = {{c.lead, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    auto s = r.mDeclarer((c.declarer + 2) % 4, c.contract, c.declarer, 0, 1);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{c.lead.m_suit, c.want})) << c.name;
  }
}

// South in 1 notrump holds J 6 2 of spades under dummy's A K 3; West leads the seven. Dummy's
// low card costs nothing: with the queen in East, the ace and king still take two rounds and the
// jack the third; with the queen in West, the jack wins at once. The king drops the jack's chance.
TEST(DeclarerCard, SecondHandAtNotrumpPlaysLowFromTheAceKingOverTheLeadTowardsTheJack) {
  playtest::sSituationRecords r;
  r.mDeal("AK3.K874.JT6.A52", "94.QJ932.5.KJ974", "J62.T6.A872.T863", "QT875.A5.KQ943.Q");
  const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[1][4] = {{{SPADES, SEVEN}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  auto s = r.mDeclarer(NORTH, BID(1, NOTRUMP), SOUTH, 0, 1);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{SPADES, THREE}));
}

// South in 2 notrump holds the jack of clubs under dummy's A K 5 3; West leads the four. Dummy's
// low card costs nothing from J 7 as from J 6 2: with the queen in East the ace and king still
// take two rounds, and the jack, led first or reached with a low card, the third; with the queen in
// West the jack wins at once. Dummy's five, above the lead, is no card to finesse with. The king
// drops the jack's chance.
TEST(DeclarerCard, SecondHandAtNotrumpPlaysLowFromTheAceKingOverTheLeadTowardsTheShortOrGuardedJack) {
  struct Case {
    const char* name;
    const char* east;
    const char* south;
    const char* west;
  } cases[] = {
      {"J 7", "JT97.QJ96.KT5.98", "AQ6.K53.AJ982.J7", "532.T84.74.QT642"},
      {"J 6 2", "JT976.QJ96.KT5.8", "AQ.K53.AJ982.J62", "532.T84.74.QT942"},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("K84.A72.Q63.AK53", c.east, c.south, c.west);
    const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
    const sCard tricks[1][4] = {{{CLUBS, FOUR}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    auto s = r.mDeclarer(NORTH, BID(2, NOTRUMP), SOUTH, 0, 1);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{CLUBS, THREE})) << c.name;
  }
}

// North holds the bare diamond jack under dummy's A K 7 6 5 2, and East leads the four through
// dummy, the queen out. In 3 notrump dummy plays low: the jack wins when East led from the queen,
// and when West beats it the ace and king still take their rounds; the king only crashes the
// jack. In 5 clubs the lead may be a singleton, and West, let in, would give East the ruff: the top
// card goes up.
TEST(DeclarerCard, SecondHandPlaysLowFromTheAceKingWhenThePartnersBareJackBehindCanWin) {
  struct Case {
    const char* name;
    TCall contract;
    bool low;
  } cases[] = {
      {"3 notrump", BID(3, NOTRUMP), true},
      {"5 clubs", BID(5, CLUBS), false},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("KQ73.AQ76.J.K873", "A54.KT95.QT84.96", "96.J8.AK7652.AQ2", "JT82.432.93.JT54");
    const int seats[1][4] = {{EAST, SOUTH, WEST, NORTH}};
    const sCard tricks[1][4] = {{{DIAMONDS, FOUR}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    auto s = r.mDeclarer(SOUTH, c.contract, NORTH, 0, 1);
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card.m_suit, DIAMONDS) << c.name;
    if (c.low)
      EXPECT_LT(card.m_mask, JACK) << c.name;
    else
      EXPECT_GT(card.m_mask, JACK) << c.name;
  }
}

// North in 3 notrump won East's diamond jack with the ace; West now leads the six through North's
// K Q 4, dummy's nine bare behind. The jack led promised the ten, the one diamond out above the
// nine: East beats the nine, and a low card hands the defenders the lead in their suit for
// nothing. North wins the trick.
TEST(DeclarerCard, SecondHandWinsOverThePartnersBareNineWhenTheThirdHandsJackLedPromisedTheTen) {
  playtest::sSituationRecords r;
  r.mDeal("T52.J652.AKQ4.82", "Q864.3.JT875.T73", "AJ73.AQ.93.AKQ96", "K9.KT9874.62.J54");
  const int seats[3][4] = {{EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}, {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[3][4] = {{{DIAMONDS, JACK}, {DIAMONDS, THREE}, {DIAMONDS, DEUCE}, {DIAMONDS, ACE}},
                              {{SPADES, TEN}, {SPADES, FOUR}, {SPADES, THREE}, {SPADES, KING}},
                              {{DIAMONDS, SIX}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  r.tricksWon[PartnershipOf(NORTH)] = 1;
  r.tricksWon[PartnershipOf(EAST)] = 1;
  auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), NORTH, 2, 1);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, DIAMONDS);
  EXPECT_GE(card.m_mask, QUEEN);
}

// South in 5 spades is short of tricks when West leads the heart seven through dummy's A 2 towards
// South's Q T 4. When West bid the hearts and East did not, the lead is no singleton and the king
// lies most likely with West: dummy plays low and South's queen wins unless East holds the king,
// the ace still to come. When East bid them too, or with nothing shown, the ace goes up.
TEST(DeclarerCard, SecondHandKeepsTheAceInATrumpContractWhenTheLeaderBidTheSuit) {
  struct Case {
    const char* name;
    int westHearts, eastHearts;
    int want;
  } cases[] = {
      {"West opened one heart", 4, 0, DEUCE},
      {"East opened one heart, West raised", 3, 4, ACE},
      {"nothing shown", 0, 0, ACE},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("8765.A2.7654.876", "K2.9653.T98.9432", "QJT94.QT4.A32.A5", "A3.KJ87.KQJ.KQJT");
    const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
    const sCard tricks[1][4] = {{{HEARTS, SEVEN}, {}, {}, {}}};
    r.mPlay(seats, tricks, 1);
    if (c.westHearts) r.mShowLength(WEST, HEARTS, c.westHearts);
    if (c.eastHearts) r.mShowLength(EAST, HEARTS, c.eastHearts);
    auto s = r.mDeclarer(NORTH, BID(5, SPADES), SOUTH, 0, 1);
    ASSERT_GE(s->m_expectedUndertricks, 0) << c.name;
    const sCard card = playtest::DeclarersCard(*s);
    EXPECT_EQ(card, (sCard{HEARTS, c.want})) << c.name;
  }
}

// Second hand at notrump with the ace, the queen with the side and the king with the defenders: a
// card that loses only to the king takes the trick when the leader has it and costs nothing when
// the third hand has it, the king making a trick either way. Dummy's A J T in 3 notrump, the
// diamond king gone and West leading low from Q 9 3, plays the ten. When East, the third hand,
// made the opening lead, the king would hand the lead to the hand with the defenders' long suit:
// the ace.
TEST(DeclarerCard, SecondHandWithTheAceWinsWithTheCardThatLosesOnlyToTheKing) {
  const int westLeads[3][4] = {{WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}, {WEST, NORTH, EAST, SOUTH}};
  const sCard westTricks[3][4] = {{{DIAMONDS, SIX}, {DIAMONDS, KING}, {DIAMONDS, FIVE}, {DIAMONDS, FOUR}},
                                  {{SPADES, DEUCE}, {SPADES, THREE}, {SPADES, QUEEN}, {SPADES, ACE}},
                                  {{DIAMONDS, DEUCE}, {}, {}, {}}};
  const int eastLeads[4][4] = {{EAST, SOUTH, WEST, NORTH},
                               {SOUTH, WEST, NORTH, EAST},
                               {NORTH, EAST, SOUTH, WEST},
                               {WEST, NORTH, EAST, SOUTH}};
  const sCard eastTricks[4][4] = {{{HEARTS, DEUCE}, {HEARTS, KING}, {HEARTS, NINE}, {HEARTS, FOUR}},
                                  {{DIAMONDS, FOUR}, {DIAMONDS, SIX}, {DIAMONDS, KING}, {DIAMONDS, FIVE}},
                                  {{SPADES, DEUCE}, {SPADES, THREE}, {SPADES, QUEEN}, {SPADES, ACE}},
                                  {{DIAMONDS, DEUCE}, {}, {}, {}}};
  struct Case {
    const char* name;
    bool eastLed;
    int want;
  } cases[] = {
      {"West led first", false, TEN},
      {"East led first", true, ACE},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.mDeal("752.864.AKJT.J63", "T863.732.5.T9754", "KQ4.AK5.874.AKQ2", "AJ9.QJT9.Q9632.8");
    if (c.eastLed)
      r.mPlay(eastLeads, eastTricks, 1);
    else
      r.mPlay(westLeads, westTricks, 1);
    auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, c.eastLed ? 3 : 2, 1);
    EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{DIAMONDS, c.want})) << c.name;
  }
}

// East in 3 notrump has eleven tricks on top once dummy's hearts are set up: South won the heart
// ace and switches to the six of clubs through dummy's A Q 5, East holding J 4 2. South sees the
// ace and queen and does not lead from the king into them: North holds it, and a low card or the
// queen only hands the defenders their club trick now, with the lead to cash their spades. Dummy
// takes the ace, and the king makes its trick later, if ever.
TEST(DeclarerCard, SecondHandTakesTheAceWhenTheLeaderSwitchesIntoDummysAceQueenAgainstASureContract) {
  playtest::sSituationRecords r;
  r.mDeal("T4.842.84.KT9873", "J753.9.AKQJ2.J42", "KQ862.A63.T965.6", "A9.KQJT75.73.AQ5");
  const int seats[5][4] = {
      {SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH}, {WEST, NORTH, EAST, SOUTH},
      {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[5][4] = {{{DIAMONDS, FIVE}, {DIAMONDS, THREE}, {DIAMONDS, EIGHT}, {DIAMONDS, ACE}},
                              {{HEARTS, NINE}, {HEARTS, THREE}, {HEARTS, FIVE}, {HEARTS, DEUCE}},
                              {{SPADES, FIVE}, {SPADES, DEUCE}, {SPADES, ACE}, {SPADES, FOUR}},
                              {{HEARTS, QUEEN}, {HEARTS, FOUR}, {CLUBS, FOUR}, {HEARTS, ACE}},
                              {{CLUBS, SIX}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  r.tricksWon[PartnershipOf(EAST)] = 3;
  r.tricksWon[PartnershipOf(SOUTH)] = 1;
  auto s = r.mDeclarer(WEST, BID(3, NOTRUMP), EAST, 4, 1);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{CLUBS, ACE}));
}

// West in 1 notrump; North runs the diamonds. Dummy's J 8 6 of hearts beside West's Q 2 stop the
// third round of the suit, the only stop the side has in it: dummy discards a spade or a club,
// not a heart.
TEST(DeclarerCard, DummyKeepsTheGuardsOfAQueenAndJackApartWhileTheyStopTheSuit) {
  playtest::sSituationRecords r;
  r.mDeal("K84.AT.Q8652.QJ9", "9732.J863.A3.876", "T.K9754.K74.T543", "AQJ65.Q2.JT9.AK2");
  const int seats[6][4] = {{NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH},
                           {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[6][4] = {{{DIAMONDS, FIVE}, {DIAMONDS, THREE}, {DIAMONDS, KING}, {DIAMONDS, NINE}},
                              {{DIAMONDS, SEVEN}, {DIAMONDS, TEN}, {DIAMONDS, DEUCE}, {DIAMONDS, ACE}},
                              {{SPADES, DEUCE}, {SPADES, TEN}, {SPADES, JACK}, {SPADES, KING}},
                              {{DIAMONDS, QUEEN}, {CLUBS, SIX}, {DIAMONDS, FOUR}, {DIAMONDS, JACK}},
                              {{DIAMONDS, EIGHT}, {HEARTS, THREE}, {CLUBS, THREE}, {HEARTS, DEUCE}},
                              {{DIAMONDS, SIX}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  r.tricksWon[PartnershipOf(NORTH)] = 4;
  r.tricksWon[PartnershipOf(EAST)] = 1;
  auto s = r.mDeclarer(EAST, BID(1, NOTRUMP), WEST, 5, 1);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card.m_suit, HEARTS);
}

// South in 3 notrump is void in clubs when dummy's ace wins West's king at trick one. South's
// A K J of hearts opposite dummy's two small is a finesse for the jack against East's queen:
// South discards elsewhere and keeps the jack.
TEST(DeclarerCard, TheJackOfAceKingJackIsKeptWhileDummyHasALowCardToLeadTowardsIt) {
  playtest::sSituationRecords r;
  r.mDeal("93.32.543.A87654", "64.Q765.T98.T932", "KJ852.AKJ.AQ762.", "AQT7.T984.KJ.KQJ");
  const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[1][4] = {{{CLUBS, KING}, {CLUBS, ACE}, {CLUBS, DEUCE}, {}}};
  r.mPlay(seats, tricks, 3);
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 0, 3);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card.m_suit, HEARTS);
}

// North in 3 notrump; dummy, void in hearts, discards at trick two. Its A 8 of clubs opposite
// North's Q J T 9 4 is the way to North's clubs once the king has gone: the eight would leave the
// bare ace to block them. Dummy discards from its five spades or five diamonds.
TEST(DeclarerCard, DummyKeepsTheLowCardBesideItsAceAsTheWayToThePartnersLongSuit) {
  playtest::sSituationRecords r;
  r.mDeal("Q4.K72.J63.QJT94", "872.96543.KT5.K7", "AK965.J.AQ984.A8", "JT3.AQT8.72.6532");
  const int seats[2][4] = {{EAST, SOUTH, WEST, NORTH}, {WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[2][4] = {{{HEARTS, FOUR}, {HEARTS, JACK}, {HEARTS, ACE}, {HEARTS, DEUCE}},
                              {{HEARTS, EIGHT}, {HEARTS, SEVEN}, {HEARTS, THREE}, {}}};
  r.mPlay(seats, tricks, 3);
  r.tricksWon[PartnershipOf(EAST)] = 1;
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), NORTH, 1, 3);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card.m_suit, CLUBS);
}

// West in 3 notrump; dummy, void in hearts, discards on North's king at trick one. Its K Q 6 of
// diamonds opposite West's A 8 7 2 make four tricks against the defenders' three-three split; the
// six follows under West's ace, and without it dummy's king and queen win the first two rounds
// with no way back to West's eight. Dummy discards a spade or a club.
TEST(DeclarerCard, DummyKeepsTheLowCardThatUnblocksItsKingQueenOppositeThePartnersLongerSuit) {
  playtest::sSituationRecords r;
  r.mDeal("54.KQJT9.JT3.963", "AKQJT98.-.KQ6.AQT", "32.A754.954.KJ54", "76.8632.A872.872");
  const int seats[1][4] = {{NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[1][4] = {{{HEARTS, KING}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  auto s = r.mDeclarer(EAST, BID(3, NOTRUMP), WEST, 0, 1);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_NE(card.m_suit, DIAMONDS) << card.m_mask;
}

// West in 1 notrump; dummy, void in diamonds, discards on North's fifth diamond. Its Q 8 4 of clubs,
// the queen gone, leave the eight opposite West's A J T 9: every card of West's beats the eight, so
// West overtakes it and the four blocks nothing. Dummy throws the four and keeps K J 9 of hearts over
// South's A Q T 7.
TEST(DeclarerCard, DummyThrowsTheLowCardWhereThePartnersCardsAllBeatItsOthers) {
  playtest::sSituationRecords r;
  r.mDeal("T875.62.AJT83.K6", "AKQ.KJ93.765.Q84", "J64.AQT7.Q94.753", "932.854.K2.AJT92");
  const int seats[7][4] = {{NORTH, EAST, SOUTH, WEST}, {WEST, NORTH, EAST, SOUTH}, {EAST, SOUTH, WEST, NORTH},
                           {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST},
                           {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[7][4] = {
      {{DIAMONDS, TEN}, {DIAMONDS, FIVE}, {DIAMONDS, QUEEN}, {DIAMONDS, KING}},
      {{SPADES, DEUCE}, {SPADES, FIVE}, {SPADES, QUEEN}, {SPADES, FOUR}},
      {{CLUBS, QUEEN}, {CLUBS, THREE}, {CLUBS, DEUCE}, {CLUBS, KING}},
      {{DIAMONDS, ACE}, {DIAMONDS, SIX}, {DIAMONDS, FOUR}, {DIAMONDS, DEUCE}},
      {{DIAMONDS, JACK}, {DIAMONDS, SEVEN}, {DIAMONDS, NINE}, {HEARTS, FIVE}},
      {{DIAMONDS, EIGHT}, {HEARTS, THREE}, {SPADES, SIX}, {SPADES, THREE}},
      {{DIAMONDS, THREE}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  auto s = r.mDeclarer(EAST, BID(1, NOTRUMP), WEST, 6, 1);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, CLUBS) << card.m_mask;
}

// South in 4 hearts lost two clubs and won East's heart switch with the ace; three trumps are out
// below South's K Q. South's single queen of diamonds lies below dummy's ace and king. Opposite
// A K J T 6 3 2 it blocks nothing: dummy overtakes it whenever it is led and every diamond is a
// trick, so South draws trumps first rather than lead it into a defender who may be void. Opposite
// A K 6 3 2 the queen cashed on its own is a third top trick and a discard more for South: it goes
// now, while dummy still has a trump to ruff its way back in.
TEST(DeclarerLead, TheSingleCardBelowThePartnersTopGoesFirstOnlyWhenItIsATrickOfItsOwn) {
  struct sCase {
    const char* north;
    const char* east;
    const char* west;
    int suit;
  } const cases[] = {
      {"76.86.AKJT632.92", "QJ98.JT.98754.AK", "T532.543.-.QJT876", HEARTS},
      {"7652.86.AK632.92", "QJ98.JT.JT987.AK", "T3.543.54.QJT876", DIAMONDS},
  };
  for (const sCase& c : cases) {
    SCOPED_TRACE(c.north);
    playtest::sSituationRecords r;
    r.mDeal(c.north, c.east, "AK4.AKQ972.Q.543", c.west);
    const int seats[4][4] = {{WEST, NORTH, EAST, SOUTH},
                             {EAST, SOUTH, WEST, NORTH},
                             {EAST, SOUTH, WEST, NORTH},
                             {SOUTH, WEST, NORTH, EAST}};
    const sCard tricks[4][4] = {{{CLUBS, QUEEN}, {CLUBS, DEUCE}, {CLUBS, ACE}, {CLUBS, THREE}},
                                {{CLUBS, KING}, {CLUBS, FOUR}, {CLUBS, SIX}, {CLUBS, NINE}},
                                {{HEARTS, JACK}, {HEARTS, ACE}, {HEARTS, THREE}, {HEARTS, SIX}},
                                {{}, {}, {}, {}}};
    r.mPlay(seats, tricks, 0);
    r.tricksWon[PartnershipOf(EAST)] = 2;
    r.tricksWon[PartnershipOf(SOUTH)] = 1;
    auto s = r.mDeclarer(SOUTH, BID(4, HEARTS), SOUTH, 3, 0);
    EXPECT_EQ(playtest::DeclarersCard(*s).m_suit, c.suit);
  }
}

// North in 4 spades has taken three rounds of trumps in dummy and the heart king; West keeps the
// last trump, the eight, below North's Q T. North's ten of hearts is a winner opposite dummy's
// void, not a card that blocks: North draws the eight first, and only then cashes the ten for
// dummy's diamond, which West would otherwise ruff.
TEST(DeclarerLead, TheWinnerOppositeThePartnersVoidWaitsForTheLastTrumpToBeDrawn) {
  playtest::sSituationRecords r;
  r.mDeal("QT953.KT4.J3.952", "6.876532.KT7.J87", "AKJ.AQ.954.AKQ63", "8742.J9.AQ862.T4");
  const int seats[6][4] = {{EAST, SOUTH, WEST, NORTH}, {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST},
                           {SOUTH, WEST, NORTH, EAST}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[6][4] = {{{HEARTS, EIGHT}, {HEARTS, ACE}, {HEARTS, JACK}, {HEARTS, FOUR}},
                              {{SPADES, ACE}, {SPADES, DEUCE}, {SPADES, THREE}, {SPADES, SIX}},
                              {{SPADES, KING}, {SPADES, FOUR}, {SPADES, FIVE}, {HEARTS, DEUCE}},
                              {{SPADES, JACK}, {SPADES, SEVEN}, {SPADES, NINE}, {HEARTS, THREE}},
                              {{HEARTS, QUEEN}, {HEARTS, NINE}, {HEARTS, KING}, {HEARTS, FIVE}},
                              {{}, {}, {}, {}}};
  r.mPlay(seats, tricks, 0);
  r.tricksWon[PartnershipOf(NORTH)] = 5;
  auto s = r.mDeclarer(NORTH, BID(4, SPADES), NORTH, 5, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s).m_suit, SPADES);
}

// South in 4 hearts has cashed two clubs in dummy, discarding a spade; dummy keeps J T 8 6 of
// clubs with two out, and South is void. The defenders hold K T 5 2 of trumps, dummy Q J 8 6
// opposite South's A 9 7 4 3. Dummy is not cut off from its clubs: South's spades reach dummy's
// ace and then its ruffs, and dummy keeps trumps after the rounds that draw the defenders'. A
// third club now may be ruffed: dummy leads trumps first.
TEST(DeclarerLead, TheWinnersOppositeTheVoidWaitForTrumpsWhileRuffsAreTheWayBackToThem) {
  playtest::sSituationRecords r;
  r.mDeal("A.QJ86.93.AKJT86", "KT84.T5.QJ752.Q7", "QJ75.A9743.A86.9", "9632.K2.KT4.5432");
  const int seats[4][4] = {
      {WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[4][4] = {{{DIAMONDS, FOUR}, {DIAMONDS, THREE}, {DIAMONDS, QUEEN}, {DIAMONDS, ACE}},
                              {{CLUBS, NINE}, {CLUBS, DEUCE}, {CLUBS, ACE}, {CLUBS, SEVEN}},
                              {{CLUBS, KING}, {CLUBS, QUEEN}, {SPADES, FIVE}, {CLUBS, THREE}},
                              {{}, {}, {}, {}}};
  r.mPlay(seats, tricks, 0);
  r.tricksWon[PartnershipOf(SOUTH)] = 3;
  auto s = r.mDeclarer(NORTH, BID(4, HEARTS), SOUTH, 3, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s).m_suit, HEARTS);
}

// South in 3 notrump, on lead at trick four, wants to reach dummy to lead hearts towards A Q 7 4;
// dummy's only way in is its A Q J 8 6 3 of diamonds opposite South's K 9. The nine led to the ace
// would leave the king to block the suit: South cashes the king first, and the nine is the way in
// next time.
TEST(DeclarerLead, TheShortHandsTopCardGoesFirstWhenItsLowCardIsTheWayToThePartnersLongSuit) {
  playtest::sSituationRecords r;
  r.mDeal("T8.T9.AQJ863.Q93", "K642.KJ532.T542.", "AJ.AQ74.K9.K8764", "Q9753.86.7.AJT52");
  const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[3][4] = {{{SPADES, FIVE}, {SPADES, EIGHT}, {SPADES, KING}, {SPADES, ACE}},
                              {{CLUBS, FOUR}, {CLUBS, DEUCE}, {CLUBS, QUEEN}, {HEARTS, DEUCE}},
                              {{HEARTS, NINE}, {HEARTS, THREE}, {HEARTS, QUEEN}, {HEARTS, SIX}}};
  r.mPlay(seats, tricks);
  r.leaders[3] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 3;
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 3, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{DIAMONDS, KING}));
}

// East in 3 notrump; dummy, on lead at trick four after the spade queen, wants East to lead
// hearts toward its A 9 8, and East's only way in is K J 8 4 3 2 of diamonds opposite dummy's
// A Q 9. The nine led to the jack would leave the ace and queen to block the suit: dummy cashes
// the ace first, and the nine is the way in once the queen has gone too.
TEST(DeclarerLead, TheShortHandsTopCardGoesFirstFromThreeWhenBothItsHonoursWouldBlockThePartnersLongSuit) {
  playtest::sSituationRecords r;
  r.mDeal("98654.K642.-.9863", "AT.753.KJ8432.JT", "J32.JT.T765.AQ74", "KQ7.AQ98.AQ9.K52");
  const int seats[3][4] = {{SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[3][4] = {{{SPADES, DEUCE}, {SPADES, SEVEN}, {SPADES, EIGHT}, {SPADES, ACE}},
                              {{HEARTS, FIVE}, {HEARTS, TEN}, {HEARTS, QUEEN}, {HEARTS, KING}},
                              {{SPADES, FIVE}, {SPADES, TEN}, {SPADES, THREE}, {SPADES, QUEEN}}};
  r.mPlay(seats, tricks);
  r.leaders[3] = WEST;
  r.tricksWon[PartnershipOf(EAST)] = 2;
  r.tricksWon[PartnershipOf(NORTH)] = 1;
  auto s = r.mDeclarer(WEST, BID(3, NOTRUMP), EAST, 3, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{DIAMONDS, ACE}));
}

// South in 3 notrump wins the spade lead in dummy, which holds A J of diamonds opposite South's
// Q T 9 6 4 3; the club ace is South's one way in. Crossing to it to lead diamonds from the long
// hand leaves dummy's ace to block them with no way back: dummy starts the diamonds with the ace
// and keeps the club ace for the long cards.
TEST(DeclarerLead, TheAceGoesFirstFromTheShortHandWhenThePartnerHasOneWayInToItsLongSuit) {
  playtest::sSituationRecords r;
  r.mDeal("AK5.AKQ4.AJ.9876", "QJT9.JT9.K87.KQJ", "32.32.QT9643.A54", "8764.8765.52.T32");
  const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[1][4] = {{{SPADES, FOUR}, {SPADES, KING}, {SPADES, NINE}, {SPADES, DEUCE}}};
  r.mPlay(seats, tricks);
  r.leaders[1] = NORTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 1;
  auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 1, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{DIAMONDS, ACE}));
}

// North, dummy in 3 notrump, wins the spade lead with the ace; K Q T 8 7 4 2 of diamonds are led
// better from South's singleton, and A 6 of clubs face South's K Q 9 8 5. The club ace is dummy's
// one way back to the diamonds once the ace of diamonds is gone: dummy leads the low club to South
// and keeps it.
TEST(DeclarerLead, TheShortHandKeepsItsTopCardWhenItIsTheOneWayBackToItsOwnLongSuit) {
  playtest::sSituationRecords r;
  r.mDeal("A4.95.KQT8742.A6", "7653.T762.J5.T43", "KQ2.AK83.6.KQ985", "JT98.QJ4.A93.J72");
  const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[1][4] = {{{SPADES, JACK}, {SPADES, ACE}, {SPADES, THREE}, {SPADES, DEUCE}}};
  r.mPlay(seats, tricks);
  r.leaders[1] = NORTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 1;
  auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 1, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_FALSE(card == (sCard{CLUBS, ACE}));
}

// East in 3 notrump wins the club lead with the ace; the bare spade ace faces dummy's K 7 6 5 4 3,
// and A 8 6 5 3 2 of diamonds face dummy's K Q, which block them. The spade ace is East's one way
// back to the long diamonds once dummy's king and queen have won: with the contract safe it is not
// cashed first, nor led to unblock spades that the defenders stop. East leads a diamond.
TEST(DeclarerLead, TheShortHandKeepsItsTopCardAsTheWayBackToItsLongSuitThePartnersWinnersBlock) {
  playtest::sSituationRecords r;
  r.mDeal("QJT92.8.J94.K876", "A.72.A86532.A953", "8.KJ6543.T7.QT42", "K76543.AQT9.KQ.J");
  const int seats[1][4] = {{SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[1][4] = {{{CLUBS, DEUCE}, {CLUBS, JACK}, {CLUBS, KING}, {CLUBS, ACE}}};
  r.mPlay(seats, tricks);
  r.leaders[1] = EAST;
  r.tricksWon[PartnershipOf(EAST)] = 1;
  auto s = r.mDeclarer(EAST, BID(3, NOTRUMP), EAST, 1, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, DIAMONDS);
}

// South in 4 hearts with A K J 7 6 opposite dummy's Q T 3 is void in diamonds when East leads the
// king at trick three; West, who has followed twice, may be out too and holds trumps. The side
// can lead trumps four times at most, and the ace, king, queen and ten still win them all after
// a ruff with the jack: South ruffs with the jack, above West's possible overruff, not with the
// seven.
TEST(DeclarerCard, SecondHandRuffsHighWhenTheSideKeepsATopTrumpForEveryRoundItCanLead) {
  playtest::sSituationRecords r;
  r.mDeal("K852.QT3.764.J93", "J97.42.AKQJ95.A4", "AQ4.AKJ76.83.KQ5", "T63.985.T2.T8762");
  const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {EAST, SOUTH, WEST, NORTH}, {EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[3][4] = {{{DIAMONDS, TEN}, {DIAMONDS, FOUR}, {DIAMONDS, JACK}, {DIAMONDS, THREE}},
                              {{DIAMONDS, ACE}, {DIAMONDS, EIGHT}, {DIAMONDS, DEUCE}, {DIAMONDS, SIX}},
                              {{DIAMONDS, KING}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  r.tricksWon[PartnershipOf(EAST)] = 2;
  auto s = r.mDeclarer(SOUTH, BID(4, HEARTS), SOUTH, 2, 1);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS);
  EXPECT_GT(card.m_mask, NINE);
}

// North in 4 hearts with A K J 7 6 5 4 opposite dummy's T 9 8 2 is void in diamonds when West
// leads the ace. The defenders hold only the queen and the three of trumps: the queen beats the
// jack as it beats the four, and the three beats neither. North ruffs with one of the seven to the
// four, not the jack.
TEST(DeclarerCard, SecondHandRuffsWithTheLowestOfTrumpsThatTheSameDefendersTrumpsBeat) {
  playtest::sSituationRecords r;
  r.mDeal("AK2.AKJ7654.-.AK2", "9876.-.9432.98763", "543.T982.8765.54", "QJT.Q3.AKQJT.QJT");
  const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[1][4] = {{{DIAMONDS, ACE}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  auto s = r.mDeclarer(NORTH, BID(4, HEARTS), NORTH, 0, 1);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS);
  EXPECT_LT(card.m_mask, EIGHT);
}

// South in 4 hearts has cashed the spade ace; dummy North, void in spades, still has ruffs to take
// there. South leads the five and West follows: East, behind, followed only once and West may
// hold all the spades still out. The three would be overruffed by any of East's trumps, while the
// eight, which the side's K Q J T 9 can spare, loses only to the ace: dummy ruffs with the eight.
TEST(DeclarerCard, ThirdHandWithRuffsToComeRuffsAboveTheOverruffWhenItCanSpareTheTrump) {
  playtest::sSituationRecords r;
  r.mDeal("2.K983.A9652.KJ4", "4.742.KQ83.T8763", "AQ65.QJT5.JT.Q95", "KJT9873.A6.74.A2");
  const int seats[4][4] = {
      {WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[4][4] = {{{CLUBS, ACE}, {CLUBS, FOUR}, {CLUBS, THREE}, {CLUBS, FIVE}},
                              {{CLUBS, DEUCE}, {CLUBS, JACK}, {CLUBS, SIX}, {CLUBS, NINE}},
                              {{SPADES, DEUCE}, {SPADES, FOUR}, {SPADES, ACE}, {SPADES, THREE}},
                              {{SPADES, FIVE}, {SPADES, SEVEN}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(WEST)] = 1;
  r.tricksWon[PartnershipOf(NORTH)] = 2;
  auto s = r.mDeclarer(NORTH, BID(4, HEARTS), SOUTH, 3, 2);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS);
  EXPECT_GE(card.m_mask, EIGHT);
  EXPECT_NE(card.m_mask, KING) << "the king stays for drawing trumps";
}

// South in 4 spades, out of clubs after this trick, leads the four to finesse in dummy's K J 8 7 5;
// West, who opened, plays low. The jack wins only when West holds both the ace and the queen, the
// king whenever West holds the ace, and South cannot lead the suit again: dummy plays the king.
TEST(DeclarerCard, ThirdHandPlaysTheKingWhenTheJacksFinesseNeedsBothMissingHonoursAndCannotBeRepeated) {
  playtest::sSituationRecords r;
  r.mDeal("A8.A73.Q92.KJ875", "T5.T42.J743.QT93", "KQJ9642.Q65.86.4", "73.KJ98.AKT5.A62");
  const int seats[4][4] = {
      {WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[4][4] = {{{DIAMONDS, ACE}, {DIAMONDS, DEUCE}, {DIAMONDS, THREE}, {DIAMONDS, SIX}},
                              {{DIAMONDS, KING}, {DIAMONDS, NINE}, {DIAMONDS, FOUR}, {DIAMONDS, EIGHT}},
                              {{SPADES, THREE}, {SPADES, EIGHT}, {SPADES, FIVE}, {SPADES, KING}},
                              {{CLUBS, FOUR}, {CLUBS, DEUCE}, {}, {}}};
  r.mPlay(seats, tricks, 2);
  r.tricksWon[PartnershipOf(WEST)] = 2;
  r.tricksWon[PartnershipOf(NORTH)] = 1;
  auto s = r.mDeclarer(NORTH, BID(4, SPADES), SOUTH, 3, 2);
  const sCard card = playtest::DeclarersCard(*s, CLUBS, PM_FINESSE);
  EXPECT_EQ(card, (sCard{CLUBS, KING}));
}

// South in 4 spades with the contract safe; West leads a low heart to dummy's K 4, South holding
// A J 8 6 behind. Dummy's four hands South the trick, with the jack when East cannot beat it, and
// the king then falls alone under the ace: three heart tricks, where the king now makes two.
TEST(DeclarerCard, SecondHandDoubletonKingUnderThePartnersAceBehindPlaysLow) {
  playtest::sSituationRecords r;
  r.mDeal("QJ82.K4.AQT93.84", "43.T3.7652.AT932", "AKT65.AJ86.K4.65", "97.Q9752.J8.KQJ7");
  const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[1][4] = {{{HEARTS, FIVE}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  auto s = r.mDeclarer(NORTH, BID(4, SPADES), SOUTH, 0, 1);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{HEARTS, FOUR}));
}

// South in 3 notrump; West leads a low heart through dummy's K 6 3 to South's A J T 2. South's cards
// win the trick whatever East plays, and the king stays over the queen West may have led from:
// dummy plays low. Its two low cards still follow under South's winners, so nothing blocks.
TEST(DeclarerCard, SecondHandKeepsTheKingOverTheLeaderWhenThePartnerBehindHoldsTheAceAndLength) {
  playtest::sSituationRecords r;
  r.mDeal("QJT864.K63.KT.72", "752.84.J9862.A95", "AK3.AJT2.AQ53.Q6", "9.Q975.74.KJT843");
  const int seats[1][4] = {{WEST, NORTH, EAST, SOUTH}};
  const sCard tricks[1][4] = {{{HEARTS, FIVE}, {}, {}, {}}};
  r.mPlay(seats, tricks, 1);
  auto s = r.mDeclarer(NORTH, BID(3, NOTRUMP), SOUTH, 0, 1);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, HEARTS);
  EXPECT_NE(card.m_mask, KING);
}

// South in 4 spades has ruffed the second diamond; the defenders hold the ace and queen of trumps
// and the ace and king of hearts over South's Q 8 5 2. A trump now hands them the lead to cash the
// hearts: South first crosses with the club nine to dummy's A K Q T 4 2 and throws hearts away.
TEST(DeclarerLead, LosersGoOnThePartnersWinnersBeforeATrumpLeadHandsTheDefendersTheLead) {
  playtest::sSituationRecords r;
  r.mDeal("95.-.QJ543.AKQT42", "A7.AK7.KT96.8765", "KJT8432.Q852.7.9", "Q6.JT9643.A82.J3");
  const int seats[3][4] = {{WEST, NORTH, EAST, SOUTH}, {WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[3][4] = {{{DIAMONDS, ACE}, {DIAMONDS, THREE}, {DIAMONDS, SIX}, {DIAMONDS, SEVEN}},
                              {{DIAMONDS, DEUCE}, {DIAMONDS, QUEEN}, {DIAMONDS, KING}, {SPADES, DEUCE}},
                              {{}, {}, {}, {}}};
  r.mPlay(seats, tricks, 0);
  r.tricksWon[PartnershipOf(WEST)] = 1;
  r.tricksWon[PartnershipOf(SOUTH)] = 1;
  auto s = r.mDeclarer(SOUTH, BID(4, SPADES), SOUTH, 2, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card, (sCard{CLUBS, NINE}));
}

// South in 2 hearts has won the second club and cashed the ace of trumps; the defenders hold the
// king and jack of trumps and the top diamonds over South's 9 8 7 3, with only spades left as a way
// to dummy's A K Q T. A trump now hands them the lead to cash the diamonds: South first leads a
// spade, and the third round, both defenders still following, takes a diamond loser away.
TEST(DeclarerLead, ADoubletonCrossesToThePartnersWinnersForADiscardBeforeATrumpLeadHandsTheDefendersTheLead) {
  playtest::sSituationRecords r;
  r.mDeal("AKQT.52.52.T9763", "J92.J64.KQJ6.Q42", "73.AQT73.9873.KJ", "8654.K98.AT4.A85");
  const int seats[4][4] = {{WEST, NORTH, EAST, SOUTH},
                           {WEST, NORTH, EAST, SOUTH},
                           {SOUTH, WEST, NORTH, EAST},
                           {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[4][4] = {{{CLUBS, ACE}, {CLUBS, THREE}, {CLUBS, DEUCE}, {CLUBS, JACK}},
                              {{CLUBS, FIVE}, {CLUBS, SIX}, {CLUBS, QUEEN}, {CLUBS, KING}},
                              {{HEARTS, ACE}, {HEARTS, EIGHT}, {HEARTS, DEUCE}, {HEARTS, FOUR}},
                              {{}, {}, {}, {}}};
  r.mPlay(seats, tricks, 0);
  r.tricksWon[PartnershipOf(WEST)] = 1;
  r.tricksWon[PartnershipOf(SOUTH)] = 2;
  auto s = r.mDeclarer(SOUTH, BID(2, HEARTS), SOUTH, 3, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, SPADES);
  // In with the ace, dummy goes on with the king, not a trump toward South's queen and ten.
  playtest::sSituationRecords q;
  q.mDeal("AKQT.52.52.T9763", "J92.J64.KQJ6.Q42", "73.AQT73.9873.KJ", "8654.K98.AT4.A85");
  const int seats2[5][4] = {{WEST, NORTH, EAST, SOUTH},
                            {WEST, NORTH, EAST, SOUTH},
                            {SOUTH, WEST, NORTH, EAST},
                            {SOUTH, WEST, NORTH, EAST},
                            {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks2[5][4] = {{{CLUBS, ACE}, {CLUBS, THREE}, {CLUBS, DEUCE}, {CLUBS, JACK}},
                               {{CLUBS, FIVE}, {CLUBS, SIX}, {CLUBS, QUEEN}, {CLUBS, KING}},
                               {{HEARTS, ACE}, {HEARTS, EIGHT}, {HEARTS, DEUCE}, {HEARTS, FOUR}},
                               {{SPADES, THREE}, {SPADES, FOUR}, {SPADES, ACE}, {SPADES, DEUCE}},
                               {{}, {}, {}, {}}};
  q.mPlay(seats2, tricks2, 0);
  q.tricksWon[PartnershipOf(WEST)] = 1;
  q.tricksWon[PartnershipOf(SOUTH)] = 3;
  auto d = q.mDeclarer(NORTH, BID(2, HEARTS), SOUTH, 4, 0);
  EXPECT_EQ(playtest::DeclarersCard(*d), (sCard{SPADES, KING}));
}

// South in 5 spades wins West's club lead with the ace and keeps the five opposite dummy's
// K Q J 6, with the defenders' A J T 9 5 3 of trumps out. South's Q T 7 of diamonds are no
// losers for the defenders to cash once in with the trump ace: dummy, void there, ruffs them
// with six trumps. Nothing is gained by the clubs before trumps, and a second club may be ruffed.
TEST(DeclarerLead, NoLosersGoOnThePartnersWinnersWhereThePartnerRuffsThem) {
  playtest::sSituationRecords r;
  r.mDeal("KQ8742.A5.-.KQJ63", "T3.62.A863.T9874", "6.KQJT943.QT7.A5", "AJ95.87.KJ9542.2");
  const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {SOUTH, WEST, NORTH, EAST}};
  const sCard tricks[2][4] = {{{CLUBS, DEUCE}, {CLUBS, THREE}, {CLUBS, NINE}, {CLUBS, ACE}}, {{}, {}, {}, {}}};
  r.mPlay(seats, tricks, 0);
  r.tricksWon[PartnershipOf(SOUTH)] = 1;
  auto s = r.mDeclarer(SOUTH, BID(5, SPADES), SOUTH, 1, 0);
  const sCard card = playtest::DeclarersCard(*s);
  EXPECT_EQ(card.m_suit, SPADES);
}

// East in 3 notrump is on lead at the seventh trick with the jack of hearts, the nine, eight,
// seven of diamonds and the three and two of clubs: no way back to his hand. Dummy's A T 5 of
// spades, East void there, are three sure tricks reached only through dummy's bare heart ace. A
// club now sets up nothing, South's T 7 5 above East's three and two, and hands the defenders the
// lead while the spades wait behind their one way in: East leads the heart jack to the ace, and
// dummy cashes them.
TEST(DeclarerLead, WithNoWayBackThePartnersWinnersAreReachedBeforeTheLeadIsGivenUp) {
  playtest::sSituationRecords r;
  r.mDeal("J972.865.AT63.QJ", "Q8.QJT.J987.AK32", "K6.9743.Q42.T754", "AT543.AK2.K5.986");
  const int seats[7][4] = {{SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH}, {WEST, NORTH, EAST, SOUTH},
                           {SOUTH, WEST, NORTH, EAST}, {EAST, SOUTH, WEST, NORTH}, {NORTH, EAST, SOUTH, WEST},
                           {EAST, SOUTH, WEST, NORTH}};
  const sCard tricks[7][4] = {{{CLUBS, FOUR}, {CLUBS, EIGHT}, {CLUBS, JACK}, {CLUBS, KING}},
                              {{HEARTS, QUEEN}, {HEARTS, THREE}, {HEARTS, KING}, {HEARTS, FIVE}},
                              {{SPADES, THREE}, {SPADES, NINE}, {SPADES, QUEEN}, {SPADES, KING}},
                              {{CLUBS, FIVE}, {CLUBS, SIX}, {CLUBS, QUEEN}, {CLUBS, ACE}},
                              {{SPADES, EIGHT}, {SPADES, SIX}, {SPADES, FOUR}, {SPADES, JACK}},
                              {{HEARTS, EIGHT}, {HEARTS, TEN}, {HEARTS, FOUR}, {HEARTS, DEUCE}},
                              {{}, {}, {}, {}}};
  r.mPlay(seats, tricks, 0);
  r.tricksWon[PartnershipOf(EAST)] = 4;
  r.tricksWon[PartnershipOf(NORTH)] = 2;
  auto s = r.mDeclarer(EAST, BID(3, NOTRUMP), EAST, 6, 0);
  EXPECT_EQ(playtest::DeclarersCard(*s), (sCard{HEARTS, JACK}));
}

// South in 3 notrump won the second trick with the heart queen, East showing out: West holds
// J 8 4 of hearts behind South's T 9 5, under dummy's A K 7. The five led goes to the ace and
// leaves the jack over the ten; the nine (or the ten, its equal) finesses against the jack at no
// risk, since a cover goes under dummy's top card and the ten wins later, and it keeps the lead in
// South's hand.
TEST(DeclarerLead, TheCardBelowTheLeftHandDefendersOneHonourFinessesWhenTheRightHandDefenderIsOut) {
  playtest::sSituationRecords r;
  r.mDeal("AKQ862.AK72.A3.4", "JT954.6.QJ98.JT3", "3.QT95.742.A8752", "7.J843.KT65.KQ96");
  const int seats[2][4] = {{WEST, NORTH, EAST, SOUTH}, {NORTH, EAST, SOUTH, WEST}};
  const sCard tricks[2][4] = {{{DIAMONDS, FIVE}, {DIAMONDS, ACE}, {DIAMONDS, EIGHT}, {DIAMONDS, DEUCE}},
                              {{HEARTS, DEUCE}, {SPADES, FOUR}, {HEARTS, QUEEN}, {HEARTS, THREE}}};
  r.mPlay(seats, tricks);
  r.leaders[2] = SOUTH;
  r.tricksWon[PartnershipOf(SOUTH)] = 2;
  auto s = r.mDeclarer(SOUTH, BID(3, NOTRUMP), SOUTH, 2, 0);
  const sCard card = playtest::DeclarersCard(*s);
  ASSERT_EQ(card.m_suit, HEARTS);
  EXPECT_TRUE(card.m_mask == NINE || card.m_mask == TEN) << card.m_mask;
}

}  // namespace
