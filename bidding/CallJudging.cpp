// Call judging by simulation: sampling loop, scoring of the candidates on each sample, pairwise
// comparison, the sequential elimination test, the winner and the doubling rule.

#include "bidding/CallJudging.h"

#include <algorithm>
#include <stdexcept>

#include "bidding/BiddingSituation.h"
#include "bidding/CallJudgingHook.h"
#include "core/EngineClock.h"
#include "core/VectorOfDigits.h"
#include "profile/PairProfile.h"
#include "table/Scoring.h"
#include "table/TsHelperArrays.h"

namespace {

// Candidates after the seventh are silently left out of the judging.
constexpr int kMaxCandidates = 7;
// The cap also keeps the integer sums small: 200 deals at the scale's maximum of 24 IMPs sum to
// 4800, whose square, 23,040,000, fits an int.
constexpr int kMaxSamples = 200;

// The working storage of one judging. It lives on the judging's own stack frame, so a judging
// started inside this one's play-outs keeps storage of its own.
struct sCallJudging {
  int n = 0;
  bool eliminated[kMaxCandidates] = {};
  int level[kMaxCandidates] = {};
  int strain[kMaxCandidates] = {};
  int tricks[kMaxCandidates] = {};
  bool doubledNow[kMaxCandidates] = {};
  bool redoubledNow[kMaxCandidates] = {};
  int score[kMaxCandidates] = {};
  int total[kMaxCandidates] = {};
  // Filled only for a < b, as the result of a minus that of b, so readers must index with the
  // smaller candidate first.
  int diffSum[kMaxCandidates][kMaxCandidates] = {};
  int diffSqSum[kMaxCandidates][kMaxCandidates] = {};
  int eliminatedCount = 0;
};

// Leaves the code at most once, and only when the profile carries it and the caller passed a list.
void ReportFailure(const sPairProfile& ours, std::vector<int>* codes) {
  if (ours.mSpecialCodeIs(765) && codes) AddIfAbsent(*codes, 765);
}

}  // namespace

// Plays every candidate contract out on sampled deals and returns the one that compares best. The
// second value is the declarer of the winning contract, or 4 when the answer is the default call
// or a pass, double or redouble chosen between twins. The parallel lists must have equal length,
// otherwise it throws.
std::pair<TCall, int> CBiddingSituation::mJudgeCall(std::vector<int>* codes, const std::vector<int>& calls,
                                                    const std::vector<int>& declarers, const std::vector<int>& doubled,
                                                    const std::vector<int>& redoubled, const TCall& defaultCall,
                                                    const bool& sacrifice) {
  const std::pair<TCall, int> provisional{defaultCall, 4};
  const sPairProfile& ours = *mGetOurPairProfile();
  m_judgeClockStart = EngineClockMs();
  // The budget is in clock milliseconds and grows with the bidding level: level 2 allows 6000.
  // Level 0 or below judges nothing and returns the default call.
  m_judgeBudget = 3000 * ours.m_levels.m_biddingLevel;
  if (declarers.size() != calls.size() || doubled.size() != calls.size() || redoubled.size() != calls.size())
    throw std::out_of_range("CBiddingSituation::mJudgeCall()");
  sCallJudging j;
  j.n = static_cast<int>(std::min<std::size_t>(calls.size(), kMaxCandidates));
  const int n = j.n;
  if (ours.m_levels.m_biddingLevel <= 0) return provisional;

  const int me = mGetMe();
  const int mine = PartnershipOf(me);
  sTsHelperArrays* exchange = mGetCallerArgument();

  // The progress record: what each candidate means as a call here.
  sCallThinking record;
  record.m_Seat = me;
  record.m_Deals = 0;
  record.m_Count = n;
  for (int i = 0; i < n; ++i) {
    // Two entries with the same contract are twins that differ in doubling, so they are shown as
    // the call that leads to each. With an opposing 4S listed undoubled and doubled, the record
    // shows pass and double. An entry without a twin shows as pass when it leaves in the
    // opponents' contract or the last bid, otherwise as its own bid.
    int display = NO_CALL;
    for (int k = 0; k < n; ++k) {
      if (k == i || calls[k] != calls[i]) continue;
      if (doubled[k] != doubled[i])
        display = doubled[i] == 1 ? DOUBLE : PASS;
      else
        display = redoubled[i] == 1 ? REDOUBLE : PASS;
    }
    if (display == NO_CALL) {
      if (PartnershipOf(declarers[i]) != mine)
        display = PASS;
      else if (calls[i] == mGetLastBid())
        display = PASS;
      else
        display = calls[i];
    }
    record.m_Calls[i] = display;
    record.m_Alive[i] = true;
    record.m_Scored[i] = 0;
    record.m_Average[i] = 0.0;
  }
  // Published before the first deal so the candidates can be seen while sampling is prepared.
  // There may be no exchange to publish to.
  if (exchange) exchange->mPublish(record);

  for (int i = 0; i < n; ++i) {
    j.level[i] = BID_LEVEL(calls[i]);
    if (calls[i] != PASS) j.strain[i] = BID_STRAIN(calls[i]);
  }

  // Has to come before the first mDrawDeal. Without any honour pattern that fits both the auction
  // and this hand there is nothing to sample, and the default call stands.
  mPrepareSampling(codes, true);
  if (m_honourPatternCount == 0) {
    ReportFailure(ours, codes);
    return provisional;
  }
  m_judgeStop = false;
  m_judgeSecondMode = false;
  int samples = 0;

  // Selects how two candidates are compared on a deal: by win, tie or loss, or by the IMP value of
  // the score difference.
  const bool matchpoints =
      (mGetTableOption() && *mGetTableOption() == 3) || ours.m_biddingConventions.mForceMatchpointModeIsOn();
  const bool nsVul = (*mGetVulnerability())[0];
  const bool ewVul = (*mGetVulnerability())[1];

  while (!m_judgeStop) {
    // A failed draw gives up the whole judging, even when earlier deals were already scored.
    if (!mDrawDeal(codes, true)) {
      ReportFailure(ours, codes);
      return provisional;
    }
    // A stop raised during the draw ends the loop before the deal is counted, so each counted
    // sample has been scored for all live candidates.
    if (m_judgeStop) break;
    ++samples;

    for (int i = 0; i < n; ++i) {
      if (j.eliminated[i]) continue;
      const int level = j.level[i];
      // A passed-out deal scores zero and needs no play-out.
      if (level == 0) {
        j.score[i] = 0;
        continue;
      }
      // Scored so low that it loses to any ordinary result.
      if (level == 8) {
        j.score[i] = -10000;
        continue;
      }
      // Set afresh on each deal, because the rules after the play-out may have raised the doubling
      // on the previous one.
      j.doubledNow[i] = doubled[i] == 1;
      j.redoubledNow[i] = doubled[i] == 1 && redoubled[i] == 1;
      const int declarer = declarers[i];
      const bool ourContract = PartnershipOf(declarer) == mine;
      const int tricks = mPlayOutContract(codes, calls[i], declarer, j.doubledNow[i], j.redoubledNow[i]);
      j.tricks[i] = tricks;
      // Applied after the play-out, so the added double changes the score but not the play. In 4S,
      // 8 tricks are scored doubled and 9 are not; in a sacrifice check 9 tricks are scored
      // redoubled.
      if (doubled[i] == 0 && ourContract) {
        // The opponents double a contract of ours that goes two down (any undertrick in a
        // sacrifice check, which then counts it redoubled).
        if (tricks <= level + 4) j.doubledNow[i] = true;
        if (sacrifice && tricks < level + 6) j.doubledNow[i] = j.redoubledNow[i] = true;
      }
      // An opposing contract that makes after our double is charged as redoubled, which raises the
      // price of a wrong double.
      if (doubled[i] == 1 && !ourContract && tricks >= level + 6) j.redoubledNow[i] = true;
      const int state = j.doubledNow[i] ? (j.redoubledNow[i] ? 2 : 1) : 0;
      const int ns = ComputeContractScore(declarer, level, j.strain[i], tricks, state, nsVul, ewVul);
      // The contract score is from the North-South side, so it is negated to make higher better
      // for the judging side.
      j.score[i] = mine == EAST_WEST ? -ns : ns;
    }

    for (int a = 0; a < n; ++a) {
      if (j.eliminated[a]) continue;
      for (int b = a + 1; b < n; ++b) {
        if (j.eliminated[b]) continue;
        int d;
        // At matchpoints only the sign counts. At IMPs the size does too: 620 against 170 differs
        // by 450, which is 10 IMPs.
        if (matchpoints)
          d = j.score[a] > j.score[b] ? 1 : j.score[a] < j.score[b] ? -1 : 0;
        else
          d = ScoreToImps(j.score[a] - j.score[b]);
        j.diffSum[a][b] += d;
        j.diffSqSum[a][b] += d * d;
      }
    }

    record.m_Deals = samples;
    for (int i = 0; i < n; ++i) {
      if (j.eliminated[i]) continue;
      // A live candidate has been scored on every deal so far, so the sample count is the right
      // divisor. An eliminated one keeps its last average in the record.
      j.total[i] += j.score[i];
      record.m_Scored[i] += 1;
      record.m_Average[i] = static_cast<double>(j.total[i]) / samples;
    }
    if (exchange) exchange->mPublish(record);

    if (samples >= kMaxSamples) {
      m_judgeStop = true;
    } else if (samples % 20 == 0) {
      for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
          // Checked inside the loops since this same pass may have just eliminated one of them.
          // Every elimination needs a live winner, so at least one candidate always remains.
          if (j.eliminated[a] || j.eliminated[b]) continue;
          const int s = j.diffSum[a][b];
          const int ss = s * s;
          // A paired test on the mean difference: 8.2944 is 2.88 squared, so the loser goes when
          // the mean is more than 2.88 standard errors from zero. For 20 deals with sum 40 and
          // squares 200, mean2 is 80 and the variance 120 / 19 = 6.3; 52.4 is below 80, so b is
          // eliminated. When all differences are zero the test fails and both stay.
          const double mean2 = static_cast<double>(ss) / samples;
          const double variance = (j.diffSqSum[a][b] - mean2) / (samples - 1);
          if (!(8.2944 * variance < mean2)) continue;
          const int loser = s > 0 ? b : a;
          j.eliminated[loser] = true;
          record.m_Alive[loser] = false;
          if (++j.eliminatedCount >= n - 1) m_judgeStop = true;
        }
    }
    // Checked after a deal is scored, so even a spent budget leaves one sample to decide on.
    if (EngineClockMs() - m_judgeClockStart > m_judgeBudget || (exchange && exchange->mIsStopRequested()))
      m_judgeStop = true;
  }
  if (samples == 0) return provisional;

  int best = -1;
  for (int i = 0; i < n; ++i) {
    if (j.eliminated[i]) continue;
    // The index i is above best here, so the filled half of the table is read. A sum of zero also
    // switches, so ties go to the later candidate and the order of the list matters.
    if (best < 0 || j.diffSum[best][i] <= 0) best = i;
  }
  // Reached only with an empty candidate list.
  if (best < 0) return provisional;

  // Candidates that differ only in their doubling answer with the doubling call.
  for (int i = 0; i < n; ++i) {
    // If the winning contract has a twin, its bid is not the call to make; the answer is the
    // double, redouble or pass that produces the winning version. Exact duplicates match neither
    // test below and are passed over.
    if (calls[i] != calls[best] || doubled[i] != doubled[best] || redoubled[i] != redoubled[best]) continue;
    for (int k = 0; k < n; ++k) {
      if (k == i || calls[k] != calls[i]) continue;
      if (doubled[k] == doubled[i] && redoubled[k] != redoubled[i]) return {redoubled[i] == 1 ? REDOUBLE : PASS, 4};
      if (doubled[k] != doubled[i]) return {doubled[i] == 1 ? DOUBLE : PASS, 4};
    }
  }
  return {calls[best], declarers[best]};
}

// For callers that need only the call; the declarer is dropped.
TCall CBiddingSituation::mJudgeCallList(std::vector<int>* codes, const std::vector<int>& calls,
                                        const std::vector<int>& declarers, const std::vector<int>& doubled,
                                        const std::vector<int>& redoubled, const TCall& defaultCall,
                                        const bool& sacrifice) {
  return mJudgeCall(codes, calls, declarers, doubled, redoubled, defaultCall, sacrifice).first;
}

std::pair<TCall, int> CBiddingSituation::mJudgeCallListScored(std::vector<int>* codes, const std::vector<int>& calls,
                                                              const std::vector<int>& declarers,
                                                              const std::vector<int>& doubled,
                                                              const std::vector<int>& redoubled,
                                                              const TCall& defaultCall, const bool& sacrifice) {
  return mJudgeCall(codes, calls, declarers, doubled, redoubled, defaultCall, sacrifice);
}

namespace {

// Builds the four parallel lists together, so their lengths always agree as mJudgeCall demands.
struct sCandidateLists {
  std::vector<int> calls, declarers, doubled, redoubled;
  void add(int c, int d, int x, int r) {
    calls.push_back(c);
    declarers.push_back(d);
    doubled.push_back(x);
    redoubled.push_back(r);
  }
};

}  // namespace

// Like its longer siblings, it judges without the sacrifice check. On an equal comparison the
// second call wins over the first.
TCall CBiddingSituation::mJudgeTwoCalls(std::vector<int>* codes, const TCall& c1, const int& d1, const int& x1,
                                        const int& r1, const TCall& c2, const int& d2, const int& x2, const int& r2,
                                        const TCall& defaultCall) {
  sCandidateLists l;
  l.add(c1, d1, x1, r1);
  l.add(c2, d2, x2, r2);
  return mJudgeCall(codes, l.calls, l.declarers, l.doubled, l.redoubled, defaultCall, false).first;
}

TCall CBiddingSituation::mJudgeThreeCalls(std::vector<int>* codes, const TCall& c1, const int& d1, const int& x1,
                                          const int& r1, const TCall& c2, const int& d2, const int& x2, const int& r2,
                                          const TCall& c3, const int& d3, const int& x3, const int& r3,
                                          const TCall& defaultCall) {
  sCandidateLists l;
  l.add(c1, d1, x1, r1);
  l.add(c2, d2, x2, r2);
  l.add(c3, d3, x3, r3);
  return mJudgeCall(codes, l.calls, l.declarers, l.doubled, l.redoubled, defaultCall, false).first;
}

TCall CBiddingSituation::mJudgeFourCalls(std::vector<int>* codes, const TCall& c1, const int& d1, const int& x1,
                                         const int& r1, const TCall& c2, const int& d2, const int& x2, const int& r2,
                                         const TCall& c3, const int& d3, const int& x3, const int& r3, const TCall& c4,
                                         const int& d4, const int& x4, const int& r4, const TCall& defaultCall) {
  sCandidateLists l;
  l.add(c1, d1, x1, r1);
  l.add(c2, d2, x2, r2);
  l.add(c3, d3, x3, r3);
  l.add(c4, d4, x4, r4);
  return mJudgeCall(codes, l.calls, l.declarers, l.doubled, l.redoubled, defaultCall, false).first;
}

TCall CBiddingSituation::mJudgeFiveCalls(std::vector<int>* codes, const TCall& c1, const int& d1, const int& x1,
                                         const int& r1, const TCall& c2, const int& d2, const int& x2, const int& r2,
                                         const TCall& c3, const int& d3, const int& x3, const int& r3, const TCall& c4,
                                         const int& d4, const int& x4, const int& r4, const TCall& c5, const int& d5,
                                         const int& x5, const int& r5, const TCall& defaultCall) {
  sCandidateLists l;
  l.add(c1, d1, x1, r1);
  l.add(c2, d2, x2, r2);
  l.add(c3, d3, x3, r3);
  l.add(c4, d4, x4, r4);
  l.add(c5, d5, x5, r5);
  return mJudgeCall(codes, l.calls, l.declarers, l.doubled, l.redoubled, defaultCall, false).first;
}

// Six candidates still fit under the limit of seven, so none is cut off.
TCall CBiddingSituation::mJudgeSixCalls(std::vector<int>* codes, const TCall& c1, const int& d1, const int& x1,
                                        const int& r1, const TCall& c2, const int& d2, const int& x2, const int& r2,
                                        const TCall& c3, const int& d3, const int& x3, const int& r3, const TCall& c4,
                                        const int& d4, const int& x4, const int& r4, const TCall& c5, const int& d5,
                                        const int& x5, const int& r5, const TCall& c6, const int& d6, const int& x6,
                                        const int& r6, const TCall& defaultCall) {
  sCandidateLists l;
  l.add(c1, d1, x1, r1);
  l.add(c2, d2, x2, r2);
  l.add(c3, d3, x3, r3);
  l.add(c4, d4, x4, r4);
  l.add(c5, d5, x5, r5);
  l.add(c6, d6, x6, r6);
  return mJudgeCall(codes, l.calls, l.declarers, l.doubled, l.redoubled, defaultCall, false).first;
}

// Lets code that knows only the hook reach mJudgeTwoCalls. The lambda captures nothing and works
// on the situation it is handed.
void InstallCallJudging() {
  SetJudgeTwoCallsHook(
      [](CBiddingSituation& s, std::vector<int>* codes, TCall c1, int d1, int x1, int r1, TCall c2, int d2, int x2,
         int r2, TCall defaultCall) { return s.mJudgeTwoCalls(codes, c1, d1, x1, r1, c2, d2, x2, r2, defaultCall); });
}
