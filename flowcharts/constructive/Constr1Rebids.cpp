// The first constructive chart's asks for a major after partner's 1NT rebid (Checkback Stayman,
// new minor forcing, German 2C relays, Crowhurst) and the rebids of a long suit of mine.

#include "flowcharts/constructive/Constr1Nodes.h"
#include "profile/BiddingConventions.h"

using namespace constructive;

namespace constr1 {

namespace {

// m_call4 is my previous call, two before partner's last, so this gives my major only in an
// auction where that call was the one-level response. Both callers check their convention's
// auction first.
int MyMajor(const C& c) { return BID_STRAIN(c.m_call4); }
int OtherMajor(int m) { return m == HEARTS ? SPADES : HEARTS; }

// The rebid suit is long enough, or a six-card suit worth four and a half tricks.
bool LongEnoughForGame(const C& c, int r) {
  // m_suitPtX2 counts half tricks, so 9 stands for four and a half.
  return c.Len(r) >= 7 || (c.Len(r) == 6 && c.m_suitPtX2[r] >= 9);
}

// The combined points with two for each card beyond six.
int PointsWithLength(const C& c, int r) { return c.TpMin() + 2 * c.Len(r) - 12; }

// Picks the call for 27 combined points or more when the suit is too short for an immediate game.
// It works on m_longestSuit, not m_rebidSuit, and the order matters: an unbid suit first, then the
// conventional minor, then three of the suit, 4NT or game. NO_CALL hands the choice back to
// RebidCall.
TCall GameTryOrGame(const C& c) {
  const int l = c.m_longestSuit;
  // A suit of the opponents ends the walk; the one unbid suit before it is shown at the three
  // level unless a fourth-suit bid has been made.
  int unbid = 0;
  int last = kNoSuit;
  bool metOpponents = false;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.m_opponentSuits[s]) {
      metOpponents = true;
      break;
    }
    if (c.m_unbidSuits[s]) {
      ++unbid;
      last = s;
    }
  }
  // Where the natural fourth suit forces at the two level it is bid there: the jump takes room.
  if (!metOpponents && unbid == 1 && c.m_lowestLegalBid <= B(3, last) && !c.mAnyCallCarries(11))
    return c.mNaturalFourthSuitForces(last) ? c.mCheapest(last) : B(3, last);
  if (IsMinor(l)) return NO_CALL;
  // A jump in a four-card unbid suit, as long as it stays below three of my major; 16 is one
  // level. With spades longest and 2H the cheapest heart bid, 3H is below 3S and is chosen. The
  // lowest such suit wins.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_unbidSuits[s] && c.Len(s) >= 4 && IsBid(c.mCheapest(s)) && c.mCheapest(s) + 16 < B(3, l))
      return c.mCheapest(s) + 16;
  if (c.m_lastBid == B(1, NOTRUMP) && c.mOurCard().mAfter1X1M1NTIsNewMinorForcingConvention() &&
      c.m_callCount >= 6 && c.m_code6 == 1) {
    const int opened = IsBid(c.m_call6) ? BID_STRAIN(c.m_call6) : kNoSuit;
    if (opened == DIAMONDS) return B(2, CLUBS);
    if (opened == CLUBS) return B(2, DIAMONDS);
    return c.Len(DIAMONDS) > c.Len(CLUBS) ? B(2, DIAMONDS) : B(2, CLUBS);
  }
  // The same suits without the jump, for when the jump would pass three of my major: with hearts
  // longest, 2S fits under 3H but 3S does not.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_unbidSuits[s] && c.Len(s) >= 4 && IsBid(c.mCheapest(s)) && c.mCheapest(s) < B(3, l))
      return c.mCheapest(s);
  // High cards only are counted here, so a hand that reached 27 through distribution can still
  // stop at the three level.
  if (c.m_hcp + c.m_partnerTp.min <= 25) return B(3, l);
  if (c.TpMin() >= 32) return B(4, NOTRUMP);
  if (c.m_shortestLength == 0) return B(4, l);
  // 3NT needs a Stop value of 2 in each unbid suit and 3 in each suit of the opponents; one gap is
  // enough to prefer four of the major.
  for (int s = CLUBS; s <= SPADES; ++s)
    if ((c.m_unbidSuits[s] && c.Stop(s) < 2) || (c.m_opponentSuits[s] && c.Stop(s) < 3)) return B(4, l);
  return B(3, NOTRUMP);
}

}  // namespace

bool CheckbackStayman(C& c) {
  if (!CheckbackConventionAuction(c) || c.m_hcp < 10) return false;
  const int m = MyMajor(c);
  const int o = OtherMajor(m);
  // Five-five in the majors fails both halves, while four cards in the other major suffice
  // whatever the length of mine.
  return (c.Len(m) == 5 && c.Len(o) <= 4) || c.Len(o) == 4;
}

bool NewMinorForcing(C& c) {
  if (!NewMinorConventionAuction(c) || c.m_hcp < 10) return false;
  const int m = MyMajor(c);
  const int o = OtherMajor(m);
  // Unlike Checkback, four cards in the other major count by themselves only when it is hearts,
  // that is after a 1S response.
  return (c.Len(m) == 5 && c.Len(o) <= 4) || (o == HEARTS && c.Len(HEARTS) == 4);
}

TCall NewMinorForcingBid(C& c) {
  if (c.m_call6 == B(1, CLUBS)) return B(2, DIAMONDS);
  if (c.m_call6 == B(1, DIAMONDS)) return B(2, CLUBS);
  // Partner opened neither minor, so the longer one is bid; on equal length the high cards decide,
  // and diamonds win a full tie.
  if (c.Len(CLUBS) != c.Len(DIAMONDS)) return c.Len(CLUBS) > c.Len(DIAMONDS) ? B(2, CLUBS) : B(2, DIAMONDS);
  return c.m_suitHcp[CLUBS] > c.m_suitHcp[DIAMONDS] ? B(2, CLUBS) : B(2, DIAMONDS);
}

bool GermanRelaysPlayed(C& c) { return c.mOurCard().mAfter1X1M1NTIsGerman2CRelays(); }

bool RelayTransfer(C& c) {
  if (c.m_hcp < 10) return false;
  if (!(c.m_callCount >= 6 && c.m_code6 == 1 && c.m_call6 <= B(1, SPADES) &&
        (c.m_call4 == B(1, HEARTS) || c.m_call4 == B(1, SPADES)) && c.m_call2 == B(1, NOTRUMP) && c.m_call1 == PASS))
    return false;
  // Below 13 points a major of any length from five will do, or three hearts opposite a 1H
  // opening; from 13 exactly five are required, so a six-card major is turned down.
  if (c.m_totalPoints < 13) return c.m_longerMajorLength >= 5 || (c.m_call6 == B(1, HEARTS) && c.Len(HEARTS) >= 3);
  return c.m_longerMajorLength == 5;
}

bool CrowhurstAuction(C& c) {
  return c.mOurCard().mBiddingSystemIsAcol() && c.mOurCard().mAfter1X1M1NTIsCrowhurst() && RelayShape(c);
}

bool CrowhurstHand(C& c) {
  const int tp = c.m_totalPoints;
  if (tp < 11 || c.m_hcp < 10) return false;
  if (c.m_longerMajorLength == 5) return true;
  // A six-card major needs 13 points where a five-card one passes from 11, though the shape tests
  // below can still admit the weaker hand.
  if (tp >= 13 && c.m_longerMajorLength >= 6) return true;
  if (c.m_call6 == B(1, HEARTS) && c.Len(HEARTS) == 3) return true;
  if (c.m_shortestLength <= 1) return true;
  if (c.Len(CLUBS) >= 5 && c.m_unbidSuits[CLUBS]) return true;
  if (c.Len(DIAMONDS) >= 5 && c.m_unbidSuits[DIAMONDS]) return true;
  if (tp >= 13 && c.Len(CLUBS) >= 5 && c.m_call6 == B(1, CLUBS)) return true;
  if (tp >= 13 && c.Len(DIAMONDS) >= 5 && c.m_call6 == B(1, DIAMONDS)) return true;
  return c.m_hcp >= 15;
}

bool MajorToRebid(C& c) {
  if (c.m_totalPoints <= 5) return false;
  // RebidCall reads m_rebidSuit, so this test or MinorToRebid must have chosen the suit before it
  // runs. Hearts win when both majors qualify.
  c.m_rebidSuit = kNoSuit;
  for (int s : {HEARTS, SPADES})
    if (c.ShownMin(s) >= 4 && c.Len(s) >= 5) {
      c.m_rebidSuit = s;
      break;
    }
  const int r = c.m_rebidSuit;
  if (r == kNoSuit) return false;
  const int tp = c.TpMin();
  if (!IsBid(c.mCheapest(r)) || c.mCheapest(r) > B(4, SPADES)) return false;
  if (c.m_lastBid == B(3, NOTRUMP) && c.Len(r) < 7) return false;
  if (tp >= 26 && (LongEnoughForGame(c, r) || (c.Len(r) == 6 && c.m_call2 > B(3, NOTRUMP)))) return true;
  if (c.m_lowestLegalBid > B(3, r)) return false;
  if (c.ShownMin(r) >= 6) return false;
  if (tp >= 24 && tp <= 26 && c.Len(r) >= 6) return true;
  if (tp >= 24 && c.Len(r) >= 6 && c.m_lowestLegalBid <= B(2, r)) return true;
  const int p = PointsWithLength(c, r);
  // Extra length makes up for missing points: 22 combined with seven cards gives 22 + 14 - 12 =
  // 24. With six cards the sum equals tp and adds nothing.
  if (p >= 24 && tp <= 26 && c.Len(r) >= 6) return true;
  if (p >= 24 && c.Len(r) >= 6 && c.m_lowestLegalBid <= B(2, r)) return true;
  if (c.m_lowestLegalBid > B(2, r)) return false;
  if (tp >= 25) return false;
  // m_call4 is my own previous call: after my double and a call from partner other than a pass,
  // the suit is not rebid at the two level.
  if (c.m_callCount >= 4 && c.m_call4 == DOUBLE && c.m_call2 != PASS) return false;
  return c.Len(r) >= 6;
}

// Follows the plan of MajorToRebid with looser lengths: three shown cards are enough, and clubs
// win over diamonds.
bool MinorToRebid(C& c) {
  c.m_rebidSuit = kNoSuit;
  for (int s : {CLUBS, DIAMONDS})
    if (c.ShownMin(s) >= 3 && c.Len(s) >= 5) {
      c.m_rebidSuit = s;
      break;
    }
  const int r = c.m_rebidSuit;
  if (r == kNoSuit) return false;
  const int tp = c.TpMin();
  if (c.m_lowestLegalBid > B(4, r)) return false;
  if (tp >= 26 && c.Len(r) >= 7) return true;
  if (c.m_lowestLegalBid > B(3, r)) return false;
  if (tp >= 24 && tp <= 26 && c.Len(r) >= 6) return true;
  if (tp >= 22 && tp <= 26 && c.Len(r) >= 7) return true;
  if (c.m_lowestLegalBid > B(2, r)) return false;
  if (tp >= 25) return false;
  // Five cards are enough for the two level, where a major needs six.
  return c.Len(r) >= 5;
}

TCall RebidCall(C& c) {
  const int r = c.m_rebidSuit;
  const int tp = c.TpMin();
  if (c.m_longestLength >= 7 && c.m_hcp < 8) return c.mCheapest(r);
  if (tp >= 36 && LongEnoughForGame(c, r)) return B(6, r);
  // Game in the suit is settled before the invitation below, so at exactly 26 points a seven-card
  // suit goes to four and a weaker six-card suit only to three.
  if (tp >= 26 && LongEnoughForGame(c, r)) return B(4, r);
  if (tp >= 24 && tp <= 26 && c.Len(r) >= 6) return B(3, r);
  if (tp >= 27)
    if (const TCall call = GameTryOrGame(c); call != NO_CALL) return call;
  if (tp >= 24 && c.m_lowestLegalBid <= B(2, r) && c.Len(r) >= 6) return B(3, r);
  const int p = PointsWithLength(c, r);
  if (p >= 24 && tp <= 26 && c.Len(r) >= 6) return B(3, r);
  if (p >= 24 && c.Len(r) >= 6 && c.m_lowestLegalBid <= B(2, r)) return B(3, r);
  return B(2, r);
}

}  // namespace constr1
