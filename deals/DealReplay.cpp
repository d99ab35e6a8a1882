/*
 * Capture copies the table's fields and empties the card and leader slots past the current
 * position, so leftovers do not reach the record. Replay works through mDoCommand instead of
 * writing fields, so the table judges each step itself. Its order is fixed: end the deal before,
 * give the new one, then the calls or the contract, then the cards.
 */
#include "deals/DealReplay.h"

#include "core/Names.h"
#include "table/TableRequest.h"
#include "table/TableSupervisor.h"
#include "table/TsHelperArrays.h"

int DealLibraryStoreDeal(sDealRecord& r, const CTableSupervisor& t) {
  if (!t.m_Deal.mIsValid() || t.m_Dealer < 0 || t.m_Dealer > 3) return DEAL_LIBRARY_NOT_VALID;
  r.m_Deal = t.m_Deal;
  r.m_Dealer = t.m_Dealer;
  r.m_Vulnerable = t.m_Vulnerable;
  r.m_BelowTheLine = t.m_BelowTheLine;
  for (int i = 0; i < r.m_Calls.size(); ++i) r.m_Calls[i] = t.m_Calls[i];
  r.m_CallCount = t.m_CallCount;
  r.m_Doubling = t.m_Doubling;
  // While the auction runs there is no contract yet; a passed-out deal keeps its call 0.
  r.m_ContractCall = (t.m_Declarer < 4 || (!t.m_AuctionInProgress && t.m_CallCount > 0)) ? t.m_ContractCall : NO_CALL;
  r.m_TrumpStrain = t.m_ContractStrain;
  r.m_Declarer = t.m_Declarer;
  r.m_TricksPlayed = t.m_TrickIndex;
  r.m_CardInTrick = t.m_CardInTrick;
  r.m_SeatOnTurn = t.m_SeatOnTurn;
  r.m_TrickWinner = t.m_TrickWinner;
  // With m_TrickIndex 2 the leaders of tricks 0 to 2 are kept and slots 3 to 13 become 4, which is
  // no seat.
  for (int i = 0; i < 14; ++i) r.m_TrickLeaders[i] = i <= t.m_TrickIndex ? t.m_TrickLeaders[i] : 4;
  // The cards up to the current position; later slots are emptied.
  for (int tr = 0; tr < 13; ++tr)
    for (int p = 0; p < 4; ++p) {
      // With m_TrickIndex 2 and m_CardInTrick 1, tricks 0 and 1 and the first card of trick 2 are
      // kept, nine cards.
      const bool played = tr < t.m_TrickIndex || (tr == t.m_TrickIndex && p < t.m_CardInTrick);
      r.m_Plays(tr, p) = played ? t.m_Plays(tr, p) : sCard{5, 0};
    }
  r.m_TricksWon = t.m_TricksWon;
  r.m_AfterThirdText = -1;
  // Only the player names are emptied; name, description, commentary, footnotes and the replay
  // limit stay as the caller had them.
  for (int i = 3; i < sDealRecord::kTextCount; ++i) r.m_Texts[i].clear();
  return DEAL_LIBRARY_OK;
}

int DealLibraryApplyDeal(const sDealRecord& r, CTableSupervisor& table, sTsHelperArrays& exchange,
                         std::string* refused) {
  sTableRequest request;
  // One request serves all steps: the caller fills in the call, contract or card first, and this
  // adds the command.
  auto send = [&](int command, const std::string& what) {
    request.m_Command = command;
    if (table.mDoCommand(request, exchange).m_Error == TS_NO_ERROR) return true;
    if (refused) *refused = what;
    return false;
  };
  if (!send(CV_SKIP_TO_NEXT_DEAL, "the end of the deal before")) return DEAL_REPLAY_REFUSED;
  request.mSetGivenDeal(r.m_Deal, r.m_Dealer, r.m_Vulnerable[0], r.m_Vulnerable[1]);
  if (!send(CV_NEXT_DEAL_SPECIFIED, "the deal")) return DEAL_REPLAY_REFUSED;
  const int calls = std::max(0, std::min(r.m_CallCount, 319));
  for (int i = 0; i < calls; ++i) {
    request.m_Call = r.m_Calls[i];
    // The seat on turn is asked again for each call, because each accepted command may move it.
    const int command = table.mIsHuman(table.m_SeatOnTurn) ? CV_CALL : CV_FORCE_CALL;
    if (!send(command, "call " + std::to_string(i + 1) + " (" + DealCallText(r.m_Calls[i]) + ")"))
      return DEAL_REPLAY_REFUSED;
  }
  if (calls == 0) {
    // With neither calls nor a contract there is nothing to play, so the replay ends after the
    // deal.
    if (r.m_ContractCall == 0 || r.m_ContractCall == NO_CALL) return 0;
    request.m_Contract = sSpecifiedContract{r.m_Declarer, r.m_ContractCall, r.m_Doubling};
    if (!send(CV_SPECIFY_CONTRACT, "the contract " + DealCallText(r.m_ContractCall))) return DEAL_REPLAY_REFUSED;
  }
  const int played = std::max(0, std::min(4 * r.m_TricksPlayed + r.m_CardInTrick, 52));
  for (int i = 0; i < played; ++i) {
    // Slots are in playing order from the leader, so card 13 is slot 1 of trick 3.
    request.m_Card = r.m_Plays(i / 4, i % 4);
    const int command = table.mIsHuman(table.m_SeatOnTurn) ? CV_PLAY : CV_FORCE_PLAY;
    const std::string card = request.m_Card.mRankName() + request.m_Card.mSuitName();
    if (!send(command, "card " + std::to_string(i % 4 + 1) + " of trick " + std::to_string(i / 4 + 1) + " (" + card + ")"))
      return DEAL_REPLAY_REFUSED;
  }
  return 0;
}
