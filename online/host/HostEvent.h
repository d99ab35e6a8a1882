#pragma once
// What the host table posts: one outgoing entry per report, with the payload record of its
// message, and the queue it posts to. The host table knows the queue only through this narrow
// interface; the server thread gives it one that turns each entry into a wire message.

#include <array>
#include <string>
#include <variant>

#include "core/FixedLenVec.h"
#include "core/Hand.h"

// The message ids the host table posts and takes (client-bound and host-bound).
namespace host_msg {
inline constexpr int kReadyForDeal = 0x808A;
inline constexpr int kSeatReady = 0x808B;
inline constexpr int kStartReplay = 0x808E;
inline constexpr int kShowReplay = 0x808F;
inline constexpr int kLeaveSeat = 0x8090;
inline constexpr int kMakeCall = 0x8098;
inline constexpr int kHintCall = 0x8099;
inline constexpr int kPlayCard = 0x80A2;
inline constexpr int kHintPlay = 0x80A3;
inline constexpr int kTakeBack = 0x80B6;
inline constexpr int kUndoAnswer = 0x80B7;
inline constexpr int kClaimTricks = 0x80C0;
inline constexpr int kClaimAnswer = 0x80C1;
inline constexpr int kClaimRequest = 0x80C2;
inline constexpr int kTableOpened = 0x80EB;
inline constexpr int kSeatOccupied = 0x80EE;
inline constexpr int kChooseDeal = 0x80F2;
inline constexpr int kNewDeal = 0x80F5;
inline constexpr int kSeatLeft = 0x80F7;
inline constexpr int kCallMade = 0x80FC;
inline constexpr int kCallMadeLocal = 0x80FD;
inline constexpr int kYourCall = 0x80FE;
inline constexpr int kShowHand = 0x8106;
inline constexpr int kDeclarerHand = 0x8107;
inline constexpr int kTableState = 0x8108;
inline constexpr int kReplayWatch = 0x8109;
inline constexpr int kCardPlayed = 0x8110;
inline constexpr int kCardPlayedLocal = 0x8111;
inline constexpr int kYourPlay = 0x8112;
inline constexpr int kDuplicateResult = 0x811A;
inline constexpr int kRubberResult = 0x811B;
inline constexpr int kUndoRequest = 0x811F;
inline constexpr int kUndoResult = 0x8120;
inline constexpr int kClaimOffer = 0x8124;
inline constexpr int kClaimResult = 0x8125;
inline constexpr int kClaimAllowance = 0x8126;
inline constexpr int kClaimWaiting = 0x8127;
}  // namespace host_msg

// Payload records of the host's reports, fields in the order of their messages.
struct sHostSeatMsg {  // 0x80F7, 0x80FE, 0x8112, 0x811F
  int m_seat = 4;
};
struct sHostCallMsg {  // 0x80FC, 0x80FD
  int m_seat = 4;
  int m_call = 0;
};
struct sHostCardMsg {  // 0x8110, 0x8111
  int m_seat = 4;
  int m_suit = 0;
  int m_rank = 0;
};
struct sHostHandMsg {  // 0x8106
  int m_seat = 4;
  sHand m_hand;
};
struct sHostDeclarerHandMsg {  // 0x8107
  int m_declarer = 4;
  int m_dummy = 4;
  sHand m_declarerHand;
};
struct sHostNewDealMsg {  // 0x80F5: addressed to m_seat alone
  int m_seat = 4;
  int m_dealer = 4;
  bool m_nsVul = false;
  bool m_ewVul = false;
  sHand m_hand;
  std::string m_text;
};
struct sDealResult {  // 0x811A, 0x811B
  int m_declarer = 4;
  int m_contractLevel = 0;
  int m_trumpSuit = 5;
  int m_tricksTaken = 0;
  int m_contractDoubling = 0;
  bool m_NSVul = false;
  bool m_EWVul = false;
  CFixedLenVecPlayer4<sHand> m_hands;
};
struct sSeatSnapshot {  // 0x8108: addressed to m_to alone
  int m_dealer = 4;
  int m_to = 4;
  bool m_nsVul = false;
  bool m_ewVul = false;
  sHand m_hand;
  sHand m_dummyHand;
  sHand m_declarerHand;
  int m_numberOfCalls = 0;
  CFixedLenVec<int, 319> m_calls{0};
  // Per seat: the number of cards it has played and their codes (suit x 8192 + rank), by trick.
  CFixedLenVecPlayer4<int> m_numberOfPlayedCards{0};
  CFixedLenVecPlayer4<CFixedLenVec<int, 13>> m_playedCards;
  std::string m_score;
};
struct sHostResponseMsg {  // 0x8125
  int m_seat = 4;
  bool m_response = false;
};
struct sHostTricksMsg {  // 0x8126, 0x8127
  int m_seat = 4;
  int m_tricks = 0;
};
struct sHostUndoResultMsg {  // 0x8120
  int m_seat = 4;
  bool m_response = false;
  int m_numCalls = 0;
};
struct sHostClaimMsg {  // 0x8124: the claim offer with the four remaining hands
  int m_seat = 4;
  int m_tricks = 0;
  CFixedLenVecPlayer4<sHand> m_hands;
};
struct sTableOpened {  // 0x80EB
  int m_seat = 4;
  std::string m_openerName;
  CFixedLenVecPlayer4<std::string> m_seatNames;
  CFixedLenVecPlayer4<int> m_userTypes{2};
};

using HostPayload =
    std::variant<std::monostate, sHostSeatMsg, sHostCallMsg, sHostCardMsg, sHostHandMsg, sHostDeclarerHandMsg,
                 sHostNewDealMsg, sDealResult, sSeatSnapshot, sHostResponseMsg, sHostTricksMsg, sHostUndoResultMsg,
                 sHostClaimMsg, sTableOpened>;

// One outgoing entry: four ints the queue may stamp (-1 until then), a text, the message id and
// the payload, which travels with the entry (monostate: the message has none).
struct sNetEvent {
  std::array<int, 4> m_stamps{-1, -1, -1, -1};
  std::string m_text;
  int m_msgID = 0;
  HostPayload m_payload;

  sNetEvent(int messageId, HostPayload payload = {}) : m_msgID(messageId), m_payload(std::move(payload)) {}
};

// Where the host table posts its reports. The owner thread's queue implements it.
class CHostSendQueue {
 public:
  virtual ~CHostSendQueue() = default;
  virtual void mPost(sNetEvent event) = 0;
};
