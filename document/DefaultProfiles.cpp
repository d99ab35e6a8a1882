#include "document/DefaultProfiles.h"

#include "document/TextOf.h"
#include "profile/BiddingConventionTables.h"

namespace {

sDefaultProfile forSystem(const std::string& name, int system) {
  sDefaultProfile d{name, sPairProfile()};
  if (system != ConvValue::STANDARD_AMERICAN) d.m_Profile.m_biddingConventions.mResetForSystem(system);
  return d;
}

// Standard American with one convention changed from its defaults.
sDefaultProfile standardWith(const std::string& name, int slot, int value) {
  sDefaultProfile d = forSystem(name, ConvValue::STANDARD_AMERICAN);
  d.m_Profile.m_biddingConventions.mSetConvention(slot, value, true);
  return d;
}

}  // namespace

const std::vector<sDefaultProfile>& DefaultPairProfiles() {
  static const std::vector<sDefaultProfile> profiles = [] {
    std::vector<sDefaultProfile> p = {
        // The first is the profile both partnerships start with.
        forSystem(TextOf(8151, "Std Am with Strong Two Bids"), ConvValue::STANDARD_AMERICAN),
        standardWith(TextOf(9309, "Std Am with Weak Two Bids"), ConvSlot::TWO_LEVEL_OPENINGS, ConvValue::WEAK_TWOS),
        standardWith(TextOf(9361, "Goren"), ConvSlot::GOREN, ConvValue::IS_ON),
        forSystem("Two Over One", ConvValue::TWO_OVER_ONE),
        forSystem("Acol", ConvValue::ACOL),
        forSystem("La Majeure Cinquieme", ConvValue::LA_MAJEURE),
        forSystem("Precision", ConvValue::PRECISION),
        forSystem("Forum D", ConvValue::FORUM_D),
    };
    // The cards the first-run questions choose from: each system at three convention levels.
    // The levels start from the same card of the system; the user's answers then adjust it.
    const std::pair<std::string, int> systems[] = {
        {TextOf(9364, "SAYC"), ConvValue::SAYC},
        {TextOf(9367, "Two Over One"), ConvValue::TWO_OVER_ONE},
        {TextOf(9359, "Acol (Standard English)"), ConvValue::ACOL},
        {TextOf(9363, "Precision"), ConvValue::PRECISION},
        {TextOf(9362, "La Majeure Cinqui\xC3\xA8me"), ConvValue::LA_MAJEURE},
        {TextOf(9360, "Forum D"), ConvValue::FORUM_D},
    };
    const std::string levels[] = {TextOf(9376, "Basic"), TextOf(9377, "Intermediate"), TextOf(9378, "Advanced")};
    for (const auto& [name, system] : systems)
      for (const std::string& level : levels) p.push_back(forSystem(name + " - " + level, system));
    return p;
  }();
  return profiles;
}
