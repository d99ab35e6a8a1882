// Between the host table and the message layer.

#include "online/host/HostDispatch.h"

#include <type_traits>

#include "online/NetMsgIds.h"

namespace {

// Translates between the host table's own structs and the message layer's records, in both
// directions. Going out, HostEventToEntry picks a record by the type of the event's payload and
// keeps the event's id, with small copy helpers for the larger records. Coming in, OfferToHost
// goes the other way: the id picks the record type to expect, and its fields become the arguments
// of one host table handler. Nothing is stored here between calls, so the state that changes
// belongs to the host table.
sNetClaimMsg ClaimRecord(const sHostClaimMsg& c) {
  sNetClaimMsg r;
  r.m_seat = c.m_seat;
  r.m_tricks = c.m_tricks;
  for (int s = 0; s < 4; ++s) r.mHand(s) = c.m_hands[s];
  return r;
}

// Serves both the duplicate and the rubber result. The record doesn't say which of the two it is,
// so the id put on the entry must carry that.
sNetDealResultMsg ResultRecord(const sDealResult& d) {
  sNetDealResultMsg r;
  r.m_declarer = d.m_declarer;
  r.m_contractLevel = d.m_contractLevel;
  r.m_trumpSuit = d.m_trumpSuit;
  r.m_tricksTaken = d.m_tricksTaken;
  r.m_contractDoubling = d.m_contractDoubling;
  r.m_NSVul = d.m_NSVul;
  r.m_EWVul = d.m_EWVul;
  for (int s = 0; s < 4; ++s) r.mHand(s) = d.m_hands[s];
  return r;
}

// Builds the state record that brings one seat up to date: the hands it is given, the calls and
// the cards played so far.
sNetDealStateMsg StateRecord(const sSeatSnapshot& s) {
  sNetDealStateMsg r;
  r.m_dealer = s.m_dealer;
  r.m_to = s.m_to;
  r.m_nsVul = s.m_nsVul;
  r.m_ewVul = s.m_ewVul;
  r.m_hand = s.m_hand;
  r.m_dummyHand = s.m_dummyHand;
  r.m_declarerHand = s.m_declarerHand;
  r.m_numberOfCalls = s.m_numberOfCalls;
  // Copies just the calls made, and the second bound keeps the index below kNetMaxCalls. Slots
  // after the last call keep the record's defaults.
  for (int i = 0; i < s.m_numberOfCalls && i < kNetMaxCalls; ++i) r.m_calls[i] = s.m_calls[i];
  for (int seat = 0; seat < 4; ++seat) {
    r.mPlayedCount(seat) = s.m_numberOfPlayedCards[seat];
    // All 13 slots are copied whatever the count, so a reader must use the played count to tell
    // which of them hold a card.
    for (int t = 0; t < 13; ++t) r.mPlayedCards(seat)[t] = s.m_playedCards[seat][t];
  }
  r.m_score = s.m_score;
  return r;
}

// The record has a separate field for each seat's name, so indexes 0 to 3 are spelled out as
// North, East, South and West. The opener's name is not copied: mCreateTable sets it equal to the
// name at m_seat, where it can still be found. The record's table name is left at its default.
sNetTableSeatsMsg OpenedRecord(const sTableOpened& o) {
  sNetTableSeatsMsg r;
  r.m_seat = o.m_seat;
  r.m_northSeatName = o.m_seatNames[0];
  r.m_eastSeatName = o.m_seatNames[1];
  r.m_southSeatName = o.m_seatNames[2];
  r.m_westSeatName = o.m_seatNames[3];
  r.m_userTypes = o.m_userTypes;
  return r;
}

}  // namespace

// The visitor is resolved at compile time for each payload type. The id and the payload go into
// the entry; the event's stamps and its own text are not passed on.
sNetMsgEntry HostEventToEntry(const sNetEvent& event) {
  const int id = event.m_msgID;
  return std::visit(
      [id](const auto& p) -> sNetMsgEntry {
        using T = std::decay_t<decltype(p)>;
        // A report without a payload, such as the request to choose a deal, becomes an entry with
        // the id alone.
        if constexpr (std::is_same_v<T, std::monostate>) {
          return NetMsgEntry(id);
        } else if constexpr (std::is_same_v<T, sHostSeatMsg>) {
          return NetMsgEntry(id, sNetSeatMsg{p.m_seat});
        } else if constexpr (std::is_same_v<T, sHostCallMsg>) {
          return NetMsgEntry(id, sNetCallMsg{p.m_seat, p.m_call});
        } else if constexpr (std::is_same_v<T, sHostCardMsg>) {
          return NetMsgEntry(id, sNetCardMsg{p.m_seat, p.m_suit, p.m_rank});
        } else if constexpr (std::is_same_v<T, sHostHandMsg>) {
          return NetMsgEntry(id, sNetHandMsg{p.m_seat, p.m_hand});
        } else if constexpr (std::is_same_v<T, sHostDeclarerHandMsg>) {
          return NetMsgEntry(id, sNetDummyMsg{p.m_declarer, p.m_dummy, p.m_declarerHand});
        } else if constexpr (std::is_same_v<T, sHostNewDealMsg>) {
          // Filled field by field, and the report's m_text is not among the fields copied.
          sNetDealMsg r;
          r.m_seat = p.m_seat;
          r.m_dealer = p.m_dealer;
          r.m_nsVul = p.m_nsVul;
          r.m_ewVul = p.m_ewVul;
          r.m_hand = p.m_hand;
          return NetMsgEntry(id, r);
        } else if constexpr (std::is_same_v<T, sDealResult>) {
          return NetMsgEntry(id, ResultRecord(p));
        } else if constexpr (std::is_same_v<T, sSeatSnapshot>) {
          return NetMsgEntry(id, StateRecord(p));
        } else if constexpr (std::is_same_v<T, sHostResponseMsg>) {
          return NetMsgEntry(id, sNetResponseMsg{p.m_seat, p.m_response});
        } else if constexpr (std::is_same_v<T, sHostTricksMsg>) {
          return NetMsgEntry(id, sNetTricksMsg{p.m_seat, p.m_tricks});
        } else if constexpr (std::is_same_v<T, sHostUndoResultMsg>) {
          return NetMsgEntry(id, sNetUndoResponseMsg{p.m_seat, p.m_response, p.m_numCalls});
        } else if constexpr (std::is_same_v<T, sHostClaimMsg>) {
          return NetMsgEntry(id, ClaimRecord(p));
        } else {
          // Makes the last branch explicit: a type added to HostPayload without a branch of its
          // own stops the build here instead of reaching OpenedRecord.
          static_assert(std::is_same_v<T, sTableOpened>);
          return NetMsgEntry(id, OpenedRecord(p));
        }
      },
      event.m_payload);
}

// An entry whose payload is not the type its id calls for leaves the switch by break and ends as
// kNoRecord. kRefused means that the record was there but a check here or the handler turned it
// down.
HostVerdict OfferToHost(CNetServerRobots& host, const sNetMsgEntry& e) {
  auto verdict = [](bool taken) { return taken ? HostVerdict::kTaken : HostVerdict::kRefused; };
  switch (e.m_msgID) {
    // CHostRouter gives this id to the first table-opened message it receives, so the seats record
    // from the server ends up here.
    case MSG_HOST_TABLE:
      if (auto* r = NetPayload<sNetTableSeatsMsg>(e))
        return verdict(host.mSetUpTable(r->m_seat, r->m_tableName, r->m_northSeatName, r->m_eastSeatName,
                                        r->m_southSeatName, r->m_westSeatName));
      break;
    case MSG_SIT_DOWN:
      if (auto* r = NetPayload<sNetUserMsg>(e)) return verdict(host.mTakeSeat(r->m_seat, r->m_userName));
      break;
    case MSG_GAME_SETUP:
      // The practice, double dummy and skill values are handed over too, but mSetGameSettings uses
      // only the scoring method and the pair profiles.
      if (auto* r = NetPayload<sNetGameSettingsMsg>(e))
        return verdict(host.mSetGameSettings(r->m_scoringMethod, r->m_practiceTable, r->m_doubleDummy,
                                             r->m_nsSkillLevel, r->m_ewSkillLevel, r->m_pairProfiles));
      break;
    case MSG_READY_FOR_DEAL:
      if (auto* r = NetPayload<sNetNextDealMsg>(e))
        return verdict(
            host.mOnNextDeal(r->m_dealer, r->m_nsVul, r->m_ewVul, r->m_nsValue, r->m_ewValue, r->m_boardNumber));
      break;
    case MSG_SEAT_READY:
      if (auto* r = NetPayload<sNetSeatMsg>(e)) return verdict(host.mOnSeatReady(r->m_seat));
      break;
    // The two replay requests need no record and their handlers' outcome is not looked at, so they
    // count as taken even if a payload is attached.
    case MSG_START_REPLAY:
      host.mOnQuietReplay();
      return HostVerdict::kTaken;
    case MSG_SHOW_REPLAY:
      host.mOnShownReplay();
      return HostVerdict::kTaken;
    case MSG_LEAVE_SEAT:
      if (auto* r = NetPayload<sNetSeatMsg>(e)) {
        // The verdict comes from this test, made before the handler runs, because nothing is read
        // back from mOnSeatLeft.
        if (!host.mIsTaken(r->m_seat)) return HostVerdict::kRefused;
        host.mOnSeatLeft(r->m_seat);
        return HostVerdict::kTaken;
      }
      break;
    case MSG_MAKE_CALL:
      if (auto* r = NetPayload<sNetCallMsg>(e)) return verdict(host.mOnCall(r->m_seat, r->m_call));
      break;
    case MSG_HINT_CALL:
      if (auto* r = NetPayload<sNetSeatMsg>(e)) return verdict(host.mOnHintCall(r->m_seat));
      break;
    case MSG_PLAY_CARD:
      if (auto* r = NetPayload<sNetCardMsg>(e)) return verdict(host.mOnPlay(r->m_seat, r->m_suit, r->m_rank));
      break;
    case MSG_HINT_PLAY:
      if (auto* r = NetPayload<sNetSeatMsg>(e)) return verdict(host.mOnHintPlay(r->m_seat));
      break;
    case MSG_TAKE_BACK:
      if (auto* r = NetPayload<sNetSeatMsg>(e)) return verdict(host.mOnUndoRequest(r->m_seat));
      break;
    case MSG_UNDO_ANSWER:
      if (auto* r = NetPayload<sNetResponseMsg>(e)) return verdict(host.mOnUndoAnswer(r->m_seat, r->m_response));
      break;
    case MSG_CLAIM_TRICKS:
      if (auto* r = NetPayload<sNetTricksMsg>(e)) return verdict(host.mOnClaim(r->m_seat, r->m_tricks));
      break;
    case MSG_CLAIM_ANSWER:
      if (auto* r = NetPayload<sNetResponseMsg>(e)) return verdict(host.mOnClaimAnswer(r->m_seat, r->m_response));
      break;
    case MSG_CLAIM_REQUEST:
      if (auto* r = NetPayload<sNetSeatMsg>(e)) return verdict(host.mOnClaimQuery(r->m_seat));
      break;
    case MSG_PAIR_PROFILE:
      // The server stamps the sender's seat; a player's own partnership's card only.
      if (auto* r = NetPayload<sNetPairProfileMsg>(e)) {
        // Seats 0 and 2 form side 0, seats 1 and 3 side 1. A record from seat 3 for side 0 is
        // refused, since 3 % 2 is 1. The test must come before the side is used as an index below.
        if (!host.mIsTaken(r->m_seat) || r->m_side != r->m_seat % 2) return HostVerdict::kRefused;
        // The change is applied to a copy, so a record that NetProfileApply rejects leaves the
        // host's profile as it was.
        sPairProfile profile = host.m_pairProfiles[r->m_side];
        if (!NetProfileApply(*r, profile)) return HostVerdict::kRefused;
        host.mOnPairProfile(r->m_side, profile);
        return HostVerdict::kTaken;
      }
      break;
    default:
      break;
  }
  // Reached for an unknown id and for a known id without its record.
  return HostVerdict::kNoRecord;
}
