#pragma once
// The main window: the menus with every command of the program, the tool bar, the seven-pane
// status bar, and the window's placement restored at start and saved on close. Commands reach
// their handlers through a table that the parts of the program fill; a command without a handler
// is shown disabled.

#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "document/WindowPlacement.h"

class CTavikView;
class QAction;
class QToolBar;

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  // The view becomes the frame's central widget; the placement is read now and written on close.
  CMainFrame(CTavikView* view, sWindowPlacement& placement, const std::string& programFolder);
  ~CMainFrame() override;

  // Handlers of commands, by command id. Registering one enables the command, except a command of
  // a part of the program that is not built yet: that stays disabled and does nothing. An object
  // whose handlers and rules reach into it names itself as their owner and takes them away with
  // mRemoveCommandsOf when it goes (a later registration of the command by another owner stays).
  void mSetHandler(int command, std::function<void()> handler) { mSetHandler(command, nullptr, std::move(handler)); }
  void mSetHandler(int command, const void* owner, std::function<void()> handler);
  static bool IsUnbuiltCommand(int command);
  // When a handled command is enabled: the rule is asked again whenever a menu opens and a few
  // times a second, and the command's menu entry and button follow it.
  void mSetEnabledWhen(int command, std::function<bool()> rule) { mSetEnabledWhen(command, nullptr, std::move(rule)); }
  void mSetEnabledWhen(int command, const void* owner, std::function<bool()> rule);
  // The handlers and rules registered for `owner`; its commands are then disabled.
  void mRemoveCommandsOf(const void* owner);
  void mUpdateCommandStates();
  // Whether the command may run now: it has a handler and its rule, asked now, allows it (a menu
  // entry's state may be a moment old).
  bool mCommandEnabled(int command) const;
  // Runs a command's handler now, or later from the event loop (the posted form). A posted
  // command that comes due while the computer thinks (the thinking loop runs the events) waits,
  // with the commands posted after it, until the step is over: the handlers of the game's
  // commands may then take the table again.
  void mOnCommand(int command);
  void mPostCommand(int command);
  int mWaitingCommands() const { return static_cast<int>(m_Waiting.size()); }
  QAction* mAction(int command) const;
  // The command keys (F2, F3 ...) also work while `window`, a window of the main window's own (the
  // online text bar, say), has the keyboard.
  void mShareCommandKeys(QWidget& window);
  // The commands of the menus, the tool bar and the prompts that have no handler, in id order.
  std::vector<int> mCommandsWithoutHandler() const;

  // Status bar: with messageOnly only pane 0 gets the text; otherwise all seven panes are
  // rewritten from the table.
  void mUpdateStatusBar(bool messageOnly, const std::string& text);
  std::string mPaneText(int pane) const;

  // Hooks: a computer step is running (closing is refused); the return to the main screen; the
  // table's end; the goodbye sound.
  std::function<bool()> m_IsBusy;
  // The window closes while the computer thinks: the thinking is stopped and waited for first.
  std::function<void()> m_StopThinkingAndWait;
  std::function<void()> m_ReturnToMainScreen;
  std::function<void()> m_DeleteTable;
  std::function<void()> m_PlayGoodbyeSound;
  std::function<void()> m_PlacementSaved;
  std::function<bool(int)> m_CommandFilter;  // true: it took the command (the online session)
  // The bidding box is up. Before it is, the deal's dialogs are asking how the deal starts and
  // nobody is bidding yet. Unset: a table in the auction is being bid.
  std::function<bool()> m_BiddingBoxShown;
  // Shown in panes 1 to 3 during a Chicago game and in tournaments.
  int m_ChicagoBoard = 0;
  int m_ChicagoDealNumber = 0;
  int m_GameMode = 0;
  int m_PplMode = 0;
  std::string m_TournamentLine;

  CTavikView* mView() const { return m_View; }
  QToolBar* mToolBar() const { return m_ToolBar; }

  // The restore rule: a saved position beyond the screen is pulled back so that an icon's size
  // stays visible. Returns false when nothing was saved.
  static bool PlacementGeometry(const sWindowPlacement& p, const QRect& workArea, const QSize& screen,
                                const QSize& icon, QRect& out);

 protected:
  void closeEvent(QCloseEvent*) override;
  void moveEvent(QMoveEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  void mBuildMenus();
  void mBuildToolBar(const std::string& programFolder);
  void mBuildStatusBar();
  void mRestorePlacement();
  QAction* mMakeAction(int command, const QString& text);
  bool mStepRunning() const;
  void mRunPosted(int command);
  void mRunWaiting();

  CTavikView* m_View;
  sWindowPlacement& m_Placement;
  std::map<int, QAction*> m_Actions;
  std::map<int, std::function<void()>> m_Handlers;
  std::map<int, std::function<bool()>> m_EnabledRules;
  std::map<int, const void*> m_HandlerOwners, m_RuleOwners;
  QTimer m_RuleTimer;
  QToolBar* m_ToolBar = nullptr;
  std::array<QLabel*, 7> m_Panes{};
  std::deque<int> m_Waiting;  // posted commands held back while the computer thinks
  QTimer m_WaitTimer;
};

extern CMainFrame* gpMainFrame;
