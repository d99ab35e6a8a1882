// The convention questions of the responses to partner's notrump (and the few questions about
// responses to an overcall that other charts share with them). Each reads one slot and answers
// by plain equality, except the combined ones at the end.

#include "profile/BiddingConventionTables.h"
#include "profile/BiddingConventions.h"

using namespace ConvSlot;
using namespace ConvValue;

// Answers what the responder to a notrump needs to know from the card, mostly by testing one slot
// for one value. Some slots have a value that means two agreements at once, or several values that
// share one meaning. The joined questions at the end gather those cases, so a chart that cares
// about the meaning asks them, while a chart that needs the exact variant asks the single ones. No
// call changes the card, and the order of calls does not matter.
bool sBiddingConventions::mBiddingSystemIsPrecision() const { return slotIs(BIDDING_SYSTEM, PRECISION); }
bool sBiddingConventions::mJacobyTransfersIsOn() const { return slotIs(JACOBY_TRANSFERS, IS_ON); }
bool sBiddingConventions::mTexasTransfersIsOn() const { return slotIs(TEXAS_TRANSFERS, IS_ON); }
bool sBiddingConventions::mSmolenIsOn() const { return slotIs(SMOLEN, IS_ON); }
bool sBiddingConventions::mGarbageStaymanIsOn() const { return slotIs(GARBAGE_STAYMAN, IS_ON); }
bool sBiddingConventions::mSystemsAfter1NTOvercallIsOn() const { return slotIs(SYSTEMS_AFTER_1NT_OVERCALL, IS_ON); }
bool sBiddingConventions::mLebensohlResponsesTo1NTIsOn() const { return slotIs(LEBENSOHL_RESPONSES_TO_1NT, IS_ON); }
// Excludes plain and Puppet Stayman, which are other values of the same slot. A chart that only
// needs to know that 2C is some form of Stayman asks mTwoClubsIsStaymanOver1NT.
bool sBiddingConventions::mResponseOf2CTo1NTIsExtendedStayman() const {
  return slotIs(RESPONSE_OF_2C_TO_1NT, EXTENDED_STAYMAN);
}
bool sBiddingConventions::mResponseOf2CTo1NTIsPuppetStaymanOver1NT() const {
  return slotIs(RESPONSE_OF_2C_TO_1NT, PUPPET_STAYMAN_OVER_1NT);
}
// Superacceptance is part of the value, not a slot of its own, so this and the next question can
// never both be true.
bool sBiddingConventions::mOneNTMinorResponsesIsMinorSuitTransfersWithSuperacceptance() const {
  return slotIs(ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_WITH_SUPERACCEPTANCE);
}
bool sBiddingConventions::mOneNTMinorResponsesIsMinorSuitTransfersNoSuperacceptance() const {
  return slotIs(ONE_NT_MINOR_RESPONSES, MINOR_SUIT_TRANSFERS_NO_SUPERACCEPTANCE);
}
bool sBiddingConventions::mOneNTMinorResponsesIsMinorSuitStaymanConvention() const {
  return slotIs(ONE_NT_MINOR_RESPONSES, MINOR_SUIT_STAYMAN_CONVENTION);
}
bool sBiddingConventions::mOneNTMinorResponsesIsTwoSpadesRelayTo3C() const {
  return slotIs(ONE_NT_MINOR_RESPONSES, TWO_SPADES_RELAY_TO_3C);
}
// True for the single value only. When the slot holds BOTH_PUPPET_STAYMAN_AND_FIVE_FIVE_MINOR_BIDS
// this is false although Puppet Stayman is played; mPuppetStayman3COver1NTIsOn covers both cases.
bool sBiddingConventions::mThreeLevelMinorBidsIsPuppetStayman3COver1NT() const {
  return slotIs(THREE_LEVEL_MINOR_BIDS, PUPPET_STAYMAN_3C_OVER_1NT);
}
bool sBiddingConventions::mThreeLevelMinorBidsIsBothPuppetStaymanAndFiveFiveMinorBids() const {
  return slotIs(THREE_LEVEL_MINOR_BIDS, BOTH_PUPPET_STAYMAN_AND_FIVE_FIVE_MINOR_BIDS);
}
bool sBiddingConventions::mThreeLevelMajorBidsIsFiveFiveMajorBids() const {
  return slotIs(THREE_LEVEL_MAJOR_BIDS, FIVE_FIVE_MAJOR_BIDS);
}
bool sBiddingConventions::mThreeLevelMajorBidsIsMajorSuitSplinterBids() const {
  return slotIs(THREE_LEVEL_MAJOR_BIDS, MAJOR_SUIT_SPLINTER_BIDS);
}
// DONT and BROZEL are absent from the list in mDefenseTo1NTIsNaturalCappellettiAstroLandyOrHello,
// so when this or the Brozel question is true, that one is false.
bool sBiddingConventions::mDefenseTo1NTIsDONT() const { return slotIs(DEFENSE_TO_1NT, DONT); }
bool sBiddingConventions::mDefenseTo1NTIsBrozel() const { return slotIs(DEFENSE_TO_1NT, BROZEL); }
// The four runout questions read one slot, so at most one is true; all four are false when the
// card holds another value.
bool sBiddingConventions::mNotrumpRunoutsIsDONTRunouts() const { return slotIs(NOTRUMP_RUNOUTS, DONT_RUNOUTS); }
bool sBiddingConventions::mNotrumpRunoutsIsRedoubleMinorRunouts() const {
  return slotIs(NOTRUMP_RUNOUTS, REDOUBLE_MINOR_RUNOUTS);
}
bool sBiddingConventions::mNotrumpRunoutsIsHelvicRunouts() const { return slotIs(NOTRUMP_RUNOUTS, HELVIC_RUNOUTS); }
bool sBiddingConventions::mNotrumpRunoutsIsExitTransfers() const { return slotIs(NOTRUMP_RUNOUTS, EXIT_TRANSFERS); }
bool sBiddingConventions::mCueBidResponseToOvercallIsLimitRaiseOrBetter() const {
  return slotIs(CUE_BID_RESPONSE_TO_OVERCALL, LIMIT_RAISE_OR_BETTER);
}
bool sBiddingConventions::mJumpCueResponseToOvercallIsMixedRaise() const {
  return slotIs(JUMP_CUE_RESPONSE_TO_OVERCALL, MIXED_RAISE);
}
bool sBiddingConventions::mNewSuitResponseToOvercallIsNewSuitForcing() const {
  return slotIs(NEW_SUIT_RESPONSE_TO_OVERCALL, NEW_SUIT_FORCING);
}
bool sBiddingConventions::mNewSuitResponseToOvercallIsNewSuitNonForcingConstructive() const {
  return slotIs(NEW_SUIT_RESPONSE_TO_OVERCALL, NEW_SUIT_NON_FORCING_CONSTRUCTIVE);
}
bool sBiddingConventions::mJumpShiftResponseToOvercallIsFitShowingJumpShift() const {
  return slotIs(JUMP_SHIFT_RESPONSE_TO_OVERCALL, FIT_SHOWING_JUMP_SHIFT);
}
bool sBiddingConventions::mJumpShiftResponseToOvercallIsWeakJumpShifts() const {
  return slotIs(JUMP_SHIFT_RESPONSE_TO_OVERCALL, WEAK_JUMP_SHIFTS);
}

// Five-five minor bids, alone or beside Puppet Stayman 3C.
bool sBiddingConventions::mFiveFiveMinorBidsAreOn() const {
  // The slot holds one value, so the combination needs its own test. On FIVE_FIVE_MINOR_BIDS only
  // this question is true, on PUPPET_STAYMAN_3C_OVER_1NT only the next one, and on the combined
  // value both are.
  return slotIs(THREE_LEVEL_MINOR_BIDS, FIVE_FIVE_MINOR_BIDS) ||
         slotIs(THREE_LEVEL_MINOR_BIDS, BOTH_PUPPET_STAYMAN_AND_FIVE_FIVE_MINOR_BIDS);
}
// Puppet Stayman 3C over 1NT, alone or beside the five-five minor bids.
bool sBiddingConventions::mPuppetStayman3COver1NTIsOn() const {
  // Shares the combined value with the test above; dropping it here would lose Puppet Stayman on
  // cards that play both agreements.
  return slotIs(THREE_LEVEL_MINOR_BIDS, PUPPET_STAYMAN_3C_OVER_1NT) ||
         slotIs(THREE_LEVEL_MINOR_BIDS, BOTH_PUPPET_STAYMAN_AND_FIVE_FIVE_MINOR_BIDS);
}
// The defences to 1NT whose double is for penalty.
bool sBiddingConventions::mDefenseTo1NTIsNaturalCappellettiAstroLandyOrHello() const {
  // Read once and compared with five values. A defence missing from the list answers false, so a
  // new one with a penalty double has to be added here.
  const int v = mGetSetting(DEFENSE_TO_1NT);
  return v == NATURAL_MEANING || v == CAPPELLETTI || v == ASTRO || v == LANDY || v == HELLO;
}
// 2C over 1NT asks for majors: plain, Extended or Puppet Stayman.
bool sBiddingConventions::mTwoClubsIsStaymanOver1NT() const {
  // With EXTENDED_STAYMAN, for example, this is true while mResponseOf2CTo1NTIsStaymanConvention
  // is false. Any value outside the three gives false.
  const int v = mGetSetting(RESPONSE_OF_2C_TO_1NT);
  return v == STAYMAN_CONVENTION || v == EXTENDED_STAYMAN || v == PUPPET_STAYMAN_OVER_1NT;
}
// Minor-suit transfers over 1NT, with or without superacceptance.
bool sBiddingConventions::mOneNTMinorResponsesIsMinorSuitTransfers() const {
  // The two variants are joined because either one makes the bids transfers.
  // MINOR_SUIT_STAYMAN_CONVENTION and TWO_SPADES_RELAY_TO_3C fail both tests and give false.
  return mOneNTMinorResponsesIsMinorSuitTransfersWithSuperacceptance() ||
         mOneNTMinorResponsesIsMinorSuitTransfersNoSuperacceptance();
}
