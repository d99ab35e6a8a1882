#pragma once
// One tournament session replayed against the field: the field's recorded results of every board
// (the results file, ".dat"), the human pair's progress (boards played, every pair's running
// total, the pair's name, the scoring kind; the progress file, ".sav"), the scoring of a board by
// matchpoints, Butler IMPs or cross-IMPs and the standings.

#include <functional>
#include <string>
#include <vector>

enum TournamentScoringKind : int { TOURN_MATCHPOINTS = 0, TOURN_BUTLER_IMPS = 1, TOURN_CROSS_IMPS = 2 };

struct sPairScore {
  int m_nPair = 0;
  int m_nScore = 0;
  bool operator==(const sPairScore&) const = default;
};

// What a recorded board enters in the players' statistics: the score method (3 matchpoints, 5
// Butler IMPs, 6 cross-IMPs), the human pair's board score and the lowest and highest possible.
struct sTournamentDealResult {
  int m_ScoreMethod = 0;
  int m_Result = 0;
  int m_Lowest = 0;
  int m_Highest = 0;
};

// Where a recorded board goes into the players' statistics of North and South. `statistics` is
// the value the session's record was built with: the address of the game's four per-seat
// statistics records, the same value the table supervisor's statistics sink is given. The
// statistics side sets it; unset, a recorded board enters no statistics.
using TournamentStatisticsHook = std::function<void(const void* statistics, const sTournamentDealResult& result)>;
void SetTournamentStatisticsHook(TournamentStatisticsHook hook);

// The IMPs of a score difference.
int DifferenceToImps(const int& difference);

struct sTournamentInfo {
  // Reads the results file and, when it exists, the progress file. `m_bValid` says whether the
  // results file was read whole; a record that is not valid must not be played or scored.
  // `statistics` (may be null) is handed to the statistics hook with every recorded board.
  sTournamentInfo(const std::string& resultsFile, const std::string& progressFile, const int& kind,
                  const void* statistics = nullptr);
  // A copy holds the same data but no progress file and no statistics: a scratch copy can never
  // write the user's progress nor enter a board twice.
  sTournamentInfo(const sTournamentInfo& other);
  sTournamentInfo& operator=(const sTournamentInfo& other) = delete;

  // Scores the next board with the human pair's North-South score, into this record only.
  void mScoreBoard(const int& humanScore);
  // The same, then the board goes into the statistics (through the hook) and the progress file
  // is written anew (a whole new file renamed over the old); false when it cannot be written.
  bool mRecordBoard(const int& humanScore);
  // (pair, total) for every pair 1..P, highest total first; equal totals in pair order.
  std::vector<sPairScore> mGetStandings() const;
  // The top of the board last scored (board 1 before any) by kind: F, the field's results on
  // that board, for matchpoints (doubled, in halves), 24 for Butler, 17 x F for cross-IMPs; 0 for
  // a record without boards.
  int mGetTopScore() const;
  // A matchpoint total as a percentage of the tops of the boards played; false (and no
  // percentage) with IMPs, before any board or when the tops are 0.
  bool mGetPercentage(int total, double& percent) const;
  bool mIsFinished() const { return m_nBoards > 0 && m_nBoardsPlayed >= m_nBoards; }
  bool mWriteProgress() const;

  bool m_bValid = true;
  std::string m_strProgressFile;
  int m_nScoringKind = TOURN_MATCHPOINTS;
  int m_nPairs = 0;
  int m_nBoards = 0;
  int m_nGroups = 0;
  std::vector<int> m_aPairGroup;
  std::vector<int> m_aPairTotal;
  int m_nHumanPair = 0;
  std::vector<std::vector<sPairScore>> m_aBoardResults;
  int m_nBoardsPlayed = 0;
  std::vector<sPairScore> m_aBoardEntries;
  std::vector<sPairScore> m_aBoardScores;
  bool m_bNoDatum = false;  // Butler: the board had fewer than three results, so no datum and no IMPs
  std::string m_strHumanPairName = "Human Pair";
  // The statistics records a recorded board goes into, through the statistics hook; null: none.
  const void* m_pPlayerStats = nullptr;
  // Set, it takes a recorded board in place of the statistics hook.
  std::function<void(const sTournamentDealResult&)> m_RecordStatistics;

 private:
  // The number of the field's results on board `board` (1..B), 0 for no such board.
  int mFieldResults(int board) const;
  void mReadResults(const std::string& resultsFile);
  void mReadProgress();
  void mScore(const int& humanScore);
  void mAddToTotals();
  sTournamentDealResult mDealResult() const;
};
