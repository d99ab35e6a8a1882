// Text form of the score records: one decimal value per line, no labels and no version. The
// text arrives from saved files and over the network, so the readers trust none of it: every
// count and value is range-checked, and a record is only replaced once all of it has been read
// and found sound.
#include <istream>
#include <ostream>

#include "table/ScoreRecords.h"
#include "table/Scoring.h"

namespace {

// Ceilings for the running totals: far beyond any real series, and low enough that adding
// another deal or rubber to a loaded record cannot overflow.
constexpr long long kMaxTotal = 1000000000;
// More above-the-line entries than a rubber could collect in any real series of deals.
constexpr int kMaxAboveTheLineEntries = 100000;
// Largest points of a single entry: the penalty of thirteen undertricks redoubled vulnerable.
constexpr int kMaxEntryPoints = 7600;
// Largest trick points of a single contract: 7NT redoubled.
constexpr int kMaxTrickPoints = 880;

void Put(std::ostream& out, int value) { out << value << '\n'; }

// Reads one value into `value` when it lies in lo..hi; otherwise puts the stream into its fail
// state. Once the stream has failed every later read does nothing.
bool Get(std::istream& in, int& value, long long lo, long long hi) {
  if (!in) return false;
  long long v = 0;
  if (!(in >> v)) return false;
  if (v < lo || v > hi) {
    in.setstate(std::ios::failbit);
    return false;
  }
  value = static_cast<int>(v);
  return true;
}

bool GetFlag(std::istream& in, bool& flag) {
  int v = 0;
  if (!Get(in, v, 0, 1)) return false;
  flag = v != 0;
  return true;
}

void Refuse(std::istream& in) { in.setstate(std::ios::failbit); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Duplicate

std::ostream& WriteDuplicateScore(std::ostream& out, const sDuplicateScore& s) {
  const CFixedLenVec2<int>* pairs[] = {&s.m_TableScore, &s.m_TrickPoints, &s.m_OverUnderPoints, &s.m_BonusPoints,
                                       &s.m_ImpTotals};
  for (const auto* pair : pairs) {
    Put(out, (*pair)[0]);
    Put(out, (*pair)[1]);
  }
  Put(out, s.m_LastBoardImps);
  Put(out, s.m_BoardsCompared);
  Put(out, s.m_WaitingForReplay ? 1 : 0);
  return out << std::flush;
}

std::istream& ReadDuplicateScore(std::istream& in, sDuplicateScore& score) {
  sDuplicateScore t;
  struct Range {
    CFixedLenVec2<int>* pair;
    long long lo, hi;
  };
  // Bounds of one play's values: a score within the largest penalty, trick points up to 7NT
  // redoubled, overtricks up to six redoubled vulnerable, bonuses up to a redoubled grand slam.
  const Range ranges[] = {{&t.m_TableScore, -7600, 7600},
                          {&t.m_TrickPoints, 0, kMaxTrickPoints},
                          {&t.m_OverUnderPoints, -7600, 2400},
                          {&t.m_BonusPoints, 0, 2100},
                          {&t.m_ImpTotals, 0, kMaxTotal}};
  for (const auto& r : ranges)
    for (int i = 0; i < 2; ++i) Get(in, (*r.pair)[i], r.lo, r.hi);
  Get(in, t.m_LastBoardImps, -24, 24);
  Get(in, t.m_BoardsCompared, 0, kMaxTotal);
  GetFlag(in, t.m_WaitingForReplay);
  if (in) score = t;
  return in;
}

// ---------------------------------------------------------------------------------------------
// Rubber

std::ostream& WriteRubberScore(std::ostream& out, const sRubberScore& s) {
  for (int p = 0; p < 2; ++p) Put(out, s.m_Vulnerable[p] ? 1 : 0);
  for (int p = 0; p < 2; ++p) Put(out, s.m_BelowTheLine[p]);
  for (int p = 0; p < 2; ++p)
    for (int game = 0; game < 3; ++game)
      for (int e = 0; e < 5; ++e) {
        const sPartScoreEntry& x = s.m_PartScores[p][game][e];
        const bool used = x.m_Points != 0;
        for (int v : {x.m_Points, x.m_Level, x.m_Strain, x.m_Doubled, x.m_Declarer, x.m_DealNumber})
          Put(out, used ? v : 0);
      }
  for (int p = 0; p < 2; ++p) {
    const std::vector<sScoreEntry> entries = s.m_AboveTheLine[p].mEntries();
    Put(out, static_cast<int>(entries.size()));
    for (const sScoreEntry& x : entries)
      for (int v : {x.m_Points, x.m_Kind, x.m_Level, x.m_Strain, x.m_Doubled, x.m_Declarer, x.m_TrickDifference,
                    x.m_DealNumber})
        Put(out, v);
  }
  const CFixedLenVecPartnership2<int>* pairs[] = {&s.m_RubberPoints, &s.m_WonMargins, &s.m_TotalPoints,
                                                  &s.m_RubbersWon};
  for (const auto* pair : pairs) {
    Put(out, (*pair)[0]);
    Put(out, (*pair)[1]);
  }
  Put(out, s.m_RubberOver ? 1 : 0);
  Put(out, s.m_RubbersPlayed);
  Put(out, s.m_GamesPlayed);
  Put(out, s.m_DealsPlayed);
  return out << std::flush;
}

namespace {

// A part-score entry: free (six zeros, as the writer gives it) or the trick points of a made
// contract declared by the partnership that owns the entry.
bool GetPartScoreEntry(std::istream& in, int partnership, sPartScoreEntry& x) {
  Get(in, x.m_Points, 0, kMaxTrickPoints);
  Get(in, x.m_Level, 0, 7);
  Get(in, x.m_Strain, 0, 4);
  Get(in, x.m_Doubled, 0, 2);
  Get(in, x.m_Declarer, 0, 3);
  Get(in, x.m_DealNumber, 0, kMaxTotal);
  if (!in) return false;
  const bool sound =
      x.m_Points == 0
          ? (x.m_Level == 0 && x.m_Strain == 0 && x.m_Doubled == 0 && x.m_Declarer == 0 && x.m_DealNumber == 0)
          : (x.m_Level >= 1 && x.m_DealNumber >= 1 && PartnershipOf(x.m_Declarer) == partnership &&
             x.m_Points == ContractTrickPoints(x.m_Level, x.m_Strain, x.m_Doubled));
  if (!sound) Refuse(in);
  return sound;
}

bool GetScoreEntry(std::istream& in, sScoreEntry& x) {
  Get(in, x.m_Points, 1, kMaxEntryPoints);
  Get(in, x.m_Kind, SE_OVERTRICKS, SE_RUBBER_BONUS);
  Get(in, x.m_Level, 1, 7);
  Get(in, x.m_Strain, 0, 4);
  Get(in, x.m_Doubled, 0, 2);
  Get(in, x.m_Declarer, 0, 3);
  Get(in, x.m_TrickDifference, -13, 13);
  Get(in, x.m_DealNumber, 1, kMaxTotal);
  return static_cast<bool>(in);
}

// The values that only make sense together, checked once the whole record is read.
bool IsConsistent(const sRubberScore& t, const CFixedLenVecPartnership2<int>& highestDeal) {
  if (t.m_RubberOver ? (t.m_GamesPlayed < 2 || t.m_GamesPlayed > 3) : (t.m_GamesPlayed < 0 || t.m_GamesPlayed > 2))
    return false;
  if (static_cast<long long>(t.m_RubbersWon[0]) + t.m_RubbersWon[1] > t.m_RubbersPlayed) return false;
  // A running rubber has one game won per vulnerable side (a side's second game ends it); a
  // finished one leaves both sides not vulnerable. Otherwise a later game leads to a game index
  // the record has no room for.
  const int vulnerable = (t.m_Vulnerable[0] ? 1 : 0) + (t.m_Vulnerable[1] ? 1 : 0);
  if (t.m_RubberOver ? vulnerable != 0 : vulnerable != t.m_GamesPlayed) return false;
  for (int p = 0; p < 2; ++p) {
    if (highestDeal[p] > t.m_DealsPlayed) return false;
    // Below the line stands the sum of the side's part scores in the current game.
    if (!t.m_RubberOver) {
      int sum = 0;
      for (int e = 0; e < 5; ++e) sum += t.m_PartScores[p][t.m_GamesPlayed][e].m_Points;
      if (sum != t.m_BelowTheLine[p]) return false;
    }
    // Five part scores of at least 20 points each would have made a game: a running rubber
    // always has a free entry in its current game.
    if (!t.m_RubberOver) {
      int used = 0;
      for (int e = 0; e < 5; ++e) used += t.m_PartScores[p][t.m_GamesPlayed][e].m_Points != 0;
      if (used == 5) return false;
    }
  }
  return true;
}

}  // namespace

std::istream& ReadRubberScore(std::istream& in, sRubberScore& score) {
  sRubberScore t;
  CFixedLenVecPartnership2<int> highestDeal(0);
  for (int p = 0; p < 2; ++p) {
    bool flag = false;
    GetFlag(in, flag);
    t.m_Vulnerable[p] = flag;
  }
  // A side that reaches 100 below the line wins a game and both sides start again from 0.
  for (int p = 0; p < 2; ++p) Get(in, t.m_BelowTheLine[p], 0, 99);
  for (int p = 0; p < 2 && in; ++p)
    for (int game = 0; game < 3 && in; ++game)
      for (int e = 0; e < 5 && in; ++e) {
        sPartScoreEntry& x = t.m_PartScores[p][game][e];
        if (GetPartScoreEntry(in, p, x) && x.m_DealNumber > highestDeal[p]) highestDeal[p] = x.m_DealNumber;
      }
  for (int p = 0; p < 2 && in; ++p) {
    int count = 0;
    if (!Get(in, count, 0, kMaxAboveTheLineEntries)) break;
    std::vector<sScoreEntry> entries;
    for (int i = 0; i < count && in; ++i) {
      sScoreEntry x;
      if (!GetScoreEntry(in, x)) break;
      if (x.m_DealNumber > highestDeal[p]) highestDeal[p] = x.m_DealNumber;
      entries.push_back(x);
    }
    // The first entry read is the front of the list again.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) t.m_AboveTheLine[p].mPushFront(*it);
  }
  CFixedLenVecPartnership2<int>* pairs[] = {&t.m_RubberPoints, &t.m_WonMargins, &t.m_TotalPoints, &t.m_RubbersWon};
  for (auto* pair : pairs)
    for (int p = 0; p < 2; ++p) Get(in, (*pair)[p], 0, kMaxTotal);
  GetFlag(in, t.m_RubberOver);
  Get(in, t.m_RubbersPlayed, 0, kMaxTotal);
  Get(in, t.m_GamesPlayed, 0, 3);
  Get(in, t.m_DealsPlayed, 0, kMaxTotal);
  if (in && !IsConsistent(t, highestDeal)) Refuse(in);
  if (in) score = t;
  return in;
}

// ---------------------------------------------------------------------------------------------
// Saved-score files and online text

std::ostream& WriteSavedScore(std::ostream& out, const sDuplicateScore& score) {
  out << SAVED_SCORE_DUPLICATE << std::endl;
  return WriteDuplicateScore(out, score);
}

std::ostream& WriteSavedScore(std::ostream& out, const sRubberScore& score) {
  out << SAVED_SCORE_RUBBER << std::endl;
  return WriteRubberScore(out, score);
}

int ReadSavedScoreKind(std::istream& in) {
  int kind = 0;
  if (!Get(in, kind, SAVED_SCORE_DUPLICATE, SAVED_SCORE_RUBBER)) {
    Refuse(in);
    return -1;
  }
  return kind;
}

SavedScoreStatus LoadSavedScore(std::istream& in, int& scoreMethod, sDuplicateScore& duplicate, sRubberScore& rubber) {
  const int kind = ReadSavedScoreKind(in);
  if (kind < 0) return SAVED_SCORE_BAD_KIND;
  if (kind == SAVED_SCORE_DUPLICATE) {
    sDuplicateScore read;
    if (!ReadDuplicateScore(in, read)) return SAVED_SCORE_DAMAGED;
    duplicate = read;
    scoreMethod = 2;
  } else {
    sRubberScore read;
    if (!ReadRubberScore(in, read)) return SAVED_SCORE_DAMAGED;
    rubber = read;
    scoreMethod = 1;
  }
  return SAVED_SCORE_LOADED;
}

std::string ScoreTextToOnline(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c == '\n') c = '*';
  return out;
}

std::string ScoreTextFromOnline(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c == '*') c = '\n';
  return out;
}
