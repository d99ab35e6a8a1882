// Building a convention card from its defaults and changing one slot with the rules that keep the
// card consistent.

#include "profile/BiddingConventions.h"

#include <algorithm>

#include "profile/BiddingConventionTables.h"

namespace {

const char* const kInvalidSlot = "Invalid Slot. Unable to perform to set convention.";
const char* const kInvalidValue = "Invalid Value. Unable to perform to set convention.";
const char* const kPairNotAllowed = "Slot/Value Pair not currently allowed. Unable to set convention.";
const char* const kPairNotFound = "Could not find Slot/Value Pair. Unable to set convention.";
const char* const kNameNotFound = "couldn't find either the slot or the value specified.";

// Row of the pair table per slot and value (the first row from row 0 upward), -1 for none. Every
// change scans for its row, so the search is done once for the whole program.
struct PairRowIndex {
  std::array<std::array<int16_t, kConventionValueNameCount>, kConventionSlotCount> row;
  std::array<std::vector<int>, kConventionSlotCount> rowsOfSlot;
  PairRowIndex() {
    for (auto& r : row) r.fill(-1);
    for (int i = kConventionPairCount - 1; i >= 0; --i)
      row[ConventionPairTable[i].m_slot][ConventionPairTable[i].m_value] = static_cast<int16_t>(i);
    for (int i = 0; i < kConventionPairCount; ++i) rowsOfSlot[ConventionPairTable[i].m_slot].push_back(i);
  }
};

const PairRowIndex& pairRowIndex() {
  static const PairRowIndex index;
  return index;
}

const std::vector<int>& rowsOfSlot(int slot) { return pairRowIndex().rowsOfSlot[slot]; }

int pairRow(int slot, int value) {
  const PairRowIndex& index = pairRowIndex();
  if (slot < 0 || slot >= kConventionSlotCount || value < 0 || value >= kConventionValueNameCount) return -1;
  return index.row[slot][value];
}

bool meets(const sConventionCondition& c, int value) { return c.m_mode == 0 ? value == c.m_value : value != c.m_value; }

// A condition fails when the change of its slot to the new value makes it false.
bool fails(const sConventionCondition& c, int slot, int value) { return c.m_slot == slot && !meets(c, value); }

// Drops the reasons that the change makes void; true when that emptied a list that was not empty.
bool dropFailedReasons(TConventionLockList& list, int slot, int value) {
  if (list.empty()) return false;
  std::erase_if(list, [&](const TConventionLockReason& reason) {
    return std::any_of(reason.begin(), reason.end(),
                       [&](const sConventionCondition& c) { return fails(c, slot, value); });
  });
  return list.empty();
}

}  // namespace

sBiddingConventions::sBiddingConventions() { mInitDefaults(); }

sBiddingConventions& sBiddingConventions::operator=(const sBiddingConventions& other) {
  if (this == &other) return *this;
  m_aSlotValues = other.m_aSlotValues;
  m_aPairAllowed = other.m_aPairAllowed;
  m_aSlotLocks = other.m_aSlotLocks;
  m_aPairLocks = other.m_aPairLocks;
  m_status = other.m_status;
  return *this;
}

bool sBiddingConventions::operator==(const sBiddingConventions& other) const {
  return m_aSlotValues == other.m_aSlotValues && m_aPairAllowed == other.m_aPairAllowed &&
         m_aSlotLocks == other.m_aSlotLocks && m_aPairLocks == other.m_aPairLocks && m_status == other.m_status;
}

void sBiddingConventions::mInitDefaults() {
  m_status = kConventionsConsistent;
  for (int s = 0; s < kConventionSlotCount; ++s) m_aSlotValues[s] = ConvValue::IGNORED;
  for (int r = 0; r < kConventionPairCount; ++r) m_aPairAllowed[r] = 1;
  for (int s = 0; s < kConventionSlotCount; ++s) m_aSlotLocks[s].clear();
  for (int r = 0; r < kConventionPairCount; ++r) m_aPairLocks[r].clear();
  // Slot by slot, so that each default runs its rules and later slots see their effects.
  for (int s = 0; s < kConventionSlotCount; ++s) {
    try {
      mSetConvention(s, ConventionDefaults[s], true);
    } catch (const CConventionRefusal&) {
      m_status = kConventionsDefaultRefused;
    }
  }
}

int sBiddingConventions::mFindSlot(const std::string& name) {
  for (int s = 0; s < kConventionSlotCount; ++s)
    if (ConventionSlotNames[s] == name) return s;
  return -1;
}

int sBiddingConventions::mFindValue(const std::string& name) {
  for (int v = 0; v < kConventionValueNameCount; ++v)
    if (ConventionValueNames[v] == name) return v;
  return -1;
}

bool sBiddingConventions::mOneMajorThreeMajorIsLimitRaises() const {
  return slotIs(ConvSlot::ONE_MAJOR_THREE_MAJOR, ConvValue::LIMIT_RAISES);
}

bool sBiddingConventions::mOneMajorThreeMajorIsBergenRaises() const {
  return slotIs(ConvSlot::ONE_MAJOR_THREE_MAJOR, ConvValue::BERGEN_RAISES);
}

bool sBiddingConventions::mIsPairAllowed(int slot, int value) const {
  const int row = pairRow(slot, value);
  return row >= 0 && m_aPairAllowed[row] != 0;
}

bool sBiddingConventions::mIsSlotLocked(int slot) const {
  if (slot < 0 || slot >= kConventionSlotCount) return false;
  return !m_aSlotLocks[slot].empty();
}

bool sBiddingConventions::mSuperDaemonRuleFires(int rule, int slot, int value) const {
  if (rule < 0 || rule >= kConventionSuperDaemonRuleCount) return false;
  const sConventionSuperDaemonRule& r = ConventionSuperDaemonRules[rule];
  const auto& a = r.m_conditionA;
  const auto& b = r.m_conditionB;
  if (a.m_slot == slot && meets(a, value) && meets(b, mGetSetting(b.m_slot))) return true;
  if (b.m_slot == slot && meets(b, value) && meets(a, mGetSetting(a.m_slot))) return true;
  return false;
}

bool sBiddingConventions::mSetConventionByName(const std::string& slotName, const std::string& valueName) {
  const int slot = mFindSlot(slotName);
  const int value = mFindValue(valueName);
  if (slot == -1 || value == -1) throw CConventionRefusal(kNameNotFound);
  return mSetConvention(slot, value, false);
}

void sBiddingConventions::mResetForSystem(int value) {
  mInitDefaults();
  mSetConvention(ConvSlot::BIDDING_SYSTEM, value, true);
}

bool sBiddingConventions::mSetConvention(int slot, int value, bool internal) {
  if (slot < 0 || slot >= kConventionSlotCount) throw CConventionRefusal(kInvalidSlot);
  if (value < 0 || value > kConventionValueCount) throw CConventionRefusal(kInvalidValue);
  // A slot can always be given the value it holds, locked or not.
  if (m_aSlotValues[slot] == value) return true;
  const int row = pairRow(slot, value);
  if (row < 0) throw CConventionRefusal(kPairNotFound);
  if (!m_aPairAllowed[row]) throw CConventionRefusal(kPairNotAllowed);

  m_aSlotValues[slot] = value;
  // A new system starts from that system's defaults; the rules of the system then run once
  // more below, on the rebuilt card.
  if (slot == ConvSlot::BIDDING_SYSTEM && !internal) mResetForSystem(value);

  releaseLocks(slot, value);
  runDaemonPass(slot, value);
  runSuperDaemonPass(slot, value);
  return true;
}

void sBiddingConventions::releaseLocks(int slot, int value) {
  for (int s = 0; s < kConventionSlotCount; ++s) {
    TConventionLockList& locks = m_aSlotLocks[s];
    if (locks.empty() || !dropFailedReasons(locks, slot, value)) continue;
    for (int r : rowsOfSlot(s))
      if (m_aPairLocks[r].empty()) m_aPairAllowed[r] = 1;
  }
  for (int r = 0; r < kConventionPairCount; ++r) {
    TConventionLockList& locks = m_aPairLocks[r];
    if (locks.empty() || !dropFailedReasons(locks, slot, value)) continue;
    if (m_aSlotLocks[ConventionPairTable[r].m_slot].empty()) m_aPairAllowed[r] = 1;
  }
}

void sBiddingConventions::lockSlot(int slot, const TConventionLockReason& reason) {
  m_aSlotLocks[slot].push_back(reason);
  for (int r : rowsOfSlot(slot)) m_aPairAllowed[r] = 0;
}

void sBiddingConventions::forbidPair(int row, const TConventionLockReason& reason) {
  if (row < 0) return;
  m_aPairLocks[row].push_back(reason);
  m_aPairAllowed[row] = 0;
}

// The rules are matched against the slot and value of this call, even when a nested change has
// meanwhile moved the slot elsewhere. A refused nested change ends the pass: it stored nothing,
// and the rule that asked for it records no lock.
bool sBiddingConventions::runDaemonPass(int slot, int value) {
  for (const sConventionDaemonRule& rule : ConventionDaemonRules) {
    if (rule.m_condition.m_slot != slot || !meets(rule.m_condition, value)) continue;
    const TConventionLockReason reason{rule.m_condition};
    try {
      switch (rule.m_kind) {
        case kForbid:
          if (m_aSlotValues[rule.m_target] == rule.m_first) mSetConvention(rule.m_target, rule.m_second, false);
          forbidPair(pairRow(rule.m_target, rule.m_first), reason);
          break;
        case kForce:
          mSetConvention(rule.m_target, rule.m_first, false);
          lockSlot(rule.m_target, reason);
          break;
        case kSet:
          mSetConvention(rule.m_target, rule.m_second, false);
          break;
      }
    } catch (const CConventionRefusal&) {
      return false;
    }
  }
  return true;
}

void sBiddingConventions::runSuperDaemonPass(int slot, int value) {
  for (int i = 0; i < kConventionSuperDaemonRuleCount; ++i) {
    if (!mSuperDaemonRuleFires(i, slot, value)) continue;
    const sConventionSuperDaemonRule& rule = ConventionSuperDaemonRules[i];
    const TConventionLockReason reason{rule.m_conditionA, rule.m_conditionB};
    try {
      switch (rule.m_kind) {
        case kForbid:
          // Unlike the Daemon forbid, nothing is recorded while the target holds another value.
          if (m_aSlotValues[rule.m_target] == rule.m_first) {
            mSetConvention(rule.m_target, rule.m_second, false);
            forbidPair(pairRow(rule.m_target, rule.m_first), reason);
          }
          break;
        case kForce:
          mSetConvention(rule.m_target, rule.m_first, false);
          lockSlot(rule.m_target, reason);
          break;
        case kSet:
          mSetConvention(rule.m_target, rule.m_second, false);
          break;
      }
    } catch (const CConventionRefusal&) {
      return;
    }
  }
}
