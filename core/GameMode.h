#pragma once
// The game mode: which activity the program is in. The mode lives in the document's game
// settings record; the application installs a reader for it with SetGameModeSource. Without a
// reader the mode is 0 (the opening screen).

#include <functional>

enum : int {
  GAME_MODE_MAIN_MENU = 0,
  GAME_MODE_DEAL_LIBRARY = 1,
  GAME_MODE_DEAL_GENERATOR = 2,
  GAME_MODE_PLAY_VIVAZE = 3,
  GAME_MODE_ONLINE = 4,
  GAME_MODE_MATCH = 5,
  GAME_MODE_TOURNAMENTS = 6,
  GAME_MODE_CHALLENGES = 7,
  GAME_MODE_PRACTICE = 8,
};

// The string-table id of a mode's display name is this base plus the mode.
constexpr unsigned kGameModeNameBaseId = 8027;

// Installs the reader of the current mode; an empty function restores the default (mode 0).
// Set once by the application while it starts, before any thread asks.
void SetGameModeSource(std::function<int()> source);
// The current mode, read at every call.
int CurrentGameMode();

bool IsPlayVivazeMode();
bool IsOnlineMode();
bool IsMatchMode();
bool IsTournamentMode();
bool IsChallengeMode();
bool IsPracticeMode();
