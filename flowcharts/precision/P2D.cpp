// The Precision 2D opening (a 4-4-1-4, 3-4-1-5, 4-3-1-5 or 4-4-0-5 hand of 11 to 15 points):
// responder's first call, the opener's answer to the 2NT shape relay, and the opener's rebid
// after any other response.

#include "bidding/MeaningBuilder.h"
#include "flowcharts/precision/PrecisionCharts.h"
#include "flowcharts/precision/PrecisionContext.h"
#include "profile/BiddingConventions.h"

namespace {

// Chooses and explains the calls of a Precision 2D auction for both partners. Applies admits three
// turns, told apart by the calls and codes two and four places back; the chart in kNodes picks a
// call for each, and Interpret splits the same three ways to say what a call means. The point
// counts in P2DCompute must be set before the responder's tests read them. The code that Response
// puts on 2NT links the turns, because the opener's side looks for it. A bid changed in a leaf
// needs the same change in its meaning.
constexpr TCall B(int level, int strain) { return ChartBid(level, strain); }
constexpr int kShapeRelayCode = 113;

// Every accepted turn needs our side to play Precision and the last call to be a pass. Partner has
// then opened 2D, partner has bid the coded 2NT, or we opened 2D and partner answered between 2H
// and 5C.
bool Applies(PrecisionContext& c) {
  if (c.m_callCount < 2 || !c.Ours().mBiddingSystemIsPrecision() || c.m_call1 != PASS) return false;
  if (c.m_call2 == B(2, DIAMONDS) && c.m_code2 == 1) return true;
  if (c.m_code2 == kShapeRelayCode) return true;
  // 4NT lies inside the 2H to 5C range and has to be excluded by hand: ResponseToPass accepts
  // everything from 4H to 5C, so the opener would pass it.
  return c.m_callCount >= 4 && c.m_call4 == B(2, DIAMONDS) && c.m_code4 == 1 && c.m_call2 >= B(2, HEARTS) &&
         c.m_call2 <= B(5, CLUBS) && c.m_call2 != B(4, NOTRUMP);
}

// The responder's points for a hand short in diamonds opposite: the points outside diamonds
// (the ace counts), and the shortness of a hand with a five-card major.
struct P2DCompute : PrecisionCompute {
  using PrecisionCompute::PrecisionCompute;
  void mInitComputeContext() {
    // Diamond honours below the ace do little work opposite a singleton or void, so they come off.
    // Ten points with the ace and queen of diamonds give 10 - 6 + 4 = 8.
    m_workingHcp = m_hcp - m_suitHcp[DIAMONDS] + ((m_holdings[DIAMONDS] & ACE) ? 4 : 0);
    m_majorShortnessPoints = 0;
    // Diamonds are left out of the loop. A void counts 5, a singleton 3 and a doubleton 1 (the
    // value of the true comparison), so five hearts, one spade and two clubs make 3 + 1 = 4.
    if (Len(HEARTS) >= 5 || Len(SPADES) >= 5)
      for (int s : {CLUBS, HEARTS, SPADES}) m_majorShortnessPoints += Len(s) == 0 ? 5 : Len(s) == 1 ? 3 : Len(s) == 2;
    // Uses the full count with the diamond honours, unlike m_workingHcp.
    m_hcpWithShortness = m_hcp + m_majorShortnessPoints;
  }
  // Spades unless hearts are longer.
  int PreferredMajor() const { return Len(SPADES) >= Len(HEARTS) ? SPADES : HEARTS; }

  int m_workingHcp = 0;
  int m_majorShortnessPoints = 0;
  int m_hcpWithShortness = 0;
};

using C = P2DCompute;

bool PartnerJustOpened(C& c) { return c.m_call2 == B(2, DIAMONDS); }
// Shortness can replace high cards here: 10 points and a singleton outside diamonds reach 13 with
// a five-card major.
bool GameValues(C& c) { return c.Hcp() >= 12 || c.m_hcpWithShortness >= 13; }
bool FiveCardMajor(C& c) { return c.m_longerMajorLength >= 5; }
// From 7 points up, either sum is enough to invite. Eight points with the king of diamonds and 3
// for shortness count 8 + 3 = 11 in full, so the hand invites although its working total is only 5
// + 3 = 8.
bool TooWeakToInvite(C& c) {
  return c.Hcp() < 7 || (c.m_hcpWithShortness < 11 && c.m_workingHcp + c.m_majorShortnessPoints < 9);
}
// Hands with a five-card major have already branched off, so the major tested here has exactly
// four cards.
bool NoInvitation(C& c) {
  return !((c.m_workingHcp >= 7 && c.m_longerMajorLength >= 4) || (c.Len(CLUBS) >= 5 && c.m_workingHcp >= 8));
}
bool PartnerRelayed(C& c) { return c.m_code2 == kShapeRelayCode; }
bool DiamondVoid(C& c) { return c.Len(DIAMONDS) == 0; }
// Partner's response is a sign-off or a game (2H, 2S, 2NT, 3C, 3NT, 4H, 4S, 5C).
bool ResponseToPass(C& c) {
  const TCall p = c.m_call2;
  return p == B(3, NOTRUMP) || (p >= B(2, HEARTS) && p <= B(3, CLUBS)) || (p >= B(4, HEARTS) && p <= B(5, CLUBS));
}
bool LhoCalled(C& c) { return c.m_call3 != PASS; }
// Partner bid a level above LHO's bid (or over a double), not beyond 4C.
bool PartnerAboveInterference(C& c) { return c.m_call2 - 5 >= c.m_call3 && c.m_call2 <= B(4, CLUBS); }

TCall TwoLevelSignoff(C& c) { return B(2, c.PreferredMajor()); }
// GameValues has already taken the stronger hands, so a jump to game here means 10 or 11 working
// points with at most 2 for shortness.
TCall MajorInvitation(C& c) { return B(c.m_workingHcp <= 9 ? 3 : 4, c.PreferredMajor()); }

// The order is the rule: a four-card fit first, then long diamonds, then three-card suits. A hand
// that gets past the diamond tests has at most six diamonds, so the other suits hold at least
// seven cards and one of them has three.
TCall SignOff(C& c) {
  if (c.Len(CLUBS) >= 4) return B(3, CLUBS);
  if (c.Len(HEARTS) == 4) return B(2, HEARTS);
  if (c.Len(SPADES) == 4) return B(2, SPADES);
  if (c.Len(DIAMONDS) >= 7) return PASS;
  if (c.Len(DIAMONDS) == 6 && c.m_suitPtX2[DIAMONDS] >= 8) return PASS;
  if (c.Len(HEARTS) == 3) return B(2, HEARTS);
  if (c.Len(SPADES) == 3) return B(2, SPADES);
  if (c.Len(CLUBS) == 3) return B(3, CLUBS);
  return PASS;
}

TCall Invitation(C& c) {
  if (c.m_longerMajorLength >= 4) return B(2, NOTRUMP);
  if (c.Len(DIAMONDS) >= 7 && c.Hcp() >= 10) return B(3, DIAMONDS);
  // The jump to 4C keeps the invitation apart from 3C, which is the sign-off.
  if (c.Len(CLUBS) >= 5) return B(4, CLUBS);
  return B(2, NOTRUMP);
}

TCall VoidAnswer(C& c) { return c.Hcp() < 13 ? B(4, CLUBS) : B(4, DIAMONDS); }

// With five clubs the answer tells which major has four cards and leaves the strength open. With
// four clubs the shape is known to be 4-4-1-4, so the two answers can split the strength at 13.
TCall SingletonAnswer(C& c) {
  if (c.Len(CLUBS) == 5) return c.Len(HEARTS) == 4 ? B(3, CLUBS) : B(3, DIAMONDS);
  return c.Hcp() < 13 ? B(3, HEARTS) : B(3, SPADES);
}

// Gets the responses that ResponseToPass does not stop, such as 3D, 3H, 3S and 4C. A 12-point hand
// with a singleton diamond passes even with four trumps.
TCall RaiseOrPass(C& c) {
  const int p = c.P();
  bool raise = c.Len(DIAMONDS) == 0 || c.Hcp() > 13;
  if (c.Hcp() == 13)
    raise = raise || ((p == HEARTS || p == SPADES) && c.Len(p) >= 4) || (p == CLUBS && c.Len(CLUBS) >= 5);
  // Adding 16 keeps the strain and goes up one level, as from 3H to 4H. Rebid recognises the raise
  // by the same sum.
  return raise ? c.m_call2 + 16 : PASS;
}

// clang-format off
constexpr ChartNode<C> kNodes[] = {
  // name                                   kind        test / leaf / call          yes                                  no
  {"RootNode",                              kDecision,  PartnerJustOpened,          "twoDiamondsJustOpened",             "twoDiamondsRespondedTo"},
  {"twoDiamondsJustOpened",                 kDecision,  GameValues,                 "2NT",                               "lessThan12HCP"},
  {"lessThan12HCP",                         kDecision,  FiveCardMajor,              "lessThan12HCPWithFiveCardMajor",    "lessThan12HCP2"},
  {"lessThan12HCPWithFiveCardMajor",        kDecision,  TooWeakToInvite,            "twoLevelSignoff",                   "majorSuitInvitation"},
  {"lessThan12HCP2",                        kDecision,  NoInvitation,               "signOff",                           "invitationalValues"},
  {"twoDiamondsRespondedTo",                kDecision,  PartnerRelayed,             "twoNTResponse",                     "twoDiamondsRespondedTo2"},
  {"twoNTResponse",                         kDecision,  DiamondVoid,                "diamondVoid",                       "diamondSingleton"},
  {"twoDiamondsRespondedTo2",               kDecision,  ResponseToPass,             "Pass",                              "twoDiamondsRespondedTo3"},
  {"twoDiamondsRespondedTo3",               kDecision,  LhoCalled,                  "twoDiamondResponseInterference",    "twoDiamondResponseNoInterference"},
  {"twoDiamondResponseInterference",        kDecision,  PartnerAboveInterference,   "twoDiamondResponseNoInterference",  "Pass"},
  {"twoLevelSignoff",                       kLeaf,      TwoLevelSignoff},
  {"majorSuitInvitation",                   kLeaf,      MajorInvitation},
  {"signOff",                               kLeaf,      SignOff},
  {"invitationalValues",                    kLeaf,      Invitation},
  {"diamondVoid",                           kLeaf,      VoidAnswer},
  {"diamondSingleton",                      kLeaf,      SingletonAnswer},
  {"twoDiamondResponseNoInterference",      kLeaf,      RaiseOrPass},
  {"2NT",                                   kConstant,  ChartBid(2, NOTRUMP)},
  {"Pass",                                  kConstant,  PASS},
};
// clang-format on

const ChartGraph<C>& Graph() {
  static const ChartGraph<C> graph("P2D", kNodes);
  return graph;
}

// ---------------------------------------------------------------------------------------------
// Interpretation

CEngineCallInfo Response(const TCall& call) {
  CallInfoBuilder rec(call);
  MeaningBuilder m;
  // A call that is no bid names no strain: it shows nothing.
  if (!IsBid(call)) return rec.Meaning(m);
  const int s = BID_STRAIN(call);
  if (call == B(2, HEARTS) || call == B(2, SPADES) || call == B(3, CLUBS)) {
    m.Shows(s).MinLength(s, 4).Hcp(0, 6).Tp(0, 6);
  } else if (call == B(2, NOTRUMP)) {
    // Without this code the opener would treat 2NT as one of the natural responses that
    // ResponseToPass passes.
    rec.Code(kShapeRelayCode).GameForcing().Description(144).Alert();
    m.Tp(10, 37).Hcp(10, 37);
  } else if (call == B(3, DIAMONDS)) {
    m.Shows(DIAMONDS).Hcp(10, 13).MinLength(DIAMONDS, 7);
  } else if (call == B(3, HEARTS) || call == B(3, SPADES)) {
    m.Shows(s).Hcp(9, 12).Tp(9, 12).MinLength(s, 5);
  } else if (call == B(3, NOTRUMP)) {
    m.Shows(NOTRUMP).Hcp(13, 16).Tp(13, 16).MaxLength(HEARTS, 3).MaxLength(SPADES, 3);
  } else if (call == B(4, CLUBS)) {
    m.Shows(CLUBS).Hcp(9, 12).Tp(9, 12).MinLength(CLUBS, 5).MaxLength(HEARTS, 3).MaxLength(SPADES, 3);
  } else if (call == B(4, HEARTS) || call == B(4, SPADES)) {
    m.Shows(s).MinLength(s, 5);
  } else {
    m.Shows(s);
  }
  return rec.Meaning(m);
}

// The opener's shape by the answer to the relay: clubs, diamonds, hearts, spades and the points.
struct sRelayAnswer {
  TCall call;
  // Clubs come first, so the row 5, 1, 4, 3 is the hand written 3-4-1-5 with spades first.
  int clubs, diamonds, hearts, spades;
  int tpMin, tpMax, hcpMin, hcpMax;
};
// The rows must agree with VoidAnswer and SingletonAnswer. In the singleton rows the total points
// are the high cards plus 3: 11 to 15 becomes 14 to 18, which 3H and 3S split into 14 to 15 and 16
// to 18.
constexpr sRelayAnswer kRelayAnswers[] = {
    {B(3, CLUBS), 5, 1, 4, 3, 14, 18, 0, 37},    {B(3, DIAMONDS), 5, 1, 3, 4, 14, 18, 0, 37},
    {B(3, HEARTS), 4, 1, 4, 4, 14, 15, 0, 12},   {B(3, SPADES), 4, 1, 4, 4, 16, 18, 13, 37},
    {B(4, CLUBS), 5, 0, 4, 4, 15, 17, 0, 12},    {B(4, DIAMONDS), 5, 0, 4, 4, 18, 20, 13, 37},
};

CEngineCallInfo RelayAnswer(const TCall& call) {
  for (const sRelayAnswer& a : kRelayAnswers) {
    if (a.call != call) continue;
    MeaningBuilder m;
    m.Length(CLUBS, a.clubs, a.clubs).Length(DIAMONDS, a.diamonds, a.diamonds);
    m.Length(HEARTS, a.hearts, a.hearts).Length(SPADES, a.spades, a.spades);
    m.Tp(a.tpMin, a.tpMax).Hcp(a.hcpMin, a.hcpMax);
    return CallInfoBuilder(call).Alert().Meaning(m);
  }
  // A call outside the table gets a record that holds the call and no meaning.
  CEngineCallInfo rec;
  rec.m_Call = call;
  return rec;
}

// The opener's raise of a natural response: a diamond void, or 13 points or more (with four of a
// major or five clubs at 13).
CEngineCallInfo Rebid(PrecisionContext& c, const TCall& call) {
  CEngineCallInfo rec;
  rec.m_Call = call;
  if (call != c.m_call2 + 16) return rec;
  const int p = c.P();
  // Two alternatives are needed because a hand with a diamond void raises on any strength, so a
  // single meaning could not promise 13 points.
  MeaningBuilder strong, shortness;
  strong.Shows(p).Hcp(13, 15);
  shortness.Shows(p).Length(DIAMONDS, 0, 0);
  return CallInfoBuilder(call).Meaning(strong).Or(shortness);
}

// The relay test has to come before Rebid, which knows only the raise and would leave the shape
// answers unexplained.
CEngineCallInfo Interpret(PrecisionContext& c, const TCall& call) {
  if (c.m_call2 == B(2, DIAMONDS)) return Response(call);
  if (c.m_code2 == kShapeRelayCode) return RelayAnswer(call);
  return Rebid(c, call);
}

}  // namespace

const std::vector<ChartNodeShape>& P2DChartShapes() { return Graph().mShapes(); }

void RegisterP2DChart() {
  // Static, so the definition outlives this call.
  static const ChartDefinition<PrecisionContext, P2DCompute> chart{"P2D", Applies, Interpret, Graph()};
  RegisterChart(chart);
}
