/*
 * Builds the main window around one table of commands: an id leads to one shared action, an
 * optional handler, an optional rule that says when it is enabled, and the owners of both. Menus,
 * tool bar and shortcuts trigger the action, which ends in mOnCommand; mPostCommand gets there
 * through the event loop and queues while a computer step runs. A timer and the opening of a menu
 * ask the rules again, except while the computer thinks. The status bar is written from a snapshot
 * of the table supplied by the view. The placement is read in the constructor and stored again in
 * closeEvent, before the table is deleted.
 */
#include "frame/MainFrame.h"

#include <algorithm>
#include <array>
#include <iterator>

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include "widgets/TavikView.h"
#include "document/FrameCommands.h"
#include "document/TextOf.h"
#include "widgets/ThinkingLoop.h"

// Set at the end of the constructor and cleared by the destructor, so it is null before a frame
// exists and after it is gone.
CMainFrame* gpMainFrame = nullptr;

namespace {

// The ids 0, -1 and -2 steer fillMenu, so no real command may use them. In a text, & marks the
// mnemonic letter and a tab starts the shortcut column.
struct sEntry {
  int id;  // 0: separator; -1: a submenu follows (its entries until the next -2)
  const char* text;
};

// The menus and their entries, in menu order.
const sEntry kFileMenu[] = {{ID_PRINT_DEAL_INFORMATION, "Print Deal &Infomation..."},
                            {ID_PRINT_SET_OF_DEALS, "Print Set of &Deals"},
                            {ID_FILE_PRINT_SETUP, "P&rint Setup..."},
                            {0, nullptr},
                            {ID_APP_EXIT, "E&xit"}};
const sEntry kGameMenu[] = {{ID_PLAY_VIVAZE, "&Play Vivaze"},
                            {ID_PLAY_ONLINE, "Play &Online"},
                            {ID_VIVAZE_MATCH, "Vivaze &Match"},
                            {ID_DEAL_LIBRARY, "Deal &Library"},
                            {ID_VIVAZE_CHALLENGES, "Vivaze Cha&llenges"},
                            {ID_DEAL_GENERATOR, "Deal &Generator"},
                            {ID_CONVENTION_PRACTICE, "&Convention Practice"},
                            {ID_VIVAZE_TOURNAMENTS, "Vivaze &Tournaments"},
                            {0, nullptr},
                            {ID_RETURN_TO_MAIN_MENU, "Return To &Main Menu"}};
// The key names after the tabs are display text and bind nothing. The keys themselves are set in
// mBuildMenus, so a changed key has to be changed in both places.
const sEntry kPlayMenu[] = {{ID_TAKE_BACK, "&Take Back Bid/Play\tF9"},
                            {ID_FORWARD, "&Forward Bid/Play\tF8"},
                            {ID_HINT, "&Hint"},
                            {0, nullptr},
                            {ID_AUTOBID_CONTRACT, "&Autobid Contract"},
                            {ID_FORCE_BID, "Force a &Bid"},
                            {ID_FORCE_PLAY, "Force a Pla&y"},
                            {ID_AUTOPLAY_REST_OF_DEAL, "Autoplay Re&st of Deal"},
                            {ID_CLAIM, "C&laim"},
                            {0, nullptr},
                            {ID_GO_TO_NEXT_DEAL, "Go to &Next Deal\tF6"}};
const sEntry kViewMenu[] = {{ID_SHOW_ALL, "Show &All\tF5"},
                            {ID_SHOW_EAST_WEST, "Show &East/West"},
                            {ID_SHOW_NORTH_SOUTH, "Show &North/South"},
                            {ID_SHOW_CURRENT_PLAYER, "Show &Current Player"},
                            {0, nullptr},
                            {ID_AUCTION_INTERPRETATION, "Auction &Interpretation"},
                            {ID_REVIEW_BIDDING, "&Review Bidding"},
                            {ID_REVIEW_PLAY, "Review &Play"},
                            {ID_READ_COMMENTARY, "Read &Commentary"},
                            {ID_EVALUATE_HAND, "Evaluate &Hand"},
                            {ID_DISPLAY_SCORE, "&Display Score"},
                            {ID_DISPLAY_LAST_TRICK, "Display &Last Trick"},
                            {0, nullptr},
                            {-1, "Card &Faces"},
                            {ID_CARD_FACES_NEWSPAPER, "&Newspaper"},
                            {ID_CARD_FACES_ENGLISH, "Eng&lish"},
                            {ID_CARD_FACES_FRENCH, "&French"},
                            {ID_CARD_FACES_GERMAN, "&German"},
                            {ID_CARD_FACES_SPANISH, "Spanis&h"},
                            {ID_CARD_FACES_EASY_TO_READ, "&Easy-to-Read"},
                            {-2, nullptr},
                            {-1, "Card &Size"},
                            {ID_CARD_SIZE_AUTO, "&Auto"},
                            {ID_CARD_SIZE_SMALLER, "&Smaller"},
                            {ID_CARD_SIZE_SMALL, "S&mall"},
                            {ID_CARD_SIZE_LARGE, "&Large"},
                            {ID_CARD_SIZE_LARGER, "Lar&ger"},
                            {-2, nullptr},
                            {ID_COLOR_CARD_BACKS, "Color of Card &Backs"},
                            {ID_COLOR_TABLE_TOP, "&Color of Table Top"},
                            {ID_COLOR_TABLE_TEXT, "Color of Table Te&xt"},
                            {ID_COLOR_HIGHLIGHTS, "Color of &Highlights"}};
const sEntry kOptionsMenu[] = {{ID_GAMEPLAY_SETTINGS, "&Gameplay Settings..."},
                               {ID_NS_PAIR_OPTIONS, "&NS Pair Options"},
                               {ID_EW_PAIR_OPTIONS, "&EW Pair Options"},
                               {ID_SIMPLIFIED_NS_PAIR_OPTIONS, "Simplified NS Pair Options"},
                               {ID_SIMPLIFIED_EW_PAIR_OPTIONS, "Simplified EW Pair Options"},
                               {0, nullptr},
                               {ID_SAVE_OPTION_SET, "&Save Option Set"},
                               {ID_LOAD_OPTION_SET, "&Load Option Set"},
                               {ID_SAVE_OPTIONS_ON_EXIT, "Save Options on E&xit"},
                               {ID_RESET_FACTORY_SETTINGS, "&Reset Factory Settings"}};
const sEntry kToolsMenu[] = {{ID_DOUBLE_DUMMY_SEARCH, "Double D&ummy Search"},
                             {ID_ANALYZE_PAR_CONTRACT, "Analy&ze Par Contract"},
                             {ID_CHANGE_INTERPRETATION, "Change &Interpretation for a Bid"},
                             {ID_BIDDING_FLOWCHARTS, "&Bidding Flowcharts..."},
                             {ID_PLAYER_STATISTICS, "&Player Statistics"},
                             {ID_LOAD_SCORE, "&Load Score"},
                             {0, nullptr},
                             {ID_COPY_NEW_DEAL_NUMBER, "&Copy New Deal Number to Clipboard"},
                             {ID_COPY_OLD_DEAL_NUMBER, "Copy &Old Deal Number to Clipboard"}};
const sEntry kHelpMenu[] = {{ID_HELP_CONTENTS, "&Contents"},
                            {ID_HELP_GETTING_STARTED, "&Getting Started"},
                            {ID_HELP_HOW_TO_PLAY, "&How to Play Vivaze"},
                            {ID_HELP_BIDDING_CONVENTIONS, "Bidding Con&ventions"},
                            {ID_HELP_LEARNING, "Learning with &Vivaze Tavik"},
                            {ID_HELP_RELEASE_NOTES, "&Release Notes"},
                            {ID_HELP_TOURNAMENT_CDS, "&What are Tournament CDs?"},
                            {0, nullptr},
                            {ID_WEB_PAGE, "Visit Vivaze Tavik &Web Page"},
                            {ID_CHECK_FOR_UPDATE, "&Check for Update"},
                            {0, nullptr},
                            {ID_APP_ABOUT, "&About Vivaze Tavik 29..."}};

// Commands whose part of the program is not built yet; their menu entries and buttons would show,
// disabled. Every part is built now.
const std::array<int, 0> kUnbuiltCommands{};


// Commands that have a prompt but no menu entry: their tool-tip texts.
const sEntry kPromptOnly[] = {{ID_SOUND_ON_OFF, "Sound On/Off"},
                              {ID_NORTH_DUMMY_STYLE, "Show North's hand dummy style"}};

// Walks the table with `target` as the menu being filled. In the View menu, -1 "Card Faces" points
// it at a new submenu, the six faces go in there, and -2 points it back. A submenu is added to
// `menu`, not to `target`, so nesting goes one level deep.
template <std::size_t N>
void fillMenu(QMenu* menu, const sEntry (&entries)[N], const std::function<QAction*(int, const QString&)>& make) {
  QMenu* target = menu;
  for (const sEntry& e : entries) {
    if (e.id == 0)
      target->addSeparator();
    else if (e.id == -1)
      target = menu->addMenu(e.text);
    else if (e.id == -2)
      target = menu;
    else
      target->addAction(make(e.id, e.text));
  }
}

// The order is the seat numbering used by the table snapshot: 0 is North, 3 is West. The text ids
// from 8037 on run in the same order.
const char* const kSeatNames[4] = {"North", "East", "South", "West"};

// Replaces the first %s: "%s's Bid" with "North" gives "North's Bid". A pattern without %s comes
// back unchanged and the value is dropped. The pattern is not handed to printf, so a stray % in a
// text does no harm.
std::string format1(const std::string& pattern, const std::string& value) {
  const auto at = pattern.find("%s");
  return at == std::string::npos ? pattern : pattern.substr(0, at) + value + pattern.substr(at + 2);
}
// Accepts either placeholder, so a text may use %ld or %d whatever the type of the number: "Deal:
// %ld" with 12 gives "Deal: 12". One placeholder is replaced; with none, the pattern comes back as
// it is.
std::string formatNumber(const std::string& pattern, long value) {
  for (const char* f : {"%ld", "%d"}) {
    const auto at = pattern.find(f);
    if (at != std::string::npos)
      return pattern.substr(0, at) + std::to_string(value) + pattern.substr(at + std::string(f).size());
  }
  return pattern;
}

}  // namespace

// The menus come before the tool bar because mMakeAction keeps the text of its first call: a
// button made first would be named by its number. The status bar's panes must exist before
// mUpdateStatusBar or mPaneText is used.
CMainFrame::CMainFrame(CTavikView* view, sWindowPlacement& placement, const std::string& programFolder)
    : m_View(view), m_Placement(placement) {
  setWindowTitle("Vivaze Tavik 29");
  const QString icon = QString::fromStdString(programFolder) + "res/128.png";
  if (QFile::exists(icon)) setWindowIcon(QIcon(icon));
  mBuildMenus();
  mBuildToolBar(programFolder);
  mBuildStatusBar();
  setCentralWidget(m_View);
  m_View->m_PostCommand = [this](int command) { mPostCommand(command); };
  m_View->m_SetTitle = [this](const std::string& title) { setWindowTitle(QString::fromStdString(title)); };
  // Tells the view whether to offer a command. While the computer thinks, the rule is skipped and
  // a handler is enough, since the test for a running loop stands before the call of the rule. A
  // command without an action is judged by its handler alone.
  m_View->m_CommandAvailable = [this](int command) {
    const QAction* a = mAction(command);
    if (!a) return !IsUnbuiltCommand(command) && m_Handlers.count(command) > 0;
    auto rule = m_EnabledRules.find(command);
    const bool allowed = rule == m_EnabledRules.end() || !rule->second || CThinkingLoop::AnyRunning() || rule->second();
    return m_Handlers.count(command) > 0 && allowed;
  };
  mSetHandler(ID_APP_EXIT, [this] { close(); });
  // Not started here: mRunPosted starts it when a command has to wait, and mRunWaiting stops it
  // once the queue is empty.
  m_WaitTimer.setInterval(10);
  connect(&m_WaitTimer, &QTimer::timeout, this, [this] { mRunWaiting(); });
  mRestorePlacement();
  // Four times a second. The timer starts with the first rule given to mSetEnabledWhen.
  m_RuleTimer.setInterval(250);
  connect(&m_RuleTimer, &QTimer::timeout, this, [this] { mUpdateCommandStates(); });
  gpMainFrame = this;
}

CMainFrame::~CMainFrame() {
  // Another frame may have taken over the pointer since; it must not be cleared then.
  if (gpMainFrame == this) gpMainFrame = nullptr;
}

// One action per command, created on first use and owned by the frame. Menu entry, button and
// shortcut share it, so enabling or disabling it once changes them together. A later call with
// another text returns the existing action and ignores the text.
QAction* CMainFrame::mMakeAction(int command, const QString& text) {
  auto it = m_Actions.find(command);
  if (it != m_Actions.end()) return it->second;
  QAction* a = new QAction(text, this);
  a->setData(command);
  a->setEnabled(m_Handlers.count(command) > 0);
  connect(a, &QAction::triggered, this, [this, command] { mOnCommand(command); });
  m_Actions[command] = a;
  return a;
}

// Looks up without creating: a command in no menu, tool bar or prompt list gives null, which
// callers have to test for.
QAction* CMainFrame::mAction(int command) const {
  auto it = m_Actions.find(command);
  return it == m_Actions.end() ? nullptr : it->second;
}

// The map is sorted by id, which gives the promised order. A handler registered for a command
// without an action does not show up here.
std::vector<int> CMainFrame::mCommandsWithoutHandler() const {
  std::vector<int> missing;
  for (const auto& [command, action] : m_Actions)
    if (m_Handlers.count(command) == 0) missing.push_back(command);
  return missing;
}

void CMainFrame::mBuildMenus() {
  auto make = [this](int id, const QString& text) { return mMakeAction(id, text); };
  fillMenu(menuBar()->addMenu("&File"), kFileMenu, make);
  fillMenu(menuBar()->addMenu("&Game"), kGameMenu, make);
  fillMenu(menuBar()->addMenu("&Play"), kPlayMenu, make);
  fillMenu(menuBar()->addMenu("&View"), kViewMenu, make);
  fillMenu(menuBar()->addMenu("&Options"), kOptionsMenu, make);
  fillMenu(menuBar()->addMenu("&Tools"), kToolsMenu, make);
  fillMenu(menuBar()->addMenu("&Help"), kHelpMenu, make);
  // The rules are asked just before a menu becomes visible, so its entries do not show a state up
  // to a quarter of a second old. Submenus need no connection of their own: opening their parent
  // refreshes the commands in them too.
  for (QAction* menu : menuBar()->actions())
    if (menu->menu()) connect(menu->menu(), &QMenu::aboutToShow, this, [this] { mUpdateCommandStates(); });
  // Made before the tool bar, so that its buttons find these texts instead of falling back to the
  // id.
  for (const sEntry& e : kPromptOnly) mMakeAction(e.id, e.text);
  // Accelerators of the menu texts.
  const std::pair<int, Qt::Key> keys[] = {
      {ID_HINT, Qt::Key_F2},     {ID_CLAIM, Qt::Key_F3},           {ID_DEAL_LIBRARY, Qt::Key_F4},
      {ID_SHOW_ALL, Qt::Key_F5}, {ID_GO_TO_NEXT_DEAL, Qt::Key_F6}, {ID_FORWARD, Qt::Key_F8},
      {ID_TAKE_BACK, Qt::Key_F9}};
  // The shortcut sits on the shared action, where CCommandKeys also finds it. An id without an
  // action is skipped.
  for (const auto& [id, key] : keys)
    if (QAction* a = mAction(id)) a->setShortcut(QKeySequence(key));
}

namespace {
// A key the window itself has no use for that is one of the frame's command keys carries out
// that command, as in the frame.
class CCommandKeys final : public QObject {
 public:
  CCommandKeys(const std::map<int, QAction*>& actions, QObject* parent) : QObject(parent), m_Actions(actions) {}
  // The modifiers are part of the comparison, so Ctrl+F9 does not match F9. Actions without a
  // shortcut have an empty sequence and match no key. If the matching action is disabled, the key
  // goes on to the window as usual.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return QObject::eventFilter(watched, e);
    const auto* k = static_cast<QKeyEvent*>(e);
    const QKeySequence key(k->keyCombination());
    for (const auto& [command, action] : m_Actions)
      if (action->shortcut() == key && action->isEnabled()) {
        // Goes through the action and so through mOnCommand: the command filter and the rule apply
        // as they do for a menu entry. Returning true then keeps the key from the window.
        action->trigger();
        return true;
      }
    return QObject::eventFilter(watched, e);
  }

 private:
  // A reference to the frame's own map, not a copy, so actions added after the filter was
  // installed are found as well.
  const std::map<int, QAction*>& m_Actions;
};
}  // namespace

void CMainFrame::mShareCommandKeys(QWidget& window) {
  // The frame owns it: the window no longer asks it once the frame and its actions are gone.
  window.installEventFilter(new CCommandKeys(m_Actions, this));
}

void CMainFrame::mBuildToolBar(const std::string& programFolder) {
  m_ToolBar = addToolBar("Tool Bar");
  m_ToolBar->setObjectName("ToolBar");
  m_ToolBar->setIconSize(QSize(16, 15));
  // An id of 0 stands for a separator, as in the menu tables.
  for (int id : kToolBarButtons) {
    if (id == 0) {
      m_ToolBar->addSeparator();
      continue;
    }
    // The number serves as text only for a command that has neither a menu entry nor a prompt;
    // otherwise the existing action comes back with its own text.
    QAction* a = mMakeAction(id, QString::number(id));
    const QString icon = QString::fromStdString(programFolder) + "res/toolbar/" + QString::number(id) + ".png";
    if (QFile::exists(icon)) a->setIcon(QIcon(icon));
    // Drops the mnemonic mark and the key: "&Take Back Bid/Play\tF9" becomes "Take Back Bid/Play".
    // text() returns a copy, so the menu entry keeps both.
    a->setToolTip(a->text().remove('&').section('\t', 0, 0));
    m_ToolBar->addAction(a);
  }
}

void CMainFrame::mBuildStatusBar() {
  const int widths[7] = {0, 115, 80, 80, 75, 80, 80};
  // The longest text each pane shows: a pane is widened to hold it in the font used here, which
  // runs wider than the small font the widths were made for.
  const char* const longest[7] = {
      "", "Deal: 2147483647", "Dealer: North", "Vul: North/South", "7NT XX by North", "Tricks NS: 13", "Tricks EW: 13"};
  for (int i = 0; i < 7; ++i) {
    m_Panes[i] = new QLabel(this);
    m_Panes[i]->setObjectName(QString("pane%1").arg(i));
    if (i == 0) {
      // The stretch of 1 gives pane 0 the room the fixed panes leave, so its entry in `widths` is
      // not used.
      statusBar()->addWidget(m_Panes[i], 1);
    } else {
      // The 12 pixels are margin around the text. If "Deal: 2147483647" measures 120 pixels, pane
      // 1 becomes 132 wide instead of 115; if it measures 90, the 115 stands.
      const int fit = m_Panes[i]->fontMetrics().horizontalAdvance(QString(longest[i])) + 12;
      m_Panes[i]->setFixedWidth(std::max(widths[i], fit));
      m_Panes[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      statusBar()->addPermanentWidget(m_Panes[i]);
    }
  }
}

// With the list empty this is false for any id. An id put into the list is turned away by
// mSetHandler and mSetEnabledWhen, so its action stays disabled.
bool CMainFrame::IsUnbuiltCommand(int command) {
  return std::find(std::begin(kUnbuiltCommands), std::end(kUnbuiltCommands), command) != std::end(kUnbuiltCommands);
}

// A second registration replaces both handler and owner, which is why the first owner's
// mRemoveCommandsOf later leaves the new handler alone. The action is enabled at once, even if a
// rule exists; the next mUpdateCommandStates applies the rule.
void CMainFrame::mSetHandler(int command, const void* owner, std::function<void()> handler) {
  if (IsUnbuiltCommand(command)) return;
  m_Handlers[command] = std::move(handler);
  m_HandlerOwners[command] = owner;
  if (QAction* a = mAction(command)) a->setEnabled(true);
}

// The rule is kept and called repeatedly from the timer, so it should be quick and whatever it
// captures must live until the owner calls mRemoveCommandsOf. The update at the end asks it
// straight away, unless the computer is thinking.
void CMainFrame::mSetEnabledWhen(int command, const void* owner, std::function<bool()> rule) {
  if (IsUnbuiltCommand(command)) return;
  m_EnabledRules[command] = std::move(rule);
  m_RuleOwners[command] = owner;
  if (!m_RuleTimer.isActive()) m_RuleTimer.start();
  mUpdateCommandStates();
}

void CMainFrame::mRemoveCommandsOf(const void* owner) {
  // Null marks registrations without an owner. Going on would remove every one of those, the
  // frame's own exit command among them.
  if (!owner) return;
  for (auto it = m_HandlerOwners.begin(); it != m_HandlerOwners.end();) {
    if (it->second != owner) {
      ++it;
      continue;
    }
    m_Handlers.erase(it->first);
    if (QAction* a = mAction(it->first)) a->setEnabled(false);
    // The owner entry goes last because its key is still needed for the two lines above. erase
    // returns the next entry, so the loop must not advance again.
    it = m_HandlerOwners.erase(it);
  }
  // A separate pass, since the handler and the rule of one command can belong to different owners.
  for (auto it = m_RuleOwners.begin(); it != m_RuleOwners.end();) {
    if (it->second != owner) {
      ++it;
      continue;
    }
    m_EnabledRules.erase(it->first);
    it = m_RuleOwners.erase(it);
  }
}

// Without a handler the answer is no, whatever the rule says. While the computer thinks, the
// action's last state stands in for the rule, and a command without an action counts as enabled.
bool CMainFrame::mCommandEnabled(int command) const {
  if (m_Handlers.count(command) == 0) return false;
  // The rules read the table, which is the worker's while the computer thinks.
  if (CThinkingLoop::AnyRunning()) {
    const QAction* a = mAction(command);
    return !a || a->isEnabled();
  }
  const auto rule = m_EnabledRules.find(command);
  return rule == m_EnabledRules.end() || !rule->second || rule->second();
}

void CMainFrame::mUpdateCommandStates() {
  // While the computer thinks, its worker owns the table: the rules ask again afterwards.
  if (CThinkingLoop::AnyRunning()) return;
  // Visits just the commands that have a rule; the others keep the state given by mSetHandler or
  // mRemoveCommandsOf. The handler is tested first, so a rule whose command has lost its handler
  // is not called.
  for (const auto& [command, rule] : m_EnabledRules)
    if (QAction* a = mAction(command)) a->setEnabled(m_Handlers.count(command) > 0 && rule && rule());
}

void CMainFrame::mOnCommand(int command) {
  // The filter comes before the lookup, so it can take a command that has no handler here.
  // Returning true ends the matter: neither rule nor handler is asked.
  if (m_CommandFilter && m_CommandFilter(command)) return;
  auto it = m_Handlers.find(command);
  if (it == m_Handlers.end() || !it->second) return;
  // A command that its rule disables now does nothing (a key pressed before the menu caught up).
  auto rule = m_EnabledRules.find(command);
  if (rule != m_EnabledRules.end() && rule->second && !rule->second()) return;
  it->second();
}

// Either sign is enough: a running thinking loop, or the m_IsBusy hook. An unset hook counts as
// not busy.
bool CMainFrame::mStepRunning() const { return CThinkingLoop::AnyRunning() || (m_IsBusy && m_IsBusy()); }

void CMainFrame::mPostCommand(int command) {
  // A delay of 0 lets the caller finish before the command runs. With `this` as context, the call
  // is dropped if the frame is destroyed first.
  QTimer::singleShot(0, this, [this, command] { mRunPosted(command); });
}

void CMainFrame::mRunPosted(int command) {
  // An empty queue is required as well, to keep the order. Say A waits and the step has just
  // ended: if B comes due before the next tick of the timer, it must line up behind A instead of
  // overtaking it.
  if (m_Waiting.empty() && !mStepRunning()) {
    mOnCommand(command);
    return;
  }
  m_Waiting.push_back(command);
  if (!m_WaitTimer.isActive()) m_WaitTimer.start();
}

void CMainFrame::mRunWaiting() {
  // Each is taken off before its handler runs: the handler may open a dialog whose loop comes
  // back here, or start a step that holds the rest back again.
  while (!m_Waiting.empty() && !mStepRunning()) {
    const int command = m_Waiting.front();
    m_Waiting.pop_front();
    mOnCommand(command);
  }
  // If a step holds the rest back, the timer keeps running and tries again 10 ms later.
  if (m_Waiting.empty()) m_WaitTimer.stop();
}

// `pane` must be 0 to 6; the index is not checked.
std::string CMainFrame::mPaneText(int pane) const { return m_Panes[pane]->text().toStdString(); }

// In game mode 4 the panes are left as they are, messages included. `text` is used only with
// messageOnly. Otherwise the panes start out empty, so whatever the snapshot does not fill is
// blanked, and without a snapshot all seven are.
void CMainFrame::mUpdateStatusBar(bool messageOnly, const std::string& text) {
  if (m_GameMode == 4) return;
  if (messageOnly) {
    m_Panes[0]->setText(QString::fromStdString(text));
    return;
  }
  sTableSnapshot s;
  const bool table = m_View->m_TakeSnapshot && m_View->m_TakeSnapshot(s);
  std::array<std::string, 7> panes;
  // A seat outside 0 to 3 gives an empty name instead of reading past the table. Seat 2 is text
  // 8039, "South".
  auto seat = [](int x) { return x >= 0 && x < 4 ? TextOf(8037 + x, kSeatNames[x]) : std::string(); };
  if (table) {
    if (s.m_AuctionInProgress) {
      // While the deal's dialogs ask for the deal number and how to start, nobody bids yet.
      const bool bidding = s.m_State != 3 || !m_BiddingBoxShown || m_BiddingBoxShown();
      if (bidding) panes[0] = format1(TextOf(7221, "%s's Bid"), seat(s.m_SeatOnTurn));
    } else if (s.m_PlayInProgress) {
      // With t = 0 and c = 0 no trick has been won yet, so it is the opening lead. With t = 3 and
      // c = 2 a trick is under way. With t = 3 and c = 0 the third trick is complete, and the view
      // decides whether it still lies on the table. The winner leads next, so the seat on turn
      // names the right player in each case.
      const int t = s.m_TrickIndex, c = s.m_CardInTrick;
      if (t == 0 && c == 0)
        panes[0] = format1(TextOf(7222, "%s is on Lead"), seat(s.m_SeatOnTurn));
      else if (c > 0)
        panes[0] = format1(TextOf(7224, "%s's Play"), seat(s.m_SeatOnTurn));
      else if (m_View->mTrickShown())
        panes[0] = format1(TextOf(7223, "%s Won the Trick"), seat(s.m_SeatOnTurn));
      else  // the trick is gathered: the winner is on lead now
        panes[0] = format1(TextOf(7222, "%s is on Lead"), seat(s.m_SeatOnTurn));
    }
    // The first match wins. A Chicago game below state 4 falls through to the later choices, and a
    // deal number of 0 leaves the pane empty.
    if (m_ChicagoBoard != 0 && s.m_State >= 4)
      panes[1] = formatNumber(TextOf(7225, "Deal: %ld"), m_ChicagoDealNumber);
    else if (m_GameMode == 6)
      panes[1] = m_TournamentLine;
    else if (m_PplMode != 0)
      panes[1] = TextOf(2581, "PPL Deal");
    else if (s.m_OldDealNumber != 0)
      panes[1] = formatNumber(TextOf(7225, "Deal: %ld"), s.m_OldDealNumber);
    static const char* const kVul[4] = {"None", "East/West", "North/South", "Both"};
    int dealer = s.m_Dealer, vul;
    // In a Chicago game the board fixes both values: board 2 gives dealer 1, East, and
    // vulnerability 1, East/West. The board must be 1 to 4, because `vul` indexes kVul directly.
    if (m_ChicagoBoard != 0) {
      dealer = m_ChicagoBoard - 1;
      vul = m_ChicagoBoard - 1;
    } else {
      // The number follows the order of kVul and of the texts from 8041 on: North/South alone is
      // 2, which is text 8043.
      vul = s.m_VulnerableNS && s.m_VulnerableEW ? 3 : s.m_VulnerableNS ? 2 : s.m_VulnerableEW ? 1 : 0;
    }
    panes[2] = format1(TextOf(7229, "Dealer: %s"), seat(dealer));
    panes[3] = format1(TextOf(7230, "Vul: %s"), TextOf(8041 + vul, kVul[vul]));
    // In other states the contract and trick panes stay empty.
    if ((s.m_State >= 6 && s.m_State <= 8) || s.m_State == 11) {
      std::string contract = s.m_ContractText;
      // Leading spaces are cut off; a contract text of nothing but spaces leaves the pane empty.
      const auto first = contract.find_first_not_of(' ');
      panes[4] = first == std::string::npos ? std::string() : contract.substr(first);
      panes[5] = formatNumber(TextOf(7232, "Tricks NS: %d"), s.m_TricksWon[0]);
      panes[6] = formatNumber(TextOf(7234, "Tricks EW: %d"), s.m_TricksWon[1]);
    }
  }
  for (int i = 0; i < 7; ++i) m_Panes[i]->setText(QString::fromStdString(panes[i]));
}

bool CMainFrame::PlacementGeometry(const sWindowPlacement& p, const QRect& workArea, const QSize& screen,
                                   const QSize& icon, QRect& out) {
  // -1 marks a value that was not saved, and a right or bottom edge that adds up to -1 is refused
  // as well. `out` is not touched then.
  if (p.m_WinStatus == -1 || p.m_WinPos_y == -1 || p.m_WinPos_x == -1 || p.m_WinPos_y + p.m_WinSize_cy == -1 ||
      p.m_WinPos_x + p.m_WinSize_cx == -1)
    return false;
  // Saved positions count from the corner of the work area; closeEvent subtracts what is added
  // here. On a screen 1920 wide with a 32 pixel icon the limit is 1888, so a saved x of 2500
  // becomes 1888. Only the right and bottom are limited: negative positions and the size pass
  // through.
  const int X = p.m_WinPos_x + workArea.left(), Y = p.m_WinPos_y + workArea.top();
  const int limitX = screen.width() - icon.width(), limitY = screen.height() - icon.height();
  out = QRect(X < limitX ? X : limitX, Y < limitY ? Y : limitY, p.m_WinSize_cx, p.m_WinSize_cy);
  return true;
}

void CMainFrame::mRestorePlacement() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
  const QSize full = screen ? screen->geometry().size() : QSize(1280, 1024);
  const int iconSize = style()->pixelMetric(QStyle::PM_LargeIconSize);
  QRect g;
  // `g` is worked out before resize and move, whose events write to m_Placement. A saved size of
  // zero or less is treated like no saved placement.
  if (PlacementGeometry(m_Placement, work, full, QSize(iconSize, iconSize), g) && g.width() > 0 && g.height() > 0) {
    resize(g.size());
    move(g.topLeft());
    // A window saved minimised comes back as a normal window: the program never starts out of sight.
    if (m_Placement.m_WinStatus == 3) setWindowState(Qt::WindowMaximized);
  } else {
    // The default size, cut to the work area: on one of 1366 by 728 the window becomes 1228 by
    // 728.
    resize(std::min(1228, work.width()), std::min(900, work.height()));
  }
}

void CMainFrame::closeEvent(QCloseEvent* e) {
  // Has to come before the busy test, or a close during thinking would be refused. If a step is
  // still running afterwards, the close is ignored before anything has been stored or torn down.
  if (m_StopThinkingAndWait) m_StopThinkingAndWait();
  if (m_IsBusy && m_IsBusy()) {
    e->ignore();
    return;
  }
  if (m_ReturnToMainScreen) m_ReturnToMainScreen();
  // For a maximized window this is the size it had before, so that it can return to it after the
  // next start. The plain geometry is the fallback when no valid normal one is known.
  const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QPoint origin = screen ? screen->availableGeometry().topLeft() : QPoint();
  m_Placement.m_WinSize_cx = normal.width();
  m_Placement.m_WinSize_cy = normal.height();
  m_Placement.m_WinPos_x = normal.left() - origin.x();
  m_Placement.m_WinPos_y = normal.top() - origin.y();
  // mRestorePlacement looks for the 3 and maximizes; 1 and 2 both come back as a normal window.
  m_Placement.m_WinStatus = isMaximized() ? 3 : isMinimized() ? 2 : 1;
  // Runs after the fields are filled, so the hook sees the final placement, and before the table
  // is deleted.
  if (m_PlacementSaved) m_PlacementSaved();
  if (m_DeleteTable) m_DeleteTable();
  if (m_PlayGoodbyeSound) m_PlayGoodbyeSound();
  e->accept();
}

// Keeps the placement current while the window moves. These are screen coordinates; closeEvent
// replaces them with ones relative to the work area.
void CMainFrame::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  m_Placement.m_WinPos_x = x();
  m_Placement.m_WinPos_y = y();
}

// While maximized this records the maximized size; closeEvent puts the normal size in its place.
void CMainFrame::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  m_Placement.m_WinSize_cx = width();
  m_Placement.m_WinSize_cy = height();
}
