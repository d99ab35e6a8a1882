// What a call of the opening side shows after one of a minor and an inverted raise. The cases are
// tried in order and the first that matches decides; a call can end with no description at all,
// with an unconstrained one, or with the limits its case writes. Limits that depend on partner
// are written against partner's shown minimum.

#include "flowcharts/constructive/InvertedInterpret.h"

#include <optional>

#include "flowcharts/constructive/MeaningEdits.h"
#include "profile/BiddingConventions.h"

using namespace constructive;

namespace inverted {
namespace {

constexpr int kLabelPenalty = 8;

// The record under construction: the call, its marks and one description at full span.
struct Reading {
  CEngineCallInfo r;
  CMeaning m;

  explicit Reading(TCall call) { r.m_Call = call; }
  CEngineCallInfo NoMeaning() const { return r; }
  CEngineCallInfo Described() {
    r.mSetMeaning(m);
    return r;
  }
  Reading& Code(int code) {
    r.m_EngineCode = code;
    return *this;
  }
};

int StrainOf(TCall call) { return IsBid(call) ? BID_STRAIN(call) : kNoSuit; }

// Partner's double or redouble left in, and doubles of the opponents: all for penalty.
std::optional<CEngineCallInfo> PenaltyCalls(const InvertedContext& c, TCall call) {
  Reading x(call);
  if (call == PASS && c.m_call1 == PASS && (c.m_call2 == DOUBLE || c.m_call2 == REDOUBLE)) {
    x.r.m_Description = kLabelPenalty;
    return x.Described();
  }
  if (call != DOUBLE) return std::nullopt;
  x.Code(25).r.m_Description = kLabelPenalty;
  if (BID_STRAIN(c.m_lastBid) != NOTRUMP) TpAtLeast(x.m, 36 - c.m_partnerTp.min - 4 * LevelOf(c.m_lastBid));
  return x.Described();
}

// The responder's second call after the weak jump raise.
CEngineCallInfo AfterJumpRaise(const InvertedContext& c, TCall call) {
  const int minor = c.m_openingStrain;
  Reading x(call);
  if (c.m_call2 == PASS || c.m_call2 == B(3, NOTRUMP)) return x.NoMeaning();
  if (c.m_partnerLastStrain == minor) {
    // Partner has bid on in the minor.
    if (!IsBid(c.m_call1)) return x.NoMeaning();
    if (IsBid(call) && BID_STRAIN(call) != c.m_partnerLastStrain) return x.NoMeaning();
    if (call == PASS) {
      const TCall cheapest = c.mCheapest(minor);
      if (cheapest - c.m_call2 > 32 || cheapest > B(6, minor)) return x.NoMeaning();
      if (cheapest - c.m_call2 == 32) {
        AtMost(x.m, minor, 6);
        return x.Described();
      }
      if (cheapest - c.m_call2 == 16) {
        AtMost(x.m, minor, 5);
        return x.Described();
      }
      return x.NoMeaning();
    }
    x.Code(3);
    Shows(x.m, minor);
    AtLeast(x.m, minor, call == c.m_call2 + 16 ? 6 : 7);
    return x.Described();
  }
  // Opener's rebid in a new strain above the raise.
  if (c.m_rebidCall <= c.m_raiseCall || c.m_rebidStrain == minor) return x.NoMeaning();
  if (call == B(3, NOTRUMP)) {
    x.Code(8);
    Shows(x.m, NOTRUMP);
    return x.Described();
  }
  if (call > c.m_call2 && call < B(3, NOTRUMP)) {
    x.Code(2);
    Shows(x.m, BID_STRAIN(call));
    return x.Described();
  }
  if (IsBid(call) && BID_STRAIN(call) == NOTRUMP) {
    x.Code(8);
    return x.Described();
  }
  if (call == c.m_call2 + 16) {
    x.Code(3);
    Shows(x.m, BID_STRAIN(call));
    AtLeast(x.m, BID_STRAIN(call), 4);
    return x.Described();
  }
  if (call > B(3, NOTRUMP)) {
    if (call == B(5, minor)) {
      x.Code(3);
      Shows(x.m, minor);
      if (c.mCheapest(minor) != B(5, minor)) TpAtLeast(x.m, 8);
      return x.Described();
    }
    if (call == B(4, minor)) {
      x.Code(3);
      Shows(x.m, minor);
      TpAtMost(x.m, 7);
      return x.Described();
    }
    return x.NoMeaning();
  }
  if (call == PASS) {
    if (c.m_call1 < B(4, minor)) return x.NoMeaning();
    if (c.m_call1 < B(5, minor)) {
      TpAtMost(x.m, 7);
      return x.Described();
    }
  }
  return x.NoMeaning();
}

// The slam-going calls after the single raise: Blackwood, cue bids above 3NT, the voluntary
// five of a major and the grand slam force.
bool SlamGoing(const InvertedContext& c, TCall call) {
  if (call == B(4, NOTRUMP)) return true;
  const int s = StrainOf(call);
  if (call > B(3, NOTRUMP) && IsSuit(s) && s != c.m_openingStrain && (c.m_unbidSuits[s] || c.m_opponentSuits[s]) &&
      c.m_call2 != B(3, NOTRUMP))
    return true;
  const sBiddingConventions& card = c.mOurCard();
  if (card.mVoluntaryConventionIsOn()) {
    if (call == B(5, HEARTS) && (c.m_lowestLegalBid <= B(4, HEARTS) || c.m_lastBid == B(4, HEARTS))) return true;
    if (call == B(5, SPADES) && (c.m_lowestLegalBid <= B(4, SPADES) || c.m_lastBid == B(4, SPADES))) return true;
  }
  return card.mGSFConventionIsOn() && call == B(5, NOTRUMP);
}

// The game and slam tries after the strong single raise, at any turn.
CEngineCallInfo AfterSingleRaise(const InvertedContext& c, TCall call) {
  if (SlamGoing(c, call)) return c.mInterpretWithChart("Slam", call);
  const int minor = c.m_openingStrain;
  const int p = c.m_partnerTp.min;
  const int s = StrainOf(call);
  Reading x(call);
  if (c.mOurNotrumpStands()) return x.NoMeaning();
  if (call == B(3, NOTRUMP)) {
    x.Code(8);
    Shows(x.m, NOTRUMP);
    if (c.m_call2 == B(2, NOTRUMP) || StrainOf(c.m_call2) == minor) TpAtLeast(x.m, 26 - p);
    return x.Described();
  }
  if (call == B(2, NOTRUMP)) {
    x.Code(8);
    Shows(x.m, NOTRUMP);
    Hcp(x.m, 0, 25 - p);
    return x.Described();
  }
  const int last = StrainOf(c.m_lastBid);
  if (call == PASS && IsMajor(last) && c.mOurSideDeclares() && c.m_redoubleAllowed) {
    TpAtLeast(x.m, 26 - p);
    AtLeast(x.m, last, 8 - c.mPartnerMin(last));
    return x.Described();
  }
  if (call == B(4, HEARTS) || call == B(4, SPADES)) {
    if (c.mPartnerMin(s) < 4) return x.Described();
    x.Code(3);
    Shows(x.m, s);
    TpAtLeast(x.m, 26 - p);
    AtLeast(x.m, s, 8 - c.mPartnerMin(s));
    return x.Described();
  }
  if (IsBid(call) && call < B(3, NOTRUMP) && IsSuit(s) && s != minor && c.mPartnerMin(s) >= 4) {
    x.Code(3);
    Shows(x.m, s);
    TpAtLeast(x.m, 26 - p);
    AtLeast(x.m, s, 3);
    return x.Described();
  }
  if (call == PASS || call == DOUBLE) return x.Described();
  if (IsBid(call) && call > c.m_call2 && call < B(3, minor)) {
    x.Code(2);
    Shows(x.m, s);
    AtLeast(x.m, s, 4);
    return x.Described();
  }
  if (IsBid(call) && call > c.m_call2 && call > B(3, minor) && call < B(3, NOTRUMP)) {
    x.Code(2);
    Shows(x.m, s);
    TpAtLeast(x.m, 26 - p);
    AtLeast(x.m, s, 4);
    return x.Described();
  }
  if (c.m_call2 == B(3, NOTRUMP) && (c.m_call1 == PASS || c.m_call1 == DOUBLE)) return x.NoMeaning();
  if (call == B(5, minor)) {
    x.Code(3);
    Shows(x.m, minor);
    TpAtLeast(x.m, (c.mCheapest(minor) != B(5, minor) ? 28 : 26) - p);
    AtLeast(x.m, minor, 8 - c.mPartnerMin(minor));
    return x.Described();
  }
  if (c.mOurSideDeclares()) return x.NoMeaning();
  if (call == B(4, minor)) {
    x.Code(3);
    Shows(x.m, minor);
    TpAtLeast(x.m, 26 - p);
    AtLeast(x.m, minor, 8 - c.mPartnerMin(minor));
    return x.Described();
  }
  return x.NoMeaning();
}

// Game in the minor after the jump raise: a jump needs the points; as the cheapest bid it is
// made on points or, by a passed hand, on a longer fit alone.
void MinorGameLimits(const InvertedContext& c, Reading& x, int level, int passedFit) {
  const int minor = c.m_openingStrain;
  const int p = c.m_partnerTp.min;
  x.Code(3);
  Shows(x.m, minor);
  AtLeast(x.m, minor, 8 - c.mPartnerMin(minor));
  if (c.mCheapest(minor) != B(level, minor))
    TpAtLeast(x.m, (level == 5 ? 28 : 26) - p);
  else if (c.mIHavePassed())
    AtLeast(x.m, minor, passedFit - c.mPartnerMin(minor));
  else
    TpAtLeast(x.m, 26 - p);
}

// Every later call of the opening side after the jump raise.
CEngineCallInfo LaterAfterJumpRaise(const InvertedContext& c, TCall call) {
  const int minor = c.m_openingStrain;
  Reading x(call);
  if (call == B(3, NOTRUMP)) {
    x.Code(8);
    Shows(x.m, NOTRUMP);
    Hcp(x.m, 0, 25 - c.m_partnerTp.min);
    return x.Described();
  }
  if (c.m_call2 > 16 && c.m_partnerLastStrain != minor && c.m_partnerLastStrain != NOTRUMP && call > B(3, minor) &&
      call < B(3, NOTRUMP)) {
    x.Code(2);
    Shows(x.m, BID_STRAIN(call));
    AtLeast(x.m, BID_STRAIN(call), 4);
    return x.Described();
  }
  if (c.mOurNotrumpStands()) return x.NoMeaning();
  if (call == B(5, minor)) {
    MinorGameLimits(c, x, 5, 11);
    return x.Described();
  }
  if (c.mOurSideDeclares()) return x.NoMeaning();
  if (call == B(4, minor)) {
    MinorGameLimits(c, x, 4, 10);
    return x.Described();
  }
  return x.Described();
}

}  // namespace

CEngineCallInfo Interpret(InvertedContext& c, const TCall& call) {
  if (std::optional<CEngineCallInfo> penalty = PenaltyCalls(c, call)) return *penalty;
  if (c.mResponderSecondCall() && c.mJumpRaise()) return AfterJumpRaise(c, call);
  if (c.mSingleRaise()) return AfterSingleRaise(c, call);
  if (c.mJumpRaise()) return LaterAfterJumpRaise(c, call);
  // Not an inverted-raise auction (the chart does not apply then).
  CEngineCallInfo r;
  r.m_Call = call;
  return r;
}

}  // namespace inverted
