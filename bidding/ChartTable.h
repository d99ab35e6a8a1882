#pragma once
// The table of all flowcharts of the system with their keys: the compute and interpretation
// priority (lower tried first), the display key (order of the flowchart viewer), the id and
// the title.

#include <span>
#include <string_view>

struct sChartKeys {
  int priority;
  int displayKey;
  const char* id;
  const char* title;
};

// All charts, in priority order.
std::span<const sChartKeys> AllChartKeys();
// The keys of the chart with this id; throws std::out_of_range("ChartKeysOf()") for an unknown id.
const sChartKeys& ChartKeysOf(std::string_view id);
