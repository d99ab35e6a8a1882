/*
 * Turns record structs into fixed-size byte strings and back. Each record starts with its kind as
 * a four-byte little-endian integer, followed by its fields packed without padding. An encoder
 * appends fields through CWriter; the matching decoder first calls Fits, then reads the same
 * fields in the same order through CReader. Nothing in the bytes names a field, so a change of
 * order or width has to be made in both functions and in kSizes. A decoder that returns false
 * leaves its output struct untouched.
 */
#include "online/peer/OnlineRecords.h"

#include <algorithm>
#include <cstring>

namespace {

// Total bytes of a record, kind included, indexed by kind; 0 marks a kind that Fits refuses. If an
// encoder gains a field and its entry here stays the same, the decoder rejects each record that
// encoder makes.
constexpr int kSizes[23] = {0, 553, 14, 20, 9, 0, 0, 0, 324, 8, 0, 852, 20, 20, 24, 16, 34, 72, 366, 140, 141, 9, 73};

class CWriter {
 public:
  // Writing the kind here guarantees that it occupies bytes 0 to 3, where OnlineRecordKind looks
  // for it.
  explicit CWriter(int kind) { i32(kind); }
  void i32(int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    // Shifting instead of copying memory makes the byte order independent of the machine: 258
    // becomes 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i) m_b.push_back(static_cast<uint8_t>(u >> (8 * i)));
  }
  void i16(int16_t v) {
    const uint16_t u = static_cast<uint16_t>(v);
    m_b.push_back(static_cast<uint8_t>(u));
    m_b.push_back(static_cast<uint8_t>(u >> 8));
  }
  void u8(bool v) { m_b.push_back(v ? 1 : 0); }
  // Fills exactly width bytes. The fitted text is at most width - 1 long, so for a nonzero width
  // the subtraction below cannot wrap and at least one zero follows the text.
  void str(const std::string& s, size_t width) {
    const std::string fit = OnlineFitText(s, width);
    m_b.insert(m_b.end(), fit.begin(), fit.end());
    m_b.insert(m_b.end(), width - fit.size(), 0);
  }
  void skip(size_t n) { m_b.insert(m_b.end(), n, 0); }
  template <size_t N>
  void ints(const std::array<int32_t, N>& a) {
    for (int32_t v : a) i32(v);
  }
  // Moves the buffer out, so this is the last call on a writer.
  TOnlineBytes done() { return std::move(m_b); }

 private:
  TOnlineBytes m_b;
};

class CReader {
 public:
  // Starts at byte 4, just past the kind. None of the reads checks bounds; they rely on Fits
  // having confirmed the exact size beforehand.
  CReader(const TOnlineBytes& b, size_t at = 4) : m_b(b), m_at(at) {}
  int32_t i32() {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(m_b[m_at + i]) << (8 * i);
    m_at += 4;
    return static_cast<int32_t>(u);
  }
  int16_t i16() {
    const uint16_t u = static_cast<uint16_t>(m_b[m_at] | (m_b[m_at + 1] << 8));
    m_at += 2;
    // The cast from the unsigned value restores the sign: bytes 255, 255 give -1.
    return static_cast<int16_t>(u);
  }
  bool u8() { return m_b[m_at++] != 0; }
  std::string str(size_t width) {
    const char* p = reinterpret_cast<const char*>(m_b.data() + m_at);
    size_t n = 0;
    while (n + 1 < width && p[n] != 0) ++n;  // the last byte is the NUL's, whatever it holds
    // Advances by the full width, not by the text length, so the next field is found however short
    // the text is.
    m_at += width;
    return std::string(p, n);
  }
  void skip(size_t n) { m_at += n; }
  template <size_t N>
  void ints(std::array<int32_t, N>& a) {
    for (int32_t& v : a) v = i32();
  }

 private:
  // A reference, not a copy: the bytes have to outlive the reader.
  const TOnlineBytes& m_b;
  size_t m_at;
};

// The gate before each decode. The size must match exactly, so short and overlong records both
// fail, and the kind must match too because sizes are shared: 20 bytes can be a play or a vote.
bool Fits(const TOnlineBytes& b, int kind) {
  return OnlineRecordSize(kind) > 0 && b.size() == static_cast<size_t>(OnlineRecordSize(kind)) &&
         OnlineRecordKind(b.data(), b.size()) == kind;
}

}  // namespace

// The range test comes before the index because a kind read from received bytes can be any 32-bit
// value, negative ones included.
int OnlineRecordSize(int kind) { return kind >= 0 && kind <= 22 ? kSizes[kind] : 0; }

// Reports the kind without checking that it is known or that the size suits it. Fewer than four
// bytes give 0, and data is then not read.
int OnlineRecordKind(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(data[i]) << (8 * i);
  return static_cast<int32_t>(u);
}

// The decoders do not consult this, so a successful decode says nothing about whether the sender
// was the host.
bool OnlineHostOnlyKind(int kind) {
  switch (kind) {
    case ONLINE_START_TABLE: case ONLINE_NEW_DEAL: case ONLINE_FORWARDED_REQUEST: case ONLINE_REPLAY_RESULT:
    case ONLINE_ROOM_INFO: case ONLINE_SIT_ANSWER:
      return true;
  }
  return false;
}

std::string OnlineFitText(const std::string& text, size_t width) {
  if (width == 0) return std::string();
  // Leaves room for the terminating zero: 70 bytes of text in a field of 64 start with n at 63.
  size_t n = std::min(text.size(), width - 1);
  // Back off over continuation bytes so that no character is cut in two.
  if (n < text.size())
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  std::string out = text.substr(0, n);
  // Cuts at an embedded zero, where CReader::str would stop as well; otherwise the bytes after it
  // would travel but never be read.
  out.erase(std::find(out.begin(), out.end(), '\0'), out.end());
  return out;
}

// The kind and the fields before the texts take 41 bytes, and eight texts of 64 add 512, giving
// 553.
TOnlineBytes OnlineEncode(const sOnlineStartTable& r) {
  CWriter w(ONLINE_START_TABLE);
  w.ints(r.m_PlayerIds);
  w.u8(r.m_FreeTable);
  w.i16(r.m_ScoringType);
  w.i32(r.m_DealSource);
  w.i32(r.m_BestHand);
  w.i32(r.m_Dealer);
  // Four zero bytes that belong to the layout. The decoder steps over them whatever they hold, and
  // they count in the record's size.
  w.skip(4);
  w.u8(r.m_DRInvisible);
  w.u8(r.m_DRImmediate);
  for (const auto& s : r.m_Names) w.str(s, 64);
  for (const auto& s : r.m_Infos) w.str(s, 64);
  return w.done();
}
bool OnlineDecode(const TOnlineBytes& b, sOnlineStartTable& r) {
  if (!Fits(b, ONLINE_START_TABLE)) return false;
  CReader in(b);
  in.ints(r.m_PlayerIds);
  r.m_FreeTable = in.u8();
  r.m_ScoringType = in.i16();
  r.m_DealSource = in.i32();
  r.m_BestHand = in.i32();
  r.m_Dealer = in.i32();
  in.skip(4);
  r.m_DRInvisible = in.u8();
  r.m_DRImmediate = in.u8();
  for (auto& s : r.m_Names) s = in.str(64);
  for (auto& s : r.m_Infos) s = in.str(64);
  return true;
}

TOnlineBytes OnlineEncode(const sOnlineCall& r) {
  CWriter w(ONLINE_CALL);
  w.i32(r.m_Seat);
  w.i16(r.m_Index);
  w.i32(r.m_Call);
  return w.done();
}
bool OnlineDecode(const TOnlineBytes& b, sOnlineCall& r) {
  if (!Fits(b, ONLINE_CALL)) return false;
  CReader in(b);
  r.m_Seat = in.i32();
  r.m_Index = in.i16();
  r.m_Call = in.i32();
  return true;
}

// Trick and position are 16-bit while the other fields are 32-bit: 4 + 4 + 2 + 2 + 4 + 4 = 20
// bytes.
TOnlineBytes OnlineEncode(const sOnlinePlay& r) {
  CWriter w(ONLINE_PLAY);
  w.i32(r.m_Seat);
  w.i16(r.m_Trick);
  w.i16(r.m_Position);
  w.i32(r.m_Suit);
  w.i32(r.m_Rank);
  return w.done();
}
bool OnlineDecode(const TOnlineBytes& b, sOnlinePlay& r) {
  if (!Fits(b, ONLINE_PLAY)) return false;
  CReader in(b);
  r.m_Seat = in.i32();
  r.m_Trick = in.i16();
  r.m_Position = in.i16();
  r.m_Suit = in.i32();
  r.m_Rank = in.i32();
  return true;
}

TOnlineBytes OnlineEncode(const sOnlineNewDeal& r) {
  CWriter w(ONLINE_NEW_DEAL);
  w.i32(r.m_DealIndex);
  w.u8(r.m_Replay);
  return w.done();
}
bool OnlineDecode(const TOnlineBytes& b, sOnlineNewDeal& r) {
  if (!Fits(b, ONLINE_NEW_DEAL)) return false;
  CReader in(b);
  r.m_DealIndex = in.i32();
  r.m_Replay = in.u8();
  return true;
}

TOnlineBytes OnlineEncode(const sOnlineText& r) {
  CWriter w(ONLINE_TEXT);
  w.str(r.m_Sender, 64);
  // At most 255 bytes of the message survive; longer text is shortened without any sign to the
  // caller.
  w.str(r.m_Text, 256);
  return w.done();
}
bool OnlineDecode(const TOnlineBytes& b, sOnlineText& r) {
  if (!Fits(b, ONLINE_TEXT)) return false;
  CReader in(b);
  r.m_Sender = in.str(64);
  r.m_Text = in.str(256);
  return true;
}

TOnlineBytes OnlineEncode(const sOnlineReady& r) {
  CWriter w(ONLINE_READY);
  w.i32(r.m_Seat);
  return w.done();
}
bool OnlineDecode(const TOnlineBytes& b, sOnlineReady& r) {
  if (!Fits(b, ONLINE_READY)) return false;
  r.m_Seat = CReader(b).i32();
  return true;
}

// The array lengths come from the struct and set the record's size: with the kind and the 64-byte
// sender, 196 integers make 852 bytes. Resizing an array therefore changes the format.
TOnlineBytes OnlineEncode(const sOnlinePairProfile& r) {
  CWriter w(ONLINE_PAIR_PROFILE);
  w.i32(r.m_Label);
  w.ints(r.m_Conventions);
  w.i32(r.m_OpeningRisk);
  w.i32(r.m_PreemptingRisk);
  w.i32(r.m_OvercallingRisk);
  w.ints(r.m_Signals1);
  w.ints(r.m_Signals2);
  w.ints(r.m_Signals3);
  w.i32(r.m_BiddingLevel);
  w.i32(r.m_LeadLevel);
  w.ints(r.m_PlayLevels);
  w.str(r.m_Sender, 64);
  return w.done();
}
bool OnlineDecode(const TOnlineBytes& b, sOnlinePairProfile& r) {
  if (!Fits(b, ONLINE_PAIR_PROFILE)) return false;
  CReader in(b);
  r.m_Label = in.i32();
  in.ints(r.m_Conventions);
  r.m_OpeningRisk = in.i32();
  r.m_PreemptingRisk = in.i32();
  r.m_OvercallingRisk = in.i32();
  in.ints(r.m_Signals1);
  in.ints(r.m_Signals2);
  in.ints(r.m_Signals3);
  r.m_BiddingLevel = in.i32();
  r.m_LeadLevel = in.i32();
  in.ints(r.m_PlayLevels);
  r.m_Sender = in.str(64);
  return true;
}

TOnlineBytes OnlineEncode(const sOnlineVote& r) {
  // Two kinds share this layout. Any m_Kind other than the forwarded request is sent as an
  // approval.
  CWriter w(r.m_Kind == ONLINE_FORWARDED_REQUEST ? ONLINE_FORWARDED_REQUEST : ONLINE_APPROVAL);
  w.i32(r.m_Sender);
  w.i32(r.m_Requester);
  w.i32(r.m_Type);
  w.i32(r.m_Argument);
  return w.done();
}
bool OnlineDecode(const TOnlineBytes& b, sOnlineVote& r) {
  // The kind is taken from the bytes because either of two is acceptable; it then selects the size
  // to check and is stored for the caller.
  const int kind = OnlineRecordKind(b.data(), b.size());
  if (kind != ONLINE_FORWARDED_REQUEST && kind != ONLINE_APPROVAL) return false;
  if (!Fits(b, kind)) return false;
  CReader in(b);
  r.m_Kind = kind;
  r.m_Sender = in.i32();
  r.m_Requester = in.i32();
  r.m_Type = in.i32();
  r.m_Argument = in.i32();
  return true;
}

TOnlineBytes OnlineEncode(const sOnlineRequestResult& r) {
  CWriter w(ONLINE_REQUEST_RESULT);
  w.i32(r.m_Sender);
  // The result sits between sender and requester, so this is not a vote record with a field added
  // at the end.
  w.i32(r.m_Result);
  w.i32(r.m_Requester);
  w.i32(r.m_Type);
  w.i32(r.m_Argument);
  return w.done();
}
bool OnlineDecode(const TOnlineBytes& b, sOnlineRequestResult& r) {
  if (!Fits(b, ONLINE_REQUEST_RESULT)) return false;
  CReader in(b);
  r.m_Sender = in.i32();
  r.m_Result = in.i32();
  r.m_Requester = in.i32();
  r.m_Type = in.i32();
  r.m_Argument = in.i32();
  return true;
}

TOnlineBytes OnlineEncode(const sOnlineRequest& r) {
  CWriter w(ONLINE_REQUEST);
  w.i32(r.m_Requester);
  w.i32(r.m_Type);
  w.i32(r.m_Argument);
  return w.done();
}
bool OnlineDecode(const TOnlineBytes& b, sOnlineRequest& r) {
  if (!Fits(b, ONLINE_REQUEST)) return false;
  CReader in(b);
  r.m_Requester = in.i32();
  r.m_Type = in.i32();
  r.m_Argument = in.i32();
  return true;
}

TOnlineBytes OnlineEncode(const sOnlineReplayResult& r) {
  CWriter w(ONLINE_REPLAY_RESULT);
  w.i32(r.m_Sender);
  w.i32(r.m_Level);
  w.i32(r.m_Strain);
  w.i32(r.m_Doubling);
  // East-West comes first for the vulnerability flags but second for the trick counts below; the
  // decoder follows the same mixed order.
  w.u8(r.m_EWVul);
  w.u8(r.m_NSVul);
  w.i32(r.m_NSTricks);
  w.i32(r.m_EWTricks);
  w.i32(r.m_Declarer);
  return w.done();
}
bool OnlineDecode(const TOnlineBytes& b, sOnlineReplayResult& r) {
  if (!Fits(b, ONLINE_REPLAY_RESULT)) return false;
  CReader in(b);
  r.m_Sender = in.i32();
  r.m_Level = in.i32();
  r.m_Strain = in.i32();
  r.m_Doubling = in.i32();
  r.m_EWVul = in.u8();
  r.m_NSVul = in.u8();
  r.m_NSTricks = in.i32();
  r.m_EWTricks = in.i32();
  r.m_Declarer = in.i32();
  return true;
}

TOnlineBytes OnlineEncode(const sOnlineJoin& r) {
  CWriter w(ONLINE_JOIN);
  w.i32(r.m_PlayerId);
  w.str(r.m_Name, 64);
  return w.done();
}
bool OnlineDecode(const TOnlineBytes& b, sOnlineJoin& r) {
  if (!Fits(b, ONLINE_JOIN)) return false;
  CReader in(b);
  r.m_PlayerId = in.i32();
  r.m_Name = in.str(64);
  return true;
}

TOnlineBytes OnlineEncode(const sOnlineRoomInfo& r) {
  CWriter w(ONLINE_ROOM_INFO);
  w.i32(r.m_Answers);
  w.ints(r.m_PlayerIds);
  w.u8(r.m_FreeTable);
  w.i16(r.m_ScoringType);
  w.i32(r.m_DealSource);
  w.i32(r.m_BestHand);
  w.i32(r.m_Dealer);
  // Unlike the start-table record, no filler bytes come between the dealer and these flags.
  w.u8(r.m_DRInvisible);
  w.u8(r.m_DRImmediate);
  for (const auto& s : r.m_Names) w.str(s, 64);
  for (bool ready : r.m_Ready) w.u8(ready);
  w.u8(r.m_InProgress);
  w.str(r.m_JoinName, 64);
  return w.done();
}
bool OnlineDecode(const TOnlineBytes& b, sOnlineRoomInfo& r) {
  if (!Fits(b, ONLINE_ROOM_INFO)) return false;
  CReader in(b);
  r.m_Answers = in.i32();
  in.ints(r.m_PlayerIds);
  r.m_FreeTable = in.u8();
  r.m_ScoringType = in.i16();
  r.m_DealSource = in.i32();
  r.m_BestHand = in.i32();
  r.m_Dealer = in.i32();
  r.m_DRInvisible = in.u8();
  r.m_DRImmediate = in.u8();
  for (auto& s : r.m_Names) s = in.str(64);
  for (auto& ready : r.m_Ready) ready = in.u8();
  r.m_InProgress = in.u8();
  r.m_JoinName = in.str(64);
  return true;
}

TOnlineBytes OnlineEncode(const sOnlineSit& r) {
  const bool answer = r.m_Kind == ONLINE_SIT_ANSWER;
  CWriter w(answer ? ONLINE_SIT_ANSWER : ONLINE_SIT_REQUEST);
  w.i32(r.m_PlayerId);
  w.str(r.m_Name, 64);
  w.str(r.m_Info, 64);
  w.i32(r.m_Seat);
  // Only the answer carries this final byte, which makes it 141 bytes against 140 for the request.
  if (answer) w.u8(r.m_Accepted);
  return w.done();
}
bool OnlineDecode(const TOnlineBytes& b, sOnlineSit& r) {
  const int kind = OnlineRecordKind(b.data(), b.size());
  if ((kind != ONLINE_SIT_REQUEST && kind != ONLINE_SIT_ANSWER) || !Fits(b, kind)) return false;
  CReader in(b);
  r.m_Kind = kind;
  r.m_PlayerId = in.i32();
  r.m_Name = in.str(64);
  r.m_Info = in.str(64);
  r.m_Seat = in.i32();
  // A request has no such byte to read, so the flag is set to false, clearing whatever a reused
  // struct held.
  r.m_Accepted = kind == ONLINE_SIT_ANSWER ? in.u8() : false;
  return true;
}

TOnlineBytes OnlineEncode(const sOnlineReadyFlag& r) {
  CWriter w(ONLINE_READY_FLAG);
  w.i32(r.m_Seat);
  w.u8(r.m_Ready);
  return w.done();
}
// A new-deal record is also nine bytes with an integer and a flag, so only the kind tells the two
// apart.
bool OnlineDecode(const TOnlineBytes& b, sOnlineReadyFlag& r) {
  if (!Fits(b, ONLINE_READY_FLAG)) return false;
  CReader in(b);
  r.m_Seat = in.i32();
  r.m_Ready = in.u8();
  return true;
}

TOnlineBytes OnlineEncode(const sOnlineLeaveTable& r) {
  CWriter w(ONLINE_LEAVE_TABLE);
  w.i32(r.m_Seat);
  w.u8(r.m_Announce);
  w.str(r.m_Name, 64);
  return w.done();
}
// Expects 4 + 4 + 1 + 64 = 73 bytes; the name field is full width even when the name is empty.
bool OnlineDecode(const TOnlineBytes& b, sOnlineLeaveTable& r) {
  if (!Fits(b, ONLINE_LEAVE_TABLE)) return false;
  CReader in(b);
  r.m_Seat = in.i32();
  r.m_Announce = in.u8();
  r.m_Name = in.str(64);
  return true;
}
