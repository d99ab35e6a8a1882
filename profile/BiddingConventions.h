#pragma once
// One partnership's convention card: 103 numbered slots, each holding one numbered value, kept
// consistent by the rule tables of BiddingConventionTables.cpp. Slot and value numbers are fixed
// identifiers shared by the bidding code, the pages and the pair-profile files (by name).

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/FixedLenVec.h"

// One condition of a lock reason: slot holds value (mode 0) or any other value (mode 1).
struct sConventionCondition {
  int32_t m_slot = 0;
  int32_t m_mode = 0;
  int32_t m_value = 0;
  bool operator==(const sConventionCondition&) const = default;
};

// Why a slot is locked or a pair forbidden: one condition (a Daemon rule) or two (a Super-Daemon
// rule). The lock stays while every condition holds.
using TConventionLockReason = std::vector<sConventionCondition>;
// The reasons of one slot or one pair, oldest first.
using TConventionLockList = std::vector<TConventionLockReason>;

// A refused convention change. what() is the fixed text that tells why; the set is unchanged.
class CConventionRefusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

constexpr int kConventionSlotCount = 103;
constexpr int kConventionValueCount = 163;      // value numbers 0..162
constexpr int kConventionValueNameCount = 164;  // plus 163, the empty name
constexpr int kConventionPairCount = 319;

// Status of a set.
constexpr int32_t kConventionsConsistent = 0;
constexpr int32_t kConventionsFileLineRefused = 8;
constexpr int32_t kConventionsDefaultRefused = 9;

struct sBiddingConventions {
  CFixedLenVec<int32_t, kConventionSlotCount> m_aSlotValues;   // value number per slot
  CFixedLenVec<uint8_t, kConventionPairCount> m_aPairAllowed;  // per row of the pair table
  CFixedLenVec<TConventionLockList, kConventionSlotCount> m_aSlotLocks;
  CFixedLenVec<TConventionLockList, kConventionPairCount> m_aPairLocks;
  int32_t m_status = kConventionsConsistent;

  sBiddingConventions();
  sBiddingConventions(const sBiddingConventions&) = default;
  sBiddingConventions& operator=(const sBiddingConventions& other);
  ~sBiddingConventions() = default;

  // Equal in all five fields, lock lists included.
  bool operator==(const sBiddingConventions& other) const;

  // --- Slots, values and defaults ---
  void mInitDefaults();
  static int mFindSlot(const std::string& name);
  static int mFindValue(const std::string& name);
  bool mOneMajorThreeMajorIsLimitRaises() const;
  bool mOneMajorThreeMajorIsBergenRaises() const;

  // --- Setting a convention (throws CConventionRefusal; the set is then unchanged) ---
  bool mSetConvention(int slot, int value, bool internal);
  bool mSetConventionByName(const std::string& slotName, const std::string& valueName);
  void mResetForSystem(int value);
  bool mIsPairAllowed(int slot, int value) const;
  bool mIsSlotLocked(int slot) const;
  bool mSuperDaemonRuleFires(int rule, int slot, int value) const;

  // --- Pair-profile file ---
  // Replaces the file whole once the new one is complete; false (old file kept) on failure.
  bool mSaveToFile(const std::string& fileName) const;
  void mLoadFromFile(const std::string& fileName);

  // --- Convention list items of the practice dialog and the pages ---
  bool mIsPracticeItemAvailable(int item) const;
  bool mIsPracticeItemSelected(int item) const;
  void mSelectItem(int item);
  bool mCanSelectPageItem(int item) const;
  void mSelectPageItem(int item);
  bool mIsPageItemSelected(int item) const;
  bool mTurnOffPageItem(int item);
  bool mIsPageItemRequired(int item) const;

  // --- Queries of the bidding code (each reads its slots only) ---
  int mGetSetting(int slot) const;

  bool mTwoLevelOpeningsIsWeakTwos() const;
  bool mTwoLevelOpeningsIsBenjamin() const;
  bool mResponseOf2CTo1NTIsStaymanConvention() const;
  bool mPassedHandResponsesIsReverseDruryConvention() const;
  bool mPassedHandResponsesIsTwoWayReverseDrury() const;
  bool mResponseToStrongTwoClubsIsTwoDiamondsWaiting() const;
  bool mResponseToStrongTwoClubsIsDoubleNegativeConvention() const;
  bool mResponseToStrongTwoClubsIsControlResponses() const;
  bool mResponseToStrongTwoClubsIsStepResponses() const;
  bool mArtificialTwoLevelOpeningsIsFlanneryConvention() const;
  bool mArtificialTwoLevelOpeningsIsMulti() const;
  bool mArtificialTwoLevelOpeningsIsMiniMulti() const;
  bool mArtificialTwoLevelOpeningsIsMultiRoman() const;
  bool mArtificialTwoLevelOpeningsIsMiniRoman() const;
  bool mWeakTwoTwoNotrumpsIsOgust() const;
  bool mWeakTwoTwoNotrumpsIsGradedOgust() const;
  bool mLebensohlResponsesToWeakTwoDoubledIsOn() const;
  bool mResponseOf3CTo2NTIsPuppetStayman() const;
  bool mBlackwoodTypeIsRKCBlackwood() const;
  bool mBlackwoodTypeIsRKC1430Blackwood() const;
  bool mKingAskIsStandardKingAsk() const;
  bool mKingAskIsSpecificKingAsk() const;
  bool mDOPIConventionIsOn() const;
  bool mGSFConventionIsOn() const;
  bool mVoluntaryConventionIsOn() const;
  bool mCuebidsConventionIsOn() const;
  bool mMatheConventionIsOn() const;
  bool mCABConventionIsOn() const;
  bool mUnusualNTConventionIsOn() const;
  bool mMichaelsConventionIsOn() const;
  bool mComprehensiveTwoSuiterConventionIsGhestemTwoSuiters() const;
  bool mComprehensiveTwoSuiterConventionIsLaMajeureTwoSuiters() const;
  bool mComprehensiveTwoSuiterConventionIsJackGhestemTwoSuiters() const;
  bool mDelayedTwoSuiterIsForumDTwoSuiters() const;
  bool mDelayedTwoSuiterIsStandardDelayedTwoSuiters() const;
  bool mTwoSuiterDefenseIsUnusualOverUnusualConvention() const;
  bool mTwoSuiterDefenseIsInvisibleCuebids() const;
  bool mOpponentsSuitCuebiddingIsWesternCuebids() const;
  bool mOpponentsSuitCuebiddingIsEasternCuebids() const;
  bool mOpponentsSuitCuebiddingIsLimitRaisePlus() const;
  bool mWeakJumpOvercallsIsOn() const;
  bool mSandwichNotrumpIsOn() const;
  bool mSupportDoublesIsOn() const;
  bool mResponsiveDoublesIsOn() const;
  bool mMaximalOvercallDoublesIsOn() const;
  bool mGammaTrumpAskIsOn() const;
  bool mEpsilonControlAskIsOn() const;
  bool mFourFourFourOneIsUnusualPositive() const;
  bool mFourFourFourOneIsImpossibleNegativeTwoNT() const;
  bool mTransferStaymanIsOn() const;
  bool mPrecisionTwoOverOneIsOn() const;
  bool mTavikIsOn() const;
  bool mJacoby2NTConventionIsOn() const;
  bool mNamyatsBidsIsOn() const;
  bool mLeadDirectingDoublesIsOn() const;
  bool mLeapingMichaelsIsOn() const;
  bool mKokishIsOn() const;
  bool mMccabeIsOn() const;
  bool mSnapdragonDoublesIsOn() const;
  bool mRosenkranzIsOn() const;
  bool mTwoNotrumpThreeSpadesBidsIsTwoNotrumpThreeSpadesRelay() const;
  bool mTwoNotrumpThreeSpadesBidsIsTwoNotrumpThreeSpadesMSS() const;
  bool mGorenIsOn() const;

  bool mGambling3NTIsOn() const;
  int mNegativeDoubleLimitCall() const;
  int mTakeoutDoubleLimitCall() const;
  int mOneNTMinHCP() const;
  int mOneNTMaxHCP() const;
  int mTwoNTMinHCP() const;
  int mTwoNTMaxHCP() const;

  // Predicates of the opening charts (profile/BiddingConventionsOpenings.cpp).
  bool mBiddingSystemIsStandardAmerican() const;
  bool mBiddingSystemIsSayc() const;
  bool mWeakTwoLengthIsAlwaysSixCards() const;
  bool mWeakTwoLengthIsAlwaysFiveCards() const;
  bool mWeakTwoLengthIsFiveCardsInThirdSeat() const;
  bool mMinorSuitOpeningsIsShortClub() const;
  bool mPreemptLengthIsAlwaysSixCards() const;
  bool mPreemptLengthIsSixCardsInMinor() const;
  bool mWeakTwoDeniesFourCardMajorIsOn() const;
  bool mOneNTWithSixCardMinorIsOn() const;
  bool mOneNTWithStiffHonorIsOn() const;
  bool mNTDefenseInBalancingSeatIsOn() const;
  // Multi, Mini-Multi or Multi-Roman 2D.
  bool mArtificialTwoLevelOpeningsIsAnyMulti() const;
  // 2D is not a natural weak or strong two: Benjamin, Flannery, any Multi or Mini-Roman.
  bool mTwoDiamondOpeningIsConventional() const;

  // Predicates of the notrump responses (profile/BiddingConventionsNotrump.cpp).
  bool mBiddingSystemIsPrecision() const;
  bool mJacobyTransfersIsOn() const;
  bool mTexasTransfersIsOn() const;
  bool mSmolenIsOn() const;
  bool mGarbageStaymanIsOn() const;
  bool mSystemsAfter1NTOvercallIsOn() const;
  bool mLebensohlResponsesTo1NTIsOn() const;
  bool mResponseOf2CTo1NTIsExtendedStayman() const;
  bool mResponseOf2CTo1NTIsPuppetStaymanOver1NT() const;
  bool mOneNTMinorResponsesIsMinorSuitTransfersWithSuperacceptance() const;
  bool mOneNTMinorResponsesIsMinorSuitTransfersNoSuperacceptance() const;
  bool mOneNTMinorResponsesIsMinorSuitStaymanConvention() const;
  bool mOneNTMinorResponsesIsTwoSpadesRelayTo3C() const;
  bool mThreeLevelMinorBidsIsPuppetStayman3COver1NT() const;
  bool mThreeLevelMinorBidsIsBothPuppetStaymanAndFiveFiveMinorBids() const;
  bool mThreeLevelMajorBidsIsFiveFiveMajorBids() const;
  bool mThreeLevelMajorBidsIsMajorSuitSplinterBids() const;
  bool mDefenseTo1NTIsDONT() const;
  bool mDefenseTo1NTIsBrozel() const;
  bool mNotrumpRunoutsIsDONTRunouts() const;
  bool mNotrumpRunoutsIsRedoubleMinorRunouts() const;
  bool mNotrumpRunoutsIsHelvicRunouts() const;
  bool mNotrumpRunoutsIsExitTransfers() const;
  bool mCueBidResponseToOvercallIsLimitRaiseOrBetter() const;
  bool mJumpCueResponseToOvercallIsMixedRaise() const;
  bool mNewSuitResponseToOvercallIsNewSuitForcing() const;
  bool mNewSuitResponseToOvercallIsNewSuitNonForcingConstructive() const;
  bool mJumpShiftResponseToOvercallIsFitShowingJumpShift() const;
  bool mJumpShiftResponseToOvercallIsWeakJumpShifts() const;
  bool mFiveFiveMinorBidsAreOn() const;
  bool mPuppetStayman3COver1NTIsOn() const;
  bool mDefenseTo1NTIsNaturalCappellettiAstroLandyOrHello() const;
  bool mTwoClubsIsStaymanOver1NT() const;
  bool mOneNTMinorResponsesIsMinorSuitTransfers() const;

  // Predicates of the competitive and response charts (profile/BiddingConventionsCompetitive.cpp).
  bool mDefenseTo1NTIsCappelletti() const;
  bool mDefenseTo1NTIsAstro() const;
  bool mDefenseTo1NTIsLandy() const;
  bool mDefenseTo1NTIsHello() const;
  bool mDefenseTo1NTIsRobinson() const;
  bool mDefenseTo1NTIsMultiLandy() const;
  bool mDefenseTo1NTIsMeckwell() const;
  bool mSplintersIsOn() const;
  bool mOneMajorOneNotrumpIsForcing1NT() const;
  bool mOneMajorOneNotrumpIsSemiforcing1NT() const;
  bool mTruscott2NTConventionIsOn() const;
  bool mPassedHandResponsesIsDruryConvention() const;
  bool mOneMinorThreeMinorIsInvertedRaises() const;
  bool mJumpShiftsIsWeakJumpShifts() const;
  bool mJumpShiftsIsStrongJumpShifts() const;
  bool mJumpShiftsIsSolowayJumpShifts() const;
  bool mNegativeDoublesIsOn() const;
  bool mFourCardOvercallsIsOn() const;
  bool mOneMinorTwoNotrumpIsInvitationalJumpTo2NT() const;
  bool mTwoSuitersWeakOrStrongIsOn() const;
  bool mWalshIsOn() const;
  bool mArtificialMinorsAfterDoubleIsOn() const;
  bool mJacobySuperAcceptsIsOn() const;
  bool mInvitationalThreeLevelJumpsIsOn() const;
  bool mRoboVivazeMajorRaisesIsOn() const;
  bool mPassedHandWeakJumpShiftsIsOn() const;
  bool mOneMajorThreeMajorIsInvertedBergenRaises() const;
  bool mReversesIsLebensohlAfterReverse() const;
  bool mReversesIsFourthSuitAfterReverse() const;

  // Predicates of the opener's-rebid chart (profile/BiddingConventionsRebids.cpp).
  bool mPreemptiveReraisesIsOn() const;
  bool mLongSuitGameTriesAreOn() const;
  bool mShortSuitGameTriesAreOn() const;
  bool mAfter1X1M1NTIsCrowhurst() const;
  bool mDelayedSplintersIsOn() const;

  // Predicates of the constructive-continuation charts (profile/BiddingConventionsConstructive.cpp).
  bool mFourthSuitForcingIsFourthSuitForcingGame() const;
  bool mFourthSuitForcingIsFourthSuitForcingOneRound() const;
  bool mBartIsOn() const;
  bool mBartIsGazzilliAfter1SP1NT() const;
  bool mAfter1X1M1NTIsCheckbackStayman() const;
  bool mAfter1X1M1NTIsNewMinorForcingConvention() const;
  bool mAfter1X1M1NTIsGerman2CRelays() const;
  bool mAfter1X1M1NTIsXYZ() const;
  bool mWolffRelayBidsIsOn() const;

  // Predicates of the bidding engine are declared below this line by the engine's own source
  // (profile/BiddingConventionsEngine.cpp).
  bool BiddingSystemIsLaMajeure() const;
  bool BiddingSystemIsForumD() const;
  bool mBiddingSystemIsMoscito() const;
  bool mBiddingSystemIsAcol() const;
  bool mBiddingSystemIsTwoOverOne() const;
  bool mPointCountingMethodIsLongSuitPointCount() const;
  bool mPointCountingMethodIsLaMajeurePointCount() const;
  bool mPointCountingMethodIsForumDPointCount() const;
  bool mForceMatchpointModeIsOn() const;
  bool mAllowFiveCardMajor1NTIsOn() const;
  bool mAllowFiveFourTwoTwoNTIsOn() const;

 private:
  bool slotIs(int slot, int value) const { return mGetSetting(slot) == value; }
  void releaseLocks(int slot, int value);
  bool runDaemonPass(int slot, int value);
  void runSuperDaemonPass(int slot, int value);
  void lockSlot(int slot, const TConventionLockReason& reason);
  void forbidPair(int row, const TConventionLockReason& reason);
  bool turnOffPageItem(int item, bool apply);
};

// The bidding-conventions section of a pair-profile file. Both return the stream; the reader
// never throws and reports a damaged section in the status of the set.
std::ostream& WriteBiddingConventions(std::ostream& out, const sBiddingConventions& conventions);
std::istream& ReadBiddingConventions(std::istream& in, sBiddingConventions& conventions);
