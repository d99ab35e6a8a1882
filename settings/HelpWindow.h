#pragma once
// The program's own help window: the help pages of the program folder ("html/help/") in a text
// browser, with Contents, the topics from A to Z, Back and Forward. F1 and the Help menu open
// their page here, so no outside program is needed to read them.

#include <QWidget>
#include <string>

class QTextBrowser;
class QPushButton;

class CHelpWindow : public QWidget {
  Q_OBJECT

 public:
  // helpFolder holds the pages and ends with a slash.
  CHelpWindow(std::string helpFolder, QWidget* parent);

  // Shows the page (a file of the help folder, by its full path) and brings the window up. A
  // page that is missing says so in the window.
  void mShowPage(const std::string& path);
  // The file shown; empty when the page was missing.
  std::string mPage() const { return m_Page; }
  QTextBrowser* mBrowser() const { return m_Browser; }

 private:
  std::string m_Folder;
  std::string m_Page;
  QTextBrowser* m_Browser;
  QPushButton *m_Back, *m_Forward;
};
