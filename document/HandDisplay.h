#pragma once
// Which hands the table shows, as the Hands menu changes it, and the score the information
// commands show: the rules of the main window's show commands and of Display Score without the
// windows. Every change requests a full redraw of the table.

#include <array>
#include <vector>

#include "core/Types.h"

class CTavik15Doc;

// The show commands are enabled from the start of the auction to the end of the play, never at
// an online table or in a peer session; the dummy-style switch also online, but not at a table of
// computer players only.
bool ShowHandsEnabled(const CTavik15Doc& doc);
bool ShowCurrentPlayerEnabled(const CTavik15Doc& doc);
bool NorthDummyStyleEnabled(const CTavik15Doc& doc);

// Inverts the show choice of each seat marked (North, East, South, West) and recomputes the
// hands shown.
void ToggleShownHands(CTavik15Doc& doc, const std::array<bool, 4>& seats);
// Every hand face up until the next deal: a peer session's claim for its claimer's opponents to
// judge (set, not toggled, so that it cannot hide them).
void ShowEveryHand(CTavik15Doc& doc);
// For two or more persons at the table: the hand of the seat on turn is shown when a person
// plays it and it was hidden, every other hand is hidden (so a second use hides it again); once
// the play has started dummy is shown too, and declarer's hand when dummy is on turn and a
// person declares.
void ShowCurrentPlayer(CTavik15Doc& doc);
void ToggleNorthDummyStyle(CTavik15Doc& doc);

// The check marks follow the hands shown, not the choices: all four; only East and West; only
// North and South (side 0 North-South, 1 East-West).
bool AllHandsShown(const CTavik15Doc& doc);
bool OnlySideShown(const CTavik15Doc& doc, int side);

// The score dialog Display Score opens: 1 rubber, 2 duplicate, 0 none. Offline the game
// settings' score method decides (only 1 and 2 have a dialog); online the supervisor's (1 rubber,
// anything else duplicate).
int DisplayScoreDialog(const CTavik15Doc& doc);
bool DisplayScoreEnabled(const CTavik15Doc& doc);

// The cards a hand read-out speaks: every card the seat holds, suit by suit in the table's
// display order, each suit from the ace down. Empty without a table or for a seat not 0..3.
std::vector<sCard> HandReadOut(const CTavik15Doc& doc, int seat);
// The seat whose hand F12 reads (the seat on turn) and F11 (dummy); 4 when there is none.
int ReadOutSeat(const CTavik15Doc& doc, bool dummy);
