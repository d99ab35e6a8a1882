// The decision tree after a two-suited overcall: the partner of a Michaels cue bid or an Unusual
// notrump picks one of the suits, or passes, with and without the opponents' help; the two-suiter
// rebids by strength.

#include "flowcharts/competitive/UnusualContext.h"

using namespace competitive;

namespace {

using C = UnusualCompute;

constexpr TCall k2S = B(2, SPADES);
constexpr TCall k2NT = B(2, NOTRUMP);
constexpr TCall k3C = B(3, CLUBS);
constexpr TCall k3D = B(3, DIAMONDS);
constexpr TCall k3S = B(3, SPADES);
constexpr TCall k3NT = B(3, NOTRUMP);
constexpr TCall k4C = B(4, CLUBS);
constexpr TCall k4D = B(4, DIAMONDS);
constexpr TCall k4S = B(4, SPADES);
constexpr TCall k4NT = B(4, NOTRUMP);
constexpr TCall k5C = B(5, CLUBS);
constexpr TCall k5D = B(5, DIAMONDS);
constexpr TCall k5S = B(5, SPADES);

bool IsSuitBid(TCall c) { return IsBid(c) && StrainOf(c) != NOTRUMP; }
bool RhoCalled(const C& c) { return c.m_call1 != PASS; }
bool BidIn(TCall call, int s) { return IsBid(call) && StrainOf(call) == s; }
// Expects s to be one of the two suits; anything else returns the first. It can return
// kUnnamedMinor, so MichaelsNoIntFit calls it only after checking SecondNamed.
int Other(const C& c, int s) { return s == c.m_firstSuit ? c.m_secondSuit : c.m_firstSuit; }
// The one of the two suits with more of my cards, then more of my HCP, then the first.
int MoreCardsThenHcp(const C& c, int a, int b) {
  if (c.Len(a) != c.Len(b)) return c.Len(a) > c.Len(b) ? a : b;
  return c.SHcp(b) > c.SHcp(a) ? b : a;
}
// A suit of partner's two-suiter (five shown) with three of my cards, among `suits`.
bool FitAmong(const C& c, std::initializer_list<int> suits) {
  for (int s : suits)
    if (c.PartnerMin(s) >= 5 && c.Len(s) >= 3) return true;
  return false;
}
// My longest suit when it is unbid by anybody; 5 when it is not.
int LongestUnbid(const C& c) { return c.Unbid(c.m_longestSuit) ? c.m_longestSuit : 5; }
// Turns LongestUnbid's 5 into a pass, so that Cheap is not asked about a strain that does not
// exist.
TCall CheapestIn(const C& c, int s) { return s == 5 ? PASS : c.Cheap(s); }
// The richer minor: diamonds only with more diamonds than clubs.
int MoreDiamondsElseClubs(const C& c) { return c.Len(DIAMONDS) > c.Len(CLUBS) ? DIAMONDS : CLUBS; }
// Differs from MoreDiamondsElseClubs only when the minors are equal: with 5-5 this gives diamonds
// and the other gives clubs.
int MoreClubsElseDiamonds(const C& c) { return c.Len(CLUBS) > c.Len(DIAMONDS) ? CLUBS : DIAMONDS; }

// ---- Michaels ------------------------------------------------------------------------------------

bool MichaelsCase(C& c) { return c.m_code2 == 75 || c.m_code4 == 75; }
bool PartnerMichaels(C& c) { return c.PartnerMichaels(); }
bool RhoActed(C& c) { return RhoCalled(c); }
bool MichaelsFitAnySuit(C& c) { return FitAmong(c, {CLUBS, DIAMONDS, HEARTS, SPADES}); }
bool MichaelsFitMajor(C& c) { return FitAmong(c, {HEARTS, SPADES}); }
// Michaels rebids split at 15 HCP, whereas WeakUnusualRebid splits at 16.
bool WeakRebid(C& c) { return c.Hcp() < 15; }

int MichaelsFit(const C& c) {
  // kUnnamedMinor must not be passed to Len as a suit, so over a major opening the other major is
  // the only candidate.
  if (!c.SecondNamed()) return c.m_firstSuit;
  return MoreCardsThenHcp(c, c.m_firstSuit, c.m_secondSuit);
}

// Trump length sets the limit over interference. Three cards compete only below 3NT, four go
// further when not vulnerable or bid game at once on a weak shapely hand, and five or more of a
// major go to the four level while 4S or less is enough.
TCall MichaelsRespIntMajorFit(C& c) {
  const int f = MichaelsFit(c);
  const TCall cheap = c.Cheap(f);
  if (c.Hcp() >= 15) return B(4, f);
  const int len = c.Len(f);
  if (len == 3) return cheap < k3NT ? cheap : PASS;
  if (len == 4) {
    if (!c.m_weVulnerable && c.SL() <= 1 && c.Hcp() <= 6 && cheap <= k4S) return B(4, f);
    if (cheap < k3NT) return cheap;
    return c.m_weVulnerable ? PASS : cheap;
  }
  if (len == 5) {
    if (IsMajor(f) && cheap <= k4S) return B(4, f);
    // At unfavourable vulnerability a hand with 7 HCP and no singleton passes rather than going
    // higher, even with five trumps.
    if (c.Unfavourable() && c.Hcp() >= 7 && c.SL() >= 2) return PASS;
    return cheap;
  }
  if (len >= 6 && IsMajor(f) && cheap <= k4S) return B(4, f);
  return cheap;
}

TCall MichaelsRespIntNoMajorFit(C& c) {
  // With both majors named there is no other suit to ask for. Otherwise notrump asks for the
  // minor: 3-3 is enough at 2NT, while higher up it takes at least 4-4 and nine cards together.
  // Over 3S, 5-4 in the minors bids 3NT and 4-4 passes.
  if (c.SecondNamed()) return PASS;
  const TCall nt = c.Cheap(NOTRUMP);
  if (nt <= k2NT && c.Len(CLUBS) >= 3 && c.Len(DIAMONDS) >= 3) return k2NT;
  if (c.Len(CLUBS) >= 4 && c.Len(DIAMONDS) >= 4 && c.Len(CLUBS) + c.Len(DIAMONDS) >= 9 && nt <= k4NT) return nt;
  return PASS;
}

TCall MichaelsNoIntFit(C& c) {
  const int f = MichaelsFit(c);
  const TCall cheap = c.Cheap(f);
  // The fixed three- and four-level bids below would be too low once the suit costs more than 4NT,
  // so this check has to come first.
  if (cheap > k4NT) return cheap;
  if (c.Hcp() >= 15) return B(4, f);
  if (c.Tp() >= 14) {
    // With the minor unnamed, 14 points ask with 2NT before choosing a level. With both majors
    // known, the jump to game needs three cards in the other major, or four trumps with a
    // singleton or void.
    if (!c.SecondNamed()) return k2NT;
    if (cheap < k2NT && (c.Len(Other(c, f)) >= 3 || (c.Len(f) >= 4 && c.SL() <= 1))) return B(4, f);
  }
  const int len = c.Len(f);
  // Four trumps with 6 HCP or fewer take the cheapest bid, and more strength bids to the three
  // level. Three trumps fall through to the cheapest bid.
  if (len == 4) return c.Hcp() <= 6 ? cheap : B(3, f);
  if (len >= 5) return B(4, f);
  return cheap;
}

TCall MichaelsNoIntNoFit(C& c) {
  // A seven-card suit of my own comes before any preference for partner's suits.
  if (c.LL() >= 7 && c.Unbid(c.m_longestSuit)) return c.Cheap(c.m_longestSuit);
  const int a = c.m_firstSuit, b = c.m_secondSuit;
  if (!c.SecondNamed()) {
    if (c.Len(CLUBS) >= 3 || c.Len(DIAMONDS) >= 3) return k2NT;
    if (c.Len(a) == 2 && c.Cheap(a) < k2NT) return c.Cheap(a);
    // Six cards in the opener's suit are enough to let the cue bid stand. The minor ask and the
    // doubleton preference are tried first.
    if (c.Len(c.m_openingStrain) >= 6) return PASS;
    return LongestUnbid(c) != 5 ? c.Cheap(c.m_longestSuit) : k2NT;
  }
  if (c.Len(a) >= 2 && c.Len(a) > c.Len(b)) return c.Cheap(a);
  if (c.Len(b) >= 2 && c.Len(b) > c.Len(a)) return c.Cheap(b);
  // With 2-2 the suit points decide, and a tie goes to the first suit. Shorter equal holdings,
  // such as 1-1, look for a long unbid suit and pass without one.
  if (c.Len(a) == 2 && c.Len(b) == 2) return c.Cheap(c.SPt(b) > c.SPt(a) ? b : a);
  return CheapestIn(c, LongestUnbid(c));
}

TCall MichaelsRebidWeakInt(C& c) {
  const TCall p = c.m_call2;
  if (!IsBid(p)) return PASS;
  const int s = StrainOf(p);
  // Partner has already chosen this suit, so only a sixth card, one more than promised, justifies
  // competing again.
  if ((s == c.m_firstSuit || s == c.m_secondSuit) && c.Len(s) >= 6) return c.Cheap(s);
  if (c.m_code2 == 118) {
    for (int m : {CLUBS, DIAMONDS})
      if (c.Len(m) >= 6) return BidIn(c.m_call1, m) || BidIn(c.m_call3, m) ? PASS : c.Cheap(m);
  }
  return PASS;
}

// The strong two-suiter after partner's pass over the interference (the notrump rebid shares it).
TCall StrongAfterPartnersPass(const C& c) {
  const TCall cheap = c.Cheap(c.m_longestSuit);
  const int level = LevelOf(cheap);
  if (level <= 3) return cheap;
  // Bidding on needs 18 at the four level and 20 at the five level. Short of that, the quality
  // needed to double falls as RHO bids higher: 9 over a three-level bid, 7 over a four-level bid,
  // and 15 if RHO made no bid.
  if (c.Pt() < 2 * level + 10) {
    const int rhoLevel = IsBid(c.m_call1) ? LevelOf(c.m_call1) : 0;
    return c.m_quality >= 15 - 2 * rhoLevel ? DOUBLE : PASS;
  }
  return cheap;
}

TCall MichaelsRebidStrongInt(C& c) {
  const TCall p = c.m_call2;
  if (p == PASS) return StrongAfterPartnersPass(c);
  // Partner asked for the minor, so the strong hand jumps to five of it while 5D is still
  // available, with clubs on equal length. Beyond that it doubles unless its longest suit is a
  // minor of six or more.
  if (p == k2NT && !c.SecondNamed()) {
    if (c.Cheap(DIAMONDS) < k5D + 1) return c.Len(DIAMONDS) > c.Len(CLUBS) ? k5D : k5C;
    return c.LL() < 6 || IsMajor(c.m_longestSuit) ? DOUBLE : c.Cheap(c.m_longestSuit);
  }
  // Pass, double and redouble must all be gone before StrainOf below, which needs a real bid.
  if (p == DOUBLE || p == REDOUBLE) return DOUBLE;
  const int s = StrainOf(p);
  if ((s == HEARTS || s == SPADES || s == NOTRUMP) && c.Cheap(s) < k4NT) return B(4, s);
  if (c.LL() < 6 || c.m_longestSuit != s) return DOUBLE;
  return c.Cheap(s);
}

TCall MichaelsRebidStrongNoInt(C& c) {
  const TCall p = c.m_call2, lho = c.m_call3;
  if (lho == DOUBLE && p == PASS) return REDOUBLE;
  if (p == PASS) {
    if (IsBid(lho) && (StrainOf(lho) == NOTRUMP || c.Len(StrainOf(lho)) >= 4)) return DOUBLE;
    // The limit means that diamonds can still be bid at 3D or lower. Equal minors go to clubs.
    if (!c.SecondNamed() && c.Cheap(DIAMONDS) < B(3, HEARTS))
      return c.Len(CLUBS) >= c.Len(DIAMONDS) ? c.Cheap(CLUBS) : c.Cheap(DIAMONDS);
    return c.Cheap(c.m_firstSuit) < k2S ? c.Cheap(c.m_firstSuit) : PASS;
  }
  if (p == DOUBLE || p == REDOUBLE) return PASS;
  const int s = StrainOf(p);
  if (IsMinor(s) || s == NOTRUMP) {
    if (c.m_code2 == 118) {
      // The strong hand jumps to four of its minor if three was available, leaving the three level
      // to the weak hand, and otherwise goes to five. AfterTheAsk reads four of a minor over an
      // undisturbed 2NT as strong.
      if (c.Len(DIAMONDS) > c.Len(CLUBS)) return c.Cheap(DIAMONDS) < B(3, HEARTS) ? k4D : k5D;
      return c.Cheap(CLUBS) < k3D ? k4C : k5C;
    }
    if (p == k3C || p == k3D) return PASS;
    return c.Cheap(c.m_longestSuit);
  }
  // The order sets what is told first: a sixth card in partner's major, then the unnamed minor,
  // then a six-card other major. A plain raise is what remains.
  if (c.Len(s) >= 6) return c.Cheap(s);
  if (!c.SecondNamed()) return c.Cheap(MoreDiamondsElseClubs(c));
  const int a = c.m_firstSuit, b = c.m_secondSuit;
  if (s == a && c.Len(b) >= 6) return c.Cheap(b);
  if (s == b && c.Len(a) >= 6) return c.Cheap(a);
  return c.Cheap(s);
}

TCall MichaelsRebidWeakNoInt(C& c) {
  if (c.m_code2 == 118) return c.Cheap(MoreDiamondsElseClubs(c));
  // The cue bid was doubled and partner passed, so even a weak hand runs. With 5-5 the major is
  // bid if it costs less than 2NT, since it ties for longest. With both majors, equal length goes
  // to hearts.
  if (c.m_call3 == DOUBLE && c.m_call2 == PASS) {
    if (!c.SecondNamed()) {
      const int a = c.m_firstSuit;
      if (c.Cheap(a) < k2NT && c.Len(a) == c.LL()) return c.Cheap(a);
      return c.Cheap(MoreClubsElseDiamonds(c));
    }
    return c.Cheap(c.Len(SPADES) > c.Len(HEARTS) ? SPADES : HEARTS);
  }
  return PASS;
}

// ---- Unusual notrump --------------------------------------------------------------------------

bool AnswerUnusual(C& c) { return c.PartnerUnusual(); }
bool UnusualFitOverInterference(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.PartnerMin(s) >= 5 && c.Len(s) >= 3 && c.Cheap(s) <= k3S) return true;
    // A known nine-card fit competes at any level, while three cards are enough only up to 3S.
    // Four diamonds opposite partner's five qualify even when the suit costs 4D.
    if (c.m_combinedLengths[s].min >= 9) return true;
  }
  return false;
}
bool UnusualFitNoInterference(C& c) { return FitAmong(c, {CLUBS, DIAMONDS, HEARTS, SPADES}); }
bool WeakUnusualRebid(C& c) { return c.Hcp() < 16; }
// Partner's pass is routed with interference because StrongAfterPartnersPass handles it.
// RebidStrongNoInterference is therefore reached only when RHO passed and partner did not.
bool RhoActedOrPartnerPassed(C& c) { return RhoCalled(c) || c.m_call2 == PASS; }

TCall UnusualNoFit(C& c) {
  if (c.LL() >= 7 && c.Unbid(c.m_longestSuit)) return c.Cheap(c.m_longestSuit);
  const int a = c.m_firstSuit, b = c.m_secondSuit;
  if (c.Len(a) >= 2 && c.Len(a) > c.Len(b)) return c.Cheap(a);
  if (c.Len(b) >= 2 && c.Len(b) > c.Len(a)) return c.Cheap(b);
  if (c.Len(a) == 2 && c.Len(b) == 2) {
    // With 2-2, 5 HCP are enough to prefer the major. Otherwise the suit with more HCP wins, and a
    // tie goes to the first suit.
    if (IsMajor(b) && c.Hcp() >= 5) return c.Cheap(b);
    return c.Cheap(c.SHcp(b) > c.SHcp(a) ? b : a);
  }
  return CheapestIn(c, LongestUnbid(c));
}

TCall UnusualFit(C& c) {
  const int a = c.m_firstSuit, b = c.m_secondSuit;
  const int f = c.Len(b) >= 3 && IsMajor(b) && c.Len(a) <= 4 ? b : MoreCardsThenHcp(c, a, b);
  const int o = Other(c, f);
  const TCall cheap = c.Cheap(f);
  // A three-card minor fit is left out of the jump to game, so even 15 HCP then follow the length
  // rules below.
  if (c.Hcp() >= 15) {
    if (IsMajor(f)) return B(4, f);
    if (c.Len(f) >= 4) return B(5, f);
  }
  const int len = c.Len(f);
  if (len == 3) return cheap < k3NT ? cheap : PASS;
  if (len == 4) {
    // Three cards in the other suit count as much as a singleton here, because a double fit also
    // favours bidding game on a weak hand.
    if (!c.m_weVulnerable && (c.SL() <= 1 || c.Len(o) >= 3) && c.Hcp() <= 6 && cheap <= k4S) return B(4, f);
    if (cheap < k3NT) return cheap;
    return c.m_weVulnerable ? PASS : cheap;
  }
  if (len == 5) {
    // With a minor, a hand that is not vulnerable goes straight to the five level, while a
    // vulnerable one stops at four.
    if (cheap <= k4S) return IsMajor(f) || c.m_weVulnerable ? B(4, f) : B(5, f);
    if (c.Unfavourable() && c.Hcp() >= 7 && c.SL() >= 2 && c.Len(o) <= 2) return PASS;
    return cheap;
  }
  if (len >= 6) {
    if (IsMajor(f) && cheap <= k4S) return B(4, f);
    if (IsMinor(f) && cheap <= k5D) return B(5, f);
  }
  return cheap;
}

TCall RebidWeakInterference(C& c) {
  const TCall p = c.m_call2;
  if (IsSuitBid(p) && c.Len(StrainOf(p)) >= 6) return c.Cheap(StrainOf(p));
  return PASS;
}

TCall RebidWeakNoInt(C& c) {
  // The weak hand has already told its story and moves only when LHO's double was passed round to
  // it.
  if (c.m_call2 != PASS || c.m_call1 != PASS || c.m_call3 != DOUBLE) return PASS;
  const int a = c.m_firstSuit, b = c.m_secondSuit;
  if (c.Len(a) != c.Len(b)) return c.Cheap(c.Len(a) > c.Len(b) ? a : b);
  // On equal length the second suit must be at least 3 better in suit points to be chosen; a
  // smaller lead stays with the first.
  return c.Cheap(c.SPt(b) >= c.SPt(a) + 3 ? b : a);
}

TCall RebidStrongInterference(C& c) {
  const TCall p = c.m_call2;
  if (p == PASS) return StrongAfterPartnersPass(c);
  if (p == DOUBLE || p == REDOUBLE) return DOUBLE;
  const int s = StrainOf(p);
  if (IsMinor(s)) return c.Cheap(s) <= k5D ? B(5, s) : DOUBLE;
  if (c.Cheap(s) < k4NT) return B(4, s);
  // Five of a major needs a known ten-card fit and must still be available. Without both, the
  // strong hand doubles, as it does when notrump can no longer be bid at four.
  if (IsMajor(s) && c.Cheap(s) < B(5, NOTRUMP) && c.m_combinedLengths[s].min >= 10) return B(5, s);
  return DOUBLE;
}

TCall RebidStrongNoInterference(C& c) {
  const TCall p = c.m_call2;
  const int a = c.m_firstSuit, b = c.m_secondSuit;
  const bool suitBid = IsSuitBid(p);
  const int s = suitBid && c.Len(StrainOf(p)) >= 5 ? StrainOf(p) : 5;
  if (s == 5) {
    if (c.Len(HEARTS) >= 6) return c.Cheap(HEARTS);
    if (suitBid && c.Len(StrainOf(p)) >= 2 && c.Cheap(StrainOf(p)) <= k5D) return c.Cheap(StrainOf(p));
    if (c.Len(CLUBS) >= 6) return c.Cheap(CLUBS);
    if (c.Len(DIAMONDS) >= 6) return c.Cheap(DIAMONDS);
    return PASS;
  }
  // Below 4S there is room to describe the hand: first a six-card second suit, then, from 19 HCP,
  // an ace or void outside my suits.
  if (c.Cheap(s) < k4S) {
    if (c.Len(a) >= 6 && s != a) return c.Cheap(a);
    if (c.Len(b) >= 6 && s != b) return c.Cheap(b);
    if (c.Hcp() < 19) return c.Cheap(s);
    // The opener's suit is tried first, then spades, or hearts if the opening was spades. The o <=
    // SPADES test keeps a notrump opening out of the suit lookups.
    const int x = c.m_openingStrain == SPADES ? HEARTS : SPADES;
    const int o = c.m_openingStrain;
    if (o <= SPADES && (c.HasAce(o) || c.Len(o) == 0)) return c.Cheap(o);
    if (c.HasAce(x) || c.Len(x) == 0) return c.Cheap(x);
    return c.Cheap(s);
  }
  // Hearts now cost at least 5H, so game has been reached. 23 points ask with 4NT if it is still
  // available, 26 bid six when it is not, and the rest pass.
  if (s == HEARTS) {
    if (c.Tp() >= 23 && c.Cheap(NOTRUMP) <= k4NT) return k4NT;
    return c.Tp() >= 26 ? B(6, HEARTS) : PASS;
  }
  if (c.Cheap(s) <= k5D) return B(5, s);
  return c.Tp() >= 26 ? B(6, s) : PASS;
}

// clang-format off
const ChartNode<C> kNodes[] = {
  // name                           kind       test / leaf                 yes                             no
  {"RootNode",                      kDecision, MichaelsCase,               "Michaels",                     "Unusual"},
  {"Michaels",                      kDecision, PartnerMichaels,            "MichaelsResponse",             "MichaelsRebid"},
  {"MichaelsResponse",              kDecision, RhoActed,                   "MichaelsRespInt",              "MichaelsRespNoInt"},
  {"MichaelsRespInt",               kDecision, MichaelsFitAnySuit,         "MichaelsRespIntMajorFit",      "MichaelsRespIntNoMajorFit"},
  {"MichaelsRespIntMajorFit",       kLeaf,     MichaelsRespIntMajorFit},
  {"MichaelsRespIntNoMajorFit",     kLeaf,     MichaelsRespIntNoMajorFit},
  {"MichaelsRespNoInt",             kDecision, MichaelsFitMajor,           "MichaelsNoIntFit",             "MichaelsNoIntNoFit"},
  {"MichaelsNoIntFit",              kLeaf,     MichaelsNoIntFit},
  {"MichaelsNoIntNoFit",            kLeaf,     MichaelsNoIntNoFit},
  {"MichaelsRebid",                 kDecision, RhoActed,                   "MichaelsRebidInt",             "MichaelsRebidNoInt"},
  {"MichaelsRebidInt",              kDecision, WeakRebid,                  "MichaelsRebidWeakInt",         "MichaelsRebidStrongInt"},
  {"MichaelsRebidWeakInt",          kLeaf,     MichaelsRebidWeakInt},
  {"MichaelsRebidStrongInt",        kLeaf,     MichaelsRebidStrongInt},
  {"MichaelsRebidNoInt",            kDecision, WeakRebid,                  "MichaelsRebidWeakNoInt",       "MichaelsRebidStrongNoInt"},
  {"MichaelsRebidStrongNoInt",      kLeaf,     MichaelsRebidStrongNoInt},
  {"MichaelsRebidWeakNoInt",        kLeaf,     MichaelsRebidWeakNoInt},
  {"Unusual",                       kDecision, AnswerUnusual,              "UnusualResponse",              "UnusualRebid"},
  {"UnusualResponse",               kDecision, RhoActed,                   "UnusualResponseInterference",  "UnusualResponseNoInterference"},
  {"UnusualResponseInterference",   kDecision, UnusualFitOverInterference, "UnusualFit",                   "Pass"},
  {"UnusualResponseNoInterference", kDecision, UnusualFitNoInterference,   "UnusualFit",                   "UnusualNoFit"},
  {"UnusualNoFit",                  kLeaf,     UnusualNoFit},
  {"UnusualFit",                    kLeaf,     UnusualFit},
  {"UnusualRebid",                  kDecision, WeakUnusualRebid,           "RebidWeak",                    "RebidStrong"},
  {"RebidWeak",                     kDecision, RhoActed,                   "RebidWeakInterference",        "RebidWeakNoInt"},
  {"RebidWeakInterference",         kLeaf,     RebidWeakInterference},
  {"RebidWeakNoInt",                kLeaf,     RebidWeakNoInt},
  {"RebidStrong",                   kDecision, RhoActedOrPartnerPassed,    "RebidStrongInterference",      "RebidStrongNoInterference"},
  {"RebidStrongInterference",       kLeaf,     RebidStrongInterference},
  {"RebidStrongNoInterference",     kLeaf,     RebidStrongNoInterference},
  {"Pass",                          kConstant, PASS},
};
// clang-format on

}  // namespace

const ChartGraph<UnusualCompute>& UnusualGraph() {
  // The graph is built on the first call and kept until the program ends, so the returned
  // reference stays valid.
  static const ChartGraph<UnusualCompute> graph("Unusual", kNodes);
  return graph;
}
