/*
 * Picks the card to play for either hand of the declaring side. A shortcut card ends the work at
 * once; otherwise the seats, holdings, analysis and plan are prepared in that order. When leading,
 * or when the partner led and two cards are down, a search for a line taking all the tricks comes
 * first. If it gives no card, a general choice is made and passed through adjustments that work on
 * relative ranks. Only the last step turns the result into a card really held.
 */
#include "play/DeclarerPlaySituation.h"

#include "core/Ut.h"
#include "play/CardFunctions.h"
#include "play/PlanBuilder.h"
#include "profile/PairProfile.h"

CDeclarerPlaySituation::CDeclarerPlaySituation(const CPlaySituation& situation)
    : CPlaySituation(situation), m_partnerHoldings(&m_otherRelative) {}

// The pointer is aimed at this object's own m_otherRelative rather than copied, since a copied one
// would still refer to the source and dangle once that is gone. A member added to the class has to
// be added to this list too, or copies will silently lose its value.
CDeclarerPlaySituation::CDeclarerPlaySituation(const CDeclarerPlaySituation& o)
    : CPlaySituation(o),
      m_ownFlags(o.m_ownFlags),
      m_partnerFlags(o.m_partnerFlags),
      m_suitPlans(o.m_suitPlans),
      m_cheapWin(o.m_cheapWin),
      m_cheapWinLeader(o.m_cheapWinLeader),
      m_partnerHoldings(&m_otherRelative),
      m_expectedUndertricks(o.m_expectedUndertricks),
      m_crossruff(o.m_crossruff),
      m_crossruffTakesAll(o.m_crossruffTakesAll),
      m_drawTrumpsFirst(o.m_drawTrumpsFirst),
      m_entriesToOwn(o.m_entriesToOwn),
      m_entriesToPartner(o.m_entriesToPartner),
      m_trumpsForRuffs(o.m_trumpsForRuffs),
      m_ruffFirst(o.m_ruffFirst),
      m_trickShortfall(o.m_trickShortfall) {}

int CDeclarerPlaySituation::mHighest(int s) const { return CUt::mHighestCard(A(s)); }
int CDeclarerPlaySituation::mLowest(int s) const { return CUt::mLowestCard(A(s)); }

sCard CDeclarerPlaySituation::mComputeDeclarersPlay(sCard& card, TPlayMarks& marks, std::vector<int>* codes) {
  if (mShortCutCard(card)) return card;
  mSetRelativeSeats();
  mInitHoldings();
  mAnalysePlay(codes);
  mBuildPlayPlan(codes);

  const bool meDeclarer = mGetMe() == m_declarer;
  if (m_cardsInTrick == 0) {
    const sHand& declarerHand = meDeclarer ? *m_myHand : *m_otherHand;
    const sHand& dummyHand = meDeclarer ? *m_otherHand : *m_myHand;
    sHand opponents;
    for (int s = 0; s < 4; ++s) {
      // Whatever is in neither hand and not yet played must be with the opponents. The length
      // follows the same way: hands of 4 and 3 with 2 cards played leave 13 - 4 - 3 - 2 = 4.
      opponents.m_holdings[s] = FULL_SUIT & ~(declarerHand.m_holdings[s] | dummyHand.m_holdings[s] | m_played[s]);
      opponents.m_lengths[s] = 13 - declarerHand.m_lengths[s] - dummyHand.m_lengths[s] - CUt::mCardsHeld(m_played[s]);
    }
    sPlanStepList steps;
    if (ComputeAllTricksPlan(declarerHand, dummyHand, opponents, m_trick, mGetMe(), m_declarer, m_trump, steps, false,
                             5, 0)) {
      for (int i = 0; i < steps.count; ++i) {
        const sPlanStep& step = steps.steps[i];
        if (step.kind != PS_CASH && step.kind != PS_CASH_DISCARD && step.kind != PS_LEAD_TO_PARTNER &&
            step.kind != PS_RUFF)
          continue;
        marks[step.leadSuit] = PM_ALL_TRICKS;
        return card = sCard{step.leadSuit, step.leadCard};
      }
    }
  } else if (m_cardsInTrick == 2) {
    sHand declarerHand = meDeclarer ? *m_myHand : *m_otherHand;
    sHand dummyHand = meDeclarer ? *m_otherHand : *m_myHand;
    const sCard led = mCardAt(m_trick, 0);
    const sCard second = mCardAt(m_trick, 1);
    sHand& leaderHand = meDeclarer ? dummyHand : declarerHand;
    // The search starts from the position before the partner's lead, so the led card goes back
    // into that hand. The test keeps the length from being raised twice for a card still there.
    if (!(leaderHand.m_holdings[led.m_suit] & led.m_mask)) {
      leaderHand.m_holdings[led.m_suit] |= led.m_mask;
      ++leaderHand.m_lengths[led.m_suit];
    }
    sHand opponents;
    for (int s = 0; s < 4; ++s) {
      int played = m_played[s];
      if (m_winSuit == s) played |= m_winRank;
      if (led.m_suit == s) played &= ~led.m_mask;
      // The second card counts as unplayed again, which puts it back among the opponents' cards
      // for the replayed trick.
      if (second.m_suit == s) played &= ~second.m_mask;
      opponents.m_holdings[s] = FULL_SUIT & ~(declarerHand.m_holdings[s] | dummyHand.m_holdings[s] | played);
      opponents.m_lengths[s] = 13 - declarerHand.m_lengths[s] - dummyHand.m_lengths[s] - CUt::mCardsHeld(played);
    }
    sPlanStepList steps;
    if (ComputeAllTricksPlan(declarerHand, dummyHand, opponents, m_trick, mGetPartner(), m_declarer, m_trump, steps,
                             true, led.m_suit, led.m_mask)) {
      for (int i = 0; i < steps.count; ++i) {
        const sPlanStep& step = steps.steps[i];
        if (step.kind != PS_CASH && step.kind != PS_CASH_DISCARD && step.kind != PS_LEAD_TO_PARTNER &&
            step.kind != PS_RUFF)
          continue;
        // The partner leads this step, so the card for this hand is the step's partner card.
        // Without one the plan is dropped and the general choice below decides.
        if (step.partnerCard <= 0) break;
        marks[step.partnerSuit] = PM_ALL_TRICKS;
        return card = sCard{step.partnerSuit, step.partnerCard};
      }
    }
  }
  return mChooseDeclarerCard(card, marks, codes);
}

// Variation applies to declarer alone, because dummy's cards are on view. It runs before
// unblocking and false-carding, so those can overrule it. A card of 0 passes through every step
// unchanged and comes out as 0.
sCard CDeclarerPlaySituation::mChooseDeclarerCard(sCard& card, TPlayMarks& marks, std::vector<int>* codes) {
  const sSuitCard choice = m_cardsInTrick == 0 ? mChooseLead(marks, codes) : mChooseFollowCard(marks, codes);
  const int s = choice.suit;
  int c = choice.card;
  if (mGetMe() == m_declarer) c = mVaryAmongEqualCards(s, c);
  c = mUnblock(s, c);
  c = mFalseCard(s, c);
  return card = sCard{s, mRealCard(s, c)};
}

int CDeclarerPlaySituation::mVaryAmongEqualCards(int s, int c) const {
  const int own = A(s);
  if (c == 0 || !(own & c)) return c;
  // The number comes from the holdings, not from a random source, so the same position gives the
  // same card each time.
  const int h = A(0) ^ A(1) ^ A(2) ^ A(3);
  int bottom = c;
  while ((bottom >> 1) && (own & (bottom >> 1))) bottom >>= 1;
  int n = 0;
  for (int r = bottom; r <= ACE && (own & r); r <<= 1) ++n;
  // Takes one card of the unbroken run around c. With own 0x70 and c 0x20, bottom is 0x10 and n is
  // 3; if h % 3 is 2, the card becomes 0x40.
  c = bottom << (h % n);
  if (c <= 0x10 && m_trick < 4 && c == CUt::mLowestCard(own)) {
    int candidates = own & 0x1F;
    // Keeps the varied low card on the same side of the current winner, so a losing card stays
    // losing and a winning one stays winning. With the winner at 0x04 and c at 0x01, only cards
    // within 0x03 remain.
    if (m_cardsInTrick > 0 && m_winSuit == s && m_winRelative <= 0x10)
      candidates &= c > m_winRelative ? ~((m_winRelative << 1) - 1) : (m_winRelative - 1);
    const int count = CUt::mCardsHeld(candidates);
    if (count > 0) {
      for (int i = 0; i < h % count; ++i) candidates &= candidates - 1;
      c = CUt::mLowestCard(candidates);
    }
  }
  return c;
}

int CDeclarerPlaySituation::mUnblock(int s, int c) const {
  const int own = A(s);
  if (m_cardsInTrick < 2 || c == 0 || a(s) > b(s)) return c;
  // The partner has played to this trick already: holding as many cards as the partner still does,
  // this hand is the shorter once the trick is done. At notrump it unblocks then only where the
  // cards it would keep all stand above the partner's, blocking its last one for good: a card kept
  // below the partner's top card is a way across, or the partner's way in.
  if (a(s) == b(s) && (mSuitContract() || CUt::mLowestCard(own & ~c) < CUt::mHighestCard(B(s)))) return c;
  // A discard unblocks nothing in the trick: the low card goes, the higher ones kept for the suit.
  if (s != m_ledSuit && !(mSuitContract() && s == m_trump)) return c;
  // Once the defenders are out of trumps each of the side's trumps is a trick whenever it is
  // played: the short hand's high trump unblocks nothing, and kept, it is a way in to that hand.
  if (mSuitContract() && s == m_trump && O(s) == 0) return c;
  int x = O(s);
  if (m_winSuit == s) x |= m_winRelative;
  if (x < c) return CUt::mHighestCard(own);
  // Raises c only as far as the next card in x, so it beats exactly the same cards of x as before.
  // With own 0x52, c 0x02 and x 0x20, stop is 0x20, below is 0x12 and 0x10 is played, keeping
  // 0x40.
  const int stop = CUt::mLowestCard(x & ~((c << 1) - 1));
  const int below = own & (stop - 1);
  return below ? CUt::mHighestCard(below) : c;
}

int CDeclarerPlaySituation::mFalseCard(int s, int c) const {
  const int own = A(s);
  if (mGetMe() != m_declarer || !mSuitContract() || (m_cardsInTrick != 1 && m_cardsInTrick != 3) ||
      m_ledSuit == m_trump || s != m_ledSuit || c == 0 || own >= m_winRelative)
    return c;
  // The partner has still to play when one card is down, so the length asked for is one greater
  // than in fourth seat.
  const int p = m_cardsInTrick == 1 ? 2 : 1;
  const int opp = O(s);
  const int pard = B(s);
  const bool first = a(s) == 2 && (own & 0x1F00) == QUEEN && (opp & (ACE | KING)) && pard < 0x80 && b(s) >= p;
  const bool second = (a(s) == 2 || a(s) == 3) && (own & 0x1F80) == JACK &&
                      CUt::mCardsHeld(opp & (ACE | KING | QUEEN)) >= 2 && pard < 0x40 && b(s) >= p;
  if (!first && !second) return c;
  if ((own & 0x1F00) == QUEEN) return QUEEN;
  return JACK;
}

// Matches cards by their order from the bottom, so both masks must hold equally many. With
// relative 0x7, real 0x15 and c 0x2, one card is dropped from each and 0x4 is returned. A card not
// held gives 0.
int CDeclarerPlaySituation::mRealCard(int s, int c) const {
  int real = m_myHand->m_holdings[s];
  int rel = A(s);
  if (c == 0 || !(rel & c)) return 0;
  while (rel && CUt::mLowestCard(rel) != c) {
    rel &= rel - 1;
    real &= real - 1;
  }
  return CUt::mLowestCard(real);
}
