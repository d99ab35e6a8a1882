/*
 * Edits a card's leads and signals in a tabbed dialog. The sheet works on its own copy of the
 * profile, which its pages share by reference, so a choice made on one tab is seen by the others
 * when they are shown. The signal pages are driven by tables: a group ties radio buttons to one
 * field of the signal parameters, and a flag ties a check box to one bool. Run copies the result
 * back to the caller's profile only after OK on a sheet that is not read-only.
 */
#include "settings/SignalsSheet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "settings/LeadPages.h"

namespace {
using S = sSignalParameters;

// Makes a function that returns a reference to one array element of a given profile. The groups
// can use pointers to members, but such a pointer cannot name a single element of an array. The
// reference serves both to read and to write the flag.
#define VIVAZE_FLAG(array, index) [](sPairProfile& p) -> bool& { return p.array[index]; }

// clang-format off
const std::vector<sSignalGroup> kNonLeadGroups = {
    {3334, "Primary signal to partner's lead", &S::m_primaryPartnersLead, {{"None", 0}, {"Attitude", 1}, {"Count", 2}}},
    {3336, "Carding to partner's lead", &S::m_cardingPartnersLead,
     {{"High encourages", 0}, {"Low encourages", 1}, {"Odd encourages", 2}}},
    {3339, "Count carding to partner's lead", &S::m_cardingCountPartnersLead,
     {{"High-low shows even", 0}, {"High-low shows odd", 1}}},
    {3341, "Primary discard is generally", &S::m_primaryDiscard,
     {{"Irrelevant", 0}, {"Attitude, high encourages", 1}, {"Attitude, low encourages", 2}, {"Count", 3},
      {"Attitude, odd encourages", 4}, {"Lavinthal", 5}, {"Revolving (Attwood)", 6}}},
    {3346, "Count carding on discard", &S::m_cardingCountDiscard, {{"High-low shows even", 0}, {"High-low shows odd", 1}}},
    {3348, "Count signal to opponent's lead vs suit", &S::m_againstSuitSignalCountToOpponentLead,
     {{"Always (if count unknown)", 0}, {"When dummy has a long suit", 1}, {"Never", 2}}},
    {3351, "Count signal to opponent's lead vs NT", &S::m_againstNTSignalCountToOpponentLead,
     {{"Always (if count unknown)", 0}, {"When dummy has a long suit", 1}, {"Never", 2}}},
    {3354, "Smith signals by leader", &S::m_smithSignalByLeader,
     {{"None", 0}, {"High-low for shift", 1}, {"Low-high for shift", 2}}},
    {3357, "Smith signals by leader's partner", &S::m_smithSignalByLeadersPartner,
     {{"None", 0}, {"High-low for shift", 1}, {"Low-high for shift", 2}}},
    {3360, "Trump parity to opponent lead", &S::m_trumpParityToOpponentLead,
     {{"None", 0}, {"High-low with 3+", 1}, {"High-low with odd trump length", 2},
      {"High-low with even trump length", 3}, {"Vinje", 4}}},
    {3366, "Trump parity when ruffing", &S::m_trumpParityWhenRuffing,
     {{"None", 0}, {"High-low with 3+", 1}, {"High-low with odd trump length", 2},
      {"High-low with even trump length", 3}, {"Vinje", 4}}},
    {3371, "Trump parity when leading", &S::m_trumpParityWhenLeading,
     {{"None", 0}, {"High-low with 3+", 1}, {"High-low with odd trump length", 2},
      {"High-low with even trump length", 3}, {"Vinje", 4}}},
};

// Each entry holds a control id, its text and access to its bool. The order here is the order on
// the page, two to a row.
const std::vector<sSignalFlag> kNonLeadFlags = {
    {2494, "Lead K from AKx+ at five-level or higher", VIVAZE_FLAG(m_aSpecialOpeningLeads, 2)},
    {3332, "When discarding, signal with the highest equivalent spot card", VIVAZE_FLAG(m_aDiscarding, 1)},
    {3333, "Allow deceptive signals", VIVAZE_FLAG(m_aGeneralCase, 7)},
};

// The thresholds are card masks of one suit (4096 the ace ... 256 the ten); 8191, all the cards,
// stands for "Never".
const std::vector<sSignalGroup> kAdvancedGroups = {
    {3363, "To make an encouraging discard in a suit headed by the Ace, you must have:",
     &S::m_weakestSufficientHoldingHeadedByAceForEncouragingDiscard,
     {{"Just the Ace", 4096}, {"AQ or better", 5120}, {"AK or better", 6144}}},
    {3336, "To make an encouraging discard in a suit headed by the King, you must have:",
     &S::m_weakestSufficientHoldingHeadedByKingForEncouragingDiscard,
     {{"Just the King", 2048}, {"KJ or better", 2560}, {"KQ or better", 3072}, {"Never", 8191}}, 3},
    {3338, "To make an encouraging discard in a suit headed by the Queen, you must have:",
     &S::m_weakestSufficientHoldingHeadedByQueenForEncouragingDiscard,
     {{"Just the Queen", 1024}, {"Q10 or better", 1280}, {"QJ or better", 1536}, {"Never", 8191}}, 3},
    {3376, "Second-hand play from touching honors", &S::m_secondHandPlayFromTouchingHonors,
     {{"Lowest equivalent", 0}, {"Highest equivalent", 1}, {"Highest, except lowest from KQ+", 2}}},
    {3379, "Require an honor play from second hand", &S::m_secondHandRequireHonorFromTouchingHonors,
     {{"Never", 0}, {"With four-honor sequence", 1}, {"With four, or three if declarer not long", 2},
      {"With three-honor sequence", 3}}},
    {3383, "When dummy captures partner's opening lead at NT and you can't beat dummy, signal count:",
     &S::m_thirdHandPdSpotAgainstNTDummyMaximumRankForCountSignal,
     {{"Always", 4096}, {"If dummy wins with King or lower", 2048}, {"If dummy wins with Queen or lower", 1024},
      {"If dummy wins with Jack or lower", 512}, {"Never", 0}}, 4},
};

// Ids are unique within a page but not across pages: 3334 is a check box here and a group of radio
// buttons on the other signal page. Look a control up through its own page, and keep a new id
// distinct from the groups and flags beside it.
const std::vector<sSignalFlag> kAdvancedFlags = {
    {3400, "Allow lead of high spot from 10xxx", VIVAZE_FLAG(m_aSpecialOpeningLeads, 0)},
    {2495, "Allow lead of a low spot from xxxxx+", VIVAZE_FLAG(m_aSpecialOpeningLeads, 1)},
    {2496, "Allow lead of low spot from Ax+ against suit after trick 1", VIVAZE_FLAG(m_aSpecialLaterLeads, 0)},
    {2497, "Follow lead of King from KQJ9+ against NT with later lead of Jack", VIVAZE_FLAG(m_aSpecialLaterLeads, 1)},
    {2498, "Follow lead of Queen from QJ108+ against NT with later lead of Ten", VIVAZE_FLAG(m_aSpecialLaterLeads, 2)},
    {2499, "Follow lead of Queen from QJ10+, encouraged, with later lead of Ten", VIVAZE_FLAG(m_aSpecialLaterLeads, 3)},
    {3334, "From AK bare third hand, play Ace first round", VIVAZE_FLAG(m_aThirdHandPlay, 0)},
    {3335, "From KQ bare third hand, play King first round", VIVAZE_FLAG(m_aThirdHandPlay, 1)},
    {3340, "Play highest from a four-card sequence after dummy when can't win trick", VIVAZE_FLAG(m_aThirdHandPlay, 3)},
    {3347, "Play highest from a four-card sequence before dummy when can't win trick", VIVAZE_FLAG(m_aThirdHandPlay, 13)},
    {3353, "Give count when partner leads Queen from AKQ", VIVAZE_FLAG(m_aThirdHandPlay, 19)},
    {3360, "Suit preference on opening lead with likely ruff", VIVAZE_FLAG(m_aSuitPreference, 0)},
    {3361, "Suit preference when leading a suit partner has shown out of and may ruff", VIVAZE_FLAG(m_aSuitPreference, 1)},
    {3362, "Suit preference when returning partner's likely singleton lead for a ruff", VIVAZE_FLAG(m_aSuitPreference, 2)},
    {3366, "Suit preference spot card at trick 2 after high lead from AK at trick 1", VIVAZE_FLAG(m_aSuitPreference, 9)},
    {3367, "Suit preference when driving out declarer's last notrump stopper", VIVAZE_FLAG(m_aSuitPreference, 10)},
    {3371, "Suit preference spot card on opening lead from a known seven-card suit", VIVAZE_FLAG(m_aSuitPreference, 11)},
    {3368, "Suit preference in new suit when partner is likely to ruff", VIVAZE_FLAG(m_aSuitPreference, 12)},
    {3369, "Suit preference middle spot card, when available, shows no preference", VIVAZE_FLAG(m_aSuitPreference, 13)},
    {3370, "Discard highest from a four-card sequence", VIVAZE_FLAG(m_aDiscarding, 2)},
};
// clang-format on
#undef VIVAZE_FLAG
}  // namespace

// These four return the very tables the sheet is built from, as references that stay valid until
// the program ends. The tables are filled during static initialisation, so do not call these from
// the initialiser of a global in another source file.
const std::vector<sSignalGroup>& NonLeadSignalGroups() { return kNonLeadGroups; }
const std::vector<sSignalFlag>& NonLeadSignalFlags() { return kNonLeadFlags; }
const std::vector<sSignalGroup>& AdvancedSignalGroups() { return kAdvancedGroups; }
const std::vector<sSignalFlag>& AdvancedSignalFlags() { return kAdvancedFlags; }

// Builds the controls but checks none of them; mUpdateControls must run before the page shows the
// card. The profile is held by reference and must live as long as the page can be used.
CSignalsPage::CSignalsPage(sPairProfile& working, bool readOnly, const std::vector<sSignalGroup>& groups,
                           const std::vector<sSignalFlag>& flags)
    : m_Working(working), m_ReadOnly(readOnly), m_Groups(groups), m_Flags(flags) {
  auto* grid = new QGridLayout(this);
  const int columns = 4;
  int cell = 0;
  // The groups fill four columns row by row, so the sixth box, cell 5, lands in row 1, column 1.
  for (size_t g = 0; g < m_Groups.size(); ++g) {
    const sSignalGroup& group = m_Groups[g];
    auto* box = new QGroupBox(this);
    auto* l = new QVBoxLayout(box);
    auto* heading = new QLabel(group.heading, box);
    heading->setWordWrap(true);
    l->addWidget(heading);
    auto* buttons = new QButtonGroup(this);
    for (size_t i = 0; i < group.choices.size(); ++i) {
      auto* b = new QRadioButton(group.choices[i].text, box);
      b->setEnabled(!readOnly);
      // The button's id in its group is the index of its choice. Both mUpdateControls and mButton
      // rely on this.
      buttons->addButton(b, static_cast<int>(i));
      l->addWidget(b);
      // The handler keeps indexes and looks the choice up when clicked. Clicking "AQ or better",
      // for example, stores 5120, which is 4096 for the ace plus 1024 for the queen.
      connect(b, &QRadioButton::clicked, this, [this, g, i] {
        if (m_Filling) return;
        // Only this group is written: the others keep what the card holds.
        m_Working.m_signalParameters.*(m_Groups[g].setting) = m_Groups[g].choices[i].value;
      });
    }
    l->addStretch();
    m_GroupButtons.push_back(buttons);
    grid->addWidget(box, cell / columns, cell % columns);
    ++cell;
  }
  auto* flagBox = new QGroupBox(this);
  auto* fl = new QGridLayout(flagBox);
  // m_FlagButtons is filled in the order of m_Flags, so one index serves both. Flag f goes to row
  // f / 2, column f % 2: flag 3 sits in row 1 on the right.
  for (size_t f = 0; f < m_Flags.size(); ++f) {
    auto* b = new QCheckBox(m_Flags[f].text, flagBox);
    b->setEnabled(!readOnly);
    fl->addWidget(b, static_cast<int>(f / 2), static_cast<int>(f % 2));
    m_FlagButtons.push_back(b);
    // Writes straight to the sheet's working copy; the caller's profile is not touched until the
    // sheet ends with OK.
    connect(b, &QCheckBox::clicked, this, [this, f](bool on) {
      if (!m_Filling) m_Flags[f].flag(m_Working) = on;
    });
  }
  // Rounds up to the first row free of group boxes. Twelve groups give (12 + 3) / 4 = 3 and six
  // give 9 / 4 = 2, so the flags start below a partly filled row too.
  const int row = (cell + columns - 1) / columns;
  grid->addWidget(flagBox, row, 0, 1, columns);
  // The empty row under the flags takes the spare height, which keeps the boxes together at the
  // top.
  grid->setRowStretch(row + 1, 1);
}

// For a group, the first argument is its firstId and the second the index of the choice; an index
// without a button gives null. For a flag the index is ignored. Groups are searched first, so a
// flag with the same id as a group on its page would not be found.
QAbstractButton* CSignalsPage::mButton(int groupOrFlag, int index) const {
  for (size_t g = 0; g < m_Groups.size(); ++g)
    if (m_Groups[g].firstId == groupOrFlag) return m_GroupButtons[g]->button(index);
  for (size_t f = 0; f < m_Flags.size(); ++f)
    if (m_Flags[f].id == groupOrFlag) return m_FlagButtons[f];
  return nullptr;
}

// Sets the whole page from the working copy. m_Filling is raised meanwhile so that the click
// handlers write nothing back.
void CSignalsPage::mUpdateControls() {
  m_Filling = true;
  for (size_t g = 0; g < m_Groups.size(); ++g) {
    const sSignalGroup& group = m_Groups[g];
    const int value = m_Working.m_signalParameters.*(group.setting);
    // The fallback applies when no choice equals the stored value exactly. In the group for suits
    // headed by the King it is 3, so a stored 2304 matches none of 2048, 2560, 3072 and 8191 and
    // shows as "Never". Only the display falls back: the card keeps 2304 until the user clicks a
    // choice.
    int shown = group.shownOtherwise;
    for (size_t i = 0; i < group.choices.size(); ++i)
      if (group.choices[i].value == value) shown = static_cast<int>(i);
    QButtonGroup* buttons = m_GroupButtons[g];
    // Lifted so that the checked button can be cleared; an exclusive group would keep it checked.
    // With a fallback that is no button's id, the group shows no selection.
    buttons->setExclusive(false);
    for (QAbstractButton* b : buttons->buttons()) b->setChecked(buttons->id(b) == shown);
    buttons->setExclusive(true);
  }
  for (size_t f = 0; f < m_Flags.size(); ++f) m_FlagButtons[f]->setChecked(m_Flags[f].flag(m_Working));
  m_Filling = false;
}

// The profile is copied before the pages are made, since each page is given a reference to the
// copy. Pages must get m_WorkingProfile and not the argument, or Cancel would no longer discard
// their changes.
CSignalsSheet::CSignalsSheet(const sPairProfile& profile, bool readOnly, QWidget* parent, int language)
    : QDialog(parent), m_WorkingProfile(profile) {
  setWindowTitle("Signals");
  setObjectName("SignalsSheet");
  setModal(true);
  auto* top = new QVBoxLayout(this);
  m_Tabs = new QTabWidget(this);
  top->addWidget(m_Tabs);
  // The three leads pages come first, so a tab's index is also the page's index in m_LeadsPages. A
  // new leads page belongs in this list, before the signal pages.
  for (const sLeadPageDef* def : {&SuitLeadsPage(), &NotrumpLeadsPage(), &NotrumpOtherLeadsPage()}) {
    m_LeadsPages.push_back(new CLeadsPage(m_WorkingProfile, readOnly, language, *def));
    m_Tabs->addTab(m_LeadsPages.back(), m_LeadsPages.back()->mTitle());
  }
  // The order of m_Pages must match the order in which the two tabs are added below, because the
  // handler for a tab change finds the page by its position.
  m_Pages.push_back(new CSignalsPage(m_WorkingProfile, readOnly, kNonLeadGroups, kNonLeadFlags));
  m_Pages.push_back(new CSignalsPage(m_WorkingProfile, readOnly, kAdvancedGroups, kAdvancedFlags));
  m_Tabs->addTab(m_Pages[0], "Non-Lead-Convention Signals");
  m_Tabs->addTab(m_Pages[1], "Advanced");
  // Every page shows the working copy again when it becomes current.
  connect(m_Tabs, &QTabWidget::currentChanged, this, [this](int i) {
    if (i >= kFirstSignalTab)
      m_Pages[i - kFirstSignalTab]->mUpdateControls();
    else if (i >= 0)
      m_LeadsPages[i]->mRefresh();
  });
  // The signal pages get their first values here, because their constructor leaves the buttons
  // unset.
  for (CSignalsPage* p : m_Pages) p->mUpdateControls();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  top->addWidget(buttons);
}

// Blocks until the sheet closes and returns its end code, read-only or not. The caller's profile
// is read once at the start and replaced as a whole at the end, so changes made to it by other
// code while the sheet is open would be lost on OK.
int CSignalsSheet::Run(sPairProfile& edited, bool readOnly, QWidget* parent, int language) {
  CSignalsSheet sheet(edited, readOnly, parent, language);
  const int code = sheet.exec();
  // Both tests are needed: a read-only sheet can be closed with OK as well, and must leave the
  // profile alone.
  if (code == QDialog::Accepted && !readOnly) edited = sheet.mWorkingProfile();
  return code;
}
