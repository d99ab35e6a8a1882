#include "play/InstallDoubleDummySolver.h"

#include <memory>

#include "play/VaskSearch.h"
#include "table/DoubleDummyHook.h"

namespace {

class CVaskDoubleDummySolver : public CDoubleDummySolver {
 public:
  std::unique_ptr<CDoubleDummySolver> mClone() const override {
    return std::make_unique<CVaskDoubleDummySolver>();
  }
  sDoubleDummyAnswer mSolve(int timeLimitMs, const int holdings[4][4], const int gone[4],
                            int playerToPlay, int trump, int tricksPlayed, int cardsInTrick,
                            const sCard* trickCards, const std::atomic<bool>* stop, int lower,
                            int upper) override {
    // The table's bounds do not carry the strain: entries of another strain must go.
    if (trump != m_strain) {
      m_solver.mClearTable();
      m_strain = trump;
    }
    sSolverCard trick[3];
    for (int i = 0; i < cardsInTrick && i < 3; ++i)
      trick[i] = sSolverCard{trickCards[i].m_suit, trickCards[i].m_mask};
    const sSolverResult r = m_solver.mSolveHoldings(timeLimitMs, holdings, gone, playerToPlay, trump,
                                                    tricksPlayed, cardsInTrick, trick, stop, lower, upper);
    sDoubleDummyAnswer a;
    a.m_suit = r.m_suit;
    a.m_rank = r.m_rank;
    a.m_tricks = r.m_tricks;
    a.m_aborted = r.m_aborted != 0;
    return a;
  }
  void mClearTable() override { m_solver.mClearTable(); }

 private:
  CVaskSearch m_solver;
  int m_strain = 5;
};

}  // namespace

void InstallDoubleDummySolver() {
  SetDoubleDummySolverFactory([] { return std::make_unique<CVaskDoubleDummySolver>(); });
}
