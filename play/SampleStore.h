#pragma once
// What the sampled-deal card choice keeps between its calls: the store of sampled deals, the
// pair statistics of the candidate race, the thinking record it publishes and the private table
// of its play-outs. One memory belongs to one card play engine (that is, to one table), so the
// decisions of a play-out table, which has an engine of its own, never overwrite the samples of
// the decision that started the play-out.

#include <cstdint>
#include <memory>
#include <vector>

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

// The auction test's verdicts per hidden seat, for the samples of one set-up and one choice of
// settled suits, by a key of what the hand's features depend on (its cards from the ten up and
// its lengths): a hand of an entry's key fits as that entry says.
struct sAuctionFitMemo {
  static constexpr int kBits = 14;
  struct sEntry {
    uint64_t key = 0;
    uint32_t generation = 0;  // valid while equal to the memo's
    int8_t fit = 0;
  };
  // Made on the first set-up that uses it: a decision of few samples does without.
  bool used = true;
  std::vector<sEntry> entry[2];
  uint32_t generation = 1;
  CFixedLenVec2<CFixedLenVecSuit4<bool>> settled{CFixedLenVecSuit4<bool>(false)};
  void mClear() {
    if (!used) return;
    if (entry[0].empty())
      for (auto& seat : entry) seat.resize(std::size_t{1} << kBits);
    if (++generation == 0) {
      for (auto& seat : entry)
        for (sEntry& e : seat) e.generation = 0;
      generation = 1;
    }
  }
};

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
  // The auction test's memo, for the decisions in turn.
  sAuctionFitMemo m_fitMemo;
  // Made on the first play-out.
  std::unique_ptr<sPlayOutTable> m_playOut;
  // Work done, for benchmarks: decisions that sampled, samples made, samples scored, solves.
  long long m_decisions = 0;
  long long m_samplesMade = 0;
  long long m_samplesScored = 0;
  long long m_solves = 0;
  // The checks of a rules' card, for benchmarks, and the last one's card as proposed and as
  // returned.
  long long m_checks = 0;
  sCard m_lastProposed;
  sCard m_lastChosen;
};
