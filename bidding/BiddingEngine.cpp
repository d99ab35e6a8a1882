/*
 * Connects the table to the bidding engine: it keeps what the calls of an auction mean and chooses
 * the computer's calls. Each call is interpreted into a per-call record, whose alternatives then
 * narrow the picture of the player who made it; later situations read both. The special-code list
 * is copied from the table before engine work and written back afterwards, even when the engine
 * throws. A failed interpretation is logged and leaves an empty meaning, while a failed choice is
 * logged and passed on to the table.
 */
#include "bidding/BiddingEngine.h"

#include <stdexcept>

#include "bidding/BiddingSituation.h"
#include "bidding/CallJudging.h"
#include "bidding/EngineFailureLog.h"
#include "table/TableSupervisor.h"

namespace {

// The table keeps its special-code list as a list; the engine works on a vector and hands the
// codes it added back.
std::vector<int> CodesOf(const CTableSupervisor& table) {
  return std::vector<int>(table.m_IntStack.m_List.begin(), table.m_IntStack.m_List.end());
}
void StoreCodes(CTableSupervisor& table, const std::vector<int>& codes) {
  table.m_IntStack.m_List.assign(codes.begin(), codes.end());
}

// The three read-only views of one table's auction, bounded by its call count.
struct sAuctionViews {
  // The views keep the address of the table's call count, not its value, so their length follows
  // the table. Table and records must outlive them.
  sAuctionViews(const CTableSupervisor& table, const CBiddingMeaningRecords& records)
      : calls(&table.m_Calls, &table.m_CallCount),
        infos(&records.m_EngineCallInfos, &table.m_CallCount),
        meanings(&records.m_CallMeanings, &table.m_CallCount) {}
  CVectorTCallFacade calls;
  TEngineCallInfoFacade infos;
  TMeaningFacade meanings;
};

// Builds the situation of the seat on turn, including its hand. The result is given pointers into
// the table, the records and the views, so the callers keep all of these alive beside it.
CBiddingSituation MakeBiddingSituation(const CTableSupervisor& table, const CBiddingMeaningRecords& records,
                                       const sAuctionViews& views, sTsHelperArrays* exchange) {
  const int seat = table.m_SeatOnTurn;
  return CBiddingSituation(seat, table.m_Dealer, &table.m_Vulnerable, &table.m_BelowTheLine, &views.calls,
                           table.m_CallCount, table.m_LowestLegalBid, table.m_LastBid, table.m_LastBidder,
                           table.m_DoubleAllowed, table.m_RedoubleAllowed, &table.m_Doubling, &table.m_ScoreMethod,
                           &table.m_PairProfiles, &table.m_CurrentDeal.mHand(seat), &records.m_PlayerAlternatives,
                           &records.m_PlayerMeanings, &views.infos, &views.meanings, exchange);
}

}  // namespace

CBiddingMeaningRecords& BiddingRecordsOf(CTableSupervisor& table) {
  auto* records = dynamic_cast<CBiddingMeaningRecords*>(table.m_Meanings.get());
  // A null pointer also casts to null, so a table without records ends here just like one with
  // records of another type.
  if (!records) throw std::out_of_range("BiddingRecordsOf()");
  return *records;
}

const CBiddingMeaningRecords& BiddingRecordsOf(const CTableSupervisor& table) {
  const auto* records = dynamic_cast<const CBiddingMeaningRecords*>(table.m_Meanings.get());
  if (!records) throw std::out_of_range("BiddingRecordsOf()");
  return *records;
}

std::unique_ptr<CAuctionMeaningRecords> CBiddingMeaningRecords::mClone() const {
  // The copy constructor copies the member records by value, so the clone can go on with its own
  // auction.
  return std::make_unique<CBiddingMeaningRecords>(*this);
}

void CBiddingMeaningRecords::mResetPlayerMeaning(int seat) {
  m_PlayerAlternatives[seat] = CMeaningAlternatives();
  // m_PlayerMeanings is the envelope of m_PlayerAlternatives; whatever changes the alternatives of
  // a seat must renew it, as here.
  m_PlayerMeanings[seat] = m_PlayerAlternatives[seat].mGetEnvelope();
}

void CBiddingMeaningRecords::mResetAllPlayerMeanings() {
  for (int seat = 0; seat < 4; ++seat) mResetPlayerMeaning(seat);
}

void CBiddingMeaningRecords::mInterpretCall(CTableSupervisor& table, int position, sTsHelperArrays& exchange) {
  const TCall call = table.m_Calls[position];
  std::vector<int> codes = CodesOf(table);
  CEngineCallInfo& entry = m_EngineCallInfos[position];
  try {
    const sAuctionViews views(table, *this);
    const int seat = table.m_SeatOnTurn;
    CAuctionSituation situation(seat, table.m_Dealer, &table.m_Vulnerable, &table.m_BelowTheLine, &views.calls,
                                table.m_CallCount, table.m_LowestLegalBid, table.m_LastBid, table.m_LastBidder,
                                table.m_DoubleAllowed, table.m_RedoubleAllowed, &table.m_Doubling, &table.m_ScoreMethod,
                                &table.m_PairProfiles, &m_PlayerAlternatives, &m_PlayerMeanings, &views.infos,
                                &views.meanings, &exchange);
    // The views read the same array that entry lies in. Working on a separate result leaves the
    // entry untouched until the interpretation has succeeded.
    CEngineCallInfo result;
    situation.mInterpretCall(call, &codes, result);
    entry = result;
  } catch (const std::exception& e) {
    // The call then means nothing; a stale record of an earlier auction must not stand in.
    RecordEngineFailure("interpretation", e.what());
    entry = CEngineCallInfo();
  }
  // Runs after success and failure alike, so codes added before an exception reach the table too.
  StoreCodes(table, codes);
  entry.m_Call = call;
  m_CallMeanings[position] = entry.mGetEnvelope();
}

void CBiddingMeaningRecords::mRecordGivenInterpretation(CTableSupervisor& table, int position,
                                                        const std::any& interpretation) {
  CEngineCallInfo entry;
  // The pointer form of any_cast yields null for another type instead of throwing. The entry then
  // keeps its default alternatives but is still recorded as explained from outside.
  if (const auto* given = std::any_cast<CMeaningAlternatives>(&interpretation))
    static_cast<CMeaningAlternatives&>(entry) = *given;
  entry.m_Description = kDescriptionExternallyExplained;
  // Works from the lengths, so it has to follow the copying of the given alternatives.
  entry.mMarkShownSuitsByLength();
  entry.m_Call = table.m_Calls[position];
  m_EngineCallInfos[position] = entry;
  m_CallMeanings[position] = entry.mGetEnvelope();
}

CAuctionMeaningRecords::sCallMarks CBiddingMeaningRecords::mCallMarks(int position) const {
  const CEngineCallInfo& info = m_EngineCallInfos[position];
  return sCallMarks{info.m_Alert, info.m_Announcement};
}

void CBiddingMeaningRecords::mUpdatePlayerMeaning(CTableSupervisor&, int seat, int position) {
  // The order matters: the call's alternatives first narrow the player's, then the point ranges
  // are tied together, and only then is the envelope taken from the result.
  m_PlayerAlternatives[seat].mRefineByList(m_EngineCallInfos[position]);
  m_PlayerAlternatives[seat].mTiePointRanges();
  m_PlayerMeanings[seat] = m_PlayerAlternatives[seat].mGetEnvelope();
}

void CBiddingMeaningRecords::mRebuildPlayerMeaning(CTableSupervisor& table, int seat) {
  mResetPlayerMeaning(seat);
  // Refining builds on what is already there, hence the reset first. The start is the seat's first
  // call: with dealer 2, seat 1 gives (1 - 2 + 4) % 4 = 3, then 7, 11 and so on.
  for (int i = (seat - table.m_Dealer + 4) % 4; i < table.m_CallCount; i += 4) mUpdatePlayerMeaning(table, seat, i);
}

void CBiddingMeaningRecords::mClearWorkMeanings() { m_WorkMeanings.clear(); }

void CBiddingMeaningRecords::mCopyPlayerMeaningsFrom(const CAuctionMeaningRecords& other) {
  const auto* theirs = dynamic_cast<const CBiddingMeaningRecords*>(&other);
  // Records of another type leave this object unchanged. On a match only the per-player pictures
  // are taken over; the per-call records stay as they are.
  if (!theirs) return;
  m_PlayerAlternatives = theirs->m_PlayerAlternatives;
  m_PlayerMeanings = theirs->m_PlayerMeanings;
}

namespace {
// One chooser serves all tables. It starts empty, which makes mComputeCall use the situation's own
// choice; a function-local static is ready even if set during static initialisation.
CallChooser& Chooser() {
  static CallChooser chooser;
  return chooser;
}
}  // namespace

void SetCallChooser(CallChooser chooser) { Chooser() = std::move(chooser); }

TCall CBiddingCallEngine::mComputeCall(CTableSupervisor& table, sTsHelperArrays& exchange) {
  const CBiddingMeaningRecords& records = BiddingRecordsOf(table);
  const sAuctionViews views(table, records);
  CBiddingSituation situation = MakeBiddingSituation(table, records, views, &exchange);
  std::vector<int> codes = CodesOf(table);
  // A local copy, so a change the chooser makes to the flag does not reach the table's setting.
  bool recordPath = table.m_RecordDecisionPath;
  try {
    const CallChooser& chooser = Chooser();
    const TCall call =
        chooser ? chooser(table, situation, &codes, &recordPath, table.m_PendingChartName, table.m_PendingChartPath)
                : situation.mChooseCall(&codes, &recordPath, table.m_PendingChartName, table.m_PendingChartPath);
    StoreCodes(table, codes);
    return call;
  } catch (const std::exception& e) {
    // The table makes the computer pass; the failure stays visible in the log. No chart made
    // that pass, so the name and path of an earlier call must not be recorded with it.
    table.m_PendingChartName.clear();
    table.m_PendingChartPath.clear();
    RecordEngineFailure("call", e.what());
    StoreCodes(table, codes);
    throw;
  }
}

// The first factory supplies the record type that BiddingRecordsOf demands, so a table needs
// records made by it before this engine can work on it.
void InstallBiddingEngineCore() {
  InstallCallJudging();
  SetAuctionMeaningRecordsFactory([] { return std::make_unique<CBiddingMeaningRecords>(); });
  SetCallEngineFactory([] { return std::make_unique<CBiddingCallEngine>(); });
}

// Returns the evaluation of the hand on turn, not the situation itself. The three steps keep their
// order because the evaluation may draw on the analysis, and the analysis on the seats. The table
// is const and the exchange is local, so the caller's arrays are not used.
sHandEvaluation BuildAuctionSituation(const CTableSupervisor& table) {
  const CBiddingMeaningRecords& records = BiddingRecordsOf(table);
  const sAuctionViews views(table, records);
  sTsHelperArrays exchange;
  CBiddingSituation s = MakeBiddingSituation(table, records, views, &exchange);
  s.mSetRelativeSeats();
  s.mAnalyseAuction();
  s.mEvaluateHand();
  sHandEvaluation e;
  for (int suit = 0; suit < 4; ++suit) {
    e.m_SuitHcp[suit] = s.mGetSuitHcp(suit);
    e.m_SuitDistributionPoints[suit] = s.mGetSuitDistributionPoints()[suit];
    e.m_SuitFitPoints[suit] = s.mGetSuitFitPoints()[suit];
    e.m_SuitQuality[suit] = s.mGetSuitQualities()[suit];
    e.m_SuitPtX2[suit] = s.mGetSuitPtX2(suit);
  }
  e.m_Hcp = s.mGetHcp();
  e.m_DistributionPoints = s.mGetDistributionPoints();
  e.m_FitPoints = s.mGetFitPoints();
  e.m_Quality = s.mGetQuality();
  e.m_PtX2 = s.mGetPtX2();
  e.m_TotalPoints = s.mGetTotalPoints();
  return e;
}
