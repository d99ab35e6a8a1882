#include "document/PlayerStats.h"

#include "tournament/TournamentInfo.h"

#include <climits>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "platform/Folders.h"
#include "table/EngineHooks.h"

namespace {

constexpr int kVersion = 2;
// The first line of the files of the store this one replaced; they are still read.
constexpr const char* kStandInHeader = "VIVAZE TAVIK STATISTICS 1";

std::function<void()>& saveInterrupt() {
  static std::function<void()> interrupt;
  return interrupt;
}

bool usable(const std::istream& in) { return !in.eof() && !in.fail() && !in.bad(); }

// Reads one number of a deal line into `value`; a number outside [low, high] (or outside an int)
// is replaced and counted. False only when no number could be read at all.
bool readField(std::istream& in, int& value, long long low, long long high, int replacement, int& replaced) {
  long long v = 0;
  if (!(in >> v)) return false;
  if (v < low || v > high) {
    value = replacement;
    ++replaced;
  } else {
    value = static_cast<int>(v);
  }
  return true;
}

bool readAny(std::istream& in, int& value, int& replaced) {
  return readField(in, value, INT_MIN, INT_MAX, 0, replaced);
}

bool readContract(std::istream& in, TCall& call, int& replaced) {
  int v = 0;
  if (!readAny(in, v, replaced)) return false;
  if (IsStatsContract(v)) {
    call = v;
  } else {
    call = 0;
    ++replaced;
  }
  return true;
}

void writeDealLine(std::ostream& out, const sDealResultRecord& d) {
  out << d.m_dealer << ' ' << (d.m_weVulnerable ? 1 : 0) << ' ' << (d.m_theyVulnerable ? 1 : 0) << ' ';
  for (const auto* v : {&d.m_hcp, &d.m_voids, &d.m_singletons, &d.m_longSuits})
    for (int r = 0; r < 4; ++r) out << (*v)[r] << ' ';
  for (int x : {d.m_declarer, d.m_contract, d.m_doubling, d.m_tricks, d.m_score, d.m_scoringMethod, d.m_gameResult,
                d.m_rubberResult, d.m_winnerGames, d.m_loserGames, d.m_result, d.m_minResult, d.m_maxResult,
                d.m_declarer2, d.m_contract2, d.m_doubling2, d.m_tricks2, d.m_score2})
    out << x << ' ';
  out << '\n';
}

class CPlayerStatsSink : public CStatisticsSink {
 public:
  bool mIsEnabled(const void* creatorData, int seat) override {
    return creatorData && seat >= 0 && seat < 4 && stores(creatorData)[seat].m_recording;
  }
  void mAddDeal(const void* creatorData, int seat, const sDealStatsRecord& record) override {
    if (mIsEnabled(creatorData, seat)) stores(creatorData)[seat].mAddDeal(ToDealResultRecord(record));
  }
  void mStorePending(const void* creatorData, int seat, const sDealStatsRecord& record) override {
    if (mIsEnabled(creatorData, seat)) stores(creatorData)[seat].mSetPendingDeal(ToDealResultRecord(record));
  }

 private:
  // The supervisor hands back the creator data it was built with; the document builds it with
  // the address of its four stores.
  static CFixedLenVecPlayer4<sPlayerStats>& stores(const void* creatorData) {
    return *static_cast<CFixedLenVecPlayer4<sPlayerStats>*>(const_cast<void*>(creatorData));
  }
};

}  // namespace

void CompletePendingDeals(const void* creatorData, const sDealResultRecord& result) {
  if (!creatorData) return;
  auto& stores = *static_cast<CFixedLenVecPlayer4<sPlayerStats>*>(const_cast<void*>(creatorData));
  for (int seat = 0; seat < 4; ++seat)
    if (stores[seat].m_recording) stores[seat].mAddPendingDeal(result);
}

void CompletePendingTournamentDeal(const void* creatorData, const sTournamentDealResult& r) {
  if (!creatorData) return;
  sDealResultRecord result;
  result.m_scoringMethod = r.m_ScoreMethod;
  result.m_result = r.m_Result;
  result.m_minResult = r.m_Lowest;
  result.m_maxResult = r.m_Highest;
  // The board's score is the human pair's, who sit North-South; the field's East-West pairs are
  // not the computer's seats at this table, so East and West have no score of their own for it.
  // Their waiting deal is let go, so that a later result is not entered against this board.
  auto& stores = *static_cast<CFixedLenVecPlayer4<sPlayerStats>*>(const_cast<void*>(creatorData));
  for (int seat = 0; seat < 4; ++seat) {
    if (!stores[seat].m_recording) continue;
    if (seat == NORTH || seat == SOUTH)
      stores[seat].mAddPendingDeal(result);
    else
      stores[seat].mDropPendingDeal();
  }
}

void SetStatsSaveInterruptForTests(std::function<void()> interrupt) { saveInterrupt() = std::move(interrupt); }

sDealResultRecord ToDealResultRecord(const sDealStatsRecord& r) {
  sDealResultRecord d;
  d.m_dealer = r.m_Dealer;
  d.m_weVulnerable = r.m_OwnVulnerable;
  d.m_theyVulnerable = r.m_OtherVulnerable;
  d.m_hcp = r.m_HCP;
  d.m_voids = r.m_Voids;
  d.m_singletons = r.m_Singletons;
  d.m_longSuits = r.m_LongSuits;
  d.m_declarer = r.m_Result.m_Declarer;
  d.m_contract = r.m_Result.m_Contract;
  d.m_doubling = r.m_Result.m_Doubled;
  d.m_tricks = r.m_Result.m_TricksWon;
  d.m_score = r.m_Result.m_Score;
  d.m_scoringMethod = r.m_ScoreMethod;
  d.m_gameResult = r.m_Game;
  d.m_rubberResult = r.m_Rubber;
  d.m_winnerGames = r.m_WinnerGames;
  d.m_loserGames = r.m_LoserGames;
  d.m_result = r.m_Comparison;
  d.m_minResult = r.m_LowestComparison;
  d.m_maxResult = r.m_HighestComparison;
  d.m_declarer2 = r.m_SecondResult.m_Declarer;
  d.m_contract2 = r.m_SecondResult.m_Contract;
  d.m_doubling2 = r.m_SecondResult.m_Doubled;
  d.m_tricks2 = r.m_SecondResult.m_TricksWon;
  d.m_score2 = r.m_SecondResult.m_Score;
  return d;
}

// --- Recording ---

sStatsBlock& sPlayerStats::mBlock(int window) {
  return const_cast<sStatsBlock&>(static_cast<const sPlayerStats*>(this)->mBlock(window));
}

const sStatsBlock& sPlayerStats::mBlock(int window) const {
  switch (window) {
    case 0:
      return m_last25;
    case 1:
      return m_last50;
    case 2:
      return m_last100;
    case 3:
      return m_last250;
    case 4:
      return m_last500;
    case 5:
      return m_last1000;
    case 6:
      return m_all;
    default:
      throw std::out_of_range("sPlayerStats::mBlock");
  }
}

bool sPlayerStats::mAddDeal(const sDealResultRecord& deal) {
  if (!m_recording) return true;
  const TStatCount n = m_all.m_Deals;
  for (int w = 0; w < 6; ++w) {
    const int size = kWindowSizes[w];
    if (n >= size) mBlock(w).mRemoveDeal(m_history[(m_nextSlot + kRingSize - size) % kRingSize]);
    mBlock(w).mAddDeal(deal);
  }
  m_all.mAddDeal(deal);
  m_history[m_nextSlot] = deal;
  m_nextSlot = (m_nextSlot + 1) % kRingSize;
  if (!m_saveEachDeal) return true;
  return mSave();
}

void sPlayerStats::mSetPendingDeal(const sDealResultRecord& deal) { m_pendingDeals.push_back(deal); }

void sPlayerStats::mDropPendingDeal() {
  if (!m_pendingDeals.empty()) m_pendingDeals.pop_front();
}

bool sPlayerStats::mAddPendingDeal(const sDealResultRecord& result) {
  if (m_pendingDeals.empty()) return false;
  sDealResultRecord deal = m_pendingDeals.front();
  m_pendingDeals.pop_front();
  deal.m_scoringMethod = result.m_scoringMethod;
  deal.m_result = result.m_result;
  deal.m_minResult = result.m_minResult;
  deal.m_maxResult = result.m_maxResult;
  return mAddDeal(deal);
}

// --- The file ---

bool sPlayerStats::mWrite(std::ostream& out) const {
  if (out.fail() || out.bad()) return false;
  out << "V " << kVersion << '\n';
  m_all.mWrite(out);
  out << m_nextSlot << '\n';
  const TStatCount n = m_all.m_Deals;
  const int stored = n < kRingSize ? static_cast<int>(n < 0 ? 0 : n) : kRingSize;
  const int first = n >= kRingSize ? m_nextSlot : 0;
  for (int k = 0; k < stored; ++k) writeDealLine(out, m_history[(first + k) % kRingSize]);
  return !out.fail() && !out.bad();
}

bool sPlayerStats::mSaveAs(const std::string& fileName) {
  m_fileName = fileName;
  return mSave();
}

bool sPlayerStats::mSave() {
  std::ostringstream text;
  m_saveFailed = !mWrite(text) || m_fileName.empty() || IsReadOnlyFile(m_fileName);
  if (!m_saveFailed) {
    // The whole new file is written beside the old one and only then renamed over it: a save
    // that is cut short leaves the old file as it was.
    const std::string fresh = m_fileName + ".saving";
    m_saveFailed = !WriteFileAtomically(fresh, text.str());
    if (!m_saveFailed && saveInterrupt()) saveInterrupt()();
    if (!m_saveFailed) m_saveFailed = !RenameFile(fresh, m_fileName);
    if (m_saveFailed) RemoveFile(fresh);
  }
  return !m_saveFailed;
}

bool sPlayerStats::mReadDealLine(std::istream& in, sDealResultRecord& d) {
  int& bad = m_replacedFields;
  int vul = 0;
  // A repair must give a value the next read takes: dealer 4 would be replaced again at every
  // start, so a bad dealer becomes North.
  bool ok = readField(in, d.m_dealer, 0, 3, 0, bad);
  ok = ok && readAny(in, vul, bad);
  d.m_weVulnerable = vul == 1;
  ok = ok && readAny(in, vul, bad);
  d.m_theyVulnerable = vul == 1;
  for (int r = 0; ok && r < 4; ++r) ok = readField(in, d.m_hcp[r], 0, 37, 0, bad);
  for (auto* v : {&d.m_voids, &d.m_singletons, &d.m_longSuits})
    for (int r = 0; ok && r < 4; ++r) ok = readAny(in, (*v)[r], bad);
  ok = ok && readField(in, d.m_declarer, 0, 4, 4, bad);
  ok = ok && readContract(in, d.m_contract, bad);
  ok = ok && readField(in, d.m_doubling, 0, 2, 0, bad);
  ok = ok && readField(in, d.m_tricks, 0, 13, 0, bad);
  ok = ok && readAny(in, d.m_score, bad);
  ok = ok && readField(in, d.m_scoringMethod, 0, 6, 0, bad);
  for (int* f : {&d.m_gameResult, &d.m_rubberResult, &d.m_winnerGames, &d.m_loserGames, &d.m_result, &d.m_minResult,
                 &d.m_maxResult})
    ok = ok && readAny(in, *f, bad);
  ok = ok && readField(in, d.m_declarer2, 0, 4, 4, bad);
  ok = ok && readContract(in, d.m_contract2, bad);
  ok = ok && readField(in, d.m_doubling2, 0, 2, 0, bad);
  ok = ok && readField(in, d.m_tricks2, 0, 13, 0, bad);
  ok = ok && readAny(in, d.m_score2, bad);
  return ok;
}

bool sPlayerStats::mRead(std::istream& in) {
  m_replacedFields = 0;
  for (int w = 0; w <= 6; ++w) mBlock(w) = sStatsBlock();
  m_nextSlot = 0;
  if (!usable(in)) return false;
  if (in.peek() == 'V') {
    std::string word;
    in >> word;
    if (word != "V") {
      // Not the version marker: perhaps the file of the store this one replaced.
      std::string rest;
      std::getline(in, rest);
      if (word + rest != kStandInHeader && (word + rest) != std::string(kStandInHeader) + "\r") return false;
      return mReadStandInFile(in);
    }
    int version = 0;
    if (!(in >> version) || version != kVersion) return false;
  } else {
    // Files from before the version line begin with the six windows; they are rebuilt below.
    for (int w = 0; w < 6; ++w) mBlock(w).mRead(in);
  }
  if (!m_all.mRead(in)) return false;
  long long slot = -1;
  if (!(in >> slot) || slot < 0 || slot >= kRingSize) return false;
  const TStatCount n = m_all.m_Deals;
  if (n < 0) return false;
  m_nextSlot = static_cast<int>(slot);
  if (n < kRingSize && m_nextSlot != n) {
    // While the ring is not full the next slot is the deal count; the count decides.
    m_nextSlot = static_cast<int>(n);
    ++m_replacedFields;
  }
  const int stored = n < kRingSize ? static_cast<int>(n) : kRingSize;
  const int first = n >= kRingSize ? m_nextSlot : 0;
  for (int k = 0; k < stored; ++k)
    if (!mReadDealLine(in, m_history[(first + k) % kRingSize])) return false;
  mRebuildWindows();
  // The last deal line ends with a line break, so a whole file leaves the stream usable.
  return !in.fail() && !in.bad();
}

bool sPlayerStats::mReadStandInFile(std::istream& in) {
  long long total = -1, kept = -1;
  if (!(in >> total >> kept) || total < 0 || kept < 0 || kept > kRingSize || kept > total) return false;
  // That store kept its deal records and a total only; every block is summed from the records.
  std::string line;
  std::getline(in, line);
  for (int k = 0; k < kept; ++k) {
    if (!std::getline(in, line)) return false;
    std::istringstream fields(line);
    sDealStatsRecord r;
    int own = 0, other = 0;
    fields >> r.m_Dealer >> own >> other;
    r.m_OwnVulnerable = own != 0;
    r.m_OtherVulnerable = other != 0;
    for (int p = 0; p < 4; ++p) fields >> r.m_HCP[p] >> r.m_Voids[p] >> r.m_Singletons[p] >> r.m_LongSuits[p];
    auto result = [&](sDealStatsResult& x) {
      fields >> x.m_Declarer >> x.m_Contract >> x.m_Doubled >> x.m_TricksWon >> x.m_Score;
    };
    result(r.m_Result);
    fields >> r.m_ScoreMethod >> r.m_Game >> r.m_Rubber >> r.m_WinnerGames >> r.m_LoserGames >> r.m_Comparison >>
        r.m_LowestComparison >> r.m_HighestComparison;
    result(r.m_SecondResult);
    std::string extra;
    if (!fields || (fields >> extra)) return false;
    // Through the new writer's text, so that the same range tests apply.
    std::ostringstream text;
    writeDealLine(text, ToDealResultRecord(r));
    std::istringstream again(text.str());
    sDealResultRecord d;
    if (!mReadDealLine(again, d)) return false;
    m_all.mAddDeal(d);
    m_history[k] = d;
  }
  m_nextSlot = static_cast<int>(kept % kRingSize);
  mRebuildWindows();
  return true;
}

void sPlayerStats::mRebuildWindows() {
  for (int w = 0; w < 6; ++w) mBlock(w) = sStatsBlock();
  const TStatCount n = m_all.m_Deals;
  const int stored = n < kRingSize ? static_cast<int>(n) : kRingSize;
  for (int k = 1; k <= stored; ++k) {
    const sDealResultRecord& d = m_history[(m_nextSlot + kRingSize - k) % kRingSize];
    for (int w = 0; w < 6; ++w)
      if (k <= kWindowSizes[w]) mBlock(w).mAddDeal(d);
  }
}

bool sPlayerStats::mLoadFromFile(const std::string& fileName) {
  m_fileName = fileName;
  std::string text;
  m_lastLoad = STATS_LOAD_UNREADABLE;
  if (!ReadWholeFile(fileName, text)) return false;
  std::istringstream in(text);
  if (!mRead(in)) return false;
  m_lastLoad = m_replacedFields == 0 ? STATS_LOAD_OK : STATS_LOAD_REPAIRED;
  return m_lastLoad == STATS_LOAD_OK;
}

std::shared_ptr<CStatisticsSink> MakePlayerStatsSink() { return std::make_shared<CPlayerStatsSink>(); }
