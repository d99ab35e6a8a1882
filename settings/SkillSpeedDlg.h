#pragma once
// The "Skill Level vs. Speed of Game" dialog: one skill level per partnership (1 to 41, the
// profile level + 1) with the thinking time it allows.

#include <array>

#include "frame/dialogs/GameDialog.h"

class QSlider;

class CSkillSpeedDlg : public CGameDialog {
  Q_OBJECT

 public:
  explicit CSkillSpeedDlg(QWidget* parent);
  // Both skills before the dialog is shown; read them after OK.
  void mSetSkills(int ns, int ew);
  int mSkill(int side) const { return m_Skill[side]; }
  QSlider* mSlider(int side) const { return m_Sliders[side]; }

 private:
  void mShow(int side);
  std::array<int, 2> m_Skill{1, 1};
  std::array<QSlider*, 2> m_Sliders{};
};
