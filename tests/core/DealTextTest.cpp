/*
 * Checks the three text parsers for a hand, a whole deal and a table of tricks, comparing the
 * arrays they fill with holdings built from card letters by holdingOf. Each parser returns a bool
 * and writes through its second argument. For hands and deals a marker value is planted
 * beforehand, so a refusal must also leave that output as it was. Good texts come first in each
 * group, then texts that differ from a good one in a single respect.
 */
#include "core/DealText.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/CoreTestSupport.h"

namespace {

using core_test::holdingOf;

TEST(HandText, ReadsTheFourSuitsSpadesFirst) {
  struct Case {
    const char* text;
    // Indexed by suit number, so the order is the reverse of the text: "AKJ54.K3.Q82.976" has its
    // last group, 976, at index 0.
    const char* suits[4];  // clubs .. spades
  };
  const Case cases[] = {
      {"AKJ54.K3.Q82.976", {"976", "Q82", "K3", "AKJ54"}},
      {"AKQJT98765432.-.-.-", {"", "", "", "AKQJT98765432"}},
      {"..T.2345", {"2345", "T", "", ""}},  // a void may also be written as nothing
      {"3A.-.-.Q", {"Q", "", "", "A3"}},    // the letters of a suit in any order
  };
  for (const Case& c : cases) {
    sHand h;
    ASSERT_TRUE(ParseHandText(c.text, h)) << c.text;
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(h.m_holdings[s], holdingOf(c.suits[s])) << c.text << " suit " << s;
      // One letter stands for one card, the ten being T, so the string size is the suit length.
      EXPECT_EQ(h.m_lengths[s], static_cast<int>(std::string(c.suits[s]).size())) << c.text << " suit " << s;
    }
  }
}

TEST(HandText, RefusesWhatIsNoHand) {
  const char* bad[] = {"AKJ54.K3.Q82",        // three suits
                       "AKJ54.K3.Q82.976.2",  // five
                       "AKJ5A.K3.Q82.976",    // a card twice
                       "AKJ54.K3.Q82.97x",    // not a rank letter
                       "akj54.k3.q82.976",    // lower case
                       "A-.K3.Q82.976",       // a dash beside cards
                       ""};
  for (const char* text : bad) {
    sHand h;
    // 77 is planted in the clubs entry, the group read last, to show a refused text does not reach
    // the hand.
    h.m_holdings[0] = 77;
    EXPECT_FALSE(ParseHandText(text, h)) << text;
    EXPECT_EQ(h.m_holdings[0], 77) << "the hand is left as it was: " << text;
  }
}

TEST(DealText, PlacesTheHandsClockwiseFromTheFirstSeat) {
  // Four hands of 13 cards that use up the pack, each with a different spade holding, so a
  // misplaced hand shows.
  const std::string hands = "AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6543.876.876.876 2.5432.5432.5432";
  for (int first = 0; first < 4; ++first) {
    int got[4][4] = {};
    // The seat letter is picked by index: first = 2 gives "S:", which puts the four hands at seats
    // 2, 3, 0 and 1.
    ASSERT_TRUE(ParseDealText(std::string(1, "NESW"[first]) + ":" + hands, got)) << first;
    EXPECT_EQ(got[first][SPADES], holdingOf("AKQJ")) << first;
    EXPECT_EQ(got[(first + 1) % 4][CLUBS], holdingOf("JT9")) << first;
    EXPECT_EQ(got[(first + 2) % 4][SPADES], holdingOf("6543")) << first;
    EXPECT_EQ(got[(first + 3) % 4][HEARTS], holdingOf("5432")) << first;
  }
}

TEST(DealText, RefusesWhatIsNoDeal) {
  const char* bad[] = {
      "AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6543.876.876.876 2.5432.5432.5432",      // no seat
      "X:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6543.876.876.876 2.5432.5432.5432",    // no such seat
      "N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6543.876.876.876",                     // three hands
      "N:AKQJ.AKQ.AKQ.AKQ T987.JT9.JT9.JT9 6543.876.876.876 2.5432.5432.5432 -",  // five
      "N:AKQJ.AKQ.AKQ.AKQ AKQJ.JT9.JT9.JT9 6543.876.876.876 2.5432.5432.5432",    // spades twice
      "N:AKQJ.AKQ.AKQ T987.JT9.JT9.JT9 6543.876.876.876 2.5432.5432.5432",        // a bad hand
  };
  for (const char* text : bad) {
    int got[4][4] = {};
    // Some of these texts start with one or more good hands, so the parser has to hold back its
    // output until the whole text is accepted.
    got[0][0] = 77;
    EXPECT_FALSE(ParseDealText(text, got)) << text;
    EXPECT_EQ(got[0][0], 77) << "nothing is written: " << text;
  }
}

TEST(TricksText, ReadsEachStrainByItsName) {
  int got[5][4] = {};
  // The four counts after a strain name go to North, East, South and West in turn: "C 1 2 3 4"
  // gives West 4, and "NT 3 4 5 6" gives South 5.
  ASSERT_TRUE(ParseTricksText("| C 1 2 3 4 | D 5 6 7 8 | H 9 10 11 12 | S 13 0 1 2 | NT 3 4 5 6", got));
  EXPECT_EQ(got[CLUBS][WEST], 4);
  EXPECT_EQ(got[HEARTS][NORTH], 9);
  EXPECT_EQ(got[NOTRUMP][SOUTH], 5);
  // The same groups in reverse order must land in the same rows, because the name selects the row
  // and not the position.
  ASSERT_TRUE(ParseTricksText("| NT 3 4 5 6 | S 13 0 1 2 | H 9 10 11 12 | D 5 6 7 8 | C 1 2 3 4", got));
  EXPECT_EQ(got[CLUBS][WEST], 4);
  EXPECT_EQ(got[SPADES][NORTH], 13);

  const char* bad[] = {"",
                       "| C 1 2 3 4 | D 5 6 7 8 | H 9 10 11 12 | S 13 0 1 2",               // no notrump
                       "| C 1 2 3 4 | C 5 6 7 8 | H 9 10 11 12 | S 13 0 1 2 | NT 3 4 5 6",  // clubs twice
                       "| C 1 2 3 4 | D 5 6 7 8 | H 9 10 11 12 | S 14 0 1 2 | NT 3 4 5 6",  // 14 tricks
                       "| C 1 2 3 | D 5 6 7 8 | H 9 10 11 12 | S 13 0 1 2 | NT 3 4 5 6",    // three counts
                       "C 1 2 3 4 D 5 6 7 8 H 9 10 11 12 S 13 0 1 2 NT 3 4 5 6"};           // no bars
  for (const char* text : bad) {
    int tricks[5][4] = {};
    EXPECT_FALSE(ParseTricksText(text, tricks)) << text;
  }
}

}  // namespace
