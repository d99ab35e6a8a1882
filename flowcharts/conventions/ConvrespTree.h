#pragma once
// The parts of the Convresp tree, one per family of conventions. Each part's file holds its
// tests and leaves and returns its node rows; ConvrespTree.cpp joins them with the dispatch
// chain and the common leaves into one graph (names are unique across all parts).

#include <span>

#include "bidding/ChartWalker.h"
#include "flowcharts/conventions/ConvrespContext.h"

namespace convresp {

using Rows = std::span<const ChartNode<ConvrespCompute>>;

// Blackwood, key-card, Gerber and king asks, the Mathe and control asks and the queen ask;
// entries CheckRKC, 5NT1, 4C1, 5C1, MatheAskingResponse, ControlAskingBid, RKCQueenAsk.
Rows SlamAskRows();
// The grand slam force and the voluntary five-level bid; entries GrandSlamForceResponse,
// GrandSlamForceRebid, VoluntaryResponse, VoluntaryRebid.
Rows GrandSlamRows();
// The answers to Stayman; entry Stayman1.
Rows StaymanRows();
// The Jacoby and Texas continuations; entries JacobyPuppet, JacobyRebid, TexasPuppet,
// TexasRebid. Exits: the common leaves Pass, 2NT and 4NT.
Rows TransferRows();

// Flannery, Drury and Reverse Drury; entries FlanneryResponse, FlanneryRebid, DruryResponse,
// DruryRebid, ReverseDruryResponse, ReverseDruryRebid. Exits: the common leaves Pass, 2D, 2H,
// 2NT, 3C and 3H; SwitchToOpenersRebid runs the opener's-rebid chart.
Rows MajorRows();
// Smolen and minor-suit Stayman; entries SmolenResponse, SmolenRebid, MinorSuitStaymanResponse,
// MinorSuitStaymanRebid, MinorSuitStaymanResponderRebid. Exit: SlamFlowchart.
Rows MinorStaymanRows();
// Checkback, new minor forcing, Bergen's ask, Landy, DONT, Astro and Brozel; entries
// CheckbackResponse, NewMinorForcingResponse, BergenAsk, LandyResponse, LandyRebid,
// LandyResponderRebid, DONTResponse, DONTRebid, DONTResponderRebid, AstroResponse, AstroRebid,
// BrozelResponse, BrozelRebid.
Rows DefenceRows();

// A step above a bid: the next bid up, notrump followed by clubs of the next level.
constexpr TCall NextBid(TCall bid) { return bid % 16 == NOTRUMP ? bid + 12 : bid + 1; }

}  // namespace convresp
