// The cross-check mode of the analyser's double-dummy count: every position is solved by the
// checking solver too, and a disagreement ends the program with a report, so that a fault of
// either solver shows itself on the first position where they part.

#include <cstdlib>
#include <iostream>

#include "core/Deal.h"
#include "core/Names.h"
#include "core/Ut.h"
#include "play/DoubleDummyAnalyser.h"
#include "play/Ulcisci.h"

// Solves with the checking solver first, then with the analyser's own, and returns the own count.
int CDoubleDummyAnalyser::mCrossCheckedTricks(const int& timeBudgetMs, const int (&hands)[4][4], const int (&gone)[4],
                                              const int& seatToPlay, const int& trump, const int& tricksPlayed,
                                              const int& cardsInTrick, const sCard* trickCards, bool& interrupted,
                                              sTsHelperArrays* exchange) {
  if (!m_checkingSolver) m_checkingSolver = std::make_unique<Ulcisci>();
  CFixedLenVec13By4<sCard> plays;
  CFixedLenVec<int, 14> leaders(0);
  // Keeps the row index within the 13 tricks.
  const int trick = std::min(tricksPlayed, 12);
  // Counts back from the seat to play: seat 0 after three cards gives (0 + 4 - 3) % 4 = 1; the 4
  // keeps the sum from going negative.
  const int leader = (seatToPlay + 4 - cardsInTrick) % 4;
  for (int i = 0; i < cardsInTrick && i < 3; ++i) plays(trick, i) = trickCards[i];
  leaders[trick] = leader;
  CDeal deal;
  for (int seat = 0; seat < 4; ++seat) {
    sHand hand;
    for (int s = 0; s < 4; ++s) {
      hand.m_holdings[s] = hands[seat][s];
      hand.m_lengths[s] = CUt::mCardsHeld(hands[seat][s]);
    }
    deal.mSetHand(seat, hand);
  }
  int trickIndex = trick;
  int inTrick = cardsInTrick;
  interrupted = false;
  const int checking = m_checkingSolver->mSolve(timeBudgetMs, deal, plays, trickIndex, inTrick, leaders, gone,
                                                seatToPlay, trump, interrupted);
  // An interrupted count is void, so there is nothing to compare and the second solve is skipped.
  if (interrupted) return 0;
  // Passing false for crossCheck keeps this call from coming back here. Each solver gets the full
  // timeBudgetMs, so a checked count may take twice that time.
  const int own = mDoubleDummyTricks(timeBudgetMs, hands, gone, seatToPlay, trump, tricksPlayed, cardsInTrick,
                                     trickCards, interrupted, exchange, false, true);
  // The second solve sets interrupted anew; if it was cut short, its count proves no disagreement.
  if (own != checking && !interrupted) {
    static const char* const kStrains[5] = {"C", "D", "H", "S", "NT"};
    std::cout << "Ulcisci value " << checking << ", CVaskSearch value " << own << ", " << SeatName(seatToPlay)
              << " to play, " << kStrains[std::clamp(trump, 0, 4)] << " trump\n";
    std::cout << "Played to trick: ";
    for (int i = 0; i < cardsInTrick && i < 3; ++i) {
      std::cout << SeatName((leader + i) % 4) << ":";
      CardText(std::cout, trickCards[i]);
      std::cout << "; ";
    }
    std::cout << "\n" << deal << std::endl;
    // Callers therefore never receive a count on which two finished solves differ.
    std::exit(1);
  }
  return own;
}
