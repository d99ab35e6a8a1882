#include "play/DoubleDummyAnalyser.h"

#include <mutex>
#include <utility>

#include "bidding/BiddingSituation.h"
#include "play/DeclarerPlaySituation.h"
#include "play/OpeningLeadSituation.h"
#include "play/PlaySituation.h"
#include "play/SampledCardChoice.h"
#include "play/Ulcisci.h"
#include "profile/PairProfile.h"
#include "table/EngineHooks.h"
#include "table/TsHelperArrays.h"

namespace {

// The sampled-deal check runs for a card before the last trick when the side's profile samples
// (a positive play level for the trick, or sampling at every trick) and does not play double
// dummy.
bool SamplesThisCard(const CPlaySituation& s, const sCard& card) {
  if (s.m_trick >= 12 || card.m_suit < 0 || card.m_suit > 3) return false;
  const sPairProfile& profile = s.mGetPairProfile(PartnershipOf(s.mGetMe()));
  return (profile.m_levels.m_aPlayLevelPerTrick[s.m_trick] > 0 || profile.m_sampleAtLevelZero) &&
         !profile.m_doubleDummyCardplay;
}

// The solvers of analysers that are gone. A new solver zeroes megabytes of fresh pages, which
// takes longer than a whole decision at level 0 (up to some tens of milliseconds on a loaded
// machine), and every table (a new deal's, a copy's) starts with analysers that have none; a
// solver of a gone analyser, its table emptied, serves the next one at once. A few are kept,
// the four of one table's seats.
struct sIdleSolvers {
  static constexpr std::size_t kKept = 4;
  std::mutex lock;
  std::vector<std::pair<std::weak_ptr<const sEngineBundle>, std::unique_ptr<CDoubleDummySolver>>> solvers;
};

sIdleSolvers& IdleSolvers() {
  // Never destroyed: analysers of static tables may give their solvers back during exit.
  static sIdleSolvers* idle = new sIdleSolvers;
  return *idle;
}

// An idle solver made by the engines now running, or null.
std::unique_ptr<CDoubleDummySolver> TakeIdleSolver(const TEngineBundle& bundle) {
  if (!bundle) return nullptr;
  sIdleSolvers& idle = IdleSolvers();
  const std::lock_guard<std::mutex> guard(idle.lock);
  for (std::size_t i = idle.solvers.size(); i-- > 0;) {
    if (idle.solvers[i].first.lock() != bundle) continue;
    std::unique_ptr<CDoubleDummySolver> solver = std::move(idle.solvers[i].second);
    idle.solvers.erase(idle.solvers.begin() + static_cast<std::ptrdiff_t>(i));
    return solver;
  }
  return nullptr;
}

}  // namespace

CDoubleDummyAnalyser::CDoubleDummyAnalyser() = default;
CDoubleDummyAnalyser::~CDoubleDummyAnalyser() { mReleaseSolver(); }

void CDoubleDummyAnalyser::mReleaseSolver() {
  if (!m_solver) return;
  std::unique_ptr<CDoubleDummySolver> solver = std::move(m_solver);
  if (m_solverBundle.expired()) return;
  solver->mClearTable();
  sIdleSolvers& idle = IdleSolvers();
  const std::lock_guard<std::mutex> guard(idle.lock);
  // Solvers of engines no longer installed are of no use to anyone.
  std::erase_if(idle.solvers, [](const auto& entry) { return entry.first.expired(); });
  // The longest idle goes first: the solvers last given back are the likeliest to be asked for.
  if (idle.solvers.size() >= sIdleSolvers::kKept) idle.solvers.erase(idle.solvers.begin());
  idle.solvers.emplace_back(m_solverBundle, std::move(solver));
}

CDoubleDummyAnalyser::CDoubleDummyAnalyser(const CDoubleDummyAnalyser& o)
    : m_declarerSuitMarks(o.m_declarerSuitMarks),
      m_declarerMemoryTrick(o.m_declarerMemoryTrick),
      m_declarerMemoryPosition(o.m_declarerMemoryPosition),
      m_declarerMemoryHand(o.m_declarerMemoryHand),
      m_defence(o.m_defence),
      m_defenceHandAfterCard(o.m_defenceHandAfterCard) {}

CDoubleDummyAnalyser& CDoubleDummyAnalyser::operator=(const CDoubleDummyAnalyser& o) {
  if (this == &o) return *this;
  m_declarerSuitMarks = o.m_declarerSuitMarks;
  m_declarerMemoryTrick = o.m_declarerMemoryTrick;
  m_declarerMemoryPosition = o.m_declarerMemoryPosition;
  m_declarerMemoryHand = o.m_declarerMemoryHand;
  m_defence = o.m_defence;
  m_defenceHandAfterCard = o.m_defenceHandAfterCard;
  mReleaseSolver();
  m_lastTricksPlayed = 13;
  m_lastTrump = 5;
  m_tableChecked = true;
  return *this;
}

TCall CDoubleDummyAnalyser::mChooseCall(CBiddingSituation& situation, std::vector<int>* codes, bool* recordPath,
                                        std::string& chartName, std::string& decisionPath) {
  return situation.mChooseCall(codes, recordPath, chartName, decisionPath);
}

sCard CDoubleDummyAnalyser::mChooseOpeningLead(COpeningLeadSituation& s, std::vector<int>* codes) {
  sCard card = s.mComputeOpeningLead(codes);
  const sPairProfile& profile = s.mGetPairProfile(PartnershipOf(s.mGetMe()));
  if (profile.m_levels.m_openingLeadLevel > 0 && !profile.m_doubleDummyCardplay) {
    const TCall noBid = BID(8, 0);
    const TCall lastBid = s.m_contract;
    const bool no = false;
    CBiddingSituation bidding(s.mGetMe(), s.mGetDealer(), s.mGetVulnerability(), s.mGetPartScores(),
                              s.mGetCallsFacade(), s.mGetCallCount(), noBid, lastBid, s.mGetLastBidder(), no, no,
                              s.mGetDoublingState(), s.mGetTableOption(), s.mGetPairProfiles(), s.m_myHand,
                              s.mGetPlayerAlternatives(), s.m_shownHands, s.mGetEngineCallInfoFacade(), s.m_meanings,
                              s.mGetCallerArgument());
    int declarer = s.m_declarer;
    int contract = s.m_contract;
    int doubling = s.mGetDoublingState() ? *s.mGetDoublingState() : 0;
    card = bidding.mJudgeOpeningLead(codes, card, declarer, contract, doubling, this);
  }
  return card;
}

sCard CDoubleDummyAnalyser::mChooseCard(CPlaySituation& s, std::vector<int>* codes) {
  if (PartnershipOf(s.mGetMe()) == PartnershipOf(s.m_declarer)) return mChooseDeclaringSideCard(s, codes);
  return mChooseDefenderCard(s, codes);
}

sCard CDoubleDummyAnalyser::mChooseDeclaringSideCard(CPlaySituation& s, std::vector<int>* codes) {
  const bool keep = s.m_trick == m_declarerMemoryTrick && s.m_cardsInTrick == m_declarerMemoryPosition &&
                    *s.m_myHand == m_declarerMemoryHand;
  if (!keep) {
    for (int suit = 0; suit < 4; ++suit) m_declarerSuitMarks[suit] = 0;
    m_declarerMemoryTrick = 0;
    m_declarerMemoryPosition = 0;
  }
  CDeclarerPlaySituation declarer(s);
  if (s.m_cardsInTrick == 0) {
    m_declarerMemoryTrick = s.m_trick;
    m_declarerMemoryPosition = 2;
    m_declarerMemoryHand = *s.m_otherHand;
  }
  sCard card;
  declarer.mComputeDeclarersPlay(card, m_declarerSuitMarks, codes);
  // A card from the plan of all remaining tricks (mark 7) needs no check.
  if (m_sampling && SamplesThisCard(declarer, card) && m_declarerSuitMarks[card.m_suit] != 7)
    SampleAndChooseCard(declarer, *m_sampling, card, *this, codes);
  return card;
}

sCard CDoubleDummyAnalyser::mChooseDefenderCard(CPlaySituation& s, std::vector<int>* codes) {
  const bool keep = s.m_trick > m_defence.m_recordedTrick && *s.m_myHand == m_defenceHandAfterCard;
  if (!keep) {
    for (int suit = 0; suit < 4; ++suit) m_defence.m_suitMemory[suit] = 0;
    m_defence.m_pairMemory[0] = 0;
    m_defence.m_pairMemory[1] = 0;
    m_defence.m_recordedTrick = 0;
    m_defence.m_dealtHand = *s.m_myDealtHand;
    m_defence.m_otherDealtHand = *s.m_otherDealtHand;
  }
  sCard card = ComputeDefendersCard(s, m_defence, codes);
  m_defenceHandAfterCard = *s.m_myHand;
  if (card.m_suit >= 0 && card.m_suit < 4 && (m_defenceHandAfterCard.m_holdings[card.m_suit] & card.m_mask)) {
    m_defenceHandAfterCard.m_holdings[card.m_suit] &= ~card.m_mask;
    --m_defenceHandAfterCard.m_lengths[card.m_suit];
  }
  if (m_sampling && SamplesThisCard(s, card)) SampleAndChooseCard(s, *m_sampling, card, *this, codes);
  return card;
}

void CDoubleDummyAnalyser::mMakeSolver() {
  if (m_solver) return;
  const TEngineBundle bundle = CurrentEngineBundle();
  m_solver = TakeIdleSolver(bundle);
  if (!m_solver) m_solver = MakeCompactDoubleDummySolver();
  m_solverBundle = bundle;
}

void CDoubleDummyAnalyser::mClearTable() {
  if (m_solver) m_solver->mClearTable();
}

void CDoubleDummyAnalyser::mPrepareCache(const int& tricksPlayed, const int& trump) {
  if (!m_tableChecked && (tricksPlayed < m_lastTricksPlayed || trump != m_lastTrump)) mClearTable();
  m_tableChecked = true;
}

int CDoubleDummyAnalyser::mDoubleDummyTricks(const int& timeBudgetMs, const int (&hands)[4][4], const int (&gone)[4],
                                             const int& seatToPlay, const int& trump, const int& tricksPlayed,
                                             const int& cardsInTrick, const sCard* trickCards, bool& interrupted,
                                             sTsHelperArrays* exchange, bool crossCheck, bool searchOption,
                                             int16_t* relevantRanks) {
  (void)searchOption;  // the solver has one search; the option only names the wish for a deeper one
  if (relevantRanks)
    for (int s = 0; s < 4; ++s) relevantRanks[s] = 1;
  if (crossCheck)
    return mCrossCheckedTricks(timeBudgetMs, hands, gone, seatToPlay, trump, tricksPlayed, cardsInTrick, trickCards,
                               interrupted, exchange);
  if (!m_tableChecked && (tricksPlayed < m_lastTricksPlayed || trump != m_lastTrump)) mClearTable();
  m_lastTricksPlayed = tricksPlayed;
  m_lastTrump = trump;
  m_tableChecked = false;
  mMakeSolver();
  if (!m_solver) {
    interrupted = true;
    return 0;
  }
  const std::atomic<bool>* stop = exchange ? &exchange->m_StopRequested : nullptr;
  sSolverPosition position;
  for (int seat = 0; seat < 4; ++seat)
    for (int s = 0; s < 4; ++s) position.m_hands[seat][s] = hands[seat][s];
  for (int s = 0; s < 4; ++s) position.m_gone[s] = gone[s];
  position.m_playerToPlay = seatToPlay;
  position.m_trump = trump;
  position.m_tricksPlayed = tricksPlayed;
  position.m_cardsInTrick = cardsInTrick;
  for (int i = 0; i < cardsInTrick && i < 3 && trickCards; ++i) position.m_trick[i] = trickCards[i];
  const sSolverResult a = m_solver->mSolve(timeBudgetMs, position, stop, 0, 13 - tricksPlayed);
  interrupted = a.m_aborted;
  if (relevantRanks)
    for (int s = 0; s < 4; ++s) relevantRanks[s] = a.m_relevantRanks[s];
  return a.m_tricks;
}
