// Robinson over the opponents' 1NT: the advance of partner's double, 2C, 2D, 2NT or one-suited
// major, measured against the range of their notrump, and my rebid once partner has answered my
// own Robinson call.

#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;
using competitive::IsSuitBid;
using competitive::StrainOf;

namespace convres2 {
namespace {

using C = Convres2Compute;

// The chart tries these four tests in turn, 2C, 2D, double and 2NT, and sends whatever remains to
// RobinsonMajorMinor.
bool Partner2C(C& c) { return c.m_call2 == B(2, CLUBS); }
bool Partner2D(C& c) { return c.m_call2 == B(2, DIAMONDS); }
bool PartnerDoubled(C& c) { return c.m_call2 == DOUBLE; }
bool Partner2NT(C& c) { return c.m_call2 == B(2, NOTRUMP); }

// Their notrump is a strong one: its minimum is 14 or more.
bool StrongNotrump(const C& c) { return c.Theirs().mOneNTMinHCP() >= 14; }

TCall Robinson2C(C& c) {
  const int h = c.Len(HEARTS), s = c.Len(SPADES), tp = c.Tp(), major = c.m_longerMajor;
  // A four-card major places the contract by points: 10 stops at the two level, 11 to 14 go
  // through 2NT, and 15 bid game.
  if (h >= 4 || s >= 4) return tp < 11 ? B(2, major) : tp >= 15 ? B(4, major) : B(2, NOTRUMP);
  // With three-card support at best, 2NT needs 15 points against a strong notrump and 13 against a
  // weaker one.
  if (tp >= (StrongNotrump(c) ? 15 : 13) && (h >= 3 || s >= 3)) return B(2, NOTRUMP);
  if (h > s && h >= 3) return B(2, HEARTS);
  if (s > h && s >= 3) return B(2, SPADES);
  // From here the majors are either 3-3 or both shorter than three cards, so playing in a minor
  // comes into question.
  if (c.m_longerMajorLength <= 1) {
    if (c.Len(CLUBS) >= 6) return PASS;
    return c.Len(DIAMONDS) >= 6 ? B(2, DIAMONDS) : PASS;
  }
  if (c.m_longerMajorLength == 2) return c.Len(DIAMONDS) >= 6 ? B(2, DIAMONDS) : PASS;
  // Only 3-3 majors remain. Two more HCP in one suit decide, so a king against a jack in spades
  // picks spades; a smaller gap goes to hearts.
  if (c.SHcp(HEARTS) >= c.SHcp(SPADES) + 2) return B(2, HEARTS);
  if (c.SHcp(SPADES) >= c.SHcp(HEARTS) + 2) return B(2, SPADES);
  return B(2, HEARTS);
}

// The 2H answer promises no hearts: RobinsonResponse passes it with five and otherwise corrects to
// 2S. 2NT shows three cards in both majors with values.
TCall Robinson2D(C& c) {
  const bool values = c.Tp() >= 14 || (!StrongNotrump(c) && c.Tp() >= 13);
  return c.Len(HEARTS) >= 3 && c.Len(SPADES) >= 3 && values ? B(2, NOTRUMP) : B(2, HEARTS);
}

// Both answers leave the choice to the doubler: RobinsonResponse passes 2C with five clubs or
// corrects to 2D, and over 2D it names a major. The order of tests therefore weighs major against
// minor support.
TCall RobinsonDouble(C& c) {
  const int cl = c.Len(CLUBS), d = c.Len(DIAMONDS), h = c.Len(HEARTS), s = c.Len(SPADES);
  if (h >= 4 && s >= 4) return B(2, DIAMONDS);
  if (cl >= 3 && d >= 3) return B(2, CLUBS);
  if ((h >= 4 && s >= 3) || (h >= 3 && s >= 4)) return B(2, DIAMONDS);
  if (c.m_longerMajorLength >= 6) return B(2, c.m_longerMajor);
  if (cl >= 2) return B(2, CLUBS);
  // Only 3-3 majors can still pass this test, with at most one club and so at least six diamonds.
  if (h >= 3 && s >= 3) return B(2, DIAMONDS);
  return B(2, CLUBS);
}

TCall Robinson2NT(C& c) {
  const int tp = c.Tp();
  for (int m : {CLUBS, DIAMONDS})
    if (tp >= 10 && c.Len(m) >= 4) return c.Len(m) >= 5 || tp >= 14 ? B(5, m) : B(4, m);
  return c.Len(DIAMONDS) > c.Len(CLUBS) ? B(3, DIAMONDS) : B(3, CLUBS);
}

TCall RobinsonMajorMinor(C& c) {
  if (!IsSuitBid(c.m_call2)) return PASS;
  const int m = StrainOf(c.m_call2), cl = c.Len(CLUBS), d = c.Len(DIAMONDS), tp = c.Tp();
  if (c.Len(m) >= 3) return tp >= 15 ? B(4, m) : tp < 11 ? PASS : B(2, NOTRUMP);
  // Without a fit, 2NT looks for the minor: RobinsonResponse answers it with 3C on four clubs,
  // else 3D. The 2NT on 11 to 14 points with a fit gets the same answer.
  if (cl >= 4 && d >= 4) return B(2, NOTRUMP);
  if (c.Len(m) <= 1 && cl >= 3 && d >= 3) return B(2, NOTRUMP);
  if (c.Len(m) == 2) return PASS;
  // At most a singleton in partner's major is left here, so a six-card suit of my own is worth
  // showing.
  if (m == HEARTS && c.Len(SPADES) >= 6) return B(2, SPADES);
  if (cl >= 6 || d >= 6) return B(3, c.m_longestSuit);
  return PASS;
}

// My Robinson call is m_call4 and partner's answer m_call2; the pair selects the rebid, and pairs
// not listed pass.
TCall RobinsonResponse(C& c) {
  const int h = c.Len(HEARTS), s = c.Len(SPADES), tp = c.Tp(), mine = c.m_call4, his = c.m_call2;
  if (mine == DOUBLE) {
    if (his == B(2, CLUBS)) return c.Len(CLUBS) >= 5 ? PASS : B(2, DIAMONDS);
    if (his == B(2, DIAMONDS)) return h >= 4 ? B(2, HEARTS) : B(2, SPADES);
    return PASS;
  }
  if (his == B(2, NOTRUMP) && (mine == B(2, HEARTS) || mine == B(2, SPADES)))
    return c.Len(CLUBS) >= 4 ? B(3, CLUBS) : B(3, DIAMONDS);
  if (mine == B(2, DIAMONDS)) {
    // Partner's 2H stands with five hearts.
    if (his == B(2, HEARTS)) return h >= 5 ? PASS : B(2, SPADES);
    if (his == B(2, NOTRUMP)) return B(tp < 13 ? 3 : 4, c.m_longerMajor);
    return PASS;
  }
  if (mine == B(2, CLUBS) && his == B(2, NOTRUMP)) {
    const bool game = tp >= 13;
    // The strain tells the majors apart: hearts for longer hearts, diamonds for longer spades,
    // clubs for equal length or at least five in each. The level shows strength, four with 13
    // points or a six-card major: five hearts, four spades and 12 points bid 3H.
    if (h > s && s < 5) return game || h >= 6 ? B(4, HEARTS) : B(3, HEARTS);
    if (s > h && h < 5) return game || s >= 6 ? B(4, DIAMONDS) : B(3, DIAMONDS);
    return game || h >= 6 || s >= 6 ? B(4, CLUBS) : B(3, CLUBS);
  }
  return PASS;
}

// clang-format off
constexpr ChartNode<C> kRows[] = {
  {"Robinson",           kDecision, Partner2C,      "Robinson2C",     "Robinson2"},
  {"Robinson2C",         kLeaf,     Robinson2C},
  {"Robinson2",          kDecision, Partner2D,      "Robinson2D",     "Robinson3"},
  {"Robinson2D",         kLeaf,     Robinson2D},
  {"Robinson3",          kDecision, PartnerDoubled, "RobinsonDouble", "Robinson4"},
  {"RobinsonDouble",     kLeaf,     RobinsonDouble},
  {"Robinson4",          kDecision, Partner2NT,     "Robinson2NT",    "RobinsonMajorMinor"},
  {"Robinson2NT",        kLeaf,     Robinson2NT},
  {"RobinsonMajorMinor", kLeaf,     RobinsonMajorMinor},
  {"RobinsonResponse",   kLeaf,     RobinsonResponse},
};
// clang-format on

}  // namespace

// The entry rows are Robinson, for advancing partner's call, and RobinsonResponse, for my own
// rebid.
Rows RobinsonRows() { return kRows; }

}  // namespace convres2
