// The tree that bids on after opener's reverse: opener's answer to partner's weak relay,
// responder's rebid after that answer (judged when opener did not complete the relay), and
// responder's first rebid, which looks in turn for a major fit, a long minor fit, a six-card
// major, notrump, a new suit, a five-card major, and at last the relay or a preference.

#include "flowcharts/rebids/ReverseTree.h"

#include <vector>

#include "bidding/BiddingSituation.h"
#include "profile/BiddingConventions.h"

namespace reverse::tree {

using namespace openrbd;
using C = ReverseCompute;

namespace {

constexpr TCall k2NT = B(2, NOTRUMP);
constexpr TCall k3NT = B(3, NOTRUMP);
constexpr TCall k4NT = B(4, NOTRUMP);
// Ace, king and the queen or the jack.
constexpr int kAKJ = 0x1A00;

int CombinedMin(const C& c, int s) { return c.m_combinedLengths[s].min; }
bool Unbid(const C& c, int s) { return c.m_unbidSuits[s]; }
bool OpponentSuit(const C& c, int s) { return c.m_opponentSuits[s]; }
TCall RelayBid(const C& c) { return c.mCheapestLongSuitBidBelow2NT(); }
// True when the relay lies below 2NT, which leaves 2NT free as a natural bid.
bool RelayUsable(const C& c) { return c.FourthSuitRelay() && RelayBid(c) != k2NT; }
// The weak answer of a relay agreement: the Lebensohl 2NT or the fourth-suit relay.
TCall WeakRelay(const C& c) { return c.Lebensohl() ? k2NT : RelayBid(c); }
// Under the fourth-suit agreement the suit whose cheapest bid is the relay (or the lowest legal
// bid) is not taken as a natural bid.
bool PassedOver(const C& c, int s, TCall relay) { return c.FourthSuitRelay() && c.Cheapest(s) == relay; }

// Every unbid suit stopped at least `unbid`, every opponents' suit at least `theirs`.
bool Stopped(const C& c, int unbid, int theirs) {
  // Suits shown by our own side are neither unbid nor the opponents', so no stopper is asked
  // there.
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (Unbid(c, s) && c.Stop(s) < unbid) return false;
    if (OpponentSuit(c, s) && c.Stop(s) < theirs) return false;
  }
  return true;
}
bool AllStopped(const C& c) { return Stopped(c, 2, 3); }
bool AllPartlyStopped(const C& c) { return Stopped(c, 1, 2); }
bool MinorFitOf(const C& c, int cards) { return CombinedMin(c, CLUBS) >= cards || CombinedMin(c, DIAMONDS) >= cards; }
bool HasFourthSuit(const C& c) { return c.fourthSuit != kNoSuit; }
int Hcp(const C& c) { return c.m_hcp; }
int Tp(const C& c) { return c.m_totalPoints; }

// The cheapest bid in the first suit, clubs upward, that passes the test; `none` otherwise.
template <class Test>
TCall FirstSuitBid(const C& c, Test test, TCall none) {
  // Suits are tried by rank and not by cost, so a low suit wins even if its cheapest bid is a
  // level higher.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (test(s)) return c.Cheapest(s);
  return none;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Opener answers the weak relay

bool PartnerRelayed(C& c) { return c.m_code2 == 226; }

// Adds the two longest suits to the high cards, less a deduction for badly placed honours. With d
// = 0 and 17 HCP, a 6-4 hand reaches 27 and has extras, while a 5-4 hand stops at 26.
bool OpenerHasExtras(C& c) {
  if (Tp(c) >= 20) return true;
  int first = c.Len(CLUBS), second = 0;
  for (int s = DIAMONDS; s <= SPADES; ++s) {
    // Keeps the two greatest lengths in one pass. An equal length goes to second, so 5-5 counts as
    // ten.
    if (c.Len(s) > first) {
      second = first;
      first = c.Len(s);
    } else if (c.Len(s) > second) {
      second = c.Len(s);
    }
  }
  // Short honours count less.
  int d = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    const int h = c.m_holdings[s];
    if (c.Len(s) == 1 && c.SHcp(s) > 0) ++d;
    if (c.Len(s) == 2) {
      // A doubleton queen-jack is deducted twice, once for each honour; ace-queen is not deducted
      // for the queen.
      if ((h & QUEEN) && !(h & ACE)) ++d;
      if (h & JACK) ++d;
    }
  }
  const int shortest = c.m_shortestSuit;
  // A singleton or void earns a point back unless it is in responder's suit or holds honours worth
  // 2 or more.
  if (c.m_shortestLength <= 1 && shortest != c.responseStrain && c.SHcp(shortest) < 2) --d;
  // Comparing the holdings as numbers works because higher cards weigh more: ace-king-queen
  // exceeds the constant, while ace-king-ten falls short.
  if (c.m_holdings[c.m_longestSuit] >= kAKJ) d -= c.m_longestLength >= 6 ? 2 : 1;
  if (first + second + Hcp(c) - d >= 27) return true;
  // Catches 19 HCP hands that deductions pulled below the mark, such as 5-4 with d = 2, which
  // makes only 26.
  return Hcp(c) >= 19;
}

// The opponent passed, so over 2NT this is 3C. Interpret recognises the completion by the same
// bid.
TCall MakePuppetBid(C& c) { return c.m_lowestLegalBid; }
bool RelayWas2NT(C& c) { return c.m_call2 == k2NT; }

// Both answers with extras need this: every suit but the reverse and the first suit guarded.
bool OtherSuitsGuarded(const C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != c.reverseSuit && s != c.openingStrain && (c.Len(s) < 2 || c.Stop(s) < 2)) return false;
  return true;
}

TCall RelayResponseWithExtras2NT(C& c) {
  const int first = c.openingStrain, rev = c.reverseSuit, resp = c.responseStrain, fourth = c.fourthSuit;
  // Runs from the most to the least descriptive answer: five cards in the reverse suit, six in the
  // first, support for responder, guarded notrump, then a three-card suit.
  if (c.Len(rev) >= 5) return c.Cheapest(rev);
  // Clubs are left out here and in the loop below, because 3C would be read as the completion and
  // deny the extras.
  if (c.Len(first) >= 6 && first != CLUBS) return c.Cheapest(first);
  if (resp != NOTRUMP && c.Len(resp) >= 3) return c.Cheapest(resp);
  if (resp != NOTRUMP && c.Len(fourth) >= 2 && c.Stop(fourth) >= 2) return c.Cheapest(NOTRUMP);
  if (resp == NOTRUMP && OtherSuitsGuarded(c)) return c.Cheapest(NOTRUMP);
  for (const int s : {DIAMONDS, HEARTS, SPADES})
    if (Unbid(c, s) && c.Len(s) >= 3) return c.Cheapest(s);
  // Nothing fits, so opener repeats the first suit, or the reverse suit when clubs were opened.
  // WithFiveCardShape describes this hand.
  return first != CLUBS ? c.Cheapest(first) : c.Cheapest(rev);
}

TCall RelayResponseWithExtras4thSuit(C& c) {
  const int first = c.openingStrain, rev = c.reverseSuit, resp = c.responseStrain, fourth = c.fourthSuit;
  const TCall lowest = c.m_lowestLegalBid;
  if (c.Len(rev) >= 5) return c.Cheapest(rev);
  if (c.Len(first) >= 6) return c.Cheapest(first);
  // The lowest legal bid is the completion, so support that would land on it jumps a level; 16 is
  // one level. After 1C 1S 2D 2H, 2S completes and three spades are shown by 3S.
  if (resp != NOTRUMP && c.Len(resp) >= 3) return c.Cheapest(resp) == lowest ? lowest + 16 : c.Cheapest(resp);
  const bool guarded = resp != NOTRUMP ? c.Stop(fourth) >= 2 && c.Len(fourth) >= 2 : OtherSuitsGuarded(c);
  // The same clash in notrump: after 1C 1H 2D 2S the completion is 2NT, so the guarded hand bids
  // 3NT.
  if (guarded) return lowest == k2NT ? k3NT : k2NT;
  for (const int s : {DIAMONDS, HEARTS, SPADES})
    if (Unbid(c, s) && c.Len(s) >= 3 && c.Cheapest(s) != lowest) return c.Cheapest(s);
  return c.Cheapest(first);
}

// ---------------------------------------------------------------------------------------------
// Responder after opener's answer to the relay

bool IRelayed(C& c) { return c.m_code4 == 226; }
// The completion is not 3C in every auction; over a relay in a suit it may be 2S or 2NT, and
// RelayRebid4 then decides.
bool PartnerCompletedWith3C(C& c) { return c.m_code2 == 227 && c.m_call2 == B(3, CLUBS); }
bool PartnerCompleted(C& c) { return c.m_code2 == 227; }

TCall RelayRebid2(C& c) {
  const int first = c.openingStrain, rev = c.reverseSuit;
  // Partner's 3C is on the table, so choosing clubs means passing.
  const auto passOrBid = [&](int s) { return s == CLUBS ? PASS : c.Cheapest(s); };
  // Looks for the best part score: real support first, then a six-card suit, then three cards in
  // the reverse suit or two in the first, and last a five-card unbid suit.
  if (c.Len(first) >= 3) return passOrBid(first);
  if (c.Len(rev) >= 4) return c.Cheapest(rev);
  if (c.m_longestLength >= 6) return passOrBid(c.m_longestSuit);
  if (c.Len(rev) >= 3) return c.Cheapest(rev);
  if (c.Len(first) >= 2) return passOrBid(first);
  for (int s = CLUBS; s <= SPADES; ++s)
    if (Unbid(c, s) && c.Len(s) >= 5) return passOrBid(s);
  return c.Cheapest(NOTRUMP);
}

TCall RelayRebid4(C& c) {
  const int first = c.openingStrain, rev = c.reverseSuit, resp = c.responseStrain;
  const int p = StrainOf(c.m_call2);
  // Choosing the strain partner's completion stands in means passing it.
  const auto passOrBid = [&](int s) { return s == p ? PASS : c.Cheapest(s); };
  if (c.Len(first) >= 3) return c.Cheapest(first);
  if (c.Len(rev) >= 4) return c.Cheapest(rev);
  if (c.m_longestLength >= 6) return passOrBid(c.m_longestSuit);
  // From here on only thin fits remain, and 2NT is kept in preference to them.
  if (c.m_call2 == k2NT) return PASS;
  if (c.Len(rev) >= 3) return c.Cheapest(rev);
  if (c.Len(first) >= 2) return c.Cheapest(first);
  for (int s = CLUBS; s <= SPADES; ++s)
    if (Unbid(c, s) && c.Len(s) >= 5) return passOrBid(s);
  // The completion may happen to be in responder's own suit, as 2S is after 1C 1S 2D 2H; five
  // cards are then enough to pass it.
  if (p == resp && resp != NOTRUMP && c.Len(resp) >= 5) return PASS;
  return c.Cheapest(NOTRUMP);
}

// Opener showed extras: the final contract is judged among notrump game and the games and slams
// in our suits (the judge weighs the first seven only, so the order matters).
bool ContractJudged(C& c) {
  const int first = c.openingStrain, rev = c.reverseSuit, resp = c.responseStrain;
  const int me = c.m_me, partner = c.m_partner;
  const TCall last = c.m_lastBid;
  const int s = StrainOf(last);
  std::vector<int> calls, declarers;
  // Calls and seats form parallel lists, so both must grow together.
  const auto add = [&](TCall call, int seat) {
    calls.push_back(call);
    declarers.push_back(seat);
  };
  const auto gameAndSlamLevel = [&](int suit, int seat) {
    add(B(4, suit), seat);
    if (IsMinor(suit)) add(B(5, suit), seat);
  };
  add(k3NT, c.mBiddingSituation().mFindDeclarer(NOTRUMP, PartnershipOf(me)));
  // Adds the part score in the first suit when there is room for one below 3NT.
  if (c.Cheapest(first) < k3NT) add(c.Cheapest(first), partner);
  if (s == first) add(last, partner);
  gameAndSlamLevel(first, partner);
  if (s == rev) add(last, partner);
  gameAndSlamLevel(rev, partner);
  // Responder named this suit first and so declares it. After 1C 1S 2D and a 3S answer the list is
  // 3NT, 4C, 5C, 4D, 5D, 3S, 4S, exactly the seven that are weighed.
  if (s == resp) add(last, me);
  if (resp != NOTRUMP) gameAndSlamLevel(resp, me);
  if (s != NOTRUMP && s != first && s != resp && s != rev && CombinedMin(c, s) >= 7) {
    add(last, partner);
    gameAndSlamLevel(s, partner);
  }
  // Sized from the finished list, so it has to follow the last add.
  const std::vector<int> zeros(calls.size(), 0);
  c.judgedContract =
      c.mBiddingSituation().mJudgeCallList(c.m_specialCodes, calls, declarers, zeros, zeros, NO_CALL, false);
  // Passing partner's answer in a long fit at a low level: raise it instead.
  if (c.m_ourSideBidLast && c.judgedContract == PASS && last < k3NT && s != NOTRUMP && CombinedMin(c, s) >= 8 &&
      (Tp(c) >= 8 || Hcp(c) >= 7 || CombinedMin(c, s) >= 9 || IsMajor(s)))
    c.judgedContract = last + 16;
  // This test also stores the result that BestContractJudged bids, so the leaf depends on it
  // having run. Without a judgement the walk goes on to the Constr1 chart.
  return c.judgedContract != NO_CALL;
}

TCall BestContractJudged(C& c) { return c.judgedContract; }

// ---------------------------------------------------------------------------------------------
// Responder's first rebid: fits

namespace {
// Partner must hold four of the eight, so that a long major of responder's own opposite a
// doubleton is left to SixCardMajor.
bool MajorFitIn(const C& c, int s) { return CombinedMin(c, s) >= 8 && c.PartnerMin(s) >= 4; }
}  // namespace

bool MajorFit(C& c) { return MajorFitIn(c, HEARTS) || MajorFitIn(c, SPADES); }

TCall MajorSuitFit(C& c) {
  const int f = MajorFitIn(c, SPADES) ? SPADES : HEARTS;
  // With a relay there are three steps: 10 points raise slowly, 7 to 9 jump to game, and fewer go
  // through the relay. Eight points with hearts bid 4H.
  if (c.RelayAgreed()) {
    if (Tp(c) >= 10) return c.Cheapest(f);
    if (Tp(c) >= 7) return B(4, f);
    return WeakRelay(c);
  }
  // Without a relay the cheapest raise is the weak one, and a direct game needs 9 points.
  if (c.m_combinedTp.min >= 31) return k4NT;
  if (Tp(c) >= 9) return B(4, f);
  return c.Cheapest(f);
}

// Without a relay agreement a six-card major takes precedence over the nine-card minor fit.
bool LongMinorFit(C& c) { return MinorFitOf(c, 9) && (c.RelayAgreed() || c.m_longerMajorLength < 6); }

namespace {

TCall MinorFitWithRelay(const C& c, int m) {
  const int sl = c.m_shortestLength;
  // A void rules out 4NT in both strong cases, and such a hand jumps in the minor instead.
  if (Tp(c) >= 14 && m == c.reverseSuit && sl >= 1) return k4NT;
  if (Tp(c) >= 15 && m == c.openingStrain && sl >= 1) return c.Cheapest(m);
  if (Tp(c) >= 13) return c.Cheapest(m) + 16;
  if (Tp(c) >= 9) return c.Cheapest(m);
  return WeakRelay(c);
}

// Game or a part score in the minor by the partnership's points.
TCall MinorGameByPoints(const C& c, int m) {
  const int tp = c.m_combinedTp.min;
  if (tp >= 27) return B(5, m);
  if (tp >= 25 && Hcp(c) >= 7) return B(4, m);
  return c.Cheapest(m);
}

TCall NineCardMinorFit(const C& c, int m) {
  const int fourth = c.fourthSuit, tp = c.m_combinedTp.min;
  if (tp >= 31) return k4NT;
  // Even with nine minor cards a flat hand with the fourth suit stopped prefers the nine tricks of
  // 3NT.
  if (HasFourthSuit(c) && c.m_shortestLength >= 2 && c.m_longestLength <= 4 && c.Stop(fourth) >= 2 && Hcp(c) >= 9)
    return k3NT;
  if (!HasFourthSuit(c) && AllStopped(c) && tp < 29) return k3NT;
  return MinorGameByPoints(c, m);
}

TCall EightCardMinorFit(const C& c, int m) {
  const int fourth = c.fourthSuit, tp = c.m_combinedTp.min, sl = c.m_shortestLength;
  if (tp >= 31) return k4NT;
  // Game is tried only with 26 total points and 24 HCP between the hands; short of either, the fit
  // is simply supported.
  if (!(tp >= 26 && c.m_combinedHcp.min >= 24)) return c.Cheapest(m);
  if (HasFourthSuit(c)) {
    if (c.Stop(fourth) >= 2) return k3NT;
    if (sl >= 2 && c.Len(fourth) >= 3 && c.Stop(fourth) >= 1 && !OpponentSuit(c, fourth)) return k3NT;
    // Too little in the fourth suit for 3NT, but enough strength to bid that suit and let partner
    // place the contract.
    if (sl >= 2 && Hcp(c) >= 9) return c.Cheapest(fourth);
  } else {
    if (AllStopped(c)) return k3NT;
    // Half stoppers are accepted if each comes with three cards, so that the suit is not wide
    // open.
    bool heldEverywhere = sl >= 2;
    for (int s = CLUBS; s <= SPADES; ++s) {
      if (Unbid(c, s) && (c.Stop(s) < 1 || c.Len(s) < 3)) heldEverywhere = false;
      if (OpponentSuit(c, s) && (c.Stop(s) < 2 || c.Len(s) < 3)) heldEverywhere = false;
    }
    if (heldEverywhere) return k3NT;
    if (Hcp(c) >= 9 && sl >= 2) {
      const TCall bid = FirstSuitBid(
          c, [&](int s) { return Unbid(c, s) && (c.Len(s) >= 5 || c.Stop(s) >= 3); }, NO_CALL);
      if (bid != NO_CALL) return bid;
    }
  }
  // At least 26 total points are certain here, so 27 bids five of the minor, and 26 bids four with
  // 7 HCP or the cheapest bid without.
  return MinorGameByPoints(c, m);
}

}  // namespace

TCall MinorSuitFit(C& c) {
  // Equal lengths choose diamonds.
  const int m = CombinedMin(c, CLUBS) > CombinedMin(c, DIAMONDS) ? CLUBS : DIAMONDS;
  if (c.RelayAgreed()) return MinorFitWithRelay(c, m);
  if (CombinedMin(c, m) >= 9) return NineCardMinorFit(c, m);
  return EightCardMinorFit(c, m);
}

bool SixCardMajor(C& c) { return c.m_longerMajorLength >= 6 && !OpponentSuit(c, c.m_longerMajor); }

TCall SixCardMajorRebid(C& c) {
  const int major = c.m_longerMajor;
  const bool values = Hcp(c) >= 9 || Tp(c) >= 10;
  if (c.RelayAgreed()) {
    if (!values) return WeakRelay(c);
    // The jump is kept for a good suit; Interpret reads it as six cards with two honours.
    return c.m_suitPtX2[major] >= 10 ? B(3, major) : c.Cheapest(major);
  }
  // With no relay to carry weak hands, the level alone separates them from the strong ones.
  return values ? B(3, major) : B(2, major);
}

// ---------------------------------------------------------------------------------------------
// Responder's first rebid: notrump

namespace {

bool NotrumpWithRelay(const C& c) {
  const int hcp = Hcp(c), fourth = c.fourthSuit;
  // Below 9 HCP the leaf bids 2NT, which partner would take for the relay unless the relay lies
  // lower. That is why the weak cases here ask for usable.
  const bool usable = RelayUsable(c), minorFit = MinorFitOf(c, 8), suitAnswer = c.responseStrain != NOTRUMP;
  // After a 1NT answer the -1 fails each stopper threshold and keeps 5 from being used as an
  // index.
  const int fourthStopCode = HasFourthSuit(c) ? c.Stop(fourth) : -1;
  if (minorFit && Tp(c) >= 12) return false;
  if (suitAnswer && AllStopped(c) && ((hcp >= 9 && hcp <= 12) || (hcp < 9 && usable))) return true;
  if (fourthStopCode >= 3 && hcp >= 9 && hcp <= 12) return true;
  if (fourthStopCode >= 3 && hcp < 9 && usable) return true;
  // Comes after the well-stopped cases on purpose: those bid notrump even with a five-card major,
  // the others show the major first.
  if (c.m_longerMajorLength >= 5 && hcp >= 9) return false;
  if (minorFit && hcp < 9) return false;
  if (suitAnswer) {
    const bool partly = AllPartlyStopped(c);
    if (partly && hcp >= 9 && hcp <= 12) return true;
    if (partly && hcp < 9 && usable) return true;
    if (AllStopped(c) && hcp <= 16) return true;
  }
  if (fourthStopCode >= 2 && c.m_longerMajorLength < 5 && !minorFit && (usable || hcp >= 9)) return true;
  // Lets hands of 13 to 16 through; NotrumpRebid then looks for a suit or 4NT instead of 3NT.
  return fourthStopCode >= 3 && hcp <= 16;
}

bool NotrumpWithoutRelay(const C& c) {
  // Very weak hands with a five-card major rebid it, and weak hands with a minor fit support, both
  // through later nodes.
  if (Hcp(c) <= 6 && c.m_longerMajorLength >= 5) return false;
  if (Hcp(c) <= 8 && MinorFitOf(c, 8)) return false;
  if (HasFourthSuit(c)) return c.Stop(c.fourthSuit) >= 2;
  return AllPartlyStopped(c);
}

}  // namespace

bool NotrumpRebidTest(C& c) { return c.RelayAgreed() ? NotrumpWithRelay(c) : NotrumpWithoutRelay(c); }

namespace {

// The fourth suit as a second five-card suit while it still goes in at the two level, beside a
// singleton or void in one of partner's suits and with 7 HCP or more: no notrump hand, the suit
// is bid first. Under the fourth-suit agreement that bid is the relay and is not taken for it.
bool SecondSuitAtTheTwoLevel(const C& c) {
  if (!HasFourthSuit(c) || c.FourthSuitRelay() || Hcp(c) < 7) return false;
  if (c.Len(c.openingStrain) > 1 && c.Len(c.reverseSuit) > 1) return false;
  return c.Len(c.fourthSuit) >= 5 && c.Cheapest(c.fourthSuit) < k2NT;
}

}  // namespace

TCall NotrumpRebid(C& c) {
  const int resp = c.responseStrain, hcp = Hcp(c);
  const bool relay = c.RelayAgreed();
  // A game hand shows its five-card major first unless it has no short suit and a full stopper in
  // each suit outside the partnership's own.
  if (relay && hcp >= 9 && IsMajor(resp) && c.Len(resp) >= 5) {
    bool doubleStopped = c.m_shortestLength >= 2;
    for (int s = CLUBS; s <= SPADES; ++s)
      if ((Unbid(c, s) || OpponentSuit(c, s)) && c.Stop(s) < 3) doubleStopped = false;
    if (!doubleStopped) return c.Cheapest(resp);
  }
  if (SecondSuitAtTheTwoLevel(c)) return c.Cheapest(c.fourthSuit);
  if (hcp < 9) return k2NT;
  if (hcp <= 12) return k3NT;
  if (!relay) return hcp <= 13 ? k3NT : k4NT;
  const TCall lowest = c.m_lowestLegalBid;
  // Stronger than 12 HCP under a relay agreement: 3NT would understate the hand, so a natural suit
  // comes first, skipping one whose bid partner would read as the relay.
  const TCall five = FirstSuitBid(
      c, [&](int s) { return Unbid(c, s) && c.Len(s) >= 5 && !PassedOver(c, s, lowest); }, NO_CALL);
  if (five != NO_CALL) return five;
  if (Tp(c) >= 14 && c.m_shortestLength >= 1) return k4NT;
  if (HasFourthSuit(c)) return c.Cheapest(c.fourthSuit);
  // After a 1NT answer a four-card or stopped suit will do, and 4NT is bid when none qualifies.
  return FirstSuitBid(
      c, [&](int s) { return Unbid(c, s) && (c.Len(s) >= 4 || c.Stop(s) >= 2) && !PassedOver(c, s, lowest); }, k4NT);
}

// ---------------------------------------------------------------------------------------------
// Responder's first rebid: new suits, the five-card major, the relay and the preference

bool MinorFit(C& c) { return MinorFitOf(c, 8); }

bool NewSuitTest(C& c) {
  if (Hcp(c) < 9) return false;
  for (const int s : {HEARTS, SPADES})
    if (Unbid(c, s) && c.Len(s) >= 5 && !PassedOver(c, s, c.m_lowestLegalBid)) return true;
  // A minor needs six cards where a major needs five, since five-card minors are left to the
  // notrump and side-suit nodes.
  for (const int s : {CLUBS, DIAMONDS})
    if (Unbid(c, s) && c.Len(s) >= 6) return true;
  return false;
}

TCall UnbidSuit(C& c) {
  for (const int s : {HEARTS, SPADES})
    if (Unbid(c, s) && c.Len(s) >= 5) return c.Cheapest(s);
  for (const int s : {CLUBS, DIAMONDS})
    if (Unbid(c, s) && c.Len(s) >= 6) return c.Cheapest(s);
  return k3NT;
}

bool FiveCardMajor(C& c) {
  if (c.m_longerMajorLength < 5 || OpponentSuit(c, c.m_longerMajor)) return false;
  // With a relay the direct rebid promises values, as weak hands relay; without one it is the weak
  // bid, and hands of 9 or more look further.
  return c.RelayAgreed() ? Hcp(c) >= 8 : Hcp(c) < 9;
}

TCall FiveCardMajorRebid(C& c) { return c.Cheapest(c.m_longerMajor); }

namespace {
bool SideSuit(const C& c, int s) {
  if (!Unbid(c, s) || PassedOver(c, s, RelayBid(c))) return false;
  const int n = c.Len(s), h = c.SHcp(s);
  // The shorter the suit, the more it must hold: no honours with five cards, 2 HCP with four, 5
  // HCP with three.
  return n >= 5 || (n >= 4 && h >= 2) || (n >= 3 && h >= 5);
}
}  // namespace

bool SideSuitTest(C& c) {
  if (HasFourthSuit(c) || Hcp(c) < 9) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (SideSuit(c, s)) return true;
  return false;
}

TCall BidUnbid(C& c) {
  // Uses the same condition as SideSuitTest, so the 2NT default is not reached through that node.
  return FirstSuitBid(
      c, [&](int s) { return SideSuit(c, s); }, k2NT);
}

bool FourthSuitTest(C& c) {
  // While the relay lies below 2NT, the fourth suit's cheapest bid is that weak relay and cannot
  // also show 9 HCP.
  if (RelayUsable(c) || !HasFourthSuit(c)) return false;
  return Hcp(c) >= 9;
}

TCall FourthSuitBid(C& c) {
  return FirstSuitBid(
      c, [&](int s) { return Unbid(c, s); }, PASS);
}

TCall Preference(C& c) {
  // At the first rebid m_call2 is the reverse and m_call6 the opening, so p is the reverse suit
  // and q the first suit.
  const int p = StrainOf(c.m_call2), q = StrainOf(c.m_call6);
  const bool leb = c.Lebensohl(), fourthSuit = c.FourthSuitRelay();
  // When 2NT is not the relay it can be bid naturally, with at least a partial stopper in the
  // fourth suit if there is one; 10 HCP go on to 3NT.
  if (!(leb || (fourthSuit && RelayBid(c) == k2NT)) &&
      ((HasFourthSuit(c) && c.Stop(c.fourthSuit) >= 1) || !HasFourthSuit(c)))
    return Hcp(c) >= 10 ? k3NT : k2NT;
  if (leb) return k2NT;
  const bool reverseSupport = c.Len(p) >= 3 && c.SHcp(p) >= 3;
  const bool firstSupport = c.Len(q) >= 2 && c.SHcp(q) >= 2;
  // The relay shows at most 8 HCP, so a hand of 9 or more first tries to give a supported
  // preference.
  if (fourthSuit && Hcp(c) >= 9) {
    if (reverseSupport) return c.Cheapest(p);
    if (firstSupport) return c.Cheapest(q);
  }
  if (fourthSuit) return RelayBid(c);
  // Reached with no relay agreement and no help in the fourth suit; honours in partner's suits
  // decide first, then mere length in the reverse suit.
  if (reverseSupport) return c.Cheapest(p);
  if (firstSupport) return c.Cheapest(q);
  if (c.Len(p) >= 3) return c.Cheapest(p);
  return k2NT;
}

}  // namespace reverse::tree
