#include "document/MatchDealList.h"

#include <climits>

#include "deals/LegacyDealFile.h"
#include "document/GameData.h"
#include "document/Utilities.h"
#include "platform/Folders.h"
#include "table/TableSupervisor.h"

namespace {
int clampedInt(long long v) { return static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v); }

// The lines of the file. Only a line ended by a line feed counts: a last line without one is
// missing, as a reader that needs the whole line finds it. A carriage return before the line
// feed is dropped, so files with either line end read alike.
std::vector<std::string> completeLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

CVectorOfDigits numberFromText(const std::string& text) {
  // A text without any digit is the number 0.
  if (text.find_first_of("0123456789") == std::string::npos) return CVectorOfDigits(0);
  return CVectorOfDigits(text);
}

bool isBoardCount(long long n) { return n == 1 || n == 2 || n == 4 || n == 8 || n == 16; }
constexpr long long kMaxEntries = 100000;

constexpr char kHexDigits[] = "0123456789abcdef";

std::string hexOf(const std::string& bytes) {
  std::string h;
  h.reserve(2 * bytes.size());
  for (unsigned char b : bytes) {
    h += kHexDigits[b >> 4];
    h += kHexDigits[b & 15];
  }
  return h;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The bytes of a deal line: exactly one library record in hexadecimal, or false.
bool bytesOfHex(const std::string& line, std::string& bytes) {
  if (line.size() != 2 * kDealEntrySize) return false;
  bytes.assign(kDealEntrySize, '\0');
  for (size_t i = 0; i < kDealEntrySize; ++i) {
    const int hi = hexValue(line[2 * i]), lo = hexValue(line[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i] = static_cast<char>(hi * 16 + lo);
  }
  return true;
}
}  // namespace

CMatchDealList::CMatchDealList(const int& boardCount, const int& dealSeed, const std::string& dealNumber,
                               const bool& batchReplay, const int& scoringMethod, const std::string& firstName)
    : m_BoardCount(boardCount),
      m_EntryCount(1),
      m_DealSeed(dealSeed),
      m_MatchDealNumber(numberFromText(dealNumber)),
      m_BatchReplay(batchReplay),
      m_ScoringMethod(scoringMethod) {
  m_Entries.push_back(sMatchDealEntry{firstName, 0, {}, {}});
}

void CMatchDealList::mBeginEntry(const std::string& name) {
  ++m_EntryCount;
  m_Entries.push_back(sMatchDealEntry{name, 0, {}, {}});
}

bool CMatchDealList::mAddDeal(const CTableSupervisor& table, int value) {
  if (m_Entries.empty()) return false;
  sMatchDealEntry& entry = m_Entries.back();
  entry.m_Values.push_back(value);
  sDealRecord record;
  DealLibraryStoreDeal(record, table);
  record.m_BelowTheLine[0] = 0;
  record.m_BelowTheLine[1] = 0;
  record.m_ReplayTrickLimit = 0;
  record.m_Texts[0] = "TavikMatchDeal";
  record.m_Texts[1] = "TavikMatchDeal";
  entry.m_Deals.push_back(record);
  ++entry.m_DealCount;
  return true;
}

int CMatchDealList::mTotalDeals() const {
  int n = 0;
  for (const auto& e : m_Entries) n += static_cast<int>(e.m_Deals.size());
  return n;
}

std::string CMatchDealList::CompanionName(const std::string& fileName) {
  if (fileName.size() < 3) return fileName + ".mpl";
  const std::string companion = fileName.substr(0, fileName.size() - 3) + "mpl";
  // A match file that itself ends in "mpl" must not name itself as its deal file.
  return companion == fileName ? fileName + ".mpl" : companion;
}

int CMatchDealList::mSave(const std::string& fileName) const {
  std::string text;
  auto line = [&](const std::string& s) { text += s + "\n"; };
  line(std::to_string(kFormatVersion));
  line(std::to_string(m_BoardCount));
  line(std::to_string(m_EntryCount));
  line(std::to_string(m_DealSeed));
  line(DealNumberToString(m_MatchDealNumber));
  line(m_BatchReplay ? "1" : "0");
  line(std::to_string(m_ScoringMethod));
  for (const auto& e : m_Entries) {
    line(e.m_Name.substr(0, kNameLength));
    line(std::to_string(e.m_DealCount));
    for (int v : e.m_Values) line(std::to_string(v));
  }
  line(m_Commentary.substr(0, kCommentaryLength));
  // The deals, entry after entry, in the order a companion deal file held them: with the rest
  // in one file, one replacement saves the whole match or nothing of it.
  for (const auto& e : m_Entries)
    for (const auto& d : e.m_Deals) line(hexOf(DealEntryBytes(d)));
  return WriteFileAtomically(fileName, text) ? 0 : 4;
}

int CMatchDealList::mLoad(const std::string& fileName) {
  // Everything is read into a fresh list: a failed load leaves this one as it was, and a
  // successful one replaces it whole rather than adding to the entries it had.
  CMatchDealList read;
  const int result = read.readFrom(fileName);
  if (result == 0) *this = std::move(read);
  return result;
}

int CMatchDealList::readFrom(const std::string& fileName) {
  std::string text;
  if (!ReadWholeFile(fileName, text)) return 1;
  const std::vector<std::string> lines = completeLines(text);
  size_t at = 0;
  auto next = [&](std::string& l) {
    if (at >= lines.size()) return false;
    l = lines[at++];
    return true;
  };
  std::string l;
  const long long version = next(l) ? LeadingNumber(l) : 0;
  if (version != kFormatVersion && version != kTwoFileVersion) return 2;

  long long header[6];
  std::string numberText;
  for (int i = 0; i < 6; ++i) {
    if (!next(l)) return 3;
    if (i == 3) numberText = l;
    header[i] = LeadingNumber(l);
  }
  // The layout depends on the board count and the entry count: values outside their ranges
  // cannot be laid out and refuse the file.
  if (!isBoardCount(header[0]) || header[1] < 0 || header[1] > kMaxEntries) return 3;
  m_BoardCount = static_cast<int>(header[0]);
  m_EntryCount = static_cast<int>(header[1]);
  m_DealSeed = clampedInt(header[2]);
  CVectorOfDigits number = numberFromText(numberText);
  m_MatchDealNumber = number.mIsValidDealNumber() || !number.mIsNonZero() ? number : CVectorOfDigits(0);
  m_BatchReplay = header[4] != 0;
  m_ScoringMethod = header[5] >= 0 && header[5] <= 2 ? static_cast<int>(header[5]) : 0;

  // An entry holds the values and deals it has played: the board count for a finished entry,
  // fewer for the last one while its player is still at the table. Its deals follow those of
  // the entries before it, after the commentary (or in the companion deal file).
  for (int i = 0; i < m_EntryCount; ++i) {
    sMatchDealEntry entry;
    if (!next(entry.m_Name)) return 3;
    if (!next(l)) return 3;
    const long long count = LeadingNumber(l);
    entry.m_DealCount = count >= 0 && count <= m_BoardCount ? static_cast<int>(count) : m_BoardCount;
    for (int j = 0; j < entry.m_DealCount; ++j) {
      if (!next(l)) return 3;
      entry.m_Values.push_back(clampedInt(LeadingNumber(l)));
    }
    m_Entries.push_back(std::move(entry));
  }
  if (!next(l)) return 3;
  m_Commentary = l;
  if (version == kTwoFileVersion) return readCompanion(fileName);
  for (auto& entry : m_Entries)
    for (int j = 0; j < entry.m_DealCount; ++j) {
      if (!next(l)) return 3;
      std::string bytes;
      sDealRecord deal;
      if (!bytesOfHex(l, bytes) || ReadDealEntryBytes(bytes, deal) != DEAL_LIBRARY_OK) return 5;
      entry.m_Deals.push_back(deal);
    }
  return 0;
}

int CMatchDealList::readCompanion(const std::string& fileName) {
  const std::string companion = CompanionName(fileName);
  // Deal files of earlier versions hold records of another form; they are read here once, and
  // the next save writes them into the match file.
  const bool legacy = IsLegacyDealFile(companion);
  // The pair must match: a companion holding more or fewer records than the match names is
  // another save's (the two files were never replaced together).
  int named = 0;
  for (const auto& e : m_Entries) named += e.m_DealCount;
  const int records = legacy ? LegacyDealFileCountEntries(companion) : DealLibraryCountEntries(companion);
  if (records != named) return 5;
  int record = 0;
  for (auto& entry : m_Entries)
    for (int j = 0; j < entry.m_DealCount; ++j) {
      sDealRecord deal;
      const int read = legacy ? LegacyDealFileReadEntry(deal, companion, record)
                              : DealLibraryReadEntry(deal, companion, record);
      ++record;
      if (read != DEAL_LIBRARY_OK) return 5;
      entry.m_Deals.push_back(deal);
    }
  return 0;
}
