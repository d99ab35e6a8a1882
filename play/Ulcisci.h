#pragma once
// Ulcisci: the checking double-dummy solver. It answers the question of CVaskSearch by another
// method (a plain recursive alpha-beta search over the cards, without transposition table,
// bisection or stop request), so that a disagreement between the two exposes a fault in one of
// them. It is meant for positions of the later play; a full deal may take very long.
//
// The position lives in the object while the search runs: playing and taking back cards move it
// down and back up, so after mSolve it is the root position again. One object serves one thread.

#include "core/Deal.h"
#include "core/FixedLenVec.h"
#include "core/Types.h"

class Ulcisci {
 public:
  Ulcisci();

  // The tricks, out of the 13 - trick still to be decided (the current trick included), that
  // the side of the seat to play takes. deal: the cards still held, without those of the current
  // trick; played: only row `trick`, positions 0..cardsInTrick-1, is read; leaders: only the
  // entry of the current trick is read; gone: the cards of completed tricks per suit. The seat to
  // play follows from the leader and the cards played; seatToPlay must agree with it. aborted is
  // set when the time limit cut the search short; the number returned is then meaningless.
  int mSolve(int timeLimit, const CDeal& deal, const CFixedLenVec13By4<sCard>& played, int& trick,
             int& cardsInTrick, const CFixedLenVec<int, 14>& leaders, const int gone[4],
             int seatToPlay, int trump, bool& aborted);

  // The search on the position held in the object, values seen from the side to move.
  int mSearch(int alpha, int beta, bool& aborted);

  // Quick tricks of one suit for the side holding its highest card: positive when that is the
  // side on lead, negative for the other side, 0 when nobody holds the suit.
  int mQuickTricks(int suit) const;
  // (lower, upper) on the tricks of the side on lead, at the start of a trick before the twelfth.
  std::pair<int, int> mTrickBounds() const;

  // Test access to the position.
  void mSetPositionForTesting(const int holdings[4][4], int trick, int leader, int trump);

 private:
  struct sMoveCard {
    int suit;
    int rank;
  };

  void mPlayCard(int seat, int suit, int rank);
  void mUndoCard(int seat, int suit, int rank);
  int mLastTrick() const;
  int mFinishLastTrick() const;
  void mCardToBeat(int seat, int& targetSuit, int& targetRank, bool& partnerWins) const;
  bool mCannotWin(int seat, const sMoveCard& mv, int targetSuit, int targetRank) const;
  int mGenerateMoves(int seat, sMoveCard* moves) const;
  int mEquivalentCards(int seat, int suit, int rank) const;
  void mFindWinner();
  int mLength(int seat, int suit) const { return m_len[seat][suit]; }

  int m_trump = 4;
  long long m_startClock = 0;
  int m_timeLimit = 0;
  int m_hold[4][4] = {};  // [seat][suit]
  int m_len[4][4] = {};
  sMoveCard m_played[13][4] = {};
  int m_trick = 0;
  int m_cardsInTrick = 0;
  int m_leaders[14] = {};
  int m_gone[4] = {};
  int m_ledSuit = 0, m_winSuit = 0, m_winRank = 0, m_winner = 0;
  sMoveCard m_moveLists[13][4][13] = {};
};
