/*
 * Keeps the descriptions a hand may fit, plus a second list of excluded ones, and narrows the
 * first as information arrives. Where there are several combinations, each is intersected on a
 * copy and offered to a selection that keeps the conflict-free results, or the least contradicted
 * if there are none. One alternative refined by one description is narrowed in place and stays
 * even when contradicted.
 */
#include "bidding/MeaningAlternatives.h"

#include <climits>

const CMeaning& DefaultMeaning() {
  static const CMeaning kDefault;
  return kDefault;
}

namespace {

// Collects narrowed candidates: the clean ones win; when none is clean, those with the fewest
// conflicts survive. Walk order is kept.
class CSelection {
 public:
  // Conflicting candidates stored before the first clean one arrives are simply ignored by mTake.
  void mOffer(CMeaning&& m) {
    if (m.mGetConflicts() == 0) {
      m_clean.push_back(std::move(m));
    } else if (m_clean.empty()) {
      m_conflicting.push_back(std::move(m));
    }
  }

  // Moves the results out, so call it once, after the last offer. Conflict counts of 3, 1 and 1
  // keep the last two.
  std::vector<CMeaning> mTake() {
    if (!m_clean.empty()) return std::move(m_clean);
    int least = INT_MAX;
    for (const CMeaning& m : m_conflicting)
      if (m.mGetConflicts() < least) least = m.mGetConflicts();
    std::vector<CMeaning> kept;
    for (CMeaning& m : m_conflicting)
      if (m.mGetConflicts() == least) kept.push_back(std::move(m));
    return kept;
  }

 private:
  std::vector<CMeaning> m_clean;
  std::vector<CMeaning> m_conflicting;
};

}  // namespace

CMeaningAlternatives& CMeaningAlternatives::mAddAlternative(const CMeaning& m) {
  m_alternatives.push_back(m);
  return *this;
}

CMeaningAlternatives& CMeaningAlternatives::mAddToSecondList(const CMeaning& m) {
  m_secondList.push_back(m);
  return *this;
}

CMeaningAlternatives& CMeaningAlternatives::mSetOnly(const CMeaning& m) {
  if (m_alternatives.empty()) {
    m_alternatives.push_back(m);
  } else {
    // Assigning before erasing matters if m refers to a later element of this same list.
    m_alternatives.front() = m;
    m_alternatives.erase(m_alternatives.begin() + 1, m_alternatives.end());
  }
  return *this;
}

CMeaningAlternatives& CMeaningAlternatives::mRefine(const CMeaning& m) {
  if (m_alternatives.empty()) {
    m_alternatives.push_back(m);
    return *this;
  }
  if (m_alternatives.size() == 1) {
    m_alternatives.front().mIntersect(m);
    return *this;
  }
  CSelection selection;
  for (const CMeaning& a : m_alternatives) {
    CMeaning copy(a);
    copy.mIntersect(m);
    selection.mOffer(std::move(copy));
  }
  m_alternatives = selection.mTake();
  return *this;
}

CMeaningAlternatives& CMeaningAlternatives::mRefineByList(const CMeaningAlternatives& other) {
  // Copy first: the other object may be this one.
  const std::vector<CMeaning> theirs = other.m_alternatives;
  // Inserting a vector's own range into itself is not allowed, so this list needs a copy too.
  const std::vector<CMeaning> excluded = other.m_secondList;
  m_secondList.insert(m_secondList.end(), excluded.begin(), excluded.end());
  if (theirs.empty()) return *this;
  if (m_alternatives.empty()) {
    m_alternatives = theirs;
    return *this;
  }
  if (m_alternatives.size() == 1 && theirs.size() == 1) {
    m_alternatives.front().mIntersect(theirs.front());
    return *this;
  }
  // Every pair is a candidate: 2 alternatives against 3 make 6.
  CSelection selection;
  for (const CMeaning& mine : m_alternatives) {
    for (const CMeaning& t : theirs) {
      CMeaning copy(mine);
      copy.mIntersect(t);
      selection.mOffer(std::move(copy));
    }
  }
  m_alternatives = selection.mTake();
  return *this;
}

// The envelope can admit hands that fit no alternative: 5 hearts with 2 spades, or 2 hearts with 5
// spades, gives 2 to 5 in both suits.
CMeaning CMeaningAlternatives::mGetEnvelope() const {
  if (m_alternatives.empty()) return DefaultMeaning();
  CMeaning envelope(m_alternatives.front());
  for (size_t i = 1; i < m_alternatives.size(); ++i) envelope.mWiden(m_alternatives[i]);
  return envelope;
}

// Conflicts found here are only counted; no alternative is dropped until a later refinement runs
// the selection.
void CMeaningAlternatives::mTiePointRanges() {
  for (CMeaning& m : m_alternatives) m.mTiePointRanges();
}

void CMeaningAlternatives::mMarkShownSuitsByLength() {
  for (CMeaning& m : m_alternatives) m.mMarkShownSuitsByLength();
}
