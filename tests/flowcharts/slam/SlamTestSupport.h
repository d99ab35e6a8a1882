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

// The auctions the case tables start from (dealer North). RAISE: North opened 1H, South
// raised to 3H with four, hearts agreed; North to call. FORCING: the same with a game-forcing
// 2NT raise. CUED: RAISE with North's 3S cue bid; South to call.
#define SLAM_RAISE "1H{H5,TP12-21,c1,kH} P 3H{H4,TP10-12,kH} P "
#define SLAM_FORCING "1H{H5,TP12-21,c1,kH} P 2NT{H4,TP13-37,kH} P "
#define SLAM_CUED SLAM_RAISE "3S{c52,frcS+,kH} P "

namespace slam_test {

using TConventions = std::vector<std::pair<int, int>>;

// The slam agreements the cases turn on, one each.
inline const TConventions kCab = {{ConvSlot::CAB_CONVENTION, ConvValue::IS_ON}};
inline const TConventions kVoluntary = {{ConvSlot::VOLUNTARY_CONVENTION, ConvValue::IS_ON}};
inline const TConventions kGsf = {{ConvSlot::GSF_CONVENTION, ConvValue::IS_ON}};
inline const TConventions kCuebids = {{ConvSlot::CUEBIDS_CONVENTION, ConvValue::IS_ON}};
inline const TConventions kRkc = {{ConvSlot::BLACKWOOD_TYPE, ConvValue::RKC_BLACKWOOD}};
inline const TConventions kSpecific = {{ConvSlot::KING_ASK, ConvValue::SPECIFIC_KING_ASK}};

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
