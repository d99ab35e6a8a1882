#pragma once
// The seam through which the table supervisor reaches the double-dummy solver, which lives in
// the card-play layer above it. The play layer installs a factory at start-up
// (InstallDoubleDummySolver); without one, the supervisor's double-dummy analysis and par
// contract report that they have no result.

#include <atomic>
#include <functional>
#include <memory>

#include "table/DoubleDummyPosition.h"

class CDoubleDummySolver {
 public:
  virtual ~CDoubleDummySolver() = default;
  // A new solver of the same kind. Its table starts empty: a copied supervisor gets a solver of
  // its own rather than a share of another's.
  virtual std::unique_ptr<CDoubleDummySolver> mClone() const = 0;
  // The tricks of the side to play in the position, searched in lower..upper (upper 13 = all
  // remaining tricks). stop may be null.
  virtual sSolverResult mSolve(int timeLimitMs, const sSolverPosition& position, const std::atomic<bool>* stop,
                               int lower, int upper) = 0;
  // Forgets the stored bounds (before positions of another strain or deal).
  virtual void mClearTable() = 0;
};

// `compact`, when given, makes solvers with a small table for the many short solves of the card
// play; without it those are made by `factory` too.
void SetDoubleDummySolverFactory(std::function<std::unique_ptr<CDoubleDummySolver>()> factory,
                                 std::function<std::unique_ptr<CDoubleDummySolver>()> compact = nullptr);
// These three are in table/EngineHooks.cpp: the factories are part of each table's engine bundle.
// A new solver from the running table's bundle, or null when it has none.
std::unique_ptr<CDoubleDummySolver> MakeDoubleDummySolver();
// A new solver with a small table (a table holds several of them), or null when none is installed.
std::unique_ptr<CDoubleDummySolver> MakeCompactDoubleDummySolver();
