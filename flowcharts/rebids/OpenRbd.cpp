// The opener's-rebid chart, first half of its tree: the root and the sorting by opening, the
// notrump, Benjamin, strong two-club, Multi and weak-two rebids, the competitive branch with its
// doubles, game tries and hand-overs, the game, strong-two, Jacoby and Bergen answers and the
// raises of my suit with the inverted minor subtrees.

#include <algorithm>
#include <optional>

#include "bidding/BiddingSituation.h"
#include "bidding/PartnerViewSituation.h"
#include "flowcharts/rebids/OpenRbdShared.h"
#include "flowcharts/rebids/OpenRbdTree.h"
#include "profile/BiddingConventions.h"
#include "profile/PairProfile.h"

namespace openrbd {

namespace {
constexpr TCall k2NT = B(2, NOTRUMP);
constexpr TCall k3NT = B(3, NOTRUMP);

bool AnyMulti(const sBiddingConventions& v) {
  return v.mArtificialTwoLevelOpeningsIsMulti() || v.mArtificialTwoLevelOpeningsIsMiniMulti() ||
         v.mArtificialTwoLevelOpeningsIsMultiRoman();
}
// The strain of my call four back. It is NOTRUMP after a notrump opening, so code that indexes
// suits with it needs a suit opening first.
int M(const C& c) { return StrainOf(c.m_call4); }
// The call is 3C, 3D, 3H or 3S (a three-level suit bid).
bool ThreeLevelSuit(TCall call) { return call >= B(3, CLUBS) && call <= B(3, SPADES); }
}  // namespace

// ---------------------------------------------------------------------------------------------
// Applicability and the shared pieces

bool Applies(OpenRbdContext& c) {
  // My opening is looked up four calls back, so an auction of three calls or fewer cannot belong
  // here.
  if (c.m_callCount <= 3) return false;
  // A listed code on partner's last call ends the test before my opening is looked at, so adding a
  // code here withdraws the chart from that answer after each kind of opening.
  static constexpr int kCarriedOn[] = {12, 14, 16, 32, 33, 38, 39, 62,  63,  64,
                                       35, 36, 97, 44, 45, 47, 48, 214, 121, 165};
  if (std::find(std::begin(kCarriedOn), std::end(kCarriedOn), c.m_code2) != std::end(kCarriedOn)) return false;
  // Code 29 leaves the chart only when the right-hand opponent passed; after a double or a bid it
  // stays subject to the opening tests below.
  if (c.m_code2 == 29 && c.m_call1 == PASS) return false;
  if (c.m_code4 == 1) return true;
  // A 1NT whose own code is not 1 still qualifies when the call before it has that code. The count
  // comes first because a fifth call back must exist.
  return c.m_call4 == B(1, NOTRUMP) && c.m_callCount >= 5 && c.m_code5 == 1;
}

bool JudgingOn(const C& c) { return c.m_ourProfile->m_levels.m_biddingLevel > 0; }

// Asks the judge to choose between two partnership calls while partner is held to partnerTpMax
// points. NO_CALL comes back when judging is off and is also the judge's own default here, so a
// caller needs a point-count answer ready, as SingleRaise has.
TCall JudgeOnCappedPartner(C& c, int partnerTpMax, TCall first, TCall second) {
  // At level 0 the judge answers its default at once: the trial situation would change nothing.
  if (!JudgingOn(c)) return NO_CALL;
  // Only the upper points limit is set, so the trial situation differs from the real one by this
  // cap.
  CMeaning cap;
  cap.m_TP.max = partnerTpMax;
  CPartnerViewSituation trial(c.mBiddingSituation(), cap);
  return trial.mSituation().mJudgeTwoCalls(c.m_specialCodes, first, c.m_partner, 0, 0, second, c.m_partner, 0, 0,
                                           NO_CALL);
}

// Over 1H the calls 3S, 4C and 4D qualify and 4H drops out as a raise; over 1S the calls 4C, 4D
// and 4H qualify. The left-hand opponent may have passed or doubled but not bid, since a bid could
// take the jump out of these calls.
bool SplinterJump(const C& c) {
  const TCall p = c.m_call2;
  const bool jump = p == B(3, SPADES) || p == B(4, CLUBS) || p == B(4, DIAMONDS) || p == B(4, HEARTS);
  return c.Conv().mSplintersIsOn() && jump && IsMajor(M(c)) && StrainOf(p) != M(c) &&
         (c.m_call3 == PASS || c.m_call3 == DOUBLE);
}

namespace tree {

// ---------------------------------------------------------------------------------------------
// Root and the sorting by opening

bool OpponentHasCalled(C& c) { return c.m_call1 != PASS || c.m_call3 != PASS; }
bool Opened1NT(C& c) { return c.m_call4 == B(1, NOTRUMP); }
bool Opened2NT(C& c) { return c.m_call4 == k2NT; }
bool Opened3NT(C& c) { return c.m_call4 == k3NT; }
bool BenjaminTwo(C& c) {
  return (c.m_call4 == B(2, CLUBS) || c.m_call4 == B(2, DIAMONDS)) && c.Conv().mTwoLevelOpeningsIsBenjamin();
}
bool StrongTwoClubs(C& c) {
  const sBiddingConventions& v = c.Conv();
  return c.m_call4 == B(2, CLUBS) && (v.mTwoLevelOpeningsIsWeakTwos() || v.mBiddingSystemIsAcol() ||
                                      v.BiddingSystemIsLaMajeure() || v.BiddingSystemIsForumD());
}
bool MultiTwoDiamonds(C& c) { return c.m_call4 == B(2, DIAMONDS) && AnyMulti(c.Conv()); }
// With Benjamin the test looks at the auction's opening call and accepts the majors; with weak
// twos it looks at my own call and accepts 2D as well. Under Benjamin 2D belongs to BenjaminTwo.
bool WeakTwoOpening(C& c) {
  const sBiddingConventions& v = c.Conv();
  const bool majorOpening = c.m_openingCall == B(2, HEARTS) || c.m_openingCall == B(2, SPADES);
  const bool weakOpening = c.m_call4 == B(2, DIAMONDS) || c.m_call4 == B(2, HEARTS) || c.m_call4 == B(2, SPADES);
  return (majorOpening && v.mTwoLevelOpeningsIsBenjamin()) || (weakOpening && v.mTwoLevelOpeningsIsWeakTwos());
}

// ---------------------------------------------------------------------------------------------
// After a notrump opening

// Partner's quantitative 4NT or 5NT with the points to accept: 6NT or 7NT, else Pass or 6NT.
std::optional<TCall> Quantitative(C& c, int accept) {
  // The 4NT invitation may be passed, but 5NT is not: a hand below accept still goes on to 6NT.
  // With accept at 23, a 22-count passes 4NT and bids 6NT over 5NT.
  if (c.m_call2 == B(4, NOTRUMP)) return c.Hcp() >= accept ? B(6, NOTRUMP) : PASS;
  if (c.m_call2 == B(5, NOTRUMP)) return c.Hcp() >= accept ? B(7, NOTRUMP) : B(6, NOTRUMP);
  return std::nullopt;
}
// Partner's three-level suit: four of it with three cards, else 3NT.
std::optional<TCall> GameInPartnersSuit(C& c) {
  // An empty result means partner's call was something else, and the caller goes on to its next
  // question.
  if (!ThreeLevelSuit(c.m_call2)) return std::nullopt;
  const int s = StrainOf(c.m_call2);
  return c.Len(s) >= 3 ? B(4, s) : k3NT;
}

bool AcolOrLaMajeure(C& c) { return c.Conv().mBiddingSystemIsAcol() || c.Conv().BiddingSystemIsLaMajeure(); }
bool SlamAfter3NT(C& c) {
  if (c.m_call2 < B(4, CLUBS) || c.m_call2 > B(4, SPADES)) return false;
  const int s = StrainOf(c.m_call2);
  // My length in partner's suit counts as extra points: a combined minimum of 31 with three cards
  // makes 34 and passes, while 31 with a doubleton makes 33 and fails.
  return c.Len(s) >= 2 && c.CombinedTpMin() + c.Len(s) >= 34;
}
TCall Rebid1NT(C& c) {
  // One point above the bottom of the 1NT range accepts: with a range starting at 15, a 16-count
  // goes on.
  const int accept = c.Conv().mOneNTMinHCP() + 1;
  if (c.m_call2 == k2NT) {
    const TCall fallback = c.Hcp() >= accept ? k3NT : k2NT;
    // The judge compares playing 2NT with playing 3NT. Partner has already bid 2NT, so choosing it
    // has to be turned into Pass; the HCP test above serves as the default.
    const TCall judged =
        c.mBiddingSituation().mJudgeTwoCalls(c.m_specialCodes, k2NT, c.m_me, 0, 0, k3NT, c.m_me, 0, 0, fallback);
    return judged == k2NT ? PASS : k3NT;
  }
  if (const auto r = GameInPartnersSuit(c)) return *r;
  if (const auto r = Quantitative(c, accept)) return *r;
  return PASS;
}
TCall Rebid2NT(C& c) {
  if (const auto r = GameInPartnersSuit(c)) return *r;
  if (const auto r = Quantitative(c, 23)) return *r;
  return PASS;
}
TCall Rebid3NTA(C& c) {
  if (const auto r = Quantitative(c, 27)) return *r;
  return PASS;
}
TCall Gambling3NT(C& c) {
  if (c.m_call2 == B(4, CLUBS) && !IsBid(c.m_call1)) return c.Len(CLUBS) >= 7 ? PASS : B(4, DIAMONDS);
  return PASS;
}

// ---------------------------------------------------------------------------------------------
// After a Benjamin two-bid and the strong two clubs

bool LaMajeure(C& c) { return c.Conv().BiddingSystemIsLaMajeure(); }
bool Opened2C(C& c) { return c.m_call4 == B(2, CLUBS); }

TCall BenjaminLM5e2C(C& c) {
  // 2D is left out because it is not taken as a diamond suit here; another suit answer is raised
  // with three cards before my own suits are considered.
  if (IsBid(c.m_call2) && c.m_call2 != B(2, DIAMONDS) && StrainOf(c.m_call2) != NOTRUMP) {
    const int s = StrainOf(c.m_call2);
    if (c.Len(s) >= 3) return c.Cheapest(s);
  }
  // The order gives majors precedence over longer minors, but a five-card suit needs 7 HCP in it.
  // Five hearts to the ace-king come before six clubs; five to the king-queen-jack hold only 6, so
  // the clubs are bid.
  for (const int s : {HEARTS, SPADES, CLUBS, DIAMONDS})
    if (c.Len(s) >= 6 || (c.Len(s) >= 5 && c.SHcp(s) >= 7)) return c.Cheapest(s);
  return c.Cheapest(NOTRUMP);
}

// The La Majeure rebid of a game-forcing two: game when few aces are missing, else the longer
// major, the longer minor, notrump.
TCall LaMajeureGameForcingRebid(C& c) {
  int controls = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if ((c.Hold(s) & ACE) || c.Len(s) == 0) ++controls;
  // A sum of 2 or less leaves at least two suits without a first-round control even if partner has
  // the most aces possible, so slam is given up and game bid at once. Two controls of mine and one
  // possible ace opposite make 3, and the hand is described slowly.
  if (c.PartnerAcesMax() + controls <= 2) {
    for (const int s : {HEARTS, SPADES})
      if (c.Len(s) >= 7) return B(4, s);
    // Holdings compare as bit masks with the higher honours in the higher bits, so a value below
    // KING means neither ace nor king in that suit. One such suit rules out the direct 3NT.
    bool everySuitTopped = true;
    for (int s = CLUBS; s <= SPADES; ++s)
      if (c.Hold(s) < KING) everySuitTopped = false;
    if (everySuitTopped) return k3NT;
  }
  // Equal lengths go to hearts here and to clubs below, the suit that leaves partner more room.
  if (c.ML() >= 5) return c.Len(HEARTS) >= c.Len(SPADES) ? c.Cheapest(HEARTS) : c.Cheapest(SPADES);
  if (c.LL() >= 5) return c.Len(CLUBS) >= c.Len(DIAMONDS) ? c.Cheapest(CLUBS) : c.Cheapest(DIAMONDS);
  return c.Cheapest(NOTRUMP);
}
TCall BenjaminLM5e2D(C& c) { return LaMajeureGameForcingRebid(c); }

// A five-card suit: a major at once; a minor unless a major one card shorter comes first.
TCall LongSuitRebid(C& c) {
  const int l = c.m_longestSuit;
  if (IsMajor(l)) return c.Cheapest(l);
  // Six diamonds and five spades start with the spades; with seven diamonds the gap is two cards
  // and the diamonds come first.
  if (c.ML() >= 5 && c.ML() == c.LL() - 1) return c.Cheapest(c.m_longerMajor);
  return c.Cheapest(l);
}
TCall BenjaminAcol(C& c) {
  if (IsBid(c.m_call2) && StrainOf(c.m_call2) != NOTRUMP) {
    const int s = StrainOf(c.m_call2);
    // Three cards are support only when partner has shown at least five, so the raise rests on an
    // eight-card fit.
    if (c.PartnerMin(s) >= 5 && c.Len(s) >= 3) return c.Cheapest(s);
  }
  if (c.LL() >= 5) return LongSuitRebid(c);
  // The slam test has to come before the 25-point test: 25 HCP opposite a shown minimum of 7 make
  // 32 and bid 6NT, where the next line would stop in 3NT.
  if (c.Hcp() + c.PartnerTpMin() >= 32) return B(6, NOTRUMP);
  if (c.Hcp() >= 25) return k3NT;
  return c.Cheapest(NOTRUMP);
}

bool ArtificialAnswer(C& c) { return c.m_code2 == 155 || c.m_code2 == 156 || c.m_code2 == 120; }
bool BalancedNoMajor(C& c) { return c.SL() >= 2 && c.LL() <= 5 && c.ML() <= 4; }
bool Never(C&) { return false; }
TCall DorviRebid2CBalanced(C& c) {
  if (c.Hcp() <= 24) return c.Cheapest(NOTRUMP);
  // 3NT shows 25 to 27 only as a jump, so 2NT must still be available. Otherwise, as with 28 or
  // more, the hand bids its longest suit.
  if (c.Hcp() <= 27 && c.m_lowestLegalBid <= k2NT) return k3NT;
  return c.Cheapest(c.m_longestSuit);
}
TCall DorviRebid2CArtificial3(C& c) { return c.LL() >= 5 ? c.Cheapest(c.m_longestSuit) : c.Cheapest(NOTRUMP); }

// Returns a call on each path although the type allows none. Rebid2CStrong dereferences the result
// without a test, so a new path must keep to this.
std::optional<TCall> ForumDStrongTwoRebid(C& c) {
  const int l = c.m_longestSuit;
  const bool major = IsMajor(l);
  if (c.Tp() <= c.m_myShownTp.min + 1 && ((major && c.m_ptX2 < 20) || (!major && c.m_ptX2 < 21))) {
    if (c.LL() >= 7 || (c.LL() == 6 && c.m_suitPtX2[l] >= 9)) return major ? B(4, l) : B(5, l);
    if (c.ML() >= 5) return c.Cheapest(c.m_longerMajor);
    // A minimum jumps a level in notrump, while the stronger hand further down bids notrump as
    // cheaply as possible and keeps room for slam.
    if (c.SL() >= 2) return c.Cheapest(NOTRUMP) + 16;
    return c.Cheapest(l);
  }
  if (c.ML() <= 4 && c.SL() >= 2) return c.Cheapest(NOTRUMP);
  return c.Cheapest(l);
}
// Partner's 2D with a balanced hand above the 2NT opening: notrump by strength, or Kokish's 2H.
std::optional<TCall> BalancedOverTwoDiamonds(C& c) {
  const sBiddingConventions& v = c.Conv();
  // Hands inside the 2NT opening range are kept out, because the notrump rebids here promise more
  // than that opening.
  if (!(c.m_call2 == B(2, DIAMONDS) && c.LL() <= 5 && c.SL() >= 2 && c.Hcp() > v.mTwoNTMaxHCP() &&
        c.Cheapest(NOTRUMP) <= k3NT))
    return std::nullopt;
  const bool kokish = v.mKokishIsOn();
  const TCall nt = c.Cheapest(NOTRUMP);
  if (c.ML() < 5) {
    if (c.Hcp() <= 24) return nt;
    // With Kokish, 25 to 27 go through the artificial 2H, so the direct 3NT is free to show 28 or
    // more.
    if (kokish) return c.Hcp() <= 27 ? B(2, HEARTS) : k3NT;
    // If the cheapest notrump is already 3NT, the jump that separates these hands from the
    // 24-counts is gone; the empty result sends them to the later suit and point tests.
    if (nt == k2NT) return k3NT;
    return std::nullopt;
  }
  // A five-card major stays in notrump only if each suit passes the stopper test and the
  // doubletons are few or strong. Ace-queen and king-small hold 9 HCP and qualify; king-small and
  // queen-jack hold 6 and do not.
  int doubletons = 0, doubletonHcp = 0;
  bool allStopped = true;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (c.Len(s) == 2) {
      ++doubletons;
      doubletonHcp += c.SHcp(s);
    }
    if (c.Stop(s) < 2) allStopped = false;
  }
  if (allStopped && (doubletons <= 1 || doubletonHcp >= 7)) {
    if (c.Hcp() <= 24) return nt;
    if (nt == k2NT) return kokish && c.Hcp() <= 27 ? B(2, HEARTS) : k3NT;
    return std::nullopt;
  }
  // With Kokish five hearts are still treated as balanced despite weak doubletons or stoppers;
  // five spades get no answer here and are bid as a suit later.
  if (kokish && c.Len(HEARTS) == 5) {
    if (c.Hcp() <= 24) return nt;
    return c.Hcp() <= 27 ? B(2, HEARTS) : k3NT;
  }
  return std::nullopt;
}
TCall Rebid2CStrong(C& c) {
  // This leaf also changes the context: the profile's special code 512 is recorded before a system
  // branch can return, so later judging through m_specialCodes sees it.
  if (c.m_ourProfile->mSpecialCodeIs(512)) AddIfAbsent(c.m_specialCodes, 512);
  const sBiddingConventions& v = c.Conv();
  if (v.BiddingSystemIsLaMajeure()) return LaMajeureGameForcingRebid(c);
  if (v.BiddingSystemIsForumD()) return *ForumDStrongTwoRebid(c);
  const int t = c.Hcp() + c.PartnerTpMin();
  const bool doubleNegative = v.mResponseToStrongTwoClubsIsDoubleNegativeConvention();
  // Without double negatives 2NT is a natural answer, and my HCP plus partner's shown minimum set
  // the level: 31 bids 3NT, 32 invites with 4NT, 33 to 35 bid 6NT and 36 bids 7NT.
  if (c.m_call2 == k2NT && !doubleNegative) {
    if (c.SL() >= 2 && c.LL() < 6) {
      if (t < 32) return k3NT;
      if (t == 32) return B(4, NOTRUMP);
      if (t <= 35) return B(6, NOTRUMP);
      return B(7, NOTRUMP);
    }
    if (c.LL() >= 6) return c.Cheapest(c.m_longestSuit);
    if (c.ML() == 5) return c.Cheapest(c.m_longerMajor);
    return c.Cheapest(c.m_longestSuit);
  }
  // Must come before the suit rebids, or a balanced hand with a five-card suit would be bid as
  // one-suited. An empty result lets the hand go on to them.
  if (const auto r = BalancedOverTwoDiamonds(c)) return *r;
  int partnerSuit = -1;
  if (IsBid(c.m_call2) && c.m_call2 != B(2, DIAMONDS) && StrainOf(c.m_call2) != NOTRUMP)
    partnerSuit = StrainOf(c.m_call2);
  // Under double negatives 2NT stands for a heart suit, so three hearts raise it as if partner had
  // bid hearts.
  if (c.m_call2 == k2NT && doubleNegative) partnerSuit = HEARTS;
  if (partnerSuit >= 0 && c.Len(partnerSuit) >= 3) return c.Cheapest(partnerSuit);
  if (c.LL() >= 5) return LongSuitRebid(c);
  if (t >= 32) return B(6, NOTRUMP);
  // Balanced slam values have already gone to 6NT, so the Kokish 2H and the 3NT divide the rest of
  // the strong hands.
  if (c.Hcp() >= 25) return v.mKokishIsOn() && c.Hcp() <= 27 ? B(2, HEARTS) : k3NT;
  return c.Cheapest(NOTRUMP);
}

// ---------------------------------------------------------------------------------------------
// After a Multi two diamonds

bool Partner4C(C& c) { return c.m_call2 == B(4, CLUBS); }
bool Partner4D(C& c) { return c.m_call2 == B(4, DIAMONDS); }
bool Partner2NT(C& c) { return c.m_call2 == k2NT; }
bool Partner2S(C& c) { return c.m_call2 == B(2, SPADES); }
bool Partner2H(C& c) { return c.m_call2 == B(2, HEARTS); }

// The strong hands of the Multi: a long minor (Multi) or a three-suiter by its singleton
// (Multi Roman); none for the weak two in a major.
std::optional<TCall> MultiStrongHand(C& c, int minorLevel, const TCall (&singleton)[4]) {
  const sBiddingConventions& v = c.Conv();
  // The strong minor hand must be recognised before the callers look at majors, because their last
  // lines take for granted a weak two in hearts or spades.
  if (v.mArtificialTwoLevelOpeningsIsMulti() && IsMinor(c.m_longestSuit) && c.Tp() >= 14)
    return B(minorLevel, c.m_longestSuit);
  if (v.mArtificialTwoLevelOpeningsIsMultiRoman() && c.Hcp() >= 17) {
    // Spades are not looked at: a hand with no singleton in the three lower suits takes the last
    // entry, so that entry is also the fallback.
    for (const int s : {CLUBS, DIAMONDS, HEARTS})
      if (c.Len(s) == 1) return singleton[s];
    return singleton[3];
  }
  return std::nullopt;
}
bool HeartsAtLeastAsLong(const C& c) { return c.Len(HEARTS) >= c.Len(SPADES); }
// Indexed by the singleton's suit from clubs to spades. Each table runs in consecutive steps, and
// the next two hold the same steps one and two levels lower, so a change to one changes how
// partner must read the others.
constexpr TCall kHighSingletons[4] = {B(4, NOTRUMP), B(5, CLUBS), B(5, DIAMONDS), B(5, HEARTS)};
constexpr TCall kMiddleSingletons[4] = {k3NT, B(4, CLUBS), B(4, DIAMONDS), B(4, HEARTS)};
constexpr TCall kLowSingletons[4] = {k2NT, B(3, CLUBS), B(3, DIAMONDS), B(3, HEARTS)};
// Names my major by the suit below it, 4D for hearts and 4H for spades, so that partner can become
// declarer. MultiRebid4 bids the major itself.
TCall MultiRebid2(C& c) {
  if (const auto r = MultiStrongHand(c, 5, kHighSingletons)) return *r;
  return c.m_longestSuit == SPADES ? B(4, HEARTS) : B(4, DIAMONDS);
}
TCall MultiRebid4(C& c) {
  if (const auto r = MultiStrongHand(c, 5, kHighSingletons)) return *r;
  return c.m_longestSuit == SPADES ? B(4, SPADES) : B(4, HEARTS);
}
TCall MultiRebid6(C& c) {
  if (const auto r = MultiStrongHand(c, 4, kMiddleSingletons)) return *r;
  // From Tp 10 the minors stand in for the majors, 3C for hearts and 3D for spades; weaker hands
  // bid the major directly. Equal majors count as hearts in both.
  if (c.Tp() >= 10) return HeartsAtLeastAsLong(c) ? B(3, CLUBS) : B(3, DIAMONDS);
  return HeartsAtLeastAsLong(c) ? B(3, HEARTS) : B(3, SPADES);
}
TCall MultiRebid8(C& c) {
  if (const auto r = MultiStrongHand(c, 3, kMiddleSingletons)) return *r;
  // Pass is the answer with longer spades, and hearts correct to the three level. MultiRebid10
  // mirrors this, passing with hearts and correcting to 2S.
  return HeartsAtLeastAsLong(c) ? B(3, HEARTS) : PASS;
}
TCall MultiRebid10(C& c) {
  if (const auto r = MultiStrongHand(c, 3, kLowSingletons)) return *r;
  return HeartsAtLeastAsLong(c) ? PASS : B(2, SPADES);
}

// ---------------------------------------------------------------------------------------------
// After a weak two-bid

bool OpenedFourthSeat(C& c) { return c.m_callCount == 7; }
bool McCabeAuction(C& c) {
  if (c.m_call3 != DOUBLE) return false;
  // 2NT is accepted before the right-hand opponent's call is tested, so it counts even when he
  // acts; McCabeRebid then passes. The suit answers below need his silence.
  if (c.m_call2 == k2NT) return true;
  if (c.m_call1 != PASS) return false;
  const TCall p = c.m_call2;
  if (c.m_openingCall == B(2, HEARTS)) return p == B(2, SPADES) || p == B(3, CLUBS) || p == B(3, DIAMONDS);
  if (c.m_openingCall == B(2, SPADES)) return p == B(3, CLUBS) || p == B(3, DIAMONDS) || p == B(3, HEARTS);
  return false;
}
bool RaisedOverSilence(C& c) { return c.m_call2 == c.m_call4 + 16 && c.m_call3 == PASS; }
bool FourthSeatDiamondsAnswered(C& c) {
  return c.m_call4 == B(2, DIAMONDS) && (c.m_call2 == B(2, HEARTS) || c.m_call2 == B(2, SPADES) || c.m_call2 == k2NT);
}
TCall McCabeRebid(C& c) {
  if (c.m_call1 != PASS) return PASS;
  if (c.m_call2 == k2NT) return B(3, CLUBS);
  return c.Cheapest(StrainOf(c.m_openingCall));
}
TCall FourthSeatRaise(C& c) {
  const int s = StrainOf(c.m_openingCall);
  if (IsMajor(s)) return c.Tp() >= 14 ? B(4, s) : PASS;
  if (c.Tp() <= 13) return PASS;
  if (c.SL() >= 2) return k3NT;
  // A hand with a short suit needs some stopper in all four suits for 3NT. Diamonds can be named
  // outright because 2D is the one minor that WeakTwoOpening accepts.
  for (int t = CLUBS; t <= SPADES; ++t)
    if (c.Stop(t) < 1) return B(5, DIAMONDS);
  return k3NT;
}
TCall FourthSeatDiamonds(C& c) {
  if (c.m_call2 == k2NT) {
    if (c.SHcp(DIAMONDS) >= 8 || c.Hcp() >= 13) return k3NT;
    return PASS;
  }
  const int p = StrainOf(c.m_call2);
  if (c.Len(p) >= 3) return B(4, p);
  // Finds a suit other than partner's with at most two cards and fewer than 3 HCP: queen-small
  // counts as weak, king-small does not. One such suit steers the hand from notrump back to 3D.
  bool weakShortSuit = false;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != p && c.Len(s) <= 2 && c.SHcp(s) < 3) weakShortSuit = true;
  if (c.Tp() <= 13) return weakShortSuit ? B(3, DIAMONDS) : k2NT;
  return weakShortSuit ? B(3, DIAMONDS) : k3NT;
}
int TopHonours(int holding) {
  return ((holding & ACE) ? 1 : 0) + ((holding & KING) ? 1 : 0) + ((holding & QUEEN) ? 1 : 0);
}
TCall Rebid2Weak2(C& c) {
  const int m = M(c);
  const sBiddingConventions& v = c.Conv();
  // Applies to all systems below: unless partner's call is forcing, a weak two has told its story
  // and passes.
  if (!c.PartnerInfo().m_Forcing) return PASS;
  const bool suitAnswer = IsBid(c.m_call2) && StrainOf(c.m_call2) != NOTRUMP;
  if (suitAnswer) {
    const int s = StrainOf(c.m_call2);
    if (c.Len(s) >= 3) {
      // With three-card support a hand of up to 7 HCP raises as cheaply as possible; from 8 it
      // bids game in a major or jumps in a minor.
      if (c.Hcp() <= 7) return c.Cheapest(s);
      return IsMajor(s) ? B(4, s) : c.Cheapest(s) + 16;
    }
  }
  if (v.BiddingSystemIsLaMajeure() && c.m_call2 != k2NT) {
    if (suitAnswer || c.Hcp() <= 7) return c.Cheapest(m);
    // A value above KING means the ace, or the king with at least one other card; a bare king is
    // not shown.
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != m && c.Hold(s) > KING) return c.Cheapest(s);
    // Shortness in spades is shown as 4H, since 4S would carry the auction past game when hearts
    // are my suit.
    if (c.SL() <= 1) return c.m_shortestSuit == SPADES ? B(4, HEARTS) : B(4, c.m_shortestSuit);
    return k3NT;
  }
  // The solid suit answers 3NT ahead of the Ogust steps, so neither Ogust scale has to show it.
  if (TopHonours(c.Hold(m)) == 3 && c.Len(m) >= 6) return k3NT;
  // The steps run 3C for a suit under six cards, 3D when suit value and HCP are both below 8, 3S
  // when both reach 8 or HCP reaches 10, and 3H for the mixed rest. A suit value of 9 with 7 HCP
  // gives 3H.
  if (v.mWeakTwoTwoNotrumpsIsGradedOgust() && c.m_call2 == k2NT) {
    if (c.Len(m) < 6) return B(3, CLUBS);
    if (c.m_suitPtX2[m] < 8 && c.Hcp() < 8) return B(3, DIAMONDS);
    if ((c.m_suitPtX2[m] >= 8 && c.Hcp() >= 8) || c.Hcp() >= 10) return B(3, SPADES);
    return B(3, HEARTS);
  }
  if (v.mWeakTwoTwoNotrumpsIsOgust() && c.m_call2 == k2NT) {
    // A good suit has two of the top three honours. Up to 8 HCP the answers are 3C and 3D, above
    // that 3H and 3S, the higher of each pair showing the good suit.
    const bool good = TopHonours(c.Hold(m)) >= 2;
    if (c.Hcp() <= 8) return good ? B(3, DIAMONDS) : B(3, CLUBS);
    return good ? B(3, SPADES) : B(3, HEARTS);
  }
  if (c.m_call2 == k2NT) {
    // Without Ogust 2NT asks for a feature. Exactly 7 HCP may still show a side ace or king here,
    // but failing that signs off on the next test; only 8 or more go on to queens, side suits and
    // 3NT.
    if (c.Hcp() > 6)
      for (int s = CLUBS; s <= SPADES; ++s)
        if (s != m && (c.Hold(s) & (ACE | KING))) return c.Cheapest(s);
    if (c.Hcp() <= 7) return c.Cheapest(m);
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != m && (c.Hold(s) & QUEEN) && c.Len(s) >= 2) return c.Cheapest(s);
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != m && c.Len(s) >= 4) return c.Cheapest(s);
    return k3NT;
  }
  if (c.Hcp() <= 8) return c.Cheapest(m);
  if (c.LL() >= 7) return c.Cheapest(c.m_longestSuit) + 16;
  // Scans down from spades, so the higher of two features is shown. An ace or a guarded king is
  // enough, a queen needs three cards, and without a feature the hand returns to its suit.
  for (int s = SPADES; s >= CLUBS; --s)
    if (s != m && (c.Hold(s) > KING || (c.Hold(s) >= QUEEN && c.Len(s) >= 3))) return c.Cheapest(s);
  return c.Cheapest(m);
}

// ---------------------------------------------------------------------------------------------
// The competitive branch: doubles and hand-overs

bool SupportDoubleAuction(C& c) {
  if (!c.Conv().mSupportDoublesIsOn() || c.m_call1 == PASS || c.m_lastBid > B(2, HEARTS)) return false;
  // The double shows exactly three-card support, and partner must so far have promised just four.
  // In 1C (Pass) 1H (1S), three hearts qualify while four do not.
  if (c.PartnerMin(HEARTS) == 4 && c.Len(HEARTS) == 3 && c.m_call2 == B(1, HEARTS)) return true;
  return c.PartnerMin(SPADES) == 4 && c.Len(SPADES) == 3 && c.m_call2 == B(1, SPADES);
}
bool PartnersPenaltyDoubleStands(C& c) {
  // The right-hand opponent must have passed; if he has run, there is no double left to stand.
  return (c.m_code2 == kEngineCodePenaltyDouble || c.m_call2 == REDOUBLE) && c.m_call1 == PASS;
}
bool PartnerPassed(C& c) { return c.m_call2 == PASS; }
bool WeakJumpShiftInCompetition(C& c) {
  if (!IsBid(c.m_call2)) return false;
  if (c.Conv().mTwoLevelOpeningsIsWeakTwos() && c.m_call4 == B(2, CLUBS) && c.m_call2 == B(3, DIAMONDS)) return false;
  if (StrainOf(c.m_call2) == NOTRUMP) return false;
  if (SplinterJump(c)) return false;
  if (c.m_code2 == 91) return false;
  if (c.Conv().mTwoSuiterDefenseIsInvisibleCuebids() &&
      (c.m_code3 == 22 || c.m_code3 == 75 || c.m_code3 == 74 || c.m_code3 == 80))
    return false;
  // One code of partner's decides this; the tests above are exclusions that win over it, such as a
  // 3D answer to a strong 2C.
  return c.m_code2 == 228;
}
bool PartnerForced(C& c) {
  if (c.m_call1 != PASS) return false;
  if (c.m_code2 == 26) return true;
  // Code 26 is enough by itself, but another forcing meaning must also pass the response jump
  // test.
  return c.PartnerInfo().m_Forcing && c.mResponseJumpTest();
}
bool InvertedMinorRaiseAuction(C& c) {
  // The limit of 1S lets a pass, a double or a one-level suit overcall through and stops at 1NT.
  // Both the single and the jump raise count, as the convention swaps their strength.
  return c.Conv().mOneMinorThreeMinorIsInvertedRaises() && c.m_call4 <= B(1, DIAMONDS) && c.m_call3 <= B(1, SPADES) &&
         (c.m_call2 == c.m_call4 + 16 || c.m_call2 == c.m_call4 + 32);
}
bool LaMajeureSupportDouble(C& c) {
  // The overcall must lie strictly between partner's suit and its raise: after 1H that is 1S to
  // 2D. Pass and Double rank below all bids and so fail.
  const TCall p = c.m_call2;
  return c.Conv().BiddingSystemIsLaMajeure() && (p == B(1, HEARTS) || p == B(1, SPADES)) && c.m_call1 > p &&
         c.m_call1 < p + 16 && c.Tp() >= 17 && c.Len(StrainOf(p)) == 3;
}
bool MaximalOvercallDoubleAuction(C& c) {
  // The overcall must be the suit just below ours at the three level, 3D over 2H or 3H over 2S.
  // That leaves no bid for a game try below three of our major.
  return c.Conv().mMaximalOvercallDoublesIsOn() && (c.m_call4 == B(1, HEARTS) || c.m_call4 == B(1, SPADES)) &&
         c.m_call3 != PASS && c.m_call2 == c.m_call4 + 16 && c.m_call1 == c.m_call2 + 15 && c.Tp() >= 15 &&
         c.Tp() <= 18;
}
TCall MakeSupportDouble(C& c) { return c.m_call1 == DOUBLE ? REDOUBLE : DOUBLE; }
// The auction test has limited Tp to 15 to 18: the lower half competes with three of the major,
// and 17 or 18 doubles as the game try.
TCall MaximalOvercallDouble(C& c) { return c.Tp() <= 16 ? B(3, M(c)) : DOUBLE; }

// ---------------------------------------------------------------------------------------------
// Game tries and preemptive reraises after partner's raise of my major

bool RaiseOfMyMajor(const C& c) {
  return (c.m_call4 == B(1, HEARTS) || c.m_call4 == B(1, SPADES)) && c.m_call2 == c.m_call4 + 16;
}
// The points that a double of my opening adds to the bands, when the partnership plays
// artificial minors after a double.
int DoubleShift(const C& c, int by) {
  // With a shift of 2, the 17 to 18 band of the game tries becomes 19 to 20 after a double.
  return c.m_call3 == DOUBLE && c.Conv().mArtificialMinorsAfterDoubleIsOn() ? by : 0;
}
bool ShortSuitTry(C& c) {
  const sBiddingConventions& v = c.Conv();
  if (!v.mShortSuitGameTriesAreOn() || !RaiseOfMyMajor(c)) return false;
  if (c.m_lowestLegalBid >= B(3, M(c))) return false;
  // With both kinds of try in use, any action on the right leaves the hand to the long-suit try,
  // because the short-suit answers need the room.
  if (v.mLongSuitGameTriesAreOn() && c.m_call1 != PASS) return false;
  const int b = DoubleShift(c, 2);
  if (c.Tp() < 17 + b || c.Tp() > 18 + b) return false;
  // A singleton ace is not shown as shortness. A hand without a suitable short suit still
  // qualifies when long-suit tries are not played, and ShortSuitGameTries then bids 2NT.
  if (c.SL() <= 1 && !(c.Hold(c.m_shortestSuit) & ACE)) return true;
  return !v.mLongSuitGameTriesAreOn();
}
bool HelpSuitTry(C& c) {
  if (!c.Conv().mLongSuitGameTriesAreOn() || !RaiseOfMyMajor(c)) return false;
  if (c.m_lowestLegalBid >= B(3, M(c))) return false;
  const int b = DoubleShift(c, 2);
  return c.Tp() >= 17 + b && c.Tp() <= 18 + b;
}
bool PreemptiveReraisesAfterRaise(C& c) { return c.Conv().mPreemptiveReraisesIsOn() && RaiseOfMyMajor(c); }
bool PreemptiveReraisesOn(C& c) { return c.Conv().mPreemptiveReraisesIsOn(); }

TCall ShortSuitGameTries(C& c) {
  const int m = M(c);
  if (c.SL() >= 2) return c.m_lowestLegalBid <= k2NT ? k2NT : c.m_lowestLegalBid;
  // If naming the short suit would pass three of our major, the lowest legal bid makes the try
  // instead.
  if (c.m_call1 != PASS && c.Cheapest(c.m_shortestSuit) > B(3, m)) return c.m_lowestLegalBid;
  // With both kinds of try in use the first step, 2S over hearts or 2NT over spades, says there is
  // a short suit without naming it. HelpSuitGameTry therefore cannot use 2S for spades.
  if (c.Conv().mLongSuitGameTriesAreOn()) return m == HEARTS ? B(2, SPADES) : k2NT;
  return c.Cheapest(c.m_shortestSuit);
}

// Half-losers of a side suit of two or more cards, by its honours.
int HalfLosers(int hold, int len) {
  // Starts at two half-losers a card, counting at most three cards, and takes some off for
  // honours. Three small stay at 6, Kxx gives 5, AQJ gives 6 - 2 - 1 - 2 = 1 and AKQ gives 0. The
  // length must be at least 2.
  int h = len == 2 ? 4 : 6;
  const bool a = hold & ACE, k = hold & KING, q = hold & QUEEN, j = hold & JACK, t = hold & TEN;
  if (a) {
    h -= 2;
    if (k) {
      h -= 2;
      if (q)
        h -= 2;
      else if (j)
        h -= 1;
    } else if (q) {
      h -= 1;
      if (j)
        h -= 2;
      else if (t)
        h -= 1;
    } else if (j && t) {
      h -= 1;
    }
  } else if (k) {
    h -= 1;
    if (q) {
      h -= 1;
      if (j) h -= 2;
    } else if (j && len >= 3) {
      h -= 1;
    }
  } else if (q && len >= 3 && (j || t)) {
    h -= 1;
  }
  return h;
}
TCall HelpSuitGameTry(C& c) {
  const int m = M(c);
  int kept = -1, keptH = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (s == m || c.Len(s) < 2) continue;
    // A doubleton is considered only when SL() is 2 and the trumps are at least seven long.
    if (c.Len(s) == 2 && !(c.SL() == 2 && c.Len(m) >= 7)) continue;
    const int h = HalfLosers(c.Hold(s), c.Len(s));
    // The suit most in need of help wins, but a longer suit takes over when equal or one
    // half-loser better. Three small clubs (6) give way to four diamonds headed by the king (5).
    // The comparison is with the suit kept so far, so the upward scan matters.
    if (kept < 0 || h > keptH || ((h == keptH || h == keptH - 1) && c.Len(s) > c.Len(kept))) {
      kept = s;
      keptH = h;
    }
  }
  // No suit worth naming leaves a general try in notrump.
  const int k = kept < 0 ? NOTRUMP : kept;
  if (c.Cheapest(k) < B(3, m)) {
    // With short-suit tries also in use 2S means an unnamed short suit, so spades are shown by
    // 2NT.
    if (c.Conv().mShortSuitGameTriesAreOn() && k == SPADES && m == HEARTS) return k2NT;
    return c.Cheapest(k);
  }
  return c.m_lowestLegalBid;
}
TCall PreemptiveReraises(C& c) {
  const int m = M(c);
  const sBiddingConventions& v = c.Conv();
  const int b = DoubleShift(c, 1);
  const TCall jump = c.Cheapest(c.m_shortestSuit) + 16;
  // The jump in the shortest suit is made only if it stays below four of our major, so partner can
  // still sign off in game. It must be tested before the direct game raise, which would take the
  // same hands.
  if (v.mDelayedSplintersIsOn() && c.Tp() >= 20 && c.SL() <= 1 && jump < B(4, m)) return jump;
  if (c.Tp() >= 19 + b) return B(4, m);
  if (c.Tp() >= 17 + b) {
    // Where either game try is played, this band bids game here; the natural tries below are for
    // pairs without them.
    if (v.mLongSuitGameTriesAreOn() || v.mShortSuitGameTriesAreOn()) return B(4, m);
    int side = -1, sideLen = 0;
    // Keeps the longest side suit that can be bid below three of our major; the >= gives equal
    // lengths to the higher suit. A try in it wants three cards, and a shorter one is bid only
    // when 2NT is no longer available.
    for (int s = CLUBS; s <= SPADES; ++s)
      if (s != m && c.Cheapest(s) < B(3, m) && c.Len(s) >= sideLen) {
        side = s;
        sideLen = c.Len(s);
      }
    if (side >= 0 && sideLen >= 3) return c.Cheapest(side);
    if (c.m_lowestLegalBid <= k2NT) return k2NT;
    if (side >= 0) return c.Cheapest(side);
    return B(3, m);
  }
  if (c.m_call1 == PASS || c.m_call1 == DOUBLE) return c.Len(m) >= 6 ? B(3, m) : PASS;
  if (!IsBid(c.m_call1) || StrainOf(c.m_call1) == NOTRUMP) return PASS;
  const int r = StrainOf(c.m_call1);
  // Fewer than four cards in their suit and 15 or more points, one more after a double, compete
  // even with five trumps. Length in their suit speaks for defending.
  if (c.Len(r) < 4 && c.Tp() >= 15 + b) return B(3, m);
  return c.Len(m) >= 6 ? B(3, m) : PASS;
}

// ---------------------------------------------------------------------------------------------
// The end of the competitive branch

bool SpadeSpecialCase(const C& c) {
  // The sequence 1C, 1D by partner, 1H overcall, with four spades in my hand.
  return c.m_callCount >= 4 && c.m_call4 == B(1, CLUBS) && c.m_call2 == B(1, DIAMONDS) && c.m_call1 == B(1, HEARTS) &&
         c.Len(SPADES) >= 4;
}
bool PartnerHasBidOrSpades(C& c) { return SpadeSpecialCase(c) || c.mPartnerHasBidTest(); }
bool SpadeSpecial(C& c) { return SpadeSpecialCase(c); }
TCall BidSpades(C& c) {
  // Minimum hands without five clubs prefer 1NT to showing spades when hearts are well held; three
  // clubs or weak spades lower the stopper needed from 3 to 2.
  if (c.Len(CLUBS) < 5 && c.Hcp() < 15) {
    if (c.Stop(HEARTS) >= 3) return B(1, NOTRUMP);
    if ((c.Len(CLUBS) == 3 || c.SHcp(SPADES) < 2) && c.Stop(HEARTS) >= 2) return B(1, NOTRUMP);
  }
  if (c.Hcp() < 14 && c.Len(CLUBS) < 4) return PASS;
  if (c.Tp() < 19) return B(1, SPADES);
  if (c.Len(CLUBS) >= 5) return B(2, SPADES);
  if (c.Hcp() >= 17 && c.Stop(HEARTS) >= 3) return k2NT;
  if (c.Hcp() >= 18 && c.Len(CLUBS) >= 4) return B(2, SPADES);
  if (c.Tp() >= 20) return B(2, HEARTS);
  // Reached by hands too strong for the first 1S that fit no stronger call: Tp 19 with 17 HCP,
  // four clubs and one heart stopper falls through to here.
  return B(1, SPADES);
}

// ---------------------------------------------------------------------------------------------
// Partner bid game, strong two rebids, Jacoby 2NT and Bergen raises

bool PartnerBidGameTest(C& c) {
  const int m = M(c);
  // With Bergen raises 3NT over a major is a raise, which BergenRaise answers, so it must not
  // count as a game to play.
  if (c.Conv().mOneMajorThreeMajorIsBergenRaises() && IsMajor(m) && c.m_call2 == k3NT) return false;
  if (SplinterJump(c)) return false;
  // 4C and 4D fall in the gap between the two tests, being above 3NT but below game in a suit.
  return c.m_call2 == k3NT || (c.m_call2 >= B(4, HEARTS) && c.m_call2 < NO_CALL);
}
// The partnership holds slam values: 31 with a seven-card major in my hand, else 32.
bool SlamValues(C& c) { return c.CombinedTpMin() >= (c.ML() >= 7 ? 31 : 32); }
// Partner's 5NT is the grand slam force: our side agreed it and has not asked with 4NT. Its
// answer is no pass of ours; the slam chart's side of the auction gives it.
bool GrandSlamForceAsked(const C& c) {
  if (!c.Conv().mGSFConventionIsOn() || c.m_call2 != B(5, NOTRUMP)) return false;
  // Steps back two calls at a time from partner's last, so opponents' calls are not examined. An
  // earlier 4NT of ours means that 5NT continues that ask.
  for (int i = c.m_callCount - 2; i >= 0; i -= 2)
    if (c.mCallAt(i) == B(4, NOTRUMP)) return false;
  return true;
}
bool SlamValuesOrSlamAsk(C& c) { return SlamValues(c) || GrandSlamForceAsked(c); }
bool StrongTwoOpening(C& c) {
  const sBiddingConventions& v = c.Conv();
  return !v.mTwoLevelOpeningsIsWeakTwos() && c.m_call4 >= B(2, CLUBS) && c.m_call4 <= B(2, SPADES) &&
         !v.mBiddingSystemIsPrecision();
}
bool StrongTwoRebidFound(C& c) {
  // The search leaves its result in the context for RebidStrongTwo, so this test must run before
  // that leaf. Resetting to Pass keeps an earlier answer from surviving a failed search.
  c.strongTwoRebid = PASS;
  const int m = M(c);
  const bool bid = IsBid(c.m_call2);
  const int s2 = bid ? StrainOf(c.m_call2) : -1;
  const TCall raise = c.m_call2 + 16;
  const auto found = [&](TCall call) {
    c.strongTwoRebid = call;
    return true;
  };
  // The order sets the priorities: a nine-card major fit beats my own suits, an eight-card one
  // waits until a second major and a six-card suit have been tried, and a minor fit waits until
  // after notrump.
  if (bid && IsMajor(s2) && c.CombinedMin(s2) >= 9 && c.Legal(raise)) return found(raise);
  for (const int i : {SPADES, HEARTS})
    if (c.Len(i) >= 4 && c.Len(i) + 1 >= c.Len(m) && i != m && c.Legal(B(3, i))) return found(B(3, i));
  if (c.Len(m) >= 6 && c.Legal(B(3, m))) return found(B(3, m));
  if (bid && IsMajor(s2) && c.CombinedMin(s2) >= 8 && c.Legal(raise)) return found(raise);
  // Notrump is ruled out by a singleton or void in partner's suit, or by another suit with neither
  // a Stop value of 2 nor three cards.
  bool notrump = !(bid && s2 != NOTRUMP && c.Len(s2) <= 1);
  for (int i = CLUBS; notrump && i <= SPADES; ++i)
    if (!(bid && i == s2) && c.Stop(i) < 2 && c.Len(i) < 3) notrump = false;
  if (notrump) {
    if (c.m_lowestLegalBid <= k2NT) return found(k2NT);
    if (c.m_lowestLegalBid <= k3NT) return found(k3NT);
  }
  if (bid && s2 != NOTRUMP && c.CombinedMin(s2) >= 8 && c.Legal(raise)) return found(raise);
  for (const int i : {DIAMONDS, CLUBS})
    if (c.Len(i) >= 4 && c.Len(i) + 1 >= c.Len(m) && c.Legal(B(3, i))) return found(B(3, i));
  // Four of the suit is reached when three was not legal, because the same length was tried at the
  // three level above.
  if (c.Len(m) >= 6 && c.Legal(B(4, m))) return found(B(4, m));
  if (c.Len(m) >= 5 && c.Legal(B(3, m))) return found(B(3, m));
  return false;
}
TCall RebidStrongTwo(C& c) { return c.strongTwoRebid; }
bool Jacoby2NTAuction(C& c) {
  return c.Conv().mJacoby2NTConventionIsOn() && c.m_call2 == k2NT && c.m_call3 == PASS &&
         (c.m_call4 == B(1, HEARTS) || c.m_call4 == B(1, SPADES));
}
TCall Jacoby2NT(C& c) {
  const int m = M(c);
  if (c.Tp() >= 16) return B(3, m);
  if (c.Tp() <= 13) return B(4, m);
  // Only hands of Tp 14 or 15 get here. A five-card side suit is shown at the four level only if
  // it ranks below our major, so the answer stays under game; otherwise a short suit is shown at
  // the three level.
  for (int i = CLUBS; i < m; ++i)
    if (c.Len(i) >= 5) return B(4, i);
  for (int i = CLUBS; i <= SPADES; ++i)
    if (c.Len(i) <= 1) return B(3, i);
  return k3NT;
}
bool BergenRaiseCode(C& c) { return c.m_code2 == 91; }
bool ThreeOfOtherMajor(C& c) { return c.m_call2 == (c.m_call4 == B(1, HEARTS) ? B(3, SPADES) : B(3, HEARTS)); }
bool CombinedSlamPoints(C& c) { return c.CombinedTpMin() >= 32; }
TCall BergenRaiseShowingSingleton(C& c) { return c.Tp() >= 16 ? c.m_call2 + 1 : c.m_call4 + 48; }
TCall BergenRaise(C& c) {
  const int m = M(c);
  if (c.m_call2 == k3NT) {
    // With LL() at 5 and SL() at 2, a four-card side suit separates 5-4-2-2, which returns to the
    // major, from 5-3-3-2, which passes 3NT.
    if (c.LL() == 5 && c.SL() == 2) {
      for (int s = CLUBS; s <= SPADES; ++s)
        if (c.Len(s) == 4) return B(4, m);
      return PASS;
    }
    return B(4, m);
  }
  // A direct jump to three of our major is weak and is passed; the other raises are judged by the
  // combined minimum.
  if (c.m_call2 == B(3, m)) return PASS;
  return c.CombinedTpMin() >= 26 ? B(4, m) : B(3, m);
}

// ---------------------------------------------------------------------------------------------
// Partner raised my suit

bool PartnerRaisedMySuit(C& c) { return IsBid(c.m_call2) && StrainOf(c.m_call2) == M(c); }
bool MajorSuitOpened(C& c) { return M(c) >= HEARTS; }
bool RaiseToTwo(C& c) { return LevelOf(c.m_call2) == 2; }
bool LimitDoubleRaise(C& c) {
  const sBiddingConventions& v = c.Conv();
  // In competition, or once six calls have been made, the jump raise is read as a limit raise
  // whatever the pair plays otherwise.
  return v.mOneMajorThreeMajorIsLimitRaises() || v.BiddingSystemIsLaMajeure() || c.m_callCount >= 6 ||
         c.m_call3 != PASS;
}
// A value below 16 is a pass or a double, so the asking step above partner's raise is still free.
bool MatheAsk(C& c) { return c.Conv().mMatheConventionIsOn() && c.m_call1 < 16 && c.Tp() >= 19; }
bool NineteenPoints(C& c) { return c.Tp() >= 19; }
TCall MatheAskingBid(C& c) { return M(c) == HEARTS ? B(3, SPADES) : k3NT; }
TCall RaiseToGame(C& c) { return B(4, M(c)); }
TCall SingleRaise(C& c) {
  const int m = M(c);
  const sBiddingConventions& v = c.Conv();
  // A double that brings artificial minors lifts the bands by 2: the invitation of 16 to 18
  // becomes 18 to 20 and game needs 21.
  const int d = DoubleShift(c, 2);
  const TCall jump = c.Cheapest(c.m_shortestSuit) + 16;
  if (v.mDelayedSplintersIsOn() && c.Tp() >= 20 && c.SL() <= 1 && jump < B(4, m)) return jump;
  if (v.BiddingSystemIsLaMajeure()) {
    if (c.Tp() < d + 16) return PASS;
    if (c.Tp() >= 20) return B(4, m);
    // The loop need not skip our own major: its cheapest bid is at least three of it and fails the
    // test.
    for (int i = CLUBS; i <= SPADES; ++i)
      if (c.Len(i) >= 4 && c.Cheapest(i) < B(3, m)) return c.Cheapest(i);
    return c.m_lowestLegalBid <= k2NT ? k2NT : PASS;
  }
  if (c.Tp() >= d + 16) {
    // Partner is held to one point above the shown minimum, so game is weighed against the lower
    // end of the raise. With judging off the point bands below decide.
    const TCall judged = JudgeOnCappedPartner(c, c.PartnerTpMin() + 1, B(4, m), B(3, m));
    if (judged != NO_CALL) return judged;
  }
  if (c.Tp() < d + 16) return PASS;
  if (c.Tp() >= d + 19) return B(4, m);
  return B(3, m);
}
TCall OldLimitRaise(C& c) {
  const int m = M(c);
  const TCall fallback = c.Tp() >= 15 ? B(4, m) : B(3, m);
  const TCall judged =
      c.mBiddingSituation().mJudgeTwoCalls(c.m_specialCodes, B(3, m), c.m_me, 0, 0, B(4, m), c.m_me, 0, 0, fallback);
  // Partner has already bid three of the major, so the judge's choice of it means Pass. The
  // default bids game from Tp 15.
  return judged == B(3, m) ? PASS : B(4, m);
}

// ---------------------------------------------------------------------------------------------
// Inverted minor raises

// In cards: the ace, Kx, Qxx, Jxxx or any five cards.
bool Stopped(const C& c, int s) {
  const unsigned h = static_cast<unsigned>(c.Hold(s));
  const int n = c.Len(s);
  // Each clause lets a higher honour stand in for length. Qx fails the second, having neither king
  // nor three cards; Qxx passes all four; Jxx fails the third.
  return (h >= 0x1000 || n >= 2) && (h >= 0x800 || n >= 3) && (h >= 0x400 || n >= 4) && (h >= 0x200 || n >= 5);
}
bool NotrumpShape(const C& c) { return c.SL() >= 2 && c.LL() < 6; }
bool OpponentsStopped(const C& c) {
  // With no suit shown by the opponents the loop finds nothing to object to and the answer is
  // true.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_opponentSuits[s] && !Stopped(c, s)) return false;
  return true;
}
bool SideSuitsStopped(const C& c) {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (s != M(c) && !Stopped(c, s)) return false;
  return true;
}
int BestSideLength(const C& c) {
  int b = 0;
  for (int i = CLUBS; i <= SPADES; ++i)
    if (i != M(c) && !c.m_opponentSuits[i]) b = std::max(b, c.Len(i));
  return b;
}
TCall NewSuitChoice(const C& c, TCall fallback) {
  const int m = M(c), b = BestSideLength(c);
  // Starts with the suit above the opened minor and wraps round, so over diamonds equal lengths go
  // to hearts, then spades, then clubs. The fallback is used when the opponents have shown all
  // three other suits.
  for (int k = 1; k <= 3; ++k) {
    const int i = (m + k) % 4;
    if (c.Len(i) == b && !c.m_opponentSuits[i]) return c.Cheapest(i);
  }
  return fallback;
}
TCall Lift(TCall bid) {
  if (bid > k3NT) return bid;
  // Raises the bid by whole levels until it is past 3NT, where partner cannot take it as a game
  // try: 3H becomes 4H and 2S becomes 4S.
  return bid + 16 > k3NT ? bid + 16 : bid + 32;
}
// The first side suit, scanning up from the strain of the lowest legal bid, that no opponent
// bid, has minLength cards and whose cheapest bid passes the test.
template <class Test>
int ScanFromLowestLegal(const C& c, int minLength, Test test) {
  int t = c.m_lowestLegalBid >= 16 ? StrainOf(c.m_lowestLegalBid) : CLUBS;
  // After notrump the next strain up is clubs a level higher, so the scan starts there; the modulo
  // keeps it among the four suits.
  if (t == NOTRUMP) t = CLUBS;
  for (int k = 0; k < 4; ++k) {
    const int i = (t + k) % 4;
    if (i != M(c) && c.Len(i) >= minLength && !c.m_opponentSuits[i] && test(i)) return i;
  }
  return -1;
}
bool PenaltyDoubleTest(C& c) {
  const int s = StrainOf(c.m_lastBid), level = LevelOf(c.m_lastBid), m = M(c);
  if (s == NOTRUMP) return true;
  if (c.m_quality <= 1 && c.Len(s) <= 3) return false;
  const int a = Stopped(c, s) ? 0 : -2;
  const int e = c.Len(s) > 3 ? c.Len(s) - 3 : 0;
  int wasted = 0;
  for (int i = CLUBS; i <= SPADES; ++i) {
    // High cards in our long fits take few tricks on defence. With a combined 11 cards all of the
    // suit's quality is written off; with 9 or 10 all of it without the ace, or what exceeds 2
    // with it.
    const int ci = c.CombinedMin(i), q = c.m_suitQuality[i];
    if (ci >= 11)
      wasted += q;
    else if (ci == 9 || ci == 10) {
      if (!(c.Hold(i) & ACE))
        wasted += q;
      else if (q > 2)
        wasted += q - 2;
    }
  }
  // Estimates our defensive tricks: quality 7 with 2 wasted gives (7 - 2 + 5) / 2 = 5, and a
  // fourth card in their stopped suit makes 6.
  const int d = (c.m_quality - wasted + 5) / 2 + e + a;
  // They are left 13 - d tricks and need level + 6, so the double wants at least two down. With d
  // = 6 they take 7: enough against a three-level contract, but only one down at the two level.
  if (13 - d > level + 4) return false;
  const int t = c.CombinedTpMin();
  // A slam of our own that can still be bid is worth more than a penalty.
  for (int i = CLUBS; i <= SPADES; ++i)
    if (t >= 32 && c.CombinedMin(i) >= 8 && c.m_lowestLegalBid <= B(6, i)) return false;
  bool game = false;
  for (int i = CLUBS; i <= SPADES; ++i) {
    if (c.CombinedMin(i) < 8) continue;
    if (IsMajor(i) && t >= 26 && c.m_lowestLegalBid <= B(4, i)) game = true;
    if (IsMinor(i) && t >= 28 && c.m_lowestLegalBid <= B(5, i)) game = true;
    if (IsMinor(i) && t >= 26 && (c.Cheapest(i) == B(5, i) || c.Cheapest(i) <= B(4, i))) game = true;
  }
  if (t >= 26 && SideSuitsStopped(c) && c.m_lowestLegalBid <= k3NT) game = true;
  // A long fit can make game on fewer points: a ten-card fit needs a combined 27 and a nine-card
  // fit 28.
  if (c.CombinedMin(m) >= 9 && t + c.CombinedMin(m) > 36) game = true;
  if (!game) return true;
  // The expected number of undertricks, since they need level + 6 and take 13 - d. At level 4 with
  // d = 6 that is 3. It matters only when we have a game to give up.
  const int x = level + d - 7;
  if (x >= 5) return true;
  if (x == 4) return c.m_weVulnerable;
  if (x == 3) return c.m_theyVulnerable && !c.m_weVulnerable;
  return false;
}

bool SingleMinorRaise(C& c) { return c.m_call2 == c.m_call4 + 16; }
bool RhoCalled(C& c) { return c.m_call1 != PASS; }
bool RhoDoubled(C& c) { return c.m_call1 == DOUBLE; }
// With a shown minimum of 12, hands of 12 and 13 count as minimum and 14 does not.
bool MinimumForRaise(C& c) { return c.Tp() < c.m_myShownTp.min + 2; }
bool StrongNotrump(C& c) { return c.Hcp() >= 16 && NotrumpShape(c) && OpponentsStopped(c); }
bool ThreeCardMinor(C& c) { return c.Len(M(c)) <= 3; }
// The level is tested because an overcall may have pushed the cheapest notrump above 3NT.
bool StrongNotrumpOverCall(C& c) { return c.Cheapest(NOTRUMP) <= k3NT && StrongNotrump(c); }
bool TwoNotrumpOverCall(C& c) { return c.Cheapest(NOTRUMP) <= k2NT && ThreeCardMinor(c); }
bool StrongRaiseRedouble(C& c) {
  return c.Tp() >= 14 && c.Tp() <= 17 && c.Hcp() < 16 && c.Len(M(c)) < 4 && SideSuitsStopped(c);
}
TCall StrongIMRWeak(C& c) {
  const int m = M(c);
  if (c.SL() == 3 || c.Len(m) < 4) return k2NT;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (s == m) continue;
    const int n = c.Len(s), h = c.SHcp(s);
    // The points a side suit needs fall with its length: Qx, Jxx and four small are thin, while
    // Kx, Qxx and Jxxx are not. One thin suit turns the hand from 2NT to the minor.
    const bool thin = n <= 1 || (n <= 2 && h <= 2) || (n <= 3 && h <= 1) || (n <= 4 && h == 0);
    if (!thin) continue;
    if (c.Tp() > c.m_myShownTp.min) return B(3, m);
    // Six calls back is partner's turn before my opening. A partner who passed then is limited, so
    // a bare minimum may pass the raise instead of bidding on.
    return c.m_callCount >= 6 && c.m_call6 == PASS ? PASS : B(3, m);
  }
  return k2NT;
}
TCall StrongIMRNewSuit(C& c) { return NewSuitChoice(c, B(3, M(c))); }
TCall StrongIMROver6(C& c) {
  const int m = M(c);
  if (c.Len(m) <= 3) return PASS;
  const int b = BestSideLength(c);
  if (c.Tp() >= 18) {
    const auto belowFive = [&](int i) { return c.Cheapest(i) < B(5, m); };
    int i = ScanFromLowestLegal(c, b, belowFive);
    // The first scan accepts only a suit as long as my best side suit; if that cannot be bid below
    // five of our minor, any suit of three cards will do.
    if (i < 0) i = ScanFromLowestLegal(c, 3, belowFive);
    if (i >= 0) return Lift(c.Cheapest(i));
    if (c.Tp() >= 22) return c.Cheapest(m) <= B(6, m) ? B(6, m) : PASS;
    return c.Cheapest(m) <= B(5, m) ? B(5, m) : PASS;
  }
  if (c.Tp() >= 16) {
    // With 16 or 17 the side suit must be biddable at the three level or lower, and it is bid
    // without the lift the stronger hand uses.
    const auto atThree = [&](int i) { return c.Cheapest(i) <= B(3, i); };
    int i = ScanFromLowestLegal(c, b, atThree);
    if (i < 0) i = ScanFromLowestLegal(c, 3, atThree);
    if (i >= 0) return c.Cheapest(i);
    if (c.Cheapest(m) <= B(4, m)) return B(4, m);
    return c.Cheapest(m) <= B(5, m) ? B(5, m) : PASS;
  }
  return c.Cheapest(m) <= B(3, m) ? B(3, m) : PASS;
}

// Asks for two points more than StrongNotrump, as partner's raise here is the weak one.
bool WeakRaiseNotrump(C& c) { return NotrumpShape(c) && c.Hcp() >= 18 && OpponentsStopped(c); }
bool TwentyPoints(C& c) { return c.Tp() >= 20; }
bool FiveCardMinor(C& c) { return c.Len(M(c)) >= 5; }
bool WeakRaiseNotrumpOverCall(C& c) { return c.Cheapest(NOTRUMP) <= k3NT && WeakRaiseNotrump(c); }
bool WeakRaiseRedouble(C& c) { return c.Tp() >= 16 && c.Tp() <= 19 && c.Hcp() < 18 && SideSuitsStopped(c); }
TCall WeakIMRNewSuit(C& c) { return NewSuitChoice(c, B(5, M(c))); }
TCall WeakIMRPreempt(C& c) { return c.Len(M(c)) >= 6 ? B(5, M(c)) : B(4, M(c)); }
TCall WeakIMROverStrong(C& c) {
  const int m = M(c);
  // The side suit must be biddable below four of our minor; if neither scan finds one, the hand
  // goes straight to five.
  const auto belowFour = [&](int i) { return c.Cheapest(i) < B(4, m); };
  int i = ScanFromLowestLegal(c, BestSideLength(c), belowFour);
  if (i < 0) i = ScanFromLowestLegal(c, 3, belowFour);
  return i >= 0 ? c.Cheapest(i) : B(5, m);
}

}  // namespace tree
}  // namespace openrbd
