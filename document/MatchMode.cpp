// A Vivaze match: its boards come from the match deal list.
#include "document/GameModes.h"
#include "core/GameMode.h"

namespace {
class CMatchMode final : public CGameModeRules {
 public:
  CMatchMode() : CGameModeRules(GAME_MODE_MATCH) {}
  bool mPlaysMatchBoards() const override { return true; }
  bool mAsksHowToStartBidding() const override { return false; }
};
}  // namespace

const CGameModeRules& MatchModeRules() {
  static const CMatchMode mode;
  return mode;
}
