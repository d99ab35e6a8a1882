#pragma once
// The opening screen's deal tools: "Deal Generator" (find deals of a wanted shape and play them)
// and "Convention Practice" (play deals made for chosen conventions, South the user). Each sets
// the game up for its kind of deals, runs its dialog, builds the table and starts the first deal;
// the opening screen gives the game settings back as they were, pair profiles included.
//
// The dialogs come in through sToolDialogs so that the commands run under test with scripted
// answers; InstallToolDialogs sets the program's own windows. A dialog left unset answers Cancel.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/GeneratedDeals.h"
#include "profile/PairProfile.h"

class CTavik15Doc;
class CMainFrame;
class CGameFlow;
class QWidget;

struct sToolDialogs {
  // Fills the deal list; 1 Play, 2 Exit.
  std::function<int(CTavik15Doc&, std::vector<sGeneratedDeal>& deals)> m_DealGenerator;
  // Fills the deal list and the practice's profiles; 1 Practice, 2 Cancel.
  std::function<int(CTavik15Doc&, const std::string& database, std::vector<sGeneratedDeal>& deals,
                    CFixedLenVecPartnership2<sPairProfile>& profiles, bool& announce)>
      m_ConventionPractice;
};

class CToolCommands {
 public:
  CToolCommands(CTavik15Doc& doc, CMainFrame& frame, CGameFlow& flow, const std::string& programFolder);
  ~CToolCommands();
  CToolCommands(const CToolCommands&) = delete;
  CToolCommands& operator=(const CToolCommands&) = delete;

  sToolDialogs m_Dialogs;

  void mDealGenerator();
  void mConventionPractice();
  // The practice text table of the game's language (set when a practice starts).
  const std::string& mPracticeTextPath() const { return m_PracticeTextPath; }

 private:
  struct sSavedSettings;
  void mSave();
  void mRestore();
  bool mStartGame();

  CTavik15Doc& m_Doc;
  CMainFrame& m_Frame;
  CGameFlow& m_Flow;
  std::string m_ProgramFolder;
  std::string m_PracticeTextPath;
  std::unique_ptr<sSavedSettings> m_Saved;
  std::function<void()> m_PreviousOnMainScreen;
};

void InstallToolDialogs(CToolCommands& commands, QWidget* parent);
