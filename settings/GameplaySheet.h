#pragma once
// The "Gameplay" sheet of Options > Gameplay Settings: six pages ("Deal", "Game", "Input",
// "Player Types", "Player Pictures", "Thinking") over the values of the game and the display
// settings. Every control group is bound to the settings-table row of its label (its first
// control's number); the pages keep no settings of their own, only the sheet's copies, which
// OK stores back. The pictures page changes the display record at once.

#include <QDialog>
#include <QWidget>
#include <functional>
#include <vector>

#include "document/GameplaySettings.h"

class CTavik15Doc;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QTabWidget;

// One control group: a radio group (two texts or more) or a check box (one text). Its buttons
// are numbered from the label on.
struct sGameplayControl {
  unsigned label;
  std::vector<const char*> texts;
};
// A framed box of controls; `column` is the box's column on its page.
struct sGameplayBox {
  const char* title;  // null: no frame title
  std::vector<sGameplayControl> controls;
  int column = 0;
};

class CGameplayPage : public QWidget {
  Q_OBJECT

 public:
  CGameplayPage(const char* title, CGameplayValues& values, const std::vector<sGameplayBox>& boxes);
  const char* mTitle() const { return m_Title; }
  // The button of a control number (a radio group's buttons are label, label + 1, ...).
  QAbstractButton* mButton(unsigned id) const;
  // Shows the sheet's values.
  void mWriteControls();
  // What the page does each time it becomes the current one.
  virtual void mOnSetActive() { mWriteControls(); }

 protected:
  // A button of a group was clicked (after its value was taken).
  virtual void mClicked(unsigned /*label*/) {}
  CGameplayValues& m_Values;

 private:
  struct sBound {
    unsigned label;
    QButtonGroup* radio = nullptr;
    QAbstractButton* check = nullptr;
  };
  const char* m_Title;
  std::vector<sBound> m_Bound;
  bool m_Filling = false;
};

// "Game": the Duplicate Replay boxes count only for the duplicate game types.
class CGameplayGamePage : public CGameplayPage {
  Q_OBJECT
 public:
  explicit CGameplayGamePage(CGameplayValues& values);
  void mOnSetActive() override;

 protected:
  void mClicked(unsigned label) override;

 private:
  void mFollowGameType();
};

// "Player Types": in table manager mode a seat chosen leaves the other seats unchecked; the
// table manager, online simulation and alerting boxes pass through hidden.
class CGameplayPlayerPage : public CGameplayPage {
  Q_OBJECT
 public:
  explicit CGameplayPlayerPage(CGameplayValues& values);
  void mOnSetActive() override;
  QAbstractButton* mSeatButton(int seat, bool human) const;

 protected:
  void mClicked(unsigned label) override;

 private:
  void mShowSeats();
  bool m_TableManager;
  QButtonGroup* m_SeatGroups[4] = {};
};

// "Player Pictures": each seat's portrait and its "Change" button, which takes the next of the
// fifteen pictures in the display record at once (Cancel keeps it).
class CGameplayPicturePage : public QWidget {
  Q_OBJECT
 public:
  CGameplayPicturePage(CTavik15Doc& doc);
  QAbstractButton* mChangeButton(int seat) const { return m_Change[seat]; }
  void mShowPictures();

 private:
  CTavik15Doc& m_Doc;
  QLabel* m_Frames[4] = {};
  QAbstractButton* m_Change[4] = {};
};

class CGameplaySheet : public QDialog {
  Q_OBJECT

 public:
  CGameplaySheet(CTavik15Doc& doc, QWidget* parent);
  CGameplayValues& mValues() { return m_Values; }
  QTabWidget* mTabs() const { return m_Tabs; }
  CGameplayPage* mPage(const char* title) const;
  CGameplayPicturePage* mPicturePage() const { return m_Pictures; }
  // OK: the values go back into the records.
  void mStoreBack();

 private:
  CTavik15Doc& m_Doc;
  CGameplayValues m_Values;
  QTabWidget* m_Tabs;
  std::vector<CGameplayPage*> m_Pages;
  CGameplayPicturePage* m_Pictures;
};

// Options > Gameplay Settings: runs the sheet (`run` may answer it in place of its own loop)
// and stores the values on OK; `reloadPortraits` follows in every case but Cancel. Returns the
// sheet's end code (1 OK).
int RunGameplaySettings(CTavik15Doc& doc, QWidget* parent, const std::function<int(CGameplaySheet&)>& run,
                        const std::function<void()>& reloadPortraits);
