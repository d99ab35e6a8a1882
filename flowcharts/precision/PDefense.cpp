// The defence against the opponents' Precision 1C, 2C and 2D openings, directly over the
// opening, and the advance of partner's conventional defensive calls (Double and 1NT over 1C
// for the majors and the minors, 3C over 2D weak with diamonds).

#include "bidding/MeaningBuilder.h"
#include "flowcharts/precision/PrecisionCharts.h"
#include "flowcharts/precision/PrecisionContext.h"
#include "profile/BiddingConventions.h"

namespace {

// Picks and explains calls for two turns: directly over an opposing 1C, 2C or 2D opening, and
// opposite a partner who has made a coded defensive call. The chart first asks whether partner
// made such a call, then branches on the opening, with tests in DefenceCompute terms leading to a
// leaf that names the bid. Interpret describes calls independently of the chart, so the ranges in
// the two halves have to be kept in step by hand. The link between the turns is kDefenceCode,
// which Interpret attaches and PartnerMadeADefensiveCall finds on the advancer's turn.
constexpr TCall B(int level, int strain) { return ChartBid(level, strain); }
// The code of this chart's conventional calls, which the advancer's turn looks for.
constexpr int kDefenceCode = 115;

// On the advancer's turn the opening is three calls back, partner's call two back and the
// right-hand opponent's one back, so more than two calls must exist.
bool PartnerMadeADefensiveCall(const PrecisionContext& c) { return c.m_callCount > 2 && c.m_code2 == kDefenceCode; }

bool Applies(PrecisionContext& c) {
  if (!c.Theirs().mBiddingSystemIsPrecision() || c.m_callCount < 1) return false;
  const TCall o = c.m_openingCall;
  // The opening must also be the last call, which limits this case to the seat directly over the
  // opener.
  if (o != 0 && c.m_call1 == o && (o == B(1, CLUBS) || o == B(2, CLUBS) || o == B(2, DIAMONDS))) return true;
  return PartnerMadeADefensiveCall(c);
}

struct DefenceCompute : PrecisionCompute {
  using PrecisionCompute::PrecisionCompute;
  int L() const { return m_longestSuit; }
  int LL() const { return m_longestLength; }
  int Hold(int s) const { return m_holdings[s]; }
  // True only when every card in the mask is held, so QUEEN | JACK asks for both.
  bool Has(int s, int cards) const { return (m_holdings[s] & cards) == cards; }
  int SuitHcp(int s) const { return m_suitHcp[s]; }
  bool Unfavourable() const { return m_weVulnerable && !m_theyVulnerable; }
  bool Favourable() const { return m_theyVulnerable && !m_weVulnerable; }
};

using C = DefenceCompute;

// ---------------------------------------------------------------------------------------------
// Compute tree: tests

bool Advancing(C& c) { return PartnerMadeADefensiveCall(c); }
bool RhoOpenedOneClub(C& c) { return c.m_call1 == B(1, CLUBS); }
// Needs 8 points and five-five in the same rank of suits, both minors or both majors. A mixed pair
// such as spades and diamonds goes on to the ordinary overcalls.
bool TwoSuiter(C& c) {
  if (c.Hcp() <= 7) return false;
  return (c.Len(CLUBS) >= 5 && c.Len(DIAMONDS) >= 5) || (c.Len(HEARTS) >= 5 && c.Len(SPADES) >= 5);
}
// When the weak jump setting is off, long weak hands fall through to the strong jump and simple
// overcall tests.
bool WeakJumpHand(C& c) { return c.Hcp() < 9 && c.Ours().mWeakJumpOvercallsIsOn() && c.LL() >= 6; }
bool SixCardSuit(C& c) { return c.LL() == 6; }

// Whether a six-card suit is good enough for a weak jump overcall at the vulnerability.
bool PreemptQuality(C& c) {
  // The tests run from strict to lenient, with an exit between the stages for each vulnerability.
  // King-ten is enough at any vulnerability, king-nine fails only when unfavourable, and a bare
  // jack is enough only when favourable. A suit that fails is still tried as a simple overcall.
  const int l = c.L();
  if (c.SuitHcp(l) >= 4 || c.Has(l, QUEEN | JACK) || c.Has(l, KING | TEN)) return true;
  if (c.Unfavourable()) return false;
  if (c.Has(l, KING | NINE) || c.Has(l, QUEEN | TEN) || c.Has(l, JACK | TEN | NINE)) return true;
  if (c.Has(l, KING) && c.Hcp() >= 5) return true;
  if (c.Has(l, QUEEN | NINE) && c.Hcp() >= 5) return true;
  if (c.Has(l, JACK | TEN) && c.Hcp() >= 4) return true;
  // Equal vulnerability stops here.
  if (!c.Favourable()) return false;
  return c.SuitHcp(l) >= 1 || c.Has(l, TEN | NINE);
}

bool StrongJumpHand(C& c) { return c.LL() >= 6 && c.Tp() >= 18; }

// From 11 points any five-card suit will do. From 7 to 10 the suit must be good, and a sixth card
// lowers the demand: king-nine fifth fails with 3 points in the suit, while king-nine sixth
// passes.
bool SimpleOvercall(C& c) {
  const int l = c.L();
  if (c.Hcp() < 7 || c.LL() < 5) return false;
  if (c.Hcp() >= 11) return true;
  if (c.LL() == 5) return c.SuitHcp(l) >= 4 || c.Has(l, QUEEN | JACK) || c.Has(l, KING | TEN);
  return c.SuitHcp(l) >= 2 || c.Has(l, JACK | TEN);
}

bool RhoOpenedTwoClubs(C& c) { return c.m_call1 == B(2, CLUBS); }
// The cap of 11 sends stronger major two-suiters on to the notrump, double and suit tests.
bool MichaelsHand(C& c) {
  return c.Ours().mMichaelsConventionIsOn() && c.Hcp() >= 5 && c.Hcp() <= 11 && c.Len(SPADES) >= 5 &&
         c.Len(HEARTS) >= 5;
}

// A natural 2NT over 2C: 16 to 19 points with the clubs stopped, no singleton, no long suit.
bool NotrumpOverTwoClubs(C& c) {
  const int clubs = c.Len(CLUBS), h = c.Hold(CLUBS);
  // The holding is compared as a number, which relies on higher cards having higher bits: h < KING
  // means neither ace nor king. The shorter the clubs, the higher the honour needed: king or ace
  // with two, queen with three, jack with four, and nothing with five.
  if (clubs <= 1 || (clubs == 2 && h < KING) || (clubs == 3 && h < QUEEN) || (clubs == 4 && h < JACK)) return false;
  const bool clubHonour = (clubs >= 2 && h >= KING) || (clubs >= 3 && h >= QUEEN);
  // A well-placed club honour is worth one extra point, so 15 points with king doubleton count as
  // 16. The separate limit of 18 on the unadjusted count then stops 19-point hands.
  const int points = c.Hcp() + (clubHonour ? 1 : 0);
  if (points < 16 || points > 19 || c.Hcp() > 18) return false;
  return c.m_shortestLength >= 2 && c.LL() < 6 && c.m_longerMajorLength < 5;
}

bool TakeOutShape(C& c) {
  // An unbid suit with fewer than three cards rules out the double, and so does a six-card suit
  // anywhere, which is better bid.
  for (int s = CLUBS; s <= SPADES; ++s)
    if ((c.m_unbidSuits[s] && c.Len(s) < 3) || c.Len(s) >= 6) return false;
  return true;
}

// Weighs strength against shape: the better the support for the unbid suits, the fewer points are
// needed. A hand that fails is not finished, since the chart goes on to its suit and 16-point
// tests.
bool TakeOutDouble(C& c) {
  const int s = StrainOf(c.m_call1);
  // Queens and jacks in the opener's suit count for nothing, the ace keeps its 4 and the king its
  // 3 unless it is bare. Fourteen points with king-jack doubleton in clubs give 14 - 4 + 3 = 13;
  // with queen-jack they give only 11.
  int v = c.Hcp() - c.SuitHcp(s);
  if (c.Hold(s) & ACE) v += 4;
  if ((c.Hold(s) & KING) && c.Len(s) >= 2) v += 3;
  int four = 0, three = 0, majorsFour = 0, majors = 0;
  for (int t = CLUBS; t <= SPADES; ++t) {
    if (t == s) continue;
    four += c.Len(t) >= 4;
    three += c.Len(t) >= 3;
    if (t >= HEARTS) {
      ++majors;
      majorsFour += c.Len(t) >= 4;
    }
  }
  if (v < 10) return false;
  // Four cards in all three other suits is the ideal shape and needs just 10.
  if (four == 3) return true;
  if (v < 12) return false;
  // At 12 both majors must have four cards, with at least three in the remaining suit.
  if (three == 3 && majorsFour == majors) return true;
  if (v < 13) return false;
  if (four >= 2) return true;
  // With fewer than two four-card suits the full count decides, not the reduced one.
  return c.Hcp() >= 16;
}

bool FiveCardSuit(C& c) { return c.LL() >= 5; }
bool SixteenOrMore(C& c) { return c.Hcp() >= 16; }
bool TenOrMore(C& c) { return c.Hcp() >= 10; }
// A five-card major is enough only with four diamonds beside it; otherwise six cards are needed.
bool MajorOverTwoDiamonds(C& c) {
  const int h = c.Len(HEARTS), s = c.Len(SPADES), d = c.Len(DIAMONDS);
  return h >= 6 || s >= 6 || (h >= 5 && d >= 4) || (s >= 5 && d >= 4);
}
bool OverOneClub(C& c) { return c.m_call3 == B(1, CLUBS); }
bool PartnerDoubled(C& c) { return c.m_call2 == DOUBLE; }
bool GoodHandForDiamonds(C& c) { return c.Tp() >= 15; }
bool RhoCalled(C& c) { return c.m_call1 != PASS; }
bool EightOrMore(C& c) { return c.Hcp() >= 8; }
bool NineOrMore(C& c) { return c.Hcp() >= 9; }

// ---------------------------------------------------------------------------------------------
// Compute tree: leaves

TCall TwoSuitedCall(C& c) { return c.Len(HEARTS) >= 5 ? DOUBLE : B(1, NOTRUMP); }
TCall WeakJump(C& c) { return B(2, c.L()); }

TCall LongSuitPreempt(C& c) {
  int level = c.m_ptX2 / 2 - 5 + (c.Unfavourable() ? 2 : 3);
  // The two level is left to WeakJump and its six-card suits, so a result of 2 is lifted to 3,
  // while lower results pass.
  if (level == 2) level = 3;
  if (level < 3) return PASS;
  if (level > 5) level = 5;
  // Four of a major is already game, so only the minors go to five. A result of 6 with hearts is
  // cut to 5 and then to 4.
  if (level == 5 && c.L() >= HEARTS) level = 4;
  return B(level, c.L());
}

// Adding 16 raises the cheapest bid by one level, so spades over 1C go from 1S to 2S. The check
// keeps the sum from being made on something that is no bid.
TCall StrongJump(C& c) { return IsBid(c.Cheap(c.L())) ? c.Cheap(c.L()) + 16 : PASS; }
TCall SimpleOvercallLeaf(C& c) {
  if (c.L() != CLUBS) return c.Cheap(c.L());
  // Over 1C the cheapest club bid is 2C, one level above the other overcalls, hence the higher
  // minimum.
  return c.Hcp() >= 10 ? c.Cheap(CLUBS) : PASS;
}
// Reached without a five-card suit, so 16 points double even when the shape failed the take-out
// test.
TCall DoubleOrPass(C& c) { return c.Hcp() >= 16 ? DOUBLE : PASS; }
// A five-card suit needs 12 points and 2 of them in the suit; a sixth card brings this down to 10
// with no demand on quality.
TCall SuitOverTwoClubs(C& c) {
  const int l = c.L();
  if (c.Hcp() >= 12 && c.LL() >= 5 && c.SuitHcp(l) >= 2) return c.Cheap(l);
  if (c.Hcp() >= 10 && c.LL() >= 6) return c.Cheap(l);
  return PASS;
}
// The test before this leaf guarantees five cards in the longer major. Equal length goes to
// spades.
TCall MajorOverTwoDiamondsLeaf(C& c) { return c.Len(SPADES) >= c.Len(HEARTS) ? B(2, SPADES) : B(2, HEARTS); }
TCall NoMajorOverTwoDiamonds(C& c) { return c.Len(DIAMONDS) >= 5 ? B(3, DIAMONDS) : PASS; }
TCall WeakOverTwoDiamonds(C& c) {
  const int d = c.Len(DIAMONDS);
  // Names clubs but shows diamonds, which is how Interpret describes it and why the advancer must
  // not read it as natural. Six diamonds need 5 points, five need 8.
  return (d >= 6 && c.Hcp() >= 5) || (d >= 5 && c.Hcp() >= 8) ? B(3, CLUBS) : PASS;
}

// Partner showed five-five in `first` and `second` (the same minimum in each): a jump by the fit.
TCall ChooseBetween(C& c, int first, int second) {
  // Partner's minimum is 5 in each suit, so the sums 9 and 10 stand for four and five cards here.
  // Four hearts and three spades opposite both majors give 4 + 5 = 9 and a bid of 3H.
  const int f = c.m_partnerLengths[first].min;
  const int a = c.Len(first), b = c.Len(second);
  // The length comparison keeps a longer second suit from being hidden: with four in the first and
  // five in the second this line is skipped and the second suit is bid at the four level.
  if (a + f == 9 && a >= b) return B(3, first);
  if (a + f == 10) return B(4, first);
  if (b + f == 9) return B(3, second);
  if (b + f == 10) return B(4, second);
  // After a pass, partner's Double or 1NT would be left to stand, so a choice is made even on a
  // doubleton. Once the opponent has called there is no such duty, and the lines below ask for
  // three cards.
  if (c.m_call1 == PASS) return a >= b ? c.Cheap(first) : c.Cheap(second);
  if (a >= b && a >= 3) return c.Cheap(first);
  if (b >= 3) return c.Cheap(second);
  return PASS;
}
TCall AdvanceMajors(C& c) { return ChooseBetween(c, HEARTS, SPADES); }
TCall AdvanceMinors(C& c) { return ChooseBetween(c, CLUBS, DIAMONDS); }

TCall StrongAdvanceOfDiamonds(C& c) {
  const int d = c.Len(DIAMONDS), tp = c.Tp();
  const TCall longSuit = c.Cheap(c.L());
  // With 16 points and four diamonds the bid is 4D after a pass and 5D after an opposing bid. A
  // double gives 4D whatever the diamond length.
  if ((d >= 4 && tp <= 17 && c.m_call1 == PASS) || c.m_call1 == DOUBLE) return B(4, DIAMONDS);
  if (d >= 4) return B(5, DIAMONDS);
  if (tp <= 17) return PASS;
  // From here the hand has at least 18 points and at most three diamonds, so its longest suit is
  // another one. AdvanceOfDiamonds describes such a bid as forcing with the same limits.
  if (longSuit <= B(3, NOTRUMP)) return longSuit;
  if (d >= 3) return B(5, DIAMONDS);
  if (c.LL() >= 6 && longSuit <= B(4, SPADES)) return longSuit;
  return PASS;
}

TCall WeakAdvanceOfDiamonds(C& c) {
  // The opponent's call has released us from correcting 3C, so competing further takes five
  // diamonds.
  if (c.m_call1 != PASS) return c.Len(DIAMONDS) < 5 ? PASS : c.Cheap(DIAMONDS);
  // Partner's 3C shows diamonds, so it is corrected to 3D even without support.
  return B(3, DIAMONDS);
}

// Advancing partner's Double of 2D (no Double of 2D carries the defence code, see the table).
TCall DoubleOfTwoDiamondsOverTheirCall(C& c) {
  const int r = c.Rho();
  if (c.Len(HEARTS) >= 5 && c.Cheap(HEARTS) <= B(3, HEARTS)) return c.Cheap(HEARTS);
  if (c.Len(SPADES) >= 5 && c.Cheap(SPADES) <= B(3, SPADES)) return c.Cheap(SPADES);
  if (c.Len(DIAMONDS) >= 5 && c.m_call1 <= B(3, DIAMONDS)) return DOUBLE;
  if (c.Len(CLUBS) >= 5 && c.Cheap(CLUBS) <= B(3, CLUBS)) return B(3, CLUBS);
  if (c.m_shortestLength >= 2 && IsSuit(r) && c.Stop(r) >= 2 && c.Cheap(NOTRUMP) <= B(3, NOTRUMP))
    return c.Cheap(NOTRUMP);
  if (c.m_call1 >= B(3, HEARTS)) return DOUBLE;
  return PASS;
}
TCall DoubleOfTwoDiamondsWeakOverTheirCall(C& c) {
  return c.Len(DIAMONDS) >= 5 && c.Cheap(DIAMONDS) <= B(3, DIAMONDS) ? B(3, DIAMONDS) : PASS;
}
TCall DoubleOfTwoDiamondsGood(C& c) { return B(3, c.L()); }
TCall DoubleOfTwoDiamondsWeak(C& c) {
  if (c.Len(DIAMONDS) >= 5) return PASS;
  if (c.Len(HEARTS) >= 5) return B(2, HEARTS);
  if (c.Len(SPADES) >= 5) return B(2, SPADES);
  if (c.Len(DIAMONDS) >= 4) return PASS;
  return c.Hcp() >= 4 ? B(2, NOTRUMP) : PASS;
}

// clang-format off
constexpr ChartNode<C> kNodes[] = {
  // name                             kind        test / leaf / call            yes                             no
  {"RootNode",                        kDecision,  Advancing,                    "defense",                      "RHO_just_bid"},
  {"RHO_just_bid",                    kDecision,  RhoOpenedOneClub,             "RHO_1C",                       "RHO_2C_or_2D"},
  {"RHO_1C",                          kDecision,  TwoSuiter,                    "1C_convention",                "standard_1C"},
  {"standard_1C",                     kDecision,  WeakJumpHand,                 "1C_preempt",                   "no_1C_preempt"},
  {"1C_preempt",                      kDecision,  SixCardSuit,                  "1C_preempt_6card",             "1C_preempt_7plus"},
  {"1C_preempt_6card",                kDecision,  PreemptQuality,               "have_6card_1C_preempt",        "no_1C_preempt"},
  {"no_1C_preempt",                   kDecision,  StrongJumpHand,               "1C_strong_jump",               "1C_check_simple"},
  {"1C_check_simple",                 kDecision,  SimpleOvercall,               "simple_overcall",              "no_simple_overcall"},
  {"RHO_2C_or_2D",                    kDecision,  RhoOpenedTwoClubs,            "RHO_2C",                       "RHO_2D"},
  {"RHO_2C",                          kDecision,  MichaelsHand,                 "3C",                           "precision_2C_2"},
  {"precision_2C_2",                  kDecision,  NotrumpOverTwoClubs,          "2NT",                          "1X_2"},
  {"1X_2",                            kDecision,  TakeOutShape,                 "1X_Dbl",                       "1X_3"},
  {"1X_Dbl",                          kDecision,  TakeOutDouble,                "Double",                       "1X_3"},
  {"1X_3",                            kDecision,  FiveCardSuit,                 "1X_4",                         "double_or_pass"},
  {"RHO_2D",                          kDecision,  SixteenOrMore,                "Dbl",                          "under_16"},
  {"under_16",                        kDecision,  TenOrMore,                    "over_10",                      "under_10"},
  {"over_10",                         kDecision,  MajorOverTwoDiamonds,         "m_longerMajor_10plus",         "no_m_longerMajor"},
  {"defense",                         kDecision,  OverOneClub,                  "1C_defense",                   "2D_defense"},
  {"1C_defense",                      kDecision,  PartnerDoubled,               "majors",                       "minors"},
  {"2D_defense",                      kDecision,  PartnerDoubled,               "2D_defense_double",            "2D_defense_3C"},
  {"2D_defense_3C",                   kDecision,  GoodHandForDiamonds,          "2D_3C_good",                   "2D_3C_bad"},
  {"2D_defense_double",               kDecision,  RhoCalled,                    "2D_defense_interference",      "2D_defense_no_interference"},
  {"2D_defense_interference",         kDecision,  EightOrMore,                  "interference_8plus",           "interference_lt8"},
  {"2D_defense_no_interference",      kDecision,  NineOrMore,                   "no_interference_9plus",        "no_interference_lt9"},
  {"1C_convention",                   kLeaf,      TwoSuitedCall},
  {"have_6card_1C_preempt",           kLeaf,      WeakJump},
  {"1C_preempt_7plus",                kLeaf,      LongSuitPreempt},
  {"1C_strong_jump",                  kLeaf,      StrongJump},
  {"simple_overcall",                 kLeaf,      SimpleOvercallLeaf},
  {"double_or_pass",                  kLeaf,      DoubleOrPass},
  {"1X_4",                            kLeaf,      SuitOverTwoClubs},
  {"m_longerMajor_10plus",            kLeaf,      MajorOverTwoDiamondsLeaf},
  {"no_m_longerMajor",                kLeaf,      NoMajorOverTwoDiamonds},
  {"under_10",                        kLeaf,      WeakOverTwoDiamonds},
  {"majors",                          kLeaf,      AdvanceMajors},
  {"minors",                          kLeaf,      AdvanceMinors},
  {"2D_3C_good",                      kLeaf,      StrongAdvanceOfDiamonds},
  {"2D_3C_bad",                       kLeaf,      WeakAdvanceOfDiamonds},
  {"interference_8plus",              kLeaf,      DoubleOfTwoDiamondsOverTheirCall},
  {"interference_lt8",                kLeaf,      DoubleOfTwoDiamondsWeakOverTheirCall},
  {"no_interference_9plus",           kLeaf,      DoubleOfTwoDiamondsGood},
  {"no_interference_lt9",             kLeaf,      DoubleOfTwoDiamondsWeak},
  {"no_simple_overcall",              kConstant,  PASS},
  {"3C",                              kConstant,  ChartBid(3, CLUBS)},
  {"2NT",                             kConstant,  ChartBid(2, NOTRUMP)},
  {"Double",                          kConstant,  DOUBLE},
  {"Dbl",                             kConstant,  DOUBLE},
};
// clang-format on

const ChartGraph<C>& Graph() {
  // Built on the first call and then shared by the shape list and the registered chart.
  static const ChartGraph<C> graph("PDefense", kNodes);
  return graph;
}

// ---------------------------------------------------------------------------------------------
// Interpretation

CEngineCallInfo OverOneClubCall(PrecisionContext& c, const TCall& call) {
  CallInfoBuilder rec(call);
  if (!IsBid(call)) return rec.Meaning(Describe());
  const int s = BID_STRAIN(call);
  if (call >= B(1, DIAMONDS) && call <= B(1, SPADES))
    return rec.Code(20).Meaning(Describe().Shows(s).MinLength(s, 5).Hcp(7, 37));
  // The code makes the chart apply again when partner has to choose a minor.
  if (call == B(1, NOTRUMP))
    return rec.Code(kDefenceCode).Description(173).Alert().Meaning(
        Describe().MinLength(CLUBS, 5).MinLength(DIAMONDS, 5));
  if (call == B(2, CLUBS)) return rec.Code(20).Meaning(Describe().Shows(CLUBS).MinLength(CLUBS, 5).Hcp(10, 37));
  // 2NT lies inside this range but is no suit jump; it falls through to the last reading, which
  // shows the strain alone.
  if (call >= B(2, DIAMONDS) && call <= B(3, CLUBS) && s != NOTRUMP) {
    MeaningBuilder m;
    m.Shows(s).MinLength(s, 6);
    const bool weak = c.Ours().mWeakJumpOvercallsIsOn();
    if (weak)
      m.Hcp(3, 9);
    else
      m.Tp(18, 37).PtX2(14, 26);
    return rec.Code(21).Description(weak ? 61 : 62).Meaning(m);
  }
  if (call >= B(3, DIAMONDS) && call <= B(3, SPADES)) return rec.Meaning(Describe().Shows(s).MinLength(s, 7).Hcp(2, 8));
  MeaningBuilder m;
  m.Shows(s);
  if (IsSuit(s)) m.MinLength(s, 8);
  return rec.Meaning(m);
}

// Partner's Double or 1NT over 1C showed two suits: a bid chooses one. A notrump bid names no
// suit length.
CEngineCallInfo AdvanceOverOneClub(PrecisionContext& c, const TCall& call) {
  CallInfoBuilder rec(call);
  MeaningBuilder m;
  if (!IsBid(call)) return rec.Meaning(m);
  const int s = BID_STRAIN(call), level = BID_LEVEL(call);
  int length = 0;
  // Mirrors ChooseBetween. The cheapest bid is tested before the level, because a cheapest bid
  // that happens to be at the three level promises only the short length, not four cards.
  if (call == c.Cheap(s))
    length = c.m_call1 == PASS ? 2 : 3;
  else if (level == 3)
    length = 4;
  else if (level == 4)
    length = 5;
  if (length > 0) {
    m.Shows(s);
    if (IsSuit(s)) m.MinLength(s, length);
  }
  return rec.Meaning(m);
}

// Partner's 3C over 2D showed a weak hand with diamonds.
CEngineCallInfo AdvanceOfDiamonds(PrecisionContext& c, const TCall& call) {
  CallInfoBuilder rec(call);
  MeaningBuilder m;
  if (!IsBid(call)) return rec.Meaning(m);
  const int s = BID_STRAIN(call);
  m.Shows(s);
  // After an opposing call only five diamonds justify bidding the suit, so a bid elsewhere is read
  // as denying them.
  if (c.m_call1 != PASS) {
    if (s == DIAMONDS)
      m.MinLength(DIAMONDS, 5);
    else
      m.MaxLength(DIAMONDS, 4);
    return rec.Meaning(m);
  }
  if (call == B(4, DIAMONDS)) return rec.Meaning(m.MinLength(DIAMONDS, 4).Tp(15, 17));
  if (call == B(5, DIAMONDS)) return rec.Meaning(m.MinLength(DIAMONDS, 4).Tp(18, 37));
  if (call == B(3, DIAMONDS)) return rec.Meaning(m.Tp(0, 15));
  // What remains is a new strain after a pass, which StrongAdvanceOfDiamonds bids only with 18
  // points and fewer than four diamonds.
  m.MaxLength(DIAMONDS, 3).Tp(18, 37);
  if (IsSuit(s)) m.MinLength(s, 4);
  return rec.Forcing().Meaning(m);
}

// None of these calls carries kDefenceCode, so this chart does not take partner's next turn after
// a 2C opening.
CEngineCallInfo OverTwoClubs(PrecisionContext& c, const TCall& call) {
  CallInfoBuilder rec(call);
  const int s = StrainOf(call);
  if (call == DOUBLE)
    return rec.Code(24).Description(5).Meaning(
        Describe().Length(DIAMONDS, 3, 5).Length(HEARTS, 3, 5).Length(SPADES, 3, 5).Hcp(10, 37).Tp(13, 37));
  if (call >= B(2, DIAMONDS) && call <= B(2, SPADES))
    return rec.Code(20).Meaning(Describe().Shows(s).MinLength(s, 5).Hcp(10, 37));
  if (call == B(2, NOTRUMP))
    return rec.Code(8).Meaning(Describe()
                                   .Shows(NOTRUMP)
                                   .Hcp(16, 18)
                                   .Length(CLUBS, 2, 5)
                                   .Length(DIAMONDS, 2, 5)
                                   .Length(HEARTS, 2, 4)
                                   .Length(SPADES, 2, 5));
  // The same 3C has two readings, and the setting must be tested first: both majors with Michaels
  // on, natural clubs with it off.
  if (call == B(3, CLUBS) && c.Ours().mMichaelsConventionIsOn())
    return rec.Code(9).Description(45).Forcing().Meaning(Describe().Hcp(5, 11).MinLength(HEARTS, 5).MinLength(SPADES, 5));
  if (call == B(3, CLUBS)) return rec.Code(20).Meaning(Describe().Shows(CLUBS).MinLength(CLUBS, 5).Hcp(10, 37));
  return rec.Meaning(Describe());
}

CEngineCallInfo OverTwoDiamonds(const TCall& call) {
  CallInfoBuilder rec(call);
  const int s = StrainOf(call);
  if (call == DOUBLE) return rec.Meaning(Describe().Shows(DIAMONDS).Hcp(16, 37));
  if (call == B(2, HEARTS) || call == B(2, SPADES) || call == B(3, DIAMONDS))
    return rec.Meaning(Describe().Shows(s).MinLength(s, 5).Hcp(10, 15));
  // Only this call over 2D carries the code, so it alone brings the advancer back to this chart.
  if (call == B(3, CLUBS))
    return rec.Code(kDefenceCode).Description(175).Meaning(Describe().Shows(DIAMONDS).MinLength(DIAMONDS, 5).Hcp(0, 9));
  return rec.Meaning(Describe());
}

CEngineCallInfo Interpret(PrecisionContext& c, const TCall& call) {
  CallInfoBuilder rec(call);
  if (call == PASS) return rec;
  // Handled before OverOneClubCall, which treats any call that is no bid as showing nothing.
  if (c.m_call1 == B(1, CLUBS) && call == DOUBLE)
    return rec.Code(kDefenceCode).Description(174).Alert().Meaning(
        Describe().MinLength(HEARTS, 5).MinLength(SPADES, 5).Hcp(7, 37));
  if (c.m_call1 == B(1, CLUBS)) return OverOneClubCall(c, call);
  // Must come before the 2C and 2D tests below. After 1C, Double, 2C the last call is also 2C, and
  // without this check the advancer's bid would be explained as an overcall of a 2C opening. 1C
  // cannot recur in this way, so its tests may stand first.
  if (PartnerMadeADefensiveCall(c)) {
    if (c.m_call3 == B(1, CLUBS)) return AdvanceOverOneClub(c, call);
    if (c.m_call2 == B(3, CLUBS)) return AdvanceOfDiamonds(c, call);
    return rec.Meaning(Describe());
  }
  if (c.m_call1 == B(2, CLUBS)) return OverTwoClubs(c, call);
  if (c.m_call1 == B(2, DIAMONDS)) return OverTwoDiamonds(call);
  return rec.Meaning(Describe());
}

}  // namespace

const std::vector<ChartNodeShape>& PDefenseChartShapes() { return Graph().mShapes(); }

void RegisterPDefenseChart() {
  // Static storage keeps the definition alive after registration returns.
  static const ChartDefinition<PrecisionContext, DefenceCompute> chart{"PDefense", Applies, Interpret, Graph()};
  RegisterChart(chart);
}
