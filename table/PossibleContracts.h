#pragma once
// Which deal results give a raw duplicate score: made contracts with their tricks, and defeated
// contracts by doubled state and undertricks (a penalty does not depend on the contract).
// The tournament results code uses it for the other tables of a board, of which only the scores
// are kept.

#include <vector>

#include "core/Types.h"

// A row of the table of all distinct deal results. score is the magnitude of the result's score;
// vulnerable is the declaring side's vulnerability. A made row (or the passed-out row) has its
// bid and tricks; a defeated row has contract 0 and its undertricks.
struct sRawScoreRow {
  int score = 0;
  bool vulnerable = false;
  bool made = true;
  TCall contract = PASS;
  int doubled = 0;
  int tricks = 0;
  int undertricks = 0;

  bool operator==(const sRawScoreRow&) const = default;
};

// One result that gives the score asked about. A defeated contract has contract NO_CALL and
// tricks -1; a made one (or a passed-out deal, contract 0) has undertricks -1.
struct sPossibleContract {
  int declaringSide = NORTH_SOUTH;
  bool made = true;
  TCall contract = PASS;
  int doubled = 0;
  int tricks = 0;
  int undertricks = 0;

  bool operator==(const sPossibleContract&) const = default;
};

class CRawScore {
 public:
  // Every result that scores exactly rawScore (signed from North-South's side) under the
  // given vulnerability: made contracts by ascending bid, redoubled before doubled before
  // undoubled, then the defeated ones, redoubled first. A score that no result produces gives
  // an empty list; a magnitude above the largest penalty (7600) throws std::out_of_range.
  static std::vector<sPossibleContract> mListPossibleContracts(const int& rawScore, const bool& nsVulnerable,
                                                               const bool& ewVulnerable);

  // The 920 distinct results, sorted by score, then not vulnerable before vulnerable, made
  // before defeated, contract ascending, doubled descending.
  static const std::vector<sRawScoreRow>& mResultTable();
};
