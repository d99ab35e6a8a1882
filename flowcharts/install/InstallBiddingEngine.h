#pragma once
// Start-up of the bidding engine: registers every chart group, fills the table supervisor's
// seams with the engine, and checks that every chart of the installed groups is registered
// with the keys of the table of charts. Call once at start-up, before any table is built;
// further calls change nothing.

#include <string>
#include <vector>

// Throws std::runtime_error naming the faults when a chart of an installed group is missing or
// registered with other keys.
void InstallBiddingEngine();

// The ids of the charts that the installed groups provide.
const std::vector<std::string>& InstalledChartIds();
