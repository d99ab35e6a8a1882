// After a Precision 1C answered by 1NT, each call made over RHO's pass: the opener's rebid (the
// 2C relay with a balanced hand, else a natural suit, 2NT for clubs or a jump with a strong suit)
// and the responder's answer to the relay, by Transfer Stayman or by plain Stayman answers.

#include "bidding/MeaningBuilder.h"
#include "flowcharts/precision/PrecisionCharts.h"
#include "flowcharts/precision/PrecisionContext.h"
#include "profile/BiddingConventions.h"

namespace {

// Serves both partners in turn: the opener deciding whether to relay over 1NT, then the responder
// describing a hand over that relay. The root test tells them apart, since partner's last call is
// 1NT for the opener and 2C for the responder. The two turns are linked by kRelayCode, which
// OpenersRebid puts on 2C and Applies looks for one turn later. Interpret makes the same splits as
// the node table, so each leaf has a matching reading there.
constexpr TCall B(int level, int strain) { return ChartBid(level, strain); }
constexpr int kRelayCode = 111;

// Either partner has just bid 1NT over our 1C, or partner's last call carries the relay code. The
// code alone identifies the second auction, so if OpenersRebid stopped setting it the responder
// would never enter this chart.
bool Applies(PrecisionContext& c) {
  if (!c.Ours().mBiddingSystemIsPrecision() || c.m_call1 != PASS) return false;
  if (c.m_callCount >= 4 && c.m_call4 == B(1, CLUBS) && c.m_code4 == 1 && c.m_call2 == B(1, NOTRUMP)) return true;
  return c.m_code2 == kRelayCode;
}

using C = PrecisionCompute;

bool PartnerOneNotrump(C& c) { return c.m_call2 == B(1, NOTRUMP); }
bool RelayShape(C& c) { return c.RelayShape(); }
bool TransferStayman(C& c) { return c.Ours().mTransferStaymanIsOn(); }
// Looks at what our earlier calls have promised and not at the cards. If they already limit us to
// 10 HCP, the low answers follow directly; otherwise BelowEleven counts the actual points.
bool ShownTenAtMost(C& c) { return c.m_myShownHcp.max <= 10; }
bool BelowEleven(C& c) { return c.Hcp() < 11; }

TCall NoRelay(C& c) {
  const int s = c.m_longestSuit;
  if ((c.Hcp() >= 20 || c.m_ptX2 >= 18) && c.m_longestLength >= 6 && c.m_suitPtX2[s] >= 8) return B(3, s);
  // Clubs can't be bid naturally at the two level, because 2C is the relay, so 2NT stands in for
  // them. The jump above has no such clash and may be 3C.
  return s != CLUBS ? c.Cheap(s) : B(2, NOTRUMP);
}
// Each answer to a four-card major is the strain just below it: 2D for hearts, 2H for spades. With
// both majors hearts are tested first, so 2H also denies four hearts, and 2S denies both.
TCall EightToTen(C& c) {
  if (c.Len(HEARTS) == 4) return B(2, DIAMONDS);
  return c.Len(SPADES) == 4 ? B(2, HEARTS) : B(2, SPADES);
}
TCall ElevenPlus(C& c) {
  // Taken before the count of four-card suits, so that a hand with five and four cards isn't
  // described by its shorter suit.
  if (c.m_longestLength == 5) return B(2, NOTRUMP);
  int fours = 0;
  for (int s = CLUBS; s <= SPADES; ++s) fours += c.Len(s) == 4;
  // With no longer suit this is 4-3-3-3. A major is named directly, a minor is bid as 2NT.
  if (fours == 1) {
    if (c.Len(HEARTS) == 4) return B(3, HEARTS);
    if (c.Len(SPADES) == 4) return B(3, SPADES);
    return B(2, NOTRUMP);
  }
  // Clubs are tested before diamonds, so 3D denies four clubs. A hand with both majors passes
  // through both tests and falls to the 3H below, as does one with three four-card suits.
  if (fours == 2) {
    if (c.Len(CLUBS) == 4) return B(3, CLUBS);
    if (c.Len(DIAMONDS) == 4) return B(3, DIAMONDS);
  }
  return B(3, HEARTS);
}
TCall StaymanAnswer(C& c) { return B(2, c.StaymanAnswerStrain()); }

// clang-format off
constexpr ChartNode<C> kNodes[] = {
  // name                               kind        test / leaf          yes                            no
  {"RootNode",                          kDecision,  PartnerOneNotrump,   "1NTJustBid",                  "2CRelay"},
  {"1NTJustBid",                        kDecision,  RelayShape,          "2C",                          "1NTNoRelay"},
  {"2CRelay",                           kDecision,  TransferStayman,     "2CRelayWithTrasnferStayman",  "2CRelay2"},
  {"2CRelayWithTrasnferStayman",        kDecision,  ShownTenAtMost,      "eightToTenPoints",            "unlimitedHand"},
  {"unlimitedHand",                     kDecision,  BelowEleven,         "eightToTenPoints",            "elevenPlusPoints"},
  {"2C",                                kConstant,  ChartBid(2, CLUBS)},
  {"1NTNoRelay",                        kLeaf,      NoRelay},
  {"eightToTenPoints",                  kLeaf,      EightToTen},
  {"elevenPlusPoints",                  kLeaf,      ElevenPlus},
  {"2CRelay2",                          kLeaf,      StaymanAnswer},
};
// clang-format on

const ChartGraph<C>& Graph() {
  static const ChartGraph<C> graph("P1C1NT", kNodes);
  return graph;
}

// ---------------------------------------------------------------------------------------------
// Interpretation

CEngineCallInfo OpenersRebid(PrecisionContext& c, const TCall& call) {
  CallInfoBuilder rec(call);
  if (call == B(2, CLUBS)) {
    // The same 2C asks under either agreement, but the description differs and only Transfer
    // Stayman makes it alertable.
    rec.Code(kRelayCode).Description(c.Ours().mTransferStaymanIsOn() ? 133 : 49).Alert(c.Ours().mTransferStaymanIsOn());
    return rec.Meaning(Describe());
  }
  const int s = StrainOf(call);
  if (call >= B(2, DIAMONDS) && call <= B(2, SPADES)) return rec.Meaning(Describe().Shows(s).MinLength(s, 5));
  // Read as clubs and not as a balanced hand, to match NoRelay's substitute for 2C.
  if (call == B(2, NOTRUMP)) return rec.Alert().Meaning(Describe().Shows(CLUBS).MinLength(CLUBS, 5));
  if (call >= B(3, CLUBS) && call <= B(3, SPADES))
    return rec.Meaning(Describe().Shows(s).MinLength(s, 6).Hcp(20, 37).Tp(20, 37));
  return rec;
}

CEngineCallInfo TransferStaymanAnswer(const TCall& call) {
  CallInfoBuilder rec(call);
  rec.Alert();
  MeaningBuilder m;
  if (call == B(2, DIAMONDS)) return rec.Description(147).Meaning(m.Shows(HEARTS).Length(HEARTS, 4, 4).Hcp(8, 10));
  if (call == B(2, HEARTS))
    return rec.Description(147).Meaning(m.Shows(SPADES).MaxLength(HEARTS, 3).Length(SPADES, 4, 4).Hcp(8, 10));
  if (call == B(2, SPADES)) return rec.Meaning(m.MaxLength(HEARTS, 3).MaxLength(SPADES, 3).Hcp(8, 10));
  // The dividing line between the two ranges: answers up to 2S have returned with 8 to 10, and
  // everything after this starts from 11. A two-level case moved below it would receive the wrong
  // strength.
  m.Tp(11, 37).Hcp(11, 37);
  if (call == B(2, NOTRUMP)) return rec.Meaning(m.MaxLength(HEARTS, 3).MaxLength(SPADES, 3));
  // Says nothing about the other suits, since ElevenPlus names clubs first even when another suit
  // also has four cards.
  if (call == B(3, CLUBS)) return rec.Meaning(m.Shows(CLUBS).Length(CLUBS, 4, 4));
  if (call == B(3, DIAMONDS)) return rec.Meaning(m.Shows(DIAMONDS).MaxLength(CLUBS, 3).Length(DIAMONDS, 4, 4));
  if (call == B(3, HEARTS))
    return rec.Meaning(m.Shows(HEARTS).MaxLength(CLUBS, 3).MaxLength(DIAMONDS, 3).Length(HEARTS, 4, 4));
  if (call == B(3, SPADES)) {
    // The one answer that fixes the whole shape: 3 + 3 + 3 + 4 = 13 cards.
    m.Shows(SPADES).Length(CLUBS, 3, 3).Length(DIAMONDS, 3, 3).Length(HEARTS, 3, 3).Length(SPADES, 4, 4);
    return rec.Meaning(m);
  }
  // Starts from a fresh record, so a call outside the scheme loses the alert set at the top.
  return CallInfo(call);
}

CEngineCallInfo StaymanAnswerMeaning(const TCall& call) {
  CallInfoBuilder rec(call);
  if (call == B(2, DIAMONDS)) return rec.Description(19).Meaning(Describe().MaxLength(HEARTS, 3).MaxLength(SPADES, 3));
  if (call == B(2, HEARTS)) return rec.Description(19).Meaning(Describe().Shows(HEARTS).Length(HEARTS, 4, 4));
  // Hearts are denied here, while 2H above leaves spades open, so a hand with both majors is
  // expected to answer 2H.
  if (call == B(2, SPADES))
    return rec.Description(19).Meaning(Describe().Shows(SPADES).Length(SPADES, 4, 4).MaxLength(HEARTS, 3));
  return rec;
}

CEngineCallInfo Interpret(PrecisionContext& c, const TCall& call) {
  if (c.m_call2 == B(1, NOTRUMP)) return OpenersRebid(c, call);
  return c.Ours().mTransferStaymanIsOn() ? TransferStaymanAnswer(call) : StaymanAnswerMeaning(call);
}

}  // namespace

const std::vector<ChartNodeShape>& P1C1NTChartShapes() { return Graph().mShapes(); }

void RegisterP1C1NTChart() {
  static const ChartDefinition<PrecisionContext, PrecisionCompute> chart{"P1C1NT", Applies, Interpret, Graph()};
  RegisterChart(chart);
}
