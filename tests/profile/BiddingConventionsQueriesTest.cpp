/*
 * Checks the card's read-only queries, mostly against slot values written straight into
 * m_aSlotValues, past the rules of mSetConvention. A table pairs simple yes/no queries, as member
 * function pointers, with the one slot and value they look for, and a single test runs through it
 * with cards built by cardOfAll. Other tests take queries that combine slots or turn a value into
 * a number, such as a call or a point range, including the answer for a value foreign to the slot.
 * No rule fires on a direct write, so combinations that the rules would refuse can be tested as
 * well.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "profile/BiddingConventionTables.h"
#include "profile/BiddingConventions.h"
#include "ProfileTestSupport.h"

namespace {

// One yes/no query with the single slot it reads and the single value that makes it answer true.
struct YesNoQuery {
  // Printed on failure, since a member function pointer has no readable form in the test output.
  const char* name;
  // Pointer to a const member function; it needs a card to run on, as in (card.*q.query)().
  bool (sBiddingConventions::*query)() const;
  // Index into m_aSlotValues, given as a number and not through ConvSlot, so a renumbered enum
  // would make the row fail.
  int slot;
  // Identifier of the value that must give true; rows whose name ends in IsOn carry 1.
  int value;
};

// Several rows may share a slot with different values: slot 23 appears with 56, 57, 58 and 59. A
// query that reads the right slot but compares with a neighbour's value fails on its own row.
// Queries that depend on more than one slot, such as mGambling3NTIsOn, can't be expressed here and
// have tests of their own.
const YesNoQuery kYesNoQueries[] = {
    {"mTwoLevelOpeningsIsWeakTwos", &sBiddingConventions::mTwoLevelOpeningsIsWeakTwos, 1, 15},
    {"mTwoLevelOpeningsIsBenjamin", &sBiddingConventions::mTwoLevelOpeningsIsBenjamin, 1, 16},
    {"mResponseOf2CTo1NTIsStaymanConvention", &sBiddingConventions::mResponseOf2CTo1NTIsStaymanConvention, 5, 24},
    {"mPassedHandResponsesIsReverseDruryConvention", &sBiddingConventions::mPassedHandResponsesIsReverseDruryConvention,
     19, 45},
    {"mPassedHandResponsesIsTwoWayReverseDrury", &sBiddingConventions::mPassedHandResponsesIsTwoWayReverseDrury, 19,
     138},
    {"mResponseToStrongTwoClubsIsTwoDiamondsWaiting",
     &sBiddingConventions::mResponseToStrongTwoClubsIsTwoDiamondsWaiting, 23, 56},
    {"mResponseToStrongTwoClubsIsDoubleNegativeConvention",
     &sBiddingConventions::mResponseToStrongTwoClubsIsDoubleNegativeConvention, 23, 57},
    {"mResponseToStrongTwoClubsIsControlResponses", &sBiddingConventions::mResponseToStrongTwoClubsIsControlResponses,
     23, 58},
    {"mResponseToStrongTwoClubsIsStepResponses", &sBiddingConventions::mResponseToStrongTwoClubsIsStepResponses, 23,
     59},
    {"mArtificialTwoLevelOpeningsIsFlanneryConvention",
     &sBiddingConventions::mArtificialTwoLevelOpeningsIsFlanneryConvention, 24, 60},
    {"mArtificialTwoLevelOpeningsIsMulti", &sBiddingConventions::mArtificialTwoLevelOpeningsIsMulti, 24, 61},
    {"mArtificialTwoLevelOpeningsIsMiniMulti", &sBiddingConventions::mArtificialTwoLevelOpeningsIsMiniMulti, 24, 62},
    {"mArtificialTwoLevelOpeningsIsMultiRoman", &sBiddingConventions::mArtificialTwoLevelOpeningsIsMultiRoman, 24, 63},
    {"mArtificialTwoLevelOpeningsIsMiniRoman", &sBiddingConventions::mArtificialTwoLevelOpeningsIsMiniRoman, 24, 64},
    {"mWeakTwoTwoNotrumpsIsOgust", &sBiddingConventions::mWeakTwoTwoNotrumpsIsOgust, 25, 65},
    {"mWeakTwoTwoNotrumpsIsGradedOgust", &sBiddingConventions::mWeakTwoTwoNotrumpsIsGradedOgust, 25, 139},
    {"mLebensohlResponsesToWeakTwoDoubledIsOn", &sBiddingConventions::mLebensohlResponsesToWeakTwoDoubledIsOn, 26, 1},
    {"mResponseOf3CTo2NTIsPuppetStayman", &sBiddingConventions::mResponseOf3CTo2NTIsPuppetStayman, 28, 76},
    {"mBlackwoodTypeIsRKCBlackwood", &sBiddingConventions::mBlackwoodTypeIsRKCBlackwood, 30, 80},
    {"mBlackwoodTypeIsRKC1430Blackwood", &sBiddingConventions::mBlackwoodTypeIsRKC1430Blackwood, 30, 81},
    {"mKingAskIsStandardKingAsk", &sBiddingConventions::mKingAskIsStandardKingAsk, 31, 82},
    {"mKingAskIsSpecificKingAsk", &sBiddingConventions::mKingAskIsSpecificKingAsk, 31, 83},
    {"mDOPIConventionIsOn", &sBiddingConventions::mDOPIConventionIsOn, 32, 1},
    {"mGSFConventionIsOn", &sBiddingConventions::mGSFConventionIsOn, 33, 1},
    {"mVoluntaryConventionIsOn", &sBiddingConventions::mVoluntaryConventionIsOn, 34, 1},
    {"mCuebidsConventionIsOn", &sBiddingConventions::mCuebidsConventionIsOn, 35, 1},
    {"mMatheConventionIsOn", &sBiddingConventions::mMatheConventionIsOn, 36, 1},
    {"mCABConventionIsOn", &sBiddingConventions::mCABConventionIsOn, 37, 1},
    {"mUnusualNTConventionIsOn", &sBiddingConventions::mUnusualNTConventionIsOn, 38, 1},
    {"mMichaelsConventionIsOn", &sBiddingConventions::mMichaelsConventionIsOn, 39, 1},
    {"mComprehensiveTwoSuiterConventionIsGhestemTwoSuiters",
     &sBiddingConventions::mComprehensiveTwoSuiterConventionIsGhestemTwoSuiters, 40, 84},
    {"mComprehensiveTwoSuiterConventionIsLaMajeureTwoSuiters",
     &sBiddingConventions::mComprehensiveTwoSuiterConventionIsLaMajeureTwoSuiters, 40, 85},
    {"mComprehensiveTwoSuiterConventionIsJackGhestemTwoSuiters",
     &sBiddingConventions::mComprehensiveTwoSuiterConventionIsJackGhestemTwoSuiters, 40, 86},
    {"mDelayedTwoSuiterIsForumDTwoSuiters", &sBiddingConventions::mDelayedTwoSuiterIsForumDTwoSuiters, 41, 87},
    {"mDelayedTwoSuiterIsStandardDelayedTwoSuiters", &sBiddingConventions::mDelayedTwoSuiterIsStandardDelayedTwoSuiters,
     41, 140},
    {"mTwoSuiterDefenseIsUnusualOverUnusualConvention",
     &sBiddingConventions::mTwoSuiterDefenseIsUnusualOverUnusualConvention, 42, 88},
    {"mTwoSuiterDefenseIsInvisibleCuebids", &sBiddingConventions::mTwoSuiterDefenseIsInvisibleCuebids, 42, 89},
    {"mOpponentsSuitCuebiddingIsWesternCuebids", &sBiddingConventions::mOpponentsSuitCuebiddingIsWesternCuebids, 43,
     91},
    {"mOpponentsSuitCuebiddingIsEasternCuebids", &sBiddingConventions::mOpponentsSuitCuebiddingIsEasternCuebids, 43,
     92},
    {"mOpponentsSuitCuebiddingIsLimitRaisePlus", &sBiddingConventions::mOpponentsSuitCuebiddingIsLimitRaisePlus, 43,
     93},
    {"mWeakJumpOvercallsIsOn", &sBiddingConventions::mWeakJumpOvercallsIsOn, 44, 1},
    {"mSandwichNotrumpIsOn", &sBiddingConventions::mSandwichNotrumpIsOn, 45, 1},
    {"mSupportDoublesIsOn", &sBiddingConventions::mSupportDoublesIsOn, 48, 1},
    {"mResponsiveDoublesIsOn", &sBiddingConventions::mResponsiveDoublesIsOn, 49, 1},
    {"mMaximalOvercallDoublesIsOn", &sBiddingConventions::mMaximalOvercallDoublesIsOn, 50, 1},
    {"mGammaTrumpAskIsOn", &sBiddingConventions::mGammaTrumpAskIsOn, 51, 1},
    {"mEpsilonControlAskIsOn", &sBiddingConventions::mEpsilonControlAskIsOn, 52, 1},
    {"mFourFourFourOneIsUnusualPositive", &sBiddingConventions::mFourFourFourOneIsUnusualPositive, 53, 102},
    {"mFourFourFourOneIsImpossibleNegativeTwoNT", &sBiddingConventions::mFourFourFourOneIsImpossibleNegativeTwoNT, 53,
     103},
    {"mTransferStaymanIsOn", &sBiddingConventions::mTransferStaymanIsOn, 54, 1},
    {"mPrecisionTwoOverOneIsOn", &sBiddingConventions::mPrecisionTwoOverOneIsOn, 55, 1},
    {"mTavikIsOn", &sBiddingConventions::mTavikIsOn, 56, 1},
    {"mJacoby2NTConventionIsOn", &sBiddingConventions::mJacoby2NTConventionIsOn, 57, 1},
    {"mNamyatsBidsIsOn", &sBiddingConventions::mNamyatsBidsIsOn, 70, 1},
    {"mLeadDirectingDoublesIsOn", &sBiddingConventions::mLeadDirectingDoublesIsOn, 71, 1},
    {"mLeapingMichaelsIsOn", &sBiddingConventions::mLeapingMichaelsIsOn, 77, 1},
    {"mKokishIsOn", &sBiddingConventions::mKokishIsOn, 78, 1},
    {"mMccabeIsOn", &sBiddingConventions::mMccabeIsOn, 79, 1},
    {"mSnapdragonDoublesIsOn", &sBiddingConventions::mSnapdragonDoublesIsOn, 84, 1},
    {"mRosenkranzIsOn", &sBiddingConventions::mRosenkranzIsOn, 87, 1},
    {"mTwoNotrumpThreeSpadesBidsIsTwoNotrumpThreeSpadesRelay",
     &sBiddingConventions::mTwoNotrumpThreeSpadesBidsIsTwoNotrumpThreeSpadesRelay, 91, 141},
    {"mTwoNotrumpThreeSpadesBidsIsTwoNotrumpThreeSpadesMSS",
     &sBiddingConventions::mTwoNotrumpThreeSpadesBidsIsTwoNotrumpThreeSpadesMSS, 91, 142},
    {"mGorenIsOn", &sBiddingConventions::mGorenIsOn, 102, 1},
    {"mFourthSuitForcingIsFourthSuitForcingGame", &sBiddingConventions::mFourthSuitForcingIsFourthSuitForcingGame, 67,
     116},
    {"mFourthSuitForcingIsFourthSuitForcingOneRound",
     &sBiddingConventions::mFourthSuitForcingIsFourthSuitForcingOneRound, 67, 117},
    {"mBartIsOn", &sBiddingConventions::mBartIsOn, 86, 1},
    {"mBartIsGazzilliAfter1SP1NT", &sBiddingConventions::mBartIsGazzilliAfter1SP1NT, 86, 162},
    {"mAfter1X1M1NTIsCheckbackStayman", &sBiddingConventions::mAfter1X1M1NTIsCheckbackStayman, 21, 50},
    {"mAfter1X1M1NTIsNewMinorForcingConvention", &sBiddingConventions::mAfter1X1M1NTIsNewMinorForcingConvention, 21,
     51},
    {"mAfter1X1M1NTIsGerman2CRelays", &sBiddingConventions::mAfter1X1M1NTIsGerman2CRelays, 21, 52},
    {"mAfter1X1M1NTIsXYZ", &sBiddingConventions::mAfter1X1M1NTIsXYZ, 21, 154},
    {"mWolffRelayBidsIsOn", &sBiddingConventions::mWolffRelayBidsIsOn, 74, 1},
    {"mResponseOf2CTo1NTIsExtendedStayman", &sBiddingConventions::mResponseOf2CTo1NTIsExtendedStayman, 5, 25},
    {"mSmolenIsOn", &sBiddingConventions::mSmolenIsOn, 6, 1},
    {"mOneNTMinorResponsesIsMinorSuitTransfersWithSuperacceptance",
     &sBiddingConventions::mOneNTMinorResponsesIsMinorSuitTransfersWithSuperacceptance, 9, 27},
    {"mSystemsAfter1NTOvercallIsOn", &sBiddingConventions::mSystemsAfter1NTOvercallIsOn, 10, 1},
};

// A card whose every slot holds the value (rules bypassed: the queries read values only).
sBiddingConventions cardOfAll(int value) {
  // Built on the first call and copied afterwards, so the work of making a default card is done
  // once for the whole table.
  static const sBiddingConventions defaults;
  sBiddingConventions c = defaults;
  // Writes the array directly: mSetConvention would refuse a value that isn't legal for the slot,
  // and its rules could alter other slots.
  for (int s = 0; s < kConventionSlotCount; ++s) c.m_aSlotValues[s] = value;
  return c;
}

using profile_test::valueOf;

}  // namespace

// Proves two things for each row: the query depends on no other slot, and in its own slot it
// accepts exactly one value.
TEST(ConventionQueries, YesNoQueriesReadTheirOwnSlotOnly) {
  sBiddingConventions c;
  for (const YesNoQuery& q : kYesNoQueries) {
    // Every other slot holds the value: only the query's own slot may make it true.
    sBiddingConventions others = cardOfAll(q.value);
    // IGNORED is value 5, which no row of the table looks for, so the query must answer false
    // although the other 102 slots hold the value it wants.
    others.m_aSlotValues[q.slot] = ConvValue::IGNORED;
    EXPECT_FALSE((others.*q.query)()) << q.name;
    // The card is uniform again, and the change of this one slot must turn the answer to true.
    others.m_aSlotValues[q.slot] = q.value;
    EXPECT_TRUE((others.*q.query)()) << q.name;
    // Any other value of the slot, legal or not, answers false.
    const int held = c.mGetSetting(q.slot);
    // Value identifiers run from 0 to 163, so the loop covers the whole range, including the empty
    // name at 163. For mTwoLevelOpeningsIsWeakTwos, with value 15, just one of the 164 rounds
    // expects true.
    for (int v = 0; v <= 163; ++v) {
      c.m_aSlotValues[q.slot] = v;
      EXPECT_EQ((c.*q.query)(), v == q.value) << q.name << " with " << v;
    }
    // Puts the old value back so that the next row again starts from an unchanged default card.
    c.m_aSlotValues[q.slot] = held;
  }
}

// mGetSetting accepts slots 0 to 102 and throws std::out_of_range with a fixed text for the
// numbers outside.
TEST(ConventionQueries, GenericAccessorIsRangeChecked) {
  sBiddingConventions c;
  EXPECT_EQ(c.mGetSetting(102), valueOf("IS_OFF"));
  EXPECT_EQ(c.mGetSetting(0), valueOf("STANDARD_AMERICAN"));
  // -1 and 103 lie just outside the range. With four-byte elements the offset for 1 << 30 or its
  // negative wraps to 0 in 32 bits, so a check on the scaled offset would miss it; the index
  // itself has to be checked.
  for (int slot : {-1, 103, 1 << 30, -(1 << 30)}) {
    // Stays empty if nothing is thrown, so the comparison below fails for a missing exception as
    // well as for a wrong text.
    std::string text;
    try {
      c.mGetSetting(slot);
    } catch (const std::out_of_range& e) {
      text = e.what();
    }
    EXPECT_EQ(text, "CFixedLenVec::operator[]") << slot;
  }
}

// Gambling 3NT needs its value in THREE_NT_OPENING, and ACOL together with GOREN switches it off.
// Under Standard American GOREN makes no difference.
TEST(ConventionQueries, GamblingThreeNotrump) {
  struct Case {
    int system, threeNT, goren;
    bool want;
  };
  const int acol = valueOf("ACOL"), sa = valueOf("STANDARD_AMERICAN");
  const int gambling = valueOf("GAMBLING_3NT_CONVENTION"), balanced = valueOf("BALANCED_25_PLUS_HCP");
  // The first row has ACOL, the gambling value and GOREN 1 and gives false; the second differs
  // just in GOREN 0 and gives true. With the balanced value the answer is false under both
  // systems.
  const Case cases[] = {
      {acol, gambling, 1, false}, {acol, gambling, 0, true},  {sa, gambling, 1, true},
      {sa, gambling, 0, true},    {acol, balanced, 0, false}, {sa, balanced, 1, false},
  };
  for (const Case& k : cases) {
    sBiddingConventions c;
    // The rules would get in the way here: ACOL sets THREE_NT_OPENING to the gambling value and
    // locks it, so the ACOL row with the balanced value could not be reached through
    // mSetConvention.
    c.m_aSlotValues[ConvSlot::BIDDING_SYSTEM] = k.system;
    c.m_aSlotValues[ConvSlot::THREE_NT_OPENING] = k.threeNT;
    c.m_aSlotValues[ConvSlot::GOREN] = k.goren;
    EXPECT_EQ(c.mGambling3NTIsOn(), k.want) << k.system << "/" << k.threeNT << "/" << k.goren;
  }
}

// Limits are returned as call numbers, 16 times the level plus the suit, counting clubs 0,
// diamonds 1, hearts 2 and spades 3. So 2S is 2 * 16 + 3 = 35, 3D is 3 * 16 + 1 = 49 and 5D is 5 *
// 16 + 1 = 81.
TEST(ConventionQueries, DoubleLimits) {
  struct Case {
    const char* value;
    int negative;  // for NEGATIVE_DOUBLE_LIMIT
    int takeout;   // for TAKEOUT_DOUBLES_LEVEL
  };
  // The same value goes into both slots, so a row for one query also feeds the other a value it
  // doesn't know. The fallbacks differ: 0 for negative doubles, but 81, the same as the 5D limit,
  // for takeout doubles. NOT_APPLICABLE and IGNORED give both fallbacks.
  const Case cases[] = {
      {"NEGATIVE_DOUBLE_LIMIT_2S", 35, 81}, {"NEGATIVE_DOUBLE_LIMIT_3D", 49, 81},
      {"NEGATIVE_DOUBLE_LIMIT_3H", 50, 81}, {"NEGATIVE_DOUBLE_LIMIT_3S", 51, 81},
      {"NEGATIVE_DOUBLE_LIMIT_4D", 65, 81}, {"NEGATIVE_DOUBLE_LIMIT_4H", 66, 81},
      {"NEGATIVE_DOUBLE_LIMIT_4S", 67, 81}, {"NOT_APPLICABLE", 0, 81},
      {"TAKEOUT_DOUBLE_LIMIT_2S", 0, 35},   {"TAKEOUT_DOUBLE_LIMIT_3H", 0, 50},
      {"TAKEOUT_DOUBLE_LIMIT_3S", 0, 51},   {"TAKEOUT_DOUBLE_LIMIT_4D", 0, 65},
      {"TAKEOUT_DOUBLE_LIMIT_4H", 0, 66},   {"TAKEOUT_DOUBLE_LIMIT_4S", 0, 67},
      {"TAKEOUT_DOUBLE_LIMIT_5D", 0, 81},   {"IGNORED", 0, 81},
  };
  for (const Case& k : cases) {
    sBiddingConventions c;
    c.m_aSlotValues[ConvSlot::NEGATIVE_DOUBLE_LIMIT] = valueOf(k.value);
    c.m_aSlotValues[ConvSlot::TAKEOUT_DOUBLES_LEVEL] = valueOf(k.value);
    EXPECT_EQ(c.mNegativeDoubleLimitCall(), k.negative) << k.value;
    EXPECT_EQ(c.mTakeoutDoubleLimitCall(), k.takeout) << k.value;
  }
}

// Minimum and maximum are asked for separately but have to describe the same range, so both are
// checked for each row.
TEST(ConventionQueries, NotrumpRanges) {
  struct Case {
    const char* value;
    int min, max;
  };
  // The last row puts a 2NT range in the 1NT slot: a value the queries don't know is treated like
  // ONE_NT_16_19, giving 16 and 19, and not as an error.
  const Case oneNT[] = {
      {"ONE_NT_10_12", 10, 12}, {"ONE_NT_11_13", 11, 13}, {"ONE_NT_12_14", 12, 14}, {"ONE_NT_13_15", 13, 15},
      {"ONE_NT_14_16", 14, 16}, {"ONE_NT_15_17", 15, 17}, {"ONE_NT_16_18", 16, 18}, {"ONE_NT_10_13", 10, 13},
      {"ONE_NT_11_14", 11, 14}, {"ONE_NT_12_15", 12, 15}, {"ONE_NT_13_16", 13, 16}, {"ONE_NT_14_17", 14, 17},
      {"ONE_NT_15_18", 15, 18}, {"ONE_NT_16_19", 16, 19}, {"TWO_NT_19_20", 16, 19},
  };
  // Here too the last row is foreign to the slot, and the answer is that of TWO_NT_23_24. The
  // fallback is therefore not the default card's range of 22 to 24.
  const Case twoNT[] = {
      {"TWO_NT_19_20", 19, 20}, {"TWO_NT_19_21", 19, 21}, {"TWO_NT_20_21", 20, 21}, {"TWO_NT_20_22", 20, 22},
      {"TWO_NT_21_22", 21, 22}, {"TWO_NT_21_23", 21, 23}, {"TWO_NT_22_23", 22, 23}, {"TWO_NT_22_24", 22, 24},
      {"TWO_NT_23_24", 23, 24}, {"ONE_NT_10_12", 23, 24},
  };
  for (const Case& k : oneNT) {
    sBiddingConventions c;
    c.m_aSlotValues[ConvSlot::ONE_NT_OPENING_RANGE] = valueOf(k.value);
    EXPECT_EQ(c.mOneNTMinHCP(), k.min) << k.value;
    EXPECT_EQ(c.mOneNTMaxHCP(), k.max) << k.value;
  }
  for (const Case& k : twoNT) {
    sBiddingConventions c;
    c.m_aSlotValues[ConvSlot::TWO_NT_OPENING_RANGE] = valueOf(k.value);
    EXPECT_EQ(c.mTwoNTMinHCP(), k.min) << k.value;
    EXPECT_EQ(c.mTwoNTMaxHCP(), k.max) << k.value;
  }
  // The default card: 16-18 and 22-24.
  const sBiddingConventions d;
  // These come from the values a new card holds, ONE_NT_16_18 and TWO_NT_22_24, so a changed
  // default shows up here as well.
  EXPECT_EQ(d.mOneNTMinHCP(), 16);
  EXPECT_EQ(d.mOneNTMaxHCP(), 18);
  EXPECT_EQ(d.mTwoNTMinHCP(), 22);
  EXPECT_EQ(d.mTwoNTMaxHCP(), 24);
}

// The two predicates exclude each other, and INVERTED_BERGEN_RAISES counts as neither; code that
// wants both Bergen forms has to test for the inverted one itself.
TEST(ConventionQueries, RaisePredicates) {
  struct Case {
    const char* value;
    bool limit, bergen;
  };
  const Case cases[] = {{"LIMIT_RAISES", true, false},
                        {"BERGEN_RAISES", false, true},
                        {"INVERTED_BERGEN_RAISES", false, false},
                        {"STANDARD_RAISES", false, false}};
  for (const Case& k : cases) {
    sBiddingConventions c;
    // A direct write keeps the raise rules from running, which could otherwise change slots such
    // as JACOBY_2NT_CONVENTION along with it.
    c.m_aSlotValues[ConvSlot::ONE_MAJOR_THREE_MAJOR] = valueOf(k.value);
    EXPECT_EQ(c.mOneMajorThreeMajorIsLimitRaises(), k.limit) << k.value;
    EXPECT_EQ(c.mOneMajorThreeMajorIsBergenRaises(), k.bergen) << k.value;
  }
}

namespace {

// A two diamond opening is conventional under Benjamin or when one of the artificial two-level
// openings below is chosen. mArtificialTwoLevelOpeningsIsAnyMulti is narrower and covers the three
// multi values.
TEST(ConventionQueries, TheConventionalTwoDiamondOpenings) {
  using namespace ConvSlot;
  using namespace ConvValue;
  struct Case {
    int twoLevel;
    int artificial;
    bool anyMulti;
    bool conventional;
  };
  // MINI_ROMAN and FLANNERY_CONVENTION separate the two queries: both make the opening
  // conventional but are no multi. BENJAMIN does it from the other slot, with the artificial slot
  // left at NOT_APPLICABLE. The first two rows show that weak or strong twos alone give false
  // twice.
  const Case cases[] = {
      {WEAK_TWOS, NOT_APPLICABLE, false, false},
      {STRONG_TWOS, NOT_APPLICABLE, false, false},
      {BENJAMIN, NOT_APPLICABLE, false, true},
      {WEAK_TWOS, FLANNERY_CONVENTION, false, true},
      {WEAK_TWOS, MULTI, true, true},
      {WEAK_TWOS, MINI_MULTI, true, true},
      {WEAK_TWOS, MULTI_ROMAN, true, true},
      {WEAK_TWOS, MINI_ROMAN, false, true},
  };
  for (const Case& k : cases) {
    sBiddingConventions c;
    c.m_aSlotValues[TWO_LEVEL_OPENINGS] = k.twoLevel;
    // Both slots are set in each round because mTwoDiamondOpeningIsConventional depends on the two
    // together.
    c.m_aSlotValues[ARTIFICIAL_TWO_LEVEL_OPENINGS] = k.artificial;
    EXPECT_EQ(c.mArtificialTwoLevelOpeningsIsAnyMulti(), k.anyMulti) << k.twoLevel << "/" << k.artificial;
    EXPECT_EQ(c.mTwoDiamondOpeningIsConventional(), k.conventional) << k.twoLevel << "/" << k.artificial;
  }
}

}  // namespace
