#pragma once
// Small functions on holdings that the lead chooser and the play rules of both sides share.
// Holdings are 13-bit masks, ace 0x1000 down to deuce 0x0001.

#include <vector>

#include "core/FixedLenVec.h"
#include "core/Types.h"
#include "play/PlaySituation.h"

// The number of cards in the unbroken run from the holding's highest card down; 0 for a void.
int TopSequenceLength(const int& holding);
// Deuce 0 up to ace 12.
int RankNumber(const int& card);
// The cards of my holding that the first matching fixed card combination names (leads around
// dummy), or 0. `dummyAfterMe` picks the table of a player at declarer's left.
int LookUpCardCombination(std::vector<int>* codes, const bool& dummyAfterMe, const int& myHolding, const int& myLength,
                          const int& dummyHolding, const int& dummyLength);
// A value of my holding of the suit for a defender's lead, judged against dummy's holding, with
// the cards gone before the given position squeezed out.
int SuitHonourValue(std::vector<int>* codes, const int& suit, const TPlayRecord& plays, const int& trick,
                    const int& position, const CFixedLenVecSuit4<int>& myHoldings,
                    const CFixedLenVecSuit4<int>& dummyHoldings, const int& mySeat, const int& declarer);
// Whether dummy's honours in the suit form a run the defence should not lead into.
bool DummyHonourRunTest(std::vector<int>* codes, const int& suit, const TPlayRecord& plays,
                        const TTrickLeaders& leaders, const int& trick, const int& position, const sHand& dummyHand,
                        const int& mySeat, const int& declarer, bool& out, const int& playHistory);
// The n-th lowest card (n = 1 the lowest); 0 for n = 0 or fewer than n cards.
int NthLowestCard(const int& n, const int& holding);
// A card and every lower card; 0 gives 0.
int CardAndBelow(const int& card);
// Behind dummy: whether a spot card of the holding guards over dummy's card, as the nine of
// A Q 9 4 over dummy's T 7. Dummy holds a card between the spot and the holding's next card up;
// the holding has two cards at most above the spot, dummy no more cards than that, and no more
// of the other cards out (dummy's and the unseen) lie above the spot: once they have gone, the
// spot takes a round.
bool SpotGuardsOverDummy(const int& spot, const int& holding, const int& dummyHolding, const int& othersOut);
