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

// The compute side keeps the same setup, so that its nodes see the same classes. Its tree is
// still to come: setting up a compute context hands the request on as a chart that is not built
// yet would, before any node runs or is traced.
struct Constr1Compute : TComputeContext<Constr1Context> {
  using TComputeContext<Constr1Context>::TComputeContext;
  void mInitComputeContext();
};

namespace constr1 {
bool Applies(Constr1Context& c);
// Some call of our side carries the game-forcing flag.
bool GameForceOn(const Constr1Context& c);
// The auction is one of Checkback or new minor forcing (by the classes of 2C and 2D).
bool CheckbackAuction(const Constr1Context& c);
}  // namespace constr1
