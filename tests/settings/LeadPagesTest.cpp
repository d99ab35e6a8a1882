/*
 * Opens the signals sheet on a pair profile, sends mouse presses to the lead pages and reads the
 * choices back from the sheet's working profile. A press finds its symbol through the page's own
 * cell rectangles, and the chosen lead is kept as a sum of bits, one for each chosen symbol.
 * Convention boxes and lead tables are checked in both directions, since either can change the
 * other. The last test carries an edited profile to a table, where the computer must lead the card
 * chosen on the page.
 */
#include "settings/LeadPages.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMouseEvent>
#include <QTabWidget>

#include "play/CardPlayEngine.h"
#include "profile/ChosenLeadTables.h"
#include "settings/SignalsSheet.h"
#include "tests/bidding/BiddingTestSupport.h"
#include "tests/settings/SettingsTestSupport.h"
#include "tests/table/TableTestSupport.h"

namespace {

// Tab indexes in the order of the sheet. Indexes are needed because the two notrump pages bear the
// same title.
enum { kSuitTab, kNotrumpTab, kNotrumpOtherTab };

struct Sheet {
  // What the sheet starts from. Anything a test wants on the card must be turned on here before
  // open().
  sPairProfile profile;
  std::unique_ptr<CSignalsSheet> sheet;
  CLeadsPage& open(int tab, bool readOnly = false, int language = 0) {
    sheet = std::make_unique<CSignalsSheet>(profile, readOnly, nullptr, language);
    sheet->show();
    sheet->mTabs()->setCurrentIndex(tab);
    settingstest::settle();
    return *sheet->mLeadsPage(tab);
  }
  // Edits appear in the sheet's working profile, so the tests look there after each click. The
  // sheet must have been opened.
  const sPairProfile& work() const { return sheet->mWorkingProfile(); }
};

// Sends the press without a release, as the page acts on the press. Position and button are given
// directly, so the real pointer plays no part.
void press(CLeadsPage& page, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), page.mapToGlobal(QPointF(at)), button, button, Qt::NoModifier);
  QApplication::sendEvent(&page, &e);
  settingstest::settle();
}
// An empty rectangle means that no such symbol is on the page. The assertion then stops this
// helper before it would press at a meaningless point.
void clickSymbol(CLeadsPage& page, int block, int pattern, int symbol, Qt::MouseButton button = Qt::LeftButton) {
  const QRect cell = page.mCell(block, pattern, symbol);
  ASSERT_FALSE(cell.isEmpty()) << block << "/" << pattern << "/" << symbol;
  press(page, cell.center(), button);
}
// Looks patterns up by label, so the tests do not depend on their place in the table. A negative
// result is reported as a failure but still returned.
int patternOf(int table, const char* label) {
  const int i = FindChosenLeadPatternByLabel(table, label);
  EXPECT_GE(i, 0) << label;
  return i;
}

TEST(LeadsPages, TheSheetShowsTheLeadPagesFirst) {
  Sheet s;
  s.open(kSuitTab);
  const QStringList tabs = [&] {
    QStringList t;
    for (int i = 0; i < s.sheet->mTabs()->count(); ++i) t << s.sheet->mTabs()->tabText(i);
    return t;
  }();
  EXPECT_EQ(tabs, QStringList({"Leads Against a Suit", "Leads Against NT", "Leads Against NT",
                               "Non-Lead-Convention Signals", "Advanced"}));
}

// Where the tables stand: the row step is 25 pixels, the columns 125 apart from x = 10.
TEST(LeadsPages, TheTablesStandInTheirColumnsAndRows) {
  Sheet s;
  CLeadsPage& suit = s.open(kSuitTab);
  // The expected points below are written with this step, so another row height would make them
  // all wrong at once.
  ASSERT_EQ(suit.mRowStep(), 25);
  struct Case {
    CLeadsPage* page;
    int block;
    QPoint heading;
    int pattern;
    QPoint at;
    const char* shown;
  };
  CLeadsPage& nt = *s.sheet->mLeadsPage(kNotrumpTab);
  CLeadsPage& other = *s.sheet->mLeadsPage(kNotrumpOtherTab);
  // Neither notrump page is the current tab, so both are refreshed by hand before their positions
  // are read.
  nt.mRefresh();
  other.mRefresh();
  // Each column holds nineteen patterns below the heading row. Pattern 65 is 3 * 19 + 8: column 3
  // gives x = 10 + 3 * 125 = 385, and the ninth row gives y = 10 + 9 * 25 = 235.
  const Case cases[] = {
      {&suit, 0, {10, 10}, 0, {10, 35}, "K Q T 9 +"},
      {&suit, 0, {10, 10}, 19, {135, 35}, "A K Q"},
      {&suit, 0, {10, 10}, 65, {385, 10 + 9 * 25}, "H H x"},
      {&suit, 1, {385, 10 + 14 * 25}, 0, {385, 10 + 15 * 25}, "A K Q +"},  // four empty rows above it
      {&suit, 2, {510, 10}, 4, {510, 10 + 5 * 25}, "A K x +"},
      {&suit, 3, {510, 10 + 7 * 25}, 0, {510, 10 + 8 * 25}, "x x x"},  // one empty row above it
      {&nt, 0, {10, 10}, 91, {510, 10 + 16 * 25}, "H H"},
      {&nt, 1, {635, 10}, 6, {635, 10 + 7 * 25}, "H H"},
      {&nt, 2, {635, 10 + 8 * 25}, 0, {635, 10 + 9 * 25}, "x x x"},  // right after the partner rows
      {&other, 0, {10, 10}, 27, {135, 10 + 9 * 25}, "A K Q x +"},
      {&other, 1, {260, 10}, 9, {260, 10 + 10 * 25}, "Q T 9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.page->mHeadingAt(c.block), c.heading) << c.shown;
    EXPECT_EQ(c.page->mCell(c.block, c.pattern, 0).topLeft(), c.at) << c.shown;
    EXPECT_EQ(c.page->mShownText(c.block, c.pattern), c.shown);
  }
  // The last argument is the card language, 1 being French. Honours change their letters, while
  // the small cards, the general honour H and the plus sign stay.
  EXPECT_EQ(LocalisedPatternText("KQx+", 1), "R D x +");
  EXPECT_EQ(LocalisedPatternText("QJT9", 2), "D B Z 9");
  EXPECT_EQ(LocalisedPatternText("QJT9", 3), "D W T 9");
  EXPECT_EQ(LocalisedPatternText("Hxx", 1), "H x x");
}

TEST(LeadsPages, ALeftClickChoosesOneCardARightClickAddsOrTakesAway) {
  Sheet s;
  CLeadsPage& page = s.open(kSuitTab);
  const int xxx = patternOf(kChosenUnbidOpeningVsSuit, "xxx");
  // Held by reference, so it follows the working profile through the clicks below without being
  // fetched again.
  const int& value = ChosenLeadEntry(s.work(), kChosenUnbidOpeningVsSuit, xxx);
  // The first symbol counts 4096 and the second 2048. A left click leaves 2048 alone, a right
  // click on the first adds up to 6144, and a right click on the second takes 2048 away again.
  clickSymbol(page, 0, xxx, 1);
  EXPECT_EQ(value, 2048);
  clickSymbol(page, 0, xxx, 0, Qt::RightButton);
  EXPECT_EQ(value, 2048 + 4096);
  clickSymbol(page, 0, xxx, 1, Qt::RightButton);
  EXPECT_EQ(value, 4096);
  clickSymbol(page, 0, xxx, 0, Qt::RightButton);  // the last chosen card stays
  EXPECT_EQ(value, 4096);
  // Adds a third card, so that the next left click has two choices to replace with its own one.
  clickSymbol(page, 0, xxx, 2, Qt::RightButton);
  clickSymbol(page, 0, xxx, 1);
  EXPECT_EQ(value, 2048);

  // Between two symbols, on the "+" of a pattern, on a heading: nothing changes.
  const int kqx = patternOf(kChosenUnbidOpeningVsSuit, "KQx+");
  const int before = ChosenLeadEntry(s.work(), kChosenUnbidOpeningVsSuit, kqx);
  const QRect k = page.mCell(0, kqx, 0);
  const QRect x = page.mCell(0, kqx, 2);
  // Three pixels past the king's cell lies in the gap before the next symbol.
  press(page, QPoint(k.right() + 3, k.center().y()));
  press(page, QPoint(x.right() + (x.width() * 3), x.center().y()));  // on the "+"
  press(page, page.mHeadingAt(0) + QPoint(5, 5));
  EXPECT_EQ(ChosenLeadEntry(s.work(), kChosenUnbidOpeningVsSuit, kqx), before);
  EXPECT_EQ(value, 2048);
}

TEST(LeadsPages, AConventionBoxRewritesTheTablesAndComesBackWhenTheyNoLongerHoldIt) {
  Sheet s;
  CLeadsPage& page = s.open(kSuitTab);
  QCheckBox* mud = page.mBox(2490);
  ASSERT_NE(mud, nullptr);
  // The box must start unchecked, or the click would prove nothing about rewriting the tables.
  ASSERT_FALSE(s.work().mMUDLeadsVsSuitAreOn());
  EXPECT_TRUE(mud->isEnabled());
  mud->click();
  settingstest::settle();
  EXPECT_TRUE(s.work().mMUDLeadsVsSuitAreOn());
  EXPECT_TRUE(mud->isChecked());
  // A convention that is on cannot be clicked off. Its box is released when a table entry no
  // longer fits, as the next click on a symbol shows.
  EXPECT_FALSE(mud->isEnabled());
  const int xxx = patternOf(kChosenUnbidOpeningVsSuit, "xxx");
  // From three small cards the middle one is led, which is the second symbol and so 2048. The box
  // has to write this in the unbid suit table and in the partner's suit table.
  EXPECT_EQ(ChosenLeadEntry(s.work(), kChosenUnbidOpeningVsSuit, xxx), 2048);
  EXPECT_EQ(ChosenLeadEntry(s.work(), kChosenPdSuitOpeningVsSuit, patternOf(kChosenPdSuitOpeningVsSuit, "xxx")), 2048);
  // Choosing the top card breaks the convention in one entry, and that is enough to uncheck the
  // box and enable it again.
  clickSymbol(page, 0, xxx, 0);
  EXPECT_FALSE(mud->isChecked());
  EXPECT_TRUE(mud->isEnabled());
  settingstest::screenshot(*s.sheet, "signals_sheet_leads_against_a_suit");
  settingstest::expectNothingClipped(*s.sheet, "leads against a suit");

  // The two notrump pages show the same boxes from the same card.
  CLeadsPage& nt = *s.sheet->mLeadsPage(kNotrumpTab);
  s.sheet->mTabs()->setCurrentIndex(kNotrumpTab);
  settingstest::settle();
  nt.mBox(1832)->click();
  settingstest::settle();
  EXPECT_TRUE(s.work().mFourthBestLeadsAreOnVsNT());
  s.sheet->mTabs()->setCurrentIndex(kNotrumpOtherTab);
  settingstest::settle();
  CLeadsPage& other = *s.sheet->mLeadsPage(kNotrumpOtherTab);
  // The box was clicked on the other notrump page, so equal states here show that both read one
  // working profile.
  for (int id : {2486, 2488, 2487, 1831, 1832, 1833})
    EXPECT_EQ(other.mBox(id)->isChecked(), nt.mBox(id)->isChecked()) << id;
  EXPECT_TRUE(other.mBox(1832)->isChecked());
  settingstest::screenshot(*s.sheet, "signals_sheet_leads_against_nt");
  s.sheet->mTabs()->setCurrentIndex(kNotrumpTab);
  settingstest::screenshot(*s.sheet, "signals_sheet_leads_against_nt_unbid");
}

TEST(LeadsPages, ReadOnlyShowsTheCardAndTakesNoClick) {
  Sheet s;
  s.profile.mTurnOnFourthBestLeadsVsSuit();
  CLeadsPage& page = s.open(kSuitTab, true);
  for (int id : {2492, 2489, 2491, 2490, 1837, 1838}) EXPECT_FALSE(page.mBox(id)->isEnabled()) << id;
  EXPECT_TRUE(page.mBox(1838)->isChecked());
  const int xxx = patternOf(kChosenUnbidOpeningVsSuit, "xxx");
  const int before = ChosenLeadEntry(s.work(), kChosenUnbidOpeningVsSuit, xxx);
  // Picks a symbol other than the one chosen now. A click on the current choice would change
  // nothing even on an editable page.
  clickSymbol(page, 0, xxx, before == 4096 ? 1 : 0);
  EXPECT_EQ(ChosenLeadEntry(s.work(), kChosenUnbidOpeningVsSuit, xxx), before);
}

TEST(LeadsPages, FrenchHonoursAreTheClickableSymbols) {
  Sheet s;
  CLeadsPage& page = s.open(kSuitTab, false, 1);
  const int kqx = patternOf(kChosenUnbidOpeningVsSuit, "KQx+");
  EXPECT_EQ(page.mShownText(0, kqx), "R D x +");
  clickSymbol(page, 0, kqx, 1);
  // The second symbol is the queen under its French letter, and its bit is the same 2048 as in
  // English.
  EXPECT_EQ(ChosenLeadEntry(s.work(), kChosenUnbidOpeningVsSuit, kqx), 2048);
}

// A lead chosen on the page is in the card OK hands back, and the computer leads by it.
TEST(LeadsPages, TheChosenLeadIsPlayedAtTheTable) {
  // Must come before a table plays a card, since the computer's lead is asked of this engine.
  InstallCardPlayEngine();
  sPairProfile edited;
  const int kqj = patternOf(kChosenUnbidOpeningVsNT, "KQJx+");
  ASSERT_EQ(ChosenLeadEntry(edited, kChosenUnbidOpeningVsNT, kqj), 4096);  // the king
  {
    CSignalsSheet sheet(edited, false, nullptr);
    sheet.show();
    sheet.mTabs()->setCurrentIndex(kNotrumpTab);
    settingstest::settle();
    clickSymbol(*sheet.mLeadsPage(kNotrumpTab), 0, kqj, 1);  // the queen
    sheet.accept();
    // Taken over while the sheet still exists: accept() is followed by an explicit copy, and the
    // sheet ends with this block.
    edited = sheet.mWorkingProfile();
  }
  EXPECT_EQ(ChosenLeadEntry(edited, kChosenUnbidOpeningVsNT, kqj), 2048);

  // West leads against 3NT from KQJ87 of spades.
  const CDeal deal = bidding_test::DealOf("A43.KQ4.KJ72.Q86", "T96.J9765.Q3.T54", "52.AT3.AT98.AKJ3",
                                          "KQJ87.82.654.972");
  // Builds a new table for each profile, so the second lead cannot be influenced by the first.
  auto lead = [&](const sPairProfile& eastWest) {
    tabletest::TableArgs a;
    a.humans = tabletest::allSeats(false);
    // Side 1 is East-West, the defenders here.
    a.profiles[1] = eastWest;
    CTableSupervisor table = tabletest::makeTable(a);
    tabletest::Driver d{table};
    d.dealHands(deal, NORTH);
    // South declares, so West on his left has the opening lead. One step forward then plays it as
    // the first card of the first trick.
    d.contract(SOUTH, BID(3, NOTRUMP));
    d.command(CV_STEP_FORWARD);
    return table.m_Plays(0, 0);
  };
  // The unedited profile leads the king from the same cards, which shows that the queen below
  // comes from the edit and not from the deal.
  EXPECT_EQ(lead(sPairProfile()), tabletest::card(SPADES, KING));
  EXPECT_EQ(lead(edited), tabletest::card(SPADES, QUEEN));
}

}  // namespace
