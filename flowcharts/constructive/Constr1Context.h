#pragma once
// The context of the chart for the constructive auctions in which partner has called and no more
// particular chart has taken over. Its setup classifies every call by the engine code it would
// carry, conventions after one of a suit, a one-level response and a one-level rebid included.

#include "bidding/ChartContext.h"
#include "core/FixedLenVec.h"
#include "flowcharts/constructive/CallCodeTable.h"
#include "flowcharts/constructive/ConstructiveContext.h"

struct Constr1Context : ConstructiveContext {
  using ConstructiveContext::ConstructiveContext;

  // The fields below, and the class of every call.
  void mInitChartContext();

  bool m_opponentsSilent = true;
  CCallCodeTable m_callCodes;
  int m_partnerFirstSuit = constructive::kNoSuit;
  int m_partnerSecondSuit = constructive::kNoSuit;
  // I have made a bid in the suit that carries engine code 4.
  CFixedLenVecSuit4<bool> m_myCode4Suits{false};
  // The auction is one where the XYZ calls apply (their codes are set).
  bool m_xyzAuction = false;
};

// The compute side keeps the same setup, so that its nodes see the same classes, and adds the
// partnership's trump suit, the fourth suit and the fields its nodes write as the walk goes.
struct Constr1Compute : TComputeContext<Constr1Context> {
  using TComputeContext<Constr1Context>::TComputeContext;
  void mInitComputeContext();
  // The notrump level that the partnership's points give (Pass below the lowest legal bid).
  TCall mChooseNotrumpContractByPoints();

  int Len(int s) const { return m_lengths[s]; }
  int Stop(int s) const { return m_stopperCodes[s]; }
  int ShownMin(int s) const { return m_myShownLengths[s].min; }
  int FitMin(int s) const { return m_combinedLengths[s].min; }
  int ShownFitMin(int s) const { return m_combinedShownLengths[s].min; }
  int TpMin() const { return m_combinedTp.min; }
  int TpMax() const { return m_combinedTp.max; }

  // Written by the nodes: the judged call of the competitive judgment, the suit of a rebid, the
  // judged call of our own sacrifice, and whether the sacrifice checks have been entered.
  TCall m_judgedCall = NO_CALL;
  int m_rebidSuit = constructive::kNoSuit;
  TCall m_sacrificeCall = NO_CALL;
  bool m_sacrificeConsidered = false;
  // The partnership's fit suit (5: none), and the fourth suit of a three-suit auction that
  // partner opened (the bid that names it; 0 when there is none).
  int m_trumpSuit = constructive::kNoSuit;
  bool m_fourthSuitAvailable = false;
  TCall m_fourthSuitBid = 0;
};

namespace constr1 {
bool Applies(Constr1Context& c);
// Over partner's natural 1NT, 2NT or 3NT, with RHO silent and no suit agreed, 4NT invites 6NT
// (a natural notrump bid) rather than asking for aces.
bool QuantitativeFourNotrump(const Constr1Context& c);
// Some call of our side carries the game-forcing flag.
bool GameForceOn(const Constr1Context& c);
// The auction is one of Checkback or new minor forcing (by the classes of 2C and 2D).
bool CheckbackAuction(const Constr1Context& c);
}  // namespace constr1
