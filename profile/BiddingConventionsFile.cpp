// The bidding-conventions section of a pair-profile file: one line per slot, the slot name, tabs
// and the value name, after a start marker and up to the end marker or the end of the stream.

#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <utility>

#include "profile/BiddingConventionTables.h"
#include "profile/BiddingConventions.h"
#include "platform/Folders.h"

namespace {

const char* const kStartMarker = "#START_BIDDING_CONVENTIONS";
const char* const kEndMarker = "#END_BIDDING_CONVENTIONS";
const char* const kLineEnd = "\r\n";

// The point-counting method lives in the partnership's own side file, not in this section.
constexpr int kSlotKeptElsewhere = ConvSlot::POINT_COUNTING_METHOD;

// Passes that put back values which the rules of a later line changed (see ReadBiddingConventions).
constexpr int kMaxRestorePasses = 8;

bool isLegalPair(int slot, int value) {
  for (const sConventionPair& p : ConventionPairTable)
    if (p.m_slot == slot && p.m_value == value) return true;
  return false;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string cleanLine(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const size_t semicolon = line.find(';');
  if (semicolon != std::string::npos) line.erase(semicolon);
  size_t begin = 0;
  size_t end = line.size();
  while (begin < end && isBlank(line[begin])) ++begin;
  while (end > begin && isBlank(line[end - 1])) --end;
  return line.substr(begin, end - begin);
}

// One slot line as read: the slot and the value its line asked for.
struct WantedValue {
  int slot;
  int value;
};

// The wanted values, the last line of each slot only.
std::vector<WantedValue> lastPerSlot(const std::vector<WantedValue>& lines) {
  std::vector<int> last(kConventionSlotCount, -1);
  for (size_t i = 0; i < lines.size(); ++i) last[lines[i].slot] = static_cast<int>(i);
  std::vector<WantedValue> out;
  for (size_t i = 0; i < lines.size(); ++i)
    if (last[lines[i].slot] == static_cast<int>(i)) out.push_back(lines[i]);
  return out;
}

// Sets what the rules allow now; true when any slot changed.
bool restorePass(sBiddingConventions& set, const std::vector<WantedValue>& wanted) {
  bool changed = false;
  for (const WantedValue& w : wanted) {
    if (set.mGetSetting(w.slot) == w.value) continue;
    try {
      set.mSetConvention(w.slot, w.value, false);
      changed = true;
    } catch (const CConventionRefusal&) {
    }
  }
  return changed;
}

// A Super-Daemon forbid locks its pair only when it moves the slot away, so a card can hold a
// pair that the same rule forbids on another road to the same values. Such a pair (no slot lock,
// every reason of two conditions) is given to the slot in spite of the lock; the lock stays.
bool restoreAgainstPairLock(sBiddingConventions& set, const WantedValue& w) {
  if (set.mIsSlotLocked(w.slot)) return false;
  int row = -1;
  for (int r = 0; r < kConventionPairCount && row < 0; ++r)
    if (ConventionPairTable[r].m_slot == w.slot && ConventionPairTable[r].m_value == w.value) row = r;
  if (row < 0 || set.m_aPairLocks[row].empty()) return false;
  for (const TConventionLockReason& reason : set.m_aPairLocks[row])
    if (reason.size() != 2) return false;
  set.m_aPairAllowed[row] = 1;
  try {
    set.mSetConvention(w.slot, w.value, false);
  } catch (const CConventionRefusal&) {
  }
  set.m_aPairAllowed[row] = set.m_aPairLocks[row].empty() && !set.mIsSlotLocked(w.slot);
  return set.mGetSetting(w.slot) == w.value;
}

// Gives each slot the value its last line asked for, where the rules fired by a later line
// changed it (for example ARTIFICIAL_MINORS_AFTER_DOUBLE turning TRUSCOTT_2NT_CONVENTION back on
// although the card saved it off). Only what the rules allow is set; a slot that a later line
// forced keeps what the rules gave it.
void restoreWantedValues(sBiddingConventions& set, const std::vector<WantedValue>& lines) {
  const std::vector<WantedValue> wanted = lastPerSlot(lines);
  for (int round = 0; round < kMaxRestorePasses; ++round) {
    for (int pass = 0; pass < kMaxRestorePasses && restorePass(set, wanted); ++pass) {
    }
    bool changed = false;
    for (const WantedValue& w : wanted)
      if (set.mGetSetting(w.slot) != w.value && restoreAgainstPairLock(set, w)) changed = true;
    if (!changed) return;
  }
}

}  // namespace

std::ostream& WriteBiddingConventions(std::ostream& out, const sBiddingConventions& conventions) {
  out << kLineEnd << kStartMarker << kLineEnd;
  for (int slot = 0; slot < kConventionSlotCount; ++slot) {
    if (slot == kSlotKeptElsewhere) continue;
    const std::string_view name = ConventionSlotNames[slot];
    const int value = conventions.mGetSetting(slot);
    // A value outside the name table is written as the empty name, which the reader refuses.
    const std::string_view valueName =
        value >= 0 && value < kConventionValueNameCount ? ConventionValueNames[value] : "";
    const size_t tabs = (55 - name.size()) / 8;
    out << name << std::string(tabs, '\t') << valueName << kLineEnd;
    out.flush();
  }
  out << kEndMarker << kLineEnd << kLineEnd;
  return out;
}

// The lines are applied in file order with all the rules, into a copy that replaces the set once
// the section ends (at the end marker or at the end of the stream); a section with a refused
// line leaves the set's values as they were and marks it with the status of a refused line.
std::istream& ReadBiddingConventions(std::istream& in, sBiddingConventions& conventions) {
  bool damaged = false;
  try {
    sBiddingConventions work(conventions);
    std::vector<WantedValue> wanted;
    std::vector<WantedValue> refusedNow;
    bool started = false;
    std::string raw;
    while (std::getline(in, raw)) {
      const std::string line = cleanLine(std::move(raw));
      if (line.empty()) continue;
      if (line == kStartMarker) {
        started = true;
        continue;
      }
      if (line == kEndMarker) break;
      if (!started) continue;
      const size_t firstBlank = line.find_first_of(" \t");
      const size_t lastBlank = line.find_last_of(" \t");
      const std::string name = line.substr(0, firstBlank);
      const std::string valueName = lastBlank == std::string::npos ? line : line.substr(lastBlank + 1);
      const int slot = sBiddingConventions::mFindSlot(name);
      if (slot == -1 || slot == kSlotKeptElsewhere) continue;
      const int value = sBiddingConventions::mFindValue(valueName);
      const int systemBefore = work.mGetSetting(ConvSlot::BIDDING_SYSTEM);
      try {
        work.mSetConventionByName(name, valueName);
      } catch (const CConventionRefusal&) {
        // A legal pair that the rules forbid at this point may be allowed once the later lines
        // are in; it counts as damage only if it cannot be restored then.
        if (value < 0 || !isLegalPair(slot, value))
          damaged = true;
        else
          refusedNow.push_back({slot, value});
        if (value >= 0) wanted.push_back({slot, value});
        continue;
      }
      // A new system rebuilt the card: the lines before it no longer count.
      if (slot == ConvSlot::BIDDING_SYSTEM && work.mGetSetting(slot) != systemBefore) {
        wanted.clear();
        refusedNow.clear();
      }
      wanted.push_back({slot, value});
    }
    // The end of the stream ends the section as the end marker does: the lines read stay
    // applied. Only a stream that failed while reading leaves what it held unknown.
    if (in.bad()) damaged = true;
    if (!damaged) {
      restoreWantedValues(work, wanted);
      for (const WantedValue& w : lastPerSlot(wanted))
        for (const WantedValue& r : refusedNow)
          if (r.slot == w.slot && work.mGetSetting(w.slot) != w.value) damaged = true;
    }
    if (!damaged) conventions = work;
  } catch (...) {
    damaged = true;
  }
  if (damaged) conventions.m_status = kConventionsFileLineRefused;
  return in;
}

bool sBiddingConventions::mSaveToFile(const std::string& fileName) const {
  std::ostringstream out(std::ios::out | std::ios::binary);
  WriteBiddingConventions(out, *this);
  return out && WriteFileAtomically(fileName, out.str());
}

void sBiddingConventions::mLoadFromFile(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::in | std::ios::binary);
  if (!in.is_open()) return;
  mInitDefaults();
  ReadBiddingConventions(in, *this);
}
