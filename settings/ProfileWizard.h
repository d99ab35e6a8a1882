#pragma once
// The pair-profile wizard: the pages of one card, one topic each, with Back, Next, Finish
// (always there) and Cancel. The pages write into the document's working profile as the user
// clicks; Cancel puts the working profile and its name back as they were when the wizard
// opened, so a cancelled edit can reach no partnership afterwards. Finish leaves the card in
// the working profile for the command to store.

#include <QDialog>
#include <functional>
#include <vector>

#include "profile/PairProfile.h"

class CTavik15Doc;
class CProfilePage;
class CPairProfilePage0;
class QPushButton;
class QStackedWidget;
class QLabel;

class CProfileWizard : public QDialog {
  Q_OBJECT

 public:
  // `edit`: the card keeps its name (shown, not editable); otherwise a new name is asked for.
  CProfileWizard(CTavik15Doc& doc, int side, bool edit, QWidget* parent);
  ~CProfileWizard() override;

  int mPageCount() const { return static_cast<int>(m_Pages.size()); }
  CProfilePage* mPage(int i) const { return m_Pages[i]; }
  CProfilePage* mCurrentPage() const;
  int mCurrentIndex() const { return m_Current; }
  CPairProfilePage0* mFirstPage() const;
  // The Precision page is in the wizard exactly while the card's system is Precision.
  void mKeepPrecisionPage(bool wanted);
  bool mHasPrecisionPage() const;

  QPushButton* mBackButton() const { return m_Back; }
  QPushButton* mNextButton() const { return m_Next; }
  QPushButton* mFinishButton() const { return m_Finish; }
  QPushButton* mCancelButton() const { return m_Cancel; }

  void mGoTo(int index);
  void reject() override;

  // The signals sheet of the first page; unset, the real sheet runs.
  std::function<void()> m_RunSignals;

 private:
  void mShowButtons();

  CTavik15Doc& m_Doc;
  sPairProfile m_ProfileAtOpening;
  std::string m_NameAtOpening;
  std::vector<CProfilePage*> m_Pages;
  CProfilePage* m_Precision = nullptr;  // owned by the wizard while out of the page list
  QStackedWidget* m_Stack;
  QLabel* m_Heading;
  QPushButton *m_Back, *m_Next, *m_Finish, *m_Cancel;
  int m_Current = 0;
};

// The wizard's pages after the first, in their order; the last is the Precision page.
std::vector<CProfilePage*> MakeConventionPages(CTavik15Doc& doc);
