// The decision tree of a player whose partner has passed throughout: the root picks off the
// opponents' strong club and negative 1D, a lead-directing double of an artificial bid and their
// answered Flannery 2D, then splits by whether I have bid before (the later rows, in
// SoloLaterTree.cpp). A player who has only passed shows a two-suiter over LHO's opening and RHO's
// 1NT or over a higher contract; at the first turn he tries the La Majeure and Forum D
// two-suiters, a long-suit overcall, 1NT and the take-out double; at a later turn he balances
// over a low bid or competes as a passed hand. The fixed leaves that the whole tree names are
// here too.

#include "bidding/PartnerViewSituation.h"
#include "flowcharts/competitive/SoloContext.h"

using namespace competitive;

// Picks a call by walking a table of named rows: a decision row runs a bool test and names the
// next row for yes and for no, a leaf row computes the call, and a constant row holds it. The
// tests and leaves share one SoloCompute and keep no state between them, so a leaf relies on the
// test before it having passed and works out the same suits or cases again. A change to the cases
// or thresholds of a test therefore has to be matched in its leaf. Calls are counted backwards:
// m_call1 is RHO's, m_call2 partner's, m_call3 LHO's and m_call4 my own last one.
int SoloCompute::SingletonHonours() const {
  int w = 0;
  // A bare ace is left out because it keeps its full worth. With a singleton king and a singleton
  // ace only the king's points are summed, and DorviSoloSixCard takes that sum off the high-card
  // points.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (Len(s) == 1 && Hold(s) != ACE) w += SHcp(s);
  return w;
}

// Tells whether a natural notrump bid is possible: 2NT or lower still legal, no void or singleton,
// and a stopper value of at least 2 in each suit the opponents hold.
bool SoloCompute::NotrumpRoom() const {
  if (m_lowestLegalBid > B(2, NOTRUMP)) return false;
  // Once 1NT is gone the cheapest notrump is 2NT, which the two-suiter convention uses. A hand
  // that has not yet bid would be misread there, so it gets no natural notrump.
  if (m_lowestLegalBid > B(1, NOTRUMP) && StandardTwoSuiters() && (m_callCount < 4 || m_call4 < B(1, CLUBS)))
    return false;
  if (SL() < 2) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (m_opponentSuits[s] && Stop(s) < 2) return false;
  return true;
}

namespace {

using C = SoloCompute;

constexpr TCall k1C = B(1, CLUBS);
constexpr TCall k1D = B(1, DIAMONDS);
constexpr TCall k1NT = B(1, NOTRUMP);
constexpr TCall k2NT = B(2, NOTRUMP);
constexpr TCall k3C = B(3, CLUBS);
constexpr TCall k3NT = B(3, NOTRUMP);
constexpr TCall k4H = B(4, HEARTS);
constexpr TCall k4NT = B(4, NOTRUMP);

bool OneLevelSuit(TCall c) { return c >= k1C && c <= B(1, SPADES); }
// Points taken off a two-suiter for vulnerability. The tests compare Tp() less this value with 7,
// so 7 points are enough when we are not vulnerable, 9 when both sides are and 10 when only we
// are.
int Allowance(const C& c) { return c.m_weVulnerable ? (c.m_theyVulnerable ? 2 : 3) : 0; }
bool GoodSuit(const C& c, int s) { return c.Hon(s) >= 2 || c.SHcp(s) >= 3; }

// The lowest and the highest suit with five or more cards; false with fewer than two.
bool FiveCardPair(const C& c, int& a, int& b) {
  a = b = -1;
  // Thirteen cards hold at most two suits of five, so b is written at most once. With a single
  // long suit a is set and b stays -1, which gives false.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Len(s) >= 5) {
      if (a < 0)
        a = s;
      else
        b = s;
    }
  return b >= 0;
}

// ---- the root ----------------------------------------------------------------------------------

bool StrongClubNegative(C& c) {
  if (!c.Theirs().mBiddingSystemIsMoscito() && !c.Theirs().mBiddingSystemIsPrecision()) return false;
  if (c.m_callCount < 5) return false;
  // RHO opened here: 1C five calls back, my pass, LHO's 1D, partner's pass. The return below is
  // the same auction with LHO as opener, two calls longer, and hence needs seven calls before
  // m_call7 is read.
  if (c.m_call5 == k1C && c.m_call4 == PASS && c.m_call3 == k1D && c.m_call2 == PASS) return true;
  return c.m_callCount >= 7 && c.m_call7 == k1C && c.m_call6 == PASS && c.m_call5 == k1D && c.m_call4 == PASS &&
         c.m_call2 == PASS;
}

// The call after the opponents' strong club and negative answer.
TCall Delayed1C1D(C& c) {
  // A suit qualifies when it is long enough, can still be bid at or below the target, and the
  // opponents have not shown more than four cards in one hand or five between them.
  auto qualifies = [&c](int s, int min, TCall target) {
    const int lho = c.LhoMin(s), rho = c.RhoMin(s);
    return c.Len(s) >= min && c.IsBidCall(c.Cheap(s)) && c.Cheap(s) <= target && lho + rho <= 5 && lho <= 4 &&
           rho <= 4;
  };
  if (c.Tp() >= 14) {
    struct Pass {
      bool rhoPassed;
      int min, level;
    };
    // The first row that fits wins, so the order matters: with six hearts the hand jumps to 3H if
    // RHO passed, and otherwise tries 2H. A five-card suit is bid at the one level if possible,
    // and at the two level only after RHO's pass. Within a row the lowest suit comes first.
    static constexpr Pass kPasses[] = {{false, 7, 3}, {true, 6, 3}, {false, 6, 2}, {false, 5, 1}, {true, 5, 2}};
    for (const Pass& p : kPasses) {
      if (p.rhoPassed && c.m_call1 != PASS) continue;
      for (int s = CLUBS; s <= SPADES; ++s)
        if (qualifies(s, p.min, B(p.level, s))) return B(p.level, s);
    }
  }
  auto high = [](TCall x) { return x >= k2NT && x < NO_CALL; };
  if (high(c.m_call1) || high(c.m_call3)) return PASS;
  bool open[4];
  // A suit is open when neither opponent has shown four cards in it; the doubles below promise
  // length in the open suits.
  for (int s = CLUBS; s <= SPADES; ++s) open[s] = c.LhoMin(s) < 4 && c.RhoMin(s) < 4;
  // When partner and RHO have both passed and both majors are open, four cards in each major are
  // enough to double. With 14 points the level does not matter; with 10 to 13 both majors must
  // still be biddable below 3C.
  if (open[HEARTS] && open[SPADES] && c.m_call1 == PASS && c.m_call2 == PASS) {
    if (c.Len(HEARTS) < 4 || c.Len(SPADES) < 4) return PASS;
    if (c.Tp() >= 14) return DOUBLE;
    if (c.Cheap(HEARTS) >= k3C || c.Cheap(SPADES) >= k3C) return PASS;
    if (c.Tp() >= 10) return DOUBLE;
  }
  // After a bid by RHO, a hand of 16 or more high-card points with two cards or more in a suit
  // they have shown passes instead of doubling.
  if (c.m_call1 != PASS && c.Hcp() >= 16)
    for (int s = CLUBS; s <= SPADES; ++s)
      if (!open[s] && c.Len(s) >= 2) return PASS;
  int count = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (!open[s]) continue;
    // One open suit shorter than four cards rules the double out, as partner might choose just
    // that suit.
    if (c.Len(s) < 4) return PASS;
    ++count;
  }
  // With 14 points two open suits are enough at any level. The loop below holds the 10 to 13 point
  // double to auctions where each open suit can be bid below 3C.
  if (count >= 2 && c.Tp() >= 14) return DOUBLE;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (open[s] && c.Cheap(s) >= k3C) return PASS;
  return count >= 2 && c.Tp() >= 10 ? DOUBLE : PASS;
}

bool LeadDirectorCheck(C& c) { return c.LeadDirectingSituation(); }
// Judges by the level of RHO's bid whether my holding in that strain is worth asking for the lead.
// A no is not a pass: the chart goes on to FlanneryCheck.
bool LeadDirectingDouble(C& c) {
  const int s = StrainOf(c.m_call1), level = LevelOf(c.m_call1);
  if (level == 2) return c.Len(s) >= 5 && (c.SHcp(s) >= 6 || c.Hon(s) >= 3);
  // Level 2 has returned already, so this covers levels 1 and 3: four cards, five points and two
  // of the three top honours.
  if (level <= 3) {
    const int tops = (c.HasAce(s) ? 1 : 0) + (c.HasKing(s) ? 1 : 0) + ((c.Hold(s) & QUEEN) ? 1 : 0);
    return c.Len(s) >= 4 && c.SHcp(s) >= 5 && tops >= 2;
  }
  const CMeaning lho = (*c.m_playerAlternatives)[c.m_lho].mGetEnvelope();
  const CMeaning rho = (*c.m_playerAlternatives)[c.m_rho].mGetEnvelope();
  // Length counts for less at the four level and above. If the opponents have promised six cards
  // between them my honours may be ruffed, so no double; otherwise the ace or king-queen is
  // enough.
  if (lho.m_Length[s].min + rho.m_Length[s].min >= 6) return false;
  return c.HasAce(s) || (c.HasKing(s) && (c.Hold(s) & QUEEN));
}
bool FlanneryCheck(C& c) { return c.TheirFlanneryAnswered(); }
bool OldRootNode(C& c) { return c.IHaveBid(); }

// ---- two-suiters in competition ----------------------------------------------------------------

bool CheckTwoSuitedInComp(C& c) {
  if (!c.StandardTwoSuiters() || c.Tp() < 7) return false;
  // With a six-card major and 12 points the hand is left to the later one-suited overcalls.
  if ((c.Len(SPADES) >= 6 || c.Len(HEARTS) >= 6) && c.Tp() >= 12) return false;
  // The auction must be LHO's opening, partner's pass and RHO's 1NT. As 1NT was a legal bid over
  // it, the opening is a suit at the one level, and the last return below can only mean 1S.
  if (c.m_call1 != k1NT || c.m_call3 != c.m_openingCall || !IsBid(c.m_call3)) return false;
  const TCall o = c.m_call3;
  const bool majors = c.Len(HEARTS) >= 5 && c.Len(SPADES) >= 5;
  const bool minor = c.Len(CLUBS) >= 5 || c.Len(DIAMONDS) >= 5;
  if (o == k1C) return majors || (c.Len(DIAMONDS) >= 5 && c.Len(HEARTS) >= 5);
  if (o == k1D) return majors || (c.Len(CLUBS) >= 5 && c.Len(HEARTS) >= 5);
  if (o == B(1, HEARTS)) return c.Len(SPADES) >= 5 && minor;
  return c.Len(HEARTS) >= 5 && minor;
}
bool TwoSuitedMichaels(C& c) {
  int a, b;
  if (c.Tp() - Allowance(c) < 7 || !FiveCardPair(c, a, b)) return false;
  return GoodSuit(c, a) && GoodSuit(c, b);
}
TCall BidTwoSuitedMichaels(C& c) {
  // Over a minor, 2NT shows hearts with the other minor and the cue-bid shows both majors. After
  // 1C and 1NT, 5-5 in the majors bids 2C, while 5-5 in diamonds and hearts bids 2NT. Over a major
  // it is always the cue-bid.
  if ((c.m_call3 == k1C || c.m_call3 == k1D) && !(c.Len(HEARTS) >= 5 && c.Len(SPADES) >= 5)) return k2NT;
  return B(2, StrainOf(c.m_call3));
}
bool CheckTwoSuitedInComp2(C& c) {
  if (!c.StandardTwoSuiters() || c.Tp() < 7 || c.m_lastBid < k1NT) return false;
  // Below 4H only 5-5 in the minors counts, and neither opponent may have shown three cards in
  // either of them.
  if (c.m_lastBid < k4H) {
    if (c.Len(DIAMONDS) < 5 || c.Len(CLUBS) < 5) return false;
    for (int s : {CLUBS, DIAMONDS})
      if (c.LhoMin(s) >= 3 || c.RhoMin(s) >= 3) return false;
  } else {
    int low = 0;
    // From 4H upwards only suits ranking below their strain count, since those have to be bid at
    // the five level. Over 4H the minors remain; over 4S hearts can be one of the two.
    for (int s = CLUBS; s < StrainOf(c.m_lastBid) && s <= SPADES; ++s)
      if (c.Unbid(s) && c.Len(s) >= 5) ++low;
    if (low < 2) return false;
  }
  int shown = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.LhoMin(s) >= 3 || c.RhoMin(s) >= 3) ++shown;
  if (shown >= 3 && c.m_lastBid < k4H) return false;
  // 4NT is the call that shows the two suits at this height, so it must still be available.
  return c.m_lastBid < k4NT;
}

// Partner's hand with three or more cards in `three` and at most three in `other`: the judge
// weighs five of `three` against doubling and passing their contract.
TCall JudgeOnPartnerLength(C& c, int three, int other) {
  // NO_CALL means that no judgement was made. TwoSuitedMinors then falls back on its point count.
  if (c.m_ourProfile->m_levels.m_biddingLevel <= 0) return NO_CALL;
  CMeaning partner;
  partner.m_Length[three].min = 3;
  partner.m_Length[other].max = 3;
  CPartnerViewSituation view(c.mBiddingSituation(), partner);
  // Partners sit in seats of the same parity, so m_lho & 1 names the opponents' side.
  const int declarer = c.mBiddingSituation().mFindDeclarer(StrainOf(c.m_lastBid), c.m_lho & 1);
  return view.mSituation().mJudgeThreeCalls(c.m_specialCodes, B(5, three), c.m_partner, 0, 0, c.m_lastBid, declarer,
                                            1, 0, c.m_lastBid, declarer, -1, 0, NO_CALL);
}
// Counts quick tricks for defence. In the two long suits an ace is 2 and a king 1; elsewhere
// ace-king is 4, ace-queen 3, a bare ace or king-queen 2 and a king 1. AQ and K in the long suits
// with an outside ace make 2 + 1 + 2 = 5, which TwoSuitedMinors takes as too much defence to bid.
int QuickCount(const C& c, int a, int b) {
  int q = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    const bool ace = c.HasAce(s), king = c.HasKing(s), queen = (c.Hold(s) & QUEEN) != 0;
    if (s == a || s == b)
      q += (ace ? 2 : 0) + (king ? 1 : 0);
    else if (ace)
      q += king ? 4 : queen ? 3 : 2;
    else
      q += king && queen ? 2 : king ? 1 : 0;
  }
  return q;
}
bool TwoSuitedMinors(C& c) {
  int a, b;
  if (!FiveCardPair(c, a, b) || !GoodSuit(c, a) || !GoodSuit(c, b)) return false;
  // While 2NT or less shows the suits, the light points test is enough. Above that the hand forces
  // the five level and has to pass the stricter tests below.
  if (c.IsBidCall(c.Cheap(NOTRUMP)) && c.Cheap(NOTRUMP) <= k2NT) return c.Tp() - Allowance(c) >= 7;
  const TCall judgedA = JudgeOnPartnerLength(c, a, b);
  const TCall judgedB = JudgeOnPartnerLength(c, b, a);
  // Either suit chosen at the five level settles it. A verdict for another call ends it too, so
  // the count below is used only when both judgements gave NO_CALL.
  if (judgedA == B(5, a) || judgedB == B(5, b)) return true;
  if (judgedA != NO_CALL || judgedB != NO_CALL) return false;
  if (c.Tp() >= 17) return true;
  if (QuickCount(c, a, b) >= 5) return false;
  int t = c.SPt(a) + c.SPt(b);
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != a && s != b) t += c.m_suitQuality[s];
  // The allowance lowers the target of 19: 13 when only they are vulnerable, 15 at equal
  // vulnerability and 17 when only we are.
  const int w = c.m_weVulnerable ? (c.m_theyVulnerable ? 4 : 2) : (c.m_theyVulnerable ? 6 : 4);
  return t >= 19 - w;
}
TCall BidTwoSuitedMinors(C& c) {
  if (c.m_lastBid >= k2NT) return k4NT;
  int n = 0, p = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Len(s) >= 5) {
      n += c.Len(s);
      p += c.SPt(s);
    }
  // With 2NT still possible, 5-5 stops there. A 6-5 hand jumps to 4NT only with 17 suit points,
  // and twelve cards in the two suits jump regardless of points.
  if (n <= 10) return k2NT;
  return p >= 17 || n >= 12 ? k4NT : k2NT;
}

// ---- the first turn ----------------------------------------------------------------------------

bool Solo1(C& c) { return c.m_callCount >= 4; }
bool LongStrongInRhoSuit(const C& c) {
  const int s = StrainOf(c.m_call1);
  return c.SHcp(s) >= 6 && c.Len(s) >= 6;
}
bool CheckLM5eCuebidOr2NT(C& c) {
  if (!c.LaMajeure() || c.Tp() < 14 || !OneLevelSuit(c.m_call1)) return false;
  if (LongStrongInRhoSuit(c)) return true;
  // All the unbid suits must be five cards long. Three of them would need fifteen cards, so this
  // can succeed only when the opponents have bid two suits.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && c.Len(s) < 5) return false;
  return true;
}
TCall BidLM5eCuebidOr2NT(C& c) {
  // Adding 16 to a call raises it one level in the same strain. Length in RHO's own suit thus bids
  // two of that suit.
  if (LongStrongInRhoSuit(c)) return c.m_call1 + 16;
  // The shape test left at most two unbid suits, so LHO has bid a suit below RHO's.
  if (c.LL() < 6) return c.m_call3 + 16;
  return k2NT;
}
bool Solo2(C& c) { return c.ForumDTwoSuiters(); }

// The first and the last unbid suit (F, G); false with fewer than two.
bool FirstAndLastUnbid(const C& c, int& f, int& g) {
  f = g = -1;
  // With three unbid suits the middle one is overwritten in g and plays no part.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s)) {
      if (f < 0)
        f = s;
      else
        g = s;
    }
  return g >= 0;
}
bool RhoNewSuitBelow2NT(const C& c) {
  const TCall r = c.m_call1;
  return r >= B(1, HEARTS) && r < k2NT && r != k1NT && IsBid(c.m_call3) && StrainOf(c.m_call3) != StrainOf(r);
}

// The Forum D two-suiter test; as a passed hand a 6-4 in the first and last unbid suits counts.
bool ForumDTwoSuiter(const C& c, bool passedHand) {
  if (c.m_code3 != 1) return false;
  if (OneLevelSuit(c.m_call1)) {
    const int s = StrainOf(c.m_call1);
    // A long, strong holding in RHO's suit also passes this test although it is no two-suiter; the
    // leaf bids that suit at the two level.
    if (c.Len(s) >= 6 && c.Tp() >= 11 && c.SHcp(s) >= 5 && c.Hon(s) >= 3) return true;
  }
  if (c.Tp() < 3 || (c.m_weVulnerable && c.Tp() < 5)) return false;
  if (RhoNewSuitBelow2NT(c)) {
    int f, g;
    if (!FirstAndLastUnbid(c, f, g)) return false;
    if (passedHand && c.Len(f) == 6 && c.Len(g) == 4) return true;
    return c.Len(f) >= 5 && c.Len(g) >= 5;
  }
  // 1D over 1C falls outside RhoNewSuitBelow2NT, which starts at 1H, and so needs its own case.
  // Only weak hands with both majors qualify.
  if (c.m_openingCall == k1C && c.m_call1 == k1D) return c.Tp() < 10 && c.Len(HEARTS) >= 5 && c.Len(SPADES) >= 5;
  if (c.m_code1 == 3 && IsBid(c.m_call1) && c.IsBidCall(c.Cheap(NOTRUMP)) && c.Cheap(NOTRUMP) <= k2NT) {
    const int r = StrainOf(c.m_call1);
    if (IsMinor(r))
      return (c.Len(SPADES) >= 5 && c.Len(HEARTS) >= 5) || (c.Len(OtherMinor(r)) >= 5 && c.Len(HEARTS) >= 5);
    const int o = OtherMajor(r);
    return (c.Len(o) >= 5 && (c.Len(CLUBS) >= 5 || c.Len(DIAMONDS) >= 5)) ||
           (c.Len(CLUBS) >= 5 && c.Len(DIAMONDS) >= 5);
  }
  if (c.m_call1 == k1NT) {
    if (c.m_openingCall > k1D)
      return c.Len(OtherMajor(StrainOf(c.m_openingCall))) >= 5 && (c.Len(CLUBS) >= 5 || c.Len(DIAMONDS) >= 5);
    return c.Len(SPADES) >= 5 && c.Len(HEARTS) >= 5;
  }
  return false;
}
bool SoloForumDTwoSuiter(C& c) { return ForumDTwoSuiter(c, false); }
bool DorviPassed5(C& c) { return c.ForumDTwoSuiters() && ForumDTwoSuiter(c, true); }

// Turns the two-suiter into a call. PASS is returned wherever the lengths do not fit the case
// reached.
TCall AnyForumDTwoSuiterBid(C& c) {
  const TCall rho = c.m_call1;
  const int r = IsBid(rho) ? StrainOf(rho) : -1;
  if (c.LL() >= 6 && c.m_longestSuit == r && c.Cheap(NOTRUMP) == k1NT) return B(2, r);
  if (RhoNewSuitBelow2NT(c)) {
    int f, g;
    // The result is not tested here; f or g may be -1, and the next line reads such a suit as
    // length 0.
    FirstAndLastUnbid(c, f, g);
    const int lf = f < 0 ? 0 : c.Len(f), lg = g < 0 ? 0 : c.Len(g);
    if (lf == 6 && lg == 4) return k1NT;
    // Eleven cards or more, such as 6-5, bid 2NT; exactly 5-5 bids two of the opening suit.
    if (lf + lg >= 11 && lf >= 5 && lg >= 5) return k2NT;
    if (lf < 5 || lg < 5) return PASS;
    return B(2, StrainOf(c.m_openingCall));
  }
  if (c.m_openingCall == k1C && rho == k1D) return c.Len(HEARTS) >= 5 && c.Len(SPADES) >= 5 ? k2NT : PASS;
  if (c.m_code1 == 3 && r >= 0 && c.IsBidCall(c.Cheap(NOTRUMP)) && c.Cheap(NOTRUMP) <= k2NT) {
    if (IsMinor(r)) {
      if (c.Len(SPADES) >= 5 && c.Len(HEARTS) >= 5) return B(3, r);
      return c.Len(OtherMinor(r)) >= 5 && c.Len(HEARTS) >= 5 ? k2NT : PASS;
    }
    const int o = OtherMajor(r);
    // With the other major, clubs are shown by three of their suit and diamonds by 4C. Over
    // hearts, 5-5 in spades and clubs bids 3H, and 5-5 in spades and diamonds bids 4C.
    if (c.Len(o) >= 5) return c.Len(CLUBS) >= 5 ? B(3, r) : c.Len(DIAMONDS) >= 5 ? B(4, CLUBS) : PASS;
    return c.Len(CLUBS) >= 5 && c.Len(DIAMONDS) >= 5 ? k2NT : PASS;
  }
  if (r == NOTRUMP && IsBid(c.m_openingCall)) {
    const int t = StrainOf(c.m_openingCall);
    if (IsMinor(t) && c.Len(SPADES) >= 5 && c.Len(HEARTS) >= 5) return B(2, t);
    if (!IsMinor(t) && c.Len(OtherMajor(t)) >= 5) return B(2, t);
  }
  return PASS;
}

// Lets a hand into the overcall tests if an unbid suit has six cards, or five that can be bid
// below 2NT, or below 3NT with 18 high-card points. The tests that follow look at m_longestSuit,
// which need not be the suit found here.
bool Solo2B(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (!c.Unbid(s)) continue;
    if (c.Len(s) >= 6) return true;
    if (c.Len(s) >= 5 && (c.CheapBelow(s, k2NT) || (c.Hcp() >= 18 && c.CheapBelow(s, k3NT)))) return true;
  }
  return false;
}
bool Solo3(C& c) {
  if (!c.NotrumpRoom()) return false;
  // In the sandwich seat 1NT is the weak two-suited call of Solo5, so a strong balanced hand must
  // not use it.
  if (c.Sandwich() && c.m_lowestLegalBid <= k1NT) return false;
  return c.Hcp() >= 16 && c.m_lowestLegalBid <= k1NT;
}
bool Solo4(C& c) {
  // Three unbid suits need three cards each, fewer need four each. Over a 1H opening 4-4-3 outside
  // hearts is enough.
  const int need = c.UnbidCount() == 3 ? 3 : 4;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && c.Len(s) < need) return false;
  return true;
}
TCall Solo5(C& c) {
  if (c.Sandwich() && c.Tp() >= 3 && c.Tp() <= 10 && c.m_lowestLegalBid <= k1NT && c.SL() <= 1) return k1NT;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (!c.Unbid(s)) continue;
    // Points needed by the level at which the lowest unbid suit can be bid, indexed by level. Over
    // 1H that is 2C and 11 points; over 3D clubs must go to 4C, which asks for 20. Only that first
    // unbid suit is looked at, and none biddable by the four level means a pass.
    static constexpr int kPoints[] = {0, 0, 11, 15, 20};
    for (int level = 2; level <= 4; ++level)
      if (B(level, s) >= c.m_lowestLegalBid) return c.Tp() >= kPoints[level] ? DOUBLE : PASS;
    return PASS;
  }
  return PASS;
}

// ---- overcalls with a long suit ----------------------------------------------------------------

int Lv(const C& c) { return LevelOf(c.Cheap(c.m_longestSuit) ? c.Cheap(c.m_longestSuit) : PASS); }
// Every unbid suit four or more, the last bid below 2NT and no five-card major: a double shape.
bool TakeoutShapeBelow2NT(const C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && c.Len(s) < 4) return false;
  return c.m_lastBid <= B(2, SPADES) && c.ML() <= 4;
}
bool DorviSoloSixCard(C& c) {
  const int L = c.m_longestSuit, n = c.LL(), v = Lv(c), h = c.Hon(L), H = c.Hcp(), T = c.Tp(), A = c.Risk();
  const int HW = H - c.SingletonHonours(), PL = c.SPt(L), P = c.Pt();
  if (!c.Unbid(L)) return false;
  // The points needed rise with their level: 10 over a one-level bid, 11 over a two-level bid.
  // Such hands are doubled, not overcalled, by DorviMakeSimpleOvercall.
  if (TakeoutShapeBelow2NT(c) && H >= (c.m_lastBid ? LevelOf(c.m_lastBid) : 0) + 9 && n < 6) return true;
  if (v <= 2) {
    // f guards only the five-card overcall further down. It is dropped over a 2C opening that is
    // not Precision when the suit is under 10 points, and for a hand with no singleton or void
    // once anyone has bid notrump.
    bool f = true;
    if (c.m_openingCall == B(2, CLUBS) && !c.Theirs().mBiddingSystemIsPrecision() && PL < 10) {
      f = false;
    } else if (c.SL() >= 2) {
      for (int i = 0; i < c.m_callCount; ++i)
        if (IsBid(c.mCallAt(i)) && StrainOf(c.mCallAt(i)) == NOTRUMP) f = false;
    }
    // The thresholds grow with the level v. A six-card suit with 8 suit points needs 8 high-card
    // points at the one level and 9 at the two level; a five-card suit with two honours needs 11
    // and 13, including the Risk() adjustment.
    if (n >= 6 && PL >= 8 && HW >= v + 7) return true;
    if (n >= 6 && c.Hold(L) >= QUEEN && h >= 2 && HW + A >= 2 * v + 8) return true;
    if (n == 5 && h >= 2 && HW + A >= 2 * v + 9 && f) return true;
    return T + A >= 15;
  }
  if (v == 3)
    return (n >= 6 && P >= 13) || (!c.m_weVulnerable && n >= 6 && P >= 11) || (n >= 6 && PL >= 10) ||
           (n >= 7 && h >= 2 && HW + A >= 11) || (n >= 6 && (h >= 3 || c.SHcp(L) >= 5) && HW + A >= 12) ||
           (n >= 6 && T + A >= 16) || (n == 5 && h >= 3 && T + A >= 18);
  if (v == 4)
    return (n >= 7 && PL >= 9 && P >= 15) || (n >= 7 && PL >= 9 && !c.m_weVulnerable && P >= 13) ||
           (n >= 6 && h >= 3 && HW + A >= 17) || (n >= 6 && T + A >= 20);
  return false;
}
TCall DorviMakeSimpleOvercall(C& c) {
  const int L = c.m_longestSuit;
  // Must come first, as the test admits this shape for a double; six cards or more go on to the
  // suit bids.
  if (TakeoutShapeBelow2NT(c) && c.LL() <= 5) return DOUBLE;
  if (c.LL() >= 7 && c.Pt() >= 16 && IsMajor(L)) return B(4, L);
  if (c.LL() >= 7 && c.Pt() >= 18 && IsMinor(L)) return B(5, L);
  return c.Cheap(L);
}
bool DorviSoloBidding2(C& c) {
  const int L = c.m_longestSuit, h = c.Hon(L);
  if (!c.Ours().mWeakJumpOvercallsIsOn()) return false;
  // Each level asks for one more card: six at the one level, seven at the two level.
  if (c.LL() < Lv(c) + 5 || !c.Unbid(L) || h < 2 || c.Tp() < 7) return false;
  // Exactly two honours must hold 4 points, and when vulnerable the suit needs three honours or 6
  // points.
  return (h != 2 || c.SHcp(L) >= 4) && (!c.m_weVulnerable || h >= 3 || c.SHcp(L) >= 6);
}
TCall DorviMakeWeakJumpOvercall(C& c) {
  const TCall cb = c.Cheap(c.m_longestSuit);
  const int v = Lv(c);
  if (c.Hcp() >= 11) return cb;
  // Only length beyond v + 5 can jump twice. Seven spades at the one level bid 3S with 12 points,
  // or 10 when not vulnerable, and otherwise 2S. Over 4S the double jump falls back to the single
  // one.
  if (c.LL() <= v + 5) return cb + 16;
  if (c.Pt() >= 2 * v + 10 || (!c.m_weVulnerable && c.Pt() >= 2 * v + 8)) return cb + 32 <= B(4, SPADES) ? cb + 32 : cb + 16;
  return cb + 16;
}

// ---- later turns after passing throughout ------------------------------------------------------

bool Passed1(C& c) { return c.m_call1 == PASS && c.m_lastBid <= B(2, HEARTS) && c.m_lastBid != k1NT; }
bool BiddableLow(const C& c, int s) { return c.IsBidCall(c.Cheap(s)) && c.Cheap(s) <= B(2, SPADES); }
bool Passed2(C& c) {
  // A low suit contract has gone to Passed1, so this meets cases like 1NT passed round to me. Four
  // cards in both majors are then compulsory, and 10 points are enough.
  if (c.Unbid(HEARTS) && c.Unbid(SPADES) && c.m_call1 == PASS && c.m_call2 == PASS) {
    for (int m : {HEARTS, SPADES})
      if (c.Len(m) < 4 || !BiddableLow(c, m)) return false;
    if (c.Tp() >= 10) return true;
  }
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && (c.Len(s) < 4 || !BiddableLow(c, s))) return false;
  return c.UnbidCount() >= 2 && c.Tp() >= 11;
}
bool Passed3(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && c.Len(s) >= 6) return true;
  return false;
}
bool DorviPassed4(C& c) {
  // The sandwich 1NT of a passed hand. Unlike Solo5 it sets no upper limit on points.
  if (!c.Sandwich() || c.m_lowestLegalBid > k1NT || c.UnbidCount() < 2 || c.Tp() < 3 || c.SL() > 1) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && c.Len(s) < 4) return false;
  return true;
}
bool Balancing1(C& c) { return c.Len(StrainOf(c.m_lastBid)) >= 4; }
bool Balancing2(C& c) { return c.Tp() >= 9; }
// Shared by the test and the leaf so that both find the same suit, the lowest that fits.
int FiveCardBalanceSuit(const C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && c.Len(s) >= 5 && c.CheapBelow(s, k2NT)) return s;
  return -1;
}
bool Balancing3(C& c) { return FiveCardBalanceSuit(c) >= 0; }
TCall FiveCardBalance(C& c) {
  const int s = FiveCardBalanceSuit(c);
  return s < 0 ? PASS : c.Cheap(s);
}
bool Balancing4(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Unbid(s) && c.Len(s) < (IsMajor(s) ? 4 : 3)) return false;
  return c.UnbidCount() >= 2;
}
bool BalancingCheckUnusual2NT(C& c) {
  if (!c.LaMajeure() || (c.m_weVulnerable && c.Tp() < 12) || c.Tp() < 9) return false;
  if (!c.IsBidCall(c.Cheap(NOTRUMP)) || c.Cheap(NOTRUMP) > k2NT) return false;
  int five = 0;
  // The scan stops at the second suit of five, so the two lowest unbid suits are the ones that
  // must be long. Over 2H both minors lie above 2NT, Balancing3 skips them, and 5-5 in the minors
  // arrives here.
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (!c.Unbid(s)) continue;
    if (c.Len(s) < 5) return false;
    if (++five == 2) return true;
  }
  return false;
}

// ---- after their answered Flannery 2D ----------------------------------------------------------

bool Flannery1(C& c) {
  if (c.Tp() < 12) return false;
  for (int s : {CLUBS, DIAMONDS}) {
    if (c.Len(s) == 5 && c.Hon(s) >= 2 && c.SHcp(s) >= 3) return true;
    if (c.Len(s) >= 6 && c.Hon(s) >= 2) return true;
  }
  return c.Len(CLUBS) >= 4 && c.Len(DIAMONDS) >= 4 && c.Len(CLUBS) + c.Len(DIAMONDS) >= 9;
}
TCall FlanneryBid(C& c) {
  const int cl = c.Len(CLUBS), d = c.Len(DIAMONDS);
  // Minors of nine cards or more that differ by at most one, such as 5-4 or 5-5, are doubled to
  // let partner choose; 6-4 bids the longer suit at the three level.
  if (cl >= 4 && d >= 4 && cl + d >= 9 && cl - d <= 1 && d - cl <= 1) return DOUBLE;
  return d < 5 ? k3C : B(3, DIAMONDS);
}

// clang-format off
const ChartNode<C> kNodes[] = {
  // name                               kind       test / leaf / call            yes                               no
  // The root
  {"RootNode",                          kDecision, StrongClubNegative,           "Delayed1C1D",                    "LeadDirectorCheck"},
  {"Delayed1C1D",                       kLeaf,     Delayed1C1D},
  {"LeadDirectorCheck",                 kDecision, LeadDirectorCheck,            "LeadDirectingDouble",            "FlanneryCheck"},
  {"LeadDirectingDouble",               kDecision, LeadDirectingDouble,          "Dbl",                            "FlanneryCheck"},
  {"FlanneryCheck",                     kDecision, FlanneryCheck,                "Flannery1",                      "OldRootNode"},
  {"OldRootNode",                       kDecision, OldRootNode,                  "AlreadyBid0",                    "CheckTwoSuitedInComp"},
  // Two-suiters in competition
  {"CheckTwoSuitedInComp",              kDecision, CheckTwoSuitedInComp,         "TwoSuitedMichaels",              "CheckTwoSuitedInComp2"},
  {"TwoSuitedMichaels",                 kDecision, TwoSuitedMichaels,            "BidTwoSuitedMichaels",           "Solo1"},
  {"BidTwoSuitedMichaels",              kLeaf,     BidTwoSuitedMichaels},
  {"CheckTwoSuitedInComp2",             kDecision, CheckTwoSuitedInComp2,        "TwoSuitedMinors",                "Solo1"},
  {"TwoSuitedMinors",                   kDecision, TwoSuitedMinors,              "BidTwoSuitedMinors",             "Solo1"},
  {"BidTwoSuitedMinors",                kLeaf,     BidTwoSuitedMinors},
  // The first turn
  {"Solo1",                             kDecision, Solo1,                        "Passed1",                        "CheckLM5eCuebidOr2NT"},
  {"CheckLM5eCuebidOr2NT",              kDecision, CheckLM5eCuebidOr2NT,         "BidLM5eCuebidOr2NT",             "Solo2"},
  {"BidLM5eCuebidOr2NT",                kLeaf,     BidLM5eCuebidOr2NT},
  {"Solo2",                             kDecision, Solo2,                        "SoloForumDTwoSuiter",            "Solo2B"},
  {"SoloForumDTwoSuiter",               kDecision, SoloForumDTwoSuiter,          "AnyForumDTwoSuiterBid",          "Solo2B"},
  {"AnyForumDTwoSuiterBid",             kLeaf,     AnyForumDTwoSuiterBid},
  {"Solo2B",                            kDecision, Solo2B,                       "DorviSoloSixCard",               "Solo3"},
  {"Solo3",                             kDecision, Solo3,                        "QuorNotrump",                    "Solo4"},
  {"Solo4",                             kDecision, Solo4,                        "Solo5",                          "Pass"},
  {"Solo5",                             kLeaf,     Solo5},
  // Overcalls with a long suit
  {"DorviSoloSixCard",                  kDecision, DorviSoloSixCard,             "DorviMakeSimpleOvercall",        "DorviSoloBidding2"},
  {"DorviMakeSimpleOvercall",           kLeaf,     DorviMakeSimpleOvercall},
  {"DorviSoloBidding2",                 kDecision, DorviSoloBidding2,            "DorviMakeWeakJumpOvercall",      "Solo4"},
  {"DorviMakeWeakJumpOvercall",         kLeaf,     DorviMakeWeakJumpOvercall},
  // Later turns after passing throughout
  {"Passed1",                           kDecision, Passed1,                      "Balancing1",                     "Passed2"},
  {"Passed2",                           kDecision, Passed2,                      "Double",                         "Passed3"},
  {"Passed3",                           kDecision, Passed3,                      "SoloSixCardNewBranch",           "DorviPassed4"},
  {"DorviPassed4",                      kDecision, DorviPassed4,                 "1NT",                            "DorviPassed5"},
  {"DorviPassed5",                      kDecision, DorviPassed5,                 "AnyForumDTwoSuiterBid",          "Pass"},
  {"Balancing1",                        kDecision, Balancing1,                   "Pass",                           "Balancing2"},
  {"Balancing2",                        kDecision, Balancing2,                   "Balancing3",                     "Pass"},
  {"Balancing3",                        kDecision, Balancing3,                   "FiveCardBalance",                "Balancing4"},
  {"FiveCardBalance",                   kLeaf,     FiveCardBalance},
  {"Balancing4",                        kDecision, Balancing4,                   "Double",                         "BalancingCheckUnusual2NT"},
  {"BalancingCheckUnusual2NT",          kDecision, BalancingCheckUnusual2NT,     "2NT",                            "Pass"},
  // After their answered Flannery 2D
  {"Flannery1",                         kDecision, Flannery1,                    "FlanneryBid",                    "Pass"},
  {"FlanneryBid",                       kLeaf,     FlanneryBid},
  // The fixed leaves
  {"Dbl",                               kConstant, DOUBLE},
  {"Pass",                              kConstant, PASS},
  {"Double",                            kConstant, DOUBLE},
  {"1NT",                               kConstant, ChartBid(1, NOTRUMP)},
  {"2NT",                               kConstant, ChartBid(2, NOTRUMP)},
};
// clang-format on

}  // namespace

// Joins the rows above with those of SoloLaterRows(), which branches such as AlreadyBid0 rely on.
// The graph is built once, on the first call, and the reference stays valid for the rest of the
// program.
const ChartGraph<SoloCompute>& SoloGraph() {
  static const ChartGraph<SoloCompute> graph("Solo", {std::span<const ChartNode<C>>(kNodes), SoloLaterRows()});
  return graph;
}
