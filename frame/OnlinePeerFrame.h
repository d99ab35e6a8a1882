#pragma once
// The main frame while a peer-to-peer session runs: its timer 1 gives the session its turn (the
// session's own events, then one received record a tick), and the table requests of the menus
// go to the session instead of the table (Take Back, Claim, Next Deal, the score step and the
// start of a deal, which the host deals for every peer). Back to the main menu ends the session.

class CMainFrame;
class CTavik15Doc;
class QTimer;

inline constexpr int kOnlineTimerMs = 20;

// Sets the frame's command filter and starts timer 1 (it does nothing while no session runs).
QTimer* InstallOnlinePeerFrame(CMainFrame& frame, CTavik15Doc& doc);
// The filter itself: true when the session took the command.
bool OnlinePeerTakesCommand(CTavik15Doc& doc, int command, bool (*confirm)(const char*) = nullptr);
