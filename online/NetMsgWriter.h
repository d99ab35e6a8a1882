#pragma once
// The message writer: a queue entry (id and record) to its JSON text. The inner text is the
// message object itself ("m_msgID" and the payload members, in name order, no blanks); the
// sending form that a client writes is an envelope around it: {"m_msgID":id,"m_msgStr":inner}.
// Texts are UTF-8; a string value never holds the name "m_msgID" unescaped.

#include <string>

#include "online/NetMessages.h"

// The inner text of every id that has a text form: those a client sends, and those the
// communications server writes (MSG_OPEN_TABLE, MSG_SIT_DOWN, MSG_TABLE_OPENED, MSG_TABLE_INFO,
// MSG_SEAT_OCCUPIED, MSG_PLAYER_JOINED, MSG_GAME_SETTINGS). False when the id has none or the
// entry lacks the record its id needs.
bool NetMsgWriteInner(const sNetMsgEntry& entry, std::string& text);

// The ids a client writes: the host's reports, the players' requests, and MSG_OPEN_TABLE and
// MSG_GAME_SETTINGS, with which a client opens or joins a table and the host tells the server
// the table's settings.
bool NetMsgClientSends(int id);

// The sending form of an id that a client writes; false otherwise.
bool NetMsgWriteEnvelope(const sNetMsgEntry& entry, std::string& text);
