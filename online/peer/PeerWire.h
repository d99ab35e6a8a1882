#pragma once
// The peer-session messages between a program and our communications server. A peer session is
// a table whose peers exchange the fixed-layout table records: the server carries each record's
// bytes (as hex text) from one peer to every other peer of its session, stamped with the
// sender's peer id and whether the sender hosts the session. The peer that opens a session is
// its host. A client writes these in the usual envelope; the server writes the inner objects.

#include <string>
#include <vector>

#include <cstdint>

enum : int {
  MSG_PEER_HOST = 0x8180,     // client: {"m_name", "m_session"}: open a session and host it
  MSG_PEER_JOIN = 0x8181,     // client: {"m_name", "m_session"}: join an open session
  MSG_PEER_WELCOME = 0x8182,  // server: {"m_host", "m_peerId"}: the session took the client
  MSG_PEER_REFUSED = 0x8183,  // server: {"m_reason"}
  MSG_PEER_RECORD = 0x8184,   // client: {"m_data"}; server: {"m_data", "m_from", "m_fromHost"}
  MSG_PEER_GONE = 0x8185,     // server: {"m_from", "m_fromHost"}: a peer left the session
  MSG_PEER_LEAVE = 0x8186,    // client: leaves its session
};

inline bool PeerWireId(int id) { return id >= MSG_PEER_HOST && id <= MSG_PEER_LEAVE; }

// Hex text of bytes and back; false for an odd length or a character that is not a hex digit.
std::string PeerHex(const uint8_t* data, size_t size);
bool PeerUnhex(const std::string& text, std::vector<uint8_t>& out);

// The client's envelopes.
std::string PeerWireOpen(bool host, const std::string& session, const std::string& name);
std::string PeerWireRecord(const std::vector<uint8_t>& record);
std::string PeerWireLeave();

// What the server sends, as a client reads it.
struct sPeerWireMsg {
  int m_Id = 0;  // 0: not a peer message, or malformed
  std::vector<uint8_t> m_Data;
  int m_From = 0;
  bool m_FromHost = false;
  int m_PeerId = 0;
  bool m_Host = false;
  std::string m_Reason;
};
sPeerWireMsg PeerWireRead(const std::string& text);
