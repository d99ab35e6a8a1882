// What the play so far tells a defender: each defender's first lead of a suit, a low card under
// partner's lead, the first discard and a later high-low in the same suit; then partner's entries
// read as one signal per suit.

#include "core/HoldingSpec.h"
#include "core/Ut.h"
#include "play/DefenderPlaySituation.h"
#include "profile/PairProfile.h"

namespace {

bool Pending(int code) { return code == SIG_LEAD_PENDING || code == SIG_PLAY_PENDING; }

// Whether a spot card led and a lower card of the suit later show a short suit by the leader's
// agreements. Not when the pair leads the top card from three small cards, nor the top or the
// second from four small cards: the same two cards then come as often from a longer suit. Chosen
// leads are card-order masks, 4096 the highest card of the holding and 2048 the second.
bool SpotLeadHighLowShowsShortness(const sPairProfile& p, bool notrump) {
  const auto chosen = [&](int length) {
    if (notrump) {
      const int i = FindLeadPatternVsNT92(0, 0, 0x1F80, 0, length, length);
      return i < 0 ? 0 : p.m_aChosenUnbidOpeningLeadsAgainstNotrump[i];
    }
    const int i = FindLeadPatternVsSuit66(0, 0, 0x1F80, 0, length, length);
    return i < 0 ? 0 : p.m_aChosenUnbidOpeningLeadsAgainstSuit[i];
  };
  return !(chosen(3) & ACE) && !(chosen(4) & (ACE | KING));
}

}  // namespace

void CDefenderPlaySituation::mReadSignals(std::vector<int>*) {
  for (int p = 0; p < 4; ++p)
    for (int s = 0; s < 4; ++s) {
      m_aLeadSignal[p][s] = SIG_NONE;
      m_aDiscardSignal[p][s] = SIG_NONE;
      m_aSignalCard[p][s] = 0;
    }
  CFixedLenVecSuit4<int> dummyLeft = m_otherDealtHand->m_holdings;
  int seen[4] = {0, 0, 0, 0};
  bool ledBefore[4] = {false, false, false, false};
  bool failed[4] = {false, false, false, false};
  // The suits each seat has thrown a card of: its attitude there is given by that discard.
  int discarded[4] = {0, 0, 0, 0};
  const int declarerSide = mSide(m_declarer);
  const auto defender = [&](int seat) { return mSide(seat) != declarerSide; };
  // A lower card after a pending signal card: high-low, unless the card was a spot led by a pair
  // whose leads from small cards make the two cards no sign of shortness.
  const auto highLow = [&](int seat, int u) {
    const bool spotLead = m_aLeadSignal[seat][u] == SIG_LEAD_PENDING && m_aSignalCard[seat][u] < JACK;
    return !spotLead || SpotLeadHighLowShowsShortness(mGetPairProfile(PartnershipOf(seat)), mNotrump());
  };

  // One card of trick t at position p; `current` for the trick in progress.
  const auto read = [&](int t, int p, int L, bool current) {
    const int s = mSeatOf(t, p);
    const sCard& card = mCardAt(t, p);
    const int u = card.m_suit;
    const int c = card.m_mask;
    seen[u] |= c;
    if (s == m_dummy) dummyLeft[u] &= ~c;
    if (p == 0) {
      if (!defender(s)) return;
      m_aDiscardSignal[s][u] = SIG_NONE;
      if (!ledBefore[u]) {
        if (mIsTrump(u)) return;
        if (c < JACK) {
          m_aLeadSignal[s][u] = SIG_LEAD_PENDING;
          m_aSignalCard[s][u] = c;
          return;
        }
        bool counts = true;
        if (mNotrump()) {
          const int below = c >> 1;
          if ((dummyLeft[u] & below) || (seen[u] & below)) counts = false;
          if (!current)
            for (int q = 1; q < 4; ++q)
              if (mCardAt(t, q).m_suit == u && mCardAt(t, q).m_mask == below) counts = false;
        }
        if (!counts) return;
        m_aSignalCard[s][u] = c;
        m_aLeadSignal[s][u] = c == ACE     ? SIG_LEAD_PENDING
                              : c == KING  ? SIG_KING_LEAD
                              : c == QUEEN ? SIG_QUEEN_LEAD
                                           : SIG_JACK_LEAD;
        return;
      }
      const int sc = m_aSignalCard[s][u];
      if (mNotrump()) {
        if (sc >= JACK && sc <= KING && c < (sc >> 1)) m_aLeadSignal[s][u] = SIG_NONE;
      } else if (Pending(m_aLeadSignal[s][u])) {
        if (c < sc) m_aLeadSignal[s][u] = sc == ACE || !highLow(s, u) ? SIG_NONE : SIG_HIGH_LOW;
      } else {
        m_aLeadSignal[s][u] = SIG_NONE;
      }
      return;
    }
    if (u != L) {
      if (defender(s)) {
        m_aLeadSignal[s][L] = SIG_NONE;
        if (m_trick < 7 && !failed[s] && !mIsTrump(u)) {
          m_aDiscardSignal[s][u] = SIG_PLAY_PENDING;
          m_aSignalCard[s][u] = c;
        }
      }
      failed[s] = true;
      discarded[s] |= 1 << u;
      return;
    }
    if (!defender(s)) return;
    m_aDiscardSignal[s][u] = SIG_NONE;
    if (ledBefore[u]) {
      if (Pending(m_aLeadSignal[s][u]))
        m_aLeadSignal[s][u] = c < m_aSignalCard[s][u] && highLow(s, u) ? SIG_HIGH_LOW : SIG_NONE;
      else
        m_aLeadSignal[s][u] = SIG_NONE;
      return;
    }
    const int ledCard = mCardAt(t, 0).m_mask;
    const sCard& second = mCardAt(t, 1);
    const bool secondLow = second.m_suit == L ? second.m_mask < ledCard : !mIsTrump(second.m_suit);
    // A defender who has already thrown a card of the suit signalled his attitude with it: the
    // card he follows with now is what is left, not a second signal. At notrump, under partner's
    // spot card led and a low card second, third hand plays high: his card is the top of what he
    // holds, no sign that he likes the suit.
    const bool thirdHandHigh = mNotrump() && ledCard < TEN;
    if (p == 2 && c <= (current ? TEN : JACK) && !mIsTrump(L) && c < ledCard && secondLow && !thirdHandHigh &&
        !(discarded[s] & (1 << u))) {
      m_aLeadSignal[s][u] = SIG_PLAY_PENDING;
      m_aSignalCard[s][u] = c;
    }
  };

  for (int t = 0; t < m_trick; ++t) {
    const int L = mCardAt(t, 0).m_suit;
    for (int p = 0; p < 4; ++p) read(t, p, L, false);
    ledBefore[L] = true;
  }
  if (m_cardsInTrick > 0) {
    const int L = mCardAt(m_trick, 0).m_suit;
    for (int p = 0; p < m_cardsInTrick; ++p) read(m_trick, p, L, true);
  }
}

void CDefenderPlaySituation::mInterpretPartnerSignals(std::vector<int>*) {
  const int partner = mGetPartner();
  for (int u = 0; u < 4; ++u) {
    const int code = m_aLeadSignal[partner][u];
    const int card = m_aSignalCard[partner][u];
    if (Pending(code)) {
      const int spots = 0x1FF & ~(m_played[u] | m_myHand->m_holdings[u] | m_otherHand->m_holdings[u]);
      const int counted = code == SIG_LEAD_PENDING ? spots & ~((card << 1) - 1) : spots & (card - 1);
      const int n = CUt::mCardsHeld(counted);
      m_aPartnerSignal[u] = n < (CUt::mCardsHeld(spots) + 1) / 2 ? SIG_NONE : SIG_ENCOURAGING;
      // Partner's card under the player's lead speaks of partner's high cards: once every card
      // partner may still hold is below the player's lowest, it asks for nothing.
      if (code == SIG_PLAY_PENDING && mine(u) != 0 && unseen(u) < CUt::mLowestCard(mine(u)))
        m_aPartnerSignal[u] = SIG_NONE;
      // With every spot of the suit in sight partner's card was his only spot: it asks for nothing.
      if (code == SIG_PLAY_PENDING && spots == 0) m_aPartnerSignal[u] = SIG_NONE;
    } else {
      m_aPartnerSignal[u] = code;
      if (code == SIG_HIGH_LOW && card <= JACK && !mNotrump() && out(partner, m_trump)) m_aPartnerSignal[u] = SIG_NONE;
    }
  }
  if (m_trick >= 1 && mNotrump()) {
    const int led = mCardAt(0, 0).m_suit;
    bool aceFell = false;
    for (int p = 0; p < 4; ++p)
      if (mCardAt(0, p).m_suit == led && mCardAt(0, p).m_mask == ACE) aceFell = true;
    if (mSide((*m_trickLeaders)[1]) != mSide(m_declarer) && !aceFell) m_returnSuit = m_openingLeadSuit;
  }
  m_bDummyAllWinners = true;
  for (int s = 0; s < 4; ++s) {
    if (dummy(s) == 0) continue;
    if (CUt::mLowestCard(dummy(s)) < (mine(s) | unseen(s))) {
      m_bDummyAllWinners = false;
      break;
    }
  }
}
