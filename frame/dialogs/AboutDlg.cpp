/*
 * Builds the About box from picture files in the program folder and registers two command handlers
 * on the main frame. Each handler calls its hook if one is set and otherwise runs the real dialog.
 */
#include "frame/dialogs/AboutDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "document/FrameCommands.h"
#include "frame/MainFrame.h"
#include "widgets/PrintJob.h"

CAboutDlg::CAboutDlg(const std::string& programFolder, QWidget* parent)
    : CGameDialog(parent, "About Vivaze Tavik 29") {
  // The folder is joined to "res/" as it stands, so programFolder must already end with a
  // separator.
  const QString res = QString::fromStdString(programFolder) + "res/";
  auto* layout = new QGridLayout(this);
  QLabel* icon = mAddLabel(128);
  icon->setPixmap(QPixmap(res + "128.png"));
  layout->addWidget(icon, 0, 0, Qt::AlignTop);
  QLabel* picture = mAddLabel(2437);
  picture->setPixmap(QPixmap(res + "212.bmp"));
  layout->addWidget(picture, 0, 1);
  layout->addWidget(mAddLabel(2194, "29.0.0.0"), 1, 1, Qt::AlignHCenter);
  QPushButton* ok = mAddButton(1, "OK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { accept(); });
  layout->addWidget(ok, 2, 1, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void InstallApplicationCommands(CMainFrame& frame, const std::string& programFolder, sApplicationCommands hooks) {
  // The folder and the hook are captured by value because the handler runs after this function has
  // returned; the frame is held by reference.
  frame.mSetHandler(ID_APP_ABOUT, [&frame, programFolder, run = hooks.m_RunAbout] {
    CAboutDlg about(programFolder, &frame);
    if (run)
      run(about);
    else
      about.exec();
  });
  frame.mSetHandler(ID_FILE_PRINT_SETUP, [&frame, run = hooks.m_RunPrintSetup] {
    if (run)
      run(&frame);
    else
      RunPageSetup(&frame);
  });
}
