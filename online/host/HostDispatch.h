#pragma once
// Between the host table and the message layer: a host report as a queue entry with its
// message record, and a host-bound queue entry handed to the host table's handler.

#include <string>

#include "online/NetMessages.h"
#include "online/host/HostEvent.h"
#include "online/host/HostTable.h"

// The queue entry of a host report (id and record).
sNetMsgEntry HostEventToEntry(const sNetEvent& event);

// What became of a host-bound entry offered to the host table.
enum class HostVerdict : int {
  kTaken,    // the handler took it
  kRefused,  // the handler could not take it (wrong turn, illegal call, bad seat ...)
  kNoRecord  // the entry lacks the record its id needs, or its id is none the host takes
};
HostVerdict OfferToHost(CNetServerRobots& host, const sNetMsgEntry& entry);
