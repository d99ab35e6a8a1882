#pragma once
// The real dialogs of a deal behind the game flow's dialog hooks. The program installs them once
// with its flow; a test may install them too and answer them through their own buttons.

class CGameFlow;
class QWidget;

// The dialogs of the screen commands open over the main frame; the Contract dialog over the
// bidding box while it is there.
void InstallGameDialogs(CGameFlow& flow, QWidget* frame);
