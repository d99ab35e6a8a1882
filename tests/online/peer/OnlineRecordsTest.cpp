// The peers' records byte for byte, their queue, and the peer-session texts of the server.

#include <gtest/gtest.h>

#include <thread>

#include "online/peer/OnlineQueue.h"
#include "online/peer/OnlineRecords.h"
#include "online/peer/PeerWire.h"

namespace {

// Reads four bytes with the lowest first, at offsets that need not be aligned. The top byte is
// made unsigned before the shift, because a value from 0x80 up, shifted by 24, does not fit a
// signed int; four FF bytes give -1. The caller must make sure that at + 3 lies inside the record.
int32_t IntAt(const TOnlineBytes& b, size_t at) {
  return static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24));
}
int16_t ShortAt(const TOnlineBytes& b, size_t at) { return static_cast<int16_t>(b[at] | (b[at + 1] << 8)); }

TEST(OnlineRecords, EveryKindHasItsSizeAndThoseThatDoNotOccurNone) {
  struct Case {
    int kind;
    TOnlineBytes bytes;
    int size;
  };
  // Two record types serve two kinds each, so the second kind has to be set by hand. It can change
  // the size: a sit answer is one byte longer than a sit request.
  sOnlineVote forwarded;
  forwarded.m_Kind = ONLINE_FORWARDED_REQUEST;
  sOnlineSit answer;
  answer.m_Kind = ONLINE_SIT_ANSWER;
  const Case cases[] = {
      {ONLINE_START_TABLE, OnlineEncode(sOnlineStartTable()), 553},
      {ONLINE_CALL, OnlineEncode(sOnlineCall()), 14},
      {ONLINE_PLAY, OnlineEncode(sOnlinePlay()), 20},
      {ONLINE_NEW_DEAL, OnlineEncode(sOnlineNewDeal()), 9},
      {ONLINE_TEXT, OnlineEncode(sOnlineText()), 324},
      {ONLINE_READY, OnlineEncode(sOnlineReady()), 8},
      {ONLINE_PAIR_PROFILE, OnlineEncode(sOnlinePairProfile()), 852},
      {ONLINE_FORWARDED_REQUEST, OnlineEncode(forwarded), 20},
      {ONLINE_APPROVAL, OnlineEncode(sOnlineVote()), 20},
      {ONLINE_REQUEST_RESULT, OnlineEncode(sOnlineRequestResult()), 24},
      {ONLINE_REQUEST, OnlineEncode(sOnlineRequest()), 16},
      {ONLINE_REPLAY_RESULT, OnlineEncode(sOnlineReplayResult()), 34},
      {ONLINE_JOIN, OnlineEncode(sOnlineJoin()), 72},
      {ONLINE_ROOM_INFO, OnlineEncode(sOnlineRoomInfo()), 366},
      {ONLINE_SIT_REQUEST, OnlineEncode(sOnlineSit()), 140},
      {ONLINE_SIT_ANSWER, OnlineEncode(answer), 141},
      {ONLINE_READY_FLAG, OnlineEncode(sOnlineReadyFlag()), 9},
      {ONLINE_LEAVE_TABLE, OnlineEncode(sOnlineLeaveTable()), 73},
  };
  for (const Case& c : cases) {
    // Three sources must agree for each kind: the bytes the encoder makes, the size table, and the
    // kind read back from the head of the bytes.
    EXPECT_EQ(static_cast<int>(c.bytes.size()), c.size) << "kind " << c.kind;
    EXPECT_EQ(OnlineRecordSize(c.kind), c.size) << "kind " << c.kind;
    EXPECT_EQ(OnlineRecordKind(c.bytes.data(), c.bytes.size()), c.kind);
  }
  // Size 0 means there is no such record, for gaps in the numbering as well as for numbers outside
  // it.
  for (int kind : {0, 5, 6, 7, 10, 23, -1, 1000}) EXPECT_EQ(OnlineRecordSize(kind), 0) << kind;
  for (int kind = 0; kind <= 23; ++kind)
    EXPECT_EQ(OnlineHostOnlyKind(kind), kind == 1 || kind == 4 || kind == 12 || kind == 16 || kind == 18 || kind == 20)
        << kind;
}

// Records are packed without padding after a four-byte kind, so a short at 21 is followed by an
// int at 23. The tests set a few telling fields and look at their bytes; moving a field would
// break the exchange with peers that use the old layout.
TEST(OnlineRecords, FieldsLieAtTheirOffsets) {
  sOnlineStartTable t;
  t.m_PlayerIds = {7, 0, 3, 0};
  t.m_FreeTable = true;
  t.m_ScoringType = 1;
  t.m_DealSource = 6;
  t.m_BestHand = 2;
  t.m_Dealer = 3;
  t.m_DRInvisible = true;
  t.m_Names[3] = "West";
  t.m_Infos[0] = "info";
  const TOnlineBytes b = OnlineEncode(t);
  // The player ids are four ints from offset 4, so the third lies at 4+2*4=12.
  EXPECT_EQ(IntAt(b, 4), 7);
  EXPECT_EQ(IntAt(b, 12), 3);
  EXPECT_EQ(b[20], 1);
  EXPECT_EQ(ShortAt(b, 21), 1);
  EXPECT_EQ(IntAt(b, 23), 6);
  EXPECT_EQ(IntAt(b, 27), 2);
  EXPECT_EQ(IntAt(b, 31), 3);
  EXPECT_EQ(b[39], 1);
  EXPECT_EQ(b[40], 0);
  // Names take 64 bytes each from offset 41, so the fourth starts at 233. Four names end at 297,
  // where the infos begin, and four infos of 64 end at 553, the size of the record. Building the
  // string from a pointer relies on the NUL that closes the field.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[41 + 3 * 64])), "West");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[297])), "info");

  const TOnlineBytes call = OnlineEncode(sOnlineCall{2, 5, 0x23});
  // Seat at 4, a short at 8 and the call at 10 add up to the 14 bytes of this record.
  EXPECT_EQ(IntAt(call, 4), 2);
  EXPECT_EQ(ShortAt(call, 8), 5);
  EXPECT_EQ(IntAt(call, 10), 0x23);

  const TOnlineBytes play = OnlineEncode(sOnlinePlay{1, 12, 3, 2, 0x400});
  EXPECT_EQ(ShortAt(play, 8), 12);
  EXPECT_EQ(ShortAt(play, 10), 3);
  EXPECT_EQ(IntAt(play, 12), 2);
  EXPECT_EQ(IntAt(play, 16), 0x400);

  sOnlineReplayResult rr;
  rr.m_EWVul = true;
  rr.m_NSTricks = 9;
  rr.m_Declarer = 3;
  const TOnlineBytes replay = OnlineEncode(rr);
  // One flag is set and its neighbour left clear, so exchanged vulnerabilities would show.
  EXPECT_EQ(replay[20], 1);
  EXPECT_EQ(replay[21], 0);
  EXPECT_EQ(IntAt(replay, 22), 9);
  EXPECT_EQ(IntAt(replay, 30), 3);

  sOnlineRoomInfo room;
  room.m_Ready = {false, true, false, false};
  room.m_InProgress = true;
  room.m_JoinName = "Zoë";
  const TOnlineBytes info = OnlineEncode(room);
  // The ready flags are one byte each from 297, so the second is at 298. The progress flag follows
  // at 301 and the name at 302.
  EXPECT_EQ(info[298], 1);
  EXPECT_EQ(info[301], 1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&info[302])), "Zoë");

  sOnlinePairProfile p;
  p.m_Label = 3;
  p.m_Conventions[102] = 9;
  p.m_Signals1[0] = 1;
  p.m_Signals3[13] = 1;
  p.m_PlayLevels[11] = 4;
  p.m_Sender = "Ann";
  const TOnlineBytes profile = OnlineEncode(p);
  EXPECT_EQ(IntAt(profile, 4), 3);
  // Conventions are ints from offset 8, so number 102 lies at 416.
  EXPECT_EQ(IntAt(profile, 8 + 4 * 102), 9);
  EXPECT_EQ(IntAt(profile, 432), 1);
  EXPECT_EQ(IntAt(profile, 676 + 4 * 13), 1);
  // This level lies at 784 and ends at 788, where the sender's name begins; its 64 bytes complete
  // the 852 of the record.
  EXPECT_EQ(IntAt(profile, 740 + 4 * 11), 4);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&profile[788])), "Ann");

  sOnlineSit sit;
  sit.m_Kind = ONLINE_SIT_ANSWER;
  sit.m_Seat = 1;
  sit.m_Accepted = true;
  const TOnlineBytes answer = OnlineEncode(sit);
  // The seat is the last field of a request, ending at 140; the answer adds its one flag byte
  // there.
  EXPECT_EQ(IntAt(answer, 136), 1);
  EXPECT_EQ(answer[140], 1);
}

TEST(OnlineRecords, RoundTripsKeepEveryField) {
  sOnlineRoomInfo room;
  room.m_Answers = 4;
  room.m_PlayerIds = {1, 0, 2, 4};
  room.m_ScoringType = 1;
  room.m_DealSource = 3;
  // Names of different lengths, one with a two-byte letter, and mixed ready flags make a field
  // read from the wrong place visible.
  room.m_Names = {"N", "Tavik19", "Zoë", "W"};
  room.m_Ready = {true, false, true, false};
  room.m_JoinName = "Joiner";
  sOnlineRoomInfo back;
  ASSERT_TRUE(OnlineDecode(OnlineEncode(room), back));
  EXPECT_EQ(back.m_PlayerIds, room.m_PlayerIds);
  EXPECT_EQ(back.m_Names, room.m_Names);
  EXPECT_EQ(back.m_Ready, room.m_Ready);
  EXPECT_EQ(back.m_JoinName, "Joiner");
  EXPECT_EQ(back.m_DealSource, 3);

  sOnlineLeaveTable leave{2, true, "Bob"};
  sOnlineLeaveTable leaveBack;
  ASSERT_TRUE(OnlineDecode(OnlineEncode(leave), leaveBack));
  EXPECT_EQ(leaveBack.m_Seat, 2);
  EXPECT_TRUE(leaveBack.m_Announce);
  EXPECT_EQ(leaveBack.m_Name, "Bob");

  // The values stand in the order of the record's fields; the checks pick out the result, the
  // requester and the argument.
  sOnlineRequestResult result{1, ONLINE_APPROVED, 3, ONLINE_CLAIM, 4};
  sOnlineRequestResult resultBack;
  ASSERT_TRUE(OnlineDecode(OnlineEncode(result), resultBack));
  EXPECT_EQ(resultBack.m_Result, ONLINE_APPROVED);
  EXPECT_EQ(resultBack.m_Requester, 3);
  EXPECT_EQ(resultBack.m_Argument, 4);
}

TEST(OnlineRecords, ADecoderTakesOnlyItsKindAtItsSize) {
  TOnlineBytes call = OnlineEncode(sOnlineCall{1, 0, 16});
  sOnlineCall c;
  sOnlinePlay p;
  EXPECT_FALSE(OnlineDecode(call, p));  // another kind
  // The kind still matches from here on, so only the size can give the record away: 15 bytes, then
  // 10, where a call has 14.
  call.push_back(0);
  EXPECT_FALSE(OnlineDecode(call, c));  // one byte too many
  call.resize(10);
  EXPECT_FALSE(OnlineDecode(call, c));  // too short
  EXPECT_FALSE(OnlineDecode(TOnlineBytes{}, c));
  // The encoded seat was 1, so a decoder that filled in fields before it had checked the size
  // would have left its mark here.
  EXPECT_EQ(c.m_Seat, kOnlineNoSeat);  // untouched
}

TEST(OnlineRecords, TextsAreCutToTheirFieldAtAWholeCharacter) {
  // The field keeps one byte for the closing NUL, so 63 of its 64 bytes can hold text.
  EXPECT_EQ(OnlineFitText(std::string(100, 'a'), 64).size(), 63u);
  const std::string name = std::string(62, 'a') + "ë";  // ë is two bytes: 64 in all
  // A cut at 63 bytes would leave half of the ë, so the whole letter goes and 62 bytes remain.
  EXPECT_EQ(OnlineFitText(name, 64), std::string(62, 'a'));
  sOnlineText t{std::string(200, 'x'), std::string(300, 'y')};
  sOnlineText back;
  ASSERT_TRUE(OnlineDecode(OnlineEncode(t), back));
  EXPECT_EQ(back.m_Sender.size(), 63u);
  EXPECT_EQ(back.m_Text.size(), 255u);
  // A field without its NUL is read up to the field's last byte.
  TOnlineBytes raw = OnlineEncode(sOnlineJoin{1, "x"});
  // The name of a join record starts at 8 and fills the rest of its 72 bytes. With no NUL
  // anywhere, the reader stops one byte short of the end and returns 63 characters.
  std::fill(raw.begin() + 8, raw.end(), 'z');
  sOnlineJoin join;
  ASSERT_TRUE(OnlineDecode(raw, join));
  EXPECT_EQ(join.m_Name, std::string(63, 'z'));
}

TEST(OnlineQueue, RecordsComeOutInOrderWithTheirSenders) {
  OnlineQueue q;
  EXPECT_TRUE(q.mIsEmpty());
  EXPECT_EQ(q.mLastIndex(), -1);
  const TOnlineBytes a = OnlineEncode(sOnlineReady{1}), b = OnlineEncode(sOnlineCall{2, 0, 16});
  ASSERT_TRUE(q.mPush(a.data(), a.size(), sOnlineSender{3, false}));
  ASSERT_TRUE(q.mPush(b.data(), b.size(), sOnlineSender{1, true}));
  // Looking at the head's kind and size does not remove it, so the pop that follows still returns
  // the first record.
  EXPECT_EQ(q.mHeadKind(), ONLINE_READY);
  EXPECT_EQ(q.mHeadSize(), 8);
  TOnlineBytes out;
  sOnlineSender from;
  ASSERT_TRUE(q.mPop(out, &from));
  EXPECT_EQ(out, a);
  EXPECT_EQ(from.m_PeerId, 3);
  EXPECT_FALSE(from.m_Host);
  ASSERT_TRUE(q.mPop(out, &from));
  EXPECT_EQ(out, b);
  EXPECT_TRUE(from.m_Host);
  EXPECT_TRUE(q.mIsEmpty());
  EXPECT_FALSE(q.mPop(out, &from));  // an empty queue gives nothing and stays as it is
  // The size 0 tells an empty queue from one with a record, because records of no bytes are not
  // taken in.
  EXPECT_EQ(q.mHeadSize(), 0);
}

TEST(OnlineQueue, AnEmptyRecordIsNeverQueuedAndAFullQueueDropsTheNewest) {
  OnlineQueue q;
  const uint8_t none[1] = {0};
  EXPECT_FALSE(q.mPush(none, 0, {}));
  const TOnlineBytes r = OnlineEncode(sOnlineReady{0});
  // The running peer id marks each record, as their bytes are identical; it shows later which ones
  // were kept.
  for (int i = 0; i < OnlineQueue::kSlots; ++i) ASSERT_TRUE(q.mPush(r.data(), r.size(), sOnlineSender{i + 1, false}));
  EXPECT_FALSE(q.mPush(r.data(), r.size(), sOnlineSender{999, false}));
  EXPECT_EQ(q.mLastIndex(), OnlineQueue::kSlots - 1);
  TOnlineBytes out;
  sOnlineSender from;
  // The full queue still gives out its records from 1 on, so the refused push has not displaced
  // any of them.
  for (int i = 0; i < OnlineQueue::kSlots; ++i) {
    ASSERT_TRUE(q.mPop(out, &from));
    EXPECT_EQ(from.m_PeerId, i + 1);
  }
}

// One thread fills while another empties: nothing lost, nothing twice, in order.
TEST(OnlineQueue, AFillingAndAnEmptyingThreadMeetUnderItsLock) {
  OnlineQueue q;
  // The filler may outrun the reader or fall behind it, so both the full and the empty queue have
  // to be handled.
  constexpr int kCount = 5000;
  std::thread filler([&q] {
    for (int i = 0; i < kCount;) {
      const TOnlineBytes r = OnlineEncode(sOnlineCall{0, static_cast<int16_t>(i % 30000), i});
      // The counter moves only after a successful push. When the queue is full the same record is
      // tried again, so a refusal loses nothing.
      if (q.mPush(r.data(), r.size(), sOnlineSender{1, false})) ++i;
      else std::this_thread::yield();
    }
  });
  int next = 0;
  TOnlineBytes out;
  while (next < kCount) {
    if (!q.mPop(out)) {
      std::this_thread::yield();
      continue;
    }
    sOnlineCall c;
    ASSERT_TRUE(OnlineDecode(out, c));
    // The call field carries the running number, so a lost, doubled or misplaced record fails at
    // once.
    ASSERT_EQ(c.m_Call, next);
    ++next;
  }
  // The filler works on q by reference, so it must have ended before q is destroyed.
  filler.join();
  EXPECT_TRUE(q.mIsEmpty());
}

TEST(PeerWire, HexAndTheServersTextsAreReadBackAndForgeriesRefused) {
  // Zero, the highest positive signed byte, all bits set and a digit followed by 0 show up lost
  // leading zeros and sign mistakes.
  const uint8_t bytes[] = {0x00, 0x7f, 0xff, 0x10};
  std::vector<uint8_t> back;
  ASSERT_TRUE(PeerUnhex(PeerHex(bytes, 4), back));
  EXPECT_EQ(back, std::vector<uint8_t>(bytes, bytes + 4));
  // An odd number of digits, no hex digit at all, and a bad second digit after a good first one.
  for (const char* bad : {"0", "zz", "0g"}) EXPECT_FALSE(PeerUnhex(bad, back)) << bad;

  // Sixteen hex digits are 8 bytes, here two ints with the low byte first, 9 and 1.
  const sPeerWireMsg rec = PeerWireRead("{\"m_data\":\"0900000001000000\",\"m_from\":2,\"m_fromHost\":true,\"m_msgID\":33156}");
  EXPECT_EQ(rec.m_Id, MSG_PEER_RECORD);
  EXPECT_EQ(rec.m_From, 2);
  EXPECT_TRUE(rec.m_FromHost);
  EXPECT_EQ(rec.m_Data.size(), 8u);
  const sPeerWireMsg welcome = PeerWireRead("{\"m_host\":false,\"m_msgID\":33154,\"m_peerId\":5}");
  EXPECT_EQ(welcome.m_Id, MSG_PEER_WELCOME);
  EXPECT_EQ(welcome.m_PeerId, 5);
  // A refused text gives id 0. That also covers a sender number that is not whole, and 32920, a
  // valid id that belongs to the table messages and not to the peer session.
  for (const char* bad : {"{\"m_data\":\"09\",\"m_msgID\":33156}",                       // no sender
                          "{\"m_data\":\"0q\",\"m_from\":1,\"m_msgID\":33156}",            // not hex
                          "{\"m_data\":\"\",\"m_from\":1,\"m_msgID\":33156}",              // empty
                          "{\"m_host\":true,\"m_msgID\":33154,\"m_peerId\":0}",           // no id
                          "{\"m_from\":1.5,\"m_msgID\":33157}", "not json", "{\"m_msgID\":32920}"})
    EXPECT_EQ(PeerWireRead(bad).m_Id, 0) << bad;
}

}  // namespace
