#pragma once
// The failures that the table turns into a Pass (computer call) or an empty interpretation
// (recorded call). The table swallows them as the game requires; this log keeps them visible,
// so tests can assert that no chart failed unexpectedly. Thread-safe.

#include <string>
#include <vector>

struct sEngineFailure {
  std::string m_Where;  // "call" (a computer call) or "interpretation" (a recorded call)
  std::string m_What;   // the exception's text
  bool m_NoChart;       // no chart applied, or a switch or hand-over named a chart not built
                        // yet (expected while a situation has no chart yet)
};

void RecordEngineFailure(const std::string& where, const std::string& what);
std::vector<sEngineFailure> EngineFailures();
// Failures other than "no chart applies" and hand-overs to charts not built yet.
int UnexpectedEngineFailureCount();
void ClearEngineFailures();
