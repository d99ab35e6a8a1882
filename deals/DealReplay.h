#pragma once
// Moving a board between a deal record and the table: capture copies the table's deal, auction
// and play into the record; replay sends the table the commands a player's actions would send,
// so that it ends where the record stands.

#include <string>

#include "deals/DealLibrary.h"

class CTableSupervisor;
struct sTsHelperArrays;

inline constexpr int DEAL_REPLAY_REFUSED = 7;

// 0, or DEAL_LIBRARY_NOT_VALID (nothing copied) when the deal is not valid or the dealer is not
// a seat.
int DealLibraryStoreDeal(sDealRecord& record, const CTableSupervisor& table);

// Replays the record: a new deal of its hands, dealer and vulnerability (part scores 0), then its
// calls (or, without calls, its contract) and its cards, each call and card as a player's own
// when its seat is human and as a forced one otherwise. Stops at the first command the table
// refuses: 0 when all were taken, else DEAL_REPLAY_REFUSED with `refused` naming the step.
int DealLibraryApplyDeal(const sDealRecord& record, CTableSupervisor& table, sTsHelperArrays& exchange,
                         std::string* refused = nullptr);
