#pragma once
// The Convention Card dialog: one partnership's card on one page. The user chooses which stored
// card the partnership plays, its skill level, double-dummy cardplay and point-count method,
// deletes cards of his own, and ends the dialog with New or Edit (the command then runs the
// wizard) or Set Both. Every change goes at once into the document's working profile.

#include <QStringList>
#include <functional>

#include "frame/dialogs/GameDialog.h"

class CTavik15Doc;
class QComboBox;
class QSlider;
class QCheckBox;

class QBoxLayout;
class QGridLayout;

// What both convention card dialogs show at their head: the profile list (row 0, its buttons left to
// the dialog), the bidding system and point count (row 1), the skill slider with its thinking time
// (row 2), the fine level settings button and the double-dummy box (row 3).
class CConventionCardHead : public CGameDialog {
 public:
  using CGameDialog::CGameDialog;

 protected:
  void mAddCardHead(QGridLayout* head, const QString& pointCountCaption);
  // Fills the profile list with the cards by name, the working card first and chosen.
  void mFillList(const CTavik15Doc& doc);
  // Whether the card may change now: before a game, between the deals of some modes.
  static bool CardFreeInGame(const CTavik15Doc& doc);
  // The row at the foot: the signals button, Set Both, OK (the default) and Cancel, which end
  // the dialog with kCardDialogOk and kCardDialogCancel.
  void mAddCardButtons(QBoxLayout* top, const QString& signalsCaption);

  QComboBox* m_List = nullptr;
  QComboBox* m_PointCount = nullptr;
  QSlider* m_Slider = nullptr;
  QCheckBox* m_DoubleDummy = nullptr;
  bool m_Filling = false;
};

class CConventionCardDlg : public CConventionCardHead {
  Q_OBJECT

 public:
  CConventionCardDlg(CTavik15Doc& doc, int side, QWidget* parent);

  // Rebuilds the whole dialog from the working profile (every run starts so), then runs it.
  int mRun();
  // The set-up of a run, without the modal loop (tests show the dialog themselves).
  void mInitialise();

  int m_nSide;
  bool m_bSettingsChanged = false;

  QComboBox* mProfileList() const { return m_List; }
  QSlider* mSkillSlider() const { return m_Slider; }
  QComboBox* mPointCount() const { return m_PointCount; }
  QCheckBox* mDoubleDummy() const { return m_DoubleDummy; }

  // The Level Settings dialog and the read-only Signals sheet; unset, the real windows run.
  std::function<void()> m_RunLevelSettings;
  std::function<void()> m_ShowSignals;

 private:
  void mUpdateControls();
  void mLockDuringGame();
  void mOnProfileChosen();
  void mOnSlider(int position);
  void mOnDelete();
  void mShowSkill(int skill);

  CTavik15Doc& m_Doc;
};

// The program's cards, then the user's, by name, with `first` in front and never twice.
QStringList ConventionCardNames(const CTavik15Doc& doc, const QString& first);
