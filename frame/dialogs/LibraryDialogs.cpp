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

