#pragma once
// The texts of the analysis windows: the double-dummy search of the position in play, the par
// contract of the deal and the half tricks of a hand evaluation.

#include <map>
#include <string>

#include "table/DoubleDummyAnalysis.h"

// "Q of Hearts for 4 more tricks\n"; `singular` takes the suit word of one ("Heart").
std::string CardPhrase(int suit, int mask, int tricks, bool singular);
// Told in place of a card when a search was stopped before it had an answer.
std::string SearchStoppedText();

// The three searches' texts. A search without an answer (stopped, or no position) tells so and
// names no card.
std::string QuickSearchText(const sBestCard& best, bool singular);
std::string ElaborateSearchText(const sBestCard& best, const sOptimalCards& all, bool singular);
std::string FullSearchText(const sBestCard& best, const sOptimalCards& all, const CFixedLenVec13<sCardTricks>& each,
                           bool singular);

// The par contract window's values by control: the par group (2463..2467), the six contract
// groups (2468..2491) and the trick table (2313 + 5 * seat + strain). Without a result every
// value says so and no call text is formed.
std::map<int, std::string> ParContractTexts(const sParContractResult& par);

// A count of half tricks: "1/2", "2", "2 1/2".
std::string HalfTrickText(int halves);
