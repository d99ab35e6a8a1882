#pragma once
// The real dialogs of a deal behind the game flow's dialog hooks. The program installs them once
// with its flow; a test may install them too and answer them through their own buttons.

class CGameFlow;
class QWidget;

// The dialogs of the screen commands are children of the main frame, never of a window that a
// command run inside their loops may delete; the Contract dialog stands over the bidding box.
// The score dialogs sit in stats/, above the frame: InstallScoreDialogs() fills their hook.
void InstallGameDialogs(CGameFlow& flow, QWidget* frame);
