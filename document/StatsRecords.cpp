/*
 * Keeps running totals of recorded deals and reads and writes them as numbers parted by blanks. A
 * deal enters at sStatsBlock::mAddDeal, which books it in the block's own totals and then in the
 * part its scoring method selects; from there it goes down through sContractOutcomes and
 * sContractTally to single cells of sContractTable. The mApply methods take a sign, +1 to add and
 * -1 to remove, so one body does both. The numbers carry no labels, so each mRead must take them
 * in exactly the order its mWrite gives them.
 */
#include "document/StatsRecords.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace {

// End of file counts as unusable too. A number that stops right at the end of the stream sets eof,
// so a read succeeds only if something follows the last number, such as the space that the writers
// put after every value.
bool usable(const std::istream& in) { return !in.eof() && !in.fail() && !in.bad(); }
bool usable(const std::ostream& out) { return !out.fail() && !out.bad(); }

template <class... T>
void readAll(std::istream& in, T&... values) {
  ((in >> values), ...);
}

void writeLine(std::ostream& out, std::initializer_list<TStatCount> values) {
  for (TStatCount v : values) out << v << ' ';
  out << '\n';
}

void writeTable(std::ostream& out, const sContractTable& t) {
  for (TStatCount v : t.m_cells) out << v << ' ';
  out << '\n';
}

void readTable(std::istream& in, sContractTable& t) {
  for (TStatCount& v : t.m_cells) in >> v;
}

// +1, 0 or -1 by the sign of a value.
int signOf(int v) { return (v > 0) - (v < 0); }

}  // namespace

// 0 stands for a deal without a contract. Otherwise the remainder by 16 is the strain, 0 to 4: 52
// is 3 * 16 + 4 and passes, 53 leaves 5 and fails.
bool IsStatsContract(int call) {
  if (call == 0) return true;
  return call >= 16 && call <= 116 && call % 16 <= 4;
}

// --- sContractTable ---

TStatCount& sContractTable::mCellForContract(const TCall& call) {
  // Five strains to a level, levels from 1: call 52 is level 3, strain 4, so cell 5 * 2 + 4 = 14.
  // An index outside the table makes at() throw.
  const int strain = BID_STRAIN(call);
  return m_cells.at(static_cast<std::size_t>(5 * (BID_LEVEL(call) - 1) + strain));
}

TStatCount sContractTable::mLargest() const {
  // Starting from 0 means that a table with only negative cells, which score weights can produce,
  // gives 0.
  TStatCount largest = 0;
  for (TStatCount v : m_cells) largest = std::max(largest, v);
  return largest;
}

// --- sContractTally ---

void sContractTally::mAdd(const TCall& call, const int& doubled, const TStatCount& w) {
  // w is a weight, not always 1: it can be points or a score, and it is negative for a removed
  // deal or a minus score. The same w goes into the total and into one count of each of the three
  // groupings, so each grouping adds up to m_Total.
  const int strain = BID_STRAIN(call);
  m_Total += w;
  // Game starts at 52 (3 notrump), leaves out 64 and 65 (4 clubs and 4 diamonds) and ends at 84 (5
  // notrump); anything above is a slam. The call alone decides, so doubling never moves a part
  // score into game.
  if (call > 51 && call != 64 && call != 65) {
    if (call > 84)
      m_Slam += w;
    else
      m_Game += w;
  } else {
    m_PartScore += w;
  }
  if (strain <= 1)
    m_Minor += w;
  else if (strain > 3)
    m_Notrump += w;
  else
    m_Major += w;
  // A value other than 0 and 1 is booked as redoubled.
  if (doubled == 0) {
    m_Undoubled += w;
    m_UndoubledByContract.mCellForContract(call) += w;
  } else if (doubled == 1) {
    m_Doubled += w;
    m_DoubledByContract.mCellForContract(call) += w;
  } else {
    m_Redoubled += w;
    m_RedoubledByContract.mCellForContract(call) += w;
  }
  m_AllByContract.mCellForContract(call) += w;
}

bool sContractTally::mRead(std::istream& in) {
  if (!usable(in)) return false;
  // Once an extraction fails, the ones after it do nothing, so a false return can leave the tally
  // partly filled.
  readAll(in, m_Total, m_PartScore, m_Game, m_Slam, m_Minor, m_Major, m_Notrump, m_Undoubled, m_Doubled, m_Redoubled);
  for (sContractTable* t : {&m_AllByContract, &m_UndoubledByContract, &m_DoubledByContract, &m_RedoubledByContract})
    readTable(in, *t);
  return usable(in);
}

bool sContractTally::mWrite(std::ostream& out) const {
  if (!usable(out)) return false;
  writeLine(out, {m_Total, m_PartScore, m_Game, m_Slam, m_Minor, m_Major, m_Notrump, m_Undoubled, m_Doubled,
                  m_Redoubled});
  for (const sContractTable* t :
       {&m_AllByContract, &m_UndoubledByContract, &m_DoubledByContract, &m_RedoubledByContract})
    writeTable(out, *t);
  return usable(out);
}

// --- sContractOutcomes ---

void sContractOutcomes::mAdd(const TCall& call, const int& doubled, const int& declarer, const int& tricks,
                             const TStatCount& w) {
  // A passed-out deal has no level to read and belongs to no column, so the outcomes stay
  // unchanged.
  if (call == 0) return;
  const bool made = tricks >= BID_LEVEL(call) + 6;
  // Declarers 0 and 2 count as the store's own side. Each contract goes into two tallies, so
  // m_Declared stays the sum of m_Made and m_WentDown, and m_Defended that of m_Set and m_LetMake.
  if (declarer == 0 || declarer == 2) {
    m_Declared.mAdd(call, doubled, w);
    (made ? m_Made : m_WentDown).mAdd(call, doubled, w);
  } else {
    m_Defended.mAdd(call, doubled, w);
    (made ? m_LetMake : m_Set).mAdd(call, doubled, w);
  }
}

const sContractTally& sContractOutcomes::mTally(int column) const {
  switch (column) {
    case 0: return m_Declared;
    case 1: return m_Made;
    case 2: return m_WentDown;
    case 3: return m_Defended;
    case 4: return m_Set;
    case 5: return m_LetMake;
    default: throw std::out_of_range("sContractOutcomes::mTally");
  }
}

bool sContractOutcomes::mRead(std::istream& in) {
  if (!usable(in)) return false;
  for (sContractTally* t : {&m_Declared, &m_Made, &m_WentDown, &m_Defended, &m_Set, &m_LetMake}) t->mRead(in);
  return usable(in);
}

bool sContractOutcomes::mWrite(std::ostream& out) const {
  if (!usable(out)) return false;
  for (const sContractTally* t : {&m_Declared, &m_Made, &m_WentDown, &m_Defended, &m_Set, &m_LetMake}) t->mWrite(out);
  return usable(out);
}

// --- sScoreStats ---

void sScoreStats::mApply(const sDealResultRecord& d, int sign) {
  // A removal must be given the same record that was added: only then does sign -1 take back
  // exactly what +1 put in.
  m_Deals += sign;
  if (d.m_score == 0) {
    m_ZeroDeals += sign;
  } else if (d.m_score < 0) {
    m_MinusDeals += sign;
    // m_TotalMinus is kept as a positive sum: adding a score of -100 raises it by 100, removing
    // that deal lowers it by 100.
    m_TotalMinus -= sign * static_cast<TStatCount>(d.m_score);
  } else {
    m_PlusDeals += sign;
    m_TotalPlus += sign * static_cast<TStatCount>(d.m_score);
  }
  for (int r = 0; r < 4; ++r) {
    m_HcpSum[r] += sign * d.m_hcp[r];
    m_Voids[r] += sign * d.m_voids[r];
    m_Singletons[r] += sign * d.m_singletons[r];
    m_LongSuits[r] += sign * d.m_longSuits[r];
  }
  // The same contract is booked three times, with weight 1, the joint points of hands 0 and 2, and
  // the score, so a sum cell divided by its m_ByCount cell is an average.
  m_ByCount.mAdd(d.m_contract, d.m_doubling, d.m_declarer, d.m_tricks, sign);
  m_ByJointHcp.mAdd(d.m_contract, d.m_doubling, d.m_declarer, d.m_tricks,
                    sign * static_cast<TStatCount>(d.m_hcp[0] + d.m_hcp[2]));
  m_ByScore.mAdd(d.m_contract, d.m_doubling, d.m_declarer, d.m_tricks, sign * static_cast<TStatCount>(d.m_score));
}

bool sScoreStats::mRead(std::istream& in) {
  if (!usable(in)) return false;
  readAll(in, m_Deals, m_PlusDeals, m_MinusDeals, m_ZeroDeals, m_TotalPlus, m_TotalMinus);
  for (auto* v : {&m_HcpSum, &m_Voids, &m_Singletons, &m_LongSuits})
    for (TStatCount& x : *v) in >> x;
  m_ByCount.mRead(in);
  m_ByJointHcp.mRead(in);
  m_ByScore.mRead(in);
  return usable(in);
}

bool sScoreStats::mWrite(std::ostream& out) const {
  if (!usable(out)) return false;
  writeLine(out, {m_Deals, m_PlusDeals, m_MinusDeals, m_ZeroDeals, m_TotalPlus, m_TotalMinus});
  for (const auto* v : {&m_HcpSum, &m_Voids, &m_Singletons, &m_LongSuits})
    for (TStatCount x : *v) out << x << ' ';
  out << '\n';
  m_ByCount.mWrite(out);
  m_ByJointHcp.mWrite(out);
  m_ByScore.mWrite(out);
  return usable(out);
}

// --- sRubberStats ---

void sRubberStats::mApplyRubber(const sDealResultRecord& d, int sign) {
  mApply(d, sign);
  switch (signOf(d.m_result)) {
    case 1:
      m_plusRubberScores += sign;
      m_plusRubberTotal += sign * static_cast<TStatCount>(d.m_result);
      break;
    case -1:
      m_minusRubberScores += sign;
      m_minusRubberTotal -= sign * static_cast<TStatCount>(d.m_result);
      break;
    default: m_zeroRubberScores += sign; break;
  }
  if (d.m_gameResult != 0) {
    (d.m_gameResult > 0 ? m_gamesWon : m_gamesLost) += sign;
    if (d.m_rubberResult != 0) {
      const bool won = d.m_rubberResult > 0;
      (won ? m_rubbersWon : m_rubbersLost) += sign;
      // Exactly one split count moves. Two games for the winner go to a 21 count if the loser has
      // 1, else to a 20 count; one game goes to a 12 count and any other number to a 02 count,
      // whatever m_loserGames holds.
      TStatCount* split = nullptr;
      if (d.m_winnerGames == 2)
        split = d.m_loserGames == 1 ? (won ? &m_won21 : &m_lost21) : (won ? &m_won20 : &m_lost20);
      else if (d.m_winnerGames == 1)
        split = won ? &m_won12 : &m_lost12;
      else
        split = won ? &m_won02 : &m_lost02;
      *split += sign;
    }
  }
  m_rubberScores.mAdd(d.m_contract, d.m_doubling, d.m_declarer, d.m_tricks, sign * static_cast<TStatCount>(d.m_result));
}

bool sRubberStats::mRead(std::istream& in) {
  if (!sScoreStats::mRead(in)) return false;
  readAll(in, m_plusRubberScores, m_minusRubberScores, m_zeroRubberScores, m_plusRubberTotal, m_minusRubberTotal,
          m_gamesWon, m_gamesLost, m_rubbersWon, m_rubbersLost, m_won20, m_won21, m_won12, m_won02, m_lost20, m_lost21,
          m_lost12, m_lost02);
  m_rubberScores.mRead(in);
  return usable(in);
}

bool sRubberStats::mWrite(std::ostream& out) const {
  if (!sScoreStats::mWrite(out)) return false;
  writeLine(out, {m_plusRubberScores, m_minusRubberScores, m_zeroRubberScores, m_plusRubberTotal, m_minusRubberTotal,
                  m_gamesWon, m_gamesLost, m_rubbersWon, m_rubbersLost, m_won20, m_won21, m_won12, m_won02, m_lost20,
                  m_lost21, m_lost12, m_lost02});
  m_rubberScores.mWrite(out);
  return usable(out);
}

// --- sImpStats ---

void sImpStats::mApplyImps(const sDealResultRecord& d, int sign) {
  mApply(d, sign);
  const TStatCount result = d.m_result;
  // The sign is applied here, so callers pass the plain size of a result: for a removed loss of 5
  // the weight is 5 and -5 is booked.
  auto tally = [&](sContractOutcomes& t, TStatCount w) {
    t.mAdd(d.m_contract, d.m_doubling, d.m_declarer, d.m_tricks, sign * w);
  };
  if (result > 0) {
    m_wins += sign;
    m_impsWon += sign * result;
    tally(m_winCounts, 1);
    tally(m_impsWonByContract, result);
  } else if (result < 0) {
    m_losses += sign;
    m_impsLost -= sign * result;
    tally(m_lossCounts, 1);
    tally(m_impsLostByContract, -result);
  } else {
    m_ties += sign;
    tally(m_tieCounts, 1);
  }
}

bool sImpStats::mRead(std::istream& in) {
  if (!sScoreStats::mRead(in)) return false;
  readAll(in, m_wins, m_ties, m_losses, m_impsWon, m_impsLost);
  for (sContractOutcomes* t : {&m_winCounts, &m_tieCounts, &m_lossCounts, &m_impsWonByContract, &m_impsLostByContract})
    t->mRead(in);
  return usable(in);
}

bool sImpStats::mWrite(std::ostream& out) const {
  if (!sScoreStats::mWrite(out)) return false;
  writeLine(out, {m_wins, m_ties, m_losses, m_impsWon, m_impsLost});
  for (const sContractOutcomes* t :
       {&m_winCounts, &m_tieCounts, &m_lossCounts, &m_impsWonByContract, &m_impsLostByContract})
    t->mWrite(out);
  return usable(out);
}

// --- sDuplicateStats ---

void sDuplicateStats::mApplyDuplicate(const sDealResultRecord& d, int sign) {
  // This books the first contract and m_result; the rest of the method books the second contract
  // of the same deal.
  mApplyImps(d, sign);
  const TStatCount score2 = d.m_score2;
  if (score2 > 0) {
    m_plusScores2 += sign;
    m_plusTotal2 += sign * score2;
  } else if (score2 < 0) {
    m_minusScores2 += sign;
    m_minusTotal2 -= sign * score2;
  } else {
    m_passedOut2 += sign;
  }
  auto tally = [&](sContractOutcomes& t, TStatCount w) {
    t.mAdd(d.m_contract2, d.m_doubling2, d.m_declarer2, d.m_tricks2, sign * w);
  };
  tally(m_counts2, 1);
  // The points of hands 0 and 2 serve both contracts. A m_contract2 of 0 leaves all three tables
  // as they are.
  tally(m_jointHcp2, d.m_hcp[0] + d.m_hcp[2]);
  tally(m_scores2, score2);
}

bool sDuplicateStats::mRead(std::istream& in) {
  if (!sImpStats::mRead(in)) return false;
  readAll(in, m_plusScores2, m_minusScores2, m_passedOut2, m_plusTotal2, m_minusTotal2);
  for (sContractOutcomes* t : {&m_counts2, &m_jointHcp2, &m_scores2}) t->mRead(in);
  return usable(in);
}

bool sDuplicateStats::mWrite(std::ostream& out) const {
  if (!sImpStats::mWrite(out)) return false;
  writeLine(out, {m_plusScores2, m_minusScores2, m_passedOut2, m_plusTotal2, m_minusTotal2});
  for (const sContractOutcomes* t : {&m_counts2, &m_jointHcp2, &m_scores2}) t->mWrite(out);
  return usable(out);
}

// --- sMatchpointStats ---

void sMatchpointStats::mApplyMatchpoints(const sDealResultRecord& d, int sign) {
  mApply(d, sign);
  auto tally = [&](sContractOutcomes& t, TStatCount w) {
    t.mAdd(d.m_contract, d.m_doubling, d.m_declarer, d.m_tricks, sign * w);
  };
  // Result and maximum are summed apart, so a share over many deals weighs each deal by its
  // maximum: 6 of 12 and 2 of 2 give 8 of 14.
  m_matchpointsWon += sign * static_cast<TStatCount>(d.m_result);
  m_matchpointsPossible += sign * static_cast<TStatCount>(d.m_maxResult);
  tally(m_wonByContract, d.m_result);
  tally(m_possibleByContract, d.m_maxResult);
  // Tested before the top, so a deal whose result and maximum are both 0 counts as a bottom only.
  if (d.m_result == 0) {
    m_bottoms += sign;
    tally(m_bottomsByContract, 1);
  } else if (d.m_result == d.m_maxResult) {
    m_tops += sign;
    tally(m_topsByContract, 1);
  }
}

bool sMatchpointStats::mRead(std::istream& in) {
  if (!sScoreStats::mRead(in)) return false;
  readAll(in, m_matchpointsWon, m_matchpointsPossible, m_bottoms, m_tops);
  for (sContractOutcomes* t : {&m_wonByContract, &m_possibleByContract, &m_bottomsByContract, &m_topsByContract})
    t->mRead(in);
  return usable(in);
}

bool sMatchpointStats::mWrite(std::ostream& out) const {
  if (!sScoreStats::mWrite(out)) return false;
  writeLine(out, {m_matchpointsWon, m_matchpointsPossible, m_bottoms, m_tops});
  for (const sContractOutcomes* t : {&m_wonByContract, &m_possibleByContract, &m_bottomsByContract, &m_topsByContract})
    t->mWrite(out);
  return usable(out);
}

// --- sStatsBlock ---

void sStatsBlock::mAddDeal(const sDealResultRecord& d) {
  sScoreStats::mAdd(d);
  switch (d.m_scoringMethod) {
    case 1: m_rubber.mAddDeal(d); break;
    case 2: m_duplicate.mAddDeal(d); break;
    case 3: m_matchpoint.mAddDeal(d); break;
    case 4: m_raw.mAdd(d); break;
    case 5: m_butler.mAddDeal(d); break;
    case 6: m_crossImp.mAddDeal(d); break;
    // A deal with another method still counts in the block's own totals, and mRemoveDeal treats it
    // the same way.
    default: break;
  }
}

void sStatsBlock::mRemoveDeal(const sDealResultRecord& d) {
  sScoreStats::mSubtract(d);
  switch (d.m_scoringMethod) {
    case 1: m_rubber.mRemoveDeal(d); break;
    case 2: m_duplicate.mRemoveDeal(d); break;
    case 3: m_matchpoint.mRemoveDeal(d); break;
    case 4: m_raw.mSubtract(d); break;
    case 5: m_butler.mRemoveDeal(d); break;
    case 6: m_crossImp.mRemoveDeal(d); break;
    default: break;
  }
}

bool sStatsBlock::mRead(std::istream& in) {
  if (!usable(in)) return false;
  // Every part is read whatever the one before gave; the stream's state tells the outcome.
  sScoreStats::mRead(in);
  m_rubber.mRead(in);
  m_duplicate.mRead(in);
  m_matchpoint.mRead(in);
  m_raw.mRead(in);
  m_butler.mRead(in);
  m_crossImp.mRead(in);
  return usable(in);
}

bool sStatsBlock::mWrite(std::ostream& out) const {
  if (!usable(out)) return false;
  // The parts' results can be ignored: a failed stream stays failed, each later part returns at
  // once, and the last test reports it.
  sScoreStats::mWrite(out);
  m_rubber.mWrite(out);
  m_duplicate.mWrite(out);
  m_matchpoint.mWrite(out);
  m_raw.mWrite(out);
  m_butler.mWrite(out);
  m_crossImp.mWrite(out);
  return usable(out);
}
