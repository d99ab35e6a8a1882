#pragma once
// The communications server on Qt Network: it listens, hands every connection's bytes to the
// hub and writes what the hub delivers. Everything else is the hub's.

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QElapsedTimer>
#include <QTimer>
#include <map>

#include "server/ServerHub.h"

class QTcpSocket;

class CServerListener : public QObject {
  Q_OBJECT

 public:
  explicit CServerListener(sServerLimits limits, QObject* parent = nullptr);
  ~CServerListener() override;
  // Listens at the address and port (0: a free port); false when it cannot.
  bool mListen(const QHostAddress& address, quint16 port);
  quint16 mPort() const { return m_server.serverPort(); }
  QString mError() const { return m_server.errorString(); }
  const CServerHub& mHub() const { return m_hub; }

  // A connection whose unsent output grows beyond this is too slow to follow and is closed.
  qint64 m_maxPendingOutput = 1 << 20;

 private:
  void mOnNewConnection();
  void mOnReadyRead(QTcpSocket* socket, int id);
  void mOnDisconnected(QTcpSocket* socket, int id);
  void mFlush();

  QTcpServer m_server;
  CServerHub m_hub;
  std::map<int, QTcpSocket*> m_sockets;
  int m_nextId = 1;
  QElapsedTimer m_clock;
  QTimer m_tick;  // the hub's clock for the connections and tables past their time
};
