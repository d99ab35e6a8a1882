#pragma once
// The pages of the pair-profile wizard. Every page edits the document's working profile
// directly: a click writes its slot through the card's own setter (so the card's rules decide
// what follows) and the whole page is then rebuilt from the card. A page of conventions is a
// table of its controls, each naming the slot and value it stands for in the card's slot table;
// the page keeps no state of the card between two rebuilds.

#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

class CTavik15Doc;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
struct sPairProfile;

enum ePageRowKind {
  kPageCaption,  // starts a new box; `value` is its number of button columns (0: one)
  kPageRadio,    // one button of the radio group of its slot (consecutive rows of a slot)
  kPageCheck,    // checked: `value`; unchecked: `offValue`
  kPageNote,     // a text that follows the check box before it
  kPageCombo,    // one entry of the list box `id` (consecutive rows of one id)
};

struct sPageRow {
  ePageRowKind kind;
  int id;
  const char* text;
  int slot = -1;
  int value = 0;
  int offValue = 0;  // check boxes: the value of the unchecked box
  // Radio buttons: the button also shows selected for the slot's value `alsoShownFor` while slot
  // `whileSlot` holds `whileValue` (the stored value stays as it is).
  int alsoShownFor = -1;
  int whileSlot = -1;
  int whileValue = 0;
};

class CProfilePage : public QWidget {
  Q_OBJECT

 public:
  CProfilePage(CTavik15Doc& doc, const QString& title);
  const QString& mTitle() const { return m_Title; }
  // Rebuilds the page from the working profile.
  virtual void mUpdateControls() = 0;
  // Leaving the page forward (Next or Finish): false keeps the user on it.
  virtual bool mLeave() { return true; }
  // The wizard's Back and Next buttons while this page shows.
  virtual bool mBackEnabled() const { return true; }
  virtual bool mNextEnabled() const { return true; }

  QAbstractButton* mButton(int id) const;
  QWidget* mControl(int id) const;

 protected:
  sPairProfile& mProfile() const;
  void mRegister(int id, QWidget* w);
  // Sets a slot by the card's rules; a change the rules refuse leaves the card as they left it.
  void mSet(int slot, int value);

  CTavik15Doc& m_Doc;

 private:
  QString m_Title;
  std::map<int, QWidget*> m_Controls;
};

// A page of convention controls, built from its table.
class CConventionPage : public CProfilePage {
  Q_OBJECT

 public:
  CConventionPage(CTavik15Doc& doc, const QString& title, const std::vector<sPageRow>& rows);
  void mUpdateControls() override;

 private:
  struct sGroup {
    int slot;
    bool radio;
    std::vector<const sPageRow*> rows;
    std::vector<QAbstractButton*> buttons;
    std::vector<QLabel*> notes;
    QButtonGroup* group = nullptr;
    QComboBox* combo = nullptr;
  };
  void mClicked(const sGroup& g, size_t index, bool checked);
  std::vector<sPageRow> m_Rows;
  std::vector<sGroup> m_Groups;
  bool m_Filling = false;
};
