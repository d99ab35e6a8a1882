// The declaring side following to a trick another seat led: second, third and fourth hand, and
// the void hand's ruff or discard.

#include <algorithm>

#include "core/Ut.h"
#include "play/CardFunctions.h"
#include "play/DeclarerPlaySituation.h"

namespace {

int Low(int h) { return CUt::mLowestCard(h); }
int High(int h) { return CUt::mHighestCard(h & FULL_SUIT); }
int Above(int card) { return FULL_SUIT & ~((card << 1) - 1); }  // every rank above the card
// The lowest card of h above c; 0 when none.
int LowestAbove(int h, int c) { return Low(h & Above(c)); }
// The lowest card of h from c upward.
int LowestFrom(int h, int c) { return Low(h & (Above(c) | c)); }

// Third hand at notrump after second hand played low to the partner's lead: own's highest card
// below the one defenders' card x that beats it, when own's top card is the side's only card above
// x and the defenders hold at least one card besides x. Finessing it costs nothing against the
// top card first when x, guarded, sits in fourth hand, and the partner holds every card between;
// it gains whenever x sits in second hand, against the top card's one gain of x bare in fourth
// hand. 0 when the holdings do not fit.
int FinesseBelowOneCard(int own, int pard, int opp, int oppCount, int w) {
  const int hi = High(own), x = High(opp);
  if (oppCount < 2 || x == 0 || x > hi || ((own | pard) & Above(x)) != hi) return 0;
  const int f = High(own & (x - 1));
  if (f < w) return 0;
  return (opp & Above(f)) == x ? f : 0;
}

// Third hand at notrump to the partner's low lead: the side holds every card above the defenders'
// top card x, two or more of them, own's top card among them, and own holds a card below x that
// beats the trick's card, with no other defenders' card between and no card of the partner's
// between that could take the finesse the other way. Finessing it wins when x sits in second hand,
// while the side's cards above x drop it only from a short holding: the finesse is the better odds
// from five cards out against two top cards (from seven against three), counting the second hand's
// card.
bool FinessesAgainstOneCard(int own, int pard, int opp, int oppCount, int w) {
  const int x = High(opp);
  if (x == 0 || x > High(own) || ((own | pard) & Above(x)) != Above(x)) return false;
  const int f = High(own & (x - 1));
  const int top = CUt::mCardsHeld(Above(x));
  if (top < 2 || f < w || (opp & Above(f)) != x || High(pard & (x - 1)) > f) return false;
  return oppCount + 1 >= 2 * top + 1;
}

// Third hand at notrump to the partner's low lead toward the long holding `own`: its unbroken top
// cards draw the defenders' cards (the second hand's and `oppCount` more) only when they split
// evenly, or not even then, but draw them after one round is ducked, with long cards left over;
// the partner holds another card of the suit to lead again. From an even number of cards out the
// even split is the less likely one: A K opposite four out drop them only when they split 2-2, and
// the duck that gives up that overtrick keeps the long cards against 3-1.
bool DucksForTheLongCards(int own, int pard, int opp, int oppCount, int w) {
  const int run = TopSequenceLength(own);
  const int ownCount = CUt::mCardsHeld(own);
  return High(own) > High(opp) && run >= 2 && (oppCount + 1) / 2 >= run && oppCount <= 2 * run &&
         ownCount - 1 - run >= 1 && pard != 0 && opp > w && High(pard) < High(opp) && Low(own) < w;
}

// Third hand at notrump after the second hand showed out: the fourth hand holds every defenders'
// card, and their top card x, below own's top card, has more guards than the side holds cards
// above it, so it cannot fall now. Own's top card captures nothing and leaves x over own's next
// card; own's highest card below x, with no defenders' card between, forces x out or wins, and the
// top card stays for a later round, the way back to own's long cards once x has gone, for the
// partner's card of the suit kept to lead to it; the caller knows own has no way in outside the
// suit. Own needs a long card past the fourth hand's. 0 when the holdings do not fit.
int ForcesTheFourthHandsTopCard(int own, int pard, int opp, int oppCount, int w) {
  const int x = High(opp);
  if (x == 0 || pard == 0 || x > High(own) || CUt::mCardsHeld((own | pard) & Above(x)) >= oppCount) return 0;
  const int f = High(own & (x - 1));
  if (f < w || (opp & Above(f) & (x - 1)) != 0) return 0;
  return CUt::mCardsHeld(own) > oppCount ? f : 0;
}

// Whether `f` holds at an earlier trick where the seat `seat` played third to its partner's lead of
// the suit, dummy second and all three following suit. `f` is given the three cards, declarer's
// cards of the suit that the seat could not see then (`hidden` now and those played from that
// trick on) and dummy's cards of the suit after that trick (`dummyNow` and those played since).
template <class F>
bool AnyThirdHandTrick(const CPlaySituation& q, int seat, int suit, int dummy, int hidden, int dummyNow, F f) {
  for (int t = 0; t < q.m_trick; ++t) {
    if (q.mSeatOf(t, 2) != seat || q.mSeatOf(t, 1) != dummy || q.mCardAt(t, 0).m_suit != suit ||
        q.mCardAt(t, 1).m_suit != suit || q.mCardAt(t, 2).m_suit != suit)
      continue;
    int concealed = hidden, dummys = dummyNow;
    for (int u = t; u <= q.m_trick; ++u)
      for (int p = 0; p < (u < q.m_trick ? 4 : q.m_cardsInTrick); ++p) {
        if (q.mCardAt(u, p).m_suit != suit) continue;
        if (q.mSeatOf(u, p) == (dummy + 2) % 4) concealed |= q.mCardAt(u, p).m_mask;
        if (u > t && q.mSeatOf(u, p) == dummy) dummys |= q.mCardAt(u, p).m_mask;
      }
    if (f(q.mCardAt(t, 0).m_mask, q.mCardAt(t, 1).m_mask, q.mCardAt(t, 2).m_mask, concealed, dummys)) return true;
  }
  return false;
}

// The seat `seat`, third to its partner's lead of the suit at an earlier trick, played a card below
// the real card `real` while a lower card of dummy, second to play, was winning: third hand high, it
// holds no card from `real` upward, when a card of declarer's (`hidden` now), which it cannot see,
// lay between, so that its card was no equal of `real`.
bool ThirdHandDeniedTheCard(const CPlaySituation& q, int seat, int suit, int real, int dummy, int hidden) {
  return AnyThirdHandTrick(q, seat, suit, dummy, hidden, 0, [&](int lead, int second, int third, int concealed, int) {
    return second >= lead && second <= real && third <= real && (concealed & Above(third) & (real - 1)) != 0;
  });
}

// The seat `seat`, third to its partner's lead of the suit at an earlier trick, beat the lead and
// dummy's lower card with a card below the real card `real`: third hand high, it holds no card
// from `real` upward, when a card of declarer's (`hidden` now), which it cannot see, lay between,
// and dummy held none there to finesse against.
bool ThirdHandHighDeniedTheCard(const CPlaySituation& q, int seat, int suit, int real, int dummy, int dummyNow,
                                int hidden) {
  return AnyThirdHandTrick(q, seat, suit, dummy, hidden, dummyNow,
                           [&](int lead, int second, int third, int concealed, int dummys) {
                             const int between = Above(third) & (real - 1);
                             return second <= lead && third >= lead && third <= real && (concealed & between) != 0 &&
                                    (dummys & between) == 0;
                           });
}

// The seat `seat` led the suit at an earlier trick with an honour just above the real card `real`:
// an honour led from the top of a sequence promises the card below it, which lies with the leader.
bool LedTheHonourAbove(const CPlaySituation& q, int seat, int suit, int real) {
  const int honour = real << 1;
  if (real == 0 || honour < TEN || honour > ACE) return false;
  for (int t = 0; t < q.m_trick; ++t)
    if (q.mSeatOf(t, 0) == seat && q.mCardAt(t, 0).m_suit == suit && q.mCardAt(t, 0).m_mask == honour) return true;
  return false;
}

// Cap on the discard look-ahead: each level copies and replans the situation.
constexpr int kDiscardLookAheadDepth = 3;
thread_local int g_discardDepth = 0;

// The position in the finished trick `t` of the card that won it.
int WinningPosition(const CPlaySituation& q, int t) {
  int w = 0;
  for (int p = 1; p < 4; ++p) {
    const sCard c = q.mCardAt(t, p), top = q.mCardAt(t, w);
    if ((c.m_suit == top.m_suit && c.m_mask > top.m_mask) || (c.m_suit != top.m_suit && c.m_suit == q.m_trump)) w = p;
  }
  return w;
}

}  // namespace

// The seat `lho` followed to an earlier trick of the suit after a card of the declaring side below
// the real card `real`, and that card won: a defender in fourth hand takes such a trick, so the
// seat holds no card from `real` upward.
bool LhoLetALowerCardWin(const CPlaySituation& q, int lho, int suit, int real) {
  for (int t = 0; t < q.m_trick; ++t) {
    if (q.mCardAt(t, 0).m_suit != suit) continue;
    const int w = WinningPosition(q, t);
    const int winner = q.mSeatOf(t, w);
    if (winner == lho || winner == (lho + 2) % 4 || q.mCardAt(t, w).m_suit != suit || q.mCardAt(t, w).m_mask > real)
      continue;
    for (int p = w + 1; p < 4; ++p)
      if (q.mSeatOf(t, p) == lho && q.mCardAt(t, p).m_suit == suit) return true;
  }
  return false;
}

// The seat `seat` followed to an earlier round of the suit, led and won by the declaring side, with
// a queen or higher card under the winning card already played, while the card just below it was
// in the side's hands (`side`: both hands as dealt) and had not gone: a defender drops such a card
// under a winner only when it is bare or he holds its equal, and it had none, so the seat held no
// other card.
bool DroppedABareHonour(const CPlaySituation& q, int seat, int suit, int side) {
  for (int t = 0; t < q.m_trick; ++t) {
    const int leader = q.mSeatOf(t, 0);
    if (q.mCardAt(t, 0).m_suit != suit || leader == seat || leader == (seat + 2) % 4) continue;
    const int w = WinningPosition(q, t);
    const int winner = q.mSeatOf(t, w);
    const int at = q.mPositionOf(t, seat);
    const sCard dropped = q.mCardAt(t, at);
    // The winning card came before the seat's: a card played to cover or beat the side's is no drop.
    if (winner == seat || winner == (seat + 2) % 4 || w > at || q.mCardAt(t, w).m_suit != suit ||
        dropped.m_suit != suit || dropped.m_mask < QUEEN)
      continue;
    const int below = dropped.m_mask >> 1;
    bool gone = false;
    for (int u = 0; u <= t; ++u)
      for (int p = 0; p < (u < t ? 4 : at); ++p)
        if (q.mCardAt(u, p).m_suit == suit && q.mCardAt(u, p).m_mask == below) gone = true;
    if ((side & below) && !gone) return true;
  }
  return false;
}

sSuitCard CDeclarerPlaySituation::mChooseFollowCard(TPlayMarks& marks, std::vector<int>* codes) {
  const int s = m_ledSuit;
  const int own = A(s);
  if (own == 0) return mChooseVoidCard(marks, codes);
  if (a(s) == 1) return sSuitCard{s, own};
  if (own < m_winRelative || m_winSuit != s) return sSuitCard{s, Low(own)};
  int card;
  switch (m_cardsInTrick) {
    case 1:
      card = mSecondHandCard();
      break;
    case 2:
      card = mThirdHandCard(marks);
      break;
    default:
      card = mFourthHandCard();
      break;
  }
  return sSuitCard{s, card};
}

int CDeclarerPlaySituation::mWinCheaply() const {
  const int s = m_ledSuit;
  const int own = A(s);
  const int w = m_winRelative;
  const int cheap = LowestAbove(own, w);
  if (m_winner == mGetPartner()) {
    if (((own | w) & 0x1600) == 0x1600 && m_entriesToOwn == P(s).entriesToOwn && (own & ACE) &&
        (own & 0x1700) >= 0x1500 && b(s) == 0)
      return cheap;
    if (b(s) == 0 && mOvertakesAsEqual(cheap)) return cheap;
    return Low(own);
  }
  return own > w ? cheap : Low(own);
}

bool CDeclarerPlaySituation::mOvertakesAsEqual(int c) const {
  const int s = m_ledSuit;
  const int own = A(s), opp = O(s);
  // The lead is worth keeping in the hand only when it outlasts the defenders in the suit: facing
  // their length, the card overtaken away is a stopper, not a spare card of a suit being run.
  if (c == 0 || a(s) < 4 || a(s) <= o(s) || (opp & (c - 1) & Above(m_winRelative)) != 0) return false;
  return CUt::mCardsHeld(opp & Above(c)) > CUt::mCardsHeld(own & Above(c));
}

bool CDeclarerPlaySituation::mIsInSequenceWithPartner(int c) const {
  const int s = m_ledSuit;
  const int pard = B(s);
  const int own = A(s);
  if (pard == 0) return false;
  if (Low(pard) > c) return true;
  const int aboveC = pard & Above(c);
  if (aboveC) {
    const int l = Low(aboveC);
    const int between = (l - 1) & ~(c - 1);  // c up to, not including, l
    if ((own & between) == between) return true;
  }
  const int belowC = pard & (c - 1);
  if (belowC) {
    const int h = High(belowC);
    const int between = (c - 1) & ~((h << 1) - 1);  // strictly between h and c
    if ((own & between) == between) return true;
  }
  return false;
}

bool CDeclarerPlaySituation::mHoldUpAce() const {
  const int s = m_ledSuit;
  const sSuitPlayPlan& p = P(s);
  const int own = A(s);
  const int w = m_winRelative;
  const int hi2 = CUt::mNthHighestCard(2, own);
  const int total = a(s) + b(s);
  // The side holds up no more rounds than seven less its cards of the suit as dealt: with six, one
  // round leaves the defender short in the suit none to return after the ace when it splits five
  // and two, and a second round only hands the defenders a tempo. Ducking a king led into the ace
  // and jack is no hold-up: it keeps the tenace over the defenders' queen.
  const int roundsHeldUp = mTimesLed(s);
  const int dealt =
      CUt::mCardsHeld(m_myDealtHand->m_holdings[s]) + CUt::mCardsHeld(m_otherDealtHand->m_holdings[s]);
  const bool tenaceOverTheQueen = w == KING && (own & JACK) && (O(s) & QUEEN);
  if (roundsHeldUp + dealt >= 7 && !tenaceOverTheQueen) return false;
  // A defender's first lead of the suit with its lowest card the side cannot see comes from four
  // cards at most, so the other defender holds as many or more: after the rounds held up both
  // still hold the suit, and ducking only hands them tricks. A duck that keeps the tenace is no
  // hold-up.
  for (int t = 0; t <= m_trick && t < 2 && !tenaceOverTheQueen; ++t) {
    const sCard led = mCardAt(t, 0);
    if (led.m_suit != s) continue;
    const int seen = m_myDealtHand->m_holdings[s] | m_otherDealtHand->m_holdings[s];
    const int leader = mSeatOf(t, 0);
    if ((leader == mGetLho() || leader == mGetRho()) && ((led.m_mask - 1) & ~seen) == 0) return false;
    break;
  }
  // Five cards with the ace and the jack need no hold-up while the jack guards the suit, beside the
  // ace or with cards of its own; the partner's jack alone falls under the king and stops nothing.
  // The partner's jack counts five as the trick began too: J 9 3 opposite A 4 guards it once the
  // nine has gone. Not the hand's own jack: ducking the king into the ace and jack keeps them both.
  const bool jackGuards = p.combinedTop >= 0x1200 && ((own & JACK) || b(s) >= 2);
  const int partnersCard = m_cardsInTrick == 3 && mCardAt(m_trick, 1).m_suit == s ? 1 : 0;
  const bool fiveCards = total == 5 || (total + partnersCard == 5 && !(own & JACK));
  return m_trick < 2 && (m_returnSuit == 4 || m_returnSuit == s) && m_trump == NOTRUMP && (own & ACE) && hi2 < w &&
         !m_ownFlags[HF_NO_RISK] && p.combinedTop < 0x1300 && total <= 6 && !(fiveCards && jackGuards) &&
         p.longerDefenderLength != p.outstandingLength && m_expectedUndertricks < 0 &&
         !(w == QUEEN && a(s) >= 3 && (own & ACE) && (own & JACK));
}

bool CDeclarerPlaySituation::mAceMarkedWithLho(int suit) const {
  if ((m_myDealtHand->m_holdings[suit] | m_otherDealtHand->m_holdings[suit]) & ACE) return false;
  for (int t = 0; t <= m_trick && t < 13; ++t) {
    const int cards = t < m_trick ? 4 : m_cardsInTrick;
    for (int p = 0; p < cards; ++p)
      if (mCardAt(t, p).m_suit == suit && mCardAt(t, p).m_mask == ACE) return false;
  }
  // At trick one the right-hand opponent, third to the partner's lead of the suit, beat the cards
  // before it with one that dummy holds nothing above to finesse against: third hand high, it
  // holds no card above it but its equals, and a card of declarer's between it and the king, unseen
  // by that defender, breaks the run of equals. The ace lies with the leader. Not the king alone
  // between: from the ace and queen third hand plays the queen, for the king it cannot see takes a
  // trick either way.
  if (m_trick > 0 && mSeatOf(0, 2) == mGetRho() && mCardAt(0, 0).m_suit == suit && mCardAt(0, 2).m_suit == suit) {
    const int third = mCardAt(0, 2).m_mask;
    const sHand* dummyHand = mGetMe() == m_dummy ? m_myDealtHand : m_otherDealtHand;
    const sHand* declarerHand = mGetMe() == m_dummy ? m_otherDealtHand : m_myDealtHand;
    int unseen = declarerHand->m_holdings[suit];
    bool high = third > mCardAt(0, 0).m_mask;
    if (mCardAt(0, 1).m_suit == suit) {
      high = high && third > mCardAt(0, 1).m_mask;
      unseen &= ~mCardAt(0, 1).m_mask;
    }
    if (high && (dummyHand->m_holdings[suit] & Above(third)) == 0 && (unseen & Above(third) & (KING - 1)) != 0)
      return true;
  }
  // So too when the right-hand opponent played under the partner's card, winning at trick one,
  // and the declaring side holds every card between that card and the ace: holding the ace, third
  // hand would have taken the trick with it.
  if (m_trick > 0 && mSeatOf(0, 2) == mGetRho() && mCardAt(0, 0).m_suit == suit && mCardAt(0, 1).m_suit == suit &&
      mCardAt(0, 2).m_suit == suit) {
    const int second = mCardAt(0, 1).m_mask;
    const int side = m_myDealtHand->m_holdings[suit] | m_otherDealtHand->m_holdings[suit];
    if (second > mCardAt(0, 0).m_mask && mCardAt(0, 2).m_mask < second && (Above(second) & (ACE - 1) & ~side) == 0)
      return true;
  }
  if (m_shownHands == nullptr) return false;
  const CMeaning& lho = (*m_shownHands)[mGetLho()];
  const CMeaning& rho = (*m_shownHands)[mGetRho()];
  // The points the right-hand opponent can hold: what the auction allows it and what the
  // left-hand opponent's shown minimum leaves of the points the declaring side lacks.
  const int missing = 40 - m_myDealtHand->mHCP() - m_otherDealtHand->mHCP();
  const int rhoPossible = std::min(rho.m_HCP.max, missing - lho.m_HCP.min);
  if (rhoPossible < 4) return true;
  // An opponent who bid the suit, whose partner showed too little to hold an ace beside it.
  return lho.m_Length[suit].min >= 4 && rhoPossible < 6;
}

bool CDeclarerPlaySituation::mLhoHoldsTheSuit(int suit) const {
  if (m_shownHands == nullptr) return false;
  const int lho = mGetLho();
  const int left = (*m_shownHands)[lho].m_Length[suit].min - mCardsPlayedBy(lho, suit);
  return left >= 2 && left >= o(suit) - 1;
}

bool CDeclarerPlaySituation::mLeaderMayBeShort() const {
  if (m_trick == 0) return true;
  const int leader = mSeatOf(m_trick, 0);
  const sCard led = mCardAt(m_trick, 0);
  for (int t = 0; t < m_trick; ++t)
    for (int p = 0; p < 4; ++p)
      if (mSeatOf(t, p) == leader && mCardAt(t, p).m_suit == led.m_suit && mCardAt(t, p).m_mask > led.m_mask)
        return true;
  return false;
}

// At notrump: the tricks won and the side's winners from the top make the contract, while the
// defenders, given the lead, may hold winners enough to set it (their cards above the side's top
// card in the other suits, every card of a suit the side is out of, the long hand's cards beyond
// the side's longer holding).
bool CDeclarerPlaySituation::mContractSureWithoutFinesse() const {
  if (mSuitContract()) return false;
  int sure = m_declarerTricks, theirs = m_defenderTricks + 1;
  for (int t = 0; t < 4; ++t) {
    const int side = A(t) | B(t);
    const int run = (side & ACE) ? TopSequenceLength(side) : 0;
    const int longer = std::max(a(t), b(t));
    sure += run >= CUt::mCardsHeld(O(t)) ? longer : std::min(run, longer);
    if (t == m_ledSuit) continue;
    // The long hand of a suit also takes its cards beyond the side's longer holding once the
    // side's cards there are spent: a bare queen against eight cards out stops one round at most.
    const int above = CUt::mCardsHeld(side ? O(t) & Above(High(side)) : O(t));
    theirs += std::max(above, P(t).longerDefenderLength / 2 - longer);
  }
  return sure >= m_level + 6 && theirs >= 8 - m_level;
}

int CDeclarerPlaySituation::mCardUnderTheKing(int low) const {
  const int s = m_ledSuit;
  const int own = A(s), pard = B(s), opp = O(s);
  if (m_trump != NOTRUMP || !(own & ACE) || !(opp & KING) || !((own | pard) & QUEEN)) return 0;
  // The king won by the opening leader hands the lead to the hand with the defenders' long suit.
  if (mSeatOf(0, 0) == mGetLho()) return 0;
  if (mLeaderSwitchedIntoTheTenace()) return 0;
  // With the partner out of the suit and no sure way into the hand elsewhere, the king won by the
  // third hand takes the lead away from the ace and the hand's other winners, which wait there for
  // a lead the defenders need not give: the ace takes the trick and keeps the lead.
  if (pard == 0 && mNoWayBackOutside(s)) return 0;
  // Otherwise such a card costs nothing against the ace: the king takes a trick either way, and
  // with the leader it is caught.
  const int floor = std::max(High(opp & (KING - 1)), m_winRelative);
  if (pard & Above(floor)) return low;
  const int card = LowestAbove(own, floor);
  return card < ACE ? card : 0;
}

bool CDeclarerPlaySituation::mLeaderSwitchedIntoTheTenace() const {
  const int s = m_ledSuit;
  const int own = A(s);
  if (m_trump != NOTRUMP || mGetMe() != m_dummy || m_trick == 0 || !(own & ACE) || !(own & QUEEN) ||
      !(O(s) & KING))
    return false;
  // A defender who sees the ace and queen in dummy does not lead away from the king into them
  // when he first turns to the suit: the king lies behind. A low card, or the partner's card
  // under the queen, then only hands the defenders their trick in the suit at once, and with it
  // the lead; the ace keeps it while the side's top tricks make the contract, and the king takes
  // its trick later, if at all. A defender going back to a suit he led before may be leading
  // from the king, as from his own long suit.
  return mTimesLed(s, mGetRho()) == 0 && mTopTricksMakeTheContract();
}

int CDeclarerPlaySituation::mSecondHandCard() {
  const int s = m_ledSuit;
  const sSuitPlayPlan& p = P(s);
  const int own = A(s), pard = B(s), opp = O(s);
  const int w = m_winRelative;
  const int hi = High(own), hi2 = CUt::mNthHighestCard(2, own), lo = Low(own);
  const int cheap = LowestAbove(own, w);
  const int c = p.combinedTop;
  const bool noRisk = m_ownFlags[HF_NO_RISK];
  int l = lo;
  if (lo < w && w < hi && cheap && (opp & (cheap - 1) & Above(lo)) == 0) l = cheap;

  if (pard && Low(pard) > hi) return l;
  // The partner, last to play, holds none of the suit and cannot ruff: a low card hands the third
  // hand the trick, while a king with only the ace out above it wins unless the third hand has it.
  // Not when the ace is marked with the third hand: the king is kept over it.
  if (pard == 0 && (!mSuitContract() || B(m_trump) == 0) && hi == KING && w < KING)
    return mAceMarkedWithLho(s) ? l : KING;
  // The king doubleton, the side's only honour, wins now unless the third hand holds the ace: when
  // it is marked there, the king would only fall to it, and it waits, bare behind the third hand.
  if ((c == 0x800 || c == 0x900) && a(s) == 2 && (own & KING)) return mAceMarkedWithLho(s) ? l : KING;
  if (noRisk && !mIsTrump(s)) {
    if ((c & 0x1E00) == 0x800 && (own & KING) && a(s) >= 3 && hi2 > w) return mWinCheaply();
    if ((c & 0x1E00) == 0xA00 && pard >= TEN && pard > w) return l;
    if (const int f = mCardUnderTheKing(l)) return f;
    // At notrump a suit whose top card the defenders hold is theirs to set up: the hand's high
    // card there is a stopper, not a winner to cash or unblock, and the rules below decide it.
    if (mSuitContract() || (c & ACE)) return mSecondHandHighOrLow();
  }
  // At notrump, dummy's queen doubleton under a spot card opening lead, with the ace and king both
  // out and declarer's cards too low to help it: the queen wins only when the leader led from both,
  // as he may from length at notrump, and then only if played now; left bare, it falls under them
  // on the next round. Where the third hand holds either honour the queen is lost whatever dummy
  // plays, so the low card gains nothing.
  if (m_trump == NOTRUMP && m_trick == 0 && a(s) == 2 && hi == QUEEN && (opp & (ACE | KING)) == (ACE | KING) &&
      High(pard) < TEN && w < TEN)
    return QUEEN;
  // So too dummy's jack doubleton with the king and queen both out and declarer's ace behind, his
  // other cards too low to help: the jack wins when the leader led from both honours, and the ace
  // still stops the suit. Where the third hand holds either honour he covers the jack and the ace
  // wins as it would over that honour played on a low card; the jack kept bare would only fall
  // under the leader's other honour on the next round.
  if (m_trump == NOTRUMP && m_trick == 0 && a(s) == 2 && hi == JACK && (opp & (KING | QUEEN)) == (KING | QUEEN) &&
      (pard & ACE) && High(pard & ~ACE) < TEN && w < TEN)
    return JACK;
  if (b(s) == 1 && (c & 0x1C00) == 0x1400 && pard >= JACK && !noRisk && w != KING) {
    for (int t = 0; t < 4; ++t)
      if (t != s && !mIsTrump(t) && P(t).losers != 0 && P(t).losers + 2 > P(t).partnerLength) return l;
  }
  // The queen from the ace and queen wins only when the leader holds the king: a defender who sees
  // them in dummy, after the opening lead, does not lead from the king into them, and the ace is
  // taken. Nor when the third hand led, at an earlier trick, the honour just above the defenders'
  // top card: the lead promised that card, and the queen only loses to it. A leader who bid the
  // suit leads it as his own long suit, as readily from the king as from any other holding, and
  // the queen is kept for the finesse.
  const bool leaderBidTheSuit = m_shownHands != nullptr && (*m_shownHands)[mGetRho()].m_Length[s].min >= 4;
  const bool leaderSeesTheTenace = mGetMe() == m_dummy && m_trick > 0 && !leaderBidTheSuit;
  const int king = High(mCardsOut(s) & ~m_winRank);
  const bool kingPromisedBehind = LedTheHonourAbove(*this, mGetLho(), s, king);
  // Nor when the leader, third hand high to its partner's earlier lead of the suit, denied the king.
  const sHand* dummyHand = mGetMe() == m_dummy ? m_myHand : m_otherHand;
  const sHand* declarerHand = mGetMe() == m_dummy ? m_otherHand : m_myHand;
  const bool kingDeniedByLeader = ThirdHandHighDeniedTheCard(*this, mGetRho(), s, king, m_dummy,
                                                             dummyHand->m_holdings[s], declarerHand->m_holdings[s]);
  if ((c & 0x1C00) == 0x1400 && (own & 0x1C00) == 0x1400 && b(s) <= 1 && w < QUEEN && !noRisk &&
      (m_ownFlags[HF_SAFE_RUFF] || m_trump == NOTRUMP || b(m_trump) == 0) && o(s) >= 2 && !leaderSeesTheTenace &&
      !kingPromisedBehind && !kingDeniedByLeader)
    return QUEEN;
  // Two cards under the side's three top cards: the higher unblocks, but not the ace over a card
  // below every card of the partner's, which blocks nothing where it stays and is kept for a later
  // round or a way in; nor when it is the hand's one way in and the unblock gains nothing.
  if (a(s) == 2 && b(s) >= 3 && c >= 0x1C00 && own >= JACK && !(pard & TEN) && !(hi == ACE && lo < Low(pard)) &&
      !mKeepsTheTopCardAsTheWayIn()) {
    // At notrump the lower card, with one defenders' card between it and the top card and the
    // partner's two top cards above, as the ten of Q T opposite A K x x with the jack out: it wins
    // when the leader led from that card, and beaten by it in the third hand it leaves the top
    // card and the partner's to take as many rounds as the top card played now. The partner, with
    // a way in elsewhere, comes back to its own after the top card has won its round.
    if (m_trump == NOTRUMP && lo > w && hi < CUt::mNthHighestCard(2, pard) &&
        CUt::mCardsHeld(opp & Above(lo) & (hi - 1)) == 1 && m_entriesToPartner > p.entriesToPartner)
      return lo;
    return hi;
  }
  if (c < 0x1800 && p.ownTop >= 0x1400 && w != KING) {
    if (const int f = mCardUnderTheKing(l)) return f;
    // A suit blocked elsewhere wants the lead here, and the ace takes it; but not when the
    // partner, last to play, holds the card below the queen: a low card then lets the partner win
    // unless the third hand holds the king, and the ace stays as this hand's way in. Not in a side
    // suit of a trump contract where the leader may be short: the king won there brings a ruff.
    // Nor for a suit this hand is out of: the partner's winners there are blocked by no card of
    // this hand's, and the lead here does nothing to reach them.
    const bool ruffRisk = mSuitContract() && !mIsTrump(s) && o(m_trump) > 0 && mLeaderMayBeShort();
    const bool partnerWinsUnderTheQueen = b(s) >= 2 && mIsInSequenceWithPartner(QUEEN) && !ruffRisk;
    for (int t = 0; t < 4 && !partnerWinsUnderTheQueen; ++t)
      if (t != s && !mIsTrump(t) && a(t) != 0 && P(t).blockedRounds != 0 && P(t).blockageRelief == 0 &&
          (a(t) > b(t) || m_entriesToPartner > 0))
        return ACE;
    // Early in the suit the queen is kept for the finesse: a card of it gone at most, or the suit
    // led now for the first time, whatever cards of it were thrown on other suits before.
    if ((o(s) + b(s) + a(s) >= 12 || mTimesLed(s) == 0) && b(s) >= 2 && !mLhoHoldsTheSuit(s)) {
      if (mIsInSequenceWithPartner(QUEEN) && !mLeaderSwitchedIntoTheTenace()) return l;
      if (!leaderSeesTheTenace) return QUEEN;
    }
    return ACE;
  }
  if (!IsEntryBlocked(own, pard)) {
    if (c == 0x1400 && (own & 0x1E00) == QUEEN) return hi;
    if (p.longLength == p.topTricks) return mSecondHandHighOrLow();
  } else if (p.losers == 0) {
    return mSecondHandHighOrLow();
  }
  if (a(s) == 2 && b(s) >= 3 && c == 0xC00 && p.ownTop >= QUEEN) return hi;
  // In a side suit of a trump contract, with a defenders' card above the partner's, the ace takes
  // the trick where the leader may be out of the suit: a lower card, won by the third hand, brings
  // the ruff that the ace prevents. So it is when the auction gives the third hand all but one of
  // the defenders' cards (the lead came from two at most), or when the leader played a higher card
  // of the suit before.
  // Not when the third hand is out of the suit (it has shown out, or the auction gives the leader
  // every card still out) and may hold a trump: the ace stops no ruff there, it is ruffed in place
  // of a low card.
  const bool thirdHandRuffs = mSuitContract() && !mIsTrump(s) && o(s) > 0 && !m_showedOut[mGetLho()][m_trump] &&
                              (m_showedOut[mGetLho()][s] || m_shownLengths[mGetRho()][s] >= o(s));
  const bool aceMayStopARuff = hi == ACE && mSuitContract() && !mIsTrump(s) && o(m_trump) > 0 &&
                               (pard != 0 || B(m_trump) == 0) && (opp & Above(std::max(High(pard), w))) != 0 &&
                               !thirdHandRuffs;
  const int thirdShown = m_shownLengths[mGetLho()][s];
  if (aceMayStopARuff &&
      ((thirdShown != 0 && thirdShown + 1 >= o(s)) || (m_trick > 0 && mLeaderMayBeShort())))
    return ACE;
  // At notrump, the ace and one card below it, with the partner's cards all lower: the lower card
  // costs nothing. Taken by the third hand, it leaves the ace to stop the suit alone; after the ace
  // it falls, bare, under the defenders' two cards above it. It wins when the leader led from both.
  if (m_trump == NOTRUMP && a(s) == 2 && hi == ACE && hi2 > w && High(pard) < hi2 &&
      CUt::mCardsHeld(opp & Above(hi2)) >= 2)
    return hi2;
  // At notrump, the ace and king over the lead with the partner's jack behind, guarded or with one
  // low card, the queen out and no ten or nine of the hand's own above the lead: a low card lets
  // the jack win when the leader led from the queen, and the ace and king still take two rounds,
  // the jack the third, when the third hand holds it. With the ten or nine the suit is kept for a
  // finesse; a lower spot of the hand's is no card to finesse with.
  if (m_trump == NOTRUMP && (own & (ACE | KING)) == (ACE | KING) && (pard & JACK) && (opp & QUEEN) && a(s) >= 3 &&
      b(s) >= 2 && w < JACK && (own & (TEN | NINE) & Above(w)) == 0)
    return lo;
  // The ace and one lower card in a side suit of a trump contract, the defenders holding two or
  // more cards above the lower one: it wins only when the leader led low from all of them, and
  // otherwise hands the defenders a round the ace would have won. The ace is played by the rules
  // below.
  const bool aceAndALoserCard = hi == ACE && a(s) == 2 && mSuitContract() && !mIsTrump(s) &&
                                CUt::mCardsHeld(opp & Above(hi2)) >= 2;
  // The partner's bare card behind, above the lead, with one defenders' card above it, as the jack
  // opposite A K 7 6 5 2 with the queen out: a low card lets it win when the leader holds that
  // card, and when the third hand beats it the top cards still take their rounds. The high card
  // only crashes the partner's card. Not in a side suit of a trump contract where the leader may
  // be short: the third hand, let in, gives the ruff. Nor when the third hand led the honour just
  // above that card at an earlier trick: the lead promised it, and it beats the partner's card.
  const int aboveBare = b(s) == 1 ? High(mCardsOut(s) & ~m_winRank & Above(m_otherHand->m_holdings[s])) : 0;
  const bool bareCardBehindWins = b(s) == 1 && pard > w && hi2 > pard && CUt::mCardsHeld(opp & Above(pard)) == 1 &&
                                  (!mSuitContract() || mIsTrump(s) || !mLeaderMayBeShort()) &&
                                  !LedTheHonourAbove(*this, mGetLho(), s, aboveBare);
  if (hi2 > w && bareCardBehindWins) return l;
  // The second card under the defenders' next two, the hand's top card above them and the side's
  // above that, as the jack from A J 9 under the king and queen, or the ten from K T x with the ace
  // behind: it wins only when the leader led from both, and falls to either in the third hand,
  // giving up the tenace over the leader's other one. A low card keeps it, even when the contract
  // is safe: from four cards or more, where a low card beside the tenace is to spare, and with the
  // partner holding the suit. From A J 8 the duck lets the third hand's ten win cheaply and return
  // the suit through the bare tenace, and with the partner void it only spends a trump on the
  // third hand's card.
  const int top = hi2 << 3;
  const bool splitsTheTenace = a(s) >= 4 && pard != 0 && (opp & (hi2 << 1)) && (opp & (hi2 << 2)) &&
                               (own & top) && (opp & Above(top)) == 0;
  if (hi2 > w && !mIsInSequenceWithPartner(hi2) && Low(pard) < hi2 && !aceAndALoserCard &&
      (m_expectedUndertricks < 0 || !(opp & (hi2 << 1)) || !(opp & (hi2 << 2))) && !splitsTheTenace)
    return hi2;
  if (mIsInSequenceWithPartner(hi)) return l;
  if ((own & (w << 1)) && (own & (w >> 1))) return mWinCheaply();
  // Covering a queen with the king under the defenders' ace promotes a card of the side only when
  // the side holds the jack, or the ten and the nine; without them the king is kept for a later
  // round. The ten and nine gain nothing when the defenders' jack is their only other card: it
  // stays over them after the cover and takes the last round, which the king kept would win.
  const int side = own | pard;
  const bool jackTheLastCardOut = (opp & (JACK - 1)) == 0;
  const bool coverPromotesNothing = w == QUEEN && (opp & ACE) && cheap == KING && a(s) >= 3 && !(side & JACK) &&
                                    ((side & (TEN | NINE)) != (TEN | NINE) || jackTheLastCardOut);
  // So it is covering a jack with the queen under the defenders' ace and king unless the side's next
  // card then stands below no defenders' card but those two: the queen only falls to one of them,
  // while kept with two cards under it, it takes the third round once both have gone.
  const int nextCard = High(side & (QUEEN - 1));
  const bool coverPromotesTheNext = nextCard != 0 && (opp & Above(nextCard) & (QUEEN - 1)) == 0;
  const bool jackCoverPromotesNothing =
      w == JACK && cheap == QUEEN && (opp & ACE) && (opp & KING) && a(s) >= 3 && !coverPromotesTheNext;
  if (!mHoldUpAce()) {
    if (w >= QUEEN && !coverPromotesNothing) return mWinCheaply();
    if (w == JACK && !jackCoverPromotesNothing && ((p.ownTop & (KING | QUEEN)) || pard < JACK)) return mWinCheaply();
  } else if (w == JACK && !jackCoverPromotesNothing && (p.ownTop & (KING | QUEEN))) {
    return mWinCheaply();
  }
  // At notrump, with the partner last to play holding the card below the defenders' king, a low
  // card lets the partner's card win unless the third hand holds the king, and the ace stays. So
  // it does in a side suit of a trump contract when the auction leaves the leader two more cards of
  // the suit and shows none with the third hand: the lead is no singleton, the king lies most likely
  // with the leader, and won by the third hand it brings no ruff. Not when the auction shows the
  // third hand four cards of the suit and the leader none: the lead is the partner's suit, the king
  // lies with the third hand, and the ace taken now leaves the partner's cards to finesse it.
  const bool leaderIsLong =
      !mIsTrump(s) && m_shownLengths[mGetRho()][s] >= 2 && m_shownLengths[mGetLho()][s] == 0;
  const bool thirdHandBidIt = m_shownLengths[mGetLho()][s] >= 4 && m_shownLengths[mGetRho()][s] == 0;
  // At notrump so it is with the king and queen both out above the partner's card when the hand
  // holds the jack beside it, as A J 5 over the lead with T 8 2 behind: the ten wins unless the
  // third hand holds an honour, and then the ace and jack still sit over the leader's other one.
  const int oppAbovePartner = opp & Above(High(pard));
  const bool jackBesideThePartner =
      m_trump == NOTRUMP && oppAbovePartner == (KING | QUEEN) && (own & JACK) && mIsInSequenceWithPartner(JACK);
  const bool partnerBehindKing = (m_trump == NOTRUMP || leaderIsLong) && pard != 0 &&
                                 (oppAbovePartner == KING || jackBesideThePartner) && !thirdHandBidIt;
  if (hi == ACE && m_expectedUndertricks >= 0 && partnerBehindKing) return l;
  // The ace over the lead with the queen and jack in the side's hands, the king out, and length in
  // both: the king takes one round whoever holds it, so a low card costs nothing; it wins a round
  // more when the leader led from the king. Not when a defender has shown out of a side suit with
  // trumps still out: the third hand, let in, may give the ruff; nor when the auction puts the king
  // with the third hand, as above.
  bool ruffToGive = false;
  for (int t = 0; t < 4; ++t)
    if (mSuitContract() && !mIsTrump(t) && o(m_trump) > 0 && (m_showedOut[mGetLho()][t] || m_showedOut[mGetRho()][t]))
      ruffToGive = true;
  const bool kingTheOnlyHonourOut =
      (c & 0x1E00) == 0x1600 && a(s) >= 3 && b(s) >= 2 && !ruffToGive && !thirdHandBidIt;
  if (hi == ACE && m_expectedUndertricks >= 0 && !kingTheOnlyHonourOut) return ACE;
  // In a suit contract, with the partner behind holding no card above the defenders' second one,
  // a low card under the ace hands the trick to a third hand holding either of their top two. When
  // the leader may be short (the opening lead, or a lower card after a higher one of the suit),
  // the defence can then give it a ruff: the ace is played, unless the third hand ruffs it.
  if (hi == ACE && mSuitContract() && !mIsTrump(s) && o(m_trump) > 0 && (pard != 0 || B(m_trump) == 0) &&
      High(pard) < CUt::mNthHighestCard(2, opp | w) && mLeaderMayBeShort() && !thirdHandRuffs)
    return ACE;
  if (hi == JACK && (c & 0x1C00) == 0x1800) return JACK;
  // So too at notrump the ten, in the suit the leader opened, under the defenders' jack, or queen
  // and jack, with the partner behind holding the ace and king and a card above each of theirs:
  // the ten wins when the leader, leading from length, holds them, and covered it draws a card the
  // partner's would take anyway. The ten from T 4 2 over the lead with A K 6 behind; a low card
  // lets the partner's top card win the round instead. Not a higher card: the queen of Q T
  // opposite A 9 5 3, covered by the king, leaves the ten under the jack, where a low card draws
  // the king from the third hand and keeps the queen for a later round.
  const int over = opp & Above(hi), partnerOver = pard & Above(hi);
  if (m_trump == NOTRUMP && hi == TEN && (pard & (ACE | KING)) == (ACE | KING) && mSeatOf(0, 0) == mGetRho() &&
      mCardAt(0, 0).m_suit == s && over != 0 && CUt::mCardsHeld(over) <= 2 &&
      CUt::mCardsHeld(partnerOver) >= CUt::mCardsHeld(over) && Low(partnerOver) > High(over))
    return hi;
  // At notrump the king under the defenders' ace, to a suit the leader switched to, when the third
  // hand opened a suit the side no longer stops: a low card lets the third hand win the trick
  // cheaply and run that suit, while the king wins whenever the leader holds the ace. The partner
  // behind holds nothing to beat the third hand's card. Not when the ace is marked behind.
  if (m_trump == NOTRUMP && hi == KING && (opp & ACE) && m_trick > 0 && mSeatOf(0, 0) == mGetLho() &&
      High(pard) < CUt::mNthHighestCard(2, opp) && !mAceMarkedWithLho(s)) {
    const int opened = mCardAt(0, 0).m_suit;
    if (opened != s && o(opened) > 0 && P(opened).stoppers == 0) return KING;
  }
  return l;
}

bool CDeclarerPlaySituation::mKeepsTheTopCardAsTheWayIn() const {
  const int s = m_ledSuit;
  const sSuitPlayPlan& p = P(s);
  // The partner, following low to this round, keeps nothing but cards above all the defenders': it
  // has no low card to run after them that the top card would stand in front of.
  if (b(s) - 1 > CUt::mCardsHeld(B(s) & Above(High(O(s))))) return false;
  // The top card is the hand's one way in, and the partner has one of its own to come back to its
  // winners after crossing to the top card.
  if (m_entriesToOwn != p.entriesToOwn || m_entriesToPartner <= p.entriesToPartner) return false;
  // The hand holds winners of another suit beyond the partner's length there, which only a lead
  // from this hand cashes.
  for (int t = 0; t < 4; ++t)
    if (t != s && !mIsTrump(t) && a(t) > b(t) && P(t).topTricks > P(t).partnerLength) return true;
  return false;
}

int CDeclarerPlaySituation::mSecondHandHighOrLow() {
  const int s = m_ledSuit;
  const sSuitPlayPlan& p = P(s);
  const int own = A(s), pard = B(s);
  const int hi = High(own);
  if (p.partnerLength == 0) {
    // The partner ruffs what this hand lets through; but holding the cards just above and just
    // below the lead, the higher costs nothing: it wins when the third hand keeps its card over
    // it, and covered, it promotes the lower one. Not when the third hand has shown out of the
    // suit and may ruff the card away, nor under a spot card led, where the third hand's card
    // beats it anyway and the top card would have won the trick without the ruff.
    const int w = m_winRelative;
    if (m_partnerFlags[HF_HOLDS_TRUMPS] && w >= TEN && (own & (w << 1)) && (own & (w >> 1)) &&
        !m_showedOut[mGetLho()][s])
      return w << 1;
    return (m_partnerFlags[HF_HOLDS_TRUMPS] && p.ownTop < 0xC00) ? Low(own) : hi;
  }
  if (p.partnerLength > p.ownLength && o(s) == 1 && p.combinedTop == 0x1700 && (p.partnerTop & ACE) &&
      (p.ownTop & QUEEN))
    return QUEEN;
  if (b(s) == 1 && !mIsTrump(s) && 2 * TopSequenceLength(own | pard) - 4 >= p.longerDefenderLength && own > pard &&
      (m_entriesToOwn <= 2 || (m_entriesToOwn <= 4 && !(own & ACE))))
    return hi;
  if (IsEntryBlocked(pard, own)) return mSecondHandLow();
  if (IsEntryBlocked(own, pard)) return hi;
  if (p.shortLength >= 4) {
    // The short hand holding the top card need not unblock it now while two of its other cards
    // lie below the partner's second card: they follow under the partner's winners, and the top
    // card takes a later round. The partner behind, holding the next card down, wins this one.
    const bool topCardWaits =
        (own & ACE) && (pard & KING) && CUt::mCardsHeld(own & (CUt::mNthHighestCard(2, pard) - 1)) >= 2;
    // Nor need a doubleton whose top card lies just under the partner's, as the king under the
    // ace: the partner behind wins this trick whatever the third hand plays, perhaps with a
    // lower card of its own, and the top card, then alone, goes under the partner's next one.
    const bool partnerTakesIt = a(s) == 2 && (pard & (hi << 1));
    // Nor need a top card below the partner's when two of the hand's other cards lie below the
    // partner's second card: the partner behind takes this trick, the other cards follow under its
    // winners later, and the top card, kept over the leader, may catch an honour led from.
    const bool partnerAbove = High(pard) > hi && CUt::mCardsHeld(own & (CUt::mNthHighestCard(2, pard) - 1)) >= 2;
    const bool unblock = !topCardWaits && !partnerTakesIt && !partnerAbove && !mKeepsTheTopCardAsTheWayIn();
    if (p.ownLength < p.partnerLength && unblock) return hi;
    // At notrump the hand's lowest card above every defenders' card wins the round in place of the
    // partner's one card above them when the partner behind holds a long suit whose top card the
    // defenders hold, with no way in to it but this suit's, and this hand has a way in elsewhere:
    // dummy's A 5 takes the queen led through it, and declarer's K 6 stays as the way back to his
    // long diamonds once their ace has gone. With two cards above theirs the partner wins with the
    // lower and keeps the other.
    const int top = High(O(s));
    const int win = LowestAbove(own, std::max(top, m_winRelative));
    if (m_trump == NOTRUMP && win != 0 && Low(own) < top && CUt::mCardsHeld(pard & Above(top)) == 1 &&
        !mNoWayBackOutside(s)) {
      for (int t = 0; t < 4; ++t)
        if (t != s && b(t) >= 5 && b(t) > a(t) && High(O(t)) > High(A(t) | B(t)) &&
            m_entriesToPartner - p.entriesToPartner <= P(t).entriesToPartner)
          return win;
    }
    return mSecondHandLow();
  }
  const int r = (p.combinedTop & ACE) ? TopSequenceLength(own | pard) : 0;
  if (r >= o(s) + 1 || 2 * r >= p.longLength + 2) return p.ownLength == 2 ? mSecondHandLow() : hi;
  if (2 * r >= p.longerDefenderLength + 2 || (!mIsTrump(s) && p.topSequence >= 6)) {
    if (a(s) == 1) {
      bool otherEntry = false;
      for (int t = 0; t < 4; ++t)
        if (t != s && P(t).entriesToPartner >= 2) otherEntry = true;
      if (!otherEntry) return mSecondHandLow();
    } else if (mNoWayBackOutside(s)) {
      return hi;
    }
  }
  return p.partnerLength == 2 ? mSecondHandLow() : hi;
}

int CDeclarerPlaySituation::mSecondHandLow() {
  const int s = m_ledSuit;
  const sSuitPlayPlan& p = P(s);
  const int own = A(s), pard = B(s);
  const int topAK = p.ownTop & 0x1800;
  if (p.partnerTop == 0x500 && p.ownTop == 0) return Low(own);
  if ((pard & 0x1F80) == 0x480 && p.ownTop == TEN) return Low(own);
  if (p.partnerLength >= 4 && p.partnerTop == QUEEN && (own & 0x1F80) == 0x180) return High(own);
  if (p.partnerLength >= 8 && p.ownLength <= 3 && p.combinedTop == 0x1B00 && (topAK == ACE || topAK == KING) &&
      !mIsTrump(s) && m_entriesToPartner <= 3)
    return High(own);
  return Low(own);
}

int CDeclarerPlaySituation::mThirdHandCard(TPlayMarks& marks) {
  const int s = m_ledSuit;
  const sSuitPlayPlan& p = P(s);
  const int own = A(s), pard = B(s), opp = O(s);
  const int w = m_winRelative;
  const int hi = High(own), lo = Low(own);
  const bool partnerWins = m_winner == mGetPartner();
  // The partner's last card of the suit is winning, and the hand's cards, with that card, take
  // every round the defenders can follow to: overtaking with a card the fourth hand cannot beat
  // costs nothing, while leaving the partner on lead strands the hand's winners when the hand has
  // no way in elsewhere.
  const int cheap = LowestAbove(own, w);
  // The partner's low card was led for this hand to overtake, its way in.
  if (partnerWins && marks[s] == PM_OVERTAKE && cheap != 0) return cheap;
  // The hand has no way in to its winners of a suit the partner is out of: it takes the lead here
  // while the partner's card is winning, with its lowest card above every defenders' card, or else
  // its top card, which wins whenever the partner's card would have won and where the fourth hand
  // holds a card between; it costs at most one trick in this suit against those winners. Low, it
  // leaves them stranded.
  if (partnerWins && cheap != 0 && m_entriesToOwn == 0 && mStrandedWinners(s) >= 2) {
    const int sure = LowestAbove(own, std::max(w, High(opp)));
    return sure != 0 ? sure : hi;
  }
  // The fourth hand, still to play, follows with one of the defenders' cards unless it has shown
  // out: the run with the partner's card then needs to outlast one card fewer after this trick.
  const int fourthHandsCard = m_showedOut[mGetLho()][s] ? 0 : 1;
  if (partnerWins && pard == 0 && cheap > opp && m_entriesToOwn == p.entriesToOwn &&
      (TopSequenceLength(own) >= o(s) + 1 || TopSequenceLength(own | w) >= o(s) + 2 - fourthHandsCard))
    return cheap;
  // The partner's card beats every defenders' card, and the side's cards with it run from the top
  // through every round the defenders can follow to: the hand, no longer than the partner, plays
  // its top card when all but its lowest lie above the partner's. Kept, it wins a later round of
  // its own and leaves the lead in this hand; the lower card kept instead lets either hand win it.
  // Not in trumps, where the high trump kept is a ruff or a way in.
  if (partnerWins && !mIsTrump(s) && opp < w && b(s) >= a(s) && TopSequenceLength(pard | own | w) >= o(s) + 2 &&
      NthLowestCard(2, own) > pard)
    return hi;
  // The partner's card is winning and the left-hand opponent, to play, let a lower card of the side
  // win an earlier round: the defenders' cards above the partner's lie with the second hand, who
  // played low, and the partner's card takes the trick. Not when the second hand showed out: the
  // cards above are the fourth hand's after all, who held up.
  const int over = opp & Above(w);
  if (partnerWins && over && marks[s] != PM_FINESSE_NO_DUCK && !(pard == 0 && mOvertakesAsEqual(cheap)) &&
      mCardAt(m_trick, 1).m_suit == s) {
    const int hidden = mCardsOut(s) & ~m_winRank;
    const int y = Low(hidden & ~((m_winRank << 1) - 1));  // the defenders' lowest real card above it
    if (y != 0 && LhoLetALowerCardWin(*this, mGetLho(), s, y)) return lo;
    // So too when the fourth hand, third to its partner's earlier lead, denied that card.
    const sHand* declarerHand = mGetMe() == m_declarer ? m_myHand : m_otherHand;
    if (y != 0 && ThirdHandDeniedTheCard(*this, mGetLho(), s, y, m_dummy, declarerHand->m_holdings[s])) return lo;
  }
  // At notrump the fourth hand let a lower card of the side win an earlier round of the suit from
  // last place: it holds none of the defenders' cards from there upward. The hand's lowest card
  // above the trick's card and above every card left to the fourth hand takes the trick as surely
  // as its top card, which it keeps. When none of those cards beats the partner's, the partner's
  // card is left to win.
  if (!mSuitContract() && marks[s] != PM_LOW && !m_showedOut[mGetLho()][s]) {
    const int hidden = mCardsOut(s) & ~m_winRank;
    for (int r = hidden; r != 0; r &= r - 1) {
      if (!LhoLetALowerCardWin(*this, mGetLho(), s, Low(r))) continue;
      const int lhoTop = High(hidden & (Low(r) - 1));
      if (partnerWins && lhoTop < m_winRank) break;
      const int bar = std::max(lhoTop, m_winRank);
      for (int c = own; c != 0; c &= c - 1)
        if (mRealCard(s, Low(c)) > bar) {
          if (Low(c) < hi) return Low(c);
          break;
        }
      break;
    }
  }
  int m = marks[s];
  if (m == PM_NONE || m == PM_ALL_TRICKS) {
    if (w >= QUEEN)
      m = PM_WIN_CHEAPLY;
    else if (m_winner == mGetRho())
      m = ((own & 0x1C00) == 0x1400 && opp >= KING) ? PM_FINESSE : PM_HIGH;
    else if (opp < w)
      m = PM_LOW;
    else if ((own & 0x1C00) == 0x1400)
      m = w >= JACK ? PM_WIN_CHEAPLY : PM_FINESSE;
    else
      m = PM_HIGH;
  }
  // A high card against the one defenders' card left above the hand's next: the finesse is taken.
  if (m == PM_HIGH && !mSuitContract() && FinessesAgainstOneCard(own, pard, opp, o(s), w)) m = PM_FINESSE;
  const int lho = mGetLho();
  const int rho = mGetRho();
  // Once the second hand has shown out, the round given up to the fourth hand's guarded top card:
  // at notrump, for a hand with one way in outside the suit at most, where the top cards alone do
  // not make the contract. 0 where it does not apply.
  const auto roundGivenUpToTheFourthHand = [&] {
    if (mSuitContract() || !m_showedOut[rho][s] || !mNoWayBackOutside(s) ||
        mContractSureWithoutFinesse())
      return 0;
    return ForcesTheFourthHandsTopCard(own, pard, opp, o(s), w);
  };
  // At notrump the fourth hand that dropped a bare honour under the side's winner has no card of the
  // suit left, as surely as if it had shown out.
  const int side = m_myDealtHand->m_holdings[s] | m_otherDealtHand->m_holdings[s];
  const bool fourthHandOut = m_showedOut[lho][s] || (!mSuitContract() && DroppedABareHonour(*this, lho, s, side));
  // At notrump the second hand's card beats the partner's and one defenders' card is left, below
  // the top card of the hand's long suit, the only card of the hand above the second hand's: K 9 8
  // 4 2 with no way in outside it, the queen out after the jack covered the partner's ten. Ducked,
  // the suit loses that one round wherever the queen is, and the king, kept, draws it or runs the
  // suit after it; the king spent now wins more only when the fourth hand holds the queen alone,
  // and otherwise leaves the long cards behind the queen with no way back. The partner keeps a
  // card to lead to the king.
  if (!mSuitContract() && !partnerWins && o(s) == 1 && opp > w && hi > opp && (own & Above(w)) == hi &&
      pard != 0 && a(s) >= 4 && mNoWayBackOutside(s) && !mContractSureWithoutFinesse())
    return lo;
  switch (m) {
    case PM_LOW:
      // At notrump the partner's last card of the suit, led to this hand's long cards, is winning
      // for now with a defenders' card still above it. A card level with the hand's top card wins
      // the trick or draws that card, and costs nothing beside the low card when the long cards
      // outlast the defenders' and the cards kept above their other cards take a round for each of
      // those. The low card leaves the lead with the partner, who has no card of the suit to lead
      // again, and the long cards need one more way in. K T 7 6 5 3 against A J 9 8 4 keeps the
      // king: spent now, it leaves the jack over the ten.
      if (!mSuitContract() && partnerWins && pard == 0 && opp > w && a(s) > o(s) && cheap != 0 &&
          (opp & Above(cheap) & (hi - 1)) == 0 &&
          CUt::mCardsHeld(own & ~cheap & Above(CUt::mNthHighestCard(2, opp))) >= o(s) - 1)
        return cheap;
      return lo;
    case PM_WIN_CHEAPLY:
      // The second hand showed out: the fourth hand holds every defenders' card, and a partner's
      // card below their top one is beaten there. When the side's cards above that top one are as
      // many as the fourth hand's, it falls under them: the hand wins above it rather than give the
      // defenders a trick; otherwise it takes a trick whatever the hand plays.
      if (partnerWins && m_showedOut[rho][s] && opp > w && own > opp &&
          CUt::mCardsHeld((own | pard) & Above(High(opp))) >= o(s))
        return LowestAbove(own, High(opp));
      // At notrump the partner's last card of the suit, an honour with one defenders' card between
      // it and the hand's top card, led to the hand's long suit holding the card just below it: A J
      // T 8 7 6 3 opposite the bare queen, the king out. The jack is the queen's equal against the
      // king, so the ace overtaking costs no trick of the suit (and drops a bare king behind): the
      // hand keeps the lead to drive out the king, with its one way in outside the suit left to
      // come back to the long cards. Low, the queen holds when the second hand has the king, and
      // the hand needs a way in for the ace and jack and another after the king. (The ways in are
      // counted two to a sure one.)
      if (!mSuitContract() && partnerWins && pard == 0 && cheap != 0 && (opp & Above(cheap)) == 0 &&
          CUt::mCardsHeld(opp & Above(w) & (cheap - 1)) == 1 && (own & (w >> 1)) && a(s) > o(s) &&
          m_entriesToOwn - p.entriesToOwn <= 2)
        return cheap;
      return mWinCheaply();
    case PM_HIGH:
      // The partner's card beats every defenders' card: in trumps a high one only spends a trump
      // trick. In a side suit the high card is meant to take the lead in this hand, and the lowest
      // card above the partner's takes it as surely and keeps the higher ones.
      if (partnerWins && opp < w) return mIsTrump(s) ? lo : cheap;
      // At notrump the hand's long suit, with no way in outside it, where the top cards draw the
      // defenders' cards only after one round is given up: that round is ducked now, while the
      // partner keeps a card to lead again, and the top cards take the rest. Won from the top, the
      // round given up later leaves the long cards no way back. So it is when the second hand's card
      // beats the partner's but lies under two of the defenders' cards still out, and the top cards
      // could not draw the defenders' cards however they split: A K 8 6 4 2 against five out. The
      // round goes to that spot as it would to any other, and capturing it gains nothing.
      if (!mSuitContract() &&
          (partnerWins || (CUt::mNthHighestCard(2, opp) > w && o(s) + 1 > 2 * TopSequenceLength(own))) &&
          DucksForTheLongCards(own, pard, opp, o(s), w) &&
          mNoWayBackOutside(s) && !m_showedOut[lho][s] && !m_showedOut[rho][s] &&
          !mContractSureWithoutFinesse())
        return lo;
      // The second hand showed out, and the fourth hand's one card above the partner's winning card
      // beats the hand's top card too: the hand cannot win the trick nor force a higher card, and
      // the top card, spent now, is the side's winner once that card has gone. In a side suit the
      // shorter hand may need to unblock, and the rules below decide it.
      if (mSuitContract() && partnerWins && m_showedOut[rho][s] && (mIsTrump(s) || a(s) >= b(s)) &&
          CUt::mCardsHeld(opp & Above(w)) == 1 && High(opp) > hi)
        return lo;
      if (const int f = roundGivenUpToTheFourthHand()) return f;
      if (fourthHandOut) {
        if (pard) return mWinCheaply();
        // The fourth hand is out of the suit and the partner's last card takes the trick: the hand
        // keeps its cards for later rounds while it has a way in elsewhere.
        if (partnerWins && m_entriesToOwn > p.entriesToOwn) return lo;
        return own > w ? LowestAbove(own, w) : lo;
      }
      if (!mSuitContract() && m_winner == rho) {
        // Not when the top card makes the contract and the lost finesse would let the defenders
        // set it.
        const int f = FinesseBelowOneCard(own, pard, opp, o(s), w);
        if (f != 0 && !mContractSureWithoutFinesse()) return f;
      }
      // A king that the marked ace behind would take is kept while the defenders cannot yet
      // set the contract with this trick.
      if (hi == KING && (opp & ACE) && a(s) >= 2 && m_defenderTricks + 1 <= 7 - m_level && mAceMarkedWithLho(s))
        return lo;
      // At notrump the lowest card above every defenders' card takes the trick as surely as the
      // top one, and with a card of the partner's between the two, the top one kept overtakes
      // that card later as a way in to this hand.
      if (!mSuitContract()) {
        const int sure = LowestAbove(own, std::max(High(opp), w));
        if (sure != 0 && sure < hi && (pard & Above(sure) & (hi - 1))) return sure;
      }
      return hi;
    default: {
      if (m_showedOut[rho][s]) {
        const int f = roundGivenUpToTheFourthHand();
        return f != 0 ? f : hi;
      }
      if (fourthHandOut) return mWinCheaply();
      const int oppBelowHi = High(opp & (hi - 1));
      int f = oppBelowHi ? High(own & (oppBelowHi - 1)) : 0;
      if (f < w) f = hi;
      // With a defenders' card above the top one too, the finesse wins only when the second hand
      // holds both; the partner, out of the suit, cannot lead it again, and no card just below the
      // finessing one keeps the top one for later: the top card, which needs only the higher one
      // there, is played, unless the auction marks the ace behind.
      const bool finesseForBoth =
          f < hi && f == CUt::mNthHighestCard(2, own) && !(own & (f >> 1)) && High(opp) > hi;
      if (pard == 0 && finesseForBoth && !mAceMarkedWithLho(s)) f = hi;
      // A finesse below three defenders' cards or more, with one above the top card too, wins only
      // when the second hand holds every one of them: Q 6 5 against K J T 9 plays the queen,
      // which needs only the king there.
      if (f < hi && High(opp) > hi && CUt::mCardsHeld(opp & (hi - 1) & ~((f << 1) - 1)) >= 3) f = hi;
      if (w < TEN && b(s) >= 2 && o(s) >= 4 && m_ownFlags[HF_ENTRY]) {
        if (p.ownTop == 0x1500)
          f = TEN;
        else if ((own & 0x1F80) == 0x1480 && (pard & TEN))
          f = NINE;
      }
      // No finesse that, lost, lets the defenders set a contract the top card makes; nor when the
      // partner's low card is winning, for the fourth hand's card above it takes the finesse too.
      // A king under the ace marked behind (the second hand let a lower card of the side win a
      // round of the suit from last place) takes nothing, and the finesse beside it risks nothing.
      const int hidden = mCardsOut(s) & ~m_winRank;
      const bool kingUnderMarkedAce =
          hi == KING && (opp & ACE) && (mAceMarkedWithLho(s) || LhoLetALowerCardWin(*this, rho, s, High(hidden)));
      if (f < hi && !kingUnderMarkedAce && mContractSureWithoutFinesse()) f = hi;
      if (partnerWins && m != PM_FINESSE_NO_DUCK) {
        const int window = (f - 1) & ~(w - 1);  // W up to, not including, F
        if ((opp & window) == 0) f = (pard == 0 && mOvertakesAsEqual(LowestAbove(own, w))) ? LowestAbove(own, w) : lo;
      }
      return f;
    }
  }
}

int CDeclarerPlaySituation::mStrandedWinners(int s) const {
  int n = 0;
  // Every card of the suit is a winner when each beats the defenders' cards, or when the hand's
  // cards above their top card are as many as their cards: those fall under them, and the low cards
  // take the last rounds.
  for (int t = 0; t < 4; ++t)
    if (t != s && b(t) == 0 && a(t) > 0 &&
        (Low(A(t)) > High(O(t)) || CUt::mCardsHeld(A(t) & Above(High(O(t)))) >= o(t)) &&
        (!mSuitContract() || mIsTrump(t) || o(m_trump) == 0))
      n += a(t);
  return n;
}

int CDeclarerPlaySituation::mFourthHandCard() {
  const int s = m_ledSuit;
  const int own = A(s), pard = B(s);
  const int w = m_winRelative;
  const bool partnerWins = m_winner == mGetPartner();
  if (mHoldUpAce()) return Low(own);
  // The partner's card wins, but the hand has no way in to its winners of a suit the partner is out
  // of: overtaking takes the lead here while it is on offer, worth those winners against the one
  // trick at most that the overtaking card costs in this suit.
  if (partnerWins && own > w && m_entriesToOwn == 0 && mStrandedWinners(s) >= 2) return LowestAbove(own, w);
  if (b(s) >= a(s) && TopSequenceLength(pard | own | w) >= o(s) + 2 && partnerWins && NthLowestCard(2, own) > pard)
    return High(own);
  // So too when a defender's card is winning and the hand's lowest card beats it, below every card
  // of the partner's: the ace, with the partner's next cards below it, is taken now and the low
  // card kept as the way over to them; won with the low card, the ace is left alone in the hand to
  // block the partner's suit.
  if (!partnerWins && b(s) >= a(s) && (own & ACE) && Low(own) > w && Low(own) < Low(pard) &&
      NthLowestCard(2, own) > pard && TopSequenceLength(own | pard) >= 2)
    return High(own);
  if (pard == 0 && partnerWins && (TopSequenceLength(own) >= o(s) + 1 || TopSequenceLength(own | w) >= o(s) + 2))
    return own > w ? LowestAbove(own, w) : Low(own);
  return mWinCheaply();
}

sSuitCard CDeclarerPlaySituation::mChooseVoidCard(TPlayMarks& marks, std::vector<int>* codes) {
  const int s = m_ledSuit;
  if (mSuitContract() && marks[s] == PM_RUFF_LOW && m_winSuit != m_trump && A(m_trump) != 0)
    return sSuitCard{m_trump, Low(A(m_trump))};
  const sSuitCard ruff = mChooseRuffCard();
  if (ruff.card != 0) return ruff;
  int best = -1, bestValue = 0;
  for (int t = 0; t < 4; ++t) {
    if (A(t) == 0) continue;
    const int bit = RankNumber(Low(A(t)));
    const int value = mDiscardValue(t, codes) - (bit + 1);
    if (value > bestValue) {
      bestValue = value;
      best = t;
    }
  }
  for (int t = 0; t < 4 && best < 0; ++t)
    if (A(t) != 0) best = t;
  if (best < 0) return sSuitCard{0, 0};
  return sSuitCard{best, Low(A(best))};
}

sSuitCard CDeclarerPlaySituation::mChooseOverruffCard() {
  const int t = m_trump;
  if (m_winner == mGetPartner() || A(t) < m_winRelative) return sSuitCard{t, 0};
  return sSuitCard{t, LowestAbove(A(t), m_winRelative)};
}

sSuitCard CDeclarerPlaySituation::mChooseRuffCard() {
  const int t = m_trump;
  if (!mSuitContract() || A(t) == 0) return sSuitCard{0, 0};
  const int s = m_ledSuit;
  const int w = m_winRelative;
  const bool partnerWins = m_winner == mGetPartner();
  const int lowest = Low(A(t));
  if (m_winSuit == t) return mChooseOverruffCard();
  // The hand holds the side's last trump, above the defenders' last one: a ruff takes no more than
  // a loser thrown on the trick saves, and it leaves their trump master, a way in to their long
  // suit; kept, the hand's trump captures it when it is led or drawn. A loser goes on the trick.
  if (!partnerWins && B(t) == 0 && a(t) == 1 && o(t) == 1 && A(t) > O(t)) {
    for (int u = 0; u < 4; ++u)
      if (u != s && !mIsTrump(u) && P(u).losers != 0 && mDiscardSavesALoser(u)) return sSuitCard{0, 0};
  }
  if (m_cardsInTrick == 1) {
    if (B(s) & ACE) {
      // The partner's top card wins the trick unless the left-hand opponent, who plays before it,
      // is void in the suit (it has shown out, or the auction gives the leader every card still
      // out, or the defenders hold a single card of it: the leader, leading into the partner's top
      // card, leads it most likely for the left-hand opponent to ruff) and may still hold a trump.
      // Then a ruff above every defenders' trump but the top one
      // (above every one when they may all be the left-hand opponent's) wins it, when the hand can
      // spare that trump: two higher ones stay, or the hand is the shorter in trumps and the
      // partner alone outnumbers the defenders' trumps.
      const int lho = mGetLho(), rho = mGetRho();
      const bool lhoVoid = m_showedOut[lho][s] || m_shownLengths[rho][s] >= o(s) || o(s) <= 1;
      if (m_showedOut[lho][t] || o(t) == 0) return sSuitCard{0, 0};
      if (!lhoVoid) {
        // A ruff that no defenders' trump beats costs no trump trick while the side keeps as many
        // trumps above all of theirs as they hold; the partner's top card then stays for later,
        // when the partner has a way in outside the suit to cash it.
        const int top = LowestAbove(A(t), High(O(t)));
        const int winnersLeft = CUt::mCardsHeld((A(t) | B(t)) & ~top & Above(High(O(t))));
        // Not when every card of the partner's in the suit beats the defenders': the partner must
        // follow to the ruff with one of those winners, and nothing stays for later.
        const bool wayIn = m_entriesToPartner != P(s).entriesToPartner;
        const bool partnerKeepsItsWinners = Low(B(s)) < High(O(s));
        // Nor in the hand with the longer trumps when the ruff leaves it no more of them than the
        // defenders hold: there it only takes the place of a trump trick the length would win,
        // and the next forcing lead takes the control of trumps. A loser goes on the top card.
        const bool keepsControl = a(t) <= b(t) || a(t) - 1 > o(t);
        return sSuitCard{t, top != 0 && winnersLeft >= o(t) && wayIn && partnerKeepsItsWinners && keepsControl ? top : 0};
      }
      // The defenders' top trump is a trick of theirs only while the side's trumps above it cannot
      // draw it: when they can, one spent on this ruff, an overruff with it is a trick given, and
      // the ruff goes above it too. So it does against four trumps or more when the side's above it
      // fall short of theirs by one at most: the higher ruff then costs a trick only where a single
      // defender holds every trump still out, the lower one wherever the left-hand opponent holds
      // the top trump in a split of theirs that the side's higher trumps draw.
      const bool allWithLho = o(t) == 1 || m_showedOut[rho][t];
      const int aboveTheirs = CUt::mCardsHeld((A(t) | B(t)) & Above(High(O(t))));
      const bool topDrawn = aboveTheirs > o(t) || (o(t) >= 4 && aboveTheirs >= o(t) - 1);
      auto spare = [&](int c) {
        return CUt::mCardsHeld(A(t) & Above(c)) >= 2 || (a(t) < b(t) && b(t) >= o(t));
      };
      int safe = LowestAbove(A(t), allWithLho ? High(O(t)) : CUt::mNthHighestCard(2, O(t)));
      const int aboveAll = LowestAbove(A(t), High(O(t)));
      if (topDrawn && aboveAll != 0 && spare(aboveAll)) safe = aboveAll;
      return sSuitCard{t, safe != 0 && spare(safe) ? safe : 0};
    }
    if (b(s) == 0 && b(t) > 0 && b(t) < a(t)) return sSuitCard{0, 0};
  } else if (m_cardsInTrick == 2) {
    if (partnerWins) {
      if (O(s) < w || m_showedOut[mGetLho()][s]) return sSuitCard{0, 0};
      // The left-hand opponent, still to play, led the honour just above the defenders' top card of
      // the suit, which lies with it (the ace led from A K), and has not led a lower card of the
      // suit since (A x led from the top): the partner's card is beaten behind, and while the
      // defenders hold trumps, a loser thrown on it is a trick given. The ruff is taken.
      const int topOut = High(mCardsOut(s) & ~m_winRank);
      bool ledLowSince = false;
      for (int u = 0; u < m_trick; ++u)
        if (mSeatOf(u, 0) == mGetLho() && mCardAt(u, 0).m_suit == s && mCardAt(u, 0).m_mask < topOut)
          ledLowSince = true;
      const bool beatenBehind = o(t) > 0 && !ledLowSince && LedTheHonourAbove(*this, mGetLho(), s, topOut);
      const bool toChoice = beatenBehind || w <= (O(s) & ~ACE) || (w | B(s)) < 0xC00 || m_ownFlags[HF_NO_RISK] ||
                            !m_partnerFlags[HF_ENTRY] || o(s) < 2;
      // A ruff in the hand with the shorter trumps costs no trump trick while the longer hand
      // alone still outnumbers the defenders' trumps: it is taken, not traded for a loser.
      const bool freeRuff = a(t) < b(t) && b(t) >= o(t);
      // So it is while the plan ruffs the suit's losers in this hand, the shorter in trumps: the
      // ruff is a trick of its own, and a loser thrown on the partner's card hands it away.
      const bool plannedRuff = a(t) < b(t) && P(s).ruffsInOwn != 0;
      if (!toChoice && !freeRuff && !plannedRuff) {
        const int k = (w | B(s)) >= 0xE00 ? 2 : 0;
        // The loser goes on the partner's card only when the hand has one to throw: a card whose
        // suit keeps as many losers without it is a winner thrown, and the ruff is taken.
        for (int u = 0; u < 4; ++u)
          if (!mIsTrump(u) && P(u).losers != 0 && P(u).losersWithOwnRuffs <= P(u).losersWithPartnerRuffs + k &&
              mDiscardSavesALoser(u))
            return sSuitCard{0, 0};
      }
    }
  } else {
    if (partnerWins) return sSuitCard{0, 0};
    return sSuitCard{t, lowest};
  }
  const int lho = mGetLho(), rho = mGetRho();
  if (m_showedOut[lho][t]) return sSuitCard{t, lowest};
  int n;
  // The left-hand opponent, still to play, is void or may well be: it has shown out, the auction
  // gives the right-hand opponent every card still out, or at most one card of the suit is out.
  const bool lhoMayBeVoid = m_showedOut[lho][s] || m_shownLengths[rho][s] >= o(s) || o(s) <= 1;
  if (lhoMayBeVoid) {
    n = (TP().longerDefenderLength + 1) / 2;
  } else if (m_shownLengths[lho][s] != 0) {
    return sSuitCard{t, lowest};
  } else {
    // Every defenders' trump, but no more than the rounds of trumps the side can still lead: the
    // cards of the hand that follows to a round fall on the other hand's winners.
    n = std::min(o(t), std::max(a(t) - 1, b(t)));
  }
  bool keepLow = false;
  if (m_cardsInTrick == 2) {
    for (int u = 0; u < 4; ++u)
      if (P(u).ruffsInOwn != 0) keepLow = true;
  }
  int r = mRuffAboveTheDraw(n, lhoMayBeVoid);
  // A lower trump that no more of the defenders' trumps beat ruffs as safely and keeps the higher.
  const int under = High(O(t) & (r - 1));
  r = under ? LowestAbove(A(t), under) : lowest;
  // Before a left-hand opponent who may well be void, a ruff that every defenders' trump beats goes
  // up to the hand's lowest trump above their lowest one when that card beats no other trump of
  // theirs and two of theirs beat it: it is no winner to keep for the later rounds, and only their
  // higher trumps overruff it. Under their one higher trump it is the next winner once that falls.
  if (lhoMayBeVoid && r < Low(O(t))) {
    const int c = LowestAbove(A(t), Low(O(t)));
    if (c != 0 && c < NthLowestCard(2, O(t)) && c < CUt::mNthHighestCard(2, O(t))) r = c;
  }
  if (!keepLow) return sSuitCard{t, r};
  // Later ruffs in this hand want its higher trumps kept, but not at the price of this ruff: a
  // low trump that the left-hand opponent could overruff with any but the defenders' top trump
  // gives way to a spare one that only the top trump beats.
  const int second = CUt::mNthHighestCard(2, O(t));
  return sSuitCard{t, lowest < second && r > second ? r : lowest};
}

int CDeclarerPlaySituation::mRuffAboveTheDraw(int n, bool lhoMayBeVoid) const {
  const int t = m_trump;
  const int lowest = Low(A(t));
  if (n == 0) return lowest;
  const int both = A(t) | B(t);
  const int x = CUt::mNthHighestCard(n, both);
  if (x <= lowest) return lowest;
  const int half = x >> 1;
  if (half && (both & half) && A(t) >= half) {
    const int mine = LowestFrom(A(t), half);
    const int theirs = LowestFrom(O(t), half);
    if (theirs == 0 || mine < theirs) return mine;
  }
  int r = High(A(t) & (x - 1));
  // Behind a left-hand opponent who showed out of the suit, a ruff that any but the defenders'
  // top trump would overruff goes higher when it can; so it does before one who may well be out
  // of it, while the side holds the top trump (the higher ruff then spends no trump trick that
  // the defenders' top one would not take anyway) and another above their second: A 8 5 against
  // J 9 keeps the ace to draw, for once it ruffs, the 9 as well as the jack beats the 8 and 5.
  const int second = CUt::mNthHighestCard(2, O(t));
  const bool sideHoldsTopTrump = High(A(t) | B(t)) > High(O(t)) && CUt::mCardsHeld((A(t) | B(t)) & Above(second)) >= 2;
  if ((m_showedOut[mGetLho()][m_ledSuit] || (lhoMayBeVoid && sideHoldsTopTrump)) && o(t) >= 2) {
    const int safe = LowestAbove(A(t), second);
    if (safe > r) r = safe;
  }
  return r;
}

CDeclarerPlaySituation CDeclarerPlaySituation::mWithoutLowestCard(int t) const {
  CDeclarerPlaySituation q(*this);
  const int c = Low(A(t));
  q.m_myRelative.m_holdings[t] &= ~c;
  --q.m_myRelative.m_lengths[t];
  q.m_otherRelative.m_holdings[t] = CompressOut(q.m_otherRelative.m_holdings[t], c);
  q.m_hiddenRelative.m_holdings[t] = CompressOut(q.m_hiddenRelative.m_holdings[t], c);
  return q;
}

bool CDeclarerPlaySituation::mDiscardSavesALoser(int t) {
  if (A(t) == 0) return false;
  CDeclarerPlaySituation q = mWithoutLowestCard(t);
  q.mBuildPlayPlan(nullptr);
  return q.P(t).losers < P(t).losers;
}

int CDeclarerPlaySituation::mDiscardValue(int t, std::vector<int>* codes) {
  if (mIsTrump(t)) return 16;
  CDeclarerPlaySituation q = mWithoutLowestCard(t);
  const int ws = m_winSuit;
  const int pardWs = q.m_otherRelative.m_holdings[ws];
  if ((pardWs & ACE) && q.m_otherRelative.m_lengths[ws] > 0) --q.m_otherRelative.m_lengths[ws];
  q.m_otherRelative.m_holdings[ws] = CompressOut(pardWs & ~ACE, ACE);
  q.mBuildPlayPlan(codes);
  const sSuitPlayPlan& oldP = P(t);
  const sSuitPlayPlan& newP = q.P(t);

  int base = 0;
  if (!mIsTrump(ws) && m_cardsInTrick == 2 && q.P(ws).blockedRounds >= 2 && q.P(ws).blockageRelief == 0 &&
      g_discardDepth < kDiscardLookAheadDepth) {
    ++g_discardDepth;
    for (int u = t; u < 4; ++u)
      if (!mIsTrump(u) && q.A(u) != 0) base = std::max(base, q.mDiscardValue(u, codes));
    --g_discardDepth;
    base = base > 96 ? base - 96 : 0;
  }

  const bool nt = !mSuitContract();
  if (nt && m_trick < 11 && oldP.stoppers >= 2 && newP.stoppers == 0) return base + 16;
  if (nt && m_trick < 11 && oldP.stoppers >= 1 && newP.stoppers == 0) return base + 32;
  if (nt && oldP.defenceTricks > newP.defenceTricks) return base + 128 + 16 * (oldP.defenceTricks - newP.defenceTricks);
  if (!nt && oldP.losers > newP.losers) return base + 128 + 16 * (oldP.losers - newP.losers);
  const bool partnerWins = m_winner == mGetPartner();
  const bool skip4 = m_trick > 10 && partnerWins && (m_winRelative > O(m_ledSuit) || m_winSuit != m_ledSuit);
  if (!skip4 && m_trumpsOut == 0 && A(t) == ACE && B(t) == 0 && newP.outstandingLength != 0) return base + 32;
  if (a(t) == 2 &&
      ((newP.combinedTop >= 0x1800 && oldP.ownTop >= KING) || (newP.combinedTop >= 0x1C00 && (oldP.ownTop & QUEEN))))
    return base + 48;
  // The shorter hand's low card under its own top cards is the way to the partner's longer winners:
  // thrown, those top cards win the first rounds and block the suit. Where every card of the
  // partner's beats them, the partner overtakes and nothing is blocked.
  if (a(t) <= b(t) && NthLowestCard(2, A(t)) > O(t) && NthLowestCard(2, A(t)) > NthLowestCard(1, B(t)) &&
      newP.blockedRounds > oldP.blockedRounds && newP.blockageRelief == 0)
    return base + 48;
  if (oldP.entriesToOwn >= 2 && newP.entriesToOwn == 0) return base + 32;
  if (newP.topTricks < oldP.topTricks) return base + 48;
  bool fa = true, fb = true;
  if (oldP.entriesToOwn == oldP.lastPassRuffs && oldP.lastPassRuffs != 0) {
    for (int u = 0; u < 4; ++u)
      if (u != t && P(u).lastPassRuffs != 0 && P(u).entriesToOwn != 0) fa = false;
  } else if (oldP.entriesToPartner == oldP.lastPassRuffs && oldP.lastPassRuffs != 0) {
    for (int u = 0; u < 4; ++u)
      if (u != t && P(u).lastPassRuffs != 0 && P(u).entriesToPartner != 0) fb = false;
  }
  if (fa && oldP.entriesToOwn >= 2 && newP.entriesToOwn == 0) return base + 64;
  if (fb && oldP.entriesToPartner >= 2 && newP.entriesToPartner == 0) return base + 64;
  if (fb && oldP.entriesToPartner != 0 && newP.entriesToPartner == 0) return base + 72;
  if (fa && oldP.entriesToOwn != 0 && newP.entriesToOwn == 0) return base + 72;
  // At notrump the long cards of a suit the partner is void in count only while the rounds the
  // defenders win first leave the contract standing: A 10 9 6 5 opposite a void, the king, queen
  // and jack out, is no suit to keep guards in.
  if ((!nt || b(t) != 0 || oldP.losers + m_defenderTricks <= 7 - m_level) &&
      q.mAffordableExtra(t, newP.extraTricks) < mAffordableExtra(t, oldP.extraTricks))
    return base + (oldP.topTricks >= newP.longerDefenderLength - 1 ? 80 : 96);
  // At notrump the hand's low cards of the suit the defenders led first, whose top they still hold,
  // are the side's guards against their long cards when the hand is the longer of the two: spare
  // cards elsewhere go first.
  if (nt && t == m_openingLeadSuit && !(oldP.combinedTop & ACE) && a(t) >= 2 && a(t) > b(t) &&
      a(t) <= oldP.longerDefenderLength)
    return base + 96;
  if (a(t) <= 1) return base + 112;
  // At notrump the hand's top card, the side's top one, with as many low cards under it as the
  // defenders hold cards above it (Q x x under their ace and king, K x under the ace), takes the
  // round after those cards have gone; thrown from, the top card falls under them even when the
  // plan counts nothing for it. Spare cards elsewhere go first.
  if (nt && High(A(t)) > B(t) && a(t) == CUt::mCardsHeld(O(t) & Above(High(A(t)))) + 1) return base + 96;
  // The hand's lowest card is an honour that only one defenders' card beats: beside the hand's
  // higher cards it takes a round of the suit, or leads through that card for another finesse, even
  // when the plan counts a card of the partner's as its equal. Spare cards elsewhere go first.
  if (Low(A(t)) >= JACK && CUt::mCardsHeld(O(t) & Above(Low(A(t)))) <= 1) return base + 96;
  return base + (NthLowestCard(2, A(t)) < QUEEN ? 128 : 112);
}
