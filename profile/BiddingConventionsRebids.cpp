// The questions the opener's-rebid chart asks of a card (other charts may ask them too).

#include "profile/BiddingConventionTables.h"
#include "profile/BiddingConventions.h"

using namespace ConvSlot;
using namespace ConvValue;

bool sBiddingConventions::mPreemptiveReraisesIsOn() const { return slotIs(PREEMPTIVE_RERAISES, IS_ON); }
// A card holds one value in the game-tries slot, and the combined value must count as a yes here
// and in mShortSuitGameTriesAreOn. The two answers can therefore both be true.
bool sBiddingConventions::mLongSuitGameTriesAreOn() const {
  return slotIs(GAME_TRIES, LONG_SUIT_GAME_TRIES) || slotIs(GAME_TRIES, BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES);
}
// Testing only SHORT_SUIT_GAME_TRIES would answer no for a card that plays both kinds.
bool sBiddingConventions::mShortSuitGameTriesAreOn() const {
  return slotIs(GAME_TRIES, SHORT_SUIT_GAME_TRIES) || slotIs(GAME_TRIES, BOTH_LONG_AND_SHORT_SUIT_GAME_TRIES);
}
bool sBiddingConventions::mAfter1X1M1NTIsCrowhurst() const { return slotIs(AFTER_1X_1M_1NT, CROWHURST); }
bool sBiddingConventions::mDelayedSplintersIsOn() const { return slotIs(DELAYED_SPLINTERS, IS_ON); }
