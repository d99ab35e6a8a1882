// Play-outs of a sampled deal: each candidate is forced as the player's card on a private table
// and the computer players play the deal to the end, within a share of the sample's time.

#include <limits>

#include "bidding/BiddingEngine.h"
#include "core/EngineClock.h"
#include "core/Ut.h"
#include "play/SampledCardChoice.h"
#include "profile/PairProfile.h"
#include "table/TableSupervisor.h"

namespace {

// The latest moment at which the decisions inside the current play-out must be done; the
// largest value outside play-outs.
thread_local long long t_nestedDeadline = std::numeric_limits<long long>::max();

struct sDeadlineScope {
  explicit sDeadlineScope(long long deadline) : saved(t_nestedDeadline) {
    if (deadline < t_nestedDeadline) t_nestedDeadline = deadline;
  }
  ~sDeadlineScope() { t_nestedDeadline = saved; }
  long long saved;
};

}  // namespace

long long NestedSimulationDeadline() { return t_nestedDeadline; }

int PlayOutLevel(int limitMs) { return limitMs / 3000 >= 2 ? limitMs / 3000 : 1; }

struct sPlayOutTable {
  explicit sPlayOutTable(const CFixedLenVecPartnership2<sPairProfile>& profiles)
      : table(sDealSpecification(0), 4, CFixedLenVecPlayer4<bool>(false), profiles, 0, 0, false,
              CFixedLenVecPlayer4<bool>(false), false, nullptr) {}
  CTableSupervisor table;
  sTableRequest request;
  sTsHelperArrays exchange;
};

sSamplingMemory::sSamplingMemory() = default;
sSamplingMemory::~sSamplingMemory() = default;

void CSampledCardChoice::mPlayOutSample(bool firstSample) {
  const int L = m_nSampleTimeMs / std::max(1, m_nCandidates);
  const int mine = PartnershipOf(m_s.mGetMe());
  const float w = m_memory.m_pSampleRecords[m_nCurrentSample].weight;
  const int N = m_s.m_trick;
  for (int k = 0; k < m_nCandidates; ++k) {
    int tricks = 0;
    if (!m_aEliminated[k]) {
      tricks = mPlayOutCandidate(m_aCandidates[k], firstSample, k == 0, L, m_bCutShort) - (*m_s.m_tricksWon)[mine];
      if (m_bCutShort) return;
    }
    m_aTricks[k] = std::clamp(tricks, 0, 13 - N);
    m_aSampleScore[k] = static_cast<float>(m_aScoreByTricks[m_aTricks[k]]) * w;
  }
  for (int k = 0; k < m_nCandidates; ++k) m_aScoreSum[k] += m_aSampleScore[k];
}

int CSampledCardChoice::mPlayOutCandidate(const sCard& card, bool firstSample, bool firstCandidate, int limitMs,
                                          bool& cutShort) {
  const TPairProfileVector& profiles = *m_s.mGetPairProfiles();
  if (!m_memory.m_playOut) m_memory.m_playOut = std::make_unique<sPlayOutTable>(profiles);
  sPlayOutTable& po = *m_memory.m_playOut;
  CTableSupervisor& table = po.table;
  const long long t0 = EngineClockMs();
  // The decisions of the play-out's computer players end by the play-out's own limit.
  const sDeadlineScope deadline(t0 + std::max(0, limitMs));
  // The user's stop request reaches the play-out's players through the outer exchange; they
  // publish nothing while nested, so the outer decision's thinking stays on view.
  sTsHelperArrays* outer = m_s.mGetCallerArgument();
  sTsHelperArrays& exchange = outer ? *outer : po.exchange;
  const int me = m_s.mGetMe();

  TFourHands now;
  for (int seat = 0; seat < 4; ++seat)
    for (int s = 0; s < 4; ++s) {
      now[seat].m_holdings[s] = m_sampleDeal[seat].m_holdings[s];
      now[seat].m_lengths[s] = CUt::mCardsHeld(m_sampleDeal[seat].m_holdings[s]);
    }
  if (firstSample && firstCandidate) {
    const int level = PlayOutLevel(limitMs);
    CBiddingMeaningRecords records;
    if (m_s.mGetPlayerAlternatives()) records.m_PlayerAlternatives = *m_s.mGetPlayerAlternatives();
    if (m_s.m_shownHands) records.m_PlayerMeanings = *m_s.m_shownHands;
    const int doubled = m_s.mGetDoublingState() ? *m_s.mGetDoublingState() : 0;
    const sSpecifiedContract contract{m_s.m_declarer, m_s.m_contract, doubled};
    table.mPrepareForSampledPlay(level, records, profiles, contract, *m_s.m_playArray);
  }
  TFourHands dealt;
  for (int seat = 0; seat < 4; ++seat) dealt[seat] = now[seat];
  dealt[me] = *m_s.m_myDealtHand;
  dealt[m_nSeenSeat] = *m_s.m_otherDealtHand;
  for (int s = 0; s < 4; ++s) {
    dealt[m_nHiddenSeat0].m_holdings[s] |= m_firstHiddenPlayed.m_holdings[s];
    dealt[m_nHiddenSeat0].m_lengths[s] += m_firstHiddenPlayed.m_lengths[s];
    dealt[m_nHiddenSeat1].m_holdings[s] |= m_secondHiddenPlayed.m_holdings[s];
    dealt[m_nHiddenSeat1].m_lengths[s] += m_secondHiddenPlayed.m_lengths[s];
  }
  table.mLoadFullDealHands(dealt);
  table.mLoadPlayPosition(m_s.m_trick, m_s.m_cardsInTrick, me, (*m_s.m_tricksWon)[0], (*m_s.m_tricksWon)[1],
                          *m_s.m_trickLeaders, now);

  auto outOfTime = [&]() { return EngineClockMs() - t0 > limitMs || exchange.mIsStopRequested(); };
  po.request.m_Command = CV_FORCE_PLAY;
  po.request.m_Card = card;
  sTableResult result = table.mDoPrivateCommand(po.request, exchange);
  // A refused card or step ends the play-out at once: asking again would only spin until the
  // time limit.
  if (result.m_Error != TS_NO_ERROR || outOfTime()) {
    cutShort = true;
    return 0;
  }
  po.request.m_Command = CV_STEP_FORWARD;
  for (int guard = 0; guard < 200 && result.m_NextCommand != CV_SCORE_THIS_DEAL; ++guard) {
    result = table.mDoPrivateCommand(po.request, exchange);
    if (result.m_Error != TS_NO_ERROR || outOfTime()) {
      cutShort = true;
      return 0;
    }
  }
  if (result.m_NextCommand != CV_SCORE_THIS_DEAL) {
    cutShort = true;
    return 0;
  }
  return table.m_TricksWon[PartnershipOf(me)];
}
