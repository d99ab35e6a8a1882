/*
 * Values the hand of the seat about to call and combines it with what partner has shown.
 * mEvaluateHand copies the cards, then runs shape, honours, distribution, fit and stoppers in that
 * order, because later steps read fields filled by earlier ones. The pair's conventions pick the
 * counting method, and the fit step adds points or takes them back according to the trump length
 * both hands promise. The local helpers score one suit at a time from its card mask and length.
 * Partner's ranges come from the auction base class, so the auction has to be analysed first.
 */
#include "bidding/BiddingSituation.h"

#include <stdexcept>

#include "core/Ut.h"
#include "profile/PairProfile.h"

// The hand is kept by pointer and not copied, so it must outlive the situation. The evaluation
// fields know nothing of its cards until mEvaluateHand runs, and a later change to the hand needs
// another run.
CBiddingSituation::CBiddingSituation(const int& me, const int& dealer, const TVulnerabilityVector* vulnerability,
                                     const TPartScoreVector* partScores, const CVectorTCallFacade* calls,
                                     const int& callCount, const TCall& lowestLegalBid, const TCall& lastBid,
                                     const int& lastBidder, const bool& doubleAllowed, const bool& redoubleAllowed,
                                     const int* doublingState, const int* scoreMethod,
                                     const TPairProfileVector* pairProfiles, const sHand* myHand,
                                     const TPlayerAlternatives* playerAlternatives, const TShownHands* shownHands,
                                     const TEngineCallInfoFacade* engineCallInfos, const TMeaningFacade* meanings,
                                     sTsHelperArrays* thinking)
    : CAuctionSituation(me, dealer, vulnerability, partScores, calls, callCount, lowestLegalBid, lastBid, lastBidder,
                        doubleAllowed, redoubleAllowed, doublingState, scoreMethod, pairProfiles, playerAlternatives,
                        shownHands, engineCallInfos, meanings, thinking),
      m_myHand(myHand) {}

// Works on the copied holdings, so it is meaningful only once mEvaluateHand has filled them. A
// length outside 0 to 13 throws before the playing-trick lookup is reached.
int CBiddingSituation::mCalculatePtX2(const int& suit) const {
  const int n = m_lengths[suit];
  if (n < 0 || n > 13) throw std::out_of_range("CBiddingSituation::mCalculatePtX2()");
  return CUt::mPlayingTricksX2(m_holdings[suit], n);
}

namespace {

// Compares the mask as a number, with the ace as top bit 0x1000, then king 0x800 and queen 0x400.
// AKQ gives 6, AK 4, AQ 3. The 0xC00 step catches KQ and also an ace without king or queen, both
// 2. A king without the queen counts 1 unless it is bare.
int QualityCode(unsigned h, int length) {
  if (h >= 0x1C00) return 6;
  if (h >= 0x1800) return 4;
  if (h >= 0x1400) return 3;
  if (h >= 0xC00) return 2;
  if ((h & KING) && length >= 2) return 1;
  return 0;
}

// The ten counts as an honour here; ForumDPoints relies on that.
int HonourCount(int h) {
  int n = 0;
  for (int card : {ACE, KING, QUEEN, JACK, TEN})
    if (h & card) ++n;
  return n;
}

// Grades the stopper from 0 (none) to 3, with lower demands on the honours as the suit gets
// longer. The upper bounds such as h < 0x1000 keep an ace that missed the first test from passing
// as a strong king holding: with three cards, KJ9 (0xA80) gives 3 but AT9 (0x1180) falls through
// to 2.
int StopperCode(unsigned h, int n) {
  if (h == ACE) return 2;
  if (n <= 1) return 0;
  if (n == 2) {
    if (h >= 0x1400) return 3;
    if (h >= 0x800) return 2;
    if (h >= 0x400) return 1;
    return 0;
  }
  if (n == 3) {
    if (h >= 0x1280) return 3;
    if (h < 0x1000 && h >= 0xA80) return 3;
    if (h >= 0x400) return 2;
    if (h >= 0x200) return 1;
    return 0;
  }
  // With four or more cards the top grade starts at AT8, KT8 or QT8. JT gives 2, and even four
  // small cards count 1.
  if (h >= 0x1140) return 3;
  if (h < 0x1000 && h >= 0x940) return 3;
  if (h < 0x800 && h >= 0x540) return 3;
  if (h >= 0x300) return 2;
  return 1;
}

// A bare king or queen loses a point against other singletons, and a QJ doubleton earns nothing.
int ShortSuitPoints(int h, int n) {
  if (n == 0) return 3;
  if (n == 1) return (h == KING || h == QUEEN) ? 1 : 2;
  if (n == 2) return ((h & QUEEN) && (h & JACK)) ? 0 : 1;
  return 0;
}

// Counts both ends: shortness up to a doubleton, and each card beyond the fifth. A bare king or
// queen gets nothing.
int LaMajeurePoints(int h, int n) {
  if (n == 0) return 3;
  if (n == 1) return (h & (KING | QUEEN)) ? 0 : 2;
  if (n == 2) return 1;
  if (n >= 6) return n - 5;
  return 0;
}

// The equality tests match the whole mask, so they hit only a bare king or queen and the
// doubletons KQ, KJ and QJ. Length counts from six cards, or from five headed by at least the
// jack. AKT532 gives 6 - 4 = 2, plus 1 because the ten stands with two other honours, so 3.
int ForumDPoints(int h, int n, int honours) {
  if (h == KING || h == QUEEN || h == (KING | QUEEN) || h == (KING | JACK) || h == (QUEEN | JACK)) return -1;
  if (n >= 6 || (n == 5 && static_cast<unsigned>(h) >= 0x200)) {
    int v = n - 4;
    if ((h & TEN) && (h & NINE))
      v += 1;
    else if ((h & TEN) && honours >= 3)
      v += 1;
    return v;
  }
  return 0;
}

int LongSuitPoints(int n) {
  if (n < 5) return 0;
  if (n >= 8) return 4;
  return n - 4;
}

}  // namespace

// Run mAnalyseAuction first, since partner's ranges are read here. The own length or points are
// added as a range of zero width, which shifts both ends of partner's range equally.
void CBiddingSituation::mEvaluateHand() {
  for (int s = 0; s < 4; ++s) {
    m_holdings[s] = m_myHand->m_holdings[s];
    m_lengths[s] = m_myHand->m_lengths[s];
  }
  for (int s = 0; s < 4; ++s) m_combinedLengths[s] = mGetPartnerLengthRange(s) + sRange(m_lengths[s], m_lengths[s]);
  mEvaluateShape();
  mEvaluateHonours();
  mEvaluateDistribution();
  mEvaluateFit();
  m_totalPoints = m_hcp + m_distributionPoints + m_fitPoints;
  m_combinedTp = mGetPartnerTpRange() + sRange(m_totalPoints, m_totalPoints);
  mEvaluateStoppers();
}

void CBiddingSituation::mEvaluateShape() {
  m_longestSuit = m_shortestSuit = m_longerMajor = SPADES;
  m_longestLength = m_shortestLength = m_longerMajorLength = m_lengths[SPADES];
  // Ties go to the higher-ranking suit: only a strictly longer or shorter suit takes over.
  for (int s : {HEARTS, DIAMONDS, CLUBS}) {
    if (m_lengths[s] > m_longestLength) {
      m_longestSuit = s;
      m_longestLength = m_lengths[s];
      // Hearts are the first suit compared, so the longest length is still that of spades, and
      // being longer than it means hearts are the longer major.
      if (s == HEARTS) {
        m_longerMajor = HEARTS;
        m_longerMajorLength = m_lengths[HEARTS];
      }
    } else if (m_lengths[s] < m_shortestLength) {
      m_shortestSuit = s;
      m_shortestLength = m_lengths[s];
    }
  }
}

void CBiddingSituation::mEvaluateHonours() {
  m_hcp = 0;
  m_quality = 0;
  m_ptX2 = 0;
  for (int s = 0; s < 4; ++s) {
    m_suitHcp[s] = HoldingHcp(m_holdings[s]);
    m_hcp += m_suitHcp[s];
  }
  m_combinedHcp = mGetPartnerHcpRange() + sRange(m_hcp, m_hcp);
  for (int s = 0; s < 4; ++s) {
    m_suitQuality[s] = QualityCode(static_cast<unsigned>(m_holdings[s]), m_lengths[s]);
    m_quality += m_suitQuality[s];
  }
  for (int s = 0; s < 4; ++s) {
    m_suitPtX2[s] = mCalculatePtX2(s);
    m_ptX2 += m_suitPtX2[s];
  }
  for (int s = 0; s < 4; ++s) m_honourCounts[s] = HonourCount(m_holdings[s]);
}

// Fills the points per suit by one of four methods, with short-suit points as the fallback, and
// sums them. Needs the shape, suit points and honour counts of the two steps before it.
void CBiddingSituation::mEvaluateDistribution() {
  const sBiddingConventions& card = *mGetOurConventions();
  m_distributionPoints = 0;
  if (card.mPointCountingMethodIsLaMajeurePointCount()) {
    for (int s = 0; s < 4; ++s) m_suitDistributionPoints[s] = LaMajeurePoints(m_holdings[s], m_lengths[s]);
    // A second strong five-card suit is worth a bonus on the total only.
    int bonus = 0;
    if (m_longestLength >= 5 && m_suitHcp[m_longestSuit] >= 6) {
      for (int s = 0; s < 4; ++s) {
        if (s == m_longestSuit || m_lengths[s] < 5 || m_suitHcp[s] < 6) continue;
        // Two strong five-card suits give 1; if either has six cards it is 2. Thirteen cards
        // cannot hold a third such suit, so the loop can stop.
        bonus = (m_longestLength < 6 && m_lengths[s] < 6) ? 1 : 2;
        break;
      }
    }
    // Only seeds the total; the loop at the end adds the suit points on top for this method too.
    m_distributionPoints = bonus;
  } else if (card.mPointCountingMethodIsForumDPointCount()) {
    for (int s = 0; s < 4; ++s)
      m_suitDistributionPoints[s] = ForumDPoints(m_holdings[s], m_lengths[s], m_honourCounts[s]);
  } else if (card.mPointCountingMethodIsLongSuitPointCount()) {
    for (int s = 0; s < 4; ++s) m_suitDistributionPoints[s] = LongSuitPoints(m_lengths[s]);
  } else {
    for (int s = 0; s < 4; ++s) m_suitDistributionPoints[s] = ShortSuitPoints(m_holdings[s], m_lengths[s]);
  }
  for (int s = 0; s < 4; ++s) m_distributionPoints += m_suitDistributionPoints[s];
}

// Adjusts the distribution points to the known fit, using the minimum combined lengths, so only
// promised cards count. Must follow mEvaluateDistribution, whose suit values the discounts cancel.
void CBiddingSituation::mEvaluateFit() {
  const sBiddingConventions& card = *mGetOurConventions();
  int partnerMin[4];
  int combinedMin[4];
  for (int s = 0; s < 4; ++s) {
    m_suitFitPoints[s] = 0;
    partnerMin[s] = mGetPartnerLengthRange(s).min;
    combinedMin[s] = m_combinedLengths[s].min;
  }
  // Partner's suits (bid, or shown with four or more) are worth less without a fit.
  auto discountPartnerSuits = [&](int except) {
    for (int s = 0; s < 4; ++s)
      if (s != except && (mGetPartnerSuits()[s] || partnerMin[s] >= 4))
        m_suitFitPoints[s] -= m_suitDistributionPoints[s];
  };

  if (card.BiddingSystemIsLaMajeure()) {
    bool majorFit = false;
    for (int s = 0; s < 4; ++s) {
      // Each suit with an eight-card fit is rewarded here, not just one trump suit. Five spades
      // opposite a promised four, with 3 points in the suit, give 1 + (9 - 8) = 2; the nine-card
      // major then adds 1 for a singleton and 2 for a void.
      if (combinedMin[s] < 8) continue;
      if (m_suitHcp[s] >= 2 && m_suitHcp[s] <= 4) m_suitFitPoints[s] += 1;
      m_suitFitPoints[s] += combinedMin[s] - 8;
      if (s >= HEARTS && combinedMin[s] >= 9) majorFit = true;
    }
    if (majorFit) {
      for (int s = 0; s < 4; ++s) {
        if (m_lengths[s] == 1) m_suitFitPoints[s] += 1;
        if (m_lengths[s] == 0) m_suitFitPoints[s] += 2;
      }
    }
  } else {
    // Picks the longest fit of at least eight cards. The scan runs down from spades and needs a
    // strictly longer fit to switch, so ties stay with the higher suit.
    int trump = -1;
    for (int s = SPADES; s >= CLUBS; --s)
      if (combinedMin[s] >= 8 && (trump < 0 || combinedMin[s] > combinedMin[trump])) trump = s;
    if (trump < 0) {
      if (m_longestLength <= 6 && m_longerMajorLength <= 5) discountPartnerSuits(-1);
    } else if (card.BiddingSystemIsForumD()) {
      m_suitFitPoints[trump] += combinedMin[trump] - 8;
      // Side suits earn 1 for a doubleton, 2 for a singleton and 3 for a void.
      for (int s = 0; s < 4; ++s)
        if (s != trump && m_lengths[s] <= 2) m_suitFitPoints[s] += 3 - m_lengths[s];
    } else {
      const int t = trump;
      auto shortness = [&]() {
        for (int s = 0; s < 4; ++s) {
          // Shortness in a suit partner bid or promised four cards in earns nothing, nor does a
          // singleton higher than the ten.
          if (m_lengths[s] > 1 || mGetPartnerSuits()[s] || partnerMin[s] > 3) continue;
          if (static_cast<unsigned>(m_holdings[s]) > 0x100) continue;
          m_suitFitPoints[s] += m_lengths[s] == 0 ? 2 : 1;
        }
      };
      if (combinedMin[t] >= 11) m_suitFitPoints[t] += combinedMin[t] - 9;
      if (t >= HEARTS) {
        if (m_lengths[t] > mGetMyShownLengthRanges()[t].min && mGetCombinedShownLengthRange(t).min >= 8 &&
            m_shortestLength <= 2 && m_honourCounts[m_shortestSuit] < 2)
          m_suitFitPoints[t] += 1;
        if (m_lengths[t] >= 4) shortness();
      } else if (combinedMin[t] >= 9 && m_lengths[t] >= 4) {
        shortness();
      }
      // An assignment, not a subtraction: with at most two trumps, any points added to this suit
      // above are dropped and its distribution points cancelled.
      if (m_lengths[t] <= 2) m_suitFitPoints[t] = -m_suitDistributionPoints[t];
      if (t < HEARTS && combinedMin[t] == 8 && m_longestLength <= 6 && m_longerMajorLength <= 5)
        discountPartnerSuits(t);
    }
  }
  m_fitPoints = 0;
  for (int s = 0; s < 4; ++s) m_fitPoints += m_suitFitPoints[s];
}

// Balanced means no suit of six or more, no singleton or void, and at most one doubleton: 5-3-3-2
// passes, 5-4-2-2 does not.
void CBiddingSituation::mEvaluateStoppers() {
  for (int s = 0; s < 4; ++s) m_stopperCodes[s] = StopperCode(static_cast<unsigned>(m_holdings[s]), m_lengths[s]);
  if (m_longestLength >= 6 || m_shortestLength <= 1) {
    m_balanced = false;
    return;
  }
  m_balanced = true;
  for (int s = 0; s < 4; ++s)
    if (s != m_shortestSuit && m_lengths[s] == 2) m_balanced = false;
}
