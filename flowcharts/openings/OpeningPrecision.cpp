// The opening chart of Precision: the strong 1C, the possibly short 1D, five-card majors, the
// 2C and 2D openings of 11 to 15 points, notrump openings, weak twos, preempts, Namyats and the
// gambling 3NT; the tests and leaves of its compute tree and the meaning of every opening call.

#include <algorithm>

#include "bidding/EngineCallInfo.h"
#include "flowcharts/openings/OpeningCharts.h"
#include "flowcharts/openings/OpeningFragments.h"
#include "flowcharts/openings/OpeningMeanings.h"
#include "flowcharts/openings/OpeningRules.h"
#include "profile/BiddingConventions.h"

namespace openings {
namespace {

// ---------------------------------------------------------------------------------------------
// Compute tree: tests

bool NotrumpShape(OpeningCompute& c) {
  // The order of these tests matters. A six-card suit, singleton or void is refused first, and the
  // 5-4-2-2 agreement then accepts whatever remains, five-card majors included. With that
  // agreement off, two doubletons can only mean 5-4-2-2 and are refused, so the major-suit
  // agreement decides just the 5-3-3-2 hands.
  const sBiddingConventions& cv = c.Conv();
  if (c.LL() >= 6 || c.SL() <= 1) return false;
  if (cv.mAllowFiveFourTwoTwoNTIsOn()) return true;
  if (c.Doubletons() >= 2) return false;
  if (cv.mAllowFiveCardMajor1NTIsOn()) return true;
  return c.ML() < 5;
}

// The lower of 11 and the notrump minimum is the floor, so a notrump starting at 10 lets a
// 10-count through. A hand that passes here can still be passed by BalancedOpening, for instance
// 11 points with a 12-point minimum.
bool BalancedWorthABid(OpeningCompute& c) { return c.Hcp() >= 11 || c.Hcp() >= c.Conv().mOneNTMinHCP(); }

// Only unbalanced hands reach this test; strong balanced hands get their 1C from BalancedOpening.
bool StrongClub(OpeningCompute& c) { return c.Hcp() >= 16; }

// Whether an unbalanced hand below 16 points is worth a one-level (or 2C, 2D) opening, by the
// partnership's opening riskiness.
bool WorthOneLevel(OpeningCompute& c) {
  const sBiddingConventions& cv = c.Conv();
  const int r = c.openingRisk;
  // Third seat is worth one point in the ladder below, while the notrump comparison uses the real
  // count.
  const int h = c.Hcp() + (c.ThirdSeat() ? 1 : 0);
  int s = 0;  // points in singletons other than a bare ace
  for (int t = CLUBS; t <= SPADES; ++t)
    if (c.Len(t) == 1 && !(c.Hold(t) & ACE)) s += c.h.suitHcp[t];
  const bool shape = c.LL() >= 6 || c.SuitsOfLength(5) >= 2;
  if (h <= 9) return false;
  const int ntMin = cv.mOneNTMinHCP();
  // An unbalanced hand without a five-card suit is 4-4-4-1. Playing a weak notrump, it passes
  // below the notrump minimum unless the singleton is in diamonds, which leaves the 2D opening
  // possible.
  if (ntMin <= 12 && c.Hcp() < ntMin && c.LL() <= 4 && c.Len(DIAMONDS) >= 2) return false;
  // Total points settle the matter before the ladder: 15 open at any riskiness, 14 at any but the
  // most conservative.
  if (c.Tp() >= 15) return true;
  if (c.Tp() >= 14 && r != -2) return true;
  switch (r) {
    case 2:
      return true;
    case 1:
      return h >= 11 || shape;
    case 0:
      if (h >= 12) return true;
      // Points in a short suit count against the hand. With 11 and a singleton queen (s = 2) the
      // hand needs the shape to open; with 10 and the same queen even the shape does not help.
      if (h >= 11 && s < 2) return true;
      return !(h == 10 && s >= 2) && shape;
    case -1:
      if (h >= 12) return true;
      // Below 12 this rung needs the shape, exactly 11 adjusted points and less than two points in
      // singletons.
      return h != 10 && !(h == 11 && s >= 2) && shape;
    case -2:
      if (h >= 13) return true;
      if (h >= 12 && s < 2) return true;
      return h >= 12 && shape;
    default:
      return false;
  }
}

bool FiveCardMajor(OpeningCompute& c) { return c.Len(HEARTS) >= 5 || c.Len(SPADES) >= 5; }

// Six clubs are left for 2C. As five-card majors were taken out earlier, the hands that pass are
// 4-4-4-1, 4-3-5-1 with either major longer, and 4-4-5-0, which is the shape the 2D meaning
// describes.
bool ShortDiamonds(OpeningCompute& c) { return c.Len(DIAMONDS) <= 1 && c.Len(CLUBS) < 6; }

bool WeakTwoMajor(OpeningCompute& c) {
  return c.Conv().mTwoLevelOpeningsIsWeakTwos() && (c.Len(HEARTS) >= 6 || c.Len(SPADES) >= 6);
}

// ---------------------------------------------------------------------------------------------
// Compute tree: leaves

TCall BalancedOpening(OpeningCompute& c) {
  const sBiddingConventions& cv = c.Conv();
  const int h = c.Hcp();
  const int lo = cv.mOneNTMinHCP(), hi = cv.mOneNTMaxHCP();
  // When 3NT is the gambling opening it cannot show 25 to 27 balanced, so those hands start with
  // 1C.
  if (h >= 25 && h <= 27) return cv.mGambling3NTIsOn() ? BID(1, CLUBS) : BID(3, NOTRUMP);
  if (h >= 28) return BID(1, CLUBS);
  if (h >= lo && h <= hi) return BID(1, NOTRUMP);
  if (h >= cv.mTwoNTMinHCP() && h <= cv.mTwoNTMaxHCP()) return BID(2, NOTRUMP);
  // A balanced hand holds at most one five-card major, so the order of the majors is harmless.
  // Everything else opens 1D, even on a doubleton, hence the two-card minimum in the 1D meaning.
  const auto oneOfASuit = [&c] {
    if (c.Len(HEARTS) >= 5) return BID(1, HEARTS);
    if (c.Len(SPADES) >= 5) return BID(1, SPADES);
    return BID(1, DIAMONDS);
  };
  // With a weak notrump, hands above its range open in a suit up to five points over its minimum:
  // for 12 to 14, that is 15 to 17, and 1C takes over at 18 outside the 2NT range.
  if (lo <= 12) {
    if (h < lo) return PASS;
    return h <= lo + 5 ? oneOfASuit() : BID(1, CLUBS);
  }
  // With a stronger notrump the suit openings lie below the range instead: for 15 to 17, a
  // balanced 11 to 14 opens in a suit and 18 opens 1C unless 2NT covers it.
  return h < lo ? oneOfASuit() : BID(1, CLUBS);
}

// Equal length, such as 5-5, opens the higher suit.
TCall OneOfAMajor(OpeningCompute& c) { return c.Len(SPADES) >= c.Len(HEARTS) ? BID(1, SPADES) : BID(1, HEARTS); }

TCall TwoDiamonds(OpeningCompute& c) {
  // Points in the short diamond are discounted unless they include the ace. An 11-count with a
  // singleton king has 8 outside and passes, although it was judged worth an opening.
  if (c.Hcp() - c.h.suitHcp[DIAMONDS] >= 10 || (c.Hold(DIAMONDS) & ACE)) return BID(2, DIAMONDS);
  return PASS;
}

TCall TwoClubsOrOneDiamond(OpeningCompute& c) {
  const int clubs = c.Len(CLUBS);
  if (clubs >= 6 || (clubs == 5 && (c.Len(HEARTS) == 4 || c.Len(SPADES) == 4))) return BID(2, CLUBS);
  return BID(1, DIAMONDS);
}

// A seven-card preempt in first to third seat: the level by the playing tricks, the suit and the
// side strength by the preempting riskiness and the vulnerability.
TCall PrecisionPreempt(OpeningCompute& c) {
  // Here k is the honour count and p the high-card points of the longest suit. The ladder below is
  // cumulative: each more conservative rung also inherits the refusals made above it.
  const int L = c.L(), hcp = c.Hcp();
  const int k = c.h.honours[L], p = c.h.suitHcp[L];
  const int r = c.Riskiness3rdSeatCapped();
  const int raw = PreemptCount(c);
  const TCall bid = BID(PreemptLevel(c), L);
  // These limits hold at every riskiness: 3 to 10 points, no second five-card suit, fewer than
  // seven points outside and at least one point in the suit.
  if (hcp < 3 || hcp > 10 || c.OtherSuitAtLeast(5) || hcp - p >= 7 || p == 0) return PASS;
  const int hl = c.Hold(L);
  const bool good = k >= 3 || p >= 5;
  const bool medium = good || (k == 2 && p == 4) || ((hl & NINE) && (hl & (JACK | TEN)) && p >= 3);
  if (r == 2) {
    if (c.Favourable()) return bid;
    if (k < 2 && p < 3) return PASS;
    if (c.Equal()) return bid;
    return k >= 2 && p >= 3 ? bid : PASS;
  }
  if (k < 2 && p < 3) return PASS;
  // From riskiness 1 down, a four-card major on the side rules out the preempt.
  if (c.OtherMajorAtLeast(4)) return PASS;
  if (r == 1) {
    if (c.Favourable()) return bid;
    if (k < 2 || p < 3) return PASS;
    if (c.Equal()) return bid;
    return medium ? bid : PASS;
  }
  if (k < 2 || p < 3) return PASS;
  if (hcp - p >= 6 && c.OutsideAces() > 0) return PASS;
  // PreemptLevel raises a low count to three, so the bid alone would hide a hand with too few
  // tricks. The unclamped count is therefore tested here, and the bolder rungs above do without
  // it.
  if (hcp < 4 || raw < 2) return PASS;
  if (r == 0) {
    if (c.Favourable()) return bid;
    if (c.Equal()) return medium ? bid : PASS;
    return k >= 3 && p >= 5 ? bid : PASS;
  }
  if (!medium || hcp - p >= 4 || hcp < 5) return PASS;
  if (r == -1) {
    if (c.Favourable()) return bid;
    if (k < 3 || p < 5) return PASS;
    if (c.Equal()) return bid;
    return k >= 3 && p >= 6 ? bid : PASS;
  }
  if (k < 3 || p < 5) return PASS;
  if (c.Favourable()) return bid;
  return p >= 6 ? bid : PASS;
}

// The false argument leaves out the five-point floor at negative riskiness; the ladder's other
// minimums still apply.
TCall WeakTwoInMajor(OpeningCompute& c) { return WeakTwoLadder(c, false) ? BID(2, c.L()) : PASS; }

// clang-format off
constexpr ChartNode<OpeningCompute> kNodes[] = {
  // name                           kind        test / leaf / call       yes                               no
  {"RootNode",                      kDecision,  Gambling3NT<OpeningCompute>,       "3NT",                            "CheckNamyats"},
  {"oldRoot",                       kDecision,  NotrumpShape,            "balancedHand",                   "unbalancedHand"},
  {"balancedHand",                  kDecision,  BalancedWorthABid,       "openingBalancedHand",            "Pass"},
  {"unbalancedHand",                kDecision,  StrongClub,              "1C",                             "lessThan16HCP"},
  {"lessThan16HCP",                 kDecision,  WorthOneLevel,           "normalOpening",                  "preempt1"},
  {"normalOpening",                 kDecision,  FiveCardMajor,           "precisionOpeningOneOfAMajor",    "tryPrecision2D"},
  {"tryPrecision2D",                kDecision,  ShortDiamonds,           "precisionTwoDiamonds",           "tryPrecision2C"},
  {"preempt1",                      kDecision,  SevenCardSuit<OpeningCompute>,  "preempt2",                "weakTwo1"},
  {"preempt2",                      kDecision,  FourthSeatTest<OpeningCompute>, "preempt3",                "preempt4"},
  {"weakTwo1",                      kDecision,  WeakTwoMajor,            "weakTwo2",                       "Pass"},
  {"openingBalancedHand",           kLeaf,      BalancedOpening},
  {"precisionOpeningOneOfAMajor",   kLeaf,      OneOfAMajor},
  {"precisionTwoDiamonds",          kLeaf,      TwoDiamonds},
  {"tryPrecision2C",                kLeaf,      TwoClubsOrOneDiamond},
  {"preempt3",                      kLeaf,      FourthSeatPreempt<OpeningCompute>},
  {"preempt4",                      kLeaf,      PrecisionPreempt},
  {"weakTwo2",                      kLeaf,      WeakTwoInMajor},
  {"3NT",                           kConstant,  ChartBid(3, NOTRUMP)},
  {"1C",                            kConstant,  ChartBid(1, CLUBS)},
  {"Pass",                          kConstant,  PASS},
};
// clang-format on
constexpr auto kNamyatsRows = NamyatsFragment<OpeningCompute>("oldRoot");

// ---------------------------------------------------------------------------------------------
// Interpretation

CMeaning SuitAtLeast(int s, int n) {
  CMeaning m;
  Shown(m, s);
  LengthAtLeast(m, s, n);
  return m;
}

// This is the reading side of the compute tree: ranges and shapes here have to move together with
// the tests and leaves above, or partner's calls will be misread. Most branches fill m, which is
// stored at the end; branches that build the record themselves must return early, or m would
// replace their descriptions.
CEngineCallInfo InterpretPrecisionOpening(OpeningContext& c, const TCall& call) {
  const sBiddingConventions& cv = c.Conv();
  CEngineCallInfo rec;
  rec.m_Call = call;
  CMeaning m;
  if (call == PASS) {
    AtMost(m.m_HCP, 10);
    AtMost(m.m_TP, 12);
    rec.mSetMeaning(m);
    return rec;
  }
  // Only bids are opening calls; a double or redouble here shows nothing.
  if (call < BID(1, CLUBS)) return rec;
  rec.m_EngineCode = 1;
  const int level = BID_LEVEL(call), s = BID_STRAIN(call);
  const int ntMin = cv.mOneNTMinHCP(), ntMax = cv.mOneNTMaxHCP();
  // The one-level test opens an unbalanced hand from 10 HCP (9 in third seat) with a six-card
  // suit or two five-card suits, and any hand from 14 total points: the suit openings below 16
  // HCP are read from there.
  const int hcpFloor = c.ThirdSeat() ? 9 : 10;
  if (call == BID(1, CLUBS)) {
    rec.m_Forcing = true;
    rec.m_Description = 140;
    rec.m_Alert = true;
    AtLeast(m.m_TP, 16);
    AtLeast(m.m_HCP, 16);
  } else if (call == BID(1, DIAMONDS)) {
    rec.m_Announcement = 3;
    Shown(m, DIAMONDS);
    LengthAtLeast(m, DIAMONDS, 2);
    // The upper limit follows BalancedOpening, which opens 1D up to the notrump minimum plus five
    // when that minimum is low: 11 gives 16 and 12 gives 17. Otherwise 16 points would open 1C, so
    // 15 is the top.
    Between(m.m_HCP, hcpFloor, ntMin == 11 ? 16 : ntMin == 12 ? 17 : 15);
    // Below 16 HCP an unbalanced hand opens 1D whatever its shape points.
    Between(m.m_TP, ntMin < 13 ? 12 : 11, 20);
  } else if (level == 1 && s != NOTRUMP) {
    m = SuitAtLeast(s, 5);
    // A balanced 11 HCP with the five-card major opens it too.
    Between(m.m_HCP, hcpFloor, 15);
    AtLeast(m.m_TP, 12);
  } else if (call == BID(1, NOTRUMP)) {
    rec.m_Announcement = 1;
    m = OneNotrumpDescription(cv, 5);
    Between(m.m_TP, ntMin, ntMax + 1);
  } else if (call == BID(2, CLUBS)) {
    rec.m_Description = 141;
    rec.m_Alert = true;
    CMeaning base = SuitAtLeast(CLUBS, 6);
    Between(base.m_HCP, hcpFloor, 15);
    AtLeast(base.m_TP, 12);
    // The copies are taken after the point ranges are set, so all three alternatives share them.
    // The loop then lowers the clubs to five in the copies only, because a five-card suit needs a
    // four-card major beside it.
    CMeaning withHearts = base, withSpades = base;
    for (CMeaning* alt : {&withHearts, &withSpades}) LengthAtLeast(*alt, CLUBS, 5);
    LengthAtLeast(withHearts, HEARTS, 4);
    Shown(withHearts, HEARTS);
    LengthAtLeast(withSpades, SPADES, 4);
    Shown(withSpades, SPADES);
    SetAlternatives(rec, base, withHearts, withSpades);
    return rec;
  } else if (call == BID(2, DIAMONDS)) {
    rec.m_Description = 142;
    rec.m_Alert = true;
    Length(m, DIAMONDS, 0, 1);
    Length(m, HEARTS, 3, 4);
    Length(m, SPADES, 3, 4);
    Length(m, CLUBS, 4, 5);
    Between(m.m_HCP, hcpFloor, 15);
  } else if (call == BID(2, HEARTS) || call == BID(2, SPADES)) {
    rec.m_Description = 42;
    m = SuitAtLeast(s, 6);
    // WeakTwoLadder refuses fewer than nine points in fourth seat, so the range starts there.
    if (c.FourthSeat())
      Between(m.m_HCP, 9, 10);
    else
      Between(m.m_HCP, 4, 9);
  } else if (call == BID(2, NOTRUMP)) {
    Shown(m, NOTRUMP);
    Between(m.m_HCP, cv.mTwoNTMinHCP(), cv.mTwoNTMaxHCP());
    Between(m.m_TP, cv.mTwoNTMinHCP(), cv.mTwoNTMaxHCP() + 1);
    for (int t = CLUBS; t <= SPADES; ++t) Length(m, t, 2, 5);
  } else if (level == 3 && s != NOTRUMP) {
    m = SuitAtLeast(s, 7);
    Between(m.m_HCP, 3, 9);
  } else if (call == BID(3, NOTRUMP) && cv.mGambling3NTIsOn()) {
    // This branch must precede the natural 3NT below, which has no condition on the agreement. It
    // also replaces the general engine code set earlier.
    rec.m_EngineCode = 126;
    rec.m_Description = 1;
    Between(m.m_HCP, 8, 17);
    // Playing tricks are stored doubled, so 14 means seven tricks.
    AtLeast(m.m_PTx2, 14);
  } else if (call == BID(3, NOTRUMP)) {
    Shown(m, NOTRUMP);
    Between(m.m_HCP, 25, 27);
    for (int t = CLUBS; t <= SPADES; ++t) Length(m, t, 2, 5);
  } else if (level == 4 && s != NOTRUMP && cv.mNamyatsBidsIsOn()) {
    SetNamyatsFourLevel(rec, s);
    // The alert is cleared after the helper has run, so that nothing the helper sets can restore
    // it.
    rec.m_Alert = false;
    return rec;
  } else if (level == 4 && s != NOTRUMP) {
    m = SuitAtLeast(s, 7);
    Between(m.m_HCP, 5, 12);
  } else if (call == BID(4, NOTRUMP)) {
    rec.m_Description = 27;
    SetFourNotrumpOpening(rec);
    return rec;
  } else {
    // What is left are the openings from the five level up, which show nothing but their strain.
    Shown(m, s);
  }
  rec.mSetMeaning(m);
  return rec;
}

bool Applies(OpeningContext& c) { return c.mNobodyHasBid() && c.mOurCard().mBiddingSystemIsPrecision(); }

}  // namespace
}  // namespace openings

namespace {
const ChartGraph<OpeningCompute>& Graph() {
  // The graph is built once, on first use, and serves both the shape listing and the registered
  // chart. Both row sets are needed: the root row leads to CheckNamyats, which kNodes does not
  // define.
  static const ChartGraph<OpeningCompute> graph("POpen", {openings::kNodes, openings::kNamyatsRows});
  return graph;
}
}  // namespace

const std::vector<ChartNodeShape>& OpeningPrecisionChartShapes() { return Graph().mShapes(); }

void RegisterOpeningPrecisionChart() {
  // Static storage keeps the definition alive until the program ends, so a registry may hold on to
  // it.
  static const ChartDefinition<OpeningContext, OpeningCompute> chart{"POpen", openings::Applies,
                                                                     openings::InterpretPrecisionOpening, Graph()};
  RegisterChart(chart);
}
