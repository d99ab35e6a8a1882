// RespNT as a whole: its chart context's setup, the applicability test that both chart objects
// share, and the registration of the pair.

#include "flowcharts/responses/RespNT.h"

#include "profile/PairProfile.h"

namespace {

constexpr TCall k1C = ChartBid(1, CLUBS);
constexpr TCall k1D = ChartBid(1, DIAMONDS);
constexpr TCall k1NT = ChartBid(1, NOTRUMP);
constexpr TCall k2C = ChartBid(2, CLUBS);
constexpr TCall k2D = ChartBid(2, DIAMONDS);
constexpr TCall k2H = ChartBid(2, HEARTS);
constexpr TCall k2S = ChartBid(2, SPADES);
constexpr TCall k2NT = ChartBid(2, NOTRUMP);
constexpr TCall k3NT = ChartBid(3, NOTRUMP);

}  // namespace

void RespNTContext::mInitChartContext() {
  m_partnerBalancing = m_callCount >= 5 && m_code5 == 1 && m_call4 == PASS && m_call3 == PASS;
}

void RespNTContext::Marker(int code) const {
  if (m_ourProfile->mSpecialCodeIs(code)) AddIfAbsent(m_specialCodes, code);
}

bool RespNTContext::Special420() const { return m_ourProfile->mSpecialCodeIs(420) && m_ourProfile->m_specialFlag; }

bool RespNTApplies(RespNTContext& c) {
  const sBiddingConventions& ours = c.Conv();
  const sBiddingConventions& theirs = c.TheirConv();
  const bool precision = ours.mBiddingSystemIsPrecision();
  const bool ourWeakTwos = ours.mTwoLevelOpeningsIsWeakTwos();
  // Precision 1C, 1D, then partner's notrump rebid.
  if (precision && c.m_callCount >= 6 && c.m_call6 == k1C && c.m_code6 == 1 && c.m_call4 == k1D &&
      (c.m_call2 == k1NT || c.m_call2 == k2NT))
    return true;
  // Lebensohl's own auctions.
  if (c.m_callCount >= 2 && c.m_code2 == 56) return false;
  // Partner's 2NT over an opponent's weak two, direct or in the balancing seat.
  if (((c.m_callCount >= 5 && c.m_code5 == 1) || (c.m_callCount >= 3 && c.m_code3 == 1)) &&
      theirs.mTwoLevelOpeningsIsWeakTwos() && c.m_openingCall >= k2D && c.m_call2 == k2NT)
    return true;
  // The same over their Flannery 2D.
  if (((c.m_callCount >= 5 && c.m_code5 == 41 && c.m_call4 == PASS && c.m_call3 == PASS) ||
       (c.m_callCount >= 3 && c.m_code3 == 41)) &&
      c.m_openingCall == k2D && theirs.mArtificialTwoLevelOpeningsIsFlanneryConvention() && c.m_call2 == k2NT)
    return true;
  // 2C, 2D, 2NT with our weak twos.
  if (c.m_callCount >= 6 && c.m_code6 == 1 && ourWeakTwos && c.m_openingCall == k2C && c.m_call2 == k2NT &&
      !precision && c.m_call4 == k2D)
    return true;
  // Kokish: 2C, 2D, 2H, 2S, 2NT.
  if (ours.mKokishIsOn() && c.m_callCount >= 10 && c.m_call10 == k2C && ourWeakTwos && c.m_openingCall == k2C &&
      c.m_call2 == k2NT && !precision && c.m_call4 == k2S && c.m_call6 == k2H && c.m_call8 == k2D)
    return true;
  // 2C, 2D, 3NT.
  if (c.m_callCount >= 6 && c.m_call6 == k2C && ourWeakTwos && c.m_openingCall == k2C && c.m_call2 == k3NT &&
      !precision && c.m_call4 == k2D)
    return true;
  if (c.m_callCount < 2) return false;
  // Partner opened in notrump.
  if (c.m_code2 == 1 && BID_STRAIN(c.m_openingCall) == NOTRUMP) return true;
  if (c.m_call2 != k1NT) return false;
  if (c.m_callCount < 3) return false;
  // LHO opened and partner overcalled 1NT.
  if (c.m_code3 == 1) return true;
  // Partner's balancing 1NT.
  return c.m_callCount >= 5 && c.m_code5 == 1 && c.m_call4 == PASS && c.m_call3 == PASS;
}

const std::vector<ChartNodeShape>& RespNTChartShapes() { return RespNTGraph().mShapes(); }

void RegisterRespNTChart() {
  // The interpretation of my call over a low overcall of partner's 1NT is Lebensohl's.
  static constexpr const char* kHandsOver[] = {"Leben"};
  static const ChartDefinition<RespNTContext, RespNTCompute> chart{"RespNT", RespNTApplies, RespNTInterpret,
                                                                   RespNTGraph(), kHandsOver};
  RegisterChart(chart);
}
