#include "document/GameModes.h"

#include "core/GameMode.h"

namespace {
// The opening screen, the deal library, the deal generator and plain play follow the plain
// game's rules.
const CGameModeRules kMainMenu(GAME_MODE_MAIN_MENU), kDealLibrary(GAME_MODE_DEAL_LIBRARY),
    kDealGenerator(GAME_MODE_DEAL_GENERATOR), kPlayVivaze(GAME_MODE_PLAY_VIVAZE);
const CGameModeRules kNoMode(-1);
}  // namespace

const CGameModeRules& GameModeRules(int mode) {
  // In the order of the mode numbers.
  const CGameModeRules* const modes[] = {
      &kMainMenu,        &kDealLibrary,          &kDealGenerator,       &kPlayVivaze,        &OnlineModeRules(),
      &MatchModeRules(), &TournamentModeRules(), &ChallengeModeRules(), &PracticeModeRules()};
  for (const CGameModeRules* m : modes)
    if (m->mNumber() == mode) return *m;
  return kNoMode;
}
