// Convention practice: practice deals, each from its own seat.
#include "document/GameModes.h"
#include "core/GameMode.h"

namespace {
class CPracticeMode final : public CGameModeRules {
 public:
  CPracticeMode() : CGameModeRules(GAME_MODE_PRACTICE) {}
  bool mHidesComputerDeclarerFromHumanDummy() const override { return false; }
  bool mAsksHowToStartBidding() const override { return false; }
  bool mPractisesConventions() const override { return true; }
  bool mSavesStatistics() const override { return false; }
};
}  // namespace

// The rules object is built on the first call and lives until the program ends, so the returned
// reference stays good for as long as a caller keeps it.
const CGameModeRules& PracticeModeRules() {
  static const CPracticeMode mode;
  return mode;
}
