// The compute tree of the second constructive chart: a new four-card suit at the one, two or
// three level, a five-card suit at the four level when notrump is unsafe, then competing after
// an opponent's call, the fourth suit and the notrump answers of a three-suit auction, and last
// the forcing auctions, Snapdragon and preference (Constr2Forcing.cpp, Constr2Intervention.cpp).

#include <algorithm>

#include "bidding/ChartRegistration.h"
#include "flowcharts/constructive/Constr2Context.h"
#include "flowcharts/constructive/Constr2Nodes.h"
#include "flowcharts/constructive/ConstructiveCharts.h"
#include "profile/BiddingConventions.h"

using namespace constructive;

namespace constr2 {
namespace {

using C = Constr2Compute;

bool FourthSuitForcingOn(const C& c) {
  return c.mOurCard().mFourthSuitForcingIsFourthSuitForcingGame() ||
         c.mOurCard().mFourthSuitForcingIsFourthSuitForcingOneRound();
}
int OpponentsMin(const C& c, int s) {
  return std::max(c.mShownHand(c.m_lho).m_Length[s].min, c.mShownHand(c.m_rho).m_Length[s].min);
}
bool ShownAtLeastEverywhere(const C& c, int n) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.ShownMin(s) < n) return false;
  return true;
}
bool ShownThreeSomewhere(const C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.ShownMin(s) >= 3) return true;
  return false;
}

// The suit from which a new suit at the level is looked for: the strain of the lowest legal bid
// when that lies above one of clubs at the level, otherwise clubs; none above spades.
int FloorSuit(const C& c, int level) {
  if (!IsBid(c.m_lowestLegalBid) || c.m_lowestLegalBid <= B(level, CLUBS)) return CLUBS;
  const int strain = BID_STRAIN(c.m_lowestLegalBid);
  return strain == NOTRUMP ? kNoSuit : strain;
}
// The first unbid suit from `from` up to (not including) `below` that holds `n` of my cards.
int FirstUnbidFrom(const C& c, int from, int n, int below = NOTRUMP) {
  if (from == kNoSuit) return kNoSuit;
  for (int s = from; s < below && s <= SPADES; ++s)
    if (c.m_unbidSuits[s] && c.Len(s) >= n) return s;
  return kNoSuit;
}
TCall BidIn(int level, int s) { return s == kNoSuit ? PASS : B(level, s); }

// An unbid suit of n cards that neither opponent has shown five cards in; a minor only while I
// have not shown two cards in every suit.
bool NewSuitCandidate(const C& c, int s, int n, bool shownTwoEverywhere) {
  return c.m_unbidSuits[s] && c.Len(s) >= n && OpponentsMin(c, s) < 5 && (IsMajor(s) || !shownTwoEverywhere);
}

// ---- A new four-card suit -------------------------------------------------------------------

bool NewFourCardSuit(C& c) {
  const bool two = ShownAtLeastEverywhere(c, 2);
  for (int s = CLUBS; s <= SPADES; ++s)
    if (NewSuitCandidate(c, s, 4, two) && c.ShownMin(s) < 4 && c.m_partnerLengths[s].max >= 4) return true;
  return false;
}

bool OneLevelRoom(C& c) {
  return c.m_lowestLegalBid <= B(1, SPADES) && FirstUnbidFrom(c, BID_STRAIN(c.m_lowestLegalBid), 4) != kNoSuit;
}

TCall OneLevelSuit(C& c) {
  if (c.m_totalPoints < 6) return PASS;
  return BidIn(1, FirstUnbidFrom(c, BID_STRAIN(c.m_lowestLegalBid), 4));
}

// Partner's 1NT rebid after my one-level major in a silent auction that partner opened.
bool SilentOneNotrumpRebid(const C& c, TCall openedUpTo) { return c.mSilentOneNotrumpRebid(openedUpTo); }

bool TwoLevelSuit(C& c) {
  const sBiddingConventions& card = c.mOurCard();
  // The conventions after 1x-1M-1NT take the two-level minors; a natural new suit is then a
  // four-card diamond suit or a five-card major.
  if ((card.mAfter1X1M1NTIsCheckbackStayman() || card.mAfter1X1M1NTIsGerman2CRelays() ||
       card.mAfter1X1M1NTIsCrowhurst()) &&
      SilentOneNotrumpRebid(c, B(1, DIAMONDS))) {
    if (c.m_unbidSuits[DIAMONDS] && c.Len(DIAMONDS) >= 4) return true;
    return (c.m_unbidSuits[HEARTS] && c.Len(HEARTS) >= 5) || (c.m_unbidSuits[SPADES] && c.Len(SPADES) >= 5);
  }
  if (card.mAfter1X1M1NTIsNewMinorForcingConvention() && SilentOneNotrumpRebid(c, B(1, HEARTS)))
    return (c.m_unbidSuits[HEARTS] && c.Len(HEARTS) >= 5) || (c.m_unbidSuits[SPADES] && c.Len(SPADES) >= 5);
  if (c.m_fourthSuitAvailable && card.mFourthSuitForcingIsFourthSuitForcingGame() && c.m_totalPoints < 13) return false;
  if (c.m_fourthSuitAvailable && card.mFourthSuitForcingIsFourthSuitForcingOneRound() && c.m_totalPoints < 10)
    return false;
  if (c.m_lowestLegalBid > B(2, SPADES)) return false;
  const int s = FirstUnbidFrom(c, FloorSuit(c, 2), ShownThreeSomewhere(c) ? 4 : 5);
  // Without the convention the fourth suit still forces one round, read from 25 combined.
  return s != kNoSuit && !(c.mNaturalFourthSuitForces(s) && c.TpMin() < 25);
}

// No new four-card suit at the two level lies below our side's first one-level suit.
bool NoSuitBelowOurFirst(C& c) {
  int limit = NOTRUMP;
  for (int i : c.mOurSideCallIndexes()) {
    const TCall call = c.mCallAt(i);
    if (call >= B(1, CLUBS) && call <= B(1, SPADES)) {
      limit = BID_STRAIN(call);
      break;
    }
  }
  return FirstUnbidFrom(c, FloorSuit(c, 2), 4, limit) == kNoSuit;
}

bool TwoLevelSuitWorthBidding(C& c) {
  if (c.m_call2 == B(1, NOTRUMP) && c.m_code4 == 1) {
    // I opened and partner answered 1NT: a lower four-card suit than the ones I have shown.
    int top = kNoSuit;
    for (int s = SPADES; s >= CLUBS; --s)
      if (c.ShownMin(s) >= 4 || (IsMinor(s) && c.ShownMin(s) >= 3)) {
        top = s;
        break;
      }
    for (int s : {HEARTS, DIAMONDS, CLUBS})
      if (c.m_unbidSuits[s] && c.Len(s) >= 4 && s < top) return true;
  }
  if (c.m_call2 == B(1, NOTRUMP) && c.TpMin() < 23) return false;
  if (FourthSuitForcingOn(c) && c.m_fourthSuitAvailable) {
    // Two of the fourth suit would be artificial.
    const int s = FirstUnbidFrom(c, FloorSuit(c, 2), 4);
    if (s != kNoSuit && B(2, s) == c.m_fourthSuitBid) return false;
  }
  return c.m_totalPoints >= 9 && c.TpMin() >= 19;
}

bool GameTryValues(C& c) { return c.TpMin() >= 23 && c.m_combinedTp.max >= 26; }
TCall TwoLevelNewSuit(C& c) { return BidIn(2, FirstUnbidFrom(c, FloorSuit(c, 2), 4)); }

bool ThreeLevelSuit(C& c) {
  if (c.m_lowestLegalBid > B(3, SPADES)) return false;
  return FirstUnbidFrom(c, FloorSuit(c, 3), ShownThreeSomewhere(c) ? 4 : 5) != kNoSuit;
}
bool GameValues(C& c) { return c.TpMin() >= 26; }
TCall ThreeLevelNewSuit(C& c) { return BidIn(3, FirstUnbidFrom(c, FloorSuit(c, 3), 4)); }

// ---- A five-card suit at the four level -----------------------------------------------------

bool NewFiveCardSuit(C& c) {
  if (c.m_lowestLegalBid > B(3, NOTRUMP)) return false;
  const bool two = ShownAtLeastEverywhere(c, 2);
  for (int s = CLUBS; s <= SPADES; ++s)
    if (NewSuitCandidate(c, s, 5, two)) return true;
  return false;
}

// Game values, and notrump unsafe: a suit left unguarded.
bool NotrumpUnsafe(C& c) {
  if (c.TpMin() < 25) return false;
  if (PartnerBidNaturalNotrump(c)) return false;
  int count = 0;
  int only = kNoSuit;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_unbidSuits[s] || c.m_opponentSuits[s]) {
      ++count;
      only = s;
    }
  if (count == 1) return c.Stop(only) < 2;
  for (int s = CLUBS; s <= SPADES; ++s)
    if ((c.m_unbidSuits[s] && c.Stop(s) == 0) || (c.m_opponentSuits[s] && c.Stop(s) < 2)) return true;
  return false;
}

TCall FourLevelSuit(C& c) {
  const int floor = FloorSuit(c, 4);
  if (floor == kNoSuit) return PASS;
  for (int s = SPADES; s >= floor; --s)
    if (c.m_unbidSuits[s] && c.Len(s) >= 5) return B(4, s);
  return PASS;
}

// ---- After an opponent's call or partner's pass ---------------------------------------------

bool RhoCalledOrPartnerPassed(C& c) { return c.m_call1 != PASS || c.m_call2 == PASS; }
// The last call, or after the right-hand opponent's pass the left-hand opponent's, carries the
// code.
bool OpponentCallCarries(const C& c, int code) { return c.m_code1 == code || (c.m_call1 == PASS && c.m_code3 == code); }
bool OpponentsDoubledForPenalty(C& c) { return OpponentCallCarries(c, kEngineCodePenaltyDouble); }
bool OpponentsDoubledForTakeout(C& c) { return OpponentCallCarries(c, 24); }
bool RhoCalled(C& c) { return c.m_call1 != PASS; }

// ---- The fourth suit ------------------------------------------------------------------------

bool FourthSuitAuction(C& c) { return !c.mAnyOpponentSuit() && c.mUnbidCount() == 1 && !c.mAnyCallCarries(11); }
bool StillBelowOneNotrump(C& c) { return c.mCheapest(NOTRUMP) == B(1, NOTRUMP); }

// The unbid suit: the highest one nobody has shown (clubs when every suit is shown).
int TheUnbidSuit(const C& c) {
  for (int s = SPADES; s > CLUBS; --s)
    if (c.m_unbidSuits[s]) return s;
  return CLUBS;
}

TCall OneLevelAnswer(C& c) {
  if (c.Len(SPADES) >= 4 && c.mCheapest(SPADES) == B(1, SPADES)) return B(1, SPADES);
  if (c.m_hcp <= 5 && IsBid(c.m_call2) && BID_STRAIN(c.m_call2) != NOTRUMP && c.Len(BID_STRAIN(c.m_call2)) == 3)
    return PASS;
  if (c.m_hcp < 10) return B(1, NOTRUMP);
  if (c.m_hcp == 10) return c.Stop(TheUnbidSuit(c)) >= 1 ? B(2, NOTRUMP) : B(1, NOTRUMP);
  if (c.m_hcp == 11) return B(2, NOTRUMP);
  if (c.m_hcp == 12) return c.m_ptX2 >= 10 ? B(3, NOTRUMP) : B(2, NOTRUMP);
  if (c.m_hcp <= 17) return B(3, NOTRUMP);
  if (c.m_hcp <= 23) return B(6, NOTRUMP);
  return B(7, NOTRUMP);
}

// The natural fourth suit: a stopper there and game values (fourth suit forcing would make it
// artificial).
bool NaturalFourthSuit(C& c) {
  if (c.m_fourthSuitAvailable && FourthSuitForcingOn(c)) return false;
  const int u = TheUnbidSuit(c);
  if (c.Stop(u) == 0) return false;
  if (c.mLegal(B(2, u))) return c.TpMin() >= 25;
  if (c.mLegal(B(3, u))) return c.TpMin() >= 27;
  return false;
}
TCall FourthSuitBid(C& c) { return c.mCheapest(TheUnbidSuit(c)); }

// clang-format off
const ChartNode<C> kNodes[] = {
    // name                  kind        test / leaf / call          yes                     no
    {"RootNode",             kDecision,  NewFourCardSuit,            "UnbidFourCard1",       "C5"},
    {"UnbidFourCard1",       kDecision,  OneLevelRoom,               "UnbidFourCard2",       "UnbidFourCard3"},
    {"UnbidFourCard2",       kLeaf,      OneLevelSuit},
    {"UnbidFourCard3",       kDecision,  TwoLevelSuit,               "UnbidFourCard4",       "UnbidFourCard8"},
    {"UnbidFourCard4",       kDecision,  NoSuitBelowOurFirst,        "UnbidFourCard6",       "UnbidFourCard5"},
    {"UnbidFourCard5",       kDecision,  TwoLevelSuitWorthBidding,   "UnbidFourCard7",       "C9"},
    {"UnbidFourCard6",       kDecision,  GameTryValues,              "UnbidFourCard7",       "C5"},
    {"UnbidFourCard7",       kLeaf,      TwoLevelNewSuit},
    {"UnbidFourCard8",       kDecision,  ThreeLevelSuit,             "UnbidFourCard9",       "C5"},
    {"UnbidFourCard9",       kDecision,  GameValues,                 "UnbidFourCard10",      "C5"},
    {"UnbidFourCard10",      kLeaf,      ThreeLevelNewSuit},
    {"C5",                   kDecision,  NewFiveCardSuit,            "UnbidFiveCard11",      "C7"},
    {"UnbidFiveCard11",      kDecision,  NotrumpUnsafe,              "UnbidFiveCard12",      "C7"},
    {"UnbidFiveCard12",      kLeaf,      FourLevelSuit},
    {"C7",                   kDecision,  RhoCalledOrPartnerPassed,   "Intervention1",        "C8"},
    {"C8",                   kDecision,  FourthSuitAuction,          "FourthSuit0",          "C9"},
    {"FourthSuit0",          kDecision,  StillBelowOneNotrump,       "QuorDorviFourthSuit1", "FourthSuit1"},
    {"QuorDorviFourthSuit1", kLeaf,      OneLevelAnswer},
    {"FourthSuit1",          kDecision,  NaturalFourthSuit,          "FourthSuit2",          "C9"},
    {"FourthSuit2",          kLeaf,      FourthSuitBid},
    {"C9",                   kDecision,  AuctionForcing,             "Forced",               "SnapdragonResponse"},
    {"Forced",               kLeaf,      ForcedCall},
    {"SnapdragonResponse",   kDecision,  SnapdragonDoubleByPartner,  "SnapdragonScramble",   "Preference"},
    {"SnapdragonScramble",   kLeaf,      SnapdragonScramble},
    {"Preference",           kLeaf,      Preference},
    {"Intervention1",        kDecision,  OpponentsDoubledForPenalty, "Preference",           "Intervention2"},
    {"Intervention2",        kDecision,  OpponentsDoubledForTakeout, "Pass",                 "InterventionDbl"},
    {"InterventionDbl",      kDecision,  PenaltyDoubleSound,         "Dbl",                  "PassIfRHOBid"},
    {"PassIfRHOBid",         kDecision,  RhoCalled,                  "Pass",                 "C8"},
    {"Pass",                 kConstant,  PASS},
    {"Dbl",                  kConstant,  DOUBLE},
};
// clang-format on

const ChartGraph<C>& Graph() {
  static const ChartGraph<C> graph("Constr2", kNodes);
  return graph;
}

}  // namespace
}  // namespace constr2

const std::vector<ChartNodeShape>& Constr2ChartShapes() { return constr2::Graph().mShapes(); }

void RegisterConstr2Chart() {
  static const ChartDefinition<Constr2Context, Constr2Compute> chart{"Constr2", constr2::Applies, constr2::Interpret,
                                                                     constr2::Graph()};
  RegisterChart(chart);
}
