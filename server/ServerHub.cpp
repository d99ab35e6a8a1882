/*
 * Relays messages between the host and the guests of card tables, keeping enough state per table
 * to decide who may send what and who receives it. Bytes enter through mReceiveBytes, become
 * records, pass the rate limit and the envelope check, and go to the peer session code, to
 * mOpenOrJoin or to the table's host or guest handler. Nothing is sent or closed here: deliveries
 * and closings queue up until the caller takes them. An id must be registered with mConnect before
 * its bytes count, mTick drives the timeouts and the log summaries, and mDisconnect gives up the
 * seat before forgetting the connection.
 */
#include "server/ServerHub.h"

#include <algorithm>
#include <cctype>

#include "online/NetLog.h"
#include "online/NetMsgIds.h"
#include "online/NetMsgReader.h"
#include "online/NetMsgWriter.h"
#include "online/json/JsonValue.h"
#include "online/peer/PeerWire.h"

namespace {

const char* const kSeatNames[] = {"North", "East", "South", "West"};
const char kComputerName[] = "TavikBot";

// Partners sit two places apart: East (1) gives 3, West, and West (3) gives 5 % 4 = 1, East.
int Partner(int seat) { return (seat + 2) % 4; }

std::string Who(CServerHub::ConnId id) { return "connection " + std::to_string(id); }

// "5" or "0.25": a time of the settings as the log tells it.
std::string Seconds(int64_t ms) {
  if (ms % 1000 == 0) return std::to_string(ms / 1000);
  // std::to_string writes six decimals, so 250 ms becomes "0.250000" and loses its zeros. Whole
  // seconds have returned already, so a nonzero decimal stops the loop before the point.
  std::string s = std::to_string(ms / 1000.0);
  while (s.back() == '0') s.pop_back();
  return s;
}

// The host-bound ids a guest's client writes, each naming the seat that acts.
bool GuestRequest(int id) {
  switch (id) {
    case MSG_SEAT_READY: case MSG_LEAVE_SEAT: case MSG_MAKE_CALL: case MSG_PLAY_CARD: case MSG_TAKE_BACK:
    case MSG_UNDO_ANSWER: case MSG_CLAIM_TRICKS: case MSG_CLAIM_ANSWER: case MSG_CLAIM_REQUEST:
      return true;
  }
  return false;
}

// The record kind picks the payload type to read the seat from. A kind without a seat gives
// kNetNoSeat, which mMayActFor refuses because it is neither the sender's seat nor its partner's.
int SeatField(const sNetMsgEntry& e) {
  switch (NetMsgRecordKind(e.m_msgID)) {
    case NetRecord::kSeat: return NetPayload<sNetSeatMsg>(e)->m_seat;
    case NetRecord::kCall: return NetPayload<sNetCallMsg>(e)->m_seat;
    case NetRecord::kCard: return NetPayload<sNetCardMsg>(e)->m_seat;
    case NetRecord::kResponse: return NetPayload<sNetResponseMsg>(e)->m_seat;
    case NetRecord::kTricks: return NetPayload<sNetTricksMsg>(e)->m_seat;
    default: return kNetNoSeat;
  }
}

// A name ends where its chat line's text begins, at the first colon: a name holds none.
bool ValidName(const std::string& s, size_t max) {
  // The limit counts bytes, not characters, so a name with multi-byte letters reaches it sooner.
  if (s.empty() || s.size() > max || s.find(':') != std::string::npos) return false;
  return std::any_of(s.begin(), s.end(), [](char c) { return c != ' ' && c != '\t'; });
}

// Upper and lower case count as equal, so "Anna" matches "ANNA". The sizes are compared first
// because std::equal reads as many bytes of b as a has, and the casts are there because
// std::tolower is undefined for negative char values.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// Takes the inner message text out of its JSON envelope. On true, id and inner are set; on false,
// why holds the reason and the other two must not be used, as they may already be written.
bool ServerUnwrapEnvelope(const std::string& record, int& id, std::string& inner, std::string& why) {
  auto root = JsonParse(record);
  if (!root) return why = "not JSON text", false;
  if (!root->mIsObject()) return why = "not a JSON object", false;
  const JSONValue* outerId = root->mFind(u"m_msgID");
  const JSONValue* text = root->mFind(u"m_msgStr");
  // Exactly two fields are accepted, so an envelope with an additional one is refused as well.
  if (root->mGetObject().size() != 2 || !outerId || !text || !outerId->mIsNumber() || !text->mIsString())
    return why = "not an envelope of \"m_msgID\" and \"m_msgStr\"", false;
  if (!JsonNarrow(text->mGetString(), inner)) return why = "an envelope whose text is not Unicode", false;
  id = NetMsgGetID(inner);
  // NetMsgGetID reports a text it cannot identify through ids of this range, so they are sorted
  // out before the comparison with the outer id.
  if (id >= MSG_BAD_TEXT && id <= MSG_NO_ID) return why = "an envelope whose text is not a message", false;
  // Compared as doubles, so an outer id of 12.5 does not pass for 12, as it would after a cast to
  // int.
  if (static_cast<double>(id) != outerId->mGetNumber()) return why = "an envelope whose ids differ", false;
  return true;
}

CServerHub::CServerHub(sServerLimits limits) : m_limits(limits) {}

size_t CServerHub::mCountFrom(const std::string& address) const {
  return static_cast<size_t>(
      std::count_if(m_conns.begin(), m_conns.end(), [&](const auto& kv) { return kv.second.m_address == address; }));
}

size_t CServerHub::mTablesFrom(const std::string& address) const {
  return static_cast<size_t>(std::count_if(m_tables.begin(), m_tables.end(),
                                           [&](const auto& kv) { return kv.second.m_hostAddress == address; }));
}

// Registers a connection, or returns false and keeps nothing of it. The limit per address is
// skipped for an empty address.
bool CServerHub::mConnect(ConnId id, const std::string& address, int64_t nowMs) {
  // The hub's clock only moves forward: a time older than the last one leaves it unchanged.
  m_nowMs = std::max(m_nowMs, nowMs);
  if (m_conns.size() >= m_limits.m_maxConnections || m_conns.count(id)) {
    mLog("connections refused while the server is full", "server: refused " + Who(id) + ": the server is full");
    return false;
  }
  if (!address.empty() && mCountFrom(address) >= m_limits.m_maxConnectionsPerAddress) {
    mLog("connections refused to " + address, "server: refused " + Who(id) + ": " + address + " holds as many connections as one address may");
    return false;
  }
  sConn& c = m_conns.emplace(id, sConn(m_limits.m_maxRecordBytes)).first->second;
  c.m_address = address;
  // Both the wait for a first record and the time allowed without a table are measured from here
  // in mTick.
  c.m_aloneSinceMs = nowMs;
  return true;
}

// Writes a line unless the current second has used up its share. Lines over the limit are counted
// in m_logLeftOut, which mSummariseLog reports later.
void CServerHub::mLogNow(const std::string& line) {
  if (m_nowMs - m_logSecondMs >= 1000) {
    m_logSecondMs = m_nowMs;
    m_logLinesThisSecond = 0;
  }
  if (m_logLinesThisSecond >= m_limits.m_maxLogLinesPerSecond) {
    ++m_logLeftOut;
    return;
  }
  ++m_logLinesThisSecond;
  NetLog(line);
}

// Limits the lines per key: the first is written at once, later ones within m_logRepeatMs are
// counted and the last of them kept. Five lines under one key in that time give one line now and a
// summary of "4 more lines" afterwards.
void CServerHub::mLog(const std::string& who, const std::string& line) {
  auto it = m_logRepeats.find(who);
  if (it != m_logRepeats.end() && m_nowMs - it->second.m_sinceMs < m_limits.m_logRepeatMs) {
    ++it->second.m_left;
    it->second.m_last = line;
    return;
  }
  // The old entry is reported before it is overwritten; otherwise its count of left-out lines
  // would be lost.
  mSummariseLog(who);
  m_logRepeats[who] = sLogRepeats{m_nowMs, 0, std::string()};
  mLogNow(line);
}

// The counts of the lines left out: of every key whose time is over, or of the one key only.
void CServerHub::mSummariseLog(const std::string& only) {
  for (auto it = m_logRepeats.begin(); it != m_logRepeats.end();) {
    const bool over = m_nowMs - it->second.m_sinceMs >= m_limits.m_logRepeatMs;
    // With no key given, entries whose time is still running stay. With a key, that entry alone is
    // reported and removed, even if its time is not over.
    if (only.empty() ? !over : it->first != only) {
      ++it;
      continue;
    }
    if (it->second.m_left > 0) {
      std::string last = it->second.m_last;
      // The summary has its own "server: " in front, so the kept line loses its prefix.
      if (last.rfind("server: ", 0) == 0) last.erase(0, 8);
      const uint64_t n = it->second.m_left;
      mLogNow("server: " + std::to_string(n) + (n == 1 ? " more line" : " more lines") + " left out about " + it->first +
              " (the last: " + last + ")");
    }
    it = m_logRepeats.erase(it);
  }
  // A summary written by the loop above may have just opened a new second; the count then waits
  // for a later call. The report goes straight to NetLog, so the limit it tells of cannot swallow
  // it.
  if (m_logLeftOut > 0 && m_nowMs - m_logSecondMs >= 1000) {
    const uint64_t n = m_logLeftOut;
    m_logLeftOut = 0;
    m_logSecondMs = m_nowMs;
    m_logLinesThisSecond = 0;
    NetLog("server: " + std::to_string(n) + " more lines left out: more than " +
           std::to_string(m_limits.m_maxLogLinesPerSecond) + " a second");
  }
}

// Only puts the id on the closing list; the connection stays registered until mDisconnect. An id
// already listed is passed over, so repeated ticks do not list or log it again before
// mTakeClosings empties the list.
void CServerHub::mGiveUp(ConnId id, const std::string& why) {
  if (std::find(m_closing.begin(), m_closing.end(), id) != m_closing.end()) return;
  mLog(Who(id), "server: closing " + Who(id) + ": " + why);
  m_closing.push_back(id);
}

void CServerHub::mTick(int64_t nowMs) {
  m_nowMs = std::max(m_nowMs, nowMs);
  mSummariseLog();
  // Each connection gets at most one reason: an unfinished message, no complete record so far, or
  // neither a table nor a peer session. mGiveUp leaves m_conns alone, so the loop's iterators stay
  // valid.
  for (const auto& [id, c] : m_conns) {
    if (c.m_partSinceMs >= 0 && nowMs - c.m_partSinceMs >= m_limits.m_messageTimeoutMs)
      mGiveUp(id, "a message begun and not finished within " + Seconds(m_limits.m_messageTimeoutMs) + " s");
    else if (!c.m_anyRecord && nowMs - c.m_aloneSinceMs >= m_limits.m_messageTimeoutMs)
      mGiveUp(id, "no message within " + Seconds(m_limits.m_messageTimeoutMs) + " s");
    else if (c.m_table.empty() && c.m_peerSession.empty() && nowMs - c.m_aloneSinceMs >= m_limits.m_lobbyTimeoutMs)
      mGiveUp(id, "at no table for " + Seconds(m_limits.m_lobbyTimeoutMs) + " s");
  }
  // A limit of zero or less switches the idle check for tables off.
  if (m_limits.m_tableIdleMs <= 0) return;
  for (const auto& [name, t] : m_tables) {
    // Free seats are negative and the host's own seat does not count, so a host playing with
    // computer players alone has no guests here.
    const bool guests = std::any_of(t.m_seats.begin(), t.m_seats.end(), [&](ConnId c) { return c >= 0 && c != t.m_host; });
    if (!guests && nowMs - t.m_lastHeardMs >= m_limits.m_tableIdleMs)
      mGiveUp(t.m_host, "nobody sat at its table \"" + name + "\" and nothing came from it for " +
                            Seconds(m_limits.m_tableIdleMs) + " s");
  }
}

// The bytes may hold part of a record or several. After one and a half records, the first is
// handled, the rest stays in the decoder and the clock for the unfinished message starts.
void CServerHub::mReceiveBytes(ConnId id, const char* data, size_t size, int64_t nowMs) {
  m_nowMs = std::max(m_nowMs, nowMs);
  auto it = m_conns.find(id);
  if (it == m_conns.end()) return;
  it->second.m_decoder.mFeed(data, size);
  for (;;) {
    it = m_conns.find(id);  // a record may have closed the connection's table, never the connection
    if (it == m_conns.end()) return;
    std::string record;
    sConn& c = it->second;
    const auto r = c.m_decoder.mNext(record);
    if (r == CNetRecordDecoder::kNeedMore) {
      // The clock of a message runs from its first byte (or the end of the one before).
      if (c.m_decoder.mBuffered() == 0) c.m_partSinceMs = -1;
      else if (c.m_partSinceMs < 0) c.m_partSinceMs = nowMs;
      return;
    }
    if (r == CNetRecordDecoder::kText) {
      c.m_anyRecord = true;
      // Bytes left behind a complete record belong to the next message, whose time starts now; -1
      // means that no message is under way.
      c.m_partSinceMs = c.m_decoder.mBuffered() == 0 ? -1 : nowMs;
    }
    if (r == CNetRecordDecoder::kBroken) {
      mLog(Who(id), "server: closing " + Who(id) + ": a record too long or not ours");
      if (std::find(m_closing.begin(), m_closing.end(), id) == m_closing.end()) m_closing.push_back(id);
      return;
    }
    mReceiveRecord(id, record, nowMs);
  }
}

// A token bucket: each record costs one token, and tokens return with time up to the burst size.
// At 10 messages a second and factor 1, a pause of 250 ms gives back 2.5 tokens. The host of a
// table or peer session has both rate and burst multiplied by m_hostFactor.
bool CServerHub::mTakeToken(ConnId id, sConn& c, int64_t nowMs) {
  const bool host = (!c.m_table.empty() && m_tables.count(c.m_table) && m_tables.at(c.m_table).m_host == id) ||
                    (!c.m_peerSession.empty() && m_peerSessions.count(c.m_peerSession) &&
                     m_peerSessions.at(c.m_peerSession).m_host == id);
  const double factor = host ? m_limits.m_hostFactor : 1.0;
  const double burst = m_limits.m_burst * factor;
  // A negative m_lastMs marks a connection that has sent nothing yet; it starts with a full
  // bucket.
  if (c.m_lastMs < 0) c.m_tokens = burst;
  else if (nowMs > c.m_lastMs) c.m_tokens = std::min(burst, c.m_tokens + (nowMs - c.m_lastMs) * m_limits.m_messagesPerSecond * factor / 1000.0);
  // Keeping the later time means that a clock reading from the past cannot earn the same interval
  // twice.
  c.m_lastMs = std::max(c.m_lastMs, nowMs);
  if (c.m_tokens >= 1.0) {
    c.m_tokens -= 1.0;
    return true;
  }
  // m_tooFast counts the drops since the last log line about them, while m_dropped is the total
  // for the whole hub.
  ++c.m_tooFast;
  ++m_dropped;
  if (nowMs - c.m_tooFastLoggedMs >= 1000) {  // one line a second, however fast it sends
    mLogNow("server: " + Who(id) + " sends too fast: dropped " + std::to_string(c.m_tooFast) + " messages");
    c.m_tooFast = 0;
    c.m_tooFastLoggedMs = nowMs;
  }
  return false;
}

// Ignores one record and leaves the connection open. The separate log key keeps a run of bad
// records from holding back other lines about the same connection.
void CServerHub::mDrop(ConnId id, const std::string& why) {
  ++m_dropped;
  mLog("records dropped from " + Who(id), "server: dropped from " + Who(id) + ": " + why);
}

// Appends to the queue, so messages to one connection leave in the order in which they were
// produced.
void CServerHub::mSendText(ConnId to, const std::string& text) {
  m_out.push_back(sDelivery{to, text});
  ++m_forwarded;
}

void CServerHub::mSend(ConnId to, const sNetMsgEntry& entry) {
  std::string text;
  if (NetMsgWriteInner(entry, text)) mSendText(to, text);
}

// The message is written once and the same text queued for each guest. The host is skipped even
// where it holds a seat, and except leaves out the guest that sent or caused the message.
void CServerHub::mToGuests(const sTable& t, const sNetMsgEntry& entry, ConnId except) {
  std::string text;
  if (!NetMsgWriteInner(entry, text)) return;
  for (ConnId c : t.m_seats)
    if (c >= 0 && c != t.m_host && c != except) mSendText(c, text);
}

void CServerHub::mReceiveRecord(ConnId id, const std::string& record, int64_t nowMs) {
  auto it = m_conns.find(id);
  if (it == m_conns.end()) return;
  sConn& c = it->second;
  // The token is taken before any parsing, so records over the limit cost little work and
  // malformed ones count as well.
  if (!mTakeToken(id, c, nowMs)) return;
  int outerId = 0;
  std::string inner, why;
  if (!ServerUnwrapEnvelope(record, outerId, inner, why)) return mDrop(id, why);
  // Peer messages branch off before the table checks, since their ids are not read by the table
  // message reader below.
  if (PeerWireId(outerId)) return mFromPeer(id, c, outerId, inner);
  if (!c.m_peerSession.empty()) return mDrop(id, "a table message from a peer of a peer session");
  const sNetMsgEntry e = NetMsgReadChecked(inner, &why);
  if (e.m_msgID == 0) return mDrop(id, why);
  if (c.m_table.empty()) {
    if (e.m_msgID != MSG_OPEN_TABLE) return mDrop(id, std::string(NetMsgName(e.m_msgID)) + " before it sits at a table");
    return mOpenOrJoin(id, c, *NetPayload<sNetTableUserMsg>(e));
  }
  sTable& t = m_tables.at(c.m_table);
  t.m_lastHeardMs = std::max(t.m_lastHeardMs, nowMs);
  // The host is recognised by m_host and not by a seat, because it may have given its seat to a
  // computer player. Either handler can erase the table, so t must not be used after these calls.
  if (t.m_host == id) mFromHost(id, t, e);
  else mFromGuest(id, c, t, e);
}

// Builds the picture of the table for one receiver: seat is the receiver's own place, and a seat
// held by any connection, the host's included, is shown as a person.
sNetMsgEntry CServerHub::mSeatsEntry(const sTable& t, int id, int seat) const {
  sNetTableSeatsMsg m;
  m.m_seat = seat;
  m.m_tableName = t.m_name;
  m.m_northSeatName = t.m_names[NORTH];
  m.m_eastSeatName = t.m_names[EAST];
  m.m_southSeatName = t.m_names[SOUTH];
  m.m_westSeatName = t.m_names[WEST];
  for (int s = NORTH; s <= WEST; ++s) m.m_userTypes[s] = t.m_seats[s] >= 0 ? kNetUserPerson : kNetUserComputer;
  return NetMsgEntry(id, m);
}

// Opens a table when South is asked for and joins one otherwise, so South cannot be taken by
// joining. Each refusal is answered with MSG_SEAT_OCCUPIED and leaves both the connection and the
// tables as they were.
void CServerHub::mOpenOrJoin(ConnId id, sConn& c, const sNetTableUserMsg& m) {
  if (!ValidName(m.m_strTableName, m_limits.m_maxNameBytes) || !ValidName(m.m_strUserName, m_limits.m_maxNameBytes)) {
    mDrop(id, "MSG_OPEN_TABLE with an empty or overlong name");
    return mSend(id, NetMsgEntry(MSG_SEAT_OCCUPIED));
  }
  auto found = m_tables.find(m.m_strTableName);
  if (m.m_seat == SOUTH) {  // South opens a new table and hosts it
    // The table name must be new, and both the total and the number of tables opened from this
    // address must be below their limits. An empty address is exempt from the latter.
    if (found != m_tables.end() || m_tables.size() >= m_limits.m_maxTables ||
        (!c.m_address.empty() && mTablesFrom(c.m_address) >= m_limits.m_maxTablesPerAddress)) {
      mLog(Who(id), "server: " + Who(id) + " cannot open the table \"" + m.m_strTableName + "\"");
      return mSend(id, NetMsgEntry(MSG_SEAT_OCCUPIED));
    }
    sTable t;
    t.m_name = m.m_strTableName;
    t.m_host = id;
    t.m_hostAddress = c.m_address;
    t.m_hostName = m.m_strUserName;
    t.m_lastHeardMs = m_nowMs;
    t.m_seats[SOUTH] = id;
    // Every seat starts with the computer's name, and South is then overwritten with the host's.
    for (int s = NORTH; s <= WEST; ++s) t.m_names[s] = kComputerName;
    t.m_names[SOUTH] = m.m_strUserName;
    c.m_table = t.m_name;
    c.m_seat = SOUTH;
    const auto& table = m_tables.emplace(t.m_name, t).first->second;
    mLog(Who(id), "server: " + Who(id) + " opened the table \"" + table.m_name + "\" as " + m.m_strUserName);
    return mSend(id, mSeatsEntry(table, MSG_TABLE_OPENED, SOUTH));
  }
  // Any other seat (4: any free one) joins the table of that name.
  int seat = kNetNoSeat;
  if (found != m_tables.end()) {
    const sTable& t = found->second;
    if (m.m_seat != kNetNoSeat) {
      if (t.m_seats[m.m_seat] < 0) seat = m.m_seat;
    } else {
      // A free seat is offered only if the deal under way allows it, so the search goes on to the
      // next one. A seat asked for by number gets the same test further down.
      for (int s : {NORTH, EAST, WEST})
        if (t.m_seats[s] < 0 && mMayTakeSeat(t, id, c, s)) {
          seat = s;
          break;
        }
    }
  }
  if (seat == kNetNoSeat) {
    mLog(Who(id), "server: " + Who(id) + " found no free seat at \"" + m.m_strTableName + "\"");
    return mSend(id, NetMsgEntry(MSG_SEAT_OCCUPIED));
  }
  sTable& t = found->second;
  // Two players of one name could speak for each other.
  for (int s = NORTH; s <= WEST; ++s)
    if (t.m_seats[s] >= 0 && SameName(t.m_names[s], m.m_strUserName)) {
      mLog(Who(id), "server: " + Who(id) + " cannot sit at \"" + t.m_name + "\" as " + m.m_strUserName +
             ": a player of that name sits there");
      return mSend(id, NetMsgEntry(MSG_SEAT_OCCUPIED));
    }
  // The host's name is compared separately because m_names no longer holds it once the host has
  // given up its seat.
  if (SameName(t.m_hostName, m.m_strUserName)) {
    mLog(Who(id), "server: " + Who(id) + " cannot sit at \"" + t.m_name + "\" as its host's name");
    return mSend(id, NetMsgEntry(MSG_SEAT_OCCUPIED));
  }
  if (!mMayTakeSeat(t, id, c, seat)) {
    mLog(Who(id), "server: " + Who(id) + " may not take " + kSeatNames[seat] + " at \"" + t.m_name +
           "\": it held another seat of the deal under way");
    return mSend(id, NetMsgEntry(MSG_SEAT_OCCUPIED));
  }
  t.m_seats[seat] = id;
  t.m_names[seat] = m.m_strUserName;
  t.m_lastHeardMs = std::max(t.m_lastHeardMs, m_nowMs);
  c.m_table = t.m_name;
  c.m_seat = seat;
  // Records the seat for the deal under way, so that mMayTakeSeat can later keep this guest from
  // moving to another hand.
  mNoteHeld(t, id, seat);
  mLog(Who(id), "server: " + Who(id) + " sits " + kSeatNames[seat] + " at \"" + t.m_name + "\" as " + m.m_strUserName);
  // The newcomer first learns its seat and the other players, then the settings that were sent
  // before it came. The host and the other guests hear of it after that.
  mSend(id, mSeatsEntry(t, MSG_TABLE_INFO, seat));
  if (!t.m_settings.empty()) mSendText(id, t.m_settings);
  mSend(t.m_host, NetMsgEntry(MSG_SIT_DOWN, sNetUserMsg{seat, m.m_strUserName}));
  const auto joined = NetMsgEntry(MSG_PLAYER_JOINED, sNetUserMsg{seat, m.m_strUserName});
  mSend(t.m_host, joined);
  mToGuests(t, joined, id);
}

// Declarer plays dummy's cards and may ask a take-back for it; the dummy plays for a declarer
// whom no person holds.
bool CServerHub::mMayActFor(const sTable& t, int own, int seat, int msgId) const {
  if (seat == own) return true;
  // Acting for the partner needs a dummy on the table and a play in progress, from the first card
  // to the 51st. With West as dummy, East may play West's cards, and West may play East's only
  // while no person holds East.
  if (t.m_dummy == kNetNoSeat || t.m_cardsPlayed < 1 || t.m_cardsPlayed >= 52 || seat != Partner(own)) return false;
  const int declarer = Partner(t.m_dummy);
  if (msgId == MSG_PLAY_CARD) {
    if (own == declarer && seat == t.m_dummy) return true;
    return own == t.m_dummy && seat == declarer && t.m_seats[declarer] < 0;
  }
  return msgId == MSG_TAKE_BACK && own == declarer && seat == t.m_dummy;
}

// Requests that name a seat are checked against the seat this connection holds and passed to the
// host alone, which decides about them. Chat and profiles are stamped by the hub and also reach
// the other guests.
void CServerHub::mFromGuest(ConnId id, sConn& c, sTable& t, const sNetMsgEntry& e) {
  const int msg = e.m_msgID;
  const std::string name = NetMsgName(msg);
  if (GuestRequest(msg)) {
    const int seat = SeatField(e);
    if (!mMayActFor(t, c.m_seat, seat, msg))
      return mDrop(id, name + " for " + (seat < 4 ? kSeatNames[seat] : "no seat") + " from " + kSeatNames[c.m_seat]);
    // The hub frees the seat itself and tells the host through mLeaveSeat, so this record is not
    // forwarded.
    if (msg == MSG_LEAVE_SEAT) return mLeaveSeat(id, c);
    return mSend(t.m_host, e);
  }
  switch (msg) {
    case MSG_TRICK_SEEN: return;  // the host has no use for it
    case MSG_CHAT: {
      const sNetMsgEntry stamped = mStampedChat(t.m_names[c.m_seat], e);
      mSend(t.m_host, stamped);
      return mToGuests(t, stamped, id);
    }
    case MSG_TAKE_OVER_DECLARER:
      if (c.m_seat != t.m_dummy) return mDrop(id, name + " from a seat that is not the dummy");
      return mSend(t.m_host, e);
    case MSG_LEAVE_TABLE: return mLeaveSeat(id, c);
    case MSG_PAIR_PROFILE: {
      const sNetMsgEntry stamped = mStampedProfile(c.m_seat, t.m_names[c.m_seat], e);
      if (stamped.m_msgID == 0) return mDrop(id, name + " for the other partnership from " + kSeatNames[c.m_seat]);
      mSend(t.m_host, stamped);
      return mToGuests(t, stamped, id);
    }
  }
  mDrop(id, name + " from a guest");
}

// Tracks the course of the deal from what the host sends and sends private messages to one guest
// only. The state kept here (m_dealOn, m_handsDealt, m_cardsPlayed, m_dummy) is what mMayActFor
// and mMayTakeSeat judge by.
void CServerHub::mFromHost(ConnId id, sTable& t, const sNetMsgEntry& e) {
  const int msg = e.m_msgID;
  const std::string name = NetMsgName(msg);
  // Gives -1 for a seat out of range, without a person or held by the host itself, so a private
  // message for such a seat goes nowhere.
  auto guestAt = [&](int seat) { return seat >= 0 && seat < 4 && t.m_seats[seat] >= 0 && t.m_seats[seat] != id ? t.m_seats[seat] : -1; };
  switch (msg) {
    case MSG_GAME_SETTINGS: {
      NetMsgWriteInner(e, t.m_settings);
      return mToGuests(t, e);
    }
    case MSG_NEW_DEAL: {
      const int seat = NetPayload<sNetDealMsg>(e)->m_seat;
      // Hands arrive seat by seat, with one bit each in m_handsDealt. A second hand for a seat
      // whose bit is set means that a new deal has begun; the first hands of the four seats belong
      // to one deal.
      if (!t.m_dealOn || (seat >= NORTH && seat <= WEST && (t.m_handsDealt & (1 << seat)))) mStartDeal(t);
      if (seat >= NORTH && seat <= WEST) t.m_handsDealt |= 1 << seat;
      t.m_cardsPlayed = 0;
      t.m_dummy = kNetNoSeat;
      if (ConnId to = guestAt(NetPayload<sNetDealMsg>(e)->m_seat); to >= 0) mSend(to, e);
      return;
    }
    case MSG_TABLE_STATE: {
      if (ConnId to = guestAt(NetPayload<sNetDealStateMsg>(e)->m_to); to >= 0) mSend(to, e);
      return;
    }
    case MSG_DECLARER_HAND: {
      const auto* m = NetPayload<sNetDummyMsg>(e);
      if (m->m_declarer != Partner(m->m_dummy)) return mDrop(id, name + " whose declarer is not the dummy's partner");
      if (ConnId to = guestAt(m->m_dummy); to >= 0) mSend(to, e);
      return;
    }
    case MSG_SHOW_HAND: {
      // The dummy's hand may appear only after the opening lead; until then the message is dropped
      // and no dummy is noted.
      if (t.m_cardsPlayed < 1) return mDrop(id, name + " before the opening lead");
      t.m_dummy = NetPayload<sNetHandMsg>(e)->m_seat;
      return mToGuests(t, e);
    }
    case MSG_CLAIM_OFFER: {
      // Each player sees his own hand, the claimer's and the dummy's.
      const auto* m = NetPayload<sNetClaimMsg>(e);
      // Each guest gets a copy of its own. If East claims and West is dummy, North's copy has only
      // South's hand emptied.
      for (int seat = NORTH; seat <= WEST; ++seat) {
        const ConnId to = guestAt(seat);
        if (to < 0) continue;
        sNetClaimMsg copy = *m;
        for (int s = NORTH; s <= WEST; ++s)
          if (s != seat && s != m->m_seat && s != t.m_dummy) copy.mHand(s) = sHand();
        mSend(to, NetMsgEntry(MSG_CLAIM_OFFER, copy));
      }
      return;
    }
    case MSG_CLAIM_ALLOWANCE: {
      if (ConnId to = guestAt(NetPayload<sNetTricksMsg>(e)->m_seat); to >= 0) mSend(to, e);
      return;
    }
    case MSG_DUPLICATE_RESULT: case MSG_RUBBER_RESULT:
      t.m_dealOn = false;  // every hand is shown with the result
      return mToGuests(t, e);
    case MSG_CARD_PLAYED: {
      // Once a card or call is relayed, all four hands count as dealt, even if some were not
      // announced here. The next MSG_NEW_DEAL then starts a new deal whichever seat it names.
      t.m_handsDealt = 0xF;
      ++t.m_cardsPlayed;
      ++m_cardsRelayed;
      return mToGuests(t, e);
    }
    case MSG_CALL_MADE:
      t.m_handsDealt = 0xF;
      ++m_callsRelayed;
      return mToGuests(t, e);
    case MSG_SEAT_LEFT: {
      // A host that gives its own seat to a computer player: the dummy may play for it.
      const auto* m = NetPayload<sNetSeatMsg>(e);
      // The table keeps its m_host, so the connection goes on directing the game without a seat. A
      // notice about any other seat is relayed without changing the hub's own record of it.
      if (m && m->m_seat >= NORTH && m->m_seat <= WEST && t.m_seats[m->m_seat] == id) {
        t.m_seats[m->m_seat] = -1;
        t.m_names[m->m_seat] = kComputerName;
      }
      return mToGuests(t, e);
    }
    case MSG_LEAVE_TABLE:
      return mCloseTable(t.m_name);
    case MSG_CHAT:
      // The name given at opening is used, as the South seat may carry the computer's name by now.
      return mToGuests(t, mStampedChat(t.m_hostName, e));
    case MSG_PAIR_PROFILE: {
      // The host changes its own partnership's profile only, and only while it holds its seat.
      if (t.m_seats[SOUTH] != id) return mDrop(id, name + " from a host without a seat");
      const sNetMsgEntry stamped = mStampedProfile(SOUTH, t.m_hostName, e);
      if (stamped.m_msgID == 0) return mDrop(id, name + " for the other partnership from the host");
      return mToGuests(t, stamped);
    }
    // The server's own messages, and the host's own requests, which stay in its program.
    case MSG_TABLE_OPENED: case MSG_TABLE_INFO: case MSG_SIT_DOWN: case MSG_PLAYER_JOINED: case MSG_SEAT_OCCUPIED:
    case MSG_OPEN_TABLE: case MSG_TAKE_OVER_DECLARER:
      return mDrop(id, name + " from the host");
  }
  if (NetMsgIsHostBound(msg)) {
    if (msg == MSG_TRICK_SEEN) return;
    return mDrop(id, name + " from the host");
  }
  // Anything not handled above goes to all guests unchanged, so a message with private content
  // needs a case of its own.
  mToGuests(t, e);
}

// A guest's place goes back to the computer and the host is told; if the host leaves, the whole
// table closes.
void CServerHub::mLeaveSeat(ConnId id, sConn& c) {
  auto found = m_tables.find(c.m_table);
  if (found != m_tables.end()) {
    sTable& t = found->second;
    if (t.m_host == id) return mCloseTable(t.m_name);
    const int seat = c.m_seat;
    // m_heldBy and m_heldFrom stay as they are: a guest that leaves in the middle of a deal
    // remains bound to the seats it held.
    t.m_seats[seat] = -1;
    t.m_names[seat] = kComputerName;
    mLog(Who(id), "server: " + Who(id) + " left " + kSeatNames[seat] + " at \"" + t.m_name + "\"");
    mSend(t.m_host, NetMsgEntry(MSG_LEAVE_SEAT, sNetSeatMsg{seat}));
  }
  c.m_table.clear();
  c.m_seat = kNetNoSeat;
  // The time allowed without a table starts afresh.
  c.m_aloneSinceMs = m_nowMs;
}

// The line as "name: text". A client writes its own name in front ("Anna: hello"), which is
// taken off first; whatever the text says after that, it is the sender's.
sNetMsgEntry CServerHub::mStampedChat(const std::string& name, const sNetMsgEntry& e) const {
  const auto* line = NetPayload<sNetTextMsg>(e);
  std::string text = line ? line->m_text : std::string();
  const std::string own = name + ": ";
  // The prefix is removed once and then put back, so Anna's "Anna: hello" is unchanged, while her
  // "Bob: hello" goes out as "Anna: Bob: hello".
  if (text.compare(0, own.size(), own) == 0) text.erase(0, own.size());
  return NetMsgEntry(MSG_CHAT, sNetTextMsg{own + text});
}

// The profile under the sender's seat and name; an empty entry when it is not the sender's own
// partnership's.
sNetMsgEntry CServerHub::mStampedProfile(int seat, const std::string& name, const sNetMsgEntry& e) const {
  const auto* r = NetPayload<sNetPairProfileMsg>(e);
  // Seat modulo 2 is the partnership: 0 for North and South, 1 for East and West. East can thus
  // send a profile for side 1 only.
  if (!r || seat < NORTH || seat > WEST || r->m_side != seat % 2) return sNetMsgEntry{};
  sNetPairProfileMsg copy = *r;
  copy.m_seat = seat;
  copy.m_userName = name;
  return NetMsgEntry(MSG_PAIR_PROFILE, copy);
}

void CServerHub::mStartDeal(sTable& t) {
  // Must be set before the loop below, because mNoteHeld does nothing while no deal is on.
  t.m_dealOn = true;
  t.m_handsDealt = 0;
  t.m_heldBy.clear();
  t.m_heldFrom.clear();
  for (int s = NORTH; s <= WEST; ++s)
    if (t.m_seats[s] >= 0 && t.m_seats[s] != t.m_host) mNoteHeld(t, t.m_seats[s], s);
}

void CServerHub::mNoteHeld(sTable& t, ConnId id, int seat) {
  if (!t.m_dealOn || id == t.m_host) return;
  // One bit per seat: East (1) sets 2 and West (3) sets 8, so an address that held both has the
  // mask 10.
  t.m_heldBy[id] |= 1 << seat;
  auto it = m_conns.find(id);
  if (it != m_conns.end() && !it->second.m_address.empty()) t.m_heldFrom[it->second.m_address] |= 1 << seat;
}

// During a deal a guest goes back only to a seat it held in it: from another seat, by this
// connection or by another from the same address, it would see a second hand.
bool CServerHub::mMayTakeSeat(const sTable& t, ConnId id, const sConn& c, int seat) const {
  if (!t.m_dealOn) return true;
  int held = 0;
  if (auto it = t.m_heldBy.find(id); it != t.m_heldBy.end()) held |= it->second;
  if (!c.m_address.empty())
    if (auto it = t.m_heldFrom.find(c.m_address); it != t.m_heldFrom.end()) held |= it->second;
  // Whoever held nothing in this deal may take any seat. A mask of 2 allows East only, and a mask
  // of 10 East or West.
  return held == 0 || (held & (1 << seat)) != 0;
}

// The name is taken by value since callers pass the table's own m_name, which is destroyed when
// the table is erased.
void CServerHub::mCloseTable(std::string name) {
  auto found = m_tables.find(name);
  if (found == m_tables.end()) return;
  // The copy keeps the seats for the loop after the table is gone from the map.
  const sTable t = found->second;
  m_tables.erase(found);
  mLogNow("server: the table \"" + name + "\" closed");
  // Free seats hold a negative id, which finds no connection and is skipped. Guests learn of the
  // end by a notice that South has left.
  for (ConnId c : t.m_seats) {
    auto it = m_conns.find(c);
    if (it == m_conns.end()) continue;
    it->second.m_table.clear();
    it->second.m_seat = kNetNoSeat;
    it->second.m_aloneSinceMs = m_nowMs;
    if (c != t.m_host) mSend(c, NetMsgEntry(MSG_LEAVE_SEAT, sNetSeatMsg{SOUTH}));
  }
}

// The seat is given up while the connection is still registered, since that needs its record.
// Leaving may queue messages, so the queue is cleared of this id last.
void CServerHub::mDisconnect(ConnId id) {
  auto it = m_conns.find(id);
  if (it == m_conns.end()) return;
  if (!it->second.m_table.empty()) mLeaveSeat(id, it->second);
  if (!it->second.m_peerSession.empty()) mLeavePeerSession(id, it->second);
  m_conns.erase(id);
  // Both log keys of the connection are reported now, without waiting for their time to run out.
  mSummariseLog(Who(id));
  mSummariseLog("records dropped from " + Who(id));
  // Nothing more goes to a connection that is gone.
  m_out.erase(std::remove_if(m_out.begin(), m_out.end(), [id](const sDelivery& d) { return d.m_to == id; }), m_out.end());
}

// The swap leaves the queue empty, so each delivery is handed out once and in the order queued.
std::vector<CServerHub::sDelivery> CServerHub::mTakeDeliveries() {
  std::vector<sDelivery> out;
  out.swap(m_out);
  return out;
}

// Hands out the ids to close. The hub still knows them afterwards, until the caller reports each
// with mDisconnect.
std::vector<CServerHub::ConnId> CServerHub::mTakeClosings() {
  std::vector<ConnId> out;
  out.swap(m_closing);
  return out;
}

// An unknown connection gives the same empty text as one that sits at no table.
std::string CServerHub::mTableOf(ConnId id) const {
  auto it = m_conns.find(id);
  return it == m_conns.end() ? std::string() : it->second.m_table;
}

int CServerHub::mSeatOf(ConnId id) const {
  auto it = m_conns.find(id);
  return it == m_conns.end() ? kNetNoSeat : it->second.m_seat;
}
