#pragma once
// The cards of one suit that a partnership's opening-lead agreements allow the leader to lead:
// the pattern tables and chosen-lead arrays of the pair profile turned into cards, with the
// special leads, suit-preference leads, the trump-parity rule and the styles of the computer
// opponents. Every operation returns a set of the leader's cards in the suit (a holding mask);
// the callers choose among them. Nothing here keeps state.

#include "bidding/Meaning.h"
#include "core/Hand.h"
#include "core/HoldingSpec.h"
#include "core/Types.h"
#include "profile/PairProfile.h"

// The shown minimum lengths of the led suit, in the leader's order of seats.
struct sShownLeadLengths {
  int mine = 0;
  int lho = 0;
  int partner = 0;
  int rho = 0;
};

class CSignalChoices {
 public:
  // Against notrump: a suit nobody of the leader's side bid, partner's suit, a suit both bid, a
  // suit an opponent bid. `tricksDone` 0 is the opening lead.
  static int mUnbidOpeningLeadsAgainstNotrump(const int& suit, const sHand& myHand, const sPairProfile& profile,
                                              const TCall& contract, const int& tricksDone);
  static int mPdSuitOpeningLeadsAgainstNotrump(const int& suit, const sHand& myHand, const sPairProfile& profile,
                                               const TCall& contract, const int& tricksDone);
  static int mBothSuitOpeningLeadsAgainstNotrump(const int& suit, const sHand& myHand, const sPairProfile& profile,
                                                 const TCall& contract, const int& tricksDone);
  static int mOppSuitOpeningLeadsAgainstNotrump(const int& suit, const sHand& myHand, const sPairProfile& profile,
                                                const TCall& contract, const int& tricksDone);
  // Against a suit contract.
  static int mUnbidOpeningLeadsAgainstSuit(const int& suit, const sHand& myHand, const sPairProfile& profile,
                                           const sShownLeadLengths& shown, const TCall& contract, const int& tricksDone,
                                           const bool& oddLengthsFlag);
  static int mPdSuitOpeningLeadsAgainstSuit(const int& suit, const sHand& myHand, const sPairProfile& profile,
                                            const sShownLeadLengths& shown, const TCall& contract,
                                            const int& tricksDone, const bool& oddLengthsFlag);
  static int mBothSuitOpeningLeadsAgainstSuit(const int& suit, const sHand& myHand, const sPairProfile& profile,
                                              const sShownLeadLengths& shown, const TCall& contract,
                                              const int& tricksDone, const bool& oddLengthsFlag);
};

// Whether a holding of the given length belongs to a lead pattern; `alternative` counts only
// A K Q J as honours and, with `widen`, lets a doubleton with the ten pass as two small cards.
bool MatchesLeadPattern(const HoldingSpec& pattern, int holding, int length, bool alternative, bool widen);
// The cards of a holding named by an ordinal card mask (bit 12 the highest card held).
int LeadPositionsToCards(int positions, int holding, int length);

// The cards of `suit` that the leader's agreements allow as the lead, after the trivial holdings
// and the computer opponents' styles; the shown lengths are those of the four seats from the
// leader round.
int ChooseLeadCardsInSuit(const int& suit, const sHand& myHand, const sPairProfile& profile, const sRange& myShown,
                          const sRange& lhoShown, const sRange& partnerShown, const sRange& rhoShown,
                          const TCall& contract, const bool& oddLengthsFlag);
