/*
 * Turns a received JSON text into a typed message record, checking each value it stores against
 * the range or form its field allows. The text is parsed, its id selects the record type, and the
 * ReadRecord overload for that type pulls the fields through a FieldReader, which remembers the
 * first failure and whether anything was stored. There are two readings: the lenient one behind
 * NetMsgReadPayload leaves an absent field at its default, while the strict one behind
 * NetMsgReadChecked refuses the text when a required key is absent. A present value of the right
 * kind but out of range fails in both.
 */
#include "online/NetMsgReader.h"

#include <cmath>
#include <limits>

#include "core/Ut.h"
#include "online/NetLog.h"
#include "online/NetMsgIds.h"

bool NetIsLegalCall(int call) {
  if (call == PASS || call == DOUBLE || call == REDOUBLE) return true;
  // A bid is level * 16 + strain: 50 splits into level 3 and strain 2, while 128 would be level 8
  // and is no bid.
  const int level = call / 16, strain = call % 16;
  return call > 0 && level >= 1 && level <= 7 && strain <= NOTRUMP;
}

// A power of two has no bit in common with the number below it: 8 & 7 is 0 and passes, 12 & 11 is
// 8 and fails. The lower bound is needed because 0 would pass that test too.
bool NetIsRankBit(int rank) { return rank >= 1 && rank <= ACE && (rank & (rank - 1)) == 0; }

bool NetIsCardCode(int code) {
  // The range is checked before the code is split, so CardFromCode sees only codes up to the ace
  // of spades; the split rank must then be a single bit.
  if (code < 1 || code > CardCode(SPADES, ACE)) return false;
  int suit, rank;
  CardFromCode(code, suit, rank);
  return NetIsRankBit(rank);
}

// A holding is a set of rank bits and m_lengths repeats its card count, so the two must agree: a
// holding of 7 has three bits and needs the length 3. Fewer than 13 cards is valid, down to an
// empty hand.
bool NetIsValidHand(const sHand& hand) {
  int cards = 0;
  for (int suit = CLUBS; suit <= SPADES; ++suit) {
    const int holding = hand.m_holdings[suit];
    if (holding < 0 || holding > FULL_SUIT) return false;
    if (CUt::mCardsHeld(holding) != hand.m_lengths[suit]) return false;
    cards += hand.m_lengths[suit];
  }
  return cards <= 13;
}

// A missing key, a null member and a value of another kind all give the empty string, so a caller
// cannot tell them from a text that is present but empty.
std::string JsonGetNarrowString(const JSONMembers& members, const std::u16string& key) {
  const auto it = members.find(key);
  if (it == members.end() || !it->second || !it->second->mIsString()) return {};
  return JsonNarrow(it->second->mGetString());
}

namespace {

std::string Narrow(const std::u16string& key) { return JsonNarrow(key); }

// A whole number within the 32-bit range, or false.
bool WholeNumber(const JSONValue& v, int& out) {
  if (!v.mIsNumber()) return false;
  const double d = v.mGetNumber();
  // Takes 3.0 and refuses 3.5. The range test has to come before the cast, since converting a
  // double outside the int range is undefined; 2147483648 is refused there. On failure `out` keeps
  // its old value.
  if (!std::isfinite(d) || d != std::trunc(d)) return false;
  if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(d);
  return true;
}

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// Reads the keys of one record from the members of a message object, in the record's order.
class FieldReader {
 public:
  // Keeps a reference to the members, so the parsed tree must outlive the reader.
  FieldReader(const JSONMembers& members, bool strict) : m_members(members), m_strict(strict) {}

  bool mOk() const { return m_error.empty(); }
  bool mStrict() const { return m_strict; }
  bool mAny() const { return m_any; }
  const std::string& mError() const { return m_error; }

  // Both bounds are inclusive. The field is written only after every check has passed, so an
  // absent or refused value leaves the record's default in place.
  void mInt(const char16_t* key, int& field, int lo = kIntMin, int hi = kIntMax, bool required = true) {
    const JSONValue* v = mLookup(key, JK_NUMBER, required);
    if (!v) return;
    int n;
    if (!WholeNumber(*v, n)) return mFail(key, "is not a whole number");
    if (n < lo || n > hi) return mFail(key, std::to_string(n) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    field = n;
    m_any = true;
  }
  // Seats run from 0 to 3; callers pass kNetNoSeat as the upper bound where a message may also
  // name no particular seat.
  void mSeat(const char16_t* key, int& field, int hi = 3) { mInt(key, field, 0, hi); }
  void mCall(const char16_t* key, TCall& field) {
    int call = NO_CALL;
    // m_any is cleared for a moment to learn whether mInt stored a value, since an absent key must
    // not be tested as a call. The earlier state is merged back at the end; the early return may
    // skip that because Read looks at mOk first.
    const bool had = m_any;
    m_any = false;
    mInt(key, call);
    if (m_any && !NetIsLegalCall(call)) return mFail(key, std::to_string(call) + " is not a call");
    if (m_any) field = call;
    m_any = m_any || had;
  }
  void mRank(const char16_t* key, int& field) {
    int rank = 0;
    // The same borrowing of m_any as in mCall: only a rank that was really there is tested and
    // stored.
    const bool had = m_any;
    m_any = false;
    mInt(key, rank);
    if (m_any && !NetIsRankBit(rank)) return mFail(key, std::to_string(rank) + " is not one rank bit");
    if (m_any) field = rank;
    m_any = m_any || had;
  }
  void mFlag(const char16_t* key, bool& field) {
    // Only JSON true and false count; a 0 or 1 is of the wrong kind, which fails the strict
    // reading and leaves the default in the lenient one.
    const JSONValue* v = mLookup(key, JK_BOOL, true);
    if (!v) return;
    field = v->mGetBool();
    m_any = true;
  }
  void mText(const char16_t* key, std::string& field, bool required = true) {
    const JSONValue* v = mLookup(key, JK_STRING, required);
    if (!v) return;
    std::string text;
    if (!JsonNarrow(v->mGetString(), text)) return mFail(key, "is not a Unicode text");
    // The limit is on the bytes after conversion, not on characters, so a text with many non-ASCII
    // characters reaches it sooner.
    if (text.size() > kNetMaxTextBytes) return mFail(key, "is longer than " + std::to_string(kNetMaxTextBytes) + " bytes");
    // The bytes must be looked at as unsigned: where char is signed, bytes from 0x80 up would be
    // negative and count as control characters. A tab is allowed, a line break is not.
    for (unsigned char c : text)
      if (c < 0x20 && c != '\t') return mFail(key, "holds a control character");
    field = std::move(text);
    m_any = true;
  }
  void mHand(const char16_t* key, sHand& field, bool required = true) {
    const JSONValue* v = mLookup(key, JK_ARRAY, required);
    if (!v) return;
    const JSONElements& e = v->mGetArray();
    if (e.size() != 4) return mFail(key, "does not hold four holdings");
    // Filled aside and assigned only once the whole hand has passed, so a refused hand leaves the
    // field as it was.
    sHand hand;
    int cards = 0;
    for (int suit = CLUBS; suit <= SPADES; ++suit) {
      int holding;
      if (!e[suit] || !WholeNumber(*e[suit], holding)) return mFail(key, "holds a holding that is not a whole number");
      if (holding < 0 || holding > FULL_SUIT) return mFail(key, "holds the holding " + std::to_string(holding) + " above 8191");
      hand.m_holdings[suit] = holding;
      // The lengths are computed here rather than read from the text, so they always agree with
      // the holdings as NetIsValidHand demands.
      hand.m_lengths[suit] = CUt::mCardsHeld(holding);
      cards += hand.m_lengths[suit];
    }
    // Each suit alone may be full, so the sum needs its own test: 8191 in one suit is 13 cards,
    // and a single card in another makes 14.
    if (cards > 13) return mFail(key, "holds " + std::to_string(cards) + " cards");
    field = hand;
    m_any = true;
  }
  // Exactly `count` whole numbers, each accepted by `good`.
  template <class Vec, class Good>
  void mList(const char16_t* key, int count, Vec& field, Good good, const char* what) {
    if (count <= 0) return;  // the list is read only for a count above 0
    const JSONValue* v = mLookup(key, JK_ARRAY, false);
    // A missing list fails in the lenient reading too, because the count promises entries that
    // would otherwise be left unset. If an earlier field has failed, mFail keeps that first error.
    if (!v) return mFail(key, "is missing for a count of " + std::to_string(count));
    const JSONElements& e = v->mGetArray();
    if (e.size() != static_cast<size_t>(count)) return mFail(key, "does not hold " + std::to_string(count) + " entries");
    for (int i = 0; i < count; ++i) {
      int n;
      if (!e[i] || !WholeNumber(*e[i], n) || !good(n)) return mFail(key, std::string("holds an entry that is not ") + what);
      // Entries are stored as they pass, so a failure can leave the list partly filled; Read then
      // discards the whole record. The count must fit the field, which is why callers pass a
      // constant or a count that mInt has already bounded.
      field[i] = n;
    }
  }
  void mUserTypes(const char16_t* key, CFixedLenVecPlayer4<int>& field) {
    const JSONValue* v = mLookup(key, JK_ARRAY, true);
    if (!v) return;
    const JSONElements& e = v->mGetArray();
    if (e.size() != 4) return mFail(key, "does not hold four user types");
    // Read into a local vector because WholeNumber writes an entry before its range is tested; the
    // field changes only when all four are good.
    CFixedLenVecPlayer4<int> types(0);
    for (int seat = NORTH; seat <= WEST; ++seat)
      if (!e[seat] || !WholeNumber(*e[seat], types[seat]) || types[seat] < 0 || types[seat] > 255)
        return mFail(key, "holds a user type that is not 0..255");
    field = types;
    m_any = true;
  }

 private:
  // The member when it is there and of the kind; absent or of another kind: null (and, in the
  // strict reading, a failure when the key is required).
  const JSONValue* mLookup(const char16_t* key, JSONKind kind, bool required) {
    // After the first failure each further lookup finds nothing, so the ReadRecord overloads can
    // list their fields without testing for errors in between.
    if (!m_error.empty()) return nullptr;
    const auto it = m_members.find(key);
    // A JSON null or a number sent as a string counts as the wrong kind. The lenient reading
    // treats that like an absent key and goes on.
    if (it == m_members.end() || !it->second || it->second->mKind() != kind) {
      if (m_strict && required) mFail(key, it == m_members.end() ? "is missing" : "is of the wrong kind");
      return nullptr;
    }
    return it->second.get();
  }
  void mFail(const char16_t* key, const std::string& why) {
    if (m_error.empty()) m_error = "\"" + Narrow(key) + "\" " + why;
  }

  const JSONMembers& m_members;
  bool m_strict;
  bool m_any = false;
  std::string m_error;
};

// Read picks the overload by the record type. The id matters only where one record serves several
// messages with different keys or limits, as for the responses, tricks, table seats and texts.
void ReadRecord(FieldReader& r, sNetSeatMsg& m, int) { r.mSeat(u"m_seat", m.m_seat); }
void ReadRecord(FieldReader& r, sNetCallMsg& m, int) {
  r.mSeat(u"m_seat", m.m_seat);
  r.mCall(u"m_call", m.m_call);
}
void ReadRecord(FieldReader& r, sNetCardMsg& m, int) {
  r.mSeat(u"m_seat", m.m_seat);
  // The suit is a real one, without notrump, and the rank is a bit as in a holding, not a number
  // from 2 to 14.
  r.mInt(u"m_suit", m.m_suit, CLUBS, SPADES);
  r.mRank(u"m_rank", m.m_rank);
}
void ReadRecord(FieldReader& r, sNetResponseMsg& m, int id) {
  // A claim refused as made too early names a seat above 3.
  r.mSeat(u"m_seat", m.m_seat, id == MSG_CLAIM_RESULT ? kNetNoSeat : 3);
  r.mFlag(u"m_response", m.m_response);
}
void ReadRecord(FieldReader& r, sNetTricksMsg& m, int id) {
  r.mSeat(u"m_seat", m.m_seat);
  // The client does not read the tricks of MSG_CLAIM_WAITING; the server passes them on.
  if (id != MSG_CLAIM_WAITING || r.mStrict()) r.mInt(u"m_tricks", m.m_tricks, 0, 13);
}
void ReadRecord(FieldReader& r, sNetUndoResponseMsg& m, int) {
  r.mSeat(u"m_seat", m.m_seat);
  r.mFlag(u"m_response", m.m_response);
  r.mInt(u"m_numCalls", m.m_numCalls, 0, kNetMaxCalls);
}
void ReadRecord(FieldReader& r, sNetUserMsg& m, int) {
  r.mSeat(u"m_seat", m.m_seat);
  r.mText(u"m_userName", m.m_userName);
}
void ReadRecord(FieldReader& r, sNetTableUserMsg& m, int) {
  r.mSeat(u"m_seat", m.m_seat, kNetNoSeat);  // 4: any free seat
  r.mText(u"m_strTableName", m.m_strTableName);
  r.mText(u"m_strUserName", m.m_strUserName);
}
void ReadRecord(FieldReader& r, sNetTableSeatsMsg& m, int id) {
  // Both forms fill the same record, but the seat comes from "m_seat" for an opened table and from
  // "m_newSeat" otherwise. Keys are found by name, so the differing order only decides which
  // failure is reported first.
  if (id == MSG_TABLE_OPENED) {
    r.mSeat(u"m_seat", m.m_seat);
    r.mText(u"m_tableName", m.m_tableName);
    r.mText(u"m_southSeatName", m.m_southSeatName);
    r.mText(u"m_northSeatName", m.m_northSeatName);
  } else {
    r.mSeat(u"m_newSeat", m.m_seat);
    r.mText(u"m_tableName", m.m_tableName);
    r.mText(u"m_northSeatName", m.m_northSeatName);
  }
  r.mText(u"m_eastSeatName", m.m_eastSeatName);
  if (id != MSG_TABLE_OPENED) r.mText(u"m_southSeatName", m.m_southSeatName);
  r.mText(u"m_westSeatName", m.m_westSeatName);
  r.mUserTypes(u"m_userTypes", m.m_userTypes);
}
void ReadRecord(FieldReader& r, sNetGameSettingsMsg& m, int) {
  r.mInt(u"m_nsPairProfile", m.m_nsPairProfile, 0, 20);
  r.mInt(u"m_ewPairProfile", m.m_ewPairProfile, 0, 20);
  r.mInt(u"m_scoringMethod", m.m_scoringMethod, 0, 6);
  // The skill levels and the game type may be any 32-bit whole number here; only the profiles and
  // the scoring method have a range.
  r.mInt(u"m_nsSkillLevel", m.m_nsSkillLevel);
  r.mInt(u"m_ewSkillLevel", m.m_ewSkillLevel);
  r.mInt(u"m_gameType", m.m_gameType);
  r.mFlag(u"m_doubleDummy", m.m_doubleDummy);
  r.mFlag(u"m_practiceTable", m.m_practiceTable);
}
void ReadRecord(FieldReader& r, sNetDealMsg& m, int) {
  r.mSeat(u"m_seat", m.m_seat);
  r.mSeat(u"m_dealer", m.m_dealer);
  r.mFlag(u"m_nsVul", m.m_nsVul);
  r.mFlag(u"m_ewVul", m.m_ewVul);
  r.mHand(u"m_hand", m.m_hand);
}
void ReadRecord(FieldReader& r, sNetDealStateMsg& m, int) {
  static const char16_t* const kCounts[] = {u"m_numberOfPlayedCardsNorth", u"m_numberOfPlayedCardsEast",
                                            u"m_numberOfPlayedCardsSouth", u"m_numberOfPlayedCardsWest"};
  static const char16_t* const kCards[] = {u"m_playedCardsNorth", u"m_playedCardsEast", u"m_playedCardsSouth",
                                           u"m_playedCardsWest"};
  static const char16_t* const kLeadMaps[] = {u"m_leadMapNorth", u"m_leadMapEast", u"m_leadMapSouth",
                                              u"m_leadMapWest"};
  r.mSeat(u"m_dealer", m.m_dealer);
  r.mSeat(u"m_to", m.m_to);
  r.mFlag(u"m_nsVul", m.m_nsVul);
  r.mFlag(u"m_ewVul", m.m_ewVul);
  r.mHand(u"m_hand", m.m_hand);
  // The hands of dummy and declarer may be absent even in the strict reading, and then keep their
  // defaults. When present they are checked like the player's own hand.
  r.mHand(u"m_dummyHand", m.m_dummyHand, false);
  r.mHand(u"m_declarerHand", m.m_declarerHand, false);
  // The count has to be read before the list, since mList takes the number of entries from it. A
  // count above kNetMaxCalls fails here, and the lookup in mList then finds nothing, so no call is
  // stored past that limit.
  r.mInt(u"m_numberOfCalls", m.m_numberOfCalls, 0, kNetMaxCalls);
  r.mList(u"m_calls", m.m_numberOfCalls, m.m_calls, NetIsLegalCall, "a call");
  r.mInt(u"m_leadMapNorth", m.m_leadMapNorth, kIntMin, kIntMax, false);
  r.mInt(u"m_leadMapEast", m.m_leadMapEast, kIntMin, kIntMax, false);
  r.mInt(u"m_leadMapSouth", m.m_leadMapSouth, kIntMin, kIntMax, false);
  r.mInt(u"m_leadMapWest", m.m_leadMapWest, kIntMin, kIntMax, false);
  (void)kLeadMaps;
  // Each seat's count comes before its cards for the same reason. With "m_numberOfPlayedCardsEast"
  // at 5, "m_playedCardsEast" must hold exactly five card codes; with 0 the list is not looked at,
  // so it may be absent.
  for (int seat = NORTH; seat <= WEST; ++seat) {
    r.mInt(kCounts[seat], m.mPlayedCount(seat), 0, 13);
    r.mList(kCards[seat], m.mPlayedCount(seat), m.mPlayedCards(seat), NetIsCardCode, "a card");
  }
  r.mText(u"m_score", m.m_score, false);
}
void ReadRecord(FieldReader& r, sNetHandMsg& m, int) {
  r.mSeat(u"m_seat", m.m_seat);
  r.mHand(u"m_hand", m.m_hand);
}
void ReadRecord(FieldReader& r, sNetDummyMsg& m, int) {
  r.mSeat(u"m_declarer", m.m_declarer);
  r.mSeat(u"m_dummy", m.m_dummy);
  r.mHand(u"m_declarerHand", m.m_declarerHand);
}
void ReadRecord(FieldReader& r, sNetClaimMsg& m, int) {
  r.mSeat(u"m_seat", m.m_seat);
  r.mInt(u"m_tricks", m.m_tricks, 0, 13);
  r.mHand(u"m_handNorth", m.m_handNorth);
  r.mHand(u"m_handEast", m.m_handEast);
  r.mHand(u"m_handSouth", m.m_handSouth);
  r.mHand(u"m_handWest", m.m_handWest);
}
void ReadRecord(FieldReader& r, sNetDealResultMsg& m, int) {
  r.mSeat(u"m_declarer", m.m_declarer, kNetNoSeat);  // 4: passed out
  r.mInt(u"m_contractLevel", m.m_contractLevel, 0, 7);
  r.mInt(u"m_trumpSuit", m.m_trumpSuit, CLUBS, 5);
  r.mInt(u"m_tricksTaken", m.m_tricksTaken, 0, 13);
  r.mInt(u"m_contractDoubling", m.m_contractDoubling, 0, 2);
  r.mFlag(u"m_NSVul", m.m_NSVul);
  r.mFlag(u"m_EWVul", m.m_EWVul);
  r.mHand(u"m_handNorth", m.m_handNorth);
  r.mHand(u"m_handEast", m.m_handEast);
  r.mHand(u"m_handSouth", m.m_handSouth);
  r.mHand(u"m_handWest", m.m_handWest);
}
// One record type carries both texts; the id alone decides which key is read.
void ReadRecord(FieldReader& r, sNetTextMsg& m, int id) { r.mText(id == MSG_CHAT ? u"m_chat" : u"m_ts", m.m_text); }
void ReadRecord(FieldReader& r, sNetScoreMsg& m, int) {
  r.mInt(u"m_scoreType", m.m_scoreType, 1, 2);
  // The scores have no bounds beyond the int range, so negative ones are accepted.
  r.mInt(u"m_scoreNS", m.m_scoreNS);
  r.mInt(u"m_scoreEW", m.m_scoreEW);
}

void ReadRecord(FieldReader& r, sNetPairProfileMsg& m, int) {
  // These switches travel as the numbers 0 and 1, not as JSON booleans, so they go through mList
  // rather than mFlag.
  auto flag = [](int v) { return v == 0 || v == 1; };
  auto level = [](int v) { return v >= 0 && v <= kNetProfileMaxLevel; };
  r.mSeat(u"m_seat", m.m_seat);
  r.mInt(u"m_side", m.m_side, 0, 1);
  r.mText(u"m_userName", m.m_userName);
  // The list lengths are constants here, so in the lenient reading too a missing or short list
  // drops the message, whereas a missing "m_seat" merely leaves the default.
  r.mList(u"m_conventions", kConventionSlotCount, m.m_conventions,
          [](int v) { return v >= 0 && v < kConventionValueCount; }, "a convention value");
  r.mInt(u"m_openingRisk", m.m_openingRisk, -2, 2);
  r.mInt(u"m_preemptingRisk", m.m_preemptingRisk, -2, 2);
  r.mInt(u"m_overcallingRisk", m.m_overcallingRisk, -2, 2);
  r.mList(u"m_thirdHand", kNetProfileThirdHand, m.m_thirdHand, flag, "0 or 1");
  r.mList(u"m_discarding", kNetProfileDiscarding, m.m_discarding, flag, "0 or 1");
  r.mList(u"m_general", kNetProfileGeneral, m.m_general, flag, "0 or 1");
  r.mList(u"m_suitPreference", kNetProfileSuitPreference, m.m_suitPreference, flag, "0 or 1");
  r.mInt(u"m_biddingLevel", m.m_biddingLevel, 0, kNetProfileMaxLevel);
  r.mInt(u"m_leadLevel", m.m_leadLevel, 0, kNetProfileMaxLevel);
  r.mList(u"m_playLevels", kNetProfilePlayLevels, m.m_playLevels, level, "a level");
}

// The ids whose record is read from a text, and, in the strict reading, the ids without payload
// that the server passes on.
bool ReadsRecord(int id) {
  // Keep this in step with the receipt lists of the message queue: an id routed there but absent
  // here yields no record, and its text is dropped.
  switch (id) {
    case MSG_OPEN_TABLE: case MSG_SIT_DOWN: case MSG_LEAVE_SEAT: case MSG_MAKE_CALL: case MSG_PLAY_CARD:
    case MSG_TAKE_BACK: case MSG_UNDO_ANSWER: case MSG_CLAIM_TRICKS: case MSG_CLAIM_ANSWER:
    case MSG_CLAIM_REQUEST: case MSG_TABLE_OPENED: case MSG_TABLE_INFO: case MSG_PLAYER_JOINED:
    case MSG_GAME_SETTINGS: case MSG_NEW_DEAL: case MSG_SEAT_LEFT: case MSG_CALL_MADE: case MSG_YOUR_CALL:
    case MSG_SHOW_HAND: case MSG_DECLARER_HAND: case MSG_TABLE_STATE: case MSG_CARD_PLAYED:
    case MSG_YOUR_PLAY: case MSG_DUPLICATE_RESULT: case MSG_RUBBER_RESULT: case MSG_UNDO_REQUEST:
    case MSG_UNDO_RESULT: case MSG_CLAIM_OFFER: case MSG_CLAIM_RESULT: case MSG_CLAIM_ALLOWANCE:
    case MSG_CLAIM_WAITING: case MSG_CHAT: case MSG_TS: case MSG_PAIR_PROFILE:
      return true;
  }
  return false;
}
// Ids the strict reading also reads, because the server takes them from the players: the seat
// readiness, the trick seen and the score report (the client's writer sends them).
bool ReadsRecordStrict(int id) {
  // NetMsgReadPayload returns null for these three additional ids, as it asks only ReadsRecord.
  return ReadsRecord(id) || id == MSG_SEAT_READY || id == MSG_TRICK_SEEN || id == MSG_SCORE_REPORT;
}
bool TravelsWithoutPayload(int id) {
  return id == MSG_REPLAY_PLAY || id == MSG_REPLAY_WATCH || id == MSG_TAKE_OVER_DECLARER ||
         id == MSG_LEAVE_TABLE || id == MSG_SEAT_OCCUPIED;
}

// Reads one record of type T, or returns null with the reason in `error`. The shared pointer to
// void still destroys the object as a T, because make_shared fixed the deleter when the type was
// known.
template <class T>
std::shared_ptr<void> Read(const JSONMembers& members, int id, bool strict, std::string& error) {
  auto record = std::make_shared<T>();
  FieldReader r(members, strict);
  ReadRecord(r, *record, id);
  if (!r.mOk()) {
    error = r.mError();
    return nullptr;
  }
  // Reached in the lenient reading when no key was usable. NetMsgReadPayload compares this exact
  // wording to keep such texts out of its log, so the two must change together.
  if (!r.mAny()) {
    error = "no payload";
    return nullptr;
  }
  return record;
}

// The pointer returned has lost its type, and the record kind stored beside it is what tells a
// receiver how to cast it. Each kind must therefore stay paired with its own struct; a wrong
// pairing would compile and misread memory.
std::shared_ptr<void> ReadById(const JSONMembers& m, int id, bool strict, std::string& error) {
  switch (NetMsgRecordKind(id)) {
    case NetRecord::kSeat: return Read<sNetSeatMsg>(m, id, strict, error);
    case NetRecord::kCall: return Read<sNetCallMsg>(m, id, strict, error);
    case NetRecord::kCard: return Read<sNetCardMsg>(m, id, strict, error);
    case NetRecord::kResponse: return Read<sNetResponseMsg>(m, id, strict, error);
    case NetRecord::kTricks: return Read<sNetTricksMsg>(m, id, strict, error);
    case NetRecord::kUndoResponse: return Read<sNetUndoResponseMsg>(m, id, strict, error);
    case NetRecord::kUser: return Read<sNetUserMsg>(m, id, strict, error);
    case NetRecord::kTableUser: return Read<sNetTableUserMsg>(m, id, strict, error);
    case NetRecord::kTableSeats: return Read<sNetTableSeatsMsg>(m, id, strict, error);
    case NetRecord::kGameSettings: return Read<sNetGameSettingsMsg>(m, id, strict, error);
    case NetRecord::kDeal: return Read<sNetDealMsg>(m, id, strict, error);
    case NetRecord::kDealState: return Read<sNetDealStateMsg>(m, id, strict, error);
    case NetRecord::kHand: return Read<sNetHandMsg>(m, id, strict, error);
    case NetRecord::kDummy: return Read<sNetDummyMsg>(m, id, strict, error);
    case NetRecord::kClaim: return Read<sNetClaimMsg>(m, id, strict, error);
    case NetRecord::kDealResult: return Read<sNetDealResultMsg>(m, id, strict, error);
    case NetRecord::kText: return Read<sNetTextMsg>(m, id, strict, error);
    case NetRecord::kScore: return Read<sNetScoreMsg>(m, id, strict, error);
    case NetRecord::kPairProfile: return Read<sNetPairProfileMsg>(m, id, strict, error);
    case NetRecord::kNone:
    case NetRecord::kNextDeal: break;
  }
  error = "no record";
  return nullptr;
}

// The parsed object and its id; the id is one of the pseudo-ids when the text has none.
int ParseWithId(const std::string& text, std::unique_ptr<JSONValue>& root) {
  // The tree is handed to the caller because the members are read from it after the id is known. A
  // text such as [1] gives MSG_NOT_OBJECT, and an object whose "m_msgID" is a string gives
  // MSG_NO_ID.
  root = JsonParse(text);
  if (!root) return MSG_BAD_TEXT;
  if (!root->mIsObject()) return MSG_NOT_OBJECT;
  const JSONValue* id = root->mFind(u"m_msgID");
  int n;
  if (!id || !WholeNumber(*id, n)) return MSG_NO_ID;
  return n;
}

// Relies on the three pseudo-ids being consecutive. A text that itself carries one of these
// numbers is treated as unreadable as well.
bool IsPseudoId(int id) { return id >= MSG_BAD_TEXT && id <= MSG_NO_ID; }

}  // namespace

int NetMsgGetID(const std::string& text) {
  std::unique_ptr<JSONValue> root;
  // Parses the whole text and discards the tree, so reading the payload afterwards parses it
  // again.
  return ParseWithId(text, root);
}

std::shared_ptr<void> NetMsgReadPayload(const std::string& text) {
  std::unique_ptr<JSONValue> root;
  const int id = ParseWithId(text, root);
  // The pseudo-id test must come before mGetObject below, since after a failed parse the root is
  // null or not an object.
  if (IsPseudoId(id) || !ReadsRecord(id)) return nullptr;
  std::string error;
  auto record = ReadById(root->mGetObject(), id, false, error);
  // A text that merely lacks its payload is no fault of its content; a bad field is.
  if (!record && error != "no payload") NetLog(std::string("online: dropped ") + NetMsgName(id) + ": " + error);
  return record;
}

sNetMsgEntry NetMsgReadChecked(const std::string& text, std::string* error) {
  std::unique_ptr<JSONValue> root;
  const int id = ParseWithId(text, root);
  std::string why;
  sNetMsgEntry entry;
  if (IsPseudoId(id)) {
    why = id == MSG_BAD_TEXT ? "not JSON text" : id == MSG_NOT_OBJECT ? "not a JSON object" : "no message id";
  } else if (TravelsWithoutPayload(id)) {
    // Only the id is set; other keys in the text are ignored and the entry has no record.
    entry.m_msgID = id;
  } else if (!ReadsRecordStrict(id)) {
    // The id is printed in decimal: MSG_GAME_SETUP (0x8089) appears as 32905.
    why = std::string("the id ") + std::to_string(id) + " does not travel";
  } else if (auto record = ReadById(root->mGetObject(), id, true, why)) {
    entry = sNetMsgEntry{id, std::move(record), NetMsgRecordKind(id)};
  } else {
    why = std::string(NetMsgName(id)) + ": " + why;
  }
  // The reason is empty on success, so a caller may reuse one string for many texts. After a
  // failure the returned entry is the default one.
  if (error) *error = why;
  return entry;
}
