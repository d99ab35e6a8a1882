// XYZ after three one-level bids: the opener's answer to responder's 2C relay and to his 2D game
// force, and the responder's rebid after each answer. The responder's choices where nothing else
// fits go by the shape of the auction (the opening, the response and the opener's rebid).

#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;
using competitive::IsMajor;
using competitive::IsMinor;
using competitive::IsSuitBid;
using competitive::StrainOf;

namespace convres2 {
namespace {

using C = Convres2Compute;

// ---- the opener's answers --------------------------------------------------------------------

TCall XYZRelayTo2D(C& c) { return c.m_call6 == B(1, HEARTS) && c.Len(HEARTS) >= 3 ? B(2, HEARTS) : B(2, DIAMONDS); }

TCall XYZArtificialGameForce(C& c) {
  const int h = c.Len(HEARTS), s = c.Len(SPADES);
  if (c.m_call8 == B(1, HEARTS)) return h >= 6 ? B(2, HEARTS) : s >= 3 ? B(2, SPADES) : B(2, NOTRUMP);
  if (c.m_call8 == B(1, CLUBS) && c.m_call4 == B(1, HEARTS))
    return s >= 4 ? B(2, SPADES) : s >= 3 ? B(2, HEARTS) : B(2, NOTRUMP);
  if (IsSuitBid(c.m_call6) && IsMajor(StrainOf(c.m_call6)) && c.Len(StrainOf(c.m_call6)) >= 3) return c.m_call6 + 16;
  if (h >= 3 && c.m_call8 != B(1, HEARTS) && c.m_call4 != B(1, HEARTS)) return B(2, HEARTS);
  if (s >= 3 && c.m_call4 != B(1, SPADES)) return B(2, SPADES);
  return B(2, NOTRUMP);
}

// ---- the responder's rebids ------------------------------------------------------------------

// Partner's minor (his opening) and the major to support (his opening, or the suit of his rebid).
int PartnersMinor(const C& c) {
  return IsSuitBid(c.m_call10) && IsMinor(StrainOf(c.m_call10)) ? StrainOf(c.m_call10) : -1;
}
int MajorToSupport(const C& c) {
  int m = IsSuitBid(c.m_call10) && IsMajor(StrainOf(c.m_call10)) ? StrainOf(c.m_call10) : -1;
  if (IsSuitBid(c.m_call6)) m = StrainOf(c.m_call6);
  return m;
}

// The shapes of the auction (partner's rebid, my response, partner's opening; 0 matches any)
// by which the responder's last choices go, in the order they are tried; kOtherShape when none.
struct Shape {
  TCall rebid, response, opening;
};
constexpr Shape kShapes[] = {
    {B(1, HEARTS), 0, 0},
    {B(1, SPADES), B(1, DIAMONDS), 0},
    {B(1, NOTRUMP), B(1, DIAMONDS), 0},
    {B(1, SPADES), B(1, HEARTS), B(1, CLUBS)},
    {B(1, NOTRUMP), B(1, HEARTS), B(1, CLUBS)},
    {B(1, NOTRUMP), B(1, SPADES), B(1, CLUBS)},
    {B(1, SPADES), 0, B(1, DIAMONDS)},
    {B(1, NOTRUMP), B(1, HEARTS), B(1, DIAMONDS)},
    {B(1, NOTRUMP), B(1, SPADES), B(1, DIAMONDS)},
};
constexpr int kOtherShape = 9;

int ShapeOf(const C& c) {
  for (int k = 0; k < kOtherShape; ++k) {
    const Shape& s = kShapes[k];
    if (c.m_call6 == s.rebid && (!s.response || c.m_call8 == s.response) && (!s.opening || c.m_call10 == s.opening))
      return k;
  }
  return kOtherShape;
}

// From the second shape on: whether the hand holds what a notrump bid needs there (the first
// shape, and the second in the game-forcing rebid, have their own tests).
bool NotrumpShape(const C& c, int k) {
  const int h = c.Len(HEARTS), s = c.Len(SPADES);
  switch (k) {
    case 1: return s == 1;
    case 2: return s == 1 || h == 1;
    case 3: case 4: case 6: case 7: return s >= 1;
    default: return h >= 1;
  }
}
// The minor bid where the notrump test fails, from the third shape on.
TCall MinorOfShape(const C& c, int k) {
  switch (k) {
    case 2: case 6: case 7: case 8: return B(3, CLUBS);
    case 3: case 4: case 5: return B(3, DIAMONDS);
    default: return c.Len(DIAMONDS) >= 5 ? B(3, DIAMONDS) : B(3, CLUBS);
  }
}

// A weak hand whose diamonds would rather play partner's relay answer.
bool PassTheRelayAnswer(const C& c) {
  const int k = ShapeOf(c), h = c.Len(HEARTS), s = c.Len(SPADES), d = c.Len(DIAMONDS);
  switch (k) {
    case 1: case 3: case 4: return s == 0 && d >= 5;
    case 2: return (s == 0 || h == 0) && d >= 5;
    case 5: return h == 0 && d >= 5;
    case 6: case 7: return s == 0 && d >= 4;
    case 8: return h == 0 && d >= 4;
    default: return c.m_call10 == B(1, HEARTS) && d >= 5;
  }
}

bool LongMinor(const C& c) { return IsMinor(c.m_longestSuit) && c.LL() >= 6; }

TCall XYZRebidAfterRelayTo2D(C& c) {
  const int m = PartnersMinor(c), major = MajorToSupport(c);
  const int cl = c.Len(CLUBS), d = c.Len(DIAMONDS), h = c.Len(HEARTS), s = c.Len(SPADES), tp = c.Tp();
  if (major >= 0 && c.Fit(major) >= 8) return B(2, major);
  if (s >= 4 && c.m_call6 == B(1, HEARTS)) return B(2, SPADES);
  if (tp <= 10) {
    if (m == DIAMONDS && d >= 5) return PASS;
    if (c.m_longestSuit == DIAMONDS && c.LL() >= 6) return PASS;
    if (PassTheRelayAnswer(c)) return PASS;
  }
  if (s >= 5) return B(2, SPADES);
  if (c.m_call2 == B(2, HEARTS)) {
    if (h >= 5) return B(3, HEARTS);
  } else if (c.m_call8 == B(1, HEARTS) && h == 5) {
    if (c.m_call6 == B(1, NOTRUMP) && cl >= 2 && d >= 2 && s >= 2) return B(2, NOTRUMP);
    if (m >= 0 && c.Len(m) >= 5) return B(3, m);
    if (LongMinor(c)) return B(3, c.m_longestSuit);
    if (m >= 0 && c.Len(m) >= 4) return B(3, m);
    return B(2, NOTRUMP);
  } else if (h >= 5) {
    return B(2, HEARTS);
  }
  if (cl >= 2 && d >= 2 && h >= 2 && h <= 4 && s >= 2 && s <= 4) return B(2, NOTRUMP);
  if (m >= 0 && c.Len(m) >= 5) return B(3, m);
  if (LongMinor(c)) return B(3, c.m_longestSuit);
  const int k = ShapeOf(c);
  if (k == 0) return s >= 3 ? B(2, NOTRUMP) : B(3, DIAMONDS);
  if (k == 1) return NotrumpShape(c, k) ? B(2, NOTRUMP) : B(3, DIAMONDS);
  return NotrumpShape(c, k) ? B(2, NOTRUMP) : MinorOfShape(c, k);
}

// The long minor to show, or NO_CALL.
TCall LongMinorRebid(const C& c, int m) {
  if (m >= 0 && c.Len(m) >= 5) return c.Cheap(m);
  if (c.Len(DIAMONDS) >= 7) return B(3, DIAMONDS);
  if (c.Len(CLUBS) >= 7) return B(3, CLUBS);
  if (c.Len(DIAMONDS) >= 6) return B(3, DIAMONDS);
  if (c.Len(CLUBS) >= 6) return B(3, CLUBS);
  return NO_CALL;
}

TCall XYZRebidAfterArtificialGameForce(C& c) {
  const int m = PartnersMinor(c), major = MajorToSupport(c);
  const int h = c.Len(HEARTS), s = c.Len(SPADES);
  const TCall nt = c.Cheap(NOTRUMP);
  if (major >= 0 && c.Fit(major) >= 8) return c.Cheap(major);
  if (s >= 4 && c.m_call6 == B(1, HEARTS)) {
    if (c.m_combinedLengths[SPADES].max >= 8) return c.Cheap(SPADES);
    if (c.Len(CLUBS) >= 5) return B(3, CLUBS);
    if (c.Len(DIAMONDS) >= 6) return B(3, DIAMONDS);
    return nt;
  }
  const TCall minor = LongMinorRebid(c, m);
  if (s >= 5) {
    if (c.Fit(SPADES) >= 8) return c.Cheap(SPADES);
    if (c.Fit(HEARTS) >= 8) return c.Cheap(HEARTS);
    if (c.m_combinedLengths[SPADES].max >= 8) return c.Cheap(SPADES);
    if (h >= 5 && c.m_combinedLengths[HEARTS].max >= 8) return c.Cheap(HEARTS);
    return minor != NO_CALL ? minor : nt;
  }
  if (h >= 5) {
    if (c.m_combinedLengths[HEARTS].max >= 8) return c.Cheap(HEARTS);
    return minor != NO_CALL ? minor : nt;
  }
  if (minor != NO_CALL) return minor;
  if (c.SL() >= 2) return nt;
  const int k = ShapeOf(c);
  if (k == 0) return s >= 3 ? nt : c.m_call2 <= B(2, SPADES) ? B(2, NOTRUMP) : B(3, DIAMONDS);
  if (k == 1) return s == 1 ? nt : s == 0 ? B(3, DIAMONDS) : c.m_call2 == B(2, HEARTS) ? B(2, NOTRUMP) : B(3, DIAMONDS);
  return NotrumpShape(c, k) ? nt : MinorOfShape(c, k);
}

// clang-format off
constexpr ChartNode<C> kRows[] = {
  {"XYZRelayTo2D",                     kLeaf, XYZRelayTo2D},
  {"XYZRebidAfterRelayTo2D",           kLeaf, XYZRebidAfterRelayTo2D},
  {"XYZArtificialGameForce",           kLeaf, XYZArtificialGameForce},
  {"XYZRebidAfterArtificialGameForce", kLeaf, XYZRebidAfterArtificialGameForce},
};
// clang-format on

}  // namespace

Rows XyzRows() { return kRows; }

}  // namespace convres2
