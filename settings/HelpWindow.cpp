/*
 * Builds a window with a row of buttons above a text browser and shows the help pages in it.
 * Contents and Topics go through mShowPage, while Back, Forward and links move the browser
 * directly. Whenever the browser moves to another page, its sourceChanged signal brings m_Page up
 * to date. A missing page is handled apart: m_Page is cleared and a message takes the place of the
 * page.
 */
#include "settings/HelpWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

CHelpWindow::CHelpWindow(std::string helpFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_Folder(std::move(helpFolder)), m_Browser(new QTextBrowser(this)) {
  setObjectName("help");
  setWindowTitle("Vivaze Tavik 29 Help");
  // Links between the pages stay in this window; a link out of the help goes nowhere.
  m_Browser->setOpenLinks(true);
  m_Browser->setOpenExternalLinks(false);
  m_Browser->setSearchPaths({QString::fromStdString(m_Folder)});
  auto* contents = new QPushButton("&Contents", this);
  auto* topics = new QPushButton("&Topics A to Z", this);
  m_Back = new QPushButton("&Back", this);
  m_Forward = new QPushButton("&Forward", this);
  auto* close = new QPushButton("Close", this);
  // Both start grey because there is no history yet; the browser's two signals switch them from
  // then on.
  m_Back->setEnabled(false);
  m_Forward->setEnabled(false);
  connect(contents, &QPushButton::clicked, this, [this] { mShowPage(m_Folder + "contents.html"); });
  connect(topics, &QPushButton::clicked, this, [this] { mShowPage(m_Folder + "search.html"); });
  connect(m_Back, &QPushButton::clicked, m_Browser, &QTextBrowser::backward);
  connect(m_Forward, &QPushButton::clicked, m_Browser, &QTextBrowser::forward);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  connect(m_Browser, &QTextBrowser::backwardAvailable, m_Back, &QPushButton::setEnabled);
  connect(m_Browser, &QTextBrowser::forwardAvailable, m_Forward, &QPushButton::setEnabled);
  // Catches links, Back and Forward too, which do not pass through mShowPage.
  connect(m_Browser, &QTextBrowser::sourceChanged, this,
          [this](const QUrl& url) { m_Page = url.isLocalFile() ? url.toLocalFile().toStdString() : std::string(); });
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {contents, topics, m_Back, m_Forward}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(m_Browser);
  resize(760, 600);
}

void CHelpWindow::mShowPage(const std::string& path) {
  const QString file = QString::fromStdString(path);
  if (QFileInfo(file).isFile()) {
    m_Browser->setSource(QUrl::fromLocalFile(file));
  } else {
    // setHtml does not change the browser's source, so no sourceChanged comes and m_Page has to be
    // cleared by hand. The path is escaped so that a character such as & shows as itself.
    m_Page.clear();
    m_Browser->setHtml("<h1>Help page missing</h1><p>The help page " + file.toHtmlEscaped() +
                       " could not be found. The program's data folder may be incomplete; building or "
                       "installing the program again puts it back.</p>");
  }
  show();
  raise();
  activateWindow();
}
