#include "settings/PairOptionCommands.h"

#include <QDialog>
#include <QMessageBox>

#include "document/Document.h"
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

// Command numbers: NS and EW pair options, the opening screen's NS and EW profile areas, its
// skill level area.
constexpr int kNsPairOptions = 32791;
constexpr int kEwPairOptions = 32792;
constexpr int kOpeningEditNs = 32890;
constexpr int kOpeningEditEw = 32891;
constexpr int kOpeningSkillLevel = 32889;
constexpr int kSimpleNsPairOptions = 32869;
constexpr int kSimpleEwPairOptions = 32870;
}  // namespace

void RunPairOptionsCommand(CTavik15Doc& doc, int side, bool fromOpeningScreen, QWidget* parent,
                           const sPairOptionWindows& windows) {
  CConventionCardDlg dlg(doc, side, parent);
  sPairOptionsRun run{doc, side, fromOpeningScreen, {}, {}, {}, {}};
  run.m_RunCardDialog = [&] {
    if (!windows.m_RunCard) return dlg.mRun();
    dlg.mInitialise();
    return windows.m_RunCard(dlg);
  };
  run.m_SettingsChanged = [&] { return dlg.m_bSettingsChanged; };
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
  dlg.mSetSkills(g.m_PairProfiles[0].m_levels.m_biddingLevel + 1, g.m_PairProfiles[1].m_levels.m_biddingLevel + 1);
  const int code = windows.m_RunSkill ? windows.m_RunSkill(dlg) : dlg.exec();
  if (code != 1) return;
  SetSkillLevels(doc, dlg.mSkill(0), dlg.mSkill(1));
}

void InstallPairOptionCommands(CTavik15Doc& doc, CMainFrame& frame, sPairOptionWindows windows) {
  auto pairOptions = [&doc, &frame, windows](int side, bool opening) {
    return [&doc, &frame, windows, side, opening] { RunPairOptionsCommand(doc, side, opening, &frame, windows); };
  };
  frame.mSetHandler(kNsPairOptions, pairOptions(0, false));
  frame.mSetHandler(kEwPairOptions, pairOptions(1, false));
  frame.mSetHandler(kOpeningEditNs, pairOptions(0, true));
  frame.mSetHandler(kOpeningEditEw, pairOptions(1, true));
  frame.mSetHandler(kOpeningSkillLevel, [&doc, &frame, windows] { RunSkillLevelCommand(doc, &frame, windows); });
  for (int side = 0; side < 2; ++side)
    frame.mSetHandler(side == 0 ? kSimpleNsPairOptions : kSimpleEwPairOptions,
                      [&doc, &frame, windows, side] { RunSimplePairOptionsCommand(doc, side, &frame, windows.m_RunSimpleCard); });
  // Greyed only while a deal runs at a table of computer players alone.
  for (int command : {kNsPairOptions, kEwPairOptions, kSimpleNsPairOptions, kSimpleEwPairOptions})
    frame.mSetEnabledWhen(command, [&doc] { return !IsComputerOnlyTable(doc); });
}
