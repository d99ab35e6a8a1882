/*
 * Labels a suit pattern and tests holdings against it, either by a number of honours or by exact
 * ranks.
 */
#include "core/HoldingSpec.h"

#include "core/Ut.h"

void HoldingSpec::mGetLabel(std::string& label) const {
  static const char kRankLetters[] = "AKQJT98765432";
  label.clear();
  int named = 0;
  if (isHonourCount) {
    label.append(honourCount > 0 ? static_cast<size_t>(honourCount) : 0, 'H');
    named = honourCount;
  } else {
    for (int rank = 0; rank < 13; ++rank) {
      if (heldMask & (1 << (12 - rank))) {
        label += kRankLetters[rank];
        ++named;
      }
    }
  }
  // Unnamed cards pad the label to minLength: ace and king held with lengths 4 to 5 give "AKxx+".
  for (int i = named; i < minLength; ++i) label += 'x';
  if (minLength < maxLength) label += '+';
}

bool HoldingSpec::mMatches(const int& holding, const int& length) const {
  if (length < minLength || length > maxLength) return false;
  if (isHonourCount) {
    // The mask keeps the ace down to the ten.
    const int honours = (holding & 0x1F00);
    return CUt::mCardsHeld(honours) == honourCount;
  }
  // A rank in consideredMask but not in heldMask must be absent; ranks outside consideredMask are
  // ignored.
  return (holding & consideredMask) == heldMask;
}

void HoldingPatternText(const HoldingSpec& pattern, std::string& label) { pattern.mGetLabel(label); }
