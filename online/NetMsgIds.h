#pragma once
// The online message ids. Host-bound ids (addressed to the table's host) lie from 0x8087 to
// 0x80E6, client-bound ids from 0x80E7 to 0x8127; 0x8138..0x813B are pseudo-ids of unreadable
// texts and 0x813D..0x8142 lie outside both directions.

enum : int {
  MSG_OPEN_TABLE = 0x8087,
  MSG_SIT_DOWN = 0x8088,
  MSG_GAME_SETUP = 0x8089,
  MSG_READY_FOR_DEAL = 0x808A,
  MSG_SEAT_READY = 0x808B,
  MSG_HOST_TABLE = 0x808C,
  MSG_START_REPLAY = 0x808E,
  MSG_SHOW_REPLAY = 0x808F,
  MSG_LEAVE_SEAT = 0x8090,
  MSG_MAKE_CALL = 0x8098,
  MSG_HINT_CALL = 0x8099,
  MSG_PLAY_CARD = 0x80A2,
  MSG_HINT_PLAY = 0x80A3,
  MSG_TRICK_SEEN = 0x80AC,
  MSG_TAKE_BACK = 0x80B6,
  MSG_UNDO_ANSWER = 0x80B7,
  MSG_CLAIM_TRICKS = 0x80C0,
  MSG_CLAIM_ANSWER = 0x80C1,
  MSG_CLAIM_REQUEST = 0x80C2,
  MSG_TABLE_OPENED = 0x80EB,
  MSG_RESERVED_80EC = 0x80EC,
  MSG_TABLE_INFO = 0x80ED,
  MSG_SEAT_OCCUPIED = 0x80EE,
  MSG_PLAYER_JOINED = 0x80EF,
  MSG_CHOOSE_DEAL = 0x80F2,
  MSG_GAME_SETTINGS = 0x80F3,
  MSG_DEAL_SETUP = 0x80F4,
  MSG_NEW_DEAL = 0x80F5,
  MSG_REPLAY_PLAY = 0x80F6,
  MSG_SEAT_LEFT = 0x80F7,
  MSG_CALL_MADE = 0x80FC,
  MSG_CALL_MADE_LOCAL = 0x80FD,
  MSG_YOUR_CALL = 0x80FE,
  MSG_SHOW_HAND = 0x8106,
  MSG_DECLARER_HAND = 0x8107,
  MSG_TABLE_STATE = 0x8108,
  MSG_REPLAY_WATCH = 0x8109,
  MSG_CARD_PLAYED = 0x8110,
  MSG_CARD_PLAYED_LOCAL = 0x8111,
  MSG_YOUR_PLAY = 0x8112,
  MSG_DUPLICATE_RESULT = 0x811A,
  MSG_RUBBER_RESULT = 0x811B,
  MSG_UNDO_REQUEST = 0x811F,
  MSG_UNDO_RESULT = 0x8120,
  MSG_CLAIM_OFFER = 0x8124,
  MSG_CLAIM_RESULT = 0x8125,
  MSG_CLAIM_ALLOWANCE = 0x8126,
  MSG_CLAIM_WAITING = 0x8127,
  MSG_BAD_TEXT = 0x8138,
  MSG_NOT_OBJECT = 0x8139,
  MSG_NO_ID = 0x813A,
  MSG_IGNORED_813B = 0x813B,
  MSG_SCORE_REPORT = 0x813D,
  MSG_CHAT = 0x813E,
  MSG_TAKE_OVER_DECLARER = 0x813F,
  MSG_LEAVE_TABLE = 0x8140,
  MSG_TS = 0x8141,
  // Ours: a partnership's pair profile, changed at a player's program during the session.
  MSG_PAIR_PROFILE = 0x8142,
};

inline bool NetMsgIsHostBound(int id) { return id >= 0x8087 && id <= 0x80E6; }
inline bool NetMsgIsClientBound(int id) { return id >= 0x80E7 && id <= 0x8127; }

// The name of an id ("MSG_MAKE_CALL"), or "MSG_?" for an id the system does not use.
const char* NetMsgName(int id);
// Every id of the list above, in ascending order.
const int* NetMsgAllIds(int& count);
