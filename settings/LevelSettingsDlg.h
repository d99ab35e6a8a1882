#pragma once
// The "Level Settings" dialog: the fourteen levels of the working profile one by one (each bid,
// the opening lead, the cards of tricks 1 to 12), each a slider from 0 to 40 with the longest
// thinking time it allows (3 s a level), and seven named presets. Presets write the working
// profile at once, OK writes the sliders, Cancel puts back what the profile held at opening.

#include <array>

#include "frame/dialogs/GameDialog.h"

class CTavik15Doc;
class QComboBox;
class QSlider;

class CLevelSettingsDlg : public CGameDialog {
  Q_OBJECT

 public:
  // Value index: 0..11 tricks 1 to 12, 12 the bidding level, 13 the opening-lead level.
  static constexpr int kValues = 14;
  using TValues = std::array<int, kValues>;

  CLevelSettingsDlg(CTavik15Doc& doc, QWidget* parent);

  QSlider* mSlider(int i) const { return m_Sliders[i]; }
  QComboBox* mPresets() const { return m_Presets; }
  // The preset that the current values match: 0 the uniform level at opening, 1..6 the tables,
  // 7 "Custom Play".
  int mMatchingPreset() const;
  static QString SecondsText(int value);
  static TValues PresetValues(int preset);
  static TValues ValuesOf(const CTavik15Doc& doc);

  void accept() override;
  void reject() override;

 private:
  void mApplyPreset(int preset);
  void mShowValues();
  void mWrite(const TValues& values);

  CTavik15Doc& m_Doc;
  std::array<QSlider*, kValues> m_Sliders{};
  QComboBox* m_Presets;
  TValues m_Current{};
  TValues m_AtOpening{};
  int m_Uniform = -1;
  bool m_Filling = false;
};
