#pragma once
// The two score dialogs shown at the end of a deal, on "Display Score" and after a loaded score:
// the rubber score sheet and the duplicate board. They read the table supervisor's score record
// (a copy taken at each fill) and change it only by the zero-score command of "Clear".
//
// Results for the callers: 1 OK (go on: the next deal, or the replay of the board); 1078 from
// the duplicate dialog's "Skip Replay" (skip the replay of the board); 2 Cancel / Esc (the main
// menu).
//
// Online play keeps one modeless window of each kind, made with a link to the online table
// (`COnlineScoreLink`): it reads the table's score record, shows the user's side in its column
// headings, saves and clears nothing, and on OK reports the score to the table when this
// program hosts it. OK and the online buttons only hide it; the next online deal shows it again.

#include <QLabel>
#include <QListWidget>
#include <functional>
#include <optional>
#include <string>

#include "frame/dialogs/GameDialog.h"
#include "stats/ScoreSheets.h"

class CTavik15Doc;

// What the online score windows read of the online table, and where they report.
struct sOnlineScoreState {
  int m_UserSeat = 4;       // in the program's seats
  bool m_TableFlag = false;  // this program hosts the table
  int m_Phase = 0;           // the client's state; 13: the deal has been scored
  std::optional<sRubberScore> m_Rubber;
  std::optional<sDuplicateScore> m_Duplicate;
};
class COnlineScoreLink {
 public:
  virtual ~COnlineScoreLink() = default;
  virtual sOnlineScoreState mState() const = 0;
  virtual void mPostScoreNotice(int kind) = 0;
  virtual void mPostScoreData(int type, int first, int second) = 0;
};

// The seat whose side the score dialogs head "Your Score" while the document plays in a
// peer-to-peer session (outside 0..3: the usual headings); set by the session's windows.
void SetPeerSessionSeatSource(std::function<int(const CTavik15Doc&)> source);

class CScoreDlg : public CGameDialog {
  Q_OBJECT

 public:
  // The file to save to, asked of the user; "" when he cancels. Unset, the program's save-file
  // dialog opens in the user's "My Saved Scores" folder.
  std::function<std::string()> m_ChooseSaveFile;

  // The online window: refilled for every new online deal.
  void mRefill();
  bool mIsOnline() const { return m_pOnline != nullptr; }
  void reject() override;

 protected:
  CScoreDlg(CTavik15Doc& doc, QWidget* parent, const QString& title, COnlineScoreLink* online);
  // The headings of the online window: the user's side and the other.
  void mSetOnlineHeadings(const sOnlineScoreState& state);
  // In a peer-to-peer session the document's own table is scored: the headings tell the local
  // player's side all the same.
  void mSetPeerSessionHeadings();
  void mClear();
  // Asks for a file and saves the record; the dialog stays open.
  template <class Record>
  void mSave(const Record& record);
  virtual void mFill() = 0;

  CTavik15Doc& m_Doc;
  COnlineScoreLink* m_pOnline = nullptr;

 private:
  std::string mAskSaveFile();
};

class CRubberScoreDlg : public CScoreDlg {
  Q_OBJECT

 public:
  explicit CRubberScoreDlg(CTavik15Doc& doc, QWidget* parent = nullptr, COnlineScoreLink* online = nullptr);
  void accept() override;

  // The sheet last filled.
  const sRubberSheet& mSheet() const { return m_Sheet; }
  int m_RubberBonusSide = -1;
  QListWidget* mList(int side) const { return side == 0 ? m_ListNS : m_ListEW; }

 protected:
  void mInitDialog() override;
  void mFill() override;

 private:
  QListWidget* m_ListNS;
  QListWidget* m_ListEW;
  sRubberSheet m_Sheet;
};

class CDuplicateScoreDlg : public CScoreDlg {
  Q_OBJECT

 public:
  explicit CDuplicateScoreDlg(CTavik15Doc& doc, QWidget* parent = nullptr, COnlineScoreLink* online = nullptr);
  void accept() override;

  // The par contract of the board (its own dialog); unset, the par button stays off.
  std::function<void()> m_ShowParContract;

 protected:
  void mInitDialog() override;
  void mFill() override;

 private:
  bool mFirstTableJustEnded() const;
  void mOnReplayOrSave();
  void mSetUpOnline(const sOnlineScoreState& state);
  void mOnAnalyzePar();
};

class CGameFlow;

// Fills the game flow's score hook with these two dialogs, children of the main frame.
void InstallScoreDialogs(CGameFlow& flow, QWidget* frame);
