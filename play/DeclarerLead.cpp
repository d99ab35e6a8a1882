// The declaring side on lead: the choice of suit (crossruff line, suit scores, the fallback by
// entries and blockage) and the card rules that write the play mark for the partner.

#include <algorithm>
#include <array>
#include <climits>

#include "core/Ut.h"
#include "play/CardFunctions.h"
#include "play/DeclarerPlaySituation.h"

namespace {

int Low(int h) { return CUt::mLowestCard(h); }
int High(int h) { return CUt::mHighestCard(h & FULL_SUIT); }
bool Has(int h, int cards) { return (h & cards) == cards; }

}  // namespace

bool CDeclarerPlaySituation::mTopTricksMakeTheContract() const {
  int sure = 2 * m_declarerTricks;  // in the plans' half tricks
  for (int t = 0; t < 4; ++t) sure += P(t).topTricks;
  return sure >= 2 * (m_level + 6);
}

sSuitCard CDeclarerPlaySituation::mChooseLead(TPlayMarks& marks, std::vector<int>* codes) {
  if (m_crossruff) {
    int bestScore = INT_MIN, best = -1, bestCard = 0;
    for (int s = 0; s < 4; ++s) {
      int score = 0;
      const int card = mChooseCrossruffLead(s, score, marks[s], codes);
      if (score > bestScore || (score == bestScore && bestCard == 0)) {
        bestScore = score;
        best = s;
        bestCard = card;
      }
    }
    if (bestCard != 0) return sSuitCard{best, bestCard};
  }

  CFixedLenVecSuit4<int> score(0), card(0), extra(0);
  CFixedLenVecSuit4<bool> fromPartner(false);
  int bestV = INT_MIN, best = -1;
  int bestHeldV = INT_MIN, bestHeld = -1;  // the same among the suits this hand holds
  // Tricks set up by a suit that gives up the lead count for nothing while a suit of sure tricks
  // is there to cash and the defenders, once in, would cash enough to beat the contract. The
  // partner's sure tricks count where the partner has a way in, though this hand is void there.
  bool sureSuit = false;
  for (int s = 0; s < 4; ++s)
    if ((a(s) > 0 || m_partnerFlags[HF_ENTRY]) && P(s).losers == 0 && P(s).topTricks > 0) sureSuit = true;
  const bool cashFirst = sureSuit && mLostLeadBeatsTheContract();
  // At notrump this hand's long suit, five cards or more headed by the defenders' top card, still
  // to set up from here, with no way back to this hand outside it, goes before the partner's sure
  // tricks of equal score: those take the lead across for good, and the long cards here, set up
  // later from the partner's side, are never reached. Dummy's Q J T 6 4 of hearts against the king, its one
  // way in just spent, are led before the club three crosses to declarer's A K Q.
  const auto longCardsBeforeCrossing = [&](int own, int sure) {
    const sSuitPlayPlan& q = P(own);
    return !mSuitContract() && a(own) >= 5 && a(own) > b(own) && High(A(own)) < High(O(own)) && q.losers != 0 &&
           q.extraTricks != 0 && mNoWayBackOutside(own) && !mBetterLedFromPartner(own) &&
           P(sure).losers == 0 && a(sure) < b(sure) && High(B(sure)) > High(A(sure));
  };
  for (int s = 0; s < 4; ++s) {
    const sSuitPlayPlan& p = P(s);
    extra[s] = p.extraTricks;
    card[s] = mScoreLeadSuit(s, score[s], marks[s], extra[s], codes);
    if (card[s] == 0) card[s] = mChooseLeadCard(s, marks[s], extra[s], codes);
    if (p.losers == 0 || !cashFirst) score[s] += mAffordableExtra(s, extra[s]);
    if (mLeadRisksRuff(s, 0) && (p.shortLength != 0 || (p.ruffsInPartner == 0 && p.ruffsInOwn == 0))) score[s] = 1;
    int v = score[s];
    if (!mTrumpsOut()) v += 13 - p.losers / 2;
    fromPartner[s] = mBetterLedFromPartner(s);
    if ((fromPartner[s] || card[s] == 0) && m_entriesToPartner < 4) v -= 3;
    const bool bestHasCard = best >= 0 && card[best] != 0;
    // In notrump, between equal scores, a suit of sure tricks goes before one with losers to give up;
    // not before a lead toward the partner's ace and queen or jack, which wants this hand's ways in.
    bool sureOverLosers = false;
    if (!mSuitContract() && bestHasCard && card[s] != 0 && p.losers == 0 && P(best).losers != 0) {
      const sSuitPlayPlan& q = P(best);
      sureOverLosers = !((q.partnerTop & ACE) && (q.partnerTop & (QUEEN | JACK)) && !(q.combinedTop & KING)) &&
                       !longCardsBeforeCrossing(best, s);
    }
    if (bestHasCard && card[s] != 0 && longCardsBeforeCrossing(s, best)) sureOverLosers = true;
    // In a suit contract with the defenders' trumps still out, between equal scores, a side suit of
    // sure tricks goes before a side suit that neither wins a trick nor sets one up: that lead only
    // hands the defenders the lead, to draw the hand's last trumps and cut it off from the
    // partner's winners. Long cards set up in this hand count for nothing when the partner is void
    // there and this hand has no way back to cash them.
    const bool noWayToExtras = best >= 0 && b(best) == 0 && m_entriesToOwn == 0;
    if (mSuitContract() && o(m_trump) > 0 && bestHasCard && card[s] != 0 && !mIsTrump(s) && !mIsTrump(best) &&
        p.losers == 0 && p.topTricks > 0 && P(best).topTricks == 0 && (P(best).extraTricks == 0 || noWayToExtras))
      sureOverLosers = true;
    if (v > bestV ||
        (v == bestV && (!bestHasCard || (card[s] != 0 && fromPartner[best] && !fromPartner[s]) || sureOverLosers))) {
      bestV = v;
      best = s;
    }
    if (a(s) > 0 && v > bestHeldV) {
      bestHeldV = v;
      bestHeld = s;
    }
  }
  // In a suit contract where the defenders hold the top trump, the side's sure tricks make the
  // contract, and the suit chosen is a ruff in the partner's hand that first gives up a round with
  // no trick of the side's in it: the lead would go to the defenders, who cash their winners there
  // and lead their trumps. This hand cashes its sure tricks instead. Not in a suit the defenders
  // hold no more cards of, or one has shown out of while he may hold trumps: there the winners are
  // no sure tricks, the defender ruffs them.
  if (mSuitContract() && best >= 0 && o(m_trump) > 0 && High(O(m_trump)) > High(A(m_trump) | B(m_trump)) &&
      a(best) > 0 && b(best) > 0 && P(best).ruffsInPartner != 0 && P(best).topTricks == 0 &&
      mTopTricksMakeTheContract()) {
    const int lho = mGetLho(), rho = mGetRho();
    int cash = -1;
    for (int t = 0; t < 4; ++t) {
      const sSuitPlayPlan& q = P(t);
      const bool ruffedThere = o(t) == 0 || (m_showedOut[lho][t] && !m_showedOut[lho][m_trump]) ||
                               (m_showedOut[rho][t] && !m_showedOut[rho][m_trump]);
      if (!mIsTrump(t) && a(t) > 0 && card[t] != 0 && q.losers == 0 && q.topTricks > 0 && !ruffedThere &&
          (cash < 0 || q.topTricks > P(cash).topTricks))
        cash = t;
    }
    if (cash >= 0) return sSuitCard{cash, card[cash]};
  }
  // So too where the side holds the top trump and loses no trick there: the round given up for
  // the ruff hands the defenders the lead, to lead a trump through the partner's few or give each
  // other a ruff of the side's winners, and the sure tricks need no ruff to make the contract.
  // This hand draws the trumps first. The same holds for a ruff in this hand, dummy's singleton
  // given up to ruff declarer's losers there later.
  if (mSuitContract() && best >= 0 && !mIsTrump(best) && o(m_trump) > 0 && TP().losers == 0 &&
      High(O(m_trump)) < High(A(m_trump) | B(m_trump)) && a(m_trump) > 0 && card[m_trump] != 0 && a(best) > 0 &&
      b(best) > 0 && (P(best).ruffsInPartner != 0 || P(best).ruffsInOwn != 0) && P(best).topTricks == 0 &&
      mTopTricksMakeTheContract())
    return sSuitCard{m_trump, card[m_trump]};
  // Once every trump has gone the play is as at notrump. A card led below the defenders' top card,
  // with none of the partner's above it either, gives them the lead at once, and when their
  // winners, with that trick, would beat the contract, nothing stops them running to the end while
  // the side's top tricks go on the discards: this hand's top tricks of another suit are cashed
  // first. Not a suit with a finesse to take, the ace of A Q, say: cashed, it gives up the queen's
  // trick when the defenders, in the end, have to lead the suit round to it.
  const bool leadLost = best >= 0 && card[best] != 0 && card[best] < High(O(best)) && High(B(best)) < High(O(best));
  // (In a suit contract the lost-lead count answers only once every trump has gone.)
  if (mSuitContract() && leadLost && mLostLeadBeatsTheContract()) {
    int cash = -1;
    for (int t = 0; t < 4; ++t)
      if (t != best && a(t) > 0 && card[t] != 0 && P(t).topTricks > 0 && P(t).finesseTricks == 0 &&
          (cash < 0 || P(t).topTricks > P(cash).topTricks))
        cash = t;
    if (cash >= 0) return sSuitCard{cash, card[cash]};
  }
  // At notrump the partner's sure tricks, with no way in to the partner outside their suit and no
  // way back to this hand outside it either, are cashed before a suit with losers gives up the
  // lead: this hand, holding no top trick of the side in its other suits, may never be on lead
  // again to cross to them.
  if (!mSuitContract() && best >= 0 && P(best).losers != 0) {
    for (int t = 0; t < 4; ++t) {
      const sSuitPlayPlan& q = P(t);
      bool ownWinners = false;
      for (int u = 0; u < 4; ++u)
        if (u != t && a(u) > 0 && P(u).topTricks > 0) ownWinners = true;
      if (t != best && card[t] != 0 && q.losers == 0 && q.topTricks > 0 && a(t) > 0 && a(t) < b(t) &&
          m_entriesToPartner == q.entriesToPartner && m_entriesToOwn == q.entriesToOwn && !ownWinners)
        return sSuitCard{t, card[t]};
    }
  }
  // At notrump, with no way back to this hand, neither from the partner nor a top card of its own
  // outside the suit that leads across, the partner's sure tricks in a suit this hand is void in
  // are reached through the partner's sure way in before the lead is given up for a suit of
  // losers that sets up fewer tricks than those winners: once in, the defenders keep the lead
  // away from that one way in, and the winners wait on their discards or never come.
  const bool leadGoes = best >= 0 && card[best] != 0 && card[best] < High(O(best) | B(best));
  if (!mSuitContract() && leadGoes && P(best).losers != 0 && m_entriesToOwn == 0) {
    bool stranded = false;
    for (int t = 0; t < 4; ++t)
      if (a(t) == 0 && b(t) > 0 && P(t).losers == 0 && P(t).topTricks >= 4 && P(best).extraTricks < P(t).topTricks)
        stranded = true;
    for (int u = 0; u < 4 && stranded; ++u) {
      if (u == best || a(u) == 0 || !P(u).partnerEntrySure) continue;
      const int c = mTopCardOutside(u) ? 0 : mLeadLow3(u, marks[u]);
      if (c != 0) return sSuitCard{u, c};
    }
  }
  // At notrump this hand's top cards of a suit the partner is void in, with no way back to this
  // hand outside it, are cashed while the lead is here when the side's sure tricks make the
  // contract: once the lead goes across or to the defenders, nothing brings it back to them. So
  // too, the sure tricks short of the contract, when the card chosen gives up the lead at once,
  // below a card of the partner's or the defenders': the top cards left here are never reached.
  const bool leadLeaves = best >= 0 && card[best] != 0 && card[best] < High(O(best) | B(best));
  if (!mSuitContract() && best >= 0 && (mTopTricksMakeTheContract() || leadLeaves)) {
    for (int t = 0; t < 4; ++t) {
      const sSuitPlayPlan& q = P(t);
      const bool noWayBack = mNoWayBackOutside(t);
      if (t == best || card[t] == 0 || a(t) == 0 || b(t) != 0 || q.topTricks == 0 || !noWayBack) continue;
      // Not when the cards they leave here are beaten by as many of the defenders' cards as they
      // take tricks: those cards, stopped while the top cards stay, would win the tricks back.
      const int rounds = q.topTricks / 2;
      int rest = A(t);
      for (int k = 0; k < rounds && rest != 0; ++k) rest &= ~High(rest);
      const int outlast = std::max(0, q.longerDefenderLength / 2 - rounds);
      const int above = rest == 0 ? outlast : CUt::mCardsHeld(O(t) & CUt::mCardsAbove(High(rest)));
      if (std::min(above, outlast) < rounds)
        return sSuitCard{t, card[t]};
    }
  }
  // The best suit is one this hand is void in, the partner's to lead, while the best of the hand's
  // own suits is trumps, to be drawn first by their own rule: they are drawn. The fallback would
  // look for a way to the partner and cash a side winner first, where a defender may ruff it. Not
  // when the partner, holding trumps, is short in a suit of this hand: a ruff there is the way in.
  bool ruffToPartner = false;
  for (int t = 0; t < 4; ++t)
    if (mSuitContract() && !mIsTrump(t) && a(t) > 0 && b(t) <= 1 && b(m_trump) > 0) ruffToPartner = true;
  if (mSuitContract() && best >= 0 && a(best) == 0 && bestHeld >= 0 && mIsTrump(bestHeld) && card[bestHeld] != 0 &&
      score[bestHeld] >= 112 && mTrumpsOut() && !ruffToPartner)
    return sSuitCard{bestHeld, card[bestHeld]};
  // The best suit is the partner's sure winners, two tricks or more, this hand void there, with the
  // defenders out of trumps: the partner's sure way in is taken to cash them, before the fallback
  // gives up the lead in a suit of losers that the winners would have taken. A trump is that way
  // in first, when every trump of the partner beats this hand's lowest: the partner need not
  // overtake a low trump it would let win. Not when the partner is void in a suit of this hand and
  // holds trumps: that way in is a ruff, a trick of its own, where a trump led spends two on one.
  // Nor a trump of this hand's when every one it holds is wanted to ruff the partner's losers of
  // that suit, cashed winners and all: led across, it makes no trick of its own, where the ruff
  // would. The winners are the partner's cards above every card the defenders hold there, two at
  // least: behind a lone ace, A 4 3 against the T 9, the low cards the plan counts are losers, and
  // the two last trumps would fall together to reach one ace that waits anyway.
  const int partnerWinners = best >= 0 ? CUt::mCardsHeld(B(best) & CUt::mCardsAbove(High(O(best)))) : 0;
  if (mSuitContract() && best >= 0 && a(best) == 0 && card[best] == 0 && P(best).losers == 0 &&
      P(best).topTricks >= 4 && partnerWinners >= 2 && o(m_trump) == 0) {
    bool ruffWayIn = false;
    for (int t = 0; t < 4; ++t)
      if (!mIsTrump(t) && a(t) > 0 && b(t) == 0 && b(m_trump) > 0) ruffWayIn = true;
    const bool trumpsRuffThere = P(best).ruffsInOwn >= 2 * a(m_trump);
    for (int i = 0; i < 4 && !ruffWayIn; ++i) {
      const int t = (m_trump + i) % 4;  // trumps first
      const bool trumpEntry = mIsTrump(t) && Low(B(t)) > Low(A(t)) && !trumpsRuffThere;
      if (t == best || a(t) == 0 || !(trumpEntry || P(t).partnerEntrySure)) continue;
      const int c = mLeadLow3(t, marks[t]);
      if (c != 0) return sSuitCard{t, c};
    }
    // With no other way in, a partner's trump above this hand's lowest is one: the low trump is led
    // for the partner to overtake. The two trumps make one trick where each would make its own,
    // but the winners they reach make two or more.
    if (!ruffWayIn && !trumpsRuffThere && a(m_trump) > 0 && High(B(m_trump)) > Low(A(m_trump))) {
      marks[m_trump] = PM_OVERTAKE;
      return sSuitCard{m_trump, Low(A(m_trump))};
    }
  }
  // Trumps are the suit chosen but their own rule has no card (A Q opposite the ten, say): they are
  // still the suit to lead, before the fallback turns to the side suits, where a defender may be
  // waiting to ruff. Trumps better led from the partner toward this hand's honours go first to
  // the partner's sure way in, as any such suit does: the finesse is taken from there, not given
  // up for the ace cashed or the king led into the defenders' ace. So too the ace and queen with
  // the king out, whose rule leaves the lead to the partner when it has a way in.
  const bool trumpsToLead = best >= 0 && card[best] == 0 && mIsTrump(best) && a(best) > 0 && score[best] > 1;
  if (best >= 0 && (card[best] != 0 || trumpsToLead)) {
    const bool finesseFromPartner = trumpsToLead && Has(A(best), ACE | QUEEN) && (O(best) & KING);
    if (fromPartner[best] || finesseFromPartner) {
      // With the defenders' trumps still out, the way in where they hold most cards goes first:
      // the one least likely to be ruffed. A side suit where they hold two cards or fewer is no way
      // in for the trumps: one of them is void there nearly as often as not and ruffs the card led
      // across, where the trumps led from this hand lose nothing to a ruff.
      std::array<int, 4> ways{0, 1, 2, 3};
      if (trumpsToLead && o(m_trump) > 0)
        std::stable_sort(ways.begin(), ways.end(),
                         [&](int x, int y) { return P(x).shorterDefenderLength > P(y).shorterDefenderLength; });
      for (const int t : ways) {
        if (!P(t).partnerEntrySure) continue;
        if (trumpsToLead && o(m_trump) > 0 && !mIsTrump(t) && o(t) <= 2) continue;
        if (mDoubletonTopCardGoesFirst(t, best)) return sSuitCard{t, mLeadHigh1(t, marks[t])};
        // So too at notrump with three cards opposite five or more, the two top ones both above the
        // defenders' cards: the low card led now would leave both to block the long cards. The top
        // card goes first, and the low card, kept to the last, is the way in once the second has
        // gone too. Opposite four cards there is one long card at most to free, and the low card goes
        // as before.
        const bool ownWayBack = a(best) > b(best) && mNoWayBackOutside(t);
        if (!mSuitContract() && a(t) == 3 && b(t) >= 5 && CUt::mNthHighestCard(2, A(t)) > High(O(t)) && !ownWayBack)
          return sSuitCard{t, mLeadHigh1(t, marks[t])};
        const int c = mLeadLow3(t, marks[t]);
        if (c != 0) return sSuitCard{t, c};
      }
      // The finesse against a king marked on the right is worth the partner's one top card of
      // another suit as the way in, though a bare ace is no sure way in by the plan's count.
      if (mKingMarkedOnTheRight(best))
        for (int t = 0; t < 4; ++t)
          if (t != best && a(t) > 0 && High(B(t)) > High(O(t))) return sSuitCard{t, mLeadLow3(t, marks[t])};
    }
    if (card[best] != 0) return sSuitCard{best, card[best]};
    // Otherwise the trumps are cashed from the top or led top or low. Cashed only while the side
    // holds the top trump, or the partner holds a queen or jack to go with this hand's honour: with
    // the ace out and no honour opposite, the king of K T 8 4 opposite 9 6 3 2 cashed would only
    // fall to the ace, where the low card keeps the king to win a round once the ace has gone.
    // Cashed too where the defenders hold at most one card between this hand's top trump and the
    // side's next: from K T 5 3 opposite the 9, the A J 7 6 out, the king drives out the ace or drops
    // the jack and leaves the ten the master, where the low card lets the jack win cheaply.
    const int topTrump = CUt::mHighestCard(A(best));
    const int nextTrump = CUt::mHighestCard((A(best) | B(best)) & ~topTrump);
    const int between = nextTrump != 0 ? CUt::mCardsBelow(topTrump) & ~((nextTrump << 1) - 1) : 0;
    const bool cashTrumps = (P(best).combinedTop & ACE) || (B(best) & (QUEEN | JACK)) ||
                            (nextTrump != 0 && CUt::mCardsHeld(O(best) & between) <= 1);
    int c = cashTrumps ? mLeadCashing(best, marks[best], extra[best]) : 0;
    if (c == 0) c = mLeadTopOrLow(best, marks[best], extra[best]);
    if (c != 0) return sSuitCard{best, c};
  }
  // At notrump the suit to set up is better led from the partner, though no card rule of this hand
  // plays it. The fallback would turn to another suit and give the lead away for nothing, or cash
  // the one stopper of a suit with losers.
  if (!mSuitContract() && best >= 0 && card[best] == 0 && fromPartner[best]) {
    // The partner has no sure way in that this hand can lead to. This hand, the longer and holding
    // the top card, with the partner's cards touching just below the one top card the defenders
    // hold, leads the suit low: the partner's honours force that card out while the top card stays
    // as the way back to the long cards.
    if (a(best) > b(best) && b(best) >= 2) {
      const int missing = High(O(best));
      bool wayIn = false;  // a low card this hand can lead to the partner's sure winner
      for (int t = 0; t < 4; ++t)
        if (t != best && a(t) > 0 && P(t).partnerEntrySure && Low(A(t)) < High(O(t))) wayIn = true;
      if (!wayIn && High(A(best)) > missing && Has(B(best), (missing >> 1) | (missing >> 2))) {
        // With three cards or fewer out and a sure way back to this hand outside the suit, the top
        // card goes first: it drops that card bare, and the partner's honours still force it out
        // on the next round.
        if (o(best) <= 3 && !mNoWayBackOutside(best))
          return sSuitCard{best, mLeadHigh1(best, marks[best])};
        return sSuitCard{best, mLeadLow3(best, marks[best])};
      }
    }
    // The partner, the longer hand, has no way in outside the suit: from there it is never led.
    // This hand, holding the top card, plays the suit itself.
    if (a(best) > 0 && a(best) < b(best) && High(A(best)) > High(O(best)) &&
        m_entriesToPartner == P(best).entriesToPartner) {
      const int c = mLeadTopOrLow(best, marks[best], extra[best]);
      if (c != 0) return sSuitCard{best, c};
    }
    // So too when this hand is the longer, holding the top card, and the partner has no sure way in
    // at all, neither a sure winner nor two ways in that the defenders cannot both take: the lead
    // from there waits for a way in that never comes, while the fallback gives up the lead in
    // another suit or cashes its stopper, and the suit is set up from here.
    const bool partnerWayIn = m_entriesToPartner - P(best).entriesToPartner >= 2 || mPartnerHasSureEntryOutside(best);
    if (a(best) > b(best) && High(A(best)) > High(O(best)) && !partnerWayIn) {
      const int c = mLeadTopOrLow(best, marks[best], extra[best]);
      if (c != 0) return sSuitCard{best, c};
    }
  }
  const sSuitCard fallback = mLeadChoiceFallback(marks, codes, score, card, extra, best < 0 ? 0 : best);
  // Trumps are the suit chosen but this hand holds none, the partner's top trumps draw all the
  // defenders' trumps, and the side's sure tricks make the contract, while the fallback gives up
  // the lead in a side suit, below the defenders' top card there and the partner's: the defenders
  // would cash their winners, force out the partner's trumps and ruff the side's winners with the
  // trump left to them. This hand crosses to the partner's sure way in for the partner to draw
  // them first. Of the ways in, the one where the defenders hold most cards goes first: the one
  // least likely to be ruffed. Not the partner's last card of a suit this hand holds more of: won
  // there, the partner has none to lead back.
  const int fs = fallback.suit;
  const bool leadGivenUp = fallback.card != 0 && !mIsTrump(fs) && fallback.card < High(O(fs)) &&
                           High(B(fs)) < High(O(fs));
  if (mSuitContract() && leadGivenUp && best >= 0 && mIsTrump(best) && a(best) == 0 && o(best) > 0 &&
      2 * CUt::mCardsHeld(B(best) & CUt::mCardsAbove(High(O(best)))) >= P(best).longerDefenderLength &&
      mTopTricksMakeTheContract()) {
    int way = -1;
    for (int t = 0; t < 4; ++t)
      if (!mIsTrump(t) && a(t) > 0 && P(t).partnerEntrySure && (b(t) >= 2 || a(t) <= b(t)) &&
          (way < 0 || P(t).shorterDefenderLength > P(way).shorterDefenderLength))
        way = t;
    if (way >= 0) return sSuitCard{way, mLeadLow3(way, marks[way])};
  }
  return fallback;
}

sSuitCard CDeclarerPlaySituation::mLeadChoiceFallback(TPlayMarks& marks, std::vector<int>*,
                                                      CFixedLenVecSuit4<int>& score, CFixedLenVecSuit4<int>& card,
                                                      CFixedLenVecSuit4<int>& extra, int best) {
  const int chosen = best;  // the suit the scores chose, which this hand may be crossing for
  int bestScore = 0;
  int bestCard = 0;
  for (int s = 0; s < 4; ++s) {
    const sSuitPlayPlan& p = P(s);
    if (mIsTrump(s) && (m_partnerFlags[HF_SIDE_ENTRY] || p.entriesToPartner == 0)) score[s] = 1;
    if (p.entriesToPartner != 0 && !mLeadRisksRuff(s, 1)) {
      if (mIsTrump(s)) {
        if ((score[s] & 64) == 0) score[s] = 19;
        if (p.longLength == 2) score[s] = 1;
        if (p.shortLength == 6) score[s] += 750;
      } else {
        const int ot = mSuitContract() ? O(m_trump) : 0;
        if (mSuitContract()) score[s] *= 6;
        if (mSuitContract() && p.partnerLength != 0 && ot != 0 && ot != ACE) {
          score[s] += p.shorterDefenderLength;
          if (p.partnerLength < p.ownLength && p.lastPassRuffs != 0) score[s] -= p.partnerLength / 2;
        } else if (mSuitContract() && ot != 0 && ot != ACE) {
          score[s] += 6;
        }
        score[s] += 1000;
      }
      if (mTrumpsOut() && !IsEntryBlocked(A(s), B(s))) {
        int ls = 0;
        for (int t = 0; t < 4; ++t) ls += P(t).losers;
        int q = 0;
        for (int t = 0; t < 4; ++t)
          if (P(t).blockageRelief == 0 && P(t).partnerLength > P(t).ownLength) q = std::max(q, P(t).blockedRounds);
        bool f = false;
        for (int t = 0; t < 4 && !f; ++t)
          if (!mIsTrump(t) && P(t).ownLength <= P(t).partnerLength && P(t).losersWithOwnRuffs > 0 &&
              (t != s || P(t).ownLength == 4))
            f = true;
        if (q > 3 && !f)
          for (int t = 0; t < 4 && !f; ++t)
            if (!mIsTrump(t) && P(t).ownLength <= P(t).partnerLength + 2 && P(t).losersWithOwnRuffs > 0 &&
                (t != s || P(t).ownLength < 7))
              f = true;
        if (q > 0 && f && (ls + 1) / 2 > m_expectedUndertricks && (ls - 1) / 2 <= m_expectedUndertricks) {
          card[s] = mLeadLow3(s, marks[s]);
        } else if (mDoubletonTopCardGoesFirst(s, chosen)) {
          // Crossing to the partner's long suit from a doubleton headed by a winner, K 9 opposite
          // A T 7 5 4 2: the king goes first and the nine crosses next, where the nine led to the
          // ace would leave the king to block the suit.
          card[s] = mLeadHigh1(s, marks[s]);
        } else if (p.ownLength < 4) {
          card[s] = mLeadLowOrUnblock(s, marks[s], extra[s]);
        } else if ((p.ownTop < 0x800 && (p.partnerTop & 0x1C00) == 0x1400) ||
                   ((p.ownTop & 0x1C00) == 0x400 && (p.partnerTop & 0x1E00) == 0x1200)) {
          card[s] = mLeadLowUnlessLhoVoid(s, marks[s], extra[s]);
        } else if (p.partnerLength >= 4 && (p.ownTop & 0xE00) == 0x600 && (p.partnerTop & 0x1800) == 0x1000) {
          card[s] = mLeadTowardSplitHonours(s, marks[s], extra[s]);
        } else {
          card[s] = mLeadLowOrUnblock(s, marks[s], extra[s]);
        }
      }
    }
    if (card[s] == 0) {
      if (score[s] % 2 == 0) ++score[s];
      score[s] %= 16;
      card[s] = mLeadTopOrLow(s, marks[s], extra[s]);
    }
    if (mIsTrump(s) && score[s] > 10) score[s] -= 10;
    if (!mSuitContract() && a(s) > 0 && m_trick < 8)
      score[s] += 10 + (a(s) + b(s) - o(s)) + 20 - 2 * mAffordableExtra(s, extra[s]);
    // At notrump the partner's top card of the suit the defenders opened, where one of them may
    // hold three cards or more, the side's one stopper with no card beside it to stop a later
    // round, is no way across while another suit offers one: won there, it leaves the defenders'
    // long cards to run the next time they are in, where the other way in keeps it.
    if (!mSuitContract() && m_trick > 0 && s == m_openingLeadSuit && p.entriesToPartner != 0 && a(s) > 0 &&
        card[s] != 0 && card[s] < High(O(s)) && High(B(s)) > High(O(s)) && p.longerDefenderLength >= 6 &&
        CUt::mCardsHeld((A(s) | B(s)) & CUt::mCardsAbove(CUt::mNthHighestCard(2, O(s)))) == 1)
      score[s] -= 10;
    const bool better =
        score[s] > bestScore || (score[s] == bestScore && !mSuitContract() && P(s).stoppers > P(best).stoppers);
    if (card[s] != 0 && (better || bestCard == 0)) {
      if (better || bestCard == 0) {
        bestScore = score[s];
        best = s;
        bestCard = card[s];
      }
    }
  }
  return sSuitCard{best, bestCard};
}

int CDeclarerPlaySituation::mChooseCrossruffLead(int s, int& score, int& mark, std::vector<int>*) {
  const sSuitPlayPlan& p = P(s);
  int extra = p.extraTricks;
  int e = p.shorterDefenderLength;
  if (e == p.longerDefenderLength && e > 2) e -= 2;
  if (a(s) == 0) {
    score = 0;
    return 0;
  }
  if (mIsTrump(s)) {
    if (m_drawTrumpsFirst) {
      score = 160;
      return mLeadCashing(s, mark, extra);
    }
    score = 112;
    return mLeadLowOrUnblock(s, mark, extra);
  }
  if (p.topTricks != 0 && e >= 2 && !m_crossruffTakesAll) {
    score = 128 + e;
    return mLeadCashing(s, mark, extra);
  }
  if (b(s) == 0 && b(m_trump) > 0 && (e >= 2 || m_crossruffTakesAll)) {
    score = 144 + e;
    return mLeadLow5(s, mark);
  }
  score = 1;
  return 0;
}

bool CDeclarerPlaySituation::mLeadRisksRuff(int s, int mode) const {
  if (!mSuitContract() || mIsTrump(s) || !mTrumpsOut() || mode == -1) return false;
  const sSuitPlayPlan& p = P(s);
  if (b(s) == 0 && TP().partnerLength > 0 && Low(B(m_trump)) > O(m_trump)) return false;
  // The partner, void too, overruffs a defender's ruff with the trump that would have drawn his.
  const bool partnerOverruffs = b(s) == 0 && High(B(m_trump)) > High(O(m_trump));
  // This hand's last trump is its way back to its run, and the partner overruffs with its top
  // trump and leads its other one back: the ruff costs the side nothing.
  if (partnerOverruffs && b(m_trump) >= 2 && mRunReachedByLastTrump(false) == s) return false;
  // The defenders hold no card of the suit and still hold trumps, which the side's top trumps would
  // draw: a winner led there is ruffed by whichever of them wants to, with a trump that would make
  // no trick of its own, whoever is to draw the trumps. A trump above the side's is a trick anyway,
  // and the ruff costs nothing; nor does a ruff that the partner, void too, overruffs with the trump
  // that would have drawn it.
  const int sideTops = CUt::mCardsHeld((A(m_trump) | B(m_trump)) & CUt::mCardsAbove(High(O(m_trump))));
  if (o(s) == 0 && o(m_trump) > 0 && 2 * sideTops >= TP().longerDefenderLength && !partnerOverruffs) return true;
  // Every card this hand holds there is below the defenders' top card: the card led loses the trick
  // or is ruffed by the partner anyway, and a defender's ruff in front of the partner's void only
  // spends a trump that the side's top trumps would have drawn, overruffed by the partner.
  if (partnerOverruffs && High(A(s)) < High(O(s))) return false;
  if (!m_partnerFlags[HF_DRAW_TRUMPS]) return false;
  if (mode == 0 && s < m_trump && A(m_trump) == 0) return false;
  return p.outstandingLength < p.longerDefenderLength + 2;
}

int CDeclarerPlaySituation::mAffordableExtra(int s, int e) const {
  const int v = m_trickShortfall + 1 - P(s).losers;
  if (v < 0) return 0;
  return std::min(e, v);
}

bool CDeclarerPlaySituation::mKingMarkedOnTheRight(int s) const {
  const int lho = (mGetMe() + 1) % 4;
  return !mSuitContract() && b(s) > 0 && a(s) >= 3 && a(s) > b(s) && Has(A(s), ACE | QUEEN) && (O(s) & KING) &&
         o(s) >= 2 && LhoLetALowerCardWin(*this, lho, s, High(mCardsOut(s)));
}

bool CDeclarerPlaySituation::mBetterLedFromPartner(int s) const {
  const sSuitPlayPlan& p = P(s);
  const int on = o(s);
  if (b(s) == 0) return false;
  // Led from the partner through the king marked on the right, the finesse cannot lose, where the
  // ace cashed drops the king only when it is bare.
  if (mKingMarkedOnTheRight(s)) return true;
  if (p.longerDefenderLength <= 2) return false;
  const int lho = (mGetMe() + 1) % 4;
  if (m_showedOut[lho][s] && p.topTricks < 2 * on && 2 * on <= p.topTricks + 2 &&
      (((p.ownTop & 0x1C00) == 0x1400 && !(p.partnerTop & KING)) ||
       ((p.ownTop & 0x1E00) == 0x1A00 && !(p.partnerTop & QUEEN))))
    return true;
  const int c = p.combinedTop;
  if (c >= 0x1800 || (c >= 0xE00 && c < 0x1000) || (c >= 0x700 && c < 0x800)) return false;
  if (m_cheapWin[s] && on >= 2 && (p.ownTop & ACE) && b(s) > 0 && A(s) != ACE) return m_cheapWinLeader[s] != mGetMe();
  if (mSuitContract() && !mIsTrump(s) && b(s) <= 1 && b(m_trump) > 0 && ((c & ACE) || c < 0x800)) return false;
  if (c >= 0x1600) return p.shortLength > 2 && p.longerDefenderLength > 3 && (p.ownTop & ACE);
  if (c & ACE) {
    if (c < 0x1400) return false;
    return b(s) > 2 && a(s) == 2 && p.longerDefenderLength > 3 && (p.ownTop & QUEEN);
  }
  if (c & KING) {
    if (p.partnerTop >= 0x400 || a(s) <= 1) return false;
    if (c < 0xC00) return true;
    return p.longerDefenderLength >= 5;
  }
  if (c >= 0x600) return p.longerDefenderLength >= 5 && p.partnerTop < 0x200;
  if (c & QUEEN) return p.partnerTop < 0x200;
  return false;
}

bool CDeclarerPlaySituation::mBetterLedFromOwn(int s) const {
  const sSuitPlayPlan& p = P(s);
  const int on = o(s);
  if (a(s) == 0) return false;
  if (p.longerDefenderLength <= 2) return false;
  const int rho = mGetRho();
  if (m_showedOut[rho][s] && p.topTricks < 2 * on && 2 * on <= p.topTricks + 2 &&
      (((p.partnerTop & 0x1C00) == 0x1400 && !(p.ownTop & KING)) ||
       ((p.partnerTop & 0x1E00) == 0x1A00 && !(p.ownTop & QUEEN))))
    return true;
  const int c = p.combinedTop;
  if (c >= 0x1800 || (c >= 0xE00 && c < 0x1000) || (c >= 0x700 && c < 0x800)) return false;
  if (m_cheapWin[s] && on >= 2 && (p.partnerTop & ACE) && a(s) > 0 && B(s) != ACE)
    return m_cheapWinLeader[s] == mGetMe();
  if (mSuitContract() && !mIsTrump(s) && a(s) <= 1 && a(m_trump) > 0 && ((c & ACE) || c < 0x800)) return false;
  if (c >= 0x1600) return p.shortLength > 2 && p.longerDefenderLength > 3 && (p.partnerTop & ACE);
  if (c & ACE) {
    if (c < 0x1400) return false;
    return a(s) > 2 && b(s) == 2 && p.longerDefenderLength > 3 && (p.partnerTop & QUEEN);
  }
  if (c & KING) {
    if (p.ownTop >= 0x400 || b(s) <= 1) return false;
    if (c < 0xC00) return true;
    return p.longerDefenderLength >= 5;
  }
  if (c >= 0x600) return p.longerDefenderLength >= 5 && p.ownTop < 0x200;
  if (c & QUEEN) return p.ownTop < 0x200;
  return false;
}

bool CDeclarerPlaySituation::mLostLeadBeatsTheContract() const {
  // In a suit contract the defenders' winners can be ruffed; not once every trump has gone, when
  // the play is as at notrump and nothing stops them.
  if (mSuitContract() && a(m_trump) + b(m_trump) + o(m_trump) != 0) return false;
  int halfTricks = 0;
  for (int t = 0; t < 4; ++t) {
    if (P(t).stoppers == 0 && o(t) > 0) {
      // A suit where every card of theirs beats every card of the side runs for as many rounds as
      // the longer defender holds, not only as many as the side can follow; with the side void
      // there, every card of theirs is a trick.
      const int ours = A(t) | B(t);
      const int run = ours == 0 ? 2 * o(t) : Low(O(t)) > High(ours) ? P(t).longerDefenderLength : 0;
      halfTricks += std::max(P(t).defenceTricks, run);
    } else if (P(t).stoppers == 1 && (O(t) & ACE) && P(t).longerDefenderLength >= 10) {
      // The side's one stopper against the defenders' ace and five cards or more of one defender
      // is an honour they lead through: it wins one round at most, and the long hand runs the rest.
      halfTricks += std::max(P(t).defenceTricks, P(t).longerDefenderLength - 2);
    }
  }
  // The trick that puts them in counts with the ones they then cash.
  return m_defenderTricks + 1 + halfTricks / 2 >= 8 - m_level;
}

bool CDeclarerPlaySituation::mLhoHoldsAtMostTheTopCard(int s) const {
  const int lho = (mGetMe() + 1) % 4;
  int followed = 0, card = 0;
  for (int t = 0; t < m_trick; ++t) {
    const int pos = mPositionOf(t, lho);
    if (mCardAt(t, pos).m_suit != s) continue;
    ++followed;
    // Only a card played under a winner of the side already on the trick: he had nothing to cover
    // and nothing to win with.
    for (int q = 0; q < pos; ++q) {
      const sCard& c = mCardAt(t, q);
      if (c.m_suit == s && c.m_mask > mCardAt(t, pos).m_mask && mSideOf(mSeatOf(t, q)) == mSideOf(mGetMe()))
        card = mCardAt(t, pos).m_mask;
    }
  }
  if (followed != 1 || card == 0) return false;
  // From the top card and a lower one he would have followed low.
  const int out = mCardsOut(s);
  return CUt::mCardsHeld(out & CUt::mCardsAbove(card)) == 1 && (out & (card - 1)) != 0;
}

bool CDeclarerPlaySituation::mDoubletonTopCardGoesFirst(int t, int led) const {
  // A doubleton whose top card beats the defenders' cards, opposite the partner's long suit: the
  // low card led to the partner would leave the top card to block the suit, so the top card goes
  // first; the low card is still the way in next time, when a second round is safe from a ruff.
  // Not when the top card is the hand's one sure way back to its own long cards of the suit the
  // partner is to lead.
  const bool secondRoundSafe = !mSuitContract() || o(m_trump) == 0 || P(t).shorterDefenderLength >= 4;
  const bool ownWayBack = led >= 0 && a(led) > b(led) && mNoWayBackOutside(t);
  return a(t) == 2 && b(t) >= 4 && High(A(t)) > High(O(t)) && secondRoundSafe && !ownWayBack;
}

bool CDeclarerPlaySituation::mPartnerHasSureEntryOutside(int s) const {
  for (int t = 0; t < 4; ++t)
    if (t != s && P(t).partnerEntrySure) return true;
  return false;
}

// This hand holds the top card of a suit other than the one or two named: a way in of its own.
bool CDeclarerPlaySituation::mTopCardOutside(int suit, int other) const {
  for (int t = 0; t < 4; ++t)
    if (t != suit && t != other && a(t) > 0 && High(A(t)) > High(O(t))) return true;
  return false;
}

// At notrump this hand's own long suit, five cards or more with one card of the defenders' above
// the side's, is still to set up, and one top card in the other suits, above the partner's cards
// there too, is all its way back. That top card is not cashed, nor are the partner's winners
// reached now by low cards that lie below the partner's top card, while the side's top cards there
// are no more than half the defenders' cards and run only if those split evenly: either way the top
// card goes, or is left to bring the lead back from the partner, and the long cards, once the
// defenders' top card has gone, have no way in. Set up first, the suit keeps the top card to reach
// them, and the low card still crosses to the partner's winners afterwards: Q J 8 6 5 of spades
// against the king, the club ace, and the four of hearts opposite dummy's A K Q 9 6 5 with six
// hearts out. A run that wants no more than the likely split, K 7 4 opposite A Q 9 8 2 with five
// cards out, is cashed as before; so is a top card opposite the partner's longer holding, the ace
// of A T opposite K Q 9 4 3 2, which unblocks the partner's run rather than waits as a way back.
bool CDeclarerPlaySituation::mLongSuitSetUpFirst(int s) const {
  if (a(s) == 0) return false;
  const auto topCards = [&](int t) {
    const int top = A(t) & CUt::mCardsAbove(High(O(t)));
    return High(A(t)) > High(B(t)) ? CUt::mCardsHeld(top) : 0;
  };
  const int sideTops = CUt::mCardsHeld((A(s) | B(s)) & CUt::mCardsAbove(High(O(s))));
  const bool crossesToPartner = a(s) < b(s) && High(A(s)) < High(B(s)) && 2 * sideTops <= o(s);
  const bool holdsTheWayBack = topCards(s) != 0 && a(s) >= b(s);
  if (!holdsTheWayBack && !crossesToPartner) return false;
  for (int u = 0; u < 4; ++u) {
    if (u == s || a(u) < 5 || a(u) <= b(u) || P(u).losers == 0 || P(u).extraTricks == 0 ||
        CUt::mCardsHeld(O(u) & CUt::mCardsAbove(High(A(u) | B(u)))) != 1)
      continue;
    int wayBack = 0;
    for (int t = 0; t < 4; ++t)
      if (t != u && a(t) > 0) wayBack += topCards(t);
    if (wayBack == 1) return true;
  }
  return false;
}

bool CDeclarerPlaySituation::mShortHandKeepsEntries(int s) const {
  const bool partnerShort = b(s) < a(s);
  // At notrump winners that are all this hand holds of a suit, blocking the partner's run of sure
  // tricks there, are no way back to keep: they cost nothing to lead now, and kept, they strand
  // the run they block, with no low card left to cross to it. Not while they are this hand's one
  // way in to a long suit of its own that must give up the lead to the defenders' top card, with
  // no top card of its own there or anywhere else: dummy's bare king of hearts opposite A J T, and
  // Q J T 7 6 4 of diamonds against the ace. Led now, the king leaves the diamonds, once set up,
  // with no way to them.
  bool ownRunWantsTheWayIn = false;
  for (int u = 0; u < 4; ++u) {
    if (u == s || a(u) < 6 || a(u) <= b(u) || P(u).losers == 0 || P(u).extraTricks == 0 || High(A(u)) > High(O(u)))
      continue;
    if (!mTopCardOutside(s, u)) ownRunWantsTheWayIn = true;
  }
  if (!mSuitContract() && a(s) < b(s) && P(s).blockedRounds != 0 && P(s).losers == 0 && Low(A(s)) > High(O(s)) &&
      !ownRunWantsTheWayIn)
    return false;
  for (int u = 0; u < 4; ++u) {
    const int longer = partnerShort ? b(u) : a(u), shorter = partnerShort ? a(u) : b(u);
    // At notrump a long suit blocked by the other hand's winners wants a way back after the
    // unblock, losers or none.
    // A run of five sure tricks blocked by the other hand's winners, all it holds there, is as
    // much worth the way back as six cards to set up.
    const bool blocked = !mSuitContract() && P(u).blockedRounds != 0;
    const int blockers = partnerShort ? A(u) : B(u);
    const bool sureRun = blocked && P(u).losers == 0 && blockers != 0 && Low(blockers) > High(O(u));
    const bool toSetUp = (P(u).losers != 0 && P(u).extraTricks != 0) || blocked;
    if (u == s || mIsTrump(u) || longer < (sureRun ? 5 : 6) || longer <= shorter || !toSetUp) continue;
    // The partner's sure run blocked in its turn by this hand's winner beside a low card needs no
    // way in of the partner's own: the partner crosses to the winner, this hand runs its suit
    // after the partner's winners here are gone, and the low card crosses back to the run.
    if (blocked && partnerShort && P(u).losers == 0 && a(u) >= 2 && High(A(u)) > High(O(u)) &&
        Low(B(u)) < High(A(u)) && Low(A(u)) < High(B(u)))
      continue;
    bool otherEntry = false;
    for (int t = 0; t < 4 && partnerShort; ++t)
      if (t != s && t != u && P(t).partnerEntrySure) otherEntry = true;
    if (!otherEntry) return true;
  }
  return false;
}

int CDeclarerPlaySituation::mScoreLeadSuit(int s, int& score, int& mark, int& extra, std::vector<int>*) {
  const sSuitPlayPlan& p = P(s);
  const int As = A(s), Bs = B(s), Os = O(s);
  const int an = a(s), bn = b(s), on = o(s);
  const int c = p.combinedTop;
  const int me = mGetMe();
  const int lho = mGetLho(), rho = mGetRho();
  if (p.longLength == 0) {
    score = 0;
    return 0;
  }
  if (mIsTrump(s)) {
    bool anyRuffInPartner = false;
    for (int t = 0; t < 4; ++t)
      if (P(t).ruffsInPartner != 0) anyRuffInPartner = true;
    const int r = anyRuffInPartner ? 1 : (m_trickShortfall == 1 ? 31 : 1);
    if (p.outstandingLength == 0) {
      score = r;
      return 0;
    }
    // The partner's last trump, its only way in (by a ruff) to a long suit not yet set up: a trump
    // lead would draw it, so trumps get no score of their own.
    if (bn == 1) {
      bool ruffEntry = false, sideEntry = false, longSuit = false;
      for (int u = 0; u < 4; ++u) {
        if (mIsTrump(u)) continue;
        if (B(u) == 0) {
          if (A(u) != 0) ruffEntry = true;
        } else if (High(B(u)) > High(O(u))) {
          sideEntry = true;
        } else if (b(u) >= 4 && b(u) > a(u)) {
          longSuit = true;
        }
      }
      if (ruffEntry && longSuit && !sideEntry) {
        score = 1;
        return 0;
      }
    }
    // The last trump of either hand, above the defenders', is its one way in outside its long run
    // of winners, and one defender holds more trumps than that one round draws. Led now, it leaves
    // the run to be ruffed with that hand cut off from the rest: the run is cashed, or this hand
    // crosses in it, and the trump stays as the way back after a ruff.
    if (mRunReachedByLastTrump(true) >= 0 || mRunReachedByLastTrump(false) >= 0) {
      score = r;
      return 0;
    }
    // The hand's last trump would give up the lead, or is its one way back to a long suit, or the
    // partner's last trump is its way in to a long suit this hand's winners block: its winners
    // would be left with no way back, so trumps get no score of their own.
    if (mTrumpLeadStrandsWinners() || mLastTrumpReachesBlockedSuit() || mLastTrumpReachesBlockedSuit(true)) {
      score = r;
      return 0;
    }
    bool toT4 = false;
    if (p.outstandingLength == 2) {
      if (!(c & ACE)) {
        bool allTop = true;
        for (int t = 0; t < 4; ++t) {
          if (mIsTrump(t)) continue;
          if (P(t).ruffsInPartner != 0 || P(t).ruffsInOwn != 0 || P(t).topTricks == 0) {
            allTop = false;
            break;
          }
        }
        score = (m_trickShortfall == 0 && p.longLength >= 4 && allTop) ? 48 : r;
        return 0;
      }
      toT4 = true;
    }
    // The defenders' last trump, below the side's top one, with one trump in each hand: a lead
    // spends both trumps on the one of theirs, while either trump makes a trick of its own on a
    // ruff planned. Not a ruff in a hand whose winners of a side suit outlast the defenders' cards
    // there: its trump, spent on the ruff, leaves those winners to the defenders' trump.
    if (toT4 && an == 1 && bn == 1) {
      bool ownWinners = false, partnerWinners = false;
      for (int u = 0; u < 4; ++u) {
        if (mIsTrump(u) || P(u).topTricks <= P(u).longerDefenderLength) continue;
        if (a(u) > b(u)) ownWinners = true;
        if (b(u) > a(u)) partnerWinners = true;
      }
      for (int t = 0; t < 4; ++t)
        if (!mIsTrump(t) && ((P(t).ruffsInPartner != 0 && !partnerWinners) || (P(t).ruffsInOwn != 0 && !ownWinners))) {
          score = r;
          return 0;
        }
      // Nor while both hands are void in a suit of three cards or more of the defenders', who still
      // hold the top card of another suit to get in with: the two trumps are the side's only stops
      // there, and drawn, they leave that suit to run once the defenders are in.
      bool theirRun = false, theirWayIn = false;
      for (int t = 0; t < 4; ++t) {
        if (mIsTrump(t)) continue;
        if (a(t) == 0 && b(t) == 0 && o(t) >= 3) theirRun = true;
        if (a(t) + b(t) > 0 && o(t) > 0 && High(O(t)) > High(A(t) | B(t))) theirWayIn = true;
      }
      if (theirRun && theirWayIn) {
        score = r;
        return 0;
      }
    }
    // The same with more trumps in each hand, when each hand holds a void or a single card in
    // side suits where the other has losers enough to ruff with all its trumps: the crossruff
    // makes a trick of every trump, and the defenders' trump takes at most one of them back.
    if (toT4 && an > 0 && bn > 0) {
      int ownRuffs = 0, partnerRuffs = 0;
      for (int t = 0; t < 4; ++t) {
        if (mIsTrump(t)) continue;
        const int top = P(t).topTricks / 2;
        if (a(t) <= 1) ownRuffs += std::max(0, std::min(b(t) - a(t), b(t) - top));
        if (b(t) <= 1) partnerRuffs += std::max(0, std::min(a(t) - b(t), a(t) - top));
      }
      if (ownRuffs >= an && partnerRuffs >= bn) {
        score = r;
        return 0;
      }
    }
    if (!toT4 && Os >= 0x1400 &&
        (m_showedOut[lho][s] || (m_showedOut[rho][s] && (p.partnerTop < 0x800 || p.shortLength == 0 || Bs == KING)))) {
      score = r;
      return 0;
    }
    // This hand has no way back outside a suit with a finesse toward the partner's ace, king
    // missing, and the partner holds the longer trumps: the partner can draw them from its own
    // side, while the finesse is led from here now or never, so trumps wait. So too when its one
    // way back is a trump, the ace of A 9 opposite J 3 2: a trump led now spends it, where the
    // finesse taken first keeps it to come back and lead the suit again.
    if (an < bn) {
      for (int t = 0; t < 4; ++t) {
        const int outside = m_entriesToOwn - P(t).entriesToOwn;
        if (mIsTrump(t) || a(t) == 0 || (outside != 0 && (outside != p.entriesToOwn || outside > 2))) continue;
        const int own = A(t), partner = B(t);
        if ((partner & ACE) && !((own | partner) & KING) &&
            (Has(own, QUEEN | JACK) || Has(partner, ACE | QUEEN))) {
          score = r;
          return 0;
        }
      }
    }
    // The ruffs planned in the hand short in trumps: when the rounds that draw the defenders'
    // trumps leave it enough for them, trumps are drawn first.
    int ruffsInPartner = 0, ruffsInOwn = 0;
    for (int t = 0; t < 4; ++t)
      if (!mIsTrump(t)) {
        ruffsInPartner += P(t).ruffsInPartner;
        ruffsInOwn += P(t).ruffsInOwn;
      }
    // The defenders hold the two top trumps and each hand has ruffs to take: a trump lead loses to
    // their top trump and hands them the lead to lead trumps again, every round spending two of
    // the trumps the ruffs need on one of theirs. So too when one defender holds as many trumps as
    // the longer hand: they can never be drawn, and a trump lead only hands them the lead.
    if (Has(Os, ACE | KING) &&
        ((ruffsInPartner != 0 && ruffsInOwn != 0) || p.longerDefenderLength >= p.longLength)) {
      score = r;
      return 0;
    }
    // So too when every trump the defenders hold beats every trump of the side, they hold as many
    // as either hand, and both hands are void in a side suit where the defenders hold three cards
    // or more: a trump lead wins nothing, hands them the lead and spends two of the side's trumps
    // on one of theirs each round, and once the side's trumps are gone they run that suit. The
    // trumps wait, to ruff it, and the length tricks they might set up count for nothing. So too
    // when one defender holds the top trump and as many trumps as either hand, West's T 7 against
    // 9 5 opposite 6 3: the rounds that draw his take every trump of the side, the top one wins a
    // round and puts him in, and he runs the suit once the side's trumps are gone.
    bool theirSuitToRuff = false;
    for (int t = 0; t < 4; ++t)
      if (!mIsTrump(t) && a(t) == 0 && b(t) == 0 && o(t) >= 3) theirSuitToRuff = true;
    const bool allTheirsWin = on >= std::max(an, bn) && Low(Os) > High(As | Bs);
    const bool oneOutlastsBoth = p.longerDefenderLength >= p.longLength && High(Os) > High(As | Bs);
    if (theirSuitToRuff && an > 0 && bn > 0 && (allTheirsWin || oneOutlastsBoth)) {
      score = r;
      extra = 0;
      return 0;
    }
    // So too when one defender holds as many trumps as the longer hand and the side's top trumps
    // do not outlast his: two or more of his outlast them, or he holds every trump still out, two or
    // more, and only the side's top trump beats them. Cashed, the top trumps leave that defender in
    // control, to draw the side's last trumps whenever he gets in, and the round that draws them
    // hands him the lead. The trumps wait, to ruff. So too when the defenders hold three trumps or
    // more beyond the side's, eight against five opposite a void: split four and four at best,
    // the rounds that draw them take all the side's trumps but one, and each round a defender
    // wins hands him the lead to go on drawing.
    const int sideTops = CUt::mCardsHeld((As | Bs) & CUt::mCardsAbove(High(Os)));
    const bool oneHoldsThem = m_showedOut[lho][s] || m_showedOut[rho][s];
    const bool theyOutnumberTheSide = p.outstandingLength >= p.ownLength + p.partnerLength + 6;
    if (sideTops > 0 && (p.longerDefenderLength >= p.longLength || theyOutnumberTheSide) &&
        (p.longerDefenderLength / 2 >= sideTops + 2 || (oneHoldsThem && sideTops == 1 && p.longLength >= 4))) {
      score = r;
      return 0;
    }
    const int shortHandRuffs = p.partnerLength < p.ownLength   ? ruffsInPartner
                               : p.ownLength < p.partnerLength ? ruffsInOwn
                                                               : std::max(ruffsInPartner, ruffsInOwn);
    // Trumps are drawn first while the short hand holds more than its ruffs need; not when no trump
    // trick is lost and the rounds that draw the defenders' trumps, each taking a trump from both
    // hands, would take the ones those ruffs need: the ruffs go first, the top trumps draw after.
    const bool drawingTakesTheRuffs = shortHandRuffs > 0 && p.shortLength < p.longLength && p.losers == 0 &&
                                      p.shortLength - p.longerDefenderLength < shortHandRuffs;
    // One trump is out, above every trump of the short hand: a ruff there may be overruffed, while
    // the one round that draws it takes a single trump of the short hand. It is drawn first.
    const int shortHandTrumps = p.partnerLength < p.ownLength ? Bs : p.ownLength < p.partnerLength ? As : 0;
    const bool lastTrumpOverruffs = p.outstandingLength == 2 && shortHandTrumps != 0 && Os > shortHandTrumps;
    // So too when the defenders hold just two trumps, the top one among them, and the short hand
    // needs more trumps for its ruffs than the draw leaves it: a trump lead only hands them the lead
    // with the top trump, to lead the other back, and each round takes a trump that would make a
    // trick of its own by ruffing. The top trump is theirs whenever they take it: the ruffs come
    // first. Not with a side suit of three sure winners or more to run, which the defenders' last
    // trump would ruff: trumps are drawn for it.
    bool sideRun = false;
    for (int t = 0; t < 4; ++t)
      if (!mIsTrump(t) && P(t).topTricks >= 6) sideRun = true;
    const bool ruffsBeforeTheTopTrump = o(m_trump) == 2 && High(Os) > High(As | Bs) && shortHandRuffs > 0 &&
                                        p.shortLength - p.longerDefenderLength < shortHandRuffs && !sideRun;
    // The right-hand defender has shown out of trumps and the partner's trumps lie round the left-hand
    // defender's top one, the card above it and the card below: a trump led from here takes the
    // marked finesse. With no way back to this hand outside trumps it is now or never, so trumps go
    // before a side suit gives up the lead. Not from the hand shorter in trumps: its trumps are the
    // ruffs of the partner's long side suit (dummy's 6 5 opposite A T 9, with J 2 of clubs opposite
    // K 8 7 5 3), and drawing them gives the ruffs away.
    const int theirTop = High(Os);
    const bool markedFinesse = m_showedOut[rho][s] && !(As & CUt::mCardsAbove(theirTop)) && (Bs & (theirTop << 1)) &&
                               (Bs & (theirTop >> 1)) && m_entriesToOwn == p.entriesToOwn && a(s) >= b(s);
    // So too, the king not marked, when the partner's trumps hold the ace and queen with the king
    // out and the left-hand defender has not shown out: with no way back to this hand outside
    // trumps, the finesse is taken now or never, where a side suit led first hands the lead to
    // the defenders, or a ruff puts it across for good. Not from the hand shorter in trumps, as
    // above, while it has ruffs to take: with none, dummy's lone six opposite A Q 9 5 2, its
    // trumps are only the way to lead toward the ace and queen.
    const bool finesseNowOrNever = m_entriesToOwn == p.entriesToOwn && Has(Bs, ACE | QUEEN) && (Os & KING) &&
                                   !m_showedOut[lho][s] && (a(s) >= b(s) || shortHandRuffs == 0);
    if ((m_trumpsForRuffs < p.shortLength && !m_ruffFirst && !drawingTakesTheRuffs) || lastTrumpOverruffs ||
        markedFinesse || finesseNowOrNever)
      score = 112;
    else if ((p.longerDefenderLength >= p.shortLength - 2 &&
              !(shortHandRuffs > 0 && p.shortLength - p.longerDefenderLength >= shortHandRuffs)) ||
             ruffsBeforeTheTopTrump)
      score = 64;
    else
      score = 112;
    return 0;
  }

  const int at = mSuitContract() ? A(m_trump) : 0;
  const int bt = mSuitContract() ? B(m_trump) : 0;
  const int ot = mSuitContract() ? O(m_trump) : 0;
  const bool noRisk = m_ownFlags[HF_NO_RISK];

  // 1. A ruff with a single trump.
  auto patterns = [](int b, int a, int cc, int o, int bCount) {
    return ((b & KING) && cc < 0xC00 && bCount >= 2) || ((b & 0x1A00) && cc < 0x1C00 && o >= 5) ||
           ((b & ACE) && Has(a, QUEEN | JACK) && o >= 3 && bCount >= 2 && cc < 0x1800) ||
           (Has(b, ACE | JACK) && (a & QUEEN) && o >= 3 && cc < 0x1800) ||
           (Has(b, ACE | QUEEN) && o >= 3 && cc < 0x1800);
  };
  if (!noRisk && As != 0 && mSuitContract() && ot != 0 && ot != ACE && a(m_trump) == 1 && !m_cheapWin[m_trump] &&
      m_entriesToOwn - (p.entriesToOwn + TP().entriesToOwn) < 2 && at < ot && patterns(Bs, As, c, on, bn)) {
    bool aceOppositeVoid = false;
    for (int t = 0; t < 4; ++t)
      if (t != s && !mIsTrump(t) && (A(t) & ACE) && b(t) == 0) aceOppositeVoid = true;
    if (!aceOppositeVoid && !patterns(bt, at, TP().combinedTop, o(m_trump), b(m_trump))) {
      score = 72;
      return 0;
    }
  }
  // 2. A ruff as the entry to the partner. Not while a ruff in the partner's hand is there to take
  // now, the partner void where this hand still holds cards, and the defenders hold trumps, when
  // the partner's king has no queen beside it: the single card, below their ace, hands them the
  // lead for a king that wins only if the ace lies right, and a trump led back takes the sure
  // ruff away. The ruff goes first. With the king and queen the lead sets up the suit whoever
  // holds the ace, and is worth the lead.
  if (an == 1 && bn >= 2 && (Bs & KING) && Bs < ACE && m_partnerFlags[HF_SAFE_RUFF] && As < ACE) {
    int e = 0;
    bool ruffSomewhere = false, ruffReady = false;
    for (int t = 0; t < 4; ++t) {
      if (mIsTrump(t)) continue;
      if (P(t).ruffsInPartner != 0) ruffSomewhere = true;
      if (t != s && P(t).ruffsInPartner != 0 && b(t) == 0 && a(t) > 0) ruffReady = true;
      if (t != s && P(t).ruffsInPartner == 0) e += P(t).entriesToOwn;
    }
    const bool ruffGoesFirst = ruffReady && !(Bs & QUEEN) && mSuitContract() && o(m_trump) > 0;
    if (e <= 2 && ruffSomewhere && !ruffGoesFirst) {
      score = 104;
      return 0;
    }
  }
  const bool ownShort = p.ownLength == p.shortLength;
  // 3 to 5. Unblocking with ruffs.
  if (p.blockedRounds != 0 && mSuitContract()) {
    const bool shortHoldsTrumps = (ownShort && at != 0) || (p.partnerLength == p.shortLength && bt != 0);
    if (shortHoldsTrumps) {
      bool ok = ot == ACE;
      if (!ok && ot >= ACE && p.shortLength + 2 <= p.shorterDefenderLength) {
        for (int t = 0; t < 4 && !ok; ++t) {
          if (t == s || mIsTrump(t)) continue;
          const sSuitPlayPlan& q = P(t);
          if (!(q.topTricks < p.blockageRelief + 2 * TopSequenceLength(ot) && q.shortLength > 0)) continue;
          ok = ownShort ? q.ownLength < p.blockedRounds + q.partnerLength
                        : q.partnerLength < p.blockedRounds + q.ownLength;
        }
      }
      if (ok) {
        score = 150 - 10 * p.blockageRelief;
        return 0;
      }
    }
    // Not a single card below the partner's top in a suit whose top cards run it all: the partner
    // overtakes it whenever it is led and still makes a trick of every card, so it blocks nothing
    // and waits for the trumps to be drawn rather than meet a ruff.
    if (p.shortLength + 2 <= p.shorterDefenderLength && an == 1 && As > Os && Low(Bs) < Os && an < bn &&
        a(m_trump) >= b(m_trump) && (!(Bs & QUEEN) || Bs < As) && (Bs < As || p.topTricks < p.longLength)) {
      bool blocked = false;
      for (int t = 0; t < 4; ++t)
        if (t != s && !mIsTrump(t) && P(t).ruffsInPartner == 0 && P(t).entriesToPartner >= 2) blocked = true;
      if (!blocked) {
        score = 150;
        return mLeadHigh1(s, mark);
      }
    }
    // Not with the partner void in the suit and one defenders' trump left below the side's top one:
    // nothing is blocked, and the winners the partner discards on wait for one round of trumps
    // that draws the trump that could ruff them.
    const bool lastTrumpToDraw = Bs == 0 && o(m_trump) == 1 && ot < (at | bt);
    if (!lastTrumpToDraw && Low(Bs) < As && p.shortLength + 2 <= p.shorterDefenderLength &&
        p.partnerLength == p.shortLength) {
      // A suit this hand ruffs is a way in too while its trumps outlast the rounds that draw the
      // defenders': the partner leads it and this hand ruffs, with trumps drawn or not.
      const bool ruffsOutlastTheDraw = 2 * a(m_trump) > TP().longerDefenderLength;
      int n = 0, m = 0;
      bool h = false, g = false;
      for (int t = 0; t < 4; ++t) {
        const sSuitPlayPlan& q = P(t);
        const bool holdingsOk = (a(t) > 0 || a(m_trump) == 0) && (b(t) > 0 || b(m_trump) == 0);
        if ((q.ruffsInOwn == 0 || ruffsOutlastTheDraw) && q.entriesToOwn >= 2) {
          n += q.entriesToOwn;
          if ((O(t) & ACE) && holdingsOk) m += q.entriesToOwn;
        }
        if (!mIsTrump(t) && q.losersWithPartnerRuffs != 0) {
          h = true;
          if ((O(t) & ACE) && b(t) <= a(t) && holdingsOk) g = true;
        }
      }
      bool k = false;
      if (h) {
        for (int t = 0; t < 4; ++t)
          if (!mIsTrump(t) && P(t).losersWithOwnRuffs != 0) k = true;
        if (ot != 0 && !(at & ACE) && n == 0) k = true;
      }
      if ((n == 0 && k) || (m == n && g && p.blockageRelief == 0)) {
        score = 150;
        return 0;
      }
    }
  }
  // 6. Unblocking with trumps drawn, or with the defenders' last trump below the side's top one
  // while the hand on play holds a trump to draw it. Not when only the partner can draw it: the
  // partner wins the round with its blocking card, spends the lead on the trump, and this hand's
  // winners are left with no trump to reach them and one still out to ruff them.
  if (p.blockedRounds != 0 && mTrumpsOut()) {
    if (o(m_trump) == 0 || (ot == KING && at != 0)) {
      score = 40 - 4 * p.blockageRelief;
      return 0;
    }
    if (p.blockageRelief == 0 && m_ownFlags[HF_SAFE_RUFF]) {
      if (!m_ownFlags[HF_SIDE_ENTRY]) {
        score = As > Bs ? 112 : 104;
        return 0;
      }
      if (!m_ownFlags[HF_SURE_SIDE_ENTRY]) {
        score = 96;
        return 0;
      }
    }
    for (int t = 0; t < 4; ++t) {
      if (t == s || mIsTrump(t)) continue;
      const sSuitPlayPlan& q = P(t);
      if (q.topTricks != 0 || q.extraTricks != 0 || q.shortLength == 0) continue;
      const bool hit = ownShort ? q.losersWithOwnRuffs < p.blockedRounds + q.losers
                                : q.losersWithPartnerRuffs < p.blockedRounds + q.losers;
      if (hit) {
        score = 40 - 4 * p.blockageRelief;
        return 0;
      }
    }
  }
  // Discards before trumps: the defenders hold the top trump, so drawing trumps hands them the lead,
  // and they hold the top of another suit in which the hand on play has losers to cash then, losers
  // that the partner's ruffs do not take. The partner's winners here, beyond the hand's single card
  // and within the rounds both defenders follow, take those losers first. So too from two cards
  // that win no round, below the defenders' top card there, when the partner's winners outlast them
  // and this hand holds the longer trumps: the partner's few trumps, which the defenders draw once
  // in, are no sure ruffs of this hand's losers, and the discards are what take them.
  // A side suit longer in the long-trump hand (this one, or with `partners` the partner), headed by
  // the defenders, with losers there that ruffs in the other hand do not take.
  auto losersToCash = [&](bool partners) {
    for (int t = 0; t < 4; ++t) {
      const int mine = partners ? b(t) : a(t), other = partners ? a(t) : b(t);
      const int losers = partners ? P(t).losersWithOwnRuffs : P(t).losersWithPartnerRuffs;
      if (t != s && !mIsTrump(t) && mine >= 2 && mine > other && High(O(t)) > High(A(t) | B(t)) && losers != 0)
        return true;
    }
    return false;
  };
  const bool lowDoubleton = mSuitContract() && an == 2 && High(As) < High(Os) && a(m_trump) > b(m_trump);
  if (mSuitContract() && (an == 1 || lowDoubleton) && o(m_trump) > 0 && (ot & ACE) && High(As) < High(Bs)) {
    const int winners = CUt::mCardsHeld(Bs & ~((High(Os) << 1) - 1));
    const int rounds = std::min(winners, p.shorterDefenderLength / 2);
    if (rounds >= an + 1 && losersToCash(false)) {
      score = 120;
      mark = PM_HIGH;
      return Low(As);
    }
  }
  // The same from the hand that holds the winners, once the partner's short cards have crossed to
  // it or while they are still there: this hand cashes its winners for the partner's discards
  // before a trump lead hands the defenders the lead. Only where the partner holds the longer
  // trumps: losers of the short trump hand opposite the long trumps' shortage are ruffed there,
  // and its discards save nothing.
  const bool partnerLowDoubleton = bn == 2 && High(Bs) < High(Os);
  if (mSuitContract() && (bn == 1 || partnerLowDoubleton) && an > bn && o(m_trump) > 0 && (ot & ACE) &&
      High(Bs) < High(As) && b(m_trump) > a(m_trump)) {
    const int winners = CUt::mCardsHeld(As & ~((High(Os) << 1) - 1));
    const int rounds = std::min(winners, p.shorterDefenderLength / 2);
    if (rounds >= bn + 1 && losersToCash(true)) {
      score = 120;
      return mLeadHigh1(s, mark);
    }
  }
  // 7. A lead toward the partner.
  if (!m_ownFlags[HF_SIDE_ENTRY] && mBetterLedFromOwn(s) && m_ownFlags[HF_SAFE_RUFF] &&
      (((c & ACE) && p.shorterDefenderLength >= 2) || ((c & KING) && p.shorterDefenderLength >= 3)) &&
      (!mSuitContract() || !mBetterLedFromOwn(m_trump))) {
    score = 80;
    return 0;
  }
  // 8. Cashing toward a void. In notrump the top cards are stoppers: not while the cards left
  // behind them lie below all the defenders' cards, which may be long enough in one hand to run
  // once the stopper is gone.
  int belowTop = As;
  for (int k = 0; k < p.topTricks / 2 && belowTop != 0; ++k) belowTop &= ~High(belowTop);
  bool lastStopper =
      !mSuitContract() && belowTop != 0 && High(belowTop) < Low(Os) && p.outstandingLength > p.topTricks + 2;
  // Nor the top cards, all the hand holds, of the suit the defenders opened while they keep cards
  // there to lead again, when the hand has long cards of its own, five or more, that one round given
  // up sets up: kept, the stopper is the way back to them once the defenders lead the suit, and
  // cashed, it sets up the defenders' long cards.
  if (!mSuitContract() && belowTop == 0 && m_trick > 0 && s == m_openingLeadSuit && 2 * on > p.topTricks) {
    for (int u = 0; u < 4; ++u)
      if (u != s && a(u) >= 5 && a(u) > b(u) && P(u).losers != 0 && P(u).losers <= 2) lastStopper = true;
  }
  if (p.topTricks != 0 && bn == 0 && (p.topTricks + 2 >= p.longerDefenderLength || mTrumpsOut()) && !lastStopper &&
      !m_ownFlags[HF_ENTRY]) {
    bool ok = !mSuitContract();
    if (!ok) {
      ok = Low(bt) >= ot || (on >= 3 && !m_showedOut[lho][s] && !m_showedOut[rho][s]);
      if (!ok && Os != 0)
        ok = (m_showedOut[lho][s] && m_showedOut[lho][m_trump]) || (m_showedOut[rho][s] && m_showedOut[rho][m_trump]);
    }
    if (ok) {
      score = 104;
      return mLeadCashing(s, mark, extra);
    }
  }
  // 9. A ruff in the partner's hand. Not with the partner's last trumps while the hand on play can
  // draw the defenders' trumps at once and the partner holds winners of another suit that those
  // trumps would ruff: the trumps are drawn and the winners cashed first. Not a suit where this
  // hand holds a top card itself, A Q 4 opposite K 8 6 2: the partner, after the ruff, crosses
  // back to it on the first round, for this hand to draw the trumps before the winners run; not
  // where a defender has shown out of it, to ruff that round.
  bool ruffStrandsWinners = false;
  if (mSuitContract() && bn == 0 && 2 * b(m_trump) <= p.ruffsInPartner && o(m_trump) > 0 &&
      CUt::mCardsHeld(at & ~((High(ot) << 1) - 1)) >= o(m_trump)) {
    for (int t = 0; t < 4; ++t) {
      const bool wayBack = O(t) != 0 && High(A(t)) > High(O(t)) && !m_showedOut[lho][t] && !m_showedOut[rho][t];
      if (t != s && !mIsTrump(t) && b(t) > a(t) && P(t).topTricks > P(t).longerDefenderLength && !wayBack)
        ruffStrandsWinners = true;
    }
  }
  // Nor while the partner still holds cards of the suit, each round of them won by the defenders,
  // who get in as often as the partner has trumps and lead a trump each time.
  const int defendersAbove = CUt::mCardsHeld(Os & CUt::mCardsAbove(High(As | Bs)));
  const bool partnerRuffLedAway = mSuitContract() && o(m_trump) > 0 && bn >= 1 && defendersAbove >= bn &&
                                  b(m_trump) <= bn && !mIsTrump(s);
  // Nor for a single card of the hand that ruffs, the round given up to the defenders, who still
  // hold a trump below the side's top one, when the ruffs ready in the suits that hand is void in
  // want every trump it holds but one: in with the round, they lead their trump, which takes one
  // of that hand's, and the ruff set up only replaces another.
  auto tradedForAnother = [&](bool own, int single) {
    if (!mSuitContract() || single != 1 || o(m_trump) == 0 || High(As | Bs) > High(Os) ||
        High(ot) > High(at | bt))
      return false;
    int ready = 0;
    for (int t = 0; t < 4; ++t)
      if (t != s && !mIsTrump(t) && (own ? a(t) : b(t)) == 0) ready += own ? P(t).ruffsInOwn : P(t).ruffsInPartner;
    return ready >= 2 * ((own ? a(m_trump) : b(m_trump)) - 1);
  };
  const bool partnerRuffTradedForAnother = tradedForAnother(false, bn);
  if (p.ruffsInPartner != 0 && m_partnerFlags[HF_SAFE_RUFF] && !ruffStrandsWinners && !partnerRuffLedAway &&
      !partnerRuffTradedForAnother) {
    if (bn == 0) {
      score = on + 80;
      // From a run of three or more below the defenders' top card, the top of the run goes to the
      // ruff: the left-hand defender covers it, to be ruffed with the rest of the run set up, or
      // lets it go; a low card gives that defender nothing to cover.
      if (TopSequenceLength(As) >= 3 && High(As) < High(Os) && !m_showedOut[lho][s]) {
        mark = PM_HIGH;
        return mHighest(s);
      }
      // The ace of a long suit, five cards or more, goes before its low cards are ruffed while a
      // defenders' trump is still out: kept back, it waits for the side's trumps to be spent on
      // the ruffs and then meets the defender's trump, and the long cards behind it with it.
      if (mSuitContract() && o(m_trump) > 0 && (As & ACE) && an >= 5) return mLeadHigh1(s, mark);
      return mLeadLowOrUnblock(s, mark, extra);
    }
    if (bn == 1) {
      score = 95;
      return 0;
    }
    if (bn == 2) {
      score = p.topTricks >= 2 ? 95 : 72;
      return 0;
    }
  }
  // 10, 11. A ruff in the hand on play. Not when the defenders win every round before the hand is
  // void and so get in as often as the hand has trumps, with trumps of their own to lead each time:
  // the ruff is gone and the rounds were given up for nothing.
  const bool ruffLedAway = mSuitContract() && o(m_trump) > 0 && an >= 1 && defendersAbove >= an &&
                           a(m_trump) <= an && !mIsTrump(s);
  if (p.ruffsInOwn != 0 && m_ownFlags[HF_SAFE_RUFF] && mBetterLedFromOwn(s) && !ruffLedAway) {
    score = 80;
    return 0;
  }
  // Nor this hand's single card, given up so, when its own ruffs ready elsewhere want every trump
  // it holds but one.
  const bool ruffTradedForAnother = tradedForAnother(true, an);
  if (p.ruffsInOwn != 0 && m_ownFlags[HF_SAFE_RUFF] && an <= 1 && !ruffLedAway && !ruffTradedForAnother &&
      (m_partnerFlags[HF_SIDE_ENTRY] || (mSuitContract() && TP().ownLength >= 4))) {
    score = 80;
    return 0;
  }
  // 12. The partner void.
  if (bn == 0) {
    if (p.topTricks != 0 && p.losers == 0) {
      score = 56;
      return mLeadCashing(s, mark, extra);
    }
    // This hand's long suit, the defenders holding one or two cards there, the top one above all of
    // this hand's, with the partner void and holding the long trumps, one above theirs, and the side
    // losing no trump trick: a round or two ruffed by the partner sets up the long cards, the
    // partner still holding as many trumps as either defender, and this hand's trump is the way
    // back to them once trumps are drawn. The suit is led now, while that way back is still there,
    // before a ruff planned elsewhere gives the lead up. Not with a trump to lose: the ruff
    // shortens the trumps that must force out the defenders' winner, and they take control.
    // Nor from a hand with no trump: its way back is a side card the defenders may take out, and
    // the partner's ruffs would only shorten the trumps that draw theirs.
    const int setupRounds = p.longerDefenderLength / 2;
    if (mSuitContract() && !mIsTrump(s) && on >= 1 && on <= 2 && an >= setupRounds + 2 && High(As) < High(Os) &&
        a(m_trump) >= 1 && TP().losers == 0 && 2 * (b(m_trump) - setupRounds) >= TP().longerDefenderLength &&
        High(bt) > High(ot) && m_ownFlags[HF_ENTRY] && m_entriesToOwn > p.entriesToOwn) {
      score = 90;
      return mLeadLow1(s, mark);
    }
    if (!m_ownFlags[HF_ENTRY]) extra = 0;
    if (!m_partnerFlags[HF_HOLDS_TRUMPS] && p.topTricks == 0) {
      score = 16;
      return 0;
    }
  }
  // 13. Unblocking winners.
  if (an != bn && p.shortLength != 0 && p.topTricks >= p.losers &&
      !((As | Bs) == 0x1C00 && (As == KING || As == 0x1400))) {
    const int l = bn > an ? Low(As) : Low(Bs);
    const int h = bn > an ? High(Bs) : High(As);
    // Not while the short hand's winners here are its way in to a long suit still to set up.
    if (l > Os && h > Os && !mShortHandKeepsEntries(s)) {
      score = 48;
      return 0;
    }
  }
  if (p.topTricks == 0) {
    score = 16;
    return 0;
  }
  // Nor, at notrump, is such a way back cashed for its trick while the contract is safe. Nor is
  // the hand's one way back to its own long suit still to set up, nor the partner's winners that
  // want an even split reached across: they wait for the long suit.
  if (noRisk && !mSuitContract() && mLongSuitSetUpFirst(s)) {
    score = 8;
    return 0;
  }
  if (noRisk && !(!mSuitContract() && an < bn && mShortHandKeepsEntries(s))) {
    // At notrump a top card that is all that stops the defenders' winners of the suit, the side's
    // one card above all of theirs, goes no sooner than the other sure tricks when those winners,
    // with the trick that puts the defenders in, would beat the contract: the count that calls
    // the contract safe takes the other suits to split evenly, and if one does not, the defenders
    // who get in run their suit.
    const bool stopperOfTheirWinners = !mSuitContract() && p.losers != 0 &&
                                       CUt::mCardsHeld((As | Bs) & CUt::mCardsAbove(High(Os))) == 1 &&
                                       m_defenderTricks + 1 + p.losers / 2 >= 8 - m_level;
    score = (!m_ownFlags[HF_ENTRY] && !(p.ownTop & ACE)) || stopperOfTheirWinners ? 24 : 32;
    return mLeadCashing(s, mark, extra);
  }
  if (m_cheapWin[s] && p.shortLength >= 2 && p.longLength >= 4) {
    score = m_cheapWinLeader[s] == me ? 64 : 40;
    return 0;
  }
  score = m_trickShortfall == 1 ? 32 : 16;
  return 0;
}

// ---- Card rules ----

int CDeclarerPlaySituation::mLeadLow1(int s, int& mark) {
  mark = PM_LOW;
  return mLowest(s);
}
int CDeclarerPlaySituation::mLeadLow3(int s, int& mark) {
  mark = PM_HIGH;
  return mLowest(s);
}
int CDeclarerPlaySituation::mLeadLow4(int s, int& mark) {
  mark = PM_FINESSE;
  return mLowest(s);
}
int CDeclarerPlaySituation::mLeadLow5(int s, int& mark) {
  mark = PM_RUFF_LOW;
  return mLowest(s);
}
int CDeclarerPlaySituation::mLeadHigh1(int s, int& mark) {
  mark = PM_LOW;
  return mHighest(s);
}

int CDeclarerPlaySituation::mChooseLeadCard(int s, int& mark, int& extra, std::vector<int>*) {
  const sSuitPlayPlan& p = P(s);
  const int As = A(s), Bs = B(s), Os = O(s);
  const int an = a(s), bn = b(s), on = o(s);
  const int c = p.combinedTop;
  if (an == 0) return 0;
  const bool toPatterns = m_cheapWin[s] && on >= 2 && (Bs & ACE);
  if (!toPatterns) {
    if (mIsTrump(s) && an >= 2 && bn >= 2 && p.entriesToOwn >= 2 && p.entriesToPartner >= 2 && p.losers == 0 &&
        p.shortLength >= p.longerDefenderLength &&
        (2 * p.longerDefenderLength != p.outstandingLength || p.shortLength > p.longerDefenderLength) &&
        p.outstandingLength != 0 && p.longerDefenderLength >= 4) {
      if (p.entriesToOwn >= 4) return mLeadHigh1(s, mark);
      if (p.entriesToPartner >= 4) return mLeadLowOrUnblock(s, mark, extra);
      if (m_entriesToOwn > m_entriesToPartner) return mLeadHigh1(s, mark);
      if (m_entriesToPartner > m_entriesToOwn) return mLeadLowOrUnblock(s, mark, extra);
    }
    if (p.topTricks >= p.longerDefenderLength - 1) return mLeadCashing(s, mark, extra);
    if (p.topTricks != 0 && m_ownFlags[HF_NO_RISK] && !mIsTrump(s)) return mLeadCashing(s, mark, extra);
    if (p.losers == 0) return mLeadCashing(s, mark, extra);
    if (bn == 0) {
      if (p.ownTop & ACE) return ACE;
      // Trumps opposite the partner's void, below the defenders' top trump, with a run of touching
      // cards under the top one and a defenders' trump between the run and the lower cards: a low
      // trump led lets that trump, or a lower one, win a trick it would never take. The top of the
      // run costs them a higher trump, and the low trumps outlast theirs. So too a side suit the
      // partner can neither follow nor ruff, at notrump or with the partner out of trumps.
      const int rest = As & ~High(As);
      const bool partnerCannotRuff = !mSuitContract() || mIsTrump(s) || b(m_trump) == 0;
      if (partnerCannotRuff && TopSequenceLength(rest) >= 2 && TopSequenceLength(rest) < CUt::mCardsHeld(rest)) {
        mark = PM_LOW;
        return High(rest);
      }
      return mLeadTopOrLow(s, mark, extra);
    }
  }
  const int top = c & 0x1E00;
  if (c < 0x600) return (c & 0x600) == 0x200 ? mLeadTopOrLow(s, mark, extra) : mLeadLowOrUnblock(s, mark, extra);
  switch (top) {
    case 0x800:
      return (p.ownTop & KING) ? mLeadWithKing(s, mark, extra) : mLeadLowOrUnblock(s, mark, extra);
    case 0xA00:
      if (p.ownTop < 0x200) return mLeadByTenNine(s, mark, extra);
      if (p.ownTop & KING) return mLeadWithKing(s, mark, extra);
      if (c & TEN) return mLeadTowardSplitHonours(s, mark, extra);
      return mLeadLowOrUnblock(s, mark, extra);
    case 0x1200:
      if ((p.ownTop & 0x1E00) == 0) return mLeadByTenNine(s, mark, extra);
      if (!(c & TEN)) return mLeadCashing(s, mark, extra);
      if (p.longerDefenderLength < 3 || ((p.longerDefenderLength == 3 || p.longerDefenderLength == 4) && (Os & NINE)))
        return mLeadCashingSpendExtra(s, mark, extra);
      if (p.ownTop & ACE) return mLeadWithKing(s, mark, extra);
      return mLeadTowardSplitHonours(s, mark, extra);
    case 0x1400:
      if (p.ownTop & ACE) {
        if (p.ownTop & QUEEN) return bn == 0 ? mLeadCashing(s, mark, extra) : mLeadWithKing(s, mark, extra);
        // The queen opposite is no finesse against a king the left-hand defender can hold only
        // bare: the ace drops it, where a low card lets it take the queen.
        if (bn >= 1 && mLhoHoldsAtMostTheTopCard(s)) return mLeadHigh1(s, mark);
        // Nor against a king the left-hand defender cannot hold at all: he followed behind a lower
        // card of the side that won a round. The king sits over the queen, and a low card led to
        // it only loses the queen to the king; the ace drops the king when it is bare.
        const int lho = (mGetMe() + 1) % 4;
        if (bn >= 1 && LhoLetALowerCardWin(*this, lho, s, High(mCardsOut(s)))) return mLeadHigh1(s, mark);
        if (bn == 2 && an >= 3) return mLeadLowOrUnblock(s, mark, extra);
        // The ace of the long hand with no way in outside the suit: cashed first, it would leave
        // the long cards no way back once the king has won. A low card keeps it for them, the
        // partner finessing and keeping a card to lead back to it.
        if (!mSuitContract() && bn >= 2 && an > bn && m_entriesToOwn == p.entriesToOwn) return mLeadLow4(s, mark);
        return mLeadCashingSpendExtra(s, mark, extra);
      }
      if (p.ownTop & QUEEN) {
        if (an == 2 && bn >= 3) return mLeadWithKing(s, mark, extra);
        // Q T 8 opposite the partner's longer A 9 6 4 2, the king and jack out: the queen is led, a
        // finesse against the king on the left, for the partner to win only a king that covers it;
        // the ten and the nine are left to force out the jack. A low card would spend the ace on
        // the defenders' low cards and leave the queen under the king. Not with the nine out, Q T 8
        // opposite A 7 5 3: the queen covered, the jack and the nine both stand over the ten.
        if (an >= 3 && bn > an && (As & TEN) && (Bs & NINE)) return mLeadTowardSplitHonours(s, mark, extra);
        return mLeadCashingSpendExtra(s, mark, extra);
      }
      if ((Bs & 0x1F80) == 0x1480 && p.ownTop == TEN && on >= 5) {
        mark = PM_WIN_CHEAPLY;
        return TEN;
      }
      return mLeadLowUnlessLhoVoid(s, mark, extra);
    case 0x1600:
      if (p.ownTop <= TEN) return mLeadByTenNine(s, mark, extra);
      if (p.ownTop & ACE) return mLeadWithKing(s, mark, extra);
      if (m_entriesToPartner > p.entriesToPartner && p.ownTop == JACK && !(p.partnerTop & TEN) &&
          ((As | Bs) & 0xC0) != 0xC0)
        return mLeadLowUnlessLhoVoid(s, mark, extra);
      if (As == JACK && m_entriesToPartner == p.entriesToPartner) return mLeadLowUnlessLhoVoid6(s, mark, extra);
      return mLeadTowardSplitHonours(s, mark, extra);
    case 0x1A00:
      if (p.ownTop < 0x200) return mLeadByTenNine(s, mark, extra);
      if (p.ownTop < 0x400)
        return (c & TEN) ? mLeadTowardSplitHonours(s, mark, extra) : mLeadLowOrUnblock(s, mark, extra);
      if (p.ownTop >= 0x1800) return mLeadHigh1(s, mark);
      // Not the jack of a bare top honour and jack opposite the longer hand: led as the low card
      // for the partner to win high, it leaves the top honour here to block the long cards.
      if ((p.ownTop & JACK) && (Low(As) != JACK || bn <= an)) return mLeadLowOrUnblock(s, mark, extra);
      // The king of the long hand with no way in outside the suit, opposite the ace and jack with
      // a card to spare: led first, the king would leave the long cards no way back after the ace
      // and jack. A low card finesses the jack and keeps the king for the long cards.
      if (!mSuitContract() && (p.ownTop & KING) && Has(Bs, ACE | JACK) && bn >= 3 && an > bn &&
          m_entriesToOwn == p.entriesToOwn)
        return mLeadLowUnlessLhoVoid(s, mark, extra);
      return mLeadHigh1(s, mark);
    default:
      return mLeadCashing(s, mark, extra);
  }
}

int CDeclarerPlaySituation::mLeadCashing(int s, int& mark, int& extra) {
  const sSuitPlayPlan& p = P(s);
  const int As = A(s), Bs = B(s), Os = O(s);
  const int an = a(s), bn = b(s), on = o(s);
  const int c = p.combinedTop;
  if (bn == 0) {
    if (m_partnerFlags[HF_HOLDS_TRUMPS] && p.ownTop < 0xC00) return mLeadLow1(s, mark);
    return mLeadHigh1(s, mark);
  }
  if (bn > an && on == 1 && c == 0x1700 && (p.partnerTop & ACE) && (p.ownTop & QUEEN)) {
    mark = PM_HIGH;
    return QUEEN;
  }
  if (bn == 1 && Bs > Os && Bs > Low(As) && !mTrumpsOut() && m_entriesToPartner == p.entriesToPartner) {
    bool high = true;
    for (int t = 0; t < 4; ++t) {
      if (t == s || b(t) == 0) continue;
      if (!(Low(B(t)) > A(t) && Low(B(t)) > O(t))) high = false;
    }
    if (high) return mLeadLow3(s, mark);
  }
  if (bn == 1 && !mIsTrump(s) && 2 * TopSequenceLength(As | Bs) - 4 >= p.longerDefenderLength && As > Bs &&
      (m_entriesToOwn <= 2 || (m_entriesToOwn <= 4 && !(As & ACE))))
    return mLeadHigh1(s, mark);
  // At notrump this hand's long suit, five cards or more headed by three touching honours just
  // below the defenders' one top card, the partner holding one card at most above them, with no
  // way back to this hand outside it: the low card led to the partner's ace leaves the lead there
  // and the king still guarding, and the long cards, set up later, are never reached. The top of
  // the honours drives the king out while this hand keeps the lead: Q J T 6 4 opposite A 5 3.
  if (!mSuitContract() && an >= 5 && an > bn && CUt::mCardsHeld(Os & CUt::mCardsAbove(High(As))) == 1 &&
      CUt::mCardsHeld(Bs & CUt::mCardsAbove(High(As))) <= 1 && High(As) == High(Os) >> 1 &&
      TopSequenceLength(As) >= 3 && mNoWayBackOutside(s))
    return mLeadHigh1(s, mark);
  if (IsEntryBlocked(Bs, As)) return mLeadLowOrUnblock(s, mark, extra);
  if (IsEntryBlocked(As, Bs)) return mLeadHigh1(s, mark);
  if (p.shortLength >= 4) {
    // At notrump the short hand's top card that is its way back to a long suit of its own still
    // to set up is not cashed to unblock: the low card crosses to the partner's winner, and the
    // top card, kept, takes its round later as the way in to the long cards. Not where the
    // partner's cards left after this hand's are tricks with no other way in to them: the top card
    // kept would block them, and the unblock is what brings them home. Nor where the top cards
    // do not cover this hand's: the king of K 6 4 2 opposite A J 8 7 5 3 goes first, keeping the
    // tenace over the queen, not a low card to the ace that leaves the queen a trick.
    const bool partnerWayIn = p.topTricks + p.lengthTricks <= p.shortLength || mPartnerHasSureEntryOutside(s);
    if (!mSuitContract() && an < bn && High(Bs) > High(Os) && partnerWayIn && TopSequenceLength(As | Bs) >= an &&
        mShortHandKeepsEntries(s))
      return mLeadLow3(s, mark);
    return p.ownLength < p.partnerLength ? mLeadHigh1(s, mark) : mLeadLowOrUnblock(s, mark, extra);
  }
  // Not at notrump when the partner's one card is a winner and its only way in to its own sure
  // tricks, in suits this hand is void in, as many as this hand keeps here: led under the top card
  // it is crashed for no trick, and the partner's tricks are stranded with it. Led to, it wins its
  // trick and the partner cashes them.
  int partnersSure = 0;
  for (int t = 0; t < 4; ++t)
    if (t != s && a(t) == 0 && b(t) > 0) partnersSure += P(t).topTricks;
  const bool bareWinnerIsTheWayIn = !mSuitContract() && bn == 1 && Bs > High(Os) &&
                                    m_entriesToPartner == p.entriesToPartner && partnersSure > 0 &&
                                    partnersSure >= p.topTricks - 2;
  const int n = (c & ACE) ? TopSequenceLength(As | Bs) : 0;
  // So too when the top cards run the suit and this hand has a way back of its own: the ace of
  // A J T over the partner's bare king, its one way in to five diamonds, wins as well after it.
  if (n >= on + 1 || 2 * n >= p.longLength + 2)
    return an == 1 || bareWinnerIsTheWayIn ? mLeadLowOrUnblock(s, mark, extra) : mLeadHigh1(s, mark);
  if (2 * n >= p.longerDefenderLength + 2 || (!mIsTrump(s) && p.topSequence >= 6)) {
    if (an == 1) {
      bool otherEntry = false;
      for (int t = 0; t < 4; ++t)
        if (t != s && P(t).entriesToPartner >= 2) otherEntry = true;
      if (!otherEntry) return mLeadLowOrUnblock(s, mark, extra);
    } else if (mNoWayBackOutside(s)) {
      if (!bareWinnerIsTheWayIn) return mLeadHigh1(s, mark);
    }
  }
  return bn == 1 ? mLeadLowOrUnblock(s, mark, extra) : mLeadHigh1(s, mark);
}

int CDeclarerPlaySituation::mLeadLowOrUnblock(int s, int& mark, int&) {
  const sSuitPlayPlan& p = P(s);
  const int As = A(s), Bs = B(s);
  const int an = a(s), bn = b(s);
  if ((p.partnerTop == 0x500 && p.ownTop == 0) || ((Bs & 0x1F80) == 0x480 && p.ownTop == TEN))
    return mLeadLow4(s, mark);
  if (bn >= 2 && p.partnerTop == QUEEN && (As & 0x1F80) == 0x180) {
    mark = PM_WIN_CHEAPLY;
    return mHighest(s);
  }
  // The partner's bare king under this hand's ace, with no way back here outside the suit: the
  // low card would strand the ace, the suit's one trick either way. The ace crashes the king and
  // keeps the lead here, to lead toward the partner in another suit it can still reach.
  if (bn == 1 && Bs == KING && (As & ACE) && an >= 2 && !mIsTrump(s) && m_entriesToOwn == p.entriesToOwn &&
      m_entriesToPartner != p.entriesToPartner)
    return mLeadHigh1(s, mark);
  // At notrump this hand's honour and low card, the honour above all the partner's cards but its
  // top one, opposite the partner's longer suit headed by a card above every defenders' card, the
  // partner with no way in outside the suit: the low card led to the top card would leave the
  // honour here to win the next round and block the long cards. With no more than two defenders'
  // cards out, one of them between the honour and the top card, the honour goes first for the
  // partner to overtake: both cards fall on that round when they split, and the suit runs while
  // this hand's low card follows. Not with the honour just below the top card, where the partner
  // need not spend the top card on it.
  const int second = bn >= 2 ? CUt::mNthHighestCard(2, Bs) : 0;
  if (!mSuitContract() && an == 2 && bn > an && o(s) <= 2 && High(Bs) > High(O(s)) && High(As) < High(Bs) &&
      High(As) > second && Low(As) < second && (O(s) & CUt::mCardsAbove(High(As)) & (High(Bs) - 1)) != 0 &&
      m_entriesToPartner == p.entriesToPartner) {
    mark = PM_OVERTAKE;
    return mHighest(s);
  }
  // So too when the honour stands above all the partner's cards, below the one defenders' card
  // above it, with no more than two of theirs out: the low card led first would leave the honour
  // to take or lose the next round here and block the long cards. The honour goes first, the
  // partner following low, and the low card is kept to cross to the long cards.
  if (!mSuitContract() && an == 2 && bn > an && o(s) <= 2 && High(As) > High(Bs) && Low(As) < High(Bs) &&
      CUt::mCardsHeld(O(s) & CUt::mCardsAbove(High(As))) == 1 && m_entriesToPartner == p.entriesToPartner)
    return mLeadHigh1(s, mark);
  const int topAK = p.ownTop & 0x1800;
  if (bn >= 4 && an <= 3 && p.combinedTop == 0x1B00 && (topAK == ACE || topAK == KING) && !mIsTrump(s) &&
      m_entriesToPartner <= 3)
    return mLeadHigh1(s, mark);
  // The low card of Q T 9, led toward the partner's ace over low cards with two defenders' cards
  // above it, is a finesse: it runs unless covered, and the ace takes only a defender's honour.
  // The ace played on it would leave the defenders' two cards both to win a round. With one card
  // out above it the ace and the top card may drop that one, and the ace is played as before.
  // So it is at notrump when the side's top tricks make the contract and the defenders, given the
  // lead, hold winners enough to set it.
  const int led = Low(As);
  int theirs = m_defenderTricks + 1;
  for (int t = 0; t < 4; ++t)
    if (t != s) theirs += CUt::mCardsHeld(O(t) & CUt::mCardsAbove(High(A(t) | B(t))));
  const bool finesseMaySetIt = !mSuitContract() && mTopTricksMakeTheContract() && theirs >= 8 - m_level;
  if (an >= 3 && led >= NINE && (As & (led << 1)) && (Bs & ACE) && !(Bs & KING) &&
      High(Bs & (ACE - 1)) < led && CUt::mCardsHeld(O(s) & CUt::mCardsAbove(led)) >= 2 && !finesseMaySetIt) {
    mark = PM_WIN_CHEAPLY;
    return mLowest(s);
  }
  // At notrump, the right-hand defender out of the suit: the left-hand defender, playing second,
  // holds every card out. This hand's lowest card with only one of his above it, that one below
  // the partner's top card, is a finesse that cannot lose: covered, the partner's top card takes
  // the honour and this hand's card wins a later round; not covered, it wins now, the partner
  // following low, and keeps the lead here. T 9 5 toward A K 7 with J 8 4 on the left: the nine
  // brings three tricks where the five, won by the ace, leaves the jack over the ten.
  const int rho = mGetRho();
  if (!mSuitContract() && bn > 0 && m_showedOut[rho][s] && High(Bs) > High(O(s))) {
    for (int r = As; r != 0; r &= r - 1) {
      const int x = Low(r);
      if (CUt::mCardsHeld(O(s) & CUt::mCardsAbove(x)) != 1) continue;
      if (x > led && Low(Bs) < x) {
        mark = PM_HIGH;
        return x;
      }
      break;
    }
  }
  // A defenders' spot above the low card that the partner cannot beat, under two or more touching
  // cards of this hand: the low card would let that spot win the trick cheaply, where the lowest
  // of the touching cards, as low against the rest of theirs, makes them spend a higher one. From
  // K J T 9 7 opposite the four, the eight out, the nine goes; from K J T 3 2 opposite the six,
  // the nine out, the ten.
  const int spots = O(s) & CUt::mCardsAbove(High(Bs));
  for (int x = led << 1; led != 0 && bn > 0 && x < ACE; x <<= 1)
    if ((As & x) && (As & (x << 1)) && (spots & (x - 1) & ~((led << 1) - 1))) {
      mark = PM_HIGH;
      return x;
    }
  return mLeadLow3(s, mark);
}

int CDeclarerPlaySituation::mLeadTowardSplitHonours(int s, int& mark, int& extra) {
  const int As = A(s), Bs = B(s);
  const int an = a(s), bn = b(s);
  if (bn == 1) return mLeadCashingSpendExtra(s, mark, extra);
  const int l = Low(Bs);
  if (l >= TEN && (l > As || bn < an)) {
    // The queen of the long hand goes first toward three cards or more, unless the long hand has
    // no way back outside the suit: covered, it would leave the partner's honours to block the long
    // cards. Kept, it overtakes the partner's last honour.
    const bool noWayBack = bn < an && mNoWayBackOutside(s);
    if (!((As & QUEEN) && l < QUEEN && bn >= 3) || noWayBack) return mLeadLowUnlessLhoVoid(s, mark, extra);
  }
  // The bare queen at the top of low cards, toward the partner's ace and jack: the jack finesses
  // the king just as well from a low card, and the queen led gains nothing over it, while a bare
  // king covers it and the queen falls under the ace for nothing.
  if (High(As) == QUEEN && !(As & (JACK | TEN)) && Has(Bs, ACE | JACK) && an > bn)
    return mLeadLowUnlessLhoVoid(s, mark, extra);
  const int lho = (mGetMe() + 1) % 4;
  if (m_showedOut[lho][s]) return an <= 2 ? mLeadCashingSpendExtra(s, mark, extra) : mLeadFromSequence(s, mark, extra);
  mark = PM_WIN_CHEAPLY;
  return mHighest(s);
}

int CDeclarerPlaySituation::mLeadTopOrLow(int s, int& mark, int& extra) {
  const sSuitPlayPlan& p = P(s);
  const int c = p.combinedTop;
  if (!(c & ACE)) return mLeadFromSequence(s, mark, extra);
  if ((c & 0x1E00) == 0x1600 || p.longerDefenderLength <= 4 || p.longLength <= 4 || (mTrumpsOut() && !mIsTrump(s)))
    return mLeadCashingSpendExtra(s, mark, extra);
  return mLeadFromSequence(s, mark, extra);
}

int CDeclarerPlaySituation::mLeadByTenNine(int s, int& mark, int& extra) {
  const sSuitPlayPlan& p = P(s);
  if ((p.ownTop & TEN) || ((A(s) & NINE) && (B(s) & TEN))) return mLeadTowardSplitHonours(s, mark, extra);
  return mLeadLowUnlessLhoVoid(s, mark, extra);
}

int CDeclarerPlaySituation::mLeadCashingSpendExtra(int s, int& mark, int& extra) {
  if (extra > 0) --extra;
  return mLeadCashing(s, mark, extra);
}

int CDeclarerPlaySituation::mLeadLowUnlessLhoVoid(int s, int& mark, int& extra, int markToSet) {
  const int lho = (mGetMe() + 1) % 4;
  if (m_showedOut[lho][s])
    return a(s) <= 2 ? mLeadCashingSpendExtra(s, mark, extra) : mLeadFromSequence(s, mark, extra);
  mark = markToSet;
  return mLowest(s);
}

int CDeclarerPlaySituation::mLeadLowUnlessLhoVoid6(int s, int& mark, int& extra) {
  return mLeadLowUnlessLhoVoid(s, mark, extra, PM_FINESSE_NO_DUCK);
}

int CDeclarerPlaySituation::mLeadFromSequence(int s, int& mark, int& extra) {
  const sSuitPlayPlan& p = P(s);
  if (TopSequenceLength(A(s)) >= 2) return mLeadCashing(s, mark, extra);
  if (extra > p.lengthTricks) --extra;
  if (p.ownTop < ACE || (b(s) == 2 && (p.partnerTop & 0xC00) == QUEEN)) return mLeadLowOrUnblock(s, mark, extra);
  return mLeadHigh1(s, mark);
}

int CDeclarerPlaySituation::mLeadWithKing(int s, int& mark, int& extra) {
  if (a(s) == 1) return mLeadCashingSpendExtra(s, mark, extra);
  // The partner's one way in outside the suit is kept for its long cards: led from the partner,
  // the suit would be blocked by the ace and the card above the partner's low cards left here.
  const bool oneWayInToLongCards = (A(s) & ACE) && a(s) == 2 && Low(A(s)) > Low(B(s)) && b(s) > a(s) &&
                                   m_entriesToPartner - P(s).entriesToPartner <= 2;
  // At notrump the ace's suit is not left to the partner to lead when the partner's only ways in
  // are its own cards of the suit, set up once the king has gone: nothing takes the lead there
  // first, and waiting for it this hand would give up the lead in another suit, the defenders'
  // own, say. The ace is cashed from here.
  if (!mSuitContract() && (A(s) & ACE) && m_partnerFlags[HF_ENTRY] && m_entriesToPartner == P(s).entriesToPartner &&
      !oneWayInToLongCards)
    return mLeadCashing(s, mark, extra);
  if (!m_partnerFlags[HF_ENTRY] || oneWayInToLongCards) return mLeadTopOrLow(s, mark, extra);
  const int rho = mGetRho();
  if (m_showedOut[rho][s])
    return a(s) <= 2 ? mLeadCashingSpendExtra(s, mark, extra) : mLeadFromSequence(s, mark, extra);
  return 0;
}
