// The communications server: a console program that listens on 127.0.0.1 port 6688 (or a LAN
// address given as an option) and carries the messages of any number of online tables. SIGTERM
// or SIGINT stops it cleanly; its last line on standard output tells how many calls and cards it
// carried ("relayed N calls and M cards").

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QHostAddress>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "online/NetConnection.h"
#include "online/NetLog.h"
#include "server/ServerListener.h"

namespace {
bool gQuiet = false;
// Goes to standard error, so that standard output is left to the lines a calling program may read:
// the listening address and the final counts.
void PrintLog(const std::string& line) {
  if (gQuiet) return;
  const QByteArray when = QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8();
  std::fprintf(stderr, "%s %s\n", when.constData(), line.c_str());
}

// A stop signal only writes a byte here; the event loop reads it and quits, so the counts are
// printed outside the signal handler.
int gStopPipe[2] = {-1, -1};
// Only write is called, because a handler may interrupt the program anywhere, even inside an
// allocation or printf. The result does not matter: when the pipe is full, bytes that will stop
// the program are already waiting in it.
void OnStopSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(gStopPipe[1], &byte, 1);
}
// The pipe is made first, so the handler never runs without one. O_NONBLOCK serves both ends: the
// handler cannot hang on a full pipe, and the reading loop in main ends when the pipe is empty.
// SA_RESTART lets interrupted system calls go on instead of failing with EINTR.
bool CatchStopSignals() {
  if (pipe2(gStopPipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  return sigaction(SIGTERM, &action, nullptr) == 0 && sigaction(SIGINT, &action, nullptr) == 0;
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("vivaze-tavik-29-server");
  QCommandLineParser parser;
  parser.setApplicationDescription("Vivaze Tavik 29 communications server for online play");
  parser.addHelpOption();
  const QCommandLineOption address("address", "Listen at this address (default 127.0.0.1; a LAN address to serve the LAN).", "address", "127.0.0.1");
  const QCommandLineOption port("port", "Listen at this port (default 6688; 0: any free port).", "port", QString::number(kNetServerPort));
  const QCommandLineOption rate("rate", "Messages a second a connection may send (default 20; a host ten times that).", "count", "20");
  const QCommandLineOption burst("burst", "Messages a connection may send at once (default 60).", "count", "60");
  const QCommandLineOption connections("max-connections", "Connections served at once (default 256).", "count", "256");
  const QCommandLineOption tables("max-tables", "Tables open at once (default 64).", "count", "64");
  const QCommandLineOption perAddress("max-connections-per-address",
                                      "Connections from one address at once (default 16; behind a tunnel or one "
                                      "router all players come from one address: raise it there).",
                                      "count", "16");
  const QCommandLineOption tablesPerAddress("max-tables-per-address", "Tables opened from one address at once (default 4).",
                                            "count", "4");
  const QCommandLineOption messageTimeout("message-timeout",
                                          "Seconds a connection has for its first message and for every message it "
                                          "begins (default 5).",
                                          "seconds", "5");
  const QCommandLineOption lobbyTimeout("lobby-timeout", "Seconds a connection may sit at no table (default 60).",
                                        "seconds", "60");
  const QCommandLineOption tableIdle("table-idle-timeout",
                                     "Seconds a table at which no guest sits stays open while nothing comes from it "
                                     "(default 900; 0: for ever).",
                                     "seconds", "900");
  const QCommandLineOption quiet("quiet", "Write no log lines.");
  parser.addOptions({address, port, rate, burst, connections, tables, perAddress, tablesPerAddress, messageTimeout,
                     lobbyTimeout, tableIdle, quiet});
  // Ends the program by itself on --help or an unknown option; the values are checked below.
  parser.process(app);

  sServerLimits limits;
  // Every conversion overwrites ok, so all gathers the results, and one bad value anywhere refuses
  // the start.
  bool ok = true, all = true;
  limits.m_messagesPerSecond = parser.value(rate).toDouble(&ok);
  all = all && ok && limits.m_messagesPerSecond > 0;
  limits.m_burst = parser.value(burst).toDouble(&ok);
  all = all && ok && limits.m_burst >= 1;
  // toUInt fails on a negative number or other text. Zero passes here and for both table limits,
  // but not for the connections per address.
  limits.m_maxConnections = parser.value(connections).toUInt(&ok);
  all = all && ok;
  limits.m_maxTables = parser.value(tables).toUInt(&ok);
  all = all && ok;
  limits.m_maxConnectionsPerAddress = parser.value(perAddress).toUInt(&ok);
  all = all && ok && limits.m_maxConnectionsPerAddress >= 1;
  limits.m_maxTablesPerAddress = parser.value(tablesPerAddress).toUInt(&ok);
  all = all && ok;
  // Seconds, a fraction too; at most a day.
  auto milliseconds = [&parser, &all](const QCommandLineOption& o, bool zeroAllowed) -> int64_t {
    bool good = false;
    const double s = parser.value(o).toDouble(&good);
    if (!good || !(s >= 0 && s <= 86400) || (!zeroAllowed && s * 1000 < 1)) all = false;
    return good ? static_cast<int64_t>(s * 1000) : 0;
  };
  limits.m_messageTimeoutMs = milliseconds(messageTimeout, false);
  limits.m_lobbyTimeoutMs = milliseconds(lobbyTimeout, false);
  limits.m_tableIdleMs = milliseconds(tableIdle, true);
  const uint portNumber = parser.value(port).toUInt(&ok);
  // Checked while still a uint: the cast to quint16 below would quietly turn 70000 into 4464.
  all = all && ok && portNumber <= 65535;
  // Takes a numeric address only; a host name is not looked up and leaves the address null, which
  // is refused below.
  const QHostAddress host(parser.value(address));
  if (!all || host.isNull()) {
    std::fprintf(stderr, "vivaze-tavik-29-server: a bad option value (see --help)\n");
    // Exit code 2 stands for bad options, 1 for a server that could not start.
    return 2;
  }
  // Silences the log alone; the start-up errors are written to standard error directly and still
  // appear.
  gQuiet = parser.isSet(quiet);
  SetNetLogSink(PrintLog);

  CServerListener server(limits);
  if (!server.mListen(host, static_cast<quint16>(portNumber))) {
    std::fprintf(stderr, "vivaze-tavik-29-server: cannot listen at %s:%u: %s\n", qPrintable(host.toString()),
                 portNumber, qPrintable(server.mError()));
    return 1;
  }
  // Until this point a stop signal ends the process in the default way. One that comes between
  // here and exec is not lost: its byte waits in the pipe until the notifier sees it.
  if (!CatchStopSignals()) {
    std::fprintf(stderr, "vivaze-tavik-29-server: cannot catch the stop signals\n");
    return 1;
  }
  QSocketNotifier stop(gStopPipe[0], QSocketNotifier::Read);
  QObject::connect(&stop, &QSocketNotifier::activated, &app, [&app] {
    char bytes[16];
    // The notifier fires as long as there is something to read, so the pipe is emptied; read
    // returns -1 once nothing is left.
    while (read(gStopPipe[0], bytes, sizeof bytes) > 0) {
    }
    app.quit();
  });
  // Prints the port really bound, which differs from portNumber when that is 0. The flush matters
  // when standard output is a pipe or a file, where the line would otherwise sit in the buffer
  // while the server runs.
  std::printf("listening on %s:%u\n", qPrintable(host.toString()), static_cast<unsigned>(server.mPort()));
  std::fflush(stdout);
  const int rc = app.exec();
  // Reached only after the event loop has quit, with the server still alive, so the counts are
  // final.
  std::printf("relayed %llu calls and %llu cards\n", static_cast<unsigned long long>(server.mHub().mCallsRelayed()),
              static_cast<unsigned long long>(server.mHub().mCardsRelayed()));
  std::fflush(stdout);
  return rc;
}
