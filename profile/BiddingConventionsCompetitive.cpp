// The convention questions of the competitive and response charts. Each reads one slot and
// answers whether it holds the value named (or one of the values named).

#include "profile/BiddingConventionTables.h"
#include "profile/BiddingConventions.h"

using namespace ConvSlot;
using namespace ConvValue;

// Answers yes-or-no questions about the card by comparing the current setting of one slot with one
// value through slotIs. Nothing is cached or changed here, so an answer follows the card at once,
// including slots that a rule moved while mSetConvention was changing a different one. Questions
// on the same slot exclude each other, and all of them are false when it holds some other value.
bool sBiddingConventions::mDefenseTo1NTIsCappelletti() const { return slotIs(DEFENSE_TO_1NT, CAPPELLETTI); }
bool sBiddingConventions::mDefenseTo1NTIsAstro() const { return slotIs(DEFENSE_TO_1NT, ASTRO); }
bool sBiddingConventions::mDefenseTo1NTIsLandy() const { return slotIs(DEFENSE_TO_1NT, LANDY); }
bool sBiddingConventions::mDefenseTo1NTIsHello() const { return slotIs(DEFENSE_TO_1NT, HELLO); }
bool sBiddingConventions::mDefenseTo1NTIsRobinson() const { return slotIs(DEFENSE_TO_1NT, ROBINSON); }
bool sBiddingConventions::mDefenseTo1NTIsMultiLandy() const { return slotIs(DEFENSE_TO_1NT, MULTI_LANDY); }
bool sBiddingConventions::mDefenseTo1NTIsMeckwell() const { return slotIs(DEFENSE_TO_1NT, MECKWELL); }
bool sBiddingConventions::mSplintersIsOn() const { return slotIs(SPLINTERS, IS_ON); }
// A false answer does not imply the semiforcing 1NT, since the slot may hold neither value; ask
// both questions to tell the cases apart.
bool sBiddingConventions::mOneMajorOneNotrumpIsForcing1NT() const { return slotIs(ONE_MAJOR_ONE_NOTRUMP, FORCING_1NT); }
bool sBiddingConventions::mOneMajorOneNotrumpIsSemiforcing1NT() const {
  return slotIs(ONE_MAJOR_ONE_NOTRUMP, SEMIFORCING_1NT);
}
bool sBiddingConventions::mTruscott2NTConventionIsOn() const { return slotIs(TRUSCOTT_2NT_CONVENTION, IS_ON); }
// Exact match: a Drury variant stored under its own value number answers false here.
bool sBiddingConventions::mPassedHandResponsesIsDruryConvention() const {
  return slotIs(PASSED_HAND_RESPONSES, DRURY_CONVENTION);
}
bool sBiddingConventions::mOneMinorThreeMinorIsInvertedRaises() const {
  return slotIs(ONE_MINOR_THREE_MINOR, INVERTED_RAISES);
}
// With SOLOWAY_JUMP_SHIFTS stored, for example, this and the strong question are false and only
// the Soloway one is true.
bool sBiddingConventions::mJumpShiftsIsWeakJumpShifts() const { return slotIs(JUMP_SHIFTS, WEAK_JUMP_SHIFTS); }
bool sBiddingConventions::mJumpShiftsIsStrongJumpShifts() const { return slotIs(JUMP_SHIFTS, STRONG_JUMP_SHIFTS); }
bool sBiddingConventions::mJumpShiftsIsSolowayJumpShifts() const { return slotIs(JUMP_SHIFTS, SOLOWAY_JUMP_SHIFTS); }
bool sBiddingConventions::mNegativeDoublesIsOn() const { return slotIs(NEGATIVE_DOUBLES, IS_ON); }
bool sBiddingConventions::mFourCardOvercallsIsOn() const { return slotIs(FOUR_CARD_OVERCALLS, IS_ON); }
bool sBiddingConventions::mOneMinorTwoNotrumpIsInvitationalJumpTo2NT() const {
  return slotIs(ONE_MINOR_TWO_NOTRUMP, INVITATIONAL_JUMP_TO_2NT);
}
bool sBiddingConventions::mTwoSuitersWeakOrStrongIsOn() const { return slotIs(TWO_SUITERS_WEAK_OR_STRONG, IS_ON); }
bool sBiddingConventions::mWalshIsOn() const { return slotIs(WALSH, IS_ON); }
bool sBiddingConventions::mArtificialMinorsAfterDoubleIsOn() const {
  return slotIs(ARTIFICIAL_MINORS_AFTER_DOUBLE, IS_ON);
}
bool sBiddingConventions::mJacobySuperAcceptsIsOn() const { return slotIs(JACOBY_SUPER_ACCEPTS, IS_ON); }
bool sBiddingConventions::mInvitationalThreeLevelJumpsIsOn() const {
  return slotIs(INVITATIONAL_THREE_LEVEL_JUMPS, IS_ON);
}
bool sBiddingConventions::mRoboVivazeMajorRaisesIsOn() const { return slotIs(ROBO_VIVAZE_MAJOR_RAISES, IS_ON); }
// Reads its own slot, not JUMP_SHIFTS, so neither answer is derived from the other.
bool sBiddingConventions::mPassedHandWeakJumpShiftsIsOn() const { return slotIs(PASSED_HAND_WEAK_JUMP_SHIFTS, IS_ON); }
// Shares its slot with mOneMajorThreeMajorIsBergenRaises, which is false whenever this is true;
// code meant for both forms must ask both.
bool sBiddingConventions::mOneMajorThreeMajorIsInvertedBergenRaises() const {
  return slotIs(ONE_MAJOR_THREE_MAJOR, INVERTED_BERGEN_RAISES);
}
// Both questions on REVERSES can be false, so callers need a path for neither agreement.
bool sBiddingConventions::mReversesIsLebensohlAfterReverse() const { return slotIs(REVERSES, LEBENSOHL_AFTER_REVERSE); }
bool sBiddingConventions::mReversesIsFourthSuitAfterReverse() const {
  return slotIs(REVERSES, FOURTH_SUIT_AFTER_REVERSE);
}
