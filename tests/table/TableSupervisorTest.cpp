/*
 * Checks which arguments a table accepts when it is built, how far its calls and plays can be read
 * back, and where its next deal comes from. The tests fill a TableArgs, build the table with
 * makeTable and drive it with commands through a Driver, then compare the table's fields with
 * values worked out separately, often from the kBoards cycle or from a CDeal built directly. In
 * the series tests CV_NEXT_DEAL_NORMAL fetches a deal and CV_SKIP_TO_NEXT_DEAL leaves it again, so
 * the two commands alternate.
 */
#include <gtest/gtest.h>

#include <climits>

#include "TableTestSupport.h"

using namespace tabletest;

namespace {

// One set of constructor arguments with the expected verdict. The two vectors are indexed by seat,
// and refused is true when the table must end up in NEVER_CORRECTLY_CONSTRUCTED.
struct ConstructCase {
  const char* what;
  int kind;
  int method;
  int dealer;
  int bestHand;
  bool playerSupervisor;
  CFixedLenVecPlayer4<bool> humans;
  CFixedLenVecPlayer4<bool> known;
  bool refused;
};

}  // namespace

TEST(TableSupervisorConstruction, RefusesBadArgumentsOnly) {
  const auto none = allSeats(false);
  const auto all = allSeats(true);
  // Neighbouring values mark the limits: kind 12 passes and 13 fails, dealer 4 passes and 5 fails,
  // best hand 6 passes and 7 fails. The supervisor rows start from one accepted combination, after
  // which duplicate scoring, a deal series, or a seat that is neither human nor known leads to
  // refusal.
  const ConstructCase cases[] = {
      {"kind 0", 0, 4, 0, 0, false, all, none, false},
      {"kind 12 with a list", 12, 4, 0, 0, false, all, none, false},
      {"kind 13", 13, 4, 0, 0, false, all, none, true},
      {"kind -1", -1, 4, 0, 0, false, all, none, true},
      {"kind 6, empty list", 6, 4, 0, 0, false, all, none, true},
      {"method 7", 1, 7, 0, 0, false, all, none, true},
      {"method -1", 1, -1, 0, 0, false, all, none, true},
      {"dealer 4", 1, 4, 4, 0, false, all, none, false},
      {"dealer 5", 1, 4, 5, 0, false, all, none, true},
      {"dealer -1", 1, 4, -1, 0, false, all, none, true},
      {"best hand 6", 1, 4, 0, 6, false, all, none, false},
      {"best hand 7", 1, 4, 0, 7, false, all, none, true},
      {"supervisor, kind 0, rubber, N S human, E W known", 0, 1, 0, 0, true, seats(true, false, true, false),
       seats(false, true, false, true), false},
      {"supervisor with duplicate", 0, 2, 0, 0, true, seats(true, false, true, false), seats(false, true, false, true),
       true},
      {"supervisor with a series", 1, 1, 0, 0, true, all, none, true},
      {"supervisor, West neither human nor known", 0, 1, 0, 0, true, seats(true, false, true, false),
       seats(false, true, false, false), true},
  };
  for (const auto& c : cases) {
    TableArgs a;
    a.source = sDealSpecification(c.kind);
    // Kind 12 takes its deals from the number list and needs an entry to be accepted. The kind 6
    // row keeps its list empty, which is what gets it refused.
    if (c.kind == 12) a.source.m_NumberList.push_back(CVectorOfDigits(5));
    a.scoreMethod = c.method;
    a.preferredDealer = c.dealer;
    a.preferredBestHand = c.bestHand;
    a.playerSupervisor = c.playerSupervisor;
    a.humans = c.humans;
    a.seatKnown = c.known;
    CTableSupervisor t = makeTable(a);
    // Comparing two booleans checks both directions: a bad row must be refused and a good row must
    // not be.
    EXPECT_EQ(t.mGetState() == NEVER_CORRECTLY_CONSTRUCTED, c.refused) << c.what;
    if (c.refused) {
      EXPECT_EQ(t.mGetNextCommand(), CV_STEP_BACK) << c.what;
    }
  }
}

TEST(TableSupervisorConstruction, RefusesInvalidProfilesAndDoubleDummyUnderSupervision) {
  TableArgs a;
  a.profiles[1].m_openingRiskiness = 3;
  EXPECT_EQ(makeTable(a).mGetState(), NEVER_CORRECTLY_CONSTRUCTED);

  TableArgs b;
  b.playerSupervisor = true;
  b.humans = seats(true, false, true, false);
  b.seatKnown = seats(false, true, false, true);
  // The arguments are acceptable up to this flag. Switching it off again below, with nothing else
  // changed, shows that the flag alone caused the refusal.
  b.profiles[0].m_doubleDummyCardplay = true;
  EXPECT_EQ(makeTable(b).mGetState(), NEVER_CORRECTLY_CONSTRUCTED);
  b.profiles[0].m_doubleDummyCardplay = false;
  EXPECT_EQ(makeTable(b).mGetState(), READY_FOR_SPECIFIED_DEAL);
}

TEST(TableSupervisorConstruction, SetsTheHandsKnownFlagPerPartnership) {
  TableArgs a;
  CTableSupervisor plain = makeTable(a);
  EXPECT_TRUE(plain.m_PairProfiles[0].m_nonTournamentPlay);
  EXPECT_TRUE(plain.m_PairProfiles[1].m_nonTournamentPlay);

  a.playerSupervisor = true;
  a.humans = seats(true, true, true, false);
  // West is the one known hand. It belongs to partnership 1, whose flag must be set, while North
  // and South in partnership 0 are both unknown and leave theirs clear.
  a.seatKnown = seats(false, false, false, true);
  CTableSupervisor supervised = makeTable(a);
  EXPECT_FALSE(supervised.m_PairProfiles[0].m_nonTournamentPlay);
  EXPECT_TRUE(supervised.m_PairProfiles[1].m_nonTournamentPlay);
}

TEST(TableSupervisorConstruction, PositionsTheSeriesBeforeItsFirstDeal) {
  TableArgs a;
  a.source = indexSeries(1);
  a.source.m_Kind = 3;
  CTableSupervisor byIndex = makeTable(a);
  // The series stands one before its first deal, so a start at 1 shows as 0 until a deal is asked
  // for.
  EXPECT_EQ(byIndex.m_DealIndex, 0);
  EXPECT_EQ(byIndex.mGetState(), READY_FOR_ANY_DEAL);
  EXPECT_EQ(byIndex.mGetNextCommand(), CV_NEXT_DEAL_NORMAL);

  TableArgs b;
  b.source = sDealSpecification(7);
  b.source.m_Number = CVectorOfDigits(0);  // not a deal number: the series starts at 1
  CTableSupervisor byNumber = makeTable(b);
  EXPECT_EQ(byNumber.m_DealNumber, CVectorOfDigits(0));
  EXPECT_TRUE(byNumber.m_DealNumberKnown);

  // The default arguments name no series, so the table waits for a given deal at once.
  CTableSupervisor given = makeTable(TableArgs{});
  EXPECT_EQ(given.mGetState(), READY_FOR_SPECIFIED_DEAL);
  EXPECT_EQ(given.mGetNextCommand(), CV_NEXT_DEAL_SPECIFIED);
}

TEST(TableSupervisorConstruction, ARefusedTableRefusesEveryCommand) {
  TableArgs a;
  a.scoreMethod = 9;
  CTableSupervisor t = makeTable(a);
  Driver d{t};
  // Whatever the command code, the construction error is the answer and the state does not move.
  for (int c = 0; c <= 34; ++c) {
    const sTableResult r = d.command(c);
    EXPECT_EQ(r.m_Error, ILLEGAL_CONSTRUCTOR_ARGUMENTS) << c;
    EXPECT_EQ(r.m_NextCommand, CV_STEP_BACK) << c;
  }
  EXPECT_EQ(t.mGetState(), NEVER_CORRECTLY_CONSTRUCTED);
}

TEST(TableSupervisorAccessors, StrainNames) {
  // Strains run from 0 to 4; a value on either side of that range gives a question mark.
  const std::pair<int, const char*> cases[] = {{0, "C"}, {1, "D"}, {2, "H"}, {3, "S"}, {4, "NT"}, {5, "?"}, {-1, "?"}};
  for (const auto& [strain, name] : cases) EXPECT_EQ(StrainName(strain), name) << strain;
}

TEST(TableSupervisorAccessors, CallAndPlayArraysStopAtTheFurthestPosition) {
  CTableSupervisor t = makeTable(TableArgs{});
  Driver d{t};
  d.dealHands(roundRobinDeal(), NORTH);
  d.call(BID(1, 4));
  EXPECT_EQ(t.mGetCallArray(0), BID(1, 4));
  EXPECT_THROW(t.mGetCallArray(1), std::out_of_range);
  // Three passes after 1NT close the auction and open the cardplay.
  d.call(PASS);
  d.call(PASS);
  d.call(PASS);
  ASSERT_EQ(t.mGetState(), START_OF_CARDPLAY);
  d.play(d.lowestLegal());
  EXPECT_NO_THROW(t.mGetPlayArray(0, 0));
  EXPECT_THROW(t.mGetPlayArray(0, 1), std::out_of_range);
  // The message is compared as well as the exception type, so the exception is caught by hand;
  // FAIL covers the case where nothing is thrown.
  try {
    t.mGetPlayArray(1, 0);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "CTableSupervisor::mGetPlayArray()");
  }
  // Stepping back keeps the card readable: it is still the furthest position reached.
  d.command(CV_STEP_BACK);
  EXPECT_NO_THROW(t.mGetPlayArray(0, 0));
}

// --- Deal sources ---

namespace {

// The rows of kBoards stand in board order, so deal index i belongs to row (i - 1) % 16. Index 40
// gives 39 % 16 = 7, which is board 8: West deals and nobody is vulnerable.
struct BoardCase {
  int board;  // 1..16
  int dealer;
  bool nsVul, ewVul;
};
// The standard 16-board cycle.
const BoardCase kBoards[] = {
    {1, NORTH, false, false}, {2, EAST, true, false},   {3, SOUTH, false, true},   {4, WEST, true, true},
    {5, NORTH, true, false},  {6, EAST, false, true},   {7, SOUTH, true, true},    {8, WEST, false, false},
    {9, NORTH, false, true},  {10, EAST, true, true},   {11, SOUTH, false, false}, {12, WEST, true, false},
    {13, NORTH, true, true},  {14, EAST, false, false}, {15, SOUTH, true, false},  {16, WEST, false, true},
};

}  // namespace

TEST(TableDealSources, IndexSeriesFollowsTheSixteenBoardCycle) {
  TableArgs a;
  a.source = indexSeries(1);
  CTableSupervisor t = makeTable(a);
  Driver d{t};
  // The second round shows that the cycle repeats while the index keeps counting: board 1 then has
  // index 17.
  for (int round = 0; round < 2; ++round)
    for (const auto& b : kBoards) {
      ASSERT_EQ(d.command(CV_NEXT_DEAL_NORMAL).m_Error, TS_NO_ERROR);
      EXPECT_EQ(t.m_DealIndex, b.board + 16 * round);
      EXPECT_EQ(t.m_Dealer, b.dealer) << "board " << b.board;
      EXPECT_EQ(t.m_Vulnerable[0], b.nsVul) << "board " << b.board;
      EXPECT_EQ(t.m_Vulnerable[1], b.ewVul) << "board " << b.board;
      EXPECT_EQ(t.m_Deal, CDeal(t.m_DealIndex));
      EXPECT_EQ(t.m_CurrentDeal, t.m_Deal);
      EXPECT_EQ(t.mGetState(), START_OF_AUCTION);
      // The deal must be left before the next one can be asked for.
      d.command(CV_SKIP_TO_NEXT_DEAL);
      ASSERT_EQ(t.mGetState(), READY_FOR_ANY_DEAL);
    }
}

TEST(TableDealSources, NumberSeriesTakesTheBoardFromItsLastFourDigits) {
  // 10000 ends in 0000: board 16, West deals, East-West vulnerable.
  TableArgs a;
  a.source = sDealSpecification(7);
  a.source.m_Number = CVectorOfDigits(10000);
  CTableSupervisor t = makeTable(a);
  Driver d{t};
  d.command(CV_NEXT_DEAL_NORMAL);
  EXPECT_EQ(t.m_DealNumber, CVectorOfDigits(10000));
  EXPECT_EQ(t.m_Dealer, WEST);
  EXPECT_FALSE(t.m_Vulnerable[0]);
  EXPECT_TRUE(t.m_Vulnerable[1]);
  EXPECT_EQ(t.m_Deal, CDeal(CVectorOfDigits(10000)));
  // The deal was taken as its number gives it, so the reported number is the one requested.
  EXPECT_EQ(t.mGetNewDealNumber(), CVectorOfDigits(10000));
}

TEST(TableDealSources, SeriesStartAndWrap) {
  struct Case {
    const char* what;
    int kind;
    int index;
    const char* number;
    int wantIndex;           // of the second deal (index series), 0 when a number series
    const char* wantNumber;  // of the second deal
  };
  // The second deal shows both the start and the step. A start of 0 is replaced by 1, so the
  // second deal is 2; a start of 2147483647 is dealt as it stands and is followed by 1. INT_MIN
  // has no smaller int, so stepping back to the position before the start would overflow if it
  // were done before the value is corrected.
  const Case cases[] = {
      {"index 0 starts at 1", 1, 0, "0", 2, nullptr},
      {"index -5 starts at 1", 1, -5, "0", 2, nullptr},
      {"the smallest index starts at 1", 1, INT_MIN, "0", 2, nullptr},
      {"after the largest index comes 1", 1, 2147483647, "0", 1, nullptr},
      {"number 0 starts at 1", 7, 0, "0", 0, "2"},
      {"after the largest number comes 1", 7, 0, "53644737765488792839237440000", 0, "1"},
      {"a number above the range starts at 1", 7, 0, "53644737765488792839237440001", 0, "2"},
  };
  for (const auto& c : cases) {
    TableArgs a;
    a.source = sDealSpecification(c.kind);
    a.source.m_Index = c.index;
    // Numbers go in as text because the largest ones do not fit a 64-bit integer.
    a.source.m_Number = CVectorOfDigits(std::string(c.number));
    CTableSupervisor t = makeTable(a);
    Driver d{t};
    d.command(CV_NEXT_DEAL_NORMAL);
    d.command(CV_SKIP_TO_NEXT_DEAL);
    d.command(CV_NEXT_DEAL_NORMAL);
    // A null wantNumber marks a row about an index series.
    if (c.wantNumber == nullptr)
      EXPECT_EQ(t.m_DealIndex, c.wantIndex) << c.what;
    else
      EXPECT_EQ(t.m_DealNumber, CVectorOfDigits(std::string(c.wantNumber))) << c.what;
  }
}

TEST(TableDealSources, PreferredDealerKeepsTheBoardsVulnerability) {
  TableArgs a;
  a.source = indexSeries(1);
  // The preference counts seats from 1, so 3 means South although SOUTH is seat index 2.
  a.preferredDealer = 3;  // South
  CTableSupervisor t = makeTable(a);
  Driver d{t};
  for (const auto& b : kBoards) {
    d.command(CV_NEXT_DEAL_NORMAL);
    EXPECT_EQ(t.m_Dealer, SOUTH);
    EXPECT_EQ(t.m_Vulnerable[0], b.nsVul) << b.board;
    EXPECT_EQ(t.m_Vulnerable[1], b.ewVul) << b.board;
    d.command(CV_SKIP_TO_NEXT_DEAL);
  }
}

namespace {

// The comparison is strict, so on equal points the lower seat number wins.
int strongestSeat(const CDeal& deal) {
  int best = 0;
  for (int s = 1; s < 4; ++s)
    if (deal.mHand(s).mTotalPoints() > deal.mHand(best).mTotalPoints()) best = s;
  return best;
}
// Here p is a partnership, 0 or 1, and p + 2 is the partner's seat: 0 adds North and South, 1 adds
// East and West.
int sidePoints(const CDeal& deal, int p) { return deal.mHand(p).mTotalPoints() + deal.mHand(p + 2).mTotalPoints(); }

}  // namespace

TEST(TableDealSources, BestHandRotationPutsTheStrongestHandAtTheChosenSeat) {
  // Preferences 1 and 2 choose a side, North-South or East-West; 3 to 6 choose a single seat from
  // North to West.
  for (int preferred = 1; preferred <= 6; ++preferred) {
    for (int index = 1; index <= 12; ++index) {
      TableArgs a;
      a.source = indexSeries(index);
      a.preferredBestHand = preferred;
      CTableSupervisor t = makeTable(a);
      Driver d{t};
      d.command(CV_NEXT_DEAL_NORMAL);
      const CDeal original(index);
      CDeal rotated = original;
      // Turning the original by the rotation the table reports must give the table's deal, which
      // shows that the hands changed seats but kept their cards.
      rotated.mRotate(t.m_Rotation);
      EXPECT_EQ(t.m_Deal, rotated);
      // Dealer and vulnerability stay those of the board.
      EXPECT_EQ(t.m_Dealer, kBoards[(index - 1) % 16].dealer);
      EXPECT_EQ(t.m_Vulnerable[0], kBoards[(index - 1) % 16].nsVul);
      if (preferred >= 3) {
        // Preference 5, for example, must place the strongest hand at seat 2, South.
        EXPECT_EQ(strongestSeat(t.m_Deal), preferred - 3) << index;
      } else {
        const int want = preferred - 1;
        EXPECT_GE(sidePoints(t.m_Deal, want), sidePoints(t.m_Deal, 1 - want)) << index;
        // A turn by one seat swaps the two sides, so it is needed just when the wanted side is
        // weaker. With equal totals the deal stays as it was, which is why the check above allows
        // equality.
        EXPECT_EQ(t.m_Rotation, sidePoints(original, want) < sidePoints(original, 1 - want) ? 1 : 0) << index;
      }
    }
  }
}

TEST(TableDealSources, RotatedNumberDealReportsTheNumberOfTheRotatedDeal) {
  for (int n = 1; n <= 8; ++n) {
    TableArgs a;
    a.source = sDealSpecification(7);
    a.source.m_Number = CVectorOfDigits(n);
    a.preferredBestHand = 3;
    CTableSupervisor t = makeTable(a);
    Driver d{t};
    d.command(CV_NEXT_DEAL_NORMAL);
    // Whether a deal is turned depends on its cards. An unturned deal keeps the number it was
    // dealt by.
    if (t.m_Rotation == 0) {
      EXPECT_TRUE(t.m_DealNumberKnown);
      continue;
    }
    // The order of these checks matters: after a rotation the number is unknown until
    // mGetNewDealNumber works it out, and that call also sets the flag.
    EXPECT_FALSE(t.m_DealNumberKnown);
    EXPECT_EQ(t.mGetNewDealNumber(), t.m_Deal.mComputeNewDealNumber());
    EXPECT_TRUE(t.m_DealNumberKnown);
  }
}

TEST(TableDealSources, StrengthFiltersAcceptOnlyMatchingDeals) {
  struct Case {
    int kind;
    int low, high;
  };
  // The bounds are the combined points of one partnership, both ends included; 1000 simply leaves
  // the last range open at the top.
  const Case cases[] = {{2, 21, 25}, {3, 26, 32}, {4, 33, 1000}};
  for (const auto& c : cases) {
    TableArgs a;
    a.source = indexSeries(100);
    a.source.m_Kind = c.kind;
    CTableSupervisor t = makeTable(a);
    Driver d{t};
    d.command(CV_NEXT_DEAL_NORMAL);
    // The first accepted index at or above 100, found independently.
    int want = 100;
    for (;; ++want) {
      const CDeal deal(want);
      const int ns = sidePoints(deal, 0), ew = sidePoints(deal, 1);
      // One partnership within the range is enough, whichever it is.
      if ((ns >= c.low && ns <= c.high) || (ew >= c.low && ew <= c.high)) break;
    }
    EXPECT_EQ(t.m_DealIndex, want) << c.kind;
    d.command(CV_SKIP_TO_NEXT_DEAL);
    d.command(CV_NEXT_DEAL_NORMAL);
    // The next match is not searched for here, so the check asks just for progress beyond the
    // first one.
    EXPECT_GT(t.m_DealIndex, want) << c.kind;
  }
  TableArgs nt;
  nt.source = indexSeries(1);
  nt.source.m_Kind = 5;
  CTableSupervisor t = makeTable(nt);
  Driver d{t};
  d.command(CV_NEXT_DEAL_NORMAL);
  // Kind 5 selects by the fit between the hands instead of by points.
  EXPECT_TRUE(t.m_Deal.mIsNoFitDeal());
}

TEST(TableDealSources, IndexListRunsOutIntoGivenDealsOnly) {
  TableArgs a;
  a.source = sDealSpecification(6);
  a.source.m_IndexList = {5, 9};
  CTableSupervisor t = makeTable(a);
  Driver d{t};
  d.command(CV_NEXT_DEAL_NORMAL);
  EXPECT_EQ(t.m_DealIndex, 5);
  d.command(CV_SKIP_TO_NEXT_DEAL);
  EXPECT_EQ(t.mGetState(), READY_FOR_ANY_DEAL);
  d.command(CV_NEXT_DEAL_NORMAL);
  EXPECT_EQ(t.m_DealIndex, 9);
  // Leaving the last listed deal already reports the end of the series, without waiting for
  // another request.
  const sTableResult r = d.command(CV_SKIP_TO_NEXT_DEAL);
  EXPECT_EQ(t.mGetState(), END_OF_NORMAL_DEALS);
  EXPECT_EQ(r.m_NextCommand, CV_NEXT_DEAL_SPECIFIED);
  EXPECT_EQ(d.command(CV_NEXT_DEAL_NORMAL).m_Error, NO_MORE_NORMAL_DEALS);
  // An exhausted list stops normal deals, but a given deal is still accepted.
  EXPECT_EQ(d.dealHands(roundRobinDeal(), EAST).m_Error, TS_NO_ERROR);

  // Skipping from the deal source moves past the skipped index.
  TableArgs b = a;
  CTableSupervisor u = makeTable(b);
  Driver e{u};
  // No deal has been fetched yet, so this skip uses up index 5 and the next deal is 9.
  e.command(CV_SKIP_TO_NEXT_DEAL);
  EXPECT_EQ(u.mGetState(), READY_FOR_ANY_DEAL);
  e.command(CV_NEXT_DEAL_NORMAL);
  EXPECT_EQ(u.m_DealIndex, 9);

  TableArgs c;
  c.source = sDealSpecification(6);
  c.source.m_IndexList = {9};
  CTableSupervisor v = makeTable(c);
  Driver f{v};
  // With a single entry, the same skip empties the list before anything is dealt.
  f.command(CV_SKIP_TO_NEXT_DEAL);
  EXPECT_EQ(v.mGetState(), END_OF_NORMAL_DEALS);
}

TEST(TableDealSources, NumberListDealsItsNumbersInOrder) {
  TableArgs a;
  a.source = sDealSpecification(12);
  a.source.m_NumberList = {CVectorOfDigits(77), CVectorOfDigits(0)};
  CTableSupervisor t = makeTable(a);
  Driver d{t};
  d.command(CV_NEXT_DEAL_NORMAL);
  EXPECT_EQ(t.m_DealNumber, CVectorOfDigits(77));
  EXPECT_EQ(t.m_Deal, CDeal(CVectorOfDigits(77)));
  d.command(CV_SKIP_TO_NEXT_DEAL);
  d.command(CV_NEXT_DEAL_NORMAL);
  // The invalid entry keeps its place in the list and still yields a deal.
  EXPECT_EQ(t.m_DealNumber, CVectorOfDigits(1));  // not a deal number: replaced by 1
  d.command(CV_SKIP_TO_NEXT_DEAL);
  EXPECT_EQ(t.mGetState(), END_OF_NORMAL_DEALS);
}

TEST(TableDealSources, GivenDeals) {
  TableArgs a;
  a.source = indexSeries(10);
  CTableSupervisor t = makeTable(a);
  Driver d{t};
  d.command(CV_NEXT_DEAL_NORMAL);
  ASSERT_EQ(t.m_DealIndex, 10);
  d.command(CV_SKIP_TO_NEXT_DEAL);

  // By hands: the series stays where it stood; the given vulnerability counts.
  ASSERT_EQ(d.dealHands(roundRobinDeal(), SOUTH, true, false).m_Error, TS_NO_ERROR);
  EXPECT_EQ(t.m_Deal, roundRobinDeal());
  EXPECT_EQ(t.m_Dealer, SOUTH);
  EXPECT_TRUE(t.m_Vulnerable[0]);
  EXPECT_FALSE(t.m_Vulnerable[1]);
  // A deal given by hands has no index, so the field shows 0. The series position is kept apart
  // from it, as the later step from 10 to 11 proves.
  EXPECT_EQ(t.m_DealIndex, 0);
  d.command(CV_SKIP_TO_NEXT_DEAL);
  d.command(CV_NEXT_DEAL_NORMAL);
  EXPECT_EQ(t.m_DealIndex, 11);
  d.command(CV_SKIP_TO_NEXT_DEAL);

  // By index: hands and number ignored; the series continues after the index.
  sTableRequest r;
  r.m_Command = CV_NEXT_DEAL_SPECIFIED;
  // A nonzero index takes precedence over the number 99 set below. The same request is sent again
  // later with index 0, and then the number is used.
  r.m_DealIndex = 40;
  r.m_DealNumber = CVectorOfDigits(99);
  r.m_Seat = 7;  // not read with an index
  ASSERT_EQ(d.send(r).m_Error, TS_NO_ERROR);
  EXPECT_EQ(t.m_Deal, CDeal(40));
  EXPECT_EQ(t.m_Dealer, kBoards[39 % 16].dealer);
  d.command(CV_SKIP_TO_NEXT_DEAL);
  d.command(CV_NEXT_DEAL_NORMAL);
  EXPECT_EQ(t.m_DealIndex, 41);
  d.command(CV_SKIP_TO_NEXT_DEAL);

  // By number.
  r.m_DealIndex = 0;
  ASSERT_EQ(d.send(r).m_Error, TS_NO_ERROR);
  EXPECT_EQ(t.m_Deal, CDeal(CVectorOfDigits(99)));
  EXPECT_TRUE(t.m_DealNumberKnown);
  d.command(CV_SKIP_TO_NEXT_DEAL);

  // Refusals change nothing.
  const CDeal before = t.m_Deal;
  CDeal short12 = roundRobinDeal();
  // Without this ace North holds twelve cards, so the hands no longer make a full deal.
  short12.mRemoveCard(NORTH, card(0, ACE));
  EXPECT_EQ(d.dealHands(short12, NORTH).m_Error, INVALID_SPECIFIED_DEAL);
  EXPECT_EQ(d.dealHands(roundRobinDeal(), 4).m_Error, ARGUMENT_BEYOND_BOUNDS_OF_ARRAY);
  // Both refused requests must leave the last deal and the waiting state untouched.
  EXPECT_EQ(t.m_Deal, before);
  EXPECT_EQ(t.mGetState(), READY_FOR_ANY_DEAL);
}

TEST(TableDealSources, RubberScoringTakesVulnerabilityFromTheRubber) {
  TableArgs a;
  a.source = indexSeries(4);  // board 4: both vulnerable by the cycle
  a.scoreMethod = 1;
  CTableSupervisor t = makeTable(a);
  // The rubber score is written before dealing because the table takes its flags and part score
  // from it when the deal arrives. Board 4 would make both sides vulnerable, yet East-West alone
  // must be, and the 60 must be carried over to North-South.
  t.m_RubberScore.m_Vulnerable[1] = true;
  t.m_RubberScore.m_BelowTheLine[0] = 60;
  Driver d{t};
  d.command(CV_NEXT_DEAL_NORMAL);
  EXPECT_FALSE(t.m_Vulnerable[0]);
  EXPECT_TRUE(t.m_Vulnerable[1]);
  EXPECT_EQ(t.m_BelowTheLine[0], 60);
  d.command(CV_SKIP_TO_NEXT_DEAL);
  d.dealHands(roundRobinDeal(), NORTH, true, false);  // the given flags are ignored
  EXPECT_FALSE(t.m_Vulnerable[0]);
  EXPECT_TRUE(t.m_Vulnerable[1]);
}
