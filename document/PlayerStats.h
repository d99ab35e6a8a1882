#pragma once
// The statistics store of one seat: the deals recorded for it and its file. The counters and
// pages built on these deals belong to the statistics subsystem; this store keeps the deal
// records, writes and reads its text file, and is what the table supervisor's statistics seam
// adds deals to.

#include <memory>
#include <string>
#include <vector>

#include "core/FixedLenVec.h"
#include "table/DealStatsRecord.h"

class CStatisticsSink;

class CPlayerStats {
 public:
  static constexpr size_t kRingSize = 1000;  // the last deals kept

  // Sets the file name and reads the file; false when it cannot be opened or is not a whole
  // statistics file (the store is then left empty).
  bool mLoad(const std::string& fileName);
  // Sets the file name and writes the whole store (replacing the file only once the new one is
  // complete); false and the error flag on failure.
  bool mSaveAs(const std::string& fileName);
  bool mSave();

  void mAddDeal(const sDealStatsRecord& record);

  bool m_Recording = false;
  bool m_WriteAfterEveryDeal = false;
  std::string m_FileName;
  bool m_Error = false;
  std::vector<sDealStatsRecord> m_Deals;    // oldest first, at most kRingSize
  std::vector<sDealStatsRecord> m_Pending;  // waiting for the other pairs' results
  int m_TotalDeals = 0;                     // every deal ever added
};

// The text form of a store (the file's whole content) and its reader.
std::string StatisticsFileText(const CPlayerStats& stats);
bool ReadStatisticsFileText(const std::string& text, CPlayerStats& stats);

// The statistics seam of the table supervisor for supervisors built with the address of a
// CFixedLenVecPlayer4<CPlayerStats> as their creator data.
std::shared_ptr<CStatisticsSink> MakePlayerStatsSink();
