#pragma once
// Deals and argument records shared by the generator tests.

#include <stdexcept>
#include <string>

#include "core/DealText.h"
#include "generator/HandConstraints.h"
#include "profile/BiddingConventionTables.h"

namespace gentest {

// A deal with one seat's hand from text ("AKJ65.KQJ54.2.76", spades first); other seats empty.
inline CDeal dealWith(int seat, const std::string& text) {
  sHand h;
  if (!ParseHandText(text, h)) throw std::invalid_argument(text);
  CDeal d;
  d.mSetHand(seat, h);
  return d;
}

inline CFixedLenVecPartnership2<sPairProfile> profilesOn(int system) {
  CFixedLenVecPartnership2<sPairProfile> p;
  for (int i = 0; i < 2; ++i) p[i].m_biddingConventions.m_aSlotValues[ConvSlot::BIDDING_SYSTEM] = system;
  return p;
}

// Everything a constraint test needs, with a fresh evaluator.
struct Args {
  CDeal deal;
  int stamp = 1;
  CFixedLenVecPartnership2<sPairProfile> profiles;
  sHandEvaluation evaluation;
  CFixedLenVecPartnership2<bool> vulnerability{false};
  CDealEvaluator evaluator;

  sConstraintArgs get() { return sConstraintArgs{deal, stamp, profiles, evaluation, vulnerability, evaluator}; }
  bool holds(const CDealConstraint& c) { return c.mIsSatisfied(get()); }
};

}  // namespace gentest
