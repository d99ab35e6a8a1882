#pragma once
// A figure kept once per contract, 1C to 7NT: seven rows (level 1..7) of five strains, addressed
// by the contract's call code.

#include "core/FixedLenVec.h"
#include "core/Types.h"

class CContractTable {
 public:
  // The cells start at 0; owners clear or fill them as they need.
  CContractTable() : m_cells(CFixedLenVecSuit5<int>(0)) {}

  // The cell of the contract's level and strain. Pass, Double, Redouble, 133 and other non-bids
  // throw "BID_STRAIN"; the level-8 codes throw "CFixedLenVec7::operator[]".
  int& mCellForContract(const TCall& contract) {
    const int strain = BID_STRAIN(contract);
    return m_cells[BID_LEVEL(contract) - 1][strain];
  }
  const int& mCellForContract(const TCall& contract) const {
    const int strain = BID_STRAIN(contract);
    return m_cells[BID_LEVEL(contract) - 1][strain];
  }

  bool operator==(const CContractTable& o) const { return m_cells == o.m_cells; }

 private:
  CFixedLenVec7<CFixedLenVecSuit5<int>> m_cells;
};
