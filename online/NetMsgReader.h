#pragma once
// The message reader: a received message text (one JSON object with "m_msgID" and the payload
// members at its top level) to its id and its payload record. Every field that the text carries
// is checked against what it may hold (seats, calls, suits, rank bits, holdings, card counts,
// tricks, whole numbers only, texts in UTF-8); a message with a bad field is dropped whole, with
// a log line.

#include <string>

#include "online/NetMessages.h"
#include "online/json/JsonValue.h"

// The message id of the text: MSG_BAD_TEXT when it is not JSON, MSG_NOT_OBJECT when it is not an
// object, MSG_NO_ID when "m_msgID" is missing or not a whole number in the 32-bit range.
int NetMsgGetID(const std::string& text);

// A new record of the id's type, or null: the text is unreadable, its id has no record to read,
// none of the record's keys could be read, or a field breaks its limits (logged). A missing key or
// a member of another JSON kind leaves its field at the default.
std::shared_ptr<void> NetMsgReadPayload(const std::string& text);

// The stricter reading that the server applies to every message it takes: every key the id's
// record reads must be present (the optional ones of MSG_TABLE_STATE aside, and the seat of
// MSG_TABLE_STATE's addressee "m_to" is read too). An id without payload gives an entry without a
// record. On failure the entry has id 0 and `error` (when given) says why.
sNetMsgEntry NetMsgReadChecked(const std::string& text, std::string* error = nullptr);

// The string member of that key as UTF-8; empty when the member is absent, not a string or not
// convertible.
std::string JsonGetNarrowString(const JSONMembers& members, const std::u16string& key);

// Longest text a message may carry, in bytes.
inline constexpr size_t kNetMaxTextBytes = 1024;

// Checks on single values that the server shares.
bool NetIsLegalCall(int call);
bool NetIsRankBit(int rank);
bool NetIsCardCode(int code);
// Four holdings 0..8191 holding at most 13 cards together.
bool NetIsValidHand(const sHand& hand);
