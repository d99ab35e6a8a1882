// The questions the opener's-rebid chart asks of a card (other charts may ask them too).

#include "profile/BiddingConventionTables.h"
#include "profile/BiddingConventions.h"

using namespace ConvSlot;
using namespace ConvValue;

bool sBiddingConventions::mPreemptiveReraisesIsOn() const { return slotIs(PREEMPTIVE_RERAISES, IS_ON); }
bool sBiddingConventions::mLongSuitGameTriesAreOn() const {
  return slotIs(GAME_TRIES, LONG_SUIT_GAME_TRIES) || slotIs(GAME_TRIES, BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES);
}
bool sBiddingConventions::mShortSuitGameTriesAreOn() const {
  return slotIs(GAME_TRIES, SHORT_SUIT_GAME_TRIES) || slotIs(GAME_TRIES, BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES);
}
bool sBiddingConventions::mAfter1X1M1NTIsCrowhurst() const { return slotIs(AFTER_1X_1M_1NT, CROWHURST); }
bool sBiddingConventions::mDelayedSplintersIsOn() const { return slotIs(DELAYED_SPLINTERS, IS_ON); }
bool sBiddingConventions::mSplintersIsOn() const { return slotIs(SPLINTERS, IS_ON); }
bool sBiddingConventions::mOneMinorThreeMinorIsInvertedRaises() const {
  return slotIs(ONE_MINOR_THREE_MINOR, INVERTED_RAISES);
}
bool sBiddingConventions::mArtificialMinorsAfterDoubleIsOn() const {
  return slotIs(ARTIFICIAL_MINORS_AFTER_DOUBLE, IS_ON);
}
bool sBiddingConventions::mInvitationalThreeLevelJumpsIsOn() const {
  return slotIs(INVITATIONAL_THREE_LEVEL_JUMPS, IS_ON);
}
