/*
 * Turns the result of one deal into bridge points and a score difference into IMPs. The parts
 * function splits a contract into trick, over/under and bonus points by calling the small helpers,
 * and the two score functions above it return only its total. Totals are signed for North-South,
 * while the separate parts are from declarer's side. No state is kept between calls.
 */
#include "table/Scoring.h"

#include <cstdlib>
#include <stdexcept>

// Expects at least one undertrick: the doubled formulas would give -100 for zero.
int UndertrickPenalty(int undertricks, bool declarerVulnerable, int doubled) {
  const int n = undertricks;
  int penalty = 0;
  if (doubled == 0) {
    penalty = declarerVulnerable ? 100 * n : 50 * n;
  } else {
    if (declarerVulnerable) {
      penalty = 300 * n - 100;
    } else {
      // Doubled and not vulnerable, one to three down cost 100, 300 and 500; each further trick
      // adds 300, so four down is 700 + 100 = 800.
      penalty = 200 * n - 100;
      if (n > 3) penalty += 100 * (n - 3);
    }
    if (doubled == 2) penalty *= 2;
  }
  return penalty;
}

int ContractTrickPoints(int level, int strain, int doubled) {
  int points = strain <= DIAMONDS ? 20 * level : 30 * level;
  // The extra 10 for the first notrump trick must come before the doubling: 1NT redoubled is (30 +
  // 10) * 4 = 160.
  if (strain == NOTRUMP) points += 10;
  if (doubled != 0) points *= 2;
  if (doubled == 2) points *= 2;
  return points;
}

int OvertrickPoints(int overtricks, int strain, int doubled, bool declarerVulnerable) {
  int points = 0;
  if (doubled == 0) {
    points = (strain <= DIAMONDS ? 20 : 30) * overtricks;
  } else {
    points = overtricks * (declarerVulnerable ? 200 : 100);
    if (doubled == 2) points *= 2;
  }
  return points;
}

namespace {
bool DeclarerVulnerable(const int& declarer, const bool& nsVulnerable, const bool& ewVulnerable) {
  CFixedLenVecPartnership2<bool> vulnerable;
  vulnerable[NORTH_SOUTH] = nsVulnerable;
  vulnerable[EAST_WEST] = ewVulnerable;
  return vulnerable[PartnershipOf(declarer)];
}

int BonusOfMadeContract(int level, int trickPoints, int doubled, bool vulnerable) {
  int bonus = 0;
  if (doubled != 0) bonus += doubled == 2 ? 100 : 50;
  // The trick points arrive already doubled, so two spades doubled (120) earns the game bonus.
  // Slams are always worth at least 120, so their bonuses add to the game bonus here.
  if (trickPoints < 100) {
    bonus += 50;
  } else {
    bonus += vulnerable ? 500 : 300;
    if (level == 6) bonus += vulnerable ? 750 : 500;
    if (level == 7) bonus += vulnerable ? 1500 : 1000;
  }
  return bonus;
}
}  // namespace

int ComputeContractScoreParts(const int& declarer, const int& level, const int& strain, const int& tricks,
                              const int& doubled, const bool& nsVulnerable, const bool& ewVulnerable, int& trickPoints,
                              int& overUnderPoints, int& bonusPoints) {
  // Cleared first so that a passed-out or defeated contract leaves no stale values in the caller's
  // variables.
  trickPoints = 0;
  overUnderPoints = 0;
  bonusPoints = 0;
  // A passed-out deal scores nothing whatever the other inputs, even a declarer of "none".
  if (level <= 0) return 0;
  const bool northSouthDeclared = PartnershipOf(declarer) == NORTH_SOUTH;
  const bool vulnerable = DeclarerVulnerable(declarer, nsVulnerable, ewVulnerable);

  const int diff = tricks - (level + 6);
  if (diff < 0) {
    const int penalty = UndertrickPenalty(-diff, vulnerable, doubled);
    overUnderPoints = -penalty;
    return northSouthDeclared ? -penalty : penalty;
  }

  trickPoints = ContractTrickPoints(level, strain, doubled);
  overUnderPoints = OvertrickPoints(diff, strain, doubled, vulnerable);
  bonusPoints = BonusOfMadeContract(level, trickPoints, doubled, vulnerable);
  const int total = trickPoints + overUnderPoints + bonusPoints;
  // Four spades by East-West with eleven tricks, not vulnerable, gives 120 + 30 + 300 = 450 and
  // returns -450.
  return northSouthDeclared ? total : -total;
}

int ComputeContractScore(const int& declarer, const int& level, const int& strain, const int& tricks,
                         const int& doubled, const bool& nsVulnerable, const bool& ewVulnerable) {
  int trickPoints = 0;
  int overUnderPoints = 0;
  int bonusPoints = 0;
  return ComputeContractScoreParts(declarer, level, strain, tricks, doubled, nsVulnerable, ewVulnerable, trickPoints,
                                   overUnderPoints, bonusPoints);
}

int NorthSouthScore(const int& declarer, const TCall& contract, const int& tricks, const int& doubled,
                    const bool& nsVulnerable, const bool& ewVulnerable) {
  if (contract == PASS) return 0;
  // The remainder test rejects values between the two bounds whose low part is not a strain.
  if (contract < BID(1, CLUBS) || contract > BID(7, NOTRUMP) || contract % 16 > NOTRUMP)
    throw std::out_of_range("NorthSouthScore");
  // ComputeContractScore already answers from North-South's side: no further sign change.
  return ComputeContractScore(declarer, BID_LEVEL(contract), BID_STRAIN(contract), tricks, doubled, nsVulnerable,
                              ewVulnerable);
}

int ScoreToImps(const int& scoreDifference) {
  const CFixedLenVec25<int>& thresholds = ImpThresholds();
  // A difference of INT_MIN has no positive counterpart; it is as far beyond 4000 as any.
  const long long a = std::llabs(static_cast<long long>(scoreDifference));
  // Searches down from the top for the highest threshold reached; an exact match counts, and the
  // index itself is the number of IMPs.
  int index = 24;
  while (index > 0 && a < thresholds[index]) --index;
  return scoreDifference < 0 ? -index : index;
}
