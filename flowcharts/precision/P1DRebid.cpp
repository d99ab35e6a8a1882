// The second call of a Precision 1D opener after partner's answer below 2NT: the quiet
// auctions, LHO's call before partner's answer and RHO's call after it. Several branches are
// the opener's-rebid, passed-partner and constructive charts' decisions.

#include "bidding/MeaningBuilder.h"
#include "flowcharts/precision/PrecisionCharts.h"
#include "flowcharts/precision/PrecisionContext.h"
#include "profile/BiddingConventions.h"

namespace {

// Chooses and explains the opener's second call after a Precision 1D opening and an answer of at
// most 2S. Applies gates the chart; the graph then walks kNodes by name from RootNode, each test
// picking a branch until a leaf returns a call or a switch names another chart. Interpret works
// the other way, turning a call into a record of what it shows. In both halves m_call1 is RHO's
// last call, m_call2 partner's, m_call3 LHO's and m_call4 the opening. Calls compare as numbers,
// pass and double below the bids and a level 16 apart. A threshold changed in a leaf needs its
// range in Interpret changed too.
constexpr TCall B(int level, int strain) { return ChartBid(level, strain); }

// Four calls must exist before m_call4 can be the 1D opening, and its code must be 1. The upper
// limit of 2S on m_call2 also lets through partner's pass, double and redouble, which the graph
// sorts out later.
bool Applies(PrecisionContext& c) {
  return c.m_callCount >= 4 && c.Ours().mBiddingSystemIsPrecision() && c.m_call4 == B(1, DIAMONDS) &&
         c.m_code4 == 1 && c.m_call2 <= B(2, SPADES);
}

// ---------------------------------------------------------------------------------------------
// Compute tree: tests

using C = PrecisionCompute;

// Either opponent is enough. When both have called, the RhoCalled test further down sends the hand
// to the branches for RHO's call.
bool AnInterference(C& c) { return c.m_call1 != PASS || c.m_call3 != PASS; }
bool PartnerOneMajor(C& c) { return c.m_call2 == B(1, HEARTS) || c.m_call2 == B(1, SPADES); }
bool PartnerOneNotrump(C& c) { return c.m_call2 == B(1, NOTRUMP); }
// A singleton, a void or a six-card suit. Flatter hands pass partner's 1NT at once.
bool Distributional(C& c) { return c.m_shortestLength <= 1 || c.m_longestLength >= 6; }
bool StrongHand(C& c) { return c.Strong(); }
// Asked only with both opponents silent and after the one-level answers are gone, so a no here
// means partner bid 2C.
bool PartnerTwoDiamondsOrHigher(C& c) { return c.m_call2 >= B(2, DIAMONDS); }
bool PartnerPassOrDouble(C& c) { return c.m_call2 == PASS || c.m_call2 == DOUBLE; }
bool PartnerPassed(C& c) { return c.m_call2 == PASS; }
bool RhoCalled(C& c) { return c.m_call1 != PASS; }
// A redouble by partner also counts as one level, because it sorts below 1NT.
bool PartnerAtOneLevel(C& c) { return c.m_call2 <= B(1, NOTRUMP); }
// More than one level above LHO's call. Over 1H, partner's 2S is 17 higher and is a jump, while 2H
// is exactly 16 higher and is not.
bool PartnerJumped(C& c) { return c.m_call2 - c.m_call3 > 16; }
// One-level answers have already been taken out, so this means 2C or 2D.
bool PartnerTwoMinor(C& c) { return c.m_call2 <= B(2, DIAMONDS); }
bool PartnerTwoClubs(C& c) { return c.m_call2 == B(2, CLUBS); }
// After RHO's call this parts the one-level suit answers and redouble from 1NT and higher. A 1NT
// answer therefore goes on to the two-level branch.
bool PartnerOneSuitOrLower(C& c) { return c.m_call2 <= B(1, SPADES); }

// Opener's support double: partner's one-level major promised four, I hold three.
bool SupportDouble(C& c) {
  // RHO must have called, and the last bid may be no higher than 2H, so that partner can still
  // choose a low contract.
  if (!c.Ours().mSupportDoublesIsOn() || c.m_call1 == PASS || c.m_lastBid > B(2, HEARTS)) return false;
  // A minimum of exactly 4 is required: if partner has already promised five, three-card support
  // can simply raise.
  for (int s = HEARTS; s <= SPADES; ++s)
    if (c.m_call2 == B(1, s) && c.m_partnerLengths[s].min == 4 && c.Len(s) == 3) return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// Compute tree: leaves

TCall RebidOverOneMajor(C& c) {
  // The tests run from best to worst description and the first match wins, so moving a line
  // changes what the later bids deny. Partner's strain is a major here.
  const int p = c.P();
  if (c.Len(p) >= 4) return B(c.Strong() ? 3 : 2, p);
  // Two for a singleton or void and one for a doubleton, so this takes 4-3-3-3, 4-4-3-2 and
  // 5-3-3-2. It stands before the spade test: a flat hand with four spades answers 1H with 1NT,
  // not 1S.
  if (c.ShortnessCount() <= 1) return B(1, NOTRUMP);
  if (c.BothMinors()) return B(2, CLUBS);
  if (p == HEARTS && c.Len(SPADES) >= 4) return B(1, SPADES);
  // Bidding 2H over 1S pushes the auction higher, so it needs extra strength and five diamonds as
  // well as the four hearts.
  if (p == SPADES && c.Len(HEARTS) >= 4 && c.Strong() && c.Len(DIAMONDS) >= 5) return B(2, HEARTS);
  if (c.Len(DIAMONDS) >= 6 && c.Strong()) return B(3, DIAMONDS);
  if (c.Len(DIAMONDS) >= 5) return B(2, DIAMONDS);
  // What is left is unbalanced with at most four diamonds and no fit: up to 13 HCP it stops in
  // 1NT, from 14 it bids 2C.
  if (c.Hcp() <= 13) return B(1, NOTRUMP);
  return B(2, CLUBS);
}

// Reached only with a singleton, a void or a six-card suit. Five diamonds and a singleton leave
// seven cards for two suits, so one of them has four and an earlier line bids; the final pass is
// for hands of at most four diamonds.
TCall StrongOverOneNotrump(C& c) {
  const int d = c.Len(DIAMONDS);
  if (d >= 5 && c.Len(HEARTS) >= 4) return B(2, HEARTS);
  if (d >= 5 && c.Len(SPADES) >= 4) return B(2, SPADES);
  if (d >= 5 && c.Len(CLUBS) >= 4) return B(3, CLUBS);
  // Four clubs with five diamonds have already jumped to 3C, so 2C here means longer clubs than
  // diamonds.
  if (c.Len(CLUBS) >= 5) return B(2, CLUBS);
  if (d >= 6) return B(3, DIAMONDS);
  return PASS;
}

// Without extras no major is shown. The choice is only between playing 1NT and a minor at the two
// level.
TCall WeakOverOneNotrump(C& c) {
  if (c.BothMinors()) return B(2, CLUBS);
  if (c.Len(DIAMONDS) >= 5) return B(2, DIAMONDS);
  return PASS;
}

TCall RebidOverTwoClubs(C& c) {
  const bool strong = c.Strong();
  if (c.Len(DIAMONDS) >= 5) {
    // Five cards in the major are enough at any strength, four only with a strong hand. Hearts
    // come first, so a hand with both majors of equal standing bids 2H.
    if (c.Len(HEARTS) >= 5 || (c.Len(HEARTS) == 4 && strong)) return B(2, HEARTS);
    if (c.Len(SPADES) >= 5 || (c.Len(SPADES) == 4 && strong)) return B(2, SPADES);
    if (c.Len(DIAMONDS) >= 6 && strong) return B(3, DIAMONDS);
  }
  // Four-card support goes before the weak six-card diamond suit, so six diamonds and four clubs
  // without extras raise to 3C.
  if (c.Len(CLUBS) >= 4) return B(3, CLUBS);
  // Strong hands with six diamonds have already jumped to 3D, so this 2D is limited.
  if (c.Len(DIAMONDS) >= 6) return B(2, DIAMONDS);
  if (c.m_shortestLength <= 1 && c.Len(DIAMONDS) >= 5) return B(2, DIAMONDS);
  // A short suit makes notrump unattractive, so three clubs are enough to raise. That is why the
  // reading of 3C promises three and not four.
  if (c.m_shortestLength <= 1 && c.Len(CLUBS) >= 3) return B(3, CLUBS);
  return B(2, NOTRUMP);
}

// LHO called, partner answered at the one level and RHO passed. A redouble by partner names no
// suit, so the IsSuit test skips the raise for it.
TCall OverInterferenceOneLevel(C& c) {
  const int p = c.P();
  // Three cards are enough to raise here at any strength, where the quiet auction asks for four.
  if (IsSuit(p) && c.Len(p) >= 3) return c.Cheap(p);
  if (c.BothMinors() && c.Cheap(CLUBS) <= B(3, CLUBS)) return c.Cheap(CLUBS);
  // Strength picks the level: after 1H from LHO and 1S from partner, a strong hand jumps to 3D and
  // a weaker one bids 2D.
  if (c.Len(DIAMONDS) >= 6 && c.Cheap(DIAMONDS) <= B(3, DIAMONDS))
    return c.Strong() ? B(3, DIAMONDS) : c.Cheap(DIAMONDS);
  if (c.Len(DIAMONDS) >= 5 && c.Cheap(DIAMONDS) <= B(2, DIAMONDS)) return c.Cheap(DIAMONDS);
  return c.Cheap(NOTRUMP);
}

// The cheapest bid in a new major for a hand of five diamonds with it (four cards when strong).
TCall NewMajorOverTwoClubs(C& c, int s, bool strong) {
  // PASS means that this major does not qualify. The caller tests for it and moves on, so it never
  // becomes the opener's call.
  if (c.Lho() == s || c.Cheap(s) > B(3, s)) return PASS;
  if (c.Len(s) >= 5 || (c.Len(s) == 4 && strong)) return c.Cheap(s);
  return PASS;
}

// Partner's 2C came over LHO's call and RHO passed. Each path ends in a bid, never a pass.
TCall PartnerTwoClubsOverInterference(C& c) {
  const bool strong = c.Strong();
  const int l = c.Lho();
  if (c.Len(DIAMONDS) >= 5) {
    for (int s : {HEARTS, SPADES})
      if (const TCall bid = NewMajorOverTwoClubs(c, s, strong); bid != PASS) return bid;
    if (c.Len(DIAMONDS) >= 6 && strong) return B(3, DIAMONDS);
  }
  if (c.Len(CLUBS) >= 4 && c.Cheap(CLUBS) <= B(3, CLUBS)) return B(3, CLUBS);
  if (c.Len(DIAMONDS) >= 6 && c.Cheap(DIAMONDS) <= B(3, DIAMONDS)) return c.Cheap(DIAMONDS);
  // Two stoppers in LHO's suit put notrump ahead of a raise on three clubs. After a double or a
  // notrump bid from LHO there is no suit to stop and the line is skipped.
  if (IsSuit(l) && c.Stop(l) >= 2 && c.Cheap(NOTRUMP) <= B(3, NOTRUMP)) return c.Cheap(NOTRUMP);
  if (c.Len(CLUBS) >= 3 && c.Cheap(CLUBS) <= B(3, CLUBS)) return B(3, CLUBS);
  if (c.Len(DIAMONDS) >= 5 && c.Cheap(DIAMONDS) <= B(2, DIAMONDS)) return B(2, DIAMONDS);
  return B(2, NOTRUMP);
}

// Partner bid 2H or 2S without a jump over LHO's bid. No path passes; the last lines fall back on
// weaker descriptions, down to 2NT without a stopper.
TCall PartnerTwoMajorOverInterference(C& c) {
  const int p = c.P(), l = c.Lho();
  // Three-card support comes before everything else. With 14 total points 2H is raised to 3H, with
  // 15 to 4H.
  if (c.Len(p) >= 3) return B(c.Tp() >= 15 ? 4 : 3, p);
  // The other major is offered only when LHO has not bid it. Over 2H it costs just 2S, over 2S it
  // takes 3H.
  if (p == HEARTS && l != SPADES && c.Len(SPADES) >= 4 && c.Cheap(SPADES) <= B(3, SPADES)) return c.Cheap(SPADES);
  if (p == SPADES && l != HEARTS && c.Len(HEARTS) >= 4 && c.Cheap(HEARTS) <= B(3, HEARTS)) return c.Cheap(HEARTS);
  if (c.Len(CLUBS) >= 4 && l != CLUBS && c.Cheap(CLUBS) <= B(3, CLUBS)) return B(3, CLUBS);
  if (c.Len(DIAMONDS) >= 6 && c.Cheap(DIAMONDS) <= B(3, DIAMONDS)) return B(3, DIAMONDS);
  if (IsSuit(l) && c.Stop(l) >= 2 && c.Cheap(NOTRUMP) <= B(3, NOTRUMP)) return c.Cheap(NOTRUMP);
  // A cue bid in LHO's strain (the cheapest notrump when LHO bid notrump).
  if (c.Tp() >= 15 && l != kNoStrain && c.Cheap(l) <= B(3, NOTRUMP)) return c.Cheap(l);
  if (c.Len(DIAMONDS) >= 5) return B(3, DIAMONDS);
  // One stopper is accepted only after the double-stopper, club and diamond bids have failed. A
  // doubleton in partner's major comes next.
  if (IsSuit(l) && c.Stop(l) >= 1) return B(2, NOTRUMP);
  if (c.Len(p) >= 2) return c.Cheap(p);
  return B(2, NOTRUMP);
}

// RHO's double cannot be doubled again, so the same hand is shown by a redouble.
TCall SupportDoubleLeaf(C& c) { return c.m_call1 == DOUBLE ? REDOUBLE : DOUBLE; }

// RHO has called, so partner gets another turn if the opener passes. This is why the function may
// end in PASS where the quiet branches look for a descriptive bid.
TCall AfterOneLevelAnswerAndInterference(C& c) {
  const int p = c.P(), r = c.Rho();
  const TCall rho = c.m_call1;
  if (IsSuit(p) && c.Len(p) >= 4) {
    if (c.Tp() < 16) return c.Cheap(p);
    // With 16 or more, a jump exists only if the two level is still free. After 1H and RHO's 2C
    // the raise is 3H; after 2S it is 4H with at most one spade, otherwise 3H.
    if (rho < B(2, p)) return B(3, p);
    if (IsSuit(r) && c.Len(r) <= 1) return B(4, p);
    return c.Cheap(p);
  }
  const int minors = c.Len(CLUBS) + c.Len(DIAMONDS);
  if (c.Len(DIAMONDS) >= 6 && rho < B(3, DIAMONDS)) return c.Cheap(DIAMONDS);
  // The minors are counted together: nine cards are enough for 2C, but 3C takes ten.
  if (minors >= 9 && rho < B(2, CLUBS)) return B(2, CLUBS);
  if (minors >= 10 && rho < B(3, CLUBS)) return B(3, CLUBS);
  if (rho == DOUBLE) return c.Stop(DIAMONDS) >= 2 ? B(1, NOTRUMP) : PASS;
  if (IsSuit(r) && rho < B(1, NOTRUMP) && c.Stop(r) >= 2) return B(1, NOTRUMP);
  // A level higher than 1NT, so it also asks for four cards in RHO's suit and 13 HCP.
  if (IsSuit(r) && rho < B(2, NOTRUMP) && c.Stop(r) >= 2 && c.Len(r) >= 4 && c.Hcp() >= 13) return B(2, NOTRUMP);
  return PASS;
}

// A new major over partner's 2C and RHO's call: five cards, or four with a strong diamond suit.
bool NewMajorAfterTwoClubs(C& c, int s) {
  // Four hearts and five diamonds need 15 HCP, with a sixth diamond 14; a fifth heart removes the
  // point test.
  if (c.Len(s) < 4 || c.Rho() == s) return false;
  return c.Len(s) >= 5 || (c.Len(DIAMONDS) >= 5 && c.Hcp() >= 15) || (c.Len(DIAMONDS) >= 6 && c.Hcp() >= 14);
}

TCall TwoClubsThenInterference(C& c) {
  const int r = c.Rho();
  const TCall rho = c.m_call1;
  for (int s : {HEARTS, SPADES})
    if (NewMajorAfterTwoClubs(c, s)) return c.Cheap(s);
  if (c.Len(CLUBS) >= 3 && rho < B(3, CLUBS)) return B(3, CLUBS);
  if (c.Len(DIAMONDS) >= 6 && rho < B(3, DIAMONDS)) return B(3, DIAMONDS);
  if (rho == DOUBLE) {
    // RHO's double leaves no suit of theirs to stop, so the diamond holding is what decides on
    // notrump.
    if (c.Stop(DIAMONDS) >= 2 && c.Len(DIAMONDS) >= 3) return B(2, NOTRUMP);
    return c.Hcp() >= 14 ? B(3, DIAMONDS) : PASS;
  }
  if (IsSuit(r) && c.Stop(r) >= 2 && c.Len(r) >= 3 && rho < B(2, NOTRUMP)) return B(2, NOTRUMP);
  // The cue bid in RHO's suit at the three level. RHO is known to be below 2NT, so the bid is
  // always high enough.
  if (IsSuit(r) && c.Hcp() >= 14 && rho < B(2, NOTRUMP)) return B(3, r);
  if (c.Hcp() >= 14) return DOUBLE;
  return PASS;
}

// clang-format off
constexpr ChartNode<C> kNodes[] = {
  // name                                 kind        test / leaf / call           yes                                  no
  {"RootNode",                            kDecision,  AnInterference,              "interference",                      "noInterference"},
  {"noInterference",                      kDecision,  PartnerOneMajor,             "partner1MNoInterference",           "not1MFromPartner"},
  {"not1MFromPartner",                    kDecision,  PartnerOneNotrump,           "partnerOneNotrump",                 "partnerTwoLevelNoInterference"},
  {"partnerOneNotrump",                   kDecision,  Distributional,              "distributionalNTResponse",          "Pass"},
  {"distributionalNTResponse",            kDecision,  StrongHand,                  "strongDistributionalNTResponse",    "weakDistributionalNTResponse"},
  {"partnerTwoLevelNoInterference",       kDecision,  PartnerTwoDiamondsOrHigher,  "partnerTwoDiamondsNoInterference",  "partnerTwoClubsNoInterference"},
  {"interference",                        kDecision,  PartnerPassOrDouble,         "partnerPassOrDouble",               "interference2"},
  {"partnerPassOrDouble",                 kDecision,  PartnerPassed,               "partnerPass",                       "partnerDouble"},
  {"interference2",                       kDecision,  RhoCalled,                   "interferenceAfterPartnerBid",       "interferenceBeforePartnerBid"},
  {"interferenceBeforePartnerBid",        kDecision,  PartnerAtOneLevel,           "interferenceBeforeAtOneLevel",      "interferenceBeforeTwoSuit"},
  {"interferenceBeforeAtOneLevel",        kDecision,  PartnerOneNotrump,           "partnerOneNotrump",                 "interferenceBeforeOneSuit"},
  {"interferenceBeforeTwoSuit",           kDecision,  PartnerJumped,               "twoLevelJump",                      "twoLevelNoJump"},
  {"twoLevelNoJump",                      kDecision,  PartnerTwoMinor,             "twoLevelMinor",                     "twoLevelMajor"},
  {"twoLevelMinor",                       kDecision,  PartnerTwoClubs,             "partner2C",                         "partner2D"},
  {"interferenceAfterPartnerBid",         kDecision,  PartnerOneSuitOrLower,       "afterOneLevelBid",                  "afterTwoLevelBid"},
  {"afterTwoLevelBid",                    kDecision,  PartnerTwoClubs,             "twoClubsAfter",                     "openersNormalRebid"},
  {"afterOneLevelBid",                    kDecision,  SupportDouble,               "supportDouble",                     "afterOneLevelBid2"},
  {"partner1MNoInterference",             kLeaf,      RebidOverOneMajor},
  {"strongDistributionalNTResponse",      kLeaf,      StrongOverOneNotrump},
  {"weakDistributionalNTResponse",        kLeaf,      WeakOverOneNotrump},
  {"partnerTwoClubsNoInterference",       kLeaf,      RebidOverTwoClubs},
  {"interferenceBeforeOneSuit",           kLeaf,      OverInterferenceOneLevel},
  {"partner2C",                           kLeaf,      PartnerTwoClubsOverInterference},
  {"twoLevelMajor",                       kLeaf,      PartnerTwoMajorOverInterference},
  {"supportDouble",                       kLeaf,      SupportDoubleLeaf},
  {"afterOneLevelBid2",                   kLeaf,      AfterOneLevelAnswerAndInterference},
  {"twoClubsAfter",                       kLeaf,      TwoClubsThenInterference},
  {"partnerTwoDiamondsNoInterference",    kSwitch,    "OpenRbd"},
  {"partnerDouble",                       kSwitch,    "OpenRbd"},
  {"partner2D",                           kSwitch,    "OpenRbd"},
  {"openersNormalRebid",                  kSwitch,    "OpenRbd"},
  {"partnerPass",                         kSwitch,    "Solo"},
  {"twoLevelJump",                        kSwitch,    "Constr1"},
  {"Pass",                                kConstant,  PASS},
};
// clang-format on

const ChartGraph<C>& Graph() {
  // Built on the first call and then shared by the registration and the shapes.
  static const ChartGraph<C> graph("P1DRebid", kNodes);
  return graph;
}

// ---------------------------------------------------------------------------------------------
// Interpretation

// The other chart's record, each of its hands narrowed by what the 1D opening and this rebid
// show together.
CEngineCallInfo NarrowedBy(PrecisionContext& c, const char* chartId, const TCall& call, const CMeaning& base) {
  // The other record is kept in its own copy, since setting the base meaning overwrites the one in
  // rec. Refining by the copy then brings its hands back inside the base limits, while the
  // remaining fields of rec stay as the other chart set them.
  const CEngineCallInfo other = c.mInterpretWithChart(chartId, call);
  CEngineCallInfo rec = other;
  rec.mSetMeaning(base);
  rec.mRefineByList(other);
  return rec;
}

bool IsSupportDouble(PrecisionContext& c, const TCall& call, int s) {
  // The reading side of SupportDouble. The holding is not tested, since a reader cannot see it;
  // the auction conditions alone decide.
  if (!c.Ours().mSupportDoublesIsOn() || (call != DOUBLE && call != REDOUBLE)) return false;
  if (!(c.m_call1 == DOUBLE || (IsBid(c.m_call1) && c.m_call1 <= B(2, HEARTS)))) return false;
  return c.m_call2 == B(1, s) && c.m_partnerLengths[s].min == 4;
}

void AfterOneLevelAnswer(PrecisionContext& c, const TCall& call, int ntMin, MeaningBuilder& m, CEngineCallInfo& rec) {
  const int p = c.P(), s = StrainOf(call);
  // The limits already set for the call. Passing their maximum back raises a lower bound without
  // loosening the upper one.
  const CMeaning& now = m.mGet();
  if (call == B(1, SPADES)) {
    m.Shows(SPADES).MinLength(DIAMONDS, 4).MinLength(SPADES, 4).MaxLength(HEARTS, 3);
  } else if (call == B(1, NOTRUMP)) {
    const sRange r = PrecisionContext::OneNotrumpRebid(ntMin);
    // The total points follow the 1NT opening: with a minimum of 13 or more they stop at that
    // minimum, otherwise one above the HCP range.
    m.Shows(NOTRUMP).Hcp(r.min, r.max).Tp(r.min, ntMin >= 13 ? ntMin : r.max + 1);
    m.Length(CLUBS, 2, 5).Length(DIAMONDS, 2, 5).Length(HEARTS, 2, 4).Length(SPADES, 2, 4);
    rec.m_Alert = ntMin < 13;  // above the 1NT opening
  } else if (call == B(2, CLUBS)) {
    m.Shows(CLUBS).MinLength(CLUBS, 4).MinLength(DIAMONDS, 4);
    if (IsSuit(p)) m.MaxLength(p, 3);
  } else if (call == B(2, DIAMONDS)) {
    m.Shows(DIAMONDS).MinLength(DIAMONDS, 5);
  } else if (IsSuit(p) && s == p) {
    m.Shows(p).MinLength(p, 4);
    // Two levels above partner's bid, such as 3H over 1H, is the strong raise from 16 total
    // points. Without that jump the raise is capped at 15.
    if (call == c.m_call2 + 32)
      m.Hcp(14, now.m_HCP.max).Tp(16, now.m_TP.max);
    else
      m.Tp(now.m_TP.min, 15);
  } else if (call == B(2, HEARTS) && c.m_call2 == B(1, SPADES)) {
    m.Shows(HEARTS).Hcp(14, now.m_HCP.max).Tp(14, now.m_TP.max).MinLength(HEARTS, 4).MinLength(DIAMONDS, 5);
  }
}

void AfterOneNotrump(const TCall& call, MeaningBuilder& m) {
  const CMeaning& now = m.mGet();
  const int s = StrainOf(call);
  if (call == B(2, CLUBS)) {
    m.Shows(CLUBS).MinLength(DIAMONDS, 4).MinLength(CLUBS, 4);
  } else if (call == B(2, DIAMONDS)) {
    m.Shows(DIAMONDS).MinLength(DIAMONDS, 5);
  } else if (call >= B(2, HEARTS)) {
    // Matches StrongOverOneNotrump: each bid from 2H up promises 14 HCP and five diamonds, plus
    // four cards when a suit is named.
    m.Shows(s).Hcp(14, now.m_HCP.max).Tp(14, now.m_TP.max).MinLength(DIAMONDS, 5);
    if (IsSuit(s)) m.MinLength(s, 4);
  }
}

void AfterTwoClubs(const TCall& call, int ntMin, MeaningBuilder& m) {
  const CMeaning& now = m.mGet();
  const int s = StrainOf(call);
  if (call == B(2, NOTRUMP)) {
    const sRange r = PrecisionContext::OneNotrumpRebid(ntMin);
    m.Shows(NOTRUMP).Hcp(r.min, r.max).Tp(r.min, ntMin >= 13 ? ntMin : r.max + 1).MaxLength(CLUBS, 3);
  } else if (call == B(2, DIAMONDS)) {
    // RebidOverTwoClubs raises with four clubs before it bids 2D, so 2D denies them.
    m.Shows(DIAMONDS).MinLength(DIAMONDS, 5).MaxLength(CLUBS, 3);
  } else if (call == B(3, CLUBS)) {
    m.Shows(CLUBS).MinLength(CLUBS, 3);
  } else if (call == B(2, HEARTS) || call == B(2, SPADES)) {
    m.Shows(s).MinLength(s, 4).Hcp(14, now.m_HCP.max).Tp(14, now.m_TP.max).MinLength(DIAMONDS, 5);
  } else if (s == CLUBS) {
    m.Shows(CLUBS).MinLength(CLUBS, 4);
  } else {
    m.Shows(s);
  }
}

// Partner's 2H or 2S less than a level above LHO's bid.
void AfterTwoMajorOverTheirBid(PrecisionContext& c, const TCall& call, MeaningBuilder& m, CEngineCallInfo& rec) {
  const CMeaning& now = m.mGet();
  const int p = c.P(), s = StrainOf(call), l = c.Lho();
  if (s == p) {
    m.Shows(p).MinLength(p, 3);
    // The same border as in the compute leaf: 3H ends at 14 total points and 4H starts at 15.
    if (BID_LEVEL(call) == 3)
      m.Tp(now.m_TP.min, 14);
    else
      m.Tp(15, now.m_TP.max);
  } else if (s == DIAMONDS) {
    m.Shows(DIAMONDS).MinLength(DIAMONDS, 5).MaxLength(p, 2);
  } else if (s == CLUBS && c.m_call3 != B(2, CLUBS)) {
    m.Shows(CLUBS).MinLength(CLUBS, 4).MinLength(DIAMONDS, 5).MaxLength(p, 2);
  } else if (s == l) {
    // The cue bid shows strength and no fit. It names LHO's strain, so no length is recorded for
    // it.
    rec.m_GameForcing = true;
    m.Hcp(15, now.m_HCP.max).Tp(15, now.m_TP.max).MaxLength(p, 2);
  } else if (s == NOTRUMP) {
    m.Shows(NOTRUMP).MaxLength(p, 2);
  } else {
    m.Shows(s);
  }
}

CEngineCallInfo Interpret(PrecisionContext& c, const TCall& call) {
  CEngineCallInfo rec;
  rec.m_Call = call;
  if (call == PASS) return rec;
  const int ntMin = c.Ours().mOneNTMinHCP();
  MeaningBuilder m;
  // The 1D opening's total points: below 16 HCP its shape points are not counted against it.
  m.Tp(0, 20);
  // True for bids other than the cheapest notrump, partner's suit at its cheapest and the double
  // jump in it. After an undisturbed 1H, 1S, 2C and 3D count, while 1NT, 2H and 3H do not.
  const bool newSuit = IsBid(call) && call != c.Cheap(NOTRUMP) && call != c.m_call2 + 32 &&
                       (!IsBid(c.m_call2) || call != c.Cheap(c.P()));
  if (newSuit) m.Hcp(0, 15).Tp(ntMin < 13 ? 12 : 11, 20);
  if (c.m_call2 == PASS) return NarrowedBy(c, "Solo", call, m);
  // These auctions belong to the opener's-rebid chart and must leave before the branches below,
  // which can then take 1NT and higher answers as passed by RHO.
  if (c.m_call2 == DOUBLE || (c.m_call2 > B(1, SPADES) && c.m_call1 != PASS)) return NarrowedBy(c, "OpenRbd", call, m);
  for (int s = HEARTS; s <= SPADES; ++s) {
    if (!IsSupportDouble(c, call, s)) continue;
    // Exactly three cards: four would have raised.
    m.Shows(s).Length(s, 3, 3);
    return CallInfoBuilder(call).Code(122).Description(call == REDOUBLE ? 150 : 149).Alert().Forcing().Meaning(m);
  }
  const TCall partner = c.m_call2;
  // Partner's redouble shares this branch. It has no strain, so the raises inside are guarded by
  // IsSuit.
  if (partner == B(1, HEARTS) || partner == B(1, SPADES) || partner == REDOUBLE) {
    AfterOneLevelAnswer(c, call, ntMin, m, rec);
  } else if (partner == B(1, NOTRUMP) && c.m_call1 == PASS) {
    AfterOneNotrump(call, m);
  } else if (partner == B(2, CLUBS) && c.m_call1 == PASS) {
    // LHO's call is not tested, so a 2C answer over interference is read by the same rules as a
    // quiet one.
    if (IsBid(call)) AfterTwoClubs(call, ntMin, m);
  } else if (partner == B(2, DIAMONDS) || partner >= c.m_call3 + 16) {
    return NarrowedBy(c, "OpenRbd", call, m);
  } else if (IsBid(call)) {
    // Partner's two-level major is less than 16 above LHO's bid here: 2H over 1S arrives, 2H over
    // 1H has already gone to the other chart.
    AfterTwoMajorOverTheirBid(c, call, m, rec);
  }
  rec.mSetMeaning(m);
  return rec;
}

// The two charts that Interpret reads through NarrowedBy. A further chart used there belongs in
// this list.
constexpr const char* kHandsOver[] = {"Solo", "OpenRbd"};

}  // namespace

const std::vector<ChartNodeShape>& P1DRebidChartShapes() { return Graph().mShapes(); }

void RegisterP1DRebidChart() {
  // Static, so the definition and the graph it refers to remain valid after this function returns.
  static const ChartDefinition<PrecisionContext, PrecisionCompute> chart{"P1DRebid", Applies, Interpret, Graph(),
                                                                         kHandsOver};
  RegisterChart(chart);
}
