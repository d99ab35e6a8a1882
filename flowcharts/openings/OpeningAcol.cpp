// The opening chart of Acol: the tests and leaves of its compute tree, the node table that joins
// them, and the meaning of every opening call.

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

bool OneNotrump(OpeningCompute& c) {
  const sBiddingConventions& cv = c.Conv();
  // The HCP range is strict here: no six-card minor or singleton honour widens it. What remains
  // are shape refusals, with the five-card major checked last.
  if (c.Hcp() < cv.mOneNTMinHCP() || c.Hcp() > cv.mOneNTMaxHCP()) return false;
  if (c.SL() < 2 || c.LL() > 5) return false;
  if (!cv.mAllowFiveFourTwoTwoNTIsOn() && c.Doubletons() >= 2) return false;
  return c.ML() < 5 || cv.mAllowFiveCardMajor1NTIsOn();
}

// Tested directly after 1NT, so balanced hands in this range never reach the strong 2C or the
// one-level openings.
bool TwoNotrump(OpeningCompute& c) {
  const sBiddingConventions& cv = c.Conv();
  if (c.SL() < 2 || c.LL() > 5) return false;
  if (!cv.mAllowFiveFourTwoTwoNTIsOn() && c.Doubletons() >= 2) return false;
  return c.Hcp() >= cv.mTwoNTMinHCP() && c.Hcp() <= cv.mTwoNTMaxHCP();
}

bool ThreeNotrump(OpeningCompute& c) {
  // The gambling bid needs a long minor that holds the whole quality of the hand, so that nothing
  // is left over in the other suits. Without the agreement 3NT is a balanced 25 to 27 HCP.
  if (c.Conv().mGambling3NTIsOn())
    return c.LL() >= 7 && c.L() <= DIAMONDS && c.Hold(c.L()) > 0x1C00 && c.h.quality == c.h.suitQuality[c.L()];
  return c.SL() >= 2 && c.LL() <= 5 && c.Doubletons() < 2 && c.Hcp() >= 25 && c.Hcp() <= 27;
}

// The strong 4-4-4-1 opens 2D before Namyats and the strong two-bids are considered. The range of
// 17 to 24 HCP applies under the multi Roman agreement alone.
bool StrongThreeSuiter(OpeningCompute& c) {
  return c.Conv().mArtificialTwoLevelOpeningsIsMultiRoman() && c.Hcp() >= 17 && c.Hcp() <= 24 && c.LL() == 4 &&
         c.SL() == 1;
}

bool BenjaminWeakMajor(OpeningCompute& c) {
  if (c.L() < HEARTS || c.LL() != 6) return false;
  // Asks for at most 10 HCP and 13 total points, so full openings go on to the stronger Benjamin
  // bids or the one level.
  if (c.Hcp() >= 11 || c.Tp() >= 14) return false;
  return WeakTwoLadder(c, false);
}

// The node before it guarantees exactly six cards in a major, so when hearts are shorter the suit
// is spades.
TCall TwoOfSixCardMajor(OpeningCompute& c) { return c.Len(HEARTS) >= 6 ? BID(2, HEARTS) : BID(2, SPADES); }

// The strong-two test: a long strong suit worth eight tricks, a strong two-suiter, or a very
// strong shapely hand.
bool StrongTwo(const OpeningView& c) {
  const int hl = c.Hold(c.L());
  // Stands first so that a hand without a five-card suit cannot come in through the 22 HCP route
  // at the end.
  if (c.LL() <= 4) return false;
  if (c.PtX2() >= 16 && ((c.LL() >= 6 && hl > 0x1E00) || (c.LL() >= 7 && hl > 0x1C00))) return true;
  // The two-suited route has no playing-trick floor; the strong second suit takes its place. The
  // one-suited route above needs eight tricks, which is 16 in doubled tricks.
  if ((hl > 0x1C00 || (c.LL() >= 6 && hl > 0x1300)) && StrongSecondSuit(c)) return true;
  return c.Hcp() >= 22 && c.SL() <= 1;
}

bool BenjaminStrongTwo(OpeningCompute& c) { return StrongTwo(c); }

bool StrongClub(OpeningCompute& c) {
  // The balanced hand is measured in total points here, while TwoNotrump measures HCP. It has
  // already been refused by 1NT, 2NT and 3NT when it arrives.
  if (c.Tp() >= c.Conv().mTwoNTMaxHCP() && c.SL() >= 2 && c.LL() <= 5) return true;
  // Nine playing tricks are not enough by themselves: a quality of at least 4 must lie outside the
  // long suit. Without it the hand goes on to StrongTwoBid.
  return c.PtX2() >= 18 && c.h.quality - c.h.suitQuality[c.L()] >= 4;
}

bool StrongTwoBid(OpeningCompute& c) {
  const sBiddingConventions& cv = c.Conv();
  // When 2D is taken by one of these agreements, strong diamonds cannot be shown at the two level
  // and go to the one-level test.
  if (c.L() == DIAMONDS &&
      (cv.mArtificialTwoLevelOpeningsIsMiniMulti() || cv.mArtificialTwoLevelOpeningsIsMultiRoman() ||
       cv.mArtificialTwoLevelOpeningsIsMiniRoman() || cv.mArtificialTwoLevelOpeningsIsFlanneryConvention()))
    return false;
  // Clubs qualify under the multi agreement alone, because the leaf that follows has no natural
  // bid for them and sends them through 2D.
  if (c.L() == CLUBS && !cv.mArtificialTwoLevelOpeningsIsMulti()) return false;
  return StrongTwo(c);
}

// Clubs go through 2D when 2D is not otherwise taken.
TCall StrongTwoInLongSuit(OpeningCompute& c) { return c.L() == CLUBS ? BID(2, DIAMONDS) : BID(2, c.L()); }

// Follows the same steps as the strength test of the other opening chart up to the rule of twenty,
// but counts bare honours by its own rule. A no leads to the preempts, the weak multi and the weak
// twos.
bool OneLevelStrength(OpeningCompute& c) {
  const int o = c.openingRisk;
  if (const std::optional<bool> settled = OpeningStrengthFirstSteps(c)) return *settled;
  if (ShapelyLightOpening(c)) return true;
  if (o == 0) return false;
  // Rule of twenty; a bare honour other than the ace is not counted.
  const int points = RuleOfTwentyPointsBareAceOnly(c);
  const auto [first, second] = TwoLongestSuits(c);
  if (points + c.Len(first) + c.Len(second) < 20) return false;
  // Risk 1 also wants a five-card first suit and refuses clubs with diamonds; a bolder rung opens
  // on the count of twenty alone.
  if (o == 1) return !((first == CLUBS && second == DIAMONDS) || c.Len(first) <= 4);
  return true;
}

TCall OneOfSuit(OpeningCompute& c) {
  int equal = 0;
  // Counts the suits that tie with the longest one. None means that suit is opened, one means a
  // choice between two, and two ties leave 4-4-4-1 as the only possible shape.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != c.L() && c.Len(s) == c.LL()) ++equal;
  if (equal == 0) return BID(1, c.L());
  if (equal == 1) {
    // Two five-card majors open 1S, two four-card majors 1H. Both tests must precede the next one,
    // which opens whichever major L() gives.
    if (c.Len(HEARTS) >= 5 && c.Len(SPADES) >= 5) return BID(1, SPADES);
    if (c.Len(HEARTS) == 4 && c.Len(SPADES) == 4) return BID(1, HEARTS);
    if (c.L() >= HEARTS) return BID(1, c.L());
    return BID(1, DIAMONDS);
  }
  // 4-4-4-1: the suit below the singleton, hearts with a singleton club.
  if (c.SS() == CLUBS) return BID(1, HEARTS);
  // A singleton club has been dealt with before, since there is no suit below it to bid. A
  // singleton spade opens 1H, a singleton heart 1D and a singleton diamond 1C.
  return BID(1, c.SS() - 1);
}

// The preempt level from the playing tricks less two (three when unfavourable), held to the
// three to five levels as the suit allows.
TCall PreemptByTricks(OpeningCompute& c) {
  const int L = c.L(), t = c.PtX2() / 2;
  // The halving drops a half trick. A value of 15 gives seven tricks and the five level, or the
  // four level when unfavourable; a value of 9 gives four tricks and level two, which the next
  // line raises to three.
  int level = c.Unfavourable() ? t - 3 : t - 2;
  if (level == 2) level = 3;
  if (level > 5) level = 5;
  if (level == 5 && L >= HEARTS) level = 4;
  // A minor does not stay at the four level. It falls back to three with seven cards or at most
  // six tricks in the suit, goes to five with nine cards, and with eight goes to five unless
  // vulnerable.
  if (level == 4 && L <= DIAMONDS) {
    if (c.LL() <= 7 || c.h.suitPtX2[L] <= 12)
      level = 3;
    else if (c.LL() >= 9)
      level = 5;
    else
      level = c.weVul ? 3 : 5;
  }
  const int p = c.h.suitHcp[L];
  // Too few tricks show up here as a level below three. With three tricks the level is 1 and the
  // hand passes, whatever its length.
  if (c.Hcp() > 10 || level < 3) return PASS;
  if (c.OtherSuitAtLeast(5) || c.Hcp() - p >= 7 || p == 0) return PASS;
  return PreemptRiskLadder(c) ? BID(level, L) : PASS;
}

bool WeakMulti(OpeningCompute& c) {
  if (!c.Conv().mArtificialTwoLevelOpeningsIsAnyMulti() || c.ML() < 6 || c.Hcp() < 5) return false;
  if (c.FourthSeat() && c.Hcp() < 9) return false;
  // Third and fourth seat skip the checks on the side suits; six cards in a major and the HCP
  // floor are enough there.
  if (c.seat >= 2) return true;
  // First or second seat: no second suit and little outside the major.
  int controls = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (s == c.L()) continue;
    if (c.Len(s) >= 5 || (s >= HEARTS && c.Len(s) == 4)) return false;
    if (c.Hold(s) & ACE) controls += 2;
    if (c.Hold(s) & KING) controls += 1;
  }
  // One outside ace, an ace's worth in two kings, or less is accepted. An ace and a king make 3
  // and refuse the hand.
  return controls < 3;
}

// clang-format off
const ChartNode<OpeningCompute> kNodes[] = {
  // name                 kind        test / leaf / call          yes                   no
  {"RootNode",            kDecision,  OneNotrump,                 "1NT",                "Try2NT"},
  {"Try2NT",              kDecision,  TwoNotrump,                 "2NT",                "Try3NT"},
  {"Try3NT",              kDecision,  ThreeNotrump,               "3NT",                "CheckRomanMulti2D"},
  {"CheckRomanMulti2D",   kDecision,  StrongThreeSuiter,          "2D",                 "CheckNamyats"},
  {"CheckBenjamin",       kDecision,  BenjaminTest,               "Try2H2S",            "CheckWeakTwos"},
  {"Try2H2S",             kDecision,  BenjaminWeakMajor,          "Open2H2S",           "TryGameForce"},
  {"Open2H2S",            kLeaf,      TwoOfSixCardMajor},
  {"TryGameForce",        kDecision,  BenjaminGameForce,          "2D",                 "TryStrongTwo"},
  {"TryStrongTwo",        kDecision,  BenjaminStrongTwo,          "2C",                 "Try1OfSuit"},
  {"Try2C",               kDecision,  StrongClub,                 "2C",                 "Try2D2H2S"},
  {"Try2D2H2S",           kDecision,  StrongTwoBid,               "Open2D2H2S",         "Try1OfSuit"},
  {"Open2D2H2S",          kLeaf,      StrongTwoInLongSuit},
  {"Try1OfSuit",          kDecision,  OneLevelStrength,           "Open1OfSuit",        "TryPreemptive"},
  {"Open1OfSuit",         kLeaf,      OneOfSuit},
  {"TryPreemptive",       kDecision,  SevenCardSuit,              "Preempt2",           "TryWeakMulti"},
  {"TryWeakMulti",        kDecision,  WeakMulti,                  "2D",                 "TryWeakTwo"},
  {"1NT",                 kConstant,  ChartBid(1, NOTRUMP)},
  {"2NT",                 kConstant,  ChartBid(2, NOTRUMP)},
  {"3NT",                 kConstant,  ChartBid(3, NOTRUMP)},
  {"2D",                  kConstant,  ChartBid(2, DIAMONDS)},
  {"2C",                  kConstant,  ChartBid(2, CLUBS)},
  {"Pass",                kConstant,  PASS},
};
// clang-format on
constexpr auto kNamyatsRows = NamyatsFragment<OpeningCompute>("CheckBenjamin");
// The two names are rows of kNodes where this fragment hands control back. They must match those
// rows exactly, or the joined graph has no node to go to.
constexpr auto kWeakTwoSystemRows = WeakTwoSystemFragment<OpeningCompute>("Try2C", "Try1OfSuit");
// The fragment supplies the seven-card branch; PreemptByTricks is given to it as the leaf that
// picks the level.
constexpr auto kPreemptRows = SevenCardPreemptFragment<OpeningCompute>(PreemptByTricks);
constexpr auto kLastChanceRows = WeakTwoLastChanceFragment<OpeningCompute>();

// ---------------------------------------------------------------------------------------------
// Interpretation of the opening calls

void BenjaminWeakTwoStyleB(const OpeningView& c, int s, CEngineCallInfo& rec) {
  CMeaning main;
  Shown(main, s);
  Length(main, s, 6, 6);
  Between(main.m_HCP, 5, 11);
  if (c.Conv().mWeakTwoDeniesFourCardMajorIsOn()) OtherMajorsAtMost(main, s, 3);
  bool haveFive = false;
  CMeaning five;
  if (FiveCardWeakTwos(c)) {
    five = main;
    Length(five, s, 5, 5);
    HonoursAtLeast(five, s, 3);
    SuitHcpAtLeast(five, s, 6);
    // The five-card version gets its own total points, starting at 6. Main receives its floor of 7
    // after the copy, so the two do not affect each other.
    Between(five.m_TP, 6, 13);
    haveFive = true;
  }
  Between(main.m_TP, 7, 13);
  const std::optional<CMeaning> seven = ApplyStyleBWeakTwoRungs(main, s, c.RiskinessByVulnerability());
  if (haveFive)
    SetAlternatives(rec, five, main);
  else
    rec.mSetMeaning(main);
  if (seven) rec.mOr(*seven);
}

// The preempt description of a three-, four- or five-level suit opening.
CMeaning PreemptDescription(const OpeningView& c, int s, int level) {
  CMeaning m;
  Shown(m, s);
  AtMost(m.m_HCP, 10);
  LengthAtLeast(m, s, 7);
  int pt, tp;
  if (c.FourthSeat()) {
    // Fourth seat asks for nine playing tricks at the three level, 18 when doubled, and one more
    // trick for each level above.
    pt = 2 * level + 12;
    tp = 3 * level + 4;
  } else if (c.weVul) {
    pt = PreemptPlayingTricksFloor(c, level);
    tp = 3 * level + 1;
  } else {
    pt = PreemptPlayingTricksFloor(c, level);
    tp = 3 * level - 2;
  }
  AtLeast(m.m_PTx2, pt);
  // The total points are held to 10 so that they do not outgrow a hand of at most 10 HCP. Only the
  // three level when not vulnerable stays below that, at 7.
  AtLeast(m.m_TP, std::min(tp, 10));
  return m;
}

// The tests run from artificial calls to natural ones, and each branch returns. Later branches
// rely on this: the plain 2C branch, for example, is reached only without weak twos.
CEngineCallInfo InterpretOpening(OpeningContext& c, const TCall& call) {
  const sBiddingConventions& cv = c.Conv();
  CEngineCallInfo rec;
  rec.m_Call = call;
  CMeaning m;
  if (call == PASS) {
    // The strength test passes 12 HCP without 14 total points or a good suit, and the most
    // cautious rungs any hand below 13 HCP.
    AtMost(m.m_HCP, 12);
    if (c.openingRisk >= 0) AtMost(m.m_TP, 13);
    rec.mSetMeaning(m);
    return rec;
  }
  rec.m_EngineCode = 1;
  const int level = BID_LEVEL(call), s = BID_STRAIN(call);
  const bool weakTwos = cv.mTwoLevelOpeningsIsWeakTwos(), benjamin = cv.mTwoLevelOpeningsIsBenjamin();
  const int nt2max = cv.mTwoNTMaxHCP();

  if (call == BID(2, DIAMONDS) && cv.mArtificialTwoLevelOpeningsIsFlanneryConvention()) {
    SetFlannery2D(rec);
    return rec;
  }
  if (call == BID(2, DIAMONDS) && cv.mArtificialTwoLevelOpeningsIsMiniRoman()) {
    SetMiniRoman2D(rec);
    return rec;
  }
  if (level == 2 && s != NOTRUMP && weakTwos) {
    if (s == CLUBS)
      SetStrongTwoClubWithWeakTwos(rec, cv);
    else
      SetWeakTwoWithWeakTwos(c, s, rec);
    return rec;
  }
  if (call == BID(2, DIAMONDS) && cv.mArtificialTwoLevelOpeningsIsAnyMulti()) {
    rec.m_Alert = true;
    // The floors match WeakMulti: 5 HCP, or 9 in fourth seat, with total points two higher. The
    // mini multi is capped at 11 HCP, while the other forms stay open at the top.
    const int h = c.FourthSeat() ? 9 : 5;
    if (cv.mArtificialTwoLevelOpeningsIsMulti()) {
      rec.m_Description = 90;
      AtLeast(m.m_HCP, h);
      AtLeast(m.m_TP, h + 2);
    } else if (cv.mArtificialTwoLevelOpeningsIsMiniMulti()) {
      rec.m_Description = 91;
      Between(m.m_HCP, h, 11);
      Between(m.m_TP, h + 2, 13);
    } else {
      rec.m_Description = 92;
      AtLeast(m.m_HCP, h);
      AtLeast(m.m_TP, h + 2);
    }
    rec.mSetMeaning(m);
    return rec;
  }
  if (call == BID(1, NOTRUMP)) {
    rec.m_Announcement = 1;
    rec.mSetMeaning(OneNotrumpDescription(cv, 5));
    return rec;
  }
  if (level == 1) {
    Shown(m, s);
    // Four cards are certain because OneOfSuit opens one of the longest suits, and thirteen cards
    // cannot be dealt without a four-card suit.
    LengthAtLeast(m, s, 4);
    // Read from the lightest hand the strength test opens at the partnership's rung: 12 HCP (11 in
    // third seat with a five-card major) below the middle rung; from it on 14 total points on a
    // long suit, 12 total points with good suits and 10 HCP in third seat; the bold rungs add the
    // rule of twenty.
    const int o = c.openingRisk;
    // In first seat at risk -1 the floors are 12 HCP and 13 total points. In third seat at risk 0
    // they are 9 and 10, and at risk 1 the HCP floor drops to 8.
    const int hcpFloor = o >= 1 ? 8 : o == 0 ? 9 : c.ThirdSeat() ? 11 : 12;
    const int tpFloor = o >= 0 ? (c.seat >= 2 ? 10 : 12) : c.seat >= 2 ? 12 : 13;
    Between(m.m_HCP, hcpFloor, 21);
    AtLeast(m.m_TP, tpFloor);
    rec.mSetMeaning(m);
    return rec;
  }
  if (call == BID(2, NOTRUMP)) {
    Shown(m, NOTRUMP);
    Between(m.m_HCP, cv.mTwoNTMinHCP(), nt2max);
    for (int t = CLUBS; t <= SPADES; ++t) Length(m, t, 2, 5);
    // Lengths of two to five would still admit 5-4-2-2, which TwoNotrump refuses without the
    // agreement, so the balanced mark is added.
    if (!cv.mAllowFiveFourTwoTwoNTIsOn()) m.m_Balanced = 1;
    rec.mSetMeaning(m);
    return rec;
  }
  if (call == BID(3, NOTRUMP)) {
    if (cv.mGambling3NTIsOn()) {
      rec.m_Alert = true;
      rec.m_Description = 1;
      AddGamblingMinors(rec, 9, 19, 9);
      return rec;
    }
    Shown(m, NOTRUMP);
    Between(m.m_HCP, 25, 27);
    for (int t = CLUBS; t <= SPADES; ++t) Length(m, t, 2, 5);
    rec.mSetMeaning(m);
    return rec;
  }
  if (call == BID(2, CLUBS)) {
    rec.m_Description = 2;
    if (benjamin) {
      // Benjamin uses 2C for a hand below the game force, which goes through 2D. In the other case
      // 2C is itself game forcing, with nine tricks and 23 total points.
      rec.m_Forcing = true;
      rec.m_Alert = true;
      Between(m.m_TP, 20, 23);
    } else {
      rec.m_GameForcing = true;
      AtLeast(m.m_PTx2, 18);
      AtLeast(m.m_TP, 23);
    }
    rec.mSetMeaning(m);
    return rec;
  }
  if (level == 2) {
    if (benjamin && s == DIAMONDS) {
      SetBenjaminTwoDiamonds(rec);
      return rec;
    }
    if (benjamin) {
      rec.m_Description = 42;
      if (c.FourthSeat()) {
        m = FourthSeatWeakTwoDescription(s);
        OtherSuitsAtMost(m, s, 3);
        rec.mSetMeaning(m);
      } else if (c.styleA) {
        Shown(m, s);
        Length(m, s, 6, 6);
        AddWeakTwoBase(m, c, s);
        // The lower limit is taken from the HCP minimum, so AddWeakTwoBase must have run first.
        Between(m.m_TP, m.m_HCP.min + 2, 12);
        rec.mSetMeaning(m);
      } else {
        BenjaminWeakTwoStyleB(c, s, rec);
      }
      return rec;
    }
    // What is left at the two level is the natural strong two: a five-card suit, eight playing
    // tricks and 21 total points.
    rec.m_GameForcing = true;
    rec.m_Alert = true;
    rec.m_Description = 3;
    Shown(m, s);
    AtLeast(m.m_PTx2, 16);
    AtLeast(m.m_TP, 21);
    LengthAtLeast(m, s, 5);
    rec.mSetMeaning(m);
    return rec;
  }
  if (call == BID(4, NOTRUMP)) {
    // Read before the four-level branches below, which do not look at the strain and would take
    // 4NT for a suit.
    SetFourNotrumpOpening(rec);
    return rec;
  }
  if (call == BID(5, NOTRUMP)) {
    Shown(m, NOTRUMP);
    rec.mSetMeaning(m);
    return rec;
  }
  if (level == 3 && !c.styleA) {
    SetPreemptByRiskiness(rec, c, s);
    return rec;
  }
  if (level == 4 && cv.mNamyatsBidsIsOn()) {
    SetNamyatsFourLevel(rec, s);
    return rec;
  }
  // Three-level bids arrive here in style A, four-level bids without Namyats. Five of a major is
  // left to the last branch, as PreemptByTricks stops at four in the majors.
  if (level == 3 || level == 4 || (level == 5 && s <= DIAMONDS)) {
    rec.mSetMeaning(PreemptDescription(c, s, level));
    return rec;
  }
  rec.mSetMeaning(SlamLevelOpening(c, s, level));
  return rec;
}

bool Applies(OpeningContext& c) { return c.mNobodyHasBid() && c.mOurCard().mBiddingSystemIsAcol(); }

}  // namespace
}  // namespace openings

namespace {
const ChartGraph<OpeningCompute>& Graph() {
  // Joins five tables into one graph on the first call. Rows may name nodes of any of them:
  // CheckWeakTwos, Preempt2 and TryWeakTwo, for example, are used in kNodes but defined in the
  // fragments.
  static const ChartGraph<OpeningCompute> graph(
      "AOpening", {openings::kNodes, openings::kNamyatsRows, openings::kWeakTwoSystemRows, openings::kPreemptRows,
                   openings::kLastChanceRows});
  return graph;
}
}  // namespace

const std::vector<ChartNodeShape>& OpeningAcolChartShapes() { return Graph().mShapes(); }

void RegisterOpeningAcolChart() {
  // Applies and InterpretOpening are this chart's own versions, and Graph() is the one that
  // OpeningAcolChartShapes reports, so the listed shapes are those of the tree in use.
  static const ChartDefinition<OpeningContext, OpeningCompute> chart{"AOpening", openings::Applies,
                                                                     openings::InterpretOpening, Graph()};
  RegisterChart(chart);
}
