#pragma once
// The records that the peers of a peer-to-peer table send each other: packed, little-endian, each
// beginning with its kind as a 32-bit int; a seat is 0..3 (North, East, South, West), 4 for none;
// a text is a fixed field of bytes ending in a NUL (UTF-8 here, cut at a whole character).
// Each record has one size; a received record of another size for its kind is not ours.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum eOnlineKind : int {
  ONLINE_START_TABLE = 1,
  ONLINE_CALL = 2,
  ONLINE_PLAY = 3,
  ONLINE_NEW_DEAL = 4,
  ONLINE_TEXT = 8,
  ONLINE_READY = 9,
  ONLINE_PAIR_PROFILE = 11,
  ONLINE_FORWARDED_REQUEST = 12,
  ONLINE_APPROVAL = 13,
  ONLINE_REQUEST_RESULT = 14,
  ONLINE_REQUEST = 15,
  ONLINE_REPLAY_RESULT = 16,
  ONLINE_JOIN = 17,
  ONLINE_ROOM_INFO = 18,
  ONLINE_SIT_REQUEST = 19,
  ONLINE_SIT_ANSWER = 20,
  ONLINE_READY_FLAG = 21,
  ONLINE_LEAVE_TABLE = 22,
};

// Request types of kinds 12..15, and the results of kind 14.
enum eOnlineRequest : int { ONLINE_UNDO = 1, ONLINE_CLAIM = 2, ONLINE_SKIP = 3 };
enum eOnlineResult : int {
  ONLINE_DENIED = 0,
  ONLINE_APPROVED = 1,
  ONLINE_DONE_BY_REQUESTER = 2,
  ONLINE_BUSY = 3,
  ONLINE_COMPUTER_DENIED = 4,
  ONLINE_CANCELLED = 5,
};

inline constexpr int kOnlineNoSeat = 4;
inline constexpr int kOnlineMaxRecord = 852;  // the pair profile, the largest kind

// The size of a record of that kind; 0 for a kind that does not occur.
int OnlineRecordSize(int kind);
// The kind of a record's bytes (its first int32); 0 when shorter than four bytes.
int OnlineRecordKind(const uint8_t* data, size_t size);
// Kinds that only the host of the table sends.
bool OnlineHostOnlyKind(int kind);

using TOnlineBytes = std::vector<uint8_t>;

struct sOnlineStartTable {
  std::array<int32_t, 4> m_PlayerIds{};
  bool m_FreeTable = false;
  int16_t m_ScoringType = 0;
  int32_t m_DealSource = 0, m_BestHand = 0, m_Dealer = 0;
  bool m_DRInvisible = false, m_DRImmediate = false;
  std::array<std::string, 4> m_Names, m_Infos;
};
struct sOnlineCall {
  int32_t m_Seat = kOnlineNoSeat;
  int16_t m_Index = -1;
  int32_t m_Call = 0;
};
struct sOnlinePlay {
  int32_t m_Seat = kOnlineNoSeat;
  int16_t m_Trick = -1, m_Position = 0;
  int32_t m_Suit = 5, m_Rank = 0;
};
struct sOnlineNewDeal {
  int32_t m_DealIndex = 0;
  bool m_Replay = false;
};
struct sOnlineText {
  std::string m_Sender, m_Text;
};
struct sOnlineReady {
  int32_t m_Seat = kOnlineNoSeat;
};
struct sOnlinePairProfile {
  int32_t m_Label = 0;
  std::array<int32_t, 103> m_Conventions{};
  int32_t m_OpeningRisk = 0, m_PreemptingRisk = 0, m_OvercallingRisk = 0;
  std::array<int32_t, 30> m_Signals1{};
  std::array<int32_t, 31> m_Signals2{};
  std::array<int32_t, 14> m_Signals3{};
  int32_t m_BiddingLevel = 0, m_LeadLevel = 0;
  std::array<int32_t, 12> m_PlayLevels{};
  std::string m_Sender;
};
// Kinds 12 (forwarded request) and 13 (approval).
struct sOnlineVote {
  int32_t m_Kind = ONLINE_APPROVAL;
  int32_t m_Sender = kOnlineNoSeat, m_Requester = kOnlineNoSeat, m_Type = 0, m_Argument = -1;
};
struct sOnlineRequestResult {
  int32_t m_Sender = kOnlineNoSeat, m_Result = 0, m_Requester = kOnlineNoSeat, m_Type = 0, m_Argument = -1;
};
struct sOnlineRequest {
  int32_t m_Requester = kOnlineNoSeat, m_Type = 0, m_Argument = -1;
};
struct sOnlineReplayResult {
  int32_t m_Sender = kOnlineNoSeat, m_Level = 0, m_Strain = 0, m_Doubling = 0;
  bool m_EWVul = false, m_NSVul = false;
  int32_t m_NSTricks = 0, m_EWTricks = 0, m_Declarer = kOnlineNoSeat;
};
struct sOnlineJoin {
  int32_t m_PlayerId = 0;
  std::string m_Name;
};
struct sOnlineRoomInfo {
  int32_t m_Answers = 0;
  std::array<int32_t, 4> m_PlayerIds{};
  bool m_FreeTable = false;
  int16_t m_ScoringType = 0;
  int32_t m_DealSource = 0, m_BestHand = 0, m_Dealer = 0;
  bool m_DRInvisible = false, m_DRImmediate = false;
  std::array<std::string, 4> m_Names;
  std::array<bool, 4> m_Ready{};
  bool m_InProgress = false;
  std::string m_JoinName;
};
// Kinds 19 (sit request) and 20 (sit answer, with its accepted flag).
struct sOnlineSit {
  int32_t m_Kind = ONLINE_SIT_REQUEST;
  int32_t m_PlayerId = 0;
  std::string m_Name, m_Info;
  int32_t m_Seat = kOnlineNoSeat;
  bool m_Accepted = false;
};
struct sOnlineReadyFlag {
  int32_t m_Seat = kOnlineNoSeat;
  bool m_Ready = false;
};
struct sOnlineLeaveTable {
  int32_t m_Seat = kOnlineNoSeat;
  bool m_Announce = false;
  std::string m_Name;
};

TOnlineBytes OnlineEncode(const sOnlineStartTable& r);
TOnlineBytes OnlineEncode(const sOnlineCall& r);
TOnlineBytes OnlineEncode(const sOnlinePlay& r);
TOnlineBytes OnlineEncode(const sOnlineNewDeal& r);
TOnlineBytes OnlineEncode(const sOnlineText& r);
TOnlineBytes OnlineEncode(const sOnlineReady& r);
TOnlineBytes OnlineEncode(const sOnlinePairProfile& r);
TOnlineBytes OnlineEncode(const sOnlineVote& r);
TOnlineBytes OnlineEncode(const sOnlineRequestResult& r);
TOnlineBytes OnlineEncode(const sOnlineRequest& r);
TOnlineBytes OnlineEncode(const sOnlineReplayResult& r);
TOnlineBytes OnlineEncode(const sOnlineJoin& r);
TOnlineBytes OnlineEncode(const sOnlineRoomInfo& r);
TOnlineBytes OnlineEncode(const sOnlineSit& r);
TOnlineBytes OnlineEncode(const sOnlineReadyFlag& r);
TOnlineBytes OnlineEncode(const sOnlineLeaveTable& r);

// Each reads a record of its kind; false (the record untouched) when the bytes are not one:
// another kind, or another size than the kind's.
bool OnlineDecode(const TOnlineBytes& b, sOnlineStartTable& r);
bool OnlineDecode(const TOnlineBytes& b, sOnlineCall& r);
bool OnlineDecode(const TOnlineBytes& b, sOnlinePlay& r);
bool OnlineDecode(const TOnlineBytes& b, sOnlineNewDeal& r);
bool OnlineDecode(const TOnlineBytes& b, sOnlineText& r);
bool OnlineDecode(const TOnlineBytes& b, sOnlineReady& r);
bool OnlineDecode(const TOnlineBytes& b, sOnlinePairProfile& r);
bool OnlineDecode(const TOnlineBytes& b, sOnlineVote& r);  // kind 12 or 13
bool OnlineDecode(const TOnlineBytes& b, sOnlineRequestResult& r);
bool OnlineDecode(const TOnlineBytes& b, sOnlineRequest& r);
bool OnlineDecode(const TOnlineBytes& b, sOnlineReplayResult& r);
bool OnlineDecode(const TOnlineBytes& b, sOnlineJoin& r);
bool OnlineDecode(const TOnlineBytes& b, sOnlineRoomInfo& r);
bool OnlineDecode(const TOnlineBytes& b, sOnlineSit& r);  // kind 19 or 20
bool OnlineDecode(const TOnlineBytes& b, sOnlineReadyFlag& r);
bool OnlineDecode(const TOnlineBytes& b, sOnlineLeaveTable& r);

// A text cut to fit a field of `width` bytes with its NUL: at most width - 1 bytes, never inside
// a UTF-8 character.
std::string OnlineFitText(const std::string& text, size_t width);
