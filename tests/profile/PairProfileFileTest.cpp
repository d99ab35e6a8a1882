// The rest-of-profile and new-signals sections, and a whole profile through its three sections.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ProfileTestSupport.h"
#include "profile/PairProfileSections.h"

using namespace profile_test;

namespace {

// Cuts text at each CR LF and returns the lines without their terminators; empty text gives no
// lines. A line feed alone does not split, so a writer that forgot a CR shows up as a wrong line
// count or a failed expectation.
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    // EXPECT_NE records the failure but lets the function run on, so the loop has to be left here.
    // Otherwise npos + 2 would wrap round to 1 and the scan would start again near the front of
    // the text.
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Puts the terminator after every line, the last one included, so joining the result of SplitCrLf
// with the default end gives back the original text exactly.
std::string Join(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::string text;
  for (const std::string& l : lines) text += l + end;
  return text;
}

// Runs the section writer alone, so the result begins with the version line and carries no
// #START_NEW_SIGNALS or #END_NEW_SIGNALS marker.
std::string NewSignalsText(const sPairProfile& p) {
  std::ostringstream out;
  p.mWriteNewSignals(out);
  return out.str();
}

// Unlike the new-signals text, this section includes its own start and end markers, because
// mWriteRestOfProfile writes them itself.
std::string RestOfProfileText(const sPairProfile& p) {
  std::ostringstream out;
  p.mWriteRestOfProfile(out);
  return out.str();
}

std::string WholeText(const sPairProfile& p) {
  std::ostringstream out;
  WritePairProfileSections(out, p);
  return out.str();
}

// Compares what the new-signals section carries: the chosen leads through ChangedEntries, then the
// five flag arrays and the settings record directly. Riskiness, old signals and conventions are
// left out, so two profiles that differ only there still count as the same.
bool SameNewSignals(const sPairProfile& a, const sPairProfile& b) {
  return ChangedEntries(a, b).empty() && a.m_aSpecialOpeningLeads == b.m_aSpecialOpeningLeads &&
         a.m_aSpecialLaterLeads == b.m_aSpecialLaterLeads && a.m_aThirdHandPlay == b.m_aThirdHandPlay &&
         a.m_aSuitPreference == b.m_aSuitPreference && a.m_aDiscarding == b.m_aDiscarding &&
         a.m_aGeneralCase == b.m_aGeneralCase && a.m_signalParameters == b.m_signalParameters;
}

// Extends SameNewSignals with the three riskiness values, the old lead and signal tables and the
// convention slots. Levels, trace, random calls and the special flag and code are not compared, so
// a test that cares about them must check them separately.
bool SameFileContents(const sPairProfile& a, const sPairProfile& b) {
  return SameNewSignals(a, b) && a.m_overcallingRiskiness == b.m_overcallingRiskiness &&
         a.m_preemptingRiskiness == b.m_preemptingRiskiness && a.m_openingRiskiness == b.m_openingRiskiness &&
         a.m_aOldLeadsAgainstSuit == b.m_aOldLeadsAgainstSuit &&
         a.m_aOldLeadsAgainstNotrump == b.m_aOldLeadsAgainstNotrump && a.m_aOldSignalChoices == b.m_aOldSignalChoices &&
         a.m_biddingConventions.m_aSlotValues == b.m_biddingConventions.m_aSlotValues;
}

// Reads into p in place and passes on the reader's verdict. A caller that wants to prove a refused
// read left p alone must keep its own copy beforehand.
bool ReadNewSignals(sPairProfile& p, const std::string& text) {
  std::istringstream in(text);
  return p.mReadNewSignals(in);
}

}  // namespace

// The 319 lines are the version, 207 opening leads, 4 special opening flags, 13 later leads, 6
// special later flags, 26 third-hand, 14 suit-preference, 20 discarding and 9 general flags, then
// 19 settings. Adding an entry to any group shifts every line number after it.
TEST(NewSignalsSection, LayoutOfTheDefaultProfile) {
  const std::vector<std::string> lines = SplitCrLf(NewSignalsText(sPairProfile()));
  ASSERT_EQ(lines.size(), 319u);
  struct Line {
    int number;  // counted from 1, the version line
    const char* text;
  };
  // A chosen-lead line has one mark per card of its pattern, highest first, and the + gets none. A
  // star in place n stands for the ordinal bit 4096 >> (n - 1): KQT9+ with its default 2048 is
  // written .*.. and AQJT+ with 6144, which is 4096 + 2048, is written **.. because either card
  // will do.
  const Line want[] = {
      {1, "090721\t; signal choices file version"},
      {2, ".*..\t; KQT9+ m_aChosenUnbidOpeningLeadsAgainstNotrump"},
      {3, "*..*\t; AKT9+ m_aChosenUnbidOpeningLeadsAgainstNotrump"},
      {8, "**..\t; AQJT+ m_aChosenUnbidOpeningLeadsAgainstNotrump"},
      {54, "...*.\t; Hxxxx+ m_aChosenUnbidOpeningLeadsAgainstNotrump"},
      {93, "*.\t; HH m_aChosenUnbidOpeningLeadsAgainstNotrump"},
      {94, "..*\t; xxx m_aChosenPdSuitOpeningLeadsAgainstNotrump"},
      {101, "*..\t; xxx m_aChosenBothSuitOpeningLeadsAgainstNotrump"},
      {104, "...*\t; Hxxx+ m_aChosenBothSuitOpeningLeadsAgainstNotrump"},
      {105, "*...\t; KQJT+ m_aChosenOppSuitOpeningLeadsAgainstNotrump"},
      {132, ".*.*\t; AKQx+ m_aChosenOppSuitOpeningLeadsAgainstNotrump"},
      {133, "*...\t; KQT9+ m_aChosenUnbidOpeningLeadsAgainstSuit"},
      {198, "..*\t; HHx m_aChosenUnbidOpeningLeadsAgainstSuit"},
      {199, "..*\t; xxx m_aChosenPdSuitOpeningLeadsAgainstSuit"},
      {203, ".*.\t; AKx+ m_aChosenPdSuitOpeningLeadsAgainstSuit"},
      {208, ".*.\t; AKx+ m_aChosenBothSuitOpeningLeadsAgainstSuit"},
      {209, "yes\t; kSpecialOpeningLeadAgainstNTSecondFrom10xxxForSwitch"},
      {212, "no\t; kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger"},
      {213, "..*.\t; AJTx+ m_aChosenUnbidLaterLeadsAgainstNotrump"},
      {225, ".*\t; KQ m_aChosenUnbidLaterLeadsAgainstSuit"},
      {226, "yes\t; kSpecialLaterLeadAgainstSuitConsiderLowToCross"},
      {232, "yes\t; kThirdHandAceThenKingFromAKBare"},
      {257, "yes\t; kThirdHandPdAceAgainstNTCountIfNotHonorDrop"},
      {266, "no\t; kSuitPreferenceTrumpWhenCountKnown"},
      {272, "yes\t; kDiscardingOpeningLeadSuitAgainstNTDiscourages"},
      {291, "yes\t; kDiscardingPreferDiscouragingInDummyWeakerSuit"},
      {298, "no\t; kGeneralCaseConsiderCountKnownIfDeclarerShownFourPlus"},
      {300, "no\t; kGeneralCaseForceConformationToOldSignalingCode"},
      {301, "4096\t; m_weakestSufficientHoldingHeadedByAceForEncouragingDiscard"},
      {303, "8191\t; m_weakestSufficientHoldingHeadedByQueenForEncouragingDiscard"},
      {304, "1\t; m_primaryPartnersLead"},
      {314, "2\t; m_trumpParityWhenLeading"},
      {318, "1024\t; m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal"},
      {319, "0\t; m_computerOpponent"},
  };
  for (const Line& l : want) EXPECT_EQ(lines[l.number - 1], l.text) << "line " << l.number;
}

TEST(NewSignalsSection, NegativeSettingsAreWrittenWithTheirSign) {
  sPairProfile p;
  p.m_signalParameters.m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard = -12;
  EXPECT_EQ(SplitCrLf(NewSignalsText(p))[301], "-12\t; m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard");
}

// Seed 0 stands for the default profile and the other seeds for random ones, so both the usual
// values and unusual ones make the round trip.
TEST(NewSignalsSection, WriteThenReadGivesTheSameChoices) {
  for (uint32_t seed = 0; seed <= 60; ++seed) {
    const sPairProfile source = seed == 0 ? sPairProfile() : RandomValidProfile(seed);
    // The target starts with different random choices, so a field the reader skipped would keep a
    // stale value and most likely show up in the comparison.
    sPairProfile target = RandomValidProfile(seed + 500);
    ASSERT_TRUE(ReadNewSignals(target, NewSignalsText(source))) << seed;
    EXPECT_TRUE(SameNewSignals(source, target)) << seed << "\n" << Describe(ChangedEntries(source, target));
    // Line feeds alone read the same.
    std::string lf = NewSignalsText(source);
    // Erases one character at each match, the CR, and leaves the LF. The loop ends when no CR LF
    // pair is left.
    for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
    sPairProfile fromLf;
    ASSERT_TRUE(ReadNewSignals(fromLf, lf)) << seed;
    EXPECT_TRUE(SameNewSignals(source, fromLf)) << seed;
  }
}

// Each case replaces one line of a written section (line numbers from 1, the version line).
TEST(NewSignalsSection, DamagedLinesAreRefusedAndChangeNothing) {
  // The line field counts from 1 and is turned into an index when the line is replaced; accepted
  // is the result the reader must return.
  struct Case {
    const char* what;
    int line;
    const char* text;
    bool accepted;
  };
  // The cases fix how strict each kind of line is. The version needs only its first six characters
  // to match, a chosen lead needs a valid mark for each card of its pattern, and a flag is judged
  // by a lower-case yes or no at its start; text after that is ignored. Settings must be numbers
  // that fit an int, and those with a range must lie in it, such as 0 to 11 for the computer
  // opponent.
  const Case cases[] = {
      {"version alone", 1, "090721", true},
      {"version followed by other text", 1, "090721xyz", true},
      {"five-character version", 1, "09072", false},
      {"another version", 1, "090722\t; signal choices file version", false},
      {"empty version line", 1, "", false},
      {"chosen lead with extra characters", 60, "*..anything", true},  // AKJ, minimum length 3
      {"chosen lead shorter than its pattern", 60, "*.", false},
      {"chosen lead with another mark", 60, "*x.", false},
      {"empty chosen-lead line", 2, "", false},
      {"flag without a comment", 209, "yes", true},
      {"flag beginning with no", 209, "nothing", true},
      {"flag in another case", 209, "Yes", false},
      {"empty flag line", 232, "", false},
      {"setting that is no number", 304, "abc\t; m_primaryPartnersLead", false},
      {"computer opponent 11", 319, "11\t; m_computerOpponent", true},
      {"computer opponent 12", 319, "12\t; m_computerOpponent", false},
      {"computer opponent -1", 319, "-1\t; m_computerOpponent", false},
      {"primary discard 6", 307, "6\t; m_primaryDiscard", true},
      {"primary discard 7", 307, "7\t; m_primaryDiscard", false},
      {"unchecked setting negative", 301, "-5\t; m_weakestSufficientHoldingHeadedByAceForEncouragingDiscard", true},
      {"unchecked dummy rank", 318, "99999\t; m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal", true},
      {"setting too large for an int", 301, "99999999999\t; m_weakest", false},
  };
  const sPairProfile source = RandomValidProfile(21);
  const std::vector<std::string> lines = SplitCrLf(NewSignalsText(source));
  for (const Case& c : cases) {
    std::vector<std::string> damaged = lines;
    damaged[c.line - 1] = c.text;
    // Source and target come from different seeds, so if the reader stored values as it went and
    // then met the bad line, the lines before it would already have altered the target.
    sPairProfile target = RandomValidProfile(22);
    const sPairProfile before = target;
    const bool read = ReadNewSignals(target, Join(damaged));
    EXPECT_EQ(read, c.accepted) << c.what;
    // Only refused reads are compared with the earlier state. What an accepted variant stores is
    // checked in ReadValuesOfAcceptedVariants.
    if (!read) {
      EXPECT_TRUE(SameNewSignals(target, before)) << c.what;
    }
  }
}

TEST(NewSignalsSection, ReadValuesOfAcceptedVariants) {
  const std::vector<std::string> lines = SplitCrLf(NewSignalsText(sPairProfile()));
  std::vector<std::string> v = lines;
  v[59] = "*..anything";          // AKJ, by default the second highest
  v[208] = "nothing";             // a special opening lead
  // Inserting before index 303 puts the blank line just ahead of m_primaryPartnersLead, the fourth
  // setting. Blank lines are tolerated only in this part: among the chosen leads and the flags an
  // empty line is refused.
  v.insert(v.begin() + 303, "");  // an empty line among the settings is skipped
  sPairProfile p;
  ASSERT_TRUE(ReadNewSignals(p, Join(v)));
  // The star in first place gives 4096, whereas the default for AKJ is the second card, 2048, so
  // the value must have come from the altered line.
  EXPECT_EQ(Entry(p, kChosenUnbidOpeningVsNT, "AKJ"), 4096);
  EXPECT_FALSE(p.m_aSpecialOpeningLeads[0]);
  EXPECT_EQ(p.m_signalParameters.m_primaryPartnersLead, 1);
}

TEST(NewSignalsSection, TruncatedSectionIsRefused) {
  const std::string text = NewSignalsText(RandomValidProfile(5));
  // The cuts leave nothing, half a version number, a third and a half of the section, and all but
  // the end. The last line takes 24 or 25 characters with its CR LF, so dropping 30 removes the
  // final setting entirely and clips only the comment of the one before it.
  for (std::size_t keep : {std::size_t{0}, std::size_t{3}, text.size() / 3, text.size() / 2, text.size() - 30}) {
    sPairProfile p;
    const sPairProfile before = p;
    EXPECT_FALSE(ReadNewSignals(p, text.substr(0, keep))) << keep;
    EXPECT_TRUE(SameNewSignals(p, before)) << keep;
  }
}

TEST(NewSignalsSection, AThrowingStreamGivesFalse) {
  std::istringstream in(NewSignalsText(sPairProfile()).substr(0, 200));
  // With this mask, running out of input throws std::ios_base::failure instead of just setting
  // failbit. The reader has to catch it and return false; an exception that escaped would fail the
  // test.
  in.exceptions(std::ios::failbit | std::ios::badbit);
  sPairProfile p;
  EXPECT_FALSE(p.mReadNewSignals(in));
}

TEST(RestOfProfileSection, Layout) {
  sPairProfile p;
  p.m_overcallingRiskiness = -2;
  p.m_openingRiskiness = 1;
  p.m_aOldLeadsAgainstSuit[29] = 2;
  p.m_aOldLeadsAgainstNotrump[30] = 1;
  p.m_aOldSignalChoices[13] = 7;
  const std::vector<std::string> lines = SplitCrLf(RestOfProfileText(p));
  ASSERT_EQ(lines.size(), 80u);
  struct Line {
    int number;
    const char* text;
  };
  const Line want[] = {
      {1, "#START_REST_OF_PROFILE"},
      {2, "-2\t; overcalling Riskiness"},
      {3, "0\t; preempting Riskiness"},
      {4, "1\t; opening Riskiness"},
      {5, "0\t; AGAINST_SUIT_XX"},
      {13, "0\t; AGAINST_SUIT_KQX"},
      {34, "2\t; AGAINST_SUIT_98X"},
      {35, "0\t; AGAINST_NT_XX"},
      {46, "0\t; AGAINST_NT_AJTX"},
      {65, "1\t; AGAINST_NT_98X"},
      {66, "0\t; GENERAL_AGAINST_NT"},
      {78, "0\t; GENERAL_ALLOW_DECEPTIVE_SIGNALS"},
      {79, "7\t; GENERAL_COMPUTER_OPPONENT"},
      {80, "#END_REST_OF_PROFILE"},
  };
  for (const Line& l : want) EXPECT_EQ(lines[l.number - 1], l.text) << "line " << l.number;
}

// The reader takes the number at the start of the line and ignores what follows. A line with no
// number counts as 0, and only a number that does not fit an int makes the read fail. Range is not
// judged here, so even the smallest int is stored although riskiness may run only from -2 to 2.
TEST(RestOfProfileSection, ValueLinesAreReadByTheirLeadingNumber) {
  struct Case {
    const char* what;
    const char* text;
    bool read;
    int value;
  };
  // The smallest int is spelled -2147483647 - 1 because 2147483648 does not fit an int, and C++
  // has no negative literals.
  const Case cases[] = {
      {"a negative value", "-2\t; overcalling Riskiness", true, -2},
      {"blanks around the value", "   1  \t; overcalling Riskiness", true, 1},
      {"no number before the semicolon", "abc\t; overcalling Riskiness", true, 0},
      {"a line beginning with the semicolon", ";5", true, 0},
      {"no comment", "2", true, 2},
      {"an empty line", "", true, 0},
      {"a number with trailing text", "1x\t; overcalling Riskiness", true, 1},
      {"a number too large for an int", "99999999999\t; overcalling Riskiness", false, 0},
      {"the smallest int", "-2147483648", true, -2147483647 - 1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = SplitCrLf(RestOfProfileText(sPairProfile()));
    lines[1] = c.text;
    std::istringstream in(Join(lines));
    sPairProfile p;
    // 9 is none of the expected values, so it tells a field that was set to 0 from one that was
    // never written, and it must survive a refused read.
    p.m_overcallingRiskiness = 9;
    EXPECT_EQ(p.mReadRestOfProfile(in), c.read) << c.what;
    EXPECT_EQ(p.m_overcallingRiskiness, c.read ? c.value : 9) << c.what;
  }
}

TEST(RestOfProfileSection, WriteThenReadAndDamagedSections) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    const sPairProfile source = RandomValidProfile(seed);
    // The text ahead of the marker shows that the reader looks for #START_REST_OF_PROFILE and does
    // not expect it on the first line.
    std::string text = "earlier lines\r\n" + RestOfProfileText(source);
    sPairProfile target;
    std::istringstream in(text);
    ASSERT_TRUE(target.mReadRestOfProfile(in)) << seed;
    EXPECT_EQ(target.m_aOldLeadsAgainstNotrump, source.m_aOldLeadsAgainstNotrump);
    EXPECT_EQ(target.m_aOldLeadsAgainstSuit, source.m_aOldLeadsAgainstSuit);
    EXPECT_EQ(target.m_aOldSignalChoices, source.m_aOldSignalChoices);
    EXPECT_EQ(target.m_preemptingRiskiness, source.m_preemptingRiskiness);
  }
  const std::string text = RestOfProfileText(RandomValidProfile(2));
  // The three damaged texts have no start marker, stop halfway, or stop just before the last
  // value. For the third, rfind steps back to the line feed ahead of GENERAL_COMPUTER_OPPONENT and
  // the + 1 keeps it, so the text ends in a complete line but lacks one value and the end marker.
  for (const std::string& damaged : {std::string("no marker at all\r\n"), text.substr(0, text.size() / 2),
                                     text.substr(0, text.rfind('\n', text.find("GENERAL_COMPUTER_OPPONENT")) + 1)}) {
    // The profile starts with values of its own, so the checks below show that values read before
    // the damage was found are not stored.
    sPairProfile p = RandomValidProfile(3);
    const sPairProfile before = p;
    std::istringstream in(damaged);
    EXPECT_FALSE(p.mReadRestOfProfile(in));
    EXPECT_EQ(p.m_aOldLeadsAgainstSuit, before.m_aOldLeadsAgainstSuit);
    EXPECT_EQ(p.m_overcallingRiskiness, before.m_overcallingRiskiness);
  }
}

TEST(PairProfileSections, WholeFileLayout) {
  const std::string text = WholeText(sPairProfile());
  const std::vector<std::string> lines = SplitCrLf(text);
  // Gives the index from 0 of the first line equal to the marker, or -1 when there is none.
  auto at = [&](const char* marker) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == marker) return static_cast<int>(i);
    return -1;
  };
  const int endConventions = at("#END_BIDDING_CONVENTIONS");
  const int rest = at("#START_REST_OF_PROFILE");
  const int endRest = at("#END_REST_OF_PROFILE");
  const int signals = at("#START_NEW_SIGNALS");
  // These two stop the test if a marker is missing or out of order, since lines[rest - 1] below
  // would otherwise index before the start of the vector.
  ASSERT_GE(endConventions, 0);
  ASSERT_GT(rest, endConventions);
  // The rest of the profile has 80 lines, so its markers stand 79 apart. Two blank lines follow,
  // then the new signals: a start marker, 319 lines and an end marker, 321 in all.
  EXPECT_EQ(endRest, rest + 79);
  EXPECT_EQ(signals, endRest + 3);
  EXPECT_EQ(lines[endRest + 1], "");
  EXPECT_EQ(lines[endRest + 2], "");
  EXPECT_EQ(lines[rest - 1], "");
  EXPECT_EQ(lines[signals + 1], "090721\t; signal choices file version");
  EXPECT_EQ(static_cast<int>(lines.size()), signals + 321);
  EXPECT_EQ(lines.back(), "#END_NEW_SIGNALS");
}

TEST(PairProfileSections, WriteThenReadGivesTheSameProfile) {
  for (uint32_t seed = 0; seed <= 40; ++seed) {
    sPairProfile source = seed == 0 ? sPairProfile() : RandomValidProfile(seed);
    if (seed % 3 == 1) source.m_biddingConventions.mSetConvention(1, 14, false);  // strong twos
    sPairProfile target = RandomValidProfile(seed + 77);
    // None of these fields is compared by SameFileContents. A load clears the random-calls,
    // special and trace fields, while the levels must keep the 2 set here.
    target.m_randomCalls = true;
    target.m_specialFlag = true;
    target.m_specialCode = 1161;
    target.m_trace = true;
    target.m_levels.mSetAll(2);
    std::istringstream in(WholeText(source));
    const sProfileSectionsResult r = ReadPairProfileSections(in, target);
    ASSERT_EQ(r.m_status, kProfileSectionsRead) << seed;
    EXPECT_FALSE(r.m_newSignalsUnreadable);
    EXPECT_FALSE(r.m_conventionsReplacedByDefaults);
    EXPECT_TRUE(SameFileContents(source, target)) << seed << "\n" << Describe(ChangedEntries(source, target));
    EXPECT_FALSE(target.m_randomCalls);
    EXPECT_FALSE(target.m_specialFlag);
    EXPECT_EQ(target.m_specialCode, 0);
    EXPECT_FALSE(target.m_trace);
    EXPECT_EQ(target.m_levels.m_biddingLevel, 2) << "the levels live in the side's own file";
  }
}

TEST(PairProfileSections, DamagedFilesGiveTheirStatus) {
  const sPairProfile source = RandomValidProfile(9);
  const std::string text = WholeText(source);
  const std::size_t rest = text.find("#START_REST_OF_PROFILE");
  const std::size_t signals = text.find("#START_NEW_SIGNALS");
  // Replaces the whole line holding the first match of from, keeping its CR LF. The search starts
  // at the rest-of-profile marker, so a label that also occurs among the conventions cannot be
  // hit, and it is case-sensitive, so m_computerOpponent does not match GENERAL_COMPUTER_OPPONENT.
  auto replaceLine = [&](const std::string& from, const std::string& to) {
    std::string t = text;
    const std::size_t at = t.find(from, rest);
    EXPECT_NE(at, std::string::npos) << from;
    if (at == std::string::npos) return t;
    const std::size_t lineStart = t.rfind('\n', at) + 1;
    const std::size_t lineEnd = t.find("\r\n", at);
    return t.replace(lineStart, lineEnd - lineStart, to);
  };
  struct Case {
    const char* what;
    std::string text;
    int status;
    bool newSignalsUnreadable;
  };
  // A number that cannot be parsed, or a section cut short, gives kProfileReadError; numbers that
  // parse but break a rule, such as riskiness 3, give kProfileNotValid. Trouble in the new signals
  // never fails the load, it only sets m_newSignalsUnreadable, and a file that ends before that
  // section does not even set the flag.
  const Case cases[] = {
      {"ends before the rest of the profile", text.substr(0, rest), kProfileReadError, false},
      {"rest of the profile cut short", text.substr(0, rest + 300), kProfileReadError, false},
      {"riskiness out of range", replaceLine("overcalling Riskiness", "3\t; overcalling Riskiness"), kProfileNotValid,
       false},
      {"old lead position naming no card", replaceLine("AGAINST_NT_KQT9", "13\t; AGAINST_NT_KQT9"), kProfileNotValid,
       false},
      {"old lead position on a +", replaceLine("AGAINST_SUIT_KQX", "3\t; AGAINST_SUIT_KQX"), kProfileNotValid, false},
      {"old signal choice on ?", replaceLine("GENERAL_AGAINST_SUIT", "4\t; GENERAL_AGAINST_SUIT"), kProfileNotValid,
       false},
      {"a bad number in the rest of the profile", replaceLine("preempting Riskiness", "123456789012\t; x"),
       kProfileReadError, false},
      {"older layout without new signals", text.substr(0, signals), kProfileSectionsRead, false},
      {"damaged new signals", replaceLine("m_computerOpponent", "12\t; m_computerOpponent"), kProfileSectionsRead,
       true},
      {"new signals of another version", replaceLine("signal choices file version", "090101\t; x"),
       kProfileSectionsRead, true},
  };
  for (const Case& c : cases) {
    sPairProfile target = RandomValidProfile(10);
    const sPairProfile before = target;
    std::istringstream in(c.text);
    const sProfileSectionsResult r = ReadPairProfileSections(in, target);
    EXPECT_EQ(r.m_status, c.status) << c.what;
    EXPECT_EQ(r.m_newSignalsUnreadable, c.newSignalsUnreadable) << c.what;
    if (r.m_status != kProfileSectionsRead) {
      EXPECT_TRUE(SameFileContents(target, before)) << c.what << ": a failed load changes nothing";
    } else {
      // Without readable new signals the choices are those converted from the old ones.
      sPairProfile converted = source;
      // The expected choices are derived from the source, whose old signals are in the file, and
      // not from the target's earlier contents. The conversion overwrites the new signals in
      // place, hence the copy.
      converted.mSetNewSignalsBasedOnOldSignals();
      EXPECT_TRUE(SameNewSignals(target, converted)) << c.what;
    }
  }
}

TEST(PairProfileSections, RefusedConventionLineGivesTheDefaultConventions) {
  sPairProfile source;
  std::string text = WholeText(source);
  const std::size_t at = text.find("#END_BIDDING_CONVENTIONS");
  ASSERT_NE(at, std::string::npos);
  // The line goes in just ahead of the end marker, so it is still part of the conventions section.
  // One refused value discards the whole set of conventions but does not fail the load.
  text.insert(at, "TWO_LEVEL_OPENINGS\t\tNO_SUCH_VALUE\r\n");
  sPairProfile target;
  // Sets a convention beforehand, so the final comparison covers conventions that were in the
  // target before the load.
  target.m_biddingConventions.mSetConvention(1, 14, false);
  std::istringstream in(text);
  const sProfileSectionsResult r = ReadPairProfileSections(in, target);
  EXPECT_EQ(r.m_status, kProfileSectionsRead);
  EXPECT_TRUE(r.m_conventionsReplacedByDefaults);
  EXPECT_TRUE(target.m_biddingConventions == sBiddingConventions());
}

TEST(PairProfileSections, AThrowingStreamIsAReadError) {
  std::istringstream in(WholeText(sPairProfile()).substr(0, 3000));
  in.exceptions(std::ios::failbit | std::ios::badbit);
  sPairProfile p = RandomValidProfile(4);
  const sPairProfile before = p;
  const sProfileSectionsResult r = ReadPairProfileSections(in, p);
  // Any failing status will do here; what matters is that the exception does not escape and the
  // profile stays as it was.
  EXPECT_NE(r.m_status, kProfileSectionsRead);
  EXPECT_TRUE(SameFileContents(p, before));
}

TEST(PairProfileSections, ConventionsSectionWithoutItsEndMarkerDoesNotHideTheRest) {
  const sPairProfile source = RandomValidProfile(12);
  std::string text = WholeText(source);
  const std::size_t at = text.find("#END_BIDDING_CONVENTIONS\r\n");
  ASSERT_NE(at, std::string::npos);
  // Removes the marker together with its CR LF, so no blank line is left in its place. The reader
  // then has to recognise the start of the next section by itself.
  text.erase(at, std::string("#END_BIDDING_CONVENTIONS\r\n").size());
  sPairProfile target;
  std::istringstream in(text);
  EXPECT_EQ(ReadPairProfileSections(in, target).m_status, kProfileSectionsRead);
  EXPECT_TRUE(SameNewSignals(source, target));
  EXPECT_EQ(target.m_aOldSignalChoices, source.m_aOldSignalChoices);
}
