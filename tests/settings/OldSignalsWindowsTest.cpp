/*
 * Checks the chart window, whose leads are chosen by clicking on drawn text, and the general
 * signals page, whose choice is held in buttons. Chart clicks are sent as mouse events at the
 * centre of a character cell and reach the window's arrays at once. The page instead loads its
 * choice when shown and stores it when hidden.
 */
#include "settings/OldSignalsWindows.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QMouseEvent>

#include "tests/settings/SettingsTestSupport.h"

namespace {

// Delivers the press straight to the widget, in the widget's own coordinates, and returns after
// pending events such as repaints have run. No release follows, so the window has to act on the
// press alone.
void press(QWidget& w, QPoint at) {
  QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), w.mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
                Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
  settingstest::settle();
}

TEST(SignalsChartWindow, AClickOnACardChoosesItAndAClickBetweenChangesNothing) {
  std::unique_ptr<CSignalsChartWindow> w = CSignalsChartWindow::Create();
  EXPECT_EQ(w->windowTitle(), "North/South Play Signals and Leading Conventions");
  w->show();
  settingstest::settle();
  constexpr int kKQxPlus = 8;  // " K Q x + "
  // Cells are character positions and the cards sit on the odd ones, so the stored choice is (cell
  // - 1) / 2: the Q in cell 3 gives 1 and the "+" in cell 7 gives 3. Brackets take the place of
  // the blanks on both sides of the chosen card.
  EXPECT_EQ(w->mDrawnLine(true, kKQxPlus), "[K]Q x + ");
  press(*w, w->mCell(true, kKQxPlus, 3).center());  // the Q
  EXPECT_EQ(w->m_OldLeadsAgainstNotrump[kKQxPlus], 1);
  EXPECT_EQ(w->mDrawnLine(true, kKQxPlus), " K[Q]x + ");
  press(*w, w->mCell(true, kKQxPlus, 4).center());  // a bracket
  EXPECT_EQ(w->m_OldLeadsAgainstNotrump[kKQxPlus], 1);
  press(*w, w->mCell(true, kKQxPlus, 7).center());  // the "+"
  EXPECT_EQ(w->m_OldLeadsAgainstNotrump[kKQxPlus], 3);
  press(*w, w->mCell(false, 30, 3).center());  // " 9 8 x ": the 8
  EXPECT_EQ(w->m_OldLeadsAgainstSuit[30], 1);
  w->mGroup(1845)->button(2)->click();
  EXPECT_EQ(w->m_OldSignals[3], 2);
  settingstest::screenshot(*w, "signals_chart_window");
  settingstest::expectNothingClipped(*w, "signals chart window");
}

TEST(SignalsChartWindow, ReadOnlyTakesNoClickAndEastWestHasItsTitle) {
  CSignalsChartWindow w(1, nullptr, true);
  EXPECT_EQ(w.windowTitle(), "East/West Play Signals and Leading Conventions");
  w.show();
  settingstest::settle();
  // This is the press that chooses the Q in an editable window. The chart is not made of buttons,
  // so disabling those does not cover it.
  press(w, w.mCell(true, 8, 3).center());
  EXPECT_EQ(w.m_OldLeadsAgainstNotrump[8], 0);
  EXPECT_FALSE(w.mGroup(1831)->button(0)->isEnabled());
}

TEST(GeneralSignalsPage, TheComputerOpponentMovesWithTheShowingAndLeavingOfThePage) {
  std::unique_ptr<CGeneralSignalsPage> page = CGeneralSignalsPage::Create();
  page->m_WorkingProfile.m_aOldSignalChoices[GENERAL_COMPUTER_OPPONENT] = 3;
  page->show();
  settingstest::settle();
  EXPECT_TRUE(page->mGroup()->button(3)->isChecked());
  EXPECT_EQ(page->mGroup()->button(3)->text(), "Micro Vivaze");
  page->mGroup()->button(5)->click();
  // The click has moved the button only; the profile keeps 3 until the page is hidden.
  EXPECT_EQ(page->m_WorkingProfile.m_aOldSignalChoices[GENERAL_COMPUTER_OPPONENT], 3);
  settingstest::screenshot(*page, "general_signals_page");
  page->hide();
  EXPECT_EQ(page->m_WorkingProfile.m_aOldSignalChoices[GENERAL_COMPUTER_OPPONENT], 5);
  CGeneralSignalsPage readOnly;
  readOnly.m_bReadOnly = true;
  readOnly.show();
  settingstest::settle();
  EXPECT_FALSE(readOnly.mGroup()->button(0)->isEnabled());
}

}  // namespace
