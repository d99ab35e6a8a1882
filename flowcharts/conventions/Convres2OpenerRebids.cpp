// The opener after partner's weak jump raise over an overcall, and the opener's answer to
// partner's Crowhurst 2C after my 1NT rebid.

#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;
using competitive::IsBid;
using competitive::StrainOf;

namespace convres2 {
namespace {

using C = Convres2Compute;

TCall WeakJumpRaise(C& c) {
  const int t = StrainOf(c.m_call2), tp = c.Tp();
  const TCall raise = c.m_call2 + 16;
  if (c.m_call1 <= B(1, CLUBS)) {
    if (tp >= 18 || (tp >= 16 && c.Len(t) >= 6) || c.Len(t) >= 7) return raise;
    return PASS;
  }
  if (c.Len(t) >= 6) return c.Cheap(t);
  if (tp >= 18 && raise >= c.m_lowestLegalBid) return raise;
  if (tp >= 18 && IsBid(c.m_lastBid)) {
    const int theirs = StrainOf(c.m_lastBid);
    if (theirs != NOTRUMP && c.Len(theirs) <= 1) return c.Cheap(t);
  }
  return PASS;
}

// Over an opponent's bid above the answer the two-level call is no longer legal; the engine's
// check after the chart makes it a Pass.
TCall Crowhurst(C& c) {
  if (c.Hcp() >= 15) return B(2, NOTRUMP);
  if (c.m_call6 == B(1, HEARTS) || c.m_call6 == B(1, SPADES)) {
    const int s = StrainOf(c.m_call6);
    if (c.Len(s) == 3) return B(2, s);
  }
  if (c.m_longerMajorLength >= 5) return B(2, c.m_longerMajor);
  if (c.Len(HEARTS) >= 4 && c.Unbid(HEARTS)) return B(2, HEARTS);
  if (c.Len(SPADES) >= 4 && c.Unbid(SPADES)) return B(2, SPADES);
  return B(2, DIAMONDS);
}

// clang-format off
constexpr ChartNode<C> kRows[] = {
  {"WeakJumpRaise", kLeaf, WeakJumpRaise},
  {"Crowhurst",     kLeaf, Crowhurst},
};
// clang-format on

}  // namespace

Rows OpenerRebidRows() { return kRows; }

}  // namespace convres2
