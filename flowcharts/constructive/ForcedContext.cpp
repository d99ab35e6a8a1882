/*
 * Settles whether the forcing chart takes a hand's turn and prepares what its later steps read.
 * Applies is the gate. mInitChartContext then classes the possible calls from the auction and our
 * card, and Interpret looks a call up in that table. mInitComputeContext works from the lengths,
 * my own cards included, and leaves a fit suit and a six-card suit for the tree. The order of the
 * classing steps matters, because some fill only unclassed calls while others overwrite.
 */
#include "flowcharts/constructive/ForcedContext.h"

#include <algorithm>

#include "flowcharts/constructive/CallClasses.h"
#include "profile/BiddingConventions.h"

using namespace constructive;

namespace forced {

bool BelowGameForceLimit(const ForcedContext& c) { return c.m_call2 < B(4, HEARTS) && c.m_call2 != B(3, NOTRUMP); }

bool OurSideForcedToGame(const ForcedContext& c) { return c.mOurSideForcedToGame(); }

// A shown minimum other than four is returned as it stands. Partner's 1H and later 2H with four
// shown count as two bids, so the answer is 5.
int PartnerMinWithRebid(const ForcedContext& c, int s) {
  const int shown = c.mPartnerMin(s);
  if (shown != 4) return shown;
  int bids = 0;
  for (int i : c.mPartnerCallIndexes())
    if (IsBid(c.mCallAt(i)) && BID_STRAIN(c.mCallAt(i)) == s) ++bids;
  return bids >= 2 ? 5 : shown;
}

bool Applies(ForcedContext& c) {
  // Partner's last call sits at m_callCount - 2, so fewer than two calls would give a negative
  // index.
  if (c.m_callCount < 2) return false;
  static constexpr int kOtherCharts[] = {12, 13, 14, 16, 32, 33, 35, 36, 38, 39, 41,
                                         42, 44, 45, 47, 48, 62, 63, 64, 90, 97};
  if (std::find(std::begin(kOtherCharts), std::end(kOtherCharts), c.m_code2) != std::end(kOtherCharts)) return false;
  if (c.m_callCount >= 5 && c.m_code4 == 24) return false;
  if (c.m_call1 != PASS) return false;
  const CEngineCallInfo& partner = c.mInfoAt(c.m_callCount - 2);
  const sBiddingConventions& card = c.mOurCard();
  // This has to come before the IsBid test, which would turn the double away.
  if ((card.mBiddingSystemIsPrecision() || card.BiddingSystemIsLaMajeure()) && c.m_call2 == DOUBLE && c.m_code2 == 26 &&
      partner.m_Forcing)
    return true;
  if (!IsBid(c.m_call2)) return false;
  // An earlier game force keeps the chart in play even when partner's latest bid is not itself
  // marked forcing.
  if (BelowGameForceLimit(c) && OurSideForcedToGame(c)) return true;
  return partner.m_Forcing;
}

}  // namespace forced

void ForcedContext::mInitChartContext() {
  m_opponentsSilent = true;
  for (int i : mOpponentCallIndexes())
    if (mCallAt(i) != PASS) m_opponentsSilent = false;

  m_gameForceEstablished = forced::BelowGameForceLimit(*this) && forced::OurSideForcedToGame(*this);

  CCallCodeTable& t = m_callCodes;
  t.mFill(kNoCallClass);

  ClassifyPartnerSuits(*this, t, m_opener != m_me, m_partnerFirstSuit, m_partnerSecondSuit);
  for (int s = CLUBS; s <= SPADES; ++s) {
    // Class 3 runs from the cheapest bid in partner's suit up to the seven level, and calls
    // already classed keep their class.
    if (mPartnerMin(s) < 4 || LevelOf(mCheapest(s)) == 0) continue;
    for (int l = LevelOf(mCheapest(s)); l <= 7; ++l) t.mSetIfUnclassed(B(l, s), 3);
  }
  ClassifyMyRebids(*this, t);
  ClassifyCueBids(*this, t);
  ClassifyNotrump(*this, t);
  // The fourth suit: the one unbid minor below 3NT when the opponents have shown nothing.
  if (!mAnyOpponentSuit() && mUnbidCount() == 1) {
    // Assigned directly, so it replaces an earlier class. A cheapest bid of 3D qualifies, one of
    // 4C does not.
    const int f = mFirstUnbid();
    if (IsMinor(f) && IsBid(mCheapest(f)) && mCheapest(f) < B(3, NOTRUMP)) t[mCheapest(f)] = 11;
  }
  for (int s = CLUBS; s <= SPADES; ++s)
    if (IsBid(mCheapest(s))) t.mSetIfUnclassed(mCheapest(s), 2);
  // Adding 16 to a bid raises it one level in the same strain, so class 7 marks the single jump:
  // 3H when 2H is the cheapest.
  for (int s = CLUBS; s <= SPADES; ++s)
    if (IsBid(mCheapest(s)) && mCheapest(s) + 16 <= B(7, SPADES)) t.mSetIfUnclassed(mCheapest(s) + 16, 7);
  // After partner's code 22 a three-level bid in one of partner's five-card suits is preference.
  if (m_code2 == 22 && !IsBid(m_call1))
    for (int s = CLUBS; s <= HEARTS; ++s)
      if (mPartnerMin(s) >= 5) t[B(3, s)] = 4;

  const bool none[4] = {false, false, false, false};
  ClassifyControlCueBids(*this, t, none);
  ClassifyVoluntaryFive(*this, t);
  const bool anyLegal = IsBid(m_lowestLegalBid) && m_lowestLegalBid <= B(7, NOTRUMP);
  // Interpret hands class 18 to the slam chart, so with this convention on, 5NT is not a natural
  // bid.
  if (mOurCard().mGSFConventionIsOn() && anyLegal && m_lowestLegalBid <= B(5, NOTRUMP)) t[B(5, NOTRUMP)] = 18;
  ClassifyControlAsks(*this, t, m_opponentsSilent);
}

void ForcedCompute::mInitComputeContext() {
  // Shown lengths first, then the partnership's lengths with my cards counted.
  m_fitSuit = kNoSuit;
  const auto& shown = m_combinedShownLengths;
  const auto& ours = m_combinedLengths;
  // Each later tier runs only when the ones before found nothing, so an eight-card major beats a
  // longer minor. Among shown lengths an 8-8 tie goes to spades, among our own lengths to hearts.
  if (shown[SPADES].min >= 8) m_fitSuit = SPADES;
  if (shown[HEARTS].min >= 8 && shown[HEARTS].min > shown[SPADES].min) m_fitSuit = HEARTS;
  if (m_fitSuit == kNoSuit) {
    if (ours[SPADES].min >= 8) m_fitSuit = SPADES;
    if (ours[HEARTS].min >= 8 && ours[HEARTS].min >= ours[SPADES].min) m_fitSuit = HEARTS;
  }
  if (m_fitSuit == kNoSuit) {
    if (shown[DIAMONDS].min >= 8) m_fitSuit = DIAMONDS;
    if (shown[CLUBS].min >= 8 && shown[CLUBS].min > shown[DIAMONDS].min) m_fitSuit = CLUBS;
  }
  if (m_fitSuit == kNoSuit) {
    if (ours[DIAMONDS].min >= 8) m_fitSuit = DIAMONDS;
    if (ours[CLUBS].min >= 8 && ours[CLUBS].min > ours[DIAMONDS].min) m_fitSuit = CLUBS;
  }
  // A fit in a suit an opponent has shown four cards in gives way to the other suit of its kind.
  if (m_fitSuit != kNoSuit && mOpponentShown(m_fitSuit, 4)) {
    const int other =
        IsMajor(m_fitSuit) ? (m_fitSuit == HEARTS ? SPADES : HEARTS) : (m_fitSuit == CLUBS ? DIAMONDS : CLUBS);
    // With eight hearts shown against us and eight spades, the fit moves to spades; with seven
    // spades it stays in hearts.
    if (ours[other].min >= ours[m_fitSuit].min && !mOpponentShown(other, 4)) m_fitSuit = other;
  }

  m_mySixCardSuit = kNoSuit;
  for (int s : {HEARTS, SPADES, CLUBS, DIAMONDS}) {
    if (m_myShownLengths[s].min >= 3 && Len(s) >= 6 && Len(s) >= m_myShownLengths[s].min) {
      m_mySixCardSuit = s;
      break;
    }
  }
}
