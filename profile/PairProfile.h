#pragma once
// The convention card of one partnership together with the engine settings of that side: the
// lead agreements (nine chosen-lead tables keyed by the lead-pattern tables, special-lead flags),
// the signal and carding agreements (flag arrays and nineteen parameters), the bidding
// conventions, the strength settings, test settings, riskiness values and the old-style lead and
// signal choices from which the lead tables can be rebuilt.
//
// A profile is always copied, never shared: assignment copies every owned array.
//
// Chosen-lead entries are ordinal card masks: 4096 >> k names the card with k higher cards in the
// holding (4096 the highest held, 2048 the second highest, ...); several bits allow several cards.

#include <iosfwd>

#include "core/FixedLenVec.h"
#include "profile/BiddingConventions.h"
#include "profile/LevelSettings.h"
#include "profile/SignalParameters.h"

// Index of each special opening-lead rule in m_aSpecialOpeningLeads.
enum eSpecialOpeningLead : int {
  kSpecialOpeningLeadAgainstNTSecondFrom10xxxForSwitch,
  kSpecialOpeningLeadAgainstNTFourthFromxxxxxWithEntries,
  kSpecialOpeningLeadAgainstSuitKingFromAKxAtFiveLevelPlus,
  kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger,
};

// Index of each special later-lead rule in m_aSpecialLaterLeads.
enum eSpecialLaterLead : int {
  kSpecialLaterLeadAgainstSuitConsiderLowToCross,
  kSpecialLaterLeadAgainstNTJackFromOriginalKQJ9,
  kSpecialLaterLeadAgainstNTTenFromOriginalQJ108,
  kSpecialLaterLeadTenFromOriginalQJ10PdEncourage,
  kSpecialLaterLeadHighSpotToDiscourageReturn,
  kSpecialLaterLeadAlmostAnyRankIfAnyoneBareHonor,
};

// Index of each third-hand rule in m_aThirdHandPlay.
enum eThirdHandPlay : int {
  kThirdHandAceThenKingFromAKBare,
  kThirdHandKingThenQueenFromKQBare,
  kThirdHandLowestEqualFinessingAgainstDummy,
  kThirdHandLowerThanDummyWinnerHighestAmongHonorSequence,
  kThirdHandUnblockAgainstNTWithDoubletonHonorOnHonorLead,
  kThirdHandDiscourageAgainstNTWithNoAKQJInEitherHand,
  kThirdHandDiscourageWithThreeWorthlessCards,
  kThirdHandEncourageAgainstSuitWithEntrylessAxxOnDoubletonLead,
  kThirdHandLaterTricksReturnHigherOfTwo,
  kThirdHandLaterTricksReturnTopOfHonorSequence,
  kThirdHandLaterTricksReturnLowestOfThree,
  kThirdHandLaterTricksReturnOriginalFourthOfFourOrMore,
  kThirdHandBeforeDummyLowestEqualFinessingAgainstDeclarer,
  kThirdHandLowerThanWinnerHighestAmongHonorSequence,
  kThirdHandDropQueenAgainstSuitFromQJplusWhenPdAK,
  kThirdHandDropQueenAgainstSuitFromQxWhenPdAKDummyJack,
  kThirdHandDiscourageAgainstSuitFromQxxplusWhenPdAKDummyStrong,
  kThirdHandDiscourageAgainstSuitFromxxWhenPdKQUnknownAJ,
  kThirdHandDropJackAgainstSuitFromJ10plusWhenPdKQ,
  kThirdHandGiveCountAgainstSuitWhenPdQueenFromAKQ,
  kThirdHandDiscourageAgainstSuitFromXxWhenPdQJUnknownAK10,
  kThirdHandDiscourageAgainstSuitFromXxWhenPdJ10UnknownAKQ,
  kThirdHandCountToPdLeadWhenAttitudeKnown,
  kThirdHandCountAgainstSuitWhenPdAKDummyQueenAtFiveLevelPlus,
  kThirdHandJackFromKJxOrAJxAgainstSuitWhenPdAceOrKingDummyNoQueen,
  kThirdHandPdAceAgainstNTCountIfNotHonorDrop,
};

// Index of each suit-preference rule in m_aSuitPreference.
enum eSuitPreference : int {
  kSuitPreferenceOpeningLeadWithLikelyRuff,
  kSuitPreferenceWhenPartnerHasShownOut,
  kSuitPreferenceWhenReturningPdDeducedSingletonLead,
  kSuitPreferenceWhenThirdLeadInSuitPdDeducedDoubleton,
  kSuitPreferenceThirdHandToPdDeducedSingletonLead,
  kSuitPreferenceThirdHandToPdLeadWhenAttitudeCountKnown,
  kSuitPreferenceThirdHandToPdLeadWhenKnownSixOrMore,
  kSuitPreferenceThirdHandWhenPdAKDummySingleton,
  kSuitPreferenceTrumpWhenCountKnown,
  kSuitPreferenceOpeningLeaderSecondTrickAfterWinningFirstTrickAK,
  kSuitPreferenceClearingSuitAgainstNT,
  kSuitPreferenceOpeningLeadSpotFromKnownSevenOrMore,
  kSuitPreferenceLeadingSuitToLikelyPdRuff,
  kSuitPreferenceMiddleCardWhenApplicableWithNoPreference,
};

// Index of each discarding rule in m_aDiscarding.
enum eDiscarding : int {
  kDiscardingOpeningLeadSuitAgainstNTDiscourages,
  kDiscardingHighestEqualSpotCardToSignal,
  kDiscardingHighestFromFourHonorSequence,
  kDiscardingWithoutHonorInDummyStrongSuitGiveCount,
  kDiscardingAgainstNTPreferSecondSuitIfFirstAmbiguous,
  kDiscardingPreferPreviouslyDiscardedSuits,
  kDiscardingSuitLedByPartnerGiveCount,
  kDiscardingRuleOfElevenAgainstNTMissingHonorInPdSuit,
  kDiscardingPreferUnledSuits,
  kDiscardingPreferPartnerVoidSuits,
  kDiscardingAvoidShortSuitsWithOpponentStrength,
  kDiscardingAgainstSuitDiscourageForContinuationEvenWithEncouragement,
  kDiscardingAlreadyDiscardedSuitIsPresentCount,
  kDiscardingSuitYouAlreadyLedIsPresentCount,
  kDiscardingSuitPdAlreadyLedIsPresentCount,
  kDiscardingAgainstSuitEncourageWithDoubletonForRuff,
  kDiscardingPreferFourHonorSequence,
  kDiscardingAgainstNTPreferThreeSpotsInPartnerOpeningLeadSuit,
  kDiscardingPreferSuitWithKnownLength,
  kDiscardingPreferDiscouragingInDummyWeakerSuit,
};

// Index of each general signalling rule in m_aGeneralCase.
enum eGeneralCase : int {
  kGeneralCaseDiscourageForSwitchEvenWithEncouragingHolding,
  kGeneralCaseEncourageForContinuationEvenWithDiscouragingHolding,
  kGeneralCaseHighestEqualSpotCardToSignal,
  kGeneralCaseDeclarerVoidHighestOfEquivalentCards,
  kGeneralCasePdVoidLowestOfWinners,
  kGeneralCaseFourthLosingPdShownOutOthersNowVoidPlayHighest,
  kGeneralCaseConsiderCountKnownIfDeclarerShownFourPlus,
  kGeneralCaseAllowDeceptiveSignals,
  kGeneralCaseForceConformationToOldSignalingCode,
};

// Index of each old-style general signal item in m_aOldSignalChoices.
enum eOldGeneralSignal : int {
  GENERAL_AGAINST_NT,
  GENERAL_AGAINST_SUIT,
  GENERAL_ANY_PARTNERS_LEAD,
  GENERAL_PRIMARY_PARTNERS_LEAD,
  GENERAL_FIRST_DISCARD_RELEVANT,
  GENERAL_FIRST_DISCARD_GENERALLY,
  GENERAL_ATTITUDE_DISCARD,
  GENERAL_COUNT_DISCARD,
  GENERAL_TRUMP_PARITY,
  GENERAL_COUNT_OPPONENTS_LEAD,
  GENERAL_SMITH_LEADERS_PARTNER,
  GENERAL_SMITH_BY_LEADER,
  GENERAL_ALLOW_DECEPTIVE_SIGNALS,
  GENERAL_COMPUTER_OPPONENT,
};

constexpr int kOldLeadsAgainstSuitCount = 30;
constexpr int kOldLeadsAgainstNotrumpCount = 31;
constexpr int kOldSignalChoicesCount = 14;

struct sPairProfile {
  // --- Lead agreements ---
  CFixedLenVec92<int> m_aChosenUnbidOpeningLeadsAgainstNotrump;
  CFixedLenVec7<int> m_aChosenPdSuitOpeningLeadsAgainstNotrump;
  CFixedLenVec4<int> m_aChosenBothSuitOpeningLeadsAgainstNotrump;
  CFixedLenVec28<int> m_aChosenOppSuitOpeningLeadsAgainstNotrump;
  CFixedLenVec66<int> m_aChosenUnbidOpeningLeadsAgainstSuit;
  CFixedLenVec5<int> m_aChosenPdSuitOpeningLeadsAgainstSuit;
  CFixedLenVec5<int> m_aChosenBothSuitOpeningLeadsAgainstSuit;
  CFixedLenVec4<bool> m_aSpecialOpeningLeads;
  CFixedLenVec10<int> m_aChosenUnbidLaterLeadsAgainstNotrump;
  CFixedLenVec3<int> m_aChosenUnbidLaterLeadsAgainstSuit;
  CFixedLenVec6<bool> m_aSpecialLaterLeads;
  // --- Signal and carding agreements ---
  CFixedLenVec26<bool> m_aThirdHandPlay;
  CFixedLenVec14<bool> m_aSuitPreference;
  CFixedLenVec20<bool> m_aDiscarding;
  CFixedLenVec9<bool> m_aGeneralCase;
  sSignalParameters m_signalParameters;
  // --- Bidding and engine settings ---
  sBiddingConventions m_biddingConventions;
  sLevelSettings m_levels;
  bool m_randomCalls = false;
  bool m_specialFlag = false;
  // Set by the table supervisor for each partnership before an auction: true while the
  // supervisor's mode byte is clear or a seat of the partnership has its per-seat flag set.
  bool m_tableModeFlag = true;
  int m_specialCode = 0;
  bool m_nonTournamentPlay = false;
  bool m_doubleDummyCardplay = false;
  bool m_trace = false;
  int m_overcallingRiskiness = 0;
  int m_preemptingRiskiness = 0;
  int m_openingRiskiness = 0;
  // --- Old-style choices: a position within an old pattern's label, or an option index ---
  CFixedLenVec<int, kOldLeadsAgainstSuitCount> m_aOldLeadsAgainstSuit;
  CFixedLenVec<int, kOldLeadsAgainstNotrumpCount> m_aOldLeadsAgainstNotrump;
  CFixedLenVec<int, kOldSignalChoicesCount> m_aOldSignalChoices;
  bool m_sampleAtLevelZero = true;

  sPairProfile();
  sPairProfile(const sPairProfile&) = default;
  sPairProfile& operator=(const sPairProfile&) = default;  // deep, field by field
  ~sPairProfile() = default;

  // 4096 >> k for a position k in 0..12; any other k throws.
  static int mConvertHoldingIndexToOrdinalBitmap(int k);

  // --- Validity and test codes ---
  bool mIsValid() const;
  bool mSpecialCodeIs(const int& code) const { return m_specialCode == code; }

  // --- Named lead conventions: each test reads, each turn-on writes, the chosen-lead tables ---
  bool mJournalistLeadsVsSuitAreOn() const;
  void mTurnOnJournalistLeadsVsSuit();
  bool mJournalistLeadsAreOnVsNT() const;
  void mTurnOnJournalistLeadsVsNT();
  bool mRusinowLeadsAreOnVsSuit() const;
  void mTurnOnRusinowLeadsVsSuit();
  bool mZeroOrTwoHigherLeadsVsSuitAreOn() const;
  void mTurnOnZeroOrTwoHigherLeadsVsSuit();
  bool mZeroOrTwoHigherLeadsAreOnVsNT() const;
  void mTurnOnZeroOrTwoHigherLeadsVsNT();
  bool mMUDLeadsVsSuitAreOn() const;
  void mTurnOnMUDLeadsVsSuit();
  bool mMUDLeadsAreOnVsNT() const;
  void mTurnOnMUDLeadsVsNT();
  bool mThirdFifthLeadsVsSuitAreOn() const;
  void mTurnOnThirdFifthLeadsVsSuit();
  bool mThirdFifthLeadsAreOnVsNT() const;
  void mTurnOnThirdFifthLeadsVsNT();
  bool mFourthBestLeadsVsSuitAreOn() const;
  void mTurnOnFourthBestLeadsVsSuit();
  bool mFourthBestLeadsAreOnVsNT() const;
  void mTurnOnFourthBestLeadsVsNT();
  bool mLowestLeadsAreOnVsNT() const;
  void mTurnOnLowestLeadsVsNT();

  // --- Old-style choices into new signal choices ---
  // Rebuilds the nine chosen-lead tables, the six flag arrays and the nineteen parameters from
  // the three old-style vectors. Throws std::out_of_range on an old position that names no card;
  // the profile is then unchanged.
  void mSetNewSignalsBasedOnOldSignals();

  // --- File sections ---
  // The new-signals section body (the lines between "#START_NEW_SIGNALS" and "#END_NEW_SIGNALS").
  void mWriteNewSignals(std::ostream& out) const;
  // Reads that body from the line after the start marker. On success replaces all new signal
  // choices and returns true; on any failure returns false and leaves the profile unchanged.
  bool mReadNewSignals(std::istream& in);
  // The rest-of-profile section, from "#START_REST_OF_PROFILE" to "#END_REST_OF_PROFILE".
  void mWriteRestOfProfile(std::ostream& out) const;
  // Skips lines up to one holding "#START_REST_OF_PROFILE", then reads the 78 value lines into the
  // riskiness values and the old-style choices. False (profile unchanged) when the stream ends
  // first or a value does not fit an int.
  bool mReadRestOfProfile(std::istream& in);
};

// Text line end of the profile file sections.
inline constexpr const char* kProfileLineEnd = "\r\n";
