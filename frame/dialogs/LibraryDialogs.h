#pragma once
// The small dialogs of the deal library and the tournaments: the "Personal Play Library" choice
// and the "Player Name" of a new tournament run.

#include <string>

#include "frame/dialogs/GameDialog.h"

class CPersonalPlayLibraryDlg : public CGameDialog {
  Q_OBJECT

 public:
  // Each library button ends the dialog with its own id; "Return to Main Menu" with 2.
  enum : int { kRetrieve = 1337, kEnter = 1450, kDelete = 1451, kEdit = 1452 };
  explicit CPersonalPlayLibraryDlg(QWidget* parent = nullptr);
};

class CPlayerNameDlg : public CGameDialog {
  Q_OBJECT

 public:
  enum : int { kName = 1003 };
  explicit CPlayerNameDlg(QWidget* parent = nullptr);
  // The name typed, after OK; an empty one keeps the default.
  std::string m_Name;

  void done(int r) override;
};
