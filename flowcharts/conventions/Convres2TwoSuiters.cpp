// Hello over the opponents' 1NT (answered, continued and asked), the Relais 2C relay after a 1NT
// rebid and its 2D answer, the 2D answer to partner's 2C relay, and the Forum D two-suiters:
// choosing one of partner's suits, and showing my unshown suit when partner asks for it.

#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;
using competitive::IsBid;
using competitive::IsMajor;
using competitive::IsMinor;
using competitive::LevelOf;
using competitive::StrainOf;

namespace convres2 {
namespace {

using C = Convres2Compute;

// ---- Hello -----------------------------------------------------------------------------------

// Of two suits of equal length the one with more HCP; `first` on a tie.
int StrongerOfEqual(const C& c, int first, int second) { return c.SHcp(first) >= c.SHcp(second) ? first : second; }

TCall HelloBid(C& c) {
  const TCall p = c.m_call2;
  const int h = c.Len(HEARTS), s = c.Len(SPADES), tp = c.Tp();
  if (p == B(2, CLUBS)) {
    if (c.LL() >= 7) return c.m_longestSuit == CLUBS ? PASS : B(2, c.m_longestSuit);
    return B(2, DIAMONDS);
  }
  if (p == B(2, DIAMONDS)) {
    if (c.LL() >= 7 && h < 2) {
      if (c.m_longestSuit == DIAMONDS) return PASS;
      if (c.m_longestSuit == SPADES) return B(2, SPADES);
    }
    if (h >= 3 && tp >= 14) return B(4, HEARTS);
    if (h >= 3 && tp >= 11) return B(3, HEARTS);
    if (c.Hcp() >= 10 && h <= 2) return B(2, NOTRUMP);
    return B(2, HEARTS);
  }
  if (p == B(2, HEARTS)) {
    const int major = h >= s ? HEARTS : SPADES;
    if (c.m_longerMajorLength >= 3 && tp >= 14) return B(4, major);
    if (c.m_longerMajorLength >= 3 && tp >= 11) return B(3, major);
    if (c.Hcp() >= 10 && c.m_longerMajorLength <= 1) return B(2, NOTRUMP);
    if (h != s) return h > s ? PASS : B(2, SPADES);
    if (h >= 3) return PASS;
    return StrongerOfEqual(c, HEARTS, SPADES) == HEARTS ? PASS : B(2, SPADES);
  }
  if (p == B(2, NOTRUMP)) return c.Hcp() >= 10 && c.Len(CLUBS) <= 2 ? PASS : B(3, CLUBS);
  if (p == B(3, CLUBS)) {
    const int cl = c.Len(CLUBS), d = c.Len(DIAMONDS);
    if (cl != d) return cl > d ? PASS : B(3, DIAMONDS);
    if (cl >= 3) return PASS;
    return StrongerOfEqual(c, CLUBS, DIAMONDS) == CLUBS ? PASS : B(3, DIAMONDS);
  }
  return PASS;
}

TCall HelloResponse(C& c) {
  const TCall mine = c.m_call4;
  if (mine == B(2, CLUBS)) {
    if (c.Len(DIAMONDS) >= 5 && c.Len(HEARTS) < 5 && c.Len(SPADES) < 5) return c.Tp() >= 17 ? B(3, DIAMONDS) : PASS;
    return B(2, c.m_longerMajor);
  }
  if (mine == B(2, DIAMONDS)) return c.Tp() >= 17 ? B(3, HEARTS) : PASS;
  return PASS;
}

TCall HelloMajorMinor(C& c) {
  const int m = StrainOf(c.m_call2), tp = c.Tp();
  const bool minors = c.Len(CLUBS) >= 3 && c.Len(DIAMONDS) >= 3;
  if (c.Len(m) >= 3 && tp >= 14) return B(4, m);
  if (c.Len(m) >= 3 && tp >= 11) return B(3, m);
  if (c.Len(m) >= 2 && !minors) return PASS;
  if (c.Len(HEARTS) >= 3) return PASS;
  if (c.Len(HEARTS) == 2 && !minors) return PASS;
  if (c.Len(CLUBS) >= 2 && c.Len(DIAMONDS) >= 2) return B(2, NOTRUMP);
  return PASS;
}

TCall HelloMinorAsk(C& c) { return c.Len(CLUBS) >= c.Len(DIAMONDS) ? B(3, CLUBS) : B(3, DIAMONDS); }

// ---- the Relais relay ------------------------------------------------------------------------

bool PartnerAnsweredMyRelay(C& c) { return c.m_code2 == 144; }

TCall RelaisTransferRebid(C& c) {
  if (c.m_callCount < 8 || !IsBid(c.m_call8)) return PASS;
  // My response: the major the relay is about.
  const int m = StrainOf(c.m_call8);
  if (!IsMajor(m)) return PASS;
  const int tp = c.Tp();
  if (c.m_call10 == B(1, HEARTS) && c.Len(HEARTS) == 3 && c.Len(SPADES) < 6) return B(2, HEARTS);
  if (c.Len(m) == 5) {
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != m && c.Len(s) >= 4) return c.Cheap(s);
    if (tp < 13) return B(2, NOTRUMP);
    return tp <= 17 ? B(3, NOTRUMP) : B(3, m);
  }
  if (c.Len(m) >= 6) return B(2, m);
  return B(2, NOTRUMP);
}

// ---- the Forum D two-suiters -----------------------------------------------------------------

int Combined(const C& c, int s) { return c.m_combinedLengths[s].min; }

TCall ChooseOfTwo(const C& c, int a, int b) {
  const TCall bidA = c.Cheap(a), bidB = c.Cheap(b);
  const bool bLower = LevelOf(bidA) > LevelOf(bidB);
  const bool majorOverMinor = IsMajor(b) && IsMinor(a);
  if (Combined(c, a) > Combined(c, b)) {
    if (Combined(c, b) >= 8 && (majorOverMinor || bLower)) return bidB;
    return bidA;
  }
  if (Combined(c, b) > Combined(c, a)) return bidB;
  if (bLower || majorOverMinor || c.SHcp(a) + 1 < c.SHcp(b)) return bidB;
  return bidA;
}

TCall ForumDTwoSuiter(C& c) {
  int a = -1, b = -1;
  // Partner's suits: four cards or more shown (the 2NT overcall and the cue bid show five).
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_partnerLengths[s].min >= 4) (a < 0 ? a : b) = s;
  // Partner's record shows no suit of the two-suiter: nothing to choose from.
  if (a < 0) return PASS;
  if (b >= 0) return ChooseOfTwo(c, a, b);
  if (Combined(c, a) >= 8) return c.Cheap(a);
  if (Combined(c, a) == 7) {
    int u = -1, v = -1;
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.Unbid(s) && c.m_partnerLengths[s].min == 0) (u < 0 ? u : v) = s;
    if (u < 0) return c.Cheap(a);
    if (v < 0) return c.Len(u) >= 3 ? c.Cheap(u) : c.Cheap(a);
    return c.Len(u) >= 3 && c.Len(v) >= 3 ? B(2, NOTRUMP) : c.Cheap(a);
  }
  return B(2, NOTRUMP);
}

TCall ForumDUnknownSuit(C& c) {
  for (int least : {5, 4})
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.Unbid(s) && c.m_myShownLengths[s].min == 0 && c.Len(s) >= least) return c.Cheap(s);
  return PASS;
}

// clang-format off
constexpr ChartNode<C> kRows[] = {
  {"HelloBid",               kLeaf,     HelloBid},
  {"HelloResponse",          kLeaf,     HelloResponse},
  {"HelloMajorMinor",        kLeaf,     HelloMajorMinor},
  {"HelloMinorAsk",          kLeaf,     HelloMinorAsk},
  {"RelaisTransfer",         kDecision, PartnerAnsweredMyRelay, "RelaisTransferRebid", "RelaisTransferResponse"},
  {"RelaisTransferRebid",    kLeaf,     RelaisTransferRebid},
  {"RelaisTransferResponse", kConstant, B(2, DIAMONDS)},
  {"2D",                     kConstant, B(2, DIAMONDS)},
  {"ForumDTwoSuiter",        kLeaf,     ForumDTwoSuiter},
  {"ForumDUnknownSuit",      kLeaf,     ForumDUnknownSuit},
};
// clang-format on

}  // namespace

Rows TwoSuiterRows() { return kRows; }

}  // namespace convres2
