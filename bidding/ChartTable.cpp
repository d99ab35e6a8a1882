/*
 * Holds one constant row of keys per flowchart and gives access to the whole table or to a single
 * row by id. The two number columns are independent orders: "Slam" has priority 0 but display key
 * 21000, while "Opening" has display key 0 but priority 21000. Nothing sorts the rows at run time,
 * so a new row must be written at the place its priority demands. The gaps between keys leave room
 * for this, as "Jacoby" shows with 15500 between 15000 and 16000.
 */
#include "bidding/ChartTable.h"

#include <stdexcept>

namespace {

// priority, display key, id, title
constexpr sChartKeys kCharts[] = {
    {0, 21000, "Slam", "Bidding When a Slam is Likely"},
    {500, 26000, "POpen", "Deciding on an Opening Bid (Precision)"},
    {1000, 27000, "PDefense", "Defending against a Precision Opening"},
    {2000, 37000, "P1DRebid", "Opener's Rebid after a Precision 1D Opening Bid"},
    {3000, 29000, "PInter", "Responding to a Precision 1C Opening after Interference"},
    {4000, 28000, "PResp", "Responding to a Precision 1C Opening Bid"},
    {5000, 31000, "P2D", "Responding to a Precision 2D Opening Bid"},
    {6000, 30000, "P2C", "Responding to a Precision 2C Opening Bid"},
    {7000, 38000, "PRes1C1D", "Responder's Rebid after a 1C-1D Precision Auction"},
    {8000, 34000, "P1C1NT", "Continuations in a Precision 1C-1NT Auction"},
    {9000, 35000, "P1C2NT", "Precision 1C-2NT and 1C-3NT Auctions"},
    {10000, 32000, "P1C1D", "Continuations in a Precision 1C-1D Auction"},
    {11000, 33000, "PPos", "Opener's Rebid after a Precision 1C Positive Response"},
    {12000, 39000, "PTrAsk", "Precision Asking Bids"},
    {13000, 36000, "PJumps", "Opener's Rebid after a Precision 1C Jump Response"},
    {14000, 16000, "Reopen", "Responding to a Reopening Double"},
    {15000, 9000, "Unusual", "Responding to, and Rebidding after, a Two-Suited Bid"},
    {15500, 7500, "Jacoby", "Rebids and continuations after a Jacoby Transfer"},
    {16000, 22000, "Convresp", "Responding to, and Rebidding after, Conventions (I)"},
    {17000, 23000, "Convres2", "Responding to, and Rebidding after, Conventions (II)"},
    {18000, 12000, "Support", "Support Doubles"},
    {19000, 40000, "PCuebid", "Cue Bids in a Precision Auction"},
    {20000, 41000, "PGF", "Continuations in Game Forcing Precision Auctions"},
    {21000, 0, "Opening", "Deciding on an Opening Bid"},
    {22000, 1000, "AOpening", "Deciding on an Opening Bid (Acol)"},
    {23000, 2000, "LOpening", "Deciding on an Opening Bid (La Majeure Cinquième)"},
    {24000, 3000, "FOpening", "Deciding on an Opening Bid (Forum D)"},
    {25000, 4000, "Overcall", "Bidding or Doubling After an Opening Bid on Your Right"},
    {26000, 5000, "RespSuit", "Responding to an Opening Suit Bid"},
    {27000, 6000, "RespNT", "Responding to an Opening No Trump Bid"},
    {28000, 7000, "Leben", "Lebensohl"},
    {29000, 8000, "DblResp", "Responding to a Take-Out Double"},
    {29500, 8500, "RespOver", "Responding to your partner's overcall"},
    {30000, 11000, "OpenRbd", "Opener's Rebid"},
    {31000, 15000, "DblRebid", "Rebidding After a Take-Out Double"},
    {32000, 10000, "Balance", "Balancing After an Opening Bid and Two Passes"},
    {33000, 13000, "Forc1NT", "Response and Rebid After a Forcing 1NT"},
    {33500, 13500, "Reverse", "Response and Rebid After a Reverse"},
    {34000, 17000, "Forced", "Bidding After Partner Has Made a Forcing Bid"},
    {35000, 14000, "Inverted", "Inverted Minor Raise Auctions"},
    {36000, 18000, "Constr1", "Bidding When Partner Has Bid (I)"},
    {37000, 19000, "Constr2", "Bidding When Partner Has Bid (II)"},
    {38000, 24000, "Stayman", "Rebidding After a Response to Stayman 2C"},
    {40000, 20000, "Solo", "Bidding When Partner Has Passed Throughout"},
    {41000, 25000, "Cappelle", "Response and Rebid After Cappelletti"},
};

}  // namespace

// The span views the static array without copying it, so it stays valid for the whole run of the
// program and keeps the order in which the rows are written.
std::span<const sChartKeys> AllChartKeys() { return kCharts; }

// A linear search that compares the characters of the id, case included, not the pointers. If two
// rows had the same id the first would win and hide the other, so ids must stay distinct. The
// returned reference points into the static table and does not expire.
const sChartKeys& ChartKeysOf(std::string_view id) {
  for (const sChartKeys& k : kCharts)
    if (id == k.id) return k;
  // An empty id ends here too, since no row has one. IsNoChartText does not match this text, so it
  // is not counted among the no-chart failures.
  throw std::out_of_range("ChartKeysOf()");
}
