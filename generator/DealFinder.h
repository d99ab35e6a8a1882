#pragma once
// The deal finder: tries the numbered random deals one after another for deals that fit a list
// of specifications: the hand constraints hold, the computer players (with the given pair
// profiles) bid the required sequence, and the constraints that read the evaluation of the hand
// to call hold once the sequence is complete. A near-miss specification also needs the computer
// not to make its conventional call next.
//
// The caller runs mStep with a time budget until mIsDone. A list that no deal can meet is
// refused at construction (mProblems, done at once, no deal tested): no specification, a range
// with min above max, suit ranges of a seat that cannot total 13 cards, a suit shared out beyond
// 13 cards or points beyond 40, an index the measures would refuse, a quota with no candidate.
// A failure while a deal is tested ends the search with its text in mProblems.
//
// Each finder owns its evaluator and bids on a table of its own, so finders never share state;
// the bidding engine must not be bidding elsewhere meanwhile.

#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "generator/DealEvaluator.h"
#include "generator/DealSpec.h"
#include "profile/PairProfile.h"

class CTableSupervisor;

class CDealFinder {
 public:
  CDealFinder(const std::vector<DealSpec>& specs, const int& firstDealNumber, const int& dealsWanted,
              const CFixedLenVecPartnership2<sPairProfile>& profiles);
  ~CDealFinder();
  CDealFinder(const CDealFinder&) = delete;
  CDealFinder& operator=(const CDealFinder&) = delete;

  // Tests deal numbers until the budget is spent, the finder is done or `stop` is set; at least
  // one number per call unless done or stopped.
  void mStep(const int& budgetMs, const std::atomic<bool>* stop = nullptr);

  bool mIsDone() const { return m_isDone; }
  int mNumTested() const { return m_numTested; }
  int mNumFound() const { return static_cast<int>(m_foundDeals.size()); }
  // Throws std::out_of_range for an index outside 0 .. count - 1.
  sFoundDeal mGetFoundDeal(const int& index) const;
  std::vector<sFoundDeal> mGetFoundDeals() const { return m_foundDeals; }
  // Why the search was refused or ended early; empty while it is sound.
  const std::vector<std::string>& mProblems() const { return m_problems; }
  // The deal number to be tested next.
  int mNextDealNumber() const { return m_dealNumber; }

 private:
  struct sCandidate {
    std::vector<TCall> m_calls;
    std::vector<const CDealConstraint*> m_constraints;
    std::vector<const CDealConstraint*> m_afterAuctionConstraints;
    int m_dealType = kNoDealType;
    int m_dealSubType = 0;
    TCall m_nearMissCall = kAnyCall;
    bool m_isNearMiss = false;
  };
  using Key = std::pair<int, bool>;
  using CandidateList = std::list<sCandidate>;

  void mCheckSpecs(const std::vector<DealSpec>& specs);
  void mBuildCandidates(const std::vector<DealSpec>& specs);
  void mTestDeal();
  CTableSupervisor& mTable();
  void mDealOnTable(const CDeal& deal, int dealer, const CFixedLenVecPartnership2<bool>& vulnerable);
  bool mHolds(std::vector<const CDealConstraint*>& list, const CDeal& deal,
              const CFixedLenVecPartnership2<bool>& vulnerable, const sHandEvaluation& evaluation);
  void mRecord(const sCandidate& c);

  int m_dealNumber = 1;
  int m_dealsWanted = 0;
  CFixedLenVecPartnership2<sPairProfile> m_profiles;
  std::vector<sFoundDeal> m_foundDeals;
  CandidateList m_candidates[4];
  CandidateList m_rejected[4];
  int m_numTested = 0;
  bool m_isDone = false;
  std::map<Key, int> m_quotas;
  std::vector<std::string> m_problems;
  CDealEvaluator m_evaluator;
  std::unique_ptr<CTableSupervisor> m_table;
};

// Shuffles the list with the generator x = x * 214013 + 2531011 started at the seed.
void ShuffleFoundDeals(std::vector<sFoundDeal>& deals, const int& seed);
