// The convention-practice database: the file format and its faults, the profiles left as they
// were, and the program's own database: for each convention in it, deals that call for it, on
// which the computer players bid the convention at a table of four computer players.

#include "generator/ConvPracticeDB.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "flowcharts/install/InstallBiddingEngine.h"
#include "generator/DealFinder.h"
#include "generator/PracticeStringDB.h"
#include "profile/BiddingConventionTables.h"
#include "table/TableSupervisor.h"

namespace {

// Exercises the reader of practice records on short texts built in the tests, which go through
// read() to CConvPracticeDB::FromText, and on the database file on disk, which goes through the
// constructor. The text tests compare parsed fields, filters, error texts and adjusted profiles.
// The file tests take the deal types from typesOfFile and the profiles from practiceProfiles. One
// of them then finds deal numbers with CDealFinder, replays each number through computerAuction
// and holds the auction against the calls of the record; it installs the bidding engine before any
// of this.
CFixedLenVecPartnership2<sPairProfile> plainProfiles() { return CFixedLenVecPartnership2<sPairProfile>(); }

// The defaults choose type 0 with near misses, so a test record headed by type 0 is parsed in full
// unless the caller says otherwise. Tests keep the returned object alive while they follow the
// constraint pointers inside its records.
std::unique_ptr<CConvPracticeDB> read(const std::string& text, std::vector<int> types = {0},
                                      bool nearMisses = true) {
  return CConvPracticeDB::FromText(text, types, nearMisses, plainProfiles());
}

// The header gives type 0, subtype 5, no near miss and call 33. The sequence gives three calls,
// dealer North and at most one leading pass, then puts call 20 at position 0. Other tests append
// faulty or filtered records to this good one.
const std::string kOneNtRecord =
    "#BEGIN_DEAL_SPEC 0 5 FALSE 33\n"
    " #BEGIN_BIDDING_SEQUENCE 3 NORTH 1 ( 0 20 ) #END_BIDDING_SEQUENCE\n"
    " #BEGIN_HAND_CONSTRAINT 3 { SOUTH 5 13 HEARTS } #END_HAND_CONSTRAINT\n"
    "#END_DEAL_SPEC\n";

TEST(ConvPracticeDB, ReadsARecordWithItsSequenceConstraintsAndHeader) {
  // Words in front of the first record marker are passed over without an error.
  const auto db = read("remarks before\n" + kOneNtRecord);
  ASSERT_EQ(db->mError(), "");
  ASSERT_EQ(db->m_dealSpecs.size(), 1u);
  const DealSpec& s = db->m_dealSpecs[0];
  EXPECT_EQ(s.m_dealType, 0);
  EXPECT_EQ(s.m_dealSubType, 5);
  EXPECT_FALSE(s.m_isNearMiss);
  // The near-miss call is stored even though the near-miss flag is FALSE.
  EXPECT_EQ(s.m_nearMissCall, 33);
  EXPECT_EQ(s.m_dealer, NORTH);
  EXPECT_EQ(s.m_maxLeadingPasses, 1);
  // Only position 0 is named between the parentheses; positions 1 and 2 exist because the count is
  // 3, and they stay open to any call.
  EXPECT_EQ(s.m_calls, (std::vector<TCall>{20, kAnyCall, kAnyCall}));
  ASSERT_EQ(s.m_constraints.size(), 1u);
  // Constraints are held by base pointer. The cast also proves the class, and the assertion after
  // it stops the test before a null pointer is followed.
  const auto* c = dynamic_cast<const CKindConstraint*>(s.m_constraints[0]);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->mKind(), HC_SUIT_LENGTH);
  EXPECT_EQ(c->seat, SOUTH);
  // Suits count upwards from clubs at 0, so hearts is 2 and spades 3.
  EXPECT_EQ(c->suit, 2);
  EXPECT_EQ(c->min, 5);
  EXPECT_EQ(c->max, 13);
}

TEST(ConvPracticeDB, KeepsOnlyTheChosenTypesAndTheNearMissesWanted) {
  // Four records, each ending differently under a filter: a good one of type 0, a complete one of
  // type 3, a near miss of type 0 with the unknown constraint kind 99, and one of type 3 that the
  // text breaks off.
  const std::string text = kOneNtRecord +
                           "#BEGIN_DEAL_SPEC 3 7 FALSE 32 #END_DEAL_SPEC\n"
                           "#BEGIN_DEAL_SPEC 0 6 TRUE 33 #BEGIN_HAND_CONSTRAINT 99 { junk #END_DEAL_SPEC\n"
                           "#BEGIN_DEAL_SPEC 3 8 FALSE 32 this record has no end";
  struct Case {
    std::vector<int> types;
    bool nearMisses;
    std::vector<int> subtypes;  // read, in file order; an error in a skipped record is not seen
    bool error;
  };
  // The last row names type 0 twice and puts type 3 between: the records still come once each and
  // in file order, 5, 7, 8, not in the order of the list.
  const Case cases[] = {
      {{}, true, {}, true},           // every record is skipped, but the near miss of type 0 is read
      {{3}, true, {7, 8}, false},     // the unfinished last record still counts
      {{0}, false, {5}, false},       // the broken near miss is skipped unread
      {{0}, true, {}, true},          // ... and refused when it is wanted
      {{0, 3, 0}, false, {5, 7, 8}, false},
  };
  for (const Case& c : cases) {
    const auto db = read(text, c.types, c.nearMisses);
    std::vector<int> got;
    for (const DealSpec& s : db->m_dealSpecs) got.push_back(s.m_dealSubType);
    EXPECT_EQ(!db->mError().empty(), c.error && !c.types.empty()) << db->mError();
    // Where an error is expected, the subtypes are not compared here; that a fault leaves no
    // records is the matter of the next test.
    if (!c.error) {
      EXPECT_EQ(got, c.subtypes) << c.types.size();
    }
  }
}

// Every text starts with the good record, so an empty list at the end shows that a fault also
// discards records that were already read.
TEST(ConvPracticeDB, RefusesEveryFaultOfTheFileWithItsTextAndNoRecords) {
  // The default head has the chosen type 0, so the body is really parsed. The cases with their own
  // head test the header: type 117 is refused although it is not among the chosen types, so the
  // range check does not wait for the filter.
  auto rec = [](const std::string& body, const std::string& head = "0 1 FALSE 33") {
    return kOneNtRecord + "#BEGIN_DEAL_SPEC " + head + " " + body + " #END_DEAL_SPEC";
  };
  // Kind 3 is the suit length, which needs a seat, a minimum, a maximum and a suit; cases for
  // other measures pass their own kind.
  auto hc = [](const std::string& inside, int kind = 3) {
    return "#BEGIN_HAND_CONSTRAINT " + std::to_string(kind) + " { " + inside + " } #END_HAND_CONSTRAINT";
  };
  // Inside stand the count of calls, the dealer and the leading passes, then groups of a position
  // and a call in parentheses.
  auto seq = [](const std::string& inside) { return "#BEGIN_BIDDING_SEQUENCE " + inside + " #END_BIDDING_SEQUENCE"; };
  // Each pair is a text and the message it must give, compared letter by letter, spelling
  // included. Positions count from 0: with two calls, position 2 is already out of range, as is
  // -1.
  const std::pair<std::string, std::string> cases[] = {
      {rec("", "117 1 FALSE 0"), "invalid database entry. Deal Type Out of Range"},
      {rec("", "-1 1 FALSE 0"), "invalid database entry. Deal Type Out of Range"},
      {rec("", "0 514 FALSE 0"), "invalid data entry. Deal SubType Out of Range"},
      {rec("", "0 1 MAYBE 0"), "Inavlid Boolean"},
      {rec(seq("2 NOBODY 0")), "invalid database entry. Invalid dealer specified."},
      {rec(seq("2 NORTH 0 ( 0 20 20 )")), "invalid database entry. Bid has too many parameters."},
      {rec(seq("-1 NORTH 0")), "invalid database entry. Negative count of calls."},
      {rec(seq("2 NORTH 0 ( 2 20 )")), "invalid database entry. Bid position out of range."},
      {rec(seq("2 NORTH 0 ( -1 20 )")), "invalid database entry. Bid position out of range."},
      {rec(seq("2 NORTH -1")), "invalid database entry. Negative count of leading passes."},
      {rec(seq("99999999999 NORTH 0")), "invalid database entry. Too many calls in a bidding sequence."},
      {rec("#BEGIN_HAND_CONSTRAINT 3 SOUTH 5 6 HEARTS } #END_HAND_CONSTRAINT"), "invalid database entry"},
      {rec(hc("SOMEONE 5 6 HEARTS")), "invalid database entry"},
      {rec(hc("SOUTH 5 6", 36)), "invalid database entry. Constraint Type Not Recognized"},
      {rec(hc("SOUTH 5 6", -1)), "invalid database entry. Constraint Type Not Recognized"},
      {rec(hc("SOUTH 5 6 NOTRUMPS")), "invalid database entry"},
      {rec(hc("SOUTH 5 6 HEARTS 7")), "invalid database entry. Too many parameters for Constraint Type"},
      {rec(hc("SOUTH TRUE", 99) + " #END_HAND_CONSTRAINT"), "invalid database entry. Constraint Type Not Recognized"},
      {rec(hc("SOUTH HALF_STOPPER FULL", 14)), "Invalid Stopper"},
      // A seat measure given a partnership would fail on every deal: refused now.
      {rec(hc("NORTH_SOUTH 5 6 HEARTS")), "invalid database entry. The constraint needs a seat."},
      {rec(hc("EAST_WEST 10 12", 2)), "invalid database entry. The constraint needs a seat."},
      // The stopper measure takes suits only: notrumps (and any other word) are refused now.
      {rec(hc("NORTH HALF_STOPPER FULL_STOPPER NOTRUMPS", 14)), "invalid database entry. A stopper is asked in a suit."},
      {rec(hc("NORTH HALF_STOPPER FULL_STOPPER MOON", 14)), "invalid database entry. A stopper is asked in a suit."},
      {rec("#BEGIN_CONVENTIONAL_RULE NOBODY 7 SLOT_IS 1 #END_CONVENTIONAL_RULE"), "invalid database entry."},
      {rec("#BEGIN_CONVENTIONAL_RULE NORTH_SOUTH 7 IS 1 #END_CONVENTIONAL_RULE"), "invalid database entry."},
      {rec("#BEGIN_CONVENTIONAL_RULE NORTH_SOUTH 7 SLOT_IS 1 #END"), "invalid database entry."},
      {rec("#BEGIN_CONVENTIONAL_RULE NORTH_SOUTH 103 SLOT_IS 1 #END_CONVENTIONAL_RULE"),
       "invalid database entry. Convention slot out of range."},
      {kOneNtRecord + "#BEGIN_DEAL_SPEC 0 1", "invalid database entry. The file ends inside an entry."},
      {kOneNtRecord + "#BEGIN_DEAL_SPEC 0 1 FALSE 0 " + seq("2 NORTH 0 ( 0"),
       "invalid database entry. The file ends inside an entry."},
  };
  for (const auto& [text, error] : cases) {
    const auto db = read(text);
    // The message may go on with the place of the fault, from \" (word\" on; that tail is cut off.
    // Without such a tail find gives npos and the whole message is compared.
    EXPECT_EQ(db->mError().substr(0, db->mError().find(" (word")), error) << text;
    EXPECT_TRUE(db->m_dealSpecs.empty()) << text;
  }
}

TEST(ConvPracticeDB, TargetsPartnershipsAndKeepsSeatsAsTheKindsNeed) {
  // Kinds 35, 42 and 1 are given a partnership, kinds 34 and 14 a seat. All five are accepted,
  // whereas the fault cases above refuse a partnership for kinds 2, 3 and 14.
  const auto db = read(
      "#BEGIN_DEAL_SPEC 0 1 FALSE 0\n"
      " #BEGIN_HAND_CONSTRAINT 35 { EAST_WEST 8 13 SPADES } #END_HAND_CONSTRAINT\n"
      " #BEGIN_HAND_CONSTRAINT 34 { WEST 20 40 } #END_HAND_CONSTRAINT\n"
      " #BEGIN_HAND_CONSTRAINT 42 { EAST_WEST TRUE } #END_HAND_CONSTRAINT\n"
      " #BEGIN_HAND_CONSTRAINT 1 { NORTH_SOUTH 10 12 } #END_HAND_CONSTRAINT\n"
      " #BEGIN_HAND_CONSTRAINT 14 { EAST HALF_STOPPER DOUBLE_STOPPER DIAMONDS } #END_HAND_CONSTRAINT\n"
      "#END_DEAL_SPEC");
  ASSERT_EQ(db->mError(), "");
  const auto& c = db->m_dealSpecs.at(0).m_constraints;
  ASSERT_EQ(c.size(), 5u);
  // The size was asserted just before, so indexes 0 to 4 are valid; the cast of the index only
  // avoids a signed-to-unsigned conversion.
  auto k = [&](int i) { return dynamic_cast<const CKindConstraint*>(c[static_cast<std::size_t>(i)]); };
  EXPECT_EQ(k(0)->partnership, 1);
  EXPECT_EQ(k(1)->partnership, 0);  // a seat target measures North-South
  EXPECT_EQ(k(2)->partnership, 1);
  EXPECT_TRUE(k(2)->flag);
  // Seats run from 0 to 3. A partnership word is no seat, so the field holds 4, the same value
  // mParseSeat gives for an unknown word.
  EXPECT_EQ(k(3)->seat, 4);
  EXPECT_EQ(k(4)->suit, 1);
  // For this kind the two stopper words take the places of the minimum and the maximum.
  EXPECT_EQ(k(4)->min, HALF_STOPPER);
  EXPECT_EQ(k(4)->max, DOUBLE_STOPPER);
}

TEST(ConvPracticeDB, DropsRecordsWhoseRuleFailsAndReadsOnAfterThem) {
  using namespace ConvSlot;
  // Jacoby transfers (slot 7) are off in the plain profile.
  auto rule = [](const char* relation, int value) {
    // The constraint in front of the rule has to vanish with its record. The one behind it has the
    // unknown kind 99 and no braces, so an empty error shows that the reader jumps to the end of
    // the record once the rule fails.
    return std::string("#BEGIN_DEAL_SPEC 0 9 FALSE 0 #BEGIN_HAND_CONSTRAINT 2 { SOUTH 0 5 } #END_HAND_CONSTRAINT ") +
           "#BEGIN_CONVENTIONAL_RULE NORTH_SOUTH 7 " + relation + " " + std::to_string(value) +
           " #END_CONVENTIONAL_RULE #BEGIN_HAND_CONSTRAINT 99 broken #END_DEAL_SPEC ";
  };
  // With slot 7 at 0, both \"is 1\" and \"is not 0\" are false. Each record is dropped, which
  // leaves only the good one that follows it.
  for (const auto& [text, kept] : {std::pair{rule("SLOT_IS", 1), 1u}, std::pair{rule("SLOT_NOT", 0), 1u}}) {
    const auto db = read(text + kOneNtRecord);
    EXPECT_EQ(db->mError(), "") << text;
    ASSERT_EQ(db->m_dealSpecs.size(), kept) << text;
    EXPECT_EQ(db->m_dealSpecs[0].m_dealSubType, 5) << text;
  }
}

TEST(ConvPracticeDB, AdjustsCopiesOfTheProfilesAndLeavesTheCallersAsTheyWere) {
  using namespace ConvSlot;
  using namespace ConvValue;
  const CFixedLenVecPartnership2<sPairProfile> mine = plainProfiles();
  // Three types are chosen at once, so the adjustments for all of them add up in one set of
  // profiles, while the text itself holds a record of type 0 only.
  const auto db = CConvPracticeDB::FromText(kOneNtRecord, {100, 42, 0}, true, mine);
  EXPECT_EQ(db->mError(), "");
  EXPECT_EQ(mine[1].m_biddingConventions.mGetSetting(NEGATIVE_DOUBLES), IS_OFF);
  EXPECT_EQ(mine[1].m_biddingConventions.mGetSetting(TWO_LEVEL_OPENINGS), STRONG_TWOS);
  // The changes are expected at index 1, East-West. Index 0 must still equal the caller's profile.
  EXPECT_EQ(db->mProfiles()[1].m_biddingConventions.mGetSetting(NEGATIVE_DOUBLES), IS_ON);
  EXPECT_EQ(db->mProfiles()[1].m_biddingConventions.mGetSetting(TWO_LEVEL_OPENINGS), WEAK_TWOS);
  EXPECT_TRUE(db->mProfiles()[0].m_biddingConventions == mine[0].m_biddingConventions);
}

TEST(ConvPracticeDB, AMissingOrUnreadableFileEndsWithAMessage) {
  const CConvPracticeDB missing("/nonexistent/CPractice/ConvPracticeDB.in", {0}, true, plainProfiles());
  EXPECT_NE(missing.mError().find("cannot be opened"), std::string::npos);
  // A folder opens as a stream whose first read fails: the reading stops with a message.
  const CConvPracticeDB folder(::testing::TempDir(), {0}, true, plainProfiles());
  // Only some message is asked for, not its wording, since whether a folder opens as a stream at
  // all depends on the platform.
  EXPECT_FALSE(folder.mError().empty());
  EXPECT_TRUE(folder.m_dealSpecs.empty());
}

TEST(ConvPracticeDB, ValueWordsAreWholeAndCaseSensitive) {
  EXPECT_EQ(CConvPracticeDB::mParseSeat("SOUTH"), 2);
  // Seats and strains answer an unknown word with the number after their last valid one: 4 after
  // the seats 0 to 3, and 5 after the strains 0 to 4. A caller has to test for it.
  EXPECT_EQ(CConvPracticeDB::mParseSeat("South"), 4);
  EXPECT_EQ(CConvPracticeDB::mParseStrain("NOTRUMPS"), 4);
  EXPECT_EQ(CConvPracticeDB::mParseStrain("SPADE"), 5);
  EXPECT_EQ(CConvPracticeDB::mParseStopper("DOUBLE_STOPPER"), 3);
  // Stopper and Boolean words have no such spare number and throw instead. What is thrown is a
  // plain C string, which a handler for std::exception would not catch.
  EXPECT_THROW(CConvPracticeDB::mParseStopper("STOPPER"), const char*);
  EXPECT_THROW(CConvPracticeDB::mParseBool("true"), const char*);
}

// --- The program's own database ----------------------------------------------------------

std::string fileText(const std::string& path) {
  // A file that does not open gives an empty string rather than an exception; the callers assert
  // that the text, or what was read from it, is not empty.
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The deal types of the file, in file order.
std::vector<int> typesOfFile(const std::string& text) {
  // A linear search keeps the order of first appearance, which a set would lose.
  std::vector<int> types;
  std::istringstream in(text);
  std::string w;
  // The second read replaces the marker in w by the word after it, the type number. A word there
  // that is no number makes std::stoi throw.
  while (in >> w)
    if (w == "#BEGIN_DEAL_SPEC" && in >> w && std::find(types.begin(), types.end(), std::stoi(w)) == types.end())
      types.push_back(std::stoi(w));
  return types;
}

// The profiles of a practice of the type: both partnerships answer at once, North-South plays
// the convention.
CFixedLenVecPartnership2<sPairProfile> practiceProfiles(int type) {
  CFixedLenVecPartnership2<sPairProfile> p;
  for (int i = 0; i < 2; ++i) p[i].m_levels.m_biddingLevel = 0;
  // The deal type of the file serves directly as the number of the item to select.
  p[0].m_biddingConventions.mSelectItem(type);
  return p;
}

// The calls that four computer players make on a deal number, from its dealer on.
std::vector<TCall> computerAuction(int dealNumber, const CFixedLenVecPartnership2<sPairProfile>& profiles) {
  CTableSupervisor t(sDealSpecification(0), 4, CFixedLenVecPlayer4<bool>(false), profiles, 0, 0, false,
                     CFixedLenVecPlayer4<bool>(false), false, nullptr);
  sTsHelperArrays exchange;
  sTableRequest deal;
  // The table is given the deal by number, with dealer and vulnerability worked out from that same
  // number, so the number alone fixes the whole replay.
  deal.m_Command = CV_NEXT_DEAL_SPECIFIED;
  deal.m_Deal = CDeal(dealNumber);
  deal.m_Seat = DealerOfNumber(dealNumber);
  deal.m_VulnerableNS = VulnerableOfNumber(dealNumber, 0);
  deal.m_VulnerableEW = VulnerableOfNumber(dealNumber, 1);
  t.mDoCommand(deal, exchange);
  // The bound keeps a table that never closes its auction from hanging the test; the calls made up
  // to then are returned.
  for (int guard = 0; guard < 60 && t.m_AuctionInProgress; ++guard) {
    sTableRequest step;
    step.m_Command = CV_STEP_FORWARD;
    t.mDoCommand(step, exchange);
  }
  std::vector<TCall> calls;
  for (int i = 0; i < t.m_CallCount; ++i) calls.push_back(t.mGetCallArray(i));
  return calls;
}

TEST(PracticeDatabaseFile, ForEachConventionDealsAreFoundOnWhichTheComputerBidsIt) {
  InstallBiddingEngine();
  const std::string path = PracticeDatabasePath(VIVAZE_PRACTICE_DATA_DIR);
  const std::string text = fileText(path);
  ASSERT_FALSE(text.empty()) << path;
  const std::vector<int> types = typesOfFile(text);
  // Without a lower limit, a file in which no markers were found would let the loop below pass
  // without checking anything.
  ASSERT_GE(types.size(), 8u);
  const CPracticeStringDB texts(PracticeTextTablePath(VIVAZE_PRACTICE_DATA_DIR, 0));
  for (int type : types) {
    SCOPED_TRACE("deal type " + std::to_string(type));
    // A database is read anew for each type, so that its records and its adjusted profiles belong
    // to this convention alone.
    const CConvPracticeDB db(path, {type}, true, practiceProfiles(type));
    ASSERT_EQ(db.mError(), "");
    ASSERT_FALSE(db.m_dealSpecs.empty());
    for (const DealSpec& s : db.m_dealSpecs)
      EXPECT_NE(texts.mGetString(s.m_dealSubType), "") << "no text for subtype " << s.m_dealSubType;
    // The first number differs by type but is fixed, so a failure can be repeated: type 3 starts
    // at 1000 + 3 * 7919 = 24757.
    CDealFinder finder(db.m_dealSpecs, 1000 + type * 7919, 2, db.mProfiles());
    // Bounded, so that a convention whose deals do not turn up fails with the number of deals
    // tried instead of searching on.
    for (int i = 0; i < 3000 && !finder.mIsDone(); ++i) finder.mStep(100);
    ASSERT_TRUE(finder.mIsDone()) << finder.mNumTested() << " deals tried";
    ASSERT_TRUE(finder.mProblems().empty()) << finder.mProblems().front();
    for (const sFoundDeal& f : finder.mGetFoundDeals()) {
      const std::vector<TCall> auction = computerAuction(f.m_dealNumber, db.mProfiles());
      // The record that matched: the one of its subtype.
      const auto spec = std::find_if(db.m_dealSpecs.begin(), db.m_dealSpecs.end(),
                                     [&](const DealSpec& s) { return s.m_dealSubType == f.m_dealSubType; });
      ASSERT_NE(spec, db.m_dealSpecs.end());
      // The record's sequence starts at its own dealer, while the auction starts at the dealer of
      // the deal number; the seats between them must pass. Sequence from South (2), deal dealt by
      // seat 3: (2 - 3 + 4) % 4 = 3 passes. Adding 4 keeps the remainder from going negative.
      const auto passes = static_cast<std::size_t>((spec->m_dealer - DealerOfNumber(f.m_dealNumber) + 4) % 4);
      // Has to be an assertion, as the lines below index the auction up to this length.
      ASSERT_GE(auction.size(), passes + spec->m_calls.size()) << f.m_dealNumber;
      for (std::size_t i = 0; i < passes; ++i) EXPECT_EQ(auction[i], PASS) << f.m_dealNumber;
      for (std::size_t i = 0; i < spec->m_calls.size(); ++i)
        if (spec->m_calls[i] != kAnyCall) {
          EXPECT_EQ(auction[passes + i], spec->m_calls[i]) << f.m_dealNumber;
        }
      // The call right after the sequence, or a pass if the auction ended there. A near miss is
      // judged by this call, since its sequence stops before the conventional call; in a plain
      // record the conventional call is the last of the sequence itself.
      const TCall next = auction.size() > passes + spec->m_calls.size() ? auction[passes + spec->m_calls.size()] : PASS;
      if (f.m_isNearMiss)
        EXPECT_NE(next, f.m_targetCall) << f.m_dealNumber << ": the near miss made the conventional call";
      else
        EXPECT_EQ(auction[passes + spec->m_calls.size() - 1], f.m_targetCall) << f.m_dealNumber;
    }
  }
}

}  // namespace

// Every situation of the database is explained in every language, each table in its own words.
TEST(PracticeTextTables, EveryLanguageExplainsEverySituation) {
  const std::string path = PracticeDatabasePath(VIVAZE_PRACTICE_DATA_DIR);
  const std::vector<int> types = typesOfFile(fileText(path));
  ASSERT_FALSE(types.empty());
  // Several records may share a subtype; the set has each text checked once, which the test for
  // repeated texts relies on.
  std::set<int> subtypes;
  for (int type : types) {
    const CConvPracticeDB db(path, {type}, true, practiceProfiles(type));
    for (const DealSpec& s : db.m_dealSpecs) subtypes.insert(s.m_dealSubType);
  }
  // An empty set would let every language pass unchecked.
  ASSERT_FALSE(subtypes.empty());
  const CPracticeStringDB english(PracticeTextTablePath(VIVAZE_PRACTICE_DATA_DIR, 0));
  for (int language : {1, 2, 3}) {
    const std::string table = PracticeTextTablePath(VIVAZE_PRACTICE_DATA_DIR, language);
    const CPracticeStringDB texts(table);
    // Started afresh for each language, so only repeats within one table count.
    std::set<std::string> seen;
    for (int subtype : subtypes) {
      const std::string text = texts.mGetString(subtype);
      EXPECT_NE(text, "") << table << " has no text " << subtype;
      EXPECT_NE(text, english.mGetString(subtype)) << table << " keeps the English text " << subtype;
      // Exactly one line break: each text consists of two parts.
      EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << table << " " << subtype;
      // The second member of the result is false when the same text was already put in for another
      // subtype.
      EXPECT_TRUE(seen.insert(text).second) << table << " repeats the text of " << subtype;
    }
  }
}

