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
#include "tests/flowcharts/bench/ChartBench.h"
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
  bool tableModeFlag = true;
  int specialCode = 0;
  bool weVul = false;
  bool theyVul = false;
};

struct Result {
  TCall call = PASS;
  std::string path;
  std::string trace;                 // the trace lines, "\n"-separated
  std::vector<std::string> visited;  // "Chart/Node" in visiting order
  std::string misfit;                // empty when the call's interpretation admits the hand
  int tp = 0;                        // my total points as the chart saw them
  std::string pending;               // the chart a switch named that is not built yet
};

// Runs RespSuit (which must apply) for my hand ("AKJ54.K3.Q82.976", spades first).
Result Run(const Setup& setup, const std::string& hand);
// Whether RespSuit applies to the auction.
bool Applies(const Setup& setup);
// The interpretation of my call by RespSuit, with the special codes it collected.
CEngineCallInfo Interpret(const Setup& setup, TCall call, std::vector<int>* codes = nullptr);

TCall Call(const std::string& text);
std::string CallText(TCall call);

// One hand of a tree table; the call "pending X" means that the walk ends in a switch to the
// chart X, which is not built yet.
struct TreeCase {
  const char* what;
  Setup setup;
  const char* hand;
  const char* call;
  const char* path;
};

// Walks every case through the chart, checking its call, path and trace; returns the nodes of
// RespSuit that the walks visited, and collects "what: misfit" for every computed call whose
// interpretation does not admit the hand.
std::vector<std::string> WalkEveryCase(const TreeCase* begin, const TreeCase* end,
                                       std::vector<std::string>* misfits = nullptr);

// The trace that a walk with this decision path writes.
std::string TraceOfPath(const std::string& path);

// Shorthands for agreements.
inline std::pair<int, int> On(int slot) { return {slot, ConvValue::IS_ON}; }
inline std::pair<int, int> Is(int slot, int value) { return {slot, value}; }

// Agreements the tables name, as (slot, value) pairs.
inline const auto kSplinters = On(ConvSlot::SPLINTERS);
inline const auto kSoloway = Is(ConvSlot::JUMP_SHIFTS, ConvValue::SOLOWAY_JUMP_SHIFTS);
inline const auto kWeakJS = Is(ConvSlot::JUMP_SHIFTS, ConvValue::WEAK_JUMP_SHIFTS);
inline const auto kBergen = Is(ConvSlot::ONE_MAJOR_THREE_MAJOR, ConvValue::BERGEN_RAISES);
inline const auto kInvBergen = Is(ConvSlot::ONE_MAJOR_THREE_MAJOR, ConvValue::INVERTED_BERGEN_RAISES);
inline const auto kLimit = Is(ConvSlot::ONE_MAJOR_THREE_MAJOR, ConvValue::LIMIT_RAISES);
inline const auto kJacoby = On(ConvSlot::JACOBY_2NT_CONVENTION);
inline const auto kForcing1NT = Is(ConvSlot::ONE_MAJOR_ONE_NOTRUMP, ConvValue::FORCING_1NT);
inline const auto kInverted = Is(ConvSlot::ONE_MINOR_THREE_MINOR, ConvValue::INVERTED_RAISES);
inline const auto kNegX = On(ConvSlot::NEGATIVE_DOUBLES);
inline const auto kNegTo3S = Is(ConvSlot::NEGATIVE_DOUBLE_LIMIT, ConvValue::NEGATIVE_DOUBLE_LIMIT_3S);
inline const auto kEastern = Is(ConvSlot::OPPONENTS_SUIT_CUEBIDDING, ConvValue::EASTERN_CUEBIDS);
inline const auto kWestern = Is(ConvSlot::OPPONENTS_SUIT_CUEBIDDING, ConvValue::WESTERN_CUEBIDS);
inline const auto kLimitPlus = Is(ConvSlot::OPPONENTS_SUIT_CUEBIDDING, ConvValue::LIMIT_RAISE_PLUS);
inline const auto kUoU = Is(ConvSlot::TWO_SUITER_DEFENSE, ConvValue::UNUSUAL_OVER_UNUSUAL_CONVENTION);
inline const auto kInvisible = Is(ConvSlot::TWO_SUITER_DEFENSE, ConvValue::INVISIBLE_CUEBIDS);
inline const auto kDrury = Is(ConvSlot::PASSED_HAND_RESPONSES, ConvValue::DRURY_CONVENTION);
inline const auto kTwoWayDrury = Is(ConvSlot::PASSED_HAND_RESPONSES, ConvValue::TWO_WAY_REVERSE_DRURY);
inline const auto kTruscott = On(ConvSlot::TRUSCOTT_2NT_CONVENTION);
inline const auto kMulti = Is(ConvSlot::ARTIFICIAL_TWO_LEVEL_OPENINGS, ConvValue::MULTI);
inline const auto kBenjamin = Is(ConvSlot::TWO_LEVEL_OPENINGS, ConvValue::BENJAMIN);
inline const auto kWeakTwos = Is(ConvSlot::TWO_LEVEL_OPENINGS, ConvValue::WEAK_TWOS);
inline const auto kMcCabe = On(ConvSlot::MCCABE);
inline const auto kControls = Is(ConvSlot::RESPONSE_TO_STRONG_TWO_CLUBS, ConvValue::CONTROL_RESPONSES);
inline const auto kSteps = Is(ConvSlot::RESPONSE_TO_STRONG_TWO_CLUBS, ConvValue::STEP_RESPONSES);
inline const auto kDoubleNegative = Is(ConvSlot::RESPONSE_TO_STRONG_TWO_CLUBS, ConvValue::DOUBLE_NEGATIVE_CONVENTION);
inline const auto kInv3 = On(ConvSlot::INVITATIONAL_THREE_LEVEL_JUMPS);
inline const auto kWeakJumpOvercalls = On(ConvSlot::WEAK_JUMP_OVERCALLS);
inline const auto kNegTo2S = Is(ConvSlot::NEGATIVE_DOUBLE_LIMIT, ConvValue::NEGATIVE_DOUBLE_LIMIT_2S);
inline const auto kArtificialMinors = On(ConvSlot::ARTIFICIAL_MINORS_AFTER_DOUBLE);
inline const auto kRobo = On(ConvSlot::ROBO_VIVAZE_MAJOR_RAISES);
inline const auto kGradedOgust = Is(ConvSlot::WEAK_TWO_TWO_NOTRUMPS, ConvValue::GRADED_OGUST);
inline const auto kPassedWeakJS = On(ConvSlot::PASSED_HAND_WEAK_JUMP_SHIFTS);

std::string RangeText(const sRange& r);

// The marks of a record: engine code, description, forcing, game forcing, alert, announcement,
// alternatives / second list.
std::string Marks(const CEngineCallInfo& r);

}  // namespace resp_test

namespace resp_test {

// The fields of a description named by `want` ("TP 6-12, S 0-3, hcp(S) 5-10, shown S") written
// the same way from the record, so that a table can compare the two texts. Keys: TP, HCP, PT,
// the suit letters C D H S (lengths), hcp(X), hon(X), stop(X), aces, kings, ace(X), lead(X),
// shown X, not X.
std::string Fields(const CMeaning& m, const std::string& want);

}  // namespace resp_test
