#pragma once
// A computer defender's card after the opening lead. The situation reads what the play so far
// says (leads, low cards under partner's lead, first discards, high-low), replays the defender's
// own earlier cards into a per-suit record kept by the analyser, chooses a suit and a card by the
// defence's rules in relative ranks (the cards already gone squeezed out), may move to the top
// card when the top cards cover the suit, maps the card back to a real one and finally moves it
// onto the cards the partnership's lead and signal agreements allow. Built for one card choice;
// nothing of it outlives the decision: what must survive lives in the analyser's sDefenceMemory.

#include <vector>

#include "core/FixedLenVec.h"
#include "core/Types.h"
#include "play/DeclarerPlaySituation.h"
#include "play/DefenderCards.h"
#include "play/DefenderPlay.h"
#include "play/PlaySituation.h"

struct sPairProfile;
struct sShownLeadLengths;

// What a seat's leads and plays in a suit have left to read. Ordered: the lead rules prefer the
// suit with the highest partner signal.
enum eSignalCode : int {
  SIG_NONE = 128,
  SIG_LEAD_PENDING = 129,
  SIG_PLAY_PENDING = 130,
  SIG_ENCOURAGING = 144,
  SIG_HIGH_LOW = 160,
  SIG_JACK_LEAD = 176,
  SIG_QUEEN_LEAD = 184,
  SIG_KING_LEAD = 192,
};

// How the defender has led or followed in a suit so far.
enum eOwnSuitRecord : int {
  OWN_NONE = 0,
  OWN_LED = 1,
  OWN_PLAIN_FOLLOW = 2,
  OWN_SIGNAL_FOLLOW = 3,
  OWN_LED_THREE_SMALL = 4,
};

using TSeatSuitInts = CFixedLenVecPlayer4<CFixedLenVecSuit4<int>>;

// A length and a mask of A', K', Q', J' held: the honour holdings a discarding defender keeps.
struct sLengthHonours {
  int length;
  int honours;
};

class CDefenderPlaySituation : public CPlaySituation {
 public:
  explicit CDefenderPlaySituation(const CPlaySituation& situation);
  CDefenderPlaySituation(const CDefenderPlaySituation& other);
  CDefenderPlaySituation& operator=(const CDefenderPlaySituation&) = delete;

  // The whole decision: random and forced cards first, then signals, the own-suit replay and the
  // rules. The memory is the analyser's and is brought up to date here.
  sCard mComputeCard(sCard& card, sDefenceMemory& memory, std::vector<int>* codes);

  // Signal reading.
  void mReadSignals(std::vector<int>* codes);
  void mInterpretPartnerSignals(std::vector<int>* codes);

  // The rules' card, the top-card override, the real card and the agreements.
  sCard mComputeDefendersPlay(sCard& card, std::vector<int>* codes);
  // The inputs of ChooseDefenderCardsInSuit for the defender's play from `suit` now.
  sDefenderCardsInput mAgreementInput(int suit) const;

  // The own-suit record.
  void mReplayOwnPlays(sDefenceMemory& memory, std::vector<int>* codes);
  int mRecordOpeningLead(const int& suit) const;
  int mRecordLead(const int& suit) const;
  int mRecordFollow(const int& suit, std::vector<int>* codes);
  int mRecordSignalChance() const;

  // Leading.
  sSuitCard mComputeLead(std::vector<int>* codes);
  bool mPartnerHasNoTrumps(int suit) const;
  // Whether this defender holds the top card of another suit than `suit`: a way back in once he
  // has given up the lead.
  bool mTopCardElsewhere(int suit) const;
  // Whether this defender holds an ace or a king of another suit than `suit`: a way back in that
  // may come, where the ace is a sure one.
  bool mAceOrKingElsewhere(int suit) const;
  // Whether partner's one card of the suit so far, by the cards in sight, was a singleton: he
  // is void there now.
  bool mPartnersOnlyCardWasASingleton(int suit) const;
  // Whether partner's honour, led at trick one or played under this defender's ace, with the
  // card below it not his, and the lower card he played to the next round of the suit were all
  // he held there: he is void now.
  bool mPartnersHonourCameFromADoubleton(int suit) const;
  bool mPartnerCanRuff(int suit) const;
  // At notrump, with declarer shown out of the suit, every card of it still out is partner's:
  // whether each ranks above this hand's cards and dummy's, his winners that a lead of it cashes.
  bool mLeadsToPartnersWinners(int suit) const;
  // In a suit contract, whether partner's honour lead, with the card below it this hand's or
  // dummy's, was no sequence but a short suit led for a ruff, and partner has no trump left to
  // ruff with: his lead asks for nothing more, and going on only leads into declarer's cards.
  bool mPartnersShortLeadIsSpent(int suit) const;
  bool mDummyHasShortTopSequence(int suit) const;
  // In a suit contract, whether declarer, void in the suit with trumps left, would ruff this
  // defender's ace, leaving dummy's king the suit's top card: led, it gives declarer a discard
  // and the defence nothing.
  bool mAceRuffedUnderDummysKing(int suit) const;
  int mDeclarerPossibleLength(int suit) const;
  int mDeclarersCardsShownAtTrickOne(int suit) const;
  // The card still out that partner's third-hand card at trick one, the lower of two touching,
  // denies him; 0 where it denies none.
  int mCardDeniedByPartnersTrickOneCard(int suit) const;
  // The card still out just above partner's honour opening lead, which he would have led from
  // the two touching, for his partner returning the suit at notrump; 0 where it denies none.
  int mCardDeniedByPartnersHonourLead(int suit) const;
  void mScoreTrumpLead(int& score) const;
  void mScoreLeadLength(const int& suit, int& score) const;
  void mScoreLeadHonours(const int& suit, int& score) const;
  void mScoreLeadHistory(const int& suit, int& score) const;
  bool mPartnerDiscardedLowest(int suit) const;
  bool mPartnerDiscardEncourages(int suit) const;
  void mScoreLeadAgainstDummy(const int& suit, int& score) const;
  int mChooseLeadCard(const int& suit, std::vector<int>* codes) const;

  // Following.
  sSuitCard mComputeFollowPlay(std::vector<int>* codes);
  int mChooseFollowCard(std::vector<int>* codes);
  int mCountOutsideTricks(std::vector<int>* codes) const;
  // Cards known not to be partner's (`notPartners`, beyond this hand's and dummy's) are left out
  // of the holdings he may have led from.
  bool mPartnersOpeningLeadIsFourthBest(int notPartners = 0) const;
  // Whether no holding of four cards, the opening card and unseen ones, leads that card by the
  // leader's agreements: the lead came from three cards at most.
  bool mPartnersOpeningLeadIsFromThreeAtMost() const;
  using tOpeningLeadTest = bool (*)(int suit, int card, int unseen, const sPairProfile& profile,
                                    const sShownLeadLengths& shown, const TCall& contract);
  bool mPartnersOpeningLeadMayComeFrom(tOpeningLeadTest mayBeLed, int notPartners = 0) const;
  // By the rule of eleven on partner's opening lead: the cards above it that declarer still
  // holds, those he has played above it taken off.
  int mDeclarersCardsAboveOpeningLead() const;
  // Whether partner's first discard in the suit led was an honour just below the defender's top
  // card, that card being above every card out but the trick's winner: partner holds the run.
  bool mPartnersDiscardShowsTheRunBelow() const;
  int mOvertakeOrWinCheaply() const;
  int mFourthHandCard(int outside) const;
  int mDefaultFollowCard() const;
  int mSecondHandCard(int outside, std::vector<int>* codes);
  int mThirdHandCard(int outside, std::vector<int>* codes);
  int mPlayBeforeDummy(int outside, std::vector<int>* codes);
  int mPlayAfterDummy(int outside);

  // Void in the suit led.
  sSuitCard mComputeVoidPlay(std::vector<int>* codes);
  bool mShouldRuff(std::vector<int>* codes) const;
  bool mShouldOverruff() const;
  // Whether partner's queen or jack led promised a card still out that takes the trick in progress.
  bool mPartnersLedHonourPromisesTheWinner() const;
  bool mDeclarerLetPartnersLowerCardWin() const;
  sSuitCard mChooseRuffCard() const;
  int mScoreDiscardSuit(const int& suit) const;
  bool mDeclarerHasDiscarded(int suit) const;
  int mChooseDiscardCard(const int& suit) const;

  TSeatSuitInts m_aLeadSignal;
  TSeatSuitInts m_aDiscardSignal;
  TSeatSuitInts m_aSignalCard;
  CFixedLenVecSuit4<int> m_aOwnSuitRecord;
  CFixedLenVecSuit4<int> m_aPartnerSignal;
  const sHand* m_pDummyRelative;
  bool m_bDummyAllWinners = true;

 private:
  // The notation of the rules: relative holdings and lengths of the defender, dummy and the two
  // unseen hands; shown-out flags; lengths shown in the bidding less the cards played.
  int mine(int s) const { return m_myRelative.m_holdings[s]; }
  int myLen(int s) const { return m_myRelative.m_lengths[s]; }
  int dummy(int s) const { return m_pDummyRelative->m_holdings[s]; }
  int dummyLen(int s) const { return m_pDummyRelative->m_lengths[s]; }
  // Dummy holds an ace or a king (relative) in a suit other than s: a way in outside it.
  bool dummyTopOutside(int s) const {
    for (int x = 0; x < 4; ++x)
      if (x != s && (dummy(x) & (ACE | KING))) return true;
    return false;
  }
  int unseen(int s) const { return m_hiddenRelative.m_holdings[s]; }
  int unseenLen(int s) const { return m_hiddenRelative.m_lengths[s]; }
  bool out(int p, int s) const { return m_showedOut[p][s]; }
  int shown(int p, int s) const { return m_shownLengths[p][s]; }
  int signal(int s) const { return m_aPartnerSignal[s]; }
  bool mNotrump() const { return m_trump >= 4; }
  bool mIsTrump(int s) const { return m_trump < 4 && s == m_trump; }
  // Tests on the trump suit are false at notrump.
  int myTrumps() const { return mNotrump() ? 0 : mine(m_trump); }
  int myTrumpLen() const { return mNotrump() ? 0 : myLen(m_trump); }
  int dummyTrumps() const { return mNotrump() ? 0 : dummy(m_trump); }
  int dummyTrumpLen() const { return mNotrump() ? 0 : dummyLen(m_trump); }
  int unseenTrumps() const { return mNotrump() ? 0 : unseen(m_trump); }
  int unseenTrumpLen() const { return mNotrump() ? 0 : unseenLen(m_trump); }
  bool mIsRho() const { return mGetMe() == m_declarerRho; }
  bool mIsLho() const { return mGetMe() == m_declarerLho; }
  int mSide(int seat) const { return PartnershipOf(seat); }
  // The trump tricks partner may hold (0 when partner showed out).
  int mPartnerTrumpsPossible() const;
};
