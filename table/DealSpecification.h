#pragma once
// Where the deals of a series come from (filled by the creator of the supervisor).
//   kind 0: only deals given by the caller; 1..5: deal indexes from `m_Index` (5 filters);
//   6: the indexes of `m_IndexList`; 7..11: deal numbers from `m_Number` (filters as 1..5);
//   12: the numbers of `m_NumberList`.

#include <list>

#include "core/VectorOfDigits.h"

struct sDealSpecification {
  sDealSpecification() = default;
  explicit sDealSpecification(const int& kind) : m_Kind(kind) {}

  int m_Kind = 0;
  int m_Index = 0;
  CVectorOfDigits m_Number{0};
  std::list<int> m_IndexList;
  std::list<CVectorOfDigits> m_NumberList;
};
