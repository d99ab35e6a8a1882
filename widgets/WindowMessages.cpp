/*
 * Shows messages and questions in modal boxes, or does without them when the platform has no
 * screen. The plain variants add the program title and hand over to the captioned ones, where the
 * screen test and the box are. That test must come before a box is opened, as exec() would
 * otherwise wait for a click that can't come.
 */
#include "widgets/WindowMessages.h"

#include "widgets/ProfileNameDlg.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace {

bool haveScreen() {
  const QString platform = QGuiApplication::platformName();
  return platform != "offscreen" && platform != "minimal";
}

QMessageBox::Icon iconOf(eMessageIcon icon) {
  switch (icon) {
    case MESSAGE_EXCLAMATION:
      return QMessageBox::Warning;
    case MESSAGE_STOP:
      return QMessageBox::Critical;
    case MESSAGE_QUESTION:
      return QMessageBox::Question;
    default:
      return QMessageBox::Information;
  }
}

const std::string kProgramTitle = "Vivaze Tavik 29";

}  // namespace

// The QPointer turns null when the owner is destroyed, so a late message falls back to the active
// window, or to no parent if there is none.
QWidget* CWindowMessages::mOwner() const { return m_Owner ? m_Owner.data() : QApplication::activeWindow(); }

void CWindowMessages::mShow(const std::string& text, eMessageIcon icon) { mShowCaptioned(text, kProgramTitle, icon); }

bool CWindowMessages::mAskYesNo(const std::string& text, eMessageIcon icon) {
  return mAskYesNoCaptioned(text, kProgramTitle, icon);
}

void CWindowMessages::mShowCaptioned(const std::string& text, const std::string& caption, eMessageIcon icon) {
  if (!haveScreen()) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return;
  }
  QMessageBox box(iconOf(icon), QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok,
                  mOwner());
  box.exec();
}

bool CWindowMessages::mAskYesNoCaptioned(const std::string& text, const std::string& caption, eMessageIcon icon) {
  if (!haveScreen()) {
    std::fprintf(stderr, "%s (No)\n", text.c_str());
    return false;
  }
  QMessageBox box(iconOf(icon), QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, mOwner());
  // Closing the box with Escape counts as No, so only an explicit Yes returns true.
  return box.exec() == QMessageBox::Yes;
}

// `name` supplies the initial text and is overwritten only when the dialog is accepted; on cancel
// or without a screen it keeps its value.
bool CWindowMessages::mAskProfileName(const std::string& message, std::string& name) {
  if (!haveScreen()) return false;
  CPairProfileNameDlg dlg(mOwner());
  dlg.mSetMessage(QString::fromStdString(message));
  dlg.mSetName(QString::fromStdString(name));
  if (dlg.exec() != QDialog::Accepted) return false;
  name = dlg.mName().toStdString();
  return true;
}
