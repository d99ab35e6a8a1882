/*
 * Checks the deal library, a file of a two-byte header followed by deal entries of one fixed size,
 * at two levels. The entry tests turn a record into bytes and back, and damage single bytes to see
 * the reading refused. The file tests count, list, read, append, replace and delete entries in a
 * folder of their own. Records are largely compared through the bytes they are written as. An
 * entry is found by its place, so a file with part of an entry at its end is refused, and a
 * refused change must leave the file as it was.
 */
#include "deals/DealLibrary.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "tests/deals/DealsTestSupport.h"
#include "tests/platform/PlatformTestSupport.h"

using namespace dealstest;
using namespace dealentry;

namespace {
// Gives a test its own folder and a library path in it; the file itself isn't created. dir has to
// stay above file, because members are initialised in the order they are declared and file is
// built from dir.
struct Library {
  platformtest::TempFolder dir;
  std::string file = dir.path() + "lib.ppl";
};

// Goes through unsigned char because plain char may be signed, and then a byte of 255 would come
// out as 4294967295 and not 255.
unsigned at(const std::string& bytes, size_t offset) { return static_cast<unsigned char>(bytes[offset]); }

// An auction of 40 calls: 1C, then passes and bids going up, ending with three passes. Its
// entry keeps the last 32 and marks them as not restored.
sDealRecord longAuction(int seed) {
  sDealRecord r;
  r.m_Deal = CDeal(seed);
  r.m_Dealer = 2;
  int n = 0;
  // Each round of the loop adds a bid and a pass, so after 19 bids it stops with n at 38. The two
  // passes below make three in a row and bring the count to 40.
  for (int level = 1; n < 37; ++level)
    for (int strain = 0; strain < 5 && n < 37; ++strain) {
      r.m_Calls[n++] = BID(level, strain);
      r.m_Calls[n++] = 0;
    }
  r.m_Calls[n++] = 0;
  r.m_Calls[n++] = 0;
  r.m_CallCount = n;
  r.m_ContractCall = r.m_Calls[n - 5];
  r.m_TrumpStrain = r.m_ContractCall % 16;
  r.m_Declarer = 1;
  // One footnote is on a call the entry drops and the other on a call it keeps, and the first text
  // is longer than the 18 characters a slot keeps.
  r.m_Footnotes = {{3, "a long footnote text cut"}, {38, "the last"}};
  r.mText(DEAL_TEXT_NAME) = "LongAuctio";
  return r;
}
}  // namespace

TEST(DealLibraryEntry, TheWorkedExampleIsLaidOutByteForByte) {
  const sDealRecord r = threeNotrumpLed(3);
  ASSERT_NE(r.m_Deal.mGetHand(1).m_holdings[3], 0) << "East must hold a spade";
  const std::string e = DealEntryBytes(r);
  ASSERT_EQ(e.size(), kDealEntrySize);
  // 0x14 is 1 * 16 + 4, one notrump, and 0x34 is three notrump; a pass is 0, and so is an unused
  // slot, so only the call count tells them apart.
  const unsigned char calls[] = {0x14, 0, 0x34, 0, 0, 0};
  for (size_t i = 0; i < 32; ++i) EXPECT_EQ(at(e, kCalls + i), i < 6 ? calls[i] : 0u) << "call slot " << i;
  EXPECT_EQ(at(e, kDealer), 0u);
  EXPECT_EQ(at(e, kVulnerable), 1u);
  EXPECT_EQ(at(e, kCallCount), 6u);
  EXPECT_EQ(at(e, kContract), 0x34u);
  EXPECT_EQ(at(e, kDoubling), 0u);
  EXPECT_EQ(at(e, kDeclarer), 0u);
  const sCard lead = r.m_Plays(0, 0);
  // A card is stored as suit * 13 + rank, the rank being the number of its mask bit: the deuce of
  // spades is 39 and the ace 51.
  EXPECT_EQ(at(e, kPlays), 3u * 13 + static_cast<unsigned>(__builtin_ctz(lead.m_mask)));
  for (size_t i = 1; i < 52; ++i) EXPECT_EQ(at(e, kPlays + i), 53u);
  EXPECT_EQ(at(e, kPlayCount), 1u);
  for (size_t s = 0; s < 3; ++s) {
    EXPECT_EQ(at(e, kFootnoteIndex + s), 255u);
    // An empty footnote is a zero byte with the rest of its 19 filled with spaces.
    EXPECT_EQ(e.substr(kFootnoteText + 19 * s, 19), std::string(1, '\0') + std::string(18, ' '));
  }
  // North's spades: seat 0, suit 3.
  EXPECT_EQ(at(e, 52) | (at(e, 53) << 8), static_cast<unsigned>(r.m_Deal.mGetHand(0).m_holdings[3]));
  EXPECT_EQ(e.substr(kCommentary), std::string(kCommentarySize, '\0'));
}

TEST(DealLibraryEntry, AnEntryReadsBackAsTheRecordWithItsTrickState) {
  const sDealRecord r = threeNotrumpLed(3);
  sDealRecord back;
  ASSERT_EQ(ReadDealEntryBytes(DealEntryBytes(r), back), DEAL_LIBRARY_OK);
  EXPECT_EQ(DealEntryBytes(back), DealEntryBytes(r));
  EXPECT_EQ(back.m_SeatOnTurn, 2);
  EXPECT_EQ(back.m_TrickWinner, 1);
  EXPECT_EQ(back.m_TrickLeaders[0], 1);
  EXPECT_EQ(back.m_AfterThirdText, -1);
  EXPECT_EQ(back.mText(DEAL_TEXT_DESCRIPTION), "A game in notrump");

  // Texts are cut to their fields: a 10-character name has no end byte, a description of 36
  // characters reads back as 35, footnotes keep 18 characters.
  sDealRecord t = r;
  t.mText(DEAL_TEXT_NAME) = "ABCDEFGHIJKLM";
  t.mText(DEAL_TEXT_DESCRIPTION) = std::string(36, 'd');
  t.m_Footnotes = {{2, std::string(25, 'f')}};
  ASSERT_EQ(ReadDealEntryBytes(DealEntryBytes(t), back), DEAL_LIBRARY_OK);
  EXPECT_EQ(back.mText(DEAL_TEXT_NAME), "ABCDEFGHIJ");
  EXPECT_EQ(back.mText(DEAL_TEXT_DESCRIPTION), std::string(35, 'd'));
  ASSERT_EQ(back.m_Footnotes.size(), 1u);
  EXPECT_EQ(back.m_Footnotes[0], (sNamedValue{2, std::string(18, 'f')}));
}

TEST(DealLibraryEntry, ALongAuctionIsKeptAsItsLast32CallsAndNotRestored) {
  const sDealRecord r = longAuction(5);
  const std::string e = DealEntryBytes(r);
  EXPECT_EQ(at(e, kCallCount), 32u);
  // Of the 40 calls the first 8 are dropped, so slot 0 holds m_Calls[8].
  EXPECT_EQ(at(e, kCalls), static_cast<unsigned>(r.m_Calls[r.m_CallCount - 32]));
  sDealRecord back;
  ASSERT_EQ(ReadDealEntryBytes(e, back), DEAL_LIBRARY_OK);
  // The 32 calls kept start in the middle of the auction, so the reader gives back no auction, and
  // no footnotes either, since they are numbered by calls.
  EXPECT_EQ(back.m_CallCount, 0);
  EXPECT_TRUE(back.m_Footnotes.empty());
  EXPECT_EQ(back.m_SeatOnTurn, 2) << "the dealer is on turn";
  EXPECT_EQ(back.m_ContractCall, r.m_ContractCall);
}

TEST(DealLibraryEntry, InvalidContentsAreRefusedAndTheRecordKeptAsItWas) {
  const sDealRecord r = threeNotrumpLed(3);
  const std::string good = DealEntryBytes(r);
  // East's second spade, if any, or another suit: a card East does not hold leads instead.
  const int eastSpades = r.m_Deal.mGetHand(1).m_holdings[3];
  // Stops at the lowest spade East lacks. With the deuce and three held, 0x0003, it is 2, and the
  // damaged lead becomes 39 + 2 = 41.
  int notHeld = 0;
  while (eastSpades & (1 << notHeld)) ++notHeld;
  struct Case {
    const char* what;
    size_t offset;
    unsigned char value;
  };
  // Each case spoils one byte of a good entry. 0x15 is level 1 with strain 5 and 0x36 level 3 with
  // strain 6, above the highest strain, 4. Holdings are two bytes, the low one first, so 0x20 at
  // kHands + 1 sets bit 13, past the ace. Card code 52 lies between the last card, 51, and the
  // mark for none, 53.
  const Case cases[] = {
      {"dealer 4", kDealer, 4},
      {"part score 95", kPartScores, 95},
      {"33 calls", kCallCount, 33},
      {"a call of strain 5", kCalls + 1, 0x15},
      {"contract strain 6", kContract, 0x36},
      {"doubling 3", kDoubling, 3},
      {"declarer 4", kDeclarer, 4},
      {"53 cards played", kPlayCount, 53},
      {"a card code 52", kPlays, 52},
      {"a lead East does not hold", kPlays, static_cast<unsigned char>(39 + notHeld)},
      {"last critical trick 14", kLastCriticalTrick, 14},
      {"North's clubs outside the suit", kHands + 1, 0x20},
  };
  for (const auto& c : cases) {
    std::string bad = good;
    bad[c.offset] = static_cast<char>(c.value);
    // Starts as a different deal, so that a reader that filled in fields before finding the damage
    // would be seen in the comparison below.
    sDealRecord kept = threeNotrumpLed(9);
    EXPECT_EQ(ReadDealEntryBytes(bad, kept), DEAL_LIBRARY_DAMAGED) << c.what;
    EXPECT_EQ(DealEntryBytes(kept), DealEntryBytes(threeNotrumpLed(9))) << c.what << ": the record changed";
  }
  // A passed-out board with cards played.
  sDealRecord passed;
  passed.m_Deal = r.m_Deal;
  passed.m_Dealer = 1;
  passed.m_ContractCall = 0;
  std::string bad = DealEntryBytes(passed);
  sDealRecord back;
  ASSERT_EQ(ReadDealEntryBytes(bad, back), DEAL_LIBRARY_OK);
  // Without a contract there is no declarer or trump: 4 is past the seats 0 to 3 and 5 past the
  // strains 0 to 4.
  EXPECT_EQ(back.m_Declarer, 4);
  EXPECT_EQ(back.m_TrumpStrain, 5);
  bad[kPlayCount] = 1;
  EXPECT_EQ(ReadDealEntryBytes(bad, back), DEAL_LIBRARY_DAMAGED);
}

TEST(DealLibraryEntry, ARevokeMakesTheEntryUnreadable) {
  // North leads a club in a spade contract by West; East plays a card of another suit while
  // holding a club.
  sDealRecord r;
  r.m_Deal = CDeal(11);
  r.m_Dealer = 3;
  r.m_ContractCall = BID(4, 3);
  r.m_TrumpStrain = 3;
  r.m_Declarer = 3;
  ASSERT_NE(r.m_Deal.mGetHand(0).m_holdings[0], 0);
  ASSERT_NE(r.m_Deal.mGetHand(1).m_holdings[0], 0);
  // Suit 0 is the club suit that was led. The search ends because North holds a club, so East
  // can't have all thirteen.
  int other = 1;
  while (r.m_Deal.mGetHand(1).m_holdings[other] == 0) ++other;
  r.m_Plays(0, 0) = lowest(r.m_Deal, 0, 0);
  r.m_Plays(0, 1) = lowest(r.m_Deal, 1, 0);
  r.m_CardInTrick = 2;
  sDealRecord back;
  // First with East following suit: the same entry is readable, so the refusal below comes from
  // the changed card alone.
  ASSERT_EQ(ReadDealEntryBytes(DealEntryBytes(r), back), DEAL_LIBRARY_OK);
  EXPECT_EQ(back.m_SeatOnTurn, 2);
  r.m_Plays(0, 1) = lowest(r.m_Deal, 1, other);
  EXPECT_EQ(ReadDealEntryBytes(DealEntryBytes(r), back), DEAL_LIBRARY_DAMAGED);
}

TEST(DealLibraryEntry, AFootnoteSlotOf255EndsTheListAndIsNeverReadAsANegativeIndex) {
  sDealRecord r = threeNotrumpLed(3);
  r.m_Footnotes = {{0, "opening"}, {2, "game"}};
  std::string e = DealEntryBytes(r);
  EXPECT_EQ(at(e, kFootnoteIndex + 2), 255u);
  sDealRecord back;
  ASSERT_EQ(ReadDealEntryBytes(e, back), DEAL_LIBRARY_OK);
  EXPECT_EQ(back.m_Footnotes, r.m_Footnotes);
  // The footnote on the last of the six calls (the bidding box shows a footnote once as many
  // calls as its number are made) is kept; one on a seventh call ends the list there.
  const std::pair<unsigned char, std::vector<sNamedValue>> slots[] = {
      {7, {{0, "opening"}, {6, "game"}}},
      {8, {{0, "opening"}}},
  };
  for (const auto& [byte, want] : slots) {
    // The byte in a slot is one more than the footnote's number: 7 reads as 6, the last of the six
    // calls, while 8 would be the seventh and is left out.
    e[kFootnoteIndex + 1] = static_cast<char>(byte);
    ASSERT_EQ(ReadDealEntryBytes(e, back), DEAL_LIBRARY_OK);
    EXPECT_EQ(back.m_Footnotes, want) << "index byte " << int(byte);
  }
  sDealRecord last = threeNotrumpLed(3);
  last.m_Footnotes = {{6, "to play"}};
  ASSERT_EQ(ReadDealEntryBytes(DealEntryBytes(last), back), DEAL_LIBRARY_OK);
  EXPECT_EQ(back.m_Footnotes, last.m_Footnotes) << "a footnote on the last call is written and read back";
}

TEST(DealLibraryFile, CountListReadAppendAndReplace) {
  Library lib;
  EXPECT_EQ(DealLibraryCountEntries(lib.file), -1);
  std::vector<std::string> names, descriptions;
  EXPECT_EQ(DealLibraryListEntries(lib.file, names, descriptions), DEAL_LIBRARY_CANNOT_OPEN);
  writeFile(lib.file, "");
  // An empty file has 0 entries where a missing one gives -1. It can be appended to, but listing
  // it is refused.
  EXPECT_EQ(DealLibraryCountEntries(lib.file), 0);
  sDealRecord r;
  EXPECT_EQ(DealLibraryReadEntry(r, lib.file, 0), DEAL_LIBRARY_NO_SUCH_RECORD);
  EXPECT_EQ(DealLibraryListEntries(lib.file, names, descriptions), DEAL_LIBRARY_DAMAGED);

  ASSERT_EQ(DealLibraryAppendEntry(threeNotrumpLed(3), lib.file), DEAL_LIBRARY_OK);
  // 2 bytes of header, written with the first entry, and 772 of entry.
  EXPECT_EQ(readFile(lib.file).size(), 774u);
  EXPECT_EQ(readFile(lib.file).substr(0, 2), std::string("\x01\x04"));
  ASSERT_EQ(DealLibraryAppendEntry(threeNotrumpLed(7), lib.file), DEAL_LIBRARY_OK);
  ASSERT_EQ(DealLibraryListEntries(lib.file, names, descriptions), DEAL_LIBRARY_OK);
  EXPECT_EQ(names, (std::vector<std::string>{"Deal 3", "Deal 7"}));
  EXPECT_EQ(descriptions.size(), 2u);
  ASSERT_EQ(DealLibraryReadEntry(r, lib.file, 1), DEAL_LIBRARY_OK);
  EXPECT_EQ(r.m_Deal.mGetHand(2), CDeal(7).mGetHand(2));
  EXPECT_EQ(DealLibraryReadEntry(r, lib.file, 2), DEAL_LIBRARY_NO_SUCH_RECORD);
  EXPECT_EQ(DealLibraryReadEntry(r, lib.file, -1), DEAL_LIBRARY_NO_SUCH_RECORD);

  ASSERT_EQ(DealLibraryReplaceEntry(threeNotrumpLed(5), lib.file, 0), DEAL_LIBRARY_OK);
  ASSERT_EQ(DealLibraryReadEntry(r, lib.file, 0), DEAL_LIBRARY_OK);
  EXPECT_EQ(r.mText(DEAL_TEXT_NAME), "Deal 5");
  EXPECT_EQ(DealLibraryReplaceEntry(r, lib.file, 2), DEAL_LIBRARY_NO_SUCH_RECORD);

  // Header 0 is read; any other header is refused.
  std::string bytes = readFile(lib.file);
  bytes[0] = bytes[1] = 0;
  writeFile(lib.file, bytes);
  EXPECT_EQ(DealLibraryReadEntry(r, lib.file, 1), DEAL_LIBRARY_OK);
  bytes[0] = 7;
  writeFile(lib.file, bytes);
  EXPECT_EQ(DealLibraryReadEntry(r, lib.file, 1), DEAL_LIBRARY_WRONG_HEADER);
}

// A library with a stray partial entry at its end is damaged: no operation counts it, reads it,
// adds to it, replaces in it or drops the tail by rewriting it.
TEST(DealLibraryFile, ADamagedTailIsRefusedByEveryOperationAndLeftAsItIs) {
  for (const std::string& tail : {std::string("x"), std::string("xyz"), std::string(kDealEntrySize - 1, 'e')}) {
    Library lib;
    for (int seed : {3, 7}) ASSERT_EQ(DealLibraryAppendEntry(threeNotrumpLed(seed), lib.file), DEAL_LIBRARY_OK);
    const std::string damaged = readFile(lib.file) + tail;
    writeFile(lib.file, damaged);
    sDealRecord r;
    std::vector<std::string> names, descriptions;
    EXPECT_EQ(DealLibraryCountEntries(lib.file), -1) << tail.size();
    EXPECT_EQ(DealLibraryListEntries(lib.file, names, descriptions), DEAL_LIBRARY_DAMAGED) << tail.size();
    EXPECT_EQ(DealLibraryReadEntry(r, lib.file, 0), DEAL_LIBRARY_DAMAGED) << tail.size();
    EXPECT_EQ(DealLibraryAppendEntry(threeNotrumpLed(5), lib.file), DEAL_LIBRARY_DAMAGED) << tail.size();
    EXPECT_EQ(DealLibraryReplaceEntry(threeNotrumpLed(5), lib.file, 0), DEAL_LIBRARY_DAMAGED) << tail.size();
    EXPECT_EQ(DealLibraryDeleteEntry(lib.file, 0), DEAL_LIBRARY_DAMAGED) << tail.size();
    EXPECT_EQ(readFile(lib.file), damaged) << tail.size();
  }
  EXPECT_NE(DealLibraryDamagedText("/x/lib.ppl").find("/x/lib.ppl is damaged"), std::string::npos);
}

// Each text field is read with the rule it is written with: what is saved reads back whole, and
// what a file holds beyond that rule reads the same before and after a save.
TEST(DealLibraryEntry, TextsReadBackAsTheyAreWritten) {
  sDealRecord r = threeNotrumpLed(3);
  r.m_Footnotes = {{0, "eighteen characters"}, {1, "short"}};  // 19 characters: 18 are kept
  // The capital D is the 36th character, so it would show up if the text were cut too late.
  r.mText(DEAL_TEXT_DESCRIPTION) = std::string(35, 'd') + "D";
  std::string e = DealEntryBytes(r);
  EXPECT_EQ(at(e, kDescription + kDescriptionRead), 0u);
  sDealRecord back;
  ASSERT_EQ(ReadDealEntryBytes(e, back), DEAL_LIBRARY_OK);
  EXPECT_EQ(back.m_Footnotes[0].m_Text, "eighteen character");
  EXPECT_EQ(back.m_Footnotes[1].m_Text, "short");
  EXPECT_EQ(back.mText(DEAL_TEXT_DESCRIPTION), std::string(35, 'd'));
  EXPECT_EQ(DealEntryBytes(back), e);
  // A file whose footnote slot holds 19 characters without a zero, or a description of 36.
  e.replace(kFootnoteText, kFootnoteSize, std::string(kFootnoteSize, 'f'));
  e[kDescription + kDescriptionRead] = 'D';
  ASSERT_EQ(ReadDealEntryBytes(e, back), DEAL_LIBRARY_OK);
  EXPECT_EQ(back.m_Footnotes[0].m_Text, std::string(kFootnoteChars, 'f'));
  sDealRecord again;
  ASSERT_EQ(ReadDealEntryBytes(DealEntryBytes(back), again), DEAL_LIBRARY_OK);
  EXPECT_EQ(again.m_Footnotes, back.m_Footnotes);
  EXPECT_EQ(again.mText(DEAL_TEXT_DESCRIPTION), back.mText(DEAL_TEXT_DESCRIPTION));
}

TEST(DealLibraryFile, DeletingTheMiddleOfThreeKeepsTheOthersByteForByte) {
  Library lib;
  const sDealRecord deals[] = {longAuction(5), threeNotrumpLed(3), threeNotrumpLed(7)};
  for (const auto& d : deals) ASSERT_EQ(DealLibraryAppendEntry(d, lib.file), DEAL_LIBRARY_OK);
  const std::string before = readFile(lib.file);
  ASSERT_EQ(DealLibraryDeleteEntry(lib.file, 1), DEAL_LIBRARY_OK);
  const std::string after = readFile(lib.file);
  ASSERT_EQ(after.size(), 2 + 2 * kDealEntrySize);
  EXPECT_EQ(after.substr(0, 2), before.substr(0, 2));
  // The first entry has a long auction with footnotes, which a reading would not restore.
  EXPECT_EQ(after.substr(2, kDealEntrySize), before.substr(2, kDealEntrySize));
  EXPECT_EQ(after.substr(2 + kDealEntrySize), before.substr(2 + 2 * kDealEntrySize));

  EXPECT_EQ(DealLibraryDeleteEntry(lib.file, 2), DEAL_LIBRARY_NO_SUCH_RECORD);
  // Index 0 twice, because the entries behind a deleted one move up.
  ASSERT_EQ(DealLibraryDeleteEntry(lib.file, 0), DEAL_LIBRARY_OK);
  ASSERT_EQ(DealLibraryDeleteEntry(lib.file, 0), DEAL_LIBRARY_OK);
  EXPECT_EQ(readFile(lib.file), std::string("\x01\x04"));
  EXPECT_EQ(DealLibraryDeleteEntry(lib.dir.path() + "none.ppl", 0), DEAL_LIBRARY_CANNOT_OPEN);
}

TEST(DealLibraryFile, ADeleteFromALibraryWithADamagedEntryChangesNothing) {
  Library lib;
  for (int seed : {3, 5, 7}) ASSERT_EQ(DealLibraryAppendEntry(threeNotrumpLed(seed), lib.file), DEAL_LIBRARY_OK);
  std::string bytes = readFile(lib.file);
  // Dealer 9 in the third entry. The delete is aimed at the first, so it must check the entries it
  // keeps as well.
  bytes[2 + 2 * kDealEntrySize + kDealer] = 9;
  writeFile(lib.file, bytes);
  EXPECT_EQ(DealLibraryDeleteEntry(lib.file, 0), DEAL_LIBRARY_DAMAGED);
  EXPECT_EQ(readFile(lib.file), bytes);
}

TEST(DealLibraryFile, AFullDiskDuringADeleteLeavesTheLibraryReadable) {
  Library lib;
  for (int seed : {3, 5, 7}) ASSERT_EQ(DealLibraryAppendEntry(threeNotrumpLed(seed), lib.file), DEAL_LIBRARY_OK);
  const std::string before = readFile(lib.file);
  // A file size limit below the new library's size: writing it fails as on a full disk.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Going over the file size limit raises SIGXFSZ, which ends the process by default; ignored, the
  // write fails with an error that the library can report.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Two entries need 2 + 2 * 772 = 1546 bytes, so they don't fit in 1000. Only the soft limit is
  // lowered, which lets the process raise it again afterwards.
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int result = DealLibraryDeleteEntry(lib.file, 1);
  // Both are put back before any check of the result, so that a failed one can't leave the limit
  // on the tests that follow.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(result, DEAL_LIBRARY_CANNOT_WRITE);
  EXPECT_EQ(readFile(lib.file), before);
  sDealRecord r;
  EXPECT_EQ(DealLibraryReadEntry(r, lib.file, 2), DEAL_LIBRARY_OK);
}
