// Time of the card play engine's rules at play level 0: per opening lead and per card of the
// declaring side (declarer and dummy), over 500 seeded random deals played by four computer
// players (the auction by the charts; a passed-out deal is played in a seeded contract). Each
// figure is the time of the engine's own choice, taken around the engine call on the table.

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/BenchSupport.h"
#include "core/Deal.h"
#include "flowcharts/install/InstallBiddingEngine.h"
#include "play/CardPlayEngine.h"
#include "play/InstallDoubleDummySolver.h"
#include "table/TableSupervisor.h"

namespace {

CTableSupervisor MakeTable() {
  CFixedLenVecPlayer4<bool> computers(false);
  CFixedLenVecPartnership2<sPairProfile> profiles;
  // The rules alone: sampled_play_bench times the sampled check of their cards.
  for (int p = 0; p < 2; ++p) profiles[p].m_sampleAtLevelZero = false;
  return CTableSupervisor(sDealSpecification{0}, 4, computers, profiles, 0, 0, false, computers, false, nullptr);
}

sTableResult Send(CTableSupervisor& t, sTsHelperArrays& exchange, sTableRequest r) {
  return t.mDoCommand(r, exchange);
}

void Report(const char* what, std::vector<long long>& micros) {
  if (micros.empty()) {
    std::printf("%-28s none\n", what);
    return;
  }
  std::sort(micros.begin(), micros.end());
  const auto at = [&](double q) { return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))]; };
  std::printf("%-28s %7zu choices  median %6lld us  95th percentile %6lld us  max %7lld us\n", what, micros.size(),
              at(0.5), at(0.95), micros.back());
}

}  // namespace

int main() {
  InstallBiddingEngine();
  InstallDoubleDummySolver();
  InstallCardPlayEngine();
  std::vector<long long> leads, declarerCards;
  sTsHelperArrays exchange;
  CCardPlayEngine engine;
  for (int seed = 1; seed <= 500; ++seed) {
    CTableSupervisor t = MakeTable();
    sTableRequest deal;
    deal.m_Command = CV_NEXT_DEAL_SPECIFIED;
    deal.m_Deal = CDeal(seed);
    deal.m_Seat = seed % 4;
    Send(t, exchange, deal);
    for (int guard = 0; guard < 60 && t.m_AuctionInProgress; ++guard) Send(t, exchange, sTableRequest{});
    if (!t.m_PlayInProgress) {
      t = MakeTable();
      Send(t, exchange, deal);
      sTableRequest contract;
      contract.m_Command = CV_SPECIFY_CONTRACT;
      contract.m_Contract = sSpecifiedContract{seed % 4, BID(1 + (seed / 5) % 7, seed % 5), 0};
      Send(t, exchange, contract);
    }
    for (int guard = 0; guard < 60 && t.m_PlayInProgress && t.mGetNextCommand() != CV_SCORE_THIS_DEAL; ++guard) {
      const bool lead = t.m_TrickIndex == 0 && t.m_CardInTrick == 0;
      const bool declaringSide = PartnershipOf(t.m_SeatOnTurn) == PartnershipOf(t.m_Declarer);
      if (lead || declaringSide) {
        // The same choice the table is about to make, timed on its own.
        CTableSupervisor copy = t;
        const long long start = bench_support::NowMicros();
        if (lead) engine.mChooseOpeningLead(copy, exchange);
        else engine.mChooseCard(copy, exchange);
        (lead ? leads : declarerCards).push_back(bench_support::NowMicros() - start);
      }
      Send(t, exchange, sTableRequest{});
    }
  }
  std::printf("Card play by rules at play level 0, 500 deals\n");
  Report("opening lead", leads);
  Report("declarer or dummy card", declarerCards);
  std::printf("peak memory:%s\n", bench_support::PeakMemory().c_str());
  return 0;
}
