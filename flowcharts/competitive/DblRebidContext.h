#pragma once
// The contexts of the chart for the take-out doubler's next call (DblRebid): the common
// competitive context with the opponents' suit that was doubled and whether they had shown one
// suit before the double, and a compute context that keeps the call the judging chose.

#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"
#include "flowcharts/competitive/CompetitiveContext.h"

namespace dblrebid {
// Engine codes read back from the auction.
inline constexpr int kTakeOutDouble = 24;
inline constexpr int kCueBid = 9;
inline constexpr int kInvitationalJump = 161;
inline constexpr int kPenaltyPass = 163;
inline constexpr int kDoubleJump = 164;
// The special code of a doubler whose opponents hold the last bid at the four level.
inline constexpr int kSoloSpecialCode = 63;
}  // namespace dblrebid

struct DblRebidContext : OpeningStrainContext {
  using OpeningStrainContext::OpeningStrainContext;

  void mInitChartContext();

  // Short names for the calls since the double: the left-hand opponent's, partner's and the
  // right-hand opponent's, and the bid that was doubled (or, after two passes, the pass).
  TCall Lho() const { return m_call3; }
  TCall Pd() const { return m_call2; }
  TCall Rho() const { return m_call1; }
  TCall Doubled() const { return m_call5; }
  // Partner's call is a jump of exactly one level over the doubled bid.
  bool PartnerSingleJump() const;
  // The opponents hold the last bid at 4H or higher (partner is its likely declarer otherwise).
  bool TheirHighBid() const { return m_lastBid >= ChartBid(4, HEARTS) && m_likelyDeclarer != m_partner; }

  // The opponents' suit over which the double was made: 0..3 a suit, 4 a doubled notrump with no
  // suit of theirs known, 5 none found.
  int m_theirSuit = 5;
  // False when the opponents' calls before the double showed two or more different suits.
  bool m_theyShowedOneSuit = true;
};

struct DblRebidCompute : CompetitiveCompute<DblRebidContext> {
  using CompetitiveCompute<DblRebidContext>::CompetitiveCompute;
  void mInitComputeContext() { m_judgedCall = NO_CALL; }

  bool Opp(int s) const { return m_opponentSuits[s]; }
  // The partnership's length in the suit at its least (partner's shown minimum plus mine).
  int Comb(int s) const { return m_combinedLengths[s].min; }

  // The call the judging of Quor1 chose (NO_CALL: none), read by Quor2.
  int m_judgedCall = NO_CALL;
};

bool DblRebidApplies(DblRebidContext& c);
CEngineCallInfo DblRebidInterpret(DblRebidContext& c, const TCall& call);
const ChartGraph<DblRebidCompute>& DblRebidGraph();
