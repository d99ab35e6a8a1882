#pragma once
// The pair profiles the program ships as its read-only defaults, one per bidding system, made
// from the profile's own default tables.

#include <string>
#include <vector>

#include "profile/PairProfile.h"

struct sDefaultProfile {
  std::string m_Name;
  sPairProfile m_Profile;
};

const std::vector<sDefaultProfile>& DefaultPairProfiles();
