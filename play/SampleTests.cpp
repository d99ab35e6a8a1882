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

void CSampledCardChoice::mPrepareReplay() {
  m_replay.clear();
  m_replayInputs.clear();
  m_replay.reserve(52);
  m_replayInputs.reserve(26);
  const int declarerSide = PartnershipOf(m_s.m_declarer);
  const int trump = m_s.m_trump;
  const sHand none;
  for (int t = 0; t <= m_s.m_trick && t < 13; ++t) {
    int P = (*m_s.m_trickLeaders)[t];
    int W = 4, Ws = 5, Wc = 0;
    int trickMaskOfSuit[4] = {0, 0, 0, 0};
    for (int p = 0; p < 4; ++p) {
      if (t == m_s.m_trick && p >= m_s.m_cardsInTrick) break;
      sReplayStep r;
      r.trick = t;
      r.position = p;
      r.seat = P;
      r.card = m_s.mCardAt(t, p);
      const int suit = r.card.m_suit, c = r.card.m_mask;
      r.ledSuit = m_s.mCardAt(t, 0).m_suit;
      r.ledCard = m_s.mCardAt(t, 0).m_mask;
      r.suitBefore = p > 0 ? m_s.mCardAt(t, p - 1).m_suit : -1;
      r.winSuitBefore = Ws;
      r.winCardBefore = Wc;
      if (p == 0 || (suit == Ws && c > Wc) || (suit == trump && Ws != trump)) {
        W = P;
        Ws = suit;
        Wc = c;
      }
      r.winner = W;
      r.winSuit = Ws;
      r.winCard = Wc;
      r.suitInTrick = trickMaskOfSuit[suit];
      r.defender = PartnershipOf(P) != declarerSide;
      if (r.defender && !(t == 0 && p == 0)) {
        r.agreement = static_cast<int>(m_replayInputs.size());
        m_replayInputs.push_back(
            HistoryAgreementInput(m_s, m_memory.m_history, t, p, P, suit, none, none, m_aExactLength[P][suit], false));
        m_replayInputs.back().myHand = m_replayInputs.back().dummyHand = nullptr;  // each sample sets its own
      }
      m_replay.push_back(r);
      trickMaskOfSuit[suit] |= c;
      P = (P + 1) % 4;
    }
  }
}

int CSampledCardChoice::mCheckDefenderAgreements(TFourHands& deal, const CFixedLenVecSuit4<bool>& settled,
                                                 std::vector<int>*) {
  mPrepareReplay();
  return mCheckPreparedDefenderAgreements(deal, settled);
}

int CSampledCardChoice::mCheckPreparedDefenderAgreements(TFourHands& deal, const CFixedLenVecSuit4<bool>& settled) {
  bool threeOdd[4] = {false, false, false, false};
  for (int seat = 0; seat < 4; ++seat) threeOdd[seat] = HasThreeOddSuits(deal[seat]);
  for (const sReplayStep& r : m_replay) {
    const int allowed = mAgreementStep(r, deal, threeOdd, settled);
    if (allowed >= 0 && !(allowed & r.card.m_mask)) return 1;
    RemoveCard(deal[r.seat], r.card);
  }
  return 0;
}

int CSampledCardChoice::mAgreementStep(const sReplayStep& r, const TFourHands& deal, const bool (&threeOdd)[4],
                                       const CFixedLenVecSuit4<bool>& settled) {
  const int seat = r.seat;
  const sCard& c = r.card;
  const bool hidden = seat == m_nHiddenSeat0 || seat == m_nHiddenSeat1;
  if (!hidden || settled[c.m_suit] || !r.defender) return -1;
  // The opening lead by the partnership's lead agreements, every later card by its lead and
  // signal agreements, from the hands as they were before the card.
  if (r.agreement < 0)
    return ChooseLeadCardsInSuit(c.m_suit, deal[seat], m_s.mGetPairProfile(PartnershipOf(seat)),
                                 ShownLength(m_s, seat, c.m_suit), ShownLength(m_s, (seat + 1) % 4, c.m_suit),
                                 ShownLength(m_s, (seat + 2) % 4, c.m_suit), ShownLength(m_s, (seat + 3) % 4, c.m_suit),
                                 BID(m_s.m_level, m_s.m_trump), threeOdd[seat]);
  return mReplayAgreedCards(r, deal, threeOdd[seat]);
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
  mPrepareReplay();
  return mCheckPreparedPlaySoFar(deal, settled);
}

int CSampledCardChoice::mCheckPreparedPlaySoFar(TFourHands& deal, const CFixedLenVecSuit4<bool>& settled) {
  bool threeOdd[4] = {false, false, false, false};
  for (int seat = 0; seat < 4; ++seat) threeOdd[seat] = HasThreeOddSuits(deal[seat]);
  bool open[4];
  for (int s = 0; s < 4; ++s)
    open[s] = !settled[s] && !m_s.m_showedOut[m_nHiddenSeat0][s] && !m_s.m_showedOut[m_nHiddenSeat1][s];
  int category = 0;
  for (const sReplayStep& step : m_replay) {
    if (mPlaySoFarStep(step, deal, threeOdd, open, -1, category)) return 2;
    RemoveCard(deal[step.seat], step.card);
  }
  return category;
}

bool CSampledCardChoice::mPlaySoFarStep(const sReplayStep& step, const TFourHands& deal, const bool (&threeOdd)[4],
                                        const bool (&open)[4], int allowed, int& category) {
  const int declarerSide = PartnershipOf(m_s.m_declarer);
  const int dummy = m_s.m_dummy;
  const bool playerDefends = PartnershipOf(m_s.mGetMe()) != declarerSide;
  const sCard& card = step.card;
  const int suit = card.m_suit;
  const int c = card.m_mask;
  const int P = step.seat, p = step.position;
  const int ledSuit = step.ledSuit;
  const int W = step.winner, Ws = step.winSuit, Wc = step.winCard;
  const int prevWs = step.winSuitBefore, prevWc = step.winCardBefore;
  const sReplayCard r{deal, suit, c, P, p};
  if ((P == m_nHiddenSeat0 || P == m_nHiddenSeat1) && open[suit]) {
    if (!step.defender) {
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
        if (b == 2) return true;
        category = std::max(category, b);
      }
    } else if (p >= 1 && (W != P || (P == (dummy + 1) % 4 && suit == step.suitBefore && c >= QUEEN)) &&
               (allowed >= 0 ? allowed : mReplayAgreedCards(step, deal, threeOdd[P])) == r.H(P)) {
      // C: a card the agreements leave free (they allow the whole holding) is judged as
      // declarer's would be; where they name particular cards the first test judged it. The
      // agreements are asked only when one of the two rules below can apply.
      if (W != P) {
        const int b = KeptLowerCard(r, suit == ledSuit, false);
        if (b == 2) return true;
        category = std::max(category, b);
      } else if (P == (dummy + 1) % 4 && suit == step.suitBefore && c >= QUEEN) {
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
          const int played = step.suitInTrick;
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
    if (step.defender && p == 3 && W != P && W != (P + 2) % 4 && suit == Ws && r.H(P) > Wc) {
      if ((r.H(P) & 0x1C00) == ACE)
        category = std::max(category, 1);
      else
        return true;
    }
  } else if (P == dummy && playerDefends && open[suit]) {
    // F: dummy did not cover the queen led while declarer held the jack.
    if (p == 1 && W != dummy && suit == ledSuit && step.ledCard == QUEEN && (r.H(dummy) & KING) &&
        (r.H(m_s.m_declarer) & JACK) && r.L(m_s.m_declarer) > 1)
      return true;
  }
  return false;
}

void CSampledCardChoice::mCheckPreparedReplay(TFourHands& deal, const CFixedLenVecSuit4<bool>& settled,
                                              int& agreements, int& playSoFar) {
  // Both tests replay the same cards on the same hands, and the agreement chooser's answer for
  // a card serves both.
  bool threeOdd[4] = {false, false, false, false};
  for (int seat = 0; seat < 4; ++seat) threeOdd[seat] = HasThreeOddSuits(deal[seat]);
  bool open[4];
  for (int s = 0; s < 4; ++s)
    open[s] = !settled[s] && !m_s.m_showedOut[m_nHiddenSeat0][s] && !m_s.m_showedOut[m_nHiddenSeat1][s];
  agreements = 0;
  playSoFar = 0;
  bool agreementsDone = false, playDone = false;
  const int dummy = m_s.m_dummy;
  const bool playerDefends = PartnershipOf(m_s.mGetMe()) != PartnershipOf(m_s.m_declarer);
  for (const sReplayStep& step : m_replay) {
    if (agreementsDone && playDone) break;
    const int P = step.seat, suit = step.card.m_suit;
    const bool hidden = P == m_nHiddenSeat0 || P == m_nHiddenSeat1;
    int allowed = -1;
    // Only the cards that each test judges (see mAgreementStep and mPlaySoFarStep).
    if (!agreementsDone && hidden && step.defender && !settled[suit]) {
      const int judged = mAgreementStep(step, deal, threeOdd, settled);
      if (step.agreement >= 0) allowed = judged;
      if (!(judged & step.card.m_mask)) {
        agreements = 1;
        agreementsDone = true;
      }
    }
    if (!playDone && open[suit] && (hidden || (P == dummy && playerDefends)) &&
        mPlaySoFarStep(step, deal, threeOdd, open, allowed, playSoFar)) {
      playSoFar = 2;
      playDone = true;
    }
    RemoveCard(deal[P], step.card);
  }
}
int CSampledCardChoice::mReplayAgreedCards(const sReplayStep& step, const TFourHands& deal, bool threeOdd) {
  sDefenderCardsInput& in = m_replayInputs[static_cast<std::size_t>(step.agreement)];
  SetAgreementHands(in, deal[step.seat], deal[m_s.m_dummy], threeOdd);
  return ChooseDefenderCardsInSuit(in);
}
