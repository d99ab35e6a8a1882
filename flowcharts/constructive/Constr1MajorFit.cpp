// The first constructive chart's major-suit fits: the Mathe ask, the La Majeure splinter, slam
// tries through the slam chart, game, the competitive three-level raise and the sign-off.

#include "bidding/BiddingSituation.h"
#include "flowcharts/constructive/Constr1Nodes.h"
#include "profile/BiddingConventions.h"

using namespace constructive;

namespace constr1 {

namespace {

int M(const C& c) { return c.m_trumpSuit; }

// The suit is only a cue-bid suit while the real agreement is partner's keycard suit.
bool KeycardSuitCondition(const C& c, int x) {
  const int k = c.m_partnerKeycardSuit;
  return IsSuit(x) && x != k && IsSuit(k) && c.ShownFitMin(k) >= 8 && (c.m_unbidSuits[x] || c.m_opponentSuits[x]) &&
         c.mOurCard().mCuebidsConventionIsOn() && !c.m_myCode4Suits[x];
}

// Our minor contract, with a longer fit than in the major, has been doubled.
bool MinorDoubled(const C& c) {
  for (int s : {CLUBS, DIAMONDS})
    if (c.FitMin(s) > c.FitMin(M(c)) && LastStrain(c) == s && LevelOf(c.m_lastBid) >= 3 && c.m_redoubleAllowed)
      return true;
  return false;
}

bool PartnerShowedOnly(const C& c, int s) { return c.mShownSuitAt(c.m_callCount - 2) == s; }

int MajeureGame(const C& c) { return LaMajeure(c) ? 27 : 26; }

// Partner's last call is a weak jump overcall over the one-level opening before it; my raise of
// it to three is preemptive by agreement.
bool PartnersWeakJumpOvercall(const C& c) {
  return c.mOurCard().mWeakJumpOvercallsIsOn() && IsBid(c.m_call2) && IsSuit(BID_STRAIN(c.m_call2)) &&
         c.m_code2 == 21 && c.m_callCount >= 3 && c.m_call3 == c.m_openingCall && IsBid(c.m_call3) &&
         c.m_call3 <= B(1, SPADES);
}

// Step 4 of the invitation: three of the major while that is still legal.
TCall ThreeOfMajorIfRoom(const C& c) {
  const int m = M(c);
  return c.m_lastBid > B(2, m) && c.m_lowestLegalBid <= B(3, m) ? B(3, m) : PASS;
}

}  // namespace

bool MajorTrumpSuit(C& c) {
  const int t = c.m_trumpSuit;
  if (KeycardSuitCondition(c, t) && IsMinor(c.m_partnerKeycardSuit) && c.mCheapest(t) == B(4, t)) return false;
  return IsMajor(t);
}

bool MatheAsk(C& c) {
  return c.mOurCard().mMatheConventionIsOn() && c.m_callCount >= 6 && c.m_code6 == 1 &&
         (c.m_call6 == B(1, CLUBS) || c.m_call6 == B(1, DIAMONDS) || c.m_call6 == B(1, HEARTS)) &&
         (c.m_call4 == B(1, HEARTS) || c.m_call4 == B(1, SPADES)) && c.m_call2 == c.m_call4 + 32 &&
         c.m_call2 > c.m_call3 + 16 && !IsBid(c.m_call1) && c.m_totalPoints >= 12;
}

TCall MatheAskingBid(C& c) { return c.m_call2 + 1; }

bool MajorGameValues(C& c) {
  const int m = M(c);
  if (c.m_ourSideBidLast && c.m_lastBid == B(3, m)) {
    const int d = c.mBiddingSituation().mFindDeclarer(m, c.m_me % 2);
    Candidates k;
    k.Add(B(4, m), d, 0, 0);
    k.Add(B(3, m), d, 0, 0);
    const TCall judged = k.Judge(c);
    if (judged != NO_CALL) return judged == B(4, m);
  }
  if (c.m_ptX2 >= 19) return true;
  return c.TpMin() >= MajeureGame(c);
}

bool LaMajeureSplinter(C& c) {
  if (!LaMajeure(c) || !IsBid(c.m_call2) || c.m_code2 == 80 || IsBid(c.m_call1) || c.TpMin() < 30) return false;
  if (BID_STRAIN(c.m_call2) != M(c)) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Len(s) <= 1 && c.m_unbidSuits[s] && IsBid(c.mCheapest(s)) && c.mCheapest(s) <= B(3, HEARTS)) return true;
  return false;
}

TCall SplinterBid(C& c) { return c.mCheapest(M(c)); }

bool MajorSlamValues(C& c) { return c.TpMin() >= 32; }

TCall MajorGame(C& c) {
  const int m = M(c);
  const TCall cheapest = c.mCheapest(m);
  const int t = LastStrain(c);
  if (c.m_lastBid == B(3, NOTRUMP) && c.m_longerMajorLength < 6 && PartnerCallCarries(c, 24)) return PASS;
  const int k = c.m_partnerKeycardSuit;
  if (KeycardSuitCondition(c, m) && cheapest == B(4, m) && IsMajor(k)) {
    if (MinorDoubled(c) || c.m_lowestLegalBid > B(4, k)) return PASS;
    return B(4, k);
  }
  if (c.m_code2 == 1) {
    TCall b = B(4, m);
    if (IsBid(cheapest) && b >= cheapest + 32 && !PartnerShowedOnly(c, m)) b = cheapest + 16;
    // A single jump in a new suit is weak by agreement, and over the opponents' call always.
    if (IsBid(cheapest) && b == cheapest + 16 && !PartnerShowedOnly(c, m) &&
        (c.mOurCard().mJumpShiftsIsWeakJumpShifts() || c.m_call1 != PASS))
      b = cheapest;
    if (MinorDoubled(c) || c.m_lowestLegalBid > b) return PASS;
    return b;
  }
  if (MinorDoubled(c)) return PASS;
  if (c.m_lowestLegalBid >= B(4, HEARTS) && c.m_likelyDeclarer != c.m_lho && c.m_likelyDeclarer != c.m_rho &&
      t != NOTRUMP && t != m && IsSuit(t)) {
    if (OpponentsShownSum(c, t) >= 5) return cheapest;
    if (c.ShownFitMin(t) < 4 && c.Len(t) < 7 && c.FitMin(t) < 7) return cheapest;
  }
  if (c.m_lowestLegalBid > B(4, m)) {
    if (c.m_ourSideBidLast && IsSuit(t) && t != m && t != k && c.ShownFitMin(t) < 8 && c.FitMin(t) < 8) {
      for (int s = SPADES; s >= CLUBS; --s)
        if (s != t && c.FitMin(s) >= 8) return c.mCheapest(s);
    }
    return PASS;
  }
  return B(4, m);
}

bool MajorGamePossible(C& c) {
  return !c.m_ourSideBidLast || c.m_ptX2 >= 17 || c.TpMax() >= MajeureGame(c);
}

bool AboveTwoOfMajor(C& c) { return c.m_lastBid > B(2, M(c)); }

TCall MajorInvitation(C& c) {
  const int m = M(c);
  const TCall cheapest = c.mCheapest(m);
  if (c.m_call2 == B(4, HEARTS) && c.m_lastBid == B(4, HEARTS) && c.FitMin(HEARTS) >= c.FitMin(SPADES)) return PASS;
  if (LaMajeure(c)) {
    if (c.m_call2 > B(3, m) || c.TpMin() >= 27) return B(4, m);
    if (!c.m_ourSideBidLast) return c.TpMin() >= 21 ? B(3, m) : PASS;
    return ThreeOfMajorIfRoom(c);
  }
  if ((c.m_call2 > B(3, m) || c.TpMin() >= 24) && IsBid(cheapest) && cheapest <= B(4, m)) return B(4, m);
  // Partner's jump rebid of his major invites from 24 combined with me at my minimum, each card of
  // his beyond six counted as two points: two points above my minimum and the fit bid the game.
  if (c.m_code2 == 6 && c.m_call2 == B(3, m) && c.FitMin(m) >= 8 && c.m_totalPoints >= c.m_myShownTp.min + 2 &&
      IsBid(cheapest) && cheapest <= B(4, m))
    return B(4, m);
  if (c.m_ourSideBidLast) return ThreeOfMajorIfRoom(c);
  if (IsBid(cheapest) && cheapest <= B(3, m)) {
    if (c.m_totalPoints < 5 || c.m_lastBid == B(2, NOTRUMP)) return PASS;
    if (c.Len(m) > c.ShownMin(m) && c.Len(m) >= 3) return B(3, m);
    if (c.FitMin(m) >= 9) return B(3, m);
    if (c.m_lastBid <= B(2, SPADES)) return B(3, m);
    return PASS;
  }
  if (c.m_lastBid >= B(4, HEARTS) && !(c.m_call2 == DOUBLE && c.m_call1 == PASS) && IsBid(cheapest)) {
    const int l = LevelOf(cheapest);
    const int t = LastStrain(c);
    const bool favourable = !c.m_weVulnerable && c.m_theyVulnerable;
    if (t == NOTRUMP && c.FitMin(m) >= l + 6) return cheapest;
    if (IsSuit(t) && c.FitMin(m) >= l + 6 && c.Len(t) <= 1) return cheapest;
    if (IsSuit(t) && c.FitMin(m) >= l + 5 && favourable && c.Len(t) <= 1) return cheapest;
  }
  return ThreeOfMajorIfRoom(c);
}

// Facing a weak jump overcall the raise to three would be read as preemptive: invitational
// values go to the sign-off, which bids game with them or passes.
bool ThreeLevelMajorValues(C& c) { return c.TpMin() >= 22 && !PartnersWeakJumpOvercall(c); }

TCall ThreeLevelMajorRaise(C& c) {
  const int m = M(c);
  const TCall cheapest = c.mCheapest(m);
  if (c.m_unbidSuits[m] && IsBid(cheapest) && cheapest < B(2, NOTRUMP)) {
    // The fit is partner's double's: after the opponents' bid the cheapest bid is the minimum,
    // so these values jump to three to invite. So too opposite partner's two-suited overcall,
    // where the cheapest bid only chooses between his suits.
    const bool twoSuiter = c.m_code2 == 74 || c.m_code2 == 80;
    if ((!c.m_ourSideBidLast || twoSuiter) && cheapest == B(2, m) && c.mLegal(B(3, m))) return B(3, m);
    return cheapest;
  }
  if (LaMajeure(c) && c.m_call2 == B(2, m) && !IsBid(c.m_call1) && c.ShownFitMin(m) >= 8) {
    // The trial bid is made in a suit nobody has bid: in the opponents' suit it would be a cue
    // bid, in partner's a raise.
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != m && c.Len(s) >= 4 && c.m_unbidSuits[s]) return c.mCheapest(s);
    return c.m_lowestLegalBid <= B(2, NOTRUMP) ? B(2, NOTRUMP) : PASS;
  }
  return c.m_lowestLegalBid > B(3, m) ? PASS : B(3, m);
}

TCall MajorSignOff(C& c) {
  const int m = M(c);
  const TCall cheapest = c.mCheapest(m);
  const int t = LastStrain(c);
  const int tp = c.m_totalPoints;
  // A raise of partner's weak jump overcall: with game values opposite its 6 to 10 points, game
  // in the major (its raise to three is preemptive).
  if (PartnersWeakJumpOvercall(c) && IsMajor(BID_STRAIN(c.m_call2)) && c.Len(BID_STRAIN(c.m_call2)) >= 3 && tp >= 16 &&
      c.mLegal(B(4, BID_STRAIN(c.m_call2))))
    return B(4, BID_STRAIN(c.m_call2));
  if (PartnersWeakJumpOvercall(c) && tp <= 10) {
    const int p = BID_STRAIN(c.m_call2);
    const TCall cp = c.mCheapest(p);
    if (c.Len(p) >= 3) {
      if (IsMajor(p)) {
        if (c.FitMin(p) == 9 && IsBid(cp) && cp <= B(3, SPADES)) return B(3, p);
        if (c.FitMin(p) >= 10) return B(4, p);
      } else {
        if ((c.FitMin(p) == 9 || c.FitMin(p) == 10) && IsBid(cp) && cp <= B(3, SPADES)) return B(3, p);
        if (c.FitMin(p) >= 11) return B(5, p);
      }
    }
  }
  if (c.m_lastBid == B(2, SPADES) && c.Len(HEARTS) > c.Len(SPADES) && c.mPartnerMin(SPADES) <= 3 && tp >= 15 &&
      c.m_holdings[HEARTS] >= (kKing | kQueen) && c.m_ourSideBidLast)
    return B(3, HEARTS);
  if ((t == m || !c.m_ourSideBidLast) && tp < 4 && c.Len(m) < 4) return PASS;
  if (IsBid(cheapest) && cheapest <= B(2, SPADES)) return cheapest;
  if (t == m || !c.m_ourSideBidLast) return PASS;
  if (KeycardSuitCondition(c, m)) {
    const int k = c.m_partnerKeycardSuit;
    if (IsMinor(k) && IsBid(cheapest) && cheapest <= B(3, NOTRUMP)) return cheapest;
    if (IsBid(cheapest) && cheapest <= B(3, k)) return cheapest;
    return PASS;
  }
  return cheapest;
}

}  // namespace constr1
