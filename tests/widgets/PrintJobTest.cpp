#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "GuiTestSupport.h"
#include "document/UserMessages.h"
#include "widgets/PrintJob.h"

TEST(PrintJob, WritesTheLinesToAPdf) {
  QTemporaryDir dir;
  const std::string pdf = dir.path().toStdString() + "/deal.pdf";
  CPrintJob job;
  job.mSetOutputFile(pdf);
  job.mSetScreenDpi(96, 96);
  ASSERT_TRUE(job.mStart(false));
  // The print resolution over the screen's: 1200 dpi on a 96 dpi screen.
  EXPECT_DOUBLE_EQ(job.mScaleX(), 1200.0 / 96.0);
  EXPECT_EQ(job.mFontHeight(), int(24 * 1200.0 / 96.0));
  job.mPrintLine(100, 200, "Deal 1: North deals, nobody vulnerable");
  job.mNewPage();
  job.mPrintLine(100, 100, "Second page");
  job.mEnd();
  QFile f(QString::fromStdString(pdf));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray all = f.readAll();
  EXPECT_TRUE(all.startsWith("%PDF"));
  EXPECT_EQ(all.count("/Type /Page\n") + all.count("/Type /Page\r") + all.count("/Type /Page "), 2) << "two pages";
  // Lines outside a started job go nowhere and break nothing.
  CPrintJob idle;
  idle.mPrintLine(1, 1, "nothing");
  idle.mEnd();
}

TEST(PrintJob, APictureIsScaledToThePage) {
  struct Case {
    int W, H, w, h;
    int width, height;
  };
  const Case cases[] = {
      {4800, 6400, 1000, 500, 4000, 2000},  // enlarged by a whole factor, kept in proportion
      {4800, 6400, 10000, 500, 4700, 235},  // wider than the page: scaled down, no division by zero
      {4800, 6400, 500, 20000, 157, 6300},  // taller than the page
      {50, 50, 300, 200, 0, 0},             // a page smaller than its margin
      {4800, 6400, 0, 100, 0, 0},
  };
  for (const auto& c : cases) {
    const sPrintTarget t = ComputePrintTarget(c.W, c.H, c.w, c.h);
    EXPECT_EQ(t.width, c.width) << c.w << "x" << c.h;
    EXPECT_EQ(t.height, c.height) << c.w << "x" << c.h;
    EXPECT_EQ(t.x, 100);
  }
}

TEST(PrintJob, ACancelledDialogPrintsNothing) {
  QTemporaryDir dir;
  const QString pdf = dir.path() + "/window.pdf";
  QImage window(3000, 200, QImage::Format_RGB32);  // far wider than a page
  window.fill(Qt::darkGreen);
  EXPECT_FALSE(PrintWindowImage(window, [&](QPrinter& p) {
    p.setOutputFileName(pdf);
    return false;
  }));
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_TRUE(PrintWindowImage(window, [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return true;
  }));
  EXPECT_TRUE(QFile::exists(pdf));
}

// A window print that fails says why: a picture that could not be taken, and a printer that
// refuses the document. A cancelled dialog is the user's own choice and says nothing.
TEST(PrintJob, AWindowPrintThatFailsTellsTheUser) {
  QTemporaryDir dir;
  const QString unwritable = dir.path() + "/no such folder/window.pdf";
  QImage window(300, 200, QImage::Format_RGB32);
  window.fill(Qt::darkGreen);
  auto toFile = [](const QString& file) {
    return [file](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(file);
      return true;
    };
  };
  struct Case {
    const char* what;
    QImage picture;
    PrintDialogHook dialog;
    const char* told;  // nullptr: nothing
  };
  const Case cases[] = {
      {"no picture", QImage(), toFile(dir.path() + "/none.pdf"), "Could Not Print - Memory Error Possible."},
      {"a refused document", window, toFile(unwritable), "Cannot start print job!"},
      {"a cancelled dialog", window, [](QPrinter&) { return false; }, nullptr},
  };
  for (const Case& c : cases) {
    CRecordingMessages messages;
    EXPECT_FALSE(PrintWindowImage(c.picture, c.dialog, &messages)) << c.what;
    if (c.told) {
      ASSERT_EQ(messages.m_Shown.size(), 1u) << c.what;
      EXPECT_EQ(messages.m_Shown[0], c.told) << c.what;
    } else {
      EXPECT_TRUE(messages.m_Shown.empty()) << c.what;
    }
  }
  EXPECT_FALSE(QFile::exists(unwritable));
}
