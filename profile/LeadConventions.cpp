// The named lead conventions of a pair profile. None is a stored setting: a partnership plays one
// when its chosen-lead tables hold that convention's cards, so each test walks the convention's
// rule list over the tables and each turn-on writes the cards in.

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "profile/LeadConventionRules.h"
#include "profile/PairProfile.h"

namespace {

// Resolves label-based rule lists into rules addressed by table and index, then reads or writes
// chosen-lead entries through them. Each public method fetches its cached list and hands it, with
// its own name, to rulesHold for a test or applyRules for a turn-on. A label absent from its key
// table travels along as index -1 and raises std::out_of_range once that rule is reached. The
// lowest leads against notrump also depend on a special-lead flag.
struct sResolvedRule {
  int m_table;
  int m_index;  // -1: the pattern is not in its key table
  eLeadRuleKind m_kind;
  int m_value;
  int m_replacement;
  const char* m_lengthPattern;
};

// Flattens the groups into one rule per label, in list order; a group naming three patterns gives
// three rules with the same kind and values. The order counts, because applyRules lets a later
// rule see what an earlier one wrote.
std::vector<sResolvedRule> resolve(const sLeadRuleList& list) {
  std::vector<sResolvedRule> rules;
  for (int g = 0; g < list.m_count; ++g) {
    const sLeadRuleGroup& group = list.m_groups[g];
    const char* p = group.m_patterns;
    while (*p != '\0') {
      while (*p == ' ') ++p;
      const char* end = p;
      while (*end != '\0' && *end != ' ') ++end;
      // Blanks after the last label leave p on the terminator; stopping here avoids looking up an
      // empty label and adding a rule for it.
      if (end == p) break;
      const std::string label(p, end);
      rules.push_back({group.m_table, FindChosenLeadPatternByLabel(group.m_table, label.c_str()), group.m_kind,
                       group.m_value, group.m_replacement, group.m_lengthPattern});
      p = end;
    }
  }
  return rules;
}

// The honour-count pattern whose entry gives the length card: one honour in five or more cards,
// or in exactly four.
int lengthPatternIndex(int table, const char* label, const char* operation) {
  const bool longSuit = std::strcmp(label, "Hxxxx+") == 0;
  // The last two arguments bound the length: 5 to 13 cards for the long form, exactly 4 otherwise.
  const HoldingSpec pattern(1, 0, 0, 1, longSuit ? 5 : 4, longSuit ? 13 : 4);
  const int index = FindChosenLeadPattern(table, pattern);
  if (index < 0) throw std::out_of_range(operation);
  return index;
}

using TRules = std::vector<sResolvedRule>;

// Stops at the first rule that fails, so an unknown pattern further down does not throw in that
// case; an empty list holds. A length-card rule is tested as a plain exclusion, whichever length
// card stands in the entry.
bool rulesHold(const sPairProfile& profile, const TRules& rules, const char* operation) {
  for (const sResolvedRule& r : rules) {
    if (r.m_index < 0) throw std::out_of_range(operation);
    const int entry = ChosenLeadEntry(profile, r.m_table, r.m_index);
    // The whole mask must match: an entry of 5120 (4096 + 1024) fails a rule whose value is 4096.
    if (r.m_kind == eLeadRuleKind::kExact) {
      if (entry != r.m_value) return false;
    } else if ((entry & r.m_value) != 0) {
      // One shared position is enough: 2560 (2048 + 512) fails an exclusion of 2048.
      return false;
    }
  }
  return true;
}

// Writes straight into the profile without rollback: if a missing pattern throws, the changes of
// earlier rules stay. A length-card rule copies from the honour pattern as it stands at that
// moment, so a later change there does not carry over.
void applyRules(sPairProfile& profile, const TRules& rules, const char* operation) {
  for (const sResolvedRule& r : rules) {
    if (r.m_index < 0) throw std::out_of_range(operation);
    int& entry = ChosenLeadEntry(profile, r.m_table, r.m_index);
    switch (r.m_kind) {
      case eLeadRuleKind::kExact:
        entry = r.m_value;
        break;
      case eLeadRuleKind::kExclude:
        // With 2048 excluded and 1024 as replacement, 2560 becomes 512 + 1024 = 1536. An entry
        // without an excluded position does not gain the replacement.
        if ((entry & r.m_value) != 0) entry = (entry & ~r.m_value) | r.m_replacement;
        break;
      case eLeadRuleKind::kLengthCard:
        if ((entry & r.m_value) != 0) {
          entry &= ~r.m_value;
          // The card of whichever length-lead convention the table holds on the honour pattern.
          const int length =
              ChosenLeadEntry(profile, r.m_table, lengthPatternIndex(r.m_table, r.m_lengthPattern, operation));
          // 256 is the fifth highest card, 512 the fourth and 1024 the third. The fifth is
          // considered for the long form alone, as four cards have no fifth. The third is the
          // fallback whatever else the honour entry holds. With 512 there, an entry of 2048
          // becomes 512.
          const bool longSuit = std::strcmp(r.m_lengthPattern, "Hxxxx+") == 0;
          if (longSuit && (length & 256) != 0)
            entry |= 256;
          else if ((length & 512) != 0)
            entry |= 512;
          else
            entry |= 1024;
        }
        break;
    }
  }
}

// Each list is resolved against the key tables once, on first use; neither ever changes.
const TRules& rulesJournalistLeadsVsSuit() {
  // A function-local static is initialised once even under concurrent first calls; should resolve
  // throw, the next call tries again.
  static const TRules rules = resolve(kJournalistLeadsVsSuit);
  return rules;
}
const TRules& rulesJournalistLeadsVsNT() {
  static const TRules rules = resolve(kJournalistLeadsVsNT);
  return rules;
}
const TRules& rulesRusinowLeadsVsSuit() {
  static const TRules rules = resolve(kRusinowLeadsVsSuit);
  return rules;
}
const TRules& rulesZeroOrTwoHigherLeadsVsSuit() {
  static const TRules rules = resolve(kZeroOrTwoHigherLeadsVsSuit);
  return rules;
}
const TRules& rulesZeroOrTwoHigherLeadsVsNT() {
  static const TRules rules = resolve(kZeroOrTwoHigherLeadsVsNT);
  return rules;
}
const TRules& rulesMUDLeadsVsSuit() {
  static const TRules rules = resolve(kMUDLeadsVsSuit);
  return rules;
}
const TRules& rulesMUDLeadsVsNT() {
  static const TRules rules = resolve(kMUDLeadsVsNT);
  return rules;
}
const TRules& rulesThirdFifthLeadsVsSuit() {
  static const TRules rules = resolve(kThirdFifthLeadsVsSuit);
  return rules;
}
const TRules& rulesFourthBestLeadsVsSuit() {
  static const TRules rules = resolve(kFourthBestLeadsVsSuit);
  return rules;
}
const TRules& rulesThirdFifthLeadsVsNT() {
  static const TRules rules = resolve(kThirdFifthLeadsVsNT);
  return rules;
}
const TRules& rulesFourthBestLeadsVsNT() {
  static const TRules rules = resolve(kFourthBestLeadsVsNT);
  return rules;
}
const TRules& rulesLowestLeadsVsNT() {
  static const TRules rules = resolve(kLowestLeadsVsNT);
  return rules;
}

}  // namespace

bool sPairProfile::mJournalistLeadsVsSuitAreOn() const {
  return rulesHold(*this, rulesJournalistLeadsVsSuit(), "sPairProfile::mJournalistLeadsVsSuitAreOn()");
}
// Patterns the list does not name keep their cards; the overwritten ones can be recovered only
// from a copy.
void sPairProfile::mTurnOnJournalistLeadsVsSuit() {
  applyRules(*this, rulesJournalistLeadsVsSuit(), "sPairProfile::mTurnOnJournalistLeadsVsSuit()");
}
bool sPairProfile::mJournalistLeadsAreOnVsNT() const {
  return rulesHold(*this, rulesJournalistLeadsVsNT(), "sPairProfile::mJournalistLeadsAreOnVsNT()");
}
void sPairProfile::mTurnOnJournalistLeadsVsNT() {
  applyRules(*this, rulesJournalistLeadsVsNT(), "sPairProfile::mTurnOnJournalistLeadsVsNT()");
}

bool sPairProfile::mRusinowLeadsAreOnVsSuit() const {
  return rulesHold(*this, rulesRusinowLeadsVsSuit(), "sPairProfile::mRusinowLeadsAreOnVsSuit()");
}
void sPairProfile::mTurnOnRusinowLeadsVsSuit() {
  applyRules(*this, rulesRusinowLeadsVsSuit(), "sPairProfile::mTurnOnRusinowLeadsVsSuit()");
}

bool sPairProfile::mZeroOrTwoHigherLeadsVsSuitAreOn() const {
  return rulesHold(*this, rulesZeroOrTwoHigherLeadsVsSuit(), "sPairProfile::mZeroOrTwoHigherLeadsVsSuitAreOn()");
}
void sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsSuit() {
  applyRules(*this, rulesZeroOrTwoHigherLeadsVsSuit(), "sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsSuit()");
}
bool sPairProfile::mZeroOrTwoHigherLeadsAreOnVsNT() const {
  return rulesHold(*this, rulesZeroOrTwoHigherLeadsVsNT(), "sPairProfile::mZeroOrTwoHigherLeadsAreOnVsNT()");
}
void sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsNT() {
  applyRules(*this, rulesZeroOrTwoHigherLeadsVsNT(), "sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsNT()");
}

bool sPairProfile::mMUDLeadsVsSuitAreOn() const {
  return rulesHold(*this, rulesMUDLeadsVsSuit(), "sPairProfile::mMUDLeadsVsSuitAreOn()");
}
void sPairProfile::mTurnOnMUDLeadsVsSuit() {
  applyRules(*this, rulesMUDLeadsVsSuit(), "sPairProfile::mTurnOnMUDLeadsVsSuit()");
}
bool sPairProfile::mMUDLeadsAreOnVsNT() const {
  return rulesHold(*this, rulesMUDLeadsVsNT(), "sPairProfile::mMUDLeadsAreOnVsNT()");
}
void sPairProfile::mTurnOnMUDLeadsVsNT() {
  applyRules(*this, rulesMUDLeadsVsNT(), "sPairProfile::mTurnOnMUDLeadsVsNT()");
}

bool sPairProfile::mThirdFifthLeadsVsSuitAreOn() const {
  return rulesHold(*this, rulesThirdFifthLeadsVsSuit(), "sPairProfile::mThirdFifthLeadsVsSuitAreOn()");
}
void sPairProfile::mTurnOnThirdFifthLeadsVsSuit() {
  applyRules(*this, rulesThirdFifthLeadsVsSuit(), "sPairProfile::mTurnOnThirdFifthLeadsVsSuit()");
}
bool sPairProfile::mThirdFifthLeadsAreOnVsNT() const {
  return rulesHold(*this, rulesThirdFifthLeadsVsNT(), "sPairProfile::mThirdFifthLeadsAreOnVsNT()");
}
void sPairProfile::mTurnOnThirdFifthLeadsVsNT() {
  applyRules(*this, rulesThirdFifthLeadsVsNT(), "sPairProfile::mTurnOnThirdFifthLeadsVsNT()");
}
bool sPairProfile::mFourthBestLeadsVsSuitAreOn() const {
  return rulesHold(*this, rulesFourthBestLeadsVsSuit(), "sPairProfile::mFourthBestLeadsVsSuitAreOn()");
}
void sPairProfile::mTurnOnFourthBestLeadsVsSuit() {
  applyRules(*this, rulesFourthBestLeadsVsSuit(), "sPairProfile::mTurnOnFourthBestLeadsVsSuit()");
}
bool sPairProfile::mFourthBestLeadsAreOnVsNT() const {
  return rulesHold(*this, rulesFourthBestLeadsVsNT(), "sPairProfile::mFourthBestLeadsAreOnVsNT()");
}
void sPairProfile::mTurnOnFourthBestLeadsVsNT() {
  applyRules(*this, rulesFourthBestLeadsVsNT(), "sPairProfile::mTurnOnFourthBestLeadsVsNT()");
}

// The tables alone do not settle this one: the flag is read once they pass, and both must agree.
bool sPairProfile::mLowestLeadsAreOnVsNT() const {
  if (!rulesHold(*this, rulesLowestLeadsVsNT(), "sPairProfile::mLowestLeadsAreOnVsNT()")) return false;
  return m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger];
}
// The flag is set after the table rules, so a throw from applyRules leaves it as it was.
void sPairProfile::mTurnOnLowestLeadsVsNT() {
  applyRules(*this, rulesLowestLeadsVsNT(), "sPairProfile::mTurnOnLowestLeadsVsNT()");
  m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger] = true;
}
