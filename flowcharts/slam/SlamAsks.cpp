// The slam tree's asks: the root's hand-over of partner's asks, the doubled fit, Gerber, the
// judgement of the best contract once the controls are known, the grand slam force, the
// voluntary five of a major, the control ask, and Blackwood with key cards or aces and the king
// ask after it.

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "bidding/InterpChart.h"
#include "flowcharts/slam/SlamNodes.h"

namespace slam {
namespace {

bool KeycardBlackwood(const C& c) {
  return c.Ours().mBlackwoodTypeIsRKCBlackwood() || c.Ours().mBlackwoodTypeIsRKC1430Blackwood();
}
const sRange& PartnerAcesRange(const C& c) { return c.PartnerShown().m_Aces; }
const sRange& PartnerKeycards(const C& c) { return c.PartnerShown().m_Keycards; }

// Bidding on in the agreed suit: Pass when the last bid is already in it.
TCall BidOn(const C& c) { return StrainOf(c.m_lastBid) == c.K() ? PASS : c.Cheap(c.K()); }
// The opponents' contract doubled when we cannot outbid it, else passed.
TCall DoubleThem(const C& c) { return c.m_doubleAllowed ? DOUBLE : PASS; }
TCall Grand(const C& c) { return c.m_lastBid >= c.XK(7) ? PASS : c.XK(7); }

// A grand slam without losers: enough points, no hole partner has shown, and six of the agreed
// suit the cheapest bid.
bool GrandByPoints(const C& c) {
  return c.TpMin() >= 37 && !c.SecondRoundHoleShown() && c.m_lowestLegalBid == c.XK(6);
}

// The losers outside the fit suit F (all four suits when there is none), as far as my hand and
// partner's lengths tell.
int SideSuitLosers(const C& c, bool withFit) {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (!withFit && s == c.m_fitSuit) continue;
    if (c.Len(s) <= 1) continue;
    if (c.Len(s) == 2) {
      n += c.Has(s, KING) ? 0 : 1;
      continue;
    }
    int v = std::min(std::max(c.PartnerMax(s), c.Len(s)), 3) - 1;
    if (c.Has(s, KING)) v -= c.Has(s, QUEEN) ? 2 : 1;
    if (v > 0) n += v;
  }
  return n;
}

// A grand slam is in view once the asks found every ace or key card: enough playing tricks,
// the judge's preference for seven over six, or few side-suit losers.
bool GrandInView(C& c, int partnerCount, bool withFit) {
  if (c.m_ptX2 + 2 * partnerCount >= 24) return true;
  const int g = c.m_fitSuit == NO_SUIT ? NOTRUMP : c.m_fitSuit;
  const int decl = c.mBiddingSituation().mFindDeclarer(g, c.m_me % 2);
  const TCall judged = c.mBiddingSituation().mJudgeTwoCalls(c.m_specialCodes, ChartBid(7, g), decl, 0, 0,
                                                            ChartBid(6, g), decl, 0, 0, NO_CALL);
  if (judged == ChartBid(7, g)) return true;
  return SideSuitLosers(c, withFit) <= 1 || c.TpMin() >= 35;
}

// Enough tricks for seven, or every king accounted for.
bool KingsEnough(const C& c, int partnerCount) {
  if (c.m_ptX2 + 2 * partnerCount >= 26) return true;
  const int kings = c.Kings() + c.PartnerShown().m_Kings.min;
  return kings == 8 || kings == 4;
}

bool LacksControl(const C& c, int s) {
  const bool first = c.m_firstRoundControls[s] || c.PartnerFrc(s) == TRI_YES;
  const bool second = c.m_secondRoundControls[s] || c.PartnerSrc(s) == TRI_YES;
  return !first || !second;
}

// The one suit lacking control, NO_SUIT when none or several do.
int OnlySuitLackingControl(const C& c) {
  int found = NO_SUIT, count = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (LacksControl(c, s)) {
      if (count == 0) found = s;
      ++count;
    }
  return count == 1 ? found : NO_SUIT;
}

}  // namespace

// ---- the root and Gerber ---------------------------------------------------------------------

bool RootNode(C& c) { return AnswersAnAsk(c) || c.m_code4 == 18; }

bool OldRoot(C& c) {
  const int t = StrainOf(c.m_lastBid);
  return t <= SPADES && c.m_redoubleAllowed && c.C(t) >= 8;
}

bool UseGerber(C& c) { return c.m_code4 == 12 || c.m_code4 == 16; }
bool GerberYet(C& c) { return c.MineCarried(16); }
bool GerberUnused(C& c) { return c.m_lowestLegalBid > k4C; }

bool GerberUsed(C& c) {
  const sRange& p = PartnerAcesRange(c);
  return c.Aces() == 4 || (!(p.min == 0 && p.max == 4) && c.Aces() + p.min == 4);
}

bool GerberAllAces(C& c) { return c.m_ptX2 + 2 * PartnerAcesRange(c).min >= 26 || c.TpMin() >= 37; }
bool GerberForKings(C& c) { return c.MineWas(k5C, {16}); }

// The decision that the chart keeps in its table but never takes.
bool Never(C&) { return false; }

// ---- enough is known for the final contract ------------------------------------------------------

bool Undoubled(C& c) {
  const int k = c.K();
  if (k == NO_SUIT || c.C(k) < 8) return false;
  const int losers = c.SureLosers();
  if (losers >= 2 || (losers == 1 && c.m_lastBid > c.XK(5))) return true;
  const int open = c.mCountQuickLosers();
  if (open == 1 && losers == 1) return true;
  c.m_trickCount = 0;
  if (open != 0) return false;
  if (!c.m_secondRoundControls[k] && c.PartnerSrc(k) != TRI_YES) return false;
  c.CountTricks(true);
  if (c.m_trickCount >= 13) return true;
  if (GrandByPoints(c)) return true;
  return c.m_ptX2 + 2 * c.PartnerAces() >= 26;
}

TCall KnowBest(C& c) {
  const int k = c.K();
  const TCall chosen = c.mChooseSlamInSuit(k);
  if (chosen != NO_CALL) return chosen;
  const int losers = c.SureLosers();
  if (losers >= 2) {
    if (losers < 7 && c.Cheap(k) <= c.XK(7 - losers)) return BidOn(c);
    return c.m_ourSideBidLast ? BidOn(c) : DoubleThem(c);
  }
  // Above six of the agreed suit against their bid: defend.
  const bool outbid = c.Cheap(k) > c.XK(6) && !c.m_ourSideBidLast;
  if (losers == 1 && c.m_lastBid > c.XK(5)) return outbid ? DoubleThem(c) : BidOn(c);
  if (c.mCountQuickLosers() == 1 && losers == 1) {
    if (outbid) return DoubleThem(c);
    return c.m_lastBid >= c.XK(6) ? PASS : c.XK(6);
  }
  if (c.m_trickCount < 13 && c.m_ptX2 + 2 * c.PartnerAces() < 26) {
    if (c.mCountQuickLosers() == 0 && GrandByPoints(c)) return Grand(c);
    return BidOn(c);
  }
  return Grand(c);
}

// ---- the grand slam force, the voluntary five of a major, the control ask --------------------

bool CheckGrandSlamForce(C& c) {
  const int k = c.K();
  if (!c.Ours().mGSFConventionIsOn() || c.m_code2 == 63 || k == NO_SUIT || c.C(k) < 8) return false;
  const int top = c.m_holdings[k] & (ACE | KING | QUEEN);
  if (top == 0 || top == (ACE | KING | QUEEN)) return false;
  const bool two = top == (ACE | KING) || top == (ACE | QUEEN) || top == (KING | QUEEN);
  if ((k == CLUBS && two) || (k == DIAMONDS && top == (ACE | KING))) return false;
  if (c.Cheap(NOTRUMP) == 0 || c.Cheap(NOTRUMP) > k5NT) return false;
  if (c.MineCarried(14)) return false;
  int aces = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    const bool partners = c.PartnerFrc(s) == TRI_YES && !c.Has(s, ACE) && c.PartnerMax(s) >= 1;
    aces += partners || (s == k && !c.Has(s, ACE)) ? 1 : 0;
  }
  if (c.SureLosersIn(k) > 0) return false;
  // Some side suit still has an open control.
  if (c.mCountQuickLosers() != c.QuickLosersIn(k)) return false;
  c.m_trickCount = 0;
  c.CountTricks(false);
  if (c.m_trickCount >= 13) return true;
  bool hole = false;
  for (int s = CLUBS; s <= SPADES; ++s) hole = hole || (s != k && !c.m_secondRoundControls[s] && c.PartnerSrc(s) == TRI_NO);
  if (c.TpMin() >= 37 && !hole) return true;
  return c.m_ptX2 + 2 * aces >= 26;
}

bool CheckVoluntaryFiveMajor(C& c) {
  const int u = c.m_uncontrolledSuit, k = c.K();
  if (!c.Ours().mVoluntaryConventionIsOn()) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != u && !c.m_firstRoundControls[s] && c.PartnerFrc(s) != TRI_YES) return false;
  if (u == NO_SUIT || c.m_firstRoundControls[u] || c.m_secondRoundControls[u]) return false;
  if (c.PartnerFrc(u) == TRI_YES || c.PartnerSrc(u) == TRI_YES) return false;
  if (c.PartnerFrc(u) == TRI_NO && c.PartnerSrc(u) == TRI_NO) return false;
  if (k == NO_SUIT || c.C(k) < 8 || !IsMajor(k)) return false;
  if (c.Cheap(k) > c.XK(4)) return c.m_lastBid == c.XK(4) && !c.m_cueBidMade;
  return true;
}

TCall VoluntaryFiveMajor(C& c) { return c.XK(5); }

bool CheckControlAsk(C& c) {
  if (!c.Ours().mCABConventionIsOn() || !c.m_opponentsSilent) return false;
  const int x = OnlySuitLackingControl(c);
  if (x == NO_SUIT || !c.m_unbidSuits[x] || c.m_myShownLengths[x].min > 2) return false;
  if (c.PartnerFrc(x) != TRI_UNKNOWN || c.PartnerSrc(x) != TRI_UNKNOWN) return false;
  if (x == SPADES && c.m_fitSuit == CLUBS && c.TpMin() < 38) return false;
  const TCall five = ChartBid(5, x), cheap = c.Cheap(x);
  if (cheap == 0) return false;
  if (c.m_code2 == 1 && (c.m_call2 == ChartBid(4, HEARTS) || c.m_call2 == ChartBid(4, SPADES))) return cheap <= five;
  return cheap < five;
}

TCall ControlAsk(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (LacksControl(c, s)) return ChartBid(5, s);
  return PASS;
}

// ---- Blackwood and key cards -------------------------------------------------------------

bool BlackwoodYet(C& c) { return c.MineCarried(14); }
bool SomeBlackwoodUsed(C& c) { return KeycardBlackwood(c); }

bool RKCBlackwoodUsed(C& c) {
  const sRange& p = PartnerKeycards(c);
  if (p.min == 0 && p.max == 6) return false;
  const int mine = c.Keycards(), k = mine + p.min, hcp = c.m_partnerHcp.max + 4 * mine;
  if (c.K() != NO_SUIT) return k == 5 || k == 8 || (k == 2 && hcp >= 7);
  return k == 4 || k == 7 || (k == 1 && hcp >= 3);
}

bool KeycardMissing(C& c) {
  const sRange& p = PartnerKeycards(c);
  const int mine = c.Keycards(), k = mine + p.min, hcp = c.m_partnerHcp.max + 4 * mine;
  if (c.K() != NO_SUIT) return k == 4 || k == 7 || (k == 1 && hcp >= 3 && p.max != 6);
  return k == 3 || k == 6 || (k == 0 && hcp >= 3);
}

bool BlackwoodUsed(C& c) {
  const sRange& p = PartnerAcesRange(c);
  if (c.Aces() == 4) return true;
  if (p.min == 0 && p.max == 4) return false;
  return c.Aces() + p.min == 4;
}

bool AceMissing(C& c) { return c.Aces() == 3 || c.Aces() + PartnerAcesRange(c).min == 3; }

bool AllKeycards(C& c) {
  const int f = c.m_fitSuit;
  const bool fiveHearts =
      c.m_call2 == ChartBid(5, HEARTS) || (c.m_call2 == DOUBLE && c.m_call3 == ChartBid(5, HEARTS));
  if (c.K() != NO_SUIT && f == c.K() && !c.Has(f, QUEEN) && fiveHearts && c.C(f) < 10) return false;
  return GrandInView(c, PartnerKeycards(c).min, false);
}

bool AllAces(C& c) { return GrandInView(c, PartnerAcesRange(c).min, true); }

bool KingAskMade(C& c) { return c.MineWas(k5NT, {14, 149}); }
bool FiveNTBiddable(C& c) { return c.m_lowestLegalBid > k5NT; }
bool RKCKingsKnown(C& c) { return KingsEnough(c, PartnerKeycards(c).min); }
bool KingsKnown(C& c) { return KingsEnough(c, PartnerAcesRange(c).min); }
bool BlackwoodUnused(C& c) { return c.m_lowestLegalBid > k4NT; }

bool StrongEnoughToAsk(C& c) {
  if (c.TpMin() >= 32) return true;
  if (c.m_code2 == 225 && (c.TpMin() < 31 || c.m_totalPoints < c.m_myShownTp.max - 1)) return false;
  const int p = c.m_partnerTp.min, f = c.m_fitSuit;
  if (KeycardBlackwood(c)) {
    const int k = c.Keycards();
    switch (f) {
      case CLUBS:
        return !((k <= 1 && p <= 15) || (k == 2 && p <= 10));
      case DIAMONDS:
        return !(k <= 1 && p <= 15);
      case HEARTS:
        return !((k == 0 && p <= 15) || (k == 1 && p <= 10) || (k == 1 && !c.Has(HEARTS, QUEEN) && p <= 15));
      default:
        return !((k == 0 && p <= 15) || (k == 1 && p <= 10));
    }
  }
  const int a = c.Aces();
  if (f == CLUBS) return !((a == 0 && p <= 15) || (a == 1 && p <= 10));
  return !(a == 0 && p <= 15);
}

bool FourNotrumpAsksForAces(C& c) {
  // Read as the table will read it, on a copy of the special codes.
  std::vector<int> codes = c.m_specialCodes ? *c.m_specialCodes : std::vector<int>{};
  CEngineCallInfo reading;
  try {
    CInterpChart::mChooseAndInterpret(*c.m_situation, k4NT, &codes, reading);
  } catch (const std::out_of_range&) {
    return true;
  }
  return reading.m_EngineCode != 8;
}

// The answer cannot tell about a suit with two fast losers that nobody has shown a control in.
bool CheckTrumpSuit(C& c) { return StrongEnoughToAsk(c) && !c.mTwoFastLosersOpen() && FourNotrumpAsksForAces(c); }

}  // namespace slam
