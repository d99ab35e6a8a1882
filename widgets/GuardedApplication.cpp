/*
 * Runs each event delivery inside a try block, so an exception leaving a handler is counted,
 * worded and passed to a replaceable display function instead of unwinding through the event loop.
 */
#include "widgets/GuardedApplication.h"

#include <QMessageBox>
#include <cstdio>
#include <exception>

CGuardedApplication::CGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
  m_ShowFailure = [](const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    const QString platform = QGuiApplication::platformName();
    // These platforms have no screen, so a modal box would wait for a click that cannot come;
    // stderr already has the text.
    if (platform == "offscreen" || platform == "minimal") return;
    QMessageBox::warning(QApplication::activeWindow(), "Vivaze Tavik 29", QString::fromStdString(text));
  };
}

std::string CGuardedApplication::FailureText(const std::string& what) {
  return "An internal error stopped the last action:\n" + what;
}

void CGuardedApplication::mReport(const std::string& what) {
  ++m_Failures;
  // A failure while the message is up is only counted: one box at a time.
  if (m_Reporting) return;
  m_Reporting = true;
  if (m_ShowFailure) m_ShowFailure(FailureText(what));
  m_Reporting = false;
}

bool CGuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    mReport(e.what());
  } catch (...) {
    mReport("unknown failure");
  }
  // Reached only after a caught exception: the event is reported as not handled.
  return false;
}
