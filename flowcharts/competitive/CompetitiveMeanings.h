#pragma once
// The hand descriptions of the competitive charts, written the way their tables read: "TP 13+",
// "hearts 4 or fewer", "spades exactly 5". Each setter narrows one end of one field of a
// default description and leaves the other end as it was.

#include "bidding/EngineCallInfo.h"
#include "bidding/Meaning.h"

class Desc {
 public:
  Desc() = default;
  explicit Desc(const CMeaning& start) : m(start) {}

  Desc& TpMin(int n) { return lo(m.m_TP, n); }
  Desc& TpMax(int n) { return hi(m.m_TP, n); }
  Desc& Tp(int a, int b) { return lo(m.m_TP, a).hi(m.m_TP, b); }
  Desc& HcpMin(int n) { return lo(m.m_HCP, n); }
  Desc& HcpMax(int n) { return hi(m.m_HCP, n); }
  Desc& Hcp(int a, int b) { return lo(m.m_HCP, a).hi(m.m_HCP, b); }
  Desc& PtMin(int n) { return lo(m.m_PTx2, n); }
  Desc& Pt(int a, int b) { return lo(m.m_PTx2, a).hi(m.m_PTx2, b); }
  Desc& LenMin(int s, int n) { return lo(m.m_Length[s], n); }
  Desc& LenMax(int s, int n) { return hi(m.m_Length[s], n); }
  Desc& Len(int s, int a, int b) { return lo(m.m_Length[s], a).hi(m.m_Length[s], b); }
  Desc& LenIs(int s, int n) { return Len(s, n, n); }
  Desc& SHcpMin(int s, int n) { return lo(m.m_SuitHCP[s], n); }
  Desc& SHcpMax(int s, int n) { return hi(m.m_SuitHCP[s], n); }
  Desc& SHcp(int s, int a, int b) { return lo(m.m_SuitHCP[s], a).hi(m.m_SuitHCP[s], b); }
  Desc& HonMin(int s, int n) { return lo(m.m_Honours[s], n); }
  Desc& HonMax(int s, int n) { return hi(m.m_Honours[s], n); }
  Desc& HonIs(int s, int n) { return lo(m.m_Honours[s], n).hi(m.m_Honours[s], n); }
  Desc& StopMin(int s, int n) { return lo(m.m_Stoppers[s], n); }
  Desc& Stop(int s, int a, int b) { return lo(m.m_Stoppers[s], a).hi(m.m_Stoppers[s], b); }
  // The three-state marks: 1 yes, -1 no.
  Desc& Lead(int s) {
    m.m_WantsLead[s] = 1;
    return *this;
  }
  Desc& Ace(int s, int mark) {
    m.m_Ace[s] = mark;
    return *this;
  }
  Desc& Show(int strain) {
    m.m_Shown[strain] = true;
    return *this;
  }
  // Every suit but `except` in a..b.
  Desc& OthersLen(int except, int a, int b) {
    for (int s = 0; s < 4; ++s)
      if (s != except) Len(s, a, b);
    return *this;
  }

  operator const CMeaning&() const { return m; }
  CMeaning m;

 private:
  Desc& lo(sRange& r, int n) {
    r.min = n;
    return *this;
  }
  Desc& hi(sRange& r, int n) {
    r.max = n;
    return *this;
  }
};

// The record being filled: the first description becomes the only alternative, later ones are
// added as further alternatives.
class Record {
 public:
  explicit Record(TCall call) { r.m_Call = call; }
  Record& Code(int code) {
    r.m_EngineCode = code;
    return *this;
  }
  Record& Description(int index) {
    r.m_Description = index;
    return *this;
  }
  Record& Alert() {
    r.m_Alert = true;
    return *this;
  }
  Record& Forcing() {
    r.m_Forcing = true;
    return *this;
  }
  Record& GameForcing() {
    r.m_GameForcing = true;
    return *this;
  }
  Record& Add(const CMeaning& m) {
    if (r.mAlternatives().empty())
      r.mSetMeaning(m);
    else
      r.mOr(m);
    return *this;
  }
  Record& Deny(const CMeaning& m) {
    r.mAddToSecondList(m);
    return *this;
  }
  operator CEngineCallInfo() const { return r; }
  CEngineCallInfo r;
};
