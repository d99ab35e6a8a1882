#include "frame/dialogs/LibraryCommands.h"
#include "frame/dialogs/LibraryDialogs.h"
#include "frame/dialogs/SmallDealDialogs.h"
#include "widgets/DealDialogs.h"
#include "widgets/TournamentBoardScoreDlg.h"

#include <memory>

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
  d.m_Tournaments = [parent](const std::string& file, bool sessions, std::string& title, std::string& path) {
    std::unique_ptr<CTournamentsDlg> dlg(sessions ? CTournamentsDlg::Sessions(file, parent)
                                                  : CTournamentsDlg::Events(file, parent));
    if (dlg->exec() != QDialog::Accepted) return false;
    title = dlg->m_strSelTitle;
    path = dlg->m_strSelPath;
    return true;
  };
  d.m_BoardScore = [parent](const sTournamentInfo& shown, bool cumulative, bool noReplay, const std::string& contract) {
    CTournamentBoardScoreDlg dlg(shown, cumulative, noReplay, QString::fromStdString(contract), parent);
    return dlg.exec();
  };
  d.m_PlayerName = [parent](std::string& name) { return AskPlayerName(parent, name); };
}
