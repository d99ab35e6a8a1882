#pragma once
// The main frame's pair-option commands: NS and EW Pair Options (the Convention Card dialog and
// the wizard behind its New and Edit), the simplified NS and EW Pair Options, the opening
// screen's edit-profile areas and its skill level area. The program installs them once; tests may answer the windows through the hooks.

#include <functional>

class CMainFrame;
class CTavik15Doc;
class CConventionCardDlg;
class CProfileWizard;
class CSkillSpeedDlg;
class CSimpleConventionCardDlg;
class QWidget;

struct sPairOptionWindows {
  // Each runs its window modally and returns its end code; unset, the window's own loop runs.
  std::function<int(CConventionCardDlg&)> m_RunCard;
  std::function<int(CProfileWizard&)> m_RunWizard;
  std::function<int(CSkillSpeedDlg&)> m_RunSkill;
  std::function<int(CSimpleConventionCardDlg&)> m_RunSimpleCard;
  std::function<void(const char* text)> m_Notice;
};

void InstallPairOptionCommands(CTavik15Doc& doc, CMainFrame& frame, sPairOptionWindows windows = {});

// One pair-options command for `side`; `fromOpeningScreen` for the opening screen's areas.
void RunPairOptionsCommand(CTavik15Doc& doc, int side, bool fromOpeningScreen, QWidget* parent,
                           const sPairOptionWindows& windows);
void RunSkillLevelCommand(CTavik15Doc& doc, QWidget* parent, const sPairOptionWindows& windows);
