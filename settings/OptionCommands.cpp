/*
 * Connects the settings commands of the main frame to the document and the view.
 * InstallOptionCommands makes one COptionCommands object, whose mInstall registers a handler for
 * each command and, where needed, a rule that enables it and sets its check mark. Handlers change
 * the document's display settings or call a document function, then refresh the view through
 * mRebuildTable or mRedraw. Windows are reached through the hooks in sOptionWindows when they are
 * set, and otherwise through the real dialogs, so both ways have to return the same kind of
 * result.
 */
#include "settings/OptionCommands.h"

#include <QAction>
#include <QColorDialog>
#include <QDesktopServices>
#include <QPointer>
#include <QUrl>

#include "core/GameMode.h"
#include "document/Document.h"
#include "document/FrameCommands.h"
#include "document/OptionCommands.h"
#include "document/TextOf.h"
#include "document/UpdateCheck.h"
#include "document/UserMessages.h"
#include "frame/MainFrame.h"
#include "frame/MessageWindow.h"
#include "platform/Folders.h"
#include "settings/ContextHelp.h"
#include "settings/GameplaySheet.h"
#include "settings/HelpWindow.h"
#include "widgets/HttpPageFetcher.h"
#include "widgets/TavikFileDialog.h"
#include "widgets/TavikView.h"

namespace {

// Each filter is a row of label and pattern pairs separated by bars and closed by a double bar.
const char* const kOptionSetFilter = "Tavik Option Sets (*.opt)|*.opt|All Files (*.*)|*.*||";
const char* const kScoreFilter = "Saved Score (*.kvs)|*.kvs|All Files (*.*)|*.*||";

// Card faces: command, value (the last has no menu entry).
const std::pair<int, int> kFaces[] = {{ID_CARD_FACES_ENGLISH, 1},      {ID_CARD_FACES_NEWSPAPER, 0},
                                      {ID_CARD_FACES_EASY_TO_READ, 7}, {ID_CARD_FACES_FRENCH, 2},
                                      {ID_CARD_FACES_GERMAN, 3},       {ID_CARD_FACES_SPANISH, 4},
                                      {ID_CARD_FACES_PLK, 5}};
// Card sizes: command, fixed size (0: the window decides).
const std::pair<int, int> kSizes[] = {{ID_CARD_SIZE_AUTO, 0},  {ID_CARD_SIZE_SMALLER, 1},
                                      {ID_CARD_SIZE_SMALL, 2}, {ID_CARD_SIZE_SMALL_UNLISTED, 2},
                                      {ID_CARD_SIZE_LARGE, 3}, {ID_CARD_SIZE_LARGER, 4}};
// Colours: command and the display settings' colour.
const std::pair<int, int sGuiData::*> kColours[] = {{ID_COLOR_CARD_BACKS, &sGuiData::m_CardBackColor},
                                                   {ID_COLOR_TABLE_TOP, &sGuiData::m_TableColor},
                                                   {ID_COLOR_TABLE_TEXT, &sGuiData::m_TableTextColor},
                                                   {ID_COLOR_HIGHLIGHTS, &sGuiData::m_HighlightColor}};
// The program folder's web pages.
const std::pair<int, const char*> kPages[] = {
    {ID_WEB_PAGE, "html/tavik.html"}, {ID_HELP_RELEASE_NOTES, "html/release.html"}, {ID_R_UVOZOZ_PAGE, "html/r-uvozoz.html"}, {ID_MESSAGE_PAGE, "html/message.html"}};
// Help requests: 1 the contents, 3 the search, 15 a topic.
struct sHelp {
  int command, request, topic;
};
// Requests 1 and 3 carry topic 0 because HelpPagePath looks at the topic for request 15 only.
const sHelp kHelp[] = {{ID_HELP_GETTING_STARTED, 15, 98377},
                       {ID_HELP_BIDDING_CONVENTIONS, 15, 98379},
                       {ID_HELP_HOW_TO_PLAY, 15, 98380},
                       {ID_HELP_LEARNING, 15, 98382},
                       {ID_HELP_DESCRIPTION, 15, 98387},
                       {ID_HELP_TOURNAMENT_CDS, 15, 98388},
                       {ID_HELP_CONTENTS, 1, 0},
                       {ID_HELP_USING_HELP, 1, 0},
                       {ID_HELP_SEARCH, 3, 0}};

// The display settings keep 0x00BBGGRR.
QColor colourOf(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
// The reverse of colourOf, without alpha: red 255, green 128, blue 0 becomes 255 + 128 * 256 =
// 0x0080FF. The result is never negative, which leaves -1 free to mean cancelled in mColour.
int bgrOf(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// Holds references to the document, frame and view, and the installed handlers capture this
// object's address. It therefore has to stay alive as long as any of those handlers can be called.
class COptionCommands {
 public:
  COptionCommands(CTavik15Doc& doc, CMainFrame& frame, CTavikView& view, sOptionWindows windows)
      : m_Doc(doc), m_Frame(frame), m_View(view), m(std::move(windows)) {}

  void mInstall() {
    // These six commands share one rule: the screen state must be 0 and m_pTS must be null. The
    // rule is evaluated anew each time it is asked, so it follows the document without being
    // installed again.
    auto openingScreen = [this] { return m_Doc.m_pGameData->m_ScreenState == 0 && !m_Doc.m_pTS; };
    const std::pair<int, std::function<void()>> opening[] = {
        {ID_GAMEPLAY_SETTINGS, [this] { mGameplaySettings(); }},
        {ID_SAVE_OPTION_SET, [this] { mSaveOptionSet(); }},
        {ID_LOAD_OPTION_SET, [this] { mLoadOptionSet(); }},
        {ID_RESET_FACTORY_SETTINGS, [this] { mResetFactorySettings(); }},
        {ID_LOAD_SCORE, [this] { mLoadScore(); }},
        {ID_CHECK_FOR_UPDATE, [this] { mCheckForUpdate(); }}};
    for (const auto& [command, handler] : opening) {
      m_Frame.mSetHandler(command, handler);
      m_Frame.mSetEnabledWhen(command, openingScreen);
    }
    mToggle(ID_SAVE_OPTIONS_ON_EXIT, [this] { ToggleSaveOptionsOnExit(m_Doc); }, [this] { return m_Doc.m_pGuiData->m_SaveOptionsOnExit; });
    mToggle(ID_SOUND_ON_OFF, [this] { ToggleSound(m_Doc); }, [this] { return m_Doc.m_pGuiData->m_SoundOn; });

    auto offline = [this] { return !m_Doc.mMode().mIsOnlineTable(); };
    for (const auto& [command, value] : kFaces) {
      // The init-capture copies the structured binding into the lambda; the handler must own its
      // value because it runs long after the loop has ended.
      m_Frame.mSetHandler(command, [this, value = value] { mCardFaces(value); });
      mChecked(command, offline, [this, value = value] { return m_Doc.m_pGuiData->m_CardFaces == value; });
    }
    for (const auto& [command, size] : kSizes) {
      m_Frame.mSetHandler(command, [this, size = size] { mCardSize(size); });
      mChecked(command, offline, [this, size = size] {
        const sGuiData& g = *m_Doc.m_pGuiData;
        // Automatic size is marked while the size is not fixed, whatever scale is still stored.
        // With a fixed scale of 2, both commands listed with size 2 are marked.
        return size == 0 ? !g.m_CardSizeFixed : g.m_CardSizeFixed && g.m_CardScale == size;
      });
    }
    for (const auto& [command, colour] : kColours)
      m_Frame.mSetHandler(command, [this, command = command, colour = colour] { mColour(command, colour); });
    // Folder and page are joined without a separator, so m_ProgramFolder has to end with one.
    // HelpPagePath relies on the same.
    for (const auto& [command, page] : kPages)
      m_Frame.mSetHandler(command, [this, page = page] { mOpen(m_Doc.m_pGuiData->m_ProgramFolder + page); });
    for (const sHelp& h : kHelp)
      m_Frame.mSetHandler(h.command, [this, h] { mShowHelp(h.request, h.topic); });
    // Context help ends in the same mShowHelp as the menu entries, so both share one help window.
    // The mode test checks m_pGameData for null before reading it.
    InstallContextHelp(
        &m_Frame, [this] { return m_Doc.m_pGameData && m_Doc.m_pGameData->m_GameMode == GAME_MODE_CHALLENGES; },
        [this](const sHelpRequest& r) { mShowHelp(r.request, r.topic); });
  }

 private:
  void mToggle(int command, std::function<void()> flip, std::function<bool()> checked) {
    m_Frame.mSetHandler(command, std::move(flip));
    mChecked(command, [] { return true; }, std::move(checked));
  }
  // The rule also puts the check mark: it is asked whenever a menu opens.
  void mChecked(int command, std::function<bool()> enabled, std::function<bool()> checked) {
    // A command may have no action, as the last card face does. Its handler and rule are installed
    // all the same, and only the check mark is left out.
    if (QAction* a = m_Frame.mAction(command)) a->setCheckable(true);
    m_Frame.mSetEnabledWhen(command, [this, command, enabled, checked] {
      // Qt flips a checkable action by itself on a click, even when the handler refuses the change
      // as mCardSize can. Setting the mark from the stored settings puts that right.
      if (QAction* a = m_Frame.mAction(command)) a->setChecked(checked());
      return enabled();
    });
  }

  // The hook takes precedence over the document's messages; with neither, the text is dropped.
  // mWarn follows the same path with another message style.
  void mNotice(const std::string& text) {
    if (m.m_Notice)
      m.m_Notice(text);
    else if (m_Doc.mMessages())
      m_Doc.mMessages()->mShow(text, MESSAGE_PLAIN);
  }
  void mWarn(const std::string& text) {
    if (m.m_Notice)
      m.m_Notice(text);
    else if (m_Doc.mMessages())
      m_Doc.mMessages()->mShow(text, MESSAGE_EXCLAMATION);
  }
  // Without a hook and without messages the answer counts as no, so a caller goes ahead only on an
  // explicit yes.
  bool mAsk(const std::string& text) {
    if (m.m_AskYesNo) return m.m_AskYesNo(text);
    return m_Doc.mMessages() && m_Doc.mMessages()->mAskYesNo(text, MESSAGE_QUESTION);
  }
  void mOpen(const std::string& path) {
    if (m.m_Open)
      m.m_Open(path);
    else
      QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
  }
  // The help pages are read in the program's own help window.
  void mShowHelp(int request, int topic) {
    const std::string& folder = m_Doc.m_pGuiData->m_ProgramFolder;
    // The QPointer becomes null when the window is destroyed, so the next request makes a new one
    // instead of using a dead pointer.
    if (!m_Help) m_Help = new CHelpWindow(folder + "html/help/", &m_Frame);
    m_Help->mShowPage(HelpPagePath(folder, request, topic));
  }
  // Returns the chosen path, or an empty string when the dialog is cancelled; callers take empty
  // as the signal to stop without a change.
  std::string mChoose(int kind, bool open, const std::string& extension, const std::string& filter) {
    if (m.m_ChooseFile) return m.m_ChooseFile(kind, open, extension, filter);
    const int flags = kFileHideReadOnly | (kind == 4 ? kFileOverwritePrompt : 0);
    CTavikFileDialog dialog(kind, open, extension, "", flags, filter, &m_Frame);
    return dialog.DoModal() == IDOK ? dialog.GetPathName() : std::string();
  }

  // The table's picture made again for the window and card size, then drawn.
  void mRebuildTable() {
    // The size settings are put into the view's look before mLayoutFor, which lays the table out
    // for the current window. The scale is copied only when the size is fixed; otherwise the look
    // keeps the scale it has.
    const sGuiData& g = *m_Doc.m_pGuiData;
    m_View.mSyncLook();
    m_View.mLook().m_CardSizeFixed = g.m_CardSizeFixed;
    if (g.m_CardSizeFixed) m_View.mLook().m_CardScale = g.m_CardScale;
    m_View.mGraphics().mSetFullRedraw();
    m_View.mLayoutFor(m_View.width(), m_View.height());
    mRedraw();
  }
  // The common last step of the appearance changes. It also marks the document modified, so a mere
  // change of colour counts as a modification.
  void mRedraw() {
    m_Doc.m_pGuiData->m_FullRedraw = true;
    m_Doc.SetModifiedFlag(true);
    m_View.mRequestFullRedraw();
    m_View.update();
  }

  void mGameplaySettings() {
    // The callback loads the portraits before the redraw, so that the picture is drawn with the
    // new ones. RunGameplaySettings decides when to call it.
    RunGameplaySettings(m_Doc, &m_Frame, m.m_RunGameplaySheet, [this] {
      m_View.mSyncLook();
      m_View.mGraphics().mLoadPortraits();
      mRedraw();
    });
  }

  void mSaveOptionSet() {
    const std::string path = mChoose(3, false, "opt", kOptionSetFilter);
    if (path.empty()) return;
    // A failure (a full disk, a folder that cannot be written, a name the file cannot carry)
    // leaves the file as it was, and the user is told.
    if (!SaveOptionSet(m_Doc, path)) mWarn("The option set could not be saved to " + path + ".");
  }
  void mLoadOptionSet() {
    const std::string path = mChoose(3, true, "opt", kOptionSetFilter);
    if (path.empty()) return;
    // An unreadable game section: the factory settings put the partly read ones right.
    if (!LoadOptionSet(m_Doc, path)) {
      // The handler of the posted command, mResetFactorySettings, rebuilds the table itself, so
      // this path returns without doing it.
      m_Frame.mPostCommand(ID_RESET_FACTORY_SETTINGS);
      return;
    }
    mRebuildTable();
  }
  // The notice comes last, after the table has been rebuilt and the window maximised, so the user
  // reads it over the finished result.
  void mResetFactorySettings() {
    ResetFactorySettings(m_Doc);
    mRebuildTable();
    if (m.m_Maximise)
      m.m_Maximise();
    else
      m_Frame.showMaximized();
    mNotice(TextOf(7009, "Your options have been reset to defaults!"));
  }
  void mLoadScore() {
    const std::string path = mChoose(4, true, "kvs", kScoreFilter);
    if (path.empty()) return;
    // The follow-up is posted as a frame command: a started score goes on to the next deal, a
    // damaged one returns to the main screen. With the other results the screen stays as it is.
    switch (LoadScore(m_Doc, path)) {
      case LOAD_SCORE_STARTED:
        m_Frame.mPostCommand(ID_NEXT_DEAL);
        break;
      case LOAD_SCORE_DAMAGED:
        m_Frame.mPostCommand(ID_GOTO_MAIN_SCREEN);
        break;
      default:
        break;
    }
  }

  void mCardFaces(int value) {
    m_Doc.m_pGuiData->m_CardFaces = value;
    // The newspaper faces are drawn, not pictures: a redraw is enough.
    if (value == 0) {
      m_View.mSyncLook();
      mRedraw();
    } else {
      mRebuildTable();
    }
  }
  void mCardSize(int size) {
    sGuiData& g = *m_Doc.m_pGuiData;
    // The newspaper and easy-to-read faces come in one size.
    if (g.m_CardFaces == 0 || g.m_CardFaces == 7) return;
    // Size 3 sets the fixed flag and scale 3. Size 0 only clears the flag, and the old scale stays
    // stored without effect on the menu marks.
    g.m_CardSizeFixed = size != 0;
    if (size != 0) g.m_CardScale = size;
    mRebuildTable();
  }
  // The member pointer picks which colour field is read and written, so one handler serves all
  // four commands. A cancelled choice leaves the field, the view and the modified flag untouched.
  void mColour(int command, int sGuiData::*colour) {
    sGuiData& g = *m_Doc.m_pGuiData;
    int chosen = -1;
    if (m.m_ChooseColour) {
      chosen = m.m_ChooseColour(g.*colour);
    } else {
      const QColor c = QColorDialog::getColor(colourOf(g.*colour), &m_Frame);
      // A cancelled colour dialog returns an invalid QColor, which leaves chosen at -1.
      if (c.isValid()) chosen = bgrOf(c);
    }
    if (chosen < 0) return;
    g.*colour = chosen & 0xFFFFFF;
    m_View.mSyncLook();
    // The card back is a picture that has to be made again for a new colour. It reads its colour
    // from the view's look, hence after mSyncLook; the other colours need only the redraw.
    if (command == ID_COLOR_CARD_BACKS) m_View.mGraphics().mMakeCardBack(m_View.mLook().m_CardBackColor);
    mRedraw();
  }

  void mCheckForUpdate() {
    std::unique_ptr<CPageFetcher> fetcher = m.m_MakeFetcher ? m.m_MakeFetcher() : MakeUpdateFetcher(*m_Doc.m_pGuiData);
    const sShellContext& c = m_Doc.mContext();
    // The check holds a plain pointer to the fetcher, which stays owned by this function and has
    // to outlive the call. It is null when no update server is set and no hook supplies one.
    const sUpdateCheck check{c.m_Settings, c.m_MachineSettings, c.m_Messages, fetcher.get()};
    CMessageWindow window(TextOf(9219, "Checking for an update..."));
    window.mCreate(&m_Frame);
    const bool newer = CheckForUpdate(check);
    // The progress window is taken down before any answer or question appears.
    window.mDestroy();
    if (!newer) {
      mNotice(TextOf(9159, "You have the latest version of the software available."));
      return;
    }
    if (!mAsk(TextOf(9218, "There is a free update available for your Vivaze Tavik, would like to download it now?")))
      return;
    // No updater program is installed with this one: the update is fetched from the server's own
    // page, in the browser, and the program stays open.
    const std::string& server = m_Doc.m_pGuiData->m_UpdateServer;
    // Can be reached with an empty server when a hook supplied the fetcher; there is then no page
    // to open.
    if (server.empty()) return;
    if (m.m_Open)
      m.m_Open(server + "/");
    else
      QDesktopServices::openUrl(QUrl(QString::fromStdString(server + "/")));
  }

  CTavik15Doc& m_Doc;
  CMainFrame& m_Frame;
  CTavikView& m_View;
  sOptionWindows m;
  QPointer<CHelpWindow> m_Help;  // the frame's child, made on first use
};

}  // namespace

std::unique_ptr<CPageFetcher> MakeUpdateFetcher(const sGuiData& gui) {
  if (gui.m_UpdateServer.empty()) return nullptr;
  return std::make_unique<CHttpPageFetcher>(gui.m_UpdateServer);
}

// Any request other than 3 and 15 leads to the contents page. Request 15 with topic 98377 gives
// "html/help/98377.html" under the program folder.
std::string HelpPagePath(const std::string& programFolder, int request, int topic) {
  if (request == 3) return programFolder + "html/help/search.html";
  if (request == 15) return programFolder + "html/help/" + std::to_string(topic) + ".html";
  return programFolder + "html/help/contents.html";
}

void InstallOptionCommands(CTavik15Doc& doc, CMainFrame& frame, CTavikView& view, sOptionWindows windows) {
  // The commands live as long as the frame.
  auto* commands = new COptionCommands(doc, frame, view, std::move(windows));
  // The frame has no other hold on the object, so this connection is what frees it. The signal
  // comes from the QObject base destructor, after CMainFrame's own destructor has run, so the
  // object outlasts the frame's members.
  QObject::connect(&frame, &QObject::destroyed, [commands] { delete commands; });
  commands->mInstall();
}
