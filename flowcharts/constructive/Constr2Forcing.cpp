// The last branch of the second constructive chart: whether the auction is forcing and, if so, a
// call that keeps it going; the answer to partner's Snapdragon double; and the preference
// between partner's suits, judged by simulation when partner's last bid was the second suit.

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "bidding/BiddingSituation.h"
#include "flowcharts/constructive/Constr2Nodes.h"
#include "profile/BiddingConventions.h"
#include "profile/PairProfile.h"

using namespace constructive;

namespace constr2 {

bool PartnerBidNaturalNotrump(const Constr2Compute& c) { return c.mPartnerBidNaturalNotrump(); }

namespace {

using C = Constr2Compute;

bool Cheap(const C& c, int s) { return IsBid(c.mCheapest(s)) && c.mCheapest(s) < B(3, NOTRUMP); }
bool PartnerBelowGame(const C& c) { return c.m_call2 < B(4, HEARTS) && c.m_call2 != B(3, NOTRUMP); }

// ---- The forcing auction --------------------------------------------------------------------

// A suit of my own, longer than I have shown, worth a jump rebid.
bool Rebiddable(const C& c, int s) { return c.Len(s) > c.ShownMin(s) && c.ShownMin(s) >= 3 && c.Len(s) >= 5; }
bool Supports(const C& c, int s) { return c.mPartnerMin(s) >= 4 && c.Len(s) >= 3; }
bool NewSupport(const C& c, int s) { return Supports(c, s) && c.ShownMin(s) < 3; }

template <typename Test>
int FirstOf(std::initializer_list<int> suits, Test test) {
  for (int s : suits)
    if (test(s)) return s;
  return kNoSuit;
}

// The suit we play in, majors before minors, support I have not shown before the rest.
int FitSuit(const C& c) {
  using Search = bool (*)(const C&, int);
  static constexpr Search kSearches[] = {
      [](const C& c, int s) { return NewSupport(c, s) && Cheap(c, s); },
      [](const C& c, int s) { return NewSupport(c, s); },
      [](const C& c, int s) { return Supports(c, s); },
  };
  for (std::initializer_list<int> suits : {std::initializer_list<int>{HEARTS, SPADES}, {CLUBS, DIAMONDS}})
    for (Search search : kSearches)
      if (const int s = FirstOf(suits, [&](int t) { return search(c, t); }); s != kNoSuit) return s;
  if (const int s =
          FirstOf({CLUBS, DIAMONDS}, [&](int t) { return c.mPartnerMin(t) >= 3 && c.Len(t) >= 4 && Cheap(c, t); });
      s != kNoSuit)
    return s;
  // (Support in any suit, tried next, is what the two searches above have already found.)
  return FirstOf({CLUBS, DIAMONDS, HEARTS, SPADES}, [&](int t) { return Rebiddable(c, t) && Cheap(c, t); });
}

// The suits are stopped for notrump: every opponent's suit fully, and a single unbid suit of a
// silent auction as well, unless partner has bid notrump himself.
bool StoppersHeld(const C& c) {
  bool held = true;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_opponentSuits[s] && c.Stop(s) < 2) held = false;
  if (held && !c.mAnyOpponentSuit() && c.mUnbidCount() == 1 && c.Stop(c.mFirstUnbid()) < 2) held = false;
  return held || PartnerBidNaturalNotrump(c);
}

int LongestFit(const C& c) {
  int best = 0;
  for (int s = CLUBS; s <= SPADES; ++s) best = std::max(best, c.m_combinedLengths[s].min);
  return best;
}

// A five-card major to show on the way.
int ShowableMajor(const C& c) {
  return FirstOf({HEARTS, SPADES}, [&](int s) { return c.Len(s) >= 5 && c.ShownMin(s) <= 4 && Cheap(c, s); });
}
bool GoodRebidFive(const C& c, int s) {
  return c.Len(s) == 5 && c.ShownMin(s) == 5 && c.m_honourCounts[s] >= 3 && Cheap(c, s);
}

// A minor fit without the stoppers for notrump: a call that looks for another game. The raise to
// three is read as four cards: with three, a doubleton in partner's major may give preference.
TCall MinorFitWithoutStoppers(const C& c, int fit) {
  if (c.mLegal(B(3, fit)) && c.Len(fit) >= 4) return B(3, fit);
  if (const int s = ShowableMajor(c); s != kNoSuit) return c.mCheapest(s);
  if (c.m_combinedLengths[fit].min >= 8) return c.mCheapest(fit);
  if (const int s = FirstOf({HEARTS, SPADES}, [&](int t) { return GoodRebidFive(c, t) && c.m_suitHcp[t] >= 5; });
      s != kNoSuit)
    return c.mCheapest(s);
  if (const int s = FirstOf({HEARTS, SPADES},
                            [&](int t) {
                              return c.mPartnerMin(t) >= 5 && c.ShownMin(t) < 2 && c.Len(t) == 2 &&
                                     c.m_suitHcp[t] >= 2 && Cheap(c, t);
                            });
      s != kNoSuit)
    return c.mCheapest(s);
  if (const int s =
          FirstOf({CLUBS, DIAMONDS, HEARTS, SPADES},
                  [&](int t) { return c.m_unbidSuits[t] && c.Len(t) >= 3 && c.m_suitHcp[t] >= 5 && Cheap(c, t); });
      s != kNoSuit)
    return c.mCheapest(s);
  return PASS;
}

TCall FitWithoutStoppers(const C& c, int fit) {
  if (c.m_lowestLegalBid <= B(3, NOTRUMP)) return c.mCheapest(fit);
  if (IsMajor(fit) && c.m_combinedLengths[fit].min >= 8) return c.mCheapest(fit);
  if (const int s = ShowableMajor(c); s != kNoSuit) return c.mCheapest(s);
  if (const int s = FirstOf({HEARTS, SPADES}, [&](int t) { return GoodRebidFive(c, t); }); s != kNoSuit)
    return c.mCheapest(s);
  if (IsMajor(fit)) return c.mCheapest(fit);
  if (const int s =
          FirstOf({CLUBS, DIAMONDS, HEARTS, SPADES}, [&](int t) { return c.m_opponentSuits[t] && c.Stop(t) == 0; });
      s != kNoSuit)
    return Cheap(c, s) ? c.mCheapest(s) : c.mCheapest(fit);
  return PASS;
}

}  // namespace

bool AuctionForcing(C& c) {
  if (c.m_callCount < 2) return false;
  if (PartnerBelowGame(c) && c.m_call1 == PASS && c.m_code2 != kEngineCodePenaltyDouble) {
    if (c.mOurSideForcedToGame()) return true;
    if (c.mInfoAt(c.m_callCount - 2).m_Forcing) return true;
    // My natural fourth suit is bid only from 25 combined: partner's answer below game is no
    // place to stop.
    if (c.m_code4 == 11 && c.mInfoAt(c.m_callCount - 4).m_Forcing) return true;
  }
  // Partner's 2NT opening, my call with code 12 and partner's rebid: we are in game.
  if (c.m_callCount >= 6 && c.m_lowestLegalBid <= B(3, NOTRUMP) && c.m_code4 == 12 && c.m_call6 == B(2, NOTRUMP))
    return true;
  if (c.TpMin() < 26) return false;
  return PartnerBelowGame(c);
}

TCall ForcedCall(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (Rebiddable(c, s) && IsBid(c.mCheapest(s)) && c.mCheapest(s) <= B(2, SPADES)) return B(3, s);
  if (c.m_lowestLegalBid >= B(4, CLUBS))
    if (const TCall preference = c.mPreferenceCall(); preference != PASS) return preference;
  const int fit = FitSuit(c);
  const bool stopped = StoppersHeld(c);
  const bool theyDeclare = c.m_likelyDeclarer != c.m_me && c.m_likelyDeclarer != c.m_partner;
  if (theyDeclare && c.m_lowestLegalBid > B(3, NOTRUMP) && LongestFit(c) < 9) {
    const int trumps = IsBid(c.m_lastBid) ? BID_STRAIN(c.m_lastBid) : NOTRUMP;
    if (c.m_call1 != PASS && trumps != NOTRUMP && c.Len(trumps) <= 1) return PASS;
    // Double only where it is legal: the table would turn it into Pass anyway.
    return c.m_doubleAllowed ? DOUBLE : PASS;
  }
  if (fit != kNoSuit && !stopped) {
    if (IsMinor(fit))
      if (const TCall call = MinorFitWithoutStoppers(c, fit); call != PASS) return call;
    return FitWithoutStoppers(c, fit);
  }
  if (c.m_lowestLegalBid <= B(3, NOTRUMP)) return B(3, NOTRUMP);
  if (c.TpMin() >= 30 && c.m_lowestLegalBid <= B(4, NOTRUMP)) return B(4, NOTRUMP);
  if (c.TpMin() >= 27 && IsBid(c.m_lastBid) && c.m_lastBid < B(4, HEARTS))
    return c.mCheapest(fit != kNoSuit ? fit : BID_STRAIN(c.m_lastBid));
  // 6NT only where it is legal: the table would turn it into Pass anyway.
  if (c.TpMin() >= 30 && c.mLegal(B(6, NOTRUMP))) return B(6, NOTRUMP);
  return PASS;
}

// ---- Snapdragon -----------------------------------------------------------------------------

bool SnapdragonDoubleByPartner(C& c) {
  return c.mOurCard().mSnapdragonDoublesIsOn() && c.m_code2 == 205 && c.m_call1 == PASS;
}

TCall SnapdragonScramble(C& c) {
  // The double is made over three suit bids (the opening, mine and the left-hand opponent's);
  // on any other auction there is nothing to scramble into.
  auto suitOf = [](TCall call) { return IsBid(call) && BID_STRAIN(call) != NOTRUMP ? BID_STRAIN(call) : kNoSuit; };
  const int opening = suitOf(c.m_openingCall);
  const int y = suitOf(c.m_call4);
  const int z = suitOf(c.m_call3);
  if (opening == kNoSuit || y == kNoSuit || z == kNoSuit) return PASS;
  const int w = FirstOf({CLUBS, DIAMONDS, HEARTS, SPADES}, [&](int s) { return s != opening && s != y && s != z; });
  if (w == kNoSuit) return PASS;
  const TCall inW = c.mCheapest(w);
  const TCall inY = c.mCheapest(y);
  if (c.Len(w) >= 3) return c.m_totalPoints >= 17 && IsBid(inW) && inW + 16 <= B(7, w) ? inW + 16 : inW;
  if (c.Len(z) >= 5 && c.m_totalPoints >= 14 && (c.m_suitHcp[z] >= 5 || c.m_honourCounts[z] >= 3)) return PASS;
  if (c.Len(w) <= 1) {
    // With length in their suit, a good holding in mine lets the double stand.
    const int h = c.m_holdings[y];
    const bool ace = h & kAce, king = h & kKing, queen = h & kQueen;
    const bool solid = ace ? (king || queen) : (king && queen);
    if (c.Len(z) >= 4 && c.m_totalPoints >= 14 && solid) return PASS;
    return inY;
  }
  if (c.Len(w) == 2) {
    if (LevelOf(inY) != LevelOf(inW)) return LevelOf(inY) < LevelOf(inW) ? inY : inW;
    if (c.m_honourCounts[y] >= 4) return inY;
    if (c.m_suitHcp[w] >= 1) return inW;
    if (c.m_suitHcp[y] >= 5) return inY;
    return inW;
  }
  return inY;
}

// ---- Preference -----------------------------------------------------------------------------

namespace {

struct sCandidates {
  std::vector<int> calls, declarers, doubled, redoubled;
  void add(TCall call, int declarer, int x, int xx) {
    // A suit whose cheapest bid lies beyond 7NT is no contract to judge.
    if (!IsBid(call)) return;
    calls.push_back(call);
    declarers.push_back(declarer);
    doubled.push_back(x);
    redoubled.push_back(xx);
  }
  TCall judge(C& c, TCall fallback) const {
    return c.mBiddingSituation().mJudgeCallList(c.m_specialCodes, calls, declarers, doubled, redoubled, fallback,
                                                false);
  }
};

}  // namespace

TCall Preference(C& c) {
  TCall suggestion = c.mPreferenceCall();
  if (IsBid(suggestion) && suggestion > B(1, CLUBS) && BID_STRAIN(suggestion) != NOTRUMP &&
      c.ShownMin(BID_STRAIN(suggestion)) > 0)
    suggestion = PASS;
  const int first = c.m_partnerFirstSuit;
  const int second = c.m_partnerSecondSuit;
  CBiddingSituation& situation = c.mBiddingSituation();
  const int ours = c.m_me % 2;
  const int declarer1 = IsSuit(first) ? situation.mFindDeclarer(first, ours) : c.m_me;
  const int declarer2 = IsSuit(second) ? situation.mFindDeclarer(second, ours) : c.m_me;
  const TCall oneNotrump = c.mCheapest(NOTRUMP) == B(1, NOTRUMP) ? B(1, NOTRUMP) : PASS;
  // No preference on fewer than two cards, unless partner's first suit has six.
  const TCall preferFirst =
      IsSuit(first) && (c.Len(first) >= 2 || c.mPartnerMin(first) >= 6) ? c.mCheapest(first) : PASS;

  if (IsSuit(first) && c.m_ourProfile->mSpecialCodeIs(62) && !c.m_ourSideBidLast) {
    AddIfAbsent(c.m_specialCodes, 62);
    if (c.m_ourProfile->m_specialFlag && IsBid(c.m_lastBid)) {
      const int theirs = situation.mFindDeclarer(BID_STRAIN(c.m_lastBid), c.m_lho % 2);
      sCandidates k;
      k.add(oneNotrump, c.m_me, 0, 0);
      k.add(preferFirst, declarer1, 0, 0);
      if (IsSuit(second)) k.add(c.mCheapest(second), declarer2, 0, 0);
      k.add(c.m_lastBid, theirs, -1, 0);
      k.add(c.m_lastBid, theirs, 1, 0);
      return k.judge(c, suggestion);
    }
  }
  if (second == kNoSuit || !IsBid(c.m_lastBid) || BID_STRAIN(c.m_lastBid) != second) return suggestion;
  // Partner's raise of my suit leaves no choice between his suits.
  if (c.ShownMin(second) > 0) return suggestion;
  sCandidates k;
  k.add(oneNotrump, c.m_me, 0, 0);
  k.add(preferFirst, declarer1, 0, 0);
  k.add(c.m_lastBid, declarer2, c.m_redoubleAllowed ? 1 : 0, 0);
  const TCall judged = k.judge(c, suggestion);
  return judged == c.m_lastBid ? PASS : judged;
}

}  // namespace constr2
