/*
 * Answers small questions about the table in play by reading the supervisor behind m_pTS. Without
 * a supervisor each function returns its neutral answer: false, 0, or the card with suit 5 and
 * mask 0. Trick indexes run from 0 to 12 and positions within a trick from 0 to 3.
 */
#include "document/TableQuestions.h"

#include "document/Document.h"
#include "document/MatchDealList.h"

bool IsMatchWithComputerSouth(const CTavik15Doc& doc) {
  return doc.m_pMatchDealList && doc.m_pMatchDealList->mTotalDeals() > 1 && doc.m_pTS &&
         !doc.m_pTS->m_HumanPermanent[2];
}

bool IsComputerOnlyTable(const CTavik15Doc& doc) {
  if (doc.mMode().mIsOnlineTable() || !doc.m_pTS) return false;
  const int state = doc.mGetTableState();
  if (state < 3 || state > 8) return false;
  for (int s = 0; s < 4; ++s)
    if (doc.m_pTS->m_Human[s]) return false;
  return true;
}

sCard LastPlayedCard(const CTavik15Doc& doc) {
  if (!doc.m_pTS) return sCard{5, 0};
  const CTableSupervisor& t = *doc.m_pTS;
  const int trick = t.m_TrickIndex, position = t.m_CardInTrick;
  if (position > 0 && trick < 13) return t.m_Plays(trick, position - 1);
  // Between tricks the latest card is the fourth one of the trick before: trick index 5 with
  // position 0 reads m_Plays(4, 3).
  if (position == 0 && trick > 0) return t.m_Plays(trick - 1, 3);
  return sCard{5, 0};
}

sCard LastCardOfSeat(const CTavik15Doc& doc, int seat) {
  if (!doc.m_pTS) return sCard{5, 0};
  const sHand& h = doc.m_pTS->m_CurrentDeal.mHand(seat);
  // The result carries the suit's whole holding mask, so it stands for a single card only when one
  // is left.
  for (int suit = 0; suit < 4; ++suit)
    if (h.m_holdings[suit] != 0) return sCard{suit, h.m_holdings[suit]};
  return sCard{5, 0};
}

int CountHumanSeats(const CTavik15Doc& doc) {
  if (!doc.m_pTS) return 0;
  int n = 0;
  for (int s = 0; s < 4; ++s) n += doc.m_pTS->m_HumanPermanent[s] ? 1 : 0;
  return n;
}

int SuitLed(const CTavik15Doc& doc) {
  if (!doc.m_pTS || doc.mGetTableState() != 7) return 0;
  const CTableSupervisor& t = *doc.m_pTS;
  if (t.m_CardInTrick < 1 || t.m_TrickIndex > 12) return 0;
  return t.m_Plays(t.m_TrickIndex, 0).m_suit;
}
