// The convention lists of the practice dialog and the pair-profile pages name a convention by an
// item number (a row of the pair table) rather than by slot and value.

#include <algorithm>
#include <iterator>

#include "profile/BiddingConventionTables.h"
#include "profile/BiddingConventions.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {

constexpr int kNotAccepted = -2;

// The first row whose practice item is the item; -1 for none, kNotAccepted outside the range.
int practiceRow(int item) {
  if (item < 0 || item > kNoPracticeItem + 1 || item == kNoPracticeItem) return kNotAccepted;
  for (int r = 0; r < kConventionPairCount; ++r)
    if (ConventionPairTable[r].m_practiceItem == item) return r;
  return -1;
}

int pageRow(int item) {
  if (item < 0 || item > kNoPageItem + 1 || item == kNoPageItem) return kNotAccepted;
  for (int r = 0; r < kConventionPairCount; ++r)
    if (ConventionPairTable[r].m_pageItem == item) return r;
  return -1;
}

// Turning off a page item whose slot the earlier steps cannot move: the fallback per slot, for
// the row values named only.
struct TurnOffFallback {
  int slot;
  int rowValues[4];
  int fallback;
};
constexpr TurnOffFallback kTurnOffFallbacks[] = {
    {RESPONSE_OF_2C_TO_1NT, {STAYMAN_CONVENTION, -1, -1, -1}, NATURAL_MEANING},
    {RESPONSE_TO_STRONG_TWO_CLUBS,
     {DOUBLE_NEGATIVE_CONVENTION, CONTROL_RESPONSES, STEP_RESPONSES, -1},
     TWO_DIAMONDS_WAITING},
    {ARTIFICIAL_TWO_LEVEL_OPENINGS, {FLANNERY_CONVENTION, MULTI, MINI_MULTI, MULTI_ROMAN}, NO_CONVENTION},
    {WEAK_TWO_TWO_NOTRUMPS, {OGUST, -1, -1, -1}, WEAK_TWO_FEATURE_ASK},
    {DELAYED_TWO_SUITER, {FORUM_D_TWO_SUITERS, -1, -1, -1}, NO_CONVENTION},
    {FOUR_FOUR_FOUR_ONE, {UNUSUAL_POSITIVE, IMPOSSIBLE_NEGATIVE_TWO_NT, -1, -1}, STANDARD_4441},
    {BART, {GAZZILLI_AFTER_1S_P_1NT, -1, -1, -1}, IS_OFF},
};

}  // namespace

bool sBiddingConventions::mIsPracticeItemAvailable(int item) const {
  const int row = practiceRow(item);
  if (row < 0) return false;
  const sConventionPair& p = ConventionPairTable[row];
  if (slotIs(p.m_slot, p.m_value)) return true;
  return m_aPairAllowed[row] != 0;
}

bool sBiddingConventions::mIsPracticeItemSelected(int item) const {
  const int row = practiceRow(item);
  if (row < 0) return false;
  return slotIs(ConventionPairTable[row].m_slot, ConventionPairTable[row].m_value);
}

void sBiddingConventions::mSelectItem(int item) {
  const int row = practiceRow(item);
  if (row < 0) return;
  const sConventionPair& p = ConventionPairTable[row];
  if (slotIs(p.m_slot, p.m_value)) return;
  mSetConvention(p.m_slot, p.m_value, false);

  // Conventions that the chosen one needs to make sense in practice.
  auto followUp = [this](int slot, int value) {
    if (mIsPairAllowed(slot, value)) mSetConvention(slot, value, false);
  };
  switch (p.m_slot) {
    case GSF_CONVENTION:
      followUp(SPLINTERS, IS_ON);
      followUp(ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES);
      followUp(CUEBIDS_CONVENTION, IS_ON);
      break;
    case TRANSFER_STAYMAN:
      followUp(FOUR_FOUR_FOUR_ONE, STANDARD_4441);
      break;
    case JACOBY_2NT_CONVENTION:
      if (!mOneMajorThreeMajorIsBergenRaises() && !mOneMajorThreeMajorIsLimitRaises())
        followUp(ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES);
      break;
    default:
      break;
  }
}

bool sBiddingConventions::mCanSelectPageItem(int item) const {
  const int row = pageRow(item);
  if (row < 0) return false;
  const sConventionPair& p = ConventionPairTable[row];
  if (slotIs(p.m_slot, p.m_value)) return false;
  return m_aPairAllowed[row] != 0;
}

void sBiddingConventions::mSelectPageItem(int item) {
  const int row = pageRow(item);
  if (row < 0) return;
  const sConventionPair& p = ConventionPairTable[row];
  if (!slotIs(p.m_slot, p.m_value)) mSetConvention(p.m_slot, p.m_value, false);
}

bool sBiddingConventions::mIsPageItemSelected(int item) const {
  const int row = pageRow(item);
  if (row < 0) return false;
  return slotIs(ConventionPairTable[row].m_slot, ConventionPairTable[row].m_value);
}

bool sBiddingConventions::mTurnOffPageItem(int item) {
  if (pageRow(item) == kNotAccepted) return true;
  return turnOffPageItem(item, true);
}

bool sBiddingConventions::mIsPageItemRequired(int item) const {
  if (pageRow(item) == kNotAccepted) return false;
  // The same decision as turning the item off, made on a copy so that nothing changes here.
  sBiddingConventions probe(*this);
  return !probe.turnOffPageItem(item, false);
}

// The steps of turning a page item off; with apply false only the decision is made.
bool sBiddingConventions::turnOffPageItem(int item, bool apply) {
  const int row = pageRow(item);
  if (row < 0) return false;
  const int slot = ConventionPairTable[row].m_slot;
  const int rowValue = ConventionPairTable[row].m_value;
  auto set = [&](int value) {
    if (apply) mSetConvention(slot, value, false);
    return true;
  };

  if (mIsSlotLocked(slot)) return false;
  if (slot == COMPREHENSIVE_TWO_SUITER_CONVENTION && mIsPairAllowed(slot, LA_MAJEURE_TWO_SUITERS) &&
      !slotIs(slot, LA_MAJEURE_TWO_SUITERS))
    return set(LA_MAJEURE_TWO_SUITERS);
  if (rowValue == IS_ON && mIsPairAllowed(slot, IS_OFF)) return set(IS_OFF);
  const int def = ConventionDefaults[slot];
  if (mIsPairAllowed(slot, def) && !slotIs(slot, def)) return set(def);
  for (const TurnOffFallback& f : kTurnOffFallbacks) {
    if (f.slot != slot) continue;
    const bool named = std::find(std::begin(f.rowValues), std::end(f.rowValues), rowValue) != std::end(f.rowValues);
    if (!named || !mIsPairAllowed(slot, f.fallback)) return false;
    return set(f.fallback);
  }
  return false;
}
