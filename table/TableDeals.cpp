// The deals of a series and deals given by the caller: dealer, best-hand rotation and
// vulnerability from the position of the deal in the 16-board cycle.

#include "table/TableSupervisor.h"
#include "table/TableSupervisorInternal.h"

using namespace table_detail;

namespace {

// The largest 32-bit signed int, at which the index series starts again at 1 instead of
// overflowing.
constexpr int kLargestIndex = 2147483647;

// Partnership 0 holds seats 0 and 2, partnership 1 seats 1 and 3.
int partnershipPoints(const CDeal& deal, int partnership) {
  return deal.mHand(partnership).mTotalPoints() + deal.mHand(partnership + 2).mTotalPoints();
}

// One partnership in the range is enough; both limits belong to it.
bool sideInRange(const CDeal& deal, int low, int high) {
  for (int p = 0; p < 2; ++p) {
    const int points = partnershipPoints(deal, p);
    if (points >= low && points <= high) return true;
  }
  return false;
}

CVectorOfDigits validOrOne(const CVectorOfDigits& number) {
  return number.mIsValidDealNumber() ? number : CVectorOfDigits(1);
}

// The floor of b / 4 for negative b as well.
int floorDiv4(int b) { return b >= 0 ? b / 4 : -((-b + 3) / 4); }

}  // namespace

// Kinds 2 to 5 run through deal indices and kinds 8 to 11 through deal numbers, with the same four
// conditions in the same order. The limit of 1000 only means that there is no upper bound. Kinds
// without a condition accept every deal.
bool CTableSupervisor::mAcceptedByFilter(const CDeal& deal) const {
  switch (m_DealSource.m_Kind) {
    case 2:
    case 8:
      return sideInRange(deal, 21, 25);
    case 3:
    case 9:
      return sideInRange(deal, 26, 32);
    case 4:
    case 10:
      return sideInRange(deal, 33, 1000);
    case 5:
    case 11:
      return deal.mIsNoFitDeal();
    default:
      return true;
  }
}

void CTableSupervisor::mAdvanceIndexSeries() {
  m_DealIndex = (m_DealIndex < 1 || m_DealIndex >= kLargestIndex) ? 1 : m_DealIndex + 1;
}

void CTableSupervisor::mAdvanceNumberSeries() {
  m_DealNumber.mIncrement();
  if (!m_DealNumber.mIsValidDealNumber()) m_DealNumber = CVectorOfDigits(1);
}

// Only kinds 6 and 12 deal from a list; the other kinds go on without end.
bool CTableSupervisor::mIsDealListExhausted() const {
  return (m_DealSource.m_Kind == 6 && m_DealSource.m_IndexList.empty()) ||
         (m_DealSource.m_Kind == 12 && m_DealSource.m_NumberList.empty());
}

bool CTableSupervisor::mIsValidSpecifiedDeal(const CDeal& deal) { return deal.mIsValid(); }

// Only the seats played by the computer must have a valid hand; those of permanently human seats
// may be unknown.
bool CTableSupervisor::mIsValidForComputerSeats(const CDeal& deal) const {
  CFixedLenVecPlayer4<bool> seats(false);
  for (int s = 0; s < 4; ++s) seats[s] = !m_HumanPermanent[s];
  return deal.mIsValidForSeats(seats);
}

// b is the deal's place in the series counted from 0, so deal 1 has b = 0 and dealer 0.
// m_CurrentDeal must already hold the new deal, since its points decide the rotation.
void CTableSupervisor::mDealerRotationAndVulnerability(int b) {
  m_Dealer = mod4(b);
  if (m_PreferredDealer >= 1 && m_PreferredDealer <= 4) m_Dealer = m_PreferredDealer - 1;

  m_Rotation = 0;
  if (m_PreferredBestHand == 1 || m_PreferredBestHand == 2) {
    const int ns = partnershipPoints(m_CurrentDeal, 0);
    const int ew = partnershipPoints(m_CurrentDeal, 1);
    // Turning by one seat swaps the partnerships. It is done only when the wrong side is strictly
    // stronger, so equal points leave the deal as it is.
    if ((m_PreferredBestHand == 1 && ns < ew) || (m_PreferredBestHand == 2 && ew < ns)) m_Rotation = 1;
  } else if (m_PreferredBestHand >= 3 && m_PreferredBestHand <= 6) {
    int strongest = 0;
    int best = m_CurrentDeal.mHand(0).mTotalPoints();
    for (int s = 1; s < 4; ++s) {
      const int points = m_CurrentDeal.mHand(s).mTotalPoints();
      if (points > best) {
        best = points;
        strongest = s;
      }
    }
    // Preferences 3 to 6 name seats 0 to 3. With preference 5 and the strongest hand at seat 3 the
    // rotation is mod4(5 - 3 - 3) = 3, which leads from seat 3 to seat 2. Among equal hands the
    // lowest seat counts as strongest.
    m_Rotation = mod4(m_PreferredBestHand - 3 - strongest);
  }
  m_CurrentDeal.mRotate(m_Rotation);
  // A turned deal is no longer the one that its number stands for.
  if (m_Rotation != 0) m_DealNumberKnown = false;

  // In a rubber, vulnerability and part scores come from the games so far and not from the place
  // of the deal.
  if (m_ScoreMethod == 1) {
    m_Vulnerable[0] = m_RubberScore.mGetNSFlag();
    m_Vulnerable[1] = m_RubberScore.mGetEWFlag();
    m_BelowTheLine[0] = m_RubberScore.mGetNSValue();
    m_BelowTheLine[1] = m_RubberScore.mGetEWValue();
  } else {
    // Only the two low bits matter, so a wrapping sum is good enough.
    const unsigned v = static_cast<unsigned>(b) + static_cast<unsigned>(floorDiv4(b));
    // b = 0, 1, 2, 3 gives nobody, North-South, East-West, both. Adding b / 4 shifts the pattern
    // by one for each group of four: b = 4 gives 4 + 1 = 5, whose low bits are 01, so North-South.
    // After 16 deals it repeats.
    m_Vulnerable[0] = (v & 1u) != 0;
    m_Vulnerable[1] = (v & 2u) != 0;
    m_BelowTheLine[0] = 0;
    m_BelowTheLine[1] = 0;
  }
}

// m_Deal is copied only after the rotation, so both deals show the hands in their final seats.
void CTableSupervisor::mFinishDeal(int boardPosition) {
  mDealerRotationAndVulnerability(boardPosition);
  m_Deal = m_CurrentDeal;
  m_NoDealYet = false;
}

// An unknown kind or an empty list is refused before anything has changed.
TableError CTableSupervisor::mSetUpNextNormalDeal() {
  const int kind = m_DealSource.m_Kind;
  if (kind < 1 || kind > 12) return INTERNAL_ERROR_NORMAL_DEAL_ERROR;
  if (kind == 6 && m_DealSource.m_IndexList.empty()) return INTERNAL_ERROR_NORMAL_DEAL_ERROR;
  if (kind == 12 && m_DealSource.m_NumberList.empty()) return INTERNAL_ERROR_NORMAL_DEAL_ERROR;

  // A deal given by its hands sets the index to 0; the series then goes on from its last own deal.
  // The number is taken back from the series in the same way.
  if (m_DealIndex == 0) m_DealIndex = m_SeriesDealIndex;
  m_DealNumber = m_SeriesDealNumber;

  int b = 0;
  if (kind >= 1 && kind <= 5) {
    m_DealNumberKnown = false;
    // Deals are made and dropped until one meets the condition of the kind; the index then stays
    // at the accepted one.
    do {
      mAdvanceIndexSeries();
      m_CurrentDeal = CDeal(m_DealIndex);
    } while (!mAcceptedByFilter(m_CurrentDeal));
    m_SeriesDealIndex = m_DealIndex;
    b = m_DealIndex - 1;
  } else if (kind == 6) {
    m_DealNumberKnown = false;
    // An index below 1 is raised to 1. The entry is taken off the list, so it is dealt once.
    m_DealIndex = std::max(1, m_DealSource.m_IndexList.front());
    m_DealSource.m_IndexList.pop_front();
    m_CurrentDeal = CDeal(m_DealIndex);
    m_SeriesDealIndex = m_DealIndex;
    b = m_DealIndex - 1;
  } else if (kind >= 7 && kind <= 11) {
    do {
      mAdvanceNumberSeries();
      m_CurrentDeal = CDeal(m_DealNumber);
    } while (!mAcceptedByFilter(m_CurrentDeal));
    m_SeriesDealNumber = m_DealNumber;
    m_DealNumberKnown = true;
    b = m_DealNumber.mToInt() - 1;
  } else {
    m_DealNumber = validOrOne(m_DealSource.m_NumberList.front());
    m_DealSource.m_NumberList.pop_front();
    m_CurrentDeal = CDeal(m_DealNumber);
    m_SeriesDealNumber = m_DealNumber;
    m_DealNumberKnown = true;
    b = m_DealNumber.mToInt() - 1;
  }
  mFinishDeal(b);
  return TS_NO_ERROR;
}

TableError CTableSupervisor::mSetUpSpecifiedDeal(const CDeal& deal, const int& dealer, const bool& vulnerableNS,
                                                 const bool& vulnerableEW, const int& dealIndex,
                                                 const CVectorOfDigits& dealNumber) {
  // An index or number decides everything, dealer and vulnerability included, and the deal and
  // other values passed in are not looked at. The index goes first if both are given. A player
  // supervisor does not take this way and always uses the hands.
  if (!m_PlayerSupervisor && (dealIndex != 0 || dealNumber.mIsNonZero())) {
    int b = 0;
    if (dealIndex != 0) {
      m_DealNumberKnown = false;
      m_DealIndex = std::max(1, dealIndex);
      // The series continues after this deal.
      m_SeriesDealIndex = m_DealIndex;
      m_CurrentDeal = CDeal(m_DealIndex);
      b = m_DealIndex - 1;
    } else {
      m_DealNumber = validOrOne(dealNumber);
      m_CurrentDeal = CDeal(m_DealNumber);
      m_SeriesDealNumber = m_DealNumber;
      m_DealNumberKnown = true;
      b = m_DealNumber.mToInt() - 1;
    }
    mFinishDeal(b);
    return TS_NO_ERROR;
  }

  // The deal and the dealer are tested before anything is stored, so a refused deal leaves the
  // table unchanged.
  if (m_PlayerSupervisor ? !mIsValidForComputerSeats(deal) : !mIsValidSpecifiedDeal(deal))
    return INVALID_SPECIFIED_DEAL;
  if (dealer < 0 || dealer > 3) return ARGUMENT_BEYOND_BOUNDS_OF_ARRAY;
  m_DealNumberKnown = false;
  m_CurrentDeal = deal;
  // Hands of seats not known to the player supervisor are emptied, so that neither m_CurrentDeal
  // nor the copy in m_Deal shows them.
  if (m_PlayerSupervisor)
    for (int s = 0; s < 4; ++s)
      if (!m_SeatKnown[s]) m_CurrentDeal.mClearHand(s);
  m_Dealer = dealer;
  if (m_ScoreMethod == 1) {
    m_Vulnerable[0] = m_RubberScore.mGetNSFlag();
    m_Vulnerable[1] = m_RubberScore.mGetEWFlag();
    m_BelowTheLine[0] = m_RubberScore.mGetNSValue();
    m_BelowTheLine[1] = m_RubberScore.mGetEWValue();
  } else {
    m_Vulnerable[0] = vulnerableNS;
    m_Vulnerable[1] = vulnerableEW;
    m_BelowTheLine[0] = 0;
    m_BelowTheLine[1] = 0;
  }
  // 0 marks a deal outside the series; m_SeriesDealIndex and m_SeriesDealNumber keep the place to
  // return to.
  m_DealIndex = 0;
  m_DealNumber = CVectorOfDigits(0);
  m_Deal = m_CurrentDeal;
  m_NoDealYet = false;
  return TS_NO_ERROR;
}

// Moves the series on just as mSetUpNextNormalDeal does, but sets up no deal: the filter looks at
// temporary deals, and m_CurrentDeal, dealer and vulnerability stay. The two must advance alike,
// or a skipped deal would come again. error is written only for a kind outside 1..12.
TableState CTableSupervisor::mSkipToNextDeal(TableError& error) {
  if (m_DealIndex == 0) m_DealIndex = m_SeriesDealIndex;
  m_DealNumber = m_SeriesDealNumber;
  const int kind = m_DealSource.m_Kind;
  switch (kind) {
    case 1:
      mAdvanceIndexSeries();
      m_SeriesDealIndex = m_DealIndex;
      break;
    case 2:
    case 3:
    case 4:
    case 5:
      do {
        mAdvanceIndexSeries();
      } while (!mAcceptedByFilter(CDeal(m_DealIndex)));
      m_SeriesDealIndex = m_DealIndex;
      break;
    case 6:
      if (m_DealSource.m_IndexList.empty()) return END_OF_NORMAL_DEALS;
      m_DealIndex = std::max(1, m_DealSource.m_IndexList.front());
      m_DealSource.m_IndexList.pop_front();
      m_SeriesDealIndex = m_DealIndex;
      // Skipping the last entry leaves nothing to deal, so the end is reported at once: of two
      // entries, the first skip leaves the table ready and the second ends the series.
      if (m_DealSource.m_IndexList.empty()) return END_OF_NORMAL_DEALS;
      break;
    case 7:
      mAdvanceNumberSeries();
      m_SeriesDealNumber = m_DealNumber;
      break;
    case 8:
    case 9:
    case 10:
    case 11:
      do {
        mAdvanceNumberSeries();
      } while (!mAcceptedByFilter(CDeal(m_DealNumber)));
      m_SeriesDealNumber = m_DealNumber;
      break;
    case 12:
      if (m_DealSource.m_NumberList.empty()) return END_OF_NORMAL_DEALS;
      m_DealNumber = validOrOne(m_DealSource.m_NumberList.front());
      m_DealSource.m_NumberList.pop_front();
      m_SeriesDealNumber = m_DealNumber;
      if (m_DealSource.m_NumberList.empty()) return END_OF_NORMAL_DEALS;
      break;
    default:
      error = INTERNAL_ERROR_NORMAL_DEAL_ERROR;
      break;
  }
  return READY_FOR_ANY_DEAL;
}
