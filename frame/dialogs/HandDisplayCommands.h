#pragma once
// The main window's commands that change which hands the table shows or show information
// without changing the deal: Show All, Show East/West, Show North/South, Show Current Player,
// North's hand in dummy style, Display Score, and the hand read-out by card sounds (F12 the seat
// on turn, F11 dummy). The rules lie in document/HandDisplay.h.

#include <memory>
#include <vector>

class CTavik15Doc;
class CMainFrame;
class CGameFlow;
class QShortcut;

class CHandDisplayCommands {
 public:
  // Display Score shows the dialogs of the flow's score hook.
  CHandDisplayCommands(CTavik15Doc& doc, CMainFrame& frame, CGameFlow& flow);
  ~CHandDisplayCommands();
  CHandDisplayCommands(const CHandDisplayCommands&) = delete;
  CHandDisplayCommands& operator=(const CHandDisplayCommands&) = delete;

 private:
  void mRegister(int command, void (CHandDisplayCommands::*handler)(), bool (*enabled)(const CTavik15Doc&),
                 bool (*checked)(const CTavik15Doc&));
  void mRedraw();
  void mShowAll();
  void mShowEastWest();
  void mShowNorthSouth();
  void mShowCurrentPlayer();
  void mNorthDummyStyle();
  void mDisplayScore();
  void mReadHand(bool dummy);

  CTavik15Doc& m_Doc;
  CMainFrame& m_Frame;
  CGameFlow& m_Flow;
  std::vector<std::unique_ptr<QShortcut>> m_ReadOutKeys;
};
