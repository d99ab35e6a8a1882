#include <QDesktopServices>
#include <QMainWindow>
#include <QUrl>
#include <memory>

#include "document/CallTexts.h"
#include "document/Document.h"
#include "document/GameData.h"
#include "platform/SettingsStore.h"
#include "table/GuessedContract.h"
#include "core/GameMode.h"
#include "deals/DealReplay.h"
#include "document/GuiData.h"
#include "frame/MainFrame.h"
#include "frame/MessageWindow.h"
#include "frame/dialogs/DealWindows.h"
#include "frame/dialogs/LibraryCommands.h"
#include "widgets/TavikView.h"
#include "frame/dialogs/LibraryDialogs.h"
#include "frame/dialogs/MatchDialogs.h"
#include "frame/dialogs/SmallDealDialogs.h"
#include "platform/Folders.h"
#include "widgets/DealDialogs.h"
#include "widgets/TournamentBoardScoreDlg.h"

namespace {

// The contract and result that most likely gave another table's North-South score on the board
// at the table; empty when no contract gives it.
QString GuessedContractText(CTavik15Doc& doc, int score) {
  if (!doc.m_pTS || !doc.m_pTsHelperArrays) return QString();
  const CTableSupervisor& t = *doc.m_pTS;
  sGuessedContract g;
  try {
    g = GuessContractFromScore(score, t.m_Vulnerable[0], t.m_Vulnerable[1], t.m_Deal, t.m_Dealer, *doc.m_pTsHelperArrays);
  } catch (const std::exception&) {
    return QString();
  }
  if (g.m_Contract == 133) return QString();
  std::string text = ContractText(g.m_Contract, g.m_Declarer, g.m_Doubling);
  if (g.m_Contract != 0) text += ResultText(g.m_Contract, g.m_Tricks);
  return QString::fromStdString(text).trimmed();
}

// A dialog of the table, centred on the main window and then over its card table, which leaves
// out the text column on the right.
void PlaceOverTable(QWidget& dlg, QWidget* parent, const sGuiData& gui) {
  QWidget* owner = parent ? parent->window() : nullptr;
  if (!owner) return;
  dlg.adjustSize();
  const QRect area = owner->frameGeometry();
  const QSize size = dlg.size();
  const int y = area.top() + (area.height() - size.height()) / 2;
  dlg.move(CMessageWindow::TableX(area.width(), gui.m_TableTextColWidth, size.width(), area.left()), y);
}

// The Deals List shows the deal of its row on the table, and a library deal's auction and play
// in the review windows when the library settings ask for them (never in the challenges, whose
// auction is the user's to find).
sDealsListPreviews DealsListPreviews(CTavik15Doc& doc, QWidget* parent) {
  sDealsListPreviews p;
  auto* frame = qobject_cast<CMainFrame*>(parent);
  p.m_ShowOnTable = [&doc, frame](const sDealRecord& record) {
    doc.m_DealRecord = record;
    if (!doc.m_pTS || !doc.m_pTsHelperArrays) return;
    // A step the table refuses leaves it where it stopped: it still shows the hands.
    DealLibraryApplyDeal(doc.m_DealRecord, *doc.m_pTS, *doc.m_pTsHelperArrays);
    doc.m_TableState = doc.m_pTS->mGetState();
    if (doc.m_pGuiData) doc.m_pGuiData->m_FullRedraw = true;
    if (frame && frame->mView()) {
      frame->mView()->mRequestFullRedraw();
      frame->mView()->update();
    }
  };
  const sGuiData* gui = doc.m_pGuiData.get();
  const bool challenge = doc.m_pGameData && doc.m_pGameData->m_GameMode == GAME_MODE_CHALLENGES;
  if (!gui || challenge) return p;
  if (gui->m_PplDisplayAuction)
    p.m_MakeAuction = [](const sDealRecord& record, QWidget* owner) -> QWidget* {
      return new CReviewBiddingDlg(AuctionOfRecord(record), owner);
    };
  if (gui->m_PplDisplayPlay)
    p.m_MakePlay = [](const sDealRecord& record, QWidget* owner) -> QWidget* {
      return new CReviewPlayDlg(PlayOfRecord(record), owner);
    };
  return p;
}

}  // namespace

void InstallLibraryDialogs(CLibraryCommands& commands, QWidget* parent) {
  sLibraryDialogs& d = commands.m_Dialogs;
  d.m_Library = [parent](CTavik15Doc&) {
    CPersonalPlayLibraryDlg dlg(parent);
    return dlg.exec();
  };
  d.m_DealsList = [parent, &commands](const std::string& path, int subMode, int& row, sDealRecord& board) {
    CTavik15Doc& doc = commands.mDoc();
    CDealsListDlg dlg(path, subMode, parent, DealsListPreviews(doc, parent));
    if (doc.m_pGuiData) PlaceOverTable(dlg, parent, *doc.m_pGuiData);
    if (dlg.exec() != QDialog::Accepted || !dlg.mHasBoard()) return false;
    row = dlg.mSelectedRow();
    board = dlg.mBoard();
    return true;
  };
  d.m_Tournaments = [parent, &commands](const std::string& file, bool sessions, std::string& title, std::string& path) {
    std::unique_ptr<CTournamentsDlg> dlg(sessions ? CTournamentsDlg::Sessions(file, parent)
                                                  : CTournamentsDlg::Events(file, parent));
    CTavik15Doc& doc = commands.mDoc();
    if (!sessions && doc.m_pGameData)
      dlg->mSetScoresFolder(WithTrailingSeparator(doc.m_pGameData->m_UserFolder) + "My Tournament Scores/", doc.mMessages());
    if (dlg->exec() != QDialog::Accepted) return false;
    title = dlg->m_strSelTitle;
    path = dlg->m_strSelPath;
    return true;
  };
  d.m_Challenges = [parent](const std::string& listFile, std::string& title, std::string& path) {
    std::unique_ptr<CTournamentsDlg> dlg(CTournamentsDlg::Challenges(listFile, parent));
    if (dlg->mCount() > 0) dlg->mSelect(0);
    if (dlg->exec() != QDialog::Accepted) return false;
    title = dlg->m_strSelTitle;
    path = dlg->m_strSelPath;
    return true;
  };
  CTavik15Doc& doc = commands.mDoc();
  d.m_BoardScore = [parent, &doc](const sTournamentInfo& shown, bool cumulative, bool noReplay,
                                  const std::string& contract) {
    CTournamentBoardScoreDlg dlg(shown, cumulative, noReplay, QString::fromStdString(contract), parent);
    dlg.m_Messages = doc.mMessages();
    // The other tables' results are read on the board just played, at its vulnerability.
    if (!cumulative && doc.m_pTS) dlg.mSetVulnerability(doc.m_pTS->m_Vulnerable[0], doc.m_pTS->m_Vulnerable[1]);
    if (doc.m_pGuiData) PlaceOverTable(dlg, parent, *doc.m_pGuiData);
    CSettingsStore* settings = doc.mContext().m_Settings;
    const bool ticked = settings && settings->mReadInt(kGuiDataSection, "GuessContract", 0) != 0;
    auto store = [settings](bool on) {
      if (settings) settings->mWriteInt(kGuiDataSection, "GuessContract", on ? 1 : 0);
    };
    // The other tables' contracts are guessed on the board just played; between boards (the
    // standings of a run resumed) there is none to guess on.
    std::function<QString(int)> guess;
    if (!cumulative && doc.m_pTS && doc.m_pTsHelperArrays && doc.m_pTS->m_Deal.mIsValid())
      guess = [&doc](int score) { return GuessedContractText(doc, score); };
    dlg.mSetGuessing(ticked, guess, store);
    return dlg.exec();
  };
  d.m_PlayerName = [parent](std::string& name) { return AskPlayerName(parent, name); };
  // The page is our own file in the program folder; it is opened only when it is there.
  d.m_OpenPage = [](const std::string& page) {
    if (FileExists(page)) QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(page)));
  };

  d.m_LibraryScreen = [parent](CTavik15Doc& doc, sLibraryTexts& texts, bool locked) {
    CPplMainDlg dlg(doc, parent);
    dlg.m_bEntryLocked = locked;
    dlg.m_strDealName = QString::fromStdString(texts.m_Name);
    dlg.m_strDescription = QString::fromStdString(texts.m_Description);
    dlg.m_strCommentary = QString::fromStdString(texts.m_Commentary);
    const int answer = dlg.exec();
    if (answer != 2) texts = {dlg.m_strDealName.toStdString(), dlg.m_strDescription.toStdString(),
                              dlg.m_strCommentary.toStdString()};
    return answer;
  };
  d.m_BiddingFootnote = [parent](CTavik15Doc& doc, std::vector<sNamedValue>& footnotes) {
    CBiddingFootnoteDlg dlg(AuctionOfRecord(doc.m_DealRecord), doc.mMessages(), parent);
    dlg.m_Gui = doc.m_pGuiData.get();
    for (size_t i = 0; i < footnotes.size() && i < 3; ++i) {
      dlg.m_footnoteCall[i] = footnotes[i].m_Value;
      dlg.m_footnoteText[i] = QString::fromStdString(footnotes[i].m_Text);
    }
    if (dlg.exec() != 1) return false;
    footnotes.clear();
    for (size_t i = 0; i < 3; ++i) footnotes.push_back({dlg.m_footnoteCall[i], dlg.m_footnoteText[i].toStdString()});
    return true;
  };
  d.m_LastCriticalTrick = [parent](CTavik15Doc& doc, int& trick) {
    CLastCriticalTrickDlg dlg(PlayOfRecord(doc.m_DealRecord), doc.mMessages(), parent);
    dlg.m_criticalTrick = trick;
    if (dlg.exec() != 1) return false;
    trick = dlg.m_criticalTrick;
    return true;
  };
  auto enter = std::make_shared<std::unique_ptr<CPplEnterDlg>>();
  d.m_ShowEnterWindow = [enter, parent](const std::function<void()>& stop) {
    if (!*enter) {
      *enter = std::make_unique<CPplEnterDlg>(parent);
      // Over the table's top-left corner, clear of the menus and the tool bar.
      auto* frame = qobject_cast<QMainWindow*>(parent);
      QWidget* table = frame && frame->centralWidget() ? frame->centralWidget() : parent;
      (*enter)->move(table ? table->mapToGlobal(QPoint(10, 20)) : QPoint(10, 20));
    }
    (*enter)->m_StopEntry = stop;
    (*enter)->show();
    (*enter)->raise();
  };
  d.m_ReleaseEnterWindow = [enter] {
    // Released later from the event loop: the call may come from the window's own button.
    if (!*enter) return;
    CPplEnterDlg* window = enter->release();
    window->hide();
    window->deleteLater();
  };
}
