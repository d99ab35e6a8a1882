#include "frame/dialogs/LibraryDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CPersonalPlayLibraryDlg::CPersonalPlayLibraryDlg(QWidget* parent) : CGameDialog(parent, "Personal Play Library") {
  auto* layout = new QVBoxLayout(this);
  const struct {
    int id;
    const char* text;
  } buttons[] = {{kRetrieve, "Retrieve Deal &from Library File"},
                 {kEnter, "Enter Deals &into Library File"},
                 {kDelete, "&Delete Deal from Library File"},
                 {kEdit, "&Edit Deal from Library File"},
                 {2, "&Return to Main Menu"}};
  for (const auto& b : buttons) {
    QPushButton* button = mAddButton(b.id, b.text);
    button->setMinimumWidth(260);
    const int id = b.id;
    connect(button, &QPushButton::clicked, this, [this, id] { done(id); });
    layout->addWidget(button);
  }
}

CPlayerNameDlg::CPlayerNameDlg(QWidget* parent) : CGameDialog(parent, "Player Name") {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Please enter your name:", this));
  auto* edit = new QLineEdit(DialogText(2612, "Human Player"), this);
  edit->setMaxLength(40);
  mRegister(kName, edit);
  layout->addWidget(edit);
  auto* row = new QHBoxLayout;
  QPushButton* ok = mAddButton(1, "OK");
  ok->setDefault(true);
  QPushButton* cancel = mAddButton(2, "Cancel");
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  layout->addLayout(row);
}

void CPlayerNameDlg::done(int r) {
  if (r == 1) {
    const QString name = mText(kName).trimmed();
    m_Name = name.isEmpty() ? DialogText(2612, "Human Player").toStdString() : name.toStdString();
  }
  CGameDialog::done(r);
}
