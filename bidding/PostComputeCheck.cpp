// The rules that hold across all charts, applied to every computed call before it reaches the
// table: the strong-hand override, impossible bids, penalty doubles, strains the opponents
// doubled for penalty, the rubber part-score cap and the final legality test.

#include <algorithm>
#include <initializer_list>
#include <mutex>

#include "bidding/BiddingSituation.h"
#include "bidding/CallJudgingHook.h"
#include "bidding/ComputeChart.h"
#include "bidding/EngineCallInfo.h"
#include "bidding/InterpChart.h"
#include "bidding/SpecialChartApplicability.h"
#include "profile/PairProfile.h"

namespace {

constexpr TCall k4NT = 68;
constexpr TCall k6NT = 100;
constexpr TCall k7NT = 116;

bool IsBid(TCall c) { return c >= 16 && c <= 132 && (c & 15) <= 4; }
bool OneOf(int v, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), v) != list.end(); }

bool HoldsAllAces(const CBiddingSituation& s) {
  for (int suit = 0; suit < 4; ++suit)
    if (!(s.mGetMyHolding(suit) & ACE)) return false;
  return true;
}

bool IsBlackwoodHand(const CBiddingSituation& s) {
  if (s.mGetLongestLength() < 5) return false;
  int singletons = 0;  // other than a singleton ace
  int anySingleton = 0;
  int voids = 0;
  int aces = 0;
  int kings = 0;
  for (int suit = 0; suit < 4; ++suit) {
    const int n = s.mGetMyLength(suit);
    const int h = s.mGetMyHolding(suit);
    if (n == 0) ++voids;
    if (n == 1) {
      ++anySingleton;
      if (h != ACE) ++singletons;
    }
    if (h & ACE) ++aces;
    if (h & KING) ++kings;
  }
  return singletons == 1 || (voids == 0 && aces == 3) || (voids == 0 && anySingleton == 0 && kings == 3);
}

// The strong-hand override: a hand of thirteen playing tricks bids the grand slam, a long
// suit missing only one of the ace and king and a hand that with partner's values reaches
// twelve tricks bid the small slam, and a Blackwood hand asks for aces. Returns true when the
// override settled c and the caller is to fall back to Double or Pass should c be too low.
bool StrongHandOverride(CBiddingSituation& s, std::vector<int>* codes, TCall& c) {
  const int longest = s.mGetLongestSuit();
  if (s.mGetPtX2() == 26) {
    c = HoldsAllAces(s) ? k7NT : BID(7, longest);
    return true;
  }
  const int longestHolding = s.mGetMyHolding(longest);
  const bool oneOfAceKing = ((longestHolding & ACE) != 0) != ((longestHolding & KING) != 0);
  if (s.mGetLongestLength() >= 7 && s.mGetSuitPtX2(longest) / 2 == s.mGetLongestLength() - 1 && oneOfAceKing) {
    c = BID(6, longest);
    return true;
  }
  const bool soloException =
      SoloChartApplies(s) && s.mGetOurConventions()->mDelayedTwoSuiterIsStandardDelayedTwoSuiters();
  if (IsBlackwoodHand(s) && !soloException) {
    if (s.mGetLowestLegalBid() <= k4NT) c = k4NT;
    return false;
  }
  (void)codes;
  int t = s.mGetPtX2();
  const int partnerTpMin = s.mGetShownHand(s.mGetPartner()).m_TP.min;
  if (partnerTpMin >= 13) {
    t += 2;
  } else if (partnerTpMin >= 6) {
    int fit = -1;
    for (int suit = SPADES; suit >= CLUBS; --suit) {
      if (s.mGetShownHand(s.mGetPartner()).m_Length[suit].min >= 4) {
        fit = suit;
        break;
      }
    }
    if (fit >= 0 && s.mGetSuitPtX2(fit) < 2 * s.mGetMyLength(fit)) {
      const bool aceWithMore = (s.mGetMyHolding(fit) & ACE) && s.mGetMyLength(fit) >= 2;
      if (partnerTpMin >= 10 || aceWithMore) t += 2;
    }
  }
  if (t >= 24) {
    c = BID(6, longest);
    return true;
  }
  return false;
}

CMeaning AtLeastPoints(int tpMin, int hcpMin) {
  CMeaning m;
  m.m_TP.min = tpMin;
  m.m_HCP.min = hcpMin;
  return m;
}

bool HasCalledOtherThanPass(const CBiddingSituation& s, int seat) {
  for (int i = (seat - s.mGetDealer() + 4) % 4; i < s.mGetCallCount(); i += 4)
    if (s.mGetCall(i) != PASS) return true;
  return false;
}

int DefensiveHalfTricks(const CBiddingSituation& s, int trumps) {
  int dht = 0;
  for (int suit = 0; suit < 4; ++suit) {
    const int h = s.mGetMyHolding(suit);
    if (h & ACE) {
      dht += 2;
      if (h & KING) dht += 2;
    } else if ((h & KING) && (h & QUEEN)) {
      dht += 2;
    } else if (h & KING) {
      dht += 1;
    }
  }
  const int h = s.mGetMyHolding(trumps);
  const int honours = s.mGetHonourCount(trumps);
  const int length = s.mGetMyLength(trumps);
  if (h & ACE) {
    if (honours > 2) {
      if (h & QUEEN) dht += 1;
      if (h & JACK) dht += 1;
    }
  } else if (h & KING) {
    if (length > 2) {
      if (h & QUEEN) dht += 1;
      if (h & JACK) dht += 1;
    }
  } else if ((h & QUEEN) && honours > 2 && length > 2) {
    dht += 1;
  }
  return dht;
}

// Judges Pass against Double on a second situation in which the opponents are described by the
// refined alternatives, not by what their calls showed at the table.
TCall JudgePassOrDouble(CBiddingSituation& s, std::vector<int>* codes, const JudgeTwoCallsHook& judge,
                        const TPlayerAlternatives& alternatives, int declarer) {
  TShownHands shown(*s.mGetShownHands());
  shown[s.mGetLho()] = alternatives[s.mGetLho()].mGetEnvelope();
  shown[s.mGetRho()] = alternatives[s.mGetRho()].mGetEnvelope();
  CBiddingSituation second(s.mGetMe(), s.mGetDealer(), s.mGetVulnerability(), s.mGetPartScores(), s.mGetCallsFacade(),
                           s.mGetCallCount(), s.mGetLowestLegalBid(), s.mGetLastBid(), s.mGetLastBidder(),
                           s.mGetDoubleAllowed(), s.mGetRedoubleAllowed(), s.mGetDoublingState(), s.mGetTableOption(),
                           s.mGetPairProfiles(), s.mGetMyHandRecord(), &alternatives, &shown,
                           s.mGetEngineCallInfoFacade(), s.mGetMeaningsFacade(), s.mGetCallerArgument());
  second.mSetRelativeSeats();
  second.mAnalyseAuction();
  second.mEvaluateHand();
  const TCall last = s.mGetLastBid();
  return judge(second, codes, last, declarer, -1, 0, last, declarer, 1, 0, NO_CALL);
}

// Whether the opponents' last bid is worth a penalty double. The opponents are described by
// their refined alternatives (an opponent whose first call has engine code 1 and showed fewer
// than 13 points is given two more); a conventional bid, a contract they hold the tricks for and
// one our side is too weak to double are left alone, and the rest is judged as Pass against
// Double. Run only when judging is available at a bidding level of 1 or more.
TCall JudgePenaltyDouble(CBiddingSituation& s, std::vector<int>* codes, const JudgeTwoCallsHook& judge, TCall c) {
  const int n = s.mGetCallCount();
  const int me = s.mGetMe();
  const int dealer = s.mGetDealer();
  TPlayerAlternatives alternatives(*s.mGetPlayerAlternatives());

  int p = -1;
  if ((dealer & 1) != (me & 1) && n > 2 && s.mGetEngineCallInfo(2).m_EngineCode == 1)
    p = (dealer + 2) % 4;
  else if ((dealer & 1) == (me & 1) && n > 3 && s.mGetEngineCallInfo(3).m_EngineCode == 1)
    p = (dealer + 3) % 4;
  if (p >= 0 && s.mGetShownHand(p).m_TP.min < 13)
    alternatives[p].mRefine(AtLeastPoints(s.mGetShownHand(p).m_TP.min + 2, s.mGetShownHand(p).m_HCP.min + 2));

  const int lho = s.mGetLho();
  const int rho = s.mGetRho();
  CMeaning envL = alternatives[lho].mGetEnvelope();
  CMeaning envR = alternatives[rho].mGetEnvelope();
  const int oppStrength = envL.m_TP.min + envR.m_TP.min;
  const int oppTricks = envL.m_PTx2.min + envR.m_PTx2.min;
  const int ourPoints = s.mGetHcp() + s.mGetPartnerTpRange().min;
  const TCall last = s.mGetLastBid();
  const int level = BID_LEVEL(last);
  const int strain = BID_STRAIN(last);
  const int codeIndex = s.mGetCall1() != PASS ? n - 1 : n - 3;
  const int oppCode = codeIndex >= 0 ? s.mGetEngineCallInfo(codeIndex).m_EngineCode : 0;
  const bool oppForcing = codeIndex >= 0 && s.mGetEngineCallInfo(codeIndex).m_Forcing;

  if (strain == NOTRUMP) {
    const bool strongEnough = (level == 1 && ourPoints >= 18) || (level == 2 && ourPoints >= 15) ||
                              (level == 3 && ourPoints >= 13) || level == 5;
    if (OneOf(oppCode, {14, 17, 18, 22, 53, 56, 74, 118, 126, 128, 129, 133, 134}) || oppTricks >= 2 * level + 8 ||
        !strongEnough || level >= 6)
      return c;
    const int declarer = s.mFindDeclarer(NOTRUMP, rho & 1);
    // LHO's long minor runs against a notrump contract that I cannot stop.
    const CMeaning& lhoShown = envL;
    const bool onlyClubs = lhoShown.m_Shown[CLUBS] && !lhoShown.m_Shown[DIAMONDS] && !lhoShown.m_Shown[HEARTS] &&
                           !lhoShown.m_Shown[SPADES];
    const bool onlyDiamonds = lhoShown.m_Shown[DIAMONDS] && !lhoShown.m_Shown[CLUBS] && !lhoShown.m_Shown[HEARTS] &&
                              !lhoShown.m_Shown[SPADES];
    const bool minor = level >= 3 && ((onlyClubs && s.mGetStopperCode(CLUBS) < 2) ||
                                      (onlyDiamonds && s.mGetStopperCode(DIAMONDS) < 2));
    const TCall answer = JudgePassOrDouble(s, codes, judge, alternatives, declarer);
    return (answer == NO_CALL || minor) ? PASS : answer;
  }

  const int oppLength = envL.m_Length[strain].min + envR.m_Length[strain].min;
  if (OneOf(oppCode, {9,  10, 11, 13, 15, 17, 19, 32, 38,  41,  44,  50,  52,  62, 65,
                      74, 75, 82, 83, 89, 91, 97, 98, 100, 103, 104, 105, 121, 124}) ||
      oppLength < 6)
    return c;
  const int dht = DefensiveHalfTricks(s, strain);
  const bool range = (last >= 34 && last <= 65 && ourPoints >= 10 && !oppForcing) || (last >= 66 && last <= 83);
  if (!range || oppTricks >= 2 * level + 8) return c;
  const CMeaning envP = alternatives[s.mGetPartner()].mGetEnvelope();
  const bool a = ourPoints >= 10 && s.mGetMyLength(strain) >= 4 && s.mGetHcp() >= 6 &&
                 (s.mGetHonourCount(strain) >= 2 || s.mGetSuitHcp(strain) >= 3);
  const bool b = ourPoints >= 13 && dht + 2 * (envP.m_HCP.min / 6) > 2 * (7 - level);
  const bool cc = ourPoints >= 23;
  const bool d = s.mGetMyLength(strain) >= 5;
  if (!(a || b || cc || d)) return c;
  const int needed = level == 3 ? 21 : level == 4 ? 24 : level == 5 ? 26 : 0;
  if (oppStrength < needed) {
    if (envL.m_TP.min < 5 && HasCalledOtherThanPass(s, lho)) {
      const int tp = needed - envR.m_TP.min;
      alternatives[lho].mRefine(AtLeastPoints(tp, tp - 2));
    } else if (envR.m_TP.min < 5 && HasCalledOtherThanPass(s, rho)) {
      const int tp = needed - envL.m_TP.min;
      alternatives[rho].mRefine(AtLeastPoints(tp, tp - 2));
    }
  }
  const int declarer = s.mFindDeclarer(strain, rho & 1);
  const TCall answer = JudgePassOrDouble(s, codes, judge, alternatives, declarer);
  return answer == NO_CALL ? PASS : answer;
}

// When the computed call is Pass and a double is allowed: doubles 6NT with honours of good
// quality and 7NT with an ace, lets judging decide at a bidding level of 1 or more, and keeps a
// double only when the charts read it as for penalty (or do not read it at all).
TCall PenaltyDouble(CBiddingSituation& s, std::vector<int>* codes, TCall c) {
  const bool responsiveShape = s.mGetCall3() >= 16 && s.mGetCall3() <= 19 && s.mGetCall1() >= 17 &&
                               s.mGetCall1() <= 65 && IsBid(s.mGetCall1()) &&
                               BID_STRAIN(s.mGetCall1()) == BID_STRAIN(s.mGetCall3()) &&
                               s.mGetOurConventions()->mResponsiveDoublesIsOn();
  if (c != PASS || !s.mGetDoubleAllowed() || s.mGetCode2() == 69 || s.mGetCode2() == 14 || responsiveShape) return c;

  bool anyAce = false;
  for (int suit = 0; suit < 4; ++suit) anyAce = anyAce || (s.mGetMyHolding(suit) & ACE);
  if (s.mGetLastBid() == k6NT && s.mGetQuality() >= 4)
    c = DOUBLE;
  else if (s.mGetLastBid() == k7NT && anyAce)
    c = DOUBLE;

  const JudgeTwoCallsHook judge = GetJudgeTwoCallsHook();
  if (s.mGetOurPairProfile()->m_levels.m_biddingLevel >= 1 && judge) c = JudgePenaltyDouble(s, codes, judge, c);

  if (c == DOUBLE) {
    CEngineCallInfo meaning;
    CInterpChart::mChooseAndInterpret(s, DOUBLE, codes, meaning);
    if (meaning.m_EngineCode != kEngineCodePenaltyDouble && meaning.m_EngineCode != 0) c = PASS;
  }
  return c;
}

// A bid in a strain in which the opponents have doubled our side for penalty, or in which a
// double of ours was left in, becomes Pass.
TCall DoubledStrains(const CBiddingSituation& s, TCall c) {
  if (!IsBid(c) || c < 32) return c;
  const int n = s.mGetCallCount();
  const int strain = BID_STRAIN(c);
  auto penaltyDouble = [&](int i) {
    return s.mGetCall(i) == DOUBLE && s.mGetEngineCallInfo(i).m_EngineCode == kEngineCodePenaltyDouble;
  };
  for (int i = n - 4; i >= 0; i -= 2) {
    const TCall mine = s.mGetCall(i);
    if (!IsBid(mine) || BID_STRAIN(mine) != strain) continue;
    if (penaltyDouble(i + 1) || (penaltyDouble(i + 3) && s.mGetCall(i + 2) == PASS) ||
        (s.mGetCall(i + 1) == DOUBLE && s.mGetCall(i + 2) == PASS && s.mGetCall(i + 3) == PASS))
      return PASS;
  }
  if (n >= 2) {
    const TCall partners = s.mGetCall(n - 2);
    if (IsBid(partners) && BID_STRAIN(partners) == strain && penaltyDouble(n - 1)) return PASS;
  }
  return c;
}

// With rubber scoring, a bid above the level that makes game from the side's part score is
// brought down to that level; a call below the lowest legal bid, or above 7NT, becomes Pass
// unless it is an allowed double or redouble.
TCall CapAndLegality(const CBiddingSituation& s, TCall c) {
  if (*s.mGetTableOption() == 1 && c >= 36 && c <= 81 && c != k4NT && IsBid(c)) {
    const int partScore = s.mGetPartScore(s.mGetMe() & 1);
    const int strain = BID_STRAIN(c);
    int game = strain <= DIAMONDS ? (110 - partScore) / 20
               : strain <= SPADES ? (120 - partScore) / 30
                                  : (110 - partScore) / 30;
    game = std::max(game, 1);
    if (BID_LEVEL(c) <= game) return c;
    const TCall last = s.mGetLastBid();
    if (IsBid(last) && BID_STRAIN(last) == strain && BID_LEVEL(last) >= game) return last >= 20 ? PASS : BID(2, strain);
    const TCall cheapest = s.mGetCheapestBid(strain);
    if (BID_LEVEL(cheapest) > game) return cheapest;
    return BID(game, strain);
  }
  if (c < s.mGetLowestLegalBid()) {
    if (c == DOUBLE && s.mGetDoubleAllowed()) return c;
    if (c == REDOUBLE && s.mGetRedoubleAllowed()) return c;
    return PASS;
  }
  if (c > k7NT) return PASS;
  return c;
}

}  // namespace

void SetJudgeTwoCallsHook(JudgeTwoCallsHook hook) { SetJudgingHook(std::move(hook)); }

JudgeTwoCallsHook GetJudgeTwoCallsHook() { return CurrentEngineBundle()->m_Judging; }

TCall CComputeChart::mCheckComputedCall(CBiddingSituation& s, TCall call, std::vector<int>* codes) {
  TCall c = call;
  if (s.mGetPtX2() >= 22 && !SlamChartApplies(s)) {
    if (StrongHandOverride(s, codes, c) && c < s.mGetLowestLegalBid()) c = s.mGetDoubleAllowed() ? DOUBLE : PASS;
  }
  if (c >= 16 && (c < s.mGetLowestLegalBid() || c > k7NT)) c = PASS;
  // A code that is no call at all (a chart's slip) must not reach the table either.
  if (c < PASS || (c > REDOUBLE && !IsBid(c))) c = PASS;
  c = PenaltyDouble(s, codes, c);
  c = DoubledStrains(s, c);
  return CapAndLegality(s, c);
}
