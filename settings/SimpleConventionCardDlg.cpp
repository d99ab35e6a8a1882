/*
 * Runs the editing of one side's convention card from taking it up to handing it back.
 * RunSimplePairOptionsCommand loops over the dialog and lets its end code decide whether the card
 * is stored, and to which side it is given. Inside the dialog the document's working profile is
 * the only state that counts: handlers write to it, and mUpdateControls redraws the widgets from
 * it, with m_Filling set so that the redraw does not set the handlers off. mInitialise must come
 * before each modal run, because it fills the profile list and works out the game lock on which
 * the redraw depends.
 */
#include "settings/SimpleConventionCardDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <sstream>

#include "core/StringTable.h"
#include "document/ConventionCardTexts.h"
#include "document/Document.h"
#include "document/PairOptions.h"
#include "document/UserMessages.h"
#include "platform/Folders.h"
#include "profile/BiddingConventionTables.h"
#include "profile/PairProfileSections.h"
#include "settings/ConventionCardDlg.h"
#include "settings/LevelSettingsDlg.h"
#include "settings/SignalsSheet.h"

using namespace ConvSlot;
using namespace ConvValue;

namespace {
// Page items are numbered 0 to 140, and the text of item n has the id kFirstItemText + n, so item
// 140 uses 10141.
constexpr int kItemCount = 141;
constexpr int kFirstItemText = 10001;
constexpr int kRequiredText = 9020;
const char* const kNewQuestion =
    "You new profile will be based on the currently selected profile, if you want to change the bidding system, "
    "please click 'No' and select a profile based on your new bidding system, then click on 'New' again.  Do you "
    "wish to continue?";
const char* const kRequiredFallback =
    "This convention is required by other conventions that are presently on and cannot be turned off at this time.";

// Even positions hold three-point ranges and odd ones four-point ranges, the order on which
// oneNtValue relies: k = 4 is "12-14" and k = 5 is "12-15".
const char* const kOneNtTexts[14] = {"10-12", "10-13", "11-13", "11-14", "12-14", "12-15", "13-15",
                                     "13-16", "14-16", "14-17", "15-17", "15-18", "16-18", "16-19"};
// Entry k stands for the slot value TWO_NT_19_20 + k, so the order here must follow the order of
// those values.
const char* const kTwoNtTexts[9] = {"19-20", "19-21", "20-21", "20-22", "21-22", "21-23", "22-23", "22-24", "23-24"};
// Button k of the 1NT range: the even ones run through the three-point ranges, the odd ones
// through the four-point ranges.
int oneNtValue(int k) { return k % 2 == 0 ? ONE_NT_10_12 + k / 2 : ONE_NT_10_13 + (k - 1) / 2; }

// The position in this list is the stored riskiness plus 2: "Very Conservative" is -2, "Average" 0
// and "Very Aggressive" 2.
const char* const kRiskTexts[5] = {"Very Conservative", "Conservative", "Average", "Aggressive", "Very Aggressive"};
// The order must match riskiness() and the labels in the constructor, since one index serves all
// three; the ids themselves do not ascend in that order.
constexpr int kRiskIds[3] = {2505, 2503, 2504};  // opening, overcalling, preempting

// Controls locked while a game is under way; the lists, Set Both, Signals, OK and Cancel stay.
constexpr int kLockedDuringGame[] = {2143, 2141, 1862, 2120, 2445, 2251, 2177, 2252, 2505, 2503, 2504, 2448, 2449, 1863};

// Tells whether a single skill number can describe the whole card: the twelve trick levels and the
// opening-lead level must all equal the bidding level. One differing trick is enough to replace
// the slider with the fine-level display.
bool uniform(const sLevelSettings& l) {
  for (int i = 0; i < 12; ++i)
    if (l.m_aPlayLevelPerTrick[i] != l.m_biddingLevel) return false;
  return l.m_openingLeadLevel == l.m_biddingLevel;
}

// Returns a reference, so the same mapping serves for reading in mUpdateControls and for writing
// in the combo handlers. An index other than 0 or 1 gives the preempting value.
int& riskiness(sPairProfile& p, int index) {
  return index == 0 ? p.m_openingRiskiness : index == 1 ? p.m_overcallingRiskiness : p.m_preemptingRiskiness;
}

// Whether the card holds what its fixed file holds, apart from the point count, which belongs
// to the side's settings file.
bool holdsItsFixedFile(const CTavik15Doc& doc, const std::string& name) {
  std::string text;
  // A file that cannot be read counts as different, which sends StoreSimpleCard on to the saving
  // path instead of treating the card as stored.
  if (!ReadWholeFile(doc.m_pGameData->mShippedProfileFolder() + name + ".kvp", text)) return false;
  const sPairProfile& working = doc.m_WorkProfile;
  // Starting from a copy of the working card means that whatever the read leaves untouched
  // compares as equal.
  sPairProfile stored(working);
  std::istringstream in(text);
  if (ReadPairProfileSections(in, stored).m_status != kProfileSectionsRead) return false;
  // Taking over the working card's point count makes that slot equal on both sides, so a change of
  // it alone does not make a fixed card count as changed.
  stored.m_biddingConventions.m_aSlotValues[POINT_COUNTING_METHOD] =
      working.m_biddingConventions.m_aSlotValues[POINT_COUNTING_METHOD];
  // The two cards are compared as written text, so only what the section writer puts out can make
  // them differ.
  std::ostringstream a, b;
  WritePairProfileSections(a, working);
  WritePairProfileSections(b, stored);
  return a.str() == b.str();
}
}  // namespace

// Returns false when nothing could be stored; the command then ends without giving the card to a
// side. An unchanged fixed card returns true without any writing.
bool StoreSimpleCard(CTavik15Doc& doc, bool overwrite) {
  const std::string name = doc.m_WorkProfileName;
  if (IsFixedCard(doc, name) && holdsItsFixedFile(doc, name)) return true;
  // A fixed card that changed is never written over: the writer asks for another name.
  std::string used = name;
  // The save may put another name into `used`. The working name follows only after success, so a
  // failed save leaves it as it was.
  if (!doc.m_pGameData->mSavePairProfile(name, overwrite, &used)) return false;
  doc.m_WorkProfileName = used;
  return true;
}

// Builds the widgets, registers them under their control ids and connects the handlers. No card
// values are shown yet: that waits for mInitialise, which runs again for each round of the dialog.
CSimpleConventionCardDlg::CSimpleConventionCardDlg(CTavik15Doc& doc, int side, QWidget* parent)
    : CConventionCardHead(parent, "Convention Card"), m_nSide(side), m_Doc(doc) {
  setObjectName("SimpleConventionCard");
  auto* top = new QVBoxLayout(this);

  auto* head = new QGridLayout;
  mAddCardHead(head, "Point Counting Method:");
  head->addWidget(mAddButton(2143, "New"), 0, 3);
  head->addWidget(mAddButton(2177, "Delete"), 0, 4);
  top->addLayout(head);

  auto* risk = new QGroupBox("Aggressiveness", this);
  auto* riskRow = new QHBoxLayout(risk);
  const char* riskNames[3] = {"Opening:", "Overcalling:", "Preempting:"};
  for (int i = 0; i < 3; ++i) {
    riskRow->addWidget(new QLabel(riskNames[i], risk));
    m_Risk[i] = new QComboBox(risk);
    for (const char* t : kRiskTexts) m_Risk[i]->addItem(t);
    mRegister(kRiskIds[i], m_Risk[i]);
    riskRow->addWidget(m_Risk[i]);
  }
  riskRow->addStretch();
  top->addWidget(risk);

  auto* middle = new QHBoxLayout;
  auto* inBox = new QGroupBox("Conventions In Play", this);
  auto* inLayout = new QVBoxLayout(inBox);
  m_InPlay = new QListWidget(inBox);
  // The list sorts itself by text, so a row number says nothing about the item number. That is why
  // each entry carries its item under Qt::UserRole.
  m_InPlay->setSortingEnabled(true);
  m_InPlay->setMinimumSize(300, 260);
  mRegister(2506, m_InPlay);
  inLayout->addWidget(m_InPlay);
  middle->addWidget(inBox, 1);
  auto* moves = new QVBoxLayout;
  moves->addStretch();
  moves->addWidget(mAddButton(2448, "<----"));
  moves->addWidget(mAddButton(2449, "---->"));
  moves->addStretch();
  middle->addLayout(moves);
  auto* availBox = new QGroupBox("Available Conventions Not In Play", this);
  auto* availLayout = new QVBoxLayout(availBox);
  m_Available = new QListWidget(availBox);
  m_Available->setSortingEnabled(true);
  m_Available->setMinimumSize(300, 260);
  mRegister(2507, m_Available);
  availLayout->addWidget(m_Available);
  middle->addWidget(availBox, 1);
  top->addLayout(middle, 1);

  auto* ranges = new QHBoxLayout;
  auto* oneBox = new QGroupBox("1NT Range", this);
  auto* oneGrid = new QGridLayout(oneBox);
  m_OneNt = new QButtonGroup(this);
  // k is both the button's id in the group, which the click handler receives, and the offset of
  // its control id, 2333 to 2346. Seven buttons fill a row, so k = 7 starts the second one.
  for (int k = 0; k < 14; ++k) {
    auto* b = new QRadioButton(kOneNtTexts[k], oneBox);
    mRegister(2333 + k, b);
    m_OneNt->addButton(b, k);
    oneGrid->addWidget(b, k / 7, k % 7);
  }
  ranges->addWidget(oneBox, 7);
  auto* twoBox = new QGroupBox("2NT Range", this);
  auto* twoGrid = new QGridLayout(twoBox);
  m_TwoNt = new QButtonGroup(this);
  // Control ids run from 2211 to 2219. Five buttons fit in the first row, so k = 5 starts the
  // second with the remaining four.
  for (int k = 0; k < 9; ++k) {
    auto* b = new QRadioButton(kTwoNtTexts[k], twoBox);
    mRegister(2211 + k, b);
    m_TwoNt->addButton(b, k);
    twoGrid->addWidget(b, k / 5, k % 5);
  }
  ranges->addWidget(twoBox, 5);
  top->addLayout(ranges);

  mAddCardButtons(top, "Signals");
  // Ends the modal loop with its own code; the storing and giving to both sides happen in
  // RunSimplePairOptionsCommand.
  connect(mButton(3326), &QAbstractButton::clicked, this, [this] { done(kCardDialogSetBoth); });
  connect(mButton(2143), &QAbstractButton::clicked, this, [this] { mOnNew(); });
  connect(mButton(2177), &QAbstractButton::clicked, this, [this] { mOnDelete(); });
  connect(mButton(2448), &QAbstractButton::clicked, this, [this] { mBringIntoPlay(); });
  connect(mButton(2449), &QAbstractButton::clicked, this, [this] { mTakeOutOfPlay(); });
  // The lists stay enabled while the move buttons are locked, so a double click has to check for
  // itself that the card may change.
  connect(m_Available, &QListWidget::itemDoubleClicked, this, [this] {
    if (m_bCardEditable) mBringIntoPlay();
  });
  connect(m_InPlay, &QListWidget::itemDoubleClicked, this, [this] {
    if (m_bCardEditable) mTakeOutOfPlay();
  });
  connect(mButton(2251), &QAbstractButton::clicked, this, [this] {
    m_bSettingsChanged = true;
    if (m_RunLevelSettings) {
      m_RunLevelSettings();
    } else {
      CLevelSettingsDlg dlg(m_Doc, this);
      dlg.exec();
    }
    // The levels may have changed from uniform to mixed or back, which decides whether the slider
    // is shown.
    mUpdateControls();
  });
  connect(mButton(2142), &QAbstractButton::clicked, this, [this] {
    // Read at the moment of the click, because choosing another profile can change whether the
    // card is editable.
    const bool readOnly = !m_bCardEditable;
    if (m_RunSignals) {
      m_RunSignals(readOnly);
      return;
    }
    // The sheet works on a copy; only an editable card takes it back.
    sPairProfile copy = m_Doc.m_WorkProfile;
    if (CSignalsSheet::Run(copy, readOnly, this, m_Doc.m_pGameData->m_Language) == QDialog::Accepted && !readOnly)
      m_Doc.m_WorkProfile = copy;
  });
  connect(m_List, &QComboBox::currentIndexChanged, this, [this] {
    if (!m_Filling) mOnProfileChosen();
  });
  connect(m_Slider, &QSlider::valueChanged, this, [this](int p) {
    if (m_Filling) return;
    // Slider positions start at 1 and levels at 0, so position 10 sets every level to 9.
    m_Doc.m_WorkProfile.m_levels.mSetAll(p - 1);
    m_bSettingsChanged = true;
    mUpdateControls();
  });
  connect(m_DoubleDummy, &QCheckBox::toggled, this, [this](bool on) {
    if (m_Filling) return;
    m_bSettingsChanged = true;
    m_Doc.m_WorkProfile.m_doubleDummyCardplay = on;
  });
  connect(m_PointCount, &QComboBox::currentIndexChanged, this, [this](int index) {
    // A combo box reports index -1 when it has no selection, which must not be turned into a slot
    // value.
    if (m_Filling || index < 0) return;
    m_bSettingsChanged = true;
    mSetSlot(POINT_COUNTING_METHOD, LONG_SUIT_POINT_COUNT + index);
  });
  for (int i = 0; i < 3; ++i)
    connect(m_Risk[i], &QComboBox::currentIndexChanged, this, [this, i](int index) {
      if (m_Filling || index < 0) return;
      // Reverses the +2 of mUpdateControls: index 0 stores -2, index 4 stores 2.
      riskiness(m_Doc.m_WorkProfile, i) = index - 2;
      mUpdateControls();
    });
  connect(m_OneNt, &QButtonGroup::idClicked, this, [this](int k) {
    if (!m_Filling) mSetSlot(ONE_NT_OPENING_RANGE, oneNtValue(k));
  });
  connect(m_TwoNt, &QButtonGroup::idClicked, this, [this](int k) {
    if (!m_Filling) mSetSlot(TWO_NT_OPENING_RANGE, TWO_NT_19_20 + k);
  });
}

QComboBox* CSimpleConventionCardDlg::mRiskiness(int id) const { return qobject_cast<QComboBox*>(mControl(id)); }

// Searches by the stored item number because the sorted order depends on the texts; -1 means the
// list does not hold the item.
int CSimpleConventionCardDlg::RowOfItem(const QListWidget& list, int item) {
  for (int r = 0; r < list.count(); ++r)
    if (list.item(r)->data(Qt::UserRole).toInt() == item) return r;
  return -1;
}

int CSimpleConventionCardDlg::mRun() {
  mInitialise();
  return exec();
}

// The order matters: mUpdateControls reads the current name in the list that mFillList fills, and
// m_Locked, which mLockDuringGame sets.
void CSimpleConventionCardDlg::mInitialise() {
  setWindowTitle(m_nSide == 0 ? "NS Pair Profile" : "EW Pair Profile");
  mSetText(1, m_nSide == 0 ? "Set N/S" : "Set E/W");
  mFillList(m_Doc);
  mLockDuringGame();
  mUpdateControls();
}

void CSimpleConventionCardDlg::mLockDuringGame() {
  const bool free = CardFreeInGame(m_Doc);
  // Kept as a member because each later redraw works out m_bCardEditable afresh and must still
  // honour the lock.
  m_Locked = !free;
  if (!free) {
    for (int id : kLockedDuringGame) mEnable(id, false);
    for (QAbstractButton* b : m_OneNt->buttons()) b->setEnabled(false);
    for (QAbstractButton* b : m_TwoNt->buttons()) b->setEnabled(false);
    m_bCardEditable = false;
  }
  // Online the user's own partnership may choose its card and levels; its conventions stay as
  // they are, and one card for both partnerships is never given.
  const int seat = OnlineCardSeat(m_Doc);
  // A negative seat means there is no online seat to consider, so the lock above is the final
  // word.
  if (seat < 0) return;
  // Seats alternate between the sides, so the remainder by 2 is the side: seats 0 and 2 belong to
  // side 0, seats 1 and 3 to side 1.
  if (seat >= 0 && seat <= 3 && seat % 2 == m_nSide) {
    for (int id : {2143, 2141, 1862, 2120, 2445, 2251, 2177, 2252}) mEnable(id, true);
    for (int id : {2503, 2504, 2505, 2448, 2449}) mEnable(id, false);
    for (QAbstractButton* b : m_OneNt->buttons()) b->setEnabled(false);
    for (QAbstractButton* b : m_TwoNt->buttons()) b->setEnabled(false);
  }
  mEnable(3326, false);
}

// Redraws after a refusal too, so a radio button the user has just clicked goes back to the value
// the card really holds.
void CSimpleConventionCardDlg::mSetSlot(int slot, int value) {
  try {
    m_Doc.m_WorkProfile.m_biddingConventions.mSetConvention(slot, value, false);
  } catch (const CConventionRefusal&) {
    // Only what the rules allow is offered; a refusal leaves the card as the rules left it.
  }
  mUpdateControls();
}

// Redraws every control from the working profile. m_Filling has to stay set to the end, or setting
// the slider, boxes and combos would run their handlers and write back to the card; an early
// return added here would leave the handlers silenced.
void CSimpleConventionCardDlg::mUpdateControls() {
  m_Filling = true;
  sPairProfile& p = m_Doc.m_WorkProfile;
  const sBiddingConventions& c = p.m_biddingConventions;
  // Whether the card is fixed is judged by the name selected in the list, so the list must already
  // show the right entry.
  const bool fixed = IsFixedCard(m_Doc, m_List->currentText().toStdString());
  m_bCardEditable = !fixed && !m_Locked;
  mEnable(2177, !fixed && !m_Locked);
  mSetText(2144, QString::fromStdString(BiddingSystemText(c.mGetSetting(BIDDING_SYSTEM))));

  // With mixed levels the slider, its number and its time text are hidden, since no single value
  // would be true; the label and the button text change to match.
  const bool same = uniform(p.m_levels);
  for (int id : {1862, 2120, 2122}) mControl(id)->setVisible(same);
  if (same) {
    mSetText(2309, "Maximum Thinking Time Per Bid/Play:");
    mSetText(2251, "Finely Calibrated Level Settings");
    const int skill = p.m_levels.m_biddingLevel + 1;
    m_Slider->setValue(skill);
    mSetText(2120, QString::fromStdString(SkillNumberText(skill)));
    mSetText(2122, QString::fromStdString(ThinkingTimeText(skill)));
  } else {
    mSetText(2309, "Finely Calibrated Level Settings");
    mSetText(2251, "Click Here to Select Skill Level");
  }

  m_DoubleDummy->setChecked(p.m_doubleDummyCardplay);
  for (int i = 0; i < 3; ++i) m_Risk[i]->setCurrentIndex(riskiness(p, i) + 2);
  m_PointCount->setCurrentIndex(c.mGetSetting(POINT_COUNTING_METHOD) - LONG_SUIT_POINT_COUNT);

  const int oneNt = c.mGetSetting(ONE_NT_OPENING_RANGE);
  for (int k = 0; k < 14; ++k) {
    QAbstractButton* b = m_OneNt->button(k);
    // A range is offered only if the card's other conventions allow it, so the enabled buttons can
    // change after any move between the lists.
    b->setEnabled(m_bCardEditable && c.mIsPairAllowed(ONE_NT_OPENING_RANGE, oneNtValue(k)));
  }
  // An exclusive group refuses to uncheck its checked button. Lifting the rule for the loop lets
  // the old choice go even when no button matches the card's value.
  m_OneNt->setExclusive(false);
  for (int k = 0; k < 14; ++k) m_OneNt->button(k)->setChecked(oneNtValue(k) == oneNt);
  m_OneNt->setExclusive(true);

  const int twoNt = c.mGetSetting(TWO_NT_OPENING_RANGE);
  // A card to which the 2NT range does not apply hides all nine buttons; their checks are then
  // left alone, as they are set again when shown.
  const bool twoShown = twoNt != NOT_APPLICABLE;
  for (int k = 0; k < 9; ++k) m_TwoNt->button(k)->setVisible(twoShown);
  if (twoShown) {
    m_TwoNt->setExclusive(false);
    for (int k = 0; k < 9; ++k) {
      QAbstractButton* b = m_TwoNt->button(k);
      b->setChecked(TWO_NT_19_20 + k == twoNt);
      b->setEnabled(m_bCardEditable && c.mIsPairAllowed(TWO_NT_OPENING_RANGE, TWO_NT_19_20 + k));
    }
    m_TwoNt->setExclusive(true);
  }

  m_InPlay->clear();
  m_Available->clear();
  for (int item = 0; item < kItemCount; ++item) {
    // An item in play goes to the left list and one that could be selected now to the right; an
    // item that is neither appears in no list.
    QListWidget* list = c.mIsPageItemSelected(item) ? m_InPlay : c.mCanSelectPageItem(item) ? m_Available : nullptr;
    if (!list) continue;
    auto* entry = new QListWidgetItem(DialogText(kFirstItemText + item, ""));
    entry->setData(Qt::UserRole, item);
    list->addItem(entry);
  }
  // Clearing the lists lost the selection, so the first row is chosen to give the move buttons
  // something to act on.
  if (m_InPlay->count() > 0) m_InPlay->setCurrentRow(0);
  if (m_Available->count() > 0) m_Available->setCurrentRow(0);

  for (int id : {2505, 2503, 2504, 2448, 2449}) mEnable(id, m_bCardEditable);
  // After New or Delete files may already have changed, which Cancel could not take back, so it
  // stays disabled for the later runs of this dialog as well.
  if (m_bCancelDisabled) mEnable(2, false);
  m_Filling = false;
}

// Replaces the working profile with the chosen card; this handler does not store edits made to the
// card shown before.
void CSimpleConventionCardDlg::mOnProfileChosen() {
  m_Doc.m_pGameData->mLoadPairProfile(m_List->currentText().toStdString(), m_nSide, false);
  mUpdateControls();
}

void CSimpleConventionCardDlg::mBringIntoPlay() {
  const int j = m_Available->currentRow();
  if (j < 0 || !m_bCardEditable) return;
  // The item number must be read before the redraw, which clears the lists and deletes their
  // entries.
  const int item = m_Available->item(j)->data(Qt::UserRole).toInt();
  try {
    m_Doc.m_WorkProfile.m_biddingConventions.mSelectPageItem(item);
  } catch (const CConventionRefusal&) {
  }
  mUpdateControls();
  // The redraw selected row 0. Going back to row j lands on the entry that moved up, if only this
  // one left: from row 2 of 5, row 2 of 4 is selected. After the last row, row 4 of 5, the
  // selection returns to the top.
  if (m_Available->count() > j)
    m_Available->setCurrentRow(j);
  else if (m_Available->count() > 0)
    m_Available->setCurrentRow(0);
}

void CSimpleConventionCardDlg::mTakeOutOfPlay() {
  const int j = m_InPlay->currentRow();
  if (j < 0 || !m_bCardEditable) return;
  const int item = m_InPlay->item(j)->data(Qt::UserRole).toInt();
  sBiddingConventions& c = m_Doc.m_WorkProfile.m_biddingConventions;
  // An item that other conventions need is not turned off: the user gets a message, if there is a
  // message service, and the card stays unchanged.
  if (c.mIsPageItemRequired(item)) {
    if (CUserMessages* msg = m_Doc.m_pGameData->m_Context.m_Messages)
      msg->mShow(DialogText(kRequiredText, kRequiredFallback).toStdString(), MESSAGE_EXCLAMATION);
    return;
  }
  try {
    c.mTurnOffPageItem(item);
  } catch (const CConventionRefusal&) {
  }
  mUpdateControls();
  if (m_InPlay->count() > j + 1)
    m_InPlay->setCurrentRow(j + 1);
  else if (m_InPlay->count() > 0)
    m_InPlay->setCurrentRow(0);
}

void CSimpleConventionCardDlg::mOnNew() {
  CUserMessages* msg = m_Doc.m_pGameData->m_Context.m_Messages;
  // Without a message service neither the question nor the name can be asked, so nothing happens.
  if (!msg || !msg->mAskYesNo(kNewQuestion, MESSAGE_QUESTION)) return;
  std::string name;
  if (!msg->mAskProfileName("Please type in a name for your new profile:", name)) return;
  // Cleaned first, so the checks, the message and the stored name all use the same text.
  name = CleanProfileName(name);
  // A name that cannot name a card file would be lost at the first store: it is refused here.
  if (!IsSafeProfileName(name) || !IsStorableProfileName(name)) {
    msg->mShow(FormatText("The profile name \"%s\" cannot be used: please enter a name that is not empty and holds "
                          "no \"..\", no \";\" and no blank at either end.",
                          name),
               MESSAGE_EXCLAMATION);
    return;
  }
  // Only the name changes here; the working profile keeps its contents and so becomes the basis of
  // the new card. Ending with kCardDialogNew makes the command store it and open the dialog again.
  m_Doc.m_WorkProfileName = name;
  m_bCardEditable = true;
  m_bCancelDisabled = true;
  done(kCardDialogNew);
}

void CSimpleConventionCardDlg::mOnDelete() {
  const int i = m_List->currentIndex();
  // If the deletion does not succeed, the list entry and the working profile stay as they are.
  if (i < 0 || !DeletePairProfileFiles(*m_Doc.m_pGameData, m_List->currentText().toStdString())) return;
  m_bCancelDisabled = true;
  // Both list calls below can change the current index; with the handlers silenced, the
  // replacement card is loaded just once, by the call at the end.
  m_Filling = true;
  // Moves the selection off the entry before it is removed: from row 0 to row 1, which then
  // becomes row 0, and otherwise to row 0.
  m_List->setCurrentIndex(i == 0 ? 1 : 0);
  m_List->removeItem(i);
  m_Filling = false;
  mOnProfileChosen();
}

void RunSimplePairOptionsCommand(CTavik15Doc& doc, int side, QWidget* parent,
                                 const std::function<int(CSimpleConventionCardDlg&)>& run) {
  TakeSideCard(doc, side);
  CSimpleConventionCardDlg dlg(doc, side, parent);
  // A supplied `run` replaces only the modal loop, so the set-up still has to be done for it here.
  auto show = [&] {
    if (!run) return dlg.mRun();
    dlg.mInitialise();
    return run(dlg);
  };
  int code = show();
  for (;;) {
    // Cancel stores nothing, yet it leaves by break, so the profiles are still handed to the match
    // below. A failed store returns at once and skips that step.
    if (code == kCardDialogCancel) break;
    if (code == kCardDialogOk) {
      if (!StoreSimpleCard(doc, true)) return;
      GiveCardToSide(doc, side, dlg.m_bSettingsChanged);
      PostPairProfilesOnline(doc);
      break;
    }
    if (code == kCardDialogSetBoth) {
      if (!StoreSimpleCard(doc, true)) return;
      GiveCardToBothSides(doc, side, dlg.m_bSettingsChanged);
      break;
    }
    // New (and any other end): the new card is stored and given to the side at once.
    if (!StoreSimpleCard(doc, false)) return;
    GiveCardToSide(doc, side, true);
    // The same dialog object runs again after New, so its flags, such as the disabled Cancel,
    // carry over into the next round.
    code = show();
  }
  HandPairProfilesToMatch(doc);
}
