// Constant tables of the judging sampler and of the declaring-side strength tiers.

#include "bidding/JudgeSimulation.h"

// Chance of exactly L cards of one suit in a 13-card hand, L = 0..13.
const double kSuitLengthProbability[14] = {0.01279,  0.08006,    0.20587,      0.28633,        0.23861,
                                           0.12469,  0.04156,    0.00882,      0.00117,        0.00009,
                                           0.000004, 0.00000009, 0.0000000008, 0.0000000000016};

const double kInverseFactorial[14] = {
    1.0,
    1.0,
    1.0 / 2.0,
    1.0 / 6.0,
    1.0 / 24.0,
    1.0 / 120.0,
    1.0 / 720.0,
    1.0 / 5040.0,
    1.0 / 40320.0,
    1.0 / 362880.0,
    1.0 / 3628800.0,
    1.0 / 39916800.0,
    1.0 / 479001600.0,
    1.0 / 6227020800.0,
};

// Row: tier 0 (strictest) .. 2; column: contract level 1..7. HCP of the declaring side at least.
const int kLeadNtThreshold[3][7] = {
    {0, 0, 23, 26, 28, 30, 35},
    {0, 0, 21, 25, 27, 28, 33},
    {0, 0, 20, 23, 25, 26, 30},
};

// Row: tier; column: contract level 1..7. Total points of the declaring side at least.
const int kLeadSuitThreshold[3][7] = {
    {0, 0, 0, 24, 28, 31, 36},
    {0, 0, 0, 22, 26, 29, 34},
    {0, 0, 0, 20, 24, 27, 31},
};
