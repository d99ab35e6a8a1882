/*
 * Turns a queue entry into JSON text, either as the plain message object or wrapped in an
 * envelope. Both public writers check the id against a list, start an ObjectBuilder with that id
 * and let WriteMembers add the payload members, choosing the record type by id. The plain form is
 * narrowed to UTF-8 at once, while the envelope takes the wide text and stores it as a string
 * value in a second object. A missing record or an id without a text form makes the write fail,
 * and the caller's text is assigned only on success.
 */
#include "online/NetMsgWriter.h"

#include "online/NetMsgIds.h"
#include "online/json/JsonValue.h"

namespace {

// Gathers the members of one message object by key. Setting a key twice keeps the last value, so
// each member of a record needs a key of its own.
class ObjectBuilder {
 public:
  // The id is a member like the others, so a message without payload still gives a complete object
  // that holds just m_msgID.
  explicit ObjectBuilder(int id) { mInt(u"m_msgID", id); }
  // JSON numbers are held as double, which represents every 32-bit int exactly, so ids, seats and
  // negative scores come through unchanged.
  void mInt(const char16_t* key, int v) { m_members[key] = std::make_unique<JSONValue>(static_cast<double>(v)); }
  void mFlag(const char16_t* key, bool v) { m_members[key] = std::make_unique<JSONValue>(v); }
  void mText(const char16_t* key, const std::string& v) { m_members[key] = std::make_unique<JSONValue>(JsonWiden(v)); }
  // The position in the list is the suit, clubs first and spades last, so the order of this loop
  // is part of the message format. A hand of all thirteen clubs becomes [8191,0,0,0].
  void mHand(const char16_t* key, const sHand& h) {
    JSONElements e;
    for (int suit = CLUBS; suit <= SPADES; ++suit) e.push_back(std::make_unique<JSONValue>(static_cast<double>(h.m_holdings[suit])));
    m_members[key] = std::make_unique<JSONValue>(std::move(e));
  }
  // Works for whatever can be indexed and gives numbers. The caller must pass a count that v can
  // hold; a count of 0 writes an empty list, not a missing member.
  template <class Vec>
  void mList(const char16_t* key, const Vec& v, int count) {
    JSONElements e;
    for (int i = 0; i < count; ++i) e.push_back(std::make_unique<JSONValue>(static_cast<double>(v[i])));
    m_members[key] = std::make_unique<JSONValue>(std::move(e));
  }
  void mUserTypes(const CFixedLenVecPlayer4<int>& types) { mList(u"m_userTypes", types, 4); }
  // The builder is used once: writing hands its members over.
  std::string mText() { return JsonNarrow(mWide()); }
  // Moves the members out of the builder. mText goes through here as well, so either of the two
  // calls uses the builder up.
  std::u16string mWide() { return JSONValue(std::move(m_members)).mStringify(); }

 private:
  JSONMembers m_members;
};

// Ids whose whole message is the id. WriteMembers asks this last, to tell a message that needs no
// payload from an id it does not know.
bool HasNoRecord(int id) {
  switch (id) {
    case MSG_REPLAY_PLAY: case MSG_REPLAY_WATCH: case MSG_TAKE_OVER_DECLARER: case MSG_LEAVE_TABLE:
    case MSG_SEAT_OCCUPIED:
      return true;
  }
  return false;
}

// Ids that the inner form accepts in addition to those of NetMsgClientSends. MSG_OPEN_TABLE and
// MSG_GAME_SETTINGS stand in both lists; the others here, such as MSG_TABLE_INFO, can be written
// plain but not in an envelope.
bool IsServerId(int id) {
  switch (id) {
    case MSG_OPEN_TABLE: case MSG_SIT_DOWN: case MSG_TABLE_OPENED: case MSG_TABLE_INFO: case MSG_SEAT_OCCUPIED:
    case MSG_PLAYER_JOINED: case MSG_GAME_SETTINGS:
      return true;
  }
  return false;
}

// Each case fetches its record first and returns false before adding a member when NetPayload
// gives null. The key strings are what the receiving side looks up, so renaming one changes the
// message format even if the record's field keeps its name.
bool WriteMembers(ObjectBuilder& b, const sNetMsgEntry& e) {
  const int id = e.m_msgID;
  switch (id) {
    // These ids say nothing beyond which seat they concern, so they share one record type and one
    // case.
    case MSG_SEAT_READY: case MSG_LEAVE_SEAT: case MSG_TRICK_SEEN: case MSG_TAKE_BACK: case MSG_CLAIM_REQUEST:
    case MSG_SEAT_LEFT: case MSG_YOUR_CALL: case MSG_YOUR_PLAY: case MSG_UNDO_REQUEST: {
      auto* m = NetPayload<sNetSeatMsg>(e);
      if (!m) return false;
      b.mInt(u"m_seat", m->m_seat);
      return true;
    }
    case MSG_MAKE_CALL: case MSG_CALL_MADE: {
      auto* m = NetPayload<sNetCallMsg>(e);
      if (!m) return false;
      b.mInt(u"m_seat", m->m_seat);
      b.mInt(u"m_call", m->m_call);
      return true;
    }
    case MSG_PLAY_CARD: case MSG_CARD_PLAYED: {
      auto* m = NetPayload<sNetCardMsg>(e);
      if (!m) return false;
      b.mInt(u"m_seat", m->m_seat);
      b.mInt(u"m_suit", m->m_suit);
      b.mInt(u"m_rank", m->m_rank);
      return true;
    }
    case MSG_UNDO_ANSWER: case MSG_CLAIM_ANSWER: case MSG_CLAIM_RESULT: {
      auto* m = NetPayload<sNetResponseMsg>(e);
      if (!m) return false;
      b.mInt(u"m_seat", m->m_seat);
      b.mFlag(u"m_response", m->m_response);
      return true;
    }
    case MSG_CLAIM_TRICKS: case MSG_CLAIM_ALLOWANCE: case MSG_CLAIM_WAITING: {
      auto* m = NetPayload<sNetTricksMsg>(e);
      if (!m) return false;
      b.mInt(u"m_seat", m->m_seat);
      b.mInt(u"m_tricks", m->m_tricks);
      return true;
    }
    case MSG_UNDO_RESULT: {
      auto* m = NetPayload<sNetUndoResponseMsg>(e);
      if (!m) return false;
      b.mInt(u"m_seat", m->m_seat);
      b.mFlag(u"m_response", m->m_response);
      b.mInt(u"m_numCalls", m->m_numCalls);
      return true;
    }
    case MSG_SIT_DOWN: case MSG_PLAYER_JOINED: {
      auto* m = NetPayload<sNetUserMsg>(e);
      if (!m) return false;
      b.mInt(u"m_seat", m->m_seat);
      b.mText(u"m_userName", m->m_userName);
      return true;
    }
    // The keys here carry an extra "str" (m_strTableName, m_strUserName), unlike m_tableName and
    // m_userName in the neighbouring messages; they are not interchangeable.
    case MSG_OPEN_TABLE: {
      auto* m = NetPayload<sNetTableUserMsg>(e);
      if (!m) return false;
      b.mInt(u"m_seat", m->m_seat);
      b.mText(u"m_strTableName", m->m_strTableName);
      b.mText(u"m_strUserName", m->m_strUserName);
      return true;
    }
    case MSG_TABLE_OPENED: case MSG_TABLE_INFO: {
      auto* m = NetPayload<sNetTableSeatsMsg>(e);
      if (!m) return false;
      // Both ids use the same record, but the seat travels under another key: m_seat when the
      // table is opened, m_newSeat in the table info.
      b.mInt(id == MSG_TABLE_OPENED ? u"m_seat" : u"m_newSeat", m->m_seat);
      b.mText(u"m_tableName", m->m_tableName);
      b.mText(u"m_northSeatName", m->m_northSeatName);
      b.mText(u"m_eastSeatName", m->m_eastSeatName);
      b.mText(u"m_southSeatName", m->m_southSeatName);
      b.mText(u"m_westSeatName", m->m_westSeatName);
      b.mUserTypes(m->m_userTypes);
      return true;
    }
    // The record also has m_pairProfiles, which the client uses when it sets up a table; only the
    // two profile numbers below go into the text.
    case MSG_GAME_SETTINGS: {
      auto* m = NetPayload<sNetGameSettingsMsg>(e);
      if (!m) return false;
      b.mInt(u"m_scoringMethod", m->m_scoringMethod);
      b.mFlag(u"m_doubleDummy", m->m_doubleDummy);
      b.mFlag(u"m_practiceTable", m->m_practiceTable);
      b.mInt(u"m_ewSkillLevel", m->m_ewSkillLevel);
      b.mInt(u"m_nsSkillLevel", m->m_nsSkillLevel);
      b.mInt(u"m_gameType", m->m_gameType);
      b.mInt(u"m_nsPairProfile", m->m_nsPairProfile);
      b.mInt(u"m_ewPairProfile", m->m_ewPairProfile);
      return true;
    }
    // The record's m_dealNumber is not written, so a deal that travels as text arrives without it.
    case MSG_NEW_DEAL: {
      auto* m = NetPayload<sNetDealMsg>(e);
      if (!m) return false;
      b.mInt(u"m_seat", m->m_seat);
      b.mInt(u"m_dealer", m->m_dealer);
      b.mFlag(u"m_nsVul", m->m_nsVul);
      b.mFlag(u"m_ewVul", m->m_ewVul);
      b.mHand(u"m_hand", m->m_hand);
      return true;
    }
    case MSG_SHOW_HAND: {
      auto* m = NetPayload<sNetHandMsg>(e);
      if (!m) return false;
      b.mInt(u"m_seat", m->m_seat);
      b.mHand(u"m_hand", m->m_hand);
      return true;
    }
    case MSG_DECLARER_HAND: {
      auto* m = NetPayload<sNetDummyMsg>(e);
      if (!m) return false;
      b.mInt(u"m_declarer", m->m_declarer);
      b.mInt(u"m_dummy", m->m_dummy);
      b.mHand(u"m_declarerHand", m->m_declarerHand);
      return true;
    }
    case MSG_TABLE_STATE: {
      // Both key tables are indexed by seat in the loop below, so their order must stay that of
      // NORTH to WEST.
      static const char16_t* const kCounts[] = {u"m_numberOfPlayedCardsNorth", u"m_numberOfPlayedCardsEast",
                                                u"m_numberOfPlayedCardsSouth", u"m_numberOfPlayedCardsWest"};
      static const char16_t* const kCards[] = {u"m_playedCardsNorth", u"m_playedCardsEast", u"m_playedCardsSouth",
                                               u"m_playedCardsWest"};
      auto* m = NetPayload<sNetDealStateMsg>(e);
      if (!m) return false;
      b.mInt(u"m_to", m->m_to);
      b.mInt(u"m_dealer", m->m_dealer);
      b.mFlag(u"m_nsVul", m->m_nsVul);
      b.mFlag(u"m_ewVul", m->m_ewVul);
      b.mHand(u"m_hand", m->m_hand);
      // An empty dummy's or declarer's hand is left out rather than sent as four zeros; the reader
      // treats these members as optional and keeps the field's default.
      if (m->m_dummyHand.mNumCards() != 0) b.mHand(u"m_dummyHand", m->m_dummyHand);
      if (m->m_declarerHand.mNumCards() != 0) b.mHand(u"m_declarerHand", m->m_declarerHand);
      // Counts beyond the record's arrays are never written as lists.
      const int calls = m->m_numberOfCalls;
      // The count is written in every case, the list only when there is something to list. With 0
      // calls the text has m_numberOfCalls 0 and no m_calls member.
      b.mInt(u"m_numberOfCalls", calls);
      if (calls > 0 && calls <= kNetMaxCalls) b.mList(u"m_calls", m->m_calls, calls);
      for (int seat = NORTH; seat <= WEST; ++seat) {
        const int n = m->mPlayedCount(seat);
        b.mInt(kCounts[seat], n);
        // A seat holds 13 cards at most, so that is the limit here. A seat that has played 5 cards
        // gives a count of 5 and a list of five codes; one that has played none gives the count
        // alone.
        if (n > 0 && n <= 13) b.mList(kCards[seat], m->mPlayedCards(seat), n);
      }
      if (!m->m_score.empty()) b.mText(u"m_score", m->m_score);
      return true;
    }
    // One record serves both kinds of scoring, and nothing in the payload tells them apart: the
    // receiver has to go by the id.
    case MSG_DUPLICATE_RESULT: case MSG_RUBBER_RESULT: {
      auto* m = NetPayload<sNetDealResultMsg>(e);
      if (!m) return false;
      b.mInt(u"m_declarer", m->m_declarer);
      b.mInt(u"m_contractLevel", m->m_contractLevel);
      b.mInt(u"m_trumpSuit", m->m_trumpSuit);
      b.mInt(u"m_tricksTaken", m->m_tricksTaken);
      b.mInt(u"m_contractDoubling", m->m_contractDoubling);
      b.mFlag(u"m_NSVul", m->m_NSVul);
      b.mFlag(u"m_EWVul", m->m_EWVul);
      b.mHand(u"m_handNorth", m->m_handNorth);
      b.mHand(u"m_handEast", m->m_handEast);
      b.mHand(u"m_handSouth", m->m_handSouth);
      b.mHand(u"m_handWest", m->m_handWest);
      return true;
    }
    case MSG_CLAIM_OFFER: {
      auto* m = NetPayload<sNetClaimMsg>(e);
      if (!m) return false;
      b.mInt(u"m_seat", m->m_seat);
      b.mInt(u"m_tricks", m->m_tricks);
      b.mHand(u"m_handNorth", m->m_handNorth);
      b.mHand(u"m_handEast", m->m_handEast);
      b.mHand(u"m_handSouth", m->m_handSouth);
      b.mHand(u"m_handWest", m->m_handWest);
      return true;
    }
    case MSG_SCORE_REPORT: {
      auto* m = NetPayload<sNetScoreMsg>(e);
      if (!m) return false;
      b.mInt(u"m_scoreType", m->m_scoreType);
      b.mInt(u"m_scoreNS", m->m_scoreNS);
      b.mInt(u"m_scoreEW", m->m_scoreEW);
      return true;
    }
    case MSG_PAIR_PROFILE: {
      auto* m = NetPayload<sNetPairProfileMsg>(e);
      if (!m) return false;
      b.mInt(u"m_seat", m->m_seat);
      b.mInt(u"m_side", m->m_side);
      b.mText(u"m_userName", m->m_userName);
      // The list lengths come from shared constants, not from the record, so the arrays in
      // sNetPairProfileMsg must be at least that long.
      b.mList(u"m_conventions", m->m_conventions, kConventionSlotCount);
      b.mInt(u"m_openingRisk", m->m_openingRisk);
      b.mInt(u"m_preemptingRisk", m->m_preemptingRisk);
      b.mInt(u"m_overcallingRisk", m->m_overcallingRisk);
      b.mList(u"m_thirdHand", m->m_thirdHand, kNetProfileThirdHand);
      b.mList(u"m_discarding", m->m_discarding, kNetProfileDiscarding);
      b.mList(u"m_general", m->m_general, kNetProfileGeneral);
      b.mList(u"m_suitPreference", m->m_suitPreference, kNetProfileSuitPreference);
      b.mInt(u"m_biddingLevel", m->m_biddingLevel);
      b.mInt(u"m_leadLevel", m->m_leadLevel);
      b.mList(u"m_playLevels", m->m_playLevels, kNetProfilePlayLevels);
      return true;
    }
    case MSG_CHAT: case MSG_TS: {
      auto* m = NetPayload<sNetTextMsg>(e);
      if (!m) return false;
      // The same text record goes out under a key that depends on the id.
      b.mText(id == MSG_CHAT ? u"m_chat" : u"m_ts", m->m_text);
      return true;
    }
  }
  // Reached only by ids without a case above. An id that is added to a list of sendable ids but
  // gets neither a case nor an entry in HasNoRecord fails here, instead of going out without its
  // payload.
  return HasNoRecord(id);
}

}  // namespace

// Decides alone what may go into an envelope, and is the first of the two lists for the inner
// form.
bool NetMsgClientSends(int id) {
  switch (id) {
    case MSG_SEAT_READY: case MSG_LEAVE_SEAT: case MSG_MAKE_CALL: case MSG_PLAY_CARD: case MSG_TRICK_SEEN:
    case MSG_TAKE_BACK: case MSG_UNDO_ANSWER: case MSG_CLAIM_TRICKS: case MSG_CLAIM_ANSWER:
    case MSG_CLAIM_REQUEST: case MSG_NEW_DEAL: case MSG_REPLAY_PLAY: case MSG_SEAT_LEFT: case MSG_CALL_MADE:
    case MSG_YOUR_CALL: case MSG_SHOW_HAND: case MSG_DECLARER_HAND: case MSG_TABLE_STATE:
    case MSG_REPLAY_WATCH: case MSG_CARD_PLAYED: case MSG_YOUR_PLAY: case MSG_DUPLICATE_RESULT:
    case MSG_RUBBER_RESULT: case MSG_UNDO_REQUEST: case MSG_UNDO_RESULT: case MSG_CLAIM_OFFER:
    case MSG_CLAIM_RESULT: case MSG_CLAIM_ALLOWANCE: case MSG_CLAIM_WAITING: case MSG_SCORE_REPORT:
    case MSG_CHAT: case MSG_TAKE_OVER_DECLARER: case MSG_LEAVE_TABLE: case MSG_TS: case MSG_PAIR_PROFILE:
    case MSG_OPEN_TABLE: case MSG_GAME_SETTINGS:
      return true;
  }
  return false;
}

// Accepts an id from either list, which lets the server's own answers be written with the same
// code as the client's messages.
bool NetMsgWriteInner(const sNetMsgEntry& entry, std::string& text) {
  if (!NetMsgClientSends(entry.m_msgID) && !IsServerId(entry.m_msgID)) return false;
  ObjectBuilder b(entry.m_msgID);
  if (!WriteMembers(b, entry)) return false;
  text = b.mText();
  return true;
}

// Checks the client's list only: a server answer such as MSG_TABLE_OPENED is refused here although
// NetMsgWriteInner writes it.
bool NetMsgWriteEnvelope(const sNetMsgEntry& entry, std::string& text) {
  if (!NetMsgClientSends(entry.m_msgID)) return false;
  ObjectBuilder inner(entry.m_msgID);
  if (!WriteMembers(inner, entry)) return false;
  JSONMembers outer;
  outer[u"m_msgID"] = std::make_unique<JSONValue>(static_cast<double>(entry.m_msgID));
  // The inner object is stored as a string, so its quotes are escaped when the outer object is
  // written: {"m_msgID":5} becomes "{\"m_msgID\":5}". The wide form is taken because JSONValue
  // holds wide text, which saves narrowing and widening it again.
  outer[u"m_msgStr"] = std::make_unique<JSONValue>(inner.mWide());
  text = JsonNarrow(JSONValue(std::move(outer)).mStringify());
  return true;
}
