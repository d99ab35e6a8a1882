// Damaged deal library entries and files, and damaged records of the older match deal file,
// through their readers: nothing crashes, what a reader takes is a valid record, and what it takes
// reads, writes and reads again the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "deals/DealLibrary.h"
#include "deals/LegacyDealFile.h"
#include "testkit/FileMutations.h"
#include "tests/deals/DealsTestSupport.h"
#include "tests/platform/PlatformTestSupport.h"

using namespace dealstest;

namespace {

// 3NT by North played on for `cards` cards, each seat following with its lowest card of the suit
// led (else its lowest card), with footnotes and texts: a record with every field in use.
std::string playedEntry(int seed, int cards) {
  sDealRecord r = threeNotrumpLed(seed);
  r.m_CardInTrick = 0;
  r.m_Footnotes = {{0, "15 to 17"}, {2, "to play"}};
  r.mText(DEAL_TEXT_COMMENTARY) = "A commentary of some length, " + std::string(100, 'x');
  std::string e = DealEntryBytes(r);
  for (int i = 0; i < cards; ++i) {
    sDealRecord now;
    EXPECT_EQ(ReadDealEntryBytes(e, now), DEAL_LIBRARY_OK) << i;
    CDeal left = now.m_Deal;
    for (int k = 0; k < i; ++k)
      for (int seat = 0; seat < 4; ++seat) left.mRemoveCard(seat, now.m_Plays(k / 4, k % 4));
    const sHand& h = left.mHand(now.m_SeatOnTurn);
    int suit = i % 4 == 0 ? -1 : now.m_Plays(i / 4, 0).m_suit;
    if (suit < 0 || h.m_holdings[suit] == 0)
      for (suit = 0; h.m_holdings[suit] == 0; ++suit) {
      }
    const int mask = h.m_holdings[suit] & -h.m_holdings[suit];
    int rank = 0;
    while ((1 << rank) != mask) ++rank;
    e[dealentry::kPlays + static_cast<size_t>(i)] = static_cast<char>(suit * 13 + rank);
    e[dealentry::kPlayCount] = static_cast<char>(i + 1);
  }
  return e;
}

std::vector<std::string> entrySeeds() {
  std::vector<std::string> seeds;
  for (int cards : {0, 1, 7, 13, 30, 52}) seeds.push_back(playedEntry(3 + cards, cards));
  sDealRecord passedOut;
  passedOut.m_Deal = CDeal(11);
  passedOut.m_Dealer = 3;
  passedOut.m_CallCount = 4;
  passedOut.m_ContractCall = 0;
  passedOut.mText(DEAL_TEXT_NAME) = "Passed";
  seeds.push_back(DealEntryBytes(passedOut));
  return seeds;
}

// The checks of a taken record, made here and not by the reader's code.
void expectValid(const sDealRecord& r, const std::string& what) {
  EXPECT_TRUE(r.m_Deal.mIsValid()) << what;
  EXPECT_TRUE(r.m_Dealer >= 0 && r.m_Dealer <= 3) << what;
  EXPECT_TRUE(r.m_ContractCall == 0 ||
              (r.m_ContractCall >= 16 && r.m_ContractCall <= 116 && r.m_ContractCall % 16 <= 4))
      << what;
  const int played = 4 * r.m_TricksPlayed + r.m_CardInTrick;
  EXPECT_TRUE(played >= 0 && played <= 52) << what;
  EXPECT_LE(r.m_TricksWon[0] + r.m_TricksWon[1], r.m_TricksPlayed) << what;
  EXPECT_LE(r.m_Footnotes.size(), 3u) << what;
}

// Read, write, read again: the second reading writes the same bytes as the first.
void expectRoundTrip(const sDealRecord& r, const std::string& what) {
  const std::string written = DealEntryBytes(r);
  sDealRecord again;
  ASSERT_EQ(ReadDealEntryBytes(written, again), DEAL_LIBRARY_OK) << what;
  EXPECT_EQ(DealEntryBytes(again), written) << what;
}

TEST(DealFilesFuzz, DamagedLibraryEntriesAreRefusedOrReadBackTheSame) {
  std::mt19937 random(6207);
  const std::vector<std::string> seeds = entrySeeds();
  int taken = 0;
  for (int round = 0; round < 8000; ++round) {
    std::string e = filemutations::Mutate(seeds[random() % seeds.size()], random);
    // Most damage that changes the length is refused at once: most rounds keep the entry's size.
    if (random() % 4 != 0) e.resize(kDealEntrySize, static_cast<char>(random() % 256));
    sDealRecord r;
    if (ReadDealEntryBytes(e, r) != DEAL_LIBRARY_OK) continue;
    ++taken;
    const std::string what = "round " + std::to_string(round);
    expectValid(r, what);
    expectRoundTrip(r, what);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(taken, 500);
}

TEST(DealFilesFuzz, DamagedOlderMatchRecordsAreRefusedOrReadBackTheSame) {
  std::mt19937 random(6208);
  std::vector<std::string> seeds;
  for (const std::string& e : entrySeeds()) {
    sDealRecord r;
    ASSERT_EQ(ReadDealEntryBytes(e, r), DEAL_LIBRARY_OK);
    seeds.push_back(LegacyDealRecordBytes(r));
  }
  int taken = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string b = seeds[random() % seeds.size()];
    // The words are where a record can go wrong: the changes fall among them.
    const int changes = 1 + static_cast<int>(random() % 3);
    for (int k = 0; k < changes; ++k) {
      const size_t at = random() % (4 * 471);
      b[at] = random() % 2 ? static_cast<char>(random() % 256) : static_cast<char>(b[at] ^ (1 << (random() % 8)));
    }
    if (random() % 8 == 0) b = filemutations::Mutate(b, random);
    sDealRecord r;
    if (!ReadLegacyDealRecordBytes(b, r)) continue;
    ++taken;
    const std::string what = "round " + std::to_string(round);
    expectValid(r, what);
    // What is taken is saved in the library form: it reads back, and again the same.
    expectRoundTrip(r, what);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(taken, 100);
}

// Whole files: every operation agrees on what the file is, and whatever it writes reads back.
TEST(DealFilesFuzz, DamagedLibraryFilesAreRefusedAlikeByEveryOperation) {
  std::mt19937 random(6209);
  const std::vector<std::string> seeds = entrySeeds();
  platformtest::TempFolder dir;
  const std::string file = dir.path() + "lib.ppl";
  for (int round = 0; round < 200; ++round) {
    std::string bytes = "\x01\x04";
    const int n = static_cast<int>(random() % 4);
    for (int k = 0; k < n; ++k) bytes += seeds[random() % seeds.size()];
    if (random() % 2) bytes = filemutations::Mutate(bytes, random);
    writeFile(file, bytes);
    const std::string what = "round " + std::to_string(round) + ", " + std::to_string(bytes.size()) + " bytes";
    const int count = DealLibraryCountEntries(file);
    const bool whole = bytes.empty() || bytes.size() % kDealEntrySize == kDealHeaderSize;
    const bool library =
        whole &&
        (bytes.empty() || ((bytes[0] == '\x01' && bytes[1] == '\x04') || (bytes[0] == '\0' && bytes[1] == '\0')));
    EXPECT_EQ(count >= 0, whole) << what;
    std::vector<std::string> names, descriptions;
    const int listed = DealLibraryListEntries(file, names, descriptions);
    EXPECT_TRUE(bytes.empty() || (listed == DEAL_LIBRARY_OK) == whole) << what;
    EXPECT_TRUE(listed != DEAL_LIBRARY_OK || static_cast<int>(names.size()) == count) << what;
    for (int k = 0; k < std::max(count, 1); ++k) {
      sDealRecord r;
      const int read = DealLibraryReadEntry(r, file, k);
      EXPECT_TRUE(whole || read == DEAL_LIBRARY_DAMAGED) << what << ": read " << read;
      if (read == DEAL_LIBRARY_OK) expectRoundTrip(r, what);
    }
    sDealRecord added;
    ASSERT_EQ(ReadDealEntryBytes(seeds[0], added), DEAL_LIBRARY_OK);
    const int appended = DealLibraryAppendEntry(added, file);
    EXPECT_EQ(appended == DEAL_LIBRARY_OK, library) << what;
    if (appended == DEAL_LIBRARY_OK) {
      EXPECT_EQ(DealLibraryCountEntries(file), count + 1) << what;
      sDealRecord back;
      ASSERT_EQ(DealLibraryReadEntry(back, file, count), DEAL_LIBRARY_OK) << what;
      EXPECT_EQ(DealEntryBytes(back), DealEntryBytes(added)) << what;
    } else {
      EXPECT_EQ(readFile(file), bytes) << what;
    }
    const std::string before = readFile(file);
    const int deleted = DealLibraryDeleteEntry(file, 0);
    EXPECT_TRUE(deleted == DEAL_LIBRARY_OK || readFile(file) == before) << what;
    EXPECT_TRUE(whole || deleted == DEAL_LIBRARY_DAMAGED) << what << ": delete " << deleted;
    if (HasFatalFailure()) return;
  }
}

}  // namespace
