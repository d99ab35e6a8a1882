// The convention queries that the opening charts ask (and that later charts reuse): each reads
// one slot and compares it with one value, or joins such queries into one agreement.

#include "profile/BiddingConventionTables.h"
#include "profile/BiddingConventions.h"

using namespace ConvSlot;
using namespace ConvValue;

// Answers opening-bid questions by comparing the result of mGetSetting with one value, then builds
// two wider questions out of narrower ones. The wider ones call other queries instead of reading
// slots, so a change to a narrow query reaches them too. Nothing here changes the card.
bool sBiddingConventions::mBiddingSystemIsStandardAmerican() const {
  return mGetSetting(BIDDING_SYSTEM) == STANDARD_AMERICAN;
}
bool sBiddingConventions::mBiddingSystemIsSayc() const { return mGetSetting(BIDDING_SYSTEM) == SAYC; }
bool sBiddingConventions::mWeakTwoLengthIsAlwaysSixCards() const {
  return mGetSetting(WEAK_TWO_LENGTH) == ALWAYS_SIX_CARDS;
}
bool sBiddingConventions::mWeakTwoLengthIsAlwaysFiveCards() const {
  return mGetSetting(WEAK_TWO_LENGTH) == ALWAYS_FIVE_CARDS;
}
bool sBiddingConventions::mWeakTwoLengthIsFiveCardsInThirdSeat() const {
  return mGetSetting(WEAK_TWO_LENGTH) == FIVE_CARDS_IN_THIRD_SEAT;
}
bool sBiddingConventions::mMinorSuitOpeningsIsShortClub() const {
  return mGetSetting(MINOR_SUIT_OPENINGS) == SHORT_CLUB;
}
// ALWAYS_SIX_CARDS also serves WEAK_TWO_LENGTH, so the slot, not the value, decides which opening
// is meant; the two lengths are independent.
bool sBiddingConventions::mPreemptLengthIsAlwaysSixCards() const {
  return mGetSetting(PREEMPT_LENGTH) == ALWAYS_SIX_CARDS;
}
bool sBiddingConventions::mPreemptLengthIsSixCardsInMinor() const {
  return mGetSetting(PREEMPT_LENGTH) == SIX_CARDS_IN_MINOR;
}
bool sBiddingConventions::mWeakTwoDeniesFourCardMajorIsOn() const {
  return mGetSetting(WEAK_TWO_DENIES_FOUR_CARD_MAJOR) == IS_ON;
}
bool sBiddingConventions::mOneNTWithSixCardMinorIsOn() const {
  return mGetSetting(ONE_NT_WITH_SIX_CARD_MINOR) == IS_ON;
}
bool sBiddingConventions::mOneNTWithStiffHonorIsOn() const { return mGetSetting(ONE_NT_WITH_STIFF_HONOR) == IS_ON; }
bool sBiddingConventions::mNTDefenseInBalancingSeatIsOn() const {
  return mGetSetting(NT_DEFENSE_IN_BALANCING_SEAT) == IS_ON;
}

// MINI_ROMAN is left out on purpose of the name: it shares the slot but is not one of the three
// Multi values.
bool sBiddingConventions::mArtificialTwoLevelOpeningsIsAnyMulti() const {
  return mArtificialTwoLevelOpeningsIsMulti() || mArtificialTwoLevelOpeningsIsMiniMulti() ||
         mArtificialTwoLevelOpeningsIsMultiRoman();
}
// Draws on two slots. BENJAMIN in TWO_LEVEL_OPENINGS is enough by itself, even with NO_CONVENTION
// in the artificial slot; otherwise Flannery, a Multi or MINI_ROMAN must be there.
bool sBiddingConventions::mTwoDiamondOpeningIsConventional() const {
  return mTwoLevelOpeningsIsBenjamin() || mArtificialTwoLevelOpeningsIsFlanneryConvention() ||
         mArtificialTwoLevelOpeningsIsAnyMulti() || mArtificialTwoLevelOpeningsIsMiniRoman();
}
