#pragma once
// Guessing the contract behind another table's score of a tournament board: every result that
// gives the score is listed, the computer players bid and play the board once on a private
// table, and the candidate that matches what they did (or that the strength and fit of the
// hands make most plausible) is chosen. A defeated contract is rebuilt from the simulated
// auction or the losing side's fits and its level fitted to the undertricks.

#include <vector>

#include "core/Deal.h"
#include "core/Types.h"
#include "table/PossibleContracts.h"

class CTableSupervisor;
struct sTsHelperArrays;

struct sGuessedContract {
  int m_Declarer = 4;      // 4 = none
  TCall m_Contract = 133;  // 0 passed out; 133 no result gives the score
  int m_Doubling = 0;
  int m_Tricks = 0;  // taken by the declarer's side
  bool operator==(const sGuessedContract&) const = default;
};

// score is North-South's; the board's vulnerability, deal (all 52 cards) and dealer. Runs the
// engines on an analysis table of the call's own, thinking under the caller's exchange (its stop
// request reaches them and is left as it was); a magnitude above 7600 throws std::out_of_range.
sGuessedContract GuessContractFromScore(const int& score, const bool& nsVulnerable, const bool& ewVulnerable,
                                        const CDeal& deal, const int& dealer, sTsHelperArrays& exchange);

// The same on a table given by the caller (a kind-0, all-computer table).
sGuessedContract GuessContractOnTable(CTableSupervisor& table, sTsHelperArrays& exchange, const int& score,
                                      const bool& nsVulnerable, const bool& ewVulnerable, const CDeal& deal,
                                      const int& dealer);

// The steps of the guess, exposed for the tests. The table is where the simulation left it.
bool GuessIsMadeContract(const std::vector<sPossibleContract>& list, int score, bool nsVulnerable, bool ewVulnerable,
                         const CDeal& deal);
sGuessedContract GuessDefeatedContract(CTableSupervisor& table, sTsHelperArrays& exchange,
                                       const std::vector<sPossibleContract>& list, bool nsVulnerable, bool ewVulnerable,
                                       const CDeal& deal, int dealer);

// Plays the board on the table: CV_SKIP_TO_NEXT_DEAL, the deal, then (with a contract other
// than 0) the contract, then computer steps until the deal is over. The stepping stops on a
// refused command and after a fixed number of steps, so a table that refuses the board can
// never hold it up. The commands go to the table with the caller's exchange, which they do not
// reset (CTableSupervisor::mDoPrivateCommand).
void PlayBoardOnTable(CTableSupervisor& table, sTsHelperArrays& exchange, const CDeal& deal, int dealer,
                      bool nsVulnerable, bool ewVulnerable, int declarer = 4, TCall contract = 0);
