/*
 * Checks the HTTP page fetcher against a real socket: a small server in the test's own thread
 * sends a canned reply, and the fetched text is compared with it. The first test also passes the
 * fetcher on to the update check. The last one covers a port where nobody listens and an address
 * of another scheme.
 */
#include "widgets/HttpPageFetcher.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <chrono>

#include "document/UserMessages.h"
#include "document/Utilities.h"
#include "platform/SettingsStore.h"

namespace {

// A web server on the loopback that answers every request with one fixed reply and notes the
// request lines it got.
struct LocalServer {
  QTcpServer server;
  QByteArray body;
  std::vector<std::string> requests;
  explicit LocalServer(QByteArray reply) : body(std::move(reply)) {
    server.listen(QHostAddress::LocalHost);
    // The handlers run in the test's thread, so a reply goes out only while a fetcher call
    // processes Qt events. They capture this, so the struct must stay where it was built.
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* s = server.nextPendingConnection()) {
        QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
          const QByteArray request = s->readAll();
          requests.push_back(request.left(request.indexOf('\r')).toStdString());
          s->write("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(body.size()) +
                   "\r\n\r\n" + body);
          // Bytes still waiting are sent before the socket closes, so the reply isn't cut short.
          s->disconnectFromHost();
        });
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(server.serverPort()); }
};

}  // namespace

TEST(HttpPageFetcher, ReadsTheVersionPageAndFindsTheNewerVersion) {
  LocalServer web("290001\r\n");
  CHttpPageFetcher fetcher(web.address() + "/");
  EXPECT_TRUE(fetcher.mIsReachable());
  std::string text;
  ASSERT_EQ(fetcher.mFetch(kVersionPage, text), CPageFetcher::PAGE_READ);
  EXPECT_EQ(text, "290001\r\n");
  // One request comes from mIsReachable and one from mFetch; they are counted before
  // CheckForUpdate gets the same fetcher.
  ASSERT_EQ(web.requests.size(), 2u);
  EXPECT_EQ(web.requests[0], "GET / HTTP/1.1");
  EXPECT_EQ(web.requests[1], std::string("GET ") + kVersionPage + " HTTP/1.1");

  CMemorySettingsStore settings, machine;
  CRecordingMessages messages;
  // The installed version is one below the page's 290001, so the check must answer true.
  WriteLocalMachineString(machine, "SOFTWARE\\Orvane\\Vivaze Tavik 29 Internet Update\\Local Version", "Version",
                          "290000");
  EXPECT_TRUE(CheckForUpdate(sUpdateCheck{&settings, &machine, &messages, &fetcher}));
  EXPECT_TRUE(messages.m_Shown.empty());
}

TEST(HttpPageFetcher, KeepsAtMost1024BytesOfAReply) {
  LocalServer web(QByteArray(5000, 'x'));
  CHttpPageFetcher fetcher(web.address());
  std::string text;
  ASSERT_EQ(fetcher.mFetch(kNewsPage, text), CPageFetcher::PAGE_READ);
  EXPECT_EQ(text.size(), 1024u);
}

// No server on the port: the check is over within its time-out and reports the server as not
// reachable; an address that is no web address is never asked.
TEST(HttpPageFetcher, AServerThatIsNotThereIsUnreachable) {
  quint16 port = 0;
  {
    // The system picks a free port, and closing the probe at the end of the block leaves it
    // without a listener.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    port = probe.serverPort();
  }
  CHttpPageFetcher fetcher("http://127.0.0.1:" + std::to_string(port), 1000);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(fetcher.mIsReachable());
  // The old text shows that a failed fetch empties its output.
  std::string text = "old";
  EXPECT_EQ(fetcher.mFetch(kVersionPage, text), CPageFetcher::PAGE_UNREACHABLE);
  EXPECT_TRUE(text.empty());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_FALSE(CHttpPageFetcher("file:///etc/passwd").mIsReachable());
}
