// The compute setup of the first constructive chart (the partnership's trump suit and the fourth
// suit) and the terms that its tests and leaves share.

#include <algorithm>

#include "bidding/BiddingSituation.h"
#include "flowcharts/constructive/Constr1Nodes.h"
#include "flowcharts/fragments/NotrumpByPoints.h"
#include "profile/BiddingConventions.h"

using namespace constructive;

namespace {

// Flipping the lowest bit pairs clubs with diamonds (0 and 1) and hearts with spades (2 and 3).
// kNoSuit has no counterpart, so callers test for it first.
int Sibling(int s) { return s ^ 1; }

// The fit suit: a major fit as shown first, then as held, then the minors the same way (a minor
// fit by the smaller of the two measures); failing those a self-sufficient seven-card suit.
int TrumpSuit(const Constr1Compute& c) {
  int fit[4];
  for (int s = CLUBS; s <= SPADES; ++s) {
    fit[s] = c.ShownFitMin(s);
    if (IsMinor(s)) fit[s] = std::min(fit[s], c.FitMin(s));
  }
  int t = kNoSuit;
  if (fit[SPADES] >= 8) t = SPADES;
  // Equal shown fits stay with spades, because hearts must be strictly longer to displace them.
  if (fit[HEARTS] >= 8 && fit[HEARTS] > fit[SPADES]) t = HEARTS;
  // Partner's game in hearts stands against a spade fit no longer than the heart fit.
  if (t == SPADES && fit[HEARTS] == fit[SPADES] && c.m_call2 == B(4, HEARTS) && c.m_code2 != 9) t = HEARTS;
  if (t == kNoSuit) {
    if (c.FitMin(SPADES) >= 8) t = SPADES;
    // On held lengths a tie goes the other way: hearts win it unless the opponents have that suit.
    if (c.FitMin(HEARTS) >= 8 &&
        (c.FitMin(HEARTS) > c.FitMin(SPADES) || (c.FitMin(HEARTS) == c.FitMin(SPADES) && !c.m_opponentSuits[HEARTS])))
      t = HEARTS;
  }
  if (t == kNoSuit) {
    if (fit[DIAMONDS] >= 8) t = DIAMONDS;
    if (fit[CLUBS] >= 8 && fit[CLUBS] > fit[DIAMONDS]) t = CLUBS;
  }
  if (t == kNoSuit) {
    if (c.FitMin(DIAMONDS) >= 8) t = DIAMONDS;
    if (c.FitMin(CLUBS) >= 8 && c.FitMin(CLUBS) > c.FitMin(DIAMONDS)) t = CLUBS;
  }
  const int longest = c.m_longestSuit;
  const bool selfSufficient =
      c.m_longestLength >= 7 && c.m_suitPtX2[longest] >= 12 && !c.m_opponentSuits[longest];
  if (t == kNoSuit && selfSufficient) t = longest;
  // The held fit can overrule the choice so far: spades picked on a shown fit of 8 give way to
  // hearts when the held minimum is 8 in spades and 9 in hearts.
  if (t != kNoSuit && c.FitMin(Sibling(t)) > c.FitMin(t)) t = Sibling(t);
  // After the line above the sibling cannot be the longer fit, so this step breaks an exact tie,
  // moving away from a suit in which an opponent has shown four cards.
  if (t != kNoSuit && c.mOpponentShown(t, 4) && c.FitMin(Sibling(t)) >= c.FitMin(t) &&
      !c.mOpponentShown(Sibling(t), 4))
    t = Sibling(t);
  // A self-sufficient major displaces a minor outright. It displaces the other major unless that
  // fit is two cards longer than the suit itself or is shown as eight: with seven spades, hearts
  // stay on a held fit of nine.
  if (selfSufficient && IsMajor(longest) && longest != t) {
    const bool keep = IsMajor(t) && (c.FitMin(t) >= c.m_longestLength + 2 || c.ShownFitMin(t) >= 8);
    if (!keep) t = longest;
  }
  return t;
}

}  // namespace

void Constr1Compute::mInitComputeContext() {
  m_judgedCall = NO_CALL;
  m_rebidSuit = kNoSuit;
  m_sacrificeCall = NO_CALL;
  m_sacrificeConsidered = false;
  m_trumpSuit = TrumpSuit(*this);
  m_fourthSuitBid = mFourthSuitForcingBid();
  m_fourthSuitAvailable = m_fourthSuitBid != 0;
}

// The flag is true when 4NT has class 8, the class the chart setup gives it in the quantitative
// auctions.
TCall Constr1Compute::mChooseNotrumpContractByPoints() {
  return ChooseNotrumpContractByPoints(*this, *this, m_callCodes[B(4, NOTRUMP)] == 8);
}

namespace constr1 {

int LastStrain(const C& c) { return IsBid(c.m_lastBid) ? BID_STRAIN(c.m_lastBid) : kNoSuit; }
// Twice the number of levels left below the seven level: a four-level bid gives 6, a seven-level
// bid 0.
int Room(TCall bid) { return 2 * (7 - LevelOf(bid)); }

bool CheckbackShape(const C& c) { return c.mSilentOneNotrumpRebid(B(1, DIAMONDS)); }
bool NewMinorShape(const C& c) { return c.mSilentOneNotrumpRebid(B(1, HEARTS)); }

bool RelayShape(const C& c) {
  return c.m_callCount >= 6 && c.m_code6 == 1 && c.m_call6 <= B(1, HEARTS) &&
         (c.m_call4 == B(1, HEARTS) || c.m_call4 == B(1, SPADES)) && c.m_call2 == B(1, NOTRUMP) && c.m_call1 == PASS;
}

// Sixteen steps make one level and values below 16 are not bids. The last test therefore wants a
// rebid more than a full level above the opening: 1C then 2D passes, 1C then 2C does not.
bool LaMajeureReverseShape(const C& c) {
  return c.m_callCount >= 6 && c.m_code6 == 1 && c.m_call1 < 16 && c.m_call2 <= B(2, SPADES) && c.m_call3 < 16 &&
         c.m_call4 >= 16 && c.m_call5 < 16 && c.m_call6 < c.m_call2 - 16;
}

bool LaMajeure(const C& c) { return c.mOurCard().BiddingSystemIsLaMajeure(); }

bool CheckbackConventionAuction(const C& c) {
  return c.mOurCard().mAfter1X1M1NTIsCheckbackStayman() && CheckbackShape(c);
}
bool NewMinorConventionAuction(const C& c) {
  return c.mOurCard().mAfter1X1M1NTIsNewMinorForcingConvention() && NewMinorShape(c);
}
bool RelayConventionAuction(const C& c) {
  return (c.mOurCard().mAfter1X1M1NTIsGerman2CRelays() || c.mOurCard().mAfter1X1M1NTIsCrowhurst()) && RelayShape(c);
}

bool OurCallIs(const C& c, bool (*test)(TCall call)) {
  for (int i : c.mOurSideCallIndexes())
    if (test(c.mCallAt(i))) return true;
  return false;
}

bool PartnerCallCarries(const C& c, int code) {
  for (int i : c.mPartnerCallIndexes())
    if (c.mInfoAt(i).m_EngineCode == code) return true;
  return false;
}

// The partnership is given as seat parity. For the opponents the declarer is whoever of them bid
// the strain first; if neither did, m_likelyDeclarer stands in.
int Declarer(const C& c, int strain, int partnership) {
  if (partnership == c.m_me % 2) return c.mBiddingSituation().mFindDeclarer(strain, partnership);
  for (int i = 0; i < c.m_callCount; ++i) {
    const TCall call = c.mCallAt(i);
    const int seat = (c.m_dealer + i) % 4;
    if (seat % 2 == partnership && IsBid(call) && BID_STRAIN(call) == strain) return seat;
  }
  return c.m_likelyDeclarer;
}

int OpponentsShownSum(const C& c, int s) {
  return c.mShownHand(c.m_lho).m_Length[s].min + c.mShownHand(c.m_rho).m_Length[s].min;
}

// The four lists run in parallel and Judge hands them over together, so they must grow in step.
void Candidates::Add(TCall call, int declarer, int doubledMark, int redoubledMark) {
  calls.push_back(call);
  declarers.push_back(declarer);
  doubled.push_back(doubledMark);
  redoubled.push_back(redoubledMark);
}

void Candidates::AddBidsIn(const C& c, int suit, bool skipFourMinor) {
  const TCall cheapest = c.mCheapest(suit);
  if (!IsBid(cheapest)) return;
  const int declarer = c.mBiddingSituation().mFindDeclarer(suit, c.m_me % 2);
  for (TCall b = cheapest; b <= B(7, suit); b += 16) {
    if (skipFourMinor && (b == B(4, CLUBS) || b == B(4, DIAMONDS))) continue;
    Add(b, declarer, 0, 0);
  }
}

TCall Candidates::Judge(C& c, bool sacrifice) const {
  if (calls.empty()) return NO_CALL;
  return c.mBiddingSituation().mJudgeCallList(c.m_specialCodes, calls, declarers, doubled, redoubled, NO_CALL,
                                              sacrifice);
}

// Any shown fit beats a held one, and the highest such suit wins whatever its length. Among held
// fits the longest wins, a tie going to the lower suit.
int SacrificeFitSuit(const C& c) {
  for (int s = SPADES; s >= CLUBS; --s)
    if (c.ShownFitMin(s) >= 8) return s;
  int best = kNoSuit;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.FitMin(s) >= 8 && (best == kNoSuit || c.FitMin(s) > c.FitMin(best))) best = s;
  return best;
}

// Outside the fit an ace counts 2 and a king with another card 1, or 2 beside the ace or queen.
// Ace-king doubleton thus gives 4, king-queen 2 and a bare king 0.
int SideDefence(const C& c, int fit, bool aceOfFitAlways) {
  int d = 0;
  for (int s = CLUBS; s <= SPADES; ++s) {
    const int h = c.m_holdings[s];
    if (s == fit) {
      if ((h & kAce) && (aceOfFitAlways || c.FitMin(fit) < 10)) d += 1;
      continue;
    }
    if (h & kAce) d += 2;
    if ((h & kKing) && c.Len(s) >= 2) d += (h & (kAce | kQueen)) ? 2 : 1;
  }
  return d;
}

TCall PenaltyDoubleRule(const C& c) {
  const int t = LastStrain(c);
  if (!IsSuit(t)) return DOUBLE;
  const bool stands =
      c.Len(t) >= 5 || (c.Len(t) >= 4 && c.m_suitHcp[t] >= 4) || c.m_suitHcp[t] >= 6;
  return stands ? DOUBLE : PASS;
}

}  // namespace constr1
