// The answers to partner's slam asks: aces or keycards to 4NT (plain, Roman key-card or 1430),
// kings to 5NT (by count or specific), Gerber's aces and kings, the same over RHO's bid with or
// without DOPI, the Mathe shortness ask, the control ask in a suit and the keycard queen ask;
// then the grand slam force and the voluntary bid of five of the agreed major, with the
// asker's next call.

#include <array>

#include "flowcharts/competitive/CompetitiveContext.h"
#include "flowcharts/conventions/ConvrespTree.h"

using competitive::B;
using competitive::IsBid;
using competitive::StrainOf;

namespace convresp {
namespace {

using C = ConvrespCompute;

constexpr TCall k4C = B(4, CLUBS), k4NT = B(4, NOTRUMP), k5NT = B(5, NOTRUMP);

bool KeycardSuit(const C& c) { return c.K() != NO_SUIT; }
int Keycards(const C& c) { return c.Aces() + (KeycardSuit(c) && c.Has(c.K(), KING) ? 1 : 0); }
bool TrumpQueen(const C& c) { return KeycardSuit(c) && c.Has(c.K(), QUEEN); }

// The key-card answer in the step order of our card.
TCall KeycardAnswer(const C& c) {
  const int k = Keycards(c);
  const bool r1430 = c.Ours().mBlackwoodTypeIsRKC1430Blackwood();
  if (k == 1 || k == 4) return r1430 ? B(5, CLUBS) : B(5, DIAMONDS);
  if (k == 0 || k == 3) return r1430 ? B(5, DIAMONDS) : B(5, CLUBS);
  return TrumpQueen(c) ? B(5, SPADES) : B(5, HEARTS);
}

// n aces or kings as steps above the first answer; none and all four share the first.
TCall Steps(TCall first, int n) { return n == 0 || n == 4 ? first : first + n; }

// The answer to partner's ask as it stands, compared with RHO's bid over it.
TCall OverRho(const C& c, TCall answer) {
  if (answer > c.m_call1) return answer;
  return answer == c.m_call1 ? DOUBLE : PASS;
}

// ---- decisions -------------------------------------------------------------------------------

bool KeycardBlackwood(C& c) {
  return c.Ours().mBlackwoodTypeIsRKCBlackwood() || c.Ours().mBlackwoodTypeIsRKC1430Blackwood();
}
bool RhoBid(C& c) { return c.m_call1 >= 16; }
bool DopiBelow5NT(C& c) { return c.Ours().mDOPIConventionIsOn() && c.m_call1 < k5NT; }
bool SpecificKingAsk(C& c) { return c.Ours().mKingAskIsSpecificKingAsk(); }

// ---- leaves over a silent RHO ----------------------------------------------------------------

TCall RKC2(C& c) { return KeycardAnswer(c); }
TCall FourNT2(C& c) { return Steps(B(5, CLUBS), c.Aces()); }
TCall FourC2(C& c) { return Steps(B(4, DIAMONDS), c.Aces()); }
TCall FiveC2(C& c) { return Steps(B(5, DIAMONDS), c.Kings()); }

TCall FiveNT3(C& c) {
  int kings = c.Kings();
  if (KeycardBlackwood(c) && KeycardSuit(c) && c.Has(c.K(), KING)) --kings;
  return Steps(B(6, CLUBS), kings);
}

TCall FiveNTSpecificKing(C& c) {
  if (c.Kings() >= 3) return B(6, NOTRUMP);
  int t = c.K();
  if (t == NO_SUIT && c.m_callCount >= 6 && IsBid(c.m_call6)) t = StrainOf(c.m_call6);
  if (t == NO_SUIT) t = NOTRUMP;
  for (int s = CLUBS; s < t; ++s)
    if (c.Has(s, KING)) return B(6, s);
  if (t == CLUBS)
    for (int s = DIAMONDS; s <= SPADES; ++s)
      if (c.Has(s, KING)) return B(6, s);
  return B(6, t);
}

// ---- leaves over RHO's bid -------------------------------------------------------------------

TCall RKCInterventionDOPI(C& c) {
  const int k = Keycards(c);
  if (k == 0 || k == 3) return DOUBLE;
  if (k == 1 || k == 4) return PASS;
  return c.m_lowestLegalBid;
}

TCall RKCIntervention2(C& c) { return OverRho(c, KeycardAnswer(c)); }

TCall BlackwoodDOPI(C& c) {
  const TCall low = c.m_lowestLegalBid;
  const int rhoStrain = StrainOf(c.m_call1);
  switch (c.Aces()) {
    case 0:
      return DOUBLE;
    case 1:
      return PASS;
    case 2:
      return low;
    case 3:
      return rhoStrain == SPADES ? c.Cheap(CLUBS) : low + 1;
    default:
      if (rhoStrain == SPADES) return c.Cheap(DIAMONDS);
      return rhoStrain == HEARTS ? c.Cheap(CLUBS) : low + 2;
  }
}

TCall Intervention2(C& c) {
  TCall answer;
  if (c.m_call2 == k4NT)
    answer = Steps(B(5, CLUBS), c.Aces());
  else if (c.m_call2 == k4C)
    answer = Steps(B(4, DIAMONDS), c.Aces());
  else if (c.m_call2 == k5NT)
    answer = Steps(B(6, CLUBS), c.Kings());
  else
    answer = Steps(B(5, DIAMONDS), c.Kings());
  return OverRho(c, answer);
}

// ---- asking bids -----------------------------------------------------------------------------

TCall MatheAskingResponse(C& c) {
  if (c.Len(SPADES) <= 1) return B(3, SPADES);
  for (int s = CLUBS; s <= HEARTS; ++s)
    if (c.Len(s) <= 1) return B(4, s);
  const bool minorOpening = c.m_call6 == B(1, CLUBS) || c.m_call6 == B(1, DIAMONDS);
  if (c.m_callCount >= 6 && c.m_code6 == 1 && minorOpening && c.Len(StrainOf(c.m_call6)) >= 5) return c.m_call6 + 48;
  return c.m_call4 + 16;
}

TCall ControlAskingBid(C& c) {
  const int s = StrainOf(c.m_call2);
  const bool major = s == HEARTS || s == SPADES;
  if (c.Len(s) == 0 || c.Has(s, ACE)) return c.m_call2 + (major ? 14 : 3);
  if (c.Len(s) == 1 || c.Has(s, KING)) return c.m_call2 + (s == SPADES ? 13 : 2);
  return c.m_call2 + 1;
}

TCall RKCQueenAsk(C& c) {
  const TCall five = BID(5, c.K());
  return TrumpQueen(c) ? five + 1 : five;
}

// clang-format off
constexpr ChartNode<C> kSlamAsks[] = {
  {"CheckRKC",            kDecision, KeycardBlackwood, "RKC1",                "4NT1"},
  {"RKC1",                kDecision, RhoBid,           "RKCIntervention",     "RKC2"},
  {"RKCIntervention",     kDecision, DopiBelow5NT,     "RKCInterventionDOPI", "RKCIntervention2"},
  {"4NT1",                kDecision, RhoBid,           "Intervention",        "4NT2"},
  {"5NT1",                kDecision, RhoBid,           "Intervention",        "5NT2"},
  {"5NT2",                kDecision, SpecificKingAsk,  "5NTSpecificKing",     "5NT3"},
  {"4C1",                 kDecision, RhoBid,           "Intervention",        "4C2"},
  {"5C1",                 kDecision, RhoBid,           "Intervention",        "5C2"},
  {"Intervention",        kDecision, DopiBelow5NT,     "BlackwoodDOPI",       "Intervention2"},
  {"RKC2",                kLeaf,     RKC2},
  {"4NT2",                kLeaf,     FourNT2},
  {"4C2",                 kLeaf,     FourC2},
  {"5C2",                 kLeaf,     FiveC2},
  {"5NT3",                kLeaf,     FiveNT3},
  {"5NTSpecificKing",     kLeaf,     FiveNTSpecificKing},
  {"RKCInterventionDOPI", kLeaf,     RKCInterventionDOPI},
  {"RKCIntervention2",    kLeaf,     RKCIntervention2},
  {"BlackwoodDOPI",       kLeaf,     BlackwoodDOPI},
  {"Intervention2",       kLeaf,     Intervention2},
  {"MatheAskingResponse", kLeaf,     MatheAskingResponse},
  {"ControlAskingBid",    kLeaf,     ControlAskingBid},
  {"RKCQueenAsk",         kLeaf,     RKCQueenAsk},
};
// clang-format on

// ---- the grand slam force and the voluntary five-level bid -----------------------------------

bool Available(const C& c, TCall bid) { return bid >= c.m_lowestLegalBid; }
TCall IfAvailable(const C& c, TCall bid) { return Available(c, bid) ? bid : PASS; }
int TopHonours(const C& c, int s) {
  return (c.Has(s, ACE) ? 1 : 0) + (c.Has(s, KING) ? 1 : 0) + (c.Has(s, QUEEN) ? 1 : 0);
}
bool AceOrKing(const C& c, int s) { return c.Has(s, ACE) || c.Has(s, KING); }

// Without an agreed suit there is nothing to count the trump honours in: the answer is Pass.
TCall GrandSlamForceResponse(C& c) {
  const int t = c.K();
  if (t == NO_SUIT) return PASS;
  const TCall s1 = c.m_call2 == k5NT ? B(6, CLUBS) : NextBid(c.m_call2);
  const TCall s2 = NextBid(s1);
  if (TopHonours(c, t) >= 2) return IfAvailable(c, B(7, t));
  if (StrainOf(s1) < t && AceOrKing(c, t)) return IfAvailable(c, s1);
  if (StrainOf(s2) < t && (TopHonours(c, t) >= 1 || c.Fit(t) >= 10)) return IfAvailable(c, s2);
  return IfAvailable(c, B(6, t));
}

TCall GrandSlamForceRebid(C& c) {
  const int t = c.K();
  if (t == NO_SUIT) return PASS;
  if (c.m_call2 == B(7, t)) return PASS;
  const CMeaning& partner = c.mShownHand(c.m_partner);
  const bool queenOrLength = c.Has(t, QUEEN) || c.Fit(t) >= 10;
  if (partner.m_Trump12 == TRI_YES && AceOrKing(c, t) && queenOrLength) return IfAvailable(c, B(7, t));
  if (partner.m_TrumpQueen == TRI_YES && c.Has(t, ACE) && c.Has(t, KING)) return IfAvailable(c, B(7, t));
  return IfAvailable(c, B(6, t));
}

// Partner has bid notrump somewhere in this auction.
bool PartnerBidNotrump(const C& c) {
  for (int i = c.m_callCount - 2; i >= 0; i -= 4)
    if (IsBid(c.mCallAt(i)) && StrainOf(c.mCallAt(i)) == NOTRUMP) return true;
  return false;
}

// 5NT while it is legal, else six of the trump suit when available, else Pass.
TCall FiveNTOrSix(const C& c, int t) {
  if (c.m_lowestLegalBid <= k5NT) return k5NT;
  return IfAvailable(c, B(6, t));
}

TCall VoluntaryResponse(C& c) {
  const int a = c.m_askSuit, t = c.K();
  if (a == NO_SUIT || t == NO_SUIT) return PASS;
  const int low = StrainOf(c.m_lowestLegalBid);
  const int s0 = low == NOTRUMP ? CLUBS : low;
  const TCall six = B(6, t);
  if (a == t) {
    if (!AceOrKing(c, t)) return PASS;
    if (c.Has(t, ACE) && c.Has(t, KING)) return FiveNTOrSix(c, t);
    return IfAvailable(c, six);
  }
  const bool ace = c.Has(a, ACE), king = c.Has(a, KING);
  if (c.Len(a) >= 2 && !ace && !king) return PASS;
  if (c.Len(a) >= 2 && king && !ace && c.m_shortestLength >= 2 && !PartnerBidNotrump(c)) return FiveNTOrSix(c, t);
  if ((king && !ace) || (c.Len(a) == 1 && !ace)) return IfAvailable(c, six);
  // The ace of the asked suit, or none of its cards: show a first-round control.
  const CMeaning& mine = c.mShownHand(c.m_me);
  const auto control = [&](int s) { return c.Has(s, ACE) || c.Len(s) == 0; };
  for (int i = 0; i < 4; ++i) {
    const int s = (s0 + i) % 4;
    if (s != a && mine.m_FRC[s] == TRI_UNKNOWN && c.Cheap(s) < six && control(s)) return c.Cheap(s);
  }
  for (int i = 0; i < 4; ++i) {
    const int s = (s0 + i) % 4;
    if (c.Cheap(s) < six && control(s)) return c.Cheap(s);
  }
  if (c.Cheap(a) < six) return c.Cheap(a);
  return IfAvailable(c, six);
}

TCall VoluntaryRebid(C& c) {
  const int a = c.m_askSuit, t = c.K();
  if (a == NO_SUIT || t == NO_SUIT) return PASS;
  if (c.Has(a, ACE) || c.Has(a, KING) || c.Has(a, QUEEN)) {
    if (c.Cheap(t) <= B(6, t)) return B(6, t);
  }
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Len(s) == 0) return IfAvailable(c, B(6, t));
  return c.m_lowestLegalBid <= B(6, NOTRUMP) ? B(6, NOTRUMP) : PASS;
}

// clang-format off
constexpr ChartNode<C> kGrandSlam[] = {
  {"GrandSlamForceResponse", kLeaf, GrandSlamForceResponse},
  {"GrandSlamForceRebid",    kLeaf, GrandSlamForceRebid},
  {"VoluntaryResponse",      kLeaf, VoluntaryResponse},
  {"VoluntaryRebid",         kLeaf, VoluntaryRebid},
};
// clang-format on

}  // namespace

Rows SlamAskRows() { return kSlamAsks; }
Rows GrandSlamRows() { return kGrandSlam; }

}  // namespace convresp
