// The opening lead by rules: the suit scores, the card in the suit by its honours, and the lead
// agreements that move the card within the suit.

#include <gtest/gtest.h>

#include <vector>

#include "core/HoldingSpec.h"
#include "play/CardFunctions.h"
#include "play/LeadCards.h"
#include "tests/play/PlaySituationFixture.h"

namespace {

using playtest::Hand;

// North's opening lead from the hand against West's contract, nobody having bid.
sCard NorthsLead(const char* hand, TCall contract) {
  playtest::sSituationRecords r;
  r.hands[NORTH] = Hand(hand);
  COpeningLeadSituation s = r.mLead(NORTH, contract, WEST);
  return s.mComputeOpeningLead(nullptr);
}

struct CardInSuitCase {
  const char* hand;  // spades first; the suit tested is spades
  TCall contract;
  int want;
};

TEST(OpeningLead, CardInSuitFollowsTheHonours) {
  const CardInSuitCase cases[] = {
      {"AK73.5432.432.32", BID(3, NOTRUMP), THREE},  // A K x x at notrump below slam: fourth highest
      {"AK7.65432.432.32", BID(3, NOTRUMP), KING},   // A K x: the king
      {"AK73.5432.432.32", BID(4, HEARTS), KING},    // A K x x in a suit contract: the king
      {"AK.765432.432.32", BID(4, HEARTS), ACE},     // A K doubleton: the ace
      {"AK73.5432.432.32", BID(6, NOTRUMP), ACE},    // at a notrump slam: the ace
      {"KQJ5.5432.432.32", BID(3, NOTRUMP), KING},   // a three-card sequence
      {"KQ753.432.432.32", BID(3, NOTRUMP), FIVE},   // K Q x x x at notrump: fourth highest
      {"KQ753.432.432.32", BID(4, HEARTS), KING},    // the same in a suit contract
      {"AQJ5.5432.432.32", BID(4, HEARTS), ACE},     // an ace in a suit contract
      {"QJ9.65432.432.32", BID(4, HEARTS), QUEEN},   // Q J 9
      {"9753.5432.432.32", BID(3, NOTRUMP), SEVEN},  // four small: the second
      {"97532.432.432.32", BID(3, NOTRUMP), THREE},  // five small: the fourth
      {"K753.5432.432.32", BID(3, NOTRUMP), THREE},  // K x x x: the lowest
      {"K75.65432.432.32", BID(3, NOTRUMP), FIVE},   // K x x: the third
      {"9.AKQJT5432.32.2", BID(3, NOTRUMP), NINE},   // a singleton
  };
  for (const CardInSuitCase& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand(c.hand);
    COpeningLeadSituation s = r.mLead(WEST, c.contract, SOUTH);
    s.mSetRelativeSeats();
    s.mInitHoldings();
    EXPECT_EQ(s.mChooseCardInSuit(SPADES), c.want) << c.hand << " against " << c.contract;
  }
}

struct TrumpScoreCase {
  const char* hand;  // hearts are trumps
  int want;
};

TEST(OpeningLead, TrumpLeadScores) {
  const TrumpScoreCase cases[] = {
      {"5432.Q32.5432.32", 5},     // three or more with the queen but not A K Q
      {"5432.K3.5432.432", 5},     // king doubleton
      {"5432.AK.5432.432", 9},     // exactly A K doubleton
      {"65432.3.5432.432", -255},  // a singleton trump
      {"5432.32.65432.32", 9},     // a low doubleton
      {"5432.432.5432.32", 11},    // three low with no short suit
      {"65432.432.5432.3", 9},     // three low with a singleton elsewhere
  };
  for (const TrumpScoreCase& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand(c.hand);
    COpeningLeadSituation s = r.mLead(WEST, BID(4, HEARTS), SOUTH);
    s.mSetRelativeSeats();
    s.mInitHoldings();
    int score = 0;
    s.mScoreTrumpLead(score);
    EXPECT_EQ(score, c.want) << c.hand;
  }
}

TEST(OpeningLead, ASingletonTrumpIsNeverLedWhileAnotherSuitIsHeld) {
  playtest::sSituationRecords r;
  r.hands[WEST] = Hand("AKQJT98765.3.32.");
  COpeningLeadSituation s = r.mLead(WEST, BID(4, HEARTS), SOUTH);
  const sCard lead = s.mComputeOpeningLead(nullptr);
  EXPECT_NE(lead.m_suit, HEARTS);
}

TEST(OpeningLead, SideSingletonGainsWithTheTrumpAceOrThreeTrumps) {
  struct Case {
    const char* hand;  // hearts trumps; the singleton is the club
    int gain;
  };
  const Case cases[] = {{"5432.A3.65432.3", 2}, {"5432.432.5432.3", 2}, {"65432.3.65432.3", 0}, {"65432.32.5432.3", 0}};
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand(c.hand);
    COpeningLeadSituation s = r.mLead(WEST, BID(4, HEARTS), SOUTH);
    s.mSetRelativeSeats();
    s.mInitHoldings();
    int score = 23;
    s.mAdjustForLength(CLUBS, score);
    EXPECT_EQ(score - 23, c.gain) << c.hand;
  }
}

// Against South's 3NT, South bid spades and hearts. West's singleton club sets up nothing and
// only plays into declarer's hands; K Q 9 5 3 is the suit to set up, bid or not. A singleton in
// the suit partner bid is still led: it is partner's suit to set up.
TEST(OpeningLead, AtNotrumpASingletonIsNotLedBeforeAFiveCardSuit) {
  struct Case {
    const char* hand;
    int partnersClubs;  // the clubs East showed
    int want;
  };
  const Case cases[] = {{"98754.KQ953.K3.T", 0, HEARTS}, {"98754.KQ953.K3.T", 5, CLUBS}};
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand(c.hand);
    r.mShowLength(SOUTH, SPADES, 5);
    r.mShowLength(SOUTH, HEARTS, 4);
    if (c.partnersClubs) r.mShowLength(EAST, CLUBS, c.partnersClubs);
    COpeningLeadSituation s = r.mLead(WEST, BID(3, NOTRUMP), SOUTH);
    EXPECT_EQ(s.mComputeOpeningLead(nullptr).m_suit, c.want) << c.hand << " partner's clubs " << c.partnersClubs;
  }
}

TEST(OpeningLead, PartnersShownSuitRaisesItsScoreAndTheDeclaringSidesLowersIt) {
  struct Case {
    int partner, declarer, dummy, change;
  };
  const Case cases[] = {{3, 0, 0, 1},  {4, 0, 0, 2}, {6, 0, 0, 3}, {2, 4, 3, -2},
                        {2, 5, 6, -3}, {2, 3, 3, 0}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand("5432.432.5432.32");
    r.mShowLength(EAST, CLUBS, c.partner);
    r.mShowLength(SOUTH, CLUBS, c.declarer);
    r.mShowLength(NORTH, CLUBS, c.dummy);
    COpeningLeadSituation s = r.mLead(WEST, BID(4, HEARTS), SOUTH);
    s.mSetRelativeSeats();
    s.mInitHoldings();
    int score = 23;
    s.mAdjustForSuitLength(CLUBS, score);
    EXPECT_EQ(score - 23, c.change) << c.partner << "/" << c.declarer << "/" << c.dummy;
  }
}

TEST(OpeningLead, EqualScoresGoToTheGreaterHoldingThenToTheLowerSuit) {
  playtest::sSituationRecords r;
  // Diamonds and clubs score alike at notrump; the diamond holding is the greater number.
  r.hands[WEST] = Hand("432.432.8765.9432");
  COpeningLeadSituation s = r.mLead(WEST, BID(3, NOTRUMP), SOUTH);
  EXPECT_EQ(s.mComputeOpeningLead(nullptr).m_suit, CLUBS);
  playtest::sSituationRecords same;
  same.hands[WEST] = Hand("432.432.9432.9432");
  COpeningLeadSituation t = same.mLead(WEST, BID(3, NOTRUMP), SOUTH);
  EXPECT_EQ(t.mComputeOpeningLead(nullptr).m_suit, CLUBS);
}

// Partner overcalled spades and was raised; the leader's K J x there is no tenace to keep, and
// leading away from the king of an unbid suit instead is what no club player does.
TEST(OpeningLead, PartnersSuitWithKingJackBeatsAnUnbidFourCardSuitWithTheKing) {
  playtest::sSituationRecords r;
  r.hands[EAST] = Hand("KJ7.T4.K873.T983");
  r.mShowLength(WEST, SPADES, 5);
  r.mShowLength(NORTH, HEARTS, 5);
  r.mShowLength(SOUTH, HEARTS, 3);
  COpeningLeadSituation s = r.mLead(EAST, BID(4, HEARTS), NORTH);
  EXPECT_EQ(s.mComputeOpeningLead(nullptr).m_suit, SPADES);
  // Without partner's bid the K J x stays a tenace to keep: the four-card suit is led.
  playtest::sSituationRecords own;
  own.hands[EAST] = Hand("KJ7.T4.K873.T983");
  COpeningLeadSituation t = own.mLead(EAST, BID(4, HEARTS), NORTH);
  EXPECT_NE(t.mComputeOpeningLead(nullptr).m_suit, SPADES);
}

// K J T 9 x is no tenace to keep: the jack heads the run of three under the king, and leading
// from three small in a side suit instead is what no club player does. K J T 6 x, with a gap
// under the ten, stays a tenace and the small suit is led.
TEST(OpeningLead, KingJackTenNineIsLedLikeASequenceAgainstASuit) {
  struct Case {
    const char* hand;  // spades are trumps; hearts hold the king and jack
    bool wantHearts;
  };
  const Case cases[] = {{"843.KJT93.862.74", true}, {"843.KJT63.862.74", false}};
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[EAST] = Hand(c.hand);
    COpeningLeadSituation s = r.mLead(EAST, BID(4, SPADES), NORTH);
    EXPECT_EQ(s.mComputeOpeningLead(nullptr).m_suit == HEARTS, c.wantHearts) << c.hand;
  }
}

// The leader opened 1S and partner raised; A Q J T x there is led (the ace) before leading away
// from an unbid jack. Without partner's support A Q J x x is a tenace kept and the unbid suit is
// led; A Q J T x is a run all the same, its ace led, which loses nothing to declarer's king.
TEST(OpeningLead, AceQueenJackInTheSuitPartnerSupportsBeatsAnUnbidFourCardSuit) {
  struct Case {
    const char* hand;
    int partnersSpades;
    bool wantSpades;
  };
  const Case cases[] = {
      {"AQJT7.K75.J763.8", 3, true}, {"AQJ87.K75.J763.8", 0, false}, {"AQJT7.K75.J763.8", 0, true}};
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[SOUTH] = Hand(c.hand);
    r.mShowLength(SOUTH, SPADES, 5);
    r.mShowLength(NORTH, SPADES, c.partnersSpades);
    r.mShowLength(EAST, CLUBS, 6);
    COpeningLeadSituation s = r.mLead(SOUTH, BID(4, CLUBS), EAST);
    const sCard lead = s.mComputeOpeningLead(nullptr);
    EXPECT_EQ(lead.m_suit == SPADES, c.wantSpades) << c.hand << ", partner's spades " << c.partnersSpades;
    if (c.wantSpades) {
      EXPECT_EQ(lead.m_mask, ACE);
    }
  }
}

// Against a suit contract A Q J with six cards or more is no tenace to keep: the ace is led before
// a spot from J x x of an unbid suit or from four small cards, the leader's partner silent. Five
// cards keep the tenace.
TEST(OpeningLead, AgainstASuitALongAceQueenJackLeadsTheAce) {
  struct Case {
    const char* hand;
    bool wantSpades;
  };
  const Case cases[] = {{"AQJ873.K75.J76.8", true},
                        {"AQJ8732.K75.J7.8", true},
                        {"AQJ87.K75.J763.8", false},
                        {"AQJ964.9432.32.4", true},
                        {"AQJ9643.9432.3.4", true}};
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[SOUTH] = Hand(c.hand);
    r.mShowLength(EAST, CLUBS, 6);
    COpeningLeadSituation s = r.mLead(SOUTH, BID(4, CLUBS), EAST);
    const sCard lead = s.mComputeOpeningLead(nullptr);
    EXPECT_EQ(lead.m_suit == SPADES, c.wantSpades) << c.hand;
    if (c.wantSpades) {
      EXPECT_EQ(lead.m_mask, ACE) << c.hand;
    }
  }
}

// West overcalled hearts; South plays in clubs, having bid diamonds, North having bid spades.
// Against the five level the ace of West's own A Q J x x is led, not a spot from the queen of
// dummy's spades or the doubleton of declarer's diamonds. Below it, or in a suit West did not
// bid, A Q J x x stays a tenace to keep.
TEST(OpeningLead, AgainstTheFiveLevelTheAceOfTheLeadersOwnAceQueenJackIsLed) {
  struct Case {
    int level, westsHearts;
    bool wantHearts;
  };
  const Case cases[] = {{5, 5, true}, {6, 5, true}, {4, 5, false}, {5, 0, false}};
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand("Q843.AQJ85.62.93");
    r.mShowLength(WEST, HEARTS, c.westsHearts);
    r.mShowLength(NORTH, SPADES, 4);
    r.mShowLength(SOUTH, DIAMONDS, 4);
    r.mShowLength(SOUTH, CLUBS, 5);
    COpeningLeadSituation s = r.mLead(WEST, BID(c.level, CLUBS), SOUTH);
    const sCard lead = s.mComputeOpeningLead(nullptr);
    EXPECT_EQ(lead.m_suit == HEARTS, c.wantHearts) << c.level << " clubs, West's hearts " << c.westsHearts;
    if (c.wantHearts) {
      EXPECT_EQ(lead.m_mask, ACE) << c.level << " clubs";
    }
  }
}

// West overcalled diamonds; South plays in a major. Against a suit contract A Q with six cards of
// the leader's own suit is no tenace to keep: its ace is led, not a spot from under the king of an
// unbid suit. It does not go before a singleton with three trumps to ruff with; with five cards,
// or in a suit West did not bid, the tenace stays.
TEST(OpeningLead, AgainstASuitTheAceOfTheLeadersOwnSixCardAceQueenIsLed) {
  struct Case {
    const char* hand;
    int trumps, westsDiamonds;
    int want;
  };
  const Case cases[] = {
      {"KJ8.Q.AQT843.KJ6", HEARTS, 5, DIAMONDS},
      {"KJ8.Q.AQT843.KJ6", HEARTS, 0, SPADES},
      {"KJ8.Q2.AQT84.KJ6", HEARTS, 5, SPADES},
      {"832.8.AQT843.K76", SPADES, 5, HEARTS},  // the singleton, three trumps with it
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand(c.hand);
    r.mShowLength(WEST, DIAMONDS, c.westsDiamonds);
    r.mShowLength(NORTH, c.trumps, 3);
    r.mShowLength(SOUTH, c.trumps, 5);
    COpeningLeadSituation s = r.mLead(WEST, BID(4, c.trumps), SOUTH);
    const sCard lead = s.mComputeOpeningLead(nullptr);
    EXPECT_EQ(lead.m_suit, c.want) << c.hand << ", West's diamonds " << c.westsDiamonds;
    if (c.want == DIAMONDS) {
      EXPECT_EQ(lead.m_mask, ACE) << c.hand;
    }
  }
}

// South plays in hearts; West holds no trump and six clubs to the ace and queen that nobody bid.
// When South has bid diamonds and North spades, clubs are the suit they are short in: the second
// round is ruffed and the queen takes nothing, so the ace is cashed rather than a spot led from
// under the king into declarer's diamonds or from small cards into dummy's spades. With one side
// suit unbid, or five clubs, the tenace stays.
TEST(OpeningLead, AgainstASuitTheAceOfSixUnbidCardsToTheAceQueenIsLedWhenTheOtherSuitsAreTheirs) {
  struct Case {
    const char* hand;
    int southsDiamonds, northsSpades;
    int want;
  };
  const Case cases[] = {
      {"642.-.K985.AQT973", 4, 4, CLUBS},
      {"642.-.K985.AQT973", 4, 0, SPADES},
      {"6432.-.K985.AQT97", 4, 4, SPADES},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand(c.hand);
    r.mShowLength(SOUTH, HEARTS, 5);
    r.mShowLength(NORTH, HEARTS, 4);
    r.mShowLength(SOUTH, DIAMONDS, c.southsDiamonds);
    r.mShowLength(NORTH, SPADES, c.northsSpades);
    COpeningLeadSituation s = r.mLead(WEST, BID(4, HEARTS), SOUTH);
    const sCard lead = s.mComputeOpeningLead(nullptr);
    EXPECT_EQ(lead.m_suit, c.want) << c.hand << ", South's diamonds " << c.southsDiamonds << ", North's spades "
                                   << c.northsSpades;
    if (c.want == CLUBS) {
      EXPECT_EQ(lead.m_mask, ACE) << c.hand;
    }
  }
}

// Nobody bid clubs; at notrump A Q J T x there is a run to set up, led from the queen before
// Q J T x of another unbid suit. A Q J without the ten is still a tenace to keep.
TEST(OpeningLead, AceQueenJackTenAtNotrumpIsARunToSetUp) {
  struct Case {
    const char* hand;
    int wantSuit;
    int wantCard;
  };
  const Case cases[] = {{"74.QJT3.94.AQJT4", CLUBS, QUEEN}, {"74.QJT3.94.AQJ84", HEARTS, QUEEN}};
  for (const Case& c : cases) {
    const sCard lead = NorthsLead(c.hand, BID(3, NOTRUMP));
    EXPECT_EQ(lead.m_suit, c.wantSuit) << c.hand;
    EXPECT_EQ(lead.m_mask, c.wantCard) << c.hand;
  }
}

// At notrump a five-card suit headed by the ace is the suit to set up, as much as one headed by
// the king: A J 9 8 2 is led before K 8 6 5 4, its fourth highest. With four cards the ace is
// still kept and the king's suit is led.
TEST(OpeningLead, AFiveCardSuitHeadedByTheAceIsTheSuitToSetUpAtNotrump) {
  struct Case {
    const char* hand;
    int wantSuit;
    int wantCard;
  };
  const Case cases[] = {
      {"K8654.AJ982.T3.7", HEARTS, EIGHT}, {"K8654.A9832.T3.7", HEARTS, THREE}, {"K865.A983.T32.74", SPADES, FIVE}};
  for (const Case& c : cases) {
    const sCard lead = NorthsLead(c.hand, BID(3, NOTRUMP));
    EXPECT_EQ(lead.m_suit, c.wantSuit) << c.hand;
    EXPECT_EQ(lead.m_mask, c.wantCard) << c.hand;
  }
}

// West is in 2NT. At notrump A Q 8 6 3 is the long suit to set up, its fourth highest led,
// rather than a spot from four small cards that sets up nothing: the lead may give declarer's
// king a trick, but the ace comes back in for the long cards. The top of J T 9 4 2 still comes
// first, a lead that gives nothing. With four cards the tenace is kept, and so it is when
// declarer bid the suit and holds the king under the ace and queen.
TEST(OpeningLead, AtNotrumpAFiveCardSuitHeadedByTheAceQueenIsTheSuitToSetUp) {
  struct Case {
    const char* hand;
    int declarersClubs;  // the clubs West showed
    int wantSuit;
    int wantCard;
  };
  const Case cases[] = {{"8642.98.94.AQ863", 0, CLUBS, SIX},
                        {"54.T.AQ742.JT942", 0, CLUBS, JACK},
                        {"8642.983.94.AQ86", 0, SPADES, EIGHT},
                        {"8642.98.94.AQ863", 3, SPADES, EIGHT}};
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[NORTH] = Hand(c.hand);
    if (c.declarersClubs) r.mShowLength(WEST, CLUBS, c.declarersClubs);
    COpeningLeadSituation s = r.mLead(NORTH, BID(2, NOTRUMP), WEST);
    const sCard lead = s.mComputeOpeningLead(nullptr);
    EXPECT_EQ(lead.m_suit, c.wantSuit) << c.hand << " declarer's clubs " << c.declarersClubs;
    EXPECT_EQ(lead.m_mask, c.wantCard) << c.hand << " declarer's clubs " << c.declarersClubs;
  }
}

// North overcalled 1H and West is in 3NT. North's A Q J 9 8 is the suit to set up, its queen
// led, not a spot from Q T 9 6 3 of an unbid suit: declarer knows where the tenace lies. Without
// the overcall it is a tenace kept, and so is A Q J 9 of four cards: the diamond is led.
TEST(OpeningLead, AtNotrumpTheLeadersOwnAceQueenJackFiveIsTheSuitToSetUp) {
  struct Case {
    const char* hand;
    int shownHearts;  // the hearts North showed
    int wantSuit;
    int wantCard;
  };
  const Case cases[] = {{"J4.AQJ98.QT963.8", 5, HEARTS, QUEEN},
                        {"J4.AQJ98.QT963.8", 0, DIAMONDS, NINE},
                        {"J4.AQJ9.QT963.85", 4, DIAMONDS, NINE}};
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[NORTH] = Hand(c.hand);
    if (c.shownHearts) r.mShowLength(NORTH, HEARTS, c.shownHearts);
    COpeningLeadSituation s = r.mLead(NORTH, BID(3, NOTRUMP), WEST);
    const sCard lead = s.mComputeOpeningLead(nullptr);
    EXPECT_EQ(lead.m_suit, c.wantSuit) << c.hand << " shown hearts " << c.shownHearts;
    EXPECT_EQ(lead.m_mask, c.wantCard) << c.hand << " shown hearts " << c.shownHearts;
  }
}

// Nobody bid; at notrump K J 9 7 2 is the long suit to set up, its fourth highest led, rather
// than a spot from Q 7 6 3. K J 7 2, with four cards, is still a tenace kept; in a suit contract
// K J 9 7 2 is one too, and so it is at notrump when declarer bid the suit: Q 7 6 is led.
TEST(OpeningLead, AFiveCardSuitHeadedByKingJackIsTheSuitToSetUpAtNotrump) {
  struct Case {
    const char* hand;
    TCall contract;
    int wantSuit;
    int wantCard;
  };
  const Case cases[] = {{"KJ972.Q763.743.3", BID(3, NOTRUMP), SPADES, SEVEN},
                        {"KJ72.Q763.743.32", BID(3, NOTRUMP), HEARTS, THREE},
                        {"KJ972.Q763.74.73", BID(4, DIAMONDS), HEARTS, THREE}};
  for (const Case& c : cases) {
    const sCard lead = NorthsLead(c.hand, c.contract);
    EXPECT_EQ(lead.m_suit, c.wantSuit) << c.hand << " against " << c.contract;
    EXPECT_EQ(lead.m_mask, c.wantCard) << c.hand << " against " << c.contract;
  }
  playtest::sSituationRecords bid;
  bid.hands[NORTH] = Hand("KJ972.Q76.743.32");
  bid.mShowLength(WEST, SPADES, 3);
  COpeningLeadSituation s = bid.mLead(NORTH, BID(3, NOTRUMP), WEST);
  EXPECT_EQ(s.mComputeOpeningLead(nullptr).m_suit, HEARTS);
}

// Partner opened 1D; the leader's jack doubleton there scores as much as his own jack-ten suits.
// At notrump the tie goes to partner's suit, the one to set up; in a suit contract the greater
// holding still wins it, its lead the top of the jack and ten.
TEST(OpeningLead, EqualScoresAtNotrumpGoToPartnersBidSuit) {
  struct Case {
    TCall contract;
    int want;
  };
  const Case cases[] = {{BID(3, NOTRUMP), DIAMONDS}, {BID(4, HEARTS), CLUBS}};
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand("JT65.T64.J5.JT65");
    r.mShowLength(EAST, DIAMONDS, 3);
    COpeningLeadSituation s = r.mLead(WEST, c.contract, SOUTH);
    EXPECT_EQ(s.mComputeOpeningLead(nullptr).m_suit, c.want) << c.contract;
  }
}

// Nobody bid; at notrump K 8 4 2 and J T 9 6 5 3 score alike. The tie goes to the longer suit,
// the one to set up, led from the top of its run, rather than to the king's greater holding.
// In a suit contract the king is no spot led away from it here either, and the tie is the
// holdings' as before.
TEST(OpeningLead, EqualScoresAtNotrumpGoToTheLongerSuit) {
  struct Case {
    const char* hand;
    int wantSuit;
    int wantCard;
  };
  const Case cases[] = {
      {"K842.JT9653.75.4", HEARTS, JACK},  // six cards beat four
      {"K842.JT96.753.54", SPADES, DEUCE},  // four and four: the greater holding
  };
  for (const Case& c : cases) {
    const sCard lead = NorthsLead(c.hand, BID(3, NOTRUMP));
    EXPECT_EQ(lead.m_suit, c.wantSuit) << c.hand;
    EXPECT_EQ(lead.m_mask, c.wantCard) << c.hand;
  }
}

// Nobody bid; at notrump Q J 9 7 3 and K J 7 6 2 score alike and are as long. The tie goes to
// the top of the queen and jack, which gives nothing away, rather than to the king's greater
// holding, led away from the king and jack. Without a run of honours (K 8 4 2 against 9 7 5 3)
// the greater holding still takes the tie, and so it does between four-card suits.
TEST(OpeningLead, EqualScoresAtNotrumpGoToTheTopOfTouchingHonoursBeforeASpotFromUnderAnHonour) {
  struct Case {
    const char* hand;
    int wantSuit;
    int wantCard;
  };
  const Case cases[] = {
      {"QJ973.KJ762.J5.8", SPADES, QUEEN},
      {"K842.9753.T6.J52", SPADES, DEUCE},
  };
  for (const Case& c : cases) {
    const sCard lead = NorthsLead(c.hand, BID(2, NOTRUMP));
    EXPECT_EQ(lead.m_suit, c.wantSuit) << c.hand;
    EXPECT_EQ(lead.m_mask, c.wantCard) << c.hand;
  }
}

// Partner opened 1D against South's 2C; K 8 2 there scores what the leader's unbid four-card
// suits do, each of them led away from an honour too. The tie goes to partner's suit, where his
// values are; without his bid the greater holding takes it.
TEST(OpeningLead, AgainstASuitTheTieGoesToPartnersSuitBeforeLeadingAwayFromAKing) {
  struct Case {
    int partnersDiamonds;
    int want;
  };
  const Case cases[] = {{3, DIAMONDS}, {0, SPADES}};
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand("K954.J643.K82.Q7");
    r.mShowLength(EAST, DIAMONDS, c.partnersDiamonds);
    r.mShowLength(SOUTH, CLUBS, 5);
    COpeningLeadSituation s = r.mLead(WEST, BID(2, CLUBS), SOUTH);
    const sCard lead = s.mComputeOpeningLead(nullptr);
    EXPECT_EQ(lead.m_suit, c.want) << "partner's diamonds " << c.partnersDiamonds;
  }
}

// Partner opened 1C against South's 4H; West's T 6 there, his own six spades to the queen and
// T 9 8 3 of diamonds all score alike. The tie goes to partner's suit, where his values are,
// rather than to small diamonds that only the greater holding would choose. Without his bid, or
// against J T 8 3 led from the top of its honours, the greater holding still takes it.
TEST(OpeningLead, AgainstASuitTheTieGoesToPartnersSuitBeforeSmallCards) {
  struct Case {
    const char* hand;
    int partnersClubs;
    int want;
  };
  const Case cases[] = {
      {"Q97542.6.T983.T6", 3, CLUBS},
      {"Q97542.6.T983.T6", 0, DIAMONDS},
      {"Q97542.6.JT83.T6", 3, DIAMONDS},
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand(c.hand);
    r.mShowLength(EAST, CLUBS, c.partnersClubs);
    r.mShowLength(SOUTH, HEARTS, 5);
    COpeningLeadSituation s = r.mLead(WEST, BID(4, HEARTS), SOUTH);
    const sCard lead = s.mComputeOpeningLead(nullptr);
    EXPECT_EQ(lead.m_suit, c.want) << c.hand << ", partner's clubs " << c.partnersClubs;
  }
}

// Nobody bid spades or hearts; J T 6 3 and K 8 7 6 score alike. Against a suit contract the tie
// goes to the jack, the top of the touching cards, rather than a spot led away from the king;
// at notrump, where the long suit is set up from either, the greater holding still takes it.
TEST(OpeningLead, AgainstASuitTheTieGoesToASuitNotLedAwayFromAnHonour) {
  struct Case {
    TCall contract;
    int wantSuit;
  };
  const Case cases[] = {{BID(4, CLUBS), SPADES}, {BID(3, NOTRUMP), HEARTS}};
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand("JT63.K876.42.985");
    COpeningLeadSituation s = r.mLead(WEST, c.contract, SOUTH);
    const sCard lead = s.mComputeOpeningLead(nullptr);
    EXPECT_EQ(lead.m_suit, c.wantSuit) << c.contract;
    if (c.wantSuit == SPADES) {
      EXPECT_EQ(lead.m_mask, JACK);
    }
  }
}

// Nobody bid; against 2S A 7 4 2, 9 6 3 and J 8 5 score alike. The ace of A 7 4 2 led alone
// sets up declarer's king as surely as a spot led away from the jack: the tie goes to the small
// cards. A 7 4 3 2 is a suit long enough to cash before declarer's discards; its ace keeps the
// greater holding's tie.
TEST(OpeningLead, AgainstASuitTheTieGoesToSmallCardsBeforeAnAceAlone) {
  struct Case {
    const char* hand;
    int wantSuit;
  };
  const Case cases[] = {{"Q62.A742.963.J85", DIAMONDS}, {"Q62.A7432.96.J85", HEARTS}};
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand(c.hand);
    COpeningLeadSituation s = r.mLead(WEST, BID(2, SPADES), SOUTH);
    EXPECT_EQ(s.mComputeOpeningLead(nullptr).m_suit, c.wantSuit) << c.hand;
  }
}

// South overcalled diamonds on K 5 4 3 2; East plays in spades. K 5 4 3 2 and the unbid K T 6 5
// score alike, and either lead is a spot away from the king: the tie goes to the suit South bid,
// the lead partner looks for, not to the greater holding. Without the overcall it goes to clubs.
// Against Q J 7 5, the top of touching honours, the overcall on 9 8 7 5 4 has no such claim.
TEST(OpeningLead, AgainstASuitTheTieGoesToTheLeadersOwnSuitBeforeAnUnbidOne) {
  struct Case {
    const char* hand;
    int southsDiamonds;
    int wantSuit;
  };
  const Case cases[] = {
      {"K5.AT.K5432.KT65", 5, DIAMONDS}, {"K5.AT.K5432.KT65", 0, CLUBS}, {"K7.QJ75.98754.AJ", 5, HEARTS}};
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[SOUTH] = Hand(c.hand);
    r.mShowLength(SOUTH, DIAMONDS, c.southsDiamonds);
    r.mShowLength(EAST, SPADES, 5);
    r.mShowLength(WEST, SPADES, 3);
    COpeningLeadSituation s = r.mLead(SOUTH, BID(3, SPADES), EAST);
    EXPECT_EQ(s.mComputeOpeningLead(nullptr).m_suit, c.wantSuit) << c.hand << ", South's diamonds " << c.southsDiamonds;
  }
}

// Against a suit contract a spot led into a side suit the declaring side showed three cards of
// works for declarer: Q 8 7 4 of dummy's (or declarer's) clubs loses its place to the unbid Q J.
// At notrump the long suit is still led, and partner's suit stays partner's; the ace of A 8 7 4,
// led from the top, keeps its place before a spot from K 3 2.
TEST(OpeningLead, AgainstASuitASpotIntoASuitTheDeclaringSideShowedThreeOfLosesAPoint) {
  struct Case {
    const char* hand;
    TCall contract;
    int declarersClubs, dummysClubs, partnersClubs;
    int want;
  };
  const Case cases[] = {
      {"T63.8642.QJ.Q874", BID(4, HEARTS), 0, 3, 0, DIAMONDS},  // dummy's clubs
      {"T63.8642.QJ.Q874", BID(4, HEARTS), 3, 0, 0, DIAMONDS},  // declarer's clubs
      {"T63.8642.QJ.Q874", BID(4, HEARTS), 0, 0, 0, CLUBS},     // nobody bid them: the four-card suit
      {"T63.8642.QJ.Q874", BID(3, NOTRUMP), 0, 3, 0, CLUBS},    // at notrump the long suit
      {"T63.8642.QJ.Q874", BID(4, HEARTS), 0, 3, 3, CLUBS},     // partner bid them too
      {"T63.8642.K32.A874", BID(4, HEARTS), 0, 3, 0, CLUBS},    // the ace is led, no spot
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand(c.hand);
    r.mShowLength(SOUTH, HEARTS, 5);
    r.mShowLength(SOUTH, SPADES, 5);
    r.mShowLength(SOUTH, CLUBS, c.declarersClubs);
    r.mShowLength(NORTH, CLUBS, c.dummysClubs);
    r.mShowLength(EAST, CLUBS, c.partnersClubs);
    COpeningLeadSituation s = r.mLead(WEST, c.contract, SOUTH);
    EXPECT_EQ(s.mComputeOpeningLead(nullptr).m_suit, c.want)
        << c.hand << " " << c.contract << " declarer " << c.declarersClubs << " dummy " << c.dummysClubs
        << " partner " << c.partnersClubs;
  }
}

// South bid spades, North raised them, and neither showed a side suit: declarer has no long suit
// to set up for discards, and a spot from K 8 5 2 is the lead that gives him a trick he could not
// take alone. The small diamonds, which give nothing, go first. Once dummy has shown four clubs
// the defence must take its tricks before they go away on them, and the king's suit is led again;
// so it is when partner or the leader bid it, and at notrump, where it is a long suit to set up.
TEST(OpeningLead, AgainstAnAgreedSuitAlonePassiveSmallCardsGoBeforeASpotFromKingAndThreeSmall) {
  struct Case {
    TCall contract;
    int dummysClubs, partnersHearts, leadersHearts;
    int want;
  };
  const Case cases[] = {
      {BID(4, SPADES), 0, 0, 0, DIAMONDS},  // only trumps shown: the passive lead
      {BID(4, SPADES), 4, 0, 0, HEARTS},    // dummy's clubs: the king's suit is led before they run
      {BID(4, SPADES), 0, 3, 0, HEARTS},    // partner's hearts
      {BID(4, SPADES), 0, 0, 4, HEARTS},    // the leader's own hearts
      {BID(3, NOTRUMP), 0, 0, 0, HEARTS},   // at notrump the four-card suit to set up
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand("T84.K852.973.J64");
    r.mShowLength(SOUTH, SPADES, 5);
    r.mShowLength(NORTH, SPADES, 3);
    r.mShowLength(NORTH, CLUBS, c.dummysClubs);
    r.mShowLength(EAST, HEARTS, c.partnersHearts);
    r.mShowLength(WEST, HEARTS, c.leadersHearts);
    COpeningLeadSituation s = r.mLead(WEST, c.contract, SOUTH);
    EXPECT_EQ(s.mComputeOpeningLead(nullptr).m_suit, c.want)
        << c.contract << " dummy's clubs " << c.dummysClubs << " partner's hearts " << c.partnersHearts
        << " leader's hearts " << c.leadersHearts;
  }
}

// Declarer bid hearts, dummy diamonds. At notrump a spot from three diamonds is led up to dummy's
// length, where it sets up nothing of ours and works for dummy's honours: it loses a point, and
// the unbid spades go first. Nobody having bid diamonds, or partner having bid them, they keep
// their place; so does the queen of Q J x, led from the top, and a five-card suit to set up.
TEST(OpeningLead, AtNotrumpASpotFromThreeIntoASuitTheDeclaringSideShowedThreeOfLosesAPoint) {
  struct Case {
    const char* hand;
    int dummysDiamonds, partnersDiamonds;
    int want;
  };
  const Case cases[] = {
      {"KJ2.97654.963.QT", 3, 0, SPADES},    // three small of dummy's diamonds
      {"KJ2.97654.963.QT", 0, 0, DIAMONDS},  // nobody bid them
      {"KJ2.97654.963.QT", 3, 3, DIAMONDS},  // partner bid them too
      {"K82.97654.QJ3.Q5", 3, 0, DIAMONDS},  // the queen led from the top of Q J
      {"K2.976.98643.QT4", 3, 0, DIAMONDS},  // five cards: the long suit to set up
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand(c.hand);
    r.mShowLength(SOUTH, HEARTS, 5);
    r.mShowLength(NORTH, DIAMONDS, c.dummysDiamonds);
    r.mShowLength(EAST, DIAMONDS, c.partnersDiamonds);
    COpeningLeadSituation s = r.mLead(WEST, BID(3, NOTRUMP), SOUTH);
    EXPECT_EQ(s.mComputeOpeningLead(nullptr).m_suit, c.want)
        << c.hand << " dummy " << c.dummysDiamonds << " partner " << c.partnersDiamonds;
  }
}

// Declarer bid hearts, dummy diamonds; at notrump four small diamonds are no long suit to set up,
// so the unbid spades are led rather than a spot into dummy's length. Nobody having bid them, or
// partner having bid them too, the four-card suit is led; so it is with an honour in it or with
// five cards, unless the leader holds four cards of a suit nobody bid: that is the suit to set up,
// its low card led rather than a spot from under the king into dummy's length. The queen of Q J
// is led from the top, no spot under an honour, and keeps the point.
TEST(OpeningLead, AtNotrumpFourSmallOfTheDeclaringSidesSuitAreNoLongSuit) {
  struct Case {
    const char* hand;
    int dummysDiamonds, partnersDiamonds;
    int want;
  };
  const Case cases[] = {
      {"T32.AJT2.8543.94", 3, 0, SPADES},    // dummy's diamonds
      {"T32.AJT2.8543.94", 0, 0, DIAMONDS},  // nobody bid them
      {"T32.AJT2.8543.94", 3, 3, DIAMONDS},  // partner bid them too
      {"T32.AJT2.Q543.94", 3, 0, DIAMONDS},  // the queen with them
      {"T3.AJT2.86543.94", 3, 0, DIAMONDS},  // five cards
      {"A852.T3.K874.Q82", 3, 0, SPADES},    // the king with them, four unbid spades beside
      {"A85.T32.K874.Q82", 3, 0, DIAMONDS},  // the king with them, three spades only
      {"A852.T3.K874.Q82", 3, 3, DIAMONDS},  // partner bid them too
      {"A852.T3.QJ92.Q82", 3, 0, DIAMONDS},  // the queen led from the top of Q J
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand(c.hand);
    r.mShowLength(SOUTH, HEARTS, 5);
    r.mShowLength(NORTH, DIAMONDS, c.dummysDiamonds);
    r.mShowLength(EAST, DIAMONDS, c.partnersDiamonds);
    COpeningLeadSituation s = r.mLead(WEST, BID(2, NOTRUMP), SOUTH);
    EXPECT_EQ(s.mComputeOpeningLead(nullptr).m_suit, c.want)
        << c.hand << " dummy " << c.dummysDiamonds << " partner " << c.partnersDiamonds;
  }
}

// Against South's 2NT after 1H 2D 2NT (South dealt), dummy's two-level answer holds four
// diamonds or more, though the auction's shown minimum is three: K 8 5 3 led up to them works
// for declarer, and the unbid spades are led. The top of touching honours (Q J 5 3) keeps its
// place, and five diamonds are a suit to set up.
TEST(OpeningLead, AtNotrumpASpotFromFourUnderAnHonourIntoDummysTwoLevelAnswerLosesAPoint) {
  struct Case {
    const char* hand;
    int want;
  };
  const Case cases[] = {
      {"QT4.T9873.K853.7", SPADES},    // a spot from under the king
      {"QT4.T9873.QJ53.7", DIAMONDS},  // the top of Q J
      {"QT4.T987.K8532.7", DIAMONDS},  // five cards
  };
  const TCall pass = PASS;
  CFixedLenVec<CRecordedCall, 319> calls;
  int count = 0;
  for (const TCall call : {BID(1, HEARTS), pass, BID(2, DIAMONDS), pass, BID(2, NOTRUMP), pass, pass, pass})
    calls[count++] = call;
  const CVectorTCallFacade view{&calls, &count};
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand(c.hand);
    r.mShowLength(SOUTH, HEARTS, 5);
    r.mShowLength(NORTH, DIAMONDS, 3);
    COpeningLeadSituation s(WEST, SOUTH, &r.vulnerable, &r.partScores, &view, count, SOUTH, &r.doubling, &r.scoreMethod,
                            &r.profiles, &r.hands[WEST], nullptr, &r.shown, nullptr, nullptr, nullptr, r.tableFlag,
                            BID(2, NOTRUMP), NOTRUMP, SOUTH, NORTH);
    EXPECT_EQ(s.mComputeOpeningLead(nullptr).m_suit, c.want) << c.hand;
  }
}

// South opened a spade and bid hearts over North's 1NT, and North passed: he prefers hearts and is
// short in spades, so declarer ruffs spades in dummy. West's small trumps cut down those ruffs and
// go before the top of his Q J x x. Not when dummy bid a suit of declarer's (he may hold no
// shortness) or passed throughout (he preferred nothing), hearts were declarer's first suit, the
// trumps are headed by the king, or partner bid a suit of his own.
TEST(OpeningLead, AgainstAPreferencePassASmallTrumpIsLed) {
  const TCall pass = PASS;
  struct Case {
    std::vector<TCall> auction;  // dealer South
    TCall contract;
    const char* hand;
    int want;
  };
  const Case cases[] = {
      {{BID(1, SPADES), pass, BID(1, NOTRUMP), pass, BID(2, HEARTS), pass, pass, pass}, BID(2, HEARTS),
       "Q84.872.QJ64.T85", HEARTS},
      {{BID(1, SPADES), pass, BID(1, NOTRUMP), pass, BID(2, HEARTS), pass, pass, pass}, BID(2, HEARTS),
       "Q84.K72.QJ64.T85", DIAMONDS},
      {{BID(1, HEARTS), pass, BID(1, NOTRUMP), pass, BID(2, HEARTS), pass, pass, pass}, BID(2, HEARTS),
       "Q84.872.QJ64.T85", DIAMONDS},
      {{BID(1, SPADES), pass, BID(1, NOTRUMP), pass, BID(2, HEARTS), pass, BID(2, SPADES), pass, BID(3, HEARTS), pass,
        pass, pass},
       BID(3, HEARTS), "Q84.872.QJ64.T85", DIAMONDS},
      {{BID(1, SPADES), pass, BID(1, NOTRUMP), BID(2, CLUBS), BID(2, HEARTS), pass, pass, pass}, BID(2, HEARTS),
       "Q84.872.QJ64.T85", CLUBS},
      {{BID(1, SPADES), pass, pass, DOUBLE, BID(2, HEARTS), pass, pass, pass}, BID(2, HEARTS), "Q84.872.QJ64.T85",
       DIAMONDS},
  };
  for (const Case& c : cases) {
    CFixedLenVec<CRecordedCall, 319> calls;
    int count = 0;
    for (const TCall call : c.auction) calls[count++] = call;
    const CVectorTCallFacade view{&calls, &count};
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand(c.hand);
    if (c.want == CLUBS) r.mShowLength(EAST, CLUBS, 5);
    COpeningLeadSituation s(WEST, SOUTH, &r.vulnerable, &r.partScores, &view, count, SOUTH, &r.doubling, &r.scoreMethod,
                            &r.profiles, &r.hands[WEST], nullptr, &r.shown, nullptr, nullptr, nullptr, r.tableFlag,
                            c.contract, HEARTS, SOUTH, NORTH);
    EXPECT_EQ(s.mComputeOpeningLead(nullptr).m_suit, c.want) << c.hand << " calls " << count;
  }
}

// Dummy's hearts cost the four-card suit its place; the leader's three-card suits score alike.
// Q T x in a suit the declaring side bid is the honour led into its length: the tie goes to a
// suit it did not bid, and only then to the greater holding. A suit partner bid as well is
// partner's suit, no suit of theirs.
TEST(OpeningLead, EqualScoresGoToASuitTheDeclaringSideDidNotBid) {
  struct Case {
    TCall contract;
    int declarersDiamonds, dummysDiamonds, partnersDiamonds;
    int want;
  };
  const Case cases[] = {
      {BID(1, NOTRUMP), 3, 0, 0, SPADES},    // declarer's diamonds
      {BID(1, NOTRUMP), 0, 3, 0, SPADES},    // dummy's diamonds
      {BID(2, CLUBS), 3, 0, 0, SPADES},      // in a suit contract as well
      {BID(1, NOTRUMP), 0, 0, 0, DIAMONDS},  // nobody bid them: the greater holding
      {BID(2, CLUBS), 3, 0, 3, DIAMONDS},    // partner bid them too
  };
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand(c.partnersDiamonds ? "9852.8643.QT2.54" : "982.8643.QT2.543");
    r.mShowLength(NORTH, HEARTS, 5);
    r.mShowLength(SOUTH, DIAMONDS, c.declarersDiamonds);
    r.mShowLength(NORTH, DIAMONDS, c.dummysDiamonds);
    r.mShowLength(EAST, DIAMONDS, c.partnersDiamonds);
    COpeningLeadSituation s = r.mLead(WEST, c.contract, SOUTH);
    EXPECT_EQ(s.mComputeOpeningLead(nullptr).m_suit, c.want)
        << c.contract << " declarer " << c.declarersDiamonds << " dummy " << c.dummysDiamonds;
  }
}

// Partner's takeout double showed clubs and hearts; dummy then bid clubs. Q J 6 and Q J 3 score
// alike as partner's suits, but the clubs lie under dummy's length, where the queen led sets up
// nothing dummy does not hold: the tie goes to the hearts. Without dummy's clubs the greater
// holding still takes it.
TEST(OpeningLead, EqualScoresInPartnersSuitsGoToTheOneTheDeclaringSideDidNotBid) {
  struct Case {
    int dummysClubs;
    int want;
  };
  const Case cases[] = {{4, HEARTS}, {0, CLUBS}};
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand("JT876.QJ3.T5.QJ6");
    r.mShowLength(EAST, CLUBS, 4);
    r.mShowLength(EAST, HEARTS, 4);
    r.mShowLength(SOUTH, DIAMONDS, 5);
    r.mShowLength(NORTH, SPADES, 4);
    r.mShowLength(NORTH, CLUBS, c.dummysClubs);
    COpeningLeadSituation s = r.mLead(WEST, BID(3, DIAMONDS), SOUTH);
    const sCard lead = s.mComputeOpeningLead(nullptr);
    EXPECT_EQ(lead.m_suit, c.want) << "dummy's clubs " << c.dummysClubs;
    EXPECT_EQ(lead.m_mask, QUEEN) << "dummy's clubs " << c.dummysClubs;
  }
}

// At notrump A K x x and A K x x x lead the fourth highest, keeping the link with partner; with
// six cards or more the suit wants only the queen and jack to fall, and a spot gives declarer's
// Q x or J x x a trick the top card would not: the top card is led (the ace where the agreement
// leads it from A K T 9, else the king, though the agreement for A K x x x or longer names the
// fourth highest), also in the leader's own bid suit.
TEST(OpeningLead, AtNotrumpALongAceKingIsLedFromTheTop) {
  struct Case {
    const char* hand;
    int shown;  // the spades West showed in the auction
    int want;
  };
  const Case cases[] = {{"AKT9764.T98.7.32", 5, ACE},
                        {"AKT976.T98.73.32", 0, ACE},
                        {"AKT852.Q7.KT98.7", 0, KING},
                        {"AK7643.96.KT86.5", 5, KING},
                        {"AKT97.T982.73.32", 0, NINE},
                        {"AK97.T982.732.32", 0, SEVEN}};
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand(c.hand);
    if (c.shown) r.mShowLength(WEST, SPADES, c.shown);
    COpeningLeadSituation s = r.mLead(WEST, BID(3, NOTRUMP), SOUTH);
    const sCard lead = s.mComputeOpeningLead(nullptr);
    EXPECT_EQ(lead.m_suit, SPADES) << c.hand;
    EXPECT_EQ(lead.m_mask, c.want) << c.hand << " card " << lead.m_mask;
  }
}

// Against 1NT North leads from A Q J x x: the queen, the top of the touching honours under the
// ace, whatever the agreement for A Q J x says of its fourth highest; a spot gives declarer's
// king or ten a cheap trick. The agreed queen of A Q J 9 stands as it is.
TEST(OpeningLead, AtNotrumpTheQueenOfAceQueenJackIsNotUnderledByTheAgreement) {
  struct Case {
    const char* hand;
    int want;
  };
  const Case cases[] = {{"54.AQJ643.AQ3.T7", QUEEN}, {"54.AQJ85.Q73.T72", QUEEN}, {"54.AQJ95.Q73.T72", QUEEN}};
  for (const Case& c : cases) {
    const sCard lead = NorthsLead(c.hand, BID(1, NOTRUMP));
    EXPECT_EQ(lead.m_suit, HEARTS) << c.hand;
    EXPECT_EQ(lead.m_mask, c.want) << c.hand << " card " << lead.m_mask;
  }
}

// Declarer bid hearts; the leader's K Q J x there is led from the top, whatever the agreement for
// the opponents' suits says of four-card holdings. An agreed card inside the run or above it (the
// ace of A K Q J) still stands.
TEST(OpeningLead, TheTopOfThreeTouchingHonoursIsLedInTheOpponentsSuit) {
  struct Case {
    const char* hand;
    int agreed;  // the agreed positions for K Q J x in the opponents' suit at notrump, 0 the default
    int want;
  };
  const Case cases[] = {{"K5.KQJ6.975.8432", 0, KING},
                        {"K5.KQJ6.975.8432", 2048, QUEEN},
                        {"K5.AKQJ6.97.843", 0, ACE}};  // the agreed ace from A K Q J in their suit
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    if (c.agreed != 0)
      r.profiles[1].m_aChosenOppSuitOpeningLeadsAgainstNotrump[FindLeadPatternVsNT28(0, 0x0E00, 0x1E00, 0, 4, 13)] =
          c.agreed;
    r.hands[WEST] = Hand(c.hand);
    r.mShowLength(SOUTH, HEARTS, 4);
    COpeningLeadSituation s = r.mLead(WEST, BID(3, NOTRUMP), SOUTH);
    const sCard lead = s.mComputeOpeningLead(nullptr);
    EXPECT_EQ(lead.m_suit, HEARTS);
    EXPECT_EQ(lead.m_mask, c.want) << c.hand << " agreed " << c.agreed;
  }
}

// Declarer bid clubs and hearts, dummy spades and diamonds; West leads from A Q 7 5 3 2 of clubs.
// Against 6NT the rules cash the ace, and the agreement for the opponents' suits, which leads a
// spot, leaves it there; against 3NT the agreed spot stands.
TEST(OpeningLead, AgainstASlamTheAceIsNotUnderledByTheAgreement) {
  struct Case {
    TCall contract;
    int wantSuit;
    bool wantAce;
  };
  const Case cases[] = {{BID(6, NOTRUMP), CLUBS, true}, {BID(3, NOTRUMP), CLUBS, false}};
  for (const Case& c : cases) {
    playtest::sSituationRecords r;
    r.hands[WEST] = Hand("T4.8.J932.AQ7532");
    r.mShowLength(SOUTH, CLUBS, 3);
    r.mShowLength(SOUTH, HEARTS, 5);
    r.mShowLength(NORTH, SPADES, 6);
    r.mShowLength(NORTH, DIAMONDS, 4);
    COpeningLeadSituation s = r.mLead(WEST, c.contract, SOUTH);
    const sCard lead = s.mComputeOpeningLead(nullptr);
    EXPECT_EQ(lead.m_suit, c.wantSuit) << c.contract;
    EXPECT_EQ(lead.m_mask == ACE, c.wantAce) << c.contract << " card " << lead.m_mask;
  }
}

TEST(OpeningLead, RandomLeadIsTheSameCardForTheSameHandOnTheFirstCall) {
  playtest::sSituationRecords r;
  r.profiles[1].m_randomCalls = true;
  r.hands[WEST] = Hand("AKQ2.T9.J876.543");
  COpeningLeadSituation s = r.mLead(WEST, BID(4, HEARTS), SOUTH);
  const sCard lead = s.mComputeOpeningLead(nullptr);
  EXPECT_NE(r.hands[WEST].m_holdings[lead.m_suit] & lead.m_mask, 0);
}

struct AroundDummyCase {
  bool dummyAfterMe;
  const char* mine;
  const char* dummy;
  int want;
};

TEST(CardFunctions, LeadsAroundDummy) {
  const AroundDummyCase cases[] = {
      {false, "AQT54...", "J6...", ACE | QUEEN | FIVE},
      {false, "AKQT5...", "J6...", 0},
  };
  for (const AroundDummyCase& c : cases) {
    const sHand mine = Hand(c.mine);
    const sHand dummy = Hand(c.dummy);
    EXPECT_EQ(LookUpCardCombination(nullptr, c.dummyAfterMe, mine.m_holdings[SPADES], mine.m_lengths[SPADES],
                                    dummy.m_holdings[SPADES], dummy.m_lengths[SPADES]),
              c.want)
        << c.mine << " against " << c.dummy;
  }
}

TEST(CardFunctions, SmallHoldingFunctions) {
  EXPECT_EQ(TopSequenceLength(ACE | KING | QUEEN | FIVE), 3);
  EXPECT_EQ(TopSequenceLength(KING | FIVE), 1);
  EXPECT_EQ(TopSequenceLength(0), 0);
  EXPECT_EQ(RankNumber(ACE), 12);
  EXPECT_EQ(RankNumber(DEUCE), 0);
  EXPECT_EQ(NthLowestCard(2, SIX), 0);
  EXPECT_EQ(NthLowestCard(1, ACE | SIX), SIX);
  EXPECT_EQ(CardAndBelow(16), 31);
  EXPECT_EQ(CardAndBelow(0), 0);
}

TEST(LeadCards, TrivialHoldingsAndTheFiveLevelKing) {
  sPairProfile profile;
  profile.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstSuitKingFromAKxAtFiveLevelPlus] = true;
  const sRange none{0, 13};
  const sHand singleton = Hand("K.5432.5432.5432");
  EXPECT_EQ(ChooseLeadCardsInSuit(SPADES, singleton, profile, none, none, none, none, BID(3, NOTRUMP), false), KING);
  const sHand voidSuit = Hand(".65432.65432.432");
  EXPECT_EQ(ChooseLeadCardsInSuit(SPADES, voidSuit, profile, none, none, none, none, BID(3, NOTRUMP), false), 0);
  const sHand akx = Hand("AK5.5432.5432.32");
  EXPECT_EQ(ChooseLeadCardsInSuit(SPADES, akx, profile, none, none, none, none, BID(5, HEARTS), false), KING);
  const sHand ak = Hand("AK.65432.5432.32");
  EXPECT_NE(ChooseLeadCardsInSuit(SPADES, ak, profile, none, none, none, none, BID(5, HEARTS), false), 0);
}

TEST(LeadCards, TrumpParityChoosesTheSpotCard) {
  struct Case {
    int parity;
    int want;
  };
  // Trumps 7 4 2: odd length.
  const Case cases[] = {{2, FOUR}, {3, DEUCE}, {1, FOUR}};
  for (const Case& c : cases) {
    sPairProfile profile;
    profile.m_signalParameters.m_trumpParityWhenLeading = c.parity;
    const sHand hand = Hand("742.65432.5432.3");
    const sShownLeadLengths shown;
    const int cards =
        CSignalChoices::mUnbidOpeningLeadsAgainstSuit(SPADES, hand, profile, shown, BID(4, SPADES), 0, false);
    EXPECT_EQ(cards & 0xFF, c.want) << "parity " << c.parity;
  }
}

TEST(LeadCards, EveryCardOfTheSetIsTheLeadersOwn) {
  // Whatever the agreements say, the set holds only cards of the suit led.
  sPairProfile profile;
  const sRange none{0, 13};
  for (int seed = 1; seed <= 300; ++seed) {
    const CDeal deal(seed);
    const sHand& hand = deal.mHand(WEST);
    for (int strain = 0; strain <= 4; ++strain)
      for (int suit = 0; suit < 4; ++suit) {
        const int cards =
            ChooseLeadCardsInSuit(suit, hand, profile, none, none, none, none, BID(4, strain), seed % 2 == 0);
        EXPECT_EQ(cards & ~hand.m_holdings[suit], 0) << "deal " << seed << " suit " << suit;
        if (hand.m_lengths[suit] > 0) {
          EXPECT_NE(cards, 0) << "deal " << seed << " suit " << suit << " strain " << strain;
        }
      }
  }
}

}  // namespace
