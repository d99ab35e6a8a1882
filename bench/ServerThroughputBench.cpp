// Measures messages through the communications server on loopback: the server program is
// started on a free port (with its rate limits opened wide), a host and three guests sit at one
// table, and the time is taken from the first byte sent to the last message received.
//   guest to host: a guest's calls reach the host;
//   host to guests: the host's reports reach all three guests (each counted once per guest);
//   a deal's traffic: the messages of one deal (four deals out, 16 calls, 52 cards with their
//     turn notices, the dummy and the result) from the host to three guests, without the
//     players' pacing.
// Prints messages per second (median of several batches).

#include <cstdio>

#include "bench/BenchSupport.h"
#include "online/NetMsgIds.h"
#include "online/NetMsgWriter.h"
#include "testkit/OnlineSamples.h"
#include "testkit/OnlineScript.h"

using bench_support::MedianMicrosPerItem;

namespace {

bool ReceiveCount(CScriptedNetClient& c, int count) {
  sNetMsgEntry e;
  for (int i = 0; i < count; ++i)
    if (!c.mNext(e, 10000)) return false;
  return true;
}

std::string Records(const std::vector<sNetMsgEntry>& entries) {
  std::string bytes;
  for (const auto& e : entries) {
    std::string text;
    if (NetMsgWriteEnvelope(e, text)) bytes += NetFrameRecord(text);
  }
  return bytes;
}

// One deal as the host reports it, with what each guest receives of it.
std::vector<sNetMsgEntry> DealTraffic(int& perGuest) {
  std::vector<sNetMsgEntry> d;
  perGuest = 0;
  for (int seat = NORTH; seat <= WEST; ++seat) {
    sNetDealMsg m;
    m.m_seat = seat;
    m.m_dealer = NORTH;
    m.m_hand = NetSampleHand();
    d.push_back(NetMsgEntry(MSG_NEW_DEAL, m));
  }
  perGuest += 1;  // its own hand only
  for (int i = 0; i < 16; ++i) {
    d.push_back(NetMsgEntry(MSG_YOUR_CALL, sNetSeatMsg{i % 4}));
    d.push_back(NetMsgEntry(MSG_CALL_MADE, sNetCallMsg{i % 4, i < 13 ? PASS : BID(4, SPADES)}));
    perGuest += 2;
  }
  for (int i = 0; i < 52; ++i) {
    d.push_back(NetMsgEntry(MSG_YOUR_PLAY, sNetSeatMsg{i % 4}));
    d.push_back(NetMsgEntry(MSG_CARD_PLAYED, sNetCardMsg{i % 4, i / 13, 1 << (i % 13)}));
    perGuest += 2;
    if (i == 0) {
      d.push_back(NetMsgEntry(MSG_SHOW_HAND, sNetHandMsg{NORTH, NetSampleHand()}));
      ++perGuest;
    }
  }
  d.push_back(NetSampleEntry(MSG_DUPLICATE_RESULT));
  ++perGuest;
  return d;
}

}  // namespace

int main() {
  CServerProcess server;
  const int port = server.mStart(VIVAZE_SERVER_PROGRAM, {"--quiet", "--rate", "10000000", "--burst", "10000000"});
  if (port <= 0) {
    std::fprintf(stderr, "the server did not start\n");
    return 1;
  }
  CScriptedNetClient host;
  CScriptedNetClient guests[3];
  sNetMsgEntry e;
  if (!host.mConnect(port) || !host.mSend(NetOpenTable("Bench", "Host", SOUTH)) || !host.mWaitFor(MSG_TABLE_OPENED, e))
    return 1;
  for (auto& g : guests)
    if (!g.mConnect(port) || !g.mSend(NetOpenTable("Bench", "Guest", kNetNoSeat)) || !g.mWaitFor(MSG_TABLE_INFO, e))
      return 1;
  host.mDrain(200);
  for (auto& g : guests) g.mDrain(200);

  constexpr int kBurst = 500;
  std::vector<sNetMsgEntry> calls(kBurst, NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{NORTH, PASS}));
  const std::string callBytes = Records(calls);
  bool ok = true;
  const double guestToHost = MedianMicrosPerItem(1, [&] {
    ok = ok && guests[0].mSendRaw(callBytes) && ReceiveCount(host, kBurst);
  });
  std::vector<sNetMsgEntry> reports(kBurst, NetMsgEntry(MSG_CALL_MADE, sNetCallMsg{NORTH, PASS}));
  const std::string reportBytes = Records(reports);
  const double hostToGuests = MedianMicrosPerItem(1, [&] {
    ok = ok && host.mSendRaw(reportBytes);
    for (auto& g : guests) ok = ok && ReceiveCount(g, kBurst);
  });
  int perGuest = 0;
  const std::string dealBytes = Records(DealTraffic(perGuest));
  const double deal = MedianMicrosPerItem(1, [&] {
    ok = ok && host.mSendRaw(dealBytes);
    for (auto& g : guests) ok = ok && ReceiveCount(g, perGuest);
  });
  if (!ok) {
    std::fprintf(stderr, "messages were lost\n");
    return 1;
  }
  std::printf("guest to host:     %10.0f messages per second\n", kBurst * 1e6 / guestToHost);
  std::printf("host to 3 guests:  %10.0f messages per second delivered\n", 3 * kBurst * 1e6 / hostToGuests);
  std::printf("a deal's traffic:  %10.3f ms per deal (%d messages to each of 3 guests)\n", deal / 1000.0, perGuest);
  return 0;
}
