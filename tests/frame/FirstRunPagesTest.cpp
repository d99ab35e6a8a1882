/*
 * Answers the first-run setup by real button clicks and checks where the questions end and which
 * profile name results. RunFirstRunSetup asks through CFirstRunDialogPages, whose m_Run hook
 * passes each page dialog to a ClickingUser. That user runs the page, gives the next scripted
 * answer and returns what the page reports. The setup returns 9 when it reaches the closing page
 * and -1 when a page is closed.
 */
#include "frame/dialogs/FirstRunPages.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QTimer>

#include "document/Document.h"
#include "document/UserMessages.h"
#include "tests/document/AppTestSupport.h"

namespace {

// Answers each page as a user does: a click on the option, then on Next.
struct ClickingUser {
  std::vector<int> answers;  // -2: the close box; a closing page has no options, only Finish
  std::vector<std::string> questions;
  std::vector<int> optionCounts;
  std::size_t next = 0;
  int operator()(CFirstRunPageDlg& dlg) {
    // When the script runs out the page is closed, so an unexpected extra page cannot leave the
    // test waiting.
    const int answer = next < answers.size() ? answers[next++] : -2;
    // Queued before exec(), which blocks until the page ends; the timer fires once the page's own
    // event loop runs. Capturing by reference is sound because exec() returns only after the page
    // is done.
    QTimer::singleShot(0, &dlg, [&dlg, answer, this] {
      questions.push_back(dlg.windowTitle().toStdString());
      optionCounts.push_back(static_cast<int>(dlg.mOptions()->buttons().size()));
      if (answer == -2) {
        dlg.reject();
        return;
      }
      // button() gives null for an id without a button, so on a closing page the answer 0 goes
      // straight to the next button.
      if (QAbstractButton* option = dlg.mOptions()->button(answer)) option->click();
      dlg.findChild<QPushButton*>("next")->click();
    });
    dlg.exec();
    return dlg.mAnswer();
  }
};

}  // namespace

TEST(FirstRunPages, EveryPageHasItsQuestionAndOptions) {
  // Pairs of page number and option count: page 4 has seven options, while 8 and 9 are closing
  // pages with none.
  const std::pair<int, int> options[] = {{4, 7},  {5, 3},  {6, 4},  {7, 2},  {8, 0},  {9, 0},  {10, 2},
                                         {11, 3}, {12, 3}, {13, 2}, {14, 3}, {15, 3}, {16, 4}, {17, 4}};
  for (const auto& [page, count] : options) {
    EXPECT_FALSE(CFirstRunDialogPages::Question(page, false).isEmpty()) << page;
    EXPECT_EQ(static_cast<int>(CFirstRunDialogPages::Options(page).size()), count) << page;
  }
}

// Goren, then "quickly": the setup ends on its closing page with the user's own Goren card.
TEST(FirstRunPages, TheQuestionsAnsweredByClicksMakeTheCustomCard) {
  apptest::Shell shell;
  shell.ownProgramFolder();
  auto doc = std::make_unique<CTavik15Doc>(shell.context);
  CFirstRunDialogPages pages(nullptr);
  ClickingUser user;
  // Option 2 of seven is Goren and option 1 of four is the quick way. The last 0 matches no option
  // and only presses Finish, hence the counts 7, 4, 0.
  user.answers = {2, 1, 0};
  pages.m_Run = [&user](CFirstRunPageDlg& dlg) { return user(dlg); };
  const int end =
      RunFirstRunSetup(sFirstRunSetup{*doc->m_pGameData, doc->m_WorkProfile, doc->m_WorkProfileName, &pages, {}, {}});
  EXPECT_EQ(end, 9);
  EXPECT_EQ(user.optionCounts, (std::vector<int>{7, 4, 0}));
  EXPECT_EQ(doc->m_pGameData->m_NSPairProfileName, "Custom Goren");
  EXPECT_EQ(doc->m_WorkProfile.m_levels.m_biddingLevel, 1);
  for (const std::string& m : shell.messages.m_Shown) EXPECT_EQ(m.find("Error"), std::string::npos) << m;
}

TEST(FirstRunPages, TheCloseBoxEndsTheQuestions) {
  apptest::Shell shell;
  shell.ownProgramFolder();
  auto doc = std::make_unique<CTavik15Doc>(shell.context);
  CFirstRunDialogPages pages(nullptr);
  ClickingUser user;
  // The first page is answered and the second closed, so the name set by the first answer remains
  // although the setup returns -1.
  user.answers = {0, -2};
  pages.m_Run = [&user](CFirstRunPageDlg& dlg) { return user(dlg); };
  const int end =
      RunFirstRunSetup(sFirstRunSetup{*doc->m_pGameData, doc->m_WorkProfile, doc->m_WorkProfileName, &pages, {}, {}});
  EXPECT_EQ(end, -1);
  EXPECT_EQ(user.questions.size(), 2u);
  EXPECT_EQ(doc->m_pGameData->m_NSPairProfileName, "Std Am with Strong Two Bids");
}

// Acol, "Other, I play a type of Multi.", then the Multi page's way back: the two-level page comes
// again without its Multi choice, so the questions go on from there.
TEST(FirstRunPages, TheMultiPageCannotBeLoopedBackInto) {
  apptest::Shell shell;
  shell.ownProgramFolder();
  auto doc = std::make_unique<CTavik15Doc>(shell.context);
  CFirstRunDialogPages pages(nullptr);
  ClickingUser user;
  // The first 3 picks Acol, the second the Multi choice and the third the way back from the Multi
  // page.
  user.answers = {3, 1, 3, 3, 0, 0, 0};
  std::vector<bool> multiOffered;
  pages.m_Run = [&](CFirstRunPageDlg& dlg) {
    // Recognises the two-level page by its four options, the last beginning with Other. The size
    // is tested first so that button 3 exists. The state is read before the user runs the page,
    // and the choice is disabled the second time, not removed.
    if (dlg.mOptions()->buttons().size() == 4 && dlg.mOptions()->button(3)->text().startsWith("Other"))
      multiOffered.push_back(dlg.mOptions()->button(3)->isEnabled());
    return user(dlg);
  };
  const int end =
      RunFirstRunSetup(sFirstRunSetup{*doc->m_pGameData, doc->m_WorkProfile, doc->m_WorkProfileName, &pages, {}, {}});
  EXPECT_EQ(end, 9);
  EXPECT_EQ(multiOffered, (std::vector<bool>{true, false}));
  EXPECT_EQ(doc->m_pGameData->m_NSPairProfileName, "Custom Acol (Standard English) - Basic");
}

TEST(FirstRunPages, ThePagesSpeakInTheProgramsOwnWords) {
  EXPECT_EQ(CFirstRunDialogPages::Question(4, false).toStdString(),
            "Please select one of the following bidding systems from the list below:");
  EXPECT_EQ(CFirstRunDialogPages::Options(14).back().toStdString(), "16-18 Points.");
  EXPECT_EQ(CFirstRunDialogPages::Options(16).back().toStdString(), "Other, I play a type of Multi.");
  // With the flag set, page 16 asks its question in the words of page 15.
  EXPECT_EQ(CFirstRunDialogPages::Question(16, true), CFirstRunDialogPages::Question(15, false));
}
