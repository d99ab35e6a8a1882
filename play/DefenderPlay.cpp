#include "play/DefenderPlay.h"

#include <stdexcept>

#include "core/HoldingSpec.h"
#include "core/Ut.h"
#include "play/CardFunctions.h"
#include "play/DefenderPlaySituation.h"
#include "profile/PairProfile.h"

sCard ComputeDefendersCard(CPlaySituation& situation, sDefenceMemory& memory, std::vector<int>* codes) {
  CDefenderPlaySituation defender(situation);
  sCard card;
  return defender.mComputeCard(card, memory, codes);
}

CDefenderPlaySituation::CDefenderPlaySituation(const CPlaySituation& situation)
    : CPlaySituation(situation),
      m_aLeadSignal(CFixedLenVecSuit4<int>(SIG_NONE)),
      m_aDiscardSignal(CFixedLenVecSuit4<int>(SIG_NONE)),
      m_aSignalCard(CFixedLenVecSuit4<int>(0)),
      m_aOwnSuitRecord(OWN_NONE),
      m_aPartnerSignal(SIG_NONE),
      m_pDummyRelative(&m_otherRelative) {}

CDefenderPlaySituation::CDefenderPlaySituation(const CDefenderPlaySituation& o)
    : CPlaySituation(o),
      m_aLeadSignal(o.m_aLeadSignal),
      m_aDiscardSignal(o.m_aDiscardSignal),
      m_aSignalCard(o.m_aSignalCard),
      m_aOwnSuitRecord(o.m_aOwnSuitRecord),
      m_aPartnerSignal(o.m_aPartnerSignal),
      m_pDummyRelative(&m_otherRelative),
      m_bDummyAllWinners(o.m_bDummyAllWinners) {}

sCard CDefenderPlaySituation::mComputeCard(sCard& card, sDefenceMemory& memory, std::vector<int>* codes) {
  if (mShortCutCard(card)) return card;
  mSetRelativeSeats();
  mInitHoldings();
  mAnalysePlay(codes);
  mReadSignals(codes);
  mInterpretPartnerSignals(codes);
  mReplayOwnPlays(memory, codes);
  return mComputeDefendersPlay(card, codes);
}

namespace {

int CountAbove(int holding, int card) {
  // Every card of the holding when card is 0 (an empty holding to beat).
  return CUt::mCardsHeld(holding & ~((card << 1) - 1) & FULL_SUIT);
}

// The real card that stands at relative card k of the relative holding.
int RealCardOf(int relative, int real, int k) {
  while (relative != 0 && real != 0) {
    if (CUt::mLowestCard(relative) == k) return CUt::mLowestCard(real);
    relative &= relative - 1;
    real &= real - 1;
  }
  return 0;
}

// The card the agreements' set A puts in place of the rules' card r.
int Reconcile(int allowed, int r, int holding) {
  if (allowed == 0 || (allowed & ~holding) != 0 || (allowed & r) != 0) return r;
  if (CUt::mCardsHeld(allowed) == 1) return allowed;
  const int high = CUt::mHighestCard(allowed);
  const int low = CUt::mLowestCard(allowed);
  if (r > high) return high;
  if (r < low) return low;
  const int between = (high - 1) & ~((r << 1) - 1);
  return (holding & between) == between ? high : low;
}

}  // namespace

sCard CDefenderPlaySituation::mComputeDefendersPlay(sCard& card, std::vector<int>* codes) {
  const sSuitCard rule = m_cardsInTrick == 0 ? mComputeLead(codes) : mComputeFollowPlay(codes);
  const int u = rule.suit;
  int k = rule.card;
  if (m_trick != 0) {
    const int M = mine(u), m = myLen(u);
    int D = dummy(u), d = dummyLen(u);
    const int X = unseen(u), x = unseenLen(u);
    const bool leading = m_cardsInTrick == 0;
    if (D != 0 && (leading || (m_cardsInTrick < 3 && mIsLho()))) {
      --d;
      D &= ~CUt::mLowestCard(D);
    }
    bool toStep3 = true;
    // Dummy still to play, out of the suit and holding trumps ruffs the top card as well as a low
    // one: the top card would only make declarer's next card of the suit good.
    const bool dummyRuffsAfterMe =
        !leading && mIsLho() && m_cardsInTrick < 3 && dummyLen(u) == 0 && dummyTrumpLen() > 0 && !mIsTrump(u);
    // Likewise declarer, still to play with no card of the suit left and trumps he may hold.
    const bool declarerRuffsAfterMe = !leading && mIsRho() && m_cardsInTrick < 3 && !mNotrump() && !mIsTrump(u) &&
                                      mDeclarerPossibleLength(u) == 0 && mDeclarerPossibleLength(m_trump) > 0;
    if ((M & ACE) && m >= 2) {
      if (m <= d || (!leading && (u != m_ledSuit || m_winSuit != m_ledSuit))) {
        toStep3 = false;
      } else if (m > x && (leading || m_winner != mGetPartner()) && !dummyRuffsAfterMe && !declarerRuffsAfterMe) {
        // Top cards that cover the suit are cashed from the top; not over partner's winning card,
        // which would only spend a trick of the suit on partner's.
        const int a = D == 0 ? m : CountAbove(M, CUt::mHighestCard(D));
        const int b = X == 0 ? m : CountAbove(M, CUt::mHighestCard(X));
        // Following, the rules' own card stays when it wins the trick as it stands and the cards
        // left above dummy's still cover dummy's: the top card would spend a trick of the suit on
        // this one. The cards left hold every trick the top card's would, a card higher each, so
        // they need not cover the unseen cards too: with A Q T 8 4 over dummy's king and four small
        // cards out, the queen wins and the ace drops the king, where the ace would make it good.
        const int rest = M & ~k;
        const bool dummyToPlay = mIsLho() && m_cardsInTrick < 3, declarerToPlay = mIsRho() && m_cardsInTrick < 3;
        const bool ruleCardWins =
            !leading && (k & M) != 0 && k > m_winRelative && (!dummyToPlay || k > CUt::mHighestCard(dummy(u))) &&
            (!declarerToPlay || k > CUt::mHighestCard(X)) && CountAbove(rest, CUt::mHighestCard(D)) >= d;
        if (a >= d && b >= x && !ruleCardWins) k = leading ? ACE : ACE >> (TopSequenceLength(M) - 1);
      }
    }
    if (toStep3 && M != 0) {
      const bool stop =
          (!leading && m_winner != mGetPartner()) || (!out(m_declarer, u) && X != 0) || d != 0 || (x > 0 && m > x);
      if (!stop) {
        const int top = CUt::mHighestCard(M);
        k = leading ? top : top >> (TopSequenceLength(M) - 1);
      }
    }
  }
  const int real = m_myHand->m_holdings[u];
  const int r = RealCardOf(mine(u), real, k);
  const int allowed = ChooseDefenderCardsInSuit(mAgreementInput(u));
  // A lead from the top of the suit cashes a sure trick, and one from the top of three touching
  // cards (K Q J) or of a broken run (K Q T, Q J 9), of two below dummy's ace, or of two above every
  // card still unseen (dummy holds all the higher ones), sets up tricks: the agreements choose
  // which card of the run (the ace or the king from A K), never a small card in its place, which
  // would give declarer a cheap trick.
  const int run = TopSequenceLength(mine(u));
  const int top = CUt::mHighestCard(mine(u));
  const bool brokenRun = run == 2 && top >= JACK && (mine(u) & (top >> 3));
  const bool belowDummysAce = (mine(u) & (KING | QUEEN)) == (KING | QUEEN) && (dummy(u) & ACE);
  const bool aboveTheUnseen = run >= 2 && (top >> (run - 1)) > unseen(u);
  if (m_cardsInTrick == 0 && ((mine(u) & ACE) || run >= 3 || brokenRun || belowDummysAce || aboveTheUnseen)) {
    int tops = 0;
    for (int i = 1; i <= run; ++i) tops |= CUt::mNthHighestCard(i, real);
    if ((r & tops) && !(allowed & tops)) return card = sCard{u, r};
  }
  // The cheapest card above dummy's bare honour, dummy playing last, takes it or forces the one
  // higher card out, and the honour falls under it: when no unseen card stands between it and
  // the next card of the suit, that card is then top. A small card in its place lets the honour
  // win the trick. The card just above the honour gains whatever follows: the honour and the
  // one higher card go on one trick, where a small card lets each win one.
  const int bare = dummyLen(u) == 1 ? dummy(u) : 0;
  const int next = CUt::mHighestCard(mine(u) & (k - 1));
  const bool setsUp = next != 0 && (unseen(u) & (k - 1) & ~((next << 1) - 1)) == 0;
  if (m_cardsInTrick == 0 && mIsRho() && bare >= JACK && k > bare &&
      k == CUt::mLowestCard(mine(u) & ~((bare << 1) - 1)) && CountAbove(unseen(u), k) <= 1 &&
      (setsUp || k == bare << 1) && !(allowed & r))
    return card = sCard{u, r};
  // A discard in declarer's long suit asks for nothing there: the agreements do not move the
  // rules' card up to an encouraging one, which may be a trick against declarer's length.
  if (m_cardsInTrick != 0 && u != m_ledSuit && shown(m_declarer, u) >= 4 && allowed != 0 &&
      r < CUt::mLowestCard(allowed))
    return card = sCard{u, r};
  return card = sCard{u, Reconcile(allowed, r, real)};
}

sLeadAgreementFlags ReadLeadAgreementFlags(const sPairProfile& p, const char* where) {
  const auto nt = [&](int held, int considered, int minLen, int maxLen) {
    const int i = FindLeadPatternVsNT92(0, held, considered, 0, minLen, maxLen);
    if (i < 0) throw std::out_of_range(where);
    return p.m_aChosenUnbidOpeningLeadsAgainstNotrump[i];
  };
  const auto suit = [&](int held, int considered, int minLen, int maxLen) {
    const int i = FindLeadPatternVsSuit66(0, held, considered, 0, minLen, maxLen);
    if (i < 0) throw std::out_of_range(where);
    return p.m_aChosenUnbidOpeningLeadsAgainstSuit[i];
  };
  sLeadAgreementFlags f;
  f.ntAKJTLeadsAce = nt(0x1B00, 0x1F00, 4, 13) == ACE;
  f.ntAKQTLeadsAce = nt(0x1D00, 0x1F00, 4, 13) == ACE;
  f.ntKQT9LeadsQueen = nt(0x0D80, 0x1F80, 4, 13) == KING;
  f.ntAKxLeadsAce = (nt(0x1800, 0x1E00, 3, 3) & ACE) != 0;
  f.ntKQxLeadsTop = nt(0x0C00, 0x1F00, 3, 3) == ACE;
  f.ntQJxLeadsTop = nt(0x0600, 0x1F80, 3, 3) == ACE;
  f.ntThirdFifth = p.mThirdFifthLeadsAreOnVsNT();
  f.ntLowThreeMiddle = nt(0, 0x1F80, 3, 3) == KING;
  f.ntLowFourSecond = nt(0, 0x1F80, 4, 4) == KING;
  f.suitAKxLeadsAce = suit(0x1800, 0x1800, 3, 3) == ACE;
  {
    const int i = FindLeadPatternVsSuit5A(0, 0x1800, 0x1C00, 0, 3, 13);
    if (i < 0) throw std::out_of_range(where);
    f.suitPdAKLeadsAce = p.m_aChosenPdSuitOpeningLeadsAgainstSuit[i] == ACE;
    const int j = FindLeadPatternVsSuit5B(0, 0x1800, 0x1800, 0, 3, 13);
    if (j < 0) throw std::out_of_range(where);
    f.suitBothAKLeadsAce = p.m_aChosenBothSuitOpeningLeadsAgainstSuit[j] == ACE;
  }
  f.suitKQLeadsKing = suit(0x0C00, 0x1C00, 3, 13) == ACE;
  f.suitQJLeadsQueen = suit(0x0600, 0x1E00, 3, 13) == ACE;
  f.suitThirdFifth = p.mThirdFifthLeadsVsSuitAreOn();
  f.suitLowThreeMiddle = suit(0, 0x1F80, 3, 3) == KING;
  f.suitLowFourSecond = suit(0, 0x1F80, 4, 4) == KING;
  return f;
}

sDefenderCardsInput CDefenderPlaySituation::mAgreementInput(int u) const {
  const int me = mGetMe();
  const int partner = mGetPartner();
  const int lho = (me + 1) % 4;
  const int rho = (me + 3) % 4;
  const int declarerSide = mSide(m_declarer);
  sDefenderCardsInput in;
  in.suit = u;
  in.playRecord = m_playArray;
  in.trickLeaders = m_trickLeaders;
  in.tricksDone = m_trick;
  in.cardsInTrick = m_cardsInTrick;
  in.myHand = m_myHand;
  in.dummyHand = m_otherHand;
  const sPairProfile& profile = mGetPairProfile(PartnershipOf(me));
  in.profile = &profile;
  in.seatMe = me;
  in.declarer = m_declarer;
  in.contract = m_contract;

  // The play summary of the completed tricks.
  int firstCard[4] = {0, 0, 0, 0};
  for (int t = 0; t < m_trick; ++t) {
    const int led = mCardAt(t, 0).m_suit;
    const int leader = (*m_trickLeaders)[t];
    if (led == u) {
      ++in.timesLed;
      if (leader == me) ++in.myLeads;
      if (leader == partner) ++in.partnerLeads;
    }
    if (mSide(leader) == declarerSide) ++in.declarerSideLeads;
    if (!mNotrump() && led == m_trump) ++in.trumpLeads;
    for (int p = 0; p < 4; ++p) {
      const int seat = (leader + p) % 4;
      const sCard& c = mCardAt(t, p);
      if (c.m_suit == m_openingLeadSuit) in.openingSuitPlayed |= c.m_mask;
      if (seat == me && c.m_suit != led && !mIsTrump(c.m_suit)) ++in.myDiscards;
      if (c.m_suit != u) continue;
      in.cardsPlayed |= c.m_mask;
      if (seat == me) ++in.myCardsPlayed;
      if (seat == partner && firstCard[seat] != 0 && in.partnerSecondCard == 0) in.partnerSecondCard = c.m_mask;
      if (firstCard[seat] == 0) firstCard[seat] = c.m_mask;
    }
  }
  in.myFirstCard = firstCard[me];
  in.lhoFirstCard = firstCard[lho];
  in.partnerFirstCard = firstCard[partner];
  in.rhoFirstCard = firstCard[rho];
  const sHand& dealt = *m_myDealtHand;
  int odd = 0;
  for (int s = 0; s <= HEARTS; ++s) odd += dealt.m_lengths[s] % 2;
  in.oddLengthsFlag = odd >= 2;

  const auto minOf = [&](int seat) { return m_shownHands ? (*m_shownHands)[seat].m_Length[u].min : 0; };
  const auto maxOf = [&](int seat) { return m_shownHands ? (*m_shownHands)[seat].m_Length[u].max : 13; };
  in.myShownMin = m_shownLengths[me][u];
  in.lhoShownMin = m_shownLengths[lho][u];
  in.partnerShownMin = m_shownLengths[partner][u];
  in.rhoShownMin = m_shownLengths[rho][u];
  in.declarerShownMin = m_shownLengths[m_declarer][u];
  in.myShownMax = maxOf(me);
  in.partnerShownMax = maxOf(partner);
  in.declarerShownMax = maxOf(m_declarer);
  in.lengthKnown = (m_shownHands && minOf(m_declarer) == maxOf(m_declarer)) || (m_shownHands && minOf(me) == maxOf(me));
  in.shownOut = &m_showedOut;
  in.winningSeat = m_cardsInTrick > 0 ? m_winner : 4;
  in.winningSuit = m_winSuit;
  in.winningCard = m_cardsInTrick > 0 ? m_winRank : 0;
  in.tricksToDefeat = 8 - m_level - m_defenderTricks;
  in.flags = ReadLeadAgreementFlags(profile, "CDefenderPlaySituation::mComputeDefendersPlay()");
  in.specialCode = profile.m_specialCode;
  in.profileByte = profile.m_specialFlag;
  return in;
}

// ---------------------------------------------------------------------------------------------
// The own-suit record.

void CDefenderPlaySituation::mReplayOwnPlays(sDefenceMemory& memory, std::vector<int>* codes) {
  for (int s = 0; s < 4; ++s) m_aOwnSuitRecord[s] = memory.m_suitMemory[s];
  if (m_trick == 0) {
    memory.m_recordedTrick = 0;
    return;
  }
  const int me = mGetMe();
  for (int k = memory.m_recordedTrick; k < m_trick; ++k) {
    const int p = mPositionOf(k, me);
    const sCard mineCard = mCardAt(k, p);
    const int dp = mPositionOf(k, m_dummy);
    const sCard dummyCard = mCardAt(k, dp);
    const auto removeDummy = [&] {
      if (memory.m_otherDealtHand.m_holdings[dummyCard.m_suit] & dummyCard.m_mask) {
        memory.m_otherDealtHand.m_holdings[dummyCard.m_suit] &= ~dummyCard.m_mask;
        --memory.m_otherDealtHand.m_lengths[dummyCard.m_suit];
      }
    };
    if (dp < p) removeDummy();
    const int su = mineCard.m_suit;
    if (k == 0 && p == 0) {
      m_aOwnSuitRecord[su] = mRecordOpeningLead(su);
    } else if (su == mCardAt(k, 0).m_suit) {
      CDefenderPlaySituation then(*this);
      then.m_trick = k;
      then.m_cardsInTrick = p;
      then.m_myHand = &memory.m_dealtHand;
      then.m_otherHand = &memory.m_otherDealtHand;
      then.m_tricksWon = &memory.m_pairMemory;
      then.mSetRelativeSeats();
      then.mInitHoldings();
      then.mAnalysePlay(codes);
      then.m_aOwnSuitRecord[su] = m_aOwnSuitRecord[su];
      m_aOwnSuitRecord[su] = p == 0 ? then.mRecordLead(su) : then.mRecordFollow(su, codes);
    }
    if (memory.m_dealtHand.m_holdings[su] & mineCard.m_mask) {
      memory.m_dealtHand.m_holdings[su] &= ~mineCard.m_mask;
      --memory.m_dealtHand.m_lengths[su];
    }
    if (dp > p) removeDummy();
    if (k + 1 < 14) ++memory.m_pairMemory[PartnershipOf((*m_trickLeaders)[k + 1])];
  }
  for (int s = 0; s < 4; ++s) memory.m_suitMemory[s] = m_aOwnSuitRecord[s];
  memory.m_recordedTrick = m_trick;
}

namespace {
bool ThreeSmall(int holding, int length) {
  return length == 3 && holding < JACK && (holding & (TEN | NINE)) != (TEN | NINE);
}
}  // namespace

int CDefenderPlaySituation::mRecordOpeningLead(const int& suit) const {
  const sHand& dealt = *m_myDealtHand;
  return !mIsTrump(suit) && ThreeSmall(dealt.m_holdings[suit], dealt.m_lengths[suit]) ? OWN_LED_THREE_SMALL : OWN_LED;
}

int CDefenderPlaySituation::mRecordLead(const int& suit) const {
  if (m_aOwnSuitRecord[suit] == OWN_LED_THREE_SMALL) return OWN_LED_THREE_SMALL;
  if (!mIsTrump(suit) && ThreeSmall(mine(suit), myLen(suit)) && !m_suitLed[suit]) return OWN_LED_THREE_SMALL;
  return OWN_LED;
}

int CDefenderPlaySituation::mRecordFollow(const int& suit, std::vector<int>* codes) {
  const int L = m_ledSuit;
  if (myLen(L) > 1 && mChooseFollowCard(codes) == 0) return mRecordSignalChance();
  return m_aOwnSuitRecord[suit];
}

int CDefenderPlaySituation::mRecordSignalChance() const {
  const int L = m_ledSuit;
  if (m_aOwnSuitRecord[L] != OWN_NONE) return m_aOwnSuitRecord[L];
  const int win = m_winRelative;
  if (mIsTrump(L) || myLen(L) == 2 || dummy(L) >= 0x1C00 || m_cardsInTrick != 2) return OWN_PLAIN_FOLLOW;
  if (m_winSuit != L) return OWN_SIGNAL_FOLLOW;
  if ((dummy(L) | win) >= 0x1C00) return OWN_PLAIN_FOLLOW;
  if (win <= QUEEN && m_winner != mGetPartner()) return OWN_PLAIN_FOLLOW;
  if (win > TEN) return OWN_SIGNAL_FOLLOW;
  return OWN_PLAIN_FOLLOW;
}
