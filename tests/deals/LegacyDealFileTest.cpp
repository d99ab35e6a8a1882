/*
 * Checks that a deal in the old word-based form reads back, and that a damaged one is refused with
 * the target record left alone. Both tests start from one 3NT deal with two cards played, turned
 * into bytes by LegacyDealRecordBytes. For each damage the refusal test overwrites 32-bit words in
 * a fresh copy, so the word positions must match the layout those bytes have.
 */
#include "deals/LegacyDealFile.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/deals/DealsTestSupport.h"

using namespace dealstest;

namespace {
// Word positions in a record of the old form.
constexpr size_t kHandsWord = 0, kDealerWord = 16, kCallsWord = 21, kPlaysWord = 340, kContractWord = 446,
                 kDeclarerWord = 448, kTricksPlayedWord = 449, kCardInTrickWord = 450;

// Stores the low byte first: 258 becomes the bytes 2, 1, 0, 0. The string must already reach past
// the word, since nothing here grows it.
void setWord(std::string& bytes, size_t word, int v) {
  const auto u = static_cast<uint32_t>(v);
  for (size_t i = 0; i < 4; ++i) bytes[4 * word + i] = static_cast<char>((u >> (8 * i)) & 0xff);
}
int wordAt(const std::string& bytes, size_t word) {
  uint32_t u = 0;
  // Without the unsigned char step a byte of 0x80 or more could sign-extend and set the higher
  // bits of the word.
  for (size_t i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[4 * word + i])) << (8 * i);
  return static_cast<int>(u);
}

// 3NT by North, East's lead and South's card: two cards of the first trick.
sDealRecord twoCardsPlayed() {
  sDealRecord r = threeNotrumpLed(3);
  const sCard led = r.m_Plays(0, 0);
  // Seed 3 has to give South a card of the led suit; a void would make the mask 0, which is no
  // card.
  const int follow = r.m_Deal.mGetHand(2).m_holdings[led.m_suit];
  r.m_Plays(0, 1) = sCard{led.m_suit, follow & -follow};
  r.m_CardInTrick = 2;
  r.m_SeatOnTurn = 3;
  return r;
}

struct Damage {
  const char* what;
  void (*apply)(std::string& bytes);
};
const Damage kDamage[] = {
    {"a play that is no card (a mask of two ranks)", [](std::string& b) { setWord(b, kPlaysWord + 3, 3); }},
    {"a play of the fifth suit", [](std::string& b) { setWord(b, kPlaysWord + 2, 4); }},
    {"North with fourteen cards, East with twelve",
     [](std::string& b) {
       // East's lowest spade becomes North's: no card is held twice.
       const int east = wordAt(b, kHandsWord + 4 + 3);
       // Isolates the lowest set bit: 20 (binary 10100) gives 4.
       const int low = east & -east;
       setWord(b, kHandsWord + 4 + 3, east & ~low);
       setWord(b, kHandsWord + 3, wordAt(b, kHandsWord + 3) | low);
     }},
    {"a hand without a card", [](std::string& b) { setWord(b, kHandsWord, 0); }},
    {"a call that is no call", [](std::string& b) { setWord(b, kCallsWord + 1, 7); }},
    {"a contract that is no bid", [](std::string& b) { setWord(b, kContractWord, 13); }},
    {"a contract without a declarer", [](std::string& b) { setWord(b, kDeclarerWord, 4); }},
    {"a dealer of none", [](std::string& b) { setWord(b, kDealerWord, 4); }},
    {"cards played without a contract", [](std::string& b) { setWord(b, kContractWord, 0); }},
    {"a card the seat on turn does not hold",
     [](std::string& b) { setWord(b, kPlaysWord + 2, (wordAt(b, kPlaysWord) + 1) % 4); }},
    {"more cards than the tricks hold",
     [](std::string& b) {
       // Thirteen full tricks and three cards more make 55, beyond the 52 of a deal.
       setWord(b, kTricksPlayedWord, 13);
       setWord(b, kCardInTrickWord, 3);
     }},
};

TEST(LegacyDealFile, AWholeRecordReadsAsTheLibraryReadsItsSave) {
  const sDealRecord r = twoCardsPlayed();
  sDealRecord read;
  ASSERT_TRUE(ReadLegacyDealRecordBytes(LegacyDealRecordBytes(r), read));
  EXPECT_EQ(read.m_Deal.mGetHand(1), r.m_Deal.mGetHand(1));
  EXPECT_EQ(read.m_Plays(0, 1), r.m_Plays(0, 1));
  EXPECT_EQ(read.m_CardInTrick, 2);
  // What is taken is saved in the library form and reads back the same.
  sDealRecord back;
  ASSERT_EQ(ReadDealEntryBytes(DealEntryBytes(read), back), DEAL_LIBRARY_OK);
  EXPECT_EQ(DealEntryBytes(back), DealEntryBytes(read));
}

TEST(LegacyDealFile, ARecordThatNoSaveCouldReadBackIsRefused) {
  const std::string good = LegacyDealRecordBytes(twoCardsPlayed());
  for (const auto& d : kDamage) {
    std::string bytes = good;
    d.apply(bytes);
    // A damage that wrote the value already there would leave a good record and test nothing.
    ASSERT_NE(bytes, good) << d.what;
    // Filled from another seed, so that a refused read which still wrote North's hand would show.
    sDealRecord read = threeNotrumpLed(9);
    EXPECT_FALSE(ReadLegacyDealRecordBytes(bytes, read)) << d.what;
    EXPECT_EQ(read.m_Deal.mGetHand(0), CDeal(9).mGetHand(0)) << d.what << ": the record is left as it was";
  }
}

}  // namespace
