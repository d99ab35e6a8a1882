#pragma once
// Play-out of a candidate contract on the sampled deal, and the seams of opening-lead judging.
//
// The play-out runs on a private all-computer table supervisor. Each nesting depth of play-outs
// has a table of its own: a computer player of a private table may itself start a judging whose
// play-outs must not restart the deal that the outer play-out is still stepping through.
//
// Opening-lead judging needs the card play engine's double-dummy count and the lead agreements'
// card chooser, which live in higher layers. They reach the bidding engine through
// CLeadJudgingServices; until the card play engine installs its services, lead judging answers
// with the lead that the rules chose (as with an opening-lead level of 0).

#include <functional>
#include <memory>
#include <vector>

#include "bidding/Meaning.h"
#include "core/Types.h"

class CBiddingSituation;
class CDoubleDummyAnalyser;
struct sPairProfile;
struct sTsHelperArrays;

// One play-out: the contract and, when the computer does not lead, the opening lead.
struct sPlayOutRequest {
  bool m_ComputerLeads = true;
  TCall m_Call = 0;
  int m_Declarer = 0;
  bool m_Doubled = false;
  bool m_Redoubled = false;
  sCard m_Lead;
};

// What the play-outs keep between decisions: the private tables by nesting depth and the
// counters of the double-dummy evaluation. A card play engine owns one for its table and makes
// it current around each of its decisions, so that the tables survive from one computer step to
// the next (each step may run on a new worker thread) and two tables never share one. Without a
// current store a thread uses one of its own.
struct sPlayOutStore;
std::shared_ptr<sPlayOutStore> MakePlayOutStore();
class CPlayOutStoreScope {
 public:
  explicit CPlayOutStoreScope(sPlayOutStore* store);
  ~CPlayOutStoreScope();
  CPlayOutStoreScope(const CPlayOutStoreScope&) = delete;
  CPlayOutStoreScope& operator=(const CPlayOutStoreScope&) = delete;

 private:
  sPlayOutStore* m_saved;
};

// Replaces the play-out on the private table (tests: deterministic trick counts). Returns the
// tricks of the declarer's partnership on the situation's sampled deal. An empty function
// restores the private table.
using PlayOutHook = std::function<int(CBiddingSituation& situation, const sPlayOutRequest& request)>;
void SetPlayOutHookForTesting(PlayOutHook hook);
// Drops this thread's private tables, so that the next play-out builds them with the engines
// installed at that moment (tests that install engines of their own).
void ResetPlayOutTablesForTesting();

// The services of the card play engine that lead judging uses.
class CLeadJudgingServices {
 public:
  virtual ~CLeadJudgingServices() = default;
  // Keeps or clears the analyser's cached search for a new position.
  virtual void mPrepareCache(CDoubleDummyAnalyser* analyser, int tricksPlayed, int key) = 0;
  // Tricks that the side of `seatToPlay` takes from the remaining tricks under double-dummy
  // play; sets timedOut when the allowance ran out first. hands[seat][suit] are holding masks.
  virtual int mDoubleDummyTricks(CDoubleDummyAnalyser* analyser, long long allowanceMs, const int (&hands)[4][4],
                                 long long (&counters)[4], int seatToPlay, int strain, int tricksPlayed,
                                 int cardsInTrick, const sCard* trick, bool& timedOut, sTsHelperArrays* exchange,
                                 bool crossCheck, bool flag) = 0;
  // The cards of `suit` that the leader's partnership's lead agreements allow as the opening lead
  // (a holding mask): `shownLengths` holds the four players' shown length ranges in that suit,
  // from the leader round (leader, left-hand opponent, partner, right-hand opponent).
  virtual int mChooseLeadSuit(std::vector<int>* codes, int suit, int leaderHolding, int leaderLength,
                              const sPairProfile& leaderProfile, const sRange (&shownLengths)[4], TCall contract,
                              bool parityHint) = 0;
};

// Installed by the card play engine at start-up; null removes them.
void SetLeadJudgingServices(std::shared_ptr<CLeadJudgingServices> services);
std::shared_ptr<CLeadJudgingServices> GetLeadJudgingServices();
