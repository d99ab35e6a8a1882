#pragma once
// Auctions written with the records their calls carry, so that a chart test fixes exactly what
// partner and the opponents have shown (also for calls whose chart is not built yet), and short
// texts of a record's marks and ranges for the case tables.

#include <string>

#include "bidding/EngineCallInfo.h"
#include "testkit/ChartBench.h"

namespace chart_bench {

// Appends the calls of `auction` to the bench, each with the record written after it in braces
// (none: an empty record with engine code 0). Record items, comma-separated:
//   H5     at least five hearts, hearts shown       H5-6  five or six, shown
//   h0-3   a length range, the suit not shown       NT    notrump shown
//   TP12-21, TP13 (13-37), HCP22-24                 c22   engine code 22
//   F      forcing                                  GF    game forcing
//   kH     the keycard suit hearts
//   frcS+  first-round control in spades shown  srcD-  second-round control in diamonds denied
//   keys2  exactly two key cards (keys0-1 a range), aces1, kings2 likewise
//   trumpQ the trump queen shown
// e.g. "1H{H5,TP12-21,c1} P 2C{C4,TP13,GF} P 2H{H6,TP12-15} P".
void GivenAuction(chart_bench::CChartBench& bench, const std::string& auction);
// The record that a brace text describes.
CEngineCallInfo RecordOf(const std::string& items);

// "code 3, label 17, F, GF, alert" (only the marks that are set besides the code).
std::string Marks(const CEngineCallInfo& r);
// The ranges of the first alternative that differ from a default description:
// "TP 6-37, H 3-13, shown H, stop(C) 2-3, noace" in a fixed order.
std::string Ranges(const CEngineCallInfo& r);

}  // namespace chart_bench
