#include <gtest/gtest.h>

#include "TableTestSupport.h"

using namespace tabletest;

namespace {

// The user plays South; the table knows only North's hand (played by the computer) and learns
// dummy's hand after the opening lead.
TableArgs supervisedArgs() {
  TableArgs a;
  a.playerSupervisor = true;
  a.humans = seats(false, true, true, true);
  a.seatKnown = seats(true, false, false, false);
  return a;
}

}  // namespace

TEST(TablePlayerSupervisor, OnlyKnownHandsAreKept) {
  CTableSupervisor t = makeTable(supervisedArgs());
  Driver d{t};
  // The index is ignored; hands must be complete only for the computer's seats.
  CDeal onlyNorth;
  onlyNorth.mSetHand(NORTH, roundRobinDeal().mHand(NORTH));
  sTableRequest r;
  r.m_Command = CV_NEXT_DEAL_SPECIFIED;
  r.m_Deal = onlyNorth;
  r.m_Seat = WEST;
  r.m_DealIndex = 12;
  ASSERT_EQ(d.send(r).m_Error, TS_NO_ERROR);
  EXPECT_EQ(t.m_Deal, onlyNorth);
  r.m_Deal = roundRobinDeal();
  d.command(CV_SKIP_TO_NEXT_DEAL);
  ASSERT_EQ(d.send(r).m_Error, TS_NO_ERROR);
  for (int s = 1; s < 4; ++s) {
    EXPECT_EQ(t.m_Deal.mHand(s).mNumCards(), 0) << s;
    EXPECT_EQ(t.m_CurrentDeal.mHand(s).mNumCards(), 0) << s;
  }
  EXPECT_EQ(t.m_Deal.mHand(NORTH), roundRobinDeal().mHand(NORTH));
  d.command(CV_SKIP_TO_NEXT_DEAL);
  CDeal broken = onlyNorth;
  broken.mRemoveCard(NORTH, card(CLUBS, ACE));
  r.m_Deal = broken;
  EXPECT_EQ(d.send(r).m_Error, INVALID_SPECIFIED_DEAL);
}

TEST(TablePlayerSupervisor, DummysHandIsAskedForAfterTheOpeningLead) {
  CTableSupervisor t = makeTable(supervisedArgs());
  Driver d{t};
  CDeal onlyNorth;
  onlyNorth.mSetHand(NORTH, roundRobinDeal().mHand(NORTH));
  d.dealHands(onlyNorth, NORTH);
  // West declares 2S (a user's seat); North, the computer, leads; East is dummy.
  ASSERT_EQ(d.contract(WEST, BID(2, 3)).m_NextCommand, CV_STEP_FORWARD);
  EXPECT_EQ(d.command(CV_HINT_CALL).m_Error, NO_CALLS_DURING_CARDPLAY);
  ASSERT_EQ(d.command(CV_STEP_FORWARD).m_Error, TS_NO_ERROR);  // the fall-back lead: club deuce
  EXPECT_EQ(t.m_Plays(0, 0), card(CLUBS, DEUCE));
  const sTableResult wait = d.command(CV_ZERO_SCORE);
  EXPECT_EQ(wait.m_NextCommand, CV_SPECIFY_DUMMY);
  const int refused[] = {CV_PLAY, CV_STEP_FORWARD, CV_HINT_PLAY, CV_AUTOMATIC_NEXT,
                         CV_PLAY_AND_KEEP_SAVED_PLAYS_IF_POSSIBLE};
  for (int c : refused) {
    const sTableResult r = d.command(c);
    EXPECT_EQ(r.m_Error, MUST_SPECIFY_DUMMY) << c;
    EXPECT_EQ(r.m_NextCommand, CV_SPECIFY_DUMMY) << c;
  }
  sTableRequest spec;
  spec.m_Command = CV_SPECIFY_DUMMY;
  CDeal bad;
  EXPECT_EQ(d.send(spec).m_Error, INVALID_SPECIFIED_DEAL);
  spec.m_Deal.mSetHand(EAST, roundRobinDeal().mHand(EAST));
  const sTableResult r = d.send(spec);
  EXPECT_EQ(r.m_Error, TS_NO_ERROR);
  EXPECT_EQ(r.m_NextCommand, CV_PLAY);  // East is dummy of the user's declarer
  EXPECT_EQ(t.m_Deal.mHand(EAST), roundRobinDeal().mHand(EAST));
  EXPECT_EQ(d.send(spec).m_Error, NOT_TIME_TO_SPECIFY_DUMMY);
  // A hidden seat may play any well-formed card; it joins its hand as dealt.
  EXPECT_EQ(d.play(card(HEARTS, THREE)).m_Error, INVALID_HUMAN_PLAY);  // dummy must follow clubs
  EXPECT_EQ(d.play(card(CLUBS, FIVE)).m_Error, TS_NO_ERROR);
  EXPECT_EQ(d.play(card(SPADES, ACE)).m_Error, TS_NO_ERROR);  // South, hidden: a spade on a club
  EXPECT_TRUE(t.m_Deal.mHand(SOUTH).m_holdings[SPADES] & ACE);
  EXPECT_TRUE(t.m_ShownOut[SOUTH][CLUBS]);
  // Taking the lead back empties dummy's hand again.
  for (int i = 0; i < 3; ++i) d.command(CV_STEP_BACK);
  EXPECT_EQ(t.mGetState(), START_OF_CARDPLAY);
  EXPECT_EQ(t.m_Deal.mHand(EAST).mNumCards(), 0);
  EXPECT_EQ(t.m_Deal.mHand(SOUTH).mNumCards(), 0);
}

TEST(TablePlayerSupervisor, SupervisedCommandsNeedAKnownHand) {
  CTableSupervisor t = makeTable(supervisedArgs());
  Driver d{t};
  CDeal onlyNorth;
  onlyNorth.mSetHand(NORTH, roundRobinDeal().mHand(NORTH));
  d.dealHands(onlyNorth, EAST);
  EXPECT_EQ(d.command(CV_HINT_CALL).m_Error, NOT_VALID_WITH_PLAYER_SUPERVISOR);
  EXPECT_EQ(d.command(CV_AUTOMATIC_NEXT).m_Error, NOT_VALID_WITH_PLAYER_SUPERVISOR);
  EXPECT_EQ(d.command(CV_AUTOMATIC_REST).m_Error, NOT_VALID_WITH_PLAYER_SUPERVISOR);
  EXPECT_EQ(d.command(CV_AUTOCALL_REST).m_Error, NOT_VALID_WITH_PLAYER_SUPERVISOR);
  EXPECT_EQ(d.seatCommand(CV_MAKE_COMPUTER, EAST).m_Error, NOT_VALID_WITH_PLAYER_SUPERVISOR);
  EXPECT_EQ(d.seatCommand(CV_PERMANENTLY_COMPUTER, SOUTH).m_Error, NOT_VALID_WITH_PLAYER_SUPERVISOR);
  EXPECT_EQ(d.seatCommand(CV_MAKE_HUMAN, 4).m_Error, ARGUMENT_BEYOND_BOUNDS_OF_ARRAY);
  sTableRequest m;
  m.m_Command = CV_CHANGE_SCORE_METHOD;
  m.m_ScoreMethod = 2;
  d.call(PASS);                                                                  // East (the user)
  EXPECT_EQ(d.command(CV_HINT_CALL).m_Error, NOT_VALID_WITH_PLAYER_SUPERVISOR);  // South, hidden
}

TEST(TablePlayerSupervisor, RespecifyingThePlayersHand) {
  // The table knows North (the user's own seat, played by the user) and nothing else.
  TableArgs a;
  a.playerSupervisor = true;
  a.humans = allSeats(true);
  a.seatKnown = seats(true, false, false, false);
  CTableSupervisor t = makeTable(a);
  Driver d{t};
  CDeal onlyNorth;
  onlyNorth.mSetHand(NORTH, roundRobinDeal().mHand(NORTH));
  d.dealHands(onlyNorth, NORTH);

  // Before any card: both hands become the new hand.
  CDeal newHand;
  newHand.mSetHand(NORTH, roundRobinDeal().mHand(EAST));
  sTableRequest r;
  r.m_Command = CV_RESPECIFY_PLAYER_HAND;
  r.m_Deal = newHand;
  ASSERT_EQ(d.send(r).m_Error, TS_NO_ERROR);
  EXPECT_EQ(t.m_Deal.mHand(NORTH), roundRobinDeal().mHand(EAST));
  EXPECT_EQ(t.m_CurrentDeal.mHand(NORTH), roundRobinDeal().mHand(EAST));

  // After North has played two cards the new hand has 11 cards; the played ones stay dealt.
  d.contract(WEST, BID(1, 4));  // North leads
  const sCard cards[] = {card(CLUBS, KING),     card(CLUBS, ACE),     card(CLUBS, QUEEN),   card(CLUBS, JACK),
                         card(DIAMONDS, THREE), card(DIAMONDS, FOUR), card(DIAMONDS, FIVE), card(DIAMONDS, ACE)};
  for (int i = 0; i < 8; ++i) {
    ASSERT_EQ(d.play(cards[i]).m_Error, TS_NO_ERROR) << i;
    if (i == 0) {
      // Dummy (East) is given after the lead.
      sTableRequest spec;
      spec.m_Command = CV_SPECIFY_DUMMY;
      spec.m_Deal.mSetHand(EAST, roundRobinDeal().mHand(NORTH));
      ASSERT_EQ(d.send(spec).m_Error, TS_NO_ERROR);
    }
  }
  ASSERT_EQ(t.m_CurrentDeal.mHand(NORTH).mNumCards(), 11);
  auto hand = [](int c, int dd, int h, int sp) {
    sHand x;
    const int hs[4] = {c, dd, h, sp};
    for (int u = 0; u < 4; ++u) {
      x.m_holdings[u] = hs[u];
      x.m_lengths[u] = __builtin_popcount(hs[u]);
    }
    return x;
  };
  struct Case {
    const char* what;
    sHand h;
    TableError want;
  };
  const Case cases[] = {
      {"twelve cards", hand(NINE | FIVE | DEUCE, TEN | SIX | DEUCE, JACK | SEVEN | THREE, QUEEN | EIGHT | FOUR),
       INVALID_SPECIFIED_DEAL},
      {"a card North has played", hand(KING | NINE, TEN | SIX | DEUCE, JACK | SEVEN | THREE, QUEEN | EIGHT | FOUR),
       INVALID_SPECIFIED_DEAL},
      {"eleven fresh cards", hand(NINE | FIVE, TEN | SIX | DEUCE, KING | SEVEN | THREE, QUEEN | EIGHT | FOUR),
       TS_NO_ERROR},
  };
  for (const auto& c : cases) {
    const CDeal dealtBefore = t.m_Deal;
    r.m_Deal = CDeal();
    r.m_Deal.mSetHand(NORTH, c.h);
    EXPECT_EQ(d.send(r).m_Error, c.want) << c.what;
    if (c.want != TS_NO_ERROR) {
      EXPECT_EQ(t.m_Deal, dealtBefore) << c.what;
    }
  }
  const sHand& dealt = t.m_Deal.mHand(NORTH);
  EXPECT_EQ(dealt.m_holdings[CLUBS], KING | NINE | FIVE);
  EXPECT_EQ(dealt.m_holdings[DIAMONDS], ACE | TEN | SIX | DEUCE);
  EXPECT_EQ(dealt.m_holdings[HEARTS], KING | SEVEN | THREE);
  EXPECT_EQ(dealt.mNumCards(), 13);
  EXPECT_EQ(t.m_SavedTrickIndex, t.m_TrickIndex);

  // Outside player-supervisor mode the command is refused.
  CTableSupervisor plain = makeTable(TableArgs{});
  Driver p{plain};
  p.dealHands(roundRobinDeal(), NORTH);
  EXPECT_EQ(p.send(r).m_Error, ONLY_VALID_WITH_PLAYER_SUPERVISOR);
}

TEST(TablePlayerSupervisor, RestartEmptiesTheUnknownHands) {
  TableArgs a;
  a.playerSupervisor = true;
  a.humans = seats(false, true, true, true);
  a.seatKnown = seats(true, false, false, false);
  CTableSupervisor t = makeTable(a);
  Driver d{t};
  CDeal onlyNorth;
  onlyNorth.mSetHand(NORTH, roundRobinDeal().mHand(NORTH));
  d.dealHands(onlyNorth, NORTH);
  d.contract(EAST, BID(1, 4));  // South leads (hidden), West is dummy
  d.play(card(SPADES, ACE));
  d.command(CV_START_DEAL_OVER);
  for (int s = 1; s < 4; ++s) {
    EXPECT_EQ(t.m_Deal.mHand(s).mNumCards(), 0) << s;
    EXPECT_EQ(t.m_CurrentDeal.mHand(s).mNumCards(), 0) << s;
  }
  EXPECT_EQ(t.m_CurrentDeal.mHand(NORTH).mNumCards(), 13);
}

TEST(TablePlayerSupervisor, RespecifyingDummy) {
  CTableSupervisor t = makeTable(supervisedArgs());
  Driver d{t};
  CDeal onlyNorth;
  onlyNorth.mSetHand(NORTH, roundRobinDeal().mHand(NORTH));
  d.dealHands(onlyNorth, NORTH);
  d.contract(WEST, BID(2, 3));  // North leads, East is dummy
  sTableRequest r;
  r.m_Command = CV_RESPECIFY_DUMMY;
  EXPECT_EQ(d.command(CV_STEP_FORWARD).m_Error, TS_NO_ERROR);  // the club deuce
  EXPECT_EQ(d.send(r).m_Error, NOT_TIME_TO_SPECIFY_DUMMY);     // dummy not given yet
  sTableRequest spec;
  spec.m_Command = CV_SPECIFY_DUMMY;
  spec.m_Deal.mSetHand(EAST, roundRobinDeal().mHand(EAST));  // C K95 D AT62 H J73 S Q84
  ASSERT_EQ(d.send(spec).m_Error, TS_NO_ERROR);
  ASSERT_EQ(d.play(card(CLUBS, FIVE)).m_Error, TS_NO_ERROR);  // dummy plays a club
  // Twelve cards left; the new hand swaps the heart jack for the heart ace.
  sHand now = t.m_CurrentDeal.mHand(EAST);
  sHand swapped = now;
  swapped.m_holdings[HEARTS] = (now.m_holdings[HEARTS] & ~JACK) | ACE;
  r.m_Deal.mSetHand(EAST, swapped);
  EXPECT_EQ(d.send(r).m_Error, TS_NO_ERROR);
  EXPECT_EQ(t.m_CurrentDeal.mHand(EAST), swapped);
  EXPECT_EQ(t.m_Deal.mHand(EAST).m_holdings[CLUBS], KING | NINE | FIVE);  // the played five stays
  EXPECT_EQ(t.m_Deal.mHand(EAST).m_holdings[HEARTS], ACE | SEVEN | THREE);
  // A hand of another size, or one holding the card dummy has played, is refused.
  sHand fewer = swapped;
  fewer.m_holdings[SPADES] &= ~FOUR;
  fewer.m_lengths[SPADES] -= 1;
  r.m_Deal.mSetHand(EAST, fewer);
  EXPECT_EQ(d.send(r).m_Error, INVALID_SPECIFIED_DEAL);
  sHand replayed = swapped;
  replayed.m_holdings[CLUBS] = (swapped.m_holdings[CLUBS] & ~NINE) | FIVE;
  r.m_Deal.mSetHand(EAST, replayed);
  EXPECT_EQ(d.send(r).m_Error, INVALID_SPECIFIED_DEAL);
  EXPECT_EQ(t.m_CurrentDeal.mHand(EAST), swapped);
}

// A hidden hand may hold any card the table has not seen: not one a visible hand holds, and not
// one already played. Dummy's hand, when given, must not hold such a card either.
TEST(TablePlayerSupervisor, SeenCardsCannotTurnUpInHiddenHands) {
  CTableSupervisor t = makeTable(supervisedArgs());
  Driver d{t};
  CDeal onlyNorth;
  onlyNorth.mSetHand(NORTH, roundRobinDeal().mHand(NORTH));  // C AT62 D J73 H Q84 S K95
  d.dealHands(onlyNorth, NORTH);
  d.contract(WEST, BID(2, 3));                                 // North leads, East is dummy
  ASSERT_EQ(d.command(CV_STEP_FORWARD).m_Error, TS_NO_ERROR);  // the club deuce
  ASSERT_EQ(t.m_Plays(0, 0), card(CLUBS, DEUCE));

  // East's own round-robin hand is C K95 D AT62 H J73 S Q84; each case swaps one of its cards.
  const sHand east = roundRobinDeal().mHand(EAST);
  auto swap = [&](int suit, int out, int in) {
    sHand h = east;
    h.m_holdings[suit] = (h.m_holdings[suit] & ~out) | in;
    return h;
  };
  struct DummyCase {
    const char* what;
    sHand h;
  };
  const DummyCase overlapping[] = {
      {"the club ace North holds", swap(CLUBS, NINE, ACE)},
      {"the club deuce North has led", swap(CLUBS, NINE, DEUCE)},
      {"the spade king North holds", swap(SPADES, EIGHT, KING)},
  };
  sTableRequest spec;
  spec.m_Command = CV_SPECIFY_DUMMY;
  for (const auto& c : overlapping) {
    spec.m_Deal = CDeal();
    spec.m_Deal.mSetHand(EAST, c.h);
    EXPECT_EQ(d.send(spec).m_Error, INVALID_SPECIFIED_DEAL) << c.what;
    EXPECT_EQ(t.m_Deal.mHand(EAST).mNumCards(), 0) << c.what;
  }
  spec.m_Deal = CDeal();
  spec.m_Deal.mSetHand(EAST, east);
  ASSERT_EQ(d.send(spec).m_Error, TS_NO_ERROR);
  ASSERT_EQ(d.play(card(CLUBS, FIVE)).m_Error, TS_NO_ERROR);  // dummy

  // South, hidden, is on turn.
  struct PlayCase {
    const char* what;
    sCard c;
  };
  const PlayCase seen[] = {
      {"held by North", card(CLUBS, ACE)},
      {"held by dummy", card(CLUBS, KING)},
      {"led by North", card(CLUBS, DEUCE)},
      {"played by dummy", card(CLUBS, FIVE)},
      {"a diamond dummy holds", card(DIAMONDS, ACE)},
  };
  for (const auto& c : seen) {
    EXPECT_EQ(d.play(c.c).m_Error, INVALID_HUMAN_PLAY) << c.what;
    EXPECT_EQ(t.m_CardInTrick, 2) << c.what;
  }
  ASSERT_EQ(d.play(card(CLUBS, QUEEN)).m_Error, TS_NO_ERROR);
  EXPECT_EQ(d.play(card(CLUBS, QUEEN)).m_Error, INVALID_HUMAN_PLAY);  // West: South has just played it
  EXPECT_EQ(d.play(card(CLUBS, THREE)).m_Error, TS_NO_ERROR);

  // Respecifying dummy with a card North holds is refused as well.
  sTableRequest r;
  r.m_Command = CV_RESPECIFY_DUMMY;
  sHand now = t.m_CurrentDeal.mHand(EAST);
  now.m_holdings[HEARTS] = (now.m_holdings[HEARTS] & ~JACK) | QUEEN;
  r.m_Deal.mSetHand(EAST, now);
  EXPECT_EQ(d.send(r).m_Error, INVALID_SPECIFIED_DEAL);
}
