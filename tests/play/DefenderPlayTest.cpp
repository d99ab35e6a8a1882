// The defenders' card play: small positions where one rule decides, and the cards the
// partnership's lead and signal agreements allow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/HoldingSpec.h"
#include "play/DefenderCards.h"
#include "play/DoubleDummyCardCheck.h"
#include "play/LeadCards.h"
#include "tests/play/DefenceFixture.h"

namespace {

using playtest::Card;
using playtest::sDefenceTable;

constexpr int N = 0, E = 1, S = 2, W = 3;

std::string CardText(const sCard& c) { return c.mSuitName() + c.mRankName(); }

// --- Whole decisions -------------------------------------------------------------------------

TEST(DefenderCard, TopCardsThatCoverTheSuitAreCashedFromTheTop) {
  // West leads from A K Q 4 3 with dummy's 6 5 and only the 8 and 7 unseen.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("65.AKQ.AKQ.AKQJ", "8.JT9.JT9.T9876", "7.8765.8765.543", "AKQ43.432.432.2");
  t.mTrick({"SJ", "S2", "ST", "S9"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "SA");
}

TEST(DefenderCard, DummysJackLedToKingQueenSmallIsCoveredWithTheQueen) {
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands("AKQ.J76.KQ.AKQJ", "654.KQ5.JT.T987", "JT987.AT98.87.6", "32.432.543.5432");
  t.mTrick({"D2", "DA", "D9", "D6"});
  t.mTrick({"HJ"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)), "HQ");
}

TEST(DefenderCard, ASingletonOfTheSuitLedIsPlayedAtOnceAndTheMemoryWaits) {
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands("AKQ.J76.KQ.AKQJ", "6543.KQ54.JT8.T", "JT987.AT98.7.98", "2.32.543.765432");
  t.mTrick({"D2", "DA", "D9", "D6"});
  t.mTrick({"CA"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)), "C10");
  EXPECT_EQ(t.m_memory.m_recordedTrick, 0);
}

TEST(DefenderCard, TheRuleOfElevenAtTrickOneCountsOnlyAFourthBestLead) {
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    const char* lead;
    const char* want;
  } cases[] = {
      // West's 7 from 7 4 3 is top of three small: the count would give declarer nothing above
      // the 7, yet South holds A J 8. East plays the ten over dummy's Q 9 and does not let the
      // 8 win.
      {"from three small", "432.Q9.AKQJ.432", "765.KT5.8765.765", "AKQ.AJ86.T9.AKQJ", "JT98.43.432.T98", "H7", "H10"},
      // West's 5 from K J 8 5 can only be fourth best: with declarer void, East lets it win.
      {"fourth best", "432.A96.AKQ.432", "765.QT743.765.65", "AKQJ..JT98.AKQJT", "T98.KJ8.432.987", "H5", "H3"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands(c.north, c.east, c.south, c.west);
    t.mTrick({c.lead, "H2"});
    EXPECT_EQ(CardText(t.mDefendersCard(E)), c.want) << c.name;
  }
}

TEST(DefenderCard, BehindADummyWithoutEntriesTheAceIsHeldUpWhenDummyLeadsItsLongSuit) {
  // Against 3 notrump dummy has won the spade ace and leads its long suit; West, last to play,
  // holds the ace. Where dummy has no entry outside, the ace waits until declarer has no card of
  // the suit left to reach dummy's honours; with dummy's heart ace an entry it waits for nothing,
  // nor where dummy's small card led leaves it no more cards than the other hands hold.
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    std::vector<const char*> first, second;
    const char* want;
  } cases[] = {
      // The club king from K Q J T 9; declarer has two clubs.
      {"an honour led", "2.432.432.QJT9", "987.T65.T65.85", "54.AKQJ.AKQJ.7", "QJT.987.987.A32",
       {"SK", "SA", "S6", "S3"}, {"CK", "C4", "C6"}, "C2"},
      // The diamond three from K Q 9 7 5 3, and declarer's jack of J 2 wins it.
      {"a small card led", "54.432.KQ975.2", "987.T987.T4.98", "6.AKQJ.2.AKQJT", "QJT.65.A6.76543",
       {"SK", "SA", "S2", "S3"}, {"D3", "D8", "DJ"}, "D6"},
      {"an entry outside", "54.A32.KQ975.2", "987.T987.T4.98", "6.KQJ4.2.AKQJT", "QJT.65.A6.76543",
       {"SK", "SA", "S2", "S3"}, {"D3", "D8", "DJ"}, "DA"},
      // The three from K Q 8 3, and five diamonds out besides dummy's K Q 8: no long cards to kill.
      {"no long cards", "54.432.KQ8.2", "987.T987.T97.9", "6.AKQJ.54.AKQJ", "QJT.65.A2.76543",
       {"SK", "SA", "S2", "S3"}, {"D3", "D6", "DJ"}, "DA"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands(c.north, c.east, c.south, c.west);
    t.mTrick({c.first[0], c.first[1], c.first[2], c.first[3]});
    t.mTrick({c.second[0], c.second[1], c.second[2]});
    EXPECT_EQ(CardText(t.mDefendersCard(W)), c.want) << c.name;
  }
}

TEST(DefenderCard, BehindDeclarersLeadTowardsDummysLongSuitTheAceIsHeldUpOnlyWhenDummyHasNoWayIn) {
  // Against 3 notrump declarer leads the diamond nine towards dummy's K Q J 4 3 and dummy plays
  // low; East, last to play, holds A 7. With no ace outside in dummy the ace waits, so that the
  // suit dies with declarer's diamonds; with dummy's heart ace a way in it waits for nothing and
  // only gives declarer a trick in time.
  struct Case {
    const char* name;
    const char* north;
    const char* south;
    const char* want;
  } cases[] = {
      {"no way in", "54.Q32.KQJ43.432", "AK.AKJ4.T96.AKQJ", "D7"},
      {"the heart ace outside", "54.A32.KQJ43.432", "AK.KQJ4.T96.AKQJ", "DA"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands(c.north, "QJT98.T98.A7.T98", c.south, "7632.765.852.765");
    t.mTrick({"S2", "S4", "S8", "SK"});
    t.mTrick({"D9", "D2", "D3"});
    EXPECT_EQ(CardText(t.mDefendersCard(E)), c.want) << c.name;
  }
}

TEST(DefenderCard, TopCardsThatCoverTheSuitWaitWhenDummyStillToPlayRuffs) {
  // Against 4 spades declarer leads the 7 from Q 7 towards dummy, void in hearts with trumps.
  // West's K 9 5 covers the suit, but the king would be ruffed and make declarer's queen good.
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands("KQ4.-.QJ54.Q983", "9876.-.T9876.JT", "AJT53.Q.AK.K7", "2.K95.32.A6542");
  t.mTrick({"H3", "H6", "HA", "H4"});
  t.mTrick({"HT", "HJ", "H2", "H8"});
  t.mTrick({"H7"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "H5");
}

TEST(DefenderCard, TopCardsThatCoverTheSuitDoNotOvertakePartnersWinningCard) {
  // West led from A 8 6 4 3 against 3 notrump; East won the jack and returns the king. West's
  // A 8 6 3 cover what dummy's Q T and partner's last spade can hold, but the king is winning:
  // the ace over it would only spend a spade trick on partner's and let dummy's ten score later.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("QT.K65.AK4.Q876", "2.T984.Q765.43", ".AJ3.T98.AKJ92", "A863.Q72.J32.T5");
  t.mTrick({"S4", "S9", "SJ", "S5"});
  t.mTrick({"SK", "S7"});
  EXPECT_NE(CardText(t.mDefendersCard(W)), "SA");
}

TEST(DefenderCard, AtNotrumpTheAceDoesNotOvertakePartnersQueenWithOnlyTheKingBetween) {
  // Against 3 notrump East's seven of A J 8 7 4 won the first spade and West, in with the heart
  // king, returns the queen; dummy is out of spades. Declarer's king, if he holds it, takes a
  // trick either way: ducked, East's A J 8 stand over declarer's last spade; the ace now would
  // leave the king a stopper. If West holds the king, the queen wins.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("-.98.AKQT5.983", "AJ84.A7.96.T75", "K9.Q5.J84.AKQ6", "T.JT6.732.J42");
  t.mTrick({"S5", "S3", "S7", "S2"});
  t.mTrick({"H2", "H3", "HK", "H4"});
  t.mTrick({"SQ", "S6"});
  EXPECT_NE(CardText(t.mDefendersCard(E)), "SA");
}

TEST(DefenderCard, SecondHandWithAceQueenOverDeclarersKingWinsWithTheQueen) {
  // Against 3 notrump West's jack and ten of spades have won; North, with K 5 left and West out
  // of the suit, leads the five towards dummy's nine. East's A Q cover the suit, but the queen
  // wins this trick and the ace takes the king later: the ace now would make the king a trick.
  sDefenceTable t(BID(3, NOTRUMP), N);
  t.mHands("K.32.AKQ.AKQ", "AQ.87.987.987", "9.6.JT32.JT32", ".QJT9.654.654");
  t.mTrick({"S3", "S6", "SJ", "S2"});
  t.mTrick({"ST", "S4", "S7", "S8"});
  t.mTrick({"HK", "HA", "H4", "H5"});
  t.mTrick({"S5"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)), "SQ");
}

TEST(DefenderCard, TheCheapestWinnerStaysWhereTheTopCardWouldMakeDummysHonourGood) {
  // Against 4 spades the top card left over dummy's honour is kept above it whenever a cheaper
  // card wins the trick, though the cards left would not cover every small card out: the top
  // card now would leave dummy's honour to win a later round.
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    std::vector<std::vector<const char*>> tricks;
    const char* want;
  } cases[] = {
      // Last to play with A Q T 8 4 over dummy's king after its jack: four small cards out.
      {"fourth hand", "AKQ..K.A", "2..AQT84.", ".K.753.", "543..2.K",
       {{"H2", "H5", "H6", "HA"}, {"D6", "D9", "DJ"}}, "DQ"},
      // Behind dummy's ten with K J 6 3 after the ace: dummy keeps the queen, declarer two spots.
      {"third hand", "Q.AK..", "KJ63...", "87.QJ..", ".T98..",
       {{"SA", "S4", "S9", "S2"}, {"S5", "ST"}}, "SJ"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, SPADES), S);
    t.mHands(c.north, c.east, c.south, c.west);
    for (const auto& trick : c.tricks) {
      if (trick.size() == 4) t.mTrick({trick[0], trick[1], trick[2], trick[3]});
      if (trick.size() == 3) t.mTrick({trick[0], trick[1], trick[2]});
      if (trick.size() == 2) t.mTrick({trick[0], trick[1]});
    }
    EXPECT_EQ(CardText(t.mDefendersCard(E)), c.want) << c.name;
  }
}

TEST(DefenderCard, BeforeDummysKingAndASmallCardThirdHandKeepsTheAce) {
  // East returns a club against 3 notrump; dummy, last to play, holds K 8. West's A J 9 3: the
  // nine wins the trick or draws the king, and the ace stays over it; the ace now would leave the
  // king to take a trick later.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("AKQ9.AKQ.876.K8", "JT.JT9.JT9.Q76", "8762.87632..T4", "543.54.Q54.AJ93");
  t.mTrick({"DK", "D2", "DA", "D3"});
  t.mTrick({"C5", "C2"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "C9");
}

TEST(DefenderCard, BeforeDummysAceJackInTrumpsThirdHandKeepsTheKingWithSmallTrumpsBelowIt) {
  // Against 4 spades by West, South leads the spade five and declarer plays the ten; dummy, last
  // to play, holds A J 4 3. North's K 7 6 2: the king cannot win the trick and would only fall to
  // the ace, where kept with small trumps to follow under the ace it takes a trick once the ace has
  // gone. In a side suit the king still makes dummy spend the ace rather than let the jack win,
  // for declarer may ruff the later rounds.
  struct Case {
    const char* name;
    int contract;
    bool king;
  } cases[] = {{"trumps", BID(4, SPADES), false}, {"side suit", BID(4, HEARTS), true}};
  for (const Case& c : cases) {
    sDefenceTable t(c.contract, W);
    t.mHands("K762.QT82.-.T874", "AJ43.-.AK764.K95", "-.A976.T95.AQ32", "Q98.J.QJ832.J6");
    t.mTrick({"H5", "H3", "HK", "H4"});
    t.mTrick({"S5", "ST"});
    const std::string card = CardText(t.mDefendersCard(N));
    EXPECT_EQ(card[0], 'S') << c.name;
    EXPECT_EQ(card == "SK", c.king) << c.name << ": " << card;
  }
}

TEST(DefenderCard, ThirdHandPlaysHighFromThreeSmallOnlyWhenItBeatsDummysCard) {
  // West leads the heart three against 4 spades; East holds 8 7 2 behind dummy's A 5 4. Over
  // dummy's four the seven (as good as the eight) makes declarer spend the nine or better; the
  // two would let the four win. Under dummy's ace no card helps, and the two discourages.
  struct Case {
    const char* dummysCard;
    const char* want;
  } cases[] = {{"H4", "H7"}, {"HA", "H2"}};
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, SPADES), S);
    const bool ace = c.dummysCard[1] == 'A';
    t.mHands(ace ? "AKQ.54.AKQJ.432" : "AKQ.A5.AKQJ.432", "654.872.T987.765", "JT987.QT9.65.AKQ", "32.KJ6.432.JT98");
    t.mTrick({"H3", c.dummysCard});
    EXPECT_EQ(CardText(t.mDefendersCard(E)), c.want) << "dummy's " << c.dummysCard;
  }
}

TEST(DefenderCard, AtNotrumpTheAceDoubletonGoesOnPartnersKingLedUnlessDummyHoldsLength) {
  // Against 3 notrump West leads the heart king from K Q J 9 and has no entry outside. East's ace
  // kept would win the second round and leave East with no heart to return: the ace goes on the
  // king and the four goes back to West's queen. With four hearts to the ten in dummy the suit
  // never runs, and the ace on the king would spend two honours on one trick. Dummy's T 9 6 fall
  // on the ace and king, the queen and the jack: the ace goes on the king again.
  struct Case {
    const char* north;
    const char* south;
    const char* west;
    const char* dummysCard;
    bool unblocks;
  };
  for (const Case& c : {Case{"K75.7..", "AQJ.8..", ".KQJ9..", "H7", true},
                        Case{".T872..", "AQ.96..", ".KQJ5..", "H2", false},
                        Case{".T96.2.", "A.85.A.", ".KQJ3..", "H6", true}}) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands(c.north, "94.A4..", c.south, c.west);
    t.mTrick({"HK", c.dummysCard});
    EXPECT_EQ(CardText(t.mDefendersCard(E)) == "HA", c.unblocks) << "dummy " << c.north;
  }
}

TEST(DefenderCard, AtASuitContractTheKingDoubletonStaysUnderPartnersQueenLedAfterTheAceHasGone) {
  // Against 4 spades dummy's heart ace took West's two, and West, in with the diamond ace, leads the
  // queen. East holds K 4: the queen is now the second card out, but led with the king in East's
  // hand it promises no jack, and the king on it would spend two cards on one trick for nothing.
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands("K7.T9..", "94.K4..3", "AQJ.53..", "8.J5..2");
  t.mTrick({"H2", "HA", "H6", "H7"});
  t.mTrick({"D3", "D2", "D4", "DA"});
  t.mTrick({"HQ", "H8"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)), "H4");
}

TEST(DefenderCard, AtNotrumpTheJackDoubletonGoesOnPartnersAceAfterHisKingHeld) {
  // Against 1 notrump West leads the heart king from A K 9 8 7 and dummy's T 6 follow twice.
  // East's J 3 under the ace: the three keeps the jack alone, to win the third round and leave
  // East with no heart to return to West's long cards; the jack goes and the three goes back.
  sDefenceTable t(BID(1, NOTRUMP), S);
  t.mHands("KQ5...", "76.J3..", "AJ.Q.A.", ".987..");
  t.mTrick({"HK", "H6", "H4", "H2"});
  t.mTrick({"HA", "HT"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)), "HJ");
}

TEST(DefenderCard, AtNotrumpTheKingStaysUnderPartnersQueenBehindDummysAceAndTen) {
  // West leads the diamond queen against 3 notrump and dummy's A T 5 play low. East's K 9 7 2
  // sit over the ace and the ten: ducked, the queen holds and the king still wins over dummy's
  // ten later. On the queen the king leaves dummy's A T over West's jack and gives dummy two
  // tricks. Behind dummy's A 8 5 the king takes nothing of dummy's with it, and it unblocks.
  struct Case {
    const char* north;
    const char* west;
    bool overtakes;
  } cases[] = {
      {"AKJ86.A5.AT5.KT6", "T9742.KT6.QJ8.J9", false},
      {"AKJ86.A5.A85.KT6", "T9742.KT6.QJT.J9", true},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands(c.north, "Q3.J32.K972.8542", "5.Q9874.643.AQ73", c.west);
    t.mTrick({"DQ", "D5"});
    EXPECT_EQ(CardText(t.mDefendersCard(E)) == "DK", c.overtakes) << "dummy " << c.north;
  }
}

TEST(DefenderCard, BehindDummyPartnersWinnerIsOvertakenWhenTheOvertakingCardLeavesTheRestOfTheSuitTop) {
  // Against 3 notrump East leads the club ten; dummy is void and only declarer's six is unseen.
  // West's A 8 7 4 take every trick of the suit once the ace is on the ten: ducking leaves East on
  // lead with no club to return and West's clubs without an entry.
  sDefenceTable t(BID(3, NOTRUMP), N);
  t.mHands("T98.6543.54.6", "7654.987.98.", "AKQ.AKQJ.KJ.", "J32..T76.A874");
  t.mTrick({"DQ", "D2", "D3", "DA"});
  t.mTrick({"C5", "CJ", "C9", "C2"});
  t.mTrick({"CK", "H2", "C3", "CQ"});
  t.mTrick({"CT", "HT"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "CA");
}

TEST(DefenderCard, BeforeDummyPartnersWinnerIsOvertakenWithTheTopCardWhenTheCardsBelowItAreTopAfterIt) {
  // Against 3 notrump East leads his last diamond, the nine; dummy is void and declarer's five is
  // the only diamond West cannot see. West's jack on the nine leaves the seven above the five:
  // the suit runs from West's hand, where the three left East on lead with no diamond to return.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("AQJ9.75..K98", "7653.T962..", "K82.AQJ4.5.", "T4.K8.J73.64");
  t.mTrick({"DT", "DQ", "D2", "D6"});
  t.mTrick({"C7", "C5", "CQ", "CA"});
  t.mTrick({"DK", "H3", "D8", "DA"});
  t.mTrick({"C2", "C3", "CT", "CJ"});
  t.mTrick({"D9", "D4"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "DJ");
}

TEST(DefenderCard, BeforeDummyPartnersHonourIsOvertakenWhenHeCanHoldNoMoreThanTheOneUnseenCard) {
  // Against 2 notrump North leads the diamond five and South's jack wins; South returns the queen
  // and declarer plays the seven. The ace is the only diamond North cannot see: South's queen was
  // his last card or he holds the ace too. Ducked, the queen leaves South on lead with no diamond
  // and North's K 9 8 4 2 cut off; the king wins the trick, dummy's ten below it, and North plays
  // on at once to drive out the ace. With the ten unseen too, South may hold it and go on with
  // the suit himself: the king waits.
  struct Case {
    const char* east;
    const char* west;
    bool overtakes;
  };
  for (const Case& c : {Case{"AT86.A98.T.A732", "Q53.KJ76.A.J54", true},
                        Case{"AT86.A98..A7432", "Q53.KJ76.AT.J5", false}}) {
    sDefenceTable t(BID(2, NOTRUMP), W);
    t.mHands("KJ94.Q32.K9842.", c.east, "72.T54..KQT986", c.west);
    t.mTrick({"D5", "D6", "DJ", "D3"});
    t.mTrick({"DQ", "D7"});
    EXPECT_EQ(CardText(t.mDefendersCard(N)) == "DK", c.overtakes) << "dummy " << c.east;
  }
}

TEST(DefenderCard, BeforeDummyPartnersWinnerIsOvertakenToCashTheTricksThatDefeatTheContract) {
  // Against 3 notrump, the defence one trick in, East leads the spade eight; declarer plays the two
  // and dummy's 6 5 3 cannot beat it. West's nine wins the trick as surely as the eight, and puts
  // West on lead with the club A K Q: the trick and the clubs defeat the contract, where the seven
  // leaves East on lead with no club to reach them.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("653.T.QJT98.JT9", "AJT.98.32.8765", "KQ4.KQJ.AK.432", "97.543.7654.AKQ");
  t.mTrick({"H6", "H7", "HA", "H2"});
  t.mTrick({"S8", "S2"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "S9");
}

TEST(DefenderCard, BehindDummyPartnersWinnerIsNotOvertakenWhenDeclarerAndDummyAreOutOfTheSuit) {
  // East cashed the heart ace and king and leads the ten; declarer and dummy are out of hearts
  // and East keeps the eight. West's jack on the ten would waste a trick and leave the eight
  // above West's 7 6 4: ducking lets the ten hold and the eight come through to the jack.
  sDefenceTable t(BID(3, NOTRUMP), N);
  t.mHands("AKQ..AKQ.AK", "65432.8.6.", "JT9..JT.QJ", "87.J764.9.T");
  t.mTrick({"HA", "H2", "H5", "H3"});
  t.mTrick({"HK", "HQ", "H9", "C2"});
  t.mTrick({"HT", "C3"});
  EXPECT_NE(CardText(t.mDefendersCard(W)), "HJ");
}

TEST(DefenderCard, BehindDummysKingQueenTheAceWinsWhenTheOnlyCardTheTenFinessesAgainstIsUnseen) {
  // Against 4 hearts East leads the spade three; dummy plays low from K Q 9 5 2. The jack is the
  // only spade West cannot see: declarer holds it alone or is void and ruffs, so the ten can
  // never win the trick, and the ace takes it for partner's ruff.
  sDefenceTable t(BID(4, HEARTS), N);
  t.mHands("J.AKQJT9.AK32.32", "3.865.T987.A9854", "KQ952.432.QJ.KQJ", "AT8764.7.654.T76");
  t.mTrick({"S3", "S2"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "SA");
}

TEST(DefenderCard, BehindDummysHonoursPartnersLeadThatDeniesTheCardAboveIsTakenWithTheAce) {
  // Partner's lead denies the card just above it, which declarer then holds behind it: a ducked
  // trick would be declarer's. With the suit's length in West's hand and dummy's partner is short,
  // and in a suit contract the ace takes the trick for the suit back and partner's ruff. At
  // notrump nothing is ruffed and West, behind dummy's honours, waits with the ace.
  //   - against 4 spades East leads the heart jack and dummy plays low from K 5 2: the jack
  //     denies the queen, one of the three hearts West cannot see;
  //   - against 4 hearts East leads the spade ten and dummy plays low from Q J 9 7 2: with the
  //     jack and the nine in dummy the ten denies the king (partner leads low from K T x and the
  //     king from K T).
  struct Case {
    const char* name;
    TCall contract;
    const char* hands[4];
    const char* lead;
    const char* dummysCard;
    const char* ace;
    bool takes;
  } cases[] = {
      {"jack led, 4S", BID(4, SPADES), {"AKQJT.Q87.AK4.K5", "8763..QJ62.Q764", "952.K5.9853.AJ8", "4.AT9643.T7.T932"},
       "HJ", "H2", "HA", true},
      {"jack led, 3NT", BID(3, NOTRUMP), {"AKQJT.Q87.AK4.K5", "8763..QJ62.Q764", "952.K5.9853.AJ8", "4.AT9643.T7.T932"},
       "HJ", "H2", "HA", false},
      {"ten led, 4H", BID(4, HEARTS), {"K64.AKQJT.AK4.K5", ".84.QJT92.QJT98", "QJ97.976.853.32", "A853.532.76.A764"},
       "ST", "S2", "SA", true},
      {"ten led, 3NT", BID(3, NOTRUMP), {"K64.AKQJT.AK4.K5", ".84.QJT92.QJT98", "QJ97.976.853.32", "A853.532.76.A764"},
       "ST", "S2", "SA", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(c.contract, N);
    t.mHands(c.hands[0], c.hands[1], c.hands[2], c.hands[3]);
    t.mTrick({c.lead, c.dummysCard});
    const std::string card = CardText(t.mDefendersCard(W));
    if (c.takes)
      EXPECT_EQ(card, c.ace) << c.name;
    else
      EXPECT_NE(card, c.ace) << c.name;
  }
}

TEST(DefenderCard, BehindDummysKingPartnersTenIsTakenWithTheQueenWhenDeclarerMayHoldTheJack) {
  // Against 4 hearts North leads the diamond ten and dummy plays low from K 9 7 3. The jack is
  // unseen and the ten denies it: left to hold, the ten loses to declarer's jack, while South's
  // queen over dummy's king is sure to win the trick.
  sDefenceTable t(BID(4, HEARTS), W);
  t.mHands("KT8.9.T2.JT97653", "7632.876.K973.Q8", "54.5432.AQ8654.2", "AQJ9.AKQJT.J.AK4");
  t.mTrick({"DT", "D3"});
  EXPECT_EQ(CardText(t.mDefendersCard(S)), "DQ");
}

TEST(DefenderCard, AtASuitContractThirdHandTakesTheAceOnPartnersShortSuitSwitch) {
  // Against 2 spades West cashes the diamond ace and switches to the heart ten; dummy's Q 6 5 4
  // play low. East holds A J 9 8 7 3: only the king and the two are unseen, so West's ten is a
  // singleton or a doubleton. The ace takes the trick that declarer's king would take over a low
  // heart, and the heart back gives West his ruff or drops the bare king.
  sDefenceTable t(BID(2, SPADES), S);
  t.mHands("AQ9.Q654.T.KQ954", "K4.AJ9873.975.T8", "JT632.K2.Q8642.3", "875.T.AKJ3.AJ762");
  t.mTrick({"DA", "DT", "D5", "D2"});
  t.mTrick({"HT", "H4"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)), "HA");
}

TEST(DefenderCard, AtASuitContractThirdHandTakesTheAceOverDummysCardOnPartnersShortLead) {
  // Partner leads a side suit in which only two cards are unseen, so his card is a singleton or
  // from a doubleton, and dummy's card beats it. The cheapest card above dummy's loses to
  // declarer's honour whenever he holds one, and the ace kept meets his ruff on the next round:
  // the ace takes the trick now, for partner's ruff or over declarer's bare honour. Where no card
  // out beats a card below the ace, that one wins the trick as surely.
  struct Case {
    const char* name;
    TCall contract;
    int declarer;
    const char* hands[4];
    const char* trick[2];
    int seat;
    const char* want;
  };
  const Case cases[] = {
      {"A T 9 8 7 4 2 behind dummy's K Q 6", BID(4, HEARTS), N,
       {"AT3.AKQT54.97.J3", "Q72.J63.JT8654.", "KJ84.72.AK32.KQ", "965.98.Q.AT98742"}, {"C5", "C6"}, W, "CA"},
      {"A J T 7 6 behind dummy's Q 9 8 5 3", BID(2, SPADES), E,
       {"T.K32.AJT76.T964", "AJ743.A98.K.J873", "KQ982.J76.2.KQ5", "65.QT54.Q983.A2"}, {"D4", "D5"}, N, "DA"},
      {"A K J T 7 6 behind dummy's Q 9 8 5 3, the four the only card out", BID(2, SPADES), E,
       {"T.K32.AKJT76.T96", "AJ743.A98.4.J873", "KQ982.J76..KQ5", "65.QT54.Q983.A2"}, {"D2", "D5"}, N, "D7"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(c.contract, c.declarer);
    t.mHands(c.hands[0], c.hands[1], c.hands[2], c.hands[3]);
    t.mTrick({c.trick[0], c.trick[1]});
    EXPECT_EQ(CardText(t.mDefendersCard(c.seat)), c.want) << c.name;
  }
}

TEST(DefenderCard, AtASuitContractThirdHandTakesTheAceOnPartnersOpeningTenFromThreeCardsAtMost) {
  // Against 4 hearts East leads the spade ten and dummy plays low from K 7 5 3. West holds
  // A 9 6 2: with the nine in sight the ten is no card of an inner run, and from the queen or the
  // jack above it East would have led another card, so it comes from three cards at most and
  // declarer holds the queen and the jack. The ace takes the trick and the spade back gives East
  // his ruff. Where the nine, the eight and the seven are unseen (West holding A J 4 2) the ten may
  // be the top of T 9 8 7, and the ace waits.
  struct Case {
    const char* name;
    const char* north;
    const char* west;
    bool ace;
  } cases[] = {{"nine in sight", "QJ84.KQT4.AJ7.K4", "A962.963.K.J8753", true},
               {"nine, eight and seven unseen", "Q987.KQT4.AJ7.K4", "AJ42.963.K.J8753", false}};
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, HEARTS), N);
    t.mHands(c.north, "-.AJ.T96432.QT92", "K75.8752.Q85.A6", c.west);
    t.mTrick({"ST", "S3"});
    EXPECT_EQ(CardText(t.mDefendersCard(W)) == "SA", c.ace) << c.name;
  }
}

TEST(DefenderCard, ThirdHandTakesTheAceOnPartnersSwitchToTheSuitDeclarerBid) {
  // Against 2 spades West cashes the diamond ace and switches to the heart ten; dummy's Q 6 5
  // play low. Five hearts are unseen from East's A 9 7 4, but declarer bid four of them: the ten
  // is a singleton or from a doubleton. The ace takes the trick that declarer's king would take
  // over a low heart, and the heart back gives West his ruff.
  sDefenceTable t(BID(2, SPADES), S);
  t.m_r.shown[S].m_Length[HEARTS].min = 4;
  t.mHands("Q94.Q65.T9.KQ54", "K3.A974.Q74.T83", "AJT652.KJ832..A", "87.T.KJ86.J9762");
  t.mTrick({"DA", "D5", "D2", "D3"});
  t.mTrick({"HT", "H5"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)), "HA");
}

TEST(DefenderCard, AtASuitContractThirdHandTakesTheAceWhenPartnersLowLeadDeniesTheHonoursAboveTheTen) {
  // Against 4 spades West leads the heart two and dummy plays low from J 8 6. East holds
  // A T 9 7 4, and the king and the queen are unseen: West would have led the king from K Q, so
  // declarer holds one of them and the ten, finessing against dummy's jack, loses to it. The ace
  // drops declarer's bare queen.
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands("KQ43.J8.A75.K62", "85.AT974.J96.Q83", "AJT972.Q.KQ4.AJ5", "6.K53.T832.T974");
  t.mTrick({"H2", "H6"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)), "HA");
}

TEST(DefenderCard, AtNotrumpThirdHandFinessesTheQueenFromAceQueenAgainstTheUnseenKing) {
  // Against 3 notrump West leads the diamond seven and dummy plays low. East's queen wins if West
  // holds the king; if declarer holds it, the ace would only make it a trick. With the jack too
  // the jack does what the queen does.
  struct Case { const char* east; const char* west; const char* want; };
  const Case cases[] = {
      {"765.765.AQT53.76", "T98.T984.J87.T54", "DQ"},
      {"765.765.AQJ53.76", "T98.T984.T87.T54", "DJ"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands("AK2.KQ3.64.QJ982", c.east, "QJ43.AJ2.K92.AK3", c.west);
    t.mTrick({"D7", "D4"});
    EXPECT_EQ(CardText(t.mDefendersCard(E)), c.want) << "East's diamonds of " << c.east;
  }
}

TEST(DefenderCard, BehindDummysJackThirdHandPlaysTheTenFromKingTen) {
  // Against 3 notrump West leads the spade three and dummy plays low from J 9 2. East's ten does
  // what the king does if West holds the queen, and keeps the king over dummy's jack if declarer
  // holds it.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("J9.AKQ.AKQ2.543", "KT54.765.765.762", "A6.JT98.JT98.AKQ", "Q87.432.43.JT98");
  t.mTrick({"S3", "S2"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)), "S10");
}

TEST(DefenderCard, ReturningPartnersSuitFromKingQueenBelowDummysAceLeadsAnHonour) {
  // East led a spade against 3 notrump and West won the jack. West's K Q 5 4 sit below dummy's
  // A 3 with declarer's ten still out: a small spade would let the ten win, an honour drives out
  // the ace and leaves the other one the best spade.
  sDefenceTable t(BID(3, NOTRUMP), N);
  t.mHands("T.AK2.AQ92.K943", "76.T9876.8765.5", "A3.QJ4.KJT3.AQ2", "KQ54.53.4.JT876");
  t.mTrick({"S9", "S2", "SJ", "S8"});
  const std::string card = CardText(t.mDefendersCard(W));
  EXPECT_TRUE(card == "SK" || card == "SQ") << card;
}

// West led the two from Q 7 2 of East's suit against 2 notrump, declarer's ace took East's jack,
// and West won the heart ace. Dummy's king is bare: it falls on any lead. With East's length
// shown the queen goes under it, and the seven is left to reach East's long cards; the queen
// kept would win the next round and block them.
TEST(DefenderCard, FromAnHonourDoubletonInPartnersLongSuitTheHonourGoesUnderDummysBareKing) {
  sDefenceTable t(BID(2, NOTRUMP), S);
  t.m_r.mShowLength(E, DIAMONDS, 5);
  t.mHands("T2.864.K.J9872", "K5.T.98654.Q43", "AQ9763.QJ9.3.A", "J84.75.Q7.KT65");
  t.mTrick({"D2", "DT", "DJ", "DA"});
  t.mTrick({"HK", "HA", "H3", "H2"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "DQ");
}

TEST(DefenderCard, TopTricksThatSetTheContractAreCashedWhateverTheLengthLeadsAgree) {
  // East won the diamond ace against 5 notrump; the heart ace and king set it, and the rules
  // cash them. The pair's lead from A K x x and A K x x x (fourth best) is for setting up a long
  // suit: it must not turn the cash into a small card that lets dummy's queen win.
  struct Case {
    const char* name;
    const char* east;
    const char* south;
    const char* west;
  } cases[] = {
      {"A K fourth", "5432.AK85..5432", "76.643.654.9876", "JT98.T92.T98.JT"},
      {"A K fifth", "5432.AK852..432", "76.643.54.98765", "JT98.T9.T986.JT"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(5, NOTRUMP), S);
    t.mHands("AKQ.QJ7.KQJ.AKQ", c.east, c.south, c.west);
    t.mTrick({"D7", "D2", "DA", "D3"});
    ASSERT_EQ(t.mSituation(E)->m_defenderExcess, -1) << c.name;
    const std::string card = CardText(t.mDefendersCard(E));
    EXPECT_TRUE(card == "HA" || card == "HK") << c.name << ": " << card;
  }
}

TEST(DefenderCard, ALeadFromTheTopOfThreeTouchingCardsStaysAnHonourInDeclarersSuit) {
  // West won the diamond ace against 3 notrump and leads hearts from K Q J 8 7 through declarer,
  // who bid them. The pair's opening lead in an opponent's suit from K Q J x is the fourth best;
  // at this trick the eight would let dummy's or declarer's small heart win. The rules' king
  // stays.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.m_r.shown[S].m_Length[HEARTS].min = 4;
  t.mHands("765.543.J987.A6", "JT98.2.T54.T987", "AKQ.AT96.KQ.KQJ", "432.KQJ87..5432");
  t.mTrick({"DA", "D6", "D3", "D2"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "HK");
}

TEST(DefenderCard, TheEncouragingCardIsNotASpotThatRanksWithAnHonour) {
  // West leads a heart against 3 notrump and dummy wins with the singleton ace. East, with
  // K J 9 6 4 3 behind declarer's Q 8 7, encourages. After the ten is led the nine ranks with
  // the jack and takes the third round; the six says the same and costs nothing. After the five
  // the ten is unseen and the nine is a spot like the others.
  struct Case {
    const char* west;
    const char* lead;
    const char* want;
  } cases[] = {
      {"543.52.654.JT92", "HT", "H6"},
      {"543.T2.654.JT92", "H5", "H9"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands("AKQ2..KQJ2.8765", "876.KJ9643.A3.43", "JT9.Q87.T987.AKQ", c.west);
    t.mTrick({c.lead, "HA"});
    EXPECT_EQ(CardText(t.mDefendersCard(E)), c.want) << c.lead;
  }
}

TEST(DefenderCard, BehindDummyTheEncouragingCardIsNotTheSpotThatGuardsOverDummysCard) {
  // North leads the club jack against 2 notrump and dummy plays low. South's A Q 9 4 sit over
  // dummy's T 7: with the king and the ten the only cards out above the nine, the nine takes the
  // third round once the ace and queen have drawn them, and spent as a signal it lets the ten or
  // declarer's eight win it. The four keeps it. Where dummy's clubs are all below the nine it
  // guards nothing over dummy, and where dummy's T 7 6 outlast the ace and queen the ten stays
  // over it: either way the nine encourages. Against 4 spades, under partner's heart ace, K J 9 6
  // over dummy's T 8 hold no top card: partner must hear that the king is here, and the nine says
  // so.
  struct Case {
    TCall contract;
    int declarer;
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    const char* lead;
    const char* second;
    const char* want;
  } cases[] = {
      {BID(2, NOTRUMP), W, "AT6.Q643.9653.J5", "Q542.K5.AQJT.T72", "J87.T87.K42.AQ94", "K93.AJ92.87.K863", "CJ", "C2",
       "C4"},
      {BID(2, NOTRUMP), W, "AT6.Q643.9653.J5", "Q542.K5.AQJT.872", "J87.T87.K42.AQ94", "K93.AJ92.87.KT63", "CJ", "C2",
       "C9"},
      {BID(2, NOTRUMP), W, "AT6.Q643.9653.J5", "Q542.K5.AJT.T762", "J87.T87.K42.AQ94", "K93.AJ92.Q87.K83", "CJ", "C2",
       "C9"},
      {BID(4, SPADES), W, "T842.A742.J832.4", "KQ3.T85.94.KQ875", "5.KJ96.QT75.AT96", "AJ976.Q3.AK6.J32", "HA", "H5",
       "H9"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(c.contract, c.declarer);
    t.mHands(c.north, c.east, c.south, c.west);
    t.mTrick({c.lead, c.second});
    EXPECT_EQ(CardText(t.mDefendersCard(S)), c.want) << c.east << " " << c.south;
  }
}

TEST(DefenderCard, UnderDeclarersAceTheCountIsNotGivenWithACardOfTheRunAtTheTop) {
  // Against 3 notrump declarer cashes the diamond ace. East's K Q J 5 keep three tricks over
  // declarer's T 7; the jack as the high card of four would leave the five to lose the third round.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands(".AK2.984.Q7653", "984.983.KQJ5.42", "QJ.QJT.T7.AKJT", "T765.7654.6.98");
  t.mTrick({"SK", "S2", "S3", "SA"});
  t.mTrick({"DA", "D2", "D3"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)), "D5");
}

TEST(DefenderCard, UnderDummysAceTheQueenDoubletonIsNotUnblockedWhenPartnerHasNoLengthToRun) {
  // West leads the club jack against 3 notrump and dummy's ace takes it. With dummy's eight
  // clubs only the king and ten are unseen: West has one club left at most, and East's Q 4
  // keep the queen as a trick of its own beside his king.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("AK.AK.A.98765432", "QJT.QJT.QJT98.Q4", "5432.5432.K432.T", "9876.9876.765.K");
  t.mTrick({"CJ", "CA"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)), "C4");
}

TEST(DefenderCard, UnderDummysAceOnPartnersJackTheKingDoubletonStaysAndTheQueenDoubletonGoes) {
  // West leads the diamond jack against 3 notrump and dummy's ace takes it. The jack denies the
  // queen: East's K 2 hold the top diamond now, a trick of its own, and the king thrown would
  // leave declarer's queen the stopper. From Q 2 the queen goes, so that West's K T 9 can run.
  struct Case {
    const char* east;
    const char* south;
    const char* want;
  } cases[] = {
      {"J64.J432.K2.KQ32", "T987.T986.Q765.4", "D2"},
      {"J64.J432.Q2.KQ32", "T987.T986.K765.4", "DQ"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands("AK5.AK5.8.A9876", c.east, c.south, "Q32.Q7.T943.JT5");
    t.mTrick({"DJ", "DA"});
    EXPECT_EQ(CardText(t.mDefendersCard(E)), c.want) << c.east;
  }
}

TEST(DefenderCard, UnderPartnersAceAfterHisQueenHeldTheKingDoubletonIsUnblocked) {
  // Against 3 notrump North led the diamond queen, which held, South playing the six, and now
  // cashes the ace. The queen promised the jack: North's suit is A Q J and more, and South's K 5
  // kept would win the third round over the jack and strand the rest. Thrown under the ace the
  // king leaves the jack the top diamond. From K 5 4 a small card goes now, and once the king
  // has won the next round the last one leads back to North: nothing is blocked.
  struct Case {
    const char* north;  // the hands after the first trick
    const char* south;
    bool unblocks;
  } cases[] = {
      {"53.9542.J94.73", "Q842.QT76.K5.J6", true},
      {"53.9542.J9.763", "Q842.QT76.K54.J", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), W);
    t.mHands(c.north, "AKT97.A3..T985", c.south, "J6.KJ8.72.AKQ42");
    t.mTrick({"DQ", "D8", "D6", "D3"});
    t.mTrick({"DA", "DT"});
    const std::string card = CardText(t.mDefendersCard(S));
    EXPECT_EQ(card == "DK", c.unblocks) << card << " from " << c.south;
  }
}

TEST(DefenderCard, UnderPartnersKingAfterHisAceHeldTheQueenDoubletonIsUnblocked) {
  // Against 1 notrump North led the diamond ace, South playing the four, and now goes on with the
  // king. The top two led in turn are from a long suit with the jack and ten below them: South's
  // Q 8 kept would win the third round and strand the rest of North's diamonds, thrown under the
  // king the queen lets them run. From Q 8 3 the queen wins the next round and the last card
  // still leads back to North: nothing is blocked.
  struct Case {
    const char* north;  // the hands after the first trick
    const char* south;
    bool unblocks;
  } cases[] = {
      {"72.J72.JT3.T93", "9865.QT6.Q8.AJ4", true},
      {"72.J72.JT.T93", "986.QT6.Q83.AJ4", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(1, NOTRUMP), W);
    t.mHands(c.north, "AKJT.K853.9.Q5", c.south, "Q43.A94.7.K8762");
    t.mTrick({"DA", "D5", "D4", "D2"});
    t.mTrick({"DK", "D6"});
    const std::string card = CardText(t.mDefendersCard(S));
    EXPECT_EQ(card == "DQ", c.unblocks) << card << " from " << c.south;
  }
}

TEST(DefenderCard, UnderDeclarersAceTheKingDoubletonIsUnblockedWhenPartnersHonourDiscardShowedTheRun) {
  // Against 4 spades East, void in trumps, threw the heart queen on the first round; declarer now
  // cashes the heart ace. West's K 6: the king kept wins the next round and leaves West no heart
  // to lead to East's J T 9, thrown it lets them run. A small card thrown showed no run, and the
  // king stays a trick of its own.
  struct Case {
    const char* name;
    const char* east;
    const char* discard;
    const char* want;
  } cases[] = {
      {"queen thrown", ".JT942..", "HQ", "HK"},
      {"small card thrown", ".QJT94..", "H2", "H6"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, SPADES), S);
    t.mHands("8.53.75.", c.east, "AJ.87..", "Q9.K6.Q.");
    t.mTrick({"S4", "S3", c.discard, "SK"});
    t.mTrick({"HA"});
    EXPECT_EQ(CardText(t.mDefendersCard(W)), c.want) << c.name;
  }
}

TEST(DefenderCard, SecondHandSplitsThreeTouchingHonoursBeforeDummysAceTen) {
  // Declarer leads a small club towards dummy's A T 7 6 4. West's K Q J are all the same to the
  // defence: the jack makes dummy's ace take the trick, where the two would let the ten win it.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("4.AK2.K32.AT764", "987.JT98.T987.9", "65.Q43.AQJ4.85", "QJT.765.65.KQJ2");
  t.mTrick({"SK", "S3", "S2", "SA"});
  t.mTrick({"C3"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "CJ");
}

TEST(DefenderCard, SecondHandSplitsTheLowestOfARunBelowThreeTouchingHonoursBeforeDummysKingSmall) {
  // Against 4 spades West led the club queen to declarer's ace; declarer draws two rounds of
  // trumps and leads the club five towards dummy's K 6, the seven the only club West cannot see.
  // West's J T 9 8 are all the same to the defence once the king is gone: the eight makes dummy's
  // king take the trick, where the four lets the six win it.
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands(".T53.AKJ76.K6", "Q.J764.98543.", "9872.AQ92..7", ".K8.QT2.JT984");
  t.mTrick({"CQ", "C2", "C3", "CA"});
  t.mTrick({"SK", "S4", "S3", "ST"});
  t.mTrick({"SA", "S6", "S5", "SJ"});
  t.mTrick({"C5"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "C8");
}

TEST(DefenderCard, SecondHandSplitsQueenJackBeforeDummysAceTenWhenOnlyOneUnseenCardIsAboveTheTen) {
  // Declarer leads the club four towards dummy's A T 6; West holds Q J 5 2. The king is the only
  // club above the ten West cannot see: East's, it wins whatever West plays; declarer's, the two
  // lets the ten win and the jack makes dummy's ace take the trick, the queen then standing over
  // the ten. With A 9 6 in dummy the king and the ten are both out, and West plays low.
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* south;
    const char* want;
  } cases[] = {
      {"ace ten", "984.AK2.K32.AT6", "7.JT98.T987.973", "65.Q43.AQJ4.K8", "CJ"},
      {"ace nine", "984.AK2.K32.A96", "7.JT98.T987.873", "65.Q43.AQJ4.KT", "C2"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands(c.north, c.east, c.south, "QJT.765.65.QJ52");
    t.mTrick({"SK", "S3", "S2", "SA"});
    t.mTrick({"C4"});
    EXPECT_EQ(CardText(t.mDefendersCard(W)), c.want) << c.name;
  }
}

TEST(DefenderCard, SecondHandSplitsQueenJackBeforeDummysAceKingWhenPartnerIsOut) {
  // Declarer leads the four towards dummy's A K 9 8 7 and East has no heart left. Low from West's
  // J T 6 lets the seven win and the jack and ten fall to the ace and king; the ten makes dummy
  // spend an honour, and the jack stands over the nine, eight and seven. East is out as surely
  // when he followed with his last heart and the four is declarer's last as when he showed out.
  struct Case {
    const char* name;
    const char* south;
    const char* dummysHeart;
    const char* eastsCard;
  } cases[] = {
      {"shown out", ".2.AK43.AKQJT", "H5", "D2"},
      {"no heart left unseen", "..AK432.AKQJT", "H2", "H5"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands("65.AK987.76.76", "874..QJT5.5432", c.south, "QJT9.JT6.98.98");
    t.mTrick({"SK", "S2", "S3", "SA"});
    t.mTrick({"HQ", "H3", c.dummysHeart, c.eastsCard});
    t.mTrick({"H4"});
    EXPECT_EQ(CardText(t.mDefendersCard(W)), "H10") << c.name;
  }
}

TEST(DefenderCard, SecondHandDoesNotCoverDeclarersJackBeforeDummysKingTenWhenNothingIsPromoted) {
  // Against 3 notrump declarer cashed the diamond ace and leads the jack towards dummy's K T 8 3.
  // South's queen on it falls to the king, and dummy's ten and eight are then above South's nine
  // and every diamond left unseen: the cover promotes nothing and sets up dummy's suit.
  sDefenceTable t(BID(3, NOTRUMP), E);
  t.mHands("5432.3.76.AJT9", "AKJ.54..KQ532", "T98.QJT9.Q9.87", "Q76.87.KT83.64");
  t.mTrick({"HK", "H6", "H2", "HA"});
  t.mTrick({"DA", "D4", "D2", "D5"});
  t.mTrick({"DJ"});
  EXPECT_EQ(CardText(t.mDefendersCard(S)), "D9");
}

TEST(DefenderCard, SecondHandHoldsUpTheKingOnDeclarersQueenTowardsDummysLongAceJackWithNoWayIn) {
  // Against 3 notrump declarer leads his lone heart queen towards dummy's A J 9 7 5 3 2, and dummy
  // has no ace or king outside. West's king on it lets the ace win in dummy and the hearts run;
  // held up, the queen wins and the hearts die, or the ace takes it and the king beats the jack.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("Q76.AJ97532.43.5", "A32.T86.T987.T98", "K54.Q.A652.AKQ76", "JT98.K4.KQJ.J432");
  t.mTrick({"DK", "D3", "D7", "DA"});
  t.mTrick({"HQ"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "H4");
}

TEST(DefenderCard, SecondHandKingAndTwoSmallWaitOnDeclarersQueenTowardsDummysAceAndOneSmallCard) {
  // Against 3 notrump declarer leads the spade queen from Q J T 8 6 towards dummy's A 7. West's
  // king on it falls to the ace and leaves declarer's jack and ten good; held up, dummy's ace must
  // go on one of the next two rounds and the king takes the third. From K 9 the king would fall
  // on the second round all the same: it covers, and may make partner's cards good.
  struct Case {
    const char *east, *west, *card;
  } cases[] = {
      {"543.4.9765.T765", "K92.JT93.T2.J98", "S2"},
      {"5432.4.9765.T76", "K9.JT93.T2.J985", "SK"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands("A7.876.A843.K43", c.east, "JT86.K.KQJ.AQ2", c.west);
    t.mTrick({"HQ", "H5", "H2", "HA"});
    t.mTrick({"SQ"});
    EXPECT_EQ(CardText(t.mDefendersCard(W)), c.card) << c.west;
  }
}

TEST(DefenderCard, SecondHandCoversDeclarersQueenTowardsDummysAceJackWhenDummyIsNotTheLongHand) {
  // Against 4 spades declarer leads the heart queen from Q 8 7 towards dummy's A J 5 2, with no
  // ace or king outside in dummy. Dummy's four hearts are no long suit to die: held up, the queen
  // wins and the next heart goes to the jack. West's king on it makes East's T 9 4 stand over
  // dummy's jack once the ace and the jack have gone.
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands("86.AJ52.QJ4.QJ9", "T.T94.8765.T532", "AKQ7.87.K32.K4", "43.K63.AT9.A876");
  t.mTrick({"S2", "S5", "S9", "SJ"});
  t.mTrick({"HQ"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "HK");
}

TEST(DefenderCard, SecondHandCoversDeclarersJackWithTheQueenFromAceQueenBeforeDummysKing) {
  // Declarer leads the club jack towards dummy's K T 8 5; West holds A Q 9. The queen covers: if
  // dummy's king takes it, the ace still sits over dummy's ten. The ace on the jack would leave the
  // queen in front of dummy's K T, to be finessed. With dummy's K Q the ace takes the jack.
  struct Case {
    const char* north;
    const char* south;
    const char* west;
    const char* want;
  } cases[] = {
      {"AKQ.AK.A65.KT85", "765.76.KQJ7.J62", "432.J43.432.AQ9", "CQ"},
      {"AKQ.AK.A65.KQ85", "765.76.KQJ7.J62", "432.J43.432.AT9", "CA"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands(c.north, "JT98.98.T98.743", c.south, c.west);
    t.mTrick({"H2", "H5", "HT", "HQ"});
    t.mTrick({"CJ"});
    EXPECT_EQ(CardText(t.mDefendersCard(W)), c.want) << c.north;
  }
}

TEST(DefenderCard, SecondHandAtATrumpContractTakesTheTopCardWhenDeclarerHasOneCardOfTheSuitAtMost) {
  // Against 4 hearts West's club king has lost to the ace and declarer leads the seven towards
  // dummy's T 9 8 5 4; West's Q 3 hold the top club. With one club unseen declarer has one more
  // at most: the queen held up lets the seven win and waits for a round that declarer ruffs. With
  // two clubs unseen, where declarer may still hold both, the queen waits.
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* south;
    const char* want;
  } cases[] = {
      {"one club unseen", "5.432.A.T9854", "QJT9.5.KQJ.6", "AK.AKQJT.2.7", "CQ"},
      {"two clubs unseen", "5.432.A.T985", "QJT9.5.KQJ.64", "AK.AKQJT.2.7", "C3"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, HEARTS), S);
    t.mHands(c.north, c.east, c.south, "876.9876.T9.Q3");
    t.mTrick({"CK", "C2", "CJ", "CA"});
    t.mTrick({"C7"});
    EXPECT_EQ(CardText(t.mDefendersCard(W)), c.want) << c.name;
  }
}

TEST(DefenderCard, SecondHandHoldsUpTheAceWhereDeclarersBiddingShowedTheSuitLedFromDummy) {
  // Against 4 spades by West dummy won the heart ace and leads a small diamond; South, void in
  // trumps, holds A 4 2. Ten trumps are unseen, and declarer, as far as they go, may hold a hand
  // of trumps that ruffs the next round: the ace goes now. Where his bidding showed four
  // diamonds beside his spades he has no room for that many trumps, and low lets partner's card
  // or declarer's win this round while the ace waits for declarer's honours.
  struct Case {
    int declarersDiamonds;
    const char* want;
  } cases[] = {{0, "DA"}, {4, "D2"}};
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, SPADES), W);
    t.m_r.shown[W].m_Length[SPADES].min = 5;
    t.m_r.shown[W].m_Length[DIAMONDS].min = c.declarersDiamonds;
    t.mHands("6543.QJT.T765.8", "QJ2.98.Q.AKJT9", ".7654.A42.Q7654", "AKT987..KJ98.32");
    t.mTrick({"HK", "HA", "H3", "H2"});
    t.mTrick({"D3"});
    EXPECT_EQ(CardText(t.mDefendersCard(S)), c.want) << c.declarersDiamonds;
  }
}

TEST(DefenderCard, SecondHandWithTheTopTwoTrumpsTakesTheTrickWithTheCheapestCardSureToWin) {
  // Against 4 spades the top two trumps are two tricks whichever way the trick goes: low from
  // them lets the card led win. East, over dummy's ten, holds A K 9 5; West, after declarer's
  // ace has gone and his ten is led, holds K Q 8 4. Where dummy has no trump the five is as sure
  // to win as the king.
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    std::vector<std::vector<const char*>> tricks;
    int seat;
    const char* want;
  } cases[] = {
      {"over dummy", "6.32.AKQJ.5432", "AK95.87.432.AKQ", "QJ743.KQ.765.76", "82.T94.T98.JT98",
       {{"H5", "HA", "H6", "HJ"}, {"ST"}}, E, "SK"},
      {"before dummy, the ace gone", "76.987.A76.987", "9.T3.JT98.KQJT", "J5.54.KQ2.A32", "KQ8.QJ.543.654",
       {{"HK", "H6", "H2", "HA"}, {"SA", "S4", "S3", "S2"}, {"ST"}}, W, "SQ"},
      {"before a dummy without trumps", ".KQ5.AKQJ2.543", "86.64.765.QJT9", "QJT732.J.43.K", "AK95.987.T98.7",
       {{"HT", "HA", "H3", "H2"}, {"C2", "C8", "CA", "C6"}, {"S4"}}, W, "S5"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, SPADES), S);
    t.mHands(c.north, c.east, c.south, c.west);
    for (const auto& trick : c.tricks) {
      if (trick.size() == 4) t.mTrick({trick[0], trick[1], trick[2], trick[3]});
      else t.mTrick({trick[0]});
    }
    EXPECT_EQ(CardText(t.mDefendersCard(c.seat)), c.want) << c.name;
  }
}

TEST(DefenderCard, SecondHandWinsTheTrumpAceWhenVoidInASuitPartnerMayLead) {
  // Against 4 hearts dummy leads the jack of trumps; East holds A 6 2 over it. Void in spades,
  // East wins the ace while a trump is left to ruff the spade partner may return: ducked, the
  // next round of trumps takes it. With a spade still in hand the ace waits, and so it does in
  // front of dummy, over declarer's trumps.
  struct Case {
    const char* name;
    const char* east;
    const char* west;
    bool ace;
  } cases[] = {
      {"void in spades", ".A62.AJ54.T987", "K854.4.KQT82.Q", true},
      {"a spade left", "8.A62.AJ54.T98", "K54.4.KQT82.Q7", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, HEARTS), S);
    t.mHands("T9.JT53.76.J32", c.east, "J76.KQ987.93.A", c.west);
    t.mTrick({"S2", "SQ", "S3", "SA"});
    t.mTrick({"C6", "C4", "CK", "C5"});
    t.mTrick({"HJ"});
    EXPECT_EQ(CardText(t.mDefendersCard(E)) == "HA", c.ace) << c.name;
  }
  // West, void in spades, with the same A 6 2 in front of dummy when declarer leads the nine:
  // the ace stays over declarer's trumps.
  sDefenceTable t(BID(4, HEARTS), S);
  t.mHands("T9.JT53.76.KJ3", "K854.4.KQT82.Q", "J76.KQ987.93.6", ".A62.AJ54.T987");
  t.mTrick({"S3", "SQ", "S2", "SA"});
  t.mTrick({"CA", "C5", "C2", "C4"});
  t.mTrick({"H9"});
  EXPECT_NE(CardText(t.mDefendersCard(W)), "HA");
}

TEST(DefenderCard, SecondHandWinsTheTrumpAceWithASingletonInDeclarersSideSuit) {
  // Against 4 hearts dummy wins the spade lead and leads the jack of trumps; East holds A 6 2
  // over it and a singleton club. Where declarer has bid clubs the length behind him is West's:
  // the ace wins now, and the club led to West comes back to be ruffed while a trump is left.
  // Where declarer has not bid them the club may go to nobody's length, and the ace waits.
  struct Case {
    const char* name;
    int declarersClubs;
    bool ace;
  } cases[] = {
      {"clubs bid by declarer", 4, true},
      {"clubs not bid", 0, false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, HEARTS), S);
    t.mHands("32.JT53.K76.J32", "QJ7.A62.QJT54.8", "86.KQ987.A.KQ54", "T9.4.9832.AT976");
    t.m_r.shown[S].m_Length[CLUBS].min = c.declarersClubs;
    t.mTrick({"SK", "SA", "S4", "S5"});
    t.mTrick({"HJ"});
    EXPECT_EQ(CardText(t.mDefendersCard(E)) == "HA", c.ace) << c.name;
  }
}

TEST(DefenderCard, SecondHandKingDoubletonDoesNotCoverDummysJackLedFromJackTen) {
  // Against 3 notrump dummy leads the jack from J T 6 5 2 towards declarer's A 8 4. West's king
  // on it would fall to the ace and set up dummy's ten; the jack is the first of touching cards.
  sDefenceTable t(BID(3, NOTRUMP), N);
  t.mHands("AKQ.A84.K53.AK64", "J987.Q73.T92.Q85", "432.JT652.AQ4.72", "T65.K9.J876.JT93");
  t.mTrick({"SJ", "S2", "S5", "SA"});
  t.mTrick({"D3", "D2", "DQ", "D6"});
  t.mTrick({"HJ"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "H9");
}

// Against 3 notrump North led the diamond queen, promising the jack, and declarer won the ace.
// Dummy now leads the nine: South's ten would only fall to declarer's king, who must beat
// North's jack anyway, and leave declarer's eight over South's last card; low keeps the ten.
// So too with the jack under North's king lead, which promised the queen.
TEST(DefenderCard, SecondHandDoesNotCoverBelowTheCardPartnersHonourLeadPromised) {
  struct Case {
    const char* north;
    const char* south;
    const char* west;
    const char* lead;
    const char* want;
  } cases[] = {
      {"J9.J.J.", "7.T.T2.", "A..K86.", "DQ", "D2"},
      {"J9.J.Q.", "7.T.J2.", "A..T86.", "DK", "D2"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), W);
    t.mHands(c.north, "Q.AQ..", c.south, c.west);
    t.mTrick({c.lead, "D7", "D5", "DA"});
    t.mTrick({"S6", "S4", "SK", "S2"});
    t.mTrick({"D9"});
    EXPECT_EQ(CardText(t.mDefendersCard(S)), c.want) << c.lead;
  }
}

TEST(DefenderCard, SecondHandKingDoubletonDoesNotCoverDummysQueenLedFromQueenJack) {
  // Against 3 notrump dummy leads the queen towards declarer's ace, West holding K 7.
  struct Case {
    const char *name, *north, *east, *south, *lead, *card;
  } cases[] = {
      // From Q J T 5 2 towards A 4: the king on it would fall to the ace and make the rest of
      // dummy's suit good; ducked, the ace must fall on the jack and the king takes the third round.
      {"Q J T", "AKQ.A4.KQ53.AK64", "987.9863.T92.853", "432.QJT52.A4.Q72", "D3", "H7"},
      // From Q J 8 towards A 6 5 4 3 with East's T 9 2: ducked, the queen wins and the ace drops
      // the king; covered, East's ten stops the third round.
      {"Q J 8", "AK.A6543.KQ5.AK6", "Q987.T92.T92.843", "432.QJ8.A43.Q752", "D5", "HK"},
      // From Q J 8 6 5 towards A 4 with dummy's diamond ace gone: the king falls to the ace either
      // way, and ducked, the queen takes declarer's four; the jack then draws the king and the
      // ace, and declarer has no heart left to reach dummy's long cards.
      {"Q J 8 6 5, no way in", "AKQ.A4.KQ53.AK64", "987.T932.T92.853", "432.QJ865.A4.Q72", "D3", "H7"},
      // With dummy's club king a way back to them the cover costs nothing and may promote East's ten.
      {"Q J 8 6 5, a way in", "AKQ.A4.KQ53.AQ64", "987.T932.T92.853", "432.QJ865.A4.K72", "D3", "HK"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), N);
    t.mHands(c.north, c.east, c.south, "JT65.K7.J876.JT9");
    t.mTrick({"S9", "S2", "S5", "SA"});
    t.mTrick({c.lead, "D2", "DA", "D6"});
    t.mTrick({"HQ"});
    EXPECT_EQ(CardText(t.mDefendersCard(W)), c.card) << c.name;
  }
}

TEST(DefenderCard, SecondHandHoldsUpTheAceUnderDeclarersQueenLedTowardsDummysKingJack) {
  // Against 3 notrump declarer leads the queen towards dummy's K J 8 4 2, and dummy has no card
  // that takes a trick outside. West's ace on it would promote nothing and make dummy's king and
  // jack good; held up, it waits to take the king and the suit may die with dummy's entries.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("76.654.KJ842.32", "43.T732.T9.9876", "KQ.AKQ.75.AK54", "T98.J98.A63.QJT");
  t.mTrick({"SJ", "S5", "S2", "SA"});
  t.mTrick({"DQ"});
  EXPECT_NE(CardText(t.mDefendersCard(W)), "DA");
}

TEST(DefenderCard, SecondHandCoversDeclarersJackLedTowardsDummysBareQueenTen) {
  // Against 4 spades East has cashed the diamond ace and declarer, after the club ace, leads the
  // diamond jack towards dummy's Q T, dummy holding long hearts and no way in outside. East's
  // king covers: it takes the trick and leaves dummy's queen stranded. Held up, dummy's queen wins
  // and the hearts run. Where dummy still holds a small diamond beside the queen and the ten, the
  // king waits for one of them.
  struct Case {
    const char *name, *east, *south, *west, *want;
  } cases[] = {
      {"Q T alone", "762.A2.K754.JT", "85.KQJT98.QT.6", "43.7643.92.985", "DK"},
      {"Q T 2 left", "762.A2.K74.JT9", "85.KQJT98.QT2.", "43.7643.95.865", "D4"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, SPADES), N);
    t.mHands("AKQJT9.5..K43", c.east, c.south, c.west);
    t.mTrick({"DA", "D3", "D6", "D8"});
    t.mTrick({"CQ", "C7", "C2", "CA"});
    t.mTrick({"DJ"});
    EXPECT_EQ(CardText(t.mDefendersCard(E)), c.want) << c.name;
  }
}

TEST(DefenderCard, SecondHandAceDoubletonTakesDeclarersQueenLedTowardsDummysKingJackWithAWayIn) {
  // Against 3 notrump declarer leads the queen towards dummy's K J 8 4 2, and West holds A 6.
  // With dummy's heart ace a way in the suit runs whenever the ace is taken: held up, the queen
  // wins, the ace must fall on declarer's next card under dummy's small one, and the king and
  // jack are good as well. The ace takes the queen. With no way into dummy it waits: on the
  // next round it leaves the king and jack stuck there unless declarer keeps a card to reach them.
  struct Case {
    const char *north, *south, *want;
  } cases[] = {
      {"76.A54.KJ842.32", "KQ.KQ6.75.AK54", "DA"},
      {"76.654.KJ842.32", "KQ.AKQ.75.AK54", "D6"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands(c.north, "43.T732.T93.987", c.south, "T98.J98.A6.QJT6");
    t.mTrick({"SJ", "S5", "S2", "SA"});
    t.mTrick({"DQ"});
    EXPECT_EQ(CardText(t.mDefendersCard(W)), c.want) << "dummy " << c.north;
  }
}

TEST(DefenderCard, SecondHandHoldsUpTheAceUnderDeclarersJackLedTowardsDummysKingQueen) {
  // Against 3 notrump declarer leads the jack towards dummy's K Q 8 4 2. West's ace on it kills no
  // honour and lets the suit run from dummy; held up, it takes the king or the queen later and,
  // with no way into dummy outside, the long cards die there. With dummy's club ace an entry the
  // ace gains nothing by waiting and takes the jack.
  struct Case {
    const char *north, *south, *want;
  } cases[] = {
      {"76.654.KQ842.32", "KQ.AKQ.J5.AK654", "D3"},
      {"76.654.KQ842.A2", "KQ.AKQ.J5.K6543", "DA"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands(c.north, "43.T732.T97.987", c.south, "T98.J98.A63.QJT");
    t.mTrick({"SJ", "S5", "S2", "SA"});
    t.mTrick({"DJ"});
    EXPECT_EQ(CardText(t.mDefendersCard(W)), c.want) << "dummy " << c.north;
  }
}

TEST(DefenderCard, SecondHandHoldsUpTheAceUnderDeclarersHonoursLedTowardsDummysLongSuitBelowThem) {
  // Against 3 notrump declarer leads the queen, then the king, from K Q T towards dummy's
  // J 9 8 4 2, and dummy has no card that takes a trick outside. West's A 5 3 takes no more by
  // winning early: the ace on the queen or the king lets the ten be overtaken by dummy's jack and
  // the suit run; held up twice, it takes the ten and the suit dies in dummy.
  for (const bool secondRound : {false, true}) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    if (secondRound)
      t.mHands("43.765.J984.54", "87.T832.7.T982", "K5.AK4.T.AK63", "JT9.QJ9.A5.QJ7");
    else
      t.mHands("43.765.J9842.54", "87.T832.76.T982", "K5.AK4.KT.AK63", "JT9.QJ9.A53.QJ7");
    t.mTrick({"SQ", "S2", "S6", "SA"});
    if (secondRound) {
      t.mTrick({"DQ", "D3", "D2", "D6"});
      t.mTrick({"DK"});
    } else {
      t.mTrick({"DQ"});
    }
    EXPECT_NE(CardText(t.mDefendersCard(W)), "DA") << (secondRound ? "on the king" : "on the queen");
  }
  // The ace is taken where waiting gains nothing: with dummy's club ace an entry to the long
  // suit, and on a king led towards dummy's Q T 4 3, declarer's only honour, which held up would
  // win a trick while the ace on it leaves dummy's queen and ten below East's J 9 7 5, and on a
  // queen led towards dummy's 9 8 5 3, whose cards the unseen jack and ten stand above.
  struct Case {
    const char *north, *east, *south, *west, *led;
  } cases[] = {
      {"43.765.J9842.A4", "87.T832.76.T982", "K5.AK4.KT.K653", "JT9.QJ9.A53.QJ7", "DQ"},
      {"43.765.QT43.542", "87.T832.J975.T8", "K5.AK4.62.AK63", "JT9.QJ9.A8.QJ97", "DK"},
      {"43.765.9853.542", "87.T832.JT62.T8", "K5.AK4.KQ7.AK63", "JT9.QJ9.A4.QJ97", "DQ"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands(c.north, c.east, c.south, c.west);
    t.mTrick({"SQ", "S2", "S6", "SA"});
    t.mTrick({c.led});
    EXPECT_EQ(CardText(t.mDefendersCard(W)), "DA") << "dummy " << c.north;
  }
}

// Against 3 notrump declarer leads the club queen towards dummy's K J T 8 3, with no way in
// outside, and West holds up A 7 5. On the second round, the four led, East's first card tells
// what declarer has left: the two, the lowest out, is the first of three, and with both cards out
// East's declarer has none behind the four: the ace takes the trick, where held up it would only
// let dummy's ten win. East's six from 6 2 leaves declarer Q 9 4, and the ace waits.
TEST(DefenderCard, SecondHandTakesTheAceOnTheSecondRoundWhenPartnersCountLeavesDeclarerNoCard) {
  struct Case {
    const char *north, *east, *south, *west, *southsCard, *eastsCard, *southsSecond, *westsTop;
    bool take;
  } cases[] = {
      {"43.432.43.KJT8", "JT.JT9.T987.96", "KQ.AKQ.AKQJ2.-", "765.8765.65.A7", "CQ", "C2", "C4", "CA", true},
      {"43.432.43.KJT8", "JT.JT9.T9872.2", "KQ.AKQ.AKQJ.9", "765.8765.65.A7", "CQ", "C6", "C4", "CA", false},
      // Declarer cashed the ace himself: West's king held nothing up, and East's low card may
      // come from a doubleton.
      {"43.432.43.QJT8", "JT.JT9.T987.96", "KQ.AKQ.AKQJ2.-", "765.8765.65.K7", "CA", "C2", "C4", "CK", false},
      // One card out: East's six above it was the high card of two, the two his; his card below
      // the one out may be a singleton, the other declarer's, whatever declarer leads now.
      {"43.432.43.KJT8", "JT.JT95.T987.2", "KQ.AKQ.AKQJ2.-", "765.876.65.A97", "CQ", "C6", "C4", "CA", true},
      {"43.432.43.KJT8", "JT.JT95.T987.6", "KQ.AKQ.AKQJ2.-", "765.876.65.A97", "CQ", "C2", "C4", "CA", false},
      {"43.432.43.KJT8", "JT.JT95.T987.6", "KQ.AKQ.AKQJ2.-", "765.876.65.A97", "CQ", "C4", "C2", "CA", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands(c.north, c.east, c.south, c.west);
    t.mTrick({"S8", "S2", "S9", "SA"});
    t.mTrick({c.southsCard, "C5", "C3", c.eastsCard});
    t.mTrick({c.southsSecond});
    const std::string card = CardText(t.mDefendersCard(W));
    if (c.take)
      EXPECT_EQ(card, c.westsTop) << "after " << c.southsCard << " and East's " << c.eastsCard;
    else
      EXPECT_NE(card, c.westsTop) << "after " << c.southsCard << " and East's " << c.eastsCard;
  }
}

TEST(DefenderCard, SecondHandBehindDummysKingQueenKeepsItsJackWhenDummyLeadsLow) {
  // Against 3 notrump dummy leads low from K Q 5 4 and East holds J 8 6 2 under declarer's
  // unseen ace. Dummy's honours are no help to East's jack: it only beats declarer's small cards
  // and falls to the ace, so second hand plays low.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("AK2.A32.KQ54.432", "QJ3.654.J862.765", "654.KQJ.A93.AKQJ", "T987.T987.T7.T98");
  t.mTrick({"ST", "SA", "S3", "S4"});
  t.mTrick({"D4"});
  EXPECT_NE(CardText(t.mDefendersCard(E)), "DJ");
}

// Against 1 notrump declarer leads a low club towards dummy's honour, and East, second hand, holds
// the card just below the top club out with one more. On the suit's first round the king wins
// the trick whoever holds the ace. Where declarer has cashed the ace and leads low, he holds no
// king to go on with: the king is West's, and East's queen would only crash it; the ten makes
// dummy's jack go.
// Against 4 spades declarer leads the heart four towards dummy's K Q 9 5, and West, second hand,
// holds A 8 7. Where dummy's clubs are A K Q J 3, declarer throws his other hearts on them and
// ruffs the ace later: it takes its trick now. Where dummy's clubs are A 6 5 4 3 under West's
// K Q J T, the ace waits, second hand low.
TEST(DefenderCard, SecondHandAceTakesDeclarersLeadTowardsDummysKingQueenWhenDummyRunsASideSuit) {
  struct Case {
    const char *north, *east, *west, *want;
  } cases[] = {
      {".KQ95.T.AKQJ3", "J.J32.86.9764", "K7.A87.J.T852", "HA"},
      {".KQ95.T.A6543", "J.J32.86.9872", "K7.A87.J.KQJT", "H7"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, SPADES), S);
    t.mHands(c.north, c.east, "QT9532.T6.7.", c.west);
    t.mTrick({"DQ", "D3", "DA", "D5"});
    t.mTrick({"D2", "DK", "D4", "D9"});
    t.mTrick({"SA", "S4", "S8", "S6"});
    t.mTrick({"H4"});
    EXPECT_EQ(CardText(t.mDefendersCard(W)), c.want) << c.north;
  }
}

TEST(DefenderCard, SecondHandBeforeDummysQueenPlaysItsKingUnlessDeclarerCashedTheCardAbovePartners) {
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    bool cashed;
    const char* want;
  } cases[] = {
      {"king ten before Q 9 8 3 2", "AKQ2.K3.K54.A7", "765.J98.QJ92.KT", "J98.T.763.Q9832", "T43.6542.AT8.J64",
       false, "CK"},
      {"queen ten before J 9 8 3 after the ace", "AKQ2.K3.K54.5", "765.J98.QJ9.QT", "J98.T.762.J983",
       "T43.654.AT83.K", true, "C10"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(1, NOTRUMP), N);
    t.mHands(c.north, c.east, c.south, c.west);
    t.mTrick({"HQ", "H7", "H2", "HA"});
    if (c.cashed) t.mTrick({"CA", "C4", "C2", "C6"});
    t.mTrick({c.cashed ? "C7" : "C5"});
    EXPECT_EQ(CardText(t.mDefendersCard(E)), c.want) << c.name;
  }
}

// Against 3 notrump declarer leads the jack from A J towards dummy's 9 8 5 4 2, and West, second
// hand, holds Q 7 6 3. On the suit's first round the queen covers and wins the trick, the ace
// still in declarer's hand. Where declarer has cashed the ace first, with East's ten under it, he
// would have cashed the king too, had he held it: it is East's, and the queen would only crash it.
TEST(DefenderCard, SecondHandCoversDummysLastHonourLedFromQueenJack) {
  // Against 4 hearts dummy's diamond queen has held, and dummy leads its last diamond, the jack.
  // East's K 9 5 covers: the ace takes it, and East's nine and West's ten stand over declarer's
  // eight. Ducked, the jack wins, and the king is left to fall on declarer's ace.
  sDefenceTable t(BID(4, HEARTS), S);
  t.mHands("A4.T53..KQT54", "7.AK74.K95.872", "T9.QJ862.A82.J", "J6532.9.T7.A963");
  t.mTrick({"SQ", "SK", "S5", "S8"});
  t.mTrick({"DQ", "D6", "D4", "D3"});
  t.mTrick({"DJ"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)), "DK");
}

// Against 4 spades dummy wins the heart lead and leads its bare trump jack. East's Q 7 4 3 stays a
// trick: dummy has no trump left to lead through it, and after the ace and the king the queen is
// the top trump. Covered, it falls with the jack, and East's small trumps are left under
// declarer's long ones. With Q 7 4 the queen would fall on the third round anyway: it covers, for
// what the cover may promote in West's hand.
TEST(DefenderCard, SecondHandQueenWithThreeSmallTrumpsDoesNotCoverDummysBareJack) {
  struct Case {
    const char *east, *west, *want;
  } cases[] = {
      {"Q743.T9.KQJ.J32", "T9.J54.T943.T94", "S3"},
      {"Q74.T9.KQJ.J432", "T93.J54.T943.T9", "SQ"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, SPADES), S);
    t.mHands(".K2.8765.Q8765", c.east, "AK8652.Q7.A2.AK", c.west);
    t.mTrick({"H3", "HA", "H8", "H6"});
    t.mTrick({"SJ"});
    EXPECT_EQ(CardText(t.mDefendersCard(E)), c.want) << c.east;
  }
}

TEST(DefenderCard, SecondHandDoesNotCoverDeclarersHonourUnderTheCardDeclarerWouldHaveCashed) {
  struct Case {
    const char *north, *east, *south, *west;
    bool cashed;
  } cases[] = {
      {"98542.AKQ.43.32", "KT.J98.JT9.JT98", "A.765.KQ5.AKQ5", "Q763.T432.6.764", false},
      {"9854.AKQ.43.32", "K.J98.JT9.JT98", "-.765.KQ5.AKQ5", "Q76.T432.6.764", true},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands(c.north, c.east, c.south, c.west);
    t.mTrick({"D7", "D2", "D8", "DA"});
    if (c.cashed) t.mTrick({"SA", "S3", "S2", "ST"});
    t.mTrick({"SJ"});
    const std::string card = CardText(t.mDefendersCard(W));
    if (c.cashed)
      EXPECT_NE(card, "SQ") << "after the ace";
    else
      EXPECT_EQ(card, "SQ") << "on the first round";
  }
}

struct OwnRecordCase {
  const char* name;
  const char* westHand;  // West's hand after the opening lead
  const char* eastHand;
  const char* lead;
  const char* eastCard;
  int want;
};

// North, South and the play after the opening lead are the same in every case.
const OwnRecordCase kOwnRecords[] = {
    {"three small", "32.52.5432.5432", "654.QJT9.JT9.T", "H7", "H8", OWN_LED_THREE_SMALL},
    {"ten nine small", "32.92.5432.5432", "654.QJ87.JT9.T", "HT", "H5", OWN_LED},
};

TEST(DefenderCard, BeforeADummyThatRuffsTheKingCoversDeclarersQueenThatPartnerCannotBeat) {
  // Against 4 spades West's ace has gone and declarer leads the club queen towards dummy, void
  // and holding trumps. No club East may hold beats the queen: low lets it win while dummy throws
  // a loser, and West's king makes dummy ruff.
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands("987.K4.AKQJ3.", ".853.765.J986", "KQJT.7.42.T5", "64.JT9.T98.K7");
  t.mTrick({"CA", "C2", "C4", "C3"});
  t.mTrick({"HQ", "HA", "H2", "H6"});
  t.mTrick({"S2", "S5", "SA", "S3"});
  t.mTrick({"CQ"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "CK");
}

TEST(DefenderCard, BeforeADummyThatRuffsAceKingSmallCoversDeclarersCardThatPartnerCannotBeat) {
  // Against 4 spades declarer leads a club towards dummy, void and holding trumps; West holds
  // A K 7. On the queen no club East may hold beats it: low lets it win while dummy throws a
  // loser, and the king makes dummy ruff. On the jack East may hold the queen: low leaves the
  // trick to him.
  struct Case {
    const char* east;
    const char* south;
    const char* led;
    const char* want;
  } cases[] = {
      {".Q87.T.J986543", "KQJT5.3.87.T2", "CQ", "CK"},
      {".Q87.T.Q986543", "KQJT5.3.87.T2", "CJ", "C7"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, SPADES), S);
    t.mHands("987.K54.AKQJ3.", c.east, c.south, "6.T9.96542.AK7");
    t.mTrick({"HJ", "HA", "H2", "H6"});
    t.mTrick({"S2", "S3", "SA", "S4"});
    t.mTrick({c.led});
    EXPECT_EQ(CardText(t.mDefendersCard(W)), c.want) << c.led;
  }
}

TEST(DefenderCard, BehindDummyTheKingCoversDummysQueenWhenDeclarerIsVoidAndPartnerCannotBeatIt) {
  // Against 4 spades South ruffed West's club ace; dummy leads the queen from Q J T 9 5. East's
  // king is the only club above it: low would let declarer throw a loser while the queen wins,
  // the king makes him ruff.
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands("98.54.32.JT95", "6.7632.7654.K2", "KQJT.AKQ.AKQJ.", "7.JT98.T98.874");
  t.mTrick({"CA", "C3", "C6", "S2"});
  t.mTrick({"S3", "S4", "SA", "S5"});
  t.mTrick({"CQ"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)), "CK");
}

TEST(DefenderCard, BeforeADeclarerWithoutTheSuitTheSecondHandKeepsItsHighCards) {
  // Against 4 hearts dummy leads a club and declarer, to play next, has none left. With every
  // club accounted for East is void too and ruffs a loser thrown on dummy's nine: West's jack
  // would only be ruffed and leave dummy's eight above the six and five. Where declarer has shown
  // out and East still holds clubs, West's A K would be ruffed too: the five lets East's jack or
  // ten take the trick if declarer throws a loser.
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    std::vector<std::vector<const char*>> tricks;
    const char* want;
  } cases[] = {
      {"partner void too", "AK.AQJ876.T9.", "JT9.KT94.KQJ.", "Q5432.5.85.8", "876.32.76.J65",
       {{"CA", "C2", "C3", "C7"}, {"CT", "CQ", "C4", "CK"}, {"D2", "D3", "DA", "D4"}, {"C9"}}, "C5"},
      {"partner holds the rest", "AKQ.AKQJT9.KQ.", "JT9.87.JT98.JT", "65432.432.5.8", "87.5.76.AK9765",
       {{"CQ", "C2", "C3", "H6"}, {"D2", "D3", "DA", "D4"}, {"C4"}}, "C5"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, HEARTS), N);
    t.mHands(c.north, c.east, c.south, c.west);
    for (const auto& trick : c.tricks) {
      if (trick.size() == 4) t.mTrick({trick[0], trick[1], trick[2], trick[3]});
      else t.mTrick({trick[0]});
    }
    EXPECT_EQ(CardText(t.mDefendersCard(W)), c.want) << c.name;
  }
}

TEST(DefenderOwnSuitRecord, TheOpeningLeadFromThreeSmallIsRecordedApart) {
  for (const OwnRecordCase& c : kOwnRecords) {
    sDefenceTable t(BID(4, SPADES), S);
    t.mHands("AKQ.K6.AKQ.KQJ", c.eastHand, "JT987.4.876.87", c.westHand);
    t.mTrick({c.lead, "HA", c.eastCard, "H3"});
    t.mTrick({"CA", "C9", "C6"});
    t.mDefendersCard(W);
    EXPECT_EQ(t.m_memory.m_suitMemory[HEARTS], c.want) << c.name;
    EXPECT_EQ(t.m_memory.m_recordedTrick, 1) << c.name;
  }
}

TEST(DefenderOwnSuitRecord, AfterALeadFromThreeSmallTheTopCardIsKeptWhenItIsTheSuitsLastWinner) {
  // West led from T 7 3 against 3 notrump; dummy's jack, East's queen and declarer's king fell.
  // Declarer cashes the ace: with it gone the ten is the best heart left, and West keeps it. When
  // a higher heart is still out the top card follows as after any lead from three small.
  struct Case {
    const char* name;
    const char* east;
    const char* south;
    const char* west;
    const char* want;
  } cases[] = {
      {"ten left top", "543.852.T98.T98", "QJT.96.A765.AK", "9876.T7.43.QJ76", "H7"},
      {"nine still out", "543.T52.T98.T98", "QJT.96.A765.AK", "9876.87.43.QJ76", "H8"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands("AK2.4.KQJ2.5432", c.east, c.south, c.west);
    t.mTrick({"H3", "HJ", "HQ", "HK"});
    t.mTrick({"HA"});
    EXPECT_EQ(CardText(t.mDefendersCard(W)), c.want) << c.name;
  }
}

TEST(DefenderOwnSuitRecord, AfterTheLowestLedFromThreeSmallTheTopCardIsKeptOverDummysCardBetweenTheTwo) {
  // West led the five from T 8 5 against 3 notrump; dummy's queen lost to East's king, and East
  // returns the jack. Dummy's A 9 7 is still to play: the ten stops the nine once the ace is
  // gone, and the eight follows. With A 6 4 in dummy no card of dummy's stands between the two,
  // and the top card follows as after any lead from three small.
  struct Case {
    const char* name;
    const char* north;
    const char* south;
    const char* southsCards[2];
    const char* want;
  } cases[] = {
      {"dummy's nine", "A97.AK4.KQ5.AK3", "6.QJ3.AJ42.QJT", {"S3", "S4"}, "S8"},
      {"nothing between", "A64.AK4.KQ5.AK3", "9.QJ3.AJ42.QJT", {"S3", "S7"}, "S10"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands(c.north, "2.T82.T96.9872", c.south, "T8.9765.873.654");
    t.mTrick({"S5", "SQ", "SK", c.southsCards[0]});
    t.mTrick({"SJ", c.southsCards[1]});
    EXPECT_EQ(CardText(t.mDefendersCard(W)), c.want) << c.name;
  }
}

// --- Signal reading --------------------------------------------------------------------------

TEST(DefenderSignals, AKingLedReadsAsAKingLeadExceptAtNotrumpWithTheQueenInDummy) {
  for (const int strain : {SPADES, NOTRUMP}) {
    sDefenceTable t(BID(4, strain), S);
    t.mHands("AKQ.Q76.KQ.AKQJ", "654.J95.JT.T987", "JT987.AT8.87.6", "32.432.543.5432");
    t.mTrick({"HK"});
    auto east = t.mSituation(E);
    EXPECT_EQ(east->m_aLeadSignal[W][HEARTS], strain == NOTRUMP ? SIG_NONE : SIG_KING_LEAD)
        << (strain == NOTRUMP ? "notrump" : "spades");
  }
}

TEST(DefenderSignals, ATrumpLeadSetsNoLeadCode) {
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands("AKQ.Q76.KQ.AKQJ", "654.J95.JT.T987", "JT987.AT8.87.6", "32.K432.543.5432");
  t.mTrick({"S2"});
  auto east = t.mSituation(E);
  EXPECT_EQ(east->m_aLeadSignal[W][SPADES], SIG_NONE);
}

TEST(DefenderSignals, ALowerCardAfterASpotLeadIsHighLowOnlyWhereThePairsLeadsFromSmallCardsMakeItOne) {
  // West led the heart 8 and followed with the 6 when East cashed the king. From small cards the
  // default leads the top of four: 8 6 may be the top two of 8 6 4 2. A pair that leads low from
  // three and four small cards shows a doubleton.
  for (const bool lowFromSmall : {false, true}) {
    sDefenceTable t(BID(4, SPADES), S);
    if (lowFromSmall) {
      sPairProfile& ew = t.m_r.profiles[PartnershipOf(W)];
      ew.m_aChosenUnbidOpeningLeadsAgainstSuit[FindLeadPatternVsSuit66(0, 0, 0x1F80, 0, 3, 3)] = 1024;
      ew.m_aChosenUnbidOpeningLeadsAgainstSuit[FindLeadPatternVsSuit66(0, 0, 0x1F80, 0, 4, 4)] = 512;
    }
    t.mHands("987.Q5.AKQ.AKQ", "65.7.JT98.JT98", "AKQJT.JT.76.76", "432..5432.5432");
    t.mTrick({"H8", "H2", "HA", "H3"});
    t.mTrick({"HK", "H9", "H6", "H4"});
    auto east = t.mSituation(E);
    EXPECT_EQ(east->m_aLeadSignal[W][HEARTS], lowFromSmall ? SIG_HIGH_LOW : SIG_NONE)
        << (lowFromSmall ? "low from small cards" : "the default leads");
  }
}

TEST(DefenderSignals, PartnersHighCardUnderTheLeadAsksForNothingWhenPartnerCanHoldNoCardAboveThePlayersLowest) {
  // West led the spade 9 into dummy's K J x x x; East played the 8, high from 8 6, and declarer
  // won the ace. With Q T 7 left West sees every spade partner may hold (the 6 or the 2) below his
  // own: the 8 tells of no high card, and a spade would only lead into dummy's tenace. With
  // Q T 5 partner may hold the 6 over the 5, and the 8 still encourages.
  struct Case {
    const char* name;
    const char* north;
    const char* west;
    int want;
  } cases[] = {
      {"nothing above", "KJ53.JT6532..97", "QT7.KQ7.AQ7.Q82", SIG_NONE},
      {"the six above the five", "KJ73.JT6532..97", "QT5.KQ7.AQ7.Q82", SIG_ENCOURAGING},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, DIAMONDS), S);
    t.mHands(c.north, "6.A84.T42.AKJ65", "2.9.KJ98653.T43", c.west);
    t.mTrick({"S9", "S4", "S8", "SA"});
    EXPECT_EQ(t.mSituation(W)->m_aPartnerSignal[SPADES], c.want) << c.name;
  }
}

TEST(DefenderSignals, PartnersSpotUnderTheLeadAsksForNothingWhenEverySpotIsInSight) {
  // West led the club eight against 4 spades; dummy's A J T 9 5 2 played the two, East the four
  // and declarer won the king. West sees every club spot (his own 7 6 3, dummy's and the two
  // played): the four was East's only spot and tells nothing of the queen.
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands("962.93.Q8.AJT95", "873.AK74.T942.Q", "KQJT54.Q865.A6.", "A.JT2.KJ753.763");
  t.mTrick({"C8", "C2", "C4", "CK"});
  EXPECT_EQ(t.mSituation(W)->m_aPartnerSignal[CLUBS], SIG_NONE);
}

TEST(DefenderSignals, AtNotrumpThirdHandsSpotUnderASpotLeadIsNoSignal) {
  // West leads a diamond against 1 notrump, dummy plays low and East the five, declarer winning.
  // Under the seven East plays third hand high: the five is the best he has, and declarer holds
  // the king and jack over West's A Q. Under the king, where East need not play high, the five is
  // his attitude card and encourages.
  struct Case {
    const char* name;
    const char* west;
    const char* south;
    std::vector<const char*> trick;
    int want;
  } cases[] = {
      {"the seven led", "9..AQ8.A", ".A9.KJ.K", {"D7", "D3", "D5", "D9"}, SIG_NONE},
      {"the king led", "9..Q87.A", ".A9.J9.K", {"DK", "D3", "D5", "DA"}, SIG_ENCOURAGING},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(1, NOTRUMP), S);
    t.mHands("A4..6.J7", "KJ.JT.2.", c.south, c.west);
    t.mTrick({c.trick[0], c.trick[1], c.trick[2], c.trick[3]});
    EXPECT_EQ(t.mSituation(W)->m_aPartnerSignal[DIAMONDS], c.want) << c.name;
  }
}

TEST(DefenderSignals, PartnersCardUnderTheLeadIsNoSignalAfterHisDiscardInTheSuit) {
  // West cashes the club ace and then the diamond ace; East plays the ten. Where East followed to
  // the club the ten is his attitude card and encourages; where he threw the diamond two on the
  // club he has already said he wants no diamond, and the ten is only the card left beside the
  // queen.
  struct Case {
    const char* name;
    const char* east;
    const char* eastClub;
    int want;
  } cases[] = {
      {"a club followed", "Q8.KQ.Q2.", "C2", SIG_ENCOURAGING},
      {"the diamond two thrown", "Q87.KQ.Q.", "D2", SIG_NONE},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, SPADES), S);
    t.mHands("K2.4.J63.", c.east, "AJT.A.K7.", ".753.98.K");
    t.mTrick({"CA", "C3", c.eastClub, "C4"});
    t.mTrick({"DA", "D4", "DT", "D5"});
    EXPECT_EQ(t.mSituation(W)->m_aPartnerSignal[DIAMONDS], c.want) << c.name;
  }
}

// --- Lead rules -------------------------------------------------------------------------------

TEST(DefenderLeadSuit, InASuitContractAnHonourFromKingJackTenIsLedBeforeABareKingDoubleton) {
  // Against 4 spades West has cashed the club ace and stays on lead with the heart K J T 4 and the
  // diamond K 7. Beside dummy's small hearts the jack from K J T is backed by the ten and costs
  // little; the king from K 7 runs into declarer's ace and queen as often as not and sets up his
  // diamonds. (Which card of the interior sequence goes is the pair's lead agreement.) Up to
  // dummy's heart ace the sequence is no safe lead: the ace takes it and the king is left under
  // declarer's queen.
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    bool hearts;
  } cases[] = {
      {"dummy's small hearts", "Q98.632.T542.KQ", "52.A95.9863.T87", "AKJT76.Q87.AQJ.", "43.KJT4.K7.J943", true},
      // West's diamond Q J lead safely instead.
      {"dummy's heart ace", "Q98.A32.T542.KQ", "52.965.9863.T87", "AKJT76.Q87.AK7.", "43.KJT4.QJ.J943", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, SPADES), S);
    t.mHands(c.north, c.east, c.south, c.west);
    t.mTrick({"CA", "C2", "C6", "C5"});
    const sCard card = t.mDefendersCard(W);
    EXPECT_EQ(card.m_suit == HEARTS, c.hearts) << c.name << ": " << CardText(card);
    if (c.hearts) EXPECT_GE(card.m_mask, TEN) << c.name << ": " << CardText(card);
  }
}

TEST(DefenderLeadSuit, ASureTrickScoresAsOneWhileTheDefenceStillNeedsTricks) {
  // East won the first trick against 4 spades; the defence needs three more. The club ace is a
  // sure trick and scores as one, not as the plain side-suit score it had before.
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands("987.43.T9.T9872", "65.KQJT.KQJ.AQJ", "AKQJT.A76.65.K3", "432.9852.87.654");
  t.mTrick({"D3", "D4", "DA", "D2"});
  auto east = t.mSituation(E);
  ASSERT_LT(east->m_defenderExcess, 0);
  int score = 20;
  east->mScoreLeadHistory(CLUBS, score);
  EXPECT_GE(score, 80);
}

TEST(DefenderLeadSuit, ATopCardDeclarerRuffsIsNoSureTrickWhileTheDefenceHoldsNoTrump) {
  // Against 4 spades East has won the third defensive trick and holds the diamond A Q 8. South
  // ruffed dummy's diamond lead and West showed out of trumps on the ace: the ace led now is only
  // ruffed, and dummy's jack and nine become good. It does not score as a trick to cash.
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands("J965..J96.", ".J7.AQ8.JT", "KQT87.T..Q", ".Q.KT74.98");
  t.mTrick({"CA", "C2", "C3", "C4"});
  t.mTrick({"CK", "C5", "C6", "C7"});
  t.mTrick({"H2", "HK", "H6", "H3"});
  t.mTrick({"D2", "D3", "S2", "D5"});
  t.mTrick({"SA", "H4", "S3", "S4"});
  t.mTrick({"H9", "H8", "H5", "HA"});
  auto east = t.mSituation(E);
  ASSERT_EQ(east->m_defenderExcess, 0);
  int score = 20;
  east->mScoreLeadHistory(DIAMONDS, score);
  EXPECT_LT(score, 80);
}

TEST(DefenderLeadSuit, ALoneAceWaitsWhileTheDefenceNeedsMoreThanTwoTricksFromElsewhere) {
  // East won the diamond ace and holds the club ace behind dummy's K Q. Against 5 spades the
  // defence needs two more tricks and the ace is one of them: it scores as a sure trick. Against
  // 4 spades it needs three: cashing the ace now only sets up dummy's king and queen. The diamond
  // K Q do not make up the three when dummy, void in diamonds, ruffs them.
  struct Case {
    const char* name;
    int level;
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    bool cash;
  } cases[] = {
      {"two needed", 5, "987.K43.T8.KQ93", "65.QJT9.J9.A876", "AKQJT.A76.65.J2", "432.852.KQ7.T54", true},
      {"three needed", 4, "987.K43.T8.KQ93", "65.QJT9.J9.A876", "AKQJT.A76.65.J2", "432.852.KQ7.T54", false},
      {"three needed, dummy ruffs the diamonds", 4, "9872.K5432..KQ3", "65.QJT9.KQ9.A87", "AKQJT.A76.65.J4",
       "43.8.JT87.T9652", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(c.level, SPADES), S);
    t.mHands(c.north, c.east, c.south, c.west);
    t.mTrick({"D3", "D2", "DA", "D4"});
    auto east = t.mSituation(E);
    ASSERT_EQ(east->m_defenderExcess, c.level == 5 ? -1 : -2) << c.name;
    int score = 20;
    east->mScoreLeadHistory(CLUBS, score);
    if (c.cash)
      EXPECT_GE(score, 80) << c.name;
    else
      EXPECT_LT(score, 80) << c.name;
  }
}

TEST(DefenderLeadSuit, ALoneAceIsCashedWhenDummysSolidSuitWillGiveDeclarerDiscards) {
  // East won the diamond ace against 4 spades; the defence needs three more. Dummy's hearts
  // A K Q J 5 hold four cards above every heart out, and declarer can hold only three hearts: once
  // trumps are drawn they take his clubs, and the club ace goes with them unless East cashes it
  // now. With dummy's ace out of sight the hearts give no discards yet, and the ace waits.
  struct Case {
    const char* name;
    const char* north;
    const char* south;
    const char* west;
    bool cash;
  } cases[] = {
      {"dummy's hearts run", "987.AKQJ5.T8.93", "AKQJT.4.65.KJ42", "432.32.KQ7.QT65", true},
      {"the heart ace is out", "987.KQJ52.T8.93", "AKQJT.A.65.KJ42", "432.43.KQ7.QT65", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, SPADES), S);
    t.mHands(c.north, "65.T9876.J9.A87", c.south, c.west);
    t.mTrick({"D3", "D2", "DA", "D4"});
    auto east = t.mSituation(E);
    ASSERT_EQ(east->m_defenderExcess, -2) << c.name;
    int score = 20;
    east->mScoreLeadHistory(CLUBS, score);
    if (c.cash)
      EXPECT_GE(score, 80) << c.name;
    else
      EXPECT_LT(score, 80) << c.name;
  }
}

TEST(DefenderLeadSuit, PartnersAceThenALowCardToTheDefendersWinnerIsReturnedForHisRuffInASuitContract) {
  // West cashed the heart ace and led the two to East's king. Against 4 spades West may still
  // hold trumps: he is short and wants the heart back to ruff. At notrump there is no ruff, and
  // East lacking the ace keeps to the plain score.
  struct Case {
    const char* name;
    TCall contract;
    bool back;
  } cases[] = {{"4 spades", BID(4, SPADES), true}, {"1 notrump", BID(1, NOTRUMP), false}};
  for (const Case& c : cases) {
    sDefenceTable t(c.contract, S);
    t.mHands("KQ52.QJ73.K43.85", "86.K864.QJ92.972", "AJT9.T95.A85.KQJ", "743.A2.T76.AT643");
    t.mTrick({"HA", "H3", "H8", "H5"});
    t.mTrick({"H2", "H7", "HK", "H9"});
    auto east = t.mSituation(E);
    int score = 20;
    east->mScoreLeadHistory(HEARTS, score);
    if (c.back) {
      EXPECT_GE(score, 80) << c.name;
      EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "H") << c.name;
    } else {
      EXPECT_LT(score, 80) << c.name;
    }
  }
}

TEST(DefenderLeadSuit, PartnersAceThenASwitchIsReturnedForHisRuffWhenOneCardOfTheSuitIsOutOfSight) {
  // Against 4 spades West cashed the club ace and switched to a heart, won by East's ace. With six
  // clubs in hand and two in dummy, East sees every club but one: West's ace was a singleton and
  // a club gives him his ruff. With two clubs out of sight West may hold the ace and one more.
  struct Case {
    const char* name;
    const char* east;
    const char* south;
    bool back;
  } cases[] = {
      {"one club out of sight", "6.T876..QT9876", "AKQJT9.J5.32.J", true},
      {"two clubs out of sight", "6.T876.3.QT987", "AKQJT9.J5.2.J6", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, SPADES), S);
    t.mHands("432.Q.A7654.K3", c.east, c.south, "875.K9.KQJT98.");
    t.mTrick({"CA", "C2", "C5", "C4"});
    t.mTrick({"H3", "H2", "HA", "H4"});
    auto east = t.mSituation(E);
    int score = 20;
    east->mScoreLeadHistory(CLUBS, score);
    if (c.back) {
      EXPECT_GE(score, 80) << c.name;
      EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "C") << c.name;
    } else {
      EXPECT_LT(score, 80) << c.name;
    }
  }
}

// Against 2 spades, declarer having shown five spades and four hearts, South cashed the diamond
// ace and switched to the heart ten, won by North's ace. North's four hearts, dummy's three and
// declarer's four leave South one more at most: the switch was from a short suit, and North
// gives it back for South's ruff.
TEST(DefenderLeadSuit, PartnersSwitchToTheSuitDeclarerShowedIsReturnedForHisRuff) {
  sDefenceTable t(BID(2, SPADES), E);
  t.m_r.shown[E].m_Length[SPADES].min = 5;
  t.m_r.shown[E].m_Length[HEARTS].min = 4;
  t.mHands("93.976.T4.A863", "AKJ65.KJ85..Q4", "Q82..8765.KT95", "T74.Q3.KQJ.J72");
  t.mTrick({"DA", "D9", "D2", "D3"});
  t.mTrick({"HT", "H2", "HA", "H4"});
  EXPECT_EQ(CardText(t.mDefendersCard(N)).substr(0, 1), "H");
}

TEST(DefenderLeadSuit, PartnersSpotSwitchBelowBothCardsOutOfSightIsReturnedForHisRuff) {
  // Against 4 hearts West cashed the spade ace and switched to the club seven, up to dummy's
  // A J T 5; East won the king and declarer played the three. With the queen and eight the only
  // clubs out, West's seven was alone (from the seven and eight he would have led the eight) and
  // a club gives him his ruff. With the queen and two out, he may have led from the seven and two.
  struct Case {
    const char* name;
    const char* east;
    const char* south;
    bool back;
  } cases[] = {
      {"the queen and eight out", "T63.2.A75.9642", ".QJ953.J432.Q8", true},
      {"the queen and two out", "T63.2.A75.9864", ".QJ953.J432.Q2", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, HEARTS), S);
    t.mHands("Q.KT8.KQ86.AJT", c.east, c.south, "J9875.A764.T9.");
    t.mTrick({"SA", "S4", "S2", "SK"});
    t.mTrick({"C7", "C5", "CK", "C3"});
    auto east = t.mSituation(E);
    int score = 20;
    east->mScoreLeadHistory(CLUBS, score);
    if (c.back) {
      EXPECT_GE(score, 80) << c.name;
      EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "C") << c.name;
    } else {
      EXPECT_LT(score, 80) << c.name;
    }
  }
}

TEST(DefenderLeadSuit, PartnersSpotLeadBelowTheOneCardOutOfSightIsReturnedForHisRuff) {
  // Against 3 clubs East led the nine of diamonds, West won the ace and declarer played the ten.
  // West sees every diamond but the jack: from the jack and nine East would have led the jack, so
  // the nine was alone and a diamond gives him his ruff. With the seven out of sight in place of
  // the jack, East may have led the nine from the nine and seven.
  struct Case {
    const char* name;
    const char* north;
    const char* south;
    bool ruff;
  } cases[] = {
      {"the jack out", "K53.K743.J.QJ93", "92.85.KQ75.A872", true},
      {"the seven out", "K53.K743.7.QJ93", "92.85.KQJ5.A872", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, CLUBS), N);
    t.mHands(c.north, "QT8764.T6..KT65", c.south, "AJ.AQJ92.8643.4");
    t.mTrick({"D9", "D2", "DA", "DT"});
    EXPECT_EQ(t.mSituation(W)->mPartnerCanRuff(DIAMONDS), c.ruff) << c.name;
    if (c.ruff) EXPECT_EQ(CardText(t.mDefendersCard(W)).substr(0, 1), "D") << c.name;
  }
}

TEST(DefenderLeadSuit, PartnersJackLedBesideDummysTenAndALowerCardNextWasADoubletonAndTheSuitGoesOnForHisRuff) {
  // Against 4 hearts West led the jack of diamonds to dummy's king and East's ace; East cashed the
  // queen and West followed with the seven. Dummy holds the ten: West had no jack and ten to lead
  // from, and from three cards to the jack he leads the lowest, so the jack and seven were all he
  // had. A third diamond gives him his ruff, which dummy's one small trump cannot beat; a club
  // only runs up to dummy's ace and queen. With the ten out of sight West may hold the jack, ten
  // and seven, and the third round may be no ruff at all; nor where West bid diamonds and showed
  // more of them.
  struct Case {
    const char* name;
    const char* north;  // dummy now; its other diamond played to the second trick
    const char* south;
    const char* second;  // dummy's card to the second trick
    int westShown;       // the diamonds West's bidding showed
    bool ruff;
  } cases[] = {
      {"the ten in dummy", "QJ743.2..AQ987", "5.AQJ9654.986.", "DT", 0, true},
      {"the ten out of sight", "QJ743.2..AQ987", "5.AQJ9654.T86.", "D9", 0, false},
      {"West bid diamonds", "QJ743.2..AQ987", "5.AQJ9654.986.", "DT", 5, false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, HEARTS), S);
    t.m_r.shown[W].m_Length[DIAMONDS].min = c.westShown;
    t.mHands(c.north, "K8.K87.32.T653", c.south, "AT962.T3..KJ42");
    t.mTrick({"DJ", "DK", "DA", "D4"});
    t.mTrick({"DQ", "D5", "D7", c.second});
    EXPECT_EQ(t.mSituation(E)->mPartnerCanRuff(DIAMONDS), c.ruff) << c.name;
    if (c.ruff) EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "D") << c.name;
  }
}

TEST(DefenderLeadSuit, PartnersQueenUnderTheAceAndALowerCardUnderTheKingWasADoubletonAndTheThirdRoundIsHisRuff) {
  // Against 2 spades West cashed the ace and king of clubs, East playing the queen and then the
  // four. Dummy holds the jack: East had no queen and jack to show, and from three cards he would
  // have kept the queen, the best club left, and thrown a small one. The queen and four were all
  // he had, and a third club gives him a ruff. With the jack out of sight East may hold the queen,
  // jack and four, and the queen was the top of his sequence.
  struct Case {
    const char* name;
    const char* north;  // dummy now
    const char* south;
    bool ruff;
  } cases[] = {
      {"the jack in dummy", "T98.K843.AJ3.J", "AKQ62.52.Q2.T9", true},
      {"the jack out of sight", "T98.K843.AJ3.T", "AKQ62.52.Q2.J9", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(2, SPADES), S);
    t.mHands(c.north, "J74.AQJ.K9654.", c.south, "53.T976.T87.72");
    t.mTrick({"CA", "C5", "CQ", "C3"});
    t.mTrick({"CK", "C8", "C4", "C6"});
    EXPECT_EQ(t.mSituation(W)->mPartnerCanRuff(CLUBS), c.ruff) << c.name;
    if (c.ruff) EXPECT_EQ(CardText(t.mDefendersCard(W)).substr(0, 1), "C") << c.name;
  }
}

TEST(DefenderLeadSuit, PartnersAceOnTheFirstRoundAndKingOnTheNextWereADoubletonAndTheSuitGoesOnForHisRuff) {
  // Against 4 spades North led the jack of clubs to dummy's queen; South won the ace, cashed the
  // king and went on with the diamond ace and a heart to North's ace. From the ace, king and more
  // South wins the first round with the king, the lower of his touching cards: the ace first and
  // then the king showed the doubleton, and a club now gives him his ruff, over dummy's trumps
  // that have to ruff first. Where he won the king first and cashed the ace, he may hold a third
  // club, and the order says nothing.
  struct Case {
    const char* name;
    const char* first;   // South's card to the first trick
    const char* second;  // the card he led to the second
    bool ruff;
  } cases[] = {
      {"the ace, then the king", "CA", "CK", true},
      {"the king, then the ace", "CK", "CA", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, SPADES), W);
    t.mHands("T.QJ94.3.T97", "96.K7.KQJT8.", "Q83.T63.976.", "AKJ7542...65");
    t.mTrick({"CJ", "CQ", c.first, "C3"});
    t.mTrick({c.second, "C4", "C2", "C8"});
    t.mTrick({"DA", "D2", "D4", "D5"});
    t.mTrick({"H2", "H8", "HA", "H5"});
    EXPECT_EQ(t.mSituation(N)->mPartnerCanRuff(CLUBS), c.ruff) << c.name;
    if (c.ruff) EXPECT_EQ(CardText(t.mDefendersCard(N)).substr(0, 1), "C") << c.name;
  }
}

TEST(DefenderLeadSuit, PartnersQueenUnderTheAceWithTheJackInDummyIsALoneQueenAndTheSuitGoesOnForHisRuff) {
  // Against 3 hearts North cashed the club ace and South dropped the queen. Dummy holds the jack:
  // South had no queen and jack to show, and would not throw the best club left to him from a
  // longer holding, so it was alone and the king and another club give him a ruff. With the
  // jack out of sight the queen may be the top of the queen and jack; under North's king with
  // the ace out of sight it may be South's signal or unblock beside the ace.
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    const char* diamond;
    const char* third[4];
    bool ruff;
  } cases[] = {
      {"the jack in dummy", "6.43.9753.K63", "K7.AKQJ98..T8", "JT983.T62.T8.", "5.75.KJ6.J975", "D2",
       {"CA", "C2", "CQ", "C4"}, true},
      {"the jack out of sight", "6.43.9753.K63", "K7.AKQJ98..T8", "JT983.T62.T.J", "5.75.KJ86.975", "D2",
       {"CA", "C2", "CQ", "C4"}, false},
      {"the ace out of sight", "6.43.9753.632", "K7.AKQJ98.2.T", "JT983.T62.T.A", "5.75.KJ6.J975", "D8",
       {"CK", "C8", "CQ", "C4"}, false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, HEARTS), E);
    t.mHands(c.north, c.east, c.south, c.west);
    t.mTrick({"SQ", "S2", "S4", "SA"});
    t.mTrick({"DQ", c.diamond, "D4", "DA"});
    t.mTrick({c.third[0], c.third[1], c.third[2], c.third[3]});
    EXPECT_EQ(t.mSituation(N)->mPartnerCanRuff(CLUBS), c.ruff) << c.name;
    if (c.ruff) EXPECT_EQ(CardText(t.mDefendersCard(N)).substr(0, 1), "C") << c.name;
  }
}

TEST(DefenderLeadSuit, AWinnerInASuitOnlyTheDefenderHoldsIsNotLedWhenDeclarerRuffsAndDummyDiscards) {
  // West holds the last four hearts against 4 spades. Dummy has neither hearts nor trumps and
  // declarer still has three trumps: a heart is ruffed in hand while dummy throws a loser. The
  // diamond ten through dummy's K J to East's A Q is the defence's way.
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands("..KJ87.KJ94", "..AQ52.QT87", "T98..643.A5", ".QT97.T9.63");
  t.mTrick({"HA", "H2", "H3", "H4"});
  t.mTrick({"S3", "S4", "S5", "SA"});
  t.mTrick({"SK", "S6", "S7", "S2"});
  t.mTrick({"SQ", "SJ", "H5", "H6"});
  t.mTrick({"H8", "HK", "HJ", "C2"});
  auto west = t.mSituation(W);
  ASSERT_EQ(west->m_defenderExcess, -1);
  int score = 20;
  west->mScoreLeadAgainstDummy(HEARTS, score);
  EXPECT_LT(score, 20);
  EXPECT_NE(CardText(t.mDefendersCard(W)).substr(0, 1), "H");
}

TEST(DefenderLeadSuit, PartnersSuitIsNotLedWithTheAceThatDeclarerRuffsUnderDummysKing) {
  // North led the diamond queen against 2 hearts and declarer ruffed. South, in with the heart
  // ace, holds the diamond A T 5 4 3 2 behind dummy's K 9: led now, the ace is ruffed and dummy's
  // king is then a winner for declarer's discard. Partner's suit is no lead here.
  sDefenceTable t(BID(2, HEARTS), W);
  t.mHands("A7653.JT.J6.K9", "QT842.87.K9.Q2", ".5.AT5432.A863", "KJ9.K96..JT754");
  t.mTrick({"DQ", "D8", "D7", "H4"});
  t.mTrick({"HQ", "H3", "H2", "HA"});
  EXPECT_NE(CardText(t.mDefendersCard(S)), "DA");
}

TEST(DefenderLeadSuit, TheAceIsNotCashedIntoDeclarersVoidWhenDummyHoldsTheKing) {
  // Against 6 hearts declarer ruffed West's spade queen at once, and East took dummy's diamond
  // king with the ace. East holds A 8 6 of spades behind dummy's K 5, and one more trick sets the
  // contract: but the ace led now is no trick, ruffed, and dummy's king is then a winner for
  // declarer's discard, as it is when a small spade lets it win. Left alone, the ace keeps the
  // king from ever taking a trick. East leads no spade.
  sDefenceTable t(BID(6, HEARTS), S);
  t.mHands("K5.KQ4.QJ5.874", "A86.95.84.J962", ".AJT876.T73.AK", "JT974.2.9.QT53");
  t.mTrick({"SQ", "S3", "S2", "H3"});
  t.mTrick({"D2", "D6", "DK", "DA"});
  auto east = t.mSituation(E);
  ASSERT_EQ(east->m_defenderExcess, 0);
  EXPECT_NE(CardText(t.mDefendersCard(E)).substr(0, 1), "S");
}

TEST(DefenderLeadSuit, TheAceBehindDummysGuardedKingWaitsUnlessItSetsTheContract) {
  // East has won two diamonds and holds A T 4 of hearts behind dummy's K 6. Against 4 spades the
  // defence needs two more tricks: the ace takes the king whenever dummy plays it, and cashing it
  // now only sets the king up. Against 5 spades the ace is the setting trick and is cashed.
  struct Case {
    int level;
    bool cash;
  } cases[] = {{4, false}, {5, true}};
  for (const Case& c : cases) {
    sDefenceTable t(BID(c.level, SPADES), S);
    t.mHands("QJT6.K6.QJ.KQJ", "32.AT4.T9.9876", "AK987.987.8.A2", "54.QJ532..T543");
    t.mTrick({"D2", "D3", "DA", "D4"});
    t.mTrick({"DK", "D5", "D6", "D7"});
    auto east = t.mSituation(E);
    ASSERT_EQ(east->m_defenderExcess, c.level == 5 ? 0 : -1) << c.level;
    int score = 20;
    east->mScoreLeadHistory(HEARTS, score);
    if (c.cash) {
      EXPECT_GE(score, 80) << c.level;
    } else {
      EXPECT_LT(score, 80) << c.level;
      EXPECT_NE(CardText(t.mDefendersCard(E)), "HA") << c.level;
    }
  }
}

TEST(DefenderLeadSuit, AtNotrumpTheOpeningLeaderCashesTheAceOverDummysBareKingFromAceQueen) {
  // West led the club seven from A Q T 7 against 3 notrump and dummy's eight won; West took the
  // spade king. Dummy's king of clubs is now bare: the ace drops it, and the queen and ten are the
  // suit's top cards after it.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("T74.Q9764.Q2.K", "98.53.K653.632", "AQ.AK2.AJ97.J9", "52.JT8.T84.AQT");
  t.mTrick({"C7", "C8", "C5", "C4"});
  t.mTrick({"SJ", "S3", "S6", "SK"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "CA");
}

// West led the spade king from K Q J 6 against 1 notrump and declarer won the ace; East switched
// to diamonds when in with the club ace. West's spade queen has held: the jack is now the top
// spade, and the ten, the only spade out of sight, falls under it. With no other card to come
// back with, West cashes the jack before he gives up the lead: returning East's diamond first
// leaves it for declarer's long diamonds to squeeze out of him. Where the ten has a guard out of
// sight, or is dummy's, the jack only sets it up, and it waits.
TEST(DefenderLeadSuit, AtNotrumpTheLastWinnerOfTheOwnSuitIsCashedBeforeTheLeadGoesWithNoWayBackIn) {
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* south;
    bool cash;
  } cases[] = {
      {"the ten falls", "75.985.3.7", ".AQJT.A72.", "T.K7.KJ9.9", true},
      {"the ten guarded", "7.985.32.7", "5.AQJT.A7.", "T.K7.KJ9.9", false},
      {"the ten in dummy", "T5.985.3.7", ".AQJT.A72.", "7.K7.KJ9.9", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(1, NOTRUMP), S);
    t.mHands(c.north, c.east, c.south, "J6.6432.T.");
    t.mTrick({"SK", "S2", "S3", "SA"});
    t.mTrick({"C4", "C2", "CK", "CA"});
    t.mTrick({"D6", "D5", "D4", "DQ"});
    t.mTrick({"C8", "CT", "CQ", "C5"});
    t.mTrick({"C6", "CJ", "C3", "D8"});
    t.mTrick({"SQ", "S4", "S8", "S9"});
    const std::string card = CardText(t.mDefendersCard(W));
    if (c.cash)
      EXPECT_EQ(card, "SJ") << c.name;
    else
      EXPECT_NE(card, "SJ") << c.name;
  }
}

// South led a spade from A K 7 4 against 3 notrump and cashed the ace and king; declarer showed
// out on the second round and dummy's Q J 8 are gone. The ten and nine still out are North's, and
// South's seven is the one way to them: led now, it cashes two tricks that North, with nothing
// else, never reaches. Before, South led a small club from A J 8 7 2 into declarer's K T. Where
// dummy keeps the queen above North's last spade, that spade is no winner to lead to.
TEST(DefenderLeadSuit, AtNotrumpTheLastCardOfASuitIsLedToPartnersWinnersOnceDeclarerHasShownOut) {
  struct Case {
    const char* name;
    const char* north;
    const char* west;
    const char* third[2];  // West's and North's spades to the ace
    const char* fourth[2];  // and to the king
    bool spade;
  } cases[] = {
      {"the ten and nine are winners", "T9.T854.9.94", ".Q9732.72.Q6", {"S8", "S5"}, {"SQ", "S6"}, true},
      {"dummy's queen stands above them", "T.T8542.9.94", "Q.Q973.72.Q6", {"S8", "S6"}, {"S5", "S9"}, false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), E);
    t.mHands(c.north, ".AK.AQT65.KT", "7.J6.4.AJ872", c.west);
    t.mTrick({"S4", "SJ", "S2", "S3"});
    t.mTrick({"DJ", "D8", "D3", "DK"});
    t.mTrick({"SA", c.third[0], c.third[1], "C3"});
    t.mTrick({"SK", c.fourth[0], c.fourth[1], "C5"});
    EXPECT_EQ(CardText(t.mDefendersCard(S)) == "S7", c.spade) << c.name;
  }
}

TEST(DefenderLeadSuit, AtNotrumpTheOpeningLeaderReturnsPartnersSwitchRatherThanHisOwnSuit) {
  // West led a spade from K 7 4 3 2 against 3 notrump; East won the ace and, rather than return a
  // spade, switched to the heart two. West won the ace: leading another spade from the king into
  // declarer's queen and jack throws a trick away; partner's suit is the one to go on with.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("T8.Q86.AKQ.JT3", "9.KJ9.J97.8742", "QJ.7.T542.AKQ5", "K742.T5.863.96");
  t.mTrick({"S3", "S5", "SA", "S6"});
  t.mTrick({"H2", "H4", "HA", "H3"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)).substr(0, 1), "H");
}

TEST(DefenderLeadSuit, AtNotrumpTheOpeningLeaderInLaterStillLeadsPartnersSwitch) {
  // West led a spade from K T 6 4 3 against 3 notrump; East won the ace and switched at once to the
  // heart nine, won by dummy's queen. In with the diamond ace after declarer has won a trick, West
  // leads partner's suit back: a spade from K T 6 3 runs into declarer's cards left in the suit.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("J7.5.QJ93.AT7", ".KJ64.75.9853", "Q98.A8.T6.KQJ", "KT63.73.8.642");
  t.mTrick({"S4", "S2", "SA", "S5"});
  t.mTrick({"H9", "H2", "HT", "HQ"});
  t.mTrick({"DK", "D4", "D2", "DA"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)).substr(0, 1), "H");
}

TEST(DefenderLeadSuit, AtNotrumpTheOpeningLeaderWithNoWayBackInSwitchesToPartnersBidSuit) {
  // East led the diamond king against 1 notrump and it held; dummy's ace is now bare. Driving it
  // out sets up diamonds that East, with no ace or king beside them, never gets in to cash: where
  // West has bid hearts, East switches to them. With the spade king to come back with, or with no
  // suit bid by partner, East goes on with his own.
  struct Case {
    const char* east;
    const char* south;
    bool westBidHearts;
    const char* want;  // the suit led
  } cases[] = {
      {"76432.74.QJ32.T", "KQ.8652.A.Q7654", true, "H"},
      {"K7643.74.QJ32.T", "Q2.8652.A.Q7654", true, "D"},
      {"76432.74.QJ32.T", "KQ.8652.A.Q7654", false, "D"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(1, NOTRUMP), N);
    if (c.westBidHearts) t.m_r.shown[W].m_Length[HEARTS].min = 5;
    t.mHands("A98.Q9.96.AKJ83", c.east, c.south, "JT5.AKJT3.T8.92");
    t.mTrick({"DK", "D7", "D5", "D4"});
    EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), c.want) << c.east << (c.westBidHearts ? ", hearts bid" : "");
  }
}

TEST(DefenderLeadSuit, AtNotrumpPartnersOpeningLeadSuitIsNotLedBackOnceHeSwitchedFromIt) {
  // East's diamond king held against 1 notrump and East, on lead, switched to a heart, won by
  // West's king. East left his diamonds: West does not lead his last one back into dummy's bare
  // ace but goes on with the hearts.
  sDefenceTable t(BID(1, NOTRUMP), N);
  t.m_r.shown[W].m_Length[HEARTS].min = 5;
  t.mHands("A98.Q.986.AKJ8", "76432.4.QJ32.T", "KQ.865.A.Q7654", "JT5.AJT3.T.932");
  t.mTrick({"DK", "D7", "D5", "D4"});
  t.mTrick({"H7", "H2", "HK", "H9"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)).substr(0, 1), "H");
}

// North led the heart three against 3 notrump and dummy's queen won; in with the spade ace,
// North switched to a club, won by declarer's ace over South's jack. The king is declarer's, over
// North's hearts: led again by North the suit only gives declarer another trick, and his switch
// is no sign that he wants it left alone. South, in with the spade jack, leads a heart through
// declarer. Before, South led a club from Q 8 4. Where dummy's K T 8 stand over partner's
// diamonds, West's queen having lost to declarer's ace, his heart switch says the diamonds are
// done with: East, in with the club ace, leaves them.
TEST(DefenderLeadSuit, AtNotrumpPartnersSuitIsLedThroughDeclarerAfterHeSwitchedFromItOnceItLostTheFirstTrick) {
  struct Case {
    TCall contract;
    int declarer;
    const char* hands[4];
    const char* tricks[4][4];
    int leader;
    const char* suit;
    bool ledBack;
  } cases[] = {
      {BID(3, NOTRUMP),
       W,
       {"5.AJ82.865.3", "KT8.6.QT9.K6", "7.T7.J74.Q84", ".K9.AK32.T92"},
       {{"H3", "HQ", "H4", "H5"}, {"S4", "S3", "SQ", "SA"}, {"C5", "C7", "CJ", "CA"}, {"S9", "S2", "S6", "SJ"}},
       S,
       "H",
       true},
      {BID(2, NOTRUMP),
       S,
       {"K3.Q9.KT8.T9", "J94.A7.53.65", "AQ752.84.6.2", "T86.J65.J94."},
       {{"DQ", "D7", "D2", "DA"}, {"CJ", "CK", "C7", "C4"}, {"H3", "H2", "HT", "HK"}, {"CQ", "C3", "C8", "CA"}},
       E,
       "D",
       false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(c.contract, c.declarer);
    t.mHands(c.hands[0], c.hands[1], c.hands[2], c.hands[3]);
    for (const auto& trick : c.tricks) t.mTrick({trick[0], trick[1], trick[2], trick[3]});
    const std::string card = CardText(t.mDefendersCard(c.leader));
    EXPECT_EQ(card.substr(0, 1) == c.suit, c.ledBack) << card << " by " << c.leader;
  }
}

// East opened one club and West led the three from J T 7 3 against 1 notrump; East's queen lost to
// declarer's king. Back on lead, West goes on with partner's suit: the jack and ten through
// declarer set up East's clubs. Before, West switched to a heart, the suits scoring alike.
TEST(DefenderLeadSuit, TheOpeningLeaderGoesOnWithPartnersBidSuitAfterHisThirdHandHonourLost) {
  sDefenceTable t(BID(1, NOTRUMP), S);
  t.m_r.shown[E].m_Length[CLUBS].min = 3;
  t.mHands("JT72.QT4.94.5", "AK65.J73..A86", "84.AK82.A8.94", "Q93.965.5.JT7");
  t.mTrick({"C3", "C2", "CQ", "CK"});
  t.mTrick({"D6", "D3", "DK", "D7"});
  t.mTrick({"D2", "DT", "DJ", "DQ"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)).substr(0, 1), "C");
}

// North opened one diamond and South led the two from J 3 2 against 1 notrump; North's queen lost
// to declarer's king. In with the club king, South goes on with partner's suit, the jack from J 3:
// at notrump North's diamonds are the defence's tricks to set up. A spade from 9 8 5 2 sets up
// nothing.
TEST(DefenderLeadSuit, AtNotrumpTheOpeningLeaderGoesOnWithPartnersBidSuitBeforeHisFourSmallCards) {
  sDefenceTable t(BID(1, NOTRUMP), E);
  t.m_r.shown[N].m_Length[DIAMONDS].min = 3;
  t.mHands("J3.KQ2.T986.A8", "AQ6.A83.A75.64", "9852.J54.J3.T2", "KT74.T976..Q97");
  t.mTrick({"D2", "D4", "DQ", "DK"});
  t.mTrick({"CJ", "CK", "C3", "C5"});
  EXPECT_EQ(CardText(t.mDefendersCard(S)), "DJ");
}

// West led the diamond five from A Q 8 5 2 against 3 notrump; dummy's jack won, East's seven
// under it showing nothing above the jack, so the king is declarer's. In with the heart jack, West
// switches: a diamond from here runs into declarer's king, while East's lead through him later
// sets up the suit. Where East's ten loses to declarer's king, West may go on.
TEST(DefenderLeadSuit, AtNotrumpTheOpeningLeaderDoesNotLeadIntoTheHonourPartnerDeniedAtTrickOne) {
  struct Case {
    const char* hands[4];
    const char* tricks[2][4];
    bool diamondsWait;
  } cases[] = {
      {{"AKJ2.Q7.42.T83", "T984.K94.3.765", "Q5.A6.KT.AKQJ2", "763.85.AQ82.94"},
       {{"D5", "DJ", "D7", "D9"}, {"H3", "H2", "HT", "HJ"}},
       true},
      {{"AKJ2.Q7.J.QJT8", "T984.K94.7.765", "Q5.AT.963.AK32", "763.85.AQ82.94"},
       {{"D5", "D4", "DT", "DK"}, {"H6", "HJ", "H3", "H2"}},
       false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands(c.hands[0], c.hands[1], c.hands[2], c.hands[3]);
    for (const auto& trick : c.tricks) t.mTrick({trick[0], trick[1], trick[2], trick[3]});
    auto west = t.mSituation(W);
    int diamonds = 20, clubs = 20;
    west->mScoreLeadHistory(DIAMONDS, diamonds);
    west->mScoreLeadHistory(CLUBS, clubs);
    if (c.diamondsWait) {
      EXPECT_LT(diamonds, clubs) << c.tricks[0][1];
      EXPECT_NE(CardText(t.mDefendersCard(W)).substr(0, 1), "D") << c.tricks[0][1];
    } else {
      EXPECT_GE(diamonds, clubs) << c.tricks[0][1];
    }
  }
}

// East leads the diamond three against 1 notrump, dummy plays low and West's ten loses to
// declarer's jack. Third hand high, West holds no card above the jack: the queen is declarer's,
// sitting under East's K 9 4, and a diamond from East gives it a trick. In with the spade ace,
// East switches to his hearts. Where declarer wins with the queen, the jack may be West's, and
// the diamonds are not marked as declarer's.
TEST(DefenderLeadSuit, AtNotrumpTheOpeningLeaderDoesNotLeadIntoTheHonourPartnersThirdHandCardDenied) {
  struct Case {
    const char* north;
    const char* declarerWins;
    bool diamondsWait;
  } cases[] = {
      {".Q8.Q8.A", "DJ", true},
      {".Q8.J8.A", "DQ", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(1, NOTRUMP), N);
    t.mHands(c.north, ".AJ.K94.", "..A76.98", ".KT95.2.");
    t.mTrick({"D3", "D5", "DT", c.declarerWins});
    t.mTrick({"S2", "SA", "S3", "S4"});
    auto east = t.mSituation(E);
    int diamonds = 20, hearts = 20;
    east->mScoreLeadHistory(DIAMONDS, diamonds);
    east->mScoreLeadHistory(HEARTS, hearts);
    if (c.diamondsWait) {
      EXPECT_LT(diamonds, hearts) << c.declarerWins;
      EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "H") << c.declarerWins;
    } else {
      EXPECT_GE(diamonds, hearts) << c.declarerWins;
    }
  }
}

TEST(DefenderLeadSuit, AtNotrumpTheOpeningLeaderWithNoWayInDoesNotGoOnIntoDeclarersTwoHonoursAboveHisSuit) {
  // Against 2 notrump East led the heart three from T 8 6 3 2 and West's nine, third hand high,
  // lost to the ace: the king and queen are declarer's. East, in with the diamond ace, has no
  // ace or king left: his long hearts come in only after two more rounds lost to declarer, and
  // he never gets back to them. He switches to the clubs, where partner may hold the top cards,
  // not to dummy's spades, bid in the auction.
  sDefenceTable t(BID(2, NOTRUMP), N);
  t.mHands("AJ7.KQ4.KT.965", "2.T862.83.QJ42", "KT64.J7.J95.T7", "Q9853..76.AK83");
  t.m_r.shown[S].m_Length[SPADES].min = 4;
  t.mTrick({"H3", "H5", "H9", "HA"});
  t.mTrick({"DQ", "DA", "D2", "D4"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "C");
}

// West leads a top spade from A K J 7 4 and it holds. East's two discourages: he has no queen,
// declarer has it, and playing last he takes a trick with it on any spade from West, where one
// led by East comes through it: against one notrump West switches. Against three, with declarer
// yet to win a trick, West goes on setting up his suit after the ace, as he does where East's nine
// asks for it; after the king, which East's two answers by denying the queen, he switches there too.
TEST(DefenderLeadSuit, AtNotrumpTheOpeningLeaderDoesNotLeadIntoTheHonourPartnersLowCardDenied) {
  struct Case {
    int level;
    const char* lead;
    const char* west;  // West's hand after the first trick
    const char* east;
    const char* south;
    const char* eastsCard;
    const char* southsCard;
    bool spadesGoOn;
  } cases[] = {
      {1, "SK", "AJ74.962.853.K6", "T9.Q875.JT9.J73", "Q.AT3.Q64.AT954", "S2", "S6", false},
      {3, "SA", "KJ74.962.853.K6", "T9.Q875.JT9.J73", "Q.AT3.Q64.AT954", "S2", "S6", true},
      {3, "SK", "AJ74.962.853.K6", "T9.Q875.JT9.J73", "Q.AT3.Q64.AT954", "S2", "S6", false},
      {1, "SK", "AJ74.962.853.K6", "Q2.Q875.JT9.J73", "T.AT3.Q64.AT954", "S9", "S6", true},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(c.level, NOTRUMP), S);
    t.mHands("85.KJ4.AK72.Q82", c.east, c.south, c.west);
    t.mTrick({c.lead, "S3", c.eastsCard, c.southsCard});
    EXPECT_EQ(CardText(t.mDefendersCard(W)).substr(0, 1) == "S", c.spadesGoOn)
        << c.level << "NT, " << c.lead << " led, East's " << c.eastsCard;
  }
}

// South leads the heart king from A K J 7 2 against 2 notrump and it holds, North's low card
// denying the queen. With dummy's T 9 8 6 in sight and every other heart played, the queen is
// declarer's last heart: the ace drops it and the jack takes the next round, so South goes on with
// the hearts. Where one more heart is out, declarer may hold Q 5 over the jack, and South waits
// for North to lead through it.
TEST(DefenderLeadSuit, AtNotrumpTheOpeningLeaderCashesOverTheBareHonourPartnersLowCardDenied) {
  struct Case {
    const char* east;
    const char* west;
    const char* trick[4];
    bool heartsGoOn;
  } cases[] = {
      {"94.Q.AKQ72.JT73", "AKJ652.T986.4.K", {"HK", "H3", "H5", "H4"}, true},
      {"94.Q5.AKQ72.JT7", "AKJ652.T98.4.K3", {"HK", "H6", "H3", "H4"}, false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(2, NOTRUMP), E);
    t.mHands("QT3..8653.AQ982", c.east, "87.AJ72.JT9.654", c.west);
    t.mTrick({c.trick[0], c.trick[1], c.trick[2], c.trick[3]});
    EXPECT_EQ(CardText(t.mDefendersCard(S)).substr(0, 1) == "H", c.heartsGoOn) << "North's " << c.trick[2];
  }
}

// East leads the diamond king from A K J 7 5 against 1 notrump and holds the trick. West's two,
// his lowest, discourages: he has no queen, so the queen is declarer's, sitting under East's ace
// and jack, and any diamond from East gives it a trick. East switches and waits for West to lead
// through it. Where West's ten encourages, East goes on with the diamonds.
TEST(DefenderLeadSuit, AtNotrumpTheOpeningLeaderDoesNotUnderleadIntoTheQueenPartnerDeniedUnderHisKing) {
  struct Case {
    const char* west;
    const char* westCard;
    bool diamondsWait;
  } cases[] = {
      {"K742.3.T.", "D2", true},
      {"K742.3.2.", "DT", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(1, NOTRUMP), N);
    t.mHands("A5.A.Q98.", "Q3..AJ75.", "JT9.QJT..", c.west);
    t.mTrick({"DK", "D4", c.westCard, "D6"});
    EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1) != "D", c.diamondsWait) << c.westCard;
  }
}

// West leads the spade four against 2 notrump and East wins the king over dummy's six. Read as
// fourth best the four leaves declarer no spade above it, so his eight shows the lead came from
// a short suit: East sets up his clubs rather than return the spade into declarer's jack and
// dummy's length. Where declarer follows with the two, the four may be fourth best from Q J 8 4
// and East returns partner's suit.
TEST(DefenderLeadSuit, AtNotrumpPartnersLowLeadShownShortByTheRuleOfElevenIsNotReturned) {
  struct Case {
    const char* south;
    const char* west;
    const char* declarersCard;
    const char* wantSuit;
  } cases[] = {
      {"J82.KQ4.AJ95.A76", "Q4.T9732.T86.532", "S8", "C"},
      {"2.KQ432.AJ95.A76", "QJ84.T97.T86.532", "S2", "S"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(2, NOTRUMP), S);
    t.mHands("A976.AJ5.KQ32.84", "KT53.86.74.KQJT9", c.south, c.west);
    t.mTrick({"S4", "S6", "SK", c.declarersCard});
    EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), c.wantSuit) << c.declarersCard;
  }
}

// Against 3 notrump West leads the spade eight; East wins the queen and declarer's ten falls. With
// dummy's K J 9 over every spade still out, West's small spades never win a round: a spade from
// A 7 5 up to dummy, which plays last, only gives it a cheap trick. With the jack among the
// cards out, partner may hold it, and his suit goes back.
TEST(DefenderLeadSuit, AtNotrumpPartnersSuitIsNotReturnedUpToDummysCardsAboveEveryCardOut) {
  struct Case {
    const char* north;
    const char* west;
    bool spade;
  } cases[] = {
      {"KJ9.AQ7.KT83.J3", "642.KT6.72.7654", false},
      {"K96.AQ7.KT83.J3", "J42.KT6.72.7654", true},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands(c.north, "A75.842.QJ94.Q8", ".J953.A65.AKT92", c.west);
    t.mTrick({"S8", "S3", "SQ", "ST"});
    EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1) == "S", c.spade) << c.north;
  }
}

// West led the spade three from A T 6 3 2 against 3 notrump; East's king won and his jack came
// back to declarer's queen and West's ace. Dummy has no spade left and only the nine and eight
// are out: the ten wins whoever holds them and sets up the rest, and the heart ace is the way
// back to it. Before, West led a low heart from A 9 8 4 2 up to dummy's queen.
// Against 1 notrump East led the club two and West, winning the ace, went back with the three to
// declarer's queen. Dummy's K J now stand over every club still out, as many as there are: East's
// T 5 never win a round, and a club led through dummy only hands it two tricks, and a way in to
// its hand. With West's jack among the clubs out, partner may take the second round, and the suit
// goes on; so it does with East's king above dummy's J T, a sure trick to cash.
TEST(DefenderLeadSuit, AtNotrumpTheOpeningLeadersSuitIsNotLedThroughDummysCardsAboveEveryCardOut) {
  struct Case {
    const char* east;
    const char* south;
    const char* west;
    bool club;
  } cases[] = {
      {"A95.T96.A86.T", "T8643..952.KJ", "J7.87.QJT7.97", false},
      {"A95.T96.A86.T", "T8643..952.K9", "J7.87.QJT7.J7", true},
      {"A95.T96.A86.K", "T8643..952.JT", "J7.87.QJT7.97", true},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(1, NOTRUMP), N);
    t.mHands("KQ2.KJ32.K43.", c.east, c.south, c.west);
    t.mTrick({"C2", "C4", "CA", "C6"});
    t.mTrick({"C3", "CQ", "C5", "C8"});
    t.mTrick({"H4", "HA", "HQ", "H5"});
    EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1) == "C", c.club) << c.south;
  }
}

TEST(DefenderLeadSuit, AtNotrumpTheOpeningLeaderGoesOnWithHisTopCardOverDummysVoidBeforeHisAceFifth) {
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands(".Q7.KQJ98.J853", "9.T65.T5.Q9742", "8.KJ3.A642.AKT", "T62.A9842.73.6");
  t.mTrick({"S3", "S4", "SK", "S7"});
  t.mTrick({"SJ", "SQ", "SA", "S5"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "S10");
}

// East bid hearts and West led the nine, top of a doubleton, against 3 notrump: East's queen
// lost to the ace, and East is in with the club ace. West's nine denied the jack and ten, so both
// are declarer's, over East's K 7 5 4 2: a heart from East gives declarer a trick with them, and
// the suit never comes in while he holds them. Before, East led a low heart as his long suit to
// set up. Where East held K Q J and only the ten is declarer's, the king goes on and drives it out.
// West's seven, with only the five and four out below it, may be the lowest of J 8 7 (here it
// is): declarer's king took the queen, and East's A 9 6 3 2 go on towards West's jack, as they
// would after any spot-card lead of the suit. Before, East waited there too and led the spade
// queen up to dummy's ace and king.
TEST(DefenderLeadSuit, AtNotrumpTheBiddersSuitWaitsWhenPartnersHighSpotLeadPlacesTwoStoppersWithDeclarer) {
  struct Case {
    const char* name;
    const char* east;
    const char* south;
    const char* west;
    const char* lead;
    const char* thirdHand;
    const char* declarersCard;
    bool heart;
  } cases[] = {
      {"the jack and ten with declarer", "JT9.K7542.A9.9", "Q52.JT63.QJ.87", "8643.8.T543.63", "H9", "HQ", "HA", false},
      {"the ten alone with declarer", "JT9.KQ542.A9.9", "Q52.T763.QJ.87", "8643.8.T543.63", "H9", "HJ", "HA", true},
      {"two cards out below the lead", "QJ9.A9632.A9.9", "T52.T54.QJ3.87", "8643.J8.T54.63", "H7", "HQ", "HK", true},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands("AK7..K876.KJT5", c.east, c.south, c.west);
    t.m_r.shown[E].m_Length[HEARTS].min = 5;
    t.mTrick({c.lead, "D2", c.thirdHand, c.declarersCard});
    t.mTrick({"CQ", "C2", "C4", "CA"});
    const std::string card = CardText(t.mDefendersCard(E));
    EXPECT_EQ(card[0] == 'H', c.heart) << c.name << ": " << card;
  }
}

// South bid diamonds and West led the queen from Q J 10 3 against 3 notrump, dummy void: East
// won the ace and returned the seven, and West's ten held. The king and South's long diamonds are
// still out over West's J 3: another diamond only sets up South's suit for him. Before, West went
// on with it because declarer had won nothing yet; the hearts, A 9 8 5 2, are the defence's suit.
TEST(DefenderLeadSuit, AtNotrumpTheOpeningLeaderLeavesDeclarersBidSuitOnceHisSequenceIsSpent) {
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("AQJT9.T6..A985", "7432.KJ7..7632", "K5.Q.K9654.QJT", "86.A9852.J3.K4");
  t.m_r.shown[S].m_Length[DIAMONDS].min = 5;
  t.mTrick({"DQ", "H3", "DA", "D2"});
  t.mTrick({"D7", "D8", "DT", "H4"});
  EXPECT_EQ(CardText(t.mDefendersCard(W))[0], 'H');
}

// East won the diamond lead against 1 notrump; the defence needs six more tricks. The heart ace is
// a sure trick, but cashing it (or leading away from A Q into declarer) only sets up declarer's
// king; the clubs K Q J 6 4 are the defence's tricks to set up. Before, East led a heart.
TEST(DefenderLeadSuit, AtNotrumpTheLongSuitIsSetUpBeforeASureTrickIsCashed) {
  sDefenceTable t(BID(1, NOTRUMP), S);
  t.mHands("KQJ6.J54.KJ4.T95", "73.AQ7.A32.KQJ64", "AT98.KT6.Q76.A83", "542.9832.T985.72");
  t.mTrick({"DT", "D4", "DA", "D6"});
  auto east = t.mSituation(E);
  ASSERT_LT(east->m_defenderExcess, 0);
  EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "C");
}

// North led a heart from A T 8 7 6 2 against 3 notrump, East's king won and the four came back to
// the ace, West following twice. Dummy's bare queen is the last heart outside North's T 8 6 2: it
// takes a trick however the suit is led, and the heart that drives it out sets up North's three,
// with the club ace to come back. Declarer's discard on the queen costs nothing at notrump.
TEST(DefenderLeadSuit, AtNotrumpTheLongSuitIsLedIntoDummysLastStopperWhenTheRestIsAllTheDefenders) {
  sDefenceTable t(BID(3, NOTRUMP), W);
  t.mHands("4.T862.KT65.A7", "QT5.Q.Q72.9854", "98763..J43.632", "AKJ2..A98.KQJT");
  t.mTrick({"H7", "HJ", "HK", "H5"});
  t.mTrick({"H4", "H9", "HA", "H3"});
  EXPECT_EQ(CardText(t.mDefendersCard(N)).substr(0, 1), "H");
}

// North led a club from K J 7 4 2 against 3 notrump; South's queen won, and on the club back
// declarer showed out and North's seven held. Dummy's bare ace is the last club outside the
// defenders' hands: North's K J 2 and South's T 8. The club that drives it out sets up two more
// for the defence; before, North led away from his diamond queen.
TEST(DefenderLeadSuit, AtNotrumpTheLongSuitIsLedIntoDummysLastStopperWhenPartnerHoldsTheRestToo) {
  sDefenceTable t(BID(3, NOTRUMP), W);
  t.mHands("963.J85.Q9.KJ2", "AK74.AK64.J8.A", "8.T932.A765.T8", "QJT52.Q7.KT43.");
  t.mTrick({"C4", "C5", "CQ", "C9"});
  t.mTrick({"C3", "D2", "C7", "C6"});
  EXPECT_EQ(CardText(t.mDefendersCard(N)).substr(0, 1), "C");
}

// North led the heart four against 3 notrump: dummy's queen lost to South's king and declarer
// showed out; he won South's diamond switch and led a club to North's ace. Every heart still out
// is South's, J 9 8 6 3 behind dummy's A T: the ace takes only the trick it always had, and the
// heart led through it sets up South's suit, where declarer's discard on it costs the defence
// nothing. Before, North read the ace as dummy's winner that gives declarer a discard and led a
// diamond.
TEST(DefenderLeadSuit, AtNotrumpTheOpeningLeaderLeadsThroughDummysAceToPartnersLengthBehindIt) {
  sDefenceTable t(BID(3, NOTRUMP), W);
  t.mHands("862.752.97.84", "AKQ.AT.KQ.J95", "54.J9863.T.Q7", "JT97..J865.KT");
  t.mTrick({"H4", "HQ", "HK", "S3"});
  t.mTrick({"D2", "DA", "D3", "D4"});
  t.mTrick({"C6", "CA", "C2", "C3"});
  EXPECT_EQ(CardText(t.mDefendersCard(N)).substr(0, 1), "H");
}

// West ran his hearts against 1 notrump and declarer threw two clubs on them; then West cashed the
// club ace, declarer following with his last one. The clubs declarer threw away are still the
// suit to lead: West's own lead of it takes nothing from them. Before, West's club ace ended the
// reading of declarer's discards and West led up to dummy's diamonds.
// Against 3 notrump declarer, who bid hearts, threw the heart eight on dummy's club. By his
// bidding he still holds three hearts: the discard came from length he keeps and says nothing of
// a suit let go. West's Q 6 5 led into it only gives declarer a heart trick and a way to his hand;
// the spade jack from J T 5 is the safe lead. Where the bidding showed no hearts, the discard is
// read as before; so it is where West holds five hearts, his own suit to set up.
TEST(DefenderLeadSuit, AtNotrumpDeclarersDiscardFromTheSuitHisBiddingShowedAsLongIsNoSuitLetGo) {
  struct Case {
    int hearts;
    const char *east, *west;
    bool heart;
  } cases[] = {
      {5, "KQ76.97.J.T", "JT5.Q65..KJ", false},
      {0, "KQ76.97.J.T", "JT5.Q65..KJ", true},
      {5, "KQJT76..J.T", "5.Q9765..KJ", true},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.m_r.shown[S].m_Length[HEARTS].min = c.hearts;
    t.mHands("A9832...Q95", c.east, "4.KJT.Q982.", c.west);
    t.mTrick({"DA", "DT", "D5", "D4"});
    t.mTrick({"D3", "DK", "D6", "D7"});
    t.mTrick({"HA", "H3", "H2", "H4"});
    t.mTrick({"CA", "C4", "C6", "C2"});
    t.mTrick({"C3", "C7", "H8", "C8"});
    EXPECT_EQ(CardText(t.mDefendersCard(W)).substr(0, 1) == "H", c.heart) << c.hearts << " " << c.west;
  }
}

TEST(DefenderLeadSuit, AtNotrumpTheSuitDeclarerDiscardedIsLedAfterTheDefenderCashedItsAce) {
  sDefenceTable t(BID(1, NOTRUMP), S);
  t.mHands("AKQ..KQ.T5", "T..752.KQJ", "32..AT964.", "754..83.43");
  t.mTrick({"HA", "H2", "H6", "H3"});
  t.mTrick({"HK", "HT", "H7", "H4"});
  t.mTrick({"HQ", "S6", "H8", "H5"});
  t.mTrick({"HJ", "SJ", "S8", "C7"});
  t.mTrick({"H9", "DJ", "S9", "C8"});
  t.mTrick({"CA", "C6", "C2", "C9"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)).substr(0, 1), "C");
}

// Against 3 notrump East leads and West wins the first trick. West's own long suit headed by the
// ace waits while partner's lead, by the rule of eleven, may come from length: the heart five
// from K Q 6 5 3 goes back (West's A T 8 7 4 of clubs only run into declarer's K Q J; before, the
// lead up to dummy's small clubs lifted them above the return). The diamond eight, with dummy's
// K Q J and West's ace above it, comes from a short suit, and West sets up his clubs.
TEST(DefenderLeadSuit, AtNotrumpPartnersSuitIsReturnedBeforeTheDefendersOwnLongSuitIsSetUp) {
  struct Case {
    const char* hands[4];
    const char* trick[4];
    const char* want;  // the card, or its suit alone
  };
  const Case cases[] = {
      {{"AJ7.8.AK2.KQJ52", "K84.KQ63.QJ953.", "QT93.A94.64.963", "652.J.T87.AT874"}, {"H5", "H2", "HT", "H7"}, "HJ"},
      {{"9.QJT752.T9.Q64", "J5432.8.743.KJT", "AKQ876.AK6.KQ.9", "T.943.52.A87532"}, {"D8", "DJ", "DA", "D6"}, "C"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), N);
    t.mHands(c.hands[0], c.hands[1], c.hands[2], c.hands[3]);
    t.mTrick({c.trick[0], c.trick[1], c.trick[2], c.trick[3]});
    auto west = t.mSituation(W);
    ASSERT_LT(west->m_defenderExcess, 0) << c.trick[0];
    const std::string want = c.want;
    EXPECT_EQ(CardText(t.mDefendersCard(W)).substr(0, want.size()), want) << "East led " << c.trick[0];
  }
}

// Against 1 notrump by North, East leads the diamond six, fourth best, and West wins with the ace
// from A 3. West's A 9 8 6 4 of spades are his own suit to set up, but partner's diamonds come
// first, as after a king or queen winning the trick: the three goes back.
TEST(DefenderLeadSuit, AtNotrumpPartnersSuitIsReturnedAfterTheAceWonTheFirstTrick) {
  sDefenceTable t(BID(1, NOTRUMP), N);
  t.mHands("K7.AJ54.J5.AKQT", "T3.Q.KQ72.J9752", "QJ52.KT32.T9.86", "A9864.9876.3.43");
  t.mTrick({"D6", "D8", "DA", "D4"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "D3");
}

// East led a spade against 3 notrump and declarer's king fell alone; declarer then led the club
// queen to East's king. Diamonds and clubs score alike for East's next lead: the club, the suit
// declarer is setting up into dummy's ace, only wins the tie because declarer led it last. Queen
// nine small of diamonds beat the club eight small: East switches to the diamond.
TEST(DefenderLeadSuit, OnATieTheSuitDeclarerLedLastGivesWayToTheBetterHolding) {
  sDefenceTable t(BID(3, NOTRUMP), N);
  t.mHands("A6.72.8653.A74", "Q75.T93.Q94.85", "-.AKQJ65.K7.J96", "JT98.84.AJT2.T");
  t.mTrick({"S2", "SK", "S3", "S4"});
  t.mTrick({"CQ", "C3", "C2", "CK"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "D");
}

// Against 3 notrump by North, whose bidding showed four diamonds, East led a spade to dummy's bare
// ace and won the club king. Diamonds from J 9 6 3 and hearts from 7 5 3 came out level, and the
// diamonds won on the better holding: led into declarer's length, they only set up his tricks.
// Where the bidding said nothing of declarer's diamonds, East's four of them still come first; so
// do five of them, J 9 6 5 3, which stop declarer's suit from running, and K Q 6 3, whose top
// cards lead through him safely.
TEST(DefenderLeadSuit, AtNotrumpTheSuitDeclarerBidIsNotLedIntoHisLength) {
  struct Case {
    const char* north;
    const char* east;
    const char* west;
    int declarersDiamonds;
    bool diamond;
  } cases[] = {
      {"KJ.KT2.KQT84.3", "Q54.753.J963.A", "T876.AQ86.52.T", 4, false},
      {"KJ.KT2.KQT84.3", "Q54.753.J963.A", "T876.AQ86.52.T", 0, true},
      {"KJ.KT2.KQT84.3", "Q4.753.J9653.A", "T8765.AQ86.2.T", 4, true},
      {"KJ.KT2.JT984.3", "Q54.753.KQ63.A", "T876.AQ86.52.T", 4, true},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), N);
    t.mHands(c.north, c.east, ".J94.A7.Q98765", c.west);
    t.m_r.shown[N].m_Length[DIAMONDS].min = c.declarersDiamonds;
    t.mTrick({"S3", "SA", "S2", "S9"});
    t.mTrick({"C2", "C4", "CJ", "CK"});
    EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1) == "D", c.diamond) << c.east << " " << c.declarersDiamonds;
  }
}

// Against 1 notrump by West, whose bidding showed four diamonds, North led a club to declarer's ace;
// declarer led a diamond and South won the queen. South's ace and king stop declarer's suit and
// take their tricks whenever he plays it: cashing them now only sets up his length, so South goes
// back to partner's clubs. Where the bidding said nothing of West's diamonds, they are no suit
// of his to keep stopped, and the top cards come first.
TEST(DefenderLeadSuit, AtNotrumpTheTopCardsOfTheSuitDeclarerBidWaitAfterHeLedIt) {
  struct Case {
    int declarersDiamonds;
    bool diamond;
  } cases[] = {
      {4, false},
      {0, true},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(1, NOTRUMP), W);
    t.mHands("QT9.QJ98..9842", "A53.AKT6.64.K6", "J872.543.AK.73", "K64.72.J8752.5");
    t.m_r.shown[W].m_Length[DIAMONDS].min = c.declarersDiamonds;
    t.mTrick({"CT", "CJ", "CQ", "CA"});
    t.mTrick({"D3", "DT", "D9", "DQ"});
    EXPECT_EQ(CardText(t.mDefendersCard(S)).substr(0, 1) == "D", c.diamond) << c.declarersDiamonds;
  }
}

// Against 2 diamonds South cashed the club ace and played the seven under declarer's queen, high
// low; North won the first trump with the ace. North's K Q J 3 of hearts, untouched so far, are
// the safe way on and set up two tricks, where the club partner asked for only lets declarer,
// out of clubs, ruff in hand while dummy's king still stands.
TEST(DefenderLeadSuit, KingQueenJackInASuitContractIsWeighedBesidePartnersSuits) {
  sDefenceTable t(BID(2, DIAMONDS), E);
  t.mHands("4.KQJ3.J96.9", "T.T752.KQT8.", "9632.A9.2.JT", "AQJ.864.4.K6");
  t.mTrick({"CA", "C2", "C5", "C4"});
  t.mTrick({"S5", "S7", "S8", "SK"});
  t.mTrick({"CQ", "C7", "C3", "C8"});
  t.mTrick({"D3", "D7", "D5", "DA"});
  EXPECT_EQ(CardText(t.mDefendersCard(N)).substr(0, 1), "H");
}

// West led the club eight against 4 spades into dummy's A J T 9 5 2 and declarer's king won;
// West then won the trump ace. A second club is led up to dummy's long suit under its ace and
// only helps declarer set it up: West switches to the heart jack from J T 2.
TEST(DefenderLeadSuit, DummysLongSuitUnderItsAceIsNotLedAgain) {
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands("96.93.Q8.AJT95", "87.AK74.T942.Q", "KQJT5.Q865.A6.", ".JT2.KJ753.763");
  t.mTrick({"C8", "C2", "C4", "CK"});
  t.mTrick({"S4", "SA", "S2", "S3"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)).substr(0, 1), "H");
}

// South cashed the club ace against 2 spades, declarer showing out. Dummy, on South's left, holds
// A Q J of diamonds over South's K 4: a diamond, the king or the four, only takes the finesse for
// declarer and hands dummy its tricks there. South leads a trump or a heart instead.
TEST(DefenderLeadSuit, TheKingIsNotLedUpToDummysAceQueen) {
  sDefenceTable t(BID(2, SPADES), E);
  t.mHands("Q62.KT9.9732.T9", "AJ873.743.T865.", "T954.AQ2.K4.543", "K.J865.AQJ.KQ87");
  t.mTrick({"CA", "C2", "C6", "CJ"});
  EXPECT_NE(CardText(t.mDefendersCard(S)).substr(0, 1), "D");
}

// Against 2 spades by East South, on lead at the third trick, holds the club ace over nothing:
// dummy, next to play, has K Q 9 8, four clubs and four hearts by its takeout double. The ace wins its trick whenever declarer leads the suit
// through it; led now it takes nothing of dummy's and sets up both honours. South leads his
// K Q J of hearts or a trump instead.
TEST(DefenderLeadSuit, TheAceIsNotLedUpToDummysKingQueenAndSmallCards) {
  sDefenceTable t(BID(2, SPADES), E);
  t.m_r.shown[W].m_Length[HEARTS].min = 4;
  t.m_r.shown[W].m_Length[CLUBS].min = 4;
  t.mHands("9.AT8.T9876.T6", "AK6.962.J5.532", "87.KQJ.Q4.AJ74", "T42.7543..KQ98");
  t.mTrick({"DK", "DA", "D3", "D2"});
  t.mTrick({"SJ", "S3", "S5", "SQ"});
  EXPECT_NE(CardText(t.mDefendersCard(S)), "CA");
}

// West's diamonds, led at the first trick and returned by East, are done with: East has shown out
// and the queen and jack outside West's nine are declarer's. Partner's lead of the suit no longer
// speaks for it: the nine only hands declarer his tricks, while the clubs K Q T 9 are the
// defence's to set up.
TEST(DefenderLeadSuit, ASuitPartnerHasShownOutOfWithEveryOutstandingCardAboveTheDefendersIsNotLedAgain) {
  sDefenceTable t(BID(1, NOTRUMP), S);
  t.mHands("AQ.QJT9..543", "943.543..J87", "T76.A8.QJ.A6", "J.K62.9.KQT9");
  t.mTrick({"D3", "D2", "D6", "D7"});
  t.mTrick({"S5", "S8", "S2", "SK"});
  t.mTrick({"D4", "DT", "DK", "D8"});
  t.mTrick({"DA", "H7", "C2", "D5"});
  auto west = t.mSituation(W);
  ASSERT_TRUE(west->m_showedOut[E][DIAMONDS]);
  EXPECT_EQ(CardText(t.mDefendersCard(W)).substr(0, 1), "C");
}

// Against 2 spades by West, the trumps all drawn, South is on lead after North's jack of diamonds
// went to declarer's queen. Dummy holds the ten: North's jack was no sequence but a short suit
// led for a ruff, and with no trump left he asks for nothing more there. South cashes his club ace
// rather than lead into declarer's long diamonds.
TEST(DefenderLeadSuit, PartnersShortHonourLeadIsNotGoneOnWithOnceHeHasNoTrumpToRuffWith) {
  sDefenceTable t(BID(2, SPADES), W);
  t.m_r.shown[W].m_Length[SPADES].min = 4;
  t.m_r.shown[W].m_Length[DIAMONDS].min = 3;
  t.mHands(".K6.4.KJT6", ".AT9.T6.Q3", ".4.98.A974", ".72.AK52.8");
  t.mTrick({"DJ", "D3", "D7", "DQ"});
  t.mTrick({"S3", "S2", "SA", "S5"});
  t.mTrick({"S4", "S7", "SK", "S9"});
  t.mTrick({"SQ", "H3", "S6", "S8"});
  t.mTrick({"HJ", "H5", "H8", "HQ"});
  t.mTrick({"SJ", "ST", "C5", "C2"});
  EXPECT_EQ(CardText(t.mDefendersCard(S)).substr(0, 1), "C");
}

// Against 2 spades by East South cashed the diamond ace, then the club ace, dummy following from
// Q J 9. North's two discourages: he has no king, and a second club only runs up to dummy's queen
// and jack and sets them up for declarer's discards, so South switches. Where North's ten asks for
// the suit South goes on with it. Before, South led a second club whatever North's card.
TEST(DefenderLeadSuit, PartnersDiscouragingCardStopsTheContinuationUpToDummysHonours) {
  struct Case {
    const char* northsCard;
    const char* north;  // North's hand after the second trick
    bool continues;
  } cases[] = {{"C2", "75.AQ53.K.T765", false}, {"CT", "75.AQ53.K.7652", true}};
  for (const Case& c : cases) {
    sDefenceTable t(BID(2, SPADES), E);
    t.mHands(c.north, "AQ43.J62.QJ9.K", "JT98.K9.862.84", "K62.T874.T7.QJ");
    t.mTrick({"DA", "D4", "D5", "D3"});
    t.mTrick({"CA", "C9", c.northsCard, "C3"});
    EXPECT_EQ(CardText(t.mDefendersCard(S)).substr(0, 1) == "C", c.continues) << "North's " << c.northsCard;
  }
}

// Against 4 hearts by North East cashed the club ace, dummy following low. West's ten, with the
// spots out below it, asks for the suit: he holds the queen or is short, so East's king and jack
// need not wait over declarer and the king goes on, where the queen of West's spades from Q 2
// would only run into dummy's ace and king. West's four asks for nothing and East switches.
TEST(DefenderLeadSuit, PartnersComeOnUnderTheAceTakesTheKingOnOverTheJack) {
  struct Case {
    const char* westsCard;
    const char* west;  // West's hand after the first trick
    bool continues;
  } cases[] = {{"CT", "T986543.4.Q743.4", true}, {"C4", "T986543.4.Q743.T", false}};
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, HEARTS), N);
    t.m_r.shown[W].m_Length[SPADES].min = 4;
    t.mHands("J.KQ732.AJT6.Q6", "Q2.JT98.82.KJ84", "AK7.A65.K95.975", c.west);
    t.mTrick({"CA", "C3", c.westsCard, "C2"});
    const std::string card = CardText(t.mDefendersCard(E));
    EXPECT_EQ(card == "CK", c.continues) << card << " after West's " << c.westsCard;
  }
}

TEST(DefenderLeadSuit, PartnersDiscardsOfTheLowestCardsTurnTheLeadToTheSuitHeKept) {
  // Against 1NT East has run his spades while West threw a diamond and a heart and declarer two
  // clubs. Thrown from the bottom of both red suits West's cards ask for neither: East switches to
  // the clubs West kept. Thrown from above the lowest they are no such message, and East's own
  // heart length stays the lead. Where the pair discards upside down, West's twos ask for the red
  // suits, and East leads his hearts.
  struct Case {
    const char* diamond;
    const char* heart;
    const char* west;  // West's hand after the five tricks
    int primaryDiscard;  // 1: attitude, high encouraging; 2: upside down
    bool clubs;
  } cases[] = {{"D2", "H2", ".4.75.KQ973", 1, true},
               {"D7", "H4", ".2.52.KQ973", 1, false},
               {"D2", "H2", ".4.75.KQ973", 2, false}};
  for (const Case& c : cases) {
    sDefenceTable t(BID(1, NOTRUMP), N);
    t.m_r.profiles[PartnershipOf(E)].m_signalParameters.m_primaryDiscard = c.primaryDiscard;
    t.mHands(".A98.KJT6.8", ".J753.Q.AT6", ".KQT6.A984.", c.west);
    t.mTrick({"S5", "SK", "SA", "S4"});
    t.mTrick({"SJ", "S8", "S2", "S6"});
    t.mTrick({"S3", "ST", "SQ", "C2"});
    t.mTrick({"S9", "CJ", c.diamond, "C4"});
    t.mTrick({"S7", "D3", c.heart, "C5"});
    const std::string card = CardText(t.mDefendersCard(E));
    EXPECT_EQ(card.substr(0, 1) == "C", c.clubs)
        << card << " after West's " << c.diamond << " and " << c.heart << ", discards " << c.primaryDiscard;
  }
}

TEST(DefenderLeadSuit, PartnersHighFirstDiscardAsksForTheSuitInASuitContract) {
  // Against 2 hearts East won the third round of trumps, West throwing a diamond on it. The nine,
  // with the seven, six, four and three still out below it, asks for diamonds: East leads one
  // from his king, ten and five through dummy's eight and two rather than a club up to dummy's
  // ace and queen. The three, the lowest out, asks for nothing, and East's club stays the lead.
  struct Case {
    const char* discard;
    const char* west;  // West's hand after the four tricks
    bool diamond;
  } cases[] = {{"D9", "Q8..AQ643.T2", true}, {"D3", "Q8..AQ964.T2", false}};
  for (const Case& c : cases) {
    sDefenceTable t(BID(2, HEARTS), N);
    t.m_r.profiles[PartnershipOf(E)].m_signalParameters.m_primaryDiscard = 1;
    t.mHands("T72.T7.J7.64", "954..KT5.J87", "AKJ63..82.AQ", c.west);
    t.mTrick({"C3", "C5", "C9", "CK"});
    t.mTrick({"HJ", "HQ", "HA", "H5"});
    t.mTrick({"H2", "H6", "H8", "H9"});
    t.mTrick({"HK", "H3", c.discard, "H4"});
    const std::string card = CardText(t.mDefendersCard(E));
    EXPECT_EQ(card.substr(0, 1) == "D", c.diamond) << card << " after West's " << c.discard;
  }
}

TEST(DefenderLeadSuit, TheTopTrumpOfTwoIsLedWhereDummysLastTrumpIsTheNextOneAndFallsUnderIt) {
  // Against 4 hearts North holds the jack and nine of trumps, the jack the best one left; dummy
  // has the ten alone and declarer the seven and six, with K Q 7 5 4 of spades to ruff in dummy
  // opposite its ace and eight. The jack draws dummy's ten and a trump of declarer's, and the nine
  // then ranks above declarer's last trump: the lead costs nothing and stops the spade ruff.
  sDefenceTable t(BID(4, HEARTS), E);
  t.m_r.shown[E].m_Length[SPADES].min = 5;
  t.m_r.shown[E].m_Length[HEARTS].min = 5;
  t.mHands("J96.J9.83.87", "KQ754.76.72.", "T32..AJ6.JT9", "A8.T.KQT954.");
  t.mTrick({"CQ", "CK", "CA", "C5"});
  t.mTrick({"C3", "H8", "C2", "C6"});
  t.mTrick({"HA", "H2", "H4", "H5"});
  t.mTrick({"H3", "C4", "HQ", "HK"});
  EXPECT_EQ(CardText(t.mDefendersCard(N)), "HJ");
}

TEST(DefenderLeadSuit, TheTrumpAceIsLedWhenItDrawsDeclarersLastTrumpAndTheTrumpsBelowItTopDummys) {
  // Against 2 hearts East showed out on the second round of trumps: declarer has the king alone.
  // West's ace drops it, and the eight and seven then stand over dummy's four and three, so
  // declarer is left with no trump to ruff a club or a spade with.
  sDefenceTable t(BID(2, HEARTS), S);
  t.mHands("76.43.J54.QJ", "J9..T986.T98", "KQ4.K.AKQ2.3", "85.A87.73.K5");
  t.mTrick({"S2", "S3", "ST", "SA"});
  t.mTrick({"HQ", "H2", "H5", "HJ"});
  t.mTrick({"HT", "H6", "H9", "C6"});
  t.mTrick({"C2", "CA", "C4", "C7"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "HA");
}

TEST(DefenderLeadSuit, PartnersVoidIsNoRuffWhereDummyPlayingLastOverruffsWithTheTopTrump) {
  // Against 4 hearts North's king took declarer's diamond, South throwing a spade and dummy
  // following with its only diamond. Another diamond is no ruff for South: dummy, void with the
  // ace of trumps, plays after him and overruffs, or ruffs while declarer throws a loser. With
  // dummy's trumps the four and three, South's ruff stands.
  struct Case {
    const char* west;
    const char* south;
    bool ruff;
  } cases[] = {
      {"KQJ5.A4..Q", ".K93..9876", false},
      {"KQJ5.43..Q", ".AK9..9876", true},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, HEARTS), E);
    t.mHands("T98.7.J74.", "A.QJT8.T8.", c.south, c.west);
    t.mTrick({"C5", "CJ", "C2", "CA"});
    t.mTrick({"D3", "S6", "D6", "DK"});
    EXPECT_EQ(t.mSituation(N)->mPartnerCanRuff(DIAMONDS), c.ruff) << c.west;
    if (!c.ruff) {
      EXPECT_NE(CardText(t.mDefendersCard(N)).substr(0, 1), "D") << c.west;
    }
  }
}

TEST(DefenderLeadSuit, TheAceAndKingAreCashedBeforeASuitDeclarerAndPartnerAreOutOfWherePartnerMayHoldOneTrump) {
  // Against 2 spades West won the third club with the ace: the clubs left are dummy's Q J T and
  // West's eight, so declarer and East are both out of them. Declarer's five spades, three played,
  // leave East one trump at most: on a club declarer throws a diamond loser and dummy wins, unless
  // East holds that one trump. West cashes the diamond ace and king first; the club for East's
  // ruff, if he has the trump, is still there after them.
  sDefenceTable t(BID(2, SPADES), N);
  t.m_r.shown[N].m_Length[SPADES].min = 5;
  t.mHands("QJT.6.J6.", "..Q85432.", ".A.T9.QJT", ".97.AK7.8");
  t.mTrick({"H8", "HT", "HJ", "HQ"});
  t.mTrick({"S2", "S5", "SK", "S4"});
  t.mTrick({"S3", "S6", "S8", "SA"});
  t.mTrick({"H4", "HK", "H5", "H2"});
  t.mTrick({"C4", "C6", "CK", "C5"});
  t.mTrick({"S9", "S7", "C7", "H3"});
  t.mTrick({"C3", "C2", "C9", "CA"});
  EXPECT_TRUE(t.mSituation(W)->mPartnerCanRuff(CLUBS));
  EXPECT_EQ(CardText(t.mDefendersCard(W)).substr(0, 1), "D");
}

TEST(DefenderLeadSuit, TheLastCardOfASuitThatDeclarerAndDummyCanBothRuffIsNotLed) {
  // South has cashed the spade ace and king against 4 hearts and holds the only spades left.
  // North, void too, plays after declarer but before dummy, who overruffs: the queen would give
  // declarer a ruff and discard.
  sDefenceTable t(BID(4, HEARTS), W);
  t.mHands(".86.AKJ543.764", ".97532.T86.853", "QJ98765..7.QT9", ".AKQJT4.Q9.AKJ");
  t.mTrick({"ST", "S2", "SA", "S3"});
  t.mTrick({"SK", "C2", "D2", "S4"});
  EXPECT_NE(CardText(t.mDefendersCard(S)).substr(0, 1), "S");
}

// Against 4 hearts South's queen of spades drew the king and North's ace; North's club came back
// for South to ruff. Dummy, void in spades, holds four trumps: a spade now is ruffed there, or
// gives declarer a ruff and discard, and the trump from Q 5 may cost the queen's trick, where a
// diamond into dummy's A K Q costs nothing that dummy's suit would not take anyway, and partner
// may ruff it.
TEST(DefenderLeadSuit, ALeadIntoDummysTopThreeCardsComesBeforeASuitDummyRuffs) {
  sDefenceTable t(BID(4, HEARTS), W);
  t.mHands("J87643.97..Q8", ".T863.AKQ96.3", "T95.Q5.J8752.", ".AKJ2.T43.KJT");
  t.mTrick({"C3", "C7", "CA", "C4"});
  t.mTrick({"SQ", "SK", "SA", "S2"});
  t.mTrick({"C5", "C9", "H4", "C6"});
  EXPECT_EQ(CardText(t.mDefendersCard(S)).substr(0, 1), "D");
}

struct ForceDummyCase {
  int declarersTrumps;  // the hearts declarer's bidding showed
  bool forceAllowed;    // whether the ace led into dummy's ruff may keep its score
};
const ForceDummyCase kForceDummy[] = {
  // Dummy's four trumps match declarer's: a ruff there is one trick more for declarer, no force.
  {4, false},
  // Dummy has more trumps than declarer showed: ruffing there shortens the long trump hand.
  {3, true},
};

TEST(DefenderLeadSuit, TheAceIsNotLedIntoDummysRuffWhereDummyHasNoMoreTrumpsThanDeclarer) {
  // North led the spade two against 4 hearts; dummy's nine was alone and South's king won. South's
  // ace is ruffed in dummy, which holds four trumps: the king of diamonds from K Q J is the lead.
  for (const auto& c : kForceDummy) {
    sDefenceTable t(BID(4, HEARTS), W);
    t.m_r.shown[W].m_Length[HEARTS].min = c.declarersTrumps;
    t.mHands("763.5.T9.JT7532", ".QT92.A64.AK984", "AT5.A873.KQJ2.6", "QJ8.KJ64.8753.Q");
    t.mTrick({"S2", "S9", "SK", "S4"});
    auto south = t.mSituation(S);
    int score = 20;
    south->mScoreLeadAgainstDummy(SPADES, score);
    if (c.forceAllowed)
      EXPECT_GT(score, 5) << c.declarersTrumps;
    else
      EXPECT_EQ(score, 5) << c.declarersTrumps;
  }
  sDefenceTable t(BID(4, HEARTS), W);
  t.m_r.shown[W].m_Length[HEARTS].min = 4;
  t.mHands("763.5.T9.JT7532", ".QT92.A64.AK984", "AT5.A873.KQJ2.6", "QJ8.KJ64.8753.Q");
  t.mTrick({"S2", "S9", "SK", "S4"});
  EXPECT_EQ(CardText(t.mDefendersCard(S)), "DK");
}

TEST(DefenderLeadSuit, ASuitDummyIsVoidInIsNotLedThroughADeclarerWithoutTrumps) {
  // Declarer has drawn three rounds of trumps against 4 spades and has none left; East won the
  // last one with the queen. Dummy, void in hearts, keeps the eight and seven of trumps and plays
  // last: a heart from East is ruffed there while declarer throws or follows with a loser.
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands("87..J54.KQ76", "96.KQJ6.8.JT", ".543.KQ3.A43", ".AT98.96.985");
  t.mTrick({"DT", "D2", "D7", "DA"});
  t.mTrick({"SA", "H2", "S2", "S4"});
  t.mTrick({"SK", "H7", "S3", "ST"});
  t.mTrick({"SJ", "C2", "S5", "SQ"});
  auto east = t.mSituation(E);
  ASSERT_EQ(east->mDeclarerPossibleLength(SPADES), 0);
  int score = 20;
  east->mScoreLeadAgainstDummy(HEARTS, score);
  EXPECT_EQ(score, 5);
  EXPECT_NE(CardText(t.mDefendersCard(E)).substr(0, 1), "H");
}

TEST(DefenderLeadSuit, AnAceIsNotCashedAsAShortSuitWhereDeclarerOrDummyRuffsIt) {
  // South is on lead with an ace in a suit that one of the opponents can ruff. Against 2 spades
  // declarer discarded on the club king; South holds A J T 9 8 7 6 behind dummy's last club and
  // needs five more tricks. Against 4 hearts dummy, void in spades, discarded on the first spade
  // and holds Q T 9 2 of trumps. Neither ace is a short suit to cash: it would only be ruffed.
  struct Case {
    const char* name;
    TCall contract;
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    std::vector<std::vector<const char*>> tricks;
    int suit;
  } cases[] = {
      {"declarer void", BID(2, SPADES), "432.987.987.Q4", "8765.6542.T5.5", ".QJ3.4.AJT9876", "AKQJT9.AKT.KQ.",
       {{"CK", "C2", "C3", "D2"}, {"D6", "D3", "DA", "DJ"}}, CLUBS},
      {"dummy void", BID(4, HEARTS), "9763.5.T9.JT753", ".QT92.A64.AK984", "AT5.A873.KQJ2.6", "QJ8.KJ64.8753.Q",
       {{"S2", "C2", "SK", "S4"}}, SPADES},
  };
  for (const Case& c : cases) {
    sDefenceTable t(c.contract, W);
    t.mHands(c.north, c.east, c.south, c.west);
    for (const auto& trick : c.tricks) t.mTrick({trick[0], trick[1], trick[2], trick[3]});
    auto south = t.mSituation(S);
    ASSERT_LT(south->m_defenderExcess, -1) << c.name;
    int score = 20;
    south->mScoreLeadAgainstDummy(c.suit, score);
    EXPECT_LT(score, 80) << c.name;
  }
}

TEST(DefenderLeadSuit, AnAceIsNotCashedAsAShortSuitWherePartnersRaiseLeavesDeclarerVoid) {
  // Against 3 diamonds by East, South led a spade from K J 6 3 2 to dummy's ace and North's raise,
  // declarer playing the seven; South won the heart ace. With dummy's T 8 5, South's four and
  // partner's three spades shown by the raise, declarer's seven was his only spade: the king,
  // the top spade left, is ruffed, and is no short suit's winner to cash.
  sDefenceTable t(BID(3, DIAMONDS), E);
  t.m_r.shown[N].m_Length[SPADES].min = 3;
  t.mHands("Q9..94.AQ8532", ".953.AKQ832.4", "KJ62.J2.T.KT6", "T85.QT86..J97");
  t.mTrick({"S3", "SA", "S4", "S7"});
  t.mTrick({"DJ", "D7", "D5", "D6"});
  t.mTrick({"H4", "H7", "HK", "HA"});
  auto south = t.mSituation(S);
  ASSERT_LT(south->m_defenderExcess, -1);
  int score = 20;
  south->mScoreLeadAgainstDummy(SPADES, score);
  EXPECT_LT(score, 80);
}

// Against 1 notrump West's spade ace took dummy's five after East showed out. West's Q T 2 are
// all winners: dummy's bare jack falls under the queen and declarer's 9 6 under the queen and ten,
// so West cashes them. Where declarer holds the ten instead of the nine, it stops the suit's
// second round, and the queen is no card to cash at once.
TEST(DefenderLeadSuit, AtNotrumpASuitWhoseEveryCardWinsFromTheTopIsCashed) {
  struct Case {
    const char* west;  // West's and South's hands after the third trick
    const char* south;
    bool runs;
  } cases[] = {
      {"QT2.J3..", "96.A.J9.", true},
      {"Q92.J3..", "T6.A.J9.", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(1, NOTRUMP), S);
    t.mHands("J.KQ.A7.", ".T98.KQ.", c.south, c.west);
    t.mTrick({"S7", "S4", "S3", "S8"});
    t.mTrick({"C4", "C2", "CK", "C3"});
    t.mTrick({"S5", "D6", "SK", "SA"});
    auto west = t.mSituation(W);
    int score = 20;
    west->mScoreLeadAgainstDummy(SPADES, score);
    EXPECT_EQ(score == 120, c.runs) << c.west;
    if (c.runs) {
      EXPECT_EQ(CardText(t.mDefendersCard(W)), "SQ") << c.west;
    }
  }
}

TEST(DefenderLeadSuit, PartnersHighLowIsNoDoubletonWhereHisOvercallShowedLength) {
  // North cashed the diamond ace and king against 3 spades while South played the nine, then
  // the five. Dummy is void with two trumps, declarer opened his spades. Without an auction the high-low may be a doubleton
  // and the third diamond a ruff for South; when South overcalled diamonds he still holds three
  // of them and the third round only gives declarer a ruff and discard.
  for (const int overcall : {0, 5}) {
    sDefenceTable t(BID(3, SPADES), W);
    t.m_r.shown[W].m_Length[SPADES].min = 5;
    t.m_r.shown[S].m_Length[DIAMONDS].min = overcall;
    t.mHands("973.654.T3.J42", "64.QJT72..T873", "T8.K9.Q87.KQ65", "AKQJ52.A83..A9");
    t.mTrick({"DK", "D6", "D9", "D2"});
    t.mTrick({"DA", "DJ", "D5", "D4"});
    auto north = t.mSituation(N);
    int score = 20;
    north->mScoreLeadAgainstDummy(DIAMONDS, score);
    if (overcall == 0)
      EXPECT_GT(score, 5);
    else
      EXPECT_EQ(score, 5);
  }
}

struct HighLowUnderTheTopCase {
  const char* secondLead;     // West's card at trick two, after the diamond ace
  const char* eastDiamond;    // the one diamond still out, East's
  bool doubletonPossible;     // whether declarer may hold that diamond, leaving East void
};
const HighLowUnderTheTopCase kHighLowUnderTheTop[] = {
  // The queen held while declarer, last to play, followed low: the king still out is East's,
  // and East's nine then eight came from three cards. The third round is a ruff and discard.
  {"DQ", "DK", false},
  // After the ace and king the queen still out may be declarer's, and East's high-low a doubleton.
  {"DK", "DQ", true},
};

TEST(DefenderLeadSuit, PartnersHighLowIsNoDoubletonWhereDeclarerLetTheDefencesCardBelowTheCardsOutHold) {
  // West cashed two diamonds against 2 spades, East playing the nine and then the eight, declarer
  // following with the three and the six. Dummy is void with two trumps left.
  for (const auto& c : kHighLowUnderTheTop) {
    sDefenceTable t(BID(2, SPADES), S);
    t.m_r.shown[S].m_Length[SPADES].min = 5;
    const std::string east = std::string("873.AKT87.") + (c.eastDiamond + 1) + ".85";
    t.mHands("Q9.J943..KQJT3", east.c_str(), "AKT65.Q62..A72", "J42.5.JT52.964");
    t.mTrick({"DA", "D4", "D9", "D3"});
    t.mTrick({c.secondLead, "D7", "D8", "D6"});
    auto west = t.mSituation(W);
    int score = 20;
    west->mScoreLeadAgainstDummy(DIAMONDS, score);
    if (c.doubletonPossible)
      EXPECT_GT(score, 5) << c.secondLead;
    else
      EXPECT_EQ(score, 5) << c.secondLead;
  }
  // With the king East's, the singleton heart is West's way to a ruff of his own.
  sDefenceTable t(BID(2, SPADES), S);
  t.m_r.shown[S].m_Length[SPADES].min = 5;
  t.mHands("Q9.J943..KQJT3", "873.AKT87.K.85", "AKT65.Q62..A72", "J42.5.JT52.964");
  t.mTrick({"DA", "D4", "D9", "D3"});
  t.mTrick({"DQ", "D7", "D8", "D6"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "H5");
}

TEST(DefenderLeadSuit, TheTopTwoTrumpsAreNotKeptBackLikeATrumpHonourThatLeadingMayLose) {
  // Against 4 spades declarer threw a heart on the first diamond, cashed the trump ace and lost a
  // club to South's ace; dummy, void in clubs, has J 9 of trumps to ruff declarer's clubs with.
  // South's K Q are now the top trumps and take their tricks whenever they are led, so a trump
  // lead scores like any other suit. Q T 6 under declarer's king is kept back: leading it may
  // lose the queen's trick.
  struct Case {
    const char* name;
    const char* east;
    const char* south;
    bool kept;
  } cases[] = {
      {"K Q 6 after the ace", "T875...KQ876", "KQ6.T8.876.T", false},
      {"Q T 6 under declarer's king", "K875...KQ876", "QT6.T8.876.T", true},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, SPADES), E);
    t.mHands(".J943.QJ.J95", c.east, c.south, "J9.K7.KT943.");
    t.mTrick({"D5", "D2", "DA", "H2"});
    t.mTrick({"HQ", "HA", "H6", "H5"});
    t.mTrick({"SA", "S4", "S2", "S3"});
    t.mTrick({"C3", "CA", "C4", "C2"});
    auto south = t.mSituation(S);
    int score = 20;
    south->mScoreTrumpLead(score);
    if (c.kept)
      EXPECT_EQ(score, 5) << c.name;
    else
      EXPECT_GE(score, 20) << c.name;
  }
}

TEST(DefenderLeadSuit, ATrumpFromDeclarersRightIsKeptBackFromDummysAceQueen) {
  // North won the club ace against 4 hearts by East and holds two small trumps. Dummy, playing
  // last, has A Q 5: a trump led runs up to the tenace and takes the finesse of South's king for
  // declarer. Dummy's A 5 2 leaves the king nothing to fear, and the trump lead keeps its score.
  struct Case {
    const char* name;
    const char* south;
    const char* west;
    bool kept;
  } cases[] = {
      {"dummy's A Q 5", "T432.K2.T42.T98", "A76.AQ5.AK3.765", true},
      {"dummy's A 5 2", "T432.KQ.T42.T98", "A76.A52.AK3.765", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, HEARTS), E);
    t.mHands("KJ98.74.Q8765.K", "Q5.JT9863.J9.QJ", c.south, c.west);
    t.mTrick({"C2", "C3", "CA", "C4"});
    auto north = t.mSituation(N);
    int score = 20;
    north->mScoreTrumpLead(score);
    if (c.kept)
      EXPECT_EQ(score, 5) << c.name;
    else
      EXPECT_EQ(score, 20) << c.name;
  }
}

TEST(DefenderLeadSuit, TheTopTrumpIsLedWhenDeclarerHasNoneAndDummyIsVoidInASuitHeHolds) {
  // Declarer has drawn three rounds of trumps against 4 spades and has none left; East won the
  // last one with the queen and keeps the nine and six over dummy's eight and seven. With dummy
  // void in hearts, declarer's three small hearts wait for ruffs there: the nine takes one of
  // dummy's trumps away and cannot lose its trick. With a heart in dummy there is no ruff to stop.
  struct Case {
    const char* name;
    const char* north;
    const char* west;
    bool lead;
  } cases[] = {
      {"dummy void in hearts", "87..J54.KQ76", ".AT98.96.985", true},
      {"dummy with a heart", "87.T.J54.KQ7", ".A98.96.9865", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, SPADES), S);
    t.mHands(c.north, "96.KQJ6.8.JT", ".543.KQ3.A43", c.west);
    t.mTrick({"DT", "D2", "D7", "DA"});
    t.mTrick({"SA", "H2", "S2", "S4"});
    t.mTrick({"SK", "H7", "S3", "ST"});
    t.mTrick({"SJ", "C2", "S5", "SQ"});
    auto east = t.mSituation(E);
    int score = 20;
    east->mScoreTrumpLead(score);
    if (c.lead) {
      EXPECT_GE(score, 30) << c.name;
      EXPECT_EQ(CardText(t.mDefendersCard(E)), "S9") << c.name;
    } else {
      EXPECT_EQ(score, 5) << c.name;
    }
  }
}

TEST(DefenderLeadSuit, TopTrumpsAreDrawnWhenDeclarersBiddingHoldsEveryTrumpStillOut) {
  // Against 4 hearts East took declarer's king with the ace and keeps Q J T 9, the top four trumps,
  // over declarer's four and dummy's one. West followed once and may hold more as far as the play
  // shows, but where declarer's bidding showed five hearts the four still out are all his: the
  // trumps drawn now cost partner no ruff and leave declarer none to ruff with. With four hearts
  // shown, one of them may be West's, and the rule of the top trumps does not apply.
  struct Case {
    int declarersHearts;
    bool drawn;
  } cases[] = {{5, true}, {4, false}};
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, HEARTS), S);
    t.m_r.shown[S].m_Length[HEARTS].min = c.declarersHearts;
    t.mHands("AKQ.4.QJ9.AKQJ", "432.QJT9.876.9", "JT9.8765.T4.87", "8765..5.T65432");
    t.mTrick({"DK", "D2", "D3", "DA"});
    t.mTrick({"HK", "H2", "H3", "HA"});
    auto east = t.mSituation(E);
    int score = 20;
    east->mScoreTrumpLead(score);
    if (c.drawn) {
      EXPECT_EQ(score, 105) << c.declarersHearts;
      EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "H") << c.declarersHearts;
    } else {
      EXPECT_NE(score, 105) << c.declarersHearts;
    }
  }
}

TEST(DefenderLeadSuit, ATrumpIsLedWhenDeclarerHasStartedRuffingHisLosersInDummy) {
  // Against 4 hearts declarer led a club from hand and ruffed it in dummy, which is void in clubs
  // and has one trump left for his next club. East, in with the diamond king, leads a trump: it
  // takes dummy's last one, and declarer's clubs are left for the ace and king.
  sDefenceTable t(BID(4, HEARTS), S);
  t.mHands("KQ43.8.J8654.", "7.T54.QT9.AK3", "5.AKQJ96.A.85", "T98.32..QJT97");
  t.mTrick({"SJ", "S2", "S6", "SA"});
  t.mTrick({"C4", "C6", "H7", "C2"});
  t.mTrick({"D3", "DK", "D7", "D2"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "H");
}

TEST(DefenderLeadSuit, TheTrumpAceIsLedWhenDummyIsVoidInDeclarersFirstSuit) {
  // Against 2 hearts by South, who bid spades and then hearts, East won the club king. Dummy has
  // three small trumps and no spade; East holds J T 6 4 of spades, so declarer's spade losers will
  // be ruffed in dummy one by one. The ace and another trump take two of those ruffs away: East
  // leads the ace. With a spade in dummy declarer has no ruff to take yet, and A 8 4 stays back.
  struct Case {
    const char* name;
    const char* north;
    const char* west;
    bool led;
  } cases[] = {
      {"dummy void in spades", ".532.QJT653.Q94", "AQ52.JT.742.J75", true},
      {"dummy with a spade", "2.532.QJT53.Q94", "AQ5.JT.7642.J75", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(2, HEARTS), S);
    t.m_r.mShowLength(S, SPADES, 5);
    t.m_r.mShowLength(S, HEARTS, 4);
    t.mHands(c.north, "JT64.A84.K9.AT6", "K9873.KQ976.A8.", c.west);
    t.mTrick({"C2", "C3", "CK", "C8"});
    auto east = t.mSituation(E);
    int score = 20;
    east->mScoreTrumpLead(score);
    if (c.led) {
      EXPECT_GE(score, 30) << c.name;
      EXPECT_EQ(CardText(t.mDefendersCard(E)), "HA") << c.name;
    } else {
      EXPECT_EQ(score, 5) << c.name;
    }
  }
}

TEST(DefenderLeadSuit, ATrumpHonourIsNotKeptBackInFrontOfDeclarerWhileDummyRuffsHisLosers) {
  // As above, but with Q 5 4 of trumps against declarer's A K J. East, playing in front of
  // declarer, leads a small one: it still takes dummy's last trump away, and leading a spade or a
  // diamond instead lets declarer ruff his next club. West, with declarer playing after him, keeps
  // them: a trump from there gives declarer a free finesse of the queen.
  struct Case {
    const char* east;
    const char* west;
    const char* westsCard;  // at the third trick
    int seat;
    bool led;
  } cases[] = {
      {"7.Q54.QT9.AK3", "T98.32..QJT97", "D2", E, true},
      {"7.32.QT92.AK3", "T98.Q54..QJT9", "C7", W, false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, HEARTS), S);
    t.mHands("KQ43.8.J8654.", c.east, "5.AKJT96.A.85", c.west);
    t.mTrick({"SJ", "S2", "S6", "SA"});
    t.mTrick({"C4", "C6", "H7", "C2"});
    t.mTrick({"D3", "DK", "D7", c.westsCard});
    auto defender = t.mSituation(c.seat);
    int score = 20;
    defender->mScoreTrumpLead(score);
    if (c.led) {
      EXPECT_GE(score, 30) << c.west;
      EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "H");
    } else {
      EXPECT_EQ(score, 5) << c.west;
    }
  }
}

TEST(DefenderLeadSuit, TheTrumpAceIsLedFromDeclarersLeftWhileDummyRuffsHisLosers) {
  // Against 4 hearts by West, North cashed the club ace, declarer ruffed the king, led a diamond
  // and ruffed it in dummy, and North overruffed dummy's club queen. Dummy, void in diamonds, has
  // two trumps left for declarer's diamonds. From A 9 8 5 the ace loses nothing to dummy playing
  // second and declarer last: North leads it, where a spade lets the ruffs go on. From K 9 8 5
  // under dummy's ace the trump stays back: a trump from there gives declarer the finesse.
  struct Case {
    const char* north;
    const char* east;
    bool led;
  } cases[] = {
      {"3.A985..", "A9.K6..8", true},
      {"3.K985..", "A9.A6..8", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, HEARTS), W);
    t.mHands(c.north, c.east, "8..JT9.J", ".QJT7.K.");
    t.mTrick({"CA", "C2", "C9", "C5"});
    t.mTrick({"CK", "C3", "C4", "H4"});
    t.mTrick({"D6", "D2", "H3", "D3"});
    t.mTrick({"CQ", "C6", "S4", "H2"});
    auto north = t.mSituation(N);
    int score = 20;
    north->mScoreTrumpLead(score);
    if (c.led) {
      EXPECT_GE(score, 30) << c.north;
      EXPECT_EQ(CardText(t.mDefendersCard(N)), "HA") << c.north;
    } else {
      EXPECT_EQ(score, 5) << c.north;
    }
  }
}

TEST(DefenderLeadSuit, TheTopTrumpTakesDummysLastOneBeforeTheWinnersItWouldRuff) {
  // Against 4 hearts, where declarer showed five trumps, dummy ruffed West's spade lead and East
  // won the diamond ace. East holds A K Q 9 of spades, where dummy is void, and A 6 of trumps.
  // With one trump left in dummy the ace takes it and loses nothing, and the spades cash after
  // it; a spade led now is ruffed. With two trumps in dummy the ace does not take them all, and
  // the doubleton stays back; so too where declarer is void in spades and ruffs them himself.
  // From A 6 5 the ace and the next round take both of dummy's, which must follow each time.
  // The bare ace leads as ever, at its own high score.
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    const char* southsCard;  // to the first trick
    int score;               // 5: kept back
  } cases[] = {
      {"one trump in dummy", ".8.KQJ5.AKQ432", "AKQ9.A6.76.765", "T76.KQJT97.T.J", "J43.543.98.T98", "S5", 30},
      {"the bare ace", ".8.KQJ5.AKQ432", "AKQ9.A.76.7654", "T76.KQJT97.T.J", "J43.6543.98.T9", "S5", 112},
      {"two trumps in dummy", ".87.KQJ5.AKQ43", "AKQ9.A6.76.765", "T76.KQJT9.T.J2", "J43.543.98.T98", "S5", 5},
      {"two trumps in dummy, A 6 5", ".87.KQJ5.AKQ43", "AKQ9.A65.76.76", "T76.KQJT9.T.J2", "J43.43.98.T985", "S5", 30},
      {"declarer void in spades", ".8.KQJ5.AKQ432", "AKQ9.A6.76.765", ".KQJT97.T9.JT9", "JT76543.543.8.", "C8", 5},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, HEARTS), S);
    t.m_r.shown[S].m_Length[HEARTS].min = 5;
    t.mHands(c.north, c.east, c.south, c.west);
    t.mTrick({"S2", "H2", "S8", c.southsCard});
    t.mTrick({"D2", "DA", "D3", "D4"});
    auto east = t.mSituation(E);
    int score = 20;
    east->mScoreTrumpLead(score);
    EXPECT_EQ(score, c.score) << c.name;
    if (c.score > 5) {
      EXPECT_EQ(CardText(t.mDefendersCard(E)), "HA") << c.name;
    }
  }
}

// West leads partner's spades against 3 notrump and declarer wins the queen; East, in with the
// diamond ace, switches to the club ten and West's king takes declarer's queen. West's clubs are
// long, but declarer's ace still stands over them and West has no way in outside: the clubs he
// sets up are never his, and the spade goes through dummy's king to partner's A J, his bid suit.
// With the heart king beside the clubs, West can come back to them, and they go on.
TEST(DefenderLeadSuit, AtNotrumpALongSuitWithNoWayBackWaitsForPartnersBidSuit) {
  struct Case {
    const char* west;
    const char* south;
    const char* want;
  } cases[] = {
      {"9.864.7.J8763", "42.KT2.T65.A9", "S"},
      {"9.K64.7.J8763", "42.T82.T65.A9", "C"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands("K7.AQ3.QJ98.5", "AJ53.J975.4.2", c.south, c.west);
    t.m_r.shown[E].m_Length[SPADES].min = 5;
    t.mTrick({"ST", "S6", "S8", "SQ"});
    t.mTrick({"D2", "D3", "DK", "DA"});
    t.mTrick({"CT", "CQ", "CK", "C4"});
    EXPECT_EQ(CardText(t.mDefendersCard(W)).substr(0, 1), c.want) << c.west;
  }
}

TEST(DefenderLeadSuit, TheTopTrumpTakesDummysLastOneBeforeItRuffsPartnersLongSuit) {
  // Against 3 clubs doubled West opened 1 heart and rebid his hearts; dummy, void there, has the
  // queen of trumps alone. East, on lead with K 9 6 2 of trumps after the ace, takes dummy's last
  // trump with the king: it ruffs West's hearts and declarer's losers there no more. Where West's
  // bidding showed no hearts, the king stays back among the four trumps.
  struct Case {
    int westsHearts;  // shown by his bidding
    int score;        // 5: kept back
  } cases[] = {{6, 30}, {0, 5}};
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, CLUBS), N);
    t.m_r.shown[W].m_Length[HEARTS].min = c.westsHearts;
    t.m_r.shown[N].m_Length[CLUBS].min = 5;
    t.mHands("J65.7.T.T8", "932...K962", "T8..AQ87.Q", "A.942.932.");
    t.mTrick({"HQ", "H3", "HT", "HA"});
    t.mTrick({"S4", "S7", "SQ", "SK"});
    t.mTrick({"HK", "H5", "D4", "H8"});
    t.mTrick({"HJ", "H6", "DJ", "C3"});
    t.mTrick({"D5", "D6", "DK", "C7"});
    t.mTrick({"CA", "C4", "CJ", "C5"});
    auto east = t.mSituation(E);
    int score = 20;
    east->mScoreTrumpLead(score);
    EXPECT_EQ(score, c.score) << c.westsHearts;
    if (c.score > 5) {
      EXPECT_EQ(CardText(t.mDefendersCard(E)), "CK") << c.westsHearts;
    }
  }
}

TEST(DefenderLeadSuit, ASmallTrumpTakesDummysLastOneWhenPartnerHasNone) {
  // As above, with declarer's bidding showing six trumps: East holds 7 6 5 4 3 and dummy one
  // trump, the eight, for a spade. With West out of trumps a small one led costs partner nothing,
  // and dummy must follow to it. Where West may hold the four the trump stays a suit like any.
  struct Case {
    const char* name;
    const char* east;
    const char* west;
    bool led;
  } cases[] = {
      {"partner out of trumps", "AKQ9.76543.7.6", "J43..986.T9875", true},
      {"partner may hold one", "AKQ9.7653.7.65", "J43.4.986.T987", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, HEARTS), S);
    t.m_r.shown[S].m_Length[HEARTS].min = 6;
    t.mHands(".8.KQJ5.AKQ432", c.east, "T76.AKQJT9.T.J", c.west);
    t.mTrick({"S2", "H2", "S8", "S5"});
    t.mTrick({"D2", "DA", "D3", "D4"});
    auto east = t.mSituation(E);
    int score = 20;
    east->mScoreTrumpLead(score);
    if (c.led) {
      EXPECT_EQ(score, 30) << c.name;
      EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "H") << c.name;
    } else {
      EXPECT_LT(score, 30) << c.name;
    }
  }
}

TEST(DefenderLeadSuit, ASmallTrumpTakesDummysLastOneBeforeItRuffsTheSecondRoundOfItsSingleton) {
  // Against 3 diamonds North won the trump king; South has shown out of trumps. Dummy holds one
  // trump and one heart, and declarer, with one club and the spade queen shown, has hearts to
  // ruff there: North's last trump led takes dummy's away, where a heart lets declarer win the ace
  // and ruff the next one. With two hearts in dummy there is no ruff to stop and the trump is a
  // suit like any.
  struct Case {
    const char* name;
    const char* east;
    const char* west;
    bool led;
  } cases[] = {
      {"one heart in dummy", ".A9865.QJ.", "KJ753.3.T.", true},
      {"two hearts in dummy", "3.A986.QJ.", "KJ75.53.T.", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, DIAMONDS), E);
    t.m_r.shown[S].m_Length[HEARTS].min = 4;
    t.mHands("T6.QT7.4.9", c.east, "98.KJ4..J8", c.west);
    t.mTrick({"CK", "C3", "CT", "C2"});
    t.mTrick({"CQ", "C5", "C4", "D2"});
    t.mTrick({"SQ", "S4", "S2", "SA"});
    t.mTrick({"CA", "D5", "C6", "C7"});
    t.mTrick({"DA", "D7", "D3", "D8"});
    t.mTrick({"D6", "H2", "D9", "DK"});
    auto north = t.mSituation(N);
    int score = 20;
    north->mScoreTrumpLead(score);
    if (c.led) {
      EXPECT_EQ(score, 30) << c.name;
      EXPECT_EQ(CardText(t.mDefendersCard(N)), "D4") << c.name;
    } else {
      EXPECT_LT(score, 30) << c.name;
    }
  }
}

TEST(DefenderDiscard, TheTopCardOfASuitDeclarerIsVoidInIsKeptAtATrumpContract) {
  // Against 4 spades declarer ruffed the heart king and draws trumps with the ace; North, void in
  // trumps, holds A 8 6 5 of hearts, where declarer has none and dummy none either. Each heart
  // forces declarer to ruff with one of his two last trumps, and the last one left to partner's
  // nine; the ten and nine of clubs under dummy's A K J take nothing. North throws a club.
  sDefenceTable t(BID(4, SPADES), E);
  t.mHands(".A865.Q7.T9", "A86..K4.Q7", "93.T7.A32.8", "..J5.AKJ5");
  t.mTrick({"HK", "D6", "H2", "S2"});
  t.mTrick({"SA", "S3", "C3"});
  EXPECT_EQ(CardText(t.mDefendersCard(N)).substr(0, 1), "C");
}

TEST(DefenderDiscard, SmallCardsOfASuitDeclarerIsVoidInAreThrownWhenTheyOutnumberDummysAndTheTopOnes) {
  // Against 4 hearts declarer ruffed the spade king and draws trumps; East, void in trumps, holds
  // A J 7 6 5 3 of spades against dummy's Q T 9, and the five of clubs, his only club to lead
  // through declarer's K J T to West's A Q. The ace forces a ruff, and three spades follow dummy's
  // three; the small ones past those force nothing, dummy's spades winning them. East throws a
  // spade.
  sDefenceTable t(BID(4, HEARTS), S);
  t.mHands("QT9..Q.98", "AJ7653...5", ".8.76.KJT", "2..8.AQ2");
  t.mTrick({"SK", "S4", "S8", "H6"});
  t.mTrick({"HQ", "HT", "C6"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "S");
}

TEST(DefenderDiscard, TheTopCardOfDeclarersBidSuitIsKeptBeforeLengthAgainstDummysSuit) {
  // Against 2 spades, declarer having bid spades and diamonds, partner won the diamond ace and
  // leads a trump; dummy, out of trumps, has only A T 8 5 2 of hearts left. South, void in trumps,
  // holds the bare king of diamonds, the top one, under declarer's shown diamonds, and K Q 7 6 3 of
  // hearts. The king takes a trick whenever diamonds are played, declarer following; a small heart
  // thrown leaves K Q 7 6 against dummy's hearts, whose only way in is the ace. South throws a
  // heart.
  sDefenceTable t(BID(2, SPADES), W);
  t.m_r.mShowLength(W, DIAMONDS, 4);
  t.mHands(".J94.5.8", ".AT852..", ".KQ763.K.", "76..QT74.");
  t.mTrick({"C2", "C6", "CT", "CQ"});
  t.mTrick({"S2", "SK", "S9", "S3"});
  t.mTrick({"C4", "C7", "C3", "CK"});
  t.mTrick({"S8", "SA", "SQ", "S5"});
  t.mTrick({"CJ", "C9", "C5", "CA"});
  t.mTrick({"SJ", "S4", "D3", "D6"});
  t.mTrick({"D2", "DA", "D8", "D9"});
  t.mTrick({"ST", "DJ"});
  EXPECT_EQ(CardText(t.mDefendersCard(S)).substr(0, 1), "H");
}

TEST(DefenderDiscard, TopCardsOverDummysNextCardAreKeptWhereDeclarerMayHoldTheSuit) {
  // Against 3 spades declarer ruffed the second diamond and drew trumps; dummy leads its last
  // spade but one and West, void in trumps, holds J T 5 3 of diamonds, where declarer is void,
  // K 6 5 of clubs and the top cards of hearts over dummy's next card, declarer's hearts unknown.
  // A heart thrown lets dummy's heart take the round the thrown card would have taken; a diamond
  // only forces declarer once less, a club bares no card that matters. West keeps his hearts.
  struct Case {
    const char* name;
    const char* dummy;  // South, the hand on lead
    const char* west;
  };
  const Case cases[] = {
      {"ace king over queen jack seven", "J7.QJ7.7.743", ".AK.JT53.K65"},
      {"ace king queen over jack eight seven", "J7.J87.7.743", ".AKQ.JT53.K65"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, SPADES), N);
    t.mHands("AKT.T6542..A9", "92.93.9.QJT82", c.dummy, c.west);
    t.mTrick({"DA", "D2", "D8", "D4"});
    t.mTrick({"DQ", "D6", "DK", "S6"});
    t.mTrick({"S3", "S5", "SQ", "S4"});
    t.mTrick({"S8"});
    EXPECT_NE(CardText(t.mDefendersCard(W)).substr(0, 1), "H") << c.name;
  }
}

TEST(DefenderDiscard, AGuardOfDeclarersLongSuitIsKeptBeforeTheTopCardsOfHisVoid) {
  // Against 3 hearts declarer has ruffed South's diamond ace and leads a trump; South, void in
  // trumps, holds K Q of diamonds, the top ones but declarer has none, and K Q of clubs under
  // dummy's bare ace, against declarer's 9 7 6 4; Q J 9 6 of spades stay against dummy's
  // A 8 5 4. A club thrown lets declarer's clubs run after the ace; a diamond only forces him
  // once. South throws a diamond.
  sDefenceTable t(BID(3, HEARTS), E);
  t.mHands("K73.2.765.83", "T2.973..9764", "QJ96..AKQ.KQ", "A854.T5.92.A");
  t.mTrick({"DA", "D2", "D5", "H3"});
  t.mTrick({"H7"});
  EXPECT_EQ(CardText(t.mDefendersCard(S)).substr(0, 1), "D");
}

TEST(DefenderDiscard, TheLastCardsOfASuitNobodyElseHoldsGoBeforeAGuardAtATrumpContract) {
  // Against 3 spades North led hearts: South's queen won, declarer ruffed the ace and the king,
  // and now draws trumps, dummy's two gone. South, void, holds 7 3 2 of hearts, the only hearts
  // left, K 4 of diamonds against dummy's Q T 9 8 5 and Q 8 7 of clubs against dummy's 9 5. Each
  // heart forces declarer's trump or wins once his trumps are gone, the low one no less than the
  // top one; the diamond four thrown bares the king under the ace. South throws a heart.
  sDefenceTable t(BID(3, SPADES), W);
  t.mHands("T..J76.T62", "..QT985.95", ".732.K4.Q87", "..A32.AKJ4");
  t.mTrick({"H4", "HT", "HQ", "H6"});
  t.mTrick({"HA", "S4", "H5", "H8"});
  t.mTrick({"S5", "S3", "SQ", "S6"});
  t.mTrick({"S8", "S9", "SK", "SA"});
  t.mTrick({"H9", "HJ", "HK", "S2"});
  t.mTrick({"SJ", "S7", "C3"});
  EXPECT_EQ(CardText(t.mDefendersCard(S)).substr(0, 1), "H");
}

TEST(DefenderDiscard, TheLastCardsOfASuitNobodyElseHoldsGoBeforeAGuardWhereDummyRuffs) {
  // Against 3 clubs East has cashed two spades and led a third, dummy ruffing; declarer now draws
  // trumps. East, void, holds 7 6 2 of spades, the only spades left, K J 9 4 of hearts over
  // dummy's 8 7 and the diamond six. The spades take a trick only once both declarer's and
  // dummy's trumps have gone, the two no less than the seven; a heart thrown gives up the guard
  // over declarer's A 6 3 2. East throws a spade.
  sDefenceTable t(BID(3, CLUBS), S);
  t.mHands(".87.873.JT", "762.KJ94.6.", ".A632.J.Q3", ".QT5.QT2.8");
  t.mTrick({"ST", "S4", "SQ", "S8"});
  t.mTrick({"SA", "SJ", "S3", "S5"});
  t.mTrick({"S9", "D4", "C2", "SK"});
  t.mTrick({"DK", "DA", "D5", "D9"});
  t.mTrick({"C7", "C9", "CK", "C6"});
  t.mTrick({"C4", "C5", "CA"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "S");
}

TEST(DefenderDiscard, TheTopCardsOfASuitDeclarerAndDummyBothRuffGoBeforeAGuard) {
  // Against 4 spades declarer and dummy have both thrown a club on West's diamond ace, and
  // declarer, in with the trump ace, leads a club; West, void, holds K Q of diamonds and Q 8 4 of
  // hearts against declarer's A K 6 and dummy's J 9 7 5. The diamonds take no trick while dummy
  // still has trumps to ruff them with; a heart thrown drops the queen under the ace and king.
  // West throws a diamond.
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands("QJ.J975..", ".T3.3.JT9", "K.AK6..7", "T.Q84.KQ.");
  t.mTrick({"DA", "C5", "D2", "C4"});
  t.mTrick({"S3", "S9", "S2", "SA"});
  t.mTrick({"C8"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)).substr(0, 1), "D");
}

TEST(DefenderDiscard, BehindDeclarerTheAceAndTheNextCardOutAreKeptWhileTheKingIsOut) {
  // 1 notrump by East. South led diamonds and partner cashed the ace; declarer has led clubs
  // toward dummy's queen, and dummy now runs spades. South, void, holds A J of clubs behind the
  // unseen king, the queen gone: they take two tricks when declarer holds the king, and a card
  // thrown from them leaves one. South throws a heart from Q T 9 or a winning diamond.
  sDefenceTable t(BID(1, NOTRUMP), E);
  t.mHands("-.K54.8.T8", "-.A8.-.K976", "-.QT9.J9.AJ", "-.J63.63.5");
  t.mTrick({"D4", "DQ", "DA", "D5"});
  t.mTrick({"DT", "D2", "D7", "DK"});
  t.mTrick({"S8", "S2", "SK", "S3"});
  t.mTrick({"SA", "S4", "S9", "S5"});
  t.mTrick({"C4", "C3", "CQ", "C2"});
  t.mTrick({"SQ", "S6", "H2", "SJ"});
  t.mTrick({"ST", "S7", "H7"});
  EXPECT_NE(CardText(t.mDefendersCard(S)).substr(0, 1), "C");
}

TEST(DefenderDiscard, TheAceWithOneSmallCardIsKeptAgainstDummysLongSuit) {
  // Against 3 notrump dummy has K Q J 9 8 7 of diamonds and the spade king as its only other
  // card of note. North, void in spades, keeps A 2: the ace bare would fall to the first diamond
  // and let the suit run.
  sDefenceTable t(BID(3, NOTRUMP), W);
  t.mHands(".AT9865.A2.QJ64", "K5..KQJ987.975", "T9876.4.543.T8", "AQ2.QJ.T6.AK32");
  t.mTrick({"H7", "HK", "H2", "H3"});
  t.mTrick({"S3", "S4", "SJ"});
  EXPECT_NE(CardText(t.mDefendersCard(N)).substr(0, 1), "D");
}

TEST(DefenderDiscard, TheAceWithTwoSmallCardsIsKeptAgainstDummysLongSuit) {
  // Against 3 notrump dummy has K Q J 9 8 of spades and no card of note outside them. Declarer
  // runs his clubs; East, void, holds A 3 2 behind dummy's spades. Kept, the ace holds the suit up
  // twice and it dies with dummy's entries; a spade thrown leaves one hold-up. East throws a
  // heart, which guards nothing, and keeps his diamonds, winners once he is in.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("KQJ98.543.4.3", "A32.T987.QJT9.", "54.AKQ..KQJT9", "T76.J62..8765");
  t.mTrick({"D6", "D2", "D7", "DA"});
  t.mTrick({"DK", "D5", "D3", "D8"});
  t.mTrick({"CA", "C4", "C2"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "H");
}

TEST(DefenderDiscard, AtNotrumpTheAceWithOneSmallCardOfTheSuitLedFirstIsKept) {
  // Against 3 notrump West led the heart two from A 5 2; East's ten fell to declarer's king, and
  // East holds the queen, jack and six. On declarer's diamonds West keeps A 5: once the spade ace
  // is in, the ace of hearts and the five to East's cards take the setting tricks, where the ace
  // thrown down to one card wins alone and cuts East off. West throws a club instead, the king
  // lost to dummy's ace and declarer's length anyway.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("KJT95.9..AT", "7643.QJ6..5", "Q.7..QJ963", "A82.A5..K87");
  t.mTrick({"H2", "H4", "HT", "HK"});
  t.mTrick({"DA", "DT", "D2", "D9"});
  t.mTrick({"DK"});
  EXPECT_NE(CardText(t.mDefendersCard(W)).substr(0, 1), "H");
}

TEST(DefenderDiscard, KingJackTenAreKeptLikeAGuard) {
  // Against 3 notrump dummy runs its clubs and East, void now, holds K J T of spades in front of
  // declarer's A Q 6 5, J 6 5 4 of diamonds and the top hearts. King, jack and ten take the third
  // round of spades whatever declarer does; the ten thrown, the king and jack fall to his ace and
  // queen. East throws a diamond. With K J 7 the seven is the spare card: king and jack are the
  // guard, and declarer's two finesses catch them with or without it.
  struct Case {
    const char* east;
    const char* west;
    bool keep;
  } cases[] = {
      {"KJT.AKQ.J654.", "7432.76.8732.", true},
      {"KJ7.AKQ.J654.", "T432.76.8732.", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands("98.J43.A.JT98", c.east, "AQ65.T9.KQT9.", c.west);
    t.mTrick({"C5", "CA", "C2", "C3"});
    t.mTrick({"CK", "C4", "C6", "H2"});
    t.mTrick({"CQ", "C7", "H8", "H5"});
    t.mTrick({"CJ"});
    const std::string card = CardText(t.mDefendersCard(E));
    EXPECT_EQ(card[0] != 'S', c.keep) << c.east << ": " << card;
  }
}

TEST(DefenderDiscard, TheFirstDiscardInDeclarersLongSuitKeepsTheCardThatStopsItsSmallOnes) {
  // Against 3 notrump declarer bid hearts and has K 7 6 5 left; East, void in diamonds, throws a
  // heart from A 8 4 3. The agreements' encouraging eight is the card that beats declarer's seven
  // and six: a small heart goes.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.m_r.shown[S].m_Length[HEARTS].min = 5;
  t.mHands("Q8.T.AKQ9653.6", "J97.A843..J983", "T5.K765.J4.AKT", "K6..T872.Q7542");
  t.mTrick({"S3", "SA", "S2", "S4"});
  t.mTrick({"H9", "H2", "HQ", "HJ"});
  t.mTrick({"DJ", "D2", "DA"});
  const std::string card = CardText(t.mDefendersCard(E));
  EXPECT_TRUE(card == "H4" || card == "H3") << card;
}

TEST(DefenderDiscard, TheFirstDiscardFromHonoursInASuitDeclarerShowedIsTheLowestCard) {
  // Against 3 notrump declarer has shown four hearts; East, void in diamonds, throws a heart from
  // K Q 8 4. Partner is not to lead declarer's suit and the eight may yet beat one of declarer's
  // small hearts: the four goes, not the encouraging eight.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.m_r.mShowLength(S, HEARTS, 4);
  t.mHands("AKQ.32.AKQJ9.543", "J98765.KQ84..Q72", "432.AJ65.8765.AK", "T.T97.T432.JT986");
  t.mTrick({"D2", "DA"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "H");
}

TEST(DefenderDiscard, TheLastCardOfPartnersFourthBestLeadIsKeptWhenPartnerHoldsTheRest) {
  // Against 3 notrump East led the two, fourth best from four; West won the king and returned the
  // five to declarer's ace. Dummy and declarer have no club left: East's queen and ten are
  // winners, and West's nine, all his clubs now, is the way to them. On dummy's diamonds West
  // keeps it and throws from his guarded spades and hearts.
  sDefenceTable t(BID(3, NOTRUMP), N);
  t.mHands("AK94.A54..", "J7.986..QT", "86.QJ7.9.", "QT5.KT3..9");
  t.mTrick({"C2", "C8", "CK", "C3"});
  t.mTrick({"C5", "CA", "C6", "CJ"});
  t.mTrick({"D2", "D4", "DA", "C4"});
  t.mTrick({"DK", "C7", "D3", "D5"});
  t.mTrick({"DQ", "S3", "D8", "D6"});
  t.mTrick({"DJ", "H2", "S2", "D7"});
  t.mTrick({"DT"});
  EXPECT_NE(CardText(t.mDefendersCard(W)), "C9");
}

TEST(DefenderDiscard, TheLastCardOfPartnersSuitIsKeptWhenTheAuctionShowedHimMoreOfItThanDeclarer) {
  // Against 3 notrump West, who showed six spades in the auction, led the six; dummy's nine and
  // East's eight fell to declarer's queen. Of the eight spades East cannot see West holds five,
  // declarer three at most: East's last spade is the way to West's suit, and on dummy's diamonds
  // East throws a club instead.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.m_r.mShowLength(W, SPADES, 6);
  t.mHands(".AQ4.KQJ98.A32", "3.K873..J987654", "J72.JT92.7654.", "AKT54.65.T.KQT");
  t.mTrick({"S6", "S9", "S8", "SQ"});
  t.mTrick({"D2", "D3", "DA"});
  auto s = t.mSituation(E);
  EXPECT_LT(s->mScoreDiscardSuit(SPADES), s->mScoreDiscardSuit(CLUBS));
}

TEST(DefenderDiscard, JackSmallBehindDummysAceIsKeptAfterPartnersQueenLeadFromAShortSuit) {
  // Against 2 hearts West led the club queen to dummy's king; East, who holds the jack, knows the
  // queen came from a short suit and asks for nothing. Void in trumps on declarer's third round,
  // East would sooner throw from partner's diamonds than from J 3 behind dummy's A 4, the jack
  // a trick once the ace has gone.
  sDefenceTable t(BID(2, HEARTS), S);
  t.mHands("AQT32.7..A4", "K854..Q97.J3", "J97.T..T986", "6..KJT864.2");
  t.mTrick({"DA", "D2", "D3", "D5"});
  t.mTrick({"CQ", "CK", "C7", "C5"});
  t.mTrick({"H2", "HA", "H3", "H8"});
  t.mTrick({"H4", "HQ", "H9", "H5"});
  t.mTrick({"HK", "HJ", "H6"});
  auto s = t.mSituation(E);
  EXPECT_LT(s->mScoreDiscardSuit(CLUBS), s->mScoreDiscardSuit(DIAMONDS));
}

TEST(DefenderDiscard, TopWinnersAtNotrumpAreKeptBeforeASmallCardOfAGuard) {
  // Against 3 notrump dummy wins the spade ace and runs K Q J of diamonds; East, void, holds the
  // ace and king of hearts and J 8 3 2 of clubs behind dummy's Q 9. The heart honours are a trick
  // each whoever leads hearts; a small club gives nothing: East throws the two of clubs.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("2..KQJ.Q9", ".AK..J832", ".QT9.A.AK", "QJ.J8.T.T");
  t.mTrick({"SK", "SA", "S5", "S6"});
  t.mTrick({"DK"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)), "C2");
}

TEST(DefenderDiscard, AtNotrumpKingQueenDoubletonUnderTheAceOutIsKeptBeforeTheLowestOfTopWinners) {
  // Against 3 notrump declarer cashes his last diamond. South, to throw a card, holds Q J 9 of
  // spades, the top three, the bare heart ace and K Q of clubs with the ace out of sight. The
  // king and queen are a trick once the ace has gone and stop declarer's long clubs; the queen
  // thrown, the ace drops the king and every club of declarer's runs. The spade nine costs a
  // trick only if South gets in to cash all three spades: South throws it.
  sDefenceTable t(BID(3, NOTRUMP), W);
  t.mHands("76.76..4", ".JT43..8", "QJ9.A..KQ", "2...AJT7");
  t.mTrick({"S8", "S5", "S3", "SK"});
  t.mTrick({"H8", "H2", "HQ", "HK"});
  t.mTrick({"ST", "SA", "S4", "D3"});
  t.mTrick({"D4", "D2", "DA", "DT"});
  t.mTrick({"DJ", "H9", "D7", "D5"});
  t.mTrick({"D8", "C6", "D9", "D6"});
  t.mTrick({"DQ", "C3", "C2", "H5"});
  t.mTrick({"DK", "C9", "C5"});
  EXPECT_EQ(CardText(t.mDefendersCard(S)).substr(0, 1), "S");
}

TEST(DefenderDiscard, AtNotrumpTheLastCardsOfASuitNobodyElseHoldsAreKeptBeforeASmallCardOfAGuard) {
  // Against 3 notrump West has cashed three clubs, declarer showing out, and dummy leads a
  // diamond; East, void, holds the 5 2 of clubs, the only clubs left, and K Q 4 of spades
  // against dummy's J 9 6 5 and declarer's A T 2. The clubs are two tricks once a spade honour
  // gets East in; the spade four gives nothing: East throws it.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("J965..9.", "KQ4...52", "AT2..AK.", "873.KQ..");
  t.mTrick({"CA", "C9", "C6", "C3"});
  t.mTrick({"CK", "CT", "C7", "C4"});
  t.mTrick({"CQ", "CJ", "C8", "D2"});
  t.mTrick({"HJ", "HA", "H3", "H2"});
  t.mTrick({"D9"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)), "S4");
}

TEST(DefenderDiscard, AtNotrumpAceQueenWithTheKingTheOnlyCardOutAreKeptLikeTopWinners) {
  // Against 3 notrump two rounds of hearts have gone and declarer runs his diamonds; East, void,
  // holds A Q of hearts with the king the only heart out and dummy's 4 3 below them, the bare
  // spade ace, and 6 5 4 3 2 of clubs under dummy's K Q 9 8 7. The ace drops the king and the
  // queen is a trick too; the clubs take nothing. East throws a club, not the heart queen.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands(".43..KQ987", "A.AQ..65432", "KQJT.K.Q.A", "98765...JT");
  t.mTrick({"HT", "H9", "H8", "HJ"});
  t.mTrick({"H2", "H7", "H6", "H5"});
  t.mTrick({"DJ", "D2", "D3", "DA"});
  t.mTrick({"DK", "D5", "D4"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "C");
}

TEST(DefenderDiscard, ATopWinnerAtNotrumpIsKeptBeforeLengthAgainstDummysSuit) {
  // Against 3 notrump declarer runs his clubs; West, void, holds the bare ace of diamonds, the
  // last diamond out, and 9 8 6 2 of spades against dummy's A 7 4 3. The ace is a trick whoever
  // leads; the fourth spade stops dummy's fourth only if declarer holds the other honours short.
  // West throws a spade, not the ace.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("A743...2", "Q5.KQJ..", "KJT...AK", "9862..A.");
  t.mTrick({"H2", "H3", "H4", "HA"});
  t.mTrick({"CA"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)).substr(0, 1), "S");
}

TEST(DefenderDiscard, FourCardsAgainstDummysFourCardSuitAreKept) {
  // Against 4 spades declarer draws trumps; East, void, holds Q 8 7 2 of hearts against dummy's
  // A K 9 6. Keeping four, the last stops dummy's six; with one thrown dummy's hearts run. A club
  // from 9 8 7 6 5, where dummy has two, goes.
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands("765.AK96.87.Q4", ".Q872.T96.98765", "KQJT98.T43.54.", "3.J5.QJ.AKJT32");
  t.mTrick({"DK", "D2", "D3", "DA"});
  t.mTrick({"SA", "S2", "S4"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "C");
}

TEST(DefenderDiscard, QueenJackAndTwoSmallAreKeptAgainstALongSuit) {
  // Against 3 notrump declarer cashes a club; East, void, holds Q J 3 2 of spades and 9 8 7 of
  // diamonds, where partner holds the length. The queen and jack take the third and fourth rounds
  // after the ace and king; a spade thrown, one of them falls on the second round and the long
  // spades of dummy's K T 9 5 4, or of declarer's A 7 6 5 shown in the auction, take tricks.
  // East throws a diamond.
  struct Case {
    const char* north;
    const char* south;
    int declarersSpades;  // shown in the auction
  } cases[] = {
      {"KT954.A..32", "A76.J.AJ.AK", 0},
      {"K4.A987..32", "A765..AJ.AK", 4},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    if (c.declarersSpades != 0) t.m_r.mShowLength(S, SPADES, c.declarersSpades);
    t.mHands(c.north, "QJ32..9876.", c.south, "8.T9.KT54.Q");
    t.mTrick({"D4", "C3", "D6", "DJ"});
    t.mTrick({"CA", "CQ", "C2"});
    EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "D") << c.north;
  }
}

TEST(DefenderDiscard, AtNotrumpFourCardsWhoseTopStopsDummysFifthAreKept) {
  // Against 3 notrump declarer runs his diamonds; South, void, holds T 9 6 4 of clubs against
  // dummy's K Q 8 5 3. After three rounds South's ten stands above dummy's eight and five: kept,
  // the clubs stop at the fourth round; a club thrown, dummy's last two run. South throws a
  // spade from Q T 3 2, or the heart ten, not a club.
  sDefenceTable t(BID(3, NOTRUMP), W);
  t.mHands("K84.J94..J7", "9.87..KQ853", "QT32.T..T964", "AJ5.62.6.A2");
  t.mTrick({"HQ", "H3", "HK", "HA"});
  t.mTrick({"DQ", "D2", "D9", "D5"});
  t.mTrick({"DA", "D3", "S6", "DT"});
  t.mTrick({"DK", "D4", "S7", "DJ"});
  t.mTrick({"D8", "D7", "H5"});
  EXPECT_NE(CardText(t.mDefendersCard(S)).substr(0, 1), "C");
}

TEST(DefenderDiscard, FourCardsAgainstDummysFourCardSuitComeBeforeAGuardedKing) {
  // Against 3 notrump dummy runs its clubs; West, void, holds J 9 7 6 of diamonds against dummy's
  // A K Q 8 and K T of hearts. The fourth diamond stops dummy's eight; the king of hearts, however
  // guarded, is worth less: a heart goes.
  sDefenceTable t(BID(3, NOTRUMP), N);
  t.mHands(".A85.T42.", ".QJ972.3.", ".4.AKQ8.", ".KT.J976.");
  t.mTrick({"S2", "S4", "S3", "S9"});
  t.mTrick({"S8", "S7", "SK", "S5"});
  t.mTrick({"CK", "CA", "C7", "C2"});
  t.mTrick({"S6", "SJ", "SQ", "C6"});
  t.mTrick({"ST", "C8", "D5", "SA"});
  t.mTrick({"C5", "C3", "C9", "C4"});
  t.mTrick({"CQ", "H6", "H3", "CJ"});
  t.mTrick({"CT"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)).substr(0, 1), "H");
}

TEST(DefenderDiscard, FourSmallCardsBelowEveryCardOutGoBeforeKingQueenAgainstDummysAce) {
  // Against 3 notrump declarer cashes a heart; North, void, holds K Q of spades against dummy's
  // bare ace, a sure trick, and 8 7 3 2 of clubs against dummy's A 6 5 4 with all five clubs out
  // above the eight. The clubs stop dummy's fourth only if partner holds exactly three of them:
  // a club goes, not a spade.
  sDefenceTable t(BID(3, NOTRUMP), W);
  t.mHands("KQ...8732", "A.3..A654", "954...KT9", "T3.K..QJ");
  t.mTrick({"D2", "D3", "DK", "DA"});
  t.mTrick({"HA"});
  EXPECT_EQ(CardText(t.mDefendersCard(N)).substr(0, 1), "C");
}

TEST(DefenderDiscard, AceQueenBehindDummysKingIsKept) {
  // Against 3 notrump declarer runs six diamonds; East, void, sits behind dummy's K J 5 of clubs
  // with A Q. The two are a trick each whoever leads clubs: East throws a heart, not a club.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("A76.A..KJ5", "Q43.K52..AQ", "KJT.QJ..87", "52.643..T9");
  t.mTrick({"D5", "D2", "S9", "DA"});
  t.mTrick({"DK", "D4", "D3", "S8"});
  t.mTrick({"DQ", "C2", "D6", "HT"});
  t.mTrick({"DJ", "C3", "D7", "H9"});
  t.mTrick({"DT", "C4", "D8", "H7"});
  t.mTrick({"D9", "C6", "H8"});
  auto s = t.mSituation(E);
  EXPECT_LT(s->mScoreDiscardSuit(CLUBS), s->mScoreDiscardSuit(DIAMONDS));
}

TEST(DefenderDiscard, AsManyCardsAsDeclarersShownSuitHeadedByTheAceAreKeptBehindHim) {
  // Against 2 hearts declarer has shown four clubs, K J 9 8; South, behind him with A Q T 7 and
  // void in diamonds, throws on partner's winning diamond. Four clubs keep declarer's fourth one
  // from being a trick; a spade, where declarer has none, goes.
  sDefenceTable t(BID(2, HEARTS), E);
  t.m_r.mShowLength(E, CLUBS, 4);
  t.mHands("A54.JT.KQT2.63", "7.AQ652.7.KJ98", "QT82.943..AQT7", "KJ963.K7.J64.5");
  t.mTrick({"S2", "SK", "SA", "S7"});
  t.mTrick({"DK", "D7"});
  EXPECT_EQ(CardText(t.mDefendersCard(S)).substr(0, 1), "S");
}

TEST(DefenderDiscard, AQueenGuardAgainstDummysLongSuitHeadedByTheAceKingIsKeptBeforeOneWhereDummyIsVoid) {
  // Against 4 hearts declarer cashes the ace of trumps; South, void, holds Q 4 3 of diamonds
  // against dummy's A K 9 7 2, and 9 6 5 of clubs, where dummy has none and only the king, queen
  // and seven are out. A diamond thrown lets the queen fall under the ace and king and dummy's
  // suit run; the club nine guards nothing dummy can run: a club goes.
  sDefenceTable t(BID(4, HEARTS), E);
  t.mHands(".T9.J5.KQ", ".QJ.T86.7", "..Q43.965", ".3.AK972.");
  t.mTrick({"CT", "C2", "CJ", "CA"});
  t.mTrick({"C8", "C4", "H4", "C3"});
  t.mTrick({"H2", "H7", "HK", "H8"});
  t.mTrick({"HA"});
  EXPECT_EQ(CardText(t.mDefendersCard(S)).substr(0, 1), "C");
}

TEST(DefenderDiscard, InFrontOfDummysFinesseAGuardWithOneSmallCardMoreIsKept) {
  // Against 4 spades declarer, in with the diamond ace, leads a trump; South, void in trumps and
  // in front of dummy's six hearts, holds the queen and three hearts. Dummy's jack or ten takes
  // one round by a finesse, his ace and king two more, and South's fourth heart still guards the
  // queen for the fourth round; a heart thrown lets dummy's hearts run. South throws a minor.
  struct Case {
    const char* south;
    const char* west;
    const char* why;
  } cases[] = {
      {".QT42.J763.8765", "JT5.AKJ873.4.Q4", "Q T 4 2 against A K J"},
      {".QJ42.J763.8765", "JT5.AKT873.4.Q4", "Q J 4 2 against A K T"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, SPADES), E);
    t.mHands("A9863.6.T9.KJT3", "KQ74.95.K2.A92", c.south, c.west);
    t.mTrick({"DQ", "D8", "D5", "DA"});
    t.mTrick({"S2"});
    EXPECT_NE(CardText(t.mDefendersCard(S)).substr(0, 1), "H") << c.why;
  }
}

TEST(DefenderDiscard, AGuardAgainstDummysSuitTwoCardsLongerIsKeptBeforeATopWinner) {
  // Against 3 notrump declarer runs his diamonds; East, void, holds Q J 7 of spades against
  // dummy's A K 9 5 3, the ace and king of hearts and the bare club ace. The spade queen takes
  // the third round and dummy's last two die with it; a spade thrown lets all five run. A heart
  // honour is one trick at most: East throws a heart.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("AK953..2.", "QJ7.AK..A", "8.Q2.KQ.K", "T.765..QJ");
  t.mTrick({"DK", "H5", "D2"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "H");
}

// Cards that dummy tops every round whoever leads the suit go before cards that may still take
// a trick, however low these are.
struct IdleDiscardCase {
  TCall contract;
  const char* hands[4];
  const char* trick[3];  // the second trick, declarer leading; East is last to play
  const char* why;
};
const IdleDiscardCase kIdleDiscards[] = {
    // East's 7 6 of hearts are below dummy's A K Q; T 5 3 2 of spades, against declarer's K 9 8 7
    // and dummy's A J, keep the fourth round.
    {BID(3, NOTRUMP), {"AJ.AKQ..", "T532.76..", "K987...K", "Q64.JT.."}, {"CA", "C5", "C4"}, "at notrump"},
    // The same with trumps out: East's hearts come before the spades' extra length.
    {BID(4, CLUBS), {"AJ.AKQ..", "T532.76..", "K987...K", "Q64.JT.."}, {"CA", "C5", "C4"}, "void in trumps"},
    // East's Q 7 of hearts under dummy's A K: the queen falls under them and guards nothing.
    {BID(3, NOTRUMP), {"AJ.AK..3", "T532.Q7..", "K987...K", "Q64.JT.."}, {"CA", "C5", "C4"}, "queen doubleton"},
    // East, with a trump left and partner's ace winning, keeps three spades against declarer's
    // four rather than two hearts under dummy's A K Q.
    {BID(4, DIAMONDS), {"AJ.AKQ..", "T53.76.4.", "K987...K", "Q64.JT.."}, {"C2", "CA", "C4"}, "holding a trump"},
};

TEST(DefenderDiscard, CardsDummyTopsEveryRoundAreThrownBeforeLengthThatMayTakeATrick) {
  for (const IdleDiscardCase& c : kIdleDiscards) {
    sDefenceTable t(c.contract, S);
    t.mHands(c.hands[0], c.hands[1], c.hands[2], c.hands[3]);
    t.mTrick({"DJ", "D2", "D3", "DA"});
    t.mTrick({c.trick[0], c.trick[1], c.trick[2]});
    EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "H") << c.why;
  }
}

TEST(DefenderDiscard, AWeakGuardOfDeclarersShownSuitIsKeptBeforeOneElsewhere) {
  // Against 3 notrump declarer, who has shown four spades, cashes the club ace; North, void,
  // holds J 4 2 of spades against dummy's T 9 5 and K Q 3 of hearts. The spade jack stops
  // declarer's fourth spade once partner's honour falls; a spade thrown lets it run. North throws
  // a heart.
  sDefenceTable t(BID(3, NOTRUMP), W);
  t.m_r.shown[W].m_Length[SPADES].min = 4;
  t.mHands("J42.KQ3..", "T95.J5..2", "Q6.A84..3", "AK87...K");
  t.mTrick({"DK", "D3", "D4", "DA"});
  t.mTrick({"CA"});
  EXPECT_EQ(CardText(t.mDefendersCard(N)).substr(0, 1), "H");
}

TEST(DefenderDiscard, BehindDummyAWeakGuardAsLongAsDummysSuitIsKeptBeforeOneAgainstAShorterSuit) {
  // Against 4 spades declarer draws trumps; East, void, sits behind dummy with K Q 9 of diamonds
  // over dummy's J 8 5, and Q J 8 of hearts under dummy's A 5, the king gone. The nine follows
  // dummy's diamonds to the third round and stops dummy's last one; a heart thrown still leaves
  // the queen and jack over dummy's five. East throws a heart.
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands("T7.A5.J85.K5", ".QJ8.KQ9.", "J93.T6.T43.87", "Q8.4.A762.Q64");
  t.mTrick({"H7", "HK", "H2", "H3"});
  t.mTrick({"S2", "H9", "SK", "S4"});
  t.mTrick({"SA", "S5", "S6"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)).substr(0, 1), "H");
}

TEST(DefenderDiscard, CardsOfASuitDummyRuffsAndDeclarerHasNotShownAreThrownBeforeAGuardOfHisSuit) {
  // Against 4 hearts declarer, who has shown five spades, leads a trump; South, void, holds
  // Q T 7 2 of spades and the 9 8 of clubs, where dummy is void with trumps left. A spade thrown
  // lets declarer's fifth spade take a trick; the clubs only force dummy's trumps. South throws a
  // club.
  sDefenceTable t(BID(4, HEARTS), W);
  t.m_r.shown[W].m_Length[SPADES].min = 5;
  t.mHands("K9.K653..", "86.A972..", "QT72...98", "AJ543.J..");
  t.mTrick({"DK", "D2", "DQ", "DA"});
  t.mTrick({"HJ", "H3", "H2"});
  EXPECT_EQ(CardText(t.mDefendersCard(S)).substr(0, 1), "C");
}

TEST(DefenderDiscard, AGuardOfDeclarersLongSuitIsKeptBeforeOneOfASuitHeHasThrownFrom) {
  // Against 3 notrump South has cashed the spade king and holds J 8 of spades, the only
  // spades above dummy's, Q 4 2 of diamonds in front of declarer's A J T 6 5 and Q 8 of clubs
  // over declarer's bare ace. Dummy leads a heart; North throws a spade, declarer a club. The
  // queen and two small stop declarer's diamonds whatever partner holds there; a club gives
  // nothing: South throws a club.
  sDefenceTable t(BID(3, NOTRUMP), E);
  t.mHands("..K8.9764", "..AJT65.A", "J8..Q42.Q8", "64..973.2");
  t.mTrick({"S7", "SQ", "S2", "S9"});
  t.mTrick({"HJ", "H2", "H7", "HK"});
  t.mTrick({"SK", "SA", "S3", "ST"});
  t.mTrick({"H4", "H5", "HQ", "H3"});
  t.mTrick({"HA", "H9", "H6", "H8"});
  t.mTrick({"CT", "C5", "CK", "C3"});
  t.mTrick({"HT", "S5", "CJ"});
  EXPECT_EQ(CardText(t.mDefendersCard(S)).substr(0, 1), "C");
}

TEST(DefenderDiscard, AtNotrumpTheQueenAndThreeSmallAreKeptInTheSuitDeclarerShowedLong) {
  // Against 3 notrump declarer's bidding showed six diamonds and dummy has none. Dummy runs its
  // spades and West, out of them, holds K 9 6 of hearts, Q T 7 5 of diamonds and K 9 8 of
  // clubs. After declarer's ace and king of diamonds the queen takes the third round and the ten
  // the fourth over his small cards; a diamond thrown lets the rest of his suit run. West throws
  // a heart or a club.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.m_r.shown[S].m_Length[DIAMONDS].min = 6;
  t.mHands("82.874..JT74", "J.J5.984.653", ".A.AKJ632.AQ", ".K96.QT75.K98");
  t.mTrick({"H3", "H2", "HT", "HQ"});
  t.mTrick({"S5", "S4", "SA", "S3"});
  t.mTrick({"SK", "S6", "SQ", "S7"});
  t.mTrick({"S9", "ST", "C2"});
  EXPECT_NE(CardText(t.mDefendersCard(W)).substr(0, 1), "D");
}

TEST(DefenderRuff, InFrontOfDummysOverruffOnlyATrumpThatIsNotATopTrumpRuffsDeclarersWinner) {
  // Against 4 hearts declarer cashes the spade ace; North, void in spades, plays before dummy,
  // void too with K 9 7 5 of trumps. Holding A 8 6 only the ace beats dummy, and the ace takes
  // its trick whenever it is played: ruffing with it wins nothing and spends the trump, so North
  // discards. With A Q 6 behind dummy's J 9 7 5 the queen, which the king could catch later,
  // beats dummy and ruffs.
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    const char* want;
  } cases[] = {
      {"only the ace beats dummy", ".A86.KJ5432.64", ".K975.AT96.732", "873.Q.Q8.AQT98", "K.JT432.7.KJ5", "C"},
      {"the queen beats dummy", ".AQ6.KJ5432.64", ".J975.AT96.732", "873.K.Q8.AQT98", "K.T8432.7.KJ5", "HQ"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, HEARTS), W);
    t.mHands(c.north, c.east, c.south, c.west);
    t.mTrick({"ST", "SQ", "S2", "SJ"});
    t.mTrick({"S4", "S6", "S9", "S5"});
    t.mTrick({"SA"});
    const std::string card = CardText(t.mDefendersCard(N));
    EXPECT_EQ(card.substr(0, std::string(c.want).size()), c.want) << c.name << ": " << card;
  }
}

TEST(DefenderRuff, InFrontOfDummysOverruffATrumpGuardedByMoreLowTrumpsThanTrumpsOutAboveItIsKept) {
  // The same trick: declarer cashes the spade ace and North, void, plays before dummy's J 9 7 5
  // of trumps. With K 8 6 2 or Q 8 6 2 the honour follows under each trump above it left out and
  // a low trump is still to spare: it is a trick wherever those sit, ruffing with it wins
  // nothing, and North discards. With Q 8 6 under the ace and king no trump is to spare, and
  // the queen ruffs.
  struct Case {
    const char* name;
    const char* north;
    const char* south;
    const char* west;
    const char* want;
  } cases[] = {
      {"king and three low, the ace out", ".K862.KJ543.64", "873..Q82.AQT98", "K.AQT43.7.KJ5", "C"},
      {"queen and three low, ace and king out", ".Q862.KJ543.64", "873..Q82.AQT98", "K.AKT43.7.KJ5", "C"},
      {"queen and two low, ace and king out", ".Q86.KJ5432.64", "873.2.Q8.AQT98", "K.AKT43.7.KJ5", "HQ"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, HEARTS), W);
    t.mHands(c.north, ".J975.AT96.732", c.south, c.west);
    t.mTrick({"ST", "SQ", "S2", "SJ"});
    t.mTrick({"S4", "S6", "S9", "S5"});
    t.mTrick({"SA"});
    const std::string card = CardText(t.mDefendersCard(N));
    EXPECT_EQ(card.substr(0, std::string(c.want).size()), c.want) << c.name << ": " << card;
  }
}

TEST(DefenderRuff, SecondHandRuffsALowCardWithATrumpThatTakesNoTrickOtherwise) {
  // Against 4 spades declarer has drawn two rounds and leads the club five towards dummy's Q T 7.
  // North, void in clubs, holds Q J 8 of trumps over declarer's 9 7 and dummy's T 5: the queen
  // and jack stay the top trumps, and the eight, a trick only as a ruff, ruffs.
  sDefenceTable t(BID(4, SPADES), W);
  t.mHands("QJ8.7532.A98.", "T5.6.J643.QT7", ".KT9.QT2.9864", "97.J.K75.AKJ");
  t.mTrick({"H8", "H4", "HQ", "HA"});
  t.mTrick({"SK", "S6", "S2", "C3"});
  t.mTrick({"SA", "S3", "S4", "C8"});
  t.mTrick({"C5"});
  EXPECT_EQ(CardText(t.mDefendersCard(N)), "S8");
}

TEST(DefenderRuff, InFrontOfDeclarerTwoTrumpsThatTakeNoTrickRuffWithTheHigher) {
  // Against 4 hearts dummy, out of trumps, has won the diamond ace and leads a club; South, void
  // in clubs, plays in front of declarer. With 9 5 of trumps and five trumps out above the nine
  // neither is a trick: the nine ruffs, so that declarer, void too, overruffs with an honour and
  // not with a small trump. With 9 5 3, or while dummy still holds a trump, a small trump ruffs
  // and the nine stays.
  struct Case {
    const char* name;
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    bool nine;
  } cases[] = {
      {"nine and five", ".JT3.KQ.KQT9873", "AK87..98.AJ654", "QJT9765.95.JT7.", "32.AKQ87642.65.", true},
      {"nine, five and three", ".JT.KQ7.KQT9873", "AK87..98.AJ654", "QJT9765.953.JT.", "32.AKQ87642.65.", false},
      {"dummy holds a trump", ".JT3.KQ.KQT9873", "AK8.2.98.AJ654", "QJT9765.95.JT7.", "432.AKQ8764.65.", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, HEARTS), W);
    t.mHands(c.north, c.east, c.south, c.west);
    t.mTrick({"D2", "DA", "D3", "D4"});
    t.mTrick({"C2"});
    const std::string card = CardText(t.mDefendersCard(S));
    EXPECT_EQ(card.substr(0, 1), "H") << c.name << ": " << card;
    EXPECT_EQ(card == "H9", c.nine) << c.name << ": " << card;
  }
}

TEST(DefenderRuff, InFrontOfDeclarerPartnersWinnerIsRuffedWithTrumpsThatDummysTopTrumpsWouldDrop) {
  // Against 4 spades West cashes the club ace and leads the queen; dummy follows low and East is
  // void. Only the jack and the five of clubs are unseen, and declarer, to play last, may be void
  // too and ruff. East's Q J of trumps fall under dummy's A K whenever declarer draws trumps, and
  // each of them beats every trump out of sight: the jack ruffs, and the trick is the defence's
  // whatever declarer holds. Where dummy holds the ace alone above them, the queen may yet take a
  // trick and East discards.
  struct Case {
    const char *name, *north, *south;
    bool ruffs;
  } cases[] = {
      {"dummy's A K", "AK6..876.T9876", "T98754.AKQ.AKQ.", true},
      {"dummy's ace alone", "A76..876.T9876", "KT9854.AKQ.AKQ.", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, SPADES), S);
    t.mHands(c.north, "QJ.98765.T5432.", c.south, "32.JT432.J9.J5");
    t.mTrick({"CA", "C2", "C3", "CK"});
    t.mTrick({"CQ", "C4"});
    const std::string card = CardText(t.mDefendersCard(E));
    EXPECT_EQ(card.substr(0, 1) == "S", c.ruffs) << c.name << ": " << card;
  }
}

TEST(DefenderRuff, InFrontOfDeclarerPartnersWinnerPromisedByHisQueenLeadIsNotRuffed) {
  // Against 4 hearts West led the club queen from Q J 9 4 2 and followed low to the second round;
  // East is void now when dummy leads the ten. West's jack, promised by the queen and still out,
  // beats the ten and every other club left: it takes the trick unless declarer ruffs, and East's
  // ruff would only spend a trump, so East discards. Where West led the four and so promised
  // nothing, the ten may win and East ruffs.
  struct Case {
    const char* name;
    const char* lead;
    const char* west;
    const char* want;
  } cases[] = {
      {"queen led", "CQ", "T952.4.T83.J94", "D"},
      {"four led", "C4", "T952.4.T83.QJ9", "H"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, HEARTS), S);
    t.mHands("KQ4.973.KQJ2.", "J863.852.A975.", "A7.AKQJT6.64.6", c.west);
    t.mTrick({c.lead, "C3", "C8", "CA"});
    t.mTrick({"C7", "C2", "CK", "C5"});
    t.mTrick({"CT"});
    const std::string card = CardText(t.mDefendersCard(E));
    EXPECT_EQ(card.substr(0, 1), c.want) << c.name << ": " << card;
  }
}

TEST(DefenderRuff, InFrontOfDeclarerPartnersKingAfterHisQueenHeldIsNotRuffed) {
  // Against 3 clubs East led the spade queen and declarer followed low; now East leads the king
  // and West is void. Declarer would have taken the queen with the ace: East holds it, the king
  // wins, and West's ruff would only spend a trump, so West discards. Where the king is East's
  // first spade the ace may be declarer's and West ruffs.
  struct Case {
    const char* name;
    bool queenFirst;
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    const char* want;
  } cases[] = {
      {"queen held first", true, "T7.86..AQ", "A9.J3.K.", ".AK.J.54", ".97.98.K9", "H"},
      {"king led first", false, "T74.86..AQ", "AQ9.J3.K.", "2.AK.J.54", ".97.982.K9", "C"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, CLUBS), N);
    t.mHands(c.north, c.east, c.south, c.west);
    if (c.queenFirst) t.mTrick({"SQ", "S2", "S8", "S4"});
    t.mTrick({"SK", "S3"});
    const std::string card = CardText(t.mDefendersCard(W));
    EXPECT_EQ(card.substr(0, 1), c.want) << c.name << ": " << card;
  }
}

TEST(DefenderLeadCard, TouchingCardsAboveEveryUnseenCardAreLedFromTheTopNotUnderDeclarersMiddleCard) {
  // East overcalled in hearts and holds J T 7 3 after the king, nine and five have gone; dummy
  // has A Q 6 and the eight and four are out. The jack (or ten) only makes dummy spend an honour;
  // the seven lets declarer's eight win the trick.
  sDefenceTable t(BID(1, NOTRUMP), S);
  t.mHands("A93.AQ6.5.QJ85", "K2.JT73..T62", "QT5.84.QJ.A97", "J8764..T9.K43");
  t.mTrick({"H5", "H2", "H9", "HK"});
  t.mTrick({"D6", "D2", "D3", "DK"});
  t.mTrick({"DA", "D7", "D8", "D5"});
  const std::string card = CardText(t.mDefendersCard(E));
  ASSERT_EQ(card.substr(0, 1), "H");
  EXPECT_TRUE(card == "HJ" || card == "HT") << card;
}

TEST(DefenderLeadCard, TheTopOfABrokenSequenceIsLedNotMovedByTheAgreementsToASmallCard) {
  // Against 3 notrump North won the spade ace and leads clubs up to dummy's J 5 3. From K Q T 7 the
  // king drives out the ace and leaves Q T over the jack; the seven lets declarer's nine win the
  // trick. Without the ten there is nothing to keep over the jack, and the agreements' card stays.
  struct Case {
    const char* clubs;
    const char* want;
  };
  const Case cases[] = {{"KQT7", "CK"}, {"KQ87", "C7"}};
  for (const Case& c : cases) {
    const std::string north = std::string(".8652.8643.") + c.clubs;
    const std::string south = std::string("T9654.93.2.") + (c.clubs[2] == 'T' ? "8642" : "T642");
    sDefenceTable t(BID(3, NOTRUMP), W);
    t.mHands(north.c_str(), "KJ.AKQ.AKQ5.J53", south.c_str(), "Q8.JT74.JT97.A9");
    t.mTrick({"SA", "S7", "S2", "S3"});
    EXPECT_EQ(CardText(t.mDefendersCard(N)), c.want) << c.clubs;
  }
}

TEST(DefenderLeadCard, ReturningPartnersLowLeadByTheRuleOfEleven) {
  struct Case {
    const char* east;
    const char* south;
    const char* want;
  } cases[] = {
      // East wins the first trick with the ten and keeps A Q 9 4: low from four.
      {"JT9.AQ94.JT9.98", "8765..8765.7654", "H4"},
      // With A Q 9 left: the top card from three.
      {"JT9.AQ9.JT9.984", "8765.4.8765.765", "HA"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    const std::string east = c.east;
    t.mHands("AKQ.8.AKQ.AKQJT", c.east, c.south, "432.KJ72.432.32");
    t.mTrick({"H5", "H6", "HT", "H3"});
    auto s = t.mSituation(E);
    const int relative = s->mChooseLeadCard(HEARTS, nullptr);
    EXPECT_EQ(CardText(sCard{HEARTS, playtest::RealOf(*s, HEARTS, relative)}), c.want) << c.east;
  }
}

TEST(DefenderLeadCard, TheAceIsCashedWhenTheRuleOfElevenLeavesDeclarerOneCardAbovePartnersLead) {
  // West leads the club three, fourth best, against 3 notrump; East wins the king over dummy's
  // eight. By the rule of eleven declarer had two clubs above the three and has played the four:
  // his last one, the queen if he has it, falls under the ace. A low club lets the queen win.
  sDefenceTable t(BID(3, NOTRUMP), S);
  t.mHands("AKQ2.KQJ3.AQJ5.", "T9.987.64.AJ752", "J54.A54.KT987.Q", "8763.T62.32.T96");
  t.mTrick({"C3", "C8", "CK", "C4"});
  EXPECT_EQ(CardText(t.mDefendersCard(E)), "CA");
}

TEST(DefenderLeadCard, TheAceDropsDeclarersLastCardWhenTheRuleOfElevenAndTheSmallCardsInSightLeaveHimOne) {
  // Against 3 notrump North leads the spade four, fourth best, and South wins the king from
  // A K 8 7 6. By the rule of eleven declarer holds one spade above the four; with the three in
  // dummy and the two played by declarer he holds no other: it falls under the ace, and a low
  // spade lets it win when it is the queen. Where the three is out of sight and declarer may
  // hold Q 3, the low spade goes to partner and the ace waits for the queen.
  struct Case {
    const char* east;
    const char* west;
    const char* dummysCard;
    bool ace;
  } cases[] = {
      {"9.8654.Q4.QJ942", "Q.AKQ3.AK2.AK53", "S3", true},
      {".8654.Q4.QJ9432", "Q3.AKQ3.AK2.AK5", "S9", false},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), W);
    t.mHands("JT5.J97.9763.T6", c.east, "A876.T2.JT85.87", c.west);
    t.mTrick({"S4", c.dummysCard, "SK", "S2"});
    const std::string card = CardText(t.mDefendersCard(S));
    ASSERT_EQ(card.substr(0, 1), "S") << c.dummysCard;
    EXPECT_EQ(card == "SA", c.ace) << c.dummysCard << ": " << card;
  }
}

TEST(DefenderLeadCard, TheAceTakesDummysBareHonourRatherThanLeadingLowFromAceSmallSmall) {
  // Against 1 notrump North leads clubs from A 6 5 through dummy's bare jack, the king unseen.
  // The ace takes the jack and leaves partner's queen and ten the top clubs; a low club lets
  // dummy's jack or declarer's king win the trick cheaply.
  sDefenceTable t(BID(1, NOTRUMP), W);
  t.mHands("K652.765.82.A65", "J873.J98.AT74.J", "T94.KT.Q9.QT987", "AQ.Q.KJ653.K432");
  t.mTrick({"HA", "H2", "H4", "H3"});
  auto s = t.mSituation(N);
  const int relative = s->mChooseLeadCard(CLUBS, nullptr);
  EXPECT_EQ(CardText(sCard{CLUBS, playtest::RealOf(*s, CLUBS, relative)}), "CA");
}

TEST(DefenderLeadCard, AceKingSmallAgainstASuitLeadsTheKingAndAceKingDoubletonTheAce) {
  struct Case {
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    const char* want;
  } cases[] = {
      {"AKQ.762.KQ5.AKQJ", "654.QJT98.JT9.T9", "JT987.43.876.876", "32.AK5.A432.5432", "HK"},
      {"AKQ.762.KQ5.AKQJ", "654.QJT9.JT98.T9", "JT987.8543.76.87", "32.AK.A432.65432", "HA"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(4, SPADES), S);
    t.mHands(c.north, c.east, c.south, c.west);
    t.mTrick({"DA", "D5", "D8", "D6"});
    auto s = t.mSituation(W);
    const int relative = s->mChooseLeadCard(HEARTS, nullptr);
    EXPECT_EQ(CardText(sCard{HEARTS, playtest::RealOf(*s, HEARTS, relative)}), c.want) << c.west;
  }
}

TEST(DefenderLeadCard, AtNotrumpTheAceIsNotCashedBecauseDummyIsShortWhenPartnerReturnedTheSuit) {
  // Against 3 notrump South led a diamond from A K 8 6 4 2 to dummy's bare jack; North won the
  // club ace and returned the five to the king. With the ten and nine out, a low diamond keeps
  // the way back to partner's last one; the ace first leaves him nothing to return. Dummy's void
  // matters only where it ruffs.
  sDefenceTable t(BID(3, NOTRUMP), E);
  t.mHands("J962.QT54.T9.", "AK874.986..K8", "QT3.3.A842.76", "5.AKJ7..QJT93");
  t.mTrick({"D6", "DJ", "D7", "D3"});
  t.mTrick({"C2", "CA", "C4", "C5"});
  t.mTrick({"D5", "DQ", "DK", "H2"});
  const std::string card = CardText(t.mDefendersCard(S));
  ASSERT_EQ(card.substr(0, 1), "D");
  EXPECT_NE(card, "DA");
}

TEST(DefenderLeadCard, TheAceDropsDummysBareQueenAtNotrump) {
  // Against 3 notrump South, in with the diamond ace, leads hearts from A J 8 7 2 with the king
  // unseen. Dummy's bare queen falls under the ace; a low heart lets it win when declarer has the
  // king. Against dummy's bare five the low heart keeps the ace over the king.
  struct Case {
    const char* north;
    const char* east;
    const char* want;
  } cases[] = {
      {"J6.T5.T4.KQT", "AKQ.Q.Q9.A73", "HA"},
      {"J6.QT.T4.KQT", "AKQ.5.Q9.A73", "H2"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), W);
    t.mHands(c.north, c.east, "T9.AJ872.A.4", "7.K643.53.J9");
    t.mTrick({"D4", "DQ", "DA", "D3"});
    auto s = t.mSituation(S);
    const int relative = s->mChooseLeadCard(HEARTS, nullptr);
    EXPECT_EQ(CardText(sCard{HEARTS, playtest::RealOf(*s, HEARTS, relative)}), c.want) << c.east;
  }
}

TEST(DefenderLeadCard, TheAceIsLedWhereDeclarersCardsLeftHoldOneCardOfTheSuitAtMost) {
  // Against 3 notrump West has run his tricks and South, in with the club ace, leads hearts from
  // A T 8 with the king unseen. North has shown out of clubs: three of declarer's four cards are
  // the clubs still out, and his last one, the king if he has it, falls under the ace. The eight
  // lets a bare king win and the clubs run.
  sDefenceTable t(BID(3, NOTRUMP), W);
  t.mHands(".QJ93..", "KJ.76..", ".AT8..4", ".K..Q52");
  t.mTrick({"D3", "D2", "D4", "DA"});
  t.mTrick({"CK", "S3", "C7", "C8"});
  t.mTrick({"CJ", "S4", "CT", "C9"});
  t.mTrick({"DK", "D6", "D7", "D5"});
  t.mTrick({"DQ", "D8", "D9", "DT"});
  t.mTrick({"DJ", "H2", "S5", "S7"});
  t.mTrick({"SA", "S6", "S9", "S8"});
  t.mTrick({"SQ", "S2", "ST", "H4"});
  t.mTrick({"C3", "H5", "C6", "CA"});
  EXPECT_EQ(CardText(t.mDefendersCard(S)), "HA");
}

TEST(DefenderLeadCard, AtNotrumpTheAceDropsDeclarersDoubletonHonourWhenTheSuitHasNoOtherWayIn) {
  // Against 3 notrump North leads the heart five and South wins the king over dummy's six. From
  // A T 7 3 2, with the queen, jack and eight the only hearts out and no way in outside, the ace
  // drops declarer's honour from a doubleton and the suit runs; a small heart gives that honour a
  // trick and leaves the rest of the suit stranded in a hand that never gets the lead again.
  sDefenceTable t(BID(3, NOTRUMP), W);
  t.mHands("KQ8652.J8.J54.7", "AJ94.9.KQT9.A85", "T73.AT732.87.J6", ".Q.A632.KQT9432");
  t.mTrick({"H5", "H6", "HK", "H4"});
  auto south = t.mSituation(S);
  const int relative = south->mChooseLeadCard(HEARTS, nullptr);
  EXPECT_EQ(CardText(sCard{HEARTS, playtest::RealOf(*south, HEARTS, relative)}), "HA");
}

TEST(DefenderLeadCard, AtNotrumpTheTopCardIsLedWhereItDropsTheCardsOutAndAnAceElsewhereIsTheEntry) {
  // Against 3 notrump East won the first two spades with the jack and the ace, dummy's queen
  // falling. From K 4 3, longer than the two spades still out and with the club ace to come back
  // with, the king drops the eight and the five; a small spade lets declarer's eight win.
  // Without the club ace the small card stays, keeping the way to partner.
  struct Case {
    const char* east;
    const char* want;
  } cases[] = {
      {"K43.J6..A", "SK"},
      {"K43.J6.T.", "S3"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands(".AKQT.AK.", c.east, "8.4.QJ.KQ", "5.985.87.");
    t.mTrick({"S2", "S9", "SJ", "S6"});
    t.mTrick({"SA", "S7", "ST", "SQ"});
    auto east = t.mSituation(E);
    ASSERT_LT(east->m_defenderExcess, 0) << c.east;
    const int relative = east->mChooseLeadCard(SPADES, nullptr);
    EXPECT_EQ(CardText(sCard{SPADES, playtest::RealOf(*east, SPADES, relative)}), c.want) << c.east;
  }
}

TEST(DefenderLeadCard, AtNotrumpTheTopCardIsLedWithoutAnEntryWherePartnersReturnLeavesHimOneCardOfTheTwoOut) {
  // Against 3 notrump North led the diamond ten from A J T 4 2, dummy's queen winning. South, in
  // with the heart king, returned a diamond and North's ace took declarer's king. With nothing
  // else to come back with, North leads again from J 4 2, dummy void and two diamonds out.
  // South's return of the nine, above both of them, was from two cards: declarer holds one, and
  // the jack drops it and runs the suit, where the two lets it win the trick. Returned the five
  // from 7 6 5, partner keeps both and the two stays: he wins one and comes back with the other.
  struct Case {
    const char* south;
    const char* west;
    const char* southFirst;
    const char* southReturn;
    const char* want;
  } cases[] = {
      {"QJ.54.7.J", "T9.86.6.A", "D5", "D9", "DJ"},
      {"QJ.54.76.", "T9.86..AJ", "D4", "D5", "D2"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), W);
    t.mHands("8.T9.J42.", "AK7.AQ..K", c.south, c.west);
    t.mTrick({"DT", "DQ", c.southFirst, "D3"});
    t.mTrick({"H2", "HK", "H3", "H7"});
    t.mTrick({c.southReturn, "DK", "DA", "D8"});
    auto north = t.mSituation(N);
    ASSERT_LT(north->m_defenderExcess, 0) << c.south;
    const int relative = north->mChooseLeadCard(DIAMONDS, nullptr);
    EXPECT_EQ(CardText(sCard{DIAMONDS, playtest::RealOf(*north, DIAMONDS, relative)}), c.want) << c.south;
  }
}

TEST(DefenderLeadCard, AtNotrumpTheTopCardIsLedWhereOnlyDummyHoldsTheRestOfTheSuit) {
  // Against 1 notrump South has cashed the heart ace and king, declarer showing out on the king,
  // and goes on from J 7 2, the top heart left. Dummy holds T 9 8 and the club ace, and no other
  // heart is out: a small one hands dummy the trick and the lead for nothing, since the jack
  // captures none of dummy's hearts later; the jack wins now.
  sDefenceTable t(BID(1, NOTRUMP), E);
  t.mHands("..KQJ.5", "...QJT6", ".J72..4", ".T98..A");
  t.mTrick({"HA", "H5", "HQ", "H3"});
  t.mTrick({"HK", "H6", "H4", "C2"});
  auto south = t.mSituation(S);
  const int relative = south->mChooseLeadCard(HEARTS, nullptr);
  EXPECT_EQ(CardText(sCard{HEARTS, playtest::RealOf(*south, HEARTS, relative)}), "HJ");
}

TEST(DefenderLeadCard, TheTopCardOfASuitOnlyDummyStillHoldsIsNotLedIntoDeclarersRuff) {
  // North, with no trumps left, leads a club where every club is accounted for: declarer is void
  // with trumps to ruff, and only North and dummy hold clubs. Against 3 hearts by West, North
  // plays just before dummy: from J 4 over dummy's T 7 6 the jack, ruffed, sets up dummy's ten
  // and seven; the four goes to dummy first, and partner, who may hold a trump, ruffs a high club
  // there or declarer must ruff a low one, while the jack stays over dummy's clubs. Against
  // 1 heart by East, North plays just after dummy: declarer would throw a loser on the two and
  // let dummy's seven or nine win, and the queen, which he must ruff, is led.
  struct Case {
    const char* name;
    TCall contract;
    int declarer;
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    std::vector<std::vector<const char*>> tricks;
    const char* want;
  } cases[] = {
      {"dummy plays next", BID(3, HEARTS), W, "KJ8..KQ95.J4", "9653..A6.T76", "A74.6.JT742.", "QT.QJT874.8.",
       {{"CK", "C2", "C5", "CA"}, {"HA", "H3", "D3", "H5"}, {"H9", "HK", "S2", "H2"}, {"CQ", "C3", "C9", "C8"}},
       "C4"},
      {"dummy plays last", BID(1, HEARTS), E, "K9..AK4.Q2", "AQ8.T5.J7.", "T.K.Q9852.", "65..T6.976",
       {{"C8", "CT", "CJ", "CK"},
        {"HA", "H6", "HQ", "H4"},
        {"H9", "HJ", "S2", "H2"},
        {"C3", "CA", "C4", "C5"},
        {"S3", "S4", "SJ", "S7"},
        {"H3", "H7", "D3", "H8"}},
       "CQ"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(c.contract, c.declarer);
    t.mHands(c.north, c.east, c.south, c.west);
    for (const auto& trick : c.tricks) t.mTrick({trick[0], trick[1], trick[2], trick[3]});
    auto north = t.mSituation(N);
    const int relative = north->mChooseLeadCard(CLUBS, nullptr);
    EXPECT_EQ(CardText(sCard{CLUBS, playtest::RealOf(*north, CLUBS, relative)}), c.want) << c.name;
  }
}

TEST(DefenderLeadCard, AtNotrumpTheAceDropsTheKingPartnersCardAtTrickOneMarkedWithDeclarer) {
  // North leads the spade three against 3 notrump; South's ten, third hand high, loses to
  // declarer's jack, so the king is declarer's. South wins a heart and returns the eight, North's
  // queen winning. From A 4 2 with the king and the six out, the ace drops a bare king and loses
  // nothing to K 6; a small spade gives the king a trick for nothing.
  sDefenceTable t(BID(3, NOTRUMP), W);
  t.mHands("A42...", ".KQ.2.", "6.9.3.", "K.A.4.");
  t.mTrick({"S3", "S5", "ST", "SJ"});
  t.mTrick({"H7", "H5", "H2", "HJ"});
  t.mTrick({"S8", "S9", "SQ", "S7"});
  auto north = t.mSituation(N);
  ASSERT_LT(north->m_defenderExcess, 0);
  const int relative = north->mChooseLeadCard(SPADES, nullptr);
  EXPECT_EQ(CardText(sCard{SPADES, playtest::RealOf(*north, SPADES, relative)}), "SA");
}

// East leads the heart four from A T 6 4 2 against 3 notrump; West's queen, third hand high,
// loses to declarer's king. East wins the third round with the ten and holds A 6 2 with the jack,
// nine and seven out. From Q J West would have played the jack: his queen denies it, and the
// jack is declarer's, playing last. The ace drops it bare and loses nothing to it guarded, where
// a small heart lets it win cheaply. Where West's card was the jack, he may hold the queen above
// it: the small heart goes to him.
TEST(DefenderLeadCard, AtNotrumpTheAceDropsTheCardPartnersThirdHandHonourDenied) {
  struct Case {
    const char* name;
    const char* westsFirst;
    const char* north;
    const char* want;
  } cases[] = {
      {"the queen denies the jack", "HQ", ".J..AK5", "HA"},
      {"the jack may hold the queen", "HJ", ".Q..AK5", "H2"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), N);
    t.mHands(c.north, ".A62.A.", "..JT7.Q", ".97.Q8.");
    t.mTrick({"H4", "H3", c.westsFirst, "HK"});
    t.mTrick({"SQ", "S8", "S3", "S2"});
    t.mTrick({"S7", "S9", "ST", "SA"});
    t.mTrick({"H5", "H8", "HT", "D4"});
    EXPECT_EQ(CardText(t.mDefendersCard(E)), c.want) << c.name;
  }
}

// West leads a spade against 3 notrump and East wins the king from A K 5 3, declarer playing the
// four. West's jack, from the queen and jack, would have been the queen: it denies the queen,
// which is declarer's. The ace drops it bare and loses nothing to it guarded, where a small spade
// lets it win the trick and keeps the ace back to block partner's suit. West's ten denies the
// jack, but from Q T 9 8 he leads the ten too: the queen out above it may be his, and the small
// spade goes to him.
TEST(DefenderLeadCard, AtNotrumpTheAceDropsTheCardPartnersHonourLeadDenied) {
  struct Case {
    const char* name;
    const char* south;
    const char* west;
    const char* lead;
    const char* want;
  } cases[] = {
      {"the jack denies the queen", "Q.KJ5.A863.AKQ7", "T82.T96.T7.T942", "SJ", "SA"},
      {"the ten may hold the queen", "J.KJ5.A863.AKQ7", "Q98.T96.T7.T942", "ST", "S3"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), S);
    t.mHands("97.AQ32.KQJ4.65", "A53.874.952.J83", c.south, c.west);
    t.mTrick({c.lead, "S6", "SK", "S4"});
    auto east = t.mSituation(E);
    ASSERT_LT(east->m_defenderExcess, 0) << c.name;
    const int relative = east->mChooseLeadCard(SPADES, nullptr);
    EXPECT_EQ(CardText(sCard{SPADES, playtest::RealOf(*east, SPADES, relative)}), c.want) << c.name;
  }
}

// North led the club ace from A K J T 3 2 against 2 notrump and it held. Where South's six, the
// lowest he could hold, denied the queen, it is declarer's: the king drops Q 5 and loses nothing
// to a longer queen, where the two lets declarer win cheaply and keep it. Where South's nine
// asked for more, he holds the queen: the two goes to it, and the king would block the suit.
TEST(DefenderLeadCard, AtNotrumpTheKingFollowsTheAceOncePartnersLowCardDeniedTheQueen) {
  struct Case {
    const char* name;
    const char* south;
    const char* west;
    const char* southsClub;
    const char* want;
  } cases[] = {
      {"the six denies the queen", "JT6.QJ85.KT2.98", "A52.AKT4.A843.Q", "C6", "CK"},
      {"the nine asks for more", "JT6.QJ85.KT2.Q8", "A52.AKT4.A843.6", "C9", "C2"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(2, NOTRUMP), W);
    t.mHands("973.976.9.KJT32", "KQ84.32.QJ765.7", c.south, c.west);
    t.mTrick({"CA", "C4", c.southsClub, "C5"});
    EXPECT_EQ(CardText(t.mDefendersCard(N)), c.want) << c.name;
  }
}

// North led the diamond ace from A K J T 5 against 1 notrump and goes on with the suit. Dummy's
// nine, the one diamond it has left, is above the five and below the jack and ten: the five lets
// the nine win the trick unless partner beats it, where the jack takes it or draws declarer's
// queen and leaves the king and ten on top. Where partner's nine, above dummy's seven, asked for
// more, he holds the queen: the five goes to it.
TEST(DefenderLeadCard, AtNotrumpTheTouchingCardsBelowTheGapAreLedOverDummysCardWhereASmallOneLetsItWin) {
  struct Case {
    const char* name;
    const char* east;
    const char* south;
    const char* west;
    const char* partnersCard;
    const char* want;
  } cases[] = {
      {"dummy's nine", "K2.3.9.3", "J8.7.4.4", "A.K.Q73.", "D6", "DJ"},
      {"partner's nine asks for more", "K2.3.7.3", "J8.7.4.4", "A.K.Q63.", "D9", "D5"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(1, NOTRUMP), W);
    t.mHands("..KJT5.2", c.east, c.south, c.west);
    t.mTrick({"DA", "D8", c.partnersCard, "D2"});
    EXPECT_EQ(CardText(t.mDefendersCard(N)), c.want) << c.name;
  }
}

TEST(DefenderLeadCard, TheHonourAboveDummysBareHonourIsLedWhenItSetsUpTheSuit) {
  // South won the first trick and leads the suit on, dummy keeping a bare honour to play last.
  // Against 2 notrump, from Q 8 6 5 2 through declarer's king marked by partner's jack lead, the
  // queen forces the king and the ten falls under it: the eight and the small cards are then
  // top. A small card (the one the agreements give from length) lets the ten win the trick.
  // Against 1 notrump, from J 4 2 with the ace and queen out, the jack sets up nothing: it is
  // spent on the queen or partner's ace, which beats dummy's ten by itself, and the small card
  // stays. Against 1 notrump, returning partner's suit from K 7 2 with the ace and nine out, the
  // king goes on the ace or takes dummy's queen: the queen and the ace make one trick, where a
  // small card lets the queen win and the ace take the king later.
  struct Case {
    const char* name;
    TCall contract;
    const char* north;
    const char* east;
    const char* south;
    const char* west;
    std::vector<const char*> first;
    const char* want;
    bool honour;
  } cases[] = {
      {"Q 8 6 5 2", BID(2, NOTRUMP), "7.J98.32.", "T.765.54.", "Q8652.2..", "K4.AKQ.A.", {"SJ", "S9", "SA", "S3"},
       "SQ", true},
      {"J 4 2", BID(1, NOTRUMP), ".A875..2", "AK.T..K8", ".J42..AJ", ".Q.AQ95.", {"H6", "H9", "HK", "H3"}, "HJ",
       false},
      {"K 7 2", BID(1, NOTRUMP), "953...J", "Q..8.K7", "K72...T", "A6..A.Q",
       {"S4", "S8", "ST", "SJ", "C3", "C2", "C4", "CA"}, "SK", true},
  };
  for (const Case& c : cases) {
    sDefenceTable t(c.contract, W);
    t.mHands(c.north, c.east, c.south, c.west);
    for (size_t i = 0; i + 3 < c.first.size(); i += 4)
      t.mTrick({c.first[i], c.first[i + 1], c.first[i + 2], c.first[i + 3]});
    const std::string card = CardText(t.mDefendersCard(S));
    ASSERT_EQ(card.substr(0, 1), std::string(c.want).substr(0, 1)) << c.name;
    if (c.honour)
      EXPECT_EQ(card, c.want) << c.name;
    else
      EXPECT_NE(card, c.want) << c.name;
  }
}

// --- The agreements' cards ---------------------------------------------------------------------

// Inputs for a defender (West, declarer South) playing from `suit` in the trick led by
// `leader` with `cards` so far.
struct sAgreementFixture {
  sPairProfile profile;
  TPlayRecord plays;
  TTrickLeaders leaders{0};
  sHand mine;
  sHand dummy;
  TShownOut shownOut{CFixedLenVecSuit4<bool>(false)};

  sDefenderCardsInput mInput(TCall contract, int suit, const char* myHand, const char* dummyHand, int tricksDone,
                             int leader, std::initializer_list<const char*> cards) {
    mine = playtest::Hand(myHand);
    dummy = playtest::Hand(dummyHand);
    leaders[tricksDone] = leader;
    int p = 0;
    for (const char* c : cards) plays(tricksDone, p++) = Card(c);
    sDefenderCardsInput in;
    in.suit = suit;
    in.playRecord = &plays;
    in.trickLeaders = &leaders;
    in.tricksDone = tricksDone;
    in.cardsInTrick = p;
    in.myHand = &mine;
    in.dummyHand = &dummy;
    in.profile = &profile;
    in.seatMe = W;
    in.declarer = S;
    in.contract = contract;
    in.shownOut = &shownOut;
    in.flags = ReadLeadAgreementFlags(profile, "test");
    if (p > 0) {
      in.winningSeat = leader;
      in.winningSuit = plays(tricksDone, 0).m_suit;
      in.winningCard = plays(tricksDone, 0).m_mask;
      for (int i = 1; i < p; ++i) {
        const sCard& c = plays(tricksDone, i);
        if (c.m_suit == in.winningSuit && c.m_mask > in.winningCard) {
          in.winningSeat = (leader + i) % 4;
          in.winningCard = c.m_mask;
        }
      }
    }
    in.tricksToDefeat = 8 - BID_LEVEL(contract);
    return in;
  }
};

std::string Cards(int suit, int holding) {
  std::string text;
  for (int bit = ACE; bit != 0; bit >>= 1)
    if (holding & bit) text += sCard{suit, bit}.mRankName();
  return text;
}

TEST(DefenderAgreementCards, RuffingTrimsByTrumpParityAndOffersTheLowestOfEqualTrumps) {
  struct Case {
    int parity;
    const char* trumps;
    const char* want;
  } cases[] = {
      {1, "9432", "94"},
      {0, "987", "7"},
      {0, "9432", "92"},
      {2, "9432", "92"},  // an even number of trumps: setting 2 does not trim
  };
  for (const Case& c : cases) {
    sAgreementFixture f;
    f.profile.m_signalParameters.m_trumpParityWhenRuffing = c.parity;
    const std::string hand = std::string(c.trumps) + ".765..5432";
    const sDefenderCardsInput in = f.mInput(BID(4, SPADES), SPADES, hand.c_str(), "AK.432.AK.AK", 1, N, {"D2"});
    EXPECT_EQ(Cards(SPADES, ChooseDefenderCardsInSuit(in)), c.want) << c.trumps << " parity " << c.parity;
  }
}

TEST(DefenderAgreementCards, FirstDiscardsSignalByTheAgreedAttitudeCountOrOddEven) {
  struct Case {
    const char* name;
    int primaryDiscard;
    int countDiscard;
    const char* clubs;
    const char* want;
  } cases[] = {
      {"standard attitude, encouraging", 1, 0, "A742", "A7"},
      {"standard attitude, discouraging", 1, 0, "8642", "2"},
      {"low encourages, encouraging", 2, 0, "A742", "A2"},
      {"odd-even, discouraging", 4, 0, "K8632", "K2"},
      {"odd-even, encouraging", 4, 0, "A8642", "A8"},
      {"count, high even", 3, 0, "8642", "6"},
      {"count, low even", 3, 1, "8642", "2"},
      {"count, high odd", 3, 1, "86432", "8"},
  };
  for (const Case& c : cases) {
    sAgreementFixture f;
    f.profile.m_signalParameters.m_primaryDiscard = c.primaryDiscard;
    f.profile.m_signalParameters.m_cardingCountDiscard = c.countDiscard;
    const std::string hand = std::string("32.765..") + c.clubs;
    const sDefenderCardsInput in = f.mInput(BID(3, NOTRUMP), CLUBS, hand.c_str(), "AK.432.AK.QJ", 1, N, {"D2"});
    EXPECT_EQ(Cards(CLUBS, ChooseDefenderCardsInSuit(in)), c.want) << c.name;
  }
}

TEST(DefenderAgreementCards, SuitPreferenceDiscardsPointAtTheStrongerOtherSuit) {
  struct Case {
    const char* hand;
    const char* want;
  } cases[] = {
      {"32.AKQ..8642", "2"},  // hearts the stronger: the lower suit, a low spot
      {"AKQ.32..8642", "8"},  // spades the stronger: the higher suit, a high spot
  };
  for (const Case& c : cases) {
    sAgreementFixture f;
    f.profile.m_signalParameters.m_primaryDiscard = 5;
    const sDefenderCardsInput in = f.mInput(BID(3, NOTRUMP), CLUBS, c.hand, "54.54.AK.QJ", 1, N, {"D2"});
    EXPECT_EQ(Cards(CLUBS, ChooseDefenderCardsInSuit(in)), c.want) << c.hand;
  }
}

TEST(DefenderAgreementCards, ThirdHandSignalsAttitudeToPartnersLeadByTheAgreedCarding) {
  // East led the king against spades, South played low; West follows third.
  struct Case {
    int carding;
    const char* hearts;
    const char* want;
  } cases[] = {
      {0, "Q852", "8"}, {1, "Q852", "2"}, {2, "Q852", "5"},  // encouraging with the queen
      {0, "9852", "2"}, {1, "9852", "9"}, {2, "9852", "2"},  // discouraging
  };
  for (const Case& c : cases) {
    sAgreementFixture f;
    f.profile.m_signalParameters.m_cardingPartnersLead = c.carding;
    f.profile.m_aThirdHandPlay[kThirdHandCountToPdLeadWhenAttitudeKnown] = false;
    const std::string hand = std::string("32.") + c.hearts + ".5432.432";
    // West sits third when East leads: the trick's leader is East.
    const sDefenderCardsInput in = f.mInput(BID(4, SPADES), HEARTS, hand.c_str(), "AK.J43.AK.AK", 1, E, {"HK", "H6"});
    EXPECT_EQ(Cards(HEARTS, ChooseDefenderCardsInSuit(in)), c.want) << c.hearts << " carding " << c.carding;
  }
}

TEST(DefenderAgreementCards, ThirdHandGivesCountWhenTheAgreementIsCount) {
  struct Case {
    int countCarding;
    const char* hearts;
    const char* want;
  } cases[] = {
      {0, "9852", "8"},
      {1, "9852", "2"},
      {0, "852", "2"},
      {1, "852", "8"},
  };
  for (const Case& c : cases) {
    sAgreementFixture f;
    f.profile.m_signalParameters.m_primaryPartnersLead = 2;
    f.profile.m_signalParameters.m_cardingCountPartnersLead = c.countCarding;
    const std::string hand = std::string("32.") + c.hearts + ".5432.432";
    const sDefenderCardsInput in = f.mInput(BID(4, SPADES), HEARTS, hand.c_str(), "AK.J43.AK.AK", 1, E, {"HK", "H6"});
    EXPECT_EQ(Cards(HEARTS, ChooseDefenderCardsInSuit(in)), c.want) << c.hearts << " count carding " << c.countCarding;
  }
}

TEST(DefenderAgreementCards, ReturningPartnersSuitFromTouchingHonoursAllowsTheTopCardBesideTheLengthCard) {
  // Against 3 notrump North led the diamond eight; declarer won the king over South's ten. South,
  // in with a heart, returns the suit from Q J 3 2. With dummy's 9 7 and the ace unseen the queen
  // goes, not the three that dummy's seven would beat; with dummy's bare ace still to play the
  // three goes and the honours stay.
  struct Case {
    const char* name;
    const char* east;
    const char* west;
    const char* want;
  } cases[] = {
      {"ace unseen", "AKJ8.KQ.97.743", "93.9.A64.AKQ98", "DQ"},
      {"dummy's bare ace", "AKJ8.KQ.A.8743", "93.9.9764.AKQ9", "D3"},
  };
  for (const Case& c : cases) {
    sDefenceTable t(BID(3, NOTRUMP), W);
    t.mHands("QT64.54..JT652", c.east, "752.AJ86.QJ32.", c.west);
    t.mTrick({"D8", "D5", "DT", "DK"});
    t.mTrick({"H7", "H3", "H2", "HT"});
    EXPECT_EQ(CardText(t.mDefendersCard(S)), c.want) << c.name;
  }
}

TEST(DefenderAgreementCards, ATrumpSignalIsNotGivenWithATrumpThatCanTakeATrick) {
  // South leads the trump ace; West, second hand with five trumps, signals high by the agreed
  // parity, but only with trumps that take no trick: the nine of K Q T 9 is a trick once the jack
  // falls, and so is the eight of K T 9 8.
  struct Case {
    const char* trumps;
    const char* gone;  // trumps played in earlier tricks
    const char* want;
  } cases[] = {
      {"KQT92", "", "2"},
      {"KT983", "", "3"},
      {"86532", "", "3"},     // only small trumps: the signal stands
      {"98762", "KQJT", "2"},  // the nine down to the six are the top trumps
  };
  for (const Case& c : cases) {
    sAgreementFixture f;
    f.profile.m_signalParameters.m_trumpParityToOpponentLead = 2;
    const std::string hand = std::string(c.trumps) + ".765.432.32";
    sDefenderCardsInput in = f.mInput(BID(4, SPADES), SPADES, hand.c_str(), "J4.AK4.AK5.AK54", 2, S, {"SA"});
    for (const char* g = c.gone; *g != 0; ++g) in.cardsPlayed |= Card((std::string("S") + *g).c_str()).m_mask;
    EXPECT_EQ(Cards(SPADES, ChooseDefenderCardsInSuit(in)), c.want) << c.trumps;
  }
  // East leads a trump to declarer's ace; West, third hand before dummy's small trump, keeps the
  // ten and nine that beat declarer's queen-eight and signals with a small one.
  sAgreementFixture f;
  f.profile.m_signalParameters.m_primaryPartnersLead = 1;
  f.profile.m_signalParameters.m_cardingPartnersLead = 0;
  const sDefenderCardsInput in =
      f.mInput(BID(4, SPADES), SPADES, "KT932.765.432.3", "5.AK4.AK5.AK542", 2, E, {"S7", "SA"});
  EXPECT_EQ(Cards(SPADES, ChooseDefenderCardsInSuit(in)), "3");
}

TEST(DefenderAgreementCards, StyleElevenAfterTrickSevenAndShortSuitsAllowEveryCard) {
  sAgreementFixture f;
  f.profile.m_signalParameters.m_computerOpponent = 11;
  const sDefenderCardsInput late = f.mInput(BID(3, NOTRUMP), CLUBS, "32.765..A742", "AK.432.AK.QJ", 7, N, {"D2"});
  EXPECT_EQ(Cards(CLUBS, ChooseDefenderCardsInSuit(late)), "A742");
  sAgreementFixture g;
  const sDefenderCardsInput single = g.mInput(BID(3, NOTRUMP), CLUBS, "32.765.6543.A", "AK.432.AK.QJ", 2, N, {"D2"});
  EXPECT_EQ(Cards(CLUBS, ChooseDefenderCardsInSuit(single)), "A");
}

// The named lead conventions: a convention that moves a lead-style flag changes the continuation
// or the third hand's signal; one that moves only the lead tables changes the defender's first
// lead of a new suit later in the play, which follows the opening-lead agreements.
TEST(DefenderAgreementCards, NamedLeadConventionsChangeTheDefendersCards) {
  struct Case {
    const char* name;
    void (sPairProfile::*turnOn)();
    void (sPairProfile::*base)();  // the profile the convention is turned on over (none: default)
    TCall contract;
    const char* clubs;  // West's holding of the suit led now
  } newSuitLeads[] = {
      {"Journalist against notrump", &sPairProfile::mTurnOnJournalistLeadsVsNT, nullptr, BID(3, NOTRUMP), "86432"},
      {"Lowest against notrump", &sPairProfile::mTurnOnLowestLeadsVsNT, nullptr, BID(3, NOTRUMP), "J9752"},
      {"Fourth best against notrump", &sPairProfile::mTurnOnFourthBestLeadsVsNT,
       &sPairProfile::mTurnOnThirdFifthLeadsVsNT, BID(3, NOTRUMP), "KJ84"},
      {"Fourth best against a suit", &sPairProfile::mTurnOnFourthBestLeadsVsSuit,
       &sPairProfile::mTurnOnThirdFifthLeadsVsSuit, BID(4, SPADES), "KJ84"},
      {"Zero or two higher against notrump", &sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsNT, nullptr, BID(3, NOTRUMP),
       "JT32"},
      {"Journalist against a suit", &sPairProfile::mTurnOnJournalistLeadsVsSuit, nullptr, BID(4, SPADES), "Q983"},
      {"Rusinow against a suit", &sPairProfile::mTurnOnRusinowLeadsVsSuit, nullptr, BID(4, SPADES), "KQ93"},
  };
  for (const Case& c : newSuitLeads) {
    int cards[2];
    for (int on = 0; on < 2; ++on) {
      sAgreementFixture f;
      if (c.base) (f.profile.*c.base)();
      if (on) (f.profile.*c.turnOn)();
      const std::string hand = std::string("432.5.6.") + c.clubs;
      const sDefenderCardsInput in = f.mInput(c.contract, CLUBS, hand.c_str(), "654.432.KQ.", 1, W, {});
      cards[on] = ChooseDefenderCardsInSuit(in);
      const sRange any{0, 13};
      EXPECT_EQ(cards[on], ChooseLeadCardsInSuit(CLUBS, f.mine, f.profile, any, any, any, any, c.contract, false))
          << c.name << (on ? " on" : " off");
    }
    EXPECT_NE(cards[0], cards[1]) << c.name;
  }
  // MUD and third/fifth change the continuation of a suit led before from small cards.
  struct Continuation {
    const char* name;
    void (sPairProfile::*turnOn)();
    const char* before;  // West's holding after leading the suit once
    const char* off;
    const char* on;
  } continuations[] = {
      {"MUD against notrump", &sPairProfile::mTurnOnMUDLeadsVsNT, "82", "82", "8"},
      {"third and fifth against notrump", &sPairProfile::mTurnOnThirdFifthLeadsVsNT, "K832", "K832", "K2"},
  };
  for (const Continuation& c : continuations) {
    for (int on = 0; on < 2; ++on) {
      sAgreementFixture f;
      if (on) (f.profile.*c.turnOn)();
      const std::string hand = std::string("32.765.A5.") + c.before;
      sDefenderCardsInput in = f.mInput(BID(3, NOTRUMP), CLUBS, hand.c_str(), "654.432.KQ.4", 2, W, {});
      in.timesLed = 1;
      in.myLeads = 1;
      in.myCardsPlayed = 1;
      in.myFirstCard = Card("C5").m_mask;
      in.cardsPlayed = Card("C5").m_mask | Card("CA").m_mask;
      EXPECT_EQ(Cards(CLUBS, ChooseDefenderCardsInSuit(in)), on ? c.on : c.off) << c.name << (on ? " on" : " off");
    }
  }
}

TEST(DefenderAgreementCards, TheKingLedAgainstASuitEncouragesWithTheJackOnlyWhenTheKingPromisesTheQueen) {
  // Rusinow leads the king from A K: with J x x third hand no longer encourages.
  for (int rusinow = 0; rusinow < 2; ++rusinow) {
    sAgreementFixture f;
    if (rusinow) f.profile.mTurnOnRusinowLeadsVsSuit();
    f.profile.m_aThirdHandPlay[kThirdHandCountToPdLeadWhenAttitudeKnown] = false;
    const sDefenderCardsInput in =
        f.mInput(BID(4, SPADES), HEARTS, "32.J852.5432.432", "AK.643.AK.AK", 1, E, {"HK", "H7"});
    EXPECT_EQ(Cards(HEARTS, ChooseDefenderCardsInSuit(in)), rusinow ? "2" : "8") << (rusinow ? "Rusinow" : "standard");
  }
}

TEST(DefenderAgreementCards, TheLeadAgreementFlagsOfTheDefaultProfile) {
  const sPairProfile p;
  const sLeadAgreementFlags f = ReadLeadAgreementFlags(p, "test");
  EXPECT_TRUE(f.ntKQxLeadsTop);
  EXPECT_TRUE(f.suitAKxLeadsAce);
  EXPECT_TRUE(f.suitKQLeadsKing);
  EXPECT_FALSE(f.ntThirdFifth);
}

// --- The double-dummy check's choice among equal cards ----------------------------------------

TEST(DoubleDummyCheckChoice, OfEqualBestCardsADefenderPlaysTheOneHisCountAgreementGives) {
  // East led the heart king at trick two; South played the 6 and West follows from 9 8 5 2 with
  // count agreed on partner's lead, high from an even number.
  sDefenceTable t(BID(4, SPADES), S);
  t.m_r.profiles[PartnershipOf(W)].m_signalParameters.m_primaryPartnersLead = 2;
  t.m_r.profiles[PartnershipOf(W)].m_signalParameters.m_cardingCountPartnersLead = 0;
  t.mHands("987.43.T9.T9872", "65.QJT.KQJ.AQJ", "AKQJT.A7.65.K3", "432.9852.87.654");
  t.mTrick({"D3", "D4", "DA", "D2"});
  t.mTrick({"HK", "H6"});
  auto west = t.mSituation(W);
  const CFixedLenVecSuit4<int> preferred = DefenderPreferredCards(*west);
  EXPECT_EQ(Cards(HEARTS, preferred[HEARTS]), "8");

  // Values as the solver could give them: the engine's 9 a trick less, the 2, 5 and 8 the same;
  // the 2 comes first.
  const sCard candidates[] = {Card("H2"), Card("H5"), Card("H8"), Card("H9")};
  const int values[] = {3, 3, 3, 2};
  EXPECT_EQ(CardText(ChooseAmongBestCards(candidates, values, 4, 3, Card("H9"), preferred)), "H8");
  // Declarer's side prefers every card: the first best one of the engine's suit.
  CFixedLenVecSuit4<int> every(FULL_SUIT);
  EXPECT_EQ(CardText(ChooseAmongBestCards(candidates, values, 4, 3, Card("H9"), every)), "H2");
  // The engine's card stands when it is one of the best.
  EXPECT_EQ(CardText(ChooseAmongBestCards(candidates, values, 4, 3, Card("H5"), preferred)), "H5");
}

}  // namespace

TEST(DefenderCard, SecondHandCoversDeclarersTrumpHonourFromAnHonourDoubleton) {
  // Against 4 spades declarer leads the queen from A Q T 7 2 towards dummy's 5 4. West's king
  // beats whatever dummy and partner can play: low would leave it bare under declarer's ace.
  sDefenceTable t(BID(4, SPADES), S);
  t.mHands("54.76.AKQJ.9876", "9863.8.T62.5432", "AT72.54.543.AK", "KJ.QJT9.987.QJT");
  t.mTrick({"HK", "H2", "H3", "HA"});
  t.mTrick({"SQ"});
  EXPECT_EQ(CardText(t.mDefendersCard(W)), "SK");
}
