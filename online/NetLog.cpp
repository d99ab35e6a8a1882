/*
 * Passes each log line to the sink if one is set, otherwise to standard error.
 */
#include "online/NetLog.h"

#include <atomic>
#include <cstdio>

namespace {
std::atomic<NetLogSink> gSink{nullptr};
}

void SetNetLogSink(NetLogSink sink) { gSink.store(sink); }

void NetLog(const std::string& line) {
  if (NetLogSink sink = gSink.load()) {
    sink(line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}
