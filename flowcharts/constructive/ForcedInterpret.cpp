// What a call made after partner's forcing call shows: most answers start from the call's class
// in the call-code table; the strong two-club sequences and the Two Over One delayed support
// have their own readings.

#include "flowcharts/constructive/ForcedInterpret.h"

#include "flowcharts/constructive/MeaningEdits.h"
#include "profile/BiddingConventions.h"

using namespace constructive;

namespace forced {
namespace {

// These numbers go into m_Description and are separate from the engine codes: label 8 is not class
// 8, which is notrump, and label 14 is not the code 14 given to 4NT.
constexpr int kLabelPenalty = 8;
constexpr int kLabelFourthSuitOneRound = 14;
constexpr int kLabelFourthSuitGame = 15;
constexpr int kLabelPreference = 17;
constexpr int kLabelBlackwood = 27;
constexpr int kLabelKokish = 238;

CEngineCallInfo Record(TCall call, int code, const CMeaning& m) {
  CEngineCallInfo r;
  r.m_Call = call;
  r.m_EngineCode = code;
  r.mSetMeaning(m);
  return r;
}

// Two places on from a call is the same side's next call, so whatever the opponents did in between
// is ignored.
bool WaitingSequence(const ForcedContext& c) {
  for (int i = 0; i + 2 < c.m_callCount; ++i)
    if (c.mCallAt(i) == B(2, CLUBS) && c.mCallAt(i + 2) == B(2, DIAMONDS)) return true;
  return false;
}

// The responder's rebid after 2C - 2D - two of a major.
CEngineCallInfo AfterWaiting(const ForcedContext& c, TCall call) {
  const int major = BID_STRAIN(c.m_call2);
  const int minM = c.mPartnerMin(major);
  CMeaning m;
  int code = 0;
  const int s = BID_STRAIN(call);
  if (s == major) {
    code = 3;
    // Opposite five shown cards the raise promises 8 - 5 = 3. Opposite six it still promises 3,
    // because of the floor.
    AtLeast(m, major, std::max(8 - minM, 3));
    Shows(m, major);
    // The jump to game denies an ace. WaitingRebidWithFit keeps to it by bidding only three of the
    // major when a weak hand holds one.
    if (LevelOf(call) == 4) {
      TpAtMost(m, 5);
      for (int t = CLUBS; t <= SPADES; ++t) m.m_Ace[t] = TRI_NO;
    }
    if (LevelOf(call) == 3) TpAtLeast(m, 5);
  } else if (call == B(3, CLUBS)) {
    // No club length is claimed. WaitingRebidWithoutFit uses 3C for weak or awkward hands, so it
    // only denies the fit: at most two cards opposite five.
    AtMost(m, major, 7 - minM);
  } else if (call == B(2, NOTRUMP)) {
    code = 8;
    Shows(m, NOTRUMP);
    HcpAtLeast(m, 4);
    AtMost(m, HEARTS, 4);
    AtMost(m, SPADES, 4);
    AtMost(m, DIAMONDS, 5);
    for (int t = CLUBS; t <= SPADES; ++t)
      if (!c.m_partnerSuits[t]) AtLeast(m, t, 2);
    AtMost(m, major, 7 - minM);
  } else if ((call == B(2, SPADES) && major == HEARTS) || call == B(3, DIAMONDS) ||
             (call == B(3, HEARTS) && major == SPADES)) {
    // Under Kokish this 2S is a relay, so it is recorded with an empty meaning and says nothing
    // about spades.
    if (call == B(2, SPADES) && c.mOurCard().mKokishIsOn()) {
      CEngineCallInfo r = Record(call, 0, CMeaning());
      r.m_Description = kLabelKokish;
      r.m_Alert = true;
      return r;
    }
    code = 2;
    TpAtLeast(m, 4);
    AtLeast(m, s, 5);
    Shows(m, s);
    AtMost(m, major, 7 - minM);
  } else if (call == B(4, CLUBS)) {
    code = 2;
    TpAtLeast(m, 6);
    AtLeast(m, CLUBS, 6);
    Shows(m, CLUBS);
    AtMost(m, major, 7 - minM);
  } else if (call == B(3, NOTRUMP)) {
    code = 8;
    Shows(m, NOTRUMP);
    AtMost(m, major, 7 - minM);
  } else if (call == B(4, NOTRUMP)) {
    CEngineCallInfo r;
    code = 14;
    TpAtLeast(m, 10);
    AtLeast(m, major, 3);
    r = Record(call, code, m);
    r.m_Description = kLabelBlackwood;
    return r;
  }
  return Record(call, code, m);
}

// The opener's rebid after 2C - 2D - 2H - 2S, the Kokish relay.
CEngineCallInfo AfterKokishRelay(TCall call) {
  // These readings mirror the choices in KokishRebid, so a change to one needs the same change in
  // the other. Answers without a branch still get the label and the alert.
  CMeaning m;
  int code = 0;
  if (call == B(2, NOTRUMP)) {
    code = 8;
    Shows(m, NOTRUMP);
    Hcp(m, 25, 27);
    for (int t = CLUBS; t <= SPADES; ++t) Length(m, t, 2, 5);
  } else if (call == B(3, CLUBS) || call == B(3, DIAMONDS)) {
    AtLeast(m, HEARTS, 5);
    AtLeast(m, BID_STRAIN(call), 4);
    Shows(m, HEARTS);
    Shows(m, BID_STRAIN(call));
  } else if (call == B(3, HEARTS)) {
    AtLeast(m, HEARTS, 6);
    Shows(m, HEARTS);
  } else if (call == B(3, SPADES)) {
    AtLeast(m, HEARTS, 5);
    Length(m, SPADES, 4, 4);
    Shows(m, HEARTS);
    Shows(m, SPADES);
  }
  CEngineCallInfo r = Record(call, code, m);
  r.m_Description = kLabelKokish;
  r.m_Alert = true;
  return r;
}

// The jump is measured from the lowest legal bid, not from the cheapest bid in the strain. With 2H
// the lowest, 3C is no jump but 3H and 3NT are.
bool Jump(const ForcedContext& c, TCall call) { return call >= c.m_lowestLegalBid + 16; }

}  // namespace

// The special sequences are tried before the table, and each returns at once, so their order
// decides which reading wins.
CEngineCallInfo Interpret(ForcedContext& c, const TCall& call) {
  if (call == PASS) return Record(call, 0, CMeaning());
  const sBiddingConventions& card = c.mOurCard();
  if (c.m_openingCall == B(2, CLUBS) && card.mTwoLevelOpeningsIsWeakTwos() && !card.mBiddingSystemIsPrecision()) {
    if (WaitingSequence(c) && c.m_call4 == B(2, DIAMONDS) && (c.m_call2 == B(2, HEARTS) || c.m_call2 == B(2, SPADES)) &&
        !IsBid(c.m_call1) && IsBid(call))
      return AfterWaiting(c, call);
    if (card.mKokishIsOn() && c.m_call6 == B(2, DIAMONDS) && c.m_call4 == B(2, HEARTS) && c.m_call2 == B(2, SPADES))
      return AfterKokishRelay(call);
  }
  // The point ranges below are partnership totals less this minimum, which turns them into what my
  // own hand must hold.
  const int P = c.m_partnerTp.min;
  // Counting back by twos, m_call6 is partner's opening and the call four back is my own, which
  // must have forced to game.
  if (c.m_callCount >= 6 && c.m_call6 == c.m_openingCall && (c.m_call6 == B(1, HEARTS) || c.m_call6 == B(1, SPADES))) {
    const int s = BID_STRAIN(c.m_call6);
    if (IsBid(c.mCheapest(s)) && c.mCheapest(s) < B(3, NOTRUMP) && call == c.mCheapest(s) &&
        card.mBiddingSystemIsTwoOverOne() && c.mInfoAt(c.m_callCount - 4).m_GameForcing) {
      CMeaning m;
      Shows(m, s);
      AtLeast(m, s, 8 - c.mPartnerMin(s));
      // Opposite five shown cards both limits come to 3, so the bid shows exactly three: a hand
      // with four would have had Jacoby 2NT available.
      if (card.mJacoby2NTConventionIsOn()) AtMost(m, s, std::max(8 - c.mPartnerMin(s), 3));
      return Record(call, 3, m);
    }
  }

  const int code = c.m_callCodes[call];
  if (code == 14 || code == 18 || code == 52 || code == 65 || code == 97) {
    CEngineCallInfo r = c.mInterpretWithChart("Slam", call);
    // The table's code is kept when the slam chart returns none, so the call does not lose its
    // class.
    if (r.m_EngineCode == 0) r.m_EngineCode = code;
    return r;
  }

  CMeaning m;
  if (code == 8) {
    Shows(m, NOTRUMP);
    // A notrump bid below 4NT denies an eight-card major fit: at most two cards opposite five.
    if (call < B(4, NOTRUMP)) {
      for (int major : {HEARTS, SPADES})
        if (c.mPartnerMin(major) >= 4) AtMost(m, major, 7 - c.mPartnerMin(major));
    }
    // After partner's natural notrump his stoppers do: the leaf bids notrump on them.
    if (c.mPartnerBidNaturalNotrump()) {
    } else if (!c.mAnyOpponentSuit() && c.mUnbidCount() == 1) {
      const int u = c.mFirstUnbid();
      AtLeast(m, u, 2);
      // When 3NT skips a cheaper notrump bid it promises a full stopper (2). Otherwise a partial
      // one (1) is enough.
      const bool wantsFull = call == B(3, NOTRUMP) && c.mCheapest(NOTRUMP) < B(3, NOTRUMP);
      StopperAtLeast(m, u, wantsFull ? 2 : 1);
    } else if (c.mAnyOpponentSuit()) {
      // The scan stops at the highest suit the opponents have shown. It ends because this branch
      // needs at least one such suit.
      int o = SPADES;
      while (!c.m_opponentSuits[o]) --o;
      AtLeast(m, o, 2);
      StopperAtLeast(m, o, 2);
    }
    if (Jump(c, call) && LevelOf(call) == 2) {
      // With 13 points from partner this is 11 to 12, and the jump to 3NT below is 13 to 18.
      Hcp(m, 24 - P, 25 - P);
      return Record(call, code, m);
    }
    if (Jump(c, call) && LevelOf(call) == 3) {
      Hcp(m, 26 - P, 31 - P);
      return Record(call, code, m);
    }
    // The responder's cheapest 2NT after his new suit at the two level that did not force to
    // game: the values that suit showed are high cards, and the opener counts them for game.
    if (call == B(2, NOTRUMP) && c.m_opener == c.m_partner && c.m_callCount >= 4 && LevelOf(c.m_call4) == 2 &&
        IsSuit(BID_STRAIN(c.m_call4)) && !c.mInfoAt(c.m_callCount - 4).m_GameForcing)
      HcpAtLeast(m, c.m_myShownTp.min);
  }
  // This applies whatever the table's class. Bids that are not jumps go on to the class branches
  // with the suit already marked as shown.
  if (IsBid(call) && IsSuit(BID_STRAIN(call)) && c.m_combinedShownLengths[BID_STRAIN(call)].min >= 8) {
    Shows(m, BID_STRAIN(call));
    if (Jump(c, call) && LevelOf(call) == 3) {
      Tp(m, 23 - P, 25 - P);
      return Record(call, code, m);
    }
    if (Jump(c, call) && LevelOf(call) == 4) {
      TpAtLeast(m, 26 - P);
      return Record(call, code, m);
    }
  }
  if (call == DOUBLE || call == REDOUBLE) {
    CEngineCallInfo r;
    r.m_Call = call;
    r.m_EngineCode = call == DOUBLE ? kEngineCodePenaltyDouble : code;
    if (call == DOUBLE) r.m_Description = kLabelPenalty;
    return r;
  }
  const int s = BID_STRAIN(call);
  const int level = LevelOf(call);
  if (code == 3) {
    Shows(m, s);
    // My shown maximum and partner's minimum cannot reach eight cards. With at most two shown
    // opposite five, the bid promises 7 - 5 = 2 and is not read as a raise.
    if (IsMajor(s) && c.m_myShownLengths[s].max + c.mPartnerMin(s) <= 7) {
      AtLeast(m, s, 7 - c.mPartnerMin(s));
      CEngineCallInfo r = Record(call, code, m);
      if (call >= B(3, CLUBS) && call < B(4, HEARTS)) {
        r.m_Forcing = true;
        if (call > c.m_call2 + 16) {
          TpAtLeast(m, 27 - P);
          r.mSetMeaning(m);
        }
      }
      return r;
    }
    // A suit partner has bid twice counts as five, so the raise promises three cards here instead
    // of four.
    AtLeast(m, s, 8 - PartnerMinWithRebid(c, s));
    if (Jump(c, call) && level == 3) {
      Tp(m, 23 - P, 25 - P);
      return Record(call, code, m);
    }
    if (Jump(c, call) && level == 4) {
      TpAtLeast(m, 26 - P);
      return Record(call, code, m);
    }
    return Record(call, code, m);
  }
  if (code == 5 || code == 6) {
    Shows(m, s);
    const bool cheapest = call == c.mCheapest(s);
    switch (level) {
      case 2:
        AtLeast(m, s, 5);
        break;
      case 3:
        AtLeast(m, s, 6);
        if (Jump(c, call)) TpAtLeast(m, 25 - P);
        break;
      case 4:
        // One level above my own last bid in the suit needs no more than five cards. Otherwise the
        // cheapest bid shows six and a higher one seven.
        AtLeast(m, s, call == c.m_call4 + 16 ? 5 : cheapest ? 6 : 7);
        if (Jump(c, call)) TpAtLeast(m, 26 - P);
        break;
      case 5:
        TpAtLeast(m, 27 - P);
        AtLeast(m, s, cheapest ? 6 : 7);
        break;
      default:
        TpAtLeast(m, 32 - P);
        if (!cheapest) AtLeast(m, s, 7);
        break;
    }
    return Record(call, code, m);
  }
  if (code == 11) {
    Shows(m, s);
    // At the two level the bid forces for one round from 23 partnership points. Higher up it
    // forces to game from 26.
    if (level == 2) {
      TpAtLeast(m, 23 - P);
      CEngineCallInfo r = Record(call, code, m);
      r.m_Forcing = true;
      r.m_Alert = true;
      r.m_Description = kLabelFourthSuitOneRound;
      return r;
    }
    TpAtLeast(m, 26 - P);
    CEngineCallInfo r = Record(call, code, m);
    r.m_GameForcing = true;
    r.m_Description = kLabelFourthSuitGame;
    return r;
  }
  if (code == 2) {
    Shows(m, s);
    AtLeast(m, s, level < 4 ? 4 : 5);
    CEngineCallInfo r = Record(call, code, m);
    // A new minor is not marked forcing.
    r.m_Forcing = IsMajor(s);
    return r;
  }
  if (code == 7) {
    Shows(m, s);
    AtLeast(m, s, 6);
    TpAtLeast(m, 27 - P);
    return Record(call, code, m);
  }
  if (code == 4) {
    // Preference promises a seven-card holding between us: two cards opposite five.
    AtLeast(m, s, 7 - c.mPartnerMin(s));
    if (IsBid(c.m_call2) && IsSuit(BID_STRAIN(c.m_call2))) AtMost(m, BID_STRAIN(c.m_call2), 3);
    CEngineCallInfo r = Record(call, code, m);
    r.m_Description = kLabelPreference;
    return r;
  }
  // Notrump bids that returned no earlier end here with the meaning built above. A class without a
  // branch keeps its code.
  return Record(call, code, m);
}

}  // namespace forced
