/*
 * Puts the same choice to the judging twice, with partner capped below the middle of his range and
 * then raised to it, and combines the two answers.
 */
#include "flowcharts/conventions/NotrumpSlamJudgement.h"

#include "bidding/PartnerViewSituation.h"

TCall JudgeNotrumpByHalves(const CBiddingSituation& situation, std::vector<int>* codes, TCall low, TCall high) {
  // Partner's range split at its middle; an open upper end counts two points above the minimum.
  const sRange ph = situation.mGetPartnerHcpRange();
  // A range of 15-17 gives 16, so the halves are 15 and 16-17; an open 20-37 splits at 22.
  const int middle = ph.max == 37 ? ph.min + 2 : (ph.min + ph.max + 1) / 2;
  const int p = situation.mGetPartner();
  CMeaning lower, upper;
  lower.m_HCP.max = middle - 1;
  upper.m_HCP.min = middle;
  CPartnerViewSituation lo(situation, lower);
  const TCall rl = lo.mSituation().mJudgeTwoCalls(codes, low, p, 0, 0, high, p, 0, 0, NO_CALL);
  CPartnerViewSituation hi(situation, upper);
  const TCall ru = hi.mSituation().mJudgeTwoCalls(codes, low, p, 0, 0, high, p, 0, 0, NO_CALL);
  if (rl == NO_CALL || ru == NO_CALL || rl > ru) return NO_CALL;
  if (rl == ru) return rl;
  return low == BID(3, NOTRUMP) ? BID(4, NOTRUMP) : BID(5, NOTRUMP);
}
