/*
 * Runs the tabbed Gameplay dialog on a working copy of the game and interface settings. The sheet
 * copies the values in before it builds its pages; the pages make their controls from the tables
 * below, show the copy when their tab comes up and write each click back into it, and the copy
 * goes into the document only when the dialog is accepted. Every control is tied to its value by a
 * numeric label, and the buttons of a group take consecutive numbers from that label. The player
 * pictures stand apart: they change the document's record directly, so their effect outlasts
 * Cancel.
 */
#include "settings/GameplaySheet.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "document/Document.h"
#include "document/StartupProfiles.h"
#include "widgets/TableGraphics.h"

namespace {

// The index is the seat number used throughout: it is added to LABEL_PICTURE_NORTH, passed to
// PlayerTypeLabel and used in m_ProfPictIndex. The order must stay as it is.
const char* const kSeats[4] = {"North", "East", "South", "West"};

// clang-format off
const std::vector<sGameplayBox> kDealPage = {
    {"Deal Source", {{LABEL_DEAL_SOURCE, {"User Entered Deal", "Random Deal", "Random Part Score", "Random Game Hand",
                                          "Random Slam Hand", "Generated Deal", "Numbered Random Deal",
                                          "Notrump Deals"}}}, 0},
    {"Best Hand", {{LABEL_BEST_HAND, {"Anyone", "North-South", "East-West", "North", "East", "South", "West"}}}, 1},
    {"Dealer", {{LABEL_DEALER, {"Rotate", "North", "East", "South", "West"}}}, 2},
    {"Deal Numbers", {{LABEL_NEW_DEAL_NUMBERS, {"Use New"}}}, 2},
};
// In these tables a control with one text becomes a check box and one with several a radio group,
// where the position of a text is the value stored. Reordering the game types would change what
// stored values mean, and mFollowGameType relies on 0 and 2 being the duplicate forms. The last
// number of a box is its column.
const std::vector<sGameplayBox> kGamePage = {
    {"Game Type", {{LABEL_GAME_TYPE, {"Duplicate", "Rubber", "Chicago Duplicate", "Chicago Rubber", "Single Deal"}}}, 0},
    {"Duplicate Replay", {{LABEL_REPLAY_INVISIBLE, {"Invisible"}}, {LABEL_REPLAY_IMMEDIATE, {"Immediate"}}}, 0},
    {"Tavik Bid and Play Delay", {{LABEL_DELAY, {"0 sec", "1 sec", "2 sec"}}}, 1},
    {nullptr, {{1128, {"Always AutoPlay &Quick"}}, {1129, {"Always &Bid for the Contract"}},
               {1130, {"Do Not  &Rotate Hands"}}, {1131, {"&Auto Play Singletons"}},
               {1132, {"&Do Not Display Arrow"}}}, 1},
};
// "Pause After Trick" has two texts and so is a radio group storing 0 or 1. The sound boxes are
// separate controls, each with its own label, so their order on screen is free.
const std::vector<sGameplayBox> kInputPage = {
    {"Hint Display", {{LABEL_HINT_DISPLAY, {"On Request", "Announce if Different", "Display if Different",
                                            "Always Display"}}}, 0},
    {"Pause After Trick", {{LABEL_PAUSE_AFTER_TRICK, {"No", "Yes"}}}, 0},
    {"When Retrieving a PPL deal", {{1090, {"Display Auction"}}, {1091, {"Display Play"}},
                                    {1092, {"Display All Hands"}}}, 1},
    {"Sound", {{1095, {"&Greetings"}}, {1094, {"Announce &Play and Bidding"}}, {1093, {"Announce &Hints"}}}, 1},
};
// These three check boxes are built but hidden by CGameplayPlayerPage::mOnSetActive. The visible
// part of that page, the seat table, is made in its constructor.
const std::vector<sGameplayBox> kPlayerPage = {
    {nullptr, {{LABEL_TABLE_MANAGER, {"Table Manager Mode"}}, {LABEL_SIMULATE_ONLINE, {"Simulate Online"}},
               {LABEL_DISABLE_ALERTING, {"Disable Alerting"}}}, 0},
};
// The thinking choice stores 0, 1 or 2 by position. The two check boxes under it share an untitled
// frame and have labels of their own.
const std::vector<sGameplayBox> kThinkingPage = {
    {"Thinking", {{LABEL_THINKING, {"Do &Not Display Thinking for Any Player",
                                    "Display Thinking for &Visible Players Only",
                                    "Display Thinking for &All Players"}}}, 0},
    {nullptr, {{2494, {"Show Alerts"}}, {3287, {"Show Announcements"}}}, 0},
};
// clang-format on

}  // namespace

// --- One page ---

CGameplayPage::CGameplayPage(const char* title, CGameplayValues& values, const std::vector<sGameplayBox>& boxes)
    : m_Values(values), m_Title(title) {
  // The title doubles as the object name, so a page can be found by it as a child of the sheet.
  setObjectName(title);
  auto* grid = new QGridLayout(this);
  // The next free grid row of each of the four columns. On the Deal page "Dealer" takes row 0 of
  // column 2 and "Deal Numbers" row 1, while the other two boxes take row 0 of columns 0 and 1.
  std::vector<int> rows(4, 0);
  for (const sGameplayBox& box : boxes) {
    auto* frame = new QGroupBox(this);
    if (box.title) frame->setTitle(box.title);
    auto* l = new QVBoxLayout(frame);
    for (const sGameplayControl& c : box.controls) {
      sBound b{c.label};
      // A group whose row the tables do not have stays greyed.
      const bool bound = m_Values.mHas(c.label);
      if (c.texts.size() == 1) {
        b.check = new QCheckBox(c.texts[0], frame);
        b.check->setObjectName(QString::number(c.label));
        b.check->setEnabled(bound);
        l->addWidget(b.check);
        // The signal comes from a click and not from setChecked, and m_Filling guards against the
        // page's own refresh as well. The value is stored before mClicked runs, because the page's
        // reaction reads it back from m_Values.
        connect(b.check, &QCheckBox::clicked, this, [this, label = c.label](bool on) {
          if (m_Filling) return;
          m_Values.mSet(label, on ? 1 : 0);
          mClicked(label);
        });
      } else {
        // The group belongs to the page and its ids run from 0, so a button's id is the stored
        // value. mButton and mWriteControls both count on that.
        b.radio = new QButtonGroup(this);
        for (size_t i = 0; i < c.texts.size(); ++i) {
          auto* r = new QRadioButton(c.texts[i], frame);
          // The button's number is the label plus its position, so "East", third in the dealer
          // list, is named LABEL_DEALER + 2. The labels of two groups must be far enough apart for
          // these runs not to overlap.
          r->setObjectName(QString::number(c.label + static_cast<unsigned>(i)));
          r->setEnabled(bound);
          b.radio->addButton(r, static_cast<int>(i));
          l->addWidget(r);
        }
        connect(b.radio, &QButtonGroup::idClicked, this, [this, label = c.label](int i) {
          if (m_Filling) return;
          m_Values.mSet(label, i);
          mClicked(label);
        });
      }
      m_Bound.push_back(b);
    }
    l->addStretch();
    // Column numbers above 3 are put in the last column, since rows has four entries.
    const int col = std::min(box.column, 3);
    grid->addWidget(frame, rows[col]++, col);
  }
  // Gives the spare height to the first row below the longest column, which keeps the boxes at the
  // top. On the Deal page the counts are 1, 1, 2 and 0, so row 2 stretches.
  grid->setRowStretch(*std::max_element(rows.begin(), rows.end()), 1);
}

// Finds a control by number: a check box by its exact label, a radio button by falling in the run
// that starts at its group's label. It returns null for an unknown number, and also for the seat
// buttons of the player page, which are not in m_Bound; mSeatButton reaches those.
QAbstractButton* CGameplayPage::mButton(unsigned id) const {
  for (const sBound& b : m_Bound) {
    if (b.check && b.label == id) return b.check;
    if (b.radio && id >= b.label && id < b.label + static_cast<unsigned>(b.radio->buttons().size()))
      return b.radio->button(static_cast<int>(id - b.label));
  }
  return nullptr;
}

// Makes the controls show what m_Values holds, without storing anything. A check box is set only
// by a value above 0, so -1 leaves it clear. The exclusive rule is lifted while a group is set
// because an exclusive group does not let its checked button be cleared, and the old choice would
// remain when the value is -1.
void CGameplayPage::mWriteControls() {
  m_Filling = true;
  for (const sBound& b : m_Bound) {
    const int v = m_Values.mGet(b.label);
    if (b.check) b.check->setChecked(v > 0);
    if (b.radio) {
      // -1 checks no button.
      b.radio->setExclusive(false);
      for (QAbstractButton* r : b.radio->buttons()) r->setChecked(b.radio->id(r) == v);
      b.radio->setExclusive(true);
    }
  }
  m_Filling = false;
}

// --- "Game" ---

CGameplayGamePage::CGameplayGamePage(CGameplayValues& values) : CGameplayPage("Game", values, kGamePage) {}

void CGameplayGamePage::mOnSetActive() {
  mWriteControls();
  mFollowGameType();
}

// Other controls of this page have no effect on each other, so only a new game type needs a
// follow-up.
void CGameplayGamePage::mClicked(unsigned label) {
  if (label == LABEL_GAME_TYPE) mFollowGameType();
}

// Duplicate (0) and Chicago Duplicate (2) allow the replay options; any other type sets both to 0
// in the working copy and greys them. Going from Duplicate to Rubber and back therefore leaves
// them off instead of restoring them. The final mWriteControls is needed to take the cleared marks
// off the screen.
void CGameplayGamePage::mFollowGameType() {
  const int type = m_Values.mGet(LABEL_GAME_TYPE);
  const bool duplicate = type == 0 || type == 2;
  for (unsigned label : {unsigned(LABEL_REPLAY_INVISIBLE), unsigned(LABEL_REPLAY_IMMEDIATE)}) {
    if (!duplicate) m_Values.mSet(label, 0);
    if (QAbstractButton* b = mButton(label)) b->setEnabled(duplicate && m_Values.mHas(label));
  }
  mWriteControls();
}

// --- "Player Types" ---

CGameplayPlayerPage::CGameplayPlayerPage(CGameplayValues& values)
    : CGameplayPage("Player Types", values, kPlayerPage), m_TableManager(values.mGet(LABEL_TABLE_MANAGER) > 0) {
  // Adds the seat table to the page the base class has built. Table manager mode was read once, in
  // the initialiser, which works because the sheet fills its values before it creates any page.
  auto* box = new QGroupBox("Players", this);
  auto* grid = new QGridLayout(box);
  grid->addWidget(new QLabel("Computer", box), 0, 1, Qt::AlignCenter);
  grid->addWidget(new QLabel("Human", box), 0, 2, Qt::AlignCenter);
  for (int seat = 0; seat < 4; ++seat) {
    grid->addWidget(new QLabel(kSeats[seat], box), seat + 1, 0);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
      auto* r = new QRadioButton(box);
      // Position 0 is the computer and 1 the human, and the same number is stored as the seat's
      // value.
      r->setObjectName(QString::number(PlayerTypeLabel(seat) + i));
      // The buttons have no text of their own, only the column headings, so this name identifies
      // them to a screen reader.
      r->setAccessibleName(QString(kSeats[seat]) + (i == 0 ? " Computer" : " Human"));
      group->addButton(r, i);
      grid->addWidget(r, seat + 1, i + 1, Qt::AlignCenter);
    }
    m_SeatGroups[seat] = group;
    connect(group, &QButtonGroup::idClicked, this, [this, seat](int i) {
      m_Values.mSet(PlayerTypeLabel(seat), i);
      mClicked(PlayerTypeLabel(seat));
    });
  }
  // The cast holds because the base constructor gave the page a QGridLayout. The seat table goes
  // in column 1, beside the frame from kPlayerPage in column 0.
  static_cast<QGridLayout*>(layout())->addWidget(box, 0, 1, 2, 1);
}

// The seat must be 0 to 3; it is not checked here.
QAbstractButton* CGameplayPlayerPage::mSeatButton(int seat, bool human) const {
  return m_SeatGroups[seat]->button(human ? 1 : 0);
}

// Does for the seats what mWriteControls does for the groups in m_Bound, and lifts the exclusive
// rule for the same reason: in table manager mode three seats hold -1 and must show no choice.
void CGameplayPlayerPage::mShowSeats() {
  for (int seat = 0; seat < 4; ++seat) {
    QButtonGroup* g = m_SeatGroups[seat];
    const int v = m_Values.mGet(PlayerTypeLabel(seat));
    g->setExclusive(false);
    for (QAbstractButton* r : g->buttons()) r->setChecked(g->id(r) == v);
    g->setExclusive(true);
  }
}

// The hidden options keep their values in the working copy and are stored back with the rest.
void CGameplayPlayerPage::mOnSetActive() {
  mWriteControls();
  mShowSeats();
  for (unsigned label : {unsigned(LABEL_TABLE_MANAGER), unsigned(LABEL_DISABLE_ALERTING), unsigned(LABEL_SIMULATE_ONLINE)})
    if (QAbstractButton* b = mButton(label)) {
      b->hide();
      // Their frame holds nothing else.
      b->parentWidget()->hide();
    }
}

// Called after the clicked seat has been stored. In table manager mode a click on Human for South
// leaves South at 1 and sets North, East and West to -1. A label that is no seat would clear all
// four, but the check boxes that could send one are hidden.
void CGameplayPlayerPage::mClicked(unsigned label) {
  if (!m_TableManager) return;
  // The table manager keeps one seat: the others are left without a choice.
  for (int seat = 0; seat < 4; ++seat)
    if (PlayerTypeLabel(seat) != label) m_Values.mSet(PlayerTypeLabel(seat), -1);
  mShowSeats();
}

// --- "Player Pictures" ---

CGameplayPicturePage::CGameplayPicturePage(CTavik15Doc& doc) : m_Doc(doc) {
  setObjectName("Player Pictures");
  auto* grid = new QGridLayout(this);
  for (int seat = 0; seat < 4; ++seat) {
    auto* box = new QGroupBox(kSeats[seat], this);
    auto* l = new QVBoxLayout(box);
    m_Frames[seat] = new QLabel(box);
    m_Frames[seat]->setObjectName(QString::number(LABEL_PICTURE_NORTH + seat));
    m_Frames[seat]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_Frames[seat]->setAlignment(Qt::AlignCenter);
    m_Frames[seat]->setMinimumSize(96, 96);
    l->addWidget(m_Frames[seat], 0, Qt::AlignHCenter);
    auto* change = new QPushButton("Change", box);
    // The button numbers run from 2444 for North to 2447 for West.
    change->setObjectName(QString::number(2444 + seat));
    l->addWidget(change, 0, Qt::AlignHCenter);
    m_Change[seat] = change;
    connect(change, &QPushButton::clicked, this, [this, seat] {
      // In the record at once: Cancel does not take it back.
      int& index = m_Doc.m_pGuiData->m_ProfPictIndex[seat];
      index = NextPictureIndex(index);
      mShowPictures();
    });
    // Two by two: North and East above, South and West below.
    grid->addWidget(box, seat / 2, seat % 2);
  }
  mShowPictures();
}

// Redraws all four frames from the document's record, not from the sheet's working copy. The
// stored index goes through CheckedPictureIndex before it is used for a path or a caption.
void CGameplayPicturePage::mShowPictures() {
  const sGuiData& gui = *m_Doc.m_pGuiData;
  for (int seat = 0; seat < 4; ++seat) {
    QImage img;
    const int index = CheckedPictureIndex(gui.m_ProfPictIndex[seat]);
    if (LoadBitmapFile(PlayerPicturePath(gui, index, true), img, nullptr)) {
      // The picture without scaling, inside a four-pixel margin of its frame.
      m_Frames[seat]->setFixedSize(img.width() + 8, img.height() + 8);
      m_Frames[seat]->setPixmap(QPixmap::fromImage(img));
    } else {
      // Shown when the picture cannot be loaded, counted from one: index 2 reads "Picture 3".
      // Setting a text also removes a picture the label held before, while the frame keeps its
      // last size.
      m_Frames[seat]->setText(QString("Picture %1").arg(index + 1));
    }
  }
}

// --- The sheet ---

CGameplaySheet::CGameplaySheet(CTavik15Doc& doc, QWidget* parent) : QDialog(parent), m_Doc(doc) {
  setWindowTitle("Gameplay");
  setObjectName("GameplaySheet");
  setModal(true);
  // Must come before the pages are made, as their constructors ask m_Values which labels exist and
  // the player page reads a value.
  m_Values.mCopyIn(*doc.m_pGameData, *doc.m_pGuiData);
  auto* top = new QVBoxLayout(this);
  m_Tabs = new QTabWidget(this);
  top->addWidget(m_Tabs);
  // The pages are created without a parent; addTab hands each to the tab widget, which then
  // deletes them with the sheet.
  m_Pages = {new CGameplayPage("Deal", m_Values, kDealPage), new CGameplayGamePage(m_Values),
             new CGameplayPage("Input", m_Values, kInputPage), new CGameplayPlayerPage(m_Values)};
  for (CGameplayPage* p : m_Pages) m_Tabs->addTab(p, p->mTitle());
  // The picture page is not a CGameplayPage and stays out of m_Pages. From here on the indexes
  // differ: "Thinking" is entry 4 of m_Pages but tab 5.
  m_Pictures = new CGameplayPicturePage(doc);
  m_Tabs->addTab(m_Pictures, "Player Pictures");
  m_Pages.push_back(new CGameplayPage("Thinking", m_Values, kThinkingPage));
  m_Tabs->addTab(m_Pages.back(), "Thinking");
  // Connected after the tabs are added, so adding them does not trigger it. Showing a page again
  // rereads the values, and the cast gives null for the picture page, which is refreshed on the
  // next line.
  connect(m_Tabs, &QTabWidget::currentChanged, this, [this](int i) {
    if (auto* p = qobject_cast<CGameplayPage*>(m_Tabs->widget(i))) p->mOnSetActive();
    if (m_Tabs->widget(i) == m_Pictures) m_Pictures->mShowPictures();
  });
  // Brings every page up to date before the first showing, since no tab change announces the one
  // that is open at the start. It also means the replay options are cleared in the copy for a
  // non-duplicate game even if the user never opens the Game tab.
  for (CGameplayPage* p : m_Pages) p->mOnSetActive();
  m_Tabs->setCurrentIndex(0);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  top->addWidget(buttons);
}

// Matches the whole title, capitals included. "Player Pictures" gives null, because that page is
// not in m_Pages.
CGameplayPage* CGameplaySheet::mPage(const char* title) const {
  for (CGameplayPage* p : m_Pages)
    if (QString(p->mTitle()) == title) return p;
  return nullptr;
}

void CGameplaySheet::mStoreBack() { m_Values.mStoreBack(*m_Doc.m_pGameData, *m_Doc.m_pGuiData); }

// Runs the sheet from start to finish and returns its result code. A given run function takes the
// place of the modal loop: it may work the sheet itself, and its return value decides, exactly as
// that of exec would, whether the values are stored. The sheet is a local object, so a reference
// to it must not be kept after run returns.
int RunGameplaySettings(CTavik15Doc& doc, QWidget* parent, const std::function<int(CGameplaySheet&)>& run,
                        const std::function<void()>& reloadPortraits) {
  CGameplaySheet sheet(doc, parent);
  const int code = run ? run(sheet) : sheet.exec();
  // Any code other than Accepted drops the working copy, and the document keeps its former values.
  if (code == QDialog::Accepted) sheet.mStoreBack();
  // The pictures may have changed even when the sheet was cancelled.
  if (reloadPortraits) reloadPortraits();
  return code;
}
