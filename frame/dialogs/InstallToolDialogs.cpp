/*
 * Gives the tool commands their deal generator and convention practice dialogs. Both closures take
 * the first seed from the random state in the document's game data, run the dialog modally and
 * return its answer. The dialogs get further seeds and a save path through callbacks, so they
 * touch neither the document nor the file box directly.
 */
#include "document/Document.h"
#include "document/Utilities.h"
#include "frame/dialogs/ConventionPracticeDlg.h"
#include "frame/dialogs/DealGeneratorDlg.h"
#include "frame/dialogs/ToolCommands.h"
#include "widgets/TavikFileDialog.h"

namespace {

// "Generated Deals" files in the user's folder of generated deals.
std::function<bool(std::string&)> saveChooser(QWidget* parent) {
  // On anything but IDOK the path keeps its value and false is returned.
  return [parent](std::string& path) {
    CTavikFileDialog dlg(2, false, "dgf", "", 6, "Generated Deals (*.dgf)|*.dgf|All Files (*.*)|*.*||", parent);
    if (dlg.DoModal() != IDOK) return false;
    path = dlg.GetPathName();
    return true;
  };
}

}  // namespace

void InstallToolDialogs(CToolCommands& commands, QWidget* parent) {
  commands.m_Dialogs.m_DealGenerator = [parent](CTavik15Doc& doc, std::vector<sGeneratedDeal>& deals) {
    sGameData& g = *doc.m_pGameData;
    CDealGeneratorDlg dlg(g.m_PairProfiles, deals, Ran0(&g.m_RandomState), parent);
    // The dialog itself is the parent, so the file box opens over the modal dialog and not behind
    // it.
    dlg.m_ChooseSavePath = saveChooser(&dlg);
    // The captured reference points into the document's game data, which has to outlast the
    // dialog.
    dlg.m_NextSeed = [&g] { return Ran0(&g.m_RandomState); };
    return dlg.exec();
  };
  commands.m_Dialogs.m_ConventionPractice = [parent](CTavik15Doc& doc, const std::string& database,
                                                     std::vector<sGeneratedDeal>& deals,
                                                     CFixedLenVecPartnership2<sPairProfile>& profiles, bool& announce) {
    sGameData& g = *doc.m_pGameData;
    CConventionPracticeDlg dlg(database, profiles, deals, Ran0(&g.m_RandomState), parent);
    dlg.m_ChooseSavePath = saveChooser(&dlg);
    dlg.m_NextSeed = [&g] { return Ran0(&g.m_RandomState); };
    const int answer = dlg.exec();
    // Profiles and the announce choice go back to the caller only on answer 1.
    if (answer == 1) {
      profiles = dlg.mPracticeProfiles();
      announce = dlg.mAnnounce;
    }
    return answer;
  };
}
