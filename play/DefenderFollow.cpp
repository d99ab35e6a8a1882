// A defender who does not lead: a singleton at once, ruff or discard when void, else the rules of
// the second, third and fourth hand and, when none gives a card, the default card by the
// defender's record, count and attitude.

#include <algorithm>

#include "core/Ut.h"
#include "play/CardFunctions.h"
#include "play/DefenderPlaySituation.h"
#include "play/LeadCards.h"

namespace {

int Low(int h) { return CUt::mLowestCard(h); }
int High(int h) { return CUt::mHighestCard(h & FULL_SUIT); }
int Nth(int n, int h) { return CUt::mNthHighestCard(n, h); }
bool Has(int h, int cards) { return (h & cards) == cards; }
// The lowest card of x above y (every card of x when y is 0), and the highest of x below y.
int LowestAbove(int x, int y) { return CUt::mLowestCard(x & CUt::mCardsAbove(y)); }
int HighestBelow(int x, int y) { return y == 0 ? 0 : CUt::mHighestCard(x & CUt::mCardsBelow(y)); }
int CountAbove(int holding, int card) { return CUt::mCardsHeld(holding & ~((card << 1) - 1) & FULL_SUIT); }

// Whether the leader's agreements lead `card` of `suit` from `holding`, `length` cards. The shown
// lengths run from the leader round.
bool LeadsCardFrom(int suit, int card, int holding, int length, const sPairProfile& profile,
                   const sShownLeadLengths& shown, const TCall& contract) {
  sHand hand;
  hand.m_holdings[suit] = holding;
  hand.m_lengths[suit] = length;
  const int allowed = ChooseLeadCardsInSuit(suit, hand, profile, sRange{shown.mine, 13}, sRange{shown.lho, 13},
                                            sRange{shown.partner, 13}, sRange{shown.rho, 13}, contract, false);
  return (allowed & card) != 0;
}

// Whether the leader's agreements may have led `card` of `suit` from a holding in which it is not
// the fourth best: two to four cards below the ten, made of the card and cards of `unseen`, that
// the agreements lead the card from (top of a doubleton or of three small, the middle or the
// lowest of three, second from four small). The shown lengths run from the leader round.
bool MayBeLedOtherThanFourthBest(int suit, int card, int unseen, const sPairProfile& profile,
                                 const sShownLeadLengths& shown, const TCall& contract) {
  int small[13];
  int count = 0;
  for (int c = unseen & (TEN - 1); c != 0; c &= c - 1) small[count++] = CUt::mLowestCard(c);
  const auto agreed = [&](int holding, int length) {
    return LeadsCardFrom(suit, card, holding, length, profile, shown, contract) && CountAbove(holding, card) != 3;
  };
  for (int i = 0; i < count; ++i) {
    if (agreed(card | small[i], 2)) return true;
    for (int j = i + 1; j < count; ++j) {
      if (agreed(card | small[i] | small[j], 3)) return true;
      for (int k = j + 1; k < count; ++k)
        if (agreed(card | small[i] | small[j] | small[k], 4)) return true;
    }
  }
  return false;
}

// Whether the leader's agreements may have led `card` of `suit` from four cards: the card and
// three of `unseen`. The shown lengths run from the leader round.
bool MayBeLedFromFourCards(int suit, int card, int unseen, const sPairProfile& profile, const sShownLeadLengths& shown,
                           const TCall& contract) {
  int cards[13];
  int count = 0;
  for (int c = unseen & FULL_SUIT; c != 0; c &= c - 1) cards[count++] = CUt::mLowestCard(c);
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      for (int k = j + 1; k < count; ++k)
        if (LeadsCardFrom(suit, card, card | cards[i] | cards[j] | cards[k], 4, profile, shown, contract)) return true;
  return false;
}

}  // namespace

// Whether partner's opening card may have come from a holding that `mayBeLed` builds of it and the
// unseen cards of its suit, with the lengths the auction showed as the leader saw them before the lead.
bool CDefenderPlaySituation::mPartnersOpeningLeadMayComeFrom(tOpeningLeadTest mayBeLed, int notPartners) const {
  const int partner = mGetPartner();
  const int s = m_openingLeadSuit;
  const int openingCard = mCardAt(0, 0).m_mask;
  const int unseenCards =
      FULL_SUIT & ~(m_otherDealtHand->m_holdings[s] | m_myDealtHand->m_holdings[s] | openingCard | notPartners);
  const auto auction = [&](int seat) {
    return m_shownHands != nullptr ? (*m_shownHands)[seat].m_Length[s].min : m_shownLengths[seat][s];
  };
  const sShownLeadLengths shown{auction(partner), auction((partner + 1) % 4), auction(mGetMe()),
                                auction((partner + 3) % 4)};
  return mayBeLed(s, openingCard, unseenCards, mGetPairProfile(PartnershipOf(partner)), shown, m_contract);
}

// The rule of eleven holds only for a fourth-best lead: not with third and fifth leads, nor where
// the card may be the agreed lead from small cards (top of three small, say).
bool CDefenderPlaySituation::mPartnersOpeningLeadIsFourthBest(int notPartners) const {
  if (mGetPairProfile(PartnershipOf(mGetPartner())).mThirdFifthLeadsAreOnVsNT()) return false;
  return !mPartnersOpeningLeadMayComeFrom(MayBeLedOtherThanFourthBest, notPartners);
}

bool CDefenderPlaySituation::mPartnersOpeningLeadIsFromThreeAtMost() const {
  return !mPartnersOpeningLeadMayComeFrom(MayBeLedFromFourCards);
}

int CDefenderPlaySituation::mDeclarersCardsAboveOpeningLead() const {
  const int s = m_openingLeadSuit;
  const int openingCard = mCardAt(0, 0).m_mask;
  int above = 9 - RankNumber(openingCard) - CountAbove(m_otherDealtHand->m_holdings[s], openingCard) -
              CountAbove(m_myDealtHand->m_holdings[s], openingCard);
  for (int k = 0; k < m_trick; ++k)
    for (int i = 0; i < 4; ++i) {
      const sCard& c = mCardAt(k, i);
      if (mSeatOf(k, i) == m_declarer && c.m_suit == s && c.m_mask > openingCard) --above;
    }
  return above;
}

bool CDefenderPlaySituation::mPartnersDiscardShowsTheRunBelow() const {
  const int L = m_ledSuit;
  const int partner = mGetPartner();
  if (m_aDiscardSignal[partner][L] != SIG_PLAY_PENDING) return false;
  const int thrown = m_aSignalCard[partner][L];
  const int top = CUt::mHighestCard(m_myHand->m_holdings[L]);
  if (thrown < TEN || top <= thrown) return false;
  // Every card between the honour thrown and the top card is gone, and no card left out but the
  // one winning the trick beats the top card.
  const int between = CUt::mCardsBelow(top) & CUt::mCardsAbove(thrown) & FULL_SUIT & ~m_played[L];
  return between == 0 && (unseen(L) | dummy(L)) < High(mine(L));
}

sSuitCard CDefenderPlaySituation::mComputeFollowPlay(std::vector<int>* codes) {
  const int L = m_ledSuit;
  if (myLen(L) == 1) return sSuitCard{L, mine(L)};
  if (myLen(L) == 0) return mComputeVoidPlay(codes);
  int c = mChooseFollowCard(codes);
  // A rule's card is always one of the defender's; anything else means no rule applied.
  if ((c & mine(L)) == 0 || (c & (c - 1)) != 0) c = mDefaultFollowCard();
  return sSuitCard{L, c};
}

int CDefenderPlaySituation::mChooseFollowCard(std::vector<int>* codes) {
  const int L = m_ledSuit;
  const int m = mine(L), n = myLen(L);
  const int win = m_winRelative;
  const int k = m_cardsInTrick;
  const bool partnerWins = m_winner == mGetPartner();
  if (m_winSuit != L) return 0;
  if (win == QUEEN && partnerWins && m_trick == 0 && k == 2 && (m & (ACE | KING)) && n == 2 && mNotrump())
    return High(m);
  const int openingCard = mCardAt(0, 0).m_mask;
  if (m_trick == 0 && k == 2 && openingCard <= 0x20 && mNotrump() && !m_shownThreePlus[mGetMe()][L]) {
    if (mDeclarersCardsAboveOpeningLead() == 0 && mPartnersOpeningLeadIsFourthBest()) {
      if (partnerWins) return 0;
      return m > win ? LowestAbove(m, win) : 0;
    }
  }
  // Under a winner of declarer's side the top card of a doubleton goes when partner's honour thrown
  // in the suit showed the run below it: kept, it would win the next round and leave no card of
  // the suit to lead to partner's winners.
  if (win > m && n == 2 && !partnerWins && mPartnersDiscardShowsTheRunBelow()) return High(m);
  // At notrump the doubleton with one card left above it (the jack once the king has gone) goes on
  // partner's ace led: kept, it wins a later round alone and leaves this hand with no card of the
  // suit to lead back to his long cards.
  if (k == 2 && win == ACE && partnerWins && (m & 0x1C00) == QUEEN && n == 2 && mNotrump() &&
      mSeatOf(m_trick, 0) == mGetPartner() && dummyLen(L) <= 1 && !(dummy(L) & KING) && unseenLen(L) >= 4)
    return QUEEN;
  // So too the doubleton's top card once the ace has gone, on the top card partner leads after
  // his earlier lead of the suit has held. The king doubleton on his ace after his honour led: the
  // honour promised the card below it, the best card out now. The queen doubleton on his king after
  // his ace: the top two led in turn come from a long suit with the jack and ten below them. Kept,
  // the card would win the round partner's next card should win and strand the rest of his suit.
  if (k == 2 && win == ACE && partnerWins && (m & 0x1800) == KING && n == 2 && mNotrump() &&
      mSeatOf(m_trick, 0) == mGetPartner() && dummyLen(L) <= 1 && unseenLen(L) >= 3) {
    const bool honourLedHeld = m_aLeadSignal[mGetPartner()][L] >= SIG_JACK_LEAD && High(unseen(L)) == QUEEN &&
                               High(mCardsOut(L) & ~m_winRank) == (m_aSignalCard[mGetPartner()][L] >> 1);
    const bool topTwoInTurn = m_trick > 0 && mSeatOf(m_trick - 1, 0) == mGetPartner() &&
                              mCardAt(m_trick - 1, 0).m_suit == L && mCardAt(m_trick - 1, 0).m_mask == ACE &&
                              mCardAt(m_trick, 0).m_mask == KING;
    if (honourLedHeld || topTwoInTurn) return KING;
  }
  if (win > m) return 0;
  const int outside = mCountOutsideTricks(codes);
  if (k == 1) return mSecondHandCard(outside, codes);
  if (k == 2) return mThirdHandCard(outside, codes);
  return mFourthHandCard(outside);
}

int CDefenderPlaySituation::mCountOutsideTricks(std::vector<int>*) const {
  const int L = m_ledSuit;
  if (m_trumpsOut == 0) {
    int sum = 0;
    for (int x = 0; x < 4; ++x) {
      if (x == L || !(mine(x) & ACE)) continue;
      int y = mine(x);
      const int d = dummy(x);
      if (d == KING) {
        y = CompressOut(y, KING);
      } else if ((d & QUEEN) && dummyLen(x) <= 2) {
        y = CompressOut(y, QUEEN);
        if (d & JACK) y = CompressOut(y, JACK);
      } else if ((d & JACK) && dummyLen(x) <= 3) {
        y = CompressOut(y, JACK);
      }
      int w = TopSequenceLength(y);
      if (w >= unseenLen(x) && w >= dummyLen(x)) w = myLen(x);
      sum += w;
    }
    return sum;
  }
  if (mIsTrump(L)) return 0;
  const int p = mine(m_trump);
  const int d = dummy(m_trump);
  const bool over = mIsRho();
  const bool dA = d & ACE, dK = d & KING, dQ = d & QUEEN;
  if (p >= 0x1C00) return 3;
  if (p >= 0x1A00) return over ? (dQ ? 3 : 2) : (dQ ? 2 : 3);
  if (p >= 0x1800) return 2;
  if (p >= 0x1600) return over ? (dK ? 3 : 2) : (dK ? 2 : 3);
  if (p >= 0x1400) return over ? (dK ? 2 : 1) : (dK ? 1 : 2);
  if (p >= 0x1000) return 1;
  if (p > 0xC00) return over ? (dA ? 2 : 1) : (dA ? 1 : 2);
  if (p == 0xC00) return 1;
  if (p > KING) {
    const bool pJ = p & JACK;
    if (over) return (dA || (pJ && dQ)) ? 1 : 0;
    return (!dA || (pJ && !dQ)) ? 1 : 0;
  }
  return 0;
}

int CDefenderPlaySituation::mOvertakeOrWinCheaply() const {
  const int L = m_ledSuit;
  const int m = mine(L);
  const int win = m_winRelative;
  const int k = m_cardsInTrick;
  if (m_winner != mGetPartner()) return LowestAbove(m, win);
  const int a = unseenLen(L) - (mIsRho() && k < 3 ? 1 : 0);
  const int b = dummyLen(L) - (mIsLho() && k < 3 ? 1 : 0);
  const int need = std::max(a, b);
  if (myLen(L) < need) return 0;
  // The cards left after the trick, ranked among the cards still out: partner's card and the
  // overtaking card both go with it, and every card below them moves up a place.
  const int o = LowestAbove(m, win);
  const int y = CompressOut(CompressOut(m, win), o);
  if ((need >= 1 && !(y & ACE)) || (need >= 2 && !(y & KING)) || (need >= 3 && !(y & QUEEN)) ||
      (need >= 4 && !(y & JACK)))
    return 0;
  return o;
}

int CDefenderPlaySituation::mFourthHandCard(int outside) const {
  const int L = m_ledSuit;
  const int m = mine(L);
  const int win = m_winRelative;
  if (m_trumpsOut == 0 && m_winner == mGetPartner() && m > win && outside != 0 && outside + m_defenderExcess >= 0)
    return LowestAbove(m, win);
  const int c = mOvertakeOrWinCheaply();
  // Dummy has led from a long suit and holds no top card outside it: behind dummy the ace is held
  // up too, so that the suit dies with dummy's entries. So it is where dummy led a small card that
  // declarer's card has won, when dummy still holds more cards of the suit than the other hands
  // together: its honours and long cards run once the ace is gone, and declarer's next card of the
  // suit is his way to them. With fewer they are no long suit to kill, and waiting only gives
  // declarer a trick in time.
  // Declarer's lead towards dummy's honours is held up on the same ground: with dummy's ace
  // outside a way in, the suit lives however long the ace waits, and waiting only gives declarer
  // a trick in time.
  const bool led = (*m_trickLeaders)[m_trick] == m_dummy;
  bool dummyWayIn = false;
  for (int x = 0; x < 4; ++x)
    if (x != L && (dummy(x) & ACE)) dummyWayIn = true;
  const bool dummyLedLongSuit =
      led && !dummyWayIn && dummyLen(L) >= 3 && (mCardAt(m_trick, 0).m_mask >= JACK || dummyLen(L) > unseenLen(L));
  if (c == ACE && ((mIsRho() && !dummyWayIn) || dummyLedLongSuit) && m_trumpsOut == 0 && unseenLen(L) > 0 &&
      m_defenderExcess + outside < 0 && (dummy(L) | win) >= 0xE00)
    return Low(m);
  return c;
}

int CDefenderPlaySituation::mDefaultFollowCard() const {
  const int L = m_ledSuit;
  const int m = mine(L), n = myLen(L);
  const int hi = High(m), lo = Low(m);
  const int win = m_winRelative;
  const int k = m_cardsInTrick;
  const int record = m_aOwnSuitRecord[L];
  // After a lead from three small the top card follows, but not one that no card left in another
  // hand beats: with the higher cards gone or in this trick it is the suit's winner from now on.
  if (record == OWN_LED_THREE_SMALL) {
    // Where the agreements led the lowest of the three and dummy holds a card between the two left,
    // the top card is the one that stops dummy's: the lower card follows.
    const int dealt = m_myDealtHand->m_holdings[L], real = m_myHand->m_holdings[L];
    if (n == 2 && (real & CUt::mLowestCard(dealt)) == 0 && (real & CUt::mHighestCard(dealt)) != 0 &&
        (dummy(L) & CUt::mCardsBelow(hi) & CUt::mCardsAbove(lo)) != 0)
      return lo;
    const bool lastWinner = (m_winSuit != L || win > hi) && hi > High(unseen(L) | dummy(L));
    return lastWinner ? HighestBelow(m, hi) : hi;
  }
  if (record != OWN_NONE) return lo;
  if (mIsTrump(L)) return (n == 3 && Nth(2, m) < TEN) ? Nth(2, m) : lo;
  if (n == 2) {
    if (mNotrump() || m >= QUEEN) return lo;
    if (k == 2 || m < TEN) return hi;
    return lo;
  }
  const bool attitude =
      dummy(L) < 0x1C00 && k == 2 &&
      (m_winSuit != L || ((dummy(L) | win) < 0x1C00 && (win > QUEEN || m_winner == mGetPartner()) && win > TEN));
  if (!attitude) {
    if (n % 2 == 1) return lo;
    const int c = NthLowestCard(3, m);
    if (c <= NINE) return c;
    // The count is given with a spot card only: the second lowest of K Q J 5 is a card of the
    // run at the top, and the five left in its place would lose the third round.
    const int c2 = NthLowestCard(2, m);
    return c2 <= NINE ? c2 : lo;
  }
  int belowTen = HighestBelow(m, TEN);
  // Behind dummy, with the suit's ace, a spot that guards over dummy's card (the nine of A Q 9 4
  // over dummy's T 7) takes a round once the cards above it have gone. The ace takes its trick
  // whether partner leads the suit or not, so the signal is worth less than that trick: the next
  // spot down goes.
  if (belowTen != 0 && mIsRho() && (m & ACE) && SpotGuardsOverDummy(belowTen, m, dummy(L), dummy(L) | unseen(L))) {
    const int lower = HighestBelow(m, belowTen);
    belowTen = lower ? lower : lo;
  }
  if (m_winSuit == L && mCardAt(m_trick, 0).m_mask == QUEEN && m > TEN && n >= 3) return belowTen ? belowTen : lo;
  if (m < QUEEN) return lo;
  return belowTen ? belowTen : lo;
}

int CDefenderPlaySituation::mSecondHandCard(int outside, std::vector<int>* codes) {
  const int L = m_ledSuit;
  const int m = mine(L), n = myLen(L);
  const int hi = High(m), lo = Low(m);
  const int win = m_winRelative;
  const int d = dummy(L);
  const int cover = LowestAbove(m, win);
  const int partner = mGetPartner();
  const int pl = out(partner, L) ? 0 : std::max(0, unseenLen(L) - shown(m_declarer, L));
  const int beatDummy = LowestAbove(m, High(d));
  const int margin = m_defenderExcess;
  const bool suitContract = !mNotrump();
  // Declarer's hand may be all trumps but for a card or two: the ace is taken before he ruffs the
  // suit. Not where the side cards his bidding showed leave no room for that many trumps.
  int declarersSideCards = 0;
  for (int x = 0; x < 4; ++x)
    if (x != m_trump) declarersSideCards += shown(m_declarer, x);
  const int declarersCardsLeft = 13 - m_trick - (mIsLho() ? 1 : 0);
  const bool declarerMostlyTrumps =
      suitContract &&
      std::min(mDeclarerPossibleLength(m_trump), declarersCardsLeft - declarersSideCards) + m_trick >= 11;
  if (m == 0x1400 || m == 0x1600 || (m > 0x1600 && !mIsTrump(L))) return mThirdHandCard(outside, codes);
  if ((d & 0x1C00) == QUEEN && dummyLen(L) <= 2 && m > 0x1800) return KING;
  // The top two trumps take two tricks whenever they are played: the cheapest card sure to win
  // takes this one, where low would let the card led, or a cheap trump behind it, win the trick.
  if ((m & ACE) && mIsTrump(L) && d != KING && win != KING) {
    // Behind dummy's trump lead, void in a side suit partner may still hold, the ace wins now
    // while a trump is left to ruff partner's return of it: ducked, declarer's next round of
    // trumps takes that trump. On declarer's own lead the ace stays over his trumps.
    // So too with a singleton in a side suit declarer has bid, not led yet: the length behind
    // him is partner's, the singleton led after the ace goes to that length, and the return is
    // ruffed while a trump is left. Ducked, the rounds of trumps declarer leads take them all.
    for (int x = 0; x < 4 && mIsRho() && !(m & KING); ++x) {
      if (x == L || out(partner, x) || unseenLen(x) == 0) continue;
      if (myLen(x) == 0 && n >= 2 && n <= 3) return ACE;
      if (myLen(x) == 1 && !m_suitLed[x] && shown(m_declarer, x) >= 4 && n >= 2 && n <= 4) return ACE;
    }
    if (!(m & KING)) return lo;
    return LowestAbove(m, std::max(win, High(mIsLho() ? d : unseen(L))));
  }
  if (mIsLho()) {
    // Declarer has led a card of the suit above every card still out: holding the top card out he
    // would have cashed it next.
    bool declarerCashedAbove = false;
    const int topOut = High(mCardsOut(L));
    for (int k = 0; k < m_trick; ++k)
      if (mSeatOf(k, 0) == m_declarer && mCardAt(k, 0).m_suit == L && mCardAt(k, 0).m_mask > topOut)
        declarerCashedAbove = true;
    if (d < win) {
      // Towards a dummy that ruffs, low leaves the trick to partner's higher card; when no card he
      // may hold beats the card led, low lets it win and dummy throw a loser, and the cover makes
      // dummy ruff.
      if (suitContract && dummyLen(L) == 0 && dummyTrumpLen() > 0 && !out(partner, L) && unseen(L) > win) return 0;
      if ((m & 0x1C00) == KING && n == 2 && margin == 0 && (out(partner, L) || shown(m_declarer, L) >= unseenLen(L)))
        return cover;
      if (win < QUEEN && (m & CUt::mCardsAbove(win)) == ACE) return 0;
      // With no trumps out the ace takes a trick whenever it is played. On declarer's queen
      // towards dummy's long suit below it the king is unseen: declarer's, the ace takes it later
      // and loses nothing by waiting; partner's, it wins this trick. So too on the king once the
      // queen is gone. The ace is held up, so that the suit dies in dummy, unless the defence
      // needs the trick now or dummy holds an ace or a king outside, an entry to the suit however
      // long the ace waits. On a king whose queen is still out the ace kills the king. Where more
      // than one unseen card stands above dummy's best, dummy's cards are no suit to die: the
      // next rounds go to those cards whoever wins this one, and the ace is taken.
      const bool backed = win == QUEEN || (win == KING && (m_played[L] & QUEEN));
      const bool dummyNextTop = CUt::mCardsHeld(unseen(L) & CUt::mCardsAbove(High(d))) <= 1;
      if (m_trumpsOut == 0 && backed && (m & CUt::mCardsAbove(win)) == ACE && dummyLen(L) >= 3 && dummyNextTop &&
          !dummyTopOutside(L) && m_defenderExcess + outside < 0)
        return 0;
      // Low from an honour doubleton under a led honour would leave the top trump bare to fall;
      // the cover takes the trick now.
      if (mIsTrump(L) && unseen(m_trump) > win && !out(partner, m_trump) && !(n == 2 && cover == hi && win >= JACK))
        return 0;
      // After cashing a card above them declarer leads an honour with one card out above the
      // cover: that one is partner's, who plays last and beats declarer's card over dummy's small
      // ones; the cover would only crash it.
      if (declarerCashedAbove && !out(partner, L) && CUt::mCardsHeld(unseen(L) & CUt::mCardsAbove(cover)) == 1)
        return 0;
      return cover;
    }
    if (mDummyHasShortTopSequence(L)) return m > d ? beatDummy : 0;
    // On declarer's first card of the suit, led towards dummy's long suit headed by the king and
    // the queen above it, the ace kills no honour: it takes one of dummy's whenever it waits. Held
    // up, the suit dies with dummy's entries unless dummy holds an ace or a king outside, or the
    // defence needs the trick now.
    if (m_trumpsOut == 0 && !m_suitLed[L] && win < QUEEN && (m & CUt::mCardsAbove(win)) == ACE &&
        Has(d, KING | QUEEN) && dummyLen(L) >= 3 && !dummyTopOutside(L) && m_defenderExcess + outside < 0)
      return 0;
    // On the suit's second round, led by declarer again towards dummy's long suit, after this hand
    // held up its ace on the first, partner's card to the first was the lowest of those out: the
    // first of an odd number, three, with the two cards still out his. So too where one card is
    // out and partner's card ranked above it: the high card of two, the low one his. Declarer has
    // none left behind this one: held up again, the ace only lets dummy's card win this trick,
    // and the rest of the suit needs a way in all the same. Where the first round went to a card
    // above this hand's top one, nothing was held up and partner's low card need not be count.
    if (m_trumpsOut == 0 && m_suitLed[L] && (m & ACE) && dummyLen(L) >= 3 &&
        (unseenLen(L) == 2 || unseenLen(L) == 1) && High(d) > unseen(L)) {
      const int myTop = High(m_myHand->m_holdings[L]);
      int rounds = 0, partnersCard = 0;
      bool heldUp = true;
      for (int k = 0; k < m_trick; ++k) {
        if (mCardAt(k, 0).m_suit != L) continue;
        ++rounds;
        const sCard& pc = mCardOf(k, partner);
        partnersCard = mSeatOf(k, 0) == m_declarer && pc.m_suit == L ? pc.m_mask : 0;
        for (int j = 0; j < 4; ++j)
          if (mCardAt(k, j).m_suit == L && mCardAt(k, j).m_mask > myTop) heldUp = false;
      }
      const int hidden = mCardsOut(L) & ~m_winRank;
      const bool countShown = unseenLen(L) == 2 ? partnersCard < CUt::mLowestCard(mCardsOut(L)) : partnersCard > hidden;
      if (rounds == 1 && heldUp && partnersCard != 0 && countShown) return ACE;
    }
    // Three touching honours, all the same to the defence: the lowest of them goes in front of a
    // dummy whose lower card would otherwise win the trick cheaply. So does the lowest of the
    // cards touching them below, the eight of J T 9 8 with the ace and queen gone before dummy's
    // K 6: they take the same rounds as the honours above them.
    const int run = TopSequenceLength(m);
    const int runLow = Nth(run, m);
    if (run >= 3 && Nth(3, m) >= JACK && (d & CUt::mCardsBelow(runLow) & CUt::mCardsAbove(win)) != 0) return runLow;
    // So too two touching honours under dummy's top card, with dummy's card just below them and no
    // more than one unseen card above that one: partner holds it and wins the trick either way, or
    // declarer does and low lets dummy's card win; the honour makes dummy's top card take it.
    if (run == 2 && runLow >= JACK && High(d) > m && (d & (runLow >> 1)) && (runLow >> 1) > win &&
        CUt::mCardsHeld(unseen(L) & CUt::mCardsAbove(runLow >> 1)) <= 1)
      return runLow;
    const int d5 = d & 0x1F00;
    if ((((d5 == KING || d5 == 0x900) && m_suitLed[L] && suitContract && !mIsTrump(L)) || margin >= 0 ||
         Nth(2, m) > d) &&
        m > d)
      return beatDummy;
    if ((m & ACE) && suitContract && declarerMostlyTrumps && !mIsTrump(L) && unseenLen(L) > 0) return ACE;
    // On declarer's first lead towards dummy's king and queen, where dummy holds a side suit
    // whose top four cards are all its own, he throws his other cards of the suit on those
    // winners and ruffs the ace later: it takes its trick now.
    bool dummyRunsASideSuit = false;
    for (int x = 0; x < 4; ++x)
      if (x != L && !mIsTrump(x) && TopSequenceLength(dummy(x)) >= 4) dummyRunsASideSuit = true;
    if ((m & ACE) && suitContract && !mIsTrump(L) && !m_suitLed[L] && Has(d, KING | QUEEN) && dummyRunsASideSuit)
      return ACE;
    // At a trump contract, where declarer can hold one card of the suit at most beside the one he
    // led, the ace held up lets that card or dummy's win the trick and waits for a round in which
    // declarer ruffs it: it takes the trick now.
    if ((m & ACE) && suitContract && !mIsTrump(L) && mDeclarerPossibleLength(L) <= 1 && dummyLen(L) >= 2)
      return ACE;
    if ((d & 0x1E00) == JACK && (m & 0x1E00) == QUEEN && n == 2) return QUEEN;
    // K x before dummy's queen wins the trick unless partner holds the ace alone. Where declarer
    // has cashed a card above it and now leads low he has no next honour to go on with: the
    // ace is partner's, and the king would only crash it.
    if ((d & 0x1C00) == QUEEN && (m & 0x1C00) == KING && n == 2 && !declarerCashedAbove) return KING;
    if ((d & 0x1E00) == 0x1200 && (m & 0x1C00) == 0xC00) return QUEEN;
    // With partner out of the suit low lets dummy's cheapest card win: the jack of Q J makes dummy
    // spend its ace or king, and the queen then stands over dummy's small cards. Partner is out
    // as surely when no card of the suit is left unseen as when he has shown out.
    if ((d & 0x1800) != 0 && (m & 0x1E00) == 0x600 && (out(partner, L) || unseen(L) == 0)) return JACK;
    if (margin + outside >= 0 && m > d) return beatDummy;
  } else {
    if (mDeclarerPossibleLength(L) == 0) {
      // Low is for partner to beat dummy's card; when no card he may hold does, low lets
      // declarer throw a loser on it, and the cheapest card above it makes him ruff.
      if (suitContract && mDeclarerPossibleLength(m_trump) > 0 && !out(partner, L)) {
        if (unseen(L) > win) return lo;
        // With no card of the suit left unseen partner is void too: a loser thrown on dummy's card
        // meets his trump, and the cover would only spend a card that guards the suit.
        if (unseen(L) == 0 && !out(partner, m_trump)) return lo;
        return cover;
      }
      return mThirdHandCard(outside, codes);
    }
    if ((m & ACE) && suitContract && declarerMostlyTrumps && unseenLen(L) > 0 && !mIsTrump(L)) return ACE;
    // K x x does not cover dummy's bare queen led on the suit's first round. Where the suit has
    // been led before, dummy's bare honour is the last it can lead, as the jack after the queen
    // has held: the cover drives out declarer's ace and may promote this hand's or partner's
    // next cards, where ducked, the king is left to fall on the ace.
    if ((m & 0x1E00) == KING && win == QUEEN && dummyLen(L) == 0 && n >= 3 && !m_suitLed[L]) return lo;
    // So Q x x x in trumps does not cover dummy's bare jack on the first round: dummy has no trump
    // left to lead through it, and after the ace and the king the queen is the top trump. Covered,
    // it falls with the jack, and the small trumps are left under declarer's long ones.
    if (mIsTrump(L) && (m & 0x1E00) == QUEEN && win == JACK && dummyLen(L) == 0 && n >= 4 && !m_suitLed[L])
      return lo;
    // The cheapest card sure to beat whatever declarer may hold below my top card. Where declarer
    // may hold a higher card, dummy's cards fill the gaps only below a higher card of mine: my top
    // card with only dummy's above it merely falls to declarer's higher card.
    const int others = win | unseen(L);
    const int x = HighestBelow(others, hi);
    const int v = LowestAbove(m, x);
    const int y = others & CUt::mCardsAbove(v);
    const int lim = y == 0 ? FULL_SUIT : CUt::mCardsBelow(Low(y));
    const bool backed = y == 0 || (m & CUt::mCardsAbove(v) & lim) != 0;
    if (v != 0 && backed && CUt::mCardsHeld((m | d) & CUt::mCardsAbove(v) & lim) >= 2) return v;
  }
  // 6. Common rules.
  if (n >= 4 && (m & 0x1F00) == KING) return lo;
  if ((m & (win << 1)) && (m & (win >> 1))) return win << 1;
  if (win == KING) return ACE;
  if (win == QUEEN) {
    if (pl == 0 && (m & ACE)) return cover;
    if (pl <= 1) return lo;
    if (mIsRho()) {
      // At notrump dummy's queen led from Q J T is the first of touching honours: the doubleton
      // king waits for the last, and covering only makes dummy's jack and ten good. Without the ten
      // the cover is the play: it may promote partner's ten, where the queen ducked wins and
      // declarer's ace drops the king. Not where dummy holds three cards or more behind the
      // queen and no way in outside the suit: the king goes to the ace either way, and ducked it
      // makes declarer spend his small card under the queen, so that with A x he has none left to
      // cross to dummy's long cards once the jack has drawn the king and the ace.
      const bool noWayBack = CUt::mCardsHeld(d & CUt::mCardsBelow(win)) >= 3 && !dummyTopOutside(L);
      const bool firstOfTouching = mNotrump() && (d & JACK) && ((d & TEN) || noWayBack);
      if ((m & ACE) || (n == 2 && d != 0x1200 && !firstOfTouching)) return cover;
      return (d & JACK) ? lo : cover;
    }
    // With dummy's king and jack behind declarer's queen the ace on it promotes nothing for the
    // defence and makes dummy's honours good; held up, it waits for the king or the jack, and the
    // suit's long cards may die with dummy's entries. Not where dummy holds the king and the jack
    // alone: they are no long suit, and held up, the ace lets declarer overtake with the king and
    // be in dummy; covered, the king is left alone there and needs another way in.
    if ((m & ACE) && ((d & (KING | JACK)) != (KING | JACK) || d == (KING | JACK))) return cover;
    // Not the ace doubleton at notrump with a way into dummy outside: held up, it must fall on
    // declarer's next card under dummy's small one, and the queen, the king and the jack all
    // take tricks, where the ace on the queen leaves declarer the king and the jack alone.
    if ((m & ACE) && n == 2 && mNotrump() && dummyTopOutside(L)) return cover;
    if (!(d & ACE)) return lo;
    // At notrump, before dummy's ace and one small card, the king with two small cards or more
    // waits: dummy's ace must go on one of the next two rounds and the king takes the third.
    // Declarer's queen led towards the ace comes with the jack, so the cover promotes nothing and
    // only spends the king on the ace. (At a trump contract dummy, void by the third round, ruffs.)
    if (mNotrump() && (m & KING) && n >= 3 && dummyLen(L) == 2) return lo;
    if (!(d & JACK)) return cover;
    // Towards dummy's long A J with no way in outside, the king covering lets the ace win in dummy
    // and the suit run. Held up, the queen wins in hand and leaves the suit stuck in dummy, or the
    // ace takes it and the king still stands over the jack. Long means more cards than declarer
    // and partner hold between them: with fewer they are no long suit to kill, held up the queen
    // wins and declarer's next card goes to the jack, where the cover may promote partner's cards.
    if ((m & KING) && dummyLen(L) >= 3 && dummyLen(L) > unseenLen(L) && !dummyTopOutside(L)) return lo;
    const int r = TopSequenceLength(d & ~ACE);
    // Partner's cards count only where one of them may rank above this hand's second card: all
    // below it, none is promoted by the cover.
    const int promotable = Nth(2, m) > High(unseen(L)) ? 0 : pl;
    return (r >= n - 1 && r >= promotable) ? lo : cover;
  }
  if (win == JACK) {
    // With A Q before dummy's king the queen covers; the ace would leave the queen to be finessed.
    if ((mIsLho() && (m & ACE) && (m | d) >= 0x1C00) || (pl == 0 && (m & ACE)))
      return m >= 0x1C00 ? QUEEN : ((m & KING) ? KING : ((m & QUEEN) && (d & KING)) ? QUEEN : ACE);
    if (Has(m, KING | QUEEN)) return QUEEN;
    if (pl <= 2) return lo;
    if (mIsRho()) {
      // At notrump partner's honour lead promised the card below it: still out and above the cover,
      // it sits behind declarer, who must beat it to win the trick; the cover forces out no higher
      // card and only spends one of the suit's cards.
      const int promised = m_aSignalCard[partner][L] >> 1;
      const int realCover = Low(m_myHand->m_holdings[L] & CUt::mCardsAbove(mCardAt(m_trick, 0).m_mask));
      if (mNotrump() && m_aLeadSignal[partner][L] >= SIG_JACK_LEAD && (mCardsOut(L) & promised) &&
          promised > realCover)
        return lo;
      // Dummy's jack led with the ten behind it is the first of touching honours: the doubleton
      // king waits for the last, and covering only sets up dummy's ten.
      if ((m & ACE) || (n == 2 && !(d & TEN))) return cover;
      return (d & (QUEEN | TEN)) ? lo : cover;
    }
    if ((d & 0x1C00) == KING && (m & 0x1C00) == ACE) return lo;
    if (n == 2) return cover;
    if ((d & ACE) && dummyLen(L) <= 2) return lo;
    if (d < 0x1400) return cover;
    const int r = TopSequenceLength((d & ~0x1E00) | JACK);
    return (r >= n - 1 && r >= pl) ? lo : cover;
  }
  if (win == TEN && d >= 0x1200 && m >= 0xC00 && (m & QUEEN) && mIsLho()) return QUEEN;
  if (m & ACE) {
    if (margin + outside >= 0) return ACE;
    if (mIsRho() && suitContract && !mIsTrump(L) &&
        (dummyLen(L) == 0 || (mDeclarerPossibleLength(L) >= 1 && mDeclarerPossibleLength(L) <= 2)))
      return ACE;
  }
  if (mIsRho() && (((d & ACE) && (m & KING)) || (d >= 0x1800 && (m & QUEEN)))) return hi;
  return lo;
}

int CDefenderPlaySituation::mThirdHandCard(int outside, std::vector<int>* codes) {
  const int L = m_ledSuit;
  const int m = mine(L), n = myLen(L);
  const int win = m_winRelative;
  const int partner = mGetPartner();
  const bool partnerWins = m_winner == partner;
  const int total = dummyLen(L) + unseenLen(L) + n;
  if (m >= 0x1700 && partnerWins && win == KING) return ACE;
  // At notrump the ace doubleton goes on partner's king led: kept, it wins the next round and
  // leaves this hand with no card of the suit to return to the queen and the long cards below it.
  // Not where dummy holds two cards of the suit or more: they may stop the long cards, and the
  // ace and the king would have fallen on one trick for nothing. Three below the jack stop
  // nothing: the king led shows the queen and the jack or the ten, and with the ace those honours
  // take three rounds, on which dummy's cards all fall.
  const bool dummyStopsNothing = dummyLen(L) <= 1 ? !(dummy(L) & QUEEN) : dummyLen(L) <= 3 && dummy(L) < JACK;
  if ((m & ACE) && n == 2 && partnerWins && win == KING && mNotrump() && mSeatOf(m_trick, 0) == partner &&
      dummyStopsNothing)
    return ACE;
  if (m > 0x1800 && partnerWins && win == QUEEN && total >= 11 && (n >= 6 || mNotrump())) return KING;
  if ((m & 0x1C00) == QUEEN && n == 2 && partnerWins && win == JACK && mNotrump() && total >= 11) return QUEEN;
  if ((m & 0x1C00) == 0xC00 && n == 3 && partnerWins && win == JACK && mNotrump() && total >= 11) return KING;
  return mIsLho() ? mPlayBeforeDummy(outside, codes) : mPlayAfterDummy(outside);
}

int CDefenderPlaySituation::mPlayBeforeDummy(int outside, std::vector<int>*) {
  const int L = m_ledSuit;
  const int m = mine(L);
  const int win = m_winRelative;
  const int d = dummy(L);
  const int k = m_cardsInTrick;
  const int partner = mGetPartner();
  const int w = mOvertakeOrWinCheaply();
  const int beatDummy = LowestAbove(m, High(d));
  if (d < win) {
    // Declarer has played and dummy cannot beat partner's card: any card above it wins the trick
    // as surely as in fourth hand, and with no trumps out it puts this hand on lead to cash the
    // tricks outside that defeat the contract.
    if (k == 2 && m_winner == partner && m_trumpsOut == 0 && outside != 0 && outside + m_defenderExcess >= 0)
      return LowestAbove(m, win);
    // At notrump partner's honour led back wins over declarer's card with one card of the suit
    // unseen, and that one above the card that would overtake: it was his last card, or the unseen
    // one is his and he has no small card to return. Ducked, it leaves him on lead with nothing to
    // lead back and this hand's long cards cut off; the card above it wins the trick as surely and
    // plays on at once, so that one way in is enough to run them.
    const int over = LowestAbove(m, win);
    if (k == 2 && m_winner == partner && mNotrump() && mSeatOf(m_trick, 0) == partner && win >= JACK &&
        over != 0 && unseenLen(L) == 1 && unseen(L) > over && myLen(L) >= 4)
      return over;
    // Second hand towards a dummy that ruffs, low is for partner to beat the card led; when no
    // card he may hold does, the cheapest card above it makes dummy ruff, where low would let it
    // win and dummy throw a loser.
    if (!mNotrump() && dummyLen(L) == 0 && dummyTrumpLen() > 0 && k == 1 && !out(partner, L) && unseen(L) > win)
      return 0;
    if (k != 2 && win < QUEEN && (m & CUt::mCardsAbove(win)) == ACE) return 0;
    if (mIsTrump(L) && k == 1 && unseen(m_trump) > win && !out(partner, m_trump)) return 0;
    return w;
  }
  if (mDummyHasShortTopSequence(L)) return m > d ? beatDummy : 0;
  if (m > d) {
    // Dummy, last to play, holds the king below my ace and lower cards: a card above all those
    // lower cards wins the trick or draws the king, which takes a trick in any case once the ace
    // is gone; with the ace kept over it, the bare king falls later.
    const int below = d & ~KING;
    if (k == 2 && m_trumpsOut == 0 && (d & KING) && (m & ACE) && below != 0 && m_defenderExcess + outside < 0) {
      const int c = LowestAbove(m, std::max(High(below), win));
      if (c != 0 && c < KING) return c;
    }
    return beatDummy;
  }
  const int top = d & 0x1E00;
  if (top == 0x1600 || top == 0x1400 || top == 0xA00) {
    const int c = w != 0 ? w : mDefaultFollowCard();
    return Low(d) > c ? 0 : w;
  }
  int gap = High(d) >> 1;
  while (gap != 0 && (d & gap)) gap >>= 1;
  const int d2 = HighestBelow(d, gap);
  if (d2 < win) return w;
  if (m <= d2) return 0;
  const int c = LowestAbove(m, d2);
  // In trumps the card just below dummy's top trump (the king before dummy's A J 4 3) cannot win
  // the trick and only falls to that top trump. Kept, with more small trumps to follow under
  // dummy's cards above it than dummy holds of them, it takes a trick once they have gone: no
  // later round of trumps is ruffed. Low lets dummy's next card win, a trick declarer's trumps
  // take anyway.
  if (mIsTrump(L) && c == gap && CUt::mCardsHeld(m & CUt::mCardsBelow(c)) > CUt::mCardsHeld(d & CUt::mCardsAbove(c)))
    return 0;
  return c;
}

int CDefenderPlaySituation::mPlayAfterDummy(int outside) {
  const int L = m_ledSuit;
  const int m = mine(L), n = myLen(L);
  const int hi = High(m), lo = Low(m);
  const int win = m_winRelative;
  const int d = dummy(L);
  const bool partnerWins = m_winner == mGetPartner();
  if ((m & ACE) && n == 2 && partnerWins && win == QUEEN && !(d & KING) && m_trick == 0) return ACE;
  // At a suit contract partner's lead of a side suit in which two cards at most are unseen, one of
  // them declarer's for all the bidding says, is from a singleton or a doubleton: the ace takes
  // declarer's higher card out of it, drops his bare honour or gives partner his ruff on the
  // return, where low lets declarer win the trick. Of touching top cards the lowest goes, as
  // third hand plays them. So too where more are unseen but declarer bid all of them but one.
  // So too where dummy's card beats partner's and an unseen card beats every card below the ace:
  // any of them loses to declarer's higher one, and waiting, the ace meets his ruff later.
  // So too on the opening lead where no four cards the agreements lead that card from can be
  // made of it and the cards unseen: the ten led with the nine in sight and the king in dummy
  // is from three cards at most, as from the queen or the jack above it partner would have led
  // another card.
  const bool partnersShort = unseenLen(L) <= 2 || unseenLen(L) - shown(m_declarer, L) <= 1;
  const bool dummyWinsInSuit = m_winner == m_dummy && m_winSuit == L;
  const int beaten = partnerWins ? win : std::max(win, Nth(2, m));
  if ((m & ACE) && (partnerWins || dummyWinsInSuit) && !mNotrump() && !mIsTrump(L) &&
      mSeatOf(m_trick, 0) == mGetPartner() && unseen(L) > beaten && mDeclarerPossibleLength(L) > 0 &&
      !mPartnerHasNoTrumps(L) && (partnersShort || (m_trick == 0 && mPartnersOpeningLeadIsFromThreeAtMost())))
    return ACE >> (TopSequenceLength(m) - 1);
  const int h2 = Nth(2, m);
  // The king unblocks on partner's queen, but not behind dummy's ace with a card above this hand's
  // second one (A T x over K 9 x x): the king sits over the ace and wins later, and taken now it
  // leaves dummy's ace and ten over partner's jack.
  const bool overDummysAce = (d & ACE) && n >= 3 && (d & ~ACE) > h2;
  if ((m & 0x980) > KING && n <= 4 && partnerWins && win == QUEEN && mNotrump() && m_trick == 0 && !overDummysAce)
    return KING;
  int c = hi;
  // Dummy's jack as its only honour counts as its queen does when the second card is the ten: K T x
  // plays the ten, which is as good as the king if partner holds the queen.
  const bool jackOverTen = (d & 0x1E00) == JACK && h2 == TEN && hi >= KING;
  if (!m_suitLed[L] && !(d & ACE) && (d >= QUEEN || jackOverTen) && h2 != KING && (!(d & KING) || hi == ACE) &&
      m_defenderExcess + outside < 0) {
    if (win >= TEN) {
      // Partner's honour over dummy's small card may lose to a card declarer holds below the second
      // card: when no unseen card is above that card, it takes the trick for sure and the top
      // card stays over dummy's honour.
      const int o = mOvertakeOrWinCheaply();
      const int between = unseen(L) & CUt::mCardsBelow(h2) & CUt::mCardsAbove(win);
      if (o == 0 && partnerWins && between != 0 && (unseen(L) & CUt::mCardsAbove(h2)) == 0)
        return LowestAbove(m, CUt::mHighestCard(between));
      // Partner's jack or queen led denies the card just above it: unseen, it is declarer's and
      // wins a ducked trick. At a suit contract, with three cards or fewer unseen, partner is
      // short: the card above every unseen one takes the trick for the suit back and his ruff.
      // A ten led under dummy's jack denies the first unseen card above dummy's run as well: from
      // K T x partner leads low, from K T the king, and only K T 9 leads the ten.
      const bool partnerLed = mSeatOf(m_trick, 0) == mGetPartner();
      const int top = LowestAbove(m, High(unseen(L)));
      int denied = win << 1;
      if (win == TEN)
        while (denied & d) denied <<= 1;
      const bool tenDenies = win == TEN && denied != JACK && !(unseen(L) & NINE);
      if (o == 0 && partnerWins && partnerLed && (win >= JACK || tenDenies) && win <= QUEEN && (unseen(L) & denied) &&
          !mNotrump() && !mIsTrump(L) && !out(mGetPartner(), m_trump) && unseenLen(L) <= 3 && top != 0)
        return top;
      return o;
    }
    // The second card finesses against the unseen cards above it; at a suit contract with no
    // unseen card below it declarer holds one of those or ruffs, and it can never win the trick.
    // Nor where those cards are two touching honours above dummy's top card: from both of them
    // partner would have led the top one, not his low card, so declarer holds one. The finesse
    // only gives it the trick; the ace drops it when it is bare.
    const int aboveSecond = unseen(L) & CUt::mCardsAbove(h2);
    const bool touchingPairAbove = CUt::mCardsHeld(aboveSecond) == 2 &&
                                   (High(aboveSecond) >> 1) == Low(aboveSecond) && High(d) < Low(aboveSecond);
    const bool finesseCanWin = mNotrump() || ((unseen(L) & CUt::mCardsBelow(h2)) != 0 && !touchingPairAbove);
    c = (hi == ACE && d == QUEEN) ? ACE : (h2 >= TEN && finesseCanWin ? h2 : hi);
  }
  if (out(m_declarer, L)) {
    c = lo;
  } else {
    const int g = CUt::mHighestCard(~(m | d) & CUt::mCardsBelow(c) & FULL_SUIT);
    c = LowestAbove(m, g);
    // At notrump, on the suit's first round, the queen of A Q or the lowest card level with it
    // finesses against the unseen king: it wins if partner holds the king, and if declarer does
    // the ace would only set it up.
    if (c == ACE && (m & QUEEN) && (unseen(L) & KING) && mNotrump() && !m_suitLed[L])
      c = LowestAbove(m, CUt::mHighestCard(~(m | d) & CUt::mCardsBelow(QUEEN) & FULL_SUIT));
  }
  if (partnerWins) {
    // Partner's winner is overtaken when the overtaking card beats declarer's cards too, leaves
    // the rest of the suit top and the run sets the contract: ducking leaves it to an entry that
    // may never come. With declarer out of the suit every unseen card is partner's and he can
    // go on with it himself: the overtake would only spend one of the suit's tricks.
    const int o = mOvertakeOrWinCheaply();
    const bool partnerGoesOn = out(m_declarer, L) && unseen(L) != 0;
    if (o != 0 && o > High(unseen(L)) && m_defenderExcess + n >= 0 && !partnerGoesOn) return o;
    if (out(m_declarer, L)) return 0;
    const int between = CUt::mCardsBelow(c) & ~((win << 1) - 1);
    // At notrump the ace over partner's queen with only the king out between them gains nothing:
    // declarer's king takes a trick either way, and ducked now it leaves the ace and the rest of
    // the suit over his last cards, where the ace would leave the king a stopper; partner's king,
    // and the queen wins.
    if (mNotrump() && c == ACE && n >= 3 && (between & ~d) == KING && (unseen(L) & KING)) return 0;
    return (between & ~d) ? c : 0;
  }
  return c < win ? mOvertakeOrWinCheaply() : c;
}

// ---------------------------------------------------------------------------------------------
// Void in the suit led.

namespace {

// Honour holdings a discarding defender keeps, with the dummy honours that make them useless.
const sLengthHonours kGuardHoldings[7] = {{1, ACE},   {2, 0xC00}, {2, KING}, {2, 0xA00},
                                          {3, QUEEN}, {3, 0x600}, {4, JACK}};
const int kGuardBreakers[7] = {KING, 0x1200, 0x1400, 0x1500, 0x1A00, 0x1900, 0x1D00};
const sLengthHonours kWeakGuardHoldings[6] = {{2, QUEEN}, {3, JACK}, {3, KING}, {3, 0xA00}, {3, 0xC00}, {1, KING}};

bool Matches(const sLengthHonours& e, int holding, int length) {
  return (holding & 0x1E00) == e.honours && length == e.length;
}

}  // namespace

sSuitCard CDefenderPlaySituation::mComputeVoidPlay(std::vector<int>* codes) {
  if (mShouldRuff(codes)) return mChooseRuffCard();
  const int partner = mGetPartner();
  int bestSuit = -1;
  int bestScore = 0;
  for (int s = 0; s < 4; ++s) {
    const int m = mine(s);
    if (m == 0) continue;
    int score = mScoreDiscardSuit(s);
    // At a trump contract the cards of a suit nobody else holds are all alike: each forces a trump
    // of declarer's or dummy's, or wins once their trumps are gone. The lowest of them, though it
    // ranks at the top of the cards left, is thrown as cheaply as a small card.
    const bool alone = !mNotrump() && !mIsTrump(s) && unseenLen(s) == 0 && dummyLen(s) == 0;
    const int height = alone ? 0 : RankNumber(Low(m));
    if (m_aDiscardSignal[partner][s] == SIG_PLAY_PENDING && m >= JACK && m >= (1 << (m_trick + 3)))
      score -= 2 * height + 2;
    else
      score -= height + 1;
    if (bestSuit < 0 || score > bestScore) {
      bestSuit = s;
      bestScore = score;
    }
  }
  if (bestSuit < 0) return sSuitCard{0, 0};
  return sSuitCard{bestSuit, mChooseDiscardCard(bestSuit)};
}

bool CDefenderPlaySituation::mShouldRuff(std::vector<int>*) const {
  if (mNotrump() || myTrumpLen() == 0) return false;
  const int T = m_trump;
  const int L = m_ledSuit;
  const int win = m_winRelative;
  const int k = m_cardsInTrick;
  const bool partnerWins = m_winner == mGetPartner();
  if (m_winSuit == T) return mShouldOverruff();
  if (k < 3 && mIsLho() && dummy(T) == KING && mine(T) == 0x1400 && dummyLen(L) == 0) return false;
  if (unseen(T) == 0 && dummy(T) == 0) {
    bool allWinners = true;
    for (int x = 0; x < 4; ++x)
      if (mine(x) != 0 && Low(mine(x)) < (unseen(x) | dummy(x))) allWinners = false;
    if (allWinners) return true;
  }
  if (k == 3) return !partnerWins;
  if (mIsRho()) {
    // Partner's card beats every unseen card of the suit, but declarer, still to play, may be out
    // of it with only one or two of them out of sight. Where this hand's trumps take no trick
    // anyway, dummy holding as many above them as they are, and each beats every trump out of
    // sight, the ruff costs nothing and keeps the trick whatever declarer holds.
    const bool trumpsDropped =
        CUt::mCardsHeld(dummy(T) & CUt::mCardsAbove(High(mine(T)))) >= myLen(T) && Low(mine(T)) > unseen(T);
    if (partnerWins && unseen(L) < win) return trumpsDropped && unseenLen(L) <= 2 && !out(m_declarer, T);
    if (partnerWins && mDeclarerLetPartnersLowerCardWin()) return false;
    if (k == 1 && !out(m_declarer, L) && mPartnersLedHonourPromisesTheWinner()) return false;
    if (k == 1 && win < unseen(L) && out(m_declarer, L)) return false;
    if ((unseen(T) & (ACE | KING)) && unseenLen(T) >= 2 && (mine(T) & (ACE | KING)) && !(mine(T) & QUEEN) &&
        myLen(T) == 2 && out(m_declarer, L))
      return false;
    return true;
  }
  if (dummyLen(T) > 0 && dummyLen(L) == 0) {
    if (mine(T) == KING) return true;
    // Where only a top trump beats dummy's, it takes its trick whenever it is played: ruffing
    // with it here wins nothing more and spends the trump. So does one guarded by more low
    // trumps than there are trumps left out above it: dummy holds none of those, and the
    // defender keeps a trump to spare after following under each.
    const int over = LowestAbove(mine(T), High(dummy(T)));
    if (over != 0) {
      const int above = CUt::mCardsHeld(unseen(T) & CUt::mCardsAbove(over));
      if (above == 0 || CUt::mCardsHeld(mine(T) & CUt::mCardsBelow(over)) > above) return false;
    }
    return mine(T) >= dummy(T);
  }
  if (partnerWins) {
    if (dummy(L) < win) return false;
    return mine(T) != ACE;
  }
  if (k == 1) {
    const bool ace = mine(T) == ACE;
    if (win > unseen(L)) return true;
    if (dummy(L) >= 0x1C00) return true;
    if (dummy(L) >= 0x1800) return !ace || dummyLen(L) == 2 || unseenLen(L) <= 2;
    if (dummy(L) & ACE) {
      if (dummyLen(L) == 1 || unseenLen(L) <= 1) return true;
      if (unseenLen(L) >= 4) return false;
      return !ace;
    }
    // A ruff with the lowest trump, when it is no trick by itself and every other trump of the
    // defender stays above all those left out, spends nothing: dummy, to play next with the suit
    // led, cannot overruff.
    const int lo = Low(mine(T)), others = unseen(T) | dummy(T);
    if (lo < others && (mine(T) == lo || Low(mine(T) & ~lo) > others)) return true;
    return win >= KING || (win >= QUEEN && !ace);
  }
  return true;
}

// Partner's queen or jack, his first card of the suit led, came from a run when he has played
// another card of it since and still holds one: it promised the card below, which he holds yet.
// Where that card ranks above dummy's card led and above every other card left out, it takes the
// trick unless declarer ruffs, and a ruff in front of declarer would only spend a trump.
bool CDefenderPlaySituation::mPartnersLedHonourPromisesTheWinner() const {
  const int L = m_ledSuit;
  const int partner = mGetPartner();
  if (out(partner, L) || m_winSuit != L || mCardsPlayedBy(partner, L) < 2) return false;
  int t = 0;
  while (t < m_trick && mCardAt(t, 0).m_suit != L) ++t;
  if (t == m_trick || mSeatOf(t, 0) != partner) return false;
  const int led = mCardAt(t, 0).m_mask;
  if (led != QUEEN && led != JACK) return false;
  const int promised = led >> 1;
  const int outside = mCardsOut(L) & ~m_winRank;
  return (outside & promised) != 0 && promised > m_winRank && (outside & CUt::mCardsAbove(promised)) == 0;
}

// Partner's card wins in front of declarer, and every card above it left out ranks above a card
// partner led before in the suit that won its trick while declarer followed below it: declarer
// would have taken that trick with any of them, so partner holds them all and his card takes this
// one too. A ruff would only spend a trump.
bool CDefenderPlaySituation::mDeclarerLetPartnersLowerCardWin() const {
  const int L = m_ledSuit;
  const int partner = mGetPartner();
  const int above = mCardsOut(L) & ~m_winRank & CUt::mCardsAbove(m_winRank);
  for (int t = 0; t < m_trick; ++t) {
    if (mCardAt(t, 0).m_suit != L || mSeatOf(t, 0) != partner || mSeatOf(t + 1, 0) != partner) continue;
    if (mCardAt(t, (m_declarer - mSeatOf(t, 0) + 4) % 4).m_suit != L) continue;
    if ((above & ~CUt::mCardsAbove(mCardAt(t, 0).m_mask)) == 0) return true;
  }
  return false;
}

bool CDefenderPlaySituation::mShouldOverruff() const {
  const int T = m_trump;
  const int win = m_winRelative;
  const int my = mine(T);
  if (m_winner == mGetPartner() || my < win) return false;
  if (my == 0x1200 && win >= QUEEN) {
    if (mIsRho() && dummy(T) >= QUEEN) return false;
    if (mIsLho() && dummy(T) < QUEEN) return false;
  }
  if (myLen(T) == 3 && (my & 0x1F00) == 0x1100 && win >= JACK) {
    if (mIsRho() && (dummy(T) | win) >= 0xE00) return false;
    if (mIsLho() && dummy(T) < JACK) return false;
  }
  return true;
}

sSuitCard CDefenderPlaySituation::mChooseRuffCard() const {
  const int T = m_trump;
  const int L = m_ledSuit;
  const int my = mine(T);
  const int k = m_cardsInTrick;
  if (m_winSuit == T) return sSuitCard{T, LowestAbove(my, m_winRelative)};
  if (k < 3 && mIsLho() && dummyLen(T) > 0 && dummyLen(L) == 0) {
    const int c = my < dummy(T) ? Low(my) : LowestAbove(my, High(dummy(T)));
    return sSuitCard{T, c != 0 ? c : Low(my)};
  }
  if (k < 3 && mIsRho() && (unseen(T) & (ACE | KING)) && unseenLen(T) >= 2 && (my & (ACE | KING)) && myLen(T) == 2 &&
      out(m_declarer, L))
    return sSuitCard{T, High(my)};
  // In front of declarer, dummy out of trumps, two trumps that are no trick by themselves, two or
  // more trumps left out ranking above both, ruff with the higher one: declarer would overruff the
  // low one cheaply, where the higher one makes him spend a trump that may be a trick for partner.
  // Not while dummy holds trumps: the higher one may yet be the trump that stops declarer's and
  // dummy's small ones.
  if (k < 3 && mIsRho() && myLen(T) == 2 && dummyLen(T) == 0 && CUt::mCardsHeld(unseen(T) & CUt::mCardsAbove(High(my))) >= 2)
    return sSuitCard{T, High(my)};
  return sSuitCard{T, Low(my)};
}

int CDefenderPlaySituation::mScoreDiscardSuit(const int& s) const {
  const int m = mine(s), n = myLen(s);
  const int L = m_ledSuit;
  const int win = m_winRelative;
  const int k = m_cardsInTrick;
  const int partner = mGetPartner();
  if (mIsTrump(s)) return 16;
  // Partner's queen or jack led promises the card below it; when that card is the defender's
  // own, the lead came from a short suit and asks for nothing.
  const int card = m_aSignalCard[partner][s];
  const bool shortLead = (signal(s) == SIG_QUEEN_LEAD || signal(s) == SIG_JACK_LEAD) &&
                         (m_myHand->m_holdings[s] & (card >> 1)) != 0;
  const bool asked = signal(s) > SIG_NONE && !shortLead;
  if (m_trick == 11) {
    if (dummyLen(s) == 0 && unseenLen(s) == 0) return 160;
    const bool noRuffInDummy = mNotrump() || dummyTrumpLen() == 0;
    if (k == 1 && noRuffInDummy && dummyLen(L) == 0 && unseenLen(s) == 0) return 160;
    if (k == 2) {
      if (mNotrump() && win == ACE && m_winner == partner && out(partner, s)) return 160;
      if (noRuffInDummy && dummyLen(L) == 0 && unseenLen(s) == 0) return 160;
    }
    if (k == 3) {
      if (m != ACE) return 160;
      if (m_winner == m_dummy && dummyLen(s) == 0) return 160;
      if (m_winner == m_declarer) {
        if (unseenLen(s) == 0) return 160;
        if (!out(partner, s)) return 152;
      }
    }
  }
  if (signal(s) >= SIG_JACK_LEAD && n == 1 && mNotrump()) {
    if (dummyLen(s) == 0 && mDeclarerPossibleLength(s) == 0) return 88;
    if (m == ACE) return 48;
    if (out(partner, s) || unseenLen(s) == 0) return 144;
    if (m == KING) return 80;
    return 88;
  }
  // The last card of partner's fourth-best opening lead at notrump, where dummy has none left and
  // the lead's count leaves every unseen card with partner: it is the way to partner's winners.
  if (n == 1 && mNotrump() && s == m_openingLeadSuit && mSeatOf(0, 0) == partner && dummyLen(s) == 0 &&
      unseenLen(s) > 0) {
    if (mPartnersOpeningLeadIsFourthBest() && 4 - mCardsPlayedBy(partner, s) >= unseenLen(s)) return 48;
    // So is it where the auction showed partner three cards or more still to come, more of the
    // unseen cards than declarer can hold: the suit runs once declarer's are gone.
    const int left = shown(partner, s);
    if (left >= 3 && left > unseenLen(s) - left) return 48;
  }
  if (n > dummyLen(s) && n > mDeclarerPossibleLength(s)) {
    // At a trump contract the top card of a suit declarer has none of makes him ruff, or takes a
    // trick once his trumps are gone, and each card below it forces him again: the suit is kept
    // like a guard, not thrown as length nobody needs.
    // A guard of a suit declarer still holds comes first: it stops his long cards, where this
    // suit only forces him once a card.
    // Where dummy, void too, holds trumps, the suit forces only dummy's trumps and takes a trick
    // only once both hands have none: it is length nobody needs.
    const bool dummyRuffs = dummyLen(s) == 0 && dummyTrumpLen() > 0;
    // Only the cards above dummy's best force declarer each time; the rest follow dummy's cards
    // and stop their length. Against three cards or more in dummy, two small cards or more past
    // both needs force nothing until the fourth round, dummy's cards winning them: one goes like
    // length nobody needs.
    const int forcing = CUt::mCardsHeld(m & CUt::mCardsAbove(High(dummy(s))));
    const bool spare = dummyLen(s) >= 3 && n > std::max(dummyLen(s), forcing) + 1;
    if (!mNotrump() && (m & ACE) && mDeclarerPossibleLength(s) == 0 && !dummyRuffs && !spare) return 56;
    // At notrump the cards of a suit nobody else holds are a trick each once the defender is in:
    // they are kept like a weak guard, not thrown as length nobody needs, but after a guard,
    // which may be the way in to them.
    if (mNotrump() && dummyLen(s) == 0 && unseenLen(s) == 0) return 80;
    const bool cashing = mNotrump() && (m & ACE) && TopSequenceLength(m) >= dummyLen(s) &&
                         TopSequenceLength(m) >= mDeclarerPossibleLength(s);
    return cashing ? 96 : 104;
  }
  // At notrump cards that are all at the top of the suit are a trick each whoever leads it, and
  // so are the ace and cards above all of dummy's when one card alone is out, the ace dropping
  // it: they are kept like length against dummy's suit, not given up for it, and the height of
  // the card thrown keeps them last.
  const bool aceDropsTheLastCard = unseenLen(s) == 1 && dummy(s) < Low(m);
  if (mNotrump() && (m & ACE) && (TopSequenceLength(m) == n || aceDropsTheLastCard)) return 32;
  // So are they at a trump contract in a suit the auction shows declarer still holds, where dummy
  // follows or has no trumps: nobody ruffs them and declarer must follow under them.
  if (!mNotrump() && (m & ACE) && TopSequenceLength(m) == n && shown(m_declarer, s) > 0 &&
      (dummyLen(s) > 0 || dummyTrumpLen() == 0))
    return 32;
  // So too where declarer has not shown out and dummy holds the next card below them, with as
  // many cards as they are: A K over dummy's Q J 7. One of them thrown lets dummy's card take the
  // round it would have taken.
  if (!mNotrump() && (m & ACE) && TopSequenceLength(m) == n && !out(m_declarer, s) && dummyLen(s) >= n &&
      (dummy(s) & (Low(m) >> 1)) != 0)
    return 32;
  // As many cards as dummy's long suit headed by the ace, two of them above dummy's lowest: kept,
  // the last card stops dummy's last; one thrown lets dummy's long card run. They are kept before
  // any honour guard, which may take no trick. Not where every card out ranks above the top one:
  // declarer with three of them runs the suit anyway, partner with four stops it himself, and
  // the length guards only against the one split between.
  if (n >= 4 && n == dummyLen(s) && (dummy(s) & ACE) && Nth(2, m) > Low(dummy(s)) && High(m) > Low(unseen(s)))
    return 32;
  // Queen, jack and two small cards against dummy's longer suit or declarer's shown one guard it
  // like the jack and three small ones: after the ace and king the queen and jack take the next
  // two rounds, and a small card thrown lets one of them fall on the second.
  const bool queenJackFour =
      n == 4 && (m & 0x1E00) == (QUEEN | JACK) && (dummyLen(s) > n || shown(m_declarer, s) >= n);
  for (int i = 0; i < 7; ++i) {
    if (!Matches(kGuardHoldings[i], m, n) && !(i == 6 && queenJackFour)) continue;
    if (n == CUt::mCardsHeld(kGuardHoldings[i].honours) || !asked || Has(dummy(s), kGuardBreakers[i])) {
      // Against dummy's suit headed by the two top cards and as long as the guard, the guard is
      // all that stops dummy's small cards: it is kept before a guard in a suit dummy cannot run.
      const bool stopsDummy =
          dummyLen(s) >= n && Has(dummy(s), ACE | KING) && !Has(dummy(s), kGuardBreakers[i]);
      // At notrump, two or more cards longer, dummy's suit runs two tricks or more past a guard
      // given up: the guard is kept before a sure trick too, which is one trick only.
      if (stopsDummy && mNotrump() && dummyLen(s) >= n + 2) return 24;
      // So too at notrump the king and queen alone under the ace out of sight, where declarer may
      // hold more cards of the suit than they are: they take a trick once the ace has gone and
      // stop his long cards while both stay. One thrown, the ace drops the other and his whole
      // suit runs, where the lowest of the top cards of another suit is one trick only.
      if (mNotrump() && n == 2 && (m & 0x1E00) == (KING | QUEEN) && (unseen(s) & ACE) && mDeclarerPossibleLength(s) > n)
        return 24;
      // At notrump declarer keeps the suits he means to run: one he has thrown a card of holds no
      // long cards of his, and where dummy is shorter than the guard it stops nobody's length. It
      // goes before a guard of a suit declarer has kept.
      if (!stopsDummy && mNotrump() && dummyLen(s) < n && mDeclarerHasDiscarded(s)) return 64;
      return stopsDummy ? 40 : 48;
    }
    break;
  }
  // King, jack and ten take the third round whoever holds the ace and queen, where king, jack and a
  // small card fall to two finesses: they are a guard like queen, jack and one small card, and the
  // ten is no spare card.
  if (n == 3 && (m & 0x1F00) == (KING | JACK | TEN) && !asked) return 48;
  // In front of dummy a guard that dummy's finesse breaks is whole again with one small card
  // more: the finesse takes one round, the top cards the next, and the honour the round after.
  // So king and two small against dummy's ace and queen, queen and three small against his ace,
  // king and jack. Not king and queen, which dummy's ace and jack never catch together, nor king
  // and jack, which ace, queen and ten catch by two finesses.
  if (mIsLho() && !asked) {
    for (const int i : {2, 4, 5, 6}) {
      const sLengthHonours& e = kGuardHoldings[i];
      if (n == e.length + 1 && (m & 0x1E00) == e.honours && Has(dummy(s), kGuardBreakers[i])) return 48;
    }
  }
  // The ace with one small card against dummy's long suit holds it up once, so that the suit
  // dies with dummy's entries; the bare ace would let declarer knock it out at once. At notrump
  // the ace with two small cards against a suit two cards longer holds it up twice: one thrown
  // leaves a single hold-up, and partner may be out of the suit by the third round.
  if ((m & ACE) && (n == 2 || (n == 3 && mNotrump())) && dummyLen(s) >= n + 2) return 48;
  // At notrump the small card beside the ace of the suit the defence led first is the way to
  // partner's cards of it after the ace has won: thrown, the ace wins its trick alone and leaves
  // partner's cards cut off. Only where the next card out is not dummy's, so that partner may
  // hold the winners; and before an honour guard, which takes one trick at most.
  if (mNotrump() && (m & ACE) && n == 2 && s == m_openingLeadSuit && !out(partner, s) && High(unseen(s)) > dummy(s))
    return 40;
  // Behind declarer, as many cards as he has shown in the suit headed by the ace stop his last
  // one; one thrown lets it take a trick.
  if (n >= 4 && n == shown(m_declarer, s) && (m & ACE) && mIsLho()) return 48;
  // The ace and queen behind dummy's king take two tricks whoever leads the suit; either one
  // thrown leaves one.
  if (m == 0x1400 && (dummy(s) & KING) && mIsRho()) return 48;
  // So do they behind declarer while the king is out: when he holds it, it falls to the ace or
  // is caught by the queen.
  if (m == 0x1400 && (unseen(s) & KING) && mIsLho()) return 48;
  if (n == 1 && !(m & ACE) && (out(partner, s) || unseenLen(s) == 0)) return 144;
  // Where dummy holds as many cards above every other card of the suit as the defender holds,
  // his cards there take no trick whoever leads it, an honour among them guarding nothing: they
  // go before cards that still may.
  // So are they at a trump contract in a suit dummy, void there, ruffs while declarer has shown
  // none of it: they only force dummy's trumps, and no long card of declarer's needs stopping.
  const bool ruffedByDummy = !mNotrump() && dummyLen(s) == 0 && dummyTrumpLen() > 0 && shown(m_declarer, s) == 0;
  const bool idle = CUt::mCardsHeld(dummy(s) & CUt::mCardsAbove(High(m | unseen(s)))) >= n || ruffedByDummy;
  if (!idle) {
    for (const sLengthHonours& e : kWeakGuardHoldings) {
      if (!Matches(e, m, n)) continue;
      // In the suit declarer has shown four cards of or more the weak guard may be all that
      // stops his long cards: it is kept before a weak guard elsewhere.
      if (n == CUt::mCardsHeld(e.honours) || !asked) {
        if (shown(m_declarer, s) >= 4) return 64;
        // So is one at a trump contract behind dummy's suit of as many cards, three or more,
        // whose lowest card beats dummy's lowest: the defender follows to each of dummy's rounds
        // over it, and the last one stops dummy's last card, which a card thrown lets take a trick.
        if (!mNotrump() && n >= 3 && mIsRho() && dummyLen(s) == n && Low(m) > Low(dummy(s))) return 64;
        return 80;
      }
      break;
    }
    if (n == 5 && dummyLen(s) >= 5 && (m & 0x1E00) == 0) return 64;
    // At notrump the queen with three small cards in the suit declarer has shown five cards of or
    // more is kept like a weak guard: his ace and king leave the queen to take the third round,
    // and the last card follows to the fourth, where it may beat his next long card. One thrown,
    // nothing is left for the fourth round and the rest of his suit runs.
    if (mNotrump() && n == 4 && (m & 0x1E00) == QUEEN && shown(m_declarer, s) >= 5) return 64;
    // At notrump four cards or more against dummy's longer suit, the top one above the card dummy
    // has left once the defender has followed to all the other rounds, take that round: the
    // suit stops there. One thrown, dummy's last cards all run.
    if (mNotrump() && n >= 4 && dummyLen(s) > n && High(m) > Nth(n, dummy(s))) return 64;
  }
  if (mNotrump()) return idle ? 112 : 104;
  if (myTrumpLen() == 0) return idle ? 104 : 96;
  return (idle ? 128 : 120) - n;
}

bool CDefenderPlaySituation::mDeclarerHasDiscarded(int s) const {
  for (int k = 0; k <= m_trick && k < 13; ++k) {
    const int pos = mPositionOf(k, m_declarer);
    if (k == m_trick && pos >= m_cardsInTrick) break;
    const sCard& dc = mCardAt(k, pos);
    if (dc.m_suit == s && mCardAt(k, 0).m_suit != s) return true;
  }
  return false;
}

int CDefenderPlaySituation::mChooseDiscardCard(const int& s) const {
  const int m = mine(s), n = myLen(s);
  const int lo = Low(m);
  bool first = true;
  for (int x = 0; x < 4; ++x)
    if (out(mGetMe(), x)) first = false;
  // In a suit declarer has shown four cards of, partner is asked for nothing and the spot card
  // may be a trick against that length: the first discard there is the lowest card too.
  if (first && n >= 3 && (m > KING || (m > QUEEN && n >= 4)) && shown(m_declarer, s) < 4) {
    int c = HighestBelow(m, NINE);
    if (c == lo && (m & (TEN | NINE))) c = HighestBelow(m, JACK);
    if (c == 0) c = lo;
    if (Nth(4, m) > c) c = Nth(4, m);
    return c;
  }
  return lo;
}
