#include "flowcharts/openings/OpeningMeanings.h"

#include "profile/BiddingConventions.h"

namespace openings {

void ApplyWeakTwoLadder(CMeaning& m, const OpeningView& c, int s, int r) {
  switch (r) {
    case 1:
      AtLeast(m.m_HCP, 4);
      if (c.Equal()) HonoursAtLeast(m, s, 2);
      if (c.Unfavourable()) {
        HonoursAtLeast(m, s, 2);
        SuitHcpAtLeast(m, s, 2);
      }
      return;
    case 0:
      AtLeast(m.m_HCP, 4);
      HonoursAtLeast(m, s, 2);
      SuitHcpAtLeast(m, s, c.Favourable() ? 2 : 3);
      return;
    case -1:
      OtherSuitsAtLeast(m, s, 1);
      OtherMajorsAtMost(m, s, 3);
      AtLeast(m.m_HCP, 5);
      if (c.Unfavourable()) {
        HonoursAtLeast(m, s, 3);
        SuitHcpAtLeast(m, s, 4);
      } else {
        HonoursAtLeast(m, s, 2);
        SuitHcpAtLeast(m, s, 3);
      }
      return;
    case -2:
      OtherSuitsAtLeast(m, s, 1);
      OtherMajorsAtMost(m, s, 3);
      AtLeast(m.m_HCP, 5);
      if (c.Favourable()) {
        HonoursAtLeast(m, s, 2);
        SuitHcpAtLeast(m, s, 2);
      } else if (c.Equal()) {
        HonoursAtLeast(m, s, 2);
        SuitHcpAtLeast(m, s, 4);
      } else {
        HonoursAtLeast(m, s, 3);
        SuitHcpAtLeast(m, s, 6);
      }
      return;
    default:  // 2: the base alone
      return;
  }
}

void SetPreemptByRiskiness(CEngineCallInfo& rec, const OpeningView& c, int s) {
  const sBiddingConventions& cv = c.Conv();
  CMeaning main;
  if (cv.mWeakTwoDeniesFourCardMajorIsOn()) OtherMajorsAtMost(main, s, 3);
  Shown(main, s);
  AtMost(main.m_HCP, 11);
  AtMost(main.m_TP, 12);
  Length(main, s, 7, 7);
  const bool sixCard = cv.mPreemptLengthIsAlwaysSixCards() ||
                       (cv.mPreemptLengthIsSixCardsInMinor() && s <= DIAMONDS);
  CMeaning sixA = main, sixB = main;
  Length(sixA, s, 6, 6);
  AtLeast(sixA.m_HCP, 7);
  HonoursAtLeast(sixA, s, 2);
  SuitHcpAtLeast(sixA, s, 7);
  Length(sixB, s, 6, 6);
  AtLeast(sixB.m_HCP, 5);
  HonoursAtLeast(sixB, s, 3);
  SuitHcpAtLeast(sixB, s, 5);
  AtLeast(main.m_HCP, 4);
  // One row per riskiness -2 .. 2: HCP, HCP in the suit, honours in the suit.
  static constexpr int kLadder[5][3] = {{6, 5, 2}, {5, 4, 2}, {5, 3, 2}, {4, 2, 2}, {3, 2, 1}};
  const int* row = kLadder[c.RiskinessByVulnerability() + 2];
  AtLeast(main.m_HCP, row[0]);
  SuitHcpAtLeast(main, s, row[1]);
  HonoursAtLeast(main, s, row[2]);
  if (sixCard) SetAlternatives(rec, sixA, sixB, main);
  else rec.mSetMeaning(main);
}

void SetFlannery2D(CEngineCallInfo& rec) {
  rec.m_EngineCode = 41;
  rec.m_Description = 41;
  rec.m_Alert = true;
  CMeaning m;
  Length(m, HEARTS, 5, 5);
  Length(m, SPADES, 4, 4);
  Between(m.m_HCP, 11, 15);
  Between(m.m_TP, 13, 18);
  Shown(m, HEARTS);
  Shown(m, SPADES);
  rec.mSetMeaning(m);
}

void SetMiniRoman2D(CEngineCallInfo& rec) {
  rec.m_EngineCode = 180;
  rec.m_Description = 204;
  rec.m_Alert = true;
  for (int shortSuit = CLUBS; shortSuit <= SPADES; ++shortSuit) {
    CMeaning m;
    Between(m.m_HCP, 11, 15);
    for (int t = CLUBS; t <= SPADES; ++t) {
      if (t == shortSuit) Length(m, t, 0, 1);
      else Length(m, t, 4, 5);
    }
    if (shortSuit == CLUBS) rec.mSetMeaning(m);
    else rec.mOr(m);
  }
}

void SetNamyatsFourLevel(CEngineCallInfo& rec, int s) {
  CMeaning m;
  if (s == CLUBS || s == DIAMONDS) {
    rec.m_EngineCode = 184;
    rec.m_Description = 227;
    rec.m_Alert = true;
    const int major = s == CLUBS ? HEARTS : SPADES;
    AtLeast(m.m_PTx2, 16);
    LengthAtLeast(m, major, 7);
    SuitHcpAtLeast(m, major, 7);
    Shown(m, major);
    AtLeast(m.m_HCP, 11);
    if (s == DIAMONDS) AtLeast(m.m_TP, 15);
  } else {
    Between(m.m_PTx2, 13, 16);
    LengthAtLeast(m, s, 7);
    Shown(m, s);
    SuitHcpAtLeast(m, s, 4);
    HonoursAtLeast(m, s, 2);
    AtLeast(m.m_TP, 10);
    AtLeast(m.m_HCP, 6);
  }
  rec.mSetMeaning(m);
}

}  // namespace openings
