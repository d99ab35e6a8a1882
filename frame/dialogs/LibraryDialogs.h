#pragma once
// The small dialogs of the deal library and the tournaments: the "Personal Play Library" choice
// (the "Player Name" of a new tournament run is the deal dialogs' own).

#include <string>

#include "frame/dialogs/GameDialog.h"

class CPersonalPlayLibraryDlg : public CGameDialog {
  Q_OBJECT

 public:
  // Each library button ends the dialog with its own id; "Return to Main Menu" with 2.
  enum : int { kRetrieve = 1337, kEnter = 1450, kDelete = 1451, kEdit = 1452 };
  explicit CPersonalPlayLibraryDlg(QWidget* parent = nullptr);
};

