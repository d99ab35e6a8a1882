// The pair profile record: defaults, deep copies, the ordinal masks and the validity test.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ProfileTestSupport.h"
#include "profile/LeadAndSignalTables.h"
#include "profile/SignalChecks.h"

using namespace profile_test;

// The table sizes checked here, 30, 31 and 14, are also the numbers of lines these tables take in
// the rest-of-profile section, so changing one changes the file layout.
TEST(PairProfile, DefaultIsValidWithItsDefaultSettings) {
  const sPairProfile p;
  EXPECT_TRUE(p.mIsValid());
  EXPECT_EQ(p.m_levels.m_biddingLevel, 0);
  EXPECT_EQ(p.m_levels.m_openingLeadLevel, 0);
  for (int t = 0; t < 12; ++t) EXPECT_EQ(p.m_levels.m_aPlayLevelPerTrick[t], 0);
  EXPECT_FALSE(p.m_randomCalls);
  EXPECT_FALSE(p.m_specialFlag);
  EXPECT_EQ(p.m_specialCode, 0);
  EXPECT_FALSE(p.m_nonTournamentPlay);
  EXPECT_FALSE(p.m_doubleDummyCardplay);
  EXPECT_FALSE(p.m_trace);
  EXPECT_EQ(p.m_overcallingRiskiness, 0);
  EXPECT_EQ(p.m_preemptingRiskiness, 0);
  EXPECT_EQ(p.m_openingRiskiness, 0);
  EXPECT_TRUE(p.m_sampleAtLevelZero);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(p.m_aOldLeadsAgainstSuit[i], 0);
  for (int i = 0; i < 31; ++i) EXPECT_EQ(p.m_aOldLeadsAgainstNotrump[i], 0);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(p.m_aOldSignalChoices[i], 0);
  // The nineteen arguments stand in the order in which the settings are written to the file: the
  // first three are the weakest holdings headed by ace, king and queen, the fourth is
  // m_primaryPartnersLead and the last m_computerOpponent.
  EXPECT_TRUE(p.m_signalParameters ==
              sSignalParameters(4096, 3073, 8191, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 2, 2, 2, 2, 1024, 0));
  EXPECT_TRUE(p.m_biddingConventions == sBiddingConventions());
}

// Four rules are off by default: special opening lead 3, suit preference 8 and general cases 6 and
// 8. They are the flags a default profile writes as no.
TEST(PairProfile, DefaultFlagsAreYesExceptTheNamedRules) {
  const sPairProfile p;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p.m_aSpecialOpeningLeads[i], i != 3) << i;
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(p.m_aSpecialLaterLeads[i]) << i;
  for (int i = 0; i < 26; ++i) EXPECT_TRUE(p.m_aThirdHandPlay[i]) << i;
  for (int i = 0; i < 14; ++i) EXPECT_EQ(p.m_aSuitPreference[i], i != 8) << i;
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(p.m_aDiscarding[i]) << i;
  for (int i = 0; i < 9; ++i) EXPECT_EQ(p.m_aGeneralCase[i], i != 6 && i != 8) << i;
}

// A card value is a set of ordinal bits counted from the top of the holding: 4096 is the highest
// card, 2048 the second, 1024 the third, 512 the fourth. Sums allow a choice, so 4608 is first or
// fourth and 2560 second or fourth.
TEST(PairProfile, DefaultLeadTablesHoldTheDefaultCards) {
  struct Case {
    int table;
    const char* pattern;
    int card;
  };
  const Case cases[] = {
      {kChosenUnbidOpeningVsNT, "KQT9+", 2048},     {kChosenUnbidOpeningVsNT, "AQJT+", 6144},
      {kChosenUnbidOpeningVsNT, "AKT9+", 4608},     {kChosenUnbidOpeningVsNT, "98x", 4096},
      {kChosenUnbidOpeningVsNT, "HH", 4096},        {kChosenUnbidOpeningVsNT, "A98xx+", 512},
      {kChosenPdSuitOpeningVsNT, "xxx", 1024},      {kChosenPdSuitOpeningVsNT, "AK", 2048},
      {kChosenBothSuitOpeningVsNT, "Hxxx+", 512},   {kChosenOppSuitOpeningVsNT, "AKQx+", 2560},
      {kChosenOppSuitOpeningVsNT, "KQT9+", 2048},   {kChosenUnbidOpeningVsSuit, "AK", 2048},
      {kChosenUnbidOpeningVsSuit, "K98xx+", 512},   {kChosenUnbidOpeningVsSuit, "9xxx", 2048},
      {kChosenUnbidOpeningVsSuit, "HHx", 1024},     {kChosenPdSuitOpeningVsSuit, "xxxx", 512},
      {kChosenBothSuitOpeningVsSuit, "xxxx", 4096}, {kChosenUnbidLaterVsNT, "QT9", 1024},
      {kChosenUnbidLaterVsSuit, "AKQ+", 1024},      {kChosenUnbidLaterVsSuit, "KQ", 2048},
  };
  const sPairProfile p;
  for (const Case& c : cases)
    EXPECT_EQ(Entry(p, c.table, c.pattern), c.card) << ChosenLeadFieldName(c.table) << " " << c.pattern;
  // The default tables also pass the check every loaded table must pass.
  EXPECT_TRUE(CheckLeadAndSignalChoices(p));
}

TEST(PairProfile, CopiesAreDeepAndIndependent) {
  sPairProfile source = RandomValidProfile(7);
  source.m_levels.mSetAll(3);
  sPairProfile target;
  target = source;
  // Taken before any edit, as the reference for what the source must still hold once the target
  // has been changed.
  const sPairProfile snapshot = source;
  target.m_aChosenUnbidOpeningLeadsAgainstNotrump[0] = 1;
  target.m_aChosenUnbidLaterLeadsAgainstSuit[2] = 1;
  target.m_aGeneralCase[0] = !target.m_aGeneralCase[0];
  // 11 minus the old value always differs from it, because 11 is odd, and stays within the valid
  // range 0 to 11; 4 becomes 7, for example.
  target.m_signalParameters.m_computerOpponent = 11 - source.m_signalParameters.m_computerOpponent;
  target.m_levels.m_aPlayLevelPerTrick[11] = 9;
  target.m_aOldSignalChoices[13] = 5;
  target.m_biddingConventions.m_aSlotValues[1] = 14;
  EXPECT_EQ(source.m_aChosenUnbidOpeningLeadsAgainstNotrump[0], snapshot.m_aChosenUnbidOpeningLeadsAgainstNotrump[0]);
  EXPECT_EQ(source.m_aChosenUnbidLaterLeadsAgainstSuit[2], snapshot.m_aChosenUnbidLaterLeadsAgainstSuit[2]);
  EXPECT_EQ(source.m_aGeneralCase[0], snapshot.m_aGeneralCase[0]);
  EXPECT_TRUE(source.m_signalParameters == snapshot.m_signalParameters);
  EXPECT_TRUE(source.m_levels == snapshot.m_levels);
  EXPECT_EQ(source.m_aOldSignalChoices[13], snapshot.m_aOldSignalChoices[13]);
  EXPECT_TRUE(source.m_biddingConventions == snapshot.m_biddingConventions);

  sPairProfile copy(source);
  copy.m_aOldLeadsAgainstSuit[0] = 1;
  EXPECT_EQ(source.m_aOldLeadsAgainstSuit[0], snapshot.m_aOldLeadsAgainstSuit[0]);

  // Assigning a profile to itself leaves it unchanged.
  sPairProfile& alias = source;
  source = alias;
  EXPECT_TRUE(ChangedEntries(snapshot, source).empty());
  EXPECT_TRUE(source.m_levels == snapshot.m_levels);

  // The two partnerships' profiles copy element by element.
  CFixedLenVecPartnership2<sPairProfile> pair;
  pair[EAST_WEST] = source;
  CFixedLenVecPartnership2<sPairProfile> other(pair);
  // Only the copied pair is edited; the original pair must still agree with the snapshot, which
  // shows that copying the container copies the profiles in it too.
  other[EAST_WEST].m_aChosenUnbidOpeningLeadsAgainstSuit[5] = 3;
  EXPECT_EQ(pair[EAST_WEST].m_aChosenUnbidOpeningLeadsAgainstSuit[5],
            snapshot.m_aChosenUnbidOpeningLeadsAgainstSuit[5]);
}

TEST(PairProfile, LevelSettingsSetAllAndCopy) {
  sLevelSettings a;
  a.mSetAll(4);
  EXPECT_EQ(a.m_biddingLevel, 4);
  EXPECT_EQ(a.m_openingLeadLevel, 4);
  for (int t = 0; t < 12; ++t) EXPECT_EQ(a.m_aPlayLevelPerTrick[t], 4);
  sLevelSettings b;
  b = a;
  b.m_aPlayLevelPerTrick[0] = 1;
  EXPECT_EQ(a.m_aPlayLevelPerTrick[0], 4);
  // There are twelve play levels, indexed 0 to 11, and the index is checked: 12 throws instead of
  // reading past the end.
  EXPECT_THROW(a.m_aPlayLevelPerTrick[12], std::out_of_range);
}

// Position i from the top maps to 4096 >> i, so 0 gives 4096, 3 gives 512 and 12, the last of
// thirteen cards, gives 1.
TEST(PairProfile, OrdinalBitmapOfAPosition) {
  EXPECT_EQ(sPairProfile::mConvertHoldingIndexToOrdinalBitmap(0), 4096);
  EXPECT_EQ(sPairProfile::mConvertHoldingIndexToOrdinalBitmap(3), 512);
  EXPECT_EQ(sPairProfile::mConvertHoldingIndexToOrdinalBitmap(12), 1);
  // Covers both edges of the valid range and a very large value. Shifting by a negative count or
  // by the width of the type or more is undefined in C++, so the range must be tested before the
  // shift.
  for (int bad : {-1, 13, 1 << 30}) {
    // Written with try and catch because the message is checked as well as the type; it must be
    // the qualified function name.
    try {
      sPairProfile::mConvertHoldingIndexToOrdinalBitmap(bad);
      ADD_FAILURE() << bad << " did not throw";
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "sPairProfile::mConvertHoldingIndexToOrdinalBitmap");
    }
  }
}

// The mask picks cards by their place in the actual holding, not by rank. 512 means the fourth
// from the top: in K932 that is the deuce, while K93 has no fourth card and the result is empty.
TEST(PairProfile, ChosenCardsOfAnEntry) {
  struct Case {
    int mask;
    Holding holding;
    Holding want;
    const char* what;
  };
  const Case cases[] = {
      {6144, ACE | QUEEN | JACK | TEN | FIVE, ACE | QUEEN, "1st or 2nd of AQJT5"},
      {6144, ACE | QUEEN | JACK | TEN, ACE | QUEEN, "1st or 2nd of AQJT"},
      {6144, ACE | KING | FIVE | DEUCE, ACE | KING, "1st or 2nd of AK52"},
      {512, KING | NINE | THREE | DEUCE, DEUCE, "4th of four cards is the lowest"},
      {512, KING | NINE | THREE, 0, "4th of a three-card holding names nothing"},
      {4096, SEVEN, SEVEN, "highest of a singleton"},
      {1024, KING | NINE | THREE, THREE, "3rd of K93"},
      {1024, KING | QUEEN | JACK | SEVEN | FOUR, JACK, "3rd of KQJ74"},
      {0, ACE | KING, 0, "an entry of 0 names no card"},
  };
  for (const Case& c : cases) {
    int length = 0;
    // h &= h - 1 clears the lowest set bit, so the loop runs once per card; K93 gives length 3.
    for (Holding h = c.holding; h != 0; h &= h - 1) ++length;
    EXPECT_EQ(CardsNamedByOrdinalMask(c.mask, c.holding, length), c.want) << c.what;
  }
}

// Setting only m_specialCode is enough for a match; m_specialFlag is still false at that point, so
// the flag plays no part in the answer.
TEST(PairProfile, SpecialCodeIsComparesTheCodeOnly) {
  sPairProfile p;
  for (int code : {1, 2, 765, 1000, 1161, 1749, -1}) EXPECT_FALSE(p.mSpecialCodeIs(code)) << code;
  EXPECT_TRUE(p.mSpecialCodeIs(0));
  p.m_specialCode = 1161;
  EXPECT_TRUE(p.mSpecialCodeIs(1161));
  EXPECT_FALSE(p.mSpecialCodeIs(1000));
}

// Each case damages one field of a default profile; the test must then refuse it.
TEST(PairProfileValidity, RefusesEachDamagedField) {
  // The damage functions are lambdas without captures, which convert to plain function pointers.
  // Each receives a fresh default profile, so the field it alters is the only possible reason for
  // a refusal.
  struct Case {
    const char* what;
    void (*damage)(sPairProfile&);
    bool valid;
  };
  // Old leads are letter positions from 0 and must land on a card: in KQx+ 2 is the x and valid, 3
  // is the + and refused. Chosen leads are masks below 8192 with no bit beyond the pattern's
  // cards, so 1024, the third card, is refused for xx; 0 is allowed. Levels have a lower bound of
  // 0 but accept very large values, and riskiness runs from -2 to 2.
  const Case cases[] = {
      {"bidding level -1", [](sPairProfile& p) { p.m_levels.m_biddingLevel = -1; }, false},
      {"opening lead level -1", [](sPairProfile& p) { p.m_levels.m_openingLeadLevel = -1; }, false},
      {"play level of trick 12 -1", [](sPairProfile& p) { p.m_levels.m_aPlayLevelPerTrick[11] = -1; }, false},
      {"large levels", [](sPairProfile& p) { p.m_levels.mSetAll(1000000); }, true},
      {"overcalling riskiness 2", [](sPairProfile& p) { p.m_overcallingRiskiness = 2; }, true},
      {"overcalling riskiness 3", [](sPairProfile& p) { p.m_overcallingRiskiness = 3; }, false},
      {"preempting riskiness -2", [](sPairProfile& p) { p.m_preemptingRiskiness = -2; }, true},
      {"preempting riskiness -3", [](sPairProfile& p) { p.m_preemptingRiskiness = -3; }, false},
      {"opening riskiness 3", [](sPairProfile& p) { p.m_openingRiskiness = 3; }, false},
      {"old suit KQx+ on its last letter", [](sPairProfile& p) { p.m_aOldLeadsAgainstSuit[8] = 2; }, true},
      {"old suit KQx+ on the +", [](sPairProfile& p) { p.m_aOldLeadsAgainstSuit[8] = 3; }, false},
      {"old suit xx beyond its name", [](sPairProfile& p) { p.m_aOldLeadsAgainstSuit[0] = 2; }, false},
      {"old suit negative", [](sPairProfile& p) { p.m_aOldLeadsAgainstSuit[29] = -1; }, false},
      {"old NT AKx+ on the +", [](sPairProfile& p) { p.m_aOldLeadsAgainstNotrump[8] = 3; }, false},
      {"old NT JT8x last letter", [](sPairProfile& p) { p.m_aOldLeadsAgainstNotrump[28] = 3; }, true},
      {"old signal against suit on ?", [](sPairProfile& p) { p.m_aOldSignalChoices[1] = 4; }, false},
      {"old signal 9", [](sPairProfile& p) { p.m_aOldSignalChoices[13] = 9; }, false},
      {"old signal -1", [](sPairProfile& p) { p.m_aOldSignalChoices[5] = -1; }, false},
      {"old signal computer opponent 8", [](sPairProfile& p) { p.m_aOldSignalChoices[13] = 8; }, true},
      {"chosen lead 8192", [](sPairProfile& p) { p.m_aChosenUnbidOpeningLeadsAgainstSuit[0] = 8192; }, false},
      {"chosen lead negative", [](sPairProfile& p) { p.m_aChosenUnbidLaterLeadsAgainstSuit[0] = -4096; }, false},
      {"3rd card of a doubleton pattern", [](sPairProfile& p) { Entry(p, kChosenUnbidOpeningVsNT, "xx") = 1024; },
       false},
      {"2nd card of a doubleton pattern", [](sPairProfile& p) { Entry(p, kChosenPdSuitOpeningVsNT, "xx") = 2048; },
       true},
      {"5th card of a four-card pattern", [](sPairProfile& p) { Entry(p, kChosenOppSuitOpeningVsNT, "AKQJ+") = 256; },
       false},
      {"chosen lead 0", [](sPairProfile& p) { Entry(p, kChosenUnbidLaterVsNT, "QT9") = 0; }, true},
      {"computer opponent 11", [](sPairProfile& p) { p.m_signalParameters.m_computerOpponent = 11; }, true},
      {"computer opponent 12", [](sPairProfile& p) { p.m_signalParameters.m_computerOpponent = 12; }, false},
      {"computer opponent -1", [](sPairProfile& p) { p.m_signalParameters.m_computerOpponent = -1; }, false},
      {"primary discard 7", [](sPairProfile& p) { p.m_signalParameters.m_primaryDiscard = 7; }, false},
      {"second hand honour 3",
       [](sPairProfile& p) { p.m_signalParameters.m_secondHandRequireHonorFromTouchingHonors = 3; }, true},
      {"second hand honour 4",
       [](sPairProfile& p) { p.m_signalParameters.m_secondHandRequireHonorFromTouchingHonors = 4; }, false},
      {"unchecked weakest queen holding",
       [](sPairProfile& p) { p.m_signalParameters.m_weakestSufficientHoldingHeadedByQueenForEncouragingDiscard = -77; },
       true},
      {"unchecked dummy maximum rank",
       [](sPairProfile& p) { p.m_signalParameters.m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal = 1 << 20; },
       true},
      {"flags are always valid",
       [](sPairProfile& p) {
         p.m_aDiscarding[19] = false;
         p.m_aThirdHandPlay[0] = false;
       },
       true},
  };
  for (const Case& c : cases) {
    sPairProfile p;
    c.damage(p);
    EXPECT_EQ(p.mIsValid(), c.valid) << c.what;
  }
}

TEST(PairProfileValidity, EverySettingRangeHasItsBounds) {
  // Walks the table of settings, so a new checked row is covered without touching this test. For
  // the computer opponent, for example, 0 and 11 must pass and -1 and 12 must fail.
  for (const sSignalParameterInfo& info : kSignalParameterInfo) {
    // Settings marked as unchecked accept any number, so they have no bounds to try.
    if (!info.m_checked) continue;
    // A new profile for each setting keeps the others at their valid defaults, so only the setting
    // under test can decide the result.
    sPairProfile p;
    for (int v : {info.m_min, info.m_max}) {
      // m_member is a pointer to a member of the settings record. The dots bind before .*, so this
      // assigns to the field of p.m_signalParameters that the row describes.
      p.m_signalParameters.*info.m_member = v;
      EXPECT_TRUE(CheckSignalSettings(p.m_signalParameters)) << info.m_name << " " << v;
    }
    for (int v : {info.m_min - 1, info.m_max + 1}) {
      p.m_signalParameters.*info.m_member = v;
      EXPECT_FALSE(CheckSignalSettings(p.m_signalParameters)) << info.m_name << " " << v;
    }
  }
}

// The section tests rely on this: they write profiles from such seeds and expect a full load to
// succeed, which an invalid profile would turn into kProfileNotValid.
TEST(PairProfileValidity, RandomValidProfilesPass) {
  for (uint32_t seed = 1; seed <= 50; ++seed) EXPECT_TRUE(RandomValidProfile(seed).mIsValid()) << seed;
}
