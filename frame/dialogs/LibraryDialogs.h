#pragma once
// The small dialogs of the deal library and the tournaments: the "Personal Play Library" choice,
// the library screen "PPL Main" on which a deal is named, described, commented, footnoted and
// saved, and the "PPL Enter" window that stays open while the auction or the play of a library
// deal is entered (the "Player Name" of a new tournament run is the deal dialogs' own).

#include <QString>
#include <functional>
#include <string>

#include "frame/dialogs/GameDialog.h"

class CTavik15Doc;
class QLineEdit;
class QPlainTextEdit;

class CPersonalPlayLibraryDlg : public CGameDialog {
  Q_OBJECT

 public:
  // Each library button ends the dialog with its own id; "Return to Main Menu" with 2.
  enum : int { kRetrieve = 1337, kEnter = 1450, kDelete = 1451, kEdit = 1452 };
  explicit CPersonalPlayLibraryDlg(QWidget* parent = nullptr);
};

// "PPL Main": the deal's name (10 characters), description (35) and commentary (540), and the
// buttons that save the deal or go on with its entry. Every button but Cancel takes the texts.
class CPplMainDlg : public CGameDialog {
  Q_OBJECT

 public:
  enum : int {
    kSave = 1,
    kEditHands = 104,
    kEnterBidding = 105,
    kEnterPlay = 106,
    kFootnote = 107,
    kCriticalTrick = 108,
  };
  enum : int { kCommentary = 1424, kDescription = 1344, kName = 1423 };
  static constexpr int kNameLength = 10, kDescriptionLength = 35, kCommentaryLength = 540;

  CPplMainDlg(CTavik15Doc& doc, QWidget* parent = nullptr);
  bool m_bEntryLocked = false;
  QString m_strCommentary;
  QString m_strDescription;
  QString m_strDealName;

  QLineEdit* mNameEdit() const { return m_Name; }
  QLineEdit* mDescriptionEdit() const { return m_Description; }
  QPlainTextEdit* mCommentaryEdit() const { return m_Commentary; }

 protected:
  void mInitDialog() override;

 private:
  void mTakeTexts();
  CTavik15Doc& m_Doc;
  QLineEdit* m_Name;
  QLineEdit* m_Description;
  QPlainTextEdit* m_Commentary;
};

// "PPL Enter": one button, "Stop entering and save deal!", that ends the entry of the auction or
// the play (the library screen comes back) and hides the window.
class CPplEnterDlg : public CGameDialog {
  Q_OBJECT

 public:
  enum : int { kStop = 2 };
  explicit CPplEnterDlg(QWidget* parent = nullptr);
  std::function<void()> m_StopEntry;
  void reject() override;
};
