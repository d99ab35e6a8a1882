/*
 * Writes engine codes into the constructive charts' call table, one group of calls per step, from
 * the suits shown, the cheapest bids left and the conventions on our card. Each step assigns
 * without looking at what an entry holds, so where two steps claim the same call the later one
 * wins and the caller's order matters. The raise, rebid and cue bid steps start at a suit's
 * cheapest level and let mFillFrom carry the code up to seven.
 */
#include "flowcharts/constructive/CallClasses.h"

#include "profile/BiddingConventions.h"

namespace constructive {

void ClassifyPartnerSuits(const ConstructiveContext& c, CCallCodeTable& t, bool preference, int& first, int& second) {
  c.mPartnerSuits(first, second);
  const int partnerLastSuit = c.m_callCount >= 2 ? c.mShownSuitAt(c.m_callCount - 2) : kNoSuit;
  for (int i : c.mPartnerCallIndexes()) {
    const int s = c.mShownSuitAt(i);
    if (s == kNoSuit) continue;
    int level = LevelOf(c.mCheapest(s));
    // A suit at level 0 has no bid left; mFillFrom would lift the 0 to 1 and fill the whole
    // column.
    if (level == 0) continue;
    // With the first suit cheapest at two, its two-level bid gets 4 and raises start at three.
    // From seven, the fill would start at 8 and write nothing.
    if (preference && s == first && partnerLastSuit != kNoSuit && partnerLastSuit != s) {
      t[B(level, s)] = 4;
      ++level;
    }
    t.mFillFrom(level, s, 3);
  }
}

void ClassifyMyRebids(const ConstructiveContext& c, CCallCodeTable& t) {
  for (int i : c.mMyCallIndexes()) {
    const int s = c.mShownSuitAt(i);
    if (s == kNoSuit || c.mPartnerMin(s) > 2 || LevelOf(c.mCheapest(s)) == 0) continue;
    const int level = LevelOf(c.mCheapest(s));
    t[B(level, s)] = 5;
    t.mFillFrom(level + 1, s, 6);
  }
}

void ClassifyCueBids(const ConstructiveContext& c, CCallCodeTable& t) {
  for (int i : c.mOpponentCallIndexes()) {
    const int s = c.mShownSuitAt(i);
    if (s != kNoSuit && LevelOf(c.mCheapest(s)) > 0) t.mFillFrom(LevelOf(c.mCheapest(s)), s, 9);
  }
}

bool ClassifyNotrump(const ConstructiveContext& c, CCallCodeTable& t) {
  const bool anyLegal = IsBid(c.m_lowestLegalBid) && c.m_lowestLegalBid <= B(7, NOTRUMP);
  if (anyLegal) t.mFillFrom(LevelOf(c.m_lowestLegalBid), NOTRUMP, 8);
  const bool myBlackwood = c.m_callCount >= 4 && c.m_call4 == B(4, NOTRUMP) && c.m_code4 == 14;
  // Runs after the fill, so 14 replaces the 8 just written for this bid.
  if (anyLegal && c.m_lowestLegalBid <= B(4, NOTRUMP))
    t[B(4, NOTRUMP)] = 14;
  else if (myBlackwood)
    t[B(5, NOTRUMP)] = 14;
  return myBlackwood;
}

void ClassifyVoluntaryFive(const ConstructiveContext& c, CCallCodeTable& t) {
  if (!c.mOurCard().mVoluntaryConventionIsOn()) return;
  const bool anyLegal = IsBid(c.m_lowestLegalBid) && c.m_lowestLegalBid <= B(7, NOTRUMP);
  // After 4S the lowest legal bid is 4NT, so only the last-bid test still marks 5S.
  for (int major : {HEARTS, SPADES})
    if ((anyLegal && c.m_lowestLegalBid <= B(4, major)) || c.m_lastBid == B(4, major)) t[B(5, major)] = 65;
}

void ClassifyControlAsks(const ConstructiveContext& c, CCallCodeTable& t, bool opponentsSilent) {
  if (!c.mOurCard().mCABConventionIsOn() || !opponentsSilent) return;
  const bool openingGame = c.m_code2 == 1 && (c.m_call2 == B(4, HEARTS) || c.m_call2 == B(4, SPADES));
  if (!(c.m_call2 <= B(4, HEARTS) || openingGame)) return;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (!c.m_unbidSuits[s] || c.m_myShownLengths[s].min > 2) continue;
    // Over a 4H opening 5C is already the cheapest club bid, which the jump test alone would
    // refuse.
    if (B(5, s) > c.mCheapest(s) || openingGame) t[B(5, s)] = 97;
  }
}

void ClassifyControlCueBids(const ConstructiveContext& c, CCallCodeTable& t, const bool (&skip)[4]) {
  const int k = c.m_partnerKeycardSuit;
  if (!c.mOurCard().mCuebidsConventionIsOn() || !IsSuit(k) || c.m_combinedShownLengths[k].min < 8) return;
  for (int s = CLUBS; s <= SPADES; ++s) {
    if (s == k || !(c.m_unbidSuits[s] || c.m_opponentSuits[s]) || skip[s]) continue;
    const TCall cue = c.mCheapest(s);
    // With spades as k, a cheapest diamond bid of 4D lies between 3S and 5S and gets 52.
    if (!IsBid(cue) || cue < B(3, k) || cue >= B(5, k)) continue;
    if (IsMinor(k) && cue < B(3, NOTRUMP)) continue;
    t[cue] = 52;
  }
}

}  // namespace constructive
