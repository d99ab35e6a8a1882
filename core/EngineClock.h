#pragma once
// The one clock that the engines read for their time budgets: milliseconds since the program
// started, from a steady (wall) clock. Tests install a clock of their own.

#include <functional>

long long EngineClockMs();

// Replaces the clock; an empty function restores the steady clock.
void SetEngineClockForTesting(std::function<long long()> clock);
