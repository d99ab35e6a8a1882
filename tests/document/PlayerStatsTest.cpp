#include "document/PlayerStats.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <random>
#include <sstream>

#include "platform/Folders.h"
#include "tests/document/AppTestSupport.h"
#include "tests/document/StatsTestSupport.h"
#include "tournament/TournamentInfo.h"

namespace {

// A played deal: our side declares `level strain` (or they do) and takes `tricks`.
sDealResultRecord dealOf(int method, int declarer, int level, int strain, int tricks, int score, int result = 0) {
  sDealResultRecord d = statstest::playedDeal(method, declarer, level, strain, tricks, score, result);
  for (int r = 0; r < 4; ++r) d.m_hcp[r] = 10;
  return d;
}

// Deals of every method and kind, drawn from a fixed seed.
sDealResultRecord randomDeal(std::mt19937& rng) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  sDealResultRecord d;
  d.m_dealer = pick(0, 3);
  d.m_weVulnerable = pick(0, 1);
  d.m_theyVulnerable = pick(0, 1);
  int left = 40;
  for (int r = 0; r < 4; ++r) {
    d.m_hcp[r] = r == 3 ? std::min(left, 37) : pick(0, std::min(left, 20));
    left -= d.m_hcp[r];
    d.m_voids[r] = pick(0, 1);
    d.m_singletons[r] = pick(0, 2);
    d.m_longSuits[r] = pick(0, 1);
  }
  const bool passed = pick(0, 9) == 0;
  d.m_declarer = passed ? 4 : pick(0, 3);
  d.m_contract = passed ? 0 : BID(pick(1, 7), pick(0, 4));
  d.m_doubling = pick(0, 2);
  d.m_tricks = passed ? 0 : pick(0, 13);
  d.m_score = passed ? 0 : pick(-1400, 1400);
  d.m_scoringMethod = pick(0, 7);  // 7: no method of its own
  d.m_gameResult = pick(-1, 1);
  d.m_rubberResult = pick(-1, 1);
  d.m_winnerGames = pick(0, 2);
  d.m_loserGames = pick(0, 2);
  d.m_result = pick(-20, 20);
  d.m_minResult = -24;
  d.m_maxResult = pick(0, 1) ? d.m_result : 24;
  d.m_declarer2 = pick(0, 4);
  d.m_contract2 = d.m_declarer2 == 4 ? 0 : BID(pick(1, 7), pick(0, 4));
  d.m_tricks2 = pick(0, 13);
  d.m_score2 = pick(-800, 800);
  if (d.m_scoringMethod == 7) d.m_scoringMethod = 0;
  return d;
}

sStatsBlock sumOf(const std::vector<sDealResultRecord>& deals, size_t newest) {
  sStatsBlock b;
  for (size_t k = 0; k < newest && k < deals.size(); ++k) b.mAddDeal(deals[deals.size() - 1 - k]);
  return b;
}

std::string fileText(const sPlayerStats& s) {
  std::ostringstream out;
  EXPECT_TRUE(s.mWrite(out));
  return out.str();
}

int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

struct TallyCase {
  int level, strain;
  TStatCount sContractTally::*kind;
};
const TallyCase kKinds[] = {
    {3, 3, &sContractTally::m_PartScore}, {3, 4, &sContractTally::m_Game}, {4, 0, &sContractTally::m_PartScore},
    {4, 1, &sContractTally::m_PartScore}, {4, 2, &sContractTally::m_Game}, {4, 4, &sContractTally::m_Game},
    {5, 0, &sContractTally::m_Game},      {6, 0, &sContractTally::m_Slam}, {7, 4, &sContractTally::m_Slam},
};

TEST(StatsRecords, ContractsFallIntoTheirKindAndCell) {
  for (const auto& c : kKinds) {
    sContractTally t;
    t.mAdd(BID(c.level, c.strain), 2, 1);
    EXPECT_EQ(t.*c.kind, 1) << c.level << "/" << c.strain;
    EXPECT_EQ(t.m_PartScore + t.m_Game + t.m_Slam, 1) << c.level << "/" << c.strain;
    EXPECT_EQ(t.m_Redoubled, 1);
    EXPECT_EQ(t.m_RedoubledByContract.mCell(c.level, c.strain), 1);
    EXPECT_EQ(t.m_AllByContract.mCell(c.level, c.strain), 1);
  }
  EXPECT_THROW(sContractTally().mAdd(21, 0, 1), std::out_of_range);
}

TEST(StatsRecords, OutcomesBySideAndTricks) {
  sContractOutcomes o;
  o.mAdd(BID(4, 2), 0, 2, 10, 1);  // partner made exactly
  o.mAdd(BID(4, 2), 0, 0, 9, 1);   // self one down
  o.mAdd(BID(3, 4), 0, 1, 9, 1);   // LHO made
  o.mAdd(BID(3, 4), 0, 3, 8, 1);   // RHO set
  o.mAdd(0, 0, 4, 0, 1);           // passed out: nothing
  EXPECT_EQ(o.m_Declared.m_Total, 2);
  EXPECT_EQ(o.m_Made.m_Total, 1);
  EXPECT_EQ(o.m_WentDown.m_Total, 1);
  EXPECT_EQ(o.m_Defended.m_Total, 2);
  EXPECT_EQ(o.m_LetMake.m_Total, 1);
  EXPECT_EQ(o.m_Set.m_Total, 1);
}

TEST(StatsRecords, MethodRulesOnTheEdges) {
  sStatsBlock b;
  // A matchpoint zero is a bottom and never a top, even with a top of zero.
  sDealResultRecord mp = dealOf(3, 0, 2, 1, 8, 90, 0);
  mp.m_maxResult = 0;
  b.mAddDeal(mp);
  EXPECT_EQ(b.m_matchpoint.m_bottoms, 1);
  EXPECT_EQ(b.m_matchpoint.m_tops, 0);
  // A rubber result without a game result counts neither a game nor a rubber.
  sDealResultRecord rub = dealOf(1, 0, 4, 3, 10, 420, 420);
  rub.m_rubberResult = 1;
  b.mAddDeal(rub);
  EXPECT_EQ(b.m_rubber.m_gamesWon + b.m_rubber.m_rubbersWon, 0);
  rub.m_gameResult = 1;
  rub.m_winnerGames = 2;
  rub.m_loserGames = 1;
  b.mAddDeal(rub);
  EXPECT_EQ(b.m_rubber.m_rubbersWon, 1);
  EXPECT_EQ(b.m_rubber.m_won21, 1);
  // A passed-out deal counts as a zero score and touches no tally.
  b.mAddDeal(dealOf(4, 4, 0, 0, 0, 0));
  EXPECT_EQ(b.m_raw.m_ZeroDeals, 1);
  EXPECT_EQ(b.m_raw.m_ByCount, sContractOutcomes());
  // Method 0 and unknown methods reach only the any-method part.
  sStatsBlock other;
  other.mAddDeal(dealOf(0, 0, 1, 0, 7, 70));
  sDealResultRecord odd = dealOf(0, 0, 1, 0, 7, 70);
  odd.m_scoringMethod = 9;
  other.mAddDeal(odd);
  EXPECT_EQ(other.m_Deals, 2);
  for (TStatCount n : {other.m_rubber.m_Deals, other.m_duplicate.m_Deals, other.m_matchpoint.m_Deals,
                       other.m_raw.m_Deals, other.m_butler.m_Deals, other.m_crossImp.m_Deals})
    EXPECT_EQ(n, 0);
}

TEST(StatsRecords, RemovingWhatWasAddedRestoresTheBlock) {
  std::mt19937 rng(7);
  sStatsBlock b;
  for (int i = 0; i < 50; ++i) b.mAddDeal(randomDeal(rng));
  const sStatsBlock before = b;
  for (int i = 0; i < 200; ++i) {
    const sDealResultRecord d = randomDeal(rng);
    b.mAddDeal(d);
    b.mRemoveDeal(d);
    ASSERT_EQ(b, before) << "deal " << i << " method " << d.m_scoringMethod;
  }
}

TEST(StatsRecords, SumsAreSixtyFourBit) {
  // Some 300,000 deals of a few thousand points each pass 2^31.
  sStatsBlock b;
  b.m_TotalPlus = INT_MAX;
  b.m_raw.m_TotalPlus = INT_MAX;
  b.mAddDeal(dealOf(4, 0, 7, 4, 13, 2220));
  EXPECT_EQ(b.m_TotalPlus, TStatCount{INT_MAX} + 2220);
  std::stringstream text;
  ASSERT_TRUE(b.mWrite(text));
  sStatsBlock back;
  ASSERT_TRUE(back.mRead(text));
  EXPECT_EQ(back, b);
}

TEST(PlayerStats, TheFirstDealFillsEveryBlockAndNothingRecordsWhileOff) {
  sPlayerStats s;
  const sDealResultRecord d = dealOf(4, 0, 4, 2, 10, 420);
  EXPECT_TRUE(s.mAddDeal(d));
  EXPECT_EQ(s.mDealCount(), 0);
  s.m_recording = true;
  EXPECT_TRUE(s.mAddDeal(d));
  sStatsBlock one;
  one.mAddDeal(d);
  for (int w = 0; w <= 6; ++w) EXPECT_EQ(s.mBlock(w), one) << w;
  EXPECT_EQ(s.m_nextSlot, 1);
}

TEST(PlayerStats, WindowsStayExactAndTheRingKeepsTheLastThousand) {
  std::mt19937 rng(11);
  sPlayerStats s;
  s.m_recording = true;
  std::vector<sDealResultRecord> deals;
  for (int i = 0; i < 1130; ++i) {
    deals.push_back(randomDeal(rng));
    s.mAddDeal(deals.back());
    if (i == 24 || i == 25 || i == 999 || i == 1000 || i == 1129)
      for (int w = 0; w < 6; ++w)
        ASSERT_EQ(s.mBlock(w), sumOf(deals, sPlayerStats::kWindowSizes[w])) << "after " << i + 1 << ", window " << w;
  }
  EXPECT_EQ(s.mDealCount(), 1130);
  EXPECT_EQ(s.m_all, sumOf(deals, deals.size()));
  EXPECT_EQ(s.m_nextSlot, 130);
  EXPECT_EQ(s.m_history[130], deals[130]);  // the oldest kept: deal 131
  EXPECT_EQ(s.m_history[129], deals.back());

  // The file holds the whole block and the last 1000 deals, oldest first; reading it back gives
  // the same store, windows rebuilt from the ring.
  const std::string text = fileText(s);
  EXPECT_EQ(text.rfind("V 2\n", 0), 0u);
  EXPECT_EQ(lineCount(text), 1 + 1340 + 1 + 1000);
  std::istringstream in(text);
  sPlayerStats back;
  ASSERT_TRUE(back.mRead(in));
  EXPECT_EQ(back.m_all, s.m_all);
  for (int w = 0; w < 6; ++w) EXPECT_EQ(back.mBlock(w), s.mBlock(w)) << w;
  EXPECT_EQ(back.m_nextSlot, 130);
  for (int k = 0; k < 1000; ++k) ASSERT_EQ(back.m_history[k], s.m_history[k]) << k;
}

TEST(PlayerStats, AnEmptyStoreWritesAndReadsBack) {
  sPlayerStats s;
  const std::string text = fileText(s);
  EXPECT_EQ(lineCount(text), 1 + 1340 + 1);
  EXPECT_NE(text.find("\n0\n"), std::string::npos);
  std::istringstream in(text);
  sPlayerStats back;
  EXPECT_TRUE(back.mRead(in));
  EXPECT_EQ(back.mDealCount(), 0);
}

// A file of three deals whose middle deal line has one field changed.
std::string threeDealsWith(int field, const std::string& value) {
  sPlayerStats s;
  s.m_recording = true;
  for (int i = 0; i < 3; ++i) s.mAddDeal(dealOf(4, 0, 3, 4, 9, 400 + i));
  std::string text = fileText(s);
  std::vector<std::string> all;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) all.push_back(line);
  std::istringstream deal(all[all.size() - 2]);
  std::vector<std::string> fields;
  for (std::string f; deal >> f;) fields.push_back(f);
  fields[static_cast<size_t>(field)] = value;
  std::string changed;
  for (const auto& f : fields) changed += f + " ";
  all[all.size() - 2] = changed;
  std::string out;
  for (const auto& l : all) out += l + "\n";
  return out;
}

struct BadField {
  const char* what;
  int field;  // 0-based on the deal line
  const char* value;
  bool repaired;  // false: accepted unchanged
};
const BadField kFields[] = {
    {"dealer 5", 0, "5", true},           {"HCP 38", 3, "38", true},       {"HCP -1", 4, "-1", true},
    {"declarer 5", 19, "5", true},        {"contract 21", 20, "21", true}, {"doubling 3", 21, "3", true},
    {"tricks 14", 22, "14", true},        {"method 7", 24, "7", true},     {"tricks2 14", 35, "14", true},
    {"contract2 117", 33, "117", true},   {"score -2220", 23, "-2220", false},
    {"number past an int", 23, "99999999999", true},
};

TEST(PlayerStatsFile, OneBadFieldIsReplacedAndTheRestIsKept) {
  for (const auto& c : kFields) {
    std::istringstream in(threeDealsWith(c.field, c.value));
    sPlayerStats s;
    ASSERT_TRUE(s.mRead(in)) << c.what;
    EXPECT_EQ(s.m_replacedFields, c.repaired ? 1 : 0) << c.what;
    EXPECT_EQ(s.mDealCount(), 3) << c.what;
    EXPECT_EQ(s.m_history[2].m_score, 402) << c.what;
    // The repaired store is saved and read again: the repair holds, nothing is replaced twice.
    const std::string saved = fileText(s);
    std::istringstream again(saved);
    sPlayerStats back;
    ASSERT_TRUE(back.mRead(again)) << c.what;
    EXPECT_EQ(back.m_replacedFields, 0) << c.what;
    EXPECT_EQ(fileText(back), saved) << c.what;
  }
}

TEST(PlayerStatsFile, WhatCannotBeReadOnIsUnreadable) {
  sPlayerStats s;
  s.m_recording = true;
  s.mAddDeal(dealOf(4, 0, 3, 4, 9, 400));
  const std::string good = fileText(s);
  const size_t slotAt = good.rfind("\n1\n");
  ASSERT_NE(slotAt, std::string::npos);
  auto withSlot = [&](const std::string& slot) { return good.substr(0, slotAt + 1) + slot + good.substr(slotAt + 2); };
  const std::pair<const char*, std::string> cases[] = {
      {"version 3", "V 3" + good.substr(3)},
      {"slot 5000", withSlot("5000")},
      {"slot -1", withSlot("-1")},
      {"cut short", good.substr(0, good.size() / 2)},
      {"a word for a number", "V 2\n0 x" + good.substr(7)},
      {"empty", ""},
      {"no deal line", good.substr(0, slotAt + 3)},
  };
  for (const auto& [what, text] : cases) {
    std::istringstream in(text);
    sPlayerStats back;
    EXPECT_FALSE(back.mRead(in)) << what;
  }
}

TEST(PlayerStatsFile, OlderFilesWithoutTheVersionLineHaveTheirWindowsRebuilt) {
  std::mt19937 rng(3);
  sPlayerStats s;
  s.m_recording = true;
  for (int i = 0; i < 60; ++i) s.mAddDeal(randomDeal(rng));
  // The older layout: six windows (here wrong ones) before the all-deals block.
  std::ostringstream old;
  sStatsBlock wrong;
  wrong.mAddDeal(randomDeal(rng));
  for (int w = 0; w < 6; ++w) wrong.mWrite(old);
  const std::string now = fileText(s);
  old << now.substr(now.find('\n') + 1);
  std::istringstream in(old.str());
  sPlayerStats back;
  ASSERT_TRUE(back.mRead(in));
  for (int w = 0; w < 6; ++w) EXPECT_EQ(back.mBlock(w), s.mBlock(w)) << w;
}

TEST(PlayerStatsFile, TheStandInStoresFilesAreRead) {
  // Two deals kept of three: dealer, vulnerability, per hand HCP voids singletons long suits,
  // then the result, the method's fields and the second result.
  const std::string text =
      "VIVAZE TAVIK STATISTICS 1\n"
      "3 2\n"
      "1 1 0 12 0 1 0 8 1 0 0 15 0 2 1 5 0 0 0 0 50 1 10 790 4 0 0 0 0 790 -7600 7000 4 0 0 0 0\n"
      "2 0 0 10 0 0 0 10 0 0 0 10 0 0 0 10 0 0 0 4 0 0 0 0 4 0 0 0 0 0 -7000 7000 4 0 0 0 0\n";
  platformtest::TempFolder dir;
  const std::string path = dir.path() + "South.txt";
  apptest::writeFile(path, text);
  sPlayerStats s;
  ASSERT_TRUE(s.mLoadFromFile(path)) << s.m_lastLoad << " " << s.m_replacedFields;
  EXPECT_EQ(s.mDealCount(), 2);
  EXPECT_EQ(s.m_history[0].m_contract, 50);
  EXPECT_EQ(s.m_history[0].m_doubling, 1);
  EXPECT_EQ(s.m_history[0].m_hcp[2], 15);
  EXPECT_EQ(s.m_history[0].m_score, 790);
  EXPECT_EQ(s.m_all.m_raw.m_Deals, 2);
  EXPECT_EQ(s.m_last25, s.m_all);
  // Saved again, it is a file of the new layout.
  ASSERT_TRUE(s.mSave());
  EXPECT_EQ(apptest::readFile(path).rfind("V 2\n", 0), 0u);
}

TEST(PlayerStatsFile, AWriterStoppedBeforeTheRenameLeavesTheOldFileWhole) {
  platformtest::TempFolder dir;
  const std::string path = dir.path() + "South.txt";
  sPlayerStats s;
  s.m_recording = true;
  s.m_saveEachDeal = true;
  s.m_fileName = path;
  ASSERT_TRUE(s.mAddDeal(dealOf(4, 0, 4, 2, 10, 420)));
  const std::string before = apptest::readFile(path);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The program dies with the new file written and not yet renamed.
    SetStatsSaveInterruptForTests([] { _exit(3); });
    s.mAddDeal(dealOf(4, 0, 3, 4, 9, 400));
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 3) << "the writer was not stopped";
  EXPECT_EQ(apptest::readFile(path), before);
  sPlayerStats back;
  ASSERT_TRUE(back.mLoadFromFile(path));
  EXPECT_EQ(back.mDealCount(), 1);
  // The next save replaces the left-over new file and the old one.
  ASSERT_TRUE(s.mAddDeal(dealOf(4, 0, 3, 4, 9, 400)));
  ASSERT_TRUE(back.mLoadFromFile(path));
  EXPECT_EQ(back.mDealCount(), 2);
  EXPECT_FALSE(FileExists(path + ".saving"));
}

TEST(PlayerStatsFile, ASaveThatFailsIsToldAndKeepsTheDealInMemory) {
  platformtest::TempFolder dir;
  sPlayerStats s;
  s.m_recording = true;
  s.m_saveEachDeal = true;
  s.m_fileName = dir.path() + "no such folder/South.txt";
  EXPECT_FALSE(s.mAddDeal(dealOf(4, 0, 4, 2, 10, 420)));
  EXPECT_TRUE(s.m_saveFailed);
  EXPECT_EQ(s.mDealCount(), 1);
}

TEST(PlayerStats, PendingDealsWaitInOrderAndAreEachCompleted) {
  sPlayerStats s;
  s.m_recording = true;
  s.mSetPendingDeal(dealOf(0, 0, 4, 2, 10, 420));
  s.mSetPendingDeal(dealOf(0, 1, 3, 4, 8, 100));  // a second one does not replace the first
  sDealResultRecord first;
  first.m_scoringMethod = 3;
  first.m_result = 7;
  first.m_maxResult = 12;
  sDealResultRecord second = first;
  second.m_scoringMethod = 5;
  second.m_result = -3;
  second.m_minResult = -24;
  second.m_maxResult = 24;
  EXPECT_TRUE(s.mAddPendingDeal(first));
  EXPECT_TRUE(s.mAddPendingDeal(second));
  EXPECT_FALSE(s.mAddPendingDeal(second));  // none waits
  ASSERT_EQ(s.mDealCount(), 2);
  EXPECT_EQ(s.m_history[0].m_score, 420);
  EXPECT_EQ(s.m_history[0].m_result, 7);
  EXPECT_EQ(s.m_history[1].m_score, 100);
  EXPECT_EQ(s.m_history[1].m_scoringMethod, 5);
  EXPECT_EQ(s.m_all.m_matchpoint.m_matchpointsWon, 7);
  EXPECT_EQ(s.m_all.m_butler.m_impsLost, 3);
}

}  // namespace

// A tournament board recorded for a game's four stores completes the deal that North and South,
// the human pair whose score it is, left waiting. A recording East or West does not receive
// North-South's score: its waiting deal is let go, so that the next pair result completes the
// next deal and not this board.
TEST(PlayerStats, ARecordedTournamentBoardCompletesOnlyTheHumanPairsWaitingDeals) {
  CFixedLenVecPlayer4<sPlayerStats> stores;
  stores[SOUTH].m_recording = stores[NORTH].m_recording = stores[EAST].m_recording = true;
  for (int seat : {NORTH, EAST, SOUTH, WEST}) stores[seat].mSetPendingDeal(dealOf(0, 0, 4, 2, 10, 420));
  sTournamentDealResult board;
  board.m_ScoreMethod = 3;
  board.m_Result = 9;
  board.m_Highest = 12;
  CompletePendingTournamentDeal(&stores, board);
  for (int seat : {NORTH, SOUTH}) {
    ASSERT_EQ(stores[seat].mDealCount(), 1) << seat;
    EXPECT_EQ(stores[seat].m_history[0].m_result, 9) << seat;
    EXPECT_EQ(stores[seat].m_history[0].m_maxResult, 12) << seat;
  }
  EXPECT_EQ(stores[EAST].mDealCount(), 0) << "East received North-South's score";
  EXPECT_TRUE(stores[EAST].m_pendingDeals.empty()) << "the board still waits for East";
  EXPECT_EQ(stores[WEST].mDealCount(), 0);  // not recording
  // East's next deal takes the next pair result.
  stores[EAST].mSetPendingDeal(dealOf(0, 0, 3, 4, 9, 140));
  sDealResultRecord next;
  next.m_scoringMethod = 3;
  next.m_result = 4;
  EXPECT_TRUE(stores[EAST].mAddPendingDeal(next));
  EXPECT_EQ(stores[EAST].m_history[0].m_score, 140);
  CompletePendingTournamentDeal(nullptr, board);
}
