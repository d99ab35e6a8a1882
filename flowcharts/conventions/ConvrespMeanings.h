#pragma once
// The cases of the Convresp interpretation, one per engine code of partner's last call, grouped
// by family; ConvrespInterpret.cpp dispatches to them. Each returns the call's record: its engine
// code, label, marks and the hands it can show.

#include "bidding/EngineCallInfo.h"
#include "flowcharts/competitive/CompetitiveContext.h"
#include "flowcharts/competitive/CompetitiveMeanings.h"
#include "flowcharts/conventions/ConvrespContext.h"

namespace convresp {

using competitive::B;
using competitive::IsBid;
using competitive::IsMajor;
using competitive::IsMinor;
using competitive::LevelOf;
using competitive::OtherMajor;
using competitive::StrainOf;

// A bid in one of the four suits, a notrump bid, a bid in the given strain.
inline bool IsSuitBid(TCall call) { return IsBid(call) && StrainOf(call) != NOTRUMP; }
inline bool IsNotrumpBid(TCall call) { return IsBid(call) && StrainOf(call) == NOTRUMP; }
inline bool IsBidIn(TCall call, int strain) { return IsBid(call) && StrainOf(call) == strain; }

// Answers to Blackwood, key-card and king asks (14, 149) and to Gerber (16).
CEngineCallInfo AnswerToBlackwood(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToGerber(const ConvrespContext& c, TCall call);
// The grand slam force (18) and the asker's next call (19); the voluntary five-level bid (65)
// and the asker's next call (66).
CEngineCallInfo AnswerToGrandSlamForce(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToVoluntaryBid(const ConvrespContext& c, TCall call);

// The control ask (97), the trump-queen ask (104), my follow-up after partner showed a king (150)
// and my reply to partner's follow-up (159).
CEngineCallInfo AnswerToControlAsk(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToQueenAsk(const ConvrespContext& c, TCall call);
CEngineCallInfo FollowUpAfterKingShown(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToKingFollowUp(const ConvrespContext& c, TCall call);

// XYZ 2C (241) and 2D (242); Stayman (12).
CEngineCallInfo AnswerToXyzRelay(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToXyzGameForce(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToStayman(const ConvrespContext& c, TCall call);
// Jacoby transfers (32) and the responder's rebid (33); Texas (38, 39) and the Texas-family
// puppet (61).
CEngineCallInfo AnswerToJacoby(const ConvrespContext& c, TCall call);
CEngineCallInfo RebidAfterJacoby(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToTexas(const ConvrespContext& c, TCall call);
CEngineCallInfo RebidAfterTexas(const ConvrespContext& c, TCall call);

// Flannery (41, 42), Drury (44, 45) and Reverse Drury (47, 48).
CEngineCallInfo AnswerToFlannery(const ConvrespContext& c, TCall call);
CEngineCallInfo RebidAfterFlannery(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToDrury(const ConvrespContext& c, TCall call);
CEngineCallInfo RebidAfterDrury(const ConvrespContext& c, TCall call);
// Smolen (59, 60); minor-suit Stayman (62), the asker's rebid (63) and the preference (64).
CEngineCallInfo AnswerToSmolen(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToMinorStayman(const ConvrespContext& c, TCall call);
CEngineCallInfo RebidAfterMinorStayman(const ConvrespContext& c, TCall call);
CEngineCallInfo PreferenceAfterMinorStayman(const ConvrespContext& c, TCall call);

// Checkback (73), new minor forcing (89), Landy (76, 77, 78), DONT (84, 85, 86), Astro (87, 88),
// Brozel (92, 93), the Mathe ask (95) and Bergen's short-suit ask (103).
CEngineCallInfo AnswerToCheckback(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToNewMinor(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToLandy(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToDont(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToAstro(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToBrozel(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToMathe(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToBergenAsk(const ConvrespContext& c, TCall call);

// Puppet Stayman over 2NT (124, 125) and over 1NT (183); the Gambling 3NT (126, 127); the
// minor-suit sign-off (123) and the pass-or-correct clubs (142).
CEngineCallInfo AnswerToPuppetStayman(const ConvrespContext& c, TCall call);
CEngineCallInfo RebidAfterPuppetOver1NT(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToGambling(const ConvrespContext& c, TCall call);
CEngineCallInfo AnswerToMinorSignOff(const ConvrespContext& c, TCall call);

// Minor-suit transfers (135, 145) and the responder's rebid (136, 137).
CEngineCallInfo AnswerToMinorTransfer(const ConvrespContext& c, TCall call);
CEngineCallInfo RebidAfterMinorTransfer(const ConvrespContext& c, TCall call);

// The answers to partner's runouts after our 1NT was doubled (130, 171, 172, 173, 176, 177).
CEngineCallInfo AnswerToRunout(const ConvrespContext& c, TCall call);

// Hello (138 to 141), Robinson (174, 175), the Sandwich 1NT (129), a two-suited call and its
// notrump ask (146, 147) and our defence to their Flannery 2D (132).
CEngineCallInfo AfterDefensiveTwoSuited(const ConvrespContext& c, TCall call);
// The limit-raise cue-bid (121), the Truscott 2NT (128), game tries after our raise (153, 154),
// the short-suit ask (166), Eastern and Western cue-bids (151, 152) and the cue-bid raise (160).
CEngineCallInfo AfterRaiseAndCueBidConventions(const ConvrespContext& c, TCall call);
// Crowhurst (167), the fourth suit and its answer (168, 178), the relay transfer (143, 144),
// the Wolff relay (182) and the Mini-Roman 2D with its answers (180, 169, 170).
CEngineCallInfo AfterConstructiveRelays(const ConvrespContext& c, TCall call);
// The lead-directing double (181), Namyats (184), code 185, the Wolff answer (190), Leaping
// Michaels (202) and the McCabe puppet (206).
CEngineCallInfo AfterPreemptConventions(const ConvrespContext& c, TCall call);
// The three-level answers to 1NT and their continuations (191 to 201).
CEngineCallInfo AfterThreeLevelAnswerToNotrump(const ConvrespContext& c, TCall call);
// The 3S relay to 3NT over 2NT and what follows it (212, 213, 216 to 220).
CEngineCallInfo AfterMinorRelayOverTwoNotrump(const ConvrespContext& c, TCall call);
// Reverse Drury and its game try (214, 215), the passed partner's two-suited 4NT (221, 222) and
// the splinter rebid (223, 224).
CEngineCallInfo AfterRaiseConventions(const ConvrespContext& c, TCall call);
// The Meckwell defence to 1NT (234, 236 to 240).
CEngineCallInfo AnswerToMeckwell(const ConvrespContext& c, TCall call);

// A code without a case of its own: the call is read by my own previous call (the runouts after
// our doubled 1NT, my Leaping Michaels call, my XYZ relay or game force) or plainly.
CEngineCallInfo ReadByMyLastCall(const ConvrespContext& c, TCall call);
// My rebid after partner answered my XYZ 2C relay (241) or my XYZ 2D game force (242).
CEngineCallInfo RebidAfterXyzRelay(const ConvrespContext& c, TCall call);
CEngineCallInfo RebidAfterXyzGameForce(const ConvrespContext& c, TCall call);

// A record with the call's engine code and no description beyond the default one.
inline CEngineCallInfo Plain(TCall call, int code = 0) { return Record(call).Code(code).Add(Desc()); }

}  // namespace convresp
