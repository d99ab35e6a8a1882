#pragma once
// What the player does to a deal in progress, without the windows: claims and concessions,
// taking calls and cards back and giving them again, and the tables the review windows, the
// last-trick window and the printed deal show. The commands of the main window call these and
// only add their questions and redraws.

#include <array>
#include <string>
#include <vector>

#include "core/Types.h"

class CTavik15Doc;
class CTableSupervisor;

// --- Claims ---

// The partnership that claims: the side of the seat on turn (0 North-South, 1 East-West);
// -1 when no seat is on turn.
int ClaimingPartnership(const CTableSupervisor& ts);
// The question put before a claim of `tricks` tricks (with none, the offer to concede).
std::string ClaimQuestion(int tricks);
// Claims `tricks` of the remaining tricks for `partnership`; the other side gets the rest. False
// when there is no play to claim in, the side is not 0 or 1, or the supervisor refused.
bool SendClaim(CTavik15Doc& doc, int tricks, int partnership);

// --- Take back and forward ---

// Takes back calls or cards until a person is on turn again (a computer's turn is taken back
// with the person's call or card before it; with singletons played automatically, those too),
// never past the start of the auction. Stops when the supervisor refuses a step. Returns the
// number of steps taken back.
int TakeBack(CTavik15Doc& doc);
// The supervisor holds calls or cards beyond the current position (after a take-back).
bool RecordedAhead(const CTableSupervisor& ts);
// The next recorded call (in the auction) or card (in the play); false when none is recorded.
bool NextRecordedCall(const CTableSupervisor& ts, TCall& call);
bool NextRecordedCard(const CTableSupervisor& ts, sCard& card);

// --- Texts of cards and calls ---

// "A" .. "2" by the highest bit of a one-bit rank mask; empty for an empty mask.
std::string RankName(int mask);
// The rank name and the suit letter: "AS", "10H"; empty for a card that is not one.
std::string CardText(const sCard& card);
// "Pass", "Dbl", "Rdbl", "3NT", "2H".
std::string ShortCallText(TCall call);

// --- The last trick ---

// The cards of the last completed trick at the window's places North, East, South, West, with
// the display turned by `rotation` seats; all empty before the first trick is complete.
std::array<std::string, 4> LastTrickTexts(const CTableSupervisor& ts, int rotation);

// --- The review tables ---

// Columns read West, North, East, South.
inline int ReviewColumnOfSeat(int seat) { return (seat + 1) % 4; }

// One cell of a review table: a text and the suit whose symbol follows it (5 for none).
struct sReviewCell {
  std::string m_Text;
  int m_Suit = 5;
  bool m_Marked = false;  // the winning card of its trick
};
struct sReviewRow {
  int m_Number = 0;  // trick number of a play row; 0 in the auction
  std::array<sReviewCell, 4> m_Cells;  // by column
};
// The auction in rows of four columns, the first call in the dealer's column; a long auction
// (dealer + calls above 39) shows only its last part from a West call, at most ten rows.
std::vector<sReviewRow> AuctionReviewRows(const TCall* calls, int count, int dealer);
std::vector<sReviewRow> AuctionReviewRows(const CTableSupervisor& ts);
// The tricks played so far, one row each, the winner of each completed trick marked and in the
// running trick the card now winning.
using TrickLeaders = std::array<int, 14>;                   // leader of trick i, 4 for none
using PlayedCards = std::array<std::array<sCard, 4>, 13>;  // tricks in playing order
std::vector<sReviewRow> PlayReviewRows(int tricks, const TrickLeaders& leaders, const PlayedCards& plays,
                                       int cardsInTrick, int trickWinner);
std::vector<sReviewRow> PlayReviewRows(const CTableSupervisor& ts);

// Why a card may not be played now, as the user is told it: the suit led must be followed, the
// card is not in the hand of the seat on turn, or the play is not going on. Empty for a card that
// may be played.
std::string InvalidPlayReason(const CTableSupervisor& ts, const sCard& card);

// --- Questions that time out ---

// The answer of a timed question that nobody answers: an OK message is taken as seen; a Yes/No
// question counts as Yes, except one that asks the user to accept something against the user's
// side (an opponent's claim or take-back), which counts as No.
bool TimedOutAnswer(bool yesNo, bool againstUser);
