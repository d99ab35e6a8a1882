/*
 * Carries bytes between Qt's sockets and the hub, all through the event loop's signals. Each
 * accepted socket gets an id, the only name the hub knows it by, and m_sockets leads from that id
 * back to the socket. Arriving bytes, a lost connection and the timer's tick each go into the hub
 * and are followed by mFlush, which writes what the hub has queued and closes what it has given
 * up.
 */
#include "server/ServerListener.h"

#include <QTcpSocket>
#include <algorithm>

#include "online/NetLog.h"

CServerListener::CServerListener(sServerLimits limits, QObject* parent) : QObject(parent), m_hub(limits) {
  m_clock.start();
  connect(&m_server, &QTcpServer::newConnection, this, &CServerListener::mOnNewConnection);
  // A quarter of the shortest time a connection is given, between 50 ms and a second.
  int64_t shortest = std::min(limits.m_messageTimeoutMs, limits.m_lobbyTimeoutMs);
  // An idle time of 0 means never, so it must not count as the shortest. With the defaults 5000 /
  // 4 is 1250 ms, clamped to 1000.
  if (limits.m_tableIdleMs > 0) shortest = std::min(shortest, limits.m_tableIdleMs);
  m_tick.setInterval(static_cast<int>(std::clamp<int64_t>(shortest / 4, 50, 1000)));
  connect(&m_tick, &QTimer::timeout, this, [this] {
    m_hub.mTick(m_clock.elapsed());
    mFlush();
  });
  m_tick.start();
}

CServerListener::~CServerListener() {
  // A socket that goes with the server still tells of its end, to a listener already half gone:
  // it is cut off from it first.
  for (auto& [id, socket] : m_sockets) {
    socket->disconnect(this);
    socket->abort();
    delete socket;
  }
  m_sockets.clear();
}

bool CServerListener::mListen(const QHostAddress& address, quint16 port) { return m_server.listen(address, port); }

void CServerListener::mOnNewConnection() {
  while (QTcpSocket* socket = m_server.nextPendingConnection()) {
    // Ids only count up, so a late event cannot reach a newer connection.
    const int id = m_nextId++;
    if (!m_hub.mConnect(id, socket->peerAddress().toString().toStdString(), m_clock.elapsed())) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_sockets[id] = socket;
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, id] { mOnReadyRead(socket, id); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket, id] { mOnDisconnected(socket, id); });
  }
}

void CServerListener::mOnReadyRead(QTcpSocket* socket, int id) {
  if (!m_sockets.count(id)) return;
  const QByteArray bytes = socket->readAll();
  m_hub.mReceiveBytes(id, bytes.constData(), static_cast<size_t>(bytes.size()), m_clock.elapsed());
  mFlush();
}

void CServerListener::mOnDisconnected(QTcpSocket* socket, int id) {
  // The erase makes sure the hub hears of each end once: a socket that mFlush closed is already
  // out of the map.
  if (!m_sockets.erase(id)) return;
  socket->deleteLater();
  m_hub.mDisconnect(id);
  mFlush();
}

void CServerListener::mFlush() {
  std::vector<int> toClose = m_hub.mTakeClosings();
  for (const auto& d : m_hub.mTakeDeliveries()) {
    auto it = m_sockets.find(d.m_to);
    if (it == m_sockets.end()) continue;
    QTcpSocket* socket = it->second;
    socket->write(d.m_text.data(), static_cast<qint64>(d.m_text.size()));
    socket->write("\n", 1);
    if (socket->bytesToWrite() > m_maxPendingOutput) {
      NetLog("server: closing connection " + std::to_string(d.m_to) + ": it does not read what it is sent");
      toClose.push_back(d.m_to);
    }
  }
  for (int id : toClose) {
    auto it = m_sockets.find(id);
    if (it == m_sockets.end()) continue;
    QTcpSocket* socket = it->second;
    m_sockets.erase(it);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    m_hub.mDisconnect(id);
  }
  // Ends because each closed id has left m_sockets and the hub's closings were taken above.
  if (!toClose.empty()) mFlush();  // what the closings told the others
}
