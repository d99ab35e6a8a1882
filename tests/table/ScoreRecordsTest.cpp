/*
 * Exercises the score keeping of a bridge table: the list of above-the-line entries, the duplicate
 * record, the rubber record and the text in which both records are saved. Deals go in through
 * small helpers, and the expected figures follow bridge scoring; side 0 is North-South and side 1
 * East-West. Order matters, because a duplicate board takes a first play and then its replay,
 * while a rubber deal is scored by what earlier deals left behind. Refused deals and damaged texts
 * must leave the record as it was, so those tests compare it with its earlier state.
 */
#include "table/ScoreRecords.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Deal.h"

namespace {

// ------------------------------------------------------------------------------------------
// Entry list

sScoreEntry Entry(int points, int kind = SE_OVERTRICKS, int deal = 1) {
  return sScoreEntry(points, kind, 4, HEARTS, 0, NORTH, 1, deal);
}

// Reads the entries through mEntries and not through the cursor, so a list can be inspected
// without moving its current position.
std::vector<int> PointsOf(const CScoreEntryList& list) {
  std::vector<int> points;
  for (const auto& e : list.mEntries()) points.push_back(e.m_Points);
  return points;
}

TEST(ScoreEntryList, KeepsTheNewestEntryAtTheFront) {
  CScoreEntryList list;
  EXPECT_EQ(list.mCount(), 0);
  list.mPushFront(Entry(30));
  list.mPushFront(Entry(50));
  list.mPushFront(Entry(700));
  EXPECT_EQ(list.mCount(), 3);
  EXPECT_EQ(PointsOf(list), (std::vector<int>{700, 50, 30}));

  // The cursor walk must agree with mEntries. It needs mRewind first, and mAtEnd has to be asked
  // before each mGetCurrent because reading at the end throws.
  std::vector<int> walked;
  for (list.mRewind(); !list.mAtEnd(); list.mAdvance()) walked.push_back(list.mGetCurrent().m_Points);
  EXPECT_EQ(walked, (std::vector<int>{700, 50, 30}));
  list.mAdvance();  // at the end already: stays there
  EXPECT_TRUE(list.mAtEnd());

  EXPECT_EQ(list.mPopFront().m_Points, 700);
  EXPECT_EQ(list.mCount(), 2);
  list.mClear();
  EXPECT_EQ(list.mCount(), 0);
  EXPECT_TRUE(list.mEntries().empty());
}

// The exception text is compared as well as its type, so the message must go on naming the method
// that refused. A plain EXPECT_THROW would not see the text.
TEST(ScoreEntryList, RefusesToReadPastItsEntries) {
  CScoreEntryList list;
  list.mRewind();
  try {
    list.mGetCurrent();
    ADD_FAILURE() << "read an entry of an empty list";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "CScoreEntryList::mGetCurrent()");
  }
  try {
    list.mPopFront();
    ADD_FAILURE() << "popped an empty list";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "CScoreEntryList::mPopFront()");
  }
  // A refused pop must not lower the count to -1.
  EXPECT_EQ(list.mCount(), 0);
}

// Popping removes the entry the cursor stands on. The cursor has to step to the next one, here
// from 2 to 1 and then to the end, or it would refer to an entry that is gone.
TEST(ScoreEntryList, ACursorOnAPoppedEntryMovesOn) {
  CScoreEntryList list;
  list.mPushFront(Entry(1));
  list.mPushFront(Entry(2));
  list.mRewind();
  list.mPopFront();
  EXPECT_EQ(list.mGetCurrent().m_Points, 1);
  list.mPopFront();
  EXPECT_TRUE(list.mAtEnd());
}

TEST(ScoreEntryList, CopiesAreDeepAndKeepTheOrder) {
  CScoreEntryList a;
  for (int p : {10, 20, 30}) a.mPushFront(Entry(p));
  // Three pushes give 30, 20, 10. Rewinding puts the cursor on 30 and advancing moves it to 20, a
  // position that differs from that of a fresh or rewound list.
  a.mRewind();
  a.mAdvance();
  CScoreEntryList b(a);
  EXPECT_EQ(PointsOf(b), (std::vector<int>{30, 20, 10}));
  EXPECT_EQ(b.mGetCurrent().m_Points, 20);  // the cursor is copied with its position
  // Takes 99 and then 30 off the copy. If the two lists shared their entries, the original would
  // lose its 30 as well.
  b.mPushFront(Entry(99));
  b.mPopFront();
  b.mPopFront();
  EXPECT_EQ(PointsOf(a), (std::vector<int>{30, 20, 10}));
  EXPECT_EQ(a.mGetCurrent().m_Points, 20);

  CScoreEntryList c;
  // The target already holds an entry, so assignment has to drop the 5 and not add to it.
  c.mPushFront(Entry(5));
  c = a;
  EXPECT_EQ(PointsOf(c), (std::vector<int>{30, 20, 10}));
  EXPECT_EQ(c.mCount(), 3);
  // Self-assignment must not clear the entries before copying them.
  c = c;
  EXPECT_EQ(PointsOf(c), (std::vector<int>{30, 20, 10}));
}

// If destroying an entry destroyed the next one in turn, 200000 entries would need as many nested
// calls and could exhaust the stack. Both lists are destroyed when the test returns, so finishing
// without a crash is part of the check.
TEST(ScoreEntryList, ALongListIsFreedWithoutDeepRecursion) {
  CScoreEntryList list;
  for (int i = 0; i < 200000; ++i) list.mPushFront(Entry(50));
  CScoreEntryList copy(list);
  EXPECT_EQ(copy.mCount(), 200000);
}

// The trick difference matters only to the overtrick and undertrick labels, where 1 takes the
// singular. The honours case passes -2 to show that the number stays out of its label.
struct LabelCase {
  int kind, trickDifference;
  const char* want;
};
const LabelCase kLabels[] = {
    {SE_OVERTRICKS, 1, "1 Overtrick"},
    {SE_OVERTRICKS, 3, "3 Overtricks"},
    {SE_SLAM_BONUS, 0, "Slam bonus"},
    {SE_DOUBLED_BONUS, 0, "Doubled bonus"},
    {SE_HONORS, -2, "Honors"},
    {SE_UNDERTRICKS, 1, "1 Undertrick"},
    {SE_UNDERTRICKS, 13, "13 Undertricks"},
    {SE_RUBBER_BONUS, 0, "Rubber bonus"},
};

TEST(ScoreEntryLabel, NamesEveryKind) {
  for (const auto& c : kLabels) {
    const sScoreEntry e(100, c.kind, 4, SPADES, 0, NORTH, c.trickDifference, 1);
    EXPECT_EQ(ScoreEntryLabel(e), c.want) << c.kind << " " << c.trickDifference;
  }
}

// ------------------------------------------------------------------------------------------
// Duplicate record

struct Play {
  int declarer, level, strain, tricks, doubled;
  bool nsVul = false, ewVul = false;
};

// Scores are North-South's whoever declares. The IMPs come from the first score minus the
// replay's, so a positive value goes to side 0 and a negative one to side 1 as a positive total.
struct BoardCase {
  const char* what;
  Play first, replay;
  int firstScore, replayScore, imps, impsSide0, impsSide1;
};

// The IMP results follow the standard scale. 420 - (-50) = 470 gives 10, -620 - (-100) = -520
// gives -11, 0 - 110 gives -3 and 120 - 90 gives 1. Equal scores still count as a compared board.
const BoardCase kBoards[] = {
    {"+420 against -50",
     {NORTH, 4, SPADES, 10, 0, false, false},
     {SOUTH, 4, SPADES, 9, 0, false, false},
     420,
     -50,
     10,
     10,
     0},
    {"equal results",
     {NORTH, 3, NOTRUMP, 9, 0, false, false},
     {NORTH, 3, NOTRUMP, 9, 0, false, false},
     400,
     400,
     0,
     0,
     0},
    {"the other side gains",
     {EAST, 4, HEARTS, 10, 0, false, true},
     {NORTH, 4, HEARTS, 9, 1, false, true},
     -620,
     -100,
     -11,
     0,
     11},
    {"passed out, then a part score",
     {NORTH, 0, CLUBS, 0, 0, true, true},
     {SOUTH, 2, CLUBS, 9, 0, true, true},
     0,
     110,
     -3,
     0,
     3},
    {"small difference",
     {NORTH, 1, NOTRUMP, 8, 0, false, false},
     {NORTH, 1, NOTRUMP, 7, 0, false, false},
     120,
     90,
     1,
     1,
     0},
};

void AddPlay(sDuplicateScore& s, const Play& p) {
  s.mAddDeal(p.declarer, p.level, p.strain, p.tricks, p.doubled, p.nsVul, p.ewVul);
}

// The first mAddDeal fills index 0 and leaves the board open; the second fills index 1 and makes
// the comparison. No board is counted until both scores are there.
TEST(DuplicateScore, ComparesAReplayWithItsFirstPlay) {
  for (const auto& c : kBoards) {
    sDuplicateScore s;
    AddPlay(s, c.first);
    EXPECT_TRUE(s.mIsWaitingForReplay()) << c.what;
    EXPECT_EQ(s.m_TableScore[0], c.firstScore) << c.what;
    EXPECT_EQ(s.m_BoardsCompared, 0) << c.what;
    AddPlay(s, c.replay);
    EXPECT_FALSE(s.mIsWaitingForReplay()) << c.what;
    EXPECT_EQ(s.m_TableScore[1], c.replayScore) << c.what;
    EXPECT_EQ(s.m_LastBoardImps, c.imps) << c.what;
    EXPECT_EQ(s.m_ImpTotals[0], c.impsSide0) << c.what;
    EXPECT_EQ(s.m_ImpTotals[1], c.impsSide1) << c.what;
    EXPECT_EQ(s.m_BoardsCompared, 1) << c.what;
  }
}

TEST(DuplicateScore, KeepsTheScoreParts) {
  sDuplicateScore s;
  // One club doubled with an overtrick, not vulnerable: 40 for the trick, 100 for the overtrick,
  // and a bonus of 50 for the part score plus 50 for the doubled contract, 240 in all.
  s.mAddDeal(NORTH, 1, CLUBS, 8, 1, false, false);
  EXPECT_EQ(s.m_TableScore[0], 240);
  EXPECT_EQ(s.m_TrickPoints[0], 40);
  EXPECT_EQ(s.m_OverUnderPoints[0], 100);
  EXPECT_EQ(s.m_BonusPoints[0], 100);
  // East goes two down vulnerable. The table score is +200 because it is North-South's, while the
  // over/under part is -200, as the declaring side sees it.
  s.mAddDeal(EAST, 3, NOTRUMP, 7, 0, false, true);
  EXPECT_EQ(s.m_TableScore[1], 200);
  EXPECT_EQ(s.m_TrickPoints[1], 0);
  EXPECT_EQ(s.m_OverUnderPoints[1], -200);
  EXPECT_EQ(s.m_BonusPoints[1], 0);
}

// Adding the expected IMPs of the five boards gives 10 + 1 = 11 for side 0 and 11 + 3 = 14 for
// side 1. The last result is overwritten each time, not added.
TEST(DuplicateScore, AccumulatesBoardByBoard) {
  sDuplicateScore s;
  for (const auto& c : kBoards) {
    AddPlay(s, c.first);
    AddPlay(s, c.replay);
  }
  EXPECT_EQ(s.m_BoardsCompared, 5);
  EXPECT_EQ(s.m_ImpTotals[0], 11);
  EXPECT_EQ(s.m_ImpTotals[1], 14);
  EXPECT_EQ(s.m_LastBoardImps, 1);
}

TEST(DuplicateScore, ClearingABoardKeepsTheTotalsAndClearingTotalsKeepsTheBoard) {
  sDuplicateScore s;
  AddPlay(s, kBoards[0].first);
  AddPlay(s, kBoards[0].replay);
  AddPlay(s, kBoards[2].first);  // a first play waiting for its replay

  // The two ways of clearing run on separate copies of the same mixed state: one board compared
  // for 10 IMPs, then another half played.
  sDuplicateScore board = s;
  board.mClearBoard();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(board.m_TableScore[i], 0);
    EXPECT_EQ(board.m_TrickPoints[i], 0);
    EXPECT_EQ(board.m_OverUnderPoints[i], 0);
    EXPECT_EQ(board.m_BonusPoints[i], 0);
  }
  // The last IMP result belongs to both halves of the record: clearing the board and clearing the
  // totals each reset it.
  EXPECT_EQ(board.m_LastBoardImps, 0);
  EXPECT_FALSE(board.m_WaitingForReplay);
  EXPECT_EQ(board.m_ImpTotals[0], 10);
  EXPECT_EQ(board.m_BoardsCompared, 1);

  sDuplicateScore totals = s;
  totals.mClearTotals();
  EXPECT_EQ(totals.m_ImpTotals[0], 0);
  EXPECT_EQ(totals.m_ImpTotals[1], 0);
  EXPECT_EQ(totals.m_BoardsCompared, 0);
  EXPECT_EQ(totals.m_LastBoardImps, 0);
  // The half-played board survives, so its replay can still be compared with the -620 after the
  // totals are reset.
  EXPECT_TRUE(totals.m_WaitingForReplay);
  EXPECT_EQ(totals.m_TableScore[0], -620);
}

TEST(DuplicateScore, RefusesAResultItCouldNotHold) {
  // Each play breaks one limit: 14 tricks, seat 4, level 8, strain 5, a doubling state of 3 and -1
  // tricks.
  const Play bad[] = {{NORTH, 4, SPADES, 14, 0, false, false}, {4, 3, NOTRUMP, 9, 0, false, false},
                      {NORTH, 8, CLUBS, 13, 0, false, false},  {NORTH, 3, 5, 9, 0, false, false},
                      {NORTH, 3, NOTRUMP, 9, 3, false, false}, {NORTH, 3, NOTRUMP, -1, 0, false, false}};
  for (const auto& p : bad) {
    sDuplicateScore s;
    // The refused play arrives while a replay is due. Afterwards the board must still be waiting
    // with its first score intact.
    AddPlay(s, kBoards[0].first);
    const sDuplicateScore before = s;
    EXPECT_THROW(AddPlay(s, p), std::out_of_range) << p.declarer << " " << p.level << " " << p.tricks;
    EXPECT_EQ(s, before);
  }
}

// ------------------------------------------------------------------------------------------
// Rubber record

const sRubberScore::sHonours kNoHonours{};

// Adds a deal without honours, so a test needs no card holdings and the above-the-line entries
// come from the contract alone.
void AddRubberDeal(sRubberScore& s, int declarer, int level, int strain, int tricks, int doubled = 0) {
  s.mAddDealWithHonours(declarer, level, strain, tricks, doubled, kNoHonours);
}

// Looks for at least one entry of this kind and amount, wherever it stands. Tests that care about
// order or number check mEntries or mCount as well.
bool HasEntry(const sRubberScore& s, int side, int kind, int points) {
  for (const auto& e : s.m_AboveTheLine[side].mEntries())
    if (e.m_Kind == kind && e.m_Points == points) return true;
  return false;
}

// Two hearts with nine tricks splits into 2 x 30 = 60 below the line and 30 above, while the
// rubber points hold the sum of 90. Part scores are indexed by side, game and entry, so this one
// is the first entry of game 0.
TEST(RubberScore, APartScoreGoesBelowTheLineAndOvertricksAbove) {
  sRubberScore s;
  AddRubberDeal(s, NORTH, 2, HEARTS, 9);
  EXPECT_EQ(s.mGetNSValue(), 60);
  EXPECT_EQ(s.mGetEWValue(), 0);
  EXPECT_FALSE(s.mGetNSFlag());
  EXPECT_EQ(s.m_PartScores[0][0][0], (sPartScoreEntry{60, 2, HEARTS, 0, NORTH, 1}));
  EXPECT_EQ(s.m_PartScores[0][0][1].m_Points, 0);
  ASSERT_EQ(s.m_AboveTheLine[0].mCount(), 1);
  EXPECT_EQ(s.m_AboveTheLine[0].mEntries()[0], sScoreEntry(30, SE_OVERTRICKS, 2, HEARTS, 0, NORTH, 1, 1));
  EXPECT_EQ(s.m_RubberPoints[0], 90);
  EXPECT_EQ(s.m_GamesPlayed, 0);
  EXPECT_EQ(s.m_DealsPlayed, 1);
}

TEST(RubberScore, PartScoresAddUpToAGame) {
  sRubberScore s;
  AddRubberDeal(s, NORTH, 2, HEARTS, 8);
  AddRubberDeal(s, EAST, 1, SPADES, 7);
  // 60 + 40 reaches 100 below the line and closes the game. Both running values fall to zero, yet
  // the entries of that game stay on the sheet, including East-West's 30.
  AddRubberDeal(s, SOUTH, 2, CLUBS, 8);
  EXPECT_TRUE(s.mGetNSFlag());
  EXPECT_FALSE(s.mGetEWFlag());
  EXPECT_EQ(s.mGetNSValue(), 0);
  EXPECT_EQ(s.mGetEWValue(), 0);  // the opponents' part score no longer counts
  EXPECT_EQ(s.m_GamesPlayed, 1);
  EXPECT_EQ(s.m_PartScores[0][0][1], (sPartScoreEntry{40, 2, CLUBS, 0, SOUTH, 3}));
  EXPECT_EQ(s.m_PartScores[1][0][0].m_Points, 30);
  EXPECT_FALSE(s.m_RubberOver);
  AddRubberDeal(s, WEST, 3, DIAMONDS, 9);
  // The game index has moved on to 1, so East-West's next part score starts at entry 0 of the
  // second game and does not follow the 30 in the first.
  EXPECT_EQ(s.m_PartScores[1][1][0], (sPartScoreEntry{60, 3, DIAMONDS, 0, WEST, 4}));
  EXPECT_EQ(s.mGetEWValue(), 60);
}

struct RubberEndCase {
  const char* what;
  std::vector<Play> deals;  // only declarer, level, strain, tricks, doubled are used
  int winner, bonus;
  int points0, points1;
};

// The first rubber is 120 + 100 + 700 = 920. In the second, East-West get 120 + 100 + 30 for the
// overtrick + 500 = 750 against 100. In the third, part scores of 40 and 60 build the second game,
// giving 120 + 100 + 700.
const RubberEndCase kRubberEnds[] = {
    {"two games to none", {{NORTH, 4, SPADES, 10, 0}, {SOUTH, 3, NOTRUMP, 9, 0}}, 0, 700, 920, 0},
    {"two games to one",
     {{EAST, 4, HEARTS, 10, 0}, {NORTH, 5, CLUBS, 11, 0}, {WEST, 3, NOTRUMP, 10, 0}},
     1,
     500,
     100,
     750},
    {"a game and part scores",
     {{NORTH, 4, HEARTS, 10, 0}, {SOUTH, 2, DIAMONDS, 8, 0}, {NORTH, 3, CLUBS, 9, 0}},
     0,
     700,
     920,
     0},
};

TEST(RubberScore, TheSecondGameEndsTheRubber) {
  for (const auto& c : kRubberEnds) {
    sRubberScore s;
    for (const auto& d : c.deals) AddRubberDeal(s, d.declarer, d.level, d.strain, d.tricks, d.doubled);
    EXPECT_TRUE(s.mIsRubberOver()) << c.what;
    EXPECT_TRUE(HasEntry(s, c.winner, SE_RUBBER_BONUS, c.bonus)) << c.what;
    EXPECT_EQ(s.m_RubberPoints[0], c.points0) << c.what;
    EXPECT_EQ(s.m_RubberPoints[1], c.points1) << c.what;
    EXPECT_EQ(s.m_RubbersPlayed, 1) << c.what;
    EXPECT_EQ(s.m_RubbersWon[c.winner], 1) << c.what;
    EXPECT_EQ(s.m_RubbersWon[1 - c.winner], 0) << c.what;
    // The margin is the winner's points minus the loser's: 750 - 100 = 650 in the second case.
    EXPECT_EQ(s.m_WonMargins[c.winner], c.winner == 0 ? c.points0 - c.points1 : c.points1 - c.points0) << c.what;
    EXPECT_EQ(s.m_TotalPoints[0], c.points0) << c.what;
    EXPECT_EQ(s.m_TotalPoints[1], c.points1) << c.what;
    // Vulnerability ends with the rubber, although its entries remain on the sheet.
    EXPECT_FALSE(s.mGetNSFlag()) << c.what;
    EXPECT_FALSE(s.mGetEWFlag()) << c.what;
    // The finished rubber stays visible until the next deal.
    EXPECT_GT(s.m_AboveTheLine[c.winner].mCount(), 0) << c.what;
  }
}

TEST(RubberScore, TheNextDealStartsANewRubberAndKeepsTheTotals) {
  sRubberScore s;
  AddRubberDeal(s, NORTH, 4, SPADES, 10);
  AddRubberDeal(s, SOUTH, 3, NOTRUMP, 9);
  ASSERT_TRUE(s.m_RubberOver);
  // The new rubber begins inside this call, before the deal is scored: it counts as deal 1, and
  // its 20 points go to game 0 on a cleared sheet.
  AddRubberDeal(s, EAST, 1, CLUBS, 7);
  EXPECT_FALSE(s.m_RubberOver);
  EXPECT_EQ(s.m_DealsPlayed, 1);
  EXPECT_EQ(s.m_GamesPlayed, 0);
  EXPECT_EQ(s.m_AboveTheLine[0].mCount(), 0);
  EXPECT_EQ(s.m_PartScores[0][0][0].m_Points, 0);
  // The second game of the old rubber must be cleared too, not just the first.
  EXPECT_EQ(s.m_PartScores[0][1][0].m_Points, 0);
  EXPECT_EQ(s.m_PartScores[1][0][0], (sPartScoreEntry{20, 1, CLUBS, 0, EAST, 1}));
  EXPECT_EQ(s.m_RubberPoints[0], 0);
  EXPECT_EQ(s.m_RubberPoints[1], 20);
  EXPECT_EQ(s.m_TotalPoints[0], 920);
  EXPECT_EQ(s.m_RubbersWon[0], 1);
  EXPECT_EQ(s.m_RubbersPlayed, 1);
}

TEST(RubberScore, ARubberIsCreditedToTheSideWithMorePoints) {
  sRubberScore s;
  AddRubberDeal(s, NORTH, 4, SPADES, 6, 1);  // four down doubled, not vulnerable: 800 to East-West
  AddRubberDeal(s, NORTH, 3, NOTRUMP, 9);
  AddRubberDeal(s, SOUTH, 3, NOTRUMP, 9);
  ASSERT_TRUE(s.m_RubberOver);
  EXPECT_EQ(s.m_RubberPoints[0], 100 + 100 + 700);
  EXPECT_EQ(s.m_RubberPoints[1], 800);
  EXPECT_EQ(s.m_RubbersWon[0], 1);
  EXPECT_EQ(s.m_WonMargins[0], 100);

  sRubberScore t;
  // Redoubled undertricks cost 200, 400 and 400, then 600 for each of the other ten: 7000 for
  // East-West. North-South still win both games and the 700 bonus, yet their 900 points lose the
  // rubber by 6100.
  AddRubberDeal(t, NORTH, 7, NOTRUMP, 0, 2);  // thirteen down redoubled, not vulnerable
  AddRubberDeal(t, NORTH, 3, NOTRUMP, 9);
  AddRubberDeal(t, SOUTH, 3, NOTRUMP, 9);
  ASSERT_TRUE(t.m_RubberOver);
  EXPECT_EQ(t.m_RubbersWon[0], 0);
  EXPECT_EQ(t.m_RubbersWon[1], 1);
  EXPECT_EQ(t.m_WonMargins[1], 7000 - 900);
  EXPECT_EQ(t.m_RubbersPlayed, 1);
}

TEST(RubberScore, UndertricksGoToTheDefendersAtTheDeclarersVulnerability) {
  sRubberScore s;
  AddRubberDeal(s, EAST, 4, HEARTS, 10);  // East-West vulnerable now
  // Two down doubled costs 200 + 300 = 500 when vulnerable, against 300 otherwise, so the game won
  // on the first deal must count here. The entry goes on the defenders' list but still names West
  // as declarer.
  AddRubberDeal(s, WEST, 4, SPADES, 8, 1);
  const sScoreEntry want(500, SE_UNDERTRICKS, 4, SPADES, 1, WEST, 2, 2);
  ASSERT_EQ(s.m_AboveTheLine[0].mCount(), 1);
  EXPECT_EQ(s.m_AboveTheLine[0].mEntries()[0], want);
  EXPECT_EQ(s.m_RubberPoints[0], 500);
  EXPECT_EQ(s.mGetEWValue(), 0);
  EXPECT_EQ(s.m_DealsPlayed, 2);
}

TEST(RubberScore, BonusesOfMadeContracts) {
  sRubberScore s;
  AddRubberDeal(s, NORTH, 1, CLUBS, 7, 1);
  EXPECT_EQ(s.mGetNSValue(), 40);
  EXPECT_TRUE(HasEntry(s, 0, SE_DOUBLED_BONUS, 50));
  EXPECT_EQ(s.m_AboveTheLine[0].mCount(), 1);  // no overtricks, no part-score bonus

  sRubberScore r;
  // Two diamonds redoubled is 2 x 20 x 4 = 160 below the line. The contract bonus is 100 and the
  // redoubled overtrick, not vulnerable, is worth 200.
  AddRubberDeal(r, SOUTH, 2, DIAMONDS, 9, 2);  // 160 below: a game
  EXPECT_TRUE(r.mGetNSFlag());
  EXPECT_TRUE(HasEntry(r, 0, SE_DOUBLED_BONUS, 100));
  EXPECT_TRUE(HasEntry(r, 0, SE_OVERTRICKS, 200));
  EXPECT_EQ(r.m_RubberPoints[0], 160 + 100 + 200);

  sRubberScore slam;
  AddRubberDeal(slam, EAST, 3, NOTRUMP, 9);
  // Three notrump has already made East-West vulnerable, which raises the small slam from 500 to
  // 750. The second game without reply adds 700.
  AddRubberDeal(slam, WEST, 6, SPADES, 12);  // vulnerable small slam ends the rubber
  EXPECT_TRUE(HasEntry(slam, 1, SE_SLAM_BONUS, 750));
  EXPECT_TRUE(HasEntry(slam, 1, SE_RUBBER_BONUS, 700));
  // Newest first: the rubber bonus was added after the slam bonus.
  const auto entries = slam.m_AboveTheLine[1].mEntries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].m_Kind, SE_RUBBER_BONUS);
  EXPECT_EQ(entries[1].m_Kind, SE_SLAM_BONUS);

  sRubberScore grand;
  // A grand slam at the first deal is scored not vulnerable, hence 1000 and not 1500.
  AddRubberDeal(grand, NORTH, 7, CLUBS, 13);
  EXPECT_TRUE(HasEntry(grand, 0, SE_SLAM_BONUS, 1000));
}

TEST(RubberScore, APassedOutDealOnlyCounts) {
  sRubberScore s;
  AddRubberDeal(s, NORTH, 2, HEARTS, 9);
  sRubberScore before = s;
  // Seat 4 and strain 5 would be refused for a real contract. At level 0 neither is used, so the
  // call succeeds and just the deal count moves.
  AddRubberDeal(s, 4, 0, 5, 0);
  before.m_DealsPlayed = 2;
  EXPECT_EQ(s, before);
}

// Holdings per seat in the trump suit (or every suit's ace at notrump).
struct HonoursCase {
  const char* what;
  int strain;
  int holdings[4][4];  // [seat][suit]
  int seat, points;
};

// Each rank is one bit, so OR-ing them gives a holding with all five honours.
constexpr int AKQJT = ACE | KING | QUEEN | JACK | TEN;
// Five trump honours in one hand earn 150 and four earn 100; at notrump only four aces in one hand
// count. The case with a lone ten at North checks that the search goes on past the first hand that
// holds an honour.
const HonoursCase kHonours[] = {
    {"four aces at notrump", NOTRUMP, {{0, 0, 0, 0}, {ACE, ACE, ACE, ACE}, {}, {}}, EAST, 150},
    {"three aces at notrump", NOTRUMP, {{ACE, ACE, ACE, 0}, {0, 0, 0, ACE}, {}, {}}, 4, 0},
    {"five trump honours", SPADES, {{}, {}, {0, 0, 0, AKQJT}, {}}, SOUTH, 150},
    {"four trump honours", HEARTS, {{}, {}, {}, {0, 0, ACE | KING | QUEEN | TEN, 0}}, WEST, 100},
    {"one honour, then four", CLUBS, {{TEN, 0, 0, 0}, {ACE | KING | QUEEN | JACK, 0, 0, 0}, {}, {}}, EAST, 100},
    {"split three and two", DIAMONDS, {{0, ACE | KING | QUEEN, 0, 0}, {0, JACK | TEN, 0, 0}, {}, {}}, 4, 0},
    {"split two, two and one", SPADES, {{0, 0, 0, ACE | KING}, {0, 0, 0, QUEEN | JACK}, {0, 0, 0, TEN}, {}}, 4, 0},
    {"honours outside the trump suit", HEARTS, {{AKQJT, 0, 0, 0}, {}, {}, {}}, 4, 0},
};

TEST(RubberScore, FindsHonoursInTheDeal) {
  for (const auto& c : kHonours) {
    CFixedLenVecPlayer4<sHand> hands;
    for (int seat = 0; seat < 4; ++seat)
      for (int suit = 0; suit < 4; ++suit) hands[seat].m_holdings[suit] = c.holdings[seat][suit];
    const auto found = sRubberScore::mFindHonours(c.strain, hands);
    EXPECT_EQ(found.m_Points, c.points) << c.what;
    // With no honours found, only the points are checked and the seat is left open.
    if (c.points != 0) {
      EXPECT_EQ(found.m_Seat, c.seat) << c.what;
    }
  }
}

TEST(RubberScore, HonoursBelongToTheHoldersSideEvenWhenDefending) {
  CDeal deal;
  deal.mHand(EAST).m_holdings[HEARTS] = AKQJT;
  sRubberScore s;
  // Nine tricks at four hearts is one down for 50. East's five trump honours add 150, making 200
  // for the defending side.
  s.mAddDeal(NORTH, 4, HEARTS, 9, 0, deal);  // North one down; East holds the honours
  EXPECT_TRUE(HasEntry(s, 1, SE_HONORS, 150));
  EXPECT_TRUE(HasEntry(s, 1, SE_UNDERTRICKS, 50));
  EXPECT_EQ(s.m_RubberPoints[1], 200);
  const auto entries = s.m_AboveTheLine[1].mEntries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].m_Kind, SE_HONORS);
  // An honours entry stores tricks minus tricks needed, 9 - 10 = -1, whereas an undertrick entry
  // stores its count as a positive number.
  EXPECT_EQ(entries[0].m_TrickDifference, -1);

  CDeal aces;
  for (int suit = 0; suit < 4; ++suit) aces.mHand(SOUTH).m_holdings[suit] = ACE;
  sRubberScore t;
  t.mAddDeal(SOUTH, 3, NOTRUMP, 9, 0, aces);
  EXPECT_TRUE(HasEntry(t, 0, SE_HONORS, 150));
  EXPECT_EQ(t.m_RubberPoints[0], 100 + 150);
  sRubberScore passed;
  passed.mAddDeal(SOUTH, 0, NOTRUMP, 0, 0, aces);  // a passed-out deal has no honours
  EXPECT_EQ(passed.m_RubberPoints[0], 0);
  EXPECT_EQ(passed.m_DealsPlayed, 1);
}

TEST(RubberScore, RefusesADealItHasNoRoomFor) {
  sRubberScore full;
  // Five part scores of 20 would already make a game, so this state is set by hand: it is the way
  // to fill all the entries of one game.
  for (int e = 0; e < 5; ++e) full.m_PartScores[0][0][e] = {20, 1, CLUBS, 0, NORTH, e + 1};
  full.m_DealsPlayed = 5;
  sRubberScore beyond;
  // Games are indexed 0 to 2, so a fourth game has no place on the sheet.
  beyond.m_GamesPlayed = 3;
  sRubberScore fine;
  AddRubberDeal(fine, NORTH, 2, HEARTS, 9);

  // Holds a pointer, so the deal is tried on the record itself and any change shows when it is
  // compared with the copy. The cases on the valid record must fail through their arguments alone.
  struct Case {
    const char* what;
    sRubberScore* record;
    Play play;
  } cases[] = {
      {"no free part-score entry", &full, {NORTH, 1, CLUBS, 7, 0}},
      {"game index beyond the rubber", &beyond, {NORTH, 1, CLUBS, 7, 0}},
      {"too many tricks", &fine, {NORTH, 4, SPADES, 14, 0}},
      {"no declarer", &fine, {4, 4, SPADES, 10, 0}},
      {"level beyond seven", &fine, {NORTH, 8, SPADES, 13, 0}},
      {"no such strain", &fine, {NORTH, 4, 5, 10, 0}},
      {"no such doubled state", &fine, {NORTH, 4, SPADES, 10, 3}},
  };
  for (auto& c : cases) {
    const sRubberScore before = *c.record;
    try {
      AddRubberDeal(*c.record, c.play.declarer, c.play.level, c.play.strain, c.play.tricks, c.play.doubled);
      ADD_FAILURE() << c.what;
    } catch (const std::out_of_range& e) {
      // The message names mAddDeal even though AddRubberDeal calls mAddDealWithHonours.
      EXPECT_STREQ(e.what(), "sRubberScore::mAddDeal()") << c.what;
    }
    EXPECT_EQ(*c.record, before) << c.what;
  }
  // Honours must be worth 100 or 150 and belong to a seat.
  const sRubberScore::sHonours badHonours[] = {{NORTH, 120}, {4, 100}, {-1, 150}, {EAST, -100}};
  for (const auto& h : badHonours) {
    const sRubberScore before = fine;
    EXPECT_THROW(fine.mAddDealWithHonours(NORTH, 3, NOTRUMP, 9, 0, h), std::out_of_range)
        << h.m_Seat << " " << h.m_Points;
    EXPECT_EQ(fine, before);
  }
  // A defeated contract needs no part-score entry.
  AddRubberDeal(full, EAST, 3, NOTRUMP, 8);
  EXPECT_EQ(full.m_RubberPoints[0], 50);
}

TEST(RubberScore, StartingANewRubberKeepsTheSeriesTotals) {
  sRubberScore s;
  AddRubberDeal(s, NORTH, 4, SPADES, 10);
  AddRubberDeal(s, SOUTH, 3, NOTRUMP, 9);
  // Two hearts with nine tricks leaves 60 below and 30 above in the second rubber, so
  // mStartNewRubber is called on an unfinished rubber and has something to clear.
  AddRubberDeal(s, EAST, 2, HEARTS, 9);
  s.mStartNewRubber();
  EXPECT_FALSE(s.m_RubberOver);
  EXPECT_EQ(s.m_DealsPlayed, 0);
  EXPECT_EQ(s.m_GamesPlayed, 0);
  EXPECT_EQ(s.m_AboveTheLine[0].mCount() + s.m_AboveTheLine[1].mCount(), 0);
  EXPECT_EQ(s.m_RubberPoints[1], 0);
  EXPECT_EQ(s.mGetEWValue(), 0);
  EXPECT_EQ(s.m_PartScores[1][0][0].m_Points, 0);
  EXPECT_EQ(s.m_TotalPoints[0], 920);
  EXPECT_EQ(s.m_RubbersWon[0], 1);
  EXPECT_EQ(s.m_RubbersPlayed, 1);
}

TEST(RubberScore, CopiesAreDeep) {
  sRubberScore a;
  AddRubberDeal(a, NORTH, 2, HEARTS, 9);
  AddRubberDeal(a, EAST, 3, NOTRUMP, 8);
  sRubberScore b;
  b = a;
  EXPECT_EQ(b, a);
  // The copy gains a part score and an overtrick entry. The original must keep its two entries, 30
  // for the overtrick and 50 for East's undertrick.
  AddRubberDeal(b, SOUTH, 4, SPADES, 11);
  EXPECT_EQ(a.m_AboveTheLine[0].mCount(), 2);
  EXPECT_EQ(a.m_PartScores[0][0][1].m_Points, 0);
  EXPECT_EQ(a.m_DealsPlayed, 2);
  const sRubberScore c(b);
  EXPECT_EQ(c, b);
  b = b;
  EXPECT_EQ(c, b);
}

// ------------------------------------------------------------------------------------------
// Text form

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Text(const sRubberScore& s) {
  std::ostringstream out;
  WriteRubberScore(out, s);
  return out.str();
}

std::string Text(const sDuplicateScore& s) {
  std::ostringstream out;
  WriteDuplicateScore(out, s);
  return out.str();
}

// The replay slot still holds the fifth board's 90 while the first slot already has the -620 of a
// new board. A saved record must be able to carry such a half-played state.
sDuplicateScore SomeDuplicateScore() {
  sDuplicateScore s;
  for (const auto& c : kBoards) {
    AddPlay(s, c.first);
    AddPlay(s, c.replay);
  }
  AddPlay(s, kBoards[2].first);
  return s;
}

// Three deals: an overtrick entry for North-South, an undertrick and an honours entry for
// East-West, and two part scores.
sRubberScore SomeRubberScore() {
  sRubberScore s;
  AddRubberDeal(s, NORTH, 2, HEARTS, 9);
  // Eight tricks at three clubs is one down. East-West get 50 for that and 100 for East's honours,
  // the newer entry being the honours.
  s.mAddDealWithHonours(SOUTH, 3, CLUBS, 8, 0, sRubberScore::sHonours{EAST, 100});
  AddRubberDeal(s, WEST, 1, NOTRUMP, 7);
  return s;
}

TEST(ScoreText, DuplicateRecordRoundTrips) {
  const sDuplicateScore s = SomeDuplicateScore();
  const std::string text = Text(s);
  const auto lines = Lines(text);
  // Five pairs of values come first: table scores, trick, over/under and bonus points, and IMP
  // totals. The last board's IMPs, the board count and the waiting flag bring it to 13.
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "-620");  // the first play waiting for its replay
  EXPECT_EQ(lines[1], "90");    // the replay of the board before
  EXPECT_EQ(lines[12], "1");
  sDuplicateScore back;
  std::istringstream in(text);
  EXPECT_TRUE(ReadDuplicateScore(in, back));
  EXPECT_EQ(back, s);
}

TEST(ScoreText, RubberRecordRoundTripsWithItsListsInOrder) {
  const sRubberScore s = SomeRubberScore();
  ASSERT_EQ(s.m_AboveTheLine[0].mCount() + s.m_AboveTheLine[1].mCount(), 3);
  const std::string text = Text(s);
  const auto lines = Lines(text);
  // A rubber text has 198 lines without entries: 4 for flags and running values, 2 x 3 x 5 x 6 =
  // 180 for part scores, 2 entry counts and 12 for totals and counters. Each entry adds 8 lines,
  // so three add 24.
  ASSERT_EQ(lines.size(), 198u + 24u);
  EXPECT_EQ(lines[2], "60");   // North-South below the line
  EXPECT_EQ(lines[3], "40");   // East-West below the line
  EXPECT_EQ(lines[4], "60");   // first part score of North-South
  EXPECT_EQ(lines[184], "1");  // North-South's single entry
  EXPECT_EQ(lines[193], "2");  // East-West's two entries, honours first
  EXPECT_EQ(lines[194], "100");
  EXPECT_EQ(lines[195], std::to_string(SE_HONORS));

  sRubberScore back;
  // The target starts with other scores, so a reader that merged or appended would not give back
  // an equal record.
  AddRubberDeal(back, EAST, 4, SPADES, 12);  // whatever the target held is replaced
  std::istringstream in(text);
  EXPECT_TRUE(ReadRubberScore(in, back));
  EXPECT_EQ(back, s);
  EXPECT_EQ(back.m_AboveTheLine[1].mEntries(), s.m_AboveTheLine[1].mEntries());
  EXPECT_EQ(Text(back), text);
}

TEST(ScoreText, AFreePartScoreEntryIsWrittenAsZeros) {
  sRubberScore s;
  // Points of 0 mark an entry as free, whatever its other fields hold.
  s.m_PartScores[1][2][4] = {0, 3, SPADES, 2, WEST, 9};
  const auto lines = Lines(Text(s));
  const size_t first = 4 + ((1 * 3 + 2) * 5 + 4) * 6;
  for (size_t i = first; i < first + 6; ++i) EXPECT_EQ(lines[i], "0") << i;
  std::istringstream in(Text(s));
  sRubberScore back;
  EXPECT_TRUE(ReadRubberScore(in, back));
  // The record read back has zeros where the original has a level and a deal, so equality has to
  // ignore the other fields of a free entry.
  EXPECT_EQ(back, s);
}

TEST(ScoreText, AFinishedRubberRoundTrips) {
  sRubberScore s;
  AddRubberDeal(s, EAST, 4, HEARTS, 10);
  AddRubberDeal(s, NORTH, 5, CLUBS, 11);
  AddRubberDeal(s, WEST, 3, NOTRUMP, 10);
  ASSERT_TRUE(s.m_RubberOver);
  // Three games played is accepted here because the rubber is over. In an unfinished rubber the
  // same value would point past the last game.
  ASSERT_EQ(s.m_GamesPlayed, 3);
  std::istringstream in(Text(s));
  sRubberScore back;
  EXPECT_TRUE(ReadRubberScore(in, back));
  EXPECT_EQ(back, s);
  // The flag that the rubber is over must survive reading, since it makes this deal open a new
  // rubber.
  AddRubberDeal(back, NORTH, 1, CLUBS, 7);  // and it can go on
  EXPECT_EQ(back.m_DealsPlayed, 1);
}

// Replaces line `index` of a text (or cuts the text there when value is null).
std::string Damage(const std::string& text, size_t index, const char* value) {
  auto lines = Lines(text);
  if (value == nullptr)
    lines.resize(index);
  else
    lines.at(index) = value;
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// A case changes one line and leaves the rest valid, so the refusal can be traced to that value.
// Within a part score the lines are points, level, strain, doubling, declarer and deal; an entry
// has points, kind, level, strain, doubling, declarer, trick difference and deal.
struct DamageCase {
  const char* what;
  size_t line;
  const char* value;  // null: the text ends before this line
};

// Lines of SomeRubberScore's text: 0-1 flags, 2-3 below the line, 4-183 part scores,
// 184 the North-South count, 185-192 its entry, 193 the East-West count, 194-209 its entries,
// 210-221 the totals and counters.
const DamageCase kRubberDamage[] = {
    {"a flag that is neither 0 nor 1", 0, "2"},
    {"a negative below-the-line score", 2, "-10"},
    {"a below-the-line score that is a game", 3, "100"},
    {"part-score points that no contract scores", 4, "55"},
    {"a part score without a level", 5, "0"},
    {"a part score of the other side's declarer", 8, "1"},
    {"a part score without a deal", 9, "0"},
    {"a free entry with other fields set", 11, "3"},
    {"a negative entry count", 184, "-1"},
    {"an entry count past the text", 184, "5"},
    {"a huge entry count", 184, "2000000000"},
    {"an entry of no points", 185, "0"},
    {"an entry of an unknown kind", 186, "6"},
    {"an entry with level 8", 187, "8"},
    {"an entry with strain 5", 188, "5"},
    {"an entry redoubled twice", 189, "3"},
    {"an entry without a declarer", 190, "4"},
    {"an entry with a trick difference of 14", 191, "14"},
    {"an entry of a deal not yet played", 192, "4"},
    {"a count past the text for the second side", 193, "3"},
    {"a negative rubber total", 210, "-5"},
    {"a total beyond any series", 214, "1500000000"},
    {"more rubbers won than played", 216, "1"},
    {"a rubber-over flag of 7", 218, "7"},
    {"a game index beyond the rubber", 220, "3"},
    {"a deal count below the entries' deals", 221, "2"},
    {"text that is no number", 100, "abc"},
    {"a number beyond int", 213, "99999999999999999999"},
    {"a text cut short in the part scores", 50, nullptr},
    {"a text cut short in the entries", 200, nullptr},
    {"a text without its last line", 221, nullptr},
    {"an empty text", 0, nullptr},
};

TEST(ScoreText, ADamagedRubberTextFailsAndLeavesTheRecordAlone) {
  const std::string good = Text(SomeRubberScore());
  ASSERT_EQ(Lines(good).size(), 222u);
  sRubberScore target;
  // The target holds scores of its own, and it is reused for all the cases. A reader that stored
  // values before the whole text had passed would change it.
  AddRubberDeal(target, EAST, 2, SPADES, 10);
  const sRubberScore before = target;
  for (const auto& c : kRubberDamage) {
    std::istringstream in(Damage(good, c.line, c.value));
    EXPECT_FALSE(ReadRubberScore(in, target)) << c.what;
    EXPECT_EQ(target, before) << c.what;
  }
}

TEST(ScoreText, FivePartScoresInTheCurrentGameAreRefused) {
  sRubberScore s;
  for (int e = 0; e < 4; ++e) AddRubberDeal(s, NORTH, 1, CLUBS, 7);  // 80 below the line
  std::string text = Text(s);
  // Fill the fifth entry of North-South's first game by hand: 100 below the line is no longer
  // a part score, so the reader must not take it.
  const size_t fifth = 4 + 4 * 6;
  auto damaged = Damage(Damage(Damage(text, fifth, "20"), fifth + 1, "1"), fifth + 5, "4");
  damaged = Damage(damaged, fifth + 4, "2");
  sRubberScore target;
  std::istringstream in(damaged);
  EXPECT_FALSE(ReadRubberScore(in, target));
  EXPECT_EQ(target, sRubberScore());
  std::istringstream ok(text);
  EXPECT_TRUE(ReadRubberScore(ok, target));
}

// Records whose values each pass their own range but do not fit together: every one of them
// would be taken and then break a later deal (a game index past the rubber, a sixth part score).
TEST(ScoreText, ARubberThatCannotGoOnIsRefused) {
  sRubberScore nsGame;
  AddRubberDeal(nsGame, NORTH, 4, SPADES, 10);  // North-South vulnerable, one game played
  sRubberScore partScores;
  for (int e = 0; e < 4; ++e) AddRubberDeal(partScores, NORTH, 1, CLUBS, 7);  // 80 below the line
  sRubberScore finished;
  AddRubberDeal(finished, EAST, 4, HEARTS, 10);
  AddRubberDeal(finished, NORTH, 5, CLUBS, 11);
  AddRubberDeal(finished, WEST, 3, NOTRUMP, 10);
  struct Case {
    const char* what;
    const sRubberScore* score;
    // The lines after the entries move with the number of entries, so the count of games played is
    // addressed from the end.
    int line;  // from the end when negative
    const char* value;
  };
  const Case cases[] = {
      {"two games played with one side vulnerable", &nsGame, -2, "2"},
      {"one game played with both sides vulnerable", &nsGame, 1, "1"},
      {"no game played with a side vulnerable", &partScores, 1, "1"},
      {"nothing below the line over four part scores", &partScores, 2, "0"},
      {"more below the line than the part scores", &partScores, 2, "90"},
      {"a finished rubber still vulnerable", &finished, 0, "1"},
  };
  for (const auto& c : cases) {
    const std::string text = Text(*c.score);
    std::istringstream good(text);
    sRubberScore back;
    // The unchanged text must be readable first, or the later refusal would prove nothing about
    // the changed line.
    ASSERT_TRUE(ReadRubberScore(good, back)) << c.what;
    const size_t line = c.line < 0 ? Lines(text).size() + c.line : static_cast<size_t>(c.line);
    std::istringstream in(Damage(text, line, c.value));
    sRubberScore target;
    EXPECT_FALSE(ReadRubberScore(in, target)) << c.what;
    EXPECT_EQ(target, sRubberScore()) << c.what;
  }
}

// Some limits come from the scoring rules. Overtricks bring at most 6 x 400 = 2400, and bonuses at
// most 500 + 1500 + 100 = 2100. In the fraction case, reading an int stops at the point, and what
// is left is no number.
const DamageCase kDuplicateDamage[] = {
    {"a table score beyond any deal", 0, "8000"},
    {"negative trick points", 2, "-30"},
    {"overtricks beyond any deal", 4, "2500"},
    {"a bonus beyond any deal", 6, "2200"},
    {"negative IMP totals", 8, "-1"},
    {"an IMP result beyond the scale", 10, "25"},
    {"a negative board count", 11, "-3"},
    {"a flag of 2", 12, "2"},
    {"a number with a fraction", 5, "1.5x"},
    {"a text without its flag", 12, nullptr},
    {"an empty text", 0, nullptr},
};

TEST(ScoreText, ADamagedDuplicateTextFailsAndLeavesTheRecordAlone) {
  const std::string good = Text(SomeDuplicateScore());
  sDuplicateScore target;
  AddPlay(target, kBoards[0].first);
  const sDuplicateScore before = target;
  for (const auto& c : kDuplicateDamage) {
    std::istringstream in(Damage(good, c.line, c.value));
    EXPECT_FALSE(ReadDuplicateScore(in, target)) << c.what;
    EXPECT_EQ(target, before) << c.what;
  }
}

TEST(ScoreText, AFailedStreamReadsNothing) {
  // The stream holds two valid records, so only the fail state set beforehand can make the reads
  // fail.
  std::istringstream in(Text(SomeDuplicateScore()) + Text(SomeRubberScore()));
  in.setstate(std::ios::failbit);
  sDuplicateScore d;
  sRubberScore r;
  EXPECT_FALSE(ReadDuplicateScore(in, d));
  EXPECT_FALSE(ReadRubberScore(in, r));
  EXPECT_EQ(d, sDuplicateScore());
  EXPECT_EQ(r, sRubberScore());
}

TEST(ScoreText, AnyWhiteSpaceSeparatesTheValues) {
  std::string text = Text(SomeDuplicateScore());
  // Turning newlines into blanks puts the whole record on one line, so the reader may not depend
  // on line ends.
  for (char& c : text)
    if (c == '\n') c = ' ';
  sDuplicateScore back;
  std::istringstream in(text);
  EXPECT_TRUE(ReadDuplicateScore(in, back));
  EXPECT_EQ(back, SomeDuplicateScore());
}

TEST(SavedScore, StartsWithTheScoringKind) {
  std::ostringstream dup, rub;
  WriteSavedScore(dup, SomeDuplicateScore());
  WriteSavedScore(rub, SomeRubberScore());
  // One line for the kind and 13 for the duplicate record.
  EXPECT_EQ(Lines(dup.str()).size(), 14u);
  EXPECT_EQ(Lines(dup.str())[0], "0");
  EXPECT_EQ(Lines(rub.str())[0], "1");

  std::istringstream in(rub.str());
  // Reading the kind leaves the stream at the start of the record, so the matching reader can go
  // on from there.
  ASSERT_EQ(ReadSavedScoreKind(in), SAVED_SCORE_RUBBER);
  sRubberScore back;
  EXPECT_TRUE(ReadRubberScore(in, back));
  EXPECT_EQ(back, SomeRubberScore());
}

TEST(SavedScore, RefusesAnUnknownKind) {
  for (const char* text : {"2\n0\n", "-1\n", "x\n", ""}) {
    std::istringstream in(text);
    EXPECT_EQ(ReadSavedScoreKind(in), -1) << text;
    // An unknown kind also leaves the stream failed. That covers "2" and "-1", which are readable
    // numbers, and it stops a later read from taking the next value as part of a record.
    EXPECT_FALSE(in) << text;
  }
  // "1.0" is kind 1 followed by text that is no record.
  std::istringstream in("1.0\n");
  EXPECT_EQ(ReadSavedScoreKind(in), SAVED_SCORE_RUBBER);
  sRubberScore r;
  EXPECT_FALSE(ReadRubberScore(in, r));
}

TEST(SavedScore, LoadingSelectsTheScoreMethodAndRefusesDamage) {
  std::ostringstream dup, rub;
  WriteSavedScore(dup, SomeDuplicateScore());
  WriteSavedScore(rub, SomeRubberScore());
  struct Case {
    const char* what;
    std::string text;
    SavedScoreStatus status;
    int method;
  } cases[] = {
      {"a duplicate score", dup.str(), SAVED_SCORE_LOADED, 2},
      {"a rubber score", rub.str(), SAVED_SCORE_LOADED, 1},
      {"kind 2", "2\n" + dup.str().substr(2), SAVED_SCORE_BAD_KIND, -1},
      {"an empty file", "", SAVED_SCORE_BAD_KIND, -1},
      {"a rubber kind over duplicate text", "1\n" + dup.str().substr(2), SAVED_SCORE_DAMAGED, -1},
      {"a duplicate score cut short", dup.str().substr(0, 12), SAVED_SCORE_DAMAGED, -1},
  };
  for (const auto& c : cases) {
    // The method must still be -1 after a refused load. A loaded duplicate score sets 2 and a
    // rubber score 1.
    int method = -1;
    sDuplicateScore d;
    sRubberScore r;
    std::istringstream in(c.text);
    EXPECT_EQ(LoadSavedScore(in, method, d, r), c.status) << c.what;
    EXPECT_EQ(method, c.method) << c.what;
    // Only the record that was loaded may change. The other one, or both after a failure, must
    // still equal a newly made record.
    if (c.method == 2)
      EXPECT_EQ(d, SomeDuplicateScore()) << c.what;
    else
      EXPECT_EQ(d, sDuplicateScore()) << c.what;
    if (c.method == 1)
      EXPECT_EQ(r, SomeRubberScore()) << c.what;
    else
      EXPECT_EQ(r, sRubberScore()) << c.what;
  }
}

TEST(OnlineScoreText, CarriesTheRecordOnOneLine) {
  const std::string text = Text(SomeRubberScore());
  const std::string online = ScoreTextToOnline(text);
  EXPECT_EQ(online.find('\n'), std::string::npos);
  // Each newline becomes an asterisk. The text starts with the two vulnerability flags, both 0
  // because neither side has won a game.
  EXPECT_EQ(online.substr(0, 4), "0*0*");
  // The way back has to restore the final newline too, since the whole text is compared.
  EXPECT_EQ(ScoreTextFromOnline(online), text);
  sRubberScore back;
  std::istringstream in(ScoreTextFromOnline(online));
  EXPECT_TRUE(ReadRubberScore(in, back));
  EXPECT_EQ(back, SomeRubberScore());
}

}  // namespace
