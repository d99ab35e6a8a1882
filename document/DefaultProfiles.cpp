#include "document/DefaultProfiles.h"

#include "document/TextOf.h"
#include "profile/BiddingConventionTables.h"
#include "profile/BiddingConventions.h"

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

// The conventions each level adds to the one below it: a decent number of everyday ones, then
// the expert ones. A convention the system's card does not allow is left as the card has it.
const std::pair<int, int> kIntermediateConventions[] = {
    {ConvSlot::JACOBY_TRANSFERS, ConvValue::IS_ON},
    {ConvSlot::BLACKWOOD_TYPE, ConvValue::RKC_BLACKWOOD},
    {ConvSlot::NEGATIVE_DOUBLES, ConvValue::IS_ON},
    {ConvSlot::NEGATIVE_DOUBLE_LIMIT, ConvValue::NEGATIVE_DOUBLE_LIMIT_3S},
    {ConvSlot::MICHAELS_CONVENTION, ConvValue::IS_ON},
    {ConvSlot::UNUSUAL_NT_CONVENTION, ConvValue::IS_ON},
    {ConvSlot::WEAK_JUMP_OVERCALLS, ConvValue::IS_ON},
    {ConvSlot::ONE_MAJOR_THREE_MAJOR, ConvValue::LIMIT_RAISES},
    {ConvSlot::JACOBY_2NT_CONVENTION, ConvValue::IS_ON},
    {ConvSlot::AFTER_1X_1M_1NT, ConvValue::NEW_MINOR_FORCING_CONVENTION},
    {ConvSlot::FOURTH_SUIT_FORCING, ConvValue::FOURTH_SUIT_FORCING_ONE_ROUND},
};
const std::pair<int, int> kAdvancedConventions[] = {
    {ConvSlot::BLACKWOOD_TYPE, ConvValue::RKC1430_BLACKWOOD},
    {ConvSlot::TEXAS_TRANSFERS, ConvValue::IS_ON},
    {ConvSlot::SMOLEN, ConvValue::IS_ON},
    {ConvSlot::LEBENSOHL_RESPONSES_TO_1NT, ConvValue::IS_ON},
    {ConvSlot::SPLINTERS, ConvValue::IS_ON},
    {ConvSlot::PASSED_HAND_RESPONSES, ConvValue::REVERSE_DRURY_CONVENTION},
    {ConvSlot::ONE_MINOR_THREE_MINOR, ConvValue::INVERTED_RAISES},
    {ConvSlot::GAME_TRIES, ConvValue::SHORT_SUIT_GAME_TRIES},
    {ConvSlot::FOURTH_SUIT_FORCING, ConvValue::FOURTH_SUIT_FORCING_GAME},
    {ConvSlot::SUPPORT_DOUBLES, ConvValue::IS_ON},
    {ConvSlot::RESPONSIVE_DOUBLES, ConvValue::IS_ON},
    {ConvSlot::LEAD_DIRECTING_DOUBLES, ConvValue::IS_ON},
    {ConvSlot::MAXIMAL_OVERCALL_DOUBLES, ConvValue::IS_ON},
    {ConvSlot::LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED, ConvValue::IS_ON},
    {ConvSlot::DOPI_CONVENTION, ConvValue::IS_ON},
    {ConvSlot::GSF_CONVENTION, ConvValue::IS_ON},
    {ConvSlot::CUEBIDS_CONVENTION, ConvValue::IS_ON},
};

template <std::size_t N>
void addConventions(sBiddingConventions& card, const std::pair<int, int> (&conventions)[N]) {
  for (const auto& [slot, value] : conventions) {
    try {
      card.mSetConvention(slot, value, true);
    } catch (const CConventionRefusal&) {
    }
  }
}

// The system's card at a convention level: 0 as the system has it, 1 with the everyday
// conventions added, 2 with the expert ones too.
sDefaultProfile atLevel(const std::string& name, int system, int level) {
  sDefaultProfile d = forSystem(name, system);
  if (level >= 1) addConventions(d.m_Profile.m_biddingConventions, kIntermediateConventions);
  if (level >= 2) addConventions(d.m_Profile.m_biddingConventions, kAdvancedConventions);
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
    // The cards the first-run questions choose from: each system at three convention levels
    // (few conventions, a decent number, many of the expert ones); the user's answers then
    // adjust the one chosen.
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
      for (int level = 0; level < 3; ++level) p.push_back(atLevel(name + " - " + levels[level], system, level));
    return p;
  }();
  return profiles;
}
