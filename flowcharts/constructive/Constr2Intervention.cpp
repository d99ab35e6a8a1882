// Whether to double the opponents' last bid for penalty after they have come in: not when the
// double would mean something else to partner (support, Snapdragon, responsive, negative), and
// otherwise by defensive tricks and points against the level, with the engine's judging asked
// first when the contract is high or the opponents were left to play it.

#include <algorithm>

#include "bidding/BiddingSituation.h"
#include "flowcharts/constructive/Constr2Nodes.h"
#include "profile/BiddingConventions.h"

using namespace constructive;

namespace constr2 {
namespace {

using C = Constr2Compute;

bool IsSuitBid(TCall call) { return IsBid(call) && BID_STRAIN(call) != NOTRUMP; }
bool OneLevelSuitBid(TCall call) { return call >= B(1, CLUBS) && call <= B(1, SPADES); }

// With support doubles on, my double after partner's one-level major and their overcall below
// two of it shows three-card support.
bool SupportDoubleMeant(const C& c) {
  return c.m_callCount >= 4 && c.m_call4 == c.m_openingCall &&
         (c.m_call2 == B(1, HEARTS) || c.m_call2 == B(1, SPADES)) && IsBid(c.m_call1) && c.m_call1 < c.m_call2 + 16 &&
         c.mOurCard().mSupportDoublesIsOn();
}

// Their opening, partner's overcall in a new suit and their new suit below two of partner's:
// with Snapdragon on, my double shows the fourth suit.
bool SnapdragonDoubleMeant(const C& c) {
  if (!c.mOurCard().mSnapdragonDoublesIsOn()) return false;
  if (c.m_call3 != c.m_openingCall || !OneLevelSuitBid(c.m_openingCall)) return false;
  if (c.mTheirCard().mBiddingSystemIsPrecision() && c.m_openingCall == B(1, CLUBS)) return false;
  if (!IsSuitBid(c.m_call2) || c.m_call2 >= c.m_openingCall + 16) return false;
  if (!IsSuitBid(c.m_call1) || c.m_call1 >= c.m_call2 + 16) return false;
  const int partner = BID_STRAIN(c.m_call2);
  return partner != BID_STRAIN(c.m_openingCall) && partner != BID_STRAIN(c.m_call1);
}

// With responsive doubles on, my double after their raise of a one-level suit asks partner.
bool ResponsiveDoubleMeant(const C& c) {
  return OneLevelSuitBid(c.m_call3) && c.mOurCard().mResponsiveDoublesIsOn() && c.m_call1 >= B(1, DIAMONDS) &&
         c.m_call1 <= B(4, DIAMONDS) && BID_STRAIN(c.m_call1) == BID_STRAIN(c.m_call3);
}

bool NegativeDoubleMeant(const C& c) {
  return c.mOurCard().mNegativeDoublesIsOn() && c.m_call1 <= c.mOurCard().mNegativeDoubleLimitCall() &&
         c.m_opener == c.m_partner && c.m_openingCall <= B(1, SPADES) && c.m_callCount <= 5;
}

// My defensive tricks, in half tricks, against the trump strain.
int HalfTricks(const C& c, int trumps) {
  int half = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    const int h = c.m_holdings[s];
    if (h & kAce)
      half += 2 + ((h & kKing) ? 2 : (h & kQueen) ? 1 : 0);
    else if ((h & kKing) && (h & kQueen))
      half += 2;
    else if (h & kKing)
      half += 1;
    if (s == trumps && (h & kQueen) && !(h & kAce) && !(h & kKing)) half += 1;
  }
  return half;
}

// The opponent has shown this suit and no other.
bool ShowsOnly(const C& c, int seat, int suit) {
  const CMeaning& m = c.mShownHand(seat);
  if (!m.m_Shown[suit]) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != suit && m.m_Shown[s]) return false;
  return true;
}

// Score and adjustment of a double of a notrump contract; false when it is not to be doubled.
bool NotrumpScore(const C& c, int level, int& score, int& adjustment) {
  const int combinedMin = c.m_combinedHcp.min;
  if (c.m_hcp < 6) return false;
  if ((level == 1 && combinedMin < 22) || (level == 2 && combinedMin < 19) || (level == 3 && combinedMin < 16))
    return false;
  if (level >= 3)
    for (int s : {CLUBS, DIAMONDS})
      if (c.m_opponentSuits[s] && c.Stop(s) < 2 && (ShowsOnly(c, c.m_lho, s) || ShowsOnly(c, c.m_rho, s)))
        adjustment += 2;
  if (level == 4 || level == 5 || (level >= 6 && combinedMin < 12)) return false;
  const bool opener = c.m_opener == c.m_me;
  if (!opener && c.m_hcp < c.m_myShownHcp.min + 2) ++adjustment;
  if (opener && c.m_hcp > c.m_myShownHcp.min + 3) ++adjustment;
  score = (c.m_hcp + c.m_partnerTp.min) / 3;
  return true;
}

// Score and adjustment of a double of a suit contract; false when it is not to be doubled.
bool SuitScore(const C& c, int trumps, int& score, int& adjustment) {
  const int length = c.Len(trumps);
  const int trumpValue = c.m_suitPtX2[trumps];
  const int shownMin = c.m_myShownHcp.min;
  const bool opener = c.m_opener == c.m_me;
  if (length < 5 && trumpValue < 3) {
    if (length <= 2) adjustment += 2;
    if (length == 3 && trumpValue == 0) adjustment += 2;
    if (c.m_hcp < 6) adjustment += 2;
    if (!opener && c.m_hcp < shownMin + 2) ++adjustment;
    if (opener && c.m_hcp < shownMin + 3) ++adjustment;
  }
  if (c.m_hcp >= shownMin + 10 && c.m_partnerHcp.min > 5)
    adjustment -= 2;
  else if (c.m_hcp >= shownMin + 8 && c.m_partnerHcp.min > 5)
    adjustment -= 1;
  if (NegativeDoubleMeant(c)) return false;
  if (c.m_quality <= 1 && length <= 3) return false;
  score = c.m_quality / 2 + c.m_partnerTp.min / 4 + length - 3;
  return true;
}

}  // namespace

bool PenaltyDoubleSound(C& c) {
  if (!c.m_doubleAllowed || !IsBid(c.m_lastBid)) return false;
  if (SupportDoubleMeant(c) || SnapdragonDoubleMeant(c)) return false;
  const int level = LevelOf(c.m_lastBid);
  const int trumps = BID_STRAIN(c.m_lastBid);
  if (trumps != NOTRUMP && c.Len(trumps) < 4 && c.m_suitHcp[trumps] < 5) {
    // Without trump length or trump honours the defence must come from the side suits.
    const int partnerHalfTricks = (c.m_partnerHcp.min + (c.m_opener == c.m_partner ? 1 : 0)) / 6 * 2;
    if (HalfTricks(c, trumps) + partnerHalfTricks <= 2 * (7 - level)) return false;
  }
  if (c.m_code2 == 14) return false;
  if (ResponsiveDoubleMeant(c)) return false;
  if (c.m_lastBid >= B(3, CLUBS) && (c.m_lastBid >= B(4, HEARTS) || (c.m_call1 == PASS && c.m_call2 == PASS))) {
    // The judging compares their contract undoubled and doubled; any answer refuses the double.
    const int declarer = c.mBiddingSituation().mFindDeclarer(trumps, c.m_lho % 2);
    const TCall judged = c.mBiddingSituation().mJudgeTwoCalls(c.m_specialCodes, c.m_lastBid, declarer, -1, 0,
                                                              c.m_lastBid, declarer, 1, 0, NO_CALL);
    if (judged != NO_CALL) return false;
  }
  int score = 0;
  int adjustment = 0;
  const bool scored =
      trumps == NOTRUMP ? NotrumpScore(c, level, score, adjustment) : SuitScore(c, trumps, score, adjustment);
  if (!scored) return false;
  return score >= 9 - level + std::max(adjustment, 0);
}

}  // namespace constr2
