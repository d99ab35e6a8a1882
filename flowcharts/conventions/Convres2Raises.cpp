// Partner's Truscott 2NT raise of my opening, the Sandwich 1NT that shows two suits, and
// partner's cue bid that shows a limit raise of my suit.

#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;
using competitive::IsBid;
using competitive::StrainOf;

namespace convres2 {
namespace {

using C = Convres2Compute;

// ---- Truscott --------------------------------------------------------------------------------

bool HighBidOnMyRight(C& c) { return IsBid(c.m_call1) && c.m_call1 >= B(3, NOTRUMP); }
bool SlamValues(C& c) { return c.Tp() >= 22 && c.Hcp() >= 17; }

// The trump suit: the one suit my last call showed. Its record may show none (or notrump only);
// then the suit of the bid itself, and none when that is no suit bid either.
int TrumpSuit(const C& c) {
  const int shown = (*c.m_meanings)[c.m_callCount - 4].mGetOnlyShownStrain();
  if (shown >= CLUBS && shown <= SPADES) return shown;
  if (IsBid(c.m_call4) && StrainOf(c.m_call4) != NOTRUMP) return StrainOf(c.m_call4);
  return NOTRUMP;
}

TCall Truscott3(C& c) {
  const int t = TrumpSuit(c);
  if (t == NOTRUMP) return PASS;
  const TCall judged = c.mBiddingSituation().mJudgeTwoCalls(c.m_specialCodes, B(3, t), c.m_me, 0, 0, B(4, t), c.m_me,
                                                            0, 0, NO_CALL);
  if (judged != NO_CALL) return judged;
  if (c.Hcp() >= 14) return B(4, t);
  // Bare kings and queens count for nothing; shortness and extra trumps count.
  int points = c.Hcp();
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.Hold(s) == KING || c.Hold(s) == QUEEN) points -= c.SHcp(s);
    points += c.Len(s) == 2 ? 1 : c.Len(s) == 1 ? 2 : c.Len(s) == 0 ? 4 : 0;
  }
  points += c.Len(t) - 5;
  return points <= 13 ? B(3, t) : B(4, t);
}

// ---- Sandwich 1NT ----------------------------------------------------------------------------

TCall Sandwich(C& c) {
  int first = -1, last = -1;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_partnerLengths[s].min == 4) {
      if (first < 0) first = s;
      last = s;
    }
  if (first < 0 || first == last) return PASS;
  const int longer = c.Len(last) > c.Len(first) ? last : first;
  if (c.Tp() >= 15 && (c.Len(first) >= 4 || c.Len(last) >= 4)) return B(3, longer);
  if (c.Len(first) >= 3 || c.Len(last) >= 3) return B(2, longer);
  if (c.Hcp() >= 10) return PASS;
  if (c.Hcp() >= 8 && c.m_call1 != DOUBLE) return PASS;
  return B(2, longer);
}

// ---- the limit-raise cue bid -----------------------------------------------------------------

bool BelowOpeningValues(C& c) { return c.Tp() < 15; }
bool SlamZone(C& c) { return c.CombinedTp() >= 30; }

int MySuit(const C& c) { return StrainOf(c.m_call4); }

TCall LimitRaiseCuebidWeak(C& c) {
  const int s = MySuit(c);
  if (c.m_call2 > B(3, s) && c.Cheap(s) <= B(4, SPADES)) return c.Cheap(s);
  if (B(3, s) < c.m_lowestLegalBid) return PASS;
  if (IsBid(c.m_call1) && c.Len(s) <= c.m_myShownLengths[s].min) return PASS;
  return B(3, s);
}

TCall LimitRaiseCuebidStrong2(C& c) { return B(4, MySuit(c)); }

// clang-format off
constexpr ChartNode<C> kRows[] = {
  {"Truscott",                kDecision, HighBidOnMyRight,   "SwitchToOpenersRebid",  "Truscott2"},
  {"SwitchToOpenersRebid",    kSwitch,   "OpenRbd"},
  {"Truscott2",               kDecision, SlamValues,         "SlamFlowchart",         "Truscott3"},
  {"Truscott3",               kLeaf,     Truscott3},
  {"Sandwich",                kLeaf,     Sandwich},
  {"LimitRaiseCuebid",        kDecision, BelowOpeningValues, "LimitRaiseCuebidWeak",  "LimitRaiseCuebidStrong"},
  {"LimitRaiseCuebidWeak",    kLeaf,     LimitRaiseCuebidWeak},
  {"LimitRaiseCuebidStrong",  kDecision, SlamZone,           "SlamFlowchart",         "LimitRaiseCuebidStrong2"},
  {"LimitRaiseCuebidStrong2", kLeaf,     LimitRaiseCuebidStrong2},
};
// clang-format on

}  // namespace

Rows RaiseRows() { return kRows; }

}  // namespace convres2
