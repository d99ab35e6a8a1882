// The interpretation of the calls after opener's reverse, in four groups by the moment of the
// auction: opener answering the weak relay, responder after opener completed it, responder after
// opener did not, and responder's first rebid. Every rule ends the interpretation.

#include "flowcharts/rebids/ReverseInterpret.h"

#include <vector>

#include "profile/BiddingConventions.h"

namespace reverse {
namespace {

using namespace openrbd;

constexpr TCall k2NT = B(2, NOTRUMP);
constexpr TCall k3NT = B(3, NOTRUMP);
constexpr TCall k4H = B(4, HEARTS);
constexpr TCall k4NT = B(4, NOTRUMP);

// Min and Max overwrite a limit and do not tighten it. A later call with a looser number wins, so
// the order of calls on one range matters.
void Min(sRange& r, int n) { r.min = n; }
void Max(sRange& r, int n) { r.max = n; }

// One call being interpreted: the record, its first description, and the strains of the
// auction under their short names.
class Reading {
 public:
  Reading(const ReverseContext& context, TCall call)
      : c(context),
        call(call),
        bid(IsBid(call)),
        S(bid ? StrainOf(call) : -1),
        first(context.openingStrain),
        rev(context.reverseSuit),
        resp(context.responseStrain),
        fourth(context.fourthSuit) {
    rec.m_Call = call;
  }

  // Picks the group for the moment of the auction, and that group fills rec and d.
  CEngineCallInfo Body();

 private:
  const ReverseContext& c;
  const TCall call;
  // Must stay declared before S: members are initialised in declaration order, and S reads bid. A
  // pass or double gets S = -1, which matches no strain but must not be used as an index, hence
  // the early returns on !bid.
  const bool bid;
  const int S;
  const int first, rev, resp, fourth;
  CEngineCallInfo rec;
  // The description under construction. It reaches rec only through Done, while codes and forcing
  // flags are written to rec directly.
  CMeaning d;

  // Returns the record with no meaning set, unlike Done, which sets d even when d holds no limits.
  CEngineCallInfo NoDescription() { return rec; }
  CEngineCallInfo Done() { return rec.mSetMeaning(d); }
  // The hand fits the call if it fits one of the alternatives. The list must not be empty, because
  // front() is read unconditionally.
  CEngineCallInfo Done(const std::vector<CMeaning>& alternatives) {
    rec.mSetMeaning(alternatives.front());
    for (std::size_t i = 1; i < alternatives.size(); ++i) rec.mOr(alternatives[i]);
    return rec;
  }
  // The fourth suit bid as a second five-card suit; at the two level from 7 HCP (responder bids it
  // there in place of notrump when short in one of opener's suits).
  CMeaning SecondFiveCardSuit(CMeaning m) const {
    // Needs a real fourth suit; the callers get here only when the suit bid equals it, which rules
    // out the value 5.
    Min(Len(m, fourth), 5);
    m.m_Shown[fourth] = true;
    // Replaces the 9 HCP that the callers have already set, so a 2H bid in the fourth suit shows 7
    // or more in this alternative and 9 or more in the other.
    if (call < k2NT) m.m_HCP.min = 7;
    return m;
  }
  CEngineCallInfo Relay() {
    // This code steers the following rounds: opener finds it as m_code2, and responder later finds
    // it as m_code4. The context reads its strains by it too.
    rec.m_EngineCode = 226;
    rec.m_Description = 268;
    rec.m_Alert = true;
    Max(d.m_HCP, 8);
    return Done();
  }
  CEngineCallInfo Completion() {
    rec.m_EngineCode = 227;
    rec.m_Description = 74;
    rec.m_Alert = true;
    // Answers other than the completion start at 19 total points. The ranges meet there because
    // OpenerHasExtras takes 20 or more at once but also counts shape below that.
    Max(d.m_TP, 19);
    return Done();
  }

  sRange& Len(CMeaning& m, int s) const { return m.m_Length[s]; }
  int PartnerMin(int s) const { return c.PartnerMin(s); }
  bool Unbid(int s) const { return c.m_unbidSuits[s]; }
  // The length limits "unless first is clubs" and "unless response is notrump".
  void FirstAtMost(CMeaning& m, int n) const {
    // With clubs opened, 3C over a 2NT relay is the completion, so opener cannot rebid long clubs
    // there and the other answers may still hide them.
    if (first != CLUBS) Max(Len(m, first), n);
  }
  void ResponseAtMost(CMeaning& m, int n) const {
    if (resp != NOTRUMP) Max(Len(m, resp), n);
  }
  // At least two cards and the stopper in every unbid suit (or in the fourth suit alone).
  void GuardsEveryUnbid(CMeaning& m, int stop) const {
    for (int s = CLUBS; s <= SPADES; ++s)
      if (Unbid(s)) {
        Min(Len(m, s), 2);
        Min(m.m_Stoppers[s], stop);
      }
  }
  void GuardsFourth(CMeaning& m) const {
    if (fourth != kNoSuit) {
      Min(Len(m, fourth), 2);
      Min(m.m_Stoppers[fourth], 2);
    } else {
      // After a 1NT answer there are two other suits and no fourth one, so the guard is asked of
      // each unbid suit.
      GuardsEveryUnbid(m, 2);
    }
  }
  // Responder's notrump shape: the reverse suit short, no fit for the first suit.
  void NotrumpShape(CMeaning& m) const {
    m.m_Shown[NOTRUMP] = true;
    // At responder's first rebid m_call2 is the reverse itself. Four cards are allowed in a minor,
    // but in a major they would be a fit and belong to MajorSuitFit.
    Max(Len(m, rev), IsMinor(StrainOf(c.m_call2)) ? 4 : 3);
    Max(Len(m, first), 3);
    ResponseAtMost(m, 5);
  }
  // Responder's new suit after answering 1NT: a stopper and some values there, nine points.
  void NewSuitAfter1NT(CMeaning& m, int firstMax) const {
    m.m_Shown[S] = true;
    Min(m.m_Stoppers[S], 2);
    // Three cards are enough when the earlier 1NT already denied four; asking for four would
    // contradict the length shown before.
    Min(Len(m, S), c.m_myShownLengths[S].max >= 4 ? 4 : 3);
    Min(m.m_SuitHCP[S], 3);
    Max(Len(m, first), firstMax);
    Max(Len(m, rev), 3);
    Min(m.m_HCP, 9);
  }
  // Opener's five-card first suit (or four-card reverse with clubs): at most two cards in the
  // unbid suits above clubs, and no stopper in one of them.
  std::vector<CMeaning> WithFiveCardShape(const CMeaning& six, CMeaning five) const;

  CEngineCallInfo OpenerAfter2NTRelay();
  CEngineCallInfo OpenerAfterSuitRelay();
  CEngineCallInfo ResponderAfterCompletion();
  CEngineCallInfo ResponderAfterOtherAnswer();
  CEngineCallInfo ResponderFirstRebid();
  CEngineCallInfo ResponderWithRelayAgreed();
  CEngineCallInfo ResponderWithoutRelay();
};

// Leaves the first description as it is and narrows the second to the hand that had no better bid:
// no support for responder, no spare suit and no notrump guard.
std::vector<CMeaning> Reading::WithFiveCardShape(const CMeaning& six, CMeaning five) const {
  ResponseAtMost(five, 2);
  for (const int s : {DIAMONDS, HEARTS, SPADES})
    if (Unbid(s)) Max(Len(five, s), 2);
  if (resp != NOTRUMP) {
    for (int s = CLUBS; s <= SPADES; ++s)
      if (Unbid(s)) {
        Max(Len(five, s), 2);
        Max(five.m_Stoppers[s], 1);
      }
    return {six, five};
  }
  // After 1NT two suits are unbid, and a stopper is missing in one or the other. One description
  // can only demand both, so the case is split: five lacks it in the lower suit, later in the
  // higher.
  CMeaning later = five;
  bool firstUnbid = true;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (!Unbid(s)) continue;
    Max((firstUnbid ? five : later).m_Stoppers[s], 1);
    firstUnbid = false;
  }
  return {six, five, later};
}

CEngineCallInfo Reading::Body() {
  if (c.m_code2 == 226) {
    // 2NT is also the relay under the fourth-suit agreement when the fourth suit cannot be bid
    // below it, as with clubs after 1D 1S 2H.
    if (c.Lebensohl() || c.m_call2 == k2NT) return OpenerAfter2NTRelay();
    return OpenerAfterSuitRelay();
  }
  // Must come before the m_code4 test: after a completion my own last call still carries the relay
  // code, and the next line would take the auction for an answer with extras.
  if (c.m_code2 == 227) return ResponderAfterCompletion();
  if (c.m_code4 == 226) return ResponderAfterOtherAnswer();
  return ResponderFirstRebid();
}

CEngineCallInfo Reading::OpenerAfter2NTRelay() {
  // Tested first, so that 3C is read as the completion even when clubs were opened.
  if (call == B(3, CLUBS)) return Completion();
  if (!bid) return Done();
  rec.m_GameForcing = true;
  if (call == k3NT) {
    rec.m_EngineCode = 8;
    FirstAtMost(d, 5);
    Max(Len(d, rev), 4);
    ResponseAtMost(d, 2);
    GuardsEveryUnbid(d, 2);
    d.m_Shown[NOTRUMP] = true;
    Min(d.m_HCP, 18);
    Min(d.m_TP, 19);
    return Done();
  }
  Min(d.m_TP, 19);
  if (S == first) {
    CMeaning six = d, five = d;
    Max(Len(six, rev), 4);
    Min(Len(six, first), 6);
    Max(Len(five, rev), 4);
    // Two hands bid the first suit again: six or more cards, or exactly five with nothing better
    // to say. The second mirrors the final fallback of RelayResponseWithExtras2NT.
    Len(five, first) = sRange(5, 5);
    return Done(WithFiveCardShape(six, five));
  }
  if (S == rev) {
    CMeaning longer = d;
    Min(Len(longer, rev), 5);
    Min(Len(longer, first), 6);
    // Five cards in the reverse suit imply a longer first suit, hence 6-5. With clubs opened, the
    // hand without a better bid also lands here, because 3C is taken, so an alternative with
    // exactly four is added.
    if (first != CLUBS) {
      d = longer;
      return Done();
    }
    CMeaning four = d;
    Len(four, rev) = sRange(4, 4);
    return Done(WithFiveCardShape(longer, four));
  }
  if (S == resp && resp != NOTRUMP) {
    Min(Len(d, resp), 3);
    d.m_Shown[resp] = true;
    FirstAtMost(d, 5);
    Max(Len(d, rev), 4);
    return Done();
  }
  if (call < k3NT) {
    Min(Len(d, S), 3);
    Max(Len(d, rev), 4);
    d.m_Shown[S] = true;
    FirstAtMost(d, 5);
    ResponseAtMost(d, 2);
    rec.m_Forcing = true;
    return Done();
  }
  // Drops the 19 total points set above, so a call outside these cases limits nothing in the hand,
  // though the game force stays on the record.
  d = CMeaning();
  return Done();
}

CEngineCallInfo Reading::OpenerAfterSuitRelay() {
  // The same bid as MakePuppetBid makes. It has to be caught before the strain tests: after 1C 1S
  // 2D 2H the completion is 2S, which does not show spade support.
  if (call == c.m_lowestLegalBid) return Completion();
  if (!bid) return NoDescription();
  rec.m_GameForcing = true;
  Min(d.m_TP, 19);
  if (S == NOTRUMP) {
    rec.m_EngineCode = 8;
    Max(Len(d, first), 5);
    Max(Len(d, rev), 4);
    // Compares strains and not the unbid flags, so a suit the opponents bid must be guarded as
    // well, as in OtherSuitsGuarded.
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != first && s != rev && s != resp) {
        Min(Len(d, s), 2);
        Min(d.m_Stoppers[s], 2);
      }
    d.m_Shown[NOTRUMP] = true;
    ResponseAtMost(d, 2);
    Min(d.m_HCP, 18);
    return Done();
  }
  if (call == c.Cheapest(first)) {
    Max(Len(d, rev), 4);
    return Done();
  }
  if (call == c.Cheapest(rev)) {
    Min(Len(d, rev), 5);
    Min(Len(d, first), 6);
    return Done();
  }
  if (S == resp) {
    Min(Len(d, resp), 3);
    Max(Len(d, rev), 4);
    d.m_Shown[resp] = true;
    return Done();
  }
  Min(Len(d, S), 3);
  d.m_Shown[S] = true;
  return Done();
}

CEngineCallInfo Reading::ResponderAfterCompletion() {
  if (c.m_call1 < 16 && call == PASS) {
    const int clubs = PartnerMin(CLUBS);
    // Enough clubs for an eight-card fit with what partner has shown: five there leave three here.
    // When partner has shown fewer than four, responder needs six of his own.
    Min(Len(d, CLUBS), clubs >= 4 ? 8 - clubs : 6);
    Max(d.m_TP, 8);
    d.m_Shown[CLUBS] = true;
    FirstAtMost(d, 2);
    ResponseAtMost(d, 5);
    Max(Len(d, rev), 3);
    return Done();
  }
  if (!bid) return Done();
  if (S != NOTRUMP && Unbid(S)) {
    Max(d.m_TP, 8);
    Min(Len(d, S), 6);
    d.m_Shown[S] = true;
    Max(Len(d, first), 2);
    Max(Len(d, rev), 3);
    return Done();
  }
  if (S == first) {
    Max(d.m_TP, 8);
    Max(d.m_HCP, 7);
    Min(Len(d, first), 3);
    d.m_Shown[first] = true;
    return Done();
  }
  if (S == rev) {
    // A major fit is worth a direct game from 7 total points in MajorSuitFit, so a hand that
    // relayed first and then supports a major is weaker than one supporting a minor.
    Max(d.m_TP, IsMajor(rev) ? 7 : 8);
    Max(d.m_HCP, IsMajor(rev) ? 6 : 7);
    Max(Len(d, first), 2);
    Min(Len(d, rev), 4);
    d.m_Shown[rev] = true;
    return Done();
  }
  if (S == resp && resp != NOTRUMP) {
    Max(d.m_TP, 8);
    Max(d.m_HCP, 7);
    Max(Len(d, first), 2);
    Max(Len(d, rev), 3);
    d.m_Shown[resp] = true;
    Min(Len(d, resp), 6);
    return Done();
  }
  if (call == k3NT) {
    Max(Len(d, first), 2);
    Max(Len(d, rev), 3);
    ResponseAtMost(d, 5);
  }
  return Done();
}

CEngineCallInfo Reading::ResponderAfterOtherAnswer() {
  if (!bid) {
    // Leaving partner's suit bid in shows three cards there and a weak hand; with an opponent's
    // bid or notrump on the table a pass describes nothing.
    if (c.m_ourSideBidLast && IsBid(c.m_lastBid) && StrainOf(c.m_lastBid) != NOTRUMP) {
      const int t = StrainOf(c.m_lastBid);
      Min(Len(d, t), 3);
      d.m_Shown[t] = true;
      Max(d.m_TP, 8);
      Max(d.m_HCP, 7);
    }
    return Done();
  }
  if (S != NOTRUMP) {
    Max(d.m_TP, 8);
    Max(d.m_HCP, 7);
    d.m_Shown[S] = true;
    // The combined length promised is seven cards, or eight from 4H upward. With four shown by
    // partner that makes three or four cards here.
    if (S == first || S == rev) Min(Len(d, S), (call >= k4H ? 8 : 7) - PartnerMin(S));
    if (S == resp) Min(Len(d, resp), 6);
    return Done();
  }
  // Notrump denies an eight-card major fit and a ten-card minor fit: opposite five cards, at most
  // two in a major and four in a minor.
  Max(Len(d, first), (IsMajor(first) ? 7 : 9) - PartnerMin(first));
  Max(Len(d, rev), (IsMajor(rev) ? 7 : 9) - PartnerMin(rev));
  ResponseAtMost(d, 6);
  for (int s = CLUBS; s <= SPADES; ++s)
    if (Unbid(s)) Min(d.m_Stoppers[s], 1);
  return Done();
}

CEngineCallInfo Reading::ResponderFirstRebid() {
  if (!bid) return NoDescription();
  // The relay readings come before the natural 2NT below, which would otherwise describe a relay
  // as a balanced 6 to 8 with stoppers.
  if (c.Lebensohl() && call == k2NT) return Relay();
  if (c.FourthSuitRelay()) {
    const TCall lowest = c.m_lowestLegalBid;
    // These three cases mirror mCheapestLongSuitBidBelow2NT, which the tree bids from. After 1C 1S
    // 2D the relay is 2H, after 1D 1S 2H it is 2NT, and after a 1NT answer it is the lowest legal
    // bid up to 2NT.
    const bool suitRelay = fourth != kNoSuit && c.Cheapest(fourth) < k2NT && call == c.Cheapest(fourth);
    const bool cheapestRelay = fourth == kNoSuit && call == lowest && lowest < k2NT;
    const bool notrumpRelay =
        call == k2NT && ((fourth != kNoSuit && c.Cheapest(fourth) > k2NT) || (fourth == kNoSuit && lowest == k2NT));
    if (suitRelay || cheapestRelay || notrumpRelay) return Relay();
  }
  if (call == k2NT) {
    d.m_HCP = sRange(6, 8);
    Max(d.m_TP, 9);
    GuardsEveryUnbid(d, 1);
    NotrumpShape(d);
    return Done();
  }
  if (call == k3NT) {
    d.m_HCP = sRange(9, 12);
    GuardsFourth(d);
    NotrumpShape(d);
    return Done();
  }
  if (call == k4NT) {
    rec.m_EngineCode = 14;
    rec.m_Description = 27;
    // The partnership needs 31 total points: opposite a minimum of 17 responder shows 14.
    Min(d.m_TP, 31 - c.PartnerTpMin());
    if (!c.RelayAgreed()) return Done();
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.m_myShownLengths[s].min == 0) Min(Len(d, s), 1);
    // Two hands bid 4NT: one with support for the reverse suit and one with 14 HCP. Four-card
    // support is demanded only if the lengths shown so far leave room for it.
    CMeaning support = d, values = d;
    if (c.m_myShownLengths[rev].max >= 4) Min(Len(support, rev), 4);
    support.m_Shown[rev] = true;
    Min(values.m_HCP, 14);
    return Done({support, values});
  }
  if (S == NOTRUMP) {
    Min(d.m_HCP, 15);
    GuardsFourth(d);
    NotrumpShape(d);
    return Done();
  }
  return c.RelayAgreed() ? ResponderWithRelayAgreed() : ResponderWithoutRelay();
}

CEngineCallInfo Reading::ResponderWithRelayAgreed() {
  // Weak hands go through the relay, so a direct suit bid below 4H forces to game.
  if (call < k4H) {
    rec.m_GameForcing = true;
    rec.m_Forcing = true;
  }
  const bool cheapest = call == c.Cheapest(S);
  if (S == rev) {
    Min(Len(d, rev), 4);
    d.m_Shown[rev] = true;
    if (cheapest) {
      // In a major the slow raise is the stronger one, 10 or more against 7 to 9 for the jump. In
      // a minor it is the other way round, 9 to 12 against 13 or more. MajorSuitFit and
      // MinorFitWithRelay bid to these ranges.
      d.m_TP = IsMajor(rev) ? sRange(10, d.m_TP.max) : sRange(9, 12);
    } else {
      d.m_TP = IsMajor(rev) ? sRange(7, 9) : sRange(13, d.m_TP.max);
    }
    return Done();
  }
  if (S == first) {
    Min(Len(d, first), 3);
    d.m_Shown[first] = true;
    if (!cheapest) {
      Min(d.m_TP, 13);
      return Done();
    }
    // The cheapest raise of the first suit has a gap in it: 13 and 14 points jump instead, while
    // 15 or more start low again, as in MinorFitWithRelay.
    CMeaning limit = d, strong = d;
    limit.m_TP = sRange(9, 12);
    Min(strong.m_TP, 15);
    return Done({limit, strong});
  }
  if (S == resp && resp != NOTRUMP) {
    if (cheapest) {
      Min(d.m_HCP, 7);
      Min(d.m_TP, 8);
      Min(Len(d, resp), 5);
      Max(Len(d, first), 3);
      Max(Len(d, rev), 3);
    } else {
      Min(d.m_HCP, 8);
      Min(Len(d, resp), 6);
      Min(d.m_Honours[resp], 2);
      Min(d.m_SuitHCP[resp], 5);
    }
    return Done();
  }
  if (S == fourth) {
    rec.m_Description = 210;
    Min(d.m_HCP, 9);
    Max(Len(d, rev), 3);
    Max(Len(d, first), 2);
    // Either the stopper is not a full one and the bid looks for notrump, or the suit is a real
    // second five-carder.
    CMeaning stopless = d, longSuit = d;
    Max(stopless.m_Stoppers[fourth], 2);
    Max(Len(stopless, resp), 4);
    return Done({stopless, SecondFiveCardSuit(longSuit)});
  }
  if (fourth == kNoSuit && Unbid(S)) {
    NewSuitAfter1NT(d, 2);
    return Done();
  }
  if (c.m_opponentSuits[S]) {
    rec.m_GameForcing = true;
    Min(d.m_TP, 10);
  }
  return Done();
}

CEngineCallInfo Reading::ResponderWithoutRelay() {
  const int ptp = c.PartnerTpMin();
  if (S == fourth) {
    rec.m_Description = 210;
    rec.m_GameForcing = true;
    Min(d.m_HCP, 9);
    Max(Len(d, resp), 5);
    Max(Len(d, rev), 3);
    Max(Len(d, first), 3);
    CMeaning stopless = d;
    Max(stopless.m_Stoppers[fourth], 1);
    // At the two level it may be a second five-card suit as well.
    if (call >= k2NT) return Done({stopless});
    return Done({stopless, SecondFiveCardSuit(d)});
  }
  if (fourth == kNoSuit && Unbid(S)) {
    rec.m_GameForcing = true;
    NewSuitAfter1NT(d, 3);
    Min(d.m_TP, 9);
    return Done();
  }
  if (c.m_opponentSuits[S]) {
    rec.m_GameForcing = true;
    Min(d.m_TP, 9);
    return Done();
  }
  const int level = LevelOf(call);
  if (S == resp && resp != NOTRUMP) {
    if (call == c.Cheapest(resp)) {
      Min(Len(d, resp), 5);
      Max(d.m_TP, 9);
      Max(d.m_HCP, 8);
    } else {
      rec.m_GameForcing = true;
      Min(Len(d, resp), 6);
      Min(d.m_TP, 10);
    }
    if (IsMajor(rev)) Max(Len(d, rev), 3);
    return Done();
  }
  if (S == rev) {
    Min(Len(d, rev), 4);
    d.m_Shown[rev] = true;
    if (level == 3) {
      Max(d.m_TP, 9);
      Max(d.m_HCP, 8);
    } else if (level == 4) {
      // Opposite a minimum of 17, 4 of a major shows 9 to 14 and 4 of a minor shows 8 or 9; 5 of
      // the minor below starts at 10. These follow the combined 31, 25 and 27 that the tree counts
      // to.
      d.m_TP = IsMajor(rev) ? sRange(9, 31 - ptp) : sRange(25 - ptp, 26 - ptp);
    } else if (level == 5) {
      Min(d.m_TP, 27 - ptp);
    }
    return Done();
  }
  if (S == first) {
    d.m_Shown[first] = true;
    Min(Len(d, first), 3);
    if (level == 3) {
      Max(d.m_TP, 9);
      Max(d.m_HCP, 8);
    } else if (level == 4) {
      d.m_TP = sRange(25 - ptp, 26 - ptp);
    } else {
      Min(d.m_TP, 27 - ptp);
    }
    return Done();
  }
  return Done();
}

}  // namespace

// A new Reading is built for each call, so no limit carries over from one candidate call to the
// next.
CEngineCallInfo Interpret(ReverseContext& c, const TCall& call) { return Reading(c, call).Body(); }

}  // namespace reverse
