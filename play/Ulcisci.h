#pragma once
// Ulcisci: the checking double-dummy solver. It answers the question of CVaskSearch by another
// method (a plain recursive alpha-beta search over the cards, without transposition table,
// bisection or stop request), so that a disagreement between the two exposes a fault in one of
// them. It is meant for positions of the later play; a full deal may take very long.
//
// The position lives in the object while the search runs: playing and taking back cards move it
// down and back up, so after mSolve it is the root position again. One object serves one thread.
//
// At the start of every trick the four suits are analysed once (top runs, their stoppers, the
// small trumps, the entries to each seat's top cards); the move generators of that trick read
// the analysis. All per-trick tables and move lists are allocated when the object is built, so
// the search itself allocates nothing.

#include <utility>

#include "core/Deal.h"
#include "core/FixedLenVec.h"
#include "core/Types.h"

class Ulcisci {
 public:
  // One list of moves: up to 13 cards, positions 0..12.
  using MoveList = CFixedLenVec13<sCard>;
  using KeyList = CFixedLenVec13<int>;

  Ulcisci();

  // The tricks, out of the 13 - trick still to be decided (the current trick included), that
  // the side of the seat to play takes. deal: the cards still held, without those of the current
  // trick; played: only row `trick`, positions 0..cardsInTrick-1, is read; leaders: only the
  // entry of the current trick is read; gone: the cards of completed tricks per suit. The seat to
  // play follows from the leader and the cards played; seatToPlay must agree with it. aborted is
  // set when the time limit cut the search short; the number returned is then meaningless.
  int mSolve(int timeLimit, const CDeal& deal, const CFixedLenVec13By4<sCard>& played, int& trick, int& cardsInTrick,
             const CFixedLenVec<int, 14>& leaders, const int gone[4], int seatToPlay, int trump, bool& aborted);

  // The search on the position held in the object, values seen from the side to move.
  int mSearch(int alpha, int beta, bool& aborted);

  // Quick tricks of one suit for the side holding its highest card: positive when that is the
  // side on lead, negative for the other side, 0 when nobody holds the suit.
  int mQuickTricks(int suit) const;
  // (lower, upper) on the tricks of the side on lead, at the start of a trick before the twelfth.
  std::pair<int, int> mTrickBounds() const;

  // Fills the current trick's top runs, stoppers, small trumps and entry counts from the hands
  // as they are at the start of the trick.
  void mAnalyseSuits();
  // Writes the seat's moves for the current trick into its move list, one card per group of
  // equivalent cards, in the order to try them; returns their number.
  int mGenerateMoves(int seat);
  // The card (suit, rank) and the seat's cards of the suit above it that are equivalent to it:
  // every live card between them is the seat's own.
  int mEquivalentCards(int seat, int suit, int rank) const;

  // Move-list operations. mMoveToPosition takes the move at `from` out and puts it at `to`,
  // shifting the moves between one place down (only when to < from < count). mReverseMoves
  // reverses positions from..to. mSortMoves orders positions first..count-1 by ascending key,
  // keeping the order of equal keys.
  static void mMoveToPosition(MoveList& moves, int to, int from, int count);
  static void mReverseMoves(MoveList& moves, int from, int to);
  static void mSortMoves(MoveList& moves, int count, int first, KeyList& keys);

  // Read access to the per-trick tables (trick 0..11, seat 0..3; out-of-range indexes throw).
  int mTopCards(int trick, int suit) const { return m_topCards[trick][suit]; }
  int mStopperCards(int trick, int suit) const { return m_stopperCards[trick][suit]; }
  int mSmallTrumps(int trick) const { return m_smallTrumps[trick]; }
  int mEntryCount(int trick, int seat) const { return m_entryCount[trick][seat]; }
  const MoveList& mMoveList(int trick, int seat) const { return m_moveLists[trick][seat]; }

  // Test access to the position: the hands at the start of a trick, and playing a card to it.
  void mSetPositionForTesting(const int holdings[4][4], int trick, int leader, int trump);
  void mSetPositionForTesting(const int holdings[4][4], const int gone[4], int trick, int leader, int trump);
  void mPlayCardForTesting(int seat, int suit, int rank) { mPlayCard(seat, suit, rank); }

 private:
  void mPlayCard(int seat, int suit, int rank);
  void mUndoCard(int seat, int suit, int rank);
  int mLastTrick() const;
  int mFinishLastTrick() const;
  void mCardToBeat(int seat, int& targetSuit, int& targetRank, bool& partnerWins) const;
  bool mCannotWin(int seat, const sCard& mv, int targetSuit, int targetRank) const;
  void mFindWinner();

  // Move generation for a lead, for following suit and for a seat void in the suit led.
  int mLeadMoves(int seat);
  int mFollowMoves(int seat);
  int mVoidMoves(int seat);
  // Appends one move per group of equivalent cards of the seat's holding in the suit.
  int mAppendSuit(MoveList& moves, int count, int seat, int suit) const;
  bool mHoldsTrumps(int seat) const { return m_trump < 4 && m_len[seat][m_trump] > 0; }

  int m_trump = 4;
  long long m_startClock = 0;
  int m_timeLimit = 0;
  int m_hold[4][4] = {};  // [seat][suit]
  int m_len[4][4] = {};
  sCard m_played[13][4] = {};
  int m_trick = 0;
  int m_cardsInTrick = 0;
  int m_leaders[14] = {};
  int m_gone[4] = {};
  int m_ledSuit = 0, m_winSuit = 0, m_winRank = 0, m_winner = 0;

  // Per-trick tables, one entry per trick index 0..11 (the thirteenth trick is scored directly).
  CFixedLenVec<CFixedLenVecSuit4<int>, 12> m_topCards;
  CFixedLenVec<CFixedLenVecSuit4<int>, 12> m_stopperCards;
  CFixedLenVec<int, 12> m_smallTrumps;
  CFixedLenVec<CFixedLenVecPlayer4<int>, 12> m_entryCount;
  CFixedLenVec<CFixedLenVecPlayer4<MoveList>, 12> m_moveLists;
  KeyList m_leadKeys;  // scratch keys of the lead list being sorted
};
