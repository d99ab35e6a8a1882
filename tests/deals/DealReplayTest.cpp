#include "deals/DealReplay.h"

#include <gtest/gtest.h>

#include "deals/PbnReader.h"
#include "table/TableSupervisor.h"
#include "table/TsHelperArrays.h"
#include "tests/table/TableTestSupport.h"

namespace {
const std::string kData = VIVAZE_DEALS_TEST_DATA;

// A table with South human and the others computer seats, which take the stored calls and cards
// as forced ones.
struct Replay {
  tabletest::TableArgs args = [] {
    tabletest::TableArgs a;
    a.humans = tabletest::seats(false, false, true, false);
    return a;
  }();
  CTableSupervisor table = tabletest::makeTable(args);
  sTsHelperArrays exchange;
};

sDealRecord board(const char* file, int index) {
  sDealRecord r;
  EXPECT_EQ(PbnReader(r, kData + file, index), DEAL_LIBRARY_OK) << file << " " << index;
  return r;
}
}  // namespace

TEST(DealReplay, ABoardReplayedAndCapturedAgainIsTheSameBoard) {
  struct Case {
    const char* file;
    int index;
    TableState state;
  };
  const Case cases[] = {
      {"export.pbn", 1, DURING_CARDPLAY},            // auction and part of the play
      {"import-variants.pbn", 1, START_OF_AUCTION},  // a hand record: to be bid
      {"import-variants.pbn", 3, START_OF_CARDPLAY},  // a contract without an auction
  };
  for (const auto& c : cases) {
    Replay t;
    const sDealRecord r = board(c.file, c.index);
    std::string refused;
    ASSERT_EQ(DealLibraryApplyDeal(r, t.table, t.exchange, &refused), 0) << c.file << " " << c.index << ": " << refused;
    EXPECT_EQ(t.table.mGetState(), c.state) << c.file << " " << c.index;
    sDealRecord back = r;
    ASSERT_EQ(DealLibraryStoreDeal(back, t.table), DEAL_LIBRARY_OK);
    EXPECT_EQ(DealEntryBytes(back), DealEntryBytes(r)) << c.file << " " << c.index;
    EXPECT_EQ(back.m_SeatOnTurn, r.m_SeatOnTurn) << c.file << " " << c.index;
  }
}

TEST(DealReplay, TheFirstRefusedStepStopsTheReplayAndIsNamed) {
  Replay t;
  sDealRecord r = board("export.pbn", 1);
  // A card that North does not hold, in trick 2: the replay stops there.
  r.m_Plays(1, 3) = sCard{1, 1 << 12};
  std::string refused;
  EXPECT_EQ(DealLibraryApplyDeal(r, t.table, t.exchange, &refused), DEAL_REPLAY_REFUSED);
  EXPECT_EQ(refused, "card 4 of trick 2 (AD)");
  EXPECT_EQ(t.table.m_TrickIndex, 1);
  EXPECT_EQ(t.table.m_CardInTrick, 3);

  // An insufficient bid in the auction.
  Replay u;
  r = board("export.pbn", 1);
  r.m_Calls[2] = BID(1, 0);
  EXPECT_EQ(DealLibraryApplyDeal(r, u.table, u.exchange, &refused), DEAL_REPLAY_REFUSED);
  EXPECT_EQ(refused, "call 3 (1C)");
  EXPECT_EQ(u.table.m_CallCount, 2);
}
