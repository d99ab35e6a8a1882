#pragma once
// What the sampled-deal card choice keeps between its calls: the store of sampled deals, the
// pair statistics of the candidate race, the thinking record it publishes and the private table
// of its play-outs. One memory belongs to one card play engine (that is, to one table), so the
// decisions of a play-out table, which has an engine of its own, never overwrite the samples of
// the decision that started the play-out.

#include <memory>

#include "core/FixedLenVec.h"
#include "core/Hand.h"
#include "play/DefenceHistory.h"
#include "table/TsHelperArrays.h"

class CTableSupervisor;
struct sTableRequest;

// One sampled deal: the cards each of the two hidden seats still holds, its weight, the running
// sum of the weights up to and including it, whether it has been scored in this decision, and
// the category of the last plausibility test.
struct sSampledDeal {
  CFixedLenVec2<sHand> hiddenHands;
  float weight = 0.0f;
  float cumulativeWeight = 0.0f;
  bool used = false;
  int category = 0;
};

constexpr int kMaxSamples = 10000;

template <class T>
using T13By13 = CFixedLenVec<CFixedLenVec<T, 13>, 13>;

// The private table on which candidates are played out to the end of the deal, with its
// command record and an exchange of its own: every command clears the stop request of the
// exchange it is given, and the user's request must reach the outer decision intact.
struct sPlayOutTable;

struct sSamplingMemory {
  sSamplingMemory();
  ~sSamplingMemory();
  sSamplingMemory(const sSamplingMemory&) = delete;
  sSamplingMemory& operator=(const sSamplingMemory&) = delete;

  CFixedLenVec<sSampledDeal, kMaxSamples> m_pSampleRecords;
  T13By13<double> m_pDiffSum;
  T13By13<double> m_pDiffSquareSum;
  T13By13<bool> m_pNeverWorse;
  // Per candidate: the running score sum of the display, the half-trick flags of the current
  // sample and the score sums before the proposed card's bonus.
  CFixedLenVec<double, 13> m_displaySums;
  CFixedLenVec<bool, 13> m_halfTrickFlags;
  CFixedLenVec<float, 13> m_preBonusSums;
  sCardThinking m_thinking;
  // The defence's play summary before every card of the decision's deal so far.
  sDefenceHistory m_history;
  // Made on the first play-out.
  std::unique_ptr<sPlayOutTable> m_playOut;
  // Work done, for benchmarks: decisions that sampled, samples made, samples scored, solves.
  long long m_decisions = 0;
  long long m_samplesMade = 0;
  long long m_samplesScored = 0;
  long long m_solves = 0;
};
