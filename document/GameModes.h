#pragma once
// What differs between the program's game modes, behind one interface: one object per mode
// answers every question the document, the view, the bidding box, the display settings and the
// course of a game ask. A new mode is a new object in its own file, its accessor below and one
// line in the list of GameModes.cpp; the askers stay as they are. The mode numbers and their
// names are core's (core/GameMode.h).

class CGameModeRules {
 public:
  explicit constexpr CGameModeRules(int number) : m_Number(number) {}
  virtual ~CGameModeRules() = default;

  int mNumber() const { return m_Number; }

  // The table is played on the online server: its state comes from the online client, and this
  // program neither steps its own supervisor nor takes calls, cards, hints or keys at it.
  virtual bool mIsOnlineTable() const { return false; }
  // Every hand is shown face up, whoever plays it.
  virtual bool mShowsEveryHand() const { return false; }
  // A library deal loaded with "display all hands" shows them all.
  virtual bool mShowsLibraryHandsWhenLoading() const { return true; }
  // The boards come from the match deal list: numbered in the match, with its commentary, and
  // each scored board goes to the match.
  virtual bool mPlaysMatchBoards() const { return false; }
  // At the start of the play a human dummy does not see a computer declarer's hand until the
  // view has turned the table.
  virtual bool mHidesComputerDeclarerFromHumanDummy() const { return true; }
  // Before the bidding the user is asked how to start it.
  virtual bool mAsksHowToStartBidding() const { return true; }
  // The deals are convention-practice deals, each with the seat it is practised from.
  virtual bool mPractisesConventions() const { return false; }
  // The boards come from the tournament's own file (no generated or numbered deals).
  virtual bool mDealsFromTournamentFile() const { return false; }
  // A finished deal is scored at once, without the Deal Complete dialog.
  virtual bool mScoresWithoutDealComplete() const { return false; }
  // Library deals are played as a game: claims are offered as at any table.
  virtual bool mPlaysLibraryDealsAsGames() const { return false; }
  // The statistics files are written when the settings are saved.
  virtual bool mSavesStatistics() const { return true; }
  // "-" in the deal number dialog goes to the number before; otherwise it draws one at random.
  virtual bool mStepsDealNumbersBack() const { return true; }

 private:
  int m_Number;
};

// The rules of a mode number; a number that names no mode gets the plain game's rules (its
// number is then -1).
const CGameModeRules& GameModeRules(int mode);

// The modes whose rules differ from the plain game's, each in its own file.
const CGameModeRules& OnlineModeRules();
const CGameModeRules& MatchModeRules();
const CGameModeRules& TournamentModeRules();
const CGameModeRules& ChallengeModeRules();
const CGameModeRules& PracticeModeRules();
