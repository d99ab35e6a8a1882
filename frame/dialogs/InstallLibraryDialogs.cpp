#include <QDesktopServices>
#include <QMainWindow>
#include <QUrl>
#include <memory>

#include "document/CallTexts.h"
#include "document/Document.h"
#include "document/GameData.h"
#include "platform/SettingsStore.h"
#include "table/GuessedContract.h"
#include "frame/dialogs/LibraryCommands.h"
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

}  // namespace

void InstallLibraryDialogs(CLibraryCommands& commands, QWidget* parent) {
  sLibraryDialogs& d = commands.m_Dialogs;
  d.m_Library = [parent](CTavik15Doc&) {
    CPersonalPlayLibraryDlg dlg(parent);
    return dlg.exec();
  };
  d.m_DealsList = [parent](const std::string& path, int subMode, int& row, sDealRecord& board) {
    CDealsListDlg dlg(path, subMode, parent);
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
