// Vivaze challenges: a challenge's hands stay hidden when its deal is loaded.
#include "document/GameModes.h"
#include "core/GameMode.h"

namespace {
class CChallengeMode final : public CGameModeRules {
 public:
  CChallengeMode() : CGameModeRules(GAME_MODE_CHALLENGES) {}
  bool mShowsLibraryHandsWhenLoading() const override { return false; }
};
}  // namespace

const CGameModeRules& ChallengeModeRules() {
  static const CChallengeMode mode;
  return mode;
}
