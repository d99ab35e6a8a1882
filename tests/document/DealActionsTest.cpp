#include "document/DealActions.h"
#include "document/DealPrinting.h"

#include <gtest/gtest.h>

#include "document/Document.h"
#include "document/GameData.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "play/CardPlayEngine.h"
#include "play/InstallDoubleDummySolver.h"
#include "tests/document/AppTestSupport.h"

namespace {

// A document whose table has the chosen seats played by people; the first deal is dealt.
struct Table : apptest::Shell {
  std::unique_ptr<CTavik15Doc> doc;
  explicit Table(std::array<bool, 4> people) {
    InstallBiddingEngine();
    InstallDoubleDummySolver();
    InstallCardPlayEngine();
    settings.mWriteInt("TavikGameData", "m_ScoringMethod", 4);
    doc = std::make_unique<CTavik15Doc>(context);
    for (int s = 0; s < 4; ++s) doc->m_pGameData->m_PlayerType[s] = people[static_cast<std::size_t>(s)];
    // Every card is played by the test: a take-back takes back one card or call at a time.
    doc->m_pGuiData->m_AAutoPlaySingletons = false;
    EXPECT_TRUE(doc->mCreateTS());
    doc->m_Request.m_Command = CV_NEXT_DEAL_NORMAL;
    doc->mStep(true);
  }
  CTableSupervisor& ts() { return *doc->m_pTS; }
  int state() { return ts().mGetState(); }
  // Steps the computer's turns until a person is to act or the play is over.
  void computers() {
    for (int i = 0; i < 400 && doc->m_Request.m_Command == CV_STEP_FORWARD; ++i) doc->mStep(true);
  }
  void call(TCall c) {
    computers();
    doc->m_Request.m_Command = CV_CALL;
    doc->m_Request.m_Call = c;
    doc->mStep(true);
    ASSERT_EQ(doc->m_LastResult.m_Error, TS_NO_ERROR);
  }
  // The lowest legal card of the seat on turn.
  void play() {
    computers();
    const sHand& hand = ts().m_CurrentDeal.mHand(ts().m_SeatOnTurn);
    for (int suit = 0; suit < 4; ++suit)
      for (int bit = 1; bit <= 4096; bit <<= 1)
        if ((hand.m_holdings[suit] & bit) && ts().mIsLegalPlay(sCard{suit, bit})) {
          doc->m_Request.m_Command = CV_PLAY;
          doc->m_Request.m_Card = sCard{suit, bit};
          doc->mStep(true);
          ASSERT_EQ(doc->m_LastResult.m_Error, TS_NO_ERROR);
          return;
        }
    FAIL() << "no legal card";
  }
  // The dealer opens 1NT and the others pass: the dealer declares.
  void bidOneNotrump() {
    call(BID(1, NOTRUMP));
    for (int i = 0; i < 3; ++i) call(PASS);
    ASSERT_EQ(state(), START_OF_CARDPLAY);
  }
  int cardsPlayed() { return 4 * ts().m_TrickIndex + ts().m_CardInTrick; }
  bool refusedStepShown() const {
    for (const auto& m : messages.m_Shown)
      if (m.rfind("Error", 0) == 0) return true;
    return false;
  }
};

constexpr std::array<bool, 4> kEveryone{true, true, true, true};

TEST(Claim, TheTricksGoToTheSideThatClaims) {
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side);
    Table t(kEveryone);
    t.bidOneNotrump();
    // Three tricks, then play on until the claiming side is on turn.
    while (t.ts().m_TrickIndex < 3 || ClaimingPartnership(t.ts()) != side) t.play();
    const CFixedLenVecPartnership2<int> before = t.ts().m_TricksWon;
    const int remaining = 13 - t.ts().m_TrickIndex;
    ASSERT_TRUE(SendClaim(*t.doc, remaining - 1, side));
    EXPECT_EQ(t.state(), END_OF_CARDPLAY);
    EXPECT_EQ(t.ts().m_TricksWon[side], before[side] + remaining - 1);
    EXPECT_EQ(t.ts().m_TricksWon[1 - side], before[1 - side] + 1);
  }
}

TEST(Claim, AConcessionGivesEveryTrickLeftAndBadClaimsAreRefused) {
  Table t(kEveryone);
  EXPECT_FALSE(SendClaim(*t.doc, 0, 0)) << "no claim in the auction";
  t.bidOneNotrump();
  t.play();
  const int side = ClaimingPartnership(t.ts());
  EXPECT_FALSE(SendClaim(*t.doc, 14, side));
  EXPECT_FALSE(SendClaim(*t.doc, 3, 2));
  EXPECT_FALSE(SendClaim(*t.doc, 3, -1));
  EXPECT_EQ(t.state(), DURING_CARDPLAY);
  ASSERT_TRUE(SendClaim(*t.doc, 0, side));
  EXPECT_EQ(t.ts().m_TricksWon[side], 0);
  EXPECT_EQ(t.ts().m_TricksWon[1 - side], 13);
  EXPECT_FALSE(t.refusedStepShown());
}

TEST(Claim, TheQuestionTellsTheNumber) {
  EXPECT_EQ(ClaimQuestion(0), "You can't claim any tricks. Do you wish to concede the remaining tricks?");
  EXPECT_EQ(ClaimQuestion(1), "You can only claim one trick. Do you wish to claim?");
  EXPECT_EQ(ClaimQuestion(7), "You can claim 7 tricks. Do you wish to claim?");
}

TEST(TakeBack, StepsBackAcrossTricksIntoTheAuctionAndStopsAtItsStart) {
  Table t(kEveryone);
  t.bidOneNotrump();
  for (int i = 0; i < 9; ++i) t.play();
  ASSERT_EQ(t.cardsPlayed(), 9);
  // Every seat is a person's: one card per take-back.
  EXPECT_EQ(TakeBack(*t.doc), 1);
  EXPECT_EQ(t.cardsPlayed(), 8);
  EXPECT_TRUE(RecordedAhead(t.ts()));
  while (t.state() != START_OF_CARDPLAY) ASSERT_EQ(TakeBack(*t.doc), 1);
  EXPECT_EQ(TakeBack(*t.doc), 1);
  EXPECT_EQ(t.state(), DURING_AUCTION);
  EXPECT_EQ(t.ts().m_CallCount, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(TakeBack(*t.doc), 1);
  EXPECT_EQ(t.state(), START_OF_AUCTION);
  // Nothing before the first call: no step, and nothing refused.
  EXPECT_EQ(TakeBack(*t.doc), 0);
  EXPECT_EQ(t.state(), START_OF_AUCTION);
  EXPECT_FALSE(t.refusedStepShown());
}

TEST(TakeBack, ForwardGivesTheRecordedCallsAndCardsAgain) {
  Table t(kEveryone);
  t.bidOneNotrump();
  for (int i = 0; i < 6; ++i) t.play();
  const sCard fifth = t.ts().m_Plays(1, 0);
  for (int i = 0; i < 2; ++i) TakeBack(*t.doc);
  sCard card;
  ASSERT_TRUE(NextRecordedCard(t.ts(), card));
  EXPECT_EQ(card, fifth);
  while (t.state() > DURING_AUCTION) TakeBack(*t.doc);
  TCall call = 0;
  ASSERT_TRUE(NextRecordedCall(t.ts(), call));
  EXPECT_EQ(call, PASS);
  EXPECT_FALSE(NextRecordedCard(t.ts(), card));
}

TEST(TakeBack, TheComputersTurnsGoBackWithThePersonsCard) {
  // South alone is a person: a take-back returns to South's last card.
  Table t({false, false, true, false});
  for (int i = 0; i < 60 && t.state() <= DURING_AUCTION; ++i) {
    t.computers();
    if (t.state() > DURING_AUCTION) break;
    t.call(PASS);
  }
  if (t.ts().m_CallCount == 4 && t.ts().m_ContractCall == 0) GTEST_SKIP() << "passed out";
  while (t.state() <= DURING_CARDPLAY && t.ts().m_TrickIndex < 3) {
    t.computers();
    if (t.state() > DURING_CARDPLAY) break;
    t.play();
  }
  t.computers();
  ASSERT_LE(t.state(), DURING_CARDPLAY);
  const int before = t.cardsPlayed();
  const int steps = TakeBack(*t.doc);
  EXPECT_GE(steps, 1);
  EXPECT_LE(steps, 4);
  EXPECT_EQ(t.cardsPlayed(), before - steps);
  EXPECT_TRUE(t.ts().mIsHuman(t.ts().m_SeatOnTurn));
  EXPECT_FALSE(t.refusedStepShown());
}

TEST(Review, TheAuctionRowsStartInTheDealersColumn) {
  const TCall calls[] = {BID(1, SPADES), PASS, BID(2, NOTRUMP), DOUBLE, PASS};
  const auto rows = AuctionReviewRows(calls, 5, 0);  // North deals
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].m_Cells[0].m_Text, "");  // West's cell of the first row stays empty
  EXPECT_EQ(rows[0].m_Cells[1].m_Text, "1");
  EXPECT_EQ(rows[0].m_Cells[1].m_Suit, SPADES);
  EXPECT_EQ(rows[0].m_Cells[2].m_Text, "Pass");
  EXPECT_EQ(rows[0].m_Cells[3].m_Text, "2NT");
  EXPECT_EQ(rows[0].m_Cells[3].m_Suit, 5);
  EXPECT_EQ(rows[1].m_Cells[0].m_Text, "Dbl");
  EXPECT_EQ(rows[1].m_Cells[1].m_Text, "Pass");
}

TEST(Review, ALongAuctionShowsItsLastTenRowsFromAWestCall) {
  std::vector<TCall> calls(41, PASS);
  calls[40] = DOUBLE;
  const auto rows = AuctionReviewRows(calls.data(), 41, 0);
  // first = 4 * ((0 + 41 - 40) / 4) - 0 + 3 = 3: West's call.
  EXPECT_LE(rows.size(), 10u);
  EXPECT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows.back().m_Cells[ReviewColumnOfSeat(0)].m_Text, "Dbl");
}

TEST(Review, ThePlayRowsMarkEachTricksWinner) {
  Table t(kEveryone);
  t.bidOneNotrump();
  for (int i = 0; i < 6; ++i) t.play();
  const auto rows = PlayReviewRows(t.ts());
  ASSERT_EQ(rows.size(), 2u);
  int marked = 0;
  for (const auto& c : rows[0].m_Cells) marked += c.m_Marked ? 1 : 0;
  EXPECT_EQ(marked, 1);
  const int winner = t.ts().m_TrickLeaders[1];
  EXPECT_TRUE(rows[0].m_Cells[ReviewColumnOfSeat(winner)].m_Marked);
  EXPECT_EQ(rows[0].m_Cells[ReviewColumnOfSeat(winner)].m_Text[0], '*');
  EXPECT_EQ(rows[1].m_Number, 2);
  EXPECT_TRUE(rows[1].m_Cells[ReviewColumnOfSeat(t.ts().m_TrickWinner)].m_Marked);
}

TEST(LastTrick, ThePlacesFollowTheRotation) {
  Table t(kEveryone);
  t.bidOneNotrump();
  EXPECT_EQ(LastTrickTexts(t.ts(), 0), (std::array<std::string, 4>{})) << "blank before the first trick";
  for (int i = 0; i < 4; ++i) t.play();
  std::array<std::string, 4> bySeat;
  const int leader = t.ts().m_TrickLeaders[0];
  for (int j = 0; j < 4; ++j) bySeat[static_cast<std::size_t>((leader + j) % 4)] = CardText(t.ts().m_Plays(0, j));
  EXPECT_EQ(LastTrickTexts(t.ts(), 0), bySeat);
  // North at the bottom: the places show the seats turned by two.
  const auto turned = LastTrickTexts(t.ts(), 2);
  for (int place = 0; place < 4; ++place) EXPECT_EQ(turned[place], bySeat[(place + 2) % 4]);
}

TEST(Texts, CardsAndCalls) {
  EXPECT_EQ(CardText(sCard{SPADES, 1 << 12}), "AS");
  EXPECT_EQ(CardText(sCard{HEARTS, 1 << 8}), "10H");
  EXPECT_EQ(CardText(sCard{CLUBS, 1}), "2C");
  EXPECT_EQ(CardText(sCard{5, 0}), "");
  EXPECT_EQ(ShortCallText(BID(3, NOTRUMP)), "3NT");
  EXPECT_EQ(ShortCallText(BID(2, HEARTS)), "2H");
  EXPECT_EQ(ShortCallText(REDOUBLE), "Rdbl");
}

TEST(InvalidPlay, TheReasonNamesTheSuitToFollow) {
  Table t(kEveryone);
  t.bidOneNotrump();
  t.play();
  const CTableSupervisor& ts = t.ts();
  const int led = ts.m_Plays(0, 0).m_suit;
  const sHand& hand = ts.m_CurrentDeal.mHand(ts.m_SeatOnTurn);
  if (hand.m_holdings[led] == 0) GTEST_SKIP() << "void in the suit led";
  static const char* const kLed[4] = {"Clubs were led: ", "Diamonds were led: ", "Hearts were led: ",
                                      "Spades were led: "};
  static const char* const kOne[4] = {"a club.", "a diamond.", "a heart.", "a spade."};
  static const char* const kSeats[4] = {"North", "East", "South", "West"};
  const std::string seat = kSeats[ts.m_SeatOnTurn];
  for (int suit = 0; suit < 4; ++suit) {
    if (suit == led || hand.m_holdings[suit] == 0) continue;
    const int low = hand.m_holdings[suit] & -hand.m_holdings[suit];
    EXPECT_EQ(InvalidPlayReason(ts, sCard{suit, low}), kLed[led] + seat + " must follow suit with " + kOne[led]);
  }
  const int mine = hand.m_holdings[led] & -hand.m_holdings[led];
  EXPECT_EQ(InvalidPlayReason(ts, sCard{led, mine}), "");
  const int other = ts.m_CurrentDeal.mHand((ts.m_SeatOnTurn + 1) % 4).m_holdings[led];
  if (other) {
    EXPECT_EQ(InvalidPlayReason(ts, sCard{led, other & -other}),
              "It is " + seat + "'s turn: play a card of " + seat + "'s hand.");
  }
}

TEST(TimedQuestion, AnUnansweredQuestionAgainstTheUserIsNo) {
  EXPECT_TRUE(TimedOutAnswer(false, false));
  EXPECT_TRUE(TimedOutAnswer(false, true)) << "an OK message is only seen";
  EXPECT_TRUE(TimedOutAnswer(true, false));
  EXPECT_FALSE(TimedOutAnswer(true, true));
}

}  // namespace

namespace {

TEST(PrintSetOfDeals, PagesOfTwentyOneAndTheSavedNumberStays) {
  apptest::Shell shell;
  InstallBiddingEngine();
  InstallDoubleDummySolver();
  InstallCardPlayEngine();
  shell.settings.mWriteString("Settings", "m_OldDealNumber", "777");
  CTavik15Doc doc(shell.context);
  const int before = doc.m_pGameData->m_OldDealNumber;
  const auto pages = SetOfDealsPages(doc, 0, 22, 2);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0][0].m_Text, "Set of Deals for South");
  EXPECT_EQ(pages[1][0].m_Text, "Set of Deals for South (cont.)");
  EXPECT_EQ(pages[0][1].m_Text, "Deal: 1");
  EXPECT_EQ(pages[0][2].m_Text, "Deal #: 1") << "a start of 0 prints deal 1 first";
  EXPECT_EQ(pages[1][1].m_Text, "Deal: 22");
  EXPECT_EQ(pages[0][3].m_Text.substr(0, 3), "S: ");
  EXPECT_EQ(doc.m_pTS, nullptr) << "no game is left behind";
  EXPECT_EQ(shell.settings.mReadString("Settings", "m_OldDealNumber", ""), "777");
  EXPECT_EQ(doc.m_pGameData->m_OldDealNumber, before);
  // Started at 5: the first deal printed is number 5.
  const auto five = SetOfDealsPages(doc, 5, 1, 0);
  ASSERT_EQ(five.size(), 1u);
  EXPECT_EQ(five[0][2].m_Text, "Deal #: 5");
  EXPECT_TRUE(shell.messages.m_Shown.empty()) << shell.messages.m_Shown.front();
}


// The printed page names the deal by the number the user reads and copies (N0000-...), and a
// Chicago game's old-style number stands under the old-style label, never under the new one.
TEST(PrintDealInformation, TheDealNumbersInTheirOwnFormsAndLabels) {
  auto textAt = [](const std::vector<sPrintLine>& lines, int x, int y) {
    for (const sPrintLine& l : lines)
      if (l.m_X == x && l.m_Y == y) return l.m_Text;
    return std::string();
  };
  Table t(kEveryone);
  t.call(BID(1, NOTRUMP));
  const std::string digits = DealNumberToString(t.ts().mGetNewDealNumber());
  const std::string padded = std::string(29 - digits.size(), '0') + digits;
  const std::string shown = "N" + padded.substr(0, 4) + "-" + padded.substr(4, 5) + "-" + padded.substr(9, 5) + "-" +
                            padded.substr(14, 5) + "-" + padded.substr(19, 5) + "-" + padded.substr(24, 5);
  EXPECT_EQ(textAt(DealInformationLines(*t.doc, true), 0, 50), "New Style Deal #:" + shown);
  EXPECT_EQ(NewDealNumberText(CVectorOfDigits(1)), "N0000-00000-00000-00000-00000-00001");

  struct Case {
    const char* what;
    bool newNumbers;
    int oldNumber;
    const char* newLine;
    const char* oldLine;
  };
  const Case cases[] = {
      {"old-style numbering", false, 4711, nullptr, "Old Style Deal Number: 4711"},
      {"new-style numbering", true, 0, "New Style Deal #:N0000-00000-00000-00000-00000-00042", nullptr},
  };
  for (const Case& c : cases) {
    t.doc->m_pGameData->m_dealSourceType = 1;
    t.doc->m_pGameData->m_UseNewDealNumbers = c.newNumbers;
    t.doc->m_pGuiData->m_ChicagoBoard = 2;
    t.doc->m_pGuiData->m_ChicagoDealNumber = 4711;
    t.doc->m_pGuiData->m_ChicagoNewDealNumber = CVectorOfDigits(42);
    t.ts().m_DealIndex = c.oldNumber;
    const auto lines = DealInformationLines(*t.doc, true);
    EXPECT_EQ(textAt(lines, 0, 50), c.newLine ? std::string(c.newLine) : "New Style Deal #:" + shown) << c.what;
    if (c.oldLine) EXPECT_EQ(textAt(lines, 0, 80), c.oldLine) << c.what;
    for (const sPrintLine& l : lines)
      EXPECT_NE(l.m_Text, "New Style Deal #:4711") << c.what << ": the old-style number under the new-style label";
  }
}

}  // namespace
