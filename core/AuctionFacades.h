#pragma once
// Read-only views of the auction for the bidding and play engines: each pairs one of the table
// supervisor's 319-entry vectors with its call count and refuses any index at or beyond the count,
// so an entry that is not yet part of the auction cannot be read. The count is read at every
// access, so a view follows the auction as it grows. Nothing is owned.
//
// The views are templates over the element type so that this layer needs neither the meaning
// records nor the engine records of the bidding engine; the engine names the instances
// (CVectorCMeaningFacade<CMeaning>, or its own aliases). The call view reads the call of each
// recorded position (CRecordedCall), which also holds the texts the view does not show.

#include <stdexcept>
#include <string>

#include "core/FixedLenVec.h"
#include "core/RecordedCall.h"
#include "core/Types.h"

namespace auction_facade_detail {

struct TCallFacadeName {
  static constexpr const char* text = "CVectorTCallFacade::operator[]";
};
struct MeaningFacadeName {
  static constexpr const char* text = "CVectorCMeaningFacade::operator[]";
};
struct EngineCallInfoFacadeName {
  static constexpr const char* text = "CVectorCEngineCallInfoFacade::operator[]";
};

template <class T>
const T& ValueOf(const T& element) {
  return element;
}
inline const TCall& ValueOf(const CRecordedCall& element) { return element.mCall(); }

// A view of the T of each Element of a vector (the element itself, or its call).
template <class T, class Name, class Element = T>
class Facade {
 public:
  using Vector = CFixedLenVec<Element, 319>;

  Facade(const Vector* vector, const int* count) : m_vector(vector), m_count(count) {}

  // An index at or beyond the count throws the view's text; a negative index passes that test
  // and is refused by the vector ("CFixedLenVec::operator[]").
  const T& operator[](const int& index) const {
    if (index >= *m_count) throw std::out_of_range(std::string(Name::text));
    return ValueOf((*m_vector)[index]);
  }

  int mCount() const { return *m_count; }

 private:
  const Vector* m_vector;
  const int* m_count;
};

}  // namespace auction_facade_detail

using CVectorTCallFacade =
    auction_facade_detail::Facade<TCall, auction_facade_detail::TCallFacadeName, CRecordedCall>;

template <class Meaning>
using CVectorCMeaningFacade = auction_facade_detail::Facade<Meaning, auction_facade_detail::MeaningFacadeName>;

template <class EngineCallInfo>
using CVectorCEngineCallInfoFacade =
    auction_facade_detail::Facade<EngineCallInfo, auction_facade_detail::EngineCallInfoFacadeName>;
