#pragma once
// A hand described as a choice between several CMeaning descriptions (the hand fits at least
// one), together with a second list of hands that are ruled out (the caller would have made
// another call with them). An empty list of alternatives means that nothing is known.

#include <vector>

#include "bidding/Meaning.h"

class CMeaningAlternatives {
 public:
  CMeaningAlternatives() = default;
  CMeaningAlternatives(const CMeaningAlternatives&) = default;
  CMeaningAlternatives& operator=(const CMeaningAlternatives&) = default;
  ~CMeaningAlternatives() = default;

  std::vector<CMeaning>& mAlternatives() { return m_alternatives; }
  const std::vector<CMeaning>& mAlternatives() const { return m_alternatives; }
  std::vector<CMeaning>& mSecondList() { return m_secondList; }
  const std::vector<CMeaning>& mSecondList() const { return m_secondList; }

  CMeaningAlternatives& mAddAlternative(const CMeaning& m);
  CMeaningAlternatives& mOr(const CMeaning& m) { return mAddAlternative(m); }
  CMeaningAlternatives& mAddToSecondList(const CMeaning& m);
  CMeaningAlternatives& mSetOnly(const CMeaning& m);
  CMeaningAlternatives& mRefine(const CMeaning& m);
  CMeaningAlternatives& mAnd(const CMeaning& m) { return mRefine(m); }
  // Narrows by every alternative of the other object. An object without alternatives says
  // nothing (a failed interpretation is recorded that way), so it leaves the alternatives here
  // as they are; its excluded hands are still added.
  CMeaningAlternatives& mRefineByList(const CMeaningAlternatives& other);
  CMeaning mGetEnvelope() const;
  void mTiePointRanges();
  void mMarkShownSuitsByLength();

 private:
  std::vector<CMeaning> m_alternatives;
  std::vector<CMeaning> m_secondList;
};

// The record that constrains nothing, held for the whole run (the envelope of an empty list).
const CMeaning& DefaultMeaning();
