// The responder's second call after a forcing 1NT and partner's rebid; what the rules here do not
// read is the constructive chart's.

#include <vector>

#include "flowcharts/constructive/Forc1NTInterpret.h"
#include "flowcharts/constructive/MeaningEdits.h"
#include "profile/BiddingConventions.h"

using namespace constructive;

namespace forc1nt {
namespace {

// Values for m_Description; the engine codes are passed to Record separately.
constexpr int kLabelPenalty = 8;
constexpr int kLabelPreference = 17;
constexpr int kLabelBlackwood = 27;
constexpr int kLabelRelayAfterReverse = 268;

// The first alternative becomes the main meaning and the others are joined to it with mOr. The
// list must hold at least one, since front() on an empty vector is undefined.
CEngineCallInfo Record(TCall call, const std::vector<CMeaning>& alternatives, int code = 0, int label = 0) {
  CEngineCallInfo r;
  r.m_Call = call;
  r.m_EngineCode = code;
  r.m_Description = label;
  r.mSetMeaning(alternatives.front());
  for (std::size_t i = 1; i < alternatives.size(); ++i) r.mOr(alternatives[i]);
  return r;
}
CEngineCallInfo Record(TCall call, const CMeaning& m, int code = 0, int label = 0) {
  return Record(call, std::vector<CMeaning>{m}, code, label);
}

CMeaning ShowsAtLeast(int suit, int n) {
  CMeaning m;
  AtLeast(m, suit, n);
  Shows(m, suit);
  return m;
}

CEngineCallInfo Blackwood(TCall call, const CMeaning& m) { return Record(call, m, 14, kLabelBlackwood); }

// The jump suit, capped when the responder denies support for it.
void CapJumpSuit(CMeaning& m, int j) { AtMost(m, j, j == HEARTS ? 3 : 4); }

// Holds one candidate call with its strain and level worked out once, and one method for each kind
// of rebid by partner. Methods returning a record answer for every call. Those returning bool
// write r only when they return true, so on false the caller can try the next rule. The context is
// kept by reference and must outlive the object.
struct Rules {
  const Forc1NTContext& c;
  TCall call;
  int major;
  int strain;  // the call's strain, 5 for Pass, Double and Redouble
  // Zero for Pass, Double and Redouble, so tests for a given level fail on them.
  int level;

  Rules(const Forc1NTContext& ctx, TCall k)
      : c(ctx), call(k), major(ctx.m_openingSuit), strain(IsBid(k) ? BID_STRAIN(k) : kNoSuit), level(LevelOf(k)) {}

  TCall Of(int l, int s) const { return B(l, s); }

  // Partner rebid 2NT.
  CEngineCallInfo AfterTwoNotrump() const {
    CMeaning m;
    // Partner's 2NT starts at 17 HCP, so Pass stops at 7: 17 + 7 = 24. With three cards in the
    // major the call would be three or four of it.
    if (call == PASS) {
      Hcp(m, 0, 7);
      AtMost(m, major, 2);
      return Record(call, m);
    }
    if (call == DOUBLE) {
      const int x = IsBid(c.m_call1) ? BID_STRAIN(c.m_call1) : kNoSuit;
      // No suit was doubled, so only the penalty code and label are recorded.
      if (!IsSuit(x)) return Record(call, m, kEngineCodePenaltyDouble, kLabelPenalty);
      for (int s = CLUBS; s <= SPADES; ++s)
        if (c.m_unbidSuits[s]) AtMost(m, s, 5);
      // Length and strength trade off: four cards need 2 HCP in the doubled suit, three cards need
      // 4. Only the shorter holding also denies support for partner's major.
      CMeaning a = m, b = m;
      AtLeast(a, x, 4);
      a.m_SuitHCP[x].min = 2;
      AtLeast(b, x, 3);
      b.m_SuitHCP[x].min = 4;
      AtMost(b, major, 2);
      return Record(call, {a, b}, kEngineCodePenaltyDouble, kLabelPenalty);
    }
    if (call == Of(4, major) || call == Of(3, major)) {
      m = ShowsAtLeast(major, 3);
      if (level == 4)
        TpAtLeast(m, 10);
      else
        TpAtMost(m, 8);
      return Record(call, m);
    }
    if (call == Of(3, NOTRUMP)) {
      HcpAtLeast(m, 8);
      Shows(m, NOTRUMP);
      AtMost(m, major, 2);
      // Six hearts opposite spades are shown by 3H up to 8 Tp or by 4H from 9, so 3NT denies them.
      if (major == SPADES) AtMost(m, HEARTS, 5);
      return Record(call, m, 8);
    }
    // Three of partner's major has already been taken above, so this is a suit of the responder's
    // own.
    if (IsBid(call) && call < Of(3, NOTRUMP) && IsSuit(strain)) {
      m = ShowsAtLeast(strain, 6);
      TpAtMost(m, 8);
      AtMost(m, major, 2);
      return Record(call, m);
    }
    if (call == Of(4, HEARTS) && major == SPADES) {
      m = ShowsAtLeast(HEARTS, 6);
      TpAtLeast(m, 9);
      return Record(call, m);
    }
    // Other calls get a record without limits; they are not passed on to the constructive chart.
    return Record(call, m);
  }

  // Partner's jump in a new suit.
  CEngineCallInfo AfterJumpShift() const {
    // The caller comes here only for a bid above 2NT and below three of the major, so t is a suit
    // ranking below the major.
    const int t = c.m_secondLastStrain;
    CMeaning m;
    if (call == Of(4, major)) {
      m = ShowsAtLeast(major, 3);
      TpAtLeast(m, 10);
      return Record(call, m);
    }
    if (call == Of(4, NOTRUMP)) {
      TpAtLeast(m, 11);
      // Enough cards for an eight-card fit: if partner has shown four, 8 - 4 = 4 are needed.
      AtLeast(m, t, 8 - c.mPartnerMin(t));
      return Blackwood(call, m);
    }
    if (IsMinor(t) && strain == t) {
      m = ShowsAtLeast(t, 4);
      AtMost(m, major, 2);
      // The slower raise is the stronger one, with 10 Tp or more, while going straight to the five
      // level shows at most 9.
      if (level < 5)
        TpAtLeast(m, 10);
      else
        TpAtMost(m, 9);
      return Record(call, m);
    }
    if (call == Of(4, HEARTS) && c.m_call2 == Of(3, HEARTS)) {
      m = ShowsAtLeast(HEARTS, 4);
      TpAtMost(m, 10);
      return Record(call, m);
    }
    if (call == Of(3, NOTRUMP)) {
      Shows(m, NOTRUMP);
      AtMost(m, major, 2);
      for (int s = CLUBS; s <= SPADES; ++s)
        if (c.m_unbidSuits[s]) AtLeast(m, s, 2), StopperAtLeast(m, s, 2);
      if (c.m_unbidSuits[HEARTS]) AtMost(m, HEARTS, 5);
      return Record(call, m, 8);
    }
    // Must come before the general suit rule, which would read five spades. After 1H - 1NT - 3C,
    // 3S shows a spade stopper on three cards or more and no stopper in diamonds, the other unbid
    // suit.
    if (call == Of(3, SPADES) && c.m_unbidSuits[SPADES]) {
      m = ShowsAtLeast(SPADES, 3);
      StopperAtLeast(m, SPADES, 2);
      for (int s = CLUBS; s <= HEARTS; ++s)
        if (c.m_unbidSuits[s]) m.m_Stoppers[s].max = 0, Length(m, s, 2, 4);
      AtMost(m, major, 2);
      CapJumpSuit(m, t);
      return Record(call, m);
    }
    if (call == Of(3, major)) {
      // Three of the major may be real support of up to 9 Tp, or just a doubleton on a hand with
      // no stopper for 3NT.
      CMeaning support = ShowsAtLeast(major, 3);
      TpAtMost(support, 9);
      CMeaning doubleton;
      Shows(doubleton, major);
      Length(doubleton, major, 2, 2);
      CapJumpSuit(doubleton, t);
      CMeaning capped = support;
      for (int s = CLUBS; s <= SPADES; ++s) {
        if (!c.m_unbidSuits[s]) continue;
        doubleton.m_Stoppers[s].max = 0;
        // The length limits apply only where the suit could have been bid below 3NT. After 1S -
        // 1NT - 3C both 3D and 3H were available, so 3S denies six diamonds and five hearts. Only
        // the doubleton and capped hands take these limits; support stays without them.
        if (c.mCheapest(s) < Of(3, NOTRUMP)) {
          AtMost(doubleton, s, s == HEARTS ? 4 : 5);
          AtMost(capped, s, s == HEARTS ? 4 : 5);
        }
      }
      return Record(call, {support, doubleton, capped});
    }
    if (IsSuit(strain) && call == c.mCheapest(strain)) {
      // A major up to 3NT needs five cards. A minor, or a major beyond 3NT, needs six.
      m = ShowsAtLeast(strain, IsMajor(strain) && call <= Of(3, NOTRUMP) ? 5 : 6);
      AtMost(m, major, 2);
      CapJumpSuit(m, t);
      return Record(call, m);
    }
    return Record(call, m);
  }

  // The reverse 1H - 1NT - 2S. False when the call is not one these rules read.
  bool AfterReverse(CEngineCallInfo& r) const {
    const sBiddingConventions& card = c.mOurCard();
    const bool relay = card.mReversesIsLebensohlAfterReverse() || card.mReversesIsFourthSuitAfterReverse();
    // The shape shared by the notrump bids: no third heart, no four spades for a raise and no
    // six-card minor.
    CMeaning flat;
    AtMost(flat, HEARTS, 2);
    AtMost(flat, SPADES, 3);
    AtMost(flat, CLUBS, 5);
    AtMost(flat, DIAMONDS, 5);
    const auto threeNotrump = [&] {
      CMeaning m = flat;
      HcpAtLeast(m, 9);
      Shows(m, NOTRUMP);
      StopperAtLeast(m, CLUBS, 2);
      StopperAtLeast(m, DIAMONDS, 2);
      return Record(call, m, 8);
    };
    // tpMin is the only difference between the two systems: 0 adds no floor, 9 goes with the
    // game-forcing version.
    const auto threeSpades = [&](int tpMin) {
      CMeaning a = ShowsAtLeast(SPADES, 3);
      AtMost(a, HEARTS, 2);
      AtMost(a, CLUBS, 5);
      AtMost(a, DIAMONDS, 5);
      a.m_SuitHCP[SPADES].min = 3;
      TpAtLeast(a, tpMin);
      // The copy is made before either stopper limit is set, so each alternative is weak in one
      // minor and open about the other.
      CMeaning b = a;
      a.m_Stoppers[CLUBS].max = 1;
      b.m_Stoppers[DIAMONDS].max = 1;
      return Record(call, {a, b});
    };
    const auto minorSuit = [&](CMeaning m) {
      const int other = strain == CLUBS ? DIAMONDS : CLUBS;
      CEngineCallInfo out = Record(call, m);
      // The second hand has exactly five cards in the suit and a stopper in the other minor; it
      // carries no strength limit.
      CMeaning five;
      Length(five, strain, 5, 5);
      StopperAtLeast(five, other, 2);
      out.mAddToSecondList(five);
      return out;
    };
    if (!relay) {
      if (strain == HEARTS) {
        // Without the relay 3H is the weak raise, up to 8 Tp, and a higher heart bid shows 9 or
        // more.
        CMeaning m = ShowsAtLeast(HEARTS, 3);
        if (call == Of(3, HEARTS))
          TpAtMost(m, 8);
        else
          TpAtLeast(m, 9);
        r = Record(call, m);
      } else if (call == Of(2, NOTRUMP)) {
        CMeaning a = flat;
        Hcp(a, 0, 8);
        Shows(a, NOTRUMP);
        // All three hands keep the 0 to 8 HCP and the flat shape; b and d are narrower cases of a,
        // with five cards in one minor and at most a weak stopper in the other.
        CMeaning b = a, d = a;
        Length(b, CLUBS, 5, 5);
        b.m_Stoppers[DIAMONDS].max = 1;
        Length(d, DIAMONDS, 5, 5);
        d.m_Stoppers[CLUBS].max = 1;
        r = Record(call, {a, b, d});
      } else if (call == Of(3, NOTRUMP)) {
        r = threeNotrump();
      } else if (IsMinor(strain)) {
        CMeaning m = ShowsAtLeast(strain, 5);
        TpAtLeast(m, 8);
        AtMost(m, HEARTS, 2);
        AtMost(m, SPADES, 3);
        r = minorSuit(m);
        r.m_Forcing = true;
      } else if (call == Of(3, SPADES)) {
        r = threeSpades(0);
      } else {
        return false;
      }
      return true;
    }
    if (call == Of(2, NOTRUMP)) {
      // The relay takes the hands up to 8 HCP and says nothing about notrump. That is why the
      // direct three-level bids below are strong and game forcing, 3H included, which is weak
      // without the relay.
      CMeaning m;
      Hcp(m, 0, 8);
      r = Record(call, m, 226, kLabelRelayAfterReverse);
      r.m_Alert = true;
    } else if (call == Of(3, CLUBS) || call == Of(3, DIAMONDS)) {
      CMeaning m = ShowsAtLeast(strain, 5);
      HcpAtLeast(m, 8);
      TpAtLeast(m, 9);
      AtMost(m, HEARTS, 2);
      r = minorSuit(m);
      r.m_GameForcing = true;
    } else if (call == Of(3, HEARTS)) {
      CMeaning m = ShowsAtLeast(HEARTS, 3);
      TpAtLeast(m, 9);
      HcpAtLeast(m, 8);
      r = Record(call, m);
      r.m_GameForcing = true;
    } else if (call == Of(3, NOTRUMP)) {
      r = threeNotrump();
    } else if (call == Of(3, SPADES)) {
      r = threeSpades(9);
      r.m_GameForcing = true;
    } else {
      return false;
    }
    return true;
  }

  // Partner jumped to three of his suit.
  bool AfterMajorJump(CEngineCallInfo& r) const {
    CMeaning m;
    if (call == PASS) {
      TpAtMost(m, 8);
      r = Record(call, m);
    } else if (call == Of(4, major)) {
      // Partner's jump promises six cards, so two are enough for an eight-card fit.
      m = ShowsAtLeast(major, 2);
      TpAtLeast(m, 8);
      r = Record(call, m);
    } else if (call == Of(3, NOTRUMP)) {
      // Two different hands bid 3NT: one short in the major, with 9 HCP and some stopper in each
      // side suit, and one with two or three cards there, which needs 10 HCP, better stoppers and
      // three cards in every side suit.
      CMeaning a, b;
      Shows(a, NOTRUMP);
      Shows(b, NOTRUMP);
      AtMost(a, major, 1);
      HcpAtLeast(a, 9);
      Length(b, major, 2, 3);
      HcpAtLeast(b, 10);
      for (int s = CLUBS; s <= SPADES; ++s) {
        if (s == major) continue;
        StopperAtLeast(a, s, 1);
        StopperAtLeast(b, s, 2);
        AtLeast(b, s, 3);
      }
      r = Record(call, {a, b});
    } else if (call == Of(4, NOTRUMP)) {
      m = ShowsAtLeast(major, 3);
      TpAtLeast(m, 12);
      r = Blackwood(call, m);
    } else if (call == Of(4, HEARTS) && major == SPADES) {
      CMeaning a = ShowsAtLeast(HEARTS, 6), b = ShowsAtLeast(HEARTS, 7);
      // The cap keeps the two hands apart. Exactly six hearts need three honours and 6 HCP in the
      // suit; with seven, two honours and 5 HCP will do.
      a.m_Length[HEARTS].max = 6;
      for (CMeaning* x : {&a, &b}) AtMost(*x, SPADES, 1), TpAtLeast(*x, 10);
      a.m_Honours[HEARTS].min = 3;
      a.m_SuitHCP[HEARTS].min = 6;
      b.m_Honours[HEARTS].min = 2;
      b.m_SuitHCP[HEARTS].min = 5;
      r = Record(call, {a, b});
    } else if (IsMinor(strain) && (level == 4 || level == 5)) {
      // Playing in a minor over partner's six-card major takes seven cards, at most a singleton in
      // the major and two honours in the suit.
      m = ShowsAtLeast(strain, 7);
      if (level == 4)
        Tp(m, 8, 10);
      else
        TpAtLeast(m, 10);
      m.m_SuitHCP[strain].min = 4;
      m.m_Honours[strain].min = 2;
      AtMost(m, major, 1);
      r = Record(call, m);
    } else {
      return false;
    }
    return true;
  }

  // 1S - 1NT - 2H.
  bool AfterTwoHearts(CEngineCallInfo& r) const {
    if (call == PASS) {
      CMeaning a, b;
      // With four hearts Pass stops at 7 Tp, since 8 is enough for 3H. With only three it goes up
      // to 10, as these raises need four.
      for (CMeaning* x : {&a, &b}) Shows(*x, HEARTS), AtMost(*x, SPADES, 2);
      Length(a, HEARTS, 4, 4);
      TpAtMost(a, 7);
      Length(b, HEARTS, 3, 3);
      TpAtMost(b, 10);
      r = Record(call, {a, b});
    } else if (call == Of(3, HEARTS) || call == Of(4, HEARTS)) {
      CMeaning m = ShowsAtLeast(HEARTS, 4);
      if (level == 3)
        Tp(m, 8, 11), AtMost(m, SPADES, 2);
      else
        TpAtLeast(m, 11);
      r = Record(call, m);
    } else {
      return false;
    }
    return true;
  }

  // Partner's simple rebid at the two level. False: the constructive chart reads the call.
  bool AfterSimpleRebid(CEngineCallInfo& r) const {
    const int rebid = c.m_secondLastStrain;
    const bool rhoPassed = !IsBid(c.m_call1);
    CMeaning m;
    if (call == PASS) {
      TpAtMost(m, 9);
      AtMost(m, major, 2);
      // Passing 2C or 2D undisturbed chooses that minor as the contract, so it promises four
      // cards. If the right-hand opponent acted, Pass no longer says this.
      if (c.m_call1 == PASS && (c.m_call2 == Of(2, CLUBS) || c.m_call2 == Of(2, DIAMONDS))) AtLeast(m, rebid, 4);
      r = Record(call, m);
      return true;
    }
    if (call == DOUBLE) {
      TpAtLeast(m, 10);
      r = Record(call, m, kEngineCodePenaltyDouble, kLabelPenalty);
      return true;
    }
    if (call == REDOUBLE) {
      r = Record(call, m);
      return true;
    }
    if (call == Of(2, major)) {
      Shows(m, major);
      Length(m, major, 2, 2);
      TpAtMost(m, 9);
      r = Record(call, m, 4, kLabelPreference);
      return true;
    }
    if (call == Of(3, major) || call == Of(4, major)) {
      // The raise to three counts on partner's length: five shown needs 8 - 5 = 3 cards, six shown
      // needs 2. The raise to four asks for three either way.
      m = ShowsAtLeast(major, level == 3 ? 8 - c.mPartnerMin(major) : 3);
      TpAtLeast(m, level == 3 ? 10 : 11);
      HcpAtLeast(m, 9);
      r = Record(call, m, 3);
      return true;
    }
    // All later rules inherit this denial. It has to stand after the preference and the raises,
    // which would contradict it.
    AtMost(m, major, 2);
    if (IsSuit(rebid) && strain == rebid) {
      CMeaning raise = m;
      AtLeast(raise, rebid, 8 - c.mPartnerMin(rebid));
      Shows(raise, rebid);
      if (IsMinor(rebid))
        Tp(raise, 8, 9);
      else
        Tp(raise, 10, 12);
      r = Record(call, raise, 3);
      return true;
    }
    if (strain == NOTRUMP) {
      Shows(m, NOTRUMP);
      // Both scales must be met: 2NT needs 10 on each, 3NT needs 12 Tp and 11 HCP.
      if (level == 2) TpAtLeast(m, 10), HcpAtLeast(m, 10);
      if (level == 3) TpAtLeast(m, 12), HcpAtLeast(m, 11);
      r = Record(call, m, 8);
      return true;
    }
    if (call == Of(2, SPADES) && c.m_call6 == Of(1, HEARTS)) {
      // Read before the natural suit rules because the call does not show spades. After 1H - 1NT -
      // 2C it promises at least five clubs and 10 Tp, and is forcing.
      TpAtLeast(m, 10);
      if (IsSuit(rebid)) AtLeast(m, rebid, 5), Shows(m, rebid);
      r = Record(call, m);
      r.m_Forcing = true;
      return true;
    }
    if (!IsSuit(strain)) return false;
    if (call == c.mCheapest(strain)) {
      Shows(m, strain);
      // A new suit is weak, 5 to 9 Tp, at the two level or when the right-hand opponent made no
      // bid; a double by him counts as no bid. Five cards do at the two level, six are needed
      // higher. Otherwise the bid shows 10 Tp or more.
      if ((rhoPassed && c.m_unbidSuits[strain]) || level == 2) {
        Tp(m, 5, 9);
        AtLeast(m, strain, level < 3 ? 5 : 6);
        r = Record(call, m);
      } else {
        TpAtLeast(m, 10);
        AtLeast(m, strain, 5);
        r = Record(call, m, 2);
      }
      return true;
    }
    // Adding 16 raises a bid by one level, so this is a single jump: with 2H cheapest, 32 + 2 =
    // 34, the jump is 50, 3H.
    if (call == c.mCheapest(strain) + 16) {
      Shows(m, strain);
      TpAtLeast(m, 10);
      AtLeast(m, strain, 6);
      r = Record(call, m, 2);
      return true;
    }
    if (c.m_call2 < Of(2, HEARTS) && call <= c.m_call2 + 16) {
      Shows(m, strain);
      TpAtMost(m, 7);
      AtLeast(m, strain, call == Of(3, CLUBS) ? 7 : 6);
      r = Record(call, m, 2);
      return true;
    }
    return false;
  }
};

}  // namespace

// Chooses the rules by partner's rebid, m_call2, from the most specific case to the general one.
// Where a bool rule declines, the later tests still get their turn, and the constructive chart
// reads whatever is left.
CEngineCallInfo InterpretResponderRebid(const Forc1NTContext& c, const TCall& call) {
  const Rules rules(c, call);
  const TCall rebid = c.m_call2;
  const int major = c.m_openingSuit;
  CEngineCallInfo r;
  if (rebid == B(2, NOTRUMP)) return rules.AfterTwoNotrump();
  if (rebid == B(3, NOTRUMP)) {
    // Over 3NT only the two calls that support the major are read here, split by strength: up to
    // 10 Tp bids game, 11 or more asks with 4NT.
    if (call == B(4, NOTRUMP)) {
      CMeaning m = ShowsAtLeast(major, 3);
      TpAtLeast(m, 11);
      return Blackwood(call, m);
    }
    if (call == B(4, major)) {
      CMeaning m = ShowsAtLeast(major, 3);
      TpAtMost(m, 10);
      return Record(call, m);
    }
    return c.mInterpretWithChart("Constr1", call);
  }
  if (rebid > B(2, NOTRUMP) && rebid < B(3, major)) return rules.AfterJumpShift();
  if (rebid == B(2, SPADES) && c.m_call6 == B(1, HEARTS) && rules.AfterReverse(r)) return r;
  // Two levels above the opening is a jump in the same suit: 1S is 19, and 19 + 32 = 51 is 3S.
  if (rebid == c.m_call6 + 32 && rules.AfterMajorJump(r)) return r;
  if (c.m_call6 == B(1, SPADES) && rebid == B(2, HEARTS) && rules.AfterTwoHearts(r)) return r;
  // A simple rebid is below 2NT and in a suit no higher than the major, which keeps the reverse 1H
  // - 1NT - 2S out. Partner's Pass, Double or Redouble also qualifies.
  const bool simple = rebid < B(2, NOTRUMP) && (!IsBid(rebid) || BID_STRAIN(rebid) <= major);
  if (simple && c.m_call1 < B(2, NOTRUMP) && rules.AfterSimpleRebid(r)) return r;
  return c.mInterpretWithChart("Constr1", call);
}

}  // namespace forc1nt
