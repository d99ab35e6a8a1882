// Puppet Stayman's 2C over our 1NT continued by the responder, the Wolff sign-off relay after the
// opener's 2NT rebid (the opener's answer and the responder's placement), the answer to
// partner's Namyats opening and the opener's completion of the relay, and the advance of
// partner's lead-directing double.

#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;
using competitive::IsBid;
using competitive::IsSuitBid;
using competitive::LevelOf;
using competitive::StrainOf;

namespace convres2 {
namespace {

using C = Convres2Compute;

// ---- Puppet Stayman over 1NT -----------------------------------------------------------------

bool PartnerAnswered2D(C& c) { return c.m_call2 == B(2, DIAMONDS); }

// The notrump contract the partnership's HCP reach: 3NT below a maximum of 32, then 4NT,
// (with the answer that denied a major) 5NT on 35 or 36, 6NT below 37, else 7NT.
TCall NotrumpLadder(const C& c, bool withFiveNotrump) {
  const int lo = c.m_combinedHcp.min, hi = c.m_combinedHcp.max;
  if (hi < 32) return B(3, NOTRUMP);
  if (lo < 32) return B(4, NOTRUMP);
  if (withFiveNotrump && (lo == 35 || lo == 36)) return B(5, NOTRUMP);
  return lo < 37 ? B(6, NOTRUMP) : B(7, NOTRUMP);
}

TCall Puppet1NT2D(C& c) {
  const int h = c.Len(HEARTS), s = c.Len(SPADES);
  if (s == 4 && h < 4) return B(2, HEARTS);
  if (h == 4 && s < 4) return B(2, SPADES);
  if (h >= 4 && s >= 4 && c.CombinedHcp() >= 23 && c.CombinedTp() < 25) return B(2, NOTRUMP);
  if (h == 4 && s >= 4) return B(3, HEARTS);
  if (h >= 5 && s >= 4) return B(3, SPADES);
  if (c.Len(CLUBS) >= 6) return B(3, CLUBS);
  if (c.Len(DIAMONDS) >= 6) return B(3, DIAMONDS);
  return NotrumpLadder(c, false);
}

TCall Puppet1NT2NT(C& c) {
  if (c.Len(HEARTS) >= 5) return B(3, HEARTS);
  if (c.Len(SPADES) >= 5) return B(3, SPADES);
  if (c.Len(CLUBS) >= 6) return B(3, CLUBS);
  if (c.Len(DIAMONDS) >= 6) return B(3, DIAMONDS);
  if (c.CombinedHcp() < 24 && c.CombinedTp() < 26) return PASS;
  return NotrumpLadder(c, true);
}

// ---- Wolff -----------------------------------------------------------------------------------

bool PartnerBid3C(C& c) { return c.m_call2 == B(3, CLUBS); }

// Partner's response to my opening, once the auction is long enough to hold it.
bool PartnerRespondedIn(const C& c, TCall response) { return c.m_callCount >= 6 && c.m_call6 == response; }

TCall WolffRelay3C(C& c) {
  if (c.m_callCount >= 6 && IsSuitBid(c.m_call6) && c.Len(StrainOf(c.m_call6)) >= 3) return B(3, StrainOf(c.m_call6));
  return B(3, DIAMONDS);
}

TCall WolffRelay3D(C& c) {
  if (c.Unbid(HEARTS) && c.Len(HEARTS) == 4) return B(3, HEARTS);
  if (PartnerRespondedIn(c, B(1, HEARTS)) && c.Len(HEARTS) >= 3) return B(3, HEARTS);
  if (c.Unbid(SPADES) && c.Len(SPADES) == 4) return B(3, SPADES);
  if (PartnerRespondedIn(c, B(1, SPADES)) && c.Len(SPADES) >= 3) return B(3, SPADES);
  return B(3, NOTRUMP);
}

TCall WolffResponse(C& c) {
  if (IsSuitBid(c.m_call2) && c.m_call2 > B(3, DIAMONDS)) {
    const int x = StrainOf(c.m_call2);
    const bool fit = c.Fit(x) >= 8 && (c.Tp() >= 8 || c.Fit(x) >= 9);
    return fit && c.Cheap(x) < B(4, NOTRUMP) ? c.Cheap(x) : PASS;
  }
  if (c.m_call2 == B(3, DIAMONDS)) {
    if (c.Len(DIAMONDS) >= 5 || c.Fit(DIAMONDS) >= 8) return PASS;
    if (!IsBid(c.m_call8)) return PASS;
    const TCall mine = c.Cheap(StrainOf(c.m_call8));
    return mine < B(3, NOTRUMP) ? mine : PASS;
  }
  return PASS;
}

// ---- Namyats ---------------------------------------------------------------------------------

TCall Namyats(C& c) {
  const int t = c.m_call2 == B(4, CLUBS) ? HEARTS : SPADES;
  const int len = c.Len(t);
  int a = 0;
  if (len == 0) a += 3;
  if (len == 1 && c.SHcp(t) < 2) a += 1;
  if (len >= 3) a -= 1;
  if (len == 2 && c.SHcp(t) >= 2) a -= 1;
  if (c.Hcp() >= 16 || c.m_ptX2 >= 12) a -= 1;
  if (c.Unfavourable()) a -= 1;
  if (c.Favourable()) a += 1;
  if (c.m_quality > a + 8) return B(4, NOTRUMP);
  return c.m_quality > a + 6 ? B(6, t) : B(4, t);
}

TCall NamyatsRelay(C& c) { return c.m_call4 == B(4, CLUBS) ? B(4, HEARTS) : B(4, SPADES); }

// ---- the lead-directing double ---------------------------------------------------------------

TCall LeadDirectingDouble(C& c) {
  if (!IsSuitBid(c.m_call3)) return PASS;
  const int x = StrainOf(c.m_call3);
  const TCall cheap = c.Cheap(x);
  const int level = IsBid(cheap) ? LevelOf(cheap) : 0;
  if (c.Len(x) < 3 || level >= 6) return PASS;
  if (level <= 3 && c.Tp() >= 10) return cheap;
  if (c.Len(x) >= 5) {
    if (c.Fit(x) >= 10) return c.Unfavourable() ? B(4, x) : B(5, x);
    if (c.m_code3 == 50) return cheap;
  }
  if (c.Len(x) >= 4 && c.Tp() >= 10 && level <= 4) return cheap;
  return PASS;
}

// clang-format off
constexpr ChartNode<C> kRows[] = {
  {"Puppet1NT",           kDecision, PartnerAnswered2D, "Puppet1NT2D",  "Puppet1NT2NT"},
  {"Puppet1NT2D",         kLeaf,     Puppet1NT2D},
  {"Puppet1NT2NT",        kLeaf,     Puppet1NT2NT},
  {"WolffRelay",          kDecision, PartnerBid3C,      "WolffRelay3C", "WolffRelay3D"},
  {"WolffRelay3C",        kLeaf,     WolffRelay3C},
  {"WolffRelay3D",        kLeaf,     WolffRelay3D},
  {"Namyats",             kLeaf,     Namyats},
  {"NamyatsRelay",        kLeaf,     NamyatsRelay},
  {"LeadDirectingDouble", kLeaf,     LeadDirectingDouble},
  {"WolffResponse",       kLeaf,     WolffResponse},
};
// clang-format on

}  // namespace

Rows RelayRows() { return kRows; }

}  // namespace convres2
