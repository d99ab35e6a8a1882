/*
 * Builds a list of named pair profiles, one for each bidding system it offers, and hands out a
 * reference to it. The list is built on the first call and then shared by later callers, so its
 * texts are read once.
 */
#include "app/DefaultProfiles.h"

#include "core/StringTable.h"
#include "profile/BiddingConventionTables.h"

namespace {
sDefaultProfile forSystem(const std::string& name, int system) {
  sDefaultProfile d{name, sPairProfile()};
  // Standard American keeps what a default-constructed sPairProfile holds.
  if (system != ConvValue::STANDARD_AMERICAN) d.m_Profile.m_biddingConventions.mResetForSystem(system);
  return d;
}
}  // namespace

const std::vector<sDefaultProfile>& DefaultPairProfiles() {
  static const std::vector<sDefaultProfile> profiles = {
      // The first is the profile both partnerships start with.
      forSystem(LoadResourceString(8151), ConvValue::STANDARD_AMERICAN),
      forSystem("Two Over One", ConvValue::TWO_OVER_ONE),
      forSystem("Acol", ConvValue::ACOL),
      forSystem("La Majeure Cinquieme", ConvValue::LA_MAJEURE),
      forSystem("Precision", ConvValue::PRECISION),
      forSystem("Forum D", ConvValue::FORUM_D),
  };
  return profiles;
}
