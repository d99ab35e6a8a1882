#pragma once
// The card of a computer player of the declaring side (declarer, and dummy whose cards declarer
// plays): a random card when the profile asks for it, forced cards, a plan that wins every
// remaining trick, or else the rules of the lead or of the follow in relative ranks (the cards
// already gone squeezed out), varied among equal cards, unblocked, false-carded and mapped back
// to a real card. Built for one card choice; the discard look-ahead works on copies.

#include <vector>

#include "core/FixedLenVec.h"
#include "core/Types.h"
#include "play/PlaySituation.h"

// The declaring side's plan of one suit, every count doubled (2 is one card or one trick).
struct sSuitPlayPlan {
  int ownTop = 0;
  int partnerTop = 0;
  int combinedTop = 0;
  int partnerEntrySure = 0;
  int ownLength = 0;
  int partnerLength = 0;
  int shortLength = 0;
  int longLength = 0;
  int outstandingLength = 0;
  int longerDefenderLength = 0;
  int shorterDefenderLength = 0;
  int topTricks = 0;
  int lengthTricks = 0;
  int forcingTricks = 0;
  int finesseTricks = 0;
  int extraTricks = 0;
  int topSequence = 0;
  int losers = 0;
  int losersWithOwnRuffs = 0;
  int losersWithPartnerRuffs = 0;
  int ruffsInPartner = 0;
  int ruffsInOwn = 0;
  int blockedRounds = 0;
  int blockageRelief = 0;
  int stoppers = 0;
  int defenceTricks = 0;
  int entriesToOwn = 0;
  int entriesToPartner = 0;
  int lastPassRuffs = 0;
};

// Hand flags of the hand on play and of its partner.
enum eHandFlag : int {
  HF_HOLDS_TRUMPS = 0,
  HF_SAFE_RUFF = 1,
  HF_ENTRY = 2,
  HF_NO_RISK = 3,      // in the hand on play's group
  HF_DRAW_TRUMPS = 3,  // in the partner's group
  HF_SURE_ENTRY = 4,
  HF_SIDE_ENTRY = 5,
  HF_SURE_SIDE_ENTRY = 6,
  HF_ALL_SURE = 7,
};

struct sHandFlags {
  bool f[8] = {false, false, false, false, false, false, false, false};
  bool& operator[](int i) { return f[i]; }
  bool operator[](int i) const { return f[i]; }
  void mClear() {
    for (bool& b : f) b = false;
  }
};

// The plan marks the lead rules leave for the partner's play to the same trick.
enum ePlayMark : int {
  PM_NONE = 0,
  PM_LOW = 1,
  PM_WIN_CHEAPLY = 2,
  PM_HIGH = 3,
  PM_FINESSE = 4,
  PM_RUFF_LOW = 5,
  PM_FINESSE_NO_DUCK = 6,
  PM_ALL_TRICKS = 7,
  PM_OVERTAKE = 8,  // the partner wins the low card led with its lowest card above: its way in
};

using TPlayMarks = CFixedLenVecSuit4<int>;

// A suit and a card of it (a one-bit relative holding while the rules choose).
struct sSuitCard {
  int suit = 0;
  int card = 0;
};

// Whether holding `y` cannot win a trick in the suit led from holding `x`.
bool IsEntryBlocked(int x, int y);
// The defence's tricks (doubled) against a combined top of the side when the longer defender
// holds `longer` (doubled) cards.
int DefenceTricksAgainst(int top, int longer);
// `x` with card `c` taken out of the ranking: the cards below it move up one place.
int CompressOut(int x, int c);
// The seat `lho` followed to an earlier trick of the suit after a card of the declaring side below
// the real card `real`, and that card won: the seat holds no card from `real` upward.
bool LhoLetALowerCardWin(const CPlaySituation& q, int lho, int suit, int real);

class CDeclarerPlaySituation : public CPlaySituation {
 public:
  explicit CDeclarerPlaySituation(const CPlaySituation& situation);
  CDeclarerPlaySituation(const CDeclarerPlaySituation& other);
  CDeclarerPlaySituation& operator=(const CDeclarerPlaySituation&) = delete;

  sCard mComputeDeclarersPlay(sCard& card, TPlayMarks& marks, std::vector<int>* codes);
  sCard mChooseDeclarerCard(sCard& card, TPlayMarks& marks, std::vector<int>* codes);
  // The steps after the rules' relative card: another card of its run of equal cards (declarer
  // only, chosen by the holdings so the defence cannot read the card), unblocking, a false card,
  // and back to the real card (0 when the hand does not hold the relative card).
  int mVaryAmongEqualCards(int suit, int card) const;
  int mUnblock(int suit, int card) const;
  int mFalseCard(int suit, int card) const;
  int mRealCard(int suit, int card) const;

  // Planning.
  void mBuildPlayPlan(std::vector<int>* codes);
  void mComputeSuitPlan(int suit, std::vector<int>* codes);
  int mComputeSuitEntries(int suit, int topLosers, int pass, sHandFlags& flags);

  // Leading.
  sSuitCard mChooseLead(TPlayMarks& marks, std::vector<int>* codes);
  int mChooseCrossruffLead(int suit, int& score, int& mark, std::vector<int>* codes);
  bool mLeadRisksRuff(int suit, int mode) const;
  bool mBetterLedFromPartner(int suit) const;
  bool mBetterLedFromOwn(int suit) const;
  int mAffordableExtra(int suit, int extra) const;
  int mScoreLeadSuit(int suit, int& score, int& mark, int& extra, std::vector<int>* codes);
  // Whether this hand's doubleton of `suit`, its top card above the defenders' cards there,
  // crossing to the partner's four cards or more, leads the top card first to unblock them
  // (`led`: the suit the partner is to lead, or -1).
  bool mDoubletonTopCardGoesFirst(int suit, int led) const;
  // Whether the partner holds a sure winner, a way in, in a suit other than `suit`.
  bool mPartnerHasSureEntryOutside(int suit) const;
  // Whether the winners of `suit` in the hand shorter in it are that hand's ways in to a long suit
  // of its own not yet set up (for the partner, its only sure ones): they are kept for it, not
  // cashed to unblock.
  bool mShortHandKeepsEntries(int suit) const;
  // At notrump: whether this hand's own long suit, one round from set up, goes before the suit
  // named, which holds its one way back or crosses to the partner's winners that want a split.
  bool mLongSuitSetUpFirst(int suit) const;
  // Whether this hand holds the top card of a suit other than the one or two named: a way in.
  bool mTopCardOutside(int suit, int other = -1) const;
  // In a suit contract: whether leading the hand's last trump leaves winners or a long suit of
  // the hand with no way back to them. Either the trump loses the lead (a defender's trump beats
  // it, and the trick goes to that defender or to a higher trump of the partner) while the hand
  // holds winners of a side suit the partner is void in and no winner of another suit, or
  // mLastTrumpIsTheWayBack, or mLastTrumpsStopAVoidSuit.
  bool mTrumpLeadStrandsWinners() const;
  // In a suit contract: the long run of winners (four sure tricks or more) of this hand, or with
  // `partners` of the partner, whose one way in outside the run is its last trump, above the
  // defenders', while one defender holds two trumps or more and the other hand keeps a trump (and,
  // for the partner, a card of the run to cross with); -1 when there is none.
  int mRunReachedByLastTrump(bool partners) const;
  // The hand's last trump is its top one, but one defender keeps a trump above the partner's after
  // it; the hand holds no side winner and a suit of four or more headed by the defenders, which
  // the partner, with no winner to get in, cannot lead to it: the trump is the hand's way back to
  // that suit once the defenders' top card is knocked out.
  bool mLastTrumpIsTheWayBack() const;
  // The hand's last trump and the partner's last one both beat the defenders' trumps, the side is
  // void in a suit where the defenders hold two or more cards, and a loser of another suit gives
  // them the lead: a trump lead spends both trumps at once and lets them run that suit.
  bool mLastTrumpsStopAVoidSuit() const;
  // The hand's last trump beats the defenders' and is its one way back to its long suit, whose
  // winners the partner's higher cards block (the partner wins them and leads a trump back), and
  // the hand has no other side winner: led now, it leaves the long winners without a way in. With
  // `partners` the same of the partner's last trump, blocked by this hand's higher cards: a trump
  // led now takes the partner's way in before this hand has cashed its blockers.
  bool mLastTrumpReachesBlockedSuit(bool partners = false) const;
  // At notrump: whether the defenders, once in, beat the contract with the tricks they have won and
  // those of the suits the side no longer stops.
  bool mLostLeadBeatsTheContract() const;
  // At notrump: this hand, the longer with three cards or more, holds the ace and queen of `suit`,
  // the king out with another card, and the left-hand defender let a lower card of the side win an
  // earlier round from behind it: the king lies with the right-hand defender. With the bare ace and
  // queen the finesse is worth at most the queen, not the partner's way in spent on it.
  bool mKingMarkedOnTheRight(int suit) const;
  // The left-hand defender followed once to the suit, under a winner of the side, with the card
  // just below the one top card still out above it, though lower cards were out for him to play:
  // he holds that top card bare or none of the suit.
  bool mLhoHoldsAtMostTheTopCard(int suit) const;
  int mChooseLeadCard(int suit, int& mark, int& extra, std::vector<int>* codes);
  int mLeadLow1(int suit, int& mark);
  int mLeadLow3(int suit, int& mark);
  int mLeadLow4(int suit, int& mark);
  int mLeadLow5(int suit, int& mark);
  int mLeadHigh1(int suit, int& mark);
  int mLeadCashing(int suit, int& mark, int& extra);
  int mLeadLowOrUnblock(int suit, int& mark, int& extra);
  int mLeadTowardSplitHonours(int suit, int& mark, int& extra);
  int mLeadTopOrLow(int suit, int& mark, int& extra);
  int mLeadByTenNine(int suit, int& mark, int& extra);
  int mLeadCashingSpendExtra(int suit, int& mark, int& extra);
  int mLeadLowUnlessLhoVoid(int suit, int& mark, int& extra, int markToSet = PM_FINESSE);
  int mLeadLowUnlessLhoVoid6(int suit, int& mark, int& extra);
  int mLeadFromSequence(int suit, int& mark, int& extra);
  int mLeadWithKing(int suit, int& mark, int& extra);

  // Following.
  sSuitCard mChooseFollowCard(TPlayMarks& marks, std::vector<int>* codes);
  int mSecondHandCard();
  int mSecondHandHighOrLow();
  int mSecondHandLow();
  bool mIsInSequenceWithPartner(int c) const;
  // Whether card `c` of a hand of four or more cards of the suit led overtakes the partner's
  // winning card, the partner's last of the suit: no defender's card lies between the two, and
  // the defenders hold more cards above `c` than the hand does, so `c` is no trick of its own
  // while the lead in the long hand is worth keeping, and the hand holds more cards of the suit
  // than the defenders together.
  bool mOvertakesAsEqual(int c) const;
  // The hand's cards, outside suit `s`, of the suits the partner is out of where every card of the
  // hand beats the defenders' (and no defender's trump can ruff them): winners that only a lead
  // from this hand cashes.
  int mStrandedWinners(int s) const;
  // Second hand, short in the suit led opposite the partner's winners: whether the hand's top card
  // stays rather than unblock, as its one way in to winners of another suit.
  bool mKeepsTheTopCardAsTheWayIn() const;
  bool mHoldUpAce() const;
  // Whether the ace of `suit` is still out and the auction places it with the left-hand opponent.
  bool mAceMarkedWithLho(int suit) const;
  // Whether the auction gives the left-hand opponent all but at most one of the defenders' cards
  // of `suit` still out (a pre-empt, say): a finesse against it cannot work.
  bool mLhoHoldsTheSuit(int suit) const;
  // Whether the leader of the current trick may hold no more of the suit it led: the card is the
  // opening lead, or it follows a higher card of the suit the leader played before.
  bool mLeaderMayBeShort() const;
  // At notrump: the side's top winners make the contract and the defenders, given the lead, may
  // have winners enough to set it.
  bool mContractSureWithoutFinesse() const;
  // Whether the tricks won and the side's top tricks make the contract.
  bool mTopTricksMakeTheContract() const;
  // Second hand at notrump holding the ace of the suit led, the side its queen and the defenders
  // its king: the card that loses only to the king, or `low` when the partner, last to play, holds
  // one; 0 when neither hand does, when the third hand made the opening lead, or when the leader
  // switched into dummy's ace and queen against a contract the top tricks make.
  int mCardUnderTheKing(int low) const;
  // Second hand at notrump in dummy, holding the ace and queen of the suit led with the king out:
  // the leader leads the suit for the first time, though it sees them, and the side's top tricks
  // make the contract.
  bool mLeaderSwitchedIntoTheTenace() const;
  int mWinCheaply() const;
  int mThirdHandCard(TPlayMarks& marks);
  int mFourthHandCard();
  sSuitCard mChooseVoidCard(TPlayMarks& marks, std::vector<int>* codes);
  sSuitCard mChooseRuffCard();
  sSuitCard mChooseOverruffCard();
  // The ruffing trump that keeps the side's n highest trumps for drawing the defenders' (the
  // lowest when there is nothing to keep), raised above all but the defenders' top trump before a
  // left-hand opponent who is out of the suit or may well be.
  int mRuffAboveTheDraw(int n, bool lhoMayBeVoid) const;
  int mDiscardValue(int suit, std::vector<int>* codes);
  // A copy of the situation with the hand's lowest card of the suit thrown, as a discard leaves it.
  CDeclarerPlaySituation mWithoutLowestCard(int suit) const;
  // Whether the hand's lowest card of the suit, thrown now, leaves the side a loser fewer in it.
  bool mDiscardSavesALoser(int suit);

  sHandFlags m_ownFlags;
  sHandFlags m_partnerFlags;
  CFixedLenVecSuit4<sSuitPlayPlan> m_suitPlans;
  CFixedLenVecSuit4<bool> m_cheapWin{false};
  CFixedLenVecSuit4<int> m_cheapWinLeader{0};
  sHand* m_partnerHoldings;
  int m_expectedUndertricks = 0;
  bool m_crossruff = false;
  bool m_crossruffTakesAll = false;
  bool m_drawTrumpsFirst = false;
  int m_entriesToOwn = 0;
  int m_entriesToPartner = 0;
  int m_trumpsForRuffs = 0;
  bool m_ruffFirst = false;
  int m_trickShortfall = 0;

 private:
  // Relative holdings and counts of suit s: the hand on play, its partner, the defenders.
  int A(int s) const { return m_myRelative.m_holdings[s]; }
  int B(int s) const { return m_partnerHoldings->m_holdings[s]; }
  int O(int s) const { return m_hiddenRelative.m_holdings[s]; }
  int a(int s) const { return m_myRelative.m_lengths[s]; }
  int b(int s) const { return m_partnerHoldings->m_lengths[s]; }
  int o(int s) const { return m_hiddenRelative.m_lengths[s]; }
  bool mIsTrump(int s) const { return m_trump < 4 && s == m_trump; }
  bool mSuitContract() const { return m_trump < 4; }
  bool mTrumpsOut() const { return m_trumpsOut != 0; }
  const sSuitPlayPlan& P(int s) const { return m_suitPlans[s]; }
  // No way back to this hand but through the suit named: fewer than two of its ways in lie outside it.
  bool mNoWayBackOutside(int s) const { return m_entriesToOwn - P(s).entriesToOwn < 2; }
  const sSuitPlayPlan& TP() const { return m_suitPlans[m_trump]; }
  int mHighest(int s) const;
  int mLowest(int s) const;
  int mSideOf(int seat) const { return PartnershipOf(seat); }
  sSuitCard mLeadChoiceFallback(TPlayMarks& marks, std::vector<int>* codes, CFixedLenVecSuit4<int>& score,
                                CFixedLenVecSuit4<int>& card, CFixedLenVecSuit4<int>& extra, int best);
};
