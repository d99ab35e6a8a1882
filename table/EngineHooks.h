#pragma once
// Where the table supervisor meets the engines that sit above it. The supervisor is a lower
// layer than the bidding engine, the card play engine, the double-dummy solver and the
// statistics, so it reaches each of them through one narrow seam declared here; the higher
// layer fills the seam with its Install...() function. With a seam left empty the table
// behaves as it does without that neighbour:
//   - meaning records: nothing is interpreted (every call has an empty interpretation);
//   - computer call: no chart is available, so the computer passes;
//   - computer card: the choice fails, so the supervisor plays its fall-back card (the lowest
//     card of the led suit when it can follow, else the lowest card of its first suit);
//   - double-dummy card correction: the chosen card is kept;
//   - claim count: no double-dummy count is available, so the count comes from the computer
//     players finishing the deal on a private table;
//   - statistics: nothing is recorded.
// Each supervisor runs with one engine bundle (sEngineBundle): the seams below are only the
// composition root's way to build the bundle that a supervisor takes when it is given none.
// A supervisor hands its bundle to the tables it copies and to the private tables its engines
// build while it runs them, so two tables with different bundles can run side by side.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/RandomSource.h"
#include "core/Types.h"
#include "table/DoubleDummyHook.h"

class CTableSupervisor;
class CBiddingSituation;
struct sTsHelperArrays;
struct sDealStatsRecord;

// The bidding engine's records of one table: the engine record and the meaning of every call
// (319 positions), and what each player's calls together admit and show. The supervisor owns
// one and tells it what happens to the auction; the bidding engine builds its situations over
// the supervisor's public fields and over these records.
class CAuctionMeaningRecords {
 public:
  virtual ~CAuctionMeaningRecords() = default;
  virtual std::unique_ptr<CAuctionMeaningRecords> mClone() const = 0;

  // Every seat back to a single default meaning (a new auction or a specified contract).
  virtual void mResetAllPlayerMeanings() = 0;
  // The call at `position` has just been stored in the supervisor's calls (the seat on turn is
  // still its caller). Interprets it through the interpretation registry; a failure leaves it
  // with an empty interpretation. The engine record of the position also keeps the call.
  virtual void mInterpretCall(CTableSupervisor& table, int position, sTsHelperArrays& exchange) = 0;
  // The same with an interpretation entered by the user (a CMeaningAlternatives held in the
  // request's std::any); the meaning of the position is left as it was.
  virtual void mRecordGivenInterpretation(CTableSupervisor& table, int position, const std::any& interpretation) = 0;
  // Refines the seat's alternatives by the interpretation of its call at `position`.
  virtual void mUpdatePlayerMeaning(CTableSupervisor& table, int seat, int position) = 0;
  // Rebuilds the seat's alternatives from its calls below the supervisor's call count.
  virtual void mRebuildPlayerMeaning(CTableSupervisor& table, int seat) = 0;
  // The work list of meanings is emptied at every reset.
  virtual void mClearWorkMeanings() = 0;
  // A simulation table takes over another table's per-player meanings.
  virtual void mCopyPlayerMeaningsFrom(const CAuctionMeaningRecords& other) = 0;
  // What the display shows with the call at `position`: its alert mark and announcement code
  // (0 none, 1 the notrump range, others the text 9060 + code). Nothing without an engine.
  struct sCallMarks {
    bool m_Alert = false;
    int m_Announcement = 0;
  };
  virtual sCallMarks mCallMarks(int /*position*/) const { return {}; }
};

// The computer's call for the seat on turn. It may write the flowchart's name and decision
// path into the supervisor's m_PendingChartName / m_PendingChartPath. A throw counts as Pass.
class CCallEngine {
 public:
  virtual ~CCallEngine() = default;
  virtual std::unique_ptr<CCallEngine> mClone() const = 0;
  virtual TCall mComputeCall(CTableSupervisor& table, sTsHelperArrays& exchange) = 0;
};

// The computer's card for the seat on turn (the declarer's choice when dummy is on turn).
// A throw makes the supervisor play its fall-back card.
class CCardEngine {
 public:
  virtual ~CCardEngine() = default;
  virtual std::unique_ptr<CCardEngine> mClone() const = 0;
  virtual sCard mChooseOpeningLead(CTableSupervisor& table, sTsHelperArrays& exchange) = 0;
  virtual sCard mChooseCard(CTableSupervisor& table, sTsHelperArrays& exchange) = 0;
  // May replace table.m_PendingCard by a double-dummy best card, within `level` x 3000 ms
  // when the acting side's profile asks for double-dummy card play.
  virtual void mCorrectCardDoubleDummy(CTableSupervisor& table, int level, sTsHelperArrays& exchange) = 0;
  // The seat that can claim every remaining trick as sure (4: none) and the text of its plan,
  // which the claim offer shows. Without a card play engine nobody claims.
  virtual int mClaimPlan(const CTableSupervisor& /*table*/, std::string& /*planText*/) const { return 4; }
};

// The statistics of the seats. `creatorData` is the value the supervisor was built with (the
// address of the four per-seat statistics records).
class CStatisticsSink {
 public:
  virtual ~CStatisticsSink() = default;
  virtual bool mIsEnabled(const void* creatorData, int seat) = 0;
  virtual void mAddDeal(const void* creatorData, int seat, const sDealStatsRecord& record) = 0;
  // Kept until the comparison with other pairs is known (matchpoints, Butler and cross-IMPs).
  virtual void mStorePending(const void* creatorData, int seat, const sDealStatsRecord& record) = 0;
};

// Judges two candidate contracts (call, declarer, doubled flag, redoubled flag each) on the
// situation and returns the call to make, or defaultCall when the judging gives no answer
// (bidding/CallJudgingHook.h installs it).
using JudgeTwoCallsHook =
    std::function<TCall(CBiddingSituation& situation, std::vector<int>* codes, TCall call1, int declarer1, int doubled1,
                        int redoubled1, TCall call2, int declarer2, int doubled2, int redoubled2, TCall defaultCall)>;

// The engines of one table. An empty member behaves as the seam left empty (see above).
struct sEngineBundle {
  std::function<std::unique_ptr<CAuctionMeaningRecords>()> m_Meanings;  // the bidding engine's records
  std::function<std::unique_ptr<CCallEngine>()> m_CallEngine;             // bidding
  std::function<std::unique_ptr<CCardEngine>()> m_CardEngine;             // card play
  std::function<std::unique_ptr<CDoubleDummySolver>()> m_Solver;          // the double-dummy solver
  std::function<std::unique_ptr<CDoubleDummySolver>()> m_CompactSolver;   // its small-table kind
  JudgeTwoCallsHook m_Judging;                                            // call judging by simulation
  std::shared_ptr<CStatisticsSink> m_Statistics;                          // the statistics sink
  // Where the random-call, random-lead and random-card modes draw. Null: the program's own
  // sources, one each, started at 1 when the program starts.
  std::shared_ptr<CSharedRandomSource> m_Random;
};
using TEngineBundle = std::shared_ptr<const sEngineBundle>;

// The bundle the seams build as they stand now.
TEngineBundle InstalledEngineBundle();
// The bundle of the supervisor whose engines run on this thread now, or null.
TEngineBundle RunningEngineBundle();
// The running bundle; without one, the installed bundle.
TEngineBundle CurrentEngineBundle();
// The random source of the running table's bundle, or null.
CSharedRandomSource* CurrentRandomSource();

// While it lives, the engines that run on this thread belong to the table of `bundle`.
class CEngineBundleScope {
 public:
  explicit CEngineBundleScope(const TEngineBundle& bundle);
  ~CEngineBundleScope();
  CEngineBundleScope(const CEngineBundleScope&) = delete;
  CEngineBundleScope& operator=(const CEngineBundleScope&) = delete;

 private:
  const TEngineBundle* m_previous;
};

// The composition root's seams.
void SetJudgingHook(JudgeTwoCallsHook hook);
void SetAuctionMeaningRecordsFactory(std::function<std::unique_ptr<CAuctionMeaningRecords>()> factory);
void SetCallEngineFactory(std::function<std::unique_ptr<CCallEngine>()> factory);
void SetCardEngineFactory(std::function<std::unique_ptr<CCardEngine>()> factory);
void SetStatisticsSink(std::shared_ptr<CStatisticsSink> sink);
// Where the table reports a failure it turned into a default (the card engine's fall-back card):
// the engines' failure log, which lives above this layer. Without a reporter nothing is kept.
void SetEngineFailureReporter(std::function<void(const std::string& where, const std::string& what)> reporter);
void ReportEngineFailure(const std::string& where, const std::string& what);

// Used by the supervisor, from its bundle. The record factory never returns null (a record that
// interprets nothing stands in); the engines may be null (no engine in the bundle).
std::unique_ptr<CAuctionMeaningRecords> MakeAuctionMeaningRecords(const sEngineBundle& engines);
std::unique_ptr<CCallEngine> MakeCallEngine(const sEngineBundle& engines);
std::unique_ptr<CCardEngine> MakeCardEngine(const sEngineBundle& engines);
