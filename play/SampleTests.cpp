// The two plausibility tests that replay the play so far on a sampled deal: did the hidden
// defenders' cards follow their partnership's agreements, and would a hidden hand that held the
// sampled cards have played the cards it played?

#include <algorithm>

#include "core/Ut.h"
#include "play/DefenceHistory.h"
#include "play/LeadCards.h"
#include "play/SampledCardChoice.h"
#include "profile/PairProfile.h"

namespace {

void RemoveCard(sHand& hand, const sCard& c) {
  if (hand.m_holdings[c.m_suit] & c.m_mask) {
    hand.m_holdings[c.m_suit] &= ~c.m_mask;
    --hand.m_lengths[c.m_suit];
  }
}

sRange ShownLength(const CPlaySituation& s, int seat, int suit) {
  if (!s.m_shownHands) return sRange(0, 13);
  return (*s.m_shownHands)[seat].m_Length[suit];
}

}  // namespace

int CSampledCardChoice::mCheckDefenderAgreements(TFourHands& deal, const CFixedLenVecSuit4<bool>& settled,
                                                 std::vector<int>*) {
  const int declarerSide = PartnershipOf(m_s.m_declarer);
  bool threeOdd[4] = {false, false, false, false};
  for (int seat = 0; seat < 4; ++seat) threeOdd[seat] = HasThreeOddSuits(deal[seat]);
  for (int t = 0; t <= m_s.m_trick && t < 13; ++t) {
    int seat = (*m_s.m_trickLeaders)[t];
    for (int p = 0; p < 4; ++p) {
      if (t == m_s.m_trick && p >= m_s.m_cardsInTrick) break;
      const sCard& c = m_s.mCardAt(t, p);
      const bool hidden = seat == m_nHiddenSeat0 || seat == m_nHiddenSeat1;
      if (hidden && !settled[c.m_suit] && PartnershipOf(seat) != declarerSide) {
        // The opening lead by the partnership's lead agreements, every later card by its lead
        // and signal agreements, from the hands as they were before the card.
        const int allowed =
            t == 0 && p == 0
                ? ChooseLeadCardsInSuit(
                      c.m_suit, deal[seat], m_s.mGetPairProfile(PartnershipOf(seat)), ShownLength(m_s, seat, c.m_suit),
                      ShownLength(m_s, (seat + 1) % 4, c.m_suit), ShownLength(m_s, (seat + 2) % 4, c.m_suit),
                      ShownLength(m_s, (seat + 3) % 4, c.m_suit), BID(m_s.m_level, m_s.m_trump), threeOdd[seat])
                : mAgreedCards(t, p, seat, c.m_suit, deal[seat], deal[m_s.m_dummy], threeOdd[seat]);
        if (!(allowed & c.m_mask)) return 1;
      }
      RemoveCard(deal[seat], c);
      seat = (seat + 1) % 4;
    }
  }
  return 0;
}

namespace {

int Top(int m) { return m ? CUt::mHighestCard(m) : 0; }
int Count(int m) { return CUt::mCardsHeld(m); }
int Lowest(int m) { return m ? CUt::mLowestCard(m) : 0; }

// One card of the replay with the hands as they were just before it.
struct sReplayCard {
  const TFourHands& deal;
  int suit;
  int c;
  int P;
  int p;
  int seatAt(int k) const { return (P - p + 4 + k) % 4; }
  int H(int seat) const { return deal[seat].m_holdings[suit]; }
  int L(int seat) const { return deal[seat].m_lengths[suit]; }
};

// A card below which the player kept a lower card that would have done the same: 0 nothing odd,
// 1 unlikely, 2 very unlikely. `keepPartner` leaves the partner's cards out of the test (the
// declaring side sees its partner's cards).
int KeptLowerCard(const sReplayCard& r, bool ofSuitLed, bool keepPartner) {
  const int held = r.H(r.P) & (r.c - 1);
  if (held == 0) return 0;
  int x = r.H(r.P) & ~r.c;
  int z = 0;
  const int partnerPosition = (r.p + 2) % 4;
  for (int k = 0; k < 4; ++k) {
    if (k == r.p) continue;
    const int h = r.H(r.seatAt(k));
    const int term = k < r.p ? h : (h & ~Lowest(h));
    x |= term;
    if (k == partnerPosition) z = term;
  }
  const int low = x & (r.c - 1);
  const int high = x & ~low;
  const int above = keepPartner ? Top(low & ~z) : Top(low);
  if (Count(high) > 2 || above <= held) return 0;
  if (!ofSuitLed) return 1;
  if (Count(high) == 0 || r.L(r.P) >= 4 || (r.L(r.P) >= 3 && Count(high) == 1)) return 2;
  return 1;
}

}  // namespace

int CSampledCardChoice::mCheckPlaySoFar(TFourHands& deal, const CFixedLenVecSuit4<bool>& settled, std::vector<int>*) {
  const int declarerSide = PartnershipOf(m_s.m_declarer);
  const int dummy = m_s.m_dummy;
  const int trump = m_s.m_trump;
  const bool playerDefends = PartnershipOf(m_s.mGetMe()) != declarerSide;
  bool threeOdd[4] = {false, false, false, false};
  for (int seat = 0; seat < 4; ++seat) threeOdd[seat] = HasThreeOddSuits(deal[seat]);
  int category = 0;
  for (int t = 0; t <= m_s.m_trick && t < 13; ++t) {
    int P = (*m_s.m_trickLeaders)[t];
    int W = 4, Ws = 5, Wc = 0;
    int trickMaskOfSuit[4] = {0, 0, 0, 0};  // the cards already played to this trick, per suit
    for (int p = 0; p < 4; ++p) {
      if (t == m_s.m_trick && p >= m_s.m_cardsInTrick) break;
      const sCard& card = m_s.mCardAt(t, p);
      const int suit = card.m_suit;
      const int c = card.m_mask;
      const int ledSuit = m_s.mCardAt(t, 0).m_suit;
      const int prevWs = Ws, prevWc = Wc;
      if (p == 0) {
        W = P;
        Ws = suit;
        Wc = c;
      } else if ((suit == Ws && c > Wc) || (suit == trump && Ws != trump)) {
        W = P;
        Ws = suit;
        Wc = c;
      }
      const bool open =
          !settled[suit] && !m_s.m_showedOut[m_nHiddenSeat0][suit] && !m_s.m_showedOut[m_nHiddenSeat1][suit];
      const sReplayCard r{deal, suit, c, P, p};
      if ((P == m_nHiddenSeat0 || P == m_nHiddenSeat1) && open) {
        if (PartnershipOf(P) == declarerSide) {
          // A: won from fourth seat with a higher card than needed.
          if (p == 3 && W == P) {
            const int held = r.H(P) & (c - 1);
            const int limit = prevWs == Ws ? prevWc : 0;
            if (held > limit) {
              const int x = r.H(r.seatAt(0)) | r.H(r.seatAt(1)) | r.H(r.seatAt(2)) | (r.H(P) & ~c);
              const int y = r.H(r.seatAt(1));
              const int low = x & (c - 1);
              const int high = x & ~low;
              if (Count(high) <= 2 && Top(low & ~y) > held) category = std::max(category, 1);
            }
          }
          // B: a losing card given up while a lower one that was not equivalent was kept.
          if (p >= 1 && W != P) {
            const int b = KeptLowerCard(r, suit == ledSuit, true);
            if (b == 2) return 2;
            category = std::max(category, b);
          }
        } else if (p >= 1 && mAgreedCards(t, p, P, suit, deal[P], deal[dummy], threeOdd[P]) == r.H(P)) {
          // C: a card the agreements leave free (they allow the whole holding) is judged as
          // declarer's would be; where they name particular cards the first test judged it.
          if (W != P) {
            const int b = KeptLowerCard(r, suit == ledSuit, false);
            if (b == 2) return 2;
            category = std::max(category, b);
          } else if (P == (dummy + 1) % 4 && suit == m_s.mCardAt(t, p - 1).m_suit && c >= QUEEN) {
            // D: won directly after dummy with a higher card than needed.
            const int dummyHolding = r.H(dummy);
            const int others = r.H((P + 1) % 4) | r.H((P + 2) % 4);
            int m = c;
            while (true) {
              if (!(m & r.H(P))) {
                if (m & others) break;
                if (m & dummyHolding) break;
              }
              if (m <= 0) break;
              m >>= 1;
            }
            if (m & dummyHolding) {
              const int played = trickMaskOfSuit[suit];
              if (m >= played) {
                while (true) {
                  if (!(m & dummyHolding)) {
                    if (m & others) break;
                    if (m & r.H(P)) break;
                  }
                  if (m <= 0) break;
                  if (m & played) break;
                  m >>= 1;
                }
                if (m & r.H(P)) category = std::max(category, 1);
              }
            }
          }
        }
        // E: fourth hand let the opponents win while holding a higher card.
        if (PartnershipOf(P) != declarerSide && p == 3 && W != P && W != (P + 2) % 4 && suit == Ws && r.H(P) > Wc) {
          if ((r.H(P) & 0x1C00) == ACE)
            category = std::max(category, 1);
          else
            return 2;
        }
      } else if (P == dummy && playerDefends && open) {
        // F: dummy did not cover the queen led while declarer held the jack.
        if (p == 1 && W != dummy && suit == ledSuit && m_s.mCardAt(t, 0).m_mask == QUEEN && (r.H(dummy) & KING) &&
            (r.H(m_s.m_declarer) & JACK) && r.L(m_s.m_declarer) > 1)
          return 2;
      }
      trickMaskOfSuit[suit] |= c;
      RemoveCard(deal[P], card);
      P = (P + 1) % 4;
    }
  }
  return category;
}
