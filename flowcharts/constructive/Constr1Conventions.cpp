// The first constructive chart's conventional continuations of responder: XYZ after opener's
// one-level rebid, fourth suit forcing, and the Wolff relays after opener's 2NT rebid.

#include "flowcharts/constructive/Constr1Nodes.h"
#include "profile/BiddingConventions.h"

using namespace constructive;

namespace constr1 {

namespace {

int H(const C& c) { return c.Len(HEARTS); }
int S(const C& c) { return c.Len(SPADES); }
int D(const C& c) { return c.Len(DIAMONDS); }
int Cl(const C& c) { return c.Len(CLUBS); }

// The XYZ answers by tables of (opening, response, rebid); 0 in a column matches any call.
struct XyzRow {
  TCall opening, response, rebid;
};
// The first matching row wins and its index is the key for byHcp and for the cases of XyzWeakCall.
// Moving or adding a row means changing all three together. A 1H opening with a 1S response and a
// 1NT rebid matches none and gets 9.
constexpr XyzRow kXyzRows[] = {
    {0, 0, B(1, HEARTS)},
    {0, B(1, DIAMONDS), B(1, SPADES)},
    {0, B(1, DIAMONDS), B(1, NOTRUMP)},
    {B(1, CLUBS), B(1, HEARTS), B(1, SPADES)},
    {B(1, CLUBS), B(1, HEARTS), B(1, NOTRUMP)},
    {B(1, CLUBS), B(1, SPADES), B(1, NOTRUMP)},
    {B(1, DIAMONDS), 0, B(1, SPADES)},
    {B(1, DIAMONDS), B(1, HEARTS), B(1, NOTRUMP)},
    {B(1, DIAMONDS), B(1, SPADES), B(1, NOTRUMP)},
};
// The row of the auction, 9 for none.
int XyzRowOf(const C& c) {
  int i = 0;
  for (const XyzRow& r : kXyzRows) {
    if ((r.opening == 0 || r.opening == c.m_call6) && (r.response == 0 || r.response == c.m_call4) &&
        r.rebid == c.m_call2)
      return i;
    ++i;
  }
  return i;
}

// Game-forcing values: V is the high-card count where the row's shortness makes the
// distribution worthless, otherwise the total points.
TCall XyzStrongCall(const C& c) {
  const int row = XyzRowOf(c);
  // One entry for each row in order, the tenth for an auction that matches no row. After 1C 1H 1NT
  // a hand with a spade is measured in high cards: 12 bids 2C and 13 bids 2D, whatever its total
  // points.
  const bool byHcp[] = {S(c) >= 3, S(c) == 1, S(c) == 1 || H(c) == 1, S(c) >= 1, S(c) >= 1,
                        H(c) >= 1, S(c) >= 1, S(c) >= 1, H(c) >= 1, H(c) >= 1 || D(c) >= 5};
  const int v = byHcp[row] ? c.m_hcp : c.m_totalPoints;
  return v <= 12 ? B(2, CLUBS) : B(2, DIAMONDS);
}

// XyzCall comes here last, with at most 10 high-card points and no eight-card fit for a major
// rebid by partner. The order of tests inside a case matters. After 1D 1H 1S, one spade is enough
// for 1NT; without a spade, four diamonds go through 2C and other hands return to 2H.
TCall XyzWeakCall(const C& c) {
  const TCall pass = PASS;
  switch (XyzRowOf(c)) {
    case 0:
      return S(c) >= 3 ? B(1, NOTRUMP) : B(3, CLUBS);
    case 1:
      if (S(c) == 1) return B(1, NOTRUMP);
      if (S(c) == 0 && D(c) >= 5) return B(2, CLUBS);
      if (S(c) == 0 && H(c) >= 5) return B(2, HEARTS);
      return B(2, SPADES);
    case 2:
      if (S(c) == 1 || H(c) == 1) return pass;
      if (S(c) == 0 && H(c) == 4) return B(2, CLUBS);
      if (S(c) == 0 && H(c) == 5) return B(2, HEARTS);
      if (S(c) == 4 && H(c) == 0) return B(2, CLUBS);
      return B(2, SPADES);
    case 3:
      return S(c) >= 1 ? B(1, NOTRUMP) : D(c) >= 5 ? B(2, CLUBS) : B(2, HEARTS);
    case 4:
      return S(c) >= 1 ? pass : D(c) >= 5 ? B(2, CLUBS) : B(2, HEARTS);
    case 5:
      return H(c) >= 1 ? pass : D(c) >= 5 ? B(2, CLUBS) : B(2, SPADES);
    case 6:
      return S(c) >= 1 ? B(1, NOTRUMP) : D(c) >= 4 ? B(2, CLUBS) : B(2, HEARTS);
    case 7:
      return S(c) >= 1 ? pass : D(c) >= 4 ? B(2, CLUBS) : B(2, HEARTS);
    case 8:
      return H(c) >= 1 ? pass : D(c) >= 4 ? B(2, CLUBS) : B(2, SPADES);
    default:
      // No row matched. A heart and two cards in both minors are enough to leave 1NT in; after
      // that five diamonds use the relay, five spades are rebid and what remains goes to 3C.
      if (H(c) >= 1 && D(c) >= 2 && Cl(c) >= 2) return pass;
      if (D(c) >= 5) return B(2, CLUBS);
      if (S(c) >= 5) return B(2, SPADES);
      return B(3, CLUBS);
  }
}

// With a minor of five cards or more: two clubs to correct, or three clubs to play.
TCall XyzMinorCall(const C& c, int minor) {
  // XyzCall has already sent 13 points and more to 2D, so the last return serves 11 and 12. Below
  // that, clubs can go straight to 3C while diamonds need the relay.
  if (c.m_totalPoints <= 10) return minor == DIAMONDS ? B(2, CLUBS) : B(3, CLUBS);
  return B(2, CLUBS);
}

// 2C relays, 2D forces to game.
TCall ByStrength(const C& c, TCall weak) {
  // The bands are up to 10 (the weak call), 11 to 12 (2C) and 13 upwards (2D).
  if (c.m_totalPoints <= 10) return weak;
  return c.m_totalPoints <= 12 ? B(2, CLUBS) : B(2, DIAMONDS);
}

bool IsOneClubOneDiamondOneHeart(const C& c) {
  return c.m_call6 == B(1, CLUBS) && c.m_call5 == PASS && c.m_call4 == B(1, DIAMONDS) && c.m_call3 == PASS &&
         c.m_call2 == B(1, HEARTS) && c.m_call1 == PASS;
}
// After 1C - 1D - 1H with four spades and fewer than four hearts, 1S is natural: with Walsh a
// strong hand bids it, without Walsh a weak one.
bool NaturalOneSpade(const C& c) {
  if (!IsOneClubOneDiamondOneHeart(c) || S(c) < 4 || H(c) >= 4) return false;
  return c.mOurCard().mWalshIsOn() ? c.m_totalPoints >= 13 : c.m_totalPoints <= 10;
}

// The doubleton, shortness and honour count that keep a ten or eleven count out of the fourth
// suit when it forces to game; false when the hand must not use it.
bool WorthTheGameForce(const C& c) {
  // FourthSuitForcing asks this only with 10 or 11 high-card points. The tally w counts flaws and
  // two of them reject the hand. A doubleton as the shortest suit is the first flaw, so one
  // holding a queen or jack makes two and fails.
  const int longest = c.m_longestSuit;
  const int n = c.m_longestLength;
  const int points = c.m_suitHcp[longest];
  int w = c.m_shortestLength == 2 ? 1 : 0;
  if (c.m_hcp == 10) {
    const bool longSuit = (n >= 6 && points >= 5) || (IsMajor(longest) && n >= 6 && c.m_honourCounts[longest] >= 3);
    if (!longSuit) return false;
    for (int s = CLUBS; s <= SPADES; ++s) {
      if (c.Len(s) <= 1) {
        // With ten points a singleton queen or better refuses the hand at once, while a singleton
        // jack counts as one flaw.
        if (c.m_suitHcp[s] >= 2) return false;
        if (c.m_suitHcp[s] == 1) ++w;
      }
      if (c.Len(s) == 2 && (c.m_holdings[s] & (kQueen | kJack))) ++w;
    }
    return w < 2;
  }
  // With eleven points the suit may be a five-card major with two honours. A singleton queen is
  // now one flaw, a singleton king or ace two, and a singleton jack costs nothing.
  const bool longSuit = (IsMinor(longest) && n >= 6 && points >= 5) ||
                        (IsMajor(longest) && n >= 5 && points >= 3 && c.m_honourCounts[longest] >= 2);
  if (!longSuit) return false;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.Len(s) <= 1 && c.m_suitHcp[s] == 2) ++w;
    if (c.Len(s) <= 1 && c.m_suitHcp[s] > 2) w += 2;
    if (c.Len(s) == 2 && (c.m_holdings[s] & (kQueen | kJack))) ++w;
  }
  return w < 2;
}

bool NoMajorFit(const C& c) { return c.FitMin(HEARTS) < 8 && c.FitMin(SPADES) < 8; }

}  // namespace

// ---- XYZ ------------------------------------------------------------------------------------

bool XyzAuction(C& c) {
  // Stricter than the setup's XYZ test: passes are required at the three opposing calls after the
  // opening, and at most one call may come before it.
  return c.mOurCard().mAfter1X1M1NTIsXYZ() && (c.m_callCount == 6 || c.m_callCount == 7) && c.m_code6 == 1 &&
         (c.m_call6 == B(1, CLUBS) || c.m_call6 == B(1, DIAMONDS) || c.m_call6 == B(1, HEARTS)) &&
         c.m_call5 == PASS &&
         (c.m_call4 == B(1, DIAMONDS) || c.m_call4 == B(1, HEARTS) || c.m_call4 == B(1, SPADES)) &&
         c.m_call3 == PASS &&
         (c.m_call2 == B(1, HEARTS) || c.m_call2 == B(1, SPADES) || c.m_call2 == B(1, NOTRUMP)) && c.m_call1 == PASS;
}

// The order is the priority: a major fit, four spades at the one level, five-card majors with
// values, strong minors, a weak six-card major, balanced hands, the remaining long minors and
// finally the row tables. Later steps rely on the earlier ones having taken their hands, so they
// cannot be reordered freely.
TCall XyzCall(C& c) {
  const int opening = BID_STRAIN(c.m_call6);
  const int minor = IsMinor(opening) ? opening : kNoSuit;
  int major = opening == HEARTS ? HEARTS : kNoSuit;
  // A major rebid by partner replaces the opened hearts as the suit tested for a fit; over a 1NT
  // rebid the opened hearts remain.
  if (BID_STRAIN(c.m_call2) != NOTRUMP) major = BID_STRAIN(c.m_call2);
  const int tp = c.m_totalPoints;
  if (major != kNoSuit && c.FitMin(major) >= 8) return ByStrength(c, B(2, major));
  // The cheapest spade bid is 1S only over a 1H rebid, so after 1S or 1NT this step is passed
  // over.
  if (S(c) >= 4 && c.mCheapest(SPADES) == B(1, SPADES)) return ByStrength(c, B(1, SPADES));
  if (tp >= 11 && (H(c) >= 5 || S(c) >= 5)) return tp <= 12 ? B(2, CLUBS) : B(2, DIAMONDS);
  if (minor != kNoSuit && c.Len(minor) >= 5 && tp >= 13) return B(2, DIAMONDS);
  const int longest = c.m_longestSuit;
  if (IsMinor(longest) && c.m_longestLength >= 6 && tp >= 13) return B(2, DIAMONDS);
  if (IsMajor(longest) && c.m_longestLength >= 6 && tp <= 10) return B(2, longest);
  const auto twoToFour = [](int n) { return n >= 2 && n <= 4; };
  // Balanced hands are judged on high cards instead of total points. With 10 or fewer the aim is
  // to play 1NT, which means passing when partner has just bid it.
  if (Cl(c) >= 2 && D(c) >= 2 && twoToFour(H(c)) && twoToFour(S(c))) {
    if (c.m_hcp <= 10) return c.m_call2 == B(1, NOTRUMP) ? PASS : B(1, NOTRUMP);
    return c.m_hcp <= 12 ? B(2, CLUBS) : B(2, DIAMONDS);
  }
  if (minor != kNoSuit && c.Len(minor) >= 5) return XyzMinorCall(c, minor);
  if (IsMinor(longest) && c.m_longestLength >= 6) return XyzMinorCall(c, longest);
  if (c.m_hcp >= 11) return XyzStrongCall(c);
  return XyzWeakCall(c);
}

// ---- Fourth suit forcing --------------------------------------------------------------------

bool FourthSuitForcing(C& c) {
  if (!c.m_fourthSuitAvailable) return false;
  const sBiddingConventions& card = c.mOurCard();
  const int tp = c.m_totalPoints;
  // This must come before the strength tests, because a weak natural 1S would fail them.
  // FourthSuitCall repeats the same test to turn the acceptance into 1S.
  if (NaturalOneSpade(c)) return true;
  // When the convention forces to game, 13 total points or 12 high-card points are enough. Below
  // both, a count of 10 or 11 must also pass WorthTheGameForce.
  if (card.mFourthSuitForcingIsFourthSuitForcingGame() && tp <= 12 && c.m_hcp < 12) {
    if (c.m_hcp < 10) return false;
    if (!WorthTheGameForce(c)) return false;
  }
  if (card.mFourthSuitForcingIsFourthSuitForcingOneRound() && tp < 10) return false;
  if (!IsBid(c.m_call4) || !IsBid(c.m_call2) || !IsBid(c.m_openingCall)) return false;
  // The four strains are my last suit, the opening, the fourth suit and partner's last suit.
  // Notrump in any of them ends the test, as the lengths and stoppers below are looked up by suit.
  const int m = BID_STRAIN(c.m_call4);
  const int o = BID_STRAIN(c.m_openingCall);
  const int q = BID_STRAIN(c.m_fourthSuitBid);
  const int r = BID_STRAIN(c.m_call2);
  if (m == NOTRUMP || o == NOTRUMP || q == NOTRUMP || r == NOTRUMP) return false;
  // A five-card major without a known fit asks, which lets partner show three-card support.
  if (IsMajor(m) && c.Len(m) == 5 && NoMajorFit(c)) return true;
  if (c.Len(m) >= 6 && tp >= 13 && NoMajorFit(c)) return true;
  if (IsMinor(o) && c.Len(o) >= 5 && tp >= 13) return true;
  if (o == HEARTS && H(c) >= 3 && tp >= 16) return true;
  // Four spades can still be bid naturally at the one level, so the ask is declined before the
  // weaker reasons below are tried.
  if (c.m_lowestLegalBid < B(1, NOTRUMP) && S(c) == 4) return false;
  if (c.Len(q) >= 5) return true;
  if (c.Stop(q) <= 1 && NoMajorFit(c)) return true;
  if (c.Len(r) >= 4 && tp >= 13 && IsMinor(r)) {
    // With just four cards in partner's minor, a held fourth suit speaks for notrump. Stopper code
    // 2 does when the hand has no singleton or void; with a singleton it takes a higher code and
    // fewer than 16 points.
    if (c.Len(r) == 4 && ((c.Stop(q) >= 2 && c.m_shortestLength > 1) ||
                          (c.Stop(q) > 2 && c.m_shortestLength == 1 && tp < 16)))
      return false;
    return true;
  }
  return c.Len(r) >= 4 && tp >= 16 && IsMajor(r);
}

TCall FourthSuitCall(C& c) { return NaturalOneSpade(c) ? B(1, SPADES) : c.m_fourthSuitBid; }

// ---- Wolff ----------------------------------------------------------------------------------

bool WolffAuction(C& c) {
  // These are the conditions WolffRelay uses when it reads the bids. The two must change together,
  // or a call made here would be read as something else.
  const sBiddingConventions& card = c.mOurCard();
  return card.mWolffRelayBidsIsOn() && c.m_callCount >= 6 && c.m_code6 == 1 &&
         (c.m_call6 == B(1, CLUBS) || c.m_call6 == B(1, DIAMONDS)) &&
         (c.m_call4 == B(1, HEARTS) || c.m_call4 == B(1, SPADES)) && c.m_call3 == PASS &&
         c.m_call2 == B(2, NOTRUMP) && c.m_call1 == PASS &&
         !(card.mBiddingSystemIsPrecision() && c.m_call6 == B(1, CLUBS));
}

// Looks for reasons against notrump and returns true when none applies. A five-card major survives
// only in a hand of at most 5 high-card and 7 total points without a singleton or void.
bool WolffNotrump(C& c) {
  const int tp = c.m_totalPoints;
  const int major = c.m_longerMajorLength;
  if (major >= 5 && (c.m_hcp >= 6 || tp > 7)) return false;
  if (major >= 6) return false;
  if (tp <= 7 && c.m_hcp <= 5 && (D(c) >= 6 || c.FitMin(DIAMONDS) >= 8)) return false;
  if (major >= 5 && c.m_shortestLength <= 1) return false;
  if ((c.m_unbidSuits[HEARTS] && H(c) >= 4) || (c.m_unbidSuits[SPADES] && S(c) >= 4)) return false;
  // A long or fitting minor with 14 points and shortness is kept for the four-level minor bids at
  // the end of WolffCall.
  for (int s : {CLUBS, DIAMONDS})
    if ((c.Len(s) >= 6 || c.FitMin(s) >= 8) && tp >= 14 && c.m_shortestLength <= 1) return false;
  return true;
}

TCall WolffCall(C& c) {
  const int m = BID_STRAIN(c.m_call4);
  const int tp = c.m_totalPoints;
  const bool weak = tp <= 7 && c.m_hcp <= 5;
  TCall call = NO_CALL;
  // The weak hand uses the 3C relay with enough shape. Without it, call stays NO_CALL and, 14
  // points being out of reach, the result is 3NT.
  if (weak) {
    if (c.Len(m) >= 6 || D(c) >= 6 || (D(c) == 5 && c.m_call6 == B(1, DIAMONDS)) ||
        (c.Len(m) == 5 && c.m_shortestLength <= 1))
      call = B(3, CLUBS);
  } else if (c.m_call4 == B(1, HEARTS) && H(c) >= 5 && S(c) >= 4) {
    call = B(3, SPADES);
  } else if (c.m_call4 == B(1, SPADES) && S(c) >= 5 && H(c) >= 5) {
    call = B(3, HEARTS);
  } else if (c.m_call4 == B(1, HEARTS) && H(c) >= 6) {
    // Below 11 points six hearts go straight to game. With 11 or more 3H keeps the auction lower
    // and leaves room to look beyond game; spades work the same way below.
    call = tp < 11 ? B(4, HEARTS) : B(3, HEARTS);
  } else if (c.m_call4 == B(1, SPADES) && S(c) >= 6) {
    call = tp < 11 ? B(4, SPADES) : B(3, SPADES);
  } else if (c.m_longerMajorLength >= 5 || (H(c) >= 4 && c.m_unbidSuits[HEARTS]) ||
             (S(c) >= 4 && c.m_unbidSuits[SPADES])) {
    call = B(3, DIAMONDS);
  }
  if (call != NO_CALL) return call;
  if ((Cl(c) >= 6 || c.FitMin(CLUBS) >= 8) && tp >= 14 && c.m_shortestLength <= 1) return B(4, CLUBS);
  if ((D(c) >= 6 || c.FitMin(DIAMONDS) >= 8) && tp >= 14 && c.m_shortestLength <= 1) return B(4, DIAMONDS);
  return B(3, NOTRUMP);
}

}  // namespace constr1
