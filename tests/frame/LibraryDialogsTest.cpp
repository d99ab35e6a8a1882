#include "frame/dialogs/LibraryDialogs.h"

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

TEST(PlayerNameDlg, TheNameTypedOrTheDefaultForAnEmptyOne) {
  CPlayerNameDlg d;
  dialogtest::open(d);
  EXPECT_EQ(d.mText(CPlayerNameDlg::kName), "Human Player");
  auto* edit = static_cast<QLineEdit*>(d.mControl(CPlayerNameDlg::kName));
  edit->setText("  Ada Lovelace ");
  dialogtest::screenshot(d, "dialog-player-name");
  d.mClick(1);
  EXPECT_EQ(d.result(), 1);
  EXPECT_EQ(d.m_Name, "Ada Lovelace");

  CPlayerNameDlg empty;
  dialogtest::open(empty);
  static_cast<QLineEdit*>(empty.mControl(CPlayerNameDlg::kName))->clear();
  empty.mClick(1);
  EXPECT_EQ(empty.m_Name, "Human Player");

  CPlayerNameDlg cancelled;
  dialogtest::open(cancelled);
  cancelled.mClick(2);
  EXPECT_EQ(cancelled.result(), 2);
  EXPECT_TRUE(cancelled.m_Name.empty());
}

}  // namespace
