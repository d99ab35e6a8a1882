#pragma once
// The defence's play summary as it stood just before every card played so far in the deal. The
// sampled-deal tests ask the defenders' agreement chooser, for an earlier card of a hidden
// defender, which cards his agreements allowed then; the chooser needs the summary of that
// moment, not of the present one. Built once per sampled decision, from trick 0 up to the card
// about to be played.

#include "core/FixedLenVec.h"
#include "core/Hand.h"
#include "play/DefenderCards.h"
#include "play/PlaySituation.h"

// The play summary just before one card.
struct sPlaySnapshot {
  using TSeatSuit = CFixedLenVecPlayer4<CFixedLenVecSuit4<int>>;

  CFixedLenVecSuit4<int> m_leadsBySuit{0};             // completed tricks in which the suit was led
  TSeatSuit m_leadsBySeat{CFixedLenVecSuit4<int>(0)};  // of those, the ones the seat led
  TSeatSuit m_cardsBySeat{CFixedLenVecSuit4<int>(0)};  // cards of the suit the seat has played
  int m_trumpLeads = 0;                                // completed tricks with trumps led
  CFixedLenVecPlayer4<int> m_discards{0};              // failures to follow, ruffs included
  TSeatSuit m_firstCard{CFixedLenVecSuit4<int>(0)};    // the seat's first card of the suit, 0 none
  TSeatSuit m_secondCard{CFixedLenVecSuit4<int>(0)};   // its second card of the suit, 0 none
  CFixedLenVecSuit4<int> m_playedCards{0};             // cards of the completed tricks
  TShownOut m_showedOut{CFixedLenVecSuit4<bool>(false)};
  int m_winnerSeat = 4;  // the card winning the current trick so far: none (4, 5, 0) at its lead
  int m_winnerSuit = 5;
  int m_winnerCard = 0;
  int m_tricksNeeded = 0;  // tricks the defenders still need to defeat the contract
};

struct sDefenceHistory {
  // [trick][position]: the summary before the card at that position of that trick.
  CFixedLenVec13<CFixedLenVec4<sPlaySnapshot>> m_grid;
  // [trick]: tricks before it led by declarer or dummy.
  CFixedLenVec13<int> m_declarerSideLeads{0};
  // The player's dealt hand has at least two odd lengths among clubs, diamonds and hearts.
  bool m_threeOddSuits = false;
  // The lead styles of both partnerships.
  CFixedLenVecPartnership2<sLeadAgreementFlags> m_leadAgreementFlags;
  // The moment up to which the grid is written.
  int m_trick = -1;
  int m_cardsInTrick = 0;
};

// Fills the history for the situation's present moment. A lead pattern missing from the shared
// tables throws std::out_of_range("CDefenderPlaySituation::mComputeDefendersPlay()").
void PrepareDefenceHistory(const CPlaySituation& s, sDefenceHistory& history);

// At least two odd lengths among clubs, diamonds and hearts (three odd suits in a full hand).
bool HasThreeOddSuits(const sHand& dealt);

// The chooser's inputs for a card of `seat` in `suit` at position `position` of trick `trick`,
// with the seat's and dummy's hands as they were then.
sDefenderCardsInput HistoryAgreementInput(const CPlaySituation& s, const sDefenceHistory& history, int trick,
                                          int position, int seat, int suit, const sHand& hand, const sHand& dummyHand,
                                          bool lengthKnown, bool threeOdd);
// The inputs that come from the hands (a sampled deal's): HistoryAgreementInput sets them, and
// callers that judge many deals at one moment reset them in one input made for that moment.
void SetAgreementHands(sDefenderCardsInput& in, const sHand& hand, const sHand& dummyHand, bool threeOdd);
