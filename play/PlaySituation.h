#pragma once
// One player's view of a deal during the play, after the opening lead: the auction and contract
// of the base, the play record, the hands the player sees, and what the play so far shows
// (tricks won, gone cards, holdings with the gone cards squeezed out, the card winning the
// current trick, who has shown out). Built for one card decision; the defenders' and the
// declaring side's situations derive from it.

#include "core/FixedLenVec.h"
#include "core/Hand.h"
#include "core/Types.h"
#include "play/PlaySituationBase.h"

using TPlayRecord = CFixedLenVec13By4<sCard>;
using TTrickLeaders = CFixedLenVec<int, 14>;
using TTricksWon = CFixedLenVecPartnership2<int>;

// Squeezes the gone cards out of three holdings of one suit (in place): every card left moves up
// past the gone cards above it, so bit 12 is the highest card still in play.
void MakeRelativeHoldings(int& h0, int& h1, int& h2, const int& gone);
// The same for one holding, returned; a rank neither held nor gone still takes its place.
int MakeRelativeHolding(const int& holding, const int& gone);

class CPlaySituation : public CPlaySituationBase {
 public:
  CPlaySituation(const int& me, const int& dealer, const TVulnerabilityVector* vulnerability,
                 const TPartScoreVector* partScores, const CVectorTCallFacade* calls, const int& callCount,
                 const int& lastBidder, const int* doublingState, const int* scoreMethod,
                 const TPairProfileVector* pairProfiles, const sHand* myHand,
                 const TPlayerAlternatives* playerAlternatives, const TShownHands* shownHands,
                 const TEngineCallInfoFacade* engineCallInfos, sTsHelperArrays* thinking, const bool& tableFlag,
                 const int& contract, const int& trump, const int& declarer, const int& dummy,
                 const TPlayRecord* playArray, const int& trick, const int& cardsInTrick,
                 const TTrickLeaders* trickLeaders, const TTricksWon* tricksWon, const sHand* otherHand,
                 const sHand* myDealtHand, const sHand* otherDealtHand);
  CPlaySituation(const CPlaySituation&) = default;
  CPlaySituation& operator=(const CPlaySituation&) = delete;

  // Derives the analysis members from the play record. The codes are handed on unread.
  void mAnalysePlay(std::vector<int>* codes);
  // A random legal card of the seat to act, from the play's own generator.
  sCard mRandomCard();
  // The cards either side plays before any rule: a random card when the side's profile plays at
  // random, the last card at the thirteenth trick, a singleton of the suit led. True when one
  // of them gives the card.
  bool mShortCutCard(sCard& card);

  // The seat that played position `position` of trick `trick`.
  int mSeatOf(int trick, int position) const { return ((*m_trickLeaders)[trick] + position) % 4; }
  // The position in trick `trick` at which `seat` plays.
  int mPositionOf(int trick, int seat) const { return (seat - (*m_trickLeaders)[trick] + 4) % 4; }
  const sCard& mCardAt(int trick, int position) const { return (*m_playArray)(trick, position); }
  // The card `seat` played to trick `trick`.
  const sCard& mCardOf(int trick, int seat) const { return mCardAt(trick, mPositionOf(trick, seat)); }
  // How many cards of `suit` `seat` has played so far, the current trick's included.
  int mCardsPlayedBy(int seat, int suit) const;
  // The tricks before the current one that `seat` (any seat for -1) led `suit` to.
  int mTimesLed(int suit, int seat = -1) const {
    int n = 0;
    for (int t = 0; t < m_trick; ++t)
      if (mCardAt(t, 0).m_suit == suit && (seat < 0 || (*m_trickLeaders)[t] == seat)) ++n;
    return n;
  }
  // The real cards of `suit` in neither hand this seat sees and not yet played: the cards out.
  int mCardsOut(int suit) const {
    return FULL_SUIT & ~(m_played[suit] | m_myHand->m_holdings[suit] | m_otherHand->m_holdings[suit]);
  }

  const TPlayRecord* m_playArray;
  int m_trick;
  int m_cardsInTrick;
  const TTrickLeaders* m_trickLeaders;
  const TTricksWon* m_tricksWon;
  const sHand* m_otherHand;
  const sHand* m_myDealtHand;
  const sHand* m_otherDealtHand;
  // Written by mAnalysePlay.
  int m_declarerTricks = 0;
  int m_defenderTricks = 0;
  int m_defenderExcess = 0;
  sHand m_myRelative;
  sHand m_otherRelative;
  sHand m_hiddenRelative;
  int m_declarerRho = 0;
  int m_declarerLho = 0;
  CFixedLenVecSuit4<bool> m_suitLed{false};
  CFixedLenVecSuit4<int> m_played{0};
  CFixedLenVecPlayer4<CFixedLenVecSuit4<bool>> m_showedOut{CFixedLenVecSuit4<bool>(false)};
  int m_winner = 4;
  int m_winSuit = 0;
  int m_winRank = 0;
  int m_winRelative = 0;
  int m_ledSuit = 0;
  int m_returnSuit = 4;
  int m_openingLeadSuit = 0;
  int m_trumpsOut = 0;
};
