/*
 * Copies the supervisor's state field by field into a value the painters can keep, and works out
 * from such a copy how many cards a seat has left. The contract text and the two winner positions
 * are derived while copying, and the latest thinking records come from the exchange instead of the
 * supervisor.
 */
#include "widgets/TableSnapshot.h"

#include <algorithm>

#include "table/TableSupervisor.h"

namespace {

std::string plainContractText(TCall call, int declarer, int doubling) {
  static const char* const kSeats[4] = {"North", "East", "South", "West"};
  // A bid packs its level as call / 16 and its strain, 0 to 4, as call % 16: 52 is 3 * 16 + 4, so
  // the text starts with 3 and the name of strain 4. Anything outside that pattern reads as passed
  // out.
  if (call < 16 || call >= 133 || call % 16 > 4) return "Passed out";
  std::string s = std::to_string(call / 16) + StrainName(call % 16);
  if (doubling == 1) s += " X";
  if (doubling == 2) s += " XX";
  if (declarer >= 0 && declarer < 4) s += std::string(" by ") + kSeats[declarer];
  return s;
}

}  // namespace

// The stored deal and the seat lines are not filled here and keep their defaults.
sTableSnapshot TakeTableSnapshot(CTableSupervisor& t, sTsHelperArrays& exchange) {
  sTableSnapshot s;
  s.m_HaveTable = true;
  s.m_State = t.mGetState();
  s.m_AuctionInProgress = t.m_AuctionInProgress;
  s.m_PlayInProgress = t.m_PlayInProgress;
  s.m_DealtDeal = t.m_Deal;
  s.m_CurrentDeal = t.m_CurrentDeal;
  s.m_SeatOnTurn = t.m_SeatOnTurn;
  s.m_Dealer = t.m_Dealer;
  s.m_Declarer = t.m_Declarer;
  s.m_VulnerableNS = t.m_Vulnerable[0];
  s.m_VulnerableEW = t.m_Vulnerable[1];
  s.m_ContractCall = t.m_ContractCall;
  s.m_ContractText = plainContractText(t.m_ContractCall, t.m_Declarer, t.m_Doubling);
  s.m_TrickIndex = t.m_TrickIndex;
  s.m_CardInTrick = t.m_CardInTrick;
  for (int i = 0; i < 13; ++i)
    for (int j = 0; j < 4; ++j) s.m_Plays[i][j] = t.m_Plays(i, j);
  for (int i = 0; i < 14; ++i) s.m_TrickLeaders[i] = t.m_TrickLeaders[i];
  // After the last trick the index is 13, one past the rows of plays, and before the lead there is
  // no card to compare; the position then stays 0.
  if (t.m_TrickIndex < 13 && t.m_CardInTrick > 0)
    s.m_CurrentWinnerIndex = t.mTrickWinnerIndex(t.m_TrickIndex, t.m_CardInTrick);
  if (t.m_TrickIndex > 0) s.m_PreviousWinnerIndex = t.mTrickWinnerIndex(t.m_TrickIndex - 1, 4);
  s.m_TricksWon = {t.m_TricksWon[0], t.m_TricksWon[1]};
  s.m_OldDealNumber = t.m_DealIndex;
  s.m_NewDealNumber = t.mGetNewDealNumber().mToString();
  for (int seat = 0; seat < 4; ++seat) s.m_Human[seat] = t.mIsHuman(seat);
  s.m_CallThinking = exchange.mReadLatestCallThinking();
  s.m_CardThinking = exchange.mReadLatest();
  return s;
}

int CardsStillHeld(const sTableSnapshot& s, int seat) {
  if (!s.m_HaveTable || seat < 0 || seat > 3) return 0;
  // Every seat plays once to each completed trick; of the trick under way, the seats from its
  // leader on.
  const int completed = std::clamp(s.m_TrickIndex, 0, 13);
  int played = completed;
  if (completed < 13) {
    const int leader = s.m_TrickLeaders[completed];
    // Adding 4 keeps the distance from the leader from going negative. With leader 3 and two cards
    // in trick index 5, seat 0 is at distance 1 and has played, so it holds 13 - 6 = 7; seat 1 is
    // at distance 2 and still holds 8.
    if (leader >= 0 && leader <= 3 && (seat - leader + 4) % 4 < std::clamp(s.m_CardInTrick, 0, 4)) ++played;
  }
  return 13 - played;
}
