#pragma once
// What the viewer model's source files share.

#include <stdexcept>
#include <vector>

#include "viewer/FlowchartScreen.h"

namespace flowchart_detail {

// The bounds-tested element access of every per-chart and per-node list.
template <class T>
const T& At(const std::vector<T>& v, const int& i) {
  if (i < 0 || static_cast<std::size_t>(i) >= v.size()) throw std::out_of_range("invalid vector<T> subscript");
  return v[static_cast<std::size_t>(i)];
}
template <class T>
T& At(std::vector<T>& v, const int& i) {
  if (i < 0 || static_cast<std::size_t>(i) >= v.size()) throw std::out_of_range("invalid vector<T> subscript");
  return v[static_cast<std::size_t>(i)];
}

}  // namespace flowchart_detail

// The one box of a chart that is not read.
sFlowchartNode PlaceholderFlowchartNode();
