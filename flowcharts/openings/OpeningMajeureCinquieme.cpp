// The opening chart of La Majeure Cinquième (five-card majors): the tests and leaves of its
// compute tree, the node table that joins them, and the meaning of every opening call.

#include <algorithm>

#include "bidding/EngineCallInfo.h"
#include "flowcharts/openings/OpeningCharts.h"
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

bool WeakTwos(MajeureCompute& c) { return c.Conv().mTwoLevelOpeningsIsWeakTwos(); }
bool Benjamin(MajeureCompute& c) { return c.Conv().mTwoLevelOpeningsIsBenjamin(); }
int NtPoints(MajeureCompute& c) { return c.Hcp() + c.bonusPoints; }

// Intermediates (J-10, or Q-10) in several suits and a strong five-card minor make a notrump
// hand worth more than its high cards.
void CountBonusPoints(MajeureCompute& c) {
  int withTens = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    const int h = c.Hold(s);
    if ((h & JACK) && (h & TEN)) ++withTens;
    else if ((h & QUEEN) && (h & TEN)) ++withTens;
  }
  c.bonusPoints = withTens == 4 ? 2 : (withTens >= 2 ? 1 : 0);
  for (int s = CLUBS; s <= DIAMONDS; ++s)
    if (c.Len(s) >= 5 && c.h.suitHcp[s] >= 6) ++c.bonusPoints;
}

// The length of the longest suit less the greatest length among the other three.
int Gap(MajeureCompute& c) {
  int other = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != c.L()) other = std::max(other, c.Len(s));
  return c.LL() - other;
}

bool AceKingOfLongSuit(MajeureCompute& c) {
  return (c.Hold(c.L()) & (ACE | KING)) == (ACE | KING);
}

bool OneNotrump(MajeureCompute& c) {
  const sBiddingConventions& cv = c.Conv();
  if (c.SL() < 2 || c.LL() > 5) return false;
  if (c.ML() >= 5 && !cv.mAllowFiveCardMajor1NTIsOn()) return false;
  if (!cv.mAllowFiveFourTwoTwoNTIsOn() && c.Doubletons() >= 2) return false;
  return NtPoints(c) >= cv.mOneNTMinHCP() && NtPoints(c) <= cv.mOneNTMaxHCP();
}

bool TwoNotrump(MajeureCompute& c) {
  const sBiddingConventions& cv = c.Conv();
  if (c.SL() < 2 || c.LL() > 5 || c.ML() > 4) return false;
  if (!cv.mAllowFiveFourTwoTwoNTIsOn() && c.Doubletons() >= 2) return false;
  return NtPoints(c) >= cv.mTwoNTMinHCP() && NtPoints(c) <= cv.mTwoNTMaxHCP();
}

// Always played in this system: a solid minor and nothing outside.
bool Gambling3NT(MajeureCompute& c) {
  if (c.LL() < 7 || c.L() > DIAMONDS) return false;
  const int h = c.Hold(c.L());
  if (h < 0x1C00) return false;
  if (h < 0x1E00 && c.LL() < 8) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != c.L() && c.h.suitQuality[s] != 0) return false;
  return true;
}

bool Namyats(MajeureCompute& c) { return IsNamyats(c); }
TCall NamyatsLeaf(MajeureCompute& c) { return NamyatsBid(c); }

bool BenjaminWeakMajor(MajeureCompute& c) {
  const int r = c.Riskiness3rdSeatCapped();
  const int L = c.L(), p = c.h.suitHcp[L], hcp = c.Hcp();
  if (L < HEARTS || c.LL() != 6) return false;
  if (hcp >= 11 || c.Tp() >= 14) return false;
  if (c.FourthSeat() && hcp < 9) return false;
  if (hcp < 4) return false;
  if (c.OtherSuitAtLeast(5) || c.OtherMajorAtLeast(4) || p == 0) return false;
  if (r == 2) return true;
  if (hcp < 5) return false;
  if (r == 1) return WeakTwoRiskOne(c);
  if (hcp - p >= 7) return false;
  if (r == 0) return WeakTwoRiskZero(c);
  if (c.HasVoid() || c.OtherMajorAtLeast(4)) return false;
  if (r == -1) return WeakTwoRiskMinusOne(c);
  return WeakTwoRiskMinusTwo(c);
}

TCall TwoOfSixCardMajor(MajeureCompute& c) {
  return c.Len(HEARTS) == 6 ? BID(2, HEARTS) : BID(2, SPADES);
}

bool BenjaminGameForce(MajeureCompute& c) { return c.Hcp() >= 24 || c.Tp() >= 24; }

bool BenjaminStrongTwo(MajeureCompute& c) {
  if (Gap(c) >= 2) {
    if (c.Tp() >= 20 && c.LL() >= 6 && c.h.suitHcp[c.L()] >= 6) return true;
    if (c.Tp() >= 22 && c.Hcp() >= 20 && c.LL() >= 5 && AceKingOfLongSuit(c)) return true;
  }
  if (c.SL() < 2 || c.LL() > 5 || c.ML() > 4) return false;
  if (c.Doubletons() >= 2) return false;
  return NtPoints(c) > c.Conv().mTwoNTMaxHCP() && NtPoints(c) <= 23;
}

bool WeakTwosTest(MajeureCompute& c) { return WeakTwos(c); }
bool BenjaminTest(MajeureCompute& c) { return Benjamin(c); }

bool StrongClubWithWeakTwos(MajeureCompute& c) {
  const sBiddingConventions& cv = c.Conv();
  const int tp = c.Tp(), pt = c.PtX2(), hl = c.h.suitHcp[c.L()], ptl = c.h.suitPtX2[c.L()];
  if (c.SL() >= 2 && c.LL() <= 5 && c.Hcp() >= cv.mTwoNTMinHCP() && c.Hcp() <= cv.mTwoNTMaxHCP())
    return false;
  if (pt >= 18 && tp >= 19) return true;
  if (tp >= 23) return true;
  if (tp >= 22 && (c.ML() >= 5 || c.LL() >= 6) && hl >= 5 && ptl >= 7) return true;
  return tp >= 21 && c.LL() >= 6 && c.L() <= DIAMONDS && hl >= 5 && ptl >= 7;
}

bool FourthSeatTwoBid(MajeureCompute& c) {
  if (!c.FourthSeat() || c.LL() != 6 || c.L() == CLUBS) return false;
  if (c.L() == DIAMONDS && c.Conv().mArtificialTwoLevelOpeningsIsFlanneryConvention()) return false;
  if (c.Hcp() < 10 || c.Hcp() > 14 || c.Tp() < 12 || c.Tp() > 16) return false;
  return c.TopThree(c.L()) >= 2 && c.h.honours[c.L()] >= 3;
}

TCall TwoInLongSuit(MajeureCompute& c) { return BID(2, c.L()); }
bool Flannery(MajeureCompute& c) { return IsFlannery2D(c); }
bool MiniRoman(MajeureCompute& c) { return IsMiniRoman2D(c); }
bool StrongClub(MajeureCompute& c) { return c.Tp() >= 24 || c.Hcp() >= 23; }

bool StrongTwoBid(MajeureCompute& c) {
  if (c.Conv().mArtificialTwoLevelOpeningsIsMiniMulti() && c.L() == DIAMONDS) return false;
  if (c.L() == CLUBS || Gap(c) < 2) return false;
  if (c.Tp() >= 20 && c.LL() >= 6 && c.h.suitHcp[c.L()] >= 6) return true;
  return c.Tp() >= 22 && c.Hcp() >= 20 && c.LL() >= 5 && AceKingOfLongSuit(c);
}

bool FourOfMajor(MajeureCompute& c) {
  if (c.Conv().mNamyatsBidsIsOn()) return false;
  if (c.ML() < 7) return false;
  const int L = c.L(), p = c.h.suitHcp[L];
  if (c.Tp() - p - c.h.suitDist[L] >= 9) return false;
  if (c.LL() >= 8) {
    if (p < 5) return false;
    if (p >= 7) return true;
    if (c.Hold(L) & TEN) return true;
    return (c.Hold(L) & (KING | QUEEN | JACK)) == (KING | QUEEN | JACK);
  }
  return p >= 10;
}

TCall FourInLongSuit(MajeureCompute& c) { return BID(4, c.L()); }
bool SevenCardSuit(MajeureCompute& c) { return c.LL() >= 7; }

bool ThreeLevelPreempt(MajeureCompute& c) {
  const int p = c.h.suitHcp[c.L()], hcp = c.Hcp();
  if (hcp >= 10 || c.Tp() >= 15) return false;
  if (c.OtherSuitAtLeast(5) || hcp - p >= 7 || p == 0) return false;
  return PreemptRiskLadder(c);
}

TCall ThreeInLongSuit(MajeureCompute& c) { return BID(3, c.L()); }

bool OneLevelStrength(MajeureCompute& c) {
  const int o = c.openingRisk;
  const int hcp = c.Hcp(), tp = c.Tp(), q = c.h.quality;
  const int lo = c.Conv().mOneNTMinHCP();
  if (lo <= 12 && hcp < lo && c.LL() <= 4) return false;
  if (hcp >= 13) return true;
  if (o == -2) return false;
  if (hcp >= 12 && tp >= 14) return true;
  if (c.ThirdSeat() && hcp >= 11 && c.ML() >= 5) return true;
  if (o == -1) return false;
  if (tp >= 14) return true;
  if (hcp >= 12) {
    int count = 0;
    for (int s = CLUBS; s <= SPADES; ++s) {
      const int h = c.Hold(s);
      if (c.Len(s) >= 5 && h >= 0x800) return true;
      if ((h & JACK) && (h & TEN)) ++count;
      else if ((h & QUEEN) && (h & TEN) && (h & NINE)) ++count;
    }
    if (count >= 2) return true;
    if (c.LL() == 4 && c.Len(HEARTS) + c.Len(SPADES) >= 7 &&
        (c.Len(CLUBS) == 2 || c.Len(DIAMONDS) == 2))
      return true;
  }
  if (c.ThirdSeat() && hcp >= 11 && c.ML() >= 5) return true;
  if (o == 0) return false;
  if (q >= 4 && (tp >= 13 || hcp >= 12)) return true;
  if (c.Len(SPADES) >= 5 && c.Len(HEARTS) >= 5 && hcp >= 10) return true;
  if (q >= 4 && tp >= 12 && c.ML() >= 5) return true;
  if (c.ThirdSeat() && hcp >= 10 && (q >= 4 || c.ML() >= 5)) return true;
  if (c.FourthSeat() && c.Len(SPADES) >= 5 && hcp + c.Len(SPADES) >= 15) return true;
  if (o == 1) return false;
  // Rule of twenty; a bare honour other than the ace is not counted.
  int points = hcp;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.Len(s) == 1 && !(c.Hold(s) & ACE)) points -= c.h.suitHcp[s];
    if (c.Len(s) == 2 && c.Hold(s) == (QUEEN | JACK)) --points;
  }
  const auto [first, second] = TwoLongestSuits(c);
  if (points + c.Len(first) + c.Len(second) < 20) return false;
  if (first == CLUBS && second == DIAMONDS) return false;
  return c.Len(first) >= 5;
}

TCall OneOfSuit(MajeureCompute& c) {
  const int cl = c.Len(CLUBS), di = c.Len(DIAMONDS);
  const int majors = (c.Len(HEARTS) >= 5 ? 1 : 0) + (c.Len(SPADES) >= 5 ? 1 : 0);
  if (majors == 0) {
    if (di > cl) return BID(1, DIAMONDS);
    if (cl > di) return BID(1, CLUBS);
    return cl == 3 ? BID(1, CLUBS) : BID(1, DIAMONDS);
  }
  if (majors == 1) {
    if (c.Tp() >= 18) {
      if (cl > c.ML()) return BID(1, CLUBS);
      if (di > c.ML()) return BID(1, DIAMONDS);
    }
    if (c.Tp() >= 20 && cl == c.Len(SPADES) && cl >= 5 && c.h.suitHcp[CLUBS] >= 7) return BID(1, CLUBS);
    return c.Len(HEARTS) >= 5 ? BID(1, HEARTS) : BID(1, SPADES);
  }
  return c.Len(SPADES) >= c.Len(HEARTS) ? BID(1, SPADES) : BID(1, HEARTS);
}

bool WeakTwoSuit(MajeureCompute& c) {
  const sBiddingConventions& cv = c.Conv();
  if (c.Len(DIAMONDS) >= 6 && !cv.mArtificialTwoLevelOpeningsIsFlanneryConvention() &&
      !cv.mArtificialTwoLevelOpeningsIsMiniRoman())
    return true;
  return c.ML() >= 6;
}

TCall WeakTwo(MajeureCompute& c) {
  const int r = c.Riskiness3rdSeatCapped();
  const int L = c.L(), p = c.h.suitHcp[L], hcp = c.Hcp();
  const TCall bid = BID(2, L);
  if (c.FourthSeat() && hcp < 9) return PASS;
  if (hcp < 3) return PASS;
  if (c.OtherSuitAtLeast(5) || p == 0) return PASS;
  if (r == 2) return bid;
  if (hcp < 4) return PASS;
  if (r == 1) return WeakTwoRiskOne(c) ? bid : PASS;
  if (hcp - p >= 7) return PASS;
  if (r == 0) return WeakTwoRiskZero(c) ? bid : PASS;
  if (c.HasVoid() || c.OtherMajorAtLeast(4) || hcp < 5) return PASS;
  if (r == -1) return WeakTwoRiskMinusOne(c) ? bid : PASS;
  return WeakTwoRiskMinusTwo(c) ? bid : PASS;
}

// clang-format off
const ChartNode<MajeureCompute> kNodes[] = {
  // name                 kind        test / leaf / call          yes                   no
  {"RootNode",            kDecision,  OneNotrump,                 "1NT",                "Try2NT"},
  {"Try2NT",              kDecision,  TwoNotrump,                 "2NT",                "Try3NT"},
  {"Try3NT",              kDecision,  Gambling3NT,                "3NT",                "CheckNamyats"},
  {"CheckNamyats",        kDecision,  Namyats,                    "NamyatsBid",         "CheckBenjamin"},
  {"NamyatsBid",          kLeaf,      NamyatsLeaf},
  {"CheckBenjamin",       kDecision,  BenjaminTest,               "Try2H2S",            "CheckWeakTwos"},
  {"Try2H2S",             kDecision,  BenjaminWeakMajor,          "Open2H2S",           "TryGameForce"},
  {"Open2H2S",            kLeaf,      TwoOfSixCardMajor},
  {"TryGameForce",        kDecision,  BenjaminGameForce,          "2D",                 "TryStrongTwo"},
  {"TryStrongTwo",        kDecision,  BenjaminStrongTwo,          "2C",                 "Try4OfMajor"},
  {"CheckWeakTwos",       kDecision,  WeakTwosTest,               "WeakTwos",           "Try2C"},
  {"WeakTwos",            kDecision,  StrongClubWithWeakTwos,     "2C",                 "WeakTwos2"},
  {"WeakTwos2",           kDecision,  FourthSeatTwoBid,           "FourthSeatWeakTwo",  "CheckFlannery"},
  {"FourthSeatWeakTwo",   kLeaf,      TwoInLongSuit},
  {"CheckFlannery",       kDecision,  Flannery,                   "2D",                 "CheckMiniRoman"},
  {"CheckMiniRoman",      kDecision,  MiniRoman,                  "2D",                 "Try4OfMajor"},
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
  {"TryWeakTwo",          kDecision,  WeakTwosTest,               "TryWeak2D2H2S",      "Pass"},
  {"TryWeak2D2H2S",       kDecision,  WeakTwoSuit,                "TryWeak2D2H2S2",     "Pass"},
  {"TryWeak2D2H2S2",      kLeaf,      WeakTwo},
  {"1NT",                 kConstant,  ChartBid(1, NOTRUMP)},
  {"2NT",                 kConstant,  ChartBid(2, NOTRUMP)},
  {"3NT",                 kConstant,  ChartBid(3, NOTRUMP)},
  {"2C",                  kConstant,  ChartBid(2, CLUBS)},
  {"2D",                  kConstant,  ChartBid(2, DIAMONDS)},
  {"Pass",                kConstant,  PASS},
};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Interpretation of the opening calls

bool FiveCardWeakTwos(const OpeningView& c) {
  return c.Conv().mWeakTwoLengthIsAlwaysFiveCards() ||
         (c.Conv().mWeakTwoLengthIsFiveCardsInThirdSeat() && c.ThirdSeat());
}

void WeakTwoWithWeakTwos(const OpeningView& c, int s, CEngineCallInfo& rec) {
  rec.m_Description = 42;
  CMeaning m;
  Shown(m, s);
  Length(m, s, 6, 6);
  if (c.FourthSeat()) {
    Between(m.m_HCP, 10, 14);
    AtLeast(m.m_TP, 12);
    SuitHcpAtLeast(m, s, 5);
    HonoursAtLeast(m, s, 3);
  } else {
    Between(m.m_HCP, 3, 10);
    AtMost(m.m_TP, 12);
    OtherSuitsAtMost(m, s, 4);
    SuitHcpAtLeast(m, s, 1);
    HonoursAtLeast(m, s, 1);
    ApplyWeakTwoLadder(m, c, s, c.Riskiness3rdSeatCapped());
  }
  rec.mSetMeaning(m);
}

// Benjamin's weak 2H and 2S read in the first style: one description.
CMeaning BenjaminWeakTwoStyleA(const OpeningView& c, int s) {
  const int r = c.Riskiness3rdSeatCapped();
  CMeaning m;
  Shown(m, s);
  Length(m, s, 6, 6);
  const int hcpMin = r == 2 ? 4 : 5;
  Between(m.m_HCP, hcpMin, 10);
  OtherSuitsAtMost(m, s, 4);
  OtherMajorsAtMost(m, s, 3);
  SuitHcpAtLeast(m, s, 1);
  HonoursAtLeast(m, s, 1);
  switch (r) {
    case 1:
      if (c.Equal()) HonoursAtLeast(m, s, 2);
      if (c.Unfavourable()) {
        HonoursAtLeast(m, s, 2);
        SuitHcpAtLeast(m, s, 2);
      }
      break;
    case 0:
      HonoursAtLeast(m, s, 2);
      SuitHcpAtLeast(m, s, c.Favourable() ? 2 : 3);
      break;
    case -1:
      OtherSuitsAtLeast(m, s, 1);
      if (c.Unfavourable()) {
        HonoursAtLeast(m, s, 3);
        SuitHcpAtLeast(m, s, 4);
      } else {
        HonoursAtLeast(m, s, 2);
        SuitHcpAtLeast(m, s, 3);
      }
      break;
    case -2:
      OtherSuitsAtLeast(m, s, 1);
      if (c.Favourable()) {
        HonoursAtLeast(m, s, 2);
        SuitHcpAtLeast(m, s, 2);
      } else if (c.Equal()) {
        HonoursAtLeast(m, s, 2);
        SuitHcpAtLeast(m, s, 4);
      } else {
        HonoursAtLeast(m, s, 3);
        SuitHcpAtLeast(m, s, 6);
      }
      break;
    default:
      break;
  }
  Between(m.m_TP, m.m_HCP.min + 2, 12);
  return m;
}

// Benjamin's weak 2H and 2S read in the second style: seven, five (where played) and six cards.
void BenjaminWeakTwoStyleB(const OpeningView& c, int s, CEngineCallInfo& rec) {
  CMeaning common;
  Shown(common, s);
  Between(common.m_HCP, 5, 11);
  if (c.Conv().mWeakTwoDeniesFourCardMajorIsOn()) OtherMajorsAtMost(common, s, 3);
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
  // One row per riskiness -2 .. 2: honours in the suit, HCP in the suit.
  static constexpr int kLadder[5][2] = {{3, 6}, {3, 5}, {2, 5}, {2, 3}, {2, 1}};
  const int* row = kLadder[c.RiskinessByVulnerability() + 2];
  HonoursAtLeast(six, s, row[0]);
  SuitHcpAtLeast(six, s, row[1]);
  rec.mOr(six);
}

CMeaning PreemptTableC(const OpeningView& c, int s) {
  CMeaning m;
  Shown(m, s);
  LengthAtLeast(m, s, 7);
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

CEngineCallInfo InterpretOpening(OpeningContext& c, const TCall& call) {
  const sBiddingConventions& cv = c.Conv();
  CEngineCallInfo rec;
  rec.m_Call = call;
  CMeaning m;
  if (call == PASS) {
    AtMost(m.m_TP, 12);
    AtMost(m.m_HCP, 11);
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
    if (s == CLUBS) {
      rec.m_Description = 2;
      rec.m_GameForcing = true;
      CMeaning b, d;
      AtLeast(m.m_PTx2, 18);
      AtLeast(m.m_TP, 22);
      AtLeast(b.m_HCP, cv.mTwoNTMaxHCP() + 1);
      for (int t = CLUBS; t <= SPADES; ++t) Length(b, t, 2, 5);
      AtLeast(d.m_TP, 22);
      AtLeast(d.m_HCP, 20);
      SetAlternatives(rec, m, b, d);
    } else {
      WeakTwoWithWeakTwos(c, s, rec);
    }
    return rec;
  }
  if (level == 1 && s == NOTRUMP) {
    Shown(m, NOTRUMP);
    Between(m.m_HCP, cv.mOneNTMinHCP(), cv.mOneNTMaxHCP());
    Length(m, CLUBS, 2, 5);
    Length(m, DIAMONDS, 2, 5);
    const int majorMax = cv.mAllowFiveCardMajor1NTIsOn() ? 5 : 4;
    Length(m, HEARTS, 2, majorMax);
    Length(m, SPADES, 2, majorMax);
    if (!cv.mAllowFiveFourTwoTwoNTIsOn()) m.m_Balanced = 1;
    rec.mSetMeaning(m);
    return rec;
  }
  if (level == 1) {
    Shown(m, s);
    Between(m.m_HCP, 13, 22);
    Between(m.m_TP, 14, 23);
    if (s == CLUBS || s == DIAMONDS) {
      CMeaning b = m;
      if (s == CLUBS) {
        LengthAtLeast(m, CLUBS, 5);
        Length(b, CLUBS, 3, 4);
        LengthAtMost(b, DIAMONDS, 3);
      } else {
        LengthAtLeast(m, DIAMONDS, 4);
        Length(b, DIAMONDS, 3, 3);
        LengthAtMost(b, CLUBS, 3);
      }
      SetAlternatives(rec, m, b);
    } else {
      LengthAtLeast(m, s, 5);
      rec.mSetMeaning(m);
    }
    return rec;
  }
  if (call == BID(2, NOTRUMP)) {
    Shown(m, NOTRUMP);
    if (benjamin) Between(m.m_HCP, 20, 21);
    else Between(m.m_HCP, cv.mTwoNTMinHCP(), cv.mTwoNTMaxHCP());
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
    for (int minor = CLUBS; minor <= DIAMONDS; ++minor) {
      CMeaning g;
      Between(g.m_HCP, 8, 17);
      AtLeast(g.m_PTx2, 14);
      LengthAtLeast(g, minor, 7);
      SuitHcpAtLeast(g, minor, 8);
      Shown(g, minor);
      NoAceKingOutside(g, minor);
      if (minor == CLUBS) rec.mSetMeaning(g);
      else rec.mOr(g);
    }
    return rec;
  }
  if (level == 2) {
    if (s == CLUBS) {
      rec.m_Description = 2;
      if (benjamin) {
        rec.m_Forcing = true;
        rec.m_Alert = true;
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
      rec.m_Description = 2;
      rec.m_GameForcing = true;
      rec.m_Alert = true;
      AtLeast(m.m_PTx2, 18);
      AtLeast(m.m_TP, 23);
      rec.mSetMeaning(m);
      return rec;
    }
    if (benjamin) {
      rec.m_Description = 42;
      if (c.FourthSeat()) {
        Shown(m, s);
        Length(m, s, 6, 6);
        Between(m.m_HCP, 10, 14);
        AtLeast(m.m_TP, 12);
        SuitHcpAtLeast(m, s, 5);
        HonoursAtLeast(m, s, 3);
        OtherSuitsAtMost(m, s, 3);
        rec.mSetMeaning(m);
      } else if (c.styleA) {
        rec.mSetMeaning(BenjaminWeakTwoStyleA(c, s));
      } else {
        BenjaminWeakTwoStyleB(c, s, rec);
      }
      return rec;
    }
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
    rec.m_EngineCode = 14;
    rec.m_GameForcing = true;
    AtLeast(m.m_PTx2, 22);
    rec.mSetMeaning(m);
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
    if (c.styleA) rec.mSetMeaning(PreemptTableC(c, s));
    else SetPreemptByRiskiness(rec, c, s);
    return rec;
  }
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

void MajeureCompute::mInitComputeContext() {
  OpeningCompute::mInitComputeContext();
  openings::CountBonusPoints(*this);
}

const ChartGraph<MajeureCompute>& Graph() {
  static const ChartGraph<MajeureCompute> graph("LOpening", openings::kNodes);
  return graph;
}
}  // namespace

const std::vector<ChartNodeShape>& OpeningMajeureCinquiemeChartShapes() { return Graph().mShapes(); }

void RegisterOpeningMajeureCinquiemeChart() {
  static const ChartDefinition<OpeningContext, MajeureCompute> chart{
      "LOpening", openings::Applies, openings::InterpretOpening, Graph()};
  RegisterChart(chart);
}
