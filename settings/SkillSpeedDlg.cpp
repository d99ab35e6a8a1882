/*
 * Lets the user set a skill level for each side and shows at once the thinking time that goes with
 * it. Moving a slider stores its value in m_Skill and rewrites that side's two texts, while
 * mSetSkills sets both sides from code. The dialog applies nothing itself: it only ends as
 * accepted or rejected, with the values left in m_Skill.
 */
#include "settings/SkillSpeedDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "document/ConventionCardTexts.h"

namespace {
// Per side: slider, skill number, time text, and their labels.
struct sSideControls {
  int slider, number, time;
  const char* skillLabel;
  const char* timeLabel;
};
// Indexed by side, 0 for NS and 1 for EW, like m_Skill and m_Sliders.
constexpr sSideControls kSides[2] = {
    {1863, 2121, 2123, "NS Skill Level:", "Maximum Thinking Time Per Bid/Play for NS:"},
    {1862, 2120, 2122, "EW Skill Level:", "Maximum Thinking Time Per Bid/Play for EW:"}};
}  // namespace

CSkillSpeedDlg::CSkillSpeedDlg(QWidget* parent) : CGameDialog(parent, "Skill Level vs. Speed of Game") {
  setObjectName("SkillSpeed");
  auto* top = new QVBoxLayout(this);
  top->addWidget(new QLabel("Setting of the skill level will affect the speed of the game.", this));
  top->addWidget(new QLabel("Setting a higher skill level will make the program play slower.\nSetting a lower skill "
                            "level will make the program play faster.",
                            this));
  auto* grid = new QGridLayout;
  for (int side = 0; side < 2; ++side) {
    const sSideControls& c = kSides[side];
    // Each side takes two grid rows, slider above time text: side 1 uses rows 2 and 3.
    const int row = side * 2;
    grid->addWidget(new QLabel(c.skillLabel, this), row, 0);
    auto* s = new QSlider(Qt::Horizontal, this);
    s->setRange(1, 41);
    s->setPageStep(5);
    s->setTickInterval(5);
    s->setTickPosition(QSlider::TicksBelow);
    s->setMinimumWidth(260);
    mRegister(c.slider, s);
    m_Sliders[side] = s;
    grid->addWidget(s, row, 1);
    grid->addWidget(mAddLabel(c.number), row, 2);
    grid->addWidget(new QLabel(c.timeLabel, this), row + 1, 0, 1, 2);
    grid->addWidget(mAddLabel(c.time), row + 1, 2);
    // `side` is captured by value because the loop variable is gone when the slider moves.
    connect(s, &QSlider::valueChanged, this, [this, side](int v) {
      m_Skill[side] = v;
      mShow(side);
    });
  }
  top->addLayout(grid);
  top->addWidget(new QLabel("The \"Play Now\" buttons of the play window make the computer play at once.", this));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* ok = mAddButton(1, "&OK");
  ok->setDefault(true);
  buttons->addWidget(ok);
  buttons->addWidget(mAddButton(2, "&Cancel"));
  top->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &CSkillSpeedDlg::accept);
  connect(mButton(2), &QAbstractButton::clicked, this, &CSkillSpeedDlg::reject);
  // Gives the texts and m_Skill a defined start before a caller sets real values.
  mSetSkills(1, 1);
}

// Expects levels from 1 to 41, the range of the sliders.
void CSkillSpeedDlg::mSetSkills(int ns, int ew) {
  m_Skill = {ns, ew};
  for (int side = 0; side < 2; ++side) {
    m_Sliders[side]->setValue(m_Skill[side]);
    // Needed because a slider that already stands at the value sends no valueChanged, and the
    // texts would then stay as they were, which is the case for the first call with 1 and 1.
    mShow(side);
  }
}

void CSkillSpeedDlg::mShow(int side) {
  mSetText(kSides[side].number, QString::fromStdString(SkillNumberText(m_Skill[side])));
  mSetText(kSides[side].time, QString::fromStdString(ThinkingTimeText(m_Skill[side])));
}
