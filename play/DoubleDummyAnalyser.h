#pragma once
// The one object per seat through which every decision of a computer player goes. It forwards
// the call choice to the bidding situation, runs the opening lead by rules (and the simulated
// lead where the profile asks for it), and dispatches every later card to the declaring side's
// rules or to the defenders' entry. Between the cards of one deal it keeps a small memory for
// the declaring side and for the defence, and it owns the seat's double-dummy solver with the
// rule that decides when the solver's table may be kept.

#include <memory>
#include <string>
#include <vector>

#include "core/FixedLenVec.h"
#include "core/Hand.h"
#include "core/Types.h"
#include "play/DefenderPlay.h"
#include "table/DoubleDummyHook.h"

class CBiddingSituation;
class COpeningLeadSituation;
class CPlaySituation;
class Ulcisci;
struct sEngineBundle;
struct sSamplingMemory;
struct sTsHelperArrays;

class CDoubleDummyAnalyser {
 public:
  CDoubleDummyAnalyser();
  ~CDoubleDummyAnalyser();
  // A copy keeps the card memories; its solver is a new one with an empty table.
  CDoubleDummyAnalyser(const CDoubleDummyAnalyser& other);
  CDoubleDummyAnalyser& operator=(const CDoubleDummyAnalyser& other);

  TCall mChooseCall(CBiddingSituation& situation, std::vector<int>* codes, bool* recordPath, std::string& chartName,
                    std::string& decisionPath);
  sCard mChooseOpeningLead(COpeningLeadSituation& situation, std::vector<int>* codes);
  sCard mChooseCard(CPlaySituation& situation, std::vector<int>* codes);

  // Keeps or empties the solver's table before the next solve (see mDoubleDummyTricks).
  void mPrepareCache(const int& tricksPlayed, const int& trump);
  // The tricks the side of `seatToPlay` takes from the remaining ones with all hands known.
  // hands[seat][suit] are the cards still held; gone[suit] the cards of completed tricks;
  // trickCards the cards of the current trick in playing order. Sets `interrupted` when the
  // budget ran out or a stop was requested (the count is then void). With `crossCheck` every
  // position is solved by the checking solver as well, and a disagreement ends the program
  // with a report (a diagnostic mode of special code 1161). relevantRanks, when given, gets per
  // suit the lowest card whose rank mattered to the count (the deuce when that is not known).
  int mDoubleDummyTricks(const int& timeBudgetMs, const int (&hands)[4][4], const int (&gone)[4], const int& seatToPlay,
                         const int& trump, const int& tricksPlayed, const int& cardsInTrick, const sCard* trickCards,
                         bool& interrupted, sTsHelperArrays* exchange, bool crossCheck = false,
                         bool searchOption = false, int16_t* relevantRanks = nullptr);

  // The sampling memory of the analyser's card play engine, set by the engine before each
  // decision; without one the rules' card is played unchecked.
  sSamplingMemory* m_sampling = nullptr;

  // The declaring side's memory, from its lead to the third card of the same trick.
  CFixedLenVecSuit4<int> m_declarerSuitMarks{0};
  int m_declarerMemoryTrick = 0;
  int m_declarerMemoryPosition = 0;
  sHand m_declarerMemoryHand;
  // The defence memory of the seat, from one of its cards to its next one.
  sDefenceMemory m_defence;
  sHand m_defenceHandAfterCard;
  // Makes the seat's solver if it is not made yet. Making it zeroes several megabytes of table,
  // which takes longer than a whole decision at level 0, so the sampled choice calls this before
  // its clock starts rather than paying for it inside its first sample's time.
  void mMakeSolver();

  // The solver's table rule: kept while the trump is the same and the tricks played do not go
  // down, unless a preparation exempts the next solve.
  int m_lastTricksPlayed = 13;
  int m_lastTrump = 5;
  bool m_tableChecked = true;

 private:
  sCard mChooseDeclaringSideCard(CPlaySituation& situation, std::vector<int>* codes);
  sCard mChooseDefenderCard(CPlaySituation& situation, std::vector<int>* codes);
  void mClearTable();
  int mCrossCheckedTricks(const int& timeBudgetMs, const int (&hands)[4][4], const int (&gone)[4],
                          const int& seatToPlay, const int& trump, const int& tricksPlayed, const int& cardsInTrick,
                          const sCard* trickCards, bool& interrupted, sTsHelperArrays* exchange);

  // Hands the solver, its table emptied, to the analysers made after this one is gone.
  void mReleaseSolver();

  std::unique_ptr<CDoubleDummySolver> m_solver;       // made on first use, or taken from a gone analyser
  std::weak_ptr<const sEngineBundle> m_solverBundle;  // the engines the solver was made by
  std::unique_ptr<Ulcisci> m_checkingSolver;          // made on the first cross-checked solve
};
