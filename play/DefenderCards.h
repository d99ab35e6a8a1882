#pragma once
// The cards of one suit that a defending partnership's lead, signal and discard agreements allow
// the defender to play now: leading, following second, third or fourth hand, ruffing or
// discarding. The answer is a set of cards (a holding mask); the callers choose among it. The
// operation keeps no state: its callers rebuild every input from the play record before each call.

#include "core/FixedLenVec.h"
#include "core/Hand.h"
#include "core/Types.h"
#include "play/PlaySituation.h"
#include "profile/PairProfile.h"

// The partnership's lead styles as seventeen flags, read from its chosen-lead tables: whether
// the chosen card of one holding pattern is a given card of the pattern.
struct sLeadAgreementFlags {
  bool ntAKJTLeadsAce = false;
  bool ntAKQTLeadsAce = false;
  bool ntKQT9LeadsQueen = false;
  bool ntAKxLeadsAce = false;
  bool ntKQxLeadsTop = false;
  bool ntQJxLeadsTop = false;
  bool ntThirdFifth = false;
  bool ntLowThreeMiddle = false;
  bool ntLowFourSecond = false;
  bool suitAKxLeadsAce = false;
  bool suitPdAKLeadsAce = false;
  bool suitBothAKLeadsAce = false;
  bool suitKQLeadsKing = false;
  bool suitQJLeadsQueen = false;
  bool suitThirdFifth = false;
  bool suitLowThreeMiddle = false;
  bool suitLowFourSecond = false;
};

// The flags of a profile. A pattern the shared tables do not hold throws std::out_of_range
// with `where` as its text.
sLeadAgreementFlags ReadLeadAgreementFlags(const sPairProfile& profile, const char* where);

using TShownOut = CFixedLenVecPlayer4<CFixedLenVecSuit4<bool>>;

// Everything the choice reads; real ranks throughout (ace 0x1000 .. deuce 1).
struct sDefenderCardsInput {
  int suit = 0;
  const TPlayRecord* playRecord = nullptr;
  const TTrickLeaders* trickLeaders = nullptr;
  int tricksDone = 0;
  int cardsInTrick = 0;  // 0: the defender leads
  const sHand* myHand = nullptr;
  const sHand* dummyHand = nullptr;
  const sPairProfile* profile = nullptr;
  int seatMe = 0;
  int declarer = 0;
  TCall contract = 0;
  int myShownMin = 0, lhoShownMin = 0, partnerShownMin = 0, rhoShownMin = 0, declarerShownMin = 0;
  int myShownMax = 13, partnerShownMax = 13, declarerShownMax = 13;
  bool lengthKnown = false;
  int timesLed = 0;
  int myLeads = 0;
  int partnerLeads = 0;
  int myCardsPlayed = 0;
  int trumpLeads = 0;
  int myFirstCard = 0, lhoFirstCard = 0, partnerFirstCard = 0, rhoFirstCard = 0, partnerSecondCard = 0;
  int cardsPlayed = 0;  // cards of the suit in completed tricks
  const TShownOut* shownOut = nullptr;
  int winningSeat = 0, winningSuit = 0, winningCard = 0;
  int tricksToDefeat = 0;
  bool oddLengthsFlag = false;
  int declarerSideLeads = 0;
  int myDiscards = 0;
  int openingSuitPlayed = 0;
  sLeadAgreementFlags flags;
  int specialCode = 0;
  bool profileByte = false;
};

// The allowed cards: a subset of the defender's holding of the suit, never empty when the
// defender holds a card there (the whole holding when the agreements restrict nothing).
int ChooseDefenderCardsInSuit(const sDefenderCardsInput& in);

// The holding with every card moved up past the played cards above it.
int PromoteHolding(int holding, int played);
// How much partner should want the suit led (higher is better), from the defender's and dummy's
// holdings promoted past the cards played so far.
int ScoreSuitForSuitPreference(const int& suit, const TPlayRecord& plays, const int& tricksDone,
                               const int& cardsInTrick, const sHand& myHand, const sHand& dummyHand, const int& mySeat,
                               const int& declarer);
// Whether dummy's long suit, led for the first time, is being set up from a broken honour holding.
bool IsDummySuitEstablishing(const int& suit, const TPlayRecord& plays, const int& tricksDone, const int& cardsInTrick,
                             const sHand& dummyHand, const int& timesLed);
