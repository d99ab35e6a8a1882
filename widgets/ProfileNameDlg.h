#pragma once
// The "Pair Profile Name" dialog: a message chosen by the caller above a name field of at most
// 32 characters. OK takes the name only when a card file can carry it; otherwise the dialog says
// why under the field and stays open, so no card is ever "saved" under a name that cannot be.

#include <QDialog>
#include <QString>
#include <string>

class QLabel;
class QLineEdit;

// Why a typed name (already made safe by CleanProfileName) cannot name a card; empty when it can.
QString ProfileNameRefusal(const std::string& cleanedName);

class CPairProfileNameDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CPairProfileNameDlg(QWidget* parent);

  void mSetMessage(const QString& message);
  void mSetName(const QString& name);
  // The name as typed, with the characters a file name may not hold replaced by hyphens.
  QString mName() const;
  QLineEdit* mNameField() const { return m_Name; }
  QString mRefusal() const;

  void accept() override;

 private:
  QLabel* m_Message;
  QLineEdit* m_Name;
  QLabel* m_Refusal;
};
