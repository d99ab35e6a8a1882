// The compute tree of the chart for the auctions after one of a major and a forcing 1NT: the
// opener's rebid, the Bart and Gazzilli continuations, and the responder's second call, which
// hands the auctions it does not know to the constructive chart.

#include <algorithm>

#include "bidding/BiddingSituation.h"
#include "bidding/ChartRegistration.h"
#include "bidding/PartnerViewSituation.h"
#include "flowcharts/constructive/ConstructiveCharts.h"
#include "flowcharts/constructive/Forc1NTContext.h"
#include "flowcharts/constructive/Forc1NTInterpret.h"
#include "profile/BiddingConventions.h"
#include "profile/PairProfile.h"

using namespace constructive;

namespace forc1nt {
namespace {

using C = Forc1NTCompute;

const sBiddingConventions& Card(const C& c) { return c.mOurCard(); }
int Len(const C& c, int s) { return c.m_lengths[s]; }
// The major that was opened. The leaves use it both as a length index and to build bids, so one
// rule serves both openings.
int M(const C& c) { return c.m_openingSuit; }
bool RhoBid(const C& c) { return IsBid(c.m_call1); }
bool Holds(const C& c, int s, int card) { return (c.m_holdings[s] & card) != 0; }
// The judge calls below that pass NO_CALL as their default get it back when no candidate is
// chosen. The caller then falls through to its own point-count rules.
bool JudgedCall(TCall t) { return t != NO_CALL; }

// ---- The opener's rebid ---------------------------------------------------------------------

// What short honours are worth less than their count: a singleton or doubleton honour.
int ShortHonourDeduction(const C& c) {
  // Deductions add up over all four suits: a singleton king costs 2 and a doubleton queen-jack
  // costs 2, so a hand with both loses 4.
  int d = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (Len(c, s) == 1) {
      if (Holds(c, s, kKing))
        d += 2;
      else if (Holds(c, s, kAce) || Holds(c, s, kQueen) || Holds(c, s, kJack))
        d += 1;
    } else if (Len(c, s) == 2) {
      // A doubleton king with a small card costs nothing; only a second honour beside it is
      // charged. Without the king, a queen costs 1 even beside the ace, and ace-jack costs
      // nothing.
      if (Holds(c, s, kKing)) {
        if (Holds(c, s, kQueen))
          d += 2;
        else if (Holds(c, s, kJack) || Holds(c, s, kAce))
          d += 1;
      } else if (Holds(c, s, kQueen)) {
        d += Holds(c, s, kJack) ? 2 : 1;
      }
    }
  }
  return d;
}

// Length in the two suits counts as strength, and both point counts must pass. With 5-5 and no
// deduction, 18 total points and 17 high-card points give exactly 28 and 27; a single point of
// deduction fails both.
bool StrongForJump(const C& c, int combinedLength) {
  const int d = ShortHonourDeduction(c);
  return c.m_totalPoints + combinedLength - d >= 28 && c.m_hcp + combinedLength - d >= 27;
}

// Everything that is not the first rebid over 1NT takes the false branch, so the nodes behind it
// serve both opener and responder.
bool OpenerRebidsOverNotrump(C& c) { return c.m_code2 == kForcingNotrumpCode; }
bool NotrumpMayBePassed(C& c) { return SemiForcing(c); }

// With no four-card suit, no suit under two and none over five, thirteen cards can only split
// 5-3-3-2. That shape with a minimum is the one hand that passes the semi-forcing 1NT.
bool MinimumFiveThreeThreeTwo(C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (Len(c, s) == 4) return false;
  return c.m_shortestLength >= 2 && c.m_longestLength <= 5 && c.m_hcp <= 13 && c.m_totalPoints <= 14;
}

// 2C is two-way: four or more clubs at any strength, or 17 high-card points with any shape. This
// test runs before the six-card test, so a strong hand with six spades also goes through 2C.
bool GazzilliTwoClubs(C& c) {
  return Card(c).mBartIsGazzilliAfter1SP1NT() && c.m_call4 == B(1, SPADES) && (c.m_hcp >= 17 || Len(c, CLUBS) >= 4);
}

bool SixCardOpeningSuit(C& c) { return Len(c, M(c)) >= 6; }

// Six cards in the opened suit were already taken out by the node before this one. Five-card
// minors, 4-4 majors and singletons are left for the suit rebids.
bool NotrumpShape(C& c) {
  return c.m_hcp >= 17 && Len(c, CLUBS) < 5 && Len(c, DIAMONDS) < 5 && !(Len(c, HEARTS) >= 4 && Len(c, SPADES) >= 4) &&
         c.m_shortestLength >= 2;
}

// Over 1S, four hearts are enough at any strength, because 2H stays below 2S. Over 1H, 2S goes
// past two of the opened suit and needs 17 total and 15 high-card points after deductions.
bool OtherMajorShown(C& c) {
  if (c.m_call4 == B(1, SPADES)) return Len(c, HEARTS) >= 4;
  const int d = ShortHonourDeduction(c);
  return Len(c, SPADES) >= 4 && c.m_totalPoints - d >= 17 && c.m_hcp - d >= 15;
}

TCall SixCardMajor(C& c) {
  const int d = ShortHonourDeduction(c);
  const int h = Len(c, HEARTS);
  const int sp = Len(c, SPADES);
  // Hearts are shown only while spades are no longer than six; a seven-card suit is simply rebid
  // further down.
  if (M(c) == SPADES && h >= 4 && sp < 7) {
    if (StrongForJump(c, h + sp)) return B(3, HEARTS);
    if (h >= 5) return B(2, HEARTS);
    // Exactly 6-4 with under 14 points repeats the spades and hides the hearts. With 14 or more,
    // or with a fifth heart, the hand bids 2H.
    if (c.m_totalPoints < 14 && sp == 6 && h == 4) return B(2, SPADES);
    return B(2, HEARTS);
  }
  if (M(c) == HEARTS && c.m_totalPoints - d >= 17 && c.m_hcp - d >= 15 && sp >= 4 && h < 7) return B(2, SPADES);
  if ((Len(c, CLUBS) >= 5 || Len(c, DIAMONDS) >= 5) && Len(c, M(c)) < 7) {
    // Six cards in the major leave room for only one five-card minor, so testing clubs first
    // cannot hide longer diamonds.
    const int minor = Len(c, CLUBS) >= 5 ? CLUBS : DIAMONDS;
    return c.m_totalPoints - d >= 19 && c.m_hcp - d >= 17 ? B(3, minor) : B(2, minor);
  }
  // A thin six-card suit looks for a four-card side suit first. There can be at most one, since
  // 6-4-4 is already fourteen cards, so the downward order of the loop does not affect the choice.
  if (Len(c, M(c)) == 6 && c.m_suitPtX2[M(c)] < 9) {
    for (int s = SPADES; s >= CLUBS; --s) {
      if (s == M(c) || Len(c, s) < 4) continue;
      if (c.m_totalPoints - d >= 19) return B(3, s);
      if (c.m_totalPoints - d >= 17) return B(2, s);
      // Adding 16 to a call raises it one level in the same strain, so this is two of the major:
      // below 17 points after deductions the side suit stays hidden.
      return c.m_openingCall + 16;
    }
  }
  // Each card beyond the sixth counts as a point. Seven hearts and 16 points make 17, which gives
  // 1H plus 32, or 3H; 20 gives the jump to four.
  const int e = Len(c, M(c)) - 6;
  if (c.m_totalPoints + e >= 20) return c.m_openingCall + 48;
  if (c.m_totalPoints + e >= 17) return c.m_openingCall + 32;
  return c.m_openingCall + 16;
}

// Over 1H the strength for 2S was already checked by OtherMajorShown, so only the 1S branch has to
// choose between 2H and the jump.
TCall FiveFourMajors(C& c) {
  if (c.m_openingCall != B(1, SPADES)) return B(2, SPADES);
  return StrongForJump(c, Len(c, SPADES) + Len(c, HEARTS)) ? B(3, HEARTS) : B(2, HEARTS);
}

TCall LongerMinor(C& c) {
  const int minor = Len(c, DIAMONDS) > Len(c, CLUBS) ? DIAMONDS : CLUBS;
  const bool strong = StrongForJump(c, Len(c, M(c)) + Len(c, minor));
  // Playing Bart, 2D promises four diamonds and every other non-strong hand bids 2C, even on a
  // short suit. That leaves 2D free as the responder's relay.
  if (Card(c).mBartIsOn() && c.m_openingCall == B(1, SPADES) && !strong)
    return Len(c, DIAMONDS) >= 4 ? B(2, DIAMONDS) : B(2, CLUBS);
  // This catches a minimum with five hearts, four spades and 2-2 in the minors: too weak for 2S
  // and with no minor to bid, it repeats the hearts.
  if (Len(c, CLUBS) <= 2 && Len(c, DIAMONDS) <= 2) return c.m_openingCall + 16;
  // Equal minors go to clubs, so a hand with three of each rebids 2C.
  if (Len(c, CLUBS) >= Len(c, DIAMONDS)) return strong ? B(3, CLUBS) : B(2, CLUBS);
  return strong ? B(3, DIAMONDS) : B(2, DIAMONDS);
}

// The partner of a 1NT response holds at most six points and two cards of the major: 2NT or 3NT
// is judged on that view of partner.
TCall NTResponse(C& c) {
  // Used both as the judge's default and as the whole answer when judging is off: 20 high-card or
  // 21 total points bid 3NT.
  const TCall fallback = c.m_hcp >= 20 || c.m_totalPoints >= 21 ? B(3, NOTRUMP) : B(2, NOTRUMP);
  // At level 0 the judge answers its default at once: the trial situation would change nothing.
  if (c.m_ourProfile->m_levels.m_biddingLevel <= 0) return fallback;
  CMeaning partner;
  partner.m_HCP.max = 6;
  partner.m_Length[M(c)].max = 2;
  CPartnerViewSituation trial(c.mBiddingSituation(), partner);
  // Both candidates name partner as the player, since partner bid notrump first. In the
  // responder's judge calls the roles turn round: notrump goes with m_me and the opened major with
  // partner.
  return trial.mSituation().mJudgeTwoCalls(c.m_specialCodes, B(2, NOTRUMP), c.m_partner, 0, 0, B(3, NOTRUMP),
                                           c.m_partner, 0, 0, fallback);
}

// ---- Bart and Gazzilli ----------------------------------------------------------------------

bool BartRelayAnswered(C& c) { return Card(c).mBartIsOn() && c.m_call2 == B(2, DIAMONDS) && c.m_call4 == B(2, CLUBS); }

// The 2D being answered shows five hearts, so two or three cards make at least a seven-card fit.
// Other hands show five clubs if they have them and otherwise return to spades.
TCall MakeBartOpenerRebid(C& c) {
  if (Len(c, HEARTS) == 2 || Len(c, HEARTS) == 3) return B(2, HEARTS);
  if (Len(c, CLUBS) >= 5) return B(3, CLUBS);
  return B(2, SPADES);
}

// One level is worth 16 in the call encoding, so a right-hand call under 16 is not a bid and the
// two-level answers are still free.
bool GazzilliClubsToAnswer(C& c) { return c.m_code2 == kGazzilliClubsCode && c.m_call1 < 16; }
bool GazzilliRelayToAnswer(C& c) { return c.m_code2 == kGazzilliRelayCode && c.m_call1 < 16; }

// 8 high-card points give the 2D relay whatever the shape. All later answers deny that strength,
// and two of the opened major needs only a doubleton.
TCall BidAfterGazzilli2C(C& c) {
  const int other = OtherMajor(c);
  if (c.m_hcp >= 8) return B(2, DIAMONDS);
  if (Len(c, M(c)) >= 2) return B(2, M(c));
  if (Len(c, other) >= 5) return B(2, other);
  if (Len(c, CLUBS) >= 4 && Len(c, DIAMONDS) >= 4 && Len(c, CLUBS) + Len(c, DIAMONDS) >= 9) return B(2, NOTRUMP);
  // Reached with at most one card in the opened major and at most four in the other, so this bid
  // does not promise the five cards of the test above.
  return B(2, other);
}

// Two of the opened major is the weak half of the two-way 2C. From here on every bid shows 17 or
// more, and three cards in the other major stay one level lower than four.
TCall BidAfterGazzilli2D(C& c) {
  const int other = OtherMajor(c);
  if (c.m_hcp < 17) return B(2, M(c));
  if (Len(c, other) == 3) return B(2, other);
  if (Len(c, other) >= 4) return B(3, other);
  if (Len(c, M(c)) >= 6) return B(3, M(c));
  if (Len(c, other) == 2 && Len(c, DIAMONDS) >= 3 && Len(c, CLUBS) >= 3) return B(2, NOTRUMP);
  return Len(c, CLUBS) >= Len(c, DIAMONDS) ? B(3, CLUBS) : B(3, DIAMONDS);
}

// ---- The responder's second call: a strong rebid or support --------------------------------

bool RebidTwoNotrump(C& c) { return c.m_call2 == B(2, NOTRUMP); }
// Counting back from the responder's second turn, m_call6 is the opening, m_call4 the 1NT and
// m_call2 the rebid.
bool RebidReverse(C& c) { return c.m_call6 == B(1, HEARTS) && c.m_call2 == B(2, SPADES); }
// Three of a suit below the opened major: 3C and 3D after 1H, and also 3H after 1S.
bool RebidJumpShift(C& c) { return c.m_call2 > B(2, NOTRUMP) && c.m_call2 < B(3, M(c)); }
bool RebidThreeNotrump(C& c) { return c.m_call2 == B(3, NOTRUMP); }
// Tested only after the strong rebids, so the leaves for 2NT, the reverse, the jump shift and 3NT
// must deal with three-card support themselves. The nodes after this one can rely on fewer than
// three.
bool SupportForOpener(C& c) { return Len(c, M(c)) >= 3; }
// 32 is two levels, so 1H followed by 3H matches.
bool RebidThreeOfTheMajor(C& c) { return c.m_call2 == c.m_call6 + 32; }
bool FourHeartsOverTwoHearts(C& c) {
  return c.m_call6 == B(1, SPADES) && c.m_call2 == B(2, HEARTS) && Len(c, HEARTS) >= 4;
}

// 4-3-3-3 is flat as it stands. With one doubleton, that suit must hold something better placed in
// notrump: king and a small card (3 points) qualifies, ace and a small card (4 points with the
// ace) does not.
bool FlatHand(const C& c) {
  if (c.m_shortestLength == 3) return true;
  if (c.m_shortestLength != 2) return false;
  int doubletons = 0;
  int suit = kNoSuit;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (Len(c, s) == 2) ++doubletons, suit = s;
  if (doubletons != 1) return false;
  return c.m_suitHcp[suit] >= 5 || (c.m_suitHcp[suit] >= 2 && !Holds(c, suit, kAce));
}

TCall RebidDorviAfter2NT(C& c) {
  CBiddingSituation& s = c.mBiddingSituation();
  std::vector<int>* codes = c.m_specialCodes;
  const TCall three = B(3, M(c));
  const TCall four = B(4, M(c));
  // Over a bid on the right, the opponents' contract is itself one of the judge's candidates. A
  // branch that gets no verdict and has no rule of its own falls through to the uncontested rules
  // below.
  if (RhoBid(c)) {
    if (Len(c, M(c)) >= 3) {
      const TCall t = s.mJudgeThreeCalls(codes, c.m_lastBid, c.m_rho, 1, 0, three, c.m_partner, 0, 0, four, c.m_partner,
                                         0, 0, NO_CALL);
      if (JudgedCall(t)) return t;
    }
    if (Len(c, HEARTS) >= 6) {
      // Six hearts behind an opponent who bid 3H are worth more on defence.
      if (c.m_call1 == B(3, HEARTS)) return DOUBLE;
      const TCall t = s.mJudgeThreeCalls(codes, c.m_lastBid, c.m_rho, 1, 0, B(3, HEARTS), c.m_me, 0, 0, B(4, HEARTS),
                                         c.m_me, 0, 0, NO_CALL);
      if (JudgedCall(t)) return t;
      return c.m_totalPoints < 8 ? B(3, HEARTS) : B(4, HEARTS);
    }
    const int x = BID_STRAIN(c.m_call1);
    // Four cards in their suit, or three with at least one high-card point. The IsSuit test must
    // come first, because a notrump strain is no index for the suit lengths.
    if (IsSuit(x) && (Len(c, x) >= 4 || (Len(c, x) == 3 && c.m_suitHcp[x] > 0))) {
      const TCall t = s.mJudgeThreeCalls(codes, c.m_lastBid, c.m_rho, 1, 0, c.m_lastBid, c.m_rho, -1, 0, B(3, NOTRUMP),
                                         c.m_me, 0, 0, NO_CALL);
      if (JudgedCall(t)) return t;
      return DOUBLE;
    }
  }
  if (Len(c, M(c)) >= 3) {
    // A flat hand with support weighs 3NT against four of the major and settles for 3NT when the
    // judge is silent. Other supporting hands bid game from 10 total points.
    if (c.m_hcp >= 8 && FlatHand(c)) {
      const TCall t = s.mJudgeTwoCalls(codes, B(3, NOTRUMP), c.m_me, 0, 0, four, c.m_partner, 0, 0, NO_CALL);
      return JudgedCall(t) ? t : B(3, NOTRUMP);
    }
    return c.m_totalPoints >= 10 ? four : three;
  }
  // Without support, a six-card suit comes before notrump. Hearts are bid at any strength, the
  // minors only under 8 points, so stronger hands with a long minor go on to the notrump choice.
  if (Len(c, HEARTS) >= 6) return c.m_totalPoints < 8 ? B(3, HEARTS) : B(4, HEARTS);
  if (c.m_totalPoints < 8 && Len(c, CLUBS) >= 6) return B(3, CLUBS);
  if (c.m_totalPoints < 8 && Len(c, DIAMONDS) >= 6) return B(3, DIAMONDS);
  const TCall t = s.mJudgeTwoCalls(codes, B(2, NOTRUMP), c.m_me, 0, 0, B(3, NOTRUMP), c.m_me, 0, 0, NO_CALL);
  if (JudgedCall(t)) return t;
  return c.m_hcp >= 7 ? B(3, NOTRUMP) : PASS;
}

// The reverse 1H - 1NT - 2S: with a relay agreement 2NT is the weak relay.
TCall RebidDorviReverse(C& c) {
  const int tp = c.m_totalPoints;
  const auto stop = [&c](int s) { return c.m_stopperCodes[s]; };
  if (Card(c).mReversesIsLebensohlAfterReverse() || Card(c).mReversesIsFourthSuitAfterReverse()) {
    // The relay turns the heart raises round: up to 6 points start with 2NT, 7 or 8 jump to 4H,
    // and 9 or more bid the slower 3H, which is the stronger raise.
    if (Len(c, HEARTS) >= 3) return tp <= 6 ? B(2, NOTRUMP) : tp <= 8 ? B(4, HEARTS) : B(3, HEARTS);
    if (Len(c, CLUBS) >= 6 || Len(c, DIAMONDS) >= 6) {
      if (tp < 9) return B(2, NOTRUMP);
      return Len(c, CLUBS) >= 6 ? B(3, CLUBS) : B(3, DIAMONDS);
    }
    if (c.m_hcp < 9) return B(2, NOTRUMP);
    if (stop(CLUBS) >= 2 && stop(DIAMONDS) >= 2) return B(3, NOTRUMP);
    if (Len(c, CLUBS) >= 5) return B(3, CLUBS);
    if (Len(c, DIAMONDS) >= 5) return B(3, DIAMONDS);
    // No five-card minor is left here. A minor with 6 high-card points is bid on fewer cards when
    // the other minor has no stopper.
    if (c.m_suitHcp[CLUBS] >= 6 && stop(DIAMONDS) == 0) return B(3, CLUBS);
    if (c.m_suitHcp[DIAMONDS] >= 6 && stop(CLUBS) == 0) return B(3, DIAMONDS);
    if (Len(c, SPADES) >= 3) return B(3, SPADES);
    // A hand of 9 or more points that fits none of the bids above also ends here, so 2NT is not
    // strictly limited to weak hands.
    return B(2, NOTRUMP);
  }
  // Without the relay the raises have their plain order: 3H is the weaker and 4H needs 8 points.
  if (Len(c, HEARTS) >= 3) return tp >= 8 ? B(4, HEARTS) : B(3, HEARTS);
  const bool strong = c.m_hcp >= 9;
  if (Len(c, CLUBS) >= 6) return B(3, CLUBS);
  if (Len(c, DIAMONDS) >= 6) return B(3, DIAMONDS);
  // A strong hand first asks for stopper code 2 in both minors, while a weak one needs only 1 for
  // 2NT. The strong hand accepts 1 further down, once it has denied a five-card minor.
  if (strong && stop(CLUBS) >= 2 && stop(DIAMONDS) >= 2) return B(3, NOTRUMP);
  if (!strong && stop(CLUBS) >= 1 && stop(DIAMONDS) >= 1) return B(2, NOTRUMP);
  if (Len(c, CLUBS) >= 5) return B(3, CLUBS);
  if (Len(c, DIAMONDS) >= 5) return B(3, DIAMONDS);
  if (strong) {
    if (stop(CLUBS) >= 1 && stop(DIAMONDS) >= 1) return B(3, NOTRUMP);
    if (c.m_suitHcp[CLUBS] >= 6 && stop(DIAMONDS) == 0) return B(3, CLUBS);
    if (c.m_suitHcp[DIAMONDS] >= 6 && stop(CLUBS) == 0) return B(3, DIAMONDS);
  }
  if (Len(c, SPADES) >= 3) return B(3, SPADES);
  if (c.m_suitHcp[HEARTS] >= 3) return B(3, HEARTS);
  return strong ? B(3, NOTRUMP) : B(2, NOTRUMP);
}

TCall RebidDorviJumpShift(C& c) {
  const int j = c.m_secondLastStrain;
  const int tp = c.m_totalPoints;
  // Four cards in partner's hearts come before spade support. With 10 points the hand is too good
  // for 4H and bids 4NT.
  if (c.m_call2 == B(3, HEARTS) && Len(c, HEARTS) >= 4) return tp >= 10 ? B(4, NOTRUMP) : B(4, HEARTS);
  if (Len(c, M(c)) >= 3) return tp >= 10 ? B(4, M(c)) : B(3, M(c));
  if (tp >= 10 && Len(c, j) >= 5) return B(4, j);
  if (c.m_longestLength >= 6 && c.mCheapest(c.m_longestSuit) < B(3, NOTRUMP)) return B(3, c.m_longestSuit);
  // Set when some other unbid suit is not fully covered. If all of them have stopper code 3 or
  // more, the five-card heart suit is passed over and the hand heads for notrump.
  bool heartsCanPlay = false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != HEARTS && c.m_unbidSuits[s] && c.m_stopperCodes[s] < 3) heartsCanPlay = true;
  if (Len(c, HEARTS) >= 5 && heartsCanPlay) return B(3, HEARTS);
  // One pass over the unbid suits collects the facts for the choices below: shortest length,
  // stoppers at code 2 and at code 1, and any doubleton with under 2 high-card points.
  int shortestUnbid = 13;
  bool allStopped = true, allHeld = true, weakDoubleton = false;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (!c.m_unbidSuits[s]) continue;
    shortestUnbid = std::min(shortestUnbid, Len(c, s));
    if (c.m_stopperCodes[s] < 2) allStopped = false;
    if (c.m_stopperCodes[s] < 1) allHeld = false;
    if (Len(c, s) == 2 && c.m_suitHcp[s] < 2) weakDoubleton = true;
  }
  // Game is the weaker raise: with 11 or more points the hand bids only 4 of the suit and leaves
  // room for more.
  if (shortestUnbid <= 1 && Len(c, j) >= 4) return tp >= 11 ? B(4, j) : B(5, j);
  // From here the rules run from good to makeshift. 3NT comes first with firm stoppers everywhere,
  // again later with code 1 everywhere, and last when nothing else fits, so moving a line changes
  // which hands reach it.
  if (allStopped) return B(3, NOTRUMP);
  if (Len(c, j) >= 5) return B(5, j);
  if (c.m_unbidSuits[DIAMONDS] && c.mCheapest(DIAMONDS) < B(3, NOTRUMP) && Len(c, DIAMONDS) >= 5) return B(3, DIAMONDS);
  if (c.m_unbidSuits[SPADES] && c.m_stopperCodes[SPADES] >= 2 && Len(c, SPADES) >= 3) return B(3, SPADES);
  if (Len(c, M(c)) >= 2 && c.m_suitHcp[M(c)] >= 2) return B(3, M(c));
  if (Len(c, j) >= 4 && weakDoubleton) return B(5, j);
  if (c.m_longestLength >= 6) return c.mCheapest(c.m_longestSuit);
  if (Len(c, M(c)) >= 2) return B(3, M(c));
  if (c.m_unbidSuits[DIAMONDS] && Len(c, DIAMONDS) >= 3 && c.m_stopperCodes[DIAMONDS] >= 2) return B(3, DIAMONDS);
  if (allHeld) return B(3, NOTRUMP);
  if (Len(c, j) >= 4) return B(5, j);
  return B(3, NOTRUMP);
}

TCall RebidDorvi3NT(C& c) {
  if (Len(c, M(c)) >= 3) {
    if (c.m_totalPoints >= 11) return B(4, NOTRUMP);
    // Unlike after 2NT, a silent judge means four of the major here, not 3NT.
    if (FlatHand(c)) {
      const TCall t = c.mBiddingSituation().mJudgeTwoCalls(c.m_specialCodes, B(3, NOTRUMP), c.m_me, 0, 0, B(4, M(c)),
                                                           c.m_partner, 0, 0, NO_CALL);
      return JudgedCall(t) ? t : B(4, M(c));
    }
  }
  if (Len(c, HEARTS) >= 6 && c.m_suitPtX2[HEARTS] >= 8) return B(4, HEARTS);
  // A seven-card minor leaves 3NT only with a singleton or void, and not when that shortage is in
  // partner's major.
  if ((Len(c, CLUBS) >= 7 || Len(c, DIAMONDS) >= 7) && c.m_shortestLength <= 1 && c.m_shortestSuit != M(c))
    return B(5, c.m_longestSuit);
  return PASS;
}

// Under 10 points the hand just gives preference. With 10, 1S - 1NT - 2S is raised to 4S, but over
// 2D the bid is 3S, because partner has not repeated the major.
TCall RebidDorviMajorSuitSupport(C& c) {
  if (c.m_totalPoints < 10) return c.mCheapest(M(c));
  if (c.m_secondLastStrain == M(c) && c.m_call2 <= B(3, M(c))) return B(4, M(c));
  if (c.m_call1 >= B(2, M(c)) && IsBid(c.m_call1)) return B(4, M(c));
  if (c.m_call2 == B(4, M(c))) return B(4, NOTRUMP);
  return B(3, M(c));
}

TCall RebidDorvi3Major(C& c) {
  CBiddingSituation& s = c.mBiddingSituation();
  std::vector<int>* codes = c.m_specialCodes;
  const TCall three = B(3, M(c));
  const TCall four = B(4, M(c));
  const TCall nt = B(3, NOTRUMP);
  if (Len(c, M(c)) >= 2) {
    TCall t = NO_CALL;
    // Over a penalty double the judge gets a different candidate list, in which four of the major
    // does not appear.
    if (c.m_call1 == DOUBLE && c.m_code1 == kEngineCodePenaltyDouble)
      t = s.mJudgeThreeCalls(codes, three, c.m_partner, 1, 1, three, c.m_partner, 1, -1, nt, c.m_me, 0, 0, NO_CALL);
    else
      t = s.mJudgeThreeCalls(codes, three, c.m_partner, 0, 0, nt, c.m_me, 0, 0, four, c.m_partner, 0, 0, NO_CALL);
    if (JudgedCall(t)) return t;
    // Trump length is added to the points, so a doubleton needs 9 total or 8 high-card points for
    // game.
    return c.m_totalPoints + Len(c, M(c)) >= 11 || c.m_hcp + Len(c, M(c)) >= 10 ? four : PASS;
  }
  // At most one card in partner's major from here on. Only a long suit with a good suit score may
  // compete with it as trumps.
  if ((c.m_longestLength >= 7 || Len(c, HEARTS) >= 6) && c.m_suitPtX2[c.m_longestSuit] >= 10) {
    const int l = c.m_longestSuit;
    if (l == HEARTS) {
      const TCall t = s.mJudgeFourCalls(codes, three, c.m_partner, 0, 0, nt, c.m_me, 0, 0, B(4, HEARTS), c.m_me, 0, 0,
                                        four, c.m_partner, 0, 0, NO_CALL);
      return JudgedCall(t) ? t : B(4, HEARTS);
    }
    const TCall t = s.mJudgeFiveCalls(codes, three, c.m_partner, 0, 0, nt, c.m_me, 0, 0, B(4, l), c.m_me, 0, 0, B(5, l),
                                      c.m_me, 0, 0, four, c.m_partner, 0, 0, NO_CALL);
    if (JudgedCall(t)) return t;
    return c.m_combinedTp.min >= 27 ? B(5, l) : B(4, l);
  }
  const TCall t =
      s.mJudgeThreeCalls(codes, three, c.m_partner, 0, 0, nt, c.m_me, 0, 0, four, c.m_partner, 0, 0, NO_CALL);
  if (JudgedCall(t)) return t;
  // With no long suit and no verdict, 9 high-card points are needed to go on: 3NT if every side
  // suit is held, or the major with a singleton and 10 points.
  if (c.m_hcp < 9) return PASS;
  bool allHeld = true;
  for (int x = CLUBS; x <= SPADES; ++x)
    if (x != M(c) && c.m_stopperCodes[x] < 1) allHeld = false;
  if (allHeld) return nt;
  if (Len(c, M(c)) >= 1 && c.m_hcp >= 10) return four;
  return PASS;
}

// A fifth heart means the hand never passes and goes to game from 9 points. With four hearts it
// passes below 7, invites with 7 to 10 and bids game from 11.
TCall RebidDorvi2HWithFit(C& c) {
  if (Len(c, HEARTS) >= 5) return c.m_totalPoints <= 8 ? B(3, HEARTS) : B(4, HEARTS);
  if (c.m_totalPoints < 7) return PASS;
  return c.m_totalPoints <= 10 ? B(3, HEARTS) : B(4, HEARTS);
}

// ---- The responder's second call without support --------------------------------------------

int Honours(const C& c, int s) { return c.m_honourCounts[s]; }
int Combined(const C& c, int s) { return c.m_combinedLengths[s].min; }
int R(const C& c) { return c.m_secondLastStrain; }
bool LongestUnbid(const C& c, int n) { return c.m_longestLength >= n && c.m_unbidSuits[c.m_longestSuit]; }
TCall CheapestLongest(const C& c) { return c.mCheapest(c.m_longestSuit); }

// The length test always holds on this path, as SupportForOpener took the three-card hands. The
// two point limits make the split: 11 total or 10 high-card points go to the strong side.
bool WeakWithoutSupport(C& c) { return c.m_totalPoints <= 10 && Len(c, M(c)) < 3 && c.m_hcp < 10; }
bool BartToShow(C& c) { return Card(c).mBartIsOn() && (Len(c, HEARTS) >= 5 || Len(c, DIAMONDS) >= 6); }

// 2D is taken for exactly five hearts, so real diamonds have to be shown at the three level.
TCall BidBart(C& c) {
  if (Len(c, HEARTS) >= 6) return B(2, HEARTS);
  if (Len(c, HEARTS) == 5) return B(2, DIAMONDS);
  return B(3, DIAMONDS);
}

bool RebidTwoOfAMinor(C& c) { return c.m_call2 >= B(2, CLUBS) && c.m_call2 <= B(2, DIAMONDS); }
bool MinorFit(C& c) { return Combined(c, R(c)) >= 8; }

TCall DorviMinorFit(C& c) {
  const TCall cheapest = c.mCheapest(R(c));
  // In competition the fit must cover the level: eight cards for three of the minor, nine for
  // four. Without a bid on the right, 8 points decide instead.
  if (RhoBid(c) && Combined(c, R(c)) >= LevelOf(cheapest) + 5) return cheapest;
  if (c.m_totalPoints >= 8 && !RhoBid(c)) return cheapest;
  return PASS;
}

// Passes only when an opponent has bid and there is neither a long suit to show nor a cheap return
// to the major. With the right-hand opponent silent it is false, though DorviRebid5 may still
// pass.
bool PassOverTheMinor(C& c) {
  if (LongestUnbid(c, 6) && CheapestLongest(c) <= B(2, SPADES)) return false;
  if (LongestUnbid(c, 7)) return false;
  if (Len(c, M(c)) >= 2 && c.mCheapest(M(c)) < B(2, NOTRUMP)) return false;
  return RhoBid(c);
}

TCall DorviRebid5(C& c) {
  const bool bart = Card(c).mBartIsOn();
  // Under Bart, 2D would be read as hearts, so diamonds go to the three level. For the same reason
  // the five-card rule below leaves diamonds out.
  if (LongestUnbid(c, 6) && CheapestLongest(c) <= B(2, SPADES))
    return bart && c.m_longestSuit == DIAMONDS ? B(3, DIAMONDS) : B(2, c.m_longestSuit);
  if (LongestUnbid(c, 7)) return CheapestLongest(c);
  // A doubleton in the major is preferred even to four cards in partner's minor; the pass comes
  // only after it.
  if (Len(c, M(c)) >= 2) return B(2, M(c));
  if (Len(c, R(c)) >= 4) return PASS;
  if (LongestUnbid(c, 6) && CheapestLongest(c) >= B(3, CLUBS) && CheapestLongest(c) <= B(3, SPADES))
    return B(3, c.m_longestSuit);
  if (LongestUnbid(c, 5) && CheapestLongest(c) <= B(2, SPADES) && !(bart && c.m_longestSuit == DIAMONDS))
    return B(2, c.m_longestSuit);
  if (Len(c, R(c)) >= 3) return PASS;
  // At most one card in the major and two in the minor: returning to the opened suit is the last
  // resort.
  return c.mCheapest(M(c));
}

// What stays in this chart is a rebid below 2NT in the opened suit or a lower one, with no
// right-hand bid of 2NT or higher. The rest goes to the constructive chart.
bool HandOverStrong(C& c) {
  if (c.m_call2 < 16) return true;
  return BID_STRAIN(c.m_call2) > M(c) || c.m_call2 >= B(2, NOTRUMP) || c.m_call1 >= B(2, NOTRUMP);
}

bool MajorFitOfEight(C& c) { return Combined(c, HEARTS) >= 8 || Combined(c, SPADES) >= 8; }

// Spades win when both majors reach eight cards. Up to 12 total points invite, 13 bid game.
TCall RebidStrongMajorFit(C& c) {
  const int s = Combined(c, SPADES) >= 8 ? SPADES : HEARTS;
  return c.m_totalPoints <= 12 ? B(3, s) : B(4, s);
}

// If no suit was shown there is no length to test and the permission alone decides. Otherwise the
// double needs five cards with an honour in that suit.
bool DoubleTheOverTaker(C& c) {
  if (!c.m_doubleAllowed) return false;
  const int x = c.m_lastShownStrain;
  if (x == kNoSuit || x == NOTRUMP) return true;
  return Len(c, x) >= 5 && Honours(c, x) >= 1;
}

// The limit of 2H keeps JumpBid a real jump: with diamonds available at 2D, the bid is 3D. A
// six-card suit whose cheapest bid is 2S does not qualify.
bool SixCardJump(C& c) { return CheapestLongest(c) <= B(2, HEARTS) && LongestUnbid(c, 6); }

bool TwoNotrumpWithStoppers(C& c) {
  if (c.m_shortestLength < 1 || c.m_longestLength >= 6) return false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_unbidSuits[s] && c.m_stopperCodes[s] < 1) return false;
  const int x = c.m_lastShownStrain;
  // The suit shown last needs a firmer stopper than the unbid ones: code 2 instead of 1.
  return !IsSuit(x) || c.m_stopperCodes[x] >= 2;
}

// One card fewer than SixCardJump, so the suit must make up for it with 5 high-card points and
// three honours.
bool GoodFiveCardJump(C& c) {
  const int l = c.m_longestSuit;
  return CheapestLongest(c) <= B(2, HEARTS) && LongestUnbid(c, 5) && c.m_suitHcp[l] >= 5 && Honours(c, l) >= 3;
}

TCall JumpBid(C& c) { return B(3, c.m_longestSuit); }

TCall RebidStrong4(C& c) {
  const int x = c.m_lastShownStrain;
  const bool rhoSuit = IsSuit(x);
  if (c.m_shortestLength >= 2 && !RhoBid(c)) return B(2, NOTRUMP);
  if (RhoBid(c) && rhoSuit && Len(c, x) >= 4 && Honours(c, x) >= 2 && c.m_suitHcp[x] >= 3) return DOUBLE;
  if (c.m_shortestLength >= 2 && rhoSuit && c.m_stopperCodes[x] >= 2) return B(2, NOTRUMP);
  if (LongestUnbid(c, 6)) return CheapestLongest(c);
  // This 2S looks at the length of the raise suit, not at spades, so it does not promise a spade
  // suit.
  if (c.m_openingCall == B(1, HEARTS) && c.mCheapest(SPADES) == B(2, SPADES) && Len(c, R(c)) >= 5) return B(2, SPADES);
  if (!RhoBid(c) && Len(c, R(c)) >= 4) return c.mCheapest(R(c));
  // Nothing uncontested gets past this line; the rules below apply only after a bid on the right.
  if (!RhoBid(c)) return B(2, NOTRUMP);
  // A five-card suit available at the two level is bid one level higher than necessary. If it is
  // only available at the three level, it is bid there without a jump.
  if (LongestUnbid(c, 5) && CheapestLongest(c) <= B(2, SPADES)) return CheapestLongest(c) + 16;
  if (LongestUnbid(c, 5) && CheapestLongest(c) <= B(3, SPADES)) return CheapestLongest(c);
  return PASS;
}

// clang-format off
const ChartNode<C> kNodes[] = {
    // The opener's rebid over the 1NT
    {"RootNode",                 kDecision, OpenerRebidsOverNotrump,  "ResponseCheckSemiForcing", "BartOpenerRebid2D"},
    {"ResponseCheckSemiForcing", kDecision, NotrumpMayBePassed,       "ResponseCheckPass",        "ResponseCheckGazzilli"},
    {"ResponseCheckPass",        kDecision, MinimumFiveThreeThreeTwo, "Pass",                     "ResponseCheckGazzilli"},
    {"ResponseCheckGazzilli",    kDecision, GazzilliTwoClubs,         "2C",                       "Response1"},
    {"Response1",                kDecision, SixCardOpeningSuit,       "SixCardMajor",             "Response2"},
    {"Response2",                kDecision, NotrumpShape,             "NTResponse",               "Response3"},
    {"Response3",                kDecision, OtherMajorShown,          "FiveFourMajors",           "LongerMinor"},
    {"SixCardMajor",             kLeaf,     SixCardMajor},
    {"NTResponse",               kLeaf,     NTResponse},
    {"FiveFourMajors",           kLeaf,     FiveFourMajors},
    {"LongerMinor",              kLeaf,     LongerMinor},
    // Bart and Gazzilli
    {"BartOpenerRebid2D",        kDecision, BartRelayAnswered,        "MakeBartOpenerRebid",      "CheckGazzilliRebid"},
    {"MakeBartOpenerRebid",      kLeaf,     MakeBartOpenerRebid},
    {"CheckGazzilliRebid",       kDecision, GazzilliClubsToAnswer,    "BidAfterGazzilli2C",       "CheckGazzilli2D"},
    {"BidAfterGazzilli2C",       kLeaf,     BidAfterGazzilli2C},
    {"CheckGazzilli2D",          kDecision, GazzilliRelayToAnswer,    "BidAfterGazzilli2D",       "RebidDorvi2"},
    {"BidAfterGazzilli2D",       kLeaf,     BidAfterGazzilli2D},
    // The responder after a strong rebid or with support
    {"RebidDorvi2",              kDecision, RebidTwoNotrump,          "RebidDorviAfter2NT",       "RebidDorvi3"},
    {"RebidDorvi3",              kDecision, RebidReverse,             "RebidDorviReverse",        "RebidDorvi4"},
    {"RebidDorvi4",              kDecision, RebidJumpShift,           "RebidDorviJumpShift",      "RebidDorvi5"},
    {"RebidDorvi5",              kDecision, RebidThreeNotrump,        "RebidDorvi3NT",            "RebidDorvi6"},
    {"RebidDorvi6",              kDecision, SupportForOpener,         "RebidDorviMajorSuitSupport", "RebidDorvi7"},
    {"RebidDorvi7",              kDecision, RebidThreeOfTheMajor,     "RebidDorvi3Major",         "RebidDorvi8"},
    {"RebidDorvi8",              kDecision, FourHeartsOverTwoHearts,  "RebidDorvi2HWithFit",      "Rebid1"},
    {"RebidDorviAfter2NT",       kLeaf,     RebidDorviAfter2NT},
    {"RebidDorviReverse",        kLeaf,     RebidDorviReverse},
    {"RebidDorviJumpShift",      kLeaf,     RebidDorviJumpShift},
    {"RebidDorvi3NT",            kLeaf,     RebidDorvi3NT},
    {"RebidDorviMajorSuitSupport", kLeaf,   RebidDorviMajorSuitSupport},
    {"RebidDorvi3Major",         kLeaf,     RebidDorvi3Major},
    {"RebidDorvi2HWithFit",      kLeaf,     RebidDorvi2HWithFit},
    // The responder without support
    {"Rebid1",                   kDecision, WeakWithoutSupport,       "CheckBart",                "RebidStrong"},
    {"CheckBart",                kDecision, BartToShow,               "BidBart",                  "Rebid2"},
    {"BidBart",                  kLeaf,     BidBart},
    {"Rebid2",                   kDecision, RebidTwoOfAMinor,         "DorviRebid3",              "NewFlowchart"},
    {"DorviRebid3",              kDecision, MinorFit,                 "DorviMinorFit",            "DorviRebid4"},
    {"DorviMinorFit",            kLeaf,     DorviMinorFit},
    {"DorviRebid4",              kDecision, PassOverTheMinor,         "Pass",                     "DorviRebid5"},
    {"DorviRebid5",              kLeaf,     DorviRebid5},
    {"NewFlowchart",             kSwitch,   "Constr1"},
    {"RebidStrong",              kDecision, HandOverStrong,           "NewFlowchart",             "RebidStrong1A"},
    {"RebidStrong1A",            kDecision, MajorFitOfEight,          "RebidStrongMajorFit",      "RebidStrong1B"},
    {"RebidStrongMajorFit",      kLeaf,     RebidStrongMajorFit},
    {"RebidStrong1B",            kDecision, DoubleTheOverTaker,       "Dbl",                      "RebidStrong1C"},
    {"RebidStrong1C",            kDecision, SixCardJump,              "JumpBid",                  "RebidStrong2"},
    {"RebidStrong2",             kDecision, TwoNotrumpWithStoppers,   "2NT",                      "RebidStrong3"},
    {"RebidStrong3",             kDecision, GoodFiveCardJump,         "JumpBid",                  "RebidStrong4"},
    {"JumpBid",                  kLeaf,     JumpBid},
    {"RebidStrong4",             kLeaf,     RebidStrong4},
    {"Pass",                     kConstant, PASS},
    {"2C",                       kConstant, ChartBid(2, CLUBS)},
    {"Dbl",                      kConstant, DOUBLE},
    {"2NT",                      kConstant, ChartBid(2, NOTRUMP)},
};
// clang-format on

const ChartGraph<C>& Graph() {
  // Built on the first call and kept for the life of the program, so the shapes and the
  // registration share one graph and the returned references stay valid.
  static const ChartGraph<C> graph("Forc1NT", kNodes);
  return graph;
}

}  // namespace
}  // namespace forc1nt

const std::vector<ChartNodeShape>& Forc1NTChartShapes() { return forc1nt::Graph().mShapes(); }

void RegisterForc1NTChart() {
  // Static so that the definition outlives this function, even if the registry keeps a reference
  // to it.
  static const ChartDefinition<Forc1NTContext, Forc1NTCompute> chart{"Forc1NT", forc1nt::Applies, forc1nt::Interpret,
                                                                     forc1nt::Graph(), forc1nt::kHandsOver};
  RegisterChart(chart);
}
