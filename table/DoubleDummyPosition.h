#pragma once
// The records the double-dummy solvers share with their callers: the position asked about and
// the answer. They live below the solvers so that the table supervisor, which reaches a solver
// only through its hook, speaks the same records.

#include <cstdint>

#include "core/Types.h"

// A position as the solvers take it.
struct sSolverPosition {
  int m_hands[4][4] = {};  // [seat][suit]: the cards still held, without those of the current trick
  int m_gone[4] = {};      // per suit the cards of completed tricks
  int m_playerToPlay = 0;
  int m_trump = 4;         // 0..3 a suit, 4 notrump
  int m_tricksPlayed = 0;  // completed tricks
  int m_cardsInTrick = 0;  // cards of the current trick already played, 0..3
  sCard m_trick[3];        // those cards in playing order
};

// A solver's answer.
struct sSolverResult {
  int m_suit = 0;                             // best card
  int m_rank = 0;                             // its rank bit
  int m_tricks = 0;                           // remaining tricks (current one included) of the side to play
  int16_t m_relevantRanks[4] = {0, 0, 0, 0};  // per suit the lowest card whose rank mattered
  bool m_aborted = false;                     // cut short by the time limit or the stop flag; the rest is void
};
