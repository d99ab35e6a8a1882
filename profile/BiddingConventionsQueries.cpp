// The questions the bidding code asks of a card. Each reads only the slots it names.

#include "profile/BiddingConventionTables.h"
#include "profile/BiddingConventions.h"

using namespace ConvSlot;
using namespace ConvValue;

// Reads a card's slot values and turns them into yes-or-no answers, limit calls and point ranges.
// The limit and range methods pass the value from mGetSetting to callFor or rangeFor, which search
// a constant table and return a fallback when no row matches, so they give a usable number for any
// stored value. mGetSetting uses slot directly as an index and does no range check, so callers
// must pass a real slot, from 0 to kConventionSlotCount - 1. All the methods are const and can be
// called in any order.
int sBiddingConventions::mGetSetting(int slot) const { return m_aSlotValues[slot]; }

bool sBiddingConventions::mTwoLevelOpeningsIsWeakTwos() const { return slotIs(TWO_LEVEL_OPENINGS, WEAK_TWOS); }
bool sBiddingConventions::mTwoLevelOpeningsIsBenjamin() const { return slotIs(TWO_LEVEL_OPENINGS, BENJAMIN); }
// True for plain Stayman alone; the Extended and Puppet forms are other values of this slot.
bool sBiddingConventions::mResponseOf2CTo1NTIsStaymanConvention() const {
  return slotIs(RESPONSE_OF_2C_TO_1NT, STAYMAN_CONVENTION);
}
bool sBiddingConventions::mPassedHandResponsesIsReverseDruryConvention() const {
  return slotIs(PASSED_HAND_RESPONSES, REVERSE_DRURY_CONVENTION);
}
bool sBiddingConventions::mPassedHandResponsesIsTwoWayReverseDrury() const {
  return slotIs(PASSED_HAND_RESPONSES, TWO_WAY_REVERSE_DRURY);
}
// Besides being a choice of its own, this value is what turnOffPageItem falls back to for the
// double-negative, control and step responses when the slot's default cannot be used.
bool sBiddingConventions::mResponseToStrongTwoClubsIsTwoDiamondsWaiting() const {
  return slotIs(RESPONSE_TO_STRONG_TWO_CLUBS, TWO_DIAMONDS_WAITING);
}
bool sBiddingConventions::mResponseToStrongTwoClubsIsDoubleNegativeConvention() const {
  return slotIs(RESPONSE_TO_STRONG_TWO_CLUBS, DOUBLE_NEGATIVE_CONVENTION);
}
bool sBiddingConventions::mResponseToStrongTwoClubsIsControlResponses() const {
  return slotIs(RESPONSE_TO_STRONG_TWO_CLUBS, CONTROL_RESPONSES);
}
bool sBiddingConventions::mResponseToStrongTwoClubsIsStepResponses() const {
  return slotIs(RESPONSE_TO_STRONG_TWO_CLUBS, STEP_RESPONSES);
}
// Flannery, the three Multi forms and MINI_ROMAN compete for one slot, so a card plays at most one
// of them. mTwoDiamondOpeningIsConventional accepts any of the five.
bool sBiddingConventions::mArtificialTwoLevelOpeningsIsFlanneryConvention() const {
  return slotIs(ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION);
}
bool sBiddingConventions::mArtificialTwoLevelOpeningsIsMulti() const {
  return slotIs(ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI);
}
bool sBiddingConventions::mArtificialTwoLevelOpeningsIsMiniMulti() const {
  return slotIs(ARTIFICIAL_TWO_LEVEL_OPENINGS, MINI_MULTI);
}
bool sBiddingConventions::mArtificialTwoLevelOpeningsIsMultiRoman() const {
  return slotIs(ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI_ROMAN);
}
bool sBiddingConventions::mArtificialTwoLevelOpeningsIsMiniRoman() const {
  return slotIs(ARTIFICIAL_TWO_LEVEL_OPENINGS, MINI_ROMAN);
}
// False for GRADED_OGUST, which is a separate value; code that treats both forms alike must ask
// both questions.
bool sBiddingConventions::mWeakTwoTwoNotrumpsIsOgust() const { return slotIs(WEAK_TWO_TWO_NOTRUMPS, OGUST); }
bool sBiddingConventions::mWeakTwoTwoNotrumpsIsGradedOgust() const {
  return slotIs(WEAK_TWO_TWO_NOTRUMPS, GRADED_OGUST);
}
bool sBiddingConventions::mLebensohlResponsesToWeakTwoDoubledIsOn() const {
  return slotIs(LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED, IS_ON);
}
bool sBiddingConventions::mResponseOf3CTo2NTIsPuppetStayman() const {
  return slotIs(RESPONSE_OF_3C_TO_2NT, PUPPET_STAYMAN);
}
// The 1430 form is a different value, so this is false for it. Code that needs key-card Blackwood
// of either kind has to join this question with the next.
bool sBiddingConventions::mBlackwoodTypeIsRKCBlackwood() const { return slotIs(BLACKWOOD_TYPE, RKC_BLACKWOOD); }
bool sBiddingConventions::mBlackwoodTypeIsRKC1430Blackwood() const { return slotIs(BLACKWOOD_TYPE, RKC1430_BLACKWOOD); }
bool sBiddingConventions::mKingAskIsStandardKingAsk() const { return slotIs(KING_ASK, STANDARD_KING_ASK); }
bool sBiddingConventions::mKingAskIsSpecificKingAsk() const { return slotIs(KING_ASK, SPECIFIC_KING_ASK); }
bool sBiddingConventions::mDOPIConventionIsOn() const { return slotIs(DOPI_CONVENTION, IS_ON); }
// Says nothing about cue-bids or splinters. mSelectItem adds them when it selects this convention,
// but only where mIsPairAllowed agrees, so their own questions must still be asked.
bool sBiddingConventions::mGSFConventionIsOn() const { return slotIs(GSF_CONVENTION, IS_ON); }
bool sBiddingConventions::mVoluntaryConventionIsOn() const { return slotIs(VOLUNTARY_CONVENTION, IS_ON); }
bool sBiddingConventions::mCuebidsConventionIsOn() const { return slotIs(CUEBIDS_CONVENTION, IS_ON); }
bool sBiddingConventions::mMatheConventionIsOn() const { return slotIs(MATHE_CONVENTION, IS_ON); }
bool sBiddingConventions::mCABConventionIsOn() const { return slotIs(CAB_CONVENTION, IS_ON); }
bool sBiddingConventions::mUnusualNTConventionIsOn() const { return slotIs(UNUSUAL_NT_CONVENTION, IS_ON); }
bool sBiddingConventions::mMichaelsConventionIsOn() const { return slotIs(MICHAELS_CONVENTION, IS_ON); }
// At most one of the three two-suiter questions is true. LA_MAJEURE_TWO_SUITERS is also where
// turnOffPageItem moves this slot when that pair is allowed and not already set.
bool sBiddingConventions::mComprehensiveTwoSuiterConventionIsGhestemTwoSuiters() const {
  return slotIs(COMPREHENSIVE_TWO_SUITER_CONVENTION, GHESTEM_TWO_SUITERS);
}
bool sBiddingConventions::mComprehensiveTwoSuiterConventionIsLaMajeureTwoSuiters() const {
  return slotIs(COMPREHENSIVE_TWO_SUITER_CONVENTION, LA_MAJEURE_TWO_SUITERS);
}
bool sBiddingConventions::mComprehensiveTwoSuiterConventionIsJackGhestemTwoSuiters() const {
  return slotIs(COMPREHENSIVE_TWO_SUITER_CONVENTION, JACK_GHESTEM_TWO_SUITERS);
}
bool sBiddingConventions::mDelayedTwoSuiterIsForumDTwoSuiters() const {
  return slotIs(DELAYED_TWO_SUITER, FORUM_D_TWO_SUITERS);
}
bool sBiddingConventions::mDelayedTwoSuiterIsStandardDelayedTwoSuiters() const {
  return slotIs(DELAYED_TWO_SUITER, STANDARD_DELAYED_TWO_SUITERS);
}
bool sBiddingConventions::mTwoSuiterDefenseIsUnusualOverUnusualConvention() const {
  return slotIs(TWO_SUITER_DEFENSE, UNUSUAL_OVER_UNUSUAL_CONVENTION);
}
bool sBiddingConventions::mTwoSuiterDefenseIsInvisibleCuebids() const {
  return slotIs(TWO_SUITER_DEFENSE, INVISIBLE_CUEBIDS);
}
// The three meanings of the cue-bid are values of one slot and exclude each other, so the order in
// which a chart tests them does not matter.
bool sBiddingConventions::mOpponentsSuitCuebiddingIsWesternCuebids() const {
  return slotIs(OPPONENTS_SUIT_CUEBIDDING, WESTERN_CUEBIDS);
}
bool sBiddingConventions::mOpponentsSuitCuebiddingIsEasternCuebids() const {
  return slotIs(OPPONENTS_SUIT_CUEBIDDING, EASTERN_CUEBIDS);
}
bool sBiddingConventions::mOpponentsSuitCuebiddingIsLimitRaisePlus() const {
  return slotIs(OPPONENTS_SUIT_CUEBIDDING, LIMIT_RAISE_PLUS);
}
bool sBiddingConventions::mWeakJumpOvercallsIsOn() const { return slotIs(WEAK_JUMP_OVERCALLS, IS_ON); }
bool sBiddingConventions::mSandwichNotrumpIsOn() const { return slotIs(SANDWICH_NOTRUMP, IS_ON); }
bool sBiddingConventions::mSupportDoublesIsOn() const { return slotIs(SUPPORT_DOUBLES, IS_ON); }
bool sBiddingConventions::mResponsiveDoublesIsOn() const { return slotIs(RESPONSIVE_DOUBLES, IS_ON); }
bool sBiddingConventions::mMaximalOvercallDoublesIsOn() const { return slotIs(MAXIMAL_OVERCALL_DOUBLES, IS_ON); }
bool sBiddingConventions::mGammaTrumpAskIsOn() const { return slotIs(GAMMA_TRUMP_ASK, IS_ON); }
bool sBiddingConventions::mEpsilonControlAskIsOn() const { return slotIs(EPSILON_CONTROL_ASK, IS_ON); }
bool sBiddingConventions::mFourFourFourOneIsUnusualPositive() const {
  return slotIs(FOUR_FOUR_FOUR_ONE, UNUSUAL_POSITIVE);
}
bool sBiddingConventions::mFourFourFourOneIsImpossibleNegativeTwoNT() const {
  return slotIs(FOUR_FOUR_FOUR_ONE, IMPOSSIBLE_NEGATIVE_TWO_NT);
}
bool sBiddingConventions::mTransferStaymanIsOn() const { return slotIs(TRANSFER_STAYMAN, IS_ON); }
bool sBiddingConventions::mPrecisionTwoOverOneIsOn() const { return slotIs(PRECISION_TWO_OVER_ONE, IS_ON); }
bool sBiddingConventions::mTavikIsOn() const { return slotIs(TAVIK, IS_ON); }
// Does not promise that a raise to three is a limit raise: mSelectItem sets that as a follow-up
// only if no Bergen or limit raises are in place and the pair is allowed.
bool sBiddingConventions::mJacoby2NTConventionIsOn() const { return slotIs(JACOBY_2NT_CONVENTION, IS_ON); }
bool sBiddingConventions::mNamyatsBidsIsOn() const { return slotIs(NAMYATS_BIDS, IS_ON); }
bool sBiddingConventions::mLeadDirectingDoublesIsOn() const { return slotIs(LEAD_DIRECTING_DOUBLES, IS_ON); }
bool sBiddingConventions::mLeapingMichaelsIsOn() const { return slotIs(LEAPING_MICHAELS, IS_ON); }
bool sBiddingConventions::mKokishIsOn() const { return slotIs(KOKISH, IS_ON); }
bool sBiddingConventions::mMccabeIsOn() const { return slotIs(MCCABE, IS_ON); }
bool sBiddingConventions::mSnapdragonDoublesIsOn() const { return slotIs(SNAPDRAGON_DOUBLES, IS_ON); }
bool sBiddingConventions::mRosenkranzIsOn() const { return slotIs(ROSENKRANZ, IS_ON); }
bool sBiddingConventions::mTwoNotrumpThreeSpadesBidsIsTwoNotrumpThreeSpadesRelay() const {
  return slotIs(TWO_NOTRUMP_THREE_SPADES_BIDS, TWO_NOTRUMP_THREE_SPADES_RELAY);
}
bool sBiddingConventions::mTwoNotrumpThreeSpadesBidsIsTwoNotrumpThreeSpadesMSS() const {
  return slotIs(TWO_NOTRUMP_THREE_SPADES_BIDS, TWO_NOTRUMP_THREE_SPADES_MSS);
}
bool sBiddingConventions::mGorenIsOn() const { return slotIs(GOREN, IS_ON); }

// Code should ask this instead of comparing THREE_NT_OPENING itself, because the slot can still
// hold the gambling value while the answer is false. ACOL with GOREN on gives false; ACOL with
// GOREN off, or GOREN on under another system, leaves the gambling 3NT in force.
bool sBiddingConventions::mGambling3NTIsOn() const {
  if (!slotIs(THREE_NT_OPENING, GAMBLING_3NT_CONVENTION)) return false;
  // Acol played with Goren's strong threes has no gambling 3NT.
  return !(slotIs(BIDDING_SYSTEM, ACOL) && slotIs(GOREN, IS_ON));
}

namespace {

// One table row: the stored value to look for and the call it stands for.
struct ValueToCall {
  int value;
  // Sixteen times the level plus the suit, with diamonds 1, hearts 2 and spades 3: 2S is 2 * 16 +
  // 3 = 35 and 4H is 4 * 16 + 2 = 66.
  int call;
};
// One table row for a notrump range, keeping both ends together so that they cannot be matched to
// different values.
struct ValueToRange {
  int value;
  int min;
  int max;
};

// Negative-double limit per value; anything else gives Pass (no limit).
constexpr ValueToCall kNegativeDoubleLimits[] = {{NEGATIVE_DOUBLE_LIMIT_2S, 35}, {NEGATIVE_DOUBLE_LIMIT_3D, 49},
                                                 {NEGATIVE_DOUBLE_LIMIT_3H, 50}, {NEGATIVE_DOUBLE_LIMIT_3S, 51},
                                                 {NEGATIVE_DOUBLE_LIMIT_4D, 65}, {NEGATIVE_DOUBLE_LIMIT_4H, 66},
                                                 {NEGATIVE_DOUBLE_LIMIT_4S, 67}};
// Take-out-double limit per value; anything else gives 5D.
constexpr ValueToCall kTakeoutDoubleLimits[] = {{TAKEOUT_DOUBLE_LIMIT_2S, 35}, {TAKEOUT_DOUBLE_LIMIT_3H, 50},
                                                {TAKEOUT_DOUBLE_LIMIT_3S, 51}, {TAKEOUT_DOUBLE_LIMIT_4D, 65},
                                                {TAKEOUT_DOUBLE_LIMIT_4H, 66}, {TAKEOUT_DOUBLE_LIMIT_4S, 67}};
// 5 * 16 + 1 in the same call numbering, which puts it above every limit in the table; the highest
// row is 67.
constexpr int kTakeoutDoubleFallback = 81;

// 1NT ranges; anything else (16-19 among them) gives 16-19.
constexpr ValueToRange kOneNTRanges[] = {{ONE_NT_10_12, 10, 12}, {ONE_NT_11_13, 11, 13}, {ONE_NT_12_14, 12, 14},
                                         {ONE_NT_13_15, 13, 15}, {ONE_NT_14_16, 14, 16}, {ONE_NT_15_17, 15, 17},
                                         {ONE_NT_16_18, 16, 18}, {ONE_NT_10_13, 10, 13}, {ONE_NT_11_14, 11, 14},
                                         {ONE_NT_12_15, 12, 15}, {ONE_NT_13_16, 13, 16}, {ONE_NT_14_17, 14, 17},
                                         {ONE_NT_15_18, 15, 18}};
// The value member only completes the row. It does not show what the card holds, since this row is
// also returned for values that are not in the table.
constexpr ValueToRange kOneNTFallback = {ONE_NT_16_19, 16, 19};

// 2NT ranges; anything else (23-24 among them) gives 23-24.
constexpr ValueToRange kTwoNTRanges[] = {{TWO_NT_19_20, 19, 20}, {TWO_NT_19_21, 19, 21}, {TWO_NT_20_21, 20, 21},
                                         {TWO_NT_20_22, 20, 22}, {TWO_NT_21_22, 21, 22}, {TWO_NT_21_23, 21, 23},
                                         {TWO_NT_22_23, 22, 23}, {TWO_NT_22_24, 22, 24}};
// Used like the 1NT fallback: only min and max carry meaning for the callers.
constexpr ValueToRange kTwoNTFallback = {TWO_NT_23_24, 23, 24};

// N is deduced from the array itself, so rows can be added without changing a count. A plain
// pointer would not match this parameter.
template <size_t N>
int callFor(const ValueToCall (&table)[N], int value, int fallback) {
  // Searches from the front and stops at the first match, so a second row with the same value
  // would have no effect.
  for (const auto& e : table)
    if (e.value == value) return e.call;
  // Reached when no row has the value, which is also how a value left out of a table on purpose
  // gets its answer.
  return fallback;
}

// Works like callFor but returns the whole row by value, so the result does not depend on the
// lifetime of the fallback argument.
template <size_t N>
ValueToRange rangeFor(const ValueToRange (&table)[N], int value, const ValueToRange& fallback) {
  // Row order is free because values are compared for equality and appear once per table; the
  // ranges themselves overlap and are not searched by points.
  for (const auto& e : table)
    if (e.value == value) return e;
  // Gives both ends of the fallback together, so min and max stay a matching pair.
  return fallback;
}

}  // namespace

// NEGATIVE_DOUBLE_LIMIT_3H gives 50. The 0 for no limit is smaller than every real limit, so a
// caller has to test for it before comparing calls by size.
int sBiddingConventions::mNegativeDoubleLimitCall() const {
  return callFor(kNegativeDoubleLimits, mGetSetting(NEGATIVE_DOUBLE_LIMIT), 0);
}
// Unlike the negative-double limit, this has no 0 result: an unlisted value gives 81, so the
// answer can be compared directly with another call.
int sBiddingConventions::mTakeoutDoubleLimitCall() const {
  return callFor(kTakeoutDoubleLimits, mGetSetting(TAKEOUT_DOUBLES_LEVEL), kTakeoutDoubleFallback);
}
// Looks up the same slot and table as mOneNTMaxHCP, so the two ends belong together as long as the
// card does not change between the calls. ONE_NT_15_18 gives 15 here and 18 there.
int sBiddingConventions::mOneNTMinHCP() const {
  return rangeFor(kOneNTRanges, mGetSetting(ONE_NT_OPENING_RANGE), kOneNTFallback).min;
}
// For a value without a row, this gives 19 and mOneNTMinHCP gives 16.
int sBiddingConventions::mOneNTMaxHCP() const {
  return rangeFor(kOneNTRanges, mGetSetting(ONE_NT_OPENING_RANGE), kOneNTFallback).max;
}
// TWO_NT_20_22 gives 20 here and 22 from mTwoNTMaxHCP. The range has its own slot, so it does not
// shift with the 1NT range by itself.
int sBiddingConventions::mTwoNTMinHCP() const {
  return rangeFor(kTwoNTRanges, mGetSetting(TWO_NT_OPENING_RANGE), kTwoNTFallback).min;
}
// Must use the same table and fallback as mTwoNTMinHCP; otherwise an unlisted value could give a
// range whose ends do not match. Here it gives 24, against 23 for the minimum.
int sBiddingConventions::mTwoNTMaxHCP() const {
  return rangeFor(kTwoNTRanges, mGetSetting(TWO_NT_OPENING_RANGE), kTwoNTFallback).max;
}
