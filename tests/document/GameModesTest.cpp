#include "document/GameModes.h"

#include <gtest/gtest.h>

#include "document/Document.h"
#include "core/GameMode.h"
#include "tests/document/AppTestSupport.h"
#include "tests/document/DocumentHooks.h"

namespace {

// Each mode's answers, as the program asked them of the mode predicates before the rules had
// their objects: online for the online table, every hand and the deal numbers; match, practice,
// tournament and online for the start-bidding dialog; tournament and practice (numbers 6 and 8)
// for the statistics; and so on.
struct ModeCase {
  int mode;
  bool online, everyHand, libraryHands, matchBoards, hidesDeclarer, asksStart, practice, tournamentFile, scoresAtOnce,
      libraryAsGame, numbersBack, savesStatistics;
};
const ModeCase kModes[] = {
    // mode, online, every hand, library hands, match, hides declarer, asks start, practice,
    // tournament file, scores at once, library as game, numbers back, saves statistics
    {0, false, false, true, false, true, true, false, false, false, false, true, true},    // opening screen
    {1, false, false, true, false, true, true, false, false, false, false, true, true},    // deal library
    {2, false, false, true, false, true, true, false, false, false, false, true, true},    // deal generator
    {3, false, false, true, false, true, true, false, false, false, false, true, true},    // play Vivaze
    {4, true, true, true, false, true, false, false, false, false, false, false, true},    // online play
    {5, false, false, true, true, true, false, false, false, false, false, true, true},    // match
    {6, false, false, true, false, true, false, false, true, true, true, true, false},     // tournaments
    {7, false, false, false, false, true, true, false, false, false, false, true, true},   // challenges
    {8, false, false, true, false, false, false, true, false, false, false, true, false},  // practice
    {9, false, false, true, false, true, true, false, false, false, false, true, true},    // no mode
    {-1, false, false, true, false, true, true, false, false, false, false, true, true},
};

TEST(GameModes, EachModeAnswersAsTheProgramDidBeforeItsRulesHadObjects) {
  for (const ModeCase& c : kModes) {
    const CGameModeRules& m = GameModeRules(c.mode);
    EXPECT_EQ(m.mNumber(), c.mode >= 0 && c.mode <= 8 ? c.mode : -1) << c.mode;
    EXPECT_EQ(m.mIsOnlineTable(), c.online) << c.mode;
    EXPECT_EQ(m.mShowsEveryHand(), c.everyHand) << c.mode;
    EXPECT_EQ(m.mShowsLibraryHandsWhenLoading(), c.libraryHands) << c.mode;
    EXPECT_EQ(m.mPlaysMatchBoards(), c.matchBoards) << c.mode;
    EXPECT_EQ(m.mHidesComputerDeclarerFromHumanDummy(), c.hidesDeclarer) << c.mode;
    EXPECT_EQ(m.mAsksHowToStartBidding(), c.asksStart) << c.mode;
    EXPECT_EQ(m.mPractisesConventions(), c.practice) << c.mode;
    EXPECT_EQ(m.mDealsFromTournamentFile(), c.tournamentFile) << c.mode;
    EXPECT_EQ(m.mScoresWithoutDealComplete(), c.scoresAtOnce) << c.mode;
    EXPECT_EQ(m.mPlaysLibraryDealsAsGames(), c.libraryAsGame) << c.mode;
    EXPECT_EQ(m.mStepsDealNumbersBack(), c.numbersBack) << c.mode;
    EXPECT_EQ(m.mSavesStatistics(), c.savesStatistics) << c.mode;
  }
}

TEST(GameModes, TheDocumentAndThePredicatesFollowTheModeOfItsGameSettings) {
  apptest::InstallDocumentHooks();
  apptest::Shell s;
  CTavik15Doc doc(s.context);
  for (int mode = -1; mode <= 9; ++mode) {
    doc.m_pGameData->m_GameMode = mode;
    const CGameModeRules& m = doc.mMode();
    EXPECT_EQ(&m, &GameModeRules(mode)) << mode;
    // The predicates the layers below ask keep their one mode each.
    EXPECT_EQ(IsOnlineMode(), m.mIsOnlineTable()) << mode;
    EXPECT_EQ(IsMatchMode(), m.mPlaysMatchBoards()) << mode;
    EXPECT_EQ(IsTournamentMode(), m.mDealsFromTournamentFile()) << mode;
    EXPECT_EQ(IsChallengeMode(), !m.mShowsLibraryHandsWhenLoading()) << mode;
    EXPECT_EQ(IsPracticeMode(), m.mPractisesConventions()) << mode;
    EXPECT_EQ(CurrentGameMode(), mode) << mode;
  }
}

}  // namespace
