/*
 * Tests one condition on a candidate deal. A constraint object carries a kind and its limits;
 * mIsSatisfied fetches the measure for that kind and compares it in one of the three ways that
 * shapeOf assigns. The small classifiers also drive the seat, suit and limit checks, so a new kind
 * has to be considered in them as well as in the test and the factory. mIsWellFormed should hold
 * before a deal is tested, because the test passes on the stored indexes unchecked.
 */
#include "generator/HandConstraints.h"

#include "profile/BiddingConventionTables.h"

namespace {

// How a measure is judged: kRange by min and max, kTruth against flag, kSuitIdentity by whether
// the suit found is the stored one, again against flag.
enum class Shape { kRange, kTruth, kSuitIdentity };

Shape shapeOf(HandConstraintKind k) {
  switch (k) {
    case HC_FIRST_ROUND_CONTROL:
    case HC_SECOND_ROUND_CONTROL:
    case HC_BALANCED:
    case HC_ACE_OR_KING:
    case HC_TWO_TOP_HONOURS:
    case HC_HAS_KING:
    case HC_HAS_ACE:
    case HC_HAS_QUEEN:
    case HC_VULNERABLE:
      return Shape::kTruth;
    case HC_LONGEST_SUIT:
    case HC_SHORTEST_SUIT:
    case HC_LONGER_MAJOR:
      return Shape::kSuitIdentity;
    // A truth or suit kind missing from the cases above would land here: its flag would be ignored
    // and its value held against min and max.
    default:
      return Shape::kRange;
  }
}

bool isPartnershipKind(HandConstraintKind k) {
  return k == HC_PARTNERSHIP_TOTAL_POINTS || k == HC_PARTNERSHIP_HCP || k == HC_PARTNERSHIP_SUIT_LENGTH ||
         k == HC_VULNERABLE;
}

// The kinds whose test reads a suit (or, for the stopper, a strain) field.
bool usesSuit(HandConstraintKind k) {
  switch (k) {
    case HC_SUIT_LENGTH:
    case HC_SUIT_HCP:
    case HC_SUIT_HONOURS:
    case HC_FIRST_ROUND_CONTROL:
    case HC_SECOND_ROUND_CONTROL:
    case HC_SUIT_PLAYING_TRICKS_X2:
    case HC_KEYCARDS:
    case HC_STOPPER:
    case HC_ACE_OR_KING:
    case HC_TWO_TOP_HONOURS:
    case HC_HAS_KING:
    case HC_HAS_ACE:
    case HC_HAS_QUEEN:
    // The evaluator is not given a suit for these three; they are listed because the suit it
    // returns is compared with the stored one.
    case HC_LONGEST_SUIT:
    case HC_SHORTEST_SUIT:
    case HC_LONGER_MAJOR:
    case HC_SUIT_QUICK_TRICKS_X2:
    case HC_SUIT_DISTRIBUTION_POINTS:
    case HC_PARTNERSHIP_SUIT_LENGTH:
      return true;
    default:
      return false;
  }
}

// The kinds that never measure the stored seat.
bool ignoresSeat(HandConstraintKind k) {
  // HC_ONE_NT_COMBINED_HCP is absent because it counts the high-card points of the stored seat's
  // own hand.
  return k == HC_BIDDER_TOTAL_POINTS || k == HC_ONE_NT_COMBINED_POINTS || k == HC_TWO_NT_COMBINED_POINTS ||
         isPartnershipKind(k);
}

}  // namespace

int OneNtMinimum(const sPairProfile& profile) {
  using namespace ConvValue;
  // Only the lower end matters, so ranges that start alike share a case; any setting not listed
  // gives 16.
  switch (profile.m_biddingConventions.mGetSetting(ConvSlot::ONE_NT_OPENING_RANGE)) {
    case ONE_NT_10_12: case ONE_NT_10_13: return 10;
    case ONE_NT_11_13: case ONE_NT_11_14: return 11;
    case ONE_NT_12_14: case ONE_NT_12_15: return 12;
    case ONE_NT_13_15: case ONE_NT_13_16: return 13;
    case ONE_NT_14_16: case ONE_NT_14_17: return 14;
    case ONE_NT_15_17: case ONE_NT_15_18: return 15;
    default: return 16;
  }
}

int TwoNtMinimum(const sPairProfile& profile) {
  using namespace ConvValue;
  switch (profile.m_biddingConventions.mGetSetting(ConvSlot::TWO_NT_OPENING_RANGE)) {
    case TWO_NT_19_20: case TWO_NT_19_21: return 19;
    case TWO_NT_20_21: case TWO_NT_20_22: return 20;
    case TWO_NT_21_22: case TWO_NT_21_23: return 21;
    case TWO_NT_22_23: case TWO_NT_22_24: return 22;
    default: return 23;
  }
}

bool CKindConstraint::mIsSatisfied(const sConstraintArgs& a) const {
  CDealEvaluator& e = a.evaluator;
  const CDeal& d = a.deal;
  const int& t = a.stamp;
  // Yields 0 or 1 for any int: seat 4 gives 0, and seat -1 gives -1 % 2 = -1, then 1. Partnership
  // kinds need this, as they pass mIsWellFormed whatever their seat holds.
  const sPairProfile& side = a.profiles[(seat % 2 + 2) % 2];
  int value = 0;
  bool truth = false;
  switch (m_kind) {
    case HC_TOTAL_POINTS: value = e.mTotalPoints(seat, d, t, side); break;
    // Reads the hand to call whatever the stored seat is; before the auction this would compare 0
    // with the limits.
    case HC_BIDDER_TOTAL_POINTS: value = a.evaluation.m_TotalPoints; break;
    case HC_HCP: value = e.mHCP(seat, d, t); break;
    case HC_SUIT_LENGTH: value = e.mSuitLength(seat, suit, d, t); break;
    case HC_SUIT_HCP: value = e.mSuitHCP(seat, suit, d, t); break;
    case HC_SUIT_HONOURS: value = e.mSuitHonours(seat, suit, d, t); break;
    case HC_ACES: value = e.mNumAces(seat, d, t); break;
    case HC_KINGS: value = e.mNumKings(seat, d, t); break;
    case HC_FIRST_ROUND_CONTROL: truth = e.mHasFirstRoundControl(seat, suit, d, t); break;
    case HC_SECOND_ROUND_CONTROL: truth = e.mHasSecondRoundControl(seat, suit, d, t); break;
    case HC_BALANCED: truth = e.mIsBalanced(seat, d, t); break;
    case HC_PLAYING_TRICKS_X2: value = e.mPlayingTricksX2(seat, d, t); break;
    case HC_SUIT_PLAYING_TRICKS_X2: value = e.mSuitPlayingTricksX2(seat, suit, d, t); break;
    case HC_KEYCARDS: value = e.mKeycards(seat, suit, d, t); break;
    case HC_STOPPER: value = e.mStopper(seat, suit, d, t); break;
    case HC_ACE_OR_KING: truth = e.mHasAceOrKing(seat, suit, d, t); break;
    case HC_TWO_TOP_HONOURS: truth = e.mHasTwoTopHonours(seat, suit, d, t); break;
    case HC_HAS_KING: truth = e.mHasKing(seat, suit, d, t); break;
    case HC_HAS_ACE: truth = e.mHasAce(seat, suit, d, t); break;
    case HC_HAS_QUEEN: truth = e.mHasQueen(seat, suit, d, t); break;
    case HC_LONGEST_SUIT: value = e.mLongestSuit(seat, d, t); break;
    case HC_SHORTEST_SUIT: value = e.mShortestSuit(seat, d, t); break;
    case HC_LONGEST_SUIT_LENGTH: value = e.mLongestSuitLength(seat, d, t); break;
    case HC_SHORTEST_SUIT_LENGTH: value = e.mShortestSuitLength(seat, d, t); break;
    case HC_LONGER_MAJOR: value = e.mLongerMajor(seat, d, t); break;
    case HC_LONGER_MAJOR_LENGTH: value = e.mLongerMajorLength(seat, d, t); break;
    case HC_QUICK_TRICKS_X2: value = e.mQuickTricksX2(seat, d, t); break;
    case HC_SUIT_QUICK_TRICKS_X2: value = e.mSuitQuickTricksX2(seat, suit, d, t); break;
    case HC_DISTRIBUTION_POINTS: value = e.mDistributionPoints(seat, d, t, side); break;
    case HC_SUIT_DISTRIBUTION_POINTS: value = e.mSuitDistributionPoints(seat, suit, d, t, side); break;
    // Adds the least points of the 1NT opening to those of the hand to call: a 15 to 17 opening
    // and 10 points give 25, which meets limits of 25 to 37. The stored seat decides whose profile
    // is used.
    case HC_ONE_NT_COMBINED_POINTS: value = OneNtMinimum(side) + a.evaluation.m_TotalPoints; break;
    case HC_TWO_NT_COMBINED_POINTS: value = TwoNtMinimum(side) + a.evaluation.m_TotalPoints; break;
    case HC_ONE_NT_COMBINED_HCP: value = OneNtMinimum(side) + e.mHCP(seat, d, t); break;
    case HC_PARTNERSHIP_TOTAL_POINTS:
      value = e.mPartnershipTotalPoints(partnership, d, t, a.profiles[partnership]);
      break;
    case HC_PARTNERSHIP_HCP: value = e.mPartnershipHCP(partnership, d, t); break;
    case HC_PARTNERSHIP_SUIT_LENGTH: value = e.mPartnershipSuitLength(partnership, suit, d, t); break;
    case HC_VULNERABLE: truth = a.vulnerability[partnership]; break;
  }
  switch (shapeOf(m_kind)) {
    // With flag false the constraint asks for the opposite: HC_HAS_ACE then accepts only hands
    // without the ace of the suit.
    case Shape::kTruth: return truth == flag;
    // If the measure returns suit 3 and the stored suit is 3, flag true accepts and flag false
    // refuses; a stored suit of 2 reverses both.
    case Shape::kSuitIdentity: return (value == suit) == flag;
    case Shape::kRange: break;
  }
  // Both ends count: 15 to 17 accepts 15 and 17. With min above max nothing passes.
  return min <= value && value <= max;
}

bool CKindConstraint::mIsForSeat(const int& s) const {
  // Partnership 0 matches seats 0 and 2, partnership 1 seats 1 and 3. Other kinds go by the stored
  // seat, even HC_BIDDER_TOTAL_POINTS, whose test does not measure it.
  return isPartnershipKind(m_kind) ? s % 2 == partnership : s == seat;
}

bool CKindConstraint::mIsCheckedAfterAuction() const {
  // The first three read the evaluation of the hand to call. HC_PARTNERSHIP_TOTAL_POINTS waits as
  // well, though its value comes from the evaluator; HC_ONE_NT_COMBINED_HCP needs no evaluation
  // and is left out.
  return m_kind == HC_BIDDER_TOTAL_POINTS || m_kind == HC_ONE_NT_COMBINED_POINTS ||
         m_kind == HC_TWO_NT_COMBINED_POINTS || m_kind == HC_PARTNERSHIP_TOTAL_POINTS;
}

bool CKindConstraint::mIsWellFormed() const {
  if (isPartnershipKind(m_kind)) {
    if (partnership < 0 || partnership > 1) return false;
  } else if (!ignoresSeat(m_kind) && (seat < 0 || seat > 3)) {
    return false;
  }
  // ignoresSeat let these three past the check above, yet the seat still selects a side. The
  // default 4 is allowed and selects side 0; a negative seat is refused.
  if (m_kind == HC_BIDDER_TOTAL_POINTS || m_kind == HC_ONE_NT_COMBINED_POINTS || m_kind == HC_TWO_NT_COMBINED_POINTS)
    if (seat < 0 || seat > 4) return false;  // the side's profile is seat mod 2
  return !usesSuit(m_kind) || (suit >= 0 && suit <= 3);
}

// Compares the limits only with each other: 5 to 4 fails, while 14 to 20 cards passes although no
// hand can hold that many.
bool CKindConstraint::mCanBeMet() const { return shapeOf(m_kind) != Shape::kRange || min <= max; }

// The caller owns the result. DealSpec keeps plain pointers, so the object has to outlive the
// specifications that list it.
std::unique_ptr<CKindConstraint> MakeHandConstraint(int kind, int min, int max, int seat, int suit, int partnership,
                                                    bool flag) {
  std::unique_ptr<CKindConstraint> c;
  switch (kind) {
    // The constructor arguments in these cases are throwaway values that get overwritten below;
    // the case only fixes the class and with it the kind.
    case HC_TOTAL_POINTS: c = std::make_unique<CTotalPointsConstraint>(); break;
    case HC_BIDDER_TOTAL_POINTS: c = std::make_unique<CBidderTotalPointsConstraint>(0, 0, 0); break;
    case HC_HCP: c = std::make_unique<CHCPConstraint>(); break;
    case HC_SUIT_LENGTH: c = std::make_unique<CSuitLengthConstraint>(); break;
    case HC_SUIT_HCP: c = std::make_unique<CSuitHcpConstraint>(0, 0, 0, 0); break;
    case HC_SUIT_HONOURS: c = std::make_unique<CSuitHonoursConstraint>(0, 0, 0, 0); break;
    case HC_ACES: c = std::make_unique<CAcesConstraint>(0, 0, 0); break;
    case HC_KINGS: c = std::make_unique<CKingsConstraint>(0, 0, 0); break;
    case HC_FIRST_ROUND_CONTROL: c = std::make_unique<CFirstRoundControlConstraint>(false, 0, 0); break;
    case HC_SECOND_ROUND_CONTROL: c = std::make_unique<CSecondRoundControlConstraint>(false, 0, 0); break;
    case HC_BALANCED: c = std::make_unique<CBalancedConstraint>(0, false); break;
    case HC_PLAYING_TRICKS_X2: c = std::make_unique<CPlayingTricksX2Constraint>(0, 0, 0); break;
    case HC_SUIT_PLAYING_TRICKS_X2: c = std::make_unique<CSuitPlayingTricksX2Constraint>(0, 0, 0, 0); break;
    case HC_KEYCARDS: c = std::make_unique<CKeycardsConstraint>(0, 0, 0, 0); break;
    case HC_STOPPER: c = std::make_unique<CStopperConstraint>(0, 0, 0, 0); break;
    case HC_ACE_OR_KING: c = std::make_unique<CAceOrKingConstraint>(0, 0, false); break;
    case HC_TWO_TOP_HONOURS: c = std::make_unique<CTwoTopHonoursConstraint>(0, 0, false); break;
    case HC_HAS_KING: c = std::make_unique<CHasKingConstraint>(0, 0, false); break;
    case HC_HAS_ACE: c = std::make_unique<CHasAceConstraint>(0, 0, false); break;
    case HC_HAS_QUEEN: c = std::make_unique<CHasQueenConstraint>(0, 0, false); break;
    case HC_LONGEST_SUIT: c = std::make_unique<CLongestSuitConstraint>(0, 0, false); break;
    case HC_SHORTEST_SUIT: c = std::make_unique<CShortestSuitConstraint>(0, 0, false); break;
    case HC_LONGEST_SUIT_LENGTH: c = std::make_unique<CLongestSuitLengthConstraint>(0, 0, 0); break;
    case HC_SHORTEST_SUIT_LENGTH: c = std::make_unique<CShortestSuitLengthConstraint>(0, 0, 0); break;
    case HC_LONGER_MAJOR: c = std::make_unique<CLongerMajorConstraint>(0, 0, false); break;
    case HC_LONGER_MAJOR_LENGTH: c = std::make_unique<CLongerMajorLengthConstraint>(0, 0, 0); break;
    case HC_QUICK_TRICKS_X2: c = std::make_unique<CQuickTricksX2Constraint>(0, 0, 0); break;
    case HC_SUIT_QUICK_TRICKS_X2: c = std::make_unique<CSuitQuickTricksX2Constraint>(0, 0, 0, 0); break;
    case HC_DISTRIBUTION_POINTS: c = std::make_unique<CDistributionPointsConstraint>(0, 0, 0); break;
    case HC_SUIT_DISTRIBUTION_POINTS: c = std::make_unique<CSuitDistributionPointsConstraint>(0, 0, 0, 0); break;
    case HC_ONE_NT_COMBINED_POINTS: c = std::make_unique<COneNtCombinedPointsConstraint>(0, 0, 0); break;
    case HC_TWO_NT_COMBINED_POINTS: c = std::make_unique<CTwoNtCombinedPointsConstraint>(0, 0, 0); break;
    case HC_ONE_NT_COMBINED_HCP: c = std::make_unique<COneNtCombinedHcpConstraint>(0, 0, 0); break;
    case HC_PARTNERSHIP_TOTAL_POINTS: c = std::make_unique<CPartnershipTotalPointsConstraint>(0, 0, 0); break;
    case HC_PARTNERSHIP_HCP: c = std::make_unique<CPartnershipHcpConstraint>(0, 0, 0); break;
    case HC_PARTNERSHIP_SUIT_LENGTH: c = std::make_unique<CPartnershipSuitLengthConstraint>(0, 0, 0, 0); break;
    case HC_VULNERABLE: c = std::make_unique<CVulnerabilityConstraint>(0, false); break;
    // Has to return here, because the assignments below write through c. The unused numbers 36 to
    // 41 end up here.
    default: return nullptr;
  }
  // Setting fields by name avoids the argument orders, which differ between classes:
  // CKeycardsConstraint starts with the seat, CSuitHcpConstraint with the limits. Kind 2 with 15
  // to 17, seat 1 and suit 5 asks for 15 to 17 high-card points with East, and the suit is not
  // read. Values are stored as given; mIsWellFormed and mCanBeMet are the checks for them.
  c->min = min;
  c->max = max;
  c->seat = seat;
  c->suit = suit;
  c->partnership = partnership;
  c->flag = flag;
  return c;
}
