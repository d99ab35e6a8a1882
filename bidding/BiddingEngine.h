#pragma once
// The bidding engine at the table: the engine's per-call and per-player records that the table
// supervisor owns through its seam, the computer's call, and the hand evaluation of the seat on
// turn. InstallBiddingEngineCore() fills the supervisor's seams (table/EngineHooks.h); the
// program's InstallBiddingEngine() registers the chart groups and then calls it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bidding/EngineCallInfo.h"
#include "core/FixedLenVec.h"
#include "table/EngineHooks.h"

class CTableSupervisor;

class CBiddingMeaningRecords final : public CAuctionMeaningRecords {
 public:
  std::unique_ptr<CAuctionMeaningRecords> mClone() const override;
  void mResetAllPlayerMeanings() override;
  void mInterpretCall(CTableSupervisor& table, int position, sTsHelperArrays& exchange) override;
  void mRecordGivenInterpretation(CTableSupervisor& table, int position, const std::any& interpretation) override;
  void mUpdatePlayerMeaning(CTableSupervisor& table, int seat, int position) override;
  void mRebuildPlayerMeaning(CTableSupervisor& table, int seat) override;
  void mClearWorkMeanings() override;
  void mCopyPlayerMeaningsFrom(const CAuctionMeaningRecords& other) override;
  sCallMarks mCallMarks(int position) const override;

  void mResetPlayerMeaning(int seat);

  CFixedLenVec<CEngineCallInfo, 319> m_EngineCallInfos;
  CFixedLenVec<CMeaning, 319> m_CallMeanings;
  CFixedLenVecPlayer4<CMeaningAlternatives> m_PlayerAlternatives;
  CFixedLenVecPlayer4<CMeaning> m_PlayerMeanings;
  std::vector<CMeaning> m_WorkMeanings;
};

// The engine's records of a table (throws std::out_of_range when the table holds other records).
CBiddingMeaningRecords& BiddingRecordsOf(CTableSupervisor& table);
const CBiddingMeaningRecords& BiddingRecordsOf(const CTableSupervisor& table);

class CBiddingCallEngine final : public CCallEngine {
 public:
  std::unique_ptr<CCallEngine> mClone() const override { return std::make_unique<CBiddingCallEngine>(); }
  TCall mComputeCall(CTableSupervisor& table, sTsHelperArrays& exchange) override;
};

// Fills the table's seams with the bidding engine: records that interpret every recorded call
// and the computer's call by the chart registries.
void InstallBiddingEngineCore();

class CBiddingSituation;
// The front of the computer's call choice. The card play engine puts the seat's analyser here,
// so every decision of a computer player goes through one object; without a chooser the
// situation chooses the call itself. Set once at start-up, before any table computes a call.
using CallChooser = std::function<TCall(CTableSupervisor& table, CBiddingSituation& situation, std::vector<int>* codes,
                                        bool* recordPath, std::string& chartName, std::string& decisionPath)>;
void SetCallChooser(CallChooser chooser);

// The evaluation of the hand of the seat on turn as the engine counts it.
struct sHandEvaluation {
  CFixedLenVecSuit4<int> m_SuitHcp{0};
  CFixedLenVecSuit4<int> m_SuitDistributionPoints{0};
  CFixedLenVecSuit4<int> m_SuitFitPoints{0};
  CFixedLenVecSuit4<int> m_SuitQuality{0};
  CFixedLenVecSuit4<int> m_SuitPtX2{0};
  int m_Hcp = 0;
  int m_DistributionPoints = 0;
  int m_FitPoints = 0;
  int m_Quality = 0;
  int m_PtX2 = 0;
  int m_TotalPoints = 0;
};
// Reads the table and changes nothing; with nobody on turn the hand access throws the vector's
// std::out_of_range.
sHandEvaluation BuildAuctionSituation(const CTableSupervisor& table);
