/*
 * Chooses cards for whichever seat is on turn at a table and connects that choice to the program's
 * hooks. Each choice gathers the auction records and hands into a situation, passes it to a seat's
 * analyser with a copy of the table's code list, writes the list back, and checks the card before
 * returning it. The situation holds addresses of the table, the records and the local views, so
 * those must outlive it. Play-out and sampling storage belongs to the engine and is made on first
 * use.
 */
#include "play/CardPlayEngine.h"

#include <string>
#include <vector>

#include "bidding/BiddingEngine.h"
#include "bidding/BiddingSituation.h"
#include "bidding/EngineFailureLog.h"
#include "core/Ut.h"
#include "play/DoubleDummyCardCheck.h"
#include "play/LeadJudgingServices.h"
#include "play/OpeningLeadSituation.h"
#include "play/PlanBuilder.h"
#include "play/PlaySituation.h"
#include "table/TableSupervisor.h"

namespace {

// The auction's records of a table: the bidding engine's, or empty ones when another record
// stands in (a table without the bidding engine still plays its cards).
const CBiddingMeaningRecords& RecordsOf(const CTableSupervisor& table) {
  // A null record pointer also ends at the empty records, since dynamic_cast of null gives null.
  // The fallback is static because the function returns a reference that must outlive the call.
  if (const auto* r = dynamic_cast<const CBiddingMeaningRecords*>(table.m_Meanings.get())) return *r;
  static const CBiddingMeaningRecords kEmpty;
  return kEmpty;
}

// Pairs each list of the auction with the table's one call count, so all three views agree on its
// length. Callers keep the object alive as long as the situation built from it.
struct sAuctionViews {
  sAuctionViews(const CTableSupervisor& table, const CBiddingMeaningRecords& records)
      : calls(&table.m_Calls, &table.m_CallCount),
        infos(&records.m_EngineCallInfos, &table.m_CallCount),
        meanings(&records.m_CallMeanings, &table.m_CallCount) {}
  CVectorTCallFacade calls;
  TEngineCallInfoFacade infos;
  TMeaningFacade meanings;
};

std::vector<int> CodesOf(const CTableSupervisor& table) {
  return std::vector<int>(table.m_IntStack.m_List.begin(), table.m_IntStack.m_List.end());
}
// Replaces the whole list rather than appending: the vector started as a copy from CodesOf, so
// appending would duplicate the earlier codes.
void StoreCodes(CTableSupervisor& table, const std::vector<int>& codes) {
  table.m_IntStack.m_List.assign(codes.begin(), codes.end());
}

// The play situation of the seat on turn after the opening lead.
CPlaySituation SituationOf(CTableSupervisor& table, const CBiddingMeaningRecords& records, const sAuctionViews& views,
                           sTsHelperArrays& exchange) {
  const int seat = table.m_SeatOnTurn;
  // The other hand the seat sees: dummy's, or declarer's when dummy is on turn.
  const int other = seat == table.m_Dummy ? table.m_Declarer : table.m_Dummy;
  // Both hands go in twice, from the current deal and from the original one, because rules such as
  // the hold-up count a suit's cards as dealt as well as those left.
  return CPlaySituation(seat, table.m_Dealer, &table.m_Vulnerable, &table.m_BelowTheLine, &views.calls,
                        table.m_CallCount, table.m_LastBidder, &table.m_Doubling, &table.m_ScoreMethod,
                        &table.m_PairProfiles, &table.m_CurrentDeal.mHand(seat), &records.m_PlayerAlternatives,
                        &records.m_PlayerMeanings, &views.infos, &exchange, table.m_AuctionWasBid, table.m_ContractCall,
                        table.m_ContractStrain, table.m_Declarer, table.m_Dummy, &table.m_Plays, table.m_TrickIndex,
                        table.m_CardInTrick, &table.m_TrickLeaders, &table.m_TricksWon,
                        &table.m_CurrentDeal.mHand(other), &table.m_Deal.mHand(seat), &table.m_Deal.mHand(other));
}

sCard TableFallbackCard(const CTableSupervisor& table) {
  const sHand& hand = table.m_CurrentDeal.mHand(table.m_SeatOnTurn);
  // Only a trick already begun has a led card to read; a hand that leads, or is void in the led
  // suit, falls through to the suit scan.
  if (table.m_CardInTrick > 0) {
    const int led = table.m_Plays(table.m_TrickIndex, 0).m_suit;
    if (hand.m_holdings[led]) return sCard{led, CUt::mLowestCard(hand.m_holdings[led])};
  }
  for (int s = 0; s < 4; ++s)
    if (hand.m_holdings[s]) return sCard{s, CUt::mLowestCard(hand.m_holdings[s])};
  // An empty hand yields rank mask 0, which stands for no card.
  return sCard{0, 0};
}

}  // namespace

sCard CheckedEngineCard(const CTableSupervisor& table, const sCard& card, const char* who) {
  // A power of two shares no bit with the number below it: 4 & 3 is 0, so one card passes, while 6
  // & 5 is 4, so two cards are refused. The test for a positive mask is needed because 0 would
  // pass this one.
  const bool single = card.m_suit >= 0 && card.m_suit < 4 && card.m_mask > 0 && card.m_mask <= ACE &&
                      (card.m_mask & (card.m_mask - 1)) == 0;
  // The shape test comes first, so the table's legality check is asked only about a suit from 0 to
  // 3 and a single rank.
  if (single && table.mIsLegalPlay(card)) return card;
  RecordEngineFailure("card", std::string(who) + " returned a card that is not legal (suit " +
                                  std::to_string(card.m_suit) + ", rank bit " + std::to_string(card.m_mask) + ")");
  return TableFallbackCard(table);
}

sCard CCardPlayEngine::mChooseOpeningLead(CTableSupervisor& table, sTsHelperArrays& exchange) {
  // The scope is a local declared ahead of the analyser's call, so it stays open until the card
  // has been chosen and checked.
  const CPlayOutStoreScope store(mPlayOutStore());
  const CBiddingMeaningRecords& records = RecordsOf(table);
  const sAuctionViews views(table, records);
  const int seat = table.m_SeatOnTurn;
  COpeningLeadSituation situation(seat, table.m_Dealer, &table.m_Vulnerable, &table.m_BelowTheLine, &views.calls,
                                  table.m_CallCount, table.m_LastBidder, &table.m_Doubling, &table.m_ScoreMethod,
                                  &table.m_PairProfiles, &table.m_CurrentDeal.mHand(seat),
                                  &records.m_PlayerAlternatives, &records.m_PlayerMeanings, &views.infos,
                                  &views.meanings, &exchange, table.m_AuctionWasBid, table.m_ContractCall,
                                  table.m_ContractStrain, table.m_Declarer, table.m_Dummy);
  std::vector<int> codes = CodesOf(table);
  const sCard card = m_analysers[seat].mChooseOpeningLead(situation, &codes);
  StoreCodes(table, codes);
  return CheckedEngineCard(table, card, "the opening lead");
}

sCard CCardPlayEngine::mChooseCard(CTableSupervisor& table, sTsHelperArrays& exchange) {
  const CPlayOutStoreScope store(mPlayOutStore());
  const CBiddingMeaningRecords& records = RecordsOf(table);
  const sAuctionViews views(table, records);
  const int seat = table.m_SeatOnTurn;
  const int analyser = seat == table.m_Dummy ? table.m_Declarer : seat;
  CPlaySituation situation = SituationOf(table, records, views, exchange);
  std::vector<int> codes = CodesOf(table);
  // Set before every choice because the memory belongs to this engine: a clone makes its own, and
  // its analysers must use that one instead of the source's.
  m_analysers[analyser].m_sampling = &mSamplingMemory();
  const bool declaringSide = PartnershipOf(seat) == PartnershipOf(table.m_Declarer);
  sCard card;
  try {
    card = m_analysers[analyser].mChooseCard(situation, &codes);
  } catch (...) {
    // The codes gathered before the failure are kept on the table, and the exception then goes on
    // to the caller unchanged.
    StoreCodes(table, codes);
    throw;
  }
  StoreCodes(table, codes);
  return CheckedEngineCard(table, card, declaringSide ? "the declaring side's play" : "the defence");
}

void CCardPlayEngine::mCorrectCardDoubleDummy(CTableSupervisor& table, int level, sTsHelperArrays& exchange) {
  const int seat = table.m_SeatOnTurn;
  // The range tests precede PartnershipOf, so it sees no seat or declarer above 3. A table failing
  // them is handled like the declaring side, without a situation.
  const bool defends =
      seat >= 0 && seat < 4 && table.m_Declarer < 4 && PartnershipOf(seat) != PartnershipOf(table.m_Declarer);
  if (!defends) {
    CheckCardDoubleDummy(table, level, exchange, nullptr);
    return;
  }
  const CBiddingMeaningRecords& records = RecordsOf(table);
  const sAuctionViews views(table, records);
  const CPlaySituation situation = SituationOf(table, records, views, exchange);
  CheckCardDoubleDummy(table, level, exchange, &situation);
}

sPlayOutStore* CCardPlayEngine::mPlayOutStore() {
  // The holder's copy operations deliberately transfer nothing, so a cloned engine finds no store
  // here and builds its own. The returned pointer remains owned by the engine.
  if (!m_playOutStore.store) m_playOutStore.store = MakePlayOutStore();
  return m_playOutStore.store.get();
}

sSamplingMemory& CCardPlayEngine::mSamplingMemory() {
  if (!m_sampling.get()) m_sampling.mMake();
  return *m_sampling.get();
}

int CCardPlayEngine::mClaimPlan(const CTableSupervisor& table, std::string& planText) const {
  sCashingPlan plan;
  const int claimer = ComputeCashingPlan(table, plan);
  planText = CashingPlanText(plan);
  return claimer;
}

void InstallCardPlayEngine() {
  SetEngineFailureReporter(RecordEngineFailure);
  InstallLeadJudgingServices();
  SetCardEngineFactory([] { return std::make_unique<CCardPlayEngine>(); });
  // The seat's analyser fronts the call choice too; a table whose card engine is another one
  // (a test's fake) lets the situation choose.
  SetCallChooser([](CTableSupervisor& table, CBiddingSituation& situation, std::vector<int>* codes, bool* recordPath,
                    std::string& chartName, std::string& decisionPath) {
    // The engine is looked up through the table at each call, so the chooser captures nothing and
    // can serve many tables. The analyser is taken by seat alone, as no dummy exists during the
    // auction.
    if (auto* engine = dynamic_cast<CCardPlayEngine*>(table.m_CardEngine.get())) {
      const CPlayOutStoreScope store(engine->mPlayOutStore());
      return engine->mAnalyser(table.m_SeatOnTurn).mChooseCall(situation, codes, recordPath, chartName, decisionPath);
    }
    return situation.mChooseCall(codes, recordPath, chartName, decisionPath);
  });
}
