/*
 * Decides which hands lie face up and what the show, score and read-out commands may do. Two
 * arrays in the display record carry the state: m_ShowHand holds the choices made, and
 * mComputeHandVisibility turns them into m_HandVisible, which the queries here read. A change of
 * choice therefore needs the recomputation before the redraw is requested. ShowCurrentPlayer
 * bypasses the choices and writes m_HandVisible itself.
 */
#include "document/HandDisplay.h"

#include "document/ConnectedPeer.h"
#include "document/Document.h"
#include "document/TableQuestions.h"

namespace {

int tableState(const CTavik15Doc& doc) { return doc.m_pTS ? doc.mGetTableState() : 0; }

bool dealAtTable(const CTavik15Doc& doc) {
  const int s = tableState(doc);
  return s >= START_OF_AUCTION && s <= END_OF_CARDPLAY;
}

void requestRedraw(CTavik15Doc& doc) {
  doc.m_pGuiData->m_FullRedraw = true;
  doc.SetModifiedFlag(true);
}

int personCount(const CTableSupervisor& ts) {
  int n = 0;
  for (int seat = 0; seat < 4; ++seat) n += ts.mIsHuman(seat) ? 1 : 0;
  return n;
}

}  // namespace

bool ShowHandsEnabled(const CTavik15Doc& doc) {
  return !doc.mMode().mIsOnlineTable() && !ConnectedPeerSession(doc) && dealAtTable(doc);
}

bool ShowCurrentPlayerEnabled(const CTavik15Doc& doc) {
  return ShowHandsEnabled(doc) && personCount(*doc.m_pTS) > 1;
}

bool NorthDummyStyleEnabled(const CTavik15Doc& doc) { return dealAtTable(doc) && !IsComputerOnlyTable(doc); }

void ToggleShownHands(CTavik15Doc& doc, const std::array<bool, 4>& seats) {
  sGuiData& gui = *doc.m_pGuiData;
  for (int seat = 0; seat < 4; ++seat)
    if (seats[seat]) gui.m_ShowHand[seat] = !gui.m_ShowHand[seat];
  // Clearing a choice may still leave the hand visible for another reason, such as the end of the
  // deal.
  gui.mComputeHandVisibility();
  requestRedraw(doc);
}

void ShowEveryHand(CTavik15Doc& doc) {
  sGuiData& gui = *doc.m_pGuiData;
  // A set choice outranks the rules that hide a hand, so the recomputation leaves all four
  // visible.
  for (int seat = 0; seat < 4; ++seat) gui.m_ShowHand[seat] = true;
  gui.mComputeHandVisibility();
  requestRedraw(doc);
}

void ShowCurrentPlayer(CTavik15Doc& doc) {
  if (!doc.m_pTS) return;
  const CTableSupervisor& ts = *doc.m_pTS;
  sGuiData& gui = *doc.m_pGuiData;
  const int onTurn = ts.m_SeatOnTurn;
  // The old visibility is read before it is overwritten: with a person at South (2) on turn and
  // hidden, the first use shows South alone, the second hides it. The next mComputeHandVisibility
  // replaces this result.
  for (int seat = 0; seat < 4; ++seat)
    gui.m_HandVisible[seat] = seat == onTurn && ts.mIsHuman(seat) && !gui.m_HandVisible[seat];
  const int declarer = ts.m_Declarer;
  // Must follow the loop, which may just have hidden dummy. Declarer 1 gives dummy (1 + 2) % 4 =
  // 3.
  if (tableState(doc) > START_OF_CARDPLAY && declarer >= 0 && declarer < 4) {
    const int dummy = (declarer + 2) % 4;
    gui.m_HandVisible[dummy] = true;
    if (onTurn == dummy && ts.mIsHuman(declarer)) gui.m_HandVisible[declarer] = true;
  }
  requestRedraw(doc);
}

void ToggleNorthDummyStyle(CTavik15Doc& doc) {
  doc.m_pGuiData->m_ShowNorthDummyStyle = !doc.m_pGuiData->m_ShowNorthDummyStyle;
  requestRedraw(doc);
}

bool AllHandsShown(const CTavik15Doc& doc) {
  const sGuiData& gui = *doc.m_pGuiData;
  for (int seat = 0; seat < 4; ++seat)
    if (!gui.m_HandVisible[seat]) return false;
  return true;
}

bool OnlySideShown(const CTavik15Doc& doc, int side) {
  const sGuiData& gui = *doc.m_pGuiData;
  // Both hands of the side must be visible and the other two hidden, so four visible hands match
  // neither side.
  for (int seat = 0; seat < 4; ++seat)
    if (gui.m_HandVisible[seat] != ((seat & 1) == side)) return false;
  return true;
}

int DisplayScoreDialog(const CTavik15Doc& doc) {
  if (doc.mMode().mIsOnlineTable()) return doc.m_pTS && doc.m_pTS->m_ScoreMethod == 1 ? 1 : 2;
  const int method = doc.m_pGameData->m_ScoreMethod;
  return method == 1 || method == 2 ? method : 0;
}

bool DisplayScoreEnabled(const CTavik15Doc& doc) {
  const int method = doc.m_pGameData->m_ScoreMethod;
  return dealAtTable(doc) && (method == 1 || method == 2) && !IsComputerOnlyTable(doc);
}

std::vector<sCard> HandReadOut(const CTavik15Doc& doc, int seat) {
  std::vector<sCard> cards;
  if (!doc.m_pTS || seat < 0 || seat > 3) return cards;
  const sHand& hand = doc.m_pTS->m_CurrentDeal.mHand(seat);
  for (int position = 0; position < 4; ++position) {
    const int suit = doc.m_SuitOrder[position];
    if (suit < 0 || suit > 3) continue;
    // One bit stands for each rank, from the ace at 1 << 12 to the deuce at 1.
    for (int bit = 1 << 12; bit != 0; bit >>= 1)
      if (hand.m_holdings[suit] & bit) cards.push_back(sCard{suit, bit});
  }
  return cards;
}

int ReadOutSeat(const CTavik15Doc& doc, bool dummy) {
  if (!doc.m_pTS || !dealAtTable(doc)) return 4;
  const CTableSupervisor& ts = *doc.m_pTS;
  int seat = ts.m_SeatOnTurn;
  // Without a valid declarer the seat becomes 4, which the range test below rejects before
  // m_HandVisible is indexed.
  if (dummy) seat = ts.m_Declarer >= 0 && ts.m_Declarer < 4 ? (ts.m_Declarer + 2) % 4 : 4;
  // Only a hand the table shows is read out: the sounds tell no more than the cards drawn.
  if (seat < 0 || seat > 3 || !doc.m_pGuiData->m_HandVisible[seat]) return 4;
  return seat;
}
