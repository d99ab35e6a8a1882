#pragma once
// Where the post-compute check reaches call judging by simulation. Judging is built on the
// bidding situation by its own files; until it installs itself here the check behaves as with
// a bidding level of 0 (no simulation, only the fixed rules).

#include <functional>
#include <vector>

#include "core/Types.h"

class CBiddingSituation;

// Judges two candidate contracts (call, declarer, doubled flag, redoubled flag each) on the
// situation and returns the call to make, or defaultCall when the judging gives no answer.
using JudgeTwoCallsHook =
    std::function<TCall(CBiddingSituation& situation, std::vector<int>* codes, TCall call1, int declarer1, int doubled1,
                        int redoubled1, TCall call2, int declarer2, int doubled2, int redoubled2, TCall defaultCall)>;

// Installed once at start-up (an empty function removes it).
void SetJudgeTwoCallsHook(JudgeTwoCallsHook hook);
// An empty function when judging is not installed.
JudgeTwoCallsHook GetJudgeTwoCallsHook();
