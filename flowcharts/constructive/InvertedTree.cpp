// The compute tree of the chart for the opening side after an inverted minor raise: first a
// penalty double or leaving partner's double in, a pass once the auction has reached the six
// level or slam is being asked, the responder's second call after the weak jump raise, and
// otherwise the search for a game or part-score: notrump with the suits stopped, a stopper bid on
// the way to notrump, four of a fitting major, a raise of partner's suit, five of the minor, or a
// slam through the slam chart.

#include "bidding/ChartRegistration.h"
#include "flowcharts/constructive/ConstructiveCharts.h"
#include "flowcharts/constructive/InvertedContext.h"
#include "flowcharts/constructive/InvertedInterpret.h"
#include "profile/BiddingConventions.h"

using namespace constructive;

namespace inverted {
namespace {

using C = InvertedCompute;

constexpr int kAce = 1 << 12;

int Minor(const C& c) { return c.m_openingStrain; }
int Tp(const C& c) { return c.m_combinedTp.min; }
int Fit(const C& c, int s) { return c.m_combinedLengths[s].min; }
int ShownFit(const C& c, int s) { return c.m_combinedShownLengths[s].min; }
int LowestStrain(const C& c) { return IsBid(c.m_lowestLegalBid) ? BID_STRAIN(c.m_lowestLegalBid) : CLUBS; }

// A stopper for notrump in my hand: the ace, Kx, Qxx or Jxxx (five small cards are none).
bool Stopper(const C& c, int s) {
  const int h = c.m_holdings[s];
  const int n = c.m_lengths[s];
  return h >= kAce || (h >= (1 << 11) && n >= 2) || (h >= (1 << 10) && n >= 3) || (h >= (1 << 9) && n >= 4);
}

bool StoppersForNotrump(const C& c) { return c.m_unbidSuitsStopped || c.m_partnerShowedStoppers; }
bool NotrumpGameOpen(const C& c) { return StoppersForNotrump(c) && c.m_lowestLegalBid <= B(3, NOTRUMP); }

// Our contract in the suit has been doubled.
bool OurDoubledContract(const C& c, int s) {
  return IsBid(c.m_lastBid) && BID_STRAIN(c.m_lastBid) == s && c.mOurSideDeclares() && c.m_redoubleAllowed;
}

// A fit not yet shown by the bidding at the level of points x.
bool NewFit(const C& c, int s, int x) { return Fit(c, s) >= 8 && !(c.m_combinedMinTp >= x && ShownFit(c, s) >= 8); }

// The first suit, from the strain of the lowest legal bid upward, in which I hold a stopper, that
// our side has not bid, and whose cheapest bid is below the bound.
int StopperSuit(const C& c, TCall bound) {
  for (int k = 0; k < 4; ++k) {
    const int s = (LowestStrain(c) + k) % 4;
    if (Stopper(c, s) && !c.m_ourSuits[s] && c.mCheapest(s) < bound) return s;
  }
  return kNoSuit;
}

// A suit of partner's (four cards shown) that I can raise below game, searched as above.
bool RaiseableSuit(const C& c, int s) {
  return s != Minor(c) && c.m_lengths[s] >= 3 && c.mCheapest(s) < B(3, NOTRUMP) && c.mPartnerMin(s) >= 4;
}

// ---- The penalty-double test -----------------------------------------------------------------

// Partner's double stands: leave it in unless a game or slam of ours is better.
bool LeavePartnersDouble(const C& c) {
  const int tp = Tp(c);
  bool noStopperOfMine = true;
  if (tp >= 32)
    for (int s = CLUBS; s <= SPADES; ++s)
      if (NewFit(c, s, 32) && c.m_lowestLegalBid <= B(6, s)) return false;
  if (tp >= 26) {
    for (int s : {HEARTS, SPADES})
      if (NewFit(c, s, 26) && c.m_lowestLegalBid <= B(4, s)) return false;
    for (int s = CLUBS; s <= SPADES; ++s)
      if (Stopper(c, s) && !c.m_ourSuits[s]) noStopperOfMine = false;
    if (c.m_unbidSuitsStopped && c.m_lowestLegalBid <= B(3, NOTRUMP) &&
        (c.m_combinedMinTp < 26 || !(c.m_partnerShowedStoppers || noStopperOfMine)))
      return false;
  }
  if (tp >= 28)
    for (int s : {CLUBS, DIAMONDS})
      if (NewFit(c, s, 28) && c.m_lowestLegalBid <= B(5, s)) return false;
  const int m = Minor(c);
  if (Fit(c, m) >= 9 && !(c.m_combinedMinTp + ShownFit(c, m) >= 36 && ShownFit(c, m) >= 8) && tp + Fit(c, m) > 36)
    return false;
  if (tp < 26) return true;
  for (int s : {CLUBS, DIAMONDS})
    if (NewFit(c, s, 26) && c.mCheapest(s) == B(5, s)) return false;
  return true;
}

// My defensive tricks against the opponents' contract in suit s.
int DefensiveTricks(const C& c, int s, int adjustment) {
  const int longTrumps = c.m_lengths[s] > 3 ? c.m_lengths[s] - 3 : 0;
  int fitQuality = 0;
  for (int t = CLUBS; t <= SPADES; ++t) {
    const int q = c.m_suitQuality[t];
    if (Fit(c, t) >= 11)
      fitQuality += q;
    else if (Fit(c, t) >= 9 && !(c.m_holdings[t] & kAce))
      fitQuality += q;
    else if (Fit(c, t) >= 9 && q > 2)
      fitQuality += q - 2;
  }
  return (c.m_partnerTp.min / 2 + c.m_quality - fitQuality) / 2 + longTrumps + adjustment;
}

// The best contract of ours within reach: with a slam there is no double at all, with a game the
// double must be worth more than the game.
enum class Reach { kNothing, kGame, kSlam };
Reach OurReach(const C& c) {
  const int tp = Tp(c);
  const int m = Minor(c);
  const TCall lowest = c.m_lowestLegalBid;
  if (tp >= 32)
    for (int s = CLUBS; s <= SPADES; ++s)
      if (Fit(c, s) >= 8 && lowest <= B(6, s)) return Reach::kSlam;
  bool bidOn = false;
  if (tp >= 26) {
    for (int s : {HEARTS, SPADES})
      if (Fit(c, s) >= 8 && lowest <= B(4, s)) bidOn = true;
    if (NotrumpGameOpen(c)) bidOn = true;
  }
  if (tp >= 28)
    for (int s : {CLUBS, DIAMONDS})
      if (Fit(c, s) >= 8 && lowest <= B(5, s)) bidOn = true;
  if (Fit(c, m) >= 9 && tp + Fit(c, m) > 36) bidOn = true;
  if (tp >= 26)
    for (int s : {CLUBS, DIAMONDS})
      if (Fit(c, s) >= 8 && (c.mCheapest(s) == B(5, s) || c.mCheapest(s) <= B(4, s))) bidOn = true;
  return bidOn ? Reach::kGame : Reach::kNothing;
}

// Double the opponents' last bid for penalty.
bool DoubleTheOpponents(const C& c) {
  if (c.m_call2 == REDOUBLE && c.m_call1 == PASS) return true;
  if (!c.m_doubleAllowed) return false;
  const int s = BID_STRAIN(c.m_lastBid);
  const int level = LevelOf(c.m_lastBid);
  if (s == NOTRUMP) return true;
  int adjustment = 0;
  if (c.m_rebidCall != REDOUBLE) {
    if (Unstopped(c.m_holdings[s], c.m_lengths[s])) adjustment = -2;
    if (c.m_quality <= 1 && c.m_lengths[s] <= 3) return false;
  }
  const int tricks = DefensiveTricks(c, s, adjustment);
  if (13 - tricks > level + 4) return false;
  const Reach reach = OurReach(c);
  if (reach == Reach::kSlam) return false;
  if (reach == Reach::kNothing) return true;
  // How many tricks the contract is expected to fail by, against the game we give up.
  const int down = (level + 6) - (13 - tricks);
  if (down >= 5) return true;
  if (down == 4) return c.m_weVulnerable;
  if (down == 3) return c.m_theyVulnerable && !c.m_weVulnerable;
  return false;
}

bool PenaltyDouble(C& c) {
  if (c.m_call2 == DOUBLE && c.m_call1 == PASS) return LeavePartnersDouble(c);
  return DoubleTheOpponents(c);
}

TCall DoubleOrPass(C& c) { return c.m_doubleAllowed ? DOUBLE : PASS; }

// ---- Where the tree goes ------------------------------------------------------------------------

bool SixLevelOrSlamAsked(C& c) {
  if (LevelOf(c.m_call2) >= 6 || LevelOf(c.m_call4) >= 6) return true;
  for (int i : c.mOurSideCallIndexes()) {
    const int code = c.mInfoAt(i).m_EngineCode;
    if (code == 14 || code == 16 || code == 52) return true;
  }
  return false;
}

bool ResponderSecondCall(C& c) { return c.mResponderSecondCall(); }
bool SingleRaise(C& c) { return c.mSingleRaise(); }
bool JumpRaise(C& c) { return c.mJumpRaise(); }

// ---- The responder's second call after the weak jump raise ------------------------------------

bool PartnerPassedOrBidGame(C& c) { return c.m_call2 == PASS || c.m_call2 == B(3, NOTRUMP); }
bool PartnerBidTheMinor(C& c) { return c.m_partnerLastStrain == Minor(c); }
bool PartnerShowedNewStrain(C& c) { return c.m_rebidCall > c.m_raiseCall && c.m_rebidStrain != Minor(c); }
// Four cards in partner's new suit (a rebid in notrump has none to support).
bool SupportForPartnersSuit(C& c) { return IsSuit(c.m_rebidStrain) && c.m_lengths[c.m_rebidStrain] >= 4; }
bool NotrumpGameStopped(C& c) { return NotrumpGameOpen(c); }
bool StopperBelowGame(C& c) { return StopperSuit(c, B(3, NOTRUMP)) != kNoSuit; }

TCall PartnerPreempted(C& c) {
  const int m = Minor(c);
  TCall bid = PASS;
  if (c.m_lengths[m] >= 7) {
    if (!IsBid(c.m_call1)) return PASS;
    bid = c.m_call2 + 32;
  } else if (c.m_lengths[m] >= 6) {
    if (!IsBid(c.m_call1)) return PASS;
    bid = c.m_call2 + 16;
  } else {
    return PASS;
  }
  if (bid > B(6, m)) bid = B(6, m);
  return bid >= c.mCheapest(m) ? bid : PASS;
}

TCall SupportPartnersSuit(C& c) { return c.mCheapest(c.m_rebidStrain); }

TCall BidStopper(C& c) {
  const int s = StopperSuit(c, B(3, NOTRUMP));
  return s == kNoSuit ? c.mCheapest(Minor(c)) : c.mCheapest(s);
}

TCall WeakRaiseGame(C& c) {
  const int m = Minor(c);
  const TCall lowest = c.m_lowestLegalBid;
  if (c.m_totalPoints >= 8) return lowest <= B(5, m) ? B(5, m) : PASS;
  if (lowest <= B(4, m)) return B(4, m);
  return lowest <= B(5, m) ? B(5, m) : PASS;
}

// ---- After the strong single raise ------------------------------------------------------------

bool SlamZone(C& c) {
  if (Tp(c) < 32) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (Fit(c, s) >= 8) return true;
  return false;
}

bool OurNotrumpStands(C& c) { return c.mOurNotrumpStands(); }

bool NotrumpGame(C& c) { return NotrumpGameOpen(c) && Tp(c) >= 26; }
bool NotrumpPartScore(C& c) { return StoppersForNotrump(c) && c.m_lowestLegalBid <= B(2, NOTRUMP) && Tp(c) < 26; }

bool MajorGameInReach(C& c) {
  if (Tp(c) < 26) return false;
  for (int s : {HEARTS, SPADES})
    if (Fit(c, s) >= 8 && c.mCheapest(s) <= B(4, s)) return true;
  return false;
}

bool StopperAtTwoLevel(C& c) { return StopperSuit(c, B(2, NOTRUMP)) != kNoSuit; }
bool StopperOnTheWayToGame(C& c) { return Tp(c) >= 26 && StopperBelowGame(c); }

bool RaisePartnerForGame(C& c) {
  if (c.m_totalPoints + c.m_partnerTp.min < 26) return false;
  for (int k = 0; k < 4; ++k)
    if (RaiseableSuit(c, (LowestStrain(c) + k) % 4)) return true;
  return false;
}

bool PartnerBidGameAndItStands(C& c) {
  return c.m_call2 == B(3, NOTRUMP) && (c.m_call1 == PASS || c.m_call1 == DOUBLE);
}

bool MinorGameValues(C& c) {
  const int m = Minor(c);
  if (c.mCheapest(m) > B(5, m)) return false;
  if (Tp(c) >= 31 && Fit(c, m) >= 7) return true;
  return Tp(c) >= 28 && Fit(c, m) >= 8;
}

TCall MajorGame(C& c) {
  for (int s : {HEARTS, SPADES}) {
    if (OurDoubledContract(c, s)) return PASS;
    if (c.m_lengths[s] + c.mPartnerMin(s) >= 8 && c.mCheapest(s) <= B(4, s)) return B(4, s);
  }
  return B(5, Minor(c));
}

TCall RaisePartner(C& c) {
  for (int k = 0; k < 4; ++k) {
    const int s = (LowestStrain(c) + k) % 4;
    if (OurDoubledContract(c, s)) return PASS;
    if (RaiseableSuit(c, s)) return c.mCheapest(s);
  }
  return B(5, Minor(c));
}

TCall MinorGame(C& c) {
  const int m = Minor(c);
  if (OurDoubledContract(c, m)) return PASS;
  return c.mCheapest(m) > B(5, m) ? PASS : B(5, m);
}

// Our side declares: stand in the minor, in 2NT or in a major game, else notrump or the minor.
TCall WhenWeDeclare(const C& c, bool majorGameStands) {
  const int m = Minor(c);
  if (BID_STRAIN(c.m_lastBid) == m) return PASS;
  if (majorGameStands) return PASS;
  if (NotrumpGameOpen(c)) return B(3, NOTRUMP);
  return c.mCheapest(m);
}

bool LastBidIsMajorGame(const C& c) { return c.m_lastBid == B(4, HEARTS) || c.m_lastBid == B(4, SPADES); }

TCall MinorOrPass(C& c) {
  const int m = Minor(c);
  if (c.mOurSideDeclares()) return WhenWeDeclare(c, c.m_lastBid == B(2, NOTRUMP) || LastBidIsMajorGame(c));
  const TCall cheapest = c.mCheapest(m);
  if (cheapest <= B(4, m) && Fit(c, m) >= 8 && Tp(c) >= 26) return B(4, m);
  if (cheapest <= B(4, m) && Fit(c, m) >= 7 && Tp(c) >= 29) return B(4, m);
  if (cheapest <= B(5, m) && Fit(c, m) >= 8 && Tp(c) >= 26) return B(5, m);
  return PASS;
}

// ---- After the weak jump raise, later calls ---------------------------------------------------

bool PartnerBidNewSuitWithStopper(C& c) {
  return IsBid(c.m_call2) && c.m_partnerLastStrain != Minor(c) && c.m_partnerLastStrain != NOTRUMP &&
         StopperBelowGame(c);
}

bool MinorGameValuesAfterWeakRaise(C& c) {
  const int m = Minor(c);
  return c.mCheapest(m) <= B(5, m) && Tp(c) >= 28 && Fit(c, m) >= 8;
}

TCall PureMinorOrPass(C& c) {
  const int m = Minor(c);
  const bool passed = c.mIHavePassed();
  if (c.mOurSideDeclares()) {
    const bool majorGameStands = LastBidIsMajorGame(c) && Fit(c, BID_STRAIN(c.m_lastBid)) >= 8;
    return WhenWeDeclare(c, majorGameStands);
  }
  const TCall cheapest = c.mCheapest(m);
  if (cheapest <= B(4, m) && Fit(c, m) >= 8 && Tp(c) >= 26) return B(4, m);
  if (cheapest <= B(4, m) && passed && Fit(c, m) >= 10) return B(4, m);
  if (cheapest <= B(5, m) && Fit(c, m) >= 8 && Tp(c) >= 26) return B(5, m);
  if (cheapest <= B(5, m) && passed && Fit(c, m) >= 11) return B(5, m);
  return PASS;
}

// ---- Temporizing on the way to slam -----------------------------------------------------------

// A bid below 3NT in a suit I hold stopped, above a suit I control (ace or void), in which
// partner has not shown four cards.
TCall TemporizingBid(const C& c) {
  int control = kNoSuit;
  for (int s = CLUBS; s <= SPADES && control == kNoSuit; ++s)
    if (s != Minor(c) && (c.m_holdings[s] & kAce || c.m_lengths[s] == 0) && (c.m_unbidSuits[s] || c.m_opponentSuits[s]))
      control = s;
  if (control == kNoSuit) return NO_CALL;
  for (int t = control + 1; t <= SPADES; ++t)
    if (Stopper(c, t) && c.mPartnerMin(t) < 4 && c.mCheapest(t) < B(3, NOTRUMP)) return c.mCheapest(t);
  return NO_CALL;
}

bool CanTemporize(C& c) {
  if (!c.mOurCard().mCuebidsConventionIsOn() || ShownFit(c, Minor(c)) < 8) return false;
  return TemporizingBid(c) != NO_CALL;
}

TCall Temporize(C& c) {
  const TCall bid = TemporizingBid(c);
  return bid == NO_CALL ? B(4, NOTRUMP) : bid;
}

// clang-format off
const ChartNode<InvertedCompute> kNodes[] = {
  // name                             kind       test / leaf / call / target      yes                               no
  // Penalty doubles, the six level, and where the auction stands
  {"RootNode",                        kDecision, PenaltyDouble,                   "doubleOrPass",                   "checkFourthBid"},
  {"doubleOrPass",                    kLeaf,     DoubleOrPass},
  {"checkFourthBid",                  kDecision, SixLevelOrSlamAsked,             "Pass",                           "oldCheckFourthBid"},
  {"oldCheckFourthBid",               kDecision, ResponderSecondCall,             "fourthBid",                      "checkGenericStrong"},
  {"checkGenericStrong",              kDecision, SingleRaise,                     "genericStrong",                  "genericWeak"},
  {"fourthBid",                       kDecision, JumpRaise,                       "fourthBidWeak",                  "genericStrong"},
  // The responder's second call after the weak jump raise
  {"fourthBidWeak",                   kDecision, PartnerPassedOrBidGame,          "passOrMinorGame",                "fourthBidWeak2"},
  {"passOrMinorGame",                 kConstant, PASS},
  {"fourthBidWeak2",                  kDecision, PartnerBidTheMinor,              "partnerPreempted",               "fourthBidWeak3"},
  {"partnerPreempted",                kLeaf,     PartnerPreempted},
  {"fourthBidWeak3",                  kDecision, PartnerShowedNewStrain,          "DorviFourthBidWeak",             "Pass"},
  {"DorviFourthBidWeak",              kDecision, SupportForPartnersSuit,          "DorviFourthBidWeakHaveSupport",  "fourthBidWeak4"},
  {"DorviFourthBidWeakHaveSupport",   kLeaf,     SupportPartnersSuit},
  {"fourthBidWeak4",                  kDecision, NotrumpGameStopped,              "3NT",                            "fourthBidWeak5"},
  {"fourthBidWeak5",                  kDecision, StopperBelowGame,                "genericBidStopper",              "fourthBidWeak6"},
  {"genericBidStopper",               kLeaf,     BidStopper},
  {"fourthBidWeak6",                  kLeaf,     WeakRaiseGame},
  // After the strong single raise
  {"genericStrong",                   kDecision, SlamZone,                        "checkTemporize",                 "genericStrong1"},
  {"genericStrong1",                  kDecision, OurNotrumpStands,                "passOrMinorGame",                "genericStrong2"},
  {"genericStrong2",                  kDecision, NotrumpGame,                     "3NT",                            "genericStrong3"},
  {"genericStrong3",                  kDecision, NotrumpPartScore,                "2NT",                            "genericStrong4"},
  {"genericStrong4",                  kDecision, MajorGameInReach,                "genericMajorGame",               "genericStrong5"},
  {"genericMajorGame",                kLeaf,     MajorGame},
  {"genericStrong5",                  kDecision, StopperAtTwoLevel,               "genericBidStopper",              "genericStrong6"},
  {"genericStrong6",                  kDecision, StopperOnTheWayToGame,           "genericBidStopper",              "genericStrong7"},
  {"genericStrong7",                  kDecision, RaisePartnerForGame,             "genericRaisePartner",            "genericStrong8"},
  {"genericRaisePartner",             kLeaf,     RaisePartner},
  {"genericStrong8",                  kDecision, PartnerBidGameAndItStands,       "passOrMinorGame",                "genericStrong9"},
  {"genericStrong9",                  kDecision, MinorGameValues,                 "genericMinorGame",               "genericMinorOrPass"},
  {"genericMinorGame",                kLeaf,     MinorGame},
  {"genericMinorOrPass",              kLeaf,     MinorOrPass},
  // Later calls after the weak jump raise
  {"genericWeak",                     kDecision, NotrumpGame,                     "3NT",                            "genericWeak2"},
  {"genericWeak2",                    kDecision, PartnerBidNewSuitWithStopper,    "genericBidStopper",              "genericWeak3"},
  {"genericWeak3",                    kDecision, OurNotrumpStands,                "passOrMinorGame",                "genericWeak4"},
  {"genericWeak4",                    kDecision, MinorGameValuesAfterWeakRaise,   "genericMinorGame",               "pureGenericMinorOrPass"},
  {"pureGenericMinorOrPass",          kLeaf,     PureMinorOrPass},
  // Slam
  {"checkTemporize",                  kDecision, CanTemporize,                    "temporize",                      "slamFlowchart"},
  {"temporize",                       kLeaf,     Temporize},
  {"slamFlowchart",                   kSwitch,   "Slam"},
  {"Pass",                            kConstant, PASS},
  {"3NT",                             kConstant, ChartBid(3, NOTRUMP)},
  {"2NT",                             kConstant, ChartBid(2, NOTRUMP)},
};
// clang-format on

const ChartGraph<InvertedCompute>& Graph() {
  static const ChartGraph<InvertedCompute> graph("Inverted", kNodes);
  return graph;
}

}  // namespace
}  // namespace inverted

const std::vector<ChartNodeShape>& InvertedChartShapes() { return inverted::Graph().mShapes(); }

void RegisterInvertedChart() {
  static const ChartDefinition<InvertedContext, InvertedCompute> chart{
      "Inverted", inverted::Applies, inverted::Interpret, inverted::Graph(), inverted::kHandsOver};
  RegisterChart(chart);
}
