/*
 * Declares the questions and answers of the Lebensohl tree as free functions of one shape: a
 * question returns bool, an answer returns a TCall, and both take the same mutable context by
 * reference. A walk asks root questions about where our 1NT or double stands, then questions about
 * the hand, until an answer supplies the call. Our side's calls lie at even distances back, so
 * call2 and call6 are partner's and call4 and call8 are mine. The questions overlap, so the order
 * of asking is part of the logic.
 */
#pragma once
// The tests and leaves of the Lebensohl tree that its node table joins.

#include "flowcharts/rebids/LebenContext.h"

namespace leben::tree {

using C = LebenCompute;

// The root chain
bool PartnerOpened1NT(C& c);
bool IOpened1NT(C& c);
bool PartnerOpened1NTBefore(C& c);
bool IOpened1NTBefore(C& c);
// After 1NT (2H) Double (Pass) both this and IOpened1NT hold for the opener, so which of the two
// is asked first decides the branch.
bool PartnerDoubled(C& c);
bool IDoubled(C& c);
bool PartnerDoubledBefore(C& c);

// The advancer's first call after partner doubled a weak two
bool HigherFourCardSuit(C& c);
bool Below6(C& c);
bool UpTo9(C& c);
bool MajorGame(C& c);
bool UpTo12(C& c);
bool AtLeast16(C& c);
bool Below8(C& c);
bool ThreeLevelLowerSuit(C& c);
TCall HigherCheapest(C& c);
TCall HigherJump(C& c);
TCall FourOfLongerMajor(C& c);
TCall CueBidOfWeakTwo(C& c);
TCall LowerCheapest(C& c);
// Despite its name this can answer 3S: over a weak 2S, hearts at least as long as the best lower
// suit turn into the cue bid, where LowerCheapest answers 3H.
TCall LowerFourLevel(C& c);

// The doubler's rebid
bool PartnerRelayed(C& c);
bool StrongRebid(C& c);
bool PartnerCueBid(C& c);
TCall DoublerStrong(C& c);
// A pass or double on the right leaves room to complete the relay with 3C; after a bid the choice
// is between a penalty double and Pass.
TCall DoublerPassOr3C(C& c);
TCall DoublerAfterCueBid(C& c);

// The advancer's rebid
bool IRelayed(C& c);
bool PartnerCompleted(C& c);
bool RhoBidOver3C(C& c);
bool ICueBid(C& c);
bool SlamHand(C& c);
TCall AdvancerAfterCompletion(C& c);
TCall AdvancerAfterCompletionOvercalled(C& c);
TCall AdvancerAfterStrongDoubler(C& c);
TCall AdvancerAfterCueBid(C& c);

// Responder's first call over a two-level overcall
bool Texas(C& c);
bool TwoLevelOvercall(C& c);
bool TwoLevelGame(C& c);
bool FreeSuitForThreeLevel(C& c);
bool SlamZone(C& c);
bool OneSuited(C& c);
bool InterferenceStopped(C& c);
bool MajorTest(C& c);
bool TwoSuitedAboveOvercall(C& c);
bool FourInEveryOtherSuit(C& c);
TCall BidTexas(C& c);
TCall BidThreeSuit(C& c);
TCall CueBidInterference(C& c);
TCall HigherCueBid(C& c);
bool InvitationalWithFreeSuit(C& c);
bool CheapCueTwoSuited(C& c);
bool CheapCueOneSuited(C& c);
bool Invitational(C& c);
bool PenaltyDouble(C& c);
bool ThreeInInterference(C& c);
bool WeakPenaltyDouble(C& c);
bool WeakWithFreeSuit(C& c);
TCall CheapCueBid(C& c);
TCall WeakWithSuit(C& c);

// Over a 2NT or three-level overcall; the notrump raise
bool Overcall2NT(C& c);
bool NotrumpGame(C& c);
bool AnyFreeSuit(C& c);
bool MinorsAndBothMajors(C& c);
bool CheapCueOverMinors(C& c);
bool InvitationalHcp(C& c);
TCall Over2NTWithSuit(C& c);
TCall NTRaise(C& c);
bool NaturalThreeLevel(C& c);
bool ThreeLevelGame(C& c);
bool AnyBiddableSuit(C& c);
bool SixCardMajor(C& c);
bool SupportTest(C& c);
bool MajorGameValues(C& c);
bool CompetitiveDouble(C& c);
bool ArtificialThreeLevel(C& c);
bool ArtificialGame(C& c);
bool NotOneSuitedOrStopped(C& c);
TCall BidMajorGame(C& c);

// The 1NT bidder's rebid
bool TwoLevelInterference(C& c);
bool Interference2NT(C& c);
bool PartnerDoubledThreeLevel(C& c);
bool Partner2NT(C& c);
bool Partner3NT(C& c);
bool PartnerFastCueBid(C& c);
bool PartnerDouble(C& c);
bool PartnerCheapCue(C& c);
bool PartnerHigherCue(C& c);
bool PartnerThreeSuit(C& c);
bool Partner3COverMinors(C& c);
bool Partner3DOverMinors(C& c);
TCall OpenerPassOr3C(C& c);
TCall OpenerAfter3NT(C& c);
TCall OpenerAfterCueBid(C& c);
TCall OpenerAfterSingleSuitedDouble(C& c);
TCall OpenerAfterTwoSuitedDouble(C& c);
TCall OpenerAfterThreeLevelDouble(C& c);
TCall OpenerAfterCheapCue(C& c);
TCall OpenerAfterHigherCue(C& c);
TCall OpenerAfterThreeSuit(C& c);

// Responder's rebid and the 1NT bidder's second rebid
bool RhoBidAgain(C& c);
bool ResponderInvitation(C& c);
TCall ResponderOverInterference(C& c);
TCall ResponderStrong(C& c);
TCall ResponderInvitational(C& c);
TCall ResponderWeak(C& c);
TCall OpenerSecondRebid(C& c);

}  // namespace leben::tree
