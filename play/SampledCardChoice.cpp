// The sampled-deal card choice: candidates and groups, the working deal, the race over the
// weighted samples and the final choice.

#include "play/SampledCardChoice.h"

#include <algorithm>
#include <limits>

#include "core/EngineClock.h"
#include "core/Ut.h"
#include "play/DefenceHistory.h"
#include "play/DefenderCards.h"
#include "play/DoubleDummyAnalyser.h"
#include "profile/PairProfile.h"
#include "table/EveryCardTricks.h"
#include "table/Scoring.h"

namespace {

thread_local int t_nestedSimulation = 0;

// The thinking time of a play level: level × 3000 ms, 10 ms at level 0, in 64 bits and capped
// so that no level stored in a profile can overflow it.
int BudgetMs(int level) {
  if (level <= 0) return 10;
  const long long ms = static_cast<long long>(level) * 3000;
  return static_cast<int>(std::min<long long>(ms, std::numeric_limits<int>::max() / 8));
}

}  // namespace

bool NestedSimulationIsOn() { return t_nestedSimulation > 0; }
CNestedSimulationScope::CNestedSimulationScope() { ++t_nestedSimulation; }
CNestedSimulationScope::~CNestedSimulationScope() { --t_nestedSimulation; }

CSampledCardChoice::CSampledCardChoice(CPlaySituation& situation, sSamplingMemory& memory)
    : m_s(situation), m_memory(memory), m_fitMemo(memory.m_fitMemo) {}

int CSampledCardChoice::mLevel() const {
  const int trick = std::clamp(m_s.m_trick, 0, 11);
  return m_s.mGetPairProfile(PartnershipOf(m_s.mGetMe())).m_levels.m_aPlayLevelPerTrick[trick];
}

bool CSampledCardChoice::mSpecialCode(int code) const {
  return m_s.mGetPairProfile(PartnershipOf(m_s.mGetMe())).mSpecialCodeIs(code);
}

bool CSampledCardChoice::mOnDeclaringSide() const {
  return PartnershipOf(m_s.mGetMe()) == PartnershipOf(m_s.m_declarer);
}

bool CSampledCardChoice::mStopRequested() const {
  const sTsHelperArrays* exchange = m_s.mGetCallerArgument();
  if (exchange && exchange->mIsStopRequested()) return true;
  return NestedSimulationIsOn() && EngineClockMs() > NestedSimulationDeadline();
}

void CSampledCardChoice::mSetUpCandidates(const sCard& proposed, std::vector<int>*) {
  const sHand& mine = *m_s.m_myHand;
  const bool following = m_s.m_cardsInTrick > 0;
  const int led = following ? m_s.mCardAt(m_s.m_trick, 0).m_suit : 0;
  m_nCandidates = 0;
  m_nGroups = 0;
  int groupFirst = 0;
  for (int s = 0; s < 4; ++s) {
    if (following && s != led && mine.m_holdings[led]) continue;
    int h = mine.m_holdings[s];
    if (h == 0) continue;
    // A defender compares only the cards his partnership's agreements allow, and above play
    // level 0 the rules' own card too: it is the card under check, and left out it would be
    // replaced unseen (the only card the agreements allow won without a race). A suit in which
    // none is allowed gives no candidate, and with none at all the proposed card stays.
    if (!mOnDeclaringSide()) {
      const int own = proposed.m_suit == s && mLevel() > 0 ? proposed.m_mask & h : 0;
      h &= mAgreedCards(m_s.m_trick, m_s.m_cardsInTrick, m_s.mGetMe(), s, mine, *m_s.m_otherHand,
                        m_memory.m_history.m_threeOddSuits) | own;
    }
    while (h && m_nCandidates < 13) {
      const int c = CUt::mLowestCard(h);
      h &= ~c;
      const int n = m_nCandidates;
      bool joins = false;
      if (n > 0 && m_aCandidates[n - 1].m_suit == s) {
        const int between = (c - 1) & ~((m_aCandidates[n - 1].m_mask << 1) - 1);
        joins = (between & ~m_s.m_played[s]) == 0;
      }
      if (joins) {
        m_aGroupEnd[groupFirst] += 1;
        m_aGroupEnd[n] = n;
      } else {
        groupFirst = n;
        ++m_nGroups;
        m_aGroupEnd[n] = n;
        m_aRepresentative[n] = n;
      }
      m_aCandidates[n] = sCard{s, c};
      for (int j = 0; j < n; ++j) {
        m_memory.m_pDiffSum[j][n] = 0.0;
        m_memory.m_pDiffSquareSum[j][n] = 0.0;
        m_memory.m_pNeverWorse[j][n] = true;
        m_memory.m_pNeverWorse[n][j] = true;
      }
      m_aScoreSum[n] = 0.0f;
      m_aEliminated[n] = false;
      ++m_nCandidates;
    }
  }
  m_nEliminated = 0;
  m_bCutShort = false;
}

void CSampledCardChoice::mSetUpWorkingDeal() {
  const int me = m_s.mGetMe();
  const int n = m_s.m_cardsInTrick;
  const int trick = m_s.m_trick;
  m_nRandomState.mSeed(0);
  for (int i = 0; i < 3; ++i) m_aTrickCards[i] = i < n ? m_s.mCardAt(trick, i) : sCard{};
  m_nSeenSeat = me == m_s.m_dummy ? m_s.m_declarer : m_s.m_dummy;
  const int R = 13 - trick;
  if (mOnDeclaringSide()) {
    m_nHiddenSeat0 = (me + 1) % 4;
    m_nHiddenCount0 = n == 3 ? R - 1 : R;
    m_nHiddenSeat1 = (me + 3) % 4;
    m_nHiddenCount1 = n >= 1 ? R - 1 : R;
  } else {
    m_nHiddenSeat0 = (me + 2) % 4;
    m_nHiddenCount0 = n >= 2 ? R - 1 : R;
    m_nHiddenSeat1 = m_s.m_declarer;
    const bool declarerPlayed = n == 3 || (n >= 1 && m_s.m_declarer == (me + 3) % 4);
    m_nHiddenCount1 = declarerPlayed ? R - 1 : R;
  }
  const sHand& mine = *m_s.m_myHand;
  const sHand& seen = *m_s.m_otherHand;
  for (int s = 0; s < 4; ++s) {
    m_unseen.m_holdings[s] = 0x1FFF & ~(m_allPlayed.m_holdings[s] | mine.m_holdings[s] | seen.m_holdings[s]);
    m_unseen.m_lengths[s] = 13 - (m_allPlayed.m_lengths[s] + mine.m_lengths[s] + seen.m_lengths[s]);
  }
  for (int seat = 0; seat < 4; ++seat) m_sampleDeal[seat] = sHand();
  m_sampleDeal[me] = mine;
  m_sampleDeal[m_nSeenSeat] = seen;
}

int CSampledCardChoice::mAgreedCards(int trick, int position, int seat, int suit, const sHand& hand,
                                     const sHand& dummyHand, bool threeOdd) const {
  return ChooseDefenderCardsInSuit(HistoryAgreementInput(m_s, m_memory.m_history, trick, position, seat, suit, hand,
                                                         dummyHand, m_aExactLength[seat][suit], threeOdd));
}

void CSampledCardChoice::mPrepareDefenceHistory() { PrepareDefenceHistory(m_s, m_memory.m_history); }

bool CSampledCardChoice::mSecondHandLowCard(sCard& out, std::vector<int>*) {
  const int me = m_s.mGetMe();
  const int trick = m_s.m_trick;
  if (m_s.m_cardsInTrick != 1 || mOnDeclaringSide()) return false;
  const int led = m_s.mCardAt(trick, 0).m_suit;
  out = sCard{led, 0};
  const int partner = (me + 2) % 4;
  const sHand& mine = *m_s.m_myHand;
  if (!mine.m_holdings[led] || m_s.m_showedOut[partner][led]) return false;
  const int allowed = mine.m_holdings[led] &
                      mAgreedCards(trick, 1, me, led, mine, *m_s.m_otherHand, m_memory.m_history.m_threeOddSuits);
  const int r = CUt::mLowestCard(allowed ? allowed : mine.m_holdings[led]);
  const int w = m_s.m_winRelative;
  const int M = m_s.m_myRelative.m_holdings[led];
  const int D = m_s.m_otherRelative.m_holdings[led];
  const int n = mine.m_lengths[led];
  const auto count = [](int m) { return CUt::mCardsHeld(m); };
  bool low = false;
  if (me == (m_s.m_declarer + 1) % 4) {
    // Declarer has led; dummy plays after the player.
    low = (w == 0x80 && (M & 0x1F00) == 0x400 && (D & 0x1F00) == 0x900) ||
          (w <= 0x200 && (M & 0x1F00) == 0x400 && count(D & 0x1800) == 1 && (D & 0x300)) ||
          ((w & 0x300) && (M & 0x1F00) == 0x400 && count(D & 0x1800) == 1 && (D & 0x80)) ||
          (w == 0x200 && (M & 0x1F00) == 0x400 && (D & 0x1800) == 0x800);
  } else {
    // Dummy has led.
    low = (w <= 0x200 && (M & 0x1F00) == 0x400 && count(D & 0x1800) == 1 && (D & 0x380)) ||
          (w <= 0x40 && (M & 0x1FC0) == 0xA80 && n >= 4 && (D & 0x1F00) == 0x500) ||
          (w <= 0x80 && (M & 0x1F00) == 0xA00 && n >= 3 && (D & 0x1F00) == 0x400);
  }
  if (!low) return false;
  // Cover an honour with an honour: with the card just above the led honour, when partner may
  // hold three cards and dummy lacks the card just below the led one, the cover may promote
  // partner's middle cards. The rules cover there; let the samples decide between the two.
  const int ledMask = m_s.mCardAt(trick, 0).m_mask;
  const int partnerMay = std::max(0, m_s.m_hiddenRelative.m_lengths[led] - m_s.m_shownLengths[m_s.m_declarer][led]);
  if (ledMask >= TEN && (M & (w << 1)) && !(D & (w >> 1)) && partnerMay >= 3) return false;
  out = sCard{led, r};
  return true;
}

void CSampledCardChoice::mPublishThinking() {
  // Inside a play-out the outer decision's thinking stays on view.
  if (NestedSimulationIsOn()) return;
  if (sTsHelperArrays* exchange = m_s.mGetCallerArgument()) exchange->mPublish(m_memory.m_thinking);
}

void CSampledCardChoice::mSampleAndChooseCard(sCard& card, CDoubleDummyAnalyser& analyser, std::vector<int>* codes) {
  m_codes = codes;
  const int me = m_s.mGetMe();
  const int trick = m_s.m_trick;
  // 1. The last trick, or a forced follow.
  if (trick >= 12) return;
  if (m_s.m_cardsInTrick > 0 && m_s.m_myHand->m_lengths[m_s.mCardAt(trick, 0).m_suit] == 1) return;
  const int level = mLevel();
  m_budgetMs = BudgetMs(level);
  if (NestedSimulationIsOn()) {
    const long long left = NestedSimulationDeadline() - EngineClockMs();
    m_budgetMs = static_cast<int>(std::clamp<long long>(left, 0, m_budgetMs));
  }

  // 3. Exact lengths from the envelopes of what the calls showed.
  if (const TPlayerAlternatives* alternatives = m_s.mGetPlayerAlternatives()) {
    CFixedLenVecPlayer4<CMeaning> envelopes;
    for (int seat = 0; seat < 4; ++seat) envelopes[seat] = (*alternatives)[seat].mGetEnvelope();
    for (int seat = 0; seat < 4; ++seat)
      for (int s = 0; s < 4; ++s) {
        const sRange& own = envelopes[seat].m_Length[s];
        const sRange& declarers = envelopes[m_s.m_declarer].m_Length[s];
        m_aExactLength[seat][s] = own.min == own.max || declarers.min == declarers.max;
      }
  }

  // 4. The history of the play so far; a defender playing second in a few holdings plays low at
  // once.
  mPrepareDefenceHistory();
  {
    sCard low;
    if (mSecondHandLowCard(low, codes)) {
      card = low;
      return;
    }
  }

  // 5. The cards of the completed tricks, and of all tricks.
  m_completedPlayed = sHand();
  for (int t = 0; t <= trick; ++t)
    for (int p = 0; p < 4; ++p) {
      if (t == trick && p >= m_s.m_cardsInTrick) break;
      const sCard& c = m_s.mCardAt(t, p);
      sHand& into = t < trick ? m_completedPlayed : m_allPlayed;
      into.m_holdings[c.m_suit] |= c.m_mask;
      ++into.m_lengths[c.m_suit];
    }
  for (int s = 0; s < 4; ++s) {
    m_allPlayed.m_holdings[s] |= m_completedPlayed.m_holdings[s];
    m_allPlayed.m_lengths[s] += m_completedPlayed.m_lengths[s];
  }

  // 6 and 7. Candidates; with one group the lowest card is as good as any.
  m_proposedCard = card;
  mSetUpCandidates(card, codes);
  if (m_nGroups == 0) return;
  if (m_nGroups == 1) {
    card = m_aCandidates[0];
    return;
  }

  // 8 and 9. The working deal and the samples.
  mSetUpWorkingDeal();
  mSampleDeals(codes);
  ++m_memory.m_decisions;
  m_memory.m_samplesMade += m_nSamples;
  if (m_nSamples == 0) return;
  analyser.mMakeSolver();

  // 10. The race starts.
  sCardThinking& thinking = m_memory.m_thinking;
  thinking.m_Seat = me;
  thinking.m_Deals = 0;
  thinking.m_Count = m_nCandidates;
  for (int k = 0; k < m_nCandidates; ++k) {
    thinking.m_Cards[k] = m_aCandidates[k];
    thinking.m_Alive[k] = true;
    thinking.m_Scored[k] = 0;
    thinking.m_Average[k] = 0.0;
    m_memory.m_displaySums[k] = 0.0;
  }
  mPublishThinking();
  mBuildScoreTable();
  m_nSamplesDone = 0;
  m_plannedSamples = std::min(10, m_nSamples);
  const int P = m_plannedSamples;
  const bool noClock = mSpecialCode(1000);
  if (noClock && codes && std::find(codes->begin(), codes->end(), 1000) == codes->end()) codes->push_back(1000);
  // The start is now: a wait for the next tick of a frozen clock would never end.
  const long long t0 = EngineClockMs();
  bool playOutPhase = level > 0 && !NestedSimulationIsOn();
  const long long T = m_budgetMs;
  // The time of the play-out that was cut short: it scored no sample, so the time pressure of
  // the eliminations weighs the race's own pace against the budget left after it.
  long long lostMs = 0;

  // 11. One pass per sample.
  while (true) {
    if (mStopRequested()) break;
    mPickNextSample();
    const sSampledDeal& record = m_memory.m_pSampleRecords[m_nCurrentSample];
    const float w = record.weight;
    const long long elapsed = EngineClockMs() - t0;
    m_nElapsedMs = static_cast<int>(std::min<long long>(elapsed, std::numeric_limits<int>::max()));
    const long long done = m_nSamplesDone;
    const long long allowance = done >= P ? T - elapsed : (T + T * done / P - elapsed) / (P - done);
    m_nSampleTimeMs = static_cast<int>(std::clamp<long long>(allowance, -1, std::numeric_limits<int>::max()));
    // Out of time: at level 0 by the rule of the level, at any level once the budget is spent
    // (a solve that is quick enough never looks at the clock).
    if (m_nSampleTimeMs < 0 && !noClock) break;
    bool scoredByPlayOut = false;
    if (playOutPhase) {
      const int saved = m_nSampleTimeMs;
      if (done < P) {
        const int X = level >= 6 ? 9000 : level >= 4 ? 6000 : level >= 2 ? 3000 : 2000;
        m_nSampleTimeMs = static_cast<int>(X / (P - done));
      }
      const long long playOutStart = EngineClockMs();
      {
        const CNestedSimulationScope nested;
        mPlayOutSample(done == 0);
      }
      if (m_bCutShort) {
        lostMs = EngineClockMs() - playOutStart;
        playOutPhase = false;
        m_bCutShort = false;
        m_nSampleTimeMs = saved;
        mMoveBestMembersFirst();
        if (mStopRequested()) break;
      } else {
        scoredByPlayOut = true;
      }
    }
    if (!scoredByPlayOut) mScoreSampledDeal(analyser);
    // Above play level 0 a solve cut short by its share of a sample's allowance, while much more
    // of the budget is left, does not end the race: the first solves of a decision, before the
    // solver's table holds anything, are the slowest, and the race gave up there with nothing
    // scored and nearly all its time unused. The sample is scored again with all the time left;
    // a budget spent or a stop request ends the race as before.
    while (m_bCutShort && !scoredByPlayOut && level > 0 && !NestedSimulationIsOn() && !mStopRequested()) {
      const long long left = T - (EngineClockMs() - t0);
      if (left <= m_nSampleTimeMs) break;
      m_bCutShort = false;
      m_nSampleTimeMs = static_cast<int>(std::min<long long>(left, std::numeric_limits<int>::max()));
      mScoreSampledDeal(analyser);
    }
    if (m_bCutShort) break;
    m_fUsedWeight += w;
    m_memory.m_pSampleRecords[m_nCurrentSample].used = true;
    ++m_nSamplesDone;
    ++m_memory.m_samplesScored;
    if (m_nSamplesDone == m_nSamples) break;
    if (noClock && m_nSamplesDone >= 30) return;
    if (scoredByPlayOut)
      for (int k = 0; k < m_nCandidates; ++k) m_memory.m_halfTrickFlags[k] = false;
    else
      mComputeHalfTrickFlags();
    thinking.m_Deals = m_nSamplesDone;
    for (int k = 0; k < m_nCandidates; ++k) {
      if (!thinking.m_Alive[k]) continue;
      m_memory.m_displaySums[k] += static_cast<double>(w) * m_aScoreByTricks[m_aTricks[k]];
      thinking.m_Scored[k] += 1;
      thinking.m_Average[k] = m_fUsedWeight > 0.0f ? m_memory.m_displaySums[k] / m_fUsedWeight : 0.0;
    }
    mPublishThinking();
    mAddPairStatistics(w);
    if (m_nSamplesDone % 20 == 0) {
      m_nElapsedMs = static_cast<int>(std::min<long long>(EngineClockMs() - t0 - lostMs, std::numeric_limits<int>::max()));
      mEliminateCandidates(static_cast<int>(std::max<long long>(0, m_budgetMs - lostMs)));
      if ((m_nSamplesDone >= 100 && EngineClockMs() - t0 >= 2000) || m_nEliminated == m_nCandidates - 1) break;
    }
  }
  mFinalChoice(card);
}

void CSampledCardChoice::mMoveBestMembersFirst() {
  // The group's best member from the play-outs stands for the group from now on. Cards stay
  // where they are: the pair tables and the thinking record are indexed by candidate.
  for (int k = 0; k < m_nCandidates; k = m_aGroupEnd[k] + 1) {
    int best = k;
    for (int m = k + 1; m <= m_aGroupEnd[k]; ++m)
      if (m_aScoreSum[m] > m_aScoreSum[best]) best = m;
    m_aRepresentative[k] = best;
  }
}

void CSampledCardChoice::mFinalChoice(sCard& card) {
  if (mSpecialCode(1000)) return;
  if (m_nSamplesDone < m_plannedSamples && !(m_fUsedWeight > 0.999f * m_fTotalWeight)) return;
  CFixedLenVec<float, 13>& pre = m_memory.m_preBonusSums;
  for (int k = 0; k < m_nCandidates; ++k) {
    pre[k] = m_aScoreSum[k];
    if (m_aCandidates[k] == card) m_aScoreSum[k] += m_fUsedWeight;
  }
  int best = 0;
  for (int k = 1; k < m_nCandidates; ++k)
    if (m_aScoreSum[k] > m_aScoreSum[best]) best = k;
  const int trump = m_s.m_trump;
  bool anyTrump = false;
  for (int k = 0; k < m_nCandidates; ++k) anyTrump |= m_aCandidates[k].m_suit == trump;
  if (trump < 4 && m_s.m_cardsInTrick == 0 && m_s.m_myHand->m_lengths[trump] > 0 && mOnDeclaringSide() &&
      m_s.m_hiddenRelative.m_lengths[trump] > 0 && anyTrump) {
    int b = 0;
    while (m_aCandidates[b].m_suit != trump) ++b;
    for (int k = 0; k < m_nCandidates; ++k) {
      const bool kt = m_aCandidates[k].m_suit == trump;
      const bool bt = m_aCandidates[b].m_suit == trump;
      bool replace;
      if (kt && bt)
        replace = m_aScoreSum[k] > m_aScoreSum[b];
      else if (!kt && bt)
        replace = pre[k] > pre[b] && m_aScoreSum[k] > m_aScoreSum[b];
      else if (kt && !bt)
        replace = pre[k] >= pre[b] || m_aScoreSum[k] >= m_aScoreSum[b];
      else
        replace = m_aScoreSum[k] > m_aScoreSum[b];
      if (replace) b = k;
    }
    best = b;
  }
  card = m_aCandidates[best];
}

// --- Scoring of the samples ---

void CSampledCardChoice::mBuildScoreTable() {
  const int N = m_s.m_trick;
  const int won = m_s.m_declarerTricks;
  const int doubled = m_s.mGetDoublingState() ? *m_s.mGetDoublingState() : 0;
  const TVulnerabilityVector* vul = m_s.mGetVulnerability();
  const bool nsVul = vul && (*vul)[0];
  const bool ewVul = vul && (*vul)[1];
  const bool declaring = mOnDeclaringSide();
  for (int t = 0; t <= 13 - N; ++t) {
    const int D = declaring ? won + t : won + 13 - N - t;
    const int score = ComputeContractScore(m_s.m_declarer, m_s.m_level, m_s.m_trump, D, doubled, nsVul, ewVul);
    m_aScoreByTricks[t] = PartnershipOf(m_s.mGetMe()) == 0 ? score : -score;
  }
}

void CSampledCardChoice::mPickNextSample() {
  auto fraction = [&]() { return static_cast<double>(mNextRandom()) / 32768.0; };
  int chosen = -1;
  int tries = 0;
  // A bounded number of draws: float sums can keep the switch rule from ever firing, and a walk
  // that finds nothing through rounding then falls back on the first free record.
  for (int attempt = 0; attempt < 10000 && chosen < 0; ++attempt) {
    if (!m_bSequentialPick && m_nSamples - m_nSamplesDone > m_nSearchSteps + 10) {
      const double r = fraction() * m_fTotalWeight;
      if (m_fTotalWeight < r) continue;
      int lo = 0, hi = m_nSamples - 1;
      while (lo != hi) {
        const int mid = (lo + hi) / 2;
        if (m_memory.m_pSampleRecords[mid].cumulativeWeight < r)
          lo = mid + 1;
        else
          hi = mid;
      }
      ++tries;
      if (!m_memory.m_pSampleRecords[lo].used) {
        chosen = lo;
        break;
      }
      const double left = static_cast<double>(m_fTotalWeight) - m_fUsedWeight;
      if (tries > 10 && tries * left > 2.0 * m_fTotalWeight) m_bSequentialPick = true;
      continue;
    }
    double r = fraction() * (static_cast<double>(m_fTotalWeight) - m_fUsedWeight);
    for (int i = 0; i < m_nSamples; ++i) {
      const sSampledDeal& record = m_memory.m_pSampleRecords[i];
      if (record.used) continue;
      if (record.weight >= r) {
        chosen = i;
        break;
      }
      r -= record.weight;
    }
  }
  if (chosen < 0) {
    m_bSequentialPick = true;
    for (int i = 0; i < m_nSamples && chosen < 0; ++i)
      if (!m_memory.m_pSampleRecords[i].used) chosen = i;
  }
  m_nCurrentSample = chosen < 0 ? 0 : chosen;
  const sSampledDeal& record = m_memory.m_pSampleRecords[m_nCurrentSample];
  m_sampleDeal[m_nHiddenSeat0] = record.hiddenHands[0];
  m_sampleDeal[m_nHiddenSeat1] = record.hiddenHands[1];
}

void CSampledCardChoice::mScoreSampledDeal(CDoubleDummyAnalyser& analyser) {
  const int N = m_s.m_trick;
  const int n = m_s.m_cardsInTrick;
  const int me = m_s.mGetMe();
  const float w = m_memory.m_pSampleRecords[m_nCurrentSample].weight;
  const bool noClock = mSpecialCode(1000);
  const int L = noClock ? 120000 : m_nSampleTimeMs / std::max(1, m_nGroups);
  const sPairProfile& profile = m_s.mGetPairProfile(PartnershipOf(me));
  const bool crossCheck = profile.mSpecialCodeIs(1161);
  const bool searchOption = noClock && profile.m_specialFlag;
  int hands[4][4];
  for (int seat = 0; seat < 4; ++seat)
    for (int s = 0; s < 4; ++s) hands[seat][s] = m_sampleDeal[seat].m_holdings[s];
  int gone[4];
  for (int s = 0; s < 4; ++s) gone[s] = n == 3 ? m_allPlayed.m_holdings[s] : m_completedPlayed.m_holdings[s];
  sTsHelperArrays* exchange = m_s.mGetCallerArgument();
  const int trump = m_s.m_trump;
  // Per suit: on this sample every candidate of the suit below sameBelow takes sameBelowTricks,
  // as a solve showed that no rank of the suit from its card down mattered.
  int sameBelow[4] = {0, 0, 0, 0}, sameBelowTricks[4] = {0, 0, 0, 0};
  int16_t relevant[4] = {1, 1, 1, 1};
  for (int k = 0; k < m_nCandidates; k = m_aGroupEnd[k] + 1) {
    // The group is scored through the member that stands for it; it is out of the race only
    // when that member is.
    const sCard c = m_aCandidates[m_aRepresentative[k]];
    const bool live = !m_aEliminated[m_aRepresentative[k]];
    int tricks = 0;
    if (live && c.m_mask < sameBelow[c.m_suit]) {
      tricks = sameBelowTricks[c.m_suit];
    } else if (live) {
      ++m_memory.m_solves;
      hands[me][c.m_suit] &= ~c.m_mask;
      bool cut = false;
      if (n == 3) {
        gone[c.m_suit] |= c.m_mask;
        const bool wins =
            (c.m_suit == m_s.m_winSuit && c.m_mask > m_s.m_winRank) || (c.m_suit == trump && m_s.m_winSuit != trump);
        const bool partnerWins = !wins && m_s.m_winner == (me + 2) % 4;
        const int toMove = wins ? me : m_s.m_winner;
        const int played = N + 1;
        const int none = 0;
        const int r = analyser.mDoubleDummyTricks(L, hands, gone, toMove, trump, played, none, m_aTrickCards, cut,
                                                  exchange, crossCheck, searchOption, relevant);
        tricks = (wins || partnerWins) ? r + 1 : (12 - N) - r;
        gone[c.m_suit] &= ~c.m_mask;
      } else {
        m_aTrickCards[n] = c;
        const int toMove = (me + 1) % 4;
        const int inTrick = n + 1;
        const int r = analyser.mDoubleDummyTricks(L, hands, gone, toMove, trump, N, inTrick, m_aTrickCards, cut,
                                                  exchange, crossCheck, searchOption, relevant);
        tricks = (13 - N) - r;
      }
      hands[me][c.m_suit] |= c.m_mask;
      if (cut) {
        m_bCutShort = true;
        return;
      }
      const int below = SameCountBelow(relevant, c, m_aTrickCards, n, trump);
      if (below > sameBelow[c.m_suit]) {
        sameBelow[c.m_suit] = below;
        sameBelowTricks[c.m_suit] = tricks;
      }
    }
    const float score = static_cast<float>(m_aScoreByTricks[std::clamp(tricks, 0, 13 - N)]) * w;
    for (int m = k; m <= m_aGroupEnd[k]; ++m) {
      m_aTricks[m] = std::clamp(tricks, 0, 13 - N);
      m_aSampleScore[m] = score;
    }
  }
  for (int k = 0; k < m_nCandidates; ++k) m_aScoreSum[k] += m_aSampleScore[k];
}

// --- The race ---

void CSampledCardChoice::mComputeHalfTrickFlags() {
  CFixedLenVec<bool, 13>& flags = m_memory.m_halfTrickFlags;
  for (int k = 0; k < m_nCandidates; ++k) flags[k] = false;
  const int me = m_s.mGetMe();
  if (me == m_s.m_dummy) return;
  const int lho = (me + 1) % 4, partner = (me + 2) % 4, rho = (me + 3) % 4;
  for (int k = 0; k < m_nCandidates; ++k) {
    const int s = m_aCandidates[k].m_suit;
    const int gone = m_s.m_played[s];
    const int M = m_s.m_myRelative.m_holdings[s];
    const int L = MakeRelativeHolding(m_sampleDeal[lho].m_holdings[s], gone);
    const int R = MakeRelativeHolding(m_sampleDeal[rho].m_holdings[s], gone);
    const int C = MakeRelativeHolding(m_aCandidates[k].m_mask, gone);
    const int lenMe = m_sampleDeal[me].m_lengths[s], lenPd = m_sampleDeal[partner].m_lengths[s];
    const int lenL = m_sampleDeal[lho].m_lengths[s], lenR = m_sampleDeal[rho].m_lengths[s];
    const bool partnerIn = !m_s.m_showedOut[partner][s];
    bool f = false;
    if ((M & 0xC00) == 0x800 && partnerIn) {
      f = ((L & 0x1400) == 0x1400 && C == 0x800 && lenMe >= 2 && lenR >= 1) ||
          ((L & 0x1200) == 0x1200 && C == 0x800 && lenMe >= 2 && (R & 0x400)) ||
          ((L & 0x1000) && lenL >= 2 && C == 0x800 && lenMe >= 2 && (R & 0x600) == 0x600) ||
          ((R & 0x1400) == 0x1400 && M == 0x800 && lenPd >= 2 && lenL >= 1) ||
          ((R & 0x1200) == 0x1200 && M == 0x800 && lenPd >= 2 && (L & 0x400)) ||
          ((R & 0x1000) && lenR >= 2 && M == 0x800 && lenPd >= 2 && (L & 0x600) == 0x600);
    } else if ((M & 0xC00) == 0x400 && partnerIn) {
      const bool pair3 = lenMe + lenPd >= 3;
      f = ((L & 0x1A00) == 0x1A00 && C == 0x400 && lenMe >= 3 && lenR >= 1) ||
          ((L & 0x1900) == 0x1900 && C == 0x400 && lenMe >= 3 && (R & 0x200)) ||
          ((L & 0x1800) == 0x1800 && lenL >= 3 && C == 0x400 && lenMe >= 3 && (R & 0x300) == 0x300) ||
          ((R & 0x1A00) == 0x1A00 && lenMe <= 2 && lenL >= 1 && pair3) ||
          ((R & 0x1900) == 0x1900 && lenMe <= 2 && (L & 0x200) && pair3) ||
          ((R & 0x1800) == 0x1800 && lenMe <= 2 && (L & 0x300) == 0x300 && pair3) ||
          ((L & 0x1800) && (R & 0x1800) && (L & 0x300) && (R & 0x300) && lenL + lenR >= 5 && lenMe >= 2 && pair3) ||
          ((L & 0x1800) && (R & 0x1800) && (L & 0x300) == 0x300 && lenR >= 2 && lenMe >= 2 && pair3) ||
          ((L & 0x1800) && (R & 0x1800) && (R & 0x300) == 0x300 && lenL >= 2 && lenMe >= 2 && pair3);
    }
    flags[k] = f;
  }
}

int CSampledCardChoice::mCompare(int tricksJ, int tricksK) const {
  const int* method = m_s.mGetTableOption();
  const bool matchpoints =
      (method && *method == 3) ||
      m_s.mGetPairProfile(PartnershipOf(m_s.mGetMe())).m_biddingConventions.mForceMatchpointModeIsOn();
  if (matchpoints) return tricksJ > tricksK ? 1 : tricksJ < tricksK ? -1 : 0;
  return ScoreToImps(m_aScoreByTricks[tricksJ] - m_aScoreByTricks[tricksK]);
}

void CSampledCardChoice::mAddPairStatistics(float weight) {
  const double w = weight;
  const int N = m_s.m_trick;
  const CFixedLenVec<bool, 13>& flags = m_memory.m_halfTrickFlags;
  for (int j = 0; j < m_nCandidates; ++j) {
    if (m_aEliminated[j]) continue;
    for (int k = j + 1; k < m_nCandidates; ++k) {
      if (m_aEliminated[k]) continue;
      const int tj = m_aTricks[j], tk = m_aTricks[k];
      const int d = mCompare(tj, tk);
      if (d > 0) m_memory.m_pNeverWorse[k][j] = false;
      if (d < 0) m_memory.m_pNeverWorse[j][k] = false;
      double& sum = m_memory.m_pDiffSum[j][k];
      double& square = m_memory.m_pDiffSquareSum[j][k];
      sum += w * d;
      square += (w * d) * (w * d);
      int e = 0;
      bool half = false;
      if (flags[j] && !flags[k] && tk + N < 13) {
        e = mCompare(tj, tk + 1);
        half = true;
      } else if (flags[k] && !flags[j] && tj + N < 13) {
        e = mCompare(tj + 1, tk);
        half = true;
      }
      if (half) {
        sum -= 0.5 * w * d;
        sum += 0.5 * w * e;
        square -= 0.75 * w * w * d * d;
        square += 0.25 * w * w * e * e;
        square += 0.5 * w * w * d * e;
      }
    }
  }
}

void CSampledCardChoice::mEliminate(int k) {
  m_aEliminated[k] = true;
  ++m_nEliminated;
  m_memory.m_thinking.m_Alive[k] = false;
}

void CSampledCardChoice::mEliminateCandidates(int budgetMs) {
  const long long done = m_nSamplesDone;
  const bool pressure = 6LL * m_nElapsedMs * (done + 20) > done * budgetMs;
  const bool noClock = mSpecialCode(1000);
  auto groupOf = [&](int i) {
    int g = 0;
    while (m_aGroupEnd[g] < i) g = m_aGroupEnd[g] + 1;
    return g;
  };
  for (int j = 0; j < m_nCandidates; ++j)
    for (int k = j + 1; k < m_nCandidates; ++k) {
      if (m_aEliminated[j] || m_aEliminated[k]) continue;
      const bool jk = m_memory.m_pNeverWorse[j][k];
      const bool kj = m_memory.m_pNeverWorse[k][j];
      if (jk && !noClock && (pressure || kj)) {
        // Two members of one group tie: the one that stands for the group stays. Two cards of
        // different groups that tie on every sample so far keep the rules' card: it wins ties in
        // the final choice, and dropped here it would leave the other card to be played with
        // nothing to tell them apart.
        const int g = groupOf(k);
        const bool sameGroup = groupOf(j) == g;
        if (kj && sameGroup && m_aRepresentative[g] == k)
          mEliminate(j);
        else if (kj && !sameGroup && m_aCandidates[k] == m_proposedCard && m_aCandidates[j] != m_proposedCard)
          mEliminate(j);
        else
          mEliminate(k);
      } else if (kj && !noClock && pressure) {
        mEliminate(j);
      } else {
        const double sum = m_memory.m_pDiffSum[j][k];
        const double variance = (m_memory.m_pDiffSquareSum[j][k] - sum * sum / done) / (done - 1);
        if (sum * sum / done > static_cast<double>(8.2944f) * variance) mEliminate(sum > 0 ? k : j);
      }
    }
}

void SampleAndChooseCard(CPlaySituation& situation, sSamplingMemory& memory, sCard& card,
                         CDoubleDummyAnalyser& analyser, std::vector<int>* codes) {
  // The rules may have answered before analysing (a random or a forced card); the check reads
  // the analysis of the play so far.
  situation.mSetRelativeSeats();
  situation.mInitHoldings();
  situation.mAnalysePlay(codes);
  ++memory.m_checks;
  memory.m_lastProposed = card;
  CSampledCardChoice choice(situation, memory);
  choice.mSampleAndChooseCard(card, analyser, codes);
  memory.m_lastChosen = card;
}
