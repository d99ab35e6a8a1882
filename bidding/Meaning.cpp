/*
 * Narrows or widens one description of a bridge hand by another, field by field. The range and
 * flag helpers leave a definite value even when the inputs clash, and mIntersect adds the
 * contradictions they report to m_Conflicts instead of failing. mWiden gives a record that covers
 * both inputs. Assignment, both combinations and comparison list the fields by hand, so a new
 * field has to be added to all four.
 */
#include "bidding/Meaning.h"

// The return value is the gap: 0 to 10 narrowed by 15 to 20 becomes 10 to 10 and returns 5.
int IntersectRange(sRange& a, const sRange& b) {
  int excess = 0;
  if (b.min > a.min) a.min = b.min;
  if (a.min > a.max) {
    excess += a.min - a.max;
    a.min = a.max;
  }
  if (b.max < a.max) a.max = b.max;
  if (a.max < a.min) {
    excess += a.min - a.max;
    a.max = a.min;
  }
  return excess;
}

// mIntersect counts one conflict for a miss here, however wide the gap.
bool IntersectRangeChecked(sRange& a, const sRange& b) {
  if (b.min > a.min) a.min = b.min;
  if (a.min > a.max) {
    a.min = a.max;
    return false;
  }
  if (b.max < a.max) a.max = b.max;
  if (a.max < a.min) {
    a.max = a.min;
    return false;
  }
  return true;
}

bool MergeFlag(int& a, const int& b) {
  if (a == 0) {
    a = b;
    return true;
  }
  return b == 0 || a == b;
}

bool MergeKeycardSuit(int& a, const int& b) {
  if (a == NO_KEYCARD_SUIT || b != NO_KEYCARD_SUIT) a = b;
  return true;
}

// A gap between the two is swallowed: 5 to 7 widened by 12 to 14 becomes 5 to 14.
void WidenRange(sRange& a, const sRange& b) {
  if (b.min < a.min) a.min = b.min;
  if (b.max > a.max) a.max = b.max;
}

// Once 0, a flag stays 0, so over several records it survives only if they all agree.
void WidenFlag(int& a, const int& b) {
  if (a != b) a = 0;
}

void WidenKeycardSuit(int& a, const int& b) {
  if (a != b) a = NO_KEYCARD_SUIT;
}

namespace {

// An inverted range costs its inversion in conflicts and collapses to its upper bound.
void Normalise(sRange& r, int& conflicts) {
  if (r.min > r.max) {
    conflicts += r.min - r.max;
    r.min = r.max;
  }
}

}  // namespace

CMeaning::CMeaning() {
  for (int s = 0; s < 4; ++s) {
    m_Length[s] = sRange(0, 13);
    m_FRC[s] = 0;
    m_SRC[s] = 0;
    m_Ace[s] = 0;
    m_King[s] = 0;
    m_WantsLead[s] = 0;
    m_Stoppers[s] = sRange(0, 3);
    m_SuitHCP[s] = sRange(0, 10);
    m_Honours[s] = sRange(0, 5);
  }
  for (int t = 0; t < 5; ++t) m_Shown[t] = false;
}

// The copy constructor is defaulted but this is written out, so a field forgotten here would be
// copied on construction yet keep its old value on assignment.
CMeaning& CMeaning::operator=(const CMeaning& o) {
  if (this == &o) return *this;
  m_TP = o.m_TP;
  m_HCP = o.m_HCP;
  m_PTx2 = o.m_PTx2;
  m_Aces = o.m_Aces;
  m_Kings = o.m_Kings;
  m_Keycards = o.m_Keycards;
  m_Trump23 = o.m_Trump23;
  m_Trump12 = o.m_Trump12;
  m_TrumpQueen = o.m_TrumpQueen;
  m_Balanced = o.m_Balanced;
  m_KeycardSuit = o.m_KeycardSuit;
  m_Conflicts = o.m_Conflicts;
  // The arrays keep their storage; only the elements are copied.
  for (int s = 0; s < 4; ++s) {
    m_Length[s] = o.m_Length[s];
    m_FRC[s] = o.m_FRC[s];
    m_SRC[s] = o.m_SRC[s];
    m_Ace[s] = o.m_Ace[s];
    m_King[s] = o.m_King[s];
    m_WantsLead[s] = o.m_WantsLead[s];
    m_Stoppers[s] = o.m_Stoppers[s];
    m_SuitHCP[s] = o.m_SuitHCP[s];
    m_Honours[s] = o.m_Honours[s];
  }
  for (int t = 0; t < 5; ++t) m_Shown[t] = o.m_Shown[t];
  return *this;
}

// Range contradictions cost the width of their gap, flags and stoppers one each, so the count
// grades how badly two descriptions clash.
CMeaning& CMeaning::mIntersect(const CMeaning& o) {
  int& c = m_Conflicts;
  // A contradicted description weighs once, however strongly it was contradicted.
  if (o.m_Conflicts != 0) c += 1;
  c += IntersectRange(m_TP, o.m_TP);
  c += IntersectRange(m_HCP, o.m_HCP);
  // Total points include the high-card points.
  if (m_TP.min < m_HCP.min) m_TP.min = m_HCP.min;
  // Both bounds are tied before either range is normalised. With HCP 15 to 17 and total points 0
  // to 12, the total minimum has risen to 15 and the HCP maximum drops to 12; each range is then
  // inverted by 3, which adds 6 conflicts, and both end as 12 to 12.
  if (m_HCP.max > m_TP.max) m_HCP.max = m_TP.max;
  Normalise(m_HCP, c);
  Normalise(m_TP, c);
  c += IntersectRange(m_PTx2, o.m_PTx2);
  for (int s = 0; s < 4; ++s) {
    c += IntersectRange(m_Length[s], o.m_Length[s]);
    c += IntersectRange(m_SuitHCP[s], o.m_SuitHCP[s]);
    c += IntersectRange(m_Honours[s], o.m_Honours[s]);
    if (!MergeFlag(m_FRC[s], o.m_FRC[s])) c += 1;
    if (!MergeFlag(m_SRC[s], o.m_SRC[s])) c += 1;
    if (!MergeFlag(m_Ace[s], o.m_Ace[s])) c += 1;
    if (!MergeFlag(m_King[s], o.m_King[s])) c += 1;
    if (!MergeFlag(m_WantsLead[s], o.m_WantsLead[s])) c += 1;
    if (!IntersectRangeChecked(m_Stoppers[s], o.m_Stoppers[s])) c += 1;
    // Shown strains accumulate while the ranges shrink.
    if (o.m_Shown[s]) m_Shown[s] = true;
  }
  if (o.m_Shown[NOTRUMP]) m_Shown[NOTRUMP] = true;
  c += IntersectRange(m_Aces, o.m_Aces);
  c += IntersectRange(m_Kings, o.m_Kings);
  c += IntersectRange(m_Keycards, o.m_Keycards);
  if (!MergeFlag(m_Trump23, o.m_Trump23)) c += 1;
  if (!MergeFlag(m_Trump12, o.m_Trump12)) c += 1;
  if (!MergeFlag(m_TrumpQueen, o.m_TrumpQueen)) c += 1;
  if (!MergeFlag(m_Balanced, o.m_Balanced)) c += 1;
  MergeKeycardSuit(m_KeycardSuit, o.m_KeycardSuit);
  return *this;
}

CMeaning& CMeaning::mWiden(const CMeaning& o) {
  m_Conflicts += o.m_Conflicts;
  WidenRange(m_TP, o.m_TP);
  WidenRange(m_HCP, o.m_HCP);
  WidenRange(m_PTx2, o.m_PTx2);
  for (int s = 0; s < 4; ++s) {
    WidenRange(m_Length[s], o.m_Length[s]);
    WidenRange(m_SuitHCP[s], o.m_SuitHCP[s]);
    WidenRange(m_Honours[s], o.m_Honours[s]);
    WidenFlag(m_FRC[s], o.m_FRC[s]);
    WidenFlag(m_SRC[s], o.m_SRC[s]);
    WidenFlag(m_Ace[s], o.m_Ace[s]);
    WidenFlag(m_King[s], o.m_King[s]);
    WidenRange(m_Stoppers[s], o.m_Stoppers[s]);
    WidenFlag(m_WantsLead[s], o.m_WantsLead[s]);
    m_Shown[s] = m_Shown[s] && o.m_Shown[s];
  }
  m_Shown[NOTRUMP] = m_Shown[NOTRUMP] && o.m_Shown[NOTRUMP];
  WidenRange(m_Aces, o.m_Aces);
  WidenRange(m_Kings, o.m_Kings);
  WidenRange(m_Keycards, o.m_Keycards);
  WidenFlag(m_Trump23, o.m_Trump23);
  WidenFlag(m_Trump12, o.m_Trump12);
  WidenFlag(m_TrumpQueen, o.m_TrumpQueen);
  WidenFlag(m_Balanced, o.m_Balanced);
  WidenKeycardSuit(m_KeycardSuit, o.m_KeycardSuit);
  return *this;
}

// Lets each point range fill in a bound the other leaves open. Total points 12 to 14 with an HCP
// minimum of 0 raise that minimum to 10; HCP 15 to 17 with the total maximum still at 37 lower it
// to 19. An HCP minimum already set is only pulled up to 3 below the total minimum.
void CMeaning::mTiePointRanges() {
  if (m_HCP.min == 0 && m_TP.min > 2) m_HCP.min = m_TP.min - 2;
  if (m_TP.max == 37 && m_HCP.max < 35) m_TP.max = m_HCP.max + 2;
  if (m_HCP.min < m_TP.min - 3) m_HCP.min = m_TP.min - 3;
  // The bounds set above can cross: total points 12 to 37 with HCP 0 to 8 become 12 to 10 and 10
  // to 8, one conflict each.
  if (m_HCP.mIsEmpty()) m_Conflicts += 1;
  if (m_TP.mIsEmpty()) m_Conflicts += 1;
}

// Marks are added, never cleared. Minimums of 5 and 3 mark just the five-card suit, because two
// suits then reach three.
void CMeaning::mMarkShownSuitsByLength() {
  int threeOrMore = 0;
  for (int s = 0; s < 4; ++s)
    if (m_Length[s].min >= 3) ++threeOrMore;
  // A lone three-card minimum is the suit the call is about; with several, only four-card
  // minimums say anything.
  for (int s = 0; s < 4; ++s)
    if (m_Length[s].min >= 4 || (m_Length[s].min == 3 && threeOrMore == 1)) m_Shown[s] = true;
}

int CMeaning::mCountShownSuits() const {
  int n = 0;
  for (int s = 0; s < 4; ++s)
    if (m_Shown[s]) ++n;
  return n;
}

// Returns 5, outside the strain indexes 0 to 4, when no strain or several are shown. Past the loop
// the single mark can only be notrump.
int CMeaning::mGetOnlyShownStrain() const {
  int n = mCountShownSuits() + (m_Shown[NOTRUMP] ? 1 : 0);
  if (n != 1) return 5;
  for (int s = 0; s < 4; ++s)
    if (m_Shown[s]) return s;
  return NOTRUMP;
}

bool CMeaning::operator==(const CMeaning& o) const {
  if (!(m_TP == o.m_TP && m_HCP == o.m_HCP && m_PTx2 == o.m_PTx2 && m_Aces == o.m_Aces && m_Kings == o.m_Kings &&
        m_Keycards == o.m_Keycards && m_Trump23 == o.m_Trump23 && m_Trump12 == o.m_Trump12 &&
        m_TrumpQueen == o.m_TrumpQueen && m_Balanced == o.m_Balanced && m_KeycardSuit == o.m_KeycardSuit &&
        m_Conflicts == o.m_Conflicts))
    return false;
  for (int s = 0; s < 4; ++s) {
    if (!(m_Length[s] == o.m_Length[s] && m_FRC[s] == o.m_FRC[s] && m_SRC[s] == o.m_SRC[s] && m_Ace[s] == o.m_Ace[s] &&
          m_King[s] == o.m_King[s] && m_WantsLead[s] == o.m_WantsLead[s] && m_Stoppers[s] == o.m_Stoppers[s] &&
          m_SuitHCP[s] == o.m_SuitHCP[s] && m_Honours[s] == o.m_Honours[s]))
      return false;
  }
  for (int t = 0; t < 5; ++t)
    if (m_Shown[t] != o.m_Shown[t]) return false;
  return true;
}
