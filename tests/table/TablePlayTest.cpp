#include <gtest/gtest.h>

#include "TableTestSupport.h"

using namespace tabletest;

namespace {

// Four human seats with a contract given directly; the round-robin deal.
struct PlayFixture {
  CTableSupervisor t;
  Driver d{t};
  explicit PlayFixture(int strain = NOTRUMP, int declarer = SOUTH, TableArgs a = TableArgs{}) : t(makeTable(a)) {
    d.dealHands(roundRobinDeal(), NORTH);
    d.contract(declarer, BID(1, strain));
  }
};

}  // namespace

TEST(TablePlay, MalformedCardsAreNeverLegal) {
  PlayFixture f;  // West leads
  const sCard bad[] = {card(0, 0), card(0, 3), card(0, 8192), card(4, ACE), card(-1, ACE), card(2, -4)};
  for (const sCard& c : bad) EXPECT_FALSE(f.t.mIsLegalPlay(c)) << c.m_suit << "/" << c.m_mask;
  // West: C J73 D Q84 H K95 S AT62.
  EXPECT_TRUE(f.t.mIsLegalPlay(card(SPADES, ACE)));
  EXPECT_FALSE(f.t.mIsLegalPlay(card(SPADES, KING)));  // not held
}

TEST(TablePlay, FollowSuitWhenYouCan) {
  PlayFixture f;  // 1NT by South, West leads
  f.d.play(card(CLUBS, JACK));
  // Dummy (North: clubs A T 6 2) must follow with a card of its own hand.
  EXPECT_TRUE(f.t.mIsLegalPlay(card(CLUBS, DEUCE)));
  EXPECT_FALSE(f.t.mIsLegalPlay(card(SPADES, KING)));
  EXPECT_FALSE(f.t.mIsLegalPlay(card(CLUBS, QUEEN)));                               // the declarer's card
  const sCard rest[] = {card(CLUBS, DEUCE), card(CLUBS, FIVE),  card(CLUBS, FOUR),  // West wins
                        card(CLUBS, SEVEN), card(CLUBS, SIX),   card(CLUBS, NINE),  card(CLUBS, EIGHT),  // East
                        card(CLUBS, KING),  card(CLUBS, QUEEN), card(CLUBS, THREE), card(CLUBS, ACE)};   // North
  for (const sCard& c : rest) ASSERT_EQ(f.d.play(c).m_Error, TS_NO_ERROR);
  ASSERT_EQ(f.t.m_SeatOnTurn, NORTH);
  f.d.play(card(CLUBS, TEN));
  // East, South and West hold no club: any card goes.
  EXPECT_TRUE(f.t.mIsLegalPlay(card(SPADES, QUEEN)));
  EXPECT_TRUE(f.t.mIsLegalPlay(card(DIAMONDS, ACE)));
  f.d.play(card(DIAMONDS, ACE));
  EXPECT_EQ(f.d.play(card(HEARTS, ACE)).m_Error, TS_NO_ERROR);
  EXPECT_EQ(f.d.play(card(HEARTS, KING)).m_Error, TS_NO_ERROR);
  // Notrump: the ten of the led suit beats three aces and a king of other suits.
  EXPECT_EQ(f.t.m_TrickLeaders[4], NORTH);
}

struct TrickCase {
  const char* what;
  int strain;
  sCard cards[4];
  int winnerIndex;
};

// The winner of four cards in the trump strain, whatever the hands hold.
TEST(TablePlay, TrickWinners) {
  const TrickCase cases[] = {
      {"spades led, hearts trumps: a low heart beats the ace",
       HEARTS,
       {card(3, KING), card(3, ACE), card(2, DEUCE), card(3, QUEEN)},
       2},
      {"a higher heart later beats it", HEARTS, {card(3, KING), card(2, DEUCE), card(3, ACE), card(2, FIVE)}, 3},
      {"a high diamond discard never wins", HEARTS, {card(3, DEUCE), card(1, ACE), card(3, THREE), card(0, ACE)}, 2},
      {"notrump: the highest card of the led suit",
       NOTRUMP,
       {card(1, TEN), card(3, ACE), card(1, JACK), card(2, ACE)},
       2},
      {"trumps led", SPADES, {card(3, DEUCE), card(3, THREE), card(2, ACE), card(3, FOUR)}, 3},
      {"the leader keeps it", CLUBS, {card(0, ACE), card(0, KING), card(1, ACE), card(2, ACE)}, 0},
  };
  for (const auto& c : cases) {
    TableArgs a;
    CTableSupervisor t = makeTable(a);
    Driver d{t};
    d.dealHands(roundRobinDeal(), NORTH);
    d.contract(SOUTH, BID(2, c.strain));
    for (const sCard& k : c.cards) t.mRecordPlay(k);
    EXPECT_EQ(t.m_TrickLeaders[1], (WEST + c.winnerIndex) % 4) << c.what;
    EXPECT_EQ(t.m_TrickWinner, (WEST + c.winnerIndex) % 4) << c.what;
    EXPECT_EQ(t.m_TricksWon[PartnershipOf((WEST + c.winnerIndex) % 4)], 1) << c.what;
  }
}

TEST(TablePlay, TheTrickWinnerSoFarFollowsEveryCard) {
  PlayFixture f(HEARTS);
  f.d.play(card(SPADES, SIX));  // West
  EXPECT_EQ(f.t.m_TrickWinner, WEST);
  f.d.play(card(SPADES, NINE));  // North (dummy)
  EXPECT_EQ(f.t.m_TrickWinner, NORTH);
  f.d.play(card(SPADES, EIGHT));  // East
  EXPECT_EQ(f.t.m_TrickWinner, NORTH);
  // South can follow, so it may not ruff yet.
  EXPECT_EQ(f.d.play(card(HEARTS, DEUCE)).m_Error, INVALID_HUMAN_PLAY);
  f.d.play(card(SPADES, JACK));
  EXPECT_EQ(f.t.m_TrickWinner, SOUTH);
  EXPECT_EQ(f.t.m_SeatOnTurn, SOUTH);
}

TEST(TablePlay, TakingBackTheFourthCardOfATrick) {
  PlayFixture f;
  const sCard trick[] = {card(CLUBS, JACK), card(CLUBS, ACE), card(CLUBS, FIVE), card(CLUBS, FOUR)};
  for (const sCard& c : trick) f.d.play(c);
  ASSERT_EQ(f.t.m_TrickIndex, 1);
  ASSERT_EQ(f.t.m_TricksWon[0], 1);
  f.d.command(CV_STEP_BACK);
  EXPECT_EQ(f.t.m_TrickIndex, 0);
  EXPECT_EQ(f.t.m_CardInTrick, 3);
  EXPECT_EQ(f.t.m_TricksWon[0], 0);
  EXPECT_EQ(f.t.m_SeatOnTurn, SOUTH);
  EXPECT_EQ(f.t.m_TrickWinner, NORTH);
  EXPECT_TRUE(f.t.m_CurrentDeal.mHand(SOUTH).m_holdings[CLUBS] & FOUR);
  // All the way back to the opening lead.
  for (int i = 0; i < 3; ++i) f.d.command(CV_STEP_BACK);
  EXPECT_EQ(f.t.mGetState(), START_OF_CARDPLAY);
  EXPECT_EQ(f.t.m_CurrentDeal, roundRobinDeal());
  EXPECT_EQ(f.t.m_SavedCardInTrick, 0);
  EXPECT_EQ(f.t.m_SavedTrickIndex, 1);
}

TEST(TablePlay, AfterTheThirteenthCard) {
  PlayFixture f(SPADES, EAST);
  for (int n = 0; n < 52; ++n) ASSERT_EQ(f.d.play(f.d.lowestLegal()).m_Error, TS_NO_ERROR) << n;
  EXPECT_EQ(f.t.mGetState(), END_OF_CARDPLAY);
  EXPECT_EQ(f.t.m_TrickIndex, 13);
  EXPECT_EQ(f.t.m_SeatOnTurn, 4);
  EXPECT_FALSE(f.t.m_PlayInProgress);
  EXPECT_EQ(f.t.m_TricksWon[0] + f.t.m_TricksWon[1], 13);
  EXPECT_EQ(f.t.m_TrickLeaders[13], f.t.m_TrickWinner);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(f.t.m_CurrentDeal.mHand(s).mNumCards(), 0);
  // Stepping back from the end takes back the last card and continues the play.
  f.d.command(CV_STEP_BACK);
  EXPECT_EQ(f.t.mGetState(), DURING_CARDPLAY);
  EXPECT_TRUE(f.t.m_PlayInProgress);
  EXPECT_EQ(f.t.m_TrickIndex, 12);
  EXPECT_EQ(f.t.m_CardInTrick, 3);
  EXPECT_EQ(f.t.m_TricksWon[0] + f.t.m_TricksWon[1], 12);
}

TEST(TablePlay, Claims) {
  struct Case {
    const char* what;
    int partnership, tricks;
    bool accepted;
  };
  // Five tricks played: eight remain.
  const Case cases[] = {
      {"all eight", 0, 8, true},          {"a concession", 1, 0, true},   {"nine", 0, 9, false},
      {"a negative count", 0, -1, false}, {"partnership 2", 2, 3, false}, {"partnership -1", -1, 3, false},
  };
  for (const auto& c : cases) {
    PlayFixture f(HEARTS, SOUTH);
    for (int n = 0; n < 20; ++n) f.d.play(f.d.lowestLegal());
    ASSERT_EQ(f.t.m_TrickIndex, 5);
    const int ns = f.t.m_TricksWon[0], ew = f.t.m_TricksWon[1];
    EXPECT_EQ(f.t.mIsClaimValid(c.tricks, c.partnership), c.accepted) << c.what;
    const sTableResult r = f.d.claim(c.partnership, c.tricks);
    EXPECT_EQ(r.m_Error, TS_NO_ERROR) << c.what;
    if (!c.accepted) {
      EXPECT_EQ(f.t.mGetState(), DURING_CARDPLAY) << c.what;
      EXPECT_EQ(f.t.m_TricksWon[0], ns) << c.what;
      EXPECT_EQ(f.t.m_TricksWon[1], ew) << c.what;
      continue;
    }
    EXPECT_EQ(f.t.mGetState(), END_OF_CARDPLAY) << c.what;
    EXPECT_EQ(r.m_NextCommand, CV_SCORE_THIS_DEAL) << c.what;
    EXPECT_EQ(f.t.m_TricksWon[c.partnership], (c.partnership == 0 ? ns : ew) + c.tricks) << c.what;
    EXPECT_EQ(f.t.m_TricksWon[0] + f.t.m_TricksWon[1], 13) << c.what;
    // Taking the claim back restores the counts of the five tricks from their winners.
    f.d.command(CV_STEP_BACK);
    EXPECT_EQ(f.t.mGetState(), DURING_CARDPLAY) << c.what;
    EXPECT_EQ(f.t.m_TricksWon[0], ns) << c.what;
    EXPECT_EQ(f.t.m_TricksWon[1], ew) << c.what;
    EXPECT_EQ(f.t.m_TrickIndex, 5) << c.what;
  }
  // A claim before the opening lead, taken back, returns to the start of the play.
  PlayFixture g;
  EXPECT_EQ(g.d.claim(0, 14).m_Error, TS_NO_ERROR);
  EXPECT_EQ(g.t.mGetState(), START_OF_CARDPLAY);
  g.d.claim(1, 13);
  EXPECT_EQ(g.t.m_TricksWon[1], 13);
  g.d.command(CV_STEP_BACK);
  EXPECT_EQ(g.t.mGetState(), START_OF_CARDPLAY);
  EXPECT_EQ(g.t.m_TricksWon[1], 0);
  EXPECT_EQ(g.t.m_SeatOnTurn, WEST);
}

TEST(TablePlay, EquivalentCards) {
  // West holds hearts K 9 5; South (declarer) A T 6 2. Hearts contract, West leads.
  PlayFixture f(HEARTS, SOUTH);
  // First pass: West leads the heart nine; later the king.
  const sCard first[] = {card(HEARTS, NINE), card(HEARTS, FOUR), card(HEARTS, SEVEN), card(HEARTS, ACE)};
  for (const sCard& c : first) f.d.play(c);
  // South on lead.
  f.d.play(card(CLUBS, FOUR));
  f.d.play(card(CLUBS, THREE));
  f.d.play(card(CLUBS, ACE));
  f.d.play(card(CLUBS, FIVE));
  ASSERT_EQ(f.t.m_SeatOnTurn, NORTH);
  for (int i = 0; i < 8; ++i) f.d.command(CV_STEP_BACK);
  ASSERT_EQ(f.t.mGetState(), START_OF_CARDPLAY);
  ASSERT_EQ(f.t.m_SavedTrickIndex, 2);

  struct Case {
    sCard c;
    bool equivalent;
  };
  // Stored: the nine. Between 9 and K lie T J Q: T held by South, J by East, Q by North.
  const Case cases[] = {{card(HEARTS, NINE), true},
                        {card(HEARTS, KING), false},
                        {card(HEARTS, FIVE), false},  // the eight (between) is North's
                        {card(SPADES, ACE), false}};
  for (const auto& c : cases) EXPECT_EQ(f.t.mIsEquivalentCard(c.c), c.equivalent) << c.c.m_mask;

  // The same card keeps the stored play.
  f.d.play(card(HEARTS, NINE), CV_PLAY_AND_KEEP_SAVED_PLAYS_IF_POSSIBLE);
  EXPECT_EQ(f.t.m_SavedTrickIndex, 2);
  // A non-equivalent different card drops it.
  f.d.play(card(HEARTS, QUEEN), CV_PLAY_AND_KEEP_SAVED_PLAYS_IF_POSSIBLE);
  EXPECT_EQ(f.t.m_SavedTrickIndex, 0);
  EXPECT_EQ(f.t.m_SavedCardInTrick, 2);

  // At the furthest position nothing is equivalent, not even the card itself.
  PlayFixture g;
  EXPECT_FALSE(g.t.mIsEquivalentCard(card(SPADES, ACE)));
}

TEST(TablePlay, EquivalentCardSwapsTheStoredLaterPlay) {
  // West gets spades A Q J 2 (from East's queen and South's jack).
  CDeal deal = roundRobinDeal();
  deal.mRemoveCard(WEST, card(SPADES, TEN));
  deal.mRemoveCard(WEST, card(SPADES, SIX));
  deal.mRemoveCard(EAST, card(SPADES, QUEEN));
  deal.mRemoveCard(SOUTH, card(SPADES, JACK));
  deal.mAddCard(WEST, card(SPADES, QUEEN));
  deal.mAddCard(WEST, card(SPADES, JACK));
  deal.mAddCard(EAST, card(SPADES, TEN));
  deal.mAddCard(SOUTH, card(SPADES, SIX));
  ASSERT_TRUE(deal.mIsValid());
  CTableSupervisor t = makeTable(TableArgs{});
  Driver d{t};
  d.dealHands(deal, NORTH);
  d.contract(SOUTH, BID(1, NOTRUMP));
  // First pass: the jack now, the queen at the next trick.
  const sCard pass[] = {card(SPADES, JACK),  card(SPADES, FIVE), card(SPADES, FOUR),  card(SPADES, THREE),
                        card(SPADES, QUEEN), card(SPADES, NINE), card(SPADES, EIGHT), card(SPADES, SIX)};
  for (const sCard& c : pass) ASSERT_EQ(d.play(c).m_Error, TS_NO_ERROR);
  for (int i = 0; i < 8; ++i) d.command(CV_STEP_BACK);
  ASSERT_EQ(t.m_SavedTrickIndex, 2);
  EXPECT_TRUE(t.mIsEquivalentCard(card(SPADES, QUEEN)));
  EXPECT_FALSE(t.mIsEquivalentCard(card(SPADES, ACE)));  // the king between is North's
  // The queen now keeps the stored play; the jack moves to where the queen was.
  d.play(card(SPADES, QUEEN), CV_PLAY_AND_KEEP_SAVED_PLAYS_IF_POSSIBLE);
  EXPECT_EQ(t.m_SavedTrickIndex, 2);
  EXPECT_EQ(t.m_Plays(1, 0), card(SPADES, JACK));
  EXPECT_EQ(t.m_Plays(0, 0), card(SPADES, QUEEN));
  // Plain play of a different card drops the stored play.
  CTableSupervisor u = makeTable(TableArgs{});
  Driver e{u};
  e.dealHands(deal, NORTH);
  e.contract(SOUTH, BID(1, NOTRUMP));
  for (const sCard& c : pass) e.play(c);
  for (int i = 0; i < 8; ++i) e.command(CV_STEP_BACK);
  e.play(card(SPADES, QUEEN));
  EXPECT_EQ(u.m_SavedTrickIndex, 0);
  EXPECT_EQ(u.m_SavedCardInTrick, 1);
}
