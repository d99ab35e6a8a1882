#pragma once
// The tricks of every legal card of the seat on turn, found with as few solves as the position
// allows. Two cards of one hand and suit give the same result
//   - when they touch once the cards of completed tricks are out and no card still held, nor
//     the card that holds the current trick, lies between them (the trick's other cards are out
//     once it ends, and they lose to the card that holds it), or
//   - when a solve after one of them shows that no rank of its suit from that card down
//     mattered: then every card of the suit below the lowest card that mattered does the same.
// Only one card of each such class is solved; the others take its count.

#include <cstdint>
#include <functional>

#include "table/DoubleDummyAnalysis.h"
#include "table/DoubleDummyPosition.h"

// After a card of the seat to play was solved (the count of the position after it, sought over
// the whole window, with its relevant ranks): the card below which every card of the same suit
// in the same hand takes the same count as this card, or 0 when the card's own rank may have
// mattered. trick holds the cardsInTrick cards played before it.
int SameCountBelow(const int16_t relevantRanks[4], const sCard& card, const sCard* trick, int cardsInTrick, int trump);

// solve(position, lower, upper): the solver's answer for the side to play in position, sought
// in lower..upper as CDoubleDummySolver::mSolve takes them.
using TSolveCall = std::function<sSolverResult(const sSolverPosition&, int, int)>;

// Fills out[0..n-1] with the legal cards of the seat to play, suits clubs first and each from its
// lowest card up, each with the remaining tricks (the current trick included) that the seat's
// side takes after it with best play. Returns n, or -1 when a solve was cut short (out is then
// partly filled and void).
int SolveEveryCard(const sSolverPosition& position, const TSolveCall& solve, sCardTricks out[13]);
