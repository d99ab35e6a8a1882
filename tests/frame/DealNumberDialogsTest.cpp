/*
 * Drives three deal number dialogs through their edit, plus, minus and random controls and
 * compares the number they keep with the deal on the table. CDealNumberDlg and
 * CNewStyleDealNumberDlg deal as soon as the text changes, so the table is read right after
 * setText, without OK, while COnlineDealNumberDlg leaves the table alone. Refused input shows up
 * in t.messages.m_Shown, which has to be empty before new messages are counted. Random results are
 * predicted by running Ran0 on a copy of the generator state before the dialog draws.
 */
#include "frame/dialogs/DealNumberDialogs.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include "document/FrameCommands.h"
#include "document/Utilities.h"
#include "tests/frame/DialogTestSupport.h"

namespace {

using dialogtest::DocTable;

// static_cast checks nothing at run time, so control 1051 must be a QLineEdit in each dialog
// passed in.
QLineEdit* edit(CGameDialog& d) { return static_cast<QLineEdit*>(d.mControl(1051)); }

const std::string kRangeMessage = "Deal number must be between 1 and 2147483647";

TEST(DealNumberFormats, OldStyleTextAndNewStyleForm) {
  struct Case {
    const char* text;
    bool accepted;
    int number;
  };
  // 2147483647 is the largest 32-bit signed int, and one more must be refused instead of wrapping
  // round. "007" is refused although it reads as 7, because 7 is written back as "7".
  const Case cases[] = {{"7", true, 7},           {"2147483647", true, 2147483647},
                        {"2147483648", false, 0}, {"007", false, 0},
                        {"0", false, 0},          {"", false, 0},
                        {"-5", false, 0},         {"12a", false, 0},
                        {"99999999999", false, 0}};
  for (const Case& c : cases) {
    int n = 0;
    EXPECT_EQ(ReadOldStyleDealNumber(c.text, n), c.accepted) << c.text;
    // The number is compared only for accepted text; what a refusal leaves in n is not fixed here.
    if (c.accepted) {
      EXPECT_EQ(n, c.number) << c.text;
    }
  }
  // The form holds 29 digits, a group of four and five groups of five, filled with zeros from the
  // left. The second value has 29 digits of its own and needs no filling.
  EXPECT_EQ(FormattedNewDealNumber("1"), "N0000-00000-00000-00000-00000-00001");
  EXPECT_EQ(FormattedNewDealNumber("53644737765488792839237440000"), "N5364-47377-65488-79283-92374-40000");
}

TEST(DealNumberDlg, DealsEveryNumberItShowsAndRefusesBadText) {
  DocTable t;
  CDealNumberDlg d(*t.doc);
  t.attach(d);
  dialogtest::open(d);
  EXPECT_EQ(d.mText(1051).toInt(), t.ts().m_DealIndex);
  EXPECT_EQ(d.mText(1047).toStdString(), DealNumberToString(t.ts().mGetNewDealNumber()));

  // setText makes QLineEdit emit textChanged, so the dialog deals here with no further click.
  edit(d)->setText("7");
  EXPECT_EQ(t.ts().m_DealIndex, 7);
  EXPECT_EQ(d.m_number, 7);
  EXPECT_EQ(d.mText(1047).toStdString(), DealNumberToString(t.ts().mGetNewDealNumber()));
  EXPECT_EQ(t.ts().mGetState(), START_OF_AUCTION);
  EXPECT_TRUE(t.messages.m_Shown.empty());

  // Leading zeros are not the decimal form: the message, and number 1.
  edit(d)->setText("007");
  EXPECT_TRUE(t.shown(kRangeMessage));
  EXPECT_EQ(d.mText(1051), "1");
  EXPECT_EQ(t.ts().m_DealIndex, 1);

  // "-" at 1 tells the range and deals 1 again; "+" past the largest number ends at 1.
  t.messages.m_Shown.clear();
  d.mClick(1048);
  EXPECT_EQ(t.messages.m_Shown.size(), 1u);
  EXPECT_EQ(t.ts().m_DealIndex, 1);
  d.mClick(1049);
  EXPECT_EQ(d.mText(1051), "2");
  EXPECT_EQ(t.ts().m_DealIndex, 2);
  edit(d)->setText("2147483647");
  EXPECT_EQ(t.ts().m_DealIndex, 2147483647);
  t.messages.m_Shown.clear();
  d.mClick(1049);
  EXPECT_EQ(t.messages.m_Shown, std::vector<std::string>{kRangeMessage});
  EXPECT_EQ(d.mText(1051), "1");
  EXPECT_EQ(t.ts().m_DealIndex, 1);

  // Random takes the game settings' generator.
  int state = t.doc->m_pGameData->m_RandomState;
  const int expected = Ran0(&state);
  d.mClick(1213);
  EXPECT_EQ(d.m_number, expected);
  EXPECT_EQ(t.ts().m_DealIndex, expected);

  // click() emits clicked as a user's press does; setChecked would not.
  static_cast<QCheckBox*>(d.mControl(1050))->click();
  EXPECT_EQ(t.posted, std::vector<int>{ID_SHOW_ALL});
  dialogtest::screenshot(d, "dialog-deal-number");
  d.mClick(1);
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(t.ts().m_DealIndex, expected) << "OK keeps the deal at the table";
}

TEST(DealNumberDlg, EmptyTextMeansOneAndOKWaitsForANumber) {
  DocTable t;
  CDealNumberDlg d(*t.doc);
  dialogtest::open(d);
  edit(d)->setText("");
  EXPECT_TRUE(t.messages.m_Shown.empty());
  // The empty edit deals number 1 without a message, yet OK still refuses to close on it.
  EXPECT_EQ(t.ts().m_DealIndex, 1);
  d.mClick(1);
  EXPECT_TRUE(d.isVisible()) << "an empty edit does not read as an integer";
  edit(d)->setText("12");
  d.mClick(1);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.m_number, 12);
}

TEST(DealNumberDlg, ShowAllFollowsTheHandsOnTheTable) {
  DocTable t;
  for (int seat = 0; seat < 4; ++seat) t.doc->m_pGuiData->m_HandVisible[seat] = true;
  CDealNumberDlg all(*t.doc);
  dialogtest::open(all);
  EXPECT_TRUE(static_cast<QCheckBox*>(all.mControl(1050))->isChecked());
  // One hidden hand out of four is enough to leave the box unchecked in a newly opened dialog.
  t.doc->m_pGuiData->m_HandVisible[1] = false;
  CDealNumberDlg some(*t.doc);
  dialogtest::open(some);
  EXPECT_FALSE(static_cast<QCheckBox*>(some.mControl(1050))->isChecked());
}

TEST(NewStyleDealNumberDlg, FormattedAndPlainNumbersDealTheSameDeal) {
  DocTable t;
  CNewStyleDealNumberDlg d(*t.doc);
  t.attach(d);
  dialogtest::open(d);
  EXPECT_EQ(d.mText(1051).toStdString(), FormattedNewDealNumber(DealNumberToString(t.ts().mGetNewDealNumber())));

  edit(d)->setText("N0000-00000-00000-00000-00000-00042");
  EXPECT_EQ(t.ts().mGetNewDealNumber(), CVectorOfDigits(42));
  EXPECT_EQ(d.mText(1051), "N0000-00000-00000-00000-00000-00042");
  // Kept from the dashed entry, to compare with what plain "42" deals below. The comparison covers
  // m_holdings[0] of each seat.
  const CDeal dealt = t.ts().m_Deal;
  edit(d)->setText("42");
  EXPECT_EQ(t.ts().mGetNewDealNumber(), CVectorOfDigits(42));
  EXPECT_EQ(d.mText(1051), "42") << "a number typed without dashes stays as typed";
  for (int seat = 0; seat < 4; ++seat)
    EXPECT_EQ(t.ts().m_Deal.mGetHand(seat).m_holdings[0], dealt.mGetHand(seat).m_holdings[0]);

  d.mClick(1049);
  EXPECT_EQ(t.ts().mGetNewDealNumber(), CVectorOfDigits(43));
  // Plus writes the dashed form again, even though the number before it was typed plain.
  EXPECT_EQ(d.mText(1051), "N0000-00000-00000-00000-00000-00043");
  EXPECT_TRUE(t.messages.m_Shown.empty());
  dialogtest::screenshot(d, "dialog-new-style-deal-number");
}

TEST(NewStyleDealNumberDlg, EdgesOfTheRange) {
  DocTable t;
  CNewStyleDealNumberDlg d(*t.doc);
  dialogtest::open(d);
  edit(d)->setText("1");
  d.mClick(1048);
  // CDealNumberDlg differs here: its minus at 1 shows the range message.
  EXPECT_TRUE(t.messages.m_Shown.empty()) << "at 1 minus stays at 1 quietly";
  EXPECT_EQ(d.m_digits, CVectorOfDigits(1));
  EXPECT_EQ(t.ts().mGetNewDealNumber(), CVectorOfDigits(1));

  // "n" alone waits for the digits.
  edit(d)->setText("55");
  const CVectorOfDigits before = t.ts().mGetNewDealNumber();
  edit(d)->setText("n");
  EXPECT_EQ(t.ts().mGetNewDealNumber(), before);
  EXPECT_EQ(d.m_digits, CVectorOfDigits(55));

  // The largest deal, then one past it.
  edit(d)->setText("53644737765488792839237440000");
  EXPECT_TRUE(t.messages.m_Shown.empty());
  // NumberOfDeals() is itself a valid number, so the range includes its upper end.
  EXPECT_EQ(t.ts().mGetNewDealNumber(), NumberOfDeals());
  d.mClick(1049);
  EXPECT_EQ(t.messages.m_Shown, std::vector<std::string>{"Invalid new deal number"});
  EXPECT_EQ(d.mText(1051), "1");
  EXPECT_EQ(t.ts().mGetNewDealNumber(), CVectorOfDigits(1));
  // Zero and the empty text mean 1.
  t.messages.m_Shown.clear();
  edit(d)->setText("0");
  EXPECT_EQ(d.mText(1051), "1");
  EXPECT_TRUE(t.messages.m_Shown.empty());
  edit(d)->setText("000");
  // A single "0" passes quietly as 1, but "000" brings a message.
  EXPECT_EQ(t.messages.m_Shown.size(), 1u);

  // Random: three draws of the generator, a c b, dealt when valid.
  int state = t.doc->m_pGameData->m_RandomState;
  int a = Ran0(&state);
  // Only values above 536447377 are reduced: 536447380 becomes 7, while 536447375 stays. Those
  // nine digits also open the largest deal number, and a opens the text.
  if (a > 536447377) a %= 536447373;
  // b is drawn before c, though c comes first in the text. Each Ran0 call advances the state, so
  // swapping the two would predict another number.
  const int b = Ran0(&state), c = Ran0(&state);
  // The parts are joined without padding: a 12, c 3 and b 45 give "12345".
  const std::string text = std::to_string(a) + std::to_string(c) + std::to_string(b);
  t.messages.m_Shown.clear();
  d.mClick(1213);
  if (CVectorOfDigits(text).mIsValidDealNumber()) {
    EXPECT_EQ(d.mText(1051).toStdString(), text);
    EXPECT_EQ(t.ts().mGetNewDealNumber(), CVectorOfDigits(text));
  } else {
    EXPECT_EQ(t.messages.m_Shown.size(), 1u);
  }
}

TEST(OnlineDealNumberDlg, ChoosesWithoutDealingAndHandsBackTheNumberOnCancel) {
  DocTable t;
  const int before = t.ts().m_DealIndex;
  int state = t.doc->m_pGameData->m_RandomState;
  // Drawn before the dialog exists, because the dialog takes its own first number from the same
  // generator state.
  const int first = Ran0(&state);
  COnlineDealNumberDlg d(*t.doc);
  dialogtest::open(d);
  EXPECT_EQ(d.m_number, first);
  EXPECT_FALSE(d.mIsEnabled(1047));
  EXPECT_FALSE(d.mIsEnabled(1050));
  edit(d)->setText("19");
  d.mClick(1049);
  EXPECT_EQ(d.mText(1051), "20");
  edit(d)->setText("1");
  d.mClick(1048);
  EXPECT_TRUE(t.shown(kRangeMessage));
  EXPECT_EQ(d.m_number, 1);
  edit(d)->setText("33");
  EXPECT_EQ(t.ts().m_DealIndex, before) << "the online dialog never deals";
  d.reject();
  EXPECT_EQ(d.result(), 2);
  // Cancel keeps the last typed number, so a caller must look at the result, not the number, to
  // notice it.
  EXPECT_EQ(d.m_number, 33);
  dialogtest::screenshot(d, "dialog-online-deal-number");
}

}  // namespace
