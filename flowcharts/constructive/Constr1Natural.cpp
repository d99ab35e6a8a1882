// The natural reading of a call in a constructive auction by its class: notrump, bids in a
// fitted suit, raises, rebids, the fourth suit, new suits and jumps, preference, cue bids,
// long-suit games and the penalty double; and the XYZ calls.

#include <algorithm>
#include <vector>

#include "flowcharts/constructive/Constr1Interpret.h"
#include "flowcharts/constructive/MeaningEdits.h"
#include "profile/BiddingConventions.h"

using namespace constructive;

namespace constr1 {
namespace {

constexpr int kLabelPenalty = 8;
constexpr int kLabelFourthSuitOneRound = 14;
constexpr int kLabelFourthSuitGame = 15;
constexpr int kLabelGerber = 16;
constexpr int kLabelPreference = 17;
constexpr int kLabelStrengthCue = 18;
constexpr int kLabelAskingForStopper = 107;
constexpr int kLabelXyzRelay = 278;
constexpr int kLabelXyzGameForce = 279;
constexpr int kLabelXyzSignOff = 280;

CEngineCallInfo Result(CEngineCallInfo r, const CMeaning& m) {
  r.mSetMeaning(m);
  return r;
}

bool PartnerOpened(const Constr1Context& c) { return c.m_opener == c.m_partner; }
int P(const Constr1Context& c) { return c.m_partnerTp.min; }
// Partner's high-card points as the notrump level by points counts them: less 3 for values shown
// by shape, and an opener holds at least twelve whatever his calls have shown. The leaves that
// bid notrump on total points count partner's shown total points instead; the notrump bids are
// read from both counts.
int NotrumpP(const Constr1Context& c) {
  int q = c.m_partnerHcp.min;
  if (c.m_partnerTp.min >= 21 && c.m_partnerHcp.min <= 18) q -= 3;
  if (c.m_partnerHcp.min < 12 && PartnerOpened(c)) q += 12 - c.m_partnerHcp.min;
  return q;
}
// I have shown three or more cards in some suit (in `atLeast` suits).
int SuitsShownThreeCards(const Constr1Context& c) {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_myShownLengths[s].min >= 3) ++n;
  return n;
}
// One of our side's calls is a bid (at the one level when `oneLevel`), not in notrump, showing a
// strain below s.
bool OurBidShowsLowerStrain(const Constr1Context& c, int s, bool oneLevel) {
  for (int i : c.mOurSideCallIndexes()) {
    const TCall call = c.mCallAt(i);
    if (!IsBid(call) || BID_STRAIN(call) == NOTRUMP || (oneLevel && LevelOf(call) != 1)) continue;
    const int shown = c.mShownStrainAt(i);
    if (shown < s) return true;
  }
  return false;
}
TCall PartnersLastSuitBid(const Constr1Context& c) {
  return IsBid(c.m_call2) && IsSuit(BID_STRAIN(c.m_call2)) ? c.m_call2 : NO_CALL;
}
// The La Majeure 2NT range after partner's two of a major with a fit.
void LaMajeureInvitation(const Constr1Context& c, CMeaning& m) {
  Tp(m, std::max(27 - c.m_partnerTp.max, 22 - P(c)), 26 - P(c));
}
bool LaMajeureFitAfterTwoOfAMajor(const Constr1Context& c) {
  if (!c.mOurCard().BiddingSystemIsLaMajeure()) return false;
  if (!(c.m_call2 == B(2, HEARTS) || c.m_call2 == B(2, SPADES)) || IsBid(c.m_call1)) return false;
  return c.m_combinedShownLengths[BID_STRAIN(c.m_call2)].min >= 8;
}

// ---- Notrump ----------------------------------------------------------------------------------

bool Notrump(const Constr1Context& c, const TCall& call, CEngineCallInfo& r, CMeaning& m) {
  if (c.m_callCount >= 6 && c.m_code4 == 12 && c.m_call6 == B(2, NOTRUMP) && call == B(3, NOTRUMP)) {
    for (int s = CLUBS; s <= SPADES; ++s) {
      if (c.mPartnerMin(s) < 4) continue;
      AtMost(m, s, 3);
      if (s == HEARTS) AtLeast(m, SPADES, 4);
      if (s == SPADES) AtLeast(m, HEARTS, 4);
    }
    r = Result(r, m);
    return true;
  }
  Shows(m, NOTRUMP);
  r.m_EngineCode = 8;
  if (call == B(2, NOTRUMP) && LaMajeureFitAfterTwoOfAMajor(c)) {
    LaMajeureInvitation(c, m);
    r.m_Forcing = true;
    // No four-card suit that a trial bid would have shown: the opponents' suits are not tried.
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != BID_STRAIN(c.m_call2) && c.m_unbidSuits[s]) AtMost(m, s, 3);
  } else if (call == B(1, NOTRUMP)) {
    Hcp(m, 6, 22 - std::min(P(c), NotrumpP(c)));
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.mPartnerMin(s) >= 4) AtLeast(m, s, 2);
  } else if (call == B(2, NOTRUMP)) {
    Hcp(m, 23 - std::max(P(c), NotrumpP(c)), 24 - std::min(P(c), NotrumpP(c)));
  } else if (call == B(3, NOTRUMP)) {
    // Game is also bid on 25 combined total points, as the minor-fit and forcing leaves count them,
    // with up to three of my points in shape.
    CMeaning shape = m;
    TpAtLeast(shape, 25 - P(c));
    HcpAtLeast(shape, 22 - std::max(P(c), NotrumpP(c)));
    HcpAtLeast(m, 25 - std::max(P(c), NotrumpP(c)));
    r = Result(r, m);
    r.mOr(shape);
    return true;
  } else if (call == B(4, NOTRUMP)) {
    // The quantitative invitation: a point or two short of 6NT.
    Hcp(m, 31 - std::max(P(c), NotrumpP(c)), 32 - std::min(P(c), NotrumpP(c)));
  } else if (call == B(6, NOTRUMP)) {
    // An unlimited partner counts one point above the minimum, as the slam judgment counts him.
    const int unlimited = c.m_partnerTp.max - c.m_partnerTp.min >= 10 ? 1 : 0;
    HcpAtLeast(m, 32 - std::max(P(c), NotrumpP(c)) - unlimited);
  } else {
    return false;
  }
  r = Result(r, m);
  return true;
}

// ---- Bids in a fitted suit and raises --------------------------------------------------------

// Partner's jump rebid of his major invites with me at my minimum: game is bid from 24 combined,
// or two points above my minimum.
bool OverJumpRebidOfMajor(const Constr1Context& c, int s) {
  return IsMajor(s) && c.m_code2 == 6 && c.m_call2 == B(3, s);
}
int GameOverJumpRebid(const Constr1Context& c) { return std::min(c.m_myShownTp.min + 2, 24 - P(c)); }

bool FittedSuit(const Constr1Context& c, const TCall& call, int s, CEngineCallInfo& r, CMeaning& m) {
  if (c.m_combinedShownLengths[s].min < 8) return false;
  Shows(m, s);
  const int level = LevelOf(call);
  if (level == 3) {
    if (IsMajor(s) && IsBid(c.m_call1) && call == c.mCheapest(s))
      TpAtLeast(m, 20 - P(c));
    else if (IsMajor(s))
      // The major is raised to three from 22 combined up to one point short of game (26, with
      // La Majeure 27), jump or not.
      Tp(m, 22 - P(c), (c.mOurCard().BiddingSystemIsLaMajeure() ? 26 : 25) - P(c));
    // The minor is raised to three up to one point short of its game at 28 combined.
    else if (call > c.mCheapest(s))
      Tp(m, 24 - P(c), 27 - P(c));
    else
      Tp(m, 22 - P(c), 27 - P(c));
  } else if (level == 4) {
    if (!GameForceOn(c))
      TpAtLeast(m, OverJumpRebidOfMajor(c, s) ? GameOverJumpRebid(c) : c.m_lastBid <= B(2, s) ? 26 - P(c) : 24 - P(c));
  } else {
    return false;
  }
  r = Result(r, m);
  return true;
}

bool Raise(const Constr1Context& c, const TCall& call, int s, CEngineCallInfo& r, CMeaning& m) {
  Shows(m, s);
  const int pMin = c.mPartnerMin(s);
  const int level = LevelOf(call);
  const sBiddingConventions& card = c.mOurCard();
  if (card.mWeakJumpOvercallsIsOn() && IsBid(c.m_call2) && IsSuit(BID_STRAIN(c.m_call2)) && c.m_code2 == 21 &&
      c.m_callCount >= 3 && c.m_call3 == c.m_openingCall && IsBid(c.m_call3) && c.m_call3 <= B(1, SPADES)) {
    const bool strong = call >= B(4, HEARTS) && c.m_myShownTp.max >= 16;
    CMeaning m31 = m;
    AtLeast(m31, s, 9 - pMin);
    TpAtLeast(m31, 16);
    TpAtMost(m, 10);
    const int need = level == 3 ? 9 - pMin : level == 4 ? 10 - pMin : level == 5 ? 11 - pMin : 0;
    AtLeast(m, s, std::max(need, 3));
    if (strong) {
      r.mSetMeaning(m31);
      r.mOr(m);
    } else {
      r.mSetMeaning(m);
    }
    return true;
  }
  if ((call == B(3, HEARTS) || call == B(3, SPADES)) && c.m_call2 == B(2, NOTRUMP) && pMin == 4) {
    // The delayed support opposite the invitation: 24 combined, as the leaf counts it.
    AtLeast(m, s, 3);
    TpAtLeast(m, 24 - P(c));
    r.m_Forcing = true;
    r = Result(r, m);
    return true;
  }
  if (IsMajor(s) && c.m_myShownLengths[s].max + pMin <= 7) {
    AtLeast(m, s, 7 - pMin);
    if (call >= B(3, CLUBS) && call <= B(4, DIAMONDS)) {
      if (!(c.m_call1 == PASS && c.m_call2 == PASS)) {
        r.m_Forcing = true;
        if (call > c.mCheapest(s))
          TpAtLeast(m, 27 - P(c));
        else
          HcpAtLeast(m, 22 - P(c));
      }
    } else {
      TpAtLeast(m, 24 - c.m_partnerTp.max);
    }
    r = Result(r, m);
    return true;
  }
  AtLeast(m, s, pMin >= 6 ? 2 : 8 - pMin);
  // An eight-card fit: two cards opposite a six-card suit, three opposite five.
  const int threeCards = pMin >= 6 ? 2 : pMin >= 5 ? 3 : 8 - pMin;
  switch (level) {
    case 2:
      if (c.m_opener == c.m_me) {
        // Opener's raise to two: below the three-level raise's 22 combined.
        if (c.m_myShownTp.min < 14) TpAtMost(m, std::max(14, 21 - P(c)));
      } else {
        // The sign-off raises to two from 4 total points, with four trumps on any hand.
        CMeaning fourTrumps = m;
        AtLeast(fourTrumps, s, 4);
        TpAtMost(fourTrumps, 21 - P(c));
        Tp(m, 4, 21 - P(c));
        r = Result(r, m);
        r.mOr(fourTrumps);
        return true;
      }
      break;
    case 3:
      if (IsMajor(s) && call >= c.m_lastBid + 16) {
        // Up to one point short of game: four of the major starts at 26 combined (27 with La
        // Majeure), as the three-level raise is made from 22 combined.
        const int shortOfGame = (c.mOurCard().BiddingSystemIsLaMajeure() ? 26 : 25) - P(c);
        if (P(c) <= 6)
          Tp(m, 16, shortOfGame);
        else
          Tp(m, 22 - P(c), shortOfGame);
        AtLeast(m, s, 8 - pMin);
      } else if (IsMajor(s) && !c.m_ourSideBidLast) {
        // Raised to three over the opponents' bid from 5 total points up to one point short of
        // game (26 combined, 27 in La Majeure).
        AtLeast(m, s, threeCards);
        Tp(m, 5, (c.mOurCard().BiddingSystemIsLaMajeure() ? 26 : 25) - P(c));
      } else if (IsMajor(s)) {
        // Below game: up to 24 combined, with La Majeure (game from 27) up to 26.
        AtLeast(m, s, threeCards);
        Tp(m, 6, P(c) <= 10 ? 14 : (c.mOurCard().BiddingSystemIsLaMajeure() ? 26 : 24) - P(c));
      } else if (call > c.m_lastBid + 16 || (call == c.m_lastBid + 16 && c.m_ourSideBidLast)) {
        // Up to one point short of the minor's game at 28 combined.
        Tp(m, 22 - P(c), 27 - P(c));
        AtLeast(m, s, threeCards);
      } else {
        // Over the opponents' bid the sign-off competes in the minor from 4 total points.
        if (c.m_myShownTp.min <= 6)
          TpAtLeast(m, c.m_ourSideBidLast ? 6 : 4);
        else
          TpAtMost(m, 27 - P(c));
        AtLeast(m, s, threeCards);
      }
      break;
    case 4:
      // Once partner has bid beyond three of the major, four of it is only the choice of game.
      if (OverJumpRebidOfMajor(c, s))
        TpAtLeast(m, GameOverJumpRebid(c));
      else if (!(IsMajor(s) && IsBid(c.m_call2) && c.m_call2 > B(3, s)))
        TpAtLeast(m, c.m_lastBid <= B(2, s) ? 26 - P(c) : 24 - P(c));
      break;
    default:
      return false;
  }
  r = Result(r, m);
  return true;
}

// ---- Rebids and the fourth suit --------------------------------------------------------------

bool Rebid(const Constr1Context& c, const TCall& call, int s, CEngineCallInfo& r, CMeaning& m) {
  Shows(m, s);
  const sRange& mine = c.m_myShownLengths[s];
  // The further hands the rebid leaves make the call on, each an alternative of the reading.
  std::vector<CMeaning> also;
  auto alternative = [&also, &m, s](int length, auto&& narrow) {
    CMeaning a = m;
    AtLeast(a, s, length);
    narrow(a);
    also.push_back(a);
  };
  // A seven-card suit with fewer than 8 HCP is rebid at its cheapest level whatever the points.
  if (call == c.mCheapest(s)) alternative(7, [](CMeaning& a) { Hcp(a, 0, 7); });
  switch (LevelOf(call)) {
    case 2:
      // A minor is rebid on five cards, a major on one card more than shown.
      AtLeast(m, s, CheckbackAuction(c) ? 6 : mine.min <= 4 || IsMinor(s) ? 5 : mine.min + 1);
      TpAtMost(m, 24 - P(c));
      break;
    case 3:
      if (c.m_call1 >= B(2, NOTRUMP) && IsBid(c.m_call1) && c.m_openingCall == B(1, NOTRUMP) && PartnerOpened(c) &&
          mine.min >= 3) {
        int v = c.m_myShownTp.max;
        if (v == 37) v = c.m_myShownHcp.max == 37 ? 8 : c.m_myShownHcp.max + 1;
        if (v - c.m_myShownTp.min >= 2) Tp(m, v - 2, v);
      } else {
        // Two points for each card beyond six; game values with no more than 25 combined HCP
        // invite too; over the opponents' bid the suit competes below game.
        alternative(7, [&c](CMeaning& a) { Tp(a, 22 - P(c), 26 - P(c)); });
        alternative(8, [&c](CMeaning& a) { Tp(a, 20 - P(c), 26 - P(c)); });
        alternative(6, [&c](CMeaning& a) {
          TpAtLeast(a, 27 - P(c));
          Hcp(a, 0, 25 - P(c));
        });
        if (!c.m_ourSideBidLast && call == c.mCheapest(s))
          alternative(std::max(mine.min, 5), [&c](CMeaning& a) { TpAtMost(a, 25 - P(c)); });
        // With partner's cards the fit is found: three of it invites from 22 combined.
        if (c.mPartnerMin(s) >= 1)
          alternative(std::max(6, 8 - c.mPartnerMin(s)), [&c](CMeaning& a) { Tp(a, 22 - P(c), 26 - P(c)); });
        AtLeast(m, s, 6);
        Tp(m, 24 - P(c), 26 - P(c));
      }
      break;
    case 4:
      if ((call == B(4, HEARTS) || call == B(4, SPADES)) && c.m_call2 == B(3, NOTRUMP)) {
        AtLeast(m, s, 6);
      } else if (SuitsShownThreeCards(c) >= 2 && IsBid(c.m_call4) && BID_STRAIN(c.m_call4) == s) {
        AtLeast(m, s, 5);
        TpAtLeast(m, 26 - P(c));
      } else {
        // Game in a six-card suit, from 24 combined with the fit (26 with La Majeure when our
        // side bid last); a choice of game once partner has bid beyond three of the major.
        AtLeast(m, s, 6);
        const bool partnerAbove = IsMajor(s) && IsBid(c.m_call2) && c.m_call2 > B(3, s);
        const bool laMajeure = c.mOurCard().BiddingSystemIsLaMajeure();
        if (!GameForceOn(c) && !partnerAbove) TpAtLeast(m, (laMajeure && c.m_ourSideBidLast ? 26 : 24) - P(c));
      }
      break;
    case 5:
      if (IsMinor(s)) {
        AtLeast(m, s, c.mPartnerMin(s) == 0 ? 7 : 8 - c.mPartnerMin(s));
        const bool forcedHere = c.m_call2 < B(4, HEARTS) && c.m_call2 != B(3, NOTRUMP) &&
                                (GameForceOn(c) || (c.m_callCount >= 2 && c.mInfoAt(c.m_callCount - 2).m_Forcing));
        if (!forcedHere) {
          const int need = 25 - P(c);
          TpAtLeast(m, need > 20 && c.m_myShownTp.min >= 18 ? c.m_myShownTp.min : need);
        }
      }
      break;
    default:
      return false;
  }
  r = Result(r, m);
  for (const CMeaning& a : also) r.mOr(a);
  return true;
}

CEngineCallInfo NewSuit(const Constr1Context& c, const TCall& call, int s, CEngineCallInfo r, CMeaning& m);

// A lower four-card suit beside the major I showed as four cards and hold five of: shown with two
// points more than my calls have shown, the jump after partner's 1NT rebid with 12 HCP.
template <class Narrow>
void FiveFourAlternative(const Constr1Context& c, int s, CEngineCallInfo& r, Narrow narrow) {
  for (int major : {HEARTS, SPADES}) {
    if (major <= s || c.m_myShownLengths[major].min != 4 || c.m_myShownLengths[s].min >= 4) continue;
    CMeaning a;
    Shows(a, s);
    AtLeast(a, s, 4);
    AtLeast(a, major, 5);
    narrow(a);
    r.mOr(a);
    return;
  }
}

// A passed hand's fourth suit is natural unless the partnership plays the fourth suit as forcing.
bool NaturalFourthSuit(const Constr1Context& c) {
  const sBiddingConventions& card = c.mOurCard();
  if (card.mFourthSuitForcingIsFourthSuitForcingGame() || card.mFourthSuitForcingIsFourthSuitForcingOneRound())
    return false;
  const std::vector<int> mine = c.mMyCallIndexes();
  return !mine.empty() && c.mCallAt(mine.front()) == PASS;
}

CEngineCallInfo FourthSuit(const Constr1Context& c, const TCall& call, CEngineCallInfo r, CMeaning& m) {
  if (call != B(1, SPADES) && NaturalFourthSuit(c)) {
    r.m_EngineCode = 2;
    return NewSuit(c, call, BID_STRAIN(call), r, m);
  }
  if (call == B(1, SPADES)) {
    Shows(m, SPADES);
    AtLeast(m, SPADES, 4);
    if (c.mOurCard().mWalshIsOn()) {
      AtLeast(m, DIAMONDS, 5);
      TpAtLeast(m, 13);
      r.m_GameForcing = true;
    } else {
      TpAtMost(m, 10);
    }
    return Result(r, m);
  }
  r.m_Description = kLabelFourthSuitOneRound;
  r.m_Forcing = true;
  r.m_Alert = true;
  CMeaning fiveFive = m;
  if (LevelOf(call) == 2) {
    TpAtLeast(m, 25 - P(c));
  } else if (LevelOf(call) >= 3) {
    r.m_GameForcing = true;
    r.m_Description = kLabelFourthSuitGame;
    TpAtLeast(m, 27 - P(c));
  }
  r = Result(r, m);
  // Where the fourth suit is natural and forces, five of it beside five of my suit bid it from
  // 24 combined.
  const int s = BID_STRAIN(call);
  if (LevelOf(call) == 2 && c.mNaturalFourthSuitForces(s))
    for (int t = CLUBS; t <= SPADES; ++t)
      if (t != s && c.m_myShownLengths[t].min >= 4) {
        Shows(fiveFive, s);
        AtLeast(fiveFive, s, 5);
        AtLeast(fiveFive, t, 5);
        TpAtLeast(fiveFive, 24 - P(c));
        r.mOr(fiveFive);
        break;
      }
  return r;
}

// ---- New suits ---------------------------------------------------------------------------------

CEngineCallInfo NewSuit(const Constr1Context& c, const TCall& call, int s, CEngineCallInfo r, CMeaning& m) {
  bool forcing = false;
  const int level = LevelOf(call);
  const bool myPreviousBid = c.m_callCount >= 4 && IsBid(c.m_call4);
  // A new suit under my own suit forces too when partner has rebid a suit: only over his notrump
  // (or after my 1NT) is it the weak choice of a part score.
  const bool overPartnersSuit =
      myPreviousBid && IsSuit(BID_STRAIN(c.m_call4)) && IsBid(c.m_call2) && IsSuit(BID_STRAIN(c.m_call2));
  if (c.m_myShownLengths[s].min < 3 && PartnerOpened(c))
    forcing = call > B(2, NOTRUMP) ||
              (c.m_callCount >= 4 && (!myPreviousBid || BID_STRAIN(c.m_call4) < s || overPartnersSuit));
  if (LaMajeureFitAfterTwoOfAMajor(c)) {
    const int p = BID_STRAIN(c.m_call2);
    Shows(m, s);
    LaMajeureInvitation(c, m);
    AtLeast(m, s, 4);
    r.m_Forcing = true;
    for (int t = CLUBS; t < s; ++t)
      if (t != p && c.m_unbidSuits[t]) AtMost(m, t, 3);
    return Result(r, m);
  }
  if (call == B(4, CLUBS) && (c.m_code4 == 12 || (c.m_call2 == B(2, NOTRUMP) && !IsBid(c.m_call1)))) {
    r.m_EngineCode = 16;
    r.m_Description = kLabelGerber;
    return Result(r, m);
  }
  const int myTpMax = c.m_myShownTp.max;
  if ((call >= B(3, CLUBS) && call <= B(4, DIAMONDS)) ||
      (myTpMax < 37 && call < B(4, HEARTS) && myTpMax + P(c) >= 26)) {
    int firstTakeout = -1;
    for (int i : c.mPartnerCallIndexes())
      if (c.mInfoAt(i).m_EngineCode == 24) {
        firstTakeout = i;
        break;
      }
    if (firstTakeout >= 0) {
      forcing = false;
      for (int i : c.mMyCallIndexes())
        if (i > firstTakeout && IsBid(c.mCallAt(i))) forcing = true;
    } else {
      forcing = call >= B(3, CLUBS) || c.m_callCount < 4 || OurBidShowsLowerStrain(c, s, false);
    }
  }
  if (call >= B(4, HEARTS)) forcing = false;
  Shows(m, s);
  AtLeast(m, s, 4);
  if (s == HEARTS && c.m_myShownLengths[SPADES].min == 4) AtLeast(m, SPADES, 5);
  if (PartnerOpened(c) && c.m_callCount >= 4 && c.m_call4 == B(1, NOTRUMP)) AtLeast(m, s, 5);
  if (myTpMax + P(c) < 26) forcing = false;
  r.m_Forcing = forcing;
  if (level == 1) {
    TpAtLeast(m, 6);
  } else if (level == 3) {
    TpAtLeast(m, 23 - P(c));
    if (SuitsShownThreeCards(c) == 0) AtLeast(m, s, 5);
  } else if (level == 4) {
    if (P(c) >= 9) {
      TpAtLeast(m, 25 - P(c));
      AtLeast(m, s, 5);
    } else if (call == B(4, CLUBS) || call == B(4, DIAMONDS)) {
      TpAtLeast(m, 23 - P(c));
    }
  } else {
    if ((call == B(2, HEARTS) || call == B(2, SPADES)) && CheckbackAuction(c)) {
      AtLeast(m, s, 5);
      if (c.m_callCount >= 4 && IsBid(c.m_call4) && IsSuit(BID_STRAIN(c.m_call4))) AtLeast(m, BID_STRAIN(c.m_call4), 5);
    }
    if (OurBidShowsLowerStrain(c, s, true)) {
      TpAtLeast(m, std::max(26 - c.m_partnerTp.max, 21 - P(c)));
    } else {
      m.m_TP.min = std::max(m.m_TP.min, Clamp(19 - P(c), 37));
      if (SuitsShownThreeCards(c) == 0) AtLeast(m, s, 5);
    }
  }
  r = Result(r, m);
  // Over the opponents' bid, a major partner has supported or a long one of my own competes for
  // the part score below game from 5 total points, a minor with the fit from 4 (as the minor
  // sign-off competes).
  if (!c.m_ourSideBidLast && IsSuit(s) && call == c.mCheapest(s) && call <= B(3, SPADES)) {
    CMeaning a;
    Shows(a, s);
    AtLeast(a, s, c.mPartnerMin(s) == 0 ? 7 : std::max(3, 8 - c.mPartnerMin(s)));
    Tp(a, IsMajor(s) ? 5 : 4, 25 - P(c));
    r.mOr(a);
  }
  if (call == c.mCheapest(s)) FiveFourAlternative(c, s, r, [&c](CMeaning& a) { TpAtLeast(a, c.m_myShownTp.min + 2); });
  return r;
}

CEngineCallInfo JumpInNewSuit(const Constr1Context& c, const TCall& call, int s, CEngineCallInfo r, CMeaning& m) {
  r.m_Forcing = call < B(4, HEARTS) && c.m_myShownTp.max + P(c) >= 26;
  Shows(m, s);
  AtLeast(m, s, 4);
  if (s == HEARTS && c.m_myShownLengths[SPADES].min == 4) AtLeast(m, SPADES, 6);
  if (PartnerOpened(c) && c.m_callCount >= 4 && c.m_call4 == B(1, NOTRUMP)) AtLeast(m, s, 5);
  // A jump to game in a new suit from 24 combined, as the fit's game is bid.
  TpAtLeast(m, (call >= B(4, HEARTS) ? 24 : 25) - P(c));
  r = Result(r, m);
  if (c.m_callCount >= 6 && c.m_code6 == 1 && c.m_call2 == B(1, NOTRUMP) && call == c.mCheapest(s) + 16)
    FiveFourAlternative(c, s, r, [](CMeaning& a) { HcpAtLeast(a, 12); });
  // Three of a suit I have bid, which partner's double or overcall has given three cards of: the
  // fit's invitation from 22 combined.
  if (LevelOf(call) == 3 && c.m_myShownLengths[s].min >= 4 && c.mPartnerMin(s) >= 3) {
    CMeaning a;
    Shows(a, s);
    AtLeast(a, s, std::max(c.m_myShownLengths[s].min, 8 - c.mPartnerMin(s)));
    Tp(a, 22 - P(c), 26 - P(c));
    r.mOr(a);
  }
  return r;
}

CEngineCallInfo Preference(const Constr1Context& c, int s, CEngineCallInfo r, CMeaning& m) {
  r.m_Description = kLabelPreference;
  const int pMin = c.mPartnerMin(s);
  // Three cards of partner's first suit (more when it may be short) give the preference whatever
  // I hold in his last suit.
  CMeaning three = m;
  AtLeast(three, s, std::max(3, 7 - pMin));
  // With fewer, the preference is given on two cards (one opposite six) and denies a fit for
  // partner's last suit, when that was a suit of four cards or more.
  AtLeast(m, s, std::min(2, 7 - pMin));
  const TCall last = PartnersLastSuitBid(c);
  if (last != NO_CALL && c.mPartnerMin(BID_STRAIN(last)) >= 4) AtMost(m, BID_STRAIN(last), 3);
  r = Result(r, m);
  r.mOr(three);
  return r;
}

CEngineCallInfo CueBid(const Constr1Context& c, const TCall& call, int s, CEngineCallInfo r, CMeaning& m) {
  if (c.mOurCard().BiddingSystemIsLaMajeure() && LevelOf(call) <= 3) {
    int shownSuits = 0;
    for (int t = CLUBS; t <= SPADES; ++t) {
      if (c.m_opponentSuits[t])
        ++shownSuits;
      else
        Length(m, t, 2, 6);
    }
    HcpAtLeast(m, 24 - c.m_partnerHcp.min);
    if (shownSuits == 2) {
      Shows(m, s);
    } else {
      r.m_Description = kLabelAskingForStopper;
      r.m_EngineCode = 82;
    }
    r.m_Forcing = true;
    return Result(r, m);
  }
  r.m_Forcing = c.mPartnerMin(s) == 0 && call < B(4, HEARTS);
  TpAtLeast(m, c.m_myShownTp.min + 3);
  r.m_Description = kLabelStrengthCue;
  return Result(r, m);
}

CEngineCallInfo NaturalReading(const Constr1Context& c, const TCall& call, CEngineCallInfo r);

}  // namespace

CEngineCallInfo InterpretNatural(const Constr1Context& c, const TCall& call, CEngineCallInfo r) {
  r = NaturalReading(c, call, r);
  // Four of one major over partner's 3NT, with four or more of the other shown, is also five-five.
  const int s = IsBid(call) ? BID_STRAIN(call) : kNoSuit;
  if (IsMajor(s) && call == B(4, s) && c.m_call2 == B(3, NOTRUMP)) {
    const int other = s == HEARTS ? SPADES : HEARTS;
    if (c.m_myShownLengths[other].min >= 4) {
      CMeaning a;
      Shows(a, s);
      AtLeast(a, s, 5);
      AtLeast(a, other, 5);
      r.mOr(a);
    }
  }
  return r;
}

namespace {

CEngineCallInfo NaturalReading(const Constr1Context& c, const TCall& call, CEngineCallInfo r) {
  CMeaning m;
  const int code = r.m_EngineCode;
  if (code == 8 && Notrump(c, call, r, m)) return r;
  const bool suitBid = IsBid(call) && IsSuit(BID_STRAIN(call));
  const int s = suitBid ? BID_STRAIN(call) : kNoSuit;
  if (suitBid && FittedSuit(c, call, s, r, m)) return r;
  if (code == 3 && suitBid && Raise(c, call, s, r, m)) return r;
  if ((code == 5 || code == 6) && suitBid && Rebid(c, call, s, r, m)) return r;
  if (code == 11 && suitBid) return FourthSuit(c, call, r, m);
  if (code == 2 && suitBid) return NewSuit(c, call, s, r, m);
  if (code == 7 && suitBid) return JumpInNewSuit(c, call, s, r, m);
  if (code == 4 && suitBid) return Preference(c, s, r, m);
  if (code == 9 && suitBid) return CueBid(c, call, s, r, m);
  if (suitBid && call >= B(4, HEARTS) && c.m_unbidSuits[s]) {
    Shows(m, s);
    AtLeast(m, s, 7);
    TpAtLeast(m, 24 - P(c));
    m.m_SuitHCP[s].min = 5;
    return Result(r, m);
  }
  if (code == 25) {
    r.m_Description = kLabelPenalty;
    return r;
  }
  return Result(r, m);
}

}  // namespace

CEngineCallInfo InterpretXyz(const Constr1Context& c, const TCall& call, CEngineCallInfo r) {
  CMeaning m;
  if (r.m_EngineCode == 241) {
    r.m_Description = kLabelXyzRelay;
    r.m_Alert = true;
    r.m_Forcing = true;
    return Result(r, m);
  }
  if (r.m_EngineCode == 242) {
    r.m_Description = kLabelXyzGameForce;
    r.m_Alert = true;
    r.m_GameForcing = true;
    TpAtLeast(m, 13);
    return Result(r, m);
  }
  r.m_Description = kLabelXyzSignOff;
  m.m_HCP.max = 10;
  const TCall opening = c.m_call6, response = c.m_call4, rebid = c.m_call2;
  int p = kNoSuit;
  if (IsSuit(BID_STRAIN(rebid)))
    p = BID_STRAIN(rebid);
  else if (IsMajor(BID_STRAIN(response)))
    p = BID_STRAIN(response);
  // A shape S-H-D-C as a further alternative: a copy of the meaning with the four lengths set.
  struct Shape {
    int lo[4], hi[4];  // spades, hearts, diamonds, clubs
  };
  auto add = [&r, &m](const Shape& sh) {
    CMeaning a = m;
    for (int i = 0; i < 4; ++i) Length(a, SPADES - i, sh.lo[i], sh.hi[i]);
    r.mOr(a);
  };
  auto exact = [](int sp, int h, int d, int cl) { return Shape{{sp, h, d, cl}, {sp, h, d, cl}}; };
  const bool r1S = rebid == B(1, SPADES), r1H = rebid == B(1, HEARTS), r1NT = rebid == B(1, NOTRUMP);
  const bool o1C = opening == B(1, CLUBS), o1D = opening == B(1, DIAMONDS), o1H = opening == B(1, HEARTS);
  const bool a1D = response == B(1, DIAMONDS), a1H = response == B(1, HEARTS), a1S = response == B(1, SPADES);

  if (p != kNoSuit && call == B(2, p)) {
    TpAtMost(m, 10);
    AtLeast(m, p, 8 - c.mPartnerMin(p));
    r.mSetMeaning(m);
    if (r1S && a1D) add(exact(3, 1, 5, 4));
    return r;
  }
  if (p != kNoSuit) AtMost(m, p, 7 - c.mPartnerMin(p));
  if (call == B(1, SPADES)) {
    TpAtMost(m, 10);
    AtLeast(m, SPADES, 4);
    return Result(r, m);
  }
  if (r1H) AtMost(m, SPADES, 3);
  if (call == B(2, HEARTS) || call == B(2, SPADES)) {
    const int s = BID_STRAIN(call);
    TpAtMost(m, 10);
    AtLeast(m, s, 6);
    r.mSetMeaning(m);
    const bool hearts = s == HEARTS;
    if (a1D && r1S) {
      add(exact(0, 5, 4, 4));
    } else if (a1D && r1NT) {
      add(hearts ? Shape{{0, 5, 4, 3}, {0, 5, 5, 4}} : Shape{{5, 0, 4, 3}, {5, 0, 5, 4}});
    } else if (o1C && a1H && (r1S || r1NT)) {
      add(exact(0, 5, 4, 4));
    } else if (o1C && a1S && r1NT) {
      add(exact(5, 0, 4, 4));
    } else if (o1D && r1S) {
      add(exact(0, 5, 3, 5));
    } else if (o1D && a1H && r1NT) {
      add(exact(0, 5, 3, 5));
    } else if (o1D && a1S && r1NT) {
      add(exact(5, 0, 3, 5));
    } else if (o1H) {
      add(Shape{{5, 0, 3, 4}, {5, 0, 4, 5}});
      add(exact(5, 2, 1, 5));
    }
    return r;
  }
  for (int s : {HEARTS, SPADES})
    if (m.m_Length[s].max > 5) m.m_Length[s].max = 5;
  if (call == B(1, NOTRUMP)) {
    AtLeast(m, CLUBS, 2);
    AtLeast(m, DIAMONDS, 2);
    Length(m, HEARTS, 2, 4);
    Length(m, SPADES, 2, 4);
    r.mSetMeaning(m);
    if (r1H) {
      add(exact(3, 1, 5, 4));
    } else if (a1D && r1S) {
      add(Shape{{1, 3, 4, 3}, {1, 4, 5, 4}});
    } else if (a1D && r1NT) {
      add(Shape{{1, 3, 3, 2}, {1, 5, 5, 4}});
      add(Shape{{3, 1, 3, 2}, {5, 1, 5, 4}});
    } else if (o1C && a1H && (r1S || r1NT)) {
      add(Shape{{1, 4, 3, 2}, {1, 5, 5, 4}});
    } else if (o1C && a1S && r1NT) {
      add(exact(5, 0, 4, 4));
    } else if (o1D && (r1S || (a1H && r1NT))) {
      add(Shape{{1, 4, 2, 3}, {1, 5, 4, 5}});
    } else if (o1D && a1S && r1NT) {
      add(Shape{{4, 1, 2, 3}, {5, 1, 4, 5}});
    } else if (o1H) {
      add(Shape{{4, 1, 2, 2}, {5, 1, 5, 5}});
    }
    return r;
  }
  // 3C: a long club suit.
  AtLeast(m, CLUBS, 6);
  r.mSetMeaning(m);
  if (o1H) add(exact(4, 0, 4, 5));
  return r;
}

}  // namespace constr1
