/*
 * Fixes the exact text the writer produces and proves that the reader understands it.
 * NetMsgWriteInner turns an entry into a flat JSON object with its keys in alphabetical order;
 * NetMsgWriteEnvelope wraps that text as a string in m_msgStr, beside the id, for the messages a
 * client sends. Both return false when the id has no such form or the record does not fit it. The
 * last tests take the sample of each id through writing, reading and writing again.
 */
#include "online/NetMsgWriter.h"

#include <gtest/gtest.h>

#include "online/NetMsgIds.h"
#include "online/NetMsgReader.h"
#include "online/json/JsonValue.h"
#include "testkit/OnlineSamples.h"

namespace {

// Uses EXPECT because ASSERT cannot stand in a function that returns a value; after a failure the
// caller compares whatever text there is.
std::string Inner(const sNetMsgEntry& e) {
  std::string text;
  EXPECT_TRUE(NetMsgWriteInner(e, text)) << NetMsgName(e.m_msgID);
  return text;
}

// The inner text that an envelope carries.
std::string Unwrap(const std::string& envelope) {
  // Parsing the envelope undoes the outer layer of escapes, which leaves the inner text. A wrong
  // shape gives a marker text instead, so the caller's comparison fails and shows what was found.
  auto v = JsonParse(envelope);
  if (!v || !v->mIsObject() || v->mGetObject().size() != 2) return "<bad envelope>";
  const JSONValue* s = v->mFind(u"m_msgStr");
  return s && s->mIsString() ? JsonNarrow(s->mGetString()) : "<no m_msgStr>";
}

TEST(NetMsgWriter, WritesTheCallExampleInBothForms) {
  const auto e = NetMsgEntry(MSG_MAKE_CALL, sNetCallMsg{2, 33});
  EXPECT_EQ(Inner(e), "{\"m_call\":33,\"m_msgID\":32920,\"m_seat\":2}");
  std::string envelope;
  ASSERT_TRUE(NetMsgWriteEnvelope(e, envelope));
  EXPECT_EQ(envelope,
            "{\"m_msgID\":32920,\"m_msgStr\":\"{\\\"m_call\\\":33,\\\"\\u006D_msgID\\\":32920,\\\"m_seat\\\":2}\"}");
}

TEST(NetMsgWriter, WritesTheCardAndDealExamples) {
  EXPECT_EQ(Inner(NetMsgEntry(MSG_CARD_PLAYED, sNetCardMsg{1, 3, 4096})),
            "{\"m_msgID\":33040,\"m_rank\":4096,\"m_seat\":1,\"m_suit\":3}");
  EXPECT_EQ(Inner(NetSampleEntry(MSG_NEW_DEAL)),
            "{\"m_dealer\":0,\"m_ewVul\":false,\"m_hand\":[7936,7,3072,4120],\"m_msgID\":33013,"
            "\"m_nsVul\":true,\"m_seat\":2}");
}

TEST(NetMsgWriter, IdsWithoutPayloadCarryTheIdAlone) {
  for (int id : {MSG_REPLAY_WATCH, MSG_REPLAY_PLAY, MSG_TAKE_OVER_DECLARER, MSG_LEAVE_TABLE})
    EXPECT_EQ(Inner(NetMsgEntry(id)), "{\"m_msgID\":" + std::to_string(id) + "}");
}

TEST(NetMsgWriter, LeavesOutTheEmptyPartsOfATableState) {
  sNetDealStateMsg m;
  m.m_to = 1;
  m.m_dealer = 0;
  const std::string text = Inner(NetMsgEntry(MSG_TABLE_STATE, m));
  EXPECT_NE(text.find("\"m_numberOfCalls\":0"), std::string::npos);
  EXPECT_NE(text.find("\"m_numberOfPlayedCardsWest\":0"), std::string::npos);
  // A plain search is enough: the counts are named m_numberOfCalls and m_numberOfPlayedCardsWest,
  // which do not contain the names looked for here.
  for (const char* absent : {"m_calls", "m_playedCardsWest", "m_score", "m_dummyHand", "m_declarerHand", "m_leadMap"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent << " in " << text;
  // A single card makes the hand worth writing, and then its empty suits are written as zeros too.
  m.m_dummyHand = NetHand(0, 0, 0, 1);
  EXPECT_NE(Inner(NetMsgEntry(MSG_TABLE_STATE, m)).find("\"m_dummyHand\":[0,0,0,1]"), std::string::npos);
}

TEST(NetMsgWriter, HasNoTextForTheIdsThatNeverTravel) {
  std::string text;
  // Spelling out the list type makes the ids and the bare 12345 plain ints alike.
  for (int id : std::initializer_list<int>{MSG_READY_FOR_DEAL, MSG_GAME_SETUP, MSG_HOST_TABLE, MSG_CHOOSE_DEAL, MSG_DEAL_SETUP,
                 MSG_CALL_MADE_LOCAL, MSG_CARD_PLAYED_LOCAL, MSG_HINT_CALL, MSG_BAD_TEXT, 12345})
    EXPECT_FALSE(NetMsgWriteInner(NetSampleEntry(id), text)) << NetMsgName(id);
  // A client never writes the server's own messages.
  for (int id : {MSG_TABLE_OPENED, MSG_TABLE_INFO, MSG_SIT_DOWN, MSG_PLAYER_JOINED, MSG_SEAT_OCCUPIED})
    EXPECT_FALSE(NetMsgWriteEnvelope(NetSampleEntry(id), text)) << NetMsgName(id);
}

TEST(NetMsgWriter, RefusesAnEntryWithoutTheRecordItsIdNeeds) {
  std::string text;
  // First no record at all, then a seat record where a call record is needed; writing the second
  // as a call would read a field it does not have.
  EXPECT_FALSE(NetMsgWriteInner(NetMsgEntry(MSG_MAKE_CALL), text));
  EXPECT_FALSE(NetMsgWriteInner(sNetMsgEntry{MSG_MAKE_CALL, std::make_shared<sNetSeatMsg>()}, text));
}

TEST(NetMsgWriter, EscapesQuotesSlashesAndTheMessageNameInTexts) {
  // The name inside the chat text is escaped, while the real key stays plain, so a search for
  // m_msgID finds the key and not something a player typed.
  const std::string inner = Inner(NetMsgEntry(MSG_CHAT, sNetTextMsg{"a\"b/c m_msgID"}));
  EXPECT_EQ(inner, "{\"m_chat\":\"a\\\"b\\/c \\u006D_msgID\",\"m_msgID\":33086}");
  std::string envelope;
  ASSERT_TRUE(NetMsgWriteEnvelope(NetMsgEntry(MSG_CHAT, sNetTextMsg{"a\"b"}), envelope));
  EXPECT_NE(envelope.find("a\\\\\\\"b"), std::string::npos) << envelope;  // the inner backslash doubled
  // "m_msgID" stands once in an inner text and never inside a string of the envelope.
  EXPECT_EQ(envelope.find("m_msgID", envelope.find("m_msgID") + 1), std::string::npos) << envelope;
}

// Every message of the catalogue: written in the sending form, unwrapped, read back with every
// key checked, and written again to the same text.
TEST(NetMsgCatalogue, EveryMessageTravelsThereAndBackUnchanged) {
  const std::vector<int> ids = NetSampleIds();
  EXPECT_GE(ids.size(), 41u);
  for (int id : ids) {
    const sNetMsgEntry sample = NetSampleEntry(id);
    const std::string inner = Inner(sample);
    std::string envelope;
    // Messages that only the server writes have no envelope; their inner text is still checked
    // below.
    if (NetMsgClientSends(id)) {
      ASSERT_TRUE(NetMsgWriteEnvelope(sample, envelope)) << NetMsgName(id);
      EXPECT_EQ(Unwrap(envelope), inner) << NetMsgName(id);
    }
    EXPECT_EQ(NetMsgGetID(inner), id) << inner;
    std::string why;
    const sNetMsgEntry back = NetMsgReadChecked(inner, &why);
    ASSERT_EQ(back.m_msgID, id) << inner << ": " << why;
    // Comparing texts covers the fields that were written, without a comparison for each record
    // type.
    EXPECT_EQ(Inner(back), inner) << NetMsgName(id);
    // The client's reader reads the records of what a client receives (not the seat readiness,
    // the trick seen and the score report, which only the server reads).
    if (NetMsgRecordKind(id) != NetRecord::kNone && id != MSG_SEAT_READY && id != MSG_TRICK_SEEN &&
        id != MSG_SCORE_REPORT) {
      EXPECT_TRUE(NetMsgReadPayload(inner)) << inner;
    }
  }
}

// A card code is the suit times 8192 plus the rank bit, so 28672 is 3*8192+4096, the top of the
// deck, and 1 is the lowest suit with the lowest rank bit.
TEST(NetMsgCatalogue, CardCodesSpanTheDeck) {
  int suit, rank;
  CardFromCode(CardCode(SPADES, ACE), suit, rank);
  EXPECT_EQ(CardCode(SPADES, ACE), 28672);
  EXPECT_EQ(suit, SPADES);
  EXPECT_EQ(rank, ACE);
  CardFromCode(1, suit, rank);
  EXPECT_EQ(suit, CLUBS);
  EXPECT_EQ(rank, DEUCE);
  CardFromCode(CardCode(DIAMONDS, ACE), suit, rank);
  EXPECT_EQ(suit, DIAMONDS);
  EXPECT_EQ(rank, ACE);
}

}  // namespace
