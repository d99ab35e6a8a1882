#pragma once
// The "Signals" sheet: the opening-lead tables and the defensive agreements of a card, on a
// working copy of the card that OK hands back where the opener allows editing. Its first three
// pages are the lead pages (settings/LeadPages.h); "Non-Lead-Convention Signals" holds the primary signals, carding, discards, count, Smith signals and trump
// parity; "Advanced" the holdings for an encouraging discard, second- and third-hand play, the
// count when dummy captures the lead, special later leads and suit preference.
//
// A click writes exactly the group or box it belongs to: a value that no button stands for
// stays in the card as it was until the user chooses one for that group.

#include <QDialog>
#include <vector>

#include "profile/PairProfile.h"

class QAbstractButton;
class QButtonGroup;
class QTabWidget;
class CLeadsPage;

struct sSignalChoice {
  const char* text;
  int value;
};
// A radio group over one signal setting. A value that no button stands for shows `shownOtherwise`
// selected (-1: none).
struct sSignalGroup {
  int firstId;
  const char* heading;
  int32_t sSignalParameters::*setting;
  std::vector<sSignalChoice> choices;
  int shownOtherwise = -1;
};
// A check box over one flag of the card.
struct sSignalFlag {
  int id;
  const char* text;
  bool& (*flag)(sPairProfile&);
};

class CSignalsPage : public QWidget {
  Q_OBJECT

 public:
  CSignalsPage(sPairProfile& working, bool readOnly, const std::vector<sSignalGroup>& groups,
               const std::vector<sSignalFlag>& flags);
  // Shows the working copy (every time the page becomes current).
  void mUpdateControls();
  QAbstractButton* mButton(int groupOrFlag, int index = 0) const;

 private:
  sPairProfile& m_Working;
  bool m_ReadOnly;
  std::vector<sSignalGroup> m_Groups;
  std::vector<sSignalFlag> m_Flags;
  std::vector<QButtonGroup*> m_GroupButtons;
  std::vector<QAbstractButton*> m_FlagButtons;
  bool m_Filling = false;
};

class CSignalsSheet : public QDialog {
  Q_OBJECT

 public:
  // Works on a copy of `profile`; `readOnly` shows it without letting anything change.
  // `language` is the game's language index, in which the lead pages write the honours.
  CSignalsSheet(const sPairProfile& profile, bool readOnly, QWidget* parent, int language = 0);
  const sPairProfile& mWorkingProfile() const { return m_WorkingProfile; }
  // The tabs in order: the three lead pages, then the two signal pages.
  static constexpr int kFirstSignalTab = 3;
  CLeadsPage* mLeadsPage(int i) const { return m_LeadsPages[i]; }
  // 0 "Non-Lead-Convention Signals", 1 "Advanced".
  CSignalsPage* mPage(int i) const { return m_Pages[i]; }
  int mPageCount() const { return static_cast<int>(m_Pages.size() + m_LeadsPages.size()); }
  QTabWidget* mTabs() const { return m_Tabs; }

  // Runs the sheet on `edited`; OK copies the working copy back unless it is read-only.
  static int Run(sPairProfile& edited, bool readOnly, QWidget* parent, int language = 0);

 private:
  sPairProfile m_WorkingProfile;
  QTabWidget* m_Tabs;
  std::vector<CLeadsPage*> m_LeadsPages;
  std::vector<CSignalsPage*> m_Pages;
};

const std::vector<sSignalGroup>& NonLeadSignalGroups();
const std::vector<sSignalFlag>& NonLeadSignalFlags();
const std::vector<sSignalGroup>& AdvancedSignalGroups();
const std::vector<sSignalFlag>& AdvancedSignalFlags();
