// The order of the interpretation body and its special auctions and conventions: the Wolff
// relay, the Mathe ask, competition in partner's keycard suit, fourth suit forcing, the slam
// conventions, Checkback and its relatives, and the La Majeure readings.

#include "flowcharts/constructive/Constr1Interpret.h"

#include "flowcharts/constructive/MeaningEdits.h"
#include "profile/BiddingConventions.h"

using namespace constructive;

namespace constr1 {
namespace {

constexpr int kLabelPenalty = 8;
constexpr int kLabelBlackwood = 27;
constexpr int kLabelNegative = 54;
constexpr int kLabelStopperShowing = 81;
constexpr int kLabelSplinter = 52;
constexpr int kLabelCheckback = 97;
constexpr int kLabelNewMinorForcing = 115;
constexpr int kLabelMathe = 122;
constexpr int kLabelRelayTransfer = 203;
constexpr int kLabelFourthSuitOneRound = 209;
constexpr int kLabelFourthSuitGame = 210;
constexpr int kLabelCrowhurst = 211;
constexpr int kLabelWolff = 226;

// Returns r so that an alternative reading can be chained on with mOr.
CEngineCallInfo& With(CEngineCallInfo& r, const CMeaning& m) {
  r.mSetMeaning(m);
  return r;
}

// After partner's code 205: the strains of the opening, of my previous call and of LHO's call.
bool AfterCode205(const Constr1Context& c, const TCall& call, CEngineCallInfo& r) {
  if (c.m_code2 != 205 || c.m_call1 != PASS) return false;
  // The strains are read only from bids in a suit; any other call leaves the step to the rest.
  if (!IsBid(c.m_call4) || !IsBid(c.m_call3) || !IsBid(c.m_openingCall)) return false;
  const int o = BID_STRAIN(c.m_openingCall), a = BID_STRAIN(c.m_call4), b = BID_STRAIN(c.m_call3);
  if (!IsSuit(a) || !IsSuit(b)) return false;
  int x = kNoSuit;
  // Three strains rule out at most three of the four suits, so a suit is found; when more than one
  // is free, the lowest is taken.
  for (int s = CLUBS; s <= SPADES && x == kNoSuit; ++s)
    if (s != o && s != a && s != b) x = s;
  CMeaning m;
  if (call == PASS) {
    // The pass has three alternative readings, all with 14 points. They are four cards in LHO's
    // suit with 5 high-card points in mine and shortness in x, or five cards in LHO's suit with
    // either 5 points or three honours there.
    CMeaning m1 = m, m2 = m, m3 = m;
    AtLeast(m1, b, 4);
    TpAtLeast(m1, 14);
    m1.m_SuitHCP[a].min = 5;
    if (x != kNoSuit) AtMost(m1, x, 1);
    AtLeast(m2, b, 5);
    TpAtLeast(m2, 14);
    m2.m_SuitHCP[b].min = 5;
    AtLeast(m3, b, 5);
    TpAtLeast(m3, 14);
    m3.m_Honours[b].min = 3;
    r.mSetMeaning(m1);
    r.mOr(m2);
    r.mOr(m3);
    return true;
  }
  // The cheapest return to either suit is a mere preference, so it promises just two cards.
  if (call == c.mCheapest(a) || call == c.mCheapest(b)) {
    AtLeast(m, call == c.mCheapest(a) ? a : b, 2);
    With(r, m);
    return true;
  }
  return false;
}

// r is changed only in the branches that take the call, so when this returns false the class from
// the table is intact for the next step.
bool WolffRelay(const Constr1Context& c, const TCall& call, CEngineCallInfo& r) {
  const sBiddingConventions& card = c.mOurCard();
  if (!card.mWolffRelayBidsIsOn() || c.m_callCount < 6) return false;
  if (!(c.m_call6 == B(1, CLUBS) || c.m_call6 == B(1, DIAMONDS)) || c.m_code6 != 1) return false;
  if (!(c.m_call4 == B(1, HEARTS) || c.m_call4 == B(1, SPADES)) || c.m_call3 != PASS) return false;
  if (c.m_call2 != B(2, NOTRUMP) || c.m_call1 != PASS) return false;
  if (card.mBiddingSystemIsPrecision() && c.m_call6 == B(1, CLUBS)) return false;
  const int m = BID_STRAIN(c.m_call4);
  CMeaning M;
  if (call == B(3, CLUBS)) {
    r.m_EngineCode = 182;
    r.m_Description = kLabelWolff;
    r.m_Alert = true;
    TpAtMost(M, 7);
    M.m_HCP.max = 5;
    CMeaning m4 = M;
    // The diamond length is set to reach eight cards: five opposite partner's known three,
    // otherwise six.
    AtLeast(m4, DIAMONDS, c.mPartnerMin(DIAMONDS) < 3 ? 6 : 5);
    Shows(m4, DIAMONDS);
    AtLeast(M, m, 5);
    With(r, M).mOr(m4);
    return true;
  }
  if (call == B(3, DIAMONDS)) {
    r.m_EngineCode = 182;
    r.m_Description = kLabelWolff;
    r.m_Alert = true;
    r.m_GameForcing = true;
    TpAtLeast(M, 8);
    CMeaning m5 = M;
    Length(M, m, 5, 5);
    if (m == HEARTS) {
      Length(m5, HEARTS, 4, 4);
      Length(m5, SPADES, 4, 4);
      Shows(m5, SPADES);
    } else {
      Length(m5, HEARTS, 4, 4);
      Length(m5, SPADES, 5, 5);
      Shows(m5, HEARTS);
    }
    With(r, M).mOr(m5);
    return true;
  }
  if (call == B(4, CLUBS) || call == B(4, DIAMONDS)) {
    const int s = BID_STRAIN(call);
    r.m_GameForcing = true;
    AtLeast(M, s, c.mPartnerMin(s) >= 3 ? 5 : 6);
    TpAtLeast(M, 14);
    Shows(M, s);
    With(r, M);
    return true;
  }
  if (call == B(3, HEARTS) || call == B(3, SPADES)) {
    r.m_GameForcing = true;
    const int s = BID_STRAIN(call);
    const int other = s == HEARTS ? SPADES : HEARTS;
    // Rebidding my own major shows six cards and denies four in the other. Bidding the other major
    // shows both: 3S after 1H is at least five hearts and four spades, 3H after 1S at least five
    // of each. This mirrors the choices in WolffCall.
    if (m == s) {
      TpAtLeast(M, 10);
      AtLeast(M, s, 6);
      Shows(M, s);
      AtMost(M, other, 3);
    } else {
      TpAtLeast(M, 7);
      AtLeast(M, HEARTS, 5);
      AtLeast(M, SPADES, s == HEARTS ? 5 : 4);
      Shows(M, s);
    }
    With(r, M);
    return true;
  }
  if ((call == B(4, HEARTS) && m == HEARTS) || (call == B(4, SPADES) && m == SPADES)) {
    Tp(M, 6, 10);
    Shows(M, m);
    AtLeast(M, m, 6);
    AtMost(M, m == HEARTS ? SPADES : HEARTS, 3);
    With(r, M);
    return true;
  }
  return false;
}

bool MatheAsk(const Constr1Context& c, const TCall& call, CEngineCallInfo& r) {
  if (!c.mOurCard().mMatheConventionIsOn() || c.m_callCount < 6) return false;
  if (c.m_code6 != 1 || !IsBid(c.m_call6) || c.m_call6 > B(1, HEARTS)) return false;
  if (!(c.m_call4 == B(1, HEARTS) || c.m_call4 == B(1, SPADES))) return false;
  // Partner's bid must be two levels above mine and more than one level above LHO's call, so that
  // it is a real jump. 1H then 3H qualifies over a pass or 2C, but not over 2S.
  if (c.m_call2 != c.m_call4 + 32 || c.m_call2 <= c.m_call3 + 16 || IsBid(c.m_call1)) return false;
  // The ask is the next step up: 3S over 3H and 3NT over 3S.
  if (call != c.m_call2 + 1) return false;
  r.m_EngineCode = 95;
  r.m_Description = kLabelMathe;
  r.m_Alert = true;
  CMeaning m;
  TpAtLeast(m, 12);
  With(r, m);
  return true;
}

bool CompetitionInKeycardSuit(const Constr1Context& c, const TCall& call, CEngineCallInfo& r) {
  const int t = c.m_partnerKeycardSuit;
  // Applies only while the opponents hold the last bid and partner's keycard suit is a shown fit
  // of eight cards.
  if (c.m_ourSideBidLast || !IsSuit(t)) return false;
  const bool inT = IsBid(call) && BID_STRAIN(call) == t;
  if (!(call == PASS || call == DOUBLE || inT) || c.m_combinedShownLengths[t].min < 8) return false;
  const int P = c.m_partnerTp.min;
  r.m_EngineCode = 69;
  CMeaning m;
  if (inT) {
    Shows(m, t);
    // A bid more than one level above the last one promises values by its height, less what
    // partner has shown. With 13 opposite, a slam needs 18, and the step from 3H up to 4D shows 9
    // to 11.
    if (call > c.m_lastBid + 16) {
      if (call >= B(6, CLUBS))
        TpAtLeast(m, 31 - P);
      else if (call >= B(4, HEARTS))
        // Game over the opponents' bid from 24 combined (27 with La Majeure, read from 25).
        TpAtLeast(m, (c.mOurCard().BiddingSystemIsLaMajeure() ? 25 : 24) - P);
      else if (call >= B(3, HEARTS))
        Tp(m, 22 - P, 24 - P);
    }
  }
  if (call == DOUBLE) r.m_Description = kLabelPenalty;
  // Game in a major with the eight-card fit and 24 combined total points, as the game leaf bids
  // it; a minor raised on the fit from 25, as the four-level minor raise bids it.
  CMeaning game = m;
  // The copy in game was taken before the nine-card and minimum-strength terms below go into m, so
  // the alternative reading adds only its own point count to what the bid itself shows.
  const bool majorGame = (call == B(4, HEARTS) || call == B(4, SPADES)) && inT;
  const bool minorRaise = inT && IsMinor(t) && call == c.mCheapest(t);
  if (c.m_lastBid >= B(4, HEARTS) && call == c.mCheapest(t)) {
    if (c.m_combinedShownLengths[t].min < 9) AtLeast(m, t, 9 - c.mPartnerMin(t));
    const int pHcp = c.m_partnerHcp.min;
    // The 14 combined high-card points are demanded only if my earlier calls leave them open. With
    // 10 opposite and 0 to 10 shown by me, the bid now promises 4; if the test fails, a floor of 6
    // total points is used.
    if (c.m_myShownHcp.min + pHcp < 14 && c.m_myShownHcp.max > 14 - pHcp)
      HcpAtLeast(m, 14 - pHcp);
    else if (c.m_myShownTp.min < 6)
      TpAtLeast(m, 6);
  }
  With(r, m);
  if (majorGame && c.m_lastBid >= B(4, HEARTS)) {
    TpAtLeast(game, 24 - P);
    r.mOr(game);
  } else if (minorRaise && c.m_lastBid >= B(4, HEARTS)) {
    TpAtLeast(game, 25 - P);
    r.mOr(game);
  }
  return true;
}

// Reads the cheapest raise of a suit in which partner has three cards, from 4C up, while the
// opponents hold the last bid. Two hands fit: one with nine combined cards and modest values, or
// one with eight cards and the points for the contract. If partner has shown five cards and 11
// points, 4S is either four-card support or three cards with 13.
bool CompetitiveFourLevelRaise(const Constr1Context& c, const TCall& call, CEngineCallInfo& r) {
  if (c.m_ourSideBidLast || !IsBid(call) || call < B(4, CLUBS)) return false;
  const int s = BID_STRAIN(call);
  if (!IsSuit(s) || c.mPartnerMin(s) < 3 || call != c.mCheapest(s)) return false;
  r.m_EngineCode = 69;
  CMeaning m;
  Shows(m, s);
  CMeaning game = m;
  AtLeast(m, s, 9 - c.mPartnerMin(s));
  if (c.m_myShownTp.min < 6) TpAtLeast(m, 6);
  With(r, m);
  // Game in a major with the eight-card fit and 24 combined total points; a minor raised on the
  // eight-card fit from 25, as the four-level minor raise bids it.
  if (call == B(4, HEARTS) || call == B(4, SPADES)) {
    AtLeast(game, s, 8 - c.mPartnerMin(s));
    TpAtLeast(game, 24 - c.m_partnerTp.min);
    r.mOr(game);
  } else if (IsMinor(s)) {
    AtLeast(game, s, 8 - c.mPartnerMin(s));
    TpAtLeast(game, 25 - c.m_partnerTp.min);
    r.mOr(game);
  }
  return true;
}

// Leaves the meaning to the Slam chart and restores the class found here if that chart set no code
// of its own.
CEngineCallInfo SlamReading(const Constr1Context& c, const TCall& call, int code) {
  CEngineCallInfo r = c.mInterpretWithChart("Slam", call);
  if (r.m_EngineCode == 0) r.m_EngineCode = code;
  return r;
}

bool AfterPartnersCode69(const Constr1Context& c, const TCall& call, CEngineCallInfo& r) {
  if (c.m_code2 != 69) return false;
  const int code = r.m_EngineCode;
  // One exception to the blanket code 69 below: over our own four of a major with a shown fit, the
  // cheapest bid of a suit without a fit remains a slam move when its class was 52.
  if (code == 52 && call != B(4, NOTRUMP) && (c.m_lastBid == B(4, HEARTS) || c.m_lastBid == B(4, SPADES)) &&
      c.m_ourSideBidLast && IsBid(call)) {
    const int last = BID_STRAIN(c.m_lastBid), s = BID_STRAIN(call);
    if (c.m_combinedShownLengths[last].min >= 8 && IsSuit(s) && s != last && call == c.mCheapest(s) &&
        c.m_combinedShownLengths[s].min < 8) {
      r = SlamReading(c, call, code);
      return true;
    }
  }
  // From here the class from the table is replaced whatever it was; only double and 4NT then
  // receive codes of their own.
  r.m_EngineCode = 69;
  CMeaning m;
  const int t = c.m_partnerKeycardSuit;
  if (IsSuit(t) && IsBid(call) && BID_STRAIN(call) == t) Shows(m, t);
  // A raise of the suit partner competed in: the fit with his cards.
  if (IsBid(call) && IsBid(c.m_call2) && BID_STRAIN(call) == BID_STRAIN(c.m_call2) && IsSuit(BID_STRAIN(call)) &&
      BID_STRAIN(call) != t) {
    Shows(m, BID_STRAIN(call));
    AtLeast(m, BID_STRAIN(call), 8 - c.mPartnerMin(BID_STRAIN(call)));
  }
  if (call == DOUBLE) {
    r.m_EngineCode = kEngineCodePenaltyDouble;
    r.m_Description = kLabelPenalty;
  }
  // Returning true ends the search in Interpret before its slam step, so 4NT keeps the reading
  // built here.
  if (call == B(4, NOTRUMP)) {
    r.m_EngineCode = 14;
    r.m_Description = kLabelBlackwood;
  }
  With(r, m);
  return true;
}

bool FourthSuitForcing(const Constr1Context& c, CEngineCallInfo& r) {
  if (r.m_EngineCode != 168) return false;
  const sBiddingConventions& card = c.mOurCard();
  CMeaning m;
  if (card.mFourthSuitForcingIsFourthSuitForcingGame()) {
    TpAtLeast(m, 13);
    r.m_GameForcing = true;
    r.m_Description = kLabelFourthSuitGame;
  } else if (card.mFourthSuitForcingIsFourthSuitForcingOneRound()) {
    TpAtLeast(m, 10);
    r.m_Forcing = true;
    r.m_Description = kLabelFourthSuitOneRound;
  } else {
    // With neither form of the convention on the card r is still untouched, and the call goes on
    // to the later steps with code 168.
    return false;
  }
  r.m_Alert = true;
  With(r, m);
  return true;
}

// The codes come from the setup, which already checked the card and the auction, so neither is
// tested again. All four asks promise 10 high-card points; 167 adds 11 total points.
bool OneNotrumpRebidConventions(CEngineCallInfo& r) {
  CMeaning m;
  switch (r.m_EngineCode) {
    case 73:
      r.m_Description = kLabelCheckback;
      break;
    case 89:
      r.m_Description = kLabelNewMinorForcing;
      break;
    case 167:
      r.m_Description = kLabelCrowhurst;
      TpAtLeast(m, 11);
      break;
    case 143:
      r.m_Description = kLabelRelayTransfer;
      break;
    default:
      return false;
  }
  r.m_Alert = true;
  HcpAtLeast(m, 10);
  With(r, m);
  return true;
}

bool LaMajeureNegativeDouble(const Constr1Context& c, const TCall& call, CEngineCallInfo& r) {
  if (!c.mOurCard().BiddingSystemIsLaMajeure() || call != DOUBLE || c.m_callCount < 3) return false;
  const sTopSuits unbid = TopSuits([&c](int s) { return c.m_unbidSuits[s]; });
  const int u = unbid.count, u1 = unbid.high, u2 = unbid.next;
  CMeaning m;
  // The lambda captures m by reference, so lengths added before it is called become part of the
  // reading; whatever is to be shown must be set first.
  auto negative = [&r, &m]() {
    r.m_EngineCode = 26;
    r.m_Description = kLabelNegative;
    r.m_Forcing = true;
    HcpAtLeast(m, 9);
    With(r, m);
    return true;
  };
  if (c.m_code3 == 1) {
    // With one unbid suit the double promises five cards in it. With two it promises four in each,
    // and then partner must have made a bid.
    if (c.m_call1 <= B(2, SPADES) && u == 1) {
      Shows(m, u1);
      AtLeast(m, u1, 5);
      return negative();
    }
    if (c.m_call1 <= B(2, SPADES) && u == 2 && IsBid(c.m_call2)) {
      AtLeast(m, u1, 4);
      AtLeast(m, u2, 4);
      return negative();
    }
    return false;
  }
  // With no suit left unbid the double instead shows exactly two cards in partner's last suit. A
  // single raise of my own suit by partner is excluded.
  if (c.m_callCount >= 5 && c.m_code5 == 1 && IsBid(c.m_call1) && c.m_call1 <= B(2, SPADES) && IsBid(c.m_call2) &&
      IsSuit(BID_STRAIN(c.m_call2)) && IsBid(c.m_call3) && IsBid(c.m_call4) && u == 0 && c.m_call2 != c.m_call4 + 16) {
    const int s = BID_STRAIN(c.m_call2);
    Shows(m, s);
    Length(m, s, 2, 2);
    return negative();
  }
  return false;
}

bool LaMajeureStopperBid(const Constr1Context& c, const TCall& call, CEngineCallInfo& r) {
  const int t = c.m_partnerKeycardSuit;
  if (!c.mOurCard().BiddingSystemIsLaMajeure() || !IsSuit(t) || c.m_call2 != B(3, t) || IsBid(c.m_call1)) return false;
  // Partner has bid three of the agreed suit, so the calls left are the suits above it up to 3S.
  // Over 3C there are three of them, over 3H only 3S and over 3S none.
  if (c.m_combinedShownLengths[t].min < 8 || call < B(1, CLUBS) || call > B(3, SPADES)) return false;
  const int s = BID_STRAIN(call);
  if (!IsSuit(s)) return false;
  CMeaning m;
  StopperAtLeast(m, s, 2);
  Shows(m, s);
  AtLeast(m, s, 1);
  r.m_EngineCode = 81;
  r.m_Description = kLabelStopperShowing;
  r.m_Alert = true;
  With(r, m);
  return true;
}

bool LaMajeureSplinter(const Constr1Context& c, const TCall& call, CEngineCallInfo& r) {
  if (!c.mOurCard().BiddingSystemIsLaMajeure() || call < B(3, SPADES) || call > B(4, HEARTS) || call == B(3, NOTRUMP))
    return false;
  const int s = BID_STRAIN(call);
  // A splinter must skip at least one level in its suit, and the suit must be one nobody has bid.
  if (!IsSuit(s) || call <= c.mCheapest(s) || !c.m_unbidSuits[s]) return false;
  if (!IsBid(c.m_call2) || !IsMajor(BID_STRAIN(c.m_call2)) || c.m_code2 == 80) return false;
  const int p = BID_STRAIN(c.m_call2);
  CMeaning m;
  // The points fill the partnership up to 30 and the trumps up to eight: opposite 12 points and a
  // five-card major the bid shows 18 points and three cards.
  TpAtLeast(m, 30 - c.m_partnerTp.min);
  AtLeast(m, p, 8 - c.mPartnerMin(p));
  AtMost(m, s, 1);
  r.m_EngineCode = 50;
  r.m_Description = kLabelSplinter;
  r.m_Alert = true;
  With(r, m);
  return true;
}

bool LaMajeureAfterJumpRebid(const Constr1Context& c, const TCall& call, CEngineCallInfo& r) {
  if (!c.mOurCard().BiddingSystemIsLaMajeure() || c.m_callCount < 6 || c.m_code6 != 1) return false;
  if (IsBid(c.m_call1) || IsBid(c.m_call3) || IsBid(c.m_call5)) return false;
  // Partner's second bid has to lie more than 16 steps above the first: 1C then 2D qualifies, 1C
  // then 2C does not.
  if (!IsBid(c.m_call2) || c.m_call2 > B(2, SPADES) || c.m_call2 - c.m_call6 <= 16 || !IsBid(c.m_call4)) return false;
  // Partner's two of a major that gives us the fit is raised or tried for game first: the
  // natural reading holds.
  if ((c.m_call2 == B(2, HEARTS) || c.m_call2 == B(2, SPADES)) && c.m_combinedShownLengths[BID_STRAIN(c.m_call2)].min >= 8)
    return false;
  CMeaning m;
  if (call == B(2, NOTRUMP)) {
    r.m_EngineCode = 8;
    r.m_Forcing = true;
    Hcp(m, 5, 8);
    With(r, m);
    return true;
  }
  // Two levels above the opening in the same suit, such as 3C after a 1C opening, is a forcing
  // raise with three cards and 9 points; 2NT above holds the 5 to 8 range.
  if (call == c.m_call6 + 32) {
    const int s = BID_STRAIN(c.m_call6);
    r.m_Forcing = true;
    Shows(m, s);
    AtLeast(m, s, 3);
    HcpAtLeast(m, 9);
    With(r, m);
    return true;
  }
  return false;
}

}  // namespace

// Tries the special readings in a fixed order and returns the first that takes the call, leaving
// the natural reading for last. A step changes r only when it accepts, so one that declines passes
// the table's class on unharmed. A new step has to keep to that rule.
CEngineCallInfo Interpret(Constr1Context& c, const TCall& call) {
  CEngineCallInfo r;
  r.m_Call = call;
  // Must stand before the test for pass, because after partner's code 205 a pass has a meaning of
  // its own.
  if (AfterCode205(c, call, r)) return r;
  if (call == PASS) return With(r, CMeaning());
  // The class has to be in r before the steps below, several of which recognise their convention
  // by that code alone.
  r.m_EngineCode = c.m_callCodes[call];
  if (WolffRelay(c, call, r) || MatheAsk(c, call, r) || CompetitionInKeycardSuit(c, call, r) ||
      CompetitiveFourLevelRaise(c, call, r) || AfterPartnersCode69(c, call, r) || FourthSuitForcing(c, r))
    return r;
  const int code = r.m_EngineCode;
  // The auctions that give these codes another sense have been dealt with above, so what remains
  // goes to the Slam chart.
  if (code == 52 || code == 18 || code == 14 || code == 65 || code == 97) return SlamReading(c, call, code);
  if (code == 241 || code == 242 || code == 243) return InterpretXyz(c, call, r);
  if (OneNotrumpRebidConventions(r) || LaMajeureNegativeDouble(c, call, r) || LaMajeureStopperBid(c, call, r) ||
      LaMajeureSplinter(c, call, r) || LaMajeureAfterJumpRebid(c, call, r))
    return r;
  return InterpretNatural(c, call, r);
}

}  // namespace constr1
