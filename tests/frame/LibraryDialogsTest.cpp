#include "frame/dialogs/LibraryDialogs.h"
#include "frame/dialogs/SmallDealDialogs.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "tests/frame/DialogTestSupport.h"

namespace {

TEST(PersonalPlayLibraryDlg, EachButtonEndsTheDialogWithItsOwnId) {
  for (int id : {1337, 1450, 1451, 1452, 2}) {
    CPersonalPlayLibraryDlg d;
    dialogtest::open(d);
    if (id == 1337) dialogtest::screenshot(d, "dialog-personal-play-library");
    d.mClick(id);
    EXPECT_EQ(d.result(), id);
  }
  CPersonalPlayLibraryDlg closed;
  dialogtest::open(closed);
  closed.reject();
  EXPECT_EQ(closed.result(), 2);
}

TEST(PlayerNameDlg, ATournamentRunTakesTheNameTypedOrTheDefaultForAnEmptyOne) {
  CPlayerNameDlg d(nullptr, nullptr);
  dialogtest::open(d);
  d.mEdit()->setText("  Ada Lovelace ");
  d.mClick(1);
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(PlayerNameOrDefault(d.m_playerName), "Ada Lovelace");
  EXPECT_EQ(PlayerNameOrDefault("   "), "Human Player");
  EXPECT_EQ(PlayerNameOrDefault(""), "Human Player");
}

}  // namespace
