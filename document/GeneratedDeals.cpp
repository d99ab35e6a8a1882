#include "document/GeneratedDeals.h"

#include <climits>
#include <filesystem>
#include <fstream>

#include "document/Utilities.h"

namespace {

// The next piece of a line: up to the line feed (dropped) or kGeneratedDealsLineLength
// characters, whichever comes first. False at the end of the stream.
bool nextPiece(std::istream& in, std::string& piece) {
  piece.clear();
  std::istream::int_type c = in.get();
  if (c == std::istream::traits_type::eof()) return false;
  while (c != std::istream::traits_type::eof() && c != '\n') {
    piece.push_back(static_cast<char>(c));
    if (piece.size() == kGeneratedDealsLineLength) break;
    c = in.get();
  }
  return true;
}

}  // namespace

std::vector<sGeneratedDeal> ReadGeneratedDeals(std::istream& in) {
  std::vector<sGeneratedDeal> deals;
  std::string piece;
  while (nextPiece(in, piece)) {
    const long long n = LeadingNumber(piece);
    if (n <= 0) continue;
    sGeneratedDeal deal;
    deal.mDealNumber = n > INT_MAX ? INT_MAX : static_cast<int>(n);
    deals.push_back(deal);
  }
  return deals;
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
