#pragma once
// The dialogs in which the user picks a deal by its number: the old-style number (1 to
// 2147483647) and the new-style number (one per distinct deal, shown N0000-00000-...-00001).
// The two dealing dialogs put the chosen deal on the table at once and again at every change of
// the number; on OK the caller keeps the deal at the table. The online dialog only chooses an
// old-style number, which its caller hands on whatever the result.

#include <QCheckBox>
#include <QLineEdit>
#include <string>

#include "core/VectorOfDigits.h"
#include "frame/dialogs/GameDialog.h"

class CTavik15Doc;

// Puts a deal on the document's table by number: skip to the next deal, then the specified
// deal. An old-style choice gives its number and the digits {0}; a new-style one the number 0
// and its digits.
void DealChosenNumber(CTavik15Doc& doc, int oldNumber, const CVectorOfDigits& digits);

// The text of 1 .. 2147483647 as the old-style edit accepts it; false for anything else
// (a sign, a leading zero, other characters, a number beyond the range).
bool ReadOldStyleDealNumber(const std::string& text, int& number);
// A decimal digit string padded with "0" to 29 digits and shown "N%s-%s-%s-%s-%s-%s".
std::string FormattedNewDealNumber(std::string digits);

// The old-style dialogs' shared controls and rules.
class COldStyleNumberDlg : public CGameDialog {
  Q_OBJECT

 public:
  int m_number = -1;
  int m_showAll = 1;

 protected:
  COldStyleNumberDlg(CTavik15Doc& doc, QWidget* parent);
  // Steps 1 to 3 and 5 of a change of the edit; false when the text was refused.
  void mReadNumber();
  void mSetNumberText();
  void mShowNumberError();
  void mOnRandom();
  void mTakeShowAllFromTable();
  void mFinishInit();
  virtual void mOnChangeNumber() = 0;

  CTavik15Doc& m_Doc;
  QLineEdit* m_Edit;
  QLabel* m_NewStyle;
  QCheckBox* m_ShowAll;
  bool m_Changing = false;

 private:
  void done(int r) override;
};

class CDealNumberDlg : public COldStyleNumberDlg {
  Q_OBJECT

 public:
  explicit CDealNumberDlg(CTavik15Doc& doc, QWidget* parent = nullptr);

 protected:
  void mInitDialog() override;
  void mOnChangeNumber() override;

 private:
  void mOnMinus();
  void mOnPlus();
  void mShowNewStyleNumber();
};

class COnlineDealNumberDlg : public COldStyleNumberDlg {
  Q_OBJECT

 public:
  explicit COnlineDealNumberDlg(CTavik15Doc& doc, QWidget* parent = nullptr);

 protected:
  void mInitDialog() override;
  void mOnChangeNumber() override;
};

class CNewStyleDealNumberDlg : public CGameDialog {
  Q_OBJECT

 public:
  explicit CNewStyleDealNumberDlg(CTavik15Doc& doc, QWidget* parent = nullptr);

  void mSetFormattedText(const std::string& digits);

  CVectorOfDigits m_digits{0};
  std::string m_text;
  int m_showAll = 0;

 protected:
  void mInitDialog() override;

 private:
  void mOnChangeNumber();
  void mOnPlus();
  void mOnMinus();
  void mOnRandom();
  void mShowText();

  CTavik15Doc& m_Doc;
  QLineEdit* m_Edit;
  QCheckBox* m_ShowAll;
};
