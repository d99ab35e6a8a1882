#pragma once
// The simplified Convention Card dialog: one partnership's card edited in place. The conventions
// stand in two lists, "Conventions In Play" and "Available Conventions Not In Play", between
// which the user moves them (the card's own rules decide what follows); the 1NT and 2NT ranges
// are radio buttons and the three riskiness values lists. The profile list, the skill level, the
// fine levels, double-dummy cardplay, the point count, Delete and Set Both are those of the
// Convention Card dialog. Every change goes at once into the document's working profile; the
// card of one of the program's (fixed) cards, or any card while a game locks the dialog, shows
// but cannot change.

#include <QStringList>
#include <functional>

#include "settings/ConventionCardDlg.h"

class CTavik15Doc;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QListWidget;
class QSlider;

class CSimpleConventionCardDlg : public CConventionCardHead {
  Q_OBJECT

 public:
  CSimpleConventionCardDlg(CTavik15Doc& doc, int side, QWidget* parent);

  // Rebuilds the dialog from the working profile and runs it (it may run again after New).
  int mRun();
  // The set-up of a run, without the modal loop.
  void mInitialise();

  int m_nSide;
  bool m_bCardEditable = false;
  bool m_bCancelDisabled = false;
  bool m_bSettingsChanged = false;

  QComboBox* mProfileList() const { return m_List; }
  QListWidget* mInPlay() const { return m_InPlay; }
  QListWidget* mAvailable() const { return m_Available; }
  QComboBox* mRiskiness(int id) const;  // 2503 overcalling, 2504 preempting, 2505 opening
  QComboBox* mPointCount() const { return m_PointCount; }
  QSlider* mSkillSlider() const { return m_Slider; }
  // The entry of a list that carries the item, or -1.
  static int RowOfItem(const QListWidget& list, int item);

  // The Level Settings dialog and the Signals sheet; unset, the real windows run.
  std::function<void()> m_RunLevelSettings;
  std::function<void(bool readOnly)> m_RunSignals;

 private:
  void mUpdateControls();
  void mLockDuringGame();
  void mOnProfileChosen();
  void mOnNew();
  void mOnDelete();
  void mBringIntoPlay();
  void mTakeOutOfPlay();
  void mSetSlot(int slot, int value);

  CTavik15Doc& m_Doc;
  QComboBox* m_Risk[3];  // opening, overcalling, preempting
  QListWidget* m_InPlay;
  QListWidget* m_Available;
  QButtonGroup* m_OneNt;
  QButtonGroup* m_TwoNt;
  bool m_Locked = false;
};

// The simplified pair-options command for `side`. `run` shows the dialog and returns its end
// code; unset, the dialog's own loop runs.
void RunSimplePairOptionsCommand(CTavik15Doc& doc, int side, QWidget* parent,
                                 const std::function<int(CSimpleConventionCardDlg&)>& run = {});
// Stores the working card for the simplified dialog's OK, Set Both and New: a card of one's own
// is written (asking before overwriting unless `overwrite`); one of the program's fixed cards is
// never written: while it holds what its file holds nothing needs storing, and a changed one is
// stored under another name the user is asked for. The working name becomes the name used.
bool StoreSimpleCard(CTavik15Doc& doc, bool overwrite);
