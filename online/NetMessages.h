#pragma once
// The payload records of the online messages: one plain record per payload layout, with the
// fields named by their JSON keys, and the queue entry that carries an id with its record.
// Fields that the text may leave out start with a defined value: seats 4 (none), calls NO_CALL,
// cards suit 4 and rank 0, counts 0, flags false.

#include <array>
#include <memory>
#include <string>

#include "core/FixedLenVec.h"
#include "core/Hand.h"
#include "core/Types.h"
#include "profile/PairProfile.h"

// Which record an id carries (NetMsgRecordKind).
enum class NetRecord : int {
  kNone,
  kSeat,
  kCall,
  kCard,
  kResponse,
  kTricks,
  kUndoResponse,
  kUser,
  kTableUser,
  kTableSeats,
  kGameSettings,
  kDeal,
  kDealState,
  kHand,
  kDummy,
  kClaim,
  kDealResult,
  kText,
  kScore,
  kNextDeal,
  kPairProfile,
};

inline constexpr int kNetNoSeat = 4;
inline constexpr int kNetMaxCalls = 319;

struct sNetSeatMsg {
  static constexpr NetRecord kKind = NetRecord::kSeat;
  int m_seat = kNetNoSeat;
};

struct sNetCallMsg {
  static constexpr NetRecord kKind = NetRecord::kCall;
  int m_seat = kNetNoSeat;
  TCall m_call = NO_CALL;
};

struct sNetCardMsg {
  static constexpr NetRecord kKind = NetRecord::kCard;
  int m_seat = kNetNoSeat;
  int m_suit = 4;
  int m_rank = 0;
};

struct sNetResponseMsg {
  static constexpr NetRecord kKind = NetRecord::kResponse;
  int m_seat = kNetNoSeat;
  bool m_response = false;
};

struct sNetTricksMsg {
  static constexpr NetRecord kKind = NetRecord::kTricks;
  int m_seat = kNetNoSeat;
  int m_tricks = 0;
};

struct sNetUndoResponseMsg {
  static constexpr NetRecord kKind = NetRecord::kUndoResponse;
  int m_seat = kNetNoSeat;
  bool m_response = false;
  int m_numCalls = 0;
};

struct sNetUserMsg {
  static constexpr NetRecord kKind = NetRecord::kUser;
  int m_seat = kNetNoSeat;
  std::string m_userName;
};

struct sNetTableUserMsg {
  static constexpr NetRecord kKind = NetRecord::kTableUser;
  int m_seat = kNetNoSeat;
  std::string m_strTableName;
  std::string m_strUserName;
};

// MSG_TABLE_OPENED carries the seat under "m_seat", MSG_TABLE_INFO under "m_newSeat".
struct sNetTableSeatsMsg {
  static constexpr NetRecord kKind = NetRecord::kTableSeats;
  int m_seat = kNetNoSeat;
  std::string m_tableName;
  std::string m_northSeatName;
  std::string m_eastSeatName;
  std::string m_southSeatName;
  std::string m_westSeatName;
  CFixedLenVecPlayer4<int> m_userTypes{0};  // 2: a person holds the seat
};
inline constexpr int kNetUserPerson = 2;
inline constexpr int kNetUserComputer = 1;

struct sNetGameSettingsMsg {
  static constexpr NetRecord kKind = NetRecord::kGameSettings;
  int m_scoringMethod = 0;
  bool m_doubleDummy = false;
  bool m_practiceTable = false;
  int m_ewSkillLevel = 0;
  int m_nsSkillLevel = 0;
  int m_gameType = 0;
  int m_nsPairProfile = 0;
  int m_ewPairProfile = 0;
  CFixedLenVecPartnership2<sPairProfile> m_pairProfiles;  // not transmitted: the receiver fills it
};

struct sNetDealMsg {
  static constexpr NetRecord kKind = NetRecord::kDeal;
  int m_seat = kNetNoSeat;
  int m_dealer = kNetNoSeat;
  bool m_nsVul = false;
  bool m_ewVul = false;
  sHand m_hand;
  std::string m_dealNumber;  // not transmitted (MSG_DEAL_SETUP)
};

struct sNetDealStateMsg {
  static constexpr NetRecord kKind = NetRecord::kDealState;
  int m_dealer = kNetNoSeat;
  int m_to = kNetNoSeat;
  bool m_nsVul = false;
  bool m_ewVul = false;
  sHand m_hand;
  sHand m_dummyHand;
  sHand m_declarerHand;
  int m_numberOfCalls = 0;
  CFixedLenVec<TCall, kNetMaxCalls> m_calls{NO_CALL};
  int m_leadMapNorth = 0;
  int m_numberOfPlayedCardsNorth = 0;
  CFixedLenVec13<int> m_playedCardsNorth{0};
  int m_leadMapEast = 0;
  int m_numberOfPlayedCardsEast = 0;
  CFixedLenVec13<int> m_playedCardsEast{0};
  int m_leadMapSouth = 0;
  int m_numberOfPlayedCardsSouth = 0;
  CFixedLenVec13<int> m_playedCardsSouth{0};
  int m_leadMapWest = 0;
  int m_numberOfPlayedCardsWest = 0;
  CFixedLenVec13<int> m_playedCardsWest{0};
  std::string m_score;

  // The count and the cards of a seat 0..3, for code that walks the seats.
  int& mPlayedCount(int seat);
  CFixedLenVec13<int>& mPlayedCards(int seat);
  const int& mPlayedCount(int seat) const;
  const CFixedLenVec13<int>& mPlayedCards(int seat) const;
};

struct sNetHandMsg {
  static constexpr NetRecord kKind = NetRecord::kHand;
  int m_seat = kNetNoSeat;
  sHand m_hand;
};

struct sNetDummyMsg {
  static constexpr NetRecord kKind = NetRecord::kDummy;
  int m_declarer = kNetNoSeat;
  int m_dummy = kNetNoSeat;
  sHand m_declarerHand;
};

struct sNetClaimMsg {
  static constexpr NetRecord kKind = NetRecord::kClaim;
  int m_seat = kNetNoSeat;
  int m_tricks = 0;
  sHand m_handNorth;
  sHand m_handEast;
  sHand m_handSouth;
  sHand m_handWest;

  sHand& mHand(int seat);
  const sHand& mHand(int seat) const;
};

struct sNetDealResultMsg {
  static constexpr NetRecord kKind = NetRecord::kDealResult;
  int m_declarer = kNetNoSeat;
  int m_contractLevel = 0;
  int m_trumpSuit = 5;
  int m_tricksTaken = 0;
  int m_contractDoubling = 0;
  bool m_NSVul = false;
  bool m_EWVul = false;
  sHand m_handNorth;
  sHand m_handEast;
  sHand m_handSouth;
  sHand m_handWest;

  sHand& mHand(int seat);
  const sHand& mHand(int seat) const;
};

// MSG_CHAT carries the text under "m_chat", MSG_TS under "m_ts".
struct sNetTextMsg {
  static constexpr NetRecord kKind = NetRecord::kText;
  std::string m_text;
};

struct sNetScoreMsg {
  static constexpr NetRecord kKind = NetRecord::kScore;
  int m_scoreType = 0;
  int m_scoreNS = 0;
  int m_scoreEW = 0;
};

// MSG_READY_FOR_DEAL: the host's own client asks for the next deal; never travels as text.
struct sNetNextDealMsg {
  static constexpr NetRecord kKind = NetRecord::kNextDeal;
  int m_dealer = 0;
  bool m_nsVul = false;
  bool m_ewVul = false;
  int m_nsValue = 0;
  int m_ewValue = 0;
  int m_boardNumber = 1;
};

// MSG_PAIR_PROFILE: the parts of a partnership's pair profile that travel (the conventions, the
// riskiness, the signal agreements and the levels), the partnership (0 North-South, 1 East-West),
// the seat and name of the player who changed it. The server fixes the seat and name to the
// sender's and lets a player change only his own partnership's profile.
inline constexpr int kNetProfileThirdHand = 26;
inline constexpr int kNetProfileDiscarding = 20;
inline constexpr int kNetProfileGeneral = 9;
inline constexpr int kNetProfileSuitPreference = 14;
inline constexpr int kNetProfilePlayLevels = 12;
inline constexpr int kNetProfileMaxLevel = 1000;
struct sNetPairProfileMsg {
  static constexpr NetRecord kKind = NetRecord::kPairProfile;
  int m_seat = kNetNoSeat;
  int m_side = 0;
  std::string m_userName;
  std::array<int, kConventionSlotCount> m_conventions{};
  int m_openingRisk = 0;
  int m_preemptingRisk = 0;
  int m_overcallingRisk = 0;
  std::array<int, kNetProfileThirdHand> m_thirdHand{};
  std::array<int, kNetProfileDiscarding> m_discarding{};
  std::array<int, kNetProfileGeneral> m_general{};
  std::array<int, kNetProfileSuitPreference> m_suitPreference{};
  int m_biddingLevel = 0;
  int m_leadLevel = 0;
  std::array<int, kNetProfilePlayLevels> m_playLevels{};
};
// The record of a profile, and the profile a record makes out of `base` (the fields that do not
// travel are kept from it). False, with the reason, when the conventions do not go together or
// a value lies outside its range; `out` is then unchanged.
sNetPairProfileMsg NetProfileRecord(const sPairProfile& profile, int side);
bool NetProfileApply(const sNetPairProfileMsg& record, sPairProfile& out, std::string* why = nullptr);

// The record an id carries; kNone for the ids without payload and the ids the system does not use.
NetRecord NetMsgRecordKind(int id);

// A queue entry: the id and its record. Copies share the record, which is freed with the last
// copy (so the consumer that drops an entry frees its record).
// The third field says which record type the payload is; NetMsgEntry fills it.
struct sNetMsgEntry {
  int m_msgID = 0;
  std::shared_ptr<void> m_pPayload;
  NetRecord m_payloadKind = NetRecord::kNone;
};

// A new record of type T for an entry.
template <class T>
sNetMsgEntry NetMsgEntry(int id, T record) {
  return sNetMsgEntry{id, std::make_shared<T>(std::move(record)), T::kKind};
}
template <class T>
sNetMsgEntry NetMsgEntry(int id, std::shared_ptr<T> record) {
  return sNetMsgEntry{id, std::move(record), T::kKind};
}
inline sNetMsgEntry NetMsgEntry(int id) { return sNetMsgEntry{id, nullptr, NetRecord::kNone}; }

// The entry's record as T, or null when the entry has none, its id carries another record type,
// or the record is not a T.
template <class T>
T* NetPayload(const sNetMsgEntry& entry) {
  if (!entry.m_pPayload || entry.m_payloadKind != T::kKind || NetMsgRecordKind(entry.m_msgID) != T::kKind)
    return nullptr;
  return static_cast<T*>(entry.m_pPayload.get());
}

// A played card's code on the wire (8192 x suit + rank bit) and back.
inline int CardCode(int suit, int rank) { return 8192 * suit + rank; }
// The suit of a card code: as many times as 8192 can be taken away while the value stays above
// 8192, at most three; the rank bit is what remains.
void CardFromCode(int code, int& suit, int& rank);
