/*
 * Pins down the exact wording, timing and button codes of the boxes used at an online table,
 * together with the seat and hand arithmetic of a new deal. Each check calls a function with plain
 * values and compares the result, so no window or server is needed and the tests can run in any
 * order. Names are UTF-8 byte strings, written with escapes.
 */
#include "onlineui/OnlineTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(OnlineTexts, ProfileCodesNameTheShippedProfiles) {
  const std::pair<int, const char*> cases[] = {
      {0, "SAYC - Basic"},
      {2, "SAYC - Advanced"},
      {3, "Std Am with Strong Two Bids"},
      {4, "Std Am with Weak Two Bids"},
      {5, "Goren"},
      {7, "Two Over One - Intermediate"},
      {11, "Acol (Standard English) - Advanced"},
      {12, "La Majeure Cinqui\xC3\xA8me - Basic"},
      {16, "Precision - Intermediate"},
      {20, "Forum D - Advanced"},
      {21, "Std Am with Weak Two Bids"},  // unknown codes name code 4's profile
      {-1, "Std Am with Weak Two Bids"},
  };
  // The code is streamed so that a failure names the row at fault.
  for (const auto& [code, name] : cases) EXPECT_EQ(OnlineProfileName(code), name) << code;
}

TEST(OnlineTexts, AClaimIsShownWithItsScoreAndAskedOfTheOpponentsOnly) {
  const sTimedBox even = ClaimOfferBox("Zo\xC3\xAB", 9, 0, false);
  EXPECT_EQ(even.m_Text, "Zo\xC3\xAB is claiming 9 tricks. For a score of: (=)\nDo you accept the claim?");
  EXPECT_EQ(even.m_Seconds, 17);
  EXPECT_EQ(even.m_Buttons, 4);
  // The first 48 bytes end just after "(-100)", so this checks the sign of a negative score and
  // leaves the question that follows aside.
  EXPECT_EQ(ClaimOfferBox("Ann", 4, -100, false).m_Text.substr(0, 48), "Ann is claiming 4 tricks. For a score of: (-100)");
  const sTimedBox partner = ClaimOfferBox("Ann", 10, 420, true);
  EXPECT_EQ(partner.m_Text, "Ann is claiming 10 tricks. For a score of: (+420).");
  EXPECT_EQ(partner.m_Seconds, 7);
  EXPECT_EQ(partner.m_Buttons, 0);
}

TEST(OnlineTexts, ClaimAndUndoMessages) {
  EXPECT_EQ(ClaimDeniedBox(4, "").m_Text, "You can claim only after the 5th trick.");
  EXPECT_EQ(ClaimDeniedBox(1, "Bob").m_Text, "Bob has denied the claim.  The play will continue.");
  EXPECT_EQ(ClaimAllowanceQuestion(0), "You can't claim any tricks. Do you wish to concede the remaining tricks?");
  EXPECT_EQ(ClaimAllowanceQuestion(1), "You can only claim one trick. Do you wish to claim?");
  EXPECT_EQ(ClaimAllowanceQuestion(6), "You can claim 6 tricks. Do you wish to claim?");
  EXPECT_EQ(ClaimWaitingBox("Bob").m_Seconds, 5);
  const sTimedBox asked = UndoRequestBox("Bob", false), told = UndoRequestBox("Bob", true);
  EXPECT_EQ(asked.m_Text, "Bob has requested to undo their last bid/play.\nDo you allow the undo?");
  EXPECT_EQ(asked.m_Seconds, 15);
  EXPECT_EQ(asked.m_Buttons, 4);
  EXPECT_EQ(told.m_Seconds, 6);
  EXPECT_EQ(told.m_Buttons, 0);
  EXPECT_EQ(UndoAnswerBox(true, "").m_Text, "All human players have allowed your request.");
  EXPECT_EQ(UndoAnswerBox(false, "Bob").m_Text, "Bob has denied the request, deal will continue.");
}

TEST(OnlineTexts, SeatsAndTheHandsOfANewDeal) {
  EXPECT_EQ(OnlineSeat(1, false), 1);
  // With the flag set a seat turns by two places, modulo four: 1 becomes 3, and 3 + 2 = 5 becomes
  // 1.
  EXPECT_EQ(OnlineSeat(1, true), 3);
  EXPECT_EQ(OnlineSeat(3, true), 1);
  // North, East, South, West take these record hands.
  EXPECT_EQ(NewDealHandIndex(2, false), (std::array<int, 4>{0, 1, 2, 3}));
  EXPECT_EQ(NewDealHandIndex(0, false), (std::array<int, 4>{2, 3, 0, 1}));
  EXPECT_EQ(NewDealHandIndex(0, true), (std::array<int, 4>{0, 1, 2, 3}));
  // The rows fit (seat + first argument + 2) % 4, with 2 more when the flag is set. Only this odd
  // case shows the direction: North gets (0 + 1 + 2) % 4 = 3, where subtracting would give 1.
  EXPECT_EQ(NewDealHandIndex(1, false), (std::array<int, 4>{3, 0, 1, 2}));
  EXPECT_EQ(ChatLine(2, "Zo\xC3\xAB", "hello"), "Zo\xC3\xAB: hello");
  // Seat 4 is no seat, so there is no line to send.
  EXPECT_EQ(ChatLine(4, "Zo\xC3\xAB", "hello"), "");
}

}  // namespace
