#pragma once
// The document's snapshot of the deal in progress, and the deal library's record form in which
// the snapshot is stored: a file of a two-byte header and fixed-size records.

#include <string>
#include <vector>

#include "core/Deal.h"
#include "core/FixedLenVec.h"
#include "core/Types.h"

class CTableSupervisor;

struct sNamedValue {
  int m_Value = 0;
  std::string m_Text;
  bool operator==(const sNamedValue&) const = default;
};

struct sDealRecord {
  static constexpr int kTextCount = 7;
  static constexpr size_t kTextSize = 256;  // bytes a text takes in a library record, with its end

  CDeal m_Deal;
  int m_Dealer = 4;
  CFixedLenVecPartnership2<bool> m_Vulnerable{false};
  CFixedLenVecPartnership2<int> m_BelowTheLine{0};
  CFixedLenVec<TCall, 319> m_Calls{0};
  CFixedLenVec13By4<sCard> m_Plays;
  int m_CallCount = 0;
  int m_Doubling = 0;
  TCall m_ContractCall = NO_CALL;
  int m_TrumpStrain = 4;
  int m_Declarer = 4;
  int m_TricksPlayed = 0;
  int m_CardInTrick = 0;
  int m_SeatOnTurn = 4;
  int m_TrickWinner = 4;
  CFixedLenVec<int, 14> m_TrickLeaders{4};
  CFixedLenVecPartnership2<int> m_TricksWon{0};
  int m_ReplayTrickLimit = 0;
  std::vector<sNamedValue> m_Footnotes;
  std::string m_Texts[kTextCount];
  int m_AfterThirdText = 0;  // the int that follows the third text field

  bool operator==(const sDealRecord& o) const;
};

// Deal-library result codes.
enum : int {
  DEAL_LIBRARY_OK = 0,
  DEAL_LIBRARY_CANNOT_OPEN = 1,
  DEAL_LIBRARY_WRONG_HEADER = 2,
  DEAL_LIBRARY_NO_SUCH_RECORD = 3,
  DEAL_LIBRARY_DAMAGED = 4,
  DEAL_LIBRARY_CANNOT_WRITE = 5,
  DEAL_LIBRARY_NOT_VALID = 6,
};
inline constexpr int kDealLibraryVersion = 0x1D01;  // the two-byte header

// Copies the supervisor's deal, auction and play into the record; 6 (nothing copied) when the
// deal is not valid or the dealer is not a seat.
int DealLibraryStoreDeal(sDealRecord& record, const CTableSupervisor& table);
// Appends the record to a library file, creating it (with its header) when it is missing.
// 4 when the file is not the header plus whole records, 5 when it cannot be written.
int DealLibraryAppendRecord(const sDealRecord& record, const std::string& fileName);
// Reads record `number` (from 0); 1 cannot open, 2 wrong header, 3 no such record, 4 a record
// whose values are out of range.
int DealLibraryReadRecord(sDealRecord& record, const std::string& fileName, int number);

// The record form itself.
std::string DealRecordBytes(const sDealRecord& record);
bool ReadDealRecordBytes(const std::string& bytes, sDealRecord& record);
size_t DealRecordSize();
