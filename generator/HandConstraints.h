#pragma once
// The hand constraints: one condition on a candidate deal each, one measure of one seat's hand,
// of one partnership's two hands, of the bidding engine's evaluation of the hand to call, or of
// the vulnerability, compared with limits held in the object. The convention-practice database
// builds every kind from its entries; the deal generator uses total points, high-card points and
// suit length. All measuring goes through the evaluator given to the test.
//
// The fields are public: the deal generator writes seat, suit and limits into its own objects
// before each run; nothing changes them while deals are tested.

#include <memory>
#include <string>

#include "bidding/BiddingEngine.h"
#include "core/Deal.h"
#include "generator/DealEvaluator.h"
#include "profile/PairProfile.h"

// The kind numbers by which the practice database names the constraints (36..41 are unused).
enum HandConstraintKind : int {
  HC_TOTAL_POINTS = 0,
  HC_BIDDER_TOTAL_POINTS,
  HC_HCP,
  HC_SUIT_LENGTH,
  HC_SUIT_HCP,
  HC_SUIT_HONOURS,
  HC_ACES,
  HC_KINGS,
  HC_FIRST_ROUND_CONTROL,
  HC_SECOND_ROUND_CONTROL,
  HC_BALANCED,
  HC_PLAYING_TRICKS_X2,
  HC_SUIT_PLAYING_TRICKS_X2,
  HC_KEYCARDS,
  HC_STOPPER,
  HC_ACE_OR_KING,
  HC_TWO_TOP_HONOURS,
  HC_HAS_KING,
  HC_HAS_ACE,
  HC_HAS_QUEEN,
  HC_LONGEST_SUIT,
  HC_SHORTEST_SUIT,
  HC_LONGEST_SUIT_LENGTH,
  HC_SHORTEST_SUIT_LENGTH,
  HC_LONGER_MAJOR,
  HC_LONGER_MAJOR_LENGTH,
  HC_QUICK_TRICKS_X2,
  HC_SUIT_QUICK_TRICKS_X2,
  HC_DISTRIBUTION_POINTS,
  HC_SUIT_DISTRIBUTION_POINTS,
  HC_ONE_NT_COMBINED_POINTS,
  HC_TWO_NT_COMBINED_POINTS,
  HC_ONE_NT_COMBINED_HCP,
  HC_PARTNERSHIP_TOTAL_POINTS,
  HC_PARTNERSHIP_HCP,
  HC_PARTNERSHIP_SUIT_LENGTH,
  HC_VULNERABLE = 42,
};

// What a test is given: the deal and its stamp, the two pair profiles (0 North-South, 1
// East-West), the engine's evaluation of the hand to call (total points 0 before the auction),
// the vulnerability per partnership and the evaluator that caches the measures.
struct sConstraintArgs {
  const CDeal& deal;
  int stamp;
  const CFixedLenVecPartnership2<sPairProfile>& profiles;
  const sHandEvaluation& evaluation;
  const CFixedLenVecPartnership2<bool>& vulnerability;
  CDealEvaluator& evaluator;
};

class CDealConstraint {
 public:
  virtual ~CDealConstraint() = default;
  // The test; the base accepts every deal.
  virtual bool mIsSatisfied(const sConstraintArgs&) const { return true; }
  // Whether the constraint is about the seat (a partnership constraint: seat mod 2).
  virtual bool mIsForSeat(const int&) const { return false; }
  // Whether the test needs the auction (it reads the evaluation of the hand to call).
  virtual bool mIsCheckedAfterAuction() const { return false; }
  // The kind number; -1 for the base.
  virtual int mKind() const { return -1; }
  // Whether the stored seat, suit, strain and partnership are indexes the measures accept.
  virtual bool mIsWellFormed() const { return true; }
  // Whether some value can meet the limits (min <= max; a truth test always can).
  virtual bool mCanBeMet() const { return true; }
};

// The shared body of every kind: all fields that any kind uses, and the test chosen by the kind.
// Each kind's class below only gives the constructor in its own field order.
class CKindConstraint : public CDealConstraint {
 public:
  int min = 0;
  int max = 0;
  int seat = 4;
  int suit = 5;         // the strain for HC_STOPPER
  int partnership = 0;
  bool flag = false;

  bool mIsSatisfied(const sConstraintArgs& a) const override;
  bool mIsForSeat(const int& s) const override;
  bool mIsCheckedAfterAuction() const override;
  int mKind() const override { return m_kind; }
  bool mIsWellFormed() const override;
  bool mCanBeMet() const override;

 protected:
  explicit CKindConstraint(HandConstraintKind kind) : m_kind(kind) {}

 private:
  HandConstraintKind m_kind;
};

// The least points of a partnership's 1NT and 2NT openings, by its pair profile.
int OneNtMinimum(const sPairProfile& profile);
int TwoNtMinimum(const sPairProfile& profile);

#define VIVAZE_KIND_CLASS(Class, Kind, Params, Body)              \
  class Class : public CKindConstraint {                          \
   public:                                                        \
    Class Params : CKindConstraint(Kind) { Body }                 \
  };

// clang-format off
VIVAZE_KIND_CLASS(CTotalPointsConstraint, HC_TOTAL_POINTS, (int lo = 0, int hi = 37, int s = 4), min = lo; max = hi; seat = s;)
VIVAZE_KIND_CLASS(CBidderTotalPointsConstraint, HC_BIDDER_TOTAL_POINTS, (int lo, int hi, int s), min = lo; max = hi; seat = s;)
VIVAZE_KIND_CLASS(CHCPConstraint, HC_HCP, (int lo = 0, int hi = 37, int s = 4), min = lo; max = hi; seat = s;)
VIVAZE_KIND_CLASS(CSuitLengthConstraint, HC_SUIT_LENGTH, (int s = 4, int u = 5, int lo = 0, int hi = 13), min = lo; max = hi; suit = u; seat = s;)
VIVAZE_KIND_CLASS(CSuitHcpConstraint, HC_SUIT_HCP, (int lo, int hi, int u, int s), min = lo; max = hi; suit = u; seat = s;)
VIVAZE_KIND_CLASS(CSuitHonoursConstraint, HC_SUIT_HONOURS, (int lo, int hi, int u, int s), min = lo; max = hi; suit = u; seat = s;)
VIVAZE_KIND_CLASS(CAcesConstraint, HC_ACES, (int lo, int hi, int s), min = lo; max = hi; seat = s;)
VIVAZE_KIND_CLASS(CKingsConstraint, HC_KINGS, (int lo, int hi, int s), min = lo; max = hi; seat = s;)
VIVAZE_KIND_CLASS(CFirstRoundControlConstraint, HC_FIRST_ROUND_CONTROL, (bool f, int s, int u), flag = f; seat = s; suit = u;)
VIVAZE_KIND_CLASS(CSecondRoundControlConstraint, HC_SECOND_ROUND_CONTROL, (bool f, int s, int u), flag = f; seat = s; suit = u;)
VIVAZE_KIND_CLASS(CBalancedConstraint, HC_BALANCED, (int s, bool f), seat = s; flag = f;)
VIVAZE_KIND_CLASS(CPlayingTricksX2Constraint, HC_PLAYING_TRICKS_X2, (int lo, int hi, int s), min = lo; max = hi; seat = s;)
VIVAZE_KIND_CLASS(CSuitPlayingTricksX2Constraint, HC_SUIT_PLAYING_TRICKS_X2, (int lo, int hi, int s, int u), min = lo; max = hi; seat = s; suit = u;)
VIVAZE_KIND_CLASS(CKeycardsConstraint, HC_KEYCARDS, (int s, int u, int lo, int hi), seat = s; suit = u; min = lo; max = hi;)
VIVAZE_KIND_CLASS(CStopperConstraint, HC_STOPPER, (int strain, int s, int lo, int hi), suit = strain; seat = s; min = lo; max = hi;)
VIVAZE_KIND_CLASS(CAceOrKingConstraint, HC_ACE_OR_KING, (int u, int s, bool f), suit = u; seat = s; flag = f;)
VIVAZE_KIND_CLASS(CTwoTopHonoursConstraint, HC_TWO_TOP_HONOURS, (int u, int s, bool f), suit = u; seat = s; flag = f;)
VIVAZE_KIND_CLASS(CHasKingConstraint, HC_HAS_KING, (int u, int s, bool f), suit = u; seat = s; flag = f;)
VIVAZE_KIND_CLASS(CHasAceConstraint, HC_HAS_ACE, (int u, int s, bool f), suit = u; seat = s; flag = f;)
VIVAZE_KIND_CLASS(CHasQueenConstraint, HC_HAS_QUEEN, (int u, int s, bool f), suit = u; seat = s; flag = f;)
VIVAZE_KIND_CLASS(CLongestSuitConstraint, HC_LONGEST_SUIT, (int u, int s, bool f), suit = u; seat = s; flag = f;)
VIVAZE_KIND_CLASS(CShortestSuitConstraint, HC_SHORTEST_SUIT, (int u, int s, bool f), suit = u; seat = s; flag = f;)
VIVAZE_KIND_CLASS(CLongestSuitLengthConstraint, HC_LONGEST_SUIT_LENGTH, (int s, int lo, int hi), seat = s; min = lo; max = hi;)
VIVAZE_KIND_CLASS(CShortestSuitLengthConstraint, HC_SHORTEST_SUIT_LENGTH, (int s, int lo, int hi), seat = s; min = lo; max = hi;)
VIVAZE_KIND_CLASS(CLongerMajorConstraint, HC_LONGER_MAJOR, (int u, int s, bool f), suit = u; seat = s; flag = f;)
VIVAZE_KIND_CLASS(CLongerMajorLengthConstraint, HC_LONGER_MAJOR_LENGTH, (int s, int lo, int hi), seat = s; min = lo; max = hi;)
VIVAZE_KIND_CLASS(CQuickTricksX2Constraint, HC_QUICK_TRICKS_X2, (int lo, int hi, int s), min = lo; max = hi; seat = s;)
VIVAZE_KIND_CLASS(CSuitQuickTricksX2Constraint, HC_SUIT_QUICK_TRICKS_X2, (int lo, int hi, int s, int u), min = lo; max = hi; seat = s; suit = u;)
VIVAZE_KIND_CLASS(CDistributionPointsConstraint, HC_DISTRIBUTION_POINTS, (int s, int lo, int hi), seat = s; min = lo; max = hi;)
VIVAZE_KIND_CLASS(CSuitDistributionPointsConstraint, HC_SUIT_DISTRIBUTION_POINTS, (int s, int lo, int hi, int u), seat = s; min = lo; max = hi; suit = u;)
VIVAZE_KIND_CLASS(COneNtCombinedPointsConstraint, HC_ONE_NT_COMBINED_POINTS, (int lo, int hi, int s), min = lo; max = hi; seat = s;)
VIVAZE_KIND_CLASS(CTwoNtCombinedPointsConstraint, HC_TWO_NT_COMBINED_POINTS, (int lo, int hi, int s), min = lo; max = hi; seat = s;)
VIVAZE_KIND_CLASS(COneNtCombinedHcpConstraint, HC_ONE_NT_COMBINED_HCP, (int lo, int hi, int s), min = lo; max = hi; seat = s;)
VIVAZE_KIND_CLASS(CPartnershipTotalPointsConstraint, HC_PARTNERSHIP_TOTAL_POINTS, (int lo, int hi, int p), min = lo; max = hi; partnership = p;)
VIVAZE_KIND_CLASS(CPartnershipHcpConstraint, HC_PARTNERSHIP_HCP, (int lo, int hi, int p), min = lo; max = hi; partnership = p;)
VIVAZE_KIND_CLASS(CPartnershipSuitLengthConstraint, HC_PARTNERSHIP_SUIT_LENGTH, (int lo, int hi, int p, int u), min = lo; max = hi; partnership = p; suit = u;)
VIVAZE_KIND_CLASS(CVulnerabilityConstraint, HC_VULNERABLE, (int p, bool f), partnership = p; flag = f;)
// clang-format on
#undef VIVAZE_KIND_CLASS

// The class of a kind, its fields taken from (min, max, seat, suit or strain, partnership, flag);
// null for a kind number without a class.
std::unique_ptr<CKindConstraint> MakeHandConstraint(int kind, int min, int max, int seat, int suit, int partnership,
                                                    bool flag);
