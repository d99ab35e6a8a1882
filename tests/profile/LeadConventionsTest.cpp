// The named lead conventions: tests and turn-ons over the chosen-lead tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ProfileTestSupport.h"
#include "profile/LeadConventionRules.h"

using namespace profile_test;

namespace {

// Short names for the table ids passed to Entry. The same pattern label, such as "xxx", can stand
// in several tables, so an entry is identified by table and label together.
constexpr int UNS = kChosenUnbidOpeningVsSuit;
constexpr int PDS = kChosenPdSuitOpeningVsSuit;
constexpr int BOS = kChosenBothSuitOpeningVsSuit;
constexpr int LAS = kChosenUnbidLaterVsSuit;
constexpr int UNN = kChosenUnbidOpeningVsNT;
constexpr int PDN = kChosenPdSuitOpeningVsNT;
constexpr int BON = kChosenBothSuitOpeningVsNT;
constexpr int OPN = kChosenOppSuitOpeningVsNT;
constexpr int LAN = kChosenUnbidLaterVsNT;

// Pairs a convention's test with the turn-on that must satisfy it, so that one loop can check them
// all. m_notrump tells which side's tables the turn-on is allowed to change.
struct sConvention {
  const char* m_name;
  bool m_notrump;
  std::function<bool(const sPairProfile&)> m_test;
  std::function<void(sPairProfile&)> m_turnOn;
};

// Built once, on the first call, and shared by the tests that loop over it. Those tests also look
// conventions up by m_name, so a name changed here has to be changed in their lists as well.
// Rusinow appears only against suits and lowest only against notrump.
const std::vector<sConvention>& Conventions() {
  static const std::vector<sConvention> all = {
      {"Journalist vs suit", false, &sPairProfile::mJournalistLeadsVsSuitAreOn,
       &sPairProfile::mTurnOnJournalistLeadsVsSuit},
      {"Journalist vs NT", true, &sPairProfile::mJournalistLeadsAreOnVsNT, &sPairProfile::mTurnOnJournalistLeadsVsNT},
      {"Rusinow vs suit", false, &sPairProfile::mRusinowLeadsAreOnVsSuit, &sPairProfile::mTurnOnRusinowLeadsVsSuit},
      {"zero or two higher vs suit", false, &sPairProfile::mZeroOrTwoHigherLeadsVsSuitAreOn,
       &sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsSuit},
      {"zero or two higher vs NT", true, &sPairProfile::mZeroOrTwoHigherLeadsAreOnVsNT,
       &sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsNT},
      {"MUD vs suit", false, &sPairProfile::mMUDLeadsVsSuitAreOn, &sPairProfile::mTurnOnMUDLeadsVsSuit},
      {"MUD vs NT", true, &sPairProfile::mMUDLeadsAreOnVsNT, &sPairProfile::mTurnOnMUDLeadsVsNT},
      {"third and fifth vs suit", false, &sPairProfile::mThirdFifthLeadsVsSuitAreOn,
       &sPairProfile::mTurnOnThirdFifthLeadsVsSuit},
      {"third and fifth vs NT", true, &sPairProfile::mThirdFifthLeadsAreOnVsNT,
       &sPairProfile::mTurnOnThirdFifthLeadsVsNT},
      {"fourth best vs suit", false, &sPairProfile::mFourthBestLeadsVsSuitAreOn,
       &sPairProfile::mTurnOnFourthBestLeadsVsSuit},
      {"fourth best vs NT", true, &sPairProfile::mFourthBestLeadsAreOnVsNT, &sPairProfile::mTurnOnFourthBestLeadsVsNT},
      {"lowest vs NT", true, &sPairProfile::mLowestLeadsAreOnVsNT, &sPairProfile::mTurnOnLowestLeadsVsNT},
  };
  return all;
}

// An empty list of changes gives true, so a turn-on that finds its convention already in force
// passes.
bool OnlyTablesOfSide(const std::vector<sChange>& changes, bool notrump) {
  for (const sChange& c : changes)
    if (ChosenLeadTableIsNotrump(c.m_table) != notrump) return false;
  return true;
}

}  // namespace

// Each list names as many patterns as its convention fixes, each pattern once and in its key table.
TEST(LeadConventions, RuleListsNameEveryPatternOnce) {
  struct Case {
    const char* name;
    const sLeadRuleList& list;
    int rules;
  };
  const Case cases[] = {
      {"Journalist vs suit", kJournalistLeadsVsSuit, 70},
      {"Journalist vs NT", kJournalistLeadsVsNT, 137},
      {"Rusinow", kRusinowLeadsVsSuit, 56},
      {"zero or two higher vs suit", kZeroOrTwoHigherLeadsVsSuit, 32},
      {"zero or two higher vs NT", kZeroOrTwoHigherLeadsVsNT, 96},
      {"MUD vs suit", kMUDLeadsVsSuit, 5},
      {"MUD vs NT", kMUDLeadsVsNT, 5},
      {"third and fifth vs suit", kThirdFifthLeadsVsSuit, 28},
      {"fourth best vs suit", kFourthBestLeadsVsSuit, 28},
      {"third and fifth vs NT", kThirdFifthLeadsVsNT, 31},
      {"fourth best vs NT", kFourthBestLeadsVsNT, 31},
      {"lowest vs NT", kLowestLeadsVsNT, 31},
  };
  // LeadRuleCount checks the size of a list, and the loops below check its contents: m_patterns is
  // a string of labels separated by spaces, and each label must exist in its group's table and
  // appear there once.
  for (const Case& c : cases) {
    EXPECT_EQ(LeadRuleCount(c.list), c.rules) << c.name;
    std::vector<std::pair<int, int>> seen;
    for (int g = 0; g < c.list.m_count; ++g) {
      const sLeadRuleGroup& group = c.list.m_groups[g];
      std::string labels = group.m_patterns;
      std::size_t start = 0;
      while (start < labels.size()) {
        std::size_t end = labels.find(' ', start);
        // The last label has no space after it, so it runs to the end of the string. Start then
        // becomes size + 1, which ends the loop.
        if (end == std::string::npos) end = labels.size();
        const std::string label = labels.substr(start, end - start);
        start = end + 1;
        // Two spaces in a row, or one at the front, give an empty label that names no pattern.
        if (label.empty()) continue;
        const int index = FindChosenLeadPatternByLabel(group.m_table, label.c_str());
        EXPECT_GE(index, 0) << c.name << " " << label;
        // The table is part of the key because a list may name the same label in several tables,
        // as MUD does with "xxx". The count is taken before the push, so a first mention finds 0.
        const std::pair<int, int> key{group.m_table, index};
        EXPECT_EQ(std::count(seen.begin(), seen.end(), key), 0) << c.name << " names " << label << " twice";
        seen.push_back(key);
      }
    }
  }
}

// Fixes which conventions the default tables amount to: fourth best on both sides, and zero or two
// higher against suits only. Other tests here build on these answers, so a changed default entry
// can show up in them too.
TEST(LeadConventions, DefaultProfileAnswersEachTestAsItsTablesHold) {
  const sPairProfile p;
  struct Want {
    const char* name;
    bool on;
  };
  const Want wants[] = {{"Journalist vs suit", false},
                        {"Journalist vs NT", false},
                        {"Rusinow vs suit", false},
                        {"zero or two higher vs suit", true},
                        {"zero or two higher vs NT", false},
                        {"MUD vs suit", false},
                        {"MUD vs NT", false},
                        {"third and fifth vs suit", false},
                        {"third and fifth vs NT", false},
                        {"fourth best vs suit", true},
                        {"fourth best vs NT", true},
                        {"lowest vs NT", false}};
  for (const Want& w : wants)
    for (const sConvention& c : Conventions())
      if (std::string(c.m_name) == w.name) {
        EXPECT_EQ(c.m_test(p), w.on) << c.m_name;
      }
}

// Whatever the tables held, a turn-on makes its own test true, a second turn-on changes nothing and
// no table of the other side moves.
TEST(LeadConventions, TurnOnMakesItsTestTrueOnlyOnItsSideAndIsIdempotent) {
  // The seed is fixed for each round, so every convention starts from the same random tables and a
  // failure can be repeated from the seed in its message.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    for (const sConvention& c : Conventions()) {
      sPairProfile p = RandomValidProfile(seed);
      const sPairProfile before = p;
      c.m_turnOn(p);
      EXPECT_TRUE(c.m_test(p)) << c.m_name << " seed " << seed;
      EXPECT_TRUE(OnlyTablesOfSide(ChangedEntries(before, p), c.m_notrump)) << c.m_name << " seed " << seed;
      // Snapshot after the first turn-on. The second one is compared with this and not with the
      // start, because the first may rightly have changed entries.
      const sPairProfile once = p;
      c.m_turnOn(p);
      EXPECT_TRUE(ChangedEntries(once, p).empty()) << c.m_name << "\n" << Describe(ChangedEntries(once, p));
      // Compared with the state after the first turn-on, since the lowest leads' turn-on sets a
      // flag in this array. The signals and third hand play below are compared with the starting
      // profile because no lead convention may change them at all.
      EXPECT_TRUE(p.m_aSpecialOpeningLeads == once.m_aSpecialOpeningLeads) << c.m_name;
      EXPECT_TRUE(p.m_signalParameters == before.m_signalParameters) << c.m_name;
      EXPECT_TRUE(p.m_aThirdHandPlay == before.m_aThirdHandPlay) << c.m_name;
    }
  }
}

// At most one length lead per side holds at a time: their exact rules ask different cards.
TEST(LeadConventions, LengthLeadsExcludeEachOther) {
  const std::vector<std::vector<std::string>> sides = {{"third and fifth vs suit", "fourth best vs suit"},
                                                       {"third and fifth vs NT", "fourth best vs NT", "lowest vs NT"}};
  // Turns on each length lead of a side in turn, then asks all tests of that side. Exactly one
  // must answer true: the one just turned on. After fourth best, for example, "Hxxxx+" is 512,
  // while third and fifth and lowest both want 256.
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    for (const auto& side : sides) {
      for (const sConvention& on : Conventions()) {
        if (std::find(side.begin(), side.end(), on.m_name) == side.end()) continue;
        sPairProfile p = RandomValidProfile(seed);
        on.m_turnOn(p);
        int holding = 0;
        for (const sConvention& c : Conventions())
          if (std::find(side.begin(), side.end(), c.m_name) != side.end() && c.m_test(p)) ++holding;
        EXPECT_EQ(holding, 1) << "after " << on.m_name;
      }
    }
  }
}

// An entry is a sum of bits, one for each card that may be chosen: 4096 is the highest, 2048 the
// second, 1024 the third, 512 the fourth and 256 the fifth. The default 4608 for "AKT9+" is thus
// the highest or the fourth, where Journalist wants only the second highest.
TEST(JournalistLeads, DefaultFailsOnTheFirstDifferingPattern) {
  sPairProfile p;
  EXPECT_EQ(Entry(p, UNS, "KQT9+"), 4096);
  EXPECT_EQ(Entry(p, UNN, "AKT9+"), 4608);
  // Mend just those two: other patterns still differ, so both tests stay false.
  Entry(p, UNS, "KQT9+") = 2048;
  Entry(p, UNN, "AKT9+") = 2048;
  EXPECT_FALSE(p.mJournalistLeadsVsSuitAreOn());
  EXPECT_FALSE(p.mJournalistLeadsAreOnVsNT());
}

// One entry's value before and after a repair. Where holdsBefore is true the entry already
// satisfies its rule, so after must equal before: a turn-on repairs only what its test rejects.
struct sRuleCase {
  const char* why;
  int table;
  const char* pattern;
  int before;
  bool holdsBefore;
  int after;
};

// Each case sets one entry on a profile where the convention is otherwise on.
void CheckRuleCases(const sRuleCase* cases, int count, const std::function<bool(const sPairProfile&)>& test,
                    const std::function<void(sPairProfile&)>& turnOn,
                    const std::function<void(sPairProfile&)>& prepare) {
  // The convention is turned on first, so the single entry overwritten afterwards is the only
  // possible reason for the test to fail. A second turn-on then has to repair that entry.
  for (int i = 0; i < count; ++i) {
    const sRuleCase& c = cases[i];
    sPairProfile p;
    prepare(p);
    turnOn(p);
    Entry(p, c.table, c.pattern) = c.before;
    EXPECT_EQ(test(p), c.holdsBefore) << c.why;
    const sPairProfile before = p;
    turnOn(p);
    EXPECT_EQ(Entry(p, c.table, c.pattern), c.after) << c.why;
    EXPECT_TRUE(test(p)) << c.why;
    // No change is expected when the entry was acceptable and one when it was not. More would mean
    // that the turn-on rewrote entries which its own first run had already settled.
    const auto changes = ChangedEntries(before, p);
    EXPECT_LE(changes.size(), 1u) << c.why << "\n" << Describe(changes);
  }
}

// Stands in for the prepare step when a case needs nothing but the default profile.
const auto kNothing = [](sPairProfile&) {};

TEST(JournalistLeads, RuleKindsCompareAndRepairEntries) {
  // Exact rules demand one whole value, while exclusion rules only forbid certain bits. "AQJ+" at
  // 6144 (4096 + 2048) loses the forbidden 2048 and gains 1024, giving 5120, yet 4096 alone or
  // even 0 passes. "A98xx+" at 3584 (2048 + 1024 + 512) loses all three bits and is left with 256.
  // A left-alone pattern accepts whatever it holds, such as 7936 with all five choice bits set.
  const sRuleCase suit[] = {
      {"exact rule compares the whole entry", UNS, "KQT9+", 6144, false, 2048},
      {"exclusion accepts an entry without excluded bits", UNS, "AQJ+", 4096, true, 4096},
      {"exclusion accepts 0", UNS, "AQJ+", 0, true, 0},
      {"exclusion swaps the second highest for the third", UNS, "AQJ+", 6144, false, 5120},
      {"A98xx+ loses 2nd, 3rd and 4th for the 5th", UNS, "A98xx+", 3584, false, 256},
      {"A98x loses 2nd and 4th for the 3rd", UNS, "A98x", 2560, false, 1024},
      {"left-alone pattern", UNS, "HHx", 8191 & ~255, true, 8191 & ~255},
      {"left-alone later-lead pattern", LAS, "KQ", 1, true, 1},
  };
  CheckRuleCases(suit, std::size(suit), &sPairProfile::mJournalistLeadsVsSuitAreOn,
                 &sPairProfile::mTurnOnJournalistLeadsVsSuit, kNothing);
  // "AKxx" wants 2560, which is 2048 + 512, so the second highest alone fails although it is half
  // of the right answer. In "AQT9+" the highest is kept and only the fourth is exchanged: 4608
  // becomes 5120.
  const sRuleCase nt[] = {
      {"AQT9+ loses the 4th for the 3rd", UNN, "AQT9+", 4608, false, 5120},
      {"exact two-card choice", UNN, "AKxx", 2048, false, 2560},
      {"left-alone Hx", UNN, "Hx", 2048, true, 2048},
      {"left-alone partner's HH", PDN, "HH", 0, true, 0},
      {"both-suits Hxxx+", BON, "Hxxx+", 1024, false, 512},
      {"opponents' suit", OPN, "AKQx+", 2560, false, 2048},
      {"later lead", LAN, "AJT", 2048, false, 1024},
  };
  CheckRuleCases(nt, std::size(nt), &sPairProfile::mJournalistLeadsAreOnVsNT, &sPairProfile::mTurnOnJournalistLeadsVsNT,
                 kNothing);
}

// Covers the three opening tables of each side that hold "xxx". MUD leads want 2048 in these same
// entries, so the two conventions cannot both hold on one side.
TEST(JournalistLeads, TurnOnSetsEveryXxxEntryToTheHighestCard) {
  sPairProfile p;
  p.mTurnOnJournalistLeadsVsSuit();
  p.mTurnOnJournalistLeadsVsNT();
  for (int t : {UNS, PDS, BOS, UNN, PDN, BON}) EXPECT_EQ(Entry(p, t, "xxx"), 4096) << ChosenLeadFieldName(t);
}

TEST(RusinowLeads, DefaultTurnOnChangesExactlyTheListedEntries) {
  sPairProfile p;
  EXPECT_FALSE(p.mRusinowLeadsAreOnVsSuit());
  const sPairProfile before = p;
  p.mTurnOnRusinowLeadsVsSuit();
  EXPECT_TRUE(p.mRusinowLeadsAreOnVsSuit());
  // The list adds up to 31 changes: 9 for indexes 0 to 8, 3 for 17 to 19, 14 for 20 to 33 and five
  // single entries. The convention has 56 rules, and the remaining patterns already satisfy theirs
  // by default. "AK" and the later lead "KQ" go the other way, from the second highest to the
  // highest. Since the loops use indexes, reordering the table's patterns would break this list.
  std::vector<sChange> want;
  for (int i = 0; i <= 8; ++i) want.push_back({UNS, LabelOf(UNS, i), 4096, 2048});
  for (int i = 17; i <= 19; ++i) want.push_back({UNS, LabelOf(UNS, i), 1024, 2048});
  for (int i = 20; i <= 33; ++i) want.push_back({UNS, LabelOf(UNS, i), 4096, 2048});
  want.push_back({UNS, "AK", 2048, 4096});
  want.push_back({PDS, "AKQ+", 1024, 2048});
  want.push_back({BOS, "AKQ+", 1024, 2048});
  want.push_back({LAS, "AKQ+", 1024, 2048});
  want.push_back({LAS, "KQ", 2048, 4096});
  auto got = ChangedEntries(before, p);
  // Both lists are sorted by table and then label, so the comparison does not depend on the order
  // in which changes are reported.
  auto byKey = [](const sChange& a, const sChange& b) {
    return a.m_table != b.m_table ? a.m_table < b.m_table : a.m_label < b.m_label;
  };
  std::sort(got.begin(), got.end(), byKey);
  std::sort(want.begin(), want.end(), byKey);
  EXPECT_EQ(got.size(), 31u);
  EXPECT_EQ(got, want) << Describe(got);
}

TEST(RusinowLeads, RuleKindsCompareAndRepairEntries) {
  // Some rules act only when the second highest is among the choices. "A98xx+" at 4096 lacks the
  // 2048 bit and so passes untouched, whereas "AQJ+" at 6144 has it and becomes 5120. "9xxx" works
  // the other way: the highest is what must go, so 6144 becomes 2048.
  const sRuleCase cases[] = {
      {"exact rule compares the whole entry", UNS, "KQT9+", 6144, false, 2048},
      {"9xxx with the second highest passes", UNS, "9xxx", 2048, true, 2048},
      {"9xxx loses the highest", UNS, "9xxx", 6144, false, 2048},
      {"AQJ+ loses the second highest for the third", UNS, "AQJ+", 6144, false, 5120},
      {"A98xx+ without the second highest is not looked at", UNS, "A98xx+", 4096, true, 4096},
      {"left-alone xxxx", UNS, "xxxx", 1, true, 1},
      {"left-alone partner's xxx", PDS, "xxx", 7, true, 7},
  };
  CheckRuleCases(cases, std::size(cases), &sPairProfile::mRusinowLeadsAreOnVsSuit,
                 &sPairProfile::mTurnOnRusinowLeadsVsSuit, kNothing);
}

// Here before and after belong to pattern, while length is the value put into lengthPattern, the
// entry from which the rule reads its replacement card.
struct sLengthCardCase {
  const char* pattern;
  const char* lengthPattern;
  int length;
  int before;
  int after;
};

// The length-card rules take their replacement from the table's honour-count pattern.
void CheckLengthCards(int table, const std::function<void(sPairProfile&)>& turnOn) {
  // The rule removes the second highest and adds one length card. For "A98xx+" that is the fifth
  // if "Hxxxx+" contains it, otherwise the fourth, otherwise the third: 768 (512 + 256) picks the
  // fifth, so 6144 becomes 4096 + 256 = 4352, while 1024 or 4096 gives 4096 + 1024 = 5120. A
  // four-card pattern has no fifth card, so 256 in "Hxxx" falls back to the third. The last case
  // has no 2048 to remove and stays as it was.
  const sLengthCardCase cases[] = {
      {"A98xx+", "Hxxxx+", 512, 6144, 4608},  {"A98xx+", "Hxxxx+", 256, 6144, 4352},
      {"A98xx+", "Hxxxx+", 768, 6144, 4352},  {"A98xx+", "Hxxxx+", 4096, 6144, 5120},
      {"A98xx+", "Hxxxx+", 1024, 6144, 5120}, {"K98xx+", "Hxxxx+", 512, 2048, 512},
      {"A98x", "Hxxx", 512, 2048, 512},       {"A98x", "Hxxx", 256, 2048, 1024},
      {"K98x", "Hxxx", 1024, 2048, 1024},     {"A98xx+", "Hxxxx+", 512, 4096, 4096},
  };
  for (const sLengthCardCase& c : cases) {
    sPairProfile p;
    // Both entries have to be in place before the turn-on, because the result for the first is
    // worked out from the second.
    Entry(p, table, c.pattern) = c.before;
    Entry(p, table, c.lengthPattern) = c.length;
    turnOn(p);
    EXPECT_EQ(Entry(p, table, c.pattern), c.after)
        << c.pattern << " " << c.before << " with " << c.lengthPattern << " " << c.length;
    EXPECT_EQ(Entry(p, table, c.lengthPattern), c.length) << "the length card is only read";
  }
}

TEST(RusinowLeads, LengthCardComesFromTheHonourPattern) {
  CheckLengthCards(UNS, &sPairProfile::mTurnOnRusinowLeadsVsSuit);
}

// Each side reads the honour pattern of its own table, so the same cases must give the same
// results in the suit table and in the notrump table.
TEST(ZeroOrTwoHigherLeads, LengthCardComesFromTheHonourPattern) {
  CheckLengthCards(UNS, &sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsSuit);
  CheckLengthCards(UNN, &sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsNT);
}

// Repeats the length-card check with entries written by real conventions and not by hand. Third
// and fifth leaves 256 in "Hxxxx+" and 1024 in "Hxxx", whereas fourth best leaves 512 in both, and
// the expected columns long5 and four follow from that.
TEST(LengthCardRules, FollowTheLengthLeadConventionInForce) {
  struct Case {
    const char* name;
    int table;
    std::function<void(sPairProfile&)> lengthLeads;
    std::function<void(sPairProfile&)> turnOn;
    int long5;
    int four;
  };
  const Case cases[] = {
      {"Rusinow after third and fifth", UNS, &sPairProfile::mTurnOnThirdFifthLeadsVsSuit,
       &sPairProfile::mTurnOnRusinowLeadsVsSuit, 256, 1024},
      {"Rusinow after fourth best", UNS, &sPairProfile::mTurnOnFourthBestLeadsVsSuit,
       &sPairProfile::mTurnOnRusinowLeadsVsSuit, 512, 512},
      {"zero or two higher vs suit after third and fifth", UNS, &sPairProfile::mTurnOnThirdFifthLeadsVsSuit,
       &sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsSuit, 256, 1024},
      {"zero or two higher vs suit after fourth best", UNS, &sPairProfile::mTurnOnFourthBestLeadsVsSuit,
       &sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsSuit, 512, 512},
      {"zero or two higher vs NT after third and fifth", UNN, &sPairProfile::mTurnOnThirdFifthLeadsVsNT,
       &sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsNT, 256, 1024},
      {"zero or two higher vs NT after fourth best", UNN, &sPairProfile::mTurnOnFourthBestLeadsVsNT,
       &sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsNT, 512, 512},
  };
  for (const Case& c : cases) {
    sPairProfile p;
    c.lengthLeads(p);
    // Planted after the length leads are turned on, so that nothing they write can replace it. The
    // second highest is the card that makes the length-card rule act.
    Entry(p, c.table, "A98xx+") = 2048;
    Entry(p, c.table, "A98x") = 2048;
    c.turnOn(p);
    EXPECT_EQ(Entry(p, c.table, "A98xx+"), c.long5) << c.name;
    EXPECT_EQ(Entry(p, c.table, "A98x"), c.four) << c.name;
  }
}

TEST(ZeroOrTwoHigherLeads, DefaultSuitHoldsAndNotrumpTurnOnChangesTheListedEntries) {
  sPairProfile p;
  EXPECT_TRUE(p.mZeroOrTwoHigherLeadsVsSuitAreOn());
  sPairProfile suit = p;
  suit.mTurnOnZeroOrTwoHigherLeadsVsSuit();
  EXPECT_TRUE(ChangedEntries(p, suit).empty()) << Describe(ChangedEntries(p, suit));

  EXPECT_FALSE(p.mZeroOrTwoHigherLeadsAreOnVsNT());
  p.mTurnOnZeroOrTwoHigherLeadsVsNT();
  EXPECT_TRUE(p.mZeroOrTwoHigherLeadsAreOnVsNT());
  // Seventeen entries, eight in the unbid suit table and nine in the opponents' suit table. In the
  // latter a low fourth best becomes either the highest, with no higher card held, as in "KQJx+",
  // or the third, with two higher, as in "AJTx+". Choices of two cards may change in one bit only:
  // "AQT9+" goes from 2048 + 512 to 2048 + 1024.
  std::vector<sChange> want = {
      {UNN, "AKT9+", 4608, 5120}, {UNN, "AQT9+", 2560, 3072}, {UNN, "AQJT+", 6144, 2048}, {UNN, "AQJx+", 512, 2048},
      {UNN, "JTxxx+", 512, 4096}, {UNN, "JTxx", 512, 4096},   {UNN, "AJx", 2048, 1024},   {UNN, "KJx", 2048, 1024},
      {OPN, "KQJx+", 512, 4096},  {OPN, "KQTx+", 512, 4096},  {OPN, "QJTx+", 512, 4096},  {OPN, "QJ9x+", 512, 4096},
      {OPN, "AJTx+", 512, 1024},  {OPN, "KJTx+", 512, 1024},  {OPN, "AT9x+", 512, 1024},  {OPN, "KT9x+", 512, 1024},
      {OPN, "QT9x+", 512, 1024},
  };
  // Measured from the suit copy, which still equals the default because its turn-on was shown
  // above to change nothing.
  auto got = ChangedEntries(suit, p);
  auto byKey = [](const sChange& a, const sChange& b) {
    return a.m_table != b.m_table ? a.m_table < b.m_table : a.m_label < b.m_label;
  };
  std::sort(got.begin(), got.end(), byKey);
  std::sort(want.begin(), want.end(), byKey);
  EXPECT_EQ(got, want) << Describe(got);
  // The two sides use separate tables, so the notrump turn-on must leave the suit convention in
  // force.
  EXPECT_TRUE(p.mZeroOrTwoHigherLeadsVsSuitAreOn());
}

TEST(ZeroOrTwoHigherLeads, RuleKindsCompareAndRepairEntries) {
  // For "AKQT+" the third and fourth are forbidden and the second takes their place, with the
  // highest kept if it was there: 1536 (1024 + 512) becomes 2048, and 4608 (4096 + 512) becomes
  // 6144. An entry of 4096 contains nothing forbidden and is not touched.
  const sRuleCase nt[] = {
      {"exact rule compares the whole entry", UNN, "JT9", 6144, false, 4096},
      {"AKQT+ with the highest passes", UNN, "AKQT+", 4096, true, 4096},
      {"AKQT+ loses 3rd and 4th for the 2nd", UNN, "AKQT+", 1536, false, 2048},
      {"AKQT+ keeps the highest", UNN, "AKQT+", 4608, false, 6144},
      {"opponents' AKQT+", OPN, "AKQT+", 1024, false, 2048},
      {"left-alone AKQ+", UNN, "AKQ+", 7, true, 7},
  };
  CheckRuleCases(nt, std::size(nt), &sPairProfile::mZeroOrTwoHigherLeadsAreOnVsNT,
                 &sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsNT, kNothing);
  // The reverse of the Rusinow rule for the same pattern: there 6144 is repaired to 5120, here
  // 5120 is repaired to 6144.
  const sRuleCase suit[] = {
      {"AQJ+ loses the third highest for the second", UNS, "AQJ+", 5120, false, 6144},
      {"left-alone KQT", UNS, "KQT", 2048, true, 2048},
  };
  CheckRuleCases(suit, std::size(suit), &sPairProfile::mZeroOrTwoHigherLeadsVsSuitAreOn,
                 &sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsSuit, kNothing);
}

// Both conventions write to the same suit tables, so whichever was turned on last is the one that
// holds. The notrump version does not take part in this and can be on along with either.
TEST(ZeroOrTwoHigherLeads, RusinowAndZeroOrTwoHigherUndoEachOther) {
  sPairProfile p;
  p.mTurnOnRusinowLeadsVsSuit();
  EXPECT_FALSE(p.mZeroOrTwoHigherLeadsVsSuitAreOn());
  p.mTurnOnZeroOrTwoHigherLeadsVsSuit();
  EXPECT_FALSE(p.mRusinowLeadsAreOnVsSuit());
  EXPECT_TRUE(p.mZeroOrTwoHigherLeadsVsSuitAreOn());
  p.mTurnOnZeroOrTwoHigherLeadsVsNT();
  EXPECT_TRUE(p.mZeroOrTwoHigherLeadsVsSuitAreOn());
  EXPECT_TRUE(p.mZeroOrTwoHigherLeadsAreOnVsNT());
}

TEST(MUDLeads, TurnOnSetsTheFiveEntriesOfItsSide) {
  struct Case {
    bool notrump;
    std::vector<std::pair<int, const char*>> entries;
  };
  const Case cases[] = {
      {false, {{UNS, "98x"}, {UNS, "9xx"}, {UNS, "xxx"}, {PDS, "xxx"}, {BOS, "xxx"}}},
      {true, {{UNN, "98x"}, {UNN, "9xx"}, {UNN, "xxx"}, {PDN, "xxx"}, {BON, "xxx"}}},
  };
  for (const Case& c : cases) {
    sPairProfile p;
    EXPECT_FALSE(c.notrump ? p.mMUDLeadsAreOnVsNT() : p.mMUDLeadsVsSuitAreOn());
    // The other side's answer is recorded first, since the point is that it stays the same,
    // whatever it was.
    const bool otherBefore = c.notrump ? p.mMUDLeadsVsSuitAreOn() : p.mMUDLeadsAreOnVsNT();
    const sPairProfile before = p;
    c.notrump ? p.mTurnOnMUDLeadsVsNT() : p.mTurnOnMUDLeadsVsSuit();
    EXPECT_TRUE(c.notrump ? p.mMUDLeadsAreOnVsNT() : p.mMUDLeadsVsSuitAreOn());
    EXPECT_EQ(c.notrump ? p.mMUDLeadsVsSuitAreOn() : p.mMUDLeadsAreOnVsNT(), otherBefore);
    // Five is only an upper limit: an entry that already held 2048 is not reported as changed. The
    // loop below checks the values themselves.
    EXPECT_LE(ChangedEntries(before, p).size(), 5u);
    for (const auto& [table, label] : c.entries) EXPECT_EQ(Entry(p, table, label), 2048) << label;
    // A whole-entry compare: the second highest together with another card is not MUD.
    Entry(p, c.entries[0].first, c.entries[0].second) = 6144;
    EXPECT_FALSE(c.notrump ? p.mMUDLeadsAreOnVsNT() : p.mMUDLeadsVsSuitAreOn());
    // Another convention that rewrites an xxx entry ends MUD leads.
    c.notrump ? p.mTurnOnMUDLeadsVsNT() : p.mTurnOnMUDLeadsVsSuit();
    // Journalist sets its "xxx" entries to 4096. MUD was turned on again just before, so this
    // failure comes from that rewrite and not from the 6144 planted earlier.
    c.notrump ? p.mTurnOnJournalistLeadsVsNT() : p.mTurnOnJournalistLeadsVsSuit();
    EXPECT_FALSE(c.notrump ? p.mMUDLeadsAreOnVsNT() : p.mMUDLeadsVsSuitAreOn());
  }
}

TEST(LengthLeads, DefaultTurnOnsChangeExactlyTheListedEntries) {
  sPairProfile p;
  const sPairProfile defaults = p;
  // The default is already fourth best on both sides, so these calls must change nothing. That
  // makes the default profile the reference point for the comparisons that follow.
  p.mTurnOnFourthBestLeadsVsSuit();
  p.mTurnOnFourthBestLeadsVsNT();
  EXPECT_TRUE(ChangedEntries(defaults, p).empty()) << Describe(ChangedEntries(defaults, p));

  p.mTurnOnThirdFifthLeadsVsSuit();
  // Five-card patterns move from the fourth to the fifth card (512 to 256) and four-card patterns
  // from the fourth to the third (512 to 1024). These ten entries differ from the default; the
  // other rules of the convention already hold.
  std::vector<sChange> want = {
      {UNS, "K98xx+", 512, 256}, {UNS, "Txxxx+", 512, 256}, {UNS, "Hxxxx+", 512, 256}, {UNS, "HHxxx+", 512, 256},
      {PDS, "xxxxx+", 512, 256}, {UNS, "K98x", 512, 1024},  {UNS, "Txxx", 512, 1024},  {UNS, "Hxxx", 512, 1024},
      {UNS, "HHxx", 512, 1024},  {PDS, "xxxx", 512, 1024},
  };
  auto got = ChangedEntries(defaults, p);
  auto byKey = [](const sChange& a, const sChange& b) {
    return a.m_table != b.m_table ? a.m_table < b.m_table : a.m_label < b.m_label;
  };
  std::sort(got.begin(), got.end(), byKey);
  std::sort(want.begin(), want.end(), byKey);
  EXPECT_EQ(got, want) << Describe(got);
  EXPECT_TRUE(p.mThirdFifthLeadsVsSuitAreOn());
  EXPECT_FALSE(p.mFourthBestLeadsVsSuitAreOn());
  // Going back to fourth best must undo all ten changes, which works here because the default held
  // exactly the values that fourth best asks for.
  p.mTurnOnFourthBestLeadsVsSuit();
  EXPECT_TRUE(ChangedEntries(defaults, p).empty()) << Describe(ChangedEntries(defaults, p));

  EXPECT_FALSE(p.mLowestLeadsAreOnVsNT());
  p.mTurnOnLowestLeadsVsNT();
  EXPECT_TRUE(p.mLowestLeadsAreOnVsNT());
  EXPECT_TRUE(p.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger]);
  got = ChangedEntries(defaults, p);
  // The count and the eleven labels work together: the loop checks that each named entry is 256,
  // and the count makes sure that nothing beyond that number has moved.
  EXPECT_EQ(got.size(), 11u) << Describe(got);
  for (const char* label :
       {"A98xx+", "K98xx+", "T9xxx+", "Txxxx+", "AKxxx+", "KQxxx+", "QJxxx+", "JTxxx+", "Hxxxx+", "HHxxx+", "HHHxx+"})
    EXPECT_EQ(Entry(p, UNN, label), 256) << label;
  p.mTurnOnFourthBestLeadsVsNT();
  EXPECT_TRUE(ChangedEntries(defaults, p).empty()) << Describe(ChangedEntries(defaults, p));
  // Fourth best restores the table entries but leaves the flag set. The flag alone does not make
  // lowest leads hold, since their test also needs the 256 entries, which are gone by now.
  EXPECT_TRUE(p.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger]);
  EXPECT_TRUE(p.mFourthBestLeadsAreOnVsNT());
  EXPECT_FALSE(p.mLowestLeadsAreOnVsNT());
}

TEST(LengthLeads, LowestLeadsNeedTheFlag) {
  sPairProfile p;
  p.mTurnOnLowestLeadsVsNT();
  // Clears the flag while the table entries stay right, so the test can fail for this reason only.
  // ChangedEntries does not report the flag, which is why the list below is empty although the
  // turn-on has just set it again.
  p.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger] = false;
  EXPECT_FALSE(p.mLowestLeadsAreOnVsNT());
  const sPairProfile before = p;
  p.mTurnOnLowestLeadsVsNT();
  EXPECT_TRUE(ChangedEntries(before, p).empty());
  EXPECT_TRUE(p.mLowestLeadsAreOnVsNT());
  // The other length leads never touch the flag.
  sPairProfile q;
  q.mTurnOnThirdFifthLeadsVsNT();
  q.mTurnOnFourthBestLeadsVsNT();
  EXPECT_FALSE(q.m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger]);
}

TEST(LengthLeads, RuleKindsCompareAndRepairEntries) {
  // "T9xx" keeps the highest and exchanges only the fourth for the third: 4096 + 512 becomes 4096
  // + 1024. "Hxxx" is exact, so 1536 fails although it includes the wanted 1024. An exclusion rule
  // looks only for forbidden bits, and an entry of 0 has none.
  const sRuleCase cases[] = {
      {"T9xx keeps the highest, loses the 4th for the 3rd", UNS, "T9xx", 4608, false, 5120},
      {"AKQxx+ with the highest passes", UNS, "AKQxx+", 4096, true, 4096},
      {"an entry of 0 passes an exclusion rule", UNS, "xxxxx+", 0, true, 0},
      {"Axxx+ loses 2nd and 4th for the 3rd", UNS, "Axxx+", 2560, false, 1024},
      {"exact Hxxx", UNS, "Hxxx", 1536, false, 1024},
  };
  CheckRuleCases(cases, std::size(cases), &sPairProfile::mThirdFifthLeadsVsSuitAreOn,
                 &sPairProfile::mTurnOnThirdFifthLeadsVsSuit, kNothing);
  sPairProfile p;
  // The value 4096 passed the third and fifth rule for this pattern above and has to pass fourth
  // best too: both accept leading the top card from "AKQxx+".
  Entry(p, UNS, "AKQxx+") = 4096;
  EXPECT_TRUE(p.mFourthBestLeadsVsSuitAreOn());
}

// MUD is turned on first and every length lead after it, so any of them that wrote to a MUD entry
// would make the final tests fail. The two kinds of convention can therefore be combined in this
// order, and random starting tables show that this does not depend on the defaults.
TEST(LengthLeads, LeaveTheMUDEntriesAlone) {
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    sPairProfile p = RandomValidProfile(seed);
    p.mTurnOnMUDLeadsVsSuit();
    p.mTurnOnMUDLeadsVsNT();
    p.mTurnOnThirdFifthLeadsVsSuit();
    p.mTurnOnFourthBestLeadsVsSuit();
    p.mTurnOnThirdFifthLeadsVsNT();
    p.mTurnOnLowestLeadsVsNT();
    p.mTurnOnFourthBestLeadsVsNT();
    EXPECT_TRUE(p.mMUDLeadsVsSuitAreOn());
    EXPECT_TRUE(p.mMUDLeadsAreOnVsNT());
  }
}
