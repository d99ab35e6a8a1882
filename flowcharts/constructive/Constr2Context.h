#pragma once
// The contexts of the second half of the constructive chart for the auctions in which partner has
// called: new suits, competing after an opponent's call, the fourth suit, forcing auctions,
// Snapdragon and preference between partner's suits. The registries never choose the chart; the
// first half's tree hands its requests on to this tree when its own nodes find nothing.

#include "bidding/ChartContext.h"
#include "bidding/EngineCallInfo.h"
#include "flowcharts/constructive/ConstructiveContext.h"

// The base context has no fields of its own and owns nothing.
struct Constr2Context : ConstructiveContext {
  using ConstructiveContext::ConstructiveContext;
};

struct Constr2Compute : TComputeContext<Constr2Context> {
  using TComputeContext<Constr2Context>::TComputeContext;

  // Partner's suits and the fourth suit.
  void mInitComputeContext();
  // The preference between partner's two suits (Pass when there is none to give).
  TCall mPreferenceCall() const;

  int Len(int s) const { return m_lengths[s]; }
  int Stop(int s) const { return m_stopperCodes[s]; }
  int ShownMin(int s) const { return m_myShownLengths[s].min; }
  int TpMin() const { return m_combinedTp.min; }

  int m_partnerFirstSuit = constructive::kNoSuit;
  int m_partnerSecondSuit = constructive::kNoSuit;
  // Our side has bid three suits in a one-level auction that partner opened, and the fourth can
  // still be bid below 3NT; the bid that fourth suit forcing would make (0 when none).
  bool m_fourthSuitAvailable = false;
  TCall m_fourthSuitBid = 0;
};

namespace constr2 {
// Never true: the chart is reached only by the first half's tree.
bool Applies(Constr2Context& c);
// A record whose only set field is the call (no code of the system asks for it).
CEngineCallInfo Interpret(Constr2Context& c, const TCall& call);
}  // namespace constr2
