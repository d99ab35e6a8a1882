#pragma once
// The strength settings of one side's computer players.

#include "core/FixedLenVec.h"

struct sLevelSettings {
  int m_biddingLevel = 0;                      // 0: calls are not judged by simulation
  int m_openingLeadLevel = 0;                  // strength of the opening-lead search
  CFixedLenVec<int, 12> m_aPlayLevelPerTrick;  // index 0 = trick 1

  sLevelSettings();
  sLevelSettings(const sLevelSettings&) = default;
  sLevelSettings& operator=(const sLevelSettings& other);
  ~sLevelSettings() = default;

  // The bidding level, the opening-lead level and all twelve play levels become the value.
  void mSetAll(const int& value);

  bool operator==(const sLevelSettings&) const = default;
};
