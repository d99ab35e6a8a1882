/*
 * Zeroes the play levels on construction and overwrites every level on assignment or mSetAll.
 */
#include "profile/LevelSettings.h"

sLevelSettings::sLevelSettings() : m_aPlayLevelPerTrick(0) {}

sLevelSettings& sLevelSettings::operator=(const sLevelSettings& other) {
  m_biddingLevel = other.m_biddingLevel;
  m_openingLeadLevel = other.m_openingLeadLevel;
  m_aPlayLevelPerTrick = other.m_aPlayLevelPerTrick;
  return *this;
}

void sLevelSettings::mSetAll(const int& value) {
  const int v = value;
  m_biddingLevel = v;
  m_openingLeadLevel = v;
  // Index 11 is trick 12; trick 13 has no level.
  for (int i = 0; i < 12; ++i) m_aPlayLevelPerTrick[i] = v;
}
