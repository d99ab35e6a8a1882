// The decision tree of the player whose partner has just made a take-out double: the answers
// after RHO's redouble, the penalty pass, Lebensohl over a doubled weak two, the Forum D and the
// standard answers after RHO's pass, the answers after RHO's bid, the doubled notrump, and the
// three-suited double answered by strength bands with and without interference.

#include <algorithm>

#include "flowcharts/competitive/DblRespContext.h"

using namespace competitive;

// Recognises an auction such as 1C, pass, 1H, double, redouble, where opener's redouble may show
// support for responder's major. The opening must lie exactly five calls back, which makes RHO the
// opener.
bool DblRespContext::SupportRedoubleShape() const {
  if (!Theirs().mSupportDoublesIsOn() || m_callCount < 5 || m_call5 != m_openingCall) return false;
  const TCall o = m_openingCall;
  if (o != B(1, CLUBS) && o != B(1, DIAMONDS)) return false;
  if (o == B(1, CLUBS) && Theirs().mBiddingSystemIsPrecision()) return false;
  if (m_call3 != B(1, HEARTS) && m_call3 != B(1, SPADES)) return false;
  // The last word belongs to RHO's interpreted hand: it must already promise some length in the
  // major that LHO bid.
  return mShownHand(m_rho).m_Length[StrainOf(m_call3)].min > 0;
}

// DblRespInterpret and the tree both ask this question, so the choice of a Lebensohl bid and its
// reading stay in step. The double must sit directly over the opening, and a Flannery 2D is
// excluded.
bool DblRespContext::LebensohlOverWeakTwo() const {
  const TCall o = m_openingCall;
  return Ours().mLebensohlResponsesToWeakTwoDoubledIsOn() && Theirs().mTwoLevelOpeningsIsWeakTwos() && m_call3 == o &&
         o >= B(2, DIAMONDS) && o <= B(2, SPADES) &&
         !(o == B(2, DIAMONDS) && Theirs().mArtificialTwoLevelOpeningsIsFlanneryConvention());
}

namespace {

using C = DblRespCompute;

int Os(const C& c) { return c.m_openingStrain; }
TCall L(const C& c) { return c.m_lowestLegalBid; }
bool UnbidWith(const C& c, int s, int n) { return c.Unbid(s) && c.Len(s) >= n; }
bool UnbidMajorWith(const C& c, int n) { return UnbidWith(c, HEARTS, n) || UnbidWith(c, SPADES, n); }
bool UnbidMinorWith(const C& c, int n) { return UnbidWith(c, CLUBS, n) || UnbidWith(c, DIAMONDS, n); }
// The largest length of an unbid suit (0 when every suit has been bid).
int LongestUnbid(const C& c) {
  int m = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s)) m = std::max(m, c.Len(s));
  return m;
}
// A major or minor other than the opener's with at least n cards.
bool OtherMajorWith(const C& c, int n) {
  // Only the opener's strain is excluded, so unlike UnbidMajorWith this also counts a major that
  // another player has bid.
  for (int s = HEARTS; s <= SPADES; ++s)
    if (s != Os(c) && c.Len(s) >= n) return true;
  return false;
}
bool OtherMinorWith(const C& c, int n) {
  for (int s = CLUBS; s <= DIAMONDS; ++s)
    if (s != Os(c) && c.Len(s) >= n) return true;
  return false;
}

// ---- root, redoubles and passes ---------------------------------------------------------------

bool RealRedouble(C& c) { return c.m_call1 == REDOUBLE && !c.RedoubleIsAPass(); }
bool SuitOpening(C& c) { return Os(c) != NOTRUMP; }
bool RhoBid(C& c) { return c.m_call1 >= B(1, CLUBS); }
// Leaving partner's double in: the last bid is the opponents' contract.
bool PenaltyPass(C& c) {
  // The tests loosen as the doubled contract gets higher. Both the general tree and the
  // three-suited tree use this node.
  const TCall b = c.m_lastBid;
  const int t = StrainOf(b), level = LevelOf(b);
  // From four clubs up the double is left in unless there is a five-card unbid major to bid;
  // length in their suit is not examined.
  if (b >= B(4, CLUBS)) return !UnbidMajorWith(c, 5);
  // Against notrump, 10 high-card points are needed and no five-card suit to run to.
  if (t == NOTRUMP) return c.Hcp() >= 10 && c.LL() < 5;
  if (c.Len(t) < 5) return false;
  // Five cards in their suit are already certain here, and at the three level they suffice without
  // any point count.
  if (level >= 3) return true;
  if (c.Len(t) >= 6) return true;
  // At the two level five cards with two honours and 6 high-card points are enough, even with
  // another suit to bid.
  if (level >= 2 && c.Hon(t) >= 2 && c.Hcp() >= 6) return true;
  // With a five-card trump holding that passed none of the tests above, a playable suit takes
  // priority over defending; without one, good trumps and 8 high-card points are still required.
  if (UnbidMinorWith(c, 5) || UnbidMajorWith(c, 4)) return false;
  return c.SHcp(t) > 2 && c.Hon(t) >= 2 && c.Hcp() >= 8;
}
bool Lebensohl(C& c) { return c.LebensohlOverWeakTwo(); }
bool ForumD(C& c) { return c.ForumD(); }
bool EightHcp(C& c) { return c.Hcp() >= 8; }
bool ElevenHcp(C& c) { return c.Hcp() > 10; }
// The limit depends on partner's shown minimum: below 12, up to 12 total points is weak; from 12
// on, only up to 9. GeneralAnswer reads the cheap suit answer with the same limits.
bool WeakAnswer(C& c) { return c.Tp() < (c.m_partnerTp.min < 12 ? 13 : 10); }
bool GameValues(C& c) { return c.Tp() >= 13; }
// A no does not end the search: the tree goes on to the major jump and then to notrump or a minor.
bool CueBidIsLow(C& c) {
  bool longSuit = false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (UnbidWith(c, s, 6)) longSuit = true;
  bool shortMajor = false;
  for (int s = HEARTS; s <= SPADES; ++s)
    if (c.Unbid(s) && c.Len(s) < 4) shortMajor = true;
  // Without a six-card unbid suit, any unbid major shorter than four cards rules the cue-bid out,
  // as partner may well answer in that major.
  if (!longSuit && shortMajor) return false;
  // The cue-bid must leave room, so 3H is the highest one accepted.
  return c.Cheap(Os(c)) <= B(3, HEARTS);
}
bool FourCardUnbidMajor(C& c) { return UnbidMajorWith(c, 4); }
bool FiveCardUnbidSuit(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (UnbidWith(c, s, 5)) return true;
  return false;
}

TCall CueBid(C& c) { return c.Cheap(Os(c)); }
TCall ForumDWeak(C& c) {
  // Reached with at most 7 high-card points, so each choice below is a cheapest bid.
  const TCall h = c.Cheap(HEARTS), s = c.Cheap(SPADES);
  if (UnbidMajorWith(c, 4)) {
    const int lh = c.Len(HEARTS), ls = c.Len(SPADES);
    if (!c.Unbid(SPADES)) return h;
    if (!c.Unbid(HEARTS)) return s;
    if (ls > lh) return s;
    if (lh > ls) return h;
    // On equal length at the same level, spades must be better by more than two points: 5 against
    // 2 picks spades, 4 against 2 picks hearts. If the levels differ, the longest-suit rule below
    // decides.
    if (LevelOf(h) == LevelOf(s)) return c.SHcp(SPADES) > c.SHcp(HEARTS) + 2 ? s : h;
  }
  if (c.LL() >= 4 && c.Unbid(c.m_longestSuit)) return c.Cheap(c.m_longestSuit);
  const int m = LongestUnbid(c);
  const int from = StrainOf(L(c));
  // This is for hands whose longest suit has been bid. Majors at or above the lowest legal strain
  // come first because they can be bid without going up a level.
  for (int x = std::max(from, int(HEARTS)); x <= SPADES; ++x)
    if (c.Unbid(x) && c.Len(x) == m) return c.Cheap(x);
  // The remaining unbid suits of that length follow, majors still ahead of minors.
  for (int x : {HEARTS, SPADES, CLUBS, DIAMONDS})
    if (c.Unbid(x) && c.Len(x) == m) return c.Cheap(x);
  return PASS;
}
bool BothMajorsUnbidWith(const C& c, int n) { return UnbidWith(c, HEARTS, n) && UnbidWith(c, SPADES, n); }
TCall ForumDStrong(C& c) {
  const int os = Os(c);
  // Five cards in both majors over a minor opening are shown at once by bidding four of that
  // minor, so neither major has to be picked here.
  if (BothMajorsUnbidWith(c, 5) && IsMinor(os)) return B(4, os);
  if (UnbidWith(c, HEARTS, 5) && c.Len(HEARTS) >= c.Len(SPADES)) return B(4, HEARTS);
  if (UnbidWith(c, SPADES, 5) && c.Len(SPADES) >= c.Len(HEARTS)) return B(4, SPADES);
  const bool noMajor = c.Unbid(HEARTS) && c.Unbid(SPADES) && c.Len(HEARTS) < 4 && c.Len(SPADES) < 4;
  if (noMajor && c.Stop(os) >= 2) {
    // With 11 or 12 points 2NT is used only if 1NT was available, which makes it a jump. If
    // notrump already starts at the two level, the same hand bids 3NT.
    if (c.Cheap(NOTRUMP) == B(1, NOTRUMP) && c.Hcp() <= 12) return B(2, NOTRUMP);
    if (c.Hcp() <= 14) return B(3, NOTRUMP);
  }
  // The cue-bid takes what is left: four-card majors, hands without a sufficient stopper, and
  // notrump hands above 14 points.
  return c.Cheap(os);
}
TCall ForumDInvitational(C& c) {
  // Reached with 8 to 10 high-card points. Order carries meaning: six-card majors go to game
  // before the five-card and four-card rules can see them.
  const int os = Os(c), h = c.Len(HEARTS), s = c.Len(SPADES);
  if (BothMajorsUnbidWith(c, 5) && IsMinor(os)) return B(4, os);
  if (UnbidWith(c, HEARTS, 6)) return B(4, HEARTS);
  if (UnbidWith(c, SPADES, 6)) return B(4, SPADES);
  // With four cards in each major over a minor the hand cue-bids and does not guess between them.
  if (s == 4 && h == 4 && c.Unbid(HEARTS) && c.Unbid(SPADES) && IsMinor(os)) return c.Cheap(os);
  if (UnbidWith(c, HEARTS, 5) && (h > s || !c.Unbid(SPADES)))
    return c.Cheap(HEARTS) == B(1, HEARTS) ? B(3, HEARTS) : B(4, HEARTS);
  if (UnbidWith(c, SPADES, 5) && (s > h || !c.Unbid(HEARTS)))
    return c.Cheap(SPADES) == B(1, SPADES) ? B(3, SPADES) : B(4, SPADES);
  if (c.Unbid(HEARTS) && h == 4 && (h > s || !c.Unbid(SPADES)))
    return c.Cheap(HEARTS) <= B(2, HEARTS) ? c.Cheap(HEARTS) + 16 : B(4, HEARTS);
  if (c.Unbid(SPADES) && s == 4 && (s >= h || !c.Unbid(HEARTS)))
    return c.Cheap(SPADES) <= B(2, SPADES) ? c.Cheap(SPADES) + 16 : B(4, SPADES);
  if (c.LL() >= 5 && c.Unbid(c.m_longestSuit)) return c.Cheap(c.m_longestSuit) + 16;
  if (c.Stop(os) >= 2) return c.Cheap(NOTRUMP);
  return c.Cheap(os);
}
// A four-card major to answer in, hearts when the spade bid would be no cheaper; NO_CALL when
// neither.
TCall FourCardMajorAnswer(const C& c) {
  const int lh = c.Len(HEARTS), ls = c.Len(SPADES);
  // Hearts must be legal at the level spades would need. After 1C the cheapest spade bid is 1S,
  // and 1H is legal, so equal length picks hearts. With longer spades that have already been bid,
  // neither return applies and the caller searches by length.
  if (c.Unbid(HEARTS) && B(LevelOf(c.Cheap(SPADES)), HEARTS) >= L(c) && lh >= 4 && lh >= ls) return c.Cheap(HEARTS);
  if (UnbidWith(c, SPADES, 4)) return c.Cheap(SPADES);
  return NO_CALL;
}
// Looks from strain `from` up to `to` for an unbid suit of length m: a major's cheapest bid is
// returned at once; the first such minor is kept in `minor` (5 while none). NO_CALL otherwise.
TCall UnbidMajorOfLength(const C& c, int m, int from, int to, int& minor) {
  for (int s = from; s <= to; ++s) {
    if (!c.Unbid(s) || c.Len(s) != m) continue;
    if (IsMajor(s)) return c.Cheap(s);
    // Keeps only the first minor met. The value 5 lies past notrump, so it cannot collide with a
    // real strain, and callers must initialise the reference to it.
    if (minor == 5) minor = s;
  }
  return NO_CALL;
}
// The cheapest answer in my longest unbid suit, majors first (partner's double asked for one).
TCall WeakHand(C& c) {
  if (const TCall major = FourCardMajorAnswer(c); major != NO_CALL) return major;
  const int m = LongestUnbid(c), from = StrainOf(L(c));
  // A lowest legal bid in notrump leaves no suit on the present level, so the two-part search
  // further down does not apply.
  if (from == NOTRUMP) {
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.Len(s) == m) return c.Cheap(s);
    return PASS;
  }
  int minor = 5;
  // The first search covers strains that can still be bid on the present level. After 1D the
  // lowest bid is 1H, so hearts and spades are tried here and clubs and diamonds only in the
  // second search.
  if (const TCall major = UnbidMajorOfLength(c, m, from, SPADES, minor); major != NO_CALL) return major;
  if (minor != 5) return c.Cheap(minor);
  if (const TCall major = UnbidMajorOfLength(c, m, CLUBS, from - 1, minor); major != NO_CALL) return major;
  if (minor == 5) return PASS;
  // The suit found would have to go up a level, so 1NT is preferred with a stopper and 7 high-card
  // points, if it is still legal.
  if (c.Stop(Os(c)) >= 2 && c.Hcp() >= 7 && L(c) <= B(1, NOTRUMP)) return B(1, NOTRUMP);
  return c.Cheap(minor);
}
// Hearts or spades to jump in: the unbid one, else the longer, hearts on equal length.
int MajorToBid(const C& c) {
  if (!c.Unbid(SPADES)) return HEARTS;
  if (!c.Unbid(HEARTS)) return SPADES;
  return c.Len(SPADES) > c.Len(HEARTS) ? SPADES : HEARTS;
}
TCall MajorJump(C& c) {
  const TCall cheap = c.Cheap(MajorToBid(c));
  // Jumps while the result stays within game: 1S becomes 2S and 3H becomes 4H. From 4H the jump
  // would pass 4S, so the plain bid is made, and above 4S the hand passes.
  if (cheap + 16 <= B(4, SPADES)) return cheap + 16;
  if (cheap <= B(4, SPADES)) return cheap;
  return PASS;
}
TCall NotrumpOrMinor(C& c) {
  const int os = Os(c);
  // Four cards in the opener's suit count as well as a real stopper for the low notrump bids; the
  // 3NT test further down insists on the stopper.
  if (c.Len(os) >= 4 || c.Stop(os) >= 2) {
    if (c.Hcp() >= 11 && L(c) <= B(2, NOTRUMP)) return B(2, NOTRUMP);
    if (L(c) <= B(1, NOTRUMP)) return B(1, NOTRUMP);
  }
  if (c.Cheap(NOTRUMP) == B(3, NOTRUMP) && c.Stop(os) >= 2 && c.Hcp() >= 10) return B(3, NOTRUMP);
  TCall b;
  // The starting point is a minor jump: 2D over 1C and 3C over 1D. Over a major the longer minor
  // is bid at the three level, clubs on equal length.
  if (os == CLUBS)
    b = B(2, DIAMONDS);
  else if (os == DIAMONDS)
    b = B(3, CLUBS);
  else
    b = c.Len(DIAMONDS) > c.Len(CLUBS) ? B(3, DIAMONDS) : B(3, CLUBS);
  while (b < L(c) && LevelOf(b) <= 6) b += 16;
  // A six-card suit is pushed until it lies more than one level above the lowest legal bid. After
  // 1C, 2D is exactly 16 above 1D, so it becomes 3D.
  if (c.Len(StrainOf(b)) >= 6) {
    while (b - L(c) <= 16 && LevelOf(b) <= 6) b += 16;
    return b;
  }
  if (b >= L(c)) return b;
  const TCall cheap = c.Cheap(StrainOf(b));
  return cheap <= B(6, NOTRUMP) ? cheap : PASS;
}
TCall RedoubledForumD(C& c) {
  // The jumps for extra length must be tried before the cheapest bids, because DblRespInterpret
  // reads the cheapest bid as exactly four cards in a major or five in a minor.
  for (int s : {SPADES, HEARTS})
    if (UnbidWith(c, s, 5)) return c.Cheap(s) + 16;
  for (int s : {DIAMONDS, CLUBS})
    if (UnbidWith(c, s, 6)) return c.Cheap(s) + 16;
  const TCall h = c.Cheap(HEARTS), s = c.Cheap(SPADES);
  // With both majors, hearts are bid if they cost no extra level; otherwise spades are the cheaper
  // call. The minors below follow the same rule with clubs and diamonds.
  if (BothMajorsUnbidWith(c, 4)) return LevelOf(h) == LevelOf(s) ? h : s;
  if (UnbidWith(c, HEARTS, 4)) return h;
  if (UnbidWith(c, SPADES, 4)) return s;
  const TCall cl = c.Cheap(CLUBS), d = c.Cheap(DIAMONDS);
  if (UnbidWith(c, CLUBS, 5) && UnbidWith(c, DIAMONDS, 5)) return LevelOf(cl) == LevelOf(d) ? cl : d;
  if (UnbidWith(c, CLUBS, 5)) return cl;
  if (UnbidWith(c, DIAMONDS, 5)) return d;
  return PASS;
}
TCall Redoubled(C& c) {
  int s = c.m_longestSuit;
  // If the longest suit has been bid, the longest unbid one replaces it. The search starts from
  // the highest unbid suit and replaces it only for strictly greater length, so ties stay with the
  // higher suit.
  if (!c.Unbid(s)) {
    s = 5;
    for (int x = SPADES; x >= CLUBS && s == 5; --x)
      if (c.Unbid(x)) s = x;
    if (s == 5) return PASS;
    for (int x : {HEARTS, DIAMONDS, CLUBS})
      if (c.Unbid(x) && c.Len(x) > c.Len(s)) s = x;
  }
  int level = B(1, s) >= L(c) ? 1 : 2;
  // A seven-card suit adds a level: where 1S is legal, seven spades bid 2S.
  if (c.Len(s) >= 7) ++level;
  return B(level, s);
}

// ---- interventions and the doubled notrump ----------------------------------------------------

// Partner doubled, RHO raised the opening suit, and I hold the other two suits.
bool ResponsiveShape(const C& c) {
  // Limits the raise to four diamonds, the same ceiling as the test below four hearts in
  // DblRespInterpret, so that a double made here is read as responsive there.
  const TCall r = c.m_call1, o = c.m_call3;
  if (o < B(1, CLUBS) || o > B(1, SPADES) || !IsBid(r) || StrainOf(r) != StrainOf(o) || r > B(4, DIAMONDS))
    return false;
  const int rs = StrainOf(r), level = LevelOf(r);
  if (IsMinor(rs)) {
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != rs && c.Len(s) < 3) return false;
    // Over a raised minor the majors must be equally long; with a longer one the hand has a suit
    // of its own to name.
    if (c.Len(HEARTS) != c.Len(SPADES)) return false;
    // The price rises with the level: 7 total points over a raise to two, 10 over three and 13
    // over four.
    return c.Tp() >= (level == 2 ? 7 : level == 3 ? 10 : 13);
  }
  // Over a raised major both minors must be playable, and four cards in the other major rule the
  // double out.
  if (c.Len(CLUBS) < 4 || c.Len(DIAMONDS) < 4 || c.Len(OtherMajor(rs)) >= 4) return false;
  if (level == 2) return c.Tp() >= 10;
  return c.Tp() >= 13;
}
bool ResponsiveDouble(C& c) { return c.Ours().mResponsiveDoublesIsOn() && ResponsiveShape(c); }
// Counts the partnership's known points. Against a notrump that may be opened with fewer than 14
// points a total of 19 is enough to defend; against a stronger one it takes 20.
bool OneNotrumpPassOut(C& c) { return c.m_combinedHcp.min >= (c.Theirs().mOneNTMinHCP() < 14 ? 19 : 20); }
bool SevenPoints(C& c) { return c.Tp() >= 7; }
bool FiveCardMajorWithValues(C& c) { return c.Tp() >= 10 && UnbidMajorWith(c, 5); }
bool FiveCardUnbidMinor(C& c) { return UnbidMinorWith(c, 5); }
bool UnderFiveHcp(C& c) { return c.Hcp() < 5; }
bool SuitsStopped(C& c) {
  // At the two level or higher, each suit that has been bid needs a stopper; at 1NT only the
  // opener's suit is checked.
  if (c.Cheap(NOTRUMP) >= B(2, NOTRUMP)) {
    for (int s = CLUBS; s <= SPADES; ++s)
      if (!c.Unbid(s) && c.Stop(s) < 2) return false;
    return true;
  }
  return c.Cheap(NOTRUMP) == B(1, NOTRUMP) && c.Stop(Os(c)) >= 2;
}
int CombinedMin(const C& c, int s) { return c.m_combinedLengths[s].min; }
int CheapLevel(const C& c, int s) { return LevelOf(c.Cheap(s)); }
// Turns total points into the highest level the hand can afford: 8 points give level two, 11 give
// three and 13 give four. KestrinMajor and InterventionMinor use it differently.
int StrengthLevel(const C& c) { return c.Tp() >= 13 ? 4 : c.Tp() >= 10 ? 3 : c.Tp() >= 7 ? 2 : 1; }

TCall DoubledNotrump(C& c) {
  if (const TCall major = FourCardMajorAnswer(c); major != NO_CALL) return major;
  // Directly over a doubled notrump the lowest legal bid is in clubs, so the first search covers
  // all four suits and the second range is empty. The second matters only if the lowest bid starts
  // higher.
  const int m = LongestUnbid(c), from = StrainOf(L(c));
  int minor = 5;
  if (const TCall major = UnbidMajorOfLength(c, m, from, SPADES, minor); major != NO_CALL) return major;
  if (minor != 5) return c.Cheap(minor);
  if (const TCall major = UnbidMajorOfLength(c, m, CLUBS, from - 1, minor); major != NO_CALL) return major;
  return minor != 5 ? c.Cheap(minor) : c.Cheap(NOTRUMP);
}
TCall NotrumpByCombinedPoints(C& c) {
  const int h = c.m_combinedHcp.min;
  // At 25 combined points the hand bids 3NT and at 23 it bids 2NT; if the bidding has already
  // passed that call, the same points double.
  if (h >= 25) return L(c) <= B(3, NOTRUMP) ? B(3, NOTRUMP) : DOUBLE;
  if (h >= 23) return L(c) <= B(2, NOTRUMP) ? B(2, NOTRUMP) : DOUBLE;
  return PASS;
}
TCall ForumDIntervention(C& c) {
  // From 9 high-card points each suit answer below rises one level, so 2S becomes 3S.
  const int jump = c.Hcp() >= 9 ? 16 : 0;
  // Spades are tried before hearts whatever their lengths; the minors need five cards.
  if (UnbidWith(c, SPADES, 4)) return c.Cheap(SPADES) + jump;
  if (UnbidWith(c, HEARTS, 4)) return c.Cheap(HEARTS) + jump;
  if (UnbidWith(c, DIAMONDS, 5)) return c.Cheap(DIAMONDS) + jump;
  if (UnbidWith(c, CLUBS, 5)) return c.Cheap(CLUBS) + jump;
  if (c.Hcp() >= 8 && c.Hcp() <= 10 && c.Stop(Os(c)) >= 2) return c.Cheap(NOTRUMP);
  // Strong hands with a biddable suit have already jumped, so the cue-bid is for 11 or more points
  // without one.
  if (c.Hcp() >= 11) return c.Cheap(Os(c));
  return PASS;
}
// A suit where the partnership holds enough cards to compete at the level it needs.
TCall CheckPass(C& c) {
  if (c.Tp() < 4) return PASS;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (CombinedMin(c, s) >= CheapLevel(c, s) + 6 && c.Unbid(s) && c.Cheap(s) >= B(2, CLUBS)) return c.Cheap(s);
  return PASS;
}
TCall InterventionJumpMajor(C& c) {
  const int m = MajorToBid(c);
  // Adds the length of the chosen major to total points. Both routes to this leaf require 10
  // points and a five-card unbid major, so the sum is at least 15.
  const int t = c.Tp() + c.Len(m);
  int n;
  if (B(1, m) >= L(c))
    n = 2;
  else if (B(3, m) >= L(c))
    n = t >= 18 ? 4 : 3;
  else if (B(4, m) >= L(c))
    n = 4;
  else if (B(5, m) >= L(c) && t >= 21)
    n = 5;
  else
    n = 1;
  // A sum of 24 overrides whatever level was chosen above, provided six is still legal.
  if (B(6, m) >= L(c) && t >= 24) n = 6;
  // The value n = 1 from the last branch stands for no suitable level: the one level is already
  // known to be too low, so this test turns it into a pass.
  return B(n, m) >= L(c) ? B(n, m) : PASS;
}
TCall KestrinMajor(C& c) {
  const int m = MajorToBid(c);
  // The strength level is only a ceiling. With 10 points three hearts is affordable, yet if 2H is
  // legal that is the bid made.
  if (B(StrengthLevel(c), m) >= L(c)) return c.Cheap(m);
  // Beyond that ceiling, a known fit as long as the level plus six still justifies the cheapest
  // bid.
  if (CombinedMin(c, m) >= CheapLevel(c, m) + 6 && c.Tp() >= 4) return c.Cheap(m);
  return PASS;
}
TCall InterventionMinor(C& c) {
  int m;
  if (!c.Unbid(DIAMONDS))
    m = CLUBS;
  else if (!c.Unbid(CLUBS))
    m = DIAMONDS;
  else
    m = c.Len(DIAMONDS) > c.Len(CLUBS) ? DIAMONDS : CLUBS;
  // Unlike KestrinMajor, this bids the full level the points allow: 10 points bid three of the
  // minor even when two would be legal.
  const TCall bid = B(StrengthLevel(c), m);
  if (bid >= L(c)) return bid;
  if (CombinedMin(c, m) >= CheapLevel(c, m) + 6 && c.Tp() >= 4) return c.Cheap(m);
  // A last chance for a five-card suit opposite exactly three promised cards, accepted no higher
  // than three diamonds.
  if (c.Cheap(m) <= B(3, DIAMONDS) && c.Len(m) == 5 && c.m_partnerLengths[m].min == 3) return c.Cheap(m);
  return PASS;
}
TCall EightCardFit(C& c) {
  // Here eight known cards are enough at any level up to 3NT, with no further trick requirement;
  // the lowest-ranking fit wins.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (CombinedMin(c, s) >= 8 && c.Unbid(s) && c.Cheap(s) <= B(3, NOTRUMP)) return c.Cheap(s);
  return PASS;
}
TCall SuitStopped(C& c) {
  // The two stronger bands double when their notrump bid is no longer legal, while the weakest one
  // passes.
  if (c.Hcp() >= 14) return L(c) <= B(3, NOTRUMP) ? B(3, NOTRUMP) : DOUBLE;
  if (c.Hcp() >= 11) return L(c) <= B(2, NOTRUMP) ? B(2, NOTRUMP) : DOUBLE;
  return L(c) <= B(1, NOTRUMP) ? B(1, NOTRUMP) : PASS;
}

// ---- the three-suited double without interference ---------------------------------------------

bool OneOpponentSuit(C& c) {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_opponentSuits[s]) ++n;
  return n == 1;
}
// A double that came later in the auction does not qualify, and the tree sends it to the general
// answers.
bool DoubledAtOnce(C& c) { return c.m_call3 == c.m_openingCall; }
bool RhoDidNotPass(C& c) { return c.m_call1 != PASS; }
bool OneLevelOrPrecisionClub(C& c) {
  const TCall o = c.m_openingCall;
  return (o >= B(1, CLUBS) && o <= B(1, SPADES)) || (c.Theirs().mBiddingSystemIsPrecision() && o == B(2, CLUBS));
}
bool GameForcingBand(C& c) {
  if (c.Tp() < 13) return false;
  // Total points are trusted for game only with a suit to play in: a four-card major or five-card
  // minor outside the opener's. Otherwise 13 high-card points are needed, so 11 plus 2 for shape
  // is not enough.
  if (OtherMajorWith(c, 4) || OtherMinorWith(c, 5)) return true;
  return c.Hcp() >= 13;
}
bool SeventeenPoints(C& c) { return c.Tp() >= 17; }
bool GoodFiveCardMajor(C& c) {
  for (int s = HEARTS; s <= SPADES; ++s)
    if (s != Os(c) && c.Len(s) >= 5 && (c.Hon(s) >= 2 || c.SHcp(s) >= 3)) return true;
  return false;
}
// Enough in the opener's suit for notrump, after the node's own tests.
bool StopperRule(const C& c) {
  const int o = Os(c);
  // A holding rated 3 or more is enough for any shape.
  if (c.Stop(o) >= 3) return true;
  // With a rating of 2, a six-card minor is preferred to notrump, and a five-card minor allows
  // notrump only with three or more cards in the opener's suit. Without either minor the rating
  // alone suffices.
  if (OtherMinorWith(c, 6)) return false;
  if (c.Stop(o) >= 2 && c.Len(o) >= 3) return true;
  if (OtherMinorWith(c, 5)) return false;
  return c.Stop(o) >= 2;
}
bool GameInNotrump(C& c) {
  if (c.Hcp() < 12 || OtherMajorWith(c, 4)) return false;
  return StopperRule(c);
}
bool InvitationalBand(C& c) {
  if (c.Tp() < 10) return false;
  // The same distinction as in GameForcingBand, set at 10 points.
  if (OtherMajorWith(c, 4) || OtherMinorWith(c, 5)) return true;
  return c.Hcp() >= 10;
}
bool FourCardOtherMajor(C& c) { return OtherMajorWith(c, 4); }
bool InvitationalNotrump(C& c) { return c.Hcp() >= 10 && StopperRule(c); }
bool FiveCardOtherMinor(C& c) { return OtherMinorWith(c, 5); }
// Sends flat hands of 10 or 11 total points down to the weak answers, leaving the rest to
// Desperate.
bool NoFiveCardSuitAndWeak(C& c) { return c.LL() < 5 && c.Tp() < 12; }
bool PreemptiveShape(C& c) {
  if (c.LL() >= 7) return true;
  if (c.LL() >= 6 && c.m_longestSuit > Os(c)) return true;
  // Hearts rank below a spade opening and fail the previous test, so a six-card heart suit gets
  // its own rule, needing a singleton, a void or exactly two cards in the opener's suit.
  return c.Len(HEARTS) >= 6 && c.m_openingCall > B(1, HEARTS) && (c.SL() < 2 || c.Len(Os(c)) == 2);
}
bool OneNotrumpAnswer(C& c) {
  const int o = Os(c);
  if (c.Hcp() < 6 || c.Stop(o) < 2) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != o && c.Len(s) >= (IsMajor(s) ? 4 : 5)) return false;
  if (c.Len(o) >= 5) return true;
  if (c.Len(o) >= 4 && c.Hon(o) >= 2) return true;
  if (c.SL() < 2) return false;
  // Over a minor a stopper is enough, but over a major it must come with two honours, four cards
  // or the ace.
  return IsMinor(o) || c.Hon(o) >= 2 || c.Len(o) >= 4 || (c.Hold(o) & ACE);
}
bool TwoLevelOpening(C& c) { return c.m_openingCall >= B(2, CLUBS) && c.m_openingCall <= B(2, SPADES); }
bool LebensohlAfterTwoLevel(C& c) {
  if (!c.Ours().mLebensohlResponsesToWeakTwoDoubledIsOn()) return false;
  const TCall o = c.m_openingCall;
  const bool major = o == B(2, HEARTS) || o == B(2, SPADES);
  if (c.Theirs().mTwoLevelOpeningsIsWeakTwos()) {
    if (major) return true;
    // A Flannery 2D returns no straight away and does not reach the shown-hand test below.
    if (o == B(2, DIAMONDS)) return !c.Theirs().mArtificialTwoLevelOpeningsIsFlanneryConvention();
  } else if (c.Theirs().mTwoLevelOpeningsIsBenjamin() && major) {
    return true;
  }
  const CMeaning& opener = c.mShownHand(c.m_opener);
  // Openings that no named agreement settles still count as weak when the opener's shown hand may
  // hold fewer than 10 high-card points and promises five cards in the suit.
  return opener.m_HCP.min < 10 && opener.m_Length[Os(c)].min >= 5;
}
bool ThreeLevelOpening(C& c) { return c.m_openingCall >= B(3, CLUBS) && c.m_openingCall <= B(3, SPADES); }
bool ThreeLevelValues(C& c) {
  if (c.Hcp() >= 10) return true;
  if (c.Tp() < 10) return false;
  return OtherMajorWith(c, 4) || OtherMinorWith(c, 5);
}
bool FourOfAMajorOverThree(C& c) {
  // A five-card major is bid even with a fine notrump holding. The next two tests hold back a mere
  // four-card major, first in favour of 3NT and then because of a six-card suit.
  if (OtherMajorWith(c, 5)) return true;
  if (c.Stop(Os(c)) >= 3 && c.SL() >= 2 && c.LL() <= 5) return false;
  if (c.LL() >= 6) return false;
  return OtherMajorWith(c, 4);
}
bool StopperRuleNode(C& c) { return StopperRule(c); }
bool NotrumpOverThree(C& c) {
  const int o = Os(c);
  if (c.Hcp() < 8 || OtherMajorWith(c, 5)) return false;
  if (c.Stop(o) >= 3) return true;
  // A rating of 2 needs support from length or a top card: four cards, the ace or the king.
  return c.Stop(o) >= 2 && (c.Len(o) >= 4 || (c.Hold(o) & (ACE | KING)));
}
bool GameSuit(const C& c, int s) {
  const int n = c.Len(s);
  // Seven cards justify game on length alone. Six in a major do too, while six in a minor or five
  // in a major need 8 high-card points.
  if (n >= 7) return true;
  if (IsMinor(s)) return n >= 6 && c.Hcp() >= 8;
  return n >= 6 || (n >= 5 && c.Hcp() >= 8);
}
bool AnyGameSuit(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != Os(c) && GameSuit(c, s)) return true;
  return false;
}
bool GameInAMajor(C& c) {
  // Majors are examined first, so a hand with a game suit in both kinds plays in the major.
  // AnyGameSuit has already found one, which leaves the final return as a mere default.
  for (int s : {SPADES, HEARTS, DIAMONDS, CLUBS})
    if (s != Os(c) && GameSuit(c, s)) return IsMajor(s);
  return true;
}

// The pair choice between a lower suit lo and a higher hi: not the opener's, else the longer,
// else the one with more points, the lower on a tie.
int PairChoice(const C& c, int lo, int hi) {
  // The opener's suit is excluded first, so callers get the other member of the pair even when it
  // is shorter.
  if (Os(c) == lo) return hi;
  if (Os(c) == hi) return lo;
  if (c.Len(lo) != c.Len(hi)) return c.Len(lo) > c.Len(hi) ? lo : hi;
  return c.SHcp(lo) >= c.SHcp(hi) ? lo : hi;
}
// One level above the opening is the cheapest cue-bid here, because these nodes are reached only
// after RHO has passed.
TCall DorviCueBid(C& c) { return c.m_openingCall + 16; }
TCall FourOfAMajor(C& c) {
  bool both = true;
  for (int s = HEARTS; s <= SPADES; ++s)
    if (s != Os(c) && c.Len(s) < 5) both = false;
  if (both) return c.m_openingCall + 16;
  return B(4, PairChoice(c, HEARTS, SPADES));
}
// Over 1D with four spades this gives 2S, which OneLevelPassed reads as 10 to 12 points.
TCall JumpMajor(C& c) { return c.Cheap(PairChoice(c, HEARTS, SPADES)) + 16; }
// Over 1C this gives 2D and over 1D it gives 3C, and the node before has already made sure of five
// cards.
TCall MinorJump(C& c) { return c.Cheap(PairChoice(c, CLUBS, DIAMONDS)) + 16; }
TCall Desperate(C& c) {
  const int o = Os(c);
  // Invitational hands without a suit or a sound notrump bid end here. Five cards in the opener's
  // suit defend; four with some stopper bid 2NT, ahead of a jump in a four-card minor.
  if (c.Len(o) >= 5) return PASS;
  if (c.Len(o) >= 4 && c.Stop(o) >= 1) return B(2, NOTRUMP);
  for (int s = CLUBS; s <= DIAMONDS; ++s)
    if (s != o && c.Len(s) >= 4) return c.Cheap(s) + 16;
  return B(2, NOTRUMP);
}
TCall PreemptiveJump(C& c) {
  const int t = c.m_longestSuit;
  // Seven cards go straight to game in the suit, four of a major or five of a minor.
  if (c.LL() >= 7) return IsMajor(t) ? B(4, t) : B(5, t);
  if (c.Len(HEARTS) >= 6 && (c.SL() < 2 || (c.m_openingCall > B(1, HEARTS) && c.Len(SPADES) == 2))) return B(4, HEARTS);
  // Other long suits make a double jump: six spades over 1D turn 1S into 3S, which OneLevelPassed
  // reads as a weak six-card suit.
  return c.Cheap(t) + 32;
}
TCall FiveOfAMinor(C& c) { return B(5, PairChoice(c, CLUBS, DIAMONDS)); }

// ---- the three-suited double after interference -----------------------------------------------

bool RhoRedoubled(C& c) { return c.m_call1 == REDOUBLE; }
bool ResponsiveOn(C& c) { return c.Ours().mResponsiveDoublesIsOn(); }
bool ResponsiveAfterRaise(C& c) { return ResponsiveShape(c); }
bool PenaltyDoubleOfRho(C& c) {
  const TCall r = c.m_call1;
  if (!IsBid(r)) return false;
  const int rs = StrainOf(r);
  if (rs == NOTRUMP) return c.Hcp() >= 9;
  // A raise of LHO's suit is not doubled for penalty here; ResponsiveAfterRaise has had its chance
  // at it when responsive doubles are on.
  if (IsBid(c.m_call3) && rs == StrainOf(c.m_call3)) return false;
  // Five cards in RHO's new suit need no points, while four need 8.
  return c.Len(rs) >= 5 || (c.Len(rs) >= 4 && c.Hcp() >= 8);
}
// Points for the shape of a hand with an unbid five-card major or a long unbid minor.
int ShapePoints(const C& c) {
  int x = 0, fit = 5;
  for (int s = HEARTS; s <= SPADES; ++s)
    if (UnbidWith(c, s, 4)) {
      // Four cards in an unbid major add nothing themselves but make short suits count. A fifth
      // spade with a singleton elsewhere gives 1 + 2 = 3.
      x += c.Len(s) - 4;
      if (fit == 5 || c.Len(s) > c.Len(fit)) fit = s;
    }
  if (fit != 5) {
    for (int s = CLUBS; s <= SPADES; ++s) {
      if (c.Len(s) == 0) x += 4;
      if (c.Len(s) == 1) x += 2;
      // Doubletons count only beside a major of at least five cards.
      if (c.Len(s) == 2 && c.Len(fit) >= 5) x += 1;
    }
  } else if (IsMinor(c.m_longestSuit) && c.Unbid(c.m_longestSuit) && c.LL() >= 6) {
    // Without such a major, a long unbid minor earns one flat point however long it is, plus voids
    // and singletons but no doubletons.
    x += 1;
    for (int s = CLUBS; s <= SPADES; ++s) {
      if (c.Len(s) == 0) x += 4;
      if (c.Len(s) == 1) x += 2;
    }
  }
  return x;
}
bool InterferenceGameForce(C& c) { return c.Hcp() + ShapePoints(c) >= 13; }
bool InterferenceInvitation(C& c) {
  const int total = c.Hcp() + ShapePoints(c);
  const bool special = c.m_ourProfile->mSpecialCodeIs(25);
  // The code is recorded as soon as the profile carries it, even if the hand then fails the test
  // or the flag is off.
  if (special) AddIfAbsent(c.m_specialCodes, 25);
  // With the flag set the invitation costs more: 8 high-card points plus 2 for shape total 10 and
  // fail, while 9 plus 1 pass. Without it both qualify.
  if (special && c.m_ourProfile->m_specialFlag) return total >= 11 || (c.Hcp() >= 9 && total >= 10);
  return total >= 10;
}
// The major to bid after interference: one unbid beside a bid one, else the longer of two.
int MajorPick(const C& c) {
  if (UnbidWith(c, HEARTS, 4) && c.m_opponentSuits[SPADES]) return HEARTS;
  if (UnbidWith(c, SPADES, 4) && c.m_opponentSuits[HEARTS]) return SPADES;
  if (c.Unbid(HEARTS) && c.Unbid(SPADES) && std::max(c.Len(HEARTS), c.Len(SPADES)) >= 4) {
    if (c.Len(HEARTS) != c.Len(SPADES)) return c.Len(HEARTS) > c.Len(SPADES) ? HEARTS : SPADES;
    return c.SHcp(HEARTS) >= c.SHcp(SPADES) ? HEARTS : SPADES;
  }
  // Five is no strain, and callers must test for it before building a bid.
  return 5;
}
int MinorPick(const C& c) {
  // Follows the pattern of MajorPick but demands five cards, and likewise returns 5 when no minor
  // fits.
  if (UnbidWith(c, CLUBS, 5) && c.m_opponentSuits[DIAMONDS]) return CLUBS;
  if (UnbidWith(c, DIAMONDS, 5) && c.m_opponentSuits[CLUBS]) return DIAMONDS;
  if (c.Unbid(CLUBS) && c.Unbid(DIAMONDS) && (c.Len(CLUBS) >= 5 || c.Len(DIAMONDS) >= 5)) {
    if (c.Len(CLUBS) != c.Len(DIAMONDS)) return c.Len(CLUBS) > c.Len(DIAMONDS) ? CLUBS : DIAMONDS;
    return c.SHcp(CLUBS) >= c.SHcp(DIAMONDS) ? CLUBS : DIAMONDS;
  }
  return 5;
}
bool RhoRaised(const C& c) { return IsBid(c.m_call1) && StrainOf(c.m_call1) == Os(c); }
bool AllStopped(const C& c) {
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (!c.m_opponentSuits[s]) continue;
    // A raised opening suit needs a rating of 3, because both opponents have length there; other
    // opposing suits need 2.
    if (s == Os(c) && RhoRaised(c) ? c.Stop(s) < 3 : c.Stop(s) < 2) return false;
  }
  return true;
}
TCall AnswerRedouble(C& c) {
  // The highest five-card suit is bid whatever the relative lengths. Passing therefore denies one,
  // which is how OneLevelRedoubled reads it.
  for (int s : {SPADES, HEARTS, DIAMONDS, CLUBS})
    if (UnbidWith(c, s, 5)) return c.Cheap(s);
  return PASS;
}
TCall InterferenceWeak(C& c) {
  int b = 5, lb = 0;
  for (int s = SPADES; s >= CLUBS; --s)
    if (c.Unbid(s) && c.Len(s) > lb) {
      b = s;
      lb = c.Len(s);
    }
  if (lb < 5 && c.Hcp() < 6) return PASS;
  if (b != 5) {
    const TCall cheap = c.Cheap(b);
    // The ceilings depend on length and points: any five-card suit may go up to 2S, and up to 3S
    // with 5 high-card points.
    if (lb >= 5 && cheap < B(2, NOTRUMP)) return cheap;
    if (lb >= 5 && c.Hcp() >= 5 && cheap < B(3, NOTRUMP)) return cheap;
    // Six cards replace the points for bids up to 3S, and a four-card major is bid only up to 2S.
    if (lb >= 6 && cheap < B(3, NOTRUMP)) return cheap;
    if (IsMajor(b) && lb >= 4 && cheap < B(2, NOTRUMP)) return cheap;
  }
  if (c.Stop(Os(c)) >= 2 && c.Cheap(NOTRUMP) == B(1, NOTRUMP)) return B(1, NOTRUMP);
  return PASS;
}
TCall InterferenceGF(C& c) {
  const int o = Os(c);
  for (int s = HEARTS; s <= SPADES; ++s)
    if (UnbidWith(c, s, 5)) return B(4, s);
  if (c.Cheap(o) < B(3, NOTRUMP))
    for (int s = HEARTS; s <= SPADES; ++s)
      if (c.Unbid(s) && c.Len(s) == 4) return c.Cheap(o);
  for (int s = CLUBS; s <= DIAMONDS; ++s)
    if (UnbidWith(c, s, 6)) return B(5, s);
  if (AllStopped(c)) return B(3, NOTRUMP);
  if (c.Cheap(o) < B(3, NOTRUMP)) return c.Cheap(o);
  // From here the cue-bid would go past 3NT. If RHO bid something other than the opener's suit,
  // the hand doubles; after a raise it still looks for a game of its own.
  if (!RhoRaised(c)) return DOUBLE;
  const int m = MajorPick(c);
  // Game in the picked major is bid only while its cheapest bid is below 4NT; above that the hand
  // doubles.
  if (m != 5) return c.Cheap(m) < B(4, NOTRUMP) ? B(4, m) : DOUBLE;
  const int n = MinorPick(c);
  if (n != 5) return c.Cheap(n) <= B(5, DIAMONDS) ? B(5, n) : DOUBLE;
  return DOUBLE;
}
TCall InterferenceInvitational(C& c) {
  const int o = Os(c);
  for (int s = HEARTS; s <= SPADES; ++s)
    if (UnbidWith(c, s, 5) && c.Cheap(s) + 16 < B(4, HEARTS)) return c.Cheap(s) + 16;
  for (int s = CLUBS; s <= DIAMONDS; ++s)
    if (UnbidWith(c, s, 6) && c.Cheap(s) + 16 < B(3, NOTRUMP)) return c.Cheap(s) + 16;
  const int m = MajorPick(c);
  if (m != 5) {
    // When a major is picked but has no room to jump, the minors are not tried; control moves on
    // to the bids below.
    if (c.Cheap(m) + 16 < B(4, HEARTS)) return c.Cheap(m) + 16;
  } else {
    const int n = MinorPick(c);
    if (n != 5 && c.Cheap(n) + 16 < B(3, NOTRUMP)) return c.Cheap(n) + 16;
  }
  for (int s = HEARTS; s <= SPADES; ++s)
    if (UnbidWith(c, s, 5) && c.Cheap(s) < B(4, HEARTS)) return B(4, s);
  // Invitations built mostly on shape skip notrump and the cue-bid, which need 7 high-card points.
  if (c.Hcp() >= 7) {
    if (AllStopped(c) && L(c) <= B(2, NOTRUMP)) return B(2, NOTRUMP);
    if (c.Cheap(o) < B(3, NOTRUMP)) return c.Cheap(o);
  }
  for (int s = CLUBS; s <= DIAMONDS; ++s)
    if (UnbidWith(c, s, 6) && c.Cheap(s) < B(4, HEARTS)) return B(5, s);
  if (!RhoRaised(c)) return DOUBLE;
  // Reuses the major picked earlier, now straight at game level, because after a raise there was
  // no lower bid to show it.
  if (m != 5 && c.Cheap(m) < B(4, NOTRUMP)) return B(4, m);
  const int n = MinorPick(c);
  if (n != 5 && c.Cheap(n) <= B(5, DIAMONDS)) return B(5, n);
  // Unlike InterferenceGF, which doubles at this point, an invitational hand gives up after a
  // raise.
  return PASS;
}

// clang-format off
const ChartNode<C> kNodes[] = {
  // name                                    kind       test / leaf / call          yes                                   no
  // The root, redoubles and passes
  {"RootNode",                               kDecision, RealRedouble,               "Redoubled1",                         "NTOrSuit"},
  {"NTOrSuit",                               kDecision, SuitOpening,                "DorviDbl1",                          "1NTDbl1"},
  {"1XDbl1",                                 kDecision, RhoBid,                     "Intervention1",                      "1XDblPass1"},
  {"1XDblPass1",                             kDecision, PenaltyPass,                "Pass",                               "1XDblPass2"},
  {"1XDblPass2",                             kDecision, Lebensohl,                  "LebenFlowchart",                     "1XDblPassForumD"},
  {"1XDblPassForumD",                        kDecision, ForumD,                     "1XDblPassForumD1",                   "Old1XDblPass2"},
  {"1XDblPassForumD1",                       kDecision, EightHcp,                   "1XDblPassForumDStrong",              "1XDblPassForumDWeak"},
  {"1XDblPassForumDStrong",                  kDecision, ElevenHcp,                  "1XDblPassForumDStrong1",             "1XDblPassForumDStrong2"},
  {"Old1XDblPass2",                          kDecision, WeakAnswer,                 "WeakHand",                           "1XDblPass3"},
  {"1XDblPass3",                             kDecision, GameValues,                 "CueBidIfLow",                        "1XDblPass4"},
  {"CueBidIfLow",                            kDecision, CueBidIsLow,                "CueBid",                             "1XDblPass4"},
  {"1XDblPass4",                             kDecision, FourCardUnbidMajor,         "Major",                              "1XDblPass5"},
  {"Redoubled1",                             kDecision, ForumD,                     "RedoubledForumD",                    "Redoubled1A"},
  {"Redoubled1A",                            kDecision, FiveCardUnbidSuit,          "Redoubled2",                         "Pass"},
  {"CueBid",                                 kLeaf,     CueBid},
  {"LebenFlowchart",                         kSwitch,   "Leben"},
  {"1XDblPassForumDWeak",                    kLeaf,     ForumDWeak},
  {"1XDblPassForumDStrong1",                 kLeaf,     ForumDStrong},
  {"1XDblPassForumDStrong2",                 kLeaf,     ForumDInvitational},
  {"WeakHand",                               kLeaf,     WeakHand},
  {"Major",                                  kLeaf,     MajorJump},
  {"1XDblPass5",                             kLeaf,     NotrumpOrMinor},
  {"RedoubledForumD",                        kLeaf,     RedoubledForumD},
  {"Redoubled2",                             kLeaf,     Redoubled},
  // Interventions and the doubled notrump
  {"1NTDbl1",                                kDecision, RhoBid,                     "1NTIntervention1",                   "1NTDblPass1"},
  {"1NTDblPass1",                            kDecision, OneNotrumpPassOut,          "Pass",                               "1NTDblPass2"},
  {"1NTIntervention1",                       kDecision, SevenPoints,                "1NTIntervention2",                   "Pass"},
  {"1NTIntervention2",                       kDecision, FiveCardMajorWithValues,    "InterventionJumpMajor",              "1NTKestrin"},
  {"1NTKestrin",                             kDecision, FourCardUnbidMajor,         "KestrinInterventionMajor",           "1NTIntervention3"},
  {"1NTIntervention3",                       kDecision, FiveCardUnbidMinor,         "InterventionMinor",                  "1NTIntervention4"},
  {"Intervention1",                          kDecision, ResponsiveDouble,           "Dbl",                                "OldIntervention1"},
  {"OldIntervention1",                       kDecision, ForumD,                     "InterventionForumD",                 "OldIntervention1A"},
  {"InterventionForumD",                     kDecision, UnderFiveHcp,               "DorviCheckPass",                     "InterventionForumD2"},
  {"OldIntervention1A",                      kDecision, SevenPoints,                "Intervention2",                      "DorviCheckPass"},
  {"Intervention2",                          kDecision, FiveCardMajorWithValues,    "InterventionJumpMajor",              "KestrinIntervention2Half"},
  {"KestrinIntervention2Half",               kDecision, FourCardUnbidMajor,         "KestrinInterventionMajor",           "Intervention3"},
  {"Intervention3",                          kDecision, FiveCardUnbidMinor,         "InterventionMinor",                  "Intervention4"},
  {"Intervention4",                          kDecision, SuitsStopped,               "SuitStopped",                        "DorviIntervention5"},
  {"1NTDblPass2",                            kLeaf,     DoubledNotrump},
  {"1NTIntervention4",                       kLeaf,     NotrumpByCombinedPoints},
  {"InterventionForumD2",                    kLeaf,     ForumDIntervention},
  {"DorviCheckPass",                         kLeaf,     CheckPass},
  {"InterventionJumpMajor",                  kLeaf,     InterventionJumpMajor},
  {"KestrinInterventionMajor",               kLeaf,     KestrinMajor},
  {"InterventionMinor",                      kLeaf,     InterventionMinor},
  {"DorviIntervention5",                     kLeaf,     EightCardFit},
  {"SuitStopped",                            kLeaf,     SuitStopped},
  // The three-suited double without interference
  {"DorviDbl1",                              kDecision, OneOpponentSuit,            "Dorvi3Suited",                       "1XDbl1"},
  {"Dorvi3Suited",                           kDecision, DoubledAtOnce,              "Dorvi3SuitedImmediate",              "1XDbl1"},
  {"Dorvi3SuitedImmediate",                  kDecision, RhoDidNotPass,              "Dorvi3SuitedInterference",           "Dorvi3SuitedImmediateCheckPenaltyPass"},
  {"Dorvi3SuitedImmediateCheckPenaltyPass",  kDecision, PenaltyPass,                "Pass",                               "Dorvi3SuitedImmediate2"},
  {"Dorvi3SuitedImmediate2",                 kDecision, OneLevelOrPrecisionClub,    "Dorvi1X3SuitedImmediate",            "Dorvi3SuitedImmediate3"},
  {"Dorvi1X3SuitedImmediate",                kDecision, GameForcingBand,            "Dorvi1X3SuitedGF",                   "Dorvi1X3SuitedImmediate2"},
  {"Dorvi1X3SuitedGF",                       kDecision, SeventeenPoints,            "DorviCueBid",                        "Dorvi1X3SuitedGF2"},
  {"Dorvi1X3SuitedGF2",                      kDecision, GoodFiveCardMajor,          "DorviBid4MajorOverOpening",          "Dorvi1X3SuitedGF3"},
  {"Dorvi1X3SuitedGF3",                      kDecision, GameInNotrump,              "3NT",                                "DorviCueBid"},
  {"Dorvi1X3SuitedImmediate2",               kDecision, InvitationalBand,           "Dorvi1X3SuitedInvitational",         "Dorvi1X3suitedWeak"},
  {"Dorvi1X3SuitedInvitational",             kDecision, FourCardOtherMajor,         "Dorvi1XJumpMajor",                   "Dorvi1X3SuitedInvitational2"},
  {"Dorvi1X3SuitedInvitational2",            kDecision, InvitationalNotrump,        "2NT",                                "Dorvi1X3SuitedInvitational3"},
  {"Dorvi1X3SuitedInvitational3",            kDecision, FiveCardOtherMinor,         "Dorvi1XMinorJump",                   "Dorvi1X3SuitedInvitationalDesperate"},
  {"Dorvi1X3SuitedInvitationalDesperate",    kDecision, NoFiveCardSuitAndWeak,      "Dorvi1X3suitedWeak",                 "Dorvi1X3SuitedInvitationalDesperate2"},
  {"Dorvi1X3suitedWeak",                     kDecision, PreemptiveShape,            "Dorvi1XPreemptiveJump",              "Dorvi1X3SuitedWeak2"},
  {"Dorvi1X3SuitedWeak2",                    kDecision, OneNotrumpAnswer,           "1NT",                                "WeakHand"},
  {"Dorvi3SuitedImmediate3",                 kDecision, TwoLevelOpening,            "Dorvi2X3SuitedImmediate",            "Dorvi3SuitedImmediate4"},
  {"Dorvi2X3SuitedImmediate",                kDecision, LebensohlAfterTwoLevel,     "LebenFlowchart",                     "1XDbl1"},
  {"Dorvi3SuitedImmediate4",                 kDecision, ThreeLevelOpening,          "Dorvi3X3SuitedImmediate",            "1XDbl1"},
  {"Dorvi3X3SuitedImmediate",                kDecision, ThreeLevelValues,           "Dorvi3XSuitedImmediateGF",           "Dorvi3XSuitedImmediate2"},
  {"Dorvi3XSuitedImmediateGF",               kDecision, SeventeenPoints,            "DorviCueBid",                        "Dorvi3XSuitedImmediateGF2"},
  {"Dorvi3XSuitedImmediateGF2",              kDecision, FourOfAMajorOverThree,      "DorviBid4MajorOverOpening",          "Dorvi3XSuitedImmediateGF3"},
  {"Dorvi3XSuitedImmediateGF3",              kDecision, StopperRuleNode,            "3NT",                                "Dorvi3XSuitedImmediateGF4"},
  {"Dorvi3XSuitedImmediateGF4",              kDecision, FiveCardOtherMinor,         "DorviBidFiveMinorOverOpening",       "DorviCueBid"},
  {"Dorvi3XSuitedImmediate2",                kDecision, NotrumpOverThree,           "3NT",                                "Dorvi3XSuitedImmediate3"},
  {"Dorvi3XSuitedImmediate3",                kDecision, AnyGameSuit,                "DorviBidGame",                       "WeakHand"},
  {"DorviBidGame",                           kDecision, GameInAMajor,               "DorviBid4MajorOverOpening",          "DorviBidFiveMinorOverOpening"},
  {"DorviCueBid",                            kLeaf,     DorviCueBid},
  {"DorviBid4MajorOverOpening",              kLeaf,     FourOfAMajor},
  {"Dorvi1XJumpMajor",                       kLeaf,     JumpMajor},
  {"Dorvi1XMinorJump",                       kLeaf,     MinorJump},
  {"Dorvi1X3SuitedInvitationalDesperate2",   kLeaf,     Desperate},
  {"Dorvi1XPreemptiveJump",                  kLeaf,     PreemptiveJump},
  {"DorviBidFiveMinorOverOpening",           kLeaf,     FiveOfAMinor},
  // The three-suited double after interference
  {"Dorvi3SuitedInterference",               kDecision, RhoRedoubled,               "DorviRedoubled",                     "DorviInterference2"},
  {"DorviInterference2",                     kDecision, ResponsiveOn,               "DorviInterferenceResponsiveDouble",  "DorviInterference3"},
  {"DorviInterferenceResponsiveDouble",      kDecision, ResponsiveAfterRaise,       "Dbl",                                "DorviInterference3"},
  {"DorviInterference3",                     kDecision, PenaltyDoubleOfRho,         "Dbl",                                "DorviInterference4"},
  {"DorviInterference4",                     kDecision, InterferenceGameForce,      "DorviInterferenceGF",                "DorviInterference5"},
  {"DorviInterference5",                     kDecision, InterferenceInvitation,     "DorviInterferenceInvitational",      "DorviInterference6"},
  {"DorviRedoubled",                         kLeaf,     AnswerRedouble},
  {"DorviInterference6",                     kLeaf,     InterferenceWeak},
  {"DorviInterferenceGF",                    kLeaf,     InterferenceGF},
  {"DorviInterferenceInvitational",          kLeaf,     InterferenceInvitational},
  // Constant leaves of every subtree
  {"Pass",                                   kConstant, PASS},
  {"Dbl",                                    kConstant, DOUBLE},
  {"3NT",                                    kConstant, ChartBid(3, NOTRUMP)},
  {"2NT",                                    kConstant, ChartBid(2, NOTRUMP)},
  {"1NT",                                    kConstant, ChartBid(1, NOTRUMP)},
};
// clang-format on

}  // namespace

const ChartGraph<DblRespCompute>& DblRespGraph() {
  // Built on the first call and shared by later ones. Nodes refer to each other by name, so a
  // renamed node must be changed in each row of kNodes that leads to it.
  static const ChartGraph<DblRespCompute> graph("DblResp", kNodes);
  return graph;
}
