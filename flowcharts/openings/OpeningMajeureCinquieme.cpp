// The opening chart of La Majeure Cinquième (five-card majors): the tests and leaves of its
// compute tree, the node table that joins them, and the meaning of every opening call.

#include <algorithm>

#include "bidding/EngineCallInfo.h"
#include "flowcharts/openings/OpeningCharts.h"
#include "flowcharts/openings/OpeningFragments.h"
#include "flowcharts/openings/OpeningMeanings.h"
#include "flowcharts/openings/OpeningRules.h"
#include "profile/BiddingConventions.h"

namespace {
// The compute context of this chart adds the bonus points of the notrump tests.
struct MajeureCompute : OpeningCompute {
  using OpeningCompute::OpeningCompute;
  void mInitComputeContext();
};
}  // namespace

namespace openings {
namespace {

// ---------------------------------------------------------------------------------------------
// Compute tree: tests and leaves

int NtPoints(MajeureCompute& c) { return c.Hcp() + c.bonusPoints; }

// Intermediates (J-10, or Q-10) in several suits and a strong five-card minor make a notrump
// hand worth more than its high cards.
void CountBonusPoints(MajeureCompute& c) {
  // A suit counts at most once: J-10 is looked for first and Q-10 only when that fails, so Q-J-10
  // still adds one.
  int withTens = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    const int h = c.Hold(s);
    if ((h & JACK) && (h & TEN))
      ++withTens;
    else if ((h & QUEEN) && (h & TEN))
      ++withTens;
  }
  // Four such suits give two points, two or three give one, a single one gives nothing. The minors
  // below add to this: J-10 in two suits and a five-card minor with A-K turn 14 high-card points
  // into 16.
  c.bonusPoints = withTens == 4 ? 2 : (withTens >= 2 ? 1 : 0);
  for (int s = CLUBS; s <= DIAMONDS; ++s)
    if (c.Len(s) >= 5 && c.h.suitHcp[s] >= 6) ++c.bonusPoints;
}

// The length of the longest suit less the greatest length among the other three.
int Gap(MajeureCompute& c) {
  // Only the suit returned by L() is left out, so a second suit of equal length still counts:
  // 5-5-2-1 has a gap of 0, 6-3-2-2 a gap of 3.
  int other = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != c.L()) other = std::max(other, c.Len(s));
  return c.LL() - other;
}

// Both honours must be held; the mask is compared with the full pair because a plain non-zero test
// would accept either one.
bool AceKingOfLongSuit(MajeureCompute& c) { return (c.Hold(c.L()) & (ACE | KING)) == (ACE | KING); }

bool OneNotrump(MajeureCompute& c) {
  const sBiddingConventions& cv = c.Conv();
  // No singleton and no six-card suit leaves 4-3-3-3, 4-4-3-2, 5-3-3-2 and 5-4-2-2. The last is
  // the one shape of these with two doubletons, which is how the convention test below singles it
  // out.
  if (c.SL() < 2 || c.LL() > 5) return false;
  if (c.ML() >= 5 && !cv.mAllowFiveCardMajor1NTIsOn()) return false;
  if (!cv.mAllowFiveFourTwoTwoNTIsOn() && c.Doubletons() >= 2) return false;
  // Both limits are read against the points with the bonus, so a bonus can lift a hand into the
  // range or out at its top. A hand that leaves at the top goes on to Try2NT.
  return NtPoints(c) >= cv.mOneNTMinHCP() && NtPoints(c) <= cv.mOneNTMaxHCP();
}

bool TwoNotrump(MajeureCompute& c) {
  const sBiddingConventions& cv = c.Conv();
  // A five-card major is refused here whatever the setting that admits one to 1NT; the 2NT
  // description in InterpretOpening limits the majors to four cards likewise.
  if (c.SL() < 2 || c.LL() > 5 || c.ML() > 4) return false;
  if (!cv.mAllowFiveFourTwoTwoNTIsOn() && c.Doubletons() >= 2) return false;
  return NtPoints(c) >= cv.mTwoNTMinHCP() && NtPoints(c) <= cv.mTwoNTMaxHCP();
}

// Always played in this system: a solid minor and nothing outside.
bool Gambling3NT(MajeureCompute& c) {
  if (c.LL() < 7 || c.L() > DIAMONDS) return false;
  const int h = c.Hold(c.L());
  // The holding is compared as a number, so higher honours outweigh any lower cards. Between the
  // two thresholds the suit needs an eighth card; from the upper one seven are enough.
  if (h < 0x1C00) return false;
  if (h < 0x1E00 && c.LL() < 8) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != c.L() && c.h.suitQuality[s] != 0) return false;
  return true;
}

bool BenjaminWeakMajor(MajeureCompute& c) {
  // BenjaminWeakTwoStyleA reads the call with this same capped riskiness, so a change of rung here
  // has to be matched there.
  const int r = c.Riskiness3rdSeatCapped();
  const int L = c.L(), p = c.h.suitHcp[L], hcp = c.Hcp();
  if (L < HEARTS || c.LL() != 6) return false;
  if (hcp >= 11 || c.Tp() >= 14) return false;
  // Together with the limit above, this leaves a fourth-seat hand just 9 or 10 high-card points.
  if (c.FourthSeat() && hcp < 9) return false;
  if (hcp < 4) return false;
  if (c.OtherSuitAtLeast(5) || c.OtherMajorAtLeast(4) || p == 0) return false;
  // The boldest rung accepts before the five-point test, so a hand of exactly 4 points opens at
  // rung 2 alone. The description keeps the same split between 4 and 5.
  if (r == 2) return true;
  if (hcp < 5) return false;
  return WeakTwoLowerRungs(c, r, false);
}

// Reached through BenjaminWeakMajor, which has made sure that the longest suit is a six-card major
// and that no other suit has five cards. Looking at the hearts is therefore enough to tell the two
// majors apart.
TCall TwoOfSixCardMajor(MajeureCompute& c) { return c.Len(HEARTS) == 6 ? BID(2, HEARTS) : BID(2, SPADES); }

// Asked before BenjaminStrongTwo, so the hands that reach the strong two have at most 23 points by
// either count.
bool BenjaminGameForceByPoints(MajeureCompute& c) { return c.Hcp() >= 24 || c.Tp() >= 24; }

bool BenjaminStrongTwo(MajeureCompute& c) {
  // One-suited hands come first: 20 total points do with a six-card suit holding 6 points, while a
  // five-card suit needs A-K, 22 total points and 20 in high cards. A 5-3-3-2 hand has a gap of 2
  // and can qualify.
  if (Gap(c) >= 2) {
    if (c.Tp() >= 20 && c.LL() >= 6 && c.h.suitHcp[c.L()] >= 6) return true;
    if (c.Tp() >= 22 && c.Hcp() >= 20 && c.LL() >= 5 && AceKingOfLongSuit(c)) return true;
  }
  // What is left are balanced hands too strong for 2NT. With a 2NT maximum of 21 these are 22 and
  // 23 points, bonus included; 5-4-2-2 is out here whatever the convention says.
  if (c.SL() < 2 || c.LL() > 5 || c.ML() > 4) return false;
  if (c.Doubletons() >= 2) return false;
  return NtPoints(c) > c.Conv().mTwoNTMaxHCP() && NtPoints(c) <= 23;
}

bool StrongClub(MajeureCompute& c) { return c.Tp() >= 24 || c.Hcp() >= 23; }

bool StrongTwoBid(MajeureCompute& c) {
  // With this convention on, a hand with long diamonds gets no strong two and goes on to
  // Try4OfMajor.
  if (c.Conv().mArtificialTwoLevelOpeningsIsMiniMulti() && c.L() == DIAMONDS) return false;
  // Clubs are left out because 2C is the artificial strong opening, so a strong club one-suiter
  // below StrongClub's limits has to find its opening further down the chart.
  if (c.L() == CLUBS || Gap(c) < 2) return false;
  if (c.Tp() >= 20 && c.LL() >= 6 && c.h.suitHcp[c.L()] >= 6) return true;
  return c.Tp() >= 22 && c.Hcp() >= 20 && c.LL() >= 5 && AceKingOfLongSuit(c);
}

bool FourOfMajor(MajeureCompute& c) {
  // With Namyats on, solid majors have already been tried at CheckNamyats, and this chart then
  // makes no natural four-level opening.
  if (c.Conv().mNamyatsBidsIsOn()) return false;
  if (c.ML() < 7) return false;
  // With seven or more of the thirteen cards in one major no other suit can be as long, so L() is
  // that major from here on.
  const int L = c.L(), p = c.h.suitHcp[L];
  // Taking the suit's own high-card and distribution points away leaves what the hand holds
  // elsewhere: 15 total with 7 and 3 in the suit leaves 5, which passes, while 9 is too much for a
  // preempt.
  if (c.Tp() - p - c.h.suitDist[L] >= 9) return false;
  // An eight-card suit passes with 7 points of its own. With 5 or 6 it needs the ten or K-Q-J, so
  // K-Q without the ten fails.
  if (c.LL() >= 8) {
    if (p < 5) return false;
    if (p >= 7) return true;
    if (c.Hold(L) & TEN) return true;
    return (c.Hold(L) & (KING | QUEEN | JACK)) == (KING | QUEEN | JACK);
  }
  // A seven-card suit must hold all ten high-card points, that is A-K-Q-J.
  return p >= 10;
}

TCall FourInLongSuit(MajeureCompute& c) { return BID(4, c.L()); }

bool ThreeLevelPreempt(MajeureCompute& c) {
  const int p = c.h.suitHcp[c.L()], hcp = c.Hcp();
  if (hcp >= 10 || c.Tp() >= 15) return false;
  // At most 6 points may lie outside the long suit, and the suit itself must have some. A hand
  // refused here is still tried as a one-level opening at Try1OfSuit.
  if (c.OtherSuitAtLeast(5) || hcp - p >= 7 || p == 0) return false;
  return PreemptRiskLadder(c);
}

TCall ThreeInLongSuit(MajeureCompute& c) { return BID(3, c.L()); }

bool OneLevelStrength(MajeureCompute& c) {
  const int o = c.openingRisk;
  const int hcp = c.Hcp();
  // The first steps shared with other charts may settle the question either way. An empty result
  // means undecided, and then the tests below apply in order.
  if (const std::optional<bool> settled = OpeningStrengthFirstSteps(c)) return *settled;
  if (hcp >= 12) {
    int count = 0;
    for (int s = CLUBS; s <= SPADES; ++s) {
      const int h = c.Hold(s);
      if (c.Len(s) >= 5 && h >= 0x800) return true;
      // Stricter than CountBonusPoints: J-10 is enough here too, but Q-10 counts only with the
      // nine beside it.
      if ((h & JACK) && (h & TEN))
        ++count;
      else if ((h & QUEEN) && (h & TEN) && (h & NINE))
        ++count;
    }
    if (count >= 2) return true;
    // Seven or eight cards in the majors, no five-card suit and a doubleton minor: 4-4 in the
    // majors with 3-2 in the minors, or 4-3 in the majors with 4-2.
    if (c.LL() == 4 && c.Len(HEARTS) + c.Len(SPADES) >= 7 && (c.Len(CLUBS) == 2 || c.Len(DIAMONDS) == 2)) return true;
  }
  // Stands ahead of the risk tests, so an 11-point hand with a five-card major opens in third seat
  // even where a cautious style would stop below.
  if (c.ThirdSeat() && hcp >= 11 && c.ML() >= 5) return true;
  if (o == 0) return false;
  if (ShapelyLightOpening(c)) return true;
  if (o == 1) return false;
  // Rule of twenty; a bare honour other than the ace is not counted.
  const int points = RuleOfTwentyPointsBareAceOnly(c);
  const auto [first, second] = TwoLongestSuits(c);
  // Ten points with 5-5 or eleven with 5-4 reach twenty. Twelve with 4-4 do too, but the last line
  // still turns them down for want of a five-card suit.
  if (points + c.Len(first) + c.Len(second) < 20) return false;
  if (first == CLUBS && second == DIAMONDS) return false;
  return c.Len(first) >= 5;
}

TCall OneOfSuit(MajeureCompute& c) {
  const int cl = c.Len(CLUBS), di = c.Len(DIAMONDS);
  const int majors = (c.Len(HEARTS) >= 5 ? 1 : 0) + (c.Len(SPADES) >= 5 ? 1 : 0);
  if (majors == 0) {
    // The longer minor is bid. With equal length 3-3 opens 1C, while 4-4 and 5-5 open 1D;
    // SetFiveCardMajorOneLevel describes the minors by the same split.
    if (di > cl) return BID(1, DIAMONDS);
    if (cl > di) return BID(1, CLUBS);
    return cl == 3 ? BID(1, CLUBS) : BID(1, DIAMONDS);
  }
  if (majors == 1) {
    // A longer minor goes before the five-card major only with 18 total points, enough to show
    // both suits later. Five hearts and six clubs open 1H with 15 points and 1C with 18.
    if (c.Tp() >= 18) {
      if (cl > c.ML()) return BID(1, CLUBS);
      if (di > c.ML()) return BID(1, DIAMONDS);
    }
    if (c.Tp() >= 20 && cl == c.Len(SPADES) && cl >= 5 && c.h.suitHcp[CLUBS] >= 7) return BID(1, CLUBS);
    return c.Len(HEARTS) >= 5 ? BID(1, HEARTS) : BID(1, SPADES);
  }
  // With 5-5 the spades are bid first; hearts need to be strictly longer, as in 5-6.
  return c.Len(SPADES) >= c.Len(HEARTS) ? BID(1, SPADES) : BID(1, HEARTS);
}

// clang-format off
const ChartNode<MajeureCompute> kNodes[] = {
  // name                 kind        test / leaf / call          yes                   no
  {"RootNode",            kDecision,  OneNotrump,                 "1NT",                "Try2NT"},
  {"Try2NT",              kDecision,  TwoNotrump,                 "2NT",                "Try3NT"},
  {"Try3NT",              kDecision,  Gambling3NT,                "3NT",                "CheckNamyats"},
  {"CheckBenjamin",       kDecision,  BenjaminTest,               "Try2H2S",            "CheckWeakTwos"},
  {"Try2H2S",             kDecision,  BenjaminWeakMajor,          "Open2H2S",           "TryGameForce"},
  {"Open2H2S",            kLeaf,      TwoOfSixCardMajor},
  {"TryGameForce",        kDecision,  BenjaminGameForceByPoints,  "2D",                 "TryStrongTwo"},
  {"TryStrongTwo",        kDecision,  BenjaminStrongTwo,          "2C",                 "Try4OfMajor"},
  {"Try2C",               kDecision,  StrongClub,                 "2C",                 "Try2D2H2S"},
  {"Try2D2H2S",           kDecision,  StrongTwoBid,               "Open2D2H2S",         "Try4OfMajor"},
  {"Open2D2H2S",          kLeaf,      TwoInLongSuit},
  {"Try4OfMajor",         kDecision,  FourOfMajor,                "Open4H4S",           "TryPreempt"},
  {"Open4H4S",            kLeaf,      FourInLongSuit},
  {"TryPreempt",          kDecision,  SevenCardSuit,              "Preempt2",           "Try1OfSuit"},
  {"Preempt2",            kDecision,  ThreeLevelPreempt,          "DoPreempt",          "Try1OfSuit"},
  {"DoPreempt",           kLeaf,      ThreeInLongSuit},
  {"Try1OfSuit",          kDecision,  OneLevelStrength,           "Open1OfSuit",        "TryWeakTwo"},
  {"Open1OfSuit",         kLeaf,      OneOfSuit},
  {"1NT",                 kConstant,  ChartBid(1, NOTRUMP)},
  {"2NT",                 kConstant,  ChartBid(2, NOTRUMP)},
  {"3NT",                 kConstant,  ChartBid(3, NOTRUMP)},
  {"2C",                  kConstant,  ChartBid(2, CLUBS)},
  {"2D",                  kConstant,  ChartBid(2, DIAMONDS)},
  {"Pass",                kConstant,  PASS},
};
// clang-format on
constexpr auto kNamyatsRows = NamyatsFragment<MajeureCompute>("CheckBenjamin");
// The two exits differ on purpose: without weak twos the strong openings are still to be tried at
// Try2C, whereas a hand that has been through the weak-two tests has already had its 2C question
// and skips to Try4OfMajor.
constexpr auto kWeakTwoSystemRows = WeakTwoSystemFragment<MajeureCompute>("Try2C", "Try4OfMajor");
// Entered from Try1OfSuit when the hand lacks one-level strength. Its "Pass" exit is the constant
// row in kNodes, so that row must keep its name.
constexpr auto kLastChanceRows = WeakTwoLastChanceFragment<MajeureCompute>();

// ---------------------------------------------------------------------------------------------
// Interpretation of the opening calls

// Benjamin's weak 2H and 2S read in the first style: one description.
CMeaning BenjaminWeakTwoStyleA(const OpeningView& c, int s) {
  const int r = c.Riskiness3rdSeatCapped();
  CMeaning m;
  Shown(m, s);
  Length(m, s, 6, 6);
  OtherSuitsAtMost(m, s, 4);
  OtherMajorsAtMost(m, s, 3);
  SuitHcpAtLeast(m, s, 1);
  HonoursAtLeast(m, s, 1);
  ApplyWeakTwoLadder(m, c, s, r);
  // The weak major asks five points at every rung below the boldest, whatever the ladder says.
  Between(m.m_HCP, r == 2 ? 4 : 5, 10);
  // The floor of total points follows the high-card floor just set: 6 at the boldest rung, 7 at
  // the others.
  Between(m.m_TP, m.m_HCP.min + 2, 12);
  return m;
}

// Benjamin's weak 2H and 2S read in the second style: seven, five (where played) and six cards.
void BenjaminWeakTwoStyleB(const OpeningView& c, int s, CEngineCallInfo& rec) {
  CMeaning common;
  Shown(common, s);
  Between(common.m_HCP, 5, 11);
  if (c.Conv().mWeakTwoDeniesFourCardMajorIsOn()) OtherMajorsAtMost(common, s, 3);
  // Each alternative starts as a copy of the common part, so a limit meant for all of them has to
  // be set before this point.
  CMeaning seven = common;
  Length(seven, s, 7, 7);
  Between(seven.m_Honours[s], 1, 3);
  Between(seven.m_SuitHCP[s], 1, 3);
  Between(seven.m_TP, 7, 13);
  rec.mSetMeaning(seven);
  if (FiveCardWeakTwos(c)) {
    CMeaning five = common;
    Length(five, s, 5, 5);
    HonoursAtLeast(five, s, 3);
    SuitHcpAtLeast(five, s, 6);
    Between(five.m_TP, 6, 13);
    rec.mOr(five);
  }
  CMeaning six = common;
  Length(six, s, 6, 6);
  Between(six.m_TP, 7, 13);
  // This rung goes by vulnerability alone, unlike the first style, which uses the third-seat
  // riskiness.
  ApplySixCardWeakTwoRung(six, s, c.RiskinessByVulnerability());
  rec.mOr(six);
}

CMeaning PreemptTableC(const OpeningView& c, int s) {
  CMeaning m;
  Shown(m, s);
  LengthAtLeast(m, s, 7);
  // Playing tricks are stored doubled: 13 stands for six and a half, 10 for five, 9 for four and a
  // half. Minors depend on our own vulnerability only; majors get a lighter row when it is
  // favourable.
  if (s <= DIAMONDS && c.weVul) {
    Between(m.m_HCP, 8, 10);
    Between(m.m_TP, 13, 14);
    AtLeast(m.m_PTx2, 13);
  } else if (s <= DIAMONDS) {
    Between(m.m_HCP, 5, 10);
    Between(m.m_TP, 10, 14);
    AtLeast(m.m_PTx2, 10);
  } else if (c.Favourable()) {
    Between(m.m_HCP, 4, 10);
    Between(m.m_TP, 9, 14);
    AtLeast(m.m_PTx2, 9);
  } else {
    Between(m.m_HCP, 5, 10);
    Between(m.m_TP, 10, 14);
    AtLeast(m.m_PTx2, 10);
  }
  return m;
}

// Turns an opening call back into a description, the reverse of the chart's walk. The first branch
// that matches returns, so order matters: conventional 2D openings come before the weak twos, and
// Namyats before the natural four of a major.
CEngineCallInfo InterpretOpening(OpeningContext& c, const TCall& call) {
  const sBiddingConventions& cv = c.Conv();
  CEngineCallInfo rec;
  rec.m_Call = call;
  CMeaning m;
  if (call == PASS) {
    // The strength test passes 12 HCP without a good suit or two good holdings, and below the
    // bold rungs 13 total points too; a cautious opener passes 12 HCP whatever its total points.
    if (c.openingRisk >= 0) AtMost(m.m_TP, 13);
    AtMost(m.m_HCP, 12);
    rec.mSetMeaning(m);
    return rec;
  }
  rec.m_EngineCode = 1;
  const int level = BID_LEVEL(call), s = BID_STRAIN(call);
  const bool weakTwos = cv.mTwoLevelOpeningsIsWeakTwos(), benjamin = cv.mTwoLevelOpeningsIsBenjamin();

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
  if (level == 1 && s == NOTRUMP) {
    rec.mSetMeaning(OneNotrumpDescription(cv, 5));
    return rec;
  }
  if (level == 1) {
    // Read from the lightest hand the strength test opens at the partnership's rung: 13 HCP always,
    // 12 with a good suit or 14 total points, 11 with a five-card major in third seat, and from the
    // middle rung on any 14 total points, the shapely light openings and the rule of twenty.
    const int o = c.openingRisk;
    // A cautious opener in third seat is read from 11 high-card and 12 total points, in other
    // seats from 12 and 13. From rung 1 the floors are 8 and 12 in every seat.
    const int hcpFloor = o >= 1 ? 8 : o == 0 ? 10 : c.ThirdSeat() ? 11 : 12;
    const int tpFloor = o >= 1 || c.ThirdSeat() ? 12 : 13;
    Shown(m, s);
    Between(m.m_HCP, hcpFloor, 22);
    Between(m.m_TP, tpFloor, 23);
    SetFiveCardMajorOneLevel(rec, m, s);
    return rec;
  }
  if (call == BID(2, NOTRUMP)) {
    Shown(m, NOTRUMP);
    if (benjamin)
      Between(m.m_HCP, 20, 21);
    else
      Between(m.m_HCP, cv.mTwoNTMinHCP(), cv.mTwoNTMaxHCP());
    Length(m, CLUBS, 2, 5);
    Length(m, DIAMONDS, 2, 5);
    Length(m, HEARTS, 2, 4);
    Length(m, SPADES, 2, 4);
    if (!cv.mAllowFiveFourTwoTwoNTIsOn()) m.m_Balanced = 1;
    rec.mSetMeaning(m);
    return rec;
  }
  if (call == BID(3, NOTRUMP)) {
    rec.m_EngineCode = 126;
    rec.m_Description = 1;
    rec.m_Alert = true;
    AddGamblingMinors(rec, 8, 17, 8);
    return rec;
  }
  // Weak twos and 2NT have returned above, so what remains is a suit bid in Benjamin or in strong
  // twos.
  if (level == 2) {
    if (s == CLUBS) {
      rec.m_Description = 2;
      if (benjamin) {
        rec.m_Forcing = true;
        rec.m_Alert = true;
        // The range stops at 23 because BenjaminGameForceByPoints sends hands of 24 to 2D.
        Between(m.m_TP, 20, 23);
      } else {
        rec.m_GameForcing = true;
        AtLeast(m.m_HCP, 23);
        AtLeast(m.m_TP, 24);
      }
      rec.mSetMeaning(m);
      return rec;
    }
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
        rec.mSetMeaning(BenjaminWeakTwoStyleA(c, s));
      } else {
        BenjaminWeakTwoStyleB(c, s, rec);
      }
      return rec;
    }
    // Natural strong two: forcing but not to game, unlike 2C above.
    rec.m_Description = 3;
    rec.m_Forcing = true;
    rec.m_Alert = true;
    Shown(m, s);
    LengthAtLeast(m, s, 5);
    Between(m.m_TP, 20, 23);
    rec.mSetMeaning(m);
    return rec;
  }
  if (call == BID(4, NOTRUMP)) {
    SetFourNotrumpOpening(rec);
    return rec;
  }
  if (call == BID(5, NOTRUMP)) {
    Shown(m, NOTRUMP);
    rec.mSetMeaning(m);
    return rec;
  }
  if (level == 4 && cv.mNamyatsBidsIsOn()) {
    SetNamyatsFourLevel(rec, s);
    return rec;
  }
  if (level == 4 && s >= HEARTS) {
    Shown(m, s);
    LengthAtLeast(m, s, 7);
    Between(m.m_HCP, 6, 18);
    Between(m.m_TP, 12, 20);
    AtLeast(m.m_PTx2, 14);
    rec.mSetMeaning(m);
    return rec;
  }
  if (level == 3) {
    if (c.styleA)
      rec.mSetMeaning(PreemptTableC(c, s));
    else
      SetPreemptByRiskiness(rec, c, s);
    return rec;
  }
  // Left for the calls no branch above has taken, such as 4C without Namyats or a slam. The trick
  // floor is what the contract needs: 20 half-tricks, or ten tricks, at the four level and 26, all
  // thirteen, at the seven level.
  Shown(m, s);
  if (s != NOTRUMP) LengthAtLeast(m, s, 5);
  AtLeast(m.m_PTx2, 2 * level + 12);
  rec.mSetMeaning(m);
  return rec;
}

bool Applies(OpeningContext& c) { return c.mNobodyHasBid() && c.mOurCard().BiddingSystemIsLaMajeure(); }

}  // namespace
}  // namespace openings

namespace {

// The base set-up has to run first, because the bonus count reads the hand through the context.
void MajeureCompute::mInitComputeContext() {
  OpeningCompute::mInitComputeContext();
  openings::CountBonusPoints(*this);
}

const ChartGraph<MajeureCompute>& Graph() {
  // Built once, on the first call, and then shared by the shape listing and the registration.
  static const ChartGraph<MajeureCompute> graph(
      "LOpening", {openings::kNodes, openings::kNamyatsRows, openings::kWeakTwoSystemRows, openings::kLastChanceRows});
  return graph;
}
}  // namespace

const std::vector<ChartNodeShape>& OpeningMajeureCinquiemeChartShapes() { return Graph().mShapes(); }

void RegisterOpeningMajeureCinquiemeChart() {
  static const ChartDefinition<OpeningContext, MajeureCompute> chart{"LOpening", openings::Applies,
                                                                     openings::InterpretOpening, Graph()};
  RegisterChart(chart);
}
