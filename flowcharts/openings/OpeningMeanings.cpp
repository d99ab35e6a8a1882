/*
 * Builds the descriptions that opening calls carry: ranges of points, suit lengths, honours and
 * playing tricks, the last stored doubled so that 12 means six tricks. Some functions tighten a
 * description the caller has begun, some return a finished one, and others write into the call
 * record, where the first alternative is set and further ones are joined by "or". Weak twos and
 * preempts go through riskiness ladders running from -2, cautious, to 2, bold, with vulnerability
 * shifting the demands. Nothing is kept between calls; what varies comes from the view of the
 * auction and the partnership's conventions.
 */
#include "flowcharts/openings/OpeningMeanings.h"

#include <algorithm>

#include "profile/BiddingConventions.h"

namespace openings {

// Adds to what the caller has already set, and asks more as r falls. At -2, for example, the suit
// needs two honours and 2 points when favourable, two and 4 at equal vulnerability, three and 6
// when unfavourable.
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
      // The two cautious rungs also rule out a void and a four-card side major.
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

void ApplySixCardWeakTwoRung(CMeaning& m, int s, int r) {
  // One row per riskiness -2 .. 2: honours in the suit, HCP in the suit.
  static constexpr int kRungs[5][2] = {{3, 6}, {3, 5}, {2, 5}, {2, 3}, {2, 1}};
  // Clamping keeps the index within the five rows: -2 reads the first, three honours and 6 points,
  // and 0 the middle one, two honours and 5.
  const int* row = kRungs[std::clamp(r, -2, 2) + 2];
  HonoursAtLeast(m, s, row[0]);
  SuitHcpAtLeast(m, s, row[1]);
}

std::optional<CMeaning> ApplyStyleBWeakTwoRungs(CMeaning& main, int s, int r) {
  std::optional<CMeaning> seven;
  if (r == -2) {
    // The copy is taken before the six-card rung is applied to main, so the seven-card hand gets
    // its own, lighter suit demands. The caller has to join it as an alternative; at every other
    // riskiness the result is empty.
    seven = main;
    Length(*seven, s, 7, 7);
    AtLeast(seven->m_HCP, 5);
    HonoursAtLeast(*seven, s, 2);
    SuitHcpAtLeast(*seven, s, 5);
    AtLeast(main.m_HCP, 6);
  } else if (r == -1 || r == 0) {
    AtLeast(main.m_HCP, 5);
  }
  ApplySixCardWeakTwoRung(main, s, r);
  return seven;
}

// Sets neither the suit shown nor its length; the caller does that, as SetWeakTwoWithWeakTwos
// does.
void AddWeakTwoBase(CMeaning& m, const OpeningView& c, int s) {
  Between(m.m_HCP, 3, 10);
  OtherSuitsAtMost(m, s, 4);
  SuitHcpAtLeast(m, s, 1);
  HonoursAtLeast(m, s, 1);
  ApplyWeakTwoLadder(m, c, s, c.Riskiness3rdSeatCapped());
}

// Riskiness plays no part here: after three passes the bid is made on sound values, a good
// six-card suit and 10 to 14 points.
CMeaning FourthSeatWeakTwoDescription(int s) {
  CMeaning m;
  Shown(m, s);
  Length(m, s, 6, 6);
  Between(m.m_HCP, 10, 14);
  AtLeast(m.m_TP, 12);
  SuitHcpAtLeast(m, s, 5);
  HonoursAtLeast(m, s, 3);
  return m;
}

void SetWeakTwoWithWeakTwos(const OpeningView& c, int s, CEngineCallInfo& rec) {
  rec.m_Description = 42;
  if (c.FourthSeat()) {
    rec.mSetMeaning(FourthSeatWeakTwoDescription(s));
    return;
  }
  CMeaning m;
  Shown(m, s);
  Length(m, s, 6, 6);
  AddWeakTwoBase(m, c, s);
  // The cap belongs to the first three seats only; the fourth-seat description, returned above,
  // starts at 12 total points instead.
  AtMost(m.m_TP, 12);
  rec.mSetMeaning(m);
}

void SetStrongTwoClubWithWeakTwos(CEngineCallInfo& rec, const sBiddingConventions& cv) {
  rec.m_GameForcing = true;
  rec.m_Description = 2;
  // Three ways to hold the bid: nine playing tricks with 22 total points, a hand without a short
  // or six-card suit one point above the 2NT maximum (22 when that is 21), or 20 high-card points
  // within 22 total.
  CMeaning m, b, d;
  AtLeast(m.m_PTx2, 18);
  AtLeast(m.m_TP, 22);
  AtLeast(b.m_HCP, cv.mTwoNTMaxHCP() + 1);
  for (int t = CLUBS; t <= SPADES; ++t) Length(b, t, 2, 5);
  AtLeast(d.m_TP, 22);
  AtLeast(d.m_HCP, 20);
  SetAlternatives(rec, m, b, d);
}

void SetBenjaminTwoDiamonds(CEngineCallInfo& rec) {
  rec.m_GameForcing = true;
  rec.m_Alert = true;
  rec.m_Description = 2;
  CMeaning m;
  AtLeast(m.m_PTx2, 18);
  AtLeast(m.m_TP, 23);
  rec.mSetMeaning(m);
}

CMeaning OneNotrumpDescription(const sBiddingConventions& cv, int minorMax) {
  CMeaning m;
  Shown(m, NOTRUMP);
  Between(m.m_HCP, cv.mOneNTMinHCP(), cv.mOneNTMaxHCP());
  Length(m, CLUBS, 2, minorMax);
  Length(m, DIAMONDS, 2, minorMax);
  // The caller chooses the limit for the minors, but a five-card major depends on the convention
  // alone.
  const int majorMax = cv.mAllowFiveCardMajor1NTIsOn() ? 5 : 4;
  Length(m, HEARTS, 2, majorMax);
  Length(m, SPADES, 2, majorMax);
  if (!cv.mAllowFiveFourTwoTwoNTIsOn()) m.m_Balanced = 1;
  return m;
}

void AddGamblingMinors(CEngineCallInfo& rec, int hcpMin, int hcpMax, int suitHcpMin) {
  for (int minor = CLUBS; minor <= DIAMONDS; ++minor) {
    CMeaning m;
    Between(m.m_HCP, hcpMin, hcpMax);
    AtLeast(m.m_PTx2, 14);
    LengthAtLeast(m, minor, 7);
    SuitHcpAtLeast(m, minor, suitHcpMin);
    Shown(m, minor);
    NoAceKingOutside(m, minor);
    // Clubs must come first, since setting a meaning starts the list and diamonds are then joined
    // to it.
    if (minor == CLUBS)
      rec.mSetMeaning(m);
    else
      rec.mOr(m);
  }
}

void SetFiveCardMajorOneLevel(CEngineCallInfo& rec, CMeaning m, int s) {
  if (s == CLUBS || s == DIAMONDS) {
    // Both alternatives copy the point ranges the caller has set. For 1C the short one stops at
    // three diamonds because 4-4 opens 1D; for 1D it is exactly three cards, as in 4-4-3-2 with
    // two clubs.
    CMeaning b = m;
    if (s == CLUBS) {
      LengthAtLeast(m, CLUBS, 5);
      Length(b, CLUBS, 3, 4);
      LengthAtMost(b, DIAMONDS, 3);
    } else {
      LengthAtLeast(m, DIAMONDS, 4);
      Length(b, DIAMONDS, 3, 3);
      LengthAtMost(b, CLUBS, 3);
    }
    SetAlternatives(rec, m, b);
    return;
  }
  LengthAtLeast(m, s, 5);
  rec.mSetMeaning(m);
}

void SetFourNotrumpOpening(CEngineCallInfo& rec) {
  rec.m_EngineCode = 14;
  rec.m_GameForcing = true;
  CMeaning m;
  AtLeast(m.m_PTx2, 22);
  rec.mSetMeaning(m);
}

CMeaning FourLevelPreempt(const OpeningView& c, int s) {
  CMeaning m;
  Shown(m, s);
  AtMost(m.m_HCP, 11);
  LengthAtLeast(m, s, 7);
  // The preempt's level counts its playing tricks and three more (two more at unfavourable
  // vulnerability): four of a major from six tricks (seven at unfavourable).
  const bool major = s == HEARTS || s == SPADES;
  if (c.FourthSeat()) {
    AtLeast(m.m_PTx2, 20);
    AtLeast(m.m_TP, 16);
  } else if (c.weVul) {
    // A minor needs one trick more than a major, except at favourable vulnerability, where both
    // start at six. At unfavourable that makes seven for a major and eight for a minor.
    AtLeast(m.m_PTx2, major ? (c.theyVul ? 12 : 14) : (c.theyVul ? 14 : 16));
    AtLeast(m.m_TP, 13);
  } else {
    AtLeast(m.m_PTx2, major ? 12 : (c.theyVul ? 12 : 14));
    AtLeast(m.m_TP, 10);
  }
  return m;
}

int PreemptPlayingTricksFloor(const OpeningView& c, int level) {
  // The level counts the playing tricks less two (less three at unfavourable vulnerability),
  // raised to three; a riskiness of 0 or less passes below a count of two.
  const int unfavourable = c.weVul && !c.theyVul ? 2 : 0;
  // In doubled tricks: a bold opener promises nothing at the three level, others four tricks, or
  // five at unfavourable vulnerability. Higher levels ask six or seven.
  if (level <= 3) return c.Riskiness3rdSeatCapped() > 0 ? 0 : 8 + unfavourable;
  return 12 + unfavourable;
}

CMeaning FiveLevelOpening(const OpeningView& c, int s) {
  CMeaning m;
  Shown(m, s);
  if (s != NOTRUMP) {
    LengthAtLeast(m, s, 7);
    // Eleven tricks for a major; a minor preempts on eight, or nine when vulnerable.
    AtLeast(m.m_PTx2, s >= HEARTS ? 22 : (c.weVul ? 18 : 16));
    AtLeast(m.m_TP, c.FourthSeat() ? 19 : (c.weVul ? 16 : 13));
  }
  return m;
}

CMeaning SlamLevelOpening(const OpeningView& c, int s, int level) {
  CMeaning m;
  Shown(m, s);
  if (s != NOTRUMP) LengthAtLeast(m, s, 5);
  AtLeast(m.m_PTx2, c.FourthSeat() ? 22 : 2 * level + 12);
  return m;
}

void SetPreemptByRiskiness(CEngineCallInfo& rec, const OpeningView& c, int s) {
  const sBiddingConventions& cv = c.Conv();
  CMeaning main;
  if (cv.mWeakTwoDeniesFourCardMajorIsOn()) OtherMajorsAtMost(main, s, 3);
  Shown(main, s);
  AtMost(main.m_HCP, 11);
  AtMost(main.m_TP, 12);
  // An eight-card minor opens at the three level too when its playing tricks do not reach
  // the four level's, or when we are vulnerable.
  Length(main, s, 7, s <= DIAMONDS ? 8 : 7);
  const bool sixCard = cv.mPreemptLengthIsAlwaysSixCards() || (cv.mPreemptLengthIsSixCardsInMinor() && s <= DIAMONDS);
  // Copied before main gets its own point floor, so the six-card hands share only the caps and the
  // side-major limit. One needs 7 points in the suit with two honours, the other 5 points with
  // three.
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
  // The riskiness must lie between -2 and 2, as it indexes the table directly: -2 reads 6 points,
  // 5 of them in the suit, and two honours.
  const int* row = kLadder[c.RiskinessByVulnerability() + 2];
  AtLeast(main.m_HCP, row[0]);
  SuitHcpAtLeast(main, s, row[1]);
  HonoursAtLeast(main, s, row[2]);
  if (sixCard)
    SetAlternatives(rec, sixA, sixB, main);
  else
    rec.mSetMeaning(main);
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
    // One alternative for each possible short suit, with four or five cards in the other three:
    // 4-4-4-1 or 5-4-4-0.
    for (int t = CLUBS; t <= SPADES; ++t) {
      if (t == shortSuit)
        Length(m, t, 0, 1);
      else
        Length(m, t, 4, 5);
    }
    if (shortSuit == CLUBS)
      rec.mSetMeaning(m);
    else
      rec.mOr(m);
  }
}

void SetNamyatsFourLevel(CEngineCallInfo& rec, int s) {
  CMeaning m;
  if (s == CLUBS || s == DIAMONDS) {
    rec.m_EngineCode = 184;
    rec.m_Description = 227;
    rec.m_Alert = true;
    // The minor stands for a major: 4C shows hearts and 4D spades, each with eight playing tricks.
    const int major = s == CLUBS ? HEARTS : SPADES;
    AtLeast(m.m_PTx2, 16);
    LengthAtLeast(m, major, 7);
    SuitHcpAtLeast(m, major, 7);
    Shown(m, major);
    AtLeast(m.m_HCP, 11);
    if (s == DIAMONDS) AtLeast(m.m_TP, 15);
  } else {
    // A direct four of a major is the weaker hand, six and a half to eight tricks, since stronger
    // ones go through the minor.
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
