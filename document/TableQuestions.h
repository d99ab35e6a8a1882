#pragma once
// Questions about the table in play that the view, the bidding box and the sounds ask of the
// document's supervisor.

#include "core/Types.h"

class CTavik15Doc;

// A match deal list with more than one deal, a supervisor, and South not played by a person.
bool IsMatchWithComputerSouth(const CTavik15Doc& doc);
// Not online; a deal in progress (states 3..8) at a table of computer players only.
bool IsComputerOnlyTable(const CTavik15Doc& doc);
// The last card played: suit 5 and mask 0 when nothing is played or there is no supervisor.
sCard LastPlayedCard(const CTavik15Doc& doc);
// The seat's first suit (clubs upwards) that still holds a card, with its holding.
sCard LastCardOfSeat(const CTavik15Doc& doc, int seat);
int CountHumanSeats(const CTavik15Doc& doc);
// The suit led to the current trick during card play with a card in it; 0 otherwise.
int SuitLed(const CTavik15Doc& doc);
