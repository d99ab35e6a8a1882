#pragma once
// The running scores of a series of deals: the rubber record and the duplicate record, their
// above-the-line entries and their text form (the body of a saved-score file and the score text
// of online play).
//
// For the table supervisor:
//   - score this deal: sRubberScore::mAddDeal(declarer, level, strain, tricks, doubled, fullDeal)
//     or sDuplicateScore::mAddDeal(declarer, level, strain, tricks, doubled, nsVul, ewVul);
//     a level of 0 is a passed-out deal;
//   - new deal under duplicate scoring: sDuplicateScore::mClearBoard();
//   - zero score: sRubberScore::mStartNewRubber() or sDuplicateScore::mClearTotals();
//   - copies (mGetRubberScore, mGetDuplicateScore, the load-score command): plain assignment or
//     copy construction; both records copy deeply.
// The readers never leave a half-read or out-of-range record behind: on any failure the stream
// is put into its fail state and the record keeps the values it had.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "core/FixedLenVec.h"
#include "core/Hand.h"
#include "core/Types.h"

class CDeal;

// The kinds of above-the-line entries.
enum ScoreEntryKind : int {
  SE_OVERTRICKS = 0,
  SE_SLAM_BONUS = 1,
  SE_DOUBLED_BONUS = 2,
  SE_HONORS = 3,
  SE_UNDERTRICKS = 4,
  SE_RUBBER_BONUS = 5,
};

// One above-the-line entry. The trick difference is the number of undertricks on an undertrick
// entry and tricks - (level + 6) on every other kind.
struct sScoreEntry {
  int m_Points = 0;
  int m_Kind = SE_OVERTRICKS;
  int m_Level = 0;
  int m_Strain = 0;
  int m_Doubled = 0;
  int m_Declarer = 0;
  int m_TrickDifference = 0;
  int m_DealNumber = 0;

  sScoreEntry() = default;
  sScoreEntry(const int& points, const int& kind, const int& level, const int& strain, const int& doubled,
              const int& declarer, const int& trickDifference, const int& dealNumber)
      : m_Points(points),
        m_Kind(kind),
        m_Level(level),
        m_Strain(strain),
        m_Doubled(doubled),
        m_Declarer(declarer),
        m_TrickDifference(trickDifference),
        m_DealNumber(dealNumber) {}

  bool operator==(const sScoreEntry&) const = default;
};

// The label the score display shows for an entry: "2 Overtricks", "1 Undertrick", "Honors" ...
std::string ScoreEntryLabel(const sScoreEntry& entry);

// A singly linked list of entries, newest at the front, with a cursor for walking it:
// mRewind, then mGetCurrent / mAdvance until mAtEnd.
class CScoreEntryList {
 public:
  CScoreEntryList() = default;
  CScoreEntryList(const CScoreEntryList& other);
  CScoreEntryList& operator=(const CScoreEntryList& other);
  ~CScoreEntryList();

  void mPushFront(const sScoreEntry& entry);
  // Removes the front entry and gives it back; an empty list throws
  // std::out_of_range("CScoreEntryList::mPopFront()").
  sScoreEntry mPopFront();
  void mRewind();
  void mAdvance();
  bool mAtEnd() const { return m_Cursor == nullptr; }
  // The entry at the cursor; at the end of a walk throws
  // std::out_of_range("CScoreEntryList::mGetCurrent()").
  sScoreEntry mGetCurrent() const;
  void mClear();
  int mCount() const { return m_Count; }
  // The entries from the front (newest) to the back.
  std::vector<sScoreEntry> mEntries() const;

  bool operator==(const CScoreEntryList& other) const { return mEntries() == other.mEntries(); }

 private:
  struct Node {
    sScoreEntry entry;
    std::unique_ptr<Node> next;
  };
  void mAppendCopiesOf(const CScoreEntryList& other);

  std::unique_ptr<Node> m_Head;
  int m_Count = 0;
  Node* m_Cursor = nullptr;
};

// A made contract's trick points below the line; points 0 marks a free entry, whose other
// fields mean nothing (a new rubber frees entries by their points alone).
struct sPartScoreEntry {
  int m_Points = 0;
  int m_Level = 0;
  int m_Strain = 0;
  int m_Doubled = 0;
  int m_Declarer = 0;
  int m_DealNumber = 0;

  // Two free entries are equal whatever their other fields hold.
  bool operator==(const sPartScoreEntry& o) const {
    if (m_Points == 0 || o.m_Points == 0) return m_Points == o.m_Points;
    return m_Level == o.m_Level && m_Strain == o.m_Strain && m_Doubled == o.m_Doubled && m_Declarer == o.m_Declarer &&
           m_DealNumber == o.m_DealNumber && m_Points == o.m_Points;
  }
};

// The running duplicate score. In the first four pairs index 0 is the first play of the
// current board and index 1 its replay; m_ImpTotals[0] belongs to the side that held the
// North-South cards at the first play.
struct sDuplicateScore {
  CFixedLenVec2<int> m_TableScore;
  CFixedLenVec2<int> m_TrickPoints;
  CFixedLenVec2<int> m_OverUnderPoints;
  CFixedLenVec2<int> m_BonusPoints;
  CFixedLenVec2<int> m_ImpTotals;
  int m_LastBoardImps = 0;
  int m_BoardsCompared = 0;
  bool m_WaitingForReplay = false;

  sDuplicateScore();

  // Records the first play of a board, or its replay and then the comparison in IMPs.
  void mAddDeal(const int& declarer, const int& level, const int& strain, const int& tricks, const int& doubled,
                const bool& nsVulnerable, const bool& ewVulnerable);
  // Forgets the current board (both plays and the flag); the totals stay.
  void mClearBoard();
  // Forgets the totals; the current board stays.
  void mClearTotals();
  bool mIsWaitingForReplay() const { return m_WaitingForReplay; }

  bool operator==(const sDuplicateScore& other) const;
};

using CPartScoreGame = CFixedLenVec<sPartScoreEntry, 5>;
using CPartScoreGames = CFixedLenVec<CPartScoreGame, 3>;

// The running rubber score. Pairs are indexed by partnership (0 North-South, 1 East-West).
struct sRubberScore {
  // The honours found in a deal: the holder's seat (4 = none) and their value.
  struct sHonours {
    int m_Seat = 4;
    int m_Points = 0;
  };

  CFixedLenVecPartnership2<bool> m_Vulnerable;
  CFixedLenVecPartnership2<int> m_BelowTheLine;
  CFixedLenVecPartnership2<CPartScoreGames> m_PartScores;
  CFixedLenVecPartnership2<CScoreEntryList> m_AboveTheLine;
  CFixedLenVecPartnership2<int> m_RubberPoints;
  CFixedLenVecPartnership2<int> m_WonMargins;
  CFixedLenVecPartnership2<int> m_TotalPoints;
  CFixedLenVecPartnership2<int> m_RubbersWon;
  bool m_RubberOver = false;
  int m_RubbersPlayed = 0;
  int m_GamesPlayed = 0;
  int m_DealsPlayed = 0;

  sRubberScore();

  // Adds one finished deal; the full deal gives the honours. A finished rubber stays visible
  // until this starts the next one. A record with no room for the deal (a game index outside
  // 0..2 or no free part-score entry) throws std::out_of_range("sRubberScore::mAddDeal()")
  // and is left unchanged.
  void mAddDeal(const int& declarer, const int& level, const int& strain, const int& tricks, const int& doubled,
                const CDeal& deal);
  // The same with the honours already found (see mFindHonours).
  void mAddDealWithHonours(const int& declarer, const int& level, const int& strain, const int& tricks,
                           const int& doubled, const sHonours& honours);
  // Honours of a contract in the strain, from the four hands of the deal as dealt.
  static sHonours mFindHonours(const int& strain, const CFixedLenVecPlayer4<sHand>& hands);

  // Clears the current rubber; the totals over finished rubbers stay.
  void mStartNewRubber();
  // The same preparation for a new rubber, under the name the online code uses.
  void mReset() { mStartNewRubber(); }

  bool mGetNSFlag() const { return m_Vulnerable[NORTH_SOUTH]; }
  bool mGetEWFlag() const { return m_Vulnerable[EAST_WEST]; }
  bool mGetFlag(const int& partnership) const { return m_Vulnerable[partnership]; }
  int mGetNSValue() const { return m_BelowTheLine[NORTH_SOUTH]; }
  int mGetEWValue() const { return m_BelowTheLine[EAST_WEST]; }
  int mGetValue(const int& partnership) const { return m_BelowTheLine[partnership]; }
  bool mIsRubberOver() const { return m_RubberOver; }

  bool operator==(const sRubberScore& other) const;
};

// Text form: one decimal value per line.
std::ostream& WriteDuplicateScore(std::ostream& out, const sDuplicateScore& score);
std::istream& ReadDuplicateScore(std::istream& in, sDuplicateScore& score);
std::ostream& WriteRubberScore(std::ostream& out, const sRubberScore& score);
std::istream& ReadRubberScore(std::istream& in, sRubberScore& score);

// Saved-score files: the scoring kind on the first line, then the record's text.
enum SavedScoreKind : int { SAVED_SCORE_DUPLICATE = 0, SAVED_SCORE_RUBBER = 1 };
std::ostream& WriteSavedScore(std::ostream& out, const sDuplicateScore& score);
std::ostream& WriteSavedScore(std::ostream& out, const sRubberScore& score);
// The kind line of a saved score: 0 or 1, or -1 when it is missing or neither ("Error loading
// score!"); a -1 also leaves the stream in its fail state.
int ReadSavedScoreKind(std::istream& in);

// Loading a saved-score file's text: the kind line selects the score method (0 gives duplicate
// scoring, method 2; 1 gives rubber scoring, method 1) and the record that is read. Nothing is
// changed unless the whole text is sound; a damaged record is reported, not taken.
enum SavedScoreStatus : int {
  SAVED_SCORE_LOADED = 0,
  SAVED_SCORE_BAD_KIND = 1,  // "Error loading score!"
  SAVED_SCORE_DAMAGED = 2,   // the record text is missing, cut short or out of range
};
SavedScoreStatus LoadSavedScore(std::istream& in, int& scoreMethod, sDuplicateScore& duplicate, sRubberScore& rubber);

// Online play carries the record text with every line end replaced by an asterisk.
std::string ScoreTextToOnline(const std::string& text);
std::string ScoreTextFromOnline(const std::string& text);
