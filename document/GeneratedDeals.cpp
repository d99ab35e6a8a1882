#include "document/GeneratedDeals.h"

#include <filesystem>
#include <fstream>

#include "platform/Folders.h"

namespace {

constexpr long long kLargestDealNumber = 2147483647;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The deal number of a line, or 0 when the line is not exactly one number in range.
int dealNumberOf(const std::string& line) {
  std::size_t i = 0, end = line.size();
  while (i < end && isBlank(line[i])) ++i;
  while (end > i && isBlank(line[end - 1])) --end;
  if (i < end && line[i] == '+') ++i;
  if (i == end) return 0;
  long long n = 0;
  for (; i < end; ++i) {
    if (line[i] < '0' || line[i] > '9') return 0;
    n = n * 10 + (line[i] - '0');
    if (n > kLargestDealNumber) return 0;
  }
  return static_cast<int>(n);
}

}  // namespace

std::vector<sGeneratedDeal> ReadGeneratedDeals(std::istream& in) {
  std::vector<sGeneratedDeal> deals;
  std::string line;
  while (std::getline(in, line)) {
    const int n = dealNumberOf(line);
    if (n <= 0) continue;
    sGeneratedDeal deal;
    deal.mDealNumber = n;
    deals.push_back(deal);
  }
  return deals;
}

std::string GeneratedDealsText(const std::vector<sGeneratedDeal>& deals) {
  std::string text;
  for (const sGeneratedDeal& d : deals) text += std::to_string(d.mDealNumber) + "\r\n";
  return text;
}

bool WriteGeneratedDealsFile(const std::string& path, const std::vector<sGeneratedDeal>& deals) {
  return WriteFileAtomically(path, GeneratedDealsText(deals));
}

bool ReadGeneratedDealsFile(const std::string& path, std::vector<sGeneratedDeal>& deals) {
  deals.clear();
  std::error_code ec;
  // A folder opens as a stream here but holds no lines: it is a file that cannot be opened.
  if (std::filesystem::is_directory(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  deals = ReadGeneratedDeals(in);
  return true;
}
