/*
 * Pins down the two ways message texts are cut out of a byte stream. Length-led records go from
 * NetFrameRecord into CNetRecordDecoder, which is fed bytes and then asked with mNext until it
 * gives no more texts. Bare JSON texts go into CNetStreamSplitter, whose mFeed returns the
 * messages that read completed. Both keep an unfinished rest between reads, so a stream fed in
 * different piece sizes must yield the same texts.
 */
#include "online/NetFraming.h"

#include <gtest/gtest.h>

#include <random>

#include "online/NetLog.h"
#include "online/NetMsgIds.h"
#include "online/NetMsgWriter.h"
#include "testkit/OnlineSamples.h"

namespace {

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

// The length counts the text and its closing newline, low byte first. 253 characters give 254, one
// byte FE. 254 give 255, but FF announces a longer form, so the head is FF FF 00. 65533 give
// 65534, or FFFE, which marks a wide string in the two-byte form, so the four-byte form takes
// over.
TEST(NetFrameRecord, ChoosesTheLengthFormByTheSize) {
  struct Case {
    size_t length;
    std::string head;
  } const cases[] = {
      {0, Bytes({0x01})},
      {253, Bytes({0xFE})},
      {254, Bytes({0xFF, 0xFF, 0x00})},
      {65532, Bytes({0xFF, 0xFD, 0xFF})},
      {65533, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
  };
  for (const auto& c : cases) {
    const std::string record = NetFrameRecord(std::string(c.length, 'x'));
    EXPECT_EQ(record.substr(0, c.head.size()), c.head) << c.length;
    EXPECT_EQ(record.size(), c.head.size() + c.length + 1) << c.length;
    EXPECT_EQ(record.back(), '\n');
  }
}

TEST(NetRecordDecoder, TakesRecordsBackHoweverTheBytesArrive) {
  std::string stream;
  std::vector<std::string> texts;
  for (int id : NetSampleIds()) {
    std::string text;
    if (!NetMsgWriteEnvelope(NetSampleEntry(id), text)) continue;
    texts.push_back(text);
    stream += NetFrameRecord(text);
  }
  // 300 characters make a length of 301, written FF 2D 01, so the one-byte reads also split a long
  // head.
  texts.push_back(std::string(300, 'y'));
  stream += NetFrameRecord(texts.back());
  for (size_t step : {size_t{1}, size_t{7}, stream.size()}) {
    CNetRecordDecoder d(kNetMaxRecordBytes);
    std::vector<std::string> got;
    for (size_t at = 0; at < stream.size(); at += step) {
      d.mFeed(stream.data() + at, std::min(step, stream.size() - at));
      std::string text;
      while (d.mNext(text) == CNetRecordDecoder::kText) got.push_back(text);
    }
    EXPECT_EQ(got, texts) << "reads of " << step << " bytes";
    EXPECT_EQ(d.mBuffered(), 0u);
  }
}

TEST(NetRecordDecoder, BreaksOnALengthAboveTheLimitOrAWideString) {
  CNetRecordDecoder big(100);
  // Only the head is fed, so the refusal cannot wait for the body.
  big.mFeed(Bytes({0xFF, 0xFF, 0x00}).data(), 3);  // 255 bytes announced
  std::string text;
  EXPECT_EQ(big.mNext(text), CNetRecordDecoder::kBroken);
  CNetRecordDecoder wide;
  wide.mFeed(Bytes({0xFF, 0xFE, 0xFF, 0x02}).data(), 4);
  EXPECT_EQ(wide.mNext(text), CNetRecordDecoder::kBroken);
  EXPECT_EQ(wide.mNext(text), CNetRecordDecoder::kBroken);  // and stays so
}

TEST(NetStreamSplitter, CutsMessagesAtTheirOwnBraces) {
  CNetStreamSplitter s;
  // The chat text holds braces and an escaped quote, which must not count as structure.
  const std::string a = "{\"m_msgID\":33086,\"m_chat\":\"} { \\\" m_msgID\"}";
  const std::string b = "{\"m_msgID\":33020,\"m_seat\":1,\"m_call\":0}";
  const std::string c = "{\"m_msgID\":33030,\"m_seat\":0,\"m_hand\":[1,2,3,4]}";
  const std::string stream = "  junk" + a + "\nx" + b + "\n" + c + "\n";
  // Split over two reads in the middle of the second message, and byte by byte.
  const size_t cut = stream.find(b) + 10;
  // The first read stops ten characters into b, just before the colon of its id.
  std::vector<std::string> got = s.mFeed(stream.substr(0, cut));
  EXPECT_EQ(got, std::vector<std::string>{a});
  EXPECT_GT(s.mPending(), 0u);
  got = s.mFeed(stream.substr(cut));
  EXPECT_EQ(got, (std::vector<std::string>{b, c}));
  CNetStreamSplitter bytewise;
  std::vector<std::string> all;
  for (char ch : stream)
    for (auto& t : bytewise.mFeed(&ch, 1)) all.push_back(t);
  EXPECT_EQ(all, (std::vector<std::string>{a, b, c}));
}

void Quiet(const std::string&) {}

TEST(NetStreamSplitter, PassesOverAnOverlongMessageAndGoesOn) {
  SetNetLogSink(Quiet);
  CNetStreamSplitter s(64);
  // The skipped text has a brace inside its string. If strings were no longer tracked while
  // skipping, the depth would stay one too high and swallow the next message.
  const std::string longOne = "{\"m_msgID\":33086,\"m_chat\":\"" + std::string(200, 'z') + "{\"}";
  const std::string next = "{\"m_msgID\":33022,\"m_seat\":2}";
  EXPECT_EQ(s.mFeed(longOne + next), std::vector<std::string>{next});
  SetNetLogSink(nullptr);
}

TEST(NetStreamSplitter, EveryServerTextOfTheCatalogueArrivesWhole) {
  std::mt19937 random(49);
  std::string stream;
  std::vector<std::string> texts;
  for (int id : NetSampleIds()) {
    std::string text;
    ASSERT_TRUE(NetMsgWriteInner(NetSampleEntry(id), text));
    texts.push_back(text);
    stream += text + "\n";
  }
  CNetStreamSplitter s;
  std::vector<std::string> got;
  for (size_t at = 0; at < stream.size();) {
    // Reads of 1 to 97 bytes, capped at what is left, so the loop moves on each time.
    const size_t n = std::min<size_t>(1 + random() % 97, stream.size() - at);
    for (auto& t : s.mFeed(stream.data() + at, n)) got.push_back(t);
    at += n;
  }
  EXPECT_EQ(got, texts);
}

}  // namespace
