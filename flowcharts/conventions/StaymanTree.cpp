// The decision tree of my rebid after partner's answer to Stayman: Smolen, La Majeure's new minor,
// a major fit or a six-card major (Smolen, Extended Stayman, or the constructive chart), Forum D's
// five-card majors, and then the rebid by strength: weak sign-offs, invitations, game rebids and a
// notrump slam try weighed by judging partner's range in two halves.

#include "bidding/PartnerViewSituation.h"
#include "flowcharts/conventions/NotrumpSlamJudgement.h"
#include "flowcharts/conventions/StaymanContext.h"

namespace {

using namespace stayman_calls;

using C = StaymanCompute;

// Lies outside the strains, which end with notrump at 4, so it cannot be mistaken for a trump
// suit.
constexpr int kNone = 5;

// Calls are sixteen times the level plus the strain, so 16 is the lowest bid, and pass, double and
// redouble fall below it.
bool IsBid(TCall c) { return c >= 16 && c < NO_CALL; }
// A five-card suit, or three or more cards with the jack or the ten: a hand worth a point more.
bool HasIntermediates(const C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Len(s) == 5 || (c.Len(s) >= 3 && (c.m_holdings[s] & (JACK | TEN)) != 0)) return true;
  return false;
}
// Of two majors the better trump suit: the longer, then more HCP, then the higher holding, then
// spades.
int BetterMajor(const C& c) {
  if (c.Len(HEARTS) != c.Len(SPADES)) return c.Len(HEARTS) > c.Len(SPADES) ? HEARTS : SPADES;
  if (c.m_suitHcp[HEARTS] != c.m_suitHcp[SPADES]) return c.m_suitHcp[HEARTS] > c.m_suitHcp[SPADES] ? HEARTS : SPADES;
  return c.m_holdings[HEARTS] > c.m_holdings[SPADES] ? HEARTS : SPADES;
}
bool FourFourIn(const C& c, int s) { return c.PartnerMin(s) >= 4 && c.Len(s) >= 4; }

// ---- Smolen, new minor, fits, Forum D ------------------------------------------------------------

bool Smolen(C& c) {
  if (!c.SmolenSituation()) return false;
  const int h = c.Len(HEARTS), s = c.Len(SPADES), t = c.PartnershipTp();
  // A combined 24 is enough with 6-4 in the majors, while 5-4 needs 26; 4-4 totals eight cards and
  // fails both tests.
  if (h >= 4 && s >= 4 && c.m_longerMajorLength >= 6 && t >= 24) return true;
  return t >= 26 && h >= 4 && s >= 4 && h + s >= 9;
}
bool NewMinor(C& c) {
  if (!c.Ours().BiddingSystemIsLaMajeure() || c.PartnershipTp() < 32) return false;
  return (c.Len(CLUBS) >= 4 && c.Cheap(CLUBS) == k3C) || (c.Len(DIAMONDS) >= 4 && c.Cheap(DIAMONDS) == k3D);
}
bool MajorFitOrSixCards(C& c) {
  // A no here promises the later nodes that there is no four-four major fit and no six-card major.
  return c.m_longerMajorLength >= 6 || FourFourIn(c, HEARTS) || FourFourIn(c, SPADES);
}
bool PlayingSmolen(C& c) { return c.SmolenSituation(); }
bool ExtendedStayman(C& c) { return c.Extended(); }
// Forum D hands never reach the Weak test: without a five-card major they go straight to
// GameValues.
bool ForumDSystem(C& c) { return c.Ours().BiddingSystemIsForumD(); }
bool DeniedMajors(C& c) { return c.m_call2 == k2D; }
// Every node with this test comes after MajorFitOrSixCards said no, so the length is exactly five
// here.
bool FiveCardMajor(C& c) { return c.m_longerMajorLength >= 5; }

// Names the four-card major, which Interpret reads as five or more in the other: four hearts and
// five spades bid 3H, and 5-5 bids 3S.
TCall BidSmolen(C& c) { return c.Len(HEARTS) == 4 ? k3H : k3S; }
TCall BidNewMinor(C& c) { return c.Len(CLUBS) >= 4 ? k3C : k3D; }
TCall StaymanRebidSmolen1(C& c) {
  if (c.Len(HEARTS) >= 6) return k2H;
  return c.Len(SPADES) >= 6 ? k2S : k2NT;
}

TCall ExtendedStaymanFit(C& c) {
  int t = kNone;
  if (FourFourIn(c, HEARTS) && FourFourIn(c, SPADES))
    t = BetterMajor(c);
  else if (FourFourIn(c, HEARTS))
    t = HEARTS;
  else if (FourFourIn(c, SPADES))
    t = SPADES;
  if (t == kNone) t = c.Len(HEARTS) >= 6 && c.Len(SPADES) >= 6 ? BetterMajor(c) : c.m_longerMajor;
  const TCall two = ChartBid(2, t);
  // Below 26 combined with hearts as trumps, a 2H answer is passed, 2D gets 2H and 2S gets 3H.
  // Answers above 2NT skip this and go to game or 4C.
  if (c.m_call2 <= k2NT && c.PartnershipTp() < 26) {
    if (c.m_call2 == two) return PASS;
    return c.m_call2 < two ? two : ChartBid(3, t);
  }
  return c.PartnershipTp() < 32 ? ChartBid(4, t) : k4C;
}

TCall ForumD2DFiveCard(C& c) {
  const TCall two = ChartBid(2, c.m_longerMajor);
  // Sixteen is one level: 2H (34) becomes 3H (50), the jump that ForumDMajor reads as game forcing
  // with four cards in the other major.
  if (c.Len(HEARTS) >= 4 && c.Len(SPADES) >= 4 && c.PartnershipTp() >= 25) return two + 16;
  return two;
}
TCall ForumD2MFiveCard(C& c) { return c.Cheap(c.m_longerMajor); }

// ---- Strength ------------------------------------------------------------------------------------

bool Weak(C& c) {
  const int p = c.P(), h = c.Hcp(), t = c.Tp();
  if (t >= 24 - p && c.m_longestLength >= 6) {
    if (c.PartnerMin(HEARTS) >= 4 && c.Len(HEARTS) <= 2) return false;
    if (c.PartnerMin(SPADES) >= 4 && c.Len(SPADES) <= 2) return false;
  }
  // With p = 15, under 8 HCP and under 11 total points is weak, and 9 HCP is not. Exactly 8 HCP is
  // not weak either; fewer than 8 with 11 or more total points is weak only without intermediates.
  if (h < 23 - p && t < 26 - p) return true;
  if (h >= 24 - p) return false;
  if (HasIntermediates(c)) return false;
  return h != 23 - p;
}

// The judgement between 2NT and 3NT with partner at the bottom of his range.
TCall JudgedAgainstMinimum(C& c) {
  if (!c.JudgingOn()) return NO_CALL;
  CMeaning minimum;
  minimum.m_HCP.max = c.m_partnerHcp.min;
  CPartnerViewSituation view(c.mBiddingSituation(), minimum);
  return view.mSituation().mJudgeTwoCalls(c.m_specialCodes, k2NT, c.m_partner, 0, 0, k3NT, c.m_partner, 0, 0, NO_CALL);
}

bool GameValues(C& c) {
  if (c.ExtendedThreeLevel()) return true;
  const int p = c.P();
  // Judging is tried only up to 27 combined HCP. If it decides nothing and p = 15, then 11 HCP or
  // 12 total points accept game, 10 HCP need intermediates, and fewer refuse.
  if (c.PartnershipHcp() <= 27) {
    const TCall judged = JudgedAgainstMinimum(c);
    if (judged != NO_CALL) return judged == k3NT;
  }
  if (c.Hcp() >= 26 - p || c.Tp() >= 27 - p) return true;
  if (c.Hcp() < 25 - p) return false;
  return HasIntermediates(c);
}

bool LongMinor(C& c) {
  const bool five = c.Len(CLUBS) >= 5 || c.Len(DIAMONDS) >= 5;
  if (five && c.m_longerMajorLength >= 4 && c.PartnershipTp() >= 30) return true;
  return c.Len(CLUBS) >= 6 || c.Len(DIAMONDS) >= 6;
}

// The two trial judgements with partner in the lower and the upper half of his range; a
// notrump answer above the lower candidate takes its place.
TCall JudgedAroundTheMiddle(C& c) {
  if (!c.JudgingOn()) return NO_CALL;
  const bool low3NT = c.PartnershipHcp() <= 32;
  TCall low = low3NT ? k3NT : k6NT;
  const TCall high = low3NT ? k6NT : k7NT;
  if (c.m_call2 > low && IsBid(c.m_call2)) low = c.m_call2;
  return JudgeNotrumpByHalves(c.mBiddingSituation(), c.m_specialCodes, low, high);
}

bool SlamTry(C& c) {
  // QuorHighNotrump bids this stored call before it looks at points, so a value left from an
  // earlier test must be cleared.
  c.m_judgedNotrumpCall = NO_CALL;
  if (c.PartnershipHcp() >= 28) {
    const TCall judged = JudgedAroundTheMiddle(c);
    if (judged != NO_CALL) {
      c.m_judgedNotrumpCall = judged;
      // A judged 3NT is a no, which leads to Strong; the invitations and slams go to
      // QuorHighNotrump.
      return judged > k3NT;
    }
  }
  // With p = 15 the try starts at 16 HCP, or at 15 after a three-level Extended Stayman answer.
  return c.Hcp() >= (c.ExtendedThreeLevel() ? 30 : 31) - c.P();
}

TCall Medium(C& c) {
  TCall r = k2NT;
  if (c.m_longerMajorLength >= 5) {
    if (c.Len(SPADES) > c.Len(HEARTS))
      r = k2S;
    else
      r = c.m_lowestLegalBid <= k2H ? k2H : k3H;
  }
  // In the Smolen situation 3H would show four hearts and five spades.
  if (c.SmolenSituation() && r == k3H) r = k2NT;
  // 2NT is no longer legal over partner's 2NT, so this ends in a pass unless the six-card minor
  // below is bid.
  if (c.Extended() && c.m_call2 == k2NT) r = k2NT;
  const int l = c.m_longestSuit;
  if (r == k2NT && c.m_longestLength >= 6 && c.m_unbidSuits[l] && (l == CLUBS || l == DIAMONDS) &&
      ChartBid(3, l) >= c.m_lowestLegalBid)
    return ChartBid(3, l);
  return r < c.m_lowestLegalBid ? PASS : r;
}

TCall BidThreeOfAMinor(C& c) { return c.Len(CLUBS) > c.Len(DIAMONDS) ? k3C : k3D; }

TCall QuorHighNotrump(C& c) {
  if (c.m_judgedNotrumpCall != NO_CALL) return c.m_judgedNotrumpCall;
  const int x = c.Hcp() + (c.ExtendedThreeLevel() ? 1 : 0), p = c.P();
  // With p = 15, up to 17 points bid 4NT, 18-19 bid 6NT, 20-21 bid 5NT and 22 or more bid 7NT. 5NT
  // stands above 6NT because it invites 7NT; SlamNotrump reads the calls by the same steps, 31,
  // 33, 35 and 37.
  if (x <= 32 - p) return k4NT;
  if (x <= 34 - p) return k6NT;
  if (x <= 36 - p) return k5NT;
  return k7NT;
}

TCall Strong(C& c) {
  // 3H and 3S name the four-card major in the Smolen situation, so a five-card major cannot be bid
  // naturally there.
  if (!c.SmolenSituation()) {
    for (int s : {SPADES, HEARTS})
      if (c.Len(s) >= 5) return ChartBid(3, s) >= c.m_lowestLegalBid ? ChartBid(3, s) : DOUBLE;
  }
  return c.m_lowestLegalBid <= k3NT ? k3NT : DOUBLE;
}

TCall Weak2(C& c) {
  if (c.m_lowestLegalBid == k2D) return k2D;
  const TCall last = c.m_lastBid;
  if (c.m_ourSideBidLast && IsBid(last) && BID_STRAIN(last) != NOTRUMP) {
    const int s = BID_STRAIN(last);
    // A pass would leave our side in its last suit, so with at most two cards there, and no five
    // promised by partner, the hand moves to 2NT while that is legal.
    if (c.Len(s) < 3 && c.PartnerMin(s) < 5 && c.m_lowestLegalBid <= k2NT) return k2NT;
  }
  return PASS;
}

TCall WeakMajor(C& c) {
  if (c.Len(SPADES) > c.Len(HEARTS)) return c.m_lowestLegalBid <= k2S ? k2S : PASS;
  return c.m_lowestLegalBid <= k2H ? k2H : PASS;
}

// clang-format off
const ChartNode<C> kNodes[] = {
  // name                   kind       test / leaf          yes                    no
  {"RootNode",              kDecision, Smolen,              "BidSmolen",           "CheckNewMinor"},
  {"BidSmolen",             kLeaf,     BidSmolen},
  {"CheckNewMinor",         kDecision, NewMinor,            "BidNewMinor",         "OldRoot"},
  {"BidNewMinor",           kLeaf,     BidNewMinor},
  {"OldRoot",               kDecision, MajorFitOrSixCards,  "CheckPlayingSmolen",  "StaymanRebid1"},
  {"CheckPlayingSmolen",    kDecision, PlayingSmolen,       "StaymanRebidSmolen1", "CheckExtendedStayman"},
  {"StaymanRebidSmolen1",   kLeaf,     StaymanRebidSmolen1},
  {"CheckExtendedStayman",  kDecision, ExtendedStayman,     "ExtendedStaymanFit",  "NewFlowchart"},
  {"ExtendedStaymanFit",    kLeaf,     ExtendedStaymanFit},
  {"StaymanRebid1",         kDecision, ForumDSystem,        "ForumD",              "StaymanRebid1B"},
  {"ForumD",                kDecision, DeniedMajors,        "ForumD2D",            "ForumD2M"},
  {"ForumD2D",              kDecision, FiveCardMajor,       "ForumD2DFiveCard",    "StaymanRebid2"},
  {"ForumD2DFiveCard",      kLeaf,     ForumD2DFiveCard},
  {"ForumD2M",              kDecision, FiveCardMajor,       "ForumD2MFiveCard",    "StaymanRebid2"},
  {"ForumD2MFiveCard",      kLeaf,     ForumD2MFiveCard},
  {"NewFlowchart",          kSwitch,   "Constr1"},
  {"StaymanRebid1B",        kDecision, Weak,                "Weak1",               "StaymanRebid2"},
  {"StaymanRebid2",         kDecision, GameValues,          "DorviStrong",         "Medium"},
  {"Medium",                kLeaf,     Medium},
  {"DorviStrong",           kDecision, LongMinor,           "BidThreeOfAMinor",    "QuorStrong"},
  {"BidThreeOfAMinor",      kLeaf,     BidThreeOfAMinor},
  {"QuorStrong",            kDecision, SlamTry,             "QuorHighNotrump",     "Strong"},
  {"QuorHighNotrump",       kLeaf,     QuorHighNotrump},
  {"Strong",                kLeaf,     Strong},
  {"Weak1",                 kDecision, FiveCardMajor,       "WeakMajor",           "Weak2"},
  {"Weak2",                 kLeaf,     Weak2},
  {"WeakMajor",             kLeaf,     WeakMajor},
};
// clang-format on

}  // namespace

namespace stayman {

const ChartGraph<StaymanCompute>& Graph() {
  // Built on the first call and kept for the whole run, so the registered chart and
  // StaymanChartShapes use one graph.
  static const ChartGraph<StaymanCompute> graph("Stayman", kNodes);
  return graph;
}

}  // namespace stayman
