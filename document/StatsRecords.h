#pragma once
// The statistics records of one seat: the record of one scored deal seen from that seat, the
// tallies by contract and outcome, the statistics of a set of deals, the per-scoring-method
// records and the block that holds them all. Every counter and every sum is 64-bit: a store
// keeps counting for as long as the player plays, and score sums of a few hundred thousand deals
// do not fit in 32 bits.
//
// Positions are relative to the recording seat: 0 self, 1 LHO, 2 partner, 3 RHO (4: none, a
// passed-out deal). Contracts are call codes, 16 x level + strain, 0 for a passed-out deal.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "core/FixedLenVec.h"
#include "core/Types.h"

using TStatCount = std::int64_t;

// One scored deal as seen by one seat. For a duplicate board the first five contract fields
// describe the first table and the `...2` fields the second.
struct sDealResultRecord {
  int m_dealer = 0;
  bool m_weVulnerable = false;
  bool m_theyVulnerable = false;
  CFixedLenVecRelativePosition4<int> m_hcp{0};
  CFixedLenVecRelativePosition4<int> m_voids{0};
  CFixedLenVecRelativePosition4<int> m_singletons{0};
  CFixedLenVecRelativePosition4<int> m_longSuits{0};  // suits of seven cards or more
  int m_declarer = 4;
  TCall m_contract = 0;
  int m_doubling = 0;
  int m_tricks = 0;  // by the declaring side
  int m_score = 0;   // for our side
  int m_scoringMethod = 0;
  int m_gameResult = 0;    // rubber: +1 we completed a game on this deal, -1 they did
  int m_rubberResult = 0;  // rubber: +1 a rubber ended here and we won it, -1 we lost it
  int m_winnerGames = 0;
  int m_loserGames = 0;
  int m_result = 0;  // the result under the scoring method (matchpoints in halves)
  int m_minResult = 0;
  int m_maxResult = 0;
  int m_declarer2 = 4;
  TCall m_contract2 = 0;
  int m_doubling2 = 0;
  int m_tricks2 = 0;
  int m_score2 = 0;
  bool operator==(const sDealResultRecord&) const = default;
};

// A 7 x 5 table by contract, level-major: cell 5 x (level - 1) + strain (clubs .. notrump). The
// cells live on the heap: a store holds thousands of these tables.
struct sContractTable {
  std::vector<TStatCount> m_cells = std::vector<TStatCount>(35, 0);
  // The cell of a bid; anything that is not a bid 1C..7NT throws std::out_of_range.
  TStatCount& mCellForContract(const TCall& call);
  TStatCount mCell(int level, int strain) const {
    return m_cells.at(static_cast<std::size_t>(5 * (level - 1) + strain));
  }
  TStatCount mLargest() const;
  bool operator==(const sContractTable&) const = default;
};

// How many contracts (or what sum of a weight) fell into each kind and each contract.
struct sContractTally {
  TStatCount m_Total = 0;
  TStatCount m_PartScore = 0;
  TStatCount m_Game = 0;
  TStatCount m_Slam = 0;
  TStatCount m_Minor = 0;
  TStatCount m_Major = 0;
  TStatCount m_Notrump = 0;
  TStatCount m_Undoubled = 0;
  TStatCount m_Doubled = 0;
  TStatCount m_Redoubled = 0;
  sContractTable m_AllByContract;
  sContractTable m_UndoubledByContract;
  sContractTable m_DoubledByContract;
  sContractTable m_RedoubledByContract;

  void mAdd(const TCall& call, const int& doubled, const TStatCount& weight);
  void mSubtract(const TCall& call, const int& doubled, const TStatCount& weight) { mAdd(call, doubled, -weight); }
  bool mRead(std::istream& in);
  bool mWrite(std::ostream& out) const;
  bool operator==(const sContractTally&) const = default;
};

// The six tallies of our contracts (declared, made, went down) and of theirs (defended, set,
// let make).
struct sContractOutcomes {
  sContractTally m_Declared;
  sContractTally m_Made;
  sContractTally m_WentDown;
  sContractTally m_Defended;
  sContractTally m_Set;
  sContractTally m_LetMake;

  // Nothing for a passed-out deal (call 0).
  void mAdd(const TCall& call, const int& doubled, const int& declarer, const int& tricks, const TStatCount& weight);
  void mSubtract(const TCall& call, const int& doubled, const int& declarer, const int& tricks,
                 const TStatCount& weight) {
    mAdd(call, doubled, declarer, tricks, -weight);
  }
  const sContractTally& mTally(int column) const;  // 0 declared .. 5 let make
  bool mRead(std::istream& in);
  bool mWrite(std::ostream& out) const;
  bool operator==(const sContractOutcomes&) const = default;
};

// The statistics of a set of deals.
struct sScoreStats {
  TStatCount m_Deals = 0;
  TStatCount m_PlusDeals = 0;
  TStatCount m_MinusDeals = 0;
  TStatCount m_ZeroDeals = 0;
  TStatCount m_TotalPlus = 0;
  TStatCount m_TotalMinus = 0;  // a magnitude
  std::array<TStatCount, 4> m_HcpSum{};
  std::array<TStatCount, 4> m_Voids{};
  std::array<TStatCount, 4> m_Singletons{};
  std::array<TStatCount, 4> m_LongSuits{};
  sContractOutcomes m_ByCount;
  sContractOutcomes m_ByJointHcp;
  sContractOutcomes m_ByScore;

  void mAdd(const sDealResultRecord& deal) { mApply(deal, 1); }
  void mSubtract(const sDealResultRecord& deal) { mApply(deal, -1); }
  bool mRead(std::istream& in);
  bool mWrite(std::ostream& out) const;
  bool operator==(const sScoreStats&) const = default;

 protected:
  void mApply(const sDealResultRecord& deal, int sign);
};

struct sRubberStats : sScoreStats {
  TStatCount m_plusRubberScores = 0;
  TStatCount m_minusRubberScores = 0;
  TStatCount m_zeroRubberScores = 0;
  TStatCount m_plusRubberTotal = 0;
  TStatCount m_minusRubberTotal = 0;
  TStatCount m_gamesWon = 0;
  TStatCount m_gamesLost = 0;
  TStatCount m_rubbersWon = 0;
  TStatCount m_rubbersLost = 0;
  TStatCount m_won20 = 0, m_won21 = 0, m_won12 = 0, m_won02 = 0;
  TStatCount m_lost20 = 0, m_lost21 = 0, m_lost12 = 0, m_lost02 = 0;
  sContractOutcomes m_rubberScores;

  void mAddDeal(const sDealResultRecord& deal) { mApplyRubber(deal, 1); }
  void mRemoveDeal(const sDealResultRecord& deal) { mApplyRubber(deal, -1); }
  bool mRead(std::istream& in);
  bool mWrite(std::ostream& out) const;
  bool operator==(const sRubberStats&) const = default;

 private:
  void mApplyRubber(const sDealResultRecord& deal, int sign);
};

struct sImpStats : sScoreStats {
  TStatCount m_wins = 0;
  TStatCount m_ties = 0;
  TStatCount m_losses = 0;
  TStatCount m_impsWon = 0;
  TStatCount m_impsLost = 0;
  sContractOutcomes m_winCounts;
  sContractOutcomes m_tieCounts;
  sContractOutcomes m_lossCounts;
  sContractOutcomes m_impsWonByContract;
  sContractOutcomes m_impsLostByContract;

  void mAddDeal(const sDealResultRecord& deal) { mApplyImps(deal, 1); }
  void mRemoveDeal(const sDealResultRecord& deal) { mApplyImps(deal, -1); }
  bool mRead(std::istream& in);
  bool mWrite(std::ostream& out) const;
  bool operator==(const sImpStats&) const = default;

 protected:
  void mApplyImps(const sDealResultRecord& deal, int sign);
};

// The IMP part is the board; the own fields are the second table.
struct sDuplicateStats : sImpStats {
  TStatCount m_plusScores2 = 0;
  TStatCount m_minusScores2 = 0;
  TStatCount m_passedOut2 = 0;
  TStatCount m_plusTotal2 = 0;
  TStatCount m_minusTotal2 = 0;
  sContractOutcomes m_counts2;
  sContractOutcomes m_jointHcp2;
  sContractOutcomes m_scores2;

  void mAddDeal(const sDealResultRecord& deal) { mApplyDuplicate(deal, 1); }
  void mRemoveDeal(const sDealResultRecord& deal) { mApplyDuplicate(deal, -1); }
  bool mRead(std::istream& in);
  bool mWrite(std::ostream& out) const;
  bool operator==(const sDuplicateStats&) const = default;

 private:
  void mApplyDuplicate(const sDealResultRecord& deal, int sign);
};

// Matchpoints are held in halves, so that half points stay whole numbers.
struct sMatchpointStats : sScoreStats {
  TStatCount m_matchpointsWon = 0;
  TStatCount m_matchpointsPossible = 0;
  TStatCount m_bottoms = 0;
  TStatCount m_tops = 0;
  sContractOutcomes m_wonByContract;
  sContractOutcomes m_possibleByContract;
  sContractOutcomes m_bottomsByContract;
  sContractOutcomes m_topsByContract;

  void mAddDeal(const sDealResultRecord& deal) { mApplyMatchpoints(deal, 1); }
  void mRemoveDeal(const sDealResultRecord& deal) { mApplyMatchpoints(deal, -1); }
  bool mRead(std::istream& in);
  bool mWrite(std::ostream& out) const;
  bool operator==(const sMatchpointStats&) const = default;

 private:
  void mApplyMatchpoints(const sDealResultRecord& deal, int sign);
};

// Every deal once in the any-method part (the base) and once more in its method's record.
struct sStatsBlock : sScoreStats {
  sRubberStats m_rubber;
  sDuplicateStats m_duplicate;
  sMatchpointStats m_matchpoint;
  sScoreStats m_raw;
  sImpStats m_butler;
  sImpStats m_crossImp;

  void mAddDeal(const sDealResultRecord& deal);
  void mRemoveDeal(const sDealResultRecord& deal);
  bool mRead(std::istream& in);
  bool mWrite(std::ostream& out) const;
  bool operator==(const sStatsBlock&) const = default;
};

// 0 .. 37 high-card points, 0 .. 13 tricks, 0 or a bid 1C .. 7NT.
bool IsStatsContract(int call);
