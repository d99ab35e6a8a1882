#pragma once
// "Enter New Interpretation Meaning": the user describes the hand a call shows, as one or more
// alternative descriptions paged with Previous and Next. Each page holds the ranges and flags of
// one CMeaning; OK leaves the list in m_meanings (the page's last edits included).

#include <functional>
#include <vector>

#include "bidding/Meaning.h"
#include "frame/dialogs/GameDialog.h"

class CUserMessages;
class QComboBox;
class QLineEdit;

class CInterpMeaningDlg : public CGameDialog {
  Q_OBJECT

 public:
  // `messages` tells the user of a refused field; null, nothing is told.
  CInterpMeaningDlg(CUserMessages* messages, QWidget* parent);

  std::vector<CMeaning> m_meanings;  // never empty; starts with one default record
  int m_page = 0;

  // Control access for the keyboard and the tests: the edit or the combo of a control id.
  QLineEdit* mEdit(int id) const;
  QComboBox* mCombo(int id) const;
  // The text of the position ("2 of 3").
  QString mPosition() const { return mText(2235); }

  void accept() override;

 protected:
  void mInitDialog() override;

 private:
  enum class eKind { Edit, Index, Flag, KeycardSuit };
  struct sField {
    int id;
    eKind kind;
    std::function<int&(CMeaning&)> value;
    int low, high;
  };
  void mBuildFields();
  void mBuildLayout();
  // Controls to the page, then the page into the record under it; false when a field was refused.
  bool mStorePage();
  void mLoadPage();
  void mShowPage();
  void mShowPosition();
  void mClear();
  void mNext();
  void mPrevious();
  void mDelete();

  CUserMessages* m_Messages;
  std::vector<sField> m_Fields;  // in the order they are read
  CMeaning m_PageFields;         // what the page shows, as a record
};
