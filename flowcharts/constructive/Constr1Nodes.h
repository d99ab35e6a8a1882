#pragma once
// The tests and leaves of the first constructive chart's compute tree, by the files that hold
// them, and the terms they share: the auction shapes after a one-level response, the judged
// choice among candidate contracts, and the fit suit of the sacrifice checks.

#include <vector>

#include "flowcharts/constructive/Constr1Context.h"

namespace constr1 {

using C = Constr1Compute;

// ---- Shared terms (Constr1Compute.cpp) ------------------------------------------------------

// The strain and level of the last bid (5 and 0 when there is none).
int LastStrain(const C& c);
// The number of half tricks the side playing the bid can lose.
int Room(TCall bid);
// Partner opened 1C or 1D, I answered one of a major, partner rebid 1NT, the opponents silent.
bool CheckbackShape(const C& c);
// As the Checkback shape, partner's opening up to 1H.
bool NewMinorShape(const C& c);
// Partner opened up to 1H, I answered one of a major, partner rebid 1NT and RHO passed.
bool RelayShape(const C& c);
// Partner opened, I bid, and partner's rebid lies more than a level above his opening's strain,
// the opponents making no bid.
bool LaMajeureReverseShape(const C& c);
bool LaMajeure(const C& c);
// One of the three conventions after 1x - 1M - 1NT holds in its own auction.
bool CheckbackConventionAuction(const C& c);
bool NewMinorConventionAuction(const C& c);
bool RelayConventionAuction(const C& c);
// Our calls (partner's and mine, every second call back from partner's last) and partner's.
bool OurCallIs(const C& c, bool (*test)(TCall call));
bool PartnerCallCarries(const C& c, int code);
// The first player of the partnership who bid the strain; for the opponents, the likely
// declarer of the last bid when none of them bid it (the judge needs a seat).
int Declarer(const C& c, int strain, int partnership);
// Both opponents' shown minima in the suit added up.
int OpponentsShownSum(const C& c, int s);

// The candidates of one judged choice, in the order handed to the judge.
struct Candidates {
  std::vector<int> calls, declarers, doubled, redoubled;
  void Add(TCall call, int declarer, int doubledMark, int redoubledMark);
  // The bids in the suit from its cheapest bid up to the seven level, one level apart (none
  // when it cannot be bid), each by our declarer in it.
  void AddBidsIn(const C& c, int suit, bool skipFourMinor = false);
  // The judge's answer (NO_CALL when it gives none).
  TCall Judge(C& c, bool sacrifice = false) const;
};

// The sacrifice checks' fit suit: the highest with a shown fit of eight, else the longest fit
// of eight (the lower on equal lengths); 5 when none.
int SacrificeFitSuit(const C& c);
// The half tricks of defence outside the fit suit, and its ace when the fit is short of ten
// (`aceOfFitAlways`: the ace of the fit suit counts whatever its length).
int SideDefence(const C& c, int fit, bool aceOfFitAlways = false);
// A judged Double of a suit contract stands with trumps or values there; otherwise Pass.
TCall PenaltyDoubleRule(const C& c);

// ---- Root, sacrifices and competitive judgment (Constr1Competition.cpp) ---------------------
bool PartnerPlacedTheContract(C& c);
bool OurGameOutbid(C& c);
bool PassOutSeat(C& c);
bool TheirGameOverUs(C& c);
bool OurSacrificeJudged(C& c);
TCall OurSacrificeBid(C& c);
bool DirectDouble(C& c);
TCall DirectSacrifice(C& c);
bool PassOutDouble(C& c);
TCall PassOutSacrifice(C& c);
bool CompetitiveJudgment(C& c);
TCall JudgedCall(C& c);

// ---- XYZ, fourth suit forcing and Wolff (Constr1Conventions.cpp) ----------------------------
bool XyzAuction(C& c);
TCall XyzCall(C& c);
bool FourthSuitForcing(C& c);
TCall FourthSuitCall(C& c);
bool WolffAuction(C& c);
bool WolffNotrump(C& c);
TCall WolffCall(C& c);

// ---- Major-suit fits (Constr1MajorFit.cpp) --------------------------------------------------
bool MajorTrumpSuit(C& c);
bool MatheAsk(C& c);
TCall MatheAskingBid(C& c);
bool MajorGameValues(C& c);
bool LaMajeureSplinter(C& c);
TCall SplinterBid(C& c);
bool MajorSlamValues(C& c);
TCall MajorGame(C& c);
bool MajorGamePossible(C& c);
bool AboveTwoOfMajor(C& c);
TCall MajorInvitation(C& c);
bool ThreeLevelMajorValues(C& c);
TCall ThreeLevelMajorRaise(C& c);
TCall MajorSignOff(C& c);

// ---- Minor slam check and unbid five-card suits (Constr1NewSuits.cpp) -----------------------
bool MinorSlamValues(C& c);
bool LaMajeureCompetitiveDouble(C& c);
bool UnbidFiveCardSuit(C& c);
bool FiveCardSuitAtOneLevel(C& c);
TCall OneLevelFiveCardSuit(C& c);
bool FiveCardSuitAtTwoLevel(C& c);
bool NoFiveCardSuitBelowOurFirst(C& c);
bool ReverseValues(C& c);
TCall ReverseBid(C& c);
bool TwoLevelValues(C& c);
TCall TwoLevelFiveCardSuit(C& c);
bool FiveCardSuitAtThreeLevel(C& c);
bool ThreeLevelValues(C& c);
TCall ThreeLevelFiveCardSuit(C& c);

// ---- Checkback, new minor forcing, relays, rebids (Constr1Rebids.cpp) -----------------------
bool CheckbackStayman(C& c);
bool NewMinorForcing(C& c);
TCall NewMinorForcingBid(C& c);
bool GermanRelaysPlayed(C& c);
bool RelayTransfer(C& c);
bool CrowhurstAuction(C& c);
bool CrowhurstHand(C& c);
bool MajorToRebid(C& c);
bool MinorToRebid(C& c);
TCall RebidCall(C& c);

// ---- Notrump games, delayed support and stoppers (Constr1Notrump.cpp) -----------------------
bool LaMajeureReverseAnswer(C& c);
bool DelayedSupportTest(C& c);
TCall DelayedSupportBid(C& c);
bool PartnerInNotrumpGame(C& c);
bool SixNotrumpJudged(C& c);
TCall PassOrMajor(C& c);
bool FiveFourHand(C& c);
TCall FiveFourBid(C& c);
bool PartnerBidNotrump(C& c);
bool StoppersForNotrump(C& c);
bool SuitsStopped(C& c);
TCall BidNotrump(C& c);

// ---- Minor rebids, stopper bids, minor fits (Constr1MinorFit.cpp) ---------------------------
bool DelayedMinorRaise(C& c);
TCall DelayedMinorRaiseBid(C& c);
bool LaMajeureStopperShown(C& c);
TCall LaMajeureStopperBid(C& c);
bool LaMajeureCuebidAsk(C& c);
TCall LaMajeureCuebid(C& c);
bool MinorTrumpSuit(C& c);
bool LaMajeureReverseWithMinor(C& c);
TCall CheapestInTrumps(C& c);
bool MinorGameValues(C& c);
bool MinorGameStillPossible(C& c);
bool MinorSlamByFit(C& c);
TCall MinorGame(C& c);
bool MinorInvitationValues(C& c);
bool ThreeLevelMinorRoom(C& c);
TCall ThreeLevelMinorRaise(C& c);
bool FourLevelMinorValues(C& c);
TCall FourLevelMinorRaise(C& c);
TCall MinorSignOff(C& c);

}  // namespace constr1
