// The questions the constructive-continuation charts ask of a card (other charts may ask them too).

#include "profile/BiddingConventionTables.h"
#include "profile/BiddingConventions.h"

using namespace ConvSlot;
using namespace ConvValue;

// Turns a partnership's card into yes-or-no answers by asking slotIs whether one slot holds one
// value. Nothing is stored between calls, so an answer follows the card as it stands. Questions on
// the same slot exclude each other, and all of them are false when the slot holds some other
// value.
bool sBiddingConventions::mFourthSuitForcingIsFourthSuitForcingGame() const {
  return slotIs(FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_GAME);
}
bool sBiddingConventions::mFourthSuitForcingIsFourthSuitForcingOneRound() const {
  return slotIs(FOURTH_SUIT_FORCING, FOURTH_SUIT_FORCING_ONE_ROUND);
}
// False does not mean the slot is off: with GAZZILLI_AFTER_1S_P_1NT chosen this is false and
// mBartIsGazzilliAfter1SP1NT is true.
bool sBiddingConventions::mBartIsOn() const { return slotIs(BART, IS_ON); }
bool sBiddingConventions::mBartIsGazzilliAfter1SP1NT() const { return slotIs(BART, GAZZILLI_AFTER_1S_P_1NT); }
bool sBiddingConventions::mAfter1X1M1NTIsCheckbackStayman() const { return slotIs(AFTER_1X_1M_1NT, CHECKBACK_STAYMAN); }
bool sBiddingConventions::mAfter1X1M1NTIsNewMinorForcingConvention() const {
  return slotIs(AFTER_1X_1M_1NT, NEW_MINOR_FORCING_CONVENTION);
}
bool sBiddingConventions::mAfter1X1M1NTIsGerman2CRelays() const { return slotIs(AFTER_1X_1M_1NT, GERMAN_2C_RELAYS); }
bool sBiddingConventions::mAfter1X1M1NTIsXYZ() const { return slotIs(AFTER_1X_1M_1NT, XYZ); }
bool sBiddingConventions::mWolffRelayBidsIsOn() const { return slotIs(WOLFF_RELAY_BIDS, IS_ON); }
