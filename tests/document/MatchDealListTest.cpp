/*
 * Builds small matches from fixed table positions, writes them to a temporary folder and checks
 * what CMatchDealList reads back, byte for byte where deal records are concerned. tableWithDeal
 * makes one played-out position, MatchShell puts six of them into a match of two boards and three
 * entries, and the tests then save, damage, cut or rewrite that file and compare the result code
 * and the list. The two-file form is made by rewriting a normal save, so mSave has to work before
 * those tests say anything. The score table tests at the end feed such lists to CMatchScoreView
 * and compare the texts it gives.
 */
#include "document/MatchDealList.h"

#include <gtest/gtest.h>

#include "deals/LegacyDealFile.h"
#include "document/CallTexts.h"
#include "document/GameData.h"
#include "document/MatchScoreTable.h"
#include "platform/Folders.h"
#include "table/TableSupervisor.h"
#include "tests/document/AppTestSupport.h"
#include "tests/document/KillDuringSave.h"

namespace {

// A finished-looking table: a fixed deal dealt, with a contract and some play recorded.
CTableSupervisor tableWithDeal(int rotate) {
  // The position is set up by writing the table's fields directly instead of bidding and playing,
  // so the fields below have to agree with each other by hand: declarer, leaders, plays, trick
  // counts and the seat on turn.
  CTableSupervisor t(sDealSpecification(0), 4, CFixedLenVecPlayer4<bool>(true),
                     CFixedLenVecPartnership2<sPairProfile>(), 0, 0, false, CFixedLenVecPlayer4<bool>(false), true,
                     nullptr);
  CDeal d;
  // Each suit is handed round one card at a time from its top card, starting at seat (u + rotate)
  // % 4. That seat also gets the thirteenth card, so a hand is 4 + 3 + 3 + 3 cards with no void.
  // Rotations 0 and 4 deal the same cards, since the seat is taken modulo 4.
  for (int u = 0; u < 4; ++u)
    for (int r = 0; r < 13; ++r) d.mAddCard((r + u + rotate) % 4, sCard{u, 1 << (12 - r)});
  t.m_Deal = d;
  t.m_CurrentDeal = d;
  t.m_Dealer = rotate % 4;
  t.m_Declarer = 2;
  t.m_ContractCall = BID(3, 4);
  t.m_CallCount = 4;
  t.m_Calls[0] = BID(3, 4);
  // West leads; each seat plays its highest club, then the winner and the next seat their
  // highest spades: a play that the deal allows.
  CDeal left = d;
  // Takes the card out of `left`, not out of the deal `d`, so a later call for the same seat and
  // suit gives the next lower card. The seat must still hold a card of the suit: with an empty
  // holding the mask would shift down to 0 and the loop would not end. The deal above gives a seat
  // at least three cards of each suit.
  auto highest = [&](int seat, int suit) {
    int h = left.mHand(seat).m_holdings[suit];
    int mask = 1 << 12;
    while (!(h & mask)) mask >>= 1;
    left.mRemoveCard(seat, sCard{suit, mask});
    return sCard{suit, mask};
  };
  // The leader, seat 3, counts as winner until a higher club appears. It sits after declarer 2,
  // who therefore plays last to this trick.
  int win = 3;
  t.m_TrickLeaders[0] = 3;
  for (int j = 0; j < 4; ++j) {
    t.m_Plays(0, j) = highest((3 + j) % 4, 0);
    // Plays are stored in playing order, not by seat: seat s played card (s + 1) % 4 of this
    // trick, because seat 3 led. With rotate 0, seat 3 leads mask 512 and seat 0 follows with
    // 4096, which beats play (3 + 1) % 4 = 0, so win becomes 0 and seats 1 and 2 stay below it.
    if (t.m_Plays(0, j).m_mask > t.m_Plays(0, (win + 1) % 4).m_mask) win = (3 + j) % 4;
  }
  t.m_TrickLeaders[1] = win;
  t.m_Plays(1, 0) = highest(win, 3);
  t.m_Plays(1, 1) = highest((win + 1) % 4, 3);
  // One trick is complete and the second holds two cards, so the turn is two seats after its
  // leader. With rotate 0 the winner is seat 0, seats 0 and 1 have played spades, and seat 2 is on
  // turn.
  t.m_TrickIndex = 1;
  t.m_CardInTrick = 2;
  t.m_SeatOnTurn = (win + 2) % 4;
  // The side of a seat is its number modulo 2, so seats 0 and 2 share one count.
  t.m_TricksWon[win % 2] = 1;
  // ADealIsAddedAsAMatchDeal expects 0 here in the stored record, which means something only
  // because the table starts with 60.
  t.m_BelowTheLine[0] = 60;
  return t;
}

// A temporary folder with one match path in it. A test makes its own, so files of one test are not
// met by another.
struct MatchShell {
  platformtest::TempFolder dir;
  std::string path() const { return dir.path() + "match.mtc"; }
  CMatchDealList twoByThree() {
    // The constructor begins the first entry, so mBeginEntry is called only from the second on.
    // The name is longer than the 15 characters that a loaded match gives back.
    CMatchDealList m(2, 4711, "000123", true, 1, "Alice with a long name");
    for (int e = 0; e < 3; ++e) {
      if (e > 0) m.mBeginEntry("Player " + std::to_string(e));
      // Tables are rotated 0 to 5 and the values are -3, -2, then 7, 8, then 17, 18, so negative
      // numbers go through the file too. EXPECT is used because a fatal assertion needs a function
      // that returns void.
      for (int j = 0; j < 2; ++j) EXPECT_TRUE(m.mAddDeal(tableWithDeal(2 * e + j), 10 * e + j - 3));
    }
    // Longer than what comes back after a load: the tests expect 539 of these 600 characters.
    m.m_Commentary = std::string(600, 'c');
    return m;
  }
};

// The match as earlier versions saved it: the text without the deal lines, format 150001, and
// the deals in the companion file, as library records or as the older records.
void saveInTwoFiles(const CMatchDealList& m, const std::string& path, bool olderRecords = false) {
  // A failed assertion leaves this helper but not the test that called it.
  ASSERT_EQ(m.mSave(path), 0);
  std::string text = apptest::readFile(path);
  // Cuts the last line once for each deal. The search starts at size - 2 to step over the final
  // line feed: in "ab\ncd\n" it finds index 2 and erases from 3, leaving "ab\n". What remains ends
  // with the commentary line.
  for (int k = 0; k < m.mTotalDeals(); ++k) text.erase(text.rfind('\n', text.size() - 2) + 1);
  ASSERT_EQ(text.substr(0, 7), "150002\n");
  text.replace(0, 6, "150001");
  apptest::writeFile(path, text);
  const int header = olderRecords ? kLegacyDealFileVersion : LibraryFileVersion;
  // The companion file opens with its version in two bytes, low byte first. The braces matter:
  // they make a string of these two characters, where parentheses would mean a count and a fill
  // character.
  std::string deals{static_cast<char>(header & 0xff), static_cast<char>(header >> 8)};
  // Records follow without separators, entry by entry and board by board within an entry, so their
  // position alone tells which deal they are.
  for (const auto& e : m.m_Entries)
    for (const auto& d : e.m_Deals) deals += olderRecords ? LegacyDealRecordBytes(d) : DealEntryBytes(d);
  apptest::writeFile(CMatchDealList::CompanionName(path), deals);
}

// Two lists hold the same match when every value, name and deal record is the same.
void expectSameMatch(const CMatchDealList& a, const CMatchDealList& b, const std::string& what) {
  EXPECT_EQ(a.m_BoardCount, b.m_BoardCount) << what;
  EXPECT_EQ(a.m_EntryCount, b.m_EntryCount) << what;
  EXPECT_EQ(a.m_DealSeed, b.m_DealSeed) << what;
  EXPECT_EQ(a.m_Commentary, b.m_Commentary) << what;
  // The sizes are fatal assertions because the loops index both lists by the size of `a`.
  ASSERT_EQ(a.m_Entries.size(), b.m_Entries.size()) << what;
  for (size_t e = 0; e < a.m_Entries.size(); ++e) {
    EXPECT_EQ(a.m_Entries[e].m_Name, b.m_Entries[e].m_Name) << what << " entry " << e;
    EXPECT_EQ(a.m_Entries[e].m_Values, b.m_Entries[e].m_Values) << what << " entry " << e;
    ASSERT_EQ(a.m_Entries[e].m_Deals.size(), b.m_Entries[e].m_Deals.size()) << what << " entry " << e;
    // Comparing with == inside EXPECT_TRUE keeps the long records out of the failure message,
    // which gives the entry and the deal instead.
    for (size_t j = 0; j < a.m_Entries[e].m_Deals.size(); ++j)
      EXPECT_TRUE(DealEntryBytes(a.m_Entries[e].m_Deals[j]) == DealEntryBytes(b.m_Entries[e].m_Deals[j]))
          << what << " entry " << e << " deal " << j;
  }
}

TEST(MatchDealList, TheDealNumberTextDropsLeadingZeros) {
  EXPECT_EQ(CMatchDealList(1, 0, "000123", false, 0, "a").m_MatchDealNumber, CVectorOfDigits(123));
  EXPECT_EQ(CMatchDealList(1, 0, "", false, 0, "a").m_MatchDealNumber, CVectorOfDigits(0));
  // Characters that are not digits are skipped wherever they stand, so this text gives 5364, and a
  // text without digits gives 0 just as an empty one does.
  EXPECT_EQ(CMatchDealList(1, 0, "N53-64", false, 0, "a").m_MatchDealNumber, CVectorOfDigits(5364));
  EXPECT_EQ(CMatchDealList(1, 0, "none", false, 0, "a").m_MatchDealNumber, CVectorOfDigits(0));
}

TEST(MatchDealList, ADealIsAddedAsAMatchDeal) {
  CMatchDealList m(1, 0, "1", false, 0, "a");
  ASSERT_TRUE(m.mAddDeal(tableWithDeal(0), 5));
  const sDealRecord& r = m.m_Entries[0].m_Deals[0];
  EXPECT_EQ(r.m_Texts[0], "TavikMatchDeal");
  EXPECT_EQ(r.m_Texts[1], "TavikMatchDeal");
  EXPECT_EQ(r.m_Plays(1, 1).m_suit, 3);
  EXPECT_EQ(r.m_BelowTheLine[0], 0);
  EXPECT_EQ(r.m_ReplayTrickLimit, 0);
  EXPECT_EQ(r.m_AfterThirdText, -1);
  // Values for what has not been played: the third trick has no leader, shown by 4, one past the
  // last seat, and the second trick has no third card, shown by suit 5 with an empty mask.
  EXPECT_EQ(r.m_TrickLeaders[2], 4);
  EXPECT_EQ(r.m_Plays(1, 2), (sCard{5, 0}));
  EXPECT_EQ(m.m_Entries[0].m_DealCount, 1);
  EXPECT_EQ(m.m_Entries[0].m_Values, std::vector<int>{5});
  // A list made without arguments refuses a deal, and the refusal is a false result.
  CMatchDealList empty;
  EXPECT_FALSE(empty.mAddDeal(tableWithDeal(0), 1));
}

TEST(MatchDealList, SaveAndLoadRoundTripInOneFile) {
  MatchShell s;
  const CMatchDealList m = s.twoByThree();
  ASSERT_EQ(m.mSave(s.path()), 0);
  EXPECT_FALSE(FileExists(s.dir.path() + "match.mpl"));
  // Saving twice gives the same file: a line per deal after the commentary.
  const std::string once = apptest::readFile(s.path());
  ASSERT_EQ(m.mSave(s.path()), 0);
  EXPECT_EQ(apptest::readFile(s.path()), once);
  // The distance runs from the line feed before the last line to the end of the file: that line
  // feed, two hexadecimal digits for each byte of the record, and the closing line feed, hence the
  // 2 added.
  EXPECT_EQ(once.size() - once.rfind('\n', once.size() - 2), 2 * kDealEntrySize + 2);

  CMatchDealList l;
  ASSERT_EQ(l.mLoad(s.path()), 0);
  EXPECT_EQ(l.m_BoardCount, 2);
  EXPECT_EQ(l.m_EntryCount, 3);
  EXPECT_EQ(l.m_DealSeed, 4711);
  EXPECT_EQ(l.m_MatchDealNumber, CVectorOfDigits(123));
  EXPECT_TRUE(l.m_BatchReplay);
  EXPECT_EQ(l.m_ScoringMethod, 1);
  EXPECT_EQ(l.m_Entries[0].m_Name, "Alice with a lo");
  EXPECT_EQ(l.mGetCommentary(), std::string(539, 'c'));
  for (int e = 0; e < 3; ++e) {
    EXPECT_EQ(l.m_Entries[e].m_Values, (std::vector<int>{10 * e - 3, 10 * e - 2})) << e;
    for (int j = 0; j < 2; ++j)
      EXPECT_EQ(DealEntryBytes(l.m_Entries[e].m_Deals[j]), DealEntryBytes(m.m_Entries[e].m_Deals[j])) << e << "/" << j;
  }
  // The same match saved by an earlier version, with its companion deal file, loads the same.
  saveInTwoFiles(m, s.path());
  CMatchDealList two;
  ASSERT_EQ(two.mLoad(s.path()), 0);
  expectSameMatch(two, l, "two files");
}

TEST(MatchDealList, TheReaderAcceptsBothLineEnds) {
  MatchShell s;
  ASSERT_EQ(s.twoByThree().mSave(s.path()), 0);
  std::string text = apptest::readFile(s.path()), crlf;
  // Doubles each line end into carriage return and line feed. A reader that kept the carriage
  // return would show it at the end of the name or change the commentary checked below.
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  apptest::writeFile(s.path(), crlf);
  CMatchDealList l;
  ASSERT_EQ(l.mLoad(s.path()), 0);
  EXPECT_EQ(l.m_Entries[2].m_Name, "Player 2");
  EXPECT_EQ(l.mGetCommentary(), std::string(539, 'c'));
}

TEST(MatchDealList, DamagedFilesAreRefusedWithTheirCodes) {
  MatchShell s;
  ASSERT_EQ(s.twoByThree().mSave(s.path()), 0);
  const std::string good = apptest::readFile(s.path());
  struct Case {
    const char* what;
    std::string text;
    int want;
  };
  std::string noFinalLineFeed = good;
  noFinalLineFeed.pop_back();
  std::string badBoards = good;
  // The first character of the second line is the board count, 2 in this match.
  badBoards.replace(good.find('\n') + 1, 1, "3");
  const size_t lastDeal = good.rfind('\n', good.size() - 2) + 1;
  std::string notHex = good, badRecord = good;
  // Both damaged lines keep their length. Here digit 7 is the low half of byte 3 and 'g' is no
  // hexadecimal digit; the other change is valid hexadecimal, so just the check of the record's
  // contents can refuse it, a dealer being 0 to 3.
  notHex[lastDeal + 7] = 'g';
  // The last deal's dealer byte (entry offset 78) made 9.
  badRecord.replace(lastDeal + 2 * 78, 2, "09");
  // The codes separate the stages of a load: 2 for a first line that is not the known version, 3
  // for text that is cut or does not fit its layout, 5 for deals that cannot be used. A missing
  // deal line is therefore 3, while a deal line that is present but malformed is 5.
  const Case cases[] = {
      {"other version", "150003\n" + good.substr(good.find('\n') + 1), 2},
      {"empty", "", 2},
      {"last line without line feed", noFinalLineFeed, 3},
      {"a deal line missing", good.substr(0, lastDeal), 3},
      {"header cut", good.substr(0, 20), 3},
      {"a board count the layout cannot hold", badBoards, 3},
      {"a deal line that is not hexadecimal", notHex, 5},
      {"a deal line one byte short", good.substr(0, good.size() - 3) + "\n", 5},
      {"a deal record that is not valid", badRecord, 5},
  };
  for (const auto& c : cases) {
    apptest::writeFile(s.path(), c.text);
    CMatchDealList l;
    EXPECT_EQ(l.mLoad(s.path()), c.want) << c.what;
  }
  CMatchDealList l;
  EXPECT_EQ(l.mLoad(s.dir.path() + "none.mtc"), 1);

  // The form of earlier versions: without its commentary, or with a companion file that does
  // not hold exactly the match's deals (another save's, or none), the match is refused.
  const CMatchDealList m = s.twoByThree();
  saveInTwoFiles(m, s.path());
  const std::string text = apptest::readFile(s.path()), deals = apptest::readFile(s.dir.path() + "match.mpl");
  // Shows that the undamaged pair loads, so the refusals below come from the changes made to it.
  ASSERT_EQ(CMatchDealList().mLoad(s.path()), 0);
  // The match has six deals. The first case appends a copy of record one, found after the two
  // header bytes, to make seven; the second leaves five; the third ends in one stray byte.
  const std::pair<const char*, std::string> companions[] = {
      {"a record more", deals + deals.substr(2, kDealEntrySize)},
      {"a record fewer", deals.substr(0, deals.size() - kDealEntrySize)},
      {"a partial record more", deals + "x"},
  };
  for (const auto& [what, bytes] : companions) {
    apptest::writeFile(s.dir.path() + "match.mpl", bytes);
    EXPECT_EQ(CMatchDealList().mLoad(s.path()), 5) << what;
  }
  RemoveFile(s.dir.path() + "match.mpl");
  EXPECT_EQ(CMatchDealList().mLoad(s.path()), 5);
  // The good companion is put back first, so that the missing commentary is the one thing wrong
  // with the pair.
  apptest::writeFile(s.dir.path() + "match.mpl", deals);
  apptest::writeFile(s.path(), text.substr(0, text.rfind('\n', text.size() - 2) + 1));
  EXPECT_EQ(CMatchDealList().mLoad(s.path()), 3) << "no commentary line";
}

TEST(MatchDealList, AFailedSaveLeavesTheSavedMatchReadable) {
  MatchShell s;
  CMatchDealList m = s.twoByThree();
  ASSERT_EQ(m.mSave(s.path()), 0);
  // If the file stayed writable the save would succeed and the rest would prove nothing, so this
  // is a fatal assertion.
  ASSERT_TRUE(MakeFileReadOnly(s.path()));
  m.m_Commentary = "changed";
  EXPECT_EQ(m.mSave(s.path()), 4);
  CMatchDealList l;
  ASSERT_EQ(l.mLoad(s.path()), 0);
  EXPECT_EQ(l.mGetCommentary(), std::string(539, 'c'));
  // A folder that does not exist is not created by the save; it gives the same code as a file that
  // cannot be written.
  EXPECT_EQ(CMatchDealList().mSave(s.dir.path() + "no such folder/match.mtc"), 4);
}

// Killed at any moment, a save leaves the match saved before or the new one, whole: never the
// text of one with the deals of the other.
TEST(MatchDealList, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewMatchWhole) {
  MatchShell s;
  CMatchDealList matches[2] = {s.twoByThree(), s.twoByThree()};
  // The second match: other deals, values and commentary, laid out alike.
  for (size_t e = 0; e < 3; ++e)
    for (size_t j = 0; j < 2; ++j) {
      // Takes the boards of the next entry in swapped order, so the rotations become 3, 2, 5, 4,
      // 1, 0 against 0 to 5. Modulo 4 they differ in each of the six places, so a deal from the
      // wrong match is noticed wherever it stands.
      matches[1].m_Entries[e].m_Deals[j] = matches[0].m_Entries[(e + 1) % 3].m_Deals[1 - j];
      matches[1].m_Entries[e].m_Values[j] += 1000;
    }
  matches[1].m_Commentary = "the second";
  // The file must hold a whole match before the first child starts, as a kill may come before a
  // later save has replaced anything.
  ASSERT_EQ(matches[0].mSave(s.path()), 0);
  // The expected lists are read back from files of their own, because a load gives shorter names
  // and commentaries than were set.
  CMatchDealList saved[2];
  for (int k = 0; k < 2; ++k) {
    ASSERT_EQ(matches[k].mSave(s.dir.path() + "m" + std::to_string(k) + ".mtc"), 0);
    ASSERT_EQ(saved[k].mLoad(s.dir.path() + "m" + std::to_string(k) + ".mtc"), 0);
  }
  int seen[2] = {0, 0};
  // Save i writes match (i + 1) % 2, so a child begins with the second match and then alternates;
  // two saves in a row are never the same match, and a mixture would show.
  killtest::KillDuringSaves(
      30, 6202, [&](int i) { matches[(i + 1) % 2].mSave(s.path()); },
      [&](int round) {
        CMatchDealList l;
        // A fatal assertion here leaves only this lambda; the remaining rounds still run.
        ASSERT_EQ(l.mLoad(s.path()), 0) << round;
        // The commentary decides which match is expected, and the comparison then demands that
        // values and deals belong to that same match.
        const int k = l.m_Commentary == "the second" ? 1 : 0;
        expectSameMatch(l, saved[k], "round " + std::to_string(round));
        ++seen[k];
      });
  // If one match were never seen, the kills would not have shown both outcomes, and the test would
  // say little.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

TEST(MatchDealList, ADealFileOfTheOldFormIsReadOnceAndSavedIntoTheMatchFile) {
  MatchShell s;
  const CMatchDealList m = s.twoByThree();
  // The deal file as the earliest versions wrote it: the old header and records.
  saveInTwoFiles(m, s.path(), true);
  const std::string old = apptest::readFile(s.dir.path() + "match.mpl");
  CMatchDealList l;
  ASSERT_EQ(l.mLoad(s.path()), 0);
  // A hand and a play are compared field by field with the match that was saved, so the conversion
  // from the older record is checked on its own before any new save.
  EXPECT_EQ(l.m_Entries[2].m_Deals[1].m_Deal.mGetHand(0), m.m_Entries[2].m_Deals[1].m_Deal.mGetHand(0));
  EXPECT_EQ(l.m_Entries[2].m_Deals[1].m_Plays(1, 1), m.m_Entries[2].m_Deals[1].m_Plays(1, 1));
  ASSERT_EQ(l.mSave(s.path()), 0);
  // The save holds the deals itself; the old deal file is left as it was.
  EXPECT_EQ(apptest::readFile(s.dir.path() + "match.mpl"), old);
  // With the old deal file gone, the load below can succeed only from deals held in the match
  // file.
  RemoveFile(s.dir.path() + "match.mpl");
  CMatchDealList again;
  ASSERT_EQ(again.mLoad(s.path()), 0);
  expectSameMatch(again, l, "saved again");
  EXPECT_EQ(DealEntryBytes(again.m_Entries[1].m_Deals[0]), DealEntryBytes(m.m_Entries[1].m_Deals[0]));
}

TEST(MatchDealList, ALastPlayerStillAtTheTableSavesAndLoads) {
  MatchShell s;
  CMatchDealList m = s.twoByThree();
  m.mBeginEntry("Dora");
  // Makes seven deals in all, so the file no longer holds a full set of boards for each entry.
  ASSERT_TRUE(m.mAddDeal(tableWithDeal(3), 42));  // one board of two
  ASSERT_EQ(m.mSave(s.path()), 0);
  CMatchDealList l;
  ASSERT_EQ(l.mLoad(s.path()), 0);
  ASSERT_EQ(l.m_Entries.size(), 4u);
  EXPECT_EQ(l.m_Entries[3].m_Name, "Dora");
  EXPECT_EQ(l.m_Entries[3].m_DealCount, 1);
  EXPECT_EQ(l.m_Entries[3].m_Values, std::vector<int>{42});
  ASSERT_EQ(l.m_Entries[3].m_Deals.size(), 1u);
  EXPECT_EQ(DealEntryBytes(l.m_Entries[3].m_Deals[0]), DealEntryBytes(m.m_Entries[3].m_Deals[0]));
  EXPECT_EQ(l.mGetCommentary(), std::string(539, 'c'));
  // A player who has not played a board yet.
  m.mBeginEntry("Emil");
  // The new entry has a name but neither values nor deals, and the file must still give it back as
  // a fifth entry.
  ASSERT_EQ(m.mSave(s.path()), 0);
  CMatchDealList k;
  ASSERT_EQ(k.mLoad(s.path()), 0);
  ASSERT_EQ(k.m_Entries.size(), 5u);
  EXPECT_TRUE(k.m_Entries[4].m_Values.empty());
}

TEST(MatchDealList, LoadingReplacesTheListWholeOrNotAtAll) {
  MatchShell s;
  ASSERT_EQ(s.twoByThree().mSave(s.path()), 0);
  CMatchDealList l;
  ASSERT_EQ(l.mLoad(s.path()), 0);
  ASSERT_EQ(l.mLoad(s.path()), 0);  // a second load does not add to the first
  EXPECT_EQ(l.m_Entries.size(), 3u);
  EXPECT_EQ(l.m_EntryCount, 3);
  EXPECT_EQ(l.mTotalDeals(), 6);
  // A file cut in the middle of the third entry leaves the list as it was.
  CMatchDealList other(4, 1, "7", false, 0, "Zed");
  std::string text = apptest::readFile(s.path());
  // The two entries before the cut are still readable, so a loader that filled the list as it went
  // would have changed it before it met the end. The list must keep its own entry and its four
  // boards.
  text.resize(text.find("Player 2"));
  apptest::writeFile(s.path(), text);
  EXPECT_EQ(other.mLoad(s.path()), 3);
  ASSERT_EQ(other.m_Entries.size(), 1u);
  EXPECT_EQ(other.m_Entries[0].m_Name, "Zed");
  EXPECT_EQ(other.m_BoardCount, 4);
}

TEST(MatchDealList, AMatchFileEndingInMplKeepsItsDealsApart) {
  EXPECT_EQ(CMatchDealList::CompanionName("a/match.mtc"), "a/match.mpl");
  // Replacing the ending would give the match file's own name here, so a second ending is added
  // instead.
  EXPECT_EQ(CMatchDealList::CompanionName("a/x.mpl"), "a/x.mpl.mpl");
  MatchShell s;
  const std::string path = s.dir.path() + "x.mpl";
  const CMatchDealList m = s.twoByThree();
  ASSERT_EQ(m.mSave(path), 0);
  CMatchDealList l;
  ASSERT_EQ(l.mLoad(path), 0);
  EXPECT_EQ(l.mTotalDeals(), 6);
}

}  // namespace

// A match of four boards played by two entries, saved, loaded and shown in its score table.
// Scores (North-South), the last entry on the left: Alice 420, 170, -100, 110 against the
// Vivaze team's 400, 620, -100, 140: differences 20, -450, 0, -30, that is IMPs 1 : 0, 0 : 10,
// 0 : 0, 0 : 1 (totals 1 and 11), board-a-match 1 : 0, 0 : 1, 1/2 : 1/2, 0 : 1 (1 1/2 and
// 2 1/2), total points 20 and 480.
TEST(MatchScoreTable, AMatchOfFourBoardsPlayedToItsScoreTable) {
  MatchShell s;
  CMatchDealList m(4, 77, "0", false, 0, "Vivaze team");
  const int team[] = {400, 620, -100, 140}, alice[] = {420, 170, -100, 110};
  // The same four rotations are used for both entries, so they play the same boards and differ
  // only in their scores.
  for (int b = 0; b < 4; ++b) ASSERT_TRUE(m.mAddDeal(tableWithDeal(b), team[b]));
  m.mBeginEntry("Alice");
  for (int b = 0; b < 4; ++b) ASSERT_TRUE(m.mAddDeal(tableWithDeal(b), alice[b]));
  ASSERT_EQ(m.mSave(s.path()), 0);
  CMatchDealList l;
  ASSERT_EQ(l.mLoad(s.path()), 0);

  struct Case {
    int method;
    const char* heading;
    std::vector<std::pair<std::string, std::string>> results;
    const char *left, *right;
  };
  const Case cases[] = {
      {0, "IMPs", {{"1", "0"}, {"0", "10"}, {"0", "0"}, {"0", "1"}}, "1", "11"},
      {1, "MPs", {{"1", "0"}, {"0", "1"}, {"1/2", "1/2"}, {"0", "1"}}, "1 1/2", "2 1/2"},
      {2, "TPs", {{"20", "0"}, {"0", "450"}, {"0", "0"}, {"0", "30"}}, "20", "480"},
  };
  for (const auto& c : cases) {
    // The view is made from the loaded list, so the scores compared here have been through the
    // file.
    const sMatchScoreTable t = CMatchScoreView(l, c.method).mTable();
    EXPECT_EQ(t.m_ResultHeading, c.heading);
    EXPECT_EQ(t.m_LeftName, "Alice");
    EXPECT_EQ(t.m_RightName, "Vivaze team");
    EXPECT_TRUE(t.m_Compared);
    EXPECT_FALSE(t.m_EntryButtons);
    ASSERT_EQ(t.m_Rows.size(), 4u);
    for (size_t b = 0; b < 4; ++b) {
      EXPECT_EQ(t.m_Rows[b].m_LeftResult, c.results[b].first) << c.heading << " board " << b + 1;
      EXPECT_EQ(t.m_Rows[b].m_RightResult, c.results[b].second) << c.heading << " board " << b + 1;
    }
    EXPECT_EQ(t.m_LeftTotal, c.left) << c.heading;
    EXPECT_EQ(t.m_RightTotal, c.right) << c.heading;
    // The range starts at the deal seed and counts the boards: 77 + 4 - 1 = 80.
    EXPECT_EQ(t.m_Range, "You have played deals: 77 --- 80");
  }
  const sMatchScoreTable t = CMatchScoreView(l, 0).mTable();
  EXPECT_EQ(t.m_Rows[1].m_Left.m_Score, "170");
  EXPECT_EQ(t.m_Rows[1].m_Right.m_Score, "620");
  EXPECT_EQ(t.m_Rows[0].m_Left.m_Contract, ContractText(BID(3, 4), 2, 0));
}

TEST(MatchScoreTable, OneEntryIsShownAloneAndThreeCanBeChosen) {
  CMatchDealList m(2, 5, "0", false, 0, "First");
  ASSERT_TRUE(m.mAddDeal(tableWithDeal(0), 100));
  // With a single entry there is nothing to compare, so results and totals stay empty, and a row
  // appears for the one board played, not for the two the match has.
  sMatchScoreTable t = CMatchScoreView(m, 0).mTable();
  EXPECT_FALSE(t.m_Compared);
  EXPECT_EQ(t.m_Rows.size(), 1u) << "the boards played so far";
  EXPECT_TRUE(t.m_Rows[0].m_LeftResult.empty());
  EXPECT_TRUE(t.m_LeftTotal.empty());
  EXPECT_EQ(t.m_Range, "You have played deals: 5 --- 5");

  m.mAddDeal(tableWithDeal(1), 0);
  m.mBeginEntry("Second");
  m.mBeginEntry("Third");
  CMatchScoreView v(m, 0);
  // The view opens with the last entry on the left and the first on the right.
  EXPECT_EQ(v.m_nLeft, 2);
  EXPECT_EQ(v.m_nRight, 0);
  // From 2 the step wraps to 0, which the other side shows, and goes on to 1. The right side then
  // steps from 0 past 1 to 2 in the same way, so the two sides never show the same entry here.
  v.mNextLeft();  // 0 is on the right: skipped
  EXPECT_EQ(v.m_nLeft, 1);
  v.mNextRight();  // 1 is on the left: skipped
  EXPECT_EQ(v.m_nRight, 2);
  v.mPreviousLeft();
  EXPECT_EQ(v.m_nLeft, 0);
  // The buttons appear with three entries; the match of two above expects none, as there is no
  // other entry to choose.
  EXPECT_TRUE(v.mTable().m_EntryButtons);
}
