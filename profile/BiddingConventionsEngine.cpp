// The convention questions that the bidding engine core asks of a partnership's card. Each reads
// one slot and answers by plain equality.

#include "profile/BiddingConventionTables.h"
#include "profile/BiddingConventions.h"

using namespace ConvSlot;
using namespace ConvValue;

// Compares the card's system, point count and three on/off choices with fixed values, keeping no
// copy, so a newly loaded card changes the answers at once. The five system questions exclude each
// other, as do the three on point count. A card on PRECISION, for example, answers false to all
// five.
bool sBiddingConventions::BiddingSystemIsLaMajeure() const { return slotIs(BIDDING_SYSTEM, LA_MAJEURE); }
bool sBiddingConventions::BiddingSystemIsForumD() const { return slotIs(BIDDING_SYSTEM, FORUM_D); }
bool sBiddingConventions::mBiddingSystemIsMoscito() const { return slotIs(BIDDING_SYSTEM, MOSCITO); }
bool sBiddingConventions::mBiddingSystemIsAcol() const { return slotIs(BIDDING_SYSTEM, ACOL); }
bool sBiddingConventions::mBiddingSystemIsTwoOverOne() const { return slotIs(BIDDING_SYSTEM, TWO_OVER_ONE); }
// The method has its own slot, so it cannot be inferred from the system; ReadBiddingConventions
// also skips any line that names this slot.
bool sBiddingConventions::mPointCountingMethodIsLongSuitPointCount() const {
  return slotIs(POINT_COUNTING_METHOD, LONG_SUIT_POINT_COUNT);
}
bool sBiddingConventions::mPointCountingMethodIsLaMajeurePointCount() const {
  return slotIs(POINT_COUNTING_METHOD, LA_MAJEURE_POINT_COUNT);
}
bool sBiddingConventions::mPointCountingMethodIsForumDPointCount() const {
  return slotIs(POINT_COUNTING_METHOD, FORUM_D_POINT_COUNT);
}
bool sBiddingConventions::mForceMatchpointModeIsOn() const { return slotIs(FORCE_MATCHPOINT_MODE, IS_ON); }
bool sBiddingConventions::mAllowFiveCardMajor1NTIsOn() const { return slotIs(ALLOW_FIVE_CARD_MAJOR_1NT, IS_ON); }
bool sBiddingConventions::mAllowFiveFourTwoTwoNTIsOn() const { return slotIs(ALLOW_FIVE_FOUR_TWO_TWO_NT, IS_ON); }
