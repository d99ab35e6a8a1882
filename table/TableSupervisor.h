#pragma once
// The game controller of one table: the deal, the auction, the play, the contract, the running
// score and the seats' human/computer flags, moved from state to state only by numbered
// commands through mDoCommand.
//
// Layering decision: the per-call engine records and meanings (CEngineCallInfo, CMeaning,
// CMeaningAlternatives) and the per-seat analysers belong to the bidding and card play engines,
// which sit above this library. The supervisor therefore holds them as opaque owned objects
// behind the interfaces of table/EngineHooks.h (m_Meanings, m_CallEngine, m_CardEngine), which
// those engines create and fill; a user's own interpretation of a call travels in the request
// as a std::any. Everything the engines need to build their situations is a public field here
// (the situations are built over pointers to these fields); state changes still go only through
// mDoCommand and the operations it runs.

#include <list>
#include <memory>
#include <string>
#include <utility>

#include "core/Deal.h"
#include "core/FixedLenVec.h"
#include "core/Types.h"
#include "core/VectorOfDigits.h"
#include "profile/PairProfile.h"
#include "table/AuctionCalls.h"
#include "table/DealSpecification.h"
#include "table/DoubleDummyAnalysis.h"
#include "table/DoubleDummyHook.h"
#include "table/EngineHooks.h"
#include "table/ScoreRecords.h"
#include "table/TableEnums.h"
#include "table/TableRequest.h"
#include "table/TsHelperArrays.h"

// The pass-through argument of every flowchart and card choice; its list is emptied at every
// auction start.
struct sIntStack {
  std::list<int> m_List;
};

// An owned engine object that a copied table clones (every engine interface has mClone).
template <class T>
class CClonedPtr {
 public:
  CClonedPtr() = default;
  explicit CClonedPtr(std::unique_ptr<T> p) : m_p(std::move(p)) {}
  CClonedPtr(const CClonedPtr& o) : m_p(o.m_p ? o.m_p->mClone() : nullptr) {}
  CClonedPtr& operator=(const CClonedPtr& o) {
    if (this != &o) m_p = o.m_p ? o.m_p->mClone() : nullptr;
    return *this;
  }
  T* operator->() const { return m_p.get(); }
  T& operator*() const { return *m_p; }
  T* get() const { return m_p.get(); }
  explicit operator bool() const { return m_p != nullptr; }

 private:
  std::unique_ptr<T> m_p;
};

// An owned object that a copied table does not take along: the copy makes its own on first use.
// The private table of the claim count is one: it holds nothing a copy would need.
template <class T>
class CUncopiedPtr {
 public:
  CUncopiedPtr() = default;
  CUncopiedPtr(const CUncopiedPtr&) {}
  CUncopiedPtr& operator=(const CUncopiedPtr&) { return *this; }
  template <class... Args>
  T& mMake(Args&&... args) {
    m_p = std::make_unique<T>(std::forward<Args>(args)...);
    return *m_p;
  }
  T* get() const { return m_p.get(); }

 private:
  std::unique_ptr<T> m_p;
};

// Name of a strain 0..4 ("C" .. "NT"); "?" for anything else.
std::string StrainName(const int& strain);

// What a supervisor is built with: the ten arguments of its constructor, in their order, and the
// engines it runs with.
struct sTableSetUp {
  sDealSpecification m_DealSource{0};
  int m_ScoreMethod = 0;
  CFixedLenVecPlayer4<bool> m_HumanSeats{false};
  CFixedLenVecPartnership2<sPairProfile> m_PairProfiles;
  int m_PreferredDealer = 0;
  int m_PreferredBestHand = 0;
  bool m_PlayerSupervisor = false;
  CFixedLenVecPlayer4<bool> m_SeatKnown{false};
  bool m_RecordDecisionPath = true;
  const void* m_CreatorData = nullptr;
  TEngineBundle m_Engines;  // null: the bundle of the table whose engines build it, else the installed one
};

// The first table's auction, play and contract, kept for the duplicate replay of the board
// (mSaveFirstTableForReplay); the supervisor holds it as its base, under these names.
struct sFirstTableCopy {
  CFixedLenVec<CRecordedCall, 319> m_FirstTableCalls;
  CFixedLenVec13By4<sCard> m_FirstTablePlays;
  int m_FirstTableCallCount = 0;
  int m_FirstTableDoubling = 0;
  bool m_FirstTableAuctionWasBid = true;
  // contract call, strain, declarer, dummy, trick index, card in trick
  CFixedLenVec<int, 6> m_FirstTableContract{0};
  CFixedLenVec<int, 14> m_FirstTableTrickLeaders{0};
  CFixedLenVecPartnership2<int> m_FirstTableTricksWon{0};
};

// The auction (m_Calls and the texts kept per call) is its other base (table/AuctionCalls.h).
class CTableSupervisor : public sFirstTableCopy, public sAuctionCalls {
 public:
  static constexpr int kMaxCalls = 319;

  explicit CTableSupervisor(const sTableSetUp& setUp);
  CTableSupervisor(const sDealSpecification& dealSource, const int& scoreMethod,
                   const CFixedLenVecPlayer4<bool>& humanSeats,
                   const CFixedLenVecPartnership2<sPairProfile>& pairProfiles, const int& preferredDealer,
                   const int& preferredBestHand, const bool& playerSupervisor,
                   const CFixedLenVecPlayer4<bool>& seatKnown, const bool& recordDecisionPath, const void* creatorData,
                   TEngineBundle engines = nullptr);
  CTableSupervisor(const CTableSupervisor& other) = default;
  CTableSupervisor& operator=(const CTableSupervisor& other) = default;
  ~CTableSupervisor() = default;

  // The dispatcher: the only way to change the state. Every command starts by resetting the
  // exchange (nobody thinking, no stop request).
  sTableResult mDoCommand(const sTableRequest& request, sTsHelperArrays& exchange);
  // The same for a command given to a private table while one command of the caller runs: the
  // caller's exchange is not reset, so its stop request holds for the private table's engines
  // and is still there when the caller's command goes on.
  sTableResult mDoPrivateCommand(const sTableRequest& request, sTsHelperArrays& exchange);

  // Accessors.
  TableState mGetState() const { return m_State; }
  TableCommand mGetNextCommand() const { return m_NextCommand; }
  int mGetDeclarer() const { return m_Declarer; }
  TCall mGetCallArray(const int& index) const;
  sCard mGetPlayArray(const int& trick, const int& position) const;
  CVectorOfDigits mGetNewDealNumber();
  sRubberScore mGetRubberScore() const { return m_RubberScore; }
  sDuplicateScore mGetDuplicateScore() const { return m_DuplicateScore; }
  sPairProfile mGetPairProfile(const int& partnership) const { return m_PairProfiles[partnership]; }
  bool mIsHuman(const int& seat) const { return m_Human[seat]; }

  // Auction (legality has no side effects; the bidding box asks it too).
  bool mIsLegalCall(const TCall& call) const;
  TableState mRecordCall(const TCall& call, const bool& interpretationGiven, const std::any& interpretation,
                         sTsHelperArrays& exchange);
  static bool mIsValidContract(const sSpecifiedContract& contract);
  TableState mSetContract(const sSpecifiedContract& contract, const bool& resetMeanings);
  void mUndoLastCall();

  // Play.
  bool mIsLegalPlay(const sCard& card) const;
  void mRecordPlay(const sCard& card);
  void mRecordEquivalentPlay(const sCard& card);
  void mUndoLastPlay();
  bool mIsEquivalentCard(const sCard& card) const;
  bool mIsSeatVisible(int seat) const;
  CFixedLenVecSuit4<int> mSeenCards(int except) const;

  // Computer turns.
  void mComputeComputerCall(sTsHelperArrays& exchange);
  void mPlayComputerCard(sTsHelperArrays& exchange);

  // Deal set-up.
  TableError mSetUpNextNormalDeal();
  TableError mSetUpSpecifiedDeal(const CDeal& deal, const int& dealer, const bool& vulnerableNS,
                                 const bool& vulnerableEW, const int& dealIndex, const CVectorOfDigits& dealNumber);
  TableState mSkipToNextDeal(TableError& error);
  bool mIsDealListExhausted() const;
  static bool mIsValidSpecifiedDeal(const CDeal& deal);
  bool mIsValidForComputerSeats(const CDeal& deal) const;

  // Deal start, respecification, score reset.
  void mStartAuction();
  void mRestartAuction();
  TableError mRespecifyPlayerHand(const CDeal& deal);
  void mZeroScore();

  // Deal-state resets.
  void mResetAuctionAndPlay();
  void mResetPlayState();
  void mSaveFirstTableForReplay();
  void mSaveFirstPlay() { mSaveFirstTableForReplay(); }

  // Claims.
  bool mIsClaimValid(const int& claimedTricks, const int& partnership) const;
  bool mIsValidClaim(const int& claimedTricks, const int& partnership) const {
    return mIsClaimValid(claimedTricks, partnership);
  }
  void mApplyClaim(const int& claimedTricks, const int& partnership);
  int ComputeClaimTricks(const int& partnership, sTsHelperArrays& exchange);

  // Double-dummy analysis of the position in play and the par contract of the deal, with the
  // table's own solver (table/DoubleDummyHook.h); each resets the stop request first.
  sBestCard ComputeDoubleDummyAnalysis(sTsHelperArrays& exchange);
  // The claim count: the remaining tricks of the side on turn within the budget. False when no
  // solver is installed or the search ran out of time or was stopped.
  bool mCountRemainingTricksDoubleDummy(long long budgetMs, sTsHelperArrays& exchange, int& tricks);
  sOptimalCards ComputeOptimalCards(sTsHelperArrays& exchange);
  CFixedLenVec13<sCardTricks> ComputeTricksPerCard(sTsHelperArrays& exchange);
  sParContractResult mComputeParContract(sTsHelperArrays& exchange);

  // Scoring of the finished deal (running score and the statistics of the user's seats).
  void mScoreThisDeal();

  // Player-supervisor mode: which suits the hidden seats have shown out of.
  void mUpdateCounts();

  // Loading a private table for a simulated play-out (no checks; the caller keeps it consistent).
  void mPrepareForSimulation(const CAuctionMeaningRecords& meanings,
                             const CFixedLenVecPartnership2<sPairProfile>& profiles);
  void mLoadDealAndContract(const CDeal& deal, const sSpecifiedContract& contract);
  void mLoadHandsAndContract(const CFixedLenVecPlayer4<sHand>& hands, const sSpecifiedContract& contract);
  void mLoadHandsContractAndLead(const CFixedLenVecPlayer4<sHand>& hands, const sSpecifiedContract& contract,
                                 const sCard& lead);
  void mPrepareForSampledPlay(const int& level, const CAuctionMeaningRecords& meanings,
                              const CFixedLenVecPartnership2<sPairProfile>& profiles,
                              const sSpecifiedContract& contract, const CFixedLenVec13By4<sCard>& plays);
  void mLoadPlayPosition(const int& tricks, const int& cardsInTrick, const int& seatOnTurn, const int& tricksNS,
                         const int& tricksEW, const CFixedLenVec<int, 14>& trickLeaders,
                         CFixedLenVecPlayer4<sHand> hands);
  void mLoadFullDealHands(CFixedLenVecPlayer4<sHand> hands);

  // Helpers shared by the operations.
  static TCall CallAfter(TCall bid);
  int mTrickWinnerIndex(int trick, int cards) const;  // index 0..cards-1 of the best card so far
  bool mIsDummyToBeSpecified() const;
  void mSetHandsKnownFlags();

  // The engines this table runs with; a copy shares them. Built without a bundle, a table takes
  // the one of the table whose engines build it; null: the installed engines, as they stand
  // when each is used.
  TEngineBundle m_Engines;
  TEngineBundle mEngineBundle() const { return m_Engines ? m_Engines : InstalledEngineBundle(); }

  // --- The record (public: the engines build their situations over these fields). ---
  CDeal m_CurrentDeal;  // the hands as they stand: a card leaves its hand when played
  CDeal m_Deal;         // as dealt (player-supervisor mode: unknown hands empty until given)
  bool m_NoDealYet = true;
  bool m_AuctionInProgress = false;
  bool m_PlayInProgress = false;
  int m_SeatOnTurn = 4;
  int m_Dealer = 4;
  CFixedLenVecPartnership2<bool> m_Vulnerable{false};
  CFixedLenVecPartnership2<int> m_BelowTheLine{0};
  CFixedLenVec13By4<sCard> m_Plays;
  int m_CallCount = 0;
  int m_SavedCallCount = 0;
  TCall m_LowestLegalBid = 16;
  TCall m_LastBid = 0;
  int m_LastBidder = 4;
  bool m_DoubleAllowed = false;
  bool m_RedoubleAllowed = false;
  int m_Doubling = 0;
  // The bidding engine's per-call and per-seat records (engine records, call meanings,
  // players' alternatives and shown meanings, work meanings).
  CClonedPtr<CAuctionMeaningRecords> m_Meanings;
  bool m_AuctionWasBid = true;
  TCall m_ContractCall = 0;
  int m_ContractStrain = 5;
  int m_Declarer = 4;
  int m_Dummy = 4;
  int m_TrickIndex = 0;
  int m_CardInTrick = 0;
  int m_SavedTrickIndex = 0;
  int m_SavedCardInTrick = 0;
  int m_TrickWinner = 4;
  CFixedLenVec<int, 14> m_TrickLeaders{0};
  CFixedLenVecPartnership2<int> m_TricksWon{0};
  bool m_PlayFlag = false;  // cleared with the play counters
  sRubberScore m_RubberScore;
  sDuplicateScore m_DuplicateScore;
  int m_DealRawScore = 0;
  bool m_PendingCallValid = false;
  bool m_PendingCallCutShort = false;
  TCall m_PendingCall = 0;
  std::string m_PendingChartName;
  std::string m_PendingChartPath;
  bool m_PendingCardValid = false;
  bool m_PendingCardCutShort = false;
  sCard m_PendingCard;
  int m_DealIndex = 0;
  CVectorOfDigits m_DealNumber{0};
  bool m_DealNumberKnown = false;
  int m_SeriesDealIndex = 0;
  CVectorOfDigits m_SeriesDealNumber{0};
  sDealSpecification m_DealSource;
  int m_ScoreMethod = 0;
  CFixedLenVecPlayer4<bool> m_Human{false};
  CFixedLenVecPlayer4<bool> m_HumanThisDeal{false};
  CFixedLenVecPlayer4<bool> m_HumanPermanent{false};
  CFixedLenVecPartnership2<sPairProfile> m_PairProfiles;
  int m_PreferredDealer = 0;
  int m_PreferredBestHand = 0;
  int m_Rotation = 0;
  sIntStack m_IntStack;
  TableState m_State = NEVER_CORRECTLY_CONSTRUCTED;
  TableCommand m_NextCommand = CV_STEP_BACK;
  bool m_FirstTableSaved = false;  // the first table (sFirstTableCopy) is kept
  const void* m_CreatorData = nullptr;
  // The engines of this table (null: not installed; see table/EngineHooks.h).
  CClonedPtr<CCallEngine> m_CallEngine;
  CClonedPtr<CCardEngine> m_CardEngine;
  int m_SolverTrump = 5;                               // strain the double-dummy solver's table was filled for
  CClonedPtr<CDoubleDummySolver> m_DoubleDummySolver;  // made on first use
  // Where the computer players finish the deal when the claim count has no double-dummy answer;
  // made on first use, one per table, so tables on different threads claim independently.
  CUncopiedPtr<CTableSupervisor> m_ClaimTable;
  CFixedLenVec<CFixedLenVec<bool, 4>, 13> m_CardWasPending;
  bool m_PlayerSupervisor = false;
  CFixedLenVecPlayer4<bool> m_SeatKnown{false};
  bool m_RecordDecisionPath = false;
  // Player-supervisor mode: what mUpdateCounts derives from the play record.
  CFixedLenVecPlayer4<CFixedLenVecSuit4<bool>> m_ShownOut;
  CFixedLenVecSuit4<int> m_UnseenCards{0};
  bool m_RevokeSeen = false;
  std::list<sCard> m_RevokePlays;

 private:
  void mInstallDeclarerAndDummy();
  void mSetNextPendingCall();
  // A saved call whose texts were kept becomes the pending call again, with those texts.
  void mTakePendingCallFrom(const CRecordedCall& saved);
  void mSetNextPendingCard();
  void mReturnToDealSource();
  void mHandOverUserSeats();
  void mLinkDeclarerAndDummy(bool madeHuman, int seat);
  bool mMaySupervise() const;
  TableError mStepForwardCall(sTsHelperArrays& exchange, bool testTurn);
  TableError mStepForwardCard(sTsHelperArrays& exchange, bool testTurn, bool supervised);
  TableState mStateAfterCard() const;
  TableState mAuctionState() const;
  TableError mRunCommand(const sTableRequest& request, sTsHelperArrays& exchange);
  TableError mRunStepBack();
  void mFinishDeal(int boardPosition);
  void mDealerRotationAndVulnerability(int boardPosition);
  bool mAcceptedByFilter(const CDeal& deal) const;
  void mAdvanceIndexSeries();
  void mAdvanceNumberSeries();
  TableError mSpecifyDummy(const CDeal& deal);
  TableError mRespecifyDummy(const CDeal& deal);
  bool mOverlapsSeenCards(const sHand& dummy) const;
  void mSetFallbackCard(bool followSuit);
  void mApplyFixedCardCorrections();
};
