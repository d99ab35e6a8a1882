/*
 * Translates between peer-session messages and their JSON text. Outgoing messages pass through
 * Envelope, which puts the inner object as a string inside an outer one; incoming text is read by
 * PeerWireRead as a bare inner object. Record bytes travel as hex in both directions. The
 * functions share no state, and bad input gives a message with id 0 or a false result.
 */
#include "online/peer/PeerWire.h"

#include <cmath>

#include "online/json/JsonValue.h"
#include "online/peer/OnlineRecords.h"

namespace {

// The id is written both outside and inside. The inner object is turned into text first, so its
// quotes are escaped within the outer JSON.
std::string Envelope(int id, JSONMembers inner) {
  inner[u"m_msgID"] = std::make_unique<JSONValue>(static_cast<double>(id));
  JSONMembers outer;
  outer[u"m_msgID"] = std::make_unique<JSONValue>(static_cast<double>(id));
  outer[u"m_msgStr"] = std::make_unique<JSONValue>(JSONValue(std::move(inner)).mStringify());
  return JsonNarrow(JSONValue(std::move(outer)).mStringify());
}

// Fractions, NaN and infinities all end in the fallback. The range is tested before the cast,
// because converting a double that does not fit an int is undefined.
int WholeNumber(const JSONValue* v, int fallback) {
  if (!v || !v->mIsNumber()) return fallback;
  const double d = v->mGetNumber();
  if (d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0) return fallback;
  return static_cast<int>(d);
}

}  // namespace

// Two digits for each byte, high half first, with leading zeros kept: 10 becomes "0a".
std::string PeerHex(const uint8_t* data, size_t size) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    out.push_back(kDigits[data[i] >> 4]);
    out.push_back(kDigits[data[i] & 15]);
  }
  return out;
}

// Works in a local vector, so out is left as it was when the text is bad. "4f" gives 4 * 16 + 15 =
// 79.
bool PeerUnhex(const std::string& text, std::vector<uint8_t>& out) {
  if (text.size() % 2) return false;
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) {
    const int hi = digit(text[i]), lo = digit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
  }
  out = std::move(bytes);
  return true;
}

std::string PeerWireOpen(bool host, const std::string& session, const std::string& name) {
  JSONMembers m;
  m[u"m_session"] = std::make_unique<JSONValue>(JsonWiden(session));
  m[u"m_name"] = std::make_unique<JSONValue>(JsonWiden(name));
  return Envelope(host ? MSG_PEER_HOST : MSG_PEER_JOIN, std::move(m));
}

std::string PeerWireRecord(const std::vector<uint8_t>& record) {
  JSONMembers m;
  m[u"m_data"] = std::make_unique<JSONValue>(JsonWiden(PeerHex(record.data(), record.size())));
  return Envelope(MSG_PEER_RECORD, std::move(m));
}

std::string PeerWireLeave() { return Envelope(MSG_PEER_LEAVE, JSONMembers()); }

// The id is stored only at the very end. Any early return therefore leaves m_Id at 0, even if
// other fields are filled, and callers must test it first.
sPeerWireMsg PeerWireRead(const std::string& text) {
  sPeerWireMsg m;
  auto root = JsonParse(text);
  if (!root || !root->mIsObject()) return m;
  const int id = WholeNumber(root->mFind(u"m_msgID"), 0);
  if (!PeerWireId(id)) return m;
  auto boolean = [&](const char16_t* key) {
    const JSONValue* v = root->mFind(key);
    return v && v->mIsBool() && v->mGetBool();
  };
  switch (id) {
    case MSG_PEER_WELCOME:
      m.m_PeerId = WholeNumber(root->mFind(u"m_peerId"), 0);
      m.m_Host = boolean(u"m_host");
      if (m.m_PeerId <= 0) return m;
      break;
    case MSG_PEER_REFUSED: {
      const JSONValue* v = root->mFind(u"m_reason");
      // The reason is optional: a refusal without one is still a valid refusal.
      if (v && v->mIsString()) JsonNarrow(v->mGetString(), m.m_Reason);
      break;
    }
    case MSG_PEER_RECORD: {
      const JSONValue* v = root->mFind(u"m_data");
      std::string hex;
      if (!v || !v->mIsString() || !JsonNarrow(v->mGetString(), hex) || !PeerUnhex(hex, m.m_Data)) return m;
      // An empty record or one above kOnlineMaxRecord makes the whole message invalid.
      if (m.m_Data.empty() || m.m_Data.size() > static_cast<size_t>(kOnlineMaxRecord)) return m;
      [[fallthrough]];
    }
    case MSG_PEER_GONE:
      m.m_From = WholeNumber(root->mFind(u"m_from"), 0);
      m.m_FromHost = boolean(u"m_fromHost");
      if (m.m_From <= 0) return m;
      break;
    // Ids that only a client sends pass the range test above but are rejected here.
    default:
      return m;
  }
  m.m_Id = id;
  return m;
}
