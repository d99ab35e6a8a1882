// The Precision 1C opener's rebid after partner's positive suit response (1H, 1S, 2C, 2D), with
// or without interference: notrump by strength, the raise (the Gamma trump ask where played), a
// long suit, and in competition support, notrump with the stoppers, a suit, a double or a cue bid.

#include "bidding/MeaningBuilder.h"
#include "flowcharts/precision/PrecisionCharts.h"
#include "flowcharts/precision/PrecisionContext.h"
#include "profile/BiddingConventions.h"

namespace {

constexpr TCall B(int level, int strain) { return ChartBid(level, strain); }
constexpr int kGammaAskCode = 106;

// The count guards the reads of m_call4 and m_code4 that follow.
bool Applies(PrecisionContext& c) {
  if (!c.Ours().mBiddingSystemIsPrecision() || c.m_callCount < 4) return false;
  if (c.m_code4 != 1 || c.m_call4 != B(1, CLUBS)) return false;
  // The four responses are listed one by one because 1NT lies between 1S and 2C, so a range test
  // would let it in.
  return c.m_call2 == B(1, HEARTS) || c.m_call2 == B(1, SPADES) || c.m_call2 == B(2, CLUBS) ||
         c.m_call2 == B(2, DIAMONDS);
}

// Looks at the opponents' calls on both sides of the response. The chart's root and Interpret()
// both use it, so a bid is chosen and explained under the same assumption.
bool OpponentActed(const PrecisionContext& c) { return c.m_call3 != PASS || c.m_call1 != PASS; }

using C = PrecisionCompute;

bool Major(int s) { return s == HEARTS || s == SPADES; }
// No five-card major, no singleton or void, at most one doubleton.
bool Balanced(C& c) { return c.m_longerMajorLength < 5 && c.SemiBalanced(); }
bool Competition(C& c) { return OpponentActed(c); }
// Every suit marked as the opponents' needs a Stop() of at least 2. When no suit is marked, as
// after only a double, the loop finds no objection and the answer is yes.
bool OpponentSuitsStopped(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_opponentSuits[s] && c.Stop(s) < 2) return false;
  return true;
}
bool MajorRaise(C& c) { return Major(c.P()) && c.Len(c.P()) >= 4; }
// The length test alone is not enough: a longest suit equal to P() is support and is left to the
// FourTrumps test that follows.
bool UnbidFiveCardSuit(C& c) { return c.m_longestLength >= 5 && c.m_longestSuit != c.P(); }
bool FourTrumps(C& c) { return c.Len(c.P()) >= 4; }

// Three cards in a responding major take priority over notrump, even with the opponents' suits
// stopped.
TCall StoppedNotrump(C& c) { return Major(c.P()) && c.Len(c.P()) >= 3 ? c.Cheap(c.P()) : c.Cheap(NOTRUMP); }

TCall BalancedUnstopped(C& c) {
  const int r = c.P();
  // A major is raised on three cards, while the next line asks for four, which in practice applies
  // to the minors.
  if (Major(r) && c.Len(r) >= 3) return c.Cheap(r);
  if (c.Len(r) >= 4) return c.Cheap(r);
  int unbidFours = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    // Suits are tried from clubs upward and the first that fits is bid. Balanced() has excluded
    // five-card majors, so only a minor can qualify here.
    if (c.Len(s) >= 5 && c.Cheap(s) != 0 && c.Cheap(s) <= B(3, SPADES)) return c.Cheap(s);
    // Counts the unbid four-card suits in the same pass. The total is used only if the loop ends
    // without finding a five-card suit to bid.
    unbidFours += c.Len(s) == 4 && c.m_unbidSuits[s];
  }
  // The double needs exactly two unbid four-card suits and a last call no higher than 2S.
  if (unbidFours == 2 && c.m_call1 != PASS && c.m_call1 <= B(2, SPADES)) return DOUBLE;
  // After a Pass by the last opponent, opener still bids, using clubs whatever their length. Pass
  // is left for auctions where that opponent acted.
  if (c.m_call1 == PASS) return c.Cheap(CLUBS);
  return PASS;
}

bool Unshown(C& c, int s) { return !c.m_opponentSuits[s]; }
// A Cheap() result of 0 is refused explicitly, since it would otherwise pass the upper limit test.
bool CheapUpTo(C& c, int s, TCall limit) { return c.Cheap(s) != 0 && c.Cheap(s) <= limit; }

// A priority list in which the first match wins: support for a major, long support for a minor, a
// five-card major, three-card minor support, a five-card minor, then any six-card suit. Reordering
// the lines changes which feature a hand with several of them shows.
TCall UnbalancedInCompetition(C& c) {
  const int r = c.P();
  if (Major(r) && c.Len(r) >= 3) return c.Cheap(r);
  if (c.Len(r) >= 5) return c.Cheap(r);
  // Spades come first, so a 5-5 in the majors bids spades. The major must also be a longest suit:
  // five spades beside six diamonds are passed over here.
  for (int s : {SPADES, HEARTS})
    if (c.Len(s) == c.m_longestLength && c.Len(s) >= 5 && Unshown(c, s) && CheapUpTo(c, s, B(3, s))) return c.Cheap(s);
  if (c.Len(r) >= 3 && CheapUpTo(c, r, B(3, SPADES))) return c.Cheap(r);
  for (int s : {DIAMONDS, CLUBS})
    if (c.Len(s) >= 5 && Unshown(c, s) && CheapUpTo(c, s, B(3, s))) return c.Cheap(s);
  // A six-card suit is bid without the level limits used above, so this also catches long suits
  // that were too high for them.
  if (c.m_longestLength >= 6) return c.Cheap(c.m_longestSuit);
  if (c.m_call1 != PASS) return DOUBLE;
  // With m_call1 a Pass, it was m_call3 that made this a competitive auction. Over a double opener
  // bids diamonds, over a bid the opponent's own strain as a cue bid.
  if (c.m_call3 == DOUBLE) return c.Cheap(DIAMONDS);
  return IsBid(c.m_call3) ? c.Cheap(BID_STRAIN(c.m_call3)) : PASS;
}

// Up to the top of the notrump rebid at the response's level: 18, 19 or 20 by our 1NT range.
int NotrumpRebidTop(int ntMin) {
  if (ntMin == 10 || ntMin == 13) return 18;
  if (ntMin == 11 || ntMin == 14) return 19;
  return 20;
}

TCall BalancedRebid(C& c) {
  // With a 1NT minimum of 15 the top is 20: up to 20 HCP take the cheapest notrump, 21 to 24 bid
  // 2NT and 25 or more bid 3NT.
  if (c.Hcp() <= NotrumpRebidTop(c.Ours().mOneNTMinHCP())) return c.Cheap(NOTRUMP);
  return c.Hcp() <= 24 ? B(2, NOTRUMP) : B(3, NOTRUMP);
}
// Adding 16 keeps the strain and lifts the level by one, so a 1H response becomes 2H.
TCall SingleRaise(C& c) { return c.m_call2 + 16; }
TCall LongestSuit(C& c) { return c.Cheap(c.m_longestSuit); }

// clang-format off
constexpr ChartNode<C> kNodes[] = {
  // name                            kind        test / leaf               yes                          no
  {"RootNode",                       kDecision,  Competition,              "competition",               "noCompetition"},
  {"competition",                    kDecision,  Balanced,                 "balancedInCompetition",     "unbalancedInCompetition"},
  {"balancedInCompetition",          kDecision,  OpponentSuitsStopped,     "balancedWithStopper",       "balancedInCompetition2"},
  {"noCompetition",                  kDecision,  Balanced,                 "noCompetitionBalanced",     "noCompetitionUnbalanced"},
  {"noCompetitionUnbalanced",        kDecision,  MajorRaise,               "trumpSupport",              "noCompetitionUnbalanced2"},
  {"noCompetitionUnbalanced2",       kDecision,  UnbidFiveCardSuit,        "unbidFiveCardSuit",         "noCompetitionUnbalanced3"},
  {"noCompetitionUnbalanced3",       kDecision,  FourTrumps,               "trumpSupport",              "noCompetitionUnbalanced4"},
  {"balancedWithStopper",            kLeaf,      StoppedNotrump},
  {"balancedInCompetition2",         kLeaf,      BalancedUnstopped},
  {"unbalancedInCompetition",        kLeaf,      UnbalancedInCompetition},
  {"noCompetitionBalanced",          kLeaf,      BalancedRebid},
  {"trumpSupport",                   kLeaf,      SingleRaise},
  {"unbidFiveCardSuit",              kLeaf,      LongestSuit},
  {"noCompetitionUnbalanced4",       kLeaf,      LongestSuit},
};
// clang-format on

const ChartGraph<C>& Graph() {
  static const ChartGraph<C> graph("PPos", kNodes);
  return graph;
}

// ---------------------------------------------------------------------------------------------
// Interpretation

// The notrump rebid at the level of the response (table A) and the 2NT jump over a one-level
// response (table B).
sRange LevelRebid(int ntMin) {
  const int top = NotrumpRebidTop(ntMin);
  // The range is normally three points wide, so a 1NT minimum of 13 gives 16 to 18. A minimum of
  // 16 keeps the top of 20 but starts at 19.
  return ntMin == 16 ? sRange(19, 20) : sRange(top - 2, top);
}
sRange JumpRebid(const sBiddingConventions& ours) {
  const int b = NotrumpRebidTop(ours.mOneNTMinHCP()) + 1;
  // When the 2NT opening starts right above the level rebid, those hands would have opened 2NT, so
  // the jump shows the points beyond it. With a top of 20 and a 2NT opening of 21 to 22, it shows
  // 23 to 24.
  if (ours.mTwoNTMinHCP() == b) return sRange(ours.mTwoNTMaxHCP() + 1, 24);
  return sRange(b, ours.mTwoNTMaxHCP() - 1);
}

// Gives only the shape. The caller adds a point range in an undisturbed auction and leaves the
// strength open in competition.
MeaningBuilder Notrump() {
  MeaningBuilder m;
  m.Shows(NOTRUMP);
  for (int s = CLUBS; s <= SPADES; ++s) m.Length(s, 2, 5);
  return m;
}

CEngineCallInfo Interpret(PrecisionContext& c, const TCall& call) {
  CallInfoBuilder rec(call);
  // Set before any return, so every meaning built below carries it.
  rec.Forcing();
  // Pass, Double and Redouble name no suit: they show nothing here.
  if (!IsBid(call)) return rec.Meaning(Describe());
  const int r = c.P(), s = BID_STRAIN(call);
  if (!OpponentActed(c)) {
    if (s == NOTRUMP) {
      MeaningBuilder m = Notrump();
      sRange range(0, 37);
      // The level test must come first: over 2C or 2D, a 2NT rebid is at the response's own level
      // and would otherwise be read as the jump.
      if (BID_LEVEL(call) == BID_LEVEL(c.m_call2))
        range = LevelRebid(c.Ours().mOneNTMinHCP());
      else if (call == B(2, NOTRUMP))
        range = JumpRebid(c.Ours());
      else if (call == B(3, NOTRUMP))
        range = sRange(25, 37);
      return rec.Meaning(m.Hcp(range.min, range.max).Tp(range.min, range.max));
    }
    // With the Gamma ask in use, a raise must be caught here before the natural raise below, and
    // it promises four trumps even in a major.
    if (s == r && c.Ours().mGammaTrumpAskIsOn())
      return rec.Alert().Code(kGammaAskCode).Description(135).Meaning(Describe().MinLength(r, 4).Shows(r));
    if (s == r) return rec.Meaning(Describe().MinLength(r, Major(r) ? 3 : 4).Shows(r));
    MeaningBuilder m;
    m.MinLength(s, 5).Shows(s);
    // Over a major the chart raises with four trumps before it looks for a long suit, so a new
    // suit denies four. Over a minor the long suit comes first and four-card support may still be
    // there, so nothing is denied.
    if (Major(r)) m.MaxLength(r, 3);
    return rec.Meaning(m);
  }
  if (s == r) return rec.Meaning(Describe().MinLength(r, 3).Shows(r));
  if (s == NOTRUMP) return rec.Meaning(Notrump());
  // No length is promised in an opponent's suit, since UnbalancedInCompetition() uses that bid
  // when it has no suit of its own to offer.
  if (c.m_opponentSuits[s]) return rec.Meaning(Describe().Shows(s));
  return rec.Meaning(Describe().MinLength(s, 5).Shows(s).MaxLength(r, 3));
}

}  // namespace

const std::vector<ChartNodeShape>& PPosChartShapes() { return Graph().mShapes(); }

void RegisterPPosChart() {
  static const ChartDefinition<PrecisionContext, PrecisionCompute> chart{"PPos", Applies, Interpret, Graph()};
  RegisterChart(chart);
}
