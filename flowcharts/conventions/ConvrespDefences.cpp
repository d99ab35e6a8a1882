// Checkback and new minor forcing after my 1NT rebid, Bergen's short-suit ask, and the defences
// to the opponents' 1NT: Landy, DONT, Astro and Brozel, each answered and followed up.

#include "flowcharts/competitive/CompetitiveContext.h"
#include "flowcharts/conventions/ConvrespTree.h"

using competitive::B;
using competitive::IsBid;
using competitive::OtherMajor;
using competitive::StrainOf;

namespace convresp {
namespace {

using C = ConvrespCompute;


// ---- Checkback, new minor forcing, Bergen ----------------------------------------------------

TCall CheckbackResponse(C& c) {
  // Odd call numbers are the opponents' and even ones ours, counted back from this turn: m_call2
  // is partner's last call, m_call4 mine, m_call6 partner's before that.
  const int m = StrainOf(c.m_call6), o = OtherMajor(m);
  if (c.Len(m) >= 3) return B(2, m);
  if (c.Len(o) >= 4) return B(2, o);
  return B(2, DIAMONDS);
}

// The first feature that fits decides the answer, in the order of support, four-card major,
// stopper in the fourth suit, support for the new minor and long suit of my own.
TCall NewMinorForcingResponse(C& c) {
  // Adding one before halving rounds an odd sum up: a shown 12 to 14 gives 13 and 12 to 15 gives
  // 14, and a hand on that point counts as a maximum.
  const int middle = (c.m_myShownHcp.min + c.m_myShownHcp.max + 1) / 2;
  const bool maximum = c.m_hcp >= middle;
  const int m = StrainOf(c.m_call6), n = StrainOf(c.m_call8), x = StrainOf(c.m_call2);
  // Suits run from 0 for clubs to 3 for spades and add up to 6, so taking three away leaves the
  // fourth: with spades, diamonds and clubs, 6 - (3 + 1 + 0) = 2, hearts.
  const int f = 6 - (m + n + x);
  if (c.Len(m) >= 3) return B(maximum ? 3 : 2, m);
  if (c.Len(HEARTS) >= 4 && m != HEARTS && n != HEARTS) return B(2, HEARTS);
  if (c.Len(SPADES) >= 4 && m != SPADES && n != SPADES && maximum) return B(2, SPADES);
  // The three suits are different in every auction with this code, so f names a suit.
  if (f >= CLUBS && f <= SPADES && c.Stopped(f)) return maximum ? B(3, NOTRUMP) : B(2, NOTRUMP);
  if (c.Len(x) >= 4 && maximum) return B(3, x);
  if (c.Len(n) >= 6) return c.Cheap(n);
  return maximum ? B(3, NOTRUMP) : B(2, NOTRUMP);
}

// The answers are three consecutive steps, from 4C after a 3NT ask and from 3NT otherwise. Only a
// length of exactly one is tested, clubs before diamonds, and the top step takes every other hand.
TCall BergenAsk(C& c) {
  if (c.m_call2 == B(3, NOTRUMP)) {
    if (c.Len(CLUBS) == 1) return B(4, CLUBS);
    return c.Len(DIAMONDS) == 1 ? B(4, DIAMONDS) : B(4, HEARTS);
  }
  if (c.Len(CLUBS) == 1) return B(3, NOTRUMP);
  return c.Len(DIAMONDS) == 1 ? B(4, CLUBS) : B(4, DIAMONDS);
}

// ---- Landy -----------------------------------------------------------------------------------

TCall LandyResponse(C& c) {
  const int ct = c.CombinedTp(), longer = c.m_longerMajorLength;
  const bool moreHearts = c.Len(HEARTS) > c.Len(SPADES);
  if (ct >= 22 && longer >= 3) {
    // Equal majors leave the choice to partner before game is considered: 4-4 with 27 combined
    // points bids 3C, while 4-3 with the same points bids game.
    if (c.Len(HEARTS) == c.Len(SPADES)) return B(3, CLUBS);
    if (ct >= 26 && longer >= 4) return moreHearts ? B(4, HEARTS) : B(4, SPADES);
    if (longer >= 4) return moreHearts ? B(3, HEARTS) : B(3, SPADES);
    return B(3, CLUBS);
  }
  if (ct >= 22 && c.Len(DIAMONDS) >= 5) return B(3, DIAMONDS);
  if (c.CombinedHcp() >= 23) return B(3, NOTRUMP);
  if (longer >= 3) return B(2, c.Better(HEARTS, SPADES));
  if (c.Len(DIAMONDS) >= 6) return B(2, DIAMONDS);
  if (c.Len(CLUBS) >= 6) return PASS;
  // With at most two cards in each major and no six-card minor, the nine or more minor cards lie
  // 5-4 or 5-5, so the hand settles for its better major.
  return B(2, c.Better(HEARTS, SPADES));
}

TCall LandyRebid(C& c) {
  const int ct = c.CombinedTp();
  if (ct >= 26 && c.m_longerMajorLength >= 6) return B(4, c.Better(HEARTS, SPADES));
  // 4C hands the choice to partner, whose LandyResponderRebid then picks the better major. A
  // six-card major has already been bid above, since it needs no choice.
  if (ct >= 26 && c.Len(HEARTS) >= 5 && c.Len(SPADES) >= 5) return B(4, CLUBS);
  if (c.CombinedHcp() >= 25) return B(3, NOTRUMP);
  if (c.m_longerMajorLength >= 5) return B(3, c.Better(HEARTS, SPADES));
  return B(3, DIAMONDS);
}

TCall LandyResponderRebid(C& c) { return c.Cheap(c.Better(HEARTS, SPADES)); }

// ---- DONT ------------------------------------------------------------------------------------

TCall DONTResponse(C& c) {
  const TCall p = c.m_call2;
  if (p == DOUBLE) {
    if (c.m_hcp >= 14) return PASS;
    const int s = c.m_longestSuit;
    // Long clubs go to the three level because 2C is the relay on which DONTRebid names the
    // doubler's suit.
    if (c.Len(s) >= 7 && c.m_suitHcp[s] >= 5) return s == CLUBS ? B(3, CLUBS) : B(2, s);
    return B(2, CLUBS);
  }
  if (p == B(2, CLUBS) || p == B(2, DIAMONDS)) {
    if (c.m_hcp >= 14) return B(2, NOTRUMP);
    // Adding one gives the next strain, 2C to 2D or 2D to 2H, which DONTRebid passes or corrects.
    return c.Len(StrainOf(p)) >= 3 ? PASS : p + 1;
  }
  if (p == B(2, HEARTS)) {
    if (c.m_hcp >= 14) return B(2, NOTRUMP);
    return c.Len(HEARTS) >= c.Len(SPADES) ? PASS : B(2, SPADES);
  }
  return PASS;
}

TCall DONTRebid(C& c) {
  const TCall p = c.m_call2, mine = c.m_call4;
  if (p == B(2, NOTRUMP)) {
    if (c.m_totalPoints >= 13) {
      if (mine == B(2, HEARTS)) return B(3, c.Better(HEARTS, SPADES));
      if (c.Len(SPADES) >= 4) return B(3, SPADES);
      return c.Len(HEARTS) >= 4 ? B(3, HEARTS) : B(3, DIAMONDS);
    }
    if (mine == B(2, CLUBS)) return B(3, CLUBS);
    // After my 2D or 2H these minor bids are coded: 3C says hearts are the better major, 3D says
    // spades.
    return c.Better(HEARTS, SPADES) == HEARTS ? B(3, CLUBS) : B(3, DIAMONDS);
  }
  if (p == B(2, CLUBS)) {
    const int s = c.m_longestSuit;
    if (c.m_totalPoints >= 18) return B(3, s);
    return s == CLUBS ? PASS : B(2, s);
  }
  if (p == B(2, DIAMONDS)) {
    if (c.Len(DIAMONDS) >= 4) return PASS;
    return c.Len(HEARTS) >= 4 ? B(2, HEARTS) : B(2, SPADES);
  }
  if (p == B(2, HEARTS)) return c.Len(HEARTS) >= 4 ? PASS : B(2, SPADES);
  return PASS;
}

TCall DONTResponderRebid(C& c) {
  const int ct = c.CombinedTp();
  if (c.Fit(HEARTS) >= 8 && ct >= 26) return B(4, HEARTS);
  if (c.Fit(SPADES) >= 8 && ct >= 26) return B(4, SPADES);
  if (c.CombinedHcp() >= 25) return B(3, NOTRUMP);
  // A seven-card major fit is tried only after 3NT, so it becomes game when total points reach 26
  // while high cards stay below 25.
  if (c.Fit(HEARTS) >= 7 && ct >= 26) return B(4, HEARTS);
  if (c.Fit(SPADES) >= 7 && ct >= 26) return B(4, SPADES);
  // Starting at 5 demands six combined cards, and the strict comparison keeps the lower suit on a
  // tie: seven clubs and seven hearts give clubs. With no such suit f stays notrump.
  int f = NOTRUMP, best = 5;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Fit(s) > best) {
      best = c.Fit(s);
      f = s;
    }
  if (IsBid(c.m_lastBid) && StrainOf(c.m_lastBid) == f) return PASS;
  return c.Cheap(f);
}

// ---- Astro -----------------------------------------------------------------------------------

TCall AstroResponse(C& c) {
  const int ct = c.CombinedTp();
  for (int s : {HEARTS, SPADES}) {
    if (c.Fit(s) < 8) continue;
    if (ct >= 26) return B(4, s);
    if (ct >= 23) return B(3, s);
  }
  if (c.CombinedHcp() >= 25) return B(3, NOTRUMP);
  if (c.m_hcp >= 11) {
    const bool minors = c.Len(CLUBS) >= 3 && c.Len(DIAMONDS) >= 3;
    // The conditional splits the whole test: over 2C three cards in both minors are enough, over
    // another call three hearts are needed too.
    if (c.m_call2 == B(2, CLUBS) ? minors : minors && c.Len(HEARTS) >= 3) return B(2, NOTRUMP);
  }
  // The major that partner's bid stands for lies two strains higher: 2C gives hearts, 2D gives
  // spades. The bound is needed because two above hearts is already notrump.
  const int k = StrainOf(c.m_call2) + 2;
  if (k <= SPADES && c.Fit(k) >= 7) return B(2, k);
  if (c.Len(SPADES) >= 6) return B(2, SPADES);
  return NextBid(c.m_call2);
}

TCall AstroRebid(C& c) {
  const int k = StrainOf(c.m_call4) + 2;
  if (k <= SPADES && c.Len(k) >= 5) return c.Cheap(k);
  if (IsBid(c.m_call2)) {
    const int s = StrainOf(c.m_call2);
    if (s == NOTRUMP || c.Len(s) >= 4) return PASS;
  }
  // The lowest four-card suit wins. Spades are left out, so a hand with length only there passes.
  for (int s = CLUBS; s <= HEARTS; ++s)
    if (c.Len(s) >= 4) return c.Cheap(s);
  return PASS;
}

// ---- Brozel ----------------------------------------------------------------------------------

bool BrozelDoubled(C& c) { return c.m_call2 == DOUBLE; }
// Bids are ordered by level and then strain, so one comparison covers all up to 2NT. The chart
// asks BrozelDoubled first, so a double never reaches this test.
bool BrozelTwoSuited(C& c) { return c.m_call2 <= B(2, NOTRUMP); }
bool BrozelFitFound(C& c) {
  if (c.CombinedTp() < 24) return false;
  // Three cards in each minor count as a fit for 2S while partner's minor is unknown.
  // BrozelTwoSuiterFit may then find no eight-card suit and bids 2NT.
  if (c.m_call2 == B(2, SPADES) && c.Len(CLUBS) >= 3 && c.Len(DIAMONDS) >= 3) return true;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Fit(s) >= 8) return true;
  return false;
}

TCall BrozelDoubleResponse(C& c) { return c.m_hcp >= 10 ? PASS : B(2, CLUBS); }

TCall BrozelTwoSuiterFit(C& c) {
  const int tp = c.m_totalPoints;
  for (int s : {HEARTS, SPADES})
    if (c.Fit(s) >= 8) return B(tp >= 26 ? 4 : 3, s);
  for (int s : {CLUBS, DIAMONDS})
    if (c.Fit(s) >= 8) return B(tp >= 28 ? 5 : tp >= 26 ? 4 : 3, s);
  return B(2, NOTRUMP);
}

TCall BrozelTwoSuiterPreference(C& c) {
  const TCall p = c.m_call2;
  if (p == B(2, CLUBS) || p == B(2, DIAMONDS) || p == B(2, HEARTS)) {
    const int s = StrainOf(p), o = s == HEARTS ? SPADES : HEARTS;
    if (c.Len(s) > c.Len(o)) return PASS;
    if (c.Len(s) == c.Len(o) && c.m_suitHcp[s] > c.m_suitHcp[o]) return PASS;
    return B(2, o);
  }
  if (p == B(2, SPADES)) {
    // Partner's minor is unnamed, so spades are given up only when both minors are longer: two
    // spades with four clubs and two diamonds pass, two spades with three clubs and three diamonds
    // bid 2NT.
    const bool spades = c.Len(SPADES) >= c.Len(CLUBS) || c.Len(SPADES) >= c.Len(DIAMONDS);
    return spades ? PASS : B(2, NOTRUMP);
  }
  if (c.Len(CLUBS) != c.Len(DIAMONDS)) return c.Len(CLUBS) > c.Len(DIAMONDS) ? B(3, CLUBS) : B(3, DIAMONDS);
  return c.m_suitHcp[CLUBS] > c.m_suitHcp[DIAMONDS] ? B(3, CLUBS) : B(3, DIAMONDS);
}

TCall BrozelThreeSuiterResponse(C& c) {
  const int ct = c.CombinedTp();
  if (ct >= 26)
    for (int s : {HEARTS, SPADES})
      if (c.Fit(s) >= 8) return B(4, s);
  if (ct >= 28)
    for (int s : {CLUBS, DIAMONDS})
      if (c.Fit(s) >= 8) return B(5, s);
  // An opponent's bid over partner's call frees me from answering, so a fit is shown only while
  // its cheapest bid stays under a limit.
  if (c.m_call1 > c.m_call2) {
    if (ct >= 26)
      for (int s : {CLUBS, DIAMONDS})
        if (c.Fit(s) >= 8 && c.Cheap(s) <= B(4, DIAMONDS)) return B(4, s);
    if (ct >= 23)
      for (int s : {HEARTS, SPADES})
        if (c.Fit(s) >= 8 && c.Cheap(s) <= B(3, SPADES)) return B(3, s);
    return PASS;
  }
  if (!IsBid(c.m_call2) || StrainOf(c.m_call2) == NOTRUMP) return PASS;
  const int s = StrainOf(c.m_call2);
  int longest = 0;
  for (int t = CLUBS; t <= SPADES; ++t)
    if (t != s && c.Len(t) > longest) longest = c.Len(t);
  // Partner's named suit is played only on a margin of five cards: seven beside 2-2-2 passes,
  // seven beside 3-2-1 does not. Otherwise the longest other suit is bid, the higher one on a tie.
  if (c.Len(s) >= longest + 5) return PASS;
  for (int t = SPADES; t >= CLUBS; --t)
    if (t != s && c.Len(t) == longest) return c.Cheap(t);
  return PASS;
}

TCall BrozelRebid(C& c) {
  if (c.m_call2 == B(2, CLUBS)) return c.m_longestSuit == CLUBS ? PASS : B(2, c.m_longestSuit);
  return c.Len(CLUBS) >= c.Len(DIAMONDS) ? B(3, CLUBS) : B(3, DIAMONDS);
}

// clang-format off
constexpr ChartNode<C> kDefences[] = {
  {"CheckbackResponse",         kLeaf,     CheckbackResponse},
  {"NewMinorForcingResponse",   kLeaf,     NewMinorForcingResponse},
  {"BergenAsk",                 kLeaf,     BergenAsk},
  {"LandyResponse",             kLeaf,     LandyResponse},
  {"LandyRebid",                kLeaf,     LandyRebid},
  {"LandyResponderRebid",       kLeaf,     LandyResponderRebid},
  {"DONTResponse",              kLeaf,     DONTResponse},
  {"DONTRebid",                 kLeaf,     DONTRebid},
  {"DONTResponderRebid",        kLeaf,     DONTResponderRebid},
  {"AstroResponse",             kLeaf,     AstroResponse},
  {"AstroRebid",                kLeaf,     AstroRebid},
  {"BrozelResponse",            kDecision, BrozelDoubled,   "BrozelDoubleResponse",    "BrozelResponse2"},
  {"BrozelResponse2",           kDecision, BrozelTwoSuited, "BrozelTwoSuiterResponse", "BrozelThreeSuiterResponse"},
  {"BrozelTwoSuiterResponse",   kDecision, BrozelFitFound,  "BrozelTwoSuiterFit",      "BrozelTwoSuiterPreference"},
  {"BrozelDoubleResponse",      kLeaf,     BrozelDoubleResponse},
  {"BrozelTwoSuiterFit",        kLeaf,     BrozelTwoSuiterFit},
  {"BrozelTwoSuiterPreference", kLeaf,     BrozelTwoSuiterPreference},
  {"BrozelThreeSuiterResponse", kLeaf,     BrozelThreeSuiterResponse},
  {"BrozelRebid",               kLeaf,     BrozelRebid},
};
// clang-format on

}  // namespace

// The table has static storage, so it outlives this call. A decision row names first the row for a
// true test, then the row for a false one.
Rows DefenceRows() { return kDefences; }

}  // namespace convresp
