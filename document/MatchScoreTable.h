#pragma once
// The match score table: two entries of a match compared board by board (contract, tricks and
// North-South score of each, and the comparison in IMPs, board-a-match or total points) with the
// totals, as the match's score dialog shows it. With three entries or more the user chooses the
// two that are compared.

#include <string>
#include <vector>

class CMatchDealList;

struct sMatchScoreCell {
  std::string m_Contract;
  std::string m_Tricks;
  std::string m_Score;
};

struct sMatchScoreRow {
  sMatchScoreCell m_Left, m_Right;
  std::string m_LeftResult, m_RightResult;  // empty with one entry
};

struct sMatchScoreTable {
  std::string m_LeftName, m_RightName;
  std::string m_ResultHeading;  // "IMPs", "MPs" or "TPs"
  std::string m_Range;          // "You have played deals: first --- last"
  bool m_Compared = false;      // two entries: results and totals are shown
  bool m_EntryButtons = false;  // three entries or more: the entries can be chosen
  std::vector<sMatchScoreRow> m_Rows;
  std::string m_LeftTotal, m_RightTotal;
};

class CMatchScoreView {
 public:
  // Method: 0 IMPs, 1 board-a-match, 2 total points. The left column shows the last entry, the
  // right one the first.
  CMatchScoreView(const CMatchDealList& list, int method);

  void mPreviousLeft() { m_nLeft = mStep(m_nLeft, -1, m_nRight); }
  void mNextLeft() { m_nLeft = mStep(m_nLeft, +1, m_nRight); }
  void mPreviousRight() { m_nRight = mStep(m_nRight, -1, m_nLeft); }
  void mNextRight() { m_nRight = mStep(m_nRight, +1, m_nLeft); }

  sMatchScoreTable mTable() const;

  int m_nMethod = 0;
  int m_nRight = 0;
  int m_nLeft = 0;
  int m_nEntries = 0;

 private:
  int mStep(int from, int direction, int other) const;
  const CMatchDealList& m_List;
};
