#pragma once
// The main window's "Bidding Flowcharts" command: the computer works out the call for the seat
// on turn (a hint that is not shown), the chart list opens on the chart that chose that call,
// with the decision path the chart took laid on it, and the chosen chart opens in the viewer.
// Enabled while an auction runs at a table where a person plays.

#include <functional>
#include <string>

class CTavik15Doc;
class CMainFrame;
class CGameFlow;
class CFlowchartSelectDlg;
class CFlowchartViewDlg;

class CFlowchartCommand {
 public:
  // The chart files lie in `programFolder` + "Flowcharts/".
  CFlowchartCommand(CTavik15Doc& doc, CMainFrame& frame, CGameFlow& flow, std::string programFolder);
  ~CFlowchartCommand();
  CFlowchartCommand(const CFlowchartCommand&) = delete;
  CFlowchartCommand& operator=(const CFlowchartCommand&) = delete;

  bool mEnabled() const;
  void mRun();

  // How the two dialogs run: modally unless a test drives them (the result: 1 OK, 2 Cancel).
  std::function<int(CFlowchartSelectDlg&)> m_RunSelect;
  std::function<int(CFlowchartViewDlg&)> m_RunViewer;

 private:
  void mComputeHint();

  CTavik15Doc& m_Doc;
  CMainFrame& m_Frame;
  CGameFlow& m_Flow;
  std::string m_Folder;
};
