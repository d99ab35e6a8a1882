#pragma once
// Call judging by simulation: candidate contracts are played out on sampled deals that agree
// with the auction, scored, compared in pairs (IMPs, or win/tie/loss at matchpoints) and dropped
// by a sequential test; the best remaining candidate decides the call. The entry points are
// members of CBiddingSituation (bidding/BiddingSituation.h).

// Lets the post-compute check judge a penalty double by simulation. Call once at start-up.
void InstallCallJudging();
