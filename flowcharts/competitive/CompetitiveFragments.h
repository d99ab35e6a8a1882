#pragma once
// Subtrees that several competitive charts contain row for row (see flowcharts/README.md). The
// overcaller right after 1NT and the balancing player after 1NT, Pass, Pass choose among the
// partnership's defences to 1NT the same way; each chart names its own entry (the strength double
// before it) and its constant leaves.
//
// A fragment's tests and leaves are templates over the compute context. The context gives the
// group's short names (CompetitiveCompute) and four more: SPt(s) and Pt() (playing tricks x2 per
// suit and in all), ML() (the longer major's length) and BestSuit() / BestLength() (the suit a
// natural bid would name and its length).

#include <array>
#include <utility>

#include "bidding/ChartWalker.h"
#include "flowcharts/competitive/CompetitiveContext.h"

namespace competitive {

// The suit a natural call names against an opening that showed `strain`: my longest suit; when
// that is the shown suit, the longest other suit (ties to the higher suit); against notrump,
// among my longest suits the one with the most playing tricks (ties to the higher suit).
template <class C>
std::pair<int, int> BestSuitAgainst(const C& c, int strain) {
  int best = c.m_longestSuit;
  int length = c.Len(best);
  if (best == strain) {
    length = 0;
    for (int s = SPADES; s >= CLUBS; --s)
      if (s != strain && c.Len(s) > length) {
        best = s;
        length = c.Len(s);
      }
  } else if (strain == NOTRUMP) {
    for (int s = SPADES; s >= CLUBS; --s)
      if (c.Len(s) == c.Len(best) && c.SPt(s) > c.SPt(best)) best = s;
  }
  return {best, length};
}

// The level my playing tricks give a natural bid in the best suit: half the tricks less four (five
// when vulnerable), at most five, and at most four in a major.
template <class C>
int NaturalTrickLevel(const C& c) {
  int n = c.Pt() / 2 - (c.m_weVulnerable ? 5 : 4);
  if (n > 5) n = 5;
  if (n == 5 && IsMajor(c.BestSuit())) n = 4;
  return n;
}

// ---- tests and leaves that several charts name --------------------------------------------------

// Enough in the opener's suit for notrump: K-x, Q-x-x, J-x-x-x or five cards.
template <class C>
bool GuardedForNotrump(const C& c) {
  const int o = c.m_openingStrain, lo = c.Len(o), ho = c.Hold(o);
  if (lo <= 1) return false;
  if (lo == 2) return ho >= KING;
  if (lo == 3) return ho >= QUEEN;
  if (lo == 4) return ho >= JACK;
  return true;
}
// The same for game in notrump: A-K, K-J-x, Q-J-x-x or five cards.
template <class C>
bool GuardedForGame(const C& c) {
  const int o = c.m_openingStrain, lo = c.Len(o), ho = c.Hold(o);
  if (lo <= 1) return false;
  if (lo == 2) return ho >= (ACE | KING);
  if (lo == 3) return ho >= (KING | JACK);
  if (lo == 4) return ho >= (QUEEN | JACK);
  return true;
}
// Every suit but the opener's holds at least `minor` cards (a minor) or `major` cards (a major).
template <class C>
bool EveryOtherSuitAtLeast(const C& c, int minor, int major) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != c.m_openingStrain && c.Len(s) < (IsMajor(s) ? major : minor)) return false;
  return true;
}
// The highest suit other than the opener's with five tricks' worth of playing tricks; 5 when none.
template <class C>
int HighTrickSuit(const C& c) {
  for (int s = SPADES; s >= CLUBS; --s)
    if (s != c.m_openingStrain && c.SPt(s) >= 10) return s;
  return 5;
}
// Over a four-level or higher opening: a strong suit whose cheapest bid my tricks reach (a strain
// with no bid left, which the cheapest-bid table holds as 0, never does).
template <class C>
bool TricksReachTheLevel(C& c) {
  for (int t = CLUBS; t <= SPADES; ++t) {
    if (t == c.m_openingStrain || c.SPt(t) < 10) continue;
    const TCall cb = c.Cheap(t);
    if (cb >= B(1, CLUBS) && cb <= B(7, SPADES) && LevelOf(cb) + 6 <= c.Pt() / 2) return true;
  }
  return false;
}
// The highest strong suit at the level of my tricks less six (four, not five, of a major that
// four of it overcalls). A higher-ranking suit's cheapest bid is never above a lower one's, so the
// level that TricksReachTheLevel found is legal in this suit too.
template <class C>
TCall LongSuitAtTrickLevel(C& c) {
  const int s = HighTrickSuit(c);
  int level = c.Pt() / 2 - 6;
  if (level == 5 && IsMajor(s) && B(4, s) > c.m_openingCall) level = 4;
  return B(level, s);
}

// ---- the defences to 1NT ----------------------------------------------------------------------

namespace nt_defence {

template <class C>
int Floor(const C& c) {
  return c.Theirs().mOneNTMinHCP();
}
template <class C>
int Unfav(const C& c) {
  return c.Unfavourable() ? 2 : 0;
}
template <class C>
int Vul(const C& c) {
  return c.m_weVulnerable ? 2 : 0;
}
template <class C>
bool SolidSixCards(const C& c, int s) {
  return c.Hon(s) >= 4 || (c.SHcp(s) >= 7 && c.Hon(s) >= 3) || (c.SHcp(s) >= 6 && c.Hon(s) >= 3 && !c.HasAce(s));
}
// The two lowest five-card suits of a two-suiter (the second 5 when there is none).
template <class C>
std::pair<int, int> TwoFiveCardSuits(const C& c) {
  int s1 = 5;
  for (int s = CLUBS; s <= HEARTS; ++s)
    if (c.Len(s) >= 5) {
      s1 = s;
      break;
    }
  if (s1 == 5) return {5, 5};
  for (int s = s1 + 1; s <= SPADES; ++s)
    if (c.Len(s) >= 5) return {s1, s};
  return {s1, 5};
}

// A two-suiter's call by the first pair with the lengths asked (DONT and Astro share the search;
// their orders and calls differ).
struct SuitPair {
  int a, b;
  TCall call;
};
template <class C, std::size_t N>
TCall FirstPair(const C& c, const SuitPair (&pairs)[N], bool fiveFive) {
  for (const SuitPair& p : pairs) {
    const int la = c.Len(p.a), lb = c.Len(p.b);
    if (fiveFive ? (la >= 5 && lb >= 5) : (la >= 4 && lb >= 4 && la + lb >= 9)) return p.call;
  }
  return PASS;
}

// A five-four in the majors whose four-card major holds two honours and three points, not
// vulnerable and with 12 total points (Robinson's 2C, Meckwell's double).
template <class C>
bool SideMajor(const C& c) {
  if (c.m_weVulnerable) return false;
  const int h = c.Len(HEARTS), s = c.Len(SPADES);
  int four = 5;
  if (h == 5 && s == 4) four = SPADES;
  if (s == 5 && h == 4) four = HEARTS;
  return four != 5 && c.Hon(four) >= 2 && c.SHcp(four) >= 3 && c.Tp() >= 12;
}
// A six-card suit good enough to show alone.
template <class C>
bool SixCardTest(const C& c, int x) {
  if (c.m_weVulnerable) return c.Tp() >= 13 || c.Hon(x) >= 3 || (c.Hon(x) == 2 && c.SHcp(x) >= 5);
  return c.Hon(x) >= 2 && c.SHcp(x) >= 2;
}
// Robinson's five-four with a good four-card minor, not vulnerable.
template <class C>
bool MajorWithGoodMinor(const C& c, int major) {
  if (c.m_weVulnerable || c.Len(major) != 5) return false;
  int minor = 5;
  if (c.Len(CLUBS) == 4)
    minor = CLUBS;
  else if (c.Len(DIAMONDS) == 4)
    minor = DIAMONDS;
  return minor != 5 && c.Tp() >= 13 && c.Hon(major) >= 2 && c.Hon(minor) >= 2 && c.SHcp(minor) >= 4;
}

// The double of 1NT for strength (never under DONT, Brozel, Robinson or Meckwell, whose double
// means a shape).
template <class C>
bool StrengthDouble(C& c) {
  const sBiddingConventions& d = c.Ours();
  if (d.mDefenseTo1NTIsDONT() || d.mDefenseTo1NTIsBrozel() || d.mDefenseTo1NTIsRobinson() ||
      d.mDefenseTo1NTIsMeckwell())
    return false;
  const int m = (Floor(c) + 16) / 2, a = Floor(c) < 14 ? -2 : 0, hcp = c.Hcp();
  if (hcp >= m + 3) return true;
  if (hcp >= m && c.LL() < 6 && c.SL() >= 2) return true;
  if (hcp >= m - 2)
    for (int s = CLUBS; s <= SPADES; ++s)
      if ((c.SPt(s) >= 10 && hcp >= m) || (c.Len(s) >= 6 && SolidSixCards(c, s))) return true;
  return hcp >= m && c.Pt() > 12 + a;
}

template <class C>
bool CappellettiOn(C& c) {
  return c.Ours().mDefenseTo1NTIsCappelletti();
}
template <class C>
bool DontOn(C& c) {
  return c.Ours().mDefenseTo1NTIsDONT();
}
template <class C>
bool MultiLandyOn(C& c) {
  return c.Ours().mDefenseTo1NTIsMultiLandy();
}
template <class C>
bool AstroOn(C& c) {
  return c.Ours().mDefenseTo1NTIsAstro();
}
template <class C>
bool BrozelOn(C& c) {
  return c.Ours().mDefenseTo1NTIsBrozel();
}
template <class C>
bool HelloOn(C& c) {
  return c.Ours().mDefenseTo1NTIsHello();
}
template <class C>
bool RobinsonOn(C& c) {
  return c.Ours().mDefenseTo1NTIsRobinson();
}
template <class C>
bool MeckwellOn(C& c) {
  return c.Ours().mDefenseTo1NTIsMeckwell();
}

template <class C>
bool BrozelTwoSuiter(C& c) {
  if (c.Hcp() < 6 || c.Pt() < 6 || (Unfav(c) == 2 && c.Pt() < 8)) return false;
  return TwoFiveCardSuits(c).second != 5;
}
template <class C>
bool BrozelLongSuit(C& c) {
  return c.Tp() >= 13 && c.BestLength() >= 6;
}
template <class C>
bool BrozelThreeSuiter(C& c) {
  if (c.Tp() < 16) return false;
  for (int s = CLUBS; s <= SPADES; ++s) {
    const int n = c.Len(s);
    if (n == 2 || n == 3 || n >= 6) return false;
  }
  return true;
}
template <class C>
bool CappellettiHand(C& c) {
  if (!c.Ours().mDefenseTo1NTIsCappelletti() || c.Tp() < 12 || (c.Tp() == 12 && Floor(c) >= 14)) return false;
  const int cl = c.Len(CLUBS), d = c.Len(DIAMONDS), h = c.Len(HEARTS), s = c.Len(SPADES);
  if (s >= 5 && h >= 5) return true;
  if ((s >= 5 || h >= 5) && (d >= 4 || cl >= 4)) return true;
  if (s >= 4 && h >= 4 && s + h >= 9) return true;
  if (cl >= 5 && d >= 5) return true;
  for (int x = CLUBS; x <= SPADES; ++x) {
    if (c.Len(x) >= 6 && c.Hon(x) >= 2 && c.SHcp(x) >= 3) return true;
    if (c.Len(x) >= 7 && (c.Hon(x) >= 2 || c.SHcp(x) >= 3)) return true;
  }
  return false;
}
template <class C>
bool LandyMajors(C& c) {
  return c.Tp() >= 13 && c.Ours().mDefenseTo1NTIsLandy() && c.Len(HEARTS) >= 4 && c.Len(SPADES) >= 4;
}
template <class C>
bool NaturalOver1NT(C& c) {
  const int b = c.BestSuit();
  if (c.BestLength() <= 4) return false;
  if (c.Ours().mDefenseTo1NTIsLandy() && b == CLUBS) return false;
  return c.BestLength() >= 6 || c.SPt(b) >= 8 || c.SPt(b) >= Floor(c) / 2;
}

template <class C>
TCall Dont(C& c) {
  static constexpr SuitPair kPairs[] = {{HEARTS, SPADES, B(2, HEARTS)},     {DIAMONDS, SPADES, B(2, DIAMONDS)},
                                        {DIAMONDS, HEARTS, B(2, DIAMONDS)}, {CLUBS, SPADES, B(2, CLUBS)},
                                        {CLUBS, HEARTS, B(2, CLUBS)},       {CLUBS, DIAMONDS, B(2, CLUBS)}};
  const int u = Unfav(c), b = c.BestSuit();
  if (c.Hcp() < 6) return PASS;
  if (c.BestLength() >= 6 && c.Hon(b) >= 2) {
    if (c.Hcp() <= 14 && c.SPt(b) >= 10 + u) return B(3, b);
    int fives = 0;
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.Len(s) >= 5) ++fives;
    if (c.Pt() >= 8 + u && c.Tp() >= 10 && fives <= 1) return DOUBLE;
  }
  if (c.Tp() < 10) return PASS;
  if (c.Pt() >= 8 + u || c.Hcp() >= 14)
    if (const TCall t = FirstPair(c, kPairs, false)) return t;
  if (c.Pt() >= 6 + u || c.Hcp() >= 11)
    if (const TCall t = FirstPair(c, kPairs, true)) return t;
  if (c.Pt() >= 8 + u && c.Len(SPADES) >= 5) return B(2, SPADES);
  return PASS;
}
template <class C>
TCall MultiLandy(C& c) {
  const int v = Vul(c), h = c.Len(HEARTS), s = c.Len(SPADES);
  const bool minor4 = c.Len(CLUBS) >= 4 || c.Len(DIAMONDS) >= 4;
  if (c.Hcp() >= Floor(c) + 1) return DOUBLE;
  if (c.Hcp() - v < 8) return PASS;
  if (c.BestLength() >= 6 && c.Hon(c.BestSuit()) >= 2 && IsMajor(c.BestSuit())) return B(2, DIAMONDS);
  if (c.Tp() - v < 10) return PASS;
  if (h >= 4 && s >= 4 && h + s >= 9) return B(2, CLUBS);
  if (h >= 5 && minor4) return B(2, HEARTS);
  if (s >= 5 && minor4) return B(2, SPADES);
  if (c.Len(CLUBS) >= 5 && c.Len(DIAMONDS) >= 5) return B(2, NOTRUMP);
  return PASS;
}
template <class C>
TCall Astro(C& c) {
  static constexpr SuitPair kPairs[] = {{CLUBS, HEARTS, B(2, CLUBS)},
                                        {DIAMONDS, HEARTS, B(2, CLUBS)},
                                        {CLUBS, SPADES, B(2, DIAMONDS)},
                                        {DIAMONDS, SPADES, B(2, DIAMONDS)},
                                        {HEARTS, SPADES, B(2, DIAMONDS)}};
  const int u = Unfav(c);
  if (c.Hcp() < 6) return PASS;
  if (c.BestLength() >= 6 && c.SPt(c.BestSuit()) >= 10 + u) return B(3, c.BestSuit());
  if (c.Pt() >= 8 + u)
    if (const TCall t = FirstPair(c, kPairs, false)) return t;
  if (c.Pt() >= 6 + u)
    if (const TCall t = FirstPair(c, kPairs, true)) return t;
  if (c.Pt() >= 8 + u) {
    if (c.Len(HEARTS) >= 5) return B(2, HEARTS);
    if (c.Len(SPADES) >= 5) return B(2, SPADES);
  }
  return PASS;
}
template <class C>
TCall BrozelTwoSuited(C& c) {
  const auto [s1, s2] = TwoFiveCardSuits(c);
  if (s2 == SPADES) return s1 == HEARTS ? B(2, HEARTS) : B(2, SPADES);
  if (s2 == HEARTS) return s1 == DIAMONDS ? B(2, DIAMONDS) : B(2, CLUBS);
  return B(2, NOTRUMP);
}
template <class C>
TCall BrozelThreeSuited(C& c) {
  return B(3, c.m_shortestSuit);
}
template <class C>
TCall BidCappelletti(C& c) {
  const int cl = c.Len(CLUBS), d = c.Len(DIAMONDS), h = c.Len(HEARTS), s = c.Len(SPADES);
  if (cl >= 5 && d >= 5) return B(2, NOTRUMP);
  if ((s + h >= 9 && s <= 5 && h <= 5) || (s >= 5 && h >= 5)) return B(2, DIAMONDS);
  if ((s >= 6 || h >= 6) && d < 5 && cl < 5) return B(2, CLUBS);
  if (s >= 5 && (d >= 4 || cl >= 4)) return B(2, SPADES);
  if (h >= 5 && (d >= 4 || cl >= 4)) return B(2, HEARTS);
  if (c.LL() >= 6) return B(2, CLUBS);
  return PASS;
}
template <class C>
TCall CappellettiLongSuit(C& c) {
  if (c.LL() >= 7 && c.SPt(c.BestSuit()) >= 10 + Vul(c) && c.Tp() < 13) return B(3, c.BestSuit());
  return PASS;
}
template <class C>
TCall Hello(C& c) {
  int fours = 0, fives = 0, sixes = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    const int n = c.Len(s);
    if (n == 4) ++fours;
    if (n == 5) ++fives;
    if (n >= 6) ++sixes;
  }
  const int hcp = c.Hcp(), b = c.BestSuit();
  if (c.Tp() < 12 || hcp < 8) return PASS;
  if (fives + sixes >= 2) {
    if (c.Len(HEARTS) >= 5 && c.Len(SPADES) >= 5) return B(2, HEARTS);
    if (c.Len(CLUBS) >= 5 && c.Len(DIAMONDS) >= 5 && hcp >= 10) return B(3, CLUBS);
    if (c.ML() >= 5 && hcp >= 10) return B(2, CLUBS);
    return PASS;
  }
  if (sixes >= 1) {
    if (hcp + c.LL() < 16) return PASS;
    if (c.LL() == 6 && c.SL() >= 2 && hcp < 12) return PASS;
    if (b == HEARTS) return B(2, DIAMONDS);
    if (b == SPADES) return B(2, SPADES);
    if (b == DIAMONDS) return B(2, CLUBS);
    if (c.SL() <= 1 && hcp >= 12) return B(2, NOTRUMP);
  }
  if (fives + fours >= 2 && c.ML() >= 5) {
    if (hcp < 10) return PASS;
    if (c.Len(HEARTS) >= 4 && c.Len(SPADES) >= 4) return B(2, HEARTS);
    if (hcp >= 12 || c.SL() < 2) return B(2, CLUBS);
  }
  return PASS;
}
template <class C>
TCall Robinson(C& c) {
  const int cl = c.Len(CLUBS), d = c.Len(DIAMONDS), h = c.Len(HEARTS), s = c.Len(SPADES), tp = c.Tp();
  const bool minor5 = cl >= 5 || d >= 5;
  if (tp < 10 || c.Hcp() < 8) return PASS;
  if (c.LL() == 4) return PASS;
  if ((h >= 5 && s >= 5) || SideMajor(c)) return B(2, CLUBS);
  if (h >= 5 && minor5) return B(2, HEARTS);
  if (MajorWithGoodMinor(c, HEARTS)) return B(2, HEARTS);
  if (s >= 5 && minor5) return B(2, SPADES);
  if (MajorWithGoodMinor(c, SPADES)) return B(2, SPADES);
  if (h >= 6) {
    if (SixCardTest(c, HEARTS)) return B(2, DIAMONDS);
  } else if (s >= 6 && SixCardTest(c, SPADES)) {
    return B(2, DIAMONDS);
  }
  if (minor5 && (h == 4 || s == 4)) {
    const bool nv = !c.m_weVulnerable;
    const bool goodFour = tp >= 12 && ((h == 4 && c.Hon(HEARTS) >= 2 && c.SHcp(HEARTS) >= 3) ||
                                       (s == 4 && c.Hon(SPADES) >= 2 && c.SHcp(SPADES) >= 3));
    if ((nv && IsMinor(c.m_shortestSuit)) || (nv && tp >= 12) || cl >= 6 || d >= 6 || tp >= 14 || goodFour)
      return DOUBLE;
  }
  if (cl >= 5 && d >= 5 && tp >= 13) return B(2, NOTRUMP);
  return PASS;
}
template <class C>
TCall Meckwell(C& c) {
  const int cl = c.Len(CLUBS), d = c.Len(DIAMONDS), h = c.Len(HEARTS), s = c.Len(SPADES), tp = c.Tp();
  const int m = c.m_longerMajor, ml = c.ML();
  if (tp < 11 || c.Hcp() < 8) return PASS;
  if (c.LL() == 4) return PASS;
  if ((h >= 5 && s >= 5) || SideMajor(c)) return DOUBLE;
  if (h >= 6) {
    if (SixCardTest(c, HEARTS)) return B(2, HEARTS);
  } else if (s >= 6 && SixCardTest(c, SPADES)) {
    return B(2, SPADES);
  }
  if (cl >= 5 && d >= 5 && tp >= 13 && c.Hon(CLUBS) >= 2 && c.Hon(DIAMONDS) >= 2) return B(2, NOTRUMP);
  for (int minor = CLUBS; minor <= DIAMONDS; ++minor)
    if (c.Len(minor) >= 5 && ml >= 4 && (c.Len(minor) + ml >= 10 || (tp >= 13 && c.Hon(minor) >= 2 && c.Hon(m) >= 2)))
      return B(2, minor);
  if (cl >= 6 && SixCardTest(c, CLUBS)) return DOUBLE;
  if (d >= 6 && SixCardTest(c, DIAMONDS)) return DOUBLE;
  if (ml == 5 && (c.Hon(m) >= 3 || c.SHcp(m) >= 5)) {
    const int longerMinor = d > cl ? d : cl;
    if (longerMinor == 4 || tp >= 14) return B(2, m);
  }
  return PASS;
}
// A natural bid in the best suit at the level of my playing tricks; a little short of the two
// level, two of the suit when the opponents' notrump is weak enough.
template <class C>
TCall NaturalBid(C& c) {
  const int n = NaturalTrickLevel(c);
  if (n >= 2) return B(n, c.BestSuit());
  const int g = (17 - Floor(c)) / 2;
  const int n2 = (c.Pt() + g) / 2 - (c.m_weVulnerable ? 5 : 4);
  return n2 >= 2 ? B(2, c.BestSuit()) : PASS;
}

}  // namespace nt_defence

// The partnership's defence to 1NT, each in its own node or leaf, then a natural bid; a hand that
// its defence does not fit passes there.
// Nodes: 1NTConsiderCappelletti (entry), 1NTCheckDONT, 1NTCheckMultiLandy, 1NTCheckAstro,
// 1NTCheckBrozel, 1NTBrozel, 1NTBrozel3, 1NTBrozel4, 1NTCappelletti, 1NTCheckLandy, 1NTCheckHello,
// 1NTCheckRobinson, 1NTCheckMeckwell, 1NT2, 1NTDONT, 1NTMultiLandy, 1NTAstro, 1NTBrozel2,
// 1NTBrozel5, 1NTBidCappelletti, 1NTCappelletti2, 1NTHello, 1NTRobinson, 1NTMeckwell, 1NT3.
// Exits to the chart's "Double", "2C" and "Pass".
template <class C>
constexpr std::array<ChartNode<C>, 25> OneNotrumpDefenceFragment() {
  using namespace nt_defence;
  // clang-format off
  return {{
    // name                          kind       test / leaf                yes                    no
    {"1NTConsiderCappelletti",       kDecision, CappellettiOn<C>,          "1NTCappelletti",      "1NTCheckDONT"},
    {"1NTCheckDONT",                 kDecision, DontOn<C>,                 "1NTDONT",             "1NTCheckMultiLandy"},
    {"1NTCheckMultiLandy",           kDecision, MultiLandyOn<C>,           "1NTMultiLandy",       "1NTCheckAstro"},
    {"1NTCheckAstro",                kDecision, AstroOn<C>,                "1NTAstro",            "1NTCheckBrozel"},
    {"1NTCheckBrozel",               kDecision, BrozelOn<C>,               "1NTBrozel",           "1NTCheckLandy"},
    {"1NTBrozel",                    kDecision, BrozelTwoSuiter<C>,        "1NTBrozel2",          "1NTBrozel3"},
    {"1NTBrozel3",                   kDecision, BrozelLongSuit<C>,         "Double",              "1NTBrozel4"},
    {"1NTBrozel4",                   kDecision, BrozelThreeSuiter<C>,      "1NTBrozel5",          "Pass"},
    {"1NTCappelletti",               kDecision, CappellettiHand<C>,        "1NTBidCappelletti",   "1NTCappelletti2"},
    {"1NTCheckLandy",                kDecision, LandyMajors<C>,            "2C",                  "1NTCheckHello"},
    {"1NTCheckHello",                kDecision, HelloOn<C>,                "1NTHello",            "1NTCheckRobinson"},
    {"1NTCheckRobinson",             kDecision, RobinsonOn<C>,             "1NTRobinson",         "1NTCheckMeckwell"},
    {"1NTCheckMeckwell",             kDecision, MeckwellOn<C>,             "1NTMeckwell",         "1NT2"},
    {"1NT2",                         kDecision, NaturalOver1NT<C>,         "1NT3",                "Pass"},
    {"1NTDONT",                      kLeaf,     Dont<C>},
    {"1NTMultiLandy",                kLeaf,     MultiLandy<C>},
    {"1NTAstro",                     kLeaf,     Astro<C>},
    {"1NTBrozel2",                   kLeaf,     BrozelTwoSuited<C>},
    {"1NTBrozel5",                   kLeaf,     BrozelThreeSuited<C>},
    {"1NTBidCappelletti",            kLeaf,     BidCappelletti<C>},
    {"1NTCappelletti2",              kLeaf,     CappellettiLongSuit<C>},
    {"1NTHello",                     kLeaf,     Hello<C>},
    {"1NTRobinson",                  kLeaf,     Robinson<C>},
    {"1NTMeckwell",                  kLeaf,     Meckwell<C>},
    {"1NT3",                         kLeaf,     NaturalBid<C>},
  }};
  // clang-format on
}

}  // namespace competitive
