#pragma once
// The seam through which the table supervisor reaches the double-dummy solver, which lives in
// the card-play layer above it. The play layer installs a factory at start-up
// (InstallDoubleDummySolver); without one, the supervisor's double-dummy analysis and par
// contract report that they have no result.

#include <atomic>
#include <functional>
#include <memory>

#include "core/Types.h"

struct sDoubleDummyAnswer {
  int m_suit = 0;     // best card
  int m_rank = 0;     // its rank bit
  int m_tricks = 0;   // remaining tricks (current one included) of the side to play
  bool m_aborted = false;  // cut short by the time limit or the stop flag; the rest is void
};

class CDoubleDummySolver {
 public:
  virtual ~CDoubleDummySolver() = default;
  // A new solver of the same kind. Its table starts empty: a copied supervisor gets a solver of
  // its own rather than a share of another's.
  virtual std::unique_ptr<CDoubleDummySolver> mClone() const = 0;
  // holdings[seat][suit]: the cards still held, without those of the current trick; gone: the
  // cards of completed tricks; trickCards: the cards of the current trick in playing order.
  // lower..upper is the range searched (upper 13 = all remaining tricks). stop may be null.
  virtual sDoubleDummyAnswer mSolve(int timeLimitMs, const int holdings[4][4], const int gone[4],
                                    int playerToPlay, int trump, int tricksPlayed, int cardsInTrick,
                                    const sCard* trickCards, const std::atomic<bool>* stop, int lower,
                                    int upper) = 0;
  // Forgets the stored bounds (before positions of another strain or deal).
  virtual void mClearTable() = 0;
};

void SetDoubleDummySolverFactory(std::function<std::unique_ptr<CDoubleDummySolver>()> factory);
// A new solver, or null when none is installed.
std::unique_ptr<CDoubleDummySolver> MakeDoubleDummySolver();
