/*
 * Edits fourteen levels with a slider each and a list of presets. The levels travel in one array:
 * 0 to 11 for the tricks, 12 for bidding and 13 for the opening lead. Moving a slider changes only
 * m_Current and the preset shown, whereas choosing a preset writes to the document's work profile
 * at once. OK writes the slider positions, and Cancel writes back the values read at opening.
 * m_Filling is set while the code itself moves the controls, so that their signals do not set each
 * other off.
 */
#include "settings/LevelSettingsDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "document/Document.h"

namespace {
constexpr const char* kPresetNames[] = {"Default Play / Enable Slider Main Page",
                                        "Immediate Play",
                                        "Very Fast Play",
                                        "Fast Play",
                                        "Moderate Play",
                                        "Deliberate Play",
                                        "Very Deliberate Play",
                                        "Custom Play"};

// Presets 1..6: (first trick of the run, its level, bidding and opening-lead level).
struct sPreset {
  int fromTrick;
  int level;
  int bidAndLead;
};
// Entry k - 1 holds preset k. A first trick of 13 lies past the twelve trick levels, so preset 1
// leaves them all at 0.
constexpr sPreset kPresets[] = {{13, 0, 0}, {10, 1, 0}, {8, 1, 0}, {5, 1, 0}, {1, 10, 0}, {1, 20, 3}};

// The rows in the order they are shown: bidding, opening lead, then the tricks.
QString rowLabel(int i) {
  if (i == 12) return "Each Bid or Call";
  if (i == 13) return "Opening Lead";
  if (i == 0) return "Each Other\nTrick 1 Card";
  return QString("Each Trick %1 Card").arg(i + 1);
}
}  // namespace

// Level 0 shows as 1 second, the others as three times their value: 3 gives " 9" and 40 gives
// "120".
QString CLevelSettingsDlg::SecondsText(int value) {
  const int s = value == 0 ? 1 : 3 * value;
  return (s < 10 ? " " : "") + QString::number(s);
}

CLevelSettingsDlg::TValues CLevelSettingsDlg::PresetValues(int preset) {
  const sPreset& p = kPresets[preset >= 1 && preset <= 6 ? preset - 1 : 0];
  TValues v{};
  // Preset 3 starts at trick 8: indices 0 to 6 get 0, and 7 to 11 get 1.
  for (int i = 0; i < 12; ++i) v[i] = i + 1 >= p.fromTrick ? p.level : 0;
  v[12] = v[13] = p.bidAndLead;
  return v;
}

CLevelSettingsDlg::TValues CLevelSettingsDlg::ValuesOf(const CTavik15Doc& doc) {
  const sLevelSettings& l = doc.m_WorkProfile.m_levels;
  TValues v{};
  for (int i = 0; i < 12; ++i) v[i] = l.m_aPlayLevelPerTrick[i];
  v[12] = l.m_biddingLevel;
  v[13] = l.m_openingLeadLevel;
  return v;
}

CLevelSettingsDlg::CLevelSettingsDlg(CTavik15Doc& doc, QWidget* parent)
    : CGameDialog(parent, "Level Settings"), m_Doc(doc) {
  setObjectName("LevelSettings");
  auto* top = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  const int order[kValues] = {12, 13, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  for (int row = 0; row < kValues; ++row) {
    const int i = order[row];
    // The first seven rows (bidding, opening lead, tricks 1 to 5) fill the left half, the other
    // seven the right.
    const int column = row < 7 ? 0 : 5;
    const int r = row % 7;
    grid->addWidget(new QLabel(rowLabel(i), this), r, column);
    auto* s = new QSlider(Qt::Horizontal, this);
    s->setRange(0, 40);
    s->setPageStep(5);
    s->setTickInterval(5);
    s->setTickPosition(QSlider::TicksBelow);
    s->setMinimumWidth(180);
    mRegister(2276 + i, s);
    m_Sliders[i] = s;
    grid->addWidget(s, r, column + 1);
    grid->addWidget(new QLabel("up to:", this), r, column + 2);
    grid->addWidget(mAddLabel(2290 + i), r, column + 3);
    grid->addWidget(new QLabel("sec", this), r, column + 4);
    connect(s, &QSlider::valueChanged, this, [this, i](int v) {
      m_Current[i] = v;
      mSetText(2290 + i, SecondsText(v));
      if (m_Filling) return;
      m_Filling = true;
      m_Presets->setCurrentIndex(mMatchingPreset());
      m_Filling = false;
    });
  }
  top->addLayout(grid);
  auto* bottom = new QHBoxLayout;
  m_Presets = new QComboBox(this);
  for (const char* n : kPresetNames) m_Presets->addItem(n);
  mRegister(2275, m_Presets);
  bottom->addWidget(m_Presets);
  bottom->addStretch();
  bottom->addWidget(mAddButton(1572, "Default"));
  QPushButton* ok = mAddButton(1, "OK");
  ok->setDefault(true);
  bottom->addWidget(ok);
  bottom->addWidget(mAddButton(2, "Cancel"));
  top->addLayout(bottom);
  connect(ok, &QPushButton::clicked, this, &CLevelSettingsDlg::accept);
  connect(mButton(2), &QAbstractButton::clicked, this, &CLevelSettingsDlg::reject);
  connect(mButton(1572), &QAbstractButton::clicked, this, [this] {
    m_Filling = true;
    m_Presets->setCurrentIndex(0);
    m_Filling = false;
    // Called directly because setCurrentIndex sends no signal when the list already stands at 0.
    mApplyPreset(0);
    accept();
  });
  // Connected after the list is filled: the first addItem moves the index from -1 to 0, which
  // would write preset 0 to the profile.
  connect(m_Presets, &QComboBox::currentIndexChanged, this, [this](int k) {
    if (!m_Filling) mApplyPreset(k);
  });

  m_AtOpening = ValuesOf(doc);
  m_Current = m_AtOpening;
  // If setting all levels to the opening-lead level changes nothing, the profile is uniform, and
  // m_Uniform keeps that level for preset 0 to bring back.
  if (doc.m_WorkProfile.m_levels == [&] {
        sLevelSettings u = doc.m_WorkProfile.m_levels;
        u.mSetAll(u.m_openingLeadLevel);
        return u;
      }())
    m_Uniform = m_AtOpening[13];
  mShowValues();
  m_Filling = true;
  m_Presets->setCurrentIndex(mMatchingPreset());
  m_Filling = false;
}

// The uniform level is tried first, so a uniform 0 shows entry 0 although preset 1 matches too; 7
// means that none fits.
int CLevelSettingsDlg::mMatchingPreset() const {
  if (m_Uniform >= 0) {
    TValues u;
    u.fill(m_Uniform);
    if (m_Current == u) return 0;
  }
  for (int k = 1; k <= 6; ++k)
    if (m_Current == PresetValues(k)) return k;
  return 7;
}

// setValue limits a level to 0..40 and its signal stores the result in m_Current, so the values
// are copied first and put back after. The text is set here as well, because a slider already at
// its value sends no signal.
void CLevelSettingsDlg::mShowValues() {
  const bool filling = m_Filling;
  m_Filling = true;
  const TValues v = m_Current;
  for (int i = 0; i < kValues; ++i) {
    m_Sliders[i]->setValue(v[i]);
    mSetText(2290 + i, SecondsText(v[i]));
  }
  m_Current = v;
  m_Filling = filling;
}

void CLevelSettingsDlg::mWrite(const TValues& v) {
  sLevelSettings& l = m_Doc.m_WorkProfile.m_levels;
  for (int i = 0; i < 12; ++i) l.m_aPlayLevelPerTrick[i] = v[i];
  l.m_biddingLevel = v[12];
  l.m_openingLeadLevel = v[13];
}

void CLevelSettingsDlg::mApplyPreset(int k) {
  if (k == 0) {
    m_Current.fill(m_Uniform >= 0 ? m_Uniform : 0);
  } else if (k == 7) {
    m_Current.fill(0);
  } else {
    m_Current = PresetValues(k);
  }
  mWrite(m_Current);
  mShowValues();
}

void CLevelSettingsDlg::accept() {
  // Taken from the sliders, so a stored level outside 0..40 comes out limited to that range.
  for (int i = 0; i < kValues; ++i) m_Current[i] = m_Sliders[i]->value();
  mWrite(m_Current);
  done(1);
}

// A preset may already be in the profile, so closing alone would not undo it.
void CLevelSettingsDlg::reject() {
  m_Current = m_AtOpening;
  mWrite(m_AtOpening);
  mShowValues();
  done(2);
}
