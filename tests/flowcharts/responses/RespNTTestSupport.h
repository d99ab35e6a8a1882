#pragma once
// What the RespNT tests share: an auction before my call (each call with its engine code),
// what partner has shown, both sides' agreements, and the chart's run, applicability and
// interpretation on it.

#include <string>
#include <utility>
#include <vector>

#include "bidding/EngineCallInfo.h"
#include "bidding/Meaning.h"
#include "core/Types.h"
#include "profile/BiddingConventionTables.h"

using TConventionPairs = std::vector<std::pair<int, int>>;

struct NTSetup {
  NTSetup(int system_ = ConvValue::STANDARD_AMERICAN, TConventionPairs ours_ = {}, TConventionPairs theirs_ = {})
      : system(system_), ours(std::move(ours_)), theirs(std::move(theirs_)) {}
  int system;
  TConventionPairs ours;
  TConventionPairs theirs;
  sRange partnerHcp{15, 17};
  sRange partnerTp{15, 18};
  int specialCode = 0;
  bool specialFlag = false;
  int level = 0;  // the bidding level of both sides (0: judging answers its default)

  NTSetup& Partner(int hcpLo, int hcpHi, int tpLo, int tpHi) {
    partnerHcp = sRange(hcpLo, hcpHi);
    partnerTp = sRange(tpLo, tpHi);
    return *this;
  }
  NTSetup& Special(int code, bool flag = false) {
    specialCode = code;
    specialFlag = flag;
    return *this;
  }
};

// Calls from dealer North separated by spaces ("1H:1 1NT P"); a suffix gives the call's engine
// code, and without one the first bid carries 1 (an opening) and every other call 0.
struct NTRun {
  TCall call = PASS;
  std::string path;
  std::string trace;
  std::vector<int> codes;  // the special codes collected
};

NTRun RunRespNT(const NTSetup& setup, const std::string& auction, const std::string& hand);
bool RespNTAppliesTo(const NTSetup& setup, const std::string& auction);
CEngineCallInfo InterpretRespNT(const NTSetup& setup, const std::string& auction, TCall call);

TCall Call(const std::string& text);
std::string CallText(TCall call);
std::string RangeText(const sRange& r);
// Engine code, description, F/GF/A flags, announcement and the number of alternatives.
std::string Codes(const CEngineCallInfo& r);

// One hand of a tree table: the auction before my call, the call it must reach and its path.
struct NTTreeCase {
  const char* what;
  NTSetup setup;
  const char* auction;
  const char* hand;  // spades first
  const char* call;
  const char* path;
};

// The trace that a walk with this decision path writes through RespNT alone.
std::string RespNTTraceOfPath(const std::string& path);
// Runs every case (call, path and trace) and returns the names of the nodes they reached.
std::vector<std::string> WalkRespNTCases(const std::vector<NTTreeCase>& cases);

// The record as one line: Codes(), then each alternative's narrowed fields ("tp 11-37 D5-13 C5-13
// shows D"), alternatives separated by " | ".
std::string Described(const CEngineCallInfo& r);
