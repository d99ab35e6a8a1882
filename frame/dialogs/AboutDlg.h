#pragma once
// The About box, and the two commands of the application object that the main window carries:
// About (ID_APP_ABOUT) and Print Setup (ID_FILE_PRINT_SETUP), which sets the page that the printing commands use.

#include <functional>
#include <string>

#include "frame/dialogs/GameDialog.h"

class CMainFrame;
class QPageLayout;

// "About Vivaze Tavik 29": the program's icon, its picture (212) and version text (2194) and OK.
class CAboutDlg : public CGameDialog {
  Q_OBJECT

 public:
  CAboutDlg(const std::string& programFolder, QWidget* parent);
};

// About shows the box modally; Print Setup runs the page set-up on the printing's page. The
// set-up is a hook so that tests answer it; unset, it is Qt's page set-up dialog.
struct sApplicationCommands {
  std::function<void(CAboutDlg&)> m_RunAbout;  // unset: exec()
  std::function<bool(QWidget* parent)> m_RunPrintSetup;  // unset: RunPageSetup
};
void InstallApplicationCommands(CMainFrame& frame, const std::string& programFolder, sApplicationCommands hooks = {});
