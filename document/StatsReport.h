#pragma once
// The statistics text: the common block of one set of deals and the line and table writers the
// per-method sections are built from. The store's and the block's reports (operator<<) are
// declared beside the store (document/PlayerStats.h).

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <utility>

#include "document/StatsRecords.h"

void WriteStatsReportBlock(std::ostream& out, const sScoreStats& stats);
void WriteCountsByPosition(std::ostream& out, const std::string& what, const std::array<TStatCount, 4>& v);
void WriteScoreSummary(std::ostream& out, TStatCount plus, const std::string& plusLabel, TStatCount minus,
                       const std::string& minusLabel, TStatCount zero, const std::string& zeroLabel,
                       TStatCount plusTotal, const std::string& plusTotalLabel, TStatCount minusTotal,
                       const std::string& minusTotalLabel, const std::string& totalLabel,
                       const std::string& plusAverageLabel, const std::string& minusAverageLabel,
                       const std::string& averageLabel);
void WriteWonLostLine(std::ostream& out, const std::string& unit, TStatCount a, const std::string& aLabel,
                      TStatCount b, const std::string& bLabel);
void WriteCountList(std::ostream& out, const std::string& unit,
                    std::initializer_list<std::pair<TStatCount, std::string>> items);
void WriteOutcomeLine(std::ostream& out, const std::string& label, TStatCount t, const std::string& w0, TStatCount a,
                      const std::string& w1, TStatCount b, const std::string& w2);
void WriteAverageLine(std::ostream& out, const std::string& label, TStatCount t, TStatCount s0,
                      const std::string& w0, TStatCount a, TStatCount sa, const std::string& w1, TStatCount b,
                      TStatCount sb, const std::string& w2);
// Counts with their shares of the first table (three or four tables).
void WriteShareTable(std::ostream& out, std::initializer_list<const sContractTable*> tables);
// Counts side by side (two or three tables).
void WriteCountTable(std::ostream& out, std::initializer_list<const sContractTable*> tables);
void WritePercentTable(std::ostream& out, const sContractTable& values, const sContractTable& possible);
// Averages sum / count of each (count, sum) pair in fields of the given width.
void WriteAverageTable(std::ostream& out, std::initializer_list<std::pair<const sContractTable*, const sContractTable*>> pairs,
                       int width);
// "1C" .. "7N".
std::string ContractLabel(int level, int strain);
