// After a Precision 1C answered by 2NT or 3NT, the opponents silent: the opener's rebid after 2NT
// (the 3C ask or a long suit), the responder's answer to 3C (the 4-4-4-1 singleton, Tavik's
// four-card suits upwards or Stayman), and the opener's rebid after 3NT.

#include "bidding/MeaningBuilder.h"
#include "flowcharts/precision/PrecisionCharts.h"
#include "flowcharts/precision/PrecisionContext.h"
#include "profile/BiddingConventions.h"

namespace {

// Covers three turns with one table: the opener over 2NT, the responder over the 3C ask, and the
// opener over 3NT. Which turn it is follows from partner's last call, and the agreement on what
// 2NT shows then picks the 4-4-4-1 scheme or the standard one. The standard scheme splits again by
// Tavik or Stayman. Interpret branches in the same order, so an answer chosen by a leaf is read
// back under the agreement that produced it.
constexpr TCall B(int level, int strain) { return ChartBid(level, strain); }
// Labels put on the 4C and 3C asks by the interpretation. Applies doesn't depend on them: it
// recognises the ask from the sequence of calls.
constexpr int kGerberCode = 16, kTavikAskCode = 116;

// The opener's rebid after 2NT or 3NT by partner, and the responder's answer to 3C. The 3NT
// auction is taken in every seat: the opener need not be a third- or fourth-seat 1C.
bool Applies(PrecisionContext& c) {
  if (c.m_callCount < 4 || !c.Ours().mBiddingSystemIsPrecision()) return false;
  // The opener's view, where our own 1C lies four calls back and both opponents have passed since.
  const bool myOneClub = c.m_call4 == B(1, CLUBS) && c.m_code4 == 1 && c.m_call3 == PASS && c.m_call1 == PASS;
  if (myOneClub && (c.m_call2 == B(2, NOTRUMP) || c.m_call2 == B(3, NOTRUMP))) return true;
  // The responder's view reaches back to partner's 1C six calls ago, so shorter auctions stop here
  // before m_call6 is read.
  if (c.m_callCount < 6) return false;
  return c.m_call6 == B(1, CLUBS) && c.m_code6 == 1 && c.m_call5 == PASS && c.m_call4 == B(2, NOTRUMP) &&
         c.m_call2 == B(3, CLUBS) && c.m_call1 == PASS;
}

using C = PrecisionCompute;

bool PartnerThreeNotrump(C& c) { return c.m_call2 == B(3, NOTRUMP); }
bool FourFourFourOneTwoNotrump(C& c) { return c.Ours().mFourFourFourOneIsImpossibleNegativeTwoNT(); }
// Past the root just two auctions remain, so if partner's last call isn't 2NT it is the 3C ask and
// we are the responder. Under the 4-4-4-1 agreement a yes leads straight to 3C, with no test of
// our shape.
bool IAmOpener(C& c) { return c.m_call2 == B(2, NOTRUMP); }
bool AskShape(C& c) { return c.RelayShape(); }
bool Tavik(C& c) { return c.Ours().mTavikIsOn(); }

// 3C is the ask, so a club suit is shown by 3NT instead.
TCall NoRelay(C& c) { return c.m_longestSuit != CLUBS ? c.Cheap(c.m_longestSuit) : B(3, NOTRUMP); }
// The answer is the strain just below the singleton, and 3NT is left for diamonds. With a
// singleton spade the heart test fails and the answer is 3H. This mapping and kSingleton are
// inverses and must change together.
TCall Shortness(C& c) {
  if (c.Len(HEARTS) <= 1) return B(3, DIAMONDS);
  if (c.Len(SPADES) <= 1) return B(3, HEARTS);
  if (c.Len(CLUBS) <= 1) return B(3, SPADES);
  return B(3, NOTRUMP);
}
// Suits are tried upwards, so each answer denies four cards in the suits passed over. 3NT leaves
// at most nine cards outside clubs, which means at least four clubs.
TCall TavikAnswer(C& c) {
  if (c.Len(DIAMONDS) >= 4) return B(3, DIAMONDS);
  if (c.Len(HEARTS) >= 4) return B(3, HEARTS);
  return c.Len(SPADES) >= 4 ? B(3, SPADES) : B(3, NOTRUMP);
}
TCall StaymanAnswer(C& c) { return B(3, c.StaymanAnswerStrain()); }
TCall AfterThreeNotrump(C& c) {
  if (c.Hcp() <= 17) return B(4, NOTRUMP);
  // The lower bid is the stronger one: 18 to 20 HCP settle in 6NT, while 21 or more bid 5NT, which
  // the interpretation marks as forcing.
  if (c.m_shortestLength >= 2) return c.Hcp() <= 20 ? B(6, NOTRUMP) : B(5, NOTRUMP);
  // Other suits are bid at the four level, but clubs must go to five because 4C is read as Gerber.
  return c.m_longestSuit != CLUBS ? c.Cheap(c.m_longestSuit) : B(5, CLUBS);
}

// clang-format off
constexpr ChartNode<C> kNodes[] = {
  // name                        kind        test / leaf                   yes                        no
  {"RootNode",                   kDecision,  PartnerThreeNotrump,          "partner3NT",              "partner2NT"},
  {"partner2NT",                 kDecision,  FourFourFourOneTwoNotrump,    "impossibleNegative2NT",   "standard1C_2NT"},
  {"impossibleNegative2NT",      kDecision,  IAmOpener,                    "3C",                      "shortness"},
  {"standard1C_2NT",             kDecision,  IAmOpener,                    "1C_2NT",                  "1C_2NT_3C"},
  {"1C_2NT",                     kDecision,  AskShape,                     "3C",                      "noRelay"},
  {"1C_2NT_3C",                  kDecision,  Tavik,                        "1C_2NT_3CTavik",          "1C_2NT_3CStayman"},
  {"3C",                         kConstant,  ChartBid(3, CLUBS)},
  {"noRelay",                    kLeaf,      NoRelay},
  {"shortness",                  kLeaf,      Shortness},
  {"1C_2NT_3CTavik",             kLeaf,      TavikAnswer},
  {"1C_2NT_3CStayman",           kLeaf,      StaymanAnswer},
  {"partner3NT",                 kLeaf,      AfterThreeNotrump},
};
// clang-format on

const ChartGraph<C>& Graph() {
  static const ChartGraph<C> graph("P1C2NT", kNodes);
  return graph;
}

// ---------------------------------------------------------------------------------------------
// Interpretation

MeaningBuilder BalancedNotrump() {
  MeaningBuilder m;
  m.Shows(NOTRUMP);
  for (int s = CLUBS; s <= SPADES; ++s) m.Length(s, 2, 5);
  return m;
}

CEngineCallInfo AfterThreeNotrump(const TCall& call) {
  CallInfoBuilder rec(call);
  const int s = StrainOf(call);
  // No leaf here bids 4C; the reading is for an opener who uses it as an ask.
  if (call == B(4, CLUBS)) return rec.Code(kGerberCode).Description(16).Meaning(Describe().Tp(18, 37).Hcp(18, 37));
  if (call == B(4, DIAMONDS) || call == B(4, HEARTS) || call == B(4, SPADES) || call == B(5, CLUBS))
    return rec.Forcing().Meaning(Describe().Shows(s).Tp(18, 37).Hcp(18, 37).MinLength(s, 5));
  // The one notrump raise below 18 points, matching the first test of the leaf.
  if (call == B(4, NOTRUMP)) return rec.Meaning(Describe().Shows(NOTRUMP).Tp(0, 17).Hcp(0, 17));
  if (call == B(5, NOTRUMP)) return rec.Forcing().Meaning(BalancedNotrump().Tp(21, 37).Hcp(21, 37));
  if (call == B(6, NOTRUMP)) return rec.Meaning(BalancedNotrump().Hcp(18, 20).Tp(18, 20));
  return rec.Meaning(Describe());
}

CEngineCallInfo FourFourFourOneAuction(PrecisionContext& c, const TCall& call) {
  CallInfoBuilder rec(call);
  const int s = StrainOf(call);
  if (c.m_call2 == B(2, NOTRUMP)) {
    if (call == B(3, CLUBS)) return rec.Forcing().Description(132).Alert();
    // Suit bids up to 4D force; from 4H upwards they may be passed.
    if (IsSuit(s)) return rec.Forcing(call < B(4, HEARTS)).Meaning(Describe().Shows(s).MinLength(s, 6));
    return rec;
  }
  // Also guards the table lookup below, which needs a real strain. Clubs leave here, so the
  // kNoStrain entry is never used.
  if (c.m_call2 != B(3, CLUBS) || !IsBid(call) || s == CLUBS) return rec;
  // The singleton by the strain of the answer: diamonds hearts, hearts spades, spades clubs,
  // notrump diamonds.
  static constexpr int kSingleton[] = {kNoStrain, HEARTS, SPADES, CLUBS, DIAMONDS};
  MeaningBuilder m;
  for (int t = CLUBS; t <= SPADES; ++t) {
    // The singleton suit gets exactly one card and the others exactly four. For 3H the lookup
    // gives spades, so the shape is 4 + 4 + 4 + 1 = 13.
    const int n = t == kSingleton[s] ? 1 : 4;
    m.Length(t, n, n);
    if (n == 4) m.Shows(t);
  }
  return rec.Alert().Meaning(m);
}

CEngineCallInfo StandardAuction(PrecisionContext& c, const TCall& call) {
  CallInfoBuilder rec(call);
  const int s = StrainOf(call);
  const bool tavik = c.Ours().mTavikIsOn();
  if (c.m_call2 == B(2, NOTRUMP)) {
    if (call == B(3, CLUBS)) {
      rec.Forcing().Alert().Description(tavik ? 139 : 49);
      // The code marks the ask only when Tavik is played; in the Stayman version 3C carries just
      // its description.
      if (tavik) rec.Code(kTavikAskCode);
      return rec;
    }
    // Precedes the suit test because notrump here shows clubs, the suit NoRelay can't bid as 3C.
    if (call == B(3, NOTRUMP)) return rec.Meaning(Describe().Shows(CLUBS).MinLength(CLUBS, 5));
    if (IsSuit(s)) return rec.Meaning(Describe().Shows(s).MinLength(s, 5));
    return rec;
  }
  if (c.m_call2 != B(3, CLUBS)) return rec;
  if (tavik) {
    if (call == B(3, DIAMONDS)) return rec.Alert().Meaning(Describe().Shows(DIAMONDS).MinLength(DIAMONDS, 4));
    if (call == B(3, HEARTS))
      return rec.Alert().Meaning(Describe().Shows(HEARTS).MinLength(HEARTS, 4).MaxLength(DIAMONDS, 3));
    if (call == B(3, SPADES))
      return rec.Alert().Meaning(
          Describe().Shows(SPADES).MinLength(SPADES, 4).MaxLength(DIAMONDS, 3).MaxLength(HEARTS, 3));
    // Four clubs follow from the three denials, since 13 - 3 - 3 - 3 = 4.
    return rec.Meaning(
        Describe().Shows(CLUBS).MinLength(CLUBS, 4).MaxLength(DIAMONDS, 3).MaxLength(HEARTS, 3).MaxLength(SPADES, 3));
  }
  if (call == B(3, DIAMONDS)) return rec.Description(19).Meaning(Describe().MaxLength(HEARTS, 3).MaxLength(SPADES, 3));
  // Spades stay open, because a hand with both majors may answer in hearts; 3S below does deny
  // four hearts.
  if (call == B(3, HEARTS)) return rec.Description(19).Meaning(Describe().Shows(HEARTS).MinLength(HEARTS, 4));
  if (call == B(3, SPADES))
    return rec.Description(19).Meaning(Describe().Shows(SPADES).MaxLength(HEARTS, 3).MinLength(SPADES, 4));
  return rec;
}

// The 3NT auction is settled first because its meanings are the same under either agreement about
// 2NT.
CEngineCallInfo Interpret(PrecisionContext& c, const TCall& call) {
  if (c.m_call2 == B(3, NOTRUMP)) return AfterThreeNotrump(call);
  if (c.Ours().mFourFourFourOneIsImpossibleNegativeTwoNT()) return FourFourFourOneAuction(c, call);
  return StandardAuction(c, call);
}

}  // namespace

const std::vector<ChartNodeShape>& P1C2NTChartShapes() { return Graph().mShapes(); }

void RegisterP1C2NTChart() {
  static const ChartDefinition<PrecisionContext, PrecisionCompute> chart{"P1C2NT", Applies, Interpret, Graph()};
  RegisterChart(chart);
}
