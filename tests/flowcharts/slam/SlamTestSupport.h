#pragma once
// What the slam tests share: a bench with the agreements of a case and an auction written with
// the records its calls carry (codes, keycard suit, controls shown), and a short text of the
// marks and control fields of a record.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bidding/EngineCallInfo.h"
#include "core/Types.h"
#include "profile/BiddingConventionTables.h"
#include "tests/flowcharts/bench/ChartBench.h"

namespace slam_test {

using TConventions = std::vector<std::pair<int, int>>;

struct Setup {
  const char* auction;  // from the dealer North, each call with its record ("1H{H5,c1} P 3H{H4,kH} P")
  TConventions conv = {};
  int level = 0;  // both sides' bidding level (judging above 0)
};

// Standard American with cue bids and the grand slam force off unless the case turns them on.
std::unique_ptr<chart_bench::CChartBench> Bench(const Setup& setup);

// "code 52 desc 66 F" and the first alternative's changed TP minimum and controls, e.g.
// "code 52 desc 66 | tp22 frcC+ frcS-"; "| none" when the record has no meaning.
std::string Marks(const CEngineCallInfo& r);

}  // namespace slam_test
