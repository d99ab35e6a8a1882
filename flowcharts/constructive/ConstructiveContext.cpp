/*
 * Answers the questions the charts ask about an auction: whose calls they are, what suits they
 * show and which situations hold. Every method is const and works from the calls, engine codes,
 * meanings and suit flags in the context, so no result is kept between calls. The index helpers
 * pick out a side or a player by position, small tests build on them, and the fourth-suit methods
 * combine both with our convention card. In the m_call fields 1 is the latest call, so even
 * numbers belong to our side.
 */
#include "flowcharts/constructive/ConstructiveContext.h"

#include <algorithm>
#include <vector>

#include "profile/BiddingConventions.h"

// With six calls made, partner's start is (6 + 2) % 4 = 0, giving 0 and 4, and mine is 6 % 4 = 2,
// giving 2 alone. A start at or past m_callCount gives an empty list.
std::vector<int> ConstructiveContext::mIndexesFrom(int first, int step) const {
  std::vector<int> out;
  for (int i = first; i < m_callCount; i += step) out.push_back(i);
  return out;
}

int ConstructiveContext::mShownStrainAt(int index) const { return (*m_meanings)[index].mGetOnlyShownStrain(); }

// Notrump becomes kNoSuit too, so one comparison tells callers whether the result can index a suit
// array.
int ConstructiveContext::mShownSuitAt(int index) const {
  const int s = mShownStrainAt(index);
  return constructive::IsSuit(s) ? s : constructive::kNoSuit;
}

bool ConstructiveContext::mOpponentShown(int suit, int n) const {
  return std::max(mShownHand(m_lho).m_Length[suit].min, mShownHand(m_rho).m_Length[suit].min) >= n;
}

int ConstructiveContext::mUnbidCount() const {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (m_unbidSuits[s]) ++n;
  return n;
}

int ConstructiveContext::mFirstUnbid() const {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (m_unbidSuits[s]) return s;
  return constructive::kNoSuit;
}

bool ConstructiveContext::mAnyOpponentSuit() const {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (m_opponentSuits[s]) return true;
  return false;
}

bool ConstructiveContext::mAnyCallCarries(int code) const {
  for (int i = 0; i < m_callCount; ++i)
    if (mInfoAt(i).m_EngineCode == code) return true;
  return false;
}

bool ConstructiveContext::mOurSideForcedToGame() const {
  for (int i : mOurSideCallIndexes())
    if (mInfoAt(i).m_GameForcing) return true;
  return false;
}

bool ConstructiveContext::mSilentOneNotrumpRebid(TCall openedUpTo) const {
  using namespace constructive;
  // The count is tested first because the pattern reaches back to m_call6. IsBid is needed beside
  // the upper limit, since a Pass is also numerically below openedUpTo.
  return m_callCount >= 6 && IsBid(m_call6) && m_call6 <= openedUpTo && m_code6 == 1 && m_call5 == PASS &&
         (m_call4 == B(1, HEARTS) || m_call4 == B(1, SPADES)) && m_call3 == PASS && m_call2 == B(1, NOTRUMP) &&
         m_call1 == PASS;
}

bool ConstructiveContext::mPartnerBidNaturalNotrump() const {
  for (int i : mPartnerCallIndexes()) {
    const CEngineCallInfo& info = mInfoAt(i);
    // These codes are skipped before the strain is looked at; otherwise a notrump bid carrying one
    // of them would count as natural.
    if (info.m_EngineCode == 29 || info.m_EngineCode == 22) continue;
    const TCall call = mCallAt(i);
    if ((constructive::IsBid(call) && BID_STRAIN(call) == NOTRUMP) || info.m_EngineCode == 8) return true;
  }
  return false;
}

void ConstructiveContext::mPartnerSuits(int& first, int& second) const {
  first = second = constructive::kNoSuit;
  for (int i : mPartnerCallIndexes()) {
    const int s = mShownSuitAt(i);
    if (s == constructive::kNoSuit) continue;
    // Repeats of the first suit change nothing and a third different suit is dropped: clubs,
    // clubs, hearts, spades gives clubs and hearts.
    if (first == constructive::kNoSuit)
      first = s;
    else if (s != first && second == constructive::kNoSuit)
      second = s;
  }
}

namespace {

// Our side's calls from the opening on are suit bids, each in a suit our side had not bid, and
// they name exactly three suits: the fourth is then the fourth suit.
int FourthSuitOfOurSequence(const ConstructiveContext& c) {
  using namespace constructive;
  int opening = -1;
  for (int i = 0; i < c.m_callCount; ++i)
    if (c.mCallAt(i) != PASS) {
      opening = i;
      break;
    }
  // The opening must be ours, and our calls share the parity of m_callCount.
  if (opening < 0 || (opening % 2) != (c.m_callCount % 2)) return kNoSuit;
  bool bid[4] = {false, false, false, false};
  int suits = 0;
  // 1C - Pass - 1H - Pass - 1S - Pass leaves diamonds. The opponents' calls are stepped over, so
  // they are not checked here.
  for (int i = opening; i < c.m_callCount; i += 2) {
    const TCall call = c.mCallAt(i);
    if (!IsBid(call) || BID_STRAIN(call) == NOTRUMP || bid[BID_STRAIN(call)]) return kNoSuit;
    bid[BID_STRAIN(call)] = true;
    ++suits;
  }
  if (suits != 3) return kNoSuit;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (!bid[s]) return s;
  return kNoSuit;
}

}  // namespace

bool ConstructiveContext::mNaturalFourthSuitForces(int suit) const {
  using namespace constructive;
  const sBiddingConventions& card = mOurCard();
  // With the convention on the card, mFourthSuitForcingBid covers the suit instead.
  if (card.mFourthSuitForcingIsFourthSuitForcingOneRound() || card.mFourthSuitForcingIsFourthSuitForcingGame())
    return false;
  if (mAnyOpponentSuit() || mUnbidCount() != 1 || mFirstUnbid() != suit) return false;
  const std::vector<int> mine = mMyCallIndexes();
  if (mine.empty() || mCallAt(mine.front()) == PASS) return false;
  return IsBid(mCheapest(suit)) && mCheapest(suit) < B(3, NOTRUMP);
}

TCall ConstructiveContext::mFourthSuitForcingBid() const {
  using namespace constructive;
  const sBiddingConventions& card = mOurCard();
  if (!card.mFourthSuitForcingIsFourthSuitForcingOneRound() && !card.mFourthSuitForcingIsFourthSuitForcingGame())
    return 0;
  if (m_callCount < 6 || m_call6 < B(1, CLUBS) || m_call6 > B(1, HEARTS) || m_call4 < B(1, CLUBS) ||
      m_call4 > B(1, SPADES))
    return 0;
  const int s = FourthSuitOfOurSequence(*this);
  if (s == kNoSuit || !IsBid(mCheapest(s)) || mCheapest(s) >= B(3, NOTRUMP)) return 0;
  // After 1C - 1D - 1H the cheapest spade bid is 1S, and the convention takes 2S instead.
  return mCheapest(s) == B(1, SPADES) ? B(2, SPADES) : mCheapest(s);
}
