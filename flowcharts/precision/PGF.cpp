// Continuations once a Precision auction is game forcing and partner's last bid is below game:
// an unshown five-card suit, the major fit (the strong hand goes on to the cue-bid chart), an
// unshown four-card suit, a six-card suit, the minor fits, and otherwise notrump or a cue bid of
// the opponents' suit.

#include <algorithm>

#include "bidding/MeaningBuilder.h"
#include "flowcharts/precision/PrecisionCharts.h"
#include "flowcharts/precision/PrecisionContext.h"
#include "profile/BiddingConventions.h"

namespace {

constexpr TCall B(int level, int strain) { return ChartBid(level, strain); }
constexpr int kCueBidCode = 10, kAceAskCode = 14;

struct PGFContext : PrecisionContext {
  using PrecisionContext::PrecisionContext;
  // The last suit an opponent bid.
  void mInitChartContext() {
    PrecisionContext::mInitChartContext();
    // Cleared first so that an auction with no opposing suit leaves kNoStrain, which the leaves
    // below take to mean that no stopper is needed for notrump.
    m_lastOpponentSuit = kNoStrain;
    // The player about to call has index m_callCount, so indexes of the other parity belong to the
    // opponents: with six calls made, calls 1, 3 and 5. The scan runs forward, so the latest suit
    // overwrites earlier ones.
    for (int i = 0; i < m_callCount; ++i)
      if (i % 2 != m_callCount % 2 && IsSuit(StrainOf(mCallAt(i)))) m_lastOpponentSuit = StrainOf(mCallAt(i));
  }
  int m_lastOpponentSuit = kNoStrain;
};

// The first game-forcing call by the side to act settles the matter, so the engine-code tests
// below see just the calls up to and including that one. With no such call the chart does not
// apply.
bool Applies(PGFContext& c) {
  if (!c.Ours().mBiddingSystemIsPrecision() || c.m_callCount < 3) return false;
  // Game is measured in the strain partner bid. When partner passed or doubled, this test is
  // skipped.
  if (IsBid(c.m_call2) && c.m_call2 >= GameIn(BID_STRAIN(c.m_call2))) return false;
  for (int i = 0; i < c.m_callCount; ++i) {
    const CEngineCallInfo& info = c.mInfoAt(i);
    if (info.m_EngineCode == 1 && c.mCallAt(i) != B(1, CLUBS)) return false;
    // Four calls later is the same player's next turn, so a 1C opener who rebids in notrump rules
    // this chart out. The bound keeps the look-ahead inside the auction.
    if (info.m_EngineCode == 1 && i + 4 < c.m_callCount && StrainOf(c.mCallAt(i + 4)) == NOTRUMP) return false;
    if (info.m_GameForcing && i % 2 == c.m_callCount % 2) return true;
  }
  return false;
}

struct PGFCompute : TPrecisionCompute<PGFContext> {
  using TPrecisionCompute<PGFContext>::TPrecisionCompute;
  int MyShown(int s) const { return m_myShownLengths[s].min; }
  int PartnerShown(int s) const { return m_partnerLengths[s].min; }
  int Together(int s) const { return m_combinedLengths[s].min; }
  int ShownTogether(int s) const { return m_combinedShownLengths[s].min; }
  // A zero from Cheap is no bid and has no level to extract, so it is passed through as level 0.
  int CheapLevel(int s) const { return Cheap(s) == 0 ? 0 : BID_LEVEL(Cheap(s)); }
  // A suit already shown as four long fails even if it holds five cards, because this test is for
  // introducing suits, not for showing extra length.
  bool UnshownFive(int s) const { return Len(s) >= 5 && MyShown(s) < 4; }
  bool FourCardCandidate(int s) const { return Len(s) == 4 && MyShown(s) < 3 && CheapLevel(s) < 4; }
  bool Ace(int s) const { return (m_holdings[s] & ACE) != 0; }
  bool King(int s) const { return (m_holdings[s] & KING) != 0; }
  // Two for each suit of at most one card, one for each doubleton partner has not shown four of.
  int Shortness() const {
    int n = 0;
    // With lengths 5-5-2-1 and nothing shown by partner in the doubleton, the result is 0+0+1+2 =
    // 3. Four cards shown by partner opposite the doubleton would lower it to 2.
    for (int s = CLUBS; s <= SPADES; ++s) n += Len(s) <= 1 ? 2 : Len(s) == 2 && PartnerShown(s) < 4 ? 1 : 0;
    return n;
  }
  // Equal lengths give diamonds, and MinorGame breaks the tie the same way.
  int BetterMinor() const { return Together(CLUBS) > Together(DIAMONDS) ? CLUBS : DIAMONDS; }
};

using C = PGFCompute;

bool UnbidFiveCard(C& c) {
  // A suit that can't be bid below 3NT is normally too dear to introduce. From 30 combined HCP
  // upwards that limit is dropped.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.UnshownFive(s) && (c.Cheap(s) < B(3, NOTRUMP) || c.m_combinedHcp.min >= 30)) return true;
  return false;
}
bool MajorFitShown(C& c) { return c.ShownTogether(HEARTS) >= 8 || c.ShownTogether(SPADES) >= 8; }
// Measured against what this hand has already promised: with 16 HCP shown, 19 goes on to the
// cue-bid chart and 18 signs off in game, unless the combined total points reach 30.
bool StrongWithFit(C& c) { return c.Hcp() >= c.m_myShownHcp.min + 3 || c.m_combinedTp.min >= 30; }
// Reached when MajorFitShown has failed, so this looks for a fit through Together instead, in a
// major where partner has shown at least four.
bool MajorFitToEstablish(C& c) {
  for (int s : {HEARTS, SPADES})
    if (c.PartnerShown(s) >= 4 && c.Together(s) >= 8) return true;
  return false;
}
bool UnbidFourCard(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s) {
    // Opposite exactly three cards a four-card suit makes seven, so no eight-card fit can be found
    // there and the suit isn't worth showing.
    const bool exactlyThree = c.m_partnerLengths[s].min == 3 && c.m_partnerLengths[s].max == 3;
    if (c.FourCardCandidate(s) && !exactlyThree) return true;
  }
  return false;
}
bool SixCardSuit(C& c) {
  const int l = c.m_longestSuit;
  int a = kNoStrain, b = kNoStrain;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.PartnerShown(s) >= 4) {
      if (a == kNoStrain)
        a = s;
      else
        b = s;
    }
  // Exception for a six-card minor already shown as five, opposite a partner with two suits, when
  // repeating it would take the three level or higher.
  if (b != kNoStrain && l <= DIAMONDS && c.MyShown(l) >= 5 && c.Len(l) == 6 && c.Cheap(l) >= B(3, CLUBS)) {
    bool stopped = true;
    // Just the suits that neither partner nor the long minor covers need a stopper. If partner
    // showed both majors and the long suit is diamonds, that leaves clubs.
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != a && s != b && s != l && c.Stop(s) < 2) stopped = false;
    // With that suit stopped, 21 total points decline to repeat the minor and the chart moves on
    // to the minor fits. With 22 the normal test below decides.
    if (stopped && c.Tp() < 22) return false;
  }
  return c.m_longestLength >= 6 && c.MyShown(l) < 6 && c.Cheap(l) < B(3, NOTRUMP);
}
bool MinorFitShown(C& c) { return c.ShownTogether(CLUBS) >= 8 || c.ShownTogether(DIAMONDS) >= 8; }
// The opponents' earliest call other than Pass; a Double or Redouble names no suit.
int OpponentsFirstStrain(C& c) {
  // Starts at the right-hand opponent's last call and steps back over our side's calls. The final
  // assignment is therefore the earliest, unlike m_lastOpponentSuit, which holds the latest suit.
  int s = kNoStrain;
  for (int i = c.m_callCount - 1; i >= 0; i -= 2)
    if (c.mCallAt(i) != PASS) s = StrainOf(c.mCallAt(i));
  return s;
}
bool Distributional(C& c) {
  const TCall nt = c.Cheap(NOTRUMP);
  // Balanced hands are steered towards notrump, so the hand counts as distributional once notrump
  // can't be bid at 3NT or lower.
  if (nt == 0 || nt > B(3, NOTRUMP)) return true;
  if (c.m_shortestLength == 0) return true;
  const int s = OpponentsFirstStrain(c);
  if (IsSuit(s) && (c.Stop(s) < 2 || c.Len(s) < 3)) return true;
  int shortSuits = 0;
  // A doubleton counts as short unless partner has shown four cards opposite it. Two doubletons
  // with one of them covered give 1, which is still balanced.
  for (int t = CLUBS; t <= SPADES; ++t) shortSuits += c.Len(t) == 1 || (c.Len(t) == 2 && c.PartnerShown(t) < 4);
  return shortSuits >= 2;
}
// With 16 HCP shown, 17 is weak and bids the minor game, while 18 goes to the cue-bid chart.
bool WeakDistributional(C& c) { return c.Hcp() < c.m_myShownHcp.min + 2; }
bool MinorFitTogether(C& c) { return c.Together(CLUBS) >= 8 || c.Together(DIAMONDS) >= 8; }

TCall FiveCardSuit(C& c) {
  // Highest suit first, so with five spades and five hearts, neither shown, spades are bid.
  for (int s = SPADES; s >= CLUBS; --s)
    if (c.UnshownFive(s)) return c.Cheap(s);
  return PASS;
}
TCall MajorGame(C& c) { return c.Together(HEARTS) > c.Together(SPADES) ? B(4, HEARTS) : B(4, SPADES); }
// Spades win when both majors have eight. Hearts need no test, since MajorFitToEstablish has found
// eight cards in one of the two.
TCall EstablishMajor(C& c) { return c.Together(SPADES) >= 8 ? c.Cheap(SPADES) : c.Cheap(HEARTS); }
TCall FourCardSuit(C& c) {
  int shownFours = 0;
  // Counts suits in which either partner has shown four. At three, just one suit remains unshown,
  // and notrump is bid in preference to it.
  for (int s = CLUBS; s <= SPADES; ++s) shownFours += c.MyShown(s) >= 4 || c.PartnerShown(s) >= 4;
  if (shownFours == 3) return c.Cheap(NOTRUMP);
  const int start = StrainOf(c.m_lowestLegalBid);
  for (int i = 0; i < 8; ++i) {
    // The first four passes climb from the strain of the lowest legal bid, and the last four start
    // again at clubs. If that bid is 2H, the order is hearts, spades, clubs, diamonds. The wrap
    // depends on strains being numbered from zero.
    const int s = i < 4 ? start + i : i - 4;
    if (s > SPADES || !c.FourCardCandidate(s)) continue;
    // A four-card holding in a suit the opponents own, with it stopped, is better described by
    // notrump than by bidding their suit.
    return c.m_opponentSuits[s] && c.Stop(s) >= 2 ? c.Cheap(NOTRUMP) : c.Cheap(s);
  }
  return PASS;
}
TCall SixCardBid(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Len(s) >= 6 && c.MyShown(s) < 6) return c.Cheap(s);
  return c.Cheap(c.m_longestSuit);
}
TCall MinorGame(C& c) { return c.Together(CLUBS) > c.Together(DIAMONDS) ? B(5, CLUBS) : B(5, DIAMONDS); }
TCall BalancedBid(C& c) {
  const int o = c.m_lastOpponentSuit;
  // Distributional has already confirmed that notrump is available at 3NT or below. Without the
  // ace or king of their latest suit, the hand bids that suit instead.
  if (o == kNoStrain || c.Ace(o) || c.King(o)) return c.Cheap(NOTRUMP);
  return c.Cheap(o);
}
TCall MinorSupport(C& c) {
  const int m = c.BetterMinor(), o = c.m_lastOpponentSuit;
  // The order matters: ten cards together support the minor at any level, then a flat hand with
  // just eight prefers notrump, then support is given if it stays below 3NT. The lines after that
  // handle a minor that no longer fits under 3NT.
  if (c.Together(m) >= 10) return c.Cheap(m);
  if (c.Shortness() < 2 && c.Together(m) <= 8) return c.Cheap(NOTRUMP);
  if (c.Cheap(m) != 0 && c.Cheap(m) < B(3, NOTRUMP)) return c.Cheap(m);
  // Past this test 3NT is still a legal bid, which the next line relies on.
  if (c.m_lowestLegalBid > B(3, NOTRUMP)) return B(5, m);
  if (o == kNoStrain || c.Stop(o) >= 2) return B(3, NOTRUMP);
  // The right-hand opponent has just acted, so a pass doesn't end the auction and the decision can
  // be left to partner. After a pass on the right, this hand must find a bid itself.
  if (c.m_call1 != PASS) return PASS;
  return c.Cheap(m);
}
TCall NoMinorSupport(C& c) {
  const int o = c.m_lastOpponentSuit;
  if (o == kNoStrain || c.Stop(o) >= 2) return c.Cheap(NOTRUMP);
  if (c.m_call1 != PASS) return PASS;
  return c.Cheap(c.m_longestSuit);
}

// clang-format off
constexpr ChartNode<C> kNodes[] = {
  // name                        kind        test / leaf            yes                        no
  {"RootNode",                   kDecision,  UnbidFiveCard,         "unbidFiveCard",           "noUnbidFiveCard"},
  {"noUnbidFiveCard",            kDecision,  MajorFitShown,         "foundMajorFit",           "noMajorFitFound"},
  {"foundMajorFit",              kDecision,  StrongWithFit,         "strongWithMajor",         "weakWithMajor"},
  {"noMajorFitFound",            kDecision,  MajorFitToEstablish,   "establishMajorFit",       "noMajorFit"},
  {"noMajorFit",                 kDecision,  UnbidFourCard,         "unbidFourCardSuit",       "noUnbidFourCardSuit"},
  {"noUnbidFourCardSuit",        kDecision,  SixCardSuit,           "sixCardSuit",             "noSixCardSuit"},
  {"noSixCardSuit",              kDecision,  MinorFitShown,         "foundMinorFit",           "noMinorFitFound"},
  {"foundMinorFit",              kDecision,  Distributional,        "distributional",          "balanced"},
  {"distributional",             kDecision,  WeakDistributional,    "weakDistributional",      "strongDistributional"},
  {"noMinorFitFound",            kDecision,  MinorFitTogether,      "supportInMinor",          "noMinorSupport"},
  {"unbidFiveCard",              kLeaf,      FiveCardSuit},
  {"strongWithMajor",            kSwitch,    "PCuebid"},
  {"weakWithMajor",              kLeaf,      MajorGame},
  {"establishMajorFit",          kLeaf,      EstablishMajor},
  {"unbidFourCardSuit",          kLeaf,      FourCardSuit},
  {"sixCardSuit",                kLeaf,      SixCardBid},
  {"weakDistributional",         kLeaf,      MinorGame},
  {"strongDistributional",       kSwitch,    "PCuebid"},
  {"balanced",                   kLeaf,      BalancedBid},
  {"supportInMinor",             kLeaf,      MinorSupport},
  {"noMinorSupport",             kLeaf,      NoMinorSupport},
};
// clang-format on

const ChartGraph<C>& Graph() {
  // Built on the first call and then shared by the chart shapes and the registration.
  static const ChartGraph<C> graph("PGF", kNodes);
  return graph;
}

// ---------------------------------------------------------------------------------------------
// Interpretation

CEngineCallInfo Interpret(PGFContext& c, const TCall& call) {
  CallInfoBuilder rec(call);
  // Pass, Double and Redouble name no suit: they show nothing.
  if (!IsBid(call)) return rec.Meaning(Describe());
  const int s = BID_STRAIN(call);
  int fit = kNoStrain;
  // If several suits have eight cards shown, the highest-ranking one is taken as the fit.
  for (int t = CLUBS; t <= SPADES; ++t)
    if (c.m_combinedShownLengths[t].min >= 8) fit = t;
  // With a fit shown, a bid above 3NT outside the fit suit is a slam try and not an offer to play
  // there. With hearts agreed, 5C is a cue bid, while 4H and 5NT fall through to the natural
  // meanings.
  if (fit != kNoStrain && call > B(3, NOTRUMP) && s != fit && call != B(5, NOTRUMP) && call != B(6, NOTRUMP) &&
      call != B(7, NOTRUMP)) {
    if (call == B(4, NOTRUMP))
      return rec.Code(kAceAskCode).Meaning(Describe().Shows(NOTRUMP).Tp(c.m_myShownTp.min + 3, 37));
    MeaningBuilder m;
    // The floor is what brings the partnership to 30 total points: opposite a minimum of 16 it is
    // 14. It is held at zero when partner alone has shown more than 30.
    m.Shows(s).Tp(std::max(0, 30 - c.m_partnerTp.min), 37).Frc(s);
    return rec.Code(kCueBidCode).Description(66).Meaning(m);
  }
  if (s == NOTRUMP) return rec.Meaning(Describe().Shows(NOTRUMP));
  const int partner = c.m_partnerLengths[s].min, mine = c.m_myShownLengths[s].min;
  MeaningBuilder m;
  m.Shows(s);
  // Partner's length comes first, so the bid reads as a raise to eight cards: opposite five shown
  // it promises three. Otherwise a rebid promises one card more than before, and a new suit four.
  // The opponents' latest suit promises no length, since it may be BalancedBid's cue bid.
  if (partner >= 3)
    m.MinLength(s, 8 - partner);
  else if (mine == 4)
    m.MinLength(s, 5);
  else if (mine == 5)
    m.MinLength(s, 6);
  else if (s != c.m_lastOpponentSuit)
    m.MinLength(s, 4);
  return rec.Meaning(m);
}

}  // namespace

const std::vector<ChartNodeShape>& PGFChartShapes() { return Graph().mShapes(); }

void RegisterPGFChart() {
  // Static, so the definition is built once and outlives this call.
  static const ChartDefinition<PGFContext, PGFCompute> chart{"PGF", Applies, Interpret, Graph()};
  RegisterChart(chart);
}
