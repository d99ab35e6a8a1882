// The statistics of the seats as the game keeps them: loading, repairing and completing them in
// the game settings record, and a whole game recorded through the document.

#include <gtest/gtest.h>

#include <sstream>

#include "table/Scoring.h"
#include "document/Document.h"
#include "document/GameData.h"
#include "document/PlayerStats.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "platform/Folders.h"
#include "play/CardPlayEngine.h"
#include "play/InstallDoubleDummySolver.h"
#include "tests/document/AppTestSupport.h"
#include "tests/document/DocumentHooks.h"

namespace {

// Builds the game settings record without a document around it. Each make() acts as a new program
// start on the same settings and folders, which lets a test alter a file between two starts.
struct GameDataShell : apptest::Shell {
  sPairProfile work;
  std::string workName;
  std::unique_ptr<sGameData> make() { return std::make_unique<sGameData>(context, work, workName); }
};

// Three notrump by the seat itself, nine tricks, method 4 (raw scoring). The score is just a label
// to tell deals apart and need not agree with the tricks.
sDealResultRecord scored(int score) {
  sDealResultRecord d;
  d.m_scoringMethod = 4;
  d.m_declarer = 0;
  d.m_contract = BID(3, 4);
  d.m_tricks = 9;
  d.m_score = score;
  for (int r = 0; r < 4; ++r) d.m_hcp[r] = 10;
  return d;
}

TEST(StatsInGame, AFileWithADamagedDealKeepsItsHistoryAndTheFileAsItWas) {
  GameDataShell s;
  const std::string south = s.userFolder() + "My Stats/South.txt";
  {
    // The inner scope ends this record before the file is read and edited, so it cannot write over
    // the edit.
    auto g = s.make();
    for (int score : {400, 430, 460}) g->m_PlayerStats[2].mAddDeal(scored(score));
  }
  // The middle deal's tricks become 14.
  std::string text = apptest::readFile(south);
  // Tricks and score stand side by side in the file, and 430 occurs as a score in the middle deal
  // alone, so this finds exactly that deal. The seven characters replaced below are the length of
  // this pattern.
  const size_t at = text.find(" 9 430 ");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 7, " 14 430 ");
  apptest::writeFile(south, text);

  auto g = s.make();
  ASSERT_EQ(s.messages.m_Shown.size(), 1u);
  EXPECT_EQ(s.messages.m_Shown[0], "Some deals in the statistics for South were damaged and have been repaired; the "
                                   "file as it was is kept as " + south + ".damaged.");
  // The copy must hold the damaged text exactly as edited, not the repaired version.
  EXPECT_EQ(apptest::readFile(south + ".damaged"), text);
  const sPlayerStats& st = g->m_PlayerStats[2];
  EXPECT_TRUE(st.m_recording);
  EXPECT_EQ(st.mDealCount(), 3);
  // Repair zeroes the impossible trick count but keeps the deal, so the count stays 3 and the
  // following deal keeps its position.
  EXPECT_EQ(st.m_history[1].m_tricks, 0);
  EXPECT_EQ(st.m_history[2].m_score, 460);
  // The repaired store was written back and now reads clean.
  sPlayerStats again;
  EXPECT_TRUE(again.mLoadFromFile(south));
}

TEST(StatsInGame, AnUnreadableFileIsKeptAsideAndANewOneStarts) {
  GameDataShell s;
  // One complete start and finish lets the game set up its own files before South's is overwritten
  // with a truncated one.
  s.make().reset();
  const std::string south = s.userFolder() + "My Stats/South.txt";
  apptest::writeFile(south, "V 2\n1 2 3");
  auto g = s.make();
  EXPECT_TRUE(s.shown("Error reading the statistics for South."));
  EXPECT_EQ(apptest::readFile(south + ".unreadable"), "V 2\n1 2 3");
  EXPECT_TRUE(g->m_PlayerStats[2].m_recording);
  sPlayerStats fresh;
  EXPECT_TRUE(fresh.mLoadFromFile(south));
  // A second unreadable file does not replace the first one kept aside.
  g.reset();
  // The previous record is already gone, so the next start is certain to find this text and not a
  // later save.
  apptest::writeFile(south, "garbage");
  g = s.make();
  EXPECT_EQ(apptest::readFile(south + ".unreadable"), "V 2\n1 2 3");
  EXPECT_EQ(apptest::readFile(south + ".unreadable-2"), "garbage");
}

TEST(StatsInGame, APairResultCompletesTheWaitingDealOfEveryRecordingSeat) {
  GameDataShell s;
  auto g = s.make();
  // North and East are switched on by hand. South records without any setup, and West is left off
  // as the control checked at the end.
  for (int seat : {0, 1}) {
    g->m_bPlayerStats[seat] = 1;
    g->mLoadPlayerStats(seat);
  }
  for (int seat : {0, 1, 2}) {
    // Two deals wait at each seat, for example with scores 101 and 201 at seat 1, so the order in
    // which they are completed can be seen.
    g->m_PlayerStats[seat].mSetPendingDeal(scored(100 + seat));
    g->m_PlayerStats[seat].mSetPendingDeal(scored(200 + seat));
  }
  sDealResultRecord mp;
  mp.m_scoringMethod = 3;
  mp.m_result = 9;
  mp.m_maxResult = 12;
  // One call finishes one waiting deal per seat, the oldest first. The total of 12 below is 9 + 3;
  // had this call finished both deals it would be 18.
  g->mCompletePendingDeals(mp);
  mp.m_result = 3;
  g->mCompletePendingDeals(mp);
  for (int seat : {0, 1, 2}) {
    const sPlayerStats& st = g->m_PlayerStats[seat];
    ASSERT_EQ(st.mDealCount(), 2) << seat;
    EXPECT_EQ(st.m_history[0].m_score, 100 + seat);
    EXPECT_EQ(st.m_history[1].m_score, 200 + seat);
    EXPECT_EQ(st.m_all.m_matchpoint.m_matchpointsWon, 12) << seat;
  }
  EXPECT_EQ(g->m_PlayerStats[3].mDealCount(), 0);
}

// --- A whole game through the document ---

struct DocShell : apptest::Shell {
  // Left empty by the constructor so that a test can write settings first; the document is then
  // built with them in place.
  std::unique_ptr<CTavik15Doc> doc;
  DocShell() {
    InstallBiddingEngine();
    InstallDoubleDummySolver();
    InstallCardPlayEngine();
    apptest::InstallDocumentHooks();
  }
};

// The computer makes South's calls and plays too; false if the deal stalls.
bool computerPlaysTheDeal(CTavik15Doc& doc) {
  // The limit turns a deal that never finishes into a test failure instead of an endless loop.
  for (int i = 0; i < 400; ++i) {
    sTableRequest& r = doc.m_Request;
    // Returns with the request still unexecuted, so the table goes on showing the finished deal.
    // Callers depend on this to read the result, and must run the step themselves to move on.
    if (r.m_Command == CV_INITIALIZE_DEAL) return true;
    // Requests that would wait for a person's call or card are replaced by their automatic
    // counterparts before the step.
    if (r.m_Command == CV_CALL) r.m_Command = CV_AUTOCALL_REST;
    if (r.m_Command == CV_PLAY) r.m_Command = CV_AUTOMATIC_REST;
    // r refers to the document's own request, which the step replaces, so the command is copied
    // for the failure message.
    const int command = r.m_Command;
    doc.mStep(true);
    if (doc.m_LastResult.m_Error != TS_NO_ERROR) {
      ADD_FAILURE() << "command " << command << " error " << doc.m_LastResult.m_Error << " state " << doc.m_TableState;
      return false;
    }
  }
  ADD_FAILURE() << "command " << doc.m_Request.m_Command << " state " << doc.m_TableState;
  return false;
}

// What the table shows of the deal just scored, as South sees it.
sDealResultRecord southsView(const CTableSupervisor& t) {
  sDealResultRecord d;
  // Turns a seat into a position seen from South: South 0, West 1, North 2, East 3. Anything above
  // 3 is no seat and becomes 4.
  auto rel = [](int seat) { return seat > 3 ? 4 : (seat + 2) % 4; };
  d.m_dealer = rel(t.m_Dealer);
  d.m_weVulnerable = t.m_Vulnerable[0];
  d.m_theyVulnerable = t.m_Vulnerable[1];
  for (int r = 0; r < 4; ++r) {
    // The reverse of rel: position r belongs to seat (2 + r) % 4, so r = 1 reads West's hand.
    const sHand& h = t.m_Deal.mHand((2 + r) % 4);
    d.m_hcp[r] = h.mHCP();
    int voids = 0, singletons = 0, longSuits = 0;
    for (int suit = 0; suit < 4; ++suit) {
      voids += h.m_lengths[suit] == 0;
      singletons += h.m_lengths[suit] == 1;
      longSuits += h.m_lengths[suit] >= 7;
    }
    d.m_voids[r] = voids;
    d.m_singletons[r] = singletons;
    d.m_longSuits[r] = longSuits;
  }
  d.m_scoringMethod = t.m_ScoreMethod;
  // A passed-out deal has no contract, and its contract fields keep the record's defaults.
  if (t.m_ContractCall != 0) {
    d.m_declarer = rel(t.m_Declarer);
    d.m_contract = t.m_ContractCall;
    d.m_doubling = t.m_Doubling;
    // Tricks are kept per side, and the remainder by 2 gives the declarer's side: 0 for
    // North-South, 1 for East-West.
    d.m_tricks = t.m_TricksWon[t.m_Declarer % 2];
    // The score counts for North-South, which is already South's view, so it needs no change of
    // sign when East or West declares.
    d.m_score = ComputeContractScore(t.m_Declarer, BID_LEVEL(t.m_ContractCall), BID_STRAIN(t.m_ContractCall),
                                     d.m_tricks, t.m_Doubling, t.m_Vulnerable[0], t.m_Vulnerable[1]);
  }
  return d;
}

// Compares the fields that southsView fills in. Comparison values such as m_result are left out
// because the table view does not supply them.
bool sameDeal(const sDealResultRecord& a, const sDealResultRecord& b) {
  return a.m_dealer == b.m_dealer && a.m_weVulnerable == b.m_weVulnerable && a.m_theyVulnerable == b.m_theyVulnerable &&
         a.m_hcp == b.m_hcp && a.m_voids == b.m_voids && a.m_singletons == b.m_singletons &&
         a.m_longSuits == b.m_longSuits && a.m_declarer == b.m_declarer && a.m_contract == b.m_contract &&
         a.m_doubling == b.m_doubling && a.m_tricks == b.m_tricks && a.m_score == b.m_score &&
         a.m_scoringMethod == b.m_scoringMethod;
}

TEST(StatsInGame, AWholeGameOfThirtyDealsIsInSouthsFile) {
  DocShell s;
  // Has to be written before the document is constructed, since the scoring method is taken from
  // the settings.
  s.settings.mWriteInt("TavikGameData", "m_ScoringMethod", 4);
  s.doc = std::make_unique<CTavik15Doc>(s.context);
  CTavik15Doc& doc = *s.doc;
  ASSERT_TRUE(doc.mCreateTS());
  std::vector<sDealResultRecord> seen;
  for (int deal = 0; deal < 30; ++deal) {
    doc.m_Request.m_Command = CV_NEXT_DEAL_NORMAL;
    ASSERT_TRUE(computerPlaysTheDeal(doc)) << "deal " << deal << " stalled";
    // Taken between the end of play and the CV_INITIALIZE_DEAL step, while the table still holds
    // this deal.
    seen.push_back(southsView(*doc.m_pTS));
    doc.m_Request.m_Command = CV_INITIALIZE_DEAL;
    doc.mStep(true);
  }
  EXPECT_TRUE(s.messages.m_Shown.empty()) << s.messages.m_Shown.front();
  // Guards against a hollow pass: with mostly passed-out deals the comparisons below would prove
  // little about contracts.
  EXPECT_GT(std::count_if(seen.begin(), seen.end(), [](const sDealResultRecord& d) { return d.m_contract != 0; }), 20);

  sPlayerStats file;
  // The document is still open here, so the file has to be up to date before any closing save.
  ASSERT_TRUE(file.mLoadFromFile(s.userFolder() + "My Stats/South.txt"));
  ASSERT_EQ(file.mDealCount(), 30);
  // Totals rebuilt independently from what the table showed, to be compared with those in the
  // file.
  sStatsBlock fromDeals;
  for (int k = 0; k < 30; ++k) {
    EXPECT_TRUE(sameDeal(file.m_history[k], seen[static_cast<size_t>(k)])) << "deal " << k;
    fromDeals.mAddDeal(seen[static_cast<size_t>(k)]);
  }
  // The raw deals' comparison bounds are the table's; the block depends on none of them.
  EXPECT_EQ(static_cast<const sScoreStats&>(file.m_all), static_cast<const sScoreStats&>(fromDeals));
  EXPECT_EQ(file.m_all.m_raw, fromDeals.m_raw);
  // Thirty deals do not fill a window of fifty, so both blocks cover the same deals.
  EXPECT_EQ(file.m_last50, file.m_all);
  // The store in memory is the store on file.
  std::ostringstream a, b;
  a << file;
  b << doc.m_pGameData->m_PlayerStats[2];
  EXPECT_EQ(a.str(), b.str());
  EXPECT_NE(a.str().find("Statistics for last 25 deals:\n"), std::string::npos);
  EXPECT_NE(a.str().find("Statistics for all 30 recorded deals:\n"), std::string::npos);
  EXPECT_NE(a.str().find("30 deals at raw scoring.\n"), std::string::npos);
}

// A duplicate board's statistics are the comparison of its two tables (the IMPs, both
// contracts): the first table waits for the replay, and a board whose replay is skipped has no
// comparison, so it enters nothing, as the duplicate totals count nothing for it either.
TEST(StatsInGame, ADuplicateBoardIsEnteredOnceItsTwoTablesAreCompared) {
  DocShell s;
  s.settings.mWriteInt("TavikGameData", "m_ScoringMethod", 0);
  s.doc = std::make_unique<CTavik15Doc>(s.context);
  CTavik15Doc& doc = *s.doc;
  ASSERT_TRUE(doc.mCreateTS());
  ASSERT_EQ(doc.m_pTS->m_ScoreMethod, 2);
  // A reference into the live record, so the counts below follow the game without being fetched
  // again.
  const sPlayerStats& south = doc.m_pGameData->m_PlayerStats[2];

  // The first board: the first table, then Skip Replay.
  doc.m_Request.m_Command = CV_NEXT_DEAL_NORMAL;
  ASSERT_TRUE(computerPlaysTheDeal(doc));
  // The first table is scored, but the board has nothing to be compared with yet.
  EXPECT_TRUE(doc.m_pTS->m_DuplicateScore.m_WaitingForReplay);
  EXPECT_EQ(south.mDealCount(), 0);
  doc.m_Request.m_Command = CV_SKIP_TO_NEXT_DEAL;
  doc.mStep(true);
  EXPECT_EQ(south.mDealCount(), 0);
  EXPECT_EQ(doc.m_pTS->m_DuplicateScore.m_BoardsCompared, 0);

  // The second board, replayed: one deal with the comparison.
  doc.m_Request.m_Command = CV_NEXT_DEAL_NORMAL;
  ASSERT_TRUE(computerPlaysTheDeal(doc));
  EXPECT_EQ(south.mDealCount(), 0);
  // Here this step leads on to the board's second table, which the computer then plays out; the
  // deal is entered after that.
  doc.m_Request.m_Command = CV_INITIALIZE_DEAL;
  doc.mStep(true);
  ASSERT_TRUE(computerPlaysTheDeal(doc));
  const sDuplicateScore& board = doc.m_pTS->m_DuplicateScore;
  EXPECT_EQ(board.m_BoardsCompared, 1);
  ASSERT_EQ(south.mDealCount(), 1);
  EXPECT_EQ(south.m_history[0].m_scoringMethod, 2);
  // The result is the board's IMPs, while the score is that of m_TableScore[0] and not a
  // difference between the tables.
  EXPECT_EQ(south.m_history[0].m_result, board.m_LastBoardImps);
  EXPECT_EQ(south.m_history[0].m_score, board.m_TableScore[0]);

  sPlayerStats file;
  ASSERT_TRUE(file.mLoadFromFile(s.userFolder() + "My Stats/South.txt"));
  EXPECT_EQ(file.mDealCount(), 1);
}

}  // namespace
