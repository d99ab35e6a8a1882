// The later rows of the tree of a player whose partner has passed throughout: after a call of
// my own (my strong 2C overcalled, the pre-emptor's pass, notrump with a strong balanced hand,
// the rescue of my doubled contract, a second suit, a competitive double, a new suit by playing
// tricks), the six-card branch that a passed hand reaches too (a sacrifice, the pass-out seat, a
// strong hand, a competitive bid of the suit), and the pass-out seat after I have bid.

#include <algorithm>
#include <vector>

#include "flowcharts/competitive/SoloContext.h"

using namespace competitive;

namespace {

using C = SoloCompute;

// Supplies the tests and leaves of a decision chart whose rows, in the table at the end, name each
// other by string. A bool function chooses the yes or the no row, a TCall function gives the call.
// All of them read the hand and the auction from one shared context; QuorAlreadyBid2 and
// SoloSixCardNewBranch4 also store a call in it for the leaf on their yes side, so those leaves
// depend on their test having run. Several rows put candidates to a judge and fall back on fixed
// rules when it answers NO_CALL. Calls compare as integers, and adding 16 raises a bid one level
// in the same strain.
constexpr TCall k1NT = B(1, NOTRUMP);
constexpr TCall k2NT = B(2, NOTRUMP);
constexpr TCall k3NT = B(3, NOTRUMP);
constexpr TCall k4H = B(4, HEARTS);
constexpr TCall k4NT = B(4, NOTRUMP);
constexpr TCall k7D = B(7, DIAMONDS);

TCall CheapNT(const C& c) { return c.Cheap(NOTRUMP); }
// Gives NOTRUMP both for a notrump bid and when nobody has bid, so a caller that tests for NOTRUMP
// covers the two cases at once.
int LastStrain(const C& c) { return IsBid(c.m_lastBid) ? StrainOf(c.m_lastBid) : NOTRUMP; }
int HW(const C& c) { return c.Hcp() - c.SingletonHonours(); }
// Partners sit two seats apart and share the lowest bit of the seat number, so m_me & 1 names my
// side.
int Declarer(const C& c, int strain) { return c.mBiddingSituation().mFindDeclarer(strain, c.m_me & 1); }

// The judge's choice among candidates, each a call, its declarer and a doubling flag.
struct Candidates {
  // Parallel lists: entry i of each describes the same candidate, so they may only grow together,
  // through Add.
  std::vector<int> calls, declarers, doubled;
  // Callers pass -1 or 1 with the last bid, to let it play undoubled or doubled, and 0 with a bid
  // of my own. Those who add the flag 1 must be ready for DOUBLE as the answer.
  void Add(TCall call, int declarer, int dbl) {
    calls.push_back(call);
    declarers.push_back(declarer);
    doubled.push_back(dbl);
  }
  // NO_CALL means that the judge made no choice; each caller then needs a rule of its own.
  TCall Judge(C& c) const {
    const std::vector<int> zeros(calls.size(), 0);
    return c.mBiddingSituation().mJudgeCallList(c.m_specialCodes, calls, declarers, doubled, zeros, NO_CALL, false);
  }
};

// ---- after a call of my own --------------------------------------------------------------------

bool AlreadyBid0(C& c) {
  // m_call1 is the latest call, made on my right; m_call2 is partner's, m_call3 the one on my left
  // and m_call4 my own last call, hence the check that more than three calls were made.
  return c.m_callCount > 3 && c.m_call4 == B(2, CLUBS) && c.Ours().mTwoLevelOpeningsIsWeakTwos() && c.m_code4 == 1 &&
         !c.Ours().mBiddingSystemIsPrecision();
}
TCall AlreadyBid2C(C& c) {
  const int longest = c.m_longestSuit, major = c.m_longerMajor;
  // No singleton and no six-card suit: notrump up to 3NT, otherwise double. A five-card major that
  // can be bid by 3NT skips this step, but such a hand has no six-card suit either and ends in the
  // double further down.
  if (c.SL() >= 2 && c.LL() <= 5 && !(c.ML() >= 5 && c.Cheap(major) <= k3NT))
    return CheapNT(c) <= k3NT && c.IsBidCall(CheapNT(c)) ? CheapNT(c) : DOUBLE;
  // The room test looks at the longer major even when the long suit is a minor. A long minor is
  // bid last: a five-card major beside it and then notrump come first.
  if (c.LL() >= 6 && c.Unbid(longest) && c.CheapBelow(major, k4NT)) {
    if (IsMajor(longest)) return c.Cheap(longest);
    if (c.ML() >= 5) return c.Cheap(major);
    if (c.CheapBelow(NOTRUMP, k3NT)) return CheapNT(c);
    return c.Cheap(longest);
  }
  const int s = LastStrain(c);
  // Length or strength in their suit makes a double the better use of the hand. What gets past
  // this line has a six-card suit and little in theirs.
  if (s == NOTRUMP || c.Len(s) >= 4 || c.SHcp(s) >= 5 || c.LL() < 6) return DOUBLE;
  return c.Cheap(longest);
}
// Must stand before QuorAlreadyBid2, which starts from the same two facts, the contract being mine
// and a pass on my right. Here code 4 on partner's call settles on a pass before any rescue is
// looked for.
bool AlreadyBid0Old(C& c) { return c.m_likelyDeclarer == c.m_me && c.m_call1 == PASS && c.m_code2 == 4; }
// Yes means pass, since the pre-empt has already told the story. Two hands are let through to the
// later rows: one with an eight-card suit, and one where the opponents bid last at 4H or higher.
bool DorviAlreadyBid1(C& c) {
  if (c.LL() >= 8 || !(c.m_lastBid < k4H || c.m_ourSideBidLast)) return false;
  const bool weakTwos = c.Ours().mTwoLevelOpeningsIsWeakTwos();
  const bool flannery = c.Ours().mArtificialTwoLevelOpeningsIsFlanneryConvention();
  // My calls share the remainder of the call count by four. With six calls made, indexes 0 to 5,
  // the turn is index 6 and my earlier call is index 2.
  for (int i = c.m_callCount % 4; i < c.m_callCount; i += 4) {
    const TCall call = c.mCallAt(i);
    const int code = c.mInfoAt(i).m_EngineCode;
    const bool threeLevel = call >= B(3, CLUBS) && call <= B(3, SPADES);
    // A 2D opening that shows Flannery is not a weak two, so it does not silence the hand.
    const bool weakTwo = weakTwos && call >= B(2, DIAMONDS) && call <= B(2, SPADES) && !(call == B(2, DIAMONDS) && flannery);
    if (code == 1 && (threeLevel || weakTwo)) return true;
    if (code == 21 && c.Ours().mWeakJumpOvercallsIsOn()) return true;
  }
  return false;
}
// The points needed for notrump fall as the opponents' shown minimums, summed in o, get smaller.
// With 21 points over 2S, minimums of 10 and 6 give 16, under 17, and the answer is yes; 10 and 7
// would call for 23. A 1NT range that stops at 17 lets an 18-count act earlier, as it was too
// strong for that opening.
bool AlreadyBid1(C& c) {
  if (!c.NotrumpRoom()) return false;
  const int n = c.Hcp(), o = c.mShownHand(c.m_lho).m_HCP.min + c.mShownHand(c.m_rho).m_HCP.min;
  const bool max17 = c.Ours().mOneNTMaxHCP() == 17;
  if (max17 && CheapNT(c) == k1NT) return n >= 18;
  if (CheapNT(c) == k1NT) return n >= 19;
  return n >= 23 || (n >= 21 && c.m_lastBid == k1NT) || (n >= 21 && o < 17) || (max17 && n >= 18 && o < 15) ||
         (n >= 19 && o < 15);
}
// Over 1NT the cheapest notrump would be 2NT, so a double shows the strength without raising the
// level.
TCall QuorNotrump(C& c) { return c.m_lastBid == k1NT ? DOUBLE : CheapNT(c); }
bool QuorAlreadyBid2(C& c) {
  if (c.m_likelyDeclarer != c.m_me || c.m_call1 != PASS) return false;
  // Cleared before the judge is asked, so that QuorDesperate cannot pick up a call left from an
  // earlier run.
  c.m_desperationCall = NO_CALL;
  if (c.m_lowestLegalBid <= k7D) {
    TCall k[5];
    // In the strain of the last bid the candidate is that bid itself, which stands for staying in
    // my contract. The other four are the cheapest escapes, and only a choice among those counts
    // as a rescue below.
    for (int s = CLUBS; s <= NOTRUMP; ++s) k[s] = s == LastStrain(c) ? c.m_lastBid : c.Cheap(s);
    const int me = c.m_me;
    c.m_desperationCall = c.mBiddingSituation().mJudgeFiveCalls(c.m_specialCodes, k[0], me, 1, 0, k[1], me, 1, 0, k[2],
                                                                me, 1, 0, k[3], me, 1, 0, k[4], me, 1, 0, NO_CALL);
    if (c.m_desperationCall != NO_CALL) return c.m_desperationCall != c.m_lastBid;
  }
  // Reached when the judge was not asked or did not choose. Six cards of my own are enough to
  // stay; with fewer, a combined length of six or less is reason to run.
  const int s = LastStrain(c);
  if (s == NOTRUMP || c.Len(s) >= 6) return false;
  return c.Combined(s) <= 6;
}
// Takes the judge's call if there is one, then tries suits in falling order of promise: six cards,
// a five-card major, an unbid four-card suit. A five-card minor is found only in that last step,
// and so only if unbid. Suits in which an opponent has shown five cards are left out throughout.
TCall QuorDesperate(C& c) {
  auto free = [&c](int s) {
    return c.LhoMin(s) < 5 && c.RhoMin(s) < 5 && !(c.m_code3 == 24 && s == LastStrain(c));
  };
  if (c.m_lowestLegalBid <= k7D && c.m_desperationCall != NO_CALL) return c.m_desperationCall;
  for (int s = SPADES; s >= CLUBS; --s)
    if (c.Len(s) >= 6 && free(s)) return c.Cheap(s);
  for (int s : {SPADES, HEARTS})
    if (c.Len(s) >= 5 && free(s)) return c.Cheap(s);
  for (int s = SPADES; s >= CLUBS; --s)
    if (c.Unbid(s) && c.Len(s) >= 4 && free(s)) return c.Cheap(s);
  const TCall nt = CheapNT(c);
  if (nt == k1NT) return k1NT;
  // A combined minimum of 20 is enough for notrump at whatever level it now costs. Failing that,
  // my own 15 points carry it to 2NT and 19 to 3NT; anything less passes.
  const int partnership = c.m_combinedHcp.min;
  if (partnership >= 20 || (c.Hcp() >= 15 && nt <= k2NT)) return nt;
  if (partnership >= 23 || (c.Hcp() >= 19 && nt <= k3NT)) return nt;
  return PASS;
}
bool AlreadyBid2(C& c) {
  if (c.m_opener == c.m_me && IsBid(c.m_openingCall) && c.m_openingCall < k1NT) return true;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.MyMin(s) >= 4) return true;
  return false;
}

// ---- a second suit, a competitive double, a new suit -------------------------------------------

// The lowest and the highest suit of exactly five cards, -1 when there is none.
int LowestFive(const C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Len(s) == 5) return s;
  return -1;
}
int HighestFive(const C& c) {
  for (int s = SPADES; s >= CLUBS; --s)
    if (c.Len(s) == 5) return s;
  return -1;
}
// M, my bid suit: the lowest suit in which my calls showed three or more cards (-1: none).
int MySuit(const C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.MyMin(s) >= 3) return s;
  return -1;
}
bool LowBid(TCall x) { return x >= B(1, CLUBS) && x < k2NT; }

bool DorviSuitBid1(C& c) {
  const int lo = LowestFive(c), hi = HighestFive(c);
  if (lo < 0 || lo == hi) return false;
  for (int i = c.m_callCount % 4; i < c.m_callCount; i += 4)
    if (IsSuitBid(c.mCallAt(i)) && StrainOf(c.mCallAt(i)) == hi) return true;
  return false;
}
// Runs after a yes from DorviSuitBid1, which guarantees two five-card suits, so s is not -1 here.
bool DorviFiveFive(C& c) {
  const int s = LowestFive(c);
  if (!c.Unbid(s) || !c.IsBidCall(c.Cheap(s))) return false;
  if (c.Cheap(s) <= k2NT) return true;
  // Going past 2NT needs a recent low bid from an opponent. After my 1S, 2H on my left and two
  // passes, five clubs may be bid as 3C, because 2H lies below 2NT.
  return c.Cheap(s) <= k3NT && (LowBid(c.m_call1) || (c.m_call1 == PASS && LowBid(c.m_call3)));
}
TCall DorviFiveFiveBid(C& c) {
  const int s = LowestFive(c);
  return s < 0 ? PASS : c.Cheap(s);
}
bool DorviCheckDouble(C& c) {
  if (c.m_ourSideBidLast || !c.m_doubleAllowed) return false;
  int t = -1, longSuits = 0, suits = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (!c.m_opponentSuits[s]) continue;
    ++suits;
    if (c.LhoMin(s) >= 5 || c.RhoMin(s) >= 5) {
      ++longSuits;
      t = s;
    }
  }
  if (longSuits != 1 || suits != 1) return false;
  if (c.m_lastBid == k2NT || c.m_lastBid > B(3, SPADES)) return false;
  // Besides ruling out length in their suit, this keeps the index into kByLength within its four
  // entries.
  if (c.Len(t) >= 4) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && c.Len(s) < 3) return false;
  const int lm = c.m_longerMajor;
  if (c.ML() >= 7 || (c.ML() >= 6 && c.Hon(lm) >= 3 && c.SHcp(lm) >= 5)) return false;
  // Shortness in their suit lowers the points required, wasted honours there and a higher level
  // raise them. Over 2S with the king doubleton, 1 + 1 + 4 makes x 6 and the double needs 18; with
  // a void, -2 + 4 makes it 14.
  static constexpr int kByLength[] = {-2, -1, 1, 3};
  int x = kByLength[c.Len(t)];
  for (int card : {KING, QUEEN, JACK}) x += (c.Hold(t) & card) ? 1 : 0;
  const TCall last = c.m_lastBid;
  if (last == k1NT) x += 2;
  if (c.m_call4 == DOUBLE) x += 3;
  if (last == B(2, CLUBS) || last == B(2, DIAMONDS)) x += 2;
  if (last == B(2, HEARTS) || last == B(2, SPADES)) x += 4;
  if (last == B(3, CLUBS) || last == B(3, DIAMONDS)) x += 5;
  if (last == B(3, HEARTS) || last == B(3, SPADES)) x += 6;
  return c.Hcp() >= 12 + x;
}
bool DorviFiveFour(C& c) {
  if (c.LL() != 5 || c.Unbid(c.m_longestSuit)) return false;
  if (c.Hcp() <= c.m_myShownHcp.min + 1 || c.Tp() <= c.m_myShownTp.min + 1) return false;
  if (c.m_call3 == DOUBLE || c.m_call1 == DOUBLE || (c.m_call3 == k1NT && c.m_code4 == 1)) return false;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (!c.Unbid(s) || c.Len(s) != 4) continue;
    if (c.CheapBelow(s, k1NT)) return true;
    // A second suit that ranks below the first lets partner go back at the same level. A higher
    // one is a reverse and forces the return up a level, so it takes extra strength.
    if (c.CheapBelow(s, k2NT) && (s < c.m_longestSuit || HW(c) >= 17 || c.Tp() >= 19)) return true;
  }
  return false;
}
TCall DorviFiveFourBid(C& c) {
  int m = NOTRUMP, n = NOTRUMP;
  // Counting down and overwriting leaves the lowest suit that fits in both m and n.
  for (int s = SPADES; s >= CLUBS; --s) {
    if (!c.Unbid(s) && c.MyMin(s) >= 3) m = s;
    if (c.Unbid(s) && c.Len(s) == 4) n = s;
  }
  const TCall cb = c.Cheap(n);
  const bool strong = HW(c) >= 19 || c.Tp() >= 21;
  // A very strong hand jumps one level, as from 2C to 3C beside hearts. A reverse past 1NT is not
  // raised, since DorviFiveFour already asked extra strength for it.
  if (cb < k1NT || (cb < k2NT && n < m)) return strong ? cb + 16 : cb;
  return cb;
}
// The level that playing tricks give a new suit s beside my suit m.
int NewSuitLevel(const C& c, int m, int s) {
  // A new suit that ranks above mine is counted one level lower, because going back to my suit
  // then costs a level more. Above 4NT the bid drops a level if that is still legal: 5C becomes 4C
  // when the lowest legal bid is 3S.
  int k = c.TrickLevel() - (m < s ? 1 : 0);
  if (B(k, s) > k4NT && B(k - 1, s) >= c.m_lowestLegalBid) --k;
  return k;
}
bool QuorSuitBid1(C& c) {
  const int m = MySuit(c);
  if (m < 0) return false;
  for (int s = CLUBS; s <= SPADES; ++s) {
    // With six cards in my bid suit only a major is worth showing beside it, and with seven
    // nothing is.
    if (!c.Unbid(s) || c.Len(s) < 4 || !(c.Len(m) < 6 || (IsMajor(s) && c.Len(m) < 7))) continue;
    const int k = NewSuitLevel(c, m, s), level = LevelOf(c.Cheap(s));
    // The first suit that the playing tricks cannot carry ends the search with no; higher suits
    // are not tried after it.
    if (k < level) return false;
    if (level < 4) return true;
    if (level == 4 && c.Len(m) >= 5 && c.Len(s) >= 5) return true;
    if (level == 5 && ((c.Len(m) >= 6 && c.Len(s) >= 5) || (c.Len(m) >= 5 && c.Len(s) >= 6))) return true;
  }
  return false;
}
// Chooses the suit afresh, in another order than QuorSuitBid1, so level and legality are worked
// out again and the result can still be a pass.
TCall FourCard(C& c) {
  const int m = MySuit(c);
  int n = -1;
  // Five-card suits that can be bid without going up a level come first. When the lowest legal bid
  // is 2H, hearts and spades are tried before clubs and diamonds, which would cost the three
  // level.
  const int from = IsBid(c.m_lowestLegalBid) ? StrainOf(c.m_lowestLegalBid) : NOTRUMP;
  for (int s = from; s <= SPADES && n < 0; ++s)
    if (c.Unbid(s) && c.Len(s) >= 5) n = s;
  for (int s = CLUBS; s <= SPADES && n < 0; ++s)
    if (c.Unbid(s) && c.Len(s) >= 5) n = s;
  for (int s = SPADES; s >= CLUBS && n < 0; --s)
    if (c.Unbid(s) && c.Len(s) >= 4) n = s;
  if (n < 0 || m < 0) return PASS;
  int k = c.TrickLevel() - (m < n ? 1 : 0);
  if (k < 0) return PASS;
  if (B(k, n) > k4NT && B(k - 1, n) >= c.m_lowestLegalBid) --k;
  const int lm = c.Len(m), ln = c.Len(n);
  // Shape limits the level: five needs 6-5, four needs 5-5, and other hands stop at three.
  if (k > 3) k = std::min(k, (lm >= 6 && ln >= 5) || (lm >= 5 && ln >= 6) ? 5 : lm >= 5 && ln >= 5 ? 4 : 3);
  // A jump must be earned by shape and points together. With 5-4 and 16 points the sum is 0 + 16,
  // below 17, and the bid comes down a level; 5-5 with the same points reaches 17 and keeps it.
  if (B(k, n) != c.Cheap(n) && lm + ln - 9 + c.Hcp() < 17) --k;
  return B(k, n) < c.m_lowestLegalBid ? PASS : B(k, n);
}
bool SuitBid2(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Len(s) >= 6 && !c.m_opponentSuits[s]) return true;
  return false;
}

// ---- the six-card branch -----------------------------------------------------------------------

TCall Longest(const C& c) { return c.Cheap(c.m_longestSuit); }
int Lv(const C& c) { return LevelOf(Longest(c)); }
// Only unequal vulnerability counts: 1 when we alone are vulnerable, -1 when they alone are.
int VulAdjustment(const C& c) {
  if (c.m_weVulnerable != c.m_theyVulnerable) return c.m_weVulnerable ? 1 : -1;
  return 0;
}
// Partner and the right-hand opponent have passed the bid on my left, so my pass would end the
// auction. The bid must be 2S or lower and my longest suit not one of theirs.
bool QuietPassOutSeat(const C& c) {
  const int l = c.m_longestSuit;
  return c.m_call1 == PASS && c.m_call2 == PASS && c.m_call3 != DOUBLE && c.m_call3 != REDOUBLE &&
         IsBid(c.m_lastBid) && c.m_lastBid <= B(2, SPADES) && l != StrainOf(c.m_lastBid) && !c.m_opponentSuits[l];
}

bool SoloSixCardNewBranch(C& c) { return !c.m_ourSideBidLast && c.m_lastBid > B(4, DIAMONDS); }
TCall SoloSixCardNewBranchSacrifice(C& c) {
  const int l = c.m_longestSuit, v = Lv(c), a = VulAdjustment(c);
  const TCall cb = Longest(c);
  // For a cheapest bid at the five level the bar is 14 at equal vulnerability, 12 when they alone
  // are vulnerable and 16 when we are. A strong enough suit gets in regardless.
  if (c.Pt() >= 2 * (v + 2 + a) || c.SPt(l) >= 8) {
    Candidates k;
    k.Add(c.m_lastBid, c.m_likelyDeclarer, -1);
    k.Add(c.m_lastBid, c.m_likelyDeclarer, 1);
    if (c.IsBidCall(cb))
      for (TCall bid = cb; bid <= B(7, l); bid += 16) k.Add(bid, Declarer(c, l), 0);
    const TCall judged = k.Judge(c);
    // The judge may prefer to double them, but this leaf turns that into a pass.
    if (judged == DOUBLE) return PASS;
    if (judged != NO_CALL) return judged;
  }
  // Without a verdict the bar is one level stricter, 16 in place of 14 at the five level. A hand
  // that failed the first test fails here too.
  return c.Pt() >= 2 * (v + 3 + a) ? cb : PASS;
}
// Finds a hand that passed when it could have overcalled. With five calls made, m_call5 is the
// opening on my right and m_call4 my pass straight after it. Such a hand acts again only in the
// quiet pass-out seat.
bool SoloSixCardNewBranch2(C& c) {
  return c.m_call4 == PASS && (c.m_callCount >= 7 || (c.m_callCount >= 5 && c.m_call5 == c.m_openingCall));
}
bool SoloSixCardNewBranchFailedToOvercall(C& c) { return QuietPassOutSeat(c); }
TCall SoloSixCardNewBranchFailedToOvercallPassout(C& c) {
  Candidates k;
  k.Add(c.m_lastBid, c.m_likelyDeclarer, -1);
  k.Add(Longest(c), c.m_me, 0);
  const TCall judged = k.Judge(c);
  if (judged != NO_CALL) return judged;
  // If the judge is silent, bidding needs 8 points and either a seven-card suit or two honours in
  // a shorter one.
  if (c.Hcp() < 8 || (c.LL() < 7 && c.Hon(c.m_longestSuit) < 2)) return PASS;
  return Longest(c);
}
// When an opponent's latest call was 1NT, strength alone is not enough: suit points plus length
// must reach 15, as with A-K-Q in a six-card suit, 9 + 6.
bool SoloSixCardNewBranch3(C& c) {
  const int l = c.m_longestSuit;
  const bool strong = c.Pt() >= 16 || (c.Hcp() >= 18 && c.SHcp(l) >= 5);
  const bool noNotrump = c.m_call1 != k1NT && c.m_call3 != k1NT;
  return strong && (noNotrump || c.SHcp(l) + c.Len(l) >= 15);
}
TCall SoloSixCardNewBranchStrong(C& c) {
  const int l = c.m_longestSuit;
  const TCall cb = Longest(c);
  if (cb + 16 < k3NT) return cb + 16;
  if (IsMajor(l)) return B(4, l);
  // Only a minor gets this far. The judge weighs defending, the cheapest bid and five of the
  // minor, and 3NT as well when every suit of theirs has a Stop value of at least 2.
  Candidates k;
  k.Add(c.m_lastBid, c.m_likelyDeclarer, -1);
  k.Add(cb, c.m_me, 0);
  k.Add(B(5, l), c.m_me, 0);
  bool stopped = true;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_opponentSuits[s] && c.Stop(s) < 2) stopped = false;
  if (stopped) k.Add(k3NT, c.m_me, 0);
  const TCall judged = k.Judge(c);
  if (judged != NO_CALL) return judged;
  // Under 16 here means the hand came in on its 18 points. It jumps from 3C to 4C, but from 4C it
  // stays, since 5C would pass 4H.
  if (c.Pt() < 16) return cb + 16 < k4H ? cb + 16 : cb;
  return B(5, l);
}
// The test does the work of its leaf: the judge's answer is kept in m_balancingCall and the yes
// row merely returns it. NO_CALL sends the hand on to the competitive rows.
bool SoloSixCardNewBranch4(C& c) {
  if (!QuietPassOutSeat(c)) return false;
  Candidates k;
  k.Add(c.m_lastBid, c.m_likelyDeclarer, -1);
  k.Add(c.m_lastBid, c.m_likelyDeclarer, 1);
  k.Add(Longest(c), c.m_me, 0);
  const TCall judged = k.Judge(c);
  c.m_balancingCall = judged == DOUBLE ? PASS : judged;
  return judged != NO_CALL;
}
TCall SoloSixCardNewBranchSimulateBalancing(C& c) { return c.m_balancingCall; }
bool SoloSixCardNewBranch5(C& c) { return Longest(c) < k2NT; }

// My longest suit that no opponent has shown (among equally long ones the higher), -1 when none.
int CompetingSuit(const C& c) {
  // Counting down from spades and replacing only on greater length leaves the higher of two
  // equally long suits.
  int s = -1;
  for (int x = SPADES; x >= CLUBS; --x)
    if (!c.m_opponentSuits[x] && (s < 0 || c.Len(x) > c.Len(s))) s = x;
  return s;
}
struct Competing {
  int s, m, h, hcp, w, o;
  bool noNotrump;
};
// Needs a suit to exist, because s is used at once to look up lengths and honours; both callers
// rule out -1 first.
Competing CompetingFacts(const C& c) {
  const int s = CompetingSuit(c);
  return {s,
          c.MyMin(s),
          c.Hon(s),
          c.SHcp(s),
          c.m_weVulnerable ? 1 : 0,
          c.mShownHand(c.m_lho).m_TP.min + c.mShownHand(c.m_rho).m_TP.min,
          c.m_call1 != k1NT && c.m_call3 != k1NT};
}
// The first rule that fits wins. The early ones bid at the two level even when the one level is
// open; the cheapest bid comes only after them, at the one level with 10 or as a last resort with
// 17 and a fair suit.
TCall SoloSixCardNewBranchLowLevel(C& c) {
  if (CompetingSuit(c) < 0) return PASS;
  const Competing k = CompetingFacts(c);
  const int t = c.Tp();
  const bool quiet = c.m_call1 == PASS && c.m_call2 == PASS && c.m_call3 != DOUBLE && c.m_call3 != REDOUBLE;
  if (k.m < 5 && k.noNotrump && (k.h >= 3 || k.hcp >= 5)) return B(2, k.s);
  if (k.m == 0 && t >= 11 && k.h >= 2 && k.hcp >= 3) return B(2, k.s);
  if (c.Pt() >= k.w + 11 && (k.h >= 3 || k.hcp >= 6)) return B(2, k.s);
  if (quiet && k.m < 6 && t >= 11 && k.h >= 2 && k.hcp >= 3 && k.noNotrump) return B(2, k.s);
  if (k.noNotrump && t >= 11 && k.h >= 3 && k.hcp >= 7 && k.o < 21) return B(2, k.s);
  if (c.CheapBelow(k.s, k1NT) && t >= 10) return B(1, k.s);
  if (t < 17 || k.h < 2 || k.hcp < 3) return PASS;
  return c.Cheap(k.s);
}
TCall SoloSixCardNewBranch6(C& c) {
  if (IsNotrumpBid(c.m_lastBid) || CompetingSuit(c) < 0) return PASS;
  const Competing k = CompetingFacts(c);
  const int t = c.Tp(), p = c.Pt();
  if (LevelOf(c.Cheap(k.s)) == 3) {
    if (p >= k.w + 12 && (k.h >= 3 || k.hcp >= 6)) return B(3, k.s);
    // Two opponents who have shown 21 or more between them stop everything but the
    // playing-strength rule just above.
    if (k.o >= 21) return PASS;
    if (k.m < 5 && (k.h >= 3 || k.hcp >= 5) && t >= 13 && c.Hcp() >= 10) return B(3, k.s);
    if (k.o < 10 && c.m_call1 == PASS && c.m_call2 == PASS && c.m_call3 != DOUBLE && c.m_call3 != REDOUBLE &&
        t >= c.m_myShownTp.min + 2 && k.m < 5 && k.h >= 2 && k.hcp >= 2)
      return B(3, k.s);
    if (t < 17 || k.h < 2 || k.hcp < 3) return PASS;
    return B(3, k.s);
  }
  // Past the three level only playing strength in a good suit will do: 14 when not vulnerable, 15
  // when vulnerable.
  if (p < k.w + 14 || (k.h < 3 && k.hcp < 6)) return PASS;
  return B(4, k.s);
}

// ---- the pass-out seat after I have bid --------------------------------------------------------

bool DorviPassoutCheck(C& c) { return c.m_call2 == PASS && c.m_call1 == PASS && !c.m_ourSideBidLast; }
// Notrump still being available at 2NT or lower means the auction is no higher than the two level;
// anything higher goes to DoubleOrPass.
bool DorviPassout(C& c) { return c.IsBidCall(CheapNT(c)) && CheapNT(c) <= k2NT; }
TCall DorviPassoutTwoLevel(C& c) {
  const int l = c.m_longestSuit, n = c.LL();
  const TCall lho = c.m_call3;
  // A six-card suit is bid again only while my calls have promised fewer than six cards in it.
  if (n >= 6 && c.MyMin(l) < 6) return c.Cheap(l);
  if (n == 5) {
    if (c.Unbid(l)) return c.Cheap(l);
    int four = -1;
    for (int s = SPADES; s >= CLUBS; --s)
      if (c.Unbid(s) && c.Len(s) == 4) four = s;
    if (four < 0) return PASS;
    if (c.CheapBelow(four, k1NT)) return c.Cheap(four);
    if (four < l && c.CheapBelow(four, k2NT)) {
      if (IsNotrumpBid(lho) && c.m_code4 == 1) return c.SL() < 2 ? c.Cheap(four) : PASS;
      return c.Cheap(four);
    }
    if (IsSuitBid(lho)) {
      const int t = StrainOf(lho);
      // Suits count from 0 to 3 and add up to 6, so taking away three of them leaves the fourth.
      // With hearts long, four spades and 2C on my left, 6 - 2 - 0 - 3 gives diamonds. The clamp
      // keeps the index valid when their suit is also my longest.
      const int x = std::clamp(6 - l - t - four, 0, 3);
      if (c.Len(t) <= 1 && c.Unbid(x)) return DOUBLE;
    }
    return PASS;
  }
  if (n == 4) {
    if (IsNotrumpBid(lho) || !IsBid(lho) || c.Len(StrainOf(lho)) >= 3) return PASS;
    const int unbid = c.UnbidCount();
    if (unbid != 2 && unbid != 3) return PASS;
    // A double asks partner to choose, so every unbid suit needs support: four cards each when two
    // are left, three each when three are.
    const int need = unbid == 2 ? 4 : 3;
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.Unbid(s) && c.Len(s) < need) return PASS;
    return DOUBLE;
  }
  return PASS;
}
// The one suit my first suit bid showed, -1 when none did.
int MyFirstSuit(const C& c) {
  for (int i = c.m_callCount % 4; i < c.m_callCount; i += 4) {
    if (!IsBid(c.mCallAt(i))) continue;
    const int s = (*c.m_meanings)[i].mGetOnlyShownStrain();
    // A bid that shows no single suit is passed over and my next one is tried.
    if (s >= CLUBS && s <= SPADES) return s;
  }
  return -1;
}
bool DoubleOrPass(C& c) {
  const TCall last = c.m_lastBid;
  if (!IsBid(last) || last >= B(3, HEARTS) || IsNotrumpBid(last)) return false;
  if (c.Tp() <= c.m_myShownTp.min + 2 || c.Len(StrainOf(last)) >= 2) return false;
  const int unbid = c.UnbidCount(), ls = StrainOf(last);
  if (unbid == 3) {
    if (ls == CLUBS) {
      for (int s = CLUBS; s <= SPADES; ++s)
        if (c.Unbid(s) && c.Len(s) < 3) return false;
      return true;
    }
    return ls == DIAMONDS && c.Len(SPADES) >= 4 && c.Len(HEARTS) >= 4;
  }
  if (unbid != 2) return false;
  const int u = MyFirstSuit(c);
  if (u < 0) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && c.Len(s) < 3) return false;
  // My suit must not rank below theirs, so that partner can return to it at the same level: over
  // 3D, spades can still be bid as 3S.
  return u >= ls;
}

// clang-format off
const ChartNode<C> kLaterNodes[] = {
  // name                                          kind       test / leaf                                   yes                                             no
  // After a call of my own
  {"AlreadyBid0",                                  kDecision, AlreadyBid0,                                  "AlreadyBid2C",                                 "AlreadyBid0Old"},
  {"AlreadyBid2C",                                 kLeaf,     AlreadyBid2C},
  {"AlreadyBid0Old",                               kDecision, AlreadyBid0Old,                               "Pass",                                         "DorviAlreadyBid1"},
  {"DorviAlreadyBid1",                             kDecision, DorviAlreadyBid1,                             "Pass",                                         "AlreadyBid1"},
  {"AlreadyBid1",                                  kDecision, AlreadyBid1,                                  "QuorNotrump",                                  "QuorAlreadyBid2"},
  {"QuorNotrump",                                  kLeaf,     QuorNotrump},
  {"QuorAlreadyBid2",                              kDecision, QuorAlreadyBid2,                              "QuorDesperate",                                "AlreadyBid2"},
  {"QuorDesperate",                                kLeaf,     QuorDesperate},
  {"AlreadyBid2",                                  kDecision, AlreadyBid2,                                  "DorviSuitBid1",                                "SuitBid2"},
  // A second suit, a competitive double, a new suit
  {"DorviSuitBid1",                                kDecision, DorviSuitBid1,                                "DorviFiveFive",                                "DorviCheckDouble"},
  {"DorviFiveFive",                                kDecision, DorviFiveFive,                                "DorviFiveFiveBid",                             "QuorSuitBid1"},
  {"DorviFiveFiveBid",                             kLeaf,     DorviFiveFiveBid},
  {"DorviCheckDouble",                             kDecision, DorviCheckDouble,                             "Dbl",                                          "DorviFiveFour"},
  {"DorviFiveFour",                                kDecision, DorviFiveFour,                                "DorviFiveFourBid",                             "QuorSuitBid1"},
  {"DorviFiveFourBid",                             kLeaf,     DorviFiveFourBid},
  {"QuorSuitBid1",                                 kDecision, QuorSuitBid1,                                 "FourCard",                                     "SuitBid2"},
  {"FourCard",                                     kLeaf,     FourCard},
  {"SuitBid2",                                     kDecision, SuitBid2,                                     "SoloSixCardNewBranch",                         "DorviPassoutCheck"},
  // The six-card branch
  {"SoloSixCardNewBranch",                         kDecision, SoloSixCardNewBranch,                         "SoloSixCardNewBranchSacrifice",                "SoloSixCardNewBranch2"},
  {"SoloSixCardNewBranchSacrifice",                kLeaf,     SoloSixCardNewBranchSacrifice},
  {"SoloSixCardNewBranch2",                        kDecision, SoloSixCardNewBranch2,                        "SoloSixCardNewBranchFailedToOvercall",         "SoloSixCardNewBranch3"},
  {"SoloSixCardNewBranchFailedToOvercall",         kDecision, SoloSixCardNewBranchFailedToOvercall,         "SoloSixCardNewBranchFailedToOvercallPassout",  "Pass"},
  {"SoloSixCardNewBranchFailedToOvercallPassout",  kLeaf,     SoloSixCardNewBranchFailedToOvercallPassout},
  {"SoloSixCardNewBranch3",                        kDecision, SoloSixCardNewBranch3,                        "SoloSixCardNewBranchStrong",                   "SoloSixCardNewBranch4"},
  {"SoloSixCardNewBranchStrong",                   kLeaf,     SoloSixCardNewBranchStrong},
  {"SoloSixCardNewBranch4",                        kDecision, SoloSixCardNewBranch4,                        "SoloSixCardNewBranchSimulateBalancing",        "SoloSixCardNewBranch5"},
  {"SoloSixCardNewBranchSimulateBalancing",        kLeaf,     SoloSixCardNewBranchSimulateBalancing},
  {"SoloSixCardNewBranch5",                        kDecision, SoloSixCardNewBranch5,                        "SoloSixCardNewBranchLowLevel",                 "SoloSixCardNewBranch6"},
  {"SoloSixCardNewBranchLowLevel",                 kLeaf,     SoloSixCardNewBranchLowLevel},
  {"SoloSixCardNewBranch6",                        kLeaf,     SoloSixCardNewBranch6},
  // The pass-out seat after I have bid
  {"DorviPassoutCheck",                            kDecision, DorviPassoutCheck,                            "DorviPassout",                                 "Pass"},
  {"DorviPassout",                                 kDecision, DorviPassout,                                 "DorviPassoutTwoLevel",                         "DoubleOrPass"},
  {"DorviPassoutTwoLevel",                         kLeaf,     DorviPassoutTwoLevel},
  {"DoubleOrPass",                                 kDecision, DoubleOrPass,                                 "Double",                                       "Pass"},
};
// clang-format on

}  // namespace

// The span looks into a constant array of static lifetime, so it stays valid after the call. Rows
// are linked by name, so renaming one means changing every yes and no entry that mentions it.
std::span<const ChartNode<SoloCompute>> SoloLaterRows() { return kLaterNodes; }
