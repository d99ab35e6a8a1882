/*
 * Collects the choices made before an auction: dealer and vulnerability, what to do with the deal,
 * which hand moves to South, or a fixed contract with an optional lead. Each dialog builds its
 * controls in the constructor, loads its members into them in mInitDialog and, where it has
 * choices to return, copies them back in done when the result is 1. The order of the entries in
 * each list is therefore part of the data, since a stored value is simply a position. The contract
 * dialog also has the table play out a computer auction for its first proposal, then starts the
 * deal over.
 */
#include "frame/dialogs/DealSetupDialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/Document.h"
#include "document/FrameCommands.h"
#include "document/UserMessages.h"

namespace {

// Two numbers go with each button: id is its control id in the dialog, while index is its id in
// the group. checkedId returns the index, so done can store it directly.
QRadioButton* addRadio(CGameDialog* d, QButtonGroup& group, QLayout* layout, int id, int index, const char* text,
                       const std::function<void(int, QWidget*)>& reg) {
  auto* r = new QRadioButton(text, d);
  reg(id, r);
  group.addButton(r, index);
  layout->addWidget(r);
  return r;
}

// As the default button it also answers Enter. Its click goes through accept into the dialog's
// done, where the choices are stored.
QPushButton* okButton(CGameDialog* d, QPushButton* ok) {
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
  return ok;
}

}  // namespace

// --- Select Dealer and Vulnerability ----------------------------------------------------------

CDealerVulnerabilityDlg::CDealerVulnerabilityDlg(const sGuiData& gui, QWidget* parent)
    : CGameDialog(parent, "Select Dealer and Vulnerability"), m_Gui(gui) {
  auto reg = [this](int id, QWidget* w) { mRegister(id, w); };
  auto* layout = new QGridLayout(this);
  auto* dealer = new QGroupBox("Dealer", this);
  auto* dl = new QVBoxLayout(dealer);
  const char* seats[4] = {"North", "East", "South", "West"};
  // Seat i gets control id 1021 + i and index i, so South is control 1023 and is stored as 2. The
  // vulnerability buttons follow the same pattern from 1135.
  for (int i = 0; i < 4; ++i) addRadio(this, m_DealerGroup, dl, 1021 + i, i, seats[i], reg);
  auto* vul = new QGroupBox("Vulnerability", this);
  auto* vl = new QVBoxLayout(vul);
  const char* vuls[4] = {"Neither", "N/S", "E/W", "Both"};
  for (int i = 0; i < 4; ++i) addRadio(this, m_VulGroup, vl, 1135 + i, i, vuls[i], reg);
  layout->addWidget(dealer, 0, 0);
  layout->addWidget(vul, 0, 1);
  layout->addWidget(okButton(this, mAddButton(1, "OK")), 1, 0, 1, 2, Qt::AlignHCenter);
}

void CDealerVulnerabilityDlg::mInitDialog() {
  // An index with no button gives a null pointer, and that group then opens with nothing checked.
  if (QAbstractButton* b = m_DealerGroup.button(m_Dealer)) b->setChecked(true);
  if (QAbstractButton* b = m_VulGroup.button(m_Vulnerability)) b->setChecked(true);
  mPlaceOverTable(m_Gui);
}

void CDealerVulnerabilityDlg::done(int r) {
  // With another result the members keep the values the caller set.
  if (r == 1) {
    m_Dealer = m_DealerGroup.checkedId();
    m_Vulnerability = m_VulGroup.checkedId();
  }
  CGameDialog::done(r);
}

// --- Start Bidding ------------------------------------------------------------------------------

CStartBiddingDlg::CStartBiddingDlg(const sGuiData& gui, QWidget* parent)
    : CGameDialog(parent, "Start Bidding"), m_Gui(gui) {
  auto* layout = new QVBoxLayout(this);
  // The first number is both the control id and the dialog's result, so a changed id must be
  // changed in the caller too.
  const std::pair<int, const char*> buttons[] = {{1079, "Bid for the Contract"},
                                                 {1139, "Specify the Contract"},
                                                 {1134, "Rotate the Hands"},
                                                 {1133, "Advance to the Next Deal"},
                                                 {2, "Abandon the Game"}};
  for (const auto& [id, text] : buttons) {
    QPushButton* b = mAddButton(id, text);
    b->setMinimumWidth(160);
    layout->addWidget(b);
    // The id is copied into a new capture because a structured binding cannot be captured by name
    // in C++17.
    connect(b, &QPushButton::clicked, this, [this, id = id] { done(id); });
  }
}

// In modes 2 and 3 bidding, specifying a contract and abandoning the game stay possible.
void CStartBiddingDlg::mInitDialog() {
  mPlaceOverTable(m_Gui);
  // A library deal being entered or edited keeps its hands and its place.
  if (m_Gui.m_DealLibraryMode == 2 || m_Gui.m_DealLibraryMode == 3) {
    mEnable(1133, false);
    mEnable(1134, false);
  }
}

// --- Rotate Hands -------------------------------------------------------------------------------

CRotateHandsDlg::CRotateHandsDlg(const sGuiData& gui, QWidget* parent)
    : CGameDialog(parent, "Rotate Hands"), m_Gui(gui) {
  auto reg = [this](int id, QWidget* w) { mRegister(id, w); };
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Which hand should be rotated to South?", this));
  // This order is not the seat order, so the stored index must go through RotationOf before it is
  // used as a rotation. West is index 2 and turns the table by 3 seats.
  const char* hands[3] = {"East", "North", "West"};
  for (int i = 0; i < 3; ++i) addRadio(this, m_Group, layout, 1140 + i, i, hands[i], reg);
  layout->addWidget(okButton(this, mAddButton(1, "OK")), 0, Qt::AlignHCenter);
}

void CRotateHandsDlg::mInitDialog() {
  if (QAbstractButton* b = m_Group.button(m_Hand)) b->setChecked(true);
  mPlaceOverTable(m_Gui);
}

void CRotateHandsDlg::done(int r) {
  if (r == 1) m_Hand = m_Group.checkedId();
  CGameDialog::done(r);
}

// --- Specify Contract ---------------------------------------------------------------------------

namespace {
const int kDeclarer = 1190, kDoubling = 1191, kLevel = 1143, kStrain = 1189, kSpecifyLead = 1144, kLeadRank = 1193,
          kLeadSuit = 1194, kLeadGroup = 1145, kRankLabel = 1146, kSuitLabel = 1147;
// These controls are switched together by the "Specify Opening Lead" box.
const int kLeadControls[] = {kLeadGroup, kLeadRank, kLeadSuit, kSuitLabel, kRankLabel};
}  // namespace

CSpecifyContractDlg::CSpecifyContractDlg(CTavik15Doc& doc, QWidget* parent)
    : CGameDialog(parent, "Specify Contract"), m_Doc(doc) {
  auto* layout = new QGridLayout(this);
  // The dialog reads the current index of each combo and not its text. Items must stay in the
  // order the contract call and the card holdings use, such as Clubs 0 to Notrump 4 and deuce 0 to
  // ace 12.
  auto combo = [this](int id, const QStringList& items) {
    auto* c = new QComboBox(this);
    c->addItems(items);
    mRegister(id, c);
    return c;
  };
  auto column = [&](int col, const char* label, QComboBox* c) {
    layout->addWidget(new QLabel(label, this), 0, col);
    layout->addWidget(c, 1, col);
  };
  column(0, "Declarer", combo(kDeclarer, {"North", "East", "South", "West"}));
  column(1, "Doubling", combo(kDoubling, {"None", "Doubled", "Redoubled"}));
  column(2, "Level", combo(kLevel, {"1", "2", "3", "4", "5", "6", "7"}));
  column(3, "Suit", combo(kStrain, {"Clubs", "Diamonds", "Hearts", "Spades", "Notrump"}));

  m_Lead = new QCheckBox("Specify Opening Lead", this);
  mRegister(kSpecifyLead, m_Lead);
  layout->addWidget(m_Lead, 2, 0, 1, 2);
  auto* group = new QGroupBox("Opening Lead", this);
  mRegister(kLeadGroup, group);
  auto* gl = new QGridLayout(group);
  QLabel* rank = mAddLabel(kRankLabel, "Rank");
  QLabel* suit = mAddLabel(kSuitLabel, "Suit");
  gl->addWidget(rank, 0, 0);
  gl->addWidget(combo(kLeadRank, {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"}), 0, 1);
  gl->addWidget(suit, 1, 0);
  gl->addWidget(combo(kLeadSuit, {"Clubs", "Diamonds", "Hearts", "Spades"}), 1, 1);
  layout->addWidget(group, 3, 0, 3, 2);

  QPushButton* ok = mAddButton(1, "&OK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  QPushButton* cancel = mAddButton(2, "&Cancel");
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(ok, 3, 2);
  layout->addWidget(cancel, 3, 3);
  const std::pair<int, const char*> shows[] = {{1149, "Show &All"}, {1150, "Show &E/W"}, {1151, "Show &N/S"}};
  int row = 4;
  for (const auto& [id, text] : shows) {
    QPushButton* b = mAddButton(id, text);
    b->setCheckable(true);
    // With row running from 4 to 6 the buttons land at (4,2), (4,3) and (5,2), below OK and Cancel
    // in row 3.
    layout->addWidget(b, row / 2 + 2, 2 + row % 2);
    ++row;
    // Relies on the frame's three show commands having consecutive values in the order of these
    // buttons: 1151 sends ID_SHOW_ALL + 2.
    const int command = ID_SHOW_ALL + (id - 1149);
    connect(b, &QPushButton::clicked, this, [this, id = id, command] { mShowButton(id, command); });
  }
  connect(m_Lead, &QCheckBox::toggled, this, [this](bool on) { mEnableLead(on); });
}

void CSpecifyContractDlg::mEnableLead(bool on) {
  for (int id : kLeadControls) mEnable(id, on);
}

// The command is posted for switching a button off as well as on. When one goes on the others are
// released with setChecked, which raises no clicked signal and so posts no further command.
void CSpecifyContractDlg::mShowButton(int id, int command) {
  mPostToFrame(command);
  if (!mButton(id)->isChecked()) return;
  for (int other : {1149, 1150, 1151})
    if (other != id) mButton(other)->setChecked(false);
}

// Lets the computer players bid the deal and takes their contract as the starting choice. The
// order matters: lower the bidding levels, run the auction, copy out the result, start the deal
// over, restore the levels. Without a table the members keep their values.
void CSpecifyContractDlg::mProposeContract() {
  CTableSupervisor* ts = m_Doc.m_pTS.get();
  if (!ts) return;
  sTableRequest& r = m_Doc.m_Request;
  // The computer bids fastest at level 0: each partnership whose bidding level is not 0 gets a
  // copy of its profile at level 0 for the proposal, and its own profile back afterwards.
  const auto& profiles = m_Doc.m_pGameData->m_PairProfiles;
  bool changed[2] = {false, false};
  for (int side = 0; side < 2; ++side) {
    if (profiles[side].m_levels.m_biddingLevel == 0) continue;
    changed[side] = true;
    // The level is lowered in the request's copy, so the game data's profile is still there to
    // restore from.
    r.m_PairProfile = profiles[side];
    r.m_PairProfile.m_levels.m_biddingLevel = 0;
    r.m_Partnership = side;
    r.m_Command = CV_CHANGE_PAIR_PROFILE;
    m_Doc.mStep(false);
  }
  if (m_Doc.mGetTableState() == START_OF_AUCTION) {
    r.m_Command = CV_AUTOCALL_REST;
    m_Doc.mStep(false);
    // Each step advances the auction until the table leaves this state. An error ends the loop
    // too, since a step that fails might never change the state.
    while (m_Doc.mGetTableState() == COMPUTER_CONDUCTED_AUCTION) {
      r.m_Command = CV_STEP_FORWARD;
      m_Doc.mStep(false);
      if (m_Doc.m_LastResult.m_Error != TS_NO_ERROR) break;
    }
  }
  // The result is copied to locals before the deal is started over on the same table object.
  const TCall contract = ts->m_ContractCall;
  const int declarer = ts->m_Declarer, doubling = ts->m_Doubling;
  r.m_Command = CV_START_DEAL_OVER;
  m_Doc.mStep(false);
  for (int side = 0; side < 2; ++side) {
    if (!changed[side]) continue;
    r.m_PairProfile = profiles[side];
    r.m_Partnership = side;
    r.m_Command = CV_CHANGE_PAIR_PROFILE;
    m_Doc.mStep(false);
  }
  if (contract >= 16 && contract <= 132 && contract % 16 <= 4) {
    // The call holds the level times 16 plus the strain. A value of 67 is 4 * 16 + 3, which gives
    // level index 3 and strain 3, or four spades; mContractCall builds 67 again from these.
    m_Level = contract / 16 - 1;
    m_Strain = contract % 16;
    m_Declarer = declarer;
    m_Doubling = doubling;
  }
}

void CSpecifyContractDlg::mInitDialog() {
  mPlaceOverTable(*m_Doc.m_pGuiData);
  // The proposal has to come before the combos are filled, because it may replace four of the
  // members they show.
  mProposeContract();
  mCombo(kDeclarer)->setCurrentIndex(m_Declarer);
  mCombo(kDoubling)->setCurrentIndex(m_Doubling);
  mCombo(kLevel)->setCurrentIndex(m_Level);
  mCombo(kStrain)->setCurrentIndex(m_Strain);
  mCombo(kLeadRank)->setCurrentIndex(m_LeadRank);
  mCombo(kLeadSuit)->setCurrentIndex(m_LeadSuit);
  m_Lead->setChecked(m_SpecifyLead != 0);
  mEnableLead(false);
}

// A chosen lead is checked before anything is stored. If the card is missing the dialog shows the
// message and stays open with the members unchanged. The check is skipped when the box is off or
// there is no table.
void CSpecifyContractDlg::done(int r) {
  if (r == 1 && m_Lead->isChecked() && m_Doc.m_pTS) {
    const int declarer = mCombo(kDeclarer)->currentIndex();
    const int suit = mCombo(kLeadSuit)->currentIndex(), rank = mCombo(kLeadRank)->currentIndex();
    // The lead belongs to the seat after the declarer: South (2) gives West (3), and West gives
    // North (0).
    const int leader = (declarer + 1) % 4;
    const CDeal deal = m_Doc.m_pTS->m_Deal;
    // A holding is a bit mask by rank, so the ace, rank 12, is tested with 1 << 12 = 4096.
    if (!(deal.mGetHand(leader).m_holdings[suit] & (1 << rank))) {
      if (m_Doc.mMessages())
        m_Doc.mMessages()->mShow(
            DialogText(8122, "The specified opening lead is not in the defender's hand.").toStdString(), MESSAGE_STOP);
      return;
    }
  }
  if (r == 1) {
    m_Declarer = mCombo(kDeclarer)->currentIndex();
    m_Doubling = mCombo(kDoubling)->currentIndex();
    m_Level = mCombo(kLevel)->currentIndex();
    m_Strain = mCombo(kStrain)->currentIndex();
    m_SpecifyLead = m_Lead->isChecked() ? 1 : 0;
    m_LeadRank = mCombo(kLeadRank)->currentIndex();
    m_LeadSuit = mCombo(kLeadSuit)->currentIndex();
  }
  CGameDialog::done(r);
}
