/*
 * Edits a list of CMeaning records one page at a time, driven by a table of field descriptors.
 * mBuildFields ties control ids to accessors, kinds and ranges; mBuildLayout creates controls
 * under the same ids, and both must have run before a page is shown or stored. m_PageFields is the
 * working copy between the controls and m_meanings[m_page]: mStorePage carries values towards the
 * record, mLoadPage back to the controls. Next, Previous and OK store the page first, while Delete
 * throws the last page away.
 */
#include "frame/dialogs/InterpMeaningDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/UserMessages.h"

namespace {

enum : int { kClear = 1320, kPrevious = 1571, kNext = 1570, kDelete = 1383, kPosition = 2235 };

// The per-suit columns, by grid row (spades, hearts, diamonds, clubs).
struct sSuitIds {
  // The rows of kSuitIds are filled by position, so the order here must stay in step with them.
  int lengthMin, lengthMax, hcpMin, hcpMax, honoursMin, honoursMax, stopMin, stopMax, frc, src, ace, king, led;
};
// The rows run from spades down, whereas the suit vectors in CMeaning are indexed from clubs up.
// The ids follow no fixed step (clubs have 1339 and then 1353), so they are listed and not
// computed.
const sSuitIds kSuitIds[4] = {
    {1325, 1326, 1333, 1334, 1354, 1355, 1363, 1367, 1346, 1347, 1362, 1374, 1378},  // spades
    {1327, 1328, 1335, 1336, 1356, 1357, 1364, 1368, 1344, 1345, 1371, 1375, 1379},  // hearts
    {1329, 1330, 1337, 1338, 1358, 1359, 1365, 1369, 1342, 1343, 1372, 1376, 1380},  // diamonds
    {1331, 1332, 1339, 1353, 1360, 1361, 1366, 1370, 1340, 1341, 1373, 1377, 1381},  // clubs
};
// The position here is the combo index: 0, 1 and 2 are stored as 0, 1 and -1.
const char* const kFlagItems[3] = {"-", "Y", "N"};
const char* const kSuitSymbols[4] = {"\u2660", "\u2665", "\u2666", "\u2663"};

}  // namespace

CInterpMeaningDlg::CInterpMeaningDlg(CUserMessages* messages, QWidget* parent)
    : CGameDialog(parent, "Enter New Interpretation Meaning"), m_Messages(messages) {
  // The first record must exist before anything else, since m_page is 0 and indexes it.
  m_meanings.emplace_back();
  mBuildFields();
  mBuildLayout();
  mShowPage();
}

void CInterpMeaningDlg::mBuildFields() {
  // The accessor returns a reference, so one function serves both for reading a field and for
  // writing it.
  auto add = [this](int id, eKind kind, std::function<int&(CMeaning&)> value, int low, int high) {
    m_Fields.push_back(sField{id, kind, std::move(value), low, high});
  };
  // The maximum is added before the minimum. As m_Fields is read in order, a page with both wrong
  // reports the maximum first.
  auto range = [&](int maxId, int minId, sRange CMeaning::*r, int high, eKind kind = eKind::Edit) {
    add(maxId, kind, [r](CMeaning& m) -> int& { return (m.*r).max; }, 0, high);
    add(minId, kind, [r](CMeaning& m) -> int& { return (m.*r).min; }, 0, high);
  };
  range(1322, 1321, &CMeaning::m_TP, 37);
  range(1324, 1323, &CMeaning::m_HCP, 37);
  // Playing tricks are kept doubled so that halves fit in an int: the combo index is the stored
  // value, and 15 means 7.5 tricks.
  range(1309, 1308, &CMeaning::m_PTx2, 26, eKind::Index);
  range(1311, 1310, &CMeaning::m_Aces, 4);
  range(1313, 1312, &CMeaning::m_Kings, 4);
  range(1348, 1382, &CMeaning::m_Keycards, 6);
  add(1350, eKind::Flag, [](CMeaning& m) -> int& { return m.m_Trump23; }, 0, 2);
  add(1349, eKind::Flag, [](CMeaning& m) -> int& { return m.m_Trump12; }, 0, 2);
  add(1351, eKind::Flag, [](CMeaning& m) -> int& { return m.m_TrumpQueen; }, 0, 2);
  add(1385, eKind::Flag, [](CMeaning& m) -> int& { return m.m_Balanced; }, 0, 2);
  add(1386, eKind::KeycardSuit, [](CMeaning& m) -> int& { return m.m_KeycardSuit; }, 0, 5);
  for (int row = 0; row < 4; ++row) {
    // Turns the display row into the suit index: row 0, spades, gives 3 and row 3, clubs, gives 0.
    const int suit = 3 - row;
    const sSuitIds& ids = kSuitIds[row];
    auto suitRange = [&](int maxId, int minId, CFixedLenVecSuit4<sRange> CMeaning::*v, int high, eKind kind) {
      // The member pointer and suit are captured by value because the accessor lives on in
      // m_Fields after this loop has ended.
      add(maxId, kind, [v, suit](CMeaning& m) -> int& { return (m.*v)[suit].max; }, 0, high);
      add(minId, kind, [v, suit](CMeaning& m) -> int& { return (m.*v)[suit].min; }, 0, high);
    };
    auto flag = [&](int id, CFixedLenVecSuit4<int> CMeaning::*v) {
      add(id, eKind::Flag, [v, suit](CMeaning& m) -> int& { return (m.*v)[suit]; }, 0, 2);
    };
    suitRange(ids.lengthMax, ids.lengthMin, &CMeaning::m_Length, 13, eKind::Edit);
    suitRange(ids.hcpMax, ids.hcpMin, &CMeaning::m_SuitHCP, 10, eKind::Edit);
    suitRange(ids.honoursMax, ids.honoursMin, &CMeaning::m_Honours, 5, eKind::Edit);
    suitRange(ids.stopMax, ids.stopMin, &CMeaning::m_Stoppers, 3, eKind::Index);
    flag(ids.frc, &CMeaning::m_FRC);
    flag(ids.src, &CMeaning::m_SRC);
    flag(ids.ace, &CMeaning::m_Ace);
    flag(ids.king, &CMeaning::m_King);
    flag(ids.led, &CMeaning::m_WantsLead);
  }
}

void CInterpMeaningDlg::mBuildLayout() {
  // Registering under the id is what lets mEdit find the control later; the same holds for the
  // combos below.
  auto edit = [this](int id) {
    auto* e = new QLineEdit(this);
    e->setMaxLength(3);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance("000") + 14);
    mRegister(id, e);
    return e;
  };
  auto combo = [this](int id, const QStringList& items) {
    auto* c = new QComboBox(this);
    c->addItems(items);
    mRegister(id, c);
    return c;
  };
  QStringList tricks;
  // Item h stands for h half tricks: 1 reads "0.5", 13 reads "6.5", and the two ends are written
  // without a decimal.
  for (int h = 0; h <= 26; ++h) tricks << (h == 0 ? QString("0") : h == 26 ? QString("13") : QString::number(h / 2.0, 'f', 1));
  const QStringList flags = {kFlagItems[0], kFlagItems[1], kFlagItems[2]};
  const QStringList stoppers = {"No", "Half", "Full", "Dbl"};

  auto* layout = new QVBoxLayout(this);
  auto* top = new QGridLayout;
  struct sRow {
    const char* label;
    int minId, maxId;
    bool combo;
  };
  const sRow rows[6] = {{"Total Points: ", 1321, 1322, false},  {"High Card Points: ", 1323, 1324, false},
                        {"Playing tricks: ", 1308, 1309, true}, {"Number of Aces:  ", 1310, 1311, false},
                        {"Number of Kings:", 1312, 1313, false}, {"Number of Keycards:", 1382, 1348, false}};
  for (int r = 0; r < 6; ++r) {
    top->addWidget(new QLabel(rows[r].label, this), r, 0);
    top->addWidget(rows[r].combo ? static_cast<QWidget*>(combo(rows[r].minId, tricks)) : edit(rows[r].minId), r, 1);
    top->addWidget(new QLabel("to", this), r, 2);
    top->addWidget(rows[r].combo ? static_cast<QWidget*>(combo(rows[r].maxId, tricks)) : edit(rows[r].maxId), r, 3);
  }
  const std::pair<const char*, int> flagRows[4] = {
      {"2 of Top 3 Trumps ", 1350}, {"1 of Top 2 Trumps ", 1349}, {"Trump Queen ", 1351}, {"Balanced Hand", 1385}};
  for (int r = 0; r < 4; ++r) {
    top->addWidget(new QLabel(flagRows[r].first, this), r, 5);
    top->addWidget(combo(flagRows[r].second, flags), r, 6);
  }
  top->addWidget(new QLabel("Keycard Suit", this), 4, 5);
  // The item order is the stored value. The blank item at index 4 is only for display: storing the
  // page turns it into 5, "No Suit".
  top->addWidget(combo(1386, {"Clubs", "Diams", "Hearts", "Spades", "", "No Suit"}), 4, 6);
  top->setColumnMinimumWidth(4, 16);
  layout->addLayout(top);

  auto* suits = new QGridLayout;
  const char* const heads[13] = {"Length", "", "HCP", "", "Honors", "", "Stoppers", "", "FRC", "SRC", "Ace", "King",
                                 "Wants\nLed"};
  for (int c = 0; c < 13; ++c) {
    // An empty heading marks the second column of a pair, already covered by the heading before
    // it, which spans two columns.
    if (!*heads[c]) continue;
    auto* h = new QLabel(heads[c], this);
    h->setAlignment(Qt::AlignCenter);
    const int span = c < 8 ? 2 : 1;
    suits->addWidget(h, 0, c + 1, 1, span);
  }
  for (int row = 0; row < 4; ++row) {
    const sSuitIds& ids = kSuitIds[row];
    // Called twice for each row, because the symbol at the left and the one at the right must be
    // separate widgets.
    auto symbol = [&] {
      auto* s = new QLabel(kSuitSymbols[row], this);
      s->setStyleSheet(row == 1 || row == 2 ? "color: #c00000;" : "color: black;");
      QFont f = s->font();
      f.setPointSize(f.pointSize() + 3);
      s->setFont(f);
      return s;
    };
    suits->addWidget(symbol(), row + 1, 0);
    // The order gives the control type: 0 to 5 are edits, 6 and 7 stopper combos, the rest flag
    // combos. It must agree with the kinds in mBuildFields, since mEdit on a combo's id yields
    // null.
    const int line[13] = {ids.lengthMin, ids.lengthMax, ids.hcpMin, ids.hcpMax, ids.honoursMin, ids.honoursMax,
                          ids.stopMin,   ids.stopMax,   ids.frc,    ids.src,    ids.ace,        ids.king,
                          ids.led};
    for (int c = 0; c < 13; ++c) {
      QWidget* w = c < 6 ? static_cast<QWidget*>(edit(line[c])) : combo(line[c], c < 8 ? stoppers : flags);
      suits->addWidget(w, row + 1, c + 1);
    }
    suits->addWidget(symbol(), row + 1, 14);
  }
  layout->addLayout(suits);

  auto* paging = new QHBoxLayout;
  QPushButton* clear = mAddButton(kClear, "&Clear");
  QPushButton* previous = mAddButton(kPrevious, "<--- &Previous");
  QLabel* position = mAddLabel(kPosition, "1 of 1");
  position->setAlignment(Qt::AlignCenter);
  // Room for three digits on both sides keeps the buttons from shifting as pages are added.
  position->setMinimumWidth(position->fontMetrics().horizontalAdvance("100 of 100") + 8);
  QPushButton* next = mAddButton(kNext, "&Next --->");
  QPushButton* del = mAddButton(kDelete, "&Delete");
  paging->addWidget(clear);
  paging->addStretch();
  paging->addWidget(previous);
  paging->addWidget(position);
  paging->addWidget(next);
  paging->addStretch();
  paging->addWidget(del);
  layout->addLayout(paging);
  auto* buttons = new QHBoxLayout;
  QPushButton* ok = mAddButton(1, "&OK");
  QPushButton* cancel = mAddButton(2, "&Cancel");
  ok->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch();
  layout->addLayout(buttons);

  connect(clear, &QPushButton::clicked, this, [this] { mClear(); });
  connect(previous, &QPushButton::clicked, this, [this] { mPrevious(); });
  connect(next, &QPushButton::clicked, this, [this] { mNext(); });
  connect(del, &QPushButton::clicked, this, [this] { mDelete(); });
  connect(ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

// With the single starting record there is no page to go back to, and Delete needs at least two
// records.
void CInterpMeaningDlg::mInitDialog() {
  mShowPosition();
  mEnable(kPrevious, false);
  mEnable(kDelete, false);
}

// The cast gives null when the id belongs to another kind of control, so callers must go by the
// field's kind.
QLineEdit* CInterpMeaningDlg::mEdit(int id) const { return qobject_cast<QLineEdit*>(mControl(id)); }
QComboBox* CInterpMeaningDlg::mCombo(int id) const { return qobject_cast<QComboBox*>(mControl(id)); }

// Reads the controls in m_Fields order and then writes the record even if a field was refused, so
// the values read before that field are kept. The result tells whether all were accepted; accept()
// needs it to decide whether the dialog may end.
bool CInterpMeaningDlg::mStorePage() {
  bool accepted = true;
  for (const sField& f : m_Fields) {
    int& member = f.value(m_PageFields);
    if (f.kind != eKind::Edit) {
      const int index = mCombo(f.id)->currentIndex();
      if (f.kind == eKind::Index) member = index;
      if (f.kind == eKind::Flag) member = index == 2 ? -1 : index;
      if (f.kind == eKind::KeycardSuit) {
        // The blank item is taken as "No Suit", and the combo is moved along so that it shows what
        // was stored.
        member = index == 4 ? 5 : index;
        if (index == 4) mCombo(f.id)->setCurrentIndex(5);
      }
      continue;
    }
    bool isNumber = false;
    QLineEdit* e = mEdit(f.id);
    const int v = e->text().trimmed().toInt(&isNumber);
    // Both limits are allowed: for high card points 0 and 37 pass, while 38 gets the range
    // message. Empty text does not convert and gets the other message.
    if (isNumber && v >= f.low && v <= f.high) {
      member = v;
      continue;
    }
    // The first refused field stops the reading; the fields after it keep what the page held.
    if (m_Messages)
      m_Messages->mShow(isNumber ? "Please enter an integer between " + std::to_string(f.low) + " and " +
                                       std::to_string(f.high) + "."
                                 : std::string("Please enter an integer."),
                        MESSAGE_EXCLAMATION);
    e->setFocus();
    e->selectAll();
    accepted = false;
    break;
  }
  // The per-strain shown flags and the conflict count stay as the record had them.
  CMeaning& record = m_meanings[m_page];
  // Saved before the assignment, because the working copy may be a fresh CMeaning after mClear and
  // would overwrite them with defaults.
  const CFixedLenVecSuit5<bool> shown = record.m_Shown;
  const int conflicts = record.m_Conflicts;
  record = m_PageFields;
  record.m_Shown = shown;
  record.m_Conflicts = conflicts;
  return accepted;
}

// Replaces the working copy, so edits still in the controls are lost unless mStorePage ran first.
void CInterpMeaningDlg::mLoadPage() {
  m_PageFields = m_meanings[m_page];
  mShowPage();
}

void CInterpMeaningDlg::mShowPage() {
  for (const sField& f : m_Fields) {
    const int v = f.value(m_PageFields);
    switch (f.kind) {
      case eKind::Edit:
        mEdit(f.id)->setText(QString::number(v));
        break;
      case eKind::Index:
        // A value with no matching item falls back to the first one, so the combo is never left
        // without a choice.
        mCombo(f.id)->setCurrentIndex(v >= f.low && v <= f.high ? v : 0);
        break;
      case eKind::Flag:
        // Any value that says the feature is held shows "Y", so that storing the page again keeps it.
        mCombo(f.id)->setCurrentIndex(v == -1 ? 2 : v == 0 ? 0 : 1);
        break;
      case eKind::KeycardSuit:
        // 0 to 3 are the suits and 4 the blank item; any other value shows "No Suit".
        mCombo(f.id)->setCurrentIndex(v >= 0 && v <= 3 ? v : v == 4 ? 4 : 5);
        break;
    }
  }
}

void CInterpMeaningDlg::mShowPosition() {
  // Pages count from 0 inside and from 1 on screen: m_page 1 among 3 records reads "2 of 3".
  mSetText(kPosition, QString("%1%2%3").arg(m_page + 1).arg(DialogText(3077, " of ")).arg(m_meanings.size()));
}

// Resets only the working copy and the controls. The record itself changes when the page is next
// stored, so Cancel or Delete can still come first.
void CInterpMeaningDlg::mClear() {
  m_PageFields = CMeaning();
  mShowPage();
}

// Going past the last page appends a default record, so Next can always go on: from "1 of 1" it
// leads to "2 of 2".
void CInterpMeaningDlg::mNext() {
  mStorePage();
  ++m_page;
  if (m_page >= static_cast<int>(m_meanings.size())) {
    m_meanings.emplace_back();
    m_PageFields = CMeaning();
    mShowPage();
  } else {
    mLoadPage();
  }
  mEnable(kPrevious, true);
  // Only the last page may be deleted, so the button comes on when that page is reached.
  if (m_page == static_cast<int>(m_meanings.size()) - 1) mEnable(kDelete, true);
  mShowPosition();
}

void CInterpMeaningDlg::mPrevious() {
  mStorePage();
  if (m_page <= 0) return;
  --m_page;
  mLoadPage();
  if (m_page == 0) mEnable(kPrevious, false);
  // A page reached by stepping back always has another after it, so it cannot be the last.
  mEnable(kDelete, false);
  mShowPosition();
}

// Removes the last record without storing its controls and shows the one before. The guard keeps
// at least one record in the list, which the other methods rely on when they index it.
void CInterpMeaningDlg::mDelete() {
  const int count = static_cast<int>(m_meanings.size());
  if (count < 2 || m_page != count - 1) {
    mEnable(kDelete, false);
    return;
  }
  // Stepped back before the removal so that m_page still names an existing record: with 3 records,
  // page 2 becomes 1 and two records remain.
  --m_page;
  m_meanings.pop_back();
  mLoadPage();
  mEnable(kDelete, m_meanings.size() >= 2);
  mEnable(kPrevious, m_page > 0);
  mShowPosition();
}

// A refused field keeps the dialog open with the focus on that field. Cancel does not come through
// here, so it stores nothing.
void CInterpMeaningDlg::accept() {
  if (!mStorePage()) return;
  CGameDialog::accept();
}
