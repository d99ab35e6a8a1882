/*
 * Turns two entries of a match deal list into the text of a score table. The constructor puts the
 * last entry on the left and the first on the right, the step methods move either choice, and
 * mTable builds the whole table anew from the current choice. Results come from the difference of
 * the two values stored for a board.
 */
#include "document/MatchScoreTable.h"

#include "document/CallTexts.h"
#include "document/GameData.h"
#include "document/MatchDealList.h"
#include "document/TextOf.h"
#include "document/Utilities.h"

namespace {
sMatchScoreCell cellOf(const sDealRecord& r, int score) {
  sMatchScoreCell c;
  // A deal without a contract or a valid declarer is shown through call 0 and declarer 4, with 0
  // tricks. The range check also guards the index below: declarer 3 reads the tricks of side 1.
  const bool bid = r.m_ContractCall != 0 && r.m_ContractCall != NO_CALL && r.m_Declarer >= 0 && r.m_Declarer < 4;
  c.m_Contract = bid ? ContractText(r.m_ContractCall, r.m_Declarer, r.m_Doubling) : ContractText(0, 4, 0);
  c.m_Tricks = std::to_string(bid ? r.m_TricksWon[r.m_Declarer % 2] : 0);
  c.m_Score = std::to_string(score);
  return c;
}

// Totals are counted in halves to stay in whole numbers: 5 gives "2 1/2" and 1 gives "0 1/2".
std::string halfPoints(int halves) { return std::to_string(halves / 2) + (halves % 2 ? " 1/2" : ""); }
}  // namespace

// The list is held by reference and must outlive the view. The entry count is taken once, so mStep
// cannot reach entries begun later.
CMatchScoreView::CMatchScoreView(const CMatchDealList& list, int method)
    : m_nMethod(method), m_nEntries(static_cast<int>(list.m_Entries.size())), m_List(list) {
  m_nLeft = std::max(0, m_nEntries - 1);
  m_nRight = 0;
}

int CMatchScoreView::mStep(int from, int direction, int other) const {
  // With two entries no third one is free, and the loop below would never end.
  if (m_nEntries < 3) return from;
  int at = from;
  // Adding the count keeps the remainder from going negative. With 4 entries, stepping back from 0
  // while the other column shows 3 passes 3 and stops at 2.
  do at = (at + direction + m_nEntries) % m_nEntries;
  while (at == other || at == from);
  return at;
}

sMatchScoreTable CMatchScoreView::mTable() const {
  sMatchScoreTable t;
  t.m_ResultHeading = m_nMethod == 1 ? "MPs" : m_nMethod == 2 ? "TPs" : "IMPs";
  if (m_nEntries == 0) return t;
  const auto& entries = m_List.m_Entries;
  const sMatchDealEntry& left = entries[static_cast<size_t>(m_nLeft)];
  t.m_LeftName = left.m_Name;
  t.m_Compared = m_nEntries > 1;
  t.m_EntryButtons = m_nEntries > 2;
  const sMatchDealEntry* right = t.m_Compared ? &entries[static_cast<size_t>(m_nRight)] : nullptr;
  if (right) t.m_RightName = right->m_Name;

  // The rows are the boards the last entry has played.
  const size_t rows = entries.back().m_Deals.size();
  int leftTotal = 0, rightTotal = 0;
  for (size_t b = 0; b < rows; ++b) {
    sMatchScoreRow row;
    const int l = b < left.m_Values.size() ? left.m_Values[b] : 0;
    if (b < left.m_Deals.size()) row.m_Left = cellOf(left.m_Deals[b], l);
    if (right && b < right->m_Deals.size()) {
      const int r = b < right->m_Values.size() ? right->m_Values[b] : 0;
      row.m_Right = cellOf(right->m_Deals[b], r);
      // Values 420 and -50 give 470: the board goes to the left with method 1, and 470 points with
      // method 2.
      const int d = l - r;
      const int imps = PointsToImps(d);
      switch (m_nMethod) {
        case 1:
          row.m_LeftResult = d > 0 ? "1" : d == 0 ? "1/2" : "0";
          row.m_RightResult = d < 0 ? "1" : d == 0 ? "1/2" : "0";
          leftTotal += d > 0 ? 2 : d == 0 ? 1 : 0;
          rightTotal += d < 0 ? 2 : d == 0 ? 1 : 0;
          break;
        case 2:
          row.m_LeftResult = std::to_string(d > 0 ? d : 0);
          row.m_RightResult = std::to_string(d < 0 ? -d : 0);
          (d > 0 ? leftTotal : rightTotal) += d > 0 ? d : -d;
          break;
        default:
          row.m_LeftResult = std::to_string(imps > 0 ? imps : 0);
          row.m_RightResult = std::to_string(imps < 0 ? -imps : 0);
          (imps > 0 ? leftTotal : rightTotal) += imps > 0 ? imps : -imps;
          break;
      }
    }
    t.m_Rows.push_back(row);
  }
  if (t.m_Compared) {
    t.m_LeftTotal = m_nMethod == 1 ? halfPoints(leftTotal) : std::to_string(leftTotal);
    t.m_RightTotal = m_nMethod == 1 ? halfPoints(rightTotal) : std::to_string(rightTotal);
  }

  // The range of deals the last entry has played.
  const int played = static_cast<int>(rows);
  std::string first, last;
  if (m_List.m_MatchDealNumber.mIsNonZero()) {
    CVectorOfDigits n = m_List.m_MatchDealNumber;
    first = DealNumberToString(n);
    // Four boards from number 100 give 100 --- 103; with no board played, last equals first.
    n.mAdd(std::max(0, played - 1));
    last = DealNumberToString(n);
  } else {
    first = std::to_string(m_List.m_DealSeed);
    last = std::to_string(m_List.m_DealSeed + std::max(0, played - 1));
  }
  t.m_Range = TextOf(2585, "You have played deals: ") + first + " --- " + last;
  return t;
}
