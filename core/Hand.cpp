/*
 * Values a hand in points, taking honours from the holdings and shortness from the stored lengths.
 */
#include "core/Hand.h"

int sHand::mHCP() const {
  int points = 0;
  for (int s = 0; s < 4; ++s) points += HoldingHcp(m_holdings[s]);
  return points;
}

int sHand::mTotalPoints() const {
  int points = mHCP();
  for (int s = 0; s < 4; ++s) {
    const int h = m_holdings[s];
    switch (m_lengths[s]) {
      case 0:
        points += 3;
        break;
      case 1:
        points += (h & 0x0E00) ? 1 : 2;
        break;
      case 2:
        // From 0x0200 up to 0x07FF the top card is a jack or queen: Q5 (0x0408) adds nothing, K5
        // (0x0808) adds 1.
        if (h < 0x0200 || h >= 0x0800) points += 1;
        break;
      default:
        break;
    }
  }
  return points;
}

int sHand::mNumCards() const {
  int n = 0;
  for (int s = 0; s < 4; ++s) n += m_lengths[s];
  return n;
}
