/*
 * Puts each legal card into a double-dummy position, has the table's solver count the tricks, and
 * settles ties among the highest counts. CheckCardDoubleDummy builds one base position and copies
 * it for each candidate. The counts then go to ChooseAmongBestCards, for a defender together with
 * the masks from DefenderPreferredCards. The pending card is written only at the very end, so an
 * early return leaves it as it was.
 */
#include "play/DoubleDummyCardCheck.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/EngineClock.h"
#include "core/Ut.h"
#include "play/DefenderCards.h"
#include "play/DefenderPlaySituation.h"
#include "profile/PairProfile.h"
#include "table/DoubleDummyHook.h"
#include "table/TableSupervisor.h"

// Works on its own CDefenderPlaySituation made from the argument: seats, holdings and analysis are
// set up in that order before the chooser is asked suit by suit.
CFixedLenVecSuit4<int> DefenderPreferredCards(const CPlaySituation& defender) {
  CDefenderPlaySituation d(defender);
  d.mSetRelativeSeats();
  d.mInitHoldings();
  d.mAnalysePlay(nullptr);
  CFixedLenVecSuit4<int> preferred(0);
  for (int s = 0; s < 4; ++s) preferred[s] = ChooseDefenderCardsInSuit(d.mAgreementInput(s));
  return preferred;
}

sCard ChooseAmongBestCards(const sCard* candidates, const int* values, int count, int best, const sCard& chosen,
                           const CFixedLenVecSuit4<int>& preferred) {
  // Gives the lowest index that is both best and accepted, or -1, so the candidates' order settles
  // what the later rules leave equal.
  auto firstBest = [&](auto&& accept) {
    for (int i = 0; i < count; ++i)
      if (values[i] == best && accept(candidates[i])) return i;
    return -1;
  };
  const auto isPreferred = [&](const sCard& c) { return (preferred[c.m_suit] & c.m_mask) != 0; };
  // The engine's card stands when it is among the best, even if it is not in the preferred masks.
  if (firstBest([&](const sCard& c) { return c == chosen; }) >= 0) return chosen;
  int pick = firstBest([&](const sCard& c) { return c.m_suit == chosen.m_suit && isPreferred(c); });
  if (pick < 0) pick = firstBest(isPreferred);
  if (pick < 0) pick = firstBest([&](const sCard& c) { return c.m_suit == chosen.m_suit; });
  if (pick < 0) pick = firstBest([](const sCard&) { return true; });
  return pick < 0 ? chosen : candidates[pick];
}

void CheckCardDoubleDummy(CTableSupervisor& t, const int& level, sTsHelperArrays& exchange,
                          const CPlaySituation* defender) {
  const int seat = t.m_SeatOnTurn;
  if (seat < 0 || seat > 3 || t.m_TrickIndex > 12) return;
  const sPairProfile& profile = t.m_PairProfiles[PartnershipOf(seat)];
  if (!profile.m_doubleDummyCardplay || level <= 0) return;
  const long long budget = std::min<long long>(static_cast<long long>(level) * 3000, std::numeric_limits<int>::max());
  const long long start = EngineClockMs();
  if (!t.m_DoubleDummySolver) t.m_DoubleDummySolver = CClonedPtr<CDoubleDummySolver>(MakeDoubleDummySolver());
  CDoubleDummySolver* solver = t.m_DoubleDummySolver.get();
  if (!solver) return;
  const int trump = t.m_ContractStrain;
  // The solver stays with the table between calls, and its stored results are dropped only when
  // the trump changes.
  if (trump != t.m_SolverTrump) {
    solver->mClearTable();
    t.m_SolverTrump = trump;
  }

  // The position: the hands as they stand, the cards of the completed tricks gone.
  const int N = t.m_TrickIndex;
  const int n = t.m_CardInTrick;
  sSolverPosition position;
  for (int p = 0; p < 4; ++p)
    for (int s = 0; s < 4; ++s) position.m_hands[p][s] = t.m_CurrentDeal.mHand(p).m_holdings[s];
  for (int tr = 0; tr < N; ++tr)
    for (int p = 0; p < 4; ++p) {
      const sCard& c = t.m_Plays(tr, p);
      position.m_gone[c.m_suit] |= c.m_mask;
    }
  position.m_trump = trump;

  // Candidates: the legal cards, clubs first, lowest first.
  const sHand& hand = t.m_CurrentDeal.mHand(seat);
  const int led = n > 0 ? t.m_Plays(N, 0).m_suit : -1;
  sCard candidates[13];
  int values[13];
  int count = 0;
  for (int s = 0; s < 4; ++s) {
    // A hand that holds the led suit must follow; the n > 0 test comes first because led is -1 on
    // lead.
    if (n > 0 && s != led && hand.m_holdings[led]) continue;
    for (int h = hand.m_holdings[s]; h && count < 13; h &= h - 1) candidates[count++] = sCard{s, CUt::mLowestCard(h)};
  }
  if (count < 2) return;

  const int leader = t.m_TrickLeaders[N];
  // This is a place in the trick, not a seat: with leader 2 and place 3 the winner is seat (2 + 3)
  // % 4 = 1.
  const int winIndex = n > 0 ? t.mTrickWinnerIndex(N, n) : 0;
  const sCard w = n > 0 ? t.m_Plays(N, winIndex) : sCard{};
  const int winner = (leader + winIndex) % 4;
  const std::atomic<bool>* stop = &exchange.m_StopRequested;
  for (int i = 0; i < count; ++i) {
    const sCard c = candidates[i];
    sSolverPosition p = position;
    p.m_hands[seat][c.m_suit] &= ~c.m_mask;
    // All candidates share one budget, so each solve gets only what the earlier ones left.
    const int left = static_cast<int>(std::max<long long>(0, budget - (EngineClockMs() - start)));
    // The fourth card completes the trick, so the solver is given the next trick, led by the
    // winner, with these four cards gone.
    if (n == 3) {
      for (int k = 0; k < 3; ++k) p.m_gone[t.m_Plays(N, k).m_suit] |= t.m_Plays(N, k).m_mask;
      p.m_gone[c.m_suit] |= c.m_mask;
      const bool wins = (c.m_suit == w.m_suit && c.m_mask > w.m_mask) || (c.m_suit == trump && w.m_suit != trump);
      const bool ours = wins || PartnershipOf(winner) == PartnershipOf(seat);
      p.m_playerToPlay = wins ? seat : winner;
      p.m_tricksPlayed = N + 1;
      p.m_cardsInTrick = 0;
      const sSolverResult r = solver->mSolve(left, p, stop, 0, 12 - N);
      if (r.m_aborted) return;
      // The solver counts for the side on lead. With N = 9 three tricks remain: if our side leads
      // and takes 2, the value is 3 with this trick; if the opponents lead and take 2, it is 1.
      values[i] = ours ? r.m_tricks + 1 : (12 - N) - r.m_tricks;
    } else {
      for (int k = 0; k < n; ++k) p.m_trick[k] = t.m_Plays(N, k);
      p.m_trick[n] = c;
      p.m_playerToPlay = (seat + 1) % 4;
      p.m_tricksPlayed = N;
      p.m_cardsInTrick = n + 1;
      const sSolverResult r = solver->mSolve(left, p, stop, 0, 13 - N);
      if (r.m_aborted) return;
      // The next seat is an opponent, so his count is turned round: at N = 9, 3 of the 4 tricks
      // for him leave 1 for us.
      values[i] = (13 - N) - r.m_tricks;
    }
  }
  const int best = *std::max_element(values, values + count);

  // The cards preferred among the best: a declaring-side seat's whole hand, a defender's the
  // cards his partnership's agreements allow now.
  CFixedLenVecSuit4<int> preferred(0);
  // With the whole hand preferred, a tie goes to the lowest best card of the engine's suit, then
  // to the first best card of all.
  for (int s = 0; s < 4; ++s) preferred[s] = hand.m_holdings[s];
  if (defender && PartnershipOf(seat) != PartnershipOf(t.m_Declarer)) {
    try {
      preferred = DefenderPreferredCards(*defender);
    } catch (const std::out_of_range&) {
      return;  // a lead pattern the shared tables lack: the engine's card stands
    }
  }
  t.m_PendingCard = ChooseAmongBestCards(candidates, values, count, best, t.m_PendingCard, preferred);
}
