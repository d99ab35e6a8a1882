/*
 * Checks the game mode predicates and the display names of the modes. The mode comes from a
 * callback installed with SetGameModeSource, and the predicates ask it at each call, so the test
 * steers them by changing one local variable. Names are looked up in the string table by adding
 * the mode number to a base id.
 */
#include "core/GameMode.h"

#include <gtest/gtest.h>

#include "core/StringTable.h"

TEST(GameMode, EachPredicateAnswersForItsOneMode) {
  int mode = 0;
  // The callback captures mode by reference, so an assignment in the loop is seen without
  // installing it again.
  SetGameModeSource([&] { return mode; });
  struct Case {
    int mode;
    bool play, online, match, tournament, challenge, practice;
  };
  // Modes 3 to 8 each turn on one predicate; 0, 1, 2 and the values outside the range, 9 and -1,
  // turn on none.
  const Case cases[] = {
      {0, false, false, false, false, false, false},  {1, false, false, false, false, false, false},
      {2, false, false, false, false, false, false},  {3, true, false, false, false, false, false},
      {4, false, true, false, false, false, false},   {5, false, false, true, false, false, false},
      {6, false, false, false, true, false, false},   {7, false, false, false, false, true, false},
      {8, false, false, false, false, false, true},   {9, false, false, false, false, false, false},
      {-1, false, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    mode = c.mode;  // read at every call, never cached
    EXPECT_EQ(IsPlayVivazeMode(), c.play) << c.mode;
    EXPECT_EQ(IsOnlineMode(), c.online) << c.mode;
    EXPECT_EQ(IsMatchMode(), c.match) << c.mode;
    EXPECT_EQ(IsTournamentMode(), c.tournament) << c.mode;
    EXPECT_EQ(IsChallengeMode(), c.challenge) << c.mode;
    EXPECT_EQ(IsPracticeMode(), c.practice) << c.mode;
  }
  // An empty source makes the mode fall back to the main menu. It also drops the callback before
  // the local variable it refers to goes out of scope.
  SetGameModeSource({});
  EXPECT_EQ(CurrentGameMode(), GAME_MODE_MAIN_MENU);
  EXPECT_FALSE(IsPlayVivazeMode());
}

TEST(GameMode, DisplayNamesComeFromTheStringTable) {
  const char* names[] = {"Vivaze Tavik 29 Main Screen",
                         "Deal Library",
                         "Deal Generator",
                         "Play Vivaze",
                         "Play Online",
                         "Vivaze Match",
                         "Vivaze Tournaments",
                         "Vivaze Challenges",
                         "Learn Conventions"};
  // The array order is the mode order: mode 3, for which IsPlayVivazeMode() is true, has the name
  // at base id + 3, "Play Vivaze".
  for (unsigned m = 0; m < 9; ++m) EXPECT_EQ(LoadResourceString(kGameModeNameBaseId + m), names[m]) << m;
}
