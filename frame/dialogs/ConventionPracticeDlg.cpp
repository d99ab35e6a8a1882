/*
 * Lets the player choose conventions, searches for deals that practise them and hands the result
 * over in m_Deals. Generating opens the database for the chosen items and starts a CGeneratorRun
 * on its deal specs; a timer then polls the run for progress, and mFinish collects the deals once
 * it has ended. m_Run being set is what marks a search as under way, and the run must be destroyed
 * before m_Db, whose data it reads. The same button starts and stops the search.
 */
#include "frame/dialogs/ConventionPracticeDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace {

// A set hook replaces the message box entirely, so no modal loop runs in that case.
void showMessage(const std::function<void(const QString&)>& hook, QWidget* parent, const QString& text) {
  if (hook) {
    hook(text);
    return;
  }
  QMessageBox::information(parent, "Vivaze Tavik 29", text);
}

// Parsing goes through 64 bits so that a number such as 3000000000 is read and then refused by the
// range test rather than cut down. On failure value is left untouched.
bool readInt(const QString& text, int& value) {
  bool ok = false;
  const long long v = text.trimmed().toLongLong(&ok);
  if (!ok || v < INT_MIN || v > INT_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

constexpr int kAvailable = 1656, kChosen = 1657, kDealNumbers = 1700;

}  // namespace

// An item without a string still gets a distinct name: item 57 becomes "Convention 57".
QString PracticeItemName(int item) {
  const QString name = DialogText(4800 + item, "");
  return name.isEmpty() ? QString("Convention %1").arg(item) : name;
}

CConventionPracticeDlg::CConventionPracticeDlg(const std::string& databasePath,
                                               const CFixedLenVecPartnership2<sPairProfile>& profiles,
                                               std::vector<sGeneratedDeal>& deals, int seed, QWidget* parent)
    : CGameDialog(parent, "Conventions Practice"),
      m_DatabasePath(databasePath),
      m_Profiles(profiles),
      m_Practice(profiles),
      m_Deals(deals) {
  mSeed = CDealGenerator::ClampSeed(seed);
  // The conventions that the database has situations for.
  std::vector<int> all;
  // Every deal type is requested once, just to learn which ones the database holds. The loop below
  // keeps each type a single time, in order of first appearance.
  for (int t = 0; t <= CConvPracticeDB::kMaxDealType; ++t) all.push_back(t);
  const CConvPracticeDB everything(m_DatabasePath, all, true, m_Profiles);
  m_LoadError = everything.mError();
  for (const DealSpec& s : everything.m_dealSpecs)
    if (std::find(m_TypesInDatabase.begin(), m_TypesInDatabase.end(), s.m_dealType) == m_TypesInDatabase.end())
      m_TypesInDatabase.push_back(s.m_dealType);

  auto* layout = new QVBoxLayout(this);
  auto* lists = new QGridLayout;
  lists->addWidget(new QLabel("Conventions to practice", this), 0, 0);
  lists->addWidget(new QLabel("Available conventions", this), 0, 2);
  for (int id : {kChosen, kAvailable}) {
    auto* l = new QListWidget(this);
    l->setSortingEnabled(true);
    l->setMinimumWidth(QFontMetrics(l->font()).horizontalAdvance("Lebensohl Over Overcall Of 1NT") + 40);
    mRegister(id, l);
    lists->addWidget(l, 1, id == kChosen ? 0 : 2);
  }
  auto* arrows = new QVBoxLayout;
  arrows->addStretch();
  arrows->addWidget(mAddButton(1659, "<-----"));
  arrows->addWidget(mAddButton(1658, "----->"));
  arrows->addStretch();
  lists->addLayout(arrows, 1, 1);
  layout->addLayout(lists);
  layout->addWidget(new QLabel("Near misses are made only for the conventions whose practice has them.", this));

  auto* settings = new QGridLayout;
  auto addEdit = [&](int id, const QString& label, int row) {
    settings->addWidget(new QLabel(label, this), row, 0);
    auto* e = new QLineEdit(this);
    mRegister(id, e);
    settings->addWidget(e, row, 1);
  };
  addEdit(1437, "Deals to practice per convention", 0);
  addEdit(1436, "Starting Seed", 1);
  settings->addWidget(new QLabel("Tested:", this), 2, 0);
  settings->addWidget(mAddLabel(1701, "0"), 2, 1);
  settings->addWidget(new QLabel("Valid deals:", this), 3, 0);
  settings->addWidget(mAddLabel(1438, "0"), 3, 1);
  auto* near = new QCheckBox("generate near misses ++", this);
  mRegister(1698, near);
  auto* announce = new QCheckBox("announce convention before deal", this);
  mRegister(1720, announce);
  settings->addWidget(near, 4, 0, 1, 2);
  settings->addWidget(announce, 5, 0, 1, 2);
  auto* numbers = new QVBoxLayout;
  numbers->addWidget(new QLabel("Deal numbers", this));
  auto* dealList = new QListWidget(this);
  dealList->setSortingEnabled(true);
  dealList->setSelectionMode(QAbstractItemView::NoSelection);
  mRegister(kDealNumbers, dealList);
  numbers->addWidget(dealList);
  auto* lower = new QHBoxLayout;
  lower->addLayout(settings);
  lower->addLayout(numbers);
  layout->addLayout(lower);

  auto* buttons = new QHBoxLayout;
  for (const auto& [id, text] :
       {std::pair{1, "&Generate"}, std::pair{1575, "&Practice"}, std::pair{1576, "&Save Deals"}, std::pair{2, "&Cancel"}})
    buttons->addWidget(mAddButton(id, text));
  layout->addLayout(buttons);
  if (auto* g = qobject_cast<QPushButton*>(mButton(1))) g->setDefault(true);

  connect(mButton(1659), &QAbstractButton::clicked, this, [this] { mOnAddConvention(); });
  connect(mButton(1658), &QAbstractButton::clicked, this, [this] { mOnRemoveConvention(); });
  connect(mList(kAvailable), &QListWidget::itemDoubleClicked, this, [this] { mOnAddConvention(); });
  connect(mList(kChosen), &QListWidget::itemDoubleClicked, this, [this] { mOnRemoveConvention(); });
  connect(mButton(1), &QAbstractButton::clicked, this, [this] { mOnGenerate(); });
  // Closes with 1 only if the numbers are valid; reading the controls here also picks up changes
  // made after the search, such as the announce box.
  connect(mButton(1575), &QAbstractButton::clicked, this, [this] {
    QString wrong;
    if (mReadControls(wrong)) done(1);
  });
  connect(mButton(1576), &QAbstractButton::clicked, this, [this] { mOnSaveDeals(); });
  connect(mButton(2), &QAbstractButton::clicked, this, [this] { done(2); });
  m_Poll.setInterval(100);
  connect(&m_Poll, &QTimer::timeout, this, [this] { mPoll(); });

  mFillConventionLists();
  if (mList(kAvailable)->count() > 0) mList(kAvailable)->setCurrentRow(0);
  mSetText(1437, QString::number(mDealsPerConvention));
  mSetText(1436, QString::number(mSeed));
  near->setChecked(mNearMisses);
  announce->setChecked(mAnnounce);
}

CConventionPracticeDlg::~CConventionPracticeDlg() {
  m_Run.reset();  // before the database whose constraints it reads
}

// Practice and Save stay off until a search has delivered deals. The load error waits for the
// event loop, so that its message does not run inside the dialog's own set-up.
void CConventionPracticeDlg::mInitDialog() {
  mEnable(1575, false);
  mEnable(1576, false);
  if (!m_LoadError.empty())
    QTimer::singleShot(0, this, [this] {
      showMessage(m_Show, this, "The practice database could not be read:\n" + QString::fromStdString(m_LoadError));
    });
}

// Closing during a search stops it, waits for it to end and still collects what it found, so
// m_Deals is filled whatever the result code. Without the wait the dialog could close with the
// search still running.
void CConventionPracticeDlg::done(int r) {
  if (m_Run) {
    m_Run->mStop();
    m_Run->mWait();
    mFinish();
  }
  CGameDialog::done(r);
}

QListWidget* CConventionPracticeDlg::mList(int id) const { return qobject_cast<QListWidget*>(mControl(id)); }

// Rebuilds both lists from m_TypesInDatabase and mChosenItems. Clearing them also drops the
// current rows, so callers that want a selection must set it again afterwards.
void CConventionPracticeDlg::mFillConventionLists() {
  QListWidget* available = mList(kAvailable);
  QListWidget* chosen = mList(kChosen);
  available->clear();
  chosen->clear();
  const sBiddingConventions& ns = m_Profiles[0].m_biddingConventions;
  auto add = [](QListWidget* l, int item) {
    auto* line = new QListWidgetItem(PracticeItemName(item));
    // The lists sort themselves by name, so a row says nothing about the item; its number travels
    // with the line.
    line->setData(Qt::UserRole, item);
    l->addItem(line);
  };
  for (int item : m_TypesInDatabase)
    if (item < 116 && ns.mIsPracticeItemAvailable(item)) add(available, item);
  for (int item : mChosenItems) add(chosen, item);
}

void CConventionPracticeDlg::mOnAddConvention() {
  QListWidget* available = mList(kAvailable);
  const int s = available->currentRow();
  if (s < 0) return;
  const int item = available->item(s)->data(Qt::UserRole).toInt();
  sBiddingConventions& ns = m_Profiles[0].m_biddingConventions;
  // A selection the profile refuses arrives as an exception; it is shown and mChosenItems stays as
  // it was.
  try {
    ns.mSelectItem(item);
  } catch (const std::exception& e) {
    showMessage(m_Show, this, PracticeItemName(item) + ": " + e.what());
    return;
  }
  std::vector<int> kept;
  // Selecting one item may deselect others in the profile, so the earlier choices are checked
  // again. If 3 and 7 were chosen and adding 9 switches 7 off, the result is 3 and 9.
  for (int c : mChosenItems)
    if (c != item && ns.mIsPracticeItemSelected(c)) kept.push_back(c);
  kept.push_back(item);
  mChosenItems = kept;
  m_Practice = m_Profiles;
  mFillConventionLists();
  // The added item has normally left the available list, so the same row now holds its successor
  // and repeated clicks walk down the list.
  if (available->count() > s)
    available->setCurrentRow(s);
  else if (available->count() > 0)
    available->setCurrentRow(0);
}

void CConventionPracticeDlg::mOnRemoveConvention() {
  QListWidget* chosen = mList(kChosen);
  const int s = chosen->currentRow();
  if (s < 0) return;
  const int item = chosen->item(s)->data(Qt::UserRole).toInt();
  mChosenItems.erase(std::remove(mChosenItems.begin(), mChosenItems.end(), item), mChosenItems.end());
  mFillConventionLists();
  if (chosen->count() > s + 1)
    chosen->setCurrentRow(s + 1);
  else if (chosen->count() > 0)
    chosen->setCurrentRow(0);
}

// Both numbers are checked before anything is reported, so one message can name both errors. The
// check boxes are stored even when a number is wrong, but count and seed are stored only if both
// are valid.
bool CConventionPracticeDlg::mReadControls(QString& wrong) {
  wrong.clear();
  int count = 0, seed = 0;
  if (!readInt(mText(1437), count) || count < 1 || count > kMaxDealsPerConvention)
    wrong += "The deals to practice per convention must lie in 1 to " + QString::number(kMaxDealsPerConvention) +
             ".\n";
  if (!readInt(mText(1436), seed) || seed < 1 || seed > CDealGenerator::kMaxSeed)
    wrong += "The starting seed must lie in 1 to " + QString::number(CDealGenerator::kMaxSeed) + ".\n";
  mNearMisses = qobject_cast<QCheckBox*>(mControl(1698))->isChecked();
  mAnnounce = qobject_cast<QCheckBox*>(mControl(1720))->isChecked();
  if (!wrong.isEmpty()) {
    showMessage(m_Show, this, wrong.trimmed());
    return false;
  }
  mDealsPerConvention = count;
  mSeed = seed;
  return true;
}

void CConventionPracticeDlg::mOnGenerate() {
  if (m_Run) {
    mOnStop();
    return;
  }
  mGenerate();
}

void CConventionPracticeDlg::mGenerate() {
  QString wrong;
  if (!mReadControls(wrong)) return;
  if (mChosenItems.empty()) {
    showMessage(m_Show, this, DialogText(2570, "You must select at least one convention to practice!"));
    return;
  }
  // The old run goes before m_Db is replaced, because it reads constraints that the old database
  // owns.
  m_Run.reset();
  m_Db = std::make_unique<CConvPracticeDB>(m_DatabasePath, mChosenItems, mNearMisses, m_Profiles);
  if (!m_Db->mError().empty()) {
    showMessage(m_Show, this, "The practice database could not be read:\n" + QString::fromStdString(m_Db->mError()));
    m_Db.reset();
    return;
  }
  m_Practice = m_Db->mProfiles();
  mList(kDealNumbers)->clear();
  // No count of found deals can equal -1, so the first poll always refreshes the list, even with
  // nothing found.
  m_ShownFound = -1;
  mSetIdleControls(false);
  mSetText(1, DialogText(7063, "Stop"));
  m_Run = std::make_unique<CGeneratorRun>(m_Db->m_dealSpecs, mSeed, mDealsPerConvention, m_Practice);
  m_Poll.start();
}

// This only asks the run to stop. m_Run stays set until a later poll sees that it has ended and
// calls mFinish, which enables the controls again.
void CConventionPracticeDlg::mOnStop() {
  if (m_Run) m_Run->mStop();
  mSetText(1, DialogText(7061, "Generate"));
}

void CConventionPracticeDlg::mPoll() {
  if (!m_Run) return;
  mSetText(1701, QString::number(m_Run->mNumTested()));
  const int found = m_Run->mNumFound();
  mSetText(1438, QString::number(found));
  // The number list is rebuilt only when the count has changed; with ticks every 100 ms it would
  // otherwise be refilled ten times a second.
  if (found != m_ShownFound) {
    m_ShownFound = found;
    QListWidget* l = mList(kDealNumbers);
    l->clear();
    for (const sFoundDeal& f : m_Run->mFoundDeals()) l->addItem(QString::number(f.m_dealNumber));
  }
  if (!m_Run->mIsRunning()) mFinish();
}

// Needs m_Run to be set. The timer stops first so that no poll meets a half-finished state, and
// the results are copied out before the run is destroyed.
void CConventionPracticeDlg::mFinish() {
  m_Poll.stop();
  m_Run->mWait();
  std::vector<sFoundDeal> found = m_Run->mFoundDeals();
  const std::vector<std::string> problems = m_Run->mProblems();
  mSetText(1701, QString::number(m_Run->mNumTested()));
  mSetText(1438, QString::number(found.size()));
  m_Run.reset();
  // The order depends on m_NextSeed when that hook is set, otherwise on the same starting seed as
  // the search.
  ShuffleFoundDeals(found, m_NextSeed ? m_NextSeed() : mSeed);
  m_Deals.clear();
  for (const sFoundDeal& f : found) {
    sGeneratedDeal d;
    d.mDealNumber = f.m_dealNumber;
    d.mDealType = f.m_dealType;
    d.mDealSubType = f.m_dealSubType;
    d.mCall = f.m_targetCall;
    d.mNearMiss = f.m_isNearMiss;
    d.mCallTurn = f.m_targetRound;
    m_Deals.push_back(d);
  }
  mSetText(1, DialogText(7061, "Generate"));
  mSetIdleControls(true);
  // A search that found nothing leaves Practice and Save disabled, even if an earlier one had
  // delivered deals, because m_Deals was cleared above.
  mEnable(1575, !m_Deals.empty());
  mEnable(1576, !m_Deals.empty());
  if (!problems.empty()) {
    QString text = "The practice deals could not be searched for:";
    for (const std::string& p : problems) text += "\n" + QString::fromStdString(p);
    showMessage(m_Show, this, text);
  }
}

// Button 1 is left out because it serves as Stop during a search. Practice and Save are only
// switched off here; turning them on depends on the deals and is left to mFinish.
void CConventionPracticeDlg::mSetIdleControls(bool idle) {
  for (int id : {2, 1659, 1658, 1698, 1720, 1437, 1436, kChosen, kAvailable}) mEnable(id, idle);
  if (!idle) {
    mEnable(1575, false);
    mEnable(1576, false);
  }
}

void CConventionPracticeDlg::mOnSaveDeals() {
  std::string path;
  // Without a path chooser, or when it returns false, nothing is written and no message appears.
  if (!m_ChooseSavePath || !m_ChooseSavePath(path)) return;
  if (!WriteGeneratedDealsFile(path, m_Deals)) showMessage(m_Show, this, DialogText(2571, "Error saving file!"));
}

// Keeps the event loop turning until the search has been collected, and returns false if the time
// runs out first. m_Run is tested again after the events because the timer may already have
// finished and reset it; calling mPoll directly saves waiting for the next tick.
bool CConventionPracticeDlg::mWaitForRun(int timeoutMs) {
  QElapsedTimer t;
  t.start();
  while (m_Run && t.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (m_Run && !m_Run->mIsRunning()) mPoll();
  }
  return !m_Run;
}
