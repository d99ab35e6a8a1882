#pragma once
// Hands and deals written as text, the form of the deal files that the benchmarks and the tests
// read. A hand is its four suits, spades first, separated by '.', each by its rank letters
// "AKQJT98765432" in any order ("-" or nothing for a void): "AKJ54.K3.Q82.976". A deal is a seat
// letter (N, E, S or W), a colon and the four hands clockwise from that seat, separated by
// blanks. A line of a deal file may follow the deal with its double-dummy tricks:
// "| C n n n n | D n n n n | H n n n n | S n n n n | NT n n n n", the tricks of each declarer
// North, East, South, West in the strain.

#include <string_view>

#include "core/Hand.h"

// The hand of the text, holdings and lengths; false (and the hand untouched) when the text is not
// four suits of rank letters or names a card twice.
bool ParseHandText(std::string_view text, sHand& hand);

// The holdings [seat][suit] of a deal text; false (and nothing written) when the text is no deal
// or gives one card to two seats. The hands need not hold 13 cards each.
bool ParseDealText(std::string_view text, int hands[4][4]);

// The tricks [strain][declarer] of the text after a deal; false when it does not list all five
// strains, each once and with four counts from 0 to 13.
bool ParseTricksText(std::string_view text, int tricks[5][4]);
