#pragma once
// "Conventions Practice": the user chooses conventions, the practice database gives the
// situations of each, and a run finds deals for them on a worker thread (Stop ends it). The
// deals found, shuffled, become the document's list; Practice plays them.
//
// The dialog works on a copy of the pair profiles: adding a convention switches it on in the
// copy only, and the practice is played with mPracticeProfiles() (the copy with the database's
// East-West adjustments); the user's own profiles stay as they were.

#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/GeneratedDeals.h"
#include "frame/dialogs/GameDialog.h"
#include "generator/ConvPracticeDB.h"
#include "generator/DealGenerator.h"

class QListWidget;

class CConventionPracticeDlg : public CGameDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxDealsPerConvention = 500;

  CConventionPracticeDlg(const std::string& databasePath, const CFixedLenVecPartnership2<sPairProfile>& profiles,
                         std::vector<sGeneratedDeal>& deals, int seed, QWidget* parent);
  ~CConventionPracticeDlg() override;

  std::vector<int> mChosenItems;
  int mDealsPerConvention = 8;
  int mSeed = 1;
  bool mNearMisses = true;
  bool mAnnounce = true;

  std::function<void(const QString&)> m_Show;
  std::function<bool(std::string& path)> m_ChooseSavePath;
  // The shuffle's seed after a run.
  std::function<int()> m_NextSeed;

  // The practice's profiles: the user's with the chosen conventions on, and the database's
  // East-West adjustments once a run has read it.
  const CFixedLenVecPartnership2<sPairProfile>& mPracticeProfiles() const { return m_Practice; }
  bool mIsRunning() const { return m_Run != nullptr; }

  void mFillConventionLists();
  void mOnAddConvention();
  void mOnRemoveConvention();
  void mOnGenerate();
  void mGenerate();
  void mOnStop();
  void mOnSaveDeals();
  bool mReadControls(QString& wrong);
  bool mWaitForRun(int timeoutMs);

 protected:
  void mInitDialog() override;
  void done(int r) override;

 private:
  void mPoll();
  void mFinish();
  void mSetIdleControls(bool idle);
  QListWidget* mList(int id) const;

  std::string m_DatabasePath;
  CFixedLenVecPartnership2<sPairProfile> m_Profiles;  // the user's, with the chosen conventions
  CFixedLenVecPartnership2<sPairProfile> m_Practice;
  std::vector<int> m_TypesInDatabase;
  std::string m_LoadError;  // said when the dialog shows
  std::vector<sGeneratedDeal>& m_Deals;
  std::unique_ptr<CConvPracticeDB> m_Db;  // outlives the run: it owns the constraints
  std::unique_ptr<CGeneratorRun> m_Run;
  QTimer m_Poll;
  int m_ShownFound = -1;
};

// The name of a practice convention (string 4800 + item).
QString PracticeItemName(int item);
