#pragma once
// Where the post-compute check reaches call judging by simulation. Judging is built on the
// bidding situation by its own files; until it installs itself here the check behaves as with
// a bidding level of 0 (no simulation, only the fixed rules).

#include <functional>
#include <vector>

#include "core/Types.h"
#include "table/EngineHooks.h"

// JudgeTwoCallsHook is declared with the engine bundle (table/EngineHooks.h).

// Installed once at start-up (an empty function removes it).
void SetJudgeTwoCallsHook(JudgeTwoCallsHook hook);
// The judging of the table running on this thread (else the installed one); an empty function
// when judging is not installed.
JudgeTwoCallsHook GetJudgeTwoCallsHook();
