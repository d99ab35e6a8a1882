/*
 * Binds the frame's command ids to handlers that open the card dialog, the wizard, the simple card
 * dialog or the skill dialog on one document. The pair-options command builds a set of callbacks
 * around its windows and hands them to RunPairOptions, which decides when each window opens. Each
 * window has a hook in sPairOptionWindows; an unset hook lets the real window run. Side 0 is NS
 * and side 1 is EW throughout.
 */
#include "settings/PairOptionCommands.h"

#include <QDialog>
#include <QMessageBox>

#include "document/Document.h"
#include "document/FrameCommands.h"
#include "document/PairOptions.h"
#include "document/TableQuestions.h"
#include "frame/MainFrame.h"
#include "settings/ConventionCardDlg.h"
#include "settings/ProfileWizard.h"
#include "settings/SimpleConventionCardDlg.h"
#include "settings/SkillSpeedDlg.h"

namespace {
const char* const kFixedCardNotice =
    "You are attempting to edit a default (fixed) convention card that came with Vivaze Tavik.\n\nIf you would like "
    "to edit this card,\nplease click on the 'New' button on the next window and you will make\na copy of this "
    "convention card that you can edit.\n\nOr you may select a different convention card from the list (of already "
    "existing cards).";

}  // namespace

void RunPairOptionsCommand(CTavik15Doc& doc, int side, bool fromOpeningScreen, QWidget* parent,
                           const sPairOptionWindows& windows) {
  // One card dialog serves the whole command, so m_SettingsChanged reads the flag from the same
  // object that m_RunCardDialog ran. The callbacks hold references to locals and must not be kept
  // after this function returns.
  CConventionCardDlg dlg(doc, side, parent);
  sPairOptionsRun run{doc, side, fromOpeningScreen, {}, {}, {}, {}};
  run.m_RunCardDialog = [&] {
    if (!windows.m_RunCard) return dlg.mRun();
    dlg.mInitialise();
    return windows.m_RunCard(dlg);
  };
  run.m_SettingsChanged = [&] { return dlg.m_bSettingsChanged; };
  // A fresh wizard is built on each call, so its copy for Cancel is taken from the working profile
  // as it stands at that moment.
  run.m_RunWizard = [&](bool edit) {
    CProfileWizard wizard(doc, side, edit, parent);
    const int code = windows.m_RunWizard ? windows.m_RunWizard(wizard) : wizard.exec();
    return code == QDialog::Accepted;
  };
  run.m_ShowFixedCardNotice = [&] {
    if (windows.m_Notice)
      windows.m_Notice(kFixedCardNotice);
    else
      QMessageBox::information(parent, "Vivaze Tavik 29", kFixedCardNotice);
  };
  RunPairOptions(run);
}

void RunSkillLevelCommand(CTavik15Doc& doc, QWidget* parent, const sPairOptionWindows& windows) {
  sGameData& g = *doc.m_pGameData;
  CSkillSpeedDlg dlg(parent);
  // The dialog is given the stored bidding level plus one: a stored 2 is passed as 3. A result
  // other than 1 leaves the levels untouched.
  dlg.mSetSkills(g.m_PairProfiles[0].m_levels.m_biddingLevel + 1, g.m_PairProfiles[1].m_levels.m_biddingLevel + 1);
  const int code = windows.m_RunSkill ? windows.m_RunSkill(dlg) : dlg.exec();
  if (code != 1) return;
  SetSkillLevels(doc, dlg.mSkill(0), dlg.mSkill(1));
}

void InstallPairOptionCommands(CTavik15Doc& doc, CMainFrame& frame, sPairOptionWindows windows) {
  // The handlers keep references to the document and the frame, which must outlive them, but each
  // holds its own copy of the hooks, so the caller's argument may go away.
  auto pairOptions = [&doc, &frame, windows](int side, bool opening) {
    return [&doc, &frame, windows, side, opening] { RunPairOptionsCommand(doc, side, opening, &frame, windows); };
  };
  frame.mSetHandler(ID_NS_PAIR_OPTIONS, pairOptions(0, false));
  frame.mSetHandler(ID_EW_PAIR_OPTIONS, pairOptions(1, false));
  frame.mSetHandler(ID_OPENING_EDIT_NS_PROFILE, pairOptions(0, true));
  frame.mSetHandler(ID_OPENING_EDIT_EW_PROFILE, pairOptions(1, true));
  frame.mSetHandler(ID_OPENING_SKILL_LEVEL, [&doc, &frame, windows] { RunSkillLevelCommand(doc, &frame, windows); });
  for (int side = 0; side < 2; ++side)
    frame.mSetHandler(side == 0 ? ID_SIMPLIFIED_NS_PAIR_OPTIONS : ID_SIMPLIFIED_EW_PAIR_OPTIONS,
                      [&doc, &frame, windows, side] { RunSimplePairOptionsCommand(doc, side, &frame, windows.m_RunSimpleCard); });
  // Greyed only while a deal runs at a table of computer players alone.
  for (int command :
       {ID_NS_PAIR_OPTIONS, ID_EW_PAIR_OPTIONS, ID_SIMPLIFIED_NS_PAIR_OPTIONS, ID_SIMPLIFIED_EW_PAIR_OPTIONS})
    frame.mSetEnabledWhen(command, [&doc] { return !IsComputerOnlyTable(doc); });
}
