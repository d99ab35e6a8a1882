#pragma once
// The pages of the first-run questions: one modal "Initial Vivaze Tavik Configuration" dialog
// per question, its options as radio buttons and a Next (on the closing pages Finish) button.
// Each page answers the index of the option chosen, or -2 when the user closes it.

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "document/FirstRunSetup.h"

class QButtonGroup;

class CFirstRunPageDlg : public QDialog {
  Q_OBJECT

 public:
  CFirstRunPageDlg(QWidget* parent, const QString& question, const std::vector<QString>& options, int startOption,
                   bool last);
  // The chosen option after Next, -2 after the close box or Esc.
  int mAnswer() const { return m_Answer; }
  QButtonGroup* mOptions() const { return m_Group; }

  void accept() override;
  void reject() override;

 private:
  QButtonGroup* m_Group;
  int m_Answer = -2;
};

class CFirstRunDialogPages : public CFirstRunPages {
 public:
  explicit CFirstRunDialogPages(QWidget* parent) : m_Parent(parent) {}
  int mOfferImport(int version) override;
  int mShowPage(int page, int startOption, bool backFromMulti) override;

  // The question and options of a page (4 .. 17).
  static QString Question(int page, bool backFromMulti);
  static std::vector<QString> Options(int page);

  // Tests answer the page as it shows; unset, the page runs modally.
  std::function<int(CFirstRunPageDlg&)> m_Run;

 private:
  int mRun(CFirstRunPageDlg& dlg);
  QWidget* m_Parent;
};
