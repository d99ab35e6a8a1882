#pragma once
// The first page of the pair-profile wizard: the card's name, its bidding system, its kind of
// two-level openings, the three riskiness settings and the card's leads and signals.

#include "settings/ProfilePage.h"

class CProfileWizard;
class QComboBox;
class QLineEdit;

class CPairProfilePage0 : public CProfilePage {
  Q_OBJECT

 public:
  CPairProfilePage0(CTavik15Doc& doc, CProfileWizard& wizard, bool nameFixed);
  void mUpdateControls() override;
  // Takes the name into the working profile's name: a name that cannot name a card file keeps
  // the user on the page with a message.
  bool mLeave() override;
  bool mBackEnabled() const override { return false; }

  QComboBox* mSystem() const { return m_System; }
  QComboBox* mRiskiness(int i) const { return m_Risk[i]; }  // 0 overcalling, 1 preempting, 2 opening
  QLineEdit* mName() const { return m_Name; }
  QString mRefusal() const;

 private:
  CProfileWizard& m_Wizard;
  QComboBox* m_System;
  QComboBox* m_Risk[3];
  QLineEdit* m_Name;
  QLabel* m_Refusal;
  bool m_Filling = false;
};
