#pragma once
// The card play engine at the table: one engine per table supervisor holds the four seats'
// analysers, builds the situation of the seat on turn from the table's records and checks every
// card it hands back. InstallCardPlayEngine() fills the table's card-engine seam; call it at
// start-up beside InstallBiddingEngine() and InstallDoubleDummySolver().

#include <memory>

#include "core/FixedLenVec.h"
#include "bidding/PlayOutScoring.h"
#include "play/DoubleDummyAnalyser.h"
#include "play/SampleStore.h"
#include "table/EngineHooks.h"
#include "table/TableSupervisor.h"

class CCardPlayEngine final : public CCardEngine {
 public:
  std::unique_ptr<CCardEngine> mClone() const override { return std::make_unique<CCardPlayEngine>(*this); }
  sCard mChooseOpeningLead(CTableSupervisor& table, sTsHelperArrays& exchange) override;
  sCard mChooseCard(CTableSupervisor& table, sTsHelperArrays& exchange) override;
  // For a partnership that plays double dummy: a card that is not among the best is replaced.
  void mCorrectCardDoubleDummy(CTableSupervisor& table, int level, sTsHelperArrays& exchange) override;
  // The declarer's or the defenders' cashing plan (play/PlanBuilder.h).
  int mClaimPlan(const CTableSupervisor& table, std::string& planText) const override;

  // The analyser of a seat. Dummy's cards are chosen by the declarer's analyser.
  CDoubleDummyAnalyser& mAnalyser(int seat) { return m_analysers[seat]; }
  sSamplingMemory& mSamplingMemory();
  // The private tables of this table's judging play-outs (made on first use).
  sPlayOutStore* mPlayOutStore();

 private:
  CFixedLenVecPlayer4<CDoubleDummyAnalyser> m_analysers;
  // The samples and race tables of this table's decisions, made on the first sampled card; a
  // copied engine starts without them.
  CUncopiedPtr<sSamplingMemory> m_sampling;
  struct sStoreHolder {
    sStoreHolder() = default;
    sStoreHolder(const sStoreHolder&) {}
    sStoreHolder& operator=(const sStoreHolder&) { return *this; }
    std::shared_ptr<sPlayOutStore> store;
  } m_playOutStore;
};

// A card the engine may hand to the table: a legal single card of the seat on turn. Anything
// else is recorded in the engine failure log under "card" and replaced by the table's own
// choice for a failed card (the lowest card of the suit led, else of the first suit held).
sCard CheckedEngineCard(const CTableSupervisor& table, const sCard& card, const char* who);

void InstallCardPlayEngine();
