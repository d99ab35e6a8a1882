#pragma once
// The contexts of the slam chart ("Bidding When a Slam is Likely"): the suit nobody controls,
// whether the opponents have stayed silent and whether our side has cue-bid, then for the tree
// my own controls, the agreed trump suit of our fits, and the loser, control and trick counts
// that its nodes share.

#include <initializer_list>
#include <vector>

#include "bidding/ChartContext.h"
#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"
#include "core/FixedLenVec.h"
#include "core/Types.h"
#include "profile/BiddingConventions.h"
#include "profile/PairProfile.h"

namespace slam {

constexpr int NO_SUIT = 5;
constexpr TCall k4C = ChartBid(4, CLUBS), k5C = ChartBid(5, CLUBS), k4NT = ChartBid(4, NOTRUMP),
                k5NT = ChartBid(5, NOTRUMP), k6C = ChartBid(6, CLUBS), k6NT = ChartBid(6, NOTRUMP),
                k7NT = ChartBid(7, NOTRUMP);

inline bool IsBid(TCall c) { return c >= 16 && c < NO_CALL; }
inline bool IsMajor(int s) { return s == HEARTS || s == SPADES; }
// The strain of a bid; NO_SUIT for Pass, Double, Redouble and no call.
inline int StrainOf(TCall c) { return IsBid(c) ? BID_STRAIN(c) : NO_SUIT; }
// The suit of a strain, notrump counted as clubs.
inline int SuitOfStrain(int t) { return t == NOTRUMP ? CLUBS : t; }

}  // namespace slam

struct SlamContext : ChartContext {
  using ChartContext::ChartContext;
  void mInitChartContext();

  const sBiddingConventions& Ours() const { return *m_ourConventions; }
  // The agreed suit: partner's keycard suit, NO_SUIT when none.
  int K() const { return m_partnerKeycardSuit; }
  // Level x of the agreed suit (only for a suit).
  TCall XK(int level) const { return ChartBid(level, K()); }
  TCall Cheap(int strain) const { return m_cheapestBids[strain]; }
  const CMeaning& MyShown() const { return mShownHand(m_me); }
  const CMeaning& PartnerShown() const { return mShownHand(m_partner); }
  int PartnerFrc(int s) const { return PartnerShown().m_FRC[s]; }
  int PartnerSrc(int s) const { return PartnerShown().m_SRC[s]; }
  int MyFrc(int s) const { return MyShown().m_FRC[s]; }
  int MySrc(int s) const { return MyShown().m_SRC[s]; }
  int PartnerMin(int s) const { return m_partnerLengths[s].min; }
  int PartnerMax(int s) const { return m_partnerLengths[s].max; }
  // Our pair profile's test setting: its special code is `code` and its special flag is set.
  bool TestSetting(int code) const { return m_ourProfile->mSpecialCodeIs(code) && m_ourProfile->m_specialFlag; }
  // One of my own earlier calls, or one of our side's (partner's and mine), carries the code.
  bool MineCarried(int code) const;
  bool OursCarried(int code) const;
  // One of my own earlier calls is `call` with one of the codes.
  bool MineWas(TCall call, std::initializer_list<int> codes) const;

  int m_uncontrolledSuit = slam::NO_SUIT;
  bool m_opponentsSilent = true;
  bool m_cueBidMade = false;
};

struct SlamCompute : TComputeContext<SlamContext> {
  using TComputeContext<SlamContext>::TComputeContext;
  void mInitComputeContext();

  int Len(int s) const { return m_lengths[s]; }
  bool Has(int s, int card) const { return (m_holdings[s] & card) != 0; }
  // The partnership's least length in a suit: partner's shown minimum plus my cards.
  int C(int s) const { return m_combinedLengths[s].min; }
  int TpMin() const { return m_combinedTp.min; }
  int Aces() const;
  int Kings() const;
  // My aces, and the king of the agreed suit.
  int Keycards() const;
  bool JudgingOn() const { return m_ourProfile->m_levels.m_biddingLevel > 0; }

  // Quick losers in one suit (0, 1 or 2): a suit where neither of us is known to hold the ace
  // and, for 2, the king; and their sum over the four suits.
  int QuickLosersIn(int s) const;
  int mCountQuickLosers() const;
  // The same count from what the auction has shown of both hands.
  int mCountShownQuickLosers() const;
  // Sure losers in one suit (partner has denied the controls I lack) and their sum.
  int SureLosersIn(int s) const;
  int SureLosers() const;
  // A suit nobody has bid that can lose the first two tricks whatever partner answers to 4NT:
  // two or more cards of mine without the ace or king, no control and no length shown in it by
  // partner, no length shown by me or by an opponent. Never opposite a partner who has shown
  // more points than I hold, nor from 33 combined, when the opponents' few points seldom hold
  // both top honours of one suit.
  bool mTwoFastLosersOpen() const;
  // Suits in which partner has shown the ace that I do not hold.
  int PartnerAces() const;
  // Some suit in which partner denied second-round control and I have none.
  bool SecondRoundHoleShown() const;
  // Counts the partnership's tricks into m_trickCount; with `trumpQueen` a missing trump queen
  // (fewer than ten trumps) marks the count with -50.
  void CountTricks(bool trumpQueen);
  bool mHasUnshownControl(int s) const;
  bool mHasTrumpControlToShow() const;

  // The final contract by the call judge (SlamContractChoice.cpp): the level in the given suit,
  // or first the suit and then its level. NO_CALL when the judge decides nothing.
  TCall mChooseSlamInSuit(int suit);
  TCall mChooseSlamContract();

  int m_trickCount = 0;
  CFixedLenVecSuit4<bool> m_firstRoundControls;
  CFixedLenVecSuit4<bool> m_secondRoundControls;
  int m_fitSuit = slam::NO_SUIT;
};

namespace slam {

bool Applies(SlamContext& c);
// Partner's last call is an ask whose answer belongs to the chart of conventional answers: its
// own asks, and Blackwood, Gerber and the king ask once a cue bid has brought the auction here.
bool AnswersAnAsk(const SlamContext& c);
CEngineCallInfo Interpret(SlamContext& c, const TCall& call);

}  // namespace slam
