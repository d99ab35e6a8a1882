/*
 * Asks for a pair profile's name and keeps the dialog open until the name is usable or the user
 * cancels. OK runs accept, which passes the cleaned text from mName to ProfileNameRefusal and
 * either shows the reason in red or closes the dialog. Callers read mName afterwards and get the
 * text cleaned in the same way as the one that was checked.
 */
#include "widgets/ProfileNameDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "document/GameData.h"

// An empty result means the name is accepted. The name should already be cleaned, as mName does.
QString ProfileNameRefusal(const std::string& name) {
  if (name.empty()) return "Please type in a name for the profile.";
  if (!IsSafeProfileName(name) || !IsStorableProfileName(name))
    return "This name cannot be used for a profile: please type in another one.";
  return QString();
}

CPairProfileNameDlg::CPairProfileNameDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Pair Profile Name");
  setObjectName("PairProfileName");
  auto* layout = new QVBoxLayout(this);
  m_Message = new QLabel(this);
  m_Message->setWordWrap(true);
  m_Message->setMinimumWidth(360);
  layout->addWidget(m_Message);
  auto* form = new QFormLayout;
  m_Name = new QLineEdit(this);
  // The limit counts QString characters, not bytes: 32 accented letters can take 64 bytes as
  // UTF-8. mSetName cuts to the same length.
  m_Name->setMaxLength(32);
  m_Name->setObjectName("ProfileName");
  form->addRow("Name:", m_Name);
  layout->addLayout(form);
  m_Refusal = new QLabel(this);
  m_Refusal->setWordWrap(true);
  m_Refusal->setStyleSheet("color: #b00000");
  m_Refusal->hide();
  layout->addWidget(m_Refusal);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CPairProfileNameDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CPairProfileNameDlg::reject);
  layout->addWidget(buttons);
}

void CPairProfileNameDlg::mSetMessage(const QString& message) { m_Message->setText(message); }
void CPairProfileNameDlg::mSetName(const QString& name) { m_Name->setText(name.left(32)); }

QString CPairProfileNameDlg::mName() const {
  return QString::fromStdString(CleanProfileName(m_Name->text().toStdString()));
}

// isVisible is also false while the dialog itself is not showing, so the refusal can only be read
// while it is open.
QString CPairProfileNameDlg::mRefusal() const { return m_Refusal->isVisible() ? m_Refusal->text() : QString(); }

void CPairProfileNameDlg::accept() {
  const QString refusal = ProfileNameRefusal(mName().toStdString());
  if (!refusal.isEmpty()) {
    m_Refusal->setText(refusal);
    m_Refusal->show();
    m_Name->setFocus();
    return;
  }
  QDialog::accept();
}
