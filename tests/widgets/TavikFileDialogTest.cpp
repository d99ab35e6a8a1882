#include "widgets/TavikFileDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "document/Document.h"
#include "tests/document/AppTestSupport.h"

TEST(TavikFileDialog, TranslatesTheCommandsFilters) {
  const struct {
    const char* given;
    const char* want;
  } cases[] = {
      {"Generated Deals (*.dgf)|*.dgf|All Files (*.*)|*.*||", "Generated Deals (*.dgf);;All Files (*.*)"},
      {"Tavik PPL (*.ppl)|*.ppl|PBN Files (*.pbn)|*.pbn|All Files (*.*)|*.*||",
       "Tavik PPL (*.ppl);;PBN Files (*.pbn);;All Files (*.*)"},
      // The patterns after the bar hold, not the description's own list.
      {"Deals (*.x)|*.ppl;*.pbn||", "Deals (*.ppl *.pbn)"},
      {"Deals|*.ppl||", "Deals (*.ppl)"},
      {"Deals (*.ppl)|*.ppl", "Deals (*.ppl)"},  // no closing bars
      {"Deals (*.ppl)|", ""},                    // a description without patterns
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CTavikFileDialog::QtFilter(c.given), c.want) << c.given;
}

namespace {

// Answers the next file dialog: picks `name` in its folder, or cancels when it is empty.
void answerFileDialog(const QString& name, QString* folderSeen) {
  QTimer::singleShot(50, [=] {
    auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dlg) {
      answerFileDialog(name, folderSeen);  // not shown yet: look again
      return;
    }
    *folderSeen = dlg->directory().absolutePath();
    if (name.isEmpty()) {
      QMetaObject::invokeMethod(dlg, "reject");
      return;
    }
    // Typed into the name box, as the user would.
    if (auto* edit = dlg->findChild<QLineEdit*>("fileNameEdit")) edit->setText(name);
    QMetaObject::invokeMethod(dlg, "accept");
  });
}

}  // namespace

TEST(TavikFileDialog, OpensInTheFolderOfItsKindAndGivesTheChosenPath) {
  apptest::Shell shell;
  CTavik15Doc doc(shell.context);
  const std::string folder = doc.m_pGameData->m_UserFolder + "My Generated Deals";
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "/deals.dgf") << "1\n";

  CTavikFileDialog open(2, true, "dgf", "", kFileHideReadOnly | kFileOverwritePrompt,
                        "Generated Deals (*.dgf)|*.dgf|All Files (*.*)|*.*||", nullptr);
  EXPECT_EQ(open.mInitialFolder(), folder + "/");
  QString seen;
  answerFileDialog("deals.dgf", &seen);
  ASSERT_EQ(open.DoModal(), IDOK);
  EXPECT_EQ(seen.toStdString(), std::filesystem::canonical(folder).string());
  EXPECT_EQ(std::filesystem::canonical(open.GetPathName()), std::filesystem::canonical(folder + "/deals.dgf"));

  // Saving under a name without extension gets the default one.
  CTavikFileDialog save(2, false, "dgf", "", kFileHideReadOnly, "Generated Deals (*.dgf)|*.dgf||", nullptr);
  answerFileDialog("more", &seen);
  ASSERT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(std::filesystem::path(save.GetPathName()).filename(), "more.dgf");

  CTavikFileDialog cancelled(0, true, "mtc", "", 2, "Tavik Match (*.mtc)|*.mtc||", nullptr);
  answerFileDialog("", &seen);
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_TRUE(cancelled.GetPathName().empty());
}
