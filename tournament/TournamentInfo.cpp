/*
 * Loads the field's results and the saved totals, scores the human pair's result on the next board
 * against that field, and carries the points into the totals. The results are read before the
 * progress, which is checked against their board and pair counts. Scoring takes two steps: mScore
 * fills two parallel vectors for one board, with the human pair last, and mAddToTotals sorts both
 * and adds them up. The statistics must be given their result between these steps, while the human
 * pair is still last.
 */
#include "tournament/TournamentInfo.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>

#include "platform/Folders.h"
#include "table/Scoring.h"

namespace {
// A cursor over a text file read whole: integers separated by any white space, and lines.
class CTextCursor {
 public:
  explicit CTextCursor(std::string text) : m_Text(std::move(text)) {}

  bool mInt(int& value) {
    while (m_At < m_Text.size() && std::isspace(static_cast<unsigned char>(m_Text[m_At]))) ++m_At;
    return mNumberAt(value);
  }
  // After mInt the cursor stands right behind the number, still on its line, so this is needed
  // before a line is read with mLine.
  void mSkipLine() {
    const size_t end = m_Text.find('\n', m_At);
    m_At = end == std::string::npos ? m_Text.size() : end + 1;
  }
  // The next line without its end; false at the end of the text.
  bool mLine(std::string& line) {
    if (m_At >= m_Text.size()) return false;
    const size_t end = m_Text.find('\n', m_At);
    line = m_Text.substr(m_At, (end == std::string::npos ? m_Text.size() : end) - m_At);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    m_At = end == std::string::npos ? m_Text.size() : end + 1;
    return true;
  }

 private:
  // Every digit of the number is read, as the writer wrote it; one outside an int is refused.
  bool mNumberAt(int& value) {
    // The scan uses its own index; the cursor and the caller's value change only when a whole
    // number has been accepted.
    size_t i = m_At;
    if (i < m_Text.size() && (m_Text[i] == '-' || m_Text[i] == '+')) ++i;
    const size_t digits = i;
    while (i < m_Text.size() && std::isdigit(static_cast<unsigned char>(m_Text[i]))) ++i;
    // A sign without digits is no number.
    if (i == digits) return false;
    errno = 0;
    const long long v = std::strtoll(m_Text.substr(m_At, i - m_At).c_str(), nullptr, 10);
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    m_At = i;
    return true;
  }

  std::string m_Text;
  size_t m_At = 0;
};

// The integer a field holds after its leading blanks; false when it holds none.
bool fieldNumber(const std::string& field, int& value) {
  size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  size_t j = i;
  if (j < field.size() && (field[j] == '-' || field[j] == '+')) ++j;
  const size_t digits = j;
  while (j < field.size() && std::isdigit(static_cast<unsigned char>(field[j]))) ++j;
  if (j == digits) return false;
  // Text behind the digits is ignored, so " 12 x" gives 12.
  value = std::atoi(field.substr(i, j - i).c_str());
  return true;
}

bool isBoardLine(const std::string& line) { return line.compare(0, 5, "Board") == 0; }

// The pair and North-South score of a result line; false for a line that holds none.
bool readResultLine(const std::string& line, sPairScore& result) {
  // Result lines have fixed columns: the pair from column 0, the North-South score in columns 3 to
  // 6 and the East-West score in 8 to 11. A shorter line would lack part of the last field.
  if (line.size() < 12) return false;
  if (!fieldNumber(line, result.m_nPair)) return false;
  const std::string ns = line.substr(3, 4), ew = line.substr(8, 4);
  if (ns == "PASS") {
    result.m_nScore = 0;
  } else if (ns == "    ") {
    // A blank North-South field means that East-West scored, and the sign is turned to keep all
    // results from North-South's side: 420 for East-West is stored as -420.
    int v = 0;
    if (ew == "PASS")
      v = 0;
    else if (!fieldNumber(ew, v))
      return false;
    result.m_nScore = -v;
  } else if (!fieldNumber(ns, result.m_nScore)) {
    return false;
  }
  return true;
}

}  // namespace

namespace {
std::mutex gStatisticsHookLock;
// The hook is created on first use, so it can be set even while other static objects are starting
// up. Callers hold gStatisticsHookLock while they use the reference.
TournamentStatisticsHook& statisticsHook() {
  static TournamentStatisticsHook hook;
  return hook;
}
}  // namespace

void SetTournamentStatisticsHook(TournamentStatisticsHook hook) {
  std::lock_guard<std::mutex> lock(gStatisticsHookLock);
  statisticsHook() = std::move(hook);
}

int DifferenceToImps(const int& difference) { return ScoreToImps(difference); }

sTournamentInfo::sTournamentInfo(const std::string& resultsFile, const std::string& progressFile, const int& kind,
                                 const void* statistics)
    : m_strProgressFile(progressFile), m_pPlayerStats(statistics) {
  // A kind outside the enum makes the record invalid before any file is opened.
  if (kind < TOURN_MATCHPOINTS || kind > TOURN_CROSS_IMPS) {
    m_bValid = false;
    return;
  }
  mReadResults(resultsFile);
  if (!m_bValid) return;
  // This is only the starting kind: mReadProgress, called last, may replace it with the saved one.
  m_nScoringKind = kind;
  m_nBoardsPlayed = 0;
  m_strHumanPairName = "Human Pair";
  mReadProgress();
}

// The list is written by hand because the progress file, the statistics pointer and
// m_RecordStatistics are left at their empty defaults. A new field must be added here too, or
// copies will lose it.
sTournamentInfo::sTournamentInfo(const sTournamentInfo& o)
    : m_bValid(o.m_bValid),
      m_nScoringKind(o.m_nScoringKind),
      m_nPairs(o.m_nPairs),
      m_nBoards(o.m_nBoards),
      m_nGroups(o.m_nGroups),
      m_aPairGroup(o.m_aPairGroup),
      m_aPairTotal(o.m_aPairTotal),
      m_nHumanPair(o.m_nHumanPair),
      m_aBoardResults(o.m_aBoardResults),
      m_nBoardsPlayed(o.m_nBoardsPlayed),
      m_aBoardEntries(o.m_aBoardEntries),
      m_aBoardScores(o.m_aBoardScores),
      m_bNoDatum(o.m_bNoDatum),
      m_strHumanPairName(o.m_strHumanPairName) {}

void sTournamentInfo::mReadResults(const std::string& resultsFile) {
  std::string text;
  if (!FileExists(resultsFile) || !ReadWholeFile(resultsFile, text)) {
    m_bValid = false;
    return;
  }
  CTextCursor in(std::move(text));
  int unused = 0;
  // A session without boards cannot be played or scored: it is refused with the rest.
  if (!in.mInt(m_nBoards) || !in.mInt(m_nPairs) || !in.mInt(unused) || m_nBoards < 1 || m_nPairs < 0 ||
      m_nBoards > 10000 || m_nPairs > 100000) {
    m_bValid = false;
    return;
  }
  in.mSkipLine();
  if (!in.mInt(m_nGroups)) {
    m_bValid = false;
    return;
  }
  // The human pair takes the number after the field's last: 12 pairs in the file make it pair 13
  // of 13.
  m_nHumanPair = ++m_nPairs;
  // One element more than there are pairs lets the vectors be indexed by pair number, with 0
  // unused.
  m_aPairGroup.assign(static_cast<size_t>(m_nPairs) + 1, 0);
  m_aPairGroup[static_cast<size_t>(m_nHumanPair)] = m_nGroups;
  m_aPairTotal.assign(static_cast<size_t>(m_nPairs) + 1, 0);
  for (int g = 0; g < m_nGroups; ++g) {
    int group = 0, count = 0;
    if (!in.mInt(group) || !in.mInt(count)) {
      m_bValid = false;
      return;
    }
    for (int i = 0; i < count; ++i) {
      int pair = 0;
      if (!in.mInt(pair)) {
        m_bValid = false;
        return;
      }
      // Numbers outside the field are passed over. The strict upper bound also keeps the file from
      // changing the human pair's group.
      if (pair > 0 && pair < m_nPairs) m_aPairGroup[static_cast<size_t>(pair)] = group;
    }
    in.mSkipLine();
  }
  // Slot 0 stays empty so that board b is found at index b.
  m_aBoardResults.assign(1, {});
  std::string line;
  if (!in.mLine(line)) {
    m_bValid = false;
    return;
  }
  // Set when the text ends inside a board's results. That is fine for the last board, but makes
  // the record invalid if another is still expected.
  bool atEnd = false;
  for (int b = 1; b <= m_nBoards; ++b) {
    // The line variable carries over between rounds: the result loop below stops at the next
    // "Board" line and leaves it here for the following board.
    while (atEnd || !isBoardLine(line)) {
      if (atEnd || !in.mLine(line)) {
        m_bValid = false;
        return;
      }
    }
    std::string headings;
    if (!in.mLine(headings)) {
      m_bValid = false;
      return;
    }
    std::vector<sPairScore> board;
    while (true) {
      if (!in.mLine(line)) {
        atEnd = true;
        break;
      }
      if (isBoardLine(line)) break;
      sPairScore r;
      // Lines that hold no result, such as blank ones, are skipped without failing the read.
      if (readResultLine(line, r)) board.push_back(r);
    }
    m_aBoardResults.push_back(std::move(board));
  }
}

void sTournamentInfo::mReadProgress() {
  std::string text;
  if (m_strProgressFile.empty() || !FileExists(m_strProgressFile) || !ReadWholeFile(m_strProgressFile, text)) return;
  CTextCursor in(std::move(text));
  int played = 0;
  // A count outside 1..m_nBoards discards the whole file, and the session starts with no boards
  // played.
  if (!in.mInt(played) || played < 1 || played > m_nBoards) return;
  m_nBoardsPlayed = played;
  for (int i = 0; i < m_nPairs; ++i) {
    int pair = 0, total = 0;
    if (!in.mInt(pair) || !in.mInt(total)) return;
    if (pair >= 1 && pair <= m_nPairs) m_aPairTotal[static_cast<size_t>(pair)] = total;
  }
  // The cursor is still on the last total's line; without this step the name would be read as the
  // empty rest of it.
  in.mSkipLine();
  if (!in.mLine(m_strHumanPairName)) {
    m_strHumanPairName = "Human Pair";
    return;
  }
  int kind = 0;
  // A missing or unknown kind leaves the one given to the constructor in force.
  if (in.mInt(kind) && kind >= TOURN_MATCHPOINTS && kind <= TOURN_CROSS_IMPS) m_nScoringKind = kind;
}

bool sTournamentInfo::mWriteProgress() const {
  if (m_strProgressFile.empty()) return false;
  // The order must match mReadProgress: boards played, a number and total for each pair, the name,
  // then the kind.
  std::string text = std::to_string(m_nBoardsPlayed) + "\n";
  for (int p = 1; p <= m_nPairs; ++p)
    text += std::to_string(p) + "\n" + std::to_string(m_aPairTotal[static_cast<size_t>(p)]) + "\n";
  text += m_strHumanPairName + "\n" + std::to_string(m_nScoringKind) + "\n";
  return WriteFileAtomically(m_strProgressFile, text);
}

void sTournamentInfo::mScore(const int& humanScore) {
  ++m_nBoardsPlayed;
  // After the last board the count starts again at 1, which also keeps the index below within the
  // results.
  if (m_nBoardsPlayed < 1 || m_nBoardsPlayed > m_nBoards) m_nBoardsPlayed = 1;
  m_aBoardEntries = m_aBoardResults.at(static_cast<size_t>(m_nBoardsPlayed));
  // The human pair goes last, and mDealResult finds its score by that position.
  m_aBoardEntries.push_back(sPairScore{m_nHumanPair, humanScore});
  m_aBoardScores = m_aBoardEntries;
  const size_t n = m_aBoardEntries.size();
  auto raw = [&](size_t i) { return m_aBoardEntries[i].m_nScore; };
  m_bNoDatum = false;
  if (m_nScoringKind == TOURN_MATCHPOINTS) {
    // Each result beaten gives 2 and each tie 1. For 420, 420 and 450 the points are 1, 1 and 4.
    for (size_t i = 0; i < n; ++i) {
      int points = 0;
      for (size_t j = 0; j < n; ++j)
        if (j != i) points += raw(j) < raw(i) ? 2 : raw(j) == raw(i) ? 1 : 0;
      m_aBoardScores[i].m_nScore = points;
    }
  } else if (m_nScoringKind == TOURN_BUTLER_IMPS) {
    // The datum leaves out the highest and the lowest result, so it needs three at least: a
    // board with fewer has no datum and scores no IMPs.
    if (n < 3) {
      m_bNoDatum = true;
      for (auto& s : m_aBoardScores) s.m_nScore = 0;
    } else {
      long long sum = 0;
      int high = raw(0), low = raw(0);
      for (size_t i = 0; i < n; ++i) {
        sum += raw(i);
        if (raw(i) > high)
          high = raw(i);
        else if (raw(i) < low)
          low = raw(i);
      }
      // One highest and one lowest result are taken out, even when several share that score, which
      // is why the divisor is n - 2.
      sum -= static_cast<long long>(high) + low;
      const long long divisor = static_cast<long long>(n) - 2;
      long long datum = sum / divisor;
      // Division cuts the fraction, and a cut datum ending in 0 is raised by one. If the results
      // left are ten of 420 and one of 430, 4630 / 11 gives 420 with a remainder, so the datum is
      // 421.
      if (sum % divisor != 0 && datum % 10 == 0) ++datum;
      for (size_t i = 0; i < n; ++i) m_aBoardScores[i].m_nScore = DifferenceToImps(static_cast<int>(raw(i) - datum));
    }
  } else {
    // With four field results n is 5, and a pair's sum is held within -68 to 68.
    const int limit = 17 * static_cast<int>(n - 1);
    for (size_t i = 0; i < n; ++i) {
      int sum = 0;
      for (size_t j = 0; j < n; ++j)
        if (j != i) sum += DifferenceToImps(raw(i) - raw(j));
      m_aBoardScores[i].m_nScore = std::max(-limit, std::min(limit, sum));
    }
  }
}

sTournamentDealResult sTournamentInfo::mDealResult() const {
  sTournamentDealResult d;
  const int f = mGetTopScore();
  // Valid only after mScore and before mAddToTotals, whose sorting moves the human pair away from
  // the end.
  d.m_Result = m_aBoardScores.back().m_nScore;
  switch (m_nScoringKind) {
    case TOURN_MATCHPOINTS: d = {3, d.m_Result, 0, 2 * f}; break;
    case TOURN_BUTLER_IMPS: d = {5, d.m_Result, -24, 24}; break;
    default: d = {6, d.m_Result, -24 * (f / 17), f}; break;  // f is 17 x the board's field results
  }
  return d;
}

void sTournamentInfo::mAddToTotals() {
  // Sorts by score, highest first, swapping both vectors together so that an index keeps naming
  // the same pair in each.
  const size_t n = m_aBoardEntries.size();
  for (size_t k = 1; k < n; ++k)
    for (size_t j = 0; j + k < n; ++j)
      if (m_aBoardEntries[j].m_nScore < m_aBoardEntries[j + 1].m_nScore) {
        std::swap(m_aBoardEntries[j], m_aBoardEntries[j + 1]);
        std::swap(m_aBoardScores[j], m_aBoardScores[j + 1]);
      }
  // A pair number outside 1..P names no pair: its result counts on the board, but it has no
  // total to add to.
  std::vector<bool> played(m_aPairTotal.size(), false);
  for (const auto& s : m_aBoardScores) {
    if (s.m_nPair < 1 || s.m_nPair > m_nPairs) continue;
    m_aPairTotal[static_cast<size_t>(s.m_nPair)] += s.m_nScore;
    played[static_cast<size_t>(s.m_nPair)] = true;
  }
  // A pair without a result on the board is given the board's average, half its top (n - 1 in
  // halves), so that its total stays comparable with the others'; with IMPs the average is 0.
  if (m_nScoringKind != TOURN_MATCHPOINTS) return;
  // With five entries the top is 8, so an absent pair is given 4.
  const int average = static_cast<int>(n) - 1;
  for (int p = 1; p <= m_nPairs; ++p)
    if (!played[static_cast<size_t>(p)]) m_aPairTotal[static_cast<size_t>(p)] += average;
}

void sTournamentInfo::mScoreBoard(const int& humanScore) {
  mScore(humanScore);
  mAddToTotals();
}

bool sTournamentInfo::mRecordBoard(const int& humanScore) {
  mScore(humanScore);
  if (m_RecordStatistics) {
    m_RecordStatistics(mDealResult());
  } else if (m_pPlayerStats) {
    TournamentStatisticsHook hook;
    {
      // The hook is copied under the lock and called after its release, so a hook that itself sets
      // a new one does not deadlock.
      std::lock_guard<std::mutex> lock(gStatisticsHookLock);
      hook = statisticsHook();
    }
    if (hook) hook(m_pPlayerStats, mDealResult());
  }
  // The totals change in memory before the file is written. After a false return the board still
  // counts, and calling again would score the next board; mWriteProgress alone repeats the save.
  mAddToTotals();
  return mWriteProgress();
}

std::vector<sPairScore> sTournamentInfo::mGetStandings() const {
  std::vector<sPairScore> s;
  for (int p = 1; p <= m_nPairs; ++p) s.push_back(sPairScore{p, m_aPairTotal[static_cast<size_t>(p)]});
  const size_t n = s.size();
  // Only a strictly lower total is moved down, which keeps equal totals in pair order. A sort that
  // is not stable would lose that.
  for (size_t k = 1; k < n; ++k)
    for (size_t j = 0; j + k < n; ++j)
      if (s[j].m_nScore < s[j + 1].m_nScore) std::swap(s[j], s[j + 1]);
  return s;
}

int sTournamentInfo::mFieldResults(int board) const {
  // Board 0 is refused because slot 0 is only a filler, and an invalid record may hold no boards
  // at all.
  if (board < 1 || static_cast<size_t>(board) >= m_aBoardResults.size()) return 0;
  return static_cast<int>(m_aBoardResults[static_cast<size_t>(board)].size());
}

int sTournamentInfo::mGetTopScore() const {
  // Each board has its own top: the number of results the player's is compared with there.
  const int f = mFieldResults(m_nBoardsPlayed >= 1 ? m_nBoardsPlayed : 1);
  switch (m_nScoringKind) {
    case TOURN_MATCHPOINTS: return f;
    // A size below 2 means that there is nothing beyond the filler slot.
    case TOURN_BUTLER_IMPS: return m_aBoardResults.size() < 2 ? 0 : 24;
    default: return 17 * f;
  }
}

bool sTournamentInfo::mGetPercentage(int total, double& percent) const {
  // Matchpoints only: IMPs are no share of a top. The tops of the boards played are added, each
  // board's twice its number of field results (matchpoints are in halves).
  if (m_nScoringKind != TOURN_MATCHPOINTS) return false;
  // Boards with 4 and 6 field results give a top of 8 + 12 = 20, so a total of 12 is 60 percent.
  // Before any board the sum stays 0, and the check below prevents a division by zero.
  int top = 0;
  for (int b = 1; b <= m_nBoardsPlayed; ++b) top += 2 * mFieldResults(b);
  if (top <= 0) return false;
  percent = 100.0 * total / top;
  return true;
}
