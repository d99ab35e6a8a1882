// When the take-out doubler's chart applies, and what its context adds: the suit that was doubled
// and whether the opponents had shown a single suit before the double.

#include "flowcharts/competitive/DblRebidContext.h"

using namespace competitive;

namespace {

// The suit a doubled bid stands for: its own strain, or after a notrump bid the highest suit an
// opponent has shown (4 when they have shown none).
int SuitOfDoubledBid(const DblRebidContext& c, TCall bid) {
  const int strain = StrainOf(bid);
  if (strain != NOTRUMP) return strain;
  int suit = NOTRUMP;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_opponentSuits[s]) suit = s;
  return suit;
}

}  // namespace

bool DblRebidApplies(DblRebidContext& c) { return c.m_callCount >= 5 && c.m_code4 == dblrebid::kTakeOutDouble; }

bool DblRebidContext::PartnerSingleJump() const {
  return IsBid(Doubled()) && Pd() > Doubled() + 16 && Pd() < Doubled() + 32;
}

void DblRebidContext::mInitChartContext() {
  m_theirSuit = 5;
  if (m_callCount >= 5 && IsBid(m_call5))
    m_theirSuit = SuitOfDoubledBid(*this, m_call5);
  else if (m_callCount >= 7 && IsBid(m_call7))
    m_theirSuit = SuitOfDoubledBid(*this, m_call7);

  // The opponents' calls up to the one just before the double.
  bool shown[4] = {false, false, false, false};
  for (int i = (m_callCount + 1) % 2; i < m_callCount - 4; i += 2) {
    const int strain = (*m_meanings)[i].mGetOnlyShownStrain();
    if (strain >= CLUBS && strain <= SPADES) shown[strain] = true;
  }
  m_theyShowedOneSuit = shown[0] + shown[1] + shown[2] + shown[3] < 2;
}
