#include "flowcharts/constructive/ConstructiveContext.h"

#include <algorithm>

std::vector<int> ConstructiveContext::mIndexesFrom(int first, int step) const {
  std::vector<int> out;
  for (int i = first; i < m_callCount; i += step) out.push_back(i);
  return out;
}

int ConstructiveContext::mShownStrainAt(int index) const { return (*m_meanings)[index].mGetOnlyShownStrain(); }

int ConstructiveContext::mShownSuitAt(int index) const {
  const int s = mShownStrainAt(index);
  return constructive::IsSuit(s) ? s : constructive::kNoSuit;
}

bool ConstructiveContext::mOpponentShown(int suit, int n) const {
  return std::max(mShownHand(m_lho).m_Length[suit].min, mShownHand(m_rho).m_Length[suit].min) >= n;
}

int ConstructiveContext::mUnbidCount() const {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (m_unbidSuits[s]) ++n;
  return n;
}

int ConstructiveContext::mFirstUnbid() const {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (m_unbidSuits[s]) return s;
  return constructive::kNoSuit;
}

bool ConstructiveContext::mAnyOpponentSuit() const {
  for (int s = CLUBS; s <= SPADES; ++s)
    if (m_opponentSuits[s]) return true;
  return false;
}

bool ConstructiveContext::mAnyCallCarries(int code) const {
  for (int i = 0; i < m_callCount; ++i)
    if (mInfoAt(i).m_EngineCode == code) return true;
  return false;
}
