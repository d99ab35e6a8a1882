// The compute tree of RespNT: the tests and leaves that choose my answer to partner's notrump,
// and the node table that joins them. The groups follow partner's call and RHO's answer to it:
// 1NT passed, doubled or overcalled; partner's 2NT overcall; a 2NT or 3NT of our own side.

#include <memory>

#include "bidding/BiddingSituation.h"
#include "bidding/ChartRegistration.h"
#include "bidding/PartnerViewSituation.h"
#include "flowcharts/responses/RespNT.h"
#include "flowcharts/responses/RespNTContext.h"
#include "profile/PairProfile.h"

namespace respnt {
namespace {

using C = RespNTCompute;

// Chooses a call by following node names through kNodes, starting at RootNode. A decision node
// runs a bool test on the shared context and continues at its yes or no name; a leaf function
// computes the call, a constant node holds it, and the one switch node hands over to the "Leben"
// chart. Leaves often skip checks that the tests before them have already made, so moving a node
// can break a leaf further down. The context is also the shared state: Overcall2NTPenaltyDouble
// leaves its judgement in m_callMemo, and Overcall2NTNotrumpOrPass reads it later on the same
// path.
constexpr TCall k1H = ChartBid(1, HEARTS);
constexpr TCall k1S = ChartBid(1, SPADES);
constexpr TCall k1NT = ChartBid(1, NOTRUMP);
constexpr TCall k2S = ChartBid(2, SPADES);
constexpr TCall k2NT = ChartBid(2, NOTRUMP);
constexpr TCall k3C = ChartBid(3, CLUBS);
constexpr TCall k3D = ChartBid(3, DIAMONDS);
constexpr TCall k3S = ChartBid(3, SPADES);
constexpr TCall k3NT = ChartBid(3, NOTRUMP);

// Any strain except HEARTS gives HEARTS, so the answer is only meaningful for a major.
int Other(int major) { return major == HEARTS ? SPADES : HEARTS; }

// ---------------------------------------------------------------------------------------------
// Shared tests and leaves

// Doubling RHO's bid for penalty: the level of the bid plus a trick per three combined points
// above 16, plus my length in its suit, reaches eight tricks (seven when RHO bid notrump).
bool PenaltyDouble(C& c) {
  // RHO's 3H with 22 combined points gives 3 + 6 / 3 = 5, so three hearts are enough to double.
  // The division truncates toward zero, so 14 to 18 points all add nothing.
  const int t = BID_LEVEL(c.m_call1) + (c.HcpMin() - 16) / 3;
  const int strain = BID_STRAIN(c.m_call1);
  // Against notrump there is no trump length to add: 2NT needs 31 points, since 2 + 15 / 3 = 7.
  if (strain == NOTRUMP) return t >= 7;
  return t + c.Len(strain) >= 8;
}

// A three-level suit that RHO's bid leaves open: a six-card minor or a five-card major.
bool ThreeLevelSuitOpen(C& c) {
  // ThreeLevelSuit uses the same lengths as this scan, so the two must change together.
  for (int s = CLUBS; s <= SPADES; ++s) {
    const int need = s <= DIAMONDS ? 6 : 5;
    // The comparison is strict, so over RHO's 3D a diamond suit does not count, while five hearts
    // do.
    if (c.m_call1 < BID(3, s) && c.Len(s) >= need) return true;
  }
  return false;
}

// Three of the longest suit when legal, else the highest five-card suit below which every
// three-level bid is still legal; Pass when the scan meets an illegal bid first.
TCall ThreeLevelLongSuitOrPass(C& c) {
  // The longest suit is tried first even when it ranks low: with six clubs and five spades the bid
  // is 3C if legal, and 3S only when RHO has gone past 3C.
  if (c.LL() >= 5 && BID(3, c.m_longestSuit) >= c.m_lowestLegalBid) return BID(3, c.m_longestSuit);
  for (int s = SPADES; s >= CLUBS; --s) {
    // The suits are scanned downwards, so once one bid is illegal all the lower ones are too. With
    // 3H as the lowest legal bid, the scan ends at diamonds.
    if (BID(3, s) < c.m_lowestLegalBid) return PASS;
    if (c.Len(s) >= 5) return BID(3, s);
  }
  return PASS;
}

// The same at the two level; `ended` tells that the scan met an illegal bid before a suit.
TCall TwoLevelLongSuit(C& c, bool& ended) {
  // The flag is needed because PASS alone would not tell FacingBalancing1NT that it may still look
  // at the three level.
  ended = false;
  // No length is tested here; FacingBalancing1NT has already turned away hands without a five-card
  // suit.
  if (BID(2, c.m_longestSuit) >= c.m_lowestLegalBid) return BID(2, c.m_longestSuit);
  for (int s = SPADES; s >= CLUBS; --s) {
    if (BID(2, s) < c.m_lowestLegalBid) break;
    if (c.Len(s) >= 5) return BID(2, s);
  }
  // Also reached when the scan runs through all four suits without finding five cards.
  ended = true;
  return PASS;
}

// A Texas hand: a six-card major (not beside four of the other) with 24 to 29 combined total
// points, or any seven-card major up to 29.
bool TexasShape(C& c, bool jacobyLimit) {
  // A seven-card major has no lower limit, so even a very weak hand goes to game. From 30 total
  // points on it must pass the tests below.
  if (c.ML() >= 7 && c.TpMin() <= 29) return true;
  if (c.TpMin() < 24) return false;
  // With Jacoby transfers on, a hand of 30 or more starts with the slower transfer instead;
  // without them it still goes through Texas.
  if (jacobyLimit && c.Conv().mJacobyTransfersIsOn() && c.TpMin() > 29) return false;
  // Six hearts beside four or five spades fail here, which leaves such a hand to the later nodes;
  // six-six passes.
  if (c.Hearts() >= 6) return c.Spades() >= 6 || c.Spades() < 4;
  return c.Spades() >= 6 && c.Hearts() < 4;
}

// A five-card major that is not beside exactly four cards of the other major.
bool TransferMajor(C& c) {
  // Five-five passes and five-four fails, so a five-four hand goes on towards the Stayman nodes.
  if (c.Hearts() >= 5) return c.Spades() >= 5 || c.Spades() < 4;
  return c.Spades() >= 5 && c.Hearts() < 4;
}

// Three-level minors and majors over partner's 2NT by Jacoby: 4D for both majors in Forum D
// without Texas, else the transfer to the longer-or-equal major.
TCall JacobyOver2NT(C& c) {
  const sBiddingConventions& cv = c.Conv();
  if (cv.BiddingSystemIsForumD() && !cv.mTexasTransfersIsOn() && c.Hearts() >= 5 && c.Spades() >= 5)
    return BID(4, DIAMONDS);
  // Hearts win whenever there are five of them, so five hearts with six spades still bid 3D. The
  // 3H branch relies on TransferMajor having found five spades.
  return c.Hearts() >= 5 ? k3D : BID(3, HEARTS);
}

bool StaymanOver2NTAvailable(const sBiddingConventions& cv) {
  // The agreements about 2C over 1NT also switch on 3C over 2NT; any one of the three is enough.
  return cv.mResponseOf2CTo1NTIsStaymanConvention() || cv.mResponseOf2CTo1NTIsExtendedStayman() ||
         cv.mResponseOf3CTo2NTIsPuppetStayman();
}

// Minor-suit Stayman's shape and strength over 1NT (without the weak branch's extra step).
bool MinorSuitStayman(C& c) {
  const sBiddingConventions& cv = c.Conv();
  // Four-four in the minors is only eight cards and needs 31 total points; five-four makes nine
  // and needs 24. Both need a singleton or void.
  return c.SystemsOn() && cv.mOneNTMinorResponsesIsMinorSuitStaymanConvention() && cv.mJacobyTransfersIsOn() &&
         c.TpMin() >= 24 && c.Clubs() >= 4 && c.Diamonds() >= 4 && (c.Clubs() + c.Diamonds() >= 9 || c.TpMin() >= 31) &&
         c.SL() <= 1;
}

// Minor-suit Stayman over 2NT: 4-4 minors with shortness and slam values.
bool MinorSuitStaymanOver2NT(C& c) {
  const sBiddingConventions& cv = c.Conv();
  // The minor-response setting for 1NT governs 2NT as well. The tree asks this after
  // StaymanOver2NT has failed, so a four-card major has priority.
  return cv.mOneNTMinorResponsesIsMinorSuitStaymanConvention() && cv.mJacobyTransfersIsOn() && c.TpMin() >= 31 &&
         c.Clubs() >= 4 && c.Diamonds() >= 4 && c.SL() < 2;
}

// A seven-card minor, or a six-card minor with shortness.
bool LongMinorShape(C& c) {
  if (c.Clubs() >= 7 || c.Diamonds() >= 7) return true;
  // A 6-3-3-1 hand qualifies and a 6-3-2-2 hand does not.
  return (c.Clubs() >= 6 || c.Diamonds() >= 6) && c.SL() <= 1;
}

// Judges the final contracts (call, declarer) undoubled; 133 when no judgement was made.
TCall JudgeTwo(C& c, TCall a, int declarerA, TCall b, int declarerB) {
  // NO_CALL goes in as the answer for "no judgement", so a caller must test for it before
  // comparing the result with a bid.
  return c.mBiddingSituation().mJudgeTwoCalls(c.m_specialCodes, a, declarerA, 0, 0, b, declarerB, 0, 0, NO_CALL);
}

// Stayman over 2NT: exactly four cards in a major, and not the flat La Majeure 4-3-3-3.
bool StaymanOver2NT(C& c) {
  if (!StaymanOver2NTAvailable(c.Conv())) return false;
  // A shortest suit of three cards can only be 4-3-3-3, because four suits of three already fill
  // twelve of the thirteen cards.
  if (c.Conv().BiddingSystemIsLaMajeure() && c.SL() == 3) return false;
  return c.Hearts() == 4 || c.Spades() == 4;
}

// More than 2NT is wanted: with a four-card major by the points, otherwise by judging 2NT
// against 3NT (the points decide when the judging gives no answer).
bool MoreThan2NT(C& c) {
  // A hand with a four-card major skips the judging of notrump contracts, since StaymanOver2NT is
  // the next test and may lead to a suit contract.
  if (c.Hearts() == 4 || c.Spades() == 4) return c.HcpMin() >= 24;
  const TCall judged = JudgeTwo(c, k2NT, c.m_partner, k3NT, c.m_partner);
  if (judged != NO_CALL) return judged == k3NT;
  return c.HcpMin() >= 24;
}

// ---------------------------------------------------------------------------------------------
// Root and partner's 2NT overcall

bool PartnerBid1NT(C& c) { return c.m_call2 == k1NT; }

bool Partner2NTOvercall(C& c) {
  // Calls are numbered backwards from the latest: m_call1 is RHO's and m_call2 partner's. The
  // count is checked before the codes, so a short auction never reads an entry it does not have.
  if (c.m_call2 != k2NT || c.m_callCount < 3) return false;
  if (c.m_code3 == 1 || c.m_code3 == 41) return true;
  return c.m_callCount >= 5 && (c.m_code5 == 1 || c.m_code5 == 41) && c.m_call4 == PASS && c.m_call3 == PASS;
}

bool RhoDoubled(C& c) { return c.m_call1 == DOUBLE; }
// True for a double as well, so the tree must ask RhoDoubled first; after that a yes means a real
// bid.
bool RhoBid(C& c) { return c.m_call1 != PASS; }
bool Combined24Hcp(C& c) { return c.HcpMin() >= 24; }
bool SixCardSuit(C& c) { return c.LL() >= 6; }
// No legality check is needed, because this leaf is used only after partner's 2NT was doubled,
// when every three-level bid is still higher.
TCall ThreeOfLongest(C& c) { return BID(3, c.m_longestSuit); }

// Over RHO's bid after partner's 2NT overcall: judged between 3NT, letting the bid stand and
// doubling it; without a judgement by the tricks.
bool Overcall2NTPenaltyDouble(C& c) {
  const TCall cheapestNT = c.m_cheapestBids[NOTRUMP];
  auto& s = c.mBiddingSituation();
  // 3NT joins the comparison only while it can still be bid; otherwise the choice is just between
  // defending undoubled and doubled.
  if (cheapestNT != PASS && cheapestNT <= k3NT) {
    c.m_callMemo = s.mJudgeThreeCalls(c.m_specialCodes, k3NT, c.m_partner, 0, 0, c.m_call1, c.m_rho, -1, 0, c.m_call1,
                                      c.m_rho, 1, 0, NO_CALL);
  } else {
    c.m_callMemo = s.mJudgeTwoCalls(c.m_specialCodes, c.m_call1, c.m_rho, -1, 0, c.m_call1, c.m_rho, 1, 0, NO_CALL);
  }
  // A judgement other than DOUBLE stays in the memo while the tree moves on, and
  // Overcall2NTNotrumpOrPass picks it up.
  if (c.m_callMemo != NO_CALL) return c.m_callMemo == DOUBLE;
  return PenaltyDouble(c);
}

TCall Overcall2NTThreeLevel(C& c) {
  if (c.m_lowestLegalBid > k3S) return PASS;
  // The tree sends hands here with fewer than 24 combined HCP, so it is distribution that has to
  // lift the total to 22.
  if (c.TpMin() < 22) return PASS;
  return ThreeLevelLongSuitOrPass(c);
}

// RHO's bid is above partner's 2NT and at most 3D, so it is in a minor and he has not taken either
// of my majors.
bool CuebidBothMajors(C& c) { return c.m_call1 <= k3D && c.Hearts() >= 4 && c.Spades() >= 4; }
TCall Cuebid(C& c) { return c.m_call1 + 16; }

bool FiveCardSuitOpen(C& c) {
  // Five cards are enough in a minor too, unlike ThreeLevelSuitOpen, which asks for six. The leaf
  // for this test is therefore ThreeLevelFiveCardSuit and not ThreeLevelSuit.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_call1 < BID(3, s) && c.Len(s) >= 5) return true;
  return false;
}

TCall Overcall2NTNotrumpOrPass(C& c) {
  // DOUBLE cannot be in the memo at this point, as Overcall2NTPenaltyDouble has already sent that
  // answer to its own node. The points below decide only when there was no judgement.
  if (c.m_callMemo != NO_CALL) return c.m_callMemo;
  if (c.HcpMin() <= 25) return PASS;
  // From 26 combined HCP on, 3NT is bid as long as RHO's bid is lower than it.
  return c.m_call1 < k3NT ? k3NT : PASS;
}

bool Overcall2NTTexas(C& c) {
  if (!c.Conv().mTexasTransfersIsOn()) return false;
  // With Jacoby on, the limit makes a six-card major of 30 or more total points fall through to
  // the transfer test.
  return TexasShape(c, true);
}

// Splits the answers to 2NT into two branches, transfers on yes and natural major bids on no.
bool JacobyOn(C& c) { return c.Conv().mJacobyTransfersIsOn(); }

// The sign-off in a long minor through the 3S relay.
bool Overcall2NTMinorSignoff(C& c) {
  const sBiddingConventions& cv = c.Conv();
  // The relay is for weak hands only: from 22 combined total points on, the hand goes on to the
  // tests for game.
  if (!cv.mOneNTMinorResponsesIsTwoSpadesRelayTo3C() || !cv.mJacobyTransfersIsOn() || c.TpMin() >= 22) return false;
  const bool minor = c.m_longestSuit <= DIAMONDS;
  // Seven cards are enough by themselves, while a six-card minor needs a void beside it.
  return minor && (c.LL() >= 7 || (c.LL() == 6 && c.SL() == 0));
}

bool SixCardMajor(C& c) { return c.ML() >= 6; }
bool FiveCardMajor(C& c) { return c.ML() >= 5; }
// Spades are looked at first, so five spades are bid even beside six hearts. The heart bid relies
// on the test before this leaf having found a long major.
TCall ThreeOfAMajor(C& c) { return c.Spades() >= 5 ? k3S : BID(3, HEARTS); }
// Counts my own hand alone, not the combined points, and separates Pass from a move towards game
// when Jacoby is off.
bool EightHcp(C& c) { return c.m_hcp >= 8; }

// ---------------------------------------------------------------------------------------------
// Direct responses to 1NT

bool ConventionalThreeLevel(C& c) {
  const sBiddingConventions& cv = c.Conv();
  c.Marker(419);
  const bool fiveFiveMinors = c.Clubs() >= 5 && c.Diamonds() >= 5;
  const bool fiveFiveMajors = c.Hearts() >= 5 && c.Spades() >= 5;
  // Once the minor agreement is on, the majors are not looked at. ConventionalThreeLevelBid
  // repeats this order of branches, and the two must stay in step or a yes here would end in its
  // final Pass.
  if (cv.mFiveFiveMinorBidsAreOn()) {
    // Either agreement uses 3C for something else, so only the strong five-five hand of 26 or
    // more, which bids 3D, is left.
    if (cv.mThreeLevelMinorBidsIsBothPuppetStaymanAndFiveFiveMinorBids() ||
        cv.mOneNTMinorResponsesIsMinorSuitTransfersNoSuperacceptance())
      return fiveFiveMinors && c.TpMin() >= 26;
    return fiveFiveMinors;
  }
  if (cv.mThreeLevelMajorBidsIsFiveFiveMajorBids()) return fiveFiveMajors && c.TpMin() >= 23 && c.TpMin() <= 31;
  if (cv.mThreeLevelMajorBidsIsMajorSuitSplinterBids())
    return c.LL() == 5 && c.TpMin() >= 26 &&
           ((c.Hearts() == 1 && c.Spades() == 3) || (c.Spades() == 1 && c.Hearts() == 3));
  return false;
}

TCall ConventionalThreeLevelBid(C& c) {
  const sBiddingConventions& cv = c.Conv();
  const bool fiveFiveMinors = c.Clubs() >= 5 && c.Diamonds() >= 5;
  const bool fiveFiveMajors = c.Hearts() >= 5 && c.Spades() >= 5;
  if (cv.mFiveFiveMinorBidsAreOn()) {
    // Strength picks the suit: 26 or more bids 3D, and a weaker hand falls to 3C below.
    if (fiveFiveMinors && c.TpMin() >= 26) return k3D;
    // Only without Puppet Stayman and minor transfers is the weak 3C left.
    if (!cv.mThreeLevelMinorBidsIsBothPuppetStaymanAndFiveFiveMinorBids() &&
        !cv.mOneNTMinorResponsesIsMinorSuitTransfersNoSuperacceptance() && fiveFiveMinors)
      return k3C;
  } else if (cv.mThreeLevelMajorBidsIsFiveFiveMajorBids()) {
    if (fiveFiveMajors && c.TpMin() >= 26 && c.TpMin() <= 31) return k3S;
    // The line above has taken 26 to 31, so 3H stands for 23 to 25.
    if (fiveFiveMajors && c.TpMin() >= 23 && c.TpMin() <= 31) return BID(3, HEARTS);
  } else if (cv.mThreeLevelMajorBidsIsMajorSuitSplinterBids() && c.LL() == 5 && c.TpMin() >= 26) {
    // The bid names the singleton, not the three-card major.
    if (c.Hearts() == 1 && c.Spades() == 3) return BID(3, HEARTS);
    if (c.Spades() == 1 && c.Hearts() == 3) return k3S;
  }
  return PASS;  // not reached: the test above found one of these calls
}

bool StrongThreeLevel(C& c) {
  const sBiddingConventions& cv = c.Conv();
  c.Marker(419);
  // Each of these agreements gives some three-level bid a special meaning, so the natural strong
  // bids are off even when the hand does not fit the agreement.
  if (cv.mFiveFiveMinorBidsAreOn() || cv.mPuppetStayman3COver1NTIsOn() ||
      cv.mThreeLevelMajorBidsIsFiveFiveMajorBids() || cv.mThreeLevelMajorBidsIsMajorSuitSplinterBids())
    return false;
  return cv.BiddingSystemIsLaMajeure() && c.TpMin() >= 32 && c.LL() >= 6;
}

TCall StrongThreeLevelBid(C& c) {
  // The first suit of six cards in this order wins, not the longest: six hearts with seven clubs
  // bid 3H.
  for (int s : {HEARTS, SPADES, CLUBS, DIAMONDS})
    if (c.Len(s) >= 6) return BID(3, s);
  return PASS;  // not reached: the test above found a six-card suit
}

bool Texas1NT(C& c) {
  const sBiddingConventions& cv = c.Conv();
  if (!cv.mTexasTransfersIsOn()) return false;
  // When partner overcalled 1NT, Texas needs the agreement that systems stay on; when he opened,
  // it needs nothing more.
  if (!cv.mSystemsAfter1NTOvercallIsOn() && !c.PartnerOpened()) return false;
  return TexasShape(c, true);
}

// Bids the suit below the real one: 4D for hearts, 4H for spades. With six of each it shows
// hearts. The 4H branch relies on the tests before it having found a long major.
TCall TexasBid(C& c) { return c.Hearts() >= 6 ? BID(4, DIAMONDS) : BID(4, HEARTS); }

// Extended Stayman takes 5-4 majors to Stayman; true leaves the hand to the transfer.
bool JacobyOverExtendedStayman(C& c) {
  // Jacoby1NT asks this last, when no clearer rule has settled the hand. Five cards in one major
  // and four in the other is the typical case.
  const sBiddingConventions& cv = c.Conv();
  if (!cv.mResponseOf2CTo1NTIsExtendedStayman()) return false;
  if (c.ML() < 5) return false;
  if (c.TpMin() >= 24 && c.ML() >= 6) return false;
  // After the next two lines exactly 23 combined HCP is left, and the loop decides that borderline
  // case.
  if (c.HcpMin() >= 24) return false;
  if (c.HcpMin() < 23) return true;
  for (int s : {CLUBS, DIAMONDS, HEARTS}) {
    if (c.Len(s) == 5) return false;
    // A five-card suit, or a jack or ten in a suit of three or more cards, counts as a plus that
    // makes 23 worth an invitation. InvitationalValues uses the same signs, so a hand refused here
    // is taken up there.
    if (c.Len(s) >= 3 && (c.Hold(s) & (JACK | TEN))) return false;
  }
  return true;
}

// My HCP corrected for the shape of the minors, as the 5-5 majors test counts them.
int MinorShapeHcp(C& c) {
  // Five-five majors leave three cards for the minors, split 3-0 or 2-1. A hand of 7 HCP with a
  // small singleton and two small cards counts 7 + 2 = 9, which reaches 24 opposite a minimum of
  // 15.
  int x = c.m_hcp;
  for (int s : {CLUBS, DIAMONDS}) {
    const int h = c.Hold(s);
    if (c.Len(s) == 0) {
      x += 3;
    } else if (c.Len(s) == 1) {
      // A bare ace, king or queen costs a point, a bare jack changes nothing, and a small
      // singleton gains two.
      if (h & (ACE | KING | QUEEN))
        x -= 1;
      else if (!(h & JACK))
        x += 2;
    } else if (c.Len(s) == 2) {
      // Each honour in the doubleton costs a point, so king-jack loses two.
      for (int honour : {ACE, KING, QUEEN, JACK})
        if (h & honour) x -= 1;
    }
  }
  return x;
}

// Transfers are played here, and my five-card major is not the suit the opponents opened.
bool TransferAllowed(C& c) {
  const sBiddingConventions& cv = c.Conv();
  if (!cv.mJacobyTransfersIsOn()) return false;
  const bool overcall = !c.PartnerOpened();
  if (overcall && !cv.mSystemsAfter1NTOvercallIsOn()) return false;
  // Only an opening of 1H or higher can clash with a major transfer; after a minor opening the two
  // transfers keep their meaning.
  if (overcall && c.m_openingCall >= k1H) {
    const int theirs = BID_STRAIN(c.m_openingCall);
    // After their 1H, five hearts with four spades is refused. Five-five is allowed, because
    // TwoLevelTransfer then shows the spades.
    if (c.Len(theirs) >= 5 && c.Len(Other(theirs)) < 5) return false;
  }
  return true;
}

bool Jacoby1NT(C& c) {
  if (!TransferAllowed(c)) return false;
  const sBiddingConventions& cv = c.Conv();
  const bool overcall = !c.PartnerOpened();
  if (c.Hearts() >= 5) {
    // With their 1S opened, five hearts transfer whatever the spade length, since spades are no
    // longer a suit to look for.
    if (overcall && c.m_openingCall == k1S) return true;
    if (overcall && c.m_openingCall == k1H && c.Spades() >= 5) return true;
    // Five-five needs 23 combined HCP or a shape-corrected 24. A weaker hand is refused here and
    // goes on to the tests for weak hands.
    if (c.Spades() >= 5) return c.HcpMin() >= 23 || MinorShapeHcp(c) + cv.mOneNTMinHCP() >= 24;
    // Five hearts with exactly four spades are left over, and JacobyOverExtendedStayman decides
    // about them.
    if (c.Spades() < 4) return true;
  } else {
    if (c.Spades() >= 5 && c.Hearts() < 4) return true;
    if (c.Spades() >= 5 && overcall && c.m_openingCall == k1H) return true;
  }
  return JacobyOverExtendedStayman(c);
}

// The two-level transfer: to hearts with five of them, else to spades (always to spades over
// their 1H).
TCall TwoLevelTransfer(C& c) {
  // TransferAllowed has made sure that five hearts over their 1H come with five spades, so 2H
  // shows the spades and never their suit.
  if (c.m_openingCall == k1H && c.Hearts() >= 5) return BID(2, HEARTS);
  return c.Hearts() >= 5 ? BID(2, DIAMONDS) : BID(2, HEARTS);
}

TCall JacobyBid(C& c) {
  const sBiddingConventions& cv = c.Conv();
  // The same Forum D answer as in JacobyOver2NT: 4D shows both majors while Texas does not need
  // that bid for hearts.
  if (cv.BiddingSystemIsForumD() && !cv.mTexasTransfersIsOn() && c.Hearts() >= 5 && c.Spades() >= 5)
    return BID(4, DIAMONDS);
  return TwoLevelTransfer(c);
}

bool Partner2NT(C& c) { return c.m_call2 == k2NT; }
bool Partner3NT(C& c) { return c.m_call2 == k3NT; }

// The Gambling 3NT answers: Acol and La Majeure by name; La Majeure's gambling opening carries
// its own engine code, so only Acol's 3NT reaches this chart.
bool GamblingSystem(C& c) { return c.Conv().mBiddingSystemIsAcol() || c.Conv().BiddingSystemIsLaMajeure(); }

TCall GamblingAnswer(C& c) {
  // Up to 9 HCP the hand runs to 4C. From 10 on it leaves 3NT in, unless a six-card major has a
  // suit score of at least 10; spades are tried before hearts.
  if (c.m_hcp <= 9) return BID(4, CLUBS);
  if (c.Spades() >= 6 && c.m_suitPtX2[SPADES] >= 10) return BID(4, SPADES);
  if (c.Hearts() >= 6 && c.m_suitPtX2[HEARTS] >= 10) return BID(4, HEARTS);
  return PASS;
}

// ---------------------------------------------------------------------------------------------
// Weak and invitational responses to 1NT

// A minor of seven or more cards headed by two of the ace, king and queen, or of six headed by
// all three: its playing tricks count like those of a six-card major.
bool LongStrongMinor(const C& c) {
  for (int s : {CLUBS, DIAMONDS}) {
    const int tops = ((c.Hold(s) & ACE) ? 1 : 0) + ((c.Hold(s) & KING) ? 1 : 0) + ((c.Hold(s) & QUEEN) ? 1 : 0);
    // Ace-king seventh qualifies and ace-king sixth does not; with six cards the queen is needed
    // too.
    if ((c.Len(s) >= 7 && tops >= 2) || (c.Len(s) == 6 && tops == 3)) return true;
  }
  return false;
}

bool GameValues(C& c) {
  // There are three ways to game: 24 total points with a long suit to run, 25 HCP in any shape, or
  // 26 total points with a four-card major to look for a fit.
  return (c.TpMin() >= 24 && (c.ML() >= 6 || LongStrongMinor(c))) || c.HcpMin() >= 25 ||
         (c.TpMin() >= 26 && c.ML() >= 4);
}

bool InvitationalValues(C& c) {
  // GameValues has already taken 25 and more, so within the tree this line catches exactly 24.
  if (c.HcpMin() >= 24) return true;
  // Five-five in the majors counts the shape of its minors as the transfer to them does: without
  // transfers the weak two-level bid would leave it in a part score with game values.
  if (c.Hearts() >= 5 && c.Spades() >= 5 && MinorShapeHcp(c) + c.Conv().mOneNTMinHCP() >= 24) return true;
  if (c.HcpMin() < 23) return false;
  // For exactly 23, a five-card suit or a jack or ten in a suit of three or more cards tips the
  // scale. Spades are left out of this loop; five of them count below, but need 24 total points.
  for (int s : {CLUBS, DIAMONDS, HEARTS}) {
    if (c.Len(s) == 5) return true;
    if (c.Len(s) >= 3 && (c.Hold(s) & (JACK | TEN))) return true;
  }
  if (c.TpMin() < 24) return false;
  if (c.LL() >= 5) return true;
  return c.Hearts() >= 4 && c.Spades() >= 4;
}

bool GarbageStayman(C& c) {
  const sBiddingConventions& cv = c.Conv();
  c.Marker(523);
  // Under these agreements 2C, or partner's answer to it, has another meaning, so a weak hand
  // cannot bid it and then pass the reply.
  if (cv.mResponseOf2CTo1NTIsExtendedStayman() || cv.mResponseOf2CTo1NTIsPuppetStaymanOver1NT() ||
      cv.BiddingSystemIsForumD())
    return false;
  if (!cv.mResponseOf2CTo1NTIsStaymanConvention() || !cv.mGarbageStaymanIsOn()) return false;
  if (!c.PartnerOpened() && c.m_call3 >= k1H) return false;
  const int majors = c.Hearts() + c.Spades();
  // Nine cards in the majors means at least five-four, so partner's reply finds a playable major.
  if (c.Hearts() >= 4 && c.Spades() >= 4 && majors >= 9) return true;
  // With five diamonds and seven cards in the majors, the hand can pass a reply of 2D, 2H or 2S.
  if (c.Diamonds() >= 5 && c.Hearts() >= 3 && c.Spades() >= 3 && majors >= 7) return true;
  return c.PartnerOpened() && c.Diamonds() == 4 && c.Hearts() == 4 && c.Spades() == 4;
}

bool WeakMinorSuitStayman(C& c) {
  if (!MinorSuitStayman(c)) return false;
  // When even partner's maximum leaves us short of 25 HCP, only five-five in the minors is worth
  // going past 1NT.
  if (c.m_combinedHcp.max < 25) return c.Clubs() >= 5 && c.Diamonds() >= 5;
  return true;
}

bool WeakRelayTo3C(C& c) {
  const sBiddingConventions& cv = c.Conv();
  // Opposite 15 to 17 this allows at most 5 HCP and 10 total points: 17 + 5 = 22 and 15 + 10 = 25,
  // so game is out of reach at both ends of the range.
  return c.SystemsOn() && cv.mOneNTMinorResponsesIsTwoSpadesRelayTo3C() && LongMinorShape(c) &&
         c.m_hcp < 23 - cv.mOneNTMaxHCP() && c.m_totalPoints < 26 - cv.mOneNTMinHCP() && cv.mJacobyTransfersIsOn();
}

bool WeakMinorTransfer(C& c) {
  const sBiddingConventions& cv = c.Conv();
  // Strength is not tested, because the game and invitational hands have left the path before this
  // node.
  return c.SystemsOn() && cv.mOneNTMinorResponsesIsMinorSuitTransfers() && cv.mJacobyTransfersIsOn() &&
         LongMinorShape(c);
}

bool FiveCardSuit(C& c) { return c.LL() >= 5; }

TCall WeakTwoLevel(C& c) {
  const sBiddingConventions& cv = c.Conv();
  const bool forumD = cv.BiddingSystemIsForumD();
  if (c.SystemsOn()) {
    // Here 2C is the transfer to diamonds, under the same conditions as in FourSuitTransfer.
    if (forumD && cv.mSystemsAfter1NTOvercallIsOn() && !c.PartnerOpened() && c.Diamonds() >= 6 &&
        c.m_openingCall >= k1H)
      return BID(2, CLUBS);
    // A weak hand with a five-card major and a singleton or void plays better in the major than
    // in 1NT: it transfers, and passes the completion.
    if (cv.mJacobyTransfersIsOn()) return c.ML() >= 5 && c.SL() <= 1 && TransferAllowed(c) ? TwoLevelTransfer(c) : PASS;
    if (cv.mOneNTMinorResponsesIsMinorSuitTransfers()) return PASS;
  }
  bool naturalClubs = true;
  // 2C is natural only while it is not Stayman. In Forum D without systems on, StaymanBid bids
  // their suit instead, which frees 2C unless clubs is the suit they opened.
  if (cv.mTwoClubsIsStaymanOver1NT()) naturalClubs = forumD && !c.SystemsOn() && c.m_openingCall != ChartBid(1, CLUBS);
  if (naturalClubs && c.Clubs() >= 6) return BID(2, CLUBS);
  // Without this line a natural two-level bid could be made in the opponents' own suit.
  if (forumD && !c.SystemsOn() && c.m_longestSuit == BID_STRAIN(c.m_openingCall)) return PASS;
  if (c.Diamonds() >= 6) return BID(2, DIAMONDS);
  // The minors need six cards and the majors five; with both majors the hearts are bid.
  if (c.Hearts() >= 5) return BID(2, HEARTS);
  if (c.Spades() >= 5) return k2S;
  return PASS;
}

// Sends an invitational hand to the game nodes, because the long majors make up for the missing
// points.
bool SixCardMajorOrFiveFive(C& c) { return c.ML() >= 6 || (c.Hearts() == 5 && c.Spades() == 5); }

bool InviteStayman(C& c) {
  const sBiddingConventions& cv = c.Conv();
  if (!cv.mTwoClubsIsStaymanOver1NT()) return false;
  if (cv.BiddingSystemIsLaMajeure() && c.SL() == 3) return false;
  // A major that the opponents have bid does not count, since a fit there is unlikely.
  return (c.Hearts() >= 4 && c.m_unbidSuits[HEARTS]) || (c.Spades() >= 4 && c.m_unbidSuits[SPADES]);
}

bool InviteFourSuitTransfer(C& c) {
  const sBiddingConventions& cv = c.Conv();
  return cv.mJacobyTransfersIsOn() && cv.mOneNTMinorResponsesIsMinorSuitTransfers() && c.SystemsOn() &&
         (c.Clubs() >= 6 || c.Diamonds() >= 6) &&
         (c.SL() <= 1 || cv.mOneNTMinorResponsesIsMinorSuitTransfersWithSuperacceptance());
}

// ---------------------------------------------------------------------------------------------
// Game-going responses to 1NT

bool FiveFiveMajors(C& c) { return c.Hearts() >= 5 && c.Spades() >= 5; }

bool Puppet3C(C& c) {
  c.Marker(419);
  if (!c.Conv().mPuppetStayman3COver1NTIsOn()) return false;
  if (c.HcpMin() >= 32) return false;
  // Takes 4-3-3-3 with a four-card major, which needs 27 combined HCP.
  if (c.SL() == 3 && c.ML() == 4 && c.HcpMin() >= 27) return true;
  // The five-card suit must be a minor here, because neither major is longer than three.
  if (c.ML() == 3 && c.LL() == 5) return true;
  // The doubleton must hold 3 HCP with a king or queen among them: king and a small card or
  // queen-jack qualify, while ace and a small card does not.
  return c.ML() == 4 && c.SL() == 2 && c.LL() == 4 && c.HcpMin() >= 27 && c.m_suitHcp[c.m_shortestSuit] >= 3 &&
         (c.Hold(c.m_shortestSuit) & (KING | QUEEN));
}

bool GameStayman(C& c) {
  const sBiddingConventions& cv = c.Conv();
  if (!cv.mTwoClubsIsStaymanOver1NT()) return false;
  const bool puppet = cv.mResponseOf2CTo1NTIsPuppetStaymanOver1NT();
  // Under Puppet a 4-3-3-3 hand whose long suit is a minor has no use for the reply and heads for
  // notrump.
  if (puppet && c.SL() == 3 && c.m_longestSuit <= DIAMONDS) return false;
  c.Marker(420);
  // The marker is set before Special420 is read, here as in MajorGame and MajorThreeLevel; keep
  // that order. In the special case the three-card majors of Puppet are not considered.
  if (c.Special420()) {
    if (cv.mSmolenIsOn() && ((c.Hearts() == 5 && c.Spades() == 4) || (c.Hearts() == 4 && c.Spades() == 5))) return true;
  } else if (puppet) {
    if (c.LL() >= 6 && c.ML() < 4) return false;
    // Puppet Stayman asks for a five-card major with partner, so three cards in an unbid major are
    // enough.
    if ((c.Hearts() >= 3 && c.m_unbidSuits[HEARTS]) || (c.Spades() >= 3 && c.m_unbidSuits[SPADES])) return true;
  }
  if (cv.BiddingSystemIsLaMajeure() && c.SL() == 3) return false;
  // Exactly four cards count; a longer major is left to the nodes that follow.
  return (c.Hearts() == 4 && c.m_unbidSuits[HEARTS]) || (c.Spades() == 4 && c.m_unbidSuits[SPADES]);
}

bool TransfersLeftToPartner(C& c) {
  // True stops both direct major bids, MajorGame and MajorThreeLevel, which would otherwise get in
  // the way of the transfers.
  return c.Special420() && (c.Conv().mTexasTransfersIsOn() || c.Conv().mJacobyTransfersIsOn());
}

bool MajorGame(C& c) {
  c.Marker(420);
  if (TransfersLeftToPartner(c)) return false;
  // From 30 total points on, a jump to game would end the auction too early, so the hand falls to
  // MajorThreeLevel. Forum D jumps all the same.
  if (c.TpMin() >= 30 && !c.Conv().BiddingSystemIsForumD()) return false;
  return c.ML() >= 6;
}

bool MajorThreeLevel(C& c) {
  c.Marker(420);
  if (TransfersLeftToPartner(c)) return false;
  const sBiddingConventions& cv = c.Conv();
  // Both agreements give 3H and 3S a special meaning, so a natural five-card major cannot use
  // them.
  if (cv.mThreeLevelMajorBidsIsFiveFiveMajorBids() || cv.mThreeLevelMajorBidsIsMajorSuitSplinterBids()) return false;
  return c.ML() >= 5;
}

bool GameFourSuitTransfer(C& c) {
  const sBiddingConventions& cv = c.Conv();
  return cv.mJacobyTransfersIsOn() && cv.mOneNTMinorResponsesIsMinorSuitTransfers() && c.SystemsOn() &&
         (c.Clubs() >= 6 || c.Diamonds() >= 6) && (c.HcpMin() >= 30 || c.SL() <= 1);
}

bool StaymanWithLongMinor(C& c) {
  // No four-card major is asked for. The limit of 10 is on my own HCP, not the combined count.
  return c.Conv().mTwoClubsIsStaymanOver1NT() && (c.Clubs() >= 6 || c.Diamonds() >= 6) && c.SL() <= 1 && c.m_hcp >= 10;
}

// Together with Below31 this sorts the hands without a suit bid: up to 25 total points they head
// for 2NT, 26 to 30 bid 3NT, and 31 or more look for a slam.
bool Below26(C& c) { return c.TpMin() < 26; }
bool Below31(C& c) { return c.TpMin() < 31; }

bool ThreeOfAMinor(C& c) {
  const sBiddingConventions& cv = c.Conv();
  if (cv.mFiveFiveMinorBidsAreOn()) return false;
  // 3C is the Puppet question here, so six clubs cannot be shown naturally.
  if (cv.mThreeLevelMinorBidsIsPuppetStayman3COver1NT() && c.Clubs() >= 6) return false;
  return c.Clubs() >= 6 || c.Diamonds() >= 6;
}

// The hypothetical view of partner in one half of the shown HCP range.
CMeaning HalfRange(int lo, int hi) {
  // Only the HCP range is set; the other fields keep what CMeaning's default construction gives
  // them.
  CMeaning half;
  half.m_HCP = sRange(lo, hi);
  return half;
}

// The notrump raise: the level by the combined HCP, and from 28 on a judged choice between a
// game and a slam with partner in the lower and in the upper half of the range.
TCall NotrumpRaise(C& c) {
  const int h = c.HcpMin();
  // The levels do not rise steadily: 33 and 34 give 6NT at once, while 35 and 36 give 5NT and so
  // stand between the small and the grand slam.
  const int level = h <= 30 ? 3 : h <= 32 ? 4 : h <= 34 ? 6 : h <= 36 ? 5 : 7;
  auto byLevel = [&] {
    const TCall bid = BID(level, NOTRUMP);
    // A bid that is not above partner's own becomes Pass: with 29 combined opposite his 3NT, level
    // 3 adds nothing.
    return bid > c.m_call2 ? bid : PASS;
  };
  if (h < 28) return byLevel();
  const int lo = c.m_partnerHcp.min, hi = c.m_partnerHcp.max;
  // A range of 15 to 17 splits at (15 + 17 + 1) / 2 = 16, giving 0 to 15 and 16 to 37. An upper
  // end of 37 means the range is open, and halving it would put the split far too high, so it is
  // set 2 above the minimum.
  const int mid = hi == 37 ? lo + 2 : (lo + hi + 1) / 2;
  // Up to level 4 the question is game or small slam; above that it is small or grand slam.
  TCall first = level <= 4 ? k3NT : ChartBid(6, NOTRUMP);
  const TCall second = level <= 4 ? ChartBid(6, NOTRUMP) : ChartBid(7, NOTRUMP);
  if (c.m_call2 > first) first = c.m_call2;
  TCall rA = NO_CALL, rB = NO_CALL;
  {
    // The block ends this view's lifetime before the second one is built on the same situation.
    CPartnerViewSituation lower(c.mBiddingSituation(), HalfRange(0, mid - 1));
    rA = lower.mSituation().mJudgeTwoCalls(c.m_specialCodes, first, c.m_partner, 0, 0, second, c.m_partner, 0, 0,
                                           NO_CALL);
  }
  {
    CPartnerViewSituation upper(c.mBiddingSituation(), HalfRange(mid, 37));
    rB = upper.mSituation().mJudgeTwoCalls(c.m_specialCodes, first, c.m_partner, 0, 0, second, c.m_partner, 0, 0,
                                           NO_CALL);
  }
  // The upper half must want at least as much as the lower. If the two contradict each other, or
  // one gave no answer, the point table decides.
  if (rA != NO_CALL && rB != NO_CALL && rA <= rB) {
    // When only the upper half wants the higher contract, the bid invites it: 3NT against 6NT
    // gives 4NT, and 6NT against 7NT gives 5NT. When both agree, that contract is bid directly.
    const TCall r = rA < rB ? (first == k3NT ? ChartBid(4, NOTRUMP) : ChartBid(5, NOTRUMP)) : rA;
    return r > c.m_call2 ? r : PASS;
  }
  return byLevel();
}

// The heart bid is not checked here; the tests before this leaf have found a six-card major, so
// without six spades it must be hearts.
TCall FourOfAMajor(C& c) { return c.Spades() >= 6 ? BID(4, SPADES) : BID(4, HEARTS); }
// Diamonds win when both minors have six cards; the club bid relies on ThreeOfAMinor.
TCall ThreeOfLongMinor(C& c) { return c.Diamonds() >= 6 ? k3D : k3C; }

bool StaymanBeforeTwoNotrump(C& c) {
  const sBiddingConventions& cv = c.Conv();
  // Under this agreement FourSuitTransfer uses 2NT to show diamonds, so a natural invitation has
  // to start with Stayman.
  return cv.mTwoClubsIsStaymanOver1NT() && c.SystemsOn() &&
         cv.mOneNTMinorResponsesIsMinorSuitTransfersWithSuperacceptance() && cv.mJacobyTransfersIsOn();
}

TCall FourSuitTransfer(C& c) {
  const sBiddingConventions& cv = c.Conv();
  // Clubs always go through 2S. Below, the long suit is taken to be diamonds, and the agreements
  // decide which bid shows it.
  if (c.m_longestSuit == CLUBS) return k2S;
  if (cv.BiddingSystemIsForumD() && cv.mSystemsAfter1NTOvercallIsOn() && !c.PartnerOpened() && c.m_openingCall >= k1H)
    return BID(2, CLUBS);
  // Without super-acceptance 3C shows the diamonds, which leaves 2NT free as a natural raise.
  if (cv.mOneNTMinorResponsesIsMinorSuitTransfersNoSuperacceptance()) return k3C;
  return k2NT;
}

TCall StaymanBid(C& c) {
  const sBiddingConventions& cv = c.Conv();
  if (!cv.BiddingSystemIsForumD() || c.PartnerOpened()) return BID(2, CLUBS);
  const int theirs = BID_STRAIN(c.m_openingCall);
  // Without systems on, the opponents' suit at the two level takes over the part of Stayman.
  if (!cv.mSystemsAfter1NTOvercallIsOn()) return BID(2, theirs);
  if (c.m_openingCall < k1H) return BID(2, CLUBS);
  // Over a major opening the question is the bid just below their suit: 2D after 1H and 2H after
  // 1S.
  return BID(2, theirs - 1);
}

// ---------------------------------------------------------------------------------------------
// Responses to our own side's 2NT and 3NT

bool Texas2NT(C& c) {
  if (!c.Conv().mTexasTransfersIsOn()) return false;
  return TexasShape(c, true);
}

bool MinorSignoffOver2NT(C& c) {
  const sBiddingConventions& cv = c.Conv();
  if (!cv.mOneNTMinorResponsesIsTwoSpadesRelayTo3C() || !cv.mJacobyTransfersIsOn()) return false;
  // The sign-off goes through 3S, so it is off when 3S already means the relay or minor-suit
  // Stayman over 2NT.
  if (cv.mTwoNotrumpThreeSpadesBidsIsTwoNotrumpThreeSpadesRelay() ||
      cv.mTwoNotrumpThreeSpadesBidsIsTwoNotrumpThreeSpadesMSS())
    return false;
  // Measured in HCP, unlike Overcall2NTMinorSignoff, which sets its limit on total points.
  if (c.HcpMin() >= 23) return false;
  return c.m_longestSuit <= DIAMONDS && (c.LL() >= 7 || (c.LL() == 6 && c.SL() == 0));
}

bool ThreeSpadesRelay(C& c) {
  if (!c.Conv().mTwoNotrumpThreeSpadesBidsIsTwoNotrumpThreeSpadesRelay()) return false;
  if (c.Hearts() >= 4 || c.Spades() >= 4) return false;
  if (c.SL() == 3) return false;
  if (c.LL() < 6) {
    // Without a six-card suit, both minors must have four cards and the combined total must reach
    // 30.
    if (c.Clubs() < 4 || c.Diamonds() < 4) return false;
    if (c.m_totalPoints < 30 - c.m_partnerTp.min) return false;
  }
  if (c.SL() >= 2 && c.TpMin() <= 30) return false;
  // With the line above, 4-4-3-2 is left with only 31 and 32 total points; stronger hands go on to
  // the notrump raise.
  if (c.SL() >= 2 && c.LL() <= 4 && c.TpMin() >= 33) return false;
  if (c.SL() == 0) return true;
  // A queen or better alone in its suit is wasted opposite a strong hand, so with 30 or less the
  // relay is not worth it.
  if (c.SL() == 1 && c.TpMin() <= 30 && c.m_suitHcp[c.m_shortestSuit] >= 2) return false;
  return true;
}

// Three cards in a major are enough, because Puppet looks for five with partner. The tree asks
// this after StaymanOver2NT, so it adds the hands without a four-card major.
bool PuppetOver2NT(C& c) { return c.Conv().mResponseOf3CTo2NTIsPuppetStayman() && c.ML() >= 3; }

TCall MajorOver2NT(C& c) {
  // Forum D goes straight to game with six cards; in other systems the same hand bids at the three
  // level.
  if (c.Conv().BiddingSystemIsForumD() && c.ML() >= 6) return BID(4, c.m_longerMajor);
  return c.Spades() >= 5 ? k3S : BID(3, HEARTS);
}

// My own points: opposite a 2NT that is not an overcall three are enough to bid on, where
// Overcall2NT2 asks for eight.
bool ThreeHcp(C& c) { return c.m_hcp >= 3; }

bool FiveCardMajorOver2NT(C& c) {
  // Five cards in one major and four in the other go through Stayman, which can find a fit in
  // either suit.
  if (StaymanOver2NTAvailable(c.Conv()) && c.Hearts() >= 4 && c.Spades() >= 4) return false;
  return c.ML() >= 5;
}

TCall Overcalled2NTThreeLevel(C& c) {
  // Above 3S no suit can be bid at the three level. There is no minimum strength, unlike in
  // Overcall2NTThreeLevel.
  if (c.m_lowestLegalBid > k3S) return PASS;
  return ThreeLevelLongSuitOrPass(c);
}

TCall ThreeLevelSuit(C& c) {
  // Legality is not checked. ThreeLevelSuitOpen uses the same lengths, and this order takes the
  // highest suit that fits, so if any suit is open this one is. Trying clubs first could bid below
  // RHO's call.
  for (int s : {SPADES, HEARTS})
    if (c.Len(s) >= 5) return BID(3, s);
  for (int s : {DIAMONDS, CLUBS})
    if (c.Len(s) >= 6) return BID(3, s);
  return k3NT;
}

TCall ThreeLevelFiveCardSuit(C& c) {
  // Works with FiveCardSuitOpen in the same way: the highest five-card suit must be legal if any
  // is. 3NT is reached only without a five-card suit.
  for (int s = SPADES; s >= CLUBS; --s)
    if (c.Len(s) >= 5) return BID(3, s);
  return k3NT;
}

TCall Overcalled2NTNotrumpOrPass(C& c) {
  if (c.HcpMin() <= 25) return PASS;
  return c.m_call1 < k3NT ? k3NT : PASS;
}

// ---------------------------------------------------------------------------------------------
// Partner's 1NT overcalled

bool LebensohlOver1NT(C& c) { return c.Conv().mLebensohlResponsesTo1NTIsOn() && c.m_call1 < k3NT; }

bool TexasOverOvercall(C& c) {
  if (!c.Conv().mTexasTransfersIsOn()) return false;
  if (c.ML() >= 7 && c.TpMin() <= 29) return true;
  // The six-card major transfers only while RHO has not gone past 3C; the seven-card major above
  // has no such limit.
  return c.TpMin() >= 24 && c.m_call1 <= k3C && c.ML() >= 6;
}

// Tells whether partner's 1NT was made in the balancing seat, not whether his hand is balanced.
bool PartnerBalanced(C& c) { return c.m_partnerBalancing; }

TCall FacingBalancing1NT(C& c) {
  // Partner's range is treated separately in this seat, so the limits count my own hand and not
  // the combined points.
  if (c.m_hcp >= 10 && c.m_lowestLegalBid <= k2NT) return k2NT;
  if (c.LL() < 5) return PASS;
  if (c.m_hcp == 9 || c.m_totalPoints >= 12) {
    bool ended = false;
    const TCall two = TwoLevelLongSuit(c, ended);
    if (!ended) return two;
  }
  // With 8 HCP, 12 total points and five hearts over RHO's 2S, no two-level suit is legal and the
  // hand bids 3H. With 9 HCP but fewer than 12 total points it passes instead.
  if (c.m_totalPoints >= 12) return ThreeLevelLongSuitOrPass(c);
  return PASS;
}

TCall CompetitiveTwoLevel(C& c) {
  if (c.m_lowestLegalBid > k2S) return PASS;
  if (c.LL() >= 5 && BID(2, c.m_longestSuit) >= c.m_lowestLegalBid) return BID(2, c.m_longestSuit);
  for (int s = SPADES; s >= CLUBS; --s) {
    // Over RHO's 2D, long clubs alone end here with Pass, after spades and hearts have been tried.
    if (BID(2, s) < c.m_lowestLegalBid) return PASS;
    if (c.Len(s) >= 5) return BID(2, s);
  }
  return PASS;
}

TCall NotrumpOverOvercall(C& c) {
  if (c.HcpMin() <= 23) return PASS;
  // With 24 or 25 the hand is worth 2NT and no more: over RHO's 2NT or higher it passes and does
  // not stretch to 3NT.
  if (c.HcpMin() <= 25) return c.m_call1 < k2NT ? k2NT : PASS;
  return c.m_call1 < k3NT ? k3NT : PASS;
}

// ---------------------------------------------------------------------------------------------
// Partner's 1NT doubled

int FourCardSuits(C& c) {
  // A 4-4-3-2 hand counts two and a 5-3-3-2 hand one; the runouts use this to tell two-suiters
  // from one-suiters.
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.Len(s) >= 4) ++n;
  return n;
}

// When the double is not of this kind, the tree goes on as if RHO had passed, with all the normal
// answers to 1NT.
bool PenaltyDefence(C& c) { return c.TheirConv().mDefenseTo1NTIsNaturalCappellettiAstroLandyOrHello(); }

bool AnyRunouts(C& c) {
  // The redouble for the minors has no test of its own: it is what remains when the three tests
  // that follow say no.
  const sBiddingConventions& cv = c.Conv();
  return cv.mNotrumpRunoutsIsHelvicRunouts() || cv.mNotrumpRunoutsIsDONTRunouts() ||
         cv.mNotrumpRunoutsIsExitTransfers() || cv.mNotrumpRunoutsIsRedoubleMinorRunouts();
}

bool HelvicRunouts(C& c) { return c.Conv().mNotrumpRunoutsIsHelvicRunouts(); }
bool DONTRunouts(C& c) { return c.Conv().mNotrumpRunoutsIsDONTRunouts(); }
bool ExitTransfers(C& c) { return c.Conv().mNotrumpRunoutsIsExitTransfers(); }

// From 22 combined HCP on, the runouts pass and do not flee the double.
bool PartnershipHasTheValues(C& c) { return c.m_hcp + c.m_partnerHcp.min >= 22; }

TCall HelvicRunout(C& c) {
  if (PartnershipHasTheValues(c)) return PASS;
  if (FourCardSuits(c) < 2 && c.LL() >= 5) return REDOUBLE;
  if (c.LL() >= 6) return REDOUBLE;
  // Indexed by suit, so the entries must keep the order clubs, diamonds, hearts, spades.
  const bool four[] = {c.Clubs() >= 4, c.Diamonds() >= 4, c.Hearts() >= 4, c.Spades() >= 4};
  // The order of the pairs matters with three four-card suits: clubs, diamonds and hearts match
  // this line first and pass.
  if (four[CLUBS] && four[HEARTS]) return PASS;
  if (four[CLUBS] && four[DIAMONDS]) return BID(2, CLUBS);
  if (four[CLUBS] && four[SPADES]) return k2S;
  if (four[DIAMONDS] && four[HEARTS]) return BID(2, DIAMONDS);
  if (four[DIAMONDS] && four[SPADES]) return PASS;
  if (four[HEARTS] && four[SPADES]) return BID(2, HEARTS);
  // Only 4-3-3-3 is left here. It bids its four-card suit, but redoubles with spades.
  return c.m_longestSuit == SPADES ? REDOUBLE : BID(2, c.m_longestSuit);
}

TCall DONTRunout(C& c) {
  if (PartnershipHasTheValues(c)) return PASS;
  // Spades are bid at once, while a long suit of any other kind starts with a redouble.
  if ((FourCardSuits(c) < 2 && c.LL() >= 5) || c.LL() >= 6) return c.m_longestSuit == SPADES ? k2S : REDOUBLE;
  // A two-suiter bids its lower suit, so hearts and spades together bid 2H. The final 2S is for
  // 4-3-3-3 with spades.
  for (int s : {CLUBS, DIAMONDS, HEARTS})
    if (c.Len(s) >= 4) return BID(2, s);
  return k2S;
}

TCall ExitTransferRunout(C& c) {
  if (PartnershipHasTheValues(c)) return PASS;
  if (FourCardSuits(c) < 2 && c.LL() >= 5) {
    if (c.m_longestSuit == CLUBS) return REDOUBLE;
    // Bids the suit below the real one, 2C for diamonds up to 2H for spades. Clubs have no suit
    // below them, which is why they redouble.
    return BID(2, c.m_longestSuit - 1);
  }
  return PASS;
}

bool TexasAfterDouble(C& c) {
  if (!c.SystemsOn() || !c.Conv().mTexasTransfersIsOn()) return false;
  // Serves both the runout branch and the older one. A six-card major needs no particular length
  // in the other major, unlike in TexasShape.
  return (c.ML() >= 7 && c.TpMin() <= 29) || (c.TpMin() >= 24 && c.ML() >= 6);
}

bool JacobyAfterDouble(C& c) { return c.SystemsOn() && c.Conv().mJacobyTransfersIsOn() && c.ML() >= 5; }

TCall JacobyAfterDoubleBid(C& c) {
  // Five-four majors with 23 or more go through 2C to look for a fit in both suits; the transfer
  // would show only one.
  if (c.Spades() == 5 && c.Hearts() == 4 && c.TpMin() >= 23) return BID(2, CLUBS);
  if (c.Spades() == 4 && c.Hearts() == 5 && c.TpMin() >= 23) return BID(2, CLUBS);
  // Equal length shows spades, the opposite of TwoLevelTransfer, where hearts go first.
  return c.Spades() >= c.Hearts() ? BID(2, HEARTS) : BID(2, DIAMONDS);
}

bool StaymanAfterDouble(C& c) { return c.HcpMin() >= 23 && c.ML() >= 4; }

TCall MinorRunout(C& c) {
  // With 22 combined HCP the double may stand; a weaker hand redoubles to run to its minor, and
  // without one it passes.
  if (c.HcpMin() >= 22) return PASS;
  if (c.Clubs() >= 6 || c.Diamonds() >= 6) return REDOUBLE;
  if ((c.Clubs() >= 5 || c.Diamonds() >= 5) && c.SL() <= 1) return REDOUBLE;
  return PASS;
}

// A hand without a six-card suit sits for the double from 21 on; below that it runs if it has a
// five-card suit.
bool Combined21Hcp(C& c) { return c.HcpMin() >= 21; }
// After 1NT doubled every two-level suit bid is legal, so nothing is checked.
TCall TwoOfLongest(C& c) { return BID(2, c.m_longestSuit); }

// clang-format off
const ChartNode<C> kNodes[] = {
  // name                               kind       test / leaf / call          yes                                no
  {"RootNode",                          kDecision, PartnerBid1NT,              "1NT1",                            "Check2NTOvercall"},
  {"Check2NTOvercall",                  kDecision, Partner2NTOvercall,         "Overcall2NTCheckDouble",          "Response2"},
  {"Overcall2NTCheckDouble",            kDecision, RhoDoubled,                 "Overcall2NTDbl1",                 "Overcall2NTCheckOvercall"},
  {"Overcall2NTDbl1",                   kDecision, Combined24Hcp,              "Rdbl",                            "Overcall2NTDbl2"},
  {"Overcall2NTDbl2",                   kDecision, SixCardSuit,                "Overcall2NTDblBid",               "Pass"},
  {"Overcall2NTDblBid",                 kLeaf,     ThreeOfLongest},
  {"Overcall2NTCheckOvercall",          kDecision, RhoBid,                     "Overcall2NTOvercall1",            "Overcall2NTCheckTexas"},
  {"Overcall2NTOvercall1",              kDecision, Overcall2NTPenaltyDouble,   "Dbl",                             "Overcall2NTOvercall2"},
  {"Overcall2NTOvercall2",              kDecision, Combined24Hcp,              "Overcall2NTOvercall3Point5",      "Overcall2NTOvercall3A"},
  {"Overcall2NTOvercall3A",             kLeaf,     Overcall2NTThreeLevel},
  {"Overcall2NTOvercall3Point5",        kDecision, CuebidBothMajors,           "MakeCuebid",                      "Overcall2NTOvercall4"},
  {"MakeCuebid",                        kLeaf,     Cuebid},
  {"Overcall2NTOvercall4",              kDecision, FiveCardSuitOpen,           "3LevelAllow5",                    "Overcall2NTOvercall5"},
  {"Overcall2NTOvercall5",              kLeaf,     Overcall2NTNotrumpOrPass},
  {"Overcall2NTCheckTexas",             kDecision, Overcall2NTTexas,           "BidTexas",                        "Overcall2NTCheckJacoby"},
  {"Overcall2NTCheckJacoby",            kDecision, JacobyOn,                   "Overcall2NTJacobyMajor",          "Overcall2NT1"},
  {"Overcall2NTJacobyMajor",            kDecision, TransferMajor,              "Overcall2NTJacoby",               "Overcall2NTCheckMinorSignoff"},
  {"Overcall2NTJacoby",                 kLeaf,     JacobyOver2NT},
  {"Overcall2NTCheckMinorSignoff",      kDecision, Overcall2NTMinorSignoff,    "3S",                              "Overcall2NTJacobyPass"},
  {"Overcall2NTJacobyPass",             kDecision, MoreThan2NT,                "Overcall2NTJacobyStayman",        "Pass"},
  {"Overcall2NTJacobyStayman",          kDecision, StaymanOver2NT,             "3C",                              "Overcall2NTCheckMinorSuitStayman"},
  {"Overcall2NTCheckMinorSuitStayman",  kDecision, MinorSuitStaymanOver2NT,    "3S",                              "NTRaise"},
  {"Overcall2NT1",                      kDecision, SixCardMajor,               "Overcall2NTMajor",                "Overcall2NT2"},
  {"Overcall2NTMajor",                  kLeaf,     ThreeOfAMajor},
  {"Overcall2NT2",                      kDecision, EightHcp,                   "Overcall2NT3",                    "Pass"},
  {"Overcall2NT3",                      kDecision, FiveCardMajor,              "Overcall2NTMajor",                "Overcall2NTStayman"},
  {"Overcall2NTStayman",                kDecision, StaymanOver2NT,             "3C",                              "NTRaise"},

  {"1NT1",                              kDecision, RhoDoubled,                 "1NTDbl1",                         "1NT2"},
  {"1NT2",                              kDecision, RhoBid,                     "1NTOvercall1",                    "1NTCheckStrong3"},
  {"1NTCheckStrong3",                   kDecision, ConventionalThreeLevel,     "Conventional3level",              "1NTCheckStrong3b"},
  {"Conventional3level",                kLeaf,     ConventionalThreeLevelBid},
  {"1NTCheckStrong3b",                  kDecision, StrongThreeLevel,           "1NTBidStrong3",                   "1NTCheckTexas"},
  {"1NTBidStrong3",                     kLeaf,     StrongThreeLevelBid},
  {"1NTCheckTexas",                     kDecision, Texas1NT,                   "BidTexas",                        "1NTCheckJacoby"},
  {"BidTexas",                          kLeaf,     TexasBid},
  {"1NTCheckJacoby",                    kDecision, Jacoby1NT,                  "1NTJacoby",                       "1NTPass1"},
  {"1NTJacoby",                         kLeaf,     JacobyBid},
  {"Response2",                         kDecision, Partner2NT,                 "2NTCheckDouble",                  "Response3"},
  {"Response3",                         kDecision, Partner3NT,                 "CheckGambling",                   "Pass"},
  {"CheckGambling",                     kDecision, GamblingSystem,             "Gambling3NT",                     "3NT1"},
  {"Gambling3NT",                       kLeaf,     GamblingAnswer},

  {"1NTPass1",                          kDecision, GameValues,                 "1NTGame1",                        "1NTPass2"},
  {"1NTPass2",                          kDecision, InvitationalValues,         "1NTInvite1",                      "1NTPass3"},
  {"1NTPass3",                          kDecision, GarbageStayman,             "BidStayman",                      "1NTPassCheckMinorSuitStayman"},
  {"1NTPassCheckMinorSuitStayman",      kDecision, WeakMinorSuitStayman,       "2S",                              "Dorvi1NTPass4"},
  {"Dorvi1NTPass4",                     kDecision, WeakRelayTo3C,              "2S",                              "Dorvi1NTPass4B"},
  {"Dorvi1NTPass4B",                    kDecision, WeakMinorTransfer,          "Dorvi1NTFourSuit",                "1NTPass4"},
  {"1NTPass4",                          kDecision, FiveCardSuit,               "1NTPass5",                        "Pass"},
  {"1NTPass5",                          kLeaf,     WeakTwoLevel},
  {"1NTInvite1",                        kDecision, SixCardMajorOrFiveFive,     "1NTGame1",                        "1NTInvite2"},
  {"1NTInvite2",                        kDecision, InviteStayman,              "BidStayman",                      "1NTInviteCheckMinorSuitStayman"},
  {"1NTInviteCheckMinorSuitStayman",    kDecision, MinorSuitStayman,           "2S",                              "Dorvi1NTInviteCheckFourSuit"},
  {"Dorvi1NTInviteCheckFourSuit",       kDecision, InviteFourSuitTransfer,     "Dorvi1NTFourSuit",                "Dorvi1NT2NTCheck"},

  {"1NTGame1",                          kDecision, FiveFiveMajors,             "3S",                              "1NTGame1b"},
  {"1NTGame1b",                         kDecision, Puppet3C,                   "3C",                              "1NTGame2"},
  {"1NTGame2",                          kDecision, GameStayman,                "BidStayman",                      "1NTGame3"},
  {"1NTGame3",                          kDecision, MajorGame,                  "1NT4Major",                       "1NTGame4"},
  {"1NTGame4",                          kDecision, MajorThreeLevel,            "1NT3Major",                       "1NTGameCheckMinorSuitStayman"},
  {"1NTGameCheckMinorSuitStayman",      kDecision, MinorSuitStayman,           "2S",                              "Dorvi1NTGame5"},
  {"Dorvi1NTGame5",                     kDecision, GameFourSuitTransfer,       "Dorvi1NTFourSuit",                "Dorvi1NTGame5Again"},
  {"Dorvi1NTGame5Again",                kDecision, StaymanWithLongMinor,       "BidStayman",                      "1NTGame5"},
  {"1NTGame5",                          kDecision, Below26,                    "Dorvi1NT2NTCheck",                "1NTGame6"},
  {"1NTGame6",                          kDecision, Below31,                    "3NT",                             "1NTGame7"},
  {"1NTGame7",                          kDecision, ThreeOfAMinor,              "1NT3Minor",                       "NTRaise"},
  {"NTRaise",                           kLeaf,     NotrumpRaise},
  {"1NT4Major",                         kLeaf,     FourOfAMajor},
  {"1NT3Major",                         kLeaf,     ThreeOfAMajor},
  {"1NT3Minor",                         kLeaf,     ThreeOfLongMinor},
  {"Dorvi1NT2NTCheck",                  kDecision, StaymanBeforeTwoNotrump,    "BidStayman",                      "2NT"},
  {"Dorvi1NTFourSuit",                  kLeaf,     FourSuitTransfer},
  {"BidStayman",                        kLeaf,     StaymanBid},

  {"2NTCheckDouble",                    kDecision, RhoDoubled,                 "2NTDbl1",                         "2NTCheckOvercall"},
  {"2NTCheckOvercall",                  kDecision, RhoBid,                     "2NTOvercall1",                    "2NTCheckTexas"},
  {"2NTCheckTexas",                     kDecision, Texas2NT,                   "BidTexas",                        "2NTCheckJacoby"},
  {"2NTCheckJacoby",                    kDecision, JacobyOn,                   "2NTJacobyMajor",                  "2NT1"},
  {"2NTJacobyMajor",                    kDecision, TransferMajor,              "2NTJacoby",                       "2NTCheckMinorSignoff"},
  {"2NTJacoby",                         kLeaf,     JacobyOver2NT},
  {"2NTCheckMinorSignoff",              kDecision, MinorSignoffOver2NT,        "3S",                              "2NTCheck3SRelay"},
  {"2NTCheck3SRelay",                   kDecision, ThreeSpadesRelay,           "3S",                              "2NTJacobyPass"},
  {"2NTJacobyPass",                     kDecision, MoreThan2NT,                "2NTJacobyStayman",                "Pass"},
  {"2NTJacobyStayman",                  kDecision, StaymanOver2NT,             "3C",                              "2NTJacobyCheckMinorSuitStayman"},
  {"2NTJacobyCheckMinorSuitStayman",    kDecision, MinorSuitStaymanOver2NT,    "3S",                              "2NTCheckPuppet"},
  {"2NTCheckPuppet",                    kDecision, PuppetOver2NT,              "3C",                              "NTRaise"},
  {"2NT1",                              kDecision, SixCardMajor,               "2NTMajor",                        "2NT2"},
  {"2NTMajor",                          kLeaf,     MajorOver2NT},
  {"2NT2",                              kDecision, ThreeHcp,                   "2NT3",                            "Pass"},
  {"2NT3",                              kDecision, FiveCardMajorOver2NT,       "2NTMajor",                        "2NTStayman"},
  {"2NTStayman",                        kDecision, StaymanOver2NT,             "3C",                              "2NTCheckPuppet"},
  {"2NTOvercall1",                      kDecision, PenaltyDouble,              "Dbl",                             "2NTOvercall2"},
  {"2NTOvercall2",                      kDecision, Combined24Hcp,              "2NTOvercall3Point5",              "2NTOvercall3A"},
  {"2NTOvercall3A",                     kLeaf,     Overcalled2NTThreeLevel},
  {"2NTOvercall3Point5",                kDecision, CuebidBothMajors,           "MakeCuebid",                      "2NTOvercall4"},
  {"2NTOvercall4",                      kDecision, ThreeLevelSuitOpen,         "3Level",                          "2NTOvercall5"},
  {"2NTOvercall5",                      kLeaf,     Overcalled2NTNotrumpOrPass},
  {"2NTDbl1",                           kDecision, Combined24Hcp,              "Rdbl",                            "2NTDbl2"},
  {"2NTDbl2",                           kDecision, SixCardSuit,                "2NTDblBid",                       "Pass"},
  {"2NTDblBid",                         kLeaf,     ThreeOfLongest},
  {"3NT1",                              kDecision, SixCardMajor,               "3NTMajor",                        "NTRaise"},
  {"3NTMajor",                          kLeaf,     FourOfAMajor},

  {"1NTOvercall1",                      kDecision, LebensohlOver1NT,           "LebenFlowchart",                  "Old1NTOvercall1"},
  {"LebenFlowchart",                    kSwitch,   "Leben"},
  {"Old1NTOvercall1",                   kDecision, PenaltyDouble,              "Dbl",                             "1NTOvercallCheckTexas"},
  {"1NTOvercallCheckTexas",             kDecision, TexasOverOvercall,          "BidTexas",                        "1NTOvercall2"},
  {"1NTOvercall2",                      kDecision, Combined24Hcp,              "1NTOvercall4",                    "1NTOvercall3A"},
  {"1NTOvercall3A",                     kDecision, PartnerBalanced,            "1NTOvercall3B",                   "1NTOvercall3"},
  {"1NTOvercall3B",                     kLeaf,     FacingBalancing1NT},
  {"1NTOvercall3",                      kLeaf,     CompetitiveTwoLevel},
  {"1NTOvercall4",                      kDecision, ThreeLevelSuitOpen,         "3Level",                          "1NTOvercall5"},
  {"3Level",                            kLeaf,     ThreeLevelSuit},
  {"1NTOvercall5",                      kLeaf,     NotrumpOverOvercall},
  {"3LevelAllow5",                      kLeaf,     ThreeLevelFiveCardSuit},

  {"1NTDbl1",                           kDecision, PenaltyDefence,             "1NTDblSystems",                   "1NTCheckStrong3"},
  {"1NTDblSystems",                     kDecision, AnyRunouts,                 "1NTDblSystemsCheckHelvic",        "1NTDbl1Old"},
  {"1NTDblSystemsCheckHelvic",          kDecision, HelvicRunouts,              "1NTDblHelvic",                    "1NTDblSystemsCheckDONT"},
  {"1NTDblHelvic",                      kLeaf,     HelvicRunout},
  {"1NTDblSystemsCheckDONT",            kDecision, DONTRunouts,                "1NTDblDONT",                      "1NTDblSystemsCheckExitTransfers"},
  {"1NTDblDONT",                        kLeaf,     DONTRunout},
  {"1NTDblSystemsCheckExitTransfers",   kDecision, ExitTransfers,              "1NTDblExitTransfers",             "Dorvi1NTDbl2"},
  {"1NTDblExitTransfers",               kLeaf,     ExitTransferRunout},
  {"Dorvi1NTDbl2",                      kDecision, TexasAfterDouble,           "BidTexas",                        "Dorvi1NTDbl3"},
  {"Dorvi1NTDbl3",                      kDecision, JacobyAfterDouble,          "Dorvi1NTDblJacoby",               "Dorvi1NTDbl4"},
  {"Dorvi1NTDblJacoby",                 kLeaf,     JacobyAfterDoubleBid},
  {"Dorvi1NTDbl4",                      kDecision, StaymanAfterDouble,         "2C",                              "Dorvi1NTDbl5"},
  {"Dorvi1NTDbl5",                      kLeaf,     MinorRunout},
  {"1NTDbl1Old",                        kDecision, Combined24Hcp,              "Rdbl",                            "1NTDblCheckTexas"},
  {"1NTDblCheckTexas",                  kDecision, TexasAfterDouble,           "BidTexas",                        "1NTDbl2"},
  {"1NTDbl2",                           kDecision, SixCardSuit,                "1NTDblBid",                       "1NTDbl3"},
  {"1NTDbl3",                           kDecision, Combined21Hcp,              "Pass",                            "1NTDbl4"},
  {"1NTDbl4",                           kDecision, FiveCardSuit,               "1NTDblBid",                       "Pass"},
  {"1NTDblBid",                         kLeaf,     TwoOfLongest},

  {"Pass",                              kConstant, PASS},
  {"Dbl",                               kConstant, DOUBLE},
  {"Rdbl",                              kConstant, REDOUBLE},
  {"2C",                                kConstant, ChartBid(2, CLUBS)},
  {"2S",                                kConstant, k2S},
  {"2NT",                               kConstant, k2NT},
  {"3C",                                kConstant, k3C},
  {"3S",                                kConstant, k3S},
  {"3NT",                               kConstant, k3NT},
};
// clang-format on

}  // namespace
}  // namespace respnt

const ChartGraph<RespNTCompute>& RespNTGraph() {
  // The graph is built on the first call and then kept for the rest of the program, so the
  // reference stays valid. Nodes are joined by their text names: renaming one means changing every
  // yes and no entry that points to it.
  static const ChartGraph<RespNTCompute> graph("RespNT", respnt::kNodes);
  return graph;
}
