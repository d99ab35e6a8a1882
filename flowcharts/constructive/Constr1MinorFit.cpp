// The first constructive chart's delayed minor raise, the La Majeure stopper bids, and the game,
// slam, raises and sign-off in a minor-suit fit.

#include "bidding/BiddingSituation.h"
#include "flowcharts/constructive/Constr1Nodes.h"
#include "profile/BiddingConventions.h"

using namespace constructive;

namespace constr1 {

namespace {

int T(const C& c) { return c.m_trumpSuit; }

bool DelayedRaiseSuit(const C& c, int s) {
  return IsBid(c.mCheapest(s)) && c.mCheapest(s) <= B(2, DIAMONDS) && c.FitMin(s) >= 7 && c.Len(s) >= 4 &&
         c.ShownMin(s) == 0;
}

int LowestStrain(const C& c) { return IsBid(c.m_lowestLegalBid) ? BID_STRAIN(c.m_lowestLegalBid) : kNoSuit; }

// The first suit from the lowest legal strain up headed by the ace, or the king with a lower card.
int StopperToShow(const C& c) {
  for (int s = LowestStrain(c); s <= SPADES; ++s)
    if (c.m_holdings[s] > kKing) return s;
  return kNoSuit;
}

// The opponents' suits: how many, the highest and the next lower one.
int OpponentSuits(const C& c, int& high, int& next) {
  const sTopSuits t = TopSuits([&c](int s) { return c.m_opponentSuits[s]; });
  high = t.high;
  next = t.next;
  return t.count;
}

// Every suit that needs it is stopped for notrump: at the three level one remaining suit needs
// a sure stopper in an opponent's suit; at the four level a stopper will do.
bool StoppedForNotrump(const C& c, bool fourLevel) {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_unbidSuits[s] || c.m_opponentSuits[s]) ++n;
  const int unbidNeeds = n == 1 ? 2 : 1;
  const int opponentNeeds = n == 1 ? (fourLevel ? 2 : 3) : 2;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.m_unbidSuits[s] && c.Stop(s) < unbidNeeds) return false;
    if (c.m_opponentSuits[s] && c.Stop(s) < opponentNeeds) return false;
  }
  return true;
}

int OurDeclarer(const C& c, int strain) { return c.mBiddingSituation().mFindDeclarer(strain, c.m_me % 2); }

// The judged choice of the four-level raise: the last bid, four of a major fit, five of the
// minor; a judged call below the lowest legal bid stays (Pass).
TCall JudgedMinorGame(C& c, int lastDeclarerStrain) {
  const int t = T(c);
  int mm = kNoSuit;
  if (c.FitMin(HEARTS) >= 7) mm = HEARTS;
  if (c.FitMin(SPADES) >= 7) mm = SPADES;
  Candidates k;
  k.Add(c.m_lastBid, OurDeclarer(c, lastDeclarerStrain), 0, 0);
  if (mm != kNoSuit) k.Add(B(4, mm), OurDeclarer(c, mm), 0, 0);
  k.Add(B(5, t), OurDeclarer(c, t), 0, 0);
  const TCall judged = k.Judge(c);
  if (judged == NO_CALL || judged < c.m_lowestLegalBid) return PASS;
  return judged;
}

}  // namespace

// ---- The delayed minor raise and the La Majeure stopper bids --------------------------------

bool DelayedMinorRaise(C& c) {
  if (c.m_hcp >= 10) return false;
  if ((c.m_unbidSuits[HEARTS] && c.Len(HEARTS) >= 4) || (c.m_unbidSuits[SPADES] && c.Len(SPADES) >= 4)) return false;
  if (!((c.ShownMin(CLUBS) == 0 && c.mPartnerMin(CLUBS) > 0) || (c.ShownMin(DIAMONDS) == 0 && c.mPartnerMin(DIAMONDS) > 0)))
    return false;
  bool shownNothing = true;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.ShownMin(s) != 0) shownNothing = false;
  if (shownNothing) return false;
  if (LastStrain(c) == NOTRUMP || c.TpMax() <= 22) return false;
  if (c.m_lowestLegalBid <= B(1, NOTRUMP) && c.m_longestLength < 5) return false;
  return DelayedRaiseSuit(c, CLUBS) || DelayedRaiseSuit(c, DIAMONDS);
}

TCall DelayedMinorRaiseBid(C& c) {
  for (int s : {CLUBS, DIAMONDS})
    if (DelayedRaiseSuit(c, s)) return c.mCheapest(s);
  return PASS;
}

bool LaMajeureStopperShown(C& c) {
  const int t = T(c);
  return LaMajeure(c) && t != kNoSuit && c.m_call2 == B(3, t) && c.m_call1 < 16 && c.m_combinedHcp.min >= 25 &&
         c.ShownFitMin(t) >= 8 && StopperToShow(c) != kNoSuit;
}

TCall LaMajeureStopperBid(C& c) {
  const int s = StopperToShow(c);
  return s == kNoSuit ? B(3, NOTRUMP) : c.mCheapest(s);
}

bool LaMajeureCuebidAsk(C& c) {
  if (!LaMajeure(c)) return false;
  if (c.m_hcp + c.m_partnerHcp.min <= 24) return false;
  int high, next;
  const int n = OpponentSuits(c, high, next);
  for (int s = CLUBS; s <= SPADES; ++s)
    if (!c.m_opponentSuits[s] && (c.Len(s) <= 1 || c.Len(s) >= 7)) return false;
  const auto below3NT = [&c](int s) { return IsBid(c.mCheapest(s)) && c.mCheapest(s) < B(3, NOTRUMP); };
  if (n == 1) {
    if (c.Stop(high) >= 2 || !below3NT(high)) return false;
    bool marked[4] = {false, false, false, false};
    for (int i = (c.m_callCount + 2) % 4; i < c.m_callCount; ++i) {
      if (c.mInfoAt(i).m_EngineCode != 9) continue;
      const int s = c.mShownSuitAt(i);
      if (IsSuit(s)) marked[s] = true;
    }
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != high && (c.m_unbidSuits[s] || (c.m_opponentSuits[s] && !marked[s])) && c.Stop(s) < 1) return false;
    return true;
  }
  if (n == 2)
    return (c.Stop(high) < 1 && c.Stop(next) >= 2 && below3NT(next)) ||
           (c.Stop(next) < 1 && c.Stop(high) >= 2 && below3NT(high));
  return false;
}

TCall LaMajeureCuebid(C& c) {
  int high, next;
  const int n = OpponentSuits(c, high, next);
  if (n == 1) return c.mCheapest(high);
  return c.Stop(next) >= 2 ? c.mCheapest(next) : c.mCheapest(high);
}

// ---- A minor fit ----------------------------------------------------------------------------

bool MinorTrumpSuit(C& c) { return IsMinor(T(c)); }

bool LaMajeureReverseWithMinor(C& c) { return LaMajeure(c) && LaMajeureReverseShape(c); }

TCall CheapestInTrumps(C& c) { return c.mCheapest(T(c)); }

bool MinorGameValues(C& c) { return c.TpMin() >= (c.Len(T(c)) <= 1 ? 30 : 28); }

bool MinorGameStillPossible(C& c) { return !c.m_ourSideBidLast || c.TpMax() >= 28; }

bool MinorSlamByFit(C& c) { return c.TpMin() + c.FitMin(T(c)) - 8 >= 32; }

TCall MinorGame(C& c) {
  const int t = T(c);
  if ((c.m_lowestLegalBid <= B(3, NOTRUMP) || (c.m_lastBid == B(3, NOTRUMP) && c.m_ourSideBidLast)) &&
      c.mPartnerBidNaturalNotrump())
    return B(3, NOTRUMP);
  const int last = LastStrain(c);
  if (c.m_ourSideBidLast && (c.m_lastBid == B(4, HEARTS) || c.m_lastBid == B(4, SPADES)) && c.ShownMin(last) == 0 &&
      c.mPartnerMin(last) >= 7 && c.FitMin(t) < 8 && !c.m_redoubleAllowed)
    return PASS;
  if (c.mOurCard().mCABConventionIsOn() && c.m_opponentsSilent && c.m_unbidSuits[t] && c.ShownMin(t) <= 2 &&
      IsBid(c.mCheapest(t)) && B(5, t) > c.mCheapest(t))
    return B(4, t);
  return c.m_lowestLegalBid > B(5, t) ? PASS : B(5, t);
}

bool MinorInvitationValues(C& c) {
  // Partner's single raise of my opening over the opponents' overcall is read from 4 total
  // points, for the weak free raises; the try for game counts it from 6, as a raise without the
  // overcall.
  int tpMin = c.TpMin();
  if (c.m_callCount == 4 && c.m_opener == c.m_me && IsBid(c.m_call3) && c.m_code2 == 3 && c.m_partnerTp.min < 6)
    tpMin += 6 - c.m_partnerTp.min;
  return tpMin >= 23;
}

bool ThreeLevelMinorRoom(C& c) {
  const TCall cheapest = c.mCheapest(T(c));
  return cheapest >= 16 && cheapest < B(3, NOTRUMP);
}

TCall ThreeLevelMinorRaise(C& c) {
  const int t = T(c);
  const TCall cheapest = c.mCheapest(t);
  // Notrump wants its 23 combined in high cards; values in shape raise the minor.
  if (StoppedForNotrump(c, false) && c.m_hcp + c.m_partnerTp.min >= 23) return c.mCheapest(NOTRUMP);
  if (cheapest < B(2, NOTRUMP)) return c.TpMin() < 24 ? cheapest : cheapest + 16;
  return cheapest;
}

bool FourLevelMinorValues(C& c) { return c.TpMin() >= 25; }

TCall FourLevelMinorRaise(C& c) {
  const int t = T(c);
  const TCall cheapest = c.mCheapest(t);
  if (c.m_ourSideBidLast && c.m_lastBid == B(3, NOTRUMP)) return PASS;
  if (StoppedForNotrump(c, true) && c.mCheapest(NOTRUMP) == B(3, NOTRUMP)) return B(3, NOTRUMP);
  if (IsBid(cheapest) && cheapest <= B(4, NOTRUMP)) return cheapest;
  if (LastStrain(c) == t) return LevelOf(c.m_lastBid) == 4 ? JudgedMinorGame(c, t) : PASS;
  if (!c.m_ourSideBidLast) return IsBid(cheapest) && cheapest <= B(5, SPADES) ? cheapest : PASS;
  if (c.m_lastBid >= B(4, HEARTS)) return PASS;
  return JudgedMinorGame(c, LastStrain(c));
}

TCall MinorSignOff(C& c) {
  const int t = T(c);
  const TCall cheapest = c.mCheapest(t);
  const int last = LastStrain(c);
  if (c.m_ourSideBidLast && c.m_lastBid == B(3, NOTRUMP)) return PASS;
  if (IsBid(cheapest) && cheapest < B(2, NOTRUMP)) {
    const bool convention =
        CheckbackConventionAuction(c) || NewMinorConventionAuction(c) || RelayConventionAuction(c);
    return t == CLUBS && convention ? PASS : cheapest;
  }
  if (!c.m_ourSideBidLast) {
    if (c.m_call1 == PASS && c.m_call2 == PASS && last == t) return PASS;
    if (c.m_totalPoints < 4 || c.m_lastBid == B(2, NOTRUMP)) return PASS;
    if (IsBid(cheapest) && c.FitMin(t) >= LevelOf(cheapest) + 6 && c.Len(t) > c.ShownMin(t)) return cheapest;
    if (c.m_lastBid >= B(4, HEARTS) && !(c.m_call2 == DOUBLE && c.m_call1 == PASS)) {
      const int longest = c.m_longestSuit;
      const int s = c.m_longestLength >= 8 ? longest : t;
      const int v = (!c.m_weVulnerable && c.m_theyVulnerable) ? 1 : (c.m_weVulnerable && !c.m_theyVulnerable) ? -1 : 0;
      if (IsBid(cheapest) && c.Len(s) + c.mPartnerMin(t) >= LevelOf(cheapest) + 5 - v && IsSuit(last) &&
          c.Len(last) <= 1)
        return cheapest;
      const TCall cl = c.mCheapest(longest);
      if (s != longest && c.m_unbidSuits[longest] && c.m_longestLength >= 7 && c.m_suitPtX2[longest] >= 10 &&
          IsBid(cl) && cl < B(5, NOTRUMP) && c.m_longestLength + 2 >= LevelOf(cl) + 5 - v)
        return cl;
    }
    if (c.ShownMin(t) == 0 && IsBid(cheapest) && cheapest < B(3, NOTRUMP) && c.m_lastBid != B(2, NOTRUMP))
      return cheapest;
    if (c.m_code2 == 205) return cheapest;
    return PASS;
  }
  if (last == t) return PASS;
  if (cheapest == B(5, t)) return cheapest;
  if (LaMajeure(c) && c.m_code2 == 81) return cheapest;
  if (c.mOurCard().mTwoSuiterDefenseIsInvisibleCuebids() && c.m_code2 == 100) return cheapest;
  if (c.ShownMin(t) >= 3) return PASS;
  return cheapest;
}

}  // namespace constr1
