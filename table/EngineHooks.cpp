/*
 * Holds the engine bundle that the setters build up, and finds the bundle that applies to the
 * calling thread. Each setter swaps in a changed copy under a lock, so a bundle already handed out
 * stays as it was. A CEngineBundleScope marks a bundle as running on its thread; solver requests
 * look there first and then at the installed bundle. The remaining makers work from a bundle
 * passed to them.
 */
#include "table/EngineHooks.h"

#include <mutex>
#include <utility>

namespace {

// Records for a table without the bidding engine: there is nothing to interpret or keep.
class CNoAuctionMeanings final : public CAuctionMeaningRecords {
 public:
  std::unique_ptr<CAuctionMeaningRecords> mClone() const override { return std::make_unique<CNoAuctionMeanings>(); }
  void mResetAllPlayerMeanings() override {}
  void mInterpretCall(CTableSupervisor&, int, sTsHelperArrays&) override {}
  void mRecordGivenInterpretation(CTableSupervisor&, int, const std::any&) override {}
  void mUpdatePlayerMeaning(CTableSupervisor&, int, int) override {}
  void mRebuildPlayerMeaning(CTableSupervisor&, int) override {}
  void mClearWorkMeanings() override {}
  void mCopyPlayerMeaningsFrom(const CAuctionMeaningRecords&) override {}
};

// The installed bundle is replaced, never changed in place: a supervisor that holds it keeps
// the engines it was built with.
struct Hooks {
  // Guards both members below.
  std::mutex lock;
  // Starts as an empty bundle, not a null pointer, so changeInstalled can copy it and the solver
  // makers can dereference it before any setter has run.
  TEngineBundle installed = std::make_shared<const sEngineBundle>();
  std::function<void(const std::string&, const std::string&)> failureReporter;
};

Hooks& hooks() {
  static Hooks h;
  return h;
}

// The change runs with the lock held and the mutex is not recursive, so it must not call anything
// here that locks again.
template <class Change>
void changeInstalled(Change change) {
  std::lock_guard g(hooks().lock);
  auto next = std::make_shared<sEngineBundle>(*hooks().installed);
  change(*next);
  hooks().installed = std::move(next);
}

// Not an owner: it points at the TEngineBundle variable given to the innermost live scope on this
// thread.
thread_local const TEngineBundle* t_running = nullptr;

}  // namespace

void SetAuctionMeaningRecordsFactory(std::function<std::unique_ptr<CAuctionMeaningRecords>()> factory) {
  changeInstalled([&](sEngineBundle& b) { b.m_Meanings = std::move(factory); });
}
void SetCallEngineFactory(std::function<std::unique_ptr<CCallEngine>()> factory) {
  changeInstalled([&](sEngineBundle& b) { b.m_CallEngine = std::move(factory); });
}
void SetCardEngineFactory(std::function<std::unique_ptr<CCardEngine>()> factory) {
  changeInstalled([&](sEngineBundle& b) { b.m_CardEngine = std::move(factory); });
}
void SetStatisticsSink(std::shared_ptr<CStatisticsSink> sink) {
  changeInstalled([&](sEngineBundle& b) { b.m_Statistics = std::move(sink); });
}
void SetJudgingHook(JudgeTwoCallsHook hook) {
  changeInstalled([&](sEngineBundle& b) { b.m_Judging = std::move(hook); });
}
void SetDoubleDummySolverFactory(std::function<std::unique_ptr<CDoubleDummySolver>()> factory,
                                 std::function<std::unique_ptr<CDoubleDummySolver>()> compact) {
  changeInstalled([&](sEngineBundle& b) {
    b.m_Solver = std::move(factory);
    b.m_CompactSolver = std::move(compact);
  });
}

TEngineBundle InstalledEngineBundle() {
  std::lock_guard g(hooks().lock);
  return hooks().installed;
}
TEngineBundle RunningEngineBundle() { return t_running ? *t_running : nullptr; }
// A scope opened on a null bundle counts as no scope here.
TEngineBundle CurrentEngineBundle() { return t_running && *t_running ? *t_running : InstalledEngineBundle(); }
CSharedRandomSource* CurrentRandomSource() { return t_running && *t_running ? (*t_running)->m_Random.get() : nullptr; }

// Keeps the address of the caller's variable, which must therefore outlive the scope. Scopes nest,
// and must end on the same thread in reverse order.
CEngineBundleScope::CEngineBundleScope(const TEngineBundle& bundle) : m_previous(t_running) { t_running = &bundle; }
CEngineBundleScope::~CEngineBundleScope() { t_running = m_previous; }

void SetEngineFailureReporter(std::function<void(const std::string&, const std::string&)> reporter) {
  std::lock_guard g(hooks().lock);
  hooks().failureReporter = std::move(reporter);
}
void ReportEngineFailure(const std::string& where, const std::string& what) {
  // The reporter is copied out and called after the lock is released, so it may use these
  // functions itself without a deadlock.
  std::function<void(const std::string&, const std::string&)> f;
  {
    std::lock_guard g(hooks().lock);
    f = hooks().failureReporter;
  }
  if (f) f(where, what);
}

std::unique_ptr<CAuctionMeaningRecords> MakeAuctionMeaningRecords(const sEngineBundle& engines) {
  std::unique_ptr<CAuctionMeaningRecords> r = engines.m_Meanings ? engines.m_Meanings() : nullptr;
  // Covers a missing factory as well as a factory that returned null.
  if (!r) r = std::make_unique<CNoAuctionMeanings>();
  return r;
}
std::unique_ptr<CCallEngine> MakeCallEngine(const sEngineBundle& engines) {
  return engines.m_CallEngine ? engines.m_CallEngine() : nullptr;
}
std::unique_ptr<CCardEngine> MakeCardEngine(const sEngineBundle& engines) {
  return engines.m_CardEngine ? engines.m_CardEngine() : nullptr;
}

std::unique_ptr<CDoubleDummySolver> MakeDoubleDummySolver() {
  // The local copy shares ownership, so the factory survives a setter replacing the bundle
  // meanwhile.
  const TEngineBundle b = CurrentEngineBundle();
  return b->m_Solver ? b->m_Solver() : nullptr;
}

std::unique_ptr<CDoubleDummySolver> MakeCompactDoubleDummySolver() {
  const TEngineBundle b = CurrentEngineBundle();
  if (b->m_CompactSolver) return b->m_CompactSolver();
  return b->m_Solver ? b->m_Solver() : nullptr;
}
