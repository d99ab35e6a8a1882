/*
 * Turns the record of the play so far into what one seat can know when it chooses a card, and
 * supplies the cards that need no judgement. The constructor only stores what it is given;
 * mAnalysePlay then replays the finished tricks and the current one, and from the gone cards
 * derives the squeezed holdings, show-outs, current winner and trumps left. mShortCutCard,
 * mRandomCard and mCardsPlayedBy read the hand and the record directly, so they do not depend on
 * that analysis.
 */
#include "play/PlaySituation.h"

#include <cstdint>

#include "core/RandomSource.h"
#include "table/EngineHooks.h"
#include "core/Ut.h"
#include "profile/PairProfile.h"

namespace {

// The play's own random source: one per program, starting at 1 and never reseeded, so the first
// random card of a run is the same in every run.
CSharedRandomSource g_playRandom{1};

// A table whose engine bundle brings a random source draws from it instead.
int NextPlayRandom() {
  CSharedRandomSource* table = CurrentRandomSource();
  return table ? table->mNext() : g_playRandom.mNext();
}

// Counts k from zero: each pass clears the lowest set bit, so holding 10110 (binary) with k = 1
// becomes 10100 and yields 100. k must be below the number of cards held.
int KthLowest(int holding, int k) {
  for (int i = 0; i < k; ++i) holding &= holding - 1;
  return CUt::mLowestCard(holding);
}

}  // namespace

// Walks down from the ace, and `target` drops one place for each rank not gone, even one in none
// of the three holdings. With ace and queen gone, a king in h0 becomes the ace bit and a jack in
// h1 the king bit.
void MakeRelativeHoldings(int& h0, int& h1, int& h2, const int& gone) {
  if (gone == 0) return;
  int r0 = 0, r1 = 0, r2 = 0;
  int target = ACE;
  for (int rank = ACE; rank != 0; rank >>= 1) {
    if (gone & rank) continue;
    if (h0 & rank)
      r0 |= target;
    else if (h1 & rank)
      r1 |= target;
    else if (h2 & rank)
      r2 |= target;
    target >>= 1;
  }
  h0 = r0;
  h1 = r1;
  h2 = r2;
}

int MakeRelativeHolding(const int& holding, const int& gone) {
  if (gone == 0) return holding;
  int result = 0;
  int target = ACE;
  for (int rank = ACE; rank != 0; rank >>= 1) {
    // Held is tested before gone here, so a rank in both masks counts as held;
    // MakeRelativeHoldings drops such a rank.
    if (holding & rank) {
      result |= target;
      target >>= 1;
    } else if (!(gone & rank)) {
      target >>= 1;
    }
  }
  return result;
}

// The pointers are kept, not the hands or records behind them, so those must outlive this object.
// The members derived from the play hold their defaults until mAnalysePlay runs.
CPlaySituation::CPlaySituation(const int& me, const int& dealer, const TVulnerabilityVector* vulnerability,
                               const TPartScoreVector* partScores, const CVectorTCallFacade* calls,
                               const int& callCount, const int& lastBidder, const int* doublingState,
                               const int* scoreMethod, const TPairProfileVector* pairProfiles, const sHand* myHand,
                               const TPlayerAlternatives* playerAlternatives, const TShownHands* shownHands,
                               const TEngineCallInfoFacade* engineCallInfos, sTsHelperArrays* thinking,
                               const bool& tableFlag, const int& contract, const int& trump, const int& declarer,
                               const int& dummy, const TPlayRecord* playArray, const int& trick,
                               const int& cardsInTrick, const TTrickLeaders* trickLeaders, const TTricksWon* tricksWon,
                               const sHand* otherHand, const sHand* myDealtHand, const sHand* otherDealtHand)
    : CPlaySituationBase(me, dealer, vulnerability, partScores, calls, callCount, lastBidder, doublingState,
                         scoreMethod, pairProfiles, myHand, playerAlternatives, shownHands, engineCallInfos, thinking,
                         tableFlag, contract, trump, declarer, dummy),
      m_playArray(playArray),
      m_trick(trick),
      m_cardsInTrick(cardsInTrick),
      m_trickLeaders(trickLeaders),
      m_tricksWon(tricksWon),
      m_otherHand(otherHand),
      m_myDealtHand(myDealtHand),
      m_otherDealtHand(otherDealtHand) {}

// Run this once per object: the shown lengths of the three seats other than dummy are reduced in
// place, so a second run would subtract the same cards again.
void CPlaySituation::mAnalysePlay(std::vector<int>*) {
  const int declarerSide = PartnershipOf(m_declarer);
  m_declarerRho = (m_declarer + 3) % 4;
  m_declarerLho = (m_declarer + 1) % 4;
  m_declarerTricks = (*m_tricksWon)[declarerSide];
  m_defenderTricks = (*m_tricksWon)[1 - declarerSide];
  // Zero when the defenders have all the tricks the contract can spare: at level 4, three tricks
  // give 0 and a fourth gives 1, which defeats it.
  m_defenderExcess = m_defenderTricks + m_level - 7;

  const sHand& dummyHand = mGetMe() == m_dummy ? *m_myHand : *m_otherHand;
  for (int s = 0; s < 4; ++s) {
    m_suitLed[s] = false;
    m_played[s] = 0;
    m_shownLengths[m_dummy][s] = dummyHand.m_lengths[s];
    for (int p = 0; p < 4; ++p) m_showedOut[p][s] = false;
  }

  for (int t = 0; t < m_trick; ++t) {
    const int led = mCardAt(t, 0).m_suit;
    for (int i = 0; i < 4; ++i) {
      const int p = mSeatOf(t, i);
      const sCard& c = mCardAt(t, i);
      m_played[c.m_suit] |= c.m_mask;
      // Dummy is skipped because its length was just taken from its present hand. The others stop
      // at zero, since a shown length may be lower than what the seat really held.
      if (p != m_dummy && m_shownLengths[p][c.m_suit] > 0) --m_shownLengths[p][c.m_suit];
      if (c.m_suit != led) m_showedOut[p][led] = true;
      m_showedOut[p][c.m_suit] = false;
    }
    m_suitLed[led] = true;
  }

  // The card winning the current trick stays out of m_played and enters it only when beaten. If
  // the ten is led, then queen and four follow, the ten and four are gone while the queen still
  // counts as a live rank.
  for (int i = 0; i < m_cardsInTrick; ++i) {
    const int p = mSeatOf(m_trick, i);
    const sCard& c = mCardAt(m_trick, i);
    if (p != m_dummy && m_shownLengths[p][c.m_suit] > 0) --m_shownLengths[p][c.m_suit];
    if (i == 0) {
      m_winner = p;
      m_ledSuit = c.m_suit;
      m_winSuit = c.m_suit;
      m_winRank = c.m_mask;
    } else {
      const bool beats =
          (c.m_suit == m_winSuit && c.m_mask > m_winRank) || (c.m_suit != m_winSuit && c.m_suit == m_trump);
      if (beats) {
        // The beaten card must be recorded before the winner's suit and rank are overwritten
        // below.
        m_played[m_winSuit] |= m_winRank;
        m_winner = p;
        m_winSuit = c.m_suit;
        m_winRank = c.m_mask;
      } else {
        m_played[c.m_suit] |= c.m_mask;
      }
    }
    if (c.m_suit != m_ledSuit) m_showedOut[p][m_ledSuit] = true;
    m_showedOut[p][c.m_suit] = false;
  }

  m_returnSuit = 4;
  m_openingLeadSuit = (m_trick > 0 || m_cardsInTrick > 0) ? mCardAt(0, 0).m_suit : 0;

  for (int s = 0; s < 4; ++s) {
    int hidden = mCardsOut(s);
    // The winning card is on the table, so it belongs to no hidden hand. Being absent from
    // m_played too, it still takes its place in the squeezed order.
    if (m_cardsInTrick > 0 && m_winSuit == s) hidden &= ~m_winRank;
    int mine = m_myHand->m_holdings[s];
    int other = m_otherHand->m_holdings[s];
    MakeRelativeHoldings(mine, other, hidden, m_played[s]);
    m_myRelative.m_holdings[s] = mine;
    m_otherRelative.m_holdings[s] = other;
    m_hiddenRelative.m_holdings[s] = hidden;
    m_myRelative.m_lengths[s] = m_myHand->m_lengths[s];
    m_otherRelative.m_lengths[s] = m_otherHand->m_lengths[s];
    m_hiddenRelative.m_lengths[s] = CUt::mCardsHeld(hidden);
  }

  if (m_cardsInTrick > 0) {
    int above = 0;
    // Moves the winner up one place per gone card above it, matching the scale of the squeezed
    // holdings: a winning queen with only the ace gone compares as a king.
    for (int r = m_winRank << 1; r <= ACE; r <<= 1)
      if (m_played[m_winSuit] & r) ++above;
    m_winRelative = m_winRank << above;
  }

  if (m_trump >= 4) {
    m_trumpsOut = 0;
  } else {
    // Counts trumps still in all four hands, the visible ones included. A trump winning the
    // current trick is not in m_played, so it is taken off separately.
    m_trumpsOut = 13 - CUt::mCardsHeld(m_played[m_trump]);
    if (m_cardsInTrick > 0 && m_winSuit == m_trump) --m_trumpsOut;
  }
}

sCard CPlaySituation::mRandomCard() {
  const int r = NextPlayRandom();
  const sHand& hand = *m_myHand;
  if (m_cardsInTrick > 0) {
    const int led = mCardAt(m_trick, 0).m_suit;
    const int n = CUt::mCardsHeld(hand.m_holdings[led]);
    if (n > 0) return sCard{led, KthLowest(hand.m_holdings[led], r % n)};
  }
  int held = 0;
  for (int s = 0; s < 4; ++s) held += CUt::mCardsHeld(hand.m_holdings[s]);
  if (held == 0) return sCard{0, 0};
  // The index runs through the suits as one row of cards: with lengths 3, 0, 4, 2 and k = 5, the
  // first suit leaves 2, which picks the third lowest card of the third suit.
  int k = r % held;
  for (int s = 0; s < 4; ++s) {
    const int n = CUt::mCardsHeld(hand.m_holdings[s]);
    if (k < n) return sCard{s, KthLowest(hand.m_holdings[s], k)};
    k -= n;
  }
  return sCard{0, 0};
}

bool CPlaySituation::mShortCutCard(sCard& card) {
  const sHand& hand = *m_myHand;
  if (mGetPairProfile(PartnershipOf(mGetMe())).m_randomCalls) {
    card = mRandomCard();
    return true;
  }
  // Tricks count from zero, so 12 is the last one; with one card left, the suit's whole holding is
  // that card's mask.
  if (m_trick >= 12) {
    card = sCard{0, 0};
    for (int s = 0; s < 4; ++s)
      if (hand.m_holdings[s]) {
        card = sCard{s, hand.m_holdings[s]};
        break;
      }
    return true;
  }
  if (m_cardsInTrick > 0) {
    const int led = mCardAt(m_trick, 0).m_suit;
    if (hand.m_lengths[led] == 1) {
      card = sCard{led, hand.m_holdings[led]};
      return true;
    }
  }
  return false;
}

int CPlaySituation::mCardsPlayedBy(int seat, int suit) const {
  int n = 0;
  // Includes the current trick, and the bound of 13 keeps the scan inside the record once all
  // tricks are complete.
  for (int t = 0; t <= m_trick && t < 13; ++t) {
    const int cards = t < m_trick ? 4 : m_cardsInTrick;
    for (int p = 0; p < cards; ++p)
      if (mSeatOf(t, p) == seat && mCardAt(t, p).m_suit == suit) ++n;
  }
  return n;
}
