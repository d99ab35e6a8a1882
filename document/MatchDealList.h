#pragma once
// The record of one match: its settings and one entry per player or team that plays the
// boards, each with the deals as they were bid and played and one result value per deal. It is
// kept in one text file (the ".mtc" file the user names) that holds the deals too, each as the
// deal library's record in hexadecimal after the commentary line; one save replaces the file
// whole, so a save cut short leaves the match saved before. Matches saved by earlier versions
// (format 150001) keep their deals in a companion deal-library file (the same name ending in
// "mpl"); they are still read, and the next save writes the one file.

#include <string>
#include <vector>

#include "document/DealRecord.h"
#include "core/VectorOfDigits.h"

class CTableSupervisor;

struct sMatchDealEntry {
  std::string m_Name;
  int m_DealCount = 0;
  std::vector<sDealRecord> m_Deals;
  std::vector<int> m_Values;
};

class CMatchDealList {
 public:
  static constexpr int kFormatVersion = 150002;
  static constexpr int kTwoFileVersion = 150001;
  static constexpr size_t kNameLength = 15;
  static constexpr size_t kCommentaryLength = 539;

  CMatchDealList() = default;
  CMatchDealList(const int& boardCount, const int& dealSeed, const std::string& dealNumber, const bool& batchReplay,
                 const int& scoringMethod, const std::string& firstName);

  void mBeginEntry(const std::string& name);
  // Adds the supervisor's finished deal and its result value to the last entry; false when
  // there is no entry.
  bool mAddDeal(const CTableSupervisor& table, int value);
  // 0, or 4 when the file cannot be written (it is then as it was).
  int mSave(const std::string& fileName) const;
  // 0, or 1 (cannot open), 2 (wrong version), 3 (a line missing or a layout that cannot be
  // read), 5 (a deal record cannot be read, or a companion deal file that does not hold exactly
  // the match's deals). The list is replaced whole on success and left as it was on failure.
  int mLoad(const std::string& fileName);

  std::string mGetCommentary() const { return m_Commentary; }
  int mTotalDeals() const;
  // The boards played in the last entry; 0 without an entry.
  int mGetLastEntryPlayCount() const { return m_Entries.empty() ? 0 : m_Entries.back().m_DealCount; }

  static std::string CompanionName(const std::string& fileName);

  int m_BoardCount = 0;
  int m_EntryCount = 0;
  int m_DealSeed = 0;
  CVectorOfDigits m_MatchDealNumber{0};
  bool m_BatchReplay = false;
  int m_ScoringMethod = 0;
  std::string m_Commentary;
  std::vector<sMatchDealEntry> m_Entries;

 private:
  int readFrom(const std::string& fileName);
  int readCompanion(const std::string& fileName);
};
