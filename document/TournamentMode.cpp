// Vivaze tournaments: boards from the tournament's file, each scored at once.
#include "document/GameModes.h"
#include "core/GameMode.h"

namespace {
// Holds no state, only fixed answers to the rule questions. A question not overridden here keeps
// the answer of CGameModeRules.
class CTournamentMode final : public CGameModeRules {
 public:
  CTournamentMode() : CGameModeRules(GAME_MODE_TOURNAMENTS) {}
  bool mAsksHowToStartBidding() const override { return false; }
  bool mDealsFromTournamentFile() const override { return true; }
  bool mScoresWithoutDealComplete() const override { return true; }
  bool mPlaysLibraryDealsAsGames() const override { return true; }
  bool mSavesStatistics() const override { return false; }
};
}  // namespace

const CGameModeRules& TournamentModeRules() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const CTournamentMode mode;
  return mode;
}
