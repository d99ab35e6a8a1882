// The opening chart of Forum D: the tests and leaves of its compute tree, the node table that
// joins them, and the meaning of every opening call.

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

bool BalancedShape(const OpeningView& c) { return c.SL() >= 2 && c.LL() <= 5 && c.ML() <= 4 && c.Doubletons() < 2; }

// Only a second suit of five cards or more spoils a one-suiter, so 6-4 shapes still count.
bool OneSuiter(const OpeningView& c) { return !c.OtherSuitAtLeast(5); }

// Either 7 HCP in the suit, or 5 HCP spread over three honours: K Q 10 qualifies, A J has the
// points but only two honours. The length is not checked here; the caller does that.
bool GoodFiveCardSuit(const OpeningView& c, int s) {
  return c.h.suitHcp[s] >= 7 || (c.h.suitHcp[s] >= 5 && c.h.honours[s] >= 3);
}

// Two suits of five cards or more, both good: the first such suit from clubs up and the
// highest later one.
bool TwoGoodFiveCardSuits(const OpeningView& c) {
  // Thirteen cards hold at most two suits of five or more, so second is assigned no more than
  // once.
  int first = -1, second = -1;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.Len(s) < 5) continue;
    if (first < 0)
      first = s;
    else
      second = s;
  }
  // The test on second must come first: it proves that both indices are real suits before they are
  // used to read the hand arrays.
  return second >= 0 && GoodFiveCardSuit(c, first) && GoodFiveCardSuit(c, second);
}

// The first line leaves 4-3-3-3, 4-4-3-2, 5-3-3-2 and 5-4-2-2. A five-card major and two
// doubletons each need their own agreement, so 5-4-2-2 with five spades needs both.
bool NotrumpShape(const OpeningView& c) {
  if (c.SL() < 2 || c.LL() > 5) return false;
  if (c.ML() >= 5 && !c.Conv().mAllowFiveCardMajor1NTIsOn()) return false;
  if (c.Doubletons() >= 2 && !c.Conv().mAllowFiveFourTwoTwoNTIsOn()) return false;
  return true;
}

// The node table asks this before any natural suit opening, so a hand in range with an allowed
// five-card major opens 1NT and not one of the major.
bool OneNotrump(OpeningCompute& c) {
  return NotrumpShape(c) && c.Hcp() >= c.Conv().mOneNTMinHCP() && c.Hcp() <= c.Conv().mOneNTMaxHCP();
}

bool TwoNotrump(OpeningCompute& c) {
  return NotrumpShape(c) && c.Hcp() >= c.Conv().mTwoNTMinHCP() && c.Hcp() <= c.Conv().mTwoNTMaxHCP();
}

// The holding mask is compared as a number, so its highest cards decide. 0x1C00 has the top three
// bits set and is enough with seven cards; from 0x1A00, with the first, second and fourth bits, up
// to that value the suit needs eight cards. An ace or king outside refuses the bid.
bool Gambling3NT(OpeningCompute& c) {
  if (!c.Conv().mGambling3NTIsOn() || c.LL() < 7 || c.L() > DIAMONDS) return false;
  const int h = c.Hold(c.L());
  if (h < 0x1A00) return false;
  if (h < 0x1C00 && c.LL() < 8) return false;
  if (c.OutsideAceOrKing()) return false;
  return c.Hcp() < 15;
}

// 3NT carries one meaning at a time, so this test gives way when the gambling agreement is on.
// Under Benjamin, balanced hands above the 2NT range are left to the 2D and 2C tests.
bool StrongBalanced3NT(OpeningCompute& c) {
  if (c.Conv().mGambling3NTIsOn() || PlaysBenjamin(c)) return false;
  return BalancedShape(c) && c.Hcp() >= 25 && c.Hcp() <= 27;
}

// 2C with weak twos: a balanced hand above 2NT, nine tricks or 23 points, or 21 with a good
// five-card major.
bool ForumStrongClubWithWeakTwos(OpeningCompute& c) {
  if (c.SL() >= 2 && c.LL() <= 4 && c.ML() <= 4 && c.Doubletons() < 2 && c.Hcp() > c.Conv().mTwoNTMaxHCP()) return true;
  // Playing tricks are counted in halves, so 17 stands for eight and a half.
  if (c.PtX2() >= 17 || c.Tp() >= 23) return true;
  return c.Hcp() >= 21 && c.ML() >= 5 && c.L() >= HEARTS && c.h.suitHcp[c.L()] >= 6;
}

// A sound six-card suit in fourth seat. It is asked before the one-level strength test, so a hand
// that fits opens two even when it is also strong enough for one.
bool ForumFourthSeatTwoBid(OpeningCompute& c) {
  const sBiddingConventions& cv = c.Conv();
  if (!(PlaysWeakTwos(c) || PlaysBenjamin(c))) return false;
  if (!c.FourthSeat() || c.LL() != 6 || c.L() == CLUBS) return false;
  // 2D is not available as a natural bid when Benjamin, Flannery or mini-Roman gives it another
  // meaning.
  if (c.L() == DIAMONDS && (PlaysBenjamin(c) || cv.mArtificialTwoLevelOpeningsIsFlanneryConvention() ||
                            cv.mArtificialTwoLevelOpeningsIsMiniRoman()))
    return false;
  if (c.Hcp() < 10 || c.Hcp() > 14 || c.Tp() >= 17) return false;
  if (c.TopThree(c.L()) < 2 || c.h.honours[c.L()] < 3) return false;
  if (c.OtherSuitAtLeast(4)) return false;
  // The lower the suit, the more is asked. Diamonds need 14 total points, or 13 with two spades;
  // hearts need 13, or two spades with any total; spades need nothing further.
  if (c.L() == DIAMONDS) return c.Tp() >= 14 || (c.Tp() == 13 && c.Len(SPADES) >= 2);
  if (c.L() == HEARTS) return c.Tp() >= 13 || c.Len(SPADES) >= 2;
  return true;
}

bool Benjamin2D(OpeningCompute& c) {
  const int max2 = c.Conv().mTwoNTMaxHCP();
  if (c.SL() >= 2 && c.LL() <= 5 && c.ML() <= 4) {
    // With a 2NT maximum of 21, a balanced 24 opens 2D here. A balanced 22 or 23 is stopped by the
    // next line, before the total-point test below can claim it, and so reaches Benjamin2C.
    if (c.Doubletons() < 2 && c.Hcp() >= max2 + 3) return true;
    if (c.Hcp() > max2) return false;
  }
  // Nine playing tricks with a major or ten with a minor, in each case one short of game in that
  // suit.
  if (c.PtX2() >= 18 && c.LL() >= 6 && c.L() >= HEARTS && OneSuiter(c)) return true;
  if (c.PtX2() >= 20 && c.LL() >= 6 && c.L() <= DIAMONDS && OneSuiter(c)) return true;
  if (c.Tp() >= 24) return true;
  if (c.Hcp() < 22) return false;
  return TwoGoodFiveCardSuits(c);
}

// Asked only after Benjamin2D has refused. The playing-trick ranges end just below that test's
// floors, 17 under 18 for a major and 19 under 20 for a minor, so a change to one function needs
// the matching change in the other.
bool Benjamin2C(OpeningCompute& c) {
  const int max2 = c.Conv().mTwoNTMaxHCP(), pt = c.PtX2();
  if (pt >= 16 && pt <= 17 && c.LL() >= 6 && c.L() >= HEARTS && OneSuiter(c)) return true;
  if (pt >= 17 && pt <= 19 && c.LL() >= 6 && c.L() <= DIAMONDS && OneSuiter(c)) return true;
  if (BalancedShape(c) && c.Hcp() >= max2 + 1 && c.Hcp() <= max2 + 2) return true;
  if (c.Hcp() >= 18 && c.Hcp() <= 21 && TwoGoodFiveCardSuits(c)) return true;
  return c.Tp() >= 22 && c.Tp() <= 23 && c.ML() >= 5;
}

// Used when neither weak twos nor Benjamin is played. The balanced range stops at 24 because 25 to
// 27 opens 3NT when that bid is not gambling.
bool StrongClub(OpeningCompute& c) {
  if (c.Tp() >= 23) return true;
  if (c.PtX2() >= 18 && c.LL() >= 6 && c.L() >= HEARTS && OneSuiter(c)) return true;
  if (c.PtX2() >= 20 && c.LL() >= 6 && c.L() <= DIAMONDS && OneSuiter(c)) return true;
  return BalancedShape(c) && c.Hcp() >= c.Conv().mTwoNTMaxHCP() + 1 && c.Hcp() <= 24;
}

bool StrongTwoBid(OpeningCompute& c) {
  const int L = c.L();
  if (c.LL() >= 6 && L != CLUBS && c.Hcp() >= 17 && c.PtX2() >= 16 && OneSuiter(c) && c.TopThree(L) >= 2) return true;
  // StrongClub has already taken 23 total points and more, so this second route in practice means
  // exactly 22. It then asks for four honours in the suit, or three with at least six cards.
  if (c.Tp() < 22 || L == CLUBS || c.LL() < 5) return false;
  if (c.h.honours[L] >= 4) return true;
  return c.LL() >= 6 && c.h.honours[L] == 3;
}

// A ladder over the opening riskiness. Each return on a value of o closes the ladder for that
// style, so a rule applies to its own level and every bolder one. Moving a line across such a
// return changes who opens with it.
bool OneLevelStrength(OpeningCompute& c) {
  const int o = c.openingRisk;
  const int hcp = c.Hcp(), tp = c.Tp(), q = c.h.quality;
  const int lo = c.Conv().mOneNTMinHCP();
  // With a weak notrump, a hand below its minimum and without a five-card suit passes in every
  // style: given a minimum of 12, a 4-4-3-2 hand with 11 HCP is refused here before any lighter
  // rule can accept it.
  if (lo <= 12 && hcp < lo && c.LL() < 5) return false;
  if (hcp >= 13) return true;
  if (o == -2) return false;
  if (tp >= 14 && hcp >= 12) return true;
  if (c.ThirdSeat() && hcp >= 11 && c.ML() >= 5) return true;
  if (o == -1) return false;
  if (hcp >= 12 || tp >= 13) return true;
  if (hcp >= 10 && c.Len(SPADES) >= 5 && c.Len(HEARTS) >= 5) return true;
  // Good suits open a light hand, but not one below 10 HCP: 65.AK9653.T94.32 is a weak two.
  if (hcp >= 10 && (q >= 5 || (q >= 4 && c.ML() >= 5))) return true;
  if (c.ThirdSeat() && ((hcp >= 10 && c.ML() >= 5) || hcp >= 11)) return true;
  // In fourth seat spades make up for points: 11 HCP with four spades reaches 15 and opens, 11
  // with three does not.
  if (c.FourthSeat() && hcp + c.Len(SPADES) >= 15) return true;
  if (o == 0) return false;
  if (hcp >= 11 && c.ML() >= 5) return true;
  const auto [first, second] = TwoLongestSuits(c);
  // HCP plus the lengths of the two longest suits: 11 HCP with a 5-4 shape gives 20.
  const int sum = hcp + c.Len(first) + c.Len(second);
  if (sum >= 21) return true;
  // A sum of exactly 20 opens at this level only with fewer than 3 HCP outside the two suits: 11
  // HCP with 9 of them in the long suits leaves 2 and passes the test. The boldest style drops
  // these conditions below.
  if (sum == 20 && !(first == CLUBS && second == DIAMONDS) && hcp - c.h.suitHcp[first] - c.h.suitHcp[second] < 3)
    return true;
  if (o == 1) return false;
  if (hcp >= 11) return true;
  if (c.ThirdSeat() && hcp >= 10 && c.LL() >= 5) return true;
  if (sum == 20) return true;
  return hcp == 10 && c.Len(SPADES) == 5 && c.Len(HEARTS) == 4;
}

// A six-card major goes first even beside a seven-card minor; a five-card major only when the
// longest suit is a major.
bool MajorFirst(OpeningCompute& c) { return (c.ML() >= 5 && c.L() >= HEARTS) || c.ML() >= 6; }

TCall OneOfMajor(OpeningCompute& c) {
  // Five clubs and five spades open 1C. OneOfSuit gives the same answer, so it does not matter
  // which of the two counts as the longest suit. With five cards in both majors the next line
  // picks spades.
  if (c.Len(CLUBS) == 5 && c.Len(SPADES) == 5) return BID(1, CLUBS);
  return c.Len(SPADES) >= c.Len(HEARTS) ? BID(1, SPADES) : BID(1, HEARTS);
}

TCall OneOfSuit(OpeningCompute& c) {
  // MajorFirst has refused the hand, so the six-card suit is a minor. Below 12 HCP the five-card
  // major is opened ahead of it, and on the next line five diamonds go ahead of six clubs.
  if (c.ML() == 5 && c.LL() == 6 && c.Hcp() < 12) return c.Len(SPADES) == 5 ? BID(1, SPADES) : BID(1, HEARTS);
  if (c.Len(DIAMONDS) == 5 && c.LL() == 6 && c.Hcp() < 12) return BID(1, DIAMONDS);
  const int cl = c.Len(CLUBS), di = c.Len(DIAMONDS);
  // The longer minor, even on three cards: 4-4-3-2 with three diamonds opens 1D. Equal minors open
  // 1D from four cards each and 1C at three each.
  if (cl != di) return cl > di ? BID(1, CLUBS) : BID(1, DIAMONDS);
  return di >= 4 ? BID(1, DIAMONDS) : BID(1, CLUBS);
}

// A yes is final, since the WeakTwo leaf then either bids or passes. A no sends the hand on to the
// seven-card preempt test.
bool WeakTwoShape(OpeningCompute& c) {
  const sBiddingConventions& cv = c.Conv();
  if (!(PlaysWeakTwos(c) || PlaysBenjamin(c)) || c.LL() != 6 || c.L() == CLUBS) return false;
  if (c.L() >= HEARTS) return true;
  return !(PlaysBenjamin(c) || cv.mArtificialTwoLevelOpeningsIsFlanneryConvention() ||
           cv.mArtificialTwoLevelOpeningsIsMiniRoman());
}

TCall WeakTwo(OpeningCompute& c) {
  const int r = c.Riskiness3rdSeatCapped();
  const int L = c.L(), p = c.h.suitHcp[L], hcp = c.Hcp();
  const TCall bid = BID(2, L);
  // PASS is the answer for a hand outside 3 to 11 HCP or with a second five-card suit. Eleven
  // points can still arrive here when the one-level test has refused them.
  if (hcp >= 12 || c.LL() != 6 || hcp < 3 || c.OtherSuitAtLeast(5)) return PASS;
  if (p == 0) return PASS;
  // The boldest setting bids on any 3 HCP with some strength in the suit. The others need at least
  // 4 and leave the decision to the shared rungs.
  if (r == 2) return bid;
  if (hcp < 4) return PASS;
  return WeakTwoLowerRungs(c, r, false) ? bid : PASS;
}

// clang-format off
const ChartNode<OpeningCompute> kNodes[] = {
  // name                      kind        test / leaf / call          yes                       no
  {"RootNode",                 kDecision,  Flannery,                   "2D",                     "CheckMiniRoman"},
  {"CheckMiniRoman",           kDecision,  MiniRoman,                  "2D",                     "Check1NT"},
  {"Check1NT",                 kDecision,  OneNotrump,                 "1NT",                    "Try2NT"},
  {"Try2NT",                   kDecision,  TwoNotrump,                 "2NT",                    "Try3NT"},
  {"Try3NT",                   kDecision,  Gambling3NT,                "3NT",                    "Try3NT_2"},
  {"Try3NT_2",                 kDecision,  StrongBalanced3NT,          "3NT",                    "CheckNamyats"},
  {"CheckWeakTwos",            kDecision,  WeakTwosTest,               "CheckWeakTwo2C",         "CheckBenjamin"},
  {"CheckWeakTwo2C",           kDecision,  ForumStrongClubWithWeakTwos, "2C",                    "CheckWeakTwoFourthSeat"},
  {"CheckWeakTwoFourthSeat",   kDecision,  ForumFourthSeatTwoBid,      "FourthSeatWeakTwo",      "OneLevelOpening"},
  {"FourthSeatWeakTwo",        kLeaf,      TwoInLongSuit},
  {"CheckBenjamin",            kDecision,  BenjaminTest,               "CheckBenjamin2D",        "CheckStrong2C"},
  {"CheckBenjamin2D",          kDecision,  Benjamin2D,                 "2D",                     "CheckBenjamin2C"},
  {"CheckBenjamin2C",          kDecision,  Benjamin2C,                 "2C",                     "CheckWeakTwoFourthSeat"},
  {"CheckStrong2C",            kDecision,  StrongClub,                 "2C",                     "CheckStrongTwo"},
  {"CheckStrongTwo",           kDecision,  StrongTwoBid,               "HaveStrongTwo",          "OneLevelOpening"},
  {"HaveStrongTwo",            kLeaf,      TwoInLongSuit},
  {"OneLevelOpening",          kDecision,  OneLevelStrength,           "OneLevelOpening2",       "WeakTwo"},
  {"OneLevelOpening2",         kDecision,  MajorFirst,                 "FiveCardMajor",          "OneLevelOpening3"},
  {"FiveCardMajor",            kLeaf,      OneOfMajor},
  {"OneLevelOpening3",         kLeaf,      OneOfSuit},
  {"WeakTwo",                  kDecision,  WeakTwoShape,               "WeakTwo2",               "Preempt"},
  {"WeakTwo2",                 kLeaf,      WeakTwo},
  {"Preempt",                  kDecision,  SevenCardSuit,              "Preempt2",               "Pass"},
  {"2D",                       kConstant,  ChartBid(2, DIAMONDS)},
  {"1NT",                      kConstant,  ChartBid(1, NOTRUMP)},
  {"2NT",                      kConstant,  ChartBid(2, NOTRUMP)},
  {"3NT",                      kConstant,  ChartBid(3, NOTRUMP)},
  {"2C",                       kConstant,  ChartBid(2, CLUBS)},
  {"Pass",                     kConstant,  PASS},
};
// clang-format on
constexpr auto kNamyatsRows = NamyatsFragment<OpeningCompute>("CheckWeakTwos");
// The node table names Preempt2 as a target but has no row for it, so these rows must be joined to
// it in the graph.
constexpr auto kPreemptRows = SevenCardPreemptFragment<OpeningCompute>(Preempt<OpeningCompute>);

// ---------------------------------------------------------------------------------------------
// Interpretation of the opening calls

CEngineCallInfo InterpretOpening(OpeningContext& c, const TCall& call) {
  const sBiddingConventions& cv = c.Conv();
  CEngineCallInfo rec;
  rec.m_Call = call;
  CMeaning m;
  const int o = c.openingRisk;
  if (call == PASS) {
    // The limits on a pass mirror OneLevelStrength: what a style would open is denied by passing.
    // At riskiness 0, 12 HCP opens and so does 11 in third seat, which leaves 11 and 10 as the
    // maxima.
    if (o == -2) {
      AtMost(m.m_HCP, 12);
    } else if (o == -1) {
      AtMost(m.m_HCP, 12);
      AtMost(m.m_TP, 13);
    } else if (o <= 1) {
      AtMost(m.m_HCP, c.ThirdSeat() ? 10 : 11);
      AtMost(m.m_TP, 12);
    } else {
      AtMost(m.m_HCP, c.ThirdSeat() ? 9 : 10);
      AtMost(m.m_TP, 12);
    }
    rec.mSetMeaning(m);
    return rec;
  }
  // Default for bids; the Gambling 3NT and Flannery branches overwrite it.
  rec.m_EngineCode = 1;
  const int level = BID_LEVEL(call), s = BID_STRAIN(call);
  const bool weakTwos = cv.mTwoLevelOpeningsIsWeakTwos(), benjamin = cv.mTwoLevelOpeningsIsBenjamin();

  if (call == BID(1, NOTRUMP)) {
    rec.m_Announcement = 1;
    m = OneNotrumpDescription(cv, 5);
    Between(m.m_TP, cv.mOneNTMinHCP(), cv.mOneNTMaxHCP() + 1);
    rec.mSetMeaning(m);
    return rec;
  }
  if (call == BID(2, NOTRUMP)) {
    Shown(m, NOTRUMP);
    for (int t = CLUBS; t <= SPADES; ++t) Length(m, t, 2, 5);
    Between(m.m_HCP, cv.mTwoNTMinHCP(), cv.mTwoNTMaxHCP());
    Between(m.m_TP, cv.mTwoNTMinHCP(), cv.mTwoNTMaxHCP() + 1);
    // Two doubletons are possible when 5-4-2-2 is agreed, so the hand is called balanced only
    // without that agreement.
    if (!cv.mAllowFiveFourTwoTwoNTIsOn()) m.m_Balanced = 1;
    rec.mSetMeaning(m);
    return rec;
  }
  if (call == BID(3, NOTRUMP)) {
    // Must read the same agreement as the two 3NT tests, or partner would be told of the wrong
    // hand type.
    if (cv.mGambling3NTIsOn()) {
      rec.m_EngineCode = 126;
      rec.m_Description = 1;
      rec.m_Alert = true;
      // The floor matches the weakest suit the test accepts, A K J with 8 HCP, and the ceiling its
      // limit of less than 15.
      Between(m.m_HCP, 8, 14);
      AtLeast(m.m_PTx2, 14);
    } else {
      Shown(m, NOTRUMP);
      Between(m.m_HCP, 25, 27);
      Between(m.m_TP, 25, 28);
      Length(m, CLUBS, 2, 5);
      Length(m, DIAMONDS, 2, 5);
      Length(m, HEARTS, 2, 4);
      Length(m, SPADES, 2, 4);
      m.m_Balanced = 1;
    }
    rec.mSetMeaning(m);
    return rec;
  }
  if (call == BID(4, NOTRUMP)) {
    SetFourNotrumpOpening(rec);
    // Set after the helper so that this description stands whatever the helper stored.
    rec.m_Description = 27;
    return rec;
  }
  if (level == 1) {
    Shown(m, s);
    if (o == -2) {
      AtLeast(m.m_TP, 13);
      Between(m.m_HCP, 13, 22);
    } else if (o == -1) {
      AtLeast(m.m_TP, 13);
      Between(m.m_HCP, c.ThirdSeat() ? 11 : 12, 22);
    } else if (o == 0) {
      // 12 HCP open whatever their total points, 10 HCP with good suits, both majors or in
      // third seat, and in fourth seat 9 HCP with six spades.
      AtLeast(m.m_TP, 10);
      Between(m.m_HCP, c.FourthSeat() ? 9 : 10, 22);
    } else {
      AtLeast(m.m_TP, 10);
      // No HCP floor here: 9 HCP with a 6-6 shape already makes the sum of 21 that opens in the
      // bolder styles.
      AtMost(m.m_HCP, 22);
    }
    SetFiveCardMajorOneLevel(rec, m, s);
    return rec;
  }
  if (level == 2) {
    const bool weakOrBenjamin = weakTwos || benjamin;
    // The order of these branches decides the meaning. Benjamin claims 2C and 2D before Flannery
    // and mini-Roman are considered, and the natural weak two comes after all artificial uses.
    if (s == CLUBS && benjamin) {
      rec.m_Description = 2;
      rec.m_Forcing = true;
      rec.m_Alert = true;
      AtLeast(m.m_TP, 22);
    } else if (s == DIAMONDS && benjamin) {
      rec.m_Description = 2;
      rec.m_GameForcing = true;
      rec.m_Alert = true;
      AtLeast(m.m_TP, 23);
    } else if (s == DIAMONDS && weakOrBenjamin && cv.mArtificialTwoLevelOpeningsIsFlanneryConvention()) {
      rec.m_EngineCode = 41;
      rec.m_Description = 41;
      rec.m_Alert = true;
      Shown(m, HEARTS);
      Length(m, HEARTS, 5, 5);
      Length(m, SPADES, 4, 4);
      Between(m.m_HCP, 11, 15);
      Between(m.m_TP, 13, 18);
    } else if (s == DIAMONDS && weakOrBenjamin && cv.mArtificialTwoLevelOpeningsIsMiniRoman()) {
      // Returns at once because m is still empty and storing it below would put an empty meaning
      // into the record.
      SetMiniRoman2D(rec);
      return rec;
    } else if (s == CLUBS && weakTwos) {
      rec.m_Description = 2;
      rec.m_GameForcing = true;
      AtLeast(m.m_TP, 22);
    } else if (weakOrBenjamin) {
      rec.m_Description = 42;
      Shown(m, s);
      Length(m, s, 6, 6);
      if (c.FourthSeat()) {
        Between(m.m_HCP, 11, 14);
        AtMost(m.m_TP, 16);
      } else {
        const int r = c.preemptingRisk;
        const int lo = r == 2 ? 3 : (r == -2 ? 4 : 5);
        // Cautious styles reach 11 because they do not open most such hands at the one level.
        Between(m.m_HCP, lo, o <= -1 ? 11 : 10);
        AtMost(m.m_TP, 12);
      }
    } else if (s == CLUBS) {
      rec.m_Description = 2;
      rec.m_GameForcing = true;
      AtLeast(m.m_TP, 23);
    } else {
      rec.m_Description = 43;
      rec.m_Forcing = true;
      rec.m_Alert = true;
      Shown(m, s);
      LengthAtLeast(m, s, 5);
      AtLeast(m.m_HCP, 17);
      // A hand with 23 total points would have opened 2C.
      AtMost(m.m_TP, 22);
    }
    rec.mSetMeaning(m);
    return rec;
  }
  if (level == 3) {
    Shown(m, s);
    LengthAtLeast(m, s, 7);
    if (c.FourthSeat()) {
      // With three passes before it the bid is no longer weak: 18 half tricks are the nine tricks
      // that the contract needs.
      AtLeast(m.m_PTx2, 18);
      AtLeast(m.m_TP, 13);
    } else {
      AtLeast(m.m_PTx2, PreemptPlayingTricksFloor(c, 3));
      Between(m.m_HCP, 5, 10);
      Between(m.m_TP, 7, 12);
    }
    rec.mSetMeaning(m);
    return rec;
  }
  if (level == 4) {
    // With Namyats on, the helper describes every suit bid at this level; 4NT has already been
    // answered above.
    if (cv.mNamyatsBidsIsOn()) {
      SetNamyatsFourLevel(rec, s);
      return rec;
    }
    rec.mSetMeaning(FourLevelPreempt(c, s));
    return rec;
  }
  if (level == 5) {
    rec.mSetMeaning(FiveLevelOpening(c, s));
    return rec;
  }
  // Only the six and seven levels are left, so the level is passed along.
  rec.mSetMeaning(SlamLevelOpening(c, s, level));
  return rec;
}

// Both the compute tree and the interpretation depend on this condition, since they read the call
// count as the seat.
bool Applies(OpeningContext& c) { return c.mNobodyHasBid() && c.mOurCard().BiddingSystemIsForumD(); }

}  // namespace
}  // namespace openings

namespace {
// Built on first use and kept for the whole run, so the viewer's shapes and the registered chart
// share one graph. The three row groups go in together because their rows name each other as
// targets.
const ChartGraph<OpeningCompute>& Graph() {
  static const ChartGraph<OpeningCompute> graph("FOpening",
                                                {openings::kNodes, openings::kNamyatsRows, openings::kPreemptRows});
  return graph;
}
}  // namespace

const std::vector<ChartNodeShape>& OpeningForumDChartShapes() { return Graph().mShapes(); }

void RegisterOpeningForumDChart() {
  // Static, so the definition outlives this call and is built only once.
  static const ChartDefinition<OpeningContext, OpeningCompute> chart{"FOpening", openings::Applies,
                                                                     openings::InterpretOpening, Graph()};
  RegisterChart(chart);
}
