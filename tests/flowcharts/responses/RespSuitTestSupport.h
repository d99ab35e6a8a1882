#pragma once
// What the suit-response tests share: one response decision (agreements, the auction up to my
// call, what partner's opening and RHO's call showed), the chart run with its decision path and
// trace, and the interpretation of a response in that auction.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bidding/ChartWalker.h"
#include "bidding/EngineCallInfo.h"
#include "core/Types.h"
#include "profile/BiddingConventionTables.h"

namespace resp_test {

// One response decision. The auction is written from the first call to RHO's call ("1S P",
// "P P 1H 2C"); partner (North) opened, so passes before the opening make me a passed hand.
struct Setup {
  int system = ConvValue::STANDARD_AMERICAN;
  std::vector<std::pair<int, int>> conv = {};
  const char* auction = "1S P";
  int rhoCode = 0;                        // the engine code of RHO's call
  std::optional<CMeaning> rhoShown = {};  // what RHO's call showed (default: by the call)
  std::vector<std::pair<int, int>> theirConv = {};
  bool weVul = false;
  bool theyVul = false;
  int partnerMinLen = -1;  // partner's shown minimum in the opening suit (-1: by the opening)
  int partnerMinTp = -1;
  bool tableModeFlag = true;
  int specialCode = 0;
};

struct Result {
  TCall call = PASS;
  std::string path;
  std::string trace;  // the trace lines, "\n"-separated
  int tp = 0;         // my total points as the chart saw them
};

// Runs RespSuit (which must apply) for my hand ("AKJ54.K3.Q82.976", spades first).
Result Run(const Setup& setup, const std::string& hand);
// Whether RespSuit applies to the auction.
bool Applies(const Setup& setup);
// The interpretation of my call by RespSuit, with the special codes it collected.
CEngineCallInfo Interpret(const Setup& setup, TCall call, std::vector<int>* codes = nullptr);

TCall Call(const std::string& text);
std::string CallText(TCall call);

// One hand of a tree table.
struct TreeCase {
  const char* what;
  Setup setup;
  const char* hand;
  const char* call;
  const char* path;
};

// Walks every case through the chart, checking its call, path and trace; returns the nodes
// that the walks visited.
std::vector<std::string> WalkEveryCase(const TreeCase* begin, const TreeCase* end);

// The trace that a walk with this decision path writes.
std::string TraceOfPath(const std::string& path);

// Shorthands for agreements.
inline std::pair<int, int> On(int slot) { return {slot, ConvValue::IS_ON}; }
inline std::pair<int, int> Is(int slot, int value) { return {slot, value}; }

std::string RangeText(const sRange& r);

// The marks of a record: engine code, description, forcing, game forcing, alert, announcement,
// alternatives / second list.
std::string Marks(const CEngineCallInfo& r);

}  // namespace resp_test
