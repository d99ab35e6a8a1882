// Random and mutated texts through the JSON parser, the reader, the splitter and the record
// decoder: nothing crashes or hangs, and whatever the reader takes holds only good values.

#include <gtest/gtest.h>

#include <random>

#include "core/Ut.h"
#include "online/NetFraming.h"
#include "online/NetLog.h"
#include "online/NetMsgIds.h"
#include "online/NetMsgReader.h"
#include "online/NetMsgWriter.h"
#include "testkit/OnlineSamples.h"

namespace {

void Quiet(const std::string&) {}

// Both ends count as good, so the default range is 0 to 3.
bool Seat(int s, int hi = 3) { return s >= 0 && s <= hi; }

// The values of a taken record, checked on their own (not by the reader's code).
bool Good(const sNetMsgEntry& e) {
  // The kind comes from the id, and the payload is then used without a null test. A taken entry
  // must therefore carry the record its id calls for.
  switch (NetMsgRecordKind(e.m_msgID)) {
    case NetRecord::kSeat: return Seat(NetPayload<sNetSeatMsg>(e)->m_seat);
    case NetRecord::kCall: {
      const auto* m = NetPayload<sNetCallMsg>(e);
      return Seat(m->m_seat) && NetIsLegalCall(m->m_call);
    }
    case NetRecord::kCard: {
      const auto* m = NetPayload<sNetCardMsg>(e);
      // A rank is a single bit, so a number with two bits set is no rank even when it is small
      // enough.
      return Seat(m->m_seat) && m->m_suit >= 0 && m->m_suit <= 3 && NetIsRankBit(m->m_rank);
    }
    case NetRecord::kTricks: {
      const auto* m = NetPayload<sNetTricksMsg>(e);
      return Seat(m->m_seat) && m->m_tricks >= 0 && m->m_tricks <= 13;
    }
    case NetRecord::kDeal: {
      const auto* m = NetPayload<sNetDealMsg>(e);
      return Seat(m->m_seat) && Seat(m->m_dealer) && NetIsValidHand(m->m_hand);
    }
    case NetRecord::kHand: return Seat(NetPayload<sNetHandMsg>(e)->m_seat) && NetIsValidHand(NetPayload<sNetHandMsg>(e)->m_hand);
    case NetRecord::kDummy: return NetIsValidHand(NetPayload<sNetDummyMsg>(e)->m_declarerHand);
    case NetRecord::kClaim:
    case NetRecord::kDealResult: {
      // Claims and deal results both hold four hands, but in different record types, so only the
      // access to a hand differs.
      for (int seat = 0; seat < 4; ++seat) {
        const sHand& h = e.m_payloadKind == NetRecord::kClaim ? NetPayload<sNetClaimMsg>(e)->mHand(seat)
                                                              : NetPayload<sNetDealResultMsg>(e)->mHand(seat);
        if (!NetIsValidHand(h)) return false;
      }
      return true;
    }
    case NetRecord::kDealState: {
      const auto* m = NetPayload<sNetDealStateMsg>(e);
      // The count is checked before it bounds the loop; otherwise a bad count would lead the check
      // itself past the end of the calls. The played cards below follow the same order.
      if (m->m_numberOfCalls < 0 || m->m_numberOfCalls > kNetMaxCalls) return false;
      for (int i = 0; i < m->m_numberOfCalls; ++i)
        if (!NetIsLegalCall(m->m_calls[i])) return false;
      for (int seat = 0; seat < 4; ++seat) {
        const int n = m->mPlayedCount(seat);
        if (n < 0 || n > 13) return false;
        for (int i = 0; i < n; ++i)
          if (!NetIsCardCode(m->mPlayedCards(seat)[i])) return false;
      }
      return NetIsValidHand(m->m_hand) && NetIsValidHand(m->m_dummyHand) && NetIsValidHand(m->m_declarerHand);
    }
    // Kinds without a case above, such as ids that have no payload, pass without a look at their
    // values.
    default: return true;
  }
}

// One inner text for each sample id, in the order of NetSampleIds; these are the seeds that both
// tests mutate.
std::vector<std::string> Catalogue() {
  std::vector<std::string> texts;
  for (int id : NetSampleIds()) {
    std::string t;
    NetMsgWriteInner(NetSampleEntry(id), t);
    texts.push_back(t);
  }
  return texts;
}

TEST(NetFuzz, TheReaderTakesOnlyGoodMessagesFromRandomAndMutatedTexts) {
  SetNetLogSink(Quiet);
  // A fixed seed gives the same sequence of draws on each run, so a failure can be looked into
  // again.
  std::mt19937 random(4901);
  const std::vector<std::string> catalogue = Catalogue();
  int taken = 0, dropped = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    // Every fifth round, 4000 of the 20000, takes 0 to 63 random bytes. The others start from a
    // real message, because plain noise would hardly get beyond the JSON parser.
    if (round % 5 == 0) {
      text.resize(random() % 64);
      for (char& c : text) c = static_cast<char>(random() % 256);
    } else {
      text = NetMutateText(catalogue[random() % catalogue.size()], static_cast<unsigned>(random()));
    }
    (void)JsonParse(text);
    (void)NetMsgGetID(text);
    (void)NetMsgReadPayload(text);
    const sNetMsgEntry e = NetMsgReadChecked(text);
    // Id 0 is how NetMsgReadChecked reports a refused text.
    if (e.m_msgID == 0) {
      ++dropped;
      continue;
    }
    ++taken;
    ASSERT_TRUE(Good(e)) << text;
    // What is taken writes back to a text that reads the same.
    std::string again;
    // The mutated text itself may have other spacing or key order than the writer uses, so it is
    // not compared. The first rewriting is the yardstick: reading it and writing it again must
    // change nothing.
    if (NetMsgWriteInner(e, again)) {
      const sNetMsgEntry back = NetMsgReadChecked(again);
      ASSERT_EQ(back.m_msgID, e.m_msgID) << again;
      std::string third;
      ASSERT_TRUE(NetMsgWriteInner(back, third));
      EXPECT_EQ(third, again);
    }
  }
  // These floors keep the test from passing idly. The random rounds can supply at most 4000 drops,
  // so more than 6000 mutated texts must be refused as well, while over 100 texts still have to be
  // taken.
  EXPECT_GT(taken, 100);
  EXPECT_GT(dropped, 10000);
  SetNetLogSink(nullptr);
}

TEST(NetFuzz, TheSplitterAndTheDecoderSurviveAnyBytes) {
  SetNetLogSink(Quiet);
  std::mt19937 random(4902);
  const std::vector<std::string> catalogue = Catalogue();
  // Both objects live through all the rounds, so what one round leaves unfinished runs into the
  // bytes of the next.
  CNetStreamSplitter splitter(4096);
  CNetRecordDecoder decoder(4096);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes;
    const int pieces = 1 + static_cast<int>(random() % 4);
    for (int p = 0; p < pieces; ++p) {
      if (random() % 2) {
        bytes += NetMutateText(catalogue[random() % catalogue.size()], static_cast<unsigned>(random()));
      } else {
        std::string junk(random() % 40, '\0');
        // The literal has 11 characters, drawn by index 0 to 10, so its closing NUL is not picked.
        // They are mostly the ones that steer a JSON scanner: brackets, quote, backslash and white
        // space.
        for (char& c : junk) c = "{}[]\"\\ ax0\n"[random() % 11];
        bytes += junk;
      }
    }
    for (const auto& text : splitter.mFeed(bytes)) {
      ASSERT_FALSE(text.empty());
      EXPECT_EQ(text.front(), '{');
      EXPECT_TRUE(text.back() == '}' || text.back() == ']');
      // A text may exceed the limit of 4096 by one byte and still count as within bounds.
      EXPECT_LE(text.size(), 4096u + 1);
    }
    // About a third of the rounds are framed, so the decoder meets real heads as well as raw
    // bytes.
    if (random() % 3 == 0) bytes = NetFrameRecord(bytes);
    decoder.mFeed(bytes.data(), bytes.size());
    std::string record;
    // The count turns a decoder that keeps returning a text without using up bytes into a failure
    // instead of an endless loop.
    int records = 0;
    while (decoder.mNext(record) == CNetRecordDecoder::kText) ASSERT_LT(++records, 100000);
    // A broken decoder stays broken, so without a new one the remaining rounds would test nothing
    // more.
    if (decoder.mNext(record) == CNetRecordDecoder::kBroken) decoder = CNetRecordDecoder(4096);
  }
  SetNetLogSink(nullptr);
}

}  // namespace
