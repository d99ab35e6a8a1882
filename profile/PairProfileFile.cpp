// The rest-of-profile and new-signals sections of a pair-profile file. Writers end every line
// with the file's text line end; readers accept lines ended by CR LF or by LF alone.

#include <cctype>
#include <climits>
#include <istream>
#include <ostream>
#include <string>

#include "core/Names.h"
#include "core/StringTable.h"
#include "profile/ChosenLeadTables.h"
#include "profile/PairProfile.h"

namespace {

// Flag groups of the new-signals section, in file order, each with its enumerator names.
const char* const kSpecialOpeningLeadNames[4] = {"kSpecialOpeningLeadAgainstNTSecondFrom10xxxForSwitch",
                                                 "kSpecialOpeningLeadAgainstNTFourthFromxxxxxWithEntries",
                                                 "kSpecialOpeningLeadAgainstSuitKingFromAKxAtFiveLevelPlus",
                                                 "kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger"};
// An entry's position ties it to the flag of the same index in m_aSpecialLaterLeads, and the bound
// 6 fixes how many lines are written and read. The text itself is only a label that the reader
// never compares, so swapping two names would mislabel lines without moving any value.
const char* const kSpecialLaterLeadNames[6] = {
    "kSpecialLaterLeadAgainstSuitConsiderLowToCross", "kSpecialLaterLeadAgainstNTJackFromOriginalKQJ9",
    "kSpecialLaterLeadAgainstNTTenFromOriginalQJ108", "kSpecialLaterLeadTenFromOriginalQJ10PdEncourage",
    "kSpecialLaterLeadHighSpotToDiscourageReturn",    "kSpecialLaterLeadAlmostAnyRankIfAnyoneBareHonor"};
const char* const kThirdHandNames[26] = {"kThirdHandAceThenKingFromAKBare",
                                         "kThirdHandKingThenQueenFromKQBare",
                                         "kThirdHandLowestEqualFinessingAgainstDummy",
                                         "kThirdHandLowerThanDummyWinnerHighestAmongHonorSequence",
                                         "kThirdHandUnblockAgainstNTWithDoubletonHonorOnHonorLead",
                                         "kThirdHandDiscourageAgainstNTWithNoAKQJInEitherHand",
                                         "kThirdHandDiscourageWithThreeWorthlessCards",
                                         "kThirdHandEncourageAgainstSuitWithEntrylessAxxOnDoubletonLead",
                                         "kThirdHandLaterTricksReturnHigherOfTwo",
                                         "kThirdHandLaterTricksReturnTopOfHonorSequence",
                                         "kThirdHandLaterTricksReturnLowestOfThree",
                                         "kThirdHandLaterTricksReturnOriginalFourthOfFourOrMore",
                                         "kThirdHandBeforeDummyLowestEqualFinessingAgainstDeclarer",
                                         "kThirdHandLowerThanWinnerHighestAmongHonorSequence",
                                         "kThirdHandDropQueenAgainstSuitFromQJplusWhenPdAK",
                                         "kThirdHandDropQueenAgainstSuitFromQxWhenPdAKDummyJack",
                                         "kThirdHandDiscourageAgainstSuitFromQxxplusWhenPdAKDummyStrong",
                                         "kThirdHandDiscourageAgainstSuitFromxxWhenPdKQUnknownAJ",
                                         "kThirdHandDropJackAgainstSuitFromJ10plusWhenPdKQ",
                                         "kThirdHandGiveCountAgainstSuitWhenPdQueenFromAKQ",
                                         "kThirdHandDiscourageAgainstSuitFromXxWhenPdQJUnknownAK10",
                                         "kThirdHandDiscourageAgainstSuitFromXxWhenPdJ10UnknownAKQ",
                                         "kThirdHandCountToPdLeadWhenAttitudeKnown",
                                         "kThirdHandCountAgainstSuitWhenPdAKDummyQueenAtFiveLevelPlus",
                                         "kThirdHandJackFromKJxOrAJxAgainstSuitWhenPdAceOrKingDummyNoQueen",
                                         "kThirdHandPdAceAgainstNTCountIfNotHonorDrop"};
const char* const kSuitPreferenceNames[14] = {"kSuitPreferenceOpeningLeadWithLikelyRuff",
                                              "kSuitPreferenceWhenPartnerHasShownOut",
                                              "kSuitPreferenceWhenReturningPdDeducedSingletonLead",
                                              "kSuitPreferenceWhenThirdLeadInSuitPdDeducedDoubleton",
                                              "kSuitPreferenceThirdHandToPdDeducedSingletonLead",
                                              "kSuitPreferenceThirdHandToPdLeadWhenAttitudeCountKnown",
                                              "kSuitPreferenceThirdHandToPdLeadWhenKnownSixOrMore",
                                              "kSuitPreferenceThirdHandWhenPdAKDummySingleton",
                                              "kSuitPreferenceTrumpWhenCountKnown",
                                              "kSuitPreferenceOpeningLeaderSecondTrickAfterWinningFirstTrickAK",
                                              "kSuitPreferenceClearingSuitAgainstNT",
                                              "kSuitPreferenceOpeningLeadSpotFromKnownSevenOrMore",
                                              "kSuitPreferenceLeadingSuitToLikelyPdRuff",
                                              "kSuitPreferenceMiddleCardWhenApplicableWithNoPreference"};
const char* const kDiscardingNames[20] = {"kDiscardingOpeningLeadSuitAgainstNTDiscourages",
                                          "kDiscardingHighestEqualSpotCardToSignal",
                                          "kDiscardingHighestFromFourHonorSequence",
                                          "kDiscardingWithoutHonorInDummyStrongSuitGiveCount",
                                          "kDiscardingAgainstNTPreferSecondSuitIfFirstAmbiguous",
                                          "kDiscardingPreferPreviouslyDiscardedSuits",
                                          "kDiscardingSuitLedByPartnerGiveCount",
                                          "kDiscardingRuleOfElevenAgainstNTMissingHonorInPdSuit",
                                          "kDiscardingPreferUnledSuits",
                                          "kDiscardingPreferPartnerVoidSuits",
                                          "kDiscardingAvoidShortSuitsWithOpponentStrength",
                                          "kDiscardingAgainstSuitDiscourageForContinuationEvenWithEncouragement",
                                          "kDiscardingAlreadyDiscardedSuitIsPresentCount",
                                          "kDiscardingSuitYouAlreadyLedIsPresentCount",
                                          "kDiscardingSuitPdAlreadyLedIsPresentCount",
                                          "kDiscardingAgainstSuitEncourageWithDoubletonForRuff",
                                          "kDiscardingPreferFourHonorSequence",
                                          "kDiscardingAgainstNTPreferThreeSpotsInPartnerOpeningLeadSuit",
                                          "kDiscardingPreferSuitWithKnownLength",
                                          "kDiscardingPreferDiscouragingInDummyWeakerSuit"};
const char* const kGeneralCaseNames[9] = {"kGeneralCaseDiscourageForSwitchEvenWithEncouragingHolding",
                                          "kGeneralCaseEncourageForContinuationEvenWithDiscouragingHolding",
                                          "kGeneralCaseHighestEqualSpotCardToSignal",
                                          "kGeneralCaseDeclarerVoidHighestOfEquivalentCards",
                                          "kGeneralCasePdVoidLowestOfWinners",
                                          "kGeneralCaseFourthLosingPdShownOutOthersNowVoidPlayHighest",
                                          "kGeneralCaseConsiderCountKnownIfDeclarerShownFourPlus",
                                          "kGeneralCaseAllowDeceptiveSignals",
                                          "kGeneralCaseForceConformationToOldSignalingCode"};

// String-table ids of the old-style item names, the rest-of-profile comments.
constexpr unsigned kOldLeadsAgainstSuitNameId = 5001;
// Item i takes the id of its table's base plus i. The bases lie 200 apart, so a table of more than
// 200 items would run into the names of the next one.
constexpr unsigned kOldLeadsAgainstNotrumpNameId = 5201;
constexpr unsigned kOldSignalChoicesNameId = 5401;
// The 3 stands for the overcalling, preempting and opening riskiness lines that come before the
// three tables. mReadRestOfProfile reads exactly this many lines after the start marker, so
// mWriteRestOfProfile must put out the same number.
constexpr int kRestOfProfileValueLines =
    3 + kOldLeadsAgainstSuitCount + kOldLeadsAgainstNotrumpCount + kOldSignalChoicesCount;

// One line without its line end; a carriage return before the line feed is dropped.
bool readLine(std::istream& in, std::string& line) {
  // A last line without a line end still counts as a line; false comes only when nothing is left
  // to read or the stream has failed.
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// Mark p, counted from the left, shows bit 12 - p of the entry, so the first card of a holding is
// bit 12 (4096). Entry 2560 is 2048 + 512, bits 11 and 9, and with length 4 it comes out as
// ".*.*". Bits below the last mark are not written and so are lost on a round trip. The length
// must not exceed 13, or the shift count would turn negative.
void writeMarks(std::ostream& out, int entry, int length) {
  for (int p = 0; p < length; ++p) out << (((entry >> (12 - p)) & 1) != 0 ? '*' : '.');
}

// A row carries no index, so the order of the key patterns is part of the file format: readTable
// assigns rows by position alone. The pattern's minLength sets the number of marks, and the text
// after the tab is there for people.
void writeTable(std::ostream& out, const sPairProfile& profile, int table) {
  for (int i = 0; i < ChosenLeadTableSize(table); ++i) {
    const HoldingSpec& key = ChosenLeadKeyPattern(table, i);
    std::string label;
    HoldingPatternText(key, label);
    writeMarks(out, ChosenLeadEntry(profile, table, i), key.minLength);
    out << "\t; " << label << ' ' << ChosenLeadFieldName(table) << kProfileLineEnd;
  }
}

// N is deduced from the name array, which therefore sets the number of lines; the flag array must
// hold at least N elements. Writer and reader stay in step because both are given the same name
// array for a group.
template <class Flags, int N>
void writeFlags(std::ostream& out, const Flags& flags, const char* const (&names)[N]) {
  for (int i = 0; i < N; ++i) out << (flags[i] ? "yes" : "no") << "\t; " << names[i] << kProfileLineEnd;
}

// Rows are stored as they are read, so a false return can leave the first rows of the table
// already replaced. The caller must pass a profile it can throw away.
bool readTable(std::istream& in, sPairProfile& scratch, int table) {
  std::string line;
  for (int i = 0; i < ChosenLeadTableSize(table); ++i) {
    const int length = ChosenLeadKeyPattern(table, i).minLength;
    if (!readLine(in, line)) return false;
    // The row may be longer than the pattern, since the label follows the marks, but a shorter one
    // is refused so that line[p] below stays inside the string.
    if (length < 0 || line.size() < static_cast<std::size_t>(length)) return false;
    int entry = 0;
    // The limit of 13 keeps the shift count from going below 0. Mark 2 in "..*" gives 1 << 10,
    // which is 1024.
    for (int p = 0; p < length && p < 13; ++p) {
      // Anything but the two marks ends the read. This also catches a row written for a shorter
      // pattern, because its tab then falls where a mark is expected.
      if (line[p] == '*')
        entry |= 1 << (12 - p);
      else if (line[p] != '.')
        return false;
    }
    // The entry is rebuilt from the marks alone, so nothing of the scratch profile's earlier value
    // survives, and bits past the pattern's length become 0.
    ChosenLeadEntry(scratch, table, i) = entry;
  }
  return true;
}

// The name array is passed only so that N can be deduced from it; the labels in the file are not
// looked at. As in readTable, flags before a bad line are already changed when this returns false.
template <class Flags, int N>
bool readFlags(std::istream& in, Flags& flags, const char* const (&)[N]) {
  std::string line;
  for (int i = 0; i < N; ++i) {
    if (!readLine(in, line)) return false;
    // Only the start of the line counts, as a tab and the label follow the word. The test is
    // case-sensitive, and an empty or too short line matches neither word and is refused.
    if (line.compare(0, 3, "yes") == 0)
      flags[i] = true;
    else if (line.compare(0, 2, "no") == 0)
      flags[i] = false;
    else
      return false;
  }
  return true;
}

// The value of a rest-of-profile line: the text before its first ';' (unless the line begins
// with it), trimmed, read as a decimal integer; text that is no number gives 0. False when the
// number does not fit an int.
bool restOfProfileValue(const std::string& line, int& value) {
  std::string text = line;
  const std::size_t semicolon = text.find(';');
  // With "12\t; opening Riskiness" this leaves "12\t", which reads as 12. A line that begins with
  // ';' is left whole, and having no digit at its start it gives 0.
  if (semicolon != std::string::npos && semicolon != 0) text.resize(semicolon);
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  // At most one sign is taken, and the digits must follow it directly: "- 5" finds no digit after
  // the sign and gives 0.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long magnitude = 0;
  bool digits = false;
  // Reading stops at the first character that is no digit, so "12abc" gives 12 and is not an
  // error.
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    digits = true;
    magnitude = magnitude * 10 + (text[i] - '0');
    // One more than INT_MAX is let through because INT_MIN has that magnitude. Leaving the loop
    // here also keeps the long long from overflowing on a long run of digits.
    if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (!digits) {
    value = 0;
    return true;
  }
  const long long signedValue = negative ? -magnitude : magnitude;
  // The sign is known now, so with a 32-bit int 2147483648 is refused while -2147483648 is
  // accepted.
  if (signedValue > INT_MAX || signedValue < INT_MIN) return false;
  value = static_cast<int>(signedValue);
  return true;
}

}  // namespace

// Values are recognised by their position alone, so the order of these calls is the file format
// and must match mReadNewSignals step by step. The start and end markers are not written here;
// WritePairProfileSections puts them around the section.
void sPairProfile::mWriteNewSignals(std::ostream& out) const {
  out << kSignalChoicesFileVersion << "\t; signal choices file version" << kProfileLineEnd;
  // The loop relies on the opening-lead tables having consecutive numbers with these two at the
  // ends. The later-lead tables are written separately because the special opening flags come
  // between.
  for (int t = kChosenUnbidOpeningVsNT; t <= kChosenBothSuitOpeningVsSuit; ++t) writeTable(out, *this, t);
  writeFlags(out, m_aSpecialOpeningLeads, kSpecialOpeningLeadNames);
  writeTable(out, *this, kChosenUnbidLaterVsNT);
  writeTable(out, *this, kChosenUnbidLaterVsSuit);
  writeFlags(out, m_aSpecialLaterLeads, kSpecialLaterLeadNames);
  writeFlags(out, m_aThirdHandPlay, kThirdHandNames);
  writeFlags(out, m_aSuitPreference, kSuitPreferenceNames);
  writeFlags(out, m_aDiscarding, kDiscardingNames);
  writeFlags(out, m_aGeneralCase, kGeneralCaseNames);
  for (const sSignalParameterInfo& info : kSignalParameterInfo)
    out << m_signalParameters.*info.m_member << "\t; " << info.m_name << kProfileLineEnd;
}

// The stream must stand just after the start marker, as the version line is expected first. On
// false the profile keeps the choices it had, which in ReadPairProfileSections are those converted
// from the old-style ones. The end marker is left unread.
bool sPairProfile::mReadNewSignals(std::istream& in) {
  try {
    std::string line;
    if (!readLine(in, line)) return false;
    // The comment follows the version on the same line, so only the start of the line is compared.
    if (line.compare(0, kSignalChoicesFileVersion.size(), kSignalChoicesFileVersion) != 0 ||
        line.size() < kSignalChoicesFileVersion.size())
      return false;
    // Everything goes into a scratch copy; the profile changes only once the whole section is read.
    sPairProfile scratch(*this);
    for (int t = kChosenUnbidOpeningVsNT; t <= kChosenBothSuitOpeningVsSuit; ++t)
      if (!readTable(in, scratch, t)) return false;
    if (!readFlags(in, scratch.m_aSpecialOpeningLeads, kSpecialOpeningLeadNames)) return false;
    if (!readTable(in, scratch, kChosenUnbidLaterVsNT)) return false;
    if (!readTable(in, scratch, kChosenUnbidLaterVsSuit)) return false;
    if (!readFlags(in, scratch.m_aSpecialLaterLeads, kSpecialLaterLeadNames)) return false;
    if (!readFlags(in, scratch.m_aThirdHandPlay, kThirdHandNames)) return false;
    if (!readFlags(in, scratch.m_aSuitPreference, kSuitPreferenceNames)) return false;
    if (!readFlags(in, scratch.m_aDiscarding, kDiscardingNames)) return false;
    if (!readFlags(in, scratch.m_aGeneralCase, kGeneralCaseNames)) return false;
    for (const sSignalParameterInfo& info : kSignalParameterInfo) {
      int32_t value = 0;
      // Unlike the line-based reads above, this skips white space, including empty lines, before
      // the number. A number too large for the type fails the stream and ends the read.
      if (!(in >> value)) return false;
      // Both limits are allowed values; a parameter whose m_checked is not set is taken whatever
      // its size.
      if (info.m_checked && (value < info.m_min || value > info.m_max)) return false;
      scratch.m_signalParameters.*info.m_member = value;
      // The rest of the line, with its label, must be consumed, or the next number would be looked
      // for in the label text. The call fails when nothing at all follows the number, so even the
      // last value needs a line end or label after it.
      if (!std::getline(in, line)) return false;
    }
    CopyNewSignalChoices(*this, scratch);
    return true;
  } catch (...) {
    // A stream set to throw, or memory running out: the profile is unchanged either way.
    return false;
  }
}

// The order of the values here must match the order in which mReadRestOfProfile hands them out.
// The labels come from the string table and may contain ';', since the reader cuts at the first
// one, but a line break in a label would shift every value after it.
void sPairProfile::mWriteRestOfProfile(std::ostream& out) const {
  out << "#START_REST_OF_PROFILE" << kProfileLineEnd;
  out << m_overcallingRiskiness << "\t; overcalling Riskiness" << kProfileLineEnd;
  out << m_preemptingRiskiness << "\t; preempting Riskiness" << kProfileLineEnd;
  out << m_openingRiskiness << "\t; opening Riskiness" << kProfileLineEnd;
  for (int i = 0; i < kOldLeadsAgainstSuitCount; ++i)
    out << m_aOldLeadsAgainstSuit[i] << "\t; " << LoadResourceString(kOldLeadsAgainstSuitNameId + i) << kProfileLineEnd;
  for (int i = 0; i < kOldLeadsAgainstNotrumpCount; ++i)
    out << m_aOldLeadsAgainstNotrump[i] << "\t; " << LoadResourceString(kOldLeadsAgainstNotrumpNameId + i)
        << kProfileLineEnd;
  for (int i = 0; i < kOldSignalChoicesCount; ++i)
    out << m_aOldSignalChoices[i] << "\t; " << LoadResourceString(kOldSignalChoicesNameId + i) << kProfileLineEnd;
  out << "#END_REST_OF_PROFILE" << kProfileLineEnd;
}

// Lines before the start marker are skipped, so the stream may begin with other sections, and the
// marker may stand anywhere in its line. The end marker stays in the stream;
// ReadPairProfileSections passes over it while searching for the next section.
bool sPairProfile::mReadRestOfProfile(std::istream& in) {
  try {
    std::string line;
    do {
      if (!readLine(in, line)) return false;
    } while (line.find("#START_REST_OF_PROFILE") == std::string::npos);
    // All values are gathered here before any member is assigned, so a missing line or a number
    // out of range leaves the profile as it was.
    int values[kRestOfProfileValueLines];
    for (int& v : values) {
      if (!readLine(in, line)) return false;
      if (!restOfProfileValue(line, v)) return false;
    }
    // The index k runs on through all the assignments: the suit leads start at values[3] and the
    // notrump leads at values[3 + kOldLeadsAgainstSuitCount]. A new value needs its place here, in
    // the writer and in kRestOfProfileValueLines.
    int k = 0;
    m_overcallingRiskiness = values[k++];
    m_preemptingRiskiness = values[k++];
    m_openingRiskiness = values[k++];
    for (int i = 0; i < kOldLeadsAgainstSuitCount; ++i) m_aOldLeadsAgainstSuit[i] = values[k++];
    for (int i = 0; i < kOldLeadsAgainstNotrumpCount; ++i) m_aOldLeadsAgainstNotrump[i] = values[k++];
    for (int i = 0; i < kOldSignalChoicesCount; ++i) m_aOldSignalChoices[i] = values[k++];
    return true;
  } catch (...) {
    // Reading is finished before the first member is assigned, so an exception from the stream or
    // from a growing string leaves the profile unchanged.
    return false;
  }
}
