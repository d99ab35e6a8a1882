/*
 * Answers which mode is current by calling an installed reader each time, so nothing is cached
 * here. The mode tests all go through CurrentGameMode.
 */
#include "core/GameMode.h"

#include <mutex>

namespace {

// A function-local static is built on first use, so start-up code in other source files can call
// in.
std::mutex& sourceLock() {
  static std::mutex lock;
  return lock;
}

std::function<int()>& source() {
  static std::function<int()> reader;
  return reader;
}

}  // namespace

void SetGameModeSource(std::function<int()> reader) {
  std::lock_guard<std::mutex> guard(sourceLock());
  source() = std::move(reader);
}

int CurrentGameMode() {
  std::function<int()> reader;
  {
    std::lock_guard<std::mutex> guard(sourceLock());
    // Copied under the lock but called after it is released, so a slow reader blocks nobody.
    reader = source();
  }
  return reader ? reader() : GAME_MODE_MAIN_MENU;
}

bool IsPlayVivazeMode() { return CurrentGameMode() == GAME_MODE_PLAY_VIVAZE; }
bool IsOnlineMode() { return CurrentGameMode() == GAME_MODE_ONLINE; }
bool IsMatchMode() { return CurrentGameMode() == GAME_MODE_MATCH; }
bool IsTournamentMode() { return CurrentGameMode() == GAME_MODE_TOURNAMENTS; }
bool IsChallengeMode() { return CurrentGameMode() == GAME_MODE_CHALLENGES; }
bool IsPracticeMode() { return CurrentGameMode() == GAME_MODE_PRACTICE; }
