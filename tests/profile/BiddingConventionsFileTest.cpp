#include <unistd.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "profile/BiddingConventionTables.h"
#include "tests/platform/PlatformTestSupport.h"
#include "profile/BiddingConventions.h"
#include "ProfileTestSupport.h"

namespace {

using profile_test::get;
using profile_test::set;
using profile_test::slotOf;
using profile_test::valueOf;

std::string written(const sBiddingConventions& c) {
  std::ostringstream out;
  WriteBiddingConventions(out, c);
  return out.str();
}

// Reads a section the way the loader does: from the defaults.
sBiddingConventions readFromDefaults(const std::string& text) {
  sBiddingConventions c;
  std::istringstream in(text);
  ReadBiddingConventions(in, c);
  return c;
}

// The slots (but the point-counting method, which the section does not hold) that differ.
std::string slotDifferences(const sBiddingConventions& a, const sBiddingConventions& b) {
  std::string out;
  for (int s = 0; s < kConventionSlotCount; ++s) {
    if (s == ConvSlot::POINT_COUNTING_METHOD || a.mGetSetting(s) == b.mGetSetting(s)) continue;
    out += std::string(ConventionSlotNames[s]) + ": " + std::string(ConventionValueNames[a.mGetSetting(s)]) + " vs " +
           std::string(ConventionValueNames[b.mGetSetting(s)]) + "; ";
  }
  return out;
}

std::string section(const std::vector<std::string>& lines, const char* eol = "\r\n") {
  std::string out = std::string(eol) + "#START_BIDDING_CONVENTIONS" + eol;
  for (const std::string& l : lines) out += l + eol;
  return out + "#END_BIDDING_CONVENTIONS" + eol + eol;
}

// A card reached by the pages: a system, then random changes through allowed pairs only.
sBiddingConventions randomCard(std::mt19937& rng) {
  sBiddingConventions c;
  const int systems[] = {6, 7, 8, 9, 10, 11, 12, 13};
  c.mSetConvention(ConvSlot::BIDDING_SYSTEM, systems[rng() % 8], false);
  const int steps = 5 + static_cast<int>(rng() % 60);
  for (int i = 0; i < steps; ++i) {
    const sConventionPair& p = ConventionPairTable[rng() % kConventionPairCount];
    if (p.m_slot == ConvSlot::BIDDING_SYSTEM) continue;
    if (c.mGetSetting(p.m_slot) == p.m_value || !c.mIsPairAllowed(p.m_slot, p.m_value)) continue;
    c.mSetConvention(p.m_slot, p.m_value, false);
  }
  return c;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Writer

TEST(ConventionSectionWriter, DefaultCardLayout) {
  const std::string text = written(sBiddingConventions());
  // Split on CRLF; a bare LF anywhere would be a wrong line end.
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t end = text.find("\r\n", pos);
    ASSERT_NE(end, std::string::npos) << "text must end with CRLF";
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  for (const std::string& l : lines) EXPECT_EQ(l.find('\n'), std::string::npos) << l;
  ASSERT_EQ(lines.size(), 106u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "#START_BIDDING_CONVENTIONS");
  EXPECT_EQ(lines[2], "BIDDING_SYSTEM\t\t\t\t\tSTANDARD_AMERICAN");
  EXPECT_EQ(lines[104], "#END_BIDDING_CONVENTIONS");
  EXPECT_EQ(lines[105], "");
  struct Expected {
    int line;
    const char* text;
  };
  const Expected expected[] = {
      {3, "TWO_LEVEL_OPENINGS\t\t\t\tSTRONG_TWOS"},
      {42, "COMPREHENSIVE_TWO_SUITER_CONVENTION\t\tNO_CONVENTION"},
      {28, "LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED\t\tIS_OFF"},
      {88, "BART\t\t\t\t\t\tNOT_APPLICABLE"},
      {85, "CUE_BID_RESPONSE_TO_OVERCALL\t\t\tGENERIC_FORCE"},
      // POINT_COUNTING_METHOD (slot 89) is skipped: slot 90 follows slot 88.
      {90, "JACOBY_SUPER_ACCEPTS\t\t\t\tNOT_APPLICABLE"},
      {91, "JUMP_RAISE_RESPONSE_TO_OVERCALL\t\t\tJUMP_RAISE_INV"},
      {103, "GOREN\t\t\t\t\t\tIS_OFF"},
  };
  for (const Expected& e : expected) EXPECT_EQ(lines[e.line], e.text) << "line " << e.line;
  for (int i = 2; i < 104; ++i) {
    EXPECT_EQ(lines[i].find("POINT_COUNTING_METHOD"), std::string::npos);
    // Name, 2..6 tabs, value name: no blank, comment or number of its own.
    const size_t tab = lines[i].find('\t');
    const size_t value = lines[i].find_first_not_of('\t', tab);
    ASSERT_NE(tab, std::string::npos) << lines[i];
    EXPECT_EQ((55 - tab) / 8, value - tab) << lines[i];
    EXPECT_EQ(lines[i].find_first_of(" ;"), std::string::npos) << lines[i];
  }
}

TEST(ConventionSectionWriter, WritesAtTheStreamPositionAndReturnsIt) {
  std::ostringstream out;
  out << "before";
  std::ostream& back = WriteBiddingConventions(out, sBiddingConventions());
  EXPECT_EQ(&back, &out);
  EXPECT_EQ(out.str().rfind("before\r\n#START_BIDDING_CONVENTIONS\r\n", 0), 0u);
}

// ---------------------------------------------------------------------------------------------
// Reader

TEST(ConventionSectionReader, AcceptedLineForms) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* slot;
    const char* value;
  };
  const Case cases[] = {
      {"written form", {"TWO_LEVEL_OPENINGS\t\t\t\tWEAK_TWOS"}, "TWO_LEVEL_OPENINGS", "WEAK_TWOS"},
      {"blank and comment", {"TWO_LEVEL_OPENINGS WEAK_TWOS ; weak twos please"}, "TWO_LEVEL_OPENINGS", "WEAK_TWOS"},
      {"surrounding blanks", {"  \tSMOLEN \t IS_ON\t  "}, "SMOLEN", "IS_ON"},
      {"comment only", {"; SMOLEN IS_ON"}, "SMOLEN", "IS_OFF"},
      {"unknown slot skipped", {"NO_SUCH_SLOT IS_ON", "SMOLEN IS_ON"}, "SMOLEN", "IS_ON"},
      {"number as slot skipped", {"12 IS_ON"}, "SMOLEN", "IS_OFF"},
      {"point count kept elsewhere",
       {"POINT_COUNTING_METHOD LONG_SUIT_POINT_COUNT"},
       "POINT_COUNTING_METHOD",
       "SHORT_SUIT_POINT_COUNT"},
      {"another section's marker", {"#START_REST_OF_PROFILE", "SMOLEN IS_ON"}, "SMOLEN", "IS_ON"},
      {"any order", {"GOREN IS_ON", "SMOLEN IS_ON"}, "GOREN", "IS_ON"},
  };
  for (const Case& k : cases) {
    const sBiddingConventions c = readFromDefaults(section(k.lines));
    EXPECT_EQ(c.m_status, 0) << k.what;
    EXPECT_EQ(get(c, k.slot), valueOf(k.value)) << k.what;
  }
}

TEST(ConventionSectionReader, DamagedSectionsAreMarkedAndChangeNoValue) {
  const std::string good = "SMOLEN IS_ON";
  struct Case {
    const char* what;
    std::string text;
  };
  const std::string full = section({good});
  const Case cases[] = {
      {"misspelt value", section({good, "TWO_LEVEL_OPENINGS WEAK_TWO"})},
      {"slot without a value", section({good, "FORCE_MATCHPOINT_MODE"})},
      {"number for a value", section({good, "TWO_LEVEL_OPENINGS 15"})},
      {"value of another slot", section({good, "TWO_LEVEL_OPENINGS ONE_NT_10_12"})},
      {"IGNORED", section({good, "TWO_LEVEL_OPENINGS IGNORED"})},
      {"pair not allowed now", section({good, "RESPONSE_TO_STRONG_TWO_CLUBS TWO_DIAMONDS_WAITING"})},
      {"cut off inside a line", full.substr(0, full.find("IS_ON") + 3)},
  };
  for (const Case& k : cases) {
    sBiddingConventions c;
    set(c, "GOREN", "IS_ON");  // a value of the card before reading
    sBiddingConventions before = c;
    std::istringstream in(k.text);
    EXPECT_NO_THROW(ReadBiddingConventions(in, c)) << k.what;
    EXPECT_EQ(c.m_status, 8) << k.what;
    before.m_status = 8;
    EXPECT_TRUE(c == before) << k.what << ": " << slotDifferences(before, c);
  }
}

TEST(ConventionSectionReader, ASectionWithoutItsEndMarkerKeepsTheLinesRead) {
  // The stream ends where the end marker would come: what was read stands, and nothing is wrong.
  const std::string full = section({"BIDDING_SYSTEM ACOL", "SMOLEN IS_ON", "GOREN IS_ON"});
  const sBiddingConventions cut = readFromDefaults(full.substr(0, full.find("#END")));
  EXPECT_EQ(cut.m_status, 0);
  EXPECT_TRUE(cut == readFromDefaults(full)) << slotDifferences(readFromDefaults(full), cut);
  EXPECT_EQ(get(cut, "BIDDING_SYSTEM"), valueOf("ACOL"));
  EXPECT_EQ(get(cut, "GOREN"), valueOf("IS_ON"));
  // Cut off after the first line: that line alone is applied, the rest stays as it was.
  sBiddingConventions c;
  set(c, "GOREN", "IS_ON");
  std::istringstream in(full.substr(0, full.find("SMOLEN")));
  ReadBiddingConventions(in, c);
  EXPECT_EQ(c.m_status, 0);
  EXPECT_EQ(get(c, "BIDDING_SYSTEM"), valueOf("ACOL"));
  EXPECT_EQ(get(c, "SMOLEN"), get(readFromDefaults(section({"BIDDING_SYSTEM ACOL"})), "SMOLEN"));
  // A refused line in a section without its end marker still marks it and changes nothing.
  sBiddingConventions d;
  const sBiddingConventions before = d;
  const std::string refused = section({"SMOLEN IS_ON", "TWO_LEVEL_OPENINGS WEAK_TWO"});
  std::istringstream bad(refused.substr(0, refused.find("#END")));
  ReadBiddingConventions(bad, d);
  EXPECT_EQ(d.m_status, 8);
  EXPECT_EQ(get(d, "SMOLEN"), get(before, "SMOLEN"));
}

TEST(ConventionSectionReader, WhatLiesOutsideTheSection) {
  // No start marker: nothing is applied and nothing is wrong.
  sBiddingConventions c = readFromDefaults("SMOLEN IS_ON\r\nGOREN IS_ON\r\n");
  EXPECT_EQ(c.m_status, 0);
  EXPECT_TRUE(c == sBiddingConventions());
  // Lines after the end marker belong to the other sections and are left in the stream.
  std::istringstream in(section({"SMOLEN IS_ON"}) + "GOREN IS_ON\r\n#START_REST_OF_PROFILE\r\n");
  sBiddingConventions d;
  ReadBiddingConventions(in, d);
  EXPECT_EQ(d.m_status, 0);
  EXPECT_EQ(get(d, "SMOLEN"), valueOf("IS_ON"));
  EXPECT_EQ(get(d, "GOREN"), valueOf("IS_OFF"));
  std::string next;
  std::getline(in, next);
  std::getline(in, next);
  EXPECT_EQ(next, "GOREN IS_ON\r");
  // An empty stream leaves the set alone.
  EXPECT_TRUE(readFromDefaults("") == sBiddingConventions());
}

TEST(ConventionSectionReader, LineEndsOfEitherKind) {
  const std::vector<std::string> lines = {"BIDDING_SYSTEM ACOL", "SMOLEN IS_ON", "GOREN IS_ON"};
  const sBiddingConventions crlf = readFromDefaults(section(lines, "\r\n"));
  const sBiddingConventions lf = readFromDefaults(section(lines, "\n"));
  EXPECT_EQ(crlf.m_status, 0);
  EXPECT_EQ(get(crlf, "BIDDING_SYSTEM"), valueOf("ACOL"));
  EXPECT_EQ(get(crlf, "GOREN"), valueOf("IS_ON"));
  EXPECT_TRUE(crlf == lf);
}

TEST(ConventionSectionReader, ALateSystemLineResetsTheLinesBeforeIt) {
  const sBiddingConventions c = readFromDefaults(section({"SMOLEN IS_ON", "BIDDING_SYSTEM ACOL", "GOREN IS_ON"}));
  EXPECT_EQ(c.m_status, 0);
  EXPECT_EQ(get(c, "SMOLEN"), valueOf("IS_OFF"));
  EXPECT_EQ(get(c, "GOREN"), valueOf("IS_ON"));
  EXPECT_EQ(get(c, "THREE_NT_OPENING"), valueOf("GAMBLING_3NT_CONVENTION"));
  // Naming the system the card already holds resets nothing.
  const sBiddingConventions d = readFromDefaults(section({"SMOLEN IS_ON", "BIDDING_SYSTEM STANDARD_AMERICAN"}));
  EXPECT_EQ(get(d, "SMOLEN"), valueOf("IS_ON"));
}

TEST(ConventionSectionReader, LongLinesEndNothing) {
  const std::string longName(400, 'X');
  const sBiddingConventions c = readFromDefaults(section({longName + " IS_ON", "SMOLEN IS_ON " + longName}));
  // The first is an unknown slot; the second names an unknown value.
  EXPECT_EQ(c.m_status, 8);
  const sBiddingConventions d = readFromDefaults(section({longName, "SMOLEN IS_ON"}));
  EXPECT_EQ(d.m_status, 0);
  EXPECT_EQ(get(d, "SMOLEN"), valueOf("IS_ON"));
}

TEST(ConventionSectionReader, ReturnsItsStream) {
  std::istringstream in(section({}));
  sBiddingConventions c;
  EXPECT_EQ(&ReadBiddingConventions(in, c), &in);
}

// ---------------------------------------------------------------------------------------------
// Write, then read

TEST(ConventionSectionRoundTrip, ALaterSlotsRuleDoesNotUndoAnEarlierChoice) {
  // ARTIFICIAL_MINORS_AFTER_DOUBLE (slot 69) turns TRUSCOTT_2NT_CONVENTION (slot 16) on once;
  // the card then turned Truscott off again and must read back that way.
  sBiddingConventions c;
  set(c, "ARTIFICIAL_MINORS_AFTER_DOUBLE", "IS_ON");
  ASSERT_EQ(get(c, "TRUSCOTT_2NT_CONVENTION"), valueOf("IS_ON"));
  set(c, "TRUSCOTT_2NT_CONVENTION", "IS_OFF");
  const sBiddingConventions back = readFromDefaults(written(c));
  EXPECT_EQ(back.m_status, 0);
  EXPECT_EQ(slotDifferences(c, back), "");
  EXPECT_EQ(get(back, "TRUSCOTT_2NT_CONVENTION"), valueOf("IS_OFF"));
}

TEST(ConventionSectionRoundTrip, DefaultAndEverySystem) {
  for (int system : {6, 7, 8, 9, 10, 11, 12, 13}) {
    sBiddingConventions c;
    c.mSetConvention(0, system, false);
    const sBiddingConventions back = readFromDefaults(written(c));
    EXPECT_EQ(back.m_status, 0) << system;
    EXPECT_TRUE(back == c) << system << ": " << slotDifferences(c, back);
  }
}

TEST(ConventionSectionRoundTrip, RandomCardsReadBackEqual) {
  std::mt19937 rng(20261215);
  for (int n = 0; n < 300; ++n) {
    const sBiddingConventions c = randomCard(rng);
    const std::string text = written(c);
    const sBiddingConventions back = readFromDefaults(text);
    ASSERT_EQ(back.m_status, 0) << text;
    ASSERT_EQ(slotDifferences(c, back), "") << "card " << n << "\n" << text;
    // The locks are those the read card's own changes made (they may differ in rare cards).
  }
}

TEST(ConventionSectionRoundTrip, APairThatASuperDaemonRuleForbidsOnlyOnSomeRoads) {
  // Under ACOL, strong twos forbid ARTIFICIAL_TWO_LEVEL_OPENINGS = NOT_APPLICABLE only when
  // they move the slot away from it. Reached by way of weak twos, the pair stays allowed and
  // can be chosen; reading the card back builds ACOL with strong twos at once and forbids it.
  sBiddingConventions c;
  set(c, "BIDDING_SYSTEM", "ACOL");
  set(c, "TWO_LEVEL_OPENINGS", "WEAK_TWOS");
  set(c, "TWO_LEVEL_OPENINGS", "STRONG_TWOS");
  ASSERT_TRUE(c.mIsPairAllowed(slotOf("ARTIFICIAL_TWO_LEVEL_OPENINGS"), valueOf("NOT_APPLICABLE")));
  set(c, "ARTIFICIAL_TWO_LEVEL_OPENINGS", "NOT_APPLICABLE");
  const sBiddingConventions back = readFromDefaults(written(c));
  EXPECT_EQ(back.m_status, 0);
  EXPECT_EQ(slotDifferences(c, back), "");
}

TEST(ConventionSectionRoundTrip, LinesNoCardCouldHoldStayDamaged) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int status;
    const char* slot;
    const char* value;
  };
  const Case cases[] = {
      // Texas transfers force Jacoby transfers on: a card never holds Texas without Jacoby.
      {"forced slot", {"TEXAS_TRANSFERS IS_ON", "JACOBY_TRANSFERS IS_OFF"}, 8, "TEXAS_TRANSFERS", "IS_OFF"},
      // Smolen moves a natural 2C to Stayman and forbids it; the later line wins by the rules.
      {"rule of a later line",
       {"RESPONSE_OF_2C_TO_1NT NATURAL_MEANING", "SMOLEN IS_ON"},
       0,
       "RESPONSE_OF_2C_TO_1NT",
       "STAYMAN_CONVENTION"},
      // Forbidden first, allowed by a later line: the card holds both.
      {"allowed by a later line",
       {"SMOLEN IS_ON", "RESPONSE_OF_2C_TO_1NT NATURAL_MEANING", "SMOLEN IS_OFF"},
       0,
       "RESPONSE_OF_2C_TO_1NT",
       "NATURAL_MEANING"},
  };
  for (const Case& k : cases) {
    const sBiddingConventions c = readFromDefaults(section(k.lines));
    EXPECT_EQ(c.m_status, k.status) << k.what;
    EXPECT_EQ(get(c, k.slot), valueOf(k.value)) << k.what;
  }
}

// ---------------------------------------------------------------------------------------------
// Files

class ConventionFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("conv-files-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  std::filesystem::path dir_;
};

TEST_F(ConventionFiles, SaveThenLoad) {
  sBiddingConventions c;
  set(c, "BIDDING_SYSTEM", "LA_MAJEURE");
  set(c, "SMOLEN", "IS_ON");
  ASSERT_TRUE(c.mSaveToFile(path("card.kvp")));
  sBiddingConventions back;
  set(back, "GOREN", "IS_ON");
  back.mLoadFromFile(path("card.kvp"));
  EXPECT_EQ(back.m_status, 0);
  EXPECT_TRUE(back == c) << slotDifferences(c, back);
  // The file holds exactly the section, with its own line ends.
  std::ifstream in(path("card.kvp"), std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  EXPECT_EQ(all.str(), written(c));
}

TEST_F(ConventionFiles, SavingCutsAnOldFile) {
  {
    std::ofstream out(path("card.kvp"), std::ios::binary);
    out << std::string(20000, 'x');
  }
  sBiddingConventions().mSaveToFile(path("card.kvp"));
  EXPECT_EQ(std::filesystem::file_size(path("card.kvp")), written(sBiddingConventions()).size());
}

TEST_F(ConventionFiles, FilesThatCannotBeOpenedChangeNothing) {
  sBiddingConventions c;
  set(c, "SMOLEN", "IS_ON");
  const sBiddingConventions before = c;
  c.mLoadFromFile(path("missing.kvp"));
  EXPECT_TRUE(c == before);
  EXPECT_FALSE(c.mSaveToFile(path("no-such-dir/card.kvp")));
  EXPECT_FALSE(std::filesystem::exists(path("no-such-dir")));
}

TEST_F(ConventionFiles, AFullDiskKeepsTheOldFileAndSaysSo) {
  sBiddingConventions old;
  set(old, "SMOLEN", "IS_ON");
  ASSERT_TRUE(old.mSaveToFile(path("card.kvp")));
  sBiddingConventions c;
  set(c, "GOREN", "IS_ON");
  {
    platformtest::FullDisk full(64);
    EXPECT_FALSE(c.mSaveToFile(path("card.kvp")));
  }
  std::ifstream in(path("card.kvp"), std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  EXPECT_EQ(all.str(), written(old));
  std::size_t entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir_)) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1u);  // no temporary file left behind
}

TEST_F(ConventionFiles, LoadingStartsFromTheDefaults) {
  {
    std::ofstream out(path("card.kvp"), std::ios::binary);
    out << section({"GOREN IS_ON"});
  }
  sBiddingConventions c;
  set(c, "SMOLEN", "IS_ON");
  c.m_status = 9;
  c.mLoadFromFile(path("card.kvp"));
  EXPECT_EQ(c.m_status, 0);
  EXPECT_EQ(get(c, "SMOLEN"), valueOf("IS_OFF"));
  EXPECT_EQ(get(c, "GOREN"), valueOf("IS_ON"));
}

TEST_F(ConventionFiles, ADamagedFileLoadsAsTheDefaultsMarkedDamaged) {
  {
    std::ofstream out(path("card.kvp"), std::ios::binary);
    out << section({"SMOLEN IS_ON", "TWO_LEVEL_OPENINGS WEAK_TWO", "GOREN IS_ON"});
  }
  sBiddingConventions c;
  set(c, "TEXAS_TRANSFERS", "IS_ON");
  c.mLoadFromFile(path("card.kvp"));
  EXPECT_EQ(c.m_status, 8);
  sBiddingConventions defaults;
  defaults.m_status = 8;
  EXPECT_TRUE(c == defaults) << slotDifferences(defaults, c);
}
