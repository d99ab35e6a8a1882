// A defender on lead at the second trick or later: every suit held gets a score from partner's
// signals, length, honours, the play so far and dummy's holdings; the best suit's card follows
// from the rule of eleven, sequences, the top card and the length leads.

#include <algorithm>

#include "core/HoldingSpec.h"
#include "core/Ut.h"
#include "play/CardFunctions.h"
#include "play/DefenderPlaySituation.h"
#include "profile/PairProfile.h"

namespace {

int Low(int h) { return CUt::mLowestCard(h); }
int High(int h) { return CUt::mHighestCard(h & FULL_SUIT); }
int Nth(int n, int h) { return CUt::mNthHighestCard(n, h); }
bool Has(int h, int cards) { return (h & cards) == cards; }
int BitIndex(int card) { return RankNumber(card); }
int CountAbove(int holding, int card) { return CUt::mCardsHeld(holding & ~((card << 1) - 1) & FULL_SUIT); }

// Whether every card of the holding takes a trick, led from the top round after round, while
// dummy and the unseen hand (taken to hold every unseen card) each keep their best card for as
// long as they can follow: dummy's short honours fall under the top cards, and the cards below
// them win once the suit is out elsewhere.
bool RunsFromTheTop(int mine, int dummy, int unseen) {
  for (; mine != 0; mine &= ~High(mine)) {
    if (High(dummy) > High(mine) || High(unseen) > High(mine)) return false;
    dummy &= ~Low(dummy);
    unseen &= ~Low(unseen);
  }
  return true;
}

}  // namespace

int CDefenderPlaySituation::mDeclarerPossibleLength(int s) const {
  if (out(m_declarer, s)) return 0;
  return std::max(0, unseenLen(s) - shown(mGetPartner(), s));
}

bool CDefenderPlaySituation::mTopCardElsewhere(int suit) const {
  for (int x = 0; x < 4; ++x)
    if (x != suit && (mine(x) & ACE)) return true;
  return false;
}

bool CDefenderPlaySituation::mAceOrKingElsewhere(int suit) const {
  for (int x = 0; x < 4; ++x)
    if (x != suit && (mine(x) & (ACE | KING))) return true;
  return false;
}

bool CDefenderPlaySituation::mPartnerHasNoTrumps(int) const {
  if (mNotrump()) return true;
  if (out(mGetPartner(), m_trump)) return true;
  return unseenLen(m_trump) <= shown(m_declarer, m_trump);
}

bool CDefenderPlaySituation::mPartnersOnlyCardWasASingleton(int s) const {
  if (mIsTrump(s)) return false;
  const int partner = mGetPartner();
  int trickOfCard = -1;
  for (int k = 0; k < m_trick; ++k) {
    if (mCardOf(k, partner).m_suit != s) continue;
    if (trickOfCard >= 0) return false;
    trickOfCard = k;
  }
  if (trickOfCard < 0) return false;
  const int card = mCardOf(trickOfCard, partner).m_mask;
  const int leader = (*m_trickLeaders)[trickOfCard];
  const int out = mCardsOut(s);
  // Partner led a spot card, and the one card of the suit still out of sight ranks above it: from
  // those two cards he would have led the top one, so that card is declarer's and partner's was
  // alone. Not for a pair whose leads from two cards are not the top one.
  if (leader == partner) {
    const sPairProfile& p = mGetPairProfile(PartnershipOf(partner));
    const int smallDoubleton = FindLeadPatternVsSuit66(0, 0, 0x1F00, 0, 2, 2);
    const int honourDoubleton = FindLeadPatternVsSuit66(1, 0, 0, 1, 2, 2);
    const bool topFromTwo = smallDoubleton >= 0 && honourDoubleton >= 0 &&
                            p.m_aChosenUnbidOpeningLeadsAgainstSuit[smallDoubleton] == 4096 &&
                            p.m_aChosenUnbidOpeningLeadsAgainstSuit[honourDoubleton] == 4096;
    return topFromTwo && card < JACK && CUt::mCardsHeld(out) == 1 && out > card;
  }
  // Partner followed with the king or queen under this defender's ace led, the honour above
  // every card of the suit out of sight, and the card just below it is in sight or gone: he had
  // no sequence to show with it, and from a longer holding he would have kept it, the best card
  // of the suit left to him, for a trick later. It was alone. (A jack, or an honour under a lower
  // card led, may be his signal.)
  return leader == mGetMe() && mCardAt(trickOfCard, 0).m_suit == s && mCardAt(trickOfCard, 0).m_mask == ACE &&
         (card == KING || card == QUEEN) && !(out & (card >> 1)) && card > High(out);
}

bool CDefenderPlaySituation::mPartnersHonourCameFromADoubleton(int s) const {
  if (mIsTrump(s) || m_trick < 2) return false;
  const int partner = mGetPartner();
  // A suit his bidding showed three cards or more in is no doubleton.
  if (m_shownHands != nullptr && (*m_shownHands)[partner].m_Length[s].min >= 3) return false;
  // Partner's cards of the suit, the first of them and where it fell, and the cards that are not
  // his: this hand's and dummy's as dealt and the others' cards played.
  int partners = 0, first = 0, later = 0, firstTrick = -1;
  int notHis = (m_myDealtHand->m_holdings[s] | m_otherDealtHand->m_holdings[s]) & FULL_SUIT;
  for (int k = 0; k < m_trick; ++k)
    for (int p = 0; p < 4; ++p) {
      const sCard& c = mCardAt(k, p);
      if (c.m_suit != s) continue;
      if (mSeatOf(k, p) != partner) {
        notHis |= c.m_mask;
        continue;
      }
      if (++partners == 1) {
        first = c.m_mask;
        firstTrick = k;
      } else {
        later = c.m_mask;
      }
    }
  if (partners != 2 || later > first) return false;
  // His ace won the first round, third hand to this defender's lead, and his king came next: from
  // the ace, king and more he wins with the king, the lower of his touching cards, so the ace
  // first showed that the two were all he had.
  if (first == ACE && later == KING && (*m_trickLeaders)[firstTrick] == mGetMe()) return true;
  // Two cards, the lower one second, and the card below his honour not his: it was no sequence's
  // top.
  if (!(notHis & (first >> 1))) return false;
  // His opening lead: from three cards or more with the honour the pair leads a lower card, and
  // from two the top one.
  if (firstTrick == 0 && (*m_trickLeaders)[0] == partner) {
    if (first != KING && first != QUEEN && first != JACK) return false;
    const sPairProfile& p = mGetPairProfile(PartnershipOf(partner));
    const auto chosen = [&](int honours, int length) {
      const int i = FindLeadPatternVsSuit66(1, 0, 0, honours, length, length);
      return i < 0 ? 0 : p.m_aChosenUnbidOpeningLeadsAgainstSuit[i];
    };
    return chosen(1, 2) == 4096 && chosen(1, 3) != 4096 && chosen(2, 3) < 2048 && chosen(1, 4) != 4096 &&
           chosen(2, 4) < 2048;
  }
  // His king or queen under this defender's ace: from a longer holding he would have kept it, the
  // best card of the suit left to him, and thrown a small one. He threw it to show the doubleton.
  // (A jack may be his signal from three cards.)
  return (*m_trickLeaders)[firstTrick] == mGetMe() && mCardAt(firstTrick, 0).m_suit == s &&
         mCardAt(firstTrick, 0).m_mask == ACE && (first == KING || first == QUEEN);
}

bool CDefenderPlaySituation::mPartnerCanRuff(int s) const {
  if (mNotrump() || out(mGetPartner(), m_trump)) return false;
  if (!(unseenLen(m_trump) > shown(m_declarer, m_trump))) return false;
  // No unseen card of the suit: declarer, void, plays before partner, who overruffs him. With
  // dummy void too and holding trumps, dummy plays last and overruffs partner: the lead only
  // gives declarer a ruff and discard.
  if (unseenLen(s) == 0) return mIsRho() && (dummyLen(s) > 0 || dummyTrumpLen() == 0);
  // Dummy, void too and playing after partner, overruffs him when it holds the top trump.
  if (mIsRho() && dummyLen(s) == 0 && dummyTrumpLen() > 0 && High(dummy(m_trump)) > unseen(m_trump)) return false;
  if (out(mGetPartner(), s) || mPartnersOnlyCardWasASingleton(s) || mPartnersHonourCameFromADoubleton(s)) return true;
  return unseenLen(s) <= shown(m_declarer, s);
}

bool CDefenderPlaySituation::mAceRuffedUnderDummysKing(int s) const {
  return !mNotrump() && mDeclarerPossibleLength(s) == 0 && mDeclarerPossibleLength(m_trump) > 0 && (mine(s) & ACE) &&
         (dummy(s) & KING);
}

bool CDefenderPlaySituation::mDummyHasShortTopSequence(int s) const {
  const int d = dummy(s);
  if (d == 0) return false;
  return dummyLen(s) <= 2 && Low(d) >= JACK && TopSequenceLength(d) == dummyLen(s);
}

// The cards still out in the opening leader's suit that partner's card at trick one places with
// declarer at notrump (see the lead's history scores): every card out from some rank up, so the
// highest card out among them whenever there are any; 0 where it places none.
int CDefenderPlaySituation::mDeclarersCardsShownAtTrickOne(int s) const {
  if (!mNotrump() || !mIsLho() || s != m_openingLeadSuit || out(mGetPartner(), s)) return 0;
  const sCard& ledCard = mCardAt(0, 0);
  const sCard& dummyCard = mCardAt(0, 1);
  const sCard& partnerCard = mCardAt(0, 2);
  const sCard& fourthCard = mCardAt(0, 3);
  int declarersFrom = 0;  // the lowest card from which every card still out is declarer's
  if (dummyCard.m_suit == s && partnerCard.m_suit == s) {
    if (dummyCard.m_mask > ledCard.m_mask && partnerCard.m_mask < dummyCard.m_mask) {
      declarersFrom = dummyCard.m_mask << 1;
    } else if (fourthCard.m_suit == s && partnerCard.m_mask > (ledCard.m_mask | dummyCard.m_mask) &&
               fourthCard.m_mask > partnerCard.m_mask) {
      const int gaps = m_myDealtHand->m_holdings[s] | fourthCard.m_mask;
      declarersFrom = partnerCard.m_mask << 1;
      while (declarersFrom <= ACE && !(declarersFrom & gaps)) declarersFrom <<= 1;
    }
  }
  // Under this hand's king from the ace and king, partner's discouraging card denies the queen:
  // the queen, where it is still out, is declarer's.
  if (declarersFrom == 0 && ledCard.m_mask == KING && (m_myDealtHand->m_holdings[s] & ACE) &&
      partnerCard.m_suit == s && partnerCard.m_mask < QUEEN && signal(s) == SIG_NONE)
    declarersFrom = QUEEN;
  if (declarersFrom == 0) return 0;
  return mCardsOut(s) & ~(declarersFrom - 1);
}

// At notrump the card still out just below partner's card at trick one, where his card went up
// over the lead and dummy's card, third hand high, and lost to declarer's: from two touching
// cards he plays the lower, so he denies it and it is declarer's. Dummy's cards and those played
// before his he saw, and skips; a card of this hand's between stops the reading. 0 where none.
int CDefenderPlaySituation::mCardDeniedByPartnersTrickOneCard(int s) const {
  if (!mNotrump() || !mIsLho() || s != m_openingLeadSuit) return 0;
  const sCard& ledCard = mCardAt(0, 0);
  const sCard& dummyCard = mCardAt(0, 1);
  const sCard& partnerCard = mCardAt(0, 2);
  const sCard& fourthCard = mCardAt(0, 3);
  if (partnerCard.m_suit != s || fourthCard.m_suit != s || fourthCard.m_mask < partnerCard.m_mask) return 0;
  const int dummysCard = dummyCard.m_suit == s ? dummyCard.m_mask : 0;
  if (partnerCard.m_mask < std::max(ledCard.m_mask, dummysCard)) return 0;
  const int seen = m_otherDealtHand->m_holdings[s] | ledCard.m_mask | dummysCard;
  int below = partnerCard.m_mask >> 1;
  while (below != 0 && (below & seen)) below >>= 1;
  return below & mCardsOut(s);
}

// At notrump partner's opening lead of the queen, jack or ten, top of a sequence or of a short
// suit, denies the card just above it: from the two touching he leads the higher. Where that card
// is still out, it is declarer's. 0 where the lead was another's or a small card.
int CDefenderPlaySituation::mCardDeniedByPartnersHonourLead(int s) const {
  if (!mNotrump() || !mIsRho() || s != m_openingLeadSuit || (*m_trickLeaders)[0] != mGetPartner()) return 0;
  const int lead = mCardAt(0, 0).m_mask;
  if (lead < TEN || lead > QUEEN) return 0;
  return (lead << 1) & mCardsOut(s);
}

bool CDefenderPlaySituation::mLeadsToPartnersWinners(int s) const {
  if (!mNotrump() || !out(m_declarer, s) || myLen(s) == 0 || unseenLen(s) == 0) return false;
  const int lowestOut = Low(unseen(s));
  return lowestOut > High(mine(s)) && lowestOut > High(dummy(s));
}

bool CDefenderPlaySituation::mPartnersShortLeadIsSpent(int s) const {
  if (mNotrump() || mIsTrump(s) || !mPartnerHasNoTrumps(s)) return false;
  const int partner = mGetPartner();
  const int code = m_aLeadSignal[partner][s];
  if (code != SIG_KING_LEAD && code != SIG_QUEEN_LEAD && code != SIG_JACK_LEAD) return false;
  const int below = m_aSignalCard[partner][s] >> 1;
  return ((m_myDealtHand->m_holdings[s] | m_otherDealtHand->m_holdings[s]) & below) != 0;
}

int CDefenderPlaySituation::mPartnerTrumpsPossible() const {
  if (mNotrump() || out(mGetPartner(), m_trump)) return 0;
  return std::max(0, unseenLen(m_trump) - shown(m_declarer, m_trump));
}

sSuitCard CDefenderPlaySituation::mComputeLead(std::vector<int>* codes) {
  const bool suitContract = !mNotrump();
  // 1. The best signal among the suits partner may want led.
  int best = -1;
  for (int s = 0; s < 4; ++s) {
    if (signal(s) <= best) continue;
    bool bad = myLen(s) == 0;
    if (suitContract && ((dummyLen(s) == 0 && dummyTrumpLen() > 0) || (unseenLen(s) == 0 && unseenTrumps() != 0)))
      bad = true;
    if (mIsRho() && (Has(dummy(s), ACE | QUEEN) || (dummy(s) == ACE && suitContract && dummyTrumpLen() > 0) ||
                     ((mine(s) & KING) && dummy(s) > ACE)))
      bad = true;
    if (mDeclarerPossibleLength(s) == 0 && (dummy(s) & ACE)) bad = true;
    // Declarer, void with trumps left, ruffs this defender's ace, and dummy's king is then the top
    // card of the suit: a discard for him, not a trick for the defence.
    if (mAceRuffedUnderDummysKing(s)) bad = true;
    if ((dummy(s) & KING) && dummyLen(s) >= 2 && mPartnerHasNoTrumps(s)) bad = true;
    if (mPartnersShortLeadIsSpent(s)) bad = true;
    if (m_bDummyAllWinners && dummy(s) != 0 && (mNotrump() || myTrumpLen() == 0)) bad = true;
    if (!bad) best = signal(s);
  }
  // 2. Scores.
  CFixedLenVecSuit4<int> score(0);
  for (int s = 0; s < 4; ++s) {
    if (myLen(s) == 0) continue;
    const int m = mine(s);
    // Three touching honours below the top card lead safely and set up tricks in any contract:
    // they stay among the suits to weigh whatever partner has asked for elsewhere.
    const bool scored = signal(s) >= best || mIsTrump(s) || Has(m, KING | QUEEN | JACK) ||
                        (suitContract && (m & ACE) && (dummyLen(s) > 0 || dummyTrumpLen() == 0) &&
                         (mDeclarerPossibleLength(s) > 0 || mDeclarerPossibleLength(m_trump) == 0)) ||
                        m >= 0x1800 || mPartnerCanRuff(s) || ((m & ACE) && dummyLen(s) <= 1 && unseenLen(s) <= 1) ||
                        shown(mGetPartner(), s) >= 3 ||
                        (mNotrump() && ((m & ACE) || Has(m, KING | QUEEN) || (m & 0x780) > 0x600)) ||
                        mLeadsToPartnersWinners(s);
    if (!scored) continue;
    if (mIsTrump(s)) {
      score[s] = 20;
      mScoreTrumpLead(score[s]);
      continue;
    }
    score[s] = signal(s) >= best ? 23 : 20;
    mAdjustForSuitLength(s, score[s]);
    mScoreLeadLength(s, score[s]);
    mScoreLeadHonours(s, score[s]);
    mScoreLeadHistory(s, score[s]);
    mScoreLeadAgainstDummy(s, score[s]);
  }
  // 3. The best suit; ties by the previous trick's suit, partner's signal and the holding.
  const int prevLed = mCardAt(m_trick - 1, 0).m_suit;
  const bool prevOurs = mSide((*m_trickLeaders)[m_trick - 1]) == mSide(mGetMe());
  int bestScore = -512;
  int bestSuit = 4;
  for (int s = 0; s < 4; ++s) {
    if (myLen(s) == 0) continue;
    bool replace = score[s] > bestScore;
    if (!replace && score[s] == bestScore) {
      const bool bestIsOurReturn = bestSuit == prevLed && prevOurs;
      if (s == prevLed && prevOurs)
        replace = true;
      else if (!bestIsOurReturn && signal(s) > signal(bestSuit))
        replace = true;
      else if (!bestIsOurReturn && signal(s) == signal(bestSuit) && mine(s) > mine(bestSuit))
        replace = true;
    }
    if (replace) {
      bestScore = score[s];
      bestSuit = s;
    }
  }
  return sSuitCard{bestSuit, mChooseLeadCard(bestSuit, codes)};
}

void CDefenderPlaySituation::mScoreTrumpLead(int& score) const {
  const int T = m_trump;
  const int my = mine(T);
  const int n = myLen(T);
  if (n == 1 && my == KING && (dummy(T) | unseen(T)) == ACE) {
    score = 1;
    return;
  }
  if (dummyLen(T) == 0 && unseenLen(T) == 0) {
    score = 1;
    return;
  }
  // With partner out of trumps, declarer's last trump falls under the ace and the trumps below it
  // rank as top ones from then on.
  const bool lastTrumpFalls = out(mGetPartner(), T) && unseenLen(T) == 1;
  const int tops =
      lastTrumpFalls ? std::max(TopSequenceLength(my), TopSequenceLength(my | unseen(T)) - 1) : TopSequenceLength(my);
  // Top trumps that take every trump left draw declarer's and dummy's and cost partner none where
  // partner has shown out of trumps or declarer's bidding accounts for every trump still out.
  if ((my & ACE) && tops >= std::max(unseenLen(T), dummyLen(T)) &&
      (mPartnerHasNoTrumps(T) || (unseenLen(T) == 1 && !out(m_declarer, T)))) {
    score = 105;
    return;
  }
  // Declarer has no trumps left: dummy's are the only ones that ruff, and while dummy is void in a
  // suit declarer may still hold, the top trump led takes one of them away at no cost.
  if ((my & ACE) && dummyLen(T) > 0 && mDeclarerPossibleLength(T) == 0) {
    for (int x = 0; x < 4; ++x)
      if (x != T && dummyLen(x) == 0 && mDeclarerPossibleLength(x) > 0) {
        score = 30;
        return;
      }
  }
  // Dummy is void in a suit whose top card is ours and waits to ruff our winners there while
  // declarer follows: top trumps enough to take all of dummy's lose nothing when led, and the
  // winners cash after them. (The bare ace, and the ace and king alone, lead at any time.) Dummy
  // must follow to every round: the ace with one round more from a trump to spare takes all of its
  // trumps, and so does a small trump led at dummy's last one once partner has none to lose. So
  // too where dummy is void in partner's long suit, bid with five cards or more and not yet all
  // played: dummy's trumps ruff his winners there and declarer's losers.
  const bool drawsDummysTrumps =
      dummyLen(T) > 0 && (((my & ACE) && (tops >= dummyLen(T) || (n > dummyLen(T) && tops + 1 >= dummyLen(T)))) ||
                          (n > dummyLen(T) && dummyLen(T) == 1 && my < JACK && mPartnerHasNoTrumps(T)));
  const int partner = mGetPartner();
  const auto partnersLongSuit = [&](int x) {
    return m_shownHands != nullptr && (*m_shownHands)[partner].m_Length[x].min >= 5 && shown(partner, x) > 0;
  };
  if (my != ACE && my != 0x1800 && drawsDummysTrumps) {
    for (int x = 0; x < 4; ++x)
      if (x != T && dummyLen(x) == 0 && ((mine(x) & ACE) || partnersLongSuit(x)) && mDeclarerPossibleLength(x) > 0) {
        score = 30;
        return;
      }
  }
  // Dummy's last trump, with partner out of trumps, waits to ruff the second round of a side suit
  // dummy holds one card of while declarer may hold more: a trump led takes it away, and where
  // all this hand's trumps lie below declarer's it costs the defence no trump trick.
  if (dummyLen(T) == 1 && n > 0 && High(my) < Low(unseen(T)) && mPartnerHasNoTrumps(T) &&
      mDeclarerPossibleLength(T) > 0) {
    for (int x = 0; x < 4; ++x)
      if (x != T && dummyLen(x) == 1 && mDeclarerPossibleLength(x) >= 2) {
        score = 30;
        return;
      }
  }
  // Declarer has led a side suit from hand and ruffed it in dummy, which is still void and has
  // trumps for his next loser there: each trump led now takes one of those ruffs away.
  bool ruffingInDummy = false;
  for (int k = 0; k < m_trick; ++k) {
    const int leader = (*m_trickLeaders)[k];
    const int x = mCardAt(k, 0).m_suit;
    if (leader == m_declarer && x != T && mCardOf(k, m_dummy).m_suit == T && dummyLen(x) == 0 &&
        mDeclarerPossibleLength(x) > 0)
      ruffingInDummy = true;
  }
  // Dummy is void in declarer's long suit, shown in the bidding, and has trumps to ruff it with,
  // while this defender's length there leaves declarer losers in it: those losers go in dummy's
  // ruffs unless trumps are led first.
  for (int x = 0; x < 4; ++x)
    if (x != T && dummyLen(x) == 0 && dummyLen(T) > 0 && shown(m_declarer, x) >= 4 && myLen(x) >= 3)
      ruffingInDummy = true;
  // A trump honour that leading may cost its trick is kept back; the top two trumps are not: they
  // take their tricks whenever they are led. Nor is one from three or more in front of declarer,
  // who plays second and finesses nothing through it, while dummy, short of trumps, ruffs his
  // losers: a small trump led stops a ruff. So too the ace from declarer's left: it loses nothing
  // to the cards played after it.
  if (n >= 3 && my >= QUEEN && my < 0x1800 && !((mIsRho() || (my & ACE)) && ruffingInDummy && dummyLen(T) <= 3)) {
    score = 5;
    return;
  }
  const int pt = mPartnerTrumpsPossible();
  // Led from declarer's right, a trump runs up to dummy, which plays last: with the ace and queen
  // over the king that partner may hold, the lead only takes the finesse for declarer.
  if (mIsRho() && Has(dummy(T), ACE | QUEEN) && !(dummy(T) & KING) && !(my & KING) && pt > 0 && !ruffingInDummy) {
    score = 5;
    return;
  }
  if (my == KING && pt > 0 && ((mIsRho() && dummy(T) > ACE) || (mIsLho() && dummy(T) < ACE))) {
    score = 5;
    return;
  }
  // Two trumps with an honour are kept back too, but not the top trump of two where dummy's one
  // trump is the next below it: led, it draws that trump and loses nothing, and dummy has none
  // left to ruff with.
  const bool dropsDummysLastTrump = (my & ACE) && dummyLen(T) == 1 && dummy(T) == KING;
  if (n == 2 && my >= QUEEN && my != 0x1800 && (pt >= 2 || my >= KING) && !dropsDummysLastTrump) {
    score = 5;
    return;
  }
  if (m_trick != 11) {
    if (dummyLen(T) == 0 || mDeclarerPossibleLength(T) == 0) {
      score = 5;
      return;
    }
    if (dummyLen(T) <= 3 && ruffingInDummy) {
      score += 10;
    } else if (dummyLen(T) <= 3) {
      if (my & ACE) {
        score += 2;
      } else {
        for (int x = 0; x < 4; ++x)
          if (x != T && dummyLen(x) <= 1 && mDeclarerPossibleLength(x) > dummyLen(x)) {
            score += 2;
            break;
          }
      }
    }
  }
  if (my == ACE || my == 0x1800) score = 112;
}

void CDefenderPlaySituation::mScoreLeadLength(const int& s, int& score) const {
  const int n = myLen(s);
  if (m_suitLed[s]) {
    if (!mNotrump()) return;
    int w = n - unseenLen(s) + (out(mGetPartner(), s) ? 0 : 1);
    w = std::min(w, n - dummyLen(s));
    if (w >= 2)
      score += 3;
    else if (w == 1)
      score += 1;
  } else if (n >= 4) {
    score += 1;
    if (n >= 5 && m_level < 6 && mNotrump() && (m_myRelative.mHCP() >= 7 || mine(s) >= 0xC00)) score += 1;
  } else if (n == 1 && !mNotrump() && myTrumpLen() >= 2 && ((myTrumps() & ACE) || myTrumpLen() >= 3)) {
    score += 2;
  }
}

void CDefenderPlaySituation::mScoreLeadHonours(const int& s, int& score) const {
  int h = mine(s) & 0x1E00;
  // At notrump dummy's bare king falls under the ace: the queen is then the suit's top card, and
  // the ace and queen lead as the ace and king would.
  if (mNotrump() && dummy(s) == KING && Has(h, ACE | QUEEN)) h |= KING;
  const bool led = m_suitLed[s];
  const int pl = shown(mGetPartner(), s);
  const bool suitContract = !mNotrump();
  const int n = myLen(s);
  if (h >= 0x1800) {
    if (mNotrump() && m_defenderExcess >= -1) score += 20;
    // At notrump the top cards of a suit declarer showed in the bidding, while he may hold more of
    // it than they take, are stoppers that win their tricks whenever he plays it: the suit having
    // been led is no reason to cash them, which only sets up his length.
    const bool declarersLongSuit =
        mNotrump() && shown(m_declarer, s) >= 3 && mDeclarerPossibleLength(s) > TopSequenceLength(mine(s));
    if (suitContract || (led && !declarersLongSuit) || h >= 0x1A00) score += 10;
  } else if (h == 0x1400) {
    if (mine(s) & (TEN | NINE))
      score += 1;
    else if (unseenLen(s) <= 2)
      score += 1;
    if (pl >= 3) {
      score += 2;
      return;
    }
    // Partner's come-on under this hand's lead of the suit says he holds the card that splits the
    // tenace, or is short: the tenace has nothing left to wait for, and the top card goes on.
    if (m_aLeadSignal[mGetPartner()][s] == SIG_PLAY_PENDING && signal(s) == SIG_ENCOURAGING) return;
    if (suitContract && !led) score -= 4;
    if (m_level >= 6) {
      score -= 1;
    } else {
      if (!led) score -= 1;
      score -= 2;
    }
  } else if (h >= 0x1000) {
    if ((h & QUEEN) && suitContract && !led) score -= 4;
    if (m_level >= 6)
      score += 1;
    else if (pl < 3 && !led)
      score -= 1;
  } else if (h == 0xE00) {
    score += 2;
  } else if (h == 0xC00) {
    if (suitContract) score += 1;
  } else if (h == 0xA00) {
    // The king and jack alone lead into declarer's queen in a suit contract; with the ten beside
    // them the jack leads from an interior sequence and gives away little, but not up to dummy's
    // ace, which takes it and leaves the king under declarer's queen.
    const bool interiorSequence = (mine(s) & TEN) && !(mIsLho() && (dummy(s) & ACE));
    if (suitContract && !led && !interiorSequence) score -= 2;
    if (pl < 3) score -= 1;
  } else if (h == 0x800) {
    if (n < 4 && pl < 3) score -= 1;
  } else if (h == 0x600) {
    if (mine(s) & TEN) score += 1;
  }
}

bool CDefenderPlaySituation::mPartnerDiscardedLowest(int s) const {
  // Only where the pair's discards are attitude with a high card encouraging: upside down the
  // lowest card asks for the suit, and count, odd-even or suit-preference discards say other things.
  if (mIsTrump(s) || mGetPairProfile(PartnershipOf(mGetMe())).m_signalParameters.m_primaryDiscard != 1) return false;
  const int partner = mGetPartner();
  // The cards partner cannot hold: this hand's and dummy's as dealt, and the cards played before his.
  int gone = (m_myDealtHand->m_holdings[s] | m_otherDealtHand->m_holdings[s]) & FULL_SUIT;
  for (int k = 0; k < m_trick; ++k) {
    const int led = mCardAt(k, 0).m_suit;
    for (int p = 0; p < 4; ++p) {
      const sCard& c = mCardAt(k, p);
      if (c.m_suit != s) continue;
      if (mSeatOf(k, p) == partner && led != s && ((c.m_mask - 1) & ~gone) == 0) return true;
      gone |= c.m_mask;
    }
  }
  return false;
}

bool CDefenderPlaySituation::mPartnerDiscardEncourages(int s) const {
  // Only where the pair's discards are attitude with a high card encouraging, and only his first
  // discard of the suit while he has not played it since: the signal's own record keeps it.
  if (mIsTrump(s) || mGetPairProfile(PartnershipOf(mGetMe())).m_signalParameters.m_primaryDiscard != 1) return false;
  const int partner = mGetPartner();
  if (m_aDiscardSignal[partner][s] != SIG_PLAY_PENDING) return false;
  const int card = m_aSignalCard[partner][s];
  // The spots he may still hold: more of them below his card than above it.
  const int spots = 0x1FF & ~(m_played[s] | m_myHand->m_holdings[s] | m_otherHand->m_holdings[s]);
  return 2 * CUt::mCardsHeld(spots & (card - 1)) > CUt::mCardsHeld(spots);
}

void CDefenderPlaySituation::mScoreLeadHistory(const int& s, int& score) const {
  const int t = m_trick;
  const int declarerSide = mSide(m_declarer);
  const int partner = mGetPartner();
  // 1. Declarer's side led the suit to the previous trick and can ruff it.
  if (mSide((*m_trickLeaders)[t - 1]) == declarerSide && mCardAt(t - 1, 0).m_suit == s && unseenLen(s) <= dummyLen(s))
    score -= 2;
  // Declarer and partner both out of the suit, with declarer's bidding leaving partner one trump
  // at most and dummy's card above this hand's: declarer throws a loser on it and lets dummy win,
  // unless partner holds that trump. The ace and king of another suit, where dummy follows to both
  // rounds and declarer has not shown out, are cashed first: the ruff, if partner has the trump,
  // is still there after them, and the loser declarer would have thrown is gone.
  bool cashBeforeTheRuff = false;
  if (unseenLen(s) == 0 && mPartnerTrumpsPossible() <= 1 && High(dummy(s)) > High(mine(s)))
    for (int x = 0; x < 4; ++x)
      if (x != s && !mIsTrump(x) && Has(mine(x), ACE | KING) && dummyLen(x) >= 2 && !out(m_declarer, x))
        cashBeforeTheRuff = true;
  if (mPartnerCanRuff(s) && !cashBeforeTheRuff) {
    score = 112;
    return;
  }
  // 3. Partner's card at trick one, for the opening leader returning his suit.
  bool waitsForPartner = false;
  bool lengthOutOfReach = false;
  if (mIsLho() && s == m_openingLeadSuit && !out(partner, s)) {
    const int lead = mCardAt(0, 0).m_mask, dum = mCardAt(0, 1).m_mask;
    const int pc = mCardAt(0, 2).m_mask, dc = mCardAt(0, 3).m_mask;
    bool ledAgain = false;
    for (int k = 1; k < t; ++k)
      if (mCardAt(k, 0).m_suit == s) ledAgain = true;
    if (pc < (lead | dum) && (lead >= JACK || dum >= KING) && !ledAgain) {
      int low = (pc - 1) & ~(m_myDealtHand->m_holdings[s] | m_otherDealtHand->m_holdings[s]);
      if (!out(m_declarer, s)) low &= ~dc;
      const int n = CUt::mCardsHeld(low & FULL_SUIT);
      if (n == 0)
        score -= 1;
      else if (n == 1)
        score += dc > pc ? 1 : 0;
      else
        score += 10;
    } else if (pc > (lead | dum) && mCardAt(0, 2).m_suit == s && mCardAt(0, 3).m_suit == s && dc > pc && !ledAgain &&
               m_shownHands != nullptr && (*m_shownHands)[partner].m_Length[s].min >= 3 &&
               (*m_shownHands)[mGetMe()].m_Length[s].min < 3) {
      // The suit is partner's by the bidding, not this defender's, and partner's card played third
      // hand high lost to declarer's higher one: going on with it sets up partner's length, as his
      // own lead of it would. At notrump that length is the defence's tricks, worth more than a
      // lead from four small cards of this hand's own.
      score += mNotrump() ? 5 : 3;
    }
    // At notrump partner's card at trick one tells which cards still out are declarer's. Under
    // dummy's card that stood above the lead, partner holds nothing above it: the cards out above
    // dummy's are declarer's. Gone up over dummy's and lost to declarer's, partner, third hand high,
    // holds nothing above it but the cards touching it: the cards out above the first gap are. Where
    // the best of them parts this hand's top card from the rest, declarer, playing last, takes a
    // trick with it on any lead of the suit from here; the suit waits for partner to lead it
    // through him. Not where that card is the last one out: bare, it falls under this hand's top.
    const int declarers = mDeclarersCardsShownAtTrickOne(s);
    if (declarers != 0) {
      const int mineReal = m_myHand->m_holdings[s];
      waitsForPartner = High(mineReal) > High(declarers) && High(declarers) > Nth(2, mineReal) && unseenLen(s) >= 2;
      if (waitsForPartner) score -= 3;
      // Where two of them or more top this hand's best card, its long cards come in only after
      // two more rounds lost to declarer; with no ace or king outside to come back with, this hand
      // never reaches them. Going on sets up nothing for the defence and only helps declarer
      // set up his own cards there.
      lengthOutOfReach = !mAceOrKingElsewhere(s) && CUt::mCardsHeld(declarers & CUt::mCardsAbove(High(mineReal))) >= 2;
      if (lengthOutOfReach) score -= 3;
    }
  }
  // At notrump partner's opening lead of a high spot card in the suit this hand bid, one with three
  // cards or more out below it, is top of a doubleton or of nothing (from three to an honour he
  // leads the lowest, and declarer seldom holds all three cards below it): it denies every card
  // above it, and the cards out above it are declarer's. With two below, the lowest of J 8 6 or of
  // A Q 9 7 leaves them both with declarer often enough: the suit is still there to set up.
  // Where two of them top this hand's second card, declarer wins them whenever the suit is led
  // from here, and his length outlasts the rest: the suit is no trick to cash or set up, and
  // waits for partner to lead it through him.
  bool stoppersBehindTheLead = false;
  if (mNotrump() && mIsRho() && s == m_openingLeadSuit && (*m_trickLeaders)[0] == partner && m_shownHands != nullptr &&
      (*m_shownHands)[mGetMe()].m_Length[s].min >= 5) {
    const int lead = mCardAt(0, 0).m_mask;
    const int cardsOut = mCardsOut(s);
    if (myLen(s) >= 2 && lead < TEN && CUt::mCardsHeld(cardsOut & CUt::mCardsBelow(lead)) >= 3) {
      const int declarers = cardsOut & CUt::mCardsAbove(lead);
      stoppersBehindTheLead = CUt::mCardsHeld(declarers & CUt::mCardsAbove(Nth(2, m_myHand->m_holdings[s]))) >= 2;
      if (stoppersBehindTheLead) score -= 10;
    }
  }
  // 4. Declarer's discards at notrump. A defender's lead of a suit he still holds ends the walk,
  // but not a lead of this suit itself: his ace cashed in the suit declarer threw away takes
  // nothing from what the discards said. Nor is a discard from a suit his bidding showed four
  // cards or more in a suit let go for a defender with three cards or fewer there: it came from
  // the length he bid, and leading into it from a short holding only gives him its tricks and a
  // way to his hand. (A long holding is the defender's own suit to set up, and the discard says
  // declarer's length there is going.)
  const bool bidLong =
      m_shownHands != nullptr && (*m_shownHands)[m_declarer].m_Length[s].min >= 4 && myLen(s) <= 3;
  bool declarerDiscarded = false;
  if (mNotrump()) {
    bool shownOut = false;
    for (int x = 0; x < 4; ++x) shownOut = shownOut || out(m_declarer, x);
    if (shownOut) {
      bool stopped = false;
      for (int k = 0; k < t && !stopped; ++k) {
        const int leader = (*m_trickLeaders)[k];
        const int led = mCardAt(k, 0).m_suit;
        if (mSide(leader) != declarerSide && myLen(led) > 0 && led != s) {
          stopped = true;
          break;
        }
        const sCard& dc = mCardOf(k, m_declarer);
        if (dc.m_suit != led && dc.m_suit == s && !bidLong) declarerDiscarded = true;
      }
      if (!stopped && declarerDiscarded) score += 3;
    }
  }
  // 5. Partner's leads of the suit.
  int leads = 0, state = 0;
  for (int k = 0; k < t; ++k) {
    if ((*m_trickLeaders)[k] != partner || mCardAt(k, 0).m_suit != s) continue;
    ++leads;
    const int c = mCardAt(k, 0).m_mask;
    if (state == 0)
      state = c == ACE ? 1 : 3;
    else if (state == 1)
      state = c < KING ? 2 : 3;
    else
      state = 3;
  }
  // Partner's leads speak for the suit, but not once he has shown out of it and every card still
  // out ranks above this hand's: those are declarer's, and leading it again only hands him his
  // tricks.
  // So too at notrump where dummy holds a card above every card still out for each of them, and
  // as many cards as this defender: no card of partner's wins a round, this hand's length never
  // outlasts dummy's, and going on, up to dummy playing last or through it, gives it cheap tricks.
  // Led through dummy, the suit is this hand's own: only where dummy's top card is above this
  // hand's too, which otherwise is a sure trick to cash.
  const bool deadUnderDummy = mNotrump() && s == m_openingLeadSuit && unseenLen(s) > 0 &&
                              CUt::mCardsHeld(dummy(s) & CUt::mCardsAbove(High(unseen(s)))) >= unseenLen(s) &&
                              myLen(s) <= dummyLen(s) && TopSequenceLength(mine(s)) < dummyLen(s) &&
                              (mIsRho() || High(dummy(s)) > High(mine(s)));
  const bool deadForUs = (out(partner, s) && unseenLen(s) > 0 && Low(unseen(s)) > mine(s)) || deadUnderDummy ||
                         mPartnersShortLeadIsSpent(s);
  // Nor at notrump, where partner switched to the suit, when its top card out is above this
  // hand's best and no ace or king outside brings this hand back: the length his switch sets up
  // is never reached, and partner's own suit, bid and held here, is the one to lead to him. (His
  // return of the opening lead may come from length of his own, and speaks for it.)
  bool partnersLongSuitHeld = false;
  for (int x = 0; x < 4; ++x)
    if (x != s && shown(partner, x) >= 4 && myLen(x) > 0) partnersLongSuitHeld = true;
  const bool noWayBack = mNotrump() && s != m_openingLeadSuit && partnersLongSuitHeld && shown(partner, s) < 3 &&
                         !mAceOrKingElsewhere(s) && unseenLen(s) > 0 && High(unseen(s)) > High(mine(s));
  if (leads >= 1 && !deadForUs && !noWayBack) score += 3;
  if (deadUnderDummy) score -= 2;
  // Partner's low card under this defender's lead of the suit discouraged it: he holds none of the
  // cards that would make going on pay. With dummy holding one of the suit's top three cards left,
  // above this defender's best, the next round only runs up to or through dummy's honours and sets
  // them up for declarer.
  const bool discouraged = m_aLeadSignal[partner][s] == SIG_PLAY_PENDING && signal(s) == SIG_NONE &&
                           !(mine(s) != 0 && unseen(s) < Low(mine(s)));
  if (discouraged && High(dummy(s)) > std::max(High(mine(s)), int{JACK})) score -= 3;
  // Partner's discard of the lowest card of the suit still out to him says he wants it left alone:
  // he keeps the suit he wants led, and throws the bottom card of one he does not. A holding headed
  // by one of the suit's top two cards left needs nothing of his.
  if (High(mine(s)) < KING && mPartnerDiscardedLowest(s)) score -= 2;
  // His first discard, a high card of the suit with most of the spots he may still hold below it,
  // asks for it: in a suit contract he holds the honours there that make leading it through
  // declarer pay, where this defender's own choice is only a guess.
  if (!mNotrump() && mPartnerDiscardEncourages(s)) score += 3;
  // Partner cashed the ace and led a low card of the suit to this defender's winner, or led the
  // ace and switched at once to a suit this defender won with one card of the suit still out of
  // sight (the ace was a singleton): in a suit contract, with trumps left for him, he is short and
  // wants it back for a ruff.
  const bool partnerMayRuff = !mNotrump() && !mPartnerHasNoTrumps(s) && !out(m_declarer, s) &&
                              (dummyLen(s) > 0 || dummyTrumpLen() == 0);
  const bool aceThenLow = state == 2 && (*m_trickLeaders)[t - 1] == partner && mCardAt(t - 1, 0).m_suit == s;
  const bool aceThenSwitch = state == 1 && leads == 1 && t >= 2 && unseenLen(s) == 1 &&
                             (*m_trickLeaders)[t - 2] == partner && mCardAt(t - 2, 0).m_suit == s &&
                             (*m_trickLeaders)[t - 1] == partner && mCardAt(t - 1, 0).m_suit != s;
  // Partner switched at the previous trick to a spot card of a suit that this defender won, and
  // declarer's bidding, with this hand's cards and dummy's, leaves him one more card of it at
  // most: a short suit led for a ruff, given back to him. So too, whatever the bidding, where two
  // cards of it at most are still out and both rank above his card: from a doubleton with one of
  // them he would have led the higher, and no one switches from three to an honour into the
  // length of this hand and dummy.
  const int cardsOut = mCardsOut(s);
  const bool shortSwitch =
      leads == 1 && t >= 2 && (*m_trickLeaders)[t - 1] == partner && mCardAt(t - 1, 0).m_suit == s &&
      mCardAt(t - 1, 0).m_mask < JACK && (*m_trickLeaders)[t - 2] == partner && mCardAt(t - 2, 0).m_suit != s &&
      ((shown(m_declarer, s) >= 2 && unseenLen(s) <= shown(m_declarer, s) + 1) ||
       (cardsOut != 0 && CUt::mCardsHeld(cardsOut) <= 2 && Low(cardsOut) > mCardAt(t - 1, 0).m_mask));
  if (partnerMayRuff && (aceThenLow || aceThenSwitch || shortSwitch)) {
    score = 96;
    return;
  }
  if (state == 2 && !(mine(s) & ACE)) score -= 3;
  // The opening leader goes on with his suit while declarer has won nothing; not once partner,
  // on lead, has chosen another suit in its place.
  bool partnerSwitched = false;
  for (int k = 1; k < t; ++k)
    if ((*m_trickLeaders)[k] == partner && mCardAt(k, 0).m_suit != m_openingLeadSuit) partnerSwitched = true;
  // At notrump partner's low opening lead, read as fourth best, leaves declarer so many cards
  // above it; once declarer has played more than that, partner led from three cards or fewer:
  // his suit is no long one to set up, and going on with it only sets up dummy's and declarer's.
  const bool partnersShortLead = mNotrump() && mIsRho() && s == m_openingLeadSuit && mCardAt(0, 0).m_mask <= 0x20 &&
                                 !mGetPairProfile(PartnershipOf(partner)).mThirdFifthLeadsAreOnVsNT() &&
                                 mDeclarersCardsAboveOpeningLead() < 0;
  // The opening leader's lead of the suit declarer bid four cards or more in came from a sequence
  // or from partner's hoped-for length. Once it is down to three cards or fewer with no two touching
  // cards at its top, and the suit's top card out is above his best, his length never outlasts
  // declarer's: going on, while declarer has won nothing, only sets up declarer's long cards for him.
  const bool intoDeclarersBidSuit = mNotrump() && mIsLho() && s == m_openingLeadSuit && m_shownHands != nullptr &&
                                    (*m_shownHands)[m_declarer].m_Length[s].min >= 4 && shown(partner, s) < 3 &&
                                    myLen(s) <= 3 && !(mine(s) & ACE) && TopSequenceLength(mine(s)) < 2 &&
                                    High(unseen(s)) > High(mine(s));
  if (mNotrump() && m_level >= 2 && s == m_openingLeadSuit && m_declarerTricks == 0 && !partnerSwitched &&
      !partnersShortLead && !deadUnderDummy && !waitsForPartner && !lengthOutOfReach && !intoDeclarersBidSuit) {
    score = 96;
    return;
  }
  for (int k = 1; k < t; ++k)
    if (mSide((*m_trickLeaders)[k]) == declarerSide && mCardAt(k, 0).m_suit == s && !declarerDiscarded) score -= 2;
  // At notrump the long suit declarer showed in the bidding is the one he sets up for his tricks:
  // a lead of it from four cards or fewer, broken and with no ace, does his work for him. Not where
  // partner has length there too, nor from the top of a sequence: two touching honours, or three
  // touching cards, lead through him safely.
  const int top = TopSequenceLength(mine(s));
  if (mNotrump() && shown(m_declarer, s) >= 4 && shown(partner, s) < 3 && myLen(s) <= 4 && !(mine(s) & ACE) &&
      top < 3 && !(top == 2 && High(mine(s)) >= JACK))
    score -= 2;
  // The opening leader's own suit to return, with no ace or king beside it to come back with,
  // sets up tricks he never reaches: where partner has bid a long suit of his own, that one
  // takes its place.
  bool giveWay = m_returnSuit < 4 && mIsLho() && m_returnSuit == m_openingLeadSuit;
  bool partnersSuitHeld = false;
  for (int x = 0; x < 4; ++x) {
    if (x == m_returnSuit) continue;
    if (mine(x) >= KING) giveWay = false;
    if (!mIsTrump(x) && shown(partner, x) >= 5 && myLen(x) > 0) partnersSuitHeld = true;
  }
  giveWay = giveWay && partnersSuitHeld;
  if (giveWay && s != m_returnSuit && !mIsTrump(s) && shown(partner, s) >= 5) {
    score = 96;
    return;
  }
  // Nor is partner's suit led back once he, on lead after it, switched from it: he wants it left
  // alone.
  // Won with this defender's ace under partner's low opening lead, the suit goes back to him as
  // after a king or queen won it: the ace gone, it is still his long suit to set up.
  const bool wonWithAce = mNotrump() && mIsRho() && s == m_openingLeadSuit && (*m_trickLeaders)[1] == mGetMe() &&
                          mCardOf(0, mGetMe()).m_suit == s && mCardOf(0, mGetMe()).m_mask == ACE &&
                          mCardAt(0, 0).m_mask <= 0x20;
  // Not where the first trick went to declarer's side and dummy holds no card above the best one
  // out: what stops the suit is declarer's. Led again by partner it runs into those cards, and his
  // switch asks for nothing; led from this side of declarer it comes through them.
  const bool declarerStopsIt = mSide((*m_trickLeaders)[1]) == declarerSide && High(dummy(s)) < High(unseen(s));
  if (mNotrump() && partnerSwitched && s == m_openingLeadSuit && !mIsLho() && !declarerStopsIt) {
    score -= 3;
  } else if ((s == m_returnSuit || wonWithAce) && !partnersShortLead && !deadUnderDummy && !giveWay &&
             !waitsForPartner && !lengthOutOfReach && !stoppersBehindTheLead) {
    score = 96;
    return;
  }
  // At notrump partner, winning the first trick, switched at once from the opening leader's suit
  // rather than return it, and has not led it since: he has no more of it, or wants his own suit
  // set up first. Going on with it later, before partner's, only leads into declarer's cards left
  // in it.
  if (mNotrump() && mIsLho() && s == m_openingLeadSuit && t >= 2 && (*m_trickLeaders)[1] == partner &&
      mCardAt(1, 0).m_suit != s && myLen(mCardAt(1, 0).m_suit) > 0) {
    if (mTimesLed(s, partner) == 0) score -= 3;
  }
  if (m_defenderExcess >= 0 && signal(s) > SIG_NONE) {
    score = 88;
    return;
  }
  // A sure trick is cashed when it sets the contract now, and in a suit contract also while the
  // defence needs only two more tricks or the defender's own top tricks (in the suits dummy cannot
  // ruff) make up what it needs. With more to come from elsewhere an early ace only sets up
  // declarer's kings. At notrump, where no ruff can take it away, one in a suit of four or fewer
  // waits while the defence still needs tricks: it is an entry, and leading it sets up declarer's
  // honours.
  int topTricks = 0;
  for (int x = 0; x < 4; ++x)
    if (!mIsTrump(x) && (mine(x) & ACE) && (dummyLen(x) > 0 || dummyTrumpLen() == 0))
      topTricks += TopSequenceLength(mine(x));
  // In a suit contract dummy's side suit with more cards above every other card of it than
  // declarer can hold there gives him discards once trumps are drawn: a top card in a suit he may
  // still hold goes on them unless it is cashed first, however many tricks the defence needs.
  bool discardsOnDummy = false;
  if (!mNotrump() && mDeclarerPossibleLength(s) > 0 && (dummyLen(s) > 0 || dummyTrumpLen() == 0)) {
    for (int x = 0; x < 4; ++x) {
      if (x == s || mIsTrump(x) || dummyLen(x) == 0) continue;
      const int others = mine(x) | unseen(x);
      const int winners = others == 0 ? dummyLen(x) : CountAbove(dummy(x), High(others));
      if (winners > mDeclarerPossibleLength(x)) discardsOnDummy = true;
    }
  }
  // At notrump a sure trick does not wait either where it is no entry to anything: the defender
  // has led the suit himself, holds no top card in another suit to come back with, and every card
  // of it still out of sight falls under his top cards, so cashing them sets up nothing of
  // declarer's; nor is dummy's the card next below them, which they would make good. Given up with
  // the lead, they are only left for declarer's long suit to squeeze out of him.
  const bool ledItBefore = mTimesLed(s, mGetMe()) > 0;
  const bool lastWinnersNoEntry = mNotrump() && ledItBefore && !mTopCardElsewhere(s) && (mine(s) & ACE) &&
                                  unseenLen(s) <= TopSequenceLength(mine(s)) &&
                                  !(dummy(s) & (ACE >> TopSequenceLength(mine(s))));
  const bool cashNow = m_defenderExcess >= 0 ||
                       (!mNotrump() && (m_defenderExcess >= -1 || topTricks >= 1 - m_defenderExcess)) ||
                       discardsOnDummy || (mNotrump() && myLen(s) >= 5 && !waitsForPartner && !stoppersBehindTheLead) ||
                       lastWinnersNoEntry;
  // The ace behind dummy's king guarded by small cards takes the king whenever dummy plays it:
  // while the defence needs more than this trick, cashing it only sets the king up. (Beside the
  // queen the king makes one trick of the two either way.)
  const bool overDummysKing = mIsRho() && (mine(s) & ACE) && (dummy(s) & (KING | QUEEN)) == KING && dummyLen(s) >= 2;
  // Declarer, void with trumps left, ruffs the suit while the defence holds no trump: that is no
  // trick to cash, and a top card led into the ruff only sets up dummy's cards of the suit.
  const bool ruffedUnopposed = !mNotrump() && mDeclarerPossibleLength(s) == 0 &&
                               mDeclarerPossibleLength(m_trump) > 0 && myTrumpLen() == 0 && mPartnerHasNoTrumps(s);
  if (((mine(s) & ACE) || (out(m_declarer, s) && !(dummy(s) & ACE))) && cashNow &&
      !(overDummysKing && m_defenderExcess < 0) && !ruffedUnopposed) {
    // A longer suit at notrump, while the defence still needs tricks, is the defender's own suit to
    // set up, no sure trick: it ranks below partner's opening-lead suit to return, by more than
    // dummy's holding can add to its score, while the rule of eleven leaves that lead one from
    // length.
    const bool waitsForPartnersSuit = mNotrump() && m_defenderExcess < 0 && !out(m_declarer, s) && mIsRho() &&
                                      s != m_openingLeadSuit && mDeclarersCardsAboveOpeningLead() >= 0;
    if (waitsForPartnersSuit)
      score = 93;
    else if (lastWinnersNoEntry && m_defenderExcess < 0)
      // Cashed before partner's suit goes back: with no way in, they would not be cashed after.
      score = 100;
    else
      score = (m_trumpsOut > 0 && mDeclarerPossibleLength(m_trump) > 0 && mDeclarerPossibleLength(s) == 0) ? 80 : 96;
  }
}

void CDefenderPlaySituation::mScoreLeadAgainstDummy(const int& s, int& score) const {
  const int t = m_trick;
  const bool suitContract = !mNotrump();
  const int partner = mGetPartner();
  if (t == 11 && (dummy(s) & ACE) && mNotrump()) {
    score = 5;
    return;
  }
  if ((dummy(s) & ACE) && m_bDummyAllWinners && (mNotrump() || myTrumpLen() == 0)) {
    score = 1;
    return;
  }
  if (mDeclarerPossibleLength(s) == 0 && (mine(s) & QUEEN) && Has(dummy(s), KING | JACK) && !mPartnerCanRuff(s) &&
      suitContract && unseenTrumpLen() > 0) {
    score = 5;
    return;
  }
  // 4. Long dummy suits that will give declarer discards.
  if (suitContract && !out(m_declarer, s) && !mIsTrump(s) && (dummyLen(s) > 0 || dummyTrumpLen() == 0)) {
    int kind = 0;
    bool self = false;
    const auto longDummy = [&](int x) { return dummyLen(x) > myLen(x) && dummyLen(x) > (unseenLen(x) + 1) / 2; };
    for (int x = 0; x < 4; ++x)
      if (!mIsTrump(x) && (dummy(x) & ACE) && longDummy(x)) {
        kind = 2;
        if (x == s) self = true;
      }
    for (int x = 0; x < 4; ++x)
      if (!mIsTrump(x) && !out(m_declarer, x) && !(mine(x) & ACE) && longDummy(x)) {
        kind = 1;
        if (x == s) self = true;
      }
    // Dummy's own long suit under its ace: a lead of it only helps declarer set it up.
    if (self && (dummy(s) & ACE) && longDummy(s)) score -= 2;
    if (!self) {
      if (kind == 1 && (mine(s) & ACE))
        score += 2;
      else if (kind == 1 && !(dummy(s) & ACE) && !out(partner, s))
        score += 1;
      else if (kind == 2 && (mine(s) & ACE))
        score += 3;
      else if (kind == 2 && !(dummy(s) & ACE) && !out(partner, s))
        score += 2;
    }
  }
  // At notrump partner's winners are cashed while this hand still holds the card that reaches
  // them: given up with the lead, they wait for an entry of his own. This hand's own winners go
  // first, as they would not come back once he is on lead.
  if (mLeadsToPartnersWinners(s)) {
    score = 110;
    return;
  }
  if (mDummyHasShortTopSequence(s)) {
    score += 1;
    if (dummy(s) > mine(s)) {
      score -= 1;
      // At notrump, with declarer void and every other card of the suit the defenders', dummy's
      // top cards are its tricks on any lead: leading the suit drives them out and sets up the
      // rest of the longer defender's cards, where declarer's discard on them costs the defence
      // nothing. One trick to set up is not worth the entry the lead gives dummy.
      const bool setsUpTheRest = mNotrump() && std::max(myLen(s), unseenLen(s)) >= dummyLen(s) + 2;
      if (mDeclarerPossibleLength(s) == 0 && (dummy(s) & ACE) && !mPartnerCanRuff(s) && !setsUpTheRest) score = 5;
      return;
    }
  }
  // At notrump a suit whose cards all take their tricks, and outlast dummy's and declarer's, is
  // cashed: top cards in a row, or ones that dummy's short honours and declarer's cards fall under.
  const int theirLength = std::max(dummyLen(s), mDeclarerPossibleLength(s));
  if (mNotrump() && (mine(s) & ACE) &&
      (TopSequenceLength(mine(s)) >= theirLength ||
       (myLen(s) >= theirLength && RunsFromTheTop(mine(s), dummy(s), unseen(s))))) {
    score = 120;
    return;
  }
  // 7. Ruff and discard: dummy, void, ruffs or, without trumps, throws a loser while declarer,
  // void too, ruffs with a trump to spare (his last one is worth forcing out). Partner's high-low
  // may be a doubleton to ruff the third round, not where his bidding showed more cards, nor
  // where declarer, last to play, followed low under the defence's winning card of the suit while
  // every card still out ranks above it: he would have won with one, so they are partner's, and
  // partner still holds the suit. With declarer out of trumps, dummy's ruff as the last hand to
  // play is a trick no defender can stop, while declarer throws a loser or follows with one.
  // Forcing dummy to ruff shortens the long trump hand only where dummy holds more trumps than
  // declarer's bidding showed: with as many as his, dummy's ruff is one trick more for him.
  const bool declarerRuffs =
      suitContract && (out(m_declarer, s) || unseenLen(s) == 0) && mDeclarerPossibleLength(m_trump) >= 2;
  const bool dummyRuffsLast = mIsRho() && dummyTrumpLen() > 0 && mDeclarerPossibleLength(m_trump) == 0;
  if (suitContract && dummyLen(s) == 0 && (dummyTrumpLen() > 0 || declarerRuffs) &&
      (mDeclarerPossibleLength(m_trump) > 0 || dummyRuffsLast) && (!mPartnerCanRuff(s) || t + 1 > 7)) {
    const bool dangerous =
        dummyRuffsLast || myTrumpLen() < dummyTrumpLen() || unseenLen(s) < 3 || out(m_declarer, s) ||
        (dummyTrumpLen() < unseenTrumpLen() && (dummyTrumpLen() <= shown(m_declarer, m_trump) || out(partner, m_trump)));
    if (dangerous) {
      bool restIsPartners = false;
      for (int k = 0; k < t; ++k) {
        const int winner = (*m_trickLeaders)[k + 1];
        const sCard& won = mCardOf(k, winner);
        if (mCardAt(k, 0).m_suit != s || won.m_suit != s || mSide(winner) == mSide(m_declarer)) continue;
        if (mPositionOf(k, m_declarer) == 3 && mCardOf(k, m_declarer).m_suit == s && Low(mCardsOut(s)) > won.m_mask)
          restIsPartners = true;
      }
      if (signal(s) == SIG_HIGH_LOW && mIsLho() && t + 1 == 3 && !mPartnerHasNoTrumps(s) && shown(partner, s) == 0 &&
          !restIsPartners) {
        score += 1;
      } else {
        score = 5;
        return;
      }
    }
  }
  // 8. Cash out a short suit; not one that dummy, void and holding trumps, or declarer, void
  // while he may still hold trumps, would ruff. Declarer is void once he has shown out, and also
  // where partner's bidding accounts for every card of the suit still out. (Where the count
  // alone leaves declarer void and only dummy holds the rest of the suit, the top card is still
  // led: a safe way out, which declarer must ruff or lose the trick to.)
  const bool declarerVoid = out(m_declarer, s) || (mDeclarerPossibleLength(s) == 0 && unseenLen(s) > 0);
  if ((dummyLen(s) <= 1 || mDeclarerPossibleLength(s) <= 1) && (mine(s) & ACE) && suitContract &&
      shown(m_declarer, s) <= 1 && (dummyLen(s) > 0 || dummyTrumpLen() == 0) &&
      !(declarerVoid && mDeclarerPossibleLength(m_trump) > 0)) {
    if ((dummy(s) < 0xC00 && mIsLho()) || (dummy(s) < KING && mIsRho()) ||
        (!dummyTopOutside(s) && dummyTrumpLen() == 0) || dummyLen(s) <= 1) {
      score = 104 - unseenLen(s);
      return;
    }
  }
  // 9. Dummy's winner gives declarer a discard. Not at notrump where declarer has shown out and
  // partner, behind dummy, holds more of the suit than dummy: led through dummy, the ace takes only
  // the trick it always had, and partner's length comes good once it is gone.
  const bool throughToPartnersLength = mNotrump() && mIsLho() && out(m_declarer, s) && unseenLen(s) > dummyLen(s);
  const bool noRuffForPartner = !mPartnerCanRuff(s) || t + 1 >= 8;
  if (mDeclarerPossibleLength(s) == 0 && (dummy(s) & ACE) && noRuffForPartner && !throughToPartnersLength) {
    if (mNotrump() || (dummyTrumpLen() > 0 && mDeclarerPossibleLength(m_trump) > 0) ||
        unseenLen(m_trump) <= shown(m_declarer, m_trump) || out(partner, m_trump))
      score = 15;
  }
  // Likewise this hand's ace over dummy's king, with declarer void and holding trumps: ruffed, the
  // ace makes the king good for a discard, and a small card led lets the king win with the same
  // discard, however few tricks the defence still needs. Left alone, the ace takes the king
  // whenever dummy plays it, under the ruff or not, and the king wins nothing.
  if (mAceRuffedUnderDummysKing(s) && noRuffForPartner) score = 15;
  if (dummy(s) >= 0x1400 && dummyLen(s) >= 4 && score <= 80 && mNotrump()) {
    score = 5;
    return;
  }
  // 11. Through or up to dummy's honours.
  const int h = dummy(s) & 0x1E00;
  const int m = mine(s);
  if (h >= 0x1C00) {
    // Dummy's top three cards take their tricks on any lead: a lead into them waits behind the
    // other suits, but in a suit contract it sets up nothing and comes before a trump honour
    // that leading may cost, or a suit that dummy ruffs.
    if (!mPartnerCanRuff(s)) score = suitContract ? 6 : 5;
  } else if (h < QUEEN) {
    // Led from declarer's left, a card that dummy cannot beat still runs into declarer, who plays
    // last. Not the top card of a suit led before, with dummy void and this hand longer than every
    // card still out, and a way back in: that card goes first and wins whoever holds the rest.
    const bool topCardOverAVoid = dummyLen(s) == 0 && (m & ACE) && m_suitLed[s] && myLen(s) > unseenLen(s) &&
                                  mTopCardElsewhere(s);
    if (mIsRho())
      score += 1;
    else if (!topCardOverAVoid)
      score -= 1;
  } else if (h < KING) {
    if (mIsRho()) score -= 1;
  } else if (h == 0x1800) {
    if (mIsRho()) score -= 1;
  } else if (h == 0xE00 || h == ACE) {
  } else if (mIsRho()) {
    score -= (m >= KING || (m >= QUEEN && dummy(s) >= 0xA00)) ? 3 : 2;
  } else if (suitContract && (m & KING) && Has(dummy(s), ACE | QUEEN)) {
    // Led from declarer's left, up to dummy's ace and queen over this hand's king: any card of
    // the suit takes the finesse for declarer, saving him the way to his hand and the guess.
    score -= 3;
  } else if (suitContract && (m & ACE) && Has(dummy(s), KING | QUEEN) && dummyLen(s) >= 3) {
    // Led from declarer's left up to dummy's king and queen with a small card beside them, the ace
    // takes none of them: it wins its trick later whenever the suit comes through it, and cashed
    // now it only makes both honours good for declarer's discards.
    score -= 3;
  } else {
    score += m >= QUEEN ? -1 : 1;
  }
}

int CDefenderPlaySituation::mChooseLeadCard(const int& s, std::vector<int>*) const {
  const int m = mine(s);
  const int n = myLen(s);
  const int hi = High(m), lo = Low(m);
  const bool led = m_suitLed[s];
  const int played = m_played[s];
  const int record = m_aOwnSuitRecord[s];
  const int me = mGetMe();
  if (record == OWN_LED_THREE_SMALL || n == 1) return hi;
  // From the ace and three cards more, with no ace or king outside to come back with, and the two
  // honours below the ace and one small card all that is out: declarer has followed to the suit,
  // so an honour of his from two cards is alone now and falls under the ace, and the suit runs. A
  // small card gives that honour a trick and strands the rest of the suit; it gains only where
  // partner holds all three cards out.
  const bool aceDropsTheBareHonour = mNotrump() && led && (m & ACE) && n >= 4 && !mAceOrKingElsewhere(s) &&
                                     unseenLen(s) == 3 && Has(unseen(s), KING | QUEEN) && !out(m_declarer, s) &&
                                     !out(mGetPartner(), s);
  // 3. The rule of eleven, returning partner's low opening lead.
  const int openingCard = mCardAt(0, 0).m_mask;
  if (m_trick == 1 && openingCard <= 0x20 && mNotrump() && s == m_openingLeadSuit && mIsRho() &&
      !m_shownThreePlus[me][s]) {
    const int r = 9 - BitIndex(openingCard) - CountAbove(m_otherDealtHand->m_holdings[s], openingCard) -
                  CountAbove(m_myDealtHand->m_holdings[s], openingCard);
    if ((r == 0 || r == 1) && dummy(s) < unseen(s)) {
      // The count places the cards out with partner only where his lead was fourth best: where
      // his agreements may lead the card from fewer or smaller cards, declarer may hold an honour.
      // One card above the lead left to declarer, and every card below it in sight or played: that
      // card is all he holds of the suit. It falls under the ace whatever it is, where a small card
      // lets it win the trick when it is the best one out. (Beside a small card of his it would
      // be the other way: the ace drops the small one and sets up his honour.) Declarer's card at
      // trick one was never partner's: the two he drops under the four leaves no 4 2 to lead from.
      const sCard& declarers = mCardOf(0, m_declarer);
      const int notPartners = declarers.m_suit == s ? declarers.m_mask : 0;
      const bool declarersLastCard = (m & ACE) && mPartnersOpeningLeadIsFourthBest(notPartners) &&
                                     mDeclarersCardsAboveOpeningLead() == 1 &&
                                     (mCardsOut(s) & (openingCard - 1)) == 0;
      if (n > 3 && declarersLastCard) return ACE;
      if (n > 3) return aceDropsTheBareHonour && !mPartnersOpeningLeadIsFourthBest() ? ACE : lo;
      return (hi & 0x1C00) ? hi : lo;
    }
  }
  int c = 0;
  bool dummyChecks = true;
  if (mIsTrump(s)) {
    c = ((m & ACE) || TopSequenceLength(m) >= 2) ? hi : lo;
    dummyChecks = false;
  } else {
    bool decided = false;
    if (m & ACE) {
      // Only dummy still holds the suit and declarer, void, has trumps to ruff it: the top card
      // wins nothing and, ruffed, sets up dummy's cards below it. From declarer's left a small
      // card goes to dummy first: partner, void too, may ruff a high one, declarer must ruff a
      // low one, and the top card stays over dummy's. (With dummy playing last declarer would
      // throw a loser and let dummy win cheaply.) A defender with no trumps of his own has no
      // forcing game to play.
      if (!mNotrump() && mIsLho() && unseenLen(s) == 0 && High(dummy(s)) > lo && myTrumpLen() == 0 &&
          mDeclarerPossibleLength(m_trump) > 0 && !mPartnerHasNoTrumps(s))
        return lo;
      if (!mNotrump()) {
        if (m >= 0x1800 && played < KING) return (n > 2 || led) ? KING : ACE;
        return ACE;
      }
      if (m_defenderExcess >= 0) return ACE;
      // Only dummy holds the rest of the suit: a small card hands dummy a trick and the lead, and
      // the top card, with nothing of dummy's to capture, loses nothing by going first.
      if (unseenLen(s) == 0) return ACE;
      // Longer in the suit than all the cards still out, with dummy void and an ace elsewhere to
      // come back with: the top card drops declarer's cards under it, where a small one lets the
      // best of them win a trick.
      if (led && dummyLen(s) == 0 && n > unseenLen(s)) {
        if (mTopCardElsewhere(s)) return ACE;
        // Without a way back the small card keeps the suit open only where partner may hold both
        // cards still out, to win one and return the other. A single card out falls under the top
        // card wherever it is. With partner void, or his return of the suit higher than every card
        // still out (from three he returns the lowest, so he kept one of them at most), declarer
        // holds one: the top card drops it, where a small one lets it win a trick and the rest of
        // the suit never comes in.
        const int partner = mGetPartner();
        bool myLeadBefore = false, partnerShort = false;
        for (int k = 0; k < m_trick; ++k) {
          if (mCardAt(k, 0).m_suit != s) continue;
          if ((*m_trickLeaders)[k] == mGetMe()) myLeadBefore = true;
          if ((*m_trickLeaders)[k] == partner && myLeadBefore && mCardAt(k, 0).m_mask > High(mCardsOut(s)))
            partnerShort = true;
        }
        if (unseenLen(s) == 1 || out(partner, s) || partnerShort) return ACE;
      }
      if (Has(m, ACE | QUEEN) && unseenLen(s) <= 2 && (unseen(s) & KING)) return ACE;
      // Declarer holds the king by partner's card at trick one, with at most one card beside it:
      // the ace drops a bare king and loses nothing to a guarded one, where a low card gives the
      // king a trick for nothing.
      if (n >= 3 && unseenLen(s) <= 2 && (unseen(s) & KING) && mDeclarersCardsShownAtTrickOne(s) != 0) return ACE;
      // Declarer holds the best card out by partner's lower card of two touching at trick one:
      // as above, the ace drops it bare and loses nothing to it guarded, however many cards are
      // out, where a low card lets declarer, playing last, win cheaply.
      const int denied = mCardDeniedByPartnersTrickOneCard(s);
      if (n >= 3 && (unseen(s) & KING) && denied != 0 && denied == High(mCardsOut(s))) return ACE;
      // So too where partner's honour opening lead denies the best card out: the ace drops it bare
      // and loses nothing to it guarded, where a small card lets it win and keeps this hand's top
      // card back to block partner's suit.
      const int deniedByLead = mCardDeniedByPartnersHonourLead(s);
      if (n >= 3 && deniedByLead != 0 && deniedByLead == High(mCardsOut(s)) && !out(m_declarer, s)) return ACE;
      // Declarer's honour from two cards falls under the ace (see above).
      if (aceDropsTheBareHonour) return ACE;
      if (n >= 3 && (unseen(s) & KING) && unseenLen(s) >= 3 && !out(mGetPartner(), s)) {
        // By the rule of eleven declarer holds at most one card above partner's fourth-best
        // opening lead: the ace drops it, whatever it is.
        if (s == m_openingLeadSuit && mIsRho() && openingCard <= 0x20 && mDeclarersCardsAboveOpeningLead() <= 1 &&
            mPartnersOpeningLeadIsFourthBest())
          return ACE;
        // Dummy's bare honour falls to the ace; led low, it may win the trick.
        if (dummyLen(s) == 1 && mDummyHasShortTopSequence(s)) return ACE;
        // This hand's top card led at trick one held, and partner's discouraging card under it
        // denied the king: the king is declarer's. A low card lets him win the trick cheaply and
        // keep it, where the ace drops it doubleton and loses nothing to it guarded.
        if (s == m_openingLeadSuit && mIsLho() && openingCard >= KING && (*m_trickLeaders)[1] == me &&
            mCardAt(0, 2).m_suit == s && signal(s) == SIG_NONE)
          return ACE;
        // Declarer's cards left, less those he must hold in the suits partner is out of, leave
        // him one card of this suit at most: the ace drops his king, where a low card lets a bare
        // king win.
        int room = 13 - m_trick;
        for (int x = 0; x < 4; ++x)
          if (x != s && out(mGetPartner(), x)) room -= unseenLen(x);
        if (room <= 1) return ACE;
        // Dummy's cards left lie below the two touching cards under the missing honour, and one of
        // them is above the small card: the small card lets dummy win the trick unless partner
        // beats it, where the higher touching card takes the trick or draws declarer's honour
        // (K J T 5 over dummy's bare nine, the queen out: the jack, not the five). Partner's
        // come-on with a card above dummy's marks the honour with him: the small card goes to it.
        const int partner = mGetPartner();
        int partnersCard = 0;
        for (int k = 0; k < m_trick; ++k)
          if (mCardOf(k, partner).m_suit == s) partnersCard = std::max(partnersCard, mCardOf(k, partner).m_mask);
        const bool partnerAsks = signal(s) == SIG_ENCOURAGING && partnersCard > High(m_otherHand->m_holdings[s]);
        if (Has(m, QUEEN | JACK) && High(dummy(s)) < JACK && High(dummy(s)) > lo && !partnerAsks) return QUEEN;
        return lo;
      }
    }
    if (n == 2) {
      c = hi;
      decided = true;
    }
    if (!decided && (m >= TEN || led) && TopSequenceLength(m) >= 2) {
      if (!led && m_level < 6) {
        c = (m >= 0x1800 && played < KING) ? KING : hi;
      } else {
        if ((m & 0x1E00) == 0xE00 && mNotrump() && led && !(dummy(s) & ACE) && !out(mGetPartner(), s)) return JACK;
        c = (m >= 0x1800 && !led && played < KING) ? KING : hi;
      }
      decided = true;
    }
    if (!decided) {
      if (!led && (m & 0x1E00) == 0x1600)
        c = QUEEN;
      else if (!led && ((m & 0x1F00) == 0x1300 || (m & 0x1F00) == 0xB00))
        c = JACK;
      else if (led || record != OWN_NONE)
        c = lo;
      else if (n >= 5)
        c = Nth(4, m);
      else if (n == 4)
        c = m >= JACK ? lo : Nth(2, m);
      else
        c = m >= JACK ? Nth(3, m) : Nth(2, m);
    }
  }
  if (dummyChecks) {
    // From a doubleton in partner's long suit the honour goes under dummy's bare top card, which
    // falls on any lead: kept, it would block partner's suit.
    const bool unblocks = n == 2 && dummyLen(s) == 1 && shown(mGetPartner(), s) >= 4;
    if (mDummyHasShortTopSequence(s) && dummy(s) > c && ((m & ACE) || dummyLen(s) == 1) && !unblocks) {
      c = Low(m & CUt::mCardsAbove(High(dummy(s))));
      if (c == 0) c = lo;
    }
    // A short dummy makes the ace a trick to take at once only where dummy can ruff it.
    if (((!mNotrump() && dummyLen(s) <= 1) || mDeclarerPossibleLength(s) <= 1) && (m & ACE)) {
      if (!(dummy(s) >= 0xC00 && dummyTopOutside(s))) c = (m >= 0x1800 && !led) ? KING : hi;
    }
  }
  if (c >= JACK && Low(unseen(s)) > m) c = lo;
  return c;
}
