#include "document/PlayerStats.h"

#include <sstream>

#include "platform/Folders.h"
#include "table/EngineHooks.h"

namespace {
constexpr const char* kHeader = "VIVAZE TAVIK STATISTICS 1";

void writeResult(std::ostream& out, const sDealStatsResult& r) {
  out << ' ' << r.m_Declarer << ' ' << r.m_Contract << ' ' << r.m_Doubled << ' ' << r.m_TricksWon << ' ' << r.m_Score;
}

bool readResult(std::istream& in, sDealStatsResult& r) {
  in >> r.m_Declarer >> r.m_Contract >> r.m_Doubled >> r.m_TricksWon >> r.m_Score;
  return in && r.m_Declarer >= 0 && r.m_Declarer <= 4 && r.m_Contract >= 0 && r.m_Contract <= 133 && r.m_Doubled >= 0 &&
         r.m_Doubled <= 2 && r.m_TricksWon >= 0 && r.m_TricksWon <= 13;
}

void writeRecord(std::ostream& out, const sDealStatsRecord& d) {
  out << d.m_Dealer << ' ' << d.m_OwnVulnerable << ' ' << d.m_OtherVulnerable;
  for (int p = 0; p < 4; ++p)
    out << ' ' << d.m_HCP[p] << ' ' << d.m_Voids[p] << ' ' << d.m_Singletons[p] << ' ' << d.m_LongSuits[p];
  writeResult(out, d.m_Result);
  out << ' ' << d.m_ScoreMethod << ' ' << d.m_Game << ' ' << d.m_Rubber << ' ' << d.m_WinnerGames << ' '
      << d.m_LoserGames << ' ' << d.m_Comparison << ' ' << d.m_LowestComparison << ' ' << d.m_HighestComparison;
  writeResult(out, d.m_SecondResult);
  out << '\n';
}

bool readRecord(const std::string& line, sDealStatsRecord& d) {
  std::istringstream in(line);
  int own = 0, other = 0;
  in >> d.m_Dealer >> own >> other;
  d.m_OwnVulnerable = own != 0;
  d.m_OtherVulnerable = other != 0;
  for (int p = 0; p < 4; ++p) in >> d.m_HCP[p] >> d.m_Voids[p] >> d.m_Singletons[p] >> d.m_LongSuits[p];
  if (!readResult(in, d.m_Result)) return false;
  in >> d.m_ScoreMethod >> d.m_Game >> d.m_Rubber >> d.m_WinnerGames >> d.m_LoserGames >> d.m_Comparison >>
      d.m_LowestComparison >> d.m_HighestComparison;
  if (!readResult(in, d.m_SecondResult)) return false;
  std::string rest;
  return !(in >> rest) && d.m_Dealer >= 0 && d.m_Dealer <= 3;
}

class CPlayerStatsSink : public CStatisticsSink {
 public:
  bool mIsEnabled(const void* creatorData, int seat) override {
    return creatorData && seat >= 0 && seat < 4 && stores(creatorData)[seat].m_Recording;
  }
  void mAddDeal(const void* creatorData, int seat, const sDealStatsRecord& record) override {
    if (!mIsEnabled(creatorData, seat)) return;
    CPlayerStats& s = stores(creatorData)[seat];
    s.mAddDeal(record);
    if (s.m_WriteAfterEveryDeal && !s.m_FileName.empty()) s.mSave();
  }
  void mStorePending(const void* creatorData, int seat, const sDealStatsRecord& record) override {
    if (mIsEnabled(creatorData, seat)) stores(creatorData)[seat].m_Pending.push_back(record);
  }

 private:
  // The supervisor hands back the creator data it was built with; the document builds it with
  // the address of its four stores.
  static CFixedLenVecPlayer4<CPlayerStats>& stores(const void* creatorData) {
    return *static_cast<CFixedLenVecPlayer4<CPlayerStats>*>(const_cast<void*>(creatorData));
  }
};
}  // namespace

std::string StatisticsFileText(const CPlayerStats& stats) {
  std::ostringstream out;
  out << kHeader << '\n' << stats.m_TotalDeals << ' ' << stats.m_Deals.size() << '\n';
  for (const auto& d : stats.m_Deals) writeRecord(out, d);
  return out.str();
}

bool ReadStatisticsFileText(const std::string& text, CPlayerStats& stats) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line != kHeader) return false;
  if (!std::getline(in, line)) return false;
  std::istringstream counts(line);
  long long total = -1, kept = -1;
  counts >> total >> kept;
  if (!counts || total < 0 || total > 2000000000 || kept < 0 ||
      kept > static_cast<long long>(CPlayerStats::kRingSize) || kept > total)
    return false;
  std::vector<sDealStatsRecord> deals;
  for (long long i = 0; i < kept; ++i) {
    sDealStatsRecord d;
    if (!std::getline(in, line) || !readRecord(line, d)) return false;
    deals.push_back(d);
  }
  stats.m_TotalDeals = static_cast<int>(total);
  stats.m_Deals = std::move(deals);
  return true;
}

bool CPlayerStats::mLoad(const std::string& fileName) {
  m_FileName = fileName;
  std::string text;
  CPlayerStats read;
  if (!ReadWholeFile(fileName, text) || !ReadStatisticsFileText(text, read)) {
    m_Deals.clear();
    m_TotalDeals = 0;
    return false;
  }
  m_Deals = std::move(read.m_Deals);
  m_TotalDeals = read.m_TotalDeals;
  return true;
}

bool CPlayerStats::mSaveAs(const std::string& fileName) {
  m_FileName = fileName;
  return mSave();
}

bool CPlayerStats::mSave() {
  const bool ok = !m_FileName.empty() && WriteFileAtomically(m_FileName, StatisticsFileText(*this));
  if (!ok) m_Error = true;
  return ok;
}

void CPlayerStats::mAddDeal(const sDealStatsRecord& record) {
  if (m_Deals.size() >= kRingSize) m_Deals.erase(m_Deals.begin());
  m_Deals.push_back(record);
  ++m_TotalDeals;
}

std::shared_ptr<CStatisticsSink> MakePlayerStatsSink() { return std::make_shared<CPlayerStatsSink>(); }
