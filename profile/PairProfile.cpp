/*
 * Builds the default profile, converts card positions to masks and checks a profile's ranges. The
 * constructor turns all flags on, copies the nine default lead tables in and then clears four
 * flags by name. Validation handles levels and riskiness itself and leaves the old choices and the
 * lead and signal settings to the check functions.
 */
#include "profile/PairProfile.h"

#include <stdexcept>

#include "profile/PairProfileDefaults.h"
#include "profile/SignalChecks.h"

namespace {

// N is deduced from the default array, so a table whose length differs from its vector fails to
// compile instead of being read out of bounds.
template <class Vec, int N>
void fillFrom(Vec& v, const int (&values)[N]) {
  static_assert(Vec::size() == N, "a default table has one value per entry");
  for (int i = 0; i < N; ++i) v[i] = values[i];
}

}  // namespace

sPairProfile::sPairProfile()
    : m_aSpecialOpeningLeads(true),
      m_aSpecialLaterLeads(true),
      m_aThirdHandPlay(true),
      m_aSuitPreference(true),
      m_aDiscarding(true),
      m_aGeneralCase(true),
      m_signalParameters(4096, 3073, 8191, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 2, 2, 2, 2, 1024, 0),
      m_aOldLeadsAgainstSuit(0),
      m_aOldLeadsAgainstNotrump(0),
      m_aOldSignalChoices(0) {
  fillFrom(m_aChosenUnbidOpeningLeadsAgainstNotrump, kDefaultChosenUnbidOpeningLeadsAgainstNotrump);
  fillFrom(m_aChosenPdSuitOpeningLeadsAgainstNotrump, kDefaultChosenPdSuitOpeningLeadsAgainstNotrump);
  fillFrom(m_aChosenBothSuitOpeningLeadsAgainstNotrump, kDefaultChosenBothSuitOpeningLeadsAgainstNotrump);
  fillFrom(m_aChosenOppSuitOpeningLeadsAgainstNotrump, kDefaultChosenOppSuitOpeningLeadsAgainstNotrump);
  fillFrom(m_aChosenUnbidOpeningLeadsAgainstSuit, kDefaultChosenUnbidOpeningLeadsAgainstSuit);
  fillFrom(m_aChosenPdSuitOpeningLeadsAgainstSuit, kDefaultChosenPdSuitOpeningLeadsAgainstSuit);
  fillFrom(m_aChosenBothSuitOpeningLeadsAgainstSuit, kDefaultChosenBothSuitOpeningLeadsAgainstSuit);
  fillFrom(m_aChosenUnbidLaterLeadsAgainstNotrump, kDefaultChosenUnbidLaterLeadsAgainstNotrump);
  fillFrom(m_aChosenUnbidLaterLeadsAgainstSuit, kDefaultChosenUnbidLaterLeadsAgainstSuit);
  // These four are the exceptions to the all-true initialisation above, so they have to follow it.
  m_aSpecialOpeningLeads[kSpecialOpeningLeadAgainstNTLowestWhenLowFromFiveOrLonger] = false;
  m_aSuitPreference[kSuitPreferenceTrumpWhenCountKnown] = false;
  m_aGeneralCase[kGeneralCaseConsiderCountKnownIfDeclarerShownFourPlus] = false;
  m_aGeneralCase[kGeneralCaseForceConformationToOldSignalingCode] = false;
}

int sPairProfile::mConvertHoldingIndexToOrdinalBitmap(int k) {
  // Position 2 gives 1024 and 12 gives 1; at 13 the shift would yield 0, a mask naming no card,
  // and a negative shift is undefined.
  if (k < 0 || k > 12) throw std::out_of_range("sPairProfile::mConvertHoldingIndexToOrdinalBitmap");
  return 4096 >> k;
}

// Returns false at the first failed check. Levels have a lower bound of 0 but no upper bound here;
// riskiness runs from -2 to 2 inclusive.
bool sPairProfile::mIsValid() const {
  if (m_levels.m_biddingLevel < 0) return false;
  if (m_levels.m_openingLeadLevel < 0) return false;
  for (int t = 0; t < 12; ++t)
    if (m_levels.m_aPlayLevelPerTrick[t] < 0) return false;
  for (int r : {m_overcallingRiskiness, m_preemptingRiskiness, m_openingRiskiness})
    if (r < -2 || r > 2) return false;
  return CheckLeadChoices30(m_aOldLeadsAgainstSuit) && CheckLeadChoices31(m_aOldLeadsAgainstNotrump) &&
         CheckSignalChoices14(m_aOldSignalChoices) && CheckLeadAndSignalChoices(*this);
}
