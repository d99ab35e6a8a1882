#include "document/KeyboardPlay.h"

#include <gtest/gtest.h>

namespace {

constexpr int A = 12, K = 11, Q = 10, T = 8;

sKeyPosition position(int clubs, int diamonds, int hearts, int spades, int led = -1, int trump = 0) {
  sKeyPosition p;
  const int h[4] = {clubs, diamonds, hearts, spades};
  for (int s = 0; s < 4; ++s) p.m_Hand.m_holdings[s] = h[s];
  p.m_SuitLed = led;
  p.m_Trump = trump;
  return p;
}

eKeyResult press(const sKeyPosition& p, int key, sKeyChoice& choice, int value = 0) {
  sCard card;
  return ApplyCardKey(p, key, value, sCard{5, 0}, choice, card);
}

TEST(KeyboardPlay, ArrowsStartInTheSuitLedThenTrumpsThenClubs) {
  const auto p = position(1 << 3, 0, (1 << A) | (1 << 2), 1 << K, HEARTS);
  sKeyChoice c;
  press(p, CARD_KEY_UP, c);
  EXPECT_EQ(c.m_Suit, HEARTS);
  EXPECT_EQ(c.m_Rank, A);
  sKeyChoice d;
  press(position(1 << 3, 0, 0, (1 << K) | (1 << 4), -1, SPADES), CARD_KEY_DOWN, d);
  EXPECT_EQ(d.m_Suit, SPADES);
  EXPECT_EQ(d.m_Rank, 4);
}

TEST(KeyboardPlay, LeftAndRightWalkTheHandAcrossTheSuitsOnTheTable) {
  // Displayed spades, hearts, diamonds, clubs from the left.
  const auto p = position(1 << 5, 0, (1 << Q) | (1 << 2), 1 << A);
  sKeyChoice c{HEARTS, Q};
  press(p, CARD_KEY_RIGHT, c);
  EXPECT_EQ((std::pair<int, int>{c.m_Suit, c.m_Rank}), (std::pair<int, int>{HEARTS, 2}));
  press(p, CARD_KEY_RIGHT, c);  // past the deuce: the suit to the right (diamonds: none), then clubs
  EXPECT_EQ((std::pair<int, int>{c.m_Suit, c.m_Rank}), (std::pair<int, int>{CLUBS, 5}));
  press(p, CARD_KEY_RIGHT, c);  // wraps round to spades
  EXPECT_EQ((std::pair<int, int>{c.m_Suit, c.m_Rank}), (std::pair<int, int>{SPADES, A}));
  press(p, CARD_KEY_LEFT, c);  // past the ace: the deuce end of the suit to the left (clubs)
  EXPECT_EQ((std::pair<int, int>{c.m_Suit, c.m_Rank}), (std::pair<int, int>{CLUBS, 5}));
}

TEST(KeyboardPlay, ASingletonInTheSuitLedStaysChosen) {
  const auto p = position(1 << 5, 0, 1 << 7, 1 << A, HEARTS);
  sKeyChoice c{HEARTS, 7};
  for (int key : {CARD_KEY_LEFT, CARD_KEY_RIGHT}) {
    press(p, key, c);
    EXPECT_EQ((std::pair<int, int>{c.m_Suit, c.m_Rank}), (std::pair<int, int>{HEARTS, 7}));
  }
}

TEST(KeyboardPlay, RankAndSuitKeys) {
  // Following hearts without the king: K chooses nothing, though the king of spades is held.
  auto follow = position(0, 0, 1 << 3, 1 << K, HEARTS);
  sKeyChoice c;
  EXPECT_EQ(press(follow, CARD_KEY_RANK, c, RankOfKey('K')), KEY_HANDLED);
  EXPECT_EQ(c.m_Suit, 5);
  // At notrump a rank alone is looked for in clubs first.
  auto lead = position(1 << T, 1 << T, 0, 0, -1, 0);
  sKeyChoice d;
  press(lead, CARD_KEY_RANK, d, RankOfKey('T'));
  EXPECT_EQ((std::pair<int, int>{d.m_Suit, d.m_Rank}), (std::pair<int, int>{CLUBS, T}));
  // A suit then: the ten of that suit.
  press(lead, CARD_KEY_SUIT, d, SuitOfKey('D'));
  EXPECT_EQ((std::pair<int, int>{d.m_Suit, d.m_Rank}), (std::pair<int, int>{DIAMONDS, T}));
  EXPECT_EQ(press(lead, CARD_KEY_SUIT, d, SuitOfKey('D')), KEY_PASSED_ON) << "the same choice again";
  EXPECT_EQ(RankOfKey('1'), T);
  EXPECT_EQ(RankOfKey('2'), 0);
  EXPECT_EQ(RankOfKey('x'), -1);
}

TEST(KeyboardPlay, EnterPlaysTheChoiceOrTheHintAndEscapeDropsIt) {
  const auto p = position(1 << 5, 0, 0, 0);
  sKeyChoice c;
  sCard card;
  EXPECT_EQ(ApplyCardKey(p, CARD_KEY_ENTER, 0, sCard{5, 0}, c, card), KEY_HANDLED) << "nothing chosen";
  EXPECT_EQ(ApplyCardKey(p, CARD_KEY_ENTER, 0, sCard{CLUBS, 1 << 5}, c, card), KEY_PLAY);
  EXPECT_EQ(card, (sCard{CLUBS, 1 << 5}));
  press(p, CARD_KEY_UP, c);
  press(p, CARD_KEY_ESCAPE, c);
  EXPECT_EQ(c.m_Suit, 5);
  EXPECT_EQ(c.m_Rank, -1);
}

}  // namespace
