#pragma once
// The auction of a table as one record per call position (CRecordedCall): the call and the
// chart texts kept with it. The supervisor holds it as its base, so `m_Calls[i]` reads as the
// call at position i, and the texts stay readable under their own names as read-only views of
// the same records: `m_CallChartNames[i]`, `m_CallChartPaths[i]`, `m_CallTextsKept[i]`. Nothing
// can write a text apart from its call.

#include <string>

#include "core/FixedLenVec.h"
#include "core/RecordedCall.h"

namespace auction_calls_detail {

using TRecords = CFixedLenVec<CRecordedCall, 319>;

// One field of every record, by position; the bounds are those of the records.
template <auto Field>
class CFieldView {
 public:
  explicit CFieldView(const TRecords* records) : m_records(records) {}
  CFieldView(const CFieldView&) = delete;
  CFieldView& operator=(const CFieldView&) = delete;

  decltype(auto) operator[](const int& index) const { return ((*m_records)[index].*Field)(); }
  static constexpr int size() { return TRecords::size(); }

 private:
  const TRecords* m_records;
};

}  // namespace auction_calls_detail

struct sAuctionCalls {
  sAuctionCalls() = default;
  // A copy's views look at its own records.
  sAuctionCalls(const sAuctionCalls& o) : m_Calls(o.m_Calls) {}
  sAuctionCalls& operator=(const sAuctionCalls& o) {
    m_Calls = o.m_Calls;
    return *this;
  }
  ~sAuctionCalls() = default;

  // The calls in order; 319 positions, the length of the longest legal auction.
  auction_calls_detail::TRecords m_Calls;
  // The two texts stored per call position (empty where none are kept), and per position
  // whether the call there was the pending call and its texts are stored.
  const auction_calls_detail::CFieldView<&CRecordedCall::mChartName> m_CallChartNames{&m_Calls};
  const auction_calls_detail::CFieldView<&CRecordedCall::mChartPath> m_CallChartPaths{&m_Calls};
  const auction_calls_detail::CFieldView<&CRecordedCall::mTextsKept> m_CallTextsKept{&m_Calls};
};
