// The tournament scores window, offscreen, reached as the user reaches it: "Tourn Scores" of the
// event list. Our own event (three sessions) with progress files in a folder of the test's own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "document/UserMessages.h"
#include "platform/Folders.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tournament/TournamentFiles.h"
#include "tournament/TournamentInfo.h"
#include "widgets/DealDialogs.h"
#include "widgets/TournamentBoardScoreDlg.h"
#include "widgets/TournamentScoresDlg.h"

namespace {
// File names are appended directly, so the folder has to end with a separator.
const std::string kProgram = VIVAZE_TEST_PROGRAM_DIR;
const std::string kEvent = kProgram + "cavendish17.ses";

// Runs `act` on the first modal dialog of type W once its event loop runs; the dialog is closed
// afterwards unless `act` closed it.
template <class W>
class WhenModal {
 public:
  // Create it before the click that opens the dialog: the click does not return until the dialog
  // closes, so the timer must already be running. The timer's lambda holds `this`, so the object
  // has to stay in place and alive until then.
  explicit WhenModal(std::function<void(W&)> act) : m_Act(std::move(act)) {
    m_Timer.setInterval(10);
    QObject::connect(&m_Timer, &QTimer::timeout, [this] {
      // With no modal widget, or one of another type, the cast gives null and the timer simply
      // tries again 10 ms later.
      W* w = dynamic_cast<W*>(QApplication::activeModalWidget());
      if (!w) return;
      // Stopped before `act` runs, because `act` may process events itself and would otherwise be
      // entered a second time.
      m_Timer.stop();
      m_Ran = true;
      m_Act(*w);
      // Without this the dialog's event loop would go on and the click in the test would not
      // return.
      if (w->isVisible()) w->reject();
    });
    m_Timer.start();
  }
  bool mRan() const { return m_Ran; }

 private:
  std::function<void(W&)> m_Act;
  QTimer m_Timer;
  bool m_Ran = false;
};

void shoot(QWidget& w, const std::string& name) {
  QDir().mkpath(VIVAZE_SCREENSHOT_DIR);
  // A failed save is a fatal failure, but it leaves this function alone; the calling test goes on.
  ASSERT_TRUE(w.grab().save(QString::fromStdString(std::string(VIVAZE_SCREENSHOT_DIR) + "/" + name + ".png")));
}

QStringList lines(QTreeWidget* list) {
  QStringList out;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    out << list->topLevelItem(i)->text(0) + " | " + list->topLevelItem(i)->text(1);
  return out;
}

// A missing file gives a text of its own, so a before-and-after comparison can tell a deleted file
// from an empty one.
std::string fileText(const std::string& path) {
  std::string text;
  return ReadWholeFile(path, text) ? text : std::string("<missing>");
}

bool writeText(const std::string& path, const std::string& text) { return WriteFileAtomically(path, text); }

// The user's progress folder with Monday's session one board in (420 by "Ada and Bob") and
// Tuesday's one board in (-100), as play leaves them.
class TournamentScores : public testing::Test {
 protected:
  // Wednesday's session gets no progress here and serves the tests as the one never played. In the
  // list Monday is row 0, Tuesday row 1 and Wednesday row 2.
  void SetUp() override {
    m_Monday = record(1, "Ada and Bob", {420});
    m_Tuesday = record(2, "Cy and Di", {-100});
  }

  // Plays boards into a session without any window: the session file supplies the paths, then
  // sTournamentInfo records one board for each score. Returns the path of the progress file. The
  // checks are EXPECT because ASSERT cannot be used in a function that returns a value.
  std::string record(int session, const std::string& name, const std::vector<int>& scores) {
    sTournamentSession s;
    std::string reason;
    EXPECT_TRUE(ReadTournamentSession(kProgram, m_Scores.path(),
                                      kProgram + "Tournaments/cavendish17/s" + std::to_string(session) + ".ses", s,
                                      reason))
        << reason;
    sTournamentInfo info(s.m_ResultsFile, s.m_ProgressFile, s.m_Kind);
    EXPECT_TRUE(info.m_bValid);
    // Set before the first board is recorded; no separate save call follows.
    info.m_strHumanPairName = name;
    for (int score : scores) EXPECT_TRUE(info.mRecordBoard(score));
    return s.m_ProgressFile;
  }

  // GoogleTest builds a new fixture for each test, so a progress file deleted in one test is there
  // again in the next.
  platformtest::TempFolder m_Scores;
  CRecordingMessages m_Messages;
  std::string m_Monday, m_Tuesday;
};

}  // namespace

TEST_F(TournamentScores, TournScoresOfTheEventListShowsEverySessionWithItsProgress) {
  std::unique_ptr<CTournamentsDlg> events(CTournamentsDlg::Events(kProgram));
  events->mSetScoresFolder(m_Scores.path(), &m_Messages);
  ASSERT_NE(events->mScoresButton(), nullptr);
  EXPECT_FALSE(events->mScoresButton()->isEnabled()) << "no event selected";
  events->mSelect(1);
  EXPECT_FALSE(events->mScoresButton()->isEnabled()) << "the tournament page has no sessions";
  events->mSelect(0);
  ASSERT_TRUE(events->mScoresButton()->isEnabled());
  events->show();

  // The checks run inside the click below, while the scores window is open. "1/2" means one board
  // played out of two.
  WhenModal<CTournamentScoresDlg> look([&](CTournamentScoresDlg& dlg) {
    EXPECT_EQ(dlg.windowTitle(), "ACBL Tournament Scores");
    EXPECT_EQ(dlg.m_strEventTitle, "2017 Cavendish");
    EXPECT_EQ(lines(dlg.mList()), QStringList({"Monday Pairs (matchpoints) | 1/2", "Tuesday Butler Pairs | 1/2",
                                               "Wednesday Cross-IMP Pairs | 0/1"}));
    EXPECT_EQ(dlg.mList()->currentItem(), dlg.mList()->topLevelItem(0)) << "the first line is selected";
    shoot(dlg, "tournament_scores_sessions");
  });
  events->mScoresButton()->click();
  EXPECT_TRUE(look.mRan());
  EXPECT_TRUE(m_Messages.m_Shown.empty());
  events->hide();
}

TEST_F(TournamentScores, ViewScoreShowsTheSessionsStandingsWithThePlayersName) {
  // Read before the window is built, so that opening it is covered by the comparison as well as
  // viewing.
  const std::string before = fileText(m_Monday);
  CTournamentScoresDlg dlg("2017 Cavendish", kEvent, kProgram, m_Scores.path(), &m_Messages);
  dlg.show();
  WhenModal<CTournamentBoardScoreDlg> view([&](CTournamentBoardScoreDlg& score) {
    EXPECT_TRUE(score.mCumulative());
    EXPECT_FALSE(score.mButton(CTournamentBoardScoreDlg::kReplayBoard)->isEnabled());
    bool named = false;
    // The label is found by its full text, which also proves that the name came back from the
    // progress file.
    for (QLabel* l : score.findChildren<QLabel*>()) named |= l->text() == "Ada and Bob's scores are displayed in red.";
    EXPECT_TRUE(named);
    // By hand, board 1: 450 beats the three others (6 halves); the player's 420 and pair 1's tie
    // (1 half) and beat -50 (2); -50 has none. Pairs 1, 2 and the player are in stratum B.
    QTreeWidget* t = score.mTable();
    // Fatal, since the rows are used without a null check below. It leaves just this lambda, and
    // WhenModal still closes the dialog.
    ASSERT_EQ(t->topLevelItemCount(), 4);
    QStringList mine;
    for (int c = 0; c < t->columnCount(); ++c) mine << t->topLevelItem(2)->text(c);
    // The player's 1 + 2 = 3 halves are shown as 1.5, and 3 of 6 possible halves is 50 percent.
    // The top row's 6 halves are shown as 3.0.
    EXPECT_EQ(mine, QStringList({"-->", "2", "2", "", "4", "1.5", "50"}));
    EXPECT_EQ(t->topLevelItem(0)->text(4), "2");
    EXPECT_EQ(t->topLevelItem(0)->text(5), "3.0");
    shoot(score, "tournament_scores_view");
  });
  dlg.mViewButton()->click();
  EXPECT_TRUE(view.mRan());
  // No row was chosen in this test, so the view used the first line, which the dialog selects by
  // itself.
  EXPECT_EQ(dlg.m_nSel, 0);
  EXPECT_EQ(fileText(m_Monday), before) << "looking writes nothing";

  // A session never played: every total 0 and no percentage.
  dlg.mList()->setCurrentItem(dlg.mList()->topLevelItem(2));
  // A second watcher is needed because the first stopped its timer after its one dialog.
  WhenModal<CTournamentBoardScoreDlg> fresh([&](CTournamentBoardScoreDlg& score) {
    QTreeWidget* t = score.mTable();
    ASSERT_EQ(t->topLevelItemCount(), 3);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(t->topLevelItem(r)->text(5), "0");
  });
  dlg.mViewButton()->click();
  EXPECT_TRUE(fresh.mRan());
  EXPECT_TRUE(m_Messages.m_Shown.empty());
}

TEST_F(TournamentScores, ResetSessionClearsThatSessionOnlyAndSaysWhenThereIsNothingToClear) {
  const std::string monday = fileText(m_Monday);
  CTournamentScoresDlg dlg("2017 Cavendish", kEvent, kProgram, m_Scores.path(), &m_Messages);
  dlg.mList()->setCurrentItem(dlg.mList()->topLevelItem(1));
  dlg.mResetButton()->click();
  EXPECT_EQ(dlg.m_nSel, 1);
  EXPECT_FALSE(FileExists(m_Tuesday));
  EXPECT_EQ(fileText(m_Monday), monday) << "the other session keeps its progress byte for byte";
  EXPECT_EQ(lines(dlg.mList()), QStringList({"Monday Pairs (matchpoints) | 1/2", "Tuesday Butler Pairs | 0/2",
                                             "Wednesday Cross-IMP Pairs | 0/1"}));
  // The reset puts the selection back on the first line, so Tuesday has to be selected again
  // before the second press; otherwise that press would clear Monday.
  EXPECT_EQ(dlg.mList()->currentItem(), dlg.mList()->topLevelItem(0));
  EXPECT_TRUE(m_Messages.m_Shown.empty());

  dlg.mList()->setCurrentItem(dlg.mList()->topLevelItem(1));
  dlg.mResetButton()->click();
  // The progress file is already gone, so the second press deletes nothing and gives this message
  // instead.
  EXPECT_EQ(m_Messages.m_Shown, std::vector<std::string>({"Session scores have already been cleared."}));
  EXPECT_EQ(fileText(m_Monday), monday);

  // The session starts again from board 1 when it is played next.
  sTournamentSession s;
  std::string reason;
  ASSERT_TRUE(ReadTournamentSession(kProgram, m_Scores.path(), kProgram + "Tournaments/cavendish17/s2.ses", s, reason));
  // With no progress file at the given path, the count starts at 0 and the pair gets the default
  // name instead of "Cy and Di".
  const sTournamentInfo again(s.m_ResultsFile, s.m_ProgressFile, s.m_Kind);
  EXPECT_EQ(again.m_nBoardsPlayed, 0);
  EXPECT_EQ(again.m_strHumanPairName, "Human Pair");
}

TEST_F(TournamentScores, AProgressFileThatCannotBeDeletedIsReportedAndStaysListed) {
  const std::string monday = fileText(m_Monday);
  CTournamentScoresDlg dlg("2017 Cavendish", kEvent, kProgram, m_Scores.path(), &m_Messages);
  std::string asked;
  // Stands in for the deletion: it notes the path and reports failure without touching the file,
  // so the test needs no locked file or special permissions.
  dlg.m_RemoveFile = [&](const std::string& path) {
    asked = path;
    return false;
  };
  dlg.mResetButton()->click();
  EXPECT_EQ(asked, m_Monday);
  EXPECT_EQ(m_Messages.m_Shown, std::vector<std::string>({"Error deleting file!"}));
  EXPECT_EQ(fileText(m_Monday), monday);
  EXPECT_EQ(dlg.mList()->topLevelItem(0)->text(1), "1/2") << "the list shows what is on the disk";
}

TEST_F(TournamentScores, NothingIsViewedOrResetWithoutASession) {
  struct Case {
    const char* m_Name;
    std::string m_EventText;  // empty: no event file at all
  };
  // In "count 0" a title and a session path follow, yet the count on the first line decides and
  // nothing is listed. In "no count" the first line is not a number, which ends the same way.
  const Case cases[] = {{"missing", ""}, {"count 0", "0\nSome title\nTournaments/cavendish17/s1.ses\n"},
                        {"no count", "Sessions\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Name);
    platformtest::TempFolder program;
    const std::string event = program.path() + "ev.ses";
    if (!c.m_EventText.empty()) {
      ASSERT_TRUE(writeText(event, c.m_EventText));
    }
    // The recorder is shared by all the cases, so messages of the previous one must go first.
    m_Messages.m_Shown.clear();
    CTournamentScoresDlg dlg("Empty", event, program.path(), m_Scores.path(), &m_Messages);
    // The message comes from the constructor, before anything is pressed.
    EXPECT_EQ(m_Messages.m_Shown, std::vector<std::string>({"No Sessions Found!"}));
    EXPECT_EQ(dlg.mList()->topLevelItemCount(), 0);
    EXPECT_FALSE(dlg.mViewButton()->isEnabled());
    EXPECT_FALSE(dlg.mResetButton()->isEnabled());
    // If a dialog did open, this would close it, so the test would fail instead of hanging.
    WhenModal<CTournamentBoardScoreDlg> never([](CTournamentBoardScoreDlg&) {});
    // Called directly because clicking a disabled button does nothing; the methods have to refuse
    // by themselves.
    dlg.mViewScore();
    dlg.mResetSession();
    EXPECT_FALSE(never.mRan());
    EXPECT_EQ(m_Messages.m_Shown, std::vector<std::string>({"No Sessions Found!", "Please enter a session number!",
                                                            "Please enter a session number!"}));
    EXPECT_EQ(dlg.m_nSel, -1);
  }
  EXPECT_TRUE(FileExists(m_Monday) && FileExists(m_Tuesday));
}

TEST_F(TournamentScores, ASessionWhoseFilesCannotBeReadIsListedButNeverShown) {
  platformtest::TempFolder program;
  const std::string event = program.path() + "ev.ses";
  // The first line is the count, followed by a title and a file name for each session. The three
  // break at different points: no results file, no session file, and a results file that ends too
  // early.
  ASSERT_TRUE(writeText(event, "3\nNo results\nnores.ses\nNo session file\ngone.ses\nShort results\nshort.ses\n"));
  ASSERT_TRUE(writeText(program.path() + "nores.ses", "x\nHeading\nnores.ppl\nnores.ses\n"));
  ASSERT_TRUE(writeText(program.path() + "short.ses", "x\nHeading\nshort.ppl\nshort.ses\n"));
  // Two boards announced, one there.
  ASSERT_TRUE(writeText(program.path() + "short.dat", "2 2 0\n0\nBoard 1\nPr  N-S  E-W\n1   420     \n"));
  CTournamentScoresDlg dlg("Broken", event, program.path(), m_Scores.path(), &m_Messages);
  EXPECT_EQ(lines(dlg.mList()), QStringList({"No results | cannot be read", "No session file | cannot be read",
                                             "Short results | cannot be read"}));
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    // Drops what building the dialog or the previous row has reported, so the count of one below
    // belongs to this press.
    m_Messages.m_Shown.clear();
    dlg.mList()->setCurrentItem(dlg.mList()->topLevelItem(row));
    WhenModal<CTournamentBoardScoreDlg> never([](CTournamentBoardScoreDlg&) {});
    dlg.mViewButton()->click();
    EXPECT_FALSE(never.mRan());
    ASSERT_EQ(m_Messages.m_Shown.size(), 1u);
    // Just the common part is compared, as the rest of the message may differ from row to row.
    EXPECT_NE(m_Messages.m_Shown[0].find("cannot be read"), std::string::npos) << m_Messages.m_Shown[0];
  }
}
