#pragma once
// The one log line of the online layer: every message dropped for what it holds is named here.
// Lines go to standard error unless a sink is set (the server prints them with a time; tests
// collect them). The sink is set once, before any connection starts.

#include <string>

using NetLogSink = void (*)(const std::string& line);

void SetNetLogSink(NetLogSink sink);  // null: standard error
void NetLog(const std::string& line);
