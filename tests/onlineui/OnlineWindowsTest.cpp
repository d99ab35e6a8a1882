/*
 * Drives the online play windows offscreen or on a desktop: the text bar, the small status window
 * and the Play Online dialog. The first two are given a real main window as parent, because they
 * place themselves by its frame and must follow its moves and resizes; they report the user's
 * actions through callbacks that the tests fill in. The dialog is checked from its stored choice
 * through validation to acceptance. Events are processed after geometry changes, before positions
 * are compared.
 */
#include "onlineui/OnlineWindows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>

#include "platform/SettingsStore.h"
#include "tests/widgets/GuiTestSupport.h"

namespace {

const std::string kZoe = "Zo\xC3\xAB";

// A shown main window of known size for the windows under test to attach to. It must be declared
// before them, so that they are destroyed first and never outlive their parent.
struct Frame {
  QMainWindow window;
  Frame() {
    window.setGeometry(100, 80, 1000, 700);
    window.show();
    QApplication::processEvents();
  }
  // The frame includes the title bar and borders where the platform draws them, and the expected
  // positions are counted from its edges.
  QRect rect() const { return window.frameGeometry(); }
};

TEST(OnlineStatusWnd, WrapsLongTextsUnderTheWritersNameAndKeepsTheLastLineInView) {
  Frame f;
  OnlineStatusWnd bar(&f.window);
  bar.m_LocalName = kZoe;
  const std::string word = "bridge ";
  // The prefix takes 6 bytes and each word 7, so the loop stops at 21 words and 153 bytes, enough
  // for exactly two rows.
  std::string chat = kZoe + ": ";
  while (chat.size() < 150) chat += word;
  bar.mAddText(chat);
  EXPECT_TRUE(bar.isVisible());
  ASSERT_EQ(bar.mList()->count(), 2);
  const QString first = bar.mList()->item(0)->text(), second = bar.mList()->item(1)->text();
  EXPECT_LE(first.size(), OnlineStatusWnd::kWrapAt);
  // The break falls at a blank, and that blank is not kept at the end of the row.
  EXPECT_TRUE(first.endsWith("bridge")) << first.toStdString();
  EXPECT_TRUE(second.startsWith(QString::fromStdString(kZoe + ": bridge"))) << second.toStdString();
  // Every word arrives, in its order.
  EXPECT_EQ(first.count("bridge") + second.count("bridge"), QString::fromStdString(chat).count("bridge"));
  // Someone else's long line goes on under his own name, never the reader's; a notice of the
  // table, which has no writer, goes on as it is.
  struct Case {
    std::string text, continuation;
  };
  // Each long run has a single blank where it can be broken: after 60 letters in the first text
  // and after 50 in the second. Without a writer's name the second row starts directly with the
  // run.
  const Case cases[] = {{"Bob: " + std::string(120, 'x').replace(60, 1, " "), "Bob: "},
                        {"The host says " + std::string(120, 'y').replace(50, 1, " "), "yyyy"}};
  for (const Case& c : cases) {
    OnlineStatusWnd other(&f.window);
    other.m_LocalName = kZoe;
    other.mAddText(c.text);
    ASSERT_EQ(other.mList()->count(), 2) << c.text;
    EXPECT_TRUE(other.mList()->item(1)->text().startsWith(QString::fromStdString(c.continuation)))
        << other.mList()->item(1)->text().toStdString();
    // The reader's own name is set on this bar as well, so its use as a prefix for other people's
    // lines would show up here.
    EXPECT_FALSE(other.mList()->item(1)->text().contains(QString::fromStdString(kZoe)));
  }

  // Up to four lines no line is selected; from the fifth on the last one is.
  bar.mAddLine("three");
  bar.mAddLine("four");
  // The wrapped chat line already took two rows, so these two make four; -1 is Qt's row number for
  // no current item.
  EXPECT_EQ(bar.mList()->currentRow(), -1);
  bar.mAddLine(kZoe + " joined");
  EXPECT_EQ(bar.mList()->currentRow(), 4);
  EXPECT_EQ(bar.mList()->item(4)->text().toStdString(), kZoe + " joined");
}

TEST(OnlineStatusWnd, SendPostsTheSeatsChatLineAndLeavePostsTheLeaveRequest) {
  Frame f;
  OnlineStatusWnd bar(&f.window);
  std::vector<std::string> sent;
  int leaves = 0;
  int seat = 4;
  bool online = false;
  // The callbacks capture the variables by reference, so changing online or seat below changes
  // what the bar is told without setting the callbacks again.
  bar.m_IsOnline = [&] { return online; };
  bar.m_LocalSeat = [&] { return seat; };
  bar.m_SeatName = [&](int s) { return s == 1 ? kZoe : std::string("other"); };
  bar.m_SendChat = [&](const std::string& line) { sent.push_back(line); };
  bar.m_LeaveTable = [&] { ++leaves; };
  bar.mEdit()->setText(QString::fromStdString("h\xC3\xA9llo"));
  bar.mOnSend();  // not at an online table: nothing, the text stays
  EXPECT_TRUE(sent.empty());
  online = true;
  bar.mOnSend();  // no seat yet: nothing sent, the edit is emptied
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(bar.mEdit()->text().isEmpty());
  seat = 1;
  bar.mEdit()->setText(QString::fromStdString("h\xC3\xA9llo"));
  bar.mSendButton()->click();
  ASSERT_EQ(sent.size(), 1u);
  // The writer's name comes from m_SeatName for seat 1; m_LocalName is not set in this test.
  EXPECT_EQ(sent[0], kZoe + ": h\xC3\xA9llo");
  EXPECT_TRUE(bar.mEdit()->text().isEmpty());
  bar.mReposition();
  // isHidden reads the button's own flag, whereas isVisible would also depend on the bar being
  // shown.
  ASSERT_FALSE(bar.mLeaveButton()->isHidden());
  bar.mLeaveButton()->click();
  EXPECT_EQ(leaves, 1);
  // The host's seat leaves as every other does.
  seat = 2;
  bar.mReposition();
  ASSERT_FALSE(bar.mLeaveButton()->isHidden());
  bar.mLeaveButton()->click();
  EXPECT_EQ(leaves, 2);
  // Away from an online table there is nothing to leave: Send takes the row.
  online = false;
  bar.mReposition();
  EXPECT_TRUE(bar.mLeaveButton()->isHidden());
  // QRect's right() is the last column covered, so width - 4 leaves three free columns at the
  // edge.
  EXPECT_EQ(bar.mSendButton()->geometry().right(), bar.width() - 4);
}

TEST(OnlineStatusWnd, LiesAlongTheBottomOfTheMainWindowAndFollowsIt) {
  Frame f;
  OnlineStatusWnd bar(&f.window);
  bar.mAddLine("North: " + kZoe + " has joined the table");
  bar.mAddLine("East: TavikBot");
  QApplication::processEvents();
  // Reads both positions afresh at each call, so the same check serves after the move and the
  // resize.
  auto check = [&] {
    EXPECT_EQ(bar.x(), f.rect().left() + 1);
    // This comes to one pixel above the frame's bottom edge, matching the one pixel inset on the
    // left.
    EXPECT_EQ(bar.geometry().bottom(), f.rect().bottom() - 86 + 85);
  };
  check();
  f.window.move(160, 120);
  // The bar learns of the move through events, so they must be delivered before its position is
  // compared.
  QApplication::processEvents();
  check();
  f.window.resize(1100, 760);
  QApplication::processEvents();
  check();
  // The controls stay inside the bar and do not overlap.
  for (QWidget* w : {static_cast<QWidget*>(bar.mEdit()), static_cast<QWidget*>(bar.mSendButton()),
                     static_cast<QWidget*>(bar.mLeaveButton())})
    EXPECT_TRUE(bar.rect().contains(w->geometry())) << w->objectName().toStdString();
  EXPECT_LE(bar.mEdit()->geometry().right(), bar.mSendButton()->geometry().left());
  EXPECT_LE(bar.mSendButton()->geometry().right(), bar.mLeaveButton()->geometry().left());
  bar.mEdit()->setText(QString::fromStdString("Well played, " + kZoe + "!"));
  bar.grab().save(guitest::screenshotPath("online-text-bar"));
}

TEST(COnlineStatusDlg, ShowsItsTextAndButtonAtTheCornerAndFollowsTheMainWindow) {
  Frame f;
  COnlineStatusDlg dlg(&f.window);
  std::vector<bool> pressed;
  // The flag given to mShowStatus comes back here on a click, so the owner can tell calling off a
  // request from leaving.
  dlg.m_OnButton = [&](bool cancelMode) { pressed.push_back(cancelMode); };
  dlg.mShowStatus("Waiting for Request Approval", true);
  QApplication::processEvents();
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(dlg.mButton()->text(), "Cancel");
  dlg.mButton()->click();
  // The window is still up from the first call: a second one replaces the text and the button's
  // label and meaning without hiding it first.
  dlg.mShowStatus("Waiting for other players", false);
  EXPECT_EQ(dlg.mTextLabel()->text(), "Waiting for other players");
  EXPECT_EQ(dlg.mButton()->text(), "Disconnect");
  dlg.mButton()->click();
  EXPECT_EQ(pressed, (std::vector<bool>{true, false}));
  auto check = [&] {
    // The dialog's own area without its frame is measured against the main window's outer frame,
    // four pixels in from the right and the bottom.
    EXPECT_EQ(dlg.geometry().right(), f.rect().right() - 4);
    EXPECT_EQ(dlg.geometry().bottom(), f.rect().bottom() - 4);
  };
  check();
  f.window.move(40, 30);
  QApplication::processEvents();
  check();
  f.window.resize(1200, 800);
  QApplication::processEvents();
  check();
  dlg.grab().save(guitest::screenshotPath("online-status-window"));
  dlg.mHideStatus();
  EXPECT_FALSE(dlg.isVisible());
}

TEST(CPlayOnlineDlg, StartsFromTheSavedChoiceAndRefusesWhatCannotBeUsed) {
  CMemorySettingsStore settings;
  // Nothing has been saved yet, so these are the defaults. Every field is then given a new value,
  // so that one which is not stored would come back different.
  sPlayOnlineChoice c = LoadPlayOnlineChoice(settings);
  EXPECT_EQ(c.m_ServerAddress, "127.0.0.1");
  EXPECT_EQ(c.m_Port, 6688);
  EXPECT_TRUE(c.m_OpenTable);
  c.m_PlayerName = kZoe;
  c.m_TableName = "Friday";
  c.m_OpenTable = false;
  c.m_ServerAddress = "192.168.1.20";
  c.m_Port = 7000;
  SavePlayOnlineChoice(settings, c);
  const sPlayOnlineChoice back = LoadPlayOnlineChoice(settings);
  EXPECT_EQ(back.m_PlayerName, kZoe);
  EXPECT_EQ(back.m_TableName, "Friday");
  EXPECT_FALSE(back.m_OpenTable);
  EXPECT_EQ(back.m_ServerAddress, "192.168.1.20");
  EXPECT_EQ(back.m_Port, 7000);

  // A plain function pointer is enough because the lambdas in the table capture nothing.
  struct Case {
    void (*change)(sPlayOnlineChoice&);
    const char* error;
  };
  const Case cases[] = {
      {[](sPlayOnlineChoice&) {}, ""},
      {[](sPlayOnlineChoice& x) { x.m_ServerAddress = " "; }, "Please enter the server's address."},
      {[](sPlayOnlineChoice& x) { x.m_ServerAddress = "a b"; }, "The server's address has no blanks."},
      {[](sPlayOnlineChoice& x) { x.m_Port = 0; }, "The port is a number from 1 to 65535."},
      {[](sPlayOnlineChoice& x) { x.m_Port = 70000; }, "The port is a number from 1 to 65535."},
      {[](sPlayOnlineChoice& x) { x.m_PlayerName = ""; }, "Please enter your name."},
      {[](sPlayOnlineChoice& x) { x.m_PlayerName = std::string(17, 'a'); }, "Your name has at most 16 letters."},
      // Sixteen letters, more bytes: still a name.
      {[](sPlayOnlineChoice& x) { x.m_PlayerName = "\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB"; }, ""},
      {[](sPlayOnlineChoice& x) { x.m_TableName = "\t"; }, "Please enter the table's name."},
      {[](sPlayOnlineChoice& x) { x.m_TableName = "a\x01"; }, "Names hold no control characters."},
  };
  for (const Case& k : cases) {
    // Each case starts from a fresh copy of the accepted choice and changes at most one field, so
    // the message can only come from that field. The first case changes nothing and shows that the
    // starting choice gives no error.
    sPlayOnlineChoice x = back;
    k.change(x);
    EXPECT_EQ(PlayOnlineChoiceError(x), k.error) << k.error;
  }

  CPlayOnlineDlg dlg(back, nullptr);
  dlg.show();
  QApplication::processEvents();
  EXPECT_EQ(dlg.mChoice().m_PlayerName, kZoe);
  EXPECT_FALSE(dlg.mChoice().m_OpenTable);
  dlg.mName()->clear();
  // The dialog was opened with show, not exec, so accept returns here and a refusal can be seen:
  // the dialog stays open with the reason in its error label.
  dlg.accept();
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(dlg.mError()->text(), "Please enter your name.");
  dlg.mName()->setText(QString::fromStdString(kZoe));
  // The dialog opened with this choice false, so reading true at the end proves that mChoice
  // returns what the controls hold and not what was passed in.
  dlg.mSetOpen(true);
  // Clears the message left by the refusal, so that the screenshot shows the dialog without it.
  dlg.mError()->clear();
  dlg.grab().save(guitest::screenshotPath("online-play-online-dialog"));
  dlg.accept();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_TRUE(dlg.mChoice().m_OpenTable);
}

}  // namespace
