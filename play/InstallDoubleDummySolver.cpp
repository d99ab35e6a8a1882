/*
 * Registers two factories, one for a full-size solver and one for a compact one, both built on an
 * adapter that forwards to CVaskSearch. The adapter remembers the strain of its last solve and
 * clears the search table before a position in another strain is searched.
 */
#include "play/InstallDoubleDummySolver.h"

#include <memory>

#include "play/VaskSearch.h"
#include "table/DoubleDummyHook.h"

namespace {

class CVaskDoubleDummySolver : public CDoubleDummySolver {
 public:
  explicit CVaskDoubleDummySolver(bool compact = false)
      : m_compact(compact),
        m_solver(compact ? CVaskSearch::kCompactRecordCapacity : CVaskSearch::kDefaultRecordCapacity,
                 compact ? CVaskSearch::kCompactSlots : CVaskSearch::kSlots) {}
  std::unique_ptr<CDoubleDummySolver> mClone() const override {
    // The clone keeps the size choice only. It builds its own search, so table entries are not
    // carried over.
    return std::make_unique<CVaskDoubleDummySolver>(m_compact);
  }
  sSolverResult mSolve(int timeLimitMs, const sSolverPosition& position, const std::atomic<bool>* stop, int lower,
                       int upper) override {
    // The table's bounds do not carry the strain: entries of another strain must go.
    if (position.m_trump != m_strain) {
      m_solver.mClearTable();
      m_strain = position.m_trump;
    }
    return m_solver.mSolve(timeLimitMs, position, stop, lower, upper);
  }
  void mClearTable() override { m_solver.mClearTable(); }

 private:
  bool m_compact;
  CVaskSearch m_solver;
  int m_strain = 5;
};

}  // namespace

void InstallDoubleDummySolver() {
  SetDoubleDummySolverFactory([] { return std::make_unique<CVaskDoubleDummySolver>(); },
                              [] { return std::make_unique<CVaskDoubleDummySolver>(true); });
}
