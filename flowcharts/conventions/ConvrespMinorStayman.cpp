// Smolen (the notrump opener's answer and the Smolen bidder's next call, partly judged) and
// minor-suit Stayman (the opener's answer to 2S or to the three-level ask, the asker's rebid and
// the opener's preference).

#include "bidding/BiddingSituation.h"
#include "flowcharts/competitive/CompetitiveContext.h"
#include "flowcharts/conventions/ConvrespTree.h"
#include "flowcharts/conventions/NotrumpSlamJudgement.h"

using competitive::B;
using competitive::IsBid;
using competitive::OtherMajor;
using competitive::StrainOf;

namespace convresp {
namespace {

using C = ConvrespCompute;

// Picks the call to make in these auctions from suit lengths, stoppers and points added to those
// partner has shown. The rows at the end link the functions by name: a decision row tests the hand
// and names the row to go to, a leaf row returns the call. An asker with 32 points together and an
// eight-card minor fit leaves for the slam chart, so the minor-suit rebid function handles the
// rest. The point bands mirror the ones used to read these calls and must change together with
// them.
constexpr TCall k3NT = B(3, NOTRUMP);

// Calls compare as numbers, so a bid below the lowest legal one is insufficient and becomes a
// pass.
TCall OrPass(const C& c, TCall bid) { return bid >= c.m_lowestLegalBid ? bid : PASS; }


// Gives 5NT to a stronger hand than 6NT: 34 points together bid 6NT, 35 bid 5NT. It has no pass,
// so a caller that may stop below game must test for 25 points first.
TCall NotrumpLadder(const C& c) {
  const int h = c.CombinedHcp();
  if (h <= 32) return k3NT;
  if (h <= 34) return B(6, NOTRUMP);
  return h <= 36 ? B(5, NOTRUMP) : B(7, NOTRUMP);
}

// ---- Smolen ----------------------------------------------------------------------------------

TCall SmolenResponse(C& c) {
  // Partner bid the shorter major, so the three-card support is looked for in the other one.
  const int other = OtherMajor(StrainOf(c.m_call2));
  return OrPass(c, c.Len(other) >= 3 ? B(4, other) : k3NT);
}

// The two trial judgments around the middle of partner's range: the contract both agree on, the
// invitation when the lower range prefers the lower contract, NO_CALL otherwise.
TCall JudgedAroundTheMiddle(C& c, int level) {
  // NO_CALL also tells SmolenRebid to fall back on its point bands.
  if (!c.JudgingOn()) return NO_CALL;
  const bool low = level == 3 || level == 4;
  return JudgeNotrumpByHalves(c.mBiddingSituation(), c.m_specialCodes, low ? k3NT : B(6, NOTRUMP),
                              low ? B(6, NOTRUMP) : B(7, NOTRUMP));
}

TCall SmolenRebid(C& c) {
  // These are transfers, one strain below the six-card major; hearts are looked at first.
  TCall x = c.Len(HEARTS) >= 6 ? B(4, DIAMONDS) : c.Len(SPADES) >= 6 ? B(4, HEARTS) : PASS;
  if (c.JudgingOn()) {
    const int p = c.m_partner;
    const TCall judged = c.mBiddingSituation().mJudgeThreeCalls(c.m_specialCodes, k3NT, p, 0, 0, B(4, HEARTS), p, 0, 0,
                                                                B(4, SPADES), p, 0, 0, NO_CALL);
    // PASS here only drops the transfer; the notrump bands below still decide the call. A judged
    // major is turned back into its transfer bid.
    if (judged == k3NT) x = PASS;
    if (judged == B(4, HEARTS)) x = B(4, DIAMONDS);
    if (judged == B(4, SPADES)) x = B(4, HEARTS);
  }
  if (IsBid(x) && x >= c.m_lowestLegalBid) return x;
  const int h = c.CombinedHcp();
  const int level = h <= 30 ? 3 : h <= 32 ? 4 : h <= 34 ? 6 : h <= 36 ? 5 : 7;
  if (h >= 28) {
    const TCall judged = JudgedAroundTheMiddle(c, level);
    // A judged contract no higher than partner's last call is already reached, so it becomes a
    // pass.
    if (judged != NO_CALL) return judged > c.m_call2 ? judged : PASS;
  }
  // With 27 points together the level is 3; over partner's 3NT that bid is not legal, so the
  // result is a pass.
  return OrPass(c, B(level, NOTRUMP));
}

// ---- minor-suit Stayman ----------------------------------------------------------------------

bool Asked2S(C& c) { return c.m_call2 == B(2, SPADES); }
bool MinorSlam(C& c) { return c.CombinedTp() >= 32 && (c.Fit(CLUBS) >= 8 || c.Fit(DIAMONDS) >= 8); }

TCall MinorSuitStayman2SResponse(C& c) {
  // With a 1NT minimum of 15, up to 16 total points count as minimum.
  const bool minimum = c.m_totalPoints < c.Ours().mOneNTMinHCP() + 2;
  const bool majorsStopped = c.Stopped(HEARTS) && c.Stopped(SPADES);
  const int clubs = c.Len(CLUBS), diamonds = c.Len(DIAMONDS);
  if (minimum) {
    if ((clubs < 4 && diamonds < 4) || majorsStopped) return B(2, NOTRUMP);
    return B(3, c.Better(CLUBS, DIAMONDS));
  }
  // Counts the major-suit points without the aces: AQ of hearts and the king of spades are 9, less
  // 4 leaves 5. That is enough for 3NT even with a five-card minor; without one, 3 will do.
  int soft = c.m_suitHcp[HEARTS] + c.m_suitHcp[SPADES];
  for (int s : {HEARTS, SPADES}) soft -= c.Has(s, ACE) ? 4 : 0;
  if (clubs >= 5 || diamonds >= 5) {
    if (majorsStopped && soft >= 5) return k3NT;
    return clubs >= diamonds ? B(4, CLUBS) : B(4, DIAMONDS);
  }
  if (majorsStopped && soft >= 3) return k3NT;
  if ((clubs < 4 && diamonds < 4) || c.m_shortestLength == 3) {
    // Stopper codes 2 and 0 bid the stopped major; 1 and 0, or 2 and 1, end in 3NT.
    const int h = c.m_stopperCodes[HEARTS], s = c.m_stopperCodes[SPADES];
    if (h >= 2 && s == 0) return B(3, HEARTS);
    if (s >= 2 && h == 0) return B(3, SPADES);
    return k3NT;
  }
  return B(4, c.Better(CLUBS, DIAMONDS));
}

TCall MinorSuitStayman3SResponse(C& c) {
  const bool minor = c.Len(CLUBS) >= 4 || c.Len(DIAMONDS) >= 4;
  // Without a four-card minor even 32 points together settle for 3NT.
  return OrPass(c, c.CombinedTp() >= 32 && minor ? B(4, c.Better(CLUBS, DIAMONDS)) : k3NT);
}

// In a major the partnership has not stopped: I hold its ace, or a king or better with two
// cards, a queen or better with three, a jack or better with four.
bool StopsOtherMajor(const C& c, int o) {
  const int h = c.m_holdings[o], n = c.Len(o);
  // The length stands guard for the honour: a singleton king gives false, king and one small card
  // true.
  return (h & ACE) || (n >= 2 && (h & KING)) || (n >= 3 && (h & QUEEN)) || (n >= 4 && (h & JACK));
}

TCall RebidAfterMinorAnswer(C& c) {
  const TCall p = c.m_call2;
  const int ct = c.CombinedTp(), ch = c.CombinedHcp();
  const bool bothMinors = c.Len(CLUBS) >= 5 && c.Len(DIAMONDS) >= 5;
  // PASS means no five-card minor here, and the callers then carry on with their later tests.
  const auto longMinor = [&]() -> TCall {
    if (c.Len(CLUBS) >= 5) return B(4, CLUBS);
    return c.Len(DIAMONDS) >= 5 ? B(4, DIAMONDS) : PASS;
  };
  if (p == B(2, NOTRUMP)) {
    if (ct >= 32) {
      // Ten or more cards in the minors leave at most three in the majors, so if hearts are not
      // short, spades are.
      if (bothMinors) return c.Len(HEARTS) <= 1 ? B(3, HEARTS) : B(3, SPADES);
      if (const TCall m = longMinor(); m != PASS) return m;
    }
    if (ch >= 25) return NotrumpLadder(c);
    return bothMinors ? B(3, CLUBS) : PASS;
  }
  if (p == B(3, CLUBS) || p == B(3, DIAMONDS)) {
    if (ct >= 31) {
      if (c.Len(HEARTS) <= 1) return B(3, HEARTS);
      if (c.Len(SPADES) <= 1) return B(3, SPADES);
    }
    // With 31 or more and no short major the hand lands here too. The test for 27 comes last, so
    // 25 high-card points prefer 3NT to the raise.
    if (ct >= 28) return p + 32;
    if (ch >= 25) return NotrumpLadder(c);
    return ct >= 27 ? p + 16 : PASS;
  }
  if (p == B(3, HEARTS) || p == B(3, SPADES)) {
    if (ct >= 32) {
      if (bothMinors) {
        // Over 3H, short spades are shown by 3S but short hearts need 4H; a cheapest bid above the
        // four level is not used.
        if (c.Len(HEARTS) <= 1 && c.Cheap(HEARTS) <= B(4, HEARTS)) return c.Cheap(HEARTS);
        if (c.Len(SPADES) <= 1 && c.Cheap(SPADES) <= B(4, SPADES)) return c.Cheap(SPADES);
        return B(4, CLUBS);
      }
      if (const TCall m = longMinor(); m != PASS) return m;
    }
    if (StopsOtherMajor(c, OtherMajor(StrainOf(p)))) return NotrumpLadder(c);
    return c.Len(CLUBS) >= 5 || c.Len(DIAMONDS) >= 5 ? B(4, c.Better(CLUBS, DIAMONDS)) : k3NT;
  }
  if (p == k3NT) {
    if (ct >= 32) {
      if (bothMinors) return c.Len(HEARTS) <= 1 ? B(4, HEARTS) : B(4, SPADES);
      if (const TCall m = longMinor(); m != PASS) return m;
    }
    // NotrumpLadder would return 3NT below 33, which partner has already bid, so this branch
    // passes instead.
    if (ch >= 33) return ch <= 34 ? B(6, NOTRUMP) : ch <= 36 ? B(5, NOTRUMP) : B(7, NOTRUMP);
    return PASS;
  }
  if (p == B(4, CLUBS) || p == B(4, DIAMONDS)) return p + 16;
  return PASS;
}

// The legality test sits here once, covering every return of the function above.
TCall MinorSuitStaymanRebid2(C& c) { return OrPass(c, RebidAfterMinorAnswer(c)); }

TCall MinorSuitStaymanResponderRebid(C& c) {
  const int clubs = c.Len(CLUBS), diamonds = c.Len(DIAMONDS);
  // Equal length goes to the suit with more high-card points, and a full tie to clubs, which means
  // passing 3C.
  const bool diamondsBetter =
      diamonds > clubs || (diamonds == clubs && c.m_suitHcp[DIAMONDS] > c.m_suitHcp[CLUBS]);
  return diamondsBetter && c.m_lowestLegalBid <= B(3, DIAMONDS) ? B(3, DIAMONDS) : PASS;
}

// clang-format off
constexpr ChartNode<C> kMinorStayman[] = {
  {"SmolenResponse",                 kLeaf,     SmolenResponse},
  {"SmolenRebid",                    kLeaf,     SmolenRebid},
  {"MinorSuitStaymanResponse",       kDecision, Asked2S,   "MinorSuitStayman2SResponse", "MinorSuitStayman3SResponse"},
  {"MinorSuitStaymanRebid",          kDecision, MinorSlam, "SlamFlowchart",              "MinorSuitStaymanRebid2"},
  {"MinorSuitStayman2SResponse",     kLeaf,     MinorSuitStayman2SResponse},
  {"MinorSuitStayman3SResponse",     kLeaf,     MinorSuitStayman3SResponse},
  {"MinorSuitStaymanRebid2",         kLeaf,     MinorSuitStaymanRebid2},
  {"MinorSuitStaymanResponderRebid", kLeaf,     MinorSuitStaymanResponderRebid},
};
// clang-format on

}  // namespace

Rows MinorStaymanRows() { return kMinorStayman; }

}  // namespace convresp
