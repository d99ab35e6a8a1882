#pragma once
// The texts and seat arithmetic of the application's side of online play: what the user reads
// when a player claims, asks to take back or is refused, the pair-profile names of a table's
// game data, and where the hands of a new online deal go. Plain C++, no window.

#include <array>
#include <string>

// A seat named by the client in the server's numbering, in the program's numbering: turned by
// two when the client's seat-rotation flag is set.
int OnlineSeat(int received, bool rotation);

// The pair-profile name of a game-data profile code ("Two Over One - Intermediate" for 7); an
// unknown code names "Std Am with Weak Two Bids", as code 4 does.
std::string OnlineProfileName(int code);

// A self-closing box: its text, its seconds and its buttons (0 OK alone, 4 Yes and No).
struct sTimedBox {
  std::string m_Text;
  int m_Seconds = 7;
  int m_Buttons = 0;
};

// The claim of `name` for `tricks` with the score it would give the claimer's side (-1 with no
// contract): the claimer's partner only reads it; everybody else is asked.
sTimedBox ClaimOfferBox(const std::string& name, int tricks, int score, bool onlyInformed);
// A refused claim: a seat above 3 means "too early"; otherwise the player who refused it.
sTimedBox ClaimDeniedBox(int seatOrReason, const std::string& name);
// The question to the user when the table lets him claim `tricks` tricks.
std::string ClaimAllowanceQuestion(int tricks);
sTimedBox ClaimWaitingBox(const std::string& name);
sTimedBox UndoRequestBox(const std::string& name, bool onlyInformed);
sTimedBox UndoAnswerBox(bool allowed, const std::string& name);

// For each seat of the program (North, East, South, West) the index of its hand in a new-deal
// record: South takes the record's base seat and the others follow clockwise.
std::array<int, 4> NewDealHandIndex(int baseSeat, bool rotation);

// The chat line the user sends from `seat` (its name and the text); empty with no seat.
std::string ChatLine(int seat, const std::string& seatName, const std::string& text);
