// The specific-king ask: my choice after partner has answered my 5NT, and my answer when partner
// asks again in a side suit. The trump suit is partner's keycard suit.

#include "bidding/Meaning.h"
#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;
using competitive::StrainOf;

namespace convres2 {
namespace {

using C = Convres2Compute;

// The agreed strain; none (the record names no keycard suit) leaves every node without a slam
// to bid, so the leaves pass and the tests answer no.
int Trump(const C& c) { return c.K(); }
bool HasTrump(const C& c) { return Trump(c) >= CLUBS && Trump(c) <= NOTRUMP; }

bool Side(const C& c, int s) { return s != Trump(c); }
bool Open(const C& c, int s) { return c.Len(s) >= 2 && c.m_partnerLengths[s].max >= 2; }
int PartnersKing(const C& c, int s) { return c.mShownHand(c.m_partner).m_King[s]; }
int Covers(const C& c, int s) { return (c.HasKing(s) ? 1 : 0) + (PartnersKing(c, s) == TRI_YES ? 1 : 0); }

int Declarer(const C& c, int strain) { return c.Declarer(strain); }

bool PartnerBid6NT(C& c) { return c.m_call2 == B(6, NOTRUMP); }
bool PartnerBidSixOfTrumps(C& c) { return HasTrump(c) && c.m_call2 == B(6, Trump(c)); }

// Open side suits not fewer than the kings that cover them.
bool KingsMissing(C& c) {
  int open = 0, covers = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (Side(c, s)) {
      open += Open(c, s) ? 1 : 0;
      covers += Covers(c, s);
    }
  return open >= covers;
}

// Room to ask below six of the trumps, and no open suit without its king.
bool RoomToAskForAKing(C& c) {
  if (!HasTrump(c)) return false;
  int open = 0, covers = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (!Side(c, s)) continue;
    if (PartnersKing(c, s) == TRI_NO && Open(c, s) && !c.HasKing(s)) return false;
    open += Open(c, s) ? 1 : 0;
    covers += Covers(c, s);
  }
  if (open - covers >= 2) return false;
  return c.m_lowestLegalBid < B(6, Trump(c));
}

TCall SpecificKingRebidBidGrand(C& c) {
  if (!HasTrump(c)) return PASS;
  const int k = Trump(c);
  const TCall judged = c.mBiddingSituation().mJudgeTwoCalls(c.m_specialCodes, B(7, k), Declarer(c, k), 0, 0,
                                                            B(7, NOTRUMP), Declarer(c, NOTRUMP), 0, 0, NO_CALL);
  if (judged != NO_CALL) return judged;
  if (c.SL() < 2 || c.LL() > 6) return B(7, k);
  for (int s = CLUBS; s <= SPADES; ++s) {
    const sRange& p = c.m_partnerLengths[s];
    if ((c.Len(s) == 6 && p.max <= 2) || p.max < 2 || p.min > 6) return B(7, k);
  }
  return B(7, NOTRUMP);
}

TCall SpecificKingRebidSimulate(C& c) {
  const int k = Trump(c), dk = Declarer(c, k), dn = Declarer(c, NOTRUMP);
  const TCall judged = c.mBiddingSituation().mJudgeFourCalls(c.m_specialCodes, B(6, k), dk, 0, 0, B(6, NOTRUMP), dn,
                                                             0, 0, B(7, k), dk, 0, 0, B(7, NOTRUMP), dn, 0, 0, NO_CALL);
  if (judged == NO_CALL) return c.CombinedTp() >= 36 ? B(7, k) : PASS;
  // Partner's own bid already stands there.
  if (judged == B(6, k)) return PASS;
  return judged;
}

TCall SpecificKingRebid4(C& c) {
  const TCall lowest = c.m_lowestLegalBid;
  const int k = Trump(c);
  if (B(6, k) == lowest + 1) return lowest;
  for (int s = StrainOf(lowest); s < k; ++s)
    if (Open(c, s) && c.HasKing(s)) return B(6, s);
  return lowest;
}

TCall SpecificKingReask(C& c) {
  if (!HasTrump(c)) return PASS;
  const int k = Trump(c);
  const int mine = competitive::IsBid(c.m_call4) ? StrainOf(c.m_call4) : -1;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.HasKing(s) && s != k && s != mine) return B(7, k);
  return B(6, k);
}

// clang-format off
constexpr ChartNode<C> kRows[] = {
  {"SpecificKingRebid",         kDecision, PartnerBid6NT,         "SpecificKingRebidBidGrand", "SpecificKingRebid2"},
  {"SpecificKingRebidBidGrand", kLeaf,     SpecificKingRebidBidGrand},
  {"SpecificKingRebid2",        kDecision, PartnerBidSixOfTrumps, "SpecificKingRebidSimulate", "SpecificKingRebid2b"},
  {"SpecificKingRebidSimulate", kLeaf,     SpecificKingRebidSimulate},
  {"SpecificKingRebid2b",       kDecision, KingsMissing,          "SpecificKingRebid3",        "SpecificKingRebidBidGrand"},
  {"SpecificKingRebid3",        kDecision, RoomToAskForAKing,     "SpecificKingRebid4",        "SlamFlowchart"},
  {"SpecificKingRebid4",        kLeaf,     SpecificKingRebid4},
  {"SpecificKingReask",         kLeaf,     SpecificKingReask},
};
// clang-format on

}  // namespace

Rows KingAskRows() { return kRows; }

}  // namespace convres2
