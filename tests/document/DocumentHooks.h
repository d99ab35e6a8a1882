#pragma once
// What the program's composition root installs beside its document, for the tests that need it:
// the reader of the game mode that the layers below ask, and the players' statistics sink. The
// reader follows the document made last (gpTavikDoc), so it never outlives one.

#include "core/GameMode.h"
#include "document/Document.h"
#include "document/PlayerStats.h"
#include "table/EngineHooks.h"

namespace apptest {

inline void InstallDocumentHooks() {
  SetGameModeSource([] { return gpTavikDoc && gpTavikDoc->m_pGameData ? gpTavikDoc->m_pGameData->m_GameMode : 0; });
  SetStatisticsSink(MakePlayerStatsSink());
}

}  // namespace apptest
