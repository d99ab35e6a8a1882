/*
 * Looks for a way for one side to take every remaining trick, with the cards it cannot see counted
 * as one pooled hand, and puts the result into words. For declarer, ComputeCashingPlan gathers
 * those cards and CPlanWork plays the hands out trick by trick on its own copies, writing into the
 * caller's step list; a defender's hand gets a separate check, suit by suit. The planner takes the
 * first rule that fits and never takes a trick back, so failure means that no plan was found, not
 * that a trick must be lost. CashingPlanText then builds the lines from string resources.
 */
#include "play/PlanBuilder.h"

#include "core/StringTable.h"
#include "core/Ut.h"
#include "table/TableSupervisor.h"

namespace {

int Low(int h) { return CUt::mLowestCard(h); }
int High(int h) { return CUt::mHighestCard(h & FULL_SUIT); }

// The working state of one plan: the side's two hands, the opponents' pooled cards, who leads.
class CPlanWork {
 public:
  // `tricksCompleted` leaves out the trick a led card belongs to: with 9 completed m_left is 4,
  // and planning the led card uses up the first of those four. The caller's list is emptied here
  // whatever it held.
  CPlanWork(const sHand& declarerHand, const sHand& dummyHand, const sHand& opponents, int tricksCompleted,
            int leaderSeat, int declarerSeat, int trump, sPlanStepList& steps)
      : m_declarer(declarerHand),
        m_dummy(dummyHand),
        m_opp(opponents),
        m_declarerSeat(declarerSeat),
        m_trump(trump),
        m_left(13 - tricksCompleted),
        m_steps(steps) {
    m_leaderSeat = leaderSeat;
    m_steps.count = 0;
  }

  // A card already led fixes its trick, so that one is planned before the free leads. kComplete
  // stops early because the closing marker stands for all tricks still left. Success goes through
  // mFinish, since open discards may still need a card.
  bool mRun(bool cardLed, int ledSuit, int ledCard) {
    if (cardLed) {
      const eOutcome r = mPlanLedCard(ledSuit, ledCard);
      if (r == kFail) return mFail();
      if (r == kComplete) return mFinish();
    }
    while (m_left > 0) {
      const eOutcome r = mPlanNextTrick();
      if (r == kFail) return mFail();
      if (r == kComplete) break;
    }
    return mFinish();
  }

 private:
  enum eOutcome { kStep, kComplete, kFail };

  // Leader and partner are roles, not seats: once mPlayTrick moves m_leaderSeat, L() and P()
  // change places, so nothing read through them holds across a trick. A leader seat other than
  // declarer's is taken as dummy.
  sHand& L() { return m_leaderSeat == m_declarerSeat ? m_declarer : m_dummy; }
  sHand& P() { return m_leaderSeat == m_declarerSeat ? m_dummy : m_declarer; }
  // The rules compare holdings as plain numbers. Two hands never share a card, so the larger mask
  // is the one with the higher top card: a lone ace, 0x1000, exceeds all twelve cards below it,
  // 0xFFF. A void is 0 and loses to any holding.
  int Lh(int s) { return L().m_holdings[s]; }
  int Ph(int s) { return P().m_holdings[s]; }
  int Oh(int s) const { return m_opp.m_holdings[s]; }
  int nL(int s) { return L().m_lengths[s]; }
  int nP(int s) { return P().m_lengths[s]; }
  int nO(int s) const { return m_opp.m_lengths[s]; }
  bool mSuitTrumps() const { return m_trump < 4; }

  // The length drops even if the card was not in the holding, so callers must pass a card the hand
  // has, or 0 for none.
  static void Remove(sHand& hand, int suit, int card) {
    if (!card) return;
    hand.m_holdings[suit] &= ~card;
    if (hand.m_lengths[suit] > 0) --hand.m_lengths[suit];
  }

  bool mFail() {
    m_steps.count = 0;
    return false;
  }

  // A marker takes no trick: m_left and the lead stay as they are.
  void mAppendMarker(int kind) {
    sPlanStep step = m_steps.steps[m_steps.count];
    step.kind = kind;
    m_steps.mAppend(step);
  }
  int mAllTrumpsKind(int seat) const { return seat == m_declarerSeat ? PS_DECLARER_ALL_TRUMPS : PS_DUMMY_ALL_TRUMPS; }

  // Plays one planned trick. `partnerCard` 0 with a follow means the partner's lowest card of the
  // suit; an open discard removes nothing now.
  void mPlayTrick(int kind, int suit, int leadCard, int partnerSuit, int partnerCard, bool recordPartner,
                  bool partnerFollowsLow) {
    // The step starts as a copy of the next free slot. Without `recordPartner` its partner fields
    // therefore keep what the slot held and say nothing about this trick.
    sPlanStep step = m_steps.steps[m_steps.count];
    step.kind = kind;
    step.leadSuit = suit;
    step.leadCard = leadCard;
    const bool trumpsWereOut = mSuitTrumps() && Oh(m_trump) != 0;
    Remove(L(), suit, leadCard);
    int played = partnerCard;
    int playedSuit = partnerSuit;
    if (partnerFollowsLow) {
      playedSuit = suit;
      played = Low(Ph(suit));
    }
    if (played > 0) Remove(P(), playedSuit, played);
    if (recordPartner) {
      step.partnerSuit = playedSuit;
      step.partnerCard = played;
    }
    // The opponents lose only one card a trick, their lowest of the suit led, as if one of them
    // were void and the other kept his high cards. Lengths and top cards thus stay at their worst
    // for the plan.
    m_opp.m_holdings[suit] &= ~Low(m_opp.m_holdings[suit]);
    if (m_opp.m_lengths[suit] > 0) --m_opp.m_lengths[suit];
    --m_left;
    m_steps.mAppend(step);
    // Only these two kinds are won by the partner; after any other the same hand leads again.
    if (kind == PS_LEAD_TO_PARTNER || kind == PS_RUFF) m_leaderSeat = (m_leaderSeat + 2) % 4;
    if (suit == m_trump && trumpsWereOut && nO(m_trump) == 0) mAppendMarker(PS_TRUMPS_NOW_DRAWN);
  }

  void mCash(int suit, int card, bool recordPartner) { mPlayTrick(PS_CASH, suit, card, suit, 0, recordPartner, true); }
  void mLeadToPartner(int suit, int card, int partnerCard) {
    mPlayTrick(PS_LEAD_TO_PARTNER, suit, card, suit, partnerCard, true, false);
  }
  void mRuff(int suit, int card, int trumpCard) { mPlayTrick(PS_RUFF, suit, card, m_trump, trumpCard, true, false); }
  // A cash with the partner void: the discard is chosen now when the partner holds trumps and a
  // losing card of a suit both hands hold; otherwise it stays open for the final pass.
  void mCashDiscard(int suit, int card) {
    int discardSuit = 0;
    // The placeholder also tells mFinish which hand owes the discard: 0 is dummy, -1 is declarer.
    // Neither is positive, so mPlayTrick removes nothing for it.
    int discard = m_leaderSeat == m_declarerSeat ? 0 : -1;
    if (mSuitTrumps() && Ph(m_trump) != 0) {
      for (int s = 0; s < 4; ++s) {
        if (s == m_trump || !Lh(s) || !Ph(s)) continue;
        // The opponents' best card beats both hands here, so the suit holds a sure loser; throwing
        // the partner's lowest card brings him nearer to a void he can ruff.
        if (Oh(s) > (Lh(s) | Ph(s))) {
          discardSuit = s;
          discard = Low(Ph(s));
          break;
        }
      }
    }
    mPlayTrick(PS_CASH_DISCARD, suit, card, discardSuit, discard, true, false);
  }

  // The hand that wins a trump trick while the opponents hold trumps: 0 the leader, 1 the
  // partner, -1 neither can.
  int mTrumpWinner() {
    const int t = m_trump;
    const bool lWins = Lh(t) > Oh(t);
    const bool pWins = Ph(t) > Oh(t);
    if (lWins && pWins) {
      // When all of one hand's trumps lie above the other's, the higher hand wins the trick
      // whatever it plays.
      if (Low(Lh(t)) > Ph(t)) return 0;
      if (Low(Ph(t)) > Lh(t)) return 1;
      // With two trumps or more on each side the shorter hand wins, and the leader if they are
      // equal, which keeps the longer hand's high trumps for later rounds.
      if (nL(t) >= 2 && nP(t) >= 2) return nL(t) <= nP(t) ? 0 : 1;
      // A lone winning trump takes the trick only if it draws the last one out. With more out it
      // is played under the other hand's winner, so that the lead ends where more trumps may be.
      if (nL(t) == 1) return nO(t) == 1 ? 0 : 1;
      return nO(t) == 1 ? 1 : 0;
    }
    if (lWins) return 0;
    if (pWins) return 1;
    return -1;
  }

  // The side-suit rules for a free lead, or for the card `led` already led in `onlySuit`.
  bool mSideSuitRules(int onlySuit, int led) {
    const bool fixed = onlySuit >= 0;
    // Each rule is tried on all the suits before the next rule gets a turn, so the order of the
    // rules outweighs the order of the suits. A rule that fits also plays the trick, which is why
    // `cash` and `cross` must stay last in their conditions.
    auto suits = [&](auto rule) -> bool {
      for (int s = 0; s < 4; ++s) {
        if (s == m_trump) continue;
        if (fixed && s != onlySuit) continue;
        if (rule(s)) return true;
      }
      return false;
    };
    // With a card already led, it is both the high and the low choice; the tests then ask what
    // that very card can do.
    auto win = [&](int s) { return fixed ? led : High(Lh(s)); };
    auto low = [&](int s) { return fixed ? led : Low(Lh(s)); };
    // R1: a winner with the partner void.
    if (suits([&](int s) {
          if (!(Lh(s) && win(s) > Oh(s) && Ph(s) == 0)) return false;
          mCashDiscard(s, win(s));
          return true;
        }))
      return true;
    // R2 to R5, and later R13: the leader cashes, the partner follows low.
    auto cash = [&](int s) {
      // The partner's small card is recorded only when the lead was given.
      mCash(s, win(s), fixed);
      return true;
    };
    if (suits([&](int s) {
          // Solid winners in the shorter hand go first. With A K opposite Q 3 2 and the jack out,
          // the ace and then the king are cashed while the partner plays the 2 and the 3, and the
          // queen is left over.
          return Lh(s) && Low(Lh(s)) > Oh(s) && win(s) > Low(Ph(s)) && Ph(s) > Oh(s) && nL(s) < nP(s) &&
                 (Low(Lh(s)) > Ph(s) || nL(s) >= 2) && cash(s);
        }))
      return true;
    // The partner has no winner of his own in the suit, so cashing here cannot waste one.
    if (suits([&](int s) { return Lh(s) && win(s) > Oh(s) && Oh(s) > Ph(s) && cash(s); })) return true;
    // The card must beat the partner's lowest: he follows with that, and a higher one would take
    // the trick and the lead away.
    if (suits([&](int s) { return Lh(s) && win(s) > Oh(s) && win(s) > Low(Ph(s)) && nL(s) <= nP(s) && cash(s); }))
      return true;
    if (suits([&](int s) { return Lh(s) && win(s) > Oh(s) && win(s) > Low(Ph(s)) && nP(s) >= 3 && cash(s); }))
      return true;
    // R6 to R10: cross to a winner of the partner.
    auto cross = [&](int s) {
      mLeadToPartner(s, low(s), High(Ph(s)));
      return true;
    };
    // Every card of the partner is above the leader's, so he wins this suit in any case.
    if (suits([&](int s) { return Lh(s) && Low(Ph(s)) > Lh(s) && Ph(s) > Oh(s) && cross(s); })) return true;
    if (suits([&](int s) { return Lh(s) && Oh(s) > Lh(s) && Ph(s) > Oh(s) && cross(s); })) return true;
    if (suits([&](int s) {
          // The two length rules come before the looser ones: the partner needs a second card when
          // he is no longer than the leader, and the leader needs three when the partner is
          // longer.
          return Lh(s) && Ph(s) > Oh(s) && Ph(s) > low(s) && nP(s) <= nL(s) && nP(s) >= 2 && cross(s);
        }))
      return true;
    if (suits(
            [&](int s) { return Lh(s) && Ph(s) > Oh(s) && Ph(s) > low(s) && nP(s) > nL(s) && nL(s) >= 3 && cross(s); }))
      return true;
    if (suits([&](int s) { return Lh(s) && Ph(s) > Oh(s) && Oh(s) > low(s) && cross(s); })) return true;
    // R11: a ruff in the partner's hand.
    if (mSuitTrumps() && Ph(m_trump) && suits([&](int s) {
          // The lowest trump is enough, since these rules are reached only at notrump or with the
          // opponents out of trumps.
          if (!(Lh(s) && Ph(s) == 0)) return false;
          mRuff(s, low(s), Low(Ph(m_trump)));
          return true;
        }))
      return true;
    // R12, R13.
    if (suits([&](int s) { return Lh(s) && Ph(s) > low(s) && Ph(s) > Oh(s) && cross(s); })) return true;
    if (suits([&](int s) { return Lh(s) && win(s) > Oh(s) && win(s) > Low(Ph(s)) && cash(s); })) return true;
    return false;
  }

  // k tricks by ruffs alternately in the two hands.
  eOutcome mCrossruff(int k) {
    // Each ruff costs one trump and passes the lead across. With four tricks left and two trumps
    // in each hand, three ruffs are played one by one; the hand with the last trump then meets k =
    // 1 and gets the closing marker.
    while (k > 0) {
      // A hand with as many trumps as tricks left holds nothing else, so it takes them all.
      if (nL(m_trump) >= k) {
        mAppendMarker(mAllTrumpsKind(m_leaderSeat));
        return kComplete;
      }
      if (nP(m_trump) >= k) {
        mAppendMarker(mAllTrumpsKind((m_leaderSeat + 2) % 4));
        return kComplete;
      }
      if (Ph(m_trump) == 0) return kFail;
      int suit = -1;
      for (int s = 0; s < 4 && suit < 0; ++s)
        if (s != m_trump && Lh(s) && Ph(s) == 0) suit = s;
      if (suit < 0) return kFail;
      mRuff(suit, Low(Lh(suit)), Low(Ph(m_trump)));
      --k;
    }
    m_left = 0;
    return kComplete;
  }

  bool mNoSideSuitInBothHands() {
    // A side suit held in both hands would have to be followed to, and could not be ruffed in
    // either.
    for (int s = 0; s < 4; ++s)
      if (s != m_trump && Lh(s) && Ph(s)) return false;
    return true;
  }

  eOutcome mPlanLedCard(int ls, int c) {
    const int t = m_trump;
    if (mSuitTrumps() && ls == t) {
      // With no trump out, the higher of the two hands' cards decides the trick; the partner wins
      // as soon as he holds any trump above the led one.
      if (Oh(t) == 0) {
        mAppendMarker(PS_TRUMPS_DRAWN);
        if (nL(t) >= m_left) {
          mAppendMarker(mAllTrumpsKind(m_leaderSeat));
          return kComplete;
        }
        if (nP(t) >= m_left) {
          mAppendMarker(mAllTrumpsKind((m_leaderSeat + 2) % 4));
          return kComplete;
        }
        if (Ph(t) > c)
          mLeadToPartner(t, c, High(Ph(t)));
        else if (Ph(t))
          mCash(t, c, true);
        else
          mCashDiscard(t, c);
        return kStep;
      }
      const int winner = mTrumpWinner();
      if (winner < 0) return kFail;
      if (winner == 0) {
        // The led trump wins by itself only if it beats every opposing trump and the partner can
        // play below it; otherwise his top trump has to win.
        if (c > Oh(t) && c > Low(Ph(t))) {
          if (Ph(t))
            mCash(t, c, true);
          else
            mCashDiscard(t, c);
        } else if (Ph(t) > Oh(t)) {
          mLeadToPartner(t, c, High(Ph(t)));
        } else {
          return kFail;
        }
      } else {
        // The partner takes over a trump that cannot win, that he cannot play under, or that is
        // the leader's lowest; a higher winner is cashed instead.
        if (c == Low(Lh(t)) || c < Oh(t) || c < Low(Ph(t)))
          mLeadToPartner(t, c, High(Ph(t)));
        else
          mCash(t, c, true);
      }
      return kStep;
    }
    if (mSuitTrumps() && Oh(t) != 0) {
      // While trumps are out even a side ace may be ruffed, so the one trick counted as sure is a
      // ruff with a trump above all of theirs.
      if (Ph(t) <= Oh(t) || Ph(ls) != 0) return kFail;
      mRuff(ls, c, High(Ph(t)));
      return kStep;
    }
    if (mSuitTrumps()) {
      mAppendMarker(PS_TRUMPS_DRAWN);
      if (nP(t) >= m_left) {
        mAppendMarker(mAllTrumpsKind((m_leaderSeat + 2) % 4));
        return kComplete;
      }
      if (Ph(ls) == 0 && mNoSideSuitInBothHands() && nL(t) + nP(t) >= m_left) {
        // Taken before mRuff, which lowers m_left; the led card's ruff is the first of the k
        // tricks.
        const int k = m_left;
        mAppendMarker(PS_CROSSRUFF);
        mRuff(ls, c, Low(Ph(t)));
        return mCrossruff(k - 1);
      }
    }
    return mSideSuitRules(ls, c) ? kStep : kFail;
  }

  eOutcome mPlanNextTrick() {
    const int t = m_trump;
    if (mSuitTrumps() && Oh(t) != 0) {
      if (Lh(t) == 0) {
        if (Ph(t) <= Oh(t)) return kFail;
        int suit = -1;
        // A suit in which the leader's best card loses is ruffed first, so that winners are kept;
        // the second loop takes any suit the partner is void in.
        for (int s = 0; s < 4 && suit < 0; ++s)
          if (Lh(s) && Lh(s) < Oh(s) && Ph(s) == 0) suit = s;
        for (int s = 0; s < 4 && suit < 0; ++s)
          if (Lh(s) && Ph(s) == 0) suit = s;
        if (suit < 0) return kFail;
        mRuff(suit, Low(Lh(suit)), High(Ph(t)));
        return kStep;
      }
      const int winner = mTrumpWinner();
      if (winner < 0) return kFail;
      if (winner == 0) {
        if (Ph(t))
          mCash(t, High(Lh(t)), false);
        else
          mCashDiscard(t, High(Lh(t)));
      } else {
        mLeadToPartner(t, Low(Lh(t)), High(Ph(t)));
      }
      return kStep;
    }
    if (mSuitTrumps()) {
      // Only an empty plan gets this marker. When the plan itself draws the last trump, mPlayTrick
      // has already marked it.
      if (m_steps.count == 0) mAppendMarker(PS_TRUMPS_DRAWN);
      if (nL(t) >= m_left) {
        mAppendMarker(mAllTrumpsKind(m_leaderSeat));
        return kComplete;
      }
      if (nP(t) >= m_left) {
        mAppendMarker(mAllTrumpsKind((m_leaderSeat + 2) % 4));
        return kComplete;
      }
      if (mNoSideSuitInBothHands() && nL(t) + nP(t) >= m_left) {
        const int k = m_left;
        mAppendMarker(PS_CROSSRUFF);
        return mCrossruff(k);
      }
    }
    if (mSideSuitRules(-1, 0)) return kStep;
    // R14: a trump to the partner's higher trump.
    if (mSuitTrumps() && Lh(t) && Ph(t) > Low(Lh(t))) {
      // Tried only after every side-suit rule has failed, as it spends a trump from each hand just
      // to change the lead.
      mLeadToPartner(t, Low(Lh(t)), High(Ph(t)));
      return kStep;
    }
    return kFail;
  }

  // The open discards come from the cards the plan does not otherwise use.
  bool mFinish() {
    // Runs after all planned tricks have taken their cards, so what a hand still holds is free to
    // throw. A trump is never chosen, and a hand with nothing else left makes the plan fail.
    for (int i = 0; i < m_steps.count; ++i) {
      sPlanStep& step = m_steps.steps[i];
      if (step.kind != PS_CASH_DISCARD || step.partnerCard > 0) continue;
      sHand& hand = step.partnerCard == 0 ? m_dummy : m_declarer;
      int card = 0;
      for (int s = 0; s < 4 && !card; ++s) {
        if (s == m_trump || !hand.m_holdings[s]) continue;
        card = Low(hand.m_holdings[s]);
        step.partnerSuit = s;
      }
      if (!card) return mFail();
      step.partnerCard = card;
      Remove(hand, step.partnerSuit, card);
    }
    return true;
  }

  sHand m_declarer;
  sHand m_dummy;
  sHand m_opp;
  int m_declarerSeat;
  int m_trump;
  int m_left;
  int m_leaderSeat = 0;
  sPlanStepList& m_steps;
};

}  // namespace

// Returns true only when the steps account for all the tricks left; on false the list is empty.
// The hands passed in are not changed.
bool BuildSureTrickPlan(const sHand& declarerHand, const sHand& dummyHand, const sHand& opponentsCards,
                        const int& tricksCompleted, const int& leaderSeat, const int& declarerSeat,
                        const int& trumpStrain, sPlanStepList& steps, bool cardLed, int ledSuit, int ledCard) {
  CPlanWork work(declarerHand, dummyHand, opponentsCards, tricksCompleted, leaderSeat, declarerSeat, trumpStrain,
                 steps);
  return work.mRun(cardLed, ledSuit, ledCard);
}

bool ComputeAllTricksPlan(const sHand& declarerHand, const sHand& dummyHand, const sHand& opponentsCards,
                          const int& tricksCompleted, const int& leaderSeat, const int& declarerSeat,
                          const int& trumpStrain, sPlanStepList& steps, bool cardLed, int ledSuit, int ledCard) {
  return BuildSureTrickPlan(declarerHand, dummyHand, opponentsCards, tricksCompleted, leaderSeat, declarerSeat,
                            trumpStrain, steps, cardLed, ledSuit, ledCard);
}

namespace {

// Counts completed tricks only, so it is complete just between tricks.
int PlayedCards(const CTableSupervisor& table, int suit) {
  int played = 0;
  for (int t = 0; t < table.m_TrickIndex; ++t)
    for (int i = 0; i < 4; ++i)
      if (table.m_Plays(t, i).m_suit == suit) played |= table.m_Plays(t, i).m_mask;
  return played;
}

int DefenderCashingPlan(const CTableSupervisor& table, sCashingPlan& plan) {
  // Dummy is not yet on the table at the opening lead, so the defender cannot count his cards.
  if (table.m_TrickIndex == 0) return 4;
  const int seat = table.m_SeatOnTurn;
  const int trump = table.m_ContractStrain;
  const sHand& m = table.m_CurrentDeal.mHand(seat);
  const sHand& d = table.m_CurrentDeal.mHand(table.m_Dummy);
  int other[4], nOther[4];
  for (int s = 0; s < 4; ++s) {
    const int played = PlayedCards(table, s);
    // Declarer's and the other defender's cards cannot be told apart from this seat, so they are
    // pooled and the checks below treat them as one hand.
    other[s] = FULL_SUIT & ~(m.m_holdings[s] | d.m_holdings[s] | played);
    nOther[s] = 13 - (m.m_lengths[s] + d.m_lengths[s] + CUt::mCardsHeld(played));
  }
  if (trump < 4) {
    // Any trump outside the defender's own hand, his partner's included, could ruff a winner.
    if (other[trump] != 0 || d.m_holdings[trump] != 0) return 4;
    sPlanStep step;
    step.kind = CP_TRUMPS_DRAWN;
    plan.mAppend(step);
  }
  for (int s = 0; s < 4; ++s) {
    const int mine = m.m_holdings[s];
    const int rest = other[s] | d.m_holdings[s];
    auto fail = [&]() {
      plan.count = 0;
      return 4;
    };
    // One suit whose top card can be beaten ends the claim for the whole hand.
    if (mine != 0 && mine < rest) return fail();
    if (Low(mine) >= rest) continue;
    // A low card counts once higher ones have emptied dummy: A K Q 2 against J 9 3 passes, as four
    // cards outnumber three and the third highest, the queen, beats the jack. After three rounds
    // the 2 is good.
    if (d.m_holdings[s] > Low(mine) &&
        !(m.m_lengths[s] > d.m_lengths[s] && CUt::mNthHighestCard(d.m_lengths[s], mine) > d.m_holdings[s]))
      return fail();
    // The same test against the pooled cards, as if one player held them all.
    if (other[s] > Low(mine) && !(m.m_lengths[s] > nOther[s] && CUt::mNthHighestCard(nOther[s], mine) > other[s]))
      return fail();
    sPlanStep step;
    step.kind = CP_CASH_SUIT;
    step.leadSuit = s;
    plan.mAppend(step);
  }
  sPlanStep good;
  good.kind = CP_HAND_GOOD;
  plan.mAppend(good);
  return seat;
}

}  // namespace

// Returns the seat whose plan it is, or 4 for none; for the declaring side that is declarer even
// when dummy is on lead.
int ComputeCashingPlan(const CTableSupervisor& table, sCashingPlan& plan) {
  plan.count = 0;
  const int seat = table.m_SeatOnTurn;
  // The plan needs a free lead between tricks, and the last trick leaves nothing to plan.
  if (!table.m_PlayInProgress || table.m_CardInTrick != 0 || table.m_TrickIndex >= 12 || seat < 0 || seat > 3) return 4;
  if (table.m_Human[seat]) return 4;
  if (seat == table.m_Dummy && table.m_Human[table.m_Declarer]) return 4;
  if (PartnershipOf(seat) != PartnershipOf(table.m_Declarer)) return DefenderCashingPlan(table, plan);

  const sHand declarerHand = table.m_CurrentDeal.mGetHand(table.m_Declarer);
  const sHand dummyHand = table.m_CurrentDeal.mGetHand(table.m_Dummy);
  sHand opponents;
  for (int s = 0; s < 4; ++s) {
    const int played = PlayedCards(table, s);
    opponents.m_holdings[s] = FULL_SUIT & ~(declarerHand.m_holdings[s] | dummyHand.m_holdings[s] | played);
    opponents.m_lengths[s] = 13 - (declarerHand.m_lengths[s] + dummyHand.m_lengths[s] + CUt::mCardsHeld(played));
  }
  // No card is led, so the suit 5 and card 0 are never read.
  if (!BuildSureTrickPlan(declarerHand, dummyHand, opponents, table.m_TrickIndex, seat, table.m_Declarer,
                          table.m_ContractStrain, plan, false, 5, 0))
    return 4;
  return table.m_Declarer;
}

namespace {

std::string CardText(int suit, int card) {
  const std::string ranks = LoadResourceString(8156);
  // The rank string runs opposite to the rank index: index 12 takes its first character.
  const int index = 12 - RankIndexOfCard(card);
  std::string text;
  if (index >= 0 && index < static_cast<int>(ranks.size())) text += ranks[static_cast<std::size_t>(index)];
  text += LoadResourceString(8058 + static_cast<unsigned>(suit));
  return text;
}

// Replaces the %s markers of a text, in order.
std::string Fill(std::string text, const std::string& a, const std::string& b = std::string()) {
  const std::string args[2] = {a, b};
  for (const std::string& arg : args) {
    const auto at = text.find("%s");
    if (at == std::string::npos) break;
    text.replace(at, 2, arg);
  }
  return text;
}

}  // namespace

std::string CashingPlanText(const sCashingPlan& plan) {
  std::string text;
  for (int i = 0; i < plan.count; ++i) {
    const sPlanStep& step = plan.steps[i];
    // The opening wording also goes to the step after a leading trumps marker, and to the first
    // ruff of a crossruff.
    bool first = i == 0 || (i == 1 && plan.steps[0].kind == CP_TRUMPS_DRAWN);
    if (step.kind == CP_RUFF && i > 0 && plan.steps[i - 1].kind == CP_CROSSRUFF) first = true;
    if ((step.kind == CP_TRUMPS_KNOWN_DRAWN || step.kind == CP_TRUMPS_DRAWN) && i != 0) first = false;
    // The kind is an offset into two blocks of strings 11 apart, with the suit names starting at
    // 9104: kind 3 reads 9085 or 9096. Kinds must stay within 0 to 10, and the planner's PS_
    // values must match the CP_ values read here.
    const std::string form = LoadResourceString(static_cast<unsigned>((first ? 9082 : 9093) + step.kind));
    std::string line;
    switch (step.kind) {
      case CP_CASH:
        line = Fill(form, CardText(step.leadSuit, step.leadCard));
        break;
      case CP_CASH_DISCARD:
      case CP_LEAD_TO:
      case CP_RUFF:
        line = Fill(form, CardText(step.leadSuit, step.leadCard), CardText(step.partnerSuit, step.partnerCard));
        break;
      case CP_CASH_SUIT:
        line = Fill(form, LoadResourceString(9104 + static_cast<unsigned>(step.leadSuit)));
        break;
      default:
        line = form;
        break;
    }
    text += line + "  ";
    // Two steps share a line.
    if (i % 2 == 1) text += "\n";
  }
  return text;
}
