#pragma once
// The program's Qt application. A failure (an exception) that escapes an event handler would end
// the whole program; here it is caught where the event is delivered, shown to the user as a
// message, and the event loop goes on, so the game stays usable.

#include <QApplication>
#include <functional>
#include <string>

class CGuardedApplication : public QApplication {
 public:
  CGuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // Shows the text of a caught failure: a warning box by default (none without a screen).
  std::function<void(const std::string&)> m_ShowFailure;
  int mFailuresCaught() const { return m_Failures; }

  // The message of a failure with the given text.
  static std::string FailureText(const std::string& what);

 private:
  void mReport(const std::string& what);
  int m_Failures = 0;
  bool m_Reporting = false;
};
