#pragma once
// The deal file that match saves of earlier versions wrote beside the ".mtc" file: a 2-byte
// header 0x1D01 and records of 32-bit words and seven 256-byte texts. It is only read, once, when
// such a match is loaded; every save writes the deals as deal library records
// (deals/DealLibrary.h).

#include <string>

#include "deals/DealLibrary.h"

inline constexpr int kLegacyDealFileVersion = 0x1D01;
inline constexpr size_t kLegacyTextSize = 256;  // bytes a text takes, with its end

size_t LegacyDealRecordSize();
// The record form; the writer is kept so that the conversion can be tested on files of the old
// form.
std::string LegacyDealRecordBytes(const sDealRecord& record);
// A record is taken only when the deal library reader takes it in the library form (a save
// writes it so); `record` is then the record as that reader gives it.
bool ReadLegacyDealRecordBytes(const std::string& bytes, sDealRecord& record);

// True when the file starts with the old header.
bool IsLegacyDealFile(const std::string& fileName);
// The number of records: -1 when the file cannot be read or is not the old header and whole
// records.
int LegacyDealFileCountEntries(const std::string& fileName);
// Reads record `number` (from 0): 0, 1 cannot open, 2 wrong header, 3 no such record, 4 damaged.
int LegacyDealFileReadEntry(sDealRecord& record, const std::string& fileName, int number);
