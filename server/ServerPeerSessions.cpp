// The peer sessions of the hub: opening, joining and leaving them, and carrying each peer's
// records to the other peers of its session with the sender stamped by the hub.
#include <algorithm>
#include <cmath>

#include "online/NetLog.h"
#include "online/json/JsonValue.h"
#include "online/peer/OnlineRecords.h"
#include "online/peer/PeerWire.h"
#include "server/ServerHub.h"

namespace {

std::string Who(CServerHub::ConnId id) { return "connection " + std::to_string(id); }

// A missing key, a value that is no string and text that cannot be narrowed all come back as an
// empty string, so callers need only one check.
std::string Text(const JSONValue& root, const char16_t* key) {
  const JSONValue* v = root.mFind(key);
  std::string out;
  if (!v || !v->mIsString() || !JsonNarrow(v->mGetString(), out)) return std::string();
  return out;
}

// The length is counted in bytes of the narrowed text, not in characters. A name of nothing but
// spaces and tabs is refused too.
bool ValidPeerName(const std::string& s, size_t max) {
  if (s.empty() || s.size() > max) return false;
  return std::any_of(s.begin(), s.end(), [](char c) { return c != ' ' && c != '\t'; });
}

// The id is set last, so it replaces any m_msgID already among the members.
std::string Object(int id, JSONMembers m) {
  m[u"m_msgID"] = std::make_unique<JSONValue>(static_cast<double>(id));
  return JsonNarrow(JSONValue(std::move(m)).mStringify());
}

std::string Refusal(const std::string& reason) {
  JSONMembers m;
  m[u"m_reason"] = std::make_unique<JSONValue>(JsonWiden(reason));
  return Object(MSG_PEER_REFUSED, std::move(m));
}

// A null hex leaves m_data out, as in the notice that a peer has gone, which carries only who it
// was and whether it was the host.
std::string Stamped(int msgId, int from, bool fromHost, const std::string* hex) {
  JSONMembers m;
  m[u"m_from"] = std::make_unique<JSONValue>(static_cast<double>(from));
  m[u"m_fromHost"] = std::make_unique<JSONValue>(fromHost);
  if (hex) m[u"m_data"] = std::make_unique<JSONValue>(JsonWiden(*hex));
  return Object(msgId, std::move(m));
}

}  // namespace

int CServerHub::mPeerIdOf(ConnId id) const {
  auto it = m_conns.find(id);
  return it == m_conns.end() ? 0 : it->second.m_peerId;
}

// The caller's msgId picks the branch, not anything in the inner text. A connection is either at a
// table or in a peer session, so a seated one is turned away before its message is looked at.
void CServerHub::mFromPeer(ConnId id, sConn& c, int msgId, const std::string& inner) {
  auto root = JsonParse(inner);
  if (!root || !root->mIsObject()) return mDrop(id, "a peer message that is not an object");
  if (!c.m_table.empty()) return mDrop(id, "a peer message from a seat at a table");
  switch (msgId) {
    case MSG_PEER_HOST:
    case MSG_PEER_JOIN: {
      // A peer must leave its session before it can open or join another.
      if (!c.m_peerSession.empty()) return mDrop(id, "a second session opened by one peer");
      const std::string session = Text(*root, u"m_session"), name = Text(*root, u"m_name");
      if (!ValidPeerName(session, m_limits.m_maxNameBytes) || !ValidPeerName(name, m_limits.m_maxNameBytes)) {
        mDrop(id, "a peer session with an empty or overlong name");
        return mSendText(id, Refusal("name"));
      }
      auto found = m_peerSessions.find(session);
      if (msgId == MSG_PEER_HOST) {
        // Sessions and tables share one limit: with 64 allowed, 60 tables and 4 sessions leave no
        // room for another session.
        if (found != m_peerSessions.end() || m_peerSessions.size() + m_tables.size() >= m_limits.m_maxTables)
          return mSendText(id, Refusal("The session cannot be opened."));
        found = m_peerSessions.emplace(session, sPeerSession()).first;
        found->second.m_host = id;
      } else if (found == m_peerSessions.end() || found->second.m_peers.size() >= m_limits.m_maxPeersPerSession) {
        return mSendText(id, Refusal("There is no such session, or it is full."));
      }
      sPeerSession& s = found->second;
      // Ids are not given out again within a session: if peer 2 leaves, the next to join is 3 or
      // higher, so an old id cannot come to mean someone new. The opener passes through here too
      // and becomes peer 1.
      const int peerId = s.m_nextId++;
      s.m_peers[id] = peerId;
      c.m_peerSession = session;
      c.m_peerId = peerId;
      mLog(Who(id), "server: " + Who(id) + " is peer " + std::to_string(peerId) + " of the session \"" + session + "\" as " + name);
      JSONMembers m;
      m[u"m_peerId"] = std::make_unique<JSONValue>(static_cast<double>(peerId));
      m[u"m_host"] = std::make_unique<JSONValue>(s.m_host == id);
      return mSendText(id, Object(MSG_PEER_WELCOME, std::move(m)));
    }
    case MSG_PEER_RECORD: {
      // A peer in no session has an empty session name, and no session can have that name because
      // ValidPeerName refuses it, so the search fails as it should.
      auto found = m_peerSessions.find(c.m_peerSession);
      if (found == m_peerSessions.end()) return mDrop(id, "a record from a peer in no session");
      const std::string hex = Text(*root, u"m_data");
      std::vector<uint8_t> bytes;
      if (!PeerUnhex(hex, bytes)) return mDrop(id, "a record that is not hex text");
      const int kind = OnlineRecordKind(bytes.data(), bytes.size());
      // A size of 0 means the kind is not accepted; for the rest the length must match exactly,
      // neither shorter nor longer.
      if (OnlineRecordSize(kind) == 0 || bytes.size() != static_cast<size_t>(OnlineRecordSize(kind)))
        return mDrop(id, "a record of kind " + std::to_string(kind) + " and " + std::to_string(bytes.size()) + " bytes");
      const sPeerSession& s = found->second;
      const bool fromHost = s.m_host == id;
      if (OnlineHostOnlyKind(kind) && !fromHost) return mDrop(id, "a host's record kind " + std::to_string(kind) + " from a peer");
      // Built once for all receivers, with the sender's id and host flag taken from the hub's own
      // tables.
      const std::string text = Stamped(MSG_PEER_RECORD, c.m_peerId, fromHost, &hex);
      for (const auto& [conn, peer] : s.m_peers)
        if (conn != id) mSendText(conn, text);
      return;
    }
    case MSG_PEER_LEAVE:
      return mLeavePeerSession(id, c);
  }
  // Every case above returns, so only an unlisted id gets here.
  mDrop(id, "a peer message no client sends");
}

void CServerHub::mLeavePeerSession(ConnId id, sConn& c) {
  auto found = m_peerSessions.find(c.m_peerSession);
  // Read before the fields are cleared, since the notice to the others still needs it.
  const int peerId = c.m_peerId;
  c.m_peerSession.clear();
  c.m_aloneSinceMs = m_nowMs;
  c.m_peerId = 0;
  if (found == m_peerSessions.end()) return;
  sPeerSession& s = found->second;
  const bool host = s.m_host == id;
  // Taken out before the notice goes round, so the leaver is not told of its own going.
  s.m_peers.erase(id);
  const std::string gone = Stamped(MSG_PEER_GONE, peerId, host, nullptr);
  for (const auto& [conn, peer] : s.m_peers) mSendText(conn, gone);
  // When a guest leaves, the session stays open even if only the host remains.
  if (host) {
    // The session ends with its host: its peers are told, and are in no session any more.
    for (const auto& [conn, peer] : s.m_peers) {
      // Only the membership ends here; the connections stay open, their lobby time starts afresh,
      // and they may open or join another session.
      auto it = m_conns.find(conn);
      if (it != m_conns.end()) {
        it->second.m_peerSession.clear();
        it->second.m_aloneSinceMs = m_nowMs;
        it->second.m_peerId = 0;
      }
    }
    // Logged before the erase, which destroys the name along with the session that s refers to.
    mLogNow("server: the session \"" + found->first + "\" closed");
    m_peerSessions.erase(found);
  }
}
