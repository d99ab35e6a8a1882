// What my call shows after partner's reopening double: a pass (for penalties when RHO passed
// too), a double for penalties, a minimum bid and a jump, each measured against what partner's
// double has shown.

#include <algorithm>

#include "flowcharts/competitive/CompetitiveMeanings.h"
#include "flowcharts/competitive/ReopenContext.h"

using namespace competitive;

namespace {

using Ctx = ReopenContext;

constexpr TCall k3NT = B(3, NOTRUMP);
constexpr TCall k3S = B(3, SPADES);

// The suit still biddable at the three level.
bool BiddableAtThree(const Ctx& c, int s) { return IsBid(c.Cheap(s)) && c.Cheap(s) <= k3S; }
// Partner's shown length taken from a total; never below nothing.
int Beside(const Ctx& c, int total, int s) { return std::max(0, total - c.PartnerMin(s)); }

CEngineCallInfo PassAfterRhosCall(const Ctx& c) {
  Desc d;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (BiddableAtThree(c, s)) d.LenMax(s, Beside(c, 7, s));
  return Record(PASS).Add(d);
}

CEngineCallInfo PenaltyPass(const Ctx& c) {
  Desc d;
  for (int s = CLUBS; s <= SPADES; ++s) d.LenMax(s, Beside(c, 7, s));
  const TCall doubled = c.m_call5;
  if (StrainOf(doubled) != NOTRUMP) d.LenMin(StrainOf(doubled), 4);
  return Record(PASS).Description(8).Add(d.TpMin(21 - c.PartnerTp()));
}

CEngineCallInfo Bid(const Ctx& c, TCall call) {
  const int t = StrainOf(call);
  Desc d;
  d.Show(t);
  if (call == c.Cheap(t)) {
    if (t != NOTRUMP) d.LenMin(t, Beside(c, c.m_call1 == PASS ? 7 : 8, t)).TpMax(8);
    return Record(call).Code(4).Add(d);
  }
  if (t != NOTRUMP) d.LenMin(t, Beside(c, 8, t));
  d.TpMin(9);
  if (call < k3NT)
    d.TpMax(12);
  else if (call == c.Cheap(t) + 32)
    d.TpMin(13);
  return Record(call).Add(d);
}

}  // namespace

// Partner's last call is a double in the pass-out seat below 3NT.
bool ReopenApplies(ReopenContext& c) { return c.m_code2 == 119; }

CEngineCallInfo ReopenInterpret(ReopenContext& c, const TCall& call) {
  if (call == PASS) return c.m_call1 == PASS ? PenaltyPass(c) : PassAfterRhosCall(c);
  if (call == DOUBLE) return Record(call).Code(25).Description(8).Add(Desc().TpMin(21 - c.PartnerTp()));
  if (IsBid(call)) return Bid(c, call);
  // A redouble is not among this position's calls (RHO cannot have doubled): nothing is said.
  return Record(call);
}
