// The opening chart of Standard American, Two Over One, Moscito and SAYC: the tests and leaves
// of its compute tree, the node table that joins them, and the meaning of every opening call.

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
// Compute tree: tests and leaves

// A balanced hand in the 2NT range, which the strong openings leave to 2NT.
bool Balanced2NT(OpeningCompute& c) {
  // Both limits are inclusive. StrongOpening turns such a hand away, after which the Opening3 node
  // catches it and TwoOrThreeNotrump bids it.
  return c.SL() >= 2 && c.LL() <= 5 && c.Hcp() >= c.Conv().mTwoNTMinHCP() && c.Hcp() <= c.Conv().mTwoNTMaxHCP();
}

// RootNode runs this before any strength or convention test, so a hand accepted here never reaches
// Flannery, the strong openings or a suit opening. The routes go from the plain shape to the
// agreed exceptions: a six-card minor, then a singleton king.
bool OneNotrump(OpeningCompute& c) {
  const sBiddingConventions& cv = c.Conv();
  // The veto on a five-card major is worked out once and joined to each accepting return below, so
  // that no exception can slip past the agreement. A new route must carry it too.
  const bool finalCheck = c.ML() < 5 || cv.mAllowFiveCardMajor1NTIsOn();
  const int lo = cv.mOneNTMinHCP(), hi = cv.mOneNTMaxHCP();
  const bool sixMinor = cv.mOneNTWithSixCardMinorIsOn() && c.LL() == 6 && c.L() <= DIAMONDS && c.SL() == 2;
  // A six-card minor is valued one point higher, which moves its whole range down. With a range of
  // 15 to 17 it opens 1NT on 14 here, and the later test against hi stops it at 16.
  if (c.Hcp() < lo || c.Hcp() > hi) return sixMinor && c.Hcp() == lo - 1 && finalCheck;
  if (c.SL() >= 2 && c.LL() <= 5) {
    if (cv.mAllowFiveFourTwoTwoNTIsOn()) return finalCheck;
    // Without the 5-4-2-2 agreement two doubletons refuse the hand outright; it does not go on to
    // the six-card or singleton routes.
    return c.Doubletons() < 2 && finalCheck;
  }
  if (sixMinor && c.Hcp() < hi) return finalCheck;
  if (!(cv.mOneNTWithStiffHonorIsOn() && c.SL() == 1 && c.LL() <= 6 && c.L() <= DIAMONDS)) return false;
  // The singleton route has the same upper limit for a six-card suit as the route above, but no
  // extra point at the bottom: a hand below lo has already returned.
  if (c.Hcp() == hi && c.LL() == 6) return false;
  int shortSuits = 0;
  // The singleton itself counts as one short suit, so a single doubleton beside it brings the
  // count to two and refuses the hand. 5-4-3-1 and 6-3-3-1 get through, 5-5-2-1 and 6-4-2-1 do
  // not.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Len(s) <= 2) ++shortSuits;
  if (shortSuits >= 2) return false;
  const int single = c.Hold(c.SS());
  // The singleton must be the king. A bare ace or queen fails, whatever the agreement on singleton
  // honours says.
  return (single & KING) && !(single & ACE) && finalCheck;
}

// This is the fork of the tree at OldRoot. Yes leads to the strong, notrump and one-level
// openings, no leads to the preempts and weak twos, so a change here moves hands between those two
// halves.
bool WorthOpening(OpeningCompute& c) {
  const int r = c.openingRisk;
  // The condition asks whether the first steps reached an answer, not what it was. A settled false
  // ends the test just as a settled true does; an empty result goes on to the lighter tests.
  if (const std::optional<bool> settled = OpeningStrengthFirstSteps(c)) return *settled;
  if (ShapelyLightOpening(c)) return true;
  // At risk 0 a hand that is not a shapely light opening stops here, before the count below could
  // let it in.
  if (r == 0) return false;
  // Rule of twenty. A bare king or queen is not worth its points.
  int points = c.Hcp();
  for (int s = CLUBS; s <= SPADES; ++s) {
    // One point comes off whether the bare card is the king or the queen, and a bare jack keeps
    // its point. With 11 HCP, a singleton king and a queen-jack doubleton, the hand counts 9
    // points; its two five-card suits make 19, so it is refused.
    if (c.Len(s) == 1 && c.h.suitHcp[s] > 0 && !(c.Hold(s) & (ACE | JACK))) --points;
    if (c.Len(s) == 2 && c.Hold(s) == (QUEEN | JACK)) --points;
  }
  const auto [first, second] = TwoLongestSuits(c);
  // With no deduction, 11 HCP need nine cards in the two suits, as in 5-4, and 10 HCP need ten, as
  // in 5-5 or 6-4.
  if (points + c.Len(first) + c.Len(second) < 20) return false;
  if (r == 2) return true;
  // Below risk 2 the count alone is not enough. Clubs as first suit with diamonds as second are
  // refused, and the first suit needs five cards, so a 4-4-4-1 hand with 12 points makes 20 and
  // still does not open by this route.
  if (first == CLUBS && second == DIAMONDS) return false;
  return c.Len(first) >= 5;
}

// Runs after BenjaminGameForce has said no, so hands that reach it were not taken by 2D. A no here
// goes to Opening3, where the hand can still open in notrump or at the one level.
bool BenjaminStrongTwo(OpeningCompute& c) {
  if (c.LL() <= 4) return false;
  // This route stands before the trick test, so 22 HCP with a short suit need no nine playing
  // tricks. Hands after it do, since m_PTx2 style values are doubled tricks and 18 means nine.
  if (c.Hcp() >= 22 && c.SL() <= 1) return true;
  if (c.PtX2() < 18) return false;
  const int hl = c.Hold(c.L());
  // Hold() is compared as a number, and a longer suit gets by with the lower threshold. A suit
  // that misses both can still qualify below, but then a strong second suit has to back it.
  if ((c.LL() >= 6 && hl > 0x1E00) || (c.LL() >= 7 && hl > 0x1C00)) return true;
  if (!(hl > 0x1C00 || (c.LL() >= 6 && hl > 0x1300))) return false;
  return StrongSecondSuit(c);
}

// Has one ladder for systems with weak twos and one for the others. The point floors and the place
// of the 2NT test differ, so the two branches cannot be merged. AddStrongTwoRoutes describes the
// same routes to the partner and has to change along with them.
bool StrongOpening(OpeningCompute& c) {
  const int tp = c.Tp(), pt = c.PtX2();
  const int hl = c.h.suitHcp[c.L()], ptl = c.h.suitPtX2[c.L()];
  if (PlaysWeakTwos(c)) {
    // Here the 2NT range is excluded first, so a balanced hand inside it is left to 2NT even with
    // nine playing tricks. In the other branch the trick test comes first and wins.
    if (Balanced2NT(c)) return false;
    if (pt >= 18 && tp >= 19) return true;
    // Below the playing tricks 2C is read with 20 HCP: a long minor's length points do not make a
    // hand of 18 or 19 HCP, which opens one of the minor, strong enough.
    if (c.L() <= DIAMONDS && c.Hcp() < 20) return false;
    if (tp >= 23) return true;
    // At 22 total points a five-card major or any six-card suit is enough; the next line takes 21
    // only on a six-card minor. Both want 5 HCP in the suit and more than three playing tricks
    // from it.
    if (tp >= 22 && (c.ML() >= 5 || c.LL() >= 6) && hl >= 5 && ptl > 6) return true;
    return tp >= 21 && c.LL() >= 6 && c.L() <= DIAMONDS && hl >= 5 && ptl > 6;
  }
  if (pt >= 18 && tp >= 19) return true;
  // From 23 total points the suit checks are skipped and only the 2NT range can still refuse.
  // Below that a hand must pass all four: 21 points, the length, 5 HCP in the suit and a trick
  // value of at least 6.
  if (tp < 23) {
    if (tp < 21) return false;
    if (c.LL() < 6 && c.ML() < 5) return false;
    if (hl < 5) return false;
    if (ptl < 6) return false;
  }
  return !Balanced2NT(c);
}

// A strong hand without a five-card suit goes to the 4-4-4-1 test instead, and from there to the
// notrump test if that shape does not fit either.
bool LongSuitForStrongTwo(OpeningCompute& c) { return c.LL() >= 5; }

// With weak twos in the system the strong hand has no natural two-bid, so the long suit is not
// named and 2C carries it. Otherwise the bid names the suit itself.
TCall StrongTwoInLongSuit(OpeningCompute& c) { return PlaysWeakTwos(c) ? BID(2, CLUBS) : BID(2, c.L()); }

// These two limits are enough to fix the shape: with one card in the short suit, twelve cards fall
// to three suits of at most four, which makes 4-4-4-1.
bool FourFourFourOne(OpeningCompute& c) { return c.SL() == 1 && c.LL() == 4; }

// A singleton ace or king sends the strong three-suiter to the notrump leaf; with a smaller
// singleton StrongThreeSuiter chooses a suit.
bool SingletonAceOrKing(OpeningCompute& c) { return (c.Hold(c.SS()) & (ACE | KING)) != 0; }

TCall StrongThreeSuiter(OpeningCompute& c) {
  if (PlaysWeakTwos(c)) return BID(2, CLUBS);
  // A singleton diamond rules out 2D, so clubs are bid without comparing the minors. With a
  // singleton club the length test on the next line fails and the bid is 2D; with both minors
  // held, equal HCP go to clubs.
  if (c.SS() == DIAMONDS) return BID(2, CLUBS);
  if (c.Len(CLUBS) == 4 && c.h.suitHcp[CLUBS] >= c.h.suitHcp[DIAMONDS]) return BID(2, CLUBS);
  return BID(2, DIAMONDS);
}

bool NotrumpShapeAnd2NTPoints(OpeningCompute& c) {
  // Unlike Balanced2NT this has no upper limit. Balanced hands above the 2NT range that did not
  // open with a strong two are caught here, and TwoOrThreeNotrump sorts them by strength.
  return c.SL() >= 2 && c.LL() <= 5 && c.Hcp() >= c.Conv().mTwoNTMinHCP();
}

TCall TwoOrThreeNotrump(OpeningCompute& c) {
  const int hcp = c.Hcp();
  // When 3NT is the gambling bid, 25 HCP fall through to the next line and are shown as a hand
  // above the 2NT range.
  if (hcp >= 25 && !c.Conv().mGambling3NTIsOn()) return BID(3, NOTRUMP);
  if (hcp > c.Conv().mTwoNTMaxHCP()) return PlaysWeakTwos(c) ? BID(2, CLUBS) : BID(2, NOTRUMP);
  if (hcp >= c.Conv().mTwoNTMinHCP()) return BID(2, NOTRUMP);
  // Hands from Opening3 have at least the 2NT minimum, so this line serves the strong 4-4-4-1 with
  // a singleton ace or king that has fewer HCP.
  return PlaysWeakTwos(c) ? BID(2, CLUBS) : BID(2, NOTRUMP);
}

// The strength test has already said yes when this runs, so it draws some full openings away from
// the one level. It must stay ahead of FiveCardMajor, which would otherwise take the six-card
// majors.
bool FourthSeatWeakTwo(OpeningCompute& c) {
  if (!(PlaysWeakTwos(c) || PlaysBenjamin(c))) return false;
  if (!c.FourthSeat() || c.LL() != 6 || c.L() == CLUBS) return false;
  // Diamonds are left out where 2D has another meaning: the game force in Benjamin, or the
  // Flannery or mini Roman bid. Such a hand goes on to the minor openings.
  if (c.L() == DIAMONDS && (PlaysBenjamin(c) || c.Conv().mArtificialTwoLevelOpeningsIsFlanneryConvention() ||
                            c.Conv().mArtificialTwoLevelOpeningsIsMiniRoman()))
    return false;
  if (c.Hcp() < 10 || c.Hcp() > 14 || c.Tp() < 12 || c.Tp() > 16) return false;
  return c.TopThree(c.L()) >= 2 && c.h.honours[c.L()] >= 3;
}

bool FiveCardMajor(OpeningCompute& c) { return c.ML() >= 5; }

bool BothMajorsFive(OpeningCompute& c) { return c.Len(HEARTS) >= 5 && c.Len(SPADES) >= 5; }

// Used by two leaves: for a hand with one five-card major, and for both majors of unequal length
// from 17 total points.
TCall OneOfLongerMajor(OpeningCompute& c) { return BID(1, c.M()); }

// With five spades and six hearts a hand of 16 total points opens 1S, while one of 17 goes on to
// the longer major. The 1S description keeps an alternative with at most 16 points for this case.
bool SpadesFirst(OpeningCompute& c) { return c.Tp() < 17 || c.Len(SPADES) == c.Len(HEARTS); }

bool EqualMinors(OpeningCompute& c) { return c.Len(CLUBS) == c.Len(DIAMONDS); }

TCall UnequalMinors(OpeningCompute& c) {
  const int cl = c.Len(CLUBS), di = c.Len(DIAMONDS);
  // This exception comes before the length comparison. With 3-1-4-5 and 15 total points the hand
  // opens 1D, with 16 it opens 1C. InterpretOneLevel states the same limit for 1D.
  if (cl == 5 && di == 4 && c.ML() == 3 && c.Tp() < 16) return BID(1, DIAMONDS);
  // With the short club 1D promises four diamonds. A 4-4-3-2 hand with three diamonds therefore
  // opens 1C on two clubs, which is why that description goes down to two.
  if (c.Conv().mMinorSuitOpeningsIsShortClub()) return (di > cl && di >= 4) ? BID(1, DIAMONDS) : BID(1, CLUBS);
  return di > cl ? BID(1, DIAMONDS) : BID(1, CLUBS);
}

bool FourClubs(OpeningCompute& c) { return c.Len(CLUBS) >= 4; }

// Reached with equal minors shorter than four. Neither major has five cards at this point, so the
// minors hold at least five cards together, and equal lengths can then only be 3-3.
TCall ThreeThreeMinors(OpeningCompute& c) {
  if (c.Conv().mMinorSuitOpeningsIsShortClub()) return BID(1, CLUBS);
  // Diamonds need strictly more HCP than clubs; with equal points the opening is 1C.
  return c.h.suitHcp[DIAMONDS] > c.h.suitHcp[CLUBS] ? BID(1, DIAMONDS) : BID(1, CLUBS);
}

bool WeakTwoPossible(OpeningCompute& c) {
  if (!(PlaysWeakTwos(c) || PlaysBenjamin(c))) return false;
  // Five cards pass this first filter when the agreements allow them. The WeakTwo leaf still
  // applies its own rules on seat, shape and strength.
  const int need = FiveCardWeakTwos(c) ? 5 : 6;
  if (c.Len(DIAMONDS) >= need && PlaysWeakTwos(c) && !c.Conv().mArtificialTwoLevelOpeningsIsFlanneryConvention() &&
      !c.Conv().mArtificialTwoLevelOpeningsIsMiniRoman())
    return true;
  return c.ML() >= need;
}

// A series of refusals from which one bid can come out. The order matters: the riskiness is
// lowered for a five-card suit before the boldest rung is tested.
TCall WeakTwo(OpeningCompute& c) {
  const int L = c.L(), hcp = c.Hcp();
  const int p = c.h.suitHcp[L];
  int r = c.Riskiness3rdSeatCapped();
  const TCall bid = BID(2, L);
  // Fourth seat asks for 9 HCP before anything else is considered, whatever the riskiness.
  if (c.FourthSeat() && hcp < 9) return PASS;
  if (hcp < 3) return PASS;
  // Two five-card suits pass. This also covers a hand with six clubs and five diamonds, which the
  // filter lets in for its diamonds although the longest suit is clubs.
  if (c.OtherSuitAtLeast(5)) return PASS;
  if (!c.Conv().mWeakTwoLengthIsAlwaysSixCards() && c.LL() == 5) {
    // A five-card weak two with a doubleton is only for third seat.
    if (c.SL() == 2 && !c.ThirdSeat()) return PASS;
    // A five-card suit is judged one rung more cautiously, with -2 as the floor. At risk 2 it is
    // judged at 1, so a hand with 3 HCP that would bid on six cards passes on five.
    if (r > -2) --r;
  }
  if (p < 1) return PASS;
  // The boldest rung bids from 3 HCP with a single point in the suit. Below it the hand needs 4
  // HCP and must also pass the lower rungs.
  if (r == 2) return bid;
  if (hcp < 4) return PASS;
  return WeakTwoLowerRungs(c, r, true) ? bid : PASS;
}

// clang-format off
const ChartNode<OpeningCompute> kNodes[] = {
  // name                 kind        test / leaf / call          yes                   no
  {"RootNode",            kDecision,  OneNotrump,                 "1NT",                "CheckFlannery"},
  {"CheckFlannery",       kDecision,  Flannery,                   "2D",                 "CheckGambling"},
  {"CheckGambling",       kDecision,  Gambling3NT<OpeningCompute>, "3NT",                "CheckMiniRoman"},
  {"CheckMiniRoman",      kDecision,  MiniRoman,                  "2D",                 "CheckNamyats"},
  {"OldRoot",             kDecision,  WorthOpening,               "CheckBenjamin",      "Preempt1"},
  {"CheckBenjamin",       kDecision,  BenjaminTest,               "TryGameForce",       "Opening2"},
  {"TryGameForce",        kDecision,  BenjaminGameForce,          "2D",                 "TryStrongTwo"},
  {"TryStrongTwo",        kDecision,  BenjaminStrongTwo,          "2C",                 "Opening3"},
  {"Opening2",            kDecision,  StrongOpening,              "StrongTwo1",         "Opening3"},
  {"StrongTwo1",          kDecision,  LongSuitForStrongTwo,       "StrongTwo3",         "StrongTwo4"},
  {"StrongTwo3",          kLeaf,      StrongTwoInLongSuit},
  {"StrongTwo4",          kDecision,  FourFourFourOne,            "StrongTwo5",         "Opening3"},
  {"StrongTwo5",          kDecision,  SingletonAceOrKing,         "2NT3NT",             "StrongTwo6"},
  {"StrongTwo6",          kLeaf,      StrongThreeSuiter},
  {"Opening3",            kDecision,  NotrumpShapeAnd2NTPoints,   "2NT3NT",             "Opening4"},
  {"2NT3NT",              kLeaf,      TwoOrThreeNotrump},
  {"Opening4",            kDecision,  FourthSeatWeakTwo,          "FourthSeatWeakTwo",  "Opening5"},
  {"FourthSeatWeakTwo",   kLeaf,      TwoInLongSuit},
  {"Opening5",            kDecision,  FiveCardMajor,              "5CardMajor1",        "Minor1"},
  {"5CardMajor1",         kDecision,  BothMajorsFive,             "5CardMajor3",        "5CardMajor2"},
  {"5CardMajor2",         kLeaf,      OneOfLongerMajor},
  {"5CardMajor3",         kDecision,  SpadesFirst,                "1S",                 "5CardMajor4"},
  {"5CardMajor4",         kLeaf,      OneOfLongerMajor},
  {"Minor1",              kDecision,  EqualMinors,                "Minor3",             "Minor2"},
  {"Minor2",              kLeaf,      UnequalMinors},
  {"Minor3",              kDecision,  FourClubs,                  "1D",                 "Minor4"},
  {"Minor4",              kLeaf,      ThreeThreeMinors},
  {"Preempt1",            kDecision,  SevenCardSuit,              "Preempt2",           "WeakTwo1"},
  {"Preempt2",            kDecision,  FourthSeatTest,             "Pass",               "Preempt4"},
  {"Preempt4",            kLeaf,      Preempt},
  {"WeakTwo1",            kDecision,  WeakTwoPossible,            "WeakTwo2",           "Pass"},
  {"WeakTwo2",            kLeaf,      WeakTwo},
  {"1NT",                 kConstant,  ChartBid(1, NOTRUMP)},
  {"2C",                  kConstant,  ChartBid(2, CLUBS)},
  {"2D",                  kConstant,  ChartBid(2, DIAMONDS)},
  {"3NT",                 kConstant,  ChartBid(3, NOTRUMP)},
  {"1D",                  kConstant,  ChartBid(1, DIAMONDS)},
  {"1S",                  kConstant,  ChartBid(1, SPADES)},
  {"Pass",                kConstant,  PASS},
};
// clang-format on
constexpr auto kNamyatsRows = NamyatsFragment<OpeningCompute>("OldRoot");

// ---------------------------------------------------------------------------------------------
// Interpretation of the opening calls

// The strong opening's routes through the tree's test (Opening2) beyond the first reading: 9
// playing tricks from 19 total points, 23 total points on any shape, and from 22 total points (21
// with strong two-bids, or on a six-card minor) a five-card major or a six-card minor with 5 HCP
// in it. The strong two-bid in s reads them in s; the strong 2C in any suit.
void AddStrongTwoRoutes(CEngineCallInfo& rec, const CMeaning& base, int s, int tpFloor) {
  // Each route starts from its own copy of base and is added as a further alternative, so the
  // limits of one do not tighten another. The caller must have set the first reading already.
  CMeaning tricks = base, big = base;
  AtLeast(tricks.m_PTx2, 18);
  AtLeast(tricks.m_TP, 19);
  rec.mOr(tricks);
  AtLeast(big.m_TP, 23);
  rec.mOr(big);
  for (int t = CLUBS; t <= SPADES; ++t) {
    // A negative s means any suit and adds four alternatives; otherwise the loop adds the one for
    // s.
    if (s >= 0 && t != s) continue;
    CMeaning suit = base;
    LengthAtLeast(suit, t, t >= HEARTS ? 5 : 6);
    SuitHcpAtLeast(suit, t, 5);
    // tpFloor applies to the majors alone. The minors keep 21 in both kinds of system, as
    // StrongOpening does, but with six cards instead of five.
    AtLeast(suit.m_TP, t >= HEARTS ? tpFloor : 21);
    rec.mOr(suit);
  }
}

// The hands a Pass rules out: those that would have opened.
void ExcludeOpeningHands(const OpeningView& c, CEngineCallInfo& rec) {
  // Entries go to the second list, which holds hands the call denies. Each entry must stay inside
  // what the compute tree really opens; if it is too wide, the Pass would deny hands that do pass.
  const sBiddingConventions& cv = c.Conv();
  const bool weakTwos = cv.mTwoLevelOpeningsIsWeakTwos();
  if (weakTwos || cv.mTwoLevelOpeningsIsBenjamin()) {
    // When 2D is conventional a six-card diamond suit cannot open a weak two, so a Pass says
    // nothing about it and the loops start at hearts.
    const int from = cv.mTwoDiamondOpeningIsConventional() ? HEARTS : DIAMONDS;
    for (int s = from; s <= SPADES; ++s) {
      CMeaning m;
      AtLeast(m.m_TP, 5);
      AtLeast(m.m_HCP, 4);
      Length(m, s, 6, 6);
      HonoursAtLeast(m, s, 2);
      SuitHcpAtLeast(m, s, c.weVul ? 5 : 3);
      rec.mAddToSecondList(m);
    }
    if (FiveCardWeakTwos(c)) {
      for (int s = from; s <= SPADES; ++s) {
        CMeaning m;
        AtLeast(m.m_TP, 5);
        AtLeast(m.m_HCP, 4);
        Length(m, s, 5, 5);
        HonoursAtLeast(m, s, 2);
        // The five-card entry asks for more in the suit than the six-card one: 5 HCP instead of 3,
        // or 6 instead of 5 when vulnerable.
        SuitHcpAtLeast(m, s, c.weVul ? 6 : 5);
        rec.mAddToSecondList(m);
      }
    }
  }
  // The preempt passes with five cards in another suit, below the boldest rung with four cards in
  // the other major, and with 7 HCP outside the suit (5 from the middle rung down, 6 with an
  // outside ace): those hands are not denied. The outside points are held by two entries, a weak
  // hand (the suit's fewest HCP and the rest) and a good suit (5 HCP in it and the rest).
  const int risk = c.Riskiness3rdSeatCapped();
  const int outside = risk >= 1 ? 6 : 4;
  auto preemptShape = [&](CMeaning& m, int s) {
    AtMost(m.m_HCP, 11);
    OtherSuitsAtMost(m, s, 4);
    if (risk < 2) OtherMajorsAtMost(m, s, 3);
  };
  // The entry is taken by value, so both versions grow from the caller's description without
  // changing it.
  auto addPreempt = [&](CMeaning m, int s) {
    preemptShape(m, s);
    // The copy is made before the next line lowers the HCP limit. Made after it, the good suit
    // would inherit the weak hand's limit.
    CMeaning good = m;
    // For the seven-card entry when not vulnerable the suit minimum is 2, so at risk 0 the weak
    // hand is denied up to 6 HCP and the good suit up to 9. At risk 1 the limits are 8 and 11.
    AtMost(m.m_HCP, m.m_SuitHCP[s].min + outside);
    rec.mAddToSecondList(m);
    SuitHcpAtLeast(good, s, 5);
    AtMost(good.m_HCP, 5 + outside);
    rec.mAddToSecondList(good);
  };
  for (int s = CLUBS; s <= SPADES; ++s) {
    CMeaning m;
    AtLeast(m.m_TP, 5);
    AtLeast(m.m_HCP, 4);
    Length(m, s, 7, 7);
    SuitHcpAtLeast(m, s, 2);
    if (c.weVul) {
      HonoursAtLeast(m, s, 2);
      SuitHcpAtLeast(m, s, 3);
    }
    addPreempt(m, s);
  }
  // The hands every rung opens: 13 HCP, and from the middle rung on 14 total points (12 HCP with
  // them at the cautious one).
  const int r = c.openingRisk;
  // Uses openingRisk, the scale of the one-level strength test, and not the capped riskiness that
  // governs the preempts above. Mixing them up would deny the wrong hands.
  auto openingValues = [&](CMeaning& m) {
    if (r >= 0) {
      AtLeast(m.m_TP, 14);
    } else {
      AtLeast(m.m_TP, r == -1 ? 14 : 13);
      AtLeast(m.m_HCP, r == -1 ? 12 : 13);
    }
  };
  // Six cards with a short suit open only on the opening values (no preempt holds six cards):
  // below them the hand passes.
  auto sixWithShortness = [&](int longSuit) {
    // One entry is added for each suit that may be short, three in all, since shortness in one
    // suit or another cannot be stated in a single entry.
    for (int s = CLUBS; s <= SPADES; ++s) {
      if (s == longSuit) continue;
      CMeaning m;
      AtLeast(m.m_TP, 5);
      AtLeast(m.m_HCP, 4);
      openingValues(m);
      Length(m, longSuit, 6, 6);
      HonoursAtLeast(m, longSuit, 3);
      SuitHcpAtLeast(m, longSuit, 5);
      LengthAtMost(m, s, 1);
      rec.mAddToSecondList(m);
    }
  };
  sixWithShortness(CLUBS);
  if (!cv.mTwoDiamondOpeningIsConventional()) sixWithShortness(DIAMONDS);
  for (int s = CLUBS; s <= SPADES; ++s) {
    CMeaning m;
    AtLeast(m.m_TP, 5);
    AtLeast(m.m_HCP, 3);
    // Eight cards need less than seven: 3 HCP and one point in the suit. The weak version is then
    // capped at 5 HCP at risk 0 and at 7 from risk 1.
    LengthAtLeast(m, s, 8);
    SuitHcpAtLeast(m, s, 1);
    addPreempt(m, s);
  }
  // A five-card major opens in third seat from 11 HCP; elsewhere 12 HCP open it only with 14 total
  // points (or a good suit), and the most cautious rung asks for 13 HCP.
  for (int s = HEARTS; s <= SPADES; ++s) {
    CMeaning m;
    LengthAtLeast(m, s, 5);
    if (c.ThirdSeat() && r >= -1) {
      AtLeast(m.m_HCP, 11);
      AtLeast(m.m_TP, 12);
    } else {
      AtLeast(m.m_HCP, r == -2 ? 13 : 12);
      AtLeast(m.m_TP, 14);
    }
    rec.mAddToSecondList(m);
  }
  const int lo = cv.mOneNTMinHCP();
  // A Pass already shows at most 12 HCP, so a notrump range that starts higher needs no entry.
  // With a minimum of 12 the balanced hands from 12 to 14 are denied.
  if (lo <= 12) {
    CMeaning m;
    for (int s = CLUBS; s <= SPADES; ++s) Length(m, s, 2, 5);
    if (!cv.mAllowFiveCardMajor1NTIsOn()) {
      LengthAtMost(m, HEARTS, 4);
      LengthAtMost(m, SPADES, 4);
    }
    Between(m.m_HCP, lo, lo + 2);
    rec.mAddToSecondList(m);
  }
  // The last entry has no shape at all: opening values deny the Pass by themselves.
  CMeaning values;
  openingValues(values);
  rec.mAddToSecondList(values);
}

// Gives the strength common to the alternatives of a one-level opening; the caller adds the
// lengths. A seat of 2 or more is third or fourth seat, where a major has the lower HCP floor.
CMeaning OneLevelBase(const OpeningView& c, int s) {
  CMeaning m;
  Shown(m, s);
  if (c.seat >= 2 && s >= HEARTS) {
    Between(m.m_HCP, 10, 21);
    AtLeast(m.m_TP, 11);
  } else if (c.seat >= 2) {
    Between(m.m_HCP, 12, 21);
    AtLeast(m.m_TP, 12);
  } else {
    Between(m.m_HCP, 11, 21);
    AtLeast(m.m_TP, 13);
  }
  // From the middle rung on the strength test also opens 14 total points on a long suit (9 HCP
  // with seven cards), 12 HCP or 12 total points with good suits, and in third or fourth seat 10
  // HCP with a good suit or a five-card major; the bold rungs add the rule of twenty.
  if (c.openingRisk >= 0) {
    // The minimum can only go down. In first seat at risk 1 the floors go from 11 HCP and 13 total
    // points to 8 and 12; a third-seat major at risk 0 goes from 10 and 11 to 9 and 10.
    m.m_HCP.min = std::min(m.m_HCP.min, c.openingRisk >= 1 ? 8 : 9);
    m.m_TP.min = std::min(m.m_TP.min, c.seat >= 2 ? 10 : 12);
  }
  return m;
}

CMeaning NotrumpRange(const OpeningView& c) {
  CMeaning m;
  Between(m.m_HCP, c.Conv().mOneNTMinHCP(), c.Conv().mOneNTMaxHCP());
  return m;
}

// The notrump hands that a one-level minor opening rules out.
void ExcludeNotrumpForMinor(const OpeningView& c, CEngineCallInfo& rec, int minor) {
  // OneNotrump is tested before the suit openings, so a balanced hand in range would have opened
  // 1NT. The first entry is the 5-3-3-2 with the five cards in the minor, the second the shapes
  // without a five-card suit.
  CMeaning five = NotrumpRange(c);
  Length(five, minor, 5, 5);
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != minor) Length(five, s, 2, 3);
  rec.mAddToSecondList(five);
  CMeaning flat = NotrumpRange(c);
  for (int s = CLUBS; s <= SPADES; ++s) Length(flat, s, 2, 4);
  rec.mAddToSecondList(flat);
  if (c.Conv().mAllowFiveFourTwoTwoNTIsOn()) {
    for (int four = CLUBS; four <= SPADES; ++four) {
      if (four == minor) continue;
      CMeaning m = NotrumpRange(c);
      // The wide range is set for the four suits first and the exact lengths of the two long suits
      // after it. In the other order the loop would overwrite them.
      for (int s = CLUBS; s <= SPADES; ++s) Length(m, s, 2, 4);
      Length(m, minor, 5, 5);
      Length(m, four, 4, 4);
      rec.mAddToSecondList(m);
    }
  }
}

void ExcludeNotrumpForMajor(const OpeningView& c, CEngineCallInfo& rec, int major) {
  // Without the agreement OneNotrump refuses a five-card major, so a major opening denies no
  // notrump hand and nothing is added.
  if (!c.Conv().mAllowFiveCardMajor1NTIsOn()) return;
  CMeaning m = NotrumpRange(c);
  Length(m, major, 5, 5);
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != major) Length(m, s, 2, 3);
  rec.mAddToSecondList(m);
}

// Each case splits the opening into alternatives by length, starting from the same strength. The
// splits mirror the leaves UnequalMinors, ThreeThreeMinors and SpadesFirst and must follow them
// when they change.
void InterpretOneLevel(const OpeningView& c, int s, CEngineCallInfo& rec) {
  const bool shortClub = c.Conv().mMinorSuitOpeningsIsShortClub();
  CMeaning a = OneLevelBase(c, s), b = OneLevelBase(c, s);
  switch (s) {
    case CLUBS: {
      CMeaning d = OneLevelBase(c, s);
      Length(a, CLUBS, 5, 5);
      LengthAtMost(a, DIAMONDS, 4);
      LengthAtMost(a, HEARTS, 4);
      LengthAtMost(a, SPADES, 4);
      LengthAtLeast(b, CLUBS, 6);
      if (shortClub) {
        Length(d, CLUBS, 2, 4);
        rec.m_Announcement = 3;
      } else {
        Length(d, CLUBS, 3, 4);
      }
      LengthAtMost(d, DIAMONDS, c.styleA ? 3 : 4);
      LengthAtMost(d, HEARTS, 4);
      LengthAtMost(d, SPADES, 4);
      SetAlternatives(rec, a, b, d);
      ExcludeNotrumpForMinor(c, rec, CLUBS);
      return;
    }
    case DIAMONDS: {
      CMeaning d = OneLevelBase(c, s), e = OneLevelBase(c, s);
      LengthAtLeast(a, DIAMONDS, 6);
      Length(b, DIAMONDS, 5, 5);
      LengthAtMost(b, CLUBS, 5);
      LengthAtMost(b, HEARTS, 4);
      LengthAtMost(b, SPADES, 4);
      Length(d, DIAMONDS, 4, 4);
      LengthAtMost(d, CLUBS, 4);
      LengthAtMost(d, HEARTS, 4);
      LengthAtMost(d, SPADES, 4);
      SetAlternatives(rec, a, b, d);
      // Five clubs and four diamonds with no major open 1D below 16 total points.
      CMeaning f = OneLevelBase(c, s);
      Length(f, DIAMONDS, 4, 4);
      Length(f, CLUBS, 5, 5);
      LengthAtMost(f, HEARTS, 3);
      LengthAtMost(f, SPADES, 3);
      AtMost(f.m_TP, 15);
      rec.mOr(f);
      // Three diamonds open 1D only without the short club, either from 3-3 in the minors with the
      // better diamonds or with two clubs.
      if (!shortClub) {
        Length(e, DIAMONDS, 3, 3);
        LengthAtMost(e, CLUBS, 3);
        LengthAtMost(e, HEARTS, 4);
        LengthAtMost(e, SPADES, 4);
        rec.mOr(e);
      }
      ExcludeNotrumpForMinor(c, rec, DIAMONDS);
      return;
    }
    case HEARTS:
      // A five-card major is opened before a longer minor.
      Length(a, HEARTS, 5, 5);
      // With five cards in both majors the tree opens 1S, so five hearts deny five spades here.
      LengthAtMost(a, SPADES, 4);
      LengthAtLeast(b, HEARTS, 6);
      SetAlternatives(rec, a, b);
      ExcludeNotrumpForMajor(c, rec, HEARTS);
      return;
    default: {
      CMeaning d = OneLevelBase(c, s);
      Length(a, SPADES, 5, 5);
      LengthAtMost(a, HEARTS, 5);
      LengthAtLeast(b, SPADES, 6);
      // The counterpart of SpadesFirst: five spades with longer hearts, up to 16 total points.
      AtMost(d.m_TP, 16);
      Length(d, SPADES, 5, 5);
      LengthAtLeast(d, HEARTS, 6);
      SetAlternatives(rec, a, b, d);
      ExcludeNotrumpForMajor(c, rec, SPADES);
      return;
    }
  }
}

// The weak two-bids of style A: one description whose demands grow as the riskiness falls.
CMeaning WeakTwoStyleA(const OpeningView& c, int s) {
  const sBiddingConventions& cv = c.Conv();
  CMeaning m;
  Shown(m, s);
  if (cv.mWeakTwoLengthIsAlwaysSixCards())
    Length(m, s, 6, 6);
  else if (cv.mWeakTwoLengthIsAlwaysFiveCards())
    Length(m, s, 5, 6);
  else if (cv.mWeakTwoLengthIsFiveCardsInThirdSeat())
    Length(m, s, c.ThirdSeat() ? 5 : 6, 6);
  AddWeakTwoBase(m, c, s);
  AtMost(m.m_TP, 12);
  return m;
}

// The weak two-bids of style B: a six-card description, with a five-card one before it and a
// seven-card one after it where the agreements and the riskiness allow them.
void WeakTwoStyleB(const OpeningView& c, int s, CEngineCallInfo& rec) {
  const sBiddingConventions& cv = c.Conv();
  CMeaning main;
  Shown(main, s);
  Between(main.m_HCP, 4, 11);
  if (cv.mWeakTwoDeniesFourCardMajorIsOn()) OtherMajorsAtMost(main, s, 3);
  bool haveFive = false;
  CMeaning five;
  if (FiveCardWeakTwos(c)) {
    // Copied before main gets its six-card length, so the five-card version shares the HCP range
    // and the denial of another major, and then raises its own floor to 6 HCP.
    five = main;
    Length(five, s, 5, 5);
    HonoursAtLeast(five, s, 3);
    SuitHcpAtLeast(five, s, 6);
    AtMost(five.m_TP, 13);
    AtLeast(five.m_HCP, 6);
    haveFive = true;
  }
  Length(main, s, 6, 6);
  AtMost(main.m_TP, 13);
  // The result is empty when no seven-card weak two belongs to this riskiness, and then nothing is
  // added at the end.
  const std::optional<CMeaning> seven = ApplyStyleBWeakTwoRungs(main, s, c.RiskinessByVulnerability());
  if (cv.mPreemptLengthIsAlwaysSixCards() || (cv.mPreemptLengthIsSixCardsInMinor() && s == DIAMONDS))
    AtMost(main.m_PTx2, 10);
  if (haveFive)
    SetAlternatives(rec, five, main);
  else
    rec.mSetMeaning(main);
  if (seven) rec.mOr(*seven);
}

CMeaning PreemptStyleA(const OpeningView& c, int s) {
  CMeaning m;
  Shown(m, s);
  Length(m, s, 7, 7);
  SuitHcpAtLeast(m, s, 1);
  HonoursAtLeast(m, s, 1);
  Between(m.m_HCP, 3, 10);
  AtMost(m.m_TP, 12);
  const int r = c.Riskiness3rdSeatCapped();
  // The boldest rung returns before the other majors are limited, so its preempt may hold a
  // four-card major. The rungs below deny one.
  if (r == 2) {
    if (c.Unfavourable()) {
      HonoursAtLeast(m, s, 2);
      SuitHcpAtLeast(m, s, 3);
    }
    return m;
  }
  OtherMajorsAtMost(m, s, 3);
  switch (r) {
    case 1:
      if (!c.Favourable()) {
        HonoursAtLeast(m, s, 2);
        SuitHcpAtLeast(m, s, 3);
      }
      break;
    case 0:
      AtLeast(m.m_HCP, 4);
      HonoursAtLeast(m, s, 2);
      SuitHcpAtLeast(m, s, 3);
      break;
    // This rung grades the suit by vulnerability: two honours and 3 HCP when favourable, three and
    // 5 at equal, three and 6 otherwise.
    case -1:
      AtLeast(m.m_HCP, 5);
      if (c.Favourable()) {
        HonoursAtLeast(m, s, 2);
        SuitHcpAtLeast(m, s, 3);
      } else if (c.Equal()) {
        HonoursAtLeast(m, s, 3);
        SuitHcpAtLeast(m, s, 5);
      } else {
        HonoursAtLeast(m, s, 3);
        SuitHcpAtLeast(m, s, 6);
      }
      break;
    default:
      AtLeast(m.m_HCP, 5);
      HonoursAtLeast(m, s, 3);
      SuitHcpAtLeast(m, s, c.Favourable() ? 5 : 6);
      break;
  }
  return m;
}

// Reads a call back into the hands it shows. The branches run from special meanings to natural
// ones and return at once, so a new convention must be placed ahead of the natural reading it
// replaces.
CEngineCallInfo InterpretOpening(OpeningContext& c, const TCall& call) {
  const sBiddingConventions& cv = c.Conv();
  CEngineCallInfo rec;
  rec.m_Call = call;
  if (call == PASS) {
    // The strength test passes 12 HCP without 14 total points or a good suit, and the most
    // cautious rung any hand below 13 HCP.
    CMeaning m;
    AtMost(m.m_HCP, 12);
    if (c.openingRisk >= 0) AtMost(m.m_TP, 13);
    rec.mSetMeaning(m);
    ExcludeOpeningHands(c, rec);
    return rec;
  }
  rec.m_EngineCode = 1;
  const int level = BID_LEVEL(call), s = BID_STRAIN(call);
  const int nt1lo = cv.mOneNTMinHCP(), nt1hi = cv.mOneNTMaxHCP();
  const int nt2lo = cv.mTwoNTMinHCP(), nt2hi = cv.mTwoNTMaxHCP();
  const bool weakTwos = cv.mTwoLevelOpeningsIsWeakTwos(), benjamin = cv.mTwoLevelOpeningsIsBenjamin();

  if (level == 1 && s == NOTRUMP) {
    rec.m_Announcement = 1;
    CMeaning m = OneNotrumpDescription(cv, cv.mOneNTWithSixCardMinorIsOn() ? 6 : 5);
    // Total points may run one above the HCP maximum, which leaves room for a point of length: a
    // range of 15 to 17 is read as 15 to 18.
    Between(m.m_TP, nt1lo, nt1hi + 1);
    rec.mSetMeaning(m);
    return rec;
  }
  if (level == 1) {
    InterpretOneLevel(c, s, rec);
    return rec;
  }
  if (level == 2) {
    CMeaning m;
    // The artificial 2D bids are read before the system's own two-bids, which would otherwise
    // describe them as weak, strong or game forcing.
    if (s == DIAMONDS && cv.mArtificialTwoLevelOpeningsIsFlanneryConvention()) {
      SetFlannery2D(rec);
      return rec;
    }
    if (s == DIAMONDS && cv.mArtificialTwoLevelOpeningsIsMiniRoman()) {
      SetMiniRoman2D(rec);
      return rec;
    }
    // 2NT has to be handled before the Benjamin branch, whose last case would treat any strain
    // other than the minors as a weak major.
    if (s == NOTRUMP) {
      for (int t = CLUBS; t <= SPADES; ++t) Length(m, t, 2, 5);
      Between(m.m_HCP, nt2lo, nt2hi);
      Between(m.m_TP, nt2lo, nt2hi + 1);
      Shown(m, NOTRUMP);
      rec.mSetMeaning(m);
      return rec;
    }
    if (benjamin) {
      Shown(m, s);
      if (s == CLUBS) {
        rec.m_Forcing = true;
        rec.m_Alert = true;
        rec.m_Description = 2;
        Between(m.m_TP, 20, 23);
      } else if (s == DIAMONDS) {
        rec.m_GameForcing = true;
        rec.m_Alert = true;
        rec.m_Description = 2;
        AtLeast(m.m_PTx2, 18);
        AtLeast(m.m_TP, 23);
      } else {
        rec.m_Description = 42;
        // Fourth seat shows 9 to 13 HCP and 11 to 15 total points, the other seats 5 to 13 and 7
        // to 15.
        const int lo = c.FourthSeat() ? 9 : 5;
        Between(m.m_HCP, lo, 13);
        Between(m.m_TP, lo + 2, 15);
        LengthAtLeast(m, s, 6);
      }
      rec.mSetMeaning(m);
      return rec;
    }
    if (weakTwos && s == CLUBS) {
      SetStrongTwoClubWithWeakTwos(rec, cv);
      // An empty base with no fixed suit is passed, since 2C says nothing about which suit is
      // long.
      AddStrongTwoRoutes(rec, CMeaning(), -1, 22);
      return rec;
    }
    if (weakTwos) {
      rec.m_Description = 42;
      if (c.FourthSeat()) {
        rec.mSetMeaning(FourthSeatWeakTwoDescription(s));
      } else if (c.styleA) {
        rec.mSetMeaning(WeakTwoStyleA(c, s));
      } else {
        WeakTwoStyleB(c, s, rec);
      }
      return rec;
    }
    rec.m_GameForcing = true;
    rec.m_Alert = true;
    rec.m_Description = 43;
    Shown(m, s);
    LengthAtLeast(m, s, 5);
    // The copy holds the suit and its five cards but not the floors below. Taken after them, the
    // route with nine tricks and 19 total points would be held to 21.
    CMeaning base = m;
    AtLeast(m.m_PTx2, 16);
    AtLeast(m.m_TP, 21);
    rec.mSetMeaning(m);
    AddStrongTwoRoutes(rec, base, s, 21);
    return rec;
  }
  if (level == 3) {
    if (s == NOTRUMP && cv.mGambling3NTIsOn()) {
      rec.m_EngineCode = 126;
      rec.m_Description = 1;
      rec.m_Alert = true;
      AddGamblingMinors(rec, 8, 17, 8);
      return rec;
    }
    if (s == NOTRUMP) {
      CMeaning m;
      Shown(m, NOTRUMP);
      AtLeast(m.m_HCP, 25);
      for (int t = CLUBS; t <= SPADES; ++t) Length(m, t, 2, 5);
      rec.mSetMeaning(m);
      return rec;
    }
    if (c.styleA)
      rec.mSetMeaning(PreemptStyleA(c, s));
    else
      SetPreemptByRiskiness(rec, c, s);
    return rec;
  }
  if (level == 4) {
    const bool namyats = cv.mNamyatsBidsIsOn();
    // 4NT is kept out of the Namyats reading and falls through to its own branch.
    if (namyats && s != NOTRUMP) {
      SetNamyatsFourLevel(rec, s);
      return rec;
    }
    if (s == NOTRUMP) {
      SetFourNotrumpOpening(rec);
      rec.m_Description = 27;
      return rec;
    }
    rec.mSetMeaning(FourLevelPreempt(c, s));
    return rec;
  }
  if (level == 5) {
    rec.mSetMeaning(FiveLevelOpening(c, s));
    return rec;
  }
  rec.mSetMeaning(SlamLevelOpening(c, s, level));
  return rec;
}

bool Applies(OpeningContext& c) {
  if (!c.mNobodyHasBid()) return false;
  const sBiddingConventions& cv = c.mOurCard();
  return cv.mBiddingSystemIsStandardAmerican() || cv.mBiddingSystemIsTwoOverOne() || cv.mBiddingSystemIsMoscito() ||
         cv.mBiddingSystemIsSayc();
}

}  // namespace
}  // namespace openings

namespace {
// The graph is built on the first call and kept. The names in one table may point into the other:
// CheckMiniRoman leads to the Namyats rows, which hand control back at OldRoot.
const ChartGraph<OpeningCompute>& Graph() {
  static const ChartGraph<OpeningCompute> graph("Opening", {openings::kNodes, openings::kNamyatsRows});
  return graph;
}
}  // namespace

const std::vector<ChartNodeShape>& OpeningChartShapes() { return Graph().mShapes(); }

void RegisterOpeningChart() {
  // The definition is static, so it is still there after this function returns and whenever the
  // registered chart is used.
  static const ChartDefinition<OpeningContext, OpeningCompute> chart{"Opening", openings::Applies,
                                                                     openings::InterpretOpening, Graph()};
  RegisterChart(chart);
}
