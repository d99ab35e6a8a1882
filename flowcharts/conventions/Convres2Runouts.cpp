// The runouts after an opponent doubles our 1NT: the opener's redouble after the forcing pass and
// the responder's run after it, the completion of the exit transfers, the 2C asked for by the
// single-suited redouble and the responder's suit after it, and the opener's choice after the
// two-suited runouts of the Helvic and DONT structures.

#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;
using competitive::IsBid;
using competitive::IsSuitBid;
using competitive::StrainOf;

namespace convres2 {
namespace {

using C = Convres2Compute;

// ---- the forced redouble ---------------------------------------------------------------------

bool PartnerPassedForTheRedouble(C& c) { return c.m_code2 == 171; }
bool ExitTransfersPlayed(C& c) { return c.Ours().mNotrumpRunoutsIsExitTransfers(); }

TCall ForcedRedoubleOpener(C& c) { return c.m_call1 == PASS ? REDOUBLE : PASS; }

// Enough for the redoubled contract on the partnership's known minimum.
bool RedoubledContractStands(const C& c) { return c.CombinedHcp() >= 22; }

TCall ForcedRedoubleResponderExitTransfer(C& c) {
  if (RedoubledContractStands(c)) return PASS;
  for (int s : {CLUBS, DIAMONDS, HEARTS})
    if (c.Len(s) >= 4) return B(2, s);
  return B(2, HEARTS);
}

TCall ForcedRedoubleResponderHelvic(C& c) {
  if (RedoubledContractStands(c)) return PASS;
  return c.Len(CLUBS) >= 4 ? B(2, CLUBS) : B(2, DIAMONDS);
}

// ---- the exit transfers and the single-suited redouble ---------------------------------------

TCall ExitTransfers(C& c) {
  if (c.m_call1 != PASS) return PASS;
  if (c.m_call2 == REDOUBLE) return B(2, CLUBS);
  if (c.m_call2 == B(2, CLUBS) || c.m_call2 == B(2, DIAMONDS) || c.m_call2 == B(2, HEARTS)) return c.m_call2 + 1;
  return PASS;
}

bool PartnerRedoubledOneSuit(C& c) { return c.m_code2 == 173; }

TCall SingleSuitedRunoutOpener(C& c) { return c.m_call1 == PASS ? B(2, CLUBS) : PASS; }

TCall SingleSuitedRunoutResponder(C& c) {
  const int s = c.m_longestSuit;
  if (!IsBid(c.m_call1)) return s == CLUBS ? PASS : B(2, s);
  return c.LL() >= 6 && c.Cheap(s) < B(2, NOTRUMP) ? c.Cheap(s) : PASS;
}

// ---- the two-suited runouts ------------------------------------------------------------------

// Pass partner's suit when I hold more of it than of the next one, else bid the next one.
TCall PassOrNext(const C& c, int his, int next) { return c.Len(his) > c.Len(next) ? PASS : B(2, next); }

TCall HelvicRunout(C& c) {
  const int cl = c.Len(CLUBS), d = c.Len(DIAMONDS), h = c.Len(HEARTS), s = c.Len(SPADES);
  // Partner's two-suiter after my forced redouble: clubs and hearts, or diamonds and spades.
  if (c.m_callCount >= 4 && c.m_code4 == 171) {
    const bool clubsAndHearts = c.m_call2 == B(2, CLUBS);
    const int lo = clubsAndHearts ? cl : d, hi = clubsAndHearts ? h : s;
    const TCall up = clubsAndHearts ? B(2, HEARTS) : B(2, SPADES);
    if (lo != hi) return lo > hi ? PASS : up;
    return c.m_call1 == DOUBLE ? up : PASS;
  }
  if (c.m_call1 == DOUBLE) {
    switch (c.m_call2) {
      case B(2, CLUBS): return PassOrNext(c, CLUBS, DIAMONDS);
      case B(2, DIAMONDS): return PassOrNext(c, DIAMONDS, HEARTS);
      case B(2, HEARTS): return PassOrNext(c, HEARTS, SPADES);
      case B(2, SPADES): return s > cl ? PASS : (s <= 2 || cl >= 5) ? B(3, CLUBS) : PASS;
      default: return PASS;
    }
  }
  if (c.m_call1 != PASS) {
    for (int suit = SPADES; suit >= CLUBS; --suit) {
      if (c.Fit(suit) >= 8 && c.Cheap(suit) < B(2, NOTRUMP)) return B(2, suit);
      if (c.Fit(suit) >= 9 && c.Cheap(suit) < B(3, NOTRUMP)) return B(3, suit);
    }
    return PASS;
  }
  switch (c.m_call2) {
    case B(2, CLUBS): return d > cl ? B(2, DIAMONDS) : PASS;
    case B(2, DIAMONDS):
      if (h != d) return h > d ? B(2, HEARTS) : PASS;
      if (h >= 4) return B(2, HEARTS);
      if (h <= 2) return PASS;
      return c.Tp() >= c.m_myShownHcp.min + 2 ? B(2, HEARTS) : PASS;
    case B(2, HEARTS): return s > h ? B(2, SPADES) : PASS;
    case B(2, SPADES): return s >= 3 ? PASS : cl > s ? B(3, CLUBS) : PASS;
    default: return PASS;
  }
}

TCall DONTRunout(C& c) {
  const int cl = c.Len(CLUBS), d = c.Len(DIAMONDS), h = c.Len(HEARTS), s = c.Len(SPADES);
  if (c.m_call1 == DOUBLE) {
    switch (c.m_call2) {
      case B(2, CLUBS):
        if (cl != 3) return cl >= 4 ? PASS : B(2, DIAMONDS);
        return d >= 3 && h >= 3 && s >= 3 ? B(2, DIAMONDS) : PASS;
      case B(2, DIAMONDS):
        if (d != 3) return d >= 4 ? PASS : B(2, HEARTS);
        return h >= 3 && s >= 3 ? B(2, HEARTS) : PASS;
      case B(2, HEARTS):
        if (h != 3) return h >= 4 ? PASS : B(2, SPADES);
        return s >= 3 ? B(2, SPADES) : PASS;
      default: return PASS;
    }
  }
  if (c.m_call1 != PASS) {
    if (!IsSuitBid(c.m_call2)) return PASS;
    const int his = StrainOf(c.m_call2);
    return c.Len(his) >= 4 && c.Cheap(his) < B(3, HEARTS) ? c.Cheap(his) : PASS;
  }
  switch (c.m_call2) {
    case B(2, CLUBS): return cl >= 3 ? PASS : B(2, DIAMONDS);
    case B(2, DIAMONDS):
      if (d != 3) return d >= 4 ? PASS : B(2, HEARTS);
      return h >= 4 && s >= 4 ? B(2, HEARTS) : PASS;
    case B(2, HEARTS): return h >= 4 ? PASS : s > h ? B(2, SPADES) : PASS;
    default: return PASS;
  }
}

// clang-format off
constexpr ChartNode<C> kRows[] = {
  {"ForcedRedouble",                      kDecision, PartnerPassedForTheRedouble, "ForcedRedoubleOpener",                "ForcedRedoubleResponder"},
  {"ForcedRedoubleOpener",                kLeaf,     ForcedRedoubleOpener},
  {"ForcedRedoubleResponder",             kDecision, ExitTransfersPlayed,         "ForcedRedoubleResponderExitTransfer", "ForcedRedoubleResponderHelvic"},
  {"ForcedRedoubleResponderExitTransfer", kLeaf,     ForcedRedoubleResponderExitTransfer},
  {"ForcedRedoubleResponderHelvic",       kLeaf,     ForcedRedoubleResponderHelvic},
  {"ExitTransfers",                       kLeaf,     ExitTransfers},
  {"SingleSuitedRunout",                  kDecision, PartnerRedoubledOneSuit,     "SingleSuitedRunoutOpener",            "SingleSuitedRunoutResponder"},
  {"SingleSuitedRunoutOpener",            kLeaf,     SingleSuitedRunoutOpener},
  {"SingleSuitedRunoutResponder",         kLeaf,     SingleSuitedRunoutResponder},
  {"HelvicRunout",                        kLeaf,     HelvicRunout},
  {"DONTRunout",                          kLeaf,     DONTRunout},
};
// clang-format on

}  // namespace

Rows RunoutRows() { return kRows; }

}  // namespace convres2
