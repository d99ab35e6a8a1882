#pragma once
// The player statistics windows: the Statistics dialog (keep, show and clear each seat's
// statistics), the sheet of one seat with its score pages (All Scores and one page per scoring
// method, each over a chosen window of recent deals) and the Full Text page of the report.
// The pages only read the seat's store: each works on a copy of the window it shows, taken when
// its tab becomes active and when the window changes.

#include <QDialog>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "document/PlayerStats.h"
#include "frame/dialogs/GameDialog.h"

class CMainFrame;
class CTavik15Doc;
class QButtonGroup;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
struct sGameData;

// The windows by spin position -2 .. 4: the last 25 .. 1000 deals, then all recorded deals.
int StatsWindowOfSpinPosition(int position);
QString StatsWindowText(int position);

// What a score page shows of a window: one of the six method records, or (All Scores) the
// any-method part with the deal counts of every method.
enum StatsPageKind : int {
  STATS_PAGE_ALL = 0,
  STATS_PAGE_RUBBER = 1,
  STATS_PAGE_DUPLICATE = 2,
  STATS_PAGE_MATCHPOINT = 3,
  STATS_PAGE_RAW = 4,
  STATS_PAGE_BUTLER = 5,
  STATS_PAGE_CROSS_IMP = 6,
};

class CStatsScorePage : public QWidget {
  Q_OBJECT

 public:
  CStatsScorePage(const sGameData& data, StatsPageKind kind, QWidget* parent = nullptr);

  // The page becomes the active tab: all recorded deals, "Average Results" (or "Results"),
  // fresh copies.
  void mOnSetActive();
  // The spin's arrows: +1 toward all deals, -1 toward the last 25.
  void mSpin(int delta);
  void mSetDisplayMethod(int method);

  QString mText(int id) const;  // of a value or of the window text
  bool mFrameVisible(int id) const;
  int mDisplayMethod() const { return m_DisplayMethod; }
  int mSpinPosition() const { return m_SpinPosition; }
  QString mTitle() const;

  int m_Seat = 0;

 private:
  void mBuild();
  void mCopyWindow(int position);
  void mShowStatistics();
  const sScoreStats& mRecord() const;
  const sContractOutcomes& mGridOutcomes(bool counts) const;
  QLabel* mValue(int id);
  void mSet(int id, const QString& text);

  const sGameData& m_Data;
  StatsPageKind m_Kind;
  int m_SpinPosition = 4;
  int m_DisplayMethod = -1;
  sStatsBlock m_WindowCopy;
  std::map<int, QLabel*> m_Values;
  QButtonGroup* m_Methods = nullptr;
  std::vector<QFrame*> m_Frames;
  std::map<int, QFrame*> m_FramesById;
  QToolButton* m_Left = nullptr;
  QToolButton* m_Right = nullptr;
};

class CStats1Text : public QWidget {
  Q_OBJECT

 public:
  explicit CStats1Text(const sGameData& data, QWidget* parent = nullptr);
  void mOnSetActive();
  QString mText() const;
  int m_Seat = 0;

 private:
  const sGameData& m_Data;
  QPlainTextEdit* m_Edit;
};

class CStats0Sheet : public QDialog {
  Q_OBJECT

 public:
  CStats0Sheet(const sGameData& data, const QString& caption, QWidget* parent, int firstPage);
  // Gives every page the seat; the sheet does it before it shows.
  void mSetSeat(int seat);
  int mPageCount() const;
  QWidget* mPage(int index) const;
  QString mTabText(int index) const;
  void mSelect(int index);

  int m_Seat = 0;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void mActivate(int index);

  QTabWidget* m_Tabs;
  std::vector<CStatsScorePage*> m_ScorePages;
  CStats1Text* m_TextPage = nullptr;
  int m_FirstPage = 0;
};

class CStatisticsDlg : public CGameDialog {
  Q_OBJECT

 public:
  explicit CStatisticsDlg(sGameData& data, QWidget* parent = nullptr);
  // Asked before a seat's statistics are cleared; unset, a Yes/No message box asks.
  std::function<bool(const QString& question)> m_Confirm;

 protected:
  void mInitDialog() override;

 private:
  void mKeepClicked(int seat);
  void mClearClicked(int seat);
  void mEnableSeat(int seat, bool on);

  sGameData& m_Data;
};

// The Player Statistics command: the dialog, and for each seat shown its sheet, until "Done".
// The hooks let tests run the windows; unset, each runs modally.
struct sStatisticsWindows {
  std::function<int(CStatisticsDlg&)> m_RunDialog;
  std::function<int(CStats0Sheet&)> m_RunSheet;
};
void RunStatisticsCommand(sGameData& data, QWidget* parent, const sStatisticsWindows& windows = {});
void InstallStatisticsCommand(CTavik15Doc& doc, CMainFrame& frame);
