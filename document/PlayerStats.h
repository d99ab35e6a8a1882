#pragma once
// The statistics store of one seat: windows over the last 25, 50, 100, 250, 500 and 1000 deals,
// every deal ever recorded, the ring of the last 1000 deal records from which the windows stay
// exact, the deals that wait for their pair result, and the store's text file.

#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "core/FixedLenVec.h"
#include "document/StatsRecords.h"
#include "table/DealStatsRecord.h"

struct sTournamentDealResult;

class CStatisticsSink;

// How the last load went. A repaired file was read whole, but some fields of its deal lines were
// out of range and were replaced (the rest of its history is kept).
enum StatsLoadResult : int { STATS_LOAD_OK = 0, STATS_LOAD_REPAIRED = 1, STATS_LOAD_UNREADABLE = 2 };

struct sPlayerStats {
  static constexpr int kRingSize = 1000;
  static constexpr int kWindowSizes[6] = {25, 50, 100, 250, 500, 1000};

  sPlayerStats() = default;

  // Records one deal (nothing while not recording); false when the save that follows failed.
  bool mAddDeal(const sDealResultRecord& deal);
  // A deal scored at matchpoints or IMPs waits here until its pair result is known; each seat
  // keeps its waiting deals in order, so a second one never replaces the first.
  void mSetPendingDeal(const sDealResultRecord& deal);
  // Completes the oldest waiting deal with the result's method, result and bounds and records
  // it; false when no deal waits or the save failed.
  bool mAddPendingDeal(const sDealResultRecord& result);
  // Lets the oldest waiting deal go unrecorded (a seat that has no result of its own for it).
  void mDropPendingDeal();

  // The file: mLoadFromFile is true only for a whole, clean file (m_lastLoad tells a repaired
  // one from an unreadable one); the saves write a new file beside the old and rename it over.
  bool mLoadFromFile(const std::string& fileName);
  bool mSaveAs(const std::string& fileName);
  bool mSave();
  bool mWrite(std::ostream& out) const;
  bool mRead(std::istream& in);

  // 0..5 the windows of 25 .. 1000 deals, 6 every deal.
  sStatsBlock& mBlock(int window);
  const sStatsBlock& mBlock(int window) const;
  TStatCount mDealCount() const { return m_all.m_Deals; }

  bool m_recording = false;
  bool m_saveEachDeal = false;
  std::string m_fileName;
  bool m_saveFailed = false;
  sStatsBlock m_last25, m_last50, m_last100, m_last250, m_last500, m_last1000;
  sStatsBlock m_all;
  std::deque<sDealResultRecord> m_pendingDeals;
  CFixedLenVec<sDealResultRecord, kRingSize> m_history;
  int m_nextSlot = 0;
  StatsLoadResult m_lastLoad = STATS_LOAD_OK;
  int m_replacedFields = 0;  // by the last load

 private:
  void mRebuildWindows();
  bool mReadDealLine(std::istream& in, sDealResultRecord& deal);
  bool mReadStandInFile(std::istream& in);
};

// The report of a store and of one block (the Full Text page).
std::ostream& operator<<(std::ostream& out, const sPlayerStats& stats);
std::ostream& operator<<(std::ostream& out, const sStatsBlock& block);

// The record of the table's statistics seam as the store keeps it.
sDealResultRecord ToDealResultRecord(const sDealStatsRecord& record);

// For tests: run between writing the new file and renaming it over the old (a test stops the
// writer there).
void SetStatsSaveInterruptForTests(std::function<void()> interrupt);

// The statistics seam of the table supervisor for supervisors built with the address of a
// CFixedLenVecPlayer4<sPlayerStats> as their creator data.
std::shared_ptr<CStatisticsSink> MakePlayerStatsSink();

// A pair result (matchpoints, Butler or cross-IMPs) of a deal the table left waiting: completes
// the oldest waiting deal of every recording seat of the four stores a supervisor was built with
// (its creator data, as the sink is given it). Null stores complete nothing.
void CompletePendingDeals(const void* creatorData, const sDealResultRecord& result);
// The same for a recorded tournament board (the tournament's statistics hook), for North and
// South only: the board's score is the human pair's; East's and West's waiting deal is let go.
void CompletePendingTournamentDeal(const void* creatorData, const sTournamentDealResult& result);
