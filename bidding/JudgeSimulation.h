#pragma once
// The deal sampler of call and opening-lead judging: the card-level limits derived from what the
// auction has shown, the table of admissible splits of the unseen honours, and the deal drawn on
// every sample. One object per judging situation (CBiddingSituation::mGetJudgeSimulation), so a
// judging that runs inside another judging's play-out has storage of its own.
//
// The three other players are always taken in the sampling order: index 0 my left-hand opponent,
// 1 my partner, 2 my right-hand opponent.

#include <cstdint>
#include <vector>

#include "bidding/Meaning.h"
#include "core/FixedLenVec.h"
#include "core/Hand.h"

// One admissible way to split the unseen aces, kings, queens and jacks among the three others
// (player 2 gets the rest of each rank).
struct sHonourPattern {
  int m_Aces[2] = {0, 0};
  int m_Kings[2] = {0, 0};
  int m_Queens[2] = {0, 0};
  int m_Jacks[2] = {0, 0};
  double m_Weight = 0.0;
  double m_Cumulative = 0.0;
  int m_Hcp[3] = {0, 0, 0};
};

class CJudgeSimulation {
 public:
  CJudgeSimulation();

  // The sampled deal, indexed by seat; my seat holds my own hand.
  CFixedLenVecPlayer4<sHand> m_Deal;

  // Unseen cards from the deuce of clubs up to the ace of spades.
  int m_UnseenSuit[39] = {};
  int m_UnseenMask[39] = {};
  int m_SuitStart[5] = {};
  int m_UnseenInSuit[4] = {};
  std::vector<int> m_UnseenHonours[4];  // card indexes of the unseen aces, kings, queens, jacks

  // Length limits: record [p * 4 + suit].
  CFixedLenVec<sRange, 12> m_LengthLimits;
  int m_HcpLo[3] = {0, 0, 0};
  int m_HcpHi[3] = {0, 0, 0};

  // Per seat: the player's combined meaning as the preparation found it, and the suits the
  // player has bid or shown four cards in.
  CFixedLenVecPlayer4<CMeaning> m_Shown;
  bool m_BidSuit[4][4] = {};
  int m_KeycardSuit[2] = {5, 5};  // per partnership

  // Declaring-side thresholds per tier (lead judging; all 0 when judging calls).
  int m_NtThreshold[3] = {0, 0, 0};
  int m_SuitThreshold[3] = {0, 0, 0};

  std::vector<sHonourPattern> m_Patterns;

  int m_MyHcp = 0;

  // Lead judging's double-dummy input: per seat four holding masks, and the current trick.
  int m_DdHands[4][4] = {};
  sCard m_DdTrick[4];

  // Distinguishes the storage of one situation from every other (the private play-out tables
  // remember whose meanings they hold).
  std::uint64_t m_Serial = 0;

  int mMinLen(int p, int suit) const { return m_LengthLimits[p * 4 + suit].min; }
  int mMaxLen(int p, int suit) const { return m_LengthLimits[p * 4 + suit].max; }
};

// Stopper code of a holding of the given length, as the sampler judges it (0 none .. 3 double).
int SamplerStopperCode(int holding, int length);

// The constant tables of the sampler.
// Probability that a 13-card hand holds exactly L cards of a given suit, L = 0..13.
extern const double kSuitLengthProbability[14];
// 1 / k! for k = 0..13.
extern const double kInverseFactorial[14];
// Declaring-side thresholds of lead judging, [tier][level - 1]: HCP for notrump contracts and
// total points for suit contracts.
extern const int kLeadNtThreshold[3][7];
extern const int kLeadSuitThreshold[3][7];
