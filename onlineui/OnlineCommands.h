#pragma once
// Online play in the program's windows: the Play Online command, the bidding box's and the
// view's calls and cards, Claim and Take Back, the frame's commands of the online table, and
// the host's game for the table.

#include <memory>

class CTavik15Doc;
class CMainFrame;
class CTavikView;
class CGameFlow;
class CDealCommands;
class COnlineTablePlay;

std::unique_ptr<COnlineTablePlay> InstallOnlinePlay(CTavik15Doc& doc, CMainFrame& frame, CTavikView& view,
                                                  CGameFlow& flow, CDealCommands& dealCommands);
