/*
 * Writes bridge statistics as a plain text report. Printing an sPlayerStats goes through its
 * windows and then the block of all deals; a block prints its any-method part first, then a
 * section for each scoring method that has deals. The sections share WriteStatsReportBlock and a
 * set of line and grid writers, which read counts and sums already held in the records and change
 * nothing there. The stream's number format is shared state: twoDecimals sets it, and writers that
 * print averages without setting it depend on an earlier call.
 */
#include "document/StatsReport.h"

#include <iomanip>
#include <ostream>
#include <vector>

#include "document/PlayerStats.h"

namespace {

// Zero takes the "s" too: 0 deals, 1 deal, 2 deals. The result is appended to a whole label, so a
// label must end in the noun being counted, as "plus score" does.
std::string plural(TStatCount n) { return n == 1 ? "" : "s"; }

// These settings stay on the stream, unlike std::setw, which lasts for one item. Nothing here
// restores them, so after a report the caller's stream still prints doubles with two decimals.
// Integers are not affected.
void twoDecimals(std::ostream& out) { out << std::fixed << std::showpoint << std::setprecision(2); }

// Counts decimal digits to size the grid columns: 1234 passes the limits 10, 100 and 1000 and
// gives 4. Zero gives 1, so an empty table still gets a column.
int digitsOf(TStatCount v) {
  int d = 1;
  for (TStatCount limit = 10; v >= limit && d < 19; limit *= 10) ++d;
  return d;
}

// Converts before dividing so that the fraction survives: 7 and 2 give 3.5. The divisor is not
// checked here; callers must test it for zero first.
double quotient(TStatCount a, TStatCount b) { return static_cast<double>(a) / static_cast<double>(b); }

// The row labels by kind of contract and the tally fields they show.
struct sRow {
  const char* label;
  // A pointer to member names a field without naming a tally, so one row description can read the
  // same field from the declared, made and went-down tallies, and from a count tally and its
  // matching sum tally.
  TStatCount sContractTally::*field;
};
// The order here is the order of the printed lines, for counts and averages alike. The rows
// overlap, since "All" covers the others and the level kinds and strain kinds cut the same
// contracts in two ways, so they must not be added up.
const sRow kKindRows[] = {{"All", &sContractTally::m_Total},        {"Part scores", &sContractTally::m_PartScore},
                          {"Game", &sContractTally::m_Game},        {"Slam", &sContractTally::m_Slam},
                          {"Minor suits", &sContractTally::m_Minor}, {"Major suits", &sContractTally::m_Major},
                          {"Notrump", &sContractTally::m_Notrump}};

struct sDoubling {
  const char* label;  // the row label
  const char* word;   // in the headings
  TStatCount sContractTally::*field;
  sContractTable sContractTally::*table;
};
// In each entry the field and the table must belong to the same doubling: the field decides
// whether a grid is printed, and the table supplies its cells.
const sDoubling kDoublings[] = {
    {"Undoubled", "undoubled", &sContractTally::m_Undoubled, &sContractTally::m_UndoubledByContract},
    {"Doubled", "doubled", &sContractTally::m_Doubled, &sContractTally::m_DoubledByContract},
    {"Redoubled", "redoubled", &sContractTally::m_Redoubled, &sContractTally::m_RedoubledByContract}};

// One side of a contract-outcome record: our contracts (declared, made, went down) or theirs
// (defended, set, let make).
struct sSide {
  // The three tallies are references into the record given to sideOf, not copies, so an sSide must
  // not outlive that record. The first is the whole, which serves as the divisor for shares; the
  // other two are its outcomes.
  const sContractTally& first;
  const sContractTally& second;
  const sContractTally& third;
  std::string w0, w1, w2;
};

sSide sideOf(const sContractOutcomes& o, bool declared) {
  if (declared) return {o.m_Declared, o.m_Made, o.m_WentDown, "declared", "made", "went down"};
  return {o.m_Defended, o.m_Set, o.m_LetMake, "defended", "set", "let make"};
}

// True when one doubling state accounts for the whole tally. A grid splitting the contracts by
// doubling would then just repeat the total beside columns of zeros, so the callers leave it out.
// An empty tally also gives true.
bool atOneDoubling(const sContractTally& t) {
  return t.m_Undoubled == t.m_Total || t.m_Doubled == t.m_Total || t.m_Redoubled == t.m_Total;
}

// The count tables of one side of a tally.
void writeCountSide(std::ostream& out, const sContractOutcomes& counts, bool declared) {
  const sSide s = sideOf(counts, declared);
  const TStatCount d = s.first.m_Total;
  const std::string three = s.w0 + ", " + s.w1 + ", " + s.w2;
  // The heading needs its own test because WriteOutcomeLine drops rows with a zero count, and a
  // heading with no rows under it would be left standing.
  if (d != 0) out << "Deals " << s.w0 << " at each contract:" << '\n';
  for (const sRow& r : kKindRows)
    WriteOutcomeLine(out, r.label, s.first.*r.field, s.w0, s.second.*r.field, s.w1, s.third.*r.field, s.w2);
  // A side without contracts leaves before the grids and before the closing blank line, so it adds
  // no empty section to the report.
  if (d == 0) return;
  out << "Deals " << three << " at each contract:" << '\n';
  // The first table is the divisor of the shares, so the declared or defended table has to come
  // first.
  WriteShareTable(out, {&s.first.m_AllByContract, &s.second.m_AllByContract, &s.third.m_AllByContract});
  for (const sDoubling& x : kDoublings) {
    WriteOutcomeLine(out, x.label, s.first.*x.field, s.w0, s.second.*x.field, s.w1, s.third.*x.field, s.w2);
    // Skips a grid of 35 contracts that would hold nothing but zeros and dashes when no contract
    // was played at this doubling.
    if (s.first.*x.field == 0) continue;
    out << "Deals " << three << " at each " << x.word << " contract:" << '\n';
    WriteShareTable(out, {&(s.first.*x.table), &(s.second.*x.table), &(s.third.*x.table)});
  }
  if (!atOneDoubling(s.first)) {
    out << "Deals " << s.w0 << " undoubled, doubled, redoubled " << "at each contract:" << '\n';
    // Here the shares are of all contracts on this side, so the percentages in a cell show how its
    // deals divide between undoubled, doubled and redoubled.
    WriteShareTable(out, {&s.first.m_AllByContract, &s.first.m_UndoubledByContract, &s.first.m_DoubledByContract,
                          &s.first.m_RedoubledByContract});
  }
  out << '\n';
}

// The average tables of one side: counts from one tally, sums from another.
void writeAverageSide(std::ostream& out, const sContractOutcomes& counts, const sContractOutcomes& sums,
                      const std::string& heading, int width, bool declared) {
  // The same side is taken from both records so that each sum is divided by the count of the same
  // deals. The outcome words come from the counts side; those of the sums side are not used.
  const sSide c = sideOf(counts, declared);
  const sSide v = sideOf(sums, declared);
  const TStatCount d = c.first.m_Total;
  const std::string three = c.w0 + ", " + c.w1 + ", " + c.w2;
  // Pairs each count with the sum from the same field of the other record. WriteAverageLine takes
  // them as count then sum, three times over, and swapping a pair would still compile.
  auto row = [&](const char* label, TStatCount sContractTally::*f) {
    WriteAverageLine(out, label, c.first.*f, v.first.*f, c.w0, c.second.*f, v.second.*f, c.w1, c.third.*f,
                     v.third.*f, c.w2);
  };
  if (d != 0) out << heading << " at each " << c.w0 << " contract:" << '\n';
  for (const sRow& r : kKindRows) row(r.label, r.field);
  if (d == 0) return;
  out << heading << " at each " << three << " contract:" << '\n';
  WriteAverageTable(out,
                    {{&c.first.m_AllByContract, &v.first.m_AllByContract},
                     {&c.second.m_AllByContract, &v.second.m_AllByContract},
                     {&c.third.m_AllByContract, &v.third.m_AllByContract}},
                    width);
  for (const sDoubling& x : kDoublings) {
    row(x.label, x.field);
    if (c.first.*x.field == 0) continue;
    out << heading << " at each " << three << " " << "contract " << x.word << ":" << '\n';
    WriteAverageTable(out,
                      {{&(c.first.*x.table), &(v.first.*x.table)},
                       {&(c.second.*x.table), &(v.second.*x.table)},
                       {&(c.third.*x.table), &(v.third.*x.table)}},
                      width);
  }
  if (!atOneDoubling(c.first)) {
    out << heading << " at each " << c.w0 << " contract undoubled, " << "doubled, redoubled:" << '\n';
    WriteAverageTable(out,
                      {{&c.first.m_AllByContract, &v.first.m_AllByContract},
                       {&c.first.m_UndoubledByContract, &v.first.m_UndoubledByContract},
                       {&c.first.m_DoubledByContract, &v.first.m_DoubledByContract},
                       {&c.first.m_RedoubledByContract, &v.first.m_RedoubledByContract}},
                      width);
  }
  out << '\n';
}

// Width is the column width of the grid cells. With two decimals, 5 holds values up to 99.99, and
// 8 holds up to 99999.99 or down to -9999.99; a wider value is printed whole but pushes its row
// out of line.
void writeAverages(std::ostream& out, const sContractOutcomes& counts, const sContractOutcomes& sums,
                   const std::string& heading, int width) {
  writeAverageSide(out, counts, sums, heading, width, true);
  writeAverageSide(out, counts, sums, heading, width, false);
}

std::string sectionHeading(TStatCount c, const std::string& method) {
  return "Statistics for " + std::to_string(c) + " deal" + plural(c) + " at " + method + " scoring:";
}

// The IMP part of a record: wins, losses and ties and their grids by contract.
void writeImpPart(std::ostream& out, const sImpStats& s) {
  // The arguments go in the order wins, losses, ties, matching the plus, minus, zero order of
  // WriteScoreSummary. IMPs lost are passed as a magnitude, because the margin is worked out there
  // as won minus lost.
  WriteScoreSummary(out, s.m_wins, "IMP-win board", s.m_losses, "IMP-loss board", s.m_ties, "IMP-tie board",
                    s.m_impsWon, "total IMPs won", s.m_impsLost, "total IMPs lost", "total IMP margin",
                    "average IMP win", "average IMP loss", "average IMP margin per board");
  const sContractOutcomes& t = s.m_ByCount;
  // The deal counts of the base record decide which grids appear, so a player who has declared but
  // not defended gets the declared grids alone.
  if (t.m_Declared.m_Total != 0) {
    out << "Number of IMP wins, losses, ties at each declared contract:" << '\n';
    WriteCountTable(out, {&s.m_winCounts.m_Declared.m_AllByContract, &s.m_lossCounts.m_Declared.m_AllByContract,
                          &s.m_tieCounts.m_Declared.m_AllByContract});
  }
  if (t.m_Defended.m_Total != 0) {
    out << "Number of IMP wins, losses, ties at each defended contract:" << '\n';
    WriteCountTable(out, {&s.m_winCounts.m_Defended.m_AllByContract, &s.m_lossCounts.m_Defended.m_AllByContract,
                          &s.m_tieCounts.m_Defended.m_AllByContract});
  }
  if (t.m_Declared.m_Total != 0) {
    out << "IMPs won, lost at each declared contract:" << '\n';
    WriteCountTable(out,
                    {&s.m_impsWonByContract.m_Declared.m_AllByContract, &s.m_impsLostByContract.m_Declared.m_AllByContract});
  }
  if (t.m_Defended.m_Total != 0) {
    out << "IMPs won, lost at each defended contract:" << '\n';
    WriteCountTable(out, {&s.m_impsWonByContract.m_Defended.m_AllByContract,
                          &s.m_impsLostByContract.m_Defended.m_AllByContract});
  }
}

void writeRubberSection(std::ostream& out, const sRubberStats& s) {
  out << sectionHeading(s.m_Deals, "rubber") << '\n';
  WriteStatsReportBlock(out, s);
  out << '\n';
  WriteScoreSummary(out, s.m_plusRubberScores, "plus rubber score", s.m_minusRubberScores, "minus rubber score",
                    s.m_zeroRubberScores, "zero rubber score", s.m_plusRubberTotal, "total plus rubber score",
                    s.m_minusRubberTotal, "total minus rubber score", "total rubber score", "average plus rubber score",
                    "average minus rubber score", "average rubber score");
  WriteWonLostLine(out, "rubber game", s.m_gamesWon, "won", s.m_gamesLost, "lost");
  WriteWonLostLine(out, "rubber", s.m_rubbersWon, "won", s.m_rubbersLost, "lost");
  // Without this test a record with no rubber won would print a line holding just a full stop,
  // because WriteCountList leaves out zero counts.
  if (s.m_rubbersWon > 0)
    WriteCountList(out, "rubber",
                   {{s.m_won20, "won 2 to 0"}, {s.m_won21, "won 2 to 1"}, {s.m_won12, "won 1 to 2"}, {s.m_won02, "won 0 to 2"}});
  if (s.m_rubbersLost > 0)
    WriteCountList(out, "rubber",
                   {{s.m_lost20, "lost 2 to 0"}, {s.m_lost21, "lost 2 to 1"}, {s.m_lost12, "lost 1 to 2"},
                    {s.m_lost02, "lost 0 to 2"}});
  // Rubber scores are averaged over the deal counts of the base record, so the divisor is the
  // number of deals at a contract and not the number of rubbers.
  writeAverages(out, s.m_ByCount, s.m_rubberScores, "Average rubber score", 8);
  out << '\n';
}

void writeDuplicateSection(std::ostream& out, const sDuplicateStats& s) {
  out << sectionHeading(s.m_Deals, "duplicate") << '\n';
  out << "At first table:" << '\n';
  // This runs before the section's own WriteStatsReportBlock, so its averages take their
  // two-decimal format from the any-method block printed earlier on the same stream.
  writeImpPart(out, s);
  WriteStatsReportBlock(out, s);
  out << '\n';
  out << "At second table:" << '\n';
  // The record keeps no separate hand counts or high-card sums for the second table, so this part
  // starts with the scores and goes on to the contract grids built from the fields ending in 2.
  WriteScoreSummary(out, s.m_plusScores2, "plus score", s.m_minusScores2, "minus score", s.m_passedOut2,
                    "passed out deal", s.m_plusTotal2, "total plus score", s.m_minusTotal2, "total minus score",
                    "total score", "average plus score", "average minus score", "average score");
  writeCountSide(out, s.m_counts2, true);
  writeCountSide(out, s.m_counts2, false);
  writeAverages(out, s.m_counts2, s.m_jointHcp2, "Average joint HCP", 5);
  writeAverages(out, s.m_counts2, s.m_scores2, "Average raw score", 8);
  out << '\n';
}

// Half matchpoints as matchpoints: the whole part, "." and 5 for a half point.
std::string halved(TStatCount halves) {
  const TStatCount whole = halves / 2;
  const bool half = halves % 2 != 0;
  std::string text = (halves < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
  return text + (half ? ".5" : ".0");
}

void writeMatchpointSection(std::ostream& out, const sMatchpointStats& s) {
  out << sectionHeading(s.m_Deals, "matchpoint") << '\n';
  out << halved(s.m_matchpointsWon) << " total matchpoints won, " << s.m_matchpointsPossible / 2
      << " total matchpoints possible, ";
  // With nothing possible there is no percentage, so a dash stands before the percent sign instead
  // of a division by zero.
  if (s.m_matchpointsPossible == 0) {
    out << "-";
  } else {
    twoDecimals(out);
    // Both figures are in halves, so the factor of two cancels and neither needs converting: 7 won
    // of 12 possible gives 700 / 12, printed as 58.33.
    out << quotient(100 * s.m_matchpointsWon, s.m_matchpointsPossible);
  }
  out << "% total matchpoint percentage." << '\n';
  out << "Matchpoint tops: " << s.m_tops << "; matchpoint bottoms: " << s.m_bottoms << "." << '\n';
  const sContractOutcomes& t = s.m_ByCount;
  if (t.m_Declared.m_Total != 0) {
    out << "Matchpoint percentage at each declared contract:" << '\n';
    WritePercentTable(out, s.m_wonByContract.m_Declared.m_AllByContract, s.m_possibleByContract.m_Declared.m_AllByContract);
  }
  if (t.m_Defended.m_Total != 0) {
    out << "Matchpoint percentage at each defended contract:" << '\n';
    WritePercentTable(out, s.m_wonByContract.m_Defended.m_AllByContract,
                      s.m_possibleByContract.m_Defended.m_AllByContract);
  }
  if (t.m_Declared.m_Total != 0) {
    out << "Matchpoint tops, bottoms at each declared contract:" << '\n';
    WriteCountTable(out, {&s.m_topsByContract.m_Declared.m_AllByContract, &s.m_bottomsByContract.m_Declared.m_AllByContract});
  }
  if (t.m_Defended.m_Total != 0) {
    out << "Matchpoint tops, bottoms at each defended contract:" << '\n';
    WriteCountTable(out,
                    {&s.m_topsByContract.m_Defended.m_AllByContract, &s.m_bottomsByContract.m_Defended.m_AllByContract});
  }
  out << '\n';
  WriteStatsReportBlock(out, s);
  out << '\n';
}

// Serves both Butler and cross-IMP records, which share one type; the method name affects the
// heading alone.
void writeImpSection(std::ostream& out, const sImpStats& s, const std::string& method) {
  out << sectionHeading(s.m_Deals, method) << '\n';
  writeImpPart(out, s);
  WriteStatsReportBlock(out, s);
  out << '\n';
}

}  // namespace

// The letters follow the strain order of the contract tables, clubs to notrump, so level 4 with
// strain 3 gives "4S". Strain must be 0 to 4, as it indexes the letters without a check.
std::string ContractLabel(int level, int strain) {
  static const char kLetters[] = "CDHSN";
  return std::to_string(level) + kLetters[strain];
}

void WriteCountsByPosition(std::ostream& out, const std::string& what, const std::array<TStatCount, 4>& v) {
  // The array runs self, LHO, partner, RHO, but partner is printed right after self, so the
  // indexes go 0, 2, 1, 3.
  out << "Number of " << what << ": self " << v[0] << "; partner " << v[2] << "; LHO " << v[1] << "; RHO " << v[3]
      << "." << '\n';
}

// Prints counts, totals and averages on three lines. With a=2, b=1, z=1, p=500 and m=100 the
// totals are 500, 100 and 400, and the averages 250.00, -100.00 and 100.00. Here m is a magnitude,
// so the minus average gets its sign as text. The number format must already be set on the stream.
void WriteScoreSummary(std::ostream& out, TStatCount a, const std::string& plusLabel, TStatCount b,
                       const std::string& minusLabel, TStatCount z, const std::string& zeroLabel, TStatCount p,
                       const std::string& plusTotalLabel, TStatCount m, const std::string& minusTotalLabel,
                       const std::string& totalLabel, const std::string& plusAverageLabel,
                       const std::string& minusAverageLabel, const std::string& averageLabel) {
  bool any = false;
  auto item = [&](TStatCount n, const std::string& label) {
    if (n == 0) return;
    out << (any ? ", " : "") << n << " " << label << plural(n);
    any = true;
  };
  item(a, plusLabel);
  item(b, minusLabel);
  item(z, zeroLabel);
  out << "." << '\n';
  // The test is on the number of deals, not on the total, so the plus items appear or vanish
  // together on all three lines.
  if (a != 0) out << p << " " << plusTotalLabel;
  if (b != 0) out << (a != 0 ? ", " : "") << m << " " << minusTotalLabel;
  out << (a != 0 || b != 0 ? ", " : "") << p - m << " " << totalLabel << "." << '\n';
  if (a != 0) out << quotient(p, a) << " " << plusAverageLabel;
  if (b != 0) out << (a != 0 ? ", " : "") << "-" << quotient(m, b) << " " << minusAverageLabel;
  // Zero results count in the overall average, which is therefore per deal and not per scoring
  // deal. When there are no deals at all it prints 0.0 rather than dividing by zero.
  const TStatCount n = a + b + z;
  out << (a != 0 || b != 0 ? ", " : "") << (n == 0 ? 0.0 : quotient(p - m, n)) << " " << averageLabel << "." << '\n'
      << '\n';
}

void WriteWonLostLine(std::ostream& out, const std::string& unit, TStatCount a, const std::string& aLabel,
                      TStatCount b, const std::string& bLabel) {
  out << a << " " << unit << plural(a) << " " << aLabel << ", " << b << " " << unit << plural(b) << " " << bLabel << "."
      << '\n';
}

void WriteCountList(std::ostream& out, const std::string& unit,
                    std::initializer_list<std::pair<TStatCount, std::string>> items) {
  bool first = true;
  for (const auto& [count, label] : items) {
    // Zero counts are skipped, and "first" changes only when something is printed, so no separator
    // leads the line even if the first items are zero.
    if (count == 0) continue;
    out << (first ? "" : "; ") << count << " " << unit << plural(count) << " " << label;
    first = false;
  }
  out << "." << '\n';
}

void WriteOutcomeLine(std::ostream& out, const std::string& label, TStatCount t, const std::string& w0, TStatCount a,
                      const std::string& w1, TStatCount b, const std::string& w2) {
  // Leaves out an empty row and protects the two divisions below. For 8 declared, 5 made and 3
  // down, the second line gives 62.50% and 37.50%.
  if (t == 0) return;
  out << label << ": " << t << " " << w0 << ", " << a << " " << w1 << ", " << b << " " << w2 << ".\n";
  out << label << " %: " << quotient(a * 100, t) << "% " << w1 << ", " << quotient(b * 100, t) << "% " << w2 << "."
      << '\n';
}

void WriteAverageLine(std::ostream& out, const std::string& label, TStatCount t, TStatCount s0, const std::string& w0,
                      TStatCount a, TStatCount sa, const std::string& w1, TStatCount b, TStatCount sb,
                      const std::string& w2) {
  if (t == 0) return;
  out << label << ": " << quotient(s0, t) << " " << w0;
  // Each average is divided by its own count, not by the row total: a made average covers the made
  // contracts alone. An outcome that did not occur is left out rather than shown as zero.
  if (a != 0) out << ", " << quotient(sa, a) << " " << w1;
  if (b != 0) out << ", " << quotient(sb, b) << " " << w2;
  out << "." << '\n';
}

void WriteShareTable(std::ostream& out, std::initializer_list<const sContractTable*> tables) {
  twoDecimals(out);
  // An initializer_list has no indexing, so the pointers are copied into a vector. At least one
  // table is needed, as the first is read straight away for the column width.
  std::vector<const sContractTable*> t(tables);
  const int d = digitsOf(t[0]->mLargest());
  // Six characters fit "100.00". Counts are set one wider to cover the percent sign below them,
  // which keeps the two lines of a cell in step.
  const int w = d >= 7 ? d : 6;
  for (int level = 1; level <= 7; ++level)
    for (int strain = 0; strain < 5; ++strain) {
      const TStatCount first = t[0]->mCell(level, strain);
      out << ContractLabel(level, strain) << ": " << std::setw(d) << first << ": ";
      for (std::size_t k = 1; k < t.size(); ++k)
        out << (k > 1 ? ", " : "") << std::setw(w + 1) << t[k]->mCell(level, strain);
      out << "; " << '\n';
      // The indent matches the start of the line above: two characters of label, two of ": ", d
      // digits and two more of ": ", making d + 6.
      out << std::setw(d + 6) << " ";
      for (std::size_t k = 1; k < t.size(); ++k) {
        const bool last = k + 1 == t.size();
        if (first != 0)
          out << std::setw(w) << quotient(t[k]->mCell(level, strain) * 100, first) << (last ? "%; " : "%, ");
        else
          out << std::string(static_cast<std::size_t>(w + 1), '-') << (last ? "; " : ", ");
      }
      out << '\n';
    }
}

void WriteCountTable(std::ostream& out, std::initializer_list<const sContractTable*> tables) {
  TStatCount largest = 0;
  // The width comes from the largest cell of all the tables together, so every column has the same
  // width whichever table holds the big number.
  for (const sContractTable* t : tables) largest = std::max(largest, t->mLargest());
  const int d = digitsOf(largest);
  for (int level = 1; level <= 7; ++level)
    for (int strain = 0; strain < 5; ++strain) {
      out << ContractLabel(level, strain) << ": ";
      bool first = true;
      for (const sContractTable* t : tables) {
        out << (first ? "" : ", ") << std::setw(d + 1) << t->mCell(level, strain);
        first = false;
      }
      out << "; " << '\n';
    }
}

void WritePercentTable(std::ostream& out, const sContractTable& values, const sContractTable& possible) {
  twoDecimals(out);
  for (int level = 1; level <= 7; ++level)
    for (int strain = 0; strain < 5; ++strain) {
      out << ContractLabel(level, strain) << ": ";
      const TStatCount top = possible.mCell(level, strain);
      // Dashes mark a contract with no points possible, which keeps it apart from a true 0.00.
      // They are seven long, the same as the number column.
      if (top != 0)
        out << std::setw(7) << quotient(values.mCell(level, strain) * 100, top);
      else
        out << "-------";
      out << '\n';
    }
}

void WriteAverageTable(std::ostream& out,
                       std::initializer_list<std::pair<const sContractTable*, const sContractTable*>> pairs, int width) {
  twoDecimals(out);
  for (int level = 1; level <= 7; ++level)
    for (int strain = 0; strain < 5; ++strain) {
      out << ContractLabel(level, strain) << ": ";
      int k = 0;
      for (const auto& [counts, sums] : pairs) {
        // The first column is the whole side or all doublings, so a colon sets it off from the
        // breakdown, and commas part the rest.
        if (k > 0) out << (k == 1 ? ": " : ", ");
        const TStatCount c = counts->mCell(level, strain);
        if (c != 0)
          out << std::setw(width) << quotient(sums->mCell(level, strain), c);
        else
          out << std::string(static_cast<std::size_t>(width), '-');
        ++k;
      }
      out << "; " << '\n';
    }
}

void WriteStatsReportBlock(std::ostream& out, const sScoreStats& s) {
  const TStatCount n = s.m_Deals;
  // Guards the four high-card averages below, which divide by n.
  if (n == 0) return;
  WriteCountsByPosition(out, "voids", s.m_Voids);
  WriteCountsByPosition(out, "singletons", s.m_Singletons);
  WriteCountsByPosition(out, "seven-card or longer suits", s.m_LongSuits);
  // Sets the format that the summaries and average lines below use without setting it themselves,
  // so it has to stay ahead of them.
  twoDecimals(out);
  out << "Average HCP: self " << quotient(s.m_HcpSum[0], n) << "; partner " << quotient(s.m_HcpSum[2], n) << "; LHO "
      << quotient(s.m_HcpSum[1], n) << "; RHO " << quotient(s.m_HcpSum[3], n) << "." << '\n';
  WriteScoreSummary(out, s.m_PlusDeals, "plus score", s.m_MinusDeals, "minus score", s.m_ZeroDeals, "passed out deal",
                    s.m_TotalPlus, "total plus score", s.m_TotalMinus, "total minus score", "total score",
                    "average plus score", "average minus score", "average score");
  writeCountSide(out, s.m_ByCount, true);
  writeCountSide(out, s.m_ByCount, false);
  writeAverages(out, s.m_ByCount, s.m_ByJointHcp, "Average joint HCP", 5);
  writeAverages(out, s.m_ByCount, s.m_ByScore, "Average raw score", 8);
}

std::ostream& operator<<(std::ostream& out, const sStatsBlock& b) {
  out << "Deals per scoring method:" << '\n';
  const std::pair<TStatCount, const char*> methods[] = {
      {b.m_rubber.m_Deals, "rubber"}, {b.m_duplicate.m_Deals, "duplicate"}, {b.m_matchpoint.m_Deals, "matchpoint"},
      {b.m_raw.m_Deals, "raw"},       {b.m_butler.m_Deals, "Butler IMP"},   {b.m_crossImp.m_Deals, "cross-IMP"}};
  for (const auto& [c, name] : methods)
    if (c > 0) out << c << " deal" << plural(c) << " at " << name << " scoring." << '\n';
  out << '\n';
  out << "Statistics for all " << b.m_Deals << " deal" << plural(b.m_Deals) << " at any scoring method:" << '\n';
  // The block is passed as its own base part, which holds the deals of every scoring method
  // together. It comes before the method sections, and its number format carries over to them.
  WriteStatsReportBlock(out, b);
  out << '\n';
  if (b.m_rubber.m_Deals > 0) writeRubberSection(out, b.m_rubber);
  if (b.m_duplicate.m_Deals > 0) writeDuplicateSection(out, b.m_duplicate);
  if (b.m_matchpoint.m_Deals > 0) writeMatchpointSection(out, b.m_matchpoint);
  if (b.m_raw.m_Deals > 0) {
    out << sectionHeading(b.m_raw.m_Deals, "raw") << '\n';
    WriteStatsReportBlock(out, b.m_raw);
    out << '\n';
  }
  if (b.m_butler.m_Deals > 0) writeImpSection(out, b.m_butler, "Butler IMP");
  if (b.m_crossImp.m_Deals > 0) writeImpSection(out, b.m_crossImp, "cross-IMP");
  return out;
}

std::ostream& operator<<(std::ostream& out, const sPlayerStats& stats) {
  const TStatCount n = stats.m_all.m_Deals;
  for (int w = 0; w < 6; ++w) {
    const int size = sPlayerStats::kWindowSizes[w];
    // A window at least as large as the number of recorded deals would repeat the full statistics
    // printed at the end, so it is skipped; a window of exactly n deals is skipped too.
    if (n <= size) continue;
    out << "Statistics for last " << size << " deals:" << '\n';
    out << stats.mBlock(w);
    out << '\n' << '\n';
  }
  out << "Statistics for all " << n << " recorded deal" << plural(n) << ":" << '\n';
  out << stats.m_all;
  return out;
}
