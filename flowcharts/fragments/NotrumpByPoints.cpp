#include "flowcharts/fragments/NotrumpByPoints.h"

#include "bidding/BiddingSituation.h"

namespace {

constexpr TCall k1NT = 20;
constexpr TCall k2NT = 36;
constexpr TCall k3NT = 52;
constexpr TCall k4NT = 68;
constexpr TCall k6NT = 100;
constexpr TCall k7NT = 116;

// The partnership's high-card points, counting what partner's calls really promise.
int CountedPoints(const ChartContext& c, const ComputeBlock& h) {
  int pts = h.m_combinedHcp.min;
  // Values shown by distribution rather than by high cards.
  if (c.m_partnerTp.min >= 21 && c.m_partnerHcp.min <= 18) pts -= 3;
  // A range at most one point wide is known to the point.
  if (c.m_partnerHcp.min >= c.m_partnerHcp.max - 1 && pts >= 32) pts += 1;
  // An opener holds at least twelve, whatever his calls have shown so far.
  if (c.m_partnerHcp.min < 12 && c.m_opener == c.m_partner) pts += 12 - c.m_partnerHcp.min;
  return pts;
}

TCall ByPoints(int pts) {
  if (pts >= 37) return k7NT;
  if (pts >= 33) return k6NT;
  if (pts >= 25) return k3NT;
  if (pts >= 23) return k2NT;
  return k1NT;
}

// Suits of five or more cards of partner's in which I hold none.
int MisfitSuits(const ChartContext& c, const ComputeBlock& h) {
  int n = 0;
  for (int s = CLUBS; s <= SPADES; ++s)
    if (c.m_partnerLengths[s].min >= 5 && h.m_lengths[s] == 0) ++n;
  return n;
}

TCall LegalOrPass(const ChartContext& c, TCall call) { return call >= c.m_lowestLegalBid ? call : PASS; }

}  // namespace

TCall ChooseNotrumpContractByPoints(const ChartContext& c, const ComputeBlock& h, bool quantitativeFourNT) {
  const int pts = CountedPoints(c, h);
  CBiddingSituation& s = h.mBiddingSituation();
  if (pts >= 28) {
    const int d = s.mFindDeclarer(NOTRUMP, c.m_me % 2);
    const TCall judged =
        s.mJudgeThreeCalls(c.m_specialCodes, k3NT, d, 0, 0, k6NT, d, 0, 0, k7NT, d, 0, 0, NO_CALL);
    if (judged != NO_CALL) return LegalOrPass(c, judged);
  }
  TCall choice = ByPoints(pts);
  if (choice == k6NT && pts - MisfitSuits(c, h) < 33) choice = k3NT;
  if (quantitativeFourNT && choice == k3NT && pts >= 31 && h.m_combinedHcp.max >= 33) choice = k4NT;
  if (h.m_hcp + c.m_partnerTp.min >= 24 && choice < k3NT) {
    const int d = s.mFindDeclarer(NOTRUMP, c.m_me % 2);
    const TCall judged = s.mJudgeTwoCalls(c.m_specialCodes, k3NT, d, 0, 0, choice, d, 0, 0, NO_CALL);
    if (judged != NO_CALL) return LegalOrPass(c, judged);
  }
  return LegalOrPass(c, choice);
}
