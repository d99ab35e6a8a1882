// The strong 1C opener's second call after partner's negative 1D (RHO silent or not), or after
// LHO came in over 1C and partner passed, doubled or redoubled.
//
// The strains of the opponents' last calls are read from bids only: a Pass or a Double by an
// opponent names no suit, so it neither keeps a suit of ours from being bid nor asks for a stopper.

#include <algorithm>

#include "bidding/MeaningBuilder.h"
#include "flowcharts/precision/PrecisionCharts.h"
#include "flowcharts/precision/PrecisionContext.h"
#include "profile/BiddingConventions.h"

namespace {

// Two halves share this code: a table of yes/no nodes that picks our second call from the hand,
// and Interpret, which turns a call into point and length ranges from the auction and agreements
// alone. Calls count backwards, so m_call1 is RHO's last call, m_call2 partner's, m_call3 LHO's
// and m_call4 our 1C. Applies admits the auction, the nodes split on partner's call and then on
// RHO's, and a leaf names the call. Leaves and interpretation repeat many of the same thresholds,
// so a limit changed in one half has to be checked against the other.
constexpr TCall B(int level, int strain) { return ChartBid(level, strain); }

struct P1C1DContext : PrecisionContext {
  using PrecisionContext::PrecisionContext;
  // The suits nobody has shown.
  void mInitChartContext() {
    // The base step comes first because the loop below reads m_unbidSuits, which this class
    // doesn't fill itself.
    PrecisionContext::mInitChartContext();
    m_unbidSuitCount = 0;
    for (int s = CLUBS; s <= SPADES; ++s) m_unbidSuitCount += m_unbidSuits[s];
  }
  // Kept in the context and not in the compute class, since Double() interprets with it as well
  // and is handed only the context.
  int m_unbidSuitCount = 0;
};

// The test on m_call2 relies on Pass, Double and Redouble ranking below the bids. With 1C already
// bid, 1D is the one bid that gets through it.
bool Applies(P1C1DContext& c) {
  return c.m_callCount >= 4 && c.Ours().mBiddingSystemIsPrecision() && c.m_call4 == B(1, CLUBS) && c.m_code4 == 1 &&
         c.m_call2 <= B(1, DIAMONDS);
}

struct P1C1DCompute : TPrecisionCompute<P1C1DContext> {
  using TPrecisionCompute<P1C1DContext>::TPrecisionCompute;
  void mInitComputeContext() {
    m_shortnessScore = ShortnessCount();
    // Two unbid suits must hold four cards each, three unbid suits three each. The 99 is a length
    // no suit reaches, so with one or four unbid suits the long count stays 0, differs from
    // m_unbidSuitCount and makes Takeout() fail.
    const int need = m_unbidSuitCount == 2 ? 4 : m_unbidSuitCount == 3 ? 3 : 99;
    m_longUnbidSuitCount = 0;
    for (int s = CLUBS; s <= SPADES; ++s) m_longUnbidSuitCount += m_unbidSuits[s] && Len(s) >= need;
  }
  bool Balanced() const { return m_shortnessScore < 2; }
  // The limit on the cheapest notrump keeps the double low: over 2S that bid is 2NT and the double
  // is allowed, over 2NT it is 3NT and it isn't. Cheap() gives 0 for no bid, which would slip
  // under the upper limit, hence the separate test.
  bool Takeout() const {
    return m_unbidSuitCount == m_longUnbidSuitCount && m_doubleAllowed && Cheap(NOTRUMP) != 0 &&
           Cheap(NOTRUMP) <= B(2, NOTRUMP);
  }
  TCall Longest() const { return Cheap(m_longestSuit); }
  // The test for 0 matters here too, because a missing bid would otherwise count as lying below
  // the limit.
  bool LongestBelow(TCall limit) const { return Longest() != 0 && Longest() < limit; }
  // A stopper of 2 or better in the strain, or no suit to stop.
  bool Stopped(int strain) const { return !IsSuit(strain) || Stop(strain) >= 2; }

  int m_shortnessScore = 0;
  int m_longUnbidSuitCount = 0;
};

using C = P1C1DCompute;

bool PartnerOneDiamond(C& c) { return c.m_call2 == B(1, DIAMONDS); }
bool RhoCalled(C& c) { return c.m_call1 != PASS; }
// A six-card minor never qualifies, however strong, and moves on to the balanced and strong-two
// tests.
bool OneSuiter(C& c) {
  const int l = c.m_longestLength, s = c.m_longestSuit;
  return c.m_ptX2 > 18 && c.m_suitPtX2[s] >= 12 && (l >= 7 || (l == 6 && s >= HEARTS));
}
bool BalancedHand(C& c) { return c.Balanced(); }
// From 22 HCP the five-card major is enough; with 20 or 21 the hand also needs m_ptX2 of 17 or
// more.
bool StrongTwo(C& c) {
  return c.Hcp() >= 20 && (c.Hcp() >= 22 || c.m_ptX2 > 16) && (c.Len(SPADES) >= 5 || c.Len(HEARTS) >= 5);
}
// RhoCalled has already removed Pass, and over 1D only 1H and 1S lie below 1NT, so a yes means
// Double, 1H or 1S.
bool RhoBelowOneNotrump(C& c) { return c.m_call1 < B(1, NOTRUMP); }
bool PartnerPassed(C& c) { return c.m_call2 == PASS; }

TCall ThreeOfLongest(C& c) { return B(3, c.m_longestSuit); }
// The limits move with n, the minimum of our 1NT opening. With n = 13, 18 HCP rebid 1NT, 19 to 24
// bid 2NT and 25 bid 3NT; with n = 10 the 1NT limit is 10 + 8 = 18. The cap of 20 first matters at
// n = 16, where n + 5 would be 21. No lower limit is tested, so a minimum hand bids 1NT.
TCall BalancedRebid(C& c) {
  const int n = c.Ours().mOneNTMinHCP(), h = c.Hcp();
  if (n >= 13) return h <= n + 5 && h <= 20 ? B(1, NOTRUMP) : h <= 24 ? B(2, NOTRUMP) : B(3, NOTRUMP);
  if (n == 12) return h <= 19 ? B(1, NOTRUMP) : B(2, NOTRUMP);
  return h <= n + 8 ? B(1, NOTRUMP) : h <= 24 ? B(2, NOTRUMP) : B(3, NOTRUMP);
}
// Equal majors go to spades, so five-five bids 2S. StrongTwo has made sure that the longer major
// has five cards.
TCall StrongTwoBid(C& c) { return c.Len(SPADES) >= c.Len(HEARTS) ? B(2, SPADES) : B(2, HEARTS); }
TCall NormalRebid(C& c) {
  // In a 4-4-4-1 hand at most one major is short, so 1S is bid just when the singleton is in
  // hearts.
  if (c.m_longestLength == 4) return c.Len(HEARTS) == 4 ? B(1, HEARTS) : B(1, SPADES);
  return c.Longest();
}

// The order of the steps sets the priorities: a long strong suit, then 22 HCP, then a five-card
// major, then notrump, then a five-card minor. Moving the notrump step up would hide a major,
// moving it down would lose notrump on balanced hands with a five-card minor.
TCall OneLevelInterference(C& c) {
  const int r = c.Rho();
  if (c.m_ptX2 >= 20 && c.m_longestLength >= 7) return B(3, c.m_longestSuit);
  // RHO has bid at the one level or doubled, so the cue bid at the two level is always available,
  // and a Double is met by Redouble because it names no suit to cue.
  if (c.Hcp() >= 22) return c.m_call1 == DOUBLE ? REDOUBLE : B(2, r);
  if (c.Len(SPADES) >= 5 && r != SPADES) return c.Cheap(SPADES);
  if (c.Len(HEARTS) >= 5 && r != HEARTS) return c.Cheap(HEARTS);
  // Hands of 22 HCP have left already, so 2NT here means 20 or 21. After a Double IsSuit(r) is
  // false and this step is passed over.
  if (c.Balanced() && IsSuit(r) && c.Stop(r) >= 2) return c.Hcp() <= 19 ? B(1, NOTRUMP) : B(2, NOTRUMP);
  if (c.Len(DIAMONDS) >= 5) return c.Cheap(DIAMONDS);
  if (c.Len(CLUBS) >= 5) return c.Cheap(CLUBS);
  return c.Takeout() ? DOUBLE : PASS;
}

TCall HighInterference(C& c) {
  const int r = c.Rho();
  // Notrump is kept out because bidding it over RHO's notrump would not be a cue bid. Over 2H this
  // gives 3H.
  if (c.Hcp() >= 22 && c.m_call1 <= B(2, SPADES) && r != NOTRUMP) return c.Cheap(r);
  if (c.m_longestLength >= 5 && c.Longest() != 0 && c.Longest() <= B(2, SPADES)) return c.Longest();
  if (c.Balanced()) {
    if (r == NOTRUMP) return DOUBLE;
    if (c.m_call1 <= B(2, HEARTS) && c.Stop(r) >= 2 && c.Hcp() >= 19) return c.Cheap(NOTRUMP);
    // Calls up to 2H with this stopper were answered by the line above, so this one adds only 2S,
    // where the stopper must be a point better.
    if (c.m_call1 <= B(2, SPADES) && c.Stop(r) >= 3 && c.Hcp() >= 19) return c.Cheap(NOTRUMP);
  }
  if (c.Takeout()) return DOUBLE;
  if (c.m_longestLength >= 6 && c.LongestBelow(B(3, NOTRUMP))) return c.Longest();
  // Over 3C or higher a strong hand without a suit to bid or takeout shape still acts; Double()
  // reads this as penalty.
  if (c.Hcp() >= 20 && c.m_call1 > B(2, NOTRUMP)) return DOUBLE;
  return PASS;
}

// 22 points or more after LHO's interference: Redouble, a jump in a five-card suit, or a cue bid
// of the opponents' suit (LHO's, else RHO's; with no suit bid by either, the longest suit).
TCall StrongAfterInterference(C& c) {
  // Must come first: the jump and cue bids below would otherwise take the hand even where Redouble
  // is legal.
  if (c.m_redoubleAllowed) return REDOUBLE;
  if (c.m_longestLength >= 5 && c.Longest() != 0 && c.Longest() <= B(2, SPADES))
    return B(c.Longest() <= B(1, SPADES) ? 2 : 3, c.m_longestSuit);
  if (IsBid(c.m_call3)) return c.Cheap(c.Lho());
  if (IsBid(c.m_call1)) return c.Cheap(c.Rho());
  return c.Longest();
}

// Strong hands leave at once, which is why the interpretation can give non-jump suit bids an upper
// limit of 22 total points.
TCall AfterPartnersPass(C& c) {
  if (c.Tp() >= 22) return StrongAfterInterference(c);
  const int l = c.Lho(), r = c.Rho(), s = c.m_longestSuit;
  // After RHO's pass r names no suit, so only LHO's strain is compared.
  const bool otherStrains = s != l && (c.m_call1 == PASS || s != r);
  if (c.m_longestLength >= 6 && c.LongestBelow(B(3, NOTRUMP)) && otherStrains) return c.Longest();
  // Five cards reach 2S at most, while six may go to the three level. The interpretation relies on
  // this when it reads six cards into a three-level bid.
  if (c.m_longestLength == 5 && c.LongestBelow(B(2, NOTRUMP)) && otherStrains) return c.Longest();
  const bool stopped = l != NOTRUMP && c.Stopped(l) && r != NOTRUMP && c.Stopped(r) && c.Balanced();
  const TCall nt = c.Cheap(NOTRUMP);
  if (stopped && nt != 0 && nt <= B(1, NOTRUMP) && c.Hcp() >= 18) return nt;
  // Only a cheapest notrump of 2NT gets this far with 20 HCP, since 1NT was bid above from 18.
  // With 19 HCP and 2NT the cheapest, the hand doubles or passes.
  if (stopped && nt != 0 && nt <= B(2, NOTRUMP) && c.Hcp() >= 20) return nt;
  return c.Takeout() ? DOUBLE : PASS;
}

TCall AfterPartnersDouble(C& c) {
  if (c.Tp() >= 22) return StrongAfterInterference(c);
  const int l = c.Lho(), r = c.Rho(), s = c.m_longestSuit;
  const bool unbid = c.m_unbidSuits[s];
  if (c.m_longestLength >= 6 && c.LongestBelow(B(3, NOTRUMP)) && unbid) return c.Longest();
  // A five-card major goes ahead of notrump; a five-card minor waits until notrump has been ruled
  // out below.
  if (c.m_longestLength == 5 && c.LongestBelow(B(3, NOTRUMP)) && s >= HEARTS && unbid) return c.Longest();
  const TCall nt = c.Cheap(NOTRUMP);
  const bool rhoStopped = (IsSuit(r) && c.Stop(r) >= 2) || c.m_call1 == REDOUBLE;
  if (c.Balanced() && l != NOTRUMP && (c.m_call3 == DOUBLE || c.Stopped(l)) && rhoStopped && nt != 0 &&
      nt <= B(3, NOTRUMP)) {
    if (c.Hcp() <= 20) return nt;
    // More than 20 HCP jump one level, with 3NT as the ceiling: a cheapest 1NT becomes 2NT, 2NT
    // becomes 3NT, and 3NT stays.
    return BID_LEVEL(nt) + 1 <= 3 ? nt + 16 : B(3, NOTRUMP);
  }
  if (c.m_longestLength == 5 && c.LongestBelow(B(3, NOTRUMP)) && unbid) return c.Longest();
  // Looser than Takeout(): three cards in each unbid suit will do even when just two are unbid.
  // The double is confined to auctions where 1NT is still available.
  int threes = 0;
  for (int t = CLUBS; t <= SPADES; ++t) threes += c.m_unbidSuits[t] && c.Len(t) >= 3;
  if (c.m_doubleAllowed && threes == c.m_unbidSuitCount && nt != 0 && nt < B(2, NOTRUMP)) return DOUBLE;
  // The cheapest bid in LHO's suit; after LHO's Double, in the longest suit.
  return IsBid(c.m_call3) ? c.Cheap(l) : c.Longest();
}

// clang-format off
constexpr ChartNode<C> kNodes[] = {
  // name                            kind        test / leaf               yes                          no
  {"RootNode",                       kDecision,  PartnerOneDiamond,        "partner1D",                 "partnerPassOrDouble"},
  {"partner1D",                      kDecision,  RhoCalled,                "partner1DInterference",     "partner1DNoInterference"},
  {"partner1DNoInterference",        kDecision,  OneSuiter,                "oneSuiter",                 "notOneSuited"},
  {"notOneSuited",                   kDecision,  BalancedHand,             "balancedHand",              "unbalancedHand"},
  {"unbalancedHand",                 kDecision,  StrongTwo,                "strongTwoOpener",           "normalRebid"},
  {"partner1DInterference",          kDecision,  RhoBelowOneNotrump,       "interferenceAtOnelevel",    "interferenceAtHighLevel"},
  {"partnerPassOrDouble",            kDecision,  PartnerPassed,            "partnerPassed",             "partnerDoubled"},
  {"oneSuiter",                      kLeaf,      ThreeOfLongest},
  {"balancedHand",                   kLeaf,      BalancedRebid},
  {"strongTwoOpener",                kLeaf,      StrongTwoBid},
  {"normalRebid",                    kLeaf,      NormalRebid},
  {"interferenceAtOnelevel",         kLeaf,      OneLevelInterference},
  {"interferenceAtHighLevel",        kLeaf,      HighInterference},
  {"partnerPassed",                  kLeaf,      AfterPartnersPass},
  {"partnerDoubled",                 kLeaf,      AfterPartnersDouble},
};
// clang-format on

const ChartGraph<C>& Graph() {
  // A function-local static is built once, at the first call, so the chart shapes and the
  // registration share one graph.
  static const ChartGraph<C> graph("P1C1D", kNodes);
  return graph;
}

// ---------------------------------------------------------------------------------------------
// Interpretation

constexpr int kNaturalRebidCode = 2, kNotrumpCode = 8, kCueBidCode = 9, kTakeoutCode = 24, kPenaltyCode = 25;

// Table A: the notrump rebid at the lowest level; table B: its narrower form after interference;
// rule C: the 2NT rebid between table A and the 2NT opening.
sRange TableA(int n) {
  // The clamp keeps the index within the seven entries, so a minimum below 10 counts as 10 and one
  // above 16 as 16. For n = 13 the entry is 16, giving 16 to 18.
  static constexpr int kLow[] = {16, 17, 18, 16, 17, 18, 17};
  const int lo = kLow[std::clamp(n, 10, 16) - 10];
  return sRange(lo, lo + 2);
}
sRange TableB(int n) {
  const sRange a = TableA(n);
  // Drops the lowest point unless the range starts at 18 already: n = 13 gives 17 to 18, n = 12
  // stays 18 to 20.
  return a.min == 18 ? a : sRange(a.min + 1, a.max);
}
sRange RuleC(const sBiddingConventions& ours) {
  const int f = TableA(ours.mOneNTMinHCP()).max + 1;
  // When the 2NT opening starts right where table A ends, there is no gap to fill and the rebid
  // shows the hands above that opening. For n = 13, f is 19: an opening of 19 to 20 leaves 21 to
  // 24, one starting at 21 leaves 19 to 20.
  if (ours.mTwoNTMinHCP() == f) return sRange(ours.mTwoNTMaxHCP() + 1, 24);
  return sRange(f, ours.mTwoNTMinHCP() - 1);
}

// Notrump lengths A (the minors up to five) or B (every suit up to four), with the HCP range and
// total points one above it.
MeaningBuilder Notrump(bool lengthsA, sRange hcp) {
  MeaningBuilder m;
  m.Shows(NOTRUMP).Hcp(hcp.min, hcp.max).Tp(hcp.min, hcp.max + 1);
  for (int s = CLUBS; s <= SPADES; ++s) m.Length(s, 2, lengthsA && s <= DIAMONDS ? 5 : 4);
  return m;
}

// A notrump HCP range, the total points one above it.
MeaningBuilder Range(sRange hcp) { return Describe().Hcp(hcp.min, hcp.max).Tp(hcp.min, hcp.max + 1).Shows(NOTRUMP); }

CEngineCallInfo Double(P1C1DContext& c, const TCall& call) {
  CallInfoBuilder rec(call);
  if (c.m_call2 != B(1, DIAMONDS) || c.m_call1 == PASS) {
    MeaningBuilder m;
    // These are the lengths mInitComputeContext demands. For other counts the fallback is 0 and no
    // length is promised.
    const int need = c.m_unbidSuitCount == 2 ? 4 : c.m_unbidSuitCount == 3 ? 3 : 0;
    for (int s = CLUBS; s <= SPADES; ++s)
      if (need && c.m_unbidSuits[s]) m.MinLength(s, need);
    return rec.Forcing().Code(kTakeoutCode).Description(5).Meaning(m);
  }
  const int r = c.Rho();
  if (IsBid(c.m_call1) && c.m_call1 < B(2, NOTRUMP) && r != NOTRUMP) {
    MeaningBuilder m;
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != r) m.MinLength(s, 3);
    return rec.Code(kTakeoutCode).Description(5).Meaning(m);
  }
  // Reached over RHO's notrump or a bid of 2NT and up, where HighInterference doubles on strength
  // and not on shape.
  return rec.Code(kPenaltyCode);
}

CEngineCallInfo AfterPartnersPass(P1C1DContext& c, const TCall& call, int s) {
  CallInfoBuilder rec(call);
  const int level = BID_LEVEL(call);
  // IsBid has to guard each comparison, because after a Pass or Double the opponent has named no
  // strain to cue.
  if ((IsBid(c.m_call3) && s == c.Lho()) || (IsBid(c.m_call1) && s == c.Rho()))
    return rec.Forcing().Meaning(Describe().Tp(22, 37).Hcp(16, 37));
  if (call == B(1, NOTRUMP)) return rec.Code(kNotrumpCode).Meaning(Notrump(false, TableB(c.Ours().mOneNTMinHCP())));
  if (call == B(2, NOTRUMP)) return rec.Meaning(Notrump(false, sRange(20, 22)));
  if (s == NOTRUMP) return rec.Meaning(Notrump(false, sRange(0, 37)).Tp(0, 38));
  // A jump: above the cheapest bid in the suit, which lay at the level below.
  const bool jump = c.Cheap(s) != 0 && call > c.Cheap(s) && c.Cheap(s) <= (level >= 3 ? B(2, NOTRUMP) : B(1, NOTRUMP));
  if (jump) return rec.Forcing().Meaning(Describe().MinLength(s, 5).Tp(22, 37).Hcp(16, 37).Shows(s));
  return rec.Meaning(Describe().MinLength(s, level >= 3 ? 6 : 5).Tp(0, 22).Hcp(0, 22).Shows(s));
}

CEngineCallInfo AfterPartnersDouble(P1C1DContext& c, const TCall& call, int s) {
  CallInfoBuilder rec(call);
  // The chart uses this cue bid both for 22 total points and as its last resort, so it forces but
  // describes nothing.
  if ((IsBid(c.m_call3) && s == c.Lho()) || (IsBid(c.m_call1) && s == c.Rho()))
    return rec.Forcing().Meaning(Describe());
  // The cheapest notrump is bid up to 20 HCP, balanced, with both their suits stopped.
  if (call == c.Cheap(NOTRUMP))
    return rec.Code(kNotrumpCode).Meaning(Range(sRange(TableA(c.Ours().mOneNTMinHCP()).min, 20)));
  if (s == NOTRUMP) return rec.Code(kNotrumpCode).Meaning(Range(RuleC(c.Ours())));
  // Below 22 total points the long suit is bid at its cheapest level; 22 or more jump in it.
  if (call == c.Cheap(s) && c.Cheap(s) <= B(2, NOTRUMP))
    return rec.Meaning(Describe().MinLength(s, 5).Tp(0, 21).Shows(s));
  if (c.Cheap(s) != 0 && c.Cheap(s) <= B(2, NOTRUMP))
    return rec.Forcing().Meaning(Describe().MinLength(s, 5).Tp(22, 37).Hcp(16, 37).Shows(s));
  // The cheapest bid in the suit lies above 2NT here, so a jump can't be told from a minimum bid
  // and just the length is shown.
  return rec.Forcing().Meaning(Describe().MinLength(s, 5).Shows(s));
}

CEngineCallInfo AfterOneDiamond(P1C1DContext& c, const TCall& call, int s) {
  CallInfoBuilder rec(call);
  const int n = c.Ours().mOneNTMinHCP();
  if (c.m_call1 == PASS) {
    if (call == B(1, HEARTS) || call == B(1, SPADES) || call == B(2, CLUBS) || call == B(2, DIAMONDS))
      return rec.Code(kNaturalRebidCode).Meaning(Describe().MinLength(s, 5).Shows(s));
    if (call == B(1, NOTRUMP)) return rec.Code(kNotrumpCode).Meaning(Notrump(true, TableA(n)));
    if (call == B(2, HEARTS) || call == B(2, SPADES))
      return rec.Forcing().GameForcing().Meaning(Describe().MinLength(s, 5).Hcp(22, 37).Tp(22, 37).Shows(s));
    if (call == B(2, NOTRUMP)) return rec.Code(kNotrumpCode).Meaning(Notrump(true, RuleC(c.Ours())));
    if (call >= B(3, CLUBS) && call <= B(3, SPADES))
      return rec.Forcing().GameForcing().Meaning(Describe().MinLength(s, 7).PtX2(10, 26).Shows(s));
    if (call == B(3, NOTRUMP)) {
      MeaningBuilder m = Notrump(true, c.Ours().mGambling3NTIsOn() ? sRange(25, 27) : sRange(28, 37));
      return rec.Code(kNotrumpCode).Meaning(m);
    }
    return rec.Meaning(Describe());
  }
  const int r = c.Rho();
  // Both calls stand for 22 or more, as the leaves cue RHO's suit and redouble his Double from
  // that strength.
  if ((IsBid(c.m_call1) && s == r) || call == REDOUBLE)
    return rec.Forcing().Code(kCueBidCode).Meaning(Describe().Hcp(22, 37).Tp(22, 37));
  if (s == NOTRUMP) {
    const int lo = call == B(1, NOTRUMP) ? 17 : 20;
    MeaningBuilder m = Notrump(true, sRange(lo, 37));
    return rec.Code(kNotrumpCode).Meaning(m.Tp(lo, 37));
  }
  if (c.m_call1 == DOUBLE || BID_LEVEL(call) > BID_LEVEL(c.m_call1))
    return rec.Forcing().Meaning(Describe().MinLength(s, 6).Hcp(22, 37).Tp(22, 37).Shows(s));
  return rec.Meaning(Describe().MinLength(s, 5).Shows(s));
}

// Redouble has no strain and must be settled before the helpers that read one. AfterOneDiamond is
// the exception and tests for it itself.
CEngineCallInfo Interpret(P1C1DContext& c, const TCall& call) {
  if (call == PASS) return CallInfo(call);
  if (call == DOUBLE) return Double(c, call);
  // The strong calls after interference are made from 22 total points.
  if (call == REDOUBLE && c.m_call2 == PASS) return CallInfo(call).Meaning(Describe().Tp(22, 37).Hcp(16, 37));
  const int s = StrainOf(call);
  if (c.m_call2 == PASS) return AfterPartnersPass(c, call, s);
  if (c.m_call2 != B(1, DIAMONDS)) {
    if (call == REDOUBLE) return CallInfo(call).Meaning(Describe().Tp(22, 37).Hcp(16, 37));
    return AfterPartnersDouble(c, call, s);
  }
  return AfterOneDiamond(c, call, s);
}

}  // namespace

const std::vector<ChartNodeShape>& P1C1DChartShapes() { return Graph().mShapes(); }

void RegisterP1C1DChart() {
  // The static object lives until the program ends, so whatever RegisterChart keeps of it stays
  // valid.
  static const ChartDefinition<P1C1DContext, P1C1DCompute> chart{"P1C1D", Applies, Interpret, Graph()};
  RegisterChart(chart);
}
