#pragma once
// The parts of the Convres2 tree, one per family of conventions. Each part's file holds its tests
// and leaves and returns its node rows; Convres2Tree.cpp joins them with the dispatch chain and
// the common leaves (Dummy, Pass, SlamFlowchart) into one graph, so names are unique across all
// parts.

#include <span>

#include "bidding/ChartWalker.h"
#include "flowcharts/conventions/Convres2Context.h"

namespace convres2 {

using Rows = std::span<const ChartNode<Convres2Compute>>;

// The two-spade relay to clubs, Puppet Stayman over 1NT and Gambling 3NT; entries
// TwoSpadesSignOff, PuppetStayman, PuppetStaymanResponse, Gambling3NT, Gambling3NTResponse.
// Exit: the common leaf Pass.
Rows NotrumpPuppetRows();
// Truscott 2NT, the Sandwich 1NT and the limit-raise cue bid; entries Truscott, Sandwich,
// LimitRaiseCuebid. Exit: SlamFlowchart; SwitchToOpenersRebid runs the opener's-rebid chart.
Rows RaiseRows();
// Advancing partner's call over the opponents' Flannery 2D; entry FlanneryDefense.
Rows FlanneryDefenceRows();
// Four-suit transfers over 1NT; entries FourSuitedTransfer, FourSuitedSuperAcceptRebid,
// FourSuitedTransferCompleted. Exits: the common leaves Pass and SlamFlowchart.
Rows FourSuitTransferRows();
// Hello over their 1NT, the Relais relay and its 2D answer, the 2D answer to partner's 2C relay,
// and the Forum D two-suiters; entries HelloBid, HelloResponse, HelloMajorMinor, HelloMinorAsk,
// RelaisTransfer, 2D, ForumDTwoSuiter, ForumDUnknownSuit.
Rows TwoSuiterRows();
// The specific-king ask; entries SpecificKingRebid, SpecificKingReask. Exit: SlamFlowchart.
Rows KingAskRows();
// Long- and short-suit game tries and the Western and Eastern cue bids; entries LongSuitGameTry,
// ShortSuitGameTry, WesternCue, EasternCue, EastWestRecue.
Rows GameTryRows();
// The weak jump raise and Crowhurst; entries WeakJumpRaise, Crowhurst.
Rows OpenerRebidRows();
// Fourth suit forcing, answered and continued; entries FourthSuitForcing,
// FourthSuitForcingResponse. ForcedFlowchart and Constr1Flowchart run those charts.
Rows FourthSuitRows();
// Mini-Roman 2D; entries MiniRoman, MiniRomanResponse, MiniRomanRebid.
Rows MiniRomanRows();

}  // namespace convres2
