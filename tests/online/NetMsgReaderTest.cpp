/*
 * Checks the two ways of reading a message text. NetMsgReadPayload is lenient: missing keys keep
 * their defaults, and it returns null when no payload key was read or a value is bad.
 * NetMsgReadChecked wants the full set of keys and answers with id 0 and a reason when it refuses.
 * The fixture collects log lines, because a bad value must be logged while a text merely lacking a
 * payload must not. Payloads come back untyped, so each test casts to the record that belongs to
 * the id in its text.
 */
#include "online/NetMsgReader.h"

#include <gtest/gtest.h>

#include <vector>

#include "online/NetLog.h"
#include "online/NetMsgIds.h"

namespace {

// The sink is a plain function without an object of its own, so the lines sit in a static that
// both it and the tests can reach. It outlives a single test, which is why SetUp clears it.
std::vector<std::string>& Lines() {
  static std::vector<std::string> lines;
  return lines;
}
void Collect(const std::string& line) { Lines().push_back(line); }

class NetMsgReader : public ::testing::Test {
 protected:
  void SetUp() override {
    Lines().clear();
    SetNetLogSink(Collect);
  }
  void TearDown() override { SetNetLogSink(nullptr); }
};

// The id must be a whole JSON number that fits an int: the quoted 33040, 33040.5 and 1e40 all
// count as no id. The number is not judged further, so -7 comes back as it is, and so does 32905,
// whose payload is not read from text.
TEST_F(NetMsgReader, TellsTheIdOrWhyThereIsNone) {
  struct Case {
    const char* text;
    int want;
  } const cases[] = {
      {"{\"m_msgID\":33040,\"m_rank\":4096,\"m_seat\":1,\"m_suit\":3}", MSG_CARD_PLAYED},
      {"{\"m_seat\":1,\"m_msgID\":33040}", MSG_CARD_PLAYED},
      {"{\"m_msgID\":32905}", MSG_GAME_SETUP},
      {"not json", MSG_BAD_TEXT},
      {"", MSG_BAD_TEXT},
      {"[33040]", MSG_NOT_OBJECT},
      {"{\"m_seat\":1}", MSG_NO_ID},
      {"{\"m_msgID\":\"33040\"}", MSG_NO_ID},
      {"{\"m_msgID\":33040.5}", MSG_NO_ID},
      {"{\"m_msgID\":1e40}", MSG_NO_ID},
      {"{\"m_msgID\":-7}", -7},
  };
  for (const auto& c : cases) EXPECT_EQ(NetMsgGetID(c.text), c.want) << c.text;
}

TEST_F(NetMsgReader, ReadsACardInAnyOrderOfMembers) {
  for (const char* text : {"{\"m_msgID\":33040,\"m_rank\":4096,\"m_seat\":1,\"m_suit\":3}",
                           "{\"m_suit\":3,\"m_seat\":1,\"m_rank\":4096,\"m_msgID\":33040}"}) {
    auto p = NetMsgReadPayload(text);
    ASSERT_TRUE(p) << text;
    // Nothing checks this cast; it is right only because id 33040 carries a card record.
    auto* m = static_cast<sNetCardMsg*>(p.get());
    EXPECT_EQ(m->m_seat, 1);
    EXPECT_EQ(m->m_suit, 3);
    EXPECT_EQ(m->m_rank, 4096);
  }
}

TEST_F(NetMsgReader, MissingKeysKeepTheirDefaultsAndNoKeyGivesNoRecord) {
  auto p = NetMsgReadPayload("{\"m_msgID\":33040,\"m_seat\":1,\"m_suit\":3}");
  ASSERT_TRUE(p);
  // A rank that is left out stays 0 and the record is still given, whereas a rank of 0 written in
  // the text gets a card dropped, as kBadTexts shows.
  EXPECT_EQ(static_cast<sNetCardMsg*>(p.get())->m_rank, 0);
  EXPECT_FALSE(NetMsgReadPayload("{\"m_msgID\":33040}"));
  EXPECT_FALSE(NetMsgReadPayload("{\"m_msgID\":32912,\"m_seat\":\"2\"}"));  // wrong kind: skipped
  EXPECT_FALSE(NetMsgReadPayload("{\"m_msgID\":32905,\"m_seat\":2}"));      // not read from text
  // The sending form has no payload at its top level.
  EXPECT_FALSE(NetMsgReadPayload("{\"m_msgID\":32920,\"m_msgStr\":\"{\\\"m_call\\\":33,\\\"m_msgID\\\":32920,\\\"m_seat\\\":2}\"}"));
  EXPECT_TRUE(Lines().empty());  // a text without payload is not logged as bad
}

// The text carries only the holdings, one bit for a card, and the reader counts the bits. 7936 is
// 4096+2048+1024+512+256, so 5 cards; 7 has 3, 3072 has 2 and 4120, or 4096+16+8, has 3, which
// makes 13 in all.
TEST_F(NetMsgReader, RebuildsTheLengthsOfAHand) {
  auto p = NetMsgReadPayload("{\"m_msgID\":33013,\"m_seat\":2,\"m_hand\":[7936,7,3072,4120]}");
  ASSERT_TRUE(p);
  const sHand& h = static_cast<sNetDealMsg*>(p.get())->m_hand;
  const int holdings[] = {7936, 7, 3072, 4120}, lengths[] = {5, 3, 2, 3};
  for (int suit = 0; suit < 4; ++suit) {
    EXPECT_EQ(h.m_holdings[suit], holdings[suit]);
    EXPECT_EQ(h.m_lengths[suit], lengths[suit]);
  }
}

TEST_F(NetMsgReader, ReadsCallsAndCardsByTheirCounts) {
  // The calls stand before their count here, so the reader must look keys up by name and not rely
  // on their order.
  auto p = NetMsgReadPayload(
      "{\"m_msgID\":33032,\"m_calls\":[0,20],\"m_numberOfCalls\":2,\"m_numberOfPlayedCardsWest\":0,"
      "\"m_playedCardsWest\":[1],\"m_numberOfPlayedCardsNorth\":1,\"m_playedCardsNorth\":[28672]}");
  ASSERT_TRUE(p);
  auto* m = static_cast<sNetDealStateMsg*>(p.get());
  EXPECT_EQ(m->m_numberOfCalls, 2);
  // A bid is 16 times its level plus its strain, so 20 is level 1 and strain 4.
  EXPECT_EQ(m->m_calls[1], 20);
  EXPECT_EQ(m->m_playedCardsNorth[0], 28672);
  EXPECT_EQ(m->m_playedCardsWest[0], 0);  // a count of 0 reads no card
  // The count alone makes a record.
  EXPECT_TRUE(NetMsgReadPayload("{\"m_msgID\":33032,\"m_numberOfPlayedCardsEast\":0}"));
}

// The 99 would be out of range in a message that uses m_tricks. For this id the key is ignored, so
// it neither fills the field nor gets the message dropped.
TEST_F(NetMsgReader, ClaimWaitingReadsTheSeatOnly) {
  auto p = NetMsgReadPayload("{\"m_msgID\":33063,\"m_seat\":1,\"m_tricks\":99}");
  ASSERT_TRUE(p);
  EXPECT_EQ(static_cast<sNetTricksMsg*>(p.get())->m_seat, 1);
  EXPECT_EQ(static_cast<sNetTricksMsg*>(p.get())->m_tricks, 0);
}

// Two keys feed the same field, depending on the id: 33003 takes m_seat, while 33005 takes
// m_newSeat and does not let its m_seat of 3 overwrite the 1.
TEST_F(NetMsgReader, KeepsTheSeatOfTableMessagesInOneField) {
  auto opened = NetMsgReadPayload("{\"m_msgID\":33003,\"m_seat\":2,\"m_tableName\":\"T\"}");
  auto info = NetMsgReadPayload("{\"m_msgID\":33005,\"m_newSeat\":1,\"m_tableName\":\"T\",\"m_seat\":3}");
  ASSERT_TRUE(opened && info);
  EXPECT_EQ(static_cast<sNetTableSeatsMsg*>(opened.get())->m_seat, 2);
  EXPECT_EQ(static_cast<sNetTableSeatsMsg*>(info.get())->m_seat, 1);
}

// The keys differ only in case, m_nsVul in a deal and m_NSVul in a result, and case counts. The
// deal still gives a record because its seat was read.
TEST_F(NetMsgReader, VulnerabilityKeysDependOnTheRecord) {
  auto deal = NetMsgReadPayload("{\"m_msgID\":33013,\"m_seat\":2,\"m_NSVul\":true}");
  ASSERT_TRUE(deal);
  EXPECT_FALSE(static_cast<sNetDealMsg*>(deal.get())->m_nsVul);
  auto result = NetMsgReadPayload("{\"m_msgID\":33050,\"m_declarer\":1,\"m_NSVul\":true}");
  ASSERT_TRUE(result);
  EXPECT_TRUE(static_cast<sNetDealResultMsg*>(result.get())->m_NSVul);
}

// Raw UTF-8 passes through unchanged and escapes are turned into it. The pair d83c dca1 joins into
// the one code point 1F0A1, four bytes in UTF-8, instead of two broken halves.
TEST_F(NetMsgReader, ReadsTextsAsUtf8) {
  auto p = NetMsgReadPayload("{\"m_msgID\":33086,\"m_chat\":\"Bj\xC3\xB6rn \\u2660 \\ud83c\\udca1\"}");
  ASSERT_TRUE(p);
  EXPECT_EQ(static_cast<sNetTextMsg*>(p.get())->m_text, "Bj\xC3\xB6rn \xE2\x99\xA0 \xF0\x9F\x82\xA1");
}

// Each text breaks one limit; each is dropped whole, with one log line naming the message.
const char* const kBadTexts[] = {
    "{\"m_msgID\":32920,\"m_seat\":4,\"m_call\":0}",
    "{\"m_msgID\":32920,\"m_seat\":-1,\"m_call\":0}",
    "{\"m_msgID\":32920,\"m_seat\":2.9,\"m_call\":0}",
    "{\"m_msgID\":32920,\"m_seat\":-0.5,\"m_call\":0}",
    "{\"m_msgID\":32920,\"m_seat\":1,\"m_call\":3}",
    "{\"m_msgID\":32920,\"m_seat\":1,\"m_call\":133}",
    "{\"m_msgID\":32920,\"m_seat\":1,\"m_call\":21}",   // strain 5
    "{\"m_msgID\":32920,\"m_seat\":1,\"m_call\":132}",  // level 8
    "{\"m_msgID\":32920,\"m_seat\":1,\"m_call\":-16}",
    "{\"m_msgID\":32920,\"m_seat\":1e10,\"m_call\":0}",
    "{\"m_msgID\":32930,\"m_seat\":1,\"m_suit\":4,\"m_rank\":1}",
    "{\"m_msgID\":32930,\"m_seat\":1,\"m_suit\":0,\"m_rank\":3}",
    "{\"m_msgID\":32930,\"m_seat\":1,\"m_suit\":0,\"m_rank\":8192}",
    "{\"m_msgID\":32930,\"m_seat\":1,\"m_suit\":0,\"m_rank\":0}",
    "{\"m_msgID\":33013,\"m_seat\":2,\"m_hand\":[9000,0,0,0]}",
    "{\"m_msgID\":33013,\"m_seat\":2,\"m_hand\":[-1,0,0,0]}",
    "{\"m_msgID\":33013,\"m_seat\":2,\"m_hand\":[1,2,3]}",
    "{\"m_msgID\":33013,\"m_seat\":2,\"m_hand\":[1,2,3,4,5]}",
    "{\"m_msgID\":33013,\"m_seat\":2,\"m_hand\":[1,2,3,\"4\"]}",
    "{\"m_msgID\":33013,\"m_seat\":2,\"m_hand\":[8191,1,0,0]}",  // 14 cards
    "{\"m_msgID\":33032,\"m_numberOfCalls\":400,\"m_calls\":[]}",
    "{\"m_msgID\":33032,\"m_numberOfCalls\":3,\"m_calls\":[0,0]}",
    "{\"m_msgID\":33032,\"m_numberOfCalls\":2}",
    "{\"m_msgID\":33032,\"m_numberOfCalls\":1,\"m_calls\":[7]}",
    "{\"m_msgID\":33032,\"m_numberOfPlayedCardsNorth\":14,\"m_playedCardsNorth\":[]}",
    "{\"m_msgID\":33032,\"m_numberOfPlayedCardsNorth\":1,\"m_playedCardsNorth\":[8192]}",
    "{\"m_msgID\":33032,\"m_numberOfPlayedCardsNorth\":1,\"m_playedCardsNorth\":[28673]}",
    "{\"m_msgID\":32960,\"m_seat\":1,\"m_tricks\":14}",
    "{\"m_msgID\":33050,\"m_declarer\":1,\"m_tricksTaken\":-1}",
    "{\"m_msgID\":33050,\"m_declarer\":5}",
    "{\"m_msgID\":33050,\"m_declarer\":1,\"m_trumpSuit\":6}",
    "{\"m_msgID\":33011,\"m_nsPairProfile\":21}",
    "{\"m_msgID\":33003,\"m_seat\":2,\"m_userTypes\":[2,2,2]}",
    "{\"m_msgID\":33086,\"m_chat\":\"\\ud83c\"}",   // a lone surrogate
    "{\"m_msgID\":33086,\"m_chat\":\"a\\u0000b\"}",  // a NUL in a text
};

// The texts cover seats, calls, cards, hands, counts and strings. Fractions are refused and not
// rounded, so a seat of 2.9 does not become 2 and -0.5 does not become 0. A count must also agree
// with its array: three calls announced with two listed, or with no array, is bad. Card code 28673
// is 3*8192+4097 and so has two rank bits.
TEST_F(NetMsgReader, DropsEveryMessageWithABadFieldAndSaysSo) {
  for (const char* text : kBadTexts) {
    Lines().clear();
    EXPECT_FALSE(NetMsgReadPayload(text)) << text;
    // Counted before NetMsgReadChecked runs on the same text, so only the lenient reading is
    // measured. ASSERT also keeps the access to the first line below from reaching into an empty
    // list.
    ASSERT_EQ(Lines().size(), 1u) << text;
    EXPECT_NE(Lines()[0].find("dropped MSG_"), std::string::npos) << Lines()[0];
    std::string why;
    EXPECT_EQ(NetMsgReadChecked(text, &why).m_msgID, 0) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
}

TEST_F(NetMsgReader, TheCheckedReadingWantsEveryKey) {
  std::string why;
  EXPECT_EQ(NetMsgReadChecked("{\"m_msgID\":32920,\"m_seat\":1}", &why).m_msgID, 0);
  // The reason has to name the missing key, so that a log tells what was wrong.
  EXPECT_NE(why.find("m_call"), std::string::npos) << why;
  // A value of the wrong JSON kind is refused here, where the lenient reading would skip it as if
  // it were missing.
  EXPECT_EQ(NetMsgReadChecked("{\"m_msgID\":32920,\"m_seat\":1,\"m_call\":\"0\"}", &why).m_msgID, 0);
  const sNetMsgEntry call = NetMsgReadChecked("{\"m_msgID\":32920,\"m_seat\":1,\"m_call\":0}", &why);
  EXPECT_EQ(call.m_msgID, MSG_MAKE_CALL);
  ASSERT_TRUE(NetPayload<sNetCallMsg>(call));
  // PASS is the call 0, the same as a field left at zero, so only the demand for the key tells a
  // real pass from a missing call.
  EXPECT_EQ(NetPayload<sNetCallMsg>(call)->m_call, PASS);
  // Ids without payload need nothing more; ids that never travel are refused.
  EXPECT_EQ(NetMsgReadChecked("{\"m_msgID\":33033}").m_msgID, MSG_REPLAY_WATCH);
  EXPECT_EQ(NetMsgReadChecked("{\"m_msgID\":32906,\"m_dealer\":0}").m_msgID, 0);
  EXPECT_EQ(NetMsgReadChecked("{\"m_msgID\":33040}").m_msgID, 0);  // payload-less card
}

}  // namespace
