// Play-out of candidate contracts on private all-computer tables, and opening-lead judging.

#include "bidding/PlayOutScoring.h"

#include <algorithm>
#include <mutex>

#include "bidding/BiddingEngine.h"
#include "bidding/BiddingSituation.h"
#include "bidding/JudgeSimulation.h"
#include "core/EngineClock.h"
#include "profile/PairProfile.h"
#include "table/Scoring.h"
#include "table/TableSupervisor.h"

namespace {

std::mutex g_hookLock;
PlayOutHook g_playOutHook;
std::shared_ptr<CLeadJudgingServices> g_leadServices;

// A private table with the command record and the thinking exchange of its play-outs. The
// exchange is its own: every table command clears the stop request of the exchange it is given,
// and the user's request to stop must reach the outer judging intact.
struct sPrivateTable {
  explicit sPrivateTable(const CFixedLenVecPartnership2<sPairProfile>& profiles)
      : table(sDealSpecification(0), 0, CFixedLenVecPlayer4<bool>(false), profiles, 0, 0, false,
              CFixedLenVecPlayer4<bool>(false), false, nullptr) {}
  CTableSupervisor table;
  sTableRequest request;
  sTsHelperArrays exchange;
  std::uint64_t loadedBy = 0;
};

}  // namespace

// One private table per nesting depth of play-outs, and the statistics counters of the
// double-dummy evaluation, carried from call to call.
struct sPlayOutStore {
  std::vector<std::unique_ptr<sPrivateTable>> tables;
  int depth = 0;
  long long counters[4] = {0, 0, 0, 0};
};

namespace {

// The store of the engine whose decision runs on this thread, or the thread's own.
thread_local sPlayOutStore t_ownStore;
thread_local sPlayOutStore* t_store = nullptr;
sPlayOutStore& Store() { return t_store ? *t_store : t_ownStore; }

struct sDepthGuard {
  explicit sDepthGuard(sPlayOutStore& s) : store(s) { ++store.depth; }
  ~sDepthGuard() { --store.depth; }
  sPlayOutStore& store;
};

int PlayOutOnPrivateTable(CBiddingSituation& s, const sPlayOutRequest& r) {
  CJudgeSimulation& sim = s.mGetJudgeSimulation();
  sPlayOutStore& store = Store();
  const int depth = store.depth;
  if (static_cast<int>(store.tables.size()) <= depth)
    store.tables.push_back(std::make_unique<sPrivateTable>(*s.mGetPairProfiles()));
  sPrivateTable& pt = *store.tables[depth];
  sDepthGuard guard(store);
  if (s.m_profilesChanged || pt.loadedBy != sim.m_Serial) {
    CBiddingMeaningRecords records;
    if (s.mGetPlayerAlternatives()) records.m_PlayerAlternatives = *s.mGetPlayerAlternatives();
    if (s.mGetShownHands()) records.m_PlayerMeanings = *s.mGetShownHands();
    pt.table.mPrepareForSimulation(records, *s.mGetPairProfiles());
    s.m_profilesChanged = false;
    pt.loadedBy = sim.m_Serial;
  }
  const sSpecifiedContract contract{r.m_Declarer, r.m_Call, r.m_Redoubled ? 2 : r.m_Doubled ? 1 : 0};
  if (r.m_ComputerLeads)
    pt.table.mLoadHandsAndContract(sim.m_Deal, contract);
  else
    pt.table.mLoadHandsContractAndLead(sim.m_Deal, contract, r.m_Lead);
  pt.request.m_Command = CV_STEP_FORWARD;
  // One card a step; a refused step ends the play-out with the tricks taken so far rather than
  // asking again for ever.
  for (int step = 0; step < 60; ++step) {
    const sTableResult result = pt.table.mDoCommand(pt.request, pt.exchange);
    if (result.m_NextCommand == CV_SCORE_THIS_DEAL || result.m_Error != TS_NO_ERROR) break;
  }
  const int declarer = pt.table.mGetDeclarer();
  if (declarer < 0 || declarer > 3) return 0;
  return pt.table.m_TricksWon[PartnershipOf(declarer)];
}

}  // namespace

std::shared_ptr<sPlayOutStore> MakePlayOutStore() { return std::make_shared<sPlayOutStore>(); }

CPlayOutStoreScope::CPlayOutStoreScope(sPlayOutStore* store) : m_saved(t_store) {
  if (store) t_store = store;
}
CPlayOutStoreScope::~CPlayOutStoreScope() { t_store = m_saved; }

void ResetPlayOutTablesForTesting() {
  if (Store().depth == 0) Store().tables.clear();
}

void SetPlayOutHookForTesting(PlayOutHook hook) {
  std::lock_guard g(g_hookLock);
  g_playOutHook = std::move(hook);
}

void SetLeadJudgingServices(std::shared_ptr<CLeadJudgingServices> services) {
  std::lock_guard g(g_hookLock);
  g_leadServices = std::move(services);
}

std::shared_ptr<CLeadJudgingServices> GetLeadJudgingServices() {
  std::lock_guard g(g_hookLock);
  return g_leadServices;
}

int CBiddingSituation::mPlayOut(std::vector<int>*, bool& computerLeads, int& call, int& declarer, bool& doubled,
                                bool& redoubled, const sCard& lead) {
  sPlayOutRequest r;
  r.m_ComputerLeads = computerLeads;
  r.m_Call = call;
  r.m_Declarer = declarer;
  r.m_Doubled = doubled;
  r.m_Redoubled = redoubled;
  r.m_Lead = lead;
  PlayOutHook hook;
  {
    std::lock_guard g(g_hookLock);
    hook = g_playOutHook;
  }
  if (hook) return hook(*this, r);
  return PlayOutOnPrivateTable(*this, r);
}

int CBiddingSituation::mPlayOutContract(std::vector<int>* codes, int call, int declarer, bool doubled, bool redoubled) {
  bool computerLeads = true;
  return mPlayOut(codes, computerLeads, call, declarer, doubled, redoubled, sCard{});
}

int CBiddingSituation::mTricksAfterLead(std::vector<int>* codes, const sCard& lead, const int& samples,
                                        CDoubleDummyAnalyser* analyser, const int& candidates,
                                        const long long& clockStart, const int& budget) {
  auto playOut = [&]() {
    bool computerLeads = false;
    int call = m_leadContractCall;
    int declarer = m_leadDeclarer;
    bool doubled = m_leadDoubling >= 1;
    bool redoubled = m_leadDoubling == 2;
    return mPlayOut(codes, computerLeads, call, declarer, doubled, redoubled, lead);
  };
  const std::shared_ptr<CLeadJudgingServices> services = GetLeadJudgingServices();
  if (m_leadScoringMode == 0 || !services) {
    m_leadScoringMode = 0;
    return playOut();
  }
  const sPairProfile& ours = *mGetOurPairProfile();
  const long long spent = EngineClockMs() - clockStart;
  long long allowance = budget - spent;
  if (samples - 1 < 10) allowance /= std::max(1, (10 - (samples - 1)) * candidates);
  allowance = std::min(allowance, static_cast<long long>(budget) * 4 / 5 - spent);
  if (ours.mSpecialCodeIs(1000)) allowance = 120000;

  CJudgeSimulation& sim = mGetJudgeSimulation();
  const int me = mGetMe();
  sim.m_DdHands[me][lead.m_suit] &= ~lead.m_mask;
  sim.m_DdTrick[0] = lead;
  bool timedOut = false;
  auto solve = [&](long long limitMs) {
    timedOut = false;
    return services->mDoubleDummyTricks(analyser, limitMs, sim.m_DdHands, Store().counters, (me + 1) % 4, m_leadStrain,
                                        0, 1, sim.m_DdTrick, timedOut, mGetCallerArgument(), ours.mSpecialCodeIs(1161),
                                        ours.mSpecialCodeIs(1000) && ours.m_specialFlag);
  };
  int tricks = solve(allowance);
  // The first solves of a judging, before the solver's table holds anything, are the slowest: a
  // solve that runs past its share while more of the budget is left is made again with all the
  // time left, rather than judging every lead from then on by play-outs of the rules' cards. A
  // budget spent or a stop request switches to play-outs as before.
  const sTsHelperArrays* exchange = mGetCallerArgument();
  if (timedOut && !ours.mSpecialCodeIs(1000) && !(exchange && exchange->mIsStopRequested())) {
    const long long left = static_cast<long long>(budget) * 4 / 5 - (EngineClockMs() - clockStart);
    if (left > allowance) tricks = solve(left);
  }
  sim.m_DdHands[me][lead.m_suit] |= lead.m_mask;
  if (timedOut) {
    m_leadScoringMode = 0;
    return playOut();
  }
  return tricks;
}

sCard CBiddingSituation::mJudgeLeadCards(std::vector<int>* codes, sCard& defaultLead, int& declarer, int& contractCall,
                                         int& doubling, CDoubleDummyAnalyser* analyser) {
  const sPairProfile& ours = *mGetOurPairProfile();
  const int level = ours.m_levels.m_openingLeadLevel;
  if (level <= 0) return defaultLead;
  // Without the card play engine's services there is neither a candidate list nor an evaluation.
  const std::shared_ptr<CLeadJudgingServices> services = GetLeadJudgingServices();
  if (!services) return defaultLead;
  if (contractCall < 16 || contractCall > 116 || (contractCall & 15) > 4) return defaultLead;

  services->mPrepareCache(analyser, 0, BID_STRAIN(contractCall));
  const long long clockStart = EngineClockMs();
  const int budget = 3000 * level;
  m_judgeClockStart = clockStart;
  m_judgeBudget = budget;
  m_leadContractCall = contractCall;
  m_leadLevel = BID_LEVEL(contractCall);
  m_leadStrain = BID_STRAIN(contractCall);
  m_leadDoubling = doubling;
  m_leadDeclarer = declarer;

  const int me = mGetMe();
  const sHand& mine = *mGetMyHandRecord();
  const int odd = (mine.m_lengths[CLUBS] & 1) + (mine.m_lengths[DIAMONDS] & 1) + (mine.m_lengths[HEARTS] & 1);
  m_leadFlag = odd >= 2;

  // Candidates: the cards the lead agreements allow, suit by suit, lowest card first.
  std::vector<sCard> cards;
  for (int suit = 0; suit < 4 && cards.size() < 13; ++suit) {
    const int holding = mine.m_holdings[suit];
    if (holding == 0) continue;
    sRange shown[4];
    for (int k = 0; k < 4; ++k) shown[k] = mGetShownHand((me + k) % 4).m_Length[suit];
    const int allowed =
        services->mChooseLeadSuit(codes, suit, holding, mine.m_lengths[suit], ours, shown, contractCall, m_leadFlag) &
        holding;
    for (int bit = 0; bit < 13 && cards.size() < 13; ++bit)
      if (allowed & (1 << bit)) cards.push_back(sCard{suit, 1 << bit});
  }
  const int n = static_cast<int>(cards.size());

  m_leadScoringMode = 1;
  sCardThinking record;
  record.m_Seat = me;
  record.m_Deals = 0;
  record.m_Count = n;
  for (int i = 0; i < n; ++i) {
    record.m_Cards[i] = cards[i];
    record.m_Alive[i] = true;
    record.m_Scored[i] = 0;
    record.m_Average[i] = 0.0;
  }
  sTsHelperArrays* exchange = mGetCallerArgument();
  if (exchange) exchange->mPublish(record);

  // This judging's own storage (a nested judging has its own frame).
  bool eliminated[13] = {};
  int tricks[13] = {};
  int score[13] = {};
  int total[13] = {};
  int diffSum[13][13] = {};
  int diffSqSum[13][13] = {};
  bool neverWorse[13][13];
  for (auto& row : neverWorse)
    for (bool& b : row) b = true;

  mPrepareSampling(codes, false);
  if (m_honourPatternCount == 0) return defaultLead;
  m_judgeStop = false;
  m_judgeSecondMode = false;
  int samples = 0;
  int eliminatedCount = 0;
  CJudgeSimulation& sim = mGetJudgeSimulation();
  for (int s = 0; s < 4; ++s) sim.m_DdHands[me][s] = mine.m_holdings[s];

  const bool matchpoints =
      (mGetTableOption() && *mGetTableOption() == 3) || ours.m_biddingConventions.mForceMatchpointModeIsOn();
  const bool nsVul = (*mGetVulnerability())[0];
  const bool ewVul = (*mGetVulnerability())[1];
  const bool noClock = ours.mSpecialCodeIs(1000);
  auto scoreOf = [&](int t) {
    const int ns = ComputeContractScore(declarer, m_leadLevel, m_leadStrain, t, doubling, nsVul, ewVul);
    return PartnershipOf(me) == EAST_WEST ? -ns : ns;
  };

  while (!m_judgeStop) {
    // Asked to play at once before anything was measured: the rules' lead stands.
    if (samples == 0 && !noClock && exchange && exchange->mIsStopRequested()) break;
    if (!mDrawDeal(codes, false)) return defaultLead;
    if (m_judgeStop) break;
    ++samples;
    m_tierIndex = samples % 20 == 0 ? 2 : samples % 20 <= 5 ? 1 : 0;
    if (m_leadScoringMode == 1)
      for (int seat = 0; seat < 4; ++seat)
        if (seat != me)
          for (int s = 0; s < 4; ++s) sim.m_DdHands[seat][s] = sim.m_Deal[seat].m_holdings[s];

    for (int i = 0; i < n; ++i) {
      if (eliminated[i]) continue;
      const int modeBefore = m_leadScoringMode;
      tricks[i] = mTricksAfterLead(codes, cards[i], samples, analyser, n, clockStart, budget);
      if (modeBefore == 1 && m_leadScoringMode == 0)
        // The evaluation ran out of time: this sample is scored by play-out for every candidate.
        for (int k = 0; k < i; ++k) {
          tricks[k] = mTricksAfterLead(codes, cards[k], samples, analyser, n, clockStart, budget);
          score[k] = scoreOf(tricks[k]);
        }
      score[i] = scoreOf(tricks[i]);
    }

    for (int a = 0; a < n; ++a) {
      if (eliminated[a]) continue;
      for (int b = a + 1; b < n; ++b) {
        if (eliminated[b]) continue;
        int d;
        if (matchpoints)
          d = score[a] > score[b] ? 1 : score[a] < score[b] ? -1 : 0;
        else
          d = ScoreToImps(score[a] - score[b]);
        diffSum[a][b] += d;
        diffSqSum[a][b] += d * d;
        if (d > 0) neverWorse[b][a] = false;
        if (d < 0) neverWorse[a][b] = false;
      }
    }

    if (noClock && samples >= 30) return defaultLead;

    record.m_Deals = samples;
    for (int i = 0; i < n; ++i) {
      if (eliminated[i]) continue;
      total[i] += score[i];
      record.m_Scored[i] += 1;
      record.m_Average[i] = static_cast<double>(total[i]) / samples;
    }
    if (exchange) exchange->mPublish(record);

    if (samples >= 201) {
      m_judgeStop = true;
    } else if (samples % 20 == 0) {
      auto drop = [&](int k) {
        eliminated[k] = true;
        record.m_Alive[k] = false;
        if (++eliminatedCount >= n - 1) m_judgeStop = true;
      };
      for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
          if (eliminated[a] || eliminated[b]) continue;
          if (neverWorse[a][b]) {
            drop(b);
          } else if (neverWorse[b][a]) {
            drop(a);
          } else {
            const int s = diffSum[a][b];
            const int ss = s * s;
            const double mean2 = static_cast<double>(ss) / samples;
            const double variance = (diffSqSum[a][b] - mean2) / (samples - 1);
            if (8.2944 * variance < mean2) drop(s > 0 ? b : a);
          }
        }
    }
    if (!noClock && (EngineClockMs() - clockStart > budget || (exchange && exchange->mIsStopRequested())))
      m_judgeStop = true;
  }
  // Nothing was measured (a stop request or the clock before the first sample): the rules' lead,
  // not whichever candidate happens to come last.
  if (samples == 0) return defaultLead;

  int best = -1;
  for (int i = 0; i < n; ++i) {
    if (eliminated[i]) continue;
    if (best < 0 || diffSum[best][i] <= 0) best = i;
  }
  if (best < 0) return defaultLead;
  return cards[best];
}

sCard CBiddingSituation::mJudgeOpeningLead(std::vector<int>* codes, sCard& defaultLead, int& declarer,
                                           int& contractCall, int& doubling, CDoubleDummyAnalyser* analyser) {
  return mJudgeLeadCards(codes, defaultLead, declarer, contractCall, doubling, analyser);
}
