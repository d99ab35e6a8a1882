// The named lead conventions of a pair profile. None is a stored setting: a partnership plays one
// when its chosen-lead tables hold that convention's cards, so each test walks the convention's
// rule list over the tables and each turn-on writes the cards in.

#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "profile/LeadConventionRules.h"
#include "profile/PairProfile.h"

namespace {

struct sResolvedRule {
  int m_table;
  int m_index;  // -1: the pattern is not in its key table
  eLeadRuleKind m_kind;
  int m_value;
  int m_replacement;
  const char* m_lengthPattern;
};

std::vector<sResolvedRule> resolve(const sLeadRuleList& list) {
  std::vector<sResolvedRule> rules;
  for (int g = 0; g < list.m_count; ++g) {
    const sLeadRuleGroup& group = list.m_groups[g];
    const char* p = group.m_patterns;
    while (*p != '\0') {
      while (*p == ' ') ++p;
      const char* end = p;
      while (*end != '\0' && *end != ' ') ++end;
      if (end == p) break;
      const std::string label(p, end);
      rules.push_back({group.m_table, FindChosenLeadPatternByLabel(group.m_table, label.c_str()), group.m_kind,
                       group.m_value, group.m_replacement, group.m_lengthPattern});
      p = end;
    }
  }
  return rules;
}

// Each list is resolved against the key tables once; the lists and tables never change.
const std::vector<sResolvedRule>& rulesOf(const sLeadRuleList& list) {
  static std::mutex lock;
  static std::map<const sLeadRuleList*, std::vector<sResolvedRule>> cache;
  std::lock_guard<std::mutex> guard(lock);
  auto it = cache.find(&list);
  if (it == cache.end()) it = cache.emplace(&list, resolve(list)).first;
  return it->second;
}

// The honour-count pattern whose entry gives the length card: one honour in five or more cards,
// or in exactly four.
int lengthPatternIndex(int table, const char* label, const char* operation) {
  const bool longSuit = std::strcmp(label, "Hxxxx+") == 0;
  const HoldingSpec pattern(1, 0, 0, 1, longSuit ? 5 : 4, longSuit ? 13 : 4);
  const int index = FindChosenLeadPattern(table, pattern);
  if (index < 0) throw std::out_of_range(operation);
  return index;
}

bool rulesHold(const sPairProfile& profile, const sLeadRuleList& list, const char* operation) {
  for (const sResolvedRule& r : rulesOf(list)) {
    if (r.m_index < 0) throw std::out_of_range(operation);
    const int entry = ChosenLeadEntry(profile, r.m_table, r.m_index);
    if (r.m_kind == eLeadRuleKind::kExact) {
      if (entry != r.m_value) return false;
    } else if ((entry & r.m_value) != 0) {
      return false;
    }
  }
  return true;
}

void applyRules(sPairProfile& profile, const sLeadRuleList& list, const char* operation) {
  for (const sResolvedRule& r : rulesOf(list)) {
    if (r.m_index < 0) throw std::out_of_range(operation);
    int& entry = ChosenLeadEntry(profile, r.m_table, r.m_index);
    switch (r.m_kind) {
      case eLeadRuleKind::kExact:
        entry = r.m_value;
        break;
      case eLeadRuleKind::kExclude:
        if ((entry & r.m_value) != 0) entry = (entry & ~r.m_value) | r.m_replacement;
        break;
      case eLeadRuleKind::kLengthCard:
        if ((entry & r.m_value) != 0) {
          entry &= ~r.m_value;
          // The card of whichever length-lead convention the table holds on the honour pattern.
          const int length = ChosenLeadEntry(profile, r.m_table, lengthPatternIndex(r.m_table, r.m_lengthPattern, operation));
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

}  // namespace

bool sPairProfile::mJournalistLeadsVsSuitAreOn() const {
  return rulesHold(*this, kJournalistLeadsVsSuit, "sPairProfile::mJournalistLeadsVsSuitAreOn()");
}
void sPairProfile::mTurnOnJournalistLeadsVsSuit() {
  applyRules(*this, kJournalistLeadsVsSuit, "sPairProfile::mTurnOnJournalistLeadsVsSuit()");
}
bool sPairProfile::mJournalistLeadsAreOnVsNT() const {
  return rulesHold(*this, kJournalistLeadsVsNT, "sPairProfile::mJournalistLeadsAreOnVsNT()");
}
void sPairProfile::mTurnOnJournalistLeadsVsNT() {
  applyRules(*this, kJournalistLeadsVsNT, "sPairProfile::mTurnOnJournalistLeadsVsNT()");
}

bool sPairProfile::mRusinowLeadsAreOnVsSuit() const {
  return rulesHold(*this, kRusinowLeadsVsSuit, "sPairProfile::mRusinowLeadsAreOnVsSuit()");
}
void sPairProfile::mTurnOnRusinowLeadsVsSuit() {
  applyRules(*this, kRusinowLeadsVsSuit, "sPairProfile::mTurnOnRusinowLeadsVsSuit()");
}

bool sPairProfile::mZeroOrTwoHigherLeadsVsSuitAreOn() const {
  return rulesHold(*this, kZeroOrTwoHigherLeadsVsSuit, "sPairProfile::mZeroOrTwoHigherLeadsVsSuitAreOn()");
}
void sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsSuit() {
  applyRules(*this, kZeroOrTwoHigherLeadsVsSuit, "sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsSuit()");
}
bool sPairProfile::mZeroOrTwoHigherLeadsAreOnVsNT() const {
  return rulesHold(*this, kZeroOrTwoHigherLeadsVsNT, "sPairProfile::mZeroOrTwoHigherLeadsAreOnVsNT()");
}
void sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsNT() {
  applyRules(*this, kZeroOrTwoHigherLeadsVsNT, "sPairProfile::mTurnOnZeroOrTwoHigherLeadsVsNT()");
}

bool sPairProfile::mMUDLeadsVsSuitAreOn() const {
  return rulesHold(*this, kMUDLeadsVsSuit, "sPairProfile::mMUDLeadsVsSuitAreOn()");
}
void sPairProfile::mTurnOnMUDLeadsVsSuit() { applyRules(*this, kMUDLeadsVsSuit, "sPairProfile::mTurnOnMUDLeadsVsSuit()"); }
bool sPairProfile::mMUDLeadsAreOnVsNT() const {
  return rulesHold(*this, kMUDLeadsVsNT, "sPairProfile::mMUDLeadsAreOnVsNT()");
}
void sPairProfile::mTurnOnMUDLeadsVsNT() { applyRules(*this, kMUDLeadsVsNT, "sPairProfile::mTurnOnMUDLeadsVsNT()"); }

bool sPairProfile::mThirdFifthLeadsVsSuitAreOn() const {
  return rulesHold(*this, kThirdFifthLeadsVsSuit, "sPairProfile::mThirdFifthLeadsVsSuitAreOn()");
}
void sPairProfile::mTurnOnThirdFifthLeadsVsSuit() {
  applyRules(*this, kThirdFifthLeadsVsSuit, "sPairProfile::mTurnOnThirdFifthLeadsVsSuit()");
}
bool sPairProfile::mThirdFifthLeadsAreOnVsNT() const {
  return rulesHold(*this, kThirdFifthLeadsVsNT, "sPairProfile::mThirdFifthLeadsAreOnVsNT()");
}
void sPairProfile::mTurnOnThirdFifthLeadsVsNT() {
  applyRules(*this, kThirdFifthLeadsVsNT, "sPairProfile::mTurnOnThirdFifthLeadsVsNT()");
}
bool sPairProfile::mFourthBestLeadsVsSuitAreOn() const {
  return rulesHold(*this, kFourthBestLeadsVsSuit, "sPairProfile::mFourthBestLeadsVsSuitAreOn()");
}
void sPairProfile::mTurnOnFourthBestLeadsVsSuit() {
  applyRules(*this, kFourthBestLeadsVsSuit, "sPairProfile::mTurnOnFourthBestLeadsVsSuit()");
}
bool sPairProfile::mFourthBestLeadsAreOnVsNT() const {
  return rulesHold(*this, kFourthBestLeadsVsNT, "sPairProfile::mFourthBestLeadsAreOnVsNT()");
}
void sPairProfile::mTurnOnFourthBestLeadsVsNT() {
  applyRules(*this, kFourthBestLeadsVsNT, "sPairProfile::mTurnOnFourthBestLeadsVsNT()");
}

bool sPairProfile::mLowestLeadsAreOnVsNT() const {
  if (!rulesHold(*this, kLowestLeadsVsNT, "sPairProfile::mLowestLeadsAreOnVsNT()")) return false;
  return m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger];
}
void sPairProfile::mTurnOnLowestLeadsVsNT() {
  applyRules(*this, kLowestLeadsVsNT, "sPairProfile::mTurnOnLowestLeadsVsNT()");
  m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger] = true;
}
