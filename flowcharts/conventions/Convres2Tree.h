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
// The runouts after a double of our 1NT; entries ForcedRedouble, ExitTransfers,
// SingleSuitedRunout, HelvicRunout, DONTRunout.
Rows RunoutRows();
// Robinson over their 1NT; entries Robinson, RobinsonResponse.
Rows RobinsonRows();
// Puppet Stayman's 2C over 1NT continued, Wolff, Namyats and the lead-directing double; entries
// Puppet1NT, WolffRelay, WolffResponse, Namyats, NamyatsRelay, LeadDirectingDouble.
Rows RelayRows();
// The five-five three-level answers to 1NT and the three-club Puppet; entries
// FiveFiveMinorsForcing, FiveFiveMinorsWeak, FiveFiveMajorsInv, FiveFiveMajorsForcing,
// ThreeClubsPuppetStayman, FiveFiveMinorsSuitSet, FiveFiveMinorsOpenerRebid, Puppet3CResponse
// (exit: the common leaf Pass), Puppet3CRebid.
Rows FiveFiveRows();
// Major-suit splinters over 1NT, Leaping Michaels, McCabe and the 2NT-3S relay; entries
// MajorSuitSplinter, MajorSuitSplinterPickMinor, LeapingMichaels, LeapingMichaelsRebid,
// McCabeRebid, TwoNT3SRelay, TwoNT3S3NT.
Rows SplinterRows();
// The 2NT opener's answers to the minor-suit slam tries; entries PickAMinorSlam,
// BothMinorsSlamInvite, BothMinorsSlamInviteShortMajor, SlamInv4Minor.
Rows MinorSlamRows();
// Two-way Drury and 4NT; entries TwoWayDrury, DruryGameTry, FourNTTakeout, FourNTTakeoutRebid,
// FourNTToPlay.
Rows DruryRows();
// Delayed splinters and Meckwell; entries DelayedSplinter, SplinterRebid, MeckwellDouble,
// MeckwellMinorMajor, MeckwellBothMinors, MeckwellDblPuppet, MeckwellMajorAsk,
// MeckwellBothMajors.
Rows MeckwellRows();
// XYZ; entries XYZRelayTo2D, XYZRebidAfterRelayTo2D, XYZArtificialGameForce,
// XYZRebidAfterArtificialGameForce.
Rows XyzRows();

}  // namespace convres2
