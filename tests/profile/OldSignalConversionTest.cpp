// Conversion of the old-style lead and signal choices into the new signal choices.

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "ProfileTestSupport.h"
#include "profile/LeadAndSignalTables.h"
#include "profile/OldSignalRules.h"

using namespace profile_test;

namespace {

// Short names for the two table selectors used most below: the opening lead tables for an unbid
// suit, against notrump and against a suit contract. Rows that test another table spell out its
// full name.
constexpr int UNN = kChosenUnbidOpeningVsNT;
constexpr int UNS = kChosenUnbidOpeningVsSuit;

// Finds the index of an old notrump item by exact text, so cases can name a holding instead of a
// bare number. An unknown name records a failure without stopping the test and falls back to index
// 0, so a misspelled case goes on to set the first item and may fail a second time.
int ntItem(const char* name) {
  for (int i = 0; i < 31; ++i)
    if (std::strcmp(kOldLeadPatternNames31[i], name) == 0) return i;
  ADD_FAILURE() << "no old notrump item " << name;
  return 0;
}
// Same lookup over the 30 suit contract names. The two lists are indexed separately, so an index
// from here must go only into m_aOldLeadsAgainstSuit and one from ntItem only into
// m_aOldLeadsAgainstNotrump.
int suitItem(const char* name) {
  for (int i = 0; i < 30; ++i)
    if (std::strcmp(kOldLeadPatternNames30[i], name) == 0) return i;
  ADD_FAILURE() << "no old suit item " << name;
  return 0;
}

// Compares what the conversion writes: the lead entries through ChangedEntries, then the flag
// arrays and the signal parameters. The old choices are left out on purpose of the comparison's
// meaning, so two profiles can match here and still differ in their old settings.
bool SameNewSignals(const sPairProfile& a, const sPairProfile& b) {
  return ChangedEntries(a, b).empty() && a.m_aSpecialOpeningLeads == b.m_aSpecialOpeningLeads &&
         a.m_aSpecialLaterLeads == b.m_aSpecialLaterLeads && a.m_aThirdHandPlay == b.m_aThirdHandPlay &&
         a.m_aSuitPreference == b.m_aSuitPreference && a.m_aDiscarding == b.m_aDiscarding &&
         a.m_aGeneralCase == b.m_aGeneralCase && a.m_signalParameters == b.m_signalParameters;
}

}  // namespace

// The rules address every entry of every table, in index order, by a pattern the key table holds.
TEST(OldSignalConversion, RulesCoverEveryEntryInIndexOrder) {
  // Holds, per table, the index the next rule for that table must resolve to. Counting per table
  // lets rules of different tables be interleaved while still fixing the order inside each one.
  int expected[kChosenLeadTableCount] = {};
  for (int i = 0; i < kOldLeadRuleCount; ++i) {
    const sOldLeadRule& r = kOldLeadRules[i];
    // The first rule of a table must resolve to index 0, the second to 1, and so on. A skipped,
    // repeated or swapped pattern gives an index other than the running count and fails here.
    EXPECT_EQ(FindChosenLeadPatternByLabel(r.m_table, r.m_pattern), expected[r.m_table])
        << ChosenLeadFieldName(r.m_table) << " " << r.m_pattern;
    ++expected[r.m_table];
  }
  // Catches rules missing at the end of a table, which the loop above cannot notice because every
  // rule it saw was in order.
  for (int t = 0; t < kChosenLeadTableCount; ++t)
    EXPECT_EQ(expected[t], ChosenLeadTableSize(t)) << ChosenLeadFieldName(t);
}

// Pins the result for a fresh profile, which later tests use as their starting point. Entries are
// bitmaps of card positions: 4096 is the highest card and each lower card halves the value, so 256
// is the fifth. Several bits mean several cards, as in 5120 = 4096 + 1024, the first and third.
TEST(OldSignalConversion, AllZeroOldChoices) {
  sPairProfile p;
  p.mSetNewSignalsBasedOnOldSignals();
  EXPECT_EQ(Entry(p, UNN, "KQT9+"), 4096);
  EXPECT_EQ(Entry(p, UNN, "AKT9+"), 5120);
  // The old item QT9x counts from the queen, but the entry counts from the ace. Position 0 is
  // therefore the second card here, 4096 >> 1 = 2048.
  EXPECT_EQ(Entry(p, UNN, "AQT9+"), 2048);
  EXPECT_EQ(Entry(p, UNN, "A98xx+"), 256);
  EXPECT_EQ(Entry(p, UNN, "T97x+"), 4096);
  const sSignalParameters& s = p.m_signalParameters;
  EXPECT_EQ(s.m_primaryPartnersLead, 2);
  EXPECT_EQ(s.m_cardingPartnersLead, 0);
  EXPECT_EQ(s.m_primaryDiscard, 1);
  EXPECT_EQ(s.m_trumpParityToOpponentLead, 4);
  EXPECT_EQ(s.m_computerOpponent, 0);
  EXPECT_FALSE(p.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger]);
  // The old deceptive signals choice runs the other way round from the new flag: 0 allows them and
  // 1 forbids them.
  EXPECT_TRUE(p.m_aGeneralCase[kGeneralCaseAllowDeceptiveSignals]);
  EXPECT_TRUE(p.mIsValid());
}

// Each row changes one or two old choices and checks one resulting entry, covering the ways a rule
// can derive its card: a direct position, a shifted one, a fallback to another item, a length
// card, an added card or a fixed value.
TEST(OldSignalConversion, WorkedLeadEntries) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; each receives the
    // profile to change as its argument.
    void (*set)(sPairProfile&);
    int table;
    const char* pattern;
    int want;
  };
  // An old position p normally becomes 4096 >> p, so KQT9 = 1 gives 2048. For AQT9+ the ace shifts
  // it: QT9x = 1 is the ten, third from the top, giving 1024. A position beyond the cards of a
  // short holding needs special treatment: KQJx = 5 gives 128 for KQJx+, but 4096 for the
  // three-card KQJ.
  const Case cases[] = {
      {"KQT9+ from NT KQT9 = 1", [](sPairProfile& p) { p.m_aOldLeadsAgainstNotrump[ntItem("KQT9")] = 1; }, UNN, "KQT9+",
       2048},
      {"T98+ from NT T9x = 2", [](sPairProfile& p) { p.m_aOldLeadsAgainstNotrump[ntItem("T9x")] = 2; }, UNN, "T98+",
       4096},
      {"T98+ from NT T9x = 3 (beyond the name, exact position only)",
       [](sPairProfile& p) { p.m_aOldLeadsAgainstNotrump[ntItem("T9x")] = 3; }, UNN, "T98+", 512},
      {"T97x+ from NT T9x = 2, third/fifth", [](sPairProfile& p) { p.m_aOldLeadsAgainstNotrump[ntItem("T9x")] = 2; },
       UNN, "T97x+", 1024},
      {"T97x+ from NT T9x = 2, fourth",
       [](sPairProfile& p) {
         // Position 2 of T9x means a low card, which T97x+ replaces by the length card. Left at 0,
         // the entry would be 4096 and the general style would not show.
         p.m_aOldLeadsAgainstNotrump[ntItem("T9x")] = 2;
         // Style 1 moves the length card from third to fourth best, so the result is 512 where the
         // preceding row, with style 0, gets 1024.
         p.m_aOldSignalChoices[GENERAL_AGAINST_NT] = 1;
       },
       UNN, "T97x+", 512},
      {"KQJ from KQJx = 3", [](sPairProfile& p) { p.m_aOldLeadsAgainstNotrump[ntItem("KQJx")] = 3; }, UNN, "KQJ", 4096},
      {"KQJ from KQJx = 5 (from the last position up)",
       [](sPairProfile& p) { p.m_aOldLeadsAgainstNotrump[ntItem("KQJx")] = 5; }, UNN, "KQJ", 4096},
      {"KQJx+ from KQJx = 5", [](sPairProfile& p) { p.m_aOldLeadsAgainstNotrump[ntItem("KQJx")] = 5; }, UNN, "KQJx+",
       128},
      {"AQT9+ from QT9x = 1 is one card lower",
       [](sPairProfile& p) { p.m_aOldLeadsAgainstNotrump[ntItem("QT9x")] = 1; }, UNN, "AQT9+", 1024},
      {"AQT9+ from QT9x = 3", [](sPairProfile& p) { p.m_aOldLeadsAgainstNotrump[ntItem("QT9x")] = 3; }, UNN, "AQT9+",
       1024},
      {"AKJ from AKJx = 3 takes AKx+",
       [](sPairProfile& p) {
         // AKJ has no fourth card, so position 3 cannot be used directly and the rule turns to
         // AKx+.
         p.m_aOldLeadsAgainstNotrump[ntItem("AKJx")] = 3;
         // A value other than 0 makes the source visible: 2048 is position 1, which can be traced
         // to this item.
         p.m_aOldLeadsAgainstNotrump[ntItem("AKx+")] = 1;
       },
       UNN, "AKJ", 2048},
      {"AKxxx+ from AKx+ = 2 is the length card",
       [](sPairProfile& p) { p.m_aOldLeadsAgainstNotrump[ntItem("AKx+")] = 2; }, UNN, "AKxxx+", 256},
      {"AKxxx+ from AKx+ = 1 adds the length card",
       [](sPairProfile& p) { p.m_aOldLeadsAgainstNotrump[ntItem("AKx+")] = 1; }, UNN, "AKxxx+", 2048 | 256},
      {"AJx is fixed", [](sPairProfile& p) { p.m_aOldLeadsAgainstNotrump[ntItem("Hxx")] = 2; }, UNN, "AJx", 5120},
      {"JT from JTx = 2", [](sPairProfile& p) { p.m_aOldLeadsAgainstNotrump[ntItem("JTx")] = 2; }, UNN, "JT", 4096},
      {"partner's JT from JTx = 1", [](sPairProfile& p) { p.m_aOldLeadsAgainstNotrump[ntItem("JTx")] = 1; },
       kChosenPdSuitOpeningVsNT, "JT", 2048},
      {"later AJT from AJT9 = 3", [](sPairProfile& p) { p.m_aOldLeadsAgainstNotrump[ntItem("AJT9")] = 3; },
       kChosenUnbidLaterVsNT, "AJT", 2048},
      {"opponents' AKQT+ from AKQT = 2", [](sPairProfile& p) { p.m_aOldLeadsAgainstNotrump[ntItem("AKQT")] = 2; },
       kChosenOppSuitOpeningVsNT, "AKQT+", 1024},
      {"suit AKQxx+ from AKx+ = 2, third/fifth",
       [](sPairProfile& p) { p.m_aOldLeadsAgainstSuit[suitItem("AKx+")] = 2; }, UNS, "AKQxx+", 256},
      {"suit AKQx from AKx+ = 2, third/fifth", [](sPairProfile& p) { p.m_aOldLeadsAgainstSuit[suitItem("AKx+")] = 2; },
       UNS, "AKQx", 1024},
      {"suit AKQxx+ from AKx+ = 2, fourth",
       [](sPairProfile& p) {
         p.m_aOldLeadsAgainstSuit[suitItem("AKx+")] = 2;
         // With five or more cards, style 1 picks the fourth best, 512, instead of the fifth, 256.
         // The earlier AKQx row shows that four cards under style 0 give the third best, 1024.
         p.m_aOldSignalChoices[GENERAL_AGAINST_SUIT] = 1;
       },
       UNS, "AKQxx+", 512},
      {"suit AQJ+ from AQJ = 1 adds the ace", [](sPairProfile& p) { p.m_aOldLeadsAgainstSuit[suitItem("AQJ")] = 1; },
       UNS, "AQJ+", 6144},
      {"suit KQT from KQTx = 3 takes KQx+",
       [](sPairProfile& p) {
         p.m_aOldLeadsAgainstSuit[suitItem("KQTx")] = 3;
         // The suit counterpart of the AKJ fallback: position 3 does not exist in KQT, so the
         // second card comes from KQx+ = 1.
         p.m_aOldLeadsAgainstSuit[suitItem("KQx+")] = 1;
       },
       UNS, "KQT", 2048},
      {"suit K98x is the four-card length card",
       [](sPairProfile& p) { p.m_aOldSignalChoices[GENERAL_AGAINST_SUIT] = 1; }, UNS, "K98x", 512},
      {"suit HHx is fixed", [](sPairProfile& p) { p.m_aOldLeadsAgainstSuit[suitItem("Hxx")] = 2; }, UNS, "HHx", 1024},
      {"suit partner's xxxxx+ from xxxxx = 4", [](sPairProfile& p) { p.m_aOldLeadsAgainstSuit[suitItem("xxxxx")] = 4; },
       kChosenPdSuitOpeningVsSuit, "xxxxx+", 256},
      {"later suit KQ from KQ = 1", [](sPairProfile& p) { p.m_aOldLeadsAgainstSuit[suitItem("KQ")] = 1; },
       kChosenUnbidLaterVsSuit, "KQ", 2048},
  };
  for (const Case& c : cases) {
    // A new profile for each row keeps the choices of one case from leaking into the next; items a
    // row does not set keep their starting value.
    sPairProfile p;
    c.set(p);
    p.mSetNewSignalsBasedOnOldSignals();
    EXPECT_EQ(Entry(p, c.table, c.pattern), c.want) << c.what;
  }
}

// Checks how the general notrump style selects the length card for four-card and for longer
// holdings, and that it reaches both the honor holdings and the ten-high ones.
TEST(OldSignalConversion, OldNotrumpStyleSetsTheLengthCards) {
  struct Case {
    int style;
    // Expected bitmaps of the length card: l4 for holdings of four cards, l5 for five or more.
    int l4;
    int l5;
    bool lowestFlag;
  };
  // Style 0 is third from four and fifth from five, style 1 is fourth from both, and style 2 is
  // fourth from four and fifth from longer suits. Only style 2 also sets the lowest card flag.
  const Case cases[] = {{0, 1024, 256, false}, {1, 512, 512, false}, {2, 512, 256, true}};
  for (const Case& c : cases) {
    sPairProfile p;
    p.m_aOldSignalChoices[GENERAL_AGAINST_NT] = c.style;
    // Selects the low card for the ten-high holdings. With T9x = 0 they would lead the ten
    // whatever the style, and the checks of T97x+, T9xx and T9xxx+ would fail.
    p.m_aOldLeadsAgainstNotrump[ntItem("T9x")] = 2;
    p.mSetNewSignalsBasedOnOldSignals();
    for (const char* five : {"A98xx+", "K98xx+", "Hxxxx+", "HHxxx+", "HHHxx+"})
      EXPECT_EQ(Entry(p, UNN, five), c.l5) << "style " << c.style << " " << five;
    EXPECT_EQ(Entry(p, UNN, "T97x+"), c.l4) << "style " << c.style;
    EXPECT_EQ(Entry(p, UNN, "T9xx"), c.l4) << "style " << c.style;
    EXPECT_EQ(Entry(p, UNN, "T9xxx+"), c.l5) << "style " << c.style;
    EXPECT_EQ(p.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger], c.lowestFlag);
  }
}

// Entries headed by the nine or eight depend on several old items at once. When 9xx agrees with
// xxx at position 0 or 1, the entry is taken from xxxx or xxxxx; when they differ, 9xx decides.
// For 98x = 1 the deciding question is whether xxx also leads the second card.
TEST(OldSignalConversion, SpotCardRulesOfNineAndEight) {
  struct Case {
    const char* what;
    int nine;    // NT "9xx"
    int eight;   // NT "98x"
    int small3;  // NT "xxx"
    int small4;  // NT "xxxx"
    int small5;  // NT "xxxxx"
    const char* pattern;
    int want;
  };
  // In the first row xxxxx = 4 gives 4096 >> 4 = 256, which is also the length card; the second
  // row, with xxxxx = 2 and 1024, tells the two sources apart. For 98xxx+ with 98x = 1, xxx = 1
  // takes xxxxx = 3, hence 512, while xxx = 0 gives the second card plus the length card, 2048 |
  // 256.
  const Case cases[] = {
      {"9xxxx+ when 9xx and xxx both lead the second", 1, 0, 1, 0, 4, "9xxxx+", 256},
      {"9xxxx+ when 9xx and xxx both lead the top", 0, 0, 0, 0, 2, "9xxxx+", 1024},
      {"9xxxx+ follows 9xx when they differ", 1, 0, 2, 0, 4, "9xxxx+", 2048},
      {"9xxxx+ low card of 9xx is the length card", 2, 0, 0, 0, 0, "9xxxx+", 256},
      {"9xxx low card of 9xx is the length card", 2, 0, 0, 0, 0, "9xxx", 1024},
      {"9xxx when both lead the second takes xxxx", 1, 0, 1, 3, 0, "9xxx", 512},
      {"98xxx+ nine led: top and length card", 0, 0, 0, 0, 0, "98xxx+", 4096 | 256},
      {"98xxx+ low card: length card", 0, 2, 0, 0, 0, "98xxx+", 256},
      {"98xxx+ eight led, xxx second: card of xxxxx", 0, 1, 1, 0, 3, "98xxx+", 512},
      {"98xxx+ eight led otherwise: second plus length", 0, 1, 0, 0, 3, "98xxx+", 2048 | 256},
      {"98xx eight led otherwise: second plus length", 0, 1, 2, 0, 0, "98xx", 2048 | 1024},
      {"98xx eight led, xxx second: card of xxxx", 0, 1, 1, 2, 0, "98xx", 1024},
  };
  for (const Case& c : cases) {
    // The general notrump style stays at its starting value, so the length cards expected above
    // are 1024 from four and 256 from five or more.
    sPairProfile p;
    p.m_aOldLeadsAgainstNotrump[ntItem("9xx")] = c.nine;
    p.m_aOldLeadsAgainstNotrump[ntItem("98x")] = c.eight;
    p.m_aOldLeadsAgainstNotrump[ntItem("xxx")] = c.small3;
    p.m_aOldLeadsAgainstNotrump[ntItem("xxxx")] = c.small4;
    p.m_aOldLeadsAgainstNotrump[ntItem("xxxxx")] = c.small5;
    p.mSetNewSignalsBasedOnOldSignals();
    EXPECT_EQ(Entry(p, UNN, c.pattern), c.want) << c.what;
  }
}

// Sets a single general option per row and reads one signal parameter. Some options drive two
// parameters and so have two rows: the attitude option changes both the carding on partner's lead
// and the primary discard.
TEST(OldSignalConversion, GeneralOptionsGiveTheSignalSettings) {
  struct Case {
    const char* what;
    int item;
    int value;
    // Pointer to the parameter under test, which lets one loop read differently named int32_t
    // fields.
    int32_t sSignalParameters::*member;
    int want;
  };
  // Old option numbers are mapped, not copied: computer opponent 1 gives 2 and 6 gives 11. Values
  // past the known options settle on a result instead of throwing, unlike lead positions: first
  // discard 8 gives 6, the same as 4, and computer opponent 12 gives 8, the same as 7. Rows marked
  // fixed check parameters that keep a constant.
  const Case cases[] = {
      {"no signal to partner's lead", GENERAL_ANY_PARTNERS_LEAD, 1, &sSignalParameters::m_primaryPartnersLead, 0},
      {"attitude to partner's lead", GENERAL_PRIMARY_PARTNERS_LEAD, 1, &sSignalParameters::m_primaryPartnersLead, 1},
      {"odd/even to partner's lead", GENERAL_PRIMARY_PARTNERS_LEAD, 2, &sSignalParameters::m_cardingPartnersLead, 2},
      {"attitude high discourages", GENERAL_ATTITUDE_DISCARD, 1, &sSignalParameters::m_cardingPartnersLead, 1},
      {"attitude discard, high discourages", GENERAL_ATTITUDE_DISCARD, 1, &sSignalParameters::m_primaryDiscard, 2},
      {"first discard not relevant", GENERAL_FIRST_DISCARD_RELEVANT, 1, &sSignalParameters::m_primaryDiscard, 0},
      {"count discard", GENERAL_FIRST_DISCARD_GENERALLY, 1, &sSignalParameters::m_primaryDiscard, 3},
      {"odd/even discard", GENERAL_FIRST_DISCARD_GENERALLY, 2, &sSignalParameters::m_primaryDiscard, 4},
      {"Lavinthal", GENERAL_FIRST_DISCARD_GENERALLY, 3, &sSignalParameters::m_primaryDiscard, 5},
      {"revolving", GENERAL_FIRST_DISCARD_GENERALLY, 4, &sSignalParameters::m_primaryDiscard, 6},
      {"beyond the options", GENERAL_FIRST_DISCARD_GENERALLY, 8, &sSignalParameters::m_primaryDiscard, 6},
      {"odd count on partner's lead", GENERAL_COUNT_DISCARD, 1, &sSignalParameters::m_cardingCountPartnersLead, 1},
      {"odd count of discards", GENERAL_COUNT_DISCARD, 1, &sSignalParameters::m_cardingCountDiscard, 1},
      {"no trump signal", GENERAL_TRUMP_PARITY, 1, &sSignalParameters::m_trumpParityToOpponentLead, 0},
      {"high-low with 3+", GENERAL_TRUMP_PARITY, 2, &sSignalParameters::m_trumpParityToOpponentLead, 1},
      {"no count to opponents' lead vs NT", GENERAL_COUNT_OPPONENTS_LEAD, 1,
       &sSignalParameters::m_againstNTSignalCountToOpponentLead, 2},
      {"no count to opponents' lead vs suit", GENERAL_COUNT_OPPONENTS_LEAD, 1,
       &sSignalParameters::m_againstSuitSignalCountToOpponentLead, 2},
      {"Smith by leader's partner high-low", GENERAL_SMITH_LEADERS_PARTNER, 1,
       &sSignalParameters::m_smithSignalByLeadersPartner, 1},
      {"Smith by leader's partner low-high", GENERAL_SMITH_LEADERS_PARTNER, 2,
       &sSignalParameters::m_smithSignalByLeadersPartner, 2},
      {"Smith by leader low-high", GENERAL_SMITH_BY_LEADER, 7, &sSignalParameters::m_smithSignalByLeader, 2},
      {"computer opponent 1", GENERAL_COMPUTER_OPPONENT, 1, &sSignalParameters::m_computerOpponent, 2},
      {"computer opponent 2", GENERAL_COMPUTER_OPPONENT, 2, &sSignalParameters::m_computerOpponent, 4},
      {"computer opponent 3", GENERAL_COMPUTER_OPPONENT, 3, &sSignalParameters::m_computerOpponent, 5},
      {"computer opponent 3, king holding", GENERAL_COMPUTER_OPPONENT, 3,
       &sSignalParameters::m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard, 8191},
      {"computer opponent 3, queen holding", GENERAL_COMPUTER_OPPONENT, 3,
       &sSignalParameters::m_weakestSufficientHoldingHeadedByQueenForEncouragingDiscard, 8191},
      {"computer opponent 4", GENERAL_COMPUTER_OPPONENT, 4, &sSignalParameters::m_computerOpponent, 6},
      {"computer opponent 5", GENERAL_COMPUTER_OPPONENT, 5, &sSignalParameters::m_computerOpponent, 9},
      {"computer opponent 6", GENERAL_COMPUTER_OPPONENT, 6, &sSignalParameters::m_computerOpponent, 11},
      {"computer opponent 7", GENERAL_COMPUTER_OPPONENT, 7, &sSignalParameters::m_computerOpponent, 8},
      {"computer opponent 12", GENERAL_COMPUTER_OPPONENT, 12, &sSignalParameters::m_computerOpponent, 8},
      {"computer opponent 7, king holding", GENERAL_COMPUTER_OPPONENT, 7,
       &sSignalParameters::m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard, 2048},
      {"computer opponent 12, queen holding", GENERAL_COMPUTER_OPPONENT, 12,
       &sSignalParameters::m_weakestSufficientHoldingHeadedByQueenForEncouragingDiscard, 1024},
      {"ace holding is fixed", GENERAL_COMPUTER_OPPONENT, 3,
       &sSignalParameters::m_weakestSufficientHoldingHeadedByAceForEncouragingDiscard, 4096},
      {"trump parity when ruffing is fixed", GENERAL_TRUMP_PARITY, 0, &sSignalParameters::m_trumpParityWhenRuffing, 0},
      {"second hand play is fixed", GENERAL_TRUMP_PARITY, 0, &sSignalParameters::m_secondHandPlayFromTouchingHonors, 0},
  };
  for (const Case& c : cases) {
    sPairProfile p;
    p.m_aOldSignalChoices[c.item] = c.value;
    p.mSetNewSignalsBasedOnOldSignals();
    EXPECT_EQ(p.m_signalParameters.*c.member, c.want) << c.what;
  }
  // Deceptive signals are tested apart from the table because the result is an element of a flag
  // array, which an int32_t member pointer cannot address.
  sPairProfile p;
  p.m_aOldSignalChoices[GENERAL_ALLOW_DECEPTIVE_SIGNALS] = 1;
  p.mSetNewSignalsBasedOnOldSignals();
  EXPECT_FALSE(p.m_aGeneralCase[kGeneralCaseAllowDeceptiveSignals]);
}

// Starts from a random profile so that flags may already hold other values; the conversion has to
// write the fixed ones, both true and false, rather than rely on a fresh profile.
TEST(OldSignalConversion, FixedFlagValues) {
  sPairProfile p = RandomValidProfile(3);
  p.mSetNewSignalsBasedOnOldSignals();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(p.m_aSpecialOpeningLeads[i]) << i;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p.m_aSpecialLaterLeads[i], i <= 3) << i;
  for (int i = 0; i < 26; ++i) EXPECT_EQ(p.m_aThirdHandPlay[i], i == 3 || i == 13) << i;
  for (int i = 0; i < 14; ++i) EXPECT_EQ(p.m_aSuitPreference[i], i == 1 || i == 2 || i == 10) << i;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(p.m_aDiscarding[i], i == 1 || i == 2) << i;
  // The deceptive signals flag is skipped because it follows an old choice, which is random here.
  // The other general flags must end up false.
  for (int i = 0; i < 9; ++i)
    if (i != kGeneralCaseAllowDeceptiveSignals) {
      EXPECT_FALSE(p.m_aGeneralCase[i]) << i;
    }
  EXPECT_EQ(p.m_signalParameters.m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal, 0);
}

// The result depends on the old choices alone, and valid old choices give a valid profile.
TEST(OldSignalConversion, DependsOnTheOldChoicesOnly) {
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    sPairProfile a = RandomValidProfile(seed);
    // The offset gives b a different seed from a, so their new signal settings start out
    // independent of each other.
    sPairProfile b = RandomValidProfile(seed + 1000);
    // After these three copies the old choices are identical, so any difference left after
    // converting must have come from something else in the profile.
    b.m_aOldLeadsAgainstSuit = a.m_aOldLeadsAgainstSuit;
    b.m_aOldLeadsAgainstNotrump = a.m_aOldLeadsAgainstNotrump;
    b.m_aOldSignalChoices = a.m_aOldSignalChoices;
    a.mSetNewSignalsBasedOnOldSignals();
    b.mSetNewSignalsBasedOnOldSignals();
    EXPECT_TRUE(SameNewSignals(a, b)) << seed;
    // Keeps the first result so that a second conversion can be compared with it. A rule that read
    // an entry written by the conversion itself could give a different result the second time.
    const sPairProfile once = a;
    a.mSetNewSignalsBasedOnOldSignals();
    EXPECT_TRUE(SameNewSignals(a, once)) << seed;
    EXPECT_TRUE(a.mIsValid()) << seed;
  }
}

// Positions outside the card bits must throw, and the new signals must then be exactly as before
// the call. Position 0 is 4096, bit 12, so position 12 is the last with a bit, and 13 and -1 name
// no card.
TEST(OldSignalConversion, PositionThatNamesNoCardThrowsAndChangesNothing) {
  struct Case {
    const char* what;
    bool notrump;
    const char* item;
    int value;
  };
  // The rows differ in how far the conversion gets before it fails. An error at the first entry
  // could pass even if results were written one by one; the later ones would expose entries
  // already changed.
  const Case cases[] = {
      {"NT KQT9 = 13, the first entry", true, "KQT9", 13},
      {"NT Hxx = -1, far into the table", true, "Hxx", -1},
      {"suit 98x = 20, a suit table", false, "98x", 20},
  };
  for (const Case& c : cases) {
    sPairProfile p = RandomValidProfile(11);
    if (c.notrump)
      p.m_aOldLeadsAgainstNotrump[ntItem(c.item)] = c.value;
    else
      p.m_aOldLeadsAgainstSuit[suitItem(c.item)] = c.value;
    // Taken after the bad value is stored and before the call, so it holds the state the failed
    // conversion must leave behind.
    const sPairProfile before = p;
    try {
      p.mSetNewSignalsBasedOnOldSignals();
      // Reached only when the call returns normally. Without it, a conversion that accepted the
      // bad position would skip the handler and its message check unnoticed.
      ADD_FAILURE() << c.what << " did not throw";
    } catch (const std::out_of_range& e) {
      // The exact text identifies the converting method as the source, so an out_of_range from
      // elsewhere, such as a checked container access, does not count as a pass.
      EXPECT_STREQ(e.what(), "sPairProfile::mConvertHoldingIndexToOrdinalBitmap") << c.what;
    }
    EXPECT_TRUE(SameNewSignals(p, before)) << c.what;
  }
}
