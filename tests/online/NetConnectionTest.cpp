#include "online/NetConnection.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <atomic>
#include <chrono>
#include <thread>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A loopback port on which nothing listens: bound, then given up.
int DeadPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  close(fd);
  return ntohs(a.sin_port);
}

TEST(NetConnection, AsksFirstAtTheSixtySecondFailedAttemptAndGivesUpOnNo) {
  gnConnectRetries = 0;
  CNetConnection c;
  c.m_bLocalServer = true;
  c.m_port = DeadPort();
  c.m_retryWaitMs = 0;
  int asked = 0, attemptsBeforeAsking = -1;
  c.m_askRetry = [&] {
    if (asked++ == 0) attemptsBeforeAsking = gnConnectRetries.load() + 1;
    return asked < 3;  // yes twice, then no
  };
  EXPECT_FALSE(c.mConnect());
  EXPECT_EQ(attemptsBeforeAsking, 62);
  EXPECT_EQ(asked, 3);  // every failure after the first question asks again
  EXPECT_FALSE(c.m_pSocket);
}

TEST(NetConnection, ClosingANeverConnectedRecordOnlyClearsIt) {
  CNetConnection c;
  c.mClose();
  EXPECT_FALSE(c.m_pSocket);
  c.mSend("dropped");  // nothing to send through: nothing happens
}

TEST(NetComThread, EndsAtOnceWhenClosedWhileItCannotConnect) {
  gnConnectRetries = 0;
  CNetComThread com;
  com.m_connection.m_bLocalServer = true;
  com.m_connection.m_port = DeadPort();
  com.m_connection.m_retryWaitMs = 5;
  com.mStart();
  com.mPostClose();
  com.mJoin();
  EXPECT_FALSE(com.mRunning());
  EXPECT_FALSE(com.mConnected());
}

}  // namespace

// A peer that accepts one connection and then resets it.
struct ResettingPeer {
  int listener = -1;
  int port = 0;
  ResettingPeer() {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(listener, 1);
    socklen_t len = sizeof a;
    getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
  }
  ~ResettingPeer() {
    if (listener >= 0) close(listener);
  }
  // Resets the connection it accepts, and any other that waits (a connection attempt repeated
  // under load), by closing the listener too.
  void mAcceptAndReset() {
    const int fd = accept(listener, nullptr, nullptr);
    linger hard{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    close(fd);
    close(listener);
    listener = -1;
  }
};

TEST(NetConnection, ASendThatFailsSaysSoAndNothingMoreIsSent) {
  ResettingPeer peer;
  CNetConnection c;
  c.m_bLocalServer = true;
  c.m_port = peer.port;
  c.m_connectTimeoutMs = 60000;
  ASSERT_TRUE(c.mConnect());
  peer.mAcceptAndReset();
  bool failed = false;
  for (int i = 0; i < 1000 && !failed; ++i) failed = !c.mSend(std::string(4000, 'x'));
  EXPECT_TRUE(failed);
  EXPECT_FALSE(c.mSend("after"));
  c.mClose();
}
