/*
 * Works backwards from a duplicate score to the deal results that could have produced it. One
 * sorted table of score magnitudes, covering both vulnerabilities, is built on first use and then
 * shared. A query drops the sign, finds the run of rows with that magnitude by binary search, and
 * uses the sign and the two vulnerability flags to pick the rows that fit and name their declaring
 * side.
 */
#include "table/PossibleContracts.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <tuple>

#include "table/Scoring.h"

namespace {

void AddRowsOfOneVulnerability(std::vector<sRawScoreRow>& rows, bool vulnerable) {
  // The passed-out deal is entered as a made row scoring 0, so a query for 0 finds it like another
  // result.
  rows.push_back({0, vulnerable, true, PASS, 0, 0, 0});
  for (int level = 1; level <= 7; ++level)
    for (int strain = CLUBS; strain <= NOTRUMP; ++strain)
      for (int doubled = 0; doubled <= 2; ++doubled)
        for (int tricks = level + 6; tricks <= 13; ++tricks) {
          // North declaring with only North-South vulnerable (or nobody) gives the magnitude.
          const int score = ComputeContractScore(NORTH, level, strain, tricks, doubled, vulnerable, false);
          rows.push_back({score, vulnerable, true, BID(level, strain), doubled, tricks, 0});
        }
  for (int doubled = 0; doubled <= 2; ++doubled)
    for (int undertricks = 1; undertricks <= 13; ++undertricks)
      rows.push_back(
          {UndertrickPenalty(undertricks, vulnerable, doubled), vulnerable, false, PASS, doubled, 0, undertricks});
}

// Score must stay the first key, because the binary searches in mListPossibleContracts depend on
// it.
bool RowBefore(const sRawScoreRow& a, const sRawScoreRow& b) {
  // Made rows first (!made is false for them); redoubled first (-doubled smallest).
  return std::make_tuple(a.score, a.vulnerable, !a.made, a.contract, -a.doubled, a.tricks, a.undertricks) <
         std::make_tuple(b.score, b.vulnerable, !b.made, b.contract, -b.doubled, b.tricks, b.undertricks);
}

std::vector<sRawScoreRow> BuildResultTable() {
  std::vector<sRawScoreRow> rows;
  // Each vulnerability gives 1 passed-out row, 28 level and trick pairs x 5 strains x 3 doubled
  // states = 420 made rows, and 3 x 13 = 39 defeated rows: 460, twice.
  rows.reserve(920);
  AddRowsOfOneVulnerability(rows, false);
  AddRowsOfOneVulnerability(rows, true);
  std::sort(rows.begin(), rows.end(), RowBefore);
  return rows;
}

}  // namespace

const std::vector<sRawScoreRow>& CRawScore::mResultTable() {
  static const std::vector<sRawScoreRow> table = BuildResultTable();
  return table;
}

std::vector<sPossibleContract> CRawScore::mListPossibleContracts(const int& rawScore, const bool& nsVulnerable,
                                                                 const bool& ewVulnerable) {
  std::vector<sPossibleContract> found;
  // Widened first, since negating the smallest int would overflow; the range check then keeps the
  // cast back to int exact.
  const long long a = std::llabs(static_cast<long long>(rawScore));
  const std::vector<sRawScoreRow>& table = mResultTable();
  // No deal scores more than the table's last row; a larger magnitude is a caller's mistake.
  if (a > table.back().score) throw std::out_of_range("CRawScore::mListPossibleContracts()");
  const int score = static_cast<int>(a);
  const auto first =
      std::lower_bound(table.begin(), table.end(), score, [](const sRawScoreRow& row, int s) { return row.score < s; });
  const auto last =
      std::upper_bound(first, table.end(), score, [](int s, const sRawScoreRow& row) { return s < row.score; });
  // A made contract scores for the side that gains; a penalty is conceded by the other side.
  const bool northSouthGains = rawScore >= 0;
  const bool madeVulnerable = northSouthGains ? nsVulnerable : ewVulnerable;
  const bool defeatedVulnerable = northSouthGains ? ewVulnerable : nsVulnerable;
  // For -100 with nobody vulnerable this yields North-South down two undoubled and down one
  // doubled.
  for (auto it = first; it != last; ++it) {
    if (it->made && it->vulnerable == madeVulnerable) {
      found.push_back({northSouthGains ? NORTH_SOUTH : EAST_WEST, true, it->contract, it->doubled, it->tricks, -1});
    } else if (!it->made && it->vulnerable == defeatedVulnerable) {
      found.push_back({northSouthGains ? EAST_WEST : NORTH_SOUTH, false, NO_CALL, it->doubled, -1, it->undertricks});
    }
  }
  return found;
}
