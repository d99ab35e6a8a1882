/*
 * Shows the general settings of the working profile and writes each change straight back to it. A
 * user's change goes into the profile, then mUpdateControls reads the whole page again, because
 * the card's rules may have altered other slots. m_Filling is set during that reading so that
 * controls filled by code write nothing. The name is the exception: it stays in its edit field
 * until mLeave checks it and stores it in the document.
 */
#include "settings/PairProfilePage0.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/Document.h"
#include "settings/ProfileWizard.h"
#include "settings/SignalsSheet.h"
#include "widgets/ProfileNameDlg.h"
#include "profile/BiddingConventionTables.h"

namespace {
// The position in this list is the offset from ConvValue::STANDARD_AMERICAN, so the order must
// follow the consecutive values there. The range check in mUpdateControls also relies on there
// being seven entries.
const char* const kSystems[] = {"Standard American 5-card majors", "Two Over One", "Standard English/Acol",
                                "La Majeure 5eme", "Precision", "Standard American Yellow Card", "Forum D"};
// Entries 0 to 4 stand for stored values -2 to 2, so "Average" is 0.
const char* const kRiskiness[] = {"Very conservative", "Conservative", "Average", "Aggressive", "Very Aggressive"};
// Runs parallel to kTwoLevelTexts: the same index gives a button's value, its text and its control
// id, 2201 plus the index. Change both arrays together.
const int kTwoLevelValues[] = {ConvValue::STRONG_TWOS, ConvValue::WEAK_TWOS, ConvValue::BENJAMIN};
const char* const kTwoLevelTexts[] = {"Strong 2s", "Weak 2s", "Benjamin"};

// Returns a reference so that one mapping from list box to field serves both the reading and the
// writing. Any index other than 0 or 1 gives the opening field.
int& riskiness(sPairProfile& p, int i) {
  return i == 0 ? p.m_overcallingRiskiness : i == 1 ? p.m_preemptingRiskiness : p.m_openingRiskiness;
}
}  // namespace

CPairProfilePage0::CPairProfilePage0(CTavik15Doc& doc, CProfileWizard& wizard, bool nameFixed)
    : CProfilePage(doc, "Pair Profile"), m_Wizard(wizard) {
  auto* top = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  m_Name = new QLineEdit(this);
  m_Name->setMaxLength(64);
  m_Name->setMinimumWidth(360);
  // With a fixed name the field shows the working name and is disabled; otherwise it starts with a
  // placeholder text that the user can replace.
  m_Name->setText(nameFixed ? QString::fromStdString(doc.m_WorkProfileName) : "New Profile Name");
  m_Name->setEnabled(!nameFixed);
  mRegister(1860, m_Name);
  form->addRow("Profile Name:", m_Name);
  m_System = new QComboBox(this);
  for (const char* s : kSystems) m_System->addItem(s);
  mRegister(1861, m_System);
  form->addRow("Bidding System:", m_System);
  top->addLayout(form);
  m_Refusal = new QLabel(this);
  m_Refusal->setStyleSheet("color: #b00000");
  m_Refusal->setWordWrap(true);
  m_Refusal->hide();
  top->addWidget(m_Refusal);

  auto* twos = new QGroupBox("Two-Level Openings:", this);
  auto* twosRow = new QHBoxLayout(twos);
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(kTwoLevelTexts[i], twos);
    mRegister(2201 + i, b);
    group->addButton(b, i);
    twosRow->addWidget(b);
    connect(b, &QRadioButton::clicked, this, [this, i] {
      if (m_Filling) return;
      mSet(ConvSlot::TWO_LEVEL_OPENINGS, kTwoLevelValues[i]);
      mUpdateControls();
    });
  }
  twosRow->addStretch();
  top->addWidget(twos);

  auto* risk = new QGroupBox("Bidding Aggressiveness", this);
  auto* riskForm = new QFormLayout(risk);
  const char* riskLabels[] = {"Overcalling:", "Preempting:", "Opening:"};
  for (int i = 0; i < 3; ++i) {
    m_Risk[i] = new QComboBox(risk);
    for (const char* r : kRiskiness) m_Risk[i]->addItem(r);
    mRegister(1863 + i, m_Risk[i]);
    riskForm->addRow(riskLabels[i], m_Risk[i]);
    // This signal also fires when code changes the selection, hence the m_Filling test; a negative
    // entry means nothing is selected. It is connected after the entries are added, since adding
    // the first entry selects it and would write -2 to the card.
    connect(m_Risk[i], &QComboBox::currentIndexChanged, this, [this, i](int entry) {
      if (m_Filling || entry < 0) return;
      riskiness(mProfile(), i) = entry - 2;
      mUpdateControls();
    });
  }
  top->addWidget(risk);
  auto* signalsButton = new QPushButton("Play Signals", this);
  // Keeps Enter, pressed elsewhere in the dialog, from opening the signals sheet.
  signalsButton->setAutoDefault(false);
  mRegister(2142, signalsButton);
  auto* row = new QHBoxLayout;
  row->addWidget(signalsButton);
  row->addStretch();
  top->addLayout(row);
  top->addStretch();
  // The real sheet edits a copy and puts it into the working profile on OK, so a cancelled sheet
  // changes nothing here.
  connect(signalsButton, &QPushButton::clicked, this, [this] {
    if (m_Wizard.m_RunSignals)
      m_Wizard.m_RunSignals();
    else
      CSignalsSheet::Run(mProfile(), false, this, m_Doc.m_pGameData->m_Language);
  });
  // Connected after the list is filled, for the same reason as the riskiness boxes: otherwise
  // building the page would set the first system on the card.
  connect(m_System, &QComboBox::currentIndexChanged, this, [this](int entry) {
    if (m_Filling || entry < 0) return;
    mSet(ConvSlot::BIDDING_SYSTEM, ConvValue::STANDARD_AMERICAN + entry);
    mUpdateControls();
  });
}

void CPairProfilePage0::mUpdateControls() {
  m_Filling = true;
  const sBiddingConventions& c = mProfile().m_biddingConventions;
  const int entry = c.mGetSetting(ConvSlot::BIDDING_SYSTEM) - ConvValue::STANDARD_AMERICAN;
  // A system outside the seven listed shows as no selection, and the stored value stays as it is.
  m_System->setCurrentIndex(entry >= 0 && entry < 7 ? entry : -1);
  // Adds or drops the wizard's last page to match the system just read, which also brings the Next
  // button up to date.
  m_Wizard.mKeepPrecisionPage(entry == ConvValue::PRECISION - ConvValue::STANDARD_AMERICAN);
  const int twos = c.mGetSetting(ConvSlot::TWO_LEVEL_OPENINGS);
  for (int i = 0; i < 3; ++i) {
    QAbstractButton* b = mButton(2201 + i);
    b->setVisible(twos != ConvValue::NOT_APPLICABLE);
    // A choice the card's rules forbid at present is greyed, while a slot that does not apply
    // hides all three buttons.
    b->setEnabled(c.mIsPairAllowed(ConvSlot::TWO_LEVEL_OPENINGS, kTwoLevelValues[i]));
  }
  auto* group = mButton(2201)->group();
  // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
  // while the buttons are set. If the slot holds none of the three values, all end up unchecked.
  group->setExclusive(false);
  for (int i = 0; i < 3; ++i) mButton(2201 + i)->setChecked(twos == kTwoLevelValues[i]);
  group->setExclusive(true);
  for (int i = 0; i < 3; ++i) m_Risk[i]->setCurrentIndex(riskiness(mProfile(), i) + 2);
  m_Filling = false;
}

// Visibility counts the parents too, so the text is empty while the page itself is not on screen,
// even if a refusal was set.
QString CPairProfilePage0::mRefusal() const { return m_Refusal->isVisible() ? m_Refusal->text() : QString(); }

// Called by the wizard on Next and Finish. On refusal the document keeps its former working name;
// on success the cleaned name is stored and shown in the field, so the user sees what was taken.
bool CPairProfilePage0::mLeave() {
  const std::string name = CleanProfileName(m_Name->text().toStdString());
  // The card is stored under this name when the wizard finishes: one that cannot name a file
  // would be refused there, after the user has left the page.
  const QString refusal = ProfileNameRefusal(name);
  if (!refusal.isEmpty()) {
    m_Refusal->setText(refusal);
    m_Refusal->show();
    m_Name->setFocus();
    return false;
  }
  m_Refusal->hide();
  m_Doc.m_WorkProfileName = name;
  m_Name->setText(QString::fromStdString(name));
  return true;
}
