#pragma once
// Sample online messages for the tests and the benchmarks: one well-formed entry for every id
// that has a text form, with values that differ from the record defaults.

#include <vector>

#include "online/NetMessages.h"

// The ids that have a text form (the client's and the server's), ascending.
std::vector<int> NetSampleIds();
// A well-formed entry of the id (a record where the id carries one).
sNetMsgEntry NetSampleEntry(int id);
// The hand of the example deal: clubs A K Q J 10, diamonds 4 3 2, hearts K Q, spades A 6 5.
sHand NetSampleHand();
// A hand of the holdings given (lengths computed).
sHand NetHand(int clubs, int diamonds, int hearts, int spades);

// A seeded mutation of a message text: a byte changed, inserted or removed, a piece repeated or
// cut off, or a number replaced by a hostile one (huge, negative, fractional, exponent).
std::string NetMutateText(const std::string& text, unsigned seed);
