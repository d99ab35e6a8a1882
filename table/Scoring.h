#pragma once
// Duplicate scoring of one finished deal and the IMP scale.
//
// For the table supervisor: every score here is from North-South's side (positive when
// North-South gain). Use
//   ComputeContractScore(declarer, level, strain, tricks, doubled, nsVul, ewVul)
//     when the contract is at hand as level and strain (level 0 = passed out), and
//   NorthSouthScore(declarer, contractCall, tricks, doubled, nsVul, ewVul)
//     when it is at hand as the contract call (0 = passed out).
// Both already give the North-South view; do not negate them for an East-West declarer.
// For a seat's own view negate the result for East-West seats.

#include "core/FixedLenVec.h"
#include "core/Types.h"

// The smallest absolute score difference worth i IMPs, i = 0..24.
const CFixedLenVec25<int>& ImpThresholds();

// The score of a deal from North-South's side; tricks are those of the declaring partnership
// and doubled is 0, 1 or 2. The three parts receive the declarer side's trick points,
// overtrick points (or minus the penalty) and bonus points; all three are 0 for a passed-out deal.
int ComputeContractScoreParts(const int& declarer, const int& level, const int& strain, const int& tricks,
                              const int& doubled, const bool& nsVulnerable, const bool& ewVulnerable, int& trickPoints,
                              int& overUnderPoints, int& bonusPoints);

int ComputeContractScore(const int& declarer, const int& level, const int& strain, const int& tricks,
                         const int& doubled, const bool& nsVulnerable, const bool& ewVulnerable);

// The same score with the contract given as its call; 0 for a passed-out deal (call 0).
// A contract call that is neither 0 nor a bid throws std::out_of_range("NorthSouthScore").
int NorthSouthScore(const int& declarer, const TCall& contract, const int& tricks, const int& doubled,
                    const bool& nsVulnerable, const bool& ewVulnerable);

// Signed IMPs for a signed score difference.
int ScoreToImps(const int& scoreDifference);

// The penalty (positive) that the declaring side concedes for its undertricks (1..13), with
// the declarer's vulnerability and doubled state. Rubber and duplicate scoring share it.
int UndertrickPenalty(int undertricks, bool declarerVulnerable, int doubled);

// Trick points of a made contract after doubling, as counted below the line.
int ContractTrickPoints(int level, int strain, int doubled);

// Overtrick points of a made contract.
int OvertrickPoints(int overtricks, int strain, int doubled, bool declarerVulnerable);
