#pragma once
// The charts that answer partner's opening bid.

// Registers every chart of the group; calling it again does nothing.
void RegisterResponseCharts();
