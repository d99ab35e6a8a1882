#pragma once
// A consistent copy of what the table shows, taken on the interface thread between computer
// steps. The painters draw only from such a copy, so a computer thinking on another thread can
// never tear a picture: it never touches the copy.

#include <array>
#include <string>

#include "core/Deal.h"
#include "core/Types.h"
#include "table/TsHelperArrays.h"

class CTableSupervisor;

struct sTableSnapshot {
  bool m_HaveTable = false;  // a table supervisor exists
  int m_State = 0;           // the table state (0 without a table)
  bool m_AuctionInProgress = false;
  bool m_PlayInProgress = false;
  CDeal m_DealtDeal;    // the hands as dealt
  CDeal m_CurrentDeal;  // the cards still held
  bool m_HaveStoredDeal = false;
  CDeal m_StoredDeal;  // the document's stored deal
  int m_StoredDealer = 4;
  int m_SeatOnTurn = 4;
  int m_Dealer = 4;
  int m_Declarer = 4;
  bool m_VulnerableNS = false, m_VulnerableEW = false;
  TCall m_ContractCall = 0;
  std::string m_ContractText;                      // "3NT by South doubled", leading blanks removed
  int m_TrickIndex = 0;                            // the current trick 0..13
  int m_CardInTrick = 0;                           // cards played to it
  std::array<std::array<sCard, 4>, 13> m_Plays{};  // by trick and position in the trick
  std::array<int, 14> m_TrickLeaders{};
  // Position in the trick of the best card so far: of the current trick, and of the trick before.
  int m_CurrentWinnerIndex = 0;
  int m_PreviousWinnerIndex = 0;
  std::array<int, 2> m_TricksWon{0, 0};
  int m_OldDealNumber = 0;
  std::string m_NewDealNumber;             // decimal digits, empty without a table
  std::array<std::string, 4> m_SeatLines;  // the document's four table information lines
  std::array<bool, 4> m_Human{false, false, true, false};
  sCallThinking m_CallThinking;
  sCardThinking m_CardThinking;
};

// Copies what the painters need out of the supervisor. Call it on the thread that owns the
// supervisor, never while a computer step runs on it.
sTableSnapshot TakeTableSnapshot(CTableSupervisor& table, sTsHelperArrays& exchange);

// The cards a seat still holds by the play so far: thirteen, less one for every card it played
// (0 without a table or for no seat). Read where the table holds no cards for the seat.
int CardsStillHeld(const sTableSnapshot& snapshot, int seat);
