#include "deals/PbnReader.h"

#include <gtest/gtest.h>

#include "core/DealText.h"
#include "tests/deals/DealsTestSupport.h"
#include "tests/platform/PlatformTestSupport.h"

using namespace dealstest;

namespace {
const std::string kData = VIVAZE_DEALS_TEST_DATA;

// The hands of a deal text, for comparing with what the reader made.
CDeal dealOf(const char* text) {
  int h[4][4];
  EXPECT_TRUE(ParseDealText(text, h)) << text;
  CDeal d;
  for (int seat = 0; seat < 4; ++seat) {
    sHand hand;
    for (int suit = 0; suit < 4; ++suit) {
      hand.m_holdings[suit] = h[seat][suit];
      hand.m_lengths[suit] = __builtin_popcount(static_cast<unsigned>(h[seat][suit]));
    }
    d.mSetHand(seat, hand);
  }
  return d;
}

const char* const kRealDeal = "N:AKQJ.T98.765.432 T987.AKQ.432.765 6543.765.AKQ.JT9 2.J432.JT98.AKQ8";
const char* const kFlatDeal = "N:A654.KT3.QT3.JT3 KT3.Q654.J92.A92 Q92.J92.A654.K87 J87.A87.K87.Q654";

// What a board must read as.
struct BoardCase {
  const char* file;
  int index;
  const char* deal;
  int dealer;
  bool nsVul, ewVul;
  TCall contract;  // 0 none or passed out
  int doubling, declarer;
  int calls, tricksPlayed, cardsInTrick;
  int result;
};

const BoardCase kBoards[] = {
    // file                index deal                                                       dlr ns     ew     contract    dbl decl calls tricks cards result
    {"export.pbn", 0, "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432", 1, false, false, BID(1, 3), 0, 2, 5, 13, 0, 13},
    {"export.pbn", 1, kRealDeal, 0, true, false, BID(4, 3), 0, 0, 8, 4, 3, 10},
    {"export.pbn", 2, kRealDeal, 2, false, true, 0, 0, 4, 4, 0, 0, -1},
    // BOM, CRLF, comments, several tags on a line, a repeated Dealer, "love", a "-" hand, lower
    // case everywhere, "ap".
    {"import-variants.pbn", 0, kRealDeal, 0, false, false, BID(4, 3), 0, 0, 8, 4, 0, -1},
    // A hand record: a deal to be bid.
    {"import-variants.pbn", 1, kRealDeal, 1, true, true, 0, 0, 4, 0, 0, 0, -1},
    {"import-variants.pbn", 2, kRealDeal, 2, false, false, 0, 0, 4, 4, 0, 0, -1},
    {"import-variants.pbn", 3, kRealDeal, 3, true, true, BID(3, 4), 2, 1, 0, 0, 0, -1},
    // Files as real sources write them: a club's results (Latin-1, CRLF, a score table, a passed
    // board, a signature after the last game), a hand record (every contract "?": deals to be
    // bid) and a test collection (notes, comments in the auction and the play).
    {"club-results.pbn", 0, kRealDeal, 0, false, false, BID(4, 3), 0, 0, 0, 0, 0, 10},
    {"club-results.pbn", 1, kFlatDeal, 1, true, false, 0, 0, 4, 0, 0, 0, -1},
    {"hand-record.pbn", 0, kRealDeal, 0, false, false, 0, 0, 4, 0, 0, 0, -1},
    {"hand-record.pbn", 1, kRealDeal, 1, true, false, 0, 0, 4, 0, 0, 0, -1},
    {"hand-record.pbn", 2, kFlatDeal, 2, false, true, 0, 0, 4, 0, 0, 0, -1},
    {"test-collection.pbn", 0, kRealDeal, 0, true, false, BID(4, 3), 0, 0, 8, 4, 0, 10},
    {"test-collection.pbn", 1, kFlatDeal, 3, true, true, 0, 0, 4, 4, 0, 0, -1},
};
}  // namespace

TEST(PbnReader, EachBoardOfOurFilesReadsRight) {
  for (const auto& c : kBoards) {
    sDealRecord r;
    std::string reason;
    ASSERT_EQ(PbnReader(r, kData + c.file, c.index, &reason), DEAL_LIBRARY_OK) << c.file << " " << c.index << ": " << reason;
    const std::string what = std::string(c.file) + " board " + std::to_string(c.index);
    const CDeal want = dealOf(c.deal);
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(r.m_Deal.mGetHand(seat), want.mGetHand(seat)) << what << " seat " << seat;
    EXPECT_EQ(r.m_Dealer, c.dealer) << what;
    EXPECT_EQ(r.m_Vulnerable[0], c.nsVul) << what;
    EXPECT_EQ(r.m_Vulnerable[1], c.ewVul) << what;
    EXPECT_EQ(r.m_ContractCall, c.contract) << what;
    EXPECT_EQ(r.m_Doubling, c.doubling) << what;
    EXPECT_EQ(r.m_Declarer, c.declarer) << what;
    EXPECT_EQ(r.m_CallCount, c.calls) << what;
    EXPECT_EQ(r.m_TricksPlayed, c.tricksPlayed) << what;
    EXPECT_EQ(r.m_CardInTrick, c.cardsInTrick) << what;
    EXPECT_EQ(r.m_AfterThirdText, c.result) << what;
  }
}

TEST(PbnReader, ThePlayIsPlacedByColumnsAndTheTrickStateFollows) {
  sDealRecord r;
  ASSERT_EQ(PbnReader(r, kData + "export.pbn", 1), DEAL_LIBRARY_OK);
  // Play tag E, 4S by North: East leads trick 1 with the heart ace and wins three tricks; South
  // wins the fourth with the diamond ace and leads a spade; West and North have followed.
  EXPECT_EQ(r.m_Plays(0, 0), (sCard{2, 0x1000}));
  EXPECT_EQ(r.m_Plays(0, 3), (sCard{2, 1 << 6}));  // North's eight, fourth to play
  EXPECT_EQ(r.m_TrickLeaders[3], 1);
  EXPECT_EQ(r.m_TrickLeaders[4], 2);
  EXPECT_EQ(r.m_Plays(4, 0), (sCard{3, 1 << 1}));
  EXPECT_EQ(r.m_TricksWon[0], 1);
  EXPECT_EQ(r.m_TricksWon[1], 3);
  EXPECT_EQ(r.m_SeatOnTurn, 1);
  EXPECT_EQ(r.m_TrickWinner, 0);
  const TCall calls[] = {BID(1, 3), 0, BID(3, 3), 0, BID(4, 3), 0, 0, 0};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(r.m_Calls[i], calls[i]) << "call " << i;
  EXPECT_EQ(r.mText(DEAL_TEXT_NAME), "Board 2");
  EXPECT_EQ(r.m_Texts[DEAL_TEXT_NORTH], "Nora");
  EXPECT_EQ(r.m_Texts[DEAL_TEXT_NORTH + 3], "Wendy");
  EXPECT_NE(r.mText(DEAL_TEXT_COMMENTARY).find("[Site \"Test club\"]\r\n[Date"), std::string::npos);
  EXPECT_NE(r.mText(DEAL_TEXT_COMMENTARY).find("[Note \"1:limit raise\"]"), std::string::npos);

  // The trumps of board 1: North ruffs every club and wins all thirteen tricks.
  ASSERT_EQ(PbnReader(r, kData + "export.pbn", 0), DEAL_LIBRARY_OK);
  EXPECT_EQ(r.m_TricksWon[0], 13);
  EXPECT_EQ(r.m_TrickLeaders[13], 0);
}

TEST(PbnReader, BoardsAreListedAndCountedByGame) {
  std::vector<std::string> names, descriptions;
  ASSERT_EQ(PbnListBoards(kData + "import-variants.pbn", names, descriptions), DEAL_LIBRARY_OK);
  EXPECT_EQ(names, (std::vector<std::string>{"Board 1", "Board 2", "Board 3", "Board 4"}));
  EXPECT_EQ(descriptions, (std::vector<std::string>{"4s by n", "to be bid", "pass", "3NTXX by ^E"}));
  EXPECT_EQ(PbnCountBoards(kData + "damaged.pbn"), 11);
  EXPECT_EQ(PbnCountBoards(kData + "none.pbn"), -1);
  EXPECT_EQ(PbnListBoards(kData + "none.pbn", names, descriptions), DEAL_LIBRARY_CANNOT_OPEN);
}

// Each file lists its games and nothing else: the club's signature after the last game, though it
// holds brackets, is no board.
TEST(PbnReader, FilesFromRealSourcesListTheirBoardsOnly) {
  struct Case {
    const char* file;
    std::vector<std::string> names, descriptions;
  };
  const Case cases[] = {
      {"club-results.pbn", {"Board 1", "Board 2"}, {"4S by N", "Pass"}},
      {"hand-record.pbn", {"Board 1", "Board 2", "Board 3"}, {"to be bid", "to be bid", "to be bid"}},
      {"test-collection.pbn", {"Board 7", "Board 8"}, {"4S by N", "Pass"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> names, descriptions;
    ASSERT_EQ(PbnListBoards(kData + c.file, names, descriptions), DEAL_LIBRARY_OK) << c.file;
    EXPECT_EQ(names, c.names) << c.file;
    EXPECT_EQ(descriptions, c.descriptions) << c.file;
    EXPECT_EQ(PbnCountBoards(kData + c.file), static_cast<int>(c.names.size())) << c.file;
  }
  EXPECT_TRUE(PbnSplitGames("Printed by a program [v2.1] on [date]\n\n{only a comment}\n").empty());
}

// The commentary keeps, in the order of the file, the tags the reader does not read, every note
// and every comment; names and texts are shown as the file's character set means them.
TEST(PbnReader, CommentsNotesAndTheTextsOfEveryCharacterSetAreKept) {
  sDealRecord r;
  ASSERT_EQ(PbnReader(r, kData + "test-collection.pbn", 0), DEAL_LIBRARY_OK);
  EXPECT_EQ(r.mText(DEAL_TEXT_COMMENTARY),
            "A test collection: each board is to be bid and played as the notes say.\r\n"
            "[Event \"Bidding and play test set\"]\r\n[Site \"\"]\r\n[Date \"2023.11.01\"]\r\n[Scoring \"IMP\"]\r\n"
            "South could bid 4S at once.\r\n"
            "[Note \"1:four-card majors\"]\r\n[Note \"2:limit raise\"]\r\n[Note \"3:to play\"]\r\n"
            "East cashes the hearts");
  ASSERT_EQ(PbnReader(r, kData + "test-collection.pbn", 1), DEAL_LIBRARY_OK);
  EXPECT_NE(r.mText(DEAL_TEXT_COMMENTARY).find("\r\nevery hand is a flat ten-count"), std::string::npos);

  // Latin-1 (as the file says) becomes UTF-8; UTF-8 (as the other says) stays as it is.
  ASSERT_EQ(PbnReader(r, kData + "club-results.pbn", 0), DEAL_LIBRARY_OK);
  EXPECT_EQ(r.m_Texts[DEAL_TEXT_NORTH], "M\xC3\xBCller");
  EXPECT_EQ(r.m_Texts[DEAL_TEXT_NORTH + 1], "S\xC3\xB8ren");
  EXPECT_NE(r.mText(DEAL_TEXT_COMMENTARY).find("Li\xC3\xA8ge"), std::string::npos);
  EXPECT_NE(r.mText(DEAL_TEXT_COMMENTARY).find("[ScoreTable \"PairId_NS\\2R;PairId_EW\\2R;"), std::string::npos)
      << "a backslash before a column format is kept";
  ASSERT_EQ(PbnReader(r, kData + "hand-record.pbn", 0), DEAL_LIBRARY_OK);
  EXPECT_EQ(r.m_Texts[DEAL_TEXT_NORTH], "") << "\"?\" is no name";
  EXPECT_NE(r.mText(DEAL_TEXT_COMMENTARY).find("North\xE2\x80\x93South make four spades"), std::string::npos);
  EXPECT_NE(r.mText(DEAL_TEXT_COMMENTARY).find("Zo\xC3\xAB"), std::string::npos);
}

TEST(PbnReader, TheCharacterSetIsLatin1UnlessTheFileSaysOtherwise) {
  struct Case {
    const char* bytes;
    const char* utf8;
  };
  const Case cases[] = {
      {"[North \"M\xFCller\"]", "[North \"M\xC3\xBCller\"]"},                             // says nothing, not UTF-8
      {"% charset=ISO-8859-1\n\xC3\xBC", "% charset=ISO-8859-1\n\xC3\x83\xC2\xBC"},           // says Latin-1
      {"% charset=UTF-8\n\xC3\xBC", "% charset=UTF-8\n\xC3\xBC"},                              // says UTF-8
      {"\xEF\xBB\xBF\xC3\xBC", "\xEF\xBB\xBF\xC3\xBC"},                                      // a byte-order mark
      {"\xC3\xBC", "\xC3\xBC"},                                                            // says nothing, valid UTF-8
      {"it\x92s \x80 5", "it\xE2\x80\x99s \xE2\x82\xAC 5"},                                   // the Windows characters
      {"plain", "plain"},
  };
  for (const auto& c : cases) EXPECT_EQ(PbnTextAsUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST(PbnReader, DamagedBoardsAreRefusedOneByOneWithTheirNumberAndReason) {
  struct Case {
    int index;
    const char* reason;
  };
  const Case cases[] = {
      {0, "Board 1 cannot be read: North holds 12 cards."},
      {2, "Board 3 cannot be read: the contract has no declarer."},
      {3, "Board 4 cannot be read: the Vulnerable tag \"Maybe\" is not a vulnerability."},
      {4, "Board 5 cannot be read: South does not follow suit with C9 (trick 1)."},
      {5, "Board 6 cannot be read: East does not hold HJ (trick 1)."},
      {6, "Board 7 cannot be read: the auction does not end in the contract of the Contract tag."},
      {7, "Board 8 cannot be read: it has no Deal tag."},
      {8, "Board 9 cannot be read: the tag on line 69 is not a name and a quoted value in brackets."},
      {9, "Board 10 cannot be read: a board without a contract has a declarer."},
      {10, "Board 11 cannot be read: a trick of the play has fewer than four entries (a seat that has not played is \"-\")."},
  };
  // Every refusal leaves the record as the good board 2 left it: nothing of a damaged board is
  // played, and nothing of the board before it stands in for what the damaged one lacks.
  sDealRecord good;
  ASSERT_EQ(PbnReader(good, kData + "damaged.pbn", 1), DEAL_LIBRARY_OK);
  EXPECT_EQ(good.m_ContractCall, BID(3, 4));
  for (const auto& c : cases) {
    sDealRecord r = good;
    std::string reason;
    EXPECT_EQ(PbnReader(r, kData + "damaged.pbn", c.index, &reason), DEAL_LIBRARY_DAMAGED) << c.index;
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(DealEntryBytes(r), DealEntryBytes(good)) << c.index << ": the record changed";
  }
  sDealRecord r;
  EXPECT_EQ(PbnReader(r, kData + "damaged.pbn", 11), DEAL_LIBRARY_NO_SUCH_RECORD);
  EXPECT_EQ(PbnReader(r, kData + "damaged.pbn", -1), DEAL_LIBRARY_NO_SUCH_RECORD);
  EXPECT_EQ(PbnReader(r, kData + "none.pbn", 0), DEAL_LIBRARY_CANNOT_OPEN);
}

TEST(PbnReader, VulnerabilityValuesInAnyCase) {
  struct Case {
    const char* value;
    bool ns, ew, ok;
  };
  const Case cases[] = {
      {"None", false, false, true}, {"love", false, false, true}, {"-", false, false, true},
      {"NS", true, false, true},    {"ew", false, true, true},    {"All", true, true, true},
      {"BOTH", true, true, true},   {"Nonsense", false, false, false}, {"", false, false, false},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("[Board \"1\"][Dealer \"N\"][Vulnerable \"") + c.value + "\"][Deal \"" + kRealDeal + "\"]\n";
    const auto games = PbnSplitGames(text);
    ASSERT_EQ(games.size(), 1u);
    sDealRecord r;
    std::string reason;
    EXPECT_EQ(PbnReadGame(games[0], r, reason) == DEAL_LIBRARY_OK, c.ok) << c.value << ": " << reason;
    if (!c.ok) continue;
    EXPECT_EQ(r.m_Vulnerable[0], c.ns) << c.value;
    EXPECT_EQ(r.m_Vulnerable[1], c.ew) << c.value;
  }
}

TEST(PbnReader, AnAuctionBeyondTheCallSlotsIsRefused) {
  std::string auction;
  for (int i = 0; i < 106; ++i) auction += "1C X XX ";  // never ends: no three passes
  auction += "Pass Pass";
  const std::string text = std::string("[Board \"5\"]\n[Dealer \"N\"]\n[Vulnerable \"None\"]\n[Deal \"") + kRealDeal +
                           "\"]\n[Auction \"N\"]\n" + auction + "\n";
  sDealRecord r;
  std::string reason;
  EXPECT_EQ(PbnReadGame(PbnSplitGames(text)[0], r, reason), DEAL_LIBRARY_DAMAGED);
  EXPECT_EQ(reason, "the auction holds more than 319 calls");
}

TEST(PbnReader, GamesAreSeparatedByBlankLinesAndRepeatedTagsIgnored) {
  const std::string text =
      "[Event \"a\"]\n[Board \"1\"]\n[Board \"9\"]\n \t \n[Event \"b\"]\n{ a comment\n\nover lines }\n[Board \"2\"]\n"
      "; nothing [Board \"3\"]\n%[Board \"4\"]\n";
  const auto games = PbnSplitGames(text);
  ASSERT_EQ(games.size(), 2u);
  EXPECT_EQ(games[0].mFind("Board")->m_Value, "1");
  EXPECT_EQ(games[1].mFind("Board")->m_Value, "2");
  EXPECT_EQ(games[1].m_Tags.size(), 2u);
}
