// Responder's second call after 1C (partner) - 1D (my negative) - partner's rebid, the opponents
// silent: the impossible negative of a 4-4-4-1 with 8 HCP or more, then the answers to partner's
// simple rebids, to the two-level jumps and to the three-level jumps (cue bids or the game).

#include "bidding/MeaningBuilder.h"
#include "flowcharts/precision/PrecisionCharts.h"
#include "flowcharts/precision/PrecisionContext.h"
#include "profile/BiddingConventions.h"

namespace {

constexpr TCall B(int level, int strain) { return ChartBid(level, strain); }
constexpr int kCueBidCode = 10;

// Six calls are needed before m_call6 can be read. Partner's opening is m_call6, responder's own
// 1D is m_call4 and partner's rebid is m_call2.
bool Applies(PrecisionContext& c) {
  if (c.m_callCount < 6 || !c.Ours().mBiddingSystemIsPrecision()) return false;
  if (c.m_code6 != 1 || c.m_call6 != B(1, CLUBS) || c.m_call4 != B(1, DIAMONDS)) return false;
  if (c.m_call3 != PASS || c.m_call1 != PASS) return false;
  // Notrump rebids are kept out, which lets the code below treat the strain of partner's bid as a
  // suit.
  return c.m_call2 != B(1, NOTRUMP) && c.m_call2 != B(2, NOTRUMP) && c.m_call2 < B(3, NOTRUMP);
}

// Partner's rebid level (0 when it is no bid).
int RebidLevel(const PrecisionContext& c) { return IsBid(c.m_call2) ? BID_LEVEL(c.m_call2) : 0; }

using C = PrecisionCompute;

// With 13 cards, a longest suit of four and a shortest of one leave only 4-4-4-1, so no other
// length needs checking.
bool ImpossibleNegativeShape(C& c) { return c.Hcp() >= 8 && c.m_shortestLength == 1 && c.m_longestLength == 4; }
// Over 1D the rebids 2C and 2D are not jumps, which puts the boundary just above 2D.
bool PartnerJumped(C& c) { return c.m_call2 > B(2, DIAMONDS); }
bool TwoLevelJump(C& c) { return RebidLevel(c) == 2; }
bool ThreeTrumps(C& c) { return IsSuit(c.P()) && c.Len(c.P()) >= 3; }
bool MajorSupport(C& c) { return c.P() >= HEARTS && c.P() <= SPADES && c.Len(c.P()) >= 3; }
bool VeryWeak(C& c) { return c.Hcp() <= 3; }
bool OneLevelRebid(C& c) { return RebidLevel(c) == 1; }

// The reply always skips a level so that it cannot be taken for a natural bid, and the suit named
// is the singleton.
TCall ImpossibleNegative(C& c) {
  const int s = c.m_shortestSuit, p = c.P(), l = RebidLevel(c);
  // A singleton in partner's suit cannot be shown by bidding it, as that would be a raise. Over 1H
  // it becomes 2NT.
  if (s == p) return B(l + 1, NOTRUMP);
  // A singleton ranking above partner's suit is already a jump one level up, so over 1H a
  // singleton spade bids 2S. A lower one needs two levels, so a singleton club bids 3C.
  return p < s ? B(l + 1, s) : B(l + 2, s);
}
// The weaker hand jumps to game at once, while 5 or more total points raise to three and leave
// room to look for more.
TCall RaiseJump(C& c) { return B(c.Tp() >= 5 ? 3 : 4, c.P()); }
TCall NoSupportForJump(C& c) {
  // A very weak hand makes the cheapest suit bid, 2S over 2H or 3C over 2S, whatever it holds
  // there. AfterTwoLevelJump() must recognise the same two calls.
  if (c.Hcp() <= 3) return c.m_call2 == B(2, HEARTS) ? B(2, SPADES) : B(3, CLUBS);
  // Over 2H, five hearts have already gone to RaiseJump(), so this line can only act over 2S.
  if (c.Len(HEARTS) >= 5) return B(3, HEARTS);
  if (c.Len(DIAMONDS) >= 5) return B(3, DIAMONDS);
  // Clubs can be shown only over 2H, because over 2S the 3C bid is the weak reply above.
  if (c.Len(CLUBS) >= 5 && c.m_call2 == B(2, HEARTS)) return B(3, CLUBS);
  return B(2, NOTRUMP);
}
// First-round control is the ace or a void; second-round control, below, is the king or a
// singleton.
bool FirstRound(C& c, int s) { return (c.m_holdings[s] & ACE) || c.Len(s) == 0; }
bool SecondRound(C& c, int s) { return (c.m_holdings[s] & KING) || c.Len(s) == 1; }
TCall CheapestControl(C& c) {
  const int p = c.P();
  // All suits are searched for a first-round control before any second-round one is considered.
  // With hearts as p, the club ace and the spade king, the hand bids 4C although 3S would be
  // cheaper.
  for (bool (*control)(C&, int) : {FirstRound, SecondRound}) {
    // Suits above p can still be bid at the three level and those below need the four level, so
    // this order finds the cheapest bid within a round.
    for (int s = p + 1; s <= SPADES; ++s)
      if (control(c, s)) return B(3, s);
    for (int s = CLUBS; s < p; ++s)
      if (control(c, s)) return B(4, s);
  }
  // Reached only without an ace, king, void or singleton in any side suit, so game in p denies
  // them all.
  return GameIn(p);
}
TCall Support(C& c) {
  // Five or more HCP jump to three, 2 to 4 raise to two and less passes, even with support.
  if (c.Hcp() >= 5) return B(3, c.P());
  return c.Hcp() >= 2 ? B(2, c.P()) : PASS;
}
TCall NoSupportOverMajor(C& c) {
  // A five-card suit also needs 5 HCP. A hand with 4 HCP and five clubs answers 1S with 1NT
  // instead.
  if (c.Hcp() >= 5 && c.m_longestLength >= 5) return c.Cheap(c.m_longestSuit);
  // Spades over 1H need only four cards, because they fit at the one level.
  if (c.m_call2 == B(1, HEARTS) && c.Len(SPADES) >= 4) return B(1, SPADES);
  return B(1, NOTRUMP);
}
TCall NoSupportOverMinor(C& c) {
  // A five-card major is shown before the other minor, and both come before a raise, which needs
  // four cards here.
  if (c.m_longerMajorLength >= 5) return B(2, c.m_longerMajor);
  if (c.m_call2 == B(2, CLUBS) && c.Len(DIAMONDS) >= 5) return B(2, DIAMONDS);
  if (c.m_call2 == B(2, DIAMONDS) && c.Len(CLUBS) >= 5) return B(3, CLUBS);
  if (c.Len(c.P()) >= 4) return B(3, c.P());
  return B(2, NOTRUMP);
}

// clang-format off
constexpr ChartNode<C> kNodes[] = {
  // name                           kind        test / leaf                 yes                            no
  {"RootNode",                      kDecision,  ImpossibleNegativeShape,    "impossibleNegative",          "normalResponse"},
  {"normalResponse",                kDecision,  PartnerJumped,              "partnerJumped",               "normalResponse2"},
  {"partnerJumped",                 kDecision,  TwoLevelJump,               "twoLevelJump",                "threeLevelJump"},
  {"twoLevelJump",                  kDecision,  ThreeTrumps,                "supportingForPartnersJump",   "noSupportForPartnersJump"},
  {"normalResponse2",               kDecision,  MajorSupport,               "support",                     "noSupport"},
  {"noSupport",                     kDecision,  VeryWeak,                   "Pass",                        "noSupport2"},
  {"noSupport2",                    kDecision,  OneLevelRebid,              "noSupportOverOneMajor",       "noSupportOverTwoMinor"},
  {"impossibleNegative",            kLeaf,      ImpossibleNegative},
  {"supportingForPartnersJump",     kLeaf,      RaiseJump},
  {"noSupportForPartnersJump",      kLeaf,      NoSupportForJump},
  {"threeLevelJump",                kLeaf,      CheapestControl},
  {"support",                       kLeaf,      Support},
  {"Pass",                          kConstant,  PASS},
  {"noSupportOverOneMajor",         kLeaf,      NoSupportOverMajor},
  {"noSupportOverTwoMinor",         kLeaf,      NoSupportOverMinor},
};
// clang-format on

const ChartGraph<C>& Graph() {
  static const ChartGraph<C> graph("PRes1C1D", kNodes);
  return graph;
}

// ---------------------------------------------------------------------------------------------
// Interpretation

// A 4-4-4-1 with the singleton in `single`, the four-card suits shown.
MeaningBuilder FourFourFourOne(int single) {
  MeaningBuilder m;
  for (int s = CLUBS; s <= SPADES; ++s) {
    m.Length(s, s == single ? 1 : 4, s == single ? 1 : 4);
    if (s != single) m.Shows(s);
  }
  return m;
}

CEngineCallInfo AfterSimpleRebid(PrecisionContext& c, const TCall& call, int p, int s) {
  CallInfoBuilder rec(call);
  // A jump is anything more than one level above partner's bid. Over 1H, 2H is a simple raise,
  // while 2S, 2NT and 3C are jumps.
  const bool jump = call > c.m_call2 + 16;
  // The jump raise must be taken out first, or it would be read below as a singleton in partner's
  // own suit.
  if (jump && s == p) return rec.Meaning(Describe().Hcp(5, 37).MinLength(p, 3).Shows(p));
  // Notrump stands for the singleton in partner's suit, as in ImpossibleNegative(), so p rather
  // than s is passed on.
  if (jump && s == NOTRUMP)
    return rec.GameForcing().Alert().Description(246).Meaning(FourFourFourOne(p).Hcp(8, 37).Tp(8, 37));
  if (jump) return rec.GameForcing().Alert().Description(246).Meaning(FourFourFourOne(s).Hcp(8, 37).Tp(11, 37));
  if (s == NOTRUMP)
    return rec.Meaning(Describe().Hcp(call == B(1, NOTRUMP) ? 4 : 3, 37).MaxLength(p, 2).Shows(NOTRUMP));
  if (s == p) return rec.Meaning(Describe().Hcp(2, 4).MinLength(p, 3).Shows(p));
  // Separated from the other new suits because it promises four cards instead of five and is not
  // marked as forcing.
  if (call == B(1, SPADES))
    return rec.Meaning(Describe().MinLength(SPADES, 4).Hcp(3, 37).MaxLength(p, 2).Shows(SPADES));
  return rec.Forcing().Meaning(Describe().Hcp(5, 37).MinLength(s, 5).Shows(s));
}

CEngineCallInfo AfterTwoLevelJump(PrecisionContext& c, const TCall& call, int p, int s) {
  CallInfoBuilder rec(call);
  // Game in partner's suit is the weak raise of RaiseJump(), with 4 total points at most. It needs
  // its own test before the general raise, which shows 5 or more.
  if (call == B(4, p)) return rec.Code(3).Meaning(Describe().Tp(0, 4).MinLength(p, 3).Shows(p));
  if (s == p) return rec.Code(3).Forcing().GameForcing().Meaning(Describe().Tp(5, 37).MinLength(p, 3).Shows(p));
  // These weak replies must be caught before the last return, which would read them as a five-card
  // suit with values. Only a lack of support is described, not the suit named.
  if (call == B(2, SPADES) || (call == B(3, CLUBS) && c.m_call2 == B(2, SPADES)))
    return rec.Description(54).Meaning(Describe().Tp(0, 3).MaxLength(p, 2));
  if (s == NOTRUMP) {
    MeaningBuilder m;
    m.Tp(4, 37).Shows(NOTRUMP);
    // At most two cards in partner's suit and two to four in each of the others.
    for (int t = CLUBS; t <= SPADES; ++t) m.Length(t, t == p ? 0 : 2, t == p ? 2 : 4);
    return rec.Code(8).Forcing().GameForcing().Meaning(m);
  }
  return rec.Code(2).Forcing().GameForcing().Meaning(Describe().Tp(4, 37).MinLength(s, 5).Shows(s));
}

CEngineCallInfo AfterThreeLevelJump(const TCall& call, int p, int s) {
  CallInfoBuilder rec(call);
  if (s == p) {
    MeaningBuilder m;
    // Returning to partner's suit marks both control fields as absent in every side suit, matching
    // the case where CheapestControl() finds nothing to bid.
    for (int t = CLUBS; t <= SPADES; ++t)
      if (t != p) m.Frc(t, TRI_NO).Src(t, TRI_NO);
    return rec.Meaning(m.Shows(p));
  }
  MeaningBuilder m;
  m.Tp(3, 37);
  // Only this one field is set, because the cue bid may rest on a king or a singleton when no
  // first-round control is held.
  if (IsSuit(s)) m.Src(s);
  return rec.Code(kCueBidCode).Forcing().GameForcing().Description(66).Meaning(m);
}

CEngineCallInfo Interpret(PrecisionContext& c, const TCall& call) {
  // Covers both passing paths: up to 3 HCP without support and less than 2 HCP with it.
  if (call == PASS) return CallInfo(call).Meaning(Describe().Tp(0, 3).Hcp(0, 3));
  const int p = c.P(), s = StrainOf(call);
  // Double and Redouble are not legal here (the opponents passed twice).
  if (!IsBid(call)) return CallInfo(call);
  // The same boundary as PartnerJumped(), so each call is explained by the branch that would have
  // chosen it.
  if (c.m_call2 <= B(2, DIAMONDS)) return AfterSimpleRebid(c, call, p, s);
  if (RebidLevel(c) == 2) return AfterTwoLevelJump(c, call, p, s);
  return AfterThreeLevelJump(call, p, s);
}

}  // namespace

const std::vector<ChartNodeShape>& PRes1C1DChartShapes() { return Graph().mShapes(); }

void RegisterPRes1C1DChart() {
  static const ChartDefinition<PrecisionContext, PrecisionCompute> chart{"PRes1C1D", Applies, Interpret, Graph()};
  RegisterChart(chart);
}
