// Fourth suit forcing: the opener's answer (game-forcing or one-round scheme) and the
// responder's continuation after it, which hands the auctions it does not settle itself to the
// forcing-bid chart or to the first constructive chart.

#include "flowcharts/conventions/Convres2Tree.h"

using competitive::B;
using competitive::IsBid;
using competitive::IsMajor;
using competitive::IsMinor;
using competitive::StrainOf;

namespace convres2 {
namespace {

using C = Convres2Compute;

// Finds both sides' calls around a fourth-suit bid. The opener's entry picks one of two leaves by
// the agreed scheme, and each leaf is a priority list in which the first matching rule returns.
// The responder's entry is a chain of tests: a fit, then a real fourth suit, then an answer
// already at game. What is still open goes to the Forced or Constr1 chart. The tests guard the
// leaves behind them, so the order of the rows matters.
bool GameScheme(C& c) { return c.Ours().mFourthSuitForcingIsFourthSuitForcingGame(); }

// ---- the opener's answer ---------------------------------------------------------------------

// The strains of the auction from the opener's side: my opening, partner's response, my rebid
// and partner's fourth suit.
struct OpenerAuction {
  // The calls are counted back from now, so the same auction has other indices in
  // ResponderAuction: the fourth suit is m_call2 here and m_call4 there.
  int o, r, m, f;
};
OpenerAuction OpenersView(const C& c) {
  return {StrainOf(c.m_openingCall), StrainOf(c.m_call6), StrainOf(c.m_call4), StrainOf(c.m_call2)};
}

// The order sets the priority: long majors and major support come before notrump, and minors
// mostly after it. Several suits are tested twice, first with a limit on the level and later
// without it, so moving a rule changes which hands reach the later ones.
TCall FourthSuitForcingGame(C& c) {
  const auto [o, r, m, f] = OpenersView(c);
  const TCall nt = c.Cheap(NOTRUMP), k3NT = B(3, NOTRUMP);
  const bool noShortness = c.SL() >= 2;
  if (IsMajor(m) && c.Len(m) >= 5) return c.Cheap(m);
  if (IsMajor(r) && c.Len(r) >= 3) return c.Cheap(r);
  if (c.Len(o) >= 6) return c.Cheap(o);
  // A five-card major has already returned above, so this concerns a minor, and only while the
  // fourth suit was bid below 2NT. Line-ups above that wait for the notrump rules and the
  // unlimited test further down.
  if (c.Len(m) >= 5 && c.m_call2 < B(2, NOTRUMP)) return c.Cheap(m);
  if (noShortness && c.Stop(f) >= 2) return nt;
  if (IsMinor(r) && c.Len(r) >= 4 && c.Cheap(r) < k3NT) return c.Cheap(r);
  if (c.Len(f) >= 4 && c.Cheap(f) < k3NT) return c.Cheap(f);
  if (c.Len(f) >= 3 && c.Stop(f) >= 2) return nt;
  if (c.Len(m) >= 5) return c.Cheap(m);
  // The fourth suit could not be raised below 3NT, so the four cards in it speak for notrump
  // instead.
  if (c.Len(f) >= 4) return nt;
  if (IsMinor(r) && c.Len(r) >= 4) return c.Cheap(r);
  if (IsMinor(o) && c.Len(o) >= 5) return c.Cheap(o);
  if (IsMinor(r) && c.Len(r) >= 3) return c.Cheap(r);
  if (noShortness && c.Stop(f) == 1) return nt;
  // No stopper is needed here as long as notrump is still available at 2NT or lower.
  if (noShortness && nt <= B(2, NOTRUMP)) return nt;
  if (IsMajor(o)) return c.Cheap(o);
  if (c.Len(r) == 2 && c.SHcp(r) >= 2) return c.Cheap(r);
  return nt;
}

// Follows the order of the game-forcing list but must also show strength, since the auction is
// forced for one round only. Extra values are shown by jumps, from 15 points with good length and
// from 16 in the weaker rules near the end.
TCall FourthSuitForcingOneRound(C& c) {
  const auto [o, r, m, f] = OpenersView(c);
  const int tp = c.Tp();
  const TCall nt = c.Cheap(NOTRUMP), k2NT = B(2, NOTRUMP), k3NT = B(3, NOTRUMP);
  const bool noShortness = c.SL() >= 2;
  // Adding 16 keeps the strain and raises the level by one, so a cheapest 2D becomes 3D.
  const auto jump = [&](int s) { return c.Cheap(s) + 16; };
  // With 14 HCP a cheapest 2NT becomes 3NT; a cheapest 3NT is left as it is.
  const TCall notrump = c.Hcp() >= 14 && nt <= k2NT ? nt + 16 : nt;
  // A suit shown at the cheapest level, or by a jump with `extra` points while it is below 2NT;
  // NO_CALL where the rule goes on.
  const auto byStrength = [&](int s, int extra) -> TCall {
    if (tp < extra) return c.Cheap(s);
    // With the extra points and a cheapest bid of 3C, the jump would pass 2NT, so NO_CALL lets the
    // later rules look at the hand.
    return c.Cheap(s) < k2NT ? jump(s) : NO_CALL;
  };
  TCall call = NO_CALL;
  if (IsMajor(m) && c.Len(m) >= 5) return jump(m);
  if (IsMajor(r) && c.Len(r) >= 3) return tp >= 15 ? jump(r) : c.Cheap(r);
  if (c.Len(o) >= 6) return tp >= 15 ? jump(o) : c.Cheap(o);
  if (c.Len(m) >= 5 && c.m_call2 < k2NT && (call = byStrength(m, 15)) != NO_CALL) return call;
  if (noShortness && c.Stop(f) >= 2) return notrump;
  if (IsMinor(r) && c.Len(r) >= 4 && c.Cheap(r) < k3NT && (call = byStrength(r, 15)) != NO_CALL) return call;
  if (c.Len(f) >= 4 && c.Cheap(f) < k3NT && tp < 15) return c.Cheap(f);
  if (c.Len(f) >= 3 && c.Stop(f) >= 2) return notrump;
  // Takes up the strong hands that byStrength declined above; now the jump is made at whatever
  // level it falls.
  if (IsMinor(r) && c.Len(r) >= 4 && tp >= 15) return jump(r);
  if (c.Len(m) >= 5) return tp >= 15 ? jump(m) : c.Cheap(m);
  if (c.Len(f) >= 4) return notrump;
  if (IsMinor(r) && c.Len(r) >= 4) return c.Cheap(r);
  if (IsMinor(o) && c.Len(o) >= 5 && (call = byStrength(o, 16)) != NO_CALL) return call;
  if (IsMinor(r) && c.Len(r) >= 3 && (call = byStrength(r, 16)) != NO_CALL) return call;
  if (noShortness && c.Stop(f) == 1) return notrump;
  if (noShortness && nt <= k2NT) return notrump;
  // Hands with 16 points whose minor could not jump from below 2NT come back here, once the
  // notrump rules have failed.
  if (tp >= 16 && IsMinor(o) && c.Len(o) >= 5) return jump(o);
  if (tp >= 16 && IsMinor(r) && c.Len(r) >= 3) return jump(r);
  if (IsMajor(o)) return tp >= 16 ? jump(o) : c.Cheap(o);
  if (c.Len(r) == 2 && c.SHcp(r) >= 2) return tp >= 16 ? jump(r) : c.Cheap(r);
  return nt;
}

// ---- the responder's continuation ------------------------------------------------------------

// The strains from the responder's side: partner's opening, my response, partner's rebid and my
// fourth suit; the answer is partner's last call.
struct ResponderAuction {
  int o, y, p, f;
};
ResponderAuction RespondersView(const C& c) {
  // A call that is not a bid counts as notrump, so StrainOf is not asked about a pass or double.
  const auto strain = [](TCall call) { return IsBid(call) ? StrainOf(call) : NOTRUMP; };
  return {strain(c.m_openingCall), strain(c.m_call8), strain(c.m_call6), strain(c.m_call4)};
}
bool AnswerInNotrump(const C& c) { return competitive::IsNotrumpBid(c.m_call2); }

// The first test protects m_call8, which needs eight calls and must name a suit before its length
// is read. After a notrump answer a minor needs more to count as a fit: five cards in partner's
// opened minor then want 28 combined points, while a six-card major of my own is enough alone.
bool FitFound(C& c) {
  if (c.m_callCount < 8 || !IsBid(c.m_call8) || StrainOf(c.m_call8) == NOTRUMP) return false;
  const auto [o, y, p, f] = RespondersView(c);
  if (c.Len(y) >= 6 && (IsMajor(y) || !AnswerInNotrump(c))) return true;
  if (IsMinor(o) && c.Len(o) >= 5 && (!AnswerInNotrump(c) || c.CombinedTp() >= 28)) return true;
  if (IsMajor(o) && c.m_combinedLengths[o].min >= 8) return true;
  return IsMajor(p) && c.Len(p) >= 4;
}

TCall FourthSuitForcingRaise(C& c) {
  const auto [o, y, p, f] = RespondersView(c);
  const int ct = c.CombinedTp();
  const TCall k4H = B(4, HEARTS);
  // 4NT replaces the major only when there is no room below 4H: at 31 points a cheapest 4S becomes
  // 4NT, but a cheapest 3S is simply bid.
  if (c.Len(y) >= 6) return IsMajor(y) && c.Cheap(y) >= k4H && ct >= 31 ? B(4, NOTRUMP) : c.Cheap(y);
  if (IsMinor(o) && c.Len(o) >= 5) {
    // Beyond 3NT the minor needs 28 points. Short of that, 3NT is chosen if the fourth suit is
    // stopped, and the minor otherwise.
    if (c.Cheap(o) < B(3, NOTRUMP) || ct >= 28) return c.Cheap(o);
    return c.Stop(f) >= 2 ? B(3, NOTRUMP) : c.Cheap(o);
  }
  if (IsMajor(o) && c.m_combinedLengths[o].min >= 8) {
    if (c.Cheap(o) < B(4, o)) return c.Cheap(o);
    return ct >= 31 ? B(4, NOTRUMP) : c.Cheap(o);
  }
  if (IsMajor(p) && c.Len(p) >= 4) {
    // In the one-round scheme a cheap raise could be passed, so the hand goes straight to game.
    if (c.Ours().mFourthSuitForcingIsFourthSuitForcingOneRound() && c.Cheap(p) < k4H) return B(4, p);
    if (ct < 31) return c.Cheap(p);
    return c.Cheap(p) >= k4H ? B(4, NOTRUMP) : c.Cheap(p);
  }
  return B(3, NOTRUMP);
}

// Six cards are always worth showing, five only below 3NT, in a major or with 28 points, and four
// only beside a void.
bool RealSuit(C& c) {
  if (!IsBid(c.m_call4) || StrainOf(c.m_call4) == NOTRUMP) return false;
  const int f = StrainOf(c.m_call4), len = c.Len(f);
  if (len >= 6) return true;
  if (len >= 5 && (c.Cheap(f) < B(3, NOTRUMP) || IsMajor(f) || c.CombinedTp() >= 28)) return true;
  return len >= 4 && c.SL() == 0;
}

TCall FourthSuitForcingRebidSuit(C& c) { return c.Cheap(StrainOf(c.m_call4)); }

// The range has a gap: 4C and 4D lie above 3NT but are not game, so they go on to the next test.
bool AnswerReachedGame(C& c) { return (IsBid(c.m_call2) && c.m_call2 >= B(4, HEARTS)) || c.m_call2 == B(3, NOTRUMP); }

// Opposite a notrump answer only high cards count towards the 31; opposite a suit answer
// distribution counts too.
TCall PassOrSlam(C& c) {
  if (c.CombinedTp() >= 31 && !AnswerInNotrump(c)) return B(4, NOTRUMP);
  if (AnswerInNotrump(c) && c.CombinedHcp() >= 31) return B(4, NOTRUMP);
  return PASS;
}

// The entry two calls back is partner's last call, so his answer can force to game even in the
// one-round scheme.
bool GameForced(C& c) { return GameScheme(c) || c.mInfoAt(c.m_callCount - 2).m_GameForcing; }

// clang-format off
constexpr ChartNode<C> kRows[] = {
  {"FourthSuitForcing",          kDecision, GameScheme,        "FourthSuitForcingGame",      "FourthSuitForcingOneRound"},
  {"FourthSuitForcingGame",      kLeaf,     FourthSuitForcingGame},
  {"FourthSuitForcingOneRound",  kLeaf,     FourthSuitForcingOneRound},
  {"FourthSuitForcingResponse",  kDecision, FitFound,          "FourthSuitForcingRaise",     "FourthSuitForcingResponse2"},
  {"FourthSuitForcingRaise",     kLeaf,     FourthSuitForcingRaise},
  {"FourthSuitForcingResponse2", kDecision, RealSuit,          "FourthSuitForcingRebidSuit", "FourthSuitForcingResponse3"},
  {"FourthSuitForcingRebidSuit", kLeaf,     FourthSuitForcingRebidSuit},
  {"FourthSuitForcingResponse3", kDecision, AnswerReachedGame, "PassOrSlam",                 "FourthSuitForcingResponse4"},
  {"PassOrSlam",                 kLeaf,     PassOrSlam},
  {"FourthSuitForcingResponse4", kDecision, GameForced,        "ForcedFlowchart",            "Constr1Flowchart"},
  {"ForcedFlowchart",            kSwitch,   "Forced"},
  {"Constr1Flowchart",           kSwitch,   "Constr1"},
};
// clang-format on

}  // namespace

Rows FourthSuitRows() { return kRows; }

}  // namespace convres2
