#pragma once
// The communications server's tables, without sockets: bytes from each connection go in, the
// texts to write to each connection come out. The hub opens tables, seats the host at South and
// guests at free seats, fixes every connection's table and seat when it joins, checks every
// message against the sender's seat and role, and routes host-bound messages to the host and
// the host's messages to the guests; a hand goes only to the seat it belongs to (dummy's to all
// after the opening lead). A chat line goes out under the name of the seat it came from, put
// there by the hub; so does a changed pair profile, which a player may send for his own
// partnership only. Nothing crosses from one table to another.
//
// Beside the tables the hub holds peer sessions: the first peer opens one and hosts it, others
// join; a peer's record goes to every other peer of its session, stamped by the hub with the
// sender's peer id and host flag (never the sender's own word), after its size is checked.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "online/NetFraming.h"
#include "online/NetMessages.h"

struct sServerLimits {
  // Messages a connection may send: a steady rate and a burst (a token bucket); a host gets
  // m_hostFactor times both.
  double m_messagesPerSecond = 20.0;
  double m_burst = 60.0;
  double m_hostFactor = 10.0;
  size_t m_maxRecordBytes = kNetMaxRecordBytes;
  size_t m_maxConnections = 256;
  size_t m_maxTables = 64;
  // One address may hold no more than this, so room is left for the others (behind a tunnel
  // or one router every player comes from one address, and these are to be raised).
  size_t m_maxConnectionsPerAddress = 16;
  size_t m_maxTablesPerAddress = 4;
  // A connection must finish its first message, and every message it begins, within this; one
  // that sits at no table and in no peer session goes after the lobby time; a table at which no
  // guest sits goes when nothing has come from it for the idle time (0: never).
  int64_t m_messageTimeoutMs = 5000;
  int64_t m_lobbyTimeoutMs = 60000;
  int64_t m_tableIdleMs = 15 * 60 * 1000;
  // The log: about one connection (or address) one line in this time, the repeats counted and
  // told in one line after it; and no more than this many lines a second in all.
  int64_t m_logRepeatMs = 1000;
  size_t m_maxLogLinesPerSecond = 50;
  size_t m_maxNameBytes = 64;
  size_t m_maxPeersPerSession = 8;
};

class CServerHub {
 public:
  using ConnId = int;
  struct sDelivery {
    ConnId m_to;
    std::string m_text;  // one message object; the socket layer writes it with a line feed
  };

  explicit CServerHub(sServerLimits limits = {});

  // A new connection from the address (its text; empty when unknown); false when the server is
  // full (the connection is to be closed).
  bool mConnect(ConnId id, const std::string& address = {}, int64_t nowMs = 0);
  // Bytes that arrived on the connection, at the time nowMs (a steady clock).
  void mReceiveBytes(ConnId id, const char* data, size_t size, int64_t nowMs);
  // One record's text (the envelope a client writes), as mReceiveBytes cuts them.
  void mReceiveRecord(ConnId id, const std::string& record, int64_t nowMs);
  // The connection is gone: a guest's seat goes back to a computer player (the host is told
  // with MSG_LEAVE_SEAT), a host's table closes (its guests are told that South left).
  void mDisconnect(ConnId id);

  // The time has come to nowMs: connections past their time are given up (mTakeClosings).
  void mTick(int64_t nowMs);

  std::vector<sDelivery> mTakeDeliveries();
  // Connections the hub has given up (a stream it cannot follow); the socket layer closes them
  // and then calls mDisconnect.
  std::vector<ConnId> mTakeClosings();

  // What a connection is, for the tests and the log.
  std::string mTableOf(ConnId id) const;
  int mSeatOf(ConnId id) const;  // 4 while it sits at no table
  size_t mTableCount() const { return m_tables.size(); }
  size_t mConnectionCount() const { return m_conns.size(); }
  uint64_t mForwarded() const { return m_forwarded; }
  uint64_t mDropped() const { return m_dropped; }
  // The host's reports of the calls and cards of its deals, each counted once however many
  // guests it went to (a call or card taken back and made again counts again).
  uint64_t mCallsRelayed() const { return m_callsRelayed; }
  uint64_t mCardsRelayed() const { return m_cardsRelayed; }

 private:
  struct sConn {
    std::string m_table;  // empty: at no table
    int m_seat = kNetNoSeat;
    CNetRecordDecoder m_decoder;
    double m_tokens = 0;
    int64_t m_lastMs = -1;
    uint64_t m_tooFast = 0;  // messages dropped for the rate since the last log line
    int64_t m_tooFastLoggedMs = -1000000;
    std::string m_peerSession;  // empty: in no peer session
    int m_peerId = 0;
    std::string m_address;
    int64_t m_partSinceMs = -1;  // a message begun and not finished since then; -1: none
    int64_t m_aloneSinceMs = 0;  // at no table and in no peer session since then
    bool m_anyRecord = false;    // a whole message has come
    explicit sConn(size_t maxRecord) : m_decoder(maxRecord) {}
  };
  struct sTable {
    std::string m_name;
    ConnId m_host = -1;
    std::array<ConnId, 4> m_seats{-1, -1, -1, -1};  // -1: a computer player
    std::array<std::string, 4> m_names;
    std::string m_settings;  // the host's last MSG_GAME_SETTINGS text; empty before one
    std::string m_hostAddress;
    std::string m_hostName;  // the opener's name, which its chat lines carry
    int64_t m_lastHeardMs = 0;  // the last message from anyone at it, or a guest's arrival
    // The deal as the host's messages tell it.
    int m_cardsPlayed = 0;
    int m_dummy = kNetNoSeat;
    // From the first hand of a deal to its result: the seats (bit per seat) each guest
    // connection and each guest address has held in it. A guest who has seen one hand of the
    // deal takes no other seat until the deal ends.
    bool m_dealOn = false;
    int m_handsDealt = 0;  // the seats whose new hand came; a second one for a seat is the next deal
    std::map<ConnId, int> m_heldBy;
    std::map<std::string, int> m_heldFrom;
  };

  bool mTakeToken(ConnId id, sConn& c, int64_t nowMs);
  void mDrop(ConnId id, const std::string& why);
  void mGiveUp(ConnId id, const std::string& why);
  // A log line about `who` (a connection, an address); repeats within the time are counted.
  void mLog(const std::string& who, const std::string& line);
  void mLogNow(const std::string& line);
  void mSummariseLog(const std::string& only = {});
  size_t mCountFrom(const std::string& address) const;
  size_t mTablesFrom(const std::string& address) const;
  void mSend(ConnId to, const sNetMsgEntry& entry);
  void mSendText(ConnId to, const std::string& text);
  void mToGuests(const sTable& t, const sNetMsgEntry& entry, ConnId except = -1);
  void mOpenOrJoin(ConnId id, sConn& c, const sNetTableUserMsg& m);
  void mFromGuest(ConnId id, sConn& c, sTable& t, const sNetMsgEntry& e);
  void mFromHost(ConnId id, sTable& t, const sNetMsgEntry& e);
  void mLeaveSeat(ConnId id, sConn& c);
  void mStartDeal(sTable& t);
  sNetMsgEntry mStampedChat(const std::string& name, const sNetMsgEntry& e) const;
  sNetMsgEntry mStampedProfile(int seat, const std::string& name, const sNetMsgEntry& e) const;
  void mNoteHeld(sTable& t, ConnId id, int seat);
  bool mMayTakeSeat(const sTable& t, ConnId id, const sConn& c, int seat) const;
  void mCloseTable(std::string name);  // by value: the name may be the closing table's own
  sNetMsgEntry mSeatsEntry(const sTable& t, int id, int seat) const;
  bool mMayActFor(const sTable& t, int own, int seat, int msgId) const;
  // Peer sessions (ServerPeerSessions.cpp).
  struct sPeerSession {
    ConnId m_host = -1;
    std::map<ConnId, int> m_peers;  // connection -> peer id
    int m_nextId = 1;
  };
  void mFromPeer(ConnId id, sConn& c, int msgId, const std::string& inner);
  void mLeavePeerSession(ConnId id, sConn& c);
  std::map<std::string, sPeerSession> m_peerSessions;

 public:
  size_t mPeerSessionCount() const { return m_peerSessions.size(); }
  int mPeerIdOf(ConnId id) const;  // 0 while in no peer session

 private:

  sServerLimits m_limits;
  int64_t m_nowMs = 0;
  struct sLogRepeats {
    int64_t m_sinceMs = 0;
    uint64_t m_left = 0;  // lines left out since then
    std::string m_last;
  };
  std::map<std::string, sLogRepeats> m_logRepeats;
  int64_t m_logSecondMs = 0;
  size_t m_logLinesThisSecond = 0;
  uint64_t m_logLeftOut = 0;  // beyond the lines a second
  std::map<ConnId, sConn> m_conns;
  std::map<std::string, sTable> m_tables;
  std::vector<sDelivery> m_out;
  std::vector<ConnId> m_closing;
  uint64_t m_forwarded = 0;
  uint64_t m_dropped = 0;
  uint64_t m_callsRelayed = 0;
  uint64_t m_cardsRelayed = 0;
};

// The inner text of a client's envelope ({"m_msgID":id,"m_msgStr":inner}, nothing else) and its
// id; false, with the reason, for anything else.
bool ServerUnwrapEnvelope(const std::string& record, int& id, std::string& inner, std::string& why);
