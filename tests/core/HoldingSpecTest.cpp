/*
 * Verifies the nine lead-pattern tables against hand-written labels, and the code that prints,
 * finds and matches a pattern. A TableView wraps each table with its row access, finder and
 * labels, so one loop can treat tables of different types alike; allTables() builds the list. Two
 * lookups are kept apart: a finder looks for a row with the same six fields, while matching asks
 * which row fits a real holding. Rows overlap, so matching depends on row order. The last test
 * walks every possible holding to show that no row is hidden by earlier ones.
 */
#include "core/HoldingSpec.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/core/CoreTestSupport.h"

namespace {

// The labels of every row of the nine lead-pattern tables, in row order, as the signals
// section of the pair-profile file prints them.
const std::vector<std::string> kUnbidOpeningLeadHoldingsAgainstNotrumpLabels = {
    "KQT9+",  "AKT9+",  "AQT9+",  "AKQT+",  "AKJT+",  "AKJ9+", "AQJT+", "AQJ9+",  "AJT9+",  "KQJ",    "QJT",
    "JT9",    "AKQ+",   "KQJx+",  "QJTx+",  "JT9x+",  "T98+",  "AKJx+", "KQTx+",  "QJ9x+",  "JT8x+",  "T97x+",
    "AT9xx+", "KT9xx+", "AQJx+",  "AJTx+",  "KJTx+",  "AT9x",  "KT9x",  "QT9x+",  "A98xx+", "K98xx+", "A98x",
    "K98x",   "T9xxx+", "98xxx+", "Txxxx+", "9xxxx+", "T9xx",  "98xx",  "Txxx",   "9xxx",   "AKxxx+", "KQxxx+",
    "QJxxx+", "JTxxx+", "AKxx",   "KQxx",   "QJxx",   "JTxx",  "xxxx",  "xxxxx+", "Hxxxx+", "HHxxx+", "HHHxx+",
    "Hxxx",   "HHxx",   "HHHx",   "AKJ",    "KQT",    "QJ9",   "JT8",   "T97",    "AJT",    "KJT",    "AT9",
    "KT9",    "QT9",    "A98",    "K98",    "T9x",    "98x",   "Txx",   "9xx",    "AKx",    "KQx",    "QJx",
    "JTx",    "ATx",    "KTx",    "QTx",    "AJx",    "KJx",   "AQJ",   "AQx",    "xxx",    "Hxx",    "AK",
    "JT",     "xx",     "Hx",     "HH",
};
// In a label the rank letters are cards that must be held, H is an unnamed honour, x a further
// card and a final + an open upper length.
const std::vector<std::string> kPdSuitOpeningLeadHoldingsAgainstNotrumpLabels = {
    "xxx", "Hxx", "AK", "JT", "xx", "Hx", "HH",
};
const std::vector<std::string> kBothSuitOpeningLeadHoldingsAgainstNotrumpLabels = {
    "xxx",
    "xxxx",
    "Hxx",
    "Hxxx+",
};
const std::vector<std::string> kOppSuitOpeningLeadHoldingsAgainstNotrumpLabels = {
    "KQJT+", "KQJ9+", "KQT9+", "QJT9+", "QJT8+", "QJ98+", "KJT9+", "KJT8+", "AJT9+", "AJT8+",
    "AT98+", "AT97+", "KT98+", "KT97+", "QT98+", "QT97+", "KQJx+", "KQTx+", "QJTx+", "QJ9x+",
    "AJTx+", "KJTx+", "AT9x+", "KT9x+", "QT9x+", "AKQJ+", "AKQT+", "AKQx+",
};
const std::vector<std::string> kUnbidOpeningLeadHoldingsAgainstSuitLabels = {
    "KQT9+",  "JT9",   "JT9x+", "KQT",    "KQTx+",  "QJ9",    "QJ9x+",  "JT8",    "JT8x+",  "AK",     "KQ",
    "QJ",     "JT",    "T9",    "xx",     "Hx",     "HH",     "AKQxx+", "AKQx",   "AKQ",    "AKxxx+", "AKxx",
    "AKx",    "KQx+",  "QJx+",  "JTxxx+", "T9xxx+", "98xxx+", "JTxx",   "T9xx",   "98xx",   "JTx",    "T9x",
    "98x",    "KJTx+", "QT9x+", "KT9x+",  "KJT",    "QT9",    "KT9",    "A98xx+", "K98xx+", "A98x",   "K98x",
    "Txxxx+", "Txxx",  "Txx",   "9xx",    "9xxx",   "9xxxx+", "AQJ+",   "AJT+",   "AT9+",   "A98",    "K98",
    "Axx",    "Hxx",   "xxx",   "xxxx",   "xxxxx+", "Axxx+",  "Hxxxx+", "HHxxx+", "Hxxx",   "HHxx",   "HHx",
};
const std::vector<std::string> kPdSuitOpeningLeadHoldingsAgainstSuitLabels = {
    "xxx", "xxxx", "xxxxx+", "AKQ+", "AKx+",
};
// The labels equal those of the partner-suit table above, yet the AKx+ rows differ in their
// considered ranks, so the two tables cannot share one finder.
const std::vector<std::string> kBothSuitOpeningLeadHoldingsAgainstSuitLabels = {
    "xxx", "xxxx", "xxxxx+", "AKQ+", "AKx+",
};
const std::vector<std::string> kUnbidLaterLeadHoldingsAgainstNotrumpLabels = {
    "AJTx+", "KJTx+", "AT9x+", "KT9x+", "QT9x+", "AJT", "KJT", "AT9", "KT9", "QT9",
};
const std::vector<std::string> kUnbidLaterLeadHoldingsAgainstSuitLabels = {
    "AKQ+",
    "AKx+",
    "KQ",
};

using Finder = int (*)(const int&, const int&, const int&, const int&, const int&, const int&);

// One lead table seen through its row access, its finder and its expected labels.
struct TableView {
  const char* name;
  // The row count is written by hand in allTables() and bounds the loops; EveryRowCarriesItsLabel
  // compares it with the number of labels.
  int rows;
  // Hides the table's own type behind one signature. The lambdas spell out their reference return
  // type because they would otherwise return a copy, and the reference given back here would
  // dangle.
  std::function<const HoldingSpec&(int)> row;
  Finder finder;
  // Points to one of the label vectors above, which live as long as the program; the view does not
  // own it.
  const std::vector<std::string>* labels;
};

// The order is part of the contract: tests below pick tables by position, with 0 and 4 for the
// unbid opening leads against notrump and against a suit, and 5 and 6 for the partner-suit and
// both-suit tables against a suit.
std::vector<TableView> allTables() {
  return {
      {"UnbidVsNT", 92, [](int i) -> const HoldingSpec& { return kUnbidOpeningLeadHoldingsAgainstNotrump[i]; },
       FindLeadPatternVsNT92, &kUnbidOpeningLeadHoldingsAgainstNotrumpLabels},
      {"PdSuitVsNT", 7, [](int i) -> const HoldingSpec& { return kPdSuitOpeningLeadHoldingsAgainstNotrump[i]; },
       FindLeadPatternVsNT7, &kPdSuitOpeningLeadHoldingsAgainstNotrumpLabels},
      {"BothSuitVsNT", 4, [](int i) -> const HoldingSpec& { return kBothSuitOpeningLeadHoldingsAgainstNotrump[i]; },
       FindLeadPatternVsNT4, &kBothSuitOpeningLeadHoldingsAgainstNotrumpLabels},
      {"OppSuitVsNT", 28, [](int i) -> const HoldingSpec& { return kOppSuitOpeningLeadHoldingsAgainstNotrump[i]; },
       FindLeadPatternVsNT28, &kOppSuitOpeningLeadHoldingsAgainstNotrumpLabels},
      {"UnbidVsSuit", 66, [](int i) -> const HoldingSpec& { return kUnbidOpeningLeadHoldingsAgainstSuit[i]; },
       FindLeadPatternVsSuit66, &kUnbidOpeningLeadHoldingsAgainstSuitLabels},
      {"PdSuitVsSuit", 5, [](int i) -> const HoldingSpec& { return kPdSuitOpeningLeadHoldingsAgainstSuit[i]; },
       FindLeadPatternVsSuit5A, &kPdSuitOpeningLeadHoldingsAgainstSuitLabels},
      {"BothSuitVsSuit", 5, [](int i) -> const HoldingSpec& { return kBothSuitOpeningLeadHoldingsAgainstSuit[i]; },
       FindLeadPatternVsSuit5B, &kBothSuitOpeningLeadHoldingsAgainstSuitLabels},
      {"UnbidLaterVsNT", 10, [](int i) -> const HoldingSpec& { return kUnbidLaterLeadHoldingsAgainstNotrump[i]; },
       FindLeadPatternVsNT10, &kUnbidLaterLeadHoldingsAgainstNotrumpLabels},
      {"UnbidLaterVsSuit", 3, [](int i) -> const HoldingSpec& { return kUnbidLaterLeadHoldingsAgainstSuit[i]; },
       FindLeadPatternVsSuit3, &kUnbidLaterLeadHoldingsAgainstSuitLabels},
  };
}

int find(const TableView& t, const HoldingSpec& p) {
  // The finder takes six plain ints, so swapped arguments would still compile; the order here has
  // to follow the finder's parameters.
  return t.finder(p.isHonourCount, p.heldMask, p.consideredMask, p.honourCount, p.minLength, p.maxLength);
}

// Scans from row 0 and stops at the first fit, giving -1 if no row fits. It serves as an
// independent reference for FirstMatchingLeadPattern.
int firstMatch(const TableView& t, int holding, int length) {
  for (int i = 0; i < t.rows; ++i)
    if (t.row(i).mMatches(holding, length)) return i;
  return -1;
}

using core_test::holdingOf;

}  // namespace

TEST(LeadPatternTables, EveryRowCarriesItsLabel) {
  for (const auto& t : allTables()) {
    ASSERT_EQ(static_cast<int>(t.labels->size()), t.rows) << t.name;
    for (int i = 0; i < t.rows; ++i) {
      // The old text must be replaced, not added to, hence a string that is not empty.
      std::string label = "stale text";
      t.row(i).mGetLabel(label);
      EXPECT_EQ(label, (*t.labels)[i]) << t.name << " row " << i;
      std::string same;
      // The free function and the member must print the same label for a row.
      HoldingPatternText(t.row(i), same);
      EXPECT_EQ(same, label) << t.name << " row " << i;
    }
  }
}

TEST(LeadPatternTables, RowsKeepTheTableInvariants) {
  for (const auto& t : allTables()) {
    std::set<std::string> labels;
    for (int i = 0; i < t.rows; ++i) {
      const HoldingSpec& r = t.row(i);
      EXPECT_GE(r.minLength, 2) << t.name << " " << i;
      // A length is either exact or open up to 13, which is what lets a label express it with or
      // without a plus.
      EXPECT_TRUE(r.maxLength == r.minLength || r.maxLength == 13) << t.name << " " << i;
      // The held cards must fit in the minimum length, since the rest is printed as x: AKx+ holds
      // two cards with a minimum of 3, which leaves one x.
      EXPECT_LE(std::popcount(static_cast<unsigned>(r.heldMask)), r.minLength) << t.name << " " << i;
      EXPECT_LE(r.honourCount, r.minLength) << t.name << " " << i;
      // Held ranks must be a subset of the considered ones. A considered rank that is not held
      // must be missing: AKx+ with 0x1800 out of 0x1C00 asks for ace and king without the queen.
      EXPECT_EQ(r.heldMask & ~r.consideredMask, 0) << t.name << " " << i;
      // There are two kinds of row. One counts honours and leaves both masks at zero; the other
      // names ranks by mask and leaves the count at zero.
      if (r.isHonourCount) {
        EXPECT_EQ(r.heldMask, 0) << t.name << " " << i;
        EXPECT_EQ(r.consideredMask, 0) << t.name << " " << i;
      } else {
        EXPECT_EQ(r.honourCount, 0) << t.name << " " << i;
      }
      std::string label;
      r.mGetLabel(label);
      // insert() reports false in second when the label is already in the set, so two rows with
      // one label fail here.
      EXPECT_TRUE(labels.insert(label).second) << t.name << " repeats " << label;
    }
  }
}

TEST(LeadPatternTables, EachFinderReturnsTheIndexOfEveryRow) {
  // Getting i back for each row also proves that no two rows of a table agree in all six fields.
  for (const auto& t : allTables())
    for (int i = 0; i < t.rows; ++i) EXPECT_EQ(find(t, t.row(i)), i) << t.name << " row " << i;
}

TEST(LeadPatternTables, FindersAnswerMinusOneForPatternsNotInTheirTable) {
  EXPECT_EQ(FindLeadPatternVsNT92(0, 0x1C00, 0x1C00, 0, 3, 13), 12);
  // Finders compare exactly: the same AKQ pattern with a maximum of 12 in place of 13 is not
  // found, although it describes a very similar holding.
  EXPECT_EQ(FindLeadPatternVsNT92(0, 0x1C00, 0x1C00, 0, 3, 12), -1);
  EXPECT_EQ(FindLeadPatternVsSuit5A(0, 0x1800, 0x1C00, 0, 3, 13), 4);
  // In this table AKx+ considers only ace and king, 0x1800, so the form that also rules out the
  // queen, 0x1C00, is absent.
  EXPECT_EQ(FindLeadPatternVsSuit5B(0, 0x1800, 0x1C00, 0, 3, 13), -1);
  EXPECT_EQ(FindLeadPatternVsSuit5B(0, 0x1800, 0x1800, 0, 3, 13), 4);
  // 0x0C00 is king and queen; the ace is considered as well and so must be missing.
  EXPECT_EQ(FindLeadPatternVsSuit3(0, 0x0C00, 0x1C00, 0, 2, 2), 2);
  EXPECT_EQ(FindLeadPatternVsNT10(1, 0, 0, 1, 3, 3), -1);
  EXPECT_EQ(FindLeadPatternVsNT4(1, 0, 0, 1, 4, 13), 3);
  EXPECT_EQ(FindLeadPatternVsNT28(0, 0, 0, 0, 0, 0), -1);
}

TEST(LeadPatternTables, RowAccessOutsideATableThrowsTheVectorText) {
  auto errorOf = [](auto f) -> std::string {
    try {
      f();
    } catch (const std::out_of_range& e) {
      return e.what();
    }
    return "";
  };
  // 92 is one past the last row. The text names the vector class that holds the table, not the
  // table.
  EXPECT_EQ(errorOf([] { (void)kUnbidOpeningLeadHoldingsAgainstNotrump[92]; }), "CFixedLenVec92::operator[]");
  EXPECT_EQ(errorOf([] { (void)kPdSuitOpeningLeadHoldingsAgainstSuit[-1]; }), "CFixedLenVec5::operator[]");
  EXPECT_EQ(errorOf([] { (void)kUnbidLaterLeadHoldingsAgainstSuit[3]; }), "CFixedLenVec3::operator[]");
}

TEST(HoldingSpec, LabelsOfHandMadePatterns) {
  struct Case {
    HoldingSpec spec;
    const char* label;
  };
  // The fields are honour-count flag, held mask, considered mask, honour count, minimum and
  // maximum length. The ace is 0x1000 and the deuce 0x0001, so 0x0D80 is K, Q, T and 9; with a
  // minimum of 4 no x is left and the open length adds the plus.
  const Case cases[] = {
      {{0, 0x0D80, 0x1F80, 0, 4, 13}, "KQT9+"},
      {{0, 0x1800, 0x1C00, 0, 3, 13}, "AKx+"},
      {{0, 0x0000, 0x1F80, 0, 3, 3}, "xxx"},
      {{1, 0, 0, 2, 5, 13}, "HHxxx+"},
      {{0, 0x1800, 0x1800, 0, 2, 2}, "AK"},
      {{0, 0x1E00, 0x1E00, 0, 2, 2}, "AKQJ"},  // no negative x
      {{1, 0, 0, 0, 0, 0}, ""},
      {{0, 0x0001, 0x1FFF, 0, 1, 13}, "2+"},
  };
  for (const auto& c : cases) {
    std::string label;
    c.spec.mGetLabel(label);
    EXPECT_EQ(label, c.label);
  }
}

TEST(LeadPatternTables, TheFirstMatchingRowWins) {
  const std::vector<TableView> t = allTables();
  const TableView& vsNT = t[0];
  const TableView& vsSuit = t[4];
  struct Case {
    const TableView* table;
    const char* cards;
    int row;
  };
  // Most of these cards fit several rows, and the expected row is the lowest. T2 gives row 90, Hx,
  // and not row 89, xx, because the ten counts as an honour.
  const Case cases[] = {
      {&vsNT, "KQT95", 0},                         // also KQTx+ and HHHxx+
      {&vsNT, "T8765", 36},                        // also Hxxxx+
      {&vsNT, "AK", 87},                           // also HH
      {&vsNT, "T2", 90},                           // xx needs the ten absent
      {&vsNT, "98", 89},    {&vsNT, "T98", 16},    // also Hxx
      {&vsNT, "AKQ", 12},   {&vsSuit, "AKQ", 19},  // also AKx
      {&vsSuit, "AJ5", 55},                        // also HHx
      {&vsSuit, "KJ9", 65}, {&t[6], "AKQ2", 3},    // AKQ+ before AKx+
      {&t[5], "AKQ2", 3},   {&t[5], "AK32", 4},
  };
  for (const auto& c : cases) {
    // The length passed on is the number of cards in the mask, so "KQT95" is tried with 5.
    const int h = holdingOf(c.cards);
    EXPECT_EQ(firstMatch(*c.table, h, std::popcount(static_cast<unsigned>(h))), c.row)
        << c.table->name << " " << c.cards;
  }
  // The library's own search must agree with the scan above for the same holdings, rows 0 and 65.
  EXPECT_EQ(FirstMatchingLeadPattern(kUnbidOpeningLeadHoldingsAgainstNotrump, holdingOf("KQT95"), 5), 0);
  EXPECT_EQ(FirstMatchingLeadPattern(kUnbidOpeningLeadHoldingsAgainstSuit, holdingOf("KJ9"), 3), 65);
}

TEST(LeadPatternTables, MatchingUsesTheStoredLengthAndCountsTheTenAsHonour) {
  const HoldingSpec hxx(1, 0, 0, 1, 3, 3);
  EXPECT_TRUE(hxx.mMatches(holdingOf("T32"), 3));
  EXPECT_FALSE(hxx.mMatches(holdingOf("932"), 3));
  // The length comes from the argument and not from the bits of the holding: three cards passed
  // with length 4 do not fit a pattern of exactly 3.
  EXPECT_FALSE(hxx.mMatches(holdingOf("T32"), 4));
  const HoldingSpec open(0, 0x1C00, 0x1C00, 0, 3, 13);
  // All thirteen cards fit, which shows that the maximum of 13 is included.
  EXPECT_TRUE(open.mMatches(0x1FFF, 13));
}

// Walks every holding of two or more cards: the two unbid tables cover them all, singletons and
// voids match nothing anywhere, and every row of every table is the first match of some holding
// (a row that can never win would be a transcription slip).
TEST(LeadPatternTables, CoverageOfAllHoldings) {
  const std::vector<TableView> tables = allTables();
  // won[k][row] records whether that row has been the first match of at least one holding.
  std::vector<std::vector<bool>> won(tables.size());
  for (size_t k = 0; k < tables.size(); ++k) won[k].assign(tables[k].rows, false);
  // Thirteen ranks give 0x2000 = 8192 holdings, few enough to try them all.
  for (int h = 0; h <= 0x1FFF; ++h) {
    const int n = std::popcount(static_cast<unsigned>(h));
    for (size_t k = 0; k < tables.size(); ++k) {
      const int row = firstMatch(tables[k], h, n);
      if (n < 2) {
        EXPECT_EQ(row, -1) << tables[k].name << " holding " << h;
      }
      if (row >= 0) won[k][row] = true;
      // Only the two unbid opening tables must answer for each holding of two or more cards; the
      // others may return -1.
      if (n >= 2 && (k == 0 || k == 4)) {
        EXPECT_GE(row, 0) << tables[k].name << " holding " << h;
      }
    }
  }
  for (size_t k = 0; k < tables.size(); ++k)
    for (int i = 0; i < tables[k].rows; ++i) EXPECT_TRUE(won[k][i]) << tables[k].name << " row " << i;
}
