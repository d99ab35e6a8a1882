// The seat's solver: an analyser that is gone hands its solver, its table emptied, to the next
// analyser of the same engines, and never to one of other engines.

#include <gtest/gtest.h>

#include <memory>

#include "play/DoubleDummyAnalyser.h"
#include "table/EngineHooks.h"

namespace {

struct sSolverLog {
  int made = 0;
  int cleared = 0;
};

class CLoggedSolver : public CDoubleDummySolver {
 public:
  CLoggedSolver(std::shared_ptr<sSolverLog> log, int id) : m_log(std::move(log)), m_id(id) {}
  std::unique_ptr<CDoubleDummySolver> mClone() const override {
    return std::make_unique<CLoggedSolver>(m_log, ++m_log->made);
  }
  sSolverResult mSolve(int, const sSolverPosition&, const std::atomic<bool>*, int, int) override {
    sSolverResult r;
    r.m_tricks = m_id;  // tells the test which solver answered
    return r;
  }
  void mClearTable() override { ++m_log->cleared; }

 private:
  std::shared_ptr<sSolverLog> m_log;
  int m_id;
};

TEngineBundle LoggedBundle(const std::shared_ptr<sSolverLog>& log) {
  auto b = std::make_shared<sEngineBundle>();
  b->m_CompactSolver = [log] { return std::make_unique<CLoggedSolver>(log, ++log->made); };
  return b;
}

// The id of the solver that answers the analyser.
int SolverOf(CDoubleDummyAnalyser& analyser) {
  const int hands[4][4] = {{1, 0, 0, 0}, {2, 0, 0, 0}, {4, 0, 0, 0}, {8, 0, 0, 0}};
  const int gone[4] = {0, 0, 0, 0};
  bool interrupted = false;
  return analyser.mDoubleDummyTricks(100, hands, gone, 0, 4, 12, 0, nullptr, interrupted, nullptr);
}

TEST(DoubleDummyAnalyserSolver, AGoneAnalysersSolverServesTheNextOneOfTheSameEnginesWithAnEmptyTable) {
  auto logA = std::make_shared<sSolverLog>();
  auto logB = std::make_shared<sSolverLog>();
  TEngineBundle a = LoggedBundle(logA);
  const TEngineBundle b = LoggedBundle(logB);
  {
    const CEngineBundleScope scope(a);
    {
      CDoubleDummyAnalyser first;
      EXPECT_EQ(SolverOf(first), 1);
      EXPECT_EQ(logA->cleared, 0);
    }
    EXPECT_EQ(logA->cleared, 1) << "a solver is given back with its table emptied";
    CDoubleDummyAnalyser second;
    EXPECT_EQ(SolverOf(second), 1) << "the gone analyser's solver, not a new one";
    EXPECT_EQ(logA->made, 1);
    CDoubleDummyAnalyser third;
    EXPECT_EQ(SolverOf(third), 2) << "a solver serves one analyser at a time";
  }
  {
    const CEngineBundleScope scope(b);
    CDoubleDummyAnalyser other;
    EXPECT_EQ(SolverOf(other), 1);
    EXPECT_EQ(logB->made, 1) << "other engines make their own solver";
  }
  // A copy assigned over an analyser gives its solver back too.
  {
    const CEngineBundleScope scope(b);
    CDoubleDummyAnalyser kept, source;
    EXPECT_EQ(SolverOf(kept), 1);
    kept = source;
    CDoubleDummyAnalyser next;
    EXPECT_EQ(SolverOf(next), 1);
    EXPECT_EQ(logB->made, 1);
  }
  // Solvers of engines that are gone serve nobody.
  a.reset();
  auto logC = std::make_shared<sSolverLog>();
  const TEngineBundle c = LoggedBundle(logC);
  const CEngineBundleScope scope(c);
  CDoubleDummyAnalyser last;
  EXPECT_EQ(SolverOf(last), 1);
  EXPECT_EQ(logC->made, 1);
}

}  // namespace
