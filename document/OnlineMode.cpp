// Online play: the table lives on the online server.
#include "document/GameModes.h"
#include "core/GameMode.h"

namespace {
// Adds no state to the base class: each override answers with a constant.
class COnlineMode final : public CGameModeRules {
 public:
  COnlineMode() : CGameModeRules(GAME_MODE_ONLINE) {}
  bool mIsOnlineTable() const override { return true; }
  bool mShowsEveryHand() const override { return true; }
  bool mAsksHowToStartBidding() const override { return false; }
  bool mStepsDealNumbersBack() const override { return false; }
};
}  // namespace

const CGameModeRules& OnlineModeRules() {
  // Built on the first call and kept until the program ends, so a caller may hold the reference.
  static const COnlineMode mode;
  return mode;
}
