#include "frame/dialogs/EnterHandDlg.h"

#include <gtest/gtest.h>

#include "core/Deal.h"
#include "tests/frame/DialogTestSupport.h"

namespace {

using dialogtest::DocTable;

// A document whose deal record holds `deal`, and the dialog open over it.
struct Entry {
  DocTable t;
  CEnterHandDlg d;
  explicit Entry(const CDeal& deal = CDeal()) : d((t.doc->m_DealRecord.m_Deal = deal, *t.doc)) { dialogtest::open(d); }
  CDeal& deal() { return t.doc->m_DealRecord.m_Deal; }
  void select(int seat) { d.mSeatCombo()->setCurrentIndex(seat); }
  void click(const sCard& card) { d.mClick(CEnterHandDlg::BoxOf(card)); }
  QCheckBox& box(const sCard& card) { return *d.mBox(CEnterHandDlg::BoxOf(card)); }
  std::string count() { return d.mText(1203).toStdString(); }
  // Every box shows the hand of `seat`: its cards checked, the free ones clear, both enabled;
  // the other seats' cards disabled.
  void expectGridOf(int seat) {
    for (int suit = 0; suit < 4; ++suit)
      for (int bit = 0; bit < 13; ++bit) {
        const sCard c{suit, 1 << bit};
        int holder = -1;
        for (int s = 0; s < 4; ++s)
          if (deal().mHand(s).m_holdings[suit] & c.m_mask) holder = s;
        SCOPED_TRACE(c.mSuitName() + c.mRankName());
        if (holder < 0 || holder == seat) {
          EXPECT_EQ(box(c).isChecked(), holder == seat);
        }
        EXPECT_EQ(box(c).isEnabled(), holder < 0 || holder == seat) << "held by " << holder;
      }
  }
};

const sCard kAceOfSpades{SPADES, 1 << 12}, kKingOfSpades{SPADES, 1 << 11};

CDeal dealOf(std::initializer_list<std::pair<int, sCard>> cards) {
  CDeal deal;
  for (const auto& [seat, card] : cards) deal.mAddCard(seat, card);
  return deal;
}

TEST(EnterHandDlg, OpensOnSouthWithTheOtherSeatsCardsCheckedAndDisabled) {
  {
    Entry e;
    EXPECT_EQ(e.d.mSeatCombo()->currentIndex(), SOUTH);
    EXPECT_EQ(e.count(), "0");
    e.expectGridOf(SOUTH);
    EXPECT_FALSE(e.box(kAceOfSpades).isChecked());
  }
  // North the ace, East the king, South the queen, West the jack of spades.
  Entry e(dealOf({{NORTH, kAceOfSpades}, {EAST, kKingOfSpades}, {SOUTH, {SPADES, 1 << 10}}, {WEST, {SPADES, 1 << 9}}}));
  EXPECT_EQ(e.d.mSeatCombo()->currentIndex(), SOUTH);
  EXPECT_EQ(e.count(), "1");
  e.expectGridOf(SOUTH);
  // North's and East's cards checked, West's clear, as showing the first three seats leaves them.
  EXPECT_TRUE(e.box(kAceOfSpades).isChecked());
  EXPECT_TRUE(e.box(kKingOfSpades).isChecked());
  EXPECT_FALSE(e.box({SPADES, 1 << 9}).isChecked());
  dialogtest::screenshot(e.d, "dialog-enter-hand");
}

TEST(EnterHandDlg, EachBoxGivesItsCardToTheSelectedSeatAndTakesItBack) {
  const struct {
    int id, suit, bit;
  } cases[] = {
      {1509, CLUBS, 12}, {1521, CLUBS, 0},   {1204, DIAMONDS, 12}, {1216, DIAMONDS, 0}, {1217, HEARTS, 12},
      {1229, HEARTS, 0}, {1230, SPADES, 12}, {1242, SPADES, 0},    {1234, SPADES, 8},   {1514, CLUBS, 7},
  };
  Entry e;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(CEnterHandDlg::BoxOf(sCard{c.suit, 1 << c.bit}), c.id);
    e.t.doc->SetModifiedFlag(false);
    e.t.doc->m_pGuiData->m_FullRedraw = false;
    e.d.mClick(c.id);
    EXPECT_EQ(e.deal().mHand(SOUTH).m_holdings[c.suit], 1 << c.bit);
    EXPECT_EQ(e.deal().mHand(SOUTH).mNumCards(), 1);
    EXPECT_EQ(e.count(), "1");
    // The table behind the dialog is asked to redraw after every change.
    EXPECT_TRUE(e.t.doc->IsModified());
    EXPECT_TRUE(e.t.doc->m_pGuiData->m_FullRedraw);
    e.d.mClick(c.id);
    EXPECT_EQ(e.deal(), CDeal());
    EXPECT_EQ(e.count(), "0");
  }
  // A box of no suit changes nothing.
  e.d.mToggleCard(1300, 3);
  EXPECT_TRUE(e.t.shown("Error selecting suit"));
  EXPECT_EQ(e.deal(), CDeal());
}

TEST(EnterHandDlg, AFourteenthCardIsRefused) {
  Entry e;
  for (int bit = 0; bit < 13; ++bit) e.click({CLUBS, 1 << bit});
  ASSERT_EQ(e.deal().mHand(SOUTH).mNumCards(), 13);
  EXPECT_EQ(e.count(), "13");
  e.click(kAceOfSpades);
  EXPECT_TRUE(e.t.shown("Each hand can only have 13 cards."));
  EXPECT_EQ(e.t.messages.m_Captions.back(), "Enter Hand");
  EXPECT_FALSE(e.box(kAceOfSpades).isChecked());
  EXPECT_EQ(e.deal().mHand(SOUTH).mNumCards(), 13);
  EXPECT_EQ(e.deal().mHand(SOUTH).m_holdings[SPADES], 0);
  EXPECT_EQ(e.count(), "13");
  // Another seat still takes it.
  e.select(EAST);
  e.click(kAceOfSpades);
  EXPECT_EQ(e.deal().mHand(EAST).m_holdings[SPADES], kAceOfSpades.m_mask);
}

TEST(EnterHandDlg, ACardMovesFromOneSeatToAnother) {
  Entry e;
  e.click(kAceOfSpades);
  e.select(NORTH);
  EXPECT_EQ(e.count(), "0");
  EXPECT_TRUE(e.box(kAceOfSpades).isChecked());
  EXPECT_FALSE(e.box(kAceOfSpades).isEnabled()) << "South's card is not North's to take";
  e.click(kKingOfSpades);
  e.select(SOUTH);
  e.expectGridOf(SOUTH);
  e.click(kAceOfSpades);  // South gives the ace back
  e.select(NORTH);
  e.expectGridOf(NORTH);
  EXPECT_TRUE(e.box(kAceOfSpades).isEnabled());
  EXPECT_FALSE(e.box(kAceOfSpades).isChecked());
  e.click(kAceOfSpades);
  EXPECT_EQ(e.deal(), dealOf({{NORTH, kAceOfSpades}, {NORTH, kKingOfSpades}}));
  EXPECT_EQ(e.count(), "2");
}

TEST(EnterHandDlg, DealRestCompletesTheDealAroundTheEnteredCardsAndShowsSouth) {
  Entry e;
  e.select(NORTH);
  e.click(kAceOfSpades);
  e.select(EAST);
  e.click(kKingOfSpades);
  e.d.mClick(1085);
  ASSERT_TRUE(e.deal().mIsValid());
  EXPECT_EQ(e.deal().mHand(NORTH).m_holdings[SPADES] & kAceOfSpades.m_mask, kAceOfSpades.m_mask);
  EXPECT_EQ(e.deal().mHand(EAST).m_holdings[SPADES] & kKingOfSpades.m_mask, kKingOfSpades.m_mask);
  // The grid and the seat box both show South, so a click goes to the hand it shows.
  EXPECT_EQ(e.d.mSeatCombo()->currentIndex(), SOUTH);
  e.expectGridOf(SOUTH);
  EXPECT_EQ(e.count(), "13");
  // A complete deal is left as it is.
  const CDeal complete = e.deal();
  e.d.mClick(1085);
  EXPECT_EQ(e.deal(), complete);
}

TEST(EnterHandDlg, OkOnAnIncompleteDealOffersToDealTheRest) {
  CDeal full(20261215);
  const sCard missing{HEARTS, full.mHand(WEST).m_holdings[HEARTS] & -full.mHand(WEST).m_holdings[HEARTS]};
  ASSERT_NE(missing.m_mask, 0);
  CDeal partial = full;
  partial.mRemoveCard(WEST, missing);
  Entry e(partial);
  // No: everything stays as it was, and so does the dialog.
  e.t.messages.m_Yes = false;
  e.d.mClick(1);
  EXPECT_TRUE(e.t.shown("Each hand must have 13 cards. Do you want to randomly deal the remaining cards?"));
  EXPECT_EQ(e.t.messages.m_Captions.back(), "Enter Hand");
  EXPECT_TRUE(e.d.isVisible());
  EXPECT_EQ(e.deal(), partial);
  // Yes: the last card goes to the seat with 12, and the dialog waits for OK again.
  e.t.messages.m_Yes = true;
  e.d.mClick(1);
  EXPECT_EQ(e.deal(), full);
  EXPECT_TRUE(e.d.isVisible());
  e.d.mClick(1);
  EXPECT_FALSE(e.d.isVisible());
  EXPECT_EQ(e.d.result(), 1);
}

TEST(EnterHandDlg, ClearHandsEmptiesEveryHandAndCancelKeepsWhatWasEntered) {
  Entry e(CDeal(7));
  e.d.mClick(1057);
  EXPECT_EQ(e.deal(), CDeal());
  EXPECT_EQ(e.count(), "0");
  e.expectGridOf(SOUTH);
  e.select(WEST);
  e.click(kAceOfSpades);
  e.d.mClick(2);
  EXPECT_EQ(e.d.result(), 2);
  EXPECT_EQ(e.deal(), dealOf({{WEST, kAceOfSpades}}));
}

}  // namespace
