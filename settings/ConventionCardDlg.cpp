/*
 * Shows one partnership's convention card and lets the user pick, adjust or delete its profile.
 * Adjustments go straight into the document's m_WorkProfile, which mUpdateControls reads back to
 * redraw the controls; m_bSettingsChanged records that something was adjusted. Controls are
 * reached by numeric ids, so each must be created before code asks for it. m_Filling tells the
 * program's own changes to the controls from the user's. mRun prepares the dialog before showing
 * it and returns its result code.
 */
#include "settings/ConventionCardDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "document/ConventionCardTexts.h"
#include "document/Document.h"
#include "document/PairOptions.h"
#include "settings/LevelSettingsDlg.h"
#include "settings/SignalsSheet.h"
#include "profile/BiddingConventionTables.h"

namespace {
// Summary statics in the order of eCardSummary, with their captions.
struct sSummaryBox {
  int id;
  const char* caption;
};
// Only the position links a box to its text: entry i shows summaries[i] in mUpdateControls. The
// ids need not ascend (2156 comes last), but the order must stay.
constexpr sSummaryBox kSummaries[kCardSummaryCount] = {
    {2147, "One Notrump"},        {2150, "Minor Suit Openings"},   {2151, "Major Suit Openings"},
    {2154, "High-Level Openings"}, {2159, "Two and Three Notrump"}, {2161, "Slam Bidding"},
    {2166, "Other Conventions"},  {2162, "Responses to Partner's Overcalls"}, {2156, "Precision Conventions"}};

// Controls locked while a game is under way.
constexpr int kLockedDuringGame[] = {1723, 2143, 2141, 1862, 2120, 2445, 2251, 2177, 2252, 1863, 3326};

// True when the bidding, the opening lead and all twelve trick levels agree, so that one slider
// can stand for them.
bool uniform(const sLevelSettings& l) {
  for (int i = 0; i < 12; ++i)
    if (l.m_aPlayLevelPerTrick[i] != l.m_biddingLevel) return false;
  return l.m_openingLeadLevel == l.m_biddingLevel;
}

// Names already listed are skipped, so a user profile named like a shipped one appears once.
// completeBaseName drops only the last suffix: "A.b.kvp" gives "A.b".
void appendCards(QStringList& names, const QString& folder, const QString& first) {
  QDir dir(folder);
  for (const QFileInfo& f : dir.entryInfoList({"*.kvp"}, QDir::Files, QDir::Name)) {
    const QString name = f.completeBaseName();
    if (name != first && !names.contains(name)) names << name;
  }
}
}  // namespace

// first heads the list even without a file of that name; mFillList counts on this when it selects
// index 0.
QStringList ConventionCardNames(const CTavik15Doc& doc, const QString& first) {
  QStringList names{first};
  appendCards(names, QString::fromStdString(doc.m_pGameData->mShippedProfileFolder()), first);
  appendCards(names, QString::fromStdString(doc.m_pGameData->mUserProfileFolder()), first);
  return names;
}

void CConventionCardHead::mAddCardHead(QGridLayout* head, const QString& pointCountCaption) {
  head->addWidget(new QLabel("Profile Name:", this), 0, 0);
  m_List = new QComboBox(this);
  m_List->setMinimumWidth(320);
  mRegister(2141, m_List);
  head->addWidget(m_List, 0, 1, 1, 2);
  head->addWidget(new QLabel("Bidding System:", this), 1, 0);
  head->addWidget(mAddLabel(2144), 1, 1, 1, 2);
  head->addWidget(new QLabel(pointCountCaption, this), 1, 3);
  m_PointCount = new QComboBox(this);
  // The order is part of the data: the index is added to LONG_SUIT_POINT_COUNT when stored and
  // that value is subtracted when shown, so index 2 means LONG_SUIT_POINT_COUNT + 2.
  m_PointCount->addItems({"Long Suit Point Count", "Short Suit Point Count", "La Majeure 5eme Point Count",
                          "Forum D Point Count"});
  mRegister(1863, m_PointCount);
  head->addWidget(m_PointCount, 1, 4, 1, 2);

  head->addWidget(mAddLabel(2445, "Skill Level:"), 2, 0);
  m_Slider = new QSlider(Qt::Horizontal, this);
  // Positions are one above the stored level: 1 to 41 stand for levels 0 to 40.
  m_Slider->setRange(1, 41);
  m_Slider->setSingleStep(1);
  m_Slider->setPageStep(5);
  m_Slider->setTickInterval(5);
  m_Slider->setTickPosition(QSlider::TicksBelow);
  mRegister(1862, m_Slider);
  head->addWidget(m_Slider, 2, 1);
  head->addWidget(mAddLabel(2120), 2, 2);
  head->addWidget(mAddLabel(2309, "Maximum Thinking Time Per Bid/Play:"), 2, 3, 1, 2);
  head->addWidget(mAddLabel(2122), 2, 5);
  head->addWidget(mAddButton(2251, "Finely Calibrated Level Settings"), 3, 1, 1, 2);
  m_DoubleDummy = new QCheckBox("Double-Dummy Cardplay", this);
  mRegister(2252, m_DoubleDummy);
  head->addWidget(m_DoubleDummy, 3, 3, 1, 2);
}

CConventionCardDlg::CConventionCardDlg(CTavik15Doc& doc, int side, QWidget* parent)
    : CConventionCardHead(parent, "Convention Card"), m_nSide(side), m_Doc(doc) {
  setObjectName("ConventionCard");
  auto* top = new QVBoxLayout(this);

  auto* head = new QGridLayout;
  mAddCardHead(head, "Point Count Method:");
  head->addWidget(mAddButton(2143, "New"), 0, 3);
  head->addWidget(mAddButton(1723, "Edit"), 0, 4);
  head->addWidget(mAddButton(2177, "Delete"), 0, 5);
  top->addLayout(head);

  auto* risk = new QGroupBox("Aggressiveness", this);
  auto* riskRow = new QHBoxLayout(risk);
  const char* riskNames[] = {"Overcalling:", "Preempting:", "Opening:"};
  for (int i = 0; i < 3; ++i) {
    riskRow->addWidget(new QLabel(riskNames[i], risk));
    // Ids 2172 to 2174 follow riskNames; mUpdateControls fills them in the same order.
    QLabel* value = mAddLabel(2172 + i);
    value->setParent(risk);
    value->setMinimumWidth(110);
    riskRow->addWidget(value);
  }
  riskRow->addStretch();
  top->addWidget(risk);

  auto* grid = new QGridLayout;
  for (int i = 0; i < kCardSummaryCount; ++i) {
    auto* box = new QGroupBox(kSummaries[i].caption, this);
    auto* l = new QVBoxLayout(box);
    QLabel* text = mAddLabel(kSummaries[i].id);
    text->setParent(box);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    text->setMinimumWidth(360);
    l->addWidget(text);
    grid->addWidget(box, i / 3, i % 3);
  }
  top->addLayout(grid);

  mAddCardButtons(top, "Show Signals");
  // Each code is both a button id and the dialog's result. The loop has to follow mAddCardButtons,
  // which creates some of the buttons connected here and below.
  for (int code : {kCardDialogNew, kCardDialogEdit, kCardDialogSetBoth})
    connect(mButton(code), &QAbstractButton::clicked, this, [this, code] { done(code); });
  connect(mButton(2177), &QAbstractButton::clicked, this, [this] { mOnDelete(); });
  connect(mButton(2251), &QAbstractButton::clicked, this, [this] {
    m_bSettingsChanged = true;
    if (m_RunLevelSettings) {
      m_RunLevelSettings();
    } else {
      CLevelSettingsDlg dlg(m_Doc, this);
      dlg.exec();
    }
    mUpdateControls();
  });
  connect(mButton(2142), &QAbstractButton::clicked, this, [this] {
    if (m_ShowSignals) {
      m_ShowSignals();
      return;
    }
    // Shown on a copy, read-only: nothing comes back from it.
    sPairProfile copy = m_Doc.m_WorkProfile;
    CSignalsSheet::Run(copy, true, this, m_Doc.m_pGameData->m_Language);
  });
  connect(m_List, &QComboBox::currentIndexChanged, this, [this] {
    if (!m_Filling) mOnProfileChosen();
  });
  connect(m_Slider, &QSlider::valueChanged, this, [this](int p) {
    if (!m_Filling) mOnSlider(p);
  });
  connect(m_DoubleDummy, &QCheckBox::toggled, this, [this](bool on) {
    if (m_Filling) return;
    m_bSettingsChanged = true;
    m_Doc.m_WorkProfile.m_doubleDummyCardplay = on;
  });
  connect(m_PointCount, &QComboBox::currentIndexChanged, this, [this](int index) {
    // An index of -1 means no selection and has no matching value.
    if (m_Filling || index < 0) return;
    m_bSettingsChanged = true;
    try {
      m_Doc.m_WorkProfile.m_biddingConventions.mSetConvention(ConvSlot::POINT_COUNTING_METHOD,
                                                              ConvValue::LONG_SUIT_POINT_COUNT + index, false);
    } catch (const CConventionRefusal&) {
    }
    // After a refusal too, this sets the combo box to the method the profile actually holds.
    mUpdateControls();
  });
}

int CConventionCardDlg::mRun() {
  mInitialise();
  return exec();
}

// The order matters: mUpdateControls reads the name that mFillList selected, and mLockDuringGame
// comes last because mUpdateControls enables Edit and Delete for a card that is not fixed.
void CConventionCardDlg::mInitialise() {
  setWindowTitle(m_nSide == 0 ? "NS Pair Profile" : "EW Pair Profile");
  mSetText(1, m_nSide == 0 ? "Set N/S" : "Set E/W");
  // mOnDelete may have disabled Cancel in an earlier run.
  mEnable(2, true);
  mFillList(m_Doc);
  mUpdateControls();
  mLockDuringGame();
}

void CConventionCardHead::mAddCardButtons(QBoxLayout* top, const QString& signalsCaption) {
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(mAddButton(2142, signalsCaption));
  // Qt shows the doubled ampersand as one; a single one would mark a shortcut key.
  buttons->addWidget(mAddButton(3326, "Set Both N/S && E/W"));
  buttons->addStretch();
  QPushButton* ok = mAddButton(1, "OK");
  ok->setDefault(true);
  buttons->addWidget(ok);
  buttons->addWidget(mAddButton(2, "Cancel"));
  top->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { done(kCardDialogOk); });
  connect(mButton(2), &QAbstractButton::clicked, this, [this] { done(kCardDialogCancel); });
}

void CConventionCardHead::mFillList(const CTavik15Doc& doc) {
  // Without the flag, clearing and refilling the list would fire currentIndexChanged and run
  // mOnProfileChosen.
  m_Filling = true;
  m_List->clear();
  m_List->addItems(ConventionCardNames(doc, QString::fromStdString(doc.m_WorkProfileName)));
  m_List->setCurrentIndex(0);
  m_Filling = false;
}

// True in screen state 0 whatever the mode, in mode 2 also in state 1, and in mode 5 whenever the
// table is ready for any deal.
bool CConventionCardHead::CardFreeInGame(const CTavik15Doc& doc) {
  const sGameData& g = *doc.m_pGameData;
  return g.m_ScreenState == 0 || (g.m_GameMode == 2 && g.m_ScreenState == 1) ||
         (g.m_GameMode == 5 && doc.mGetTableState() == READY_FOR_ANY_DEAL);
}

// The locked ids include every control whose handler calls mUpdateControls, which could otherwise
// enable Edit and Delete again in mid-game. A new control of that kind belongs in the list too.
// OK, Cancel and the signals button stay usable.
void CConventionCardDlg::mLockDuringGame() {
  if (!CardFreeInGame(m_Doc))
    for (int id : kLockedDuringGame) mEnable(id, false);
  // Online the user's own partnership's card stays open; one card for both partnerships is
  // never given.
  const int seat = OnlineCardSeat(m_Doc);
  if (seat < 0) return;
  // Even seats belong to side 0 and odd seats to side 1: seat 3 reopens only the card whose
  // m_nSide is 1.
  if (seat >= 0 && seat <= 3 && seat % 2 == m_nSide) {
    for (int id : kLockedDuringGame) mEnable(id, true);
    // The loop has just enabled Edit and Delete, so a fixed card must have them locked again.
    const bool fixed = IsFixedCard(m_Doc, m_List->currentText().toStdString());
    mEnable(1723, !fixed);
    mEnable(2177, !fixed);
  }
  // This comes last, since the loop above enables this button too.
  mEnable(3326, false);
}

void CConventionCardDlg::mShowSkill(int skill) {
  mSetText(2120, QString::fromStdString(SkillNumberText(skill)));
  mSetText(2122, QString::fromStdString(ThinkingTimeText(skill)));
}

void CConventionCardDlg::mUpdateControls() {
  // Setting the slider, boxes and check mark emits their change signals; the flag keeps the
  // handlers from writing back. It is cleared at the end, so do not call this inside another
  // stretch that relies on m_Filling.
  m_Filling = true;
  const sPairProfile& p = m_Doc.m_WorkProfile;
  const sBiddingConventions& c = p.m_biddingConventions;
  const bool fixed = IsFixedCard(m_Doc, m_List->currentText().toStdString());
  mEnable(1723, !fixed);
  mEnable(2177, !fixed);
  mSetText(2144, QString::fromStdString(BiddingSystemText(c.mGetSetting(ConvSlot::BIDDING_SYSTEM))));
  m_PointCount->setCurrentIndex(c.mGetSetting(ConvSlot::POINT_COUNTING_METHOD) - ConvValue::LONG_SUIT_POINT_COUNT);
  const bool same = uniform(p.m_levels);
  // With mixed levels no single number is right, so the slider and its two readouts are hidden and
  // the texts below point to the detailed settings.
  for (int id : {1862, 2120, 2122}) mControl(id)->setVisible(same);
  if (same) {
    mSetText(2309, "Maximum Thinking Time Per Bid/Play:");
    mSetText(2251, "Finely Calibrated Level Settings");
    const int skill = p.m_levels.m_biddingLevel + 1;
    m_Slider->setValue(skill);
    mShowSkill(skill);
  } else {
    mSetText(2309, "Finely Calibrated Level Settings");
    mSetText(2251, "Click Here to Select Skill Level");
  }
  m_DoubleDummy->setChecked(p.m_doubleDummyCardplay);
  const auto summaries = ConventionCardSummaries(c);
  for (int i = 0; i < kCardSummaryCount; ++i) mSetText(kSummaries[i].id, QString::fromStdString(summaries[i]));
  mSetText(2172, QString::fromStdString(RiskinessText(p.m_overcallingRiskiness)));
  mSetText(2173, QString::fromStdString(RiskinessText(p.m_preemptingRiskiness)));
  mSetText(2174, QString::fromStdString(RiskinessText(p.m_openingRiskiness)));
  m_Filling = false;
}

void CConventionCardDlg::mOnProfileChosen() {
  m_Doc.m_pGameData->mLoadPairProfile(m_List->currentText().toStdString(), m_nSide, false);
  mUpdateControls();
}

void CConventionCardDlg::mOnSlider(int position) {
  // Position 20 stores level 19 everywhere; mUpdateControls adds the 1 back.
  m_Doc.m_WorkProfile.m_levels.mSetAll(position - 1);
  mShowSkill(position);
  m_bSettingsChanged = true;
}

void CConventionCardDlg::mOnDelete() {
  const int i = m_List->currentIndex();
  if (i < 0 || !DeletePairProfileFiles(*m_Doc.m_pGameData, m_List->currentText().toStdString())) return;
  // The card shown may be gone: Cancel could no longer give back what it names.
  mEnable(2, false);
  m_Filling = true;
  // Another entry is selected before the removal: deleting index 0 selects 1, which then becomes
  // 0, while deleting index 3 selects 0. The flag holds the handler back during both steps, so the
  // new choice is loaded once, by the call at the end.
  m_List->setCurrentIndex(i == 0 ? 1 : 0);
  m_List->removeItem(i);
  m_Filling = false;
  mOnProfileChosen();
}
