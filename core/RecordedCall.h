#pragma once
// One position of a table's auction: the call made there and, when the computer made it as its
// pending call, the chart that chose it and the path taken through that chart.
//
// The call and its texts are one value, so they cannot drift apart: writing a bare call clears
// the texts, and texts are only ever stored together with the call they belong to. Read as a
// call, a record is its call, so the auction reads as a sequence of calls wherever one is wanted.

#include <string>
#include <utility>

#include "core/Types.h"

class CRecordedCall {
 public:
  CRecordedCall() = default;
  // A call without texts (a call the user made, or one the computer's pending call did not
  // become).
  CRecordedCall(TCall call) : m_Call(call) {}  // NOLINT(google-explicit-constructor): a record is its call

  // The computer's pending call with the chart name and path that were kept with it.
  static CRecordedCall WithTexts(TCall call, std::string chartName, std::string chartPath) {
    CRecordedCall r(call);
    r.m_TextsKept = true;
    r.m_ChartName = std::move(chartName);
    r.m_ChartPath = std::move(chartPath);
    return r;
  }

  // Writing a bare call replaces the whole record: no texts of an earlier call stay behind.
  CRecordedCall& operator=(TCall call) {
    m_Call = call;
    m_TextsKept = false;
    m_ChartName.clear();
    m_ChartPath.clear();
    return *this;
  }

  operator TCall() const { return m_Call; }  // NOLINT(google-explicit-constructor)
  const TCall& mCall() const { return m_Call; }
  bool mTextsKept() const { return m_TextsKept; }
  const std::string& mChartName() const { return m_ChartName; }  // empty unless the texts are kept
  const std::string& mChartPath() const { return m_ChartPath; }

 private:
  TCall m_Call = 0;
  bool m_TextsKept = false;
  std::string m_ChartName;
  std::string m_ChartPath;
};
