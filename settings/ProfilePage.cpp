/*
 * Holds the common base of the wizard pages and a page class that builds itself from a table of
 * rows. The constructor turns the rows into boxes and groups, one group for each run of radio
 * buttons or list entries on a slot and one for each check box. A click finds its row through the
 * group, writes the row's value with mSet and then calls mUpdateControls, which sets the groups
 * again from the card. The controls therefore follow the card even when its rules refuse or extend
 * a change.
 */
#include "settings/ProfilePage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "document/Document.h"
#include "profile/BiddingConventionTables.h"

CProfilePage::CProfilePage(CTavik15Doc& doc, const QString& title) : m_Doc(doc), m_Title(title) {
  setObjectName(title);
}

// A const page still hands out the document's own profile for writing; the page holds no copy.
sPairProfile& CProfilePage::mProfile() const { return m_Doc.m_WorkProfile; }

// The id becomes the object name as well, so a control can be found by either. Registering an id
// twice makes the later control the one that is found.
void CProfilePage::mRegister(int id, QWidget* w) {
  w->setObjectName(QString::number(id));
  m_Controls[id] = w;
}

QWidget* CProfilePage::mControl(int id) const {
  auto it = m_Controls.find(id);
  return it == m_Controls.end() ? nullptr : it->second;
}

// Null for an unknown id and also for a control that is not a button, such as a list box or a
// note.
QAbstractButton* CProfilePage::mButton(int id) const { return qobject_cast<QAbstractButton*>(mControl(id)); }

void CProfilePage::mSet(int slot, int value) {
  try {
    mProfile().m_biddingConventions.mSetConvention(slot, value, false);
  } catch (const CConventionRefusal&) {
    // The controls offer only what the rules allow; a refusal the rules raise themselves leaves
    // the card consistent, and the page shows it as it is.
  }
}

// The groups keep pointers into m_Rows, the page's own copy of the table, so m_Rows must not be
// changed after construction.
CConventionPage::CConventionPage(CTavik15Doc& doc, const QString& title, const std::vector<sPageRow>& rows)
    : CProfilePage(doc, title), m_Rows(rows) {
  // Two columns of equal width. Box n goes to row n / 2 and column n % 2, so the third box starts
  // row 1 on the left.
  auto* page = new QGridLayout(this);
  page->setColumnStretch(0, 1);
  page->setColumnStretch(1, 1);
  QGridLayout* box = nullptr;
  int columns = 1, cell = 0, boxes = 0;
  sGroup* current = nullptr;
  for (const sPageRow& row : m_Rows) {
    // A table that starts without a caption gets an untitled box with one column. A caption only
    // opens a box and makes no control.
    if (row.kind == kPageCaption || !box) {
      auto* b = new QGroupBox(row.kind == kPageCaption ? row.text : "", this);
      box = new QGridLayout(b);
      columns = row.kind == kPageCaption && row.value > 0 ? row.value : 1;
      // Boxes fill the left column, then the right one.
      page->addWidget(b, boxes / 2, boxes % 2);
      ++boxes;
      cell = 0;
      current = nullptr;
      if (row.kind == kPageCaption) continue;
    }
    if (row.kind == kPageNote) {
      auto* note = new QLabel(row.text, this);
      mRegister(row.id, note);
      // Cells fill row by row: with three columns, cell 4 lands in row 1, column 1.
      box->addWidget(note, cell / columns, cell % columns);
      ++cell;
      // The note joins the latest group, whose visibility it then follows. Without any group
      // before it, it belongs to none and stays shown.
      if (!m_Groups.empty()) m_Groups.back().notes.push_back(note);
      continue;
    }
    if (row.kind == kPageCombo) {
      // A new list box starts when the id changes or another kind of group came before; otherwise
      // the row becomes a further entry of the current box.
      if (!current || !current->combo || mControl(row.id) != current->combo) {
        m_Groups.push_back(sGroup{row.slot, false, {}, {}, {}, nullptr, new QComboBox(this)});
        current = &m_Groups.back();
        mRegister(row.id, current->combo);
        box->addWidget(current->combo, cell / columns, cell % columns);
        ++cell;
      }
      current->combo->addItem(row.text);
      // Entries and rows are added in step, so an entry's index in the list box is also its index
      // in rows.
      current->rows.push_back(&row);
      continue;
    }
    const bool radio = row.kind == kPageRadio;
    // Consecutive radio rows share a group as long as the slot stays the same. A caption ends the
    // group too, since it clears current.
    if (!current || !radio || !current->radio || current->slot != row.slot) {
      m_Groups.push_back(sGroup{row.slot, radio, {}, {}, {}, nullptr, nullptr});
      // Growing m_Groups can move its elements, so this pointer is taken again after each
      // push_back and is not kept beyond the loop.
      current = &m_Groups.back();
      if (radio) {
        current->group = new QButtonGroup(this);
        current->group->setExclusive(true);
      }
    }
    QAbstractButton* b = radio ? static_cast<QAbstractButton*>(new QRadioButton(row.text, this))
                               : static_cast<QAbstractButton*>(new QCheckBox(row.text, this));
    mRegister(row.id, b);
    if (radio) current->group->addButton(b);
    current->rows.push_back(&row);
    current->buttons.push_back(b);
    box->addWidget(b, cell / columns, cell % columns);
    ++cell;
    if (!radio) current = nullptr;  // every check box is a group of its own
  }
  // An empty stretching row below the last box takes the spare height and keeps the boxes at the
  // top.
  page->setRowStretch(page->rowCount(), 1);
  // The handlers are connected once the groups are complete and the list boxes filled, so building
  // the page writes nothing to the card. They capture indexes rather than pointers into the
  // vectors.
  for (size_t g = 0; g < m_Groups.size(); ++g) {
    if (QComboBox* combo = m_Groups[g].combo)
      connect(combo, &QComboBox::currentIndexChanged, this, [this, g](int i) {
        if (m_Filling || i < 0) return;
        mSet(m_Groups[g].slot, m_Groups[g].rows[i]->value);
        mUpdateControls();
      });
    for (size_t i = 0; i < m_Groups[g].buttons.size(); ++i)
      connect(m_Groups[g].buttons[i], &QAbstractButton::clicked, this,
              [this, g, i](bool checked) { mClicked(m_Groups[g], i, checked); });
  }
}

void CConventionPage::mClicked(const sGroup& g, size_t index, bool checked) {
  if (m_Filling) return;
  const sPageRow& row = *g.rows[index];
  if (g.radio) {
    mSet(g.slot, row.value);
  } else {
    // A check box writes a value in both directions: value when checked, offValue when unchecked.
    mSet(g.slot, checked ? row.value : row.offValue);
  }
  mUpdateControls();
}

void CConventionPage::mUpdateControls() {
  m_Filling = true;
  const sBiddingConventions& c = mProfile().m_biddingConventions;
  for (sGroup& g : m_Groups) {
    const int value = c.mGetSetting(g.slot);
    // A slot that does not apply hides its controls and notes, and their old state is left alone
    // until the slot applies again.
    const bool shown = value != ConvValue::NOT_APPLICABLE;
    for (QAbstractButton* b : g.buttons) b->setVisible(shown);
    for (QLabel* n : g.notes) n->setVisible(shown);
    if (g.combo) g.combo->setVisible(shown);
    if (!shown) continue;
    if (g.combo) {
      // Stays -1, which clears the selection, if no entry stands for the stored value.
      int index = -1;
      for (size_t i = 0; i < g.rows.size(); ++i)
        if (g.rows[i]->value == value) index = static_cast<int>(i);
      g.combo->setCurrentIndex(index);
      g.combo->setEnabled(!c.mIsSlotLocked(g.slot));
      continue;
    }
    if (g.radio) {
      // No button stands for the value: none shows selected.
      g.group->setExclusive(false);
      // The index one past the last button means that no button claims the value. A row claims it
      // if the slot holds alsoShownFor while whileSlot holds whileValue; that button is then
      // checked in place of the one whose own value matches. A whileSlot of -1 switches this off.
      size_t claimed = g.buttons.size();
      for (size_t i = 0; i < g.rows.size(); ++i) {
        const sPageRow& r = *g.rows[i];
        if (r.whileSlot >= 0 && r.alsoShownFor == value && c.mGetSetting(r.whileSlot) == r.whileValue) claimed = i;
      }
      for (size_t i = 0; i < g.buttons.size(); ++i) {
        g.buttons[i]->setChecked(claimed < g.buttons.size() ? i == claimed : g.rows[i]->value == value);
        // Radio buttons are greyed one by one, according to whether the rules allow each value; a
        // check box or list box is greyed as a whole when its slot is locked.
        g.buttons[i]->setEnabled(c.mIsPairAllowed(g.slot, g.rows[i]->value));
      }
      g.group->setExclusive(true);
    } else {
      const bool locked = c.mIsSlotLocked(g.slot);
      for (size_t i = 0; i < g.buttons.size(); ++i) {
        g.buttons[i]->setChecked(value == g.rows[i]->value);
        g.buttons[i]->setEnabled(!locked);
      }
      for (QLabel* n : g.notes) n->setEnabled(!locked);
    }
  }
  m_Filling = false;
}
