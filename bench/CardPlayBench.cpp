// Time of the card play engine's rules at play level 0: per opening lead, per card of the
// declaring side (declarer and dummy) and per defender's card after the opening lead, over 500
// seeded random deals played by four computer players (the auction by the charts; a passed-out
// deal is played in a seeded contract), at the default profiles and at a profile of each system.
// Each figure is the time of the engine's own choice, taken around the engine call on the table.
// It also counts the cards the table had to replace by its fall-back card (none expected).

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/BenchSupport.h"
#include "bidding/EngineFailureLog.h"
#include "core/Deal.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "play/CardPlayEngine.h"
#include "play/InstallDoubleDummySolver.h"
#include "profile/BiddingConventionTables.h"
#include "table/TableSupervisor.h"

namespace {

CTableSupervisor MakeTable(int system) {
  CFixedLenVecPlayer4<bool> computers(false);
  CFixedLenVecPartnership2<sPairProfile> profiles;
  if (system >= 0)
    for (int p = 0; p < 2; ++p) profiles[p].m_biddingConventions.m_aSlotValues[ConvSlot::BIDDING_SYSTEM] = system;
  // The rules alone: the sampled check of their cards has a benchmark of its own.
  for (int p = 0; p < 2; ++p) profiles[p].m_sampleAtLevelZero = false;
  return CTableSupervisor(sDealSpecification{0}, 4, computers, profiles, 0, 0, false, computers, false, nullptr);
}

sTableResult Send(CTableSupervisor& t, sTsHelperArrays& exchange, sTableRequest r) { return t.mDoCommand(r, exchange); }

void Report(const char* what, std::vector<long long>& micros) {
  if (micros.empty()) {
    std::printf("%-28s none\n", what);
    return;
  }
  std::sort(micros.begin(), micros.end());
  const auto at = [&](double q) {
    return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))];
  };
  std::printf("%-28s %7zu choices  median %6lld us  95th percentile %6lld us  max %7lld us\n", what, micros.size(),
              at(0.5), at(0.95), micros.back());
}

struct sTimes {
  std::vector<long long> leads, declarerCards, defenderCards;
  int fallbacks = 0;
};

void PlayDeals(int system, sTimes& times) {
  sTsHelperArrays exchange;
  CCardPlayEngine engine;
  for (int seed = 1; seed <= 500; ++seed) {
    CTableSupervisor t = MakeTable(system);
    sTableRequest deal;
    deal.m_Command = CV_NEXT_DEAL_SPECIFIED;
    deal.m_Deal = CDeal(seed);
    deal.m_Seat = seed % 4;
    Send(t, exchange, deal);
    for (int guard = 0; guard < 60 && t.m_AuctionInProgress; ++guard) Send(t, exchange, sTableRequest{});
    if (!t.m_PlayInProgress) {
      t = MakeTable(system);
      Send(t, exchange, deal);
      sTableRequest contract;
      contract.m_Command = CV_SPECIFY_CONTRACT;
      contract.m_Contract = sSpecifiedContract{seed % 4, BID(1 + (seed / 5) % 7, seed % 5), 0};
      Send(t, exchange, contract);
    }
    ClearEngineFailures();
    for (int guard = 0; guard < 60 && t.m_PlayInProgress && t.mGetNextCommand() != CV_SCORE_THIS_DEAL; ++guard) {
      const bool lead = t.m_TrickIndex == 0 && t.m_CardInTrick == 0;
      const bool declaringSide = PartnershipOf(t.m_SeatOnTurn) == PartnershipOf(t.m_Declarer);
      // The same choice the table is about to make, timed on its own engine. The choice reads
      // the table and leaves it as it was (a copy of the table would copy its solver's table too).
      const long long start = bench_support::NowMicros();
      if (lead)
        engine.mChooseOpeningLead(t, exchange);
      else
        engine.mChooseCard(t, exchange);
      const long long took = bench_support::NowMicros() - start;
      (lead ? times.leads : declaringSide ? times.declarerCards : times.defenderCards).push_back(took);
      Send(t, exchange, sTableRequest{});
    }
    for (const sEngineFailure& f : EngineFailures())
      if (f.m_Where == "card" || f.m_Where == "card fallback") ++times.fallbacks;
  }
}

}  // namespace

int main() {
  InstallBiddingEngine();
  InstallDoubleDummySolver();
  InstallCardPlayEngine();
  using namespace ConvValue;
  const struct {
    const char* name;
    int system;
  } profiles[] = {{"default", -1},
                  {"Standard American", STANDARD_AMERICAN},
                  {"Two Over One", TWO_OVER_ONE},
                  {"Acol", ACOL},
                  {"La Majeure", LA_MAJEURE},
                  {"Precision", PRECISION},
                  {"Forum D", FORUM_D}};
  sTimes all;
  std::printf("Card play by rules at play level 0, 500 deals per profile\n");
  for (const auto& p : profiles) {
    sTimes times;
    PlayDeals(p.system, times);
    std::printf("%s: %d cards replaced by the table's fall-back card\n", p.name, times.fallbacks);
    all.leads.insert(all.leads.end(), times.leads.begin(), times.leads.end());
    all.declarerCards.insert(all.declarerCards.end(), times.declarerCards.begin(), times.declarerCards.end());
    all.defenderCards.insert(all.defenderCards.end(), times.defenderCards.begin(), times.defenderCards.end());
    all.fallbacks += times.fallbacks;
  }
  Report("opening lead", all.leads);
  Report("declarer or dummy card", all.declarerCards);
  Report("defender's card", all.defenderCards);
  std::printf("fall-back cards in all: %d\n", all.fallbacks);
  std::printf("peak memory:%s\n", bench_support::PeakMemory().c_str());
  return 0;
}
