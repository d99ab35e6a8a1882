#pragma once
// Small builders for the hand descriptions of opening calls. "At least" and "at most" set one
// bound and keep the other, as the opening tables are written.

#include <optional>

#include "bidding/EngineCallInfo.h"
#include "bidding/Meaning.h"
#include "flowcharts/openings/OpeningContext.h"

namespace openings {

inline void AtLeast(sRange& r, int v) { r.min = v; }
inline void AtMost(sRange& r, int v) { r.max = v; }
inline void Between(sRange& r, int lo, int hi) {
  r.min = lo;
  r.max = hi;
}

inline void Length(CMeaning& m, int suit, int lo, int hi) { Between(m.m_Length[suit], lo, hi); }
inline void LengthAtLeast(CMeaning& m, int suit, int lo) { AtLeast(m.m_Length[suit], lo); }
inline void LengthAtMost(CMeaning& m, int suit, int hi) { AtMost(m.m_Length[suit], hi); }
inline void SuitHcpAtLeast(CMeaning& m, int suit, int lo) { AtLeast(m.m_SuitHCP[suit], lo); }
inline void HonoursAtLeast(CMeaning& m, int suit, int lo) { AtLeast(m.m_Honours[suit], lo); }
inline void Shown(CMeaning& m, int strain) { m.m_Shown[strain] = true; }

// Every suit other than s gets at most / at least n cards.
inline void OtherSuitsAtMost(CMeaning& m, int s, int n) {
  for (int t = 0; t < 4; ++t)
    if (t != s) LengthAtMost(m, t, n);
}
inline void OtherSuitsAtLeast(CMeaning& m, int s, int n) {
  for (int t = 0; t < 4; ++t)
    if (t != s) LengthAtLeast(m, t, n);
}
// Each major other than s gets at most n cards.
inline void OtherMajorsAtMost(CMeaning& m, int s, int n) {
  for (int t = 2; t < 4; ++t)
    if (t != s) LengthAtMost(m, t, n);
}
// Denies the ace and the king of every suit other than s.
inline void NoAceKingOutside(CMeaning& m, int s) {
  for (int t = 0; t < 4; ++t)
    if (t != s) {
      m.m_Ace[t] = -1;
      m.m_King[t] = -1;
    }
}

// Puts the descriptions into the record in order: the first becomes the only alternative, each
// further one is added.
template <typename... M>
void SetAlternatives(CEngineCallInfo& rec, const CMeaning& first, const M&... more) {
  rec.mSetMeaning(first);
  (rec.mOr(more), ...);
}

// The riskiness rungs of a weak two-bid in suit s (r from 2, nothing more, down to -2): the
// demands on points, honours and side suits grow as the partnership gets more conservative.
void ApplyWeakTwoLadder(CMeaning& m, const OpeningView& c, int s, int r);

// The honours and points in the suit that a six-card weak two of the second style needs at
// riskiness r (-2 .. 2).
void ApplySixCardWeakTwoRung(CMeaning& m, int s, int r);

// The second style's six-card weak two at riskiness r: its rung, five points from riskiness 0
// down and six at -2, where a seven-card description (returned) joins it.
std::optional<CMeaning> ApplyStyleBWeakTwoRungs(CMeaning& main, int s, int r);

// The weak-two base of a suit s (3 to 10 points, no second four-card suit, something in the
// suit) with the ladder's rungs for the preempting riskiness.
void AddWeakTwoBase(CMeaning& m, const OpeningView& c, int s);

// A sound six-card two-bid in fourth seat.
CMeaning FourthSeatWeakTwoDescription(int s);

// 2H and 2S (and 2D where natural) with weak twos: the fourth-seat two-bid, or the six-card
// base with its ladder.
void SetWeakTwoWithWeakTwos(const OpeningView& c, int s, CEngineCallInfo& rec);

// 2C with weak twos: game forcing, nine tricks, a balanced hand above 2NT or a strong hand.
void SetStrongTwoClubWithWeakTwos(CEngineCallInfo& rec, const sBiddingConventions& cv);

// Benjamin's 2D: game forcing with nine tricks.
void SetBenjaminTwoDiamonds(CEngineCallInfo& rec);

// The 1NT opening's range and shape (minors up to minorMax cards); the caller adds what its
// system adds.
CMeaning OneNotrumpDescription(const sBiddingConventions& cv, int minorMax);

// A gambling 3NT: a long solid minor and no ace or king outside, as the first and second
// alternatives.
void AddGamblingMinors(CEngineCallInfo& rec, int hcpMin, int hcpMax, int suitHcpMin);

// A one-level suit opening on the base m: five-card majors, clubs of five or a three- or
// four-card club, diamonds of four or a three-card diamond.
void SetFiveCardMajorOneLevel(CEngineCallInfo& rec, CMeaning m, int s);

// 4NT: a slam-going hand asking for aces.
void SetFourNotrumpOpening(CEngineCallInfo& rec);

// A natural four-level preempt, a five-level opening and a six- or seven-level opening by the
// seat and the vulnerability.
CMeaning FourLevelPreempt(const OpeningView& c, int s);
// The fewest playing tricks x2 of an Acol or Forum D preempt at this level (first to third seat),
// as its level is counted.
int PreemptPlayingTricksFloor(const OpeningView& c, int level);
CMeaning FiveLevelOpening(const OpeningView& c, int s);
CMeaning SlamLevelOpening(const OpeningView& c, int s, int level);

// A three-level preempt read in the second style: six-card descriptions first where the
// agreements allow six-card preempts, then the seven-card description by the riskiness.
void SetPreemptByRiskiness(CEngineCallInfo& rec, const OpeningView& c, int s);

// The artificial openings that every system reads alike.
void SetFlannery2D(CEngineCallInfo& rec);
void SetMiniRoman2D(CEngineCallInfo& rec);
// 4C and 4D (transfers to a good major) and 4H and 4S (weaker) when Namyats is played.
void SetNamyatsFourLevel(CEngineCallInfo& rec, int s);

}  // namespace openings
