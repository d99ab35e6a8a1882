#pragma once
// Helpers shared by the profile tests: conventions addressed by slot and value names, entries
// addressed by pattern label, the list of chosen-lead entries that differ between two profiles,
// and random valid profiles.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <cstring>

#include "profile/BiddingConventions.h"
#include "profile/ChosenLeadTables.h"
#include "profile/LeadAndSignalTables.h"
#include "profile/PairProfile.h"

namespace profile_test {

// Conventions by the names of their slots and values (-1 for a name that is not one).
inline int slotOf(const std::string& name) { return sBiddingConventions::mFindSlot(name); }
inline int valueOf(const std::string& name) { return sBiddingConventions::mFindValue(name); }
inline int get(const sBiddingConventions& c, const std::string& slot) { return c.mGetSetting(slotOf(slot)); }
inline void set(sBiddingConventions& c, const std::string& slot, const std::string& value) {
  c.mSetConvention(slotOf(slot), valueOf(value), false);
}

inline int IndexOf(int table, const char* label) {
  const int index = FindChosenLeadPatternByLabel(table, label);
  EXPECT_GE(index, 0) << "no pattern " << label << " in " << ChosenLeadFieldName(table);
  return index;
}

inline int& Entry(sPairProfile& p, int table, const char* label) {
  return ChosenLeadEntry(p, table, IndexOf(table, label));
}
inline int Entry(const sPairProfile& p, int table, const char* label) {
  return ChosenLeadEntry(p, table, IndexOf(table, label));
}

struct sChange {
  int m_table;
  std::string m_label;
  int m_before;
  int m_after;
  bool operator==(const sChange&) const = default;
};

inline std::string LabelOf(int table, int index) {
  std::string label;
  ChosenLeadKeyPattern(table, index).mGetLabel(label);
  return label;
}

inline std::vector<sChange> ChangedEntries(const sPairProfile& before, const sPairProfile& after) {
  std::vector<sChange> changes;
  for (int t = 0; t < kChosenLeadTableCount; ++t)
    for (int i = 0; i < ChosenLeadTableSize(t); ++i)
      if (ChosenLeadEntry(before, t, i) != ChosenLeadEntry(after, t, i))
        changes.push_back({t, LabelOf(t, i), ChosenLeadEntry(before, t, i), ChosenLeadEntry(after, t, i)});
  return changes;
}

inline std::string Describe(const std::vector<sChange>& changes) {
  std::string text;
  for (const sChange& c : changes)
    text += std::string(ChosenLeadFieldName(c.m_table)) + " " + c.m_label + ": " + std::to_string(c.m_before) + " -> " +
            std::to_string(c.m_after) + "\n";
  return text;
}

// A small deterministic generator (the tests must not depend on the platform's rand()).
class CTestRandom {
 public:
  explicit CTestRandom(uint32_t seed) : m_state(seed * 2654435761u + 1) {}
  uint32_t mNext() {
    m_state = m_state * 1664525u + 1013904223u;
    return m_state >> 8;
  }
  int mBelow(int n) { return static_cast<int>(mNext() % static_cast<uint32_t>(n)); }
  int mBetween(int lo, int hi) { return lo + mBelow(hi - lo + 1); }

 private:
  uint32_t m_state;
};

// Any mask over the first `length` positions of a holding.
inline int RandomChoice(CTestRandom& r, int length) {
  const int usable = 8191 & ~((4096 >> (length - 1)) - 1);
  return static_cast<int>(r.mNext()) & usable;
}

// A profile that passes the validity test, with every lead and signal choice drawn at random.
inline sPairProfile RandomValidProfile(uint32_t seed) {
  CTestRandom r(seed);
  sPairProfile p;
  for (int t = 0; t < kChosenLeadTableCount; ++t)
    for (int i = 0; i < ChosenLeadTableSize(t); ++i)
      ChosenLeadEntry(p, t, i) = RandomChoice(r, ChosenLeadKeyPattern(t, i).minLength);
  for (int i = 0; i < 4; ++i) p.m_aSpecialOpeningLeads[i] = r.mBelow(2) == 1;
  for (int i = 0; i < 6; ++i) p.m_aSpecialLaterLeads[i] = r.mBelow(2) == 1;
  for (int i = 0; i < 26; ++i) p.m_aThirdHandPlay[i] = r.mBelow(2) == 1;
  for (int i = 0; i < 14; ++i) p.m_aSuitPreference[i] = r.mBelow(2) == 1;
  for (int i = 0; i < 20; ++i) p.m_aDiscarding[i] = r.mBelow(2) == 1;
  for (int i = 0; i < 9; ++i) p.m_aGeneralCase[i] = r.mBelow(2) == 1;
  for (const sSignalParameterInfo& info : kSignalParameterInfo)
    p.m_signalParameters.*info.m_member =
        info.m_checked ? r.mBetween(info.m_min, info.m_max) : static_cast<int32_t>(r.mNext()) - (1 << 23);
  p.m_overcallingRiskiness = r.mBetween(-2, 2);
  p.m_preemptingRiskiness = r.mBetween(-2, 2);
  p.m_openingRiskiness = r.mBetween(-2, 2);
  auto position = [&](const char* name) {
    for (;;) {
      const int v = r.mBelow(static_cast<int>(std::strlen(name)));
      if (name[v] != '+') return v;
    }
  };
  for (int i = 0; i < 30; ++i) p.m_aOldLeadsAgainstSuit[i] = position(kOldLeadPatternNames30[i]);
  for (int i = 0; i < 31; ++i) p.m_aOldLeadsAgainstNotrump[i] = position(kOldLeadPatternNames31[i]);
  for (int i = 0; i < 14; ++i) {
    int v;
    do v = r.mBelow(9);
    while (std::strcmp(kOldSignalOptionTexts[i][v], "?") == 0);
    p.m_aOldSignalChoices[i] = v;
  }
  return p;
}

}  // namespace profile_test
